// A year of game time on the sample map: the game's own start makes the map's forest and
// forest plants, then the frame's calendar, tree and forest-plant steps run a year, and
// the trees' growth stages and the plants are read back against the months' rules.
#include <gtest/gtest.h>
#include "GameFlowFixtures.h"
#include "QDL2_CalendarServices.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <cstdio>
#include <cwchar>
#include <map>
#include <set>

namespace {

::testing::Environment* const Threads = AddFileTestEnvironment(new FlowThreadsEnvironment);

// The game's main loop as the game-flow tests run it.
class NatureYear : public GameFlowMainLoop {};

// The growth stage a tree wears: 0 its template's small model, 1 a normal one, 2 the old
// one, -1 none of them.
int TreeStage(const CMVOrvaneTree* tree)
{
    const TreeTemplate* t = CityTrees.TemplateOf(tree->Sort);
    const QE_Assembly* model = TreeModelWorn(tree);
    if (!t || !model) {
        return -1;
    }
    const wchar_t* wears = model->FileName;
    if (t->SmallModel && wcscmp(t->SmallModel->FileName, wears) == 0) {
        return 0;
    }
    if (t->OldModel && wcscmp(t->OldModel->FileName, wears) == 0) {
        return 2;
    }
    for (uint32_t m = 0; m < t->NormalModels.ElementNum(); m++) {
        if (wcscmp(t->NormalModels[m]->FileName, wears) == 0) {
            return 1;
        }
    }
    return -1;
}

struct TreeBefore {
    float   Age;
    int     Stage;
    int32_t Sort;
    int32_t MaxAge;
    qeFloat3 Position;
};

// The plants standing now (not queued for removal).
std::set<const CMVOrvaneForestPlant*> StandingPlants()
{
    std::set<const CMVOrvaneForestPlant*> standing;
    for (uint32_t i = 0; i < GameGlobal.ForestPlants.ElementNum(); i++) {
        if (!GameGlobal.ForestPlants[i]->RemovalFlag) {
            standing.insert(GameGlobal.ForestPlants[i]);
        }
    }
    return standing;
}

}   // namespace

// A year of game time on the sample map, made by the game's own start: the frame's
// calendar, tree and forest-plant steps (as the game update calls them, a second of game
// time a frame) run until twelve months have begun. Every standing tree grew once a month,
// trees that passed 24 months took a normal model and any that reached their last twelve
// months the old one; a tree that reached its lifespan fell and a young tree of its sort
// stands in its place. Each month only plants of sorts that grow in it spring up, and
// plants out of their season wither within the month while plants in season stay.
TEST_F(NatureYear, AYearOfGameTimeGrowsTheMapsTreesAndChangesItsForestPlants)
{
    ASSERT_TRUE(PassUntil(GS_FRONTEND, 50));
    MSG first = {};
    ASSERT_TRUE(RunMainLoopPass(first));
    RequestNewGame(L"Thornmere");
    ASSERT_TRUE(PassUntil(GS_INGAME, 50));

    ASSERT_EQ(&GameGlobal.Trees, CityTrees.Trees);
    ASSERT_GT(GameGlobal.Trees.ElementNum(), 100u) << "the map seeded no forest";
    ASSERT_GT(GameGlobal.ForestPlants.ElementNum(), 0u) << "the map gave no forest plants";
    std::map<const CMVOrvaneTree*, TreeBefore> before;
    for (uint32_t i = 0; i < GameGlobal.Trees.ElementNum(); i++) {
        const CMVOrvaneTree* tree = GameGlobal.Trees[i];
        ASSERT_NE(-1, TreeStage(tree)) << "tree " << i << " wears none of its template's models";
        before[tree] = { tree->Age, TreeStage(tree), tree->Sort, tree->MaxAge, tree->Position };
    }
    const float growth = GameGlobal.Player.Rules.TreeGrowth;
    ASSERT_GT(growth, 0.0f);
    std::map<const CMVOrvaneForestPlant*, int32_t> plantAges;
    for (const CMVOrvaneForestPlant* plant : StandingPlants()) {
        plantAges[plant] = plant->Age;
    }

    // The frames of a year, the month's plants compared at each month's end.
    const float savedFrameDelta = QEngine->FrameDelta;
    QEngine->FrameDelta = 1.0f;
    const float savedGameDelta = QEngine->GameDelta;
    QEngine->GameDelta = 1.0f;
    int monthsBegun = 0, month = -1, withered = 0, sprung = 0;
    std::set<const CMVOrvaneForestPlant*> atMonthStart;
    auto compareMonth = [&]() {
        const std::set<const CMVOrvaneForestPlant*> now = StandingPlants();
        std::map<int32_t, int> outOfSeasonAtStart, outOfSeasonLeft;
        for (const CMVOrvaneForestPlant* plant : atMonthStart) {
            const ForestPlantTemplate* t = CityForestPlants.TemplateOf(plant->TemplateRow);
            ASSERT_NE(nullptr, t);
            if (t->Months[month]) {
                EXPECT_TRUE(now.count(plant)) << "a plant of row " << plant->TemplateRow << " withered in its month " << month;
            } else {
                outOfSeasonAtStart[plant->TemplateRow]++;
                outOfSeasonLeft[plant->TemplateRow] += (int)now.count(plant);
                withered += 1 - (int)now.count(plant);
            }
        }
        for (const auto& [row, count] : outOfSeasonAtStart) {
            if (count >= 20) {   // a tenth a day withers: some 4 in 100 live through 30 days
                EXPECT_LT(outOfSeasonLeft[row], count / 3) << "row " << row << " out of its season in month " << month;
            }
        }
        for (const CMVOrvaneForestPlant* plant : now) {
            if (atMonthStart.count(plant) == 0) {
                sprung++;
                const ForestPlantTemplate* t = CityForestPlants.TemplateOf(plant->TemplateRow);
                ASSERT_NE(nullptr, t);
                EXPECT_EQ(1, t->Months[month]) << "a plant of row " << plant->TemplateRow << " sprang up in month " << month;
                EXPECT_EQ(0, t->NotGatherable);
            }
        }
    };
    for (int frame = 0; frame < 9000 && monthsBegun < 13; frame++) {
        AdvanceCalendar(&GameGlobal);
        if (GameGlobal.MonthStarted) {
            if (month >= 0) {
                compareMonth();
            }
            if (++monthsBegun == 13) {
                break;                          // the thirteenth month's first frame is not played
            }
            month = GameGlobal.GameCalendar.Month;
            atMonthStart = StandingPlants();   // before this frame's steps, which belong to the new month
        }
        UpdateTrees(&CityTrees);
        UpdateForestPlants(&CityForestPlants);
        GameGlobal.MonthStarted = GameGlobal.YearStarted = GameGlobal.WeekStarted = 0;
    }
    QEngine->FrameDelta = savedFrameDelta;
    QEngine->GameDelta = savedGameDelta;
    ASSERT_EQ(13, monthsBegun) << "the calendar did not run a year";

    // The trees: twelve months of growth each, their models following their ages.
    int grewUp = 0, grewOld = 0, diedOfAge = 0;
    for (const auto& [tree, was] : before) {
        if (tree->DiedOfAge) {
            diedOfAge++;
            EXPECT_GE(was.Age + 12.0f * growth, (float)was.MaxAge - growth * 0.5f) << "a tree fell before its time";
            // A young tree of its sort stands where it stood.
            bool replaced = false;
            for (uint32_t i = 0; i < GameGlobal.Trees.ElementNum(); i++) {
                const CMVOrvaneTree* young = GameGlobal.Trees[i];
                replaced = replaced || (before.count(young) == 0 && !young->RemovalFlag && young->Sort == was.Sort &&
                                        young->Position.x == was.Position.x && young->Position.z == was.Position.z &&
                                        young->Age < 24.0f);
            }
            EXPECT_TRUE(replaced) << "no young tree of sort " << was.Sort << " took the place of a fallen one";
            continue;
        }
        ASSERT_FALSE(tree->RemovalFlag);
        const float want = tree->Planted ? tree->Age : was.Age + 12.0f * growth;
        EXPECT_NEAR(want, tree->Age, 1e-3f) << "a tree of sort " << was.Sort;
        EXPECT_LT(tree->Age, (float)tree->MaxAge);
        const float lastYear = (float)was.MaxAge - 12.0f;
        int stage = was.Stage;
        if (tree->Age >= lastYear && was.Age < lastYear) {
            stage = 2;
            grewOld++;
        } else if (tree->Age > 24.0f && was.Age <= 24.0f) {
            stage = 1;
            grewUp++;
        }
        EXPECT_EQ(stage, TreeStage(tree)) << "a tree of sort " << was.Sort << " from age " << was.Age << " to "
                                          << tree->Age;
    }
    // The map seeds its trees at least 56 months short of their lifespans, so in the first
    // year none grows old or falls by age: those rules hold above for any tree they reach.
    EXPECT_GT(grewUp, 0) << "no small tree of the map grew into a normal one";
    printf("[ year ] %d trees took a normal model, %d the old one, %d fell by age\n", grewUp, grewOld, diedOfAge);

    // The forest plants: the months' rules changed them, and the ones standing all year
    // aged by twelve months.
    EXPECT_GT(withered, 0) << "no forest plant withered out of its season";
    EXPECT_GT(sprung, 0) << "no forest plant sprang up in its season";
    for (const CMVOrvaneForestPlant* plant : StandingPlants()) {
        if (plantAges.count(plant)) {
            EXPECT_EQ(plantAges[plant] + 12, plant->Age) << "a plant of row " << plant->TemplateRow;
        }
    }
}

// The developer's month skip through the game's calendar step: a request runs the month
// out a day a frame (each frame one new day, the last one the month's end), then the
// request is gone. Twelve of them, with the frame's tree and forest-plant steps after
// each calendar step, are a year: every tree grew by twelve months of growth, and the
// forest plants' daily rules ran on the skipped days (plants out of season withered,
// plants in season sprang up).
TEST_F(NatureYear, TwelveMonthSkipsAreAYearOfTheTreesAndTheForestPlantsRules)
{
    ASSERT_TRUE(PassUntil(GS_FRONTEND, 50));
    MSG first = {};
    ASSERT_TRUE(RunMainLoopPass(first));
    RequestNewGame(L"Thornmere");
    ASSERT_TRUE(PassUntil(GS_INGAME, 50));
    ASSERT_GT(GameGlobal.Trees.ElementNum(), 100u) << "the map seeded no forest";
    std::map<const CMVOrvaneTree*, float> ages;
    for (uint32_t i = 0; i < GameGlobal.Trees.ElementNum(); i++) {
        ages[GameGlobal.Trees[i]] = GameGlobal.Trees[i]->Age;
    }
    const float growth = GameGlobal.Player.Rules.TreeGrowth;
    ASSERT_GT(growth, 0.0f);
    std::set<const CMVOrvaneForestPlant*> plants = StandingPlants();

    const float savedFrameDelta = QEngine->FrameDelta, savedGameDelta = QEngine->GameDelta;
    QEngine->FrameDelta = QEngine->GameDelta = 0.02f;   // the plain frames' game time
    const int32_t startMonth = GameGlobal.GameCalendar.Month;
    int withered = 0, sprung = 0;
    LogCapture log;
    for (int skip = 1; skip <= 12; skip++) {
        // A plain frame first: no day passes in one.
        AdvanceCalendar(&GameGlobal);
        ASSERT_EQ(0, GameGlobal.GameCalendar.NewDay) << "skip " << skip;
        GameGlobal.MonthSkipRequest = 1;
        const float dayTime = GameGlobal.GameCalendar.DayTime;
        int frames = 0;
        while (GameGlobal.MonthSkipRequest && frames < 40) {
            AdvanceCalendar(&GameGlobal);
            frames++;
            ASSERT_EQ(1, GameGlobal.GameCalendar.NewDay) << "skip " << skip << ", frame " << frames;
            ASSERT_EQ(GameGlobal.MonthSkipRequest ? 0 : 1, GameGlobal.MonthStarted) << "skip " << skip;
            UpdateTrees(&CityTrees);
            UpdateForestPlants(&CityForestPlants);
            GameGlobal.MonthStarted = GameGlobal.YearStarted = GameGlobal.WeekStarted = 0;
        }
        EXPECT_EQ(0, GameGlobal.MonthSkipRequest) << "skip " << skip << " did not end";
        EXPECT_EQ(30 - (int)dayTime, frames) << "skip " << skip << " from day " << dayTime;
        EXPECT_EQ((startMonth + skip) % 12, GameGlobal.GameCalendar.Month);
        const std::set<const CMVOrvaneForestPlant*> now = StandingPlants();
        for (const CMVOrvaneForestPlant* plant : plants) {
            withered += (int)(now.count(plant) == 0);
        }
        for (const CMVOrvaneForestPlant* plant : now) {
            sprung += (int)(plants.count(plant) == 0);
        }
        plants = now;
    }
    QEngine->FrameDelta = savedFrameDelta;
    QEngine->GameDelta = savedGameDelta;
    EXPECT_EQ(12u, CountOccurrences(log.Text(), "Developer: month ")) << log.Text();
    EXPECT_EQ(12u, CountOccurrences(log.Text(), "Developer: the month skip ended")) << log.Text();
    int grown = 0;
    for (const auto& [tree, age] : ages) {
        if (!tree->RemovalFlag && !tree->DiedOfAge && !tree->Planted) {
            EXPECT_NEAR(age + 12.0f * growth, tree->Age, 1e-3f);
            grown++;
        }
    }
    EXPECT_GT(grown, 100);
    EXPECT_GT(withered, 0) << "no forest plant withered on the skipped days";
    EXPECT_GT(sprung, 0) << "no forest plant sprang up on the skipped days";
    printf("[ skips ] %d trees grew a year, %d forest plants withered, %d sprang up\n", grown, withered, sprung);
}
