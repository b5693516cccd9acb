// The city's timed bonuses: counted down while active, the quest's kind only while its
// quest is under way, removed once their time is below 0; the release empties the list.
#include <gtest/gtest.h>
#include "Morvane_TimedBonuses.h"

namespace {

TimedBonus* Add(TimedBonusList& list, int32_t kind, float remaining, uint8_t active = 1)
{
    TimedBonus* bonus = list.Bonuses.AddNew();
    bonus->Kind = kind;
    bonus->Remaining = remaining;
    bonus->Active = active;
    return bonus;
}

}   // namespace

TEST(TimedBonuses, AFrameCountsDownTheRunningBonusesAndRemovesTheSpentOnes)
{
    struct Case {
        const char* What;
        int32_t     Kind;
        float       Remaining;
        uint8_t     Active;
        bool        QuestRunning;
        bool        Kept;
        float       RemainingAfter;
        float       ElapsedAfter;
    };
    const Case cases[] = {
        { "an active bonus", 3, 2.0f, 1, false, true, 1.5f, 0.5f },
        { "one that reaches 0 stays", 3, 0.5f, 1, false, true, 0.0f, 0.5f },
        { "one that falls below 0 goes", 3, 0.25f, 1, false, false, 0.0f, 0.0f },
        { "an inactive bonus stands", 3, 2.0f, 0, false, true, 2.0f, 0.0f },
        { "an inactive bonus below 0 goes", 3, -1.0f, 0, false, false, 0.0f, 0.0f },
        { "the quest's kind while its quest waits", 38, 2.0f, 1, false, true, 2.0f, 0.0f },
        { "the quest's kind while its quest runs", 38, 2.0f, 1, true, true, 1.5f, 0.5f },
    };
    for (const Case& c : cases) {
        TimedBonusList list;
        Add(list, c.Kind, c.Remaining, c.Active);
        UpdateTimedBonusList(list, 0.5f, c.QuestRunning);
        ASSERT_EQ(c.Kept ? 1u : 0u, list.Bonuses.ElementNum()) << c.What;
        if (c.Kept) {
            EXPECT_FLOAT_EQ(c.RemainingAfter, list.Bonuses[0]->Remaining) << c.What;
            EXPECT_FLOAT_EQ(c.ElapsedAfter, list.Bonuses[0]->Elapsed) << c.What;
        }
    }
}

// Several bonuses spent in one frame go together, and the others keep their order.
TEST(TimedBonuses, SpentBonusesGoTogetherAndTheRestKeepTheirOrder)
{
    TimedBonusList list;
    Add(list, 1, 0.1f);
    Add(list, 2, 5.0f);
    Add(list, 3, 0.2f);
    Add(list, 4, 6.0f);
    UpdateTimedBonusList(list, 1.0f, false);
    ASSERT_EQ(2u, list.Bonuses.ElementNum());
    EXPECT_EQ(2, list.Bonuses[0]->Kind);
    EXPECT_EQ(4, list.Bonuses[1]->Kind);
    EmptyTimedBonusList(list);
    EXPECT_EQ(0u, list.Bonuses.ElementNum());
}
