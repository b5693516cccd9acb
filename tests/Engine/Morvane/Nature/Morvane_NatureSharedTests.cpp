// The look-ups the nature lists share: rounding to tiles, distances and the villager a
// saved id names.
#include "Morvane_NatureShared.h"
#include "Morvane_OrvaneHuman.h"

#include <gtest/gtest.h>

namespace {

TEST(NatureShared, RoundsAwayFromZero)
{
    // Any fraction moves to the next whole number away from zero, 0.25 to 1 and -3.5 to -4, while
    // whole values stay as they are.
    const struct {
        float   Value;
        int32_t Rounded;
    } cases[] = { { 0.0f, 0 }, { 0.25f, 1 }, { 2.0f, 2 }, { -0.25f, -1 }, { -3.0f, -3 }, { -3.5f, -4 } };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Rounded, RoundAwayFromZero(c.Value)) << c.Value;
    }
    // Offsets of 3, 0 and -4 give 5. The heights are equal, so this does not show whether height
    // counts.
    EXPECT_FLOAT_EQ(5.0f, NatureDistance(qeFloat3(1, 2, 3), qeFloat3(4, 2, -1)));
}

TEST(NatureShared, AVillagerIsFoundByIdUnlessBeingRemoved)
{
    CContainer<CMVOrvaneHuman> villagers{ 4, 4 };
    CMVOrvaneHuman* first = villagers.AddNew();
    CMVOrvaneHuman* second = villagers.AddNew();
    CMVOrvaneHuman* gone = villagers.AddNew();
    gone->RemovalFlag = 1;
    // A value no lookup would give, so an untouched index can be told from a written one.
    int32_t index = -7;
    EXPECT_EQ(second, FindLiveVillagerById(&villagers, second->ActorId, &index));
    EXPECT_EQ(1, index);
    EXPECT_EQ(first, FindLiveVillagerById(&villagers, first->ActorId));
    index = -7;
    EXPECT_EQ(nullptr, FindLiveVillagerById(&villagers, gone->ActorId, &index));
    EXPECT_EQ(-7, index) << "no place is given for a villager not found";
    EXPECT_EQ(nullptr, FindLiveVillagerById(&villagers, -1));
    EXPECT_EQ(nullptr, FindLiveVillagerById(nullptr, first->ActorId));
    // The container's elements came from AddNew and are deleted here explicitly.
    villagers.DeleteAllPointers();
}

}   // namespace
