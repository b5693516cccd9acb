// The game's side of the villagers: the second per-frame pass over both lists, a death or
// a departure with every reference the city holds, and the services the villagers' update calls.
#include "Dunmarrow3Villagers.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWorld.h"
#include "QDL2_PendingServices.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every test works on the process-wide GameGlobal, HumanLife and HumanCity, not on a city of its
// own. TearDown empties the villager, building, field and resource lists, but counts, templates
// and requirements that a test alters elsewhere have to be put back by that test, or the next one
// starts from them.
class GameVillagers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine object is made by whichever test runs first and then kept. TearDown leaves it
        // alone, so the later tests find it in place.
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass();
        }
        // This has to come before the test body, as the tests go straight to the entries of
        // HumanLife.
        InstallHumanLifeServices();
    }
    void TearDown() override
    {
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        GameGlobal.Villagers.CutsceneHumans.DeleteAllPointers();
        // The villagers are owned by the Humans list, whose entries have just been deleted. This
        // list is only emptied, as deleting its entries too would free the same villagers a second
        // time.
        GameGlobal.AsyncUpdateHumans.ClearPointers();
        GameGlobal.WeekStarted = 0;
        HumanLife.WeeklyRemovals = 0;
        QDL2_GameGlobalClass& g = GameGlobal;
        g.Buildings.DeleteAllPointers();
        g.FarmFields.DeleteAllPointers();
        g.Orchards.DeleteAllPointers();
        g.AnimalPens.DeleteAllPointers();
        g.Trees.DeleteAllPointers();
        g.Stones.DeleteAllPointers();
        g.ForestPlants.DeleteAllPointers();
        g.ResourcePiles.DeleteAllPointers();
        // The selection is a bare pointer to a villager, so it must not outlive the lists deleted
        // above.
        SelectedResident = nullptr;
    }
};

// A villager named by every list and reference of the city that can hold one, and a
// neighbour holding a tree and a stone of his own.
struct NamedEverywhere {
    // The pointers below are borrowed. The objects belong to the lists of GameGlobal that the
    // constructor adds them to, so a copy of this struct owns nothing and the fixture's TearDown
    // frees them.
    CMVOrvaneHuman* Villager = nullptr;
    CMVOrvaneHuman* Spouse = nullptr;
    CMVOrvaneHuman* Parent = nullptr;
    CMVOrvaneHuman* Neighbour = nullptr;
    CMVOrvaneProductionBuilding* Home = nullptr;
    CMVOrvaneProductionBuilding* OtherHouse = nullptr;
    CMVOrvaneProductionBuilding* Workshop = nullptr;
    CMVOrvaneFarm* Farm = nullptr;
    CMVOrvaneOrchard* Orchard = nullptr;
    CMVOrvaneAnimalPen* Pen = nullptr;
    CMVOrvaneTree* Tree = nullptr;
    CMVOrvaneTree* WaitedTree = nullptr;
    CMVOrvaneTree* NeighbourTree = nullptr;
    CMVOrvaneStone* Stone = nullptr;
    CMVOrvaneStone* NeighbourStone = nullptr;
    CMVOrvaneForestPlant* Plant = nullptr;
    CMVOrvaneResourceInWorld* Pile = nullptr;

    // Fills the global city directly, without the game's own attach calls, so each reference is
    // present whatever those calls would have refused. It expects empty lists: ExpectDropped and
    // the tests count entries from zero.
    NamedEverywhere()
    {
        QDL2_GameGlobalClass& g = GameGlobal;
        CContainer<CMVOrvaneHuman>& humans = g.Villagers.Humans;
        Villager = humans.Add(new CMVOrvaneHuman);
        Villager->SetName(L"Aldo");
        // Ages are in months, so 300 is an adult of 25 years. The profession test below takes 144
        // as the first adult age.
        Villager->Age = 300;
        Spouse = humans.Add(new CMVOrvaneHuman);
        Parent = humans.Add(new CMVOrvaneHuman);
        Neighbour = humans.Add(new CMVOrvaneHuman);
        Villager->Spouse = Spouse;
        // Marriage is stored on both sides. ExpectDropped looks at the spouse's side, the one that
        // would still point at a freed villager.
        Spouse->Spouse = Villager;
        Parent->Children.Add(Villager);
        // With a second child in the list, a removal that emptied Children instead of taking out
        // one entry would fail the test.
        Parent->Children.Add(Neighbour);
        Home = g.Buildings.Add(new CMVOrvaneProductionBuilding);
        OtherHouse = g.Buildings.Add(new CMVOrvaneProductionBuilding);
        Workshop = g.Buildings.Add(new CMVOrvaneProductionBuilding);
        Villager->Home = Home;
        Home->Inmates.Add(Villager);
        // A second house lists the villager although his Home is the first one. Following Home
        // alone would miss this entry, so the removal has to look through the other houses too,
        // and it logs a warning when it finds one.
        OtherHouse->Inmates.Add(Villager);
        Workshop->Workers.Add(Villager);
        // The neighbour shares the workplace, so Workers must shrink from two entries to one and
        // keep him.
        Workshop->Workers.Add(Neighbour);
        Workshop->PreBuildCarriers.Add(Villager);
        Workshop->HumanBuilderAttached.Add(Villager);
        // The carrier is named inside a building item, not in a list of people. The item has to
        // survive the removal with its Carrier set to null, which is why ExpectDropped still reads
        // entry 0.
        Workshop->BuildingItems.AddNew()->Carrier = Villager;
        Villager->WorkBuilding = Workshop;
        Farm = g.FarmFields.Add(new CMVOrvaneFarm);
        Farm->Workers.Add(Villager);
        Farm->Carriers.Add(Villager);
        Farm->BuildCosts.AddNew()->Carrier = Villager;
        Orchard = g.Orchards.Add(new CMVOrvaneOrchard);
        Orchard->Workers.Add(Villager);
        Orchard->Carriers.Add(Villager);
        Orchard->BuildCosts.AddNew()->Carrier = Villager;
        Pen = g.AnimalPens.Add(new CMVOrvaneAnimalPen);
        Pen->Workers.Add(Villager);
        Pen->Carriers.Add(Villager);
        Pen->BuildCosts.AddNew()->Carrier = Villager;
        Tree = g.Trees.Add(new CMVOrvaneTree);
        Tree->Worker = Villager;
        WaitedTree = g.Trees.Add(new CMVOrvaneTree);
        // The waiting villager stands on a tree without a worker, so clearing WaitingVillager
        // cannot depend on Worker matching as well. The stone below covers the other case, with
        // both fields naming the same villager.
        WaitedTree->WaitingVillager = Villager;
        NeighbourTree = g.Trees.Add(new CMVOrvaneTree);
        NeighbourTree->Worker = Neighbour;
        Stone = g.Stones.Add(new CMVOrvaneStone);
        Stone->Worker = Villager;
        Stone->WaitingVillager = Villager;
        NeighbourStone = g.Stones.Add(new CMVOrvaneStone);
        NeighbourStone->Worker = Neighbour;
        Plant = g.ForestPlants.Add(new CMVOrvaneForestPlant);
        Plant->ReservedBy = Villager;
        Pile = g.ResourcePiles.Add(new CMVOrvaneResourceInWorld);
        Pile->WaitForHumanWorker = Villager;
        Pile->HumanWorkerAttached = Villager;
        SelectedResident = Villager;
    }

    // Nothing names the villager any more; what names the neighbour stays.
    void ExpectDropped() const
    {
        // The same three lists are checked on all three buildings, though each building had only
        // some of them filled. Workers is left out of the loop because the neighbour stays in the
        // workshop's.
        for (const CMVOrvaneProductionBuilding* b : { Home, OtherHouse, Workshop }) {
            EXPECT_EQ(0u, b->Inmates.ElementNum());
            EXPECT_EQ(0u, b->PreBuildCarriers.ElementNum());
            EXPECT_EQ(0u, b->HumanBuilderAttached.ElementNum());
        }
        // The count is asserted before entry 0 is read, so an emptied list is not indexed. A
        // failed ASSERT returns from this method alone; the calling test goes on.
        ASSERT_EQ(1u, Workshop->Workers.ElementNum());
        EXPECT_EQ(Neighbour, Workshop->Workers[0]);
        EXPECT_EQ(nullptr, Workshop->BuildingItems[0]->Carrier);
        EXPECT_EQ(0u, Farm->Workers.ElementNum());
        EXPECT_EQ(0u, Farm->Carriers.ElementNum());
        EXPECT_EQ(nullptr, Farm->BuildCosts[0]->Carrier);
        EXPECT_EQ(0u, Orchard->Workers.ElementNum());
        EXPECT_EQ(0u, Orchard->Carriers.ElementNum());
        EXPECT_EQ(nullptr, Orchard->BuildCosts[0]->Carrier);
        EXPECT_EQ(0u, Pen->Workers.ElementNum());
        EXPECT_EQ(0u, Pen->Carriers.ElementNum());
        EXPECT_EQ(nullptr, Pen->BuildCosts[0]->Carrier);
        EXPECT_EQ(nullptr, Tree->Worker);
        EXPECT_EQ(nullptr, WaitedTree->WaitingVillager);
        EXPECT_EQ(Neighbour, NeighbourTree->Worker);
        EXPECT_EQ(nullptr, Stone->Worker);
        EXPECT_EQ(nullptr, Stone->WaitingVillager);
        EXPECT_EQ(Neighbour, NeighbourStone->Worker);
        EXPECT_EQ(nullptr, Plant->ReservedBy);
        EXPECT_EQ(nullptr, Pile->WaitForHumanWorker);
        EXPECT_EQ(nullptr, Pile->HumanWorkerAttached);
        EXPECT_EQ(nullptr, Spouse->Spouse);
        ASSERT_EQ(1u, Parent->Children.ElementNum());
        EXPECT_EQ(Neighbour, Parent->Children[0]);
        // The selection is checked along with the city's lists, so a test whose removal may change
        // it has to clear it before calling this method.
        EXPECT_EQ(nullptr, SelectedResident);
    }
};

} // namespace

TEST_F(GameVillagers, ADepartureCountsForTheWeekAndLeavesThePopulation)
{
    CMVOrvaneHuman* villager = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    villager->Assembly = new QE_Assembly;
    villager->WorkerTool = new QE_Assembly;    // a tool in hand goes with the villager
    villager->WorkerToolId = 3;
    // Starting from 2 and expecting 3 shows that the departure adds to the week's count. From 0, a
    // service that merely stored 1 would pass as well.
    HumanLife.WeeklyRemovals = 2;
    HumanLife.DiedOrLeave(villager);
    EXPECT_EQ(3, HumanLife.WeeklyRemovals);
    // The villager is marked, not freed: its fields can still be read after the call, and it stays
    // in Humans until a later removal step or TearDown.
    EXPECT_EQ(1, villager->RemovalFlag);
    EXPECT_EQ(1, villager->LeavesPopulation);
    EXPECT_EQ(-1, villager->WorkerToolId);
    EXPECT_EQ(nullptr, villager->WorkerTool);
    villager->ReleaseHuman();
}

// Runs the two steps of a death in their order. DiedOrLeave clears the references while the
// villager still exists, then RemoveVillagerNow takes it out of Humans and frees it. In the
// reverse order the lists would hold a dangling pointer in between.
TEST_F(GameVillagers, ADeathDropsEveryReferenceBeforeTheVillagerIsFreed)
{
    NamedEverywhere city;
    LogCapture log;
    HumanLife.DiedOrLeave(city.Villager);
    city.ExpectDropped();
    EXPECT_EQ(nullptr, city.Villager->Home);
    EXPECT_EQ(1, city.Villager->LeavesPopulation);
    // The warning comes from the second house that lists the villager, and it carries his name.
    EXPECT_TRUE(log.Contains("Warning! HumanDiedOrLeave HumanInmateAttached on wrong house <Aldo>"));
    // The population step frees it; the lists hold nothing that could reach it.
    RemoveVillagerNow(city.Villager);
    // The constructor made four villagers, so three remain: spouse, parent and neighbour.
    EXPECT_EQ(3u, GameGlobal.Villagers.Humans.ElementNum());
    // This second check is valid after the villager is freed because ExpectDropped compares with
    // null and the neighbour and never follows the Villager pointer.
    city.ExpectDropped();
}

TEST_F(GameVillagers, TheWorldsRemovalDropsTheReferencesOfAVillagerThatNeverDied)
{
    NamedEverywhere city;
    SelectedResident = nullptr;                // the removal passes it to the world as the selection leaves
    // The flag is set by hand and DiedOrLeave is not called, so each reference is still in place
    // when the removal starts. It has to drop them itself.
    city.Villager->RemovalFlag = 1;
    EXPECT_EQ(0, RemoveGameObject(city.Villager, false));
    // ExpectDropped demands an empty selection, which is not what this test is about, so it is
    // cleared again after the removal.
    SelectedResident = nullptr;
    city.ExpectDropped();
    EXPECT_EQ(3u, GameGlobal.Villagers.Humans.ElementNum());
}

// The carrier's AIState decides what becomes of the pile. In the two delivering states its 5 units
// join the 2 in stock, giving 7, and the pile is gone. In the waiting state the stock stays at 2
// and the pile remains, but no longer names the dead carrier.
TEST_F(GameVillagers, WhatADyingCarrierBringsGoesBackIntoTheStock)
{
    struct Case {
        int32_t State;
        float StockAfter;                      // 2 units were in the stock, the pile holds 5
        uint32_t PilesAfter;
    };
    const Case cases[] = {
        { EHMN_AIS_DeliverResourceToStock, 7.0f, 0 },
        { EHMN_AIS_DeliverResourceToCarriage, 7.0f, 0 },
        { EHMN_AIS_Wait, 2.0f, 1 },            // a pile it only stood beside stays where it lies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.State);
        CMVOrvaneResources& stock = GameGlobal.Player.Resources;
        stock.Stock[0].Quantity = 2.0f;
        CMVOrvaneHuman* carrier = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
        CMVOrvaneResourceInWorld* pile = GameGlobal.ResourcePiles.Add(new CMVOrvaneResourceInWorld);
        pile->ResourceKind = 0;              // a kind no storage limit holds back
        pile->Amount = 5;
        pile->HumanWorkerAttached = carrier;
        // Pile and carrier name each other, and the attachment is the same in all three cases.
        // Only AIState differs, so the outcome cannot come from the link alone.
        carrier->AIAttachedObject = pile;
        carrier->AIState = c.State;
        HumanLife.DiedOrLeave(carrier);
        EXPECT_FLOAT_EQ(c.StockAfter, stock.Stock[0].Quantity);
        EXPECT_EQ(c.PilesAfter, GameGlobal.ResourcePiles.ElementNum());
        // After a delivery the list is empty and the loop does nothing. It matters for the waiting
        // case, where the remaining pile must have let go of the carrier.
        for (uint32_t i = 0; i < GameGlobal.ResourcePiles.ElementNum(); i++) {
            EXPECT_EQ(nullptr, GameGlobal.ResourcePiles[i]->HumanWorkerAttached);
        }
        // Emptied in each round, since PilesAfter counts the whole list and a pile left from one
        // case would add to the next.
        GameGlobal.ResourcePiles.DeleteAllPointers();
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        stock.Stock[0].Quantity = 0.0f;
    }
}

TEST_F(GameVillagers, TheWeeklyRulesReadTheCitysHousesRequirementsSchoolsChurchesAndInfluenza)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    // The templates live on the stack of this test while the buildings pointing at them sit in the
    // global list, so the pointers have to be cleared before the test returns.
    CProductionBuildingTemplate stoneHouse, school, church, unfinishedChurch;
    stoneHouse.HouseType = 3;
    TemplateSocialIssue* teaches = school.SocialIssues.AddNew();
    teaches->Type = 5;                         // education
    teaches->PerWeek = 1.0f;
    for (CProductionBuildingTemplate* t : { &church, &unfinishedChurch }) {
        TemplateSocialIssue* faith = t->SocialIssues.AddNew();
        faith->Type = 4;                       // religion
        faith->PerWeek = 2.0f;
    }
    struct Building {
        CProductionBuildingTemplate* Template;
        int32_t State;
    };
    // Both finished churches share one template, which shows that buildings are counted and not
    // templates. The last church has the same issue values as the others and differs in its state
    // alone.
    const Building buildings[] = { { &stoneHouse, BUILDING_STATE_COMPLETE }, { &school, BUILDING_STATE_COMPLETE },
                                   { &church, BUILDING_STATE_COMPLETE }, { &church, BUILDING_STATE_COMPLETE },
                                   { &unfinishedChurch, 5 } };
    for (const Building& b : buildings) {
        CMVOrvaneProductionBuilding* building = g.Buildings.Add(new CMVOrvaneProductionBuilding);
        building->Template = b.Template;
        building->BuildingState = b.State;
        building->BuildingType = 19;
    }
    g.Buildings[0]->ServiceBuildingsCount = 2;
    SaveRequirement* stone = g.Saved.Requirements.AddNew();
    wcscpy(stone->Name, L"REQ_STONE_HOUSE");
    stone->Enabled = 1;
    g.Player.InfluenzaLevel = 0.4f;
    CMVOrvaneHuman* merchant = g.Villagers.Humans.Add(new CMVOrvaneHuman);
    merchant->Age = 300;
    merchant->SocialClass = 4;
    merchant->InsideBuilding = 1;
    // Satisfied in every index, the merchant gives the weekly step no reason to send him away, so
    // he is still there when the classes are counted.
    for (float& index : merchant->SatisfactionIndex) {
        index = 50.0f;
    }

    g.WeekStarted = 1;
    UpdateVillagersSecondPass(&g.Villagers.Humans);
    // HouseLevel is a function pointer filled in by the game's side. It is asserted first because
    // the next lines call through it.
    ASSERT_NE(nullptr, HumanCity.HouseLevel);
    EXPECT_EQ(3, HumanCity.HouseLevel(g.Buildings[0]));
    EXPECT_EQ(-1, HumanCity.HouseLevel(g.Buildings[1]));   // no house: none of the listed levels
    EXPECT_TRUE(HumanCity.StoneHouseFulfilled);
    EXPECT_EQ(1, HumanCity.EducationCount);
    EXPECT_EQ(2, HumanCity.ReligionCount);     // the unfinished church does not count yet
    EXPECT_EQ(1, HumanCity.SecondReligionCount);
    EXPECT_FLOAT_EQ(0.4f, HumanLife.InfluenzaStrength);
    EXPECT_EQ(2, HumanLife.HouseGuardCount(g.Buildings[0]));
    EXPECT_EQ(0, HumanClassAvailability[0]);
    EXPECT_EQ(1, HumanClassAvailability[1]);   // a Merchant lives in the city
    EXPECT_EQ(0, HumanClassAvailability[2]);
    // Cleared first, so the 1 read afterwards can only come from the call.
    g.Buildings[1]->InmatesChanged = 0;
    HumanCity.MarkHomeForRecompute(g.Buildings[1]);
    EXPECT_EQ(1, g.Buildings[1]->InmatesChanged);

    // The requirement unfulfilled again counts from the next week on.
    stone->Enabled = 0;
    // A pass outside the start of a week keeps the value read before, so the flag stays true
    // although the requirement is already off. The following pass, with WeekStarted set, reads it
    // anew and turns it false.
    g.WeekStarted = 0;
    UpdateVillagersSecondPass(&g.Villagers.Humans);
    EXPECT_TRUE(HumanCity.StoneHouseFulfilled);
    g.WeekStarted = 1;
    UpdateVillagersSecondPass(&g.Villagers.Humans);
    EXPECT_FALSE(HumanCity.StoneHouseFulfilled);

    // Runs before TearDown deletes the buildings. By then the stack templates no longer exist, and
    // a building must not reach one while it is destroyed.
    for (uint32_t i = 0; i < g.Buildings.ElementNum(); i++) {
        g.Buildings[i]->Template = nullptr;    // the templates are the test's
    }
    // Requirements, influenza and class availability are not reset by the fixture, so they are put
    // back here.
    g.Saved.Requirements.DeleteAllPointers();
    g.Player.InfluenzaLevel = 0.0f;
    HumanClassAvailability[1] = 0;
}

TEST_F(GameVillagers, TheSecondPassRunsTheLoopAndReleasesRemovedCutsceneVillagers)
{
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    CMVOrvaneHuman* outside = humans.Add(new CMVOrvaneHuman);
    // An adult in the open and, below, a villager of age 0 inside a building give each count its
    // own source: one visible, one adult, one child.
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
    // This actor is already flagged when the pass starts. It has to be released from the cutscene
    // list, while the unflagged one keeps its place.
    actors.Add(new CMVOrvaneHuman)->RemovalFlag = 1;
    staying->CutsceneVillager = 1;

    HumanLife.WeeklyRemovals = 5;              // the player's new week clears it, not this step
    HumanPopulationChanged = 1;                // as the making of a villager marks the list
    // The list holds one adult, so 7 is a stale count. Reading 1 after the pass shows that the
    // census replaced it.
    GameGlobal.Player.AdultCount = 7;
    GameGlobal.Player.ProfessionCounts[0] = 4;   // the city's headcounts, not the villagers' rows
    GameGlobal.Player.ProfessionCounts[1] = 2;
    // Earlier tests may have advanced the counter, so the expected value is worked out from the
    // current one. It runs from 0 to 70: 69 becomes 70, and 70 goes back to 0.
    const int32_t frame = VillagerCounts.FrameCounter;
    UpdateVillagersSecondPass(&humans);
    EXPECT_EQ(5, HumanLife.WeeklyRemovals);
    EXPECT_EQ(0, outside->RemovalFlag);
    EXPECT_EQ(1, VillagerCounts.Visible);
    EXPECT_EQ(frame >= 70 ? 0 : frame + 1, VillagerCounts.FrameCounter);
    ASSERT_EQ(1u, actors.ElementNum());
    EXPECT_EQ(staying, actors[0]);
    EXPECT_EQ(1, GameGlobal.Player.GetAdultCount());   // the census of the changed list
    EXPECT_EQ(0, GameGlobal.Player.YoungCount);
    EXPECT_EQ(1, GameGlobal.Player.ChildCount);        // the one inside, 0 months
    EXPECT_EQ(4, HumanLife.WorkerCount[0]);
    EXPECT_EQ(2, HumanLife.WorkerCount[1]);
    // The villagers read the record from the next frame on; an unchanged list is not counted again.
    GameGlobal.Player.ChildCount = 9;
    // The list holds one child, so a new census would turn the 9 back into 1. That it stays 9
    // shows the first pass used up the change mark.
    UpdateVillagersSecondPass(&humans);
    EXPECT_EQ(1, HumanLife.AdultCount);
    EXPECT_EQ(9, GameGlobal.Player.ChildCount);
    // Comparing addresses proves that HumanLife refers to the game's own list, so what is added
    // there later is seen without another copy.
    EXPECT_EQ(&GameGlobal.AsyncUpdateHumans, HumanLife.AsyncList);
    EXPECT_EQ(&GameGlobal.Player.Rules, HumanLife.Rules);   // read in place, not copied
    GameGlobal.Player.ProfessionCounts[0] = GameGlobal.Player.ProfessionCounts[1] = 0;
}

// The daily checks through the game's own removal, which takes each leaver out of every
// other villager's spouse and children as it goes: the whole family still follows.
TEST_F(GameVillagers, AFamilyWithSeveralChildrenLeavesWholeThroughTheGamesRemoval)
{
    struct Case {
        const char* Name;
        bool Homeless;                         // else no luxury goods
        bool ChildrenAreTheSpouses;            // the children are listed with the spouse, not the leaver
        bool ChildrenLeave;
    };
    // A homeless leaver takes the children of either parent along. One who leaves for want of
    // luxury goods takes the spouse and his own children, but not those listed with the spouse.
    const Case cases[] = {
        { "homeless, own children", true, false, true },
        { "homeless, the spouse's children", true, true, true },
        { "no luxury, own children", false, false, true },
        { "no luxury, the spouse's children stay", false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HumanRows = HumanLifeRows{};
        HumanRows.Resolved = 1;                // no notice rows: the test needs none
        HumanLife.VillagerCount = 40;
        HumanLife.WeeklyRemovals = 0;
        CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
        CMVOrvaneHuman* leaver = humans.Add(new CMVOrvaneHuman);
        CMVOrvaneHuman* spouse = humans.Add(new CMVOrvaneHuman);
        for (CMVOrvaneHuman* adult : { leaver, spouse }) {
            adult->Age = 300;
            adult->LifetimeAge = 780;
            for (float& index : adult->SatisfactionIndex) {
                index = 50.0f;
            }
        }
        leaver->Spouse = spouse;
        spouse->Spouse = leaver;
        std::vector<CMVOrvaneHuman*> children;
        // Three children are needed because the removal edits the lists being walked. A loop by
        // index that loses its current entry skips the one after it, and a single child would not
        // show that.
        for (int i = 0; i < 3; i++) {
            CMVOrvaneHuman* child = humans.Add(new CMVOrvaneHuman);
            child->Age = 60;
            child->LifetimeAge = 780;
            children.push_back(child);
            (c.ChildrenAreTheSpouses ? spouse : leaver)->Children.Add(child);
        }
        if (c.Homeless) {
            leaver->SatisfactionIndex[HOUSING] = 0.0f;
            leaver->HomelessWaitForLeave = 1;
        } else {
            leaver->SatisfactionIndex[LUXURY_GOODS] = 0.0f;
        }
        // The checks run for the leaver alone, so the flags found on the spouse and the children
        // come from the family following, not from checks of their own.
        RunDailyRemovalChecks(leaver);
        EXPECT_EQ(1, leaver->RemovalFlag);
        EXPECT_EQ(1, spouse->RemovalFlag);
        for (CMVOrvaneHuman* child : children) {
            EXPECT_EQ(c.ChildrenLeave ? 1 : 0, child->RemovalFlag);
        }
        // The next case needs a fresh family, as the flags and cut family links of this one would
        // carry over.
        humans.DeleteAllPointers();
    }
    HumanRows = HumanLifeRows{};
    HumanLife.VillagerCount = 0;
}

// A worker that dies is not sent idle by the workplace that lets it go.
TEST_F(GameVillagers, ADyingWorkerIsNotSentIdleByItsWorkplace)
{
    CMVOrvaneHuman* worker = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    CMVOrvaneProductionBuilding* workshop = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
    workshop->Workers.Add(worker);
    worker->WorkBuilding = workshop;
    worker->AIState = EHMN_AIS_Builiding;
    // The height of 0 is what the test compares later. The other coordinates just give the worker
    // a walk to be on.
    worker->PathTarget = qeFloat3(4.0f, 0.0f, 9.0f);
    HumanLife.DiedOrLeave(worker);
    EXPECT_EQ(0u, workshop->Workers.ElementNum());
    // The workplace has dropped the worker, yet his state is the one he died in. Letting him go
    // the usual way would have made him idle.
    EXPECT_EQ(EHMN_AIS_Builiding, worker->AIState);
    EXPECT_FLOAT_EQ(0.0f, worker->PathTarget.y);   // the walk it was on is not cancelled for an idle one
    EXPECT_EQ(1, worker->RemovalFlag);
}

// A removed adult leaves the headcount of its profession once, whether it worked in a
// building or had no profession; a child leaves no count.
TEST_F(GameVillagers, ARemovedAdultLeavesItsProfessionsCountOnce)
{
    // The first case guards against counting twice: both the workplace and the removal deal with
    // the smith, and 3 must become 2, not 1. The second has no workplace, so the removal has to do
    // it alone. At 144 months the jobless adult is counted, at 100 the child is not.
    struct Case {
        const char* What;
        int32_t     Age, Profession;
        bool        Worker;
        int32_t     Smiths, Jobless;           // the counts afterwards, from 3 and 4
    } cases[] = {
        { "a smith at the workshop", 300, 5, true, 2, 4 },
        { "a smith without a workplace", 300, 5, false, 2, 4 },
        { "a jobless adult", 144, 0, false, 3, 3 },
        { "a child", 100, 0, false, 3, 4 },
    };
    CMVPlayer& player = GameGlobal.Player;
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* workshop = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        workshop->BuildingState = BUILDING_STATE_COMPLETE;
        workshop->WorkerProfession = 5;
        workshop->MaxWorkers = 5;              // room for every smith counted: no surplus to let go
        // The player's list borrows the building that GameGlobal.Buildings owns, so it is emptied
        // without deleting at the end of the round, before the owner frees it.
        player.ProductionBuilding.Add(workshop);
        CMVOrvaneHuman* v = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
        v->Age = c.Age;
        v->Profession = c.Profession;
        if (c.Worker) {
            workshop->Workers.Add(v);
            v->WorkBuilding = workshop;
        }
        player.ProfessionCounts[5] = 3;
        player.ProfessionCounts[0] = 4;
        player.ProfessionsChanged = 0;
        HumanLife.DiedOrLeave(v);
        EXPECT_EQ(c.Smiths, player.ProfessionCounts[5]) << c.What;
        EXPECT_EQ(c.Jobless, player.ProfessionCounts[0]) << c.What;
        // An adult ends without a profession, which keeps a later step from taking the same count
        // off again.
        EXPECT_EQ(c.Age >= 144 ? 0 : c.Profession, v->Profession) << c.What;
        EXPECT_EQ(0u, workshop->Workers.ElementNum()) << c.What;
        player.ProductionBuilding.ClearPointers();
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        GameGlobal.Buildings.DeleteAllPointers();
    }
    // The player outlives the test and the fixture does not reset these counts.
    player.ProfessionCounts[5] = player.ProfessionCounts[0] = 0;
    player.ProfessionQuotaCount = 0;
}
