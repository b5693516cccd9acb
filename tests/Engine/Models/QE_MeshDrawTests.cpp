#include "QE_AnimationSystem.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_MaterialList.h"
#include "QE_MeshDraw.h"
#include "QE_PostEffect.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "TileLightFixture.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Mesh draw test", true), 0);

const int SIDE = 256;
const float CLEAR[4] = { 0.0f, 0.0f, 1.0f, 1.0f };   // blue: no model is blue

struct Rgb {
    int R, G, B;
};

Rgb Texel(const std::vector<uint32_t>& texels, int x, int y)
{
    const uint32_t t = texels[(size_t)y * SIDE + (size_t)x];
    return { (int)(t & 0xFF), (int)((t >> 8) & 0xFF), (int)((t >> 16) & 0xFF) };
}

// The texel lies between two expected colours (a lit surface between the texture's two
// texel colours times the material colour), with a margin for shading and filtering.
bool Between(const Rgb& p, const Rgb& a, const Rgb& b)
{
    auto inside = [](int v, int x, int y) {
        const int low = (int)(std::min(x, y) * 0.9f) - 4;
        const int high = std::max(x, y) + 4;
        return v >= low && v <= high;
    };
    return inside(p.R, a.R, b.R) && inside(p.G, a.G, b.G) && inside(p.B, a.B, b.B);
}

std::string Show(const Rgb& p)
{
    return "(" + std::to_string(p.R) + ", " + std::to_string(p.G) + ", " + std::to_string(p.B) + ")";
}

class MeshDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
        LoadMeshDrawShaders();
        // The camera: 3 units in front of the models, looking at their middle height.
        Camera = AimMainCamera(qeFloat3(0, 1, -3), qeFloat3(0, 1, 0), 3.14159265f / 3.0f, 0.1f, 100.0f);
    }

    void Begin()
    {
        Scene.Begin(CLEAR);
        WriteCameraToRecord(GetStaticMeshList()->FrameConstants, Camera);
    }

    std::vector<uint32_t> ReadBack()
    {
        uint32_t w = 0;
        uint32_t h = 0;
        std::vector<uint32_t> texels = Scene.Read(&w, &h);
        EXPECT_EQ((uint32_t)SIDE, w);
        return texels;
    }

    uint32_t LoadQueued(const wchar_t* file, const wchar_t* material, CGrowableArray<AnimationFileName>* clips,
                        const wchar_t* system)
    {
        const uint32_t id = CreateMesh(file, false, true, 0, material, clips, system);
        EXPECT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
        EXPECT_TRUE(IsMeshReady(id));
        MeshInstance* instance = GetMeshInstance(id);
        instance->State.InView = 1;
        return id;
    }

    CCamera*                Camera = nullptr;
    SceneDrawTarget         Scene;
};

TEST_F(MeshDraw, StaticSignpostShowsItsMaterialColoursOverTheClearColour)
{
    LogCapture log;
    const uint32_t id = LoadQueued(L"Data\\Models\\Signpost\\Signpost.mdl", L"Data\\Models\\Signpost\\Signpost.mtr",
                                   nullptr, nullptr);
    Begin();
    DrawMesh(GetMesh(id), GetStaticMeshList()->FrameConstants, 0);
    const std::vector<uint32_t> texels = ReadBack();
    ASSERT_EQ((size_t)SIDE * SIDE, texels.size());
    // Board: (1, 0.95, 0.85) x its planks (176, 136, 88) or plank lines (120, 90, 56).
    const Rgb plank = { 176, 129, 75 };
    const Rgb line = { 120, 86, 48 };
    // Post: (0.8, 0.7, 0.6) x the wood (128, 86, 48) or its grain (92, 60, 32).
    const Rgb wood = { 102, 60, 29 };
    const Rgb grain = { 74, 42, 19 };
    struct Probe {
        int X, Y;
        Rgb A, B;
        const char* What;
    } probes[] = {
        { 128, 79, plank, line, "board middle" },
        { 172, 79, plank, line, "board right part" },
        { 128, 165, wood, grain, "post below the board" },
        { 10, 10, { 0, 0, 255 }, { 0, 0, 255 }, "sky corner" },
        { 128, 250, { 0, 0, 255 }, { 0, 0, 255 }, "below the post's foot" },
        { 150, 165, { 0, 0, 255 }, { 0, 0, 255 }, "beside the post" },
    };
    for (const Probe& p : probes) {
        const Rgb got = Texel(texels, p.X, p.Y);
        EXPECT_TRUE(Between(got, p.A, p.B)) << p.What << " at " << p.X << ", " << p.Y << ": " << Show(got);
    }
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

// The render core's one view-mode switch drives the mesh draw: at overdraw (3) every
// model is added onto what lies behind it, so the board keeps the clear colour's blue
// under its own colour; back at the final image (0) the board covers the clear colour.
TEST_F(MeshDraw, TheOverdrawViewModeAddsModelsOntoTheSceneBehind)
{
    const uint32_t id = LoadQueued(L"Data\\Models\\Signpost\\Signpost.mdl", L"Data\\Models\\Signpost\\Signpost.mtr",
                                   nullptr, nullptr);
    CPostEffectSystem* post = GetPostEffectSystem();
    const int32_t kept = post->DebugViewMode;
    const MeshDrawServices keptServices = MeshDrawServicesTable;
    InstallMeshDrawViewMode();                 // the post chain's switch, as the game fills it
    struct Case {
        int32_t Mode;
        bool    Added;
    };
    const Case cases[] = { { 3, true }, { 0, false }, { 4, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        post->DebugViewMode = c.Mode;
        Begin();
        DrawMesh(GetMesh(id), GetStaticMeshList()->FrameConstants, 0);
        const std::vector<uint32_t> texels = ReadBack();
        ASSERT_EQ((size_t)SIDE * SIDE, texels.size());
        const Rgb board = Texel(texels, 128, 79);
        const Rgb beside = Texel(texels, 10, 10);
        EXPECT_EQ(beside.B, 255) << Show(beside);
        EXPECT_GT(board.R, 100) << Show(board);          // the board's own colour either way
        if (c.Added) {
            EXPECT_GE(board.B, 250) << Show(board);
        } else {
            EXPECT_LT(board.B, 120) << Show(board);
        }
    }
    post->DebugViewMode = kept;

    // Without the post chain's switch the mesh draw sees the final image (view mode 0):
    // overdraw set on the post chain adds nothing.
    MeshDrawServicesTable.ViewMode = nullptr;
    post->DebugViewMode = 3;
    Begin();
    DrawMesh(GetMesh(id), GetStaticMeshList()->FrameConstants, 0);
    {
        const std::vector<uint32_t> texels = ReadBack();
        ASSERT_EQ((size_t)SIDE * SIDE, texels.size());
        const Rgb board = Texel(texels, 128, 79);
        EXPECT_GT(board.R, 100) << Show(board);
        EXPECT_LT(board.B, 120) << Show(board);
    }
    post->DebugViewMode = kept;
    MeshDrawServicesTable = keptServices;
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

// A red point light just in front of the signpost's board brightens the board near it,
// only in the tiles the light culling listed it for, and adds no green.
TEST_F(MeshDraw, APointLightBrightensOnlyItsTiles)
{
    const uint32_t id = LoadQueued(L"Data\\Models\\Signpost\\Signpost.mdl", L"Data\\Models\\Signpost\\Signpost.mtr",
                                   nullptr, nullptr);
    auto draw = [&] {
        Begin();
        DrawMesh(GetMesh(id), GetStaticMeshList()->FrameConstants, 0);
        return ReadBack();
    };
    const std::vector<uint32_t> unlit = draw();
    struct Case {
        qeFloat3 OnBoard;                      // the board point nearest the light
        float    Distance, Radius;
    };
    // The board's face looks at the camera at z = 0, its middle about 1.66 high.
    const Case cases[] = { { qeFloat3(-0.3f, 1.66f, 0.0f), 0.2f, 0.5f }, { qeFloat3(0.25f, 1.6f, 0.0f), 0.1f, 0.35f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.OnBoard.x);
        const qeFloat3 light(c.OnBoard.x, c.OnBoard.y, c.OnBoard.z - c.Distance);
        const TileLightGrid grid = CullOnePointLight(Camera, SIDE, light, c.Radius, qeFloat3(4.0f, 0.0f, 0.0f));
        ASSERT_TRUE(grid.Culled) << "the light culling did not run on the test device";
        const std::vector<uint32_t> lit = draw();
        int x = 0, y = 0;
        ProjectToPixel(Camera, SIDE, c.OnBoard, &x, &y);
        ASSERT_TRUE(x >= 0 && x < SIDE && y >= 0 && y < SIDE) << x << ", " << y;
        const Rgb before = Texel(unlit, x, y), after = Texel(lit, x, y);
        EXPECT_NE(255, before.B) << "the probe lies on the board " << Show(before);
        EXPECT_GT(after.R, before.R + 20) << Show(before) << " -> " << Show(after);
        EXPECT_NEAR(before.G, after.G, 2) << "a red light adds no green";
        const PictureChange change = CompareByTiles(unlit, lit, grid, SIDE);
        EXPECT_GT(change.Changed, 0);
        EXPECT_EQ(0, change.ChangedInUnlitTiles) << "pixels changed outside the light's tiles";
        ReleaseTileLights();
        EXPECT_EQ(unlit, draw()) << "the light is gone";
    }
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

TEST_F(MeshDraw, SkinnedBannerIsDrawnPosedByItsBones)
{
    CGrowableArray<AnimationFileName> clips;
    clips.GrowTo(1);
    clips.Size = 1;
    wcscpy(clips.Data[0].Path, L"Data\\Models\\Banner\\Banner.ani");
    LogCapture log;
    const uint32_t id = LoadQueued(L"Data\\Models\\Banner\\Banner.mdl", nullptr, &clips,
                                   L"Data\\Models\\Banner\\Banner.anisys");
    MeshInstance* instance = GetMeshInstance(id);
    ASSERT_NE(nullptr, instance->Animation);
    // The banner (0..0.6 wide, 0..1 high) centred on the camera's line of sight.
    MatrixTranslationFromVector(instance->World, qeFloat3(-0.3f, 0.5f, 0.0f));
    // The "Still" node at its key: the bind pose.
    UpdateAnimationSystem(&instance->Animation->Runtime, 0.0f);
    Begin();
    DrawMesh(GetMesh(id), GetStaticMeshList()->FrameConstants, 0);
    std::vector<uint32_t> texels = ReadBack();
    // Cloth: (0.7, 0.1, 0.1) x the weave (180, 36, 36) or (150, 24, 24).
    const Rgb light = { 126, 4, 4 };
    const Rgb dark = { 105, 2, 2 };
    const Rgb blue = { 0, 0, 255 };
    EXPECT_TRUE(Between(Texel(texels, 128, 128), light, dark)) << Show(Texel(texels, 128, 128));
    EXPECT_TRUE(Between(Texel(texels, 113, 100), light, dark)) << "upper cloth " << Show(Texel(texels, 113, 100));
    EXPECT_TRUE(Between(Texel(texels, 170, 100), blue, blue)) << "right of the cloth " << Show(Texel(texels, 170, 100));
    EXPECT_TRUE(Between(Texel(texels, 128, 80), blue, blue)) << "above the cloth " << Show(Texel(texels, 128, 80));

    // Moving the middle and top bones half a unit to the right moves the upper cloth with
    // them: the skin matrices reach the vertex shader.
    AnimationOutput* output = instance->Animation->Output;
    ASSERT_EQ(3u, output->SkinMatrices.size());
    for (int b = 1; b < 3; b++) {
        MatrixTranslationFromVector(output->SkinMatrices[(size_t)b], qeFloat3(0.5f, 0, 0));
    }
    Begin();
    DrawMesh(GetMesh(id), GetStaticMeshList()->FrameConstants, 0);
    texels = ReadBack();
    EXPECT_TRUE(Between(Texel(texels, 170, 100), light, dark)) << "moved cloth " << Show(Texel(texels, 170, 100));
    EXPECT_TRUE(Between(Texel(texels, 113, 100), blue, blue)) << "where the cloth was " << Show(Texel(texels, 113, 100));
    EXPECT_TRUE(Between(Texel(texels, 115, 160), light, dark)) << "the foot stays " << Show(Texel(texels, 115, 160));
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

TEST_F(MeshDraw, AllThirtyTwoBonesAreCopiedWhenAnOutputHasMore)
{
    QE_Mesh mesh;
    wcscpy(mesh.FileName, L"Many.mdl");
    mesh.AnimationLoadState = ANIMATION_LOADED;
    MeshInstance instance;
    InitMeshInstance(&instance);
    AnimationSystem system(&mesh);
    MakeAnimationSystemInstance(&system.Master, &mesh.Animations, &system);
    system.Output = new AnimationOutput();
    strcpy(system.Output->Name, "Wave");
    instance.Animation = &system;
    struct Case {
        int Matrices;
        int Copied;
        bool Logged;
    } cases[] = { { 3, 3, false }, { 32, 32, false }, { 40, 32, true } };
    for (const Case& c : cases) {
        system.Output->SkinMatrices.assign((size_t)c.Matrices, qeMatrix());
        for (int i = 0; i < c.Matrices; i++) {
            MatrixTranslationFromVector(system.Output->SkinMatrices[(size_t)i], qeFloat3((float)i + 1, 0, 0));
        }
        alignas(16) qeMatrix bones[MESH_MAX_BONES];
        LogCapture log;
        EXPECT_EQ(c.Copied, PrepareBoneMatrices(&mesh, &instance, bones));
        for (int i = 0; i < MESH_MAX_BONES; i++) {
            // Transposed: the translation sits in the last column.
            const float expected = i < c.Copied ? (float)i + 1 : 0.0f;
            EXPECT_FLOAT_EQ(expected, bones[i].m[0][3]) << c.Matrices << " matrices, bone " << i;
            EXPECT_FLOAT_EQ(1.0f, bones[i].m[0][0]);
        }
        EXPECT_EQ(c.Logged, log.Contains("Error! BoneNo > 32 <Many.mdl> <Wave>"));
    }
    instance.Animation = nullptr;
}

TEST_F(MeshDraw, ASubsetWithAMaterialNumberBeyondTheMaterialsIsSkipped)
{
    const uint32_t id = LoadQueued(L"Data\\Models\\Signpost\\Signpost.mdl", L"Data\\Models\\Signpost\\Signpost.mtr",
                                   nullptr, nullptr);
    QE_Mesh* mesh = GetMesh(id);
    mesh->MeshSubset[1]->MaterialNumber = 7;   // the board's subset names no material of the mesh
    LogCapture log;
    Begin();
    DrawMesh(mesh, GetStaticMeshList()->FrameConstants, 0);
    const std::vector<uint32_t> texels = ReadBack();
    EXPECT_TRUE(log.Contains("Error! DrawMesh <Data\\Models\\Signpost\\Signpost.mdl> Subset:1 MaterialId:7"));
    const Rgb blue = { 0, 0, 255 };
    EXPECT_TRUE(Between(Texel(texels, 172, 79), blue, blue)) << "no board drawn " << Show(Texel(texels, 172, 79));
    EXPECT_TRUE(Between(Texel(texels, 128, 165), { 102, 60, 29 }, { 74, 42, 19 })) << "the post still is";
    mesh->MeshSubset[1]->MaterialNumber = 1;
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

// Compiling every data shader with its macro sets is the shader list's test; here the
// shaders the draws ask for are entries ready for use.
TEST_F(MeshDraw, DrawShadersAreReadyEntries)
{
    MeshDrawSettings* settings = GetMeshDrawSettings();
    for (int32_t number : { settings->CollisionShader, settings->SkinnedShadowShader }) {
        ASSERT_GE(number, 0);
        EXPECT_TRUE(GetShader(number)->ShaderCreatedAndReadyForUse) << GetShader(number)->Path;
    }
}

}  // namespace

namespace {

// A subset whose material puts a texture into a register the frame fills with an
// engine-wide view (here the shadow map's register 5) gives the frame's view back after
// its draw, so every later mesh of the pass still sees it.
TEST_F(MeshDraw, ABorrowedEngineRegisterHoldsTheFramesViewAfterTheDraw)
{
    const uint32_t id = LoadQueued(L"Data\\Models\\Signpost\\Signpost.mdl", L"Data\\Models\\Signpost\\Signpost.mtr",
                                   nullptr, nullptr);
    QE_Mesh* mesh = GetMesh(id);
    CMaterial* post = GetMaterial(*mesh->MeshMaterials[0]);
    ASSERT_NE(nullptr, post);
    ASSERT_GE(post->Textures.ElementNum(), 2u);
    CMaterialTexture* normal = post->Textures[1];
    const int32_t slot = normal->Slot;
    normal->Slot = 5;

    RenderDevice* d = GetRenderDevice();
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = 1;
    desc.Height = 1;
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc.Count = 1;
    desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
    const uint32_t white = 0xFFFFFFFFu;
    D3D11_SUBRESOURCE_DATA data = { &white, 4, 4 };
    ID3D11Texture2D* texture = nullptr;
    ID3D11ShaderResourceView* engineView = nullptr;
    ASSERT_HRESULT_SUCCEEDED(d->Device->CreateTexture2D(&desc, &data, &texture));
    ASSERT_HRESULT_SUCCEEDED(d->Device->CreateShaderResourceView(texture, nullptr, &engineView));

    Begin();
    SetEnginePixelView(5, engineView);
    QEngine->ClockSeconds = 12.5;
    DrawMesh(mesh, GetStaticMeshList()->FrameConstants, 0);
    float sceneTime = 0.0f;
    memcpy(&sceneTime, GetStaticMeshList()->FrameConstants + 256, 4);
    EXPECT_EQ(12.5f, sceneTime) << "the record carries the scene time";
    ID3D11ShaderResourceView* bound = nullptr;
    d->Context->PSGetShaderResources(5, 1, &bound);
    EXPECT_EQ(engineView, bound) << "the frame's view was not given back";
    if (bound) {
        bound->Release();
    }
    // The model itself was drawn with its borrowed texture.
    const std::vector<uint32_t> texels = ReadBack();
    EXPECT_FALSE(Between(Texel(texels, 128, 165), { 0, 0, 255 }, { 0, 0, 255 })) << "the post is drawn";

    SetEnginePixelView(5, nullptr);
    normal->Slot = slot;
    engineView->Release();
    texture->Release();
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

// Register 15 takes the blended-in environment, else the current one, else nothing:
// whatever the register held before (last frame's view) never stays.
TEST_F(MeshDraw, TheBlendedEnvironmentRegisterNeverKeepsAnEarlierView)
{
    RenderDevice* d = GetRenderDevice();
    ASSERT_GE(MissingTextureId, 0);
    ID3D11ShaderResourceView** known = GetTextureView(MissingTextureId);
    ASSERT_TRUE(known && *known);
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = 1;
    desc.Height = 1;
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc.Count = 1;
    desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
    const uint32_t texel = 0xFF00FF00u;
    D3D11_SUBRESOURCE_DATA data = { &texel, 4, 4 };
    ID3D11Texture2D* texture = nullptr;
    ID3D11ShaderResourceView* stale = nullptr;
    ASSERT_HRESULT_SUCCEEDED(d->Device->CreateTexture2D(&desc, &data, &texture));
    ASSERT_HRESULT_SUCCEEDED(d->Device->CreateShaderResourceView(texture, nullptr, &stale));

    MeshDrawSettings* settings = GetMeshDrawSettings();
    const MeshDrawSettings kept = *settings;
    struct Case {
        const char*               What;
        int32_t                   Ambient;   // the ambient the mixer blends in
        int32_t                   Blended;
        int32_t                   Current;
        ID3D11ShaderResourceView* Expected;
    } cases[] = {
        { "the mixer's ambient first", MissingTextureId, -1, -1, *known },
        { "blended in", -1, MissingTextureId, -1, *known },
        { "no blend: the current environment", -1, -1, MissingTextureId, *known },
        { "no environment at all", -1, -1, -1, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SetEnginePixelView(15, stale);
        settings->BlendedEnvironmentTexture = c.Blended;
        settings->EnvironmentTexture = c.Current;
        BindBlendedEnvironmentView(c.Ambient);
        EXPECT_EQ(c.Expected, GetEnginePixelView(15));
        ID3D11ShaderResourceView* bound = nullptr;
        d->Context->PSGetShaderResources(15, 1, &bound);
        EXPECT_EQ(c.Expected, bound);
        if (bound) {
            bound->Release();
        }
    }
    *settings = kept;
    SetEnginePixelView(15, nullptr);
    stale->Release();
    texture->Release();
}

}  // namespace

// The villager seen from its left side: standing, both legs cover the ground under the
// hips; a quarter stride into "Walk1" the legs have parted, forward and back, and the
// ground between the feet shows through.
TEST_F(MeshDraw, TheVillagersLegsPartAQuarterStrideIntoItsWalk)
{
    CGrowableArray<AnimationFileName> clips;
    clips.GrowTo(1);
    clips.Size = 1;
    wcscpy(clips.Data[0].Path, L"Data\\Models\\Characters\\Villager.ani");
    LogCapture log;
    const uint32_t id = LoadQueued(L"Data\\Models\\Characters\\Villager.mdl", L"Data\\Models\\Characters\\Villager.mtr",
                                   &clips, L"Data\\Models\\Characters\\Villager.anisys");
    MeshInstance* instance = GetMeshInstance(id);
    ASSERT_NE(nullptr, instance->Animation);
    MakeIdentityMatrix(instance->World);
    // From -x toward the villager: the screen's right is -z; 74 texels a unit, (128, 128)
    // at height 1 over the feet's middle.
    Camera->Position = qeFloat3(-3, 1, 0);
    MatrixLookAtLH(Camera->ShaderView, qeFloat3(-3, 1, 0), qeFloat3(0, 1, 0), qeFloat3(0, 1, 0));
    const auto sky = [](const Rgb& p) { return p.B > 200 && p.R < 40 && p.G < 40; };
    const int footRow = 128 + (int)((1.0f - 0.1f) * 74.0f);
    const int stride = (int)(0.29f * 74.0f);

    ASSERT_TRUE(PlayAnimationClip(instance->Animation, L"Idle1", 0.0f));
    UpdateAnimationSystem(&instance->Animation->Runtime, 0.0f);
    Begin();
    DrawMesh(GetMesh(id), GetStaticMeshList()->FrameConstants, 0);
    std::vector<uint32_t> texels = ReadBack();
    EXPECT_FALSE(sky(Texel(texels, 128, footRow))) << "standing: no leg under the hips " << Show(Texel(texels, 128, footRow));
    EXPECT_FALSE(sky(Texel(texels, 128, 128 - 37))) << "the body " << Show(Texel(texels, 128, 128 - 37));
    EXPECT_TRUE(sky(Texel(texels, 128 + stride, footRow))) << "standing: a foot ahead " << Show(Texel(texels, 128 + stride, footRow));

    ASSERT_TRUE(PlayAnimationClip(instance->Animation, L"Walk1", 0.0f));
    UpdateAnimationSystem(&instance->Animation->Runtime, 0.25f);
    Begin();
    DrawMesh(GetMesh(id), GetStaticMeshList()->FrameConstants, 0);
    texels = ReadBack();
    EXPECT_TRUE(sky(Texel(texels, 128, footRow))) << "walking: a leg still under the hips " << Show(Texel(texels, 128, footRow));
    EXPECT_FALSE(sky(Texel(texels, 128 + stride, footRow))) << "walking: no foot ahead " << Show(Texel(texels, 128 + stride, footRow));
    EXPECT_FALSE(sky(Texel(texels, 128 - stride, footRow))) << "walking: no foot behind " << Show(Texel(texels, 128 - stride, footRow));
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}
