#pragma once
// Drawing outside the scene into off-screen targets: a textured quad copied, tinted and
// optionally rotated into a render target texture; the terrain brush that paints the
// two material-blend targets in one pass; and full-screen pass chains with their
// resolves.

#include "QE_RenderStates.h"
#include "QE_RenderTargetTexture.h"

#include <d3d11.h>
#include <cstdint>

// The terrain's two material-blend targets, as the brush paints them.
struct TerrainPaintTargets {
    ID3D11RenderTargetView* Views[2];          // "Blend_0", "Blend_1"
    D3D11_VIEWPORT          Viewport;          // of "Blend_0"
    float                   Size[2];           // of "Blend_0"
};

struct TargetRect {
    float Left, Right, Top, Bottom;
};

const int32_t LOOKUP_COPY_CONSTANTS_SIZE  = 80;
const int32_t LOOKUP_STAMP_CONSTANTS_SIZE = 96;
const int32_t TERRAIN_MASK_SIZE           = 1024;

TerrainPaintTargets* GetTerrainPaintTargets();

void InitRenderTargetTextures();               // the lookup shaders, quad and constant buffers (engine initialisation)
void ReleaseRenderTargetTextures();            // every render target record (game release)
void ReleaseRenderTargetDrawing();             // the lookup shaders, quad and constant buffers (engine release)

// Copies the source rectangle of a texture id (-1 the scene colour, 99999 the reserved
// view, slots, render targets, offset slots) into the destination rectangle of the
// target (pixels), rotated about the origin by the angle and tinted by the colour. Blend
// selector -1 replaces, 0 blends by alpha, other values replace the alpha.
void DrawIntoRenderTargetTexture(RenderTargetTexture* target, uint8_t clear, int32_t blendSelector, int32_t sourceId,
                                 const TargetRect& source, const TargetRect& destination, float originX,
                                 float originY, float angle, const float colour[4]);

// One brush stroke into "Blend_0" and "Blend_1" (destination in 1024 x 1024 map pixels).
void StampTerrainMask(int32_t brushId, const TargetRect& source, const TargetRect& destination, const float colour[4],
                      float brushParameter1, float brushParameter2);
void InitRenderTargetPair(TerrainPaintTargets* pair, const RenderTargetTexture* first,
                          const RenderTargetTexture* second);
int32_t GetTerrainMaskId(int32_t which);       // render target id of "TerrainMask0"/"TerrainMask1", -1 before the first stamp

// The callback may rewrite the constant data before each level is drawn.
typedef void (*FullScreenPassCallback)(int32_t width, int32_t height, int32_t level, void* data);
void    RenderFullScreenPasses(RenderTargetChain* chain, int32_t firstLevel, int32_t shaderNumber,
                               ID3D11Buffer* constants, const void* data, FullScreenPassCallback callback);
// Every level into its mip of the whole texture: resolved when multisampled, else copied.
void    ResolveRenderTargets(RenderTargetChain* chain);
int32_t ResolveRenderTargetTo(RenderTargetChain* chain, ID3D11Resource* source, int32_t format);

// The texture rectangle and source size a source id gives (exposed for the tests).
void LookupSourceRect(int32_t sourceId, const TargetRect& source, TargetRect* texture);
