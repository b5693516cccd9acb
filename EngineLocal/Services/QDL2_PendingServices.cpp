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
#include <windows.h>

// Stand-in for the tutorial panel's ShowTutorialPage (panel 33 with the text and picture of
// the step's row of the tutorial table): until that panel is written nothing is shown, so
// the step stays current and the scheduler asks again in the next frame.
void ShowTutorialPage(int) {}

bool IsGuiWheelFree() { return true; }

void ShowConsolePanel() { ShowPanel(56); }
void CloseConsole() {}
void SetInGameEditorMode(bool on)
{
    LogMessage(L"Error! SetInGameEditorMode %d: no in-game editor", on ? 1 : 0);
}
bool IsPadCursorShown() { return true; }


void ShowScriptScreenLine(int32_t lineId, float delay)
{
    LogMessage(L"Warning! ShowScriptScreenLine %d (%0.2f): no screen-line panel yet, not shown", lineId, (double)delay);
}
void UpdateInGameEditor() {}                   // no in-game editor yet
void ReleaseInGameEditor() {}
void UpdateConsoleEditBoxFocus() {}            // the console has no edit box yet
void UpdateSaveGameState(QDL2_GameGlobalClass*) {}
bool IsSpeedBonusBuilding(const CMVOrvaneProductionBuilding*) { return false; }   // no kind is listed yet
void UpdateFreeWildAnimals() {}
void QueueResearchRequest(ResearchRequest*) {} // the research window makes no request yet: nothing to queue
// Stand-in: no sky-value record exists to copy to the renderer; the frame reads the sky
// and its lights from the ambient mixer itself, so there is nothing to hand over yet.
void UpdateEnvironmentSky() {}
void UpdateShockWaveObjects() {}
void UpdateTimedBonuses() {}
void ResetNotificationIconCounts() {}          // no notification icon panel yet
void DrawNavigationDebug() {}                  // no developer switch asks for it yet
void FlushGuiQuadLists() {}                    // the GUI draws its quads through its own batches
void ShowQuestPanel(int32_t quest)
{
    LogMessage(L"ShowQuestPanel %d", quest);   // no quest window yet
}

// The game-over panel's own code hides the blocking panels; until then the panel alone.
void ShowGameOverPanel()
{
    if (GameGlobal.GameOverShown) {
        return;
    }
    GameGlobal.GameOverShown = 1;
    LogMessage(L"ShowGameOverPanel");
    if (GetPanelById(35)) {
        ShowPanel(35);
    }
}
void ShowIntroPanel() {}                       // no campaign intro panel yet




namespace {
bool NoStoreSlot(QEActor*, int32_t, int32_t* capacity, int32_t* stored)
{
    *capacity = 0;
    *stored = 0;
    return false;
}
bool NoStorePile(QEActor*, int32_t) { return false; }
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

bool GetTownCentreGridPosition(int32_t* x, int32_t* y)
{
    if (GameGlobal.Buildings.ElementNum() == 0) {
        return false;
    }
    const CMVOrvaneProductionBuilding* hall = GameGlobal.Buildings[0];
    *x = (int32_t)hall->Position.x;
    *y = (int32_t)hall->Position.z;
    return true;
}


#define EMPTY_SAVE_BLOCK(saver, reader, tag, name)                                      \
    bool saver(QE_FileIO* file) { return WriteEmptySaveBlock(file, tag); }              \
    bool reader(QE_FileIO* file) { return ReadEmptySaveBlock(file, name); }


// A new game's pre-placed buildings of the first level: the level reader keeps its
// "Building:" blocks; the building list makes them once it exists.
void CreateLevelPlacedBuildings() {}
QE_Assembly* GetBuildingHighlightModel() { return nullptr; }


void ShowFrontEndMessage(const wChar* text)
{
    LogMessage(L"FrontEndMessage <%s>", text);
}

bool ProductionBuildingTemplateLoaded(int row)
{
    const CProductionBuildingTemplate* t = GameGlobal.ProductionBuildingTemplates.TemplateAt(row);
    return t && t->ModelsLoaded;
}

void SetBuildingsListHighlight(int, const qeFloat2&) {}

EditorSelectionState   EditorSelection;
EditorScreenMarkerList EditorScreenMarkers;
int32_t AddEditorScreenMarker(EditorScreenMarkerList*, int32_t, const qeFloat3&, const qeFloat4&)
{
    return -1;
}

uint8_t ShowCutsceneStats = 0;

CContainer<ScriptNebula>* GetNebulaList()
{
    static CContainer<ScriptNebula> nebulae(16, 16);
    return &nebulae;
}



int32_t GetPlayPhase() { return PLAY_PHASE_NORMAL; }

// The grid overlay and the windows bar's "BTN_GRID" picture come with the grid; the mode
// already steps through its cycle.
void ToggleGridDisplayMode()
{
    QEngine->GridOverlayMode = QEngine->GridOverlayMode + 1 >= 4 ? 0 : QEngine->GridOverlayMode + 1;
}

void ShowStatisticsPanel(int32_t, int32_t, int32_t)
{
    ShowPanel(15);
    BringPanelToFront(15);
}

void ShowJobBoardPanel()
{
    ShowPanel(14);
    BringPanelToFront(14);
}

void HideStockPanel() { HidePanel(17); }

void ShowResearchPanel()
{
    ShowPanel(29);
    CompleteTutorialStepIfCurrent(15);
}


void UpdateMinimapViewOutline() {}            // no minimap picture to draw on yet



// The world map's panels and the ones it covered come with the campaign map.
void OpenWorldMap() { ShowPanel(30); }
void CloseWorldMap()
{
    HidePanel(30);
    HidePanel(38);
    QEngine->TimeScale = QEngine->GameSpeedScales[QEngine->GameSpeed];
}

void ShowTopBarPanel() { ShowPanel(3); }
void ShowStockPanel() { ShowPanel(17); }
void ShowTreePanel() { ShowPanel(22); }
// Stand-in for the house window: only its lines to the inmates' workplaces are made, for
// the selected house, as the window does when it opens.
void ShowHousePanel()
{
    if (CMVOrvaneProductionBuilding* house = GameGlobal.Player.SelectedBuilding) {
        BuildCommuteLines(house);
    }
    ShowPanel(23);
}
void ShowResidentPanel() { ShowPanel(24); }
void ShowRockPanel() { ShowPanel(25); }
void ShowLairPanel() { ShowPanel(26); }
void ShowTownOverviewPanel() { ShowPanel(31); }
void ShowEventPanel() { ShowPanel(34); }
void RefreshCropFieldPanel() {}
void FillOrchardPanel() {}
void CloseOrchardDropDown() {}
void UpdateDecreesPanel() {}
void UpdateTownOverviewPanel() {}
void UpdateResearchPanel() {}
void UpdateTopBarPanel() {}
void UpdateGridNoticePanel() {}
void UpdateWindowButtonsPanel() {}
void UpdateWindowsBarPanel() {}
void UpdateJobBoardPanel() {}
void UpdateStatisticsPanel() {}
void UpdateBuildingsListPanel() {}
void UpdateStockPanel() {}
void UpdateTradePanel() {}
// Stand-in for the crop-field window's update: until the window comes, only its drop-down
// list follows the player's presses.
void UpdateCropFieldPanel() { UpdateCropFieldDropDown(); }
void UpdateOrchardPanel() {}
void UpdateHousePanel() {}
void UpdateCampaignMapPanel() {}
void UpdateCampaignQuestPanel() {}
void UpdateMinimapPanel() {}
void UpdateResidentsPanel(CMVOrvaneHuman*, int32_t) {}
void CloseResidentsPanel() {}
void UpdateNotifications() {}
void UpdateCampaignIntroPanel() {}
void UpdateStartOfferPanel() {}
void UpdateGameOverPanel() {}
void UpdateEventPanel() {}
void UpdateTutorialPanel() {}
// Stand-in: the tooltip composer draws no hint box yet; of the placement tooltip only the
// work efficiency of the building being placed is worked out, for its line to show.
void UpdateTooltipPanel()
{
    RefreshPlacementWorkEfficiency();
}
void UpdateHUDWarningsPanel(int32_t) {}        // no row is written, so the pass empties all eight
void ClearHUDWarningsPanel() {}
void InitClassHintLabels() {}
void InitWindowButtonsPanel() {}
void InitTopBarPanel() {}
void InitJobBoardPanel() {}
void InitStatisticsPanel() {}
void InitStockGraphBars() {}
void InitTradePanel() {}
void InitCropFieldPanel() {}
void InitOrchardPanel() {}
void InitTreePanel() {}
void InitHousePanel() {}
void InitRockPanel() {}
void InitLairPanel() {}
void InitMinimapPanel() {}
void InitResidentPanel() {}
void InitCampaignMapPanel() {}
void InitNotificationIconsPanel() {}
void InitTownOverviewPanel() {}
void InitResearchPanel() {}
void InitDecreesPanel() {}

QEActor*        SelectedTree = nullptr;
CMVOrvaneHuman* SelectedResident = nullptr;
// The house window's lines to the workplaces go with it.
void DeleteBuildingDisplayObjects(CMVOrvaneProductionBuilding* building)
{
    if (building) {
        building->CommuteLines.DeleteAllPointers();
    }
}
QuestionPanelRecord       QuestionPanelState;
NotificationIconList      NotificationIcons;

void InitConsolePanel() { InitProfilerPanel(); }   // the rest of the console's set-up comes with it
// Stand-in for the developer console's update with its switches and statistics lines. What
// it will call of the nature: "CHB_ANIMAL_LAYER_LINE" is CityLairs.DebugLines (the selected
// lair's lines to its animals and waypoints); on a change of "CHB_REND_TREES", CityTrees.DrawTrees = on and
// HideAllTrees(&CityTrees, on); its reset action ResetTreesToNormalModels(&CityTrees); on a
// change of "CHB_REND_WOODPLANT", CityForestPlants.DrawPlants = on and
// HideGatherableForestPlants(&CityForestPlants, on); "CHB_DRAW_FOLIAGE" is the option flag
// CHC_DRAWFOLIAGE that qeFoliage::DrawFoliage reads; "CHB_TREE_GROWTH" gates the monthly
// UpdateTreeGrowth of UpdateTrees; the statistics line of trees and foliage is
// FormatFoliageStatistics(buffer, size, trees, updateList, updated). Of the world: on a
// change of "CHB_REND_SCENERY", QEngine->RenderScenery = on (CMVScenery::UpdateScenery
// reads it each frame: off keeps every scenery model out of view). Of the research:
// "CHB_FAST_RESEARCH" is GameGlobal.FastResearch. Until the console comes every switch
// keeps its default (on; the fast research off).
void UpdateConsolePanel() {}
void UpdateEnvironmentPanel() {}
void UpdateColorCorrectionPanel() {}
void UpdateViewModePanel() {}
void UpdateParamSliderPanel() {}

void PlaceEditorPanel(CGuiPanel*, float, float) {}
void InitEditorToolbarPanel() {}
void InitObjectPropertiesPanel() {}
void InitSoundEmitterPanel() {}
void InitFoliageBrushPanel() {}
void InitTerrainBrushPanel() {}
void InitEditorResourceBrush() {}
void InitEditorPathParam() {}
void InitTriggerPanel() {}
void UpdateObjectCataloguePanel() {}
void UpdateEditorObjectListPanel() {}
void UpdateEditorToolbar() {}
void UpdateObjectPropertiesPanel() {}
void UpdateTransformPanel() {}
void UpdateSoundEmitterPanel() {}
void UpdateFoliageBrushPanel() {}
void UpdateEditorResourceBrush() {}
void UpdateTerrainBrushPanel() {}
void UpdateEditorNewMap() {}
void UpdateDeletePopup() {}
void UpdateEditorPathParam() {}
void UpdateEditorTriggerPanel() {}


void SetAutomaticWorkerDistribution(bool on) { GameGlobal.Saved.AutomaticJobs = on ? 1 : 0; }


// Core initialisation: the systems and models below have no module yet, so there is
// nothing to make; the game runs without them.



void PlaceMinimapSprite() {}                   // no minimap panel yet

// No such objects exist yet, so none is left to release.
void ReleaseFreeWildAnimals() {}
// The player's records of a game: the road segments and the monthly histories of
// population and class needs. The buildings went before, each with what it holds
// (ReleaseCityBuildings); the requirement switches are filled afresh by the next game.
void ReleasePlayerCityRecords(CMVPlayer* player)
{
    ReleaseRoadSegments(&player->Roads);
    ReleasePopulationStats(player);
    ReleaseClassNeedStats(player);
}
void ReleaseWildAnimalHerds() {}
void ReleaseTimedBonuses() {}
void ReleaseShipRecords() {}
void ReleaseGameAssemblyAndList() {}
void AddPlayerSelectionChange(int32_t flag, int32_t kind)
{
    LogMessage(L"AddPlayerSelectionChange %d (kind %d)", flag, kind);
}
void DeleteHintBoxes() {}                      // no tooltip hint box is made yet
void ReleaseCursorAssembly() {}                // no cursor model yet
void ReleaseGameEngineMesh() {}                // the game loads no engine mesh of its own yet



