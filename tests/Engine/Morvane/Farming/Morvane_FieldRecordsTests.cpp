// Orchard and pen records, the farm's crops, with their plants and animals: kinds and defaults.
#include <gtest/gtest.h>
#include "Morvane_Carriage.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "TestFiles.h"

#include <memory>

namespace {
// The tests build each object directly, with no data tables loaded and no services set, so the
// values compared are the ones the constructors leave. The last test covers ownership instead,
// counting destructor calls to show that a farm deletes the crops added to it.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

}   // namespace

TEST(FieldRecords, OrchardsAndPensStartWithoutSortOrStage)
{
    auto orchard = std::make_unique<CMVOrvaneOrchard>();
    EXPECT_EQ(31, orchard->GetActorType());
    // Sorts, columns, indices and ids start at -1 because 0 is already a usable sort, the first
    // plant template.
    EXPECT_EQ(-1, orchard->OrchardSort);
    EXPECT_EQ(-1, orchard->NextOrchardSort);
    EXPECT_EQ(0, orchard->Stage);
    EXPECT_EQ(1, orchard->WorkersWanted);
    EXPECT_EQ(100.0f, orchard->SoilQuality);
    EXPECT_EQ(1.0f, orchard->Radius);
    EXPECT_EQ(-1, orchard->ChunkColumn);
    EXPECT_EQ(-1, orchard->HarvestIndex);
    EXPECT_EQ(-1, orchard->CarriageId);
    // Capacity is the room reserved for plants, not the number present; a new orchard holds none.
    EXPECT_EQ(144u, orchard->Seedlings.Capacity);
    EXPECT_EQ(32u, orchard->Seedlings.GrowStep);
    auto pen = std::make_unique<CMVOrvaneAnimalPen>();
    EXPECT_EQ(32, pen->GetActorType());
    EXPECT_EQ(-1, pen->AnimalSort);
    EXPECT_EQ(-1, pen->WantedAnimalSort);
    EXPECT_EQ(1.0f, pen->Radius);
    EXPECT_EQ(0, pen->Stage);
    EXPECT_EQ(1, pen->WorkersNeeded);
    EXPECT_EQ(100.0f, pen->Fertility);
    EXPECT_EQ(16u, pen->Animals.Capacity);
    EXPECT_EQ(16u, pen->Animals.GrowStep);
    EXPECT_EQ(2u, pen->FarmLinks.Capacity);
}

TEST(FieldRecords, PlantsHaveNoKindAndGrowFromATenth)
{
    CMVOrvaneOrchardSeedling seedling;
    CMVOrvaneFarmCrop crop;
    CMVOrvaneCarriage carriage;
    EXPECT_EQ(0, seedling.GetActorType());
    EXPECT_EQ(0, crop.GetActorType());
    EXPECT_EQ(0, carriage.GetActorType());
    EXPECT_EQ(1000, seedling.BlossomMeshesShown);
    // The current scale starts at 0, below the 0.1 from which growth starts, so it is no valid
    // size until growth has set it.
    EXPECT_FLOAT_EQ(0.0f, seedling.TreeScale.x);
    EXPECT_FLOAT_EQ(1.0f, seedling.TreeStageDuration);
    EXPECT_FLOAT_EQ(0.1f, seedling.TreeScaleFrom.y);
    EXPECT_FLOAT_EQ(1.0f, seedling.TreeScaleTo.z);
    EXPECT_FLOAT_EQ(1.0f, seedling.FruitScaleFrom.x);
    EXPECT_FLOAT_EQ(0.1f, crop.StartScale.y);
    EXPECT_FLOAT_EQ(1.0f, crop.EndScale.x);
    EXPECT_FLOAT_EQ(0.0f, crop.Scale.x);
}

TEST(FieldRecords, ANewDomesticAnimalPlaysTheSheepClips)
{
    CMVOrvaneDomesticAnimal animal;
    EXPECT_EQ(33, animal.GetActorType());
    struct Case { const wChar* Clip; const char* Name; } cases[] = {
        { animal.Clips[0], "Sheep_Idle1" }, { animal.Clips[1], "Sheep_Idle2" }, { animal.Clips[2], "Sheep_Walk1" },
        { animal.Clips[3], "Sheep_Eat1" }, { animal.Clips[4], "Sheep_SleepStart" },
        { animal.Clips[5], "Sheep_SleepIdle" }, { animal.Clips[6], "Sheep_SleepEnd" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Name, Narrow(c.Clip));
    }
}

TEST(FieldRecords, AFieldDeletesItsPlantsWithItself)
{
    // Static, because a local class cannot use an automatic variable of the function around it.
    static int destroyed = 0;
    struct CountedCrop : CMVOrvaneFarmCrop {
        // The override shows that the base destructor is virtual, so deleting through a
        // CMVOrvaneFarmCrop pointer still counts.
        ~CountedCrop() override { destroyed++; }
    };
    auto farm = std::make_unique<CMVOrvaneFarm>();
    for (int i = 0; i < 3; i++) {
        farm->Crops.Add(new CountedCrop);
    }
    // The farm is destroyed here, not at the end of the scope, so the count can be checked
    // afterwards.
    farm.reset();
    EXPECT_EQ(3, destroyed);
}
