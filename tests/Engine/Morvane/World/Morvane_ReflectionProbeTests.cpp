// Reflection probes and the frame's reflection blend: a probe's cubemap is given back
// whichever way the probe goes (the world's removal or its level's release), the blend
// record follows the ambient mixer's current and next ambients, and the probe block's
// edge rules (a probe without a cubemap is not written, an unknown space type keeps the
// type read before).
#include <gtest/gtest.h>
#include "Morvane_ReflectionProbe.h"
#include "Morvane_World.h"
#include "QE_Ambient.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_MeshDraw.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <cstring>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const char* const ProbeLevel =
    "KeyName:\tProbes\n"
    "ReflectionProbe:\n{\n\tKeyName:\tPRB_Square\n\tPosition:\t1\t2\t3\n\tSphereSize:\t25\n"
    "\tReflectionCubemapPath:\tCaptures\n\tReflectionSpaceType:\tIndoorSpherical\n}\n";

int32_t UsesOf(int32_t texture)
{
    TextureSlot* slot = GetTexture(texture);
    if (!slot) {
        return -1;
    }
    const int32_t uses = slot->InUse ? slot->UseCount : 0;
    UnlockTexture(texture);
    return uses;
}

// The probe loads "<path>\<key name>.dds" as it reads its block and holds that texture
// until it is released: by the world's removal step when a script or the editor removes
// it, or by its level's release. Either way the texture's use goes, and only once.
TEST(ReflectionProbeTest, TheCubemapIsGivenBackByTheRemovalAndByTheLevelsRelease)
{
    QEngine->ApplicationKind = APPLICATION_GAME;
    ASSERT_TRUE(WriteDataFile(L"Probes.lev", ProbeLevel));
    const bool removedFirst[] = { true, false };
    for (bool removed : removedFirst) {
        SCOPED_TRACE(removed ? "removed by the world first" : "released with its level");
        CMorvane_World world;
        CMorvane_Level* level = world.CreateLevel();
        level->LoadLevel(L"Probes.lev", qeFloat3());
        ASSERT_EQ(1u, level->ReflectionProbes.ElementNum());
        CMVReflectionProbe* probe = level->ReflectionProbes[0];
        EXPECT_EQ(REFLECTION_INDOOR_SPHERICAL, probe->SpaceType);
        EXPECT_EQ(1, probe->CubemapChanged);
        // The sphere size is the actor's first general float, copied on by its update;
        // the level's update then clears the cubemap's change mark.
        EXPECT_FLOAT_EQ(25.0f, probe->NearValue);
        EXPECT_FLOAT_EQ(1.0f, probe->NearValueCopy);
        level->Enabled = 1;
        level->UpdateLevel();
        EXPECT_FLOAT_EQ(25.0f, probe->NearValueCopy);
        EXPECT_EQ(0, probe->CubemapChanged);
        const int32_t texture = probe->CubemapTexture;
        ASSERT_NE(-1, texture);
        std::string name = Narrow(GetTextureName(texture));
        for (char& ch : name) {
            ch = (char)tolower((unsigned char)ch);
        }
        EXPECT_NE(std::string::npos, name.find("captures\\prb_square.dds")) << name;
        EXPECT_EQ(1, UsesOf(texture));
        if (removed) {
            world.RemoveObject(probe, 0.0f);
            world.UpdateRemoveObjectReferences(false);
            EXPECT_EQ(0u, world.ReflectionProbeList.ElementNum());
            EXPECT_EQ(-1, probe->CubemapTexture);
            EXPECT_EQ(0, UsesOf(texture)) << "the world's removal keeps the cubemap";
        }
        world.RemoveLevelReferences(level);
        world.ReleasePendingLevels();
        EXPECT_EQ(0u, world.Levels.ElementNum());
        EXPECT_EQ(0, UsesOf(texture)) << "the level's release keeps the cubemap (or gives it back twice)";
    }
}

// Current and next cubemaps with their weight, for the frame: the blend runs only while
// the mixer blends two ambients; without a current ambient the mixer's own stands in;
// without a world the record is left as it was.
TEST(ReflectionProbeTest, TheBlendRecordFollowsTheMixersAmbients)
{
    CMorvane_World world;
    qeAmbient day, dusk;
    day.ReflectionCubemap = 7;
    dusk.ReflectionCubemap = 9;
    struct Case {
        const char* Name;
        bool        World;
        qeAmbient*  Current;
        qeAmbient*  Next;
        float       Blend;
        int32_t     ExpectCurrent, ExpectNext;
        float       ExpectWeight;
    };
    const Case cases[] = {
        { "settled", true, &day, nullptr, 0.0f, 7, 7, 0.0f },
        { "blending", true, &day, &dusk, 1.5f, 7, 9, 0.5f },
        { "blend just begun", true, &day, &dusk, 3.0f, 7, 9, 0.0f },
        { "blend over, next still named", true, &day, &dusk, 0.0f, 7, 7, 0.0f },
        { "blend time without a next ambient", true, &day, nullptr, 2.0f, 7, 7, 0.0f },
        { "no current ambient", true, nullptr, nullptr, 0.0f, -1, -1, 0.0f },
        { "no world", false, &day, &dusk, 1.5f, 123, 456, 0.25f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        qeAmbientMixer mixer;
        mixer.Current = c.Current;
        mixer.Next = c.Next;
        mixer.BlendValue = c.Blend;
        QEngine->World = c.World ? &world : nullptr;
        ReflectionBlendRecord record;
        record.Current = 123;
        record.Next = 456;
        record.Weight = 0.25f;
        UpdateReflectionBlend(&record, &mixer);
        EXPECT_EQ(c.ExpectCurrent, record.Current);
        EXPECT_EQ(c.ExpectNext, record.Next);
        EXPECT_FLOAT_EQ(c.ExpectWeight, record.Weight);
        mixer.Current = nullptr;
        mixer.Next = nullptr;
    }
    QEngine->World = nullptr;
}

// What the frame's shaders get: the record at the start of the per-frame block and its
// two cubemaps as the frame's environment textures, refreshed each time it is copied.
TEST(ReflectionProbeTest, TheBlendRecordIsCopiedIntoTheFrameConstants)
{
    CMorvane_World world;
    QEngine->World = &world;
    qeAmbient day, dusk;
    day.ReflectionCubemap = 11;
    dusk.ReflectionCubemap = 12;
    struct Case {
        const char* Name;
        qeAmbient*  Next;
        float       Blend;
    };
    const Case cases[] = { { "blending", &dusk, 0.75f }, { "settled", nullptr, 0.0f }, { "blending again", &dusk, 2.25f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        qeAmbientMixer mixer;
        mixer.Current = &day;
        mixer.Next = c.Next;
        mixer.BlendValue = c.Blend;
        ReflectionBlendRecord record;
        UpdateReflectionBlend(&record, &mixer);
        CopyReflectionBlendToFrame(&record);
        const uint8_t* block = GetFrameConstantBlock();
        int32_t current = 0, next = 0;
        float weight = -1.0f;
        memcpy(&current, block + 0, 4);
        memcpy(&next, block + 4, 4);
        memcpy(&weight, block + 8, 4);
        EXPECT_EQ(record.Current, current);
        EXPECT_EQ(record.Next, next);
        EXPECT_FLOAT_EQ(record.Weight, weight);
        EXPECT_EQ(day.ReflectionCubemap, GetMeshDrawSettings()->EnvironmentTexture);
        EXPECT_EQ(c.Next ? dusk.ReflectionCubemap : day.ReflectionCubemap, GetMeshDrawSettings()->BlendedEnvironmentTexture);
        mixer.Current = nullptr;
        mixer.Next = nullptr;
    }
    // The record's start value (no ambient yet) binds no environment texture at all.
    ResetReflectionBlendRecord();
    CopyReflectionBlendToFrame(GetReflectionBlendRecord());
    EXPECT_EQ(-1, GetMeshDrawSettings()->EnvironmentTexture);
    EXPECT_EQ(-1, GetMeshDrawSettings()->BlendedEnvironmentTexture);
    QEngine->World = nullptr;
}

// A probe block read into a probe that already has a type: an unknown type name keeps it;
// a probe without a captured cubemap is left out of the file with its "Error!" line, and
// one with a type outside the three has no type line.
TEST(ReflectionProbeTest, BlockEdgeRules)
{
    ASSERT_TRUE(WriteDataFile(L"Probe.txt", "{\n\tKeyName:\tPRB_Odd\n\tReflectionSpaceType:\tUnderwater\n}\nAfter:\n"));
    CMVReflectionProbe probe;
    probe.Initialize();
    probe.SpaceType = REFLECTION_INDOOR_BOX;
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(L"Probe.txt", L"r"));
    ASSERT_TRUE(probe.LoadReflectionProbe(reader));
    EXPECT_EQ(REFLECTION_INDOOR_BOX, probe.SpaceType);
    EXPECT_EQ("PRB_Odd", Narrow(probe.GetKeyName()));
    ASSERT_TRUE(reader.Next());
    EXPECT_TRUE(reader.Is(L"After:")) << "the block's end is taken, the next token is not";

    LogCapture log;
    {
        QE_FileIO out;
        ASSERT_EQ(0, out.OpenFile(L"NoCubemap.lev", L"w"));
        probe.SaveReflectionProbe(out);
        out.CloseFile();
    }
    EXPECT_EQ("", ReadFileBytes(L"NoCubemap.lev"));
    EXPECT_TRUE(log.Contains("Error! CMVReflectionProbe::SaveReflectionProbe needs to have a captured cubemap"));

    probe.CubemapTexture = 5;                  // as if captured; never released by this test
    probe.SpaceType = 7;
    {
        QE_FileIO out;
        ASSERT_EQ(0, out.OpenFile(L"OddType.lev", L"w"));
        probe.SaveReflectionProbe(out);
        out.CloseFile();
    }
    const std::string saved = ReadFileBytes(L"OddType.lev");
    EXPECT_NE(std::string::npos, saved.find("\tKeyName:\tPRB_Odd")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("ReflectionSpaceType:")) << saved;
    probe.CubemapTexture = -1;
}

}  // namespace
