/*
 * Sets up known terrain state for tests and checks a chunk mesh's stored bounds. The two map
 * functions write the shared TerrainNames record, clearing it first so that no name of an earlier
 * map stays, and then register the foliage sorts again. The chunk grid is independent of those
 * names and goes straight into the terrain object it is given.
 */
#include "TerrainFixtures.h"
#include "Morvane_Foliage.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_VertexList.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

void BuildChunkGrid(CMorvane_Terrain* terrain)
{
    terrain->ReleaseChunks();
    terrain->ChunksPerRow = TERRAIN_CHUNKS_PER_SIDE;
    terrain->RowCount = TERRAIN_CHUNKS_PER_SIDE;
    for (int32_t row = 0; row < 8; row++) {
        for (int32_t column = 0; column < 8; column++) {
            // Rows run towards falling z: column 0, row 0 is centred at (-512, 0, 384) and column
            // 7, row 7 at (384, 0, -512).
            terrain->AddChunk(column, row, qeFloat3(-512.0f + 128.0f * column, 0.0f, 384.0f - 128.0f * row));
        }
    }
}

int32_t HeightCode(float height)
{
    // Height 0 gives 38 * 28.736841 = 1091.99996, which lround takes to 1092; a plain cast would
    // cut it to 1091. Height -9.5 gives code 0, and lower heights give negative codes, since
    // nothing is clamped here.
    return (int32_t)lround((height / 0.25 + 38.0) * 28.736841);
}

std::string MakeDataMapBytes(const std::function<uint32_t(int32_t column, int32_t row)>& word)
{
    std::string bytes(4 + (size_t)TERRAIN_MAP_WORDS * 4, '\0');
    const int32_t version = 1;
    memcpy(&bytes[0], &version, 4);
    for (int32_t row = 0; row < TERRAIN_MAP_SIDE; row++) {
        for (int32_t column = 0; column < TERRAIN_MAP_SIDE; column++) {
            // Words lie row by row behind the four version bytes, so column 3 of row 0 starts at
            // byte 4 + 3 * 4 = 16.
            const uint32_t w = word(column, row);
            memcpy(&bytes[4 + ((size_t)row * TERRAIN_MAP_SIDE + column) * 4], &w, 4);
        }
    }
    return bytes;
}

static void SetName(wChar* name, const std::wstring& value)
{
    // The value is an argument of a fixed format, so a percent sign in a path is not read as a
    // format code.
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
    // Without a mask the name is written as an empty string.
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

::testing::AssertionResult ChunkBoundsAreThoseOfItsVertices(CMorvane_Terrain* terrain, int32_t k)
{
    const QE_Mesh* mesh = GetChunkMesh(terrain->TerrainModel, k);
    if (!mesh) {
        return ::testing::AssertionFailure() << "chunk " << k << " has no mesh";
    }
    if (!mesh->BoundsKnown) {
        return ::testing::AssertionFailure() << "chunk " << k << " has no bounds";
    }
    int32_t count = 0;
    const VertexXYZNTUV* v = static_cast<const VertexXYZNTUV*>(mesh->MeshVertexBuffer.VertexData(&count));
    // The vertex type is checked before any element is read, because the cast above holds only for
    // VD_XYZNTUV data.
    if (!v || count < 1 || mesh->MeshVertexBuffer.VertexType != VD_XYZNTUV) {
        return ::testing::AssertionFailure() << "chunk " << k << " has no vertices of its type";
    }
    // Starting from the opposite extremes lets the first vertex replace both ends; the count check
    // above rules out an empty box.
    float low[3] = { FLT_MAX, FLT_MAX, FLT_MAX }, high[3] = { -FLT_MAX, -FLT_MAX, -FLT_MAX };
    for (int32_t i = 0; i < count; i++) {
        for (int c = 0; c < 3; c++) {
            low[c] = std::min(low[c], v[i].Position[c]);
            high[c] = std::max(high[c], v[i].Position[c]);
        }
    }
    const float bounds[2][3] = { { mesh->BoundsMinimum.x, mesh->BoundsMinimum.y, mesh->BoundsMinimum.z },
                                 { mesh->BoundsMaximum.x, mesh->BoundsMaximum.y, mesh->BoundsMaximum.z } };
    for (int c = 0; c < 3; c++) {
        // The comparison is exact, so the bounds must be the very floats of the vertices. Bounds
        // rebuilt from a centre and an extent could fail by a rounding step.
        if (bounds[0][c] != low[c] || bounds[1][c] != high[c]) {
            return ::testing::AssertionFailure() << "chunk " << k << " axis " << c << ": bounds " << bounds[0][c] << " to "
                                                 << bounds[1][c] << ", vertices " << low[c] << " to " << high[c];
        }
    }
    return ::testing::AssertionSuccess();
}
