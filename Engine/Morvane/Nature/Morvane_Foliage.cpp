/*
 * Keeps a level's foliage as positions filed by terrain chunk and sort, and turns them into
 * matrices for instanced drawing. Positions come from the definition file, a saved game or the
 * brush; each gets a randomly turned matrix in Transforms, which is copied into the instance and
 * shadow arrays and from there into Direct3D buffers. Removal works on Transforms first, and
 * RefreshSetAfterRemoval derives the rest of the set from what is left. The level's sorts must be
 * named before CreateFoliageChunks runs, and loaded positions must be in place before
 * BuildFoliageInstances.
 */
#include "Morvane_Foliage.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_Mutex.h"
#include "QE_RenderDevice.h"
#include "QE_String.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

qeFoliage* GetFoliage()
{
    // Built on the first call and destroyed at program exit; every caller shares this one object.
    static qeFoliage foliage;
    return &foliage;
}

namespace {

const float FOLIAGE_FULL_TURN = 6.2831855f;

template <typename T>
void ReleaseComObject(T*& object)
{
    // Nulling the pointer after Release lets the same set be released again, by ReleaseSetBuffers
    // and later by the destructor, without a second Release on a dead object.
    if (object) {
        object->Release();
        object = nullptr;
    }
}

TerrainChunk* TerrainChunkAt(int32_t column, int32_t row, int32_t code)
{
    // Gives null while there is no terrain, so the chunk record made from the result can have a
    // null Terrain, which later code has to test for.
    CMorvane_Terrain* terrain = GetTerrain();
    return terrain ? terrain->GetTerrainChunk({ column, row }, code) : nullptr;
}

// Copies a name into a sort-name buffer: at most 63 characters and the terminator.
void CopySortName(FoliageSortName* out, const wChar* name)
{
    // A null name gives an empty string, because the loop ends at once and only the terminator is
    // written.
    int32_t n = 0;
    for (; name && n < FOLIAGE_NAME_UNITS - 1 && name[n]; n++) {
        out->Name[n] = name[n];
    }
    out->Name[n] = 0;
}

// A dynamic buffer of n matrices: a vertex stream, or a structured buffer (stride 64)
// filled from the data given.
ID3D11Buffer* CreateMatrixBuffer(int32_t n, bool structured, const qeMatrix* initial)
{
    // The caller owns the one reference returned. Null means no device, an n of zero or less, or a
    // failed creation; Direct3D refuses a buffer of zero bytes, so the empty case is turned away
    // here.
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device || n <= 0) {
        return nullptr;
    }
    D3D11_BUFFER_DESC desc = {};
    // One matrix per instance: 10 instances at stride 64 make a buffer of 640 bytes.
    desc.ByteWidth = (UINT)n * FOLIAGE_INSTANCE_BYTES;
    desc.Usage = D3D11_USAGE_DYNAMIC;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
    desc.BindFlags = structured ? D3D11_BIND_SHADER_RESOURCE : D3D11_BIND_VERTEX_BUFFER;
    if (structured) {
        desc.MiscFlags = D3D11_RESOURCE_MISC_BUFFER_STRUCTURED;
        desc.StructureByteStride = FOLIAGE_INSTANCE_BYTES;
    }
    // The data block is handed over only when there is initial content, since Direct3D does not
    // accept a data block whose memory pointer is null.
    D3D11_SUBRESOURCE_DATA data = {};
    data.pSysMem = initial;
    ID3D11Buffer* buffer = nullptr;
    if (FAILED(device->Device->CreateBuffer(&desc, initial ? &data : nullptr, &buffer))) {
        return nullptr;
    }
    return buffer;
}

// Replaces the buffer's content with n matrices (the buffer keeps its size).
void FillMatrixBuffer(ID3D11Buffer* buffer, const qeMatrix* source, int32_t n)
{
    // The caller must keep n within the count the buffer was created with, because the copy does
    // not ask the buffer for its size. Shrinking sets meet this rule by themselves.
    RenderDevice* device = GetRenderDevice();
    if (!buffer || !device || !device->Context || n <= 0) {
        return;
    }
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    // WRITE_DISCARD gives fresh memory while the GPU may still read the old content, so there is
    // no wait, but whatever lies past the n matrices is undefined afterwards. The drawn count
    // therefore has to follow n.
    if (SUCCEEDED(device->Context->Map(buffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped))) {
        memcpy(mapped.pData, source, (size_t)n * FOLIAGE_INSTANCE_BYTES);
        device->Context->Unmap(buffer, 0);
    }
}

// The shadow buffer from the shadow array and its view; "Error! 620" and "Error! 621" on failure.
void CreateShadowBufferAndView(FoliageSortSet* set)
{
    // The set's old buffer and view must be released beforehand, as both pointers are overwritten
    // here.
    const int32_t n = set->ShadowArray.Size;
    set->ShadowBuffer = CreateMatrixBuffer(n, true, set->ShadowArray.Data);
    if (!set->ShadowBuffer) {
        LogMessage(L"Error! 620");
    }
    RenderDevice* device = GetRenderDevice();
    D3D11_SHADER_RESOURCE_VIEW_DESC view = {};
    // A view of a structured buffer must have the unknown format; the element size comes from the
    // buffer's own stride.
    view.Format = DXGI_FORMAT_UNKNOWN;
    view.ViewDimension = D3D11_SRV_DIMENSION_BUFFEREX;
    view.BufferEx.FirstElement = 0;
    view.BufferEx.NumElements = (UINT)n;
    view.BufferEx.Flags = 0;
    // A missing buffer also ends in this branch, so one failed buffer logs both lines. The view
    // pointer is left null in each failing case.
    if (!set->ShadowBuffer || !device || !device->Device ||
        FAILED(device->Device->CreateShaderResourceView(set->ShadowBuffer, &view, &set->ShadowView))) {
        set->ShadowView = nullptr;
        LogMessage(L"Error! 621");
    }
}

// The vertex buffer made with the instance array as its first content; the instance count follows.
void CreateInstanceBuffer(FoliageSortSet* set)
{
    // Overwrites the buffer pointer without releasing it, so callers come here only with a null
    // one: InitSortBuffers tests for that, and RebuildChunkBuffers releases first.
    const int32_t n = set->InstanceArray.Size;
    set->InstanceBuffer = CreateMatrixBuffer(n, false, set->InstanceArray.Data);
    set->InstanceCount = n;
}

// Tests the translation in the matrix's fourth row, where MakeFoliageTransform puts the position.
// The edges count as inside, and height plays no part.
bool InsideRectangle(const qeMatrix& m, float minX, float maxX, float minZ, float maxZ)
{
    const float x = m.m[3][0];
    const float z = m.m[3][2];
    return minX <= x && x <= maxX && minZ <= z && z <= maxZ;
}

bool SameIndex(const TerrainChunkIndex& a, const TerrainChunkIndex& b)
{
    // Two indexes that are both off the terrain can also compare equal, which the brush and
    // footprint loops use to skip repeated misses.
    return a.Column == b.Column && a.Row == b.Row;
}

// The array made n elements long, shorter or longer (growing keeps the growth rule).
template <typename T>
void ResizeArray(CGrowableArray<T>& array, int32_t n)
{
    // Zero and negative counts both empty the array.
    if (n <= 0) {
        array.Clear();
        return;
    }
    // Size becomes n here only if there is memory for n elements, so callers recognise a failed
    // growth by a Size that differs from n, and bound their loops by both numbers.
    array.SetSize(n);
    if (array.Data && n <= array.Capacity) {
        array.Size = n;
    }
}

// A draw of 0 to 0.999 from the process-wide generator.
float RandomUnit()
{
    // A rand() of 1250 leaves 250 and gives 0.25. The result never reaches 1, which keeps scaled
    // draws below their upper end.
    return (float)(rand() % 1000) / 1000.0f;
}

} // namespace

namespace {

// The turn takes one of the 1,000 angles RandomUnit draws: Scaling(1, 1, 1) x RotationY of
// each is made once, the first time a transform is asked for, the same sums in the same
// order as for every instance before.
struct FoliageTurns {
    qeMatrix Turn[1000];
    FoliageTurns()
    {
        for (int32_t draw = 0; draw < 1000; draw++) {
            qeMatrix scaling;
            qeMatrix rotation;
            MatrixScaling(scaling, 1.0f, 1.0f, 1.0f);
            // Draw 250 is a quarter turn and draw 999 stops just short of the full one, so no
            // angle appears twice in the table.
            MatrixRotationY(rotation, (float)draw / 1000.0f * FOLIAGE_FULL_TURN);
            MatrixMultiply(Turn[draw], scaling, rotation);
        }
    }
};

} // namespace

// Combines a random turn about the vertical axis with a move to the position. The turn is not
// stored with the positions in either file, so an instance may face another way after each load.
void MakeFoliageTransform(qeMatrix& out, const qeFloat3& position)
{
    static const FoliageTurns turns;
    qeMatrix translation;
    MatrixTranslationFromVector(translation, position);
    // The turn comes first and the translation second, so the plant spins about its own foot. The
    // other order would swing it around the world origin. It also leaves the position readable in
    // the fourth row, which the removal code depends on.
    MatrixMultiply(out, turns.Turn[rand() % 1000], translation);
}

void FormatFoliageStatistics(wChar* buffer, int32_t size, int32_t trees, int32_t updateList, int32_t updated)
{
    // The first three numbers come from the caller; the other three are the shared foliage
    // object's own counters.
    const qeFoliage* foliage = GetFoliage();
    FormatString(buffer, size, L"Tree: %d UpdateList: %d Updated: %d Foliage: %d DrawMaster: %d Instance:%d", trees,
                 updateList, updated, foliage->Total, foliage->SortsDrawn, foliage->InstancesDrawn);
}

FoliageSortSet::~FoliageSortSet()
{
    // The buffers are counted COM objects that deleting the set would not free by itself.
    ReleaseComObject(ShadowView);
    ReleaseComObject(ShadowBuffer);
    ReleaseComObject(InstanceBuffer);
}

qeFoliage::~qeFoliage()
{
    // The level list only borrows models that SortModels owns. Its pointers are dropped without
    // deletion so that no model is deleted twice.
    LevelSortModels.ClearPointers();
}

// Life cycle ---------------------------------------------------------------------------------

void qeFoliage::CreateFoliageAssemblies()
{
    Total = 0;
    // One model is made per table row, in row order, so a row number is also an index into
    // SortModels. ModelOfSortName relies on this, and a skipped row would shift the models after
    // it.
    const int32_t rows = GetBaseRowCount(FOLIAGE_SORT_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        QE_Assembly* model = SortModels.Add(new QE_Assembly);
        const wChar* path = QueryFieldString(FOLIAGE_SORT_TABLE, row, 3);
        QE_Assembly::LoadModelEntity(model, path, false, 0);
        model->SetPosition(qeFloat3(2000.0f, 0.0f, 2000.0f));
        // The models serve as patterns for the instances, so the assembly itself starts hidden.
        model->ShowAssembly(false, 2);
        QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
    }
}

// An unknown name keeps its sort id; it has no model and is never drawn.
QE_Assembly* qeFoliage::ModelOfSortName(const wChar* name) const
{
    // Column 1 holds the sort's name. A negative row means the name is unknown, and a row past the
    // loaded models, as when the assemblies were never created, also gives null.
    const int32_t row = GetFieldIdByColumn(FOLIAGE_SORT_TABLE, 1, name);
    if (row < 0) {
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", L"BASE_Foliage", 1, name ? name : L"");
    }
    return row >= 0 && (uint32_t)row < SortModels.ElementNum() ? SortModels[(uint32_t)row] : nullptr;
}

void qeFoliage::AddLevelSort(const wChar* name)
{
    // Name and model are added together so that both lists stay indexed by the sort id. A null
    // model is added too; leaving it out would give later ids the wrong model.
    CopySortName(SortNames.AddNew(), name);
    LevelSortModels.Add(ModelOfSortName(name));
}

// A saved game's sort name for an id: the level read in the same load has usually named
// it already, and then the id keeps that name and model; a different name takes the id
// over with its own model; an id the level did not name is added.
void qeFoliage::MatchLevelSort(uint32_t id, const wChar* name)
{
    // Ids arrive in rising order from ReadSaveBlock, so an id past the end is the next free one.
    // With three level sorts and four saved names, ids 0 to 2 are compared and id 3 is added.
    if (id >= SortNames.ElementNum()) {
        AddLevelSort(name);
        return;
    }
    FoliageSortName saved;
    // The saved name is cut to the stored length before the comparison, so an overlong name still
    // matches the entry that was cut the same way.
    CopySortName(&saved, name);
    if (wcscmp(SortNames[id]->Name, saved.Name) == 0) {
        return;
    }
    *SortNames[id] = saved;
    QE_Assembly* model = ModelOfSortName(saved.Name);
    if (id < LevelSortModels.ElementNum()) {
        // The old pointer leaves the list and the new one goes in at the same place, which keeps
        // the models of all later ids where they were.
        LevelSortModels.DeletePointerOrder(id);
    }
    LevelSortModels.InsertElement(model, id < LevelSortModels.ElementNum() ? id : LevelSortModels.ElementNum());
}

// Makes an empty record for each grid place, row by row: column 2 of row 1 becomes record
// FOLIAGE_GRID_CHUNKS + 2. The definition file is matched entry by entry against this order, so
// changing the loops would make existing files fail the check.
void qeFoliage::CreateFoliageChunks()
{
    for (int32_t row = 0; row < FOLIAGE_GRID_CHUNKS; row++) {
        for (int32_t column = 0; column < FOLIAGE_GRID_CHUNKS; column++) {
            FoliageChunk* chunk = Chunks.AddNew();
            chunk->Terrain = TerrainChunkAt(column, row, 120);
            // Each chunk gets a set for every sort, empty or not, so a set's index equals its sort
            // id. Sorts named after this point get no set here.
            for (uint32_t s = 0; s < SortNames.ElementNum(); s++) {
                chunk->Sets.AddNew()->SortId = (int32_t)s;
            }
        }
    }
}

// Gives each loaded position its matrix and makes the first buffers. Matrices are appended to
// those already there, so this is meant to run once per load, on sets whose Transforms are still
// empty; transform i then belongs to position i.
void qeFoliage::BuildFoliageInstances()
{
    for (uint32_t c = 0; c < Chunks.ElementNum(); c++) {
        FoliageChunk* chunk = Chunks[c];
        for (uint32_t s = 0; s < chunk->Sets.ElementNum(); s++) {
            FoliageSortSet* set = chunk->Sets[s];
            if (set->Positions.Size > 0) {
                // Room for all the matrices is asked for at once instead of growing step by step
                // during the loop.
                set->Transforms.Grow(set->Transforms.ElementNum() + (uint32_t)set->Positions.Size);
            }
            for (int32_t i = 0; i < set->Positions.Size; i++) {
                MakeFoliageTransform(*set->Transforms.AddNew(), set->Positions[i]);
            }
            if (set->Transforms.ElementNum() > 0) {
                // The lock is taken for one set at a time, so rendering can get in between sets
                // while a large level is built.
                RENDER_LOCK();
                InitSortBuffers(set);
                RENDER_UNLOCK();
            }
        }
    }
}

void qeFoliage::ClearFoliageChunks()
{
    for (uint32_t c = 0; c < Chunks.ElementNum(); c++) {
        FoliageChunk* chunk = Chunks[c];
        // The terrain owns its chunks; the record only points at one and must not delete it.
        chunk->Terrain = nullptr;
        for (uint32_t s = 0; s < chunk->Sets.ElementNum(); s++) {
            FoliageSortSet* set = chunk->Sets[s];
            set->Transforms.DeleteAllPointers();
            ReleaseSortData(set);
        }
        chunk->Sets.DeleteAllPointers();
    }
    Chunks.DeleteAllPointers();
}

void qeFoliage::ResetFoliage()
{
    // Ends a level but keeps SortModels, so the next level can look up its sorts without loading
    // the models again. ReleaseFoliage is the one that gives those up.
    LevelSortModels.ClearPointers();
    SortNames.DeleteAllPointers();
    ClearFoliageChunks();
}

void qeFoliage::ReleaseFoliage()
{
    for (uint32_t i = 0; i < SortModels.ElementNum(); i++) {
        if (SortModels[i]) {
            // Each model lets go of its elements before the model object itself is deleted below.
            SortModels[i]->ReleaseAssemblyElements();
        }
    }
    SortModels.DeleteAllPointers();
    LevelSortModels.ClearPointers();
    ClearFoliageChunks();
}

// Buffers ------------------------------------------------------------------------------------

void qeFoliage::RebuildInstanceArray(FoliageSortSet* set) const
{
    // Transforms is a list of pointers to separate matrices, while a buffer upload needs them side
    // by side in memory. This copy keeps the order, so element i of the array is transform i.
    const int32_t n = (int32_t)set->Transforms.ElementNum();
    ResizeArray(set->InstanceArray, n);
    for (int32_t i = 0; i < n && i < set->InstanceArray.Size; i++) {
        set->InstanceArray[i] = *set->Transforms[(uint32_t)i];
    }
}

void qeFoliage::RebuildShadowArray(FoliageSortSet* set) const
{
    // Must run again whenever Transforms changes, because its length has to equal that of the
    // instance array before buffers are made or filled.
    const int32_t n = (int32_t)set->Transforms.ElementNum();
    ResizeArray(set->ShadowArray, n);
    for (int32_t i = 0; i < n && i < set->ShadowArray.Size; i++) {
        // World matrix first, then the light's view, so each entry takes a model vertex straight
        // into light space. The products hold only for the ShadowLightView of this moment.
        MatrixMultiply(set->ShadowArray[i], *set->Transforms[(uint32_t)i], ShadowLightView);
    }
}

void qeFoliage::InitSortBuffers(FoliageSortSet* set)
{
    // The instance array is refreshed in any case, but a set that already has a vertex buffer
    // keeps it: this makes first buffers only. New ones for a changed count come from
    // RebuildChunkBuffers.
    RebuildInstanceArray(set);
    if (set->InstanceArray.Size == 0 || set->InstanceBuffer) {
        return;
    }
    CreateInstanceBuffer(set);
    const int32_t n = set->InstanceArray.Size;
    ResizeArray(set->ShadowArray, n);
    for (int32_t i = 0; i < set->ShadowArray.Size; i++) {
        // Identity matrices bring the shadow array to the instance count, which fixes the shadow
        // buffer's size. They stand there until RebuildShadowArray puts in the light-space
        // products.
        MakeIdentityMatrix(set->ShadowArray[i]);
    }
    CreateShadowBufferAndView(set);
}

void qeFoliage::RebuildSortBuffers(FoliageSortSet* set)
{
    // Works from the arrays as they are and does not look at Transforms, so both must have been
    // rebuilt already. An emptied set ends up with no buffers.
    if (set->InstanceArray.Size == 0) {
        return;
    }
    CreateInstanceBuffer(set);
    // Instance and shadow entries belong together by index. If the lengths differ, the set gets
    // its vertex buffer but no shadow buffer.
    if (set->ShadowArray.Size == set->InstanceArray.Size) {
        CreateShadowBufferAndView(set);
    } else {
        LogMessage(L"Error! 650");
    }
}

void qeFoliage::ReleaseSetBuffers(FoliageSortSet* set)
{
    // Only GPU objects go; the arrays and transforms stay, so RebuildSortBuffers can make new
    // buffers from them directly.
    ReleaseComObject(set->ShadowBuffer);
    ReleaseComObject(set->InstanceBuffer);
    ReleaseComObject(set->ShadowView);
}

void qeFoliage::RebuildChunkBuffers(TerrainChunk* terrainChunk)
{
    for (uint32_t c = 0; c < Chunks.ElementNum(); c++) {
        FoliageChunk* chunk = Chunks[c];
        if (chunk->Terrain != terrainChunk) {
            continue;
        }
        for (uint32_t s = 0; s < chunk->Sets.ElementNum(); s++) {
            // Release has to come before rebuild, since the creating functions overwrite the
            // pointers. Sets that did not change are remade from their present arrays with the
            // same content.
            ReleaseSetBuffers(chunk->Sets[s]);
            RebuildSortBuffers(chunk->Sets[s]);
        }
    }
}

void qeFoliage::ReleaseSortData(FoliageSortSet* set)
{
    // Leaves the set as an empty record that keeps its sort id.
    ReleaseSetBuffers(set);
    set->Positions.Clear();
    set->InstanceArray.Clear();
    set->Transforms.DeleteAllPointers();
    set->ShadowArray.Clear();
}

FoliageChunk* qeFoliage::FindChunk(const TerrainChunk* terrainChunk) const
{
    // Without this test a null argument would match the first record whose own Terrain is null.
    if (!terrainChunk) {
        return nullptr;
    }
    for (uint32_t c = 0; c < Chunks.ElementNum(); c++) {
        if (Chunks[c]->Terrain == terrainChunk) {
            return Chunks[c];
        }
    }
    return nullptr;
}

// Clearing ---------------------------------------------------------------------------------

void qeFoliage::RefreshSetAfterRemoval(FoliageSortSet* set)
{
    // Expects Transforms already trimmed while Positions still has its old length; everything else
    // in the set is derived again from Transforms.
    RebuildInstanceArray(set);
    // The old count is taken off before the array is resized, then each survivor is counted again.
    // A set that goes from 10 to 7 lowers Total by 3.
    Total -= set->Positions.Size;
    const int32_t n = (int32_t)set->Transforms.ElementNum();
    ResizeArray(set->Positions, n);
    for (int32_t i = 0; i < n && i < set->Positions.Size; i++) {
        const qeMatrix& m = *set->Transforms[(uint32_t)i];
        // Positions are read back from the matrices' fourth row, so position i and transform i
        // agree again whatever order the removal left behind.
        set->Positions[i] = qeFloat3(m.m[3][0], m.m[3][1], m.m[3][2]);
        Total++;
    }
    // Follows the new instance array, so that both have the same length when they are written to
    // the buffers.
    RebuildShadowArray(set);
    if (set->ShadowArray.Size != set->InstanceArray.Size) {
        LogMessage(L"Error! ClearAreaOnChunk %d %d", set->ShadowArray.Size, set->InstanceArray.Size);
    }
    if (n > 0) {
        // The buffers keep their size: fewer instances need no new buffers.
        RENDER_LOCK();
        FillMatrixBuffer(set->InstanceBuffer, set->InstanceArray.Data, set->InstanceArray.Size);
        // The buffer now has stale room at its end, and this count is what keeps it from being
        // drawn. It changes under the same lock as the content.
        set->InstanceCount = set->InstanceArray.Size;
        RENDER_UNLOCK();
        RENDER_LOCK();
        FillMatrixBuffer(set->ShadowBuffer, set->ShadowArray.Data, set->ShadowArray.Size);
        RENDER_UNLOCK();
    } else {
        ReleaseSetBuffers(set);
    }
}

void qeFoliage::ClearAreaOnChunk(TerrainChunk* terrainChunk, float minX, float maxX, float minZ, float maxZ)
{
    // Removes the instances filed under this chunk that stand in the rectangle. A chunk without a
    // record, or a null one, is left alone.
    FoliageChunk* chunk = FindChunk(terrainChunk);
    if (!chunk) {
        return;
    }
    for (uint32_t s = 0; s < chunk->Sets.ElementNum(); s++) {
        FoliageSortSet* set = chunk->Sets[s];
        bool removed = false;
        // Walking from the end means a deletion never disturbs the entries still to be visited.
        for (int32_t i = (int32_t)set->Transforms.ElementNum() - 1; i >= 0; i--) {
            if (InsideRectangle(*set->Transforms[(uint32_t)i], minX, maxX, minZ, maxZ)) {
                set->Transforms.DeletePointer(i);
                removed = true;
            }
        }
        // The refresh runs once per set, after all its deletions, and untouched sets skip the
        // rebuild and upload altogether.
        if (removed) {
            RefreshSetAfterRemoval(set);
        }
    }
}

/*
================
qeFoliage::ClearFoliageUnderObject

The chunks under the four corners of the footprint and their neighbours: the brush files
every instance under the chunk of its centre, so an instance may lie beyond the bounds of
the chunk that holds it.
================
*/
void qeFoliage::ClearFoliageUnderObject(float minX, float maxX, float minZ, float maxZ)
{
    CMorvane_Terrain* terrain = GetTerrain();
    if (!terrain) {
        return;
    }
    CGrowableArray<TerrainChunk*> gathered;
    int32_t count = 0;
    auto append = [&gathered, &count](TerrainChunk* chunk) {
        if (count >= gathered.Capacity) {
            // At most 4 corners with 9 chunks each, 36 pointers, are gathered, so a single growth
            // by 150 is enough.
            gathered.GrowTo(gathered.Capacity + 150);
        }
        if (count < gathered.Capacity) {
            gathered.Data[count++] = chunk;
            gathered.Size = count;
        }
    };
    const qeFloat3 corners[4] = { qeFloat3(minX, 0, minZ), qeFloat3(maxX, 0, minZ), qeFloat3(maxX, 0, maxZ),
                                  qeFloat3(minX, 0, maxZ) };
    TerrainChunkIndex seen[4];
    for (int32_t k = 0; k < 4; k++) {
        const TerrainChunkIndex index = terrain->GetChunkAtPosition(corners[k]);
        // Stored before the chunk is tested, so seen[0] to seen[k] are always filled when a later
        // corner compares against them.
        seen[k] = index;
        // A negative column marks a corner that lies off the terrain; it adds nothing, and the
        // other corners still count.
        TerrainChunk* chunk = index.Column >= 0 ? terrain->GetTerrainChunk(index, 121) : nullptr;
        if (!chunk) {
            continue;
        }
        bool earlier = false;
        // A small object usually has all four corners in one chunk. Then only the first corner
        // gathers, giving that chunk and up to 8 neighbours; in the grid's corner chunk there are
        // just 3.
        for (int32_t e = 0; e < k; e++) {
            earlier = earlier || SameIndex(seen[e], index);
        }
        if (earlier) {
            continue;
        }
        append(chunk);
        for (int32_t i = -1; i <= 1; i++) {
            for (int32_t j = -1; j <= 1; j++) {
                const int32_t column = index.Column + i;
                const int32_t row = index.Row + j;
                if ((i == 0 && j == 0) || column < 0 || column >= FOLIAGE_GRID_CHUNKS || row < 0 ||
                    row >= FOLIAGE_GRID_CHUNKS) {
                    continue;
                }
                if (TerrainChunk* neighbour = terrain->GetTerrainChunk({ column, row }, 121)) {
                    append(neighbour);
                }
            }
        }
    }
    // Corners in different chunks share neighbours, so the gathered list can hold a chunk more
    // than once. With corners in columns 5 and 6 of one row, each chunk is also the other's
    // neighbour. This second list lets each be cleared once.
    CGrowableArray<TerrainChunk*> handled;
    int32_t handledCount = 0;
    // Sized for the case that no chunk repeats, which is why the writes below need no capacity
    // test.
    handled.GrowTo(count > 0 ? count : 1);
    for (int32_t g = 0; g < count; g++) {
        TerrainChunk* chunk = gathered.Data[g];
        bool done = false;
        for (int32_t h = 0; h < handledCount && !done; h++) {
            done = handled.Data[h]->Column == chunk->Column && handled.Data[h]->Row == chunk->Row;
        }
        if (done) {
            continue;
        }
        handled.Data[handledCount++] = chunk;
        ClearAreaOnChunk(chunk, minX, maxX, minZ, maxZ);
    }
}

// The definition file and the save block ----------------------------------------------------

namespace {

// One chunk entry's sets read into a set list; a set entry beyond the list, or whose
// sort id is not the record's, stops the read. The bounded cursor refuses counts larger
// than the bytes left.
enum class SetReadResult { Done, SortMismatch, TooManySets, CutShort };

SetReadResult ReadDefinitionSets(QE_ByteCursor& cursor, FoliageChunk* chunk, int32_t* total)
{
    int32_t setCount = 0;
    // A set entry takes at least 8 bytes, the sort id and the position count. With 80 bytes left,
    // a count above 10 cannot be true and is refused before the loop starts.
    if (!cursor.Count(&setCount, 8)) {
        return SetReadResult::CutShort;
    }
    for (int32_t s = 0; s < setCount; s++) {
        if ((uint32_t)s >= chunk->Sets.ElementNum()) {
            return SetReadResult::TooManySets;
        }
        FoliageSortSet* set = chunk->Sets[(uint32_t)s];
        int32_t sort = 0;
        int32_t n = 0;
        if (!cursor.Value(&sort)) {
            return SetReadResult::CutShort;
        }
        if (sort != set->SortId) {
            return SetReadResult::SortMismatch;
        }
        if (!cursor.Value(&n)) {
            return SetReadResult::CutShort;
        }
        if (n > 0) {
            // A position is three floats, 12 bytes. Dividing the bytes left avoids multiplying an
            // unchecked n, and testing before the resize keeps a damaged count from asking for a
            // huge array.
            if ((int64_t)n > cursor.BytesLeft() / 12) {
                return SetReadResult::CutShort;
            }
            ResizeArray(set->Positions, n);
            // A partly read array is emptied again, and the total grows only after a complete
            // read, so it matches the positions really held.
            if (set->Positions.Size != n || !cursor.Read(set->Positions.Data, (int64_t)n * 12)) {
                set->Positions.Clear();
                return SetReadResult::CutShort;
            }
            *total += n;
        }
    }
    return SetReadResult::Done;
}

// Writes the layout shared by the definition file and the save block: the chunk count, then for
// each chunk its column, row and set count, and for each set its sort id, position count and
// positions. Both readers take the fields in exactly this order. The first failed write stops
// everything after it.
bool WriteChunkEntries(QE_FileIO* file, const CContainer<FoliageChunk>& chunks)
{
    bool ok = file->WriteInt32((int32_t)chunks.ElementNum());
    for (uint32_t c = 0; ok && c < chunks.ElementNum(); c++) {
        const FoliageChunk* chunk = chunks[c];
        // A record without terrain is written as -1, -1, so it still takes its place in the
        // sequence.
        const int32_t column = chunk->Terrain ? chunk->Terrain->Column : -1;
        const int32_t row = chunk->Terrain ? chunk->Terrain->Row : -1;
        ok = file->WriteInt32(column) && file->WriteInt32(row) && file->WriteInt32((int32_t)chunk->Sets.ElementNum());
        for (uint32_t s = 0; ok && s < chunk->Sets.ElementNum(); s++) {
            const FoliageSortSet* set = chunk->Sets[s];
            ok = file->WriteInt32(set->SortId) && file->WriteInt32(set->Positions.Size);
            if (ok && set->Positions.Size > 0) {
                ok = file->WriteBytes(set->Positions.Data, set->Positions.Size * 12);
            }
        }
    }
    return ok;
}

} // namespace

void FoliageDefinitionFilePath(wChar* path, int32_t units)
{
    // The file lies in the same folder as the terrain file, under a fixed name.
    wChar folder[MAX_PATH];
    GetFolderOfPath(TerrainNames.Terrain, folder, MAX_PATH);
    FormatString(path, units, L"%s\\FoliageData.fol", folder);
}

bool qeFoliage::LoadFoliageFromDefinitionFileBin()
{
    wChar path[MAX_PATH];
    FoliageDefinitionFilePath(path, MAX_PATH);
    return LoadFoliageFromDefinitionFile(path);
}

/*
================
qeFoliage::LoadFoliageFromDefinitionFile

Reads positions into the empty records CreateFoliageChunks made. A mismatch, or a count
larger than the bytes left, stops the read with its "Error!" line: the chunks and sets
read before the bad entry keep their positions (a map editor's file that went wrong late
keeps most of its work), the bad set stays empty and the total counts what was kept.
================
*/
bool qeFoliage::LoadFoliageFromDefinitionFile(const wChar* path)
{
    return ReadDefinitionFile(path);
}

bool qeFoliage::ReadDefinitionFile(const wChar* path)
{
    // Total is counted afresh from what this file delivers. The records must already exist, made
    // for the same grid and the same list of sorts as when the file was written.
    Total = 0;
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        LogMessage(L"Error! LoadFoliageFromDefinitionFileBin File not exist <%s>", path);
        return false;
    }
    QE_ByteCursor cursor(&file);
    int32_t chunkCount = 0;
    // The count must agree exactly, since entries are paired with records by position and not
    // searched for.
    if (!cursor.Value(&chunkCount) || chunkCount != (int32_t)Chunks.ElementNum()) {
        file.CloseFile();
        LogMessage(L"Error! LoadFoliageFromDefinitionFileBin FoliageOnTerrainChunk not equal <%s>", path);
        return false;
    }
    for (uint32_t c = 0; c < Chunks.ElementNum(); c++) {
        FoliageChunk* chunk = Chunks[c];
        int32_t column = 0;
        int32_t row = 0;
        if (!cursor.Value(&column) || !cursor.Value(&row)) {
            file.CloseFile();
            LogMessage(L"Error! LoadFoliageFromDefinitionFileBin the file ends in chunk entry %d <%s>", (int)c, path);
            return false;
        }
        // The stored column and row confirm the pairing. A record without terrain cannot be
        // confirmed and counts as a mismatch.
        if (!chunk->Terrain || column != chunk->Terrain->Column || row != chunk->Terrain->Row) {
            file.CloseFile();
            LogMessage(L"Error! LoadFoliageFromDefinitionFileBin TerrainChunkXY not equal <%s>", path);
            return false;
        }
        // Total is passed by address, so sets read before a failure are already counted when the
        // function returns false.
        const SetReadResult result = ReadDefinitionSets(cursor, chunk, &Total);
        if (result != SetReadResult::Done) {
            file.CloseFile();
            if (result == SetReadResult::SortMismatch) {
                LogMessage(L"Error! LoadFoliageFromDefinitionFileBin FoliageSort not equal <%s>", path);
            } else if (result == SetReadResult::TooManySets) {
                LogMessage(L"Error! LoadFoliageFromDefinitionFileBin chunk %d lists more sets than the level has sorts "
                           L"(%d) <%s>",
                           (int)c, (int)chunk->Sets.ElementNum(), path);
            } else {
                LogMessage(L"Error! LoadFoliageFromDefinitionFileBin the file ends in chunk entry %d <%s>", (int)c,
                           path);
            }
            return false;
        }
    }
    file.CloseFile();
    return true;
}

bool qeFoliage::SaveFoliageToDefinitionFileBin(const wChar* path)
{
    // Opening for writing empties an existing file at once, so after a failed write the former
    // content is gone too.
    QE_FileIO file;
    if (file.OpenFile(path, L"wb") != 0) {
        return false;
    }
    const bool ok = WriteChunkEntries(&file, Chunks);
    file.CloseFile();
    return ok;
}

bool qeFoliage::SaveFoliageToSaveFileBin(QE_FileIO* file)
{
    if (!file || file->IsPackaged()) {
        return true;                           // a package stream is never written
    }
    // Eight units including the zero make up the 16 bytes that ReadSaveBlock takes first. The sort
    // names follow at a fixed length each, then the chunk entries.
    wChar tag[8] = { L'F', L'o', L'l', L'i', L'a', L'g', L'e', 0 };
    bool ok = file->WriteWCharArray(tag, 8) && file->WriteInt32((int32_t)SortNames.ElementNum());
    for (uint32_t i = 0; ok && i < SortNames.ElementNum(); i++) {
        ok = file->WriteWCharArray(SortNames[i]->Name, FOLIAGE_NAME_UNITS);
    }
    ok = ok && WriteChunkEntries(file, Chunks);
    if (!ok) {
        LogMessage(L"Error! SaveFoliageToSaveFileBin: a write failed");
    }
    return ok;
}

/*
================
qeFoliage::LoadFoliageFromSaveFileBin

Creates the chunk records with their sets and positions; the transforms and buffers are
built after the whole load. Counts that need more bytes than the file has left are a
damaged block: "Error!", the names and chunks this read added are taken out again, and
the load is refused.
================
*/
bool qeFoliage::LoadFoliageFromSaveFileBin(QE_FileIO* file)
{
    if (!file) {
        return false;
    }
    // Names are copied by value because MatchLevelSort overwrites entries in place; for the models
    // the pointers are enough, as reading deletes none of them.
    std::vector<FoliageSortName> names;
    for (uint32_t i = 0; i < SortNames.ElementNum(); i++) {
        names.push_back(*SortNames[i]);
    }
    std::vector<QE_Assembly*> models;
    for (uint32_t i = 0; i < LevelSortModels.ElementNum(); i++) {
        models.push_back(LevelSortModels[i]);
    }
    const uint32_t chunks = Chunks.ElementNum();
    const int32_t total = Total;
    if (ReadSaveBlock(file)) {
        return true;
    }
    // Reading only adds names or changes them, never removes any, so cutting the surplus from the
    // end and copying the old values back restores the list.
    while (SortNames.ElementNum() > names.size()) {
        SortNames.DeleteElementOrder(SortNames.ElementNum() - 1);
    }
    for (uint32_t i = 0; i < names.size(); i++) {
        *SortNames[i] = names[i];
    }
    // The model list is refilled whole, because a name that took over an id has also changed a
    // pointer in the middle of it.
    LevelSortModels.ClearPointers();
    for (QE_Assembly* model : models) {
        LevelSortModels.Add(model);
    }
    // New chunks were added at the end, so taking records off the end reaches exactly those,
    // including one that was only half read.
    while (Chunks.ElementNum() > chunks) {
        FoliageChunk* chunk = Chunks[Chunks.ElementNum() - 1];
        for (uint32_t s = 0; s < chunk->Sets.ElementNum(); s++) {
            chunk->Sets[s]->Transforms.DeleteAllPointers();
            ReleaseSortData(chunk->Sets[s]);
        }
        Chunks.DeleteElementOrder(Chunks.ElementNum() - 1);
    }
    Total = total;
    return false;
}

bool qeFoliage::ReadSaveBlock(QE_FileIO* file)
{
    QE_ByteCursor cursor(file);
    wChar tag[8] = {};
    if (!cursor.Read(tag, 16)) {
        LogMessage(L"Error! LoadFoliageFromSaveFileBin: the block is cut short");
        return false;
    }
    Total = 0;
    int32_t names = 0;
    // A count is accepted only if that many full name records fit in the bytes left, so the loop
    // cannot be sent off by a damaged number.
    if (!cursor.Count(&names, FOLIAGE_NAME_UNITS * 2)) {
        LogMessage(L"Error! LoadFoliageFromSaveFileBin: %d names for %d bytes left", names, (int)cursor.BytesLeft());
        return false;
    }
    for (int32_t i = 0; i < names; i++) {
        // One unit longer than the stored field and zeroed, so a field filled to its last unit
        // still ends in a terminator.
        wChar name[FOLIAGE_NAME_UNITS + 1] = {};
        if (!cursor.Read(name, FOLIAGE_NAME_UNITS * 2)) {
            LogMessage(L"Error! LoadFoliageFromSaveFileBin: name %d is cut short", i);
            return false;
        }
        MatchLevelSort((uint32_t)i, name);
    }
    int32_t chunks = 0;
    // The least a chunk entry can take is 12 bytes: column, row and set count. With 1,000 bytes
    // left, 83 chunks are possible and 84 are refused.
    if (!cursor.Count(&chunks, 12)) {
        LogMessage(L"Error! LoadFoliageFromSaveFileBin: %d chunks for %d bytes left", chunks, (int)cursor.BytesLeft());
        return false;
    }
    for (int32_t c = 0; c < chunks; c++) {
        int32_t column = 0;
        int32_t row = 0;
        int32_t sets = 0;
        if (!cursor.Value(&column) || !cursor.Value(&row)) {
            LogMessage(L"Error! LoadFoliageFromSaveFileBin: chunk entry %d is cut short", c);
            return false;
        }
        // The record joins the list before its sets are read, so that a failure further down
        // leaves it where the caller's clean-up finds it.
        FoliageChunk* chunk = Chunks.AddNew();
        chunk->Terrain = TerrainChunkAt(column, row, 124);
        chunk->Dirty = 1;
        if (!cursor.Count(&sets, 8)) {
            LogMessage(L"Error! LoadFoliageFromSaveFileBin: chunk %d %d lists %d sets for %d bytes left", column, row,
                       sets, (int)cursor.BytesLeft());
            return false;
        }
        for (int32_t s = 0; s < sets; s++) {
            // Here the sets are created from the file with the sort ids it gives, whereas the
            // definition file fills sets that already exist.
            FoliageSortSet* set = chunk->Sets.AddNew();
            int32_t n = 0;
            if (!cursor.Value(&set->SortId) || !cursor.Value(&n)) {
                LogMessage(L"Error! LoadFoliageFromSaveFileBin: set %d of chunk %d %d is cut short", s, column, row);
                return false;
            }
            // A set without positions keeps its record, so the brush can still find the sort in
            // this chunk later.
            if (n < 1) {
                continue;
            }
            if ((int64_t)n > cursor.BytesLeft() / 12) {
                LogMessage(L"Error! LoadFoliageFromSaveFileBin: %d positions for %d bytes left", n,
                           (int)cursor.BytesLeft());
                return false;
            }
            ResizeArray(set->Positions, n);
            if (set->Positions.Size != n || !cursor.Read(set->Positions.Data, (int64_t)n * 12)) {
                set->Positions.Clear();
                LogMessage(L"Error! LoadFoliageFromSaveFileBin: the positions of chunk %d %d are cut short", column, row);
                return false;
            }
            Total += n;
        }
    }
    return true;
}

// The brush ------------------------------------------------------------------------------------

namespace {

// Sorts ground by its height around zero, with a band of 0.01 to each side as level ground. The
// limits belong to both neighbours: a height of exactly 0.01f passes as placement 0 and as
// placement 1.
bool AcceptsPlacement(int32_t placement, float height)
{
    switch (placement) {
    case 0: return -0.01f <= height && height <= 0.01f;   // "Ground"
    case 1: return height >= 0.01f;                       // "Hill"
    case 2: return height <= -0.01f;                      // "Coast"
    default: return true;                                 // "EveryWere" and any other
    }
}

// The distance band of a roll of 0..100: the outer rings get more attempts.
void DistanceBand(int32_t roll, float radius, float* lo, float* hi)
{
    // Of the 101 rolls, 3 fall in the innermost ring, then 8, 15, 25 and 50. A roll of 30 passes
    // 2, 10 and 25 and stops at band 3, which for radius 10 means distances from 6 to 8. This
    // makes up for the larger area of the outer rings.
    static const int32_t tops[5] = { 2, 10, 25, 50, 100 };
    int32_t band = 0;
    while (band < 4 && roll > tops[band]) {
        band++;
    }
    *lo = radius * 0.2f * (float)band;
    *hi = radius * 0.2f * (float)(band + 1);
}

} // namespace

void qeFoliage::PaintFoliageWithBrush(const qeFloat3& centre, float radius, float density, int32_t placement,
                                      int32_t sort)
{
    CMorvane_Terrain* terrain = GetTerrain();
    if (!terrain) {
        return;
    }
    const TerrainChunkIndex index = terrain->GetChunkAtPosition(centre);
    // Only the chunk under the brush's centre receives instances, even those that land across its
    // border. That is why clearing has to look at neighbours as well.
    FoliageChunk* chunk = FindChunk(index.Column >= 0 ? terrain->GetTerrainChunk(index, 123) : nullptr);
    if (!chunk) {
        return;
    }
    // A quarter of the circle's area times the density: density 1 and radius 10 give 78 attempts.
    // It is an upper limit, since attempts on unsuitable ground are not repeated.
    const int32_t attempts = (int32_t)(density * 3.1415927f * radius * radius * 0.25f);
    for (uint32_t s = 0; s < chunk->Sets.ElementNum(); s++) {
        FoliageSortSet* set = chunk->Sets[s];
        if (set->SortId != sort) {
            continue;
        }
        for (int32_t a = 0; a < attempts; a++) {
            float lo = 0.0f;
            float hi = 0.0f;
            DistanceBand(rand() % 101, radius, &lo, &hi);
            float dx = RandomUnit() * 2.0f - 1.0f;
            float dz = RandomUnit() * 2.0f - 1.0f;
            // A draw of exactly 0.5 gives 0, so both parts can be zero, and the division by the
            // length below would then fail. One new draw is tried, and after that a fixed 0.1
            // guarantees a usable length.
            if (dx == 0.0f && dz == 0.0f) {
                dx = RandomUnit() * 2.0f - 1.0f;
                dz = RandomUnit() * 2.0f - 1.0f;
                if (dx == 0.0f && dz == 0.0f) {
                    dx = 0.1f;
                    dz = RandomUnit() * 2.0f - 1.0f;
                }
            }
            const float length = sqrtf(dx * dx + dz * dz);
            dx /= length;
            dz /= length;
            const float distance = lo + (hi - lo) * RandomUnit();
            // The height is the brush centre's, not the ground's under the candidate; the terrain
            // height only decides whether the spot is accepted.
            const qeFloat3 candidate(centre.x + dx * distance, centre.y, centre.z + dz * distance);
            if (!AcceptsPlacement(placement, terrain->GetTerrainHeight(candidate.x, candidate.z))) {
                continue;
            }
            // The transform and the position are appended together, so the same index means the
            // same instance in both, as OptimizeFoliage expects.
            MakeFoliageTransform(*set->Transforms.AddNew(), candidate);
            const int32_t n = set->Positions.Size;
            set->Positions.SetSize(n + 1);
            if (set->Positions.Size == n + 1) {
                set->Positions[n] = candidate;
            }
            Total++;
        }
        // The arrays are brought up to date before RebuildChunkBuffers, which builds from them and
        // not from Transforms.
        RebuildInstanceArray(set);
        RebuildShadowArray(set);
    }
    // Buffers grow to the new counts: every set of the chunk gets new ones.
    RebuildChunkBuffers(chunk->Terrain);
}

void qeFoliage::RemoveFoliageInCircle(TerrainChunk* terrainChunk, const qeFloat3& centre, float radius, float strength)
{
    // Removes instances within the radius by chance. The caller must pass a chunk once per stroke,
    // since each pass rolls again.
    FoliageChunk* chunk = FindChunk(terrainChunk);
    if (!chunk) {
        return;
    }
    for (uint32_t s = 0; s < chunk->Sets.ElementNum(); s++) {
        FoliageSortSet* set = chunk->Sets[s];
        bool removed = false;
        for (int32_t i = (int32_t)set->Transforms.ElementNum() - 1; i >= 0; i--) {
            const qeMatrix& m = *set->Transforms[(uint32_t)i];
            const float dx = m.m[3][0] - centre.x;
            const float dy = m.m[3][1] - centre.y;
            const float dz = m.m[3][2] - centre.z;
            // The distance includes height, so the brush acts as a sphere, and an instance exactly
            // at the radius stays.
            if (sqrtf(dx * dx + dy * dy + dz * dz) >= radius) {
                continue;
            }
            // Strength is the chance of removal: 0.3 takes about 30 of 100 instances, and 1 takes
            // every one, because the draw stays below 100.
            if (strength * 100.0f >= RandomUnit() * 100.0f) {
                set->Transforms.DeletePointer(i);
                removed = true;
            }
        }
        if (removed) {
            RefreshSetAfterRemoval(set);
        }
    }
}

void qeFoliage::EraseFoliageWithBrush(const qeFloat3& centre, float radius, float strength)
{
    CMorvane_Terrain* terrain = GetTerrain();
    if (!terrain) {
        return;
    }
    const TerrainChunkIndex first = terrain->GetChunkAtPosition(centre);
    // The centre's chunk goes first; when the centre is off the terrain, the points around it may
    // still reach chunks.
    if (first.Column >= 0) {
        RemoveFoliageInCircle(terrain->GetTerrainChunk(first, 123), centre, radius, strength);
    }
    const float offsets[8][2] = { { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 }, { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } };
    // Nine places are enough for the centre and the eight points. Remembering the indexes is what
    // keeps the strength true: at 0.5, a chunk visited twice would lose about 75 percent instead
    // of half.
    TerrainChunkIndex handled[9] = { first };
    int32_t handledCount = 1;
    for (const auto& offset : offsets) {
        const qeFloat3 point(centre.x + offset[0] * radius, centre.y, centre.z + offset[1] * radius);
        const TerrainChunkIndex index = terrain->GetChunkAtPosition(point);
        bool done = false;
        for (int32_t h = 0; h < handledCount && !done; h++) {
            done = SameIndex(handled[h], index);
        }
        if (done) {
            continue;
        }
        // Noted even when off the terrain, so further points with that index are passed over
        // quickly.
        handled[handledCount++] = index;
        if (index.Column >= 0) {
            RemoveFoliageInCircle(terrain->GetTerrainChunk(index, 123), centre, radius, strength);
        }
    }
}

/*
================
qeFoliage::OptimizeFoliage

Drops the instances that lie outside their chunk and thins crowded ground: every instance
of the chunk (all its sets together) is counted in its 1 x 1 cell, and one that takes its
cell above 3 is removed.
================
*/
void qeFoliage::OptimizeFoliage()
{
    // Static because 128 x 128 counters take 64 KB, a lot for the stack. All calls share the grid,
    // so two must not run at the same time.
    static int32_t cells[128][128];
    for (uint32_t c = 0; c < Chunks.ElementNum(); c++) {
        FoliageChunk* chunk = Chunks[c];
        // Cleared per chunk and not per set, so the limit applies to all sorts in a cell together;
        // earlier sets use up the places first.
        memset(cells, 0, sizeof(cells));
        const TerrainChunk* bounds = chunk->Terrain;
        for (uint32_t s = 0; s < chunk->Sets.ElementNum(); s++) {
            FoliageSortSet* set = chunk->Sets[s];
            bool removed = false;
            // Index k must mean the same instance in Positions and Transforms. Positions stays
            // unchanged during the loop and the walk runs from the end, so deleting a transform
            // leaves the pairs still to come intact.
            for (int32_t k = set->Positions.Size - 1; k >= 0; k--) {
                if (k >= (int32_t)set->Transforms.ElementNum()) {
                    continue;                  // positions not yet given transforms
                }
                const qeFloat3 p = set->Positions[k];
                // A record without terrain has no bounds to lie in, so all its instances that have
                // transforms are dropped.
                bool drop = !bounds || p.x < bounds->X0 || p.x > bounds->X1 || p.z < bounds->Z0 || p.z > bounds->Z1;
                if (!drop) {
                    // Cells are counted from the chunk's own corner: with X0 at 256, an x of 300.7
                    // falls in cell 44.
                    const int32_t cx = (int32_t)(p.x - bounds->X0);
                    const int32_t cz = (int32_t)(p.z - bounds->Z0);
                    // A position inside the chunk but beyond the 128 cells is kept and not
                    // counted.
                    if (cx >= 0 && cx < 128 && cz >= 0 && cz < 128) {
                        // The first three instances met in a cell stay and the fourth and later
                        // ones go. Since the walk runs backwards, the newest entries of a set are
                        // the ones kept.
                        drop = ++cells[cx][cz] > 3;
                    }
                }
                if (drop) {
                    set->Transforms.DeletePointer(k);
                    removed = true;
                }
            }
            if (removed) {
                // Positions, Total and the buffers catch up only here, after the index pairs are
                // no longer needed.
                RefreshSetAfterRemoval(set);
            }
        }
    }
}
