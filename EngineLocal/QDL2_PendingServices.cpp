#include "QDL2_PendingServices.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_EngineGlobal.h"
#include "EngineLocal/Dunmarrow3Tutorial.h"
#include <windows.h>

bool CityHasProductionBuilding(int, int, int) { return false; }

// No tutorial panel yet: with the tutorial switched off the step ends unshown, as the panel will do.
void ShowTutorialStep(int)
{
    if (QEngine->TutorialOff) {
        EndTutorialStepUnshown();
    }
}

bool IsMeshLoadQueueEmpty() { return true; }
void InitGui() {}
void SetRandomLoadingHint() {}

// The game camera comes with the camera control; until then the listener stays where it is.
const CCamera* GetGameCamera()
{
    return nullptr;
}

// Slider options come with the option sliders; until then no slider is known.
bool GetSliderOptionValue(const wchar_t*, float*)
{
    return false;
}
