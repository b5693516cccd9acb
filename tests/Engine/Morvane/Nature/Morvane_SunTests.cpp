#include "Morvane_Sun.h"
#include "QE_Ambient.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_MeshDraw.h"
#include "QE_TextureList.h"
#include "QE_EngineGlobal.h"
#include "QE_StaticMeshList.h"
#include "TestDevice.h"
#include "LogCapture.h"
#include "SceneDrawTarget.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Sun test", true), 0);

// The ambient holds its suns as world objects; these are the game's suns.
CMVSun* SunOf(const qeAmbient* ambient, uint32_t i) { return static_cast<CMVSun*>(ambient->Suns[i]); }

// Ambient files with suns, read through the engine root's mixer as the game reads them.
class SunOfAmbient : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        InstallAmbientSunServices();           // the ambient's suns are the game's, as in the game
        SavedFrameDelta = QEngine->FrameDelta;
        QEngine->FrameDelta = 0.1f;
        EyePositionGlobal = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    void TearDown() override
    {
        qeAmbientMixer& mixer = QEngine->AmbientMixer;
        mixer.Current = nullptr;
        mixer.Next = nullptr;
        mixer.TransitionInProgress = 0;
        mixer.Reverse = 0;
        mixer.BlendValue = 0.0f;
        mixer.Ambients.DeleteAllPointers();
        ReleaseAllSkies();
        QEngine->FrameDelta = SavedFrameDelta;
    }

    static qeAmbient* Read(const char* name, const std::string& text)
    {
        const std::wstring path = L"Ambients\\" + std::wstring(name, name + strlen(name));
        EXPECT_TRUE(WriteDataFile(path, text));
        return QEngine->AmbientMixer.CreateAmbient(path.c_str());
    }

    float SavedFrameDelta = 0.0f;
};

const char* const FULL_SUN =
    "Light: { LightPosition: 0 10 0 LightColor: 1 1 1 }\n"
    "Sun:\n{\n"
    "\tUniqueId:\t7\n\tPosition:\t52000 43000 -32000\n\tRotation:\t0.1 0.2 0.3\n\tKeyName:\tSUN_DAY\n"
    "\tFileName:\tData\\Models\\Missing\\Sun.asb\n\tName:\tDaySun\n\tSize:\t900\n"
    "\tSunColor0:\t1 0.9 0.6 1\n\tSunColor1:\t0.8 0.7 0.2 0.5\n\tSunGlowColor:\t1 0.8 0.4 1\n"
    "\tSunSpotTreshold:\t0.35\n\tNotAKey:\t{\n"
    "\tSolarFlare:\n\t{\n\t\tFileName:\tData\\Models\\Missing\\FlareA.asb\n\t\tSize:\t2 3\n"
    "\t\tDelay:\t4 6\n\t\tDuration:\t0.5 1.5\n\t}\n"
    "\tSolarFlare:\n\t{\n\t\tFileName:\tData\\Models\\Missing\\FlareB.asb\n\t\tSize:\t1 1\n"
    "\t\tDelay:\t2 2\n\t\tDuration:\t1 1\n\t}\n"
    "}\n"
    "Sun: { Size: 10 }\n";

TEST_F(SunOfAmbient, TheBlockGivesEveryValueAndTheFlaresInFileOrder)
{
    LogCapture log;
    const uint32_t before = GetEngineSunList()->ElementNum();
    qeAmbient* a = Read("SunFull.amb", FULL_SUN);
    ASSERT_NE(nullptr, a);
    ASSERT_EQ(2u, a->Suns.ElementNum());
    const CMVSun* sun = SunOf(a, 0);
    EXPECT_EQ(KIND_SUN, sun->Kind);
    EXPECT_EQ(1, sun->NoRigidBody);
    EXPECT_EQ(7, sun->UniqueId);
    EXPECT_FLOAT_EQ(43000.0f, sun->Position.y);
    EXPECT_FLOAT_EQ(0.3f, sun->Rotation.z);
    EXPECT_STREQ(L"SUN_DAY", sun->GetKeyName());
    EXPECT_STREQ(L"Data\\Models\\Missing\\Sun.asb", sun->FileName);
    EXPECT_STREQ(L"DaySun", sun->Name);
    EXPECT_EQ(0, sun->NameState);
    EXPECT_FLOAT_EQ(900.0f, sun->Size);
    EXPECT_FLOAT_EQ(0.6f, sun->SunColor0.z);
    EXPECT_FLOAT_EQ(0.5f, sun->SunColor1.w);
    EXPECT_FLOAT_EQ(0.4f, sun->SunGlowColor.z);
    EXPECT_FLOAT_EQ(0.35f, sun->SunSpotThreshold);
    // Finalised at its brace: placed, sized, far distances, its place in the root's list.
    EXPECT_EQ(0, sun->ModelLoaded);
    EXPECT_FLOAT_EQ(52000.0f, sun->Model.Position.x);
    EXPECT_FLOAT_EQ(900.0f, sun->Model.Scale.y);
    EXPECT_FLOAT_EQ(0.2f, sun->Model.Angles.y);
    EXPECT_FLOAT_EQ(900.0f, sun->ActorSize);
    EXPECT_FLOAT_EQ(550000.0f, sun->ActivateDistance);
    EXPECT_FLOAT_EQ(600000.0f, sun->DeactivateDistance);
    EXPECT_FLOAT_EQ(500000.0f, sun->NearDistance);
    EXPECT_EQ((int32_t)before, sun->SunIndex);
    EXPECT_EQ((int32_t)before + 1, SunOf(a, 1)->SunIndex);
    ASSERT_EQ(before + 2, GetEngineSunList()->ElementNum());
    EXPECT_EQ(sun, (*GetEngineSunList())[before]);

    ASSERT_EQ(2u, sun->Flares.ElementNum());
    const CQDL2SolarFlare* first = sun->Flares[0];
    EXPECT_STREQ(L"Data\\Models\\Missing\\FlareA.asb", first->FileName);
    EXPECT_FLOAT_EQ(2.0f, first->Size[0]);
    EXPECT_FLOAT_EQ(3.0f, first->Size[1]);
    EXPECT_FLOAT_EQ(6.0f, first->DelayRange[1]);
    EXPECT_FLOAT_EQ(1.5f, first->DurationRange[1]);
    EXPECT_FLOAT_EQ(0.0f, first->Delay);
    EXPECT_FLOAT_EQ(1.0f, first->Remaining);
    EXPECT_FLOAT_EQ(52900.0f, first->Model.Position.x);   // one size out along +x
    EXPECT_STREQ(L"Data\\Models\\Missing\\FlareB.asb", sun->Flares[1]->FileName);
    EXPECT_EQ(0u, SunOf(a, 1)->Flares.ElementNum());      // a sun without flares
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    // Read hidden: the ambient shows its suns when it is shown.
    EXPECT_EQ(0, sun->Visible);
}

TEST_F(SunOfAmbient, ATextLongerThanItsFieldIsCutAndAnUnclosedBlockStillEnds)
{
    LogCapture log;
    const std::string longName(80, 'N');
    qeAmbient* a = Read("SunOpen.amb", "Sun: { Name: " + longName + " SolarFlare: { Delay: 1 2 } Size: 5\n");
    ASSERT_NE(nullptr, a);
    ASSERT_EQ(1u, a->Suns.ElementNum());
    const CMVSun* sun = SunOf(a, 0);
    EXPECT_EQ(63u, wcslen(sun->Name));
    EXPECT_EQ(0, sun->NameState);
    EXPECT_FLOAT_EQ(5.0f, sun->Size);
    EXPECT_FLOAT_EQ(5.0f, sun->ActorSize);        // finalised at the end of the data
    ASSERT_EQ(1u, sun->Flares.ElementNum());
    EXPECT_FLOAT_EQ(2.0f, sun->Flares[0]->DelayRange[1]);
    EXPECT_TRUE(log.Contains("Error! LoadSunBlock")) << log.Text();
}

// The suns follow the ambient they belong to: shown with it, hidden while the ambient
// being blended in is not current yet, and shown when it has become current; only the
// shown suns are updated by the world's step.
TEST_F(SunOfAmbient, TheSunsFollowTheAmbientThroughATransition)
{
    qeAmbient* from = Read("SunFrom.amb", "Sky:\tModels\\Missing\\SkyA.asb\nLight: { LightPosition: 0 10 0 LightColor: 1 0 0 }\n"
                                          "Sun: { Size: 3 SolarFlare: { Size: 1 1 Delay: 5 5 Duration: 1 1 } }\n");
    qeAmbient* to = Read("SunTo.amb", "Sky:\tModels\\Missing\\SkyB.asb\nLight: { LightPosition: 0 10 0 LightColor: 0 0 1 }\n"
                                      "Sun: { Size: 4 SolarFlare: { Size: 1 1 Delay: 5 5 Duration: 1 1 } }\n");
    ASSERT_TRUE(from && to && from->Sky && to->Sky);
    CMVSun* fromSun = SunOf(from, 0);
    CMVSun* toSun = SunOf(to, 0);
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    mixer.SetAmbient(from, false, 0);
    EXPECT_EQ(1, fromSun->Visible);
    EXPECT_EQ(0, toSun->Visible);
    mixer.SetAmbient(to, true, 0);
    struct Step {
        const char* Name;
        bool        Reverse;                   // turn the transition back before this update
        uint8_t     FromShown, ToShown;
    };
    const Step steps[] = {
        { "one second in", false, 1, 0 },
        { "two seconds in", false, 1, 0 },
        { "at its end", false, 0, 1 },
    };
    for (const Step& step : steps) {
        UpdateAmbientMixer(&mixer, 1.0f);
        EXPECT_EQ(step.FromShown, fromSun->Visible) << step.Name;
        EXPECT_EQ(step.ToShown, toSun->Visible) << step.Name;
    }
    // Turned back half-way, the suns of the current ambient stay and the other ones go.
    mixer.SetAmbient(from, true, 0);
    UpdateAmbientMixer(&mixer, 1.0f);
    mixer.SetAmbient(to, true, 0);             // back towards the current one
    ASSERT_EQ(1, mixer.Reverse);
    UpdateAmbientMixer(&mixer, 1.0f);
    UpdateAmbientMixer(&mixer, 1.0f);
    EXPECT_EQ(0, mixer.TransitionInProgress);
    EXPECT_EQ(to, mixer.Current);
    EXPECT_EQ(1, toSun->Visible);
    EXPECT_EQ(0, fromSun->Visible);

    // The world's step: the shown sun's flares fire (a new flare waits no delay), the
    // hidden one's do not.
    UpdateShownSuns();
    EXPECT_EQ(1, toSun->Flares[0]->Active);
    EXPECT_EQ(0, fromSun->Flares[0]->Active);
    EXPECT_FLOAT_EQ(4.0f, toSun->CurrentSize);
}

TEST_F(SunOfAmbient, ReleasingTheAmbientTakesItsSunsOutOfTheRootsList)
{
    qeAmbient* a = Read("SunGone.amb", "Sun: { Size: 1 } Sun: { Size: 2 }\n");
    qeAmbient* b = Read("SunKept.amb", "Sun: { Size: 3 }\n");
    ASSERT_TRUE(a && b);
    CContainer<CMVSun>* all = GetEngineSunList();
    const uint32_t count = all->ElementNum();
    CMVSun* kept = SunOf(b, 0);
    ReleseAmbient(&QEngine->AmbientMixer, a);
    EXPECT_EQ(0u, a->Suns.ElementNum());
    ASSERT_EQ(count - 2, all->ElementNum());
    EXPECT_EQ(kept, (*all)[all->ElementNum() - 1]);
}

// Beyond the release distance the models go and with them the flares; a sun loaded again
// shows its model alone.
TEST_F(SunOfAmbient, PastTheReleaseDistanceTheFlaresAreGone)
{
    qeAmbient* a = Read("SunFar.amb", "Sun: { Position: 100000 0 0 Size: 2 SolarFlare: { Size: 1 1 Delay: 1 1 Duration: 1 1 } }\n");
    ASSERT_TRUE(a && a->Suns.ElementNum() == 1);
    CMVSun* sun = SunOf(a, 0);
    struct Step {
        float   X;
        uint8_t Loaded;
        uint8_t Near;
        uint32_t Flares;
    };
    const Step steps[] = {
        { 100000.0f, 1, 1, 1 },                // within 550000: loaded
        { 520000.0f, 1, 0, 1 },                // between near and release: kept
        { 610000.0f, 0, 0, 0 },                // beyond 600000: released with its flares
        { 540000.0f, 1, 0, 0 },                // loaded again: the model alone
    };
    for (const Step& step : steps) {
        sun->Position = qeFloat3(step.X, 0.0f, 0.0f);
        CMVSun::UpdateSun(sun);
        EXPECT_EQ(step.Loaded, sun->ModelLoaded) << step.X;
        EXPECT_EQ(step.Near, sun->Near) << step.X;
        EXPECT_EQ(step.Near, sun->WasNear) << step.X;
        EXPECT_EQ(step.Flares, sun->Flares.ElementNum()) << step.X;
    }
}

// A flare with fixed ranges over scripted frame times: it fires on the first positive
// step, its phase grows by 2 dt / remaining, it goes idle below 0 and waits its delay.
TEST(SolarFlareStep, FiresGrowsItsPhaseAndWaitsItsDelay)
{
    CQDL2SolarFlare flare;
    flare.DelayRange[0] = flare.DelayRange[1] = 2.0f;
    flare.DurationRange[0] = flare.DurationRange[1] = 0.5f;
    flare.Size[0] = flare.Size[1] = 1.0f;
    struct Step {
        float   Dt;
        uint8_t Active;
        float   Phase;                         // the first parameter after the step
        float   Remaining;
        float   Delay;
    };
    const Step steps[] = {
        { 0.0f, 0, 0.0f, 1.0f, 0.0f },         // no time: a new flare waits
        { 0.1f, 1, 0.4f, 0.4f, -0.1f },        // fires: 0 + 0.2 / 0.5
        { 0.1f, 1, 0.9f, 0.3f, -0.2f },        // 0.4 + 0.2 / 0.4
        { 0.1f, 1, 0.9f + 0.2f / 0.3f, 0.2f, -0.3f },
        { 0.25f, 0, -1.0f, -0.05f, 2.0f },     // past its time: idle with a new delay
        { 1.0f, 0, -1.0f, -0.05f, 1.0f },
        { 0.9f, 0, -1.0f, -0.05f, 0.1f },
        { 0.2f, 1, -1.0f + 0.4f / 0.5f, 0.3f, -0.1f },   // the delay ran out: fires again from -1
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); i++) {
        const Step& s = steps[i];
        CQDL2SolarFlare::UpdateSolarFlare(&flare, s.Dt);
        EXPECT_EQ(s.Active, flare.Active) << i;
        EXPECT_NEAR(s.Phase, flare.Parameters[0], 1e-4f) << i;
        EXPECT_NEAR(s.Remaining, flare.Remaining, 1e-4f) << i;
        EXPECT_NEAR(s.Delay, flare.Delay, 1e-4f) << i;
        if (flare.Active) {
            EXPECT_FLOAT_EQ(0.0f, flare.Parameters[1]) << i;
            EXPECT_FLOAT_EQ(1.0f, flare.Parameters[3]) << i;
            const float length = sqrtf(LengthSqFloat3(flare.Direction));
            EXPECT_NEAR(1.0f, length, 1e-4f) << i;
            EXPECT_EQ(1, flare.DirectionChanged) << i;
        } else if (i >= 4) {
            EXPECT_FLOAT_EQ(0.0f, flare.Parameters[3]) << i;
        }
    }
    CQDL2SolarFlare::ResetSolarFlare(&flare);
    EXPECT_EQ(0, flare.Active);
    EXPECT_FLOAT_EQ(-1.0f, flare.Parameters[0]);
    EXPECT_FLOAT_EQ(2.0f, flare.Delay);
}

} // namespace

// The data tree's clear-sky ambient carries its sun: read through the mixer as the game
// reads the map's ambient, the sun stands toward the ambient's light inside the far plane,
// has its two flares, and once shown its model and flare models stream in and are shown.
TEST_F(SunOfAmbient, TheSampleMapsAmbientHasASunThatIsShown)
{
    ASSERT_TRUE(HasTestDevice());
    qeAmbient* ambient = QEngine->AmbientMixer.CreateAmbient(L"Data\\Ambients\\Weather\\Default.amb");
    ASSERT_NE(nullptr, ambient);
    ASSERT_EQ(1u, ambient->Suns.ElementNum());
    CMVSun* sun = SunOf(ambient, 0);
    EXPECT_STREQ(L"Data\\Models\\Sky\\Sun.asb", sun->FileName);
    ASSERT_EQ(2u, sun->Flares.ElementNum());
    EXPECT_STREQ(L"Data\\Models\\Sky\\SunFlare.asb", sun->Flares[0]->FileName);
    const qeFloat3 p = sun->Position;
    const float distance = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    EXPECT_LT(distance + 700.0f, 2640.0f) << "the sun lies beyond the far plane from the map's edge";
    const float light = std::sqrt(500.0f * 500.0f + 450.0f * 450.0f + 300.0f * 300.0f);
    EXPECT_NEAR(500.0f / light, p.x / distance, 0.001f);
    EXPECT_NEAR(450.0f / light, p.y / distance, 0.001f);
    EXPECT_NEAR(-300.0f / light, p.z / distance, 0.001f);

    QEngine->AmbientMixer.SetAmbient(ambient, false, 0);
    ASSERT_EQ(1, sun->Visible);
    QE_Mesh* mesh = nullptr;
    for (int tries = 0; tries < 300 && !(mesh && mesh->LoadState == MESH_LOADED); tries++) {
        UpdateShownSuns();
        UpdateMeshManager();                   // the game's frame hands streamed models to the loaders
        if (sun->Model.Meshes.ElementNum() > 0 && sun->Model.Meshes[0]) {
            mesh = GetMeshById(GetMeshIdSlot((uint32_t)sun->Model.Meshes[0]->MeshId));
        }
        Sleep(10);
    }
    ASSERT_NE(nullptr, mesh) << "the sun model names no mesh";
    ASSERT_EQ(MESH_LOADED, mesh->LoadState);
    UpdateShownSuns();
    EXPECT_EQ(1, sun->ModelLoaded);
    EXPECT_EQ(1, sun->Model.IsShown());
    MeshInstance* instance = GetMeshInstance((uint32_t)sun->Model.Meshes[0]->MeshId);
    ASSERT_NE(nullptr, instance);
    EXPECT_FLOAT_EQ((float)sun->SunIndex, instance->State.ShaderVectors[0][3]) << "the sun's index in the root's list";
    EXPECT_FLOAT_EQ(0.96f, instance->State.ShaderVectors[0][1]) << "the first sun colour";
    for (uint32_t f = 0; f < sun->Flares.ElementNum(); f++) {
        EXPECT_EQ(1, sun->Flares[f]->Loaded);
        EXPECT_GT(sun->Flares[f]->Model.Meshes.ElementNum(), 0u) << f;
    }
    EXPECT_EQ(1, sun->Flares[0]->Active) << "a new flare fires on its first step";
}

// The sun's ball of the data tree is drawn in its flat colour: seen from three units away
// it covers the middle of the picture in (1, 0.94, 0.72) and leaves the clear colour round it.
TEST(SunDraw, TheSunBallIsDrawnInItsFlatColour)
{
    ASSERT_TRUE(HasTestDevice());
    const int side = 128;
    SceneDrawTarget scene;
    ASSERT_HRESULT_SUCCEEDED(scene.Create(side));
    LoadMeshDrawShaders();
    CCamera* camera = AimMainCamera(qeFloat3(0, 0, -3), qeFloat3(0, 0, 0), 3.14159265f / 3.0f, 0.1f, 100.0f);
    const uint32_t id = CreateMesh(L"Data\\Models\\Sky\\Sun.mdl", true, false, 0, L"Data\\Models\\Sky\\Sun.mtr", nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
    ASSERT_TRUE(IsMeshReady(id));
    GetMeshInstance(id)->State.InView = 1;
    const float clear[4] = { 0.0f, 0.0f, 1.0f, 1.0f };
    scene.Begin(clear);
    WriteCameraToRecord(GetStaticMeshList()->FrameConstants, camera);
    DrawMesh(GetMesh(id), GetStaticMeshList()->FrameConstants, 0);
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> texels = scene.Read(&w, &h);
    ASSERT_EQ((size_t)side * side, texels.size());
    auto at = [&](int x, int y) { return texels[(size_t)y * side + (size_t)x]; };
    const uint32_t middle = at(side / 2, side / 2);
    EXPECT_NEAR(255, (int)(middle & 0xFF), 3);
    EXPECT_NEAR(240, (int)((middle >> 8) & 0xFF), 3);
    EXPECT_NEAR(184, (int)((middle >> 16) & 0xFF), 3);
    const uint32_t corner = at(4, 4);
    EXPECT_EQ(0u, corner & 0xFFFF) << "the corner does not stay clear of the ball";
    EXPECT_EQ(255u, (corner >> 16) & 0xFF);
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}
