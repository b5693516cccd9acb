#pragma once
// Cascaded shadow maps of the sun: up to three cascades drawn side by side into one depth
// texture, each an orthographic view of one slice of the camera's view depth, fitted
// around the camera's part of the scene; and the constant block the lit shaders read to
// look the shadow up.

#include "QE_Math.h"

#include <d3d11.h>
#include <cstdint>

const int32_t SHADOW_MAX_CASCADES = 8;
const int32_t SHADOW_CONSTANTS_BYTES = 176;
// Registers of the lit shaders: the shadow map and its comparison sampler, and the block.
const UINT SHADOW_MAP_VIEW_REGISTER = 5;
const UINT SHADOW_CONSTANTS_REGISTER = 8;        // and the light view at the next one

class QE_Mesh;

class CascadedShadowsManager {
public:
    CascadedShadowsManager();
    ~CascadedShadowsManager();
    CascadedShadowsManager(const CascadedShadowsManager&) = delete;
    CascadedShadowsManager& operator=(const CascadedShadowsManager&) = delete;

    // Shaders: static casters, skinned, skinned with blend shapes, leaves; -1 not loaded.
    int32_t  ShaderNumbers[4];
    qeFloat3 SeedMinimum;
    qeFloat3 SeedMaximum;
    qeFloat3 HalfVector;
    qeFloat3 XYMask;
    qeFloat3 ZeroVector;
    qeFloat3 BoxMinOffset;                     // the scene box around the view focus
    qeFloat3 BoxMaxOffset;
    qeFloat3 LightPosition;                    // 10 x the sun's direction
    int32_t  CascadeCount = 0;                 // 0 until Init: no cascade is drawn
    int32_t  MapSize = 4096;
    int32_t  PartitionsMaximum = 100;
    int32_t  Partitions[SHADOW_MAX_CASCADES];  // end of each cascade's slice, in percent of the range
    qeMatrix CascadeProjections[SHADOW_MAX_CASCADES];
    float    Bias[3];
    qeMatrix LightView;
    uint8_t  LightMoved = 1;                   // this frame's light differs from the last one
    float    CascadeRange = 240.0f;            // view depth the cascades cover
    qeFloat3 SceneAABBMin;                     // world box of this frame's casters
    qeFloat3 SceneAABBMax;

    ID3D11Texture2D*          DepthTexture = nullptr;
    ID3D11DepthStencilView*   DepthView = nullptr;
    ID3D11ShaderResourceView* ShadowMapView = nullptr;
    ID3D11Buffer*             MatrixConstants = nullptr;   // 64 bytes a draw
    ID3D11Buffer*             LeafConstants = nullptr;     // 80 bytes a draw
    ID3D11RasterizerState*    RasterizerState = nullptr;
    D3D11_VIEWPORT            Viewports[SHADOW_MAX_CASCADES];
    alignas(16) uint8_t       ConstantsImage[SHADOW_CONSTANTS_BYTES];
    ID3D11Buffer*             g_pCBShadows = nullptr;
    ID3D11Buffer*             LightViewConstants = nullptr;   // the light view for the receivers, 64 bytes

    int32_t  CastersDrawn = 0;                 // instance draws of the last shadow pass, all cascades
    int32_t  CastersCulled = 0;                // instances of the last pass left out, wholly outside their cascade
    // Leaves out a caster whose bounds lie wholly outside its cascade's box (what the clipping
    // would take away whole); the map is the same either way. Off only for the tests that
    // compare the map drawn with and without.
    bool     CullOutsideCascade = true;

    // The leaf fade's inputs, set by the frame from the season before the shadow pass.
    float    AutumnFactor = 0.0f;
    float    AutumnOverride = 0.0f;
    // Draws the villagers' shared shadow proxy into a cascade; null while the villager
    // list keeps no proxy model.
    void (*VillagerShadowProxy)(CascadedShadowsManager* manager, int32_t cascade) = nullptr;
    // Draws the casters that no mesh instance stands for (the universal fields' objects,
    // each a transform of a shared mesh) into a cascade, with the static caster shader
    // bound; null when the frame has none.
    void (*BatchedCasters)(CascadedShadowsManager* manager, int32_t cascade) = nullptr;

    // Shaders and Direct3D objects for the cascade count (0 makes those of one cascade and
    // draws none). The result of the last buffer creation; 0 when the block already existed.
    HRESULT Init(int32_t cascadeCount);
    void    SetSceneAABBMin(const qeFloat3& point) { SceneAABBMin = point; }
    void    SetSceneAABBMax(const qeFloat3& point) { SceneAABBMax = point; }
    // The light view and the cascade projections of this frame.
    void    UpdateCascadeProjections();
    // Clears the map and draws every caster into every cascade.
    HRESULT RenderShadowsForAllCascades();
    // The constant block from this frame's projections, uploaded.
    void    FillShadowConstants();
    HRESULT ClearShadowMap();
    // The map, the shadow block and the light view bound for the lit scene shaders.
    void    BindForReceivers(ID3D11DeviceContext* context);
    HRESULT Release();

    // Fitting.
    static void GetCascadeFrustumCorners(float begin, float end, const qeMatrix& projection, qeFloat3 corners[8]);
    static void GetBoxCorners(qeFloat3 corners[8], const qeFloat3& centre, const qeFloat3& halfExtents);
    static void ClipSceneDepthRange(float& nearPlane, float& farPlane, const qeFloat3& lightMin, const qeFloat3& lightMax,
                                    const qeFloat3 boxCorners[8]);

    // The cascade range for a camera zoom factor.
    static float RangeForZoom(float zoom);
    // The leaf fade of the autumn factor and its override.
    static float LeafFade(float autumnFactor, float autumnOverride);
    // Whether the mesh casts at all: in use, ready, a material that casts, a sort class of
    // the lit scene (1, 512 or 32768; only 1 when onlyDefault).
    static bool  MeshCastable(QE_Mesh* mesh, bool onlyDefault);
    // Whether any of the box (minimum to maximum, in the space the matrix maps to clip space)
    // may reach the clip volume of x and y in -1..1 and depth in 0..1: false only when the
    // whole box lies beyond one of its planes, by more than a margin of rounding.
    static bool  BoxReachesClipVolume(const qeFloat3& minimum, const qeFloat3& maximum, const qeMatrix& toClip);
    // One static caster of the mesh at a world transform into the cascade, through the
    // light view the cascades were fitted in (for the batched casters' callback), unless
    // it lies wholly outside the cascade; true when drawn.
    bool DrawStaticCaster(QE_Mesh* mesh, const qeMatrix& world, int32_t cascade);

private:
    // The instance's block uploaded, or false (counted as culled) when the mesh's bounds at
    // the world transform lie wholly outside the cascade.
    bool DrawInstance(QE_Mesh* mesh, const qeMatrix& world, const qeMatrix& drawView, int32_t cascade, bool leaf,
                      float leafFade);
};

// The engine root's manager (a fallback of its own in programs without a root).
CascadedShadowsManager* GetCascadedShadowsManager();
