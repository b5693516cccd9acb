/*
 * Gives the terrain short calls that fill in the game's own list or foliage object and pass the
 * other arguments on unchanged. Empty plant spots go through the registry instead, whose pointers
 * start null and must be set first. Beyond forwarding, the code decides whether a plant template
 * is gatherable, files a plant under its chunk and keeps the foliage steps in order: read the
 * file, then build the instances.
 */
#include "Morvane_NatureSeeding.h"
#include "Morvane_Foliage.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Lairs.h"
#include "Morvane_Terrain.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

NatureListRegistry NatureLists;

// Trees ------------------------------------------------------------------------------------

CMVOrvaneTree* CreateCityTree(int32_t sort, const qeFloat3& position, const qeFloat3& rotation, int32_t age,
                              TerrainChunk* chunk, bool checkSpace, bool planted, int32_t maximumAge)
{
    // The extra list argument selects the overload that works on a given list, so this does not
    // call itself.
    return CreateCityTree(&CityTrees, sort, position, rotation, age, chunk, checkSpace, planted, maximumAge);
}

void LoadTreesData(const wChar* path)
{
    LoadTreesData(&CityTrees, path);
}

// Stones -----------------------------------------------------------------------------------

CMVOrvaneStone* CreateCityStone(int32_t kind, const qeFloat3& position, const qeFloat3& rotation)
{
    return CreateCityStone(&CityStones, kind, position, rotation);
}

// Forest plants ----------------------------------------------------------------------------

bool IsForestPlantTemplateGatherable(int32_t row)
{
    // A row outside the table counts as gatherable and the table is not read: with 50 rows, both
    // -1 and 50 give true.
    if (row < 0 || row >= GetBaseRowCount(FOREST_PLANT_TABLE)) {
        return true;
    }
    return QueryFieldInt(FOREST_PLANT_TABLE, row, 8) != 0;
}

void BindForestPlantToChunk(CMVOrvaneForestPlant* plant, TerrainChunk* chunk)
{
    // Set on every call, even to null, whereas the plant's own chunk below is filled in only once;
    // a repeated call therefore cannot list the plant twice.
    plant->SpotChunk = chunk;
    if (!plant->Chunk && chunk) {              // a position off the grid keeps the caller's chunk
        plant->Chunk = chunk;
        plant->ChunkIndex[0] = chunk->Column;
        plant->ChunkIndex[1] = chunk->Row;
        chunk->ForestPlants.Add(plant);
    }
}

void AddForestPlantSpot(const qeFloat3& position, TerrainChunk* chunk)
{
    AddForestPlantSpot(NatureLists.ForestPlantSpots, position, chunk);
}

bool SpawnSeasonalForestPlant(const qeFloat3& position, const qeFloat3& rotation, TerrainChunk* chunk,
                              bool checkSpacing)
{
    return SpawnSeasonalForestPlant(&CityForestPlants, position, rotation, chunk, checkSpacing);
}

// Foliage ----------------------------------------------------------------------------------

void CreateFoliageChunks()
{
    GetFoliage()->CreateFoliageChunks();
}

bool LoadFoliageFromDefinitionFileBin()
{
    return GetFoliage()->LoadFoliageFromDefinitionFileBin();
}

void BuildFoliageInstances()
{
    GetFoliage()->BuildFoliageInstances();
}

bool LoadAndBuildMapFoliage()
{
    wChar path[MAX_PATH];
    FoliageDefinitionFilePath(path, MAX_PATH);
    // Returns before anything is read or built, so a false result means either no file or a file
    // that was not read whole.
    if (!FileExists(path)) {
        return false;                          // a map without foliage
    }
    // A file that stops part-way has logged its "Error!" and kept the chunks read before the
    // damage: those are still drawn, so the instances are built whatever the read returned.
    const bool whole = LoadFoliageFromDefinitionFileBin();
    BuildFoliageInstances();
    return whole;
}
