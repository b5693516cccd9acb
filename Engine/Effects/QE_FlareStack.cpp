#include "QE_FlareStack.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cstring>
#include <mutex>

CFlare FlareStackFallback;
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

CFlare::~CFlare()
{
    if (FlarePart.ElementNum() > 0) {
        LogMessage(L"Error! CFlare FlarePart.ElementNum() %d > 0", (int)FlarePart.ElementNum());
    }
    FlarePart.DeleteAllPointers();
    ReleaseQueries(this);
}

void CFlare::Release()
{
    FlarePart.DeleteAllPointers();
}

CFlareStack::~CFlareStack()
{
    if (Flares.ElementNum() > 0) {
        LogMessage(L"Error! CFlareStack Flares.ElementNum() %d > 0", (int)Flares.ElementNum());
    }
    for (uint32_t i = 0; i < Flares.ElementNum(); i++) {
        if (Flares[i]) {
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
    for (int i = 0; i < rows && i < FLARE_ATLAS_ROWS; i++) {
        s.PatchAtlas[i][0] = QueryFieldFloat(FLARE_PATCH_TABLE, i, 2) / 1024.0f;
        s.PatchAtlas[i][1] = QueryFieldFloat(FLARE_PATCH_TABLE, i, 3) / 2048.0f;
        s.PatchAtlas[i][2] = QueryFieldFloat(FLARE_PATCH_TABLE, i, 4) / 1024.0f;
        s.PatchAtlas[i][3] = QueryFieldFloat(FLARE_PATCH_TABLE, i, 5) / 2048.0f;
    }
    // Stand-in: the flare pass's own resources (the atlas texture "Textures\Effects\Flares.dds",
    // the shaders "qdl_flare.fx" and "qdl_simply_vs.fx", the quad buffer with its 80- and
    // 208-byte constant buffers, the hidden sphere model) wait for a pass that draws flares;
    // nothing would read them, and the data tree does not carry them yet.
    const wChar* data = QEngine ? QEngine->DataFolder : L"Data";
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\Graphs\\FlareSize.gra", data);
    FlareSize.ReleasePoints();
    FlareSize.Load(path);
    return 0;
}

void ReleaseFlareSystem()
{
    CFlareStack& s = Stack();
    ReleaseAllFlares();
    FlareSize.ReleasePoints();
    s.TextureId = s.PixelShader = s.VertexShader = s.SphereModel = -1;
}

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

bool IsFlareId(int32_t id)
{
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    CFlareStack& s = Stack();
    return id >= 0 && (uint32_t)id < s.Flares.ElementNum() && s.Flares[(uint32_t)id];
}

CFlare* GetFlare(int32_t id)
{
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    if (!IsFlareId(id)) {
        LogMessage(L"Error! in GetFlare(), FlareID wrong!");
        return &FlareStackFallback;
    }
    return Stack().Flares[(uint32_t)id];
}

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
    s.Flares.DeleteAllPointers();
}

int32_t FlaresInUse()
{
    std::lock_guard<std::recursive_mutex> guard(FlareLock);
    CFlareStack& s = Stack();
    int32_t n = 0;
    for (uint32_t i = 0; i < s.Flares.ElementNum(); i++) {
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
    CFlarePart read;
    if (!file->ReadInt32(&version) || !file->ReadBytes((void*)&read, FLARE_PART_BYTES)) {
        LogMessage(L"Error! LoadFlarePartFromFileBin <%s>: the file ends inside a flare part", file->GetPath());
        return false;
    }
    *part = read;
    return true;
}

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
        flare->FlarePart.Add(parts[i]);
    }
    parts.ClearPointers();
    return true;
}

void SaveFlareToFileBin(const CFlare* flare, QE_FileIO* file)
{
    if (!flare || !file) {
        return;
    }
    file->WriteInt32(1);
    file->WriteBytes((const void*)flare, FLARE_STORED_BYTES);
    file->WriteInt32((int32_t)flare->FlarePart.ElementNum());
    for (uint32_t i = 0; i < flare->FlarePart.ElementNum(); i++) {
        file->WriteInt32(1);
        file->WriteBytes((const void*)flare->FlarePart[i], FLARE_PART_BYTES);
    }
}

// Text blocks ------------------------------------------------------------------------------------

bool ReadFlareBlock(CFlare* flare, QE_TokenReader& reader, const wChar* owner, bool ambient)
{
    if (!reader.EnterBlock()) {
        reader.Unread();
        return false;
    }
    flare->Reserved40 = -1;
    flare->Size = ambient ? 2000.0f : 0.1f;
    flare->FocusY = 0.66f;
    flare->FollowsAssembly = 0;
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
            part.PatchSize = v[0];
            part.PatchOffset = v[1];
            part.PatchOffsetAbs = v[2];
            part.PatchColor = qeFloat4(v[3], v[4], v[5], v[6]);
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
