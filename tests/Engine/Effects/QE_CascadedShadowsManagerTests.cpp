#include "QE_CascadedShadowsManager.h"
#include "QE_Assembly.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_SceneLights.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "TileLightFixture.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cfloat>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Cascaded shadows test", true), 0);

const int SIDE = 256;

// A text mesh of quads (four corners each, counter-clockwise seen from outside).
std::wstring QuadMesh(const std::vector<std::vector<float>>& quads)
{
    std::wstring vertices, indices;
    int n = 0;
    for (const std::vector<float>& q : quads) {
        // q: four corners x y z, then the normal.
        for (int c = 0; c < 4; c++) {
            vertices += std::to_wstring(n + c) + L" " + std::to_wstring(q[(size_t)c * 3]) + L" "
                        + std::to_wstring(q[(size_t)c * 3 + 1]) + L" " + std::to_wstring(q[(size_t)c * 3 + 2]) + L" "
                        + std::to_wstring(q[12]) + L" " + std::to_wstring(q[13]) + L" " + std::to_wstring(q[14])
                        + L" 1 0 0 " + (c == 1 || c == 2 ? L"1" : L"0") + L" " + (c >= 2 ? L"1" : L"0") + L"\n";
        }
        for (int k : { 0, 1, 2, 0, 2, 3 }) {
            indices += std::to_wstring(n + k) + L" ";
        }
        n += 4;
    }
    const int count = (int)quads.size() * 6;
    return L"txt Mesh: { Vertices: { XYZNTUV " + std::to_wstring(n) + L"\n" + vertices + L"} Indices: { "
           + std::to_wstring(count) + L" " + indices + L"} Subsets: { 1 0 0 " + std::to_wstring(count) + L" } }";
}

// The box of side 2 standing on the origin (its centre at (0, 1, 0)), open below.
std::wstring BoxMesh()
{
    return QuadMesh({ { -1, 2, -1, -1, 2, 1, 1, 2, 1, 1, 2, -1, 0, 1, 0 },      // top
                      { -1, 0, -1, -1, 2, -1, 1, 2, -1, 1, 0, -1, 0, 0, -1 },   // front
                      { 1, 0, 1, 1, 2, 1, -1, 2, 1, -1, 0, 1, 0, 0, 1 },        // back
                      { -1, 0, 1, -1, 2, 1, -1, 2, -1, -1, 0, -1, -1, 0, 0 },   // left
                      { 1, 0, -1, 1, 2, -1, 1, 2, 1, 1, 0, 1, 1, 0, 0 } });     // right
}

std::string Material(const char* name, int castsShadow)
{
    return std::string("txt\nMaterial:\n{\n\tName:\t") + name
           + "\n\tShader:\tXYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx\n\tRasterizerMode:\t1\n\tBlendMode:\t0\n"
             "\tDepthMode:\t0\n\tShadowCast:\t"
           + std::to_string(castsShadow)
           + "\n\tShadowAccept:\t1\n\tDiffuseColor:\t1.0\t1.0\t1.0\t1.0\n\tTexture:\n\t{\n\t\tName:\tWhite.dds\n"
             "\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n";
}

int Level(uint32_t texel)
{
    return (int)((texel & 0xFF) + ((texel >> 8) & 0xFF) + ((texel >> 16) & 0xFF)) / 3;
}

// A box of side 2 standing on a plane of side 20, seen from above at an angle, with the
// sun set by each test; the plane receives the box's shadow.
class CascadedShadows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        ASSERT_TRUE(WriteDataFile(L"ShadowScene\\White.dds", SolidDds(4, 0xFFFFFFFFu)));
        ASSERT_TRUE(WriteDataFile(L"ShadowScene\\Ground.mtr", Material("Ground", 0)));
        ASSERT_TRUE(WriteDataFile(L"ShadowScene\\Box.mtr", Material("Box", 1)));
        ASSERT_TRUE(WriteUtf16File(L"ShadowScene\\Ground.mdl",
                                   QuadMesh({ { -10, 0, -10, -10, 0, 10, 10, 0, 10, 10, 0, -10, 0, 1, 0 } })));
        ASSERT_TRUE(WriteUtf16File(L"ShadowScene\\Box.mdl", BoxMesh()));
        LoadMeshDrawShaders();
        if (GroundId == 0 && BoxId == 0) {
            GroundId = CreateMesh(L"ShadowScene\\Ground.mdl", false, true, 0, L"ShadowScene\\Ground.mtr", nullptr, nullptr);
            BoxId = CreateMesh(L"ShadowScene\\Box.mdl", false, true, 0, L"ShadowScene\\Box.mtr", nullptr, nullptr);
            ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
        }
        ASSERT_TRUE(IsMeshReady(GroundId));
        ASSERT_TRUE(IsMeshReady(BoxId));
        GetMeshInstance(GroundId)->State.InView = 1;
        GetMeshInstance(BoxId)->State.InView = 1;

        RenderDevice* d = GetRenderDevice();
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));

        Camera = AimMainCamera(qeFloat3(0, 16, -14), qeFloat3(0, 0, 0), 3.14159265f / 3.0f, 0.5f, 200.0f);
        Camera->Zoom = 1.0f;
        QEngine->WorldOriginOffset = qeFloat3(0, 0, 0);
        if (d->Lights.Suns.ElementNum() == 0) {
            AddSceneSun(&d->Lights);
        }
        Shadows = GetCascadedShadowsManager();
        if (!Shadows->DepthTexture) {
            Shadows->Init(1);
        }
        Shadows->CascadeCount = 1;
        Shadows->SetSceneAABBMin(qeFloat3(-30, -30, -30));
        Shadows->SetSceneAABBMax(qeFloat3(30, 30, 30));
    }

    void SetSun(const qeFloat3& towardsGround)
    {
        GpuLightRecord* sun = GetSceneSun(&GetRenderDevice()->Lights, 0);
        sun->FirstVector[0] = towardsGround.x;
        sun->FirstVector[1] = towardsGround.y;
        sun->FirstVector[2] = towardsGround.z;
        sun->SecondVector[0] = sun->SecondVector[1] = sun->SecondVector[2] = 1.0f;
    }

    // The shadow pass (when asked) and the scene; the picture read back.
    std::vector<uint32_t> DrawScene(bool shadowPass)
    {
        if (shadowPass) {
            Shadows->UpdateCascadeProjections();
            Shadows->RenderShadowsForAllCascades();
        } else {
            Shadows->ClearShadowMap();
        }
        Shadows->FillShadowConstants();
        RenderDevice* d = GetRenderDevice();
        const float clear[4] = { 0, 0, 1, 1 };
        Scene.Begin(clear);
        uint8_t* record = GetStaticMeshList()->FrameConstants;
        WriteCameraToRecord(record, Camera);
        Shadows->BindForReceivers(d->Context);
        DrawMesh(GetMeshById(GetMeshIdSlot(GroundId)), record, 0);
        DrawMesh(GetMeshById(GetMeshIdSlot(BoxId)), record, 0);
        uint32_t w = 0, h = 0;
        return Scene.Read(&w, &h);
    }

    // Brightness of the picture where a ground point lands.
    int GroundLevel(const std::vector<uint32_t>& texels, const qeFloat3& point)
    {
        qeMatrix viewProjection;
        MatrixMultiply(viewProjection, Camera->ShaderView, Camera->Projection);
        const qeFloat4 clip = Vector4Transform(qeFloat4(point, 1.0f), viewProjection);
        const int x = (int)((clip.x / clip.w + 1.0f) * 0.5f * SIDE);
        const int y = (int)((1.0f - clip.y / clip.w) * 0.5f * SIDE);
        EXPECT_TRUE(x >= 0 && x < SIDE && y >= 0 && y < SIDE);
        return Level(texels[(size_t)y * SIDE + (size_t)x]);
    }

    static uint32_t GroundId, BoxId;
    CascadedShadowsManager* Shadows = nullptr;
    CCamera*                Camera = nullptr;
    SceneDrawTarget         Scene;
};

uint32_t CascadedShadows::GroundId = 0;
uint32_t CascadedShadows::BoxId = 0;

// The box's shadow falls on the ground away from the sun: a point there is darker than
// the same point on the sunny side, and turning the sun moves the shadow across.
TEST_F(CascadedShadows, AShadowedPixelIsDarkerThanALitOneAndMovesWithTheSun)
{
    ASSERT_GE(Shadows->ShaderNumbers[0], 0) << "the static caster shader did not build";
    const qeFloat3 east(2.2f, 0.0f, 0.0f), west(-2.2f, 0.0f, 0.0f);
    struct Case {
        const char* What;
        qeFloat3    Sun;
        bool        EastShadowed;
    };
    for (const Case& c : { Case{ "sun from the west", NormalizeFloat3(qeFloat3(1.0f, -1.0f, 0.0f)), true },
                           Case{ "sun from the east", NormalizeFloat3(qeFloat3(-1.0f, -1.0f, 0.0f)), false } }) {
        SetSun(c.Sun);
        const std::vector<uint32_t> texels = DrawScene(true);
        EXPECT_GT(Shadows->CastersDrawn, 0) << c.What;
        const int eastLevel = GroundLevel(texels, east), westLevel = GroundLevel(texels, west);
        const int shadowed = c.EastShadowed ? eastLevel : westLevel;
        const int lit = c.EastShadowed ? westLevel : eastLevel;
        EXPECT_LT(shadowed + 30, lit) << c.What << ": shadowed " << shadowed << ", lit " << lit;
        // Far from the box the ground is lit on both sides.
        EXPECT_NEAR(GroundLevel(texels, qeFloat3(-7.0f, 0.0f, 6.0f)), GroundLevel(texels, qeFloat3(7.0f, 0.0f, 6.0f)), 12)
            << c.What;
    }
    // A cleared map (the shadow switch off) leaves both sides lit alike.
    const std::vector<uint32_t> texels = DrawScene(false);
    EXPECT_NEAR(GroundLevel(texels, east), GroundLevel(texels, west), 12);
}

// The lit ground is darkened by the ambient-occlusion map where the map is dark, on the
// part of the screen that part of the map covers, and stays as it was where the map is
// white or when no map is bound.
TEST_F(CascadedShadows, TheAmbientMapDarkensTheLitGroundWhereItIsDark)
{
    SetSun(NormalizeFloat3(qeFloat3(0.0f, -1.0f, 0.3f)));
    const qeFloat3 left(-6.0f, 0.0f, 4.0f), right(6.0f, 0.0f, 4.0f);
    const std::vector<uint32_t> open = DrawScene(false);
    const int openLeft = GroundLevel(open, left), openRight = GroundLevel(open, right);
    ASSERT_GT(openLeft, 80);
    ASSERT_GT(openRight, 80);
    struct Case {
        const char* What;
        float       Left, Right;
    };
    for (const Case& c : { Case{ "dark on the left", 0.25f, 1.0f }, Case{ "dark on the right", 1.0f, 0.25f },
                           Case{ "white", 1.0f, 1.0f }, Case{ "half dark everywhere", 0.5f, 0.5f } }) {
        BindTestAmbientMap(SIDE, c.Left, c.Right);
        const std::vector<uint32_t> texels = DrawScene(false);
        EXPECT_NEAR(openLeft * c.Left, GroundLevel(texels, left), 8.0) << c.What;
        EXPECT_NEAR(openRight * c.Right, GroundLevel(texels, right), 8.0) << c.What;
    }
    UnbindTestAmbientMap();
    EXPECT_EQ(open, DrawScene(false)) << "with the map's block off nothing is occluded";
}

// Leaves (the caster's sort category) cast through the leaf pass: evergreen leaves all
// year, falling leaves until the end of autumn, when they are bare and cast nothing.
TEST_F(CascadedShadows, LeavesCastUntilTheyFallAndEvergreenLeavesAlways)
{
    ASSERT_GE(Shadows->ShaderNumbers[3], 0) << "the leaf caster shader did not build";
    SetSun(NormalizeFloat3(qeFloat3(1.0f, -1.0f, 0.0f)));
    const qeFloat3 east(2.2f, 0.0f, 0.0f), west(-2.2f, 0.0f, 0.0f);
    struct Case {
        const char* What;
        int32_t     Category;
        float       AutumnOverride;
        bool        Shadowed;
    };
    const Case cases[] = {
        { "leaves in summer", ASC_LEAVES, 0.0f, true },
        { "leaves fallen", ASC_LEAVES, 1.0f, false },
        { "evergreen leaves at the end of autumn", ASC_LEAVES_NO_FALL, 1.0f, true },
        { "a plain box at the end of autumn", ASC_DEFAULT, 1.0f, true },
    };
    MeshInstance* box = GetMeshInstance(BoxId);
    const float overrideKept = Shadows->AutumnOverride;
    for (const Case& c : cases) {
        box->SortCategory = c.Category;
        Shadows->AutumnOverride = c.AutumnOverride;
        const std::vector<uint32_t> texels = DrawScene(true);
        const int shadowed = GroundLevel(texels, east), lit = GroundLevel(texels, west);
        if (c.Shadowed) {
            EXPECT_LT(shadowed + 30, lit) << c.What << ": shadowed " << shadowed << ", lit " << lit;
        } else {
            EXPECT_NEAR(shadowed, lit, 12) << c.What;
        }
    }
    box->SortCategory = ASC_DEFAULT;
    Shadows->AutumnOverride = overrideKept;
}

// Where a caster of the cull test stands: its centre at an edge of the cascade's box in
// light space (-1 the low edge, 0 the middle, 1 the high edge of x, y and depth) moved by
// Offset light-space units, and its cube (2 on a side) scaled and turned.
struct CullCase {
    const char* What;
    int         Edge[3];
    float       Offset[3];
    float       Scale[3];
    float       Turn[3];                       // pitch, yaw, roll
    bool        Drawn;
};

// A cube of half-size h along each of its axes reaches h (its inscribed ball) at least and
// |h| (its corners) at most from its centre in any direction: a centre 0.9 h beyond an edge
// leaves part of it inside, one 1.1 |h| beyond leaves all of it outside.
const CullCase CULL_CASES[] = {
    { "inside", { 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 }, { 0, 0, 0 }, true },
    { "straddling the right edge", { 1, 0, 0 }, { 0.9f, 0, 0 }, { 1, 1, 1 }, { 0, 0, 0 }, true },
    { "beyond the right edge", { 1, 0, 0 }, { 1.9f, 0, 0 }, { 1, 1, 1 }, { 0, 0, 0 }, false },
    // Inscribed 3: reaches inside although an unscaled cube at its place would not.
    { "scaled, turned, straddling the left edge", { -1, 0, 0 }, { -2.0f, 0, 0 }, { 3, 4, 3.5f }, { 0.3f, 0.5f, 0 }, true },
    { "scaled, turned, beyond the left edge", { -1, 0, 0 }, { -6.8f, 0, 0 }, { 3, 4, 3.5f }, { 0.3f, 0.5f, 0 }, false },
    { "long, turned, straddling the top edge", { 0, 1, 0 }, { 0, 0.9f, 0 }, { 1, 1, 6 }, { 0, 1.2f, 0.4f }, true },
    { "turned, beyond the bottom edge", { 0, -1, 0 }, { 0, -1.9f, 0 }, { 1, 1, 1 }, { 0.7f, 0, 0.2f }, false },
    { "beyond a corner", { 1, 1, 0 }, { 1.9f, 1.9f, 0 }, { 1, 1, 1 }, { 0, 0, 0 }, false },
    { "straddling the far plane", { 0, 0, 1 }, { 0, 0, 0.9f }, { 1, 1, 1 }, { 0, 0, 0 }, true },
    { "beyond the far plane", { 0, 0, 1 }, { 0, 0, 1.9f }, { 1, 1, 1 }, { 0, 0, 0 }, false },
    { "before the near plane", { 0, 0, -1 }, { 0, 0, -1.9f }, { 1, 1, 1 }, { 0, 0, 0 }, false },
};
const int CULL_CASE_COUNT = (int)(sizeof(CULL_CASES) / sizeof(CULL_CASES[0]));

std::vector<qeMatrix> CullWorlds;              // the batched casters' transforms
uint32_t              CubeSlot = 0;

void DrawBatchedCubes(CascadedShadowsManager* manager, int32_t cascade)
{
    for (const qeMatrix& world : CullWorlds) {
        manager->DrawStaticCaster(GetMeshById((int32_t)CubeSlot), world, cascade);
    }
}

// Casters whose bounds lie wholly outside the cascade's box are left out and the shadow
// map stays the same texel for texel, through the static pass, the leaf pass and the
// batched casters' callback.
TEST_F(CascadedShadows, CastersWhollyOutsideTheCascadeAreLeftOutAndTheMapStaysTheSame)
{
    static std::vector<uint32_t> cubes;
    if (cubes.empty()) {
        ASSERT_TRUE(WriteUtf16File(L"ShadowScene\\Cube.mdl", BoxMesh()));
        cubes.push_back(CreateMesh(L"ShadowScene\\Cube.mdl", false, false, 0, L"ShadowScene\\Box.mtr", nullptr, nullptr));
        ASSERT_TRUE(IsMeshReady(cubes[0]));
        while ((int)cubes.size() < CULL_CASE_COUNT) {
            cubes.push_back(AddMeshInstance(GetMeshIdSlot(cubes[0])));
            ASSERT_NE(cubes.back(), 0xFFFFFFFFu);
        }
    }
    CubeSlot = GetMeshIdSlot(cubes[0]);
    QE_Mesh* cube = GetMeshById((int32_t)CubeSlot);
    ASSERT_TRUE(cube->BoundsKnown) << "the loaded cube has no bounds";
    GetMeshInstance(BoxId)->State.InView = 0;
    SetSun(NormalizeFloat3(qeFloat3(0.4f, -1.0f, 0.7f)));
    // A short range makes a box of some 50 units, a few dozen texels a unit.
    auto fit = [this] {
        Shadows->CascadeRange = 30.0f;
        Shadows->UpdateCascadeProjections();
    };
    fit();
    const qeMatrix& p = Shadows->CascadeProjections[0];
    const float low[3] = { (-1.0f - p.m[3][0]) / p.m[0][0], (-1.0f - p.m[3][1]) / p.m[1][1], -p.m[3][2] / p.m[2][2] };
    const float high[3] = { (1.0f - p.m[3][0]) / p.m[0][0], (1.0f - p.m[3][1]) / p.m[1][1], (1.0f - p.m[3][2]) / p.m[2][2] };
    qeMatrix lightToWorld;
    InvertMatrix(lightToWorld, Shadows->LightView);
    CullWorlds.clear();
    for (int i = 0; i < CULL_CASE_COUNT; i++) {
        const CullCase& c = CULL_CASES[i];
        float at[3];
        for (int k = 0; k < 3; k++) {
            at[k] = (c.Edge[k] < 0 ? low[k] : c.Edge[k] > 0 ? high[k] : 0.5f * (low[k] + high[k])) + c.Offset[k];
        }
        qeMatrix scale, turn, shape, move, world;
        MatrixScaling(scale, c.Scale[0], c.Scale[1], c.Scale[2]);
        MatrixRotationRollPitchYaw(turn, c.Turn[0], c.Turn[1], c.Turn[2]);
        MatrixMultiply(shape, scale, turn);
        // The cube's own centre is (0, 1, 0): moved onto the light-space point.
        const qeFloat3 centre = TransformFloat3(qeFloat3(at[0], at[1], at[2]), lightToWorld);
        MatrixTranslationFromVector(move, centre - TransformFloat3(qeFloat3(0, 1, 0), shape));
        MatrixMultiply(world, shape, move);
        CullWorlds.push_back(world);
        MeshInstance* instance = GetMeshInstance(cubes[(size_t)i]);
        instance->World = world;
        instance->SortCategory = ASC_DEFAULT;
    }
    auto show = [&](uint8_t shown) {
        for (uint32_t id : cubes) {
            MeshInstance* instance = GetMeshInstance(id);
            instance->State.Visible = instance->State.InView = shown;
            instance->State.Hidden = 0;
        }
    };
    struct Restore {
        std::function<void()> Undo;
        ~Restore() { Undo(); }
    } restore{ [&] {
        show(0);
        GetMeshInstance(cubes[0])->SortCategory = ASC_DEFAULT;
        Shadows->BatchedCasters = nullptr;
        Shadows->CullOutsideCascade = true;
    } };
    auto drawMap = [&](bool cull) {
        fit();
        Shadows->CullOutsideCascade = cull;
        Shadows->RenderShadowsForAllCascades();
        uint32_t w = 0, h = 0;
        return ReadTexelsAs<float>(Shadows->DepthTexture, &w, &h);
    };
    int drawn = 0;
    for (const CullCase& c : CULL_CASES) {
        drawn += c.Drawn ? 1 : 0;
    }
    struct Route {
        const char* What;
        bool        Instances;
        int32_t     Category;
    };
    for (const Route& route : { Route{ "static pass", true, ASC_DEFAULT }, Route{ "leaf pass", true, ASC_LEAVES },
                                Route{ "batched casters", false, ASC_DEFAULT } }) {
        show(route.Instances ? 1 : 0);
        GetMeshInstance(cubes[0])->SortCategory = route.Category;
        Shadows->BatchedCasters = route.Instances ? nullptr : DrawBatchedCubes;
        const std::vector<float> all = drawMap(false);
        EXPECT_EQ(Shadows->CastersDrawn, CULL_CASE_COUNT) << route.What;
        EXPECT_EQ(Shadows->CastersCulled, 0) << route.What;
        const std::vector<float> culled = drawMap(true);
        EXPECT_EQ(Shadows->CastersDrawn, drawn) << route.What;
        EXPECT_EQ(Shadows->CastersCulled, CULL_CASE_COUNT - drawn) << route.What;
        ASSERT_EQ(all.size(), culled.size());
        size_t written = 0, differing = 0;
        for (size_t i = 0; i < all.size(); i++) {
            written += all[i] < 1.0f ? 1 : 0;
            differing += memcmp(&all[i], &culled[i], sizeof(float)) != 0 ? 1 : 0;
        }
        EXPECT_GT(written, 1000u) << route.What << ": the casters drew nothing to compare";
        EXPECT_EQ(differing, 0u) << route.What << ": texels that differ with the cull";
    }
}

TEST_F(CascadedShadows, TheCascadeRangeFollowsTheZoom)
{
    struct Case {
        float Zoom, Range;
    };
    for (const Case& c : { Case{ 0.2f, 70.0f }, Case{ 0.45f, 235.0f }, Case{ 0.7f, 400.0f }, Case{ 0.9f, 400.0f },
                           Case{ 0.1f, 4.0f } }) {
        EXPECT_NEAR(CascadedShadowsManager::RangeForZoom(c.Zoom), c.Range, 0.01f) << c.Zoom;
    }
    EXPECT_FLOAT_EQ(CascadedShadowsManager::LeafFade(0.95f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(CascadedShadowsManager::LeafFade(0.5f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(CascadedShadowsManager::LeafFade(0.95f, 0.3f), 0.3f);
}

// Partitions follow the count; three cascades over a range of 400 end at 72, 160 and 280
// and every one starts at the camera. A count of 0 keeps resources for one cascade.
TEST_F(CascadedShadows, InitSetsPartitionsAndKeepsTheBlockOnASecondCall)
{
    CascadedShadowsManager manager;
    struct Case {
        int32_t Count;
        int32_t Partitions[3];
    };
    for (const Case& c : { Case{ 3, { 18, 40, 70 } }, Case{ 2, { 30, 100, 100 } }, Case{ 1, { 100, 100, 100 } },
                           Case{ 0, { 100, 100, 100 } } }) {
        LogCapture log;
        manager.Init(c.Count);
        EXPECT_EQ(manager.CascadeCount, c.Count);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(manager.Partitions[i], c.Partitions[i]) << c.Count;
        }
        EXPECT_FLOAT_EQ(QEngine->ShadowDistance, 450.0f);
        ASSERT_NE(manager.DepthTexture, nullptr);
        D3D11_TEXTURE2D_DESC desc;
        manager.DepthTexture->GetDesc(&desc);
        EXPECT_EQ(desc.Width, (UINT)(c.Count < 1 ? 1 : c.Count) * 4096u);
        EXPECT_EQ(c.Count != 3, log.Contains("Warning! g_pCBShadows != NULL")) << c.Count;
        manager.Release();
        EXPECT_EQ(manager.DepthTexture, nullptr);
        EXPECT_NE(manager.g_pCBShadows, nullptr);   // the block outlives the release
    }
    manager.Init(3);
    manager.CascadeRange = 400.0f;
    const float ends[3] = { 72.0f, 160.0f, 280.0f };
    for (int i = 0; i < 3; i++) {
        EXPECT_FLOAT_EQ((float)manager.Partitions[i] / manager.PartitionsMaximum * manager.CascadeRange, ends[i]);
    }
    manager.Release();
    manager.g_pCBShadows->Release();
    manager.g_pCBShadows = nullptr;
}

// The depth range is the scene box's surface clipped to the cascade's x and y bounds.
TEST_F(CascadedShadows, SceneDepthRangeIsTheClippedBox)
{
    qeFloat3 corners[8];
    CascadedShadowsManager::GetBoxCorners(corners, qeFloat3(0, 0, 50), qeFloat3(10, 10, 20));
    float nearPlane = 0.0f, farPlane = 0.0f;
    CascadedShadowsManager::ClipSceneDepthRange(nearPlane, farPlane, qeFloat3(-5, -5, 0), qeFloat3(5, 5, 0), corners);
    EXPECT_FLOAT_EQ(nearPlane, 30.0f);
    EXPECT_FLOAT_EQ(farPlane, 70.0f);
    // Wholly outside: near stays at the largest float and far at its negation.
    CascadedShadowsManager::ClipSceneDepthRange(nearPlane, farPlane, qeFloat3(50, 50, 0), qeFloat3(60, 60, 0), corners);
    EXPECT_EQ(nearPlane, FLT_MAX);
    EXPECT_EQ(farPlane, -FLT_MAX);
    // A slanted box: only the part over the bounds counts.
    qeFloat3 slanted[8];
    CascadedShadowsManager::GetBoxCorners(slanted, qeFloat3(0, 0, 0), qeFloat3(10, 10, 10));
    for (qeFloat3& corner : slanted) {
        corner.z += corner.x;   // depth grows with x: from -20 to 20
    }
    CascadedShadowsManager::ClipSceneDepthRange(nearPlane, farPlane, qeFloat3(0, -20, 0), qeFloat3(5, 20, 0), slanted);
    EXPECT_NEAR(nearPlane, -10.0f, 1e-4f);
    EXPECT_NEAR(farPlane, 15.0f, 1e-4f);
}

// The block the receivers read: offsets and scales of each cascade in texture space,
// bias, map size, count and the packed resolution.
TEST_F(CascadedShadows, ShadowConstantsHoldTheCascadesInTextureSpace)
{
    CascadedShadowsManager manager;
    manager.CascadeCount = 2;
    manager.Bias[0] = 0.001f;
    manager.Bias[1] = 0.001f;
    manager.Bias[2] = 0.002f;
    for (int k = 0; k < 2; k++) {
        qeMatrix& p = manager.CascadeProjections[k];
        MakeIdentityMatrix(p);
        p.m[0][0] = 0.5f * (k + 1);
        p.m[1][1] = 0.25f;
        p.m[2][2] = 0.01f;
        p.m[3][0] = 0.1f;
        p.m[3][1] = -0.2f;
        p.m[3][2] = 0.3f;
    }
    manager.FillShadowConstants();
    float f[44];
    memcpy(f, manager.ConstantsImage, sizeof(f));
    for (int k = 0; k < 2; k++) {
        EXPECT_FLOAT_EQ(f[4 * k + 0], 0.1f * 0.5f + 0.5f);
        EXPECT_FLOAT_EQ(f[4 * k + 1], -0.2f * -0.5f + 0.5f);
        EXPECT_FLOAT_EQ(f[4 * k + 2], 0.3f);
        EXPECT_FLOAT_EQ(f[16 + 4 * k + 0], 0.25f * (k + 1));
        EXPECT_FLOAT_EQ(f[16 + 4 * k + 1], -0.125f);
        EXPECT_FLOAT_EQ(f[16 + 4 * k + 3], 1.0f);
    }
    EXPECT_FLOAT_EQ(f[12], 0.001f);
    EXPECT_FLOAT_EQ(f[14], 0.002f);
    EXPECT_FLOAT_EQ(f[32], 4096.0f);
    int32_t count = 0, resolution = 0;
    memcpy(&count, manager.ConstantsImage + 132, 4);
    memcpy(&resolution, manager.ConstantsImage + 140, 4);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(resolution, QEngine->BackBufferWidth * 65536 + QEngine->BackBufferHeight % 65536);
    EXPECT_FLOAT_EQ(f[34], 1.0f);
}

}   // namespace
