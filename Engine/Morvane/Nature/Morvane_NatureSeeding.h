#pragma once
// Creation of the nature objects that the terrain seeds for a new game and that the
// map's side files bring: trees, stones, lairs with their wild animals and forest
// plants, and the foliage of the map. The lists belong to the game; it points the
// registry below at them at start-up.
//
// These are the terrain's entry points: each hands over to the nature module that owns
// the object (Morvane_Trees, Morvane_Stones, Morvane_ForestPlants, Morvane_Foliage and
// the lairs), which does the set-up (models, templates, spacing tests, seasonal sorts).

#include "QE_Math.h"
#include "QE_Container.h"
#include "Morvane_Lairs.h"
#include "Morvane_OrvaneWildAnimal.h"

#include <cstdint>

class TerrainChunk;
class CMVOrvaneTree;
class CMVOrvaneStone;
class CMVOrvaneLair;
class CMVOrvaneWildAnimal;
class CMVOrvaneForestPlant;
struct ForestPlantSpot;

const int32_t FOREST_PLANT_TABLE = 46;
const int32_t LAIR_TABLE         = 45;

// The game's lists, set by the game-global object.
struct NatureListRegistry {
    CContainer<CMVOrvaneLair>*        Lairs = nullptr;
    CContainer<CMVOrvaneForestPlant>* ForestPlants = nullptr;
    CContainer<ForestPlantSpot>*      ForestPlantSpots = nullptr;
};
extern NatureListRegistry NatureLists;

// Trees of the game's tree list (Morvane_Trees.h): null when the spacing refused the spot.
CMVOrvaneTree* CreateCityTree(int32_t sort, const qeFloat3& position, const qeFloat3& rotation, int32_t age,
                              TerrainChunk* chunk, bool checkSpace, bool planted, int32_t maximumAge);
// The map's tree file ("TreesData.trd") into the game's tree list.
void LoadTreesData(const wChar* path);

// Stones of the game's stone list (Morvane_Stones.h).
CMVOrvaneStone* CreateCityStone(int32_t kind, const qeFloat3& position, const qeFloat3& rotation);

// Lairs and wild animals: CreateLair, CreateCityLair (Morvane_Lairs.h), CreateWildAnimal,
// CreateCityWildAnimal and BindWildAnimalToLair (Morvane_OrvaneWildAnimal.h).

// Forest plants. A template row is gatherable unless column 8 of its row is 0.
bool IsForestPlantTemplateGatherable(int32_t row);
// Fills a freshly constructed plant: template row, model, place, age and chunk (Morvane_ForestPlants.cpp).
void CreateCityForestPlant(CMVOrvaneForestPlant* plant, int32_t row, const qeFloat3& position,
                           const qeFloat3& rotation, int32_t age);
// The chunk the plant's empty spot goes to; a plant off the grid is filed under it as well.
void BindForestPlantToChunk(CMVOrvaneForestPlant* plant, TerrainChunk* chunk);
void AddForestPlantSpot(const qeFloat3& position, TerrainChunk* chunk);
// A plant of a random gatherable template that grows this month, age 1: false when none
// qualifies or the spot is refused.
bool SpawnSeasonalForestPlant(const qeFloat3& position, const qeFloat3& rotation, TerrainChunk* chunk,
                              bool checkSpacing);

// Foliage of a new map: the game's foliage object makes its chunks, reads the map's file and builds the instances.
void CreateFoliageChunks();
bool LoadFoliageFromDefinitionFileBin();
void BuildFoliageInstances();
// Reads the map's foliage file when it has one and builds the instances of what was read, also
// of the part kept from a damaged file; true only when the whole file was read.
bool LoadAndBuildMapFoliage();
