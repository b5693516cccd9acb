// The ambient file writer: an ambient read from a file, written and read back by the
// engine's ambient reader gives the same values (flare sorts, wind entries, cloud names,
// suns and their solar flares included), and written again gives the same bytes; the
// lines it leaves out and the lines it always writes.
#include "QE_AmbientWriter.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_EnvironmentCloudList.h"
#include "QE_FlareStack.h"
#include "QE_PostEffect.h"
#include "Morvane_Sun.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Suns stores its entries under another pointer type and the cast checks nothing at run time, so
// it holds only for entries that were created as CMVSun, as the one in the flare and sun test
// below is.
CMVSun* SunOf(const qeAmbient* ambient, uint32_t i) { return static_cast<CMVSun*>(ambient->Suns[i]); }

// A levels file of 60 bytes: the version word, then records of five big-endian words
// (input black, input white, output black, output white, gamma x 100).
std::string LevelsFile()
{
    std::string bytes;
    // Appends the low 16 bits of v, high byte first: 240 becomes 00 F0.
    auto word = [&bytes](int v) {
        bytes.push_back((char)((v >> 8) & 0xFF));
        bytes.push_back((char)(v & 0xFF));
    };
    word(2);
    // Six records of ten bytes after the two-byte version word come to 62 bytes.
    for (int record = 0; record < 6; record++) {
        word(10);
        word(240);
        word(5);
        word(250);
        word(120);
    }
    while (bytes.size() < 60) {
        word(0);
    }
    // Cutting the 62 bytes to 60 drops the fifth word of the sixth record, so five records are
    // whole and the last one is short.
    return bytes.substr(0, 60);
}

// Numbers differ between neighbouring fields, so that a swapped pair shows up in the checks. The
// .asb names point to files the fixture does not create: what has to survive is the name. Flare
// part values have at most two decimals, because the writer prints them with two.
const char* const SOURCE =
    "Sky:\tAmbWriter\\NoSky.asb\n"
    "Saturation:\t0.3\nBrightness:\t0.1 0.2 0.3\nContrast:\t0.4 0.5 0.6\n"
    "LevelGamma:\t1.2 1.1 1.0\nLevelInMin:\t0.1 0.1 0.1\nLevelInMax:\t0.9 0.9 0.9\n"
    "LevelOutMin:\t0.05 0.05 0.05\nLevelOutMax:\t0.95 0.9 0.85\n"
    "CubeMultyplier:\t1.5\nCubePower:\t2\nCubeSaturation:\t0.75\n"
    "CameraDirtTexture:\tCameraDirt\nCameraDirtStrength:\t0.5\nCameraDirtPower:\t2\n"
    "CruiseTunnelColor:\t0.1 0.2 0.3 0.4\n"
    "SkyRotationUp:\t0 1 0\nSkyRotationForward:\t0 0 -1\n"
    "DoF_Enabled:\t1\nDoF_NearStrength:\t0.25\nDoF_FarStrength:\t0.75\nDoF_NearStart:\t1\nDoF_NearEnd:\t12\n"
    "DoF_FarStart:\t60\nDoF_FarEnd:\t500\n"
    "Fog_Enabled:\t1\nFog_Density:\t0.002\nFog_Power:\t1.5\nFog_Color:\t0.5 0.6 0.7 1\n"
    "Fog_StartDistance:\t40\nFog_EndDistance:\t900\n"
    "ColorCorrection:\tAmbWriter\\Levels.alv\n"
    "Light:\n{\n\tLightPosition:\t300 400 0\n\tLightColor:\t1 0.9 0.8\n}\n"
    "Light:\n{\n\tLightPosition:\t0 10 0\n\tLightColor:\t0.2 0.2 0.3\n}\n"
    "LightSort:\t3\n"
    "SpaceWinds:\n{\n\tSpaceWind:\t4\n\tSpaceWind:\t7\n}\n"
    "SpaceClouds:\n{\n\tDensity:\t0.5\n\tColor:\t0.9 0.8 0.7 1\n\tDepth:\t2 12\n\tScale:\t1 3\n"
    "\tSpaceCloud:\n\t{\n\t\tKeyName:\tStorm\n\t\tColor:\t0.5 0.4 0.3 1\n\t}\n}\n"
    "SkyParticles:\n{\n\tTransparent:\t0.8\n\tFadeSpeed:\t10\n\tOffsetFactor:\t0.5\n}\n"
    "Flare:\n{\n\tSort:\t5\n\tPosition:\t10 200 -30\n\tFocusY:\t0.5\n\tSize:\t1500\n"
    "\tFlarePart:\t1\t2 0.5 0.25 1 0.9 0.8 0.7\n\tFlarePart:\t2\t3 -0.5 0 0.6 0.5 0.4 0.3\n}\n"
    "Sun:\n{\n\tPosition:\t52000 43000 -32000\n\tRotation:\t0.1 0.2 0.3\n\tKeyName:\tSUN_DAY\n"
    "\tName:\tDaySun\n\tFileName:\tAmbWriter\\NoSun.asb\n\tSize:\t900\n"
    "\tSunColor0:\t1 0.9 0.6 1\n\tSunColor1:\t0.8 0.7 0.2 0.5\n\tSunGlowColor:\t1 0.8 0.4 1\n"
    "\tSunSpotTreshold:\t0.35\n"
    "\tSolarFlare:\n\t{\n\t\tFileName:\tAmbWriter\\NoFlare.asb\n\t\tSize:\t2 3\n\t\tDelay:\t4 6\n\t\tDuration:\t0.5 1.5\n\t}\n"
    "}\n";

class AmbientWriter : public ::testing::Test {
protected:
    // The base tables come first because the camera dirt name is looked up in them; releasing
    // before loading drops tables an earlier suite may have left. The sun services have to be in
    // place before an ambient with a Sun block is read.
    static void SetUpTestSuite()
    {
        EnsureEngineRoot();
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitFlareSystem();
        InstallAmbientSunServices();
    }
    static void TearDownTestSuite()
    {
        ReleaseFlareSystem();
        ReleaseBase();
    }
    void SetUp() override
    {
        // The folder has to exist before the levels file is written into it. If that write fails,
        // the fatal assertion ends SetUp and the test body is not run, while TearDown still is.
        MakeFolders(L"AmbWriter");
        ASSERT_TRUE(WriteDataFile(L"AmbWriter\\Levels.alv", LevelsFile()));
        // Clearing first makes the list hold just these two names. Storm goes in second, so a
        // reader that fell back to the first entry would be caught.
        ClearEnvironmentClouds();
        AddEnvironmentCloud(L"Cirrus");
        AddEnvironmentCloud(L"Storm");
    }
    void TearDown() override
    {
        for (auto& a : Ambients) {
            // Forces the count to one, whatever the test left there, so that the single release
            // below counts as the last one. The object itself belongs to the vector and has to
            // live until clear().
            a->RefCount = 1;
            ReleseAmbient(&QEngine->AmbientMixer, a.get());
        }
        Ambients.clear();
        // Skies and flares go after the ambients, which still refer to them by pointer and by id
        // while they are being released.
        ReleaseAllSkies();
        ReleaseAllFlares();
        ClearEnvironmentClouds();
        DeleteTree(L"AmbWriter");
    }
    // The ambient is stored before it is loaded, so TearDown releases it even when loading fails.
    // A failed load is recorded but does not stop the test, and the caller gets the ambient as it
    // then stands. The pointer stays good when the vector grows, since only the unique_ptr moves:
    // the first ambient is still usable after a second Read.
    qeAmbient* Read(const wchar_t* path)
    {
        Ambients.push_back(std::make_unique<qeAmbient>());
        EXPECT_TRUE(LoadAmbientFromFile(Ambients.back().get(), path)) << Narrow(path);
        return Ambients.back().get();
    }
    // Nothing is loaded here, so every value a test does not set is the one a new qeAmbient starts
    // with.
    qeAmbient* Fresh()
    {
        Ambients.push_back(std::make_unique<qeAmbient>());
        return Ambients.back().get();
    }
    // The text the writer gives the ambient.
    static std::string Written(const qeAmbient* a)
    {
        // Each call writes to the same path, so the returned string is the only copy that outlasts
        // the next call.
        EXPECT_TRUE(SaveAmbient(a, L"AmbWriter\\Lines.amb"));
        return ReadFileBytes(L"AmbWriter\\Lines.amb");
    }
    // Owns every ambient a test makes; Read and Fresh hand out plain pointers that must not be
    // deleted or kept past TearDown.
    std::vector<std::unique_ptr<qeAmbient>> Ambients;
};

}   // namespace

// Source.amb is read into a, a is saved and read into b, and b is saved again. The fields of b are
// compared with the literals in SOURCE rather than with a, so a value lost in the first read is
// noticed as well as one lost in writing.
TEST_F(AmbientWriter, WhatIsWrittenReadsBackTheSameAndWritesTheSameBytes)
{
    ASSERT_TRUE(WriteDataFile(L"AmbWriter\\Source.amb", SOURCE));
    const qeAmbient* a = Read(L"AmbWriter\\Source.amb");
    ASSERT_TRUE(SaveAmbient(a, L"AmbWriter\\Saved.amb"));
    const qeAmbient* b = Read(L"AmbWriter\\Saved.amb");

    // Pointers and element counts use ASSERT because the lines after them dereference or index
    // what was checked.
    ASSERT_NE(b->Sky, nullptr);
    EXPECT_EQ(Narrow(b->Sky->Name), "AmbWriter\\NoSky.asb");
    EXPECT_FLOAT_EQ(b->Saturation, 0.3f);
    EXPECT_FLOAT_EQ(b->Brightness.z, 0.3f);
    EXPECT_FLOAT_EQ(b->Contrast.x, 0.4f);
    EXPECT_FLOAT_EQ(b->LevelGamma.x, 1.2f);
    EXPECT_FLOAT_EQ(b->LevelOutMax.z, 0.85f);
    EXPECT_FLOAT_EQ(b->CubeMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(b->CubeSaturation, 0.75f);
    EXPECT_EQ(b->CameraDirtRow, GetFieldIdByColumn(19, 1, L"CameraDirt"));
    // Without this check, a lookup that failed on both sides would pass the comparison above with
    // two equal "no row" values.
    EXPECT_GE(b->CameraDirtRow, 0);
    EXPECT_FLOAT_EQ(b->CameraDirtPower, 2.0f);
    // Factors holds the CruiseTunnelColor values; index 3 is the fourth, 0.4.
    EXPECT_FLOAT_EQ(b->Factors[3], 0.4f);
    EXPECT_EQ(b->DofEnabled, 1);
    EXPECT_FLOAT_EQ(b->DofNearStrength, 0.25f);
    // Index 1 is DoF_NearEnd, 12, and index 3 below is DoF_FarEnd, 500.
    EXPECT_FLOAT_EQ(b->DofDistances[1], 12.0f);
    EXPECT_FLOAT_EQ(b->DofDistances[3], 500.0f);
    EXPECT_EQ(b->FogEnabled, 1);
    EXPECT_FLOAT_EQ(b->FogDensity, 0.002f);
    EXPECT_FLOAT_EQ(b->FogColour.y, 0.6f);
    EXPECT_FLOAT_EQ(b->FogEndDistance, 900.0f);
    EXPECT_EQ(Narrow(b->ColourCorrection.Path), "AmbWriter\\Levels.alv");
    ASSERT_EQ(b->Lights.ElementNum(), 2u);
    EXPECT_FLOAT_EQ(b->Lights[0]->Position.y, 400.0f);
    EXPECT_FLOAT_EQ(b->Lights[1]->Colour.z, 0.3f);
    EXPECT_EQ(b->LightSort, 3);
    ASSERT_EQ(b->Winds.ElementNum(), 2u);
    EXPECT_EQ(*b->Winds[0], 4);
    EXPECT_EQ(*b->Winds[1], 7);
    EXPECT_FLOAT_EQ(b->Clouds.Density, 0.5f);
    EXPECT_FLOAT_EQ(b->Clouds.DepthRange[1], 12.0f);
    ASSERT_EQ(b->Clouds.CloudMixers.ElementNum(), 1u);
    // The file carries the cloud's name and the ambient its index, so the expected index is looked
    // up by name instead of being fixed here.
    EXPECT_EQ(b->Clouds.CloudMixers[0]->Index, FindEnvironmentCloud(L"Storm"));
    EXPECT_FLOAT_EQ(b->Clouds.CloudMixers[0]->Colour.y, 0.4f);
    ASSERT_EQ(b->SkyParticleCount, 1);
    EXPECT_FLOAT_EQ(b->SkyParticles[0].FadeSpeed, 10.0f);
    EXPECT_FLOAT_EQ(b->SkyParticles[0].OffsetFactor, 0.5f);
    // BackFactor is the complement of the file's Transparent value: 1 - 0.8 = 0.2. The writer has
    // to turn it back, or the value would flip on each save.
    EXPECT_FLOAT_EQ(b->SkyParticles[0].BackFactor, 0.2f);
    ASSERT_EQ(b->Flares.ElementNum(), 1u);
    // Flares holds ids, not objects, so the flare is fetched from the flare system.
    const CFlare* flare = GetFlare(*b->Flares[0]);
    EXPECT_EQ(flare->Sort, 5);
    EXPECT_FLOAT_EQ(flare->Position.z, -30.0f);
    EXPECT_FLOAT_EQ(flare->FocusY, 0.5f);
    EXPECT_FLOAT_EQ(flare->Size, 1500.0f);
    ASSERT_EQ(flare->FlarePart.ElementNum(), 2u);
    // After the texture number come size, offset, absolute offset and four colour values, so "2, 3
    // -0.5 0 ..." gives texture 2, size 3 and offset -0.5.
    EXPECT_EQ(flare->FlarePart[1]->PatchTexture, 2);
    EXPECT_FLOAT_EQ(flare->FlarePart[1]->PatchSize, 3.0f);
    EXPECT_FLOAT_EQ(flare->FlarePart[1]->PatchOffset, -0.5f);
    EXPECT_FLOAT_EQ(flare->FlarePart[0]->PatchOffsetAbs, 0.25f);
    EXPECT_FLOAT_EQ(flare->FlarePart[0]->PatchColor.w, 0.7f);
    ASSERT_EQ(b->Suns.ElementNum(), 1u);
    const CMVSun* sun = SunOf(b, 0);
    EXPECT_FLOAT_EQ(sun->Position.y, 43000.0f);
    EXPECT_FLOAT_EQ(sun->Rotation.z, 0.3f);
    EXPECT_EQ(Narrow(sun->GetKeyName()), "SUN_DAY");
    EXPECT_EQ(Narrow(sun->Name), "DaySun");
    EXPECT_EQ(Narrow(sun->FileName), "AmbWriter\\NoSun.asb");
    EXPECT_FLOAT_EQ(sun->Size, 900.0f);
    EXPECT_FLOAT_EQ(sun->SunColor1.w, 0.5f);
    EXPECT_FLOAT_EQ(sun->SunGlowColor.y, 0.8f);
    EXPECT_FLOAT_EQ(sun->SunSpotThreshold, 0.35f);
    ASSERT_EQ(sun->Flares.ElementNum(), 1u);
    EXPECT_EQ(Narrow(sun->Flares[0]->FileName), "AmbWriter\\NoFlare.asb");
    EXPECT_FLOAT_EQ(sun->Flares[0]->Size[1], 3.0f);
    EXPECT_FLOAT_EQ(sun->Flares[0]->DelayRange[0], 4.0f);
    EXPECT_FLOAT_EQ(sun->Flares[0]->DurationRange[1], 1.5f);

    // Saving b, not a, shows that the number formatting has settled: a value rounded in the first
    // save must print the same after being read back.
    ASSERT_TRUE(SaveAmbient(b, L"AmbWriter\\Again.amb"));
    const std::string first = ReadFileBytes(L"AmbWriter\\Saved.amb");
    EXPECT_EQ(first, ReadFileBytes(L"AmbWriter\\Again.amb"));
    // Single-byte text with CR LF line ends; the cruise colour is the one indented top-level key.
    EXPECT_NE(first.find("\r\n\tCruiseTunnelColor:\t0.1000\t0.2000\t0.3000\t0.4000\r\n"), std::string::npos);
    // Part values have two decimals where the cruise colour has four, and the texture number is a
    // plain integer.
    EXPECT_NE(first.find("\tFlarePart:\t2\t3.00\t-0.50\t0.00\t0.60\t0.50\t0.40\t0.30\r\n"), std::string::npos);
    EXPECT_NE(first.find("\t\tKeyName:\tStorm\r\n"), std::string::npos);
}

// What a plain ambient writes and leaves out: flags other than 1 are off, no texture and
// no camera dirt give no lines, the wind and cloud blocks are always there.
TEST_F(AmbientWriter, LinesLeftOutAndLinesAlwaysWritten)
{
    qeAmbient* a = Fresh();
    // Two is nonzero without being 1, so a writer that merely tested for nonzero would fail here.
    a->DofEnabled = 2;
    a->FogEnabled = 2;
    // Minus one stands for "none" in this row and in the two cubemap fields below.
    a->CameraDirtRow = -1;
    a->ReflectionCubemap = -1;
    a->AdditionalCubemap = -1;
    const std::string text = Written(a);
    // The colon keeps a search from hitting longer keys: "Light:" does not match LightSort, nor
    // "Sky:" SkyRotationUp. "DoF_" and "Fog_" cover whole groups of keys.
    for (const char* absent : { "DoF_", "Fog_", "CameraDirtTexture:", "TextureReflect:", "TextureAditionalCube:",
                                "Sky:", "Light:", "Flare:", "Sun:", "SpaceCloud:", "SkyParticles:" }) {
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    }
    // These are the starting values of a new ambient. A key or brace without a value is still
    // followed by a tab before the line end, so the expected blocks contain "{\t".
    for (const char* present :
         { "CameraDirtStrength:\t0.0000\r\n", "CameraDirtPower:\t1.0000\r\n", "LightSort:\t2\r\n",
           "SpaceWinds:\t\r\n{\t\r\n}\t\r\n",
           "SpaceClouds:\t\r\n{\t\r\n\tDensity:\t1.0000\r\n\tColor:\t1.0000\t1.0000\t1.0000\t1.0000\r\n"
           "\tDepth:\t2.0000\t10.0000\r\n\tScale:\t1.0000\t1.0000\r\n}\t\r\n",
           "ColorCorrection:\tData\\Ambients\\ColorCorrection\\Default.alv\r\n" }) {
        EXPECT_NE(text.find(present), std::string::npos) << present;
    }
}

TEST_F(AmbientWriter, FlarePartsSortsAndUnnamedSuns)
{
    qeAmbient* a = Fresh();
    const int32_t id = CreateFlare();
    a->Flares.AddValue(id);
    CFlare* flare = GetFlare(id);
    flare->Sort = 4;
    CFlarePart part;
    // The seven values after the texture are 7 and then 1 to 6, all different, so two fields
    // written in the wrong order change the expected line.
    part.PatchTexture = 3;
    part.PatchSize = 7.0f;
    part.PatchOffset = 1.0f;
    part.PatchOffsetAbs = 2.0f;
    part.PatchColor = qeFloat4(3.0f, 4.0f, 5.0f, 6.0f);
    flare->FlarePart.AddValue(part);
    CMVSun* sun = new CMVSun;                   // never named: NameState stays -1
    a->Suns.Add(sun);
    const std::string text = Written(a);
    EXPECT_NE(text.find("\tFlarePart:\t3\t7.00\t1.00\t2.00\t3.00\t4.00\t5.00\t6.00\r\n"), std::string::npos);
    EXPECT_NE(text.find("\tSort:\t4\r\n"), std::string::npos);
    EXPECT_NE(text.find("Sun:\t\r\n{\t\r\n"), std::string::npos);
    // A sun without a name still gets its Name line, with the word ERROR as the value. The leading
    // tab keeps KeyName and FileName from matching.
    EXPECT_NE(text.find("\tName:\tERROR\r\n"), std::string::npos);
    // Empty texts are left out: a "FileName:" without value would swallow the next key.
    EXPECT_EQ(text.find("FileName:"), std::string::npos);
    // Searching the whole text works because this ambient has no cloud entry, which would write a
    // KeyName of its own.
    EXPECT_EQ(text.find("KeyName:"), std::string::npos);
}

// A camera-dirt row the table does not hold is logged and left out: its placeholder text
// would be read back as three words, and the value after it taken for a key.
TEST_F(AmbientWriter, AnUnresolvedCameraDirtRowIsLoggedAndNotWritten)
{
    qeAmbient* a = Fresh();
    a->CameraDirtRow = 999;
    a->CameraDirtStrength = 0.5f;
    // The capture has to start before the save, since the row is looked up, and the error logged,
    // while the text is being written.
    LogCapture log;
    const std::string text = Written(a);
    EXPECT_TRUE(log.Contains("Error! QueryFieldString(Wrong Base Link)"));
    EXPECT_EQ(text.find("Wrong Base Link"), std::string::npos);
    EXPECT_EQ(text.find("CameraDirtTexture:"), std::string::npos);
    // Leaving out the texture does not take the strength with it: 0.5 is still written.
    EXPECT_NE(text.find("CameraDirtStrength:\t0.5000\r\n"), std::string::npos);
}

TEST_F(AmbientWriter, AFileThatCannotBeCreatedIsAFailure)
{
    qeAmbient* a = Fresh();
    LogCapture log;
    // The parent folders do not exist and the writer does not make them, so opening the file
    // fails; the caller learns of it from the return value as well as the log.
    EXPECT_FALSE(SaveAmbient(a, L"AmbWriter\\No\\Such\\Folder\\A.amb"));
    EXPECT_TRUE(log.Contains("Error!! OpenFile"));
    // The folder in this path does exist, so it is the null ambient that makes the save fail.
    EXPECT_FALSE(SaveAmbient(nullptr, L"AmbWriter\\A.amb"));
}
