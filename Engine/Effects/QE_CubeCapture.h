#pragma once
// The cube capture: a short list of meshes drawn into the six faces of a cube render
// target around a centre point, one face after the other, and then the target's mipmaps.
// The render core makes the one object; the game's core initialisation gives it its two
// shaders. It starts disabled and without a target: nothing in the game enables it, so
// the frame's call does nothing there; the editor and the tests give it a target.
#include "QE_Container.h"
#include "QE_Math.h"

#include <d3d11.h>
#include <cstdint>

class QE_Mesh;

// One mesh to draw and how.
struct CubeCaptureItem {
    int32_t  Rasterizer = 1;                   // 0 front faces, 1 back faces, 2 both sides
    int32_t  Flags = 0;                        // CUBE_ITEM_* bits
    int32_t  Blend = 8;                        // 0 none, 1 no alpha, 2 and 8 default, 3 glow, 4 additive,
                                               // 5 replace alpha, 6 no blend, 7 RGB only
    float    BlendFactor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    int32_t  PixelShader = -1;                 // shader number whose pixel stage replaces the default
    QE_Mesh* Mesh = nullptr;
    CGrowableArray<uint32_t> InstanceIds;      // mesh slot in the low 16 bits, instance in the high 16

    void Reset();
};

const int32_t CUBE_ITEM_CLEAR_DEPTH     = 1;
const int32_t CUBE_ITEM_CLEAR_COLOUR    = 2;
const int32_t CUBE_ITEM_MATERIAL_VIEWS  = 4;
const int32_t CUBE_CAPTURE_PARAMETERS   = 4;   // float4s handed to the item shader
const int32_t CUBE_CAPTURE_BLOCK_BYTES  = 64 * 2 + 16 * CUBE_CAPTURE_PARAMETERS;

// The cube render target: six faces of one mip-mapped cube texture and a depth buffer.
struct CubeCaptureTarget {
    int32_t                   Size = 0;
    ID3D11Texture2D*          Texture = nullptr;
    ID3D11RenderTargetView*   Faces[6] = {};
    ID3D11ShaderResourceView* View = nullptr;      // the cube, for the shaders that read it
    ID3D11ShaderResourceView* FacesView = nullptr; // the six faces as an array: the mipmaps are made through it
    ID3D11Texture2D*          Depth = nullptr;
    ID3D11DepthStencilView*   DepthView = nullptr;
    ID3D11Buffer*             Constants = nullptr;   // dynamic: rewritten for every face and instance
    qeMatrix                  FaceViews[6];
};

// Null, with an "Error!" line, when the size is not a power of two from 4 to 4096 or a
// creation fails (nothing is left made).
CubeCaptureTarget* CreateCubeCaptureTarget(int32_t size);
void               ReleaseCubeCaptureTarget(CubeCaptureTarget* target);

class CubeCapture {
public:
    CubeCapture() : Items(150, 150) {}
    ~CubeCapture();
    CubeCapture(const CubeCapture&) = delete;
    CubeCapture& operator=(const CubeCapture&) = delete;

    float              FieldOfView = 1.5707964f;
    float              NearPlane = 0.2f;
    float              FarPlane = 1000.0f;
    int32_t            GeometryShader = -1;    // "Data\Shaders\Cubemap\RenderVertexGeometry.fx"
    int32_t            SunShader = -1;         // "Data\Shaders\Cubemap\RenderSuns.fx": the items' default pixel stage
    qeFloat3           Centre = qeFloat3(0.0f, 0.0f, 0.0f);   // render coordinates
    CubeCaptureTarget* Target = nullptr;       // owned once given
    uint8_t            Enabled = 0;
    qeFloat4           Parameters[CUBE_CAPTURE_PARAMETERS] = {};   // the two suns: colour and value, position and value
    CContainer<CubeCaptureItem> Items;         // recycled: used ones first
    int32_t            CurrentItem = -1;       // the item being filled
    int32_t            UsedCount = 0;

    void ClearItems();
    CubeCaptureItem* AddItem(QE_Mesh* mesh);
    void SetItemRasterizer(int32_t kind);
    void SetItemFlags(int32_t flags);
    void AddItemIndex(uint32_t meshId);
    // Takes the target (the one before is released); null leaves none.
    void SetTarget(CubeCaptureTarget* target);
    // When enabled and given a target: every used item whose mesh is visible into the six
    // faces; the previous render targets are restored and the mipmaps generated. Answers
    // whether it drew.
    bool Render();
};

CubeCapture* GetCubeCapture();
