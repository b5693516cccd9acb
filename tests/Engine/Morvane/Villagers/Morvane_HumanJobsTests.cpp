// The villagers' job state machine: the idle states, the arrivals of the walk to work,
// going home and resting there, the inside branch with its chances to stay, a delivery
// whose target has gone, a carried object that is no pile, and the walking speed.
#include <gtest/gtest.h>
#include "Morvane_HumanJobs.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_NatureRecords.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "QE_EngineGlobal.h"

#include <cstdlib>
#include <cwchar>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

int32_t TileFlag = 0;
int32_t TestTileFlags(int32_t, int32_t)
{
    return TileFlag;
}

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

class HumanJobsTest : public ::testing::Test {
protected:
    CContainer<CMVOrvaneProductionBuilding> Buildings{ 8, 8 };
    CMVOrvaneHuman                          Villager;
    int32_t (*SavedTileFlags)(int32_t, int32_t) = nullptr;

    void SetUp() override
    {
        HumanJobs = HumanJobValues();
        HumanPathServices.Buildings = &Buildings;
        SavedTileFlags = NavMeshGraph::TileFlagsAt;
        NavMeshGraph::TileFlagsAt = TestTileFlags;
        TileFlag = 0;
        QEngine->GameDelta = 0.0f;
        Villager.Age = 300;
        Villager.Position = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    void TearDown() override
    {
        HumanPathServices.Buildings = nullptr;
        NavMeshGraph::TileFlagsAt = SavedTileFlags;
        HumanJobs = HumanJobValues();
        Villager.Home = nullptr;
        Villager.TargetBuilding = nullptr;
        Villager.WorkBuilding = nullptr;
        Villager.AIActionObject = nullptr;
        Villager.AIAttachedObject = nullptr;
        QEngine->GameDelta = 0.0f;
    }
    CMVOrvaneProductionBuilding* Add(int32_t type, float x, float z, int32_t width = 2, int32_t depth = 2)
    {
        CMVOrvaneProductionBuilding* b = Buildings.AddNew();
        b->BuildingType = type;
        b->BuildingState = BUILDING_STATE_COMPLETE;
        b->Position = qeFloat3(x, 0.0f, z);
        b->FootprintX = width;
        b->FootprintZ = depth;
        return b;
    }
};

} // namespace

// None: a child chooses what to do, an adult (72 months or more) waits for a job. Wait:
// the choice comes after 2 s, whatever the duration says.
TEST_F(HumanJobsTest, IdleStatesChooseAnActivity)
{
    Add(11, 30.0f, 30.0f);
    struct Case {
        int32_t State, Age;
        float   Timer, Duration;
        bool    Chooses;
    } cases[] = {
        { EHMN_AIS_None, 71, 0.0f, 0.0f, true },   { EHMN_AIS_None, 72, 0.0f, 0.0f, false },
        { EHMN_AIS_Wait, 300, 1.9f, 0.0f, false }, { EHMN_AIS_Wait, 300, 2.0f, 50.0f, true },
    };
    for (const Case& c : cases) {
        Villager.AIState = c.State;
        Villager.Age = c.Age;
        Villager.AITimer = c.Timer;
        Villager.AIDuration = c.Duration;
        Villager.UpdateHumanAI();
        EXPECT_EQ(c.Chooses, Villager.AIState != c.State) << c.State << " " << c.Age << " " << c.Timer;
    }
}

// The arrivals of the walk to work at a place reached within 2.0: state, caller code, clip,
// duration and whether the path is kept.
TEST_F(HumanJobsTest, ArrivalsStartTheNextActivity)
{
    struct Case {
        int32_t      Next;
        int32_t      Code;
        const wChar* Clip;
        float        Duration;
    } cases[] = {
        { EHMN_AIS_TakeResource, 37, L"CollectingBerry1Start", 4.0f },
        { EHMN_AIS_DeliverResourceToConstructionSize, 40, L"Idle1", 2.0f },
        { EHMN_AIS_DeliverResourceToWorkPlace, 41, L"Idle1", 2.0f },
        { EHMN_AIS_FarmCultivation, 42, L"FarmGroundWalk1", 5.0f },
        { EHMN_AIS_OrhcardCultivation, 43, L"FarmGroundWalk1", 5.0f },
        { EHMN_AIS_FarmHarvest, 44, L"CuttingStrawCutSmallLoop", 5.0f },
        { EHMN_AIS_OrchardHarvest, 45, L"CollectTreeFruit", 5.0f },
        { EHMN_AIS_TakeResourceFromWorkPlace, 46, L"CollectingBerry1Start", 4.0f },
        { EHMN_AIS_EnterInWorkPlace, 47, L"Idle1", 2.0f },
        { EHMN_AIS_Wait, 48, L"Idle1", 10.0f },
        { EHMN_AIS_FenceBuilding, 49, L"Build1Start", 10.0f },
        { EHMN_AIS_Gathering, 30, L"CollectingBerry1Start", 6.0f },
        { EHMN_AIS_TreeCutting, 31, L"LumberjackCutStart", 5.0f },
        { EHMN_AIS_ForesterTreeCutting, 32, L"LumberjackCutStart", 5.0f },
        { EHMN_AIS_Quarry, 34, L"Stonepick1Start", 5.0f },
        { EHMN_AIS_PlantTree, 35, L"CollectingBerry1Start", 6.0f },
        { EHMN_AIS_Builiding, 36, L"Build1Start", 200.0f },
    };
    for (const Case& c : cases) {
        Villager.AIState = EHMN_AIS_GoToWork;
        Villager.AINextState = c.Next;
        Villager.AIDestination = qeFloat3(0.25f, 0.0f, 0.0f);   // within 0.3 of every target
        Villager.AITimer = 7.0f;
        Villager.WalkSpeed = 0.5f;
        wcscpy(Villager.AnimationName, L"Walk1");
        Villager.UpdateHumanAI();
        EXPECT_EQ(c.Next, Villager.AIState) << c.Code;
        EXPECT_EQ(EHMN_AIS_GoToWork, Villager.AILastState) << c.Code;
        EXPECT_EQ(c.Code, Villager.LastStateCallerCode);
        EXPECT_EQ(c.Next, Villager.SavedNextState) << c.Code;
        EXPECT_EQ(EHMN_AIS_None, Villager.AINextState) << c.Code;
        EXPECT_STREQ(c.Clip, Villager.AnimationName) << c.Code;
        EXPECT_EQ(0.0f, Villager.AITimer) << c.Code;
        EXPECT_EQ(c.Duration, Villager.AIDuration) << c.Code;
        EXPECT_EQ(1.0f, Villager.WalkSpeed) << c.Code;
    }
    // A pile picked up while the gathering clip still plays takes 2 s and keeps the clip.
    Villager.AIState = EHMN_AIS_GoToWork;
    Villager.AINextState = EHMN_AIS_TakeResource;
    wcscpy(Villager.AnimationName, L"CollectingBerry1Loop");
    Villager.UpdateHumanAI();
    EXPECT_EQ(2.0f, Villager.AIDuration);
    EXPECT_STREQ(L"CollectingBerry1Loop", Villager.AnimationName);
}

// A work object is reached within 1.0 (a construction site within 0.3); a stock errand
// arrives on the stock's footprint, widened by 0.2, even far from its destination point.
TEST_F(HumanJobsTest, ArrivalDistancesAndFootprints)
{
    Villager.AIState = EHMN_AIS_GoToWork;
    Villager.AINextState = EHMN_AIS_Builiding;
    Villager.AIDestination = qeFloat3(0.5f, 0.0f, 0.0f);
    Villager.UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_GoToWork, Villager.AIState) << "0.5 from a construction site is not there";

    CMVOrvaneProductionBuilding* stock = Add(11, 3.0f, 0.0f, 4, 2);   // x from 1 to 5
    struct Case {
        float X, Z;
        bool  Arrives;
    } cases[] = { { 0.85f, 0.0f, true }, { 0.75f, 0.0f, false }, { 3.0f, 1.15f, true }, { 3.0f, 1.25f, false } };
    for (const Case& c : cases) {
        Villager.AIState = EHMN_AIS_GoToWork;
        Villager.AINextState = EHMN_AIS_TakeResourceFromStock;
        Villager.TargetBuilding = stock;
        Villager.Position = qeFloat3(c.X, 0.0f, c.Z);
        Villager.AIDestination = qeFloat3(40.0f, 0.0f, 40.0f);
        Villager.MovementPathStatus = PATH_NOT_FOUND;   // no path: a villager off the footprint stays put
        Villager.UpdateHumanAI();
        EXPECT_EQ(c.Arrives, Villager.AIState == EHMN_AIS_TakeResourceFromStock) << c.X << " " << c.Z;
        if (c.Arrives) {
            EXPECT_EQ(38, Villager.LastStateCallerCode);
            EXPECT_EQ(nullptr, Villager.TargetBuilding);
            EXPECT_EQ(2.0f, Villager.AIDuration);
        }
    }
}

// A builder on the site's footprint has reached it, wherever its build point is: one whose
// walk ends there for good (no path to a point past an obstacle, or points left that he
// cannot close on) starts building instead of standing there while the site waits. Off the
// footprint only the point itself counts.
TEST_F(HumanJobsTest, ABuilderOnTheSiteStartsThere)
{
    CMVOrvaneProductionBuilding* site = Add(38, -79.5f, -50.5f, 3, 3);
    site->BuildingState = 6;
    const qeFloat3 buildPoint(-79.5f, 0.0f, -48.5f);   // 2.0 before the centre, off the footprint
    const float savedScale = QEngine->TimeScale;
    struct Case {
        const char* What;
        float       X, Z;
        int32_t     Status;
        int         PointsLeft;
        bool        Starts;
    } cases[] = {
        { "on the footprint, no path to the point", -80.3f, -51.69f, PATH_NOT_FOUND, 0, true },
        { "on the footprint, a point of the path left", -80.3f, -51.69f, PATH_DONE, 1, true },
        { "on the footprint's widened edge, path being found", -81.15f, -50.5f, PATH_QUEUED, 0, true },
        { "beside the footprint, no path", -81.3f, -50.5f, PATH_NOT_FOUND, 0, false },
        { "0.5 from the point, off the footprint", -79.5f, -48.0f, PATH_QUEUED, 0, false },
        { "at the point, off the footprint", -79.5f, -48.25f, PATH_NO_REQUEST, 0, true },
    };
    QEngine->TimeScale = 1.0f;
    QEngine->GameDelta = 1.0f / 60.0f;
    for (const Case& c : cases) {
        Villager.AIState = EHMN_AIS_GoToWork;
        Villager.AINextState = EHMN_AIS_Builiding;
        Villager.AIActionObject = site;
        Villager.AIDestination = buildPoint;
        Villager.Position = qeFloat3(c.X, 0.0f, c.Z);
        Villager.ForwardVector = qeFloat3(0.0f, 0.0f, 1.0f);
        Villager.MovementPathStatus = c.Status;
        Villager.PathTarget = buildPoint;
        Villager.PathPoints.DeleteAllPointers();
        for (int i = 0; i < c.PointsLeft; i++) {
            Villager.PathPoints.AddNew()->Position = qeFloat3(-82.5f, 0.0f, -45.5f);   // past the obstacle
        }
        // Ten seconds of game time: a walk that cannot end stays where it is.
        int frames = 0;
        for (; frames < 600 && Villager.AIState == EHMN_AIS_GoToWork; frames++) {
            Villager.UpdateHumanAI();
        }
        EXPECT_EQ(c.Starts, Villager.AIState == EHMN_AIS_Builiding) << c.What << " (" << frames << " frames)";
        if (c.Starts) {
            EXPECT_EQ(36, Villager.LastStateCallerCode) << c.What;
            EXPECT_STREQ(L"Build1Start", Villager.AnimationName) << c.What;
        }
    }
    QEngine->TimeScale = savedScale;
    QEngine->GameDelta = 0.0f;
    Villager.ClearPath();
}

// Going home: only toward the house; the rest there lasts by age and the years played.
TEST_F(HumanJobsTest, GoingHomeAndTheRestThere)
{
    CMVOrvaneProductionBuilding* home = Add(1, 10.0f, 10.0f);
    Villager.AIState = EHMN_AIS_GoHome;
    Villager.AINextState = EHMN_AIS_Wait;
    Villager.AIDestination = home->Position;
    Villager.Position = qeFloat3(10.0f, 0.0f, 10.0f);
    Villager.UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_GoHome, Villager.AIState) << "not toward the house: nothing happens";

    HumanJobs.YearsElapsed = 5;
    struct Case {
        int32_t Age;
        float   Least, Most;
    } cases[] = { { 40, 130.0f, 310.0f }, { 100, 90.0f, 170.0f }, { 300, 70.0f, 110.0f } };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed < 30; seed++) {
            srand(seed);
            Villager.Age = c.Age;
            Villager.AIState = EHMN_AIS_GoHome;
            Villager.AINextState = EHMN_AIS_EnterHouse;
            Villager.AIActionObject = home;
            Villager.UpdateHumanAI();
            ASSERT_EQ(EHMN_AIS_EnterHouse, Villager.AIState) << c.Age;
            EXPECT_EQ(28, Villager.LastStateCallerCode);
            EXPECT_GE(Villager.AIDuration, c.Least) << c.Age;
            EXPECT_LT(Villager.AIDuration, c.Most) << c.Age;
        }
    }
    // Next step: inside, waiting, the house no longer bound.
    Villager.AINextState = EHMN_AIS_Wait;
    Villager.AIActionObject = home;
    Villager.UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_WaitInside, Villager.AIState);
    EXPECT_EQ(54, Villager.LastStateCallerCode);
    EXPECT_EQ(1, Villager.InsideBuilding);
    EXPECT_EQ(nullptr, Villager.AIActionObject);
    EXPECT_EQ(EHMN_AIS_Wait, Villager.SavedNextState);
    EXPECT_EQ(EHMN_AIS_None, Villager.AINextState);
}

// Whether a villager whose rest inside has run out stays another period: babies always,
// children and young villagers below their chance, adults never; a crowd waiting for
// paths raises the chances (by a tenth above 50 hidden, to 99 above 300).
TEST_F(HumanJobsTest, TheInsideBranchKeepsTheYoungByChance)
{
    struct Case {
        const char* Name;
        int32_t Age, Children, Young, Hidden, Roll;
        bool    Stays;
    } cases[] = {
        { "baby", 20, 0, 0, 0, 100, true },
        { "child below the chance", 50, 30, 0, 0, 49, true },
        { "child at the chance", 50, 30, 0, 0, 50, false },
        { "child, crowded town", 50, 120, 0, 0, 69, true },
        { "child, 51 hidden", 50, 30, 0, 51, 54, true },
        { "child, 51 hidden, at 55", 50, 30, 0, 51, 55, false },
        { "young below the chance", 100, 0, 10, 0, 39, true },
        { "young at the chance", 100, 0, 10, 0, 40, false },
        { "young, 301 hidden", 100, 0, 10, 301, 98, true },
        { "young, 301 hidden, at 99", 100, 0, 10, 301, 99, false },
        { "adult", 300, 0, 0, 301, 0, false },
    };
    for (const Case& c : cases) {
        Villager.Age = c.Age;
        Villager.AIState = EHMN_AIS_WaitInside;
        Villager.InsideBuilding = 1;
        Villager.AITimer = 12.0f;
        Villager.AIDuration = 10.0f;
        HumanJobs.ChildCount = c.Children;
        HumanJobs.YoungCount = c.Young;
        HumanJobs.ForceHiddenCount = c.Hidden;
        SeedForRoll(c.Roll);
        Villager.UpdateHumanAI();
        EXPECT_EQ(c.Stays, Villager.InsideBuilding == 1) << c.Name;
        if (c.Stays) {
            EXPECT_EQ(0.0f, Villager.AITimer) << c.Name << ": another period";
            EXPECT_EQ(EHMN_AIS_WaitInside, Villager.AIState) << c.Name;
        } else {
            EXPECT_EQ(EHMN_AIS_Wait, Villager.AIState) << c.Name << ": out and idle";
            EXPECT_EQ(84, Villager.LastStateCallerCode) << c.Name;
        }
    }
    // A rest that has not run out goes on; a worker inside his building stays.
    Villager.Age = 300;
    Villager.InsideBuilding = 1;
    Villager.AIState = EHMN_AIS_WaitInside;
    Villager.AITimer = 1.0f;
    Villager.UpdateHumanAI();
    EXPECT_EQ(1, Villager.InsideBuilding);
    CMVOrvaneProductionBuilding* work = Add(40, 0.0f, 0.0f);
    work->Workers.Add(&Villager);
    Villager.WorkBuilding = work;
    Villager.AITimer = 100.0f;
    Villager.UpdateHumanAI();
    EXPECT_EQ(1, Villager.InsideBuilding);
    work->Workers.ClearPointers();
}

// A villager sent into a work building that does not list him hangs: reported, sent idle.
TEST_F(HumanJobsTest, AHangingWorkerInsideIsSentIdle)
{
    CMVOrvaneProductionBuilding* work = Add(40, 0.0f, 0.0f);
    Villager.WorkBuilding = work;
    Villager.AIState = EHMN_AIS_EnterInWorkPlace;
    Villager.InsideBuilding = 1;
    Villager.SetName(L"Edda");
    Villager.Profession = 3;
    LogCapture log;
    Villager.UpdateHumanAI();
    EXPECT_TRUE(log.Contains("Warning! EnterInWorkPlace hanging <Edda> Profession:3 Building:<")) << log.Text();
    EXPECT_EQ(0, Villager.InsideBuilding);
    EXPECT_EQ(nullptr, Villager.WorkBuilding);
    EXPECT_NE(EHMN_AIS_EnterInWorkPlace, Villager.AIState);
}

// A delivery whose building and work place are both gone ends at once; an attached
// object that is no pile is reported and let go.
TEST_F(HumanJobsTest, AnOrphanedDeliveryAndAStrangeAttachment)
{
    Villager.AIState = EHMN_AIS_DeliverResourceToWorkPlace;
    Villager.UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_Wait, Villager.AIState);

    CMVOrvaneTree tree;
    Villager.AIState = EHMN_AIS_Wait;
    Villager.AITimer = 0.0f;
    Villager.AIAttachedObject = static_cast<CMVOrvaneResourceInWorld*>(static_cast<QEActor*>(&tree));
    LogCapture log;
    Villager.UpdateHumanAI();
    EXPECT_TRUE(log.Contains("Error! AIAttachedObject != Resource 21 Human:")) << log.Text();
    EXPECT_EQ(nullptr, Villager.AIAttachedObject);
}

// Back to the work building: bound to it, walking, to enter it on arrival.
TEST_F(HumanJobsTest, BackToTheWorkBuilding)
{
    CMVOrvaneProductionBuilding* work = Add(40, 12.0f, -4.0f);
    CMVOrvaneTree tree;
    Villager.WorkBuilding = work;
    Villager.AIActionObject = &tree;
    Villager.AIState = EHMN_AIS_ForesterTreeCutting;
    Villager.AINextState = EHMN_AIS_Wait;
    Villager.AIAttachedObject = static_cast<CMVOrvaneResourceInWorld*>(static_cast<QEActor*>(&tree));
    ReturnToWorkBuilding(&Villager, 94, 58, 95);
    EXPECT_EQ(EHMN_AIS_GoToWork, Villager.AIState);
    EXPECT_EQ(58, Villager.LastStateCallerCode);
    EXPECT_EQ(work, Villager.AIActionObject);
    EXPECT_EQ(EHMN_AIS_EnterInWorkPlace, Villager.AINextState);
    EXPECT_EQ(EHMN_AIS_Wait, Villager.SavedNextState);
    EXPECT_EQ(12.0f, Villager.AIDestination.x);
    EXPECT_EQ(-4.0f, Villager.AIDestination.z);
    EXPECT_STREQ(L"Walk1", Villager.AnimationName);
    EXPECT_EQ(nullptr, Villager.AIAttachedObject);
    // Arrived there it goes in: EnterInWorkPlace, then inside.
    Villager.Position = work->Position;
    Villager.UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_EnterInWorkPlace, Villager.AIState);
    EXPECT_EQ(47, Villager.LastStateCallerCode);
    work->Workers.Add(&Villager);
    Villager.UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_WaitInside, Villager.AIState);
    EXPECT_EQ(55, Villager.LastStateCallerCode);
    EXPECT_EQ(1, Villager.InsideBuilding);
    Villager.UpdateHumanAI();
    EXPECT_EQ(1, Villager.InsideBuilding) << "a worker stays in his building";
    work->Workers.ClearPointers();
}

// The walk to rest ends within 2.0 of its point in Wait for 10 s.
TEST_F(HumanJobsTest, TheWalkToRestEndsInWait)
{
    Villager.AIState = EHMN_AIS_GoToRest;
    Villager.AINextState = EHMN_AIS_Wait;
    Villager.AIDestination = qeFloat3(1.5f, 0.0f, 0.0f);
    Villager.UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_Wait, Villager.AIState);
    EXPECT_EQ(29, Villager.LastStateCallerCode);
    EXPECT_EQ(10.0f, Villager.AIDuration);
    EXPECT_EQ(EHMN_AIS_None, Villager.AINextState);
}

// Children walk at 0.8; an adult's road factor is taken in its own frame slot and kept
// off the road; the years played and the profession add their factors.
TEST_F(HumanJobsTest, TheWalkingSpeed)
{
    Villager.Age = 100;
    EXPECT_FLOAT_EQ(0.8f, Villager.GetWalkSpeed());
    EXPECT_EQ(1.0f, Villager.WalkSpeed);
    Villager.Age = 300;
    Villager.FrameSlot = 5;
    HumanJobs.FrameCounter = 5;
    struct Case {
        int32_t Flags, Profession, Years;
        float   Speed;
    } cases[] = {
        { 0x02, 3, 0, 1.4f * 1.2f },
        { 0x00, 3, 0, 1.4f * 1.2f },           // off the road: the last road's factor
        { 0x04, 3, 0, 1.4f * 1.3f },
        { 0x06, 1, 0, 1.4f * 1.32f * 1.2f },
        { 0x02, 0, 21, 1.4f * 1.03f * 1.2f },
        { 0x02, 1, 41, 1.4f * 1.32f * 1.06f * 1.2f },
        { 0x02, 3, 41, 1.4f * 1.2f },
    };
    for (const Case& c : cases) {
        TileFlag = c.Flags;
        Villager.Profession = c.Profession;
        HumanJobs.YearsElapsed = c.Years;
        EXPECT_FLOAT_EQ(c.Speed, Villager.GetWalkSpeed()) << c.Flags << " " << c.Profession << " " << c.Years;
        EXPECT_FLOAT_EQ(c.Speed, Villager.WalkSpeed);
    }
    HumanJobs.FrameCounter = 6;                // not its slot: the factors stand
    TileFlag = 0x04;
    Villager.Profession = 3;
    HumanJobs.YearsElapsed = 0;
    EXPECT_FLOAT_EQ(1.4f * 1.2f, Villager.GetWalkSpeed());
    HumanJobs.InSpeedBonusArea = [](const qeFloat3&) { return true; };
    HumanJobs.FrameCounter = 5;
    TileFlag = 0;
    EXPECT_FLOAT_EQ(1.4f * 1.2f * 1.05f, Villager.GetWalkSpeed());
}
