#pragma once
// City plazas: paved unit cells laid by the player in one of the plaza types. Every cell
// is kept in a list and in a 1024 x 1024 grid, marked with the plaza bit of the tile words,
// and turned into one flat mesh per plaza type whose texture cells follow each cell's
// neighbours (edges, corners and two interior patterns). Main thread only; each mesh's
// mutex is held by the draw while it uploads and draws.

#include "QE_Container.h"
#include "QE_Mutex.h"
#include "QE_Math.h"
#include "QE_Types.h"
#include "QE_VertexBuffer.h"

#include <cstdint>

class QE_FileIO;
class CMorvane_Terrain;
struct ID3D11Buffer;

const int32_t PLAZA_GRID_SIZE        = 1024;
const int32_t PLAZA_GRID_OFFSET      = 577;    // grid[x + 577][z + 577]
const int32_t PLAZA_REFUSING_BITS    = 0xD7;   // cells that stay unpaved
const int32_t PLAZA_TILE_BIT         = 14;     // the tile words' plaza bit
const int32_t PLAZA_MATERIAL_CHARS   = 256;
const int32_t PLAZA_SAVE_RECORD      = 12 + 4 + 3 + 4;
const int32_t PLAZA_SAVE_MIN_VERSION = 136;
const int32_t PLAZA_TABLE            = 88;     // one plaza template per row
const int32_t PLAZA_TABLE_FILE       = 3;
const float   PLAZA_TEXTURE_SIZE     = 1024.0f;
const float   PLAZA_CELL_PIXELS      = 255.0f;

// A cost pair of a plaza template: a row of the resources table and an amount.
struct PlazaResourceAmount {
    int32_t Resource = -1;
    int32_t Amount = 0;
};

// One plaza type: what it costs and the material its mesh is drawn with.
struct PlazaTemplate {
    CContainer<PlazaResourceAmount> FlatFee{ 150, 150 };
    CContainer<PlazaResourceAmount> PerTile{ 150, 150 };
    wChar                           Material[PLAZA_MATERIAL_CHARS] = {};
};

// One template per row of the plazas table, each read from the file the row names; a
// row whose file cannot be read keeps an empty template so that rows and types agree.
void InitPlazaTemplateList(CContainer<PlazaTemplate>* templates);
// One template file; the log lines name the file. True when the file was opened and read;
// false, with its "Error!" line, when it cannot be opened or ends inside a block (what was
// read before the cut stays).
bool ReadPlazaTemplateFile(PlazaTemplate* plaza, const wChar* path);
void ReleasePlazaTemplates(CContainer<PlazaTemplate>* templates);

struct CityPlazaSet;

struct CityPlazaMesh {
    int32_t       IndexCount = 0;              // used by the last draw
    CVertexBuffer Buffer;                      // XYZNTUV, 32-bit indices
    EngineMutex   Mutex;
    uint32_t      Material = 0xFFFFFFFFu;      // MATERIAL_NONE until created

    CityPlazaMesh() = default;
    CityPlazaMesh(const CityPlazaMesh&) = delete;
    CityPlazaMesh& operator=(const CityPlazaMesh&) = delete;
};

struct CityPlazaTile {
    qeFloat3       Position;                   // the cell's lower corner, whole x and z
    int32_t        Shape = 0;                  // 0 to 6
    uint8_t        Edge = 0;
    uint8_t        FlipU = 0;
    uint8_t        FlipV = 0;
    CityPlazaSet*  Set = nullptr;
    CityPlazaMesh* Mesh = nullptr;
    int32_t        PlazaType = 0;
};

struct CityPlazaSet {
    CContainer<CityPlazaMesh> Meshes{ 8, 8 };
    CContainer<CityPlazaTile> Tiles{ 150, 150 };
    CityPlazaTile**           Grid = nullptr;  // PLAZA_GRID_SIZE rows of PLAZA_GRID_SIZE slots, or none
    CMorvane_Terrain*         Terrain = nullptr;   // whose tile words the plazas mark
    int32_t                   DrawsLastFrame = 0;  // draw calls of the last DrawCityPlazas

    CityPlazaSet() = default;
    ~CityPlazaSet();
    CityPlazaSet(const CityPlazaSet&) = delete;
    CityPlazaSet& operator=(const CityPlazaSet&) = delete;

    // The tile whose cell has the lower corner (x, z); none outside the grid.
    CityPlazaTile* At(int32_t x, int32_t z) const;
};

CityPlazaSet* GetCityPlazas();                 // the game's one set

// One mesh per template material (a null or empty name gives a mesh with no material),
// then the empty grid. The set's terrain is the game's unless one was given.
void InitCityPlazas(CityPlazaSet* set, const wChar* const* materials, int32_t count);
void ReleaseCityPlazas(CityPlazaSet* set);

// The placement tool's rectangle walk (x0 <= x < x1, z0 <= z < z1).
void AddCityPlazaTiles(CityPlazaSet* set, const qeFloat2& from, const qeFloat2& to, int32_t plazaType);
void RemoveCityPlazaTiles(CityPlazaSet* set, const qeFloat2& from, const qeFloat2& to);
// Shapes, patterns and the meshes' quads of every tile, anew.
void RebuildCityPlazaMeshes(CityPlazaSet* set);
bool CanPlacePlazaTile(const CMorvane_Terrain* terrain, int32_t gridX, int32_t gridZ);

// The texture rectangle (uStart, vStart, uEnd, vEnd) of a shape and its flips.
qeFloat4 PlazaTextureRect(int32_t shape, uint8_t flipU, uint8_t flipV);

bool SaveCityPlazasToSaveFileBin(CityPlazaSet* set, QE_FileIO* file);
// Only for save versions of 136 and above, after InitCityPlazas. A damaged block logs
// "Error!", takes back the tiles it made and answers false.
bool LoadCityPlazasFromSaveFileBin(CityPlazaSet* set, QE_FileIO* file, int32_t version);

// The render pass's call: every plaza type's mesh in one indexed draw.
void DrawCityPlazas(CityPlazaSet* set);
// Fills the mesh draw's plaza pass (QE_MeshDraw.h) with the game's set. Once, at start-up.
void InstallCityPlazaDrawPass();
