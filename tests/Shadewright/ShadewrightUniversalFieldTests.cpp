// The editor's universal-field generator, its data file read back by the game's loader,
// and the definition text.
#include "ShadewrightUniversalField.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Builds fields from hand-placed blobs, exclusion spheres and models, runs them through
// preparation and generation, and compares the result with volumes, quotas and bounds worked out
// in the tests. Preparation has to come first: it recentres the field and gives the blobs the
// volumes and size groups by which generation shares out the objects. The last test skips it and
// fills these in by hand. Saved data files and definition texts are read into a second field and
// compared with the first. The fixture resets the engine globals and the random seed before each
// of its tests.
const float PI = 3.1415927f;

// Volume of a whole sphere, the starting value from which the expected blob volumes subtract their
// lenses; Ball(4) is about 268.08.
float Ball(float r)
{
    return 4.0f / 3.0f * PI * r * r * r;
}

class UniversalFieldGeneration : public FreshEngineRootTest {
protected:
    // Engine globals outlive a test, so quality, eye position and targets are put back to known
    // values here. The fixed seed makes a test's random placements repeat from run to run.
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        MakeFolders(L"Fields");
        QEngine->EnvironmentQuality = 2;
        EyePositionGlobal = qeFloat3();
        FieldTargets.Targeted.ClearPointers();
        FieldTargets.Current[0] = FieldTargets.Current[1] = nullptr;
        srand(11);
    }

    // Sets only the centre, relative to the field, and the radius. Groups and Volume are left to
    // PrepareUniversalFieldBlobs, or to the test itself where that call is skipped.
    static FieldSector* AddBlob(CZQRUniversalField* field, float x, float y, float z, float r)
    {
        FieldSector* blob = field->Sectors.Add(new FieldSector);
        blob->LocalCentre = qeFloat3(x, y, z);
        blob->Radius = r;
        return blob;
    }

    // The position is relative to the field's, like a blob's LocalCentre, so it changes when
    // preparation moves the field.
    static void AddSphere(CZQRUniversalField* field, float x, float y, float z, float r)
    {
        FieldExclusionSphere* s = field->ExclusionSpheres.Add(new FieldExclusionSphere);
        s->Position = qeFloat3(x, y, z);
        s->Radius = r;
    }

    // Model slots without files, each in its size class.
    static void AddDefinitions(CZQRUniversalField* field, std::initializer_list<int32_t> classes)
    {
        // The order of the list fixes the model indexes that a record's Sort refers to: { 0, 0, 3
        // } makes models 0 and 1 of class 0 and model 2 of class 3.
        for (int32_t k : classes) {
            field->Models.Add(new FieldModel)->Group = k;
        }
    }

    // Sums the objects over the blob's size groups, so it counts what generation really placed
    // there, not the quota; a blob without groups gives 0.
    static int32_t Kept(const FieldSector* blob)
    {
        int32_t n = 0;
        for (uint32_t g = 0; g < blob->Groups.ElementNum(); g++) {
            n += (int32_t)blob->Groups[g]->Objects.ElementNum();
        }
        return n;
    }
};

} // namespace

TEST(UniversalFieldTables, SizeClassesAndLensVolumes)
{
    const struct {
        float Size;
        int32_t Class;
    } classes[] = { { 0.5f, 0 }, { 20.0f, 0 }, { 20.01f, 1 }, { 50.0f, 1 }, { 90.0f, 2 }, { 150.0f, 3 }, { 150.5f, 4 } };
    // An upper bound belongs to the lower class: 20 is still class 0 and 20.01 is class 1, 150 is
    // still class 3 and 150.5 is class 4.
    for (const auto& c : classes) {
        EXPECT_EQ(c.Class, UniversalFieldSizeClass(c.Size)) << c.Size;
    }
    // Equal radii 10 at distance 10: the cap formula with h = 5.
    EXPECT_NEAR(2.0f * PI * 25.0f * 25.0f / 3.0f, UniversalFieldLensVolume(10.0f, 10.0f, 10.0f), 0.01f);
    // Unequal radii: the general lens, against a numerical sum of the shared slabs.
    const float a = 10.0f, b = 6.0f, d = 12.0f;
    // Summed in double, since 200000 tiny slabs added in float would pile up rounding error.
    double shared = 0.0;
    const int steps = 200000;
    for (int i = 0; i < steps; i++) {
        // The middle of slab i, running from -a to a along the line through both centres; the
        // first ball is centred at 0, the second at d.
        const double x = -a + (2.0 * a) * (i + 0.5) / steps;
        // Squared radius of the first ball's cross-section at x; a negative value means the slab
        // lies outside that ball.
        const double ra = a * a - x * x;
        const double rb = b * b - (x - d) * (x - d);
        // Both are positive only where the balls overlap, here for x between d - b = 6 and a = 10.
        if (ra > 0 && rb > 0) {
            // Both cross-sections are discs centred on the same axis, so the shared part is the
            // smaller disc, times the slab's width of 0.0001.
            shared += PI * std::min(ra, rb) * (2.0 * a / steps);
        }
    }
    // The closed lens formula gives 160/3 times pi for these radii, about 167.55.
    EXPECT_NEAR(shared, UniversalFieldLensVolume(a, b, d), 0.05);
}

TEST_F(UniversalFieldGeneration, PreparationCentresWeighsAndDropsSwallowedBlobs)
{
    auto field = std::make_unique<CZQRUniversalField>();
    field->Position = qeFloat3(100.0f, 0.0f, 0.0f);
    AddBlob(field.get(), -5.0f, 0.0f, 0.0f, 10.0f);
    AddBlob(field.get(), 5.0f, 0.0f, 0.0f, 10.0f);
    // It is 3 from the second centre and 3 + 2 is below 10, so it is swallowed; it is 13 from the
    // first, more than 10 + 2.
    AddBlob(field.get(), 8.0f, 0.0f, 0.0f, 2.0f);   // inside the second one, clear of the first
    AddBlob(field.get(), 300.0f, 0.0f, 0.0f, 4.0f);   // alone
    AddSphere(field.get(), 0.0f, 0.0f, 0.0f, 3.0f);
    PrepareUniversalFieldBlobs(field.get());

    // Checked before the indexes below: the swallowed blob is gone, so index 2 is now the lone
    // blob at 300.
    ASSERT_EQ(3u, field->Sectors.ElementNum());
    // The centre of the four blobs is x 177; the sphere stays at x 100 in the world.
    EXPECT_NEAR(177.0f, field->Position.x, 1e-3f);
    // The new centre is the plain mean of the blob centres with the swallowed one still counted:
    // (-5 + 5 + 8 + 300) / 4 = 77. Local positions shift by -77 so that nothing moves in the
    // world.
    EXPECT_NEAR(-77.0f, field->ExclusionSpheres[0]->Position.x, 1e-3f);
    EXPECT_NEAR(-82.0f, field->Sectors[0]->LocalCentre.x, 1e-3f);
    EXPECT_NEAR(223.0f, field->Sectors[2]->LocalCentre.x, 1e-3f);
    // Reaches from the field's centre to the far edge of the lone blob, 223 + 4; the first blob
    // only gets to 82 + 10.
    EXPECT_NEAR(227.0f, field->BoundingRadius, 1e-3f);

    const float lens = 2.0f * PI * 25.0f * 25.0f / 3.0f;
    // Each of an overlapping pair loses the whole lens, about 4188.8 - 1309.0 = 2879.8, so the
    // shared space counts for neither.
    EXPECT_NEAR(Ball(10.0f) - lens, field->Sectors[0]->Volume, 0.05f);
    EXPECT_NEAR(Ball(10.0f) - lens, field->Sectors[1]->Volume, 0.05f);
    EXPECT_NEAR(Ball(4.0f), field->Sectors[2]->Volume, 0.01f);
    EXPECT_NEAR(2.0f * (Ball(10.0f) - lens) + Ball(4.0f), field->TotalVolume, 0.2f);
    ASSERT_EQ(1u, field->Sectors[0]->Neighbours.size());
    EXPECT_EQ(field->Sectors[1], field->Sectors[0]->Neighbours[0]);
    ASSERT_EQ(1u, field->Sectors[1]->Neighbours.size());   // the swallowed blob is no neighbour
    EXPECT_EQ(field->Sectors[0], field->Sectors[1]->Neighbours[0]);
    EXPECT_EQ(5u, field->Sectors[2]->Groups.ElementNum());
}

TEST_F(UniversalFieldGeneration, GenerationFillsTheClassesByWeightInsideTheBlobs)
{
    // Quotas and bounds must hold with either setting; the spacing between objects is checked only
    // for 1.
    for (int32_t overlap : { 1, 0 }) {
        SCOPED_TRACE(overlap);
        auto field = std::make_unique<CZQRUniversalField>();
        AddBlob(field.get(), 0.0f, 0.0f, 0.0f, 200.0f);
        // The blobs are too far apart to share a lens, so the weights follow the cubed radii, 8 to
        // 1. A count of 90 splits into 80 and 10, a count of 9 into 8 and 1.
        AddBlob(field.get(), 1000.0f, 0.0f, 0.0f, 100.0f);   // an eighth of the other's weight
        AddDefinitions(field.get(), { 0, 0, 3 });
        field->GenerationSlots[0] = { 90, 2.0f, 6.0f };
        field->GenerationSlots[3] = { 9, 25.0f, 30.0f };   // sizes of class 1 in the class 3 slot
        field->GenerationSlots[1] = { 50, 30.0f, 40.0f };   // no definition of class 1
        field->SizeFactor = 2.0f;
        field->NextObjectId = 40;
        PrepareUniversalFieldBlobs(field.get());
        LogCapture log;
        GenerateUniversalFieldObject(field.get(), overlap);

        // Quotas: class 0 gives 80 and 10, class 3 gives 8 and 1.
        const FieldSector* big = field->Sectors[0];
        const FieldSector* small = field->Sectors[1];
        EXPECT_EQ(80u, big->Groups[0]->Objects.ElementNum());
        EXPECT_EQ(10u, small->Groups[0]->Objects.ElementNum());
        EXPECT_EQ(1u, small->Groups[3]->Objects.ElementNum());
        EXPECT_EQ(8u, big->Groups[3]->Objects.ElementNum());
        EXPECT_EQ(0u, big->Groups[1]->Objects.ElementNum());
        // Record i and placed object i describe the same object, which the loop below depends on
        // when it pairs them by index.
        ASSERT_EQ((int32_t)field->PlacedObjects.ElementNum(), field->Records.Size);
        EXPECT_EQ(40, field->PlacedObjects[0]->Id);   // ids go on from the field's next id
        for (int32_t i = 0; i < field->Records.Size; i++) {
            const FieldObjectRecord& r = field->Records[i];
            const CZQRUniversalFieldObject* o = field->PlacedObjects[(uint32_t)i];
            const FieldSector* blob = field->Sectors[r.Sector];
            // Only the object's centre has to lie in the blob; both positions are relative to the
            // field, so no world offset enters.
            EXPECT_LE(DistanceFloat3(r.Position, blob->LocalCentre), blob->Radius + 1e-3f);
            const FieldGenerationSlot& k = field->GenerationSlots[r.Group];
            EXPECT_TRUE(r.Scale >= k.A && r.Scale <= k.B) << r.Scale;
            // A record's Group is the slot it was generated from, while the placed object's Group
            // follows its size. An object of size 27 from slot 3 therefore has record group 3 and
            // object group 1.
            EXPECT_EQ(r.Group == 0 ? 0 : 3, field->Models[r.Sort]->Group);
            // SizeFactor enlarges only the drawn size; the recorded scale stays within the slot's
            // range.
            EXPECT_FLOAT_EQ(2.0f * r.Scale, o->DrawScale);
            EXPECT_EQ(UniversalFieldSizeClass(r.Scale), o->Group);
        }
        if (overlap) {
            for (uint32_t i = 0; i < field->PlacedObjects.ElementNum(); i++) {
                for (uint32_t j = i + 1; j < field->PlacedObjects.ElementNum(); j++) {
                    const CZQRUniversalFieldObject* a = field->PlacedObjects[i];
                    const CZQRUniversalFieldObject* b = field->PlacedObjects[j];
                    // Centres keep at least 0.8 of the summed scales apart, across blobs and
                    // classes too: scales 5 and 25 need a distance of 24.
                    EXPECT_GE(DistanceFloat3(a->LocalPosition, b->LocalPosition), 0.8f * (a->ObjectScale + b->ObjectScale));
                }
            }
        }
        EXPECT_TRUE(log.Contains("GenerateUniversalFieldObject<<< no:" + std::to_string(field->Records.Size)));
    }
}

TEST_F(UniversalFieldGeneration, ExcludedBlobsAndEmptyClassesPlaceNothing)
{
    auto field = std::make_unique<CZQRUniversalField>();
    AddBlob(field.get(), 0.0f, 0.0f, 0.0f, 20.0f);
    AddBlob(field.get(), 500.0f, 0.0f, 0.0f, 20.0f);
    // Radius 40 around the same centre holds the whole blob of radius 20, so no position in it can
    // be accepted; the blob at 500 is out of reach.
    AddSphere(field.get(), 0.0f, 0.0f, 0.0f, 40.0f);   // covers the first blob
    AddDefinitions(field.get(), { 0, 2 });
    field->GenerationSlots[0] = { 10, 1.0f, 2.0f };
    field->GenerationSlots[2] = { 10, 60.0f, 80.0f };
    PrepareUniversalFieldBlobs(field.get());
    GenerateUniversalFieldObject(field.get(), 0);   // a preview: only the sphere rejects
    EXPECT_EQ(0, Kept(field->Sectors[0]));
    EXPECT_GT(Kept(field->Sectors[1]), 0);
    EXPECT_EQ(2, FieldGenerationCounts.Rejected);   // one per class of the covered blob
    for (int32_t i = 0; i < field->Records.Size; i++) {
        EXPECT_EQ(1, field->Records[i].Sector);
    }

    // With no class to fill, the generation draws no random number.
    auto quiet = std::make_unique<CZQRUniversalField>();
    AddBlob(quiet.get(), 0.0f, 0.0f, 0.0f, 20.0f);
    AddDefinitions(quiet.get(), { 1 });
    quiet->GenerationSlots[0] = { 10, 1.0f, 2.0f };   // no definition of class 0
    quiet->GenerationSlots[1] = { 0, 1.0f, 2.0f };    // a definition but no count
    PrepareUniversalFieldBlobs(quiet.get());
    // Notes the first number after seed 3, then seeds again. If generation drew even one number,
    // the next rand() would no longer match. Preparation runs before the seeding so that it cannot
    // affect the comparison.
    srand(3);
    const int expected = rand();
    srand(3);
    GenerateUniversalFieldObject(quiet.get(), 1);
    EXPECT_EQ(expected, rand());
    EXPECT_EQ(0, quiet->Records.Size);
}

TEST_F(UniversalFieldGeneration, TheDataFileGivesTheGameTheGeneratedObjects)
{
    auto field = std::make_unique<CZQRUniversalField>();
    field->Position = qeFloat3(10.0f, 20.0f, 30.0f);
    AddBlob(field.get(), 0.0f, 0.0f, 0.0f, 60.0f);
    AddBlob(field.get(), 70.0f, 0.0f, 0.0f, 40.0f);
    AddSphere(field.get(), 0.0f, 50.0f, 0.0f, 5.0f);
    AddDefinitions(field.get(), { 0, 1 });
    field->GenerationSlots[0] = { 30, 2.0f, 5.0f };
    field->GenerationSlots[1] = { 6, 25.0f, 30.0f };
    PrepareUniversalFieldBlobs(field.get());
    GenerateUniversalFieldObject(field.get(), 1);
    // The memcmp below takes the address of record 0, so an empty result has to stop the test
    // here.
    ASSERT_GT(field->Records.Size, 0);
    wcscpy(field->DataFileName, L"Fields\\Generated.ast");
    ASSERT_TRUE(SaveUniversalFieldDataToFileBin(field.get()));
    EXPECT_EQ("bin100", ReadFileBytes(L"Fields\\Generated.ast").substr(0, 6));

    auto game = std::make_unique<CZQRUniversalField>();
    // Copied only after preparation, which moved x from 10 to 45, the mean of the blobs' world
    // centres 10 and 80. With the old position the world positions compared at the end would
    // differ.
    game->Position = field->Position;
    wcscpy(game->DataFileName, L"Fields\\Generated.ast");
    ASSERT_TRUE(LoadUniversalFieldDataFromFileBin(game.get()));
    ASSERT_EQ(field->Records.Size, game->Records.Size);
    EXPECT_EQ(0, memcmp(&field->Records[0], &game->Records[0], sizeof(FieldObjectRecord) * (size_t)field->Records.Size));
    ASSERT_EQ(field->Sectors.ElementNum(), game->Sectors.ElementNum());
    EXPECT_FLOAT_EQ(field->Sectors[1]->LocalCentre.x, game->Sectors[1]->LocalCentre.x);
    EXPECT_FLOAT_EQ(field->BoundingRadius, game->BoundingRadius);
    ASSERT_EQ(1u, game->ExclusionSpheres.ElementNum());
    EXPECT_FLOAT_EQ(field->ExclusionSpheres[0]->Position.y, game->ExclusionSpheres[0]->Position.y);
    // Same classes in the same order as in the saved field, so that each record's model index
    // names a matching model before the objects are built.
    AddDefinitions(game.get(), { 0, 1 });
    GenerateUniversalFieldObjectAfterBinLoad(game.get());
    ASSERT_EQ(field->PlacedObjects.ElementNum(), game->PlacedObjects.ElementNum());
    for (uint32_t i = 0; i < game->PlacedObjects.ElementNum(); i++) {
        EXPECT_LT(DistanceFloat3(field->PlacedObjects[i]->Position, game->PlacedObjects[i]->Position), 1e-3f);
    }
}

TEST_F(UniversalFieldGeneration, ADefinitionReadsBackAppendedToWhatTheFieldHas)
{
    auto field = std::make_unique<CZQRUniversalField>();
    field->Position = qeFloat3(1.23456f, -2.5f, 3.0f);
    AddSphere(field.get(), 1.234f, 2.0f, 3.0f, 4.5f);
    AddSphere(field.get(), -1.0f, 0.0f, 7.777f, 1.0f);
    AddBlob(field.get(), 10.0f, 0.0f, -5.0f, 12.345f);
    AddBlob(field.get(), 0.5f, 0.25f, 0.125f, 3.0f);
    AddBlob(field.get(), -8.0f, 1.0f, 2.0f, 6.0f);
    // The position is written with four decimals and the sphere and blob values with two, hence
    // the rounded numbers expected below: 1.23456 becomes 1.2346, 7.777 becomes 7.78.
    ASSERT_TRUE(SaveUniversalFieldDefinition(field.get(), L"Fields\\Field.txt"));

    auto read = std::make_unique<CZQRUniversalField>();
    AddBlob(read.get(), 99.0f, 0.0f, 0.0f, 1.0f);   // stays, the read ones follow
    ASSERT_TRUE(LoadUniversalFieldDefinition(read.get(), L"Fields\\Field.txt"));
    EXPECT_NEAR(1.2346f, read->Position.x, 1e-5f);
    EXPECT_NEAR(-2.5f, read->Position.y, 1e-5f);
    ASSERT_EQ(2u, read->ExclusionSpheres.ElementNum());
    EXPECT_NEAR(1.23f, read->ExclusionSpheres[0]->Position.x, 1e-5f);
    EXPECT_NEAR(7.78f, read->ExclusionSpheres[1]->Position.z, 1e-5f);
    EXPECT_NEAR(4.5f, read->ExclusionSpheres[0]->Radius, 1e-5f);
    ASSERT_EQ(4u, read->Sectors.ElementNum());
    // The blob already there keeps index 0, so the first blob written is read back at index 1.
    EXPECT_FLOAT_EQ(99.0f, read->Sectors[0]->LocalCentre.x);
    EXPECT_NEAR(12.35f, read->Sectors[1]->Radius, 1e-4f);
    EXPECT_NEAR(0.13f, read->Sectors[2]->LocalCentre.z, 1e-5f);
    // World centres are filled in by the load and use the position as read, already rounded: -8 +
    // 1.2346 = -6.7654.
    EXPECT_NEAR(-8.0f + 1.2346f, read->Sectors[3]->WorldCentre.x, 1e-4f);
    EXPECT_FLOAT_EQ(30000.0f, read->ActivateDistance);
    EXPECT_FLOAT_EQ(32000.0f, read->DeactivateDistance);
    EXPECT_FLOAT_EQ(28500.0f, read->NearDistance);

    // Damaged counts and values are refused, not trusted.
    const char* const damaged[] = {
        "Definition:\n{\n\tBlobs:\t-3\n}\n",
        "Definition:\n{\n\tBlobs:\t99999999\t1\t2\t3\t4\n}\n",
        "Definition:\n{\n\tExclusionSphere:\t2\t1\t2\t3\t4\n}\n",
        "Definition:\n{\n\tBlobs:\t1\t1\t2\t3\t-4\n}\n",
    };
    // In order: a negative count, a count far beyond the values present, a second sphere without
    // values, and a negative radius.
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(WriteFileBytes(L"Fields\\Damaged.txt", text));
        auto other = std::make_unique<CZQRUniversalField>();
        LogCapture log;
        EXPECT_FALSE(LoadUniversalFieldDefinition(other.get(), L"Fields\\Damaged.txt"));
        EXPECT_TRUE(log.Contains("Error! LoadUniversalFieldDefinition"));
        // A refused text may leave what was read before the damage, such as the one complete
        // sphere of the third text, but no more than that.
        EXPECT_LE(other->ExclusionSpheres.ElementNum() + other->Sectors.ElementNum(), 1u);
    }
    EXPECT_FALSE(LoadUniversalFieldDefinition(field.get(), L"Fields\\Missing.txt"));
}

// A record keeps its blob in 16 bits and its definition in 8 (the data file's int16 and
// byte): a blob beyond index 32767 and a definition beyond 255 get no objects, with an
// "Error!" line, instead of records that name another blob or definition.
TEST_F(UniversalFieldGeneration, ABlobOrDefinitionARecordCannotNameGetsNoObjects)
{
    auto field = std::make_unique<CZQRUniversalField>();
    // The indexes run to 32768, one past the largest a signed 16-bit number can hold.
    const uint32_t blobs = 32769;
    for (uint32_t i = 0; i < blobs; i++) {
        // Centres 10 apart with radius 4 never overlap.
        FieldSector* blob = AddBlob(field.get(), (float)i * 10.0f, 0.0f, 0.0f, 4.0f);
        for (int32_t g = 0; g < FIELD_GROUPS; g++) {
            // Preparation is not called here, so the groups that generation fills have to be made
            // by hand.
            blob->Groups.Add(new FieldGroup);
        }
        blob->Volume = i == 0 || i == blobs - 1 ? 1.0f : 0.0f;   // the first and the last share the quota
    }
    // Matches the two volumes of 1 above, so the count of 4 is worth two objects to each end blob
    // and none to those between.
    field->TotalVolume = 2.0f;
    AddDefinitions(field.get(), { 0 });
    field->GenerationSlots[0] = { 4, 1.0f, 1.0f };
    LogCapture log;
    GenerateUniversalFieldObject(field.get(), 0);
    EXPECT_TRUE(log.Contains("Error! GenerateUniversalFieldObject 32769 blobs"));
    ASSERT_GT(field->Records.Size, 0) << "the first blob still gets its share";
    for (int32_t r = 0; r < field->Records.Size; r++) {
        EXPECT_EQ(0, field->Records[r].Sector) << r;
    }

    // Definitions 0 to 255 of class 1, definition 256 the only one of class 0.
    auto many = std::make_unique<CZQRUniversalField>();
    FieldSector* blob = AddBlob(many.get(), 0.0f, 0.0f, 0.0f, 50.0f);
    for (int32_t g = 0; g < FIELD_GROUPS; g++) {
        blob->Groups.Add(new FieldGroup);
    }
    blob->Volume = many->TotalVolume = 1.0f;
    for (int32_t d = 0; d < 256; d++) {
        AddDefinitions(many.get(), { 1 });
    }
    // Gets index 256, which cut to 8 bits would read as 0, a model of the wrong class. As the only
    // model of class 0 it leaves generation no other choice for slot 0.
    AddDefinitions(many.get(), { 0 });
    many->GenerationSlots[0] = { 5, 1.0f, 2.0f };
    LogCapture manyLog;
    GenerateUniversalFieldObject(many.get(), 0);
    EXPECT_TRUE(manyLog.Contains("Error! GenerateUniversalFieldObject definition 256 cannot be recorded"));
    EXPECT_EQ(0, many->Records.Size) << "no record names definition 0 of class 1 for it";
}
