/*
 * Draws one editor frame and keeps the state of a cube capture. Render takes the device lock,
 * zeroes the frame's counters, hangs the assembly overlay and the preview light on the engine's
 * world passes as hooks, and takes both off when the passes return. The world message then goes
 * over the scene colour target, and the GUI, text and present follow unless a capture is running.
 * StoreCaptureCamera and RestoreCaptureCamera form a pair around a capture and share the one
 * record GetCubemapCapture hands out, whose Capturing flag Render asks for.
 */
#include "QE_EditorRender.h"
#include "ShadewrightState.h"
#include "QE_Render.h"
#include "QE_CameraMath.h"
#include "QE_CubeCapture.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Log.h"
#include "QE_MeshDraw.h"
#include "QE_ParticleRender.h"
#include "QE_PostEffect.h"
#include "QE_RenderDevice.h"
#include "QE_SceneLights.h"
#include "QE_Ambient.h"
#include "QE_StaticMeshList.h"
#include "QE_RenderTargetDraw.h"
#include "QE_Ids.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_World.h"

#include <cmath>
#include <cstring>

CubemapCapture& GetCubemapCapture()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers change the shared record in place.
    static CubemapCapture capture;
    return capture;
}

void StoreCaptureCamera(CCamera* camera)
{
    CubemapCapture& capture = GetCubemapCapture();
    capture.TargetCamera = camera;
    // A null camera only detaches the record: the values kept earlier stay in it, and
    // RestoreCaptureCamera then does nothing.
    if (!camera) {
        return;
    }
    capture.StoredProjection[0] = camera->FieldOfView;
    capture.StoredProjection[1] = camera->Aspect;
    capture.StoredProjection[2] = camera->NearPlane;
    capture.StoredProjection[3] = camera->FarPlane;
    const qeFloat3 eye = camera->Position, target = camera->TargetPoint, up = camera->Up;
    // Each stored array is three floats, so twelve bytes are copied; this relies on x, y and z
    // lying first and without gaps in qeFloat3.
    memcpy(capture.StoredEye, &eye, sizeof(capture.StoredEye));
    memcpy(capture.StoredTarget, &target, sizeof(capture.StoredTarget));
    memcpy(capture.StoredUp, &up, sizeof(capture.StoredUp));
}

void RestoreCaptureCamera(CubemapCapture* capture)
{
    if (!capture || !capture->TargetCamera) {
        return;
    }
    CCamera* camera = capture->TargetCamera;
    SetCameraProjection(camera, capture->StoredProjection[0], capture->StoredProjection[1],
                        capture->StoredProjection[2], capture->StoredProjection[3]);
    SetCameraLookAt(camera, qeFloat3(capture->StoredEye[0], capture->StoredEye[1], capture->StoredEye[2]),
                    qeFloat3(capture->StoredTarget[0], capture->StoredTarget[1], capture->StoredTarget[2]),
                    qeFloat3(capture->StoredUp[0], capture->StoredUp[1], capture->StoredUp[2]));
    // Detaching makes a second restore do nothing, so old values cannot overwrite a camera that
    // has moved on since; the next capture has to store its camera again.
    capture->TargetCamera = nullptr;
}

bool IsCubeCaptureRunning()
{
    return GetCubemapCapture().Capturing != 0;
}

void ResetMeshFrameFlags()
{
    MarkMeshesForUpload(GetRenderDevice());
}

static void DrawShownCollisionMesh(uint32_t id, const qeMatrix& world, const float colour[4])
{
    // All bits set stands for no mesh; a signed id of -1 turns into this value through the casts
    // in RenderEditorAssemblyOverlay.
    if (id == 0xFFFFFFFFu) {
        return;
    }
    QE_Mesh* mesh = GetMeshChecked(id, "Shadewright\\EngineLocal\\QE_EditorRender", __LINE__, "Render");
    MeshInstance* instance = mesh ? GetMeshInstance(id) : nullptr;
    // A hidden instance is skipped even though its mesh exists. The instance is asked only for
    // visibility; the place comes from the matrix passed in.
    if (instance && instance->State.Visible) {
        DrawCollisionMesh(mesh, world, colour);
    }
}

void RenderEditorAssemblyOverlay()
{
    EditorState& state = GetEditorState();
    QE_Assembly* assembly = state.CurrentAssembly;
    if (!assembly) {
        return;
    }
    const float colour[4] = { 1.0f, 1.0f, 1.0f, 0.4f };
    const float selected[4] = { 1.0f, 0.6f, 0.6f, 0.6f };
    // The assembly's own hit mesh: its children's are the show-hit-meshes switch's.
    DrawShownCollisionMesh((uint32_t)assembly->CollisionMesh, assembly->WorldMatrix, colour);
    DrawShownCollisionMesh(state.BoundSphereModel, assembly->WorldMatrix, colour);
    DrawShownCollisionMesh(state.BoundBoxModel, assembly->WorldMatrix, colour);
    for (uint32_t i = 0; i < assembly->CollisionMeshes.ElementNum(); i++) {
        const uint32_t id = (uint32_t)*assembly->CollisionMeshes[i];
        // The collision mesh that is also the selected mesh instance gets the reddish, more opaque
        // colour, so it stands out among its siblings.
        DrawShownCollisionMesh(id, assembly->WorldMatrix, id == state.SelectedMeshInstance ? selected : colour);
    }
}

void ApplyEditorPreviewLight(SceneLightSet* lights)
{
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    qeAmbient* ambient = mixer.Current ? mixer.Current : &mixer.OwnAmbient;
    // Every check comes before the first write, so the ambient's light, the mixer's direction and
    // the sun record change together or not at all.
    if (!lights || lights->Suns.ElementNum() == 0 || ambient->Lights.ElementNum() == 0 || !ambient->Lights[0]) {
        return;
    }
    const qeFloat3 position = GetEditorState().PreviewLightPosition;
    const float length = std::sqrt(position.x * position.x + position.y * position.y + position.z * position.z);
    // A light at (0, 50, 0) gives (0, 1, 0) here, an ambient light at (0, 100000, 0) and a travel
    // direction of (0, -1, 0). Only the direction of the preview position counts, not its
    // distance; a zero length would divide by zero and takes straight up instead.
    const qeFloat3 towards = length > 0.0f ? qeFloat3(position.x / length, position.y / length, position.z / length)
                                           : qeFloat3(0.0f, 1.0f, 0.0f);
    ambient->Lights[0]->Position = qeFloat3(towards.x * 100000.0f, towards.y * 100000.0f, towards.z * 100000.0f);
    const float travel[3] = { -towards.x, -towards.y, -towards.z };
    memcpy(mixer.SunDirection, travel, sizeof(travel));
    memcpy(GetSceneSun(lights, 0)->FirstVector, travel, sizeof(travel));
}

/*
================
DrawWorldMessageOverlay

The message's texture is a render target of its own size; only its top-left region of
WORLD_MESSAGE_WIDTH x WORLD_MESSAGE_HEIGHT pixels is the message, stretched over the
whole screen. The request is used up either way: a number that names no render target
is told once and the frame goes on without it.
================
*/
bool DrawWorldMessageOverlay(CMorvane_World* world, ID3D11RenderTargetView* target, int32_t width, int32_t height)
{
    if (!world || !world->MessageFlag) {
        return false;
    }
    // Cleared before the checks, so a bad texture number is logged once per request and not again
    // each frame.
    world->MessageFlag = 0;
    const int32_t number = world->MessageTexture;
    // Render target textures occupy the numbers from TEXTURE_ID_RENDER_TARGET up to, but not
    // including, TEXTURE_ID_SLOT_OFFSET; the look-up takes the index within that range.
    const bool isTarget = number >= TEXTURE_ID_RENDER_TARGET && number < TEXTURE_ID_SLOT_OFFSET;
    RenderTargetTexture* source = isTarget ? GetRenderTargetTextureSt(number - TEXTURE_ID_RENDER_TARGET) : nullptr;
    if (!source || !source->ShaderResourceView || !target || width <= 0 || height <= 0) {
        LogMessage(L"Error! Render: the world message texture %d is no render target", number);
        return false;
    }
    // A temporary wrapper around the caller's view, since the draw call wants a
    // RenderTargetTexture; only the view, size and viewport are filled in.
    RenderTargetTexture screen;                // the frame's colour target as the destination
    screen.RenderTargetView = target;
    screen.Width = width;
    screen.Height = height;
    screen.Viewport = { 0.0f, 0.0f, (float)width, (float)height, 0.0f, 1.0f };
    const TargetRect region = { 0.0f, WORLD_MESSAGE_WIDTH, 0.0f, WORLD_MESSAGE_HEIGHT };
    const TargetRect whole = { 0.0f, (float)width, 0.0f, (float)height };
    const float colour[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    DrawIntoRenderTargetTexture(&screen, 0, 0, number, region, whole, 0.0f, 0.0f, 0.0f, colour);
    world->MessageShown = 1;
    return true;
}

/*
================
Shadewright::Render

The frame under the render lock: the camera's projection, the counters of this frame
zeroed, the world passes of the engine with the editor's overlay, then the GUI over the
finished image and the present.
================
*/
void Shadewright::Render()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !device->BackBufferView) {
        // Render runs every frame, so the failure is logged the first time only. This exit lies
        // before the lock is taken and has nothing to release.
        static bool told = false;
        if (!told) {
            told = true;
            LogMessage(L"Error! Render: no device, context or back buffer");
        }
        return;
    }
    ResetMeshFrameFlags();
    // Held until the Unlock on the last line; an early return added in between would leave the
    // device locked.
    device->Lock.Lock("Shadewright\\EngineLocal\\QE_EditorRender", __LINE__);
    device->RenderStage = 1;
    CCamera& camera = QEngine->Camera;
    SetCameraProjection(&camera, camera.FieldOfView, camera.Aspect, camera.NearPlane, camera.FarPlane);
    UploadCameraPlanes(device, &camera);
    ResetMeshListCounters(device);
    memset(QEngine->RenderFrameStats, 0, sizeof(QEngine->RenderFrameStats));
    ClearParticleVertexCounter();
    QEngine->DrawCallCounter = 0;
    QEngine->GuiDrawCounter = 0;
    QEngine->GuiTriangleCount = 0;
    // Both hooks are set just for the world passes and cleared right after them, so the overlay
    // and the preview light act only inside this call.
    RenderWorldOverlay = RenderEditorAssemblyOverlay;
    RenderSceneLightsHook = ApplyEditorPreviewLight;
    // F8: every mesh draw of this one frame writes its line (the loop clears the request).
    GetMeshDrawSettings()->LogDraws = GetEditorState().DrawTraceRequest;
    RenderWorldPasses();
    GetMeshDrawSettings()->LogDraws = 0;
    RenderSceneLightsHook = nullptr;
    RenderWorldOverlay = nullptr;
    // Drawn after the world and before the GUI, so panels lie over the message. The flag is used
    // up here even while a cube capture runs.
    DrawWorldMessageOverlay(&GameGlobal.World, device->SceneColourTarget.RenderTargetView,
                            (int32_t)QEngine->BackBufferWidth, (int32_t)QEngine->BackBufferHeight);
    if (!IsCubeCaptureRunning()) {
        ID3D11DeviceContext* context = device->Context;
        D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                    0.0f, 1.0f };
        context->RSSetViewports(1, &viewport);
        BuildGuiPanels();
        // The first two pixel shader inputs are emptied before the scene colour becomes the
        // output, because Direct3D 11 does not let one resource be read and written at the same
        // time.
        ID3D11ShaderResourceView* none[2] = { nullptr, nullptr };
        context->PSSetShaderResources(0, 2, none);
        context->OMSetRenderTargets(1, &device->SceneColourTarget.RenderTargetView, nullptr);
        DrawGuiPanels();
        TextOverlayCommand(4);
        DrawToBackBuffer(nullptr);
        QEngine->VSyncState = QEngine->OptionVSync ? 1 : 0;
        const HRESULT presented = PresentFrame();
        static bool told = false;
        if (!told) {
            told = true;
            LogMessage(L"Render: first frame presented 0x%08x", (unsigned)presented);
        }
    }
    device->Lock.Unlock();
}
