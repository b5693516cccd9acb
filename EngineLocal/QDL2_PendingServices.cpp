#include "QDL2_PendingServices.h"
#include "QE_Log.h"
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_Sound.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Panel.h"
#include "QDL2_SaveGame.h"
#include "QDL2_GameGlobal.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "NewGamePanels.h"
#include "QE_FileIO.h"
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
        GetSoundUnit()->CurrentMusic = slot;   // the track meant to be heard, which a game's load stops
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
// The popup opened in its town-centre placement kind and still on screen.
bool IsTownCentrePopupOpen() { return PopupPanelKind == POPUP_TOWN_CENTRE_PLACEMENT && IsPanelVisible(51); }


// Core initialisation: the systems and models below have no module yet, so there is
// nothing to make; the game runs without them.
void InitFreeModelSystem() {}
void LoadShockwaves() {}
void LoadMusicList() {}                        // the game's music list stays empty
void InitBillboardSystem() {}
void InitCascadedShadows(int32_t) {}
void InitFlareSystem() {}
void LoadDomesticAnimalModels() {}
void LoadWildAnimalModels() {}
void LoadCarriageModel() {}

// The rules reader comes with the city simulation; until then the built-in rules of the
// player record stand, and only a missing file is reported, as the reader reports it.
void LoadGameplayConfigFile(const wChar* path)
{
    if (!FileExists(path)) {
        LogMessage(L"Error! No gameplay configuration file found!");
    }
}

void LoadHumanModels() {}
void InitPlayerRadiusMask(CMVPlayer*) {}

// Until the HUD's own show operations land, showing a HUD panel is showing its id.
void ShowBuildMenuPanel() { ShowPanel(4); }
void ShowTopBarPanel() { ShowPanel(3); }
void ShowGameSpeedPanel() { ShowPanel(5); }

int32_t PopupPanelKind = -1;

void ShowPopupPanel(int32_t kind)
{
    PopupPanelKind = kind;
    ShowPanel(51);
}

void PlaceMinimapSprite() {}                   // no minimap panel yet

// No city simulation, player tools, research tree, quests or annual log yet: nothing to
// reset, set or record.
void ResetCityForLoad(CMVPlayer*) {}
void ResetPlayerToolsForLoad(CMVPlayer*) {}
void InitPlayerCity(CMVPlayer*) {}
void SetCityDifficultyValues(CMVPlayer*, int32_t, int32_t, int32_t) {}
void InitCityPopulationAndResources(CMVPlayer*) {}
void RecalculateInventorySpace(CMVPlayer*) {}
void StartMusic(CContainer<MusicListEntry>*, int32_t) {}
int32_t GetRequestedMusicSlot() { return -1; }   // no music queue asks for a track yet
void ResetResearchRecords() {}
void CompleteResearchTreeEntry(int32_t) {}
void InitQuestManager() {}
void SetCitySimulationValue(int32_t) {}
void AddAnnualLog(int32_t, int32_t, int32_t, int32_t, const wChar*, int32_t, int32_t, int32_t) {}

// No such objects exist yet, so none is left to release.
void ReleaseAnnualLog() {}
void ReleaseFreeWildAnimals() {}
void ReleaseNavPathCache() {}
void ReleaseTornado() {}
void ReleaseCityPlazas() {}
void ReleasePlayerCityRecords(CMVPlayer*) {}
void ReleaseTerrain() {}
void ReleaseWildAnimalHerds() {}
void ReleaseCarriages() {}
void ReleaseFoliage() {}
void ReleaseCityDomesticAnimals() {}
void SetBridgeNavConnection(CMVOrvaneBridge*, int32_t) {}
void ReleaseTimedBonuses() {}
void ReleaseAnimalCutScenes() {}
void ReleaseShipRecords() {}
void ResetFoliageForNewGame() {}

// No terrain and no ships until their modules land: the map is its levels.
void CreateTerrain(int32_t, int32_t) {}
void CreateCityShips(CContainer<CMVOrvaneShip>*) {}

void ShowMainMenuPanel(bool) { ShowPanel(41); }

wChar MapDescriptionKeys[MAP_DESCRIPTION_KEYS][MAP_DESCRIPTION_UNITS] = {};

void InitGamePanels()
{
    InitMapPresetPanel();
    static const wChar* const keys[MAP_DESCRIPTION_KEYS] = {
        L"CAP_Low", L"CAP_Medium", L"CAP_High", L"CAP_Low", L"CAP_Medium", L"CAP_High",
        L"CAP_Temperate", L"CAP_Dry", L"CAP_Tropical", L"CAP_Cold", L"CAP_Mediterranean",
    };
    for (int i = 0; i < MAP_DESCRIPTION_KEYS; i++) {
        copywchar(keys[i], MAP_DESCRIPTION_UNITS, MapDescriptionKeys[i]);
    }
    copywchar(GetTextPtrByKeyname(&MainTextList, L"DEFAULT_TOWN_NAME"), TOWN_NAME_UNITS, NewGame.TownName);
    if (CGuiPanel* townName = GetPanelById(PANEL_TOWN_NAME)) {
        townName->GetEditBox(L"EDB_TOWN_NAME")->AllowPaste = true;
    }
}

void UpdateGamePanels()
{
    UpdateMapChoicePanel();
    UpdateTownNamePanel();
    UpdateGameModePanel();
    UpdateMapPresetPanel();
}

void InitCalendar(GameCalendarState* calendar, int32_t month)
{
    calendar->DayOfYear = month * 30;
    calendar->YearsPlayed = 0;
    GameGlobal.Saved.Month = month;
    GameGlobal.Saved.Year = 0;
}

void SetAutomaticWorkerDistribution(bool on) { GameGlobal.Saved.AutomaticJobs = on ? 1 : 0; }
