// The terrain's grid, chunks, ground and look-ups (see Morvane_Terrain.h).

#include "Morvane_Terrain.h"
#include "QE_MeshDraw.h"
#include "Morvane_Foliage.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Frustum.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetDraw.h"
#include "QE_RenderTargetTexture.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_VertexBufferIntersect.h"
#include "QE_VertexList.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

TerrainServices TerrainServicesTable;

CMorvane_Terrain* GetTerrain()
{
    static CMorvane_Terrain terrain;
    return &terrain;
}

void InstallTerrainMeshDrawPass()
{
    MeshDrawServicesTable.TerrainChunkViews = [](uint16_t chunkTag, ID3D11ShaderResourceView** tiles,
                                                 ID3D11ShaderResourceView** pixelTiles) {
        const TerrainChunkIndex index = { chunkTag & 0xFF, chunkTag >> 8 };
        const TerrainChunk* chunk = GetTerrain()->GetTerrainChunk(index, 4);
        *tiles = chunk ? chunk->TileFlagView : nullptr;
        *pixelTiles = chunk ? chunk->TileFlagTextureView : nullptr;
    };
}

// Chunk ------------------------------------------------------------------------------------

TerrainChunk::TerrainChunk()
    : Trees(64, 64), EdgeTrees(16, 16), ForestPlants(16, 16), Stones(16, 16), Lairs(4, 4),
      GroundBox(qeFloat3(0, 0, 0), qeFloat3(66, 1, 66)), ObjectBox(qeFloat3(0, 9, 0), qeFloat3(66, 9, 66))
{
    memset(TileFlags, 0, sizeof(TileFlags));
}

TerrainChunk::~TerrainChunk()
{
    ReleaseTileFlagBuffer();
    EmptyObjectLists();
}

void TerrainChunk::ReleaseTileFlagBuffer()
{
    if (TileFlagView) {
        TileFlagView->Release();
        TileFlagView = nullptr;
    }
    if (TileFlagBuffer) {
        TileFlagBuffer->Release();
        TileFlagBuffer = nullptr;
    }
    ReleaseWordGridTexture(&TileFlagTexture, &TileFlagTextureView);
}

void TerrainChunk::EmptyObjectLists()
{
    Trees.ClearPointers();
    EdgeTrees.ClearPointers();
    Stones.ClearPointers();
    Lairs.ClearPointers();
    ForestPlants.ClearPointers();
}

// Models -----------------------------------------------------------------------------------

QE_Mesh* GetChunkMesh(QE_Assembly* model, int32_t k)
{
    if (!model || k < 0 || (uint32_t)k >= model->Meshes.ElementNum() || model->Meshes[(uint32_t)k]->MeshId == -1) {
        return nullptr;
    }
    return GetMesh((uint32_t)model->Meshes[(uint32_t)k]->MeshId);
}

MeshInstance* GetChunkMeshInstance(QE_Assembly* model, int32_t k)
{
    if (!model || k < 0 || (uint32_t)k >= model->Meshes.ElementNum() || model->Meshes[(uint32_t)k]->MeshId == -1) {
        return nullptr;
    }
    return GetMeshInstance((uint32_t)model->Meshes[(uint32_t)k]->MeshId);
}

// The vertices of a chunk mesh, or null (logged) when the mesh does not hold the count the
// terrain writes to: a model of another shape is not written into.
VertexXYZNTUV* GetChunkVertices(QE_Mesh* mesh, int32_t expectedCount)
{
    if (!mesh || mesh->MeshVertexBuffer.VertexType != VD_XYZNTUV) {
        return nullptr;
    }
    CVertexListXYZNTUV* list = GetVertexListXYZNTUV(mesh->MeshVertexBuffer.ListIndex);
    if (!list || list->Vertices.Size != expectedCount) {
        LogMessage(L"Error! Terrain chunk mesh <%s> holds %d vertices, not %d", mesh->FileName,
                   list ? list->Vertices.Size : 0, expectedCount);
        return nullptr;
    }
    mesh->BoundsKnown = 0;   // the caller rewrites the vertices: the loaded mesh's box no longer holds
    return list->Vertices.Data;
}

static QE_Assembly* LoadTerrainModel(const wChar* path, const qeFloat3& position)
{
    QE_Assembly* model = new QE_Assembly;
    // Read now, not streamed: the terrain writes into the vertex lists right away.
    QE_Assembly::LoadModelEntity(model, path, false, 0);
    model->Position = position;
    model->ForceInView = 1;                    // the terrain culls its chunks itself
    model->InView = 1;
    model->EyePosition = EyePositionGlobal;
    QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
    return model;
}

static void ReleaseTerrainModel(QE_Assembly*& model)
{
    if (!model) {
        return;
    }
    model->ReleaseAssemblyElements();
    model->Release();
    delete model;
    model = nullptr;
}

// Terrain ----------------------------------------------------------------------------------

CMorvane_Terrain::CMorvane_Terrain() : DataMap(new int32_t[TERRAIN_MAP_WORDS]()), Rows(8, 8)
{
    for (int32_t& id : TerrainTextureIds) {
        id = -1;
    }
}

CMorvane_Terrain::~CMorvane_Terrain()
{
    // At the end of the program the models went with the mesh manager; only the chunk
    // records and the map are freed here.
    ReleaseChunks();
    delete[] DataMap;
}

static bool LoadingSavedGame()
{
    return TerrainServicesTable.LoadingSavedGame && TerrainServicesTable.LoadingSavedGame();
}

/*
================
CMorvane_Terrain::CreateTerrain

Builds the ground of the level being started or loaded, in this order: the three
models, the chunk records from the terrain model's mesh instances, the data map, the
heights, tile words and seeds of every chunk with its normals, the side files of a new
game, the seams, the finished meshes, the level's buildings, the tile buffers, the
foliage, the blend targets and, once per run, the terrain textures. A saved game being
loaded gets only the ground: its objects and tile words come from the save.
================
*/
void CMorvane_Terrain::CreateTerrain(int32_t, int32_t)
{
    if (Rows.ElementNum() > 0 || TerrainModel || MaskModel || WaterModel) {
        // A second build without a release in between would leak the first one's models.
        LogMessage(L"Warning! CreateTerrain: the terrain still stands; it is released first");
        ReleaseTerrain();
    }
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        // Chunk meshes, tile buffers and blend targets live on the device: without one
        // (a program that draws nothing) there is no terrain to build.
        LogMessage(L"Warning! CreateTerrain: no render device, no terrain is built");
        return;
    }
    ChunksPerRow = TERRAIN_CHUNKS_PER_SIDE;
    RowCount = TERRAIN_CHUNKS_PER_SIDE;
    const bool savedGame = LoadingSavedGame();

    LoadModels();
    BuildChunks();
    if (TerrainModel) {
        TerrainModel->ShowAssembly(true, 2);
    }
    if (MaskModel) {
        MaskModel->ShowAssembly(false, 2);
    }

    LogMessage(L"Create terrain: <%s>", TerrainNames.DataMap);
    ReadDataMap(TerrainNames.DataMap);

    wChar treesFile[MAX_PATH];
    wChar lairsFile[MAX_PATH];
    GetDataMapSideFile(L"TreesData.trd", treesFile, MAX_PATH);
    GetDataMapSideFile(L"LairsData.ldt", lairsFile, MAX_PATH);
    const bool treesFileExists = FileExists(treesFile);
    const bool lairsFileExists = FileExists(lairsFile);

    SetChunkMeshTags();
    for (uint32_t c = 0; c < Rows.ElementNum(); c++) {
        for (uint32_t e = 0; e < Rows[c]->ElementNum(); e++) {
            TerrainChunk* chunk = GetTerrainChunk({ (int32_t)e, (int32_t)c }, 22);
            ComputeChunkGround(chunk, !savedGame, treesFileExists, lairsFileExists);
            ComputeChunkNormals(chunk);
            if (QE_Mesh* mask = GetChunkMesh(MaskModel, (int32_t)(c * 8 + e))) {
                mask->MeshVertexBuffer.FinishVertexBuffer();
            }
        }
    }

    if (!savedGame) {
        if (lairsFileExists) {
            LogMessage(L"LoadLairsData");
            LoadLairsData();
        }
        if (treesFileExists) {
            LoadTreesData(treesFile);
        } else {
            // Not an error (a map may leave its trees to the data map), but a map that has
            // lost its tree file would otherwise change its forest without a word.
            LogMessage(L"Warning! CreateTerrain: no tree file <%s>, the trees are seeded from the data map", treesFile);
        }
        if (LoadForestPlantData(this)) {
            LogMessage(L"LoadForestPlantData");
        } else {
            SeedForestPlantsAroundTrees();
        }
    }

    JoinChunkSeams();
    FinishChunkMeshes();

    CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
    if (!savedGame && world && world->Levels.ElementNum() > 0 && TerrainServicesTable.LoadLevelBuildings) {
        TerrainServicesTable.LoadLevelBuildings();
    }

    for (uint32_t c = 0; c < Rows.ElementNum(); c++) {
        for (uint32_t e = 0; e < Rows[c]->ElementNum(); e++) {
            CreateTileFlagBuffer(GetTerrainChunk({ (int32_t)e, (int32_t)c }, 25));
        }
    }

    if (!savedGame) {
        CreateFoliageChunks();
        LoadAndBuildMapFoliage();
    }

    FillBlendTargets();
    if (!TerrainTexturesLoaded) {
        LoadTerrainTextures();
    }
}

void CMorvane_Terrain::LoadModels()
{
    TerrainModel = LoadTerrainModel(TerrainNames.Terrain, qeFloat3(0, 0, 0));
    MaskModel = LoadTerrainModel(TerrainNames.TerrainMask, qeFloat3(0, 0.05f, 0));
    if (TerrainNames.Water[0]) {
        WaterModel = LoadTerrainModel(TerrainNames.Water, qeFloat3(-64, -1, -64));
    }
}

TerrainChunk* CMorvane_Terrain::AddChunk(int32_t column, int32_t row, const qeFloat3& centre)
{
    while ((int32_t)Rows.ElementNum() <= row) {
        Rows.Add(new CContainer<TerrainChunk>(8, 8));
    }
    TerrainChunk* chunk = Rows[(uint32_t)row]->Add(new TerrainChunk);
    chunk->Column = column;
    chunk->Row = row;
    chunk->X0 = ceilf(centre.x - 64.0f);
    chunk->X1 = ceilf(centre.x + 64.0f);
    chunk->Z0 = ceilf(centre.z - 64.0f);
    chunk->Z1 = ceilf(centre.z + 64.0f);
    chunk->Centre = centre;
    chunk->GroundBox = AABB(centre, qeFloat3(66, 1, 66));
    chunk->ObjectBox = AABB(centre + qeFloat3(0, 9, 0), qeFloat3(66, 9, 66));
    return chunk;
}

// The chunk records from the terrain model's mesh instances (their positions are the
// chunk centres); the chunk id goes to the instance of both models.
void CMorvane_Terrain::BuildChunks()
{
    for (int32_t c = 0; c < RowCount; c++) {
        Rows.Add(new CContainer<TerrainChunk>(8, 8));
        for (int32_t e = 0; e < ChunksPerRow; e++) {
            const int32_t k = 8 * c + e;
            MeshInstance* ground = GetChunkMeshInstance(TerrainModel, k);
            MeshInstance* mask = GetChunkMeshInstance(MaskModel, k);
            if (ground) {
                ground->ShaderInt = e + 256 * c;
            }
            if (mask && ground) {
                mask->ShaderInt = ground->ShaderInt;
            }
            const qeFloat3 centre = ground ? qeFloat3(ground->State.WorldPosition[0], ground->State.WorldPosition[1],
                                                      ground->State.WorldPosition[2])
                                           : qeFloat3(-512.0f + 128.0f * e, 0.0f, 384.0f - 128.0f * c);
            if (!ground) {
                LogMessage(L"Error! CreateTerrain: the terrain model <%s> has no mesh %d", TerrainNames.Terrain, k);
            }
            AddChunk(e, c, centre);
        }
    }
}

void CMorvane_Terrain::SetChunkMeshTags()
{
    for (int32_t c = 0; c < RowCount; c++) {
        for (int32_t e = 0; e < ChunksPerRow; e++) {
            const uint16_t tag = (uint16_t)(e + 256 * c);
            if (QE_Mesh* mesh = GetChunkMesh(TerrainModel, 8 * c + e)) {
                mesh->TerrainChunkTag = tag;
            }
            if (QE_Mesh* mesh = GetChunkMesh(MaskModel, 8 * c + e)) {
                mesh->TerrainChunkTag = tag;
            }
        }
    }
}

/*
================
CMorvane_Terrain::ReadDataMap

"MapData.mpd": the header word (TERRAIN_DATA_MAP_HEADER, the one value every writer puts
there) and the 1,048,576 words. A file of another header is some other file, or one of
another layout: it is refused as a whole. A file that cannot be read whole leaves a flat map of bare ground at height 0 and an error line, so that a
damaged map never gives half a landscape nor one drowned below the water.
================
*/
bool CMorvane_Terrain::ReadDataMap(const wChar* path)
{
    QE_FileIO file;
    bool ok = file.OpenFile(path, L"rb") == 0;
    int32_t version = 0;
    if (ok) {
        const int64_t size = file.BytesLeft();
        if (size != 4 + (int64_t)TERRAIN_MAP_WORDS * 4) {
            LogMessage(L"Error! Data map <%s> holds %d bytes, not %d", path, (int)size, 4 + TERRAIN_MAP_WORDS * 4);
            ok = false;
        }
    }
    ok = ok && file.ReadInt32(&version);
    if (ok && version != TERRAIN_DATA_MAP_HEADER) {
        LogMessage(L"Error! Data map <%s> has the header %d, not %d", path, (int)version, (int)TERRAIN_DATA_MAP_HEADER);
        ok = false;
    }
    ok = ok && file.ReadInt32Array(DataMap, TERRAIN_MAP_WORDS);
    file.CloseFile();
    if (!ok) {
        LogMessage(L"Error! Data map <%s> cannot be read: the map is flat", path);
        for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
            DataMap[i] = TERRAIN_FLAT_GROUND_WORD;
        }
    }
    return ok;
}

int32_t CMorvane_Terrain::GetDataMapWordAtVertex(const TerrainChunk* chunk, int32_t i, int32_t j) const
{
    const int32_t jj = chunk->Column == 7 && j > 127 ? 127 : j;
    const int32_t ii = chunk->Row == 0 && i > 127 ? 127 : i;
    const int32_t column = 128 * chunk->Column + jj;
    const int32_t row = 128 * chunk->Row + 127 - ii;
    if (column < 0 || column >= TERRAIN_MAP_SIDE || row < 0 || row >= TERRAIN_MAP_SIDE) {
        return 0;                              // a chunk outside the 8 x 8 grid reads nothing
    }
    return DataMap[row * TERRAIN_MAP_SIDE + column];
}

int32_t* CMorvane_Terrain::GetDataMapWord(int32_t mapColumn, int32_t mapRow)
{
    return &DataMap[mapRow * TERRAIN_MAP_SIDE + mapColumn];
}

// The tile bits of a data-map word's ground: the second ground level, the fertility and
// whether the ground lies below or above the level.
static int32_t GroundTileFlags(int32_t word, float height)
{
    int32_t flags = 0;
    const int32_t levelA = (word >> 24) & 0xF;
    const int32_t levelB = (word >> 28) & 0xF;
    flags |= levelA >= 8 ? 0x2000 : levelA >= 4 ? 0x1000 : levelA != 0 ? 0x800 : 0;
    flags |= levelB >= 8 ? 0x400 : levelB >= 4 ? 0x200 : levelB != 0 ? 0x100 : 0;
    if (height < -0.0001f) {
        flags |= 0x40;
    }
    if (height > 0.0001f) {
        flags |= 0x80;
    }
    return flags;
}

/*
================
CMorvane_Terrain::ComputeChunkGround

Every vertex (i, j) of the chunk: its height into the terrain mesh and into the up to
four mask corners at that grid point; for a new game also the objects its word seeds
and its tile word.
================
*/
void CMorvane_Terrain::ComputeChunkGround(TerrainChunk* chunk, bool seedObjects, bool treesFileExists,
                                          bool lairsFileExists)
{
    if (!chunk) {
        return;
    }
    const int32_t k = chunk->Row * 8 + chunk->Column;
    VertexXYZNTUV* ground = GetChunkVertices(GetChunkMesh(TerrainModel, k), TERRAIN_CHUNK_VERTICES * TERRAIN_CHUNK_VERTICES);
    VertexXYZNTUV* mask = GetChunkVertices(GetChunkMesh(MaskModel, k), TERRAIN_MASK_VERTICES);
    const MeshInstance* instance = GetChunkMeshInstance(TerrainModel, k);
    const qeFloat3 origin = instance ? qeFloat3(instance->State.WorldPosition[0], instance->State.WorldPosition[1],
                                                instance->State.WorldPosition[2])
                                     : chunk->Centre;
    chunk->GroundTop = -FLT_MAX;
    for (auto& blocks : chunk->BlockTop) {
        for (float& top : blocks) {
            top = -FLT_MAX;
        }
    }
    for (int32_t i = 0; i <= 128; i++) {
        for (int32_t j = 0; j <= 128; j++) {
            const int32_t word = GetDataMapWordAtVertex(chunk, i, j);
            const float height = TerrainHeightOfWord(word);
            chunk->GroundTop = (std::max)(chunk->GroundTop, origin.y + height);
            // A grid point on a block's edge belongs to the blocks on both sides.
            for (int32_t bi = (i > 0 ? (i - 1) / 16 : 0); bi <= (std::min)(i / 16, 7); bi++) {
                for (int32_t bj = (j > 0 ? (j - 1) / 16 : 0); bj <= (std::min)(j / 16, 7); bj++) {
                    chunk->BlockTop[bi][bj] = (std::max)(chunk->BlockTop[bi][bj], origin.y + height);
                }
            }
            qeFloat3 local(chunk->X0 + j - origin.x, height, chunk->Z0 + i - origin.z);
            if (ground) {
                VertexXYZNTUV& v = ground[i * 129 + j];
                v.Position[1] = height;
                local = qeFloat3(v.Position[0], v.Position[1], v.Position[2]);
            }
            if (mask) {
                if (i > 0 && j > 0) mask[(i - 1) * 512 + 256 + 2 * (j - 1) + 1].Position[1] = height;
                if (i > 0 && j < 128) mask[(i - 1) * 512 + 256 + 2 * j].Position[1] = height;
                if (i < 128 && j > 0) mask[i * 512 + 2 * (j - 1) + 1].Position[1] = height;
                if (i < 128 && j < 128) mask[i * 512 + 2 * j].Position[1] = height;
            }
            if (!seedObjects) {
                continue;
            }
            const qeFloat3 p = origin + local;
            if (word & 0x00FF0000) {
                SeedChunkObjects(chunk, word, p, i, j, treesFileExists, lairsFileExists);
            }
            chunk->TileFlags[i][j] = GroundTileFlags(word, height);
            if (!lairsFileExists && (word & 0x00E00000)) {
                for (int32_t kind = 0; kind < 3; kind++) {
                    if (!(word & (1 << (21 + kind)))) {
                        continue;
                    }
                    if (GetTileFlagsAtGridPoint((int32_t)p.x, (int32_t)p.z) & 0xC0) {
                        continue;
                    }
                    CMVOrvaneLair* lair = CreateLair(kind, p, qeFloat3(0, 0, 0), chunk, true);
                    CMVOrvaneWildAnimal* animal = CreateWildAnimal(kind, p, qeFloat3(0, 0, 0), 0);
                    BindWildAnimalToLair(animal, lair);
                }
            }
        }
    }
}

static float RandomTurn()
{
    return 6.2f * (float)(rand() % 1000) / 1000.0f;
}

// The trees and stones a word seeds (the lairs follow the tile word).
void CMorvane_Terrain::SeedChunkObjects(TerrainChunk* chunk, int32_t word, const qeFloat3& p, int32_t i, int32_t j,
                                        bool treesFileExists, bool)
{
    if (!treesFileExists && (word & 0x001C0000) && i < 127 && j < 127 && rand() % 101 < 80) {
        int32_t age;
        const int32_t r = rand() % 101;
        if (r < 4) {
            age = 96 + rand() % 13;
        } else if (r < 12) {
            age = 1 + rand() % 24;
        } else if (r < 50) {
            age = 36 + rand() % 25;
        } else {
            age = 60 + rand() % 25;
        }
        // Level tree lists: 0 deciduous, 1 conifer, 2 palm.
        const int32_t group = (word & (1 << 18)) ? 1 : (word & (1 << 19)) ? 0 : 2;
        int32_t sort = 0;
        const int32_t q = rand() % 101;
        CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
        if (world && world->Levels.ElementNum() > 0) {
            const CContainer<LevelTreeSort>& list = world->Levels[0]->TreeSorts[group];
            for (uint32_t n = 0; n < list.ElementNum(); n++) {
                if (list[n]->Chance >= q) {
                    sort = list[n]->SortRow;
                    break;
                }
            }
        }
        const int32_t maximumAge = rand() % 101 < 20 ? 156 + rand() % 25 : 240 + rand() % 61;
        const qeFloat3 rotation(0, RandomTurn(), 0);
        CreateCityTree(sort, p + qeFloat3(0.5f, 0, 0.5f), rotation, age, chunk, true, false, maximumAge);
    }
    if (word & 0x00030000) {
        const int32_t kind = (word & (1 << 16)) ? 0 : 1;
        const qeFloat3 rotation(0, RandomTurn(), 0);
        CreateCityStone(kind, p + qeFloat3(-0.5f, 0, -0.5f), rotation);
    }
}

// The world position of vertex (i, j) of a chunk, where i and j may step one vertex over
// the chunk's edge into its neighbour (i below 0 is the next row, i above 128 the row
// before, j below 0 the column before, j above 128 the next column). Null when that
// neighbour or its mesh does not exist.
static bool TerrainVertexWorld(const CMorvane_Terrain* terrain, int32_t column, int32_t row, int32_t i, int32_t j,
                               qeFloat3* position)
{
    if (i < 0) {
        row++;
        i += 128;
    } else if (i > 128) {
        row--;
        i -= 128;
    }
    if (j < 0) {
        column--;
        j += 128;
    } else if (j > 128) {
        column++;
        j -= 128;
    }
    if (column < 0 || column >= terrain->ChunksPerRow || row < 0 || row >= terrain->RowCount) {
        return false;
    }
    const int32_t k = 8 * row + column;
    QE_Mesh* mesh = GetChunkMesh(terrain->TerrainModel, k);
    const MeshInstance* instance = GetChunkMeshInstance(terrain->TerrainModel, k);
    CVertexListXYZNTUV* list = mesh ? GetVertexListXYZNTUV(mesh->MeshVertexBuffer.ListIndex) : nullptr;
    if (!instance || !list || list->Vertices.Size != TERRAIN_CHUNK_VERTICES * TERRAIN_CHUNK_VERTICES) {
        return false;
    }
    const float* v = list->Vertices.Data[i * 129 + j].Position;
    *position = qeFloat3(instance->State.WorldPosition[0] + v[0], instance->State.WorldPosition[1] + v[1],
                         instance->State.WorldPosition[2] + v[2]);
    return true;
}

// The normal at a vertex from its six neighbours, as three triangle normals blended a
// quarter, a quarter and a half; false when a neighbour is missing.
static bool VertexNormal(const CMorvane_Terrain* terrain, int32_t column, int32_t row, int32_t i, int32_t j,
                         qeFloat3* normal, qeFloat3* tangent)
{
    qeFloat3 p, a, b, c, d, e, f;
    if (!TerrainVertexWorld(terrain, column, row, i, j, &p) ||
        !TerrainVertexWorld(terrain, column, row, i - 1, j, &a) ||
        !TerrainVertexWorld(terrain, column, row, i - 1, j + 1, &b) ||
        !TerrainVertexWorld(terrain, column, row, i, j + 1, &c) ||
        !TerrainVertexWorld(terrain, column, row, i + 1, j, &d) ||
        !TerrainVertexWorld(terrain, column, row, i + 1, j - 1, &e) ||
        !TerrainVertexWorld(terrain, column, row, i, j - 1, &f)) {
        return false;
    }
    const qeFloat3 na = NormalizeFloat3(CrossFloat3(a - p, b - p)) * -1.0f;
    const qeFloat3 nb = NormalizeFloat3(CrossFloat3(c - p, d - p)) * -1.0f;
    const qeFloat3 nc = NormalizeFloat3(CrossFloat3(e - p, f - p)) * -1.0f;
    *normal = NormalizeFloat3(LerpFloat3(LerpFloat3(na, nb, 0.5f), nc, 0.5f));
    if (tangent) {
        *tangent = NormalizeFloat3(c - p);
    }
    return true;
}

static void PutNormal(VertexXYZNTUV& v, const qeFloat3& normal)
{
    v.Normal[0] = normal.x;
    v.Normal[1] = normal.y;
    v.Normal[2] = normal.z;
}

void CMorvane_Terrain::ComputeChunkNormals(TerrainChunk* chunk)
{
    if (!chunk) {
        return;
    }
    VertexXYZNTUV* ground = GetChunkVertices(GetChunkMesh(TerrainModel, chunk->Row * 8 + chunk->Column),
                                             TERRAIN_CHUNK_VERTICES * TERRAIN_CHUNK_VERTICES);
    if (!ground) {
        return;
    }
    for (int32_t i = 1; i <= 127; i++) {
        for (int32_t j = 1; j <= 127; j++) {
            qeFloat3 normal, tangent;
            if (VertexNormal(this, chunk->Column, chunk->Row, i, j, &normal, &tangent)) {
                VertexXYZNTUV& v = ground[i * 129 + j];
                PutNormal(v, normal);
                v.Tangent[0] = tangent.x;
                v.Tangent[1] = tangent.y;
                v.Tangent[2] = tangent.z;
            }
        }
    }
}

/*
================
CMorvane_Terrain::JoinChunkSeams

A seam vertex belongs to two chunk meshes; both get one normal, computed over the
neighbours on both sides, so that the light shows no line between chunks. Seams along a
row first, then between rows.
================
*/
void CMorvane_Terrain::JoinChunkSeams()
{
    const int32_t count = TERRAIN_CHUNK_VERTICES * TERRAIN_CHUNK_VERTICES;
    for (int32_t c = 0; c < RowCount; c++) {
        for (int32_t e = 0; e + 1 < ChunksPerRow; e++) {
            VertexXYZNTUV* left = GetChunkVertices(GetChunkMesh(TerrainModel, 8 * c + e), count);
            VertexXYZNTUV* right = GetChunkVertices(GetChunkMesh(TerrainModel, 8 * c + e + 1), count);
            for (int32_t i = 1; left && right && i <= 127; i++) {
                qeFloat3 normal;
                if (VertexNormal(this, e + 1, c, i, 0, &normal, nullptr)) {
                    PutNormal(left[i * 129 + 128], normal);
                    PutNormal(right[i * 129], normal);
                }
            }
        }
    }
    for (int32_t c = 0; c + 1 < RowCount; c++) {
        for (int32_t e = 0; e < ChunksPerRow; e++) {
            VertexXYZNTUV* upper = GetChunkVertices(GetChunkMesh(TerrainModel, 8 * c + e), count);
            VertexXYZNTUV* lower = GetChunkVertices(GetChunkMesh(TerrainModel, 8 * (c + 1) + e), count);
            for (int32_t j = 1; upper && lower && j <= 127; j++) {
                qeFloat3 normal;
                if (VertexNormal(this, e, c, 0, j, &normal, nullptr)) {
                    PutNormal(upper[j], normal);
                    PutNormal(lower[128 * 129 + j], normal);
                }
            }
        }
    }
}

void CMorvane_Terrain::FinishChunkMeshes()
{
    for (int32_t c = 0; c < RowCount; c++) {
        for (int32_t e = 0; e < ChunksPerRow; e++) {
            GetTerrainChunk({ e, c }, 24);
            if (QE_Mesh* mesh = GetChunkMesh(TerrainModel, 8 * c + e)) {
                mesh->MeshVertexBuffer.FinishVertexBuffer();
                mesh->ComputeBounds();   // of the heights written: the shadow pass leaves out the chunks outside its box
            }
        }
    }
}

// Around half of the trees of every chunk, a forest plant may grow a few units away.
void CMorvane_Terrain::SeedForestPlantsAroundTrees()
{
    for (int32_t c = 0; c < RowCount; c++) {
        for (int32_t e = 0; e < ChunksPerRow; e++) {
            TerrainChunk* chunk = GetTerrainChunk({ e, c }, 143);
            if (!chunk) {
                continue;
            }
            for (uint32_t t = 0; t < chunk->Trees.ElementNum(); t++) {
                if (rand() % 101 >= 50) {
                    continue;
                }
                float dz = (float)(1 + rand() % 3);
                float dx = (float)(1 + rand() % 3);
                if (rand() % 101 < 50) {
                    dz = -dz;
                }
                if (rand() % 101 < 50) {
                    dx = -dx;
                }
                qeFloat3 p = QEActor::GetPosition(chunk->Trees[t]) + qeFloat3(dx, 0, dz);
                p.x = floorf(p.x) + 0.5f;
                p.z = floorf(p.z) + 0.5f;
                if (rand() % 101 < 40) {
                    SpawnSeasonalForestPlant(p, qeFloat3(0, RandomTurn(), 0), chunk, true);
                }
            }
        }
    }
}

/*
================
CMorvane_Terrain::FillBlendTargets

The level's two lookup textures are drawn over the whole of the blend targets that the
terrain's material made; the terrain shading and the paint brush then work on the
targets.
================
*/
void CMorvane_Terrain::FillBlendTargets()
{
    const wChar* names[2] = { L"Blend_0", L"Blend_1" };
    const wChar* textures[2] = { TerrainNames.LookupTexture0, TerrainNames.LookupTexture1 };
    RenderTargetTexture* targets[2] = {};
    for (int t = 0; t < 2; t++) {
        targets[t] = GetRenderTargetTextureStKN(names[t]);
        if (!targets[t]) {
            continue;
        }
        if (!targets[t]->ShaderResourceView || !targets[t]->RenderTargetView) {
            LogMessage(L"Error! GetRenderTargetTextureStKN <%s>", names[t]);
            continue;
        }
        const int32_t id = textures[t][0] ? LoadTexture(textures[t], 0, 0) : -1;
        if (id < 0) {
            continue;
        }
        const TargetRect whole = { 0, 1024, 0, 1024 };
        const float colour[4] = { 1, 1, 1, 1 };
        DrawIntoRenderTargetTexture(targets[t], 0, -1, id, whole, whole, 512, 512, 0, colour);
        ReleaseTexture(id);
    }
    if (targets[1]) {
        InitRenderTargetPair(GetTerrainPaintTargets(), targets[0], targets[1]);
    }
}

void CMorvane_Terrain::LoadTerrainTextures()
{
    const int32_t table = QEngine ? QEngine->TerrainTextureTable : TERRAIN_TEXTURE_TABLE;
    const int32_t rows = GetBaseRowCount(table);
    TerrainTextureCount = 0;
    for (int32_t row = 0; row < rows && TerrainTextureCount < TERRAIN_TEXTURE_LIMIT; row++) {
        TerrainTextureIds[TerrainTextureCount++] = LoadTexture(QueryFieldString(table, row, 2), 0, 0);
    }
    TerrainTexturesLoaded = 1;
}

// Look-ups ---------------------------------------------------------------------------------

TerrainChunk* CMorvane_Terrain::GetTerrainChunk(TerrainChunkIndex index, int32_t code) const
{
    if (index.Column < 0 || index.Row < 0) {
        LogMessage(L"Error! GetTerrainChunk %d %d Err:%d", index.Column, index.Row, code);
        return nullptr;
    }
    if ((uint32_t)index.Row >= Rows.ElementNum()) {
        LogMessage(L"Error! GetTerrainChunk TerrainChunkArray %d %d Err:%d", index.Column, index.Row, code);
        return nullptr;
    }
    const CContainer<TerrainChunk>* row = Rows[(uint32_t)index.Row];
    if ((uint32_t)index.Column >= row->ElementNum()) {
        LogMessage(L"Error! GetTerrainChunk TerrainChunk %d %d Err:%d", index.Column, index.Row, code);
        return nullptr;
    }
    return (*row)[(uint32_t)index.Column];
}

TerrainChunkIndex CMorvane_Terrain::GetChunkAtPosition(const qeFloat3& p) const
{
    TerrainChunkIndex nearest;
    float best = 100000.0f;
    for (uint32_t c = 0; c < Rows.ElementNum(); c++) {
        const CContainer<TerrainChunk>& row = *Rows[c];
        for (uint32_t e = 0; e < row.ElementNum(); e++) {
            const TerrainChunk* chunk = row[e];
            if (chunk->X0 <= p.x && p.x <= chunk->X1 && chunk->Z0 <= p.z && p.z <= chunk->Z1) {
                return { (int32_t)e, (int32_t)c };
            }
        }
    }
    for (uint32_t c = 0; c < Rows.ElementNum(); c++) {
        const CContainer<TerrainChunk>& row = *Rows[c];
        for (uint32_t e = 0; e < row.ElementNum(); e++) {
            const TerrainChunk* chunk = row[e];
            const float d = DistanceFloat3(p, qeFloat3(chunk->X1, 0, chunk->Z1));
            if (d < best) {
                best = d;
                nearest = { (int32_t)e, (int32_t)c };
            }
        }
    }
    return nearest;
}

// The chunk whose tile words hold a grid point: (int)x0 < x <= (int)x1 and likewise for z,
// so that a point on a seam belongs to the chunk of smaller coordinates.
static TerrainChunk* ChunkOfGridPoint(const CMorvane_Terrain* terrain, int32_t x, int32_t z)
{
    for (uint32_t c = 0; c < terrain->Rows.ElementNum(); c++) {
        const CContainer<TerrainChunk>& row = *terrain->Rows[c];
        for (uint32_t e = 0; e < row.ElementNum(); e++) {
            TerrainChunk* chunk = row[e];
            if ((int32_t)chunk->X0 < x && x <= (int32_t)chunk->X1 && (int32_t)chunk->Z0 < z && z <= (int32_t)chunk->Z1) {
                return chunk;
            }
        }
    }
    return nullptr;
}

int32_t CMorvane_Terrain::GetTileFlagsAtGridPoint(int32_t x, int32_t z) const
{
    const TerrainChunk* chunk = ChunkOfGridPoint(this, x, z);
    return chunk ? chunk->TileFlags[z - (int32_t)chunk->Z0][x - (int32_t)chunk->X0] : 0;
}

int32_t* CMorvane_Terrain::GetTileFlagsPointer(int32_t x, int32_t z)
{
    TerrainChunk* chunk = ChunkOfGridPoint(this, x, z);
    return chunk ? &chunk->TileFlags[z - (int32_t)chunk->Z0][x - (int32_t)chunk->X0] : nullptr;
}

/*
================
CMorvane_Terrain::GetTerrainHeight

A vertical segment from 500 down to -500 through the point, carried into the space of
the chunk's mesh and tested against its triangles. Only crossings at or above the mesh's
y 0 count, so ground below the level answers 0, as does a point with no chunk or no hit.
================
*/
float CMorvane_Terrain::GetTerrainHeight(float x, float z) const
{
    const TerrainChunkIndex index = GetChunkAtPosition(qeFloat3(x, 0, z));
    if (index.Column < 0 || index.Row < 0 || !GetTerrainChunk(index, 3)) {
        return 0.0f;
    }
    const int32_t k = index.Column + 8 * index.Row;
    QE_Mesh* mesh = GetChunkMesh(TerrainModel, k);
    MeshInstance* instance = GetChunkMeshInstance(TerrainModel, k);
    if (!mesh || !instance) {
        return 0.0f;
    }
    qeMatrix inverse;
    InvertMatrix(inverse, instance->World);
    const qeFloat3 a = TransformFloat3(qeFloat3(x, 500.0f, z), inverse);
    const qeFloat3 b = TransformFloat3(qeFloat3(x, -500.0f, z), inverse);
    qeFloat3 hit;
    if (!GetIntersectPoint_ThoroughFast(&mesh->MeshVertexBuffer, a, b, &hit)) {
        return 0.0f;
    }
    return TransformFloat3(hit, instance->World).y;
}

/*
================
CMorvane_Terrain::GetGroundTop

The highest of the chunks' grid heights, and at least 0 (the answer off the chunks), with
a hair for the rounding of a crossing: the ground between grid points is the triangles'
blend of theirs, so no height query answers above it.
================
*/
float CMorvane_Terrain::GetGroundTop() const
{
    float top = 0.0f;
    for (uint32_t c = 0; c < Rows.ElementNum(); c++) {
        const CContainer<TerrainChunk>& row = *Rows[c];
        for (uint32_t e = 0; e < row.ElementNum(); e++) {
            top = (std::max)(top, row[e]->GroundTop);
        }
    }
    return top + 0.01f + 1e-5f * std::fabs(top);
}

/*
================
CMorvane_Terrain::GetGroundTopNear

The top the height query can answer at (x, z): the highest grid height of the blocks of
16 x 16 cells whose ground lies within a unit of the point (the query's cell is among
them), and at least 0;
off every chunk's ground by more than that, 0, the query's answer there. The chunk is found
from the point by the grid's layout and its bounds checked; a point they do not hold gets
the whole ground's top.
================
*/
float CMorvane_Terrain::GetGroundTopNear(float x, float z) const
{
    const float reach = 1.0f;
    float top = 0.0f;
    bool anyChunk = false;
    int32_t columns[2] = { (int32_t)floorf((x - reach + 576.0f) / 128.0f), (int32_t)floorf((x + reach + 576.0f) / 128.0f) };
    int32_t rows[2] = { (int32_t)floorf((448.0f - z - reach) / 128.0f), (int32_t)floorf((448.0f - z + reach) / 128.0f) };
    for (int32_t r = rows[0]; r <= rows[1]; r++) {
        if (r < 0 || (uint32_t)r >= Rows.ElementNum()) {
            continue;
        }
        const CContainer<TerrainChunk>& row = *Rows[(uint32_t)r];
        for (int32_t c = columns[0]; c <= columns[1]; c++) {
            if (c < 0 || (uint32_t)c >= row.ElementNum()) {
                continue;
            }
            const TerrainChunk* chunk = row[(uint32_t)c];
            if (!(chunk->X0 - reach <= x && x <= chunk->X1 + reach && chunk->Z0 - reach <= z && z <= chunk->Z1 + reach)) {
                return GetGroundTop();         // not the grid's layout
            }
            // The blocks of 16 cells within reach of the point.
            const int32_t j0 = std::clamp((int32_t)floorf((x - reach - chunk->X0) / 16.0f), 0, 7);
            const int32_t j1 = std::clamp((int32_t)floorf((x + reach - chunk->X0) / 16.0f), 0, 7);
            const int32_t i0 = std::clamp((int32_t)floorf((z - reach - chunk->Z0) / 16.0f), 0, 7);
            const int32_t i1 = std::clamp((int32_t)floorf((z + reach - chunk->Z0) / 16.0f), 0, 7);
            for (int32_t i = i0; i <= i1; i++) {
                for (int32_t j = j0; j <= j1; j++) {
                    top = (std::max)(top, chunk->BlockTop[i][j]);
                }
            }
            anyChunk = true;
        }
    }
    if (!anyChunk && x > -576.0f - 2.0f * reach && x < 448.0f + 2.0f * reach && z > -576.0f - 2.0f * reach &&
        z < 448.0f + 2.0f * reach) {
        return GetGroundTop();                 // inside the map's rectangle without its chunk
    }
    return top + 0.01f + 1e-5f * std::fabs(top);
}

// Per frame --------------------------------------------------------------------------------

/*
================
CMorvane_Terrain::UpdateTerrain

Each chunk is tested against the camera frustum: a sphere of radius 190 first, the ground
box only when the sphere is in. The answer goes to both models' instances of the chunk
(the mask's only while the mask model is shown: a hidden mask stays hidden) and, widened
by the object box, to the chunk's own visible byte for its objects.
================
*/
void CMorvane_Terrain::UpdateTerrain()
{
    const float dt = QEngine ? QEngine->FrameDelta : 0.0f;
    if (TerrainModel && MaskModel) {
        const Frustum* frustum = AssemblyFrame.CameraFrustum;
        QE_Assembly* highlight = TerrainServicesTable.BuildingHighlight ? TerrainServicesTable.BuildingHighlight() : nullptr;
        for (int32_t c = 0; c < RowCount; c++) {
            for (int32_t e = 0; e < ChunksPerRow; e++) {
                TerrainChunk* chunk = GetTerrainChunk({ e, c }, 23);
                MeshInstance* ground = GetChunkMeshInstance(TerrainModel, 8 * c + e);
                MeshInstance* mask = GetChunkMeshInstance(MaskModel, 8 * c + e);
                if (!chunk || !ground) {
                    continue;
                }
                const qeFloat3 centre(ground->World.m[3][0], ground->World.m[3][1], ground->World.m[3][2]);
                bool visible = true;
                if (frustum) {
                    visible = IsSphereInFrustum(*frustum, centre, 190.0f) &&
                              IsBoxInFrustum(*frustum, qeFloat3(0, 0, 0), chunk->GroundBox);
                }
                ground->State.Visible = visible ? 1 : 0;
                if (mask) {
                    mask->State.Visible = visible && MaskModel->Shown ? 1 : 0;
                    if (highlight) {
                        mask->State.ShaderVectors[0][0] = highlight->Position.x;
                        mask->State.ShaderVectors[0][1] = highlight->Position.y;
                        mask->State.ShaderVectors[0][2] = highlight->Position.z;
                        mask->State.ShaderVectors[0][3] = highlight->Angles.y;
                    }
                }
                chunk->Visible = visible || !frustum || IsBoxInFrustum(*frustum, qeFloat3(0, 0, 0), chunk->ObjectBox);
            }
        }
        TerrainModel->EyePosition = EyePositionGlobal;
        MaskModel->EyePosition = EyePositionGlobal;
        QE_Assembly::UpdateAssembly(TerrainModel, dt, true, nullptr);
        QE_Assembly::UpdateAssembly(MaskModel, dt, true, nullptr);
    }
    if (WaterModel) {
        WaterModel->EyePosition = EyePositionGlobal;
        QE_Assembly::UpdateAssembly(WaterModel, dt, true, nullptr);
    }
}

// Release ----------------------------------------------------------------------------------

void CMorvane_Terrain::ReleaseChunks()
{
    for (uint32_t c = 0; c < Rows.ElementNum(); c++) {
        for (uint32_t e = 0; e < Rows[c]->ElementNum(); e++) {
            (*Rows[c])[e]->EmptyObjectLists();
        }
    }
    for (uint32_t c = 0; c < Rows.ElementNum(); c++) {
        Rows[c]->DeleteAllPointers();
    }
    Rows.DeleteAllPointers();
    ChunksPerRow = 0;                          // no grid until the next build
    RowCount = 0;
}

void CMorvane_Terrain::ReleaseTerrain()
{
    // The blend targets go with the game; the paint brush must not draw into them after.
    *GetTerrainPaintTargets() = TerrainPaintTargets();
    ReleaseTerrainModel(TerrainModel);
    ReleaseTerrainModel(MaskModel);
    ReleaseTerrainModel(WaterModel);
    ReleaseChunks();
}

// GPU copies of the tile words ---------------------------------------------------------------

bool CMorvane_Terrain::CreateTileFlagBuffer(TerrainChunk* chunk)
{
    if (!chunk) {
        return false;
    }
    RenderDevice* device = GetRenderDevice();
    RENDER_LOCK();
    chunk->ReleaseTileFlagBuffer();
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = (UINT)(TERRAIN_TILE_WORDS * sizeof(int32_t));
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
    desc.MiscFlags = D3D11_RESOURCE_MISC_BUFFER_STRUCTURED;
    desc.StructureByteStride = sizeof(int32_t);
    D3D11_SUBRESOURCE_DATA initial = {};
    initial.pSysMem = chunk->TileFlags;
    if (!device || !device->Device || FAILED(device->Device->CreateBuffer(&desc, &initial, &chunk->TileFlagBuffer))) {
        chunk->TileFlagBuffer = nullptr;
        RENDER_UNLOCK();
        LogMessage(L"Error! 620");
        return false;
    }
    D3D11_SHADER_RESOURCE_VIEW_DESC view = {};
    view.Format = DXGI_FORMAT_UNKNOWN;
    view.ViewDimension = D3D11_SRV_DIMENSION_BUFFEREX;
    view.BufferEx.FirstElement = 0;
    view.BufferEx.NumElements = TERRAIN_TILE_WORDS;
    if (FAILED(device->Device->CreateShaderResourceView(chunk->TileFlagBuffer, &view, &chunk->TileFlagView))) {
        chunk->TileFlagView = nullptr;
        RENDER_UNLOCK();
        LogMessage(L"Error! 621");
        return false;
    }
    RENDER_UNLOCK();
    // The ground's pixels read the words as a texture: what lies on a cell (a road) is seen.
    CreateWordGridTexture(TERRAIN_TILE_SIDE, &chunk->TileFlags[0][0], &chunk->TileFlagTexture,
                          &chunk->TileFlagTextureView);
    return true;
}

void CMorvane_Terrain::UploadTileFlags(TerrainChunk* chunk)
{
    if (!chunk || !chunk->TileFlagBuffer) {
        return;
    }
    if (TileFlagUploadHolds > 0) {
        chunk->TileFlagsHeld = 1;
        return;
    }
    chunk->TileFlagsHeld = 0;
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context) {
        return;
    }
    RENDER_LOCK();
    device->Context->UpdateSubresource(chunk->TileFlagBuffer, 0, nullptr, chunk->TileFlags, 0, 0);
    RENDER_UNLOCK();
    UploadWordGridTexture(chunk->TileFlagTexture, TERRAIN_TILE_SIDE, &chunk->TileFlags[0][0]);
}

void CMorvane_Terrain::HoldTileFlagUploads()
{
    TileFlagUploadHolds++;
}

void CMorvane_Terrain::ReleaseTileFlagUploads()
{
    if (TileFlagUploadHolds <= 0 || --TileFlagUploadHolds > 0) {
        return;
    }
    for (uint32_t r = 0; r < Rows.ElementNum(); r++) {
        for (uint32_t c = 0; c < Rows[r]->ElementNum(); c++) {
            TerrainChunk* chunk = (*Rows[r])[c];
            if (chunk && chunk->TileFlagsHeld) {
                UploadTileFlags(chunk);
            }
        }
    }
}

// Side-file paths ----------------------------------------------------------------------------

void GetDataMapFolder(wChar* folder, int32_t size)
{
    GetFolderOfPath(TerrainNames.DataMap, folder, size);
}

void GetDataMapSideFile(const wChar* name, wChar* path, int32_t size)
{
    wChar folder[MAX_PATH];
    GetDataMapFolder(folder, MAX_PATH);
    FormatString(path, size, L"%s\\%s", folder, name);
}
