// Orchard and pen records, the farm's crops, with their plants and animals: kinds, defaults and what
// a placement sets.
#include <gtest/gtest.h>
#include "Morvane_Carriage.h"
#include "Morvane_FieldRecords.h"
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
    ExpectNewField<CMVOrvaneAnimalPen>(32, 16, 16);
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
        { animal.AnimIdle1, "Sheep_Idle1" }, { animal.AnimIdle2, "Sheep_Idle2" }, { animal.AnimWalk, "Sheep_Walk1" },
        { animal.AnimEat, "Sheep_Eat1" }, { animal.AnimSleepStart, "Sheep_SleepStart" },
        { animal.AnimSleepIdle, "Sheep_SleepIdle" }, { animal.AnimSleepEnd, "Sheep_SleepEnd" },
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
