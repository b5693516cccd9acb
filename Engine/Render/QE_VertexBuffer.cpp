/*
 * Collects vertices, quad indices and draw state in CPU memory and turns them into Direct3D 11
 * buffers. Reset opens the first draw run, the run setters change or split the last run, the
 * adders append geometry, and FinishVertexBuffer closes the last run and creates or rewrites the
 * GPU buffers. VertexCount and IndexCount are the cursors that tie these steps together: adders
 * write at them, runs take their bounds from them, and uploads copy up to them. A buffer therefore
 * needs a vertex list and a Reset before state and geometry, and state must be set before the
 * geometry it applies to. Further functions write constant buffers, release registered buffers and
 * bind a buffer for drawing.
 */
#include "QE_VertexBuffer.h"
#include "QE_RenderDevice.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cstring>

// Takes the pointer by reference, so the caller's own pointer becomes null and a second call does
// nothing.
template <typename T>
static void ReleaseAndNull(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

// A new run's state: zero parameters, vector 5 at (1, 1, 0, 0), open at both ends.
static void InitDrawRun(DrawRun* run)
{
    memset(run, 0, sizeof(DrawRun));
    run->Vector5[0] = 1.0f;
    run->Vector5[1] = 1.0f;
    run->EndVertex = RUN_OPEN;
    run->EndIndex = RUN_OPEN;
}

// ListIndex -1 means that no vertex list has been given yet; Reset and Release test for it. No run
// is opened here, so until the first Reset the run setters do nothing and FinishVertexBuffer
// answers 1.
CVertexBuffer::CVertexBuffer()
    : Usage(D3D11_USAGE_DYNAMIC)
    , Stride(0)
    , VertexType(VD_XYZRGBAUV)
    , ListIndex(-1)
    , Runs(64, 32)
    , Auxiliary(2, 16)
{
    memset(&LastDesc, 0, sizeof(LastDesc));
    Init();
    State = 0;
    ConstantUpdatesOn = 1;
    BonesDirty = 0;
    for (uint8_t& value : Switches) {
        value = 1;
    }
    TessellationParamCount = 0;
}

// Releases no Direct3D object and gives no vertex list back to its pool; that is the work of
// Release, which has to run before the buffer is destroyed.
CVertexBuffer::~CVertexBuffer()
{
    if (TessellationConstantBuffer) {
        wchar_t line[64];
        _snwprintf(line, 64, L"Destructor TesselationParam: %d\n", TessellationParamCount);
        // _snwprintf writes no terminator when the text fills the buffer, so the last element is
        // set by hand.
        line[63] = 0;
        OutputDebugStringW(line);
        if (TessellationParamCount > 0) {
            _snwprintf(line, 64, L"Destructor TesselationParamNo: %d\n", TessellationParamCount);
            line[63] = 0;
            OutputDebugStringW(line);
        }
    }
    DestroyEngineMutex(Mutex);
}

// Overwrites the pointers without releasing them, so it is only for a buffer that holds no
// Direct3D objects, as in the constructor. On a filled buffer the references would be lost;
// Release is the call for that.
void CVertexBuffer::Init()
{
    AuxiliaryA = nullptr;
    ConstantBuffer = nullptr;
    SecondConstantBuffer = nullptr;
    VertexBuffer = nullptr;
    IndexBuffer = nullptr;
    InstanceBuffer = nullptr;
    TessellationConstantBuffer = nullptr;
    AuxiliaryB = nullptr;
    BoneBuffer = nullptr;
    State = 0;
    Finished = 0;
    VertexCount = 0;
    CreatedVertexCount = 0;
    IndexCount = 0;
    CreatedIndexCount = 0;
}

/*
================
CVertexBuffer::Reset

Empties the geometry but keeps the storage and the Direct3D buffers, so that a buffer
refilled every frame neither reallocates nor re-creates.
================
*/
void CVertexBuffer::Reset()
{
    VertexCount = 0;
    IndexCount = 0;
    Finished = 0;
    // The old runs are deleted and exactly one open run takes their place. From here on LastRun
    // finds a run, which the setters need in order to have any effect.
    Runs.DeleteAllPointers();
    DrawRun* run = new DrawRun;
    InitDrawRun(run);
    // Elements 2 and 3 are right and bottom, in the order SetScissorRect stores them, so the first
    // run covers the whole back buffer. Before the engine exists the rectangle is empty.
    run->Scissor[2] = QEngine ? QEngine->BackBufferWidth : 0;
    run->Scissor[3] = QEngine ? QEngine->BackBufferHeight : 0;
    run->StartVertex = 0;
    run->StartIndex = 0;
    Runs.Add(run);
    // A buffer that was never given a list (a panel released before the GUI started) has
    // no vertices to empty.
    if (ListIndex >= 0) {
        VisitVertexList(VertexType, ListIndex, [](auto& list) { list.Vertices.Size = 0; });
    }
    Indices.Size = 0;
}

void CVertexBuffer::Reserve()
{
    int32_t type = VertexType;
    VisitVertexList(type, ListIndex, [type](auto& list) {
        // GrowTo makes room without changing Size, whereas SetSize below raises Size itself. For
        // the two types chosen there, WriteVertices then finds the array large enough and skips
        // its own SetSize until Size is reset. Size may thus be far above the number of vertices
        // written; VertexCount alone tells how many are real.
        list.Vertices.GrowTo(RESERVED_VERTEX_COUNT);
        bool filledEveryFrame = type == VD_PARTICLE || type == VD_XYZRGBALINE;
        if (filledEveryFrame && list.Vertices.Data && list.Vertices.Size < RESERVED_VERTEX_COUNT) {
            list.Vertices.SetSize(RESERVED_VERTEX_COUNT);
        }
    });
    Indices.GrowTo(RESERVED_INDEX_COUNT);
}

// ---------------------------------------------------------------------------------
// Draw runs

DrawRun* CVertexBuffer::LastRun() const
{
    // ElementNum is compared as unsigned in the registry loops below, so the empty case is
    // answered before 1 is subtracted.
    if (Runs.ElementNum() == 0) {
        return nullptr;
    }
    return Runs[Runs.ElementNum() - 1];
}

DrawRun* CVertexBuffer::AppendRun(const DrawRun& from)
{
    // The copy is a separate heap object made before the run array is touched, so from may be the
    // current last run. Runs owns it from the Add on, and DeleteAllPointers frees it in Reset or
    // Release.
    DrawRun* run = new DrawRun(from);
    run->StartVertex = VertexCount;
    run->StartIndex = IndexCount;
    run->EndVertex = RUN_OPEN;
    run->EndIndex = RUN_OPEN;
    return Runs.Add(run);
}

void CVertexBuffer::CloseLastRun()
{
    // The ends are exclusive: they equal the start a run appended next would get. Closing twice
    // does no harm, and geometry added after a finish is taken in when the next finish moves the
    // end of the last run.
    DrawRun* run = LastRun();
    if (run) {
        run->EndVertex = VertexCount;
        run->EndIndex = IndexCount;
    }
}

/*
================
CVertexBuffer::ApplyRunRule

A run is split only when it already holds at least three vertices; before that the
open run simply takes the latest state, so state changes before any geometry cost no
draw call.
================
*/
template <typename Matches, typename Apply>
void CVertexBuffer::ApplyRunRule(Matches matches, Apply apply)
{
    // Without any run, or when the last run already has the wanted state, nothing changes. Setting
    // the same value repeatedly therefore never splits a run.
    DrawRun* last = LastRun();
    if (!last || matches(*last)) {
        return;
    }
    // With a run that starts at vertex 8 and VertexCount 12, 12 - 8 = 4 is above 2: the run closes
    // at 12 and a copy with the new state starts at 12. With VertexCount 10 the difference is 2,
    // and the new state also applies to those two vertices.
    if (VertexCount - last->StartVertex > 2) {
        // Closing comes before appending because CloseLastRun acts on whichever run is last; the
        // other way round it would close the new run at zero length and leave the old one open.
        CloseLastRun();
        apply(*AppendRun(*last));
        return;
    }
    apply(*last);
}

// The comparison is exact: a difference in the last bit counts as a new state, and a NaN never
// matches even itself, so setting one splits every run that already holds three vertices.
static bool SameFloats(const float* a, const float* b, int count)
{
    for (int i = 0; i < count; i++) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// Differs from the other setters, which carry the whole state over when they split. After a split
// here the scalars, vectors, integers and flag are back at their defaults, so a caller that needs
// them must set them after the scissor. Without a split only the rectangle changes and the rest
// stays.
void CVertexBuffer::SetScissorRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const int32_t rect[4] = { left, top, right, bottom };
    DrawRun* last = LastRun();
    if (!last || memcmp(last->Scissor, rect, sizeof(rect)) == 0) {
        return;
    }
    if (VertexCount - last->StartVertex > 2) {
        // A new scissor starts from the default run state, keeping texture and blend.
        DrawRun fresh;
        InitDrawRun(&fresh);
        fresh.TextureId = last->TextureId;
        fresh.BlendMode = last->BlendMode;
        CloseLastRun();
        memcpy(AppendRun(fresh)->Scissor, rect, sizeof(rect));
        return;
    }
    memcpy(last->Scissor, rect, sizeof(rect));
}

void CVertexBuffer::SetBlendMode(int32_t mode)
{
    ApplyRunRule([mode](const DrawRun& run) { return run.BlendMode == mode; },
                 [mode](DrawRun& run) { run.BlendMode = mode; });
}

void CVertexBuffer::SetTextureId(int32_t textureId)
{
    ApplyRunRule([textureId](const DrawRun& run) { return run.TextureId == textureId; },
                 [textureId](DrawRun& run) { run.TextureId = textureId; });
}

void CVertexBuffer::SetRunScalars(float first, float second)
{
    // Small and negative values become exactly 0 before the comparison, so 0.0004 followed by 0.0
    // is the same state and causes no split. The second scalar is stored as given.
    if (first < 0.001f) {
        first = 0.0f;
    }
    const float values[2] = { first, second };
    ApplyRunRule([&values](const DrawRun& run) { return SameFloats(run.Scalars, values, 2); },
                 [&values](DrawRun& run) { memcpy(run.Scalars, values, sizeof(values)); });
}

// Compares and stores one four-float run vector through the run rule.
#define SET_RUN_VECTOR(FIELD, VALUES)                                                           \
    ApplyRunRule([&VALUES](const DrawRun& run) { return SameFloats(run.FIELD, VALUES, 4); },     \
                 [&VALUES](DrawRun& run) { memcpy(run.FIELD, VALUES, sizeof(float) * 4); })

void CVertexBuffer::SetRunVector1(float x, float y, float z, float w)
{
    const float values[4] = { x, y, z, w };
    SET_RUN_VECTOR(Vector1, values);
}

// The fourth component is a flag: 1.0 when it rounds to 1, else 0.0.
void CVertexBuffer::SetRunVector2(float x, float y, float z, float w)
{
    // Values from 0.5 up to but not including 1.5 give 1.0: 0.7 becomes floor(1.2) = 1, while 1.6
    // becomes floor(2.1) = 2 and so gives 0.0. The rounding happens before the comparison, so 0.7
    // and 1.0 count as the same state.
    const float flag = floorf(w + 0.5f) == 1.0f ? 1.0f : 0.0f;
    const float values[4] = { x, y, z, flag };
    SET_RUN_VECTOR(Vector2, values);
}

void CVertexBuffer::SetRunVector3(float x, float y, float z, float w)
{
    const float values[4] = { x, y, z, w };
    SET_RUN_VECTOR(Vector3, values);
}

void CVertexBuffer::SetRunVector6(float x, float y, float z, float w)
{
    const float values[4] = { x, y, z, w };
    SET_RUN_VECTOR(Vector6, values);
}

void CVertexBuffer::SetRunVectors45(const float vector4[4], const float vector5[4], int32_t int2)
{
    // The two vectors and the integer form one state: a change in any of them is enough to split,
    // and all three are then stored together in the new run.
    ApplyRunRule(
        [&](const DrawRun& run) {
            return SameFloats(run.Vector4, vector4, 4) && SameFloats(run.Vector5, vector5, 4) && run.Int2 == int2;
        },
        [&](DrawRun& run) {
            memcpy(run.Vector4, vector4, sizeof(float) * 4);
            memcpy(run.Vector5, vector5, sizeof(float) * 4);
            run.Int2 = int2;
        });
}

void CVertexBuffer::SetRunInt1(int32_t value)
{
    ApplyRunRule([value](const DrawRun& run) { return run.Int1 == value; },
                 [value](DrawRun& run) { run.Int1 = value; });
}

void CVertexBuffer::SetRunFlag(uint8_t flag)
{
    ApplyRunRule([flag](const DrawRun& run) { return run.Flag == flag; },
                 [flag](DrawRun& run) { run.Flag = flag; });
}

// ---------------------------------------------------------------------------------
// Adders

// Writes count vertices at position first of the list, growing it as needed.
template <typename V>
static bool WriteVertices(CGrowableArray<V>& vertices, int32_t first, const V* source, int32_t count)
{
    // Size only has to reach first + count, so space already there is reused. With Size 256, first
    // 254 and count 4, the array is set to 258. A failed growth shows only in Size, which is why
    // it is read again before the copy.
    if (vertices.Size < first + count) {
        vertices.SetSize(first + count);
        if (vertices.Size < first + count) {
            LogMessage(L"Error! CVertexBuffer out of memory for %d vertices", first + count);
            return false;
        }
    }
    memcpy(&vertices[first], source, sizeof(V) * count);
    return true;
}

/*
================
CVertexBuffer::AddQuadIndices

Two triangles sharing the diagonal v+1, v+2.
================
*/
void CVertexBuffer::AddQuadIndices(int32_t firstVertex)
{
    // The corners must come in strip order, row by row, not around the outline. For firstVertex 8
    // the triangles are 8, 9, 10 and 10, 9, 11, both wound the same way; corners given around the
    // outline would make overlapping triangles instead of a quad.
    const uint32_t v = (uint32_t)firstVertex;
    const uint32_t quad[6] = { v, v + 1, v + 2, v + 2, v + 1, v + 3 };
    if (Indices.Size < IndexCount + 6) {
        Indices.SetSize(IndexCount + 6);
    }
    if (Indices.Size < IndexCount + 6) {
        LogMessage(L"Error! CVertexBuffer out of memory for %d indices", IndexCount + 6);
        return;
    }
    memcpy(&Indices[IndexCount], quad, sizeof(quad));
    // The cursor moves only after the six indices are in place, so a failed growth leaves the
    // earlier indices and IndexCount as they were.
    IndexCount += 6;
}

// quads holds four vertex pointers per quad, so the corners need not lie next to each other in
// memory. The mutex covers the list, the indices and both counters for the whole batch, and the
// guard gives it back on each return. The unlocked adders, the run setters and FinishVertexBuffer
// do not take it, so they must not run on the same buffer at the same time.
void CVertexBuffer::AddQuadsLocked(const VertexXYZRGBAUVSG* const* quads, int32_t quadCount)
{
    EngineMutexGuard guard(Mutex);
    CVertexListXYZRGBAUVSG* list = GetVertexListXYZRGBAUVSG(ListIndex);
    if (!list) {
        return;
    }
    for (int32_t q = 0; q < quadCount; q++) {
        for (int32_t corner = 0; corner < 4; corner++) {
            if (!WriteVertices(list->Vertices, VertexCount + corner, quads[q * 4 + corner], 1)) {
                return;
            }
        }
        // The indices need the number of the quad's first vertex, so they are added before
        // VertexCount moves on. Since the count moves only after all four corners are written, a
        // quad that fails halfway is not counted and its space is overwritten later.
        AddQuadIndices(VertexCount);
        VertexCount += 4;
    }
}

void CVertexBuffer::AddQuadLocked(const VertexXYZRGBAUVSG* quad)
{
    const VertexXYZRGBAUVSG* corners[4] = { &quad[0], &quad[1], &quad[2], &quad[3] };
    AddQuadsLocked(corners, 1);
}

// The list is looked up by ListIndex alone, without a test of VertexType; the buffer must have
// been set up with the vertex type that belongs to this adder. The vertices lie in one block, four
// for each quad.
void CVertexBuffer::AddQuadsXYZRGBAUV(const VertexXYZRGBAUV* vertices, int32_t quadCount)
{
    CVertexListXYZRGBAUV* list = GetVertexListXYZRGBAUV(ListIndex);
    if (!list) {
        return;
    }
    for (int32_t q = 0; q < quadCount; q++) {
        if (!WriteVertices(list->Vertices, VertexCount, vertices + q * 4, 4)) {
            return;
        }
        AddQuadIndices(VertexCount);
        VertexCount += 4;
    }
}

void CVertexBuffer::AddQuadXYZRGBAUV(const VertexXYZRGBAUV* quad)
{
    AddQuadsXYZRGBAUV(quad, 1);
}

int32_t CVertexBuffer::AddQuadXYZNTUV(const VertexXYZNTUV* quad)
{
    CVertexListXYZNTUV* list = GetVertexListXYZNTUV(ListIndex);
    if (list && WriteVertices(list->Vertices, VertexCount, quad, 4)) {
        AddQuadIndices(VertexCount);
        VertexCount += 4;
    }
    // Answers the index of the last vertex in the buffer: 3 after the first quad. When nothing
    // could be added the count is unchanged, so an empty buffer gives -1.
    return VertexCount - 1;
}

void CVertexBuffer::AddLine(const VertexXYZRGBALINE& first, const VertexXYZRGBALINE& second)
{
    CVertexListXYZRGBALINE* list = GetVertexListXYZRGBALINE(ListIndex);
    if (!list) {
        return;
    }
    // Lines get no indices. A buffer filled only with lines keeps IndexCount at 0, and
    // FinishVertexBuffer then accepts it without an index buffer.
    const VertexXYZRGBALINE pair[2] = { first, second };
    if (WriteVertices(list->Vertices, VertexCount, pair, 2)) {
        VertexCount += 2;
    }
}

// ---------------------------------------------------------------------------------
// Direct3D buffers

// The list's vertex storage and its size, or null.
const void* CVertexBuffer::VertexData(int32_t* listSize) const
{
    const void* data = nullptr;
    int32_t size = 0;
    // The visitor picks the list that matches VertexType, so one routine serves all vertex
    // layouts. The pointer is good only until the list grows or is released, so callers use it at
    // once.
    VisitVertexList(VertexType, ListIndex, [&](auto& list) {
        data = list.Vertices.Data;
        size = list.Vertices.Size;
    });
    *listSize = size;
    return data;
}

static UINT CpuAccessFor(int32_t usage)
{
    // Direct3D refuses CPU access on an immutable buffer, while the map-discard uploads need write
    // access on a dynamic one.
    return usage == D3D11_USAGE_IMMUTABLE ? 0 : D3D11_CPU_ACCESS_WRITE;
}

/*
================
CVertexBuffer::CreateVertexPart

The initial data is the list's storage; a list that holds fewer vertices than the count
(or none) gives no initial data rather than a read past its end.
================
*/
HRESULT CVertexBuffer::CreateVertexPart()
{
    RenderDevice* device = GetRenderDevice();
    // Records the capacity of the GPU buffer in vertices. FinishVertexBuffer and ReuploadVertices
    // compare against it to decide whether the geometry still fits, and UploadVertices never
    // copies more than this.
    CreatedVertexCount = VertexCount;
    if (!device->Device) {
        LogMessage(L"Error! CreateBuffer g_pVertexBuffer Error");
        return E_FAIL;
    }
    // LastDesc is shared with CreateIndexPart, so both set every field and nothing carries over
    // from the previous creation.
    D3D11_BUFFER_DESC& desc = LastDesc;
    desc.ByteWidth = (UINT)(VertexCount * GetVertexStride(VertexType));
    desc.Usage = (D3D11_USAGE)Usage;
    desc.BindFlags = D3D11_BIND_VERTEX_BUFFER;
    desc.CPUAccessFlags = CpuAccessFor(Usage);
    desc.MiscFlags = 0;
    desc.StructureByteStride = 0;
    int32_t listSize = 0;
    const void* data = VertexData(&listSize);
    D3D11_SUBRESOURCE_DATA initial = {};
    initial.pSysMem = data;
    // With VertexCount 400 and a list of 256 the buffer is made without content. A dynamic buffer
    // can be filled later by a map, but Direct3D refuses an immutable one without initial data, so
    // that case ends in the error path below.
    bool haveData = data && listSize >= VertexCount;
    HRESULT result = device->Device->CreateBuffer(&desc, haveData ? &initial : nullptr, &VertexBuffer);
    if (FAILED(result)) {
        LogMessage(L"Error! CreateBuffer g_pVertexBuffer Error");
        LogHResultText(result);
        if (result == DXGI_ERROR_DEVICE_REMOVED) {
            LogMessage(L"Error! DEVICE_REMOVED %d", (int)device->Device->GetDeviceRemovedReason());
        }
        return result;
    }
    // Counted only after a successful creation, to match the decrement that ReleaseVertexPart
    // makes only for an existing buffer.
    QEngine->LiveVertexBuffers++;
    return result;
}

// Most geometry rebuilt every frame (panels, text) keeps the same quad indices, and a
// map of an index buffer the last frame drew from can make the driver wait for that
// frame to finish: the indices are rewritten only when they changed.
static void RememberIndices(CGrowableArray<uint32_t>& copy, const uint32_t* indices, int32_t count)
{
    // Emptied first, so that a failed growth leaves an empty copy. An empty copy never matches in
    // UploadIndices, and the worst result is one upload that was not needed.
    copy.Size = 0;
    if (indices && count > 0 && SUCCEEDED(copy.GrowTo(count))) {
        memcpy(copy.Data, indices, (size_t)count * 4);
        copy.Size = count;
    }
}

HRESULT CVertexBuffer::CreateIndexPart()
{
    RenderDevice* device = GetRenderDevice();
    CreatedIndexCount = IndexCount;
    if (!device->Device) {
        LogMessage(L"Error! CreateBuffer g_pIndexBuffer Error <%ld>", (long)GetLastError());
        return E_FAIL;
    }
    D3D11_BUFFER_DESC& desc = LastDesc;
    desc.ByteWidth = (UINT)(IndexCount * 4);
    desc.Usage = (D3D11_USAGE)Usage;
    desc.BindFlags = D3D11_BIND_INDEX_BUFFER;
    desc.CPUAccessFlags = CpuAccessFor(Usage);
    desc.MiscFlags = 0;
    desc.StructureByteStride = 0;
    D3D11_SUBRESOURCE_DATA initial = {};
    initial.pSysMem = Indices.Data;
    bool haveData = Indices.Data && Indices.Size >= IndexCount;
    // The remembered indices describe the content of the current GPU buffer. A new buffer has
    // other content, so they are forgotten before it is made and filled again only if it was
    // created with the data.
    UploadedIndices.Size = 0;
    HRESULT result = device->Device->CreateBuffer(&desc, haveData ? &initial : nullptr, &IndexBuffer);
    if (FAILED(result)) {
        LogMessage(L"Error! CreateBuffer g_pIndexBuffer Error <%ld>", (long)GetLastError());
        LogHResultText(result);
        return result;
    }
    if (haveData) {
        // Lets the UploadIndices of the same finish see that the new buffer already holds these
        // indices and skip its map.
        RememberIndices(UploadedIndices, Indices.Data, IndexCount);
    }
    QEngine->LiveIndexBuffers++;
    return result;
}

void CVertexBuffer::ReleaseVertexPart()
{
    if (VertexBuffer) {
        VertexBuffer->Release();
        VertexBuffer = nullptr;
        QEngine->LiveVertexBuffers--;
    }
}

void CVertexBuffer::ReleaseIndexPart()
{
    UploadedIndices.Size = 0;
    if (IndexBuffer) {
        IndexBuffer->Release();
        IndexBuffer = nullptr;
        QEngine->LiveIndexBuffers--;
    }
}

// Answers 0 on success. A failed vertex part gives 1 and leaves the index part untried; a failed
// index part gives its HRESULT, so callers test for not 0 rather than for 1.
int32_t CVertexBuffer::CreateBuffers(bool vertices, bool indices)
{
    HRESULT result = S_OK;
    if (vertices) {
        result = CreateVertexPart();
        if (FAILED(result)) {
            return 1;
        }
    }
    // Direct3D cannot make a buffer of zero bytes, so geometry without indices leaves IndexBuffer
    // null.
    if (indices && IndexCount > 0) {
        result = CreateIndexPart();
    }
    return (int32_t)result;
}

// Refreshes the vertices alone; runs and indices stay as the last finish left them. Before a first
// finish there is no buffer and the answer is 0. A dynamic buffer that is large enough is
// rewritten in place, anything else is made anew with the current data.
int32_t CVertexBuffer::ReuploadVertices()
{
    if (!VertexBuffer) {
        return 0;
    }
    if (Usage == D3D11_USAGE_DYNAMIC && VertexCount <= CreatedVertexCount) {
        return UploadVertices();
    }
    ReleaseVertexPart();
    return FAILED(CreateVertexPart()) ? 1 : 0;
}

// Map-discard copies of the current geometry. The copy never reads past what the list
// or the index array holds. Answers 1 after a failed map (logged).
int32_t CVertexBuffer::UploadVertices()
{
    RenderDevice* device = GetRenderDevice();
    int32_t listSize = 0;
    const void* data = VertexData(&listSize);
    // Takes the smallest of three limits: the vertices added, those the list holds and those the
    // GPU buffer has room for. With 100 added, 100 held and room for 80, 80 are copied.
    int32_t count = VertexCount < listSize ? VertexCount : listSize;
    if (count > CreatedVertexCount) {
        count = CreatedVertexCount;
    }
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    // Discard hands back memory with undefined content, so the whole used range is copied each
    // time and not just the changed part. The device context is not thread-safe and no lock is
    // taken here; FinishVertexBuffer calls this under the render lock.
    HRESULT result = device->Context->Map(VertexBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped);
    if (FAILED(result)) {
        LogMessage(L"Error! FinishVertexBuffer Map g_pVertexBuffer Error <%ld>", (long)GetLastError());
        LogHResultText(result);
        return 1;
    }
    if (data && count > 0) {
        memcpy(mapped.pData, data, (size_t)count * GetVertexStride(VertexType));
    }
    device->Context->Unmap(VertexBuffer, 0);
    return 0;
}

int32_t CVertexBuffer::UploadIndices()
{
    RenderDevice* device = GetRenderDevice();
    int32_t count = IndexCount < Indices.Size ? IndexCount : Indices.Size;
    if (count > CreatedIndexCount) {
        count = CreatedIndexCount;
    }
    // 100 quads give 600 indices, so 2400 bytes are compared in place of a map. A different count
    // also forces the rewrite: after a frame with 50 quads the copy holds 300 indices and no
    // longer matches 600.
    if (count > 0 && UploadedIndices.Size == count && memcmp(UploadedIndices.Data, Indices.Data, (size_t)count * 4) == 0) {
        return 0;
    }
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    HRESULT result = device->Context->Map(IndexBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped);
    if (FAILED(result)) {
        LogMessage(L"Error! FinishVertexBuffer Map g_pVertexBuffer Error <%ld>", (long)GetLastError());
        LogHResultText(result);
        return 1;
    }
    if (Indices.Data && count > 0) {
        memcpy(mapped.pData, Indices.Data, (size_t)count * 4);
    }
    device->Context->Unmap(IndexBuffer, 0);
    RememberIndices(UploadedIndices, Indices.Data, count);
    return 0;
}

/*
================
CVertexBuffer::FinishVertexBuffer

Dynamic buffers are made once at the size of the first finish and made again only when
the geometry outgrows them; every other finish rewrites them by map and discard.
Immutable buffers get their content only when made. A buffer whose creation failed is
tried again at the next finish. Creation (thread-safe device calls) happens before the
render lock is taken; only the context work runs under it.
================
*/
int32_t CVertexBuffer::FinishVertexBuffer()
{
    // Happens when Reset was not called since construction or the last Release. There is no run to
    // draw with, so no buffer is made.
    if (Runs.ElementNum() == 0) {
        LogMessage(L"Error!!! FinishVertexBuffer!");
        Finished = 1;
        return 1;
    }
    if (VertexCount == 0) {
        Finished = 1;
        return 0;
    }
    int32_t result = 0;
    if (!VertexBuffer) {
        // First finish, or a creation that failed before: (re)try both buffers.
        if (CreateBuffers(true, true) != 0) {
            result = 1;
        }
    } else {
        if (VertexCount > CreatedVertexCount) {
            ReleaseVertexPart();
            if (FAILED(CreateVertexPart())) {
                result = 1;
            }
            QEngine->VertexBufferRecreations++;
        }
        // Also covers geometry that had no indices at the first finish: CreatedIndexCount is then
        // 0, so the first quad's 6 indices exceed it and the buffer is made now. ReleaseIndexPart
        // accepts the null buffer.
        if (IndexCount > CreatedIndexCount) {
            ReleaseIndexPart();
            if (FAILED(CreateIndexPart())) {
                result = 1;
            }
        }
    }

    // No path may return between here and the unlock, or the render lock would stay held; that is
    // why failures are gathered in result.
    RENDER_LOCK();
    const bool immutable = Usage == D3D11_USAGE_IMMUTABLE;
    if (VertexBuffer && IndexBuffer) {
        // The earlier runs got their ends when they were split, so only the last one is still
        // open. It is closed for immutable buffers too, since the run bounds do not depend on how
        // the content gets to the GPU.
        CloseLastRun();
        if (!immutable) {
            // The results are combined, so a failed vertex upload does not stop the index upload
            // and either failure makes the answer 1.
            result |= UploadVertices();
            result |= UploadIndices();
        }
    } else if (VertexBuffer && IndexCount == 0) {
        CloseLastRun();
        if (!immutable) {
            result |= UploadVertices();
        }
    } else if (VertexBuffer) {
        LogMessage(L"Error! FinishVertexBuffer g_pIndexBuffer = NULL");
        result = 1;
    } else {
        if (IndexBuffer) {
            LogMessage(L"Error! FinishVertexBuffer g_pVertexBuffer = NULL %d %d", CreatedVertexCount, VertexCount);
        } else {
            LogMessage(L"Error! FinishVertexBuffer g_pVertexBuffer and g_pIndexBuffer = NULL %d %d", CreatedVertexCount,
                       VertexCount);
        }
        result = 1;
    }
    Finished = 1;
    RENDER_UNLOCK();
    return result;
}

void CVertexBuffer::CreateInstanceBuffer()
{
    // Reserves the CPU side for the same number of records as the GPU buffer. The buffer is
    // created without content, which an immutable Usage does not allow, so Usage has to be one
    // that can be filled afterwards.
    Instances.GrowTo(INSTANCE_CAPACITY);
    RenderDevice* device = GetRenderDevice();
    if (!device->Device) {
        return;
    }
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = INSTANCE_CAPACITY * sizeof(InstanceRecord);
    desc.Usage = (D3D11_USAGE)Usage;
    desc.BindFlags = D3D11_BIND_VERTEX_BUFFER;
    desc.CPUAccessFlags = CpuAccessFor(Usage);
    HRESULT result = device->Device->CreateBuffer(&desc, nullptr, &InstanceBuffer);
    if (FAILED(result)) {
        LogMessage(L"Error! CreateInstanceBuffer mInstancedData Error <%ld>", (long)GetLastError());
        LogHResultText(result);
    }
}

// Constants that change for every object or run drawn (a mesh's, a panel's runs) live in
// dynamic buffers: the map-discard renames the buffer, so the draws queued with the
// earlier content never make the driver wait for them; a default buffer is updated in
// place.
void WriteConstantBuffer(ID3D11DeviceContext* context, ID3D11Buffer* buffer, const void* data)
{
    if (!buffer || !context) {
        return;
    }
    D3D11_BUFFER_DESC desc = {};
    buffer->GetDesc(&desc);
    // The usage decides the path because Direct3D does not allow UpdateSubresource on a dynamic
    // buffer, nor a map for writing on a default one.
    if (desc.Usage == D3D11_USAGE_DYNAMIC) {
        D3D11_MAPPED_SUBRESOURCE mapped = {};
        if (SUCCEEDED(context->Map(buffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped))) {
            // The size comes from the buffer, not from the caller: data must hold at least
            // ByteWidth bytes, including any padding at the end of the constant block. If the map
            // fails, the earlier content stays in use.
            memcpy(mapped.pData, data, desc.ByteWidth);
            context->Unmap(buffer, 0);
        }
        return;
    }
    context->UpdateSubresource(buffer, 0, nullptr, data, 0, 0);
}

static void ReplaceBufferContent(ID3D11Buffer* buffer, const void* data)
{
    WriteConstantBuffer(GetRenderDevice()->Context, buffer, data);
}

// Not held back by ConstantUpdatesOn, unlike the tessellation, second and bone updates. A buffer
// that was never created is skipped inside WriteConstantBuffer.
void CVertexBuffer::UpdateConstants(const void* data)
{
    ReplaceBufferContent(ConstantBuffer, data);
}

void CVertexBuffer::UpdateTessellationConstants(const void* data)
{
    if (ConstantUpdatesOn) {
        ReplaceBufferContent(TessellationConstantBuffer, data);
    }
}

void CVertexBuffer::UpdateSecondConstants(const void* data)
{
    if (ConstantUpdatesOn) {
        ReplaceBufferContent(SecondConstantBuffer, data);
    }
}

void CVertexBuffer::UpdateBoneMatrices(const void* data)
{
    RenderDevice* device = GetRenderDevice();
    // Whoever changes the matrices must set BonesDirty, otherwise the GPU keeps the old pose. The
    // flag is cleared below, so several draws of the same pose upload once. data must hold
    // BONE_BUFFER_BYTES.
    if (!ConstantUpdatesOn || !BoneBuffer || !BonesDirty || !device->Context) {
        return;
    }
    BonesDirty = 0;
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    if (SUCCEEDED(device->Context->Map(BoneBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped))) {
        memcpy(mapped.pData, data, BONE_BUFFER_BYTES);
        device->Context->Unmap(BoneBuffer, 0);
    }
}

/*
================
CVertexBuffer::Release

Gives the list back to its pool and releases every Direct3D object; the buffer may be
filled again afterwards.
================
*/
void CVertexBuffer::Release()
{
    // A buffer that was never given a list has none to free; a freed list is forgotten,
    // so that a second release cannot free a slot another buffer took since.
    if (ListIndex >= 0) {
        ReleaseVertexList(VertexType, ListIndex);
        ListIndex = -1;
    }
    Indices.Clear();
    UploadedIndices.Clear();
    Instances.Clear();
    // No run is left afterwards, and ListIndex is -1. Refilling the buffer thus needs a new vertex
    // list and a Reset first.
    Runs.DeleteAllPointers();
    // The vertex and index buffers go through their own methods, not ReleaseAndNull, so that the
    // engine's live counts stay right and the remembered indices are dropped.
    ReleaseVertexPart();
    ReleaseIndexPart();
    // The pointer tells whether this buffer was counted, so the test must come before
    // ReleaseAndNull clears it.
    if (TessellationConstantBuffer) {
        TessellationParamCount--;
    }
    ReleaseAndNull(AuxiliaryA);
    ReleaseAndNull(ConstantBuffer);
    ReleaseAndNull(InstanceBuffer);
    ReleaseAndNull(TessellationConstantBuffer);
    ReleaseAndNull(AuxiliaryB);
    ReleaseAndNull(SecondConstantBuffer);
    ReleaseAndNull(BoneBuffer);
    VertexCount = 0;
    CreatedVertexCount = 0;
    IndexCount = 0;
    CreatedIndexCount = 0;
    State = 0;
    Finished = 0;
    ConstantUpdatesOn = 1;
}

// ---------------------------------------------------------------------------------
// Registry

CContainer<CVertexBuffer>* GetVertexBufferRegistry()
{
    // Borrowed pointers: the registry is never destroyed, so it never deletes a buffer.
    static CContainer<CVertexBuffer>* registry = new CContainer<CVertexBuffer>(150, 150);
    return registry;
}

// Drops the geometry only: the two GPU buffers, the vertex list and the indices. Constant,
// instance and bone buffers stay, unlike in Release. A null registry entry is skipped here, so the
// callers need not check.
static void ReleaseRegisteredBuffer(CVertexBuffer* buffer)
{
    if (!buffer) {
        return;
    }
    if (buffer->VertexBuffer) {
        buffer->VertexBuffer->Release();
        buffer->VertexBuffer = nullptr;
        QEngine->LiveVertexBuffers--;
    }
    if (buffer->IndexBuffer) {
        buffer->IndexBuffer->Release();
        buffer->IndexBuffer = nullptr;
        QEngine->LiveIndexBuffers--;
    }
    ReleaseVertexList(buffer->VertexType, buffer->ListIndex);
    buffer->Indices.Clear();
    buffer->State = 0;
}

void ReleaseAllVertexBuffers()
{
    CContainer<CVertexBuffer>* registry = GetVertexBufferRegistry();
    for (uint32_t i = 0; i < registry->ElementNum(); i++) {
        ReleaseRegisteredBuffer((*registry)[i]);
    }
}

void CVertexBuffer::ReleaseAt(int32_t index)
{
    CContainer<CVertexBuffer>* registry = GetVertexBufferRegistry();
    // An index outside the registry is ignored. The sign is tested before the cast, since -1 as an
    // unsigned number would be 4294967295.
    if (index >= 0 && (uint32_t)index < registry->ElementNum()) {
        ReleaseRegisteredBuffer((*registry)[index]);
    }
}

void ClearVertexBufferStates()
{
    CContainer<CVertexBuffer>* registry = GetVertexBufferRegistry();
    for (uint32_t i = 0; i < registry->ElementNum(); i++) {
        if ((*registry)[i]) {
            (*registry)[i]->State = 0;
        }
    }
}

void BindIndexedTriangles(RenderDevice* device, const CVertexBuffer* buffer)
{
    ID3D11DeviceContext* context = device->Context;
    // Stride is the buffer's own field, which the constructor sets to 0; it must hold the real
    // vertex size by now, or the GPU would read the same vertex for every index.
    const UINT stride = (UINT)buffer->Stride;
    const UINT offset = 0;
    ID3D11Buffer* vertices = buffer->VertexBuffer;
    context->IASetVertexBuffers(0, 1, &vertices, &stride, &offset);
    // The device's Last fields mirror what is bound on the context. They are written next to the
    // bind calls, so that code which compares against them sees the true state; a bind added here
    // needs its field updated as well.
    device->LastVertexBuffer = vertices;
    device->LastStride = stride;
    device->LastOffset = 0;
    // The format matches the four-byte indices that AddQuadIndices writes.
    context->IASetIndexBuffer(buffer->IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
    device->LastIndexBuffer = buffer->IndexBuffer;
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
}
