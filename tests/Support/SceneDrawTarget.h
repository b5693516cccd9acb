#pragma once
// For the tests that draw a scene and read its pixels back: a square 8-bit RGBA render
// target with a depth-stencil buffer of its size (released when the object goes), and
// the wait for the meshes and textures the scene loads.
#include "QE_Math.h"

#include <d3d11.h>
#include <cstdint>
#include <functional>
#include <vector>

class CCamera;

// Runs the texture-and-mesh thread's step until the condition holds (10 s at most).
bool PumpUntil(const std::function<bool()>& done);

// The main camera at eye looking at at (up +y), with the projection of a square picture of
// the given vertical field of view and planes; answered for what the caller sets further.
CCamera* AimMainCamera(const qeFloat3& eye, const qeFloat3& at, float fieldOfView, float nearPlane, float farPlane);

// What a suite that draws the data tree's objects makes at its start besides the shaders:
// the render-target textures the terrain, foliage, field and plaza passes draw through.
enum class SceneDrawStart : uint8_t {
    Shaders,                          // the mesh draw's shaders only
    WithRenderTargetTextures,         // the render-target textures first, then the shaders
};

// The first steps of such a suite's set-up: false, and nothing done, without a device;
// else the data tree's base list (read once a program), what start asks for, and true.
bool StartSceneDrawSuite(SceneDrawStart start);

// Runs the texture manager's step until no texture waits to load or be released (5 s at
// most), as a suite does after making terrain or foliage whose textures stream in.
void WaitForTextures();

// How many texels of a picture read back (0xAABBGGRR) are not black, whatever their alpha.
int LitTexels(const std::vector<uint32_t>& picture);

class SceneDrawTarget {
public:
    SceneDrawTarget() = default;
    ~SceneDrawTarget();
    SceneDrawTarget(const SceneDrawTarget&) = delete;
    SceneDrawTarget& operator=(const SceneDrawTarget&) = delete;

    // Makes the colour target, the depth buffer and their views; the first failure answered.
    HRESULT Create(uint32_t side);
    // Clears the colour to clear and the depth to 1, binds both and a viewport over the whole.
    void Begin(const float clear[4]);
    // The colour target's texels, 0xAABBGGRR, row after row.
    std::vector<uint32_t> Read(uint32_t* width = nullptr, uint32_t* height = nullptr);

    ID3D11Texture2D*        Target = nullptr;
    ID3D11RenderTargetView* TargetView = nullptr;
    ID3D11Texture2D*        Depth = nullptr;
    ID3D11DepthStencilView* DepthView = nullptr;
    uint32_t                Side = 0;
};
