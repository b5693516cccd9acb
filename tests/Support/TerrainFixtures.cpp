#include "TerrainFixtures.h"
#include "Morvane_Foliage.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_String.h"

#include <cmath>
#include <cstring>

void BuildChunkGrid(CMorvane_Terrain* terrain)
{
    terrain->ReleaseChunks();
    terrain->ChunksPerRow = TERRAIN_CHUNKS_PER_SIDE;
    terrain->RowCount = TERRAIN_CHUNKS_PER_SIDE;
    for (int32_t row = 0; row < 8; row++) {
        for (int32_t column = 0; column < 8; column++) {
            terrain->AddChunk(column, row, qeFloat3(-512.0f + 128.0f * column, 0.0f, 384.0f - 128.0f * row));
        }
    }
}

int32_t HeightCode(float height)
{
    return (int32_t)lround((height / 0.25 + 38.0) * 28.736841);
}

std::string MakeDataMapBytes(const std::function<uint32_t(int32_t column, int32_t row)>& word)
{
    std::string bytes(4 + (size_t)TERRAIN_MAP_WORDS * 4, '\0');
    const int32_t version = 1;
    memcpy(&bytes[0], &version, 4);
    for (int32_t row = 0; row < TERRAIN_MAP_SIDE; row++) {
        for (int32_t column = 0; column < TERRAIN_MAP_SIDE; column++) {
            const uint32_t w = word(column, row);
            memcpy(&bytes[4 + ((size_t)row * TERRAIN_MAP_SIDE + column) * 4], &w, 4);
        }
    }
    return bytes;
}

static void SetName(wChar* name, const std::wstring& value)
{
    FormatString(name, TERRAIN_NAME, L"%s", value.c_str());
}

// The level's foliage sorts, which the sample map's "FoliageData.fol" (beside the chunk
// models both maps use) is written for.
static void UseSampleMapFoliageSorts()
{
    GetFoliage()->ResetFoliage();
    for (const wchar_t* sort : { L"Grass", L"TallGrass", L"Fern", L"Wildflowers", L"Reeds", L"Heather" }) {
        GetFoliage()->AddLevelSort(sort);
    }
}

void UseFixtureMap(const std::wstring& dataMapPath, bool withMask)
{
    TerrainNames.Clear();
    SetName(TerrainNames.Terrain, L"Data\\Maps\\Thornmere\\Terrain.asb");
    SetName(TerrainNames.TerrainMask, withMask ? L"Data\\Maps\\Thornmere\\TerrainMask.asb" : L"");
    SetName(TerrainNames.DataMap, dataMapPath);
    SetName(TerrainNames.LookupTexture0, L"Data\\Maps\\Thornmere\\LookupTexture0.dds");
    SetName(TerrainNames.LookupTexture1, L"Data\\Maps\\Thornmere\\LookupTexture1.dds");
    UseSampleMapFoliageSorts();
}

void UseSampleMap()
{
    TerrainNames.Clear();
    SetName(TerrainNames.Terrain, L"Data\\Maps\\Thornmere\\Terrain.asb");
    SetName(TerrainNames.TerrainMask, L"Data\\Maps\\Thornmere\\TerrainMask.asb");
    SetName(TerrainNames.Water, L"Data\\Maps\\Thornmere\\Water.asb");
    SetName(TerrainNames.DataMap, L"Data\\Maps\\Thornmere\\MapData.mpd");
    SetName(TerrainNames.LookupTexture0, L"Data\\Maps\\Thornmere\\LookupTexture0.dds");
    SetName(TerrainNames.LookupTexture1, L"Data\\Maps\\Thornmere\\LookupTexture1.dds");
    UseSampleMapFoliageSorts();
}
