#pragma once
// Drawing static and skinned meshes with the immediate context: per subset the
// material's shaders, states, textures and constants, per visible instance one
// DrawIndexed with its per-object record (and its bone matrices for skinned meshes).
//
// Per-object record (608 bytes, the mesh's first constant buffer): 0 world, 64 view,
// 128 projection, 192 world-view-projection (all transposed), 256 scene time, 260 camera
// position, 272 tessellation scale, 276 instance colour w, 280 draw flags, 284 level-of-
// detail fade, 288 colour, 304 tile, 312 SIMapMult, 316 SILevel, 320 light records (48
// bytes each), 368 four shader vectors, 432 highlight, 436 engine value, 440 instance
// int, 444 debug view channel, 448 SIGlowMult, 452 FresnelMult, 456 tile 2, 464
// ExtraParam1, 468 shadow accept, 472 light-block value, 476 light switches, 480 the
// three swinging vectors, 528 the editor's brush circle (centre, radius), 544 metal, roughness and ambient-cube parameters, 592 three
// tuning values.

#include "QE_Types.h"
#include "QE_Math.h"

#include <d3d11.h>
#include <cstdint>

class QE_Mesh;
struct MeshInstance;
class CCamera;

const int32_t MESH_RECORD_BYTES  = 608;
const int32_t MESH_MAX_BONES     = 32;

// Switches and engine-wide values the mesh draw reads (developer panels set them).
struct MeshDrawSettings {
    uint8_t  Wireframe = 0;                    // wireframe overlay
    uint8_t  Statistics = 0;                   // draw statistics lines
    uint8_t  LogDraws = 0;                     // "DrawMesh DrawIndexed" lines
    uint8_t  LogDrawsAfter = 0;                // "DrawIndexedA" lines
    uint8_t  DisplaySwitches[7] = {};          // developer display switches (render class 16 in the game)
    uint8_t  SkyOn = 1;                        // draw the sky meshes
    uint8_t  LightSwitches[3] = { 1, 1, 1 };
    float    Tuning[3] = { 0, 0, 0 };          // developer graphics panel
    float    EngineValue = 0;                  // record offset 436
    float    LightBlockValue = 0;              // record offset 472
    float    BrushDecal[4] = { 0, 0, 0, 0 };   // record offset 528: the editor's brush circle, centre and radius (0 none)
    int32_t  EnvironmentTexture = -1;          // texture id, -1 none: the current ambient's (pixel register 4)
    int32_t  BlendedEnvironmentTexture = -1;   // the ambient being blended in (pixel register 15)
    int32_t  DebugTexture = -1;
    int32_t  SkinnedShadowShader = -1;         // shader list numbers, -1 until compiled
    int32_t  CollisionShader = -1;
    int32_t  DrawCalls = 0;                    // draw calls of this frame
    int32_t  MissingTextureWarnings = 0;       // at most ten per run
    ID3D11ShaderResourceView* TileValueView = nullptr;   // the game's tile value grid (vertex register 22)
    ID3D11ShaderResourceView* MarkerGridView = nullptr;  // the placement grid as a texture (ground markers, pixel register 14)
};

// What the mesh draw takes of the layers above it: the developer view mode of the post
// chain (QE_PostEffect.h, InstallMeshDrawViewMode), a terrain chunk's tile views and the
// city plazas' pass of the game (InstallTerrainMeshDrawPass, InstallCityPlazaDrawPass),
// filled at start-up. Unfilled: view mode 0, no chunk views, no plaza pass.
struct MeshDrawServices {
    int32_t (*ViewMode)() = nullptr;           // 3 overdraw, 19 debug texture, ...
    // The tile words of the terrain chunk of a mesh's chunk tag (low byte x, high byte z):
    // the vertex view and the pixel view, both null when the chunk is not there.
    void    (*TerrainChunkViews)(uint16_t chunkTag, ID3D11ShaderResourceView** tiles,
                                 ID3D11ShaderResourceView** pixelTiles) = nullptr;
    void    (*DrawPlazas)() = nullptr;         // the plazas on the opaque ground, before the blended meshes
};
extern MeshDrawServices MeshDrawServicesTable;

const int32_t TILE_VIEW_REGISTER = 22;         // vertex register of the tile words
const int32_t CHUNK_TILE_PIXEL_REGISTER = 13;  // pixel register of a terrain chunk's tile words
const int32_t MARKER_GRID_PIXEL_REGISTER = 14; // pixel register of the placement grid for ground markers

MeshDrawSettings* GetMeshDrawSettings();
CCamera*          GetMainCamera();             // the camera the scene passes draw with

// Compiles the collision and skinned-shadow shaders the draws ask for.
void LoadMeshDrawShaders();

void DrawMesh(QE_Mesh* mesh, uint8_t* record, int32_t passKind);
void DrawSceneMeshes();
void DrawScreenshotMeshes();
void DrawMeshShadow(QE_Mesh* mesh, bool alphaTested);
void DrawMeshShadowSkinned(QE_Mesh* mesh, MeshInstance* instance);
// The view-space normal and depth of one model's nearby occlusion casters: every shown
// instance closer than maxDistance to eye, each subset whose material casts occlusion,
// with the four matrices of the normal-depth shader in the per-object buffer. The caller
// has set the shader. Answers the draws made.
int32_t DrawMeshNormalDepth(QE_Mesh* mesh, const qeMatrix& view, const qeMatrix& projection, const qeFloat3& eye,
                            float maxDistance, ID3D11Buffer* perObject);
void DrawCollisionMesh(QE_Mesh* mesh, const qeMatrix& world, const float colour[4]);
void JustDraw(QE_Mesh* mesh, uint8_t* record);

// The 32 bone matrices of an instance, transposed, identity beyond its output; answers
// how many came from the output.
int32_t PrepareBoneMatrices(QE_Mesh* mesh, MeshInstance* instance, qeMatrix bones[MESH_MAX_BONES]);

// Writes the camera part of a record: view at 64, projection at 128, position at 260.
void WriteCameraToRecord(uint8_t* record, const CCamera* camera);

// The camera constants of a per-frame block. The game's frame has no opaque depth
// pre-pass: it clears the depth and draws the opaque scene once (a pre-pass would draw
// every opaque mesh twice); only the transparent pass draws a depth of its own.
void UpdateCameraConstants(uint8_t* block, float& aspect, float nearPlane, float farPlane);

// The camera part of the per-frame block (view, projection, position) for the viewport's aspect.
void UploadFrameCameraBlock(const D3D11_VIEWPORT* viewport);

// The per-frame block (the device's first constant buffer, 272 bytes): the reflection
// blend at its start (current cubemap id int32 at 0, next cubemap id int32 at 4, the
// weight of the next as a float at 8), the camera part from byte 64. The game copies its
// blend record here every frame; the two cubemaps are also the frame's environment
// textures. Uploaded with the camera part.
const int32_t FRAME_BLOCK_BYTES = 272;
void           SetFrameReflectionBlend(int32_t current, int32_t next, float weight);
const uint8_t* GetFrameConstantBlock();

// Forgets every binding the draws remember (shaders, views, buffers, targets).
void ForgetMeshDrawBindings();

// For draws of their own that use the mesh materials (the foliage): the view of a
// material texture entry (null for none), a material texture bound to a pixel-shader
// register through the draws' bound-view cache (an unchanged register is skipped), and
// the engine-wide views such textures covered given back.
class CMaterialTexture;
ID3D11ShaderResourceView* MaterialTextureEntryView(const CMaterialTexture* entry);
void BindMaterialPixelView(int32_t reg, ID3D11ShaderResourceView* view);
void GiveBackBorrowedMeshViews();
// The object constants of an instanced draw with a mesh's material (the foliage, the
// universal fields): identity world, the camera, the material's colour, tiling and
// shadow switch, its PBR constants, and its textures bound.
class CMaterial;
class CCamera;
class CVertexBuffer;
void WriteInstancedDrawConstants(CVertexBuffer& vb, uint8_t* record, const CMaterial* material, const CCamera* camera);
// A shader's stages for a draw of its own buffer: the input layout given, the vertex and
// pixel shaders, no geometry or tessellation stage, and the buffer's two constant blocks at
// registers 0 and 3 of both stages.
struct ShaderEntry;
void BindShaderStagesWithBuffer(const ShaderEntry* shader, ID3D11InputLayout* layout, CVertexBuffer& vb);

// An engine-wide pixel-shader view of the frame (environment, shadow map, ambient
// occlusion, BRDF table, ...): bound at once and remembered, so that a subset that
// borrows the register for a texture of its material gives this view back afterwards.
void SetEnginePixelView(int32_t reg, ID3D11ShaderResourceView* view);
ID3D11ShaderResourceView* GetEnginePixelView(int32_t reg);
// Pixel register 15: the environment of the ambient being blended in; without one the
// current environment, without that an empty view (never last frame's texture).
void BindBlendedEnvironmentView(int32_t ambientBlendedIn);
