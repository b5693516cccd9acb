#include "QDL2_PendingServices.h"
#include "Dunmarrow3GamePanels.h"
#include "QDL2_FarmServices.h"
#include "Morvane_NatureDelivery.h"
#include "QDL2_BuildingPlacement.h"
#include "QDL2_PlayerTools.h"
#include "Dunmarrow3Tutorial.h"
#include "QE_Log.h"
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_OptionFlags.h"
#include "QE_Sound.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Panel.h"
#include "QDL2_SaveGame.h"
#include "QDL2_GameGlobal.h"
#include "Dunmarrow3GameUpdate.h"
#include "QE_InputActions.h"
#include "QE_GUI_Profiler.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Player.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Census.h"
#include "QE_String.h"
#include "QE_FileIO.h"
#include "QE_IngameEditor.h"
#include <windows.h>


// The HUD keeps no selected world object of its own yet (each object window keeps its
// own), so there is none to clear when the editor opens.
QEActor* GetHudSelectedObject()
{
    PENDING("GetHudSelectedObject");
    return nullptr;
}
void ClearHudSelectedObject() { PENDING("ClearHudSelectedObject"); }
// Answers true, so that the pad cursor shows whenever the game wants a cursor, as now.
bool IsPadCursorShown()
{
    PENDING("IsPadCursorShown");
    return true;
}


void ShowScriptScreenLine(int32_t lineId, float delay)
{
    PENDING("ShowScriptScreenLine");
    LogMessage(L"Warning! ShowScriptScreenLine %d (%0.2f): no screen-line panel yet, not shown", lineId, (double)delay);
}
// The console has no edit box yet.
void UpdateConsoleEditBoxFocus() { PENDING("UpdateConsoleEditBoxFocus"); }
// The save object keeps no per-frame state of its own yet: a requested save and its
// picture are served by the game update's own save steps, so a frame has nothing to do.
void UpdateSaveGameState(QDL2_GameGlobalClass*) { PENDING("UpdateSaveGameState"); }
bool IsSpeedBonusBuilding(const CMVOrvaneProductionBuilding*)
{
    PENDING("IsSpeedBonusBuilding");
    return false;                              // no kind is listed yet
}
// Nothing makes a free wild animal yet (no level, file or script creates one), so there is
// none to update.
void UpdateFreeWildAnimals() { PENDING("UpdateFreeWildAnimals"); }
// Stand-in: no sky-value record exists to copy to the renderer; the frame reads the sky
// and its lights from the ambient mixer itself, so there is nothing to hand over yet.
void UpdateEnvironmentSky() { PENDING("UpdateEnvironmentSky"); }
// No developer switch asks for it yet.
void DrawNavigationDebug() { PENDING("DrawNavigationDebug"); }
// The GUI draws its quads through its own batches.
void FlushGuiQuadLists() { PENDING("FlushGuiQuadLists"); }



namespace {
bool NoStoreSlot(QEActor*, int32_t, int32_t* capacity, int32_t* stored)
{
    PENDING("BuildingStoreSlot");
    *capacity = 0;
    *stored = 0;
    return false;
}
bool NoStorePile(QEActor*, int32_t)
{
    PENDING("BuildingStorePile");
    return false;
}
qeFloat3 BuildingPoint(QEActor* building) { return building->Position; }
} // namespace

void InstallBuildingStoreStandIns()
{
    NatureStoreServicesTable = NatureStoreServices();
    NatureStoreServicesTable.StoreSlot = NoStoreSlot;
    NatureStoreServicesTable.StorePileHolds = NoStorePile;
    NatureStoreServicesTable.StorePoint = BuildingPoint;
    NatureStoreServicesTable.DropPoint = BuildingPoint;
}

uint8_t ShowCutsceneStats = 0;


// Answers normal play, which the hot keys need to work as they do now.
int32_t GetPlayPhase()
{
    PENDING("GetPlayPhase");
    return PLAY_PHASE_NORMAL;
}




void UpdateNotifications() { PENDING("UpdateNotifications"); }

CMVOrvaneHuman* SelectedResident = nullptr;


// No such objects exist yet, so none is left to release.
void ReleaseFreeWildAnimals() { PENDING("ReleaseFreeWildAnimals"); }
void ReleaseWildAnimalHerds() { PENDING("ReleaseWildAnimalHerds"); }
void ReleaseGameAssemblyAndList() { PENDING("ReleaseGameAssemblyAndList"); }
void AddPlayerSelectionChange(int32_t flag, int32_t kind)
{
    PENDING("AddPlayerSelectionChange");
    LogMessage(L"AddPlayerSelectionChange %d (kind %d)", flag, kind);
}
// No cursor model yet.
void ReleaseCursorAssembly() { PENDING("ReleaseCursorAssembly"); }
// The game loads no engine mesh of its own yet.
void ReleaseGameEngineMesh() { PENDING("ReleaseGameEngineMesh"); }

void CountVisibleObject() { PENDING("CountVisibleObject"); }
void CountUpdatedAnimal() { PENDING("CountUpdatedAnimal"); }
float HouseClassBonus(const CMVOrvaneProductionBuilding*, int32_t)
{
    PENDING("HouseClassBonus");
    return 0.0f;
}
int32_t AnimalCutscenePlaceValue(const void*)
{
    PENDING("AnimalCutscenePlaceValue");
    return 0;
}

int32_t PredictedLumberPerMonth(const CMVOrvaneProductionBuilding* building)
{
    PENDING("PredictedLumberPerMonth");
    return building->TreesCutLastMonth;
}

