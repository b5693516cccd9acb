#pragma once
// The terrain of a map: one square of 1024 x 1024 world units (x and z from -576 to
// 448, y up) held by the one CMorvane_Terrain of the program. Its ground comes from the
// level's data map, one 32-bit word per grid point:
//
//   bits  0-15  height code h; the height is (h / 28.736841 - 38) x 0.25 (h 1092 is about 0)
//   bit  16/17  a stone of kind 0 / kind 1 (17 only when 16 is clear)
//   bit  18-20  a tree of the level's conifer / deciduous / palm list (the first set bit wins)
//   bit  21-23  a lair of kind 0, 1, 2 with its wild animal (each bit on its own)
//   bits 24-27  second ground level: 0 none, 1-3 low, 4-7 middle, 8-15 high (tile 0x800/0x1000/0x2000)
//   bits 28-31  fertility, by the same steps (tile 0x100/0x200/0x400)
//
// Map column = x + 576 and map row = 447 - z; word index = map row x 1024 + map column.
//
// The terrain is cut into 8 x 8 chunks of 128 x 128 unit cells. Chunk columns run along
// +x, chunk rows along -z (row 0 holds the largest z). A chunk ties together mesh
// k = row x 8 + column of the level's terrain model (129 x 129 shared vertices, vertex
// (i, j) at world (x0 + j, z0 + i)) and of its mask model (128 x 128 cells of four
// vertices each), a 130 x 130 array of tile words (TerrainTiles.cpp) with its GPU copy,
// the lists of the nature objects standing on it and two boxes for culling.
//
// Everything here runs on the main thread; the path threads read tile words without a
// lock. GPU buffers are made and filled under the render lock.

#include "QE_Types.h"

// The word of level, bare ground at height about 0: what a map whose data map cannot be
// read is made of (a word of 0 would lie 9.5 units below the water, where nothing stands).
constexpr int32_t TERRAIN_FLAT_GROUND_WORD = 1092;
#include "QE_Container.h"
#include "QE_Math.h"
#include "Morvane_RecordLists.h"

#include <d3d11.h>
#include <cstdint>

class QE_Assembly;
class QE_FileIO;
class CMVOrvaneTree;
class CMVOrvaneStone;
class CMVOrvaneLair;
class CMVOrvaneForestPlant;

const int32_t TERRAIN_CHUNKS_PER_SIDE  = 8;
const int32_t TERRAIN_CHUNK_CELLS      = 128;          // unit cells along a chunk side
const int32_t TERRAIN_CHUNK_VERTICES   = 129;          // vertices along a chunk side of the terrain model
const int32_t TERRAIN_MASK_VERTICES    = 65536;        // four per cell
const int32_t TERRAIN_TILE_SIDE        = 130;          // tile words along a chunk side, borders included
const int32_t TERRAIN_TILE_WORDS       = TERRAIN_TILE_SIDE * TERRAIN_TILE_SIDE;   // 16,900
const int32_t TERRAIN_MAP_SIDE         = 1024;
const int32_t TERRAIN_MAP_WORDS        = TERRAIN_MAP_SIDE * TERRAIN_MAP_SIDE;     // 1,048,576
const int32_t TERRAIN_DATA_MAP_HEADER  = 1;        // the first word of "MapData.mpd": written by every writer, checked by the reader
const int32_t TERRAIN_MAP_MIN          = -576;         // smallest x and z of the map
const int32_t TERRAIN_MAP_MAX          = 448;          // largest x and z of the map
const int32_t TERRAIN_TEXTURE_TABLE    = 26;           // base table of the terrain textures (column 2 the file)
const int32_t TERRAIN_TEXTURE_LIMIT    = 32;           // texture ids kept at most
const float   TERRAIN_HEIGHT_DIVISOR   = 28.736841f;

// The ground height of a data-map word.
inline float TerrainHeightOfWord(int32_t word)
{
    return ((float)(word & 0xFFFF) / TERRAIN_HEIGHT_DIVISOR - 38.0f) * 0.25f;
}

// A chunk's place in the grid: (column, row), -1 for none.
struct TerrainChunkIndex {
    int32_t Column = -1;
    int32_t Row = -1;
};

class TerrainChunk {
public:
    TerrainChunk();
    ~TerrainChunk();                           // releases the GPU copy; the objects of the lists stay
    TerrainChunk(const TerrainChunk&) = delete;
    TerrainChunk& operator=(const TerrainChunk&) = delete;

    int32_t  Column = 0;                       // within its row, 0-7
    int32_t  Row = 0;                          // 0-7
    float    X0 = 0, Z0 = 0, X1 = 0, Z1 = 0;   // ceil(centre -/+ 64)
    qeFloat3 Centre;                           // the chunk's mesh instance position in the terrain model
    uint8_t  Visible = 0;                      // its objects are drawn this frame (UpdateTerrain)
    int32_t  TileFlags[TERRAIN_TILE_SIDE][TERRAIN_TILE_SIDE];   // [local z + 1][local x + 1]
    ID3D11Buffer*             TileFlagBuffer = nullptr;   // structured, 16,900 words of 4 bytes
    uint8_t                   TileFlagsHeld = 0;  // changed while uploads were held: uploaded at the release
    ID3D11ShaderResourceView* TileFlagView = nullptr;     // over the whole buffer
    ID3D11Texture2D*          TileFlagTexture = nullptr;  // the same words for the pixel shaders (R32_SINT)
    ID3D11ShaderResourceView* TileFlagTextureView = nullptr;
    CRefContainer<CMVOrvaneTree>        Trees;
    CRefContainer<CMVOrvaneTree>        EdgeTrees;        // within 10 units of an edge
    CRefContainer<CMVOrvaneForestPlant> ForestPlants;
    CRefContainer<CMVOrvaneStone>       Stones;
    CRefContainer<CMVOrvaneLair>        Lairs;
    AABB     GroundBox;                        // centre, half size (66, 1, 66)
    float    GroundTop = 0.0f;                 // the highest world height its grid points were given
    float    BlockTop[8][8] = {};              // the same per block of 16 x 16 cells, [z][x] from (X0, Z0)
    AABB     ObjectBox;                        // centre + (0, 9, 0), half size (66, 9, 66)

    void ReleaseTileFlagBuffer();
    void EmptyObjectLists();                   // trees, edge trees, stones, lairs, forest plants
};

// What the terrain needs of the game (installed at the game's core initialisation).
struct TerrainServices {
    // The game-flow flag of a saved game being loaded: the terrain builds only the ground.
    bool (*LoadingSavedGame)() = nullptr;
    // The HUD's building highlight (flag and model) that the mask shading follows.
    QE_Assembly* (*BuildingHighlight)() = nullptr;
    // A new game's pre-placed buildings of the first level.
    void (*LoadLevelBuildings)() = nullptr;
};
extern TerrainServices TerrainServicesTable;

class CMorvane_Terrain {
public:
    CMorvane_Terrain();
    ~CMorvane_Terrain();
    CMorvane_Terrain(const CMorvane_Terrain&) = delete;
    CMorvane_Terrain& operator=(const CMorvane_Terrain&) = delete;

    int32_t*     DataMap;                      // TERRAIN_MAP_WORDS words, edited in place by the map editor
    CContainer<CContainer<TerrainChunk>> Rows; // the chunk rows, each a row of chunks in column order
    QE_Assembly* WaterModel = nullptr;         // "Water:", none when the level names none
    QE_Assembly* TerrainModel = nullptr;       // "Terrain:", 64 meshes, one per chunk
    QE_Assembly* MaskModel = nullptr;          // "TerrainMask:", 64 meshes, one per chunk
    int32_t      ChunksPerRow = 0;             // 8 once built
    int32_t      RowCount = 0;                 // 8 once built
    int32_t      TerrainTextureIds[TERRAIN_TEXTURE_LIMIT];   // rows of the terrain texture table, -1 unused
    int32_t      TerrainTextureCount = 0;
    uint8_t      TerrainTexturesLoaded = 0;    // the texture ids are loaded once per program run

    // Building and releasing (main thread, once per game).
    void CreateTerrain(int32_t chunksPerRow, int32_t rows);
    void ReleaseTerrain();
    void UpdateTerrain();

    // Look-ups. Codes name the caller in the error lines only.
    TerrainChunk*     GetTerrainChunk(TerrainChunkIndex index, int32_t code) const;
    TerrainChunkIndex GetChunkAtPosition(const qeFloat3& position) const;   // nearest chunk outside the map
    float             GetTerrainHeight(float x, float z) const;             // 0 without chunk or hit
    float             GetGroundTop() const;                                 // no height query answers above it
    float             GetGroundTopNear(float x, float z) const;             // nor above this at (x, z)
    int32_t           GetTileFlagsAtGridPoint(int32_t x, int32_t z) const;  // 0 off the chunks
    int32_t*          GetTileFlagsPointer(int32_t x, int32_t z);            // null off the chunks
    int32_t*          GetDataMapWord(int32_t mapColumn, int32_t mapRow);    // no range check: callers clamp
    int32_t           GetDataMapWordAtVertex(const TerrainChunk* chunk, int32_t i, int32_t j) const;

    // GPU copies of the tile words.
    bool CreateTileFlagBuffer(TerrainChunk* chunk);
    void UploadTileFlags(TerrainChunk* chunk);
    // A batch of tile changes (a load marks every footprint, tile by tile): while held,
    // an upload only notes its chunk; the last release uploads each noted chunk once.
    void HoldTileFlagUploads();
    void ReleaseTileFlagUploads();
    int32_t TileFlagUploadHolds = 0;

    // Steps of CreateTerrain, callable on their own (tests, the editor).
    TerrainChunk* AddChunk(int32_t column, int32_t row, const qeFloat3& centre);   // into row 'row' (made when missing)
    bool ReadDataMap(const wChar* path);       // false (logged, every word flat ground) when short or unreadable
    void ComputeChunkGround(TerrainChunk* chunk, bool seedObjects, bool treesFileExists, bool lairsFileExists);
    void ComputeChunkNormals(TerrainChunk* chunk);
    void JoinChunkSeams();
    void ReleaseChunks();

private:
    void LoadModels();
    void BuildChunks();
    void SetChunkMeshTags();
    void SeedForestPlantsAroundTrees();
    void FinishChunkMeshes();
    void FillBlendTargets();
    void LoadTerrainTextures();
    void SeedChunkObjects(TerrainChunk* chunk, int32_t word, const qeFloat3& position, int32_t i, int32_t j,
                          bool treesFileExists, bool lairsFileExists);
};

// The game's one terrain.
CMorvane_Terrain* GetTerrain();
// Fills the mesh draw's terrain chunk views (QE_MeshDraw.h) from the game's terrain: the
// tile words of the chunk a terrain mesh's tag names. Once, at start-up.
void InstallTerrainMeshDrawPass();

// The mesh of chunk k (row x 8 + column) of a model, or null; the vertex list of a mesh.
class QE_Mesh;
struct MeshInstance;
struct VertexXYZNTUV;
QE_Mesh*       GetChunkMesh(QE_Assembly* model, int32_t k);
MeshInstance*  GetChunkMeshInstance(QE_Assembly* model, int32_t k);
VertexXYZNTUV* GetChunkVertices(QE_Mesh* mesh, int32_t expectedCount);

// Save block "Terrain" (TerrainSave.cpp): the tile words of every chunk, borders included.
bool SaveTerrainDataToSaveFileBin(CMorvane_Terrain* terrain, QE_FileIO* file);
bool LoadTerrainDataFromSaveFileBin(CMorvane_Terrain* terrain, QE_FileIO* file);
int64_t TerrainSaveBlockSize(const CMorvane_Terrain* terrain);

// Data map and water mask files (TerrainDataMap.cpp).
bool SaveDataMapFile(CMorvane_Terrain* terrain, const wChar* path);
bool SaveWaterMaskBitmap(const CMorvane_Terrain* terrain, const wChar* path);
bool SaveBitmapToFile(HBITMAP bitmap, const wChar* path);
// The size of a bitmap file's picture from its headers; false (logged) for a damaged file.
bool ReadBitmapFileSize(const wChar* path, int32_t* width, int32_t* height);

// Forest-plant and lair side files in the folder of the level's data map (TerrainSideFiles.cpp).
bool LoadForestPlantData(CMorvane_Terrain* terrain);
bool LoadLairsData();                           // false (logged) when the file cannot be read or is damaged
bool SaveForestPlantData();
bool SaveLairsData();
// The folder of the level's "DataMap:" file and a side file's path in it.
void GetDataMapFolder(wChar* folder, int32_t size);
void GetDataMapSideFile(const wChar* name, wChar* path, int32_t size);

