/*
 * Draws lens flares: each record has a source in the world and a set of textured patches laid
 * along the screen line from that source through a focus point. Records are filled from text
 * blocks, binary files or copies and live in one locked table, where the id is the index and
 * released slots are used again. RenderFlares first measures with occlusion queries how much of
 * each source the scene hides and fades the flare towards that share. It then writes the patches
 * as quads into one dynamic buffer and adds them to the picture in a single draw.
 */
#include "QE_FlareStack.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Camera.h"
#include "QE_Log.h"
#include "QE_ParticleRender.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <cmath>
#include <cstring>
#include <mutex>

// GetFlare hands this record out for a wrong id, so its callers get something to read and write
// instead of null. It is shared by them all and is not in the table, so it is not drawn.
CFlare FlareStackFallback;
// Scale of the patches by the distance from source to focus, measured in half screen diagonals.
// Loaded by InitFlareSystem; while it has no points RenderFlares uses 1.
CGraph FlareSize;

namespace {

// Assemblies are read on the loading threads as well: ids are handed out, looked up and
// given back under one lock, since the table may grow under a reader.
std::recursive_mutex FlareLock;

CFlareStack& Stack()
{
    static CFlareStack stack;
    return stack;
}

// Leaves a null for each query that could not be made. RenderFlares measures a flare only when it
// has both, and otherwise draws it as fully seen.
void CreateQueries(CFlare* flare)
{
    flare->Queries[0] = flare->Queries[1] = nullptr;
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        return;                                // no device (tools, tests without one): no queries
    }
    D3D11_QUERY_DESC desc = {};
    desc.Query = D3D11_QUERY_OCCLUSION;
    for (ID3D11Query*& query : flare->Queries) {
        if (FAILED(device->Device->CreateQuery(&desc, &query))) {
            query = nullptr;
        }
    }
}

void ReleaseQueries(CFlare* flare)
{
    for (ID3D11Query*& query : flare->Queries) {
        if (query) {
            query->Release();
            query = nullptr;
        }
    }
}

// The pointer is nulled as well, so a second ReleaseFlareSystem does nothing here and RenderFlares
// finds the buffers missing and returns early.
template <class T> void ReleaseComObject(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

// The 80-byte block of the patch shader: the placing matrix (identity: the quads are laid
// out in pixels) and the target's size.
struct FlareScreenBlock {
    qeMatrix Matrix;
    float    Screen[4];
};
// 64 bytes of matrix and 16 of floats. The shader reads the block by byte offset, so a changed
// member should stop the build here rather than show up as misplaced quads.
static_assert(sizeof(FlareScreenBlock) == 80);

// The 208-byte block of the sphere: world, view, projection (transposed), colour.
struct FlareSphereBlock {
    qeMatrix World;
    qeMatrix View;
    qeMatrix Projection;
    qeFloat4 Colour;
};
// Three matrices of 64 bytes and one colour of 16.
static_assert(sizeof(FlareSphereBlock) == 208);

// Answers null after logging when the device refuses. The callers store that null, and
// RenderFlares tests all three buffers before it draws.
ID3D11Buffer* MakeBuffer(ID3D11Device* device, UINT bytes, D3D11_USAGE usage, UINT bind, UINT cpu)
{
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = bytes;
    desc.Usage = usage;
    desc.BindFlags = bind;
    desc.CPUAccessFlags = cpu;
    ID3D11Buffer* buffer = nullptr;
    if (FAILED(device->CreateBuffer(&desc, nullptr, &buffer))) {
        LogMessage(L"Error! InitFlareSystem CreateBuffer %u bytes", (unsigned)bytes);
        return nullptr;
    }
    return buffer;
}

// The drawing half of the start-up: buffers, atlas, shaders, the hidden sphere. Without a
// device (tools, tests that only read flares) there is nothing to make.
void CreateFlareResources(CFlareStack& s)
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        return;
    }
    // Six vertices a quad, as the patches are drawn without an index buffer. It is dynamic with
    // CPU write access because RenderFlares maps it anew each time it draws.
    s.QuadBuffer = MakeBuffer(device->Device, (UINT)(FLARE_QUAD_CAPACITY * 6 * sizeof(VertexXYZRGBAUV)),
                              D3D11_USAGE_DYNAMIC, D3D11_BIND_VERTEX_BUFFER, D3D11_CPU_ACCESS_WRITE);
    // The constant blocks are filled through UpdateSubresource, which does not work on dynamic
    // buffers, hence the default usage and no CPU access.
    s.ConstantBuffers[0] = MakeBuffer(device->Device, sizeof(FlareScreenBlock), D3D11_USAGE_DEFAULT,
                                      D3D11_BIND_CONSTANT_BUFFER, 0);
    s.ConstantBuffers[1] = MakeBuffer(device->Device, sizeof(FlareSphereBlock), D3D11_USAGE_DEFAULT,
                                      D3D11_BIND_CONSTANT_BUFFER, 0);
    if (s.ConstantBuffers[0]) {
        FlareScreenBlock block = {};
        MakeIdentityMatrix(block.Matrix);
        // Only a starting value: RenderFlares writes the viewport's size over it before it draws
        // any patch.
        block.Screen[0] = QEngine ? (float)QEngine->BackBufferWidth : 1.0f;
        block.Screen[1] = QEngine ? (float)QEngine->BackBufferHeight : 1.0f;
        RENDER_LOCK();                         // the progress-bar thread shares the context
        device->Context->UpdateSubresource(s.ConstantBuffers[0], 0, nullptr, &block, 0, 0);
        RENDER_UNLOCK();
    }
    D3D11_BLEND_DESC blend = {};
    // With an empty write mask the sphere's pixels still pass the depth test and are counted by
    // the queries, but no colour changes. If this state cannot be made, RenderFlares skips the
    // measuring and shows the flares whole.
    blend.RenderTarget[0].RenderTargetWriteMask = 0;
    if (FAILED(device->Device->CreateBlendState(&blend, &s.NoColourWrites))) {
        LogMessage(L"Error! InitFlareSystem CreateBlendState");
        s.NoColourWrites = nullptr;
    }
    const wChar* data = QEngine ? QEngine->DataFolder : L"Data";
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\Textures\\Effects\\Flares.dds", data);
    s.TextureId = LoadTexture(path, TS_TEXTURE2D, 0);
    FormatString(path, L"%s\\Shaders\\qdl_flare.fx", data);
    s.PixelShader = CreateShaderFromFile(path, 2, 0, GetGlobalShaderMacros());
    FormatString(path, L"%s\\Shaders\\qdl_simply_vs.fx", data);
    s.VertexShader = CreateShaderFromFile(path, 4, 0, GetGlobalShaderMacros());
    const uint32_t sphere = CreateMesh(L"MorvaData\\Models\\Sphere\\Sphere.mdl", false, false, -1, nullptr, nullptr,
                                       nullptr);
    MeshInstance* instance = GetMeshInstance(sphere);
    if (!instance) {
        LogMessage(L"Error! GetMeshById Mesh: %d %d", (int)GetMeshIdSlot(sphere), (int)GetMeshIdInstance(sphere));
    } else {
        // These values do not place the sphere for the queries: IssueOcclusion builds its own
        // world matrix from the flare's position and size.
        for (int i = 0; i < 3; i++) {
            instance->State.WorldPosition[i] = instance->State.PositionOffset[i] = instance->State.Rotation[i] = 0.0f;
            instance->State.Scale[i] = 1000.0f;
        }
        // Drawn only into the flares' queries, never by the scene's mesh pass.
        instance->State.Visible = 0;
        instance->State.HandedOut[1] = 0;
    }
    s.SphereModel = (int32_t)sphere;
}

// Refuses NaN and infinities read from text, since a single one would spread through the matrix
// products into every screen position worked out from it.
bool Finite3(const qeFloat3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

// Records ----------------------------------------------------------------------------------------

CFlare::CFlare()
{
    MakeIdentityMatrix(Matrix);
}

// Parts still present mean that the record was not emptied first. That is logged, and they are
// freed all the same.
CFlare::~CFlare()
{
    if (FlarePart.ElementNum() > 0) {
        LogMessage(L"Error! CFlare FlarePart.ElementNum() %d > 0", (int)FlarePart.ElementNum());
    }
    FlarePart.DeleteAllPointers();
    ReleaseQueries(this);
}

// Frees the parts only. The queries go in the destructor or in ReleaseFlare, and the slot keeps
// its InUse mark.
void CFlare::Release()
{
    FlarePart.DeleteAllPointers();
}

CFlareStack::~CFlareStack()
{
    // ReleaseFlareSystem empties the table, so flares found here were left without it.
    if (Flares.ElementNum() > 0) {
        LogMessage(L"Error! CFlareStack Flares.ElementNum() %d > 0", (int)Flares.ElementNum());
    }
    for (uint32_t i = 0; i < Flares.ElementNum(); i++) {
        if (Flares[i]) {
            // Emptying each record first keeps the CFlare destructor from logging its own message
            // for every one of them.
            Flares[i]->Release();
        }
    }
    Flares.DeleteAllPointers();
}

CFlareStack* GetFlareStack()
{
    return &Stack();
}

// The stack --------------------------------------------------------------------------------------

int32_t InitFlareSystem()
{
    CFlareStack& s = Stack();
    // The atlas is addressed in texels of a 1024 x 2048 image; 64 rows at most.
    memset(s.PatchAtlas, 0, sizeof(s.PatchAtlas));
    const int rows = GetBaseRowCount(FLARE_PATCH_TABLE);
    if (rows > FLARE_ATLAS_ROWS) {
        LogMessage(L"Error! InitFlareSystem: the flare patch table has %d rows, %d are used", rows, FLARE_ATLAS_ROWS);
    }
    // Rows that the table lacks keep the zeros set above. GetFlarePatchRect still accepts their
    // index and gives an empty rectangle.
    for (int i = 0; i < rows && i < FLARE_ATLAS_ROWS; i++) {
        // Left, top, right and bottom, as PutQuad uses them. A value of 256 texels becomes 256 /
        // 1024 = 0.25 across but 256 / 2048 = 0.125 down.
        s.PatchAtlas[i][0] = QueryFieldFloat(FLARE_PATCH_TABLE, i, 2) / 1024.0f;
        s.PatchAtlas[i][1] = QueryFieldFloat(FLARE_PATCH_TABLE, i, 3) / 2048.0f;
        s.PatchAtlas[i][2] = QueryFieldFloat(FLARE_PATCH_TABLE, i, 4) / 1024.0f;
        s.PatchAtlas[i][3] = QueryFieldFloat(FLARE_PATCH_TABLE, i, 5) / 2048.0f;
    }
    CreateFlareResources(s);
    const wChar* data = QEngine ? QEngine->DataFolder : L"Data";
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\Graphs\\FlareSize.gra", data);
    // Released first, so that a repeated start does not begin with the points of the earlier
    // curve.
    FlareSize.ReleasePoints();
    FlareSize.Load(path);
    // The answer is 0 even when a buffer, shader or texture could not be made: those failures are
    // handled where the things are used.
    return 0;
}

void ReleaseFlareSystem()
{
    CFlareStack& s = Stack();
    ReleaseComObject(s.QuadBuffer);
    ReleaseComObject(s.ConstantBuffers[0]);
    ReleaseComObject(s.ConstantBuffers[1]);
    ReleaseComObject(s.NoColourWrites);
    ReleaseAllFlares();
    FlareSize.ReleasePoints();
    if (s.TextureId != -1) {
        ReleaseTexture(s.TextureId);
    }
    if (s.PixelShader != -1) {
        KillShader(s.PixelShader);
    }
    if (s.VertexShader != -1) {
        KillShader(s.VertexShader);
    }
    if (s.SphereModel != -1) {
        ReleaseMesh((uint32_t)s.SphereModel);
    }
    // -1 marks each id as not held, so a second call releases nothing twice and ReadySphere
    // answers null from here on.
    s.TextureId = s.PixelShader = s.VertexShader = s.SphereModel = -1;
}

// Takes the first free slot before it grows the table, so an id that was given back may soon stand
// for another flare. Holders must drop an id once they release it.
int32_t CreateFlare()
{
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    CFlareStack& s = Stack();
    for (uint32_t i = 0; i < s.Flares.ElementNum(); i++) {
        CFlare* f = s.Flares[i];
        if (f && !f->InUse) {
            f->Shown = f->Visible = f->InUse = 1;
            f->FocusY = 0.66f;
            f->Size = 2000.0f;
            // CreateQueries overwrites both pointers, so queries still in the slot have to be
            // released before it or they would leak.
            ReleaseQueries(f);
            CreateQueries(f);
            return (int32_t)i;
        }
    }
    CFlare* f = s.Flares.Add(new CFlare());
    f->Shown = f->Visible = f->InUse = 1;
    f->FocusY = 0.66f;
    f->Size = 2000.0f;
    f->Sort = 1;
    f->Reserved32 = 0;
    f->Intensity = 1.0f;
    CreateQueries(f);
    return (int32_t)s.Flares.ElementNum() - 1;
}

// Tells whether the slot exists, not whether it is in use: the id of a released flare still passes
// until ReleaseAllFlares empties the table.
bool IsFlareId(int32_t id)
{
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    CFlareStack& s = Stack();
    return id >= 0 && (uint32_t)id < s.Flares.ElementNum() && s.Flares[(uint32_t)id];
}

// The pointer outlives the lock. Records are allocated one by one and the table holds only their
// addresses, so growth does not move them; a pointer is good until ReleaseAllFlares deletes the
// record.
CFlare* GetFlare(int32_t id)
{
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    if (!IsFlareId(id)) {
        LogMessage(L"Error! in GetFlare(), FlareID wrong!");
        return &FlareStackFallback;
    }
    return Stack().Flares[(uint32_t)id];
}

int32_t CopyFlare(int32_t id)
{
    // The lock is taken again inside IsFlareId and CreateFlare on the same thread, which is why
    // the mutex has to be recursive.
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    if (!IsFlareId(id)) {
        LogMessage(L"Error! in GetFlare(), FlareID wrong!");
        return -1;
    }
    const int32_t copy = CreateFlare();        // may grow the table: the source is fetched after
    const CFlare* from = Stack().Flares[(uint32_t)id];
    CFlare* to = Stack().Flares[(uint32_t)copy];
    // Copies the same leading bytes that the binary file stores. This relies on the part list and
    // the query pointers lying behind them; if they were included, both records would own the same
    // objects.
    memcpy((void*)to, (const void*)from, FLARE_STORED_BYTES);
    to->FlarePart.DeleteAllPointers();         // a reused record may still hold parts
    for (uint32_t i = 0; i < from->FlarePart.ElementNum(); i++) {
        // The parts are copied by value, so either flare can be released without touching the
        // other's.
        to->FlarePart.AddValue(*from->FlarePart[i]);
    }
    return copy;
}

// The record stays in the table, marked free for CreateFlare, so the other ids keep their meaning.
// Releasing the same id twice does no more than the first time.
void ReleaseFlare(int32_t id)
{
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    if (!IsFlareId(id)) {
        LogMessage(L"Error! in GetFlare(), FlareID wrong!");
        return;
    }
    CFlare* f = Stack().Flares[(uint32_t)id];
    f->InUse = f->Visible = f->Shown = 0;
    f->FlarePart.DeleteAllPointers();
    ReleaseQueries(f);
    f->IndexA = f->IndexB = -1;
}

void ReleaseAllFlares()
{
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    CFlareStack& s = Stack();
    for (uint32_t i = 0; i < s.Flares.ElementNum(); i++) {
        ReleaseFlare((int32_t)i);
    }
    // Deleting the records comes after the loop, which has emptied their parts, so the destructor
    // has nothing to log. New ids start again at 0.
    s.Flares.DeleteAllPointers();
}

int32_t FlaresInUse()
{
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    CFlareStack& s = Stack();
    int32_t n = 0;
    for (uint32_t i = 0; i < s.Flares.ElementNum(); i++) {
        // The && binds before the ?:, so an empty slot adds 0 and is not dereferenced.
        n += s.Flares[i] && s.Flares[i]->InUse ? 1 : 0;
    }
    return n;
}

const float* GetFlarePatchRect(int32_t row)
{
    if (row < 0 || row >= FLARE_ATLAS_ROWS) {
        return nullptr;
    }
    return Stack().PatchAtlas[row];
}

// Binary records ---------------------------------------------------------------------------------

bool LoadFlarePartFromFileBin(CFlarePart* part, QE_FileIO* file)
{
    if (!part || !file || !file->IsOpen()) {
        return false;
    }
    int32_t version = 0;
    // Read into a local first, so a file that ends early leaves the caller's part as it was.
    CFlarePart read;
    // The bytes go straight over the front of the record, so the order and size of its fields are
    // the file format. Moving a field would misread existing files.
    if (!file->ReadInt32(&version) || !file->ReadBytes((void*)&read, FLARE_PART_BYTES)) {
        LogMessage(L"Error! LoadFlarePartFromFileBin <%s>: the file ends inside a flare part", file->GetPath());
        return false;
    }
    *part = read;
    return true;
}

// Everything is read into temporaries first. The flare changes only once the header and all its
// parts have arrived, so a failed load leaves it untouched.
bool LoadFlareFromFileBin(CFlare* flare, QE_FileIO* file)
{
    if (!flare || !file || !file->IsOpen()) {
        return false;
    }
    int32_t version = 0;
    uint8_t stored[FLARE_STORED_BYTES];
    int32_t count = 0;
    if (!file->ReadInt32(&version) || !file->ReadBytes(stored, FLARE_STORED_BYTES) || !file->ReadInt32(&count)) {
        LogMessage(L"Error! LoadFlareFromFileBin <%s>: the file ends inside the flare", file->GetPath());
        return false;
    }
    // Each part takes a 4-byte version and its stored bytes. Checking the product against the
    // bytes left stops a damaged count before anything is allocated, and the 64-bit product cannot
    // overflow even for a count of 2,000,000,000.
    if (count < 0 || (int64_t)count * (4 + FLARE_PART_BYTES) > file->BytesLeft()) {
        LogMessage(L"Error! LoadFlareFromFileBin <%s>: %d parts do not fit the file", file->GetPath(), count);
        return false;
    }
    CContainer<CFlarePart> parts{ 8, 8 };
    for (int32_t i = 0; i < count; i++) {
        CFlarePart part;
        if (!LoadFlarePartFromFileBin(&part, file)) {
            parts.DeleteAllPointers();
            return false;
        }
        parts.AddValue(part);
    }
    memcpy((void*)flare, stored, FLARE_STORED_BYTES);
    for (uint32_t i = 0; i < parts.ElementNum(); i++) {
        // The pointer itself is handed over, behind any parts the flare already holds.
        flare->FlarePart.Add(parts[i]);
    }
    // Forgets the pointers without deleting, because the flare owns the parts now. Deleting them
    // here would leave it with dangling ones.
    parts.ClearPointers();
    return true;
}

// Text blocks ------------------------------------------------------------------------------------

bool ReadFlareBlock(CFlare* flare, QE_TokenReader& reader, const wChar* owner, bool ambient)
{
    // Without an opening brace the token is put back for the caller and the flare keeps its
    // values.
    if (!reader.EnterBlock()) {
        reader.Unread();
        return false;
    }
    flare->Reserved40 = -1;
    flare->Size = ambient ? 2000.0f : 0.1f;
    flare->FocusY = 0.66f;
    flare->FollowsAssembly = 0;
    // An ambient's flare keeps the Sort it came with and may change it by "Sort:". For other
    // owners the value is fixed here, and that word ends in the message for unknown commands.
    if (!ambient) {
        flare->Sort = 2;
    }
    bool result = true;
    while (reader.NextInBlock()) {
        if (reader.Is(L"{")) {
            continue;
        }
        if (reader.Is(L"Position:")) {
            qeFloat3 v;
            // Read into a local, so a bad line leaves the old position. The block is still read to
            // its end, which keeps the reader in step, and false is returned only then.
            if (reader.ReadFloats(&v.x, 3) && Finite3(v)) {
                flare->Position = v;
            } else {
                LogMessage(L"Error! LoadFlareFromText <%s>: Position: needs three numbers", owner);
                result = false;
            }
        } else if (reader.Is(L"Direction:")) {
            qeFloat3 v;
            if (reader.ReadFloats(&v.x, 3) && Finite3(v)) {
                flare->Direction = v;
                // Only a valid direction in the text makes the flare follow its assembly; without
                // one the 0 set above stays.
                flare->FollowsAssembly = 1;
            } else {
                LogMessage(L"Error! LoadFlareFromText <%s>: Direction: needs three numbers", owner);
                result = false;
            }
        } else if (reader.Is(L"Size:")) {
            reader.ReadFloat(&flare->Size);
        } else if (reader.Is(L"FocusY:")) {
            reader.ReadFloat(&flare->FocusY);
        } else if (ambient && reader.Is(L"Sort:")) {
            reader.ReadInt(&flare->Sort);
        } else if (reader.Is(L"FlarePart:")) {
            CFlarePart part;
            float v[7] = {};
            if (!reader.ReadInt(&part.PatchTexture) || !reader.ReadFloats(v, 7)) {
                LogMessage(L"Error! LoadFlareFromText <%s>: a FlarePart: needs a row and seven values", owner);
                result = false;
                continue;
            }
            const float* rect = GetFlarePatchRect(part.PatchTexture);
            if (!rect) {
                // The row indexes the atlas: one outside it would read past it.
                LogMessage(L"Error! LoadFlareFromText <%s>: row %d is not in the flare atlas", owner, part.PatchTexture);
                result = false;
                continue;
            }
            // The seven values are the size, the offset along the line, the absolute offset and
            // the four colour channels.
            part.PatchSize = v[0];
            part.PatchOffset = v[1];
            part.PatchOffsetAbs = v[2];
            part.PatchColor = qeFloat4(v[3], v[4], v[5], v[6]);
            // The rectangle is copied out of the atlas table, so InitFlareSystem must have filled
            // that before any block is read. Drawing then needs no look-up by row.
            part.PatchRect = qeFloat4(rect[0], rect[1], rect[2], rect[3]);
            flare->FlarePart.AddValue(part);
        } else {
            LogMessage(L"Error,LoadFlareFromText(QE_FileIO & file), command not recognised <%s>", reader.Token());
        }
    }
    flare->LocalDirection = ambient ? qeFloat3() : flare->Direction;
    flare->LocalPosition = flare->Position;
    return result;
}

// Drawing ----------------------------------------------------------------------------------------

namespace {

// Both passes of RenderFlares use this test, so they skip the same flares. Null slots fail it too.
bool Drawable(const CFlare* f)
{
    return f && f->InUse && f->Shown && f->Visible && f->FlarePart.ElementNum() > 0;
}

// The sphere's vertex data once its loader has finished it; null before.
QE_Mesh* ReadySphere(const CFlareStack& s)
{
    if (s.SphereModel == -1) {
        return nullptr;
    }
    QE_Mesh* mesh = GetMeshChecked((uint32_t)s.SphereModel, "Engine\\QE_FlareStack", __LINE__, "RenderFlares");
    // IssueOcclusion reads subset 0 and both buffers without further checks, so they are all
    // tested here.
    if (!mesh || !mesh->Ready || mesh->MeshSubset.ElementNum() == 0 || !mesh->MeshVertexBuffer.VertexBuffer ||
        !mesh->MeshVertexBuffer.IndexBuffer) {
        return nullptr;
    }
    return mesh;
}

// The answer of the queries issued in an earlier frame, when it is back: the share of the
// sphere's samples that passed the scene's depth. A sphere that covered no sample at all
// (off the target) counts as hidden.
void CollectOcclusion(ID3D11DeviceContext* context, CFlare* f)
{
    if (!f->QueryPending || !f->Queries[0] || !f->Queries[1]) {
        return;
    }
    UINT64 passed = 0, whole = 0;
    // With DONOTFLUSH the call returns at once instead of pushing commands to the GPU. If only one
    // answer is back, both are asked for again next time.
    if (context->GetData(f->Queries[0], &passed, sizeof(passed), D3D11_ASYNC_GETDATA_DONOTFLUSH) != S_OK ||
        context->GetData(f->Queries[1], &whole, sizeof(whole), D3D11_ASYNC_GETDATA_DONOTFLUSH) != S_OK) {
        return;                                // not back yet: the last answer stays
    }
    f->QueryPending = 0;
    // With 300 of 1200 samples passing, the target is 0.25. RenderFlares moves Seen towards it
    // step by step.
    f->SeenTarget = whole > 0 ? (float)((double)passed / (double)whole) : 0.0f;
    if (f->SeenTarget > 1.0f) {
        f->SeenTarget = 1.0f;
    }
}

// The sphere at the source, at least a few pixels wide, drawn twice with colour writes
// masked: depth-tested against the scene into the first query, then untested into the second.
void IssueOcclusion(ID3D11DeviceContext* context, CFlareStack& s, const ShaderEntry* shader, QE_Mesh* sphere,
                    CFlare* f, const qeMatrix& view, const qeMatrix& projection, float height)
{
    RenderDevice* device = GetRenderDevice();
    // ProjectFlare adds the same offset, so the measured sphere and the drawn patches start from
    // one point.
    const qeFloat3 origin = QEngine ? QEngine->WorldOriginOffset : qeFloat3();
    const qeFloat3 at = f->Position + origin;
    const qeFloat4 eye = TransformFloat4(qeFloat4(at.x, at.y, at.z, 1.0f), view);
    // A radius r at depth z covers r * m[1][1] / z * height / 2 pixels; this is solved for r. At
    // depth 1000, with m[1][1] = 2 and a height of 1000, one unit is one pixel, so the least
    // radius equals the constant. Without it a distant sphere could miss every sample and count as
    // hidden.
    const float leastRadius = FLARE_MIN_SPHERE_PIXELS * 2.0f * eye.z / (projection.m[1][1] * height);
    float radius = f->Size * 0.5f;
    radius = radius < leastRadius ? leastRadius : radius;
    FlareSphereBlock block;
    qeMatrix scale, move, world;
    MatrixScaling(scale, 2.0f * radius, 2.0f * radius, 2.0f * radius);   // the model's radius is 0.5
    MatrixTranslationFromVector(move, at);
    // Scale first, then move: the other order would multiply the position by the scale as well.
    MatrixMultiply(world, scale, move);
    MatrixTranspose(block.World, world);
    MatrixTranspose(block.View, view);
    MatrixTranspose(block.Projection, projection);
    block.Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    context->UpdateSubresource(s.ConstantBuffers[1], 0, nullptr, &block, 0, 0);

    CVertexBuffer& vb = sphere->MeshVertexBuffer;
    const UINT stride = (UINT)vb.Stride;
    const UINT offset = 0;
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    context->IASetVertexBuffers(0, 1, &vb.VertexBuffer, &stride, &offset);
    context->IASetIndexBuffer(vb.IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
    context->IASetInputLayout(shader->InputLayout);
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->GSSetShader(nullptr, nullptr, 0);
    context->PSSetShader(shader->PixelShader, nullptr, 0);
    context->VSSetConstantBuffers(0, 1, &s.ConstantBuffers[1]);
    context->PSSetConstantBuffers(0, 1, &s.ConstantBuffers[1]);
    const float factor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    context->OMSetBlendState(s.NoColourWrites, factor, 0xFFFFFFFF);
    context->RSSetState(device->g_pRasterizerBothSide);
    const MeshSubsetRecord* range = sphere->MeshSubset[0];
    const UINT count = (UINT)(range->EndIndex - range->FirstIndex);
    // Front faces only would do; both sides keep a sphere that the near plane cuts counted.
    ID3D11DepthStencilState* depth[2] = { device->g_pDepthStencilState_Particle, device->g_pDepthStencilState_NoDepth };
    // The order is fixed: CollectOcclusion divides the count of query 0, the tested one, by that
    // of query 1.
    for (int q = 0; q < 2; q++) {
        context->OMSetDepthStencilState(depth[q], 0);
        context->Begin(f->Queries[q]);
        context->DrawIndexed(count, (UINT)range->FirstIndex, 0);
        context->End(f->Queries[q]);
    }
    // Keeps RenderFlares from starting these queries again before they are read, which would throw
    // the outstanding answer away.
    f->QueryPending = 1;
}

// Six vertices of one patch quad centred at c with half side h (pixels), cut from rect.
void PutQuad(VertexXYZRGBAUV* v, const qeFloat2& c, float h, const qeFloat4& rect, const qeFloat4& colour)
{
    // The corners run from top left clockwise on the screen, where y points down. A centre of
    // (100, 100) with h = 10 gives (90, 90), (110, 90), (110, 110) and (90, 110); the two
    // triangles share the diagonal from corner 0 to 2.
    const float x[4] = { c.x - h, c.x + h, c.x + h, c.x - h };
    const float y[4] = { c.y - h, c.y - h, c.y + h, c.y + h };
    const float u[4] = { rect.x, rect.z, rect.z, rect.x };
    const float w[4] = { rect.y, rect.y, rect.w, rect.w };
    const int order[6] = { 0, 1, 2, 0, 2, 3 };
    for (int i = 0; i < 6; i++) {
        const int k = order[i];
        v[i] = { { x[k], y[k], 0.0f }, { colour.x, colour.y, colour.z, colour.w }, { u[k], w[k] } };
    }
}

}   // namespace

// Gives the source and focus in pixels; on false both are left unset. Clip y points up and screen
// y down, so y is flipped: on a 1920 x 1080 view, x/w = 0.5 and y/w = 0.5 give (1440, 270). A
// FocusY of 0.66 puts the focus at (960, 712.8).
bool ProjectFlare(const CFlare* flare, const qeMatrix& view, const qeMatrix& projection, float width, float height,
                  qeFloat2* source, qeFloat2* focus)
{
    const qeFloat3 origin = QEngine ? QEngine->WorldOriginOffset : qeFloat3();
    const qeFloat3 at = flare->Position + origin;
    const qeFloat4 clip = TransformFloat4(TransformFloat4(qeFloat4(at.x, at.y, at.z, 1.0f), view), projection);
    // Written as a negation so that a NaN in w is refused too.
    if (!(clip.w > 0.0f)) {
        return false;                          // behind the eye: no flare
    }
    *source = qeFloat2((clip.x / clip.w + 1.0f) * 0.5f * width, (1.0f - clip.y / clip.w) * 0.5f * height);
    // The line of patches runs from the source through this point of the screen.
    *focus = qeFloat2(0.5f * width, flare->FocusY * height);
    return true;
}

// Belongs to the last RenderFlares call, and is 0 if that returned early, since the counters are
// reset before any check.
int32_t GetFlareQuadCount()
{
    return Stack().DrawnQuads;
}

void GetFlareFrameCounts(int32_t* drawable, float* mostSeen)
{
    *drawable = Stack().DrawableFlares;
    *mostSeen = Stack().MostSeen;
}

void RenderFlares()
{
    RenderDevice* device = GetRenderDevice();
    CFlareStack& s = Stack();
    s.DrawnQuads = 0;
    s.DrawableFlares = 0;
    s.MostSeen = 0.0f;
    const CCamera* camera = GetEffectsCamera();
    if (!device || !device->Context || !camera || !s.QuadBuffer || !s.ConstantBuffers[0] || !s.ConstantBuffers[1]) {
        return;
    }
    // Held to the end of the draw, so a loading thread cannot release a flare or grow the table
    // between the two passes.
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    bool any = false;
    for (uint32_t i = 0; i < s.Flares.ElementNum() && !any; i++) {
        any = Drawable(s.Flares[i]);
    }
    const ShaderEntry* patchShader = any ? GetShaderForDraw(s.PixelShader, L"RenderFlares") : nullptr;
    if (!patchShader) {
        return;
    }
    ID3D11DeviceContext* context = device->Context;
    D3D11_VIEWPORT viewport = {};
    UINT viewports = 1;
    // The patches are laid out for the viewport bound now, which may differ from the back buffer.
    // The count goes in as the size of the array and comes back as the number bound, 0 if there is
    // none.
    context->RSGetViewports(&viewports, &viewport);
    if (viewports == 0 || viewport.Width <= 0.0f || viewport.Height <= 0.0f) {
        return;
    }
    const float width = viewport.Width, height = viewport.Height;
    const qeMatrix& view = camera->ShaderView;
    const qeMatrix& projection = camera->Projection;
    const float dt = QEngine ? QEngine->FrameDelta : 0.0f;

    // What the scene hides of each source: the sphere into its queries.
    QE_Mesh* sphere = ReadySphere(s);
    const ShaderEntry* sphereShader = sphere && s.NoColourWrites ? GetShaderForDraw(s.VertexShader, L"RenderFlares")
                                                                  : nullptr;
    for (uint32_t i = 0; i < s.Flares.ElementNum(); i++) {
        CFlare* f = s.Flares[i];
        if (!Drawable(f)) {
            continue;
        }
        qeFloat2 source, focus;
        const bool inFront = ProjectFlare(f, view, projection, width, height, &source, &focus);
        if (sphereShader && f->Queries[0] && f->Queries[1]) {
            // Collected even when the source is behind the eye, so the pending mark clears. A new
            // pair is issued only after the old answer is in, which leaves at most one pair under
            // way for a flare.
            CollectOcclusion(context, f);
            if (!f->QueryPending && inFront) {
                IssueOcclusion(context, s, sphereShader, sphere, f, view, projection, height);
            }
        } else {
            f->SeenTarget = 1.0f;              // nothing can measure it: drawn whole
        }
        // Comes after the measuring, so that it overrides an older answer: a source behind the eye
        // always fades out.
        if (!inFront) {
            f->SeenTarget = 0.0f;
        }
        // A flare that gets hidden, or comes out, fades rather than blinks.
        const float step = FLARE_FADE_PER_SECOND * dt;
        // Moves by at most one step and stops at the target instead of passing it. From 0.2
        // towards 0.25 with a step of 0.1, the sum 0.3 is cut to 0.25.
        f->Seen = f->Seen < f->SeenTarget ? (f->Seen + step > f->SeenTarget ? f->SeenTarget : f->Seen + step)
                                          : (f->Seen - step < f->SeenTarget ? f->SeenTarget : f->Seen - step);
        s.DrawableFlares++;
        s.MostSeen = f->Seen > s.MostSeen ? f->Seen : s.MostSeen;
    }

    // The patches, added to the scene.
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    // Discard hands out fresh memory, so there is no wait for a draw that still reads the old
    // vertices. The old contents are lost, and every quad is written anew.
    if (FAILED(context->Map(s.QuadBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped))) {
        LogMessage(L"Error! RenderFlares Map");
        return;
    }
    VertexXYZRGBAUV* vertices = (VertexXYZRGBAUV*)mapped.pData;
    int32_t quads = 0;
    // The unit of the size curve. A 1600 x 1200 view has a diagonal of 2000, so a source 250
    // pixels from the focus reads the curve at 250 / 1000 = 0.25.
    const float halfDiagonal = 0.5f * sqrtf(width * width + height * height);
    // Both loops test the capacity, so patches beyond it are dropped rather than written past the
    // buffer. Flares in lower slots come first.
    for (uint32_t i = 0; i < s.Flares.ElementNum() && quads < FLARE_QUAD_CAPACITY; i++) {
        const CFlare* f = s.Flares[i];
        qeFloat2 source, focus;
        // The screen points of the first pass are not kept, so each flare is projected again. One
        // faded out completely takes no quads.
        if (!Drawable(f) || f->Seen <= 0.0f || !ProjectFlare(f, view, projection, width, height, &source, &focus)) {
            continue;
        }
        const qeFloat2 axis(focus.x - source.x, focus.y - source.y);
        const float length = sqrtf(axis.x * axis.x + axis.y * axis.y);
        // When the source lies exactly on the focus there is no direction; the test avoids a
        // division by zero.
        const qeFloat2 unit = length > 0.0f ? qeFloat2(axis.x / length, axis.y / length) : qeFloat2();
        // Patches shrink as the source leaves the focus, by the size curve (1 without one).
        const float grow = FlareSize.GetPointNum() > 0 ? FlareSize.GetValue(length / halfDiagonal) : 1.0f;
        for (uint32_t p = 0; p < f->FlarePart.ElementNum() && quads < FLARE_QUAD_CAPACITY; p++) {
            const CFlarePart* part = f->FlarePart[p];
            // PatchOffset is a share of the way: 0 is the source, 1 the focus, 2 as far again
            // beyond it. With the source at x = 200 and the focus at 960, 0.5 gives 580.
            // PatchOffsetAbs moves the patch along the same line in screen heights, however long
            // the line is.
            const qeFloat2 centre(source.x + axis.x * part->PatchOffset + unit.x * part->PatchOffsetAbs * height,
                                  source.y + axis.y * part->PatchOffset + unit.y * part->PatchOffsetAbs * height);
            qeFloat4 colour = part->PatchColor;
            // Works on a copy, so the fade does not build up in the stored part from frame to
            // frame.
            colour.w *= f->Intensity * f->Seen;
            // PatchSize is a share of the screen height: 0.1 on 1080 lines with grow = 1 makes a
            // quad 108 pixels wide, so h is 54.
            PutQuad(vertices + 6 * quads, centre, 0.5f * part->PatchSize * grow * height, part->PatchRect, colour);
            quads++;
        }
    }
    // Must come before the return below as well as before the draw, since a mapped buffer cannot
    // be drawn from.
    context->Unmap(s.QuadBuffer, 0);
    if (quads == 0) {
        return;
    }
    s.DrawnQuads = quads;
    FlareScreenBlock screen = {};
    MakeIdentityMatrix(screen.Matrix);
    screen.Screen[0] = width;
    screen.Screen[1] = height;
    context->UpdateSubresource(s.ConstantBuffers[0], 0, nullptr, &screen, 0, 0);
    const UINT stride = sizeof(VertexXYZRGBAUV);
    const UINT offset = 0;
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    context->IASetVertexBuffers(0, 1, &s.QuadBuffer, &stride, &offset);
    context->IASetInputLayout(patchShader->InputLayout);
    context->VSSetShader(patchShader->VertexShader, nullptr, 0);
    context->GSSetShader(nullptr, nullptr, 0);
    context->PSSetShader(patchShader->PixelShader, nullptr, 0);
    context->VSSetConstantBuffers(0, 1, &s.ConstantBuffers[0]);
    context->PSSetConstantBuffers(0, 1, &s.ConstantBuffers[0]);
    ID3D11ShaderResourceView* atlas = nullptr;
    // Without a view, null is bound rather than leaving in the slot whatever texture an earlier
    // pass put there.
    if (ID3D11ShaderResourceView** v = GetTextureView(s.TextureId)) {
        atlas = *v;
    }
    context->PSSetShaderResources(0, 1, &atlas);
    ID3D11SamplerState* sampler = device->g_pSamplerLinear;
    context->PSSetSamplers(0, 1, &sampler);
    const float factor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    context->OMSetBlendState(device->g_pBlendState_AditivBlend, factor, 0xFFFFFFFF);
    // No depth test: the patches lie spread over the screen away from their source, and what the
    // scene hides is already in their alpha through Seen.
    context->OMSetDepthStencilState(device->g_pDepthStencilState_NoDepth, 0);
    context->RSSetState(device->g_pRasterizerBothSide);
    context->Draw((UINT)(6 * quads), 0);
    if (QEngine) {
        QEngine->DrawCallCounter++;
    }
    ID3D11ShaderResourceView* none = nullptr;
    // Takes the atlas out of the slot again. The shaders, blend, depth and rasterizer states set
    // above are not put back, so a later pass has to set its own.
    context->PSSetShaderResources(0, 1, &none);
}
