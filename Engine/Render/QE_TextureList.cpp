#include "QE_TextureList.h"
#include "QE_LoaderSwitches.h"
#include "QE_CubemapNoiseGen.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetTexture.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include "TextureKit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <string>
#include <unordered_map>
#include <vector>

int32_t MissingTextureId = -1;
int32_t MissingCubeId = -1;

namespace {

const wChar* const CUBE_FACE_NAMES[6] = {
    L"RightDiff.dds", L"LeftDiff.dds", L"TopDiff.dds", L"BottomDiff.dds", L"FrontDiff.dds", L"BackDiff.dds",
};

int32_t LoaderLimit = 0;                       // computed on the first manager step

template <typename T> void ReleaseAndNull(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

QE_GlobalList<TextureSlot>& Slots()
{
    return GetTextureList()->Texture;
}

// The path index: slot ids by their path with A to Z folded, as look-ups compare it.
// An entry is added when a path is written into a slot and removed when the slot is
// freed or given another path; a look-up still checks each candidate under its lock.
struct PathIndex {
    std::mutex                                     Lock;
    std::unordered_multimap<std::wstring, int32_t> Ids;
};

PathIndex& TexturePathIndex()
{
    static PathIndex index;
    return index;
}

std::wstring PathKey(const wChar* path)
{
    std::wstring key(path ? path : L"");
    for (wChar& c : key) {
        if (c >= L'A' && c <= L'Z') {
            c = (wChar)(c + 32);
        }
    }
    return key;
}

void IndexSlotPath(int32_t id, const wChar* path)
{
    PathIndex& index = TexturePathIndex();
    std::lock_guard<std::mutex> guard(index.Lock);
    index.Ids.emplace(PathKey(path), id);
}

void UnindexSlotPath(int32_t id, const wChar* path)
{
    if (!path || !path[0]) {
        return;
    }
    PathIndex& index = TexturePathIndex();
    std::lock_guard<std::mutex> guard(index.Lock);
    auto range = index.Ids.equal_range(PathKey(path));
    for (auto entry = range.first; entry != range.second; ++entry) {
        if (entry->second == id) {
            index.Ids.erase(entry);
            return;
        }
    }
}

// The ids indexed under the path, lowest first.
std::vector<int32_t> IndexedSlots(const wChar* path)
{
    std::vector<int32_t> ids;
    PathIndex& index = TexturePathIndex();
    std::lock_guard<std::mutex> guard(index.Lock);
    auto range = index.Ids.equal_range(PathKey(path));
    for (auto entry = range.first; entry != range.second; ++entry) {
        ids.push_back(entry->second);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Slot record of an id known to be inside the table, with its element lock taken.
TextureSlot* LockSlot(int32_t id)
{
    return Slots().LockElement((uint32_t)id, __LINE__);
}

void UnlockSlot(int32_t id)
{
    Slots().UnlockElement((uint32_t)id);
}

bool IsSlotId(int32_t id)
{
    return id >= 0 && id <= TEXTURE_ID_LAST_SLOT && (uint32_t)id < Slots().ElementNum();
}

// Ids outside the table are a caller's fault: logged, never indexed.
bool CheckSlotId(int32_t id, const wChar* function)
{
    if (IsSlotId(id)) {
        return true;
    }
    if (id >= 0) {
        LogMessage(L"Error! %s texture id %d outside the table (%d slots)", function, id, (int)Slots().ElementNum());
    }
    return false;
}

void FoldPath(const wChar* path, wChar* folded, int size)
{
    copywchar(path, size, folded);
    for (wChar* c = folded; *c; c++) {
        *c = (wChar)towlower(*c);
    }
}

void ResolveTexturePath(const wChar* folded, wChar* resolved)
{
    GetModOverridePath(folded, resolved, FILEIO_OVERRIDE_CAPACITY);
    for (wChar* c = resolved; *c; c++) {
        *c = (wChar)towlower(*c);
    }
}

// The fallback's view (slot 0, the missing texture, or slot 1, the missing cube) with a
// reference of the slot's own, and its size. The caller holds the slot's element lock;
// the fallback's lock is taken after it.
void GiveFallbackView(TextureSlot* slot, int32_t fallbackId)
{
    if (slot->Id == fallbackId || !IsSlotId(fallbackId)) {
        return;
    }
    TextureSlot* fallback = LockSlot(fallbackId);
    ReleaseAndNull(slot->View);
    slot->View = fallback->View;
    if (slot->View) {
        slot->View->AddRef();
    }
    slot->Size = fallback->Size;
    slot->Opaque = 0;
    UnlockSlot(fallbackId);
}

void GiveMissingTexture(TextureSlot* slot)
{
    GiveFallbackView(slot, 0);
}

void GiveMissingCube(TextureSlot* slot)
{
    GiveFallbackView(slot, 1);
}

/*
================
AllocateTextureSlot

The caller holds the render lock and gets the slot with its element lock held. A new
element is marked in use before the table's mutex is given back, so no other claim can
take it before its lock is ours.
================
*/
TextureSlot* AllocateTextureSlot()
{
    QE_GlobalList<TextureSlot>& table = Slots();
    TextureSlot* slot = table.LockFreeElement();
    if (slot) {
        return slot;
    }
    uint32_t index;
    {
        EngineMutexGuard guard(table.ListLock);
        GlobalListSlot<TextureSlot>* element = table.AddNewElement();
        element->Object->InUse = 1;
        index = table.Slots.ElementNum() - 1;
    }
    slot = table.LockElement(index, __LINE__);
    slot->Id = (int32_t)index;
    return slot;
}

void FillNewSlot(TextureSlot* slot, const wChar* path, int32_t kind, int32_t state)
{
    UnindexSlotPath(slot->Id, slot->Path);
    copywchar(path, TEXTURE_PATH_CAPACITY, slot->Path);
    IndexSlotPath(slot->Id, slot->Path);
    slot->InUse = 1;
    slot->Kind = kind;
    slot->UseCount = 1;
    slot->State = state;
    slot->ReleasePending = 0;
    slot->LoaderThread = nullptr;
    slot->MaterialTextureKind = -1;
    slot->Opaque = 0;
}

void QueueSlotId(int32_t id)
{
    GetTextureList()->Queue.Add(new int32_t(id));
}

void CloseLoaderThread(TextureSlot* slot)
{
    if (slot->LoaderThread) {
        CloseHandle(slot->LoaderThread);
        slot->LoaderThread = nullptr;
    }
}

void WaitForBatchRead(int32_t id);            // texture batches, below

// Creates the view of a loaded resource by kind and records the size. The caller holds
// the slot's element lock. False when no view came of it.
bool MakeSlotView(TextureSlot* slot, ID3D11Resource* resource, int32_t kind, const wChar* function)
{
    ID3D11Device* device = GetRenderDevice()->Device;
    ID3D11ShaderResourceView* view = nullptr;
    if (kind == TS_DEFAULTVIEW) {
        device->CreateShaderResourceView(resource, nullptr, &view);
    } else {
        ID3D11Texture2D* texture2D = nullptr;
        resource->QueryInterface(IID_PPV_ARGS(&texture2D));
        if (!texture2D) {
            LogMessage(L"Error! %s pTextureInterface = NULL <%s>", function, slot->Path);
            return false;
        }
        D3D11_TEXTURE2D_DESC desc;
        texture2D->GetDesc(&desc);
        texture2D->Release();
        D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
        viewDesc.Format = DXGI_FORMAT_UNKNOWN;
        // A file that holds a cube (six faces flagged as a cube) is viewed as one whatever kind
        // was asked: a two-dimensional view of it would show its first face only, and a cube
        // slot of a shader cannot sample it.
        const bool fileIsCube = (desc.MiscFlags & D3D11_RESOURCE_MISC_TEXTURECUBE) != 0 && desc.ArraySize == 6;
        if (kind == TS_TEXTURECUBE || fileIsCube) {
            viewDesc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURECUBE;
            viewDesc.TextureCube.MostDetailedMip = 0;
            viewDesc.TextureCube.MipLevels = (UINT)-1;
        } else {
            slot->Size = qeFloat2((float)desc.Width, (float)desc.Height);
            viewDesc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
            viewDesc.Texture2D.MostDetailedMip = 0;
            viewDesc.Texture2D.MipLevels = (UINT)-1;
        }
        device->CreateShaderResourceView(resource, &viewDesc, &view);
    }
    if (!view) {
        LogMessage(L"Error! %s (view) <%s>", function, slot->Path);
        return false;
    }
    ReleaseAndNull(slot->View);
    slot->View = view;
    return true;
}

}  // namespace

bool IsFallbackTexture(int32_t id)
{
    if (!IsSlotId(id)) {
        return true;
    }
    WaitForBatchRead(id);
    if (id == 0 || id == 1) {
        return false;
    }
    RENDER_LOCK();
    TextureSlot* slot = LockSlot(id);
    const ID3D11ShaderResourceView* view = slot->View;
    UnlockSlot(id);
    bool fallback = view == nullptr;
    for (int32_t f = 0; f < 2 && !fallback; f++) {
        if (IsSlotId(f)) {
            TextureSlot* other = LockSlot(f);
            fallback = other->View == view;
            UnlockSlot(f);
        }
    }
    RENDER_UNLOCK();
    return fallback;
}

TextureSlot::TextureSlot()
    : Id(0), Kind(0), View(nullptr), InUse(0), UseCount(0), Size(), State(TLS_NEW), ReleasePending(0)
    , LoaderThread(nullptr), MaterialTextureKind(-1), Opaque(0)
{
    Path[0] = 0;
}

static void ClearTexturePathIndex()
{
    PathIndex& index = TexturePathIndex();
    std::lock_guard<std::mutex> guard(index.Lock);
    index.Ids.clear();
}

TextureList::TextureList() : Queue(1280, 64), Texture("Engine\\QE_TextureList.h", 3000, 150), Id(-1)
{
    ClearTexturePathIndex();
    MissingTextureId = -1;
    MissingCubeId = -1;
}

TextureList::~TextureList()
{
    ClearTexturePathIndex();
    MissingTextureId = -1;
    MissingCubeId = -1;
}

TextureList* GetTextureList()
{
    return QEngine->TextureManager;
}

void UnlockTexture(int32_t id)
{
    if (IsSlotId(id)) {
        UnlockSlot(id);
    }
}

// ---------------------------------------------------------------------------------
// Start-up and slots

int32_t InitTextureManager()
{
    QE_GlobalList<TextureSlot>& table = Slots();
    for (uint32_t i = 0; i < table.ElementNum(); i++) {
        TextureSlot* slot = LockSlot((int32_t)i);
        slot->InUse = 0;
        UnlockSlot((int32_t)i);
    }
    ClearTexturePathIndex();
    MissingTextureId = LoadTexture(L"MorvaData\\Textures\\Missing.dds", TS_TEXTURE2D, 0);
    MissingCubeId = LoadTexture(L"MorvaData\\Textures\\MissingCube.dds", TS_TEXTURECUBE, 0);
    GetRenderDevice()->BrdfLookupTextureId = LoadTexture(L"Data\\Shaders\\PBR\\BRDF_LUT.dds", TS_TEXTURE2D, 0);
    return 0;
}

int32_t RegisterTextureSlot(const wChar* name, int32_t kind)
{
    RENDER_LOCK();
    TextureSlot* slot = AllocateTextureSlot();
    FillNewSlot(slot, name, kind, TLS_LOADING);
    ReleaseAndNull(slot->View);
    const int32_t id = slot->Id;
    UnlockSlot(id);
    RENDER_UNLOCK();
    return id;
}

TextureSlot* GetTexture(int32_t id)
{
    if (!CheckSlotId(id, L"GetTexture")) {
        return nullptr;
    }
    TextureSlot* slot = LockSlot(id);
    UnlockSlot(id);
    return slot;
}

/*
================
GetTextureView

The answer is the address of a view field, handed straight to the shader binding; a slot
that is not ready shows the missing texture (or the missing cube for cube slots), and an
id outside the table shows the missing texture too.
================
*/
ID3D11ShaderResourceView** GetTextureView(int32_t id)
{
    if (id < 0) {
        return nullptr;
    }
    if (!CheckSlotId(id, L"GetTextureView")) {
        return IsSlotId(0) ? &Slots().Slot(0)->Object->View : nullptr;
    }
    WaitForBatchRead(id);
    TextureSlot* slot = LockSlot(id);
    const bool ready = slot->State == TLS_READY;
    const bool cube = slot->Kind == TS_TEXTURECUBE;
    UnlockSlot(id);
    if (ready) {
        return &slot->View;
    }
    const int32_t fallback = cube ? 1 : 0;
    return IsSlotId(fallback) ? &Slots().Slot((uint32_t)fallback)->Object->View : nullptr;
}

const wChar* GetTextureName(int32_t id)
{
    if (!CheckSlotId(id, L"GetTextureName")) {
        return L"";
    }
    TextureSlot* slot = LockSlot(id);
    UnlockSlot(id);
    return slot->Path;
}

int32_t CopyTextureName(int32_t id, wChar* buffer)
{
    buffer[0] = 0;
    if (!CheckSlotId(id, L"CopyTextureName")) {
        return 0;
    }
    TextureSlot* slot = LockSlot(id);
    copywchar(slot->Path, TEXTURE_PATH_CAPACITY, buffer);
    UnlockSlot(id);
    return 0;
}

qeFloat2 GetTextureSize(int32_t id)
{
    const TextureIdParts parts = DecodeTextureId(id);
    if (parts.Kind == TEXTURE_ID_RESERVED_VIEW) {
        return qeFloat2(1980.0f, 1088.0f);
    }
    if (parts.Kind == TEXTURE_ID_TARGET) {
        return GetRenderTargetTextureSize(parts.Index);
    }
    if (parts.Kind == TEXTURE_ID_SLOT) {
        id = parts.Index;
    }
    if (!CheckSlotId(id, L"GetTextureSize")) {
        return qeFloat2();
    }
    WaitForBatchRead(id);
    TextureSlot* slot = LockSlot(id);
    const qeFloat2 size = slot->Size;
    UnlockSlot(id);
    return size;
}

bool IsTextureOpaque(int32_t id)
{
    const TextureIdParts parts = DecodeTextureId(id);
    if (parts.Kind == TEXTURE_ID_RESERVED_VIEW || parts.Kind == TEXTURE_ID_TARGET) {
        return false;
    }
    if (parts.Kind == TEXTURE_ID_SLOT) {
        id = parts.Index;
    }
    if (!IsSlotId(id)) {
        return false;
    }
    TextureSlot* slot = LockSlot(id);
    const bool opaque = slot->Opaque != 0;
    UnlockSlot(id);
    return opaque;
}

void SetTextureMaterialKind(int32_t id, int32_t kind)
{
    if (!CheckSlotId(id, L"SetTextureMaterialKind")) {
        return;
    }
    TextureSlot* slot = LockSlot(id);
    slot->MaterialTextureKind = kind;
    UnlockSlot(id);
}

void IncreaseTextureUsageInSlot(int32_t id)
{
    RENDER_LOCK();
    const int32_t count = (int32_t)Slots().ElementNum();
    if (id < 0 || id >= count) {
        LogMessage(L"Error: IncreaseTextureUsageInSlot slotId=%d , Texture.ElementNum=%d", id, count);
        RENDER_UNLOCK();
        return;
    }
    TextureSlot* slot = LockSlot(id);
    if (slot->InUse) {
        slot->UseCount++;
    } else {
        LogMessage(L"Error: IncreaseTextureUsageInSlot texture not created!");
    }
    UnlockSlot(id);
    RENDER_UNLOCK();
}

int32_t ReleaseTexture(int32_t id)
{
    if (!CheckSlotId(id, L"ReleaseTexture")) {
        return 0;
    }
    RENDER_LOCK();
    TextureSlot* slot = LockSlot(id);
    if (slot->InUse) {
        slot->UseCount--;
        if (slot->UseCount <= 0) {
            slot->ReleasePending = 1;
            ReleaseQueue& queue = GetTextureList()->Queue;
            EngineMutexGuard guard(queue.ListLock);
            bool queued = false;
            for (uint32_t i = 0; i < queue.Items.ElementNum() && !queued; i++) {
                queued = *queue.Items[i] == id;
            }
            if (!queued) {
                queue.Items.Add(new int32_t(id));
            }
        }
    }
    UnlockSlot(id);
    RENDER_UNLOCK();
    return 0;
}

int32_t FindTextureByPath(const wChar* path)
{
    wChar resolved[FILEIO_OVERRIDE_CAPACITY];
    GetModOverridePath(path, resolved);
    RENDER_LOCK();
    int32_t found = -1;
    for (int32_t id : IndexedSlots(resolved)) {
        if (!IsSlotId(id)) {
            continue;
        }
        TextureSlot* slot = LockSlot(id);
        if (slot->InUse && !slot->ReleasePending && CompareWcharNoCase(slot->Path, resolved)) {
            found = id;
        }
        UnlockSlot(id);
        if (found >= 0) {
            break;
        }
    }
    RENDER_UNLOCK();
    return found;
}

void FreeTextureSlot(int32_t id)
{
    if (id == MissingTextureId || id == MissingCubeId || id == 0 || id == 1 || !IsSlotId(id)) {
        return;
    }
    RENDER_LOCK();
    TextureSlot* slot = LockSlot(id);
    if (slot->InUse) {
        slot->UseCount--;
        if (slot->UseCount <= 0) {
            ReleaseAndNull(slot->View);
            slot->InUse = 0;
            UnindexSlotPath(id, slot->Path);
        }
    }
    UnlockSlot(id);
    RENDER_UNLOCK();
}

int32_t ReleaseAllTextures()
{
    RENDER_LOCK();
    ReleaseQueue& queue = GetTextureList()->Queue;
    int32_t loading;
    do {
        loading = 0;
        for (int32_t i = (int32_t)queue.Count() - 1; i >= 0; i--) {
            const int32_t id = queue.ValueAt((uint32_t)i);
            if (!IsSlotId(id)) {
                queue.RemoveAt(i);
                continue;
            }
            TextureSlot* slot = LockSlot(id);
            const int32_t state = slot->State;
            if (state == TLS_READY) {
                CloseLoaderThread(slot);
            }
            UnlockSlot(id);
            if (state == TLS_READY || state == TLS_QUEUED) {
                FreeTextureSlot(id);
                queue.RemoveAt(i);
            } else if (state == TLS_LOADING) {
                loading++;
            }
        }
    } while (loading > 0);
    for (uint32_t i = 0; i < Slots().ElementNum(); i++) {
        TextureSlot* slot = LockSlot((int32_t)i);
        if (slot->InUse) {
            slot->UseCount = 0;
            ReleaseAndNull(slot->View);
            slot->InUse = 0;
            UnindexSlotPath((int32_t)i, slot->Path);
        }
        UnlockSlot((int32_t)i);
    }
    RENDER_UNLOCK();
    return 0;
}

// ---------------------------------------------------------------------------------
// Waits and counts

namespace {

// The first slot in use that is not ready, else the first queued slot waiting for release.
int32_t FindWaitingSlot(bool* fromQueue)
{
    *fromQueue = false;
    for (uint32_t i = 0; i < Slots().ElementNum(); i++) {
        TextureSlot* slot = LockSlot((int32_t)i);
        const bool waiting = slot->InUse && slot->State != TLS_READY;
        UnlockSlot((int32_t)i);
        if (waiting) {
            return (int32_t)i;
        }
    }
    ReleaseQueue& queue = GetTextureList()->Queue;
    for (int32_t i = (int32_t)queue.Count() - 1; i >= 0; i--) {
        const int32_t id = queue.ValueAt((uint32_t)i);
        if (!IsSlotId(id)) {
            continue;
        }
        TextureSlot* slot = LockSlot(id);
        const bool pending = slot->ReleasePending;
        UnlockSlot(id);
        if (pending) {
            *fromQueue = true;
            return id;
        }
    }
    return -1;
}

}  // namespace

bool IsAnyTexturesWaitingForReleaseOrUnloaded()
{
    RENDER_LOCK();
    bool fromQueue;
    const bool waiting = FindWaitingSlot(&fromQueue) >= 0;
    RENDER_UNLOCK();
    return waiting;
}

bool IsAnyTexturesWaitingForReleaseOrUnloadedDebug()
{
    RENDER_LOCK();
    const int count = (int)Slots().ElementNum();
    LogMessage(L"IsAnyTexturesWaitingForReleaseOrUnloadedDebug A: %d", count);
    bool fromQueue;
    const int32_t id = FindWaitingSlot(&fromQueue);
    if (id < 0 || fromQueue) {
        LogMessage(L"IsAnyTexturesWaitingForReleaseOrUnloadedDebug B: %d", count);
    }
    if (id >= 0) {
        TextureSlot* slot = LockSlot(id);
        LogMessage(L"IsAnyTexturesWaitingForReleaseOrUnloadedDebug Texture: <%s> %d", slot->Path, slot->State);
        UnlockSlot(id);
    }
    RENDER_UNLOCK();
    return id >= 0;
}

void CountTextures(int32_t& inUse, int32_t& notReady)
{
    RENDER_LOCK();
    for (uint32_t i = 0; i < Slots().ElementNum(); i++) {
        TextureSlot* slot = LockSlot((int32_t)i);
        if (slot->InUse) {
            inUse++;
            if (slot->State != TLS_READY) {
                notReady++;
            }
        }
        UnlockSlot((int32_t)i);
    }
    RENDER_UNLOCK();
}

int32_t GetLoadingTextureCount()
{
    int32_t loading = 0;
    RENDER_LOCK();
    for (uint32_t i = 0; i < Slots().ElementNum(); i++) {
        TextureSlot* slot = LockSlot((int32_t)i);
        if (slot->InUse && (slot->State == TLS_LOADING || slot->State == TLS_QUEUED)) {
            loading++;
        }
        UnlockSlot((int32_t)i);
    }
    RENDER_UNLOCK();
    return loading;
}

int32_t CountTexturesNotReady()
{
    int32_t inUse = 0, notReady = 0;
    CountTextures(inUse, notReady);
    return notReady;
}

// ---------------------------------------------------------------------------------
// Synchronous loading

HRESULT DecodeWithWic(const wChar* path, ID3D11Resource** resource)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    }
    RENDER_LOCK();
    HRESULT result = E_INVALIDARG;
    if (GetRenderDevice()->Device) {
        const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        result = CreateTextureFromImageMemory(GetRenderDevice()->Device, bytes.data(), bytes.size(), resource);
        if (SUCCEEDED(com)) {
            CoUninitialize();
        }
    }
    RENDER_UNLOCK();
    return result;
}

namespace {

// Checks the bytes of a DDS file and creates its texture (and its view when asked).
HRESULT CreateTextureFromDdsBytes(const std::vector<uint8_t>& bytes, ID3D11Resource** resource,
                                  ID3D11ShaderResourceView** view, bool* opaque = nullptr)
{
    *resource = nullptr;
    if (opaque) {
        *opaque = false;
    }
    if (!GetRenderDevice()->Device) {
        return E_INVALIDARG;
    }
    const DdsHeader* header = nullptr;
    const uint8_t* pixels = nullptr;
    size_t pixelSize = 0;
    DdsLayout layout;
    HRESULT result = ParseDdsData(bytes.data(), bytes.size(), &header, &pixels, &pixelSize, &layout);
    if (SUCCEEDED(result)) {
        result = CreateTextureFromDds(GetRenderDevice()->Device, header, pixels, pixelSize, resource, view);
        if (opaque && SUCCEEDED(result) && !layout.IsCube && layout.ArraySize == 1) {
            *opaque = AreDdsPixelsOpaque(header, layout, pixels, pixelSize);
        }
    }
    return result;
}

HRESULT DecodeDdsFile(const wChar* path, ID3D11Resource** resource, bool* opaque)
{
    if (!FileExists(path)) {
        LogMessage(L"Error! LoadTexture File not exist <%s>", path);
        return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    }
    if (!GetRenderDevice()->Device) {
        return E_INVALIDARG;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        return HRESULT_FROM_WIN32(ERROR_READ_FAULT);
    }
    return CreateTextureFromDdsBytes(bytes, resource, nullptr, opaque);
}

// Claims the slot for a path not yet in the table; answers its id with no lock held.
int32_t ClaimSlotForPath(const wChar* resolved, int32_t kind, int32_t state)
{
    TextureSlot* slot = AllocateTextureSlot();
    FillNewSlot(slot, resolved, kind, state);
    const int32_t id = slot->Id;
    UnlockSlot(id);
    return id;
}

// Under the render lock: a texture already in the list under this path gains one use
// and its id is answered with *claimed false; otherwise the resolved path claims a new
// slot in the given state and *claimed is true.
int32_t UseOrClaimSlot(const wChar* folded, int32_t kind, int32_t state, wChar* resolved, bool* claimed)
{
    const int32_t existing = FindTextureByPath(folded);
    *claimed = existing < 0;
    if (existing >= 0) {
        TextureSlot* slot = LockSlot(existing);
        slot->UseCount++;
        UnlockSlot(existing);
        return existing;
    }
    ResolveTexturePath(folded, resolved);
    return ClaimSlotForPath(resolved, kind, state);
}

}  // namespace

namespace {

// Gives the slot its view of the loaded resource, or the missing texture, and marks it
// ready. The caller holds no element lock; the slot's is taken here.
void FinishLoadedSlot(int32_t id, ID3D11Resource* resource, HRESULT result, const wChar* resolved, int32_t kind,
                      int32_t wic, bool opaque)
{
    TextureSlot* slot = LockSlot(id);
    bool viewMade = false;
    if (resource) {
        viewMade = MakeSlotView(slot, resource, kind, L"LoadTexture");
        slot->Opaque = viewMade && opaque ? 1 : 0;
        resource->Release();
    } else {
        LogMessage(L"Error!! LoadTexture textureResource <%s> %d Error <0x%x>", resolved, wic, (unsigned)result);
        LogHResultText(result);
    }
    if (!viewMade) {
        GiveMissingTexture(slot);
        slot->Kind = TS_TEXTURE2D;
    }
    slot->State = TLS_READY;
    UnlockSlot(id);
}

// ---------------------------------------------------------------------------------
// Texture batches

struct BatchRead {
    int32_t      Id;
    int32_t      Kind;
    std::wstring Path;                         // the resolved path
};

struct TextureBatch {
    std::mutex               Lock;             // guards every member but Unready
    std::condition_variable  Changed;          // a read was queued or finished, or the batch ends
    std::deque<BatchRead>    Waiting;          // queued, not yet taken by a reader
    std::vector<int32_t>     Unready;          // ids queued or being read
    std::vector<std::thread> Readers;
    std::atomic<int32_t>     UnreadyCount{ 0 };   // Unready's size, read without the lock
    int32_t                  Depth = 0;        // nesting of the open batches
    bool                     Closing = false;  // the readers end once Waiting is empty
};

TextureBatch& Batch()
{
    static TextureBatch batch;
    return batch;
}

bool IsUnreadyLocked(TextureBatch& batch, int32_t id)
{
    return std::find(batch.Unready.begin(), batch.Unready.end(), id) != batch.Unready.end();
}

/*
================
RunBatchReader

The same read and finish as LoadTexture's own, without the render lock: the device's
calls need none, and the slot is touched only under its element lock, as the loader
thread does.
================
*/
void RunBatchReader()
{
    TextureBatch& batch = Batch();
    std::unique_lock<std::mutex> guard(batch.Lock);
    for (;;) {
        batch.Changed.wait(guard, [&] { return !batch.Waiting.empty() || batch.Closing; });
        if (batch.Waiting.empty()) {
            return;
        }
        const BatchRead read = batch.Waiting.front();
        batch.Waiting.pop_front();
        guard.unlock();
        ID3D11Resource* resource = nullptr;
        bool opaque = false;
        const HRESULT result = DecodeDdsFile(read.Path.c_str(), &resource, &opaque);
        FinishLoadedSlot(read.Id, resource, result, read.Path.c_str(), read.Kind, 0, opaque);
        guard.lock();
        batch.Unready.erase(std::find(batch.Unready.begin(), batch.Unready.end(), read.Id));
        batch.UnreadyCount.store((int32_t)batch.Unready.size());
        batch.Changed.notify_all();
    }
}

// Queues the read of a claimed slot when a batch is open; false when none is.
bool QueueBatchRead(int32_t id, const wChar* resolved, int32_t kind)
{
    TextureBatch& batch = Batch();
    std::lock_guard<std::mutex> guard(batch.Lock);
    if (batch.Depth == 0) {
        return false;
    }
    batch.Waiting.push_back(BatchRead{ id, kind, resolved });
    batch.Unready.push_back(id);
    batch.UnreadyCount.store((int32_t)batch.Unready.size());
    if ((int32_t)batch.Readers.size() < TEXTURE_BATCH_READERS) {
        batch.Readers.emplace_back(RunBatchReader);
    }
    batch.Changed.notify_all();
    return true;
}

// Waits until the slot is no longer one of the batch's unready reads.
void WaitForBatchRead(int32_t id)
{
    TextureBatch& batch = Batch();
    if (batch.UnreadyCount.load() == 0) {
        return;
    }
    std::unique_lock<std::mutex> guard(batch.Lock);
    batch.Changed.wait(guard, [&] { return !IsUnreadyLocked(batch, id); });
}

}  // namespace

void BeginTextureBatch()
{
    TextureBatch& batch = Batch();
    std::lock_guard<std::mutex> guard(batch.Lock);
    batch.Depth++;
}

void EndTextureBatch()
{
    TextureBatch& batch = Batch();
    std::vector<std::thread> readers;
    {
        std::lock_guard<std::mutex> guard(batch.Lock);
        if (batch.Depth == 0 || --batch.Depth > 0) {
            return;
        }
        batch.Closing = true;
        readers.swap(batch.Readers);
        batch.Changed.notify_all();
    }
    for (std::thread& reader : readers) {
        reader.join();
    }
    std::lock_guard<std::mutex> guard(batch.Lock);
    batch.Closing = false;
}

int32_t CountTextureBatchReads()
{
    return Batch().UnreadyCount.load();
}

int32_t LoadTexture(const wChar* path, int32_t kind, int32_t wic)
{
    wChar folded[TEXTURE_LOAD_PATH_CAPACITY];
    FoldPath(path, folded, TEXTURE_LOAD_PATH_CAPACITY);
    wChar resolved[FILEIO_OVERRIDE_CAPACITY];
    bool claimed;
    RENDER_LOCK();
    const int32_t id = UseOrClaimSlot(folded, kind, TLS_LOADING, resolved, &claimed);
    RENDER_UNLOCK();
    if (!claimed || (!wic && QueueBatchRead(id, resolved, kind))) {
        return id;
    }

    ID3D11Resource* resource = nullptr;
    bool opaque = false;
    const HRESULT result = wic ? DecodeWithWic(resolved, &resource) : DecodeDdsFile(resolved, &resource, &opaque);

    RENDER_LOCK();
    FinishLoadedSlot(id, resource, result, resolved, kind, wic, opaque);
    RENDER_UNLOCK();
    return id;
}

// ---------------------------------------------------------------------------------
// Asynchronous loading and the manager step

int32_t LoadTextureAsync(const wChar* path, int32_t kind)
{
    wChar folded[TEXTURE_LOAD_PATH_CAPACITY];
    FoldPath(path, folded, TEXTURE_LOAD_PATH_CAPACITY);
    if (!FileExists(folded)) {
        LogMessage(L"Texture path not exist: <%s>", folded);
        return -1;
    }
    if (!IsAsyncTextureLoading()) {
        return LoadTexture(folded, kind, 0);   // the switch is off: read here and now
    }
    wChar resolved[FILEIO_OVERRIDE_CAPACITY];
    bool claimed;
    RENDER_LOCK();
    const int32_t id = UseOrClaimSlot(folded, kind, TLS_QUEUED, resolved, &claimed);
    if (claimed) {
        QueueSlotId(id);
    }
    RENDER_UNLOCK();
    return id;
}

namespace {

struct QueueWalk {
    int32_t Loading;                           // slots a loader thread works on
    int32_t ReleasedWhileLoading;              // released slots still being read
    int32_t Candidate;                         // queued slot nearest the front, or -1
};

// One queue entry of the manager step; answers true when the entry was removed.
bool StepQueueEntry(int32_t index, int32_t id, QueueWalk* walk)
{
    ReleaseQueue& queue = GetTextureList()->Queue;
    TextureSlot* slot = LockSlot(id);
    const bool pending = slot->ReleasePending;
    const int32_t state = slot->State;
    if (state == TLS_READY) {
        CloseLoaderThread(slot);
    }
    UnlockSlot(id);
    if (state == TLS_LOADING) {
        if (pending) {
            walk->ReleasedWhileLoading++;
        } else {
            walk->Loading++;
        }
        return false;
    }
    if (state == TLS_QUEUED && !pending) {
        walk->Candidate = id;
        return false;
    }
    if (pending) {
        FreeTextureSlot(id);
    }
    queue.RemoveAt(index);
    return true;
}

void StartLoaderThread(int32_t id)
{
    TextureSlot* slot = LockSlot(id);
    HANDLE thread = CreateThread(nullptr, 0, TextureManagerThreadLoading, slot, CREATE_SUSPENDED, nullptr);
    if (thread) {
        slot->LoaderThread = thread;
        slot->State = TLS_LOADING;
        SetThreadPriority(thread, THREAD_PRIORITY_ABOVE_NORMAL);
    }
    UnlockSlot(id);
    if (thread) {
        ResumeThread(thread);
    }
}

}  // namespace

void UpdateTextureManager()
{
    if (LoaderLimit == 0) {
        const int processors = QEngine ? QEngine->ProcessorThreadCount : 1;
        LoaderLimit = (int32_t)(processors * 0.5);
        LoaderLimit = LoaderLimit < 1 ? 1 : LoaderLimit;
    }
    ReleaseQueue& queue = GetTextureList()->Queue;
    QueueWalk walk = { 0, 0, -1 };
    if (queue.Count() > 0) {
        RENDER_LOCK();
        for (int32_t i = (int32_t)queue.Count() - 1; i >= 0; i--) {
            const int32_t id = queue.ValueAt((uint32_t)i);
            if (!IsSlotId(id)) {
                LogMessage(L"Error! UpdateTextureManager TextureManagerId = NULL: %d %d", i, (int)queue.Count());
                queue.RemoveAt(i);
                continue;
            }
            StepQueueEntry(i, id, &walk);
        }
        RENDER_UNLOCK();
    }
    if (walk.ReleasedWhileLoading == 0 && walk.Loading < LoaderLimit && walk.Candidate >= 0) {
        StartLoaderThread(walk.Candidate);
    }
}

namespace {

// Reads the texture's file through the file layer (mods, DLC, packages, disk); a file
// that cannot be read gives way to the black texture.
bool ReadTextureFile(int32_t id, const wChar* path, std::vector<uint8_t>& bytes)
{
    errno = 0;
    if (ReadWholeFile(path, bytes)) {
        return true;
    }
    const int error = FileExists(path) ? errno : ENOENT;
    if (error == ENOENT) {
        LogMessage(L"Error!!! TextureManagerThreadLoading: File or dir not exist! %d  %s", id, path);
    } else if (error == EMFILE) {
        LogMessage(L"Error!!! TextureManagerThreadLoading: Too many open files! %d  %s", id, path);
    } else {
        LogMessage(L"Error!!! TextureManagerThreadLoading: (%d) %d  %s", error, id, path);
    }
    if (!ReadWholeFile(L"Data\\Textures\\GUI\\black.dds", bytes)) {
        LogMessage(L"Error!!! Black TextureManagerThreadLoading: (%d)", errno);
        return false;
    }
    return true;
}

// Creates the texture from the bytes of the file.
ID3D11Resource* CreateTextureFromFileBytes(const std::vector<uint8_t>& bytes, const wChar* path, bool* opaque)
{
    ID3D11Resource* resource = nullptr;
    const HRESULT result = CreateTextureFromDdsBytes(bytes, &resource, nullptr, opaque);
    if (!resource) {
        LogMessage(L"Error!! TextureManagerThreadLoading textureResource <%s> Error:0x%x", path, (unsigned)result);
        LogHResultText(result);
    }
    return resource;
}

}  // namespace

/*
================
TextureManagerThreadLoading

Touches only its own slot (and slot 0 on failure) under element locks, never the render
lock: the manager step holds the render lock while it waits for element locks.
================
*/
DWORD WINAPI TextureManagerThreadLoading(void* slotRecord)
{
    TextureSlot* slot = static_cast<TextureSlot*>(slotRecord);
    wChar path[TEXTURE_PATH_CAPACITY];
    const int32_t id = slot->Id;
    LockSlot(id);
    copywchar(slot->Path, path);
    const int32_t kind = slot->Kind;
    UnlockSlot(id);

    ID3D11Resource* resource = nullptr;
    std::vector<uint8_t> bytes;
    bool opaque = false;
    if (ReadTextureFile(id, path, bytes)) {
        resource = CreateTextureFromFileBytes(bytes, path, &opaque);
    }

    LockSlot(id);
    bool viewMade = false;
    if (resource) {
        viewMade = MakeSlotView(slot, resource, kind == TS_TEXTURECUBE ? TS_TEXTURECUBE : TS_TEXTURE2D,
                                L"TextureManagerThreadLoading");
        slot->Opaque = viewMade && opaque ? 1 : 0;
        resource->Release();
    }
    if (!viewMade) {
        GiveMissingTexture(slot);
    }
    slot->State = TLS_READY;
    UnlockSlot(id);
    return 0;
}

// ---------------------------------------------------------------------------------
// Cube textures from six face files

namespace {

struct CubeCacheEntry {
    wChar   Prefix[1024];
    int32_t Id;
};

struct CubeJob {
    int32_t        Faces[6];                   // right, left, top, bottom, front, back; -1 missing
    CubeCacheEntry Entry;                      // copy of the cache entry
};

int32_t LookUpOrRegisterCube(const wChar* prefix);

std::mutex                 CubeCallMutex;      // whole calls of LoadCubemapTextureFromFilesAsync
std::mutex                 CubeCacheMutex;     // the cache and the cube builds
CContainer<CubeCacheEntry> CubeCache;

bool IsSlotInUse(int32_t id)
{
    if (!IsSlotId(id)) {
        return false;
    }
    TextureSlot* slot = LockSlot(id);
    const bool inUse = slot->InUse;
    UnlockSlot(id);
    return inUse;
}

// Waits until the face is ready; false for a face that never existed or whose load
// failed (it then shows the missing texture).
bool WaitForFace(int32_t id)
{
    if (!IsSlotId(id)) {
        return false;
    }
    for (;;) {
        TextureSlot* slot = LockSlot(id);
        const int32_t state = slot->State;
        UnlockSlot(id);
        if (state == TLS_READY) {
            break;
        }
        SwitchToThread();
    }
    TextureSlot* slot = LockSlot(id);
    TextureSlot* missing = IsSlotId(0) ? Slots().Slot(0)->Object : nullptr;
    const bool loaded = slot->View && (!missing || slot->View != missing->View);
    UnlockSlot(id);
    return loaded;
}

/*
================
AssembleCube

A cube whose face files are not all there, or whose faces do not match, ends on the
missing cube: its owner never waits for a cube that cannot be built.
================
*/
DWORD WINAPI AssembleCube(void* jobRecord)
{
    CubeJob* job = static_cast<CubeJob*>(jobRecord);
    bool complete = true;
    for (int face = 0; face < 6; face++) {
        if (!WaitForFace(job->Faces[face])) {
            LogMessage(L"Error! LoadCubemapTextureFromFilesAsync face missing <%s%s>", job->Entry.Prefix,
                       CUBE_FACE_NAMES[face]);
            complete = false;
        }
    }
    // The cube is built before the cache mutex is taken: building takes the render lock,
    // and callers of LoadCubemapTextureFromFilesAsync hold the render lock before the mutex.
    ID3D11ShaderResourceView* view = nullptr;
    if (complete) {
        TextureSlot* faces[6];
        for (int face = 0; face < 6; face++) {
            faces[face] = GetTexture(job->Faces[face]);
        }
        view = CreateCubemapFromFaces(faces);
    }
    {
        std::lock_guard<std::mutex> guard(CubeCacheMutex);
        TextureSlot* cube = LockSlot(job->Entry.Id);
        if (view) {
            ReleaseAndNull(cube->View);
            cube->View = view;
        } else {
            GiveMissingCube(cube);
        }
        cube->State = TLS_READY;
        UnlockSlot(job->Entry.Id);
    }
    for (int face = 0; face < 6; face++) {
        if (job->Faces[face] >= 0) {
            ReleaseTexture(job->Faces[face]);
        }
    }
    delete job;
    return 0;
}

}  // namespace

/*
================
LoadCubemapTextureFromFilesAsync

The render lock is taken before the two mutexes, the order every texture call keeps,
because registering the cube slot and adding a use take it inside them.
================
*/
int32_t LoadCubemapTextureFromFilesAsync(const wChar* prefix)
{
    RENDER_LOCK();
    int32_t id = LookUpOrRegisterCube(prefix);
    RENDER_UNLOCK();
    return id;
}

namespace {

int32_t LookUpOrRegisterCube(const wChar* prefix)
{
    std::unique_lock<std::mutex> call(CubeCallMutex);
    std::unique_lock<std::mutex> cache(CubeCacheMutex);
    for (uint32_t i = 0; i < CubeCache.ElementNum(); i++) {
        CubeCacheEntry* entry = CubeCache[i];
        if (!CompareWcharNoCase(entry->Prefix, prefix)) {
            continue;
        }
        if (IsSlotInUse(entry->Id)) {
            IncreaseTextureUsageInSlot(entry->Id);
            return entry->Id;
        }
        CubeCache.DeleteElementOrder(i);
        break;
    }
    CubeCacheEntry* entry = new CubeCacheEntry;
    copywchar(prefix, 1024, entry->Prefix);
    entry->Id = RegisterTextureSlot(prefix, TS_TEXTURECUBE);
    CubeCache.Add(entry);
    CubeJob* job = new CubeJob;
    job->Entry = *entry;
    cache.unlock();
    call.unlock();

    for (int face = 0; face < 6; face++) {
        wChar facePath[4096];
        copywchar(prefix, facePath);
        catwchar(facePath, CUBE_FACE_NAMES[face]);
        job->Faces[face] = LoadTextureAsync(facePath, TS_TEXTURE2D);
    }
    const int32_t id = job->Entry.Id;
    HANDLE thread = CreateThread(nullptr, 0, AssembleCube, job, 0, nullptr);
    if (thread) {
        CloseHandle(thread);
    } else {
        AssembleCube(job);
    }
    return id;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Reload and save

/*
================
ReLoadTexture

The new texture is made first and replaces the old view only when it exists, so a file
that no longer loads leaves the texture that was there.
================
*/
int32_t ReLoadTexture(int32_t id)
{
    if (!CheckSlotId(id, L"ReLoadTexture")) {
        return 0;
    }
    TextureSlot* slot = LockSlot(id);
    if (slot->MaterialTextureKind == CUBE_FACE_MATERIAL_KIND || !slot->InUse) {
        UnlockSlot(id);
        return id;
    }
    if (!FileExists(slot->Path)) {
        LogMessage(L"Error! ReLoadTexture File not exist <%s>", slot->Path);
        UnlockSlot(id);
        return id;
    }
    ID3D11Resource* resource = nullptr;
    ID3D11ShaderResourceView* view = nullptr;
    std::vector<uint8_t> bytes;
    HRESULT result = HRESULT_FROM_WIN32(ERROR_READ_FAULT);
    if (ReadWholeFile(slot->Path, bytes)) {
        result = CreateTextureFromDdsBytes(bytes, &resource, &view);
    }
    ReleaseAndNull(resource);
    if (!view) {
        LogMessage(L"Error! ReLoadTexture <%s> Error <0x%x>", slot->Path, (unsigned)result);
        LogHResultText(result);
        UnlockSlot(id);
        return 0;
    }
    ReleaseAndNull(slot->View);
    slot->View = view;
    UnlockSlot(id);
    return id;
}

void SaveTextureToPng(const wChar* fileName, ID3D11DeviceContext* context, ID3D11Resource* texture)
{
    RENDER_LOCK();
    SaveTextureAsImage(context, texture, GUID_ContainerFormatPng, fileName);
    RENDER_UNLOCK();
}

// ---------------------------------------------------------------------------------
// Palette

namespace {
RGBPaletteHolder* Palette = nullptr;
}

RGBPaletteHolder* GetRGBPalette()
{
    if (!Palette) {
        Palette = new RGBPaletteHolder;
        Palette->Pixels = nullptr;
        Palette->TextureId = -1;
        Palette->Loaded = 0;
    }
    return Palette;
}

// The palette file is exactly the magic, the plain header and the pixels of one 400 x 400
// level of 8-bit RGBA: any other file (missing, cut short, longer, another size, format or
// layout) is refused with its "Error!" line and the holder stays as it was (no pixels, no
// texture, not loaded), so that nothing draws with a half-read palette.
void LoadRGBPalette(RGBPaletteHolder* holder)
{
    if (holder->Pixels) {
        return;
    }
    const wChar* path = L"Data\\Textures\\RGBPalette.dds";
    const size_t expected = DDS_PLAIN_DATA_OFFSET + PALETTE_BYTES;
    std::vector<uint8_t> bytes;
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        LogMessage(L"Error! LoadRGBPalette <%s> not opened", path);
        return;
    }
    const int64_t size = file.BytesLeft();
    const bool whole = size == (int64_t)expected && (bytes.resize(expected), file.ReadBytes(bytes.data(), (int)expected));
    file.CloseFile();
    const DdsHeader* header = nullptr;
    const uint8_t* pixels = nullptr;
    size_t pixelSize = 0;
    DdsLayout layout = {};
    const HRESULT parsed = whole ? ParseDdsData(bytes.data(), bytes.size(), &header, &pixels, &pixelSize, &layout) : E_FAIL;
    if (!whole || FAILED(parsed) || pixels != bytes.data() + DDS_PLAIN_DATA_OFFSET || pixelSize != (size_t)PALETTE_BYTES ||
        layout.Format != DXGI_FORMAT_R8G8B8A8_UNORM || layout.Dimension != 3 || layout.Width != (uint32_t)PALETTE_SIDE ||
        layout.Height != (uint32_t)PALETTE_SIDE || layout.Depth != 1 || layout.MipCount != 1 || layout.ArraySize != 1 ||
        layout.IsCube || layout.DataSize != (size_t)PALETTE_BYTES) {
        LogMessage(L"Error! LoadRGBPalette <%s> is not a %d x %d RGBA palette (%d bytes of %d)", path, PALETTE_SIDE,
                   PALETTE_SIDE, (int)(size > 0x7fffffff ? 0x7fffffff : size), (int)expected);
        return;
    }
    holder->Pixels = new uint8_t[PALETTE_BYTES];
    memcpy(holder->Pixels, pixels, PALETTE_BYTES);
    CreatePaletteTexture(holder, header, holder->Pixels);
}

uint8_t CreatePaletteTexture(RGBPaletteHolder* holder, const void* ddsHeader, const uint8_t* pixels)
{
    if (holder->Loaded) {
        return 1;
    }
    holder->TextureId = RegisterTextureSlot(L"RGBPalette.raw", TS_TEXTURE2D);
    RENDER_LOCK();
    ID3D11Resource* resource = nullptr;
    ID3D11ShaderResourceView* view = nullptr;
    const HRESULT result = CreateTextureFromDds(GetRenderDevice()->Device, static_cast<const DdsHeader*>(ddsHeader),
                                                pixels, PALETTE_BYTES, &resource, &view);
    if (FAILED(result)) {
        LogMessage(L"Error! CreatePaletteTexture <RGBPalette.raw> Error <0x%x>", (unsigned)result);
        LogHResultText(result);
    }
    TextureSlot* slot = LockSlot(holder->TextureId);
    ReleaseAndNull(slot->View);
    slot->View = view;
    slot->Size = qeFloat2((float)PALETTE_SIDE, (float)PALETTE_SIDE);
    slot->UseCount = 1;
    slot->MaterialTextureKind = 0;
    slot->InUse = view ? 1 : 0;
    slot->Kind = TS_TEXTURE2D;
    slot->ReleasePending = 0;
    if (view) {
        slot->State = TLS_READY;
    }
    UnlockSlot(holder->TextureId);
    ReleaseAndNull(resource);
    RENDER_UNLOCK();
    holder->Loaded = view ? 1 : 0;
    return holder->Loaded;
}

void ReleaseRGBPalette()
{
    if (!Palette) {
        return;
    }
    delete[] Palette->Pixels;
    Palette->Pixels = nullptr;
    if (Palette->TextureId >= 0) {
        ReleaseTexture(Palette->TextureId);
    }
    Palette->TextureId = -1;
    Palette->Loaded = 0;
}

void DestroyRGBPalette()
{
    ReleaseRGBPalette();
    delete Palette;
    Palette = nullptr;
}
