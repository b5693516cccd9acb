// The villager's look: the size by age, the appearance rows taken in turn over the three
// colour tables, the colour slots written once, and a clip that the model lacks.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "TestDevice.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace {

// The colours wait for the model's meshes, which load on a device.
const auto Environment = (AddTestDeviceEnvironment(L"Villager look test", true), 0);

std::unique_ptr<CMVOrvaneHuman> Shown(int32_t age, int32_t gender)
{
    auto v = std::make_unique<CMVOrvaneHuman>();
    v->Age = age;
    v->Gender = gender;
    v->Assembly = new QE_Assembly;
    v->Assembly->ShowAssembly(true, 2);
    return v;
}

} // namespace

TEST(VillagerLook, ChildrenAreHalfSizeAndTheYoungThreeQuarters)
{
    const struct { int32_t Age; float Size; } cases[] = { { 0, 0.5f }, { 71, 0.5f }, { 72, 0.75f }, { 143, 0.75f }, { 144, 1.0f } };
    for (const auto& c : cases) {
        auto v = Shown(c.Age, 0);
        v->UpdateHumanAsinc();
        EXPECT_FLOAT_EQ(c.Size, v->ToolScale.x) << c.Age;
        EXPECT_FLOAT_EQ(c.Size, v->Assembly->Scale.y) << c.Age;
        v->ReleaseHuman();
    }
    // A hidden villager is left alone.
    auto hidden = Shown(30, 0);
    hidden->Assembly->ShowAssembly(false, 2);
    hidden->UpdateHumanAsinc();
    EXPECT_FLOAT_EQ(1.0f, hidden->ToolScale.x);
    hidden->ReleaseHuman();
}

TEST(VillagerLook, AppearanceRowsAreTakenInTurnOverTheThreeTables)
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    for (int32_t table : { TABLE_APPEARANCE_MEN, TABLE_APPEARANCE_WOMEN, TABLE_APPEARANCE_OTHERS }) {
        ASSERT_EQ(3, GetBaseRowCount(table)) << "the data tree's colour tables hold three rows each";
    }
    // A man, a woman, a child, a young man, a woman, a man: one counter for all three.
    ASSERT_TRUE(HasTestDevice());
    const struct { int32_t Age, Gender; } people[] = { { 300, 0 }, { 300, 1 }, { 40, 0 }, { 100, 1 }, { 200, 1 }, { 144, 0 } };
    std::vector<int32_t> rows;
    for (const auto& p : people) {
        auto v = std::make_unique<CMVOrvaneHuman>();
        v->Age = p.Age;
        v->Gender = p.Gender;
        BuildHumanBody(v.get(), L"Data\\Models\\Characters\\Villager.asb");
        // Until its meshes have loaded the model keeps its colours for a later update.
        for (int tries = 0; tries < 200 && !v->ColoursApplied; tries++) {
            v->UpdateHumanAsinc();
            if (!v->ColoursApplied) {
                EXPECT_EQ(-1, v->AppearanceRow);
                Sleep(10);
            }
        }
        EXPECT_EQ(1, v->ColoursApplied);
        rows.push_back(v->AppearanceRow);
        v->AppearanceRow = 7;                  // coloured once: not drawn again
        v->UpdateHumanAsinc();
        EXPECT_EQ(7, v->AppearanceRow);
        v->ReleaseHuman();
    }
    for (size_t i = 1; i < rows.size(); i++) {
        EXPECT_EQ((rows[i - 1] + 1) % 3, rows[i]) << i;
    }
}

TEST(VillagerLook, AClipTheModelLacksIsReportedAndRetried)
{
    CMVOrvaneHuman bodiless;
    EXPECT_FALSE(bodiless.PlayAnimation(L"Walk1", 0.2f));
    EXPECT_EQ(1, bodiless.AnimationMissing);
    EXPECT_STREQ(L"Walk1", bodiless.AnimationName);

    // A model without an animation player: the name is kept for the next try.
    auto v = Shown(300, 0);
    EXPECT_FALSE(v->PlayAnimation(L"Idle1", 0.2f));
    EXPECT_EQ(1, v->AnimationMissing);
    EXPECT_STREQ(L"Idle1", v->AnimationName);
    v->ReleaseHuman();
}
