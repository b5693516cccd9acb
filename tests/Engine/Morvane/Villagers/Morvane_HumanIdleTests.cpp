// Ending a job and the idle choice: what SetIdle and SetIdleKeepWork drop and keep and
// report, where an idle villager goes by age, roll, class and home, the stroll in front of
// the first building, the city's nearest-building searches, FacePoint and the index clamp.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_CityStock.h"
#include "Morvane_HumanJobs.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Trees.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The seed after which the next rand() % 101 is the wanted roll.
void SeedForRoll(int32_t roll)
{
    for (unsigned seed = 1; seed < 200000; seed++) {
        srand(seed);
        if (rand() % 101 == roll) {
            srand(seed);
            return;
        }
    }
    FAIL() << "no seed gives " << roll;
}

class IdleChoice : public ::testing::Test {
protected:
    CContainer<CMVOrvaneProductionBuilding> Buildings{ 8, 8 };
    CContainer<CMVOrvaneTree>               Trees{ 4, 4 };
    CMVOrvaneHuman                          Villager;

    void SetUp() override
    {
        HumanPathServices.Buildings = &Buildings;
        CityTrees.Trees = &Trees;
        Villager.Position = qeFloat3(0.0f, 0.0f, 0.0f);
        Villager.Age = 300;
        Villager.SocialClass = 2;
    }
    void TearDown() override
    {
        HumanPathServices.Buildings = nullptr;
        CityTrees.Trees = nullptr;
        Villager.Home = nullptr;
        Villager.TargetBuilding = nullptr;
        Villager.WorkBuilding = nullptr;
        Villager.AIActionObject = nullptr;
    }
    CMVOrvaneProductionBuilding* Add(int32_t type, float x, float z, int32_t state = BUILDING_STATE_COMPLETE)
    {
        CMVOrvaneProductionBuilding* b = Buildings.AddNew();
        b->BuildingType = type;
        b->BuildingState = state;
        b->Position = qeFloat3(x, 0.0f, z);
        return b;
    }
};

} // namespace

// SetIdle drops the job and everything held; a tree still naming the villager as its
// worker is reported and fails the call, which still ends in Wait.
TEST_F(IdleChoice, SetIdleDropsTheJobAndReportsATreeStillHeld)
{
    CMVOrvaneTree* tree = Trees.AddNew();
    tree->Worker = &Villager;
    CMVOrvaneProductionBuilding* work = Add(40, 3.0f, 0.0f);
    Villager.AIState = EHMN_AIS_TreeCutting;
    Villager.AIActionObject = tree;
    Villager.WorkBuilding = work;
    Villager.InsideBuilding = 1;
    Villager.OnErrand = 1;
    Villager.PathTarget = qeFloat3(4.0f, 0.0f, 4.0f);
    LogCapture log;
    EXPECT_FALSE(Villager.SetIdle(77));
    EXPECT_TRUE(log.Contains("Error! SetIdle Tree: 4 0 0 Error:77")) << log.Text();
    EXPECT_TRUE(log.Contains("Error! SetIdle Tree AIActionObject:21 Id:")) << log.Text();
    EXPECT_TRUE(log.Contains("Warning! SetAIStateA 1, NWGA AIActionObject:21")) << log.Text();
    EXPECT_EQ(EHMN_AIS_Wait, Villager.AIState);
    EXPECT_EQ(84, Villager.LastStateCallerCode);
    EXPECT_EQ(nullptr, Villager.AIActionObject);
    EXPECT_EQ(nullptr, Villager.WorkBuilding);
    EXPECT_EQ(0, Villager.InsideBuilding);
    EXPECT_EQ(0, Villager.OnErrand);
    EXPECT_EQ(-1000.0f, Villager.PathTarget.y);
    EXPECT_STREQ(L"Idle1", Villager.AnimationName);
    EXPECT_EQ(&Villager, tree->Worker) << "the tree keeps what it held: its caller lets go";

    // Nothing held: no line, true; the animation may be kept.
    wcscpy(Villager.AnimationName, L"Walk1");
    LogCapture quiet;
    EXPECT_TRUE(Villager.SetIdle(5, true));
    EXPECT_STREQ(L"Walk1", Villager.AnimationName);
    EXPECT_FALSE(quiet.Contains("Error")) << quiet.Text();
    EXPECT_FALSE(quiet.Contains("Warning")) << quiet.Text();
}

// A field worker between tasks keeps his work building and field quietly; anything else
// bound is warned about but kept.
TEST_F(IdleChoice, SetIdleKeepWorkKeepsTheWork)
{
    QEActor farm;
    farm.Kind = 29;
    CMVOrvaneProductionBuilding* work = Add(40, 3.0f, 0.0f);
    Villager.WorkBuilding = work;
    Villager.AIActionObject = &farm;
    Villager.InsideBuilding = 1;
    Villager.OnErrand = 1;
    Villager.AIState = EHMN_AIS_FarmHarvest;
    LogCapture log;
    EXPECT_TRUE(Villager.SetIdleKeepWork(7));
    EXPECT_FALSE(log.Contains("Warning")) << log.Text();
    EXPECT_EQ(EHMN_AIS_Wait, Villager.AIState);
    EXPECT_EQ(85, Villager.LastStateCallerCode);
    EXPECT_EQ(work, Villager.WorkBuilding);
    EXPECT_EQ(&farm, Villager.AIActionObject);
    EXPECT_EQ(1, Villager.InsideBuilding);
    EXPECT_EQ(1, Villager.OnErrand);

    Villager.WorkBuilding = nullptr;           // a field that is not his work
    LogCapture warned;
    Villager.SetIdleKeepWork(8);
    EXPECT_TRUE(warned.Contains("Warning! SetAIStateA 1, NWGA AIActionObject:29")) << warned.Text();
    EXPECT_EQ(&farm, Villager.AIActionObject);
}

// Where an idle villager goes, by age and roll, with a home 10 away.
TEST_F(IdleChoice, TheTargetFollowsAgeAndRoll)
{
    CMVOrvaneProductionBuilding* home = Add(1, 10.0f, 0.0f);
    CMVOrvaneProductionBuilding* stock = Add(11, 0.0f, 20.0f);
    CMVOrvaneProductionBuilding* school = Add(33, 0.0f, -20.0f);
    CMVOrvaneProductionBuilding* market = Add(27, -20.0f, 0.0f);
    CMVOrvaneProductionBuilding* tavern = Add(48, 30.0f, 0.0f);
    CMVOrvaneProductionBuilding* peasants = Add(57, 0.0f, 30.0f);
    struct Case {
        int32_t Age, Roll;
        CMVOrvaneProductionBuilding* Target;
        int32_t State;
    } cases[] = {
        { 40, 69, home, EHMN_AIS_GoHome },     { 40, 70, school, EHMN_AIS_GoToRest },
        { 100, 54, home, EHMN_AIS_GoHome },    { 100, 55, stock, EHMN_AIS_GoToRest },
        { 100, 69, stock, EHMN_AIS_GoToRest }, { 100, 70, school, EHMN_AIS_GoToRest },
        { 300, 70, market, EHMN_AIS_GoToRest }, { 300, 79, market, EHMN_AIS_GoToRest },
        { 300, 80, peasants, EHMN_AIS_GoToRest }, { 300, 90, tavern, EHMN_AIS_GoToRest },
        { 300, 100, tavern, EHMN_AIS_GoToRest },
    };
    for (const Case& c : cases) {
        Villager.Home = home;
        Villager.Age = c.Age;
        Villager.AINextState = EHMN_AIS_None;
        SeedForRoll(c.Roll);
        Villager.ChooseIdleActivity();
        EXPECT_EQ(c.State, Villager.AIState) << c.Age << " " << c.Roll;
        EXPECT_EQ(c.Target, Villager.TargetBuilding) << c.Age << " " << c.Roll;
        EXPECT_EQ(c.Target->Position.x, Villager.AIDestination.x) << c.Age << " " << c.Roll;
        EXPECT_EQ(c.Target->Position.z, Villager.AIDestination.z) << c.Age << " " << c.Roll;
        EXPECT_STREQ(L"Walk1", Villager.AnimationName);
        if (c.State == EHMN_AIS_GoHome) {
            EXPECT_EQ(home, Villager.AIActionObject);
            EXPECT_EQ(EHMN_AIS_EnterHouse, Villager.AINextState);
            EXPECT_EQ(23, Villager.LastStateCallerCode);
        } else {
            EXPECT_EQ(nullptr, Villager.AIActionObject);
            EXPECT_EQ(EHMN_AIS_Wait, Villager.AINextState);
            EXPECT_EQ(24, Villager.LastStateCallerCode);
        }
    }
}

// The home rule: a child with a home 4 away goes to the stock instead, with it 6 away home.
TEST_F(IdleChoice, AHomeNearbySendsAChildToTheStock)
{
    CMVOrvaneProductionBuilding* home = Add(1, 4.0f, 0.0f);
    CMVOrvaneProductionBuilding* stock = Add(12, 0.0f, 20.0f);
    Villager.Age = 40;
    Villager.Home = home;
    SeedForRoll(10);
    Villager.ChooseIdleActivity();
    EXPECT_EQ(stock, Villager.TargetBuilding);
    EXPECT_EQ(EHMN_AIS_GoToRest, Villager.AIState);
    home->Position = qeFloat3(6.0f, 0.0f, 0.0f);
    SeedForRoll(10);
    Villager.ChooseIdleActivity();
    EXPECT_EQ(home, Villager.TargetBuilding);
    EXPECT_EQ(EHMN_AIS_GoHome, Villager.AIState);
}

// The idle choice ends a carrying reservation on both sides: every pile this villager
// reserved is free for others again, a pile another villager reserved keeps its reserver.
TEST_F(IdleChoice, TheIdleChoiceFreesThePilesItReserved)
{
    CMVOrvaneResources stock;
    HumanJobs.Stock = &stock;
    CMVOrvaneHuman other;
    CMVOrvaneResourceInWorld* held = stock.ResourcesInWorld.AddNew();
    CMVOrvaneResourceInWorld* alsoMine = stock.ResourcesInWorld.AddNew();
    CMVOrvaneResourceInWorld* theirs = stock.ResourcesInWorld.AddNew();
    held->WaitForHumanWorker = &Villager;
    alsoMine->WaitForHumanWorker = &Villager;
    theirs->WaitForHumanWorker = &other;
    Villager.ReservedForCarring = held;
    Villager.ReservedForCarringId = 7;
    Add(12, 0.0f, 20.0f);
    Villager.Age = 40;
    SeedForRoll(10);
    Villager.ChooseIdleActivity();
    HumanJobs.Stock = nullptr;
    EXPECT_EQ(EHMN_AIS_GoToRest, Villager.AIState);
    EXPECT_EQ(nullptr, Villager.ReservedForCarring);
    EXPECT_EQ(-1, Villager.ReservedForCarringId);
    EXPECT_EQ(nullptr, held->WaitForHumanWorker);
    EXPECT_EQ(nullptr, alsoMine->WaitForHumanWorker);
    EXPECT_EQ(&other, theirs->WaitForHumanWorker);
}

// An adult of class 3 with roll 85: the nearest complete building of type 58, else the
// nearest idle-visit building.
TEST_F(IdleChoice, TheClassBuildingOrElseAVisit)
{
    Add(57, 5.0f, 0.0f);                       // another class's
    Add(58, 8.0f, 0.0f, 6);                    // under construction
    CMVOrvaneProductionBuilding* farther = Add(58, 40.0f, 0.0f);
    CMVOrvaneProductionBuilding* nearer = Add(58, -30.0f, 0.0f);
    CMVOrvaneProductionBuilding* visit = Add(35, 60.0f, 0.0f);
    Villager.SocialClass = 3;
    SeedForRoll(85);
    Villager.ChooseIdleActivity();
    EXPECT_EQ(nearer, Villager.TargetBuilding);
    farther->BuildingType = nearer->BuildingType = 40;
    SeedForRoll(85);
    Villager.ChooseIdleActivity();
    EXPECT_EQ(visit, Villager.TargetBuilding);
}

// Nowhere to go and no home: a stroll 11 to 14 in front of the first building and up to 8
// to the side; the villager walks there with no target building.
TEST_F(IdleChoice, NowhereToGoIsAStrollInFrontOfTheFirstBuilding)
{
    CMVOrvaneProductionBuilding* first = Add(40, 100.0f, -50.0f);
    for (unsigned run = 1; run <= 40; run++) {
        srand(run);                            // any roll: no building here suits any choice
        Villager.ChooseIdleActivity();
        EXPECT_EQ(EHMN_AIS_GoToRest, Villager.AIState);
        EXPECT_EQ(nullptr, Villager.TargetBuilding);
        const float side = Villager.AIDestination.x - first->Position.x;
        const float ahead = Villager.AIDestination.z - first->Position.z;
        EXPECT_TRUE(side >= -8.0f && side <= 8.0f && side == floorf(side)) << side;
        EXPECT_TRUE(ahead >= 11.0f && ahead <= 14.0f && ahead == floorf(ahead)) << ahead;
    }
}

// Without any building there is nowhere to go; a villager waiting for its path is left
// as it is.
TEST_F(IdleChoice, NoBuildingOrAPathUnderwayChangesNothing)
{
    Villager.AIState = EHMN_AIS_Wait;
    Villager.ChooseIdleActivity();
    EXPECT_EQ(EHMN_AIS_Wait, Villager.AIState);
    Add(11, 5.0f, 5.0f);
    for (int32_t status : { PATH_REQUESTED, PATH_QUEUED }) {
        Villager.MovementPathStatus = status;
        Villager.ChooseIdleActivity();
        EXPECT_EQ(EHMN_AIS_Wait, Villager.AIState) << status;
    }
    Villager.MovementPathStatus = PATH_DONE;
    Villager.ChooseIdleActivity();
    EXPECT_NE(EHMN_AIS_Wait, Villager.AIState);
}

TEST_F(IdleChoice, TheCitysSearchesTakeTheNearestCompleteBuilding)
{
    struct Case {
        const char* Name;
        CMVOrvaneProductionBuilding* (*Find)(const BuildingList*, const qeFloat3&);
        int32_t Type;
    } cases[] = {
        { "education", GetNearestEducationBuilding, 74 },
        { "visit", GetNearestIdleVisitBuilding, 17 },
        { "trade", GetNearestCaravanTradeBuilding, 30 },
        { "stock", GetNearestStockBuildingOrFallback, 85 },
    };
    for (const Case& c : cases) {
        Buildings.DeleteAllPointers();
        EXPECT_EQ(nullptr, c.Find(&Buildings, qeFloat3(0.0f, 0.0f, 0.0f))) << c.Name;
        Add(c.Type, 2.0f, 0.0f, 6);            // nearest, not complete
        CMVOrvaneProductionBuilding* a = Add(c.Type, 10.0f, 0.0f);
        CMVOrvaneProductionBuilding* b = Add(c.Type, -10.0f, 0.0f);
        Add(99, 1.0f, 0.0f);                   // complete, of another type
        EXPECT_EQ(a, c.Find(&Buildings, qeFloat3(0.0f, 0.0f, 0.0f))) << c.Name << ": the first of equals";
        EXPECT_EQ(b, c.Find(&Buildings, qeFloat3(-1.0f, 0.0f, 0.0f))) << c.Name;
    }
    // No stock: the first town building of type 5 to 9, in any state.
    Buildings.DeleteAllPointers();
    Add(3, 1.0f, 0.0f);
    CMVOrvaneProductionBuilding* town = Add(7, 50.0f, 0.0f, 6);
    Add(5, 2.0f, 0.0f);
    EXPECT_EQ(town, GetNearestStockBuildingOrFallback(&Buildings, qeFloat3(0.0f, 0.0f, 0.0f)));
    EXPECT_EQ(nullptr, GetNearestCaravanTradeBuilding(nullptr, qeFloat3(0.0f, 0.0f, 0.0f)));
}

// The speed-bonus search: a listed building that is not being removed speeds the walk
// strictly inside its influence radius; an unlisted one never does, nor does no list.
TEST_F(IdleChoice, TheSpeedBonusAreaIsInsideTheRadiusOfAListedBuilding)
{
    auto listed = [](const CMVOrvaneProductionBuilding* b) { return b->BuildingType == 40; };
    CMVOrvaneProductionBuilding* bonus = Add(40, 10.0f, 0.0f);
    bonus->Radius = 5.0f;
    CMVOrvaneProductionBuilding* other = Add(41, 0.0f, 0.0f);
    other->Radius = 50.0f;
    struct Case {
        float   X;
        uint8_t Removed;
        bool    Inside;
    } cases[] = { { 6.0f, 0, true }, { 5.0f, 0, false }, { 14.9f, 0, true }, { 16.0f, 0, false }, { 8.0f, 1, false } };
    for (const Case& c : cases) {
        bonus->RemovalFlag = c.Removed;
        EXPECT_EQ(c.Inside, IsInSpeedBonusArea(&Buildings, qeFloat3(c.X, 0.0f, 0.0f), listed)) << c.X << " " << (int)c.Removed;
    }
    bonus->RemovalFlag = 0;
    EXPECT_FALSE(IsInSpeedBonusArea(&Buildings, qeFloat3(10.0f, 0.0f, 0.0f), nullptr));
    EXPECT_FALSE(IsInSpeedBonusArea(nullptr, qeFloat3(10.0f, 0.0f, 0.0f), listed));
}

TEST_F(IdleChoice, FacePointTurnsTowardThePoint)
{
    Villager.Position = qeFloat3(1.0f, 0.0f, 1.0f);
    Villager.FacePoint(qeFloat3(1.0f, 0.0f, 5.0f));
    EXPECT_FLOAT_EQ(0.0f, Villager.ForwardVector.x);
    EXPECT_FLOAT_EQ(1.0f, Villager.ForwardVector.z);
    Villager.FacePoint(qeFloat3(-2.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(-1.0f, Villager.ForwardVector.x);
    Villager.FacePoint(Villager.Position);     // no direction: the villager keeps its own
    EXPECT_FLOAT_EQ(-1.0f, Villager.ForwardVector.x);
}

TEST_F(IdleChoice, SatisfactionIndicesAreClampedTo0To100)
{
    struct Case { float Value, Clamped; } cases[] = { { 100.5f, 100.0f }, { -3.0f, 0.0f }, { 42.25f, 42.25f },
                                                      { 100.0f, 100.0f }, { 0.0f, 0.0f } };
    for (const Case& c : cases) {
        Villager.SatisfactionIndex[TAXES] = c.Value;
        ClampSatisfactionIndex(&Villager, TAXES);
        EXPECT_EQ(c.Clamped, Villager.SatisfactionIndex[TAXES]) << c.Value;
    }
    LogCapture log;
    ClampSatisfactionIndex(&Villager, 10);
    EXPECT_TRUE(log.Contains("Error! ClampSatisfactionIndex index 10")) << log.Text();
}
