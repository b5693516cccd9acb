#pragma once
// The editor's frame render: the engine's world passes with the editor's overlays (hit
// meshes, the edited assembly's bounds and collision meshes), the screenshot pair on
// request, then the GUI and the present, both left out while a cube map is captured.

#include <cstdint>

struct ID3D11RenderTargetView;
class CMorvane_World;

// The part of the world's message texture that holds the message, in its pixels.
const float WORLD_MESSAGE_WIDTH  = 436.0f;
const float WORLD_MESSAGE_HEIGHT = 246.0f;

namespace Shadewright {
void Render();
}
// The edited assembly's display models and collision meshes (the world passes' overlay).
void RenderEditorAssemblyOverlay();
// Sets the per-frame draw flag of every mesh slot.
void ResetMeshFrameFlags();
// The editor's cube-capture record: the cube map baked from the scene around the camera.
// The caller fills the output name, the render callback and the camera (saving the
// camera's values), runs CaptureCubemap and restores the camera.
class CCamera;
struct CubemapCapture {
    wchar_t  OutputPath[260] = L"EditorCache\\Cubemap.dds";
    void     (*RenderCallback)() = nullptr;
    CCamera* TargetCamera = nullptr;
    int32_t  FaceSize = 512;                   // set again on the loop's first pass
    float    StoredProjection[4] = {};         // field of view, aspect, near, far
    float    StoredEye[3] = {}, StoredTarget[3] = {}, StoredUp[3] = {};
    uint8_t  Capturing = 0;                    // set while the faces are rendered
    float    CapturePosition[3] = {};          // where the faces are rendered from (a probe's position)
};
CubemapCapture& GetCubemapCapture();
// Makes the camera the record's target and keeps its projection and view in the record.
void StoreCaptureCamera(CCamera* camera);
// Puts the kept projection and view back on the target camera and detaches it.
void RestoreCaptureCamera(CubemapCapture* capture);
// True while a cube capture renders its faces (the record's flag): no GUI, no present.
bool IsCubeCaptureRunning();
// The editor's preview light lights the view: the current ambient's first light moves
// along its position to 100000 from the origin (straight up when it stands at the
// origin), and the frame's sun (the mixer's direction, which every lit draw copies, and
// the first sun record, which the shadow set-up reads) shines from there to the origin.
// Nothing changes without a sun record or without an ambient light.
void ApplyEditorPreviewLight(struct SceneLightSet* lights);
// When the world's message flag is set: its message texture's message region stretched
// over the whole target (width x height pixels), white, by its alpha; the flag cleared and
// the world marked as shown. False (and the flag cleared, nothing drawn) for a texture
// number that names no render target; false without a request.
bool DrawWorldMessageOverlay(CMorvane_World* world, ID3D11RenderTargetView* target, int32_t width, int32_t height);
