/*
 * Creates and owns the one render-device record and, on it, the D3D11 device, its context and the
 * swap chain. GetRenderDevice makes the record on first use, long before a device exists.
 * CheckGraphiscAdapter stores the adapter index and, for full screen, the display size in QEngine;
 * CreateDirectX reads both, makes the device by one of two paths, then the back-buffer view and
 * the renderer's state objects. Shut-down releases the device with ReleaseDeviceAndSwapChain,
 * while DestroyRenderDevice deletes the record. Work on the immediate context after creation, such
 * as clearing, presenting and uploading, runs between RENDER_LOCK and RENDER_UNLOCK.
 */
#include "QE_RenderDevice.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_VertexBuffer.h"

#include <cstring>
#include <cstdlib>

// Null until InitRenderDevice runs and again after DestroyRenderDevice. GetRenderDevice tests it
// on each call, so a call after destruction makes a fresh, empty record.
static RenderDevice* GlobalRenderDevice = nullptr;
// Hooks to other subsystems, each tested for null before it is called. The mesh-list and capture
// hooks are read when the record is made, so they have to be filled in before the first
// GetRenderDevice.
RenderDeviceServices RenderDeviceServicesTable;

// The smallest mode that enters the resolution list and the mode log.
static const int32_t MIN_LISTED_WIDTH  = 1024;
// Both limits must be met: 1280 x 720 is listed, while 1024 x 600 fails on its height.
static const int32_t MIN_LISTED_HEIGHT = 720;

// Runs while GlobalRenderDevice is still null, because InitRenderDevice assigns the pointer only
// after the constructor returns. The mesh-list hook called at the end therefore must not ask for
// the render device, or it would start a second record.
RenderDevice::RenderDevice()
    : Lock(GlobalRenderLock)
{
    // Every pointer, count and cache of the record starts zero; the few non-zero
    // defaults follow. The containers inside are constructed by their own members.
    Device = nullptr;
    Context = nullptr;
    SwapChain = nullptr;
    // Also sets the few non-zero defaults of the device part, such as the scene colour format and
    // the mip bias, so they are the same at program start and after a later reset.
    ResetDeviceInterfaces(this);
    memset(NoiseTexels, 0, sizeof(NoiseTexels));
    memset(&CameraPlanes, 0, sizeof(CameraPlanes));
    memset(ConstantBuffers, 0, sizeof(ConstantBuffers));
    memset(Viewports, 0, sizeof(Viewports));
    ReservedTextureView = nullptr;
    ParticlesOn = 1;
    LastVertexBuffer = nullptr;
    LastStride = 0;
    LastOffset = 0;
    LastIndexBuffer = nullptr;
    LastIndexFormat = DXGI_FORMAT_R32_UINT;
    memset(LastConstantBuffers, 0, sizeof(LastConstantBuffers));
    ClearRenderTargetSlots(&RenderTargets);
    BindCacheOn = 1;
    InitGpuObjectList(&MipChainA);
    InitGpuObjectList(&MipChainB);
    MipGenConstantBuffer = nullptr;
    MipGenShader = -1;
    CubemapCapture = nullptr;
    // Asked for once, here. Without a hook the list stays null, which ResetMeshListCounters checks
    // before it does anything.
    MeshList = RenderDeviceServicesTable.MeshList ? RenderDeviceServicesTable.MeshList() : nullptr;
}

RenderDevice* GetRenderDevice()
{
    if (!GlobalRenderDevice) {
        InitRenderDevice();
    }
    return GlobalRenderDevice;
}

/*
================
InitRenderDevice

The record exists from program start, long before the device: it is heap-made once
(its noise texels alone are 256 KB) and never copied.
================
*/
void InitRenderDevice()
{
    if (GlobalRenderDevice) {
        return;
    }
    GlobalRenderDevice = new RenderDevice;
    // The global pointer is already set at this point, so a capture hook that calls
    // GetRenderDevice gets this record and does not enter the creation again.
    if (RenderDeviceServicesTable.Capture) {
        GlobalRenderDevice->CubemapCapture = RenderDeviceServicesTable.Capture();
    }
}

// Accepts null, which lets the clean-up paths release a partly built set of objects without
// testing each one. It does not clear the caller's pointer; the callers do that themselves.
static void ReleaseInterface(IUnknown* object)
{
    if (object) {
        object->Release();
    }
}

// Frees what the record itself still holds: the cubemap capture, through the hook that matches the
// one that made it, and the four quad buffers. The device is not released here. The quad buffers
// are objects made on the device, so while they live they keep its reference count above zero.
// Calling this without a record does nothing.
void DestroyRenderDevice()
{
    RenderDevice* device = GlobalRenderDevice;
    if (!device) {
        return;
    }
    // The release hook runs while the global record still exists, so it can still reach the device
    // through GetRenderDevice.
    if (device->CubemapCapture && RenderDeviceServicesTable.ReleaseCapture) {
        RenderDeviceServicesTable.ReleaseCapture(device->CubemapCapture);
    }
    device->CubemapCapture = nullptr;
    ReleaseInterface(device->QuadAVertexBuffer);
    ReleaseInterface(device->QuadAIndexBuffer);
    ReleaseInterface(device->QuadBVertexBuffer);
    ReleaseInterface(device->QuadBIndexBuffer);
    device->QuadAVertexBuffer = device->QuadAIndexBuffer = nullptr;
    device->QuadBVertexBuffer = device->QuadBIndexBuffer = nullptr;
    DestroyEngineMutex(device->Lock.Mutex);
    GlobalRenderDevice = nullptr;
    delete device;
}

/*
================
ReleaseDeviceAndSwapChain

The back-buffer view, the swap chain, the context and the device, last of the render
core's objects. The device's own count tells whether it is really gone: the driver keeps
a device, and the threads that serve it, as long as anything made on it lives. A full-screen swap chain is put back in a window first: it must not be
released in full-screen state.
================
*/
static void ReleaseAdapterFactory();

// Returns the number of references left on the device, 0 meaning that it is gone. Everything else
// made on the device must be released first, or the count stays above zero and is logged. A null
// device still drops the kept DXGI factory. Each interface may be null, so this also serves a
// start-up that failed half way.
uint32_t ReleaseDeviceAndSwapChain(RenderDevice* device)
{
    ReleaseAdapterFactory();
    if (!device) {
        return 0;
    }
    if (device->SwapChain) {
        device->SwapChain->SetFullscreenState(FALSE, nullptr);
    }
    if (device->Context) {
        // Unbinds everything from the pipeline. Objects that are still bound are referenced by the
        // context, and would otherwise outlive their owners' Release calls.
        device->Context->ClearState();
    }
    ReleaseInterface(device->BackBufferView);
    ReleaseInterface(device->SwapChain);
    ReleaseInterface(device->Context);
    // Release returns the new reference count. It is meaningful only here, after the view, the
    // swap chain and the context have let go of the device.
    const uint32_t remaining = device->Device ? device->Device->Release() : 0;
    if (remaining) {
        LogMessage(L"Error! ReleaseDeviceAndSwapChain: %u references to the device remain: objects made on it were not released",
                   remaining);
    }
    // The pointers are cleared even when references remain, since the record has given up its own.
    // PresentFrame and CreateDirectX test these pointers to learn whether there is a device.
    device->BackBufferView = nullptr;
    device->SwapChain = nullptr;
    device->Context = nullptr;
    device->Device = nullptr;
    return remaining;
}

StaticMeshList* GetMeshList(RenderDevice* device)
{
    return device->MeshList;
}

ID3D11ShaderResourceView* GetReservedTextureView(RenderDevice* device)
{
    return device->ReservedTextureView;
}

/*
================
ResetDeviceInterfaces

Zeroes the device interfaces and every state object and view pointer of the record
(the range from the device to the back-buffer view is pointers only).
================
*/
void ResetDeviceInterfaces(RenderDevice* device)
{
    // This is a plain overwrite and releases nothing, so the interfaces must have been released
    // already or never made. Whatever member is declared between Device and BackBufferView is
    // wiped too; a container or a non-zero default placed there would be destroyed.
    uint8_t* first = (uint8_t*)&device->Device;
    uint8_t* last = (uint8_t*)&device->BackBufferView + sizeof(device->BackBufferView);
    memset(first, 0, last - first);
    // Empties the list logically; the old entries stay in the array but are no longer read.
    // FillResolutionList appends, so without this reset a second device creation would add to the
    // earlier list.
    device->ResolutionCount = 0;
    device->BrdfLookupTextureId = -1;
    device->SceneColorFormat = SCENE_COLOR_FORMAT;
    // A negative bias makes the sampler pick a more detailed mip level than the distance alone
    // would give.
    device->MipLodBias = -0.5f;
}

/*
================
ChooseBestAdapter

Chooses the adapter with the most dedicated video memory among two or three; with one,
four or more the first stays. A larger adapter that is an integrated Intel HD part is
never preferred over the first.
================
*/
int32_t ChooseBestAdapter(int32_t adapterCount, const int32_t* memory, const wChar (*descriptions)[128])
{
    // Index 0 is the answer unless another adapter wins outright. The comparisons are strict, so
    // ties keep the first: { 2048, 8192 } gives 1, { 4096, 4096 } gives 0, and { 1024, 4096, 4096
    // } also gives 0 because neither of the last two beats the other.
    int32_t chosen = 0;
    if (adapterCount == 2) {
        if (memory[1] > memory[0]) {
            chosen = 1;
        }
    } else if (adapterCount == 3) {
        if (memory[0] < memory[1] && memory[2] < memory[1]) {
            chosen = 1;
        }
        if (memory[0] < memory[2] && memory[1] < memory[2]) {
            chosen = 2;
        }
    }
    // Both words must occur, in this exact case, anywhere in the text; "HD" is also found inside
    // "UHD". The fallback goes straight to adapter 0, not to the second largest: with three
    // adapters where the largest is such a part, the middle one is not considered.
    if (chosen != 0 && wcsstr(descriptions[chosen], L"Intel") && wcsstr(descriptions[chosen], L"HD")) {
        chosen = 0;
    }
    return chosen;
}

// One DXGI factory for the whole start-up: the adapter check makes it and every later
// look at the adapters reuses it (each new factory costs a long enumeration under some
// drivers). Callers get their own reference; the device release drops the kept one.
static IDXGIFactory* KeptAdapterFactory = nullptr;

// Hands out the kept factory with one extra reference. After the first call the count is 2, one
// for KeptAdapterFactory and one for the caller; the caller's Release brings it back to 1 and the
// factory lives on. On failure the caller's pointer is null and there is nothing to release.
static HRESULT AcquireAdapterFactory(IDXGIFactory** factory)
{
    if (!KeptAdapterFactory) {
        HRESULT created = CreateDXGIFactory(__uuidof(IDXGIFactory), (void**)&KeptAdapterFactory);
        if (FAILED(created)) {
            // Staying null means that the next call tries the creation again.
            KeptAdapterFactory = nullptr;
            *factory = nullptr;
            return created;
        }
    }
    KeptAdapterFactory->AddRef();
    *factory = KeptAdapterFactory;
    return S_OK;
}

// Drops only the kept reference, so a caller that still holds its own can go on using the factory.
// The next AcquireAdapterFactory makes a new one.
static void ReleaseAdapterFactory()
{
    if (KeptAdapterFactory) {
        KeptAdapterFactory->Release();
        KeptAdapterFactory = nullptr;
    }
}

// Settles the adapter first and the display size second, because IsDisplayModeAvailable looks at
// the adapter in QEngine->AdapterIndex. Without the best-adapter option the index stays 0. The
// answer is 0 (S_OK) after a completed scan, and 1 when the scan was switched off or the factory
// could not be made.
int32_t CheckGraphiscAdapter()
{
    QEngine->AdapterIndex = 0;
    int32_t result = 1;
    if (QEngine->OptionFlags[CHC_SWITCHTOBESTADAPTER]) {
        LogMessage(L"CheckGraphiscAdapterA");
        IDXGIFactory* factory = nullptr;
        HRESULT created = AcquireAdapterFactory(&factory);
        if (FAILED(created)) {
            LogMessage(L"Error! CreateDXGIFactory fail!");
            return 1;
        }
        int32_t memory[4] = { 0, 0, 0, 0 };
        wChar descriptions[4][128] = {};
        int32_t adapterCount = 0;
        IDXGIAdapter* adapter = nullptr;
        // Stops at the end of the adapter list, and also on any other error that leaves the
        // pointer null. That is why the pointer is set back to null at the end of each round.
        while (factory->EnumAdapters((UINT)adapterCount, &adapter) != DXGI_ERROR_NOT_FOUND && adapter) {
            DXGI_ADAPTER_DESC desc = {};
            adapter->GetDesc(&desc);
            // Shifting right by 20 bits divides by 1048576, turning bytes into megabytes:
            // 8589934592 bytes become 8192. The smaller number fits the 32-bit table.
            int32_t megabytes = (int32_t)(desc.DedicatedVideoMemory >> 20);
            LogMessage(L"Adapter: <%s> (%d)", desc.Description, megabytes);
            // The tables hold four entries but the counting goes on, so further adapters are
            // logged without being stored. ChooseBestAdapter reads the tables only for a count of
            // two or three, so it never looks past them.
            if (adapterCount < 4) {
                memory[adapterCount] = megabytes;
                copywchar(desc.Description, 128, descriptions[adapterCount]);
            }
            adapter->Release();
            adapter = nullptr;
            adapterCount++;
        }
        LogMessage(L"CheckGraphiscAdapterB");
        factory->Release();
        QEngine->AdapterIndex = ChooseBestAdapter(adapterCount, memory, descriptions);
        result = (int32_t)created;
    }
    LogMessage(L"CheckGraphiscAdapterC");
    // Only full screen needs a mode the monitor offers; a window may have any size. The check can
    // itself set the adapter index back to 0 when the chosen adapter has no output, so device
    // creation later sees the corrected index.
    if (QEngine->Windowed == 0 && !IsDisplayModeAvailable(QEngine->DisplayWidth, QEngine->DisplayHeight)) {
        QEngine->DisplayWidth = QEngine->DesktopWidth;
        QEngine->DisplayHeight = QEngine->DesktopHeight;
        LogMessage(L"SwitchToDesktopResolution: %d x %d", QEngine->DisplayWidth, QEngine->DisplayHeight);
    }
    return result;
}

// The factory, the adapter of the root's adapter index and that adapter's first output.
struct AdapterOutput {
    IDXGIFactory* Factory = nullptr;
    IDXGIAdapter* Adapter = nullptr;
    IDXGIOutput*  Output = nullptr;

    // Lets go of the objects in the reverse order of their acquisition and clears the pointers, so
    // a repeated call does nothing. There is no destructor: each path that leaves a function with
    // a filled chain has to call this.
    void Release()
    {
        ReleaseInterface(Output);
        ReleaseInterface(Adapter);
        ReleaseInterface(Factory);
        Output = nullptr;
        Adapter = nullptr;
        Factory = nullptr;
    }
};

// Display modes of the scene colour format, interlaced included. The two messages are
// those of the caller; null on failure (logged).
static DXGI_MODE_DESC* FetchDisplayModes(IDXGIOutput* output, UINT* modeCount, const wChar* countError,
                                         const wChar* fetchError)
{
    const DXGI_FORMAT format = DXGI_FORMAT_R8G8B8A8_UNORM;
    const UINT flags = DXGI_ENUM_MODES_INTERLACED;
    // DXGI is asked twice: without a buffer it reports the number of modes, then it fills a buffer
    // of that size. If the list grew in between, the second call fails with DXGI_ERROR_MORE_DATA
    // and the result is null.
    UINT count = 0;
    HRESULT result = output->GetDisplayModeList(format, flags, &count, nullptr);
    if (FAILED(result)) {
        LogMessage(countError, (int)result);
        return nullptr;
    }
    // At least one element is allocated, so an output without modes gives a valid array and a
    // count of 0, while null is kept for failure. The caller frees the array with delete[].
    DXGI_MODE_DESC* modes = new DXGI_MODE_DESC[count ? count : 1];
    UINT fetched = count;
    result = output->GetDisplayModeList(format, flags, &fetched, modes);
    if (FAILED(result)) {
        LogMessage(fetchError, (int)result);
        delete[] modes;
        return nullptr;
    }
    *modeCount = fetched < count ? fetched : count;
    return modes;
}

// Looks for a mode of exactly this size, at any refresh rate, on the first output of the current
// adapter. Any failure counts as not available, which makes CheckGraphiscAdapter switch to the
// desktop size.
bool IsDisplayModeAvailable(int32_t width, int32_t height)
{
    // Runs at most twice: an adapter without an output sets the index to 0 and tries again, and a
    // failure at index 0 returns.
    for (;;) {
        AdapterOutput chain;
        if (FAILED(AcquireAdapterFactory(&chain.Factory))) {
            LogMessage(L"Error! CreateDXGIFactory fail!");
            return false;
        }
        if (FAILED(chain.Factory->EnumAdapters((UINT)QEngine->AdapterIndex, &chain.Adapter))) {
            LogMessage(L"Error! EnumAdapters fail!");
            chain.Release();
            return false;
        }
        HRESULT result = chain.Adapter->EnumOutputs(0, &chain.Output);
        if (FAILED(result)) {
            if (QEngine->AdapterIndex == 0) {
                LogMessage(L"Warning! EnumOutputs fail AA! <%ld> Adapter:%d", (long)QEngine->AdapterIndex, (int)result);
                LogHResultText(result);
                chain.Release();
                return false;
            }
            LogMessage(L"Warning! EnumOutputs fail A! <%ld> Adapter:%d", (long)QEngine->AdapterIndex, (int)result);
            LogHResultText(result);
            chain.Release();
            // The change is kept in the engine root on purpose of the retry and is seen by all
            // later readers of the index, not only by this check.
            QEngine->AdapterIndex = 0;
            continue;
        }
        UINT count = 0;
        DXGI_MODE_DESC* modes = FetchDisplayModes(chain.Output, &count, L"Error! GetDisplayModeList fail E! E:%d",
                                                  L"Error! GetDisplayModeList fail F! E:%d");
        bool available = false;
        // A failed fetch leaves modes null, which skips the loop and gives false; delete[] on null
        // does nothing.
        for (UINT i = 0; modes && i < count; i++) {
            if ((int32_t)modes[i].Width == width && (int32_t)modes[i].Height == height) {
                available = true;
            }
        }
        delete[] modes;
        chain.Release();
        return available;
    }
}

// Stores the size and its display text under the same index, and raises the count last. When the
// table is full the entry is dropped without a message. Duplicates are not checked here;
// FillResolutionList asks HasResolution first.
void AddResolution(RenderDevice* device, int32_t width, int32_t height)
{
    if (device->ResolutionCount >= RESOLUTION_CAPACITY) {
        return;
    }
    int32_t index = device->ResolutionCount;
    device->Resolutions[index].Width = width;
    device->Resolutions[index].Height = height;
    FormatString(device->ResolutionTexts[index], 64, L"%d x %d", width, height);
    device->ResolutionCount++;
}

bool HasResolution(RenderDevice* device, int32_t width, int32_t height)
{
    for (int32_t i = 0; i < device->ResolutionCount; i++) {
        if (device->Resolutions[i].Width == width && device->Resolutions[i].Height == height) {
            return true;
        }
    }
    return false;
}

static bool IsListedSize(int32_t width, int32_t height)
{
    return width >= MIN_LISTED_WIDTH && height >= MIN_LISTED_HEIGHT;
}

/*
================
ChooseRefreshRate

Logs each listed mode whose width and height both differ from the last logged one, and
takes the refresh rate of a mode of exactly the requested size: the first such mode
with the first-match switch, else the last.
================
*/
DXGI_RATIONAL ChooseRefreshRate(const DXGI_MODE_DESC* modes, UINT count, int32_t width, int32_t height)
{
    // Stays at 60 Hz when no mode has the requested size, as can happen with a window of arbitrary
    // size.
    DXGI_RATIONAL rate = { 60, 1 };
    int32_t loggedWidth = 0;
    int32_t loggedHeight = 0;
    for (UINT i = 0; i < count; i++) {
        const DXGI_MODE_DESC& mode = modes[i];
        int32_t w = (int32_t)mode.Width;
        int32_t h = (int32_t)mode.Height;
        // Both sides must change, so after 1920 x 1080 a mode of 1920 x 1200 is not logged, while
        // 2560 x 1440 is. This thins out the log only; the choice of the rate below looks at each
        // mode.
        if (IsListedSize(w, h) && w != loggedWidth && h != loggedHeight) {
            LogMessage(L"Resolution:%dx%d N:%d D:%d S:%d %d F:%d", w, h, (int)mode.RefreshRate.Numerator,
                       (int)mode.RefreshRate.Denominator, (int)mode.Scaling, (int)mode.ScanlineOrdering,
                       (int)mode.Format);
            loggedWidth = w;
            loggedHeight = h;
        }
        if (w == width && h == height) {
            rate = mode.RefreshRate;
            // With 1920 x 1080 offered at 60 and then at 144 Hz, the switch gives 60, and without
            // it the loop runs on and ends with 144.
            if (QEngine->FirstMatchingRefresh) {
                break;
            }
        }
    }
    return rate;
}

// Modes that differ only in refresh rate, scaling or scan-line order share a size, so each size
// enters once, in the order DXGI reports it.
void FillResolutionList(RenderDevice* device, const DXGI_MODE_DESC* modes, UINT count, int32_t width,
                               int32_t height)
{
    for (UINT i = 0; i < count; i++) {
        int32_t w = (int32_t)modes[i].Width;
        int32_t h = (int32_t)modes[i].Height;
        if (IsListedSize(w, h) && !HasResolution(device, w, h)) {
            AddResolution(device, w, h);
        }
    }
    // The size in use is added even if the monitor does not report it, so that it can be found in
    // the list. It still has to reach the minimum size.
    if (IsListedSize(width, height) && !HasResolution(device, width, height)) {
        AddResolution(device, width, height);
    }
}

/*
================
StoreAdapterDescription

The description goes through the narrow code page and back one character per byte, as
the log and the options panel have always shown it.
================
*/
static bool StoreAdapterDescription(IDXGIAdapter* adapter, DXGI_ADAPTER_DESC* desc)
{
    if (FAILED(adapter->GetDesc(desc))) {
        LogMessage(L"Error! AdapterGetDesc fail!");
        return false;
    }
    // Written before the text conversion, so the memory size is set even when the conversion below
    // fails.
    QEngine->VideoMemoryMB = (int32_t)(desc->DedicatedVideoMemory / 1024 / 1024);
    char narrow[128] = {};
    // The length -1 means a zero-terminated source, and the terminator is converted too. The call
    // returns 0 on failure, including when the narrow text does not fit in 128 bytes.
    int written = WideCharToMultiByte(CP_ACP, 0, desc->Description, -1, narrow, 128, nullptr, nullptr);
    if (written == 0) {
        LogMessage(L"Error! AdapterDescription fail!");
        return false;
    }
    int i = 0;
    for (; i < 127 && narrow[i]; i++) {
        // The cast to an unsigned byte comes first because char may be signed: byte 0xE9 must
        // become 0x00E9, not 0xFFE9. A multi-byte character becomes one wide character per byte.
        QEngine->AdapterDescription[i] = (wChar)(uint8_t)narrow[i];
    }
    QEngine->AdapterDescription[i] = 0;
    return true;
}

// Fills the description for both creation paths and, as a side effect, records in QEngine that
// multisampling is off, which LogSwapChainDesc prints next to the description's own values.
static DXGI_SWAP_CHAIN_DESC MakeSwapChainDesc(int32_t width, int32_t height, DXGI_RATIONAL refresh, bool vsync,
                                              HWND window, bool fullscreen, UINT flags)
{
    DXGI_SWAP_CHAIN_DESC desc = {};
    desc.BufferDesc.Width = (UINT)width;
    desc.BufferDesc.Height = (UINT)height;
    if (vsync) {
        desc.BufferDesc.RefreshRate = refresh;
    } else {
        // A rate of 0/1 names no particular rate and leaves the choice to DXGI. The refresh
        // argument counts only with vsync on.
        desc.BufferDesc.RefreshRate.Numerator = 0;
        desc.BufferDesc.RefreshRate.Denominator = 1;
    }
    desc.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.BufferDesc.ScanlineOrdering = DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED;
    desc.BufferDesc.Scaling = DXGI_MODE_SCALING_UNSPECIFIED;
    desc.SampleDesc.Count = 1;
    desc.SampleDesc.Quality = 0;
    QEngine->MultisampleCount = 1;
    QEngine->MultisampleQuality = 0;
    desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
    // A single back buffer goes with the discard swap effect below; the flip-model effects need at
    // least two.
    desc.BufferCount = 1;
    desc.OutputWindow = window;
    desc.Windowed = fullscreen ? FALSE : TRUE;
    desc.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;
    desc.Flags = flags;
    return desc;
}

// The 9.x cases can occur because CreateDeviceAndSwapChain passes no list of levels, and the
// defaults of D3D11CreateDevice reach down to 9.1.
static void LogFeatureLevel(D3D_FEATURE_LEVEL level)
{
    switch (level) {
    case D3D_FEATURE_LEVEL_9_1:
        LogMessage(L"Error! D3D11CreateDeviceAndSwapChain Fail! DX9.1 only available! DX10.0 or DX10.1 or DX11.0 or DX11.1 not exist!");
        break;
    case D3D_FEATURE_LEVEL_9_2:
        LogMessage(L"Error! D3D11CreateDeviceAndSwapChain Fail! DX9.2 only available! DX10.0 or DX10.1 or DX11.0 or DX11.1 not exist!");
        break;
    case D3D_FEATURE_LEVEL_9_3:
        LogMessage(L"Error! D3D11CreateDeviceAndSwapChain Fail! DX9.3 only available! DX10.0 or DX10.1 or DX11.0 or DX11.1 not exist!");
        break;
    case D3D_FEATURE_LEVEL_10_0: LogMessage(L"\tDirectXVersion: DX10.0"); break;
    case D3D_FEATURE_LEVEL_10_1: LogMessage(L"\tDirectXVersion: DX10.1"); break;
    case D3D_FEATURE_LEVEL_11_0: LogMessage(L"\tDirectXVersion: DX11.0"); break;
    case D3D_FEATURE_LEVEL_11_1: LogMessage(L"\tDirectXVersion: DX11.1"); break;
    default:
        LogMessage(L"Error! D3D11CreateDeviceAndSwapChain Fail! DX10.0 or DX10.1 or DX11.0 or DX11.1 not exist (%d)!",
                   (int)level);
        break;
    }
}

// Called before the swap chain is made, so the log shows the requested values even if the creation
// then fails. The window handle is reported only as present or null.
static void LogSwapChainDesc(const DXGI_SWAP_CHAIN_DESC& desc)
{
    LogMessage(L"SwapChainDesc BufferDesc.Width: %d", (int)desc.BufferDesc.Width);
    LogMessage(L"SwapChainDesc BufferDesc.Height: %d", (int)desc.BufferDesc.Height);
    LogMessage(L"SwapChainDesc BufferDesc.RefreshRate: %d %d", (int)desc.BufferDesc.RefreshRate.Numerator,
               (int)desc.BufferDesc.RefreshRate.Denominator);
    LogMessage(L"SwapChainDesc BufferDesc.Format: %d", (int)desc.BufferDesc.Format);
    LogMessage(L"SwapChainDesc BufferDesc.ScanlineOrdering: %d", (int)desc.BufferDesc.ScanlineOrdering);
    LogMessage(L"SwapChainDesc BufferDesc.Scaling: %d", (int)desc.BufferDesc.Scaling);
    LogMessage(L"SwapChainDesc SampleDesc: %d (%d) : %d (%d)", (int)desc.SampleDesc.Count, QEngine->MultisampleCount,
               (int)desc.SampleDesc.Quality, QEngine->MultisampleQuality);
    LogMessage(L"SwapChainDesc BufferUsage: %d", (int)desc.BufferUsage);
    LogMessage(L"SwapChainDesc BufferCount: %d", (int)desc.BufferCount);
    LogMessage(L"SwapChainDesc Windowed: %d", (int)desc.Windowed);
    LogMessage(L"SwapChainDesc SwapEffect: %d", (int)desc.SwapEffect);
    LogMessage(L"SwapChainDesc Flags: %d", (int)desc.Flags);
    LogMessage(desc.OutputWindow ? L"SwapChainDesc OutputWindow: OK" : L"SwapChainDesc OutputWindow: NULL");
}

static void LogDisplaySettings(bool vsync)
{
    LogMessage(L"\tWindowResolution: %d x %d", QEngine->DisplayWidth, QEngine->DisplayHeight);
    LogMessage(L"\tRenderTargetResolution: %d x %d", QEngine->BackBufferWidth, QEngine->BackBufferHeight);
    LogMessage(vsync ? L"\tvsync: YES" : L"\tvsync: NO");
    LogMessage(QEngine->Windowed ? L"\tFullScreenAtStart: NO" : L"\tFullScreenAtStart: YES");
    LogMessage(L"---------------------------------------");
}

// Makes the swap chain through the factory that made the device.
static void CreateSwapChainForDevice(RenderDevice* device, DXGI_SWAP_CHAIN_DESC* desc)
{
    IDXGIDevice* dxgiDevice = nullptr;
    IDXGIAdapter* dxgiAdapter = nullptr;
    IDXGIFactory* dxgiFactory = nullptr;
    device->Device->QueryInterface(__uuidof(IDXGIDevice), (void**)&dxgiDevice);
    LogMessage(L"DXDevice Phase 1");
    if (dxgiDevice) {
        LogMessage(L"DXDevice Phase 2");
        HRESULT result = dxgiDevice->GetParent(__uuidof(IDXGIAdapter), (void**)&dxgiAdapter);
        LogMessage(L"DXDevice Phase 3");
        LogHResultText(result);
        if (dxgiAdapter) {
            LogMessage(L"DXDevice Phase 4");
            result = dxgiAdapter->GetParent(__uuidof(IDXGIFactory), (void**)&dxgiFactory);
            LogMessage(L"DXDevice Phase 5");
            LogHResultText(result);
            if (dxgiFactory) {
                LogMessage(L"DXDevice Phase 6");
                result = dxgiFactory->CreateSwapChain(device->Device, desc, &device->SwapChain);
                LogMessage(L"DXDevice Phase 7");
                LogHResultText(result);
            } else {
                LogMessage(L"Error! dxgiFactory Fail!");
            }
        } else {
            LogMessage(L"Error! dxgiAdapter Fail!");
        }
    } else {
        LogMessage(L"Error! dxgiDevice Fail!");
    }
    if (device->SwapChain) {
        LogMessage(L"DXDevice OK!");
    } else {
        LogMessage(L"Error! DXDevice Fail! SwapChain = NULL");
    }
    // Each query and GetParent call added a reference. They are returned here on all paths, and
    // steps that were not reached are still null.
    ReleaseInterface(dxgiFactory);
    ReleaseInterface(dxgiAdapter);
    ReleaseInterface(dxgiDevice);
}

/*
================
OpenChosenAdapter

Factory, the scan's adapter and its first output. An adapter without an output (a
discrete card with no screen attached) falls back to adapter 0; answers false when
even adapter 0 has none or a step fails (logged).
================
*/
static bool OpenChosenAdapter(AdapterOutput* chain)
{
    // On true the caller owns the filled chain and must release it; on false it is already empty.
    // The loop ends after two rounds at most, because the second runs with index 0, where a
    // missing output returns.
    for (;;) {
        if (FAILED(AcquireAdapterFactory(&chain->Factory))) {
            LogMessage(L"Error! CreateDXGIFactory fail!");
            return false;
        }
        if (FAILED(chain->Factory->EnumAdapters((UINT)QEngine->AdapterIndex, &chain->Adapter))) {
            LogMessage(L"Error! EnumAdapters fail (%d)!", QEngine->AdapterIndex);
            chain->Release();
            return false;
        }
        HRESULT result = chain->Adapter->EnumOutputs(0, &chain->Output);
        if (SUCCEEDED(result)) {
            return true;
        }
        if (QEngine->AdapterIndex == 0) {
            LogMessage(L"Warning! EnumOutputs fail BB! <%ld> Adapter:%d", (long)QEngine->AdapterIndex, (int)result);
            LogHResultText(result);
            chain->Release();
            return false;
        }
        LogMessage(L"Warning! EnumOutputs fail B! <%ld> Adapter:%d", (long)QEngine->AdapterIndex, (int)result);
        LogHResultText(result);
        chain->Release();
        // Written to the engine root, so the device, the mode list and the logged adapter number
        // all follow the fallback.
        QEngine->AdapterIndex = 0;
    }
}

/*
================
CreateDeviceAndSwapChain

The device is made on the adapter the start-up scan chose (the one whose modes and
description are listed and logged), never silently on the system's default adapter.
================
*/
void CreateDeviceAndSwapChain(RenderDevice* device, int32_t width, int32_t height, bool vsync, HWND window,
                              bool fullscreen)
{
    LogMessage(L"CreateDeviceAndSwapChain: %d x %d", width, height);
    QEngine->VSyncState = vsync ? 1 : 0;

    AdapterOutput chain;
    if (!OpenChosenAdapter(&chain)) {
        return;
    }
    UINT modeCount = 0;
    DXGI_MODE_DESC* modes = FetchDisplayModes(chain.Output, &modeCount, L"Error! GetDisplayModeList fail C! E:%d",
                                              L"Error! GetDisplayModeList fail D! E:%d");
    // Null means that the fetch failed and was logged. Returning here leaves the device and the
    // swap chain null, which CreateDirectX reports as false.
    if (!modes) {
        chain.Release();
        return;
    }
    DXGI_RATIONAL refresh = ChooseRefreshRate(modes, modeCount, width, height);
    FillResolutionList(device, modes, modeCount, width, height);
    delete[] modes;

    DXGI_ADAPTER_DESC adapterDesc = {};
    if (!StoreAdapterDescription(chain.Adapter, &adapterDesc)) {
        chain.Release();
        return;
    }
    IDXGIAdapter* adapter = chain.Adapter;
    // Device creation needs only the adapter. It gets its own reference before the chain drops the
    // factory, the output and the chain's reference to the adapter.
    adapter->AddRef();
    chain.Release();

    DXGI_SWAP_CHAIN_DESC desc = MakeSwapChainDesc(width, height, refresh, vsync, window, fullscreen,
                                                  DXGI_SWAP_CHAIN_FLAG_ALLOW_MODE_SWITCH);
    LogMessage(L"Refresh Numerator: %d  Denominator: %d", (int)refresh.Numerator, (int)refresh.Denominator);
    LogMessage(L"Graphics:");
    LogMessage(L"\tVideoCardDescription:<%s>", QEngine->AdapterDescription);
    LogMessage(L"\tVideoCardMemory: %d MB", QEngine->VideoMemoryMB);
    LogMessage(L"\tDedicatedSystemMemory: %d MB", (int)(adapterDesc.DedicatedSystemMemory / 1024 / 1024));
    LogMessage(L"\tSharedSystemMemory: %d MB", (int)(adapterDesc.SharedSystemMemory / 1024 / 1024));

    LogMessage(L"DeviceAdapter: %d <%s>", QEngine->AdapterIndex, QEngine->AdapterDescription);
    D3D_FEATURE_LEVEL level = (D3D_FEATURE_LEVEL)0;
    // An explicit adapter requires D3D_DRIVER_TYPE_UNKNOWN; any other driver type makes the call
    // fail with E_INVALIDARG.
    HRESULT result = D3D11CreateDevice(adapter, D3D_DRIVER_TYPE_UNKNOWN, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
                                       &device->Device, &level, &device->Context);
    adapter->Release();
    if (FAILED(result)) {
        LogMessage(L"Error! D3D11CreateDevice Fail! DX10.0 or DX10.1 or DX11.0  or DX11.1 not exist!");
        LogHResultText(result);
        return;
    }
    LogFeatureLevel(level);
    QEngine->FeatureLevel = (int32_t)level;
    LogSwapChainDesc(desc);
    CreateSwapChainForDevice(device, &desc);
    LogDisplaySettings(vsync);
}

/*
================
DXSwapChain

The second creation path: modes of the first output of the first adapter, then the
device and swap chain together, trying feature levels 11.1 down to 10.0.
================
*/
void DXSwapChain(RenderDevice* device, int32_t width, int32_t height, bool vsync, HWND window, bool fullscreen)
{
    LogMessage(L"DXSwapChain");
    QEngine->VSyncState = vsync ? 1 : 0;

    // This chain serves only the mode list and the description, and always looks at adapter 0. The
    // device's own adapter is opened separately further down.
    AdapterOutput chain;
    if (FAILED(AcquireAdapterFactory(&chain.Factory))) {
        LogMessage(L"Error! CreateDXGIFactory fail!");
        return;
    }
    if (FAILED(chain.Factory->EnumAdapters(0, &chain.Adapter))) {
        LogMessage(L"Error! EnumAdapters fail!");
        chain.Release();
        return;
    }
    if (FAILED(chain.Adapter->EnumOutputs(0, &chain.Output))) {
        LogMessage(L"Error! EnumOutputs fail!");
        chain.Release();
        return;
    }
    const DXGI_FORMAT format = DXGI_FORMAT_R8G8B8A8_UNORM;
    UINT count = 0;
    HRESULT result = chain.Output->GetDisplayModeList(format, DXGI_ENUM_MODES_INTERLACED, &count, nullptr);
    if (FAILED(result)) {
        LogMessage(L"Error! GetDisplayModeList fail A! E:%d", (int)result);
        chain.Release();
        return;
    }
    // This path is stricter than FetchDisplayModes: an empty list, or a number of modes that
    // changed between the two calls, ends the creation.
    if (count == 0) {
        LogMessage(L"Error! GetDisplayModeList fail! numModes:%d", (int)count);
        chain.Release();
        return;
    }
    DXGI_MODE_DESC* modes = new DXGI_MODE_DESC[count];
    UINT fetched = count;
    result = chain.Output->GetDisplayModeList(format, DXGI_ENUM_MODES_INTERLACED, &fetched, modes);
    if (FAILED(result)) {
        LogMessage(L"Error! GetDisplayModeList fail B! E:%d", (int)result);
        delete[] modes;
        chain.Release();
        return;
    }
    if (fetched != count) {
        LogMessage(L"Error! GetDisplayModeList fail! numModes:%d different from new value:%d", (int)count, (int)fetched);
        delete[] modes;
        chain.Release();
        return;
    }
    // There is no early exit, so the last mode of the requested size wins, and 0/0 stays when none
    // matches. ChooseRefreshRate and its first-match switch are not used on this path.
    DXGI_RATIONAL refresh = { 0, 0 };
    for (UINT i = 0; i < count; i++) {
        if ((int32_t)modes[i].Width == width && (int32_t)modes[i].Height == height) {
            refresh = modes[i].RefreshRate;
        }
    }
    delete[] modes;
    DXGI_ADAPTER_DESC adapterDesc = {};
    bool described = StoreAdapterDescription(chain.Adapter, &adapterDesc);
    chain.Release();
    if (!described) {
        return;
    }

    // The device goes on the scan's adapter here as well; its output fallback may have
    // set the index back to 0.
    AdapterOutput chosen;
    if (!OpenChosenAdapter(&chosen)) {
        return;
    }
    DXGI_SWAP_CHAIN_DESC desc = MakeSwapChainDesc(width, height, refresh, vsync, window, fullscreen, 0);
    LogMessage(L"DeviceAdapter: %d", QEngine->AdapterIndex);
    // The same index selects the level and its log line, so both tables must keep the same order:
    // attempt 1 is 11.0 in each.
    static const D3D_FEATURE_LEVEL levels[4] = { D3D_FEATURE_LEVEL_11_1, D3D_FEATURE_LEVEL_11_0, D3D_FEATURE_LEVEL_10_1,
                                                 D3D_FEATURE_LEVEL_10_0 };
    static const wChar* const levelLines[4] = { L"\tDirectXVersion: DX11.1 (%d)", L"\tDirectXVersion: DX11.0 (%d)",
                                                L"\tDirectXVersion: DX10.1 (%d)", L"\tDirectXVersion: DX10.0 (%d)" };
    int32_t attempt = 0;
    for (; attempt < 4; attempt++) {
        // One level is offered per call. A runtime that does not know 11.1 rejects a whole list
        // containing it with E_INVALIDARG; offered singly, only the first attempt fails and the
        // loop goes on to 11.0.
        result = D3D11CreateDeviceAndSwapChain(chosen.Adapter, D3D_DRIVER_TYPE_UNKNOWN, nullptr, 0, &levels[attempt], 1,
                                               D3D11_SDK_VERSION, &desc, &device->SwapChain, &device->Device, nullptr,
                                               &device->Context);
        if (SUCCEEDED(result)) {
            break;
        }
    }
    chosen.Release();
    // The loop counter reaches 4 only when no attempt succeeded; result then holds the error of
    // the last one, level 10.0.
    if (attempt == 4) {
        LogMessage(L"Error! D3D11CreateDeviceAndSwapChain Fail! DX10.0 or DX10.1 or DX11.0  or DX11.1 not exist!");
        LogHResultText(result);
        return;
    }
    LogMessage(levelLines[attempt], attempt);
    QEngine->FeatureLevel = (int32_t)levels[attempt];
    QEngine->MultisampleCount = 1;
    QEngine->MultisampleQuality = 0;
    LogMessage(L"Multisampling test Ok!");
    LogMessage(L"Graphics:");
    LogMessage(L"\tVideoCardDescription:<%s>", QEngine->AdapterDescription);
    LogMessage(L"\tVideoCardMemory: %d MB", QEngine->VideoMemoryMB);
    LogDisplaySettings(vsync);
}

// Shows the back buffer. With vsync on, the sync interval of 1 waits for the next vertical blank;
// 0 presents at once. Without a swap chain the answer is E_FAIL and the lock is not taken. It
// takes the render lock itself, so callers such as CreateDirectX let go of theirs first.
HRESULT PresentFrame()
{
    RenderDevice* device = GetRenderDevice();
    if (!device->SwapChain) {
        return E_FAIL;
    }
    RENDER_LOCK();
    HRESULT result = device->SwapChain->Present(QEngine->VSyncState ? 1 : 0, 0);
    RENDER_UNLOCK();
    return result;
}

// Rebuilds the table from the sizes in QEngine, so those must be set first and this must run again
// after they change. The row order is the viewport index: window, full target, half, third,
// quarter, then ambient occlusion. A target of 1920 x 1080 gives 960 x 540, 640 x 360 and 480 x
// 270 for the three reduced ones.
void UpdateViewports(RenderDevice* device)
{
    const float targetWidth = (float)QEngine->BackBufferWidth;
    const float targetHeight = (float)QEngine->BackBufferHeight;
    const float sizes[VIEWPORT_COUNT][2] = {
        { (float)QEngine->DisplayWidth, (float)QEngine->DisplayHeight },
        { targetWidth, targetHeight },
        { targetWidth * 0.5f, targetHeight * 0.5f },
        { targetWidth / 3.0f, targetHeight / 3.0f },
        { targetWidth * 0.25f, targetHeight * 0.25f },
        { (float)QEngine->AOTargetWidth, (float)QEngine->AOTargetHeight },
    };
    for (int32_t i = 0; i < VIEWPORT_COUNT; i++) {
        D3D11_VIEWPORT& viewport = device->Viewports[i];
        viewport.TopLeftX = 0.0f;
        viewport.TopLeftY = 0.0f;
        viewport.Width = sizes[i][0];
        viewport.Height = sizes[i][1];
        viewport.MinDepth = 0.0f;
        viewport.MaxDepth = 1.0f;
    }
}

// Takes back buffer 0 and makes its render-target view; false on failure (logged).
static bool CreateBackBufferView(RenderDevice* device)
{
    ID3D11Texture2D* backBuffer = nullptr;
    if (FAILED(device->SwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), (void**)&backBuffer))) {
        LogMessage(L"Error! BackBuffer Fail!");
        return false;
    }
    LogMessage(L"\tCreateDirectX P0");
    HRESULT result = device->Device->CreateRenderTargetView(backBuffer, nullptr, &device->BackBufferView);
    // GetBuffer added a reference, and the view holds its own. Keeping this one would leave the
    // back buffer referenced after the view is released.
    backBuffer->Release();
    if (FAILED(result)) {
        LogMessage(L"Error! CreateRenderTargetView Fail!");
        return false;
    }
    return true;
}

// The game's panels are laid out for 1920 x 1080 units, which the GUI's scale factors fit
// to the back buffer; the other programs draw their panels unscaled.
void FitGuiScaleToBackBuffer(QE_EngineGlobalClass* root)
{
    // For other programs, or before the back buffer has a size, the existing scale factors stay as
    // they are.
    if (root->ApplicationKind != APPLICATION_GAME || root->BackBufferWidth <= 0 || root->BackBufferHeight <= 0) {
        return;
    }
    // The axes are scaled independently, so panels stretch on other aspect ratios: 2560 x 1080
    // gives 1.333 across and 1.0 down.
    root->GuiScaleX = (float)root->BackBufferWidth / 1920.0f;
    root->GuiScaleY = (float)root->BackBufferHeight / 1080.0f;
}

/*
================
CreateDirectX

Makes the device and swap chain, then, in this order, everything the renderer binds by
name. A failing state step logs its own message and the sequence goes on; without a
device, a swap chain or the back buffer's view there is nothing to draw into, and the
answer is false.
================
*/
bool CreateDirectX(RenderDevice* device)
{
    // The back buffer has the configured resolution; the GUI and the cameras work in it.
    QEngine->BackBufferWidth = QEngine->DisplayWidth;
    // The sizes are set before anything else because the GUI scale, the logged settings and
    // UpdateViewports all read them.
    QEngine->BackBufferHeight = QEngine->DisplayHeight;
    FitGuiScaleToBackBuffer(QEngine);
    bool vsync = QEngine->OptionVSync != 0;
    bool fullscreen = QEngine->Windowed == 0;
    if (QEngine->OptionFlags[CHC_DXDEVICE] == 1) {
        DXSwapChain(device, QEngine->DisplayWidth, QEngine->DisplayHeight, vsync, QEngine->WindowHandle, fullscreen);
    } else {
        CreateDeviceAndSwapChain(device, QEngine->DisplayWidth, QEngine->DisplayHeight, vsync, QEngine->WindowHandle,
                                 fullscreen);
    }
    LogMessage(L"CreateDirectX Start!");
    // The creation functions return nothing, so these two pointers are their result. Whatever was
    // made stays in the record, and ReleaseDeviceAndSwapChain accepts the missing parts.
    if (!device->SwapChain || !device->Device) {
        return false;
    }
    if (!CreateBackBufferView(device)) {
        return false;
    }
    const float black[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    // The immediate context may be used by one thread at a time, so even this first clear takes
    // the render lock. It is released before PresentFrame, which locks again.
    RENDER_LOCK();
    device->Context->ClearRenderTargetView(device->BackBufferView, black);
    RENDER_UNLOCK();
    // Puts the cleared buffer on the screen, so the window is black while the remaining objects
    // are made.
    PresentFrame();

    LogMessage(L"\tCreateDirectX P1");
    UpdateViewports(device);
    CreateSamplerStates(device);
    LogMessage(L"\tCreateDirectX P2A");
    CreateRasterizerStates(device);
    LogMessage(L"\tCreateDirectX P2B");
    CreateDepthBuffers(device);
    LogMessage(L"\tCreateDirectX P3");
    CreateBlendStates(device);
    CreateFrameTargets(device);
    CreateConstantBuffers(device);
    CreateFullScreenQuads(device);
    LogMessage(L"CreateDirectX End!");
    return true;
}

// Does nothing unless there is both a mesh list and a hook to reset its counters.
void ResetMeshListCounters(RenderDevice* device)
{
    if (device->MeshList && RenderDeviceServicesTable.ResetMeshCounters) {
        RenderDeviceServicesTable.ResetMeshCounters();
    }
}

// The copy in the record is updated even before the device exists; the buffer is written only once
// both the context and the buffer are there. The camera must not be null.
void UploadCameraPlanes(RenderDevice* device, const CCamera* mainCamera)
{
    device->CameraPlanes.NearPlane = mainCamera->NearPlane;
    device->CameraPlanes.FarPlane = mainCamera->FarPlane;
    device->CameraPlanes.Zero[0] = 0;
    device->CameraPlanes.Zero[1] = 0;
    ID3D11Buffer* buffer = device->ConstantBuffers[CAMERA_PLANES_BUFFER];
    if (device->Context && buffer) {
        RENDER_LOCK();
        WriteConstantBuffer(device->Context, buffer, &device->CameraPlanes);
        RENDER_UNLOCK();
    }
}

// Word grids ---------------------------------------------------------------------------------

bool CreateWordGridTexture(int32_t side, const int32_t* words, ID3D11Texture2D** texture,
                           ID3D11ShaderResourceView** view)
{
    *texture = nullptr;
    *view = nullptr;
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device || side <= 0 || !words) {
        return false;
    }
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = (UINT)side;
    desc.Height = (UINT)side;
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    // Integer formats cannot be filtered, so shaders have to read single texels.
    desc.Format = DXGI_FORMAT_R32_SINT;
    desc.SampleDesc.Count = 1;
    // Default usage keeps the texture writable through UpdateSubresource, which
    // UploadWordGridTexture relies on.
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
    D3D11_SUBRESOURCE_DATA initial = {};
    initial.pSysMem = words;
    // Bytes from one row to the next, with no padding: a side of 64 gives 256.
    initial.SysMemPitch = (UINT)(side * (int32_t)sizeof(int32_t));
    RENDER_LOCK();
    // The view is attempted only if the texture was made. When the view alone fails, the texture
    // already exists, and the clean-up below releases it.
    const bool made = SUCCEEDED(device->Device->CreateTexture2D(&desc, &initial, texture)) &&
                      SUCCEEDED(device->Device->CreateShaderResourceView(*texture, nullptr, view));
    RENDER_UNLOCK();
    if (!made) {
        LogMessage(L"Error! CreateWordGridTexture %d x %d", side, side);
        ReleaseWordGridTexture(texture, view);
    }
    return made;
}

// Replaces the whole grid. The side must be the one the texture was created with, because it sets
// the row pitch: a different value would shift the rows. The words must again number side * side.
void UploadWordGridTexture(ID3D11Texture2D* texture, int32_t side, const int32_t* words)
{
    RenderDevice* device = GetRenderDevice();
    if (!texture || !words || !device || !device->Context) {
        return;
    }
    RENDER_LOCK();
    // The null box means the entire subresource; the last argument, the depth pitch, is not used
    // for 2D textures.
    device->Context->UpdateSubresource(texture, 0, nullptr, words, (UINT)(side * (int32_t)sizeof(int32_t)), 0);
    RENDER_UNLOCK();
}

// Takes the addresses of the caller's pointers, which must not be null themselves, and clears what
// they point to. Either object may be missing, as after a half-failed creation, and a second call
// finds nothing left to release.
void ReleaseWordGridTexture(ID3D11Texture2D** texture, ID3D11ShaderResourceView** view)
{
    if (*view) {
        (*view)->Release();
        *view = nullptr;
    }
    if (*texture) {
        (*texture)->Release();
        *texture = nullptr;
    }
}
