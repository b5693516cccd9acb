#pragma once
// Tiled forward lighting: the screen is cut into 16 x 16 pixel tiles; one compute pass
// builds each tile's frustum once, another finds every frame which of the visible
// dynamic lights touch each tile. Lit pixel shaders read the per-tile light lists
// (index list B at t20, grid B at t21), the light count of the light block (b5) and the
// lights' records from a typed copy of them (t22, five float4 per light: colour, world
// position, view position, vector and flags, radius and the rest). A pixel shader reads a
// record by a per-pixel index only from the typed copy: a constant block indexed so is
// copied into every pixel's own memory by the shader compilers in use, lights or not. The
// light culling reads the same copy (compute t2) for the same reason: one group a tile.
//
// The device's compiler has no structured buffers, so the tile frustums, counters and
// index lists are typed buffers: four float4 planes per tile, one uint per counter and
// per index. When the compute shaders cannot be made the passes stay inert (logged once).

#include "QE_Math.h"

#include <d3d11.h>
#include <cstdint>

const int32_t FORWARD_PLUS_TILE_SIZE       = 16;
const int32_t FORWARD_PLUS_LIGHTS_PER_TILE = 10;
const int32_t FORWARD_PLUS_MAX_LIGHTS      = 100;
const int32_t FORWARD_PLUS_LIGHT_BLOCK     = 8080;
const int32_t FORWARD_PLUS_DISPATCH_BLOCK  = 32;
const int32_t FORWARD_PLUS_LIGHT_RECORD_VECTORS = 5;   // float4s per light in the typed copy
const uint32_t FORWARD_PLUS_INDEX_LIST_REGISTER  = 20;
const uint32_t FORWARD_PLUS_GRID_REGISTER        = 21;
const uint32_t FORWARD_PLUS_LIGHT_RECORDS_REGISTER = 22;
const uint32_t FORWARD_PLUS_LIGHT_BLOCK_REGISTER   = 5;

// One light as the light block carries it (80 bytes).
struct ForwardPlusLight {
    float    Color[4];
    float    WorldPosition[4];
    float    ViewPosition[4];
    float    Vector[3];
    uint32_t Flags;                            // bits 0-1 type (0), bit 2 enabled
    float    Radius;
    float    LastParameter;
    float    Trailing[2];
};
static_assert(sizeof(ForwardPlusLight) == 80, "a light record of the light block");

struct ForwardPlusLightBlock {
    qeMatrix         InverseProjection;
    ForwardPlusLight Lights[FORWARD_PLUS_MAX_LIGHTS];
    int32_t          Count;
    float            Tail[3];
};
static_assert(sizeof(ForwardPlusLightBlock) == FORWARD_PLUS_LIGHT_BLOCK, "the light block's layout");

struct ForwardPlusManager {
    ID3D11Buffer*              TileFrustums;
    ID3D11UnorderedAccessView* TileFrustumsUAV;
    ID3D11ShaderResourceView*  TileFrustumsSRV;
    ID3D11Buffer*              CounterA;
    ID3D11UnorderedAccessView* CounterAUAV;
    ID3D11Buffer*              IndexListA;
    ID3D11UnorderedAccessView* IndexListAUAV;
    ID3D11Texture2D*           GridA;
    ID3D11UnorderedAccessView* GridAUAV;
    ID3D11Buffer*              CounterB;
    ID3D11UnorderedAccessView* CounterBUAV;
    ID3D11Buffer*              IndexListB;
    ID3D11UnorderedAccessView* IndexListBUAV;
    ID3D11Texture2D*           GridB;
    ID3D11UnorderedAccessView* GridBUAV;
    int32_t                    GenerateSubfrustumsShader;
    int32_t                    LightCullingShader;
    int32_t                    ClearBuffersShader;
    ID3D11Buffer*              DispatchParameters;
    int32_t                    TileSize;
    int32_t                    TileCount;
    int32_t                    LightsPerTile;
    int32_t                    IndexListLength;
    int32_t                    TileColumns;
    int32_t                    TileRows;
    int32_t                    FrustumGroupsX;
    int32_t                    FrustumGroupsY;
    qeMatrix                   InverseProjection;
    qeMatrix                   View;
    ID3D11ShaderResourceView*  GridASRV;
    ID3D11ShaderResourceView*  IndexListASRV;
    ID3D11ShaderResourceView*  GridBSRV;
    ID3D11ShaderResourceView*  IndexListBSRV;
    ID3D11Buffer*              LightBlock;
    int32_t                    Width;          // render-target size the tiles were cut for
    int32_t                    Height;
    uint8_t                    Inert;          // the compute passes cannot run on this device
    uint8_t                    FrustumsBuilt;
    ID3D11Buffer*              LightRecords;   // the light block's records as float4s (dynamic)
    ID3D11ShaderResourceView*  LightRecordsSRV;

    ForwardPlusManager();
};

ForwardPlusManager* GetForwardPlusManager();

// Sizes the tiles for the render-target size and makes every buffer, view and shader.
// Starts compiling the compute shaders with the global macros as they will stand (given);
// InitForwardPlus takes them.
struct ShaderMacroSet;
void PrecompileForwardPlusShaders(ShaderMacroSet* globalMacros);
void InitForwardPlus(ForwardPlusManager* manager, int32_t width, int32_t height);
void ReleaseForwardPlus(ForwardPlusManager* manager);
void UpdateLightBlock(ForwardPlusManager* manager);
void GenerateTileFrustums(ForwardPlusManager* manager);
void CullLights(ForwardPlusManager* manager);
void SetForwardPlusInverseProjection(ForwardPlusManager* manager, const qeMatrix& matrix);
void SetForwardPlusView(ForwardPlusManager* manager, const qeMatrix& matrix);

// The frame's visible dynamic lights, handed over by the frame's light culling before
// CullLights; a frame that hands over none lights nothing.
void SetVisibleDynamicLights(const ForwardPlusLight* lights, int32_t count);
int32_t GetVisibleDynamicLightCount();
const ForwardPlusLight* GetVisibleDynamicLight(int32_t index);   // null outside the count

// The scene's light lists for the pixel stage: t20 index list B, t21 grid B, t22 the light
// records and b5 the light block; the unbind clears the three views (b5 stays, the mesh
// drawing binds it with every subset).
void BindForwardPlusViews(ForwardPlusManager* manager, ID3D11DeviceContext* context);
void UnbindForwardPlusViews(ID3D11DeviceContext* context);

// The frame render's Forward+ steps: the tile frustums from the first frame's projection,
// then each frame the inverse projection, the render view and the light culling, and the
// scene's bind of the light lists.
void RunForwardPlusFrame(ForwardPlusManager* manager, const qeMatrix& projection, const qeMatrix& view);
