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

// No built-in tags and no script variables until the script interpreter lands.
bool ResolveBuiltInTextTag(const wChar*, wChar*, int) { return false; }
bool ResolveScriptVariableTag(const wChar*, wChar*, int) { return false; }
