// The gameplay rules file: the built-in defaults, keys taken only when they stand exactly as
// a token of their own, values scanned as numbers (a whole-number key truncates, an int key
// leaves the rest of its token as the next token), a later key winning, a missing file, and
// the event timer's randomised start.
#include <gtest/gtest.h>
#include "Morvane_GameplayRules.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <string>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const wchar_t* const RulesPath = L"GameplayRulesTest.cfg";

struct Read {
    GameplayRules       Rules;
    GameplayGlobalRules Globals;
    float               DayLength = -1.0f;
};

Read ReadText(const std::string& text)
{
    EXPECT_TRUE(WriteFileBytes(RulesPath, text));
    Read r;
    ReadGameplayRulesFile(RulesPath, &r.Rules, &r.Globals, &r.DayLength);
    return r;
}

} // namespace

// An empty file and one of unknown keys and stray text give the default of every key; the
// fields the file has no default for keep what they held.
TEST(GameplayRules, WithoutItsKeysEveryFieldHasItsDefault)
{
    for (const char* text : { "", "Unknown: 5 some words 7.5\r\nAnotherKey: 9\r\n" }) {
        GameplayRules rules;
        rules.FoodPerDayChildren = 99.0f;      // a field with a built-in default of the reader
        rules.ForesterPauseTime = 0.0f;
        rules.HealthPerHerbs = 4.5f;           // one without: it keeps its value
        rules.Firewood8PerDay[2] = 0.0f;
        GameplayGlobalRules globals;
        float day = -1.0f;
        ASSERT_TRUE(WriteFileBytes(RulesPath, text));
        LogCapture log;
        ReadGameplayRulesFile(RulesPath, &rules, &globals, &day);
        EXPECT_FALSE(log.Contains("Error")) << log.Text();
        EXPECT_FLOAT_EQ(20.0f, day);
        EXPECT_FLOAT_EQ(0.2f, rules.FoodPerDayChildren);
        EXPECT_FLOAT_EQ(3.0f, rules.ForesterPauseTime);
        EXPECT_FLOAT_EQ(0.1f, rules.Firewood8PerDay[2]);
        EXPECT_FLOAT_EQ(0.3f, rules.FirewoodM8PerDay[2]);
        EXPECT_EQ(21, rules.HomelessDurationAction);
        EXPECT_FLOAT_EQ(1.0f, rules.MarketTaxesPerAdultWeekly);
        EXPECT_FLOAT_EQ(4.5f, rules.HealthPerHerbs);
        EXPECT_FLOAT_EQ(1.0f, globals.StoneRoadPrice);
        EXPECT_GE(globals.EventTimerCounter, 30);
        EXPECT_LE(globals.EventTimerCounter, 36);
    }
}

// What a value after its key becomes.
TEST(GameplayRules, KeysTakeTheirValuesAsTheFileGivesThem)
{
    struct Case {
        const char* Text;
        const char* What;
        float       Expected;
        float (*Field)(const Read&);
    };
    const Case cases[] = {
        { "HomelessDurationMark: 7.9", "a whole-number key truncates", 7.0f,
          [](const Read& r) { return (float)r.Rules.HomelessDurationMark; } },
        { "HungerDurationMark: -2.5", "toward zero", -2.0f, [](const Read& r) { return (float)r.Rules.HungerDurationMark; } },
        { "LuxoryNotUseDays: 2.5", "an int key takes the leading number", 2.0f,
          [](const Read& r) { return (float)r.Rules.LuxoryNotUseDays; } },
        { "DayLength: 25 DayLength: 40", "a later key wins", 40.0f, [](const Read& r) { return r.DayLength; } },
        { "dayLength: 25", "a key in another case is no key", 20.0f, [](const Read& r) { return r.DayLength; } },
        { "DayLength:25", "a key glued to its value is no key", 20.0f, [](const Read& r) { return r.DayLength; } },
        { "DayLength: fast TradeFee: 0.5", "a value that does not scan keeps the field", 20.0f,
          [](const Read& r) { return r.DayLength; } },
        { "DayLength: TradeFee: 0.5", "and the unscanned text is read as the next token", 0.5f,
          [](const Read& r) { return r.Rules.TradeFee; } },
        { "LuxoryNotUseDays: 3DayLength: 31", "the rest of a value's token is the next token", 31.0f,
          [](const Read& r) { return r.DayLength; } },
        { "HealthDownWetherSnowstorm: 2.25", "a key without a default", 2.25f,
          [](const Read& r) { return r.Rules.HealthDownWether[3]; } },
        { "GuildGentryIncomePerYear: 4", "the last guild income", 4.0f,
          [](const Read& r) { return r.Rules.GuildIncomePerYear[3]; } },
        { "ForesterFastAgedTree: 1.75", "a game-global value", 1.75f,
          [](const Read& r) { return r.Globals.ForesterFastAgedTree; } },
        { "RiotsWaitDuration: 12", "another", 12.0f, [](const Read& r) { return (float)r.Globals.RiotsWaitDuration; } },
        { "FirewoodM8PerDayYoung: 0.05", "the middle firewood band", 0.05f,
          [](const Read& r) { return r.Rules.FirewoodM8PerDay[1]; } },
    };
    for (const Case& c : cases) {
        const Read r = ReadText(c.Text);
        EXPECT_FLOAT_EQ(c.Expected, c.Field(r)) << c.What << ": " << c.Text;
    }
}

// The event timer's start moves by up to a fifth of the count, away from zero.
TEST(GameplayRules, TheEventTimerStartIsRandomisedByAFifth)
{
    struct Case {
        const char* Text;
        int32_t     Low, High;
    };
    const Case cases[] = { { "EventTimerCounter: 4", 4, 4 }, { "EventTimerCounter: 10", 10, 12 },
                           { "EventTimerCounter: -10", -12, -10 } };
    for (const Case& c : cases) {
        int32_t low = 1 << 30, high = -(1 << 30);
        for (int run = 0; run < 60; run++) {
            const int32_t value = ReadText(c.Text).Globals.EventTimerCounter;
            low = std::min(low, value);
            high = std::max(high, value);
        }
        EXPECT_EQ(c.Low, low) << c.Text;
        EXPECT_EQ(c.High, high) << c.Text;
    }
}

// A token longer than a token can be is reported, the rest of it skipped, and the keys
// after it still read: its tail never turns into a key or a value.
TEST(GameplayRules, AnOverlongTokenIsReportedAndTheKeysAfterItStillRead)
{
    const std::string tail = "DayLength: 90";                  // beyond the 4000 characters kept
    const std::string text = "DayLength: 25 " + std::string(4000, 'x') + tail + " TradeFee: 0.5\r\n";
    ASSERT_TRUE(WriteFileBytes(RulesPath, text));
    Read r;
    LogCapture log;
    ReadGameplayRulesFile(RulesPath, &r.Rules, &r.Globals, &r.DayLength);
    EXPECT_TRUE(log.Contains("Error ioScanFile")) << log.Text();
    EXPECT_FLOAT_EQ(25.0f, r.DayLength);
    EXPECT_FLOAT_EQ(0.5f, r.Rules.TradeFee);
}

// No file: one line, and the defaults (the randomised timer too).
TEST(GameplayRules, AMissingFileLeavesTheDefaults)
{
    DeleteFileW(L"NoSuchGameplay.cfg");
    Read r;
    r.Rules.TreeGrowth = 7.0f;
    LogCapture log;
    ReadGameplayRulesFile(L"NoSuchGameplay.cfg", &r.Rules, &r.Globals, &r.DayLength);
    EXPECT_TRUE(log.Contains("Error! No gameplay configuration file found!")) << log.Text();
    EXPECT_FLOAT_EQ(20.0f, r.DayLength);
    EXPECT_FLOAT_EQ(1.0f, r.Rules.TreeGrowth);
    EXPECT_GE(r.Globals.EventTimerCounter, 30);
    EXPECT_LE(r.Globals.EventTimerCounter, 36);
}

// The data tree's rules file names every key it sets the way the reader takes them.
TEST(GameplayRules, TheDataTreesFileIsReadWithoutALeftoverDefault)
{
    Read r;
    r.Rules.HealthPerHerbs = -100.0f;
    LogCapture log;
    ReadGameplayRulesFile(L"Data\\DefaultConfig\\Gameplay.cfg", &r.Rules, &r.Globals, &r.DayLength);
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    EXPECT_FLOAT_EQ(20.0f, r.DayLength);
    EXPECT_NE(-100.0f, r.Rules.HealthPerHerbs) << "the file names HealthPerHerbs:";
}

// Near the int limits the randomised start stays at the limit instead of wrapping round to
// the other sign.
TEST(GameplayRules, TheEventTimerStartStaysInsideTheIntRange)
{
    for (int run = 0; run < 40; run++) {
        EXPECT_EQ(INT32_MAX, ReadText("EventTimerCounter: 2147483647").Globals.EventTimerCounter);
        EXPECT_EQ(INT32_MIN, ReadText("EventTimerCounter: -2147483648").Globals.EventTimerCounter);
        const int32_t belowTheLimit = ReadText("EventTimerCounter: 2147480000").Globals.EventTimerCounter;
        EXPECT_GE(belowTheLimit, 2147480000);
    }
}

// A hardship duration that is no finite number, or past the int range, is refused with a
// line and keeps its default; a large one inside the range is taken whole.
TEST(GameplayRules, HardshipDurationsThatAreNoWholeNumberKeepTheirDefault)
{
    struct Case {
        const char* Text;
        int32_t     Expected;
        int         Lines;
    };
    const Case cases[] = {
        { "HomelessDurationMark: inf", 7, 1 },
        { "HomelessDurationMark: -inf", 7, 1 },
        { "HomelessDurationMark: nan", 7, 1 },
        { "HomelessDurationMark: 1e40", 7, 1 },
        { "HomelessDurationMark: 3e9", 7, 1 },
        { "HomelessDurationMark: 2000000000.9", 2000000000, 0 },
        { "HomelessDurationMark: -5.7", -5, 0 },
    };
    for (const Case& c : cases) {
        LogCapture log;
        const Read r = ReadText(c.Text);
        EXPECT_EQ(c.Expected, r.Rules.HomelessDurationMark) << c.Text;
        EXPECT_EQ(c.Lines, log.Count("Error! Gameplay configuration <GameplayRulesTest.cfg>: HomelessDurationMark:")) << c.Text << "\n"
                                                                                                                   << log.Text();
    }
}
