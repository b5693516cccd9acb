// Every draw path of the frame made from a copy of the data tree that lacks one shader
// file each, as a user who deleted them leaves it, and then drawn: nothing crashes, the
// path draws nothing (or, where the error shader lends its objects, draws with them), and
// each missing shader is told by one "Error!" line however many frames meet it.
#include "QE_Render.h"
#include "QDL2_DrawLoadingScreen.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_BeamSystem.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "QE_ForwardPlus.h"
#include "QE_Ids.h"
#include "QE_MaterialList.h"
#include "QE_MeshDraw.h"
#include "QE_ParticleEmiter.h"
#include "QE_ParticleRender.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectShaders.h"
#include "QE_PostEffectTable.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_RenderTargetDraw.h"
#include "QE_RenderTargetTexture.h"
#include "QE_ShaderList.h"
#include "QE_SSAO.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Missing shader test", true), 0);

const auto* const GuiRelease = AddGuiReleaseEnvironment();

const wchar_t* const TREE = L"TreeWithoutShaders";   // the copy of the data tree the paths are made from

const uint32_t BLACK = 0xff000000u;
const uint32_t YELLOW = 0xff00ffffu;
const uint32_t MARKER = 0xff406080u;               // a colour no path draws: the target as it was cleared
const float    MARKER_COLOUR[4] = { 0x80 / 255.0f, 0x60 / 255.0f, 0x40 / 255.0f, 1.0f };
const float    WHITE[4] = { 1, 1, 1, 1 };

// One draw path: the shader file its user deleted, and the line the first draw that
// meets the missing shader logs (its start, up to the shader number, and its end).
struct DrawPath {
    const char*           Name;
    const wchar_t*        Removed;          // null: the path's shaders are removed by other rows
    const char*           Line;
    const char*           Outcome;
    std::function<void()> Draw;             // draws one frame of the path and checks what shows
};

LogCapture* SuiteLog = nullptr;                    // the test's log from before the paths are made

// Log lines that start with the text and end with the outcome: in the test's log since the
// suite began, and in the log that the paths' making wrote inside the tree (a fresh copy).
int CountLines(const std::string& start, const std::string& outcome)
{
    std::vector<std::string> lines = ReadLogLines(std::wstring(TREE) + L"\\TessaryLog.txt");
    const std::string text = SuiteLog ? SuiteLog->Text() : std::string();
    for (size_t begin = 0; begin < text.size();) {
        size_t end = text.find('\n', begin);
        end = end == std::string::npos ? text.size() : end;
        std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        begin = end + 1;
    }
    int count = 0;
    for (const std::string& line : lines) {
        const bool ends = line.size() >= outcome.size() &&
                          line.compare(line.size() - outcome.size(), outcome.size(), outcome) == 0;
        count += line.rfind(start, 0) == 0 && ends;
    }
    return count;
}

uint32_t Texel(const std::vector<uint32_t>& texels, uint32_t width, uint32_t x, uint32_t y)
{
    return texels[(size_t)y * width + x];
}

std::vector<uint32_t> ReadView(ID3D11View* view, uint32_t* width, uint32_t* height)
{
    ID3D11Resource* resource = nullptr;
    view->GetResource(&resource);
    std::vector<uint32_t> texels = ReadTexels((ID3D11Texture2D*)resource, width, height);
    resource->Release();
    return texels;
}

void ClearView(ID3D11RenderTargetView* view, const float colour[4])
{
    RENDER_LOCK();
    GetRenderDevice()->Context->ClearRenderTargetView(view, colour);
    RENDER_UNLOCK();
}

// The model the mesh rows draw, loaded from the intact data tree, and the camera before it.
struct MeshScene {
    uint32_t Id = 0;
    QE_Mesh* Mesh = nullptr;
    CCamera* Camera = nullptr;
    int32_t  MissingMaterialShader = -1;    // made from the tree, for the model's materials
};
MeshScene Scene;

bool PumpMeshes()
{
    for (int i = 0; i < 10000; i++) {
        if (IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded()) {
            return true;
        }
        UpdateMeshManager();
        UpdateTextureManager();
        Sleep(1);
    }
    return false;
}

// A 256-pixel colour target with a depth buffer, the camera 3 units before the model.
class MeshTarget {
public:
    MeshTarget() : Colour(256)
    {
        RenderDevice* d = GetRenderDevice();
        D3D11_TEXTURE2D_DESC desc = {};
        desc.Width = desc.Height = 256;
        desc.MipLevels = desc.ArraySize = 1;
        desc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
        desc.SampleDesc.Count = 1;
        desc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
        d->Device->CreateTexture2D(&desc, nullptr, &Depth);
        d->Device->CreateDepthStencilView(Depth, nullptr, &DepthView);
        RENDER_LOCK();
        d->Context->ClearRenderTargetView(Colour.View, MARKER_COLOUR);
        d->Context->ClearDepthStencilView(DepthView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
        d->Context->OMSetRenderTargets(1, &Colour.View, DepthView);
        RENDER_UNLOCK();
        WriteCameraToRecord(GetStaticMeshList()->FrameConstants, Scene.Camera);
    }
    ~MeshTarget()
    {
        if (DepthView) DepthView->Release();
        if (Depth) Depth->Release();
    }
    // The board of the sign, where the model shows when it is drawn.
    uint32_t Board() { return Colour.Read()[82 * 256 + 128]; }

    TestRenderTarget        Colour;
    ID3D11Texture2D*        Depth = nullptr;
    ID3D11DepthStencilView* DepthView = nullptr;
};

// The game's engine root as the frame needs it, and the paths' users.
void DrawBackBufferCopy()
{
    RenderDevice* d = GetRenderDevice();
    ClearView(d->BackBufferView, MARKER_COLOUR);
    ClearView(d->SceneColourTarget.RenderTargetView, WHITE);
    DrawToBackBuffer(nullptr);
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> shown = ReadView(d->BackBufferView, &width, &height);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(MARKER, Texel(shown, width, width / 2, height / 2)) << "the final image is not copied";
}

void DrawPostChain()
{
    RenderDevice* d = GetRenderDevice();
    ClearView(d->SceneColourTarget.RenderTargetView, MARKER_COLOUR);
    RENDER_LOCK();
    ResolvePostTarget(1, 16);
    RenderPostEffects();
    RENDER_UNLOCK();
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> image = ReadTexels(d->SceneColourTarget.Texture, &width, &height);
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(MARKER, Texel(image, width, width / 2, height / 2)) << "the anti-aliasing pass does not write the final image";
}

void DrawTimedEffects()
{
    CPostEffectSystem* post = GetPostEffectSystem();
    post->GameFlowState = 1;
    ASSERT_NE(StartPostProcessingEffect(L"Vignette"), nullptr);
    ASSERT_NE(StartPostProcessingEffect(L"Flash"), nullptr);
    UpdatePostProcessingEffects(0.1f);
    RENDER_LOCK();
    const int32_t drawn = RenderPostProcessingEffects();
    RENDER_UNLOCK();
    EXPECT_EQ(1, drawn) << "the flash is drawn, the vignette passed over";
    for (uint32_t i = 0; i < post->Running.ElementNum(); i++) {
        post->Running[i]->Active = 0;
    }
    UpdatePostProcessingEffects(0.0f);
    post->GameFlowState = 0;
}

void DrawGuiPanel()
{
    const int32_t width = QEngine->BackBufferWidth;
    const int32_t height = QEngine->BackBufferHeight;
    PrepareGuiDraw(256);
    CreateDirectoryW(L"MissingFixtures", nullptr);
    WriteFileBytes(L"MissingFixtures\\Yellow.dds", SolidDds(8, YELLOW));
    CGuiPanel panel;
    panel.Load(WriteFixture(L"MissingFixtures", L"panel.pan",
                            "Size: 256 256\n"
                            "SpriteHolder: { Position: 0 0 Sprite: { Texture: MissingFixtures\\Yellow.dds "
                            "SourceRect: 0 8 0 8 Scale: 32 32 } }\n")
                   .c_str());
    TestRenderTarget target(256);
    const int32_t draws = QEngine->GuiDrawCounter;
    const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
    EXPECT_EQ(draws, QEngine->GuiDrawCounter);
    ASSERT_EQ(pixels.size(), 256u * 256u);
    EXPECT_EQ(BLACK, pixels[128 * 256 + 128]) << "the yellow panel is not drawn";
    panel.ReleaseControls();
    QEngine->BackBufferWidth = width;
    QEngine->BackBufferHeight = height;
}

// The occlusion pass keeps the error shader, which lends its objects to the pass's vertex
// type, and runs: it starts the map black over the grey it was cleared to. (The error
// shader's quad shows nowhere: it reads the occlusion constants as its matrix.)
void DrawAmbientOcclusion()
{
    RenderDevice* d = GetRenderDevice();
    const float grey[4] = { 0.3f, 0.3f, 0.3f, 0.3f };
    ClearView(d->AOTargetA.RenderTargetView, grey);
    BuildSSAOFrustumCorners(GetSSAORecord(), 16.0f / 9.0f);
    BuildSSAOOffsets(GetSSAORecord());
    const uint8_t wasOn = QEngine->AmbientOcclusionOn;
    QEngine->AmbientOcclusionOn = 1;
    SSAOFrame frame;
    frame.ZoomFactor = 0.0f;
    MakeIdentityMatrix(frame.Projection);
    RENDER_LOCK();
    RenderAmbientOcclusion(frame);
    d->Context->OMSetRenderTargets(0, nullptr, nullptr);
    RENDER_UNLOCK();
    QEngine->AmbientOcclusionOn = wasOn;
    ID3D11Resource* resource = nullptr;
    d->AOTargetA.ShaderResourceView->GetResource(&resource);
    uint32_t width = 0, height = 0;
    const std::vector<float> map = ReadTexelsAs<float>((ID3D11Texture2D*)resource, &width, &height);
    resource->Release();
    ASSERT_FALSE(map.empty());
    for (size_t i : { (size_t)0, map.size() / 2 + 17, map.size() - 1 }) {
        EXPECT_EQ(0.0f, map[i]) << "the pass ran: its black start replaced the grey, texel " << i;
    }
}

void DrawParticleQuad()
{
    TestRenderTarget target(128);
    CCamera camera;
    SetCameraLookAt(&camera, qeFloat3(0, 0, -10), qeFloat3(0, 0, 0), qeFloat3(0, 1, 0));
    SetCameraProjection(&camera, 1.5707964f, 1.0f, 1.0f, 100.0f);
    SetEffectsCamera(&camera);
    CParticleEmiter emitter;
    emitter.Patches.AddValue(4);
    emitter.ColorMode = 3;
    emitter.SizeCurve.AddPoint(0.0f, qeFloat2(4, 4));
    Particle p = {};
    p.Life = 5.0f;
    p.PatchIndex = 4;                          // the white square
    p.Color = qeFloat4(1, 0, 0, 1);
    emitter.SpawnParticle(p);
    ResetParticleBuffers();
    emitter.UpdateParticles(0.1f);
    target.Clear();
    RENDER_LOCK();
    DrawParticles();
    RENDER_UNLOCK();
    EXPECT_EQ(BLACK, target.Read()[64 * 128 + 64]) << "the red particle is not drawn";
    ResetParticleBuffers();
    SetEffectsCamera(nullptr);
}

void DrawBeamStrip()
{
    TestRenderTarget target(64);
    SetEffectsCamera(nullptr);
    CVertexBuffer* beams = GetBeamVertexBuffer(BEAM_GROUP_ADDITIVE, 0);
    ResetBeamVertexBuffers();
    const BeamType* white = GetBeamType(2);
    ASSERT_NE(white, nullptr);
    const VertexXYZRGBAUVSG strip[4] = {
        { { -0.5f, 0.25f, 0.5f }, { 0, 0, 1, 1 }, { white->Left, white->Top }, { 0, 0 } },
        { { 0.5f, 0.25f, 0.5f }, { 0, 0, 1, 1 }, { white->Right, white->Top }, { 0, 0 } },
        { { -0.5f, -0.25f, 0.5f }, { 0, 0, 1, 1 }, { white->Left, white->Bottom }, { 0, 0 } },
        { { 0.5f, -0.25f, 0.5f }, { 0, 0, 1, 1 }, { white->Right, white->Bottom }, { 0, 0 } },
    };
    beams->AddQuadLocked(strip);
    target.Clear();
    const int32_t draws = QEngine->DrawCallCounter;
    RENDER_LOCK();
    DrawBeamVertexBuffer();
    RENDER_UNLOCK();
    EXPECT_EQ(draws, QEngine->DrawCallCounter);
    EXPECT_EQ(BLACK, target.Read()[32 * 64 + 32]) << "the blue strip is not drawn";
    ResetBeamVertexBuffers();
}

void DrawDebugLine()
{
    TestRenderTarget target(128);
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    AddDebugLine(qeFloat3(-1, 0, 0.5f), qeFloat3(1, 0, 0.5f), qeFloat4(0, 1, 0, 1), 1.0f, false);
    target.Clear();
    RENDER_LOCK();
    EXPECT_EQ(0, RenderDebugLines(identity, identity));
    RENDER_UNLOCK();
    const std::vector<uint32_t> texels = target.Read();
    for (uint32_t y = 62; y <= 66; y++) {
        EXPECT_EQ(BLACK, texels[y * 128 + 64]) << "the green line is not drawn, row " << y;
    }
    ClearDebugLines();
}

void DrawIntoTarget()
{
    WriteFileBytes(L"MissingFixtures\\Source.dds", SolidDds(8, YELLOW));
    const int32_t texture = LoadTexture(L"MissingFixtures\\Source.dds", TS_TEXTURE2D, 0);
    const int32_t id = GetOrCreateRenderTargetTexture(64, 32, L"MissingCopyTarget", RENDER_TARGET_DEFAULT_FORMAT);
    RenderTargetTexture* target = GetRenderTargetTextureSt(id - TEXTURE_ID_RENDER_TARGET);
    ASSERT_NE(target, nullptr);
    ClearView(target->RenderTargetView, MARKER_COLOUR);
    const TargetRect whole = { 0, 64, 0, 32 };
    DrawIntoRenderTargetTexture(target, 0, -1, texture, whole, whole, 0, 0, 0, WHITE);
    uint32_t width = 0, height = 0;
    EXPECT_EQ(MARKER, Texel(ReadTexels(target->Texture, &width, &height), 64, 32, 16)) << "the copy is not drawn";
    ReleaseTexture(texture);
}

// Panels and the back-buffer copy are both without their shaders: the loading panel does
// not reach the frame target, and the screen is presented all the same.
void DrawLoadingPanel()
{
    LogCapture log;
    ClearView(GetRenderDevice()->SceneColourTarget.RenderTargetView, MARKER_COLOUR);
    DrawPreLoadScreen();
    EXPECT_TRUE(log.Contains("InGameDebug! DrawPreLoadScreen-4!"));
    EXPECT_TRUE(log.Contains("getSwapChain()->Present ok!"));
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> frame = ReadView(GetRenderDevice()->SceneColourTarget.RenderTargetView, &width, &height);
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(0u, Texel(frame, width, width / 2, height / 2)) << "cleared, and no panel drawn into it";
}

void CullLightsIntoTiles()
{
    ForwardPlusManager* m = GetForwardPlusManager();
    EXPECT_TRUE(m->Inert) << "light culling without its culling shader stays off";
    RENDER_LOCK();
    GenerateTileFrustums(m);
    CullLights(m);
    RENDER_UNLOCK();
}

void DrawPassChain()
{
    RenderTargetChain chain = {};
    GpuResourceRecord* level = new GpuResourceRecord();
    CreateGpuResourceTarget(level, 32, 32, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
    chain.Levels.Add(level);
    ClearView(level->RenderTargetView, MARKER_COLOUR);
    const int32_t draws = QEngine->DrawCallCounter;
    RENDER_LOCK();
    RenderFullScreenPasses(&chain, 0, FindShaderByPath(L"data\\shaders\\generatemipmaps.fx"), nullptr, nullptr, nullptr);
    RENDER_UNLOCK();
    EXPECT_EQ(draws, QEngine->DrawCallCounter);
    uint32_t width = 0, height = 0;
    EXPECT_EQ(MARKER, Texel(ReadTexels(level->Texture, &width, &height), 32, 16, 16)) << "the level keeps its colour";
    ReleaseGpuObjects(level);
}

// The model's materials all on a shader whose file is gone: the mesh draw passes over
// its subsets, as it always has, and says so once.
void DrawModel()
{
    ASSERT_NE(Scene.Mesh, nullptr);
    std::vector<int32_t> kept;
    for (uint32_t i = 0; i < Scene.Mesh->MeshMaterials.ElementNum(); i++) {
        CMaterial* m = GetMaterial(*Scene.Mesh->MeshMaterials[i]);
        kept.push_back(m->Shader);
        m->Shader = Scene.MissingMaterialShader;
    }
    MeshTarget target;
    DrawMesh(Scene.Mesh, GetStaticMeshList()->FrameConstants, 0);
    EXPECT_EQ(MARKER, target.Board()) << "the sign is not drawn";
    for (uint32_t i = 0; i < Scene.Mesh->MeshMaterials.ElementNum(); i++) {
        GetMaterial(*Scene.Mesh->MeshMaterials[i])->Shader = kept[i];
    }
}

void DrawCollisionModel()
{
    ASSERT_NE(Scene.Mesh, nullptr);
    MeshTarget target;
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    const float red[4] = { 1, 0, 0, 1 };
    const int32_t draws = GetMeshDrawSettings()->DrawCalls;
    DrawCollisionMesh(Scene.Mesh, identity, red);
    EXPECT_EQ(draws, GetMeshDrawSettings()->DrawCalls);
    EXPECT_EQ(MARKER, target.Board()) << "the red collision mesh is not drawn";
}

void DrawSkinnedShadow()
{
    ASSERT_NE(Scene.Mesh, nullptr);
    const int32_t draws = GetMeshDrawSettings()->DrawCalls;
    DrawMeshShadowSkinned(Scene.Mesh, GetMeshInstance(Scene.Id));
    EXPECT_EQ(draws, GetMeshDrawSettings()->DrawCalls);
}

// A whole game frame over all of them: the copy to the back buffer and every panel are
// without their shaders, so the back buffer keeps the colour it was cleared to.
void DrawGameFrame()
{
    RenderDevice* d = GetRenderDevice();
    GameGlobal.GameFlowState = EGPS_INGAME;
    QEngine->ApplicationKind = APPLICATION_GAME;
    QEngine->AwaitingFirstGame = 0;
    ClearView(d->BackBufferView, MARKER_COLOUR);
    Render();
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    QEngine->AwaitingFirstGame = 1;
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> shown = ReadView(d->BackBufferView, &width, &height);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(MARKER, Texel(shown, width, width / 2, height / 2));
    EXPECT_EQ(MARKER, Texel(shown, width, 10, 10));
}

const char* const NOT_DRAWN = "is not ready, not drawn";
const char* const ERROR_SHADER = "is not ready, drawn with the error shader";

const DrawPath Paths[] = {
    { "back-buffer copy", L"Data\\Shaders\\DrawToBackBuffer.fx",
      "Error! DrawFullScreen: shader <data\\shaders\\drawtobackbuffer.fx>", NOT_DRAWN, DrawBackBufferCopy },
    { "post chain", L"Data\\Shaders\\AntiAliasing\\fxaa.fx",
      "Error! DrawFullScreen: shader <data\\shaders\\antialiasing\\fxaa.fx>", NOT_DRAWN, DrawPostChain },
    { "timed post effects", L"Data\\Shaders\\PostEffects\\Vignette.fx",
      "Error! RenderPostProcessingEffects: shader <data\\shaders\\posteffects\\vignette.fx>", NOT_DRAWN,
      DrawTimedEffects },
    { "GUI", L"MorvaData\\Shaders\\GUI_effects.fx", "Error! RenderGuiPanel: shader <morvadata\\shaders\\gui_effects.fx>",
      NOT_DRAWN, DrawGuiPanel },
    { "ambient occlusion", L"Data\\Shaders\\SSAO.fx", "Error! DrawSSAOQuad: shader <data\\shaders\\ssao.fx>",
      ERROR_SHADER, DrawAmbientOcclusion },
    { "particles", L"Data\\Shaders\\qdl_particles.fx",
      "Error! DrawParticleBuffer: shader <data\\shaders\\qdl_particles.fx>", NOT_DRAWN, DrawParticleQuad },
    { "beams", L"Data\\Shaders\\qdl_beamAditiv.fx",
      "Error! DrawBeamVertexBuffer: shader <data\\shaders\\qdl_beamaditiv.fx>", NOT_DRAWN, DrawBeamStrip },
    { "debug lines", L"Data\\Shaders\\morvane_line.fx", "Error! RenderDebugLines: shader <data\\shaders\\morvane_line.fx>",
      NOT_DRAWN, DrawDebugLine },
    { "render-target draw", L"Data\\Shaders\\LookupCopy.fx",
      "Error! DrawIntoRenderTargetTexture: shader <data\\shaders\\lookupcopy.fx>", NOT_DRAWN, DrawIntoTarget },
    { "loading screen", nullptr, "Error! RenderGuiPanel: shader <morvadata\\shaders\\gui_effects.fx>", NOT_DRAWN,
      DrawLoadingPanel },
    { "Forward+ culling", L"Data\\Shaders\\ComputeShaders\\ForwardPlus_LightCulling.fx",
      "Error! InitForwardPlus: shader <data\\shaders\\computeshaders\\forwardplus_lightculling.fx>", NOT_DRAWN,
      CullLightsIntoTiles },
    { "full-screen pass chain", L"Data\\Shaders\\GenerateMipMaps.fx",
      "Error! RenderFullScreenPasses: shader <data\\shaders\\generatemipmaps.fx>", NOT_DRAWN, DrawPassChain },
    { "mesh draw", L"Data\\Shaders\\qdl_pbr_shader.fx",
      "Error! DrawMesh<Data\\Models\\Signpost\\Signpost.mdl> Shader.ShaderCreatedAndReadyForUse = false "
      "Shader<data\\shaders\\qdl_pbr_shader.fx>",
      "", DrawModel },
    { "collision mesh", L"Data\\Shaders\\qdl_collision_shader.fx",
      "Error! DrawCollisionMesh: shader <data\\shaders\\qdl_collision_shader.fx>", NOT_DRAWN, DrawCollisionModel },
    { "skinned shadow", L"Data\\Shaders\\qdl_shadow_skinn.fx",
      "Error! DrawMeshShadowSkinned: shader <data\\shaders\\qdl_shadow_skinn.fx>", NOT_DRAWN, DrawSkinnedShadow },
    { "game frame", nullptr, "Error! DrawFullScreen: shader <data\\shaders\\drawtobackbuffer.fx>", NOT_DRAWN,
      DrawGameFrame },
};

// Each path made by its own start-up step, inside the copy of the tree, as the game makes them.
void MakeEveryPath()
{
    InitPostEffects();
    InitGui();
    InitSSAOShaders();
    InitParticleSystem();
    InitBeamSystem();
    InitDebugLineSystem();
    InitRenderTargetTextures();
    InitForwardPlus(GetForwardPlusManager(), 64, 32);
    LoadMeshDrawShaders();
    LoadSimpleDepthShader();
    CreateShaderFromFile(L"Data\\Shaders\\GenerateMipMaps.fx", VD_XYZUV, 0, GetGlobalShaderMacros());
    Scene.MissingMaterialShader =
        CreateShaderFromFile(L"Data\\Shaders\\qdl_pbr_shader.fx", VD_XYZNTUV, 0, GetGlobalShaderMacros());
}

class MissingShaders : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!HasTestDevice()) {
            return;
        }
        SuiteLog = new LogCapture;
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->GuiScaling = 0;
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        std::vector<std::wstring> removed;
        for (const DrawPath& path : Paths) {
            if (path.Removed) {
                removed.push_back(path.Removed);
            }
        }
        DeleteTree(TREE);
        TreeMade = CopyDataTreeWithout(TREE, removed);
        if (!TreeMade) {
            return;
        }
        wchar_t previous[MAX_PATH];
        GetCurrentDirectoryW(MAX_PATH, previous);
        SetCurrentDirectoryW(TREE);
        MakeEveryPath();
        SetCurrentDirectoryW(previous);

        Scene.Id = CreateMesh(L"Data\\Models\\Signpost\\Signpost.mdl", false, true, 0,
                              L"Data\\Models\\Signpost\\Signpost.mtr", nullptr, nullptr);
        if (PumpMeshes() && IsMeshReady(Scene.Id)) {
            Scene.Mesh = GetMesh(Scene.Id);
            GetMeshInstance(Scene.Id)->State.InView = 1;
        }
        Scene.Camera = GetMainCamera();
        Scene.Camera->Position = qeFloat3(0, 1, -3);
        MatrixLookAtLH(Scene.Camera->ShaderView, qeFloat3(0, 1, -3), qeFloat3(0, 1, 0), qeFloat3(0, 1, 0));
        SetCameraProjection(Scene.Camera, 3.14159265f / 3.0f, 1.0f, 0.1f, 100.0f);
    }
    static void TearDownTestSuite()
    {
        if (Scene.Mesh) {
            ReleaseMesh(Scene.Id);
            PumpMeshes();
        }
        delete SuiteLog;
        SuiteLog = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        ASSERT_TRUE(TreeMade) << "the copy of the data tree could not be made";
    }
    static bool TreeMade;
};
bool MissingShaders::TreeMade = false;

} // namespace

// Each path draws two frames; its missing shader is told once, and stays told once while
// the later paths (the loading screen and a whole game frame among them) meet it again.
TEST_F(MissingShaders, EveryDrawPathGoesOnAndTellsItsMissingShaderOnce)
{
    for (const DrawPath& path : Paths) {
        SCOPED_TRACE(path.Name);
        for (int frame = 0; frame < 2; frame++) {
            SCOPED_TRACE(frame);
            path.Draw();
        }
        EXPECT_EQ(1, CountLines(path.Line, path.Outcome)) << path.Line << " ... " << path.Outcome;
    }
    for (const DrawPath& path : Paths) {
        EXPECT_EQ(1, CountLines(path.Line, path.Outcome)) << path.Name << ": " << path.Line;
    }
}
