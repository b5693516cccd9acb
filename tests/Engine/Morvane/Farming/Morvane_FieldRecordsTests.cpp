// Orchard and pen records, the farm's crops, with their plants and animals: kinds, defaults and what
// a placement sets.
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
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

template <typename Field>
void ExpectNewField(uint8_t kind, uint32_t plantCapacity, uint32_t plantGrowStep)
{
    auto field = std::make_unique<Field>();
    EXPECT_EQ(kind, field->GetActorType());
    EXPECT_EQ(-1, field->CurrentSort);
    EXPECT_EQ(-1, field->NextSort);
    EXPECT_EQ(1.0f, field->HalfSize);
    EXPECT_EQ(0, field->FieldState);
    EXPECT_EQ(100.0f, field->UsableArea);
    EXPECT_EQ(plantCapacity, field->Plants.Capacity);
    EXPECT_EQ(plantGrowStep, field->Plants.GrowStep);
    field->SetPlacement(3, 4, qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(6.0f, 2.0f, 8.0f));
    EXPECT_FLOAT_EQ(2.5f, field->HalfSize);
    EXPECT_EQ(2, field->FieldState);
    EXPECT_EQ(3, field->SizeX);
    EXPECT_FLOAT_EQ(3.0f, field->Bounds.Centre.x);
    EXPECT_FLOAT_EQ(4.0f, field->Bounds.HalfSize.z);
}
}   // namespace

TEST(FieldRecords, OrchardsFarmsAndPensStartWithoutSortAndTakeTheirPlacement)
{
    ExpectNewField<CMVOrvaneOrchard>(31, 144, 32);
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
    EXPECT_EQ(-1, CMVOrvaneOrchard().PairA[1]);
}

TEST(FieldRecords, PlantsHaveNoKindAndGrowFromATenth)
{
    CMVOrvaneOrchardSeedling seedling;
    CMVOrvaneFarmCrop crop;
    CMVOrvaneCarriage carriage;
    EXPECT_EQ(0, seedling.GetActorType());
    EXPECT_EQ(0, crop.GetActorType());
    EXPECT_EQ(0, carriage.GetActorType());
    EXPECT_EQ(1000, seedling.Growth);
    EXPECT_FLOAT_EQ(0.1f, seedling.GrowthScales[0].x);
    EXPECT_FLOAT_EQ(1.0f, seedling.GrowthScales[3].z);
    EXPECT_FLOAT_EQ(1.0f, seedling.StageScales[2].y);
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
    static int destroyed = 0;
    struct CountedCrop : CMVOrvaneFarmCrop {
        ~CountedCrop() override { destroyed++; }
    };
    auto farm = std::make_unique<CMVOrvaneFarm>();
    for (int i = 0; i < 3; i++) {
        farm->Crops.Add(new CountedCrop);
    }
    farm.reset();
    EXPECT_EQ(3, destroyed);
}
