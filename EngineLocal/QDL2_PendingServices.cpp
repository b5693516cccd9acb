#include "QDL2_PendingServices.h"
#include "QE_Log.h"
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_Sound.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Panel.h"
#include "QDL2_SaveGame.h"
#include "QDL2_GameGlobal.h"
#include "Dunmarrow3GameUpdate.h"
#include "QE_InputActions.h"
#include <windows.h>

// Until the GUI's tutorial panel: nothing is shown.
void ShowTutorialPanel(int) {}

// Until the world's building lists: no city, no building.
bool CityHasProductionBuilding(int, int, int) { return false; }

// No production buildings yet, hence no winter dressing to show or hide.
void ShowWinterAssemblies() {}
void HideWinterAssemblies() {}
// No trees in the world yet.
void SetTreeEmittersOfSort(int, bool) {}
bool TornadoExists() { return false; }

bool CreateScriptAct(CScriptPointer*, const wChar* path, bool)
{
    LogMessage(L"Error! CreateScriptAct <%s> no script interpreter", path);
    return false;
}

float GetTerrainHeight(float, float) { return 0.0f; }
bool IsGuiWheelFree() { return true; }

// The music manager reads its menu track from the music list; until it does, the first
// music row of the sound table plays, loaded on the sound thread through the queue.
void PlayMenuMusic()
{
    for (int row = 0; row < GetBaseRowCount(SOUND_TABLE); row++) {
        if (QueryFieldInt(SOUND_TABLE, row, 2) != SOUND_SORT_MUSIC) {
            continue;
        }
        const wChar* name = QueryFieldString(SOUND_TABLE, row, 1);
        const int32_t slot = QEngine->SoundQueue.AddCreateMusicItem(name, -1, 0);
        QEngine->SoundQueue.AddPlayMusicItem(slot, 1.0f, 1.0f);
        LogMessage(L"PlayMenuMusic <%s> Slot:%d", name, slot);
        return;
    }
    LogMessage(L"Warning! PlayMenuMusic no music row in the sound table");
}

// No built-in tags and no script variables until the script interpreter lands.
bool ResolveBuiltInTextTag(const wChar*, wChar*, int) { return false; }
bool ResolveScriptVariableTag(const wChar*, wChar*, int) { return false; }

void ShowConsolePanel() { ShowPanel(56); }
void CloseConsole() {}
void ToggleInGameEditor(bool on)
{
    LogMessage(L"Error! ToggleInGameEditor %d: no in-game editor", on ? 1 : 0);
}
void ResetTextLayout(CLabel*) {}
bool IsPadCursorShown() { return true; }
qeFloat4 GetDayNightBlend() { return qeFloat4(0.0f, 0.0f, 0.0f, 0.0f); }
int32_t GetSceneryObjectCount() { return 0; }          // no world object registry yet
QE_Assembly* GetSceneryObjectAssembly(int32_t, float* cameraDistance)
{
    *cameraDistance = 0.0f;
    return nullptr;
}
int32_t GetCityBuildingCount() { return 0; }           // no city building list yet
QE_Assembly* GetCityBuildingAssembly(int32_t) { return nullptr; }

void InitGameStateOwners(QDL2_GameGlobalClass*) {}      // no template, model or research module yet
void ReleaseGameStateOwners(QDL2_GameGlobalClass*) {}
int32_t CurrentInputMethod() { return 0; }              // no pad or flight-stick input yet

void UpdateInGameEditor() {}                   // no in-game editor yet
void ReleaseInGameEditor() {}
void DetectGameController() {}                 // the input method follows the keyboard and mouse
void UpdateConsoleEditBoxFocus() {}            // the console has no edit box yet
void UpdateSaveGameState(QDL2_GameGlobalClass*) {}
void AdvanceCalendar(QDL2_GameGlobalClass*) {} // no calendar: the date stands
void AddResourceHistoriesYear() {}
void AddPlayerHistoriesYear(CMVPlayer*) {}
void UpdatePlayer(CMVPlayer*) {}
void UpdateTerrain() {}
void UpdateVillagerAssignments(CContainer<CMVOrvaneHuman>*, int32_t) {}
void UpdateVillager(CMVOrvaneHuman*) {}
void UpdateVillagersSecondPass(CContainer<CMVOrvaneHuman>*) {}
void UpdatePopulationMember(CMVOrvaneHuman*, int32_t) {}
void FinishPopulationMember(CMVOrvaneHuman*) {}
void UpdateTrees() {}
void UpdateFreeWildAnimals() {}
void UpdateWildAnimal(CMVOrvaneWildAnimal*) {}
void UpdateDomesticAnimals() {}
CContainer<CMVOrvaneCarriage>* GetCityCarriages()
{
    static CContainer<CMVOrvaneCarriage> none(1, 1);   // no farm makes a carriage yet
    return &none;
}
void UpdateCarriage(CMVOrvaneCarriage*) {}
void UpdateStonesAndForestPlants() {}
void UpdateBridge(CMVOrvaneBridge*) {}
void UpdateResearch() {}
void UpdateForestPlantMonthly(CMVOrvaneForestPlant*) {}
void UpdateLairMonthly(CMVOrvaneLair*) {}
void UpdateForestPlant(CMVOrvaneForestPlant*) {}
void UpdateLair(CMVOrvaneLair*) {}
void UpdateShip(CMVOrvaneShip*) {}
void UpdateCityResourcePiles() {}
void UpdateEventsManager(QDL2_GameGlobalClass*) {}
void UpdateTornado(QDL2_GameGlobalClass*) {}
void UpdateAnimalCutscenes() {}
void QueueResearchRequest(ResearchRequest*) {} // no research tree: the request is dropped
void UpdateScriptTimers() {}
void UpdateTimedWorldLabels(LockedList*) {}
void UpdateAmbientMixer(qeAmbientMixer*) {}
void UpdateEnvironmentSky() {}
void UpdateShockWaves() {}
void UpdateBillboards(float) {}
void UpdateDebris() {}
void UpdateFreeModels() {}
void UpdateShockWaveObjects() {}
void UpdateBeams() {}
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

int32_t PopupPanelKind = 0;
int32_t PopupPanelResult = 0;
void ShowPopupPanel(int32_t kind)
{
    PopupPanelKind = kind;
    PopupPanelResult = 0;
    if (GetPanelById(51)) {
        ShowPanel(51);
    }
}

// The tools' own code chooses the template's model; the tool is started.
void SetPlayerAddingBuilding(CMVPlayer* player, const wChar* templateName)
{
    player->Tools[TOOL_BUILDING].Active = 1;
    LogMessage(L"SetPlayerAddingBuilding <%s>", templateName);
}

// The back action only: the active tool is cancelled, else the topmost open HUD window
// closed, else the HUD bars hidden and the main menu opened.
void HandleGameShortcuts()
{
    if (GameGlobal.GameStatus == 1 || IsPanelVisible(56) || GameGlobal.GameFlowState != EGPS_INGAME) {
        return;
    }
    if (IsTownCentrePopupOpen() || !GetActionState(ACTION_UI_BACK, 1, nullptr)) {
        return;
    }
    SetActionState(ACTION_UI_BACK, 1, 0.0f);
    CMVPlayer& player = GameGlobal.Player;
    for (PlacementTool& tool : player.Tools) {
        if (tool.Active) {
            CancelPlacementTools(&player);
            return;
        }
    }
    for (int32_t d = (int32_t)PanelDrawOrder.ElementNum() - 1; d >= 0; d--) {
        const int32_t id = *PanelDrawOrder[(uint32_t)d];
        if (id >= 14 && id <= 28 && IsPanelVisible(id)) {
            HidePanel(id);
            return;
        }
    }
    for (int32_t id : { 4, 3, 5, 8 }) {
        if (IsPanelVisible(id)) {
            HidePanel(id);
        }
    }
    ShowMainMenuPanel(true);
}

// The main menu's own code lays the menu out; until then its background and panel.
void ShowMainMenuPanel(bool)
{
    for (int32_t id : { 40, 41 }) {
        if (GetPanelById(id)) {
            ShowPanel(id);
        }
    }
    if (QEngine) {
        QEngine->MainMenuShown = 1;
    }
}

void UpdateGamePanels() {}                     // the game's panel updates come with the panels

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
void SetVillagerGridPosition(CMVOrvaneHuman*, int32_t, int32_t) {}

void ReleaseTornado(QDL2_GameGlobalClass*) {}
void ReleaseFreeWildAnimals() {}
void ReleaseFreeWildAnimalHerds() {}
void ReleaseNavPathCache(NavMeshGraph*) {}
void ReleaseFoliage() {}
void SetBridgeNavConnection(CMVOrvaneBridge*, bool) {}
void ReleasePlayerCity(CMVPlayer*) {}
void ReleaseTerrain() {}
void ReleaseCityCarriages() {}
void ReleaseShipRecords() {}
void ReleaseAnimalCutscenes() {}
void ReleaseTimedBonuses() {}
void ClearGameTexts(QDL2_GameGlobalClass*) {}

#define EMPTY_SAVE_BLOCK(saver, reader, tag, name)                                      \
    bool saver(QE_FileIO* file) { return WriteEmptySaveBlock(file, tag); }              \
    bool reader(QE_FileIO* file) { return ReadEmptySaveBlock(file, name); }

EMPTY_SAVE_BLOCK(SaveBuildingsToSaveFileBin, LoadBuildingsFromSaveFileBin, L"Buildg", L"LoadBuildingsFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveResourcesToSaveFileBin, LoadResourcesFromSaveFileBin, L"Resour", L"LoadResourcesFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveTreeToSaveFileBin, LoadTreeFromSaveFileBin, L"Tree", L"LoadTreeFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveForestPlantsToSaveFileBin, LoadForestPlantsFromSaveFileBin, L"ForPl", L"LoadForestPlantsFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveStonesToSaveFileBin, LoadStonesFromSaveFileBin, L"Stone", L"LoadStonesFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveLairsToSaveFileBin, LoadLairsFromSaveFileBin, L"Lair", L"LoadLairsFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveHumansToSaveFileBin, LoadHumansFromSaveFileBin, L"Human", L"LoadHumansFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveFarmToSaveFileBin, LoadFarmFromSaveFileBin, L"FarmFi", L"LoadFarmFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveGlobalBonusManagerToSaveFileBin, LoadGlobalBonusManagerFromSaveFileBin, L"GlBonus",
                 L"LoadGlobalBonusManagerFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveBridgeToSaveFileBin, LoadBridgeFromSaveFileBin, L"Bridge", L"LoadBridgeFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveResearchTreeToSaveFileBin, LoadResearchTreeFromSaveFileBin, L"Resrch", L"LoadResearchTreeFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveOrchardToSaveFileBin, LoadOrchardFromSaveFileBin, L"Orch", L"LoadOrchardFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveAnimalPensToSaveFileBin, LoadAnimalPensFromSaveFileBin, L"AnimPen", L"LoadFarmFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveFoliageToSaveFileBin, LoadFoliageFromSaveFileBin, L"Foliage", L"LoadFarmFromSaveFileBin")
EMPTY_SAVE_BLOCK(SaveNavMeshToSaveFileBin, LoadNavMeshFromSaveFileBin, L"NavMsh", L"LoadNavMeshFromSaveFileBin")

void GetTerrainChunkGrid(int32_t* columns, int32_t* rows)
{
    *columns = 0;
    *rows = 0;
}
float* GetTerrainChunkHeights(int32_t, int32_t) { return nullptr; }

// Nothing to re-link until these objects exist.
void ResetHumanPointersAfterLoad() {}
void ResetBuildingPointersAfterLoad() {}
void ResetTreePointersAfterLoad() {}
void ResetStonePointersAfterLoad() {}
void ResetForestPlantPointersAfterLoad() {}
void AddNewResourceInWorld() {}
void RebuildFoliageAfterLoad() {}
void ResetFarmsAfterLoad() {}
void ResetOrchardsAfterLoad() {}
void ResetAnimalPensAfterLoad() {}
void CleanCarriageAfterLoadFarm() {}
void InitCityPlazas() {}
void SwapFamilyHouses() {}
void ResetBridgesAfterLoad() {}
void LoadTradingList(int32_t) {}


void ShowFrontEndMessage(const wChar* text)
{
    LogMessage(L"FrontEndMessage <%s>", text);
}

bool ProductionBuildingTemplateLoaded(int) { return false; }   // no template models are loaded yet
void LoadModelForProductionBuildingTemplate(int) {}
void UpdateNavMeshWeights() {}
void SetupBuildingFromTemplate(CMVOrvaneProductionBuilding*) {}
void RunOneShotScript(const wChar* path)
{
    CScriptPointer holder;
    CreateScriptAct(&holder, path, false);     // reports that no interpreter can run it yet
}

BuildToolState BuildTools;
void SetBuildingsListHighlight(int, const qeFloat2&) {}
void SetBuildSubmenuHighlight(int, const qeFloat2&) {}

EditorSelectionState   EditorSelection;
EditorScreenMarkerList EditorScreenMarkers;
int32_t AddEditorScreenMarker(EditorScreenMarkerList*, int32_t, const qeFloat3&, const qeFloat4&)
{
    return -1;
}

uint8_t ShowCutsceneStats = 0;
CMVOrvaneProductionBuilding* SelectedBuilding = nullptr;

CContainer<ScriptNebula>* GetNebulaList()
{
    static CContainer<ScriptNebula> nebulae(16, 16);
    return &nebulae;
}

void UpdateMusicQueue() {}                     // no music list read, so no queue to advance
bool IsTownCentrePopupOpen() { return PopupPanelKind == 10; }
