#include "QE_Ambient.h"
#include "QE_FlareStack.h"
#include "QE_EngineGlobal.h"
#include "QE_EnvironmentCloudList.h"
#include "QE_Assembly.h"
#include "QE_PostEffect.h"
#include "QE_StaticMeshList.h"
#include "Morvane_Sun.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

class AmbientFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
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
    }

    static qeAmbient* Read(const char* name, const std::string& text)
    {
        const std::wstring path = L"Ambients\\" + std::wstring(name, name + strlen(name));
        EXPECT_TRUE(WriteDataFile(path, text));
        return QEngine->AmbientMixer.CreateAmbient(path.c_str());
    }
};

TEST_F(AmbientFile, ReadsTheLightFogDepthOfFieldAndGrading)
{
    LogCapture log;
    qeAmbient* a = Read("Full.amb",
                        "Light:\n{\n\tLightPosition:\t300 400 0\n\tLightColor:\t1.0 0.9 0.8\n}\n"
                        "Light: { LightPosition: 0 10 0 LightColor: 0.2 0.2 0.3 }\n"
                        "Fog_Enabled:\t1\nFog_Color:\t0.5 0.6 0.7 1.0\nFog_Density:\t0.002\nFog_StartDistance:\t40\n"
                        "Fog_EndDistance:\t900\nDoF_Enabled:\t1\nDoF_NearStrength:\t0.5\nDoF_FarEnd:\t300\n"
                        "LevelGamma:\t1.2 1.1 1.0\nLevelOutMax:\t0.9 0.8 0.7\nSaturation:\t0.3\n"
                        "CubePower:\t2.0\nLightSort:\t3\nCruiseTunnelColor:\t0.1 0.2 0.3 0.4\n"
                        "SkyParticles: { FadeSpeed: 5 } SkyParticles: { Transparent: 0.5 }\n"
                        "SpaceWinds: { SpaceWind: 4 SpaceWind: 7 }\nUnknownKey: 12\n");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Loaded, 1);
    ASSERT_EQ(a->Lights.ElementNum(), 2u);
    EXPECT_FLOAT_EQ(a->Lights[0]->Position.x, 300.0f);
    EXPECT_FLOAT_EQ(a->Lights[1]->Colour.z, 0.3f);
    EXPECT_EQ(a->FogEnabled, 1);
    EXPECT_FLOAT_EQ(a->FogColour.y, 0.6f);
    EXPECT_FLOAT_EQ(a->FogDensity, 0.002f);
    EXPECT_FLOAT_EQ(a->FogEndDistance, 900.0f);
    EXPECT_EQ(a->DofEnabled, 1);
    EXPECT_FLOAT_EQ(a->DofNearStrength, 0.5f);
    EXPECT_FLOAT_EQ(a->DofDistances[3], 300.0f);
    EXPECT_FLOAT_EQ(a->LevelGamma.x, 1.2f);
    EXPECT_FLOAT_EQ(a->LevelOutMax.z, 0.7f);
    EXPECT_FLOAT_EQ(a->Saturation, 0.3f);
    EXPECT_FLOAT_EQ(a->CubePower, 2.0f);
    EXPECT_EQ(a->LightSort, 3);
    EXPECT_FLOAT_EQ(a->Factors[3], 0.4f);
    EXPECT_EQ(a->SkyParticleCount, 2);
    EXPECT_FLOAT_EQ(a->SkyParticles[0].FadeSpeed, 5.0f);
    EXPECT_FLOAT_EQ(a->SkyParticles[1].Transparent, 0.5f);
    EXPECT_FLOAT_EQ(a->SkyParticles[1].FadeSpeed, 20.0f);
    ASSERT_EQ(a->Winds.ElementNum(), 2u);
    EXPECT_EQ(*a->Winds[1], 7);
    EXPECT_FALSE(log.Contains("Error")) << log.Text();

    // Made current, the first light gives the frame's sun: from its position to the origin.
    QEngine->AmbientMixer.SetAmbient(a, false, 0);
    EXPECT_NEAR(QEngine->AmbientMixer.SunDirection[0], -0.6f, 1e-5f);
    EXPECT_NEAR(QEngine->AmbientMixer.SunDirection[1], -0.8f, 1e-5f);
    EXPECT_TRUE(log.Contains("Error! SetAmmbient E1")) << "an ambient without a sky is reported";
    // The colour correction the frame hands to the post chain is the current ambient's.
    EXPECT_FLOAT_EQ(QEngine->AmbientMixer.GetMixedGamma().x, 1.2f);
    EXPECT_FLOAT_EQ(QEngine->AmbientMixer.GetMixedLevelOutMax().y, 0.8f);
    EXPECT_FLOAT_EQ(QEngine->AmbientMixer.GetMixedLevelOutMax().w, 1.0f);
}

// Without the game's sun table a "Sun:" block, nested blocks and all, is passed over: the
// ambient has no suns, the root's sun list stays as it was and the keys after it are read.
TEST_F(AmbientFile, SunBlocksArePassedOverWithoutTheGamesSunTable)
{
    const AmbientSunServices kept = AmbientSunServicesTable;
    AmbientSunServicesTable = AmbientSunServices();
    const uint32_t rootSuns = GetEngineSunList()->ElementNum();
    qeAmbient* a = Read("NoSunTable.amb", "Sun: { Size: 10 SolarFlare: { Delay: 1 2 } Size: 4 }\n"
                                          "Fog_Enabled:\t1\nSun: { Size: 3 }\nFog_Density:\t0.25\n");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(0u, a->Suns.ElementNum());
    EXPECT_EQ(rootSuns, GetEngineSunList()->ElementNum());
    EXPECT_EQ(a->FogEnabled, 1);
    EXPECT_FLOAT_EQ(a->FogDensity, 0.25f);
    AmbientSunServicesTable = kept;
}

// Missing and out-of-range values are reported and leave the defaults; the file is read on.
// A file that ends inside a block is answered false with the line that names it, and
// keeps what came before the cut.
TEST_F(AmbientFile, AFileCutInsideABlockIsAnsweredFalse)
{
    ASSERT_TRUE(WriteDataFile(L"Ambients\\Cut.amb", "CubePower:\t1.5\nLight:\n{\n\tLightColor:\t0.5 0.5 0.5\n"));
    qeAmbient ambient;
    LogCapture log;
    EXPECT_FALSE(LoadAmbientFromFile(&ambient, L"Ambients\\Cut.amb"));
    EXPECT_TRUE(log.Contains("Error! block not closed at the end of <Ambients\\Cut.amb>")) << log.Text();
    EXPECT_FLOAT_EQ(ambient.CubePower, 1.5f);
    ASSERT_TRUE(WriteDataFile(L"Ambients\\Whole.amb", "CubePower:\t1.5\nLight:\n{\n\tLightColor:\t0.5 0.5 0.5\n}\n"));
    qeAmbient whole;
    EXPECT_TRUE(LoadAmbientFromFile(&whole, L"Ambients\\Whole.amb"));
    ReleaseAmbientSuns(&ambient);
    ReleaseAmbientSuns(&whole);
}

TEST_F(AmbientFile, BadValuesAreReportedAndKeepTheDefaults)
{
    LogCapture log;
    qeAmbient* a = Read("Bad.amb",
                        "Fog_Density:\t-3\nFog_Color:\t2 0 0 1\nLevelGamma:\t0 1 1\nLightColor: 1 1 1\n"
                        "Light: { LightColor: -1 0 0 }\nSkyRotationUp:\t0 0 0\nDoF_NearStart:\tabc\n"
                        "Fog_StartDistance:\t500\nFog_EndDistance:\t100\nCubePower:\t1.5\n");
    ASSERT_NE(a, nullptr);
    for (const char* line : { "Fog_Density: value out of range", "Fog_Color: value out of range",
                              "LevelGamma: value out of range", "LightColor: value out of range",
                              "SkyRotationUp: zero vector", "DoF_NearStart: missing value",
                              "Fog_EndDistance: not beyond the start distance" }) {
        EXPECT_TRUE(log.Contains(std::string("Error! LoadAmbientFromFile <Ambients\\Bad.amb> ") + line))
            << line << "\n" << log.Text();
    }
    EXPECT_FLOAT_EQ(a->FogDensity, 0.0f);
    EXPECT_FLOAT_EQ(a->FogColour.x, 0.0f);
    EXPECT_FLOAT_EQ(a->LevelGamma.x, 1.0f);
    ASSERT_EQ(a->Lights.ElementNum(), 1u);
    EXPECT_FLOAT_EQ(a->Lights[0]->Colour.x, 0.0f);
    EXPECT_FLOAT_EQ(a->Up.y, 1.0f);
    EXPECT_FLOAT_EQ(a->DofDistances[0], 0.0f);
    EXPECT_FLOAT_EQ(a->FogStartDistance, 0.0f);
    EXPECT_FLOAT_EQ(a->FogEndDistance, 1000.0f);
    EXPECT_FLOAT_EQ(a->CubePower, 1.5f);   // read after the faults
}

TEST_F(AmbientFile, SharedByNameCloudsClampedAndAMissingSkyLeavesAnEmptyModel)
{
    qeAmbient* first = Read("Shared.amb", "Fog_Enabled: 1\nSpaceClouds: { Depth: 0.5 0.2 Scale: 0 0 }\n");
    qeAmbient* second = QEngine->AmbientMixer.CreateAmbient(L"Ambients\\Shared.amb");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->RefCount, 2);
    // Fog on without distances keeps those of a fresh slot.
    EXPECT_FLOAT_EQ(first->FogStartDistance, 0.0f);
    EXPECT_FLOAT_EQ(first->FogEndDistance, 1000.0f);
    EXPECT_FLOAT_EQ(first->Clouds.DepthRange[0], 1.0f);
    EXPECT_FLOAT_EQ(first->Clouds.DepthRange[1], 1.0f);
    EXPECT_FLOAT_EQ(first->Clouds.ScaleRange[0], 0.00001f);
    ReleseAmbient(&QEngine->AmbientMixer, first);
    EXPECT_EQ(first->Loaded, 1);

    LogCapture log;
    const int skies = GetSkyCount();
    qeAmbient* noSky = Read("NoSky.amb", "Sky:\tModels\\Missing\\Sky.asb\n");
    ASSERT_NE(noSky, nullptr);
    ASSERT_NE(noSky->Sky, nullptr);
    EXPECT_EQ(GetSkyCount(), skies + 1);
    EXPECT_TRUE(log.Contains("Error! LoadSky Can't open file 1 <Models\\Missing\\Sky.asb>")) << log.Text();
    EXPECT_EQ(noSky->Sky->RefCount, 1);
    // Switched to, the empty sky becomes current and the frame goes on without a model.
    QEngine->AmbientMixer.SetAmbient(noSky, false, 0);
    EXPECT_EQ(GetCurrentSky(), noSky->Sky);
    // The last user releases the sky with the ambient.
    ReleseAmbient(&QEngine->AmbientMixer, noSky);
    EXPECT_EQ(GetSkyCount(), skies);
    EXPECT_EQ(noSky->Sky, nullptr);
    EXPECT_EQ(GetCurrentSky(), nullptr);
}

// A cloud block names a cloud of the environment's list: that cloud is mixed in with the
// block's colour (white without one). A name the list does not hold, a block without a
// name and a bad colour add nothing or keep white; a release lets the mixers go.
TEST_F(AmbientFile, CloudBlocksMixInTheEnvironmentsCloudsByName)
{
    ClearEnvironmentClouds();
    ASSERT_EQ(0, AddEnvironmentCloud(L"Cirrus"));
    ASSERT_EQ(1, AddEnvironmentCloud(L"Storm"));
    LogCapture log;
    qeAmbient* ambient = Read("Clouds.amb", "SpaceClouds: {\n"
                                            "  SpaceCloud: { KeyName: Storm Color: 0.5 0.25 1 0.75 }\n"
                                            "  SpaceCloud: { KeyName: Cirrus }\n"
                                            "  SpaceCloud: { KeyName: Fog }\n"
                                            "  SpaceCloud: { KeyName: storm }\n"
                                            "  SpaceCloud: { Color: 1 0 0 1 }\n"
                                            "  SpaceCloud: { KeyName: Cirrus Color: 1 -2 0 1 }\n"
                                            "  Density: 0.5\n"
                                            "}\n");
    ASSERT_NE(ambient, nullptr);
    struct Expected {
        int32_t  Index;
        qeFloat4 Colour;
    };
    const Expected expected[] = { { 1, qeFloat4(0.5f, 0.25f, 1.0f, 0.75f) },
                                  { 0, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f) },
                                  { 0, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f) } };
    const CContainer<AmbientCloudMixer>& mixers = ambient->Clouds.CloudMixers;
    ASSERT_EQ(std::size(expected), mixers.ElementNum());
    for (uint32_t i = 0; i < mixers.ElementNum(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].Index, mixers[i]->Index);
        EXPECT_FLOAT_EQ(expected[i].Colour.x, mixers[i]->Colour.x);
        EXPECT_FLOAT_EQ(expected[i].Colour.y, mixers[i]->Colour.y);
        EXPECT_FLOAT_EQ(expected[i].Colour.z, mixers[i]->Colour.z);
        EXPECT_FLOAT_EQ(expected[i].Colour.w, mixers[i]->Colour.w);
    }
    // The block goes on after its clouds, and the bad colour is named.
    EXPECT_FLOAT_EQ(0.5f, ambient->Clouds.Density);
    EXPECT_TRUE(log.Contains("Error! LoadAmbientFromFile <Ambients\\Clouds.amb> Color: value out of range")) << log.Text();
    ReleseAmbient(&QEngine->AmbientMixer, ambient);
    EXPECT_EQ(0u, ambient->Clouds.CloudMixers.ElementNum());
    ClearEnvironmentClouds();
    EXPECT_EQ(0, GetEnvironmentCloudCount());
}

TEST_F(AmbientFile, EachSkyLoadIsItsOwnAndTheCurrentOneFallsBackToTheAmbients)
{
    qeSky* a = LoadSky(L"Models\\Missing\\Sky.asb");
    qeSky* b = LoadSky(L"Models\\Missing\\Sky.asb");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->RefCount, 1);
    EXPECT_EQ(b->RefCount, 1);
    SetCurrentSky(a);
    EXPECT_EQ(GetCurrentSky(), a);
    SetCurrentSky(a);                            // already current: nothing changes
    EXPECT_EQ(GetCurrentSky(), a);
    ReleaseSky(a);
    EXPECT_EQ(GetCurrentSky(), nullptr);
    qeAmbient ambient;
    ambient.Sky = b;
    QEngine->AmbientMixer.Current = &ambient;
    EXPECT_EQ(GetCurrentSky(), b);
    QEngine->AmbientMixer.Current = nullptr;
    ambient.Sky = nullptr;
    ReleaseSky(b);
    LogCapture log;
    ReleaseSky(nullptr);
    EXPECT_TRUE(log.Contains("Error! ReleaseSky Try release NULL sky."));
}

// The colour correction handed to the post chain blends from the current ambient to the
// next one while a transition runs.
TEST_F(AmbientFile, MixedLevelsFollowTheTransition)
{
    qeAmbient* from = Read("From.amb", "LevelInMax: 1.0 1.0 1.0\n");
    qeAmbient* to = Read("To.amb", "LevelInMax: 0.5 0.5 0.5\n");
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    EXPECT_FLOAT_EQ(mixer.GetMixedLevelInMax().x, 1.0f);   // no current ambient: neutral
    mixer.Current = from;
    mixer.Next = to;
    mixer.TransitionInProgress = 1;
    for (float timer : { 3.0f, 1.5f, 0.0f }) {
        mixer.BlendValue = timer;
        EXPECT_FLOAT_EQ(mixer.GetMixedLevelInMax().x, 1.0f - 0.5f * (1.0f - timer / 3.0f)) << timer;
    }
    mixer.TransitionInProgress = 0;
    EXPECT_FLOAT_EQ(mixer.GetMixedLevelInMax().x, 1.0f);
}

// Two ambients with skies of their own, a sun colour and a depth of field each.
struct TwoAmbients {
    qeAmbient* From;
    qeAmbient* To;
};

TwoAmbients ReadTwoAmbients(qeAmbient* (*read)(const char*, const std::string&))
{
    TwoAmbients two;
    two.From = read("MixFrom.amb", "Sky:\tModels\\Missing\\SkyA.asb\nLight: { LightPosition: 0 10 0 LightColor: 1 0 0 }\n"
                                   "LevelInMax: 1.0 1.0 1.0\nCruiseTunnelColor: 1 0 0 1\n");
    two.To = read("MixTo.amb", "Sky:\tModels\\Missing\\SkyB.asb\nLight: { LightPosition: 0 10 0 LightColor: 0 0 1 }\n"
                               "LevelInMax: 0.4 0.4 0.4\nCruiseTunnelColor: 0 0 1 1\n"
                               "DoF_Enabled: 1\nDoF_NearStrength: 0.6\nDoF_FarStrength: 0.9\nDoF_NearStart: 3\n"
                               "DoF_NearEnd: 13\nDoF_FarStart: 50\nDoF_FarEnd: 400\n");
    return two;
}

// A forward transition with a second per update: the current ambient's weight falls by a
// third each update and the next one is current on the third; every blended value follows
// the same weight.
TEST_F(AmbientFile, ATransitionBlendsOverThreeSecondsAndEndsOnTheNextAmbient)
{
    const TwoAmbients two = ReadTwoAmbients(&AmbientFile::Read);
    ASSERT_TRUE(two.From && two.To && two.From->Sky && two.To->Sky);
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    mixer.SetAmbient(two.From, false, 0);
    mixer.SetAmbient(two.From, true, 0);       // already current, none running: nothing changes
    EXPECT_EQ(0, mixer.TransitionInProgress);
    mixer.SetAmbient(two.To, true, 0);
    ASSERT_EQ(1, mixer.TransitionInProgress);
    EXPECT_FLOAT_EQ(0.0f, GetTransitionFraction(&mixer));
    mixer.SetAmbient(two.To, true, 0);         // the next one again: the transition goes on
    EXPECT_FLOAT_EQ(3.0f, mixer.BlendValue);
    struct Step {
        float    Timer;                        // after the update
        qeAmbient* Current;
        uint8_t  Running;
    };
    const Step steps[] = { { 2.0f, two.From, 1 }, { 1.0f, two.From, 1 }, { 0.0f, two.To, 0 } };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Timer);
        mixer.Changed = 0;
        UpdateAmbientMixer(&mixer, 1.0f);
        EXPECT_EQ(step.Current, mixer.Current);
        EXPECT_EQ(step.Running, mixer.TransitionInProgress);
        EXPECT_EQ(step.Running ? 0 : 1, mixer.Changed);
        const float t = step.Running ? step.Timer / 3.0f : 0.0f;   // the old ambient's weight
        EXPECT_NEAR(1.0f - t, GetTransitionFraction(&mixer), 1e-5f);
        EXPECT_NEAR(t, GetMixedLightColor(&mixer).x, 1e-5f) << "red of the old sun";
        EXPECT_NEAR(1.0f - t, GetMixedLightColor(&mixer).z, 1e-5f) << "blue of the new sun";
        EXPECT_NEAR(t, mixer.MixedCruiseTunnelColour.x, 1e-5f);
        EXPECT_NEAR(1.0f * t + 0.4f * (1.0f - t), mixer.GetMixedLevelInMax().x, 1e-5f);
    }
    EXPECT_EQ(GetCurrentSky(), two.To->Sky);
    EXPECT_EQ(1, two.To->Shown);
    EXPECT_EQ(0, two.From->Shown);
}

// An ambient's flares show and hide with it: through a transition of a second per update
// the current ambient's flare dims to two thirds, then one third, then goes out with its
// ambient, while the next one's brightens the other way and stays.
TEST_F(AmbientFile, TheFlaresOfBothAmbientsFollowTheTransition)
{
    const std::string flare = "Flare: { Sort: 3 Position: 0 100 0 FlarePart: 1 2 0 0 1 1 1 1 }\n";
    qeAmbient* from = Read("FlareFrom.amb", "Sky:\tModels\\Missing\\SkyA.asb\n" + flare);
    qeAmbient* to = Read("FlareTo.amb", "Sky:\tModels\\Missing\\SkyB.asb\n" + flare);
    ASSERT_TRUE(from && to && from->Sky && to->Sky);
    ASSERT_EQ(1u, from->Flares.ElementNum());
    ASSERT_EQ(1u, to->Flares.ElementNum());
    CFlare* old = GetFlare(*from->Flares[0]);
    CFlare* fresh = GetFlare(*to->Flares[0]);
    ASSERT_NE(old, fresh);
    EXPECT_EQ(0, old->Shown) << "a read ambient is hidden";

    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    mixer.SetAmbient(from, false, 0);
    EXPECT_EQ(1, old->Shown);
    EXPECT_EQ(1, old->Visible);
    EXPECT_FLOAT_EQ(1.0f, old->Intensity);
    EXPECT_EQ(0, fresh->Shown);
    mixer.SetAmbient(to, true, 0);
    struct Step {
        uint8_t OldShown;
        float   OldIntensity;
        float   NewIntensity;
    };
    const Step steps[] = { { 1, 2.0f / 3.0f, 1.0f / 3.0f }, { 1, 1.0f / 3.0f, 2.0f / 3.0f }, { 0, -1.0f, 1.0f } };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.NewIntensity);
        UpdateAmbientMixer(&mixer, 1.0f);
        EXPECT_EQ(step.OldShown, old->Shown);
        EXPECT_EQ(step.OldShown, old->Visible);
        if (step.OldShown) {
            EXPECT_NEAR(step.OldIntensity, old->Intensity, 1e-5f);
        }
        EXPECT_EQ(1, fresh->Shown);
        EXPECT_NEAR(step.NewIntensity, fresh->Intensity, 1e-5f);
    }
    ReleaseAmbientFlares(from);
    ReleaseAmbientFlares(to);
}

// Turned back after one second, the transition returns in one more second and leaves the
// old ambient current and shown; the next one is hidden.
TEST_F(AmbientFile, ATransitionTurnedBackReturnsToTheCurrentAmbient)
{
    const TwoAmbients two = ReadTwoAmbients(&AmbientFile::Read);
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    mixer.SetAmbient(two.From, false, 0);
    mixer.SetAmbient(two.To, true, 0);
    UpdateAmbientMixer(&mixer, 1.0f);
    EXPECT_FLOAT_EQ(2.0f, mixer.BlendValue);
    mixer.SetAmbient(two.From, true, 0);
    EXPECT_EQ(1, mixer.Reverse);
    EXPECT_EQ(1, mixer.TransitionInProgress) << "turned back, not restarted";
    UpdateAmbientMixer(&mixer, 0.5f);
    EXPECT_FLOAT_EQ(2.5f, mixer.BlendValue);
    EXPECT_NEAR(2.5f / 3.0f, GetMixedLightColor(&mixer).x, 1e-5f);
    UpdateAmbientMixer(&mixer, 0.5f);
    EXPECT_EQ(0, mixer.TransitionInProgress);
    EXPECT_EQ(0, mixer.Reverse);
    EXPECT_EQ(two.From, mixer.Current);
    EXPECT_EQ(1, two.From->Shown);
    EXPECT_EQ(0, two.To->Shown);
    EXPECT_EQ(GetCurrentSky(), two.From->Sky);
    EXPECT_FLOAT_EQ(1.0f, mixer.GetMixedLevelInMax().x);
}

// A loaded mesh slot of the mesh table and one instance of it, as a sky's model element
// holds it once its mesh has streamed in.
uint32_t LoadedSkyMesh(const wchar_t* name)
{
    const int32_t slot = AddMeshSlot();
    QE_Mesh* mesh = GetMeshById(slot);
    mesh->InUse = 1;
    mesh->LoadState = MESH_LOADED;
    wcscpy(mesh->FileName, name);
    return AddMeshInstance(slot);
}

// Two ambients whose skies are two loads of one sky model (the same mesh) keep one sky in
// the picture: the next sky's model stays hidden all through the transition. Skies of two
// meshes cross-fade: the next one is shown while the transition runs.
TEST_F(AmbientFile, SkiesOfTheSameMeshShowOneSkyThroughATransition)
{
    const uint32_t dome = LoadedSkyMesh(L"Data\\Models\\Sky\\Dome.mdl");
    const uint32_t other = LoadedSkyMesh(L"Data\\Models\\Sky\\Other.mdl");
    ASSERT_NE(0xFFFFFFFFu, dome);
    ASSERT_NE(0xFFFFFFFFu, other);
    struct Case {
        const char* What;
        uint32_t    NextMesh;
        uint8_t     NextShownWhileBlending;
    } cases[] = { { "same mesh", dome, 0 }, { "two meshes", other, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TwoAmbients two = ReadTwoAmbients(&AmbientFile::Read);
        ASSERT_TRUE(two.From && two.To && two.From->Sky && two.To->Sky);
        ASSERT_NE(two.From->Sky, two.To->Sky) << "two skies";
        ASSERT_GT(two.From->Sky->Assembly.ElementNum(), 0u);
        ASSERT_GT(two.To->Sky->Assembly.ElementNum(), 0u);
        QE_Assembly* from = two.From->Sky->Assembly[0];
        QE_Assembly* to = two.To->Sky->Assembly[0];
        from->Meshes.AddNew()->MeshId = (int32_t)dome;
        to->Meshes.AddNew()->MeshId = (int32_t)c.NextMesh;
        qeAmbientMixer& mixer = QEngine->AmbientMixer;
        mixer.SetAmbient(two.From, false, 0);
        // Shown otherwise than the transition will leave it, so that it has to act.
        to->ShowAssembly(c.NextShownWhileBlending == 0, 2);
        mixer.SetAmbient(two.To, true, 0);
        ASSERT_EQ(1, mixer.TransitionInProgress);
        for (int step = 0; step < 2; step++) {
            UpdateAmbientMixer(&mixer, 1.0f);
            ASSERT_EQ(1, mixer.TransitionInProgress);
            EXPECT_EQ(c.NextShownWhileBlending, to->Shown) << "the next sky, step " << step;
            EXPECT_EQ(1, from->Shown) << "the current sky, step " << step;
        }
        UpdateAmbientMixer(&mixer, 1.0f);
        EXPECT_EQ(0, mixer.TransitionInProgress);
        EXPECT_EQ(two.To, mixer.Current);
        EXPECT_EQ(1, to->Shown) << "the new current sky is shown";
        // The elements go with the skies; the slots stay the test's.
        from->Meshes[0]->MeshId = -1;
        to->Meshes[0]->MeshId = -1;
        mixer.Current = mixer.Next = nullptr;
        mixer.TransitionInProgress = 0;
        mixer.Ambients.DeleteAllPointers();
        ReleaseAllSkies();
    }
}

// A cube capture while a transition blends two skies: the current one alone is shown, the
// one being blended in is hidden until the next update gives it its fade back.
TEST_F(AmbientFile, ACaptureShowsTheCurrentSkyAloneUntilTheNextUpdate)
{
    const uint32_t dome = LoadedSkyMesh(L"Data\\Models\\Sky\\Dome.mdl");
    const uint32_t other = LoadedSkyMesh(L"Data\\Models\\Sky\\Other.mdl");
    ASSERT_NE(0xFFFFFFFFu, dome);
    ASSERT_NE(0xFFFFFFFFu, other);
    const TwoAmbients two = ReadTwoAmbients(&AmbientFile::Read);
    ASSERT_TRUE(two.From && two.To && two.From->Sky && two.To->Sky);
    ASSERT_GT(two.From->Sky->Assembly.ElementNum(), 0u);
    ASSERT_GT(two.To->Sky->Assembly.ElementNum(), 0u);
    QE_Assembly* from = two.From->Sky->Assembly[0];
    QE_Assembly* to = two.To->Sky->Assembly[0];
    from->Meshes.AddNew()->MeshId = (int32_t)dome;
    to->Meshes.AddNew()->MeshId = (int32_t)other;
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    mixer.SetAmbient(two.From, false, 0);
    from->ShowAssembly(false, 2);
    ShowOneSkyForCapture(&mixer);
    EXPECT_EQ(1, from->Shown) << "no transition: the current sky is shown";
    mixer.SetAmbient(two.To, true, 0);
    UpdateAmbientMixer(&mixer, 1.0f);
    ASSERT_EQ(1, mixer.TransitionInProgress);
    ASSERT_EQ(1, to->Shown) << "both skies are blended";
    ShowOneSkyForCapture(&mixer);
    EXPECT_EQ(0, to->Shown) << "the sky being blended in is hidden for the capture";
    EXPECT_EQ(1, from->Shown);
    EXPECT_EQ(two.From, mixer.Current) << "the transition is left as it was";
    EXPECT_FLOAT_EQ(2.0f, mixer.BlendValue);
    UpdateAmbientMixer(&mixer, 0.5f);
    EXPECT_EQ(1, to->Shown) << "the next update blends both again";
    ShowOneSkyForCapture(nullptr);
    from->Meshes[0]->MeshId = -1;
    to->Meshes[0]->MeshId = -1;
    mixer.Current = mixer.Next = nullptr;
    mixer.TransitionInProgress = 0;
    mixer.Ambients.DeleteAllPointers();
    ReleaseAllSkies();
}

// The depth of field handed to the post effects on each transition frame: blended from the
// one in force towards the next ambient's with the option on, switched off with it off.
TEST_F(AmbientFile, TheDepthOfFieldFollowsTheTransitionOrStaysOff)
{
    const TwoAmbients two = ReadTwoAmbients(&AmbientFile::Read);
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    CPostEffectSystem* post = GetPostEffectSystem();
    const uint8_t option = post->Options.DepthOfField;
    for (uint8_t on : { 1, 0 }) {
        SCOPED_TRACE(on);
        post->Options.DepthOfField = on;
        mixer.SetAmbient(two.From, false, 0);  // no depth of field: the neutral one
        mixer.Next = two.From;                 // as after a finished transition
        UpdateAmbientMixer(&mixer, 0.0f);      // idle: records the start values
        mixer.SetAmbient(two.To, true, 0);
        UpdateAmbientMixer(&mixer, 1.5f);      // half way
        float nearStrength = -1, farStrength = -1, nearStart = -1, nearEnd = -1, farStart = -1, farEnd = -1;
        GetDepthOfField(&nearStrength, &farStrength, &nearStart, &nearEnd, &farStart, &farEnd);
        EXPECT_EQ(1, post->DoFChanged[0]);
        if (on) {
            EXPECT_EQ(1, post->UseDoF);
            EXPECT_NEAR(0.3f, nearStrength, 1e-5f);
            EXPECT_NEAR(0.45f, farStrength, 1e-5f);
            EXPECT_NEAR(1.5f, nearStart, 1e-5f);
            EXPECT_NEAR(11.5f, nearEnd, 1e-5f);
            EXPECT_NEAR(35.0f, farStart, 1e-5f);
            EXPECT_NEAR(250.0f, farEnd, 1e-5f);
        } else {
            EXPECT_EQ(0, post->UseDoF);
            const float off[6] = { 0, 0, 0, 0, 0, 100 };
            const float got[6] = { nearStrength, farStrength, nearStart, nearEnd, farStart, farEnd };
            for (int i = 0; i < 6; i++) {
                EXPECT_FLOAT_EQ(off[i], got[i]) << i;
            }
        }
        UpdateAmbientMixer(&mixer, 2.0f);      // done
        EXPECT_EQ(two.To, mixer.Current);
        mixer.TransitionInProgress = 0;
    }
    post->Options.DepthOfField = option;
}

// The frame's second environment texture is the reflection cube of the ambient being
// blended in, only while the transition runs.
TEST_F(AmbientFile, TheBlendedInEnvironmentTextureIsTheNextAmbientsWhileBlending)
{
    const TwoAmbients two = ReadTwoAmbients(&AmbientFile::Read);
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    two.From->ReflectionCubemap = 11;          // ids the texture list is not asked about
    two.To->ReflectionCubemap = 22;
    mixer.SetAmbient(two.From, false, 0);
    EXPECT_EQ(-1, GetBlendedInEnvironmentTexture(&mixer));
    mixer.SetAmbient(two.To, true, 0);
    EXPECT_EQ(22, GetBlendedInEnvironmentTexture(&mixer));
    UpdateAmbientMixer(&mixer, 1.0f);
    EXPECT_EQ(22, GetBlendedInEnvironmentTexture(&mixer));
    UpdateAmbientMixer(&mixer, 2.0f);          // done: To is current, nothing is blended in
    EXPECT_EQ(two.To, mixer.Current);
    EXPECT_EQ(-1, GetBlendedInEnvironmentTexture(&mixer));
    two.From->ReflectionCubemap = -1;
    two.To->ReflectionCubemap = -1;
}

}   // namespace
