#include "QDL2_PendingServices.h"

// Until the GUI's tutorial panel: nothing is shown.
void ShowTutorialPanel(int) {}

// Until the world's building lists: no city, no building.
bool CityHasProductionBuilding(int, int, int) { return false; }

// Until the mesh manager: no mesh can be queued.
bool IsMeshLoadQueueEmpty() { return true; }

void InitGui() {}
void SetRandomLoadingHint() {}
