#pragma once
// The one Direct3D 11 device of a program: the adapter scan at start-up, the device,
// immediate context and swap chain, the offered resolutions, the creation sequence that
// builds everything the renderer needs, and the render lock around the context.

#include "QE_Types.h"
#include "QE_Mutex.h"
#include "QE_RenderStates.h"
#include "QE_SceneLights.h"
#include "QE_Camera.h"

#include <d3d11.h>
#include <dxgi.h>
#include <cstdint>

class StaticMeshList;
class CubeCapture;

const int32_t RESOLUTION_CAPACITY   = 128;
const int32_t NOISE_TEXTURE_SIZE    = 256;
const int32_t VIEWPORT_COUNT        = 6;
const int32_t CONSTANT_BUFFER_COUNT = 6;
const int32_t CAMERA_PLANES_BUFFER  = 3;       // index of the 16-byte camera-planes buffer
const int32_t AMBIENT_MAP_BUFFER    = 5;       // the lit passes' 16-byte ambient-map block
const int32_t SCENE_COLOR_FORMAT    = 28;      // R8G8B8A8_UNORM
const int32_t SHADER_STAGE_COUNT    = 6;
const int32_t CONSTANT_SLOT_COUNT   = 14;

// Near and far plane as the shaders read them.
struct CameraPlanesBlock {
    float    NearPlane;
    float    FarPlane;
    uint32_t Zero[2];
};

struct DisplayResolution {
    int32_t Width;
    int32_t Height;
};

struct RenderDevice {
    RenderLock&              Lock;             // the process-wide render lock

    ID3D11Device*            Device;
    ID3D11DeviceContext*     Context;
    IDXGISwapChain*          SwapChain;

    // Samplers.
    ID3D11SamplerState*      g_pSamplerLinear;
    ID3D11SamplerState*      g_pSamplerLinearBorder;
    ID3D11SamplerState*      g_pSamplerLinearMirror;
    ID3D11SamplerState*      g_pSamplerMinMagLinearMipPointClamp;
    ID3D11SamplerState*      g_pSamplerMinMagLinearMipPointWrap;
    ID3D11SamplerState*      g_pSamplerMinMagLinearMipPointBorder;
    ID3D11SamplerState*      g_pSamplerCube;
    ID3D11SamplerState*      g_pSamplerLinearClamp;
    ID3D11SamplerState*      g_pSamplerPointClamp;
    ID3D11SamplerState*      g_pSamplerPointWrap;
    ID3D11SamplerState*      m_pSamShadowPCF;
    ID3D11SamplerState*      g_pSamplerAnisotropic;

    // Rasterizer states.
    ID3D11RasterizerState*   g_pRasterizer;
    ID3D11RasterizerState*   g_pRasterizerGUI;
    ID3D11RasterizerState*   g_pRasterizerParticles;
    ID3D11RasterizerState*   g_pRasterizerBeam;
    ID3D11RasterizerState*   g_pRasterizerNebula;
    ID3D11RasterizerState*   g_pRasterizerNoDepthMask;
    ID3D11RasterizerState*   g_pRasterizerFrontSide;
    ID3D11RasterizerState*   g_pRasterizerBothSide;
    ID3D11RasterizerState*   g_pRasterizerSky;
    ID3D11RasterizerState*   g_pRasterizerBackSide;
    ID3D11RasterizerState*   g_pRasterizerBothSideWireframe;

    // Depth buffers and their views.
    ID3D11Texture2D*          g_pDepthStencil;
    ID3D11DepthStencilView*   g_pDepthStencilView;
    ID3D11Texture2D*          g_pSampledDepth;
    ID3D11DepthStencilView*   g_pSampledDepthView;
    ID3D11ShaderResourceView* g_pSampledDepthShaderView;
    ID3D11Texture2D*          g_pSmallDepthStencil;
    ID3D11DepthStencilView*   g_pSmallDepthStencilView;
    ID3D11ShaderResourceView* g_pSmallDepthShaderView;   // the same depth for the transparent pass's slot 9
    ID3D11Texture2D*          g_pAODepthStencil;
    ID3D11DepthStencilView*   g_pAODepthStencilView;

    // Depth-stencil states.
    ID3D11DepthStencilState* g_pDepthStencilState_Mesh;
    ID3D11DepthStencilState* g_pDepthStencilState_NoDepth;
    ID3D11DepthStencilState* g_pDepthStencilState_GUI;
    ID3D11DepthStencilState* g_pDepthStencilState_Particle;
    ID3D11DepthStencilState* g_pDepthStencilState_OclusionSphereA;
    ID3D11DepthStencilState* g_pDepthStencilState_OclusionSphereB;
    ID3D11DepthStencilState* g_pDepthStencilState_NebulaDepth;

    // Blend states.
    ID3D11BlendState*        g_pBlendState_AlphaBlend;
    ID3D11BlendState*        g_pBlendStateGUI_AlphaBlend;
    ID3D11BlendState*        g_pBlendStateHUDGUI_AlphaBlend;
    ID3D11BlendState*        g_pBlendState_NoAlpha;
    ID3D11BlendState*        g_pBlendState_AditivBlend;
    ID3D11BlendState*        g_pBlendState_CopyRGBZeroAlpha;
    ID3D11BlendState*        g_pBlendStateGUI_AditivBlend;
    ID3D11BlendState*        g_pBlendState_ReplaceAlpha;
    ID3D11BlendState*        g_pBlendState_PaintToAlpha;
    ID3D11BlendState*        g_pBlendState_ReplaceAlpha_PreserveDestRGB;
    ID3D11BlendState*        g_pBlendState_GlowBlend;
    ID3D11BlendState*        g_pBlendState_Just_RGB;
    ID3D11BlendState*        g_pBlendState_NoBlend;
    ID3D11BlendState*        g_pBlendState_EraseAlpha;

    // Frame targets.
    FrameTarget               FrameDepthTarget;
    FrameTarget               normalDepthTex;
    FrameTarget               AOTargetA;       // views only
    FrameTarget               AOTargetB;       // views only
    FrameTarget               FrameMaskTarget; // views only
    FrameTarget               SceneColourTarget;
    FrameTarget               LargeSceneTarget;
    ID3D11ShaderResourceView* NoiseTextureView;

    // Full-screen quads.
    ID3D11Buffer*            QuadAVertexBuffer;   // four XYZNTUV corners, immutable
    ID3D11Buffer*            QuadAIndexBuffer;    // 16-bit
    ID3D11Buffer*            QuadBVertexBuffer;   // four XYZUV corners
    ID3D11Buffer*            QuadBIndexBuffer;    // 32-bit

    ID3D11RenderTargetView*  BackBufferView;

    ID3D11Buffer*            ConstantBuffers[CONSTANT_BUFFER_COUNT];   // 272, 16, 384, 16 (camera planes), 256, 16 (ambient map) bytes
    D3D11_VIEWPORT           Viewports[VIEWPORT_COUNT];
    uint32_t                 NoiseTexels[NOISE_TEXTURE_SIZE * NOISE_TEXTURE_SIZE];
    CameraPlanesBlock        CameraPlanes;

    DisplayResolution        Resolutions[RESOLUTION_CAPACITY];
    wChar                    ResolutionTexts[RESOLUTION_CAPACITY][64];  // "%d x %d"
    int32_t                  ResolutionCount;

    int32_t                  SceneColorFormat;        // DXGI format of the scene colour targets
    float                    MipLodBias;              // of the first ten samplers
    ID3D11ShaderResourceView* ReservedTextureView;    // stands for TEXTURE_ID_RESERVED
    int32_t                  BrdfLookupTextureId;     // -1 until loaded

    int32_t                  RenderStage = 1;         // 1 during the frame, 2 in the transparent depth pre-pass
    uint8_t                  LogDrawCalls = 0;        // one-frame request of the console: log every mesh draw
    uint8_t                  ParticlesOn;

    // Bind caches of the drawing code.
    ID3D11Buffer*            LastVertexBuffer;
    UINT                     LastStride;
    UINT                     LastOffset;
    ID3D11Buffer*            LastIndexBuffer;
    int32_t                  LastIndexFormat;         // always 42, R32_UINT
    ID3D11Buffer*            LastConstantBuffers[SHADER_STAGE_COUNT][CONSTANT_SLOT_COUNT];
    RenderTargetTable        RenderTargets;
    uint8_t                  BindCacheOn;

    // Mip generation and the cube-map capture.
    RenderTargetChain        MipChainA;               // scene colour format
    RenderTargetChain        MipChainB;               // R32_FLOAT
    ID3D11Buffer*            MipGenConstantBuffer;
    int32_t                  MipGenShader;            // shader number, -1 none
    SceneLightSet            Lights;                  // the frame light set
    CubeCapture*             CubemapCapture;   // the one cube capture, made with the device record
    StaticMeshList*          MeshList;                // the static mesh manager, when it exists

    RenderDevice();
};

// What the device record reaches of the layers above the renderer: the static mesh
// manager (the models'), the cube capture (the effects') and the mesh draw's cache of
// bound objects. The program fills the table at start-up, before the record is made; an
// empty entry is skipped (no mesh list, no cube capture, nothing more to forget).
struct RenderDeviceServices {
    StaticMeshList* (*MeshList)() = nullptr;                // the static mesh manager, made on first call
    void            (*ResetMeshCounters)() = nullptr;       // its per-frame counters back to zero
    CubeCapture*    (*Capture)() = nullptr;                 // the one cube capture
    void            (*ReleaseCapture)(CubeCapture* capture) = nullptr;   // its items and target let go
    void            (*ForgetMeshDrawBindings)() = nullptr;  // the mesh draw's cached bindings forgotten
};
extern RenderDeviceServices RenderDeviceServicesTable;

// Access and lifetime of the global record.
RenderDevice*   GetRenderDevice();
void            InitRenderDevice();
void            DestroyRenderDevice();
// The last of the render core's objects; answers the references to the device that
// remain after it (0: the device is gone). Any left is an object made on the device and
// never released: it keeps the device and its driver threads alive into the process's
// exit, and is logged as an "Error!" line.
uint32_t        ReleaseDeviceAndSwapChain(RenderDevice* device);
StaticMeshList* GetMeshList(RenderDevice* device);
ID3D11ShaderResourceView* GetReservedTextureView(RenderDevice* device);
void            ResetDeviceInterfaces(RenderDevice* device);

// Start-up adapter scan (before the window exists); 0 after a completed scan.
int32_t CheckGraphiscAdapter();
bool    IsDisplayModeAvailable(int32_t width, int32_t height);
// The scan's choice among the first adapters by dedicated memory (MB) and description.
int32_t ChooseBestAdapter(int32_t adapterCount, const int32_t* memoryMB, const wChar (*descriptions)[128]);
// Refresh rate of the requested size in a mode list (60/1 when none matches); logs the
// listed modes.
DXGI_RATIONAL ChooseRefreshRate(const DXGI_MODE_DESC* modes, UINT count, int32_t width, int32_t height);
// Adds the listed sizes of a mode list, then the requested size when missing.
void FillResolutionList(RenderDevice* device, const DXGI_MODE_DESC* modes, UINT count, int32_t width,
                        int32_t height);

// Device creation. The back buffer takes the configured resolution, and in the game the
// GUI's scale factors fit its 1920 x 1080 units to it (FitGuiScaleToBackBuffer).
class QE_EngineGlobalClass;
bool CreateDirectX(RenderDevice* device);   // false when the device, swap chain or back-buffer view is missing (logged)
void FitGuiScaleToBackBuffer(QE_EngineGlobalClass* root);
void CreateDeviceAndSwapChain(RenderDevice* device, int32_t width, int32_t height, bool vsync, HWND window,
                              bool fullscreen);
void DXSwapChain(RenderDevice* device, int32_t width, int32_t height, bool vsync, HWND window, bool fullscreen);
HRESULT PresentFrame();

// Resolution list and viewports.
void AddResolution(RenderDevice* device, int32_t width, int32_t height);
bool HasResolution(RenderDevice* device, int32_t width, int32_t height);
void UpdateViewports(RenderDevice* device);

// Per frame.
void ResetMeshListCounters(RenderDevice* device);
void EmptyBindCaches(RenderDevice* device);    // the drawing code's caches of bound objects forget everything
// Every cached binding forgotten (the drawing code's and the mesh draw's), then the
// immediate context's ClearState.
void ResetDeviceStateCache(RenderDevice* device);
void UploadCameraPlanes(RenderDevice* device, const CCamera* mainCamera);

// Brackets immediate-context calls: RENDER_LOCK(); ... RENDER_UNLOCK();
#define RENDER_LOCK()   GlobalRenderLock.Lock(__FILE__, __LINE__)
#define RENDER_UNLOCK() GlobalRenderLock.Unlock()

// A square grid of 32-bit words as a texture the pixel shaders read with Load (R32_SINT,
// one texel per word, row after row): the terrain chunks' tile words and the placement
// grid. Creation logs its failure and leaves both pointers null; the upload takes the
// render lock and does nothing without a texture.
bool CreateWordGridTexture(int32_t side, const int32_t* words, ID3D11Texture2D** texture,
                           ID3D11ShaderResourceView** view);
void UploadWordGridTexture(ID3D11Texture2D* texture, int32_t side, const int32_t* words);
void ReleaseWordGridTexture(ID3D11Texture2D** texture, ID3D11ShaderResourceView** view);
