/*
 * Checks how a scene's suns and local lights are packed into the light array of a mesh constant
 * block, and how the light set answers an index it does not have. Each packing test fills a
 * SceneLightSet, lets FillLightConstants write into a Block whose bytes were preset to a guard
 * value, then reads floats and words back at fixed offsets. Guard bytes that survive show where
 * nothing was written. The sun's direction comes from the ambient mixer in the global QEngine, so
 * a test that checks it sets the mixer first.
 */
#include <gtest/gtest.h>

#include "QE_SceneLights.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"

#include <cstring>
#include <cstddef>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The mesh constant block: 320 bytes of other constants, then room for six lights.
const int32_t MESH_BLOCK_BYTES = 608;
// A preset value for every byte of a Block; a byte that no longer holds it has been written.
const uint8_t GUARD = 0xAB;

// The array starts at byte 320 and a record takes 48 bytes, so 320 + 6 * 48 = 608 fills the block
// exactly. The guard bytes behind it are longer than one record, so a seventh record would be
// noticed.
struct Block {
    uint8_t Bytes[MESH_BLOCK_BYTES + 64];      // 64 guard bytes after the block
    Block() { memset(Bytes, GUARD, sizeof(Bytes)); }
    // Copied with memcpy because the bytes are not float objects and the offset need not be
    // aligned.
    float    FloatAt(int offset) const { float v; memcpy(&v, Bytes + offset, 4); return v; }
    uint32_t WordAt(int offset) const { uint32_t v; memcpy(&v, Bytes + offset, 4); return v; }
};

// Gives each field a value that tells its light and position: base 200 yields 200 to 202, 210 to
// 212 and 220 to 222 for the vectors and 230 for the scalar, so a swapped field shows up in a
// comparison.
SceneLightRecord* AddLight(SceneLightSet& set, float base, uint32_t word)
{
    SceneLightRecord* light = new SceneLightRecord;
    InitLocalLightRecord(light);
    for (int i = 0; i < 3; i++) {
        light->FirstVector[i] = base + i;
        light->SecondVector[i] = base + 10 + i;
        light->ThirdVector[i] = base + 20 + i;
    }
    light->Scalar = base + 30;
    light->PackedWord = word;
    return set.Lights.Add(light);
}

// Each vector of three floats is followed by one 4-byte value, making three rows of 16 bytes. The
// last field starts at 44 and ends at 48, the step between records used below.
TEST(GpuLightRecord, FieldOffsetsAreTheShaderLayout)
{
    EXPECT_EQ(offsetof(GpuLightRecord, FirstVector), 0u);
    EXPECT_EQ(offsetof(GpuLightRecord, FirstW), 12u);
    EXPECT_EQ(offsetof(GpuLightRecord, SecondVector), 16u);
    EXPECT_EQ(offsetof(GpuLightRecord, Scalar), 28u);
    EXPECT_EQ(offsetof(GpuLightRecord, ThirdVector), 32u);
    EXPECT_EQ(offsetof(GpuLightRecord, PackedWord), 44u);
}

TEST(FillLightConstants, EmptySetLeavesBlockUntouched)
{
    SceneLightSet set;
    Block block;
    EXPECT_EQ(FillLightConstants(&set, block.Bytes, MESH_BLOCK_BYTES), 0);
    for (uint8_t byte : block.Bytes) {
        ASSERT_EQ(byte, GUARD);
    }
}

TEST(FillLightConstants, OneSunTakesTheMixerDirection)
{
    SceneLightSet set;
    GpuLightRecord* sun = AddSceneSun(&set);
    sun->FirstVector[0] = 99.0f;               // not used: the mixer gives the direction
    sun->SecondVector[1] = 0.5f;
    sun->Scalar = 2.0f;
    sun->PackedWord = 0x1234;
    QEngine->AmbientMixer.SunDirection[0] = 0.6f;
    QEngine->AmbientMixer.SunDirection[1] = -0.8f;
    QEngine->AmbientMixer.SunDirection[2] = 0.0f;

    Block block;
    EXPECT_EQ(FillLightConstants(&set, block.Bytes, MESH_BLOCK_BYTES), 1);
    const int r = LIGHT_CONSTANTS_OFFSET;
    EXPECT_FLOAT_EQ(block.FloatAt(r + 0), 0.6f);
    EXPECT_FLOAT_EQ(block.FloatAt(r + 4), -0.8f);
    EXPECT_FLOAT_EQ(block.FloatAt(r + 8), 0.0f);
    // The sun's first row ends in 0, while a local light gets 1.0 in the same place.
    EXPECT_FLOAT_EQ(block.FloatAt(r + 12), 0.0f);
    EXPECT_FLOAT_EQ(block.FloatAt(r + 20), 0.5f);
    EXPECT_FLOAT_EQ(block.FloatAt(r + 28), 2.0f);
    EXPECT_FLOAT_EQ(block.FloatAt(r + 32), 1.0f);  // a new sun's third vector x
    EXPECT_EQ(block.WordAt(r + 44), 0x1234u);
    EXPECT_EQ(block.Bytes[r + 48], GUARD);           // record 1 not written
    EXPECT_EQ(block.Bytes[r - 1], GUARD);            // nothing before the array
}

TEST(FillLightConstants, SecondListLightsFillTheirRecords)
{
    SceneLightSet set;
    AddSceneSun(&set);
    // This light has index 0, whose record the sun occupies, so its values appear nowhere in the
    // block. It still counts: one sun and two lights return 3.
    AddLight(set, 100.0f, 0x1);
    AddLight(set, 200.0f, 0x3);

    Block block;
    EXPECT_EQ(FillLightConstants(&set, block.Bytes, MESH_BLOCK_BYTES), 3);
    // Light 1 sits in record 1; light 0's record is taken by the sun.
    const int r = LIGHT_CONSTANTS_OFFSET + 48;
    const float expected[][2] = {
        { 0, 200 }, { 4, 201 }, { 8, 202 }, { 12, 1.0f },
        { 16, 210 }, { 20, 211 }, { 24, 212 }, { 28, 230 },
        { 32, 220 }, { 36, 221 }, { 40, 222 },
    };
    for (const auto& e : expected) {
        EXPECT_FLOAT_EQ(block.FloatAt(r + (int)e[0]), e[1]) << "offset " << e[0];
    }
    // A local light's word is changed on the way, 0x3 becoming 0x04030000, whereas the sun's
    // 0x1234 above arrives as it was.
    EXPECT_EQ(block.WordAt(r + 44), 0x04030000u);
    EXPECT_FLOAT_EQ(block.FloatAt(LIGHT_CONSTANTS_OFFSET + 32), 1.0f);  // record 0 is the sun
}

TEST(FillLightConstants, LightsBeyondTheBlockAreDroppedAndReportedOnce)
{
    SceneLightSet set;
    AddSceneSun(&set);
    // Nine lights and the sun make 10 for 6 records. Light i has base 10 * i, so the 50.0 checked
    // below can come from light 5 alone.
    for (int i = 0; i < 9; i++) {
        AddLight(set, 10.0f * i, (uint32_t)i);
    }
    const char* report = "Warning! FillLightConstants 10 lights, room for 6";
    LogCapture log;
    Block block;
    EXPECT_EQ(FillLightConstants(&set, block.Bytes, MESH_BLOCK_BYTES), 6);
    for (int i = MESH_BLOCK_BYTES; i < (int)sizeof(block.Bytes); i++) {
        ASSERT_EQ(block.Bytes[i], GUARD) << "written past the block at " << i;
    }
    // Record 5 holds light 5.
    EXPECT_FLOAT_EQ(block.FloatAt(LIGHT_CONSTANTS_OFFSET + 5 * 48), 50.0f);
    // Overflows a second time with the same set; the count of 1 shows that the warning is not
    // repeated on every fill.
    FillLightConstants(&set, block.Bytes, MESH_BLOCK_BYTES);
    EXPECT_EQ(log.Count(report), 1);

    // A block without room for any record is left alone.
    Block small;
    // One byte short of the 48 that the first record needs.
    EXPECT_EQ(FillLightConstants(&set, small.Bytes, LIGHT_CONSTANTS_OFFSET + 47), 0);
    for (uint8_t byte : small.Bytes) {
        ASSERT_EQ(byte, GUARD);
    }
}

TEST(SceneLightSet, DefaultsAreHandedOutAndReset)
{
    SceneLightSet set;
    for (int i = 0; i < 3; i++) {
        AddLight(set, 1.0f, 0);
    }
    // The set holds lights 0 to 2, so 5 and -1 both lead to the one default record inside the set,
    // not to null.
    SceneLightRecord* fallback = GetSceneLight(&set, 5);
    EXPECT_EQ(fallback, &set.DefaultLight);
    EXPECT_EQ(fallback->Id, -1);
    EXPECT_EQ(GetSceneLight(&set, -1), &set.DefaultLight);
    // The default is handed out as a writable pointer, so a caller can change it. These two values
    // must be gone after the next access, even one that asks for a sun.
    fallback->Id = 42;
    fallback->Scalar = 7.0f;
    // Any access puts the default back.
    EXPECT_EQ(GetSceneSun(&set, 0), &set.DefaultSun);
    EXPECT_EQ(set.DefaultLight.Id, -1);
    EXPECT_FLOAT_EQ(set.DefaultLight.Scalar, 1.0f);
    EXPECT_FLOAT_EQ(set.DefaultLight.SecondVector[0], -1.0f);
    EXPECT_FLOAT_EQ(set.DefaultLight.ThirdVector[1], 1.0f);
    EXPECT_EQ(GetSceneLight(&set, 2), set.Lights[2]);
}

} // namespace
