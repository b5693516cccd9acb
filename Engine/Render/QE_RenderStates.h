#pragma once
// The fixed Direct3D state objects, depth buffers and frame targets that the render
// device makes once right after the device exists, the full-screen quads, the GPU
// resource record of render targets and mip chains, and two small binding helpers.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Camera.h"

#include <d3d11.h>
#include <cstdint>

struct RenderDevice;

// One render target and its views.
struct GpuResourceRecord {
    int32_t                   Width;
    int32_t                   Height;
    ID3D11Texture2D*          Texture;
    ID3D11ShaderResourceView* ShaderResourceView;
    ID3D11RenderTargetView*   RenderTargetView;
    D3D11_VIEWPORT            Viewport;        // (0, 0, width, height, 0, 1)
    int32_t                   SampleCount;
    int32_t                   SampleQuality;
    int32_t                   MipLevels;       // 1 keeps the sample count; more means one sample and mip generation
    int32_t                   Format;          // DXGI format number
};

// A chain of single-sample levels for mip generation, plus one record that holds them
// all as mips of one texture.
struct RenderTargetChain {
    uint8_t                       Enabled;
    CContainer<GpuResourceRecord> Levels;      // one record per level, halving each time
    GpuResourceRecord             Whole;       // every level as one mipped texture
    int32_t                       Reserved[2];
    float                         ClearColor[4];
};

// A frame target: a texture with a render-target view and a shader view of its format.
// For some targets only the views are kept.
struct FrameTarget {
    ID3D11Texture2D*          Texture;
    ID3D11RenderTargetView*   RenderTargetView;
    ID3D11ShaderResourceView* ShaderResourceView;
};

// The arguments last handed to the context's render-target bind.
struct RenderTargetTable {
    ID3D11RenderTargetView* Views[32];
    ID3D11DepthStencilView* DepthView;
    int32_t                 Count;
};

// Creation steps of CreateDirectX, in its order.
void CreateSamplerStates(RenderDevice* device);
void CreateRasterizerStates(RenderDevice* device);
void CreateDepthBuffers(RenderDevice* device);
void CreateBlendStates(RenderDevice* device);
void CreateFrameTargets(RenderDevice* device);
void CreateConstantBuffers(RenderDevice* device);
void CreateFullScreenQuads(RenderDevice* device);
void ReleaseRenderStates(RenderDevice* device);

void SetViewport(const D3D11_VIEWPORT* viewport);      // the caller holds the render lock
void ClearRenderTargetSlots(RenderTargetTable* table);

void InitGpuObjectList(RenderTargetChain* chain);
void ReleaseGpuObjects(GpuResourceRecord* record);
void CreateGpuResourceTarget(GpuResourceRecord* record, int32_t width, int32_t height, int32_t format,
                             int32_t sampleCount, int32_t sampleQuality, int32_t mipLevels);
// Appends targets of halving size to the chain's levels, the first at full size, while
// both sides are above 1 (1920 x 1080 gives ten levels, the last 3 x 2).
void CreateRenderTargetChain(RenderTargetChain* chain, int32_t width, int32_t height, int32_t format);
void InitMipMapGeneration(RenderDevice* device);
void ReleaseMipMapGeneration(RenderDevice* device);   // the two chains and the pass's constant buffer (with the render states)
void InitCubemapCaptureShaders(RenderDevice* device);
