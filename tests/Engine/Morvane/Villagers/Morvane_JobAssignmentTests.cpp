// The job assignment over a small city: the harvest pile that ends the call, the pile scan
// and the room in the stock, food and fuel first, builders first, the trees and stones
// with their stale workers, the far output job that waits for a nearer carrier, the
// errand to the stock, the young villagers' choice, employed adults called back, the
// work buildings' workers topped up and cut, and the spacing of walkers.
#include <gtest/gtest.h>
#include "Morvane_JobAssignment.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_Inventory.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_NameTables.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <deque>
#include <functional>

namespace {

// The initialiser runs while static objects are set up, so the environment is registered before
// the tests run. The pointer only gives the call a place at namespace scope.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const int32_t CARRIER = 1;                     // profession rows as the assignment asks for them
const int32_t WORKER = 0;
const int32_t SMITH = 5;
const int32_t FOOD = 3;                        // stock kinds of the fake stock
const int32_t FUEL = 4;
const int32_t STONE_KIND = 6;

// Shared by the test bodies and NextRoll. A test lists its rolls in the order the assignment draws
// them, so a roll added to or dropped from the engine's sequence shifts the meaning of those after
// it. SetUp empties the queue.
std::deque<int32_t> Rolls;
// The scripted rolls, then 100: no "below" chance holds, the candidate is given.
int32_t NextRoll()
{
    if (Rolls.empty()) {
        return 100;
    }
    const int32_t r = Rolls.front();
    Rolls.pop_front();
    return r;
}

// Null stands for no plant within reach. The plant belongs to the test that offers it, and SetUp
// drops the pointer.
CMVOrvaneForestPlant* OfferedPlant = nullptr;
CMVOrvaneForestPlant* NearestOfferedPlant(const qeFloat3&, float radius)
{
    // Only a search with a radius of exactly 120 finds the plant, so the gathering cases also
    // check the radius the assignment asks for. The exact comparison works because 120 has an
    // exact float value.
    return radius == 120.0f ? OfferedPlant : nullptr;
}

// The engine's state is global: JobCity, HumanPathServices, CityTrees and InventoryStock are
// pointed at this fixture's members in SetUp and unhooked in TearDown. Several tests call TearDown
// and SetUp themselves between cases, so the pair must stay repeatable on one fixture object.
class JobAssignmentTest : public ::testing::Test {
protected:
    CContainer<CMVOrvaneHuman>              People{ 8, 8 };
    CContainer<CMVOrvaneProductionBuilding> Buildings{ 4, 4 };
    CContainer<CMVOrvaneFarm>               Farms{ 2, 2 };
    CContainer<CMVOrvaneOrchard>            Orchards{ 2, 2 };
    CContainer<CMVOrvaneAnimalPen>          Pens{ 2, 2 };
    CContainer<CMVOrvaneTree>               Trees{ 4, 4 };
    CContainer<CMVOrvaneStone>              Stones{ 4, 4 };
    CMVOrvaneResources*                     Stock = nullptr;
    // JobCity holds a pointer to this, so the place reached in the building scan lasts from one
    // call to the next. SetUp does not reset it: it is 0 at the start of a test, but carries over
    // between cases that rebuild the city by hand.
    int32_t                                 Scan = 0;

    // The base tables are shared by the whole process and loaded only while there are none, so a
    // suite that ran earlier may already have filled them. The wall test looks up its building row
    // in them.
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        Rolls.clear();
        OfferedPlant = nullptr;
        Stock = new CMVOrvaneResources;
        // The count matches the loop below. The kinds used in this suite, 3, 4 and 6, lie under
        // it, so each gets the limit of 1000.
        Stock->KindCount = 8;
        for (int32_t k = 0; k < 8; k++) {
            Stock->Stock[k].Limit = 1000;
        }
        Stock->Stock[FOOD].Category = 7;
        Stock->Stock[FUEL].Category = 5;
        // 5000 is far above the limit of 1000. By the rule the room test checks, pile plus stock
        // within the limit, a food or fuel pile has no room by default, which is why that test
        // uses STONE_KIND, whose quantity it sets itself.
        Stock->Stock[FOOD].Quantity = 5000.0f;   // no shortage unless a test makes one
        Stock->Stock[FUEL].Quantity = 5000.0f;
        InventoryStock = Stock;
        // The assignment remembers its phase, its place in the pile scan and its last job between
        // calls. Without a fresh state the outcome of a test would depend on the one before it.
        JobAssignment = JobAssignmentState();
        JobCity = JobAssignmentCity();
        JobCity.Villagers = &People;
        JobCity.Buildings = &Buildings;
        JobCity.Farms = &Farms;
        JobCity.Orchards = &Orchards;
        JobCity.AnimalPens = &Pens;
        JobCity.Trees = &Trees;
        JobCity.Stones = &Stones;
        JobCity.Stock = Stock;
        JobCity.BuildingScanIndex = &Scan;
        // These two hooks replace chance and the plant search, so the same city with the same
        // script gives the same jobs.
        JobCity.Roll = NextRoll;
        JobCity.NearestPlant = NearestOfferedPlant;
        HumanPathServices.Buildings = &Buildings;
        HumanPathServices.Farms = &Farms;
        HumanPathServices.Orchards = &Orchards;
        HumanPathServices.AnimalPens = &Pens;
        CityTrees.Trees = &Trees;
        HumanCity = HumanCityValues{};
        HumanFarmerRow = -2;
    }
    // Links are cut first and objects deleted afterwards. Worker, builder and harvest lists only
    // borrow people and piles that other containers own, so they are cleared, not deleted. Pens
    // have no such loop: a test that staffs a pen clears its worker list itself.
    void TearDown() override
    {
        for (uint32_t i = 0; i < People.ElementNum(); i++) {
            People[i]->AIActionObject = nullptr;
            People[i]->WorkBuilding = nullptr;
            People[i]->Home = nullptr;
            People[i]->TargetBuilding = nullptr;
        }
        for (uint32_t i = 0; i < Buildings.ElementNum(); i++) {
            Buildings[i]->Workers.ClearPointers();
            Buildings[i]->HumanBuilderAttached.ClearPointers();
        }
        for (uint32_t i = 0; i < Farms.ElementNum(); i++) {
            Farms[i]->Workers.ClearPointers();
            Farms[i]->HarvestPiles.ClearPointers();
        }
        for (uint32_t i = 0; i < Orchards.ElementNum(); i++) {
            Orchards[i]->Workers.ClearPointers();
            Orchards[i]->HarvestPiles.ClearPointers();
        }
        // The stock owns the piles that Pile makes, so they go before the stock itself. The farms'
        // and orchards' harvest lists, which point at the same piles, were emptied above.
        Stock->ResourcesInWorld.DeleteAllPointers();
        People.DeleteAllPointers();
        Buildings.DeleteAllPointers();
        Farms.DeleteAllPointers();
        Orchards.DeleteAllPointers();
        Pens.DeleteAllPointers();
        Trees.DeleteAllPointers();
        Stones.DeleteAllPointers();
        InventoryStock = nullptr;
        delete Stock;
        HumanPathServices.Buildings = nullptr;
        HumanPathServices.Farms = nullptr;
        HumanPathServices.Orchards = nullptr;
        HumanPathServices.AnimalPens = nullptr;
        CityTrees.Trees = nullptr;
        JobCity = JobAssignmentCity();
    }
    // Adds an idle villager, owned by People. Everyone starts on the x axis, so the distance
    // between two of them is the difference of their x values. The default age of 300 makes an
    // adult; the tests use 100 and 120 for young villagers and 50 for children.
    CMVOrvaneHuman* Person(int32_t profession, float x, int32_t age = 300)
    {
        CMVOrvaneHuman* v = People.Add(new CMVOrvaneHuman);
        v->Age = age;
        v->Profession = profession;
        v->AIState = EHMN_AIS_Wait;
        v->Position = qeFloat3(x, 0.0f, 0.0f);
        return v;
    }
    // The tests pass state 8 for a building in use, 6 for a site that can take a builder and 7 for
    // a wall under way. Worker counts and timers stay as constructed, so a test sets those its
    // step depends on.
    CMVOrvaneProductionBuilding* Building(int32_t type, int32_t state, float x)
    {
        CMVOrvaneProductionBuilding* b = Buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingType = type;
        b->BuildingState = state;
        b->Position = qeFloat3(x, 0.0f, 0.0f);
        return b;
    }
    CMVOrvaneTree* Tree(float x, bool marked)
    {
        CMVOrvaneTree* t = Trees.Add(new CMVOrvaneTree);
        t->Position = qeFloat3(x, 0.0f, 0.0f);
        t->Run.MarkedForCutting = marked ? 1 : 0;
        return t;
    }
    CMVOrvaneStone* Stone(float x)
    {
        CMVOrvaneStone* s = Stones.Add(new CMVOrvaneStone);
        s->Position = qeFloat3(x, 0.0f, 0.0f);
        s->Run.MarkedForQuarrying = 1;
        return s;
    }
    // Piles join the stock's world list in the order of the calls, and that order is what
    // PileScanIndex counts. A new pile has no owner and no carrier until the test sets one.
    CMVOrvaneResourceInWorld* Pile(int32_t kind, int32_t amount, float x)
    {
        CMVOrvaneResourceInWorld* p = Stock->ResourcesInWorld.Add(new CMVOrvaneResourceInWorld);
        p->ResourceKind = kind;
        p->Amount = amount;
        p->Position = qeFloat3(x, 0.0f, 0.0f);
        return p;
    }
    // One call of the assignment. Phase, scan places and the villagers' states carry over, so
    // calling it repeatedly plays successive rounds of the same city.
    void Run() { AssignVillagerJobs(JobCity); }
};

// The caller code tells which rule gave the order, for example 64 for a tree, 72 for fetching
// output, 75 for a loose pile. It separates rules that leave the same state. The checks do not
// stop the test, and a failure is reported on a line in here, so the text in what is needed to
// find the case.
void ExpectSentTo(const CMVOrvaneHuman* v, const QEActor* object, int32_t next, int32_t code, const char* what)
{
    EXPECT_EQ(EHMN_AIS_GoToWork, v->AIState) << what;
    EXPECT_EQ(object, v->AIActionObject) << what;
    EXPECT_EQ(next, v->AINextState) << what;
    EXPECT_EQ(code, v->LastStateCallerCode) << what;
}

// Other work is laid out on purpose: a marked tree with an idle worker beside it, and a young
// villager whose scripted roll would send him home. All of it must stay untouched in the first
// call and get its turn in the second.
TEST_F(JobAssignmentTest, AHarvestPileOfPhaseZeroIsTheWholeCall)
{
    CMVOrvaneFarm* farm = Farms.Add(new CMVOrvaneFarm);
    farm->Stage = EFSTG_WaitHarvesting;
    farm->WantedWorkers = farm->AssignedWorkers = 1;   // its one farmer is all it wants
    CMVOrvaneHuman* farmer = Person(9, 0.0f);
    farmer->WorkBuilding = farm;
    farm->Workers.Add(farmer);
    CMVOrvaneResourceInWorld* first = Pile(FOOD, 5, 10.0f);
    CMVOrvaneResourceInWorld* second = Pile(FOOD, 5, 12.0f);
    first->OwnerBound = 1, first->Owner = farm;
    second->OwnerBound = 1, second->Owner = farm;
    farm->HarvestPiles.Add(first);
    farm->HarvestPiles.Add(second);
    CMVOrvaneTree* tree = Tree(5.0f, true);
    CMVOrvaneHuman* woodman = Person(WORKER, 6.0f);
    CMVOrvaneHuman* young = Person(WORKER, 50.0f, 100);
    young->Home = Building(2, 8, 60.0f);
    Rolls = { 0 };                             // a young villager would go home at once

    Run();
    ExpectSentTo(farmer, first, EHMN_AIS_TakeResource, 80, "farmer");
    EXPECT_EQ(farmer, first->HumanWorkerAttached);
    EXPECT_FLOAT_EQ(10.0f, farmer->AIDestination.x);
    ASSERT_EQ(1u, farm->HarvestPiles.ElementNum());
    EXPECT_EQ(second, farm->HarvestPiles[0]);  // the others keep their order
    EXPECT_EQ(nullptr, tree->Worker);          // no other job in that call
    EXPECT_EQ(EHMN_AIS_Wait, woodman->AIState);
    EXPECT_EQ(EHMN_AIS_Wait, young->AIState);  // and no villager pass
    EXPECT_EQ(1, JobAssignment.Phase);

    EXPECT_EQ(1u, Rolls.size());               // not a roll drawn
    // The farm still lists its second pile, but the call now goes past it to the ordinary jobs.
    // The first three rolls belong to the job search and the fourth to the young villager.
    Rolls = { 100, 100, 100, 0 };              // no builders first, no stones, the tree; home
    Run();                                     // phase 1: the tree is the job now
    EXPECT_EQ(woodman, tree->Worker);
    ExpectSentTo(woodman, tree, EHMN_AIS_TreeCutting, 64, "woodman");
    EXPECT_EQ(EHMN_AIS_GoHome, young->AIState);
    EXPECT_EQ(EHMN_AIS_EnterHouse, young->AINextState);
}

// A pile is handed over only in phase 1, and only to a first worker who can carry: idle, or still
// in the harvest state although the orchard's stage has moved past it. A real harvest, a reserved
// pile or a carrying job under way keeps him from it.
TEST_F(JobAssignmentTest, AnOrchardsHarvestPileGoesToItsFirstWorkerInPhaseOne)
{
    struct Case {
        int32_t Phase, Stage, State;
        bool Reserved, Given;
        const char* What;
    } cases[] = {
        { 1, EOSTG_WaitingHarvester, EHMN_AIS_Wait, false, true, "waiting for the harvester, idle" },
        { 1, EOSTG_AfterHarvest, EHMN_AIS_OrchardHarvest, false, true, "a harvester left over stops first" },
        { 1, EOSTG_WaitHarvesting, EHMN_AIS_OrchardHarvest, false, false, "still harvesting at a tree" },
        { 1, EOSTG_AfterHarvest, EHMN_AIS_Wait, true, false, "already carrying for someone" },
        { 1, EOSTG_AfterHarvest, EHMN_AIS_TakeResource, false, false, "busy carrying" },
        { 0, EOSTG_AfterHarvest, EHMN_AIS_Wait, false, false, "the farms' phase leaves orchards alone" },
        { 2, EOSTG_AfterHarvest, EHMN_AIS_Wait, false, false, "and so does the third phase" },
    };
    for (const Case& c : cases) {
        Orchards.Add(new CMVOrvaneOrchard);
        CMVOrvaneOrchard* o = Orchards[Orchards.ElementNum() - 1];
        o->Stage = c.Stage;
        o->Position = qeFloat3(30.0f, 0.0f, 0.0f);
        o->WorkerLimit = o->WorkersAllotted = 1;   // its one farmer is all it wants
        CMVOrvaneHuman* farmer = Person(9, 30.0f);
        farmer->WorkBuilding = o;
        farmer->AIState = c.State;
        // A harvester's action object is the orchard itself, as it would be while he works at its
        // trees. An idle or carrying farmer starts with none.
        farmer->AIActionObject = c.State == EHMN_AIS_OrchardHarvest ? o : nullptr;
        o->Workers.Add(farmer);
        // This pile belongs to the orchard but is not put in its harvest list, so that list holds
        // two piles before the call in each case, whether or not the farmer is reserved.
        CMVOrvaneResourceInWorld* other = Pile(FOOD, 1, 90.0f);   // the carrier's own pile
        farmer->ReservedForCarring = c.Reserved ? other : nullptr;
        CMVOrvaneResourceInWorld* first = Pile(FOOD, 8, 40.0f);
        CMVOrvaneResourceInWorld* second = Pile(FOOD, 8, 41.0f);
        for (CMVOrvaneResourceInWorld* p : { other, first, second }) {
            p->OwnerBound = 1, p->Owner = o;
        }
        o->HarvestPiles.Add(first);
        o->HarvestPiles.Add(second);
        // Set for each case because the call before has already moved the phase on.
        JobAssignment.Phase = c.Phase;

        Run();
        // The phase advances by one whether or not a pile was given, and wraps round: 0 to 1, 1 to
        // 2, 2 to 0.
        EXPECT_EQ((c.Phase + 1) % 3, JobAssignment.Phase) << c.What;
        if (c.Given) {
            ExpectSentTo(farmer, first, EHMN_AIS_TakeResource, 80, c.What);
            EXPECT_EQ(farmer, first->HumanWorkerAttached) << c.What;
            EXPECT_FLOAT_EQ(40.0f, farmer->AIDestination.x) << c.What;
            EXPECT_EQ(o, farmer->WorkBuilding) << c.What;   // he stays the orchard's worker
            ASSERT_EQ(1u, o->HarvestPiles.ElementNum()) << c.What;
            EXPECT_EQ(second, o->HarvestPiles[0]) << c.What;
        } else {
            EXPECT_EQ(nullptr, first->HumanWorkerAttached) << c.What;
            EXPECT_EQ(2u, o->HarvestPiles.ElementNum()) << c.What;
            // The farmer may have got some other order or none, so only the first pile is ruled
            // out as his target.
            EXPECT_NE(first, farmer->AIActionObject) << c.What;
        }
        if (c.State == EHMN_AIS_OrchardHarvest && !c.Given) {
            EXPECT_EQ(EHMN_AIS_OrchardHarvest, farmer->AIState) << c.What;   // the harvest goes on
        }
        // The next case starts from an empty city.
        o->Workers.ClearPointers();
        o->HarvestPiles.ClearPointers();
        farmer->AIActionObject = nullptr;
        farmer->WorkBuilding = nullptr;
        farmer->ReservedForCarring = nullptr;
        // The farmer and the piles are flagged for removal instead of being deleted here, after
        // their links are cut, so they do not take part in the next case.
        farmer->RemovalFlag = 1;
        for (CMVOrvaneResourceInWorld* p : { other, first, second }) {
            p->HumanWorkerAttached = nullptr;
            p->RemovalFlag = 1;
        }
    }
}

// The table shows one rule: the number of farmers moves towards the smaller of the player's limit
// and the allotted count. With limit 1 and 0 allotted, or limit 0 and 1 allotted, the orchard
// takes nobody and lets go of the farmer it has. It must also be built and not marked for removal.
TEST_F(JobAssignmentTest, OrchardsTakeAndLoseFarmersByTheirAllottedCount)
{
    // Next is the state the farmer should take up on arrival. A 0 means that no order is expected,
    // and the checks of the order are skipped.
    struct Case {
        int32_t Stage, Limit, Allotted;
        bool Removed, Staffed;
        uint32_t Workers;
        int32_t Next;
        const char* What;
    } cases[] = {
        { EOSTG_Cultivating, 1, 1, false, false, 1, EHMN_AIS_OrhcardCultivation, "tilling: to the work point" },
        { EOSTG_Ripening, 1, 1, false, false, 1, EHMN_AIS_Wait, "growing: he waits at the orchard" },
        { EOSTG_WaitForPlantSortChoose, 1, 1, false, false, 1, EHMN_AIS_Wait, "the first built stage" },
        { EOSTG_WaitingMaterials, 1, 1, false, false, 0, 0, "not built yet" },
        { EOSTG_Cultivating, 1, 0, false, false, 0, 0, "nobody allotted" },
        { EOSTG_Cultivating, 0, 1, false, false, 0, 0, "allotted above the player's limit" },
        { EOSTG_Cultivating, 1, 1, true, false, 0, 0, "marked for removal" },
        { EOSTG_Cultivating, 1, 1, false, true, 1, 0, "staffed: he stays" },
        { EOSTG_Cultivating, 1, 0, false, true, 0, 0, "no longer allotted: he goes" },
        { EOSTG_Cultivating, 0, 1, false, true, 0, 0, "the player allows nobody: he goes" },
    };
    for (const Case& c : cases) {
        Orchards.Add(new CMVOrvaneOrchard);
        CMVOrvaneOrchard* o = Orchards[Orchards.ElementNum() - 1];
        o->Stage = c.Stage;
        o->Position = qeFloat3(20.0f, 0.0f, 0.0f);
        // The work point differs from the orchard's position in both x and z, 17 and 3 against 20
        // and 0, so the destination shows which of the two was used.
        o->PathStart = qeFloat3(17.0f, 0.0f, 3.0f);
        o->WorkerLimit = c.Limit;
        o->RemovalFlag = c.Removed ? 1 : 0;
        CMVOrvaneHuman* farmer = Person(9, 25.0f);
        // He stands on the orchard itself while the farmer is 5 away, so a choice by distance
        // alone would pick him.
        CMVOrvaneHuman* smith = Person(SMITH, 20.0f);   // only a farmer is taken
        // The engine's own function binds the farmer, so person and orchard point at each other as
        // in play. It also sends him walking, hence the return to waiting: the call must find him
        // idle.
        if (c.Staffed) {
            SendHumanToOrchardWork(o, farmer);
            farmer->AIState = EHMN_AIS_Wait;
        }
        // Written after the farmer is bound, so the call sees exactly the count of this case.
        o->WorkersAllotted = c.Allotted;

        Run();
        ASSERT_EQ(c.Workers, o->Workers.ElementNum()) << c.What;
        EXPECT_EQ(nullptr, smith->WorkBuilding) << c.What;
        if (c.Workers == 1) {
            EXPECT_EQ(farmer, o->Workers[0]) << c.What;
            EXPECT_EQ(o, farmer->WorkBuilding) << c.What;
        } else {
            EXPECT_EQ(nullptr, farmer->WorkBuilding) << c.What;
            EXPECT_NE(o, farmer->AIActionObject) << c.What;
        }
        if (c.Next != 0) {
            ExpectSentTo(farmer, o, c.Next, 15, c.What);
            EXPECT_EQ(0, farmer->InsideBuilding) << c.What;
            // Tilling starts at the path's first point, (17, 3). In the other stages he walks to
            // the orchard's position, (20, 0), and waits there.
            const qeFloat3 to = c.Next == EHMN_AIS_OrhcardCultivation ? o->PathStart : o->Position;
            EXPECT_FLOAT_EQ(to.x, farmer->AIDestination.x) << c.What;
            EXPECT_FLOAT_EQ(to.z, farmer->AIDestination.z) << c.What;
        }
        if (c.Staffed && c.Workers == 0) {
            EXPECT_EQ(EHMN_AIS_Wait, farmer->AIState) << c.What;   // sent idle by the orchard's removal
        }
        o->Workers.ClearPointers();
        for (CMVOrvaneHuman* v : { farmer, smith }) {
            v->AIActionObject = nullptr;
            v->WorkBuilding = nullptr;
            v->RemovalFlag = 1;
        }
        // The orchard is flagged along with its people. Otherwise one that is still allotted a
        // farmer could claim the farmer of the next case.
        o->RemovalFlag = 1;
    }
}

// Taking the job must undo what the farmer was doing: he counts as outside again and his tool is
// gone. The tool here has a model but the id -1, so the mismatch is logged and the model is
// removed all the same.
TEST_F(JobAssignmentTest, APensFarmerLeavesHisToolAndTheBuildingHeWaitedIn)
{
    CMVOrvaneAnimalPen* pen = Pens.Add(new CMVOrvaneAnimalPen);
    pen->Stage = 6;
    pen->Position = qeFloat3(15.0f, 0.0f, 0.0f);
    pen->WantedWorkers = pen->AssignedWorkers = 1;
    CMVOrvaneHuman* farmer = Person(9, 12.0f);
    farmer->InsideBuilding = 1;
    farmer->AIState = EHMN_AIS_Wait;
    farmer->WorkerTool = new QE_Assembly;      // a tool model without its row: a broken record
    farmer->WorkerToolId = -1;
    // Must exist before the call, since the message is written during it.
    LogCapture log;
    Run();
    ASSERT_EQ(1u, pen->Workers.ElementNum());
    ExpectSentTo(farmer, pen, EHMN_AIS_Wait, 2, "pen");
    EXPECT_EQ(0, farmer->InsideBuilding);
    EXPECT_EQ(nullptr, farmer->WorkerTool);
    EXPECT_EQ(-1, farmer->WorkerToolId);
    EXPECT_TRUE(log.Contains("Error! AddWorkerTool id = -1 but WorkerTool Exist"));
    // TearDown does not empty pens' worker lists, so the pen lets go of the farmer here, before he
    // is deleted.
    pen->Workers.ClearPointers();
}

// A farmer bound to a field that has no work for him yet waits there: he is given no path
// target, and the end of his last straight-walk test (which the path search reads) is left
// as it was.
TEST_F(JobAssignmentTest, AFieldsWaitingFarmerHasNoPathTargetAndKeepsHisWalkEnd)
{
    // The stages of the three fields are ones without work for a farmer, so each binding should
    // leave him with waiting as his next state.
    CMVOrvaneFarm* farm = Farms.Add(new CMVOrvaneFarm);
    farm->Stage = EFSTG_PlantGrowthing;
    farm->Position = qeFloat3(20.0f, 0.0f, 0.0f);
    CMVOrvaneOrchard* orchard = Orchards.Add(new CMVOrvaneOrchard);
    orchard->Stage = EOSTG_Ripening;
    orchard->Position = qeFloat3(30.0f, 0.0f, 0.0f);
    CMVOrvaneAnimalPen* pen = Pens.Add(new CMVOrvaneAnimalPen);
    pen->Stage = 6;
    pen->Position = qeFloat3(40.0f, 0.0f, 0.0f);
    // Each binding calls the engine's send function directly. The assignment itself is not run, so
    // nothing later in a call can change the two points under test.
    struct Case {
        const char*                 What;
        std::function<void(CMVOrvaneHuman*)> Bind;
        const QEActor*              Field;
    } cases[] = {
        { "farm", [&](CMVOrvaneHuman* v) { SendHumanToFarmWork(farm, v); }, farm },
        { "orchard", [&](CMVOrvaneHuman* v) { SendHumanToOrchardWork(orchard, v); }, orchard },
        { "pen", [&](CMVOrvaneHuman* v) { SendHumanToAnimalPenWork(pen, v); }, pen },
    };
    for (const Case& c : cases) {
        CMVOrvaneHuman* farmer = Person(9, 10.0f);
        // The starting values make both outcomes visible. The target has y = 0, so a y of -1000
        // proves that it was reset to the mark for no target. The walk end has values that a reset
        // would hardly produce by chance.
        farmer->PathTarget = qeFloat3(60.0f, 0.0f, 60.0f);
        farmer->WalkEnd = qeFloat3(7.5f, 0.0f, 3.5f);
        c.Bind(farmer);
        EXPECT_EQ(c.Field, farmer->AIActionObject) << c.What;
        EXPECT_EQ(EHMN_AIS_Wait, farmer->AINextState) << c.What;
        EXPECT_FLOAT_EQ(-1000.0f, farmer->PathTarget.y) << c.What;
        EXPECT_FLOAT_EQ(7.5f, farmer->WalkEnd.x) << c.What;
        EXPECT_FLOAT_EQ(0.0f, farmer->WalkEnd.y) << c.What;
        EXPECT_FLOAT_EQ(3.5f, farmer->WalkEnd.z) << c.What;
    }
    farm->Workers.ClearPointers();
    orchard->Workers.ClearPointers();
    pen->Workers.ClearPointers();
}

// Room includes the limit itself: 10 + 990 = 1000 still fits and 10 + 991 = 1001 does not, unless
// the stock is unlimited. The reservation of an employed villager is dropped in each case, even
// when the pile is then left lying.
TEST_F(JobAssignmentTest, APileWithoutRoomStopsThePassAndLosesItsReserver)
{
    struct Case {
        const char* What;
        int32_t     InStock;
        bool        Unlimited;
        bool        Given;
    } cases[] = {
        { "room: 10 + 990 = limit", 990, false, true },
        { "no room: 10 + 991", 991, false, false },
        { "no room, unlimited stock", 991, true, true },
    };
    for (const Case& c : cases) {
        Stock->Stock[STONE_KIND].Quantity = (float)c.InStock;
        JobCity.UnlimitedStock = c.Unlimited;
        JobAssignment.PileScanIndex = 0;
        CMVOrvaneResourceInWorld* stored = Pile(STONE_KIND, 10, 1.0f);
        stored->LaidDown = 1;                  // in a building's store: skipped
        CMVOrvaneResourceInWorld* pile = Pile(STONE_KIND, 10, 3.0f);
        CMVOrvaneHuman* reserver = Person(WORKER, 40.0f);
        reserver->WorkBuilding = Building(20, 8, 90.0f);   // employed: loses the reservation
        pile->WaitForHumanWorker = reserver;
        // He is 3 away from the pile and has no workplace. The reserver is no rival, being 37
        // away, employed and of another profession.
        CMVOrvaneHuman* carrier = Person(CARRIER, 0.0f);
        Run();
        EXPECT_EQ(c.Given ? carrier : nullptr, pile->HumanWorkerAttached) << c.What;
        EXPECT_EQ(nullptr, pile->WaitForHumanWorker) << c.What;
        // The stored pile is number 0 and the free one number 1. The scan steps over the first and
        // rests on the second, whether that one was given to a carrier or had no room.
        EXPECT_EQ(1, JobAssignment.PileScanIndex) << c.What;   // stays on the pile it stopped at
        if (c.Given) {
            ExpectSentTo(carrier, pile, EHMN_AIS_TakeResource, 75, c.What);
        }
        // gtest runs SetUp and TearDown once per test, not once per case. Calling them here gives
        // the next case a new city, and after the last case leaves a valid one for the final
        // TearDown.
        TearDown();
        SetUp();
    }
}

// Ten adults need 100 of each. 99 food or 99.9 fuel is a shortage and 100 is not, and either one
// alone is enough. How much a building must hold before it is worth a trip grows with the days: 5
// will do at the start, but not after 900 days, when 30 does.
TEST_F(JobAssignmentTest, FoodAndFuelShortOfTenPerAdultCallACarrierFirst)
{
    struct Case {
        const char* What;
        float       Food, Fuel;
        int32_t     Days;
        float       Held;
        bool        Sent;
    } cases[] = {
        { "99 food for 10 adults", 99.0f, 500.0f, 0, 5.0f, true },
        { "100 food and 500 fuel", 100.0f, 500.0f, 0, 5.0f, false },
        { "99 fuel", 500.0f, 99.9f, 0, 5.0f, true },
        { "after 900 days 5 is too little", 99.0f, 500.0f, 900, 5.0f, false },
        { "after 900 days 30", 99.0f, 500.0f, 900, 30.0f, true },
    };
    for (const Case& c : cases) {
        Stock->Stock[FOOD].Quantity = c.Food;
        Stock->Stock[FUEL].Quantity = c.Fuel;
        // The adult count is a value handed to the assignment, not a count of People, so one
        // carrier is enough to test the need of ten adults.
        JobCity.AdultCount = 10;
        JobCity.DaysElapsed = c.Days;
        CMVOrvaneProductionBuilding* b = Building(16, 8, 10.0f);
        b->HasOutput = 1;
        // The building holds food in each case, also in the one where only fuel is short.
        AddItemToInventory(&b->ExportInventory, FOOD, c.Held);
        b->AssignmentTimer = 0.0f;             // no other step would serve it
        CMVOrvaneHuman* carrier = Person(CARRIER, 0.0f);
        Run();
        EXPECT_EQ(c.Sent ? 1 : 0, b->OutgoingCarriers) << c.What;
        if (c.Sent) {
            ExpectSentTo(carrier, b, EHMN_AIS_TakeResourceFromWorkPlace, 72, c.What);
            // The timer was set to 0, so the 5 comes from the call itself. It is the value later
            // tests use to make a building due.
            EXPECT_FLOAT_EQ(5.0f, b->AssignmentTimer) << c.What;
        } else {
            EXPECT_EQ(EHMN_AIS_Wait, carrier->AIState) << c.What;
        }
        TearDown();
        SetUp();
    }
}

// The only carrier is 150 away. Eight calls put the job off and count it, and the ninth sends him
// although nobody nearer has turned up, so a remote building is not left waiting for good.
TEST_F(JobAssignmentTest, AFarOutputJobWaitsForANearerCarrierUntilItsNinthTry)
{
    CMVOrvaneProductionBuilding* b = Building(16, 8, 150.0f);
    b->HasOutput = 1;
    AddItemToInventory(&b->ExportInventory, STONE_KIND, 60.0f);
    CMVOrvaneHuman* carrier = Person(CARRIER, 0.0f);
    for (int32_t attempt = 1; attempt <= 8; attempt++) {
        // Each deferral sets the timer back to 0, so it has to be filled again or the next call
        // would pass the building by.
        b->AssignmentTimer = 5.0f;
        Run();
        EXPECT_EQ(attempt, b->DeferralCount) << attempt;
        EXPECT_FLOAT_EQ(0.0f, b->AssignmentTimer) << attempt;
        EXPECT_EQ(EHMN_AIS_Wait, carrier->AIState) << attempt;
    }
    b->AssignmentTimer = 5.0f;
    Run();
    ExpectSentTo(carrier, b, EHMN_AIS_TakeResourceFromWorkPlace, 72, "ninth try");
    // The count starts again from 0, so deferrals of this job are not carried over to the next
    // one.
    EXPECT_EQ(0, b->DeferralCount);
    EXPECT_EQ(1, b->OutgoingCarriers);
    EXPECT_FLOAT_EQ(150.0f, carrier->AIDestination.x);
}

TEST_F(JobAssignmentTest, TreesStonesAndSitesGoToTheirWorkers)
{
    // Trees: a stale worker is let go; of the other free marked trees only the first is
    // compared with the candidate, and being nearer it takes the job's place.
    {
        // The worker stands at 5, so this tree is 4 away, the distant one 25 and the nearer one
        // 0.5. That the job still ends up here shows there is no search of all trees for the
        // closest.
        CMVOrvaneTree* stale = Tree(1.0f, true);
        CMVOrvaneHuman* gone = Person(SMITH, 200.0f);
        stale->Worker = gone;                  // bound to nothing any more: a stale worker
        CMVOrvaneTree* distant = Tree(30.0f, true);
        CMVOrvaneTree* nearer = Tree(5.5f, true);   // nearer still, but never compared
        Tree(2.0f, false);                     // not marked
        CMVOrvaneHuman* w = Person(WORKER, 5.0f);
        Rolls = { 100, 100, 100 };              // no builders first, no stones, give the tree
        Run();
        EXPECT_EQ(w, stale->Worker);
        EXPECT_EQ(nullptr, distant->Worker);
        EXPECT_EQ(nullptr, nearer->Worker);
        ExpectSentTo(w, stale, EHMN_AIS_TreeCutting, 64, "tree");
        EXPECT_FLOAT_EQ(1.0f, w->AIDestination.x);
        EXPECT_EQ(JOB_TREE_CUTTING, JobAssignment.LastJob);
        TearDown();
        SetUp();
    }
    // Stones: a roll below 40 lets a stone replace the tree; quarry workers are profession 7.
    {
        // Tree and stone are both 1 away from the quarrier, so distance does not decide. The 39
        // lets the stone in, and the 30 is just high enough to give the job at once.
        CMVOrvaneTree* tree = Tree(1.0f, true);
        CMVOrvaneStone* stone = Stone(3.0f);
        CMVOrvaneHuman* quarrier = Person(7, 2.0f);
        Rolls = { 100, 39, 30 };
        Run();
        EXPECT_EQ(nullptr, tree->Worker);
        EXPECT_EQ(quarrier, stone->Worker);
        ExpectSentTo(quarrier, stone, EHMN_AIS_Quarry, 65, "stone");
        TearDown();
        SetUp();
    }
    // A roll of 29 does not give it at once; the rotating pass finds no building, so the
    // candidate is still given at the end of the search.
    {
        CMVOrvaneTree* tree = Tree(1.0f, true);
        CMVOrvaneHuman* w = Person(WORKER, 2.0f);
        Rolls = { 100, 100, 29 };
        Run();
        EXPECT_EQ(w, tree->Worker);
        // The third roll was drawn too. Without this check the case would also pass if the tree
        // had been given before that draw.
        EXPECT_EQ(0u, Rolls.size());
        TearDown();
        SetUp();
    }
    // Builders first: a site with the priority byte and a roll below 50 takes a builder at once.
    {
        // The site is 18 from the worker and the tree only 1, so the order comes from the priority
        // and the roll, not from distance. One scripted roll is enough, since the site is taken
        // before the tree search.
        CMVOrvaneProductionBuilding* site = Building(20, 6, 20.0f);
        site->Priority = 1;
        site->WorkPositions.AddValue(qeFloat3(21.0f, 0.0f, 3.0f));
        Tree(1.0f, true);
        CMVOrvaneHuman* w = Person(WORKER, 2.0f);
        Rolls = { 49 };
        Run();
        ExpectSentTo(w, site, EHMN_AIS_Builiding, 66, "site");
        ASSERT_EQ(1u, site->HumanBuilderAttached.ElementNum());
        EXPECT_EQ(w, site->HumanBuilderAttached[0]);
        EXPECT_FLOAT_EQ(21.0f, w->AIDestination.x);   // the first build point
        EXPECT_FLOAT_EQ(3.0f, w->AIDestination.z);
    }
}

// A new town's workers rest in their houses, bound to them: a site waiting for its builder
// takes the nearest such one; a worker bound to a wall under way is left to it.
TEST_F(JobAssignmentTest, ASiteTakesAWorkerRestingAtHomeButNotOneAtAWall)
{
    // The row is looked up by name, so the test does not depend on the order of the building
    // table. The check below stops the test if the name is not found.
    const int32_t wallType = GetFieldId(TABLE_BUILDINGS, L"WallStone");
    ASSERT_GE(wallType, 0);
    CMVOrvaneProductionBuilding* house = Building(0, 8, 4.0f);
    CMVOrvaneProductionBuilding* wall = Building(wallType, 7, 40.0f);
    CMVOrvaneProductionBuilding* site = Building(38, 6, 20.0f);   // a woodshed, its materials in
    site->Priority = 1;
    // He is 1 from the site and the resting worker 16, so distance favours him. His state is
    // waiting and the wall does not list him as a builder: his action object alone shows that he
    // is taken.
    CMVOrvaneHuman* atWall = Person(WORKER, 19.0f);               // nearest to the site
    atWall->AIActionObject = wall;
    CMVOrvaneHuman* resting = Person(WORKER, 4.0f);
    resting->Home = house;
    // He has an action object too, but it is his own home, where he is waiting inside. That must
    // not count as a job.
    resting->AIActionObject = house;
    resting->AIState = EHMN_AIS_WaitInside;
    Rolls = { 49 };                                               // builders first
    Run();
    ExpectSentTo(resting, site, EHMN_AIS_Builiding, 66, "the worker at home");
    ASSERT_EQ(1u, site->HumanBuilderAttached.ElementNum());
    EXPECT_EQ(resting, site->HumanBuilderAttached[0]);
    EXPECT_EQ(wall, atWall->AIActionObject) << "the wall's worker was taken from it";
    EXPECT_EQ(EHMN_AIS_Wait, atWall->AIState);
    EXPECT_EQ(0u, wall->HumanBuilderAttached.ElementNum());
}

// The builder's goal is the first point plus the step times the index. From z = 7.5 with a step of
// 1, index 2 gives 9.5 and index 4, the last of five points, gives 11.5, while x stays 3.5.
TEST_F(JobAssignmentTest, AFenceBuilderJoinsTheWallAtTheTileItsWalkHasReached)
{
    struct Case {
        int32_t Index;
        float X, Z;
    } cases[] = { { 0, 3.5f, 7.5f }, { 2, 3.5f, 9.5f }, { 4, 3.5f, 11.5f } };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* wall = Building(40, 6, 30.0f);   // the building stands elsewhere
        wall->Priority = 1;
        wall->HasFence = 1;
        CMVOrvaneFence fence;
        fence.BuildFirstPoint = qeFloat3(3.5f, 0.0f, 7.5f);
        fence.BuildStep = qeFloat3(0.0f, 0.0f, 1.0f);
        fence.BuildPointCount = 5;
        fence.BuildIndex = c.Index;
        wall->Fence = &fence;
        CMVOrvaneHuman* w = Person(WORKER, 2.0f);
        Rolls = { 49 };                        // builders first
        Run();
        ExpectSentTo(w, wall, EHMN_AIS_FenceBuilding, 67, "fence builder");
        ASSERT_EQ(1u, wall->HumanBuilderAttached.ElementNum()) << c.Index;
        EXPECT_FLOAT_EQ(c.X, w->AIDestination.x) << c.Index;
        EXPECT_FLOAT_EQ(c.Z, w->AIDestination.z) << c.Index;
        EXPECT_EQ(c.Index, fence.BuildIndex) << "the walk itself moves on only as tiles are raised";
        // The fence is a local of this loop pass, so the wall, which lives until TearDown, must
        // let go of it before the pass ends.
        wall->Fence = nullptr;
        wall->RemovalFlag = 1;
        wall->HumanBuilderAttached.ClearPointers();
        w->AIActionObject = nullptr;
        w->RemovalFlag = 1;
    }
}

// Two buildings take part in an errand. The shop that needs goods is the action object, while the
// stock to fetch them from is the target building and the first place to walk to.
TEST_F(JobAssignmentTest, TheRotatingPassSendsAnErrandToTheNearestStock)
{
    CMVOrvaneProductionBuilding* stock = Building(11, 8, 30.0f);
    CMVOrvaneProductionBuilding* shop = Building(20, 8, 10.0f);
    shop->AssignmentTimer = 5.0f;
    shop->ProductionRefreshed = 1;
    shop->RefreshCount = 1;
    CMVOrvaneHuman* carrier = Person(CARRIER, 25.0f);
    Rolls = { 100, 49 };                       // no builders first; the errand is taken at once
    Run();
    ExpectSentTo(carrier, shop, EHMN_AIS_TakeResourceFromStockForWorkPlace, 73, "errand");
    EXPECT_EQ(stock, carrier->TargetBuilding);
    EXPECT_FLOAT_EQ(30.0f, carrier->AIDestination.x);
    EXPECT_EQ(0, shop->ProductionRefreshed);    // one errand was all it asked for
    EXPECT_EQ(0, shop->IncomingCarriers);
    EXPECT_EQ(2, Scan);                          // the pass went past both buildings
}

// The rolls sit on the borders: 19 goes home, 20 to 79 go gathering, 80 and 89 wait for a short
// while. A gatherer sent off also ends the pass, so the second villager is not looked at in those
// cases.
TEST_F(JobAssignmentTest, YoungVillagersGoHomeGatherOrWaitByTheirRoll)
{
    struct Case {
        const char* What;
        int32_t     Roll;
        bool        Plant;
        int32_t     State, Next, Code;
    } cases[] = {
        { "19 < H: home", 19, true, EHMN_AIS_GoHome, EHMN_AIS_EnterHouse, 77 },
        { "20 = H: gathering", 20, true, EHMN_AIS_GoToWork, EHMN_AIS_Gathering, 78 },
        { "79 < H + G", 79, true, EHMN_AIS_GoToWork, EHMN_AIS_Gathering, 78 },
        { "80: a short wait", 80, true, EHMN_AIS_Wait, EHMN_AIS_None, 80 },
        { "89: a short wait", 89, true, EHMN_AIS_Wait, EHMN_AIS_None, 80 },
    };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* home = Building(2, 8, 40.0f);
        CMVOrvaneForestPlant plant;
        plant.Position = qeFloat3(7.0f, 0.0f, 0.0f);
        OfferedPlant = c.Plant ? &plant : nullptr;
        CMVOrvaneHuman* young = Person(WORKER, 0.0f, 100);
        young->Home = home;
        CMVOrvaneHuman* second = Person(WORKER, 3.0f, 120);   // a gatherer sent off ends the pass
        second->Home = home;
        Rolls = { 100, c.Roll, 0 };            // no builders first; the two young villagers
        Run();
        EXPECT_EQ(c.State, young->AIState) << c.What;
        EXPECT_EQ(c.Next, young->AINextState) << c.What;
        EXPECT_EQ(c.Code, young->LastStateCallerCode) << c.What;
        if (c.Next == EHMN_AIS_Gathering) {
            EXPECT_EQ(young, plant.ReservedBy) << c.What;
            EXPECT_EQ(&plant, young->AIActionObject) << c.What;
            EXPECT_EQ(EHMN_AIS_Wait, second->AIState) << c.What;
        } else {
            EXPECT_EQ(EHMN_AIS_GoHome, second->AIState) << c.What;   // roll 0: home
        }
        if (c.State == EHMN_AIS_Wait) {
            EXPECT_FLOAT_EQ(8.0f, young->AIDuration) << c.What;
        }
        // The plant is a local while the villager belongs to People, so the link is cut before
        // TearDown deletes him. SetUp then drops OfferedPlant as well.
        plant.ReservedBy = nullptr;
        TearDown();
        SetUp();
    }
}

// The call back works from the villager's own WorkBuilding; the smithy's worker list stays empty
// throughout. Being inside, on an errand, already walking or waiting for a path each keeps him
// from getting a second order.
TEST_F(JobAssignmentTest, EmployedAdultsAreCalledBackToWork)
{
    CMVOrvaneProductionBuilding* smithy = Building(20, 8, 15.0f);
    struct Case {
        const char* What;
        void (*Change)(CMVOrvaneHuman*);
        bool Called;
    } cases[] = {
        { "outside and waiting", [](CMVOrvaneHuman*) {}, true },
        { "inside", [](CMVOrvaneHuman* v) { v->InsideBuilding = 1; }, false },
        { "on an errand", [](CMVOrvaneHuman* v) { v->OnErrand = 1; }, false },
        { "on the way", [](CMVOrvaneHuman* v) { v->AIState = EHMN_AIS_GoToWork; }, false },
        { "path being computed", [](CMVOrvaneHuman* v) { v->MovementPathStatus = PATH_QUEUED; }, false },
    };
    for (const Case& c : cases) {
        CMVOrvaneHuman* v = Person(SMITH, 0.0f);
        v->WorkBuilding = smithy;
        c.Change(v);
        // Read after the change, so the case that is already on the way is compared with walking,
        // not with waiting.
        const int32_t state = v->AIState;
        Run();
        if (c.Called) {
            ExpectSentTo(v, smithy, EHMN_AIS_EnterInWorkPlace, 82, c.What);
            EXPECT_FLOAT_EQ(15.0f, v->AIDestination.x) << c.What;
        } else {
            EXPECT_EQ(state, v->AIState) << c.What;
        }
        v->WorkBuilding = nullptr;
        v->AIActionObject = nullptr;
        // Only this case's villager is deleted, after he is unbound, and the smithy stays for the
        // next case. He is the last in the container because each case adds just one.
        People.DeletePointer((int32_t)People.ElementNum() - 1);
    }
}

TEST_F(JobAssignmentTest, WorkBuildingsTakeOneWorkerMoreOrLessPerCall)
{
    CMVOrvaneProductionBuilding* smithy = Building(20, 8, -10.0f);
    // Two fields with similar names: WorkersWanted says whether the building takes workers at all,
    // and WantedWorkers is the number the player asks for. The end of the test relies on the
    // difference.
    smithy->WorkersWanted = 1;
    smithy->MaxWorkers = 2;
    smithy->WantedWorkers = 2;
    smithy->WorkerProfession = SMITH;
    smithy->AssignedWorkers = 2;               // the distribution's share of the smiths
    CMVOrvaneHuman* a = Person(SMITH, 0.0f);
    CMVOrvaneHuman* b = Person(SMITH, 1.0f);
    Person(CARRIER, 0.5f);                     // another profession never joins
    Run();
    ASSERT_EQ(1u, smithy->Workers.ElementNum());
    EXPECT_EQ(a, smithy->Workers[0]);          // the nearest smith first
    EXPECT_EQ(smithy, a->WorkBuilding);
    // The carrier at 0.5 is now nearer than the second smith, 10.5 against 11 from the smithy, yet
    // the smith is the one who joins.
    Run();
    EXPECT_EQ(2u, smithy->Workers.ElementNum());
    EXPECT_EQ(smithy, b->WorkBuilding);
    Run();
    EXPECT_EQ(2u, smithy->Workers.ElementNum());   // full: nobody else
    smithy->WantedWorkers = 1;                 // the player lowers the wanted count
    Run();
    EXPECT_EQ(1u, smithy->Workers.ElementNum());
    // With a wanted count of 0 the last smith would be cut if the building still took part in the
    // staffing. With the switch at 0 he stays.
    smithy->WorkersWanted = 0;                 // a building that takes no workers is left alone
    smithy->WantedWorkers = 0;
    Run();
    EXPECT_EQ(1u, smithy->Workers.ElementNum());
}

// The goal is the smaller of the share and the player's count, and a call moves one worker towards
// it. With a share of 1, a count of 2 and two smiths present, one leaves; with a share of 2, a
// count of 1 and one smith, nobody comes.
TEST_F(JobAssignmentTest, WorkBuildingsAreStaffedToTheirShareWithinThePlayersCount)
{
    struct Case {
        int32_t Assigned, Wanted, Start, After;
        const char* What;
    } cases[] = {
        { 1, 2, 0, 1, "one short of its share" },
        { 1, 2, 1, 1, "at its share, below the player's count: nobody more" },
        { 1, 2, 2, 1, "above its share: one goes" },
        { 2, 1, 1, 1, "a share above the player's count takes nobody" },
        { 2, 1, 2, 1, "the player lowered his count: one goes" },
        { 0, 2, 0, 0, "no share" },
    };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* smithy = Building(20, 8, -10.0f);
        smithy->WorkersWanted = 1;
        smithy->MaxWorkers = 2;
        smithy->WorkerProfession = SMITH;
        smithy->AssignedWorkers = c.Assigned;
        smithy->WantedWorkers = c.Wanted;
        // No case starts with more than two of the three, so a free smith is always at hand. Where
        // nobody joins, it is the rule that holds him back and not a lack of smiths.
        CMVOrvaneHuman* smiths[3] = { Person(SMITH, 0.0f), Person(SMITH, 1.0f), Person(SMITH, 2.0f) };
        for (int32_t i = 0; i < c.Start; i++) {
            AddBuildingWorker(smithy, smiths[i]);
        }
        Run();
        EXPECT_EQ((uint32_t)c.After, smithy->Workers.ElementNum()) << c.What;
        smithy->Workers.ClearPointers();
        // A smithy left standing would compete for the smiths of the next case, so it is flagged
        // together with them.
        smithy->RemovalFlag = 1;
        for (CMVOrvaneHuman* v : smiths) {
            v->WorkBuilding = nullptr;
            v->AIActionObject = nullptr;
            v->RemovalFlag = 1;
        }
    }
}

TEST_F(JobAssignmentTest, TwoWorkBuildingsShareTheProfessionAsTheDistributionAllotsIt)
{
    CMVOrvaneProductionBuilding* first = Building(20, 8, 0.0f);
    CMVOrvaneProductionBuilding* second = Building(20, 8, 50.0f);
    for (CMVOrvaneProductionBuilding* b : { first, second }) {
        b->WorkersWanted = 1;
        b->MaxWorkers = b->WantedWorkers = 2;
        b->WorkerProfession = SMITH;
        b->AssignedWorkers = 1;                // two smiths over two buildings: one each
    }
    // The first building had both before the second was built.
    AddBuildingWorker(first, Person(SMITH, 1.0f));
    AddBuildingWorker(first, Person(SMITH, 2.0f));
    // A call changes a building by at most one worker, and the second building can get its smith
    // only after the first has let one go. Four calls leave time for both steps and would also
    // show the smiths moving back again.
    for (int32_t i = 0; i < 4; i++) {
        Run();
    }
    EXPECT_EQ(1u, first->Workers.ElementNum());
    EXPECT_EQ(1u, second->Workers.ElementNum());   // the first building does not keep both
    first->Workers.ClearPointers();
    second->Workers.ClearPointers();
}

// Two conditions must hold together, closeness and nearly the same heading. The cases put the
// distance limit between about 1.4 and 3, and the angle limit between about 0.15 and 0.29 radians.
// One walker then speeds up by 0.2 and the other slows down by as much.
TEST_F(JobAssignmentTest, TwoWalkersSideBySideAreSpreadALoneWalkerIsNot)
{
    struct Case {
        const char* What;
        float       SecondX, SecondZ;          // where the second walker is
        qeFloat3    SecondForward;
        float       First, Second;
    } cases[] = {
        { "side by side", 1.0f, 0.0f, qeFloat3(0, 0, 1), 0.2f, -0.2f },
        { "3 apart", 3.0f, 0.0f, qeFloat3(0, 0, 1), 0.0f, 0.0f },
        { "crossing at 0.3 rad", 1.0f, 0.0f, qeFloat3(0.3f, 0, 1), 0.0f, 0.0f },
        { "0.15 rad apart", 1.0f, 1.0f, qeFloat3(0.15f, 0, 1), 0.2f, -0.2f },
    };
    for (const Case& c : cases) {
        CMVOrvaneHuman* u = Person(SMITH, 0.0f, 50);   // children: the villager pass leaves them be
        CMVOrvaneHuman* v = Person(SMITH, c.SecondX, 50);
        v->Position.z = c.SecondZ;
        u->Assembly = new QE_Assembly;
        v->Assembly = new QE_Assembly;
        u->CurrentSpeed = 1.0f;
        u->ForwardVector = qeFloat3(0, 0, 1);
        v->ForwardVector = c.SecondForward;
        // He is about 100 away from the pair, so his bonus must come out as 0 whatever the pair
        // does.
        CMVOrvaneHuman* lone = Person(SMITH, 100.0f, 50);
        lone->Assembly = new QE_Assembly;
        lone->CurrentSpeed = 1.0f;
        lone->SpeedBonus = 0.5f;               // last frame's bonus is taken away
        Run();
        EXPECT_FLOAT_EQ(c.First, u->SpeedBonus) << c.What;
        EXPECT_FLOAT_EQ(c.Second, v->SpeedBonus) << c.What;
        EXPECT_FLOAT_EQ(0.0f, lone->SpeedBonus) << c.What;
        TearDown();
        SetUp();
    }
}

} // namespace
