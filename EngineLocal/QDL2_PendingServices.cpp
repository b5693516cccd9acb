#include "QDL2_PendingServices.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_ScriptSystem.h"
#include "Engine/QE_EngineGlobal.h"
#include "EngineLocal/Dunmarrow3Tutorial.h"
#include "Engine/QE_Sound.h"
#include "EngineLocal/QDL2_SaveGame.h"
#include <windows.h>

bool CityHasProductionBuilding(int, int, int) { return false; }

// No tutorial panel yet: with the tutorial switched off the step ends unshown, as the panel will do.
void ShowTutorialStep(int)
{
    if (QEngine->TutorialOff) {
        EndTutorialStepUnshown();
    }
}

void InitGui() {}
void SetRandomLoadingHint() {}

// No world levels yet: no "MAP" level, so no level script runs.
void RunLevelEventScript(const wChar*, const wChar*) {}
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

// The sound unit's slots carry no key names and no sounds yet: nothing is found or played.
int32_t FindSoundByKeyName(const wChar*) { return -1; }

int PlayMusic(const wChar* name, int32_t slot, float, float)
{
    if (slot < 0 || slot >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! PlayMusic SoundID: %d <%s><%s>", slot, name, L"");
    }
    return 0;
}

void SetMusicVolume(const wChar* name, int32_t slot, float, float)
{
    if (slot < 0 || slot >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! SetMusicVolume SoundID: %d <%s>", slot, name);
    }
}

void StopMusic(const wChar* name, int32_t slot, int32_t errorCode, float)
{
    if (slot >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! StopMusic SoundID: %d <%s> Error:%d", slot, name, errorCode);
    }
}

void InitGameStateOwners(QDL2_GameGlobalClass*) {}      // no template, model or research module yet
void ReleaseGameStateOwners(QDL2_GameGlobalClass*) {}
int32_t CurrentInputMethod() { return 0; }              // no pad or flight-stick input yet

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

bool LoadLevelOfSave(const wChar* mapKey)
{
    LogMessage(L"Error! LoadLevelOfSave <%s> no world registry", mapKey);
    return false;
}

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
