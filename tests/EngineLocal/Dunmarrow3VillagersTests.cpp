// The game's side of the villagers: the second per-frame pass over both lists, the city's
// stand-in for a death or a departure, and the services the villagers' update calls.
#include "Dunmarrow3Villagers.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"

#include <gtest/gtest.h>

namespace {

class GameVillagers : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass();
        }
        InstallHumanLifeServices();
    }
    void TearDown() override
    {
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        GameGlobal.Villagers.CutsceneHumans.DeleteAllPointers();
        GameGlobal.AsyncUpdateHumans.ClearPointers();
        GameGlobal.WeekStarted = 0;
        HumanLife.WeeklyRemovals = 0;
    }
};

} // namespace

TEST_F(GameVillagers, ADepartureCountsForTheWeekAndLeavesThePopulation)
{
    CMVOrvaneHuman* villager = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    villager->Assembly = new QE_Assembly;
    villager->WorkerTool = new QE_Assembly;    // a tool in hand goes with the villager
    villager->WorkerToolId = 3;
    HumanLife.WeeklyRemovals = 2;
    HumanLife.DiedOrLeave(villager);
    EXPECT_EQ(3, HumanLife.WeeklyRemovals);
    EXPECT_EQ(1, villager->RemovalFlag);
    EXPECT_EQ(1, villager->LeavesPopulation);
    EXPECT_EQ(-1, villager->WorkerToolId);
    EXPECT_EQ(nullptr, villager->WorkerTool);
    villager->ReleaseHuman();
}

TEST_F(GameVillagers, TheSecondPassRunsTheLoopAndReleasesRemovedCutsceneVillagers)
{
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    CMVOrvaneHuman* outside = humans.Add(new CMVOrvaneHuman);
    outside->Age = 300;
    CMVOrvaneHuman* inside = humans.Add(new CMVOrvaneHuman);
    inside->InsideBuilding = 1;
    for (CMVOrvaneHuman* villager : { outside, inside }) {
        for (float& index : villager->SatisfactionIndex) {
            index = 50.0f;                     // content: nobody leaves in this week's step
        }
    }
    CContainer<CMVOrvaneHuman>& actors = GameGlobal.Villagers.CutsceneHumans;
    CMVOrvaneHuman* staying = actors.Add(new CMVOrvaneHuman);
    actors.Add(new CMVOrvaneHuman)->RemovalFlag = 1;
    staying->CutsceneVillager = 1;

    HumanLife.WeeklyRemovals = 5;              // the player's new week clears it, not this step
    const int32_t frame = VillagerCounts.FrameCounter;
    UpdateVillagersSecondPass(&humans);
    EXPECT_EQ(5, HumanLife.WeeklyRemovals);
    EXPECT_EQ(0, outside->RemovalFlag);
    EXPECT_EQ(1, VillagerCounts.Visible);
    EXPECT_EQ(frame >= 70 ? 0 : frame + 1, VillagerCounts.FrameCounter);
    ASSERT_EQ(1u, actors.ElementNum());
    EXPECT_EQ(staying, actors[0]);
    EXPECT_EQ(1, HumanLife.AdultCount);
    EXPECT_EQ(1, GameGlobal.Player.GetAdultCount());   // the city's population record
    EXPECT_EQ(0, GameGlobal.Player.YoungCount);
    EXPECT_EQ(1, GameGlobal.Player.ChildCount);        // the one inside, 0 months
    EXPECT_EQ(1, HumanLife.WorkerCount[0]);
    EXPECT_EQ(&GameGlobal.AsyncUpdateHumans, HumanLife.AsyncList);
    EXPECT_EQ(&GameGlobal.Player.Rules, HumanLife.Rules);   // read in place, not copied
}
