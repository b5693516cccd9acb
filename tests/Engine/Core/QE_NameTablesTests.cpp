/*
 * Pins the contents of the lookup tables for state names, time limits and wild animals against
 * values written out here. The tests read the global tables and do not change them, so they can
 * run in any order. Lookups go through at(), which throws on a missing key, so an absent entry
 * fails the test instead of being created by the lookup. The last test draws random numbers and
 * compares the span of results with the bear's range.
 */
#include "QE_NameTables.h"

#include <gtest/gtest.h>
#include <set>

TEST(NameTables, AIStateNamesKeepTheirTextsAsWritten)
{
    ASSERT_EQ(32u, AIStateNames.size());
    struct Case {
        int32_t        State;
        const wchar_t* Name;
    };
    // The texts must match letter for letter, unusual spellings included. Some states appear by
    // enumerator and again by number, which ties the enumerator's text to its numeric key.
    const Case cases[] = {
        { EHMN_AIS_None, L"None" },
        { EHMN_AIS_Builiding, L"Builiding" },
        { 6, L"Builiding" },
        { 13, L"DeliverResourceToConstructionSize" },
        { 20, L"TakeResourceFromStockForWorkPlace" },
        { EHMN_AIS_OrhcardCultivation, L"OrhcardCultivation" },
        { 30, L"DeliverResourceToCarriage" },
        { EHMN_AIS_SAFENULL, L"SAFENULL" },
        { 31, L"SAFENULL" },
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.Name, AIStateNames.at(c.State)) << c.State;
    }
    // With 32 distinct integer keys, a lowest key of 0 and a highest of 31 leave no room for a
    // gap.
    EXPECT_EQ(0, AIStateNames.begin()->first);
    EXPECT_EQ(31, AIStateNames.rbegin()->first);
}

TEST(NameTables, ProductionStateNames)
{
    const wchar_t* expected[] = { L"None", L"WaitForProcessing", L"Processing", L"Ready", L"NoLink" };
    ASSERT_EQ(5u, ProductionStateNames.size());
    for (int32_t i = 0; i < 5; i++) {
        EXPECT_STREQ(expected[i], ProductionStateNames.at(i));
    }
}

TEST(NameTables, FiveAIStatesAreTimeLimited)
{
    ASSERT_EQ(32u, AIStateTimeLimits.size());
    // Keys are state numbers. A state missing from this list must be present in the real table
    // with Limited false and a Limit of 0.
    const std::map<int32_t, float> limited = { { 2, 3.0f }, { 3, 5.0f }, { 6, 5.0f }, { 11, 5.0f }, { 28, 3.0f } };
    // Walking the whole table, not just the five listed states, also catches a limit given to a
    // state that should have none.
    for (const auto& entry : AIStateTimeLimits) {
        auto found = limited.find(entry.first);
        if (found == limited.end()) {
            EXPECT_FALSE(entry.second.Limited) << entry.first;
            EXPECT_EQ(0.0f, entry.second.Limit) << entry.first;
        } else {
            EXPECT_TRUE(entry.second.Limited) << entry.first;
            EXPECT_EQ(found->second, entry.second.Limit) << entry.first;
        }
    }
}

TEST(NameTables, WildAnimalAnimationsAndParameters)
{
    struct Case {
        int32_t        Kind;
        const wchar_t* Idle;
        const wchar_t* Walk;
        const wchar_t* Attack;
        int32_t        Low, High;
        float          A, B;
    };
    // The doe's key is -3, not 4, so these tables cannot be walked by counting up from zero. Both
    // deer use their idle animation in the attack role.
    const Case cases[] = {
        { 0, L"Boar_IdleBreathe", L"Boar_Walk", L"Boar_Attack1", 15, 30, 1.4f, 2.0f },
        { 1, L"Bear_Idle4Legs", L"Bear_Walk", L"Bear_BiteAttack4Legs", 20, 40, 2.2f, 2.0f },
        { 2, L"Fox_IdleBreathe", L"Fox_Walk", L"Fox_Bite", 15, 25, 1.0f, 1.0f },
        { 3, L"DeerStag_IdleLookAround", L"DeerStag_Walk", L"DeerStag_IdleLookAround", 15, 25, 1.0f, 1.0f },
        { -3, L"DeerDoe_IdleLookAround", L"DeerDoe_Walk", L"DeerDoe_IdleLookAround", 15, 25, 1.0f, 1.0f },
    };
    EXPECT_EQ(5u, WildAnimalAnimations.size());
    for (const Case& c : cases) {
        const auto& roles = WildAnimalAnimations.at(c.Kind);
        EXPECT_STREQ(c.Idle, roles.at(ANIMATION_IDLE)) << c.Kind;
        EXPECT_STREQ(c.Walk, roles.at(ANIMATION_WALK)) << c.Kind;
        EXPECT_STREQ(c.Attack, roles.at(ANIMATION_ATTACK)) << c.Kind;
        EXPECT_EQ(c.Low, WildAnimalRanges.at(c.Kind).Low) << c.Kind;
        EXPECT_EQ(c.High, WildAnimalRanges.at(c.Kind).High) << c.Kind;
        EXPECT_EQ(c.A, WildAnimalParamA.at(c.Kind)) << c.Kind;
        EXPECT_EQ(c.B, WildAnimalParamB.at(c.Kind)) << c.Kind;
    }
}

TEST(NameTables, IdleWalkAnimationsOfTheFourKinds)
{
    const wchar_t* idle[] = { L"Boar_IdleLookAround", L"Bear_Idle4Legs", L"Fox_IdleLookAround", L"DeerStag_IdleLookAround" };
    const wchar_t* walk[] = { L"Boar_Walk", L"Bear_Walk", L"Fox_Walk", L"DeerStag_Walk" };
    ASSERT_EQ(4u, AnimalIdleWalkAnimations.size());
    // The doe has no entry here, unlike in the tables above, so code that looks up a kind must
    // allow for its absence. The remaining keys are 0 to 3, which the loop covers.
    EXPECT_EQ(0u, AnimalIdleWalkAnimations.count(WILD_ANIMAL_DEER_DOE));
    for (int32_t kind = 0; kind < 4; kind++) {
        const AnimalIdleWalk& entry = AnimalIdleWalkAnimations.at(kind);
        // The inner maps are keyed from 1: key 1 holds the idle name and value, key 2 those for
        // walking.
        EXPECT_STREQ(idle[kind], entry.Names.at(1));
        EXPECT_STREQ(walk[kind], entry.Names.at(2));
        EXPECT_EQ(7.0f, entry.Values.at(1));
        EXPECT_EQ(1.2f, entry.Values.at(2));
    }
}

TEST(NameTables, SixValueMaps)
{
    // The position in each array is the map key: key 3 gives 2 in the first map and 1 in the
    // second.
    const int32_t a[] = { -1, -1, 0, 2, -1, -1 };
    const int32_t b[] = { -1, -1, 1, 1, -1, -1 };
    for (int32_t i = 0; i < 6; i++) {
        EXPECT_EQ(a[i], SixValueMapA.at(i)) << i;
        EXPECT_EQ(b[i], SixValueMapB.at(i)) << i;
    }
}

TEST(NameTables, BearRangeDrawsEveryValueFrom20To40)
{
    // A fixed seed makes the sequence from rand() repeat on each run.
    srand(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 5000; i++) {
        int32_t value = DrawWildAnimalRange(WILD_ANIMAL_BEAR);
        ASSERT_GE(value, 20);
        ASSERT_LE(value, 40);
        seen.insert(value);
    }
    // Both ends are included, so 20 to 40 holds 40 - 20 + 1 = 21 values. With 5000 even draws each
    // comes up about 238 times, so a missing one points to a wrong range, not to chance.
    EXPECT_EQ(21u, seen.size());
}
