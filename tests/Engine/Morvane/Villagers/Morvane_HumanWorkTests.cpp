// The villagers' work at objects and their carrying: a felled tree's logs and a quarried
// stone end in piles and the stock, a builder lets a site start, materials are fetched
// for sites and workshops, output is taken away, the carried goods show a tool and a clip,
// and targets that go or are out of reach are given up without losing goods.
#include <gtest/gtest.h>
#include "Morvane_HumanJobs.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_NatureDelivery.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Inventory.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"

#include <cwchar>
#include <functional>
#include <memory>
#include <vector>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const int32_t RESOURCES = 34;

template <class List, class T>
bool Holds(const List& list, const T* element)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == element) {
            return true;
        }
    }
    return false;
}
const int32_t TOOLS = 57;

// Two gathered fruits of the resources table with their tools and clips: column 13 the
// adult's clip, 14 the child's, 15 the adult's tool, 16 the child's.
int32_t StrawberryRow = -1;
int32_t PlankRow = -1;
void AddResourceRows()
{
    if (StrawberryRow >= 0) {
        return;
    }
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    const wChar* strawberry[] = { L"", L"Strawberry", L"RES_STRAWBERRY", L"Food", L"0", L"-", L"0", L"0", L"0",
                                  L"1", L"0", L"0", L"-", L"CarryingBagLoop", L"CarryingOneHandLoop", L"Sickle",
                                  L"Hoe", L"0" };
    StrawberryRow = AddBaseRow(RESOURCES, strawberry, 18);
    const wChar* plank[] = { L"", L"TestPlank", L"RES_PLANK", L"Material", L"0", L"-", L"0", L"0", L"0",
                             L"1", L"0", L"0", L"-", L"CarryingLogOnTopLoop", L"-", L"Axe", L"-", L"0" };
    PlankRow = AddBaseRow(RESOURCES, plank, 18);
}

class HumanWorkTest : public ::testing::Test {
protected:
    CContainer<CMVOrvaneProductionBuilding> Buildings{ 8, 8 };
    CContainer<CMVOrvaneTree>               Trees{ 8, 8 };
    CContainer<CMVOrvaneStone>              Stones{ 8, 8 };
    CContainer<CMVOrvaneHuman>              People{ 8, 8 };
    CMVOrvaneResources                      Stock;
    CMVOrvaneHuman*                         V = nullptr;
    int32_t                                 Sounds = 0;
    static int32_t*                         SoundCount;

    void SetUp() override
    {
        AddResourceRows();
        HumanJobs = HumanJobValues();
        HumanJobs.Stock = &Stock;
        HumanJobs.Villagers = &People;
        HumanJobs.AddWorkerTool = [](CMVOrvaneHuman* v, int32_t row) { v->AddWorkerTool(row); };
        SoundCount = &Sounds;
        HumanJobs.PlayWorkSound = [](const qeFloat3&, int32_t, float) { (*SoundCount)++; };
        HumanPathServices.Buildings = &Buildings;
        CityTrees.Trees = &Trees;
        CityStones.Stones = &Stones;
        CityStockServicesTable.StockUnlimited = [] { return true; };
        Stock.KindCount = GetBaseRowCount(RESOURCES);
        MarkedForClearingCount = 0;
        QEngine->GameDelta = 0.1f;
        V = People.AddNew();
        V->Age = 300;
        V->ForcePathDisabled = 1;              // straight walks: no path threads here
    }
    void TearDown() override
    {
        CityTrees.FallingTrees.ClearPointers();
        CityStones.FinishedStones.ClearPointers();
        CityTrees.Trees = nullptr;
        CityStones.Stones = nullptr;
        CityStockServicesTable = CityStockServices();
        HumanPathServices.Buildings = nullptr;
        HumanJobs = HumanJobValues();
        for (uint32_t i = 0; i < Buildings.ElementNum(); i++) {
            Buildings[i]->PreBuildCarriers.ClearPointers();
            Buildings[i]->HumanBuilderAttached.ClearPointers();
            Buildings[i]->BuildingResources.ClearPointers();
            Buildings[i]->BuildingItems.DeleteAllPointers();
        }
        for (uint32_t i = 0; i < People.ElementNum(); i++) {
            People[i]->AIActionObject = nullptr;
            People[i]->AIAttachedObject = nullptr;
            People[i]->WorkBuilding = nullptr;
            People[i]->TargetBuilding = nullptr;
            People[i]->ReservedForCarring = nullptr;
        }
        QEngine->GameDelta = 0.0f;
    }
    CMVOrvaneProductionBuilding* Add(int32_t type, float x, float z, int32_t state = BUILDING_STATE_COMPLETE)
    {
        CMVOrvaneProductionBuilding* b = Buildings.AddNew();
        b->BuildingType = type;
        b->BuildingState = state;
        b->Position = qeFloat3(x, 0.0f, z);
        b->FootprintMax = qeFloat3(x + 1.0f, 0.0f, z + 1.0f);
        b->FootprintX = 2;
        b->FootprintZ = 2;
        return b;
    }
    // Steps the villager until the condition holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, int32_t frames = 600)
    {
        for (int32_t i = 0; i < frames; i++) {
            if (done()) {
                return true;
            }
            V->UpdateHumanAI();
        }
        return done();
    }
    void SendTo(QEActor* object, int32_t next)
    {
        V->AIState = EHMN_AIS_GoToWork;
        V->AINextState = next;
        V->AIActionObject = object;
        V->AIDestination = object->Position;
    }
    float Quantity(int32_t sort) { return Stock.GetResourceQuantity(sort); }
};
int32_t* HumanWorkTest::SoundCount = nullptr;

} // namespace

// A tree job: the villager walks to the tree, chops for the felling time, waits while it
// falls, picks up the logs the fall left him and carries them into the nearest store.
// A woodcutter with a workplace goes back to it; anyone else goes idle.
TEST_F(HumanWorkTest, AFelledTreeEndsInTheStock)
{
    struct Case {
        int32_t Profession;
        bool    Workplace;
        int32_t EndState, EndCode;
    } cases[] = { { 4, true, EHMN_AIS_GoToWork, 50 }, { 4, false, EHMN_AIS_Wait, 84 }, { 0, false, EHMN_AIS_Wait, 84 } };
    const int32_t lumber = LumberResourceRow();
    ASSERT_GE(lumber, 1);
    CMVOrvaneProductionBuilding* store = Add(11, -10.0f, 0.0f);
    CMVOrvaneProductionBuilding* work = Add(14, 0.0f, 10.0f);
    for (const Case& c : cases) {
        const float before = Quantity(lumber);
        CMVOrvaneTree* tree = Trees.AddNew();
        tree->Position = tree->BasePosition = qeFloat3(6.0f, 0.0f, 0.0f);
        tree->Run.Lumber = 12;
        tree->Worker = V;
        V->Position = qeFloat3(0.0f, 0.0f, 0.0f);
        V->Profession = c.Profession;
        V->WorkBuilding = c.Workplace ? work : nullptr;
        SendTo(tree, EHMN_AIS_TreeCutting);
        ASSERT_TRUE(RunUntil([&] { return V->AIState == EHMN_AIS_TreeCutting; })) << "walks to the tree";
        EXPECT_LT(DistanceFloat3(V->Position, tree->Position), 1.0f);
        Sounds = 0;
        ASSERT_TRUE(RunUntil([&] { return V->AIState == EHMN_AIS_WaitForTimer; }, 60)) << "fells within 5 s";
        EXPECT_GE(tree->Run.ChopTime, 5.0f);
        EXPECT_EQ(2, Sounds) << "a chop at 1.9 s and at 4.1 s";
        EXPECT_EQ(56, V->LastStateCallerCode);
        EXPECT_EQ(nullptr, tree->Worker);
        EXPECT_EQ(V, tree->WaitingVillager);
        EXPECT_EQ(1, tree->Run.Falling);
        EXPECT_TRUE(Holds(CityTrees.FallingTrees, tree));
        EXPECT_EQ(12, tree->Run.Lumber) << "a woodcutter adds no bonus";
        EXPECT_EQ(11.0f, V->WaitTimerDuration);
        // The fall is over: its logs lie at the tree for the villager.
        ASSERT_EQ(1, DeliverTreeLumber(&Stock, tree));
        ASSERT_TRUE(RunUntil([&] { return V->AIState == EHMN_AIS_DeliverResourceToStock; }, 200))
            << "picks the logs up after the wait";
        EXPECT_EQ(store, V->AIActionObject);
        ASSERT_NE(nullptr, V->AIAttachedObject);
        EXPECT_EQ(12, V->AIAttachedObject->Amount);
        ASSERT_TRUE(RunUntil([&] { return V->AIState != EHMN_AIS_DeliverResourceToStock; })) << "carries them home";
        EXPECT_EQ(before + 12.0f, Quantity(lumber));
        EXPECT_EQ(0u, Stock.ResourcesInWorld.ElementNum()) << "the pile is gone into the stock";
        EXPECT_EQ(nullptr, V->AIAttachedObject);
        EXPECT_EQ(c.EndState, V->AIState) << c.Profession;
        EXPECT_EQ(c.EndCode, V->LastStateCallerCode) << c.Profession;
        if (c.Workplace) {
            EXPECT_EQ(EHMN_AIS_EnterInWorkPlace, V->AINextState);
            EXPECT_EQ(work, V->AIActionObject);
        }
        CityTrees.FallingTrees.ClearPointers();
        V->AIActionObject = nullptr;
    }
}

// A forester's tree yields one log more, raised by the city's construction bonus and his
// workplace's wood bonuses, each rounded up.
TEST_F(HumanWorkTest, AForestersTreeYieldsItsBonuses)
{
    GlobalBonusManager bonuses;
    InitGlobalBonusManager(&bonuses);
    ASSERT_GE(GetGlobalBonusIndex(&bonuses, L"CONSTRUCTION_GOODS"), 0);
    AddGlobalBonusVal(&bonuses, L"CONSTRUCTION_GOODS", 0.1f);
    RecalculateGlobalBonuses(&bonuses);
    HumanJobs.Bonuses = &bonuses;
    CMVOrvaneProductionBuilding* work = Add(14, 0.0f, 10.0f);
    struct Case {
        float   WoodBonus;
        int32_t Lumber;
    } cases[] = { { 0.0f, 5 }, { 0.5f, 8 } };   // ceil(1.1 x 4); ceil(1.5 x 5)
    for (const Case& c : cases) {
        work->ProductionBonus = c.WoodBonus;
        CMVOrvaneTree* tree = Trees.AddNew();
        tree->Run.Lumber = 3;
        tree->Run.ChopTime = 4.99f;
        V->WorkBuilding = work;
        V->AIState = EHMN_AIS_ForesterTreeCutting;
        V->AIActionObject = tree;
        V->UpdateHumanAI();
        EXPECT_EQ(EHMN_AIS_WaitForTimer, V->AIState);
        EXPECT_EQ(57, V->LastStateCallerCode);
        EXPECT_EQ(c.Lumber, tree->Run.Lumber) << c.WoodBonus;
        CityTrees.FallingTrees.ClearPointers();
    }
    ReleaseGlobalBonusManager(&bonuses);
}

// After the wait only near piles that lie free count: a woodcutter takes one reserved for
// him, anyone else only one reserved for nobody.
TEST_F(HumanWorkTest, TheWaitAfterFellingTakesOnlyNearFreePiles)
{
    CMVOrvaneHuman* other = People.AddNew();
    struct Case {
        int32_t         Profession;
        float           Distance;
        CMVOrvaneHuman* Reserver;
        bool            Taken;
    } cases[] = {
        { 4, 2.9f, nullptr, false }, { 4, 2.9f, V, true }, { 4, 2.9f, other, false }, { 4, 3.1f, V, false },
        { 0, 2.9f, nullptr, true },  { 0, 2.9f, V, false }, { 0, 3.1f, nullptr, false },
    };
    for (const Case& c : cases) {
        CMVOrvaneResourceInWorld* pile =
            CreateCityResourceInWorld(&Stock, 1, 4, qeFloat3(c.Distance, 0.0f, 0.0f), qeFloat3(0, 0, 0), 0);
        pile->WaitForHumanWorker = c.Reserver;
        V->Position = qeFloat3(0.0f, 0.0f, 0.0f);
        V->Profession = c.Profession;
        V->WorkBuilding = nullptr;
        V->AIState = EHMN_AIS_WaitForTimer;
        V->WaitTimerDuration = 11.0f;
        V->AITimer = 11.0f;
        V->UpdateHumanAI();
        EXPECT_EQ(c.Taken, V->AIState == EHMN_AIS_GoToWork && V->AIActionObject == pile)
            << c.Profession << " " << c.Distance;
        if (c.Taken) {
            EXPECT_EQ(EHMN_AIS_TakeResource, V->AINextState);
            EXPECT_EQ(V, pile->HumanWorkerAttached);
        } else {
            EXPECT_EQ(EHMN_AIS_Wait, V->AIState);
        }
        V->AIActionObject = nullptr;
        ReleaseCityResourceInWorld(&Stock, pile);
    }
}

// Quarrying: the stone is worked for its time, then it is finished and waits for its
// villager, who waits by it for its pile, picks the pile up and carries it into the stock,
// as a feller does with his logs. A pile that lies out of his reach is left free for the
// other carriers instead of waiting for him for ever.
TEST_F(HumanWorkTest, AQuarriedStoneEndsInTheStock)
{
    const int32_t stones = 2;
    CMVOrvaneProductionBuilding* store = Add(11, -10.0f, 0.0f);
    for (const bool inReach : { true, false }) {
        SCOPED_TRACE(inReach ? "the pile at his feet" : "the pile out of his reach");
        const float before = Quantity(stones);
        CMVOrvaneStone* stone = Stones.AddNew();
        stone->Position = qeFloat3(4.0f, 0.0f, 0.0f);
        stone->Run.Amount = 7;
        stone->Resource = stones;
        stone->Worker = V;
        V->Position = qeFloat3(0.0f, 0.0f, 0.0f);
        V->Profession = 0;
        SendTo(stone, EHMN_AIS_Quarry);
        ASSERT_TRUE(RunUntil([&] { return V->AIState == EHMN_AIS_Quarry; }));
        ASSERT_TRUE(RunUntil([&] { return V->AIState != EHMN_AIS_Quarry; }, 60));
        EXPECT_EQ(EHMN_AIS_WaitForTimer, V->AIState) << "he waits for the stone's pile";
        EXPECT_GE(stone->Run.WorkTime, 5.0f);
        EXPECT_EQ(1, stone->Run.Finished);
        EXPECT_EQ(V, stone->WaitingVillager);
        EXPECT_EQ(nullptr, stone->Worker);
        EXPECT_TRUE(Holds(CityStones.FinishedStones, stone));
        if (!inReach) {
            stone->Position = qeFloat3(30.0f, 0.0f, 0.0f);   // the pile is laid far from him
        }
        ASSERT_EQ(1, DeliverStoneYield(&Stock, stone));
        CityStones.FinishedStones.ClearPointers();
        CMVOrvaneResourceInWorld* pile = Stock.ResourcesInWorld[0];
        EXPECT_EQ(stones, pile->ResourceKind);
        EXPECT_EQ(7, pile->Amount);
        EXPECT_EQ(V, pile->HumanWorkerAttached);
        if (inReach) {
            ASSERT_TRUE(RunUntil([&] { return V->AIState == EHMN_AIS_DeliverResourceToStock; }, 200))
                << "picks the pile up after the wait";
            EXPECT_EQ(store, V->AIActionObject);
            ASSERT_TRUE(RunUntil([&] { return V->AIState != EHMN_AIS_DeliverResourceToStock; })) << "carries it in";
            EXPECT_EQ(before + 7.0f, Quantity(stones));
            EXPECT_EQ(0u, Stock.ResourcesInWorld.ElementNum()) << "the pile is gone into the stock";
        } else {
            ASSERT_TRUE(RunUntil([&] { return V->AIState == EHMN_AIS_Wait; }, 200)) << "gives the far pile up";
            EXPECT_EQ(nullptr, pile->HumanWorkerAttached) << "the pile is free for a carrier";
            EXPECT_EQ(0, pile->LaidDown);
            EXPECT_EQ(nullptr, V->AIAttachedObject);
            EXPECT_EQ(before, Quantity(stones));
            ReleaseCityResourceInWorld(&Stock, pile);
        }
        V->AIActionObject = nullptr;
    }
}

// A worker at a stone, a site or a fence whose object was taken from him without his being
// sent idle, or whose building has no fence to raise, puts his tool away and is idle again,
// instead of staying in the state for ever; the building no longer counts him its builder.
TEST_F(HumanWorkTest, AWorkerWhoseObjectIsGoneGoesIdle)
{
    CMVOrvaneTree* tree = Trees.AddNew();      // the wrong kind of object for a quarrier
    CMVOrvaneProductionBuilding* noFence = Add(11, 4.0f, 4.0f);
    noFence->HasFence = 0;
    struct Case {
        int32_t State;
        QEActor* Object;
        const char* Line;
    } cases[] = {
        { EHMN_AIS_Quarry, nullptr, "Error! EHMN_AIS_Quarry AIActionObject Not Stone" },
        { EHMN_AIS_Quarry, tree, "Error! EHMN_AIS_Quarry AIActionObject Not Stone" },
        { EHMN_AIS_Builiding, nullptr, "Error! EHMN_AIS_Builiding AIActionObject == NULL" },
        { EHMN_AIS_FenceBuilding, nullptr, "Error! EHMN_AIS_FenceBuilding AIActionObject == NULL" },
        { EHMN_AIS_FenceBuilding, noFence, "Error! EHMN_AIS_FenceBuilding AIActionObject has no fence" },
        { EHMN_AIS_FenceBuilding, tree, "Error! EHMN_AIS_FenceBuilding AIActionObject has no fence" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        noFence->HumanBuilderAttached.Add(V);
        V->AIState = c.State;
        V->AIActionObject = c.Object;
        V->AITimer = 0.0f;
        V->AIDuration = 10.0f;
        V->WorkerToolId = 3;
        V->UpdateHumanAI();
        EXPECT_EQ(EHMN_AIS_Wait, V->AIState) << c.Line;
        EXPECT_EQ(nullptr, V->AIActionObject) << c.Line;
        EXPECT_EQ(-1, V->WorkerToolId) << c.Line;
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
        if (c.Object == noFence) {
            EXPECT_EQ(0u, noFence->HumanBuilderAttached.ElementNum()) << c.Line;
        }
        noFence->HumanBuilderAttached.ClearPointers();
    }
}

// The chopping and the pickaxe sounds draw which of their three plays only when one plays:
// a frame without a sound leaves the random sequence of the game as it was.
TEST_F(HumanWorkTest, AWorkSoundDrawsItsSlotOnlyWhenItPlays)
{
    CMVOrvaneTree* tree = Trees.AddNew();
    tree->Position = V->Position;
    CMVOrvaneStone* stone = Stones.AddNew();
    stone->Position = V->Position;
    struct Case {
        QEActor* Object;
        int32_t  State;
        float    Timer;                        // before the frame; the interval is 1.0
        int32_t  Plays;
    } cases[] = { { tree, EHMN_AIS_TreeCutting, 0.0f, 0 }, { tree, EHMN_AIS_TreeCutting, 0.95f, 1 },
                  { stone, EHMN_AIS_Quarry, 0.0f, 0 }, { stone, EHMN_AIS_Quarry, 0.95f, 1 } };
    for (const Case& c : cases) {
        srand(77);
        std::vector<int> expected;
        for (int i = 0; i < 4; i++) {
            expected.push_back(rand());
        }
        V->AIState = c.State;
        V->AIActionObject = c.Object;
        V->SoundTimer = c.Timer;
        V->SoundInterval = 1.0f;
        Sounds = 0;
        srand(77);
        V->UpdateHumanAI();
        EXPECT_EQ(c.Plays, Sounds) << c.State << " " << c.Timer;
        EXPECT_EQ(expected[(size_t)c.Plays], rand()) << "random numbers drawn: " << c.State << " " << c.Timer;
    }
    V->AIActionObject = nullptr;
    tree->Worker = nullptr;
}

// A builder at the site: the site waits in state 6 until its builder works there, then
// its construction runs; the builder faces the site and hammers every 4 s.
TEST_F(HumanWorkTest, ABuilderStartsTheConstruction)
{
    BuildingTickServicesTable.Stock = &Stock;
    CMVOrvaneProductionBuilding* site = Add(20, 0.0f, 0.0f, 6);
    site->HumanBuilderAttached.Add(V);
    V->Position = qeFloat3(0.0f, 0.0f, -3.0f);
    SendTo(site, EHMN_AIS_Builiding);
    V->AIDestination = qeFloat3(0.0f, 0.0f, -1.2f);
    UpdateCityProductionBuildingPredBuilding(site);
    EXPECT_EQ(6, site->BuildingState) << "no builder at work yet";
    ASSERT_TRUE(RunUntil([&] { return V->AIState == EHMN_AIS_Builiding; }));
    EXPECT_EQ(36, V->LastStateCallerCode);
    EXPECT_EQ(200.0f, V->AIDuration);
    Sounds = 0;
    for (int i = 0; i < 80; i++) {               // 8 s: the first sound after 5.5 s, no second yet
        V->UpdateHumanAI();
    }
    EXPECT_EQ(1, Sounds);
    EXPECT_GT(V->ForwardVector.z, 0.9f) << "faces the site";
    UpdateCityProductionBuildingPredBuilding(site);
    EXPECT_GE(site->BuildingState, 7) << "the builder's work lets the stages run";
    BuildingTickServicesTable.Stock = nullptr;
}

// Materials for a site: too little in the stock (4.9 for 5) cancels the errand at the
// site, which orders again; enough becomes a pile carried to the site, delivered there
// as the site's first pile of the sort, and the carrier leaves the site's list.
TEST_F(HumanWorkTest, MaterialsAreFetchedForASite)
{
    CMVOrvaneProductionBuilding* site = Add(20, 8.0f, 0.0f, 5);
    BuildingItem* item = site->BuildingItems.AddNew();
    item->ResourceKind = PlankRow;
    item->Required = 5;
    item->Carrier = V;
    struct Case {
        float Stock;
        bool  Fetched;
    } cases[] = { { 4.9f, false }, { 5.0f, true } };
    for (const Case& c : cases) {
        Stock.Stock[PlankRow].Quantity = c.Stock;
        site->BuildingState = 5;
        site->PreBuildCarriers.ClearPointers();
        site->PreBuildCarriers.Add(V);
        V->Position = qeFloat3(0.0f, 0.0f, 0.0f);
        V->AIState = EHMN_AIS_TakeResourceFromStock;
        V->AIActionObject = site;
        V->CarrySort = PlankRow;
        V->CarryQuantity = 5;
        V->UpdateHumanAI();
        if (!c.Fetched) {
            EXPECT_EQ(EHMN_AIS_Wait, V->AIState);
            EXPECT_EQ(4, site->BuildingState) << "the site orders again";
            EXPECT_EQ(0u, site->PreBuildCarriers.ElementNum());
            EXPECT_EQ(nullptr, item->Carrier);
            EXPECT_EQ(4.9f, Quantity(PlankRow)) << "nothing taken";
            item->Carrier = V;
            continue;
        }
        EXPECT_EQ(EHMN_AIS_GoToWork, V->AIState);
        EXPECT_EQ(EHMN_AIS_DeliverResourceToConstructionSize, V->AINextState);
        EXPECT_EQ(0.0f, Quantity(PlankRow));
        ASSERT_NE(nullptr, V->AIAttachedObject);
        EXPECT_EQ(V, V->AIAttachedObject->HumanWorkerAttached);
        EXPECT_STREQ(L"CarryingLogOnTopLoop", V->AnimationName);
        ASSERT_TRUE(RunUntil([&] { return V->AIState == EHMN_AIS_Wait; })) << "walks to the site and unloads";
        EXPECT_EQ(5, item->Delivered);
        EXPECT_EQ(0u, site->PreBuildCarriers.ElementNum());
        ASSERT_EQ(1u, site->BuildingResources.ElementNum()) << "the site's first pile of the sort";
        EXPECT_EQ(1, site->BuildingResources[0]->LaidDown);
        EXPECT_EQ(1u, Stock.ResourcesInWorld.ElementNum()) << "the carried pile is gone";
        EXPECT_EQ(-1, V->WorkerToolId);
    }
}

// At an orchard's site the carrier unloads into its materials: the first load of a sort
// lays the site's pile, the delivered amount grows, and the carrier leaves its list.
TEST_F(HumanWorkTest, AnOrchardSiteTakesItsDeliveryAndLaysItsFirstPile)
{
    CMVOrvaneOrchard orchard;
    orchard.Position = qeFloat3(0.0f, 0.0f, 0.0f);
    orchard.InnerMax = qeFloat3(2.0f, 0.0f, 2.0f);
    OrchardBuildCost* cost = orchard.BuildCosts.AddNew();
    cost->ResourceKind = PlankRow;
    cost->Needed = 10;
    for (int32_t load = 0; load < 2; load++) {
        orchard.Carriers.Add(V);
        V->AIState = EHMN_AIS_DeliverResourceToConstructionSize;
        V->AIActionObject = &orchard;
        V->CarrySort = PlankRow;
        V->CarryQuantity = 4;
        V->UpdateHumanAI();
        EXPECT_EQ(4 * (load + 1), cost->Delivered);
        EXPECT_EQ(0u, orchard.Carriers.ElementNum());
        EXPECT_EQ(1u, orchard.SitePiles.ElementNum()) << "one site pile of the sort, laid by the first load";
        EXPECT_EQ(nullptr, V->AIActionObject);
    }
    orchard.SitePiles.ClearPointers();
}

// A fetch for a site of less than one unit is no errand: no pile is made, the stock keeps
// what it has (a negative amount would add to it) and the site orders again.
TEST_F(HumanWorkTest, AFetchOfLessThanOneUnitTakesNothing)
{
    CMVOrvaneProductionBuilding* site = Add(20, 8.0f, 0.0f, 5);
    BuildingItem* item = site->BuildingItems.AddNew();
    item->ResourceKind = PlankRow;
    item->Required = 5;
    for (int32_t quantity : { 0, -5 }) {
        Stock.Stock[PlankRow].Quantity = 10.0f;
        item->Carrier = V;
        site->BuildingState = 5;
        site->PreBuildCarriers.ClearPointers();
        site->PreBuildCarriers.Add(V);
        V->AIState = EHMN_AIS_TakeResourceFromStock;
        V->AIActionObject = site;
        V->CarrySort = PlankRow;
        V->CarryQuantity = quantity;
        const uint32_t piles = Stock.ResourcesInWorld.ElementNum();
        V->UpdateHumanAI();
        EXPECT_EQ(EHMN_AIS_Wait, V->AIState) << quantity;
        EXPECT_EQ(10.0f, Quantity(PlankRow)) << quantity;
        EXPECT_EQ(piles, Stock.ResourcesInWorld.ElementNum()) << quantity;
        EXPECT_EQ(nullptr, V->AIAttachedObject) << quantity;
        EXPECT_EQ(4, site->BuildingState) << "the site orders again";
    }
}

// The tool and clip that show the carried goods: the fruits give children and the young
// their own pair; a resource without a tool only walks.
TEST_F(HumanWorkTest, TheCarriedGoodsShowTheirToolAndClip)
{
    struct Case {
        int32_t      Sort;
        int32_t      Age;
        const wChar* Tool;
        const wChar* Clip;
    } cases[] = {
        { StrawberryRow, 300, L"Sickle", L"CarryingBagLoop" },
        { StrawberryRow, 100, L"Hoe", L"CarryingOneHandLoop" },
        { PlankRow, 100, L"Axe", L"CarryingLogOnTopLoop" },
        { 1, 300, nullptr, L"Walk1" },            // lumber names no tool
    };
    auto carrier = std::make_unique<CMVOrvaneHuman>();   // with a body to hang the tools on
    carrier->Assembly = new QE_Assembly;
    carrier->Assembly->ShowAssembly(true, 2);
    for (const Case& c : cases) {
        CMVOrvaneResourceInWorld pile;
        pile.ResourceKind = c.Sort;
        carrier->Age = c.Age;
        carrier->AddWorkerTool(-1);
        SetCarryTool(carrier.get(), &pile);
        EXPECT_EQ(c.Tool ? GetFieldId(TOOLS, c.Tool) : -1, carrier->WorkerToolId) << c.Sort << " " << c.Age;
        EXPECT_STREQ(c.Clip, carrier->AnimationName) << c.Sort << " " << c.Age;
    }
}

// A picked-up pile goes to the nearest complete store; without one to the first bell
// tower (types 5 to 9), in any state.
TEST_F(HumanWorkTest, PilesGoToTheNearestStoreOrTheBellTower)
{
    CMVOrvaneProductionBuilding* tower = Add(6, 30.0f, 0.0f, 1);
    CMVOrvaneProductionBuilding* distant = Add(12, -40.0f, 0.0f);
    CMVOrvaneProductionBuilding* closest = Add(85, 20.0f, 5.0f);
    CMVOrvaneProductionBuilding* site = Add(11, 2.0f, 0.0f, 5);   // a store still being built
    struct Case {
        CMVOrvaneProductionBuilding* Removed;
        CMVOrvaneProductionBuilding* Target;
    } cases[] = { { nullptr, closest }, { closest, distant }, { distant, tower } };
    for (const Case& c : cases) {
        if (c.Removed) {
            c.Removed->BuildingState = 5;
        }
        CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(&Stock, 1, 3, V->Position, qeFloat3(0, 0, 0), 0);
        V->AIState = EHMN_AIS_TakeResource;
        V->AIActionObject = pile;
        V->AITimer = 4.0f;
        V->AIDuration = 4.0f;
        V->UpdateHumanAI();
        EXPECT_EQ(EHMN_AIS_DeliverResourceToStock, V->AIState);
        EXPECT_EQ(c.Target, V->AIActionObject) << c.Target->BuildingType;
        EXPECT_EQ(pile, V->AIAttachedObject);
        V->AIAttachedObject = nullptr;
        V->AIActionObject = nullptr;
        ReleaseCityResourceInWorld(&Stock, pile);
    }
    (void)site;
}

// A target that goes while the job runs: the villager gives up, and goods on the way
// go back into the stock rather than vanish.
TEST_F(HumanWorkTest, ATargetThatGoesMidJobLosesNothing)
{
    Stock.Stock[PlankRow].Quantity = 0.0f;
    struct Case {
        int32_t State;
        bool    PileRemoved;
        float   StockAfter;
    } cases[] = {
        { EHMN_AIS_TakeResource, true, 0.0f },                         // the pile went
        { EHMN_AIS_DeliverResourceToConstructionSize, false, 6.0f },   // the site went
        { EHMN_AIS_DeliverResourceToWorkPlace, false, 12.0f },         // the workshop went
    };
    for (const Case& c : cases) {
        CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(&Stock, PlankRow, 6, V->Position, qeFloat3(0, 0, 0), 0);
        V->AIState = c.State;
        V->AITimer = 5.0f;
        V->AIDuration = 4.0f;
        V->WorkBuilding = nullptr;
        if (c.PileRemoved) {
            pile->RemovalFlag = 1;
            V->AIActionObject = pile;
        } else {
            V->AIActionObject = nullptr;
            V->AIAttachedObject = pile;
            pile->HumanWorkerAttached = V;
        }
        V->UpdateHumanAI();
        EXPECT_NE(c.State, V->AIState) << c.State;
        EXPECT_EQ(nullptr, V->AIAttachedObject) << c.State;
        EXPECT_EQ(c.StockAfter, Quantity(PlankRow)) << c.State;
        V->AIActionObject = nullptr;
        if (c.PileRemoved) {
            ReleaseCityResourceInWorld(&Stock, pile);
        }
        EXPECT_EQ(0u, Stock.ResourcesInWorld.ElementNum()) << c.State;
    }
    // A store that went while the pile was carried: the pile is delivered where it stood.
    CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(&Stock, PlankRow, 3, V->Position, qeFloat3(0, 0, 0), 0);
    V->AIState = EHMN_AIS_DeliverResourceToStock;
    V->AIActionObject = nullptr;
    V->AIAttachedObject = pile;
    V->AIDestination = V->Position + qeFloat3(5.0f, 0.0f, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return V->AIState != EHMN_AIS_DeliverResourceToStock; }));
    EXPECT_EQ(15.0f, Quantity(PlankRow));
    EXPECT_EQ(0u, Stock.ResourcesInWorld.ElementNum());
}

// A full store takes what its room allows and raises its notice; the carrier is done.
TEST_F(HumanWorkTest, AFullStoreTakesWhatFits)
{
    CityStockServicesTable.StockUnlimited = nullptr;
    CityStockServicesTable.StorageCapacity = [] { return 30.0f; };
    static int32_t raised = 0;
    raised = 0;
    CityStockServicesTable.RaiseNotification = [](int32_t row) { raised = row; };
    Add(11, 0.0f, 0.0f);
    Stock.Stock[PlankRow].Quantity = 25.0f;
    Stock.RecalculateStockTotal();
    CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(&Stock, PlankRow, 10, V->Position, qeFloat3(0, 0, 0), 0);
    V->AIState = EHMN_AIS_DeliverResourceToStock;
    V->AIActionObject = Buildings[0];
    V->AIAttachedObject = pile;
    V->UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_Wait, V->AIState);
    EXPECT_EQ(30.0f, Quantity(PlankRow));
    EXPECT_EQ(STOCK_NOTE_STORAGE_FULL, raised);
    EXPECT_EQ(0u, Stock.ResourcesInWorld.ElementNum());
}

// A workshop's inputs: of two requests lacking the same share the first is fetched; the
// stock gives at most what it holds.
TEST_F(HumanWorkTest, AWorkshopIsSuppliedWithWhatItLacksMost)
{
    CProductionBuildingTemplate t;
    t.ProductionLines.AddNew();
    CMVOrvaneProductionBuilding* shop = Add(30, 6.0f, 0.0f);
    shop->Template = &t;
    UpkeepEntry* a = shop->UpkeepEntries.AddNew();
    a->Resource = 1;
    a->RequestQuantity = 10;
    UpkeepEntry* b = shop->UpkeepEntries.AddNew();
    b->Resource = PlankRow;
    b->RequestQuantity = 4;
    AddItemToInventory(&shop->Inventory, 1, 5.0f);
    AddItemToInventory(&shop->Inventory, PlankRow, 2.0f);
    Stock.Stock[1].Quantity = 3.0f;
    Stock.Stock[PlankRow].Quantity = 9.0f;
    V->AIState = EHMN_AIS_TakeResourceFromStockForWorkPlace;
    V->AIActionObject = shop;
    V->UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_GoToWork, V->AIState);
    EXPECT_EQ(1, V->CarrySort) << "equal shares: the first request";
    EXPECT_EQ(3, V->CarryQuantity) << "the stock holds only 3";
    EXPECT_EQ(1, a->Satisfied) << "being fetched";
    EXPECT_EQ(0.0f, Quantity(1));
    ASSERT_TRUE(RunUntil([&] { return V->AIState == EHMN_AIS_Wait; }));
    EXPECT_EQ(8.0f, GetInventoryQuantity(&shop->Inventory, 1));
    EXPECT_EQ(0u, Stock.ResourcesInWorld.ElementNum());
    // Nothing left to fetch for: the fetcher goes idle (26).
    V->AIState = EHMN_AIS_TakeResourceFromStockForWorkPlace;
    V->AIActionObject = shop;
    b->Satisfied = 1;
    V->UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_Wait, V->AIState);
}

// The output of a workshop: the largest entry is taken in whole units; an entry below 1
// is never taken; the next taker waits for the pause.
TEST_F(HumanWorkTest, OutputIsTakenInWholeUnits)
{
    Add(11, -6.0f, 0.0f);
    CMVOrvaneProductionBuilding* shop = Add(30, 0.0f, 0.0f);
    struct Case {
        float   Amount;
        bool    Taken;
        int32_t Pile;
        float   Left;
    } cases[] = { { 0.6f, false, 0, 0.6f }, { 2.7f, true, 2, 0.7f } };
    for (const Case& c : cases) {
        shop->ExportInventory.DeleteAllPointers();
        AddItemToInventory(&shop->ExportInventory, PlankRow, c.Amount);
        shop->HasOutput = 1;
        shop->OutgoingCarriers = 1;
        shop->TakeOutPause = 0.0f;
        V->AIState = EHMN_AIS_TakeResourceFromWorkPlace;
        V->AIActionObject = shop;
        V->AITimer = 4.0f;
        V->AIDuration = 4.0f;
        V->UpdateHumanAI();
        EXPECT_FLOAT_EQ(c.Left, GetInventoryQuantity(&shop->ExportInventory, PlankRow)) << c.Amount;
        if (!c.Taken) {
            EXPECT_EQ(EHMN_AIS_Wait, V->AIState) << "no entry of at least 1: idle";
            EXPECT_EQ(0, shop->HasOutput);
            continue;
        }
        EXPECT_EQ(EHMN_AIS_DeliverResourceToStock, V->AIState);
        ASSERT_NE(nullptr, V->AIAttachedObject);
        EXPECT_EQ(c.Pile, V->AIAttachedObject->Amount);
        EXPECT_EQ(0, shop->OutgoingCarriers);
        EXPECT_EQ(1.5f, shop->TakeOutPause);
        EXPECT_EQ(0, shop->HasOutput) << "no whole unit left";
    }
}

// A carrier at a workshop whose output takers already cover its output releases the
// nearest other taker and takes over: the count of takers stays.
TEST_F(HumanWorkTest, ADeliveringCarrierTakesOverTheOutput)
{
    CMVOrvaneProductionBuilding* shop = Add(30, 0.0f, 0.0f);
    AddItemToInventory(&shop->ExportInventory, PlankRow, 4.0f);
    shop->HasOutput = 1;
    shop->OutgoingCarriers = 1;
    CMVOrvaneHuman* distant = People.AddNew();
    CMVOrvaneHuman* closest = People.AddNew();
    for (CMVOrvaneHuman* other : { distant, closest }) {
        other->AIState = EHMN_AIS_GoToWork;
        other->AINextState = EHMN_AIS_TakeResourceFromWorkPlace;
        other->AIActionObject = shop;
    }
    distant->Position = qeFloat3(50.0f, 0.0f, 0.0f);
    closest->Position = qeFloat3(5.0f, 0.0f, 0.0f);
    V->AIState = EHMN_AIS_DeliverResourceToWorkPlace;
    V->AIActionObject = shop;
    V->CarrySort = 1;
    V->CarryQuantity = 2;
    V->UpdateHumanAI();
    EXPECT_EQ(EHMN_AIS_GoToWork, V->AIState);
    EXPECT_EQ(EHMN_AIS_TakeResourceFromWorkPlace, V->AINextState);
    EXPECT_EQ(shop, V->AIActionObject);
    EXPECT_EQ(1, shop->OutgoingCarriers);
    EXPECT_EQ(EHMN_AIS_Wait, closest->AIState) << "the nearest other taker is let go";
    EXPECT_EQ(EHMN_AIS_GoToWork, distant->AIState);
    EXPECT_EQ(2.0f, GetInventoryQuantity(&shop->Inventory, 1));
}

// A tree out of reach counts the failure; the 50th unmarks it and lowers the marked count
// once; later failures do not lower it again.
TEST_F(HumanWorkTest, ATreeOutOfReachIsUnmarkedAfterFiftyFailures)
{
    CMVOrvaneTree* tree = Trees.AddNew();
    tree->Position = qeFloat3(20.0f, 0.0f, 0.0f);
    tree->Run.MarkedForCutting = 1;
    MarkedForClearingCount = 1;
    struct Case {
        int32_t Before;
        int32_t Marked, Count;
    } cases[] = { { 48, 1, 1 }, { 49, 0, 0 }, { 50, 0, 0 } };
    for (const Case& c : cases) {
        tree->PathFailures = c.Before;
        tree->Worker = V;
        V->ForcePathDisabled = 0;
        V->MovementPathStatus = PATH_NOT_FOUND;
        SendTo(tree, EHMN_AIS_TreeCutting);
        V->UpdateHumanAI();
        EXPECT_EQ(c.Before + 1, tree->PathFailures);
        EXPECT_EQ(c.Marked, tree->Run.MarkedForCutting) << c.Before;
        EXPECT_EQ(c.Count, MarkedForClearingCount) << c.Before;
        EXPECT_EQ(nullptr, tree->Worker);
        EXPECT_FALSE(V->AIState == EHMN_AIS_GoToWork && V->AINextState == EHMN_AIS_TreeCutting) << "given up";
        V->AIActionObject = nullptr;
    }
}

// A fence of 4 points: tiles 0 to 3 are built one after another, the builder walking to
// points 0, 1 and 2 between them; after tile 3 the index is 4 and he goes idle.
TEST_F(HumanWorkTest, AFenceIsBuiltPointByPoint)
{
    CMVOrvaneProductionBuilding* wall = Add(40, 0.0f, 0.0f, 7);
    CMVOrvaneFence fence;
    wall->HasFence = 1;
    wall->Fence = &fence;
    for (int i = 0; i < 4; i++) {
        fence.Segments.AddNew();
    }
    fence.BuildFirstPoint = qeFloat3(0.0f, 0.0f, 0.0f);
    fence.BuildStep = qeFloat3(2.0f, 0.0f, 0.0f);
    fence.BuildPointCount = 4;
    fence.BuildIndex = 0;
    wall->HumanBuilderAttached.Add(V);
    V->Position = qeFloat3(0.0f, 0.0f, 0.0f);
    SendTo(wall, EHMN_AIS_FenceBuilding);
    V->AIDestination = qeFloat3(0.0f, 0.0f, 0.0f);
    std::vector<float> walkedTo;
    for (int frame = 0; frame < 2000 && V->AIState != EHMN_AIS_Wait; frame++) {
        const int32_t state = V->AIState;
        V->UpdateHumanAI();
        if (state == EHMN_AIS_FenceBuilding && V->AIState == EHMN_AIS_GoToWork) {
            walkedTo.push_back(V->AIDestination.x);
        }
    }
    EXPECT_EQ(EHMN_AIS_Wait, V->AIState);
    EXPECT_EQ((std::vector<float>{ 0.0f, 2.0f, 4.0f }), walkedTo);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(1, fence.Segments[(uint32_t)i]->Built) << i;
    }
    EXPECT_EQ(4, fence.BuildIndex);
    EXPECT_EQ(5, fence.BuiltCount) << "what a save keeps: all raised, the count + 1";
    EXPECT_EQ(0u, wall->HumanBuilderAttached.ElementNum());
    // An index outside the tiles marks nothing and is reported.
    LogCapture log;
    fence.BuildIndex = 9;
    V->AIState = EHMN_AIS_FenceBuilding;
    V->AIActionObject = wall;
    V->AITimer = 10.0f;
    V->AIDuration = 10.0f;
    V->UpdateHumanAI();
    EXPECT_TRUE(log.Contains("Warning! SetCurrentFenceTileBuiltFlag index out of scope. [index: 9 size: 4]"));
    wall->Fence = nullptr;
}

// Gathering: after the gathering time the plant gives one unit of its resource in a pile
// at its place, reserved for the gatherer, and leaves its spot for a new plant; the
// gatherer waits with the pile reserved and the gathering clip still playing. Anything
// but a plant is reported and given up.
TEST_F(HumanWorkTest, AGatheredPlantLeavesAReservedPile)
{
    CContainer<CMVOrvaneForestPlant> plants{ 4, 4 };
    CContainer<ForestPlantSpot>      spots{ 4, 4 };
    CityForestPlants.Plants = &plants;
    CityForestPlants.Spots = &spots;
    CMVOrvaneForestPlant* plant = plants.AddNew();
    plant->Position = plant->CreationPosition = qeFloat3(3.0f, 0.0f, 0.0f);
    plant->ResourceSort = StrawberryRow;
    plant->ReservedBy = V;
    SendTo(plant, EHMN_AIS_Gathering);
    ASSERT_TRUE(RunUntil([&] { return V->AIState == EHMN_AIS_Gathering; }));
    ASSERT_TRUE(RunUntil([&] { return V->AIState != EHMN_AIS_Gathering; }, 70));
    EXPECT_EQ(EHMN_AIS_Wait, V->AIState);
    ASSERT_EQ(1u, Stock.ResourcesInWorld.ElementNum());
    CMVOrvaneResourceInWorld* pile = Stock.ResourcesInWorld[0];
    EXPECT_EQ(StrawberryRow, pile->ResourceKind);
    EXPECT_EQ(1, pile->Amount);
    EXPECT_FLOAT_EQ(3.0f, pile->Position.x);
    EXPECT_EQ(V, pile->WaitForHumanWorker);
    EXPECT_EQ(pile, V->ReservedForCarring);
    EXPECT_EQ(nullptr, plant->ReservedBy);
    EXPECT_EQ(1, plant->RemovalFlag) << "gathered away";
    EXPECT_EQ(1u, spots.ElementNum()) << "its place stays free for a new plant";
    EXPECT_STREQ(L"CollectingBerry1Start", V->AnimationName);

    LogCapture log;
    CMVOrvaneStone* stone = Stones.AddNew();
    V->AIState = EHMN_AIS_Gathering;
    V->AIActionObject = stone;
    V->UpdateHumanAI();
    EXPECT_TRUE(log.Contains("Error! EHMN_AIS_Gathering AIActionObject Not ForestPlant Human:"));
    EXPECT_NE(EHMN_AIS_Gathering, V->AIState);
    EXPECT_EQ(nullptr, V->AIActionObject);
    CityForestPlants.Plants = nullptr;
    CityForestPlants.Spots = nullptr;
}

// No path to the object: a plant is gathered away, a stone unmarked at once (the marked
// count drops), a forester's tree unmarked and the forester sent back to his building
// (without one he goes idle with an error line).
TEST_F(HumanWorkTest, AnObjectOutOfReachIsGivenUp)
{
    CContainer<CMVOrvaneForestPlant> plants{ 4, 4 };
    CityForestPlants.Plants = &plants;
    CMVOrvaneProductionBuilding* work = Add(14, 0.0f, 10.0f);
    struct Case {
        int32_t Next;
        bool    Workplace;
        int32_t State;                         // the villager's state afterwards
    } cases[] = {
        { EHMN_AIS_Gathering, false, EHMN_AIS_GoToRest },   // given up: off to an idle stroll
        { EHMN_AIS_Quarry, false, EHMN_AIS_GoToRest },
        { EHMN_AIS_ForesterTreeCutting, true, EHMN_AIS_GoToWork },
        { EHMN_AIS_ForesterTreeCutting, false, EHMN_AIS_Wait },
    };
    for (const Case& c : cases) {
        LogCapture log;
        MarkedForClearingCount = 1;
        QEActor* object = nullptr;
        CMVOrvaneStone* stone = nullptr;
        CMVOrvaneTree* tree = nullptr;
        CMVOrvaneForestPlant* plant = nullptr;
        if (c.Next == EHMN_AIS_Gathering) {
            object = plant = plants.AddNew();
            plant->ReservedBy = V;
        } else if (c.Next == EHMN_AIS_Quarry) {
            object = stone = Stones.AddNew();
            stone->Run.MarkedForQuarrying = 1;
            stone->Worker = V;
        } else {
            object = tree = Trees.AddNew();
            tree->Run.MarkedForCutting = 1;
            tree->Worker = V;
        }
        object->Position = qeFloat3(30.0f, 0.0f, 0.0f);
        V->Position = qeFloat3(0.0f, 0.0f, 0.0f);
        V->WorkBuilding = c.Workplace ? work : nullptr;
        V->ForcePathDisabled = 0;
        V->MovementPathStatus = PATH_NOT_FOUND;
        SendTo(object, c.Next);
        V->UpdateHumanAI();
        EXPECT_EQ(c.State, V->AIState) << c.Next << " " << c.Workplace;
        if (plant) {
            EXPECT_EQ(nullptr, plant->ReservedBy);
            EXPECT_EQ(1, plant->RemovalFlag);
        }
        if (stone) {
            EXPECT_EQ(0, stone->Run.MarkedForQuarrying);
            EXPECT_EQ(nullptr, stone->Worker);
            EXPECT_EQ(0, MarkedForClearingCount);
        }
        if (tree) {
            EXPECT_EQ(0, tree->Run.MarkedForCutting);
            EXPECT_EQ(nullptr, tree->Worker);
            EXPECT_EQ(0, MarkedForClearingCount);
            if (c.Workplace) {
                EXPECT_EQ(EHMN_AIS_EnterInWorkPlace, V->AINextState);
                EXPECT_EQ(work, V->AIActionObject);
            } else {
                EXPECT_TRUE(log.Contains("Error! ForesterTreeCutting Cant find path WorkPlace == NULL"));
            }
        }
        V->AIActionObject = nullptr;
    }
    CityForestPlants.Plants = nullptr;
}

// A resource that names no tool ("-") is carried without a look-up and without an error
// line: towns carry such goods all the time.
TEST_F(HumanWorkTest, GoodsWithoutAToolAreCarriedQuietly)
{
    LogCapture log;
    CMVOrvaneResourceInWorld pile;
    pile.ResourceKind = LumberResourceRow();
    SetCarryTool(V, &pile);
    EXPECT_STREQ(L"Walk1", V->AnimationName);
    EXPECT_EQ(0, log.Count("Error")) << log.Text();
}
