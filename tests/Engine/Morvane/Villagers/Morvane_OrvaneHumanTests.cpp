// Villager records: defaults, the update slots handed out in turn, bounded names and
// the remembered next state.
#include <gtest/gtest.h>
#include <initializer_list>
#include "Morvane_OrvaneHuman.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneFarm.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <memory>
#include <vector>

namespace {
// At namespace scope a call can only run as part of an initialiser, so the environment is added
// during static initialisation, before the tests start. The constant just holds the result and is
// not read again here.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
}

TEST(VillagerRecord, ANewVillagerStartsWithItsDefaults)
{
    auto villager = std::make_unique<CMVOrvaneHuman>();
    EXPECT_EQ(34, villager->GetActorType());
    EXPECT_EQ(2, villager->SocialClass);
    EXPECT_EQ(100, villager->HAPPINESS);
    EXPECT_EQ(780, villager->LifetimeAge);
    // The weekday is checked as a range from 0 to 6, not as one value, so the test holds whichever
    // day a new villager is given.
    EXPECT_GE(villager->WeekDay, 0);
    EXPECT_LE(villager->WeekDay, 6);
    EXPECT_EQ(-1, villager->AppearanceRow);
    EXPECT_EQ(100.0f, villager->ReservedFloat);
    EXPECT_EQ(-1, villager->PlantSort);
    EXPECT_EQ(-1, villager->WorkerToolId);
    EXPECT_EQ(-1, villager->AdditionalToolId);
    EXPECT_EQ(-1, villager->HatId);
    EXPECT_EQ(-1, villager->ChristmasHatId);
    // 31 stands for no state in both fields: ClearPath puts TimedOutState back to it, and
    // ResumeState keeps it as long as nothing has to be resumed.
    EXPECT_EQ(31, villager->ResumeState);
    EXPECT_EQ(31, villager->TimedOutState);
    EXPECT_EQ(-1, villager->LastStateCallerCode);
    EXPECT_EQ(0, villager->SavedNextState);
    EXPECT_EQ(-1, villager->CutsceneShownApplied);
    EXPECT_EQ(1.0f, villager->WalkSpeed);
    EXPECT_EQ(1.0f, villager->DangerSpeedFactor);
    EXPECT_EQ(1.0f, villager->RoadSpeedFactor);
    // A y of -1000 marks a villager without a path target. ClearPath and an arrival in
    // MoveAlongPath both put this value back, and the path tests check for it.
    EXPECT_EQ(-1000.0f, villager->PathTarget.y);
    EXPECT_EQ(1.0f, villager->ToolScale.x);
    EXPECT_EQ(-1.0f, villager->TimeInProcessing);
    // Capacity is the size a list will have once it is filled, not proof of an array: a new
    // villager reports 16 and 2 here while Items is still null.
    EXPECT_EQ(16u, villager->PathPoints.Capacity);
    EXPECT_EQ(2u, villager->Children.Capacity);
}

// A villager's lists and its actor's lists hold no slot array until they are first filled:
// a town's load makes hundreds of villagers at once, most without children or a path.
TEST(VillagerRecord, ItsListsMakeTheirSlotsOnlyWhenFilled)
{
    auto villager = std::make_unique<CMVOrvaneHuman>();
    EXPECT_EQ(nullptr, villager->PathPoints.Items);
    EXPECT_EQ(nullptr, villager->Children.Items);
    EXPECT_EQ(nullptr, villager->ChildrenIds.Items);
    EXPECT_EQ(nullptr, villager->FoodChoices.Items);
    EXPECT_EQ(nullptr, villager->GraphPlayer.GraphPlaylist.Items);
    EXPECT_EQ(nullptr, villager->Referrers.Items);
    // The first AddNew makes the slot array at the capacity announced beforehand, so the 16
    // checked below is the same number as before the list was filled.
    villager->PathPoints.AddNew()->Position = qeFloat3(1.5f, 0.0f, 2.5f);
    CMVOrvaneHuman child;
    // The list keeps the pointer it is given and does not copy the villager, which is why the last
    // check can compare addresses.
    villager->Children.Add(&child);
    EXPECT_EQ(16u, villager->PathPoints.Capacity);
    EXPECT_FLOAT_EQ(2.5f, villager->PathPoints[0]->Position.z);
    EXPECT_EQ(2u, villager->Children.Capacity);
    EXPECT_EQ(&child, villager->Children[0]);
}

TEST(VillagerRecord, UpdateSlotsRunFromZeroToSeventyAndStartAgain)
{
    // The counter is global and moves on with each villager made, those of earlier tests included.
    // Without this reset the first slot would depend on which tests ran before.
    HumanUpdateSlotCounter = 0;
    std::vector<int32_t> slots;
    for (int i = 0; i < 72; i++) {
        // The constructor takes the slot, and the villager is gone at the end of the pass. The
        // numbers still climb, so a destroyed villager does not hand its slot back.
        CMVOrvaneHuman villager;
        slots.push_back(villager.FrameSlot);
    }
    for (int i = 0; i <= 70; i++) {
        EXPECT_EQ(i, slots[(size_t)i]);
    }
    // Slots 0 to 70 make 71 values, so villager number 72, at index 71, is the first to get 0
    // again.
    EXPECT_EQ(0, slots[71]);
}

TEST(VillagerRecord, NamesAreCutToTheirFieldAndTheNextStateIsRemembered)
{
    CMVOrvaneHuman villager;
    // The second name has 40 letters, of which the first 31 are kept, and the cut must be reported
    // in the log. The first name fits, so it must stay whole and log nothing.
    struct Case { const wchar_t* Name; const char* Kept; bool Reported; } cases[] = {
        { L"Aldith", "Aldith", false },
        { L"AbcdefghijAbcdefghijAbcdefghijAbcdefghij", "AbcdefghijAbcdefghijAbcdefghijA", true },
    };
    for (const Case& c : cases) {
        // A capture for each name keeps the message of one case from being counted in another.
        LogCapture log;
        villager.SetName(c.Name);
        EXPECT_EQ(c.Kept, Narrow(villager.Name));
        EXPECT_EQ(c.Reported, log.Contains("Error, void copywchar(), Str1Source larger than destination")) << c.Kept;
    }
    // SetAINextState moves the old next state into SavedNextState before it stores the new one,
    // even when both are equal. Setting 5 twice therefore gives a saved 0 and then a saved 5, and
    // the later 9 still finds 5. The steps share one villager, so their order matters.
    struct Step { int32_t Next; int32_t Last; } steps[] = { { 5, 0 }, { 5, 5 }, { 9, 5 }, { 2, 9 }, { 2, 2 } };
    for (const Step& s : steps) {
        villager.SetAINextState(s.Next);
        EXPECT_EQ(s.Next, villager.AINextState);
        EXPECT_EQ(s.Last, villager.SavedNextState);
    }
}

// ---- paths and movement -----------------------------------------------------------------

#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"

#include <cmath>
#include <map>
#include <utility>

namespace {

// The level of these tests, keyed by tile x and z. Only tiles that differ from open ground are
// entered.
std::map<std::pair<int32_t, int32_t>, int32_t> Flags;
// Takes the place of the tile reader in NavMeshGraph. A tile without an entry reads as 0, which is
// open, and looking it up with find keeps the map from growing with each tile a walk crosses.
int32_t TestFlags(int32_t x, int32_t z)
{
    auto found = Flags.find({ x, z });
    return found == Flags.end() ? 0 : found->second;
}

std::vector<CMVOrvaneHuman*> Posted;
// Takes the place of the path thread's inbox: it marks the villager as waiting and records him,
// but no search follows. A test that needs an answer sets MovementPathStatus itself.
void PostForTest(CMVOrvaneHuman* villager)
{
    villager->MovementPathStatus = PATH_REQUESTED;
    Posted.push_back(villager);
}

// Puts a map of tiles, a recorder of path requests and a fixed clock behind the globals that the
// villager code reads. A test may change tiles, time scale and frame time freely, since they are
// set again for the next one; other globals, such as the graph instance and HumanLife, are left to
// the test that changes them.
class VillagerPaths : public ::testing::Test {
protected:
    int32_t (*SavedReader)(int32_t, int32_t) = nullptr;
    float SavedScale = 1.0f;
    float SavedDelta = 0.0f;
    void SetUp() override
    {
        // Both containers live at namespace scope and outlast a test, so walls or requests left by
        // the last one would otherwise show up here.
        Flags.clear();
        Posted.clear();
        SavedReader = NavMeshGraph::TileFlagsAt;
        NavMeshGraph::TileFlagsAt = TestFlags;
        HumanPathServices.PostPathRequest = PostForTest;
        SavedScale = QEngine->TimeScale;
        SavedDelta = QEngine->GameDelta;
        // With a time scale of 1 and a frame of 0.1, the distances and speeds expected below can
        // be worked out by hand.
        QEngine->TimeScale = 1.0f;
        QEngine->GameDelta = 0.1f;
    }
    void TearDown() override
    {
        NavMeshGraph::TileFlagsAt = SavedReader;
        // The services go back to a default object and not to a saved copy, so whatever was
        // installed before this test is not restored.
        HumanPathServices = HumanPathWorld{};
        QEngine->TimeScale = SavedScale;
        QEngine->GameDelta = SavedDelta;
    }
};

} // namespace

// Without graph edges every villager walks straight; the source says why. The straight
// walk's end is that of the last walk that met a closed tile: an open walk keeps it, so
// only a villager whose last blocked walk ended beside the target is sent straight, and
// any other goes to the graph.
TEST_F(VillagerPaths, NearTargetsAndOpenGroundNeedNoPathPoints)
{
    NavMeshGraph graph;                        // no edges
    NavMeshGraph* saved = NavMeshGraph::Instance;
    // The search reads the graph through this global. It points at a local object here, so it must
    // be put back before the function ends.
    NavMeshGraph::Instance = &graph;
    struct Case {
        const char* What;
        qeFloat3 Target;
        bool     Wall;
        // The end of an earlier blocked walk, given to the villager before the search. Cases two
        // and three differ in this alone: 39.5 is one tile from the target at 40.5 and gives a
        // straight walk, while the zero vector sends the villager to the empty graph.
        qeFloat3 WalkEndBefore;
        uint8_t  Source;
        uint8_t  Obstacle;
        // Shows whether the walk wrote its end. Near and open walks leave the old value, 0 or
        // 39.5, while the wall at tile 5 replaces it with the centre of that tile, 5.5.
        float    WalkEndX;                     // after the search
    } cases[] = {
        { "10 away, whatever lies between", qeFloat3(10.5f, 0.0f, 0.5f), true, qeFloat3(), PATH_FROM_NEAR, 0, 0.0f },
        { "open ground, the last walk ended elsewhere", qeFloat3(40.5f, 0.0f, 0.5f), false, qeFloat3(),
          PATH_FROM_NO_GRAPH, 0, 0.0f },
        { "open ground, the last walk ended beside the target", qeFloat3(40.5f, 0.0f, 0.5f), false,
          qeFloat3(39.5f, 0.0f, 0.5f), PATH_FROM_STRAIGHT, 0, 39.5f },
        { "a wall between", qeFloat3(40.5f, 0.0f, 0.5f), true, qeFloat3(39.5f, 0.0f, 0.5f), PATH_FROM_NO_GRAPH, 1,
          5.5f },
    };
    for (const Case& c : cases) {
        Flags.clear();
        if (c.Wall) {
            // The wall covers z from -5 to 5 at x = 5, so it crosses the line from (0.5, 0.5) to
            // either target.
            for (int32_t z = -5; z <= 5; z++) {
                Flags[{ 5, z }] = 0x01;
            }
        }
        CMVOrvaneHuman villager;
        villager.Position = qeFloat3(0.5f, 0.0f, 0.5f);
        villager.WalkEnd = c.WalkEndBefore;
        villager.PathTarget = c.Target;
        villager.AIDestination = c.Target;
        // The search succeeds even without a graph: true with no path points means that the
        // villager walks directly to his target.
        EXPECT_TRUE(ProcessingHumanPath(&villager)) << c.What;
        EXPECT_EQ(0u, villager.PathPoints.ElementNum()) << c.What;
        // The sources are compared by name so that a failure prints words instead of two numbers.
        EXPECT_STREQ(PathSourceName(c.Source), PathSourceName(villager.PathSource)) << c.What;
        EXPECT_EQ(c.Obstacle, villager.PathAroundObstacle) << c.What;
        EXPECT_FLOAT_EQ(c.WalkEndX, villager.WalkEnd.x) << c.What;
    }
    NavMeshGraph::Instance = saved;
}

TEST_F(VillagerPaths, AVillagerInsideABuildingStartsFromTheFirstFreeTileOfTheEight)
{
    CMVOrvaneHuman villager;
    villager.Position = qeFloat3(3.5f, 0.0f, 3.5f);
    villager.PathTarget = qeFloat3(40.5f, 0.0f, 3.5f);
    villager.AIDestination = villager.PathTarget;
    // The villager's own tile is closed, which makes the search look for a free neighbour to start
    // from. With (3, 4) closed as well, the tile taken is (3, 2).
    Flags[{ 3, 3 }] = 0x01;
    Flags[{ 3, 4 }] = 0x01;                    // (x, z+1) is built over too
    EXPECT_TRUE(ProcessingHumanPath(&villager));
    // The checks below index the list, so the test has to stop here if the point is missing.
    ASSERT_EQ(1u, villager.PathPoints.ElementNum());
    EXPECT_FLOAT_EQ(3.0f, villager.PathPoints[0]->Position.x);   // (x, z-1): its corner, no nav point
    EXPECT_FLOAT_EQ(2.0f, villager.PathPoints[0]->Position.z);
    EXPECT_EQ(nullptr, villager.PathPoints[0]->NavPoint);
}

TEST_F(VillagerPaths, StraightWalkStopsAtTheFirstClosedTileAfterOpenGround)
{
    // Two different flag values, 0x80 and 0x01, are used to show that either one closes a tile for
    // a straight walk.
    Flags[{ 6, 0 }] = 0x80;
    Flags[{ 0, 9 }] = 0x01;
    CMVOrvaneHuman villager;
    struct Case {
        // The start is given as a tile and the target as a position. From tile (0, 0) toward x =
        // 12.5 the walk meets tile 6 and ends at its centre, 6.5; an open walk ends on the target
        // itself. The last case runs along z = 1 and so passes beside the closed tile.
        int32_t  X, Z;
        qeFloat3 Target;
        float    WantX, WantZ;
        bool     Blocked;
    } cases[] = {
        { 0, 0, qeFloat3(12.5f, 0.0f, 0.5f), 6.5f, 0.5f, true },
        { 0, 0, qeFloat3(1.5f, 0.0f, 0.5f), 1.5f, 0.5f, false },   // shorter than 2: never tested
        { 0, 0, qeFloat3(0.5f, 0.0f, 12.5f), 0.5f, 9.5f, true },
        { 0, 1, qeFloat3(5.5f, 0.0f, 1.5f), 5.5f, 1.5f, false },
    };
    for (const Case& c : cases) {
        qeFloat3 end;
        villager.WalkStraight(c.X, c.Z, c.Target, end, nullptr);
        EXPECT_FLOAT_EQ(c.WantX, end.x) << c.Target.x << "," << c.Target.z;
        EXPECT_FLOAT_EQ(c.WantZ, end.z) << c.Target.x << "," << c.Target.z;
        // This method takes tiles at both ends, so the target is truncated: 12.5 becomes tile 12.
        // It has to agree with where WalkStraight ended.
        EXPECT_EQ(c.Blocked, villager.IsStraightLineBlocked(c.X, c.Z, (int32_t)c.Target.x, (int32_t)c.Target.z))
            << c.Target.x << "," << c.Target.z;
    }
}

TEST_F(VillagerPaths, WaitingTooLongForAPathHidesTheVillagerExceptInWait)
{
    struct Case {
        int32_t State;
        // Seconds of waiting before the villager is hidden. -1 is this table's own mark for a
        // state that has no limit.
        float   Limit;
    } cases[] = { { EHMN_AIS_GoToWork, 5.0f }, { EHMN_AIS_GoHome, 3.0f }, { EHMN_AIS_Wait, -1.0f } };
    // The idle clip is the third entry of the villager list's animation name table.
    wChar names[HUMAN_ANIMATION_NAME_COUNT][32] = {};
    copywchar(L"Stand3", 32, names[HUMAN_ANIM_IDLE]);
    // The global points at a local array from here on, so it has to be cleared before the test
    // returns.
    HumanLife.AnimationNames = names;
    for (const Case& c : cases) {
        CMVOrvaneHuman villager;
        villager.AIState = c.State;
        copywchar(L"Walk", HUMAN_NAME_LENGTH, villager.AnimationName);
        villager.MovementPathStatus = PATH_REQUESTED;
        // The first call only begins the wait: it saves the walking animation and plays the idle
        // one, so that the old clip can return when the wait ends.
        villager.AdvancePathWait(0.5f);           // starts waiting: the idle animation plays
        EXPECT_EQ("Stand3", Narrow(villager.AnimationName));
        EXPECT_EQ("Walk", Narrow(villager.SavedAnimation));
        float waited = 0.0f;
        // Thirty steps of 0.5 are 15 seconds, three times the longest limit. That ends the loop
        // for the state that never times out and is long enough to show that it does not.
        for (int i = 0; i < 30 && !villager.ForceHide; i++) {
            villager.AdvancePathWait(0.5f);
            waited += 0.5f;
        }
        if (c.Limit < 0.0f) {
            EXPECT_EQ(0, villager.ForceHide);
            EXPECT_EQ(PATH_REQUESTED, villager.MovementPathStatus);
            continue;
        }
        // Time moves in steps of 0.5 and the call that began the wait is not counted in waited, so
        // the result may be one step off.
        EXPECT_NEAR(c.Limit, waited, 0.51f) << c.State;
        EXPECT_EQ(1, villager.ForceHide);
        EXPECT_EQ(1, villager.ForcePathDisabled);
        EXPECT_EQ(1, villager.NoPathConnection);
        EXPECT_EQ(c.State, villager.TimedOutState);
        // Giving up also counts as done, so the villager stops waiting. What tells this apart from
        // a found path is NoPathConnection, together with the state kept in TimedOutState.
        EXPECT_EQ(PATH_DONE, villager.MovementPathStatus);
        EXPECT_EQ("Walk", Narrow(villager.AnimationName));   // no longer waiting: it comes back
        // ClearPath takes back the hiding, the remembered state and the target, leaving the
        // villager ready for a new request.
        villager.ClearPath();
        EXPECT_EQ(0, villager.ForceHide);
        EXPECT_EQ(31, villager.TimedOutState);
        EXPECT_EQ(-1000.0f, villager.PathTarget.y);
    }
    HumanLife.AnimationNames = nullptr;
}

TEST_F(VillagerPaths, WithoutAWayThroughTheGraphOnlyAVillagerThatMustArriveIsForcedOn)
{
    // Two roads, one beside the villager and one beside the target, a wall between them.
    struct Case {
        const char* What;
        bool    RoadsJoined;
        // The state the villager is heading for decides what a failed search means. Walking about
        // may fail and returns false. Entering a house or going to rest must succeed, so the
        // search returns true without points, sets NoPathConnection and keeps that state in
        // ResumeState.
        int32_t Next;
        bool    Result;
        uint8_t NoConnection;
        int32_t Resume;
    };
    const Case cases[] = {
        { "joined: a path", true, EHMN_AIS_GoAround, true, 0, AI_STATE_EMPTY },
        { "apart, walking about: no path", false, EHMN_AIS_GoAround, false, 0, AI_STATE_EMPTY },
        { "apart, going home: forced on", false, EHMN_AIS_EnterHouse, true, 1, EHMN_AIS_EnterHouse },
        { "apart, going to rest: forced on", false, EHMN_AIS_GoToRest, true, 1, EHMN_AIS_GoToRest },
    };
    for (const Case& c : cases) {
        Flags.clear();
        // The wall at x = 20 reaches 30 tiles to both sides of the walk, which runs along z = 0
        // from x = 0.5 to 42.5.
        for (int32_t z = -30; z <= 30; z++) {
            Flags[{ 20, z }] = 0x01;
        }
        NavMeshGraph graph;
        NavMeshGraph* saved = NavMeshGraph::Instance;
        NavMeshGraph::Instance = &graph;
        const int32_t tiles[4][2] = { { 2, 0 }, { 3, 0 }, { 40, 0 }, { 41, 0 } };
        for (const auto& t : tiles) {
            qeNavPoint* p = graph.Points.AddNew();
            p->X = t[0];
            p->Z = t[1];
        }
        // Joins two points by hand, with a link in each direction and one edge for the graph.
        // Tiles are not looked at, so the bridge can cross the wall. The points share z = 0, so
        // the difference in x is the full length: 37 between tiles 3 and 40.
        auto join = [&graph](int32_t a, int32_t b) {
            qeNavPoint* pa = graph.Points[(uint32_t)a];
            qeNavPoint* pb = graph.Points[(uint32_t)b];
            const float length = fabsf((float)(pa->X - pb->X));
            pa->Links.Add(new NavLink{ pa, pb, length, length, pa->Id, pb->Id });
            pb->Links.Add(new NavLink{ pb, pa, length, length, pb->Id, pa->Id });
            graph.Edges.Add(new NavEdge{ a, b, length });
        };
        join(0, 1);
        join(2, 3);
        if (c.RoadsJoined) {
            join(1, 2);                        // a bridge over the wall
        }
        // Called once all four points are in the graph, so that the map is built from the complete
        // set.
        graph.BuildKDTreeMap();
        CMVOrvaneHuman villager;
        villager.Position = qeFloat3(0.5f, 0.0f, 0.5f);
        villager.PathTarget = qeFloat3(42.5f, 0.0f, 0.5f);
        villager.AIDestination = villager.PathTarget;
        villager.AINextState = c.Next;
        villager.MovementPathStatus = PATH_QUEUED;   // as the path thread serves it
        EXPECT_EQ(c.Result, ProcessingHumanPath(&villager)) << c.What;
        EXPECT_EQ(c.NoConnection, villager.NoPathConnection) << c.What;
        EXPECT_EQ(c.Resume, villager.ResumeState) << c.What;
        EXPECT_EQ(c.RoadsJoined, villager.PathPoints.ElementNum() > 0) << c.What;
        EXPECT_STREQ(c.RoadsJoined ? "graph" : "nolink", PathSourceName(villager.PathSource)) << c.What;
        EXPECT_EQ(1, villager.PathAroundObstacle) << c.What;   // the wall stands on the straight line
        if (c.RoadsJoined) {
            // The same walk again: the cache answers, and the counts say so.
            const int32_t cached = PathSourceCount(PATH_FROM_CACHE);
            const int32_t around = PathsAroundObstacles();
            EXPECT_TRUE(ProcessingHumanPath(&villager));
            EXPECT_STREQ("cache", PathSourceName(villager.PathSource));
            EXPECT_EQ(cached + 1, PathSourceCount(PATH_FROM_CACHE));
            // An answer from the cache still counts as a way around an obstacle.
            EXPECT_EQ(around + 1, PathsAroundObstacles());
            EXPECT_GT(villager.PathPoints.ElementNum(), 0u);
        }
        NavMeshGraph::Instance = saved;
    }
}

// A building stands on the straight line: the graph, linked as the humans-paths thread
// links it, leads past its end, and the villager's path points go that way.
TEST_F(VillagerPaths, AWalkBlockedByABuildingFollowsTheGraphAroundIt)
{
    for (int32_t x = 18; x <= 22; x++) {
        for (int32_t z = -5; z <= 5; z++) {
            Flags[{ x, z }] = 0x01;            // a building of 5 x 11 tiles
        }
    }
    NavMeshGraph graph;
    NavMeshGraph* saved = NavMeshGraph::Instance;
    NavMeshGraph::Instance = &graph;
    // The outer two points lie on the walk's own line, which the building crosses. The third, at
    // (20, 9), is past the building's end at z = 5 and is open to both, so the only way leads over
    // it.
    for (const auto& t : { std::pair<int32_t, int32_t>{ 2, 0 }, { 20, 9 }, { 40, 0 } }) {
        graph.QueueNavPoint(t.first, t.second, 1.0f);
    }
    // The queued points join the graph here and are linked according to the tiles between them, so
    // the building has to be in Flags before this call.
    graph.ProcessQueues();
    ASSERT_EQ(3u, graph.Points.ElementNum());
    // Tiles 18 to 22 lie between the points at x = 2 and x = 40, so no direct link may exist. With
    // one, the path could skip the detour.
    EXPECT_EQ(nullptr, graph.Points[0]->FindLinkTo(graph.Points[2])) << "the line through the building is linked";
    CMVOrvaneHuman villager;
    villager.Position = qeFloat3(0.5f, 0.0f, 0.5f);
    villager.PathTarget = qeFloat3(42.5f, 0.0f, 0.5f);
    villager.AIDestination = villager.PathTarget;
    villager.AINextState = EHMN_AIS_GoAround;
    villager.MovementPathStatus = PATH_QUEUED;   // as the path thread serves it
    EXPECT_TRUE(ProcessingHumanPath(&villager));
    EXPECT_STREQ("graph", PathSourceName(villager.PathSource));
    EXPECT_EQ(1, villager.PathAroundObstacle);
    ASSERT_EQ(3u, villager.PathPoints.ElementNum());
    // Points taken from the graph become tile centres, so tile (20, 9) gives 20.5 and 9.5.
    const float want[3][2] = { { 2.5f, 0.5f }, { 20.5f, 9.5f }, { 40.5f, 0.5f } };   // start end first
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_FLOAT_EQ(want[i][0], villager.PathPoints[i]->Position.x) << i;
        EXPECT_FLOAT_EQ(want[i][1], villager.PathPoints[i]->Position.z) << i;
    }
    NavMeshGraph::Instance = saved;
}

TEST_F(VillagerPaths, BuildingsFarmsAndOrchardsHaveAFootprintWithAMarginOfOneTile)
{
    CMVOrvaneProductionBuilding building;
    building.FootprintX = 4;
    building.FootprintZ = 2;
    CMVOrvaneFarm farm;
    farm.SizeX = 6;
    farm.SizeZ = 4;
    CMVOrvaneOrchard orchard;
    orchard.SizeX = 8;
    orchard.SizeZ = 8;
    CMVOrvaneTree tree;                        // no footprint
    struct Case {
        const QEActor* Object;
        float X, Z;
        bool Inside;
    };
    // Half the size plus one tile is allowed on each side, and the edge itself counts as inside.
    // The building of 4 by 2 at (10, 10) reaches 2 + 1 = 3 in x and 1 + 1 = 2 in z, so (13, 12) is
    // inside and 13.1 or 12.1 is not. The orchard of 8 by 8 runs from 5 to 15. The tree has no
    // footprint, so even its own centre is outside.
    const Case cases[] = {
        { &building, 13.0f, 12.0f, true }, { &building, 13.1f, 10.0f, false }, { &building, 10.0f, 12.1f, false },
        { &farm, 14.0f, 13.0f, true },     { &farm, 14.1f, 10.0f, false },     { &orchard, 15.0f, 15.0f, true },
        { &orchard, 5.0f, 10.0f, true },   { &orchard, 4.9f, 10.0f, false },   { &tree, 10.0f, 10.0f, false },
    };
    for (QEActor* object : std::initializer_list<QEActor*>{ &building, &farm, &orchard, &tree }) {
        object->Position = qeFloat3(10.0f, 0.0f, 10.0f);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(c.Inside, IsInBuildingFootprint(c.X, c.Z, c.Object)) << (int)c.Object->Kind << " " << c.X << "," << c.Z;
    }
    // A destination on the farm the villager works at names the farm.
    CMVOrvaneHuman villager;
    villager.AIActionObject = &farm;
    // The farm spans x from 6 to 14 and z from 7 to 13 with its margin, so this destination is on
    // it. The villager's own position is not set, because the destination is what is looked up.
    villager.AIDestination = qeFloat3(12.0f, 0.0f, 11.0f);
    EXPECT_EQ(&farm, villager.GetBuildingAtPosition());
    villager.AIActionObject = &tree;
    EXPECT_EQ(nullptr, villager.GetBuildingAtPosition());
}

TEST_F(VillagerPaths, AHiddenVillagerOffTheLevelIsUpdatedAtOnceWhenItsPathIsCleared)
{
    // The yearly step of the villager's own update is what shows that it ran: a Peasant
    // loses two or three months of his lifetime.
    struct Case {
        uint8_t Hidden;
        int32_t Flags;
        // Two conditions must meet: the villager was hidden, and his tile has 0x80 or 0x40. A tile
        // with 0x01 is not enough, and neither is 0x80 under a visible villager.
        bool    Resumed;
    } cases[] = { { 1, 0x80, true }, { 1, 0x40, true }, { 1, 0x01, false }, { 0, 0x80, false } };
    // Switches on the yearly step, without which an update would leave LifetimeAge as it was and
    // could not be seen.
    HumanLife.NewYear = 1;
    for (const Case& c : cases) {
        Flags.clear();
        Flags[{ 4, 4 }] = c.Flags;
        CMVOrvaneHuman villager;
        villager.Position = qeFloat3(4.5f, 0.0f, 4.5f);
        villager.SocialClass = 2;
        villager.Age = 300;
        villager.LifetimeAge = 780;
        villager.AINextState = EHMN_AIS_GoHome;
        villager.ForceHide = c.Hidden;
        villager.ClearPath();
        // The loss is two or three months, so the check asks only whether the value fell below
        // 780.
        EXPECT_EQ(c.Resumed, villager.LifetimeAge < 780) << c.Flags << " " << (int)c.Hidden;
        EXPECT_EQ(c.Resumed ? EHMN_AIS_GoHome : 31, villager.ResumeState) << c.Flags;
    }
    // HumanLife is global and the fixture does not restore it, so a later update would otherwise
    // run the yearly step again.
    HumanLife.NewYear = 0;
}

TEST_F(VillagerPaths, TurningFollowsTheGameSpeed)
{
    struct Case {
        float Speed;
        float WantZ;                           // of the forward vector after one turn toward +x
    } cases[] = { { 0.0f, 1.0f }, { 6.0f, 0.0f } };
    // At speed 0 a turn leaves the villager facing +z. At speed 6 one call completes the whole
    // quarter turn to +x, so z falls from 1 to 0.
    for (const Case& c : cases) {
        QEngine->TimeScale = c.Speed;
        CMVOrvaneHuman villager;
        villager.ForwardVector = qeFloat3(0.0f, 0.0f, 1.0f);
        villager.TurnTowards(qeFloat3(1.0f, 0.0f, 0.0f));
        EXPECT_NEAR(c.WantZ, villager.ForwardVector.z, 1e-5f) << c.Speed;
    }
    // Facing exactly away, a turn rotates by 0.08 radians.
    QEngine->TimeScale = 1.0f;
    CMVOrvaneHuman villager;
    villager.ForwardVector = qeFloat3(0.0f, 0.0f, 1.0f);
    villager.TurnTowards(qeFloat3(0.0f, 0.0f, -1.0f));
    // The angle is measured from +z, where the villager began. Its sign is dropped because either
    // side is a valid way to turn around.
    EXPECT_NEAR(0.08f, fabsf(atan2f(villager.ForwardVector.x, villager.ForwardVector.z)), 1e-4f);
}

TEST_F(VillagerPaths, WalkingSlowsNearTheGoalAndLandsOnAnOvershotPoint)
{
    struct Case {
        bool  AlongPath;
        float Start;                           // distance to the goal on +x, facing it
        // The factor falls as the goal comes closer: 1.0 at a distance of 5, 0.8 at 0.9 and 0.6 at
        // 0.7. At 0.55 the way of walking matters, with 0.4 straight to the goal and 0.6 along a
        // path.
        float Want;                            // speed factor
    } cases[] = {
        { false, 0.55f, 0.4f }, { true, 0.55f, 0.6f }, { false, 0.7f, 0.6f }, { false, 0.9f, 0.8f }, { false, 5.0f, 1.0f },
    };
    for (const Case& c : cases) {
        CMVOrvaneHuman villager;
        villager.ForwardVector = qeFloat3(1.0f, 0.0f, 0.0f);
        const qeFloat3 goal(c.Start, 0.0f, 0.0f);
        if (c.AlongPath) {
            // A finished path whose target is already the goal keeps MoveAlongPath from asking for
            // a new one. With no points in the list, the villager heads for the goal itself.
            villager.MovementPathStatus = PATH_DONE;
            villager.PathTarget = goal;
            EXPECT_EQ(1, villager.MoveAlongPath(goal, 0.5f, 1.0f, true));
        } else {
            // False means not there yet: the nearest start, 0.55, is still outside the reach of
            // 0.5.
            EXPECT_FALSE(villager.MoveTowards(goal, 0.5f, 1.0f));
        }
        EXPECT_NEAR(c.Want, villager.CurrentSpeed, 1e-5f) << c.Start << (c.AlongPath ? " path" : "");
    }
    // A step past the path point that stays within 1.6 of it lands exactly on it.
    CMVOrvaneHuman walker;
    walker.ForwardVector = qeFloat3(1.0f, 0.0f, 0.0f);
    walker.MovementPathStatus = PATH_DONE;
    walker.PathTarget = qeFloat3(30.0f, 0.0f, 0.0f);
    walker.PathPoints.AddNew()->Position = qeFloat3(0.9f, 0.0f, 0.0f);
    // One frame of 2.3 at full speed would carry the walker well past the point at 0.9. Landing on
    // it instead keeps him from having to turn back, and the point stays in the list until the
    // next call finds it reached.
    QEngine->GameDelta = 2.3f;                 // to 2.3: 1.4 past the point
    EXPECT_EQ(1, walker.MoveAlongPath(walker.PathTarget, 0.5f, 1.0f, true));
    EXPECT_FLOAT_EQ(0.9f, walker.Position.x);
    EXPECT_EQ(1, walker.MoveAlongPath(walker.PathTarget, 0.5f, 1.0f, true));   // reached: the point goes
    EXPECT_EQ(0u, walker.PathPoints.ElementNum());
}

TEST_F(VillagerPaths, AMovedTargetAsksForANewPathUnlessOneIsReady)
{
    CMVOrvaneHuman villager;
    villager.ForwardVector = qeFloat3(1.0f, 0.0f, 0.0f);
    struct Step {
        qeFloat3 Target;
        // What MoveAlongPath returns: 0 while a path is awaited, 1 while walking, 2 when no path
        // was found and 3 on arrival.
        int32_t  Result;
        int32_t  Status;
        // The total number of requests so far, not those of this step. It stays at 1 because a
        // villager who is already waiting is not posted again, however far the target moves.
        size_t   Posted;
    } steps[] = {
        { qeFloat3(50.0f, 0.0f, 0.0f), 0, PATH_REQUESTED, 1 },   // far from no target: a request
        { qeFloat3(52.0f, 0.0f, 0.0f), 0, PATH_REQUESTED, 1 },   // within 5 while waiting: wait
        { qeFloat3(80.0f, 0.0f, 0.0f), 0, PATH_REQUESTED, 1 },   // far, but already waiting
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.Result, villager.MoveAlongPath(s.Target, 0.5f, 1.0f, true)) << s.Target.x;
        EXPECT_EQ(s.Status, villager.MovementPathStatus) << s.Target.x;
        EXPECT_EQ(s.Posted, Posted.size()) << s.Target.x;
    }
    villager.MovementPathStatus = PATH_DONE;   // the path thread answered
    // The target has moved by far more than 5, yet a finished path is used first: the new target
    // is taken over and no second request is posted.
    EXPECT_EQ(1, villager.MoveAlongPath(qeFloat3(120.0f, 0.0f, 0.0f), 0.5f, 1.0f, true));   // Ready: walks on
    EXPECT_FLOAT_EQ(120.0f, villager.PathTarget.x);
    EXPECT_EQ(1u, Posted.size());
    villager.MovementPathStatus = PATH_NOT_FOUND;
    EXPECT_EQ(2, villager.MoveAlongPath(qeFloat3(120.0f, 0.0f, 0.0f), 0.5f, 1.0f, true));
    // The villager is now 0.2 from the target, inside the reach of 0.5, so the call reports
    // arrival. It also clears the request status and the target, and the next walk starts from
    // nothing.
    villager.Position = qeFloat3(120.0f, 0.0f, 0.2f);
    EXPECT_EQ(3, villager.MoveAlongPath(qeFloat3(120.0f, 0.0f, 0.0f), 0.5f, 1.0f, true));
    EXPECT_EQ(PATH_NO_REQUEST, villager.MovementPathStatus);
    EXPECT_EQ(-1000.0f, villager.PathTarget.y);
}
