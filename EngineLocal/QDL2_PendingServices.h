#pragma once
// Services that the game's start-up, main loop and shutdown call, whose own modules
// are still being written. Each entry here is the least the caller needs, with the
// real name and signature; it goes away when its module lands. None of them reports
// work done that it did not do.

#include <cstdint>

// The tutorial panel (panel 33) with the texts of that row of the tutorial table. Filled
// by the GUI's tutorial panel; until then nothing is shown and the step stays current.
void ShowTutorialPanel(int step);

// True when the city has a production building of the template whose state lies in
// [minimum, maximum]. Filled by the world's building lists; until then there is no city,
// so no building is found.
bool CityHasProductionBuilding(int templateNumber, int minimumState, int maximumState);

// True when the mesh loader has nothing queued. Filled by the mesh manager; until then
// nothing can be queued, so the queue is empty.
bool IsMeshLoadQueueEmpty();

void InitGui();                               // GUI effect shaders, cursor, loading and movie panels
void SetRandomLoadingHint();                  // one of the loading texts into the loading panel
