// The editor's nebula generation and blob definition text, read back by its own reader.
#include "ShadewrightNebula.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The blob list holds pointers, so each blob is its own heap object. The four values are assigned
// through the pointer that Add hands back.
void AddBlob(CMVNebula* n, float x, float y, float z, float size)
{
    *n->Blobs.Add(new NebulaBlob) = NebulaBlob{ x, y, z, size };
}

} // namespace

TEST(NebulaDefinition, ExportToTheOriginAndBackGivesTheWorldCentres)
{
    ScratchFolder folder(L"NebulaDefinition");
    CMVNebula nebula;
    nebula.Position = qeFloat3(100.0f, 0.0f, 50.0f);
    AddBlob(&nebula, 10.0f, 0.0f, 0.0f, 2000.0f);
    AddBlob(&nebula, -5.125f, 3.0f, 1.0f, 40.0f);
    // The third argument shifts the saved position, and the blobs move the opposite way so that
    // their world places stay put. With the offset (-100, 0, -50) the position becomes 0, and the
    // first blob's x goes from 10 to 110 and its z from 0 to 50.
    ASSERT_TRUE(SaveNebulaDefinition(&nebula, L"Origin.txt", qeFloat3() - nebula.Position));
    const std::string text = ReadFileBytes(L"Origin.txt");
    EXPECT_NE(text.find("Position:"), std::string::npos);
    EXPECT_NE(CountTextOccurrences(text, "0.0000"), 0u);
    EXPECT_NE(CountTextOccurrences(text, "110.00"), 0u);

    CMVNebula back;
    AddBlob(&back, 1.0f, 1.0f, 1.0f, 1.0f);   // replaced by the import
    ASSERT_TRUE(LoadNebulaDefinition(&back, L"Origin.txt"));
    EXPECT_EQ(back.Position, qeFloat3(0.0f, 0.0f, 0.0f));
    ASSERT_EQ(back.Blobs.ElementNum(), 2u);
    EXPECT_FLOAT_EQ(back.Blobs[0]->x, 110.0f);
    EXPECT_FLOAT_EQ(back.Blobs[0]->z, 50.0f);
    EXPECT_FLOAT_EQ(back.Blobs[0]->size, 2000.0f);
    // The second blob's x is -5.125 + 100 = 94.875, which two decimals can only store as 94.87 or
    // 94.88. Either is 0.005 off, and the tolerance adds a little for float error.
    EXPECT_NEAR(back.Blobs[1]->x, 94.875f, 0.0051f) << "two decimals";
    EXPECT_FLOAT_EQ(back.ActivateDistance, 32000.0f);
    EXPECT_FLOAT_EQ(back.NearDistance, 30500.0f);

    // The plain export restores position and blobs; an empty nebula writes an empty list.
    ASSERT_TRUE(SaveNebulaDefinition(&nebula, L"Plain.txt", qeFloat3()));
    // With a zero offset nothing moves: the position stays (100, 0, 50) and the blobs stay
    // relative to it, so x comes back near -5.125 and not near 94.875.
    CMVNebula plain;
    ASSERT_TRUE(LoadNebulaDefinition(&plain, L"Plain.txt"));
    EXPECT_EQ(plain.Position, nebula.Position);
    EXPECT_NEAR(plain.Blobs[1]->x, -5.125f, 0.0051f);
    CMVNebula empty;
    ASSERT_TRUE(SaveNebulaDefinition(&empty, L"Empty.txt", qeFloat3()));
    // This nebula still holds the two blobs of the load before, so a count of 0 proves that a
    // valid empty list clears the old blobs.
    ASSERT_TRUE(LoadNebulaDefinition(&plain, L"Empty.txt"));
    EXPECT_EQ(plain.Blobs.ElementNum(), 0u);
}

TEST(NebulaDefinition, DamagedFilesEndAndKeepTheBlobs)
{
    ScratchFolder folder(L"NebulaDamaged");
    // Two of these texts carry a readable position of 1 2 3 and fail only later. The loader must
    // therefore hold back what it has read until the whole text is accepted, or the check for 7 8
    // 9 below would fail.
    const struct {
        const char* Text;
        const char* Why;
    } cases[] = {
        { "", "empty" },
        { "Definition:\t\n{\t\n\tPosition:\t1\t2\t3\n\tBlobs:\t2\n\t1\t2\t3\t4", "cut inside the blobs" },
        { "Definition:\t\n{\t\n\tPosition:\t1\t2\t3\n", "no closing brace" },
        { "Definition:\t\n{\t\n\tBlobs:\t999999999\n}\t\n", "a count beyond the limit" },
        { "Definition:\t\n{\t\n\tBlobs:\t-1\n}\t\n", "a negative count" },
        { "Definition:\t\n{\t\n\tBlobs:\t1\n\t1\tx\t3\t4\n}\t\n", "a value that is no number" },
        { "Definition:\t\n{\t\n\tPosition:\tnan\t0\t0\n}\t\n", "a position that is no number" },
        { "Some other file\n", "a foreign file" },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileBytes(L"Damaged.txt", c.Text));
        CMVNebula nebula;
        nebula.Position = qeFloat3(7.0f, 8.0f, 9.0f);
        AddBlob(&nebula, 1.0f, 2.0f, 3.0f, 4.0f);
        EXPECT_FALSE(LoadNebulaDefinition(&nebula, L"Damaged.txt")) << c.Why;
        // This one stops the test on failure because the next line indexes the first blob.
        ASSERT_EQ(nebula.Blobs.ElementNum(), 1u) << c.Why;
        EXPECT_FLOAT_EQ(nebula.Blobs[0]->size, 4.0f) << c.Why;
        EXPECT_EQ(nebula.Position, qeFloat3(7.0f, 8.0f, 9.0f)) << c.Why;
    }
    CMVNebula nebula;
    EXPECT_FALSE(LoadNebulaDefinition(&nebula, L"Missing.txt"));
}

TEST(NebulaGeneration, CentresOnTheBlobsAndGivesEachARecordWithItsSprites)
{
    CMVNebula nebula;
    nebula.Position = qeFloat3(10.0f, 0.0f, 0.0f);
    // Without blobs there is no mean to move to and no extent to measure: the position stays and
    // the radius is a fixed 1000.
    GenerateNebulaSprites(&nebula);
    EXPECT_FLOAT_EQ(nebula.BoundingRadius, 1000.0f) << "no blobs";
    EXPECT_EQ(nebula.Position, qeFloat3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(nebula.BlobRecords.ElementNum(), 0u);

    // Blob coordinates are relative to the nebula's position. The mean of -100 and 100 is 0, so
    // the position keeps its 10. The radius is the farthest reach of a blob: 100 + 50 = 150,
    // against 100 + 30 = 130 for the other.
    AddBlob(&nebula, -100.0f, 0.0f, 0.0f, 50.0f);
    AddBlob(&nebula, 100.0f, 0.0f, 0.0f, 30.0f);
    nebula.CoreDefinitions.Add(new NebulaSpriteDefinition{ 3, 1.0f, 1.0f, -1.0f, 0.5f, 0.5f });
    nebula.LayerDefinitions[0].Add(new NebulaSpriteDefinition{ 7, 0.5f, 0.5f, 0.0f, 1.0f, 1.0f });   // spread 0
    nebula.LayerDefinitions[1].Add(new NebulaSpriteDefinition{ 8, 0.2f, 0.4f, -1.0f, 1.0f, 1.0f });
    nebula.LayersInUse = 4;                    // layers 2 and 3 read the empty third list
    // A fixed seed makes the C library's random sequence the same on each run.
    srand(3);
    GenerateNebulaSprites(&nebula);
    EXPECT_EQ(nebula.Position, qeFloat3(10.0f, 0.0f, 0.0f)) << "the blobs' mean";
    EXPECT_FLOAT_EQ(nebula.BoundingRadius, 150.0f);
    ASSERT_EQ(nebula.BlobRecords.ElementNum(), 2u);
    const NebulaBlobRecord* first = nebula.BlobRecords[0];
    // Record centres are world places: the blob's -100 plus the nebula's 10 gives -90.
    EXPECT_EQ(first->Centre, qeFloat3(-90.0f, 0.0f, 0.0f));
    EXPECT_EQ(first->Owner, &nebula);
    // The sprites lie in the order core, layer 0, layer 1, and the checks below pick them by that
    // index.
    ASSERT_EQ(first->Groups[0].ElementNum(), 3u) << "core, layer 0, layer 1; nothing for the empty lists";
    const NebulaSprite* core = first->Groups[0][0];
    EXPECT_EQ(core->SpriteIndex, 3);
    EXPECT_EQ(core->Position, first->Centre);
    // A sprite's size is the definition's factor times the blob's size, here 1.0 * 50.
    EXPECT_FLOAT_EQ(core->Size[0], 50.0f);
    EXPECT_FLOAT_EQ(core->Value, 0.5f);
    const NebulaSprite* onCentre = first->Groups[0][1];
    EXPECT_EQ(onCentre->SpriteIndex, 7);
    EXPECT_EQ(onCentre->Position, first->Centre) << "spread 0 sits on the centre";
    const NebulaSprite* spread = first->Groups[0][2];
    // Where the definition's fourth value is -1, as for layer 1, the offset along x may reach 0.6
    // of the blob's size, here 30, and the small addend covers rounding.
    EXPECT_LE(std::fabs(spread->Position.x - first->Centre.x), 0.6f * 50.0f + 1e-3f);
    EXPECT_TRUE(std::isinf(spread->Far));
    EXPECT_NEAR(spread->Cos * spread->Cos + spread->Sin * spread->Sin, 1.0f, 1e-5f);
    for (int g = 1; g < 5; g++) {
        EXPECT_EQ(first->Groups[g].ElementNum(), 0u);
    }
    // The pointers taken above lead into these records, so none of them may be used after this
    // call.
    DeleteNebulaSprites(&nebula);
    EXPECT_EQ(nebula.BlobRecords.ElementNum(), 0u);
}

// The measure walks the placed sprites in index order and returns the distance to the first one
// nearer than the limit, not to the nearest of all. If none is near enough it returns the distance
// to the last: from (0, 30, 0) that is sqrt(20² + 30²) = 36.0555, although sprite 0 is only 30
// away. With no sprites it returns -1, which no distance can equal.
TEST(NebulaGeneration, TheSpacingMeasure)
{
    NebulaSprite placed[3];
    placed[0].Position = qeFloat3(0, 0, 0);
    placed[1].Position = qeFloat3(10, 0, 0);
    placed[2].Position = qeFloat3(20, 0, 0);
    const struct {
        qeFloat3 Draw;
        uint32_t Count;
        float    Expected;
    } cases[] = {
        { { 11, 0, 0 }, 3, 1.0f },     // the first one nearer than 4 is sprite 1
        { { 0, 3, 0 }, 3, 3.0f },      // sprite 0 is nearer than 4
        { { 0, 30, 0 }, 3, 36.0555f }, // none near: the distance to the last one
        { { 0, 30, 0 }, 0, -1.0f },    // no earlier sprite
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(NebulaSpacingMeasure(placed, c.Count, c.Draw, 4.0f), c.Expected, 1e-3f) << c.Draw.y;
    }
}
