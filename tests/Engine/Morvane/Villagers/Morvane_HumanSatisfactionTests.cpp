// The satisfaction arithmetic: housing by house level and class, happiness from whole
// parts, the daily tax, the education and religion declines and the script operations.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <cstdlib>

namespace {

// Builds villagers by hand, runs one update or script operation on them and compares the changed
// indices with sums worked out in the test. The city figures come from the global HumanCity, so
// the fixture fills it anew for each test and resets it afterwards. House levels are answered by a
// hook that returns the variable Level, which spares the tests a real building. In the expected
// sums a decline is scaled by 0.8, while a rise counts in full.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

int32_t Level = 0;
// Ignores the building it is asked about, so a test chooses the level by setting Level before the
// update.
int32_t TestHouseLevel(const CMVOrvaneProductionBuilding*)
{
    return Level;
}

class Satisfaction : public ::testing::Test {
protected:
    void SetUp() override
    {
        HumanCity = HumanCityValues{};
        // Has to follow the reset above, which would otherwise wipe the hook again.
        HumanCity.HouseLevel = TestHouseLevel;
    }
    void TearDown() override { HumanCity = HumanCityValues{}; }
};

} // namespace

TEST_F(Satisfaction, HousingFollowsTheHouseLevelAndTheClass)
{
    struct Case {
        int32_t Level;
        int32_t Class;
        bool    Stone;
        // Level 1 with class 5 loses 0.8 * 0.6 = 0.48 and ends at 59.52 before the extra decline;
        // level 1 with class 2 gains the full 0.4 and ends at 60.4.
        float   Delta;                         // from 60 (unit u = 1.0 x 0.8)
    } cases[] = {
        { 1, 5, false, -0.8f * 0.6f }, { 1, 2, false, 0.4f },  { 1, 3, false, 0.1f },  { 1, 3, true, -0.8f * 0.06f },
        { 1, 4, false, 0.05f },         { 1, 4, true, -0.8f * 0.4f }, { 0, 2, false, -0.8f * 0.2f }, { 0, 4, false, -0.8f * 0.5f },
        { 2, 5, false, -0.8f * 0.3f },  { 3, 4, false, 0.4f },  { 4, 1, false, -0.8f * 0.1f }, { 5, 0, false, 0.4f },
        { 9, 3, false, 0.0f },          { 9, 1, false, 0.4f },
    };
    CMVOrvaneProductionBuilding* home = reinterpret_cast<CMVOrvaneProductionBuilding*>(&Level);   // only compared with null
    for (const Case& c : cases) {
        Level = c.Level;
        HumanCity.StoneHouseFulfilled = c.Stone;
        CMVOrvaneHuman villager;
        villager.Home = home;
        villager.SocialClass = c.Class;
        villager.SatisfactionIndex[HOUSING] = 60.0f;
        srand(1);
        // The seed is the same in each pass, so the extra decline falls on all the cases or on
        // none. The match holds while the update makes this draw first; an earlier rand() call in
        // it would shift the sequence.
        const bool extra = rand() % 101 < 10;  // the chance of the extra decline, drawn the same way
        srand(1);
        UpdateHousingSatisfaction(&villager);
        const float want = 60.0f + c.Delta - (extra ? 0.8f * 0.05f : 0.0f);
        EXPECT_NEAR(want, villager.SatisfactionIndex[HOUSING], 1e-4f) << c.Level << " class " << c.Class;
    }
    CMVOrvaneHuman homeless;
    homeless.SatisfactionIndex[HOUSING] = 60.0f;
    UpdateHousingSatisfaction(&homeless);
    EXPECT_FLOAT_EQ(60.0f, homeless.SatisfactionIndex[HOUSING]);
}

TEST_F(Satisfaction, HappinessIsTheMeanOfTheWholePartsAndTheTaxFollowsTheDifficulty)
{
    CMVOrvaneHuman villager;
    for (int32_t i = 0; i < 10; i++) {
        // The plain mean is 50.4 and would give 50. With the fractions cut first the sum is 5 * 49
        // + 5 * 50 = 495, the mean 49.5 and the result 49.
        villager.SatisfactionIndex[i] = i < 5 ? 49.9f : 50.9f;
    }
    villager.SocialClass = 99;                 // outside the class table: a yearly tax of 1.0
    HumanCity.Difficulty = 0;
    LogCapture log;
    UpdateHumanHappiness(&villager);
    EXPECT_EQ(49, villager.HAPPINESS);
    // Difficulty 0 turns the yearly 1.0 into 1.5, which is spread over 360 days.
    EXPECT_FLOAT_EQ(1.5f / 360.0f, villager.TaxesPerDay);
    EXPECT_TRUE(log.Contains("Error! QueryFieldFloat(Wrong Base Link):SocialClasses 99 3"));
}

TEST_F(Satisfaction, EducationAndReligionDeclineByClassOnceTheGraceIsOver)
{
    HumanCity.DaysSinceStart = 100;            // before 120 days nothing falls
    CMVOrvaneHuman villager;
    villager.SocialClass = 4;
    villager.SatisfactionIndex[EDUCATION] = 50.0f;
    villager.SatisfactionIndex[RELIGION] = 50.0f;
    UpdateEducation(&villager);
    UpdateReligion(&villager);
    EXPECT_FLOAT_EQ(50.0f, villager.SatisfactionIndex[EDUCATION]);
    EXPECT_FLOAT_EQ(50.0f, villager.SatisfactionIndex[RELIGION]);

    HumanCity.DaysSinceStart = 240;            // twice the grace: the full lack
    UpdateEducation(&villager);
    // Merchant: f 0.7, lack 0.5; -0.7*0.8*0.2 - 0.8*0.6*0.5 - 10*0.8*7/360.
    EXPECT_NEAR(50.0f - 0.112f - 0.24f - 10.0f * 0.8f * 7.0f / 360.0f, villager.SatisfactionIndex[EDUCATION], 1e-4f);
    UpdateReligion(&villager);
    // Merchant: f 0.7, second lack 0.4; -0.7*0.8*0.2 - 0.8*0.6*0.4 - 6*0.8*7/360.
    EXPECT_NEAR(50.0f - 0.112f - 0.192f - 6.0f * 0.8f * 7.0f / 360.0f, villager.SatisfactionIndex[RELIGION], 1e-4f);

    // The day count stays at 240, so the mode alone can stop the fall.
    HumanCity.GameMode = 2;                    // no declines in this mode
    const float before = villager.SatisfactionIndex[EDUCATION];
    UpdateEducation(&villager);
    EXPECT_FLOAT_EQ(before, villager.SatisfactionIndex[EDUCATION]);
}

TEST_F(Satisfaction, ScriptsReadAndChangeIndicesByClass)
{
    CContainer<CMVOrvaneHuman> list(4, 4);
    for (int32_t i = 0; i < 3; i++) {
        CMVOrvaneHuman* v = list.AddNew();
        v->SocialClass = i == 2 ? 3 : 2;
        for (float& value : v->SatisfactionIndex) {
            value = 50.0f;
        }
    }
    list[0]->SatisfactionIndex[SAFETY] = 20.0f;
    EXPECT_FLOAT_EQ(35.0f, GetHumanSocialIssueAverage(list, SAFETY, 2));
    EXPECT_FLOAT_EQ(40.0f, GetHumanSocialIssueAverage(list, SAFETY, -1));
    EXPECT_FLOAT_EQ(0.0f, GetHumanSocialIssueAverage(list, SAFETY, 5));
    // Index 10 stands for happiness: the first villager has (9 * 50 + 20) / 10 = 47, the others
    // 50, and 147 / 3 = 49.
    EXPECT_FLOAT_EQ(49.0f, GetHumanSocialIssueAverage(list, 10, -1));
    AddHumanSocialIssue(list, SAFETY, 2, -10.0f);
    // The change of -10 arrives as -8, so 20 becomes 12 and 50 becomes 42; the villager of class 3
    // keeps 50.
    EXPECT_FLOAT_EQ(12.0f, list[0]->SatisfactionIndex[SAFETY]);
    EXPECT_FLOAT_EQ(42.0f, list[1]->SatisfactionIndex[SAFETY]);
    EXPECT_FLOAT_EQ(50.0f, list[2]->SatisfactionIndex[SAFETY]);
    // Through index 10 the change reaches the single indices too. A rise is not scaled: 50 + 60 =
    // 110 is held at 100, where a factor of 0.8 would have ended at 98.
    AddHumanSocialIssue(list, 10, 3, 60.0f);
    EXPECT_FLOAT_EQ(100.0f, list[2]->SatisfactionIndex[TAXES]);
    EXPECT_EQ(100, list[2]->HAPPINESS);
}
