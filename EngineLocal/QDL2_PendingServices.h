#pragma once
// Services that the game's start-up, main loop and shutdown call, whose own modules
// are still being written. Each entry here is the least the caller needs, with the
// real name; it goes away when its module lands.

#include <cstdint>

void ShowTutorialStep(int step);               // the tutorial panel with that row of the tutorial table
// True when the city has a production building of the template whose state lies in [minimum, maximum].
bool CityHasProductionBuilding(int templateNumber, int minimumState, int maximumState);

void InitGui();                               // GUI effect shaders, cursor, loading and movie panels
void SetRandomLoadingHint();                  // one of the loading texts into the loading panel

// Weather services whose modules are still being written.
#include "Engine/QE_Types.h"
class CScriptPointer;
void RunLevelEventScript(const wChar* levelKey, const wChar* slotName);   // a level's event script, when the level exists
void ShowWinterAssemblies();                   // the winter dressing of the production buildings
void HideWinterAssemblies();
void SetTreeEmittersOfSort(int sort, bool start);   // every tree's particle emitters of that sort
bool CreateScriptAct(CScriptPointer* holder, const wChar* path, bool deferred);
bool TornadoExists();                          // the tornado's assembly is present
int32_t FindSoundByKeyName(const wChar* name); // the slot in use with that key name, -1 none
int  PlayMusic(const wChar* name, int32_t slot, float volume, float minimumInterval);
void SetMusicVolume(const wChar* name, int32_t slot, float volume, float fadeTime);
void StopMusic(const wChar* name, int32_t slot, int32_t errorCode, float fadeTime);

// Game-state services whose modules are still being written.
class QDL2_GameGlobalClass;
class QE_FileIO;
// Research tree, social policies, foliage counter, prototype assemblies, template lists
// and preloaded models of InitGameState, in its order; and their release.
void InitGameStateOwners(QDL2_GameGlobalClass* game);
void ReleaseGameStateOwners(QDL2_GameGlobalClass* game);
int32_t CurrentInputMethod();                  // 0 keyboard and mouse, 1 pad, 2 flight stick

// Save blocks whose owners come later: each writes its tag and an empty list, and reads
// its tag and a list that must be empty (a non-empty one is refused, logged).
bool SaveBuildingsToSaveFileBin(QE_FileIO* file);
bool LoadBuildingsFromSaveFileBin(QE_FileIO* file);
bool SaveResourcesToSaveFileBin(QE_FileIO* file);
bool LoadResourcesFromSaveFileBin(QE_FileIO* file);
bool SaveTreeToSaveFileBin(QE_FileIO* file);
bool LoadTreeFromSaveFileBin(QE_FileIO* file);
bool SaveForestPlantsToSaveFileBin(QE_FileIO* file);
bool LoadForestPlantsFromSaveFileBin(QE_FileIO* file);
bool SaveStonesToSaveFileBin(QE_FileIO* file);
bool LoadStonesFromSaveFileBin(QE_FileIO* file);
bool SaveLairsToSaveFileBin(QE_FileIO* file);
bool LoadLairsFromSaveFileBin(QE_FileIO* file);
bool SaveHumansToSaveFileBin(QE_FileIO* file);
bool LoadHumansFromSaveFileBin(QE_FileIO* file);
bool SaveFarmToSaveFileBin(QE_FileIO* file);
bool LoadFarmFromSaveFileBin(QE_FileIO* file);
bool SaveGlobalBonusManagerToSaveFileBin(QE_FileIO* file);
bool LoadGlobalBonusManagerFromSaveFileBin(QE_FileIO* file);
bool SaveBridgeToSaveFileBin(QE_FileIO* file);
bool LoadBridgeFromSaveFileBin(QE_FileIO* file);
bool SaveResearchTreeToSaveFileBin(QE_FileIO* file);
bool LoadResearchTreeFromSaveFileBin(QE_FileIO* file);
bool SaveOrchardToSaveFileBin(QE_FileIO* file);
bool LoadOrchardFromSaveFileBin(QE_FileIO* file);
bool SaveAnimalPensToSaveFileBin(QE_FileIO* file);
bool LoadAnimalPensFromSaveFileBin(QE_FileIO* file);
bool SaveFoliageToSaveFileBin(QE_FileIO* file);
bool LoadFoliageFromSaveFileBin(QE_FileIO* file);
bool SaveNavMeshToSaveFileBin(QE_FileIO* file);
bool LoadNavMeshFromSaveFileBin(QE_FileIO* file);
// The terrain's chunk grid; 0 x 0 while there is no terrain.
void GetTerrainChunkGrid(int32_t* columns, int32_t* rows);
float* GetTerrainChunkHeights(int32_t column, int32_t row);   // 16,900 samples, or null
// Post-load steps of owners to come.
void ResetHumanPointersAfterLoad();
void ResetBuildingPointersAfterLoad();
void ResetTreePointersAfterLoad();
void ResetStonePointersAfterLoad();
void ResetForestPlantPointersAfterLoad();
void AddNewResourceInWorld();
void RebuildFoliageAfterLoad();
void ResetFarmsAfterLoad();
void ResetOrchardsAfterLoad();
void ResetAnimalPensAfterLoad();
void CleanCarriageAfterLoadFarm();
void InitCityPlazas();
void SwapFamilyHouses();
void ResetBridgesAfterLoad();
void LoadTradingList(int32_t number);
// The level and terrain named by a save's map key, loaded by the world before the save is read.
bool LoadLevelOfSave(const wChar* mapKey);
void ShowFrontEndMessage(const wChar* text);   // a message box of the front end
class CMVOrvaneProductionBuilding;
bool ProductionBuildingTemplateLoaded(int row);          // the template's models of that row are loaded
void LoadModelForProductionBuildingTemplate(int row);
void UpdateNavMeshWeights();                   // the navigation graph's weights after a load
void SetupBuildingFromTemplate(CMVOrvaneProductionBuilding* building);
void RunOneShotScript(const wChar* path);      // loads, runs once and releases a script
