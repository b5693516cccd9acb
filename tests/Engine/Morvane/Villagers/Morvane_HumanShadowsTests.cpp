// The villagers' shadows: the data tree's proxy model drawn into the sun's cascade at each
// villager in view and within the shadow distance, seen as darker ground beside it.
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_CameraMath.h"
#include "QE_CascadedShadowsManager.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_SceneLights.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "SceneDrawTarget.h"
#include "TestDataFiles.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Draws a lit ground plane with and without villagers and compares the brightness of single pixels
// to tell whether a shadow fell there. The fixture prepares the device, the models, the camera,
// one sun and one shadow cascade. DrawGround then runs the shadow pass, with a callback that draws
// the villagers' proxy, and reads the lit picture back, and GroundLevel finds the pixel of a world
// point in it. The callback reaches the villagers through a global pointer, which has to be set
// before the shadow pass runs.
const auto Environment = (AddTestDeviceEnvironment(L"Villager shadows test", true), 0);

const int SIDE = 256;

// A flat square from -10 to 10 in x and z at height 0, with its normals pointing up, made of two
// triangles. Each vertex line starts with the vertex's own index.
std::wstring GroundMesh()
{
    return L"txt Mesh: { Vertices: { XYZNTUV 4\n"
           L"0 -10 0 -10 0 1 0 1 0 0 0 0\n1 -10 0 10 0 1 0 1 0 0 1 0\n"
           L"2 10 0 10 0 1 0 1 0 0 1 1\n3 10 0 -10 0 1 0 1 0 0 0 1\n"
           L"} Indices: { 6 0 1 2 0 2 3 } Subsets: { 1 0 0 6 } }";
}

// The ground accepts shadows but casts none, so any darkening comes from the villagers. White
// texture and white colour leave the light as the only thing that varies.
const char* const GROUND_MATERIAL = "txt\nMaterial:\n{\n\tName:\tGround\n"
                                    "\tShader:\tXYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx\n\tRasterizerMode:\t1\n"
                                    "\tBlendMode:\t0\n\tDepthMode:\t0\n\tShadowCast:\t0\n\tShadowAccept:\t1\n"
                                    "\tDiffuseColor:\t1.0\t1.0\t1.0\t1.0\n\tTexture:\n\t{\n\t\tName:\tWhite.dds\n"
                                    "\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n";

// The mean of the three low bytes. The top byte is left out, and the order of the colours makes no
// difference: 0xFF804020 gives (32 + 64 + 128) / 3 = 74.
int Level(uint32_t texel)
{
    return (int)((texel & 0xFF) + ((texel >> 8) & 0xFF) + ((texel >> 16) & 0xFF)) / 3;
}

// The shadow callback captures nothing and finds the list of the current draw here.
CContainer<CMVOrvaneHuman>* ShadowedVillagers = nullptr;

// A 20 x 20 plane seen from above at an angle, lit by a sun from the west, and the
// villagers of each case standing on it.
class HumanShadows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        ASSERT_TRUE(WriteDataFile(L"VillagerShadows\\White.dds", SolidDds(4, 0xFFFFFFFFu)));
        ASSERT_TRUE(WriteDataFile(L"VillagerShadows\\Ground.mtr", GROUND_MATERIAL));
        ASSERT_TRUE(WriteUtf16File(L"VillagerShadows\\Ground.mdl", GroundMesh()));
        LoadMeshDrawShaders();
        // The id is static, so the ground mesh is created once for the suite, while the villagers'
        // models are loaded and released around each test.
        if (GroundId == 0) {
            GroundId = CreateMesh(L"VillagerShadows\\Ground.mdl", false, true, 0, L"VillagerShadows\\Ground.mtr", nullptr,
                                  nullptr);
        }
        InitHumanModels();
        // Meshes and textures finish loading while the loop is pumped. Checking or drawing them
        // before both queues are done would find them not ready.
        ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
        ASSERT_TRUE(IsMeshReady(GroundId));
        // Set by hand, since the test draws the ground directly.
        GetMeshInstance(GroundId)->State.InView = 1;
        ASSERT_NE(nullptr, HumanModels.Shadow);
        ASSERT_GT(HumanModels.Shadow->Meshes.ElementNum(), 0u) << "the proxy model has no mesh";
        ASSERT_TRUE(IsMeshReady((uint32_t)HumanModels.Shadow->Meshes[0]->MeshId));

        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->WorldOriginOffset = qeFloat3(0, 0, 0);
        ShadowDistanceKept = QEngine->ShadowDistance;
        Camera = AimMainCamera(qeFloat3(0, 16, -14), qeFloat3(0, 0, 0), 3.14159265f / 3.0f, 0.5f, 200.0f);
        Camera->Zoom = 0.5f;                   // the zoom band in which villagers cast
        RenderDevice* d = GetRenderDevice();
        if (d->Lights.Suns.ElementNum() == 0) {
            AddSceneSun(&d->Lights);
        }
        GpuLightRecord* sun = GetSceneSun(&d->Lights, 0);
        // The light travels east and down at 45 degrees, about (0.71, -0.71, 0), so a point at
        // height h throws its shadow h units to the east.
        const qeFloat3 towardsGround = NormalizeFloat3(qeFloat3(1.0f, -1.0f, 0.0f));
        sun->FirstVector[0] = towardsGround.x;
        sun->FirstVector[1] = towardsGround.y;
        sun->FirstVector[2] = towardsGround.z;
        Shadows = GetCascadedShadowsManager();
        // The manager is shared and keeps its depth texture, so it is set up only the first time.
        if (!Shadows->DepthTexture) {
            Shadows->Init(1);
        }
        Shadows->CascadeCount = 1;
        // The box encloses the 20 x 20 plane and everything that stands on it.
        Shadows->SetSceneAABBMin(qeFloat3(-30, -30, -30));
        Shadows->SetSceneAABBMax(qeFloat3(30, 30, 30));
    }

    void TearDown() override
    {
        // The callback goes before the pointer it reads is cleared and before the models it draws
        // are released.
        Shadows->VillagerShadowProxy = nullptr;
        QEngine->ShadowDistance = ShadowDistanceKept;
        ShadowedVillagers = nullptr;
        ReleaseHumanModels();
    }

    // The shadow pass with the villagers' proxy and the lit ground, read back.
    std::vector<uint32_t> DrawGround(CContainer<CMVOrvaneHuman>& villagers)
    {
        // Set anew for each draw, because a case's list ends with its turn of the loop.
        ShadowedVillagers = &villagers;
        Shadows->VillagerShadowProxy = [](CascadedShadowsManager* manager, int32_t cascade) {
            DrawHumanShadows(manager, cascade, *ShadowedVillagers);
        };
        // The order matters: the cascade's projection is needed to draw the depth, and the
        // constants by which the ground looks up its shadow must describe that same projection.
        Shadows->UpdateCascadeProjections();
        Shadows->RenderShadowsForAllCascades();
        Shadows->FillShadowConstants();
        // Clear blue has a level of 85, so a pixel that the plane misses does not pass for white
        // ground.
        const float clear[4] = { 0, 0, 1, 1 };
        Scene.Begin(clear);
        uint8_t* record = GetStaticMeshList()->FrameConstants;
        WriteCameraToRecord(record, Camera);
        Shadows->BindForReceivers(GetRenderDevice()->Context);
        DrawMesh(GetMeshById(GetMeshIdSlot(GroundId)), record, 0);
        return Scene.Read();
    }

    // Projects the point with the same camera as the draw and maps -1..1 to pixels, with y turned
    // over because rows count from the top. A point in the middle of the view lands on pixel (128,
    // 128). The point must lie in view, since the pixel is read even after a failed check.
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

    // The place is written twice, into Position and into the model's world matrix, and the two
    // must agree. The caller has to delete the Assembly, as the test does at the end of each case.
    static CMVOrvaneHuman* Villager(const qeFloat3& position, bool inView)
    {
        CMVOrvaneHuman* villager = new CMVOrvaneHuman;
        villager->Position = position;
        villager->Assembly = new QE_Assembly;
        villager->Assembly->InView = inView ? 1 : 0;
        MatrixTranslationFromVector(villager->Assembly->WorldMatrix, position);
        return villager;
    }

    static uint32_t         GroundId;
    CascadedShadowsManager* Shadows = nullptr;
    CCamera*                Camera = nullptr;
    // The cases change the engine's shadow distance, so SetUp keeps the value found and TearDown
    // puts it back.
    float                   ShadowDistanceKept = 450.0f;
    SceneDrawTarget         Scene;
};

uint32_t HumanShadows::GroundId = 0;

}   // namespace

// With the sun from the west a villager's shadow falls on the ground east of it; a villager
// out of view, or farther from the camera than the shadow distance, casts none.
TEST_F(HumanShadows, AVillagerInViewCastsTheProxysShadowEastOfItself)
{
    // The camera at (0, 16, -14) is about 21.3 from the origin. A shadow distance of 10 therefore
    // leaves the villager out, and 450 takes it in.
    struct Case {
        const char* What;
        qeFloat3    Stands;
        bool        InView;
        float       ShadowDistance;
        bool        Shadowed;
    };
    const Case cases[] = {
        { "in view at the centre", qeFloat3(0, 0, 0), true, 450.0f, true },
        { "in view, four units east", qeFloat3(4, 0, 0), true, 450.0f, true },
        { "out of view", qeFloat3(0, 0, 0), false, 450.0f, false },
        { "beyond the shadow distance", qeFloat3(0, 0, 0), true, 10.0f, false },
    };
    CContainer<CMVOrvaneHuman> nobody;
    // The picture without villagers is the measure for every case: the sunny side, the far ground
    // and the cases without a shadow must match it.
    const std::vector<uint32_t> open = DrawGround(nobody);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QEngine->ShadowDistance = c.ShadowDistance;
        CContainer<CMVOrvaneHuman> villagers;
        villagers.Add(Villager(c.Stands, c.InView));
        const std::vector<uint32_t> texels = DrawGround(villagers);
        // Both points are 1 unit from the villager. At 45 degrees the eastern one is shaded by the
        // part of the proxy about 1 unit up, while the western one faces the sun.
        const qeFloat3 east = c.Stands + qeFloat3(1.0f, 0.0f, 0.0f), west = c.Stands + qeFloat3(-1.0f, 0.0f, 0.0f);
        const int eastLevel = GroundLevel(texels, east), westLevel = GroundLevel(texels, west);
        EXPECT_NEAR(GroundLevel(open, west), westLevel, 6) << "the sunny side is as without villagers";
        if (c.Shadowed) {
            // More than 30 levels of difference are asked for, well above the 6 allowed between
            // two pictures that should look alike.
            EXPECT_LT(eastLevel + 30, westLevel) << "east " << eastLevel << ", west " << westLevel;
        } else {
            EXPECT_NEAR(GroundLevel(open, east), eastLevel, 6);
        }
        // Far from the villager the ground is lit as without it.
        EXPECT_NEAR(GroundLevel(open, qeFloat3(-7, 0, 6)), GroundLevel(texels, qeFloat3(-7, 0, 6)), 6);
        for (uint32_t i = 0; i < villagers.ElementNum(); i++) {
            // The model is deleted and its pointer cleared first, so the villager's own
            // destruction finds none left.
            delete villagers[i]->Assembly;
            villagers[i]->Assembly = nullptr;
        }
        villagers.DeleteAllPointers();
    }
}
