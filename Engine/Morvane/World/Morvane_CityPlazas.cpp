// City plazas: the plaza templates, the tile list and grid, the shape rules and the
// block "CityPlaza" of the save game.
#include "Morvane_CityPlazas.h"
#include "QE_MeshDraw.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_RenderDevice.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "QE_VertexList.h"

#include <windows.h>

#include <cmath>
#include <cstring>

namespace {

const int32_t RESOURCES_TABLE = 34;

// A block opened by a keyword starts with one token (its brace) that is passed over.
void ReadCostList(QE_TokenReader& reader, CContainer<PlazaResourceAmount>& list, const wChar* listName,
                  const wChar* path)
{
    reader.Next();
    while (reader.NextInBlock()) {
        if (reader.Is(L"Item:")) {
            if (!reader.Next()) {
                break;
            }
            wChar key[128];
            copywchar(reader.Token(), key);
            const int32_t row = GetFieldId(RESOURCES_TABLE, key);
            if (row < 0) {
                LogMessage(L"Error! InitPlazaTemplateList BuildCost %s Item <%s> not exist in base in file <%s>", listName,
                           key, path);
                reader.Next();                 // the amount of a refused key
                continue;
            }
            int32_t amount = 0;
            reader.ReadInt(&amount);
            // A key listed twice gives two pairs; the amounts are not summed here.
            PlazaResourceAmount* pair = list.AddNew();
            pair->Resource = row;
            pair->Amount = amount;
        } else {
            LogMessage(L"Error! InitPlazaTemplateList BuildCost %s wrong command <%s> in file <%s>", listName,
                       reader.Token(), path);
        }
    }
}

// The grid is 8 MB of empty slots of which a town uses a few pages: it is taken as fresh
// pages from the system, which come zeroed and are touched only where tiles lie, instead
// of being cleared slot by slot at every start and load. None when the system has none.
CityPlazaTile** NewGrid()
{
    // The cast comes first so that the product is reckoned in size_t and not in 32-bit integers.
    const size_t bytes = (size_t)PLAZA_GRID_SIZE * PLAZA_GRID_SIZE * sizeof(CityPlazaTile*);
    void* pages = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!pages) {
        LogMessage(L"Error! NewGrid: no %u bytes for the plaza grid", (unsigned)bytes);
    }
    return static_cast<CityPlazaTile**>(pages);
}

void FreeGrid(CityPlazaTile** grid)
{
    // MEM_RELEASE takes the whole reservation back and demands a size of 0 and the very address
    // that VirtualAlloc gave, so the grid pointer must be passed on unchanged.
    if (grid) {
        VirtualFree(grid, 0, MEM_RELEASE);
    }
}

// Cells are signed, with the world's middle near 0; the offset shifts them to indices from 0.
// Whoever calls Slot has to ask this first.
bool InGrid(int32_t x, int32_t z)
{
    const int32_t gx = x + PLAZA_GRID_OFFSET, gz = z + PLAZA_GRID_OFFSET;
    return gx >= 0 && gx < PLAZA_GRID_SIZE && gz >= 0 && gz < PLAZA_GRID_SIZE;
}

// The slot itself, by reference, so that callers can read, fill or clear it. Neither the grid
// pointer nor the range is checked here, unlike in At. The index runs by x first: neighbours in z
// lie next to each other in memory, neighbours in x a whole row of PLAZA_GRID_SIZE slots apart.
CityPlazaTile*& Slot(CityPlazaSet* set, int32_t x, int32_t z)
{
    return set->Grid[(size_t)(x + PLAZA_GRID_OFFSET) * PLAZA_GRID_SIZE + (size_t)(z + PLAZA_GRID_OFFSET)];
}

// The cell a point of the walk belongs to.
qeInt2 CellOf(float x, float z)
{
    // Rounds to the nearest whole number, halves upwards: 2.4 gives 2, 2.5 gives 3 and -0.6 gives
    // -1. A plain cast would cut towards zero and fold cells on both sides of 0 together.
    return qeInt2((int32_t)floorf(x + 0.5f), (int32_t)floorf(z + 0.5f));
}

// The plaza bit of the cell with lower corner (x, z): the bit lives in the word of grid
// point (x + 1, z + 1), which a 1 x 1 footprint centred in the cell reaches.
void MarkCell(CityPlazaSet* set, const qeFloat3& position, int32_t value)
{
    if (set->Terrain) {
        SetTerrainTileFlags(set->Terrain, qeFloat3(position.x + 0.5f, 0.0f, position.z + 0.5f), 1, 1, PLAZA_TILE_BIT,
                            value);
    }
}

// The plaza type is the index of its mesh. A type out of range answers null, which adding tiles
// and loading both use as their test for an unknown type.
CityPlazaMesh* MeshOfType(CityPlazaSet* set, int32_t type)
{
    return type >= 0 && type < (int32_t)set->Meshes.ElementNum() ? set->Meshes[(uint32_t)type] : nullptr;
}

void EmptyMesh(CityPlazaMesh* mesh)
{
    CVertexBuffer& vb = mesh->Buffer;
    vb.Indices.Clear();
    vb.Reset();
    vb.VertexCount = 0;
    vb.IndexCount = 0;
    // The emptied state is passed on to the buffer only when there is a render device; without one
    // the lists are still cleared, so tiles can be edited and rebuilt all the same.
    if (GetRenderDevice()) {
        vb.FinishVertexBuffer();
    }
}

// Adds the tile's one-unit square to the mesh of its type. The texture rectangle is taken from the
// shape and flips as they are now, so these must be final before the call; a later change shows
// only after the mesh is emptied and filled again.
void AppendQuad(CityPlazaTile* tile)
{
    if (!tile->Mesh) {
        return;
    }
    const qeFloat4 r = PlazaTextureRect(tile->Shape, tile->FlipU, tile->FlipV);
    const float x = tile->Position.x, z = tile->Position.z;
    // Zeroed at the start, so the height and the normal and tangent parts not set below stay 0:
    // the quad lies flat at height 0, facing up.
    VertexXYZNTUV quad[4] = {};
    const float corners[4][4] = { { x, z, r.x, r.y }, { x + 1, z, r.z, r.y }, { x, z + 1, r.x, r.w },
                                  { x + 1, z + 1, r.z, r.w } };
    for (int i = 0; i < 4; i++) {
        quad[i].Position[0] = corners[i][0];
        quad[i].Position[2] = corners[i][1];
        quad[i].Normal[1] = 1.0f;
        quad[i].Tangent[0] = 1.0f;
        quad[i].TexCoord0[0] = corners[i][2];
        quad[i].TexCoord0[1] = corners[i][3];
    }
    tile->Mesh->Buffer.AddQuadXYZNTUV(quad);
}

bool Has(const CityPlazaSet* set, int32_t x, int32_t z)
{
    return set->At(x, z) != nullptr;
}

// An empty cell answers -1, which equals no shape, so the pattern tests can compare neighbours
// without asking first whether there is a tile.
int32_t ShapeAt(const CityPlazaSet* set, int32_t x, int32_t z)
{
    const CityPlazaTile* t = set->At(x, z);
    return t ? t->Shape : -1;
}

void SetShape(CityPlazaTile* t, int32_t shape, uint8_t flipU, uint8_t flipV)
{
    t->Shape = shape;
    t->FlipU = flipU;
    t->FlipV = flipV;
}

// Shape and flips of one tile from its eight neighbours.
void ShapeTile(const CityPlazaSet* set, CityPlazaTile* t)
{
    const int32_t x = (int32_t)t->Position.x, z = (int32_t)t->Position.z;
    const bool n = Has(set, x, z + 1), s = Has(set, x, z - 1), w = Has(set, x - 1, z), e = Has(set, x + 1, z);
    const bool nw = Has(set, x - 1, z + 1), ne = Has(set, x + 1, z + 1), sw = Has(set, x - 1, z - 1),
               se = Has(set, x + 1, z - 1);
    // A quarter counts only when both side neighbours and the corner between them have tiles, that
    // is when the tile belongs to a full 2 x 2 block there. A strip one tile wide therefore has no
    // full quarter at all, however long it is.
    const bool qNW = w && nw && n, qNE = e && ne && n, qSW = w && sw && s, qSE = e && se && s;
    const int32_t k = (int32_t)qNW + (int32_t)qNE + (int32_t)qSW + (int32_t)qSE;
    // In a 3 x 3 plaza the middle tile has k = 4, the side tiles k = 2 and the corner tiles k = 1.
    // Both k = 0 and k = 4 leave shape 0, and Edge is what tells them apart: it is 0 for the first
    // and 1 for the second, and the pattern passes of the rebuild rely on that.
    t->Edge = k > 0 ? 1 : 0;
    SetShape(t, 0, 0, 0);
    if (k == 1) {
        // One drawing serves all four corners. Its unflipped form has the full quarter in the
        // south-east; flipU turns it to the west and flipV to the north. The south-west corner
        // tile of a 3 x 3 plaza has only qNE and gets flips 0, 1.
        if (qSE) SetShape(t, 3, 0, 0);
        else if (qSW) SetShape(t, 3, 1, 0);
        else if (qNE) SetShape(t, 3, 0, 1);
        else SetShape(t, 3, 1, 1);
    } else if (k == 2) {
        // Two full quarters either face each other across the tile (shape 6) or share a side
        // (shape 1). The last branch needs no test, since qSW with qSE is the one pair left.
        if (qNW && qSE) SetShape(t, 6, 0, 0);
        else if (qNE && qSW) SetShape(t, 6, 1, 0);
        else if (qNE && qSE) SetShape(t, 1, 0, 0);
        else if (qNW && qSW) SetShape(t, 1, 1, 0);
        else if (qNW && qNE) SetShape(t, 1, 0, 1);
        else SetShape(t, 1, 1, 1);
    } else if (k == 3) {
        // With three full quarters the missing one picks the flips: shape 2 unflipped lacks the
        // north-east quarter.
        if (!qNE) SetShape(t, 2, 0, 0);
        else if (!qNW) SetShape(t, 2, 1, 0);
        else if (!qSW) SetShape(t, 2, 1, 1);
        else SetShape(t, 2, 0, 1);
    }
}

// Takes the tile out of the grid and the list (the last takes its place) and deletes it.
void DropTile(CityPlazaSet* set, CityPlazaTile* tile)
{
    // The casts are exact because tiles are stored at whole coordinates. The plaza bit of the
    // terrain is not touched here: callers clear it with MarkCell beforehand, while the position
    // can still be read.
    const int32_t x = (int32_t)tile->Position.x, z = (int32_t)tile->Position.z;
    // The slot is cleared only if it still holds this very tile, so that another tile in the same
    // cell is not lost from the grid.
    if (InGrid(x, z) && Slot(set, x, z) == tile) {
        Slot(set, x, z) = nullptr;
    }
    for (uint32_t i = 0; i < set->Tiles.ElementNum(); i++) {
        if (set->Tiles[i] == tile) {
            set->Tiles.DeleteElement((int32_t)i);
            break;
        }
    }
    delete tile;
}

} // namespace

// ---------------------------------------------------------------------------------
// Templates

bool ReadPlazaTemplateFile(PlazaTemplate* plaza, const wChar* path)
{
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        // The template stays, empty, so that the next row's still lands at its index.
        LogMessage(L"Error! InitPlazaTemplateList Can't open file <%s>", path);
        return false;
    }
    // Unknown words are logged one by one and reading goes on, so an unknown keyword followed by
    // one value gives two log lines.
    while (reader.Next()) {
        if (reader.Is(L"Material:")) {
            if (reader.Next()) {
                copywchar(reader.Token(), plaza->Material);
            }
        } else if (reader.Is(L"BuildCost:")) {
            reader.Next();
            while (reader.NextInBlock()) {
                if (reader.Is(L"FlatFee:")) {
                    ReadCostList(reader, plaza->FlatFee, L"FlatFee", path);
                } else if (reader.Is(L"PerTile:")) {
                    ReadCostList(reader, plaza->PerTile, L"PerTile", path);
                } else {
                    LogMessage(L"Error! InitPlazaTemplateList BuildCost wrong command <%s> in file <%s>", reader.Token(),
                               path);
                }
            }
        } else {
            LogMessage(L"Error! InitPlazaTemplateList wrong command in <%s>", path);
        }
    }
    // A file that ends inside a block is logged by the reader and answered false; what was
    // read before the cut stays in the template.
    return !reader.EndedInsideBlock();
}

void InitPlazaTemplateList(CContainer<PlazaTemplate>* templates)
{
    // Adds one template for each table row, whether or not its file could be read, so that the row
    // number serves as plaza type. This holds only if the list is empty on entry, since nothing is
    // cleared here.
    const int32_t rows = GetBaseRowCount(PLAZA_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        PlazaTemplate* plaza = templates->AddNew();
        const wChar* file = QueryFieldString(PLAZA_TABLE, row, PLAZA_TABLE_FILE);
        ReadPlazaTemplateFile(plaza, file ? file : L"");
    }
}

void ReleasePlazaTemplates(CContainer<PlazaTemplate>* templates)
{
    templates->DeleteAllPointers();
}

// ---------------------------------------------------------------------------------
// The set

CityPlazaSet::~CityPlazaSet()
{
    // Frees the tiles, the grid and the mesh buffers without touching the terrain. Clearing the
    // plaza bits and giving back the materials is done by ReleaseCityPlazas, which has to run
    // while the terrain still exists.
    Tiles.DeleteAllPointers();
    FreeGrid(Grid);
    Grid = nullptr;
    for (uint32_t i = 0; i < Meshes.ElementNum(); i++) {
        Meshes[i]->Buffer.Release();
    }
    Meshes.DeleteAllPointers();
}

CityPlazaTile* CityPlazaSet::At(int32_t x, int32_t z) const
{
    // A missing grid and a cell off the grid both answer null, so neighbour tests at the border
    // see plain empty cells and need no range check of their own.
    if (!Grid || !InGrid(x, z)) {
        return nullptr;
    }
    return Grid[(size_t)(x + PLAZA_GRID_OFFSET) * PLAZA_GRID_SIZE + (size_t)(z + PLAZA_GRID_OFFSET)];
}

CityPlazaSet* GetCityPlazas()
{
    // Built at the first call and kept until the program ends; callers share this one set and must
    // not delete it.
    static CityPlazaSet set;
    return &set;
}

void InstallCityPlazaDrawPass()
{
    // The set is fetched when the pass runs and not when it is installed, so this may be called
    // before InitCityPlazas.
    MeshDrawServicesTable.DrawPlazas = [] { DrawCityPlazas(GetCityPlazas()); };
}

void InitCityPlazas(CityPlazaSet* set, const wChar* const* materials, int32_t count)
{
    if (set->Grid || set->Meshes.ElementNum() > 0) {
        // Never two sets of meshes. Tiles still held belong to a game whose ground is gone:
        // the tile words now are another game's, so their plaza bits are left alone.
        set->Tiles.DeleteAllPointers();
        // With the tile list already empty, the loop in ReleaseCityPlazas that clears plaza bits
        // has nothing to walk over. The grid, whose slots still point to the deleted tiles, is
        // freed there as well.
        ReleaseCityPlazas(set);
    }
    if (!set->Terrain) {
        set->Terrain = GetTerrain();
    }
    // Materials must come in the order of the plaza types, as mesh i draws type i. An entry
    // without a name still gets its mesh, only without a material, so the later types keep their
    // index.
    for (int32_t i = 0; i < count; i++) {
        CityPlazaMesh* mesh = set->Meshes.AddNew();
        CVertexBuffer& vb = mesh->Buffer;
        if (materials && materials[i] && materials[i][0]) {
            wChar path[512];
            FormatString(path, L"%s\\%s", QEngine ? QEngine->DataFolder : L"Data", materials[i]);
            mesh->Material = CreateMaterial(path);
        }
        vb.VertexType = VD_XYZNTUV;
        vb.Stride = GetVertexStride(VD_XYZNTUV);
        vb.ListIndex = AddVertexList(VD_XYZNTUV);
        vb.Reset();
        // Without a device the meshes are set up all the same and just have no constant buffers.
        if (RenderDevice* device = GetRenderDevice(); device && device->Device) {
            D3D11_BUFFER_DESC desc = {};
            desc.Usage = D3D11_USAGE_DYNAMIC;
            desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
            desc.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
            // Direct3D 11 wants the size of a constant buffer to be a multiple of 16: 608 is 38 *
            // 16, and the 64 below is 4 * 16. Keep to this when the size changes.
            desc.ByteWidth = 608;
            if (SUCCEEDED(device->Device->CreateBuffer(&desc, nullptr, &vb.ConstantBuffer))) {
                const char name[] = "Plaza_g_pCBChangesEveryFrame";
                // The size leaves out the closing zero, as the debug name is stored by length.
                vb.ConstantBuffer->SetPrivateData(WKPDID_D3DDebugObjectName, sizeof(name) - 1, name);
            }
            desc.ByteWidth = 64;
            device->Device->CreateBuffer(&desc, nullptr, &vb.SecondConstantBuffer);
        }
    }
    // The grid may be null when the system refuses the memory. The set then stays usable but
    // empty: At answers null, adding logs an error and removing does nothing.
    set->Grid = NewGrid();
}

void ReleaseCityPlazas(CityPlazaSet* set)
{
    // The bits go first, because MarkCell needs the positions of tiles that are deleted right
    // after.
    for (uint32_t i = 0; i < set->Tiles.ElementNum(); i++) {
        MarkCell(set, set->Tiles[i]->Position, 0);
    }
    set->Tiles.DeleteAllPointers();
    FreeGrid(set->Grid);
    set->Grid = nullptr;
    for (uint32_t i = 0; i < set->Meshes.ElementNum(); i++) {
        CityPlazaMesh* mesh = set->Meshes[i];
        if (mesh->Material != MATERIAL_NONE) {
            ReleaseMaterial(mesh->Material);
        }
        mesh->Buffer.Release();
    }
    set->Meshes.DeleteAllPointers();
}

// Takes a grid point, not a cell: for cell (x, z) pass (x + 1, z + 1), the point whose word
// MarkCell writes. Without a terrain nothing is refused.
bool CanPlacePlazaTile(const CMorvane_Terrain* terrain, int32_t gridX, int32_t gridZ)
{
    return !terrain || (terrain->GetTileFlagsAtGridPoint(gridX, gridZ) & PLAZA_REFUSING_BITS) == 0;
}

// Covers the area from the first corner up to but not including the second: (0, 0) to (3, 2) gives
// 6 cells. Cells off the grid or on refused ground are passed over silently, so an area may be
// filled in part.
void AddCityPlazaTiles(CityPlazaSet* set, const qeFloat2& from, const qeFloat2& to, int32_t plazaType)
{
    if (!set->Grid) {
        LogMessage(L"Error! AddCityPlazaTiles: the plazas are not set up");
        return;
    }
    CityPlazaMesh* mesh = MeshOfType(set, plazaType);
    if (!mesh) {
        LogMessage(L"Error! AddCityPlazaTiles: plaza type %d of %d", plazaType, (int)set->Meshes.ElementNum());
        return;
    }
    bool changed = false;
    CContainer<qeInt2> collected(16, 64);
    for (float x = from.x; x < to.x; x += 1.0f) {
        for (float z = from.y; z < to.y; z += 1.0f) {
            const qeInt2 cell = CellOf(x, z);
            if (!InGrid(cell.x, cell.y)) {
                continue;
            }
            // A tile already there is kept and only changes its type; the ground is not tested
            // again. The rebuild at the end moves its square to the mesh of the new type.
            if (CityPlazaTile* tile = Slot(set, cell.x, cell.y)) {
                tile->PlazaType = plazaType;
                tile->Mesh = mesh;
                changed = true;
                continue;
            }
            if (!CanPlacePlazaTile(set->Terrain, cell.x + 1, cell.y + 1)) {
                continue;
            }
            bool twice = false;                // a cell met twice by a fractional walk is collected once
            for (uint32_t i = 0; i < collected.ElementNum() && !twice; i++) {
                twice = collected[i]->x == cell.x && collected[i]->y == cell.y;
            }
            if (!twice) {
                collected.AddValue(cell);
            }
        }
    }
    // Tiles are made only after the walk has ended, so the ground test above sees the terrain as
    // it was before this call.
    for (uint32_t i = 0; i < collected.ElementNum(); i++) {
        CityPlazaTile* tile = new CityPlazaTile;
        tile->Position = qeFloat3((float)collected[i]->x, 0.0f, (float)collected[i]->y);
        tile->Edge = 1;
        tile->Set = set;
        tile->Mesh = mesh;
        tile->PlazaType = plazaType;
        // List, grid and terrain bit describe the same tile and must change together: drawing and
        // saving go through the list, neighbour tests through the grid.
        set->Tiles.Add(tile);
        Slot(set, collected[i]->x, collected[i]->y) = tile;
        MarkCell(set, tile->Position, 1);
        changed = true;
    }
    if (changed) {
        RebuildCityPlazaMeshes(set);
    }
}

// Walks and rounds just as AddCityPlazaTiles does, so the same two corners take away what they
// laid, whatever its plaza type.
void RemoveCityPlazaTiles(CityPlazaSet* set, const qeFloat2& from, const qeFloat2& to)
{
    if (!set->Grid) {
        return;
    }
    bool removed = false;
    for (float x = from.x; x < to.x; x += 1.0f) {
        for (float z = from.y; z < to.y; z += 1.0f) {
            const qeInt2 cell = CellOf(x, z);
            CityPlazaTile* tile = set->At(cell.x, cell.y);
            if (!tile) {
                continue;
            }
            // Must come before DropTile, which deletes the tile whose position is read here.
            MarkCell(set, tile->Position, 0);
            DropTile(set, tile);
            removed = true;
        }
    }
    if (removed) {
        RebuildCityPlazaMeshes(set);
    }
}

// Works out every tile again, not just the changed ones, since one tile alters the shape of up to
// eight neighbours and the pattern of the whole area. The order matters: empty the meshes, set the
// basic shapes, lay the patterns, then add the squares. Plaza types play no part in the shapes, so
// adjoining plazas of two types join without an edge.
void RebuildCityPlazaMeshes(CityPlazaSet* set)
{
    for (uint32_t i = 0; i < set->Meshes.ElementNum(); i++) {
        EmptyMesh(set->Meshes[i]);
    }
    // This step looks only at which cells hold tiles, not at their shapes, so the order of the
    // list makes no difference. It also wipes the pattern shapes 4 and 5 of the last rebuild.
    for (uint32_t i = 0; i < set->Tiles.ElementNum(); i++) {
        ShapeTile(set, set->Tiles[i]);
    }
    if (set->Grid) {
        // Pattern A, then B: scans of the grid by x, then z, so the alternation follows the rows.
        for (int32_t gx = 0; gx < PLAZA_GRID_SIZE; gx++) {
            for (int32_t gz = 0; gz < PLAZA_GRID_SIZE; gz++) {
                CityPlazaTile* t = set->Grid[(size_t)gx * PLAZA_GRID_SIZE + (size_t)gz];
                // Edge with shape 0 means all eight neighbours are there. Such a tile takes shape
                // 4 unless a side neighbour has it already, which lays a chequerboard: in a 5 x 5
                // plaza the inner 3 x 3 gets shape 4 at its four corners and its middle.
                if (!t || !t->Edge || t->Shape != 0) {
                    continue;
                }
                const int32_t x = gx - PLAZA_GRID_OFFSET, z = gz - PLAZA_GRID_OFFSET;
                if (ShapeAt(set, x, z + 1) != 4 && ShapeAt(set, x, z - 1) != 4 && ShapeAt(set, x - 1, z) != 4 &&
                    ShapeAt(set, x + 1, z) != 4) {
                    t->Shape = 4;
                }
            }
        }
        for (int32_t gx = 0; gx < PLAZA_GRID_SIZE; gx++) {
            for (int32_t gz = 0; gz < PLAZA_GRID_SIZE; gz++) {
                CityPlazaTile* t = set->Grid[(size_t)gx * PLAZA_GRID_SIZE + (size_t)gz];
                if (!t || t->Shape != 4) {
                    continue;
                }
                const int32_t x = gx - PLAZA_GRID_OFFSET, z = gz - PLAZA_GRID_OFFSET;
                // A tile whose four diagonal neighbours all have shape 4 becomes 5, like the
                // middle of that inner 3 x 3. The change is made during the scan, so a 5 no longer
                // counts as 4 for later tiles and two of them never touch diagonally.
                if (ShapeAt(set, x - 1, z + 1) == 4 && ShapeAt(set, x - 1, z - 1) == 4 &&
                    ShapeAt(set, x + 1, z + 1) == 4 && ShapeAt(set, x + 1, z - 1) == 4) {
                    t->Shape = 5;
                }
            }
        }
    }
    for (uint32_t i = 0; i < set->Tiles.ElementNum(); i++) {
        AppendQuad(set->Tiles[i]);
    }
}

// Turns a shape into its cell of the texture, first in pixels, then as a fraction of the texture
// size: x, y is one corner and z, w the opposite one.
qeFloat4 PlazaTextureRect(int32_t shape, uint8_t flipU, uint8_t flipV)
{
    float ox = 0.0f, oy = 0.0f;
    switch (shape) {
    case 0: ox = 256; oy = 512; break;
    case 1:
        // Shape 1 has a second drawing for edges that run along x, so flipV picks a cell here
        // instead of mirroring. Flips 0, 1 give cell (256, 768) mirrored in v; flips 1, 1 give the
        // same cell mirrored in u only. The parameter is a copy, so the tile's own flag does not
        // change.
        if (flipV) {
            ox = 256;
            oy = 768;
            flipV = flipU ? 0 : 1;
        } else {
            ox = 0;
            oy = 512;
        }
        break;
    case 2: ox = 256; oy = 256; break;
    case 3: ox = 0; oy = 768; break;
    case 4: ox = 512; oy = 512; break;
    case 5: ox = 512; oy = 256; break;
    default: break;                            // 6 and any other value: (0, 0)
    }
    const float cx = ox + PLAZA_CELL_PIXELS, cy = oy + PLAZA_CELL_PIXELS;
    qeFloat4 r(ox / PLAZA_TEXTURE_SIZE, oy / PLAZA_TEXTURE_SIZE, cx / PLAZA_TEXTURE_SIZE, cy / PLAZA_TEXTURE_SIZE);
    // Swapping the two ends mirrors the picture while the corners of the quad keep their order, so
    // the square still faces up.
    if (flipU) {
        const float u = r.x;
        r.x = r.z;
        r.z = u;
    }
    if (flipV) {
        const float v = r.y;
        r.y = r.w;
        r.w = v;
    }
    return r;
}

// ---------------------------------------------------------------------------------
// Save block

bool SaveCityPlazasToSaveFileBin(CityPlazaSet* set, QE_FileIO* file)
{
    // Nine letters and the closing zero make 10 characters, the 20 bytes that the loader reads
    // back.
    const wChar tag[10] = { L'C', L'i', L't', L'y', L'P', L'l', L'a', L'z', L'a', 0 };
    bool ok = file->WriteWCharArray(tag, 10) && file->WriteInt32((int32_t)set->Tiles.ElementNum());
    for (uint32_t i = 0; ok && i < set->Tiles.ElementNum(); i++) {
        const CityPlazaTile* t = set->Tiles[i];
        const uint8_t flags[3] = { t->Edge, t->FlipU, t->FlipV };
        // A record is 12 + 4 + 3 + 4 = 23 bytes: position, shape, three flags, type. The loader
        // reads the same fields in the same order, so the two must be changed together. The first
        // failed write ends the loop.
        ok = file->WriteBytes(&t->Position, 12) && file->WriteInt32(t->Shape) && file->WriteBytes(flags, 3) &&
             file->WriteInt32(t->PlazaType);
    }
    if (!ok) {
        LogMessage(L"Error! SaveCityPlazasToSaveFileBin: a write failed");
    }
    return ok;
}

bool LoadCityPlazasFromSaveFileBin(CityPlazaSet* set, QE_FileIO* file, int32_t version)
{
    if (version < PLAZA_SAVE_MIN_VERSION) {
        return true;                           // such files have no plaza block
    }
    QE_ByteCursor cursor(file);
    // One character longer than the 20 bytes read into it, so the text ends in a zero whatever the
    // file holds.
    wChar tag[11] = {};
    if (!cursor.Read(tag, 20)) {
        LogMessage(L"Error! LoadCityPlazasFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadCityPlazasFromSaveFileBin <%s>", tag);
    int32_t count = 0;
    // Checked before a grid is taken or a tile made, so a refused count leaves the set as it was.
    if (!cursor.Count(&count, PLAZA_SAVE_RECORD)) {
        LogMessage(L"Error! LoadCityPlazasFromSaveFileBin: %d tiles for %d bytes left", count, (int)cursor.BytesLeft());
        return false;
    }
    // Only the grid is made up for here. The meshes must already be there from InitCityPlazas;
    // without them each tile would be dropped for its type.
    if (!set->Grid) {
        set->Grid = NewGrid();
    }
    if (!set->Grid) {
        LogMessage(L"Error! LoadCityPlazasFromSaveFileBin: no grid for %d tiles", count);
        return false;
    }
    // For a set that is empty on entry this is 0: a block cut short then gives up all tiles made
    // so far, and the last loop draws all that were kept.
    const uint32_t first = set->Tiles.ElementNum();
    for (int32_t i = 0; i < count; i++) {
        qeFloat3 position;
        int32_t shape = 0, type = 0;
        uint8_t flags[3] = {};
        if (!cursor.Read(&position, 12) || !cursor.Value(&shape) || !cursor.Read(flags, 3) || !cursor.Value(&type)) {
            LogMessage(L"Error! LoadCityPlazasFromSaveFileBin: tile %d is cut short", i);
            while (set->Tiles.ElementNum() > first) {
                CityPlazaTile* made = set->Tiles[set->Tiles.ElementNum() - 1];
                MarkCell(set, made->Position, 0);
                DropTile(set, made);
            }
            return false;
        }
        // A tile of a type without a template or off the grid is dropped: it could be
        // neither drawn nor found again.
        const int32_t x = (int32_t)floorf(position.x), z = (int32_t)floorf(position.z);
        CityPlazaMesh* mesh = MeshOfType(set, type);
        if (!mesh || !InGrid(x, z) || !std::isfinite(position.x) || !std::isfinite(position.z)) {
            LogMessage(L"Error! LoadCityPlazasFromSaveFileBin: tile %d of plaza type %d at (%0.1f, %0.1f) is dropped", i,
                       type, position.x, position.z);
            continue;
        }
        CityPlazaTile* tile = new CityPlazaTile;
        // Stored at whole coordinates, as the casts in DropTile and ShapeTile expect. Rounding
        // down matters below zero: -2.5 belongs to cell -3, where a cast would give -2.
        tile->Position = qeFloat3((float)x, 0.0f, (float)z);
        tile->Shape = shape;
        tile->Edge = flags[0];
        tile->FlipU = flags[1];
        tile->FlipV = flags[2];
        tile->Set = set;
        tile->Mesh = mesh;
        tile->PlazaType = type;
        // When two records name the same cell the later one wins. DropTile leaves the plaza bit
        // alone, and MarkCell below sets it for the new tile.
        if (CityPlazaTile* old = Slot(set, x, z)) {
            DropTile(set, old);
        }
        set->Tiles.Add(tile);
        Slot(set, x, z) = tile;
        MarkCell(set, tile->Position, 1);
    }
    // Squares are added only once all records are read, as a tile replaced on the way would
    // otherwise leave its square in the mesh. Shapes and flips come from the file, so no rebuild
    // is needed here.
    for (uint32_t i = first; i < set->Tiles.ElementNum(); i++) {
        AppendQuad(set->Tiles[i]);
    }
    return true;
}
