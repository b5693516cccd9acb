// Villager records: defaults, the update slots handed out in turn, bounded names and
// the remembered next state.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <memory>
#include <vector>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
}

TEST(VillagerRecord, ANewVillagerStartsWithItsDefaults)
{
    auto villager = std::make_unique<CMVOrvaneHuman>();
    EXPECT_EQ(34, villager->GetActorType());
    EXPECT_EQ(2, villager->SocialClass);
    EXPECT_EQ(100, villager->HAPPINESS);
    EXPECT_EQ(780, villager->LifetimeAge);
    EXPECT_GE(villager->WeekDay, 0);
    EXPECT_LE(villager->WeekDay, 6);
    EXPECT_EQ(-1, villager->AppearanceRow);
    EXPECT_EQ(100.0f, villager->ReservedFloat);
    EXPECT_EQ(-1, villager->PlantSort);
    EXPECT_EQ(-1, villager->WorkerToolId);
    EXPECT_EQ(-1, villager->AdditionalToolId);
    EXPECT_EQ(-1, villager->HatId);
    EXPECT_EQ(-1, villager->ChristmasHatId);
    EXPECT_EQ(31, villager->ResumeState);
    EXPECT_EQ(31, villager->TimedOutState);
    EXPECT_EQ(-1, villager->LastStateCallerCode);
    EXPECT_EQ(0, villager->SavedNextState);
    EXPECT_EQ(-1, villager->CutsceneShownApplied);
    EXPECT_EQ(1.0f, villager->WalkSpeed);
    EXPECT_EQ(1.0f, villager->DangerSpeedFactor);
    EXPECT_EQ(1.0f, villager->RoadSpeedFactor);
    EXPECT_EQ(-1000.0f, villager->PathTarget.y);
    EXPECT_EQ(1.0f, villager->ToolScale.x);
    EXPECT_EQ(-1.0f, villager->TimeInProcessing);
    EXPECT_EQ(16u, villager->PathPoints.Capacity);
    EXPECT_EQ(2u, villager->Children.Capacity);
}

TEST(VillagerRecord, UpdateSlotsRunFromZeroToSeventyAndStartAgain)
{
    HumanUpdateSlotCounter = 0;
    std::vector<int32_t> slots;
    for (int i = 0; i < 72; i++) {
        CMVOrvaneHuman villager;
        slots.push_back(villager.FrameSlot);
    }
    for (int i = 0; i <= 70; i++) {
        EXPECT_EQ(i, slots[(size_t)i]);
    }
    EXPECT_EQ(0, slots[71]);
}

TEST(VillagerRecord, NamesAreCutToTheirFieldAndTheNextStateIsRemembered)
{
    CMVOrvaneHuman villager;
    struct Case { const wchar_t* Name; const char* Kept; bool Reported; } cases[] = {
        { L"Aldith", "Aldith", false },
        { L"AbcdefghijAbcdefghijAbcdefghijAbcdefghij", "AbcdefghijAbcdefghijAbcdefghijA", true },
    };
    for (const Case& c : cases) {
        LogCapture log;
        villager.SetName(c.Name);
        EXPECT_EQ(c.Kept, Narrow(villager.Name));
        EXPECT_EQ(c.Reported, log.Contains("Error, void copywchar(), Str1Source larger than destination")) << c.Kept;
    }
    struct Step { int32_t Next; int32_t Last; } steps[] = { { 5, 0 }, { 5, 0 }, { 9, 5 }, { 2, 9 } };
    for (const Step& s : steps) {
        villager.SetAINextState(s.Next);
        EXPECT_EQ(s.Next, villager.AINextState);
        EXPECT_EQ(s.Last, villager.SavedNextState);
    }
}
