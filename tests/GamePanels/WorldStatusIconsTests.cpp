// The rules of the world status icons, case by case: the one icon of a built farm, pen or
// orchard; a site's progress; the construction mode's cycle; a house's row of icons and its
// offsets; the first rule of a complete building; a person's hardships with the sickness
// rule and a villager's icons.
#include "WorldStatusIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns an icon index into a word, so that a failed comparison prints "pest" and not a bare
// number. Every negative index gives "none"; there is no upper check, so an index must stay below
// the table's 20 entries.
std::string Name(int32_t icon)
{
    // The words stand in the order of the icon values. The tests that compare with a literal such
    // as "paused" depend on that order, so an icon inserted among the values needs its word at the
    // same place here.
    static const char* const names[] = { "frame",   "normal",  "paused",   "priority", "bar back", "bar fill",
                                         "workers", "pest",    "animals",  "locusts",  "bees",     "production paused",
                                         "upkeep",  "trade",   "trade hovered", "damaged", "badly housed",
                                         "hungry",  "cold",    "sick" };
    return icon < 0 ? "none" : names[icon];
}

} // namespace

TEST(WorldStatusIcons, ABuiltFieldShowsNeedsWorkersOrItsFirstWarning)
{
    struct Case {
        int32_t Kind;
        int32_t Selected, Workers;
        uint8_t Pest, Animals, Locusts, Bees;
        int32_t Icon, HintKind, HintValue;
    };
    // The two workers rows take the causes apart: the first has workers but no chosen kind, the
    // second a chosen kind but no workers. Hint values do not follow the order of the rules: on a
    // farm animals win over locusts, yet their values are 2 and 1. The pen row with animals,
    // locusts and bees all set gives nothing, since of the four only the pest counts there.
    const Case cases[] = {
        // No chosen kind: workers are asked for even with workers and a pest.
        { FIELD_FARM, -1, 2, 1, 0, 0, 0, WICON_NEEDS_WORKERS, 18, 3 + 7 },
        { FIELD_FARM, 4, 0, 1, 0, 0, 0, WICON_NEEDS_WORKERS, 18, 3 + 7 },
        // Pest and locusts: the pest alone, hint 53 value 0.
        { FIELD_FARM, 4, 1, 1, 0, 1, 0, WICON_PEST, 53, 0 },
        { FIELD_FARM, 4, 1, 0, 1, 1, 0, WICON_ANIMALS, 53, 2 },
        { FIELD_FARM, 4, 1, 0, 0, 1, 0, WICON_LOCUSTS, 53, 1 },
        { FIELD_FARM, 4, 1, 0, 0, 0, 1, WICON_NONE, 0, 0 },   // bees are an orchard's
        { FIELD_PEN, 2, 1, 1, 0, 0, 0, WICON_PEST, 53, 5 },
        { FIELD_PEN, 2, 1, 0, 1, 1, 1, WICON_NONE, 0, 0 },
        { FIELD_ORCHARD, 0, 1, 1, 0, 0, 1, WICON_PEST, 53, 3 },
        { FIELD_ORCHARD, 0, 1, 0, 0, 0, 1, WICON_BEES, 53, 4 },
        { FIELD_ORCHARD, 0, 3, 0, 0, 0, 0, WICON_NONE, 0, 0 },
    };
    for (const Case& c : cases) {
        FieldStatusView v;
        v.State = 7;
        v.SelectedKind = c.Selected;
        v.WorkerCount = c.Workers;
        v.Pest = c.Pest;
        v.Animals = c.Animals;
        v.Locusts = c.Locusts;
        v.Bees = c.Bees;
        const WorldIconChoice got = FieldStatusIcon(c.Kind, v, 3);
        // Several farm rows share kind and selection, so this text alone does not single out a
        // row; the icon words in the failure do.
        const std::string at = "kind " + std::to_string(c.Kind) + " selected " + std::to_string(c.Selected);
        EXPECT_EQ(Name(c.Icon), Name(got.Icon)) << at;
        // Without an icon the hint is not compared; the zeros in those rows are only fillers.
        if (c.Icon != WICON_NONE) {
            EXPECT_EQ(c.HintKind, got.HintKind) << at;
            EXPECT_EQ(c.HintValue, got.HintValue) << at;
        }
    }
}

TEST(WorldStatusIcons, ASitesProgressFollowsItsStateAndBuiltFraction)
{
    EXPECT_FLOAT_EQ(0.0f, FieldSiteProgress(0));
    EXPECT_FLOAT_EQ(0.0f, FieldSiteProgress(2));
    EXPECT_FLOAT_EQ(0.5f, FieldSiteProgress(3));
    EXPECT_FLOAT_EQ(0.5f, FieldSiteProgress(5));
    struct Case {
        int32_t State;
        float   Fraction, Progress;
    };
    // The numbers fit 0.6 x fraction plus a base of 0 for states 1 and 2, 0.2 for 3 and 5, and 0.4
    // for 6 and 7. So state 7 at half gives 0.3 + 0.4 = 0.7. State 9 gets the base 0.2 again: 0.6
    // + 0.2 = 0.8 even when fully built.
    const Case cases[] = {
        { 1, 0.0f, 0.0f }, { 2, 0.5f, 0.3f }, { 3, 0.0f, 0.2f }, { 5, 0.5f, 0.5f },
        { 6, 0.0f, 0.4f }, { 7, 0.5f, 0.7f }, { 7, 1.0f, 1.0f }, { 9, 1.0f, 0.8f },
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.Progress, BuildingSiteProgress(c.State, c.Fraction), 1e-6f) << "state " << c.State;
    }
}

TEST(WorldStatusIcons, AConstructionMarkerCyclesNormalPausedPriority)
{
    // The first argument is the paused flag, the second the priority flag; neither set means
    // normal.
    EXPECT_EQ(CONSTRUCTION_NORMAL, ConstructionMode(0, 0));
    EXPECT_EQ(CONSTRUCTION_PAUSED, ConstructionMode(1, 0));
    EXPECT_EQ(CONSTRUCTION_PRIORITY, ConstructionMode(0, 1));
    EXPECT_EQ(CONSTRUCTION_PAUSED, NextConstructionMode(CONSTRUCTION_NORMAL));
    EXPECT_EQ(CONSTRUCTION_PRIORITY, NextConstructionMode(CONSTRUCTION_PAUSED));
    EXPECT_EQ(CONSTRUCTION_NORMAL, NextConstructionMode(CONSTRUCTION_PRIORITY));
    EXPECT_EQ("normal", Name(ConstructionEmblem(CONSTRUCTION_NORMAL)));
    EXPECT_EQ("paused", Name(ConstructionEmblem(CONSTRUCTION_PAUSED)));
    EXPECT_EQ("priority", Name(ConstructionEmblem(CONSTRUCTION_PRIORITY)));
    // A rect holds left, right, top, bottom, not a corner and a size: the frame is 54 wide (0 to
    // 54) and 55 high (201 to 256).
    const qeFloat4 frame = WorldIconRect(WICON_FRAME);
    EXPECT_FLOAT_EQ(0.0f, frame.x);
    EXPECT_FLOAT_EQ(54.0f, frame.y);
    EXPECT_FLOAT_EQ(201.0f, frame.z);
    EXPECT_FLOAT_EQ(256.0f, frame.w);
    const qeFloat4 fill = WorldIconRect(WICON_BAR_FILL);
    // With a width of one texel, the horizontal scale of the fill is its length in units; the
    // panel's test counts on this when it expects a scale of 30 for a 60 unit bar at half.
    EXPECT_FLOAT_EQ(1.0f, fill.y - fill.x) << "the bar's fill is one texel wide";
}

// A hungry and cold house that is damaged: three icons, damaged first, at -26, 0 and 26.
TEST(WorldStatusIcons, AHousesIconsStandInARowCentredOnItsPoint)
{
    HouseStatusView house;
    house.Damaged = true;
    house.Hungry = true;
    house.Cold = true;
    // Room for four, the longest row a house can get here: damaged, badly housed, hungry, cold.
    WorldIconChoice icons[4];
    ASSERT_EQ(3, HouseStatusIcons(house, icons));
    EXPECT_EQ("damaged", Name(icons[0].Icon));
    EXPECT_EQ("hungry", Name(icons[1].Icon));
    EXPECT_EQ("cold", Name(icons[2].Icon));
    // The hint value belongs to the hardship and not to the place in the row: damaged comes first
    // but has value 3.
    EXPECT_EQ(3, icons[0].HintValue);
    EXPECT_EQ(1, icons[1].HintValue);
    EXPECT_EQ(2, icons[2].HintValue);
    for (int32_t k = 0; k < 3; k++) {
        EXPECT_EQ(WHINT_HOUSE, icons[k].HintKind) << k;
    }
    // Icons stand 26 apart, so a row of n starts at -13 x (n - 1): 0, -13, -26 and -39 for one to
    // four.
    const float start = IconRowStart(3);
    EXPECT_FLOAT_EQ(-26.0f, start);
    EXPECT_FLOAT_EQ(0.0f, start + 26.0f);
    EXPECT_FLOAT_EQ(26.0f, start + 52.0f);
    EXPECT_FLOAT_EQ(0.0f, IconRowStart(1));
    EXPECT_FLOAT_EQ(-13.0f, IconRowStart(2));
    EXPECT_FLOAT_EQ(-39.0f, IconRowStart(4));
    // The new icon goes in second, between damaged and hungry, and pushes the later ones along.
    house.BadlyHoused = true;
    ASSERT_EQ(4, HouseStatusIcons(house, icons));
    EXPECT_EQ("badly housed", Name(icons[1].Icon));
    EXPECT_EQ(0, HouseStatusIcons(HouseStatusView(), icons));
}

TEST(WorldStatusIcons, ACompleteBuildingShowsTheFirstRuleThatApplies)
{
    struct Case {
        int32_t Workers, Needed;
        bool    Off;
        int32_t Upkeep;
        bool    Bees, Trade;
        int32_t Icon, HintKind, HintValue;
    };
    // Each of the first five rows is won by a rule while later ones also apply or are then
    // switched off, which fixes the order: workers, production, upkeep, bees, trade. One worker of
    // two is enough to silence the workers rule; it needs none present and some needed. The upkeep
    // hint carries the problem's own number, here 3.
    const Case cases[] = {
        { 0, 2, true, 3, true, true, WICON_NEEDS_WORKERS, 27, 9 },   // the profession's row
        { 0, 0, true, 0, false, false, WICON_PRODUCTION_PAUSED, 1, 0 },
        { 1, 2, false, 3, true, true, WICON_UPKEEP, 35, 3 },
        { 1, 2, false, 0, true, true, WICON_BEES, 53, 6 },
        { 1, 2, false, 0, false, true, WICON_TRADE, 0, 0 },
        { 1, 2, false, 0, false, false, WICON_NONE, 0, 0 },
        { 0, 0, false, 0, false, false, WICON_NONE, 0, 0 },       // no worker needed, none missing
    };
    for (const Case& c : cases) {
        BuildingStatusView v;
        v.Workers = c.Workers;
        v.WorkersNeeded = c.Needed;
        v.WorkerProfession = 9;
        v.ProductionOff = c.Off;
        v.UpkeepProblem = c.Upkeep;
        v.Bees = c.Bees;
        v.TradePost = c.Trade;
        const WorldIconChoice got = BuildingStatusIcon(v);
        EXPECT_EQ(Name(c.Icon), Name(got.Icon)) << "workers " << c.Workers << " of " << c.Needed;
        // Unlike the field test, the hint is compared even without an icon, so a building with
        // nothing to show must also leave kind and value at 0.
        EXPECT_EQ(c.HintKind, got.HintKind) << Name(c.Icon);
        EXPECT_EQ(c.HintValue, got.HintValue) << Name(c.Icon);
    }
    BuildingStatusView paused;
    paused.ProductionOff = true;
    const WorldIconChoice got = BuildingStatusIcon(paused);
    // Must stop the test on null, because the next line reads the text through this pointer.
    ASSERT_NE(nullptr, got.HintText);
    EXPECT_EQ(std::wstring(L"HINT_PRODUCTION_PAUSED"), got.HintText);
}

// The marks are taken times the difficulty's tolerance; the housing test is an adult's.
TEST(WorldStatusIcons, APersonsHardshipsFollowTheMarksAndTheTolerance)
{
    // With the factor 1.5 the marks become 10.5 for homelessness and 4.5 for hunger and cold. The
    // counters are whole numbers, so 5 is the first hunger that counts.
    HardshipMarks marks;                       // 7, 3, 3
    marks.Factor = 1.5f;
    struct Case {
        int32_t Age, Homeless, Hunger, Cold;
        float   Housing, Health;
        bool    Villager;
        uint32_t Flags;
    };
    // Adulthood starts at 144 months: at 143 both a homeless counter of 20 and a housing of 10 are
    // ignored. The last two rows differ only in homelessness; with two other hardships sickness is
    // added, with three it is left out.
    const Case cases[] = {
        { 200, 11, 0, 0, 100.0f, 100.0f, true, PERSON_BADLY_HOUSED },   // 11 > 7 x 1.5
        { 200, 9, 0, 0, 100.0f, 100.0f, true, 0u },                     // 9 < 10.5
        { 143, 20, 0, 0, 10.0f, 100.0f, true, 0u },                     // a youth is never badly housed
        { 144, 0, 0, 0, 39.0f, 100.0f, true, PERSON_BADLY_HOUSED },
        { 30, 0, 5, 0, 100.0f, 100.0f, true, PERSON_HUNGRY },           // 5 > 4.5
        { 30, 0, 4, 5, 100.0f, 100.0f, true, PERSON_COLD },
        { 30, 0, 0, 0, 100.0f, 39.0f, true, PERSON_SICK },
        { 30, 0, 0, 0, 100.0f, 39.0f, false, 0u },                      // residents are not asked about sickness
        { 200, 20, 9, 9, 100.0f, 10.0f, true, PERSON_BADLY_HOUSED | PERSON_HUNGRY | PERSON_COLD },   // three: no sickness
        { 200, 0, 9, 9, 100.0f, 10.0f, true, PERSON_HUNGRY | PERSON_COLD | PERSON_SICK },
    };
    for (const Case& c : cases) {
        PersonStatusView p;
        p.AgeMonths = c.Age;
        p.HomelessCounter = c.Homeless;
        p.HungerCounter = c.Hunger;
        p.ColdCounter = c.Cold;
        p.HousingSatisfaction = c.Housing;
        p.Health = c.Health;
        // The whole mask is compared, so a flag too many fails just as a missing one does.
        EXPECT_EQ(c.Flags, PersonHardships(p, marks, c.Villager))
            << "age " << c.Age << " homeless " << c.Homeless << " hunger " << c.Hunger << " cold " << c.Cold;
    }
}

TEST(WorldStatusIcons, AVillagersIconsAreAtMostThreeWithTheHomesHint)
{
    WorldIconChoice icons[3];
    // All four flags at once try the limit itself: the array has three places, and sick, last in
    // the order, is dropped.
    ASSERT_EQ(3, VillagerStatusIcons(PERSON_BADLY_HOUSED | PERSON_HUNGRY | PERSON_COLD | PERSON_SICK, -1, icons));
    EXPECT_EQ("badly housed", Name(icons[0].Icon));
    EXPECT_EQ("hungry", Name(icons[1].Icon));
    EXPECT_EQ("cold", Name(icons[2].Icon));
    EXPECT_EQ(0, icons[0].HintValue) << "no house";
    // The second argument describes the home and changes only the badly housed hint: -1 gives 0, 0
    // gives 5, and 1 gives 4.
    ASSERT_EQ(1, VillagerStatusIcons(PERSON_BADLY_HOUSED, 0, icons));
    EXPECT_EQ(5, icons[0].HintValue) << "a shelter";
    ASSERT_EQ(1, VillagerStatusIcons(PERSON_BADLY_HOUSED, 1, icons));
    EXPECT_EQ(4, icons[0].HintValue) << "another house";
    // Flags that are not set leave no gap: cold moves up to the first place and sick follows it.
    ASSERT_EQ(2, VillagerStatusIcons(PERSON_COLD | PERSON_SICK, 1, icons));
    EXPECT_EQ("cold", Name(icons[0].Icon));
    EXPECT_EQ("sick", Name(icons[1].Icon));
    EXPECT_EQ(2, icons[0].HintValue);
    EXPECT_EQ(3, icons[1].HintValue);
    EXPECT_EQ(WHINT_VILLAGER, icons[1].HintKind);
    EXPECT_EQ(0, VillagerStatusIcons(0u, 1, icons));
}
