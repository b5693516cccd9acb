#include "QE_Render.h"
#include "Dunmarrow3GameFlow.h"
#include "QE_MeshDraw.h"
#include "QE_MaterialList.h"
#include "QE_GUI_Cursor.h"
#include "QE_GUI_TextOverlay.h"
#include "QDL2_RenderPeriphery.h"
#include "QDL2_GameGlobal.h"
#include "QE_DebugLines.h"
#include "QDL2_SaveGame.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_KeptBackground.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QDL2_PendingServices.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_GameWorld.h"
#include "QE_EngineGlobal.h"
#include "QE_PostEffect.h"
#include "QE_RenderOrder.h"
#include "QE_RenderDevice.h"
#include "QE_SSAO.h"
#include "QE_CameraMath.h"
#include "QE_RenderBuckets.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextureList.h"

#include "QE_Assembly.h"
#include "QE_CascadedShadowsManager.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_CubeCapture.h"
#include "QE_DynamicLightList.h"
#include "QE_ForwardPlus.h"
#include "QE_Frustum.h"
#include "QE_ParticleRender.h"
#include "QE_RenderTargetDraw.h"
#include "QE_RenderTargetTexture.h"
#include "QE_ShaderList.h"
#include "QE_FlareStack.h"
#include "QE_ShockWave.h"
#include "QE_StaticMeshList.h"
#include "QE_Windows.h"
#include "Morvane_Foliage.h"
#include "Morvane_Sun.h"
#include "Morvane_UniversalField.h"

#include <cstdlib>
#include <cstring>

const int PANEL_CONSOLE = 56;

static bool IsConsoleShown()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    return panels && panels->ElementNum() > PANEL_CONSOLE && IsPanelVisible(PANEL_CONSOLE);
}

void UpdateCursorVisibility(QE_EngineGlobalClass* root)
{
    switch (root->InputDeviceKind) {
    case 0:
        root->CursorShown = root->CursorWanted;
        break;
    case 1:
    case 2:
        root->CursorShown = root->CursorWanted && IsPadCursorShown();
        break;
    default:
        break;
    }
    if (IsConsoleShown()) {
        root->CursorShown = 1;
    }
}

/*
================
TakeScreenShot

The swap chain's back buffer as a PNG in "Screenshots", named after the local time with
a random suffix so that the two shots of one minute do not overwrite each other.
================
*/
void TakeScreenShot()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wChar fileName[256];
    FormatString(fileName, L"Screenshots\\Dunmarrow2_%dx%dx%dx%dx%dx%d.png", now.wDay, now.wMonth, now.wYear,
                 now.wHour, now.wMinute, rand() % 10000);
    LogMessage(L"TakeScreenShot <%s>", fileName);
    RenderDevice* device = GetRenderDevice();
    ID3D11Texture2D* backBuffer = nullptr;
    if (device && device->SwapChain &&
        SUCCEEDED(device->SwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), (void**)&backBuffer))) {
        SaveTextureToPng(fileName, device->Context, backBuffer);
        backBuffer->Release();
    } else {
        LogMessage(L"Error! TakeScreenShot no back buffer");
    }
    LogMessage(L"TakeScreenShot <<<<<<<");
}


void (*RenderPassTrace)(const char* pass) = nullptr;
void (*RenderWorldOverlay)() = nullptr;
float SceneBackgroundColour[3] = { 0.18f, 0.22f, 0.16f };
void (*RenderSceneLightsHook)(SceneLightSet* lights) = nullptr;

static void Trace(const char* pass)
{
    if (RenderPassTrace) {
        RenderPassTrace(pass);
    }
}

// A named point in the frame for graphics debuggers; the frame's trace records it too.
void MarkRenderEvent(RenderDevice* device, const char* label)
{
    (void)device;
    Trace(label);
}

static void MarkPass(const char* label)
{
    MarkRenderEvent(GetRenderDevice(), label);
}

static float   SortingSeconds = 0.0f;        // time spent ordering the distance-sorted instances
static int32_t WorldFrames = 0;              // frames that set up a world

// The draw settings keep the simple depth shader apart from the scene's own depth shader.
static int32_t SimpleDepthShader = -1;

void LoadSimpleDepthShader()
{
    static bool tried = false;
    if (tried) {
        return;
    }
    tried = true;
    SimpleDepthShader = CreateShaderFromFile(L"Data\\Shaders\\qdl_simply_depth.fx", 4, 0, nullptr);
}

void MarkMeshesForUpload(RenderDevice* device)
{
    StaticMeshList* meshes = device ? GetMeshList(device) : nullptr;
    if (!meshes) {
        return;
    }
    for (uint32_t i = 0; i < meshes->Slots.ElementNum(); i++) {
        if (QE_Mesh* mesh = meshes->Slots[i]) {
            mesh->UploadPending = 1;
        }
    }
}

void RenderHitMeshes(QE_Assembly* assembly, const qeMatrix& world)
{
    if (!assembly) {
        return;
    }
    if (assembly->CollisionMesh != -1) {
        QE_Mesh* mesh = GetMeshChecked((uint32_t)assembly->CollisionMesh, "EngineLocal\\QE_Render", __LINE__,
                                       "RenderHitMeshes");
        const float colour[4] = { 1.0f, 1.0f, 1.0f, 0.4f };
        if (mesh) {
            DrawCollisionMesh(mesh, world, colour);
        }
    }
    for (uint32_t i = 0; i < assembly->Children.ElementNum(); i++) {
        QE_Assembly* child = assembly->Children[i];
        if (child) {
            RenderHitMeshes(child, child->WorldMatrix);
        }
    }
}

bool SetSceneLightsFromAmbient(SceneLightSet* lights, const qeAmbientMixer& mixer)
{
    const qeAmbient* ambient = GetCurrentAmbient(&mixer);
    const AmbientLight* first = GetAmbientLight(ambient, 0);
    if (!lights || lights->Suns.ElementNum() == 0 || !first) {
        return false;
    }
    Trace("Scene lights");
    GpuLightRecord* sun = GetSceneSun(lights, 0);
    memcpy(sun->FirstVector, mixer.SunDirection, sizeof(sun->FirstVector));
    sun->SecondVector[0] = first->Colour.x;
    sun->SecondVector[1] = first->Colour.y;
    sun->SecondVector[2] = first->Colour.z;
    sun->PackedWord = 0;
    sun->FirstW = 5.0f;
    sun->Scalar = 7.0f;
    for (int32_t i = 1; i < 4 && i < (int32_t)lights->Suns.ElementNum(); i++) {
        GpuLightRecord* light = GetSceneSun(lights, i);
        const AmbientLight* source = mixer.GetLightCount() > i ? GetAmbientLight(ambient, i) : nullptr;
        if (source) {
            light->FirstVector[0] = source->Position.x;
            light->FirstVector[1] = source->Position.y;
            light->FirstVector[2] = source->Position.z;
            light->SecondVector[0] = source->Colour.x;
            light->SecondVector[1] = source->Colour.y;
            light->SecondVector[2] = source->Colour.z;
            light->PackedWord = 0;
            light->FirstW = 5.0f;
            light->Scalar = 7.0f;
        } else {
            light->Scalar = 0.0f;
        }
    }
    return true;
}

/*
================
FillPostFrameValues

What the post chain reads of this frame: the camera, the current ambient's fog and colour
grading, and the world's suns as the engine root lists them.
================
*/
void FillPostFrameValues(CPostEffectSystem* post, const CCamera& camera, const qeAmbientMixer& mixer)
{
    if (!post) {
        return;
    }
    post->Camera.Position = camera.Position + QEngine->WorldOriginOffset;
    qeMatrix inverseView;
    InvertMatrix(inverseView, camera.ShaderView);
    post->Camera.Direction = NormalizeFloat3(TransformNormalFloat3(qeFloat3(0.0f, 0.0f, 1.0f), inverseView));
    MatrixMultiply(post->Camera.ViewProjection, camera.ShaderView, camera.Projection);
    post->Camera.NearPlane = camera.NearPlane;
    post->Camera.FarPlane = camera.FarPlane;

    const qeAmbient* ambient = GetCurrentAmbient(&mixer);
    post->HasAmbient = mixer.Current ? 1 : 0;
    if (ambient) {
        // While a transition runs each value goes from the current ambient's towards the
        // next one's (0 without a next ambient), as the colour levels do.
        const bool blending = mixer.TransitionInProgress && mixer.Next != mixer.Current;
        const float t = blending ? 1.0f - mixer.BlendValue / 3.0f : 0.0f;
        const qeAmbient* next = blending ? mixer.Next : nullptr;
        auto mix = [t](float from, float to) { return from - from * t + to * t; };
        auto mixed = [&](float qeAmbient::*value) { return mix(ambient->*value, next ? next->*value : 0.0f); };
        auto mixed3 = [&](qeFloat3 qeAmbient::*value, int c) {
            return mix((&(ambient->*value).x)[c], next ? (&(next->*value).x)[c] : 0.0f);
        };
        auto fogColour = [&](int c) {
            return mix((&ambient->FogColour.x)[c], next ? (&next->FogColour.x)[c] : 0.0f);
        };
        // A fog that is off has no density: a transition into it thins the fog away.
        const float densityFrom = ambient->FogEnabled ? ambient->FogDensity : 0.0f;
        const float densityTo = next && next->FogEnabled ? next->FogDensity : 0.0f;
        PostFog& fog = post->Fog;
        for (int c = 0; c < 3; c++) {
            fog.Colour[c] = fogColour(c);
        }
        fog.Density = mix(densityFrom, densityTo);
        fog.Power = mixed(&qeAmbient::FogPower);
        fog.StartDistance = mixed(&qeAmbient::FogStartDistance);
        fog.EndDistance = mixed(&qeAmbient::FogEndDistance);
        // An ambient's grading is an offset from neutral (0 leaves the picture as it is);
        // the composite multiplies by factors (1 neutral).
        post->Ambient.Saturation = 1.0f + mixed(&qeAmbient::Saturation);
        for (int c = 0; c < 3; c++) {
            post->Ambient.Contrast[c] = 1.0f + mixed3(&qeAmbient::Contrast, c);
            post->Ambient.Brightness[c] = 1.0f + mixed3(&qeAmbient::Brightness, c);
        }
        post->Ambient.CameraDirtStrength = mixed(&qeAmbient::CameraDirtStrength);
        post->Ambient.CameraDirtPower = mixed(&qeAmbient::CameraDirtPower);
        post->Ambient.CameraDirtTexture = ambient->CameraDirtRow;
    }
    // One post sun per sun of the world, in the list's order (a sun's index is its place
    // there); a hidden sun keeps its place but fills nothing.
    const CContainer<CMVSun>* suns = GetEngineSunList();
    const uint32_t count = suns ? suns->ElementNum() : 0;
    while (post->Suns.ElementNum() > count) {
        post->Suns.DeletePointer((int32_t)post->Suns.ElementNum() - 1);
    }
    while (post->Suns.ElementNum() < count) {
        post->Suns.AddNew();
    }
    for (uint32_t i = 0; i < count; i++) {
        const CMVSun* world = (*suns)[i];
        PostSun* sun = post->Suns[i];
        sun->Position = world->Position + QEngine->WorldOriginOffset;
        sun->Size = world->Size;
        sun->GlowColour[0] = world->SunGlowColor.x;
        sun->GlowColour[1] = world->SunGlowColor.y;
        sun->GlowColour[2] = world->SunGlowColor.z;
        sun->Visible = world->IsVisible() ? 1 : 0;
    }
}

static void SetMainViewport(ID3D11DeviceContext* context)
{
    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f,
                                1.0f };
    context->RSSetViewports(1, &viewport);
}

static void UnbindColourTargets(ID3D11DeviceContext* context)
{
    context->OMSetRenderTargets(0, nullptr, nullptr);
}

// The scene's clear colour, under the screen fade that lies over the whole scene.
static void GetBackgroundColour(float colour[4])
{
    const float* base = SceneBackgroundColour;
    const float* fade = GameGlobal.ScreenView.GetScreenFadeColour();
    const float alpha = fade[3] < 0.0f ? 0.0f : fade[3] > 1.0f ? 1.0f : fade[3];
    for (int i = 0; i < 3; i++) {
        colour[i] = base[i] + (fade[i] - base[i]) * alpha;
    }
    colour[3] = 1.0f;
}

static void BindTexture(ID3D11DeviceContext* context, UINT slot, int32_t textureId)
{
    if (textureId < 0) {
        return;
    }
    (void)context;
    ID3D11ShaderResourceView** view = GetTextureView(textureId);
    if (view && *view) {
        SetEnginePixelView((int32_t)slot, *view);   // given back after a subset borrows it
    }
}

// The ambient-occlusion map for the lit passes, placed over the main viewport.
static void BindFrameAmbientMap(RenderDevice* device, ID3D11DeviceContext* context)
{
    BindAmbientMapForReceivers(context, device->AOTargetA.ShaderResourceView, (float)QEngine->BackBufferWidth,
                               (float)QEngine->BackBufferHeight);
}

static void RestoreCameraProjection(RenderDevice* device, CCamera& camera, float fieldOfView, float aspect,
                                    float nearPlane, float farPlane)
{
    SetCameraProjection(&camera, fieldOfView, aspect, nearPlane, farPlane);
    UploadCameraPlanes(device, &camera);
}

// The capture of the surroundings into the cube map, around the world origin offset, when
// it is enabled (nothing in the game enables it). The items of the next capture are the
// capture cube twice, front faces and then over a cleared depth, lit by the two suns.
void RenderCubemapCapture(RenderDevice* device)
{
    CubeCapture* capture = device->CubemapCapture;
    if (!capture || !capture->Enabled) {
        return;
    }
    capture->Centre = QEngine->WorldOriginOffset;
    capture->Render();
    ResetDeviceStateCache(device);
    capture->ClearItems();
    static const uint32_t cubeId =
        CreateMesh(L"Data\\Shaders\\PBR\\Cube.mdl", false, false, 0, nullptr, nullptr, nullptr);
    QE_Mesh* cube = GetMesh(cubeId);
    if (MeshInstance* instance = GetMeshInstance(cubeId)) {
        instance->World.m[3][0] = instance->World.m[3][1] = instance->World.m[3][2] = 0.0f;
        instance->State.Visible = 1;
        instance->State.InView = 1;
    }
    capture->AddItem(cube);
    capture->SetItemRasterizer(0);
    capture->AddItemIndex(cubeId);
    capture->AddItem(cube);
    capture->SetItemFlags(CUBE_ITEM_CLEAR_DEPTH);
    static const qeFloat4 firstSunPosition(-1000.0f, 1000.0f, 1000.0f, 10.0f);
    capture->Parameters[0] = qeFloat4(1.0f, 1.0f, 1.0f, 2.0f);
    capture->Parameters[1] = firstSunPosition;
    capture->Parameters[2] = qeFloat4(1.0f, 0.7f, 0.4f, 1.0f);
    capture->Parameters[3] = qeFloat4(-100.0f, 10.0f, 100.0f, 7.0f);
}

/*
================
TakeScreenShotPair

The finished frame first; then the scene once more with the reduced mesh pass, through
the post chain, for a clean picture of the world.
================
*/
static void TakeScreenShotPair(RenderDevice* device, CPostEffectSystem* post)
{
    if (!IsDirectory(L"Screenshots")) {
        CreateDirectoryPath(L"Screenshots\\");
    }
    DrawToBackBuffer(nullptr);
    LogMessage(L"SaveScreenShot>>>>>");
    TakeScreenShot();
    LogMessage(L"SaveScreenShot A");
    QEngine->ScreenshotRequest = 0;

    ID3D11DeviceContext* context = device->Context;
    ResetDeviceStateCache(device);
    context->Flush();
    SetMainViewport(context);
    const float black[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    ID3D11RenderTargetView* targets[2];
    GetSceneTargets2(targets);
    context->OMSetRenderTargets(2, targets, device->g_pDepthStencilView);
    for (ID3D11RenderTargetView* target : targets) {
        if (target) {
            context->ClearRenderTargetView(target, black);
        }
    }
    if (device->g_pDepthStencilView) {
        context->ClearDepthStencilView(device->g_pDepthStencilView, D3D11_CLEAR_DEPTH, 1.0f, 0);
    }
    DrawScreenshotMeshes();
    RenderPostEffects();
    DrawToBackBuffer(nullptr);
    LogMessage(L"SaveScreenShot B");
    TakeScreenShot();
    LogMessage(L"SaveScreenShot<<<<<<");
    (void)post;
}

void StoreTargetSizeConstants(int32_t width, int32_t height, int32_t level, void* data)
{
    (void)level;
    if (!data || width <= 0 || height <= 0) {
        return;
    }
    float* constants = static_cast<float*>(data);
    constants[0] = (float)width;
    constants[1] = (float)height;
    constants[2] = 1.0f / (float)width;
    constants[3] = 1.0f / (float)height;
}

/*
================
BuildFullScreenGroup

The opaque image (target 1) into level 0 of the device's colour group, the halving
levels drawn one from the other, then every level into its mip of the group's texture,
which the transparent meshes sample for what shows through them.
================
*/
ID3D11ShaderResourceView* BuildFullScreenGroup(RenderDevice* device, CPostEffectSystem* post)
{
    RenderTargetChain* group = &device->MipChainA;
    ID3D11DeviceContext* context = device->Context;
    if (!context || group->Levels.ElementNum() == 0 || !group->Whole.ShaderResourceView || !post->Targets[0].Texture) {
        return nullptr;
    }
    ResolveRenderTargetTo(group, post->Targets[0].Texture, group->Whole.Format);
    const float factor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    context->OMSetBlendState(nullptr, factor, 0xffffffff);
    context->PSSetShaderResources(2, 1, &group->Levels[0]->ShaderResourceView);
    const UINT stride = 20, offset = 0;
    context->IASetVertexBuffers(0, 1, &device->QuadBVertexBuffer, &stride, &offset);
    context->IASetIndexBuffer(device->QuadBIndexBuffer, DXGI_FORMAT_R32_UINT, 0);
    context->RSSetState(device->g_pRasterizerBothSide);
    context->VSSetConstantBuffers(0, 1, &device->MipGenConstantBuffer);
    context->PSSetConstantBuffers(0, 1, &device->MipGenConstantBuffer);
    // The group's quad is six indices of a triangle list.
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    float constants[4] = {};
    RenderFullScreenPasses(group, 1, device->MipGenShader, device->MipGenConstantBuffer, constants,
                           StoreTargetSizeConstants);
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    ResolveRenderTargets(group);
    ID3D11ShaderResourceView* none = nullptr;
    context->PSSetShaderResources(2, 1, &none);
    // The passes bound their shader and buffers past the mesh draw's own cache.
    ForgetMeshDrawBindings();
    return group->Whole.ShaderResourceView;
}

// The frame's linear depth into the post chain's single-sample depth copy.
static void ResolveLinearDepth(RenderDevice* device, CPostEffectSystem* post)
{
    ID3D11Texture2D* from = device->FrameDepthTarget.Texture;
    GpuResourceRecord* to = &post->Targets[13];
    if (!from || !to->Texture) {
        return;
    }
    D3D11_TEXTURE2D_DESC desc;
    from->GetDesc(&desc);
    if ((int32_t)desc.Width != to->Width || (int32_t)desc.Height != to->Height) {
        return;                                // a copy of another size would be refused
    }
    if (desc.SampleDesc.Count > 1) {
        device->Context->ResolveSubresource(to->Texture, 0, from, 0, DXGI_FORMAT_R32_FLOAT);
    } else {
        device->Context->CopySubresourceRegion(to->Texture, 0, 0, 0, 0, from, 0, nullptr);
    }
}

/*
================
RenderDepthPrepass

The meshes' depth alone into a depth view, with the depth-pass shader: the view cleared to
1, every cached binding forgotten and the context's state cleared, the main viewport with no
colour target, the shader's vertex stage and no pixel stage. A mesh whose first material has
no gloss (its gloss-map power below 0.001) writes no depth here; one without materials does.
================
*/
void RenderDepthPrepass(RenderDevice* device, ID3D11DepthStencilView* depth, RenderOrderBucket* meshes, uint8_t* record)
{
    ID3D11DeviceContext* context = device->Context;
    if (!depth || SimpleDepthShader < 0) {
        return;
    }
    const ShaderEntry* shader = GetShaderForDraw(SimpleDepthShader, L"RenderDepthPrepass");
    if (!shader) {
        return;
    }
    context->ClearDepthStencilView(depth, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
    ResetDeviceStateCache(device);
    SetMainViewport(context);
    context->OMSetRenderTargets(0, nullptr, depth);
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->PSSetShader(nullptr, nullptr, 0);
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    context->IASetInputLayout(shader->InputLayout);
    context->RSSetState(device->g_pRasterizer);
    for (int32_t i = 0; i < meshes->Used; i++) {
        QE_Mesh* mesh = meshes->Get(i);
        if (!mesh) {
            continue;
        }
        if (mesh->MeshMaterials.ElementNum() > 0) {
            const CMaterial* first = GetMaterial(*mesh->MeshMaterials[0]);
            if (first && first->pbrGlossMapPower < 0.001f) {
                continue;
            }
        }
        JustDraw(mesh, record);
    }
}

static void DrawBucket(RenderOrderBucket* bucket, int32_t sortCode, uint8_t* record)
{
    for (int32_t i = 0; i < bucket->Used; i++) {
        QE_Mesh* mesh = bucket->Get(i);
        if (mesh && (sortCode == 0 || mesh->RenderClass == sortCode)) {
            DrawMesh(mesh, record, 0);
        }
    }
}

static void SetBucketShown(RenderOrderBucket* bucket, int32_t sortCode, uint8_t shown)
{
    for (int32_t i = 0; i < bucket->Used; i++) {
        QE_Mesh* mesh = bucket->Get(i);
        if (mesh && (sortCode == 0 || mesh->RenderClass == sortCode)) {
            mesh->Shown = shown;
        }
    }
}

static int WorldFramesDrawn = 0;             // counted for the state dump of play-through tests
static int TransparentPassFrames = 0;        // the same for the PBR-transparent pass
static int TransparentPassMeshes = 0;

int GetWorldFramesDrawn()
{
    return WorldFramesDrawn;
}

int GetTransparentPassFrames()
{
    return TransparentPassFrames;
}

int GetTransparentPassMeshes()
{
    return TransparentPassMeshes;
}

/*
================
RenderWorld

The world's passes of one frame, from the render-order lists to the post chain. The
device state cache is emptied only at the labelled points.
================
*/
static void RenderWorld(RenderDevice* device, CPostEffectSystem* post)
{
    WorldFramesDrawn++;
    ID3D11DeviceContext* context = device->Context;
    CCamera& camera = QEngine->Camera;
    const float fieldOfView = camera.FieldOfView, aspect = camera.Aspect;
    const float nearPlane = camera.NearPlane, farPlane = camera.FarPlane;
    const qeFloat3 eye = camera.Position + QEngine->WorldOriginOffset;
    RenderOrderBuckets* buckets = GetRenderOrderBuckets();

    // World set-up: once a game has been loaded, or always in the editor.
    if (!QEngine->AwaitingFirstGame || QEngine->ApplicationKind == APPLICATION_EDITOR) {
        Trace("World set-up");
        RenderCubemapCapture(device);
        StartProfileTimer(63);
        BuildRenderOrderLists(buckets, GetMeshList(device));
        StopProfileTimer(63);
        WorldFrames++;
        const int64_t before = GetTimeMicroseconds();
        CollectSortedInstances(buckets, eye, farPlane);
        SortingSeconds += (float)((GetTimeMicroseconds() - before) * 1e-6);
        const qeAmbientMixer& mixer = QEngine->AmbientMixer;
        const qeFloat4 levels[5] = { mixer.GetMixedGamma(), mixer.GetMixedLevelInMin(), mixer.GetMixedLevelInMax(),
                                     mixer.GetMixedLevelOutMin(), mixer.GetMixedLevelOutMax() };
        float* targets[5] = { post->Ambient.LevelGamma, post->Ambient.LevelInMin, post->Ambient.LevelInMax,
                              post->Ambient.LevelOutMin, post->Ambient.LevelOutMax };
        for (int t = 0; t < 5; t++) {
            memcpy(targets[t], &levels[t], sizeof(float) * 4);
        }
        FillPostFrameValues(post, camera, mixer);
    } else {
        ClearRenderOrderLists(buckets);
    }

    // Ambient occlusion near the ground; a white map when off or zoomed out.
    SSAOFrame occlusion;
    occlusion.ZoomFactor = camera.Zoom;
    const bool occlusionOn = QEngine->AmbientOcclusionOn && post->Options.SsaoMapScale > 0.0f;
    if (SSAORuns(occlusionOn, camera.Zoom)) {
        MarkPass("RenderNormalDepth()");
        ResetDeviceStateCache(device);
        SetCameraProjection(&camera, fieldOfView, aspect, 0.1f, post->Options.SsaoDepthFarPlane);
        UploadCameraPlanes(device, &camera);
        occlusion.Projection = camera.Projection;
        RenderAmbientOcclusion(occlusion, MarkPass);
        SetMainViewport(context);
        RestoreCameraProjection(device, camera, fieldOfView, aspect, nearPlane, farPlane);
    } else {
        Trace("White ambient map");
        occlusion.Projection = camera.Projection;
        RenderAmbientOcclusion(occlusion, MarkPass);
    }
    StopProfileTimer(60);
    StartProfileTimer(62);

    // Culling: the dynamic lights in view, then the Forward+ grid's light lists.
    Trace("Culling");
    // The lights' view positions are tested in view space: the frustum of the projection.
    Frustum frustum;
    BuildFrustumFromMatrix(&frustum, camera.Projection);
    CDynamicLightList* dynamicLights = GetDynamicLightList();
    dynamicLights->UpdateVisibleLights(camera.ShaderView, frustum);
    dynamicLights->SortVisibleLights();
    HandVisibleLightsToLightCulling(dynamicLights);
    RunLightCulling(camera.Projection, camera.ShaderView);

    // The four lights of the mix: the sun first, then the ambient's further lights.
    if (SetSceneLightsFromAmbient(&device->Lights, QEngine->AmbientMixer) && RenderSceneLightsHook) {
        RenderSceneLightsHook(&device->Lights);
    }

    MarkPass("Clear a lot of RTVs states and such");
    ResetDeviceStateCache(device);
    context->Flush();
    StopProfileTimer(62);
    StartProfileTimer(63);
    StopProfileTimer(63);
    StartProfileTimer(64);

    // Clears of the frame's targets.
    Trace("Clears");
    float background[4];
    GetBackgroundColour(background);
    const float black[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    const float white[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    const float clear[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    if (device->SceneColourTarget.RenderTargetView) {
        context->ClearRenderTargetView(device->SceneColourTarget.RenderTargetView, background);
        context->OMSetRenderTargets(1, &device->SceneColourTarget.RenderTargetView, nullptr);
    }
    if (post->Targets[0].RenderTargetView) {
        context->ClearRenderTargetView(post->Targets[0].RenderTargetView, background);
    }
    if (post->Targets[1].RenderTargetView) {
        context->ClearRenderTargetView(post->Targets[1].RenderTargetView, black);
    }
    // The third target holds the shock waves' screen offsets: none until a wave adds one.
    if (post->Targets[2].RenderTargetView) {
        context->ClearRenderTargetView(post->Targets[2].RenderTargetView, clear);
    }
    if (device->FrameDepthTarget.RenderTargetView) {
        context->ClearRenderTargetView(device->FrameDepthTarget.RenderTargetView, white);
    }
    if (device->g_pDepthStencilView) {
        context->ClearDepthStencilView(device->g_pDepthStencilView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
    }

    // Shadows of the sun, fitted around the camera.
    CascadedShadowsManager* shadows = GetCascadedShadowsManager();
    static bool shadowsDrawn = false;
    if (QEngine->ShadowsEnabled && shadows->CascadeCount > 0) {
        MarkPass("RenderShadowsForAllCascades()");
        const float extent = camera.Zoom > 0.7f ? 400.0f : 200.0f;
        shadows->BoxMinOffset = qeFloat3(-extent, -extent, -extent);
        shadows->BoxMaxOffset = qeFloat3(extent, extent, extent);
        shadows->SetSceneAABBMin(eye + shadows->BoxMinOffset);
        shadows->SetSceneAABBMax(eye + shadows->BoxMaxOffset);
        shadows->UpdateCascadeProjections();
        GetFoliage()->FollowShadowLightView(shadows->LightView, shadows->LightMoved != 0);
        context->OMSetDepthStencilState(device->g_pDepthStencilState_Mesh, 0);
        context->PSSetSamplers(0, 1, &device->g_pSamplerLinear);
        shadows->AutumnFactor = GameGlobal.Player.Weather.GetAutumnFactor();
        // The universal fields' objects have no mesh instances of their own to cast from.
        shadows->BatchedCasters = [](CascadedShadowsManager* manager, int32_t cascade) {
            DrawUniversalFieldShadows(manager, cascade, GameGlobal.World.UniversalFields);
        };
        shadows->VillagerShadowProxy = nullptr;
        if (HumanModels.Shadow && HumanModels.Shadow->Meshes.ElementNum() > 0) {
            shadows->VillagerShadowProxy = [](CascadedShadowsManager* manager, int32_t cascade) {
                DrawHumanShadows(manager, cascade, GameGlobal.Villagers.Humans);
            };
        }
        shadows->RenderShadowsForAllCascades();
        shadowsDrawn = true;
    } else if (shadowsDrawn) {
        Trace("Clear shadow map");
        shadows->ClearShadowMap();
        shadowsDrawn = false;
    }
    // The receivers read the block every frame: with shadows off its cascade count is the
    // manager's, over a cleared map.
    shadows->FillShadowConstants();
    StopProfileTimer(64);
    StartProfileTimer(65);

    MarkPass("ClearBeforeRendering");
    ResetDeviceStateCache(device);
    if (device->FrameDepthTarget.RenderTargetView) {
        context->ClearRenderTargetView(device->FrameDepthTarget.RenderTargetView, white);
    }
    context->Flush();
    SetMainViewport(context);
    ID3D11RenderTargetView* sceneTargets[4];
    GetSceneTargetsDepthMask(sceneTargets);
    context->OMSetRenderTargets(4, sceneTargets, device->g_pDepthStencilView);
    if (post->Targets[11].RenderTargetView) {
        context->ClearRenderTargetView(post->Targets[11].RenderTargetView, clear);
    }

    // The opaque scene, with the transparent kind kept out of it.
    RenderOrderBucket* transparent = buckets->Bucket(SORT_PBRTRANSPARENT);
    SetBucketShown(transparent, SORT_PBRTRANSPARENT, 0);
    Trace("Opaque scene");
    // The light lists were bound by the culling, before the state was cleared: again here.
    ForwardPlusManager* forward = GetForwardPlusManager();
    BindForwardPlusViews(forward, context);
    shadows->BindForReceivers(context);
    // The opaque scene is darkened by this frame's ambient-occlusion map (white when off).
    BindFrameAmbientMap(device, context);
    SetProfileTime(19, 0.0);
    if (device->g_pDepthStencilView) {
        context->ClearDepthStencilView(device->g_pDepthStencilView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
    }
    // The opaque scene into the four targets bound above: colour, the second scene target,
    // linear depth and the mask.
    UploadFrameCameraBlock(&device->Viewports[1]);
    DrawSceneMeshes();
    // The universal fields' objects, which the mesh passes leave to the fields' own
    // batched draw (their meshes carry the fields' drawing category).
    Trace("Universal fields");
    DrawUniversalFields(GameGlobal.World.UniversalFields);
    StopProfileTimer(65);

    StartProfileTimer(66);
    UnbindForwardPlusViews(context);
    if (GameGlobal.CameraMode != 5) {
        Trace("Foliage");
        GetFoliage()->DrawFoliage();
    }
    context->OMSetRenderTargets(2, sceneTargets, device->g_pDepthStencilView);
    StopProfileTimer(66);

    // The engine's shared textures for the lit passes that follow.
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    BindTexture(context, 3, device->BrdfLookupTextureId);
    BindTexture(context, 4, GetMeshDrawSettings()->EnvironmentTexture);
    shadows->BindForReceivers(context);
    // Recorded as an engine view too, so that a subset that borrows the register gives it back.
    if (shadows->ShadowMapView) {
        SetEnginePixelView(SHADOW_MAP_VIEW_REGISTER, shadows->ShadowMapView);
    }
    BindFrameAmbientMap(device, context);
    BindBlendedEnvironmentView(GetBlendedInEnvironmentTexture(&QEngine->AmbientMixer));
    // The mesh list's pass constants: render view, projection and world position.
    WriteCameraToRecord(GetStaticMeshList()->FrameConstants, &camera);
    QEngine->MeshCountTotal += GetMeshDrawCounter();
    UnbindColourTargets(context);
    UnbindColourTargets(context);

    if (post->ShowSunGlow && post->DebugViewMode == 0) {
        Trace("Sun glow");
        // The pass reads the scene's copy (its first level) only when it fogs the scene or
        // lays a glow.
        const PreFinalWork work = GetPreFinalWork(post);
        if (work.Glow || work.Fog) {
            ResolvePostTargetLevel0(0, 15);
        }
        RenderPreFinal(post->Targets[15].ShaderResourceView, post->Targets[0].RenderTargetView);
        UnbindColourTargets(context);
        UnbindColourTargets(context);
    }

    // The PBR-transparent kind over the opaque image.
    StartProfileTimer(68);
    StartProfileTimer(67);
    SetBucketShown(transparent, 0, 1);
    uint8_t* record = GetStaticMeshList()->FrameConstants;
    TransparentPassMeshes = transparent->Used;
    if (transparent->Used > 0) {
        TransparentPassFrames++;
        Trace("PBR transparent");
        device->RenderStage = 2;
        LoadSimpleDepthShader();
        float depthAspect = aspect;
        UpdateCameraConstants(record, depthAspect, QEngine->NearPlaneDistance, farPlane);
        UploadCameraPlanes(device, &camera);
        RenderDepthPrepass(device, device->g_pSmallDepthStencilView, transparent, record);
        UnbindColourTargets(context);
        ResolveLinearDepth(device, post);
        ResolvePostTarget(1, 16);
        Trace("Full-screen group");
        ID3D11ShaderResourceView* group = BuildFullScreenGroup(device, post);
        device->RenderStage = 1;
        RestoreCameraProjection(device, camera, fieldOfView, aspect, nearPlane, farPlane);
        SetMainViewport(context);
        ID3D11RenderTargetView* transparentTargets[3] = { sceneTargets[0], sceneTargets[1], sceneTargets[3] };
        context->OMSetRenderTargets(3, transparentTargets, device->g_pDepthStencilView);
        // Slot 3 is the blurred scene here; the lookup table moves to slot 10.
        SetEnginePixelView(3, group);
        BindTexture(context, 4, GetMeshDrawSettings()->EnvironmentTexture);
        shadows->BindForReceivers(context);
        // Recorded as an engine view too, so that a subset that borrows the register gives it back.
        if (shadows->ShadowMapView) {
            SetEnginePixelView(SHADOW_MAP_VIEW_REGISTER, shadows->ShadowMapView);
        }
        BindFrameAmbientMap(device, context);
        if (post->Targets[16].ShaderResourceView) {
            SetEnginePixelView(7, post->Targets[16].ShaderResourceView);
        }
        if (device->FrameDepthTarget.ShaderResourceView) {
            SetEnginePixelView(8, device->FrameDepthTarget.ShaderResourceView);
        }
        // The transparent meshes' own depth from the pre-pass (unbound as a target above).
        if (device->g_pSmallDepthShaderView) {
            SetEnginePixelView(9, device->g_pSmallDepthShaderView);
        }
        BindTexture(context, 10, device->BrdfLookupTextureId);
        BindBlendedEnvironmentView(GetBlendedInEnvironmentTexture(&QEngine->AmbientMixer));
        BindForwardPlusViews(forward, context);
        WriteCameraToRecord(record, &camera);
        DrawBucket(transparent, 0, record);
        UnbindForwardPlusViews(context);
        RestoreCameraProjection(device, camera, fieldOfView, aspect, nearPlane, farPlane);
    }

    // The late kinds: code 0x20, then the near effects, into the targets the transparent
    // pass draws into (bound here too, since without transparent meshes nothing is bound).
    Trace("Late kinds");
    SetMainViewport(context);
    ID3D11RenderTargetView* lateTargets[3] = { sceneTargets[0], sceneTargets[1], sceneTargets[3] };
    context->OMSetRenderTargets(3, lateTargets, device->g_pDepthStencilView);
    // The sun glow's passes leave the pixel registers empty: the receivers' shadow and
    // ambient maps again, or a lit late mesh would read no light at all.
    shadows->BindForReceivers(context);
    if (shadows->ShadowMapView) {
        SetEnginePixelView(SHADOW_MAP_VIEW_REGISTER, shadows->ShadowMapView);
    }
    BindFrameAmbientMap(device, context);
    StaticMeshList* meshes = GetMeshList(device);
    if (meshes) {
        for (int32_t code : { SORT_LATE, SORT_NEAR_EFFECTS }) {
            for (uint32_t i = 0; i < meshes->Slots.ElementNum(); i++) {
                QE_Mesh* mesh = meshes->Slots[i];
                if (mesh->InUse && mesh->Shown && mesh->RenderClass == code) {
                    DrawMesh(mesh, record, 0);
                }
            }
            if (code == SORT_LATE) {
                meshes->Counters[MC_DrawMesh] = 0;
            }
        }
    }
    StopProfileTimer(67);
    device->RenderStage = 1;

    // Particles, the refraction particles over the scene, and the beams. The particles go
    // into the scene's colour: the third target holds the screen offsets that the composite
    // shifts the scene by, and reads no colour, so particles drawn there were never seen
    // (and a coloured one bent the scene instead).
    Trace("Particles and beams");
    ID3D11RenderTargetView* particleTarget = sceneTargets[0];
    context->OMSetRenderTargets(1, &particleTarget, device->g_pDepthStencilView);
    context->PSSetConstantBuffers(4, 1, &device->ConstantBuffers[0]);   // the scene's frame block
    if (device->FrameDepthTarget.ShaderResourceView) {
        SetEnginePixelView(8, device->FrameDepthTarget.ShaderResourceView);
    }
    context->PSSetConstantBuffers(7, 1, &device->ConstantBuffers[2]);
    DrawEffectPasses(sceneTargets, device->g_pDepthStencilView);

    if (QEngine->ShowHitMeshes) {
        Trace("Hit meshes");
        for (int32_t i = 0; i < GetSceneryObjectCount(); i++) {
            float distance = 0.0f;
            QE_Assembly* assembly = GetSceneryObjectAssembly(i, &distance);
            if (assembly && distance < 2000.0f) {
                RenderHitMeshes(assembly, assembly->WorldMatrix);
            }
        }
        for (int32_t i = 0; i < GetCityBuildingCount(); i++) {
            QE_Assembly* assembly = GetCityBuildingAssembly(i);
            if (assembly) {
                RenderHitMeshes(assembly, assembly->WorldMatrix);
            }
        }
    }
    if (RenderWorldOverlay) {
        Trace("World overlay");
        RenderWorldOverlay();
    }
    StopProfileTimer(68);

    // Shock waves and debug lines over the scene, then the post chain.
    StartProfileTimer(69);
    context->OMSetRenderTargets(1, &sceneTargets[0], device->g_pDepthStencilView);
    ID3D11Buffer* noBuffers[4] = {};
    context->VSSetConstantBuffers(0, 1, noBuffers);
    context->VSSetConstantBuffers(3, 1, noBuffers);
    for (UINT slot : { 0u, 3u, 4u, 5u, 7u }) {
        context->PSSetConstantBuffers(slot, 1, noBuffers);
    }
    for (int32_t reg = 1; reg <= 10; reg++) {
        SetEnginePixelView(reg, nullptr);
    }
    SetEnginePixelView(15, nullptr);
    // Lit draws after the scene (model pictures for panels) are not occluded by its map.
    BindAmbientMapForReceivers(context, nullptr, 0.0f, 0.0f);
    ID3D11RenderTargetView* threeTargets[3];
    GetSceneTargets3(threeTargets);
    context->OMSetRenderTargets(3, threeTargets, device->g_pDepthStencilView);
    Trace("Shock waves");
    RenderShockWaves();
    Trace("Debug lines");
    SetCameraProjection(&camera, fieldOfView, aspect, 1.0f, 120000.0f);
    RenderDebugLines(camera.ShaderView, camera.Projection);
    SetCameraProjection(&camera, fieldOfView, aspect, nearPlane, farPlane);
    // Lens flares last, over everything the scene drew, into its colour alone: the hidden
    // spheres test against the scene's depth.
    Trace("Flares");
    context->OMSetRenderTargets(1, &threeTargets[0], device->g_pDepthStencilView);
    if (QEngine->DrawFlares) {
        RenderFlares();
    }
    context->OMSetRenderTargets(0, nullptr, device->g_pDepthStencilView);
    ResolvePostTarget(1, 16);
    Trace("Post effects");
    RenderPostEffects();
    StopProfileTimer(69);

    if (QEngine->ScreenshotRequest == 1) {
        Trace("Screenshots");
        TakeScreenShotPair(device, post);
    }
}

void RenderWorldPasses()
{
    RenderDevice* device = GetRenderDevice();
    CPostEffectSystem* post = GetPostEffectSystem();
    if (device && device->Context && post && post->Targets[0].RenderTargetView) {
        RenderWorld(device, post);
    }
}

/*
================
RenderTargetPanel

The one-shot request of a render-target panel: the screen copied into the requested
target's 436 x 246 corner.
================
*/
static void RenderTargetPanel()
{
    const int32_t request = QEngine->RenderTargetPanelRequest;
    if (!request) {
        return;
    }
    Trace("Render-target panel");
    QEngine->RenderTargetPanelRequest = 0;
    const int32_t index = request - TEXTURE_ID_RENDER_TARGET;
    CContainer<RenderTargetTexture>* targets = GetRenderTargetTextureList();
    RenderTargetTexture* target = index >= 0 && (uint32_t)index < targets->ElementNum() ? GetRenderTargetTextureSt(index)
                                                                                      : nullptr;
    if (!target || !target->RenderTargetView) {
        LogMessage(L"Error! Render: no render target %d for the render-target panel", index);
        return;
    }
    const TargetRect screen = { 0.0f, (float)QEngine->BackBufferWidth, 0.0f, (float)QEngine->BackBufferHeight };
    const TargetRect corner = { 0.0f, 436.0f, 0.0f, 246.0f };
    const float colour[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    DrawIntoRenderTargetTexture(target, 1, -1, -1, screen, corner, 0.0f, 0.0f, 0.0f, colour);
    if (!QEngine->RenderTargetPanelDrawn) {
        QEngine->RenderTargetPanelDrawn = 1;
    }
}

// The GUI over the finished image: the panels' batches are built, then drawn in panel
// draw order while the GUI is shown; the software cursor goes over everything. A frame
// without a world clears the target first (clear), unless the pass begins with the kept
// background's copy over all of it.
static void RenderGui(RenderDevice* device, ID3D11RenderTargetView* target, const float* clear)
{
    ID3D11DeviceContext* context = device->Context;
    Trace("GUI");
    SetMainViewport(context);
    StartProfileTimer(71);
    BuildGuiPanels();
    ID3D11ShaderResourceView* none[2] = { nullptr, nullptr };
    context->PSSetShaderResources(0, 2, none);
    context->OMSetRenderTargets(1, &target, nullptr);
    if (clear && target && !(QEngine->ShowGui && WillGuiPassCopyKeptBackground())) {
        context->ClearRenderTargetView(target, clear);
    }
    if (QEngine->ShowGui) {
        DrawGuiPanels();
    }
    TextOverlayCommand(4);
    context->PSSetShaderResources(1, 2, none);
    UpdateCursorVisibility(QEngine);
    // Under a screen fade past three quarters (night) the world shows its own lit cursor;
    // the console always has the arrow.
    const bool daylight = GameGlobal.ScreenView.GetScreenFadeColour()[3] <= 0.75f;
    if (!QEngine->HudHidden && !QEngine->IsometricCameraOn && QEngine->CursorShown &&
        (IsConsoleShown() || daylight)) {
        Trace("Cursor");
        CGuiPanel* cursor = GetCursorPanel();
        FillCursorVertexBuffer(&cursor->VertexBuffer);
        if (QEngine->ShowGui) {
            RenderGuiPanel(cursor);
        }
    }
}

// The copy into the back buffer changes nothing of a front-end frame when it is the plain
// copy (BackBufferCopyIsPlain) and the frame has one sample. The GUI is then drawn
// straight into the back buffer and the copy is left out, instead of shading every pixel
// twice.
static bool FrontEndCopyIsPlain(const RenderDevice* device)
{
    return BackBufferCopyIsPlain() && QEngine->MultisampleCount <= 1 && device->BackBufferView != nullptr;
}

/*
================
Render

One whole frame under the render lock: the world's passes and the post chain, the
screenshots, the save picture and the render-target panel while a game or the editor has
a world; then the GUI and the cursor into the frame target, and the copy into the back
buffer. A front-end frame goes from its clear straight to the GUI (the clear is left out
when the GUI pass begins with the kept background's copy over the whole target): a
render-target panel request waits for a frame with a world. When its copy would be the plain one, the
front end clears the back buffer and draws its GUI there (FrontEndCopyIsPlain).
================
*/
void Render()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !device->BackBufferView) {
        return;
    }
    CPostEffectSystem* post = GetPostEffectSystem();
    ID3D11DeviceContext* context = device->Context;
    StartProfileTimer(60);
    MarkMeshesForUpload(device);
    device->Lock.Lock("EngineLocal\\QE_Render", __LINE__);
    device->RenderStage = 1;
    Trace("Begin");

    CCamera& camera = QEngine->Camera;
    SetCameraProjection(&camera, camera.FieldOfView, camera.Aspect, camera.NearPlane, camera.FarPlane);
    UploadCameraPlanes(device, &camera);

    // The drawing statistics count this frame only.
    ResetMeshListCounters(device);
    memset(QEngine->RenderFrameStats, 0, sizeof(QEngine->RenderFrameStats));
    ClearParticleVertexCounter();
    QEngine->SpriteDrawCounter = 0;
    QEngine->DrawCallCounter = 0;
    QEngine->DrawDiffCounter = 0;
    QEngine->GuiDrawCounter = 0;
    QEngine->GuiTriangleCount = 0;
    post->GameFlowState = GameGlobal.GameFlowState;

    // Only a running game or the editor has a world; the front end draws its GUI alone.
    // A save asked for from the menu over a running town draws that town once more for its
    // picture; the menu's background covers it on screen.
    const bool savePicture = GameGlobal.SavePictureFlag && TownLoaded;
    const bool worldDrawn =
        QEngine->ApplicationKind == APPLICATION_EDITOR || GameGlobal.GameFlowState != EGPS_MAINMENU || savePicture;
    float background[4];
    GetBackgroundColour(background);
    const bool withWorld = worldDrawn && post->Targets[0].RenderTargetView;
    const bool straightToBackBuffer = !withWorld && FrontEndCopyIsPlain(device);
    ID3D11RenderTargetView* guiTarget =
        straightToBackBuffer ? device->BackBufferView : device->SceneColourTarget.RenderTargetView;
    if (withWorld) {
        RenderWorld(device, post);
        RenderSavePicture(background);         // a requested save's picture is this frame
        RenderTargetPanel();
    } else {
        StopProfileTimer(60);
        ClearRenderOrderLists();
    }
    // Without the world nothing else covers the frame target, and panels with
    // translucent parts would pile up over the last frames: it is cleared.
    RenderGui(device, guiTarget, withWorld ? nullptr : background);
    Trace("Final copy");
    if (!straightToBackBuffer) {
        DrawToBackBuffer(nullptr);
    }
    StopProfileTimer(71);
    device->Lock.Unlock();
    device->LogDrawCalls = 0;
}
