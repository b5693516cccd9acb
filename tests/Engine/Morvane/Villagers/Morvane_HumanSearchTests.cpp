// The free-worker searches: who counts as free, the nearest of a profession on the ground,
// the general worker fallback and its 0.6 rule, the farmers' rule, the wall exception,
// the reports of stale bindings and the new worker of game mode 2.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_NameTables.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <string>

namespace {

// Checks which villager each search returns from small hand-built lists, and what it logs and
// caches on the way. The Search fixture points the global service records at its own containers
// before a test and unhooks them afterwards, because the searches take only the people list as an
// argument and find buildings, orchards and trees through those globals. Person appends villagers
// in call order, which decides ties. The ray pick and farmer row tests stand outside the fixture,
// so they set and restore the globals they touch themselves.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const int32_t SMITH = 5;
CMVOrvaneHuman* Picked = nullptr;
// Takes the place of the real selection call in HumanLife, so the pick test can read from Picked
// whom the pick handed over, or that it handed over nobody.
void FakeSelect(CMVOrvaneHuman* villager) { Picked = villager; }                       // any profession row but the worker's and the farmer's

// The containers are destroyed in reverse order of declaration, People last. A villager still
// bound to a tree or building would then outlive what it points at, so TearDown cuts those links
// while everything is alive.
class Search : public ::testing::Test {
protected:
    CContainer<CMVOrvaneHuman>              People{ 8, 8 };
    CContainer<CMVOrvaneProductionBuilding> Buildings{ 4, 4 };
    CContainer<CMVOrvaneOrchard>            Orchards{ 2, 2 };
    CContainer<CMVOrvaneTree>               Trees{ 2, 2 };
    static int32_t                          WallType;
    static int32_t                          ShopType;

    static void SetUpTestSuite()
    {
        // The tables are global to the process and another suite may have loaded them already, so
        // they are loaded only when none are there.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // A building type of class 5 (column 10): a wall.
        const wChar* row[24] = { L"0", L"TestWall", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"5" };
        // The initializer sets columns 0 to 10 and leaves null pointers behind them. Columns 11 to
        // 23 get a text as well, so that the row handed over has one in each of its 24 columns.
        for (int32_t c = 11; c < 24; c++) {
            row[c] = L"0";
        }
        // The index that comes back is the building type to use in the tests. The shop reuses the
        // same array with only the name and column 10 changed, so the class is the one value by
        // which the two types differ in behaviour.
        WallType = AddBaseRow(TABLE_BUILDINGS, row, 24);
        row[1] = L"TestShop";
        row[10] = L"0";
        ShopType = AddBaseRow(TABLE_BUILDINGS, row, 24);
    }
    void SetUp() override
    {
        HumanCity = HumanCityValues{};
        HumanPathServices.Buildings = &Buildings;
        HumanPathServices.Orchards = &Orchards;
        CityTrees.Trees = &Trees;
        // -2 means the farmer row has not been looked up yet, whereas -1 would be kept as a
        // missing row. Starting from -2 makes each test do its own look-up.
        HumanFarmerRow = -2;
    }
    void TearDown() override
    {
        // The links are cut from both sides, villager to object here and tree to villager below,
        // before the globals let go of the containers.
        for (uint32_t i = 0; i < People.ElementNum(); i++) {
            People[i]->AIActionObject = nullptr;
        }
        for (uint32_t i = 0; i < Trees.ElementNum(); i++) {
            Trees[i]->Worker = nullptr;
        }
        HumanPathServices.Buildings = nullptr;
        HumanPathServices.Orchards = nullptr;
        CityTrees.Trees = nullptr;
        HumanCity = HumanCityValues{};
    }
    // Mind the order of the coordinates: x, then z, and the height y last, since nearly all cases
    // need only a place on the ground. The villager starts out free: 300 months is 25 years, well
    // past the adult limit, and it waits with no work. Profession 0 is the worker.
    CMVOrvaneHuman* Person(int32_t profession, float x, float z = 0.0f, float y = 0.0f)
    {
        CMVOrvaneHuman* v = People.Add(new CMVOrvaneHuman);
        v->Age = 300;
        v->Profession = profession;
        v->AIState = EHMN_AIS_Wait;
        v->Position = qeFloat3(x, y, z);
        return v;
    }
};
int32_t Search::WallType = -1;
int32_t Search::ShopType = -1;

// Each case starts from a free villager and changes one thing, so a failure names the single
// condition at fault. The predicate and both searches must agree on it.
TEST_F(Search, OnlyAFreeAdultInAnInterruptibleStateIsFound)
{
    // Only the addresses of these two integers are used, as pointers that are not null. They are
    // no real pile or building and must not be followed.
    int32_t pile = 0, building = 0;
    struct Case {
        const char* Name;
        void (*Change)(CMVOrvaneHuman*, void*);
        bool Free;
    } cases[] = {
        { "waiting adult", [](CMVOrvaneHuman*, void*) {}, true },
        { "removed", [](CMVOrvaneHuman* v, void*) { v->RemovalFlag = 1; }, false },
        { "path waiting", [](CMVOrvaneHuman* v, void*) { v->MovementPathStatus = PATH_REQUESTED; }, false },
        { "path processing", [](CMVOrvaneHuman* v, void*) { v->MovementPathStatus = PATH_QUEUED; }, false },
        { "no path", [](CMVOrvaneHuman* v, void*) { v->MovementPathStatus = PATH_NOT_FOUND; }, false },
        { "path ready", [](CMVOrvaneHuman* v, void*) { v->MovementPathStatus = PATH_DONE; }, true },
        { "young, 143 months", [](CMVOrvaneHuman* v, void*) { v->Age = 143; }, false },
        { "adult, 144 months", [](CMVOrvaneHuman* v, void*) { v->Age = 144; }, true },
        { "employed", [](CMVOrvaneHuman* v, void* b) { v->WorkBuilding = static_cast<QEActor*>(b); }, false },
        { "pile reserved", [](CMVOrvaneHuman* v, void* p) { v->ReservedForCarring = static_cast<CMVOrvaneResourceInWorld*>(p); }, false },
        { "going to work", [](CMVOrvaneHuman* v, void*) { v->AIState = EHMN_AIS_GoToWork; }, false },
        { "inside, working", [](CMVOrvaneHuman* v, void*) { v->AIState = EHMN_AIS_EnterInWorkPlace; }, false },
    };
    // The states in which a villager may be called away. Going to work and being inside at work
    // are covered as refusals in the table above.
    const int32_t freeStates[] = { EHMN_AIS_None, EHMN_AIS_Wait, EHMN_AIS_GoHome, EHMN_AIS_GoAround, EHMN_AIS_WaitInside,
                                   EHMN_AIS_GoToRest };
    for (const Case& c : cases) {
        CMVOrvaneHuman* v = Person(SMITH, 3.0f);
        // The first letter of the name picks the pointer: "employed" is the one case that starts
        // with an e and gets the building, the rest get the pile. A new case starting with e would
        // get the building too.
        c.Change(v, c.Name[0] == 'e' ? (void*)&building : (void*)&pile);
        EXPECT_EQ(c.Free, IsHumanFreeForWork(v)) << c.Name;
        EXPECT_EQ(c.Free ? v : nullptr, GetNearFreeProfessionHuman(&People, qeFloat3(), SMITH)) << c.Name;
        // The list holds no worker, so the fallback has nobody to offer and a refused smith must
        // give null here as well.
        EXPECT_EQ(c.Free ? v : nullptr, GetNearFreeProfessionOrWorkerHuman(&People, qeFloat3(), SMITH)) << c.Name;
        // The fake addresses are taken out before the villager is deleted, so its clean-up cannot
        // follow them.
        v->WorkBuilding = nullptr;
        v->ReservedForCarring = nullptr;
        // Leaves the list empty, so that the next case searches among its own villager alone.
        People.DeletePointer((int32_t)People.ElementNum() - 1);
    }
    for (int32_t state : freeStates) {
        CMVOrvaneHuman* v = Person(SMITH, 3.0f);
        v->AIState = state;
        EXPECT_TRUE(IsHumanFreeForWork(v)) << state;
        People.DeletePointer(0);
    }
}

// The steps build on one another: villagers are made busy or free again in turn, and each
// expectation depends on the states left by the one before.
TEST_F(Search, TheProfessionSearchTakesTheNearestOnTheGroundAndTheFirstOnATie)
{
    CMVOrvaneHuman* high = Person(SMITH, 5.0f, 0.0f, 100.0f);   // 5 on the ground, far above
    CMVOrvaneHuman* low = Person(SMITH, 6.0f);
    Person(0, 1.0f);                                         // a worker is never taken here
    // In space the high smith is about 100.1 away and the low one 6, so taking the high one shows
    // that only x and z count.
    EXPECT_EQ(high, GetNearFreeProfessionHuman(&People, qeFloat3(), SMITH));

    // It stands at (0, 5) and the high smith at (5, 0), both exactly 5 away. A later villager must
    // be strictly nearer to replace the one already found.
    CMVOrvaneHuman* tie = Person(SMITH, 0.0f, 5.0f);         // the same ground distance, later
    EXPECT_EQ(high, GetNearFreeProfessionHuman(&People, qeFloat3(), SMITH));
    high->AIState = EHMN_AIS_GoToWork;         // busy: the later of equals is found
    EXPECT_EQ(tie, GetNearFreeProfessionHuman(&People, qeFloat3(), SMITH));
    tie->AIState = EHMN_AIS_GoToWork;
    EXPECT_EQ(low, GetNearFreeProfessionHuman(&People, qeFloat3(), SMITH));
    high->AIState = EHMN_AIS_Wait;
    EXPECT_EQ(nullptr, GetNearFreeProfessionHuman(&People, qeFloat3(), SMITH + 1));
    // The free smiths stand at x = 5 and x = 6, so they are 4995 and 4994 away from this point and
    // out of reach, although they are the nearest there are.
    EXPECT_EQ(nullptr, GetNearFreeProfessionHuman(&People, qeFloat3(5000.0f, 0.0f, 0.0f), SMITH));   // beyond 3000
}

// The rows at 20 fix the limit at 12: 11 and 12 pass, 13 does not, so the comparison includes
// equality. The rows at 15 and 16 show that a smith within 16 is kept even with a worker standing
// 1 away. With no smith at all the 0.6 rule has nothing to compare with, and the worker at 50 is
// taken.
TEST_F(Search, TheWorkerFallbackRunsOnlyPast16AndWinsAtSixTenthsOfTheDistance)
{
    struct Case {
        float Skilled;                         // <0: none of the profession
        float Worker;
        bool  WorkerChosen;
    } cases[] = {
        { 20.0f, 11.0f, true },                // 11 <= 0.6 x 20
        { 20.0f, 12.0f, true },                // exactly 0.6 x 20
        { 20.0f, 13.0f, false },
        { 15.0f, 1.0f, false },                // within 16: the second pass does not run
        { 16.0f, 1.0f, false },
        { -1.0f, 50.0f, true },
        { 20.0f, 25.0f, false },               // the worker must be nearer than the first
    };
    for (const Case& c : cases) {
        People.DeleteAllPointers();
        // The smith stands on the x axis and the worker on the z axis, so the numbers in the table
        // are their distances from the origin. A negative distance leaves the smith out, and the
        // wanted result is then the worker.
        CMVOrvaneHuman* skilled = c.Skilled >= 0.0f ? Person(SMITH, c.Skilled) : nullptr;
        CMVOrvaneHuman* worker = Person(0, 0.0f, c.Worker);
        CMVOrvaneHuman* want = c.WorkerChosen ? worker : skilled;
        EXPECT_EQ(want, GetNearFreeProfessionOrWorkerHuman(&People, qeFloat3(), SMITH)) << c.Skilled << " " << c.Worker;
    }
}

// The two busy farmers have no WorkBuilding set and count as free by the general test. Only the
// worker lists of the orchard and the barn give them away, and those are what the farmers' rule
// reads.
TEST_F(Search, AFarmerAtWorkElsewhereIsPassedOverForAFarmButNotForOtherWork)
{
    const int32_t farmer = GetFieldId(TABLE_PROFESSIONS, L"Farmer");
    ASSERT_GE(farmer, 0);
    CMVOrvaneHuman* atOrchard = Person(farmer, 2.0f);
    CMVOrvaneHuman* inBarn = Person(farmer, 3.0f);
    CMVOrvaneHuman* idle = Person(farmer, 9.0f);
    Orchards.AddNew()->Workers.Add(atOrchard);
    CMVOrvaneProductionBuilding* barn = Buildings.AddNew();
    barn->WorkerProfession = farmer;
    barn->Workers.Add(inBarn);
    // The farmers at 2 and 3 are nearer but listed at work, so the one at 9 is taken.
    EXPECT_EQ(idle, GetNearFreeProfessionHuman(&People, qeFloat3(), farmer));
    // The search itself filled the cache, which SetUp had put back to -2.
    EXPECT_EQ(farmer, HumanFarmerRow);

    barn->WorkerProfession = SMITH;            // a building of another trade does not count
    // The farmer at 2 stays excluded by the orchard, so the answer moves from 9 to 3 and not to 2.
    EXPECT_EQ(inBarn, GetNearFreeProfessionHuman(&People, qeFloat3(), farmer));
    // The other search has no farmers' rule.
    EXPECT_EQ(atOrchard, GetNearFreeProfessionOrWorkerHuman(&People, qeFloat3(), farmer));
    // People holds these villagers, so the worker lists give them up before the containers are
    // destroyed.
    Orchards[0]->Workers.ClearPointers();
    barn->Workers.ClearPointers();
}

// One villager is bound in turn to its house, a wall and a shop through AIActionObject. Only the
// wall makes the search refuse it. The shop gives a report in the log, and the villager is
// returned all the same.
TEST_F(Search, AVillagerBoundToAWallIsRefusedAndOneAtHomeOrAnotherBuildingIsTaken)
{
    CMVOrvaneProductionBuilding* shop = Buildings.AddNew();
    CMVOrvaneProductionBuilding* wall = Buildings.AddNew();
    CMVOrvaneProductionBuilding* house = Buildings.AddNew();
    shop->BuildingType = ShopType;
    wall->BuildingType = WallType;
    house->BuildingType = 0;
    // Checks the premise first: if the added rows did not give the classes meant, the results
    // below would prove nothing.
    ASSERT_TRUE(IsWallClassBuilding(wall));
    ASSERT_FALSE(IsWallClassBuilding(shop));
    ASSERT_FALSE(IsWallClassBuilding(house));
    CMVOrvaneHuman* v = Person(0, 1.0f);

    // A worker resting in its house is bound to it: it is free for a builder's errand.
    v->Home = house;
    v->AIActionObject = house;
    v->AIState = EHMN_AIS_WaitInside;
    EXPECT_EQ(v, GetNearFreeProfessionHuman(&People, qeFloat3(), 0));
    v->AIState = EHMN_AIS_Wait;

    // Bound to a wall it stays there, whatever else it stands beside.
    v->AIActionObject = wall;
    // He is the only villager in the list, so refusing him leaves no result.
    EXPECT_EQ(nullptr, GetNearFreeProfessionHuman(&People, qeFloat3(), 0));
    CMVOrvaneHuman* other = Person(0, 50.0f);
    // A villager 50 away is taken over the one at 1, so the wall skips a candidate and does not
    // end the search.
    EXPECT_EQ(other, GetNearFreeProfessionHuman(&People, qeFloat3(), 0)) << "the one at the wall is not passed over";
    // Removed again, so that the villager at the shop is the only candidate in the steps that
    // follow.
    other->RemovalFlag = 1;

    v->AIActionObject = shop;
    shop->PreBuildCarriers.Add(v);                     // still a carrier there: reported, returned
    // The capture starts here, after the wall steps, so the counts below belong to the shop alone.
    LogCapture log;
    EXPECT_EQ(v, GetNearFreeProfessionHuman(&People, qeFloat3(), 0));
    EXPECT_EQ(1, log.Count("AIActionObject != NULL AIActionObjectType:28"));
    // The report of the profession search carries the name GetNearFreeCarrierHuman, that of the
    // other search its own name. The two lines can therefore be counted apart in one capture.
    EXPECT_EQ(1, log.Count("Warning! GetNearFreeCarrierHuman Building 1"));
    EXPECT_EQ(v, GetNearFreeProfessionOrWorkerHuman(&People, qeFloat3(), 0));
    EXPECT_EQ(1, log.Count("Error! GetNearFreeProfessionOrWorkerHuman Building 1"));
    shop->PreBuildCarriers.ClearPointers();
    // The house lies in Buildings, which is destroyed before People.
    v->Home = nullptr;
}

TEST_F(Search, ATreeThatStillNamesTheVillagerIsReported)
{
    CMVOrvaneTree* tree = Trees.AddNew();
    CMVOrvaneHuman* v = Person(SMITH, 1.0f);
    v->AIActionObject = tree;
    // The binding goes both ways. The report depends on this side of it, the tree naming the
    // villager.
    tree->Worker = v;
    LogCapture log;
    EXPECT_EQ(v, GetNearFreeProfessionHuman(&People, qeFloat3(), SMITH));
    EXPECT_EQ(1, log.Count("Warning! GetNearFreeCarrierHuman Tree 1"));
    EXPECT_EQ(v, GetNearFreeProfessionOrWorkerHuman(&People, qeFloat3(), SMITH));
    EXPECT_EQ(1, log.Count("Error! GetNearFreeProfessionOrWorkerHuman Tree 1"));
    tree->Worker = nullptr;
    EXPECT_EQ(v, GetNearFreeProfessionHuman(&People, qeFloat3(), SMITH));
    // The villager still points at the tree, but the tree no longer names him, so the count stays
    // at 1 after another search.
    EXPECT_EQ(1, log.Count("GetNearFreeCarrierHuman Tree"));
}

// The same busy smith gives null outside mode 2 and a new villager in it. The list must not grow
// in the first case and must grow by exactly one in the second.
TEST_F(Search, InGameModeTwoNobodyFreeBringsANewAdultOfTheProfession)
{
    CMVOrvaneHuman* busy = Person(SMITH, 1.0f);
    busy->AIState = EHMN_AIS_GoToWork;
    EXPECT_EQ(nullptr, GetNearFreeProfessionHuman(&People, qeFloat3(), SMITH));
    EXPECT_EQ(nullptr, GetNearFreeProfessionOrWorkerHuman(&People, qeFloat3(), SMITH));
    EXPECT_EQ(1u, People.ElementNum());

    HumanCity.GameMode = 2;
    using Search_t = CMVOrvaneHuman* (*)(CContainer<CMVOrvaneHuman>*, const qeFloat3&, int32_t);
    // Both searches have the same signature, so one loop puts them through the same checks. The
    // second turn starts with the busy smith and the villager made by the first.
    for (Search_t search : { (Search_t)GetNearFreeProfessionHuman, (Search_t)GetNearFreeProfessionOrWorkerHuman }) {
        const uint32_t before = People.ElementNum();
        CMVOrvaneHuman* made = search(&People, qeFloat3(20.0f, 0.0f, 30.0f), SMITH);
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(before + 1, People.ElementNum());
        // The new villager is appended, so its index is the old element count.
        EXPECT_EQ(made, People[before]);
        // 216 months is 18 years, above the adult limit of 144.
        EXPECT_EQ(216, made->Age);
        EXPECT_EQ(SMITH, made->Profession);
        EXPECT_TRUE(made->Gender == 0 || made->Gender == 1);
        // The new villager may stand up to 1 unit off the place asked for, along x and along z.
        EXPECT_NEAR(20.0f, made->Position.x, 1.0f);
        EXPECT_NEAR(30.0f, made->Position.z, 1.0f);
        made->AIState = EHMN_AIS_GoToWork;     // busy: the next call makes another
    }
}

// Five villagers share one spot, so the order in the list decides. The first three have to be
// passed over for different reasons before the fourth can be picked. The radius of 2 gives a
// sphere of 1 around the origin, and the segment that ends at y = 2 stops 1 short of it.
TEST(PickHuman, TheFirstShownVillagerWhoseHalfRadiusSphereTheSegmentMeetsIsSelected)
{
    HumanLife = HumanLifeValues{};
    HumanLife.SelectHuman = FakeSelect;
    CContainer<CMVOrvaneHuman> people{ 4, 4 };
    auto add = [&](float x, float radius) {
        CMVOrvaneHuman* v = people.Add(new CMVOrvaneHuman);
        v->Assembly = new QE_Assembly;
        v->Assembly->FrustumRadius = radius;
        v->Position = qeFloat3(x, 0.0f, 0.0f);
        return v;
    };
    CMVOrvaneHuman* hidden = add(0.0f, 2.0f);
    CMVOrvaneHuman* removed = add(0.0f, 2.0f);
    CMVOrvaneHuman* exact = add(0.0f, 2.0f);     // asks for its collision mesh, which misses
    CMVOrvaneHuman* first = add(0.0f, 2.0f);
    CMVOrvaneHuman* second = add(0.0f, 2.0f);
    hidden->Assembly->Shown = 0;
    removed->RemovalFlag = 1;
    exact->Assembly->Hittable = 1;
    exact->Assembly->CollisionMesh = 0xFFFE;      // no such mesh slot: never hit
    struct Case {
        qeFloat3        Start, End;
        CMVOrvaneHuman* Want;
    } cases[] = {
        { qeFloat3(0.0f, 10.0f, 0.9f), qeFloat3(0.0f, -10.0f, 0.9f), first },    // 0.9 from the centre: inside 1
        { qeFloat3(0.0f, 10.0f, 1.1f), qeFloat3(0.0f, -10.0f, 1.1f), nullptr },  // outside half the radius
        { qeFloat3(0.0f, 10.0f, 0.0f), qeFloat3(0.0f, 2.0f, 0.0f), nullptr },    // the segment stops short
        { qeFloat3(0.0f, 0.5f, 0.0f), qeFloat3(0.0f, 0.5f, 0.0f), first },       // a point inside
    };
    for (const Case& c : cases) {
        // The address of the list serves as a mark that no villager can have. It is only compared,
        // and finding it again after a miss shows that the selection was not called.
        Picked = reinterpret_cast<CMVOrvaneHuman*>(&people);   // unchanged on a miss
        CMVOrvaneHuman* got = PickHumanByRay(&people, c.Start, c.End);
        EXPECT_EQ(c.Want, got);
        EXPECT_EQ(c.Want ? c.Want : reinterpret_cast<CMVOrvaneHuman*>(&people), Picked);
    }
    first->Assembly->Hittable = 1;              // asks for the exact test without a mesh: the sphere decides
    EXPECT_EQ(first, PickHumanByRay(&people, qeFloat3(0.0f, 10.0f, 0.0f), qeFloat3(0.0f, -10.0f, 0.0f)));
    // With the first hidden, the pick goes on to the next in the list at the same spot.
    first->Assembly->Shown = 0;
    EXPECT_EQ(second, PickHumanByRay(&people, qeFloat3(0.0f, 10.0f, 0.0f), qeFloat3(0.0f, -10.0f, 0.0f)));
    EXPECT_EQ(nullptr, PickHumanByRay(nullptr, qeFloat3(), qeFloat3()));
    // The made-up mesh slot is taken out before the villagers are released.
    exact->Assembly->CollisionMesh = -1;
    for (uint32_t i = 0; i < people.ElementNum(); i++) {
        people[i]->ReleaseHuman();
    }
    // Takes FakeSelect out again, so later tests do not select through it.
    HumanLife = HumanLifeValues{};
}

} // namespace

// The one farmer row every farmer rule and view asks: looked up by name once, then kept,
// a missing row included (one "Error!" line, no second look-up).
TEST(FarmerProfession, TheRowIsLookedUpOnceAndKeptEvenWhenMissing)
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    // The cache holds -2 before the first look-up, -1 for a missing row and the row number
    // otherwise. The cached 4 differs from the shipped row 9 on purpose: getting 4 back shows that
    // the table was not asked.
    struct Case {
        const char* Name;
        int32_t     Cached;                    // the cache before the calls
        bool        Tables;                    // the shipped tables are loaded
        int32_t     Want;
        int         ErrorLines;                // look-up failures logged over two calls
    } cases[] = {
        { "first call, shipped table", -2, true, 9, 0 },
        { "found before, kept", 4, true, 4, 0 },
        { "missing before, not looked up again", -1, true, -1, 0 },
        { "no professions table", -2, false, -1, 1 },
    };
    for (const Case& c : cases) {
        if (!c.Tables) {
            // Without tables the first call fails and logs, and the second finds -1 in the cache.
            // That is why two calls give one error line.
            ReleaseBase();
        }
        HumanFarmerRow = c.Cached;
        LogCapture log;
        EXPECT_EQ(c.Want, FarmerProfessionRow()) << c.Name;
        EXPECT_EQ(c.Want, FarmerProfessionRow()) << c.Name;
        EXPECT_EQ(c.Want, HumanFarmerRow) << c.Name;
        EXPECT_EQ(c.ErrorLines, log.Count("Error! GetFieldId(Wrong Base Link)")) << c.Name;
        EXPECT_EQ(c.ErrorLines, log.Count("(Farmer)")) << c.Name;
        if (!c.Tables) {
            // The tables are shared by the whole process, so they are loaded again for whatever
            // runs next.
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    HumanFarmerRow = -2;
}
