// What felled trees and finished stones leave: the ordering building's store and drop
// point, the ground piles with their carrier, and the pile limits.
#include "Morvane_NatureDelivery.h"
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One building's store as the fake services show it.
struct FakeStore {
    // Answer of the StoreSlot service. While it is false, nothing goes to the store and the whole
    // amount lands at the drop point.
    bool    HasSlot = false;
    int32_t Capacity = 0;
    int32_t Stored = 0;
    // When true, delivery raises the slot through AddToStoreSlot instead of laying down a new
    // store pile.
    bool    PileHolds = false;
    int32_t Added = 0;
    // Borrowed pointers: the piles belong to Stock, so this list is stale once
    // ReleaseResourcesInWorld has run.
    std::vector<CMVOrvaneResourceInWorld*> StorePiles;
};
// The lambdas in SetUp capture nothing, so the state they answer from has to live at namespace
// scope.
FakeStore Store;
// StoreAt and DropAt differ in x and z, the two coordinates PileAmountsAt compares, so store piles
// and dropped piles are never counted together.
const qeFloat3 StoreAt(5, 0, 5);
const qeFloat3 DropAt(9, 0, 1);

class NatureDeliveryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The base tables outlive a single suite, so they are loaded only if no earlier suite has
        // done it.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        ForgetNatureDeliveryRows();
        Stock = std::make_unique<CMVOrvaneResources>();
        // Every expected pile list in these tests is worked out from this limit of 4.
        Stock->PileSize = 4;
        InitResourceTemplateList(&Templates);
        ResourcePileServicesTable.Templates = &Templates;
        Store = FakeStore();
        // Starts from a default table so that no service set by an earlier test stays in place.
        NatureStoreServicesTable = NatureStoreServices();
        // Ignores the building and the resource: whatever is asked, capacity, stored amount and
        // the slot's existence come from Store.
        NatureStoreServicesTable.StoreSlot = [](QEActor*, int32_t, int32_t* c, int32_t* s) {
            *c = Store.Capacity;
            *s = Store.Stored;
            return Store.HasSlot;
        };
        NatureStoreServicesTable.AddToStoreSlot = [](QEActor*, int32_t, int32_t amount) { Store.Added += amount; };
        NatureStoreServicesTable.StorePileHolds = [](QEActor*, int32_t) { return Store.PileHolds; };
        NatureStoreServicesTable.AppendStorePile = [](QEActor*, CMVOrvaneResourceInWorld* p) { Store.StorePiles.push_back(p); };
        NatureStoreServicesTable.StorePoint = [](QEActor*) { return StoreAt; };
        NatureStoreServicesTable.DropPoint = [](QEActor*) { return DropAt; };
        // One past the hedge row is simply a building type that is not a hedge. The distinction
        // matters because a hedge as destination is handled like no destination at all.
        Workshop.BuildingType = HedgeBuildingRow() + 1;
        Hedge.BuildingType = HedgeBuildingRow();
        Farm.Kind = 29;
        Pen.Kind = 32;
    }
    void TearDown() override
    {
        // The order matters: piles go first, then the shared table drops its pointer, and only
        // then is the template list it pointed to released.
        ReleaseResourcesInWorld(Stock.get());
        ResourcePileServicesTable.Templates = nullptr;
        ReleaseResourceTemplateList(&Templates);
        NatureStoreServicesTable = NatureStoreServices();
        ForgetNatureDeliveryRows();
    }
    // Gives the amounts in list order, so the expected lists also check the order in which piles
    // are made. Coordinates are compared exactly and the height is ignored.
    std::vector<int32_t> PileAmountsAt(const qeFloat3& at)
    {
        std::vector<int32_t> amounts;
        for (uint32_t i = 0; i < Stock->ResourcesInWorld.ElementNum(); i++) {
            const CMVOrvaneResourceInWorld* p = Stock->ResourcesInWorld[i];
            if (p->Position.x == at.x && p->Position.z == at.z) {
                amounts.push_back(p->Amount);
            }
        }
        return amounts;
    }

    CMVOrvaneResourcesTemplateList     Templates;
    std::unique_ptr<CMVOrvaneResources> Stock;
    CMVOrvaneProductionBuilding        Workshop;
    CMVOrvaneProductionBuilding        Hedge;
    QEActor                            Farm;
    QEActor                            Pen;
};

TEST_F(NatureDeliveryTest, TheRowsOfHedgeAndLumberComeFromTheBaseTables)
{
    // The expected rows are looked up by name in tables 32 and 34, so the test holds when rows
    // move in the data.
    EXPECT_EQ(GetFieldId(32, L"Hedge"), HedgeBuildingRow());
    EXPECT_GE(HedgeBuildingRow(), 0) << "the data tree's building table has no Hedge row";
    EXPECT_EQ(GetFieldId(34, L"Lumber"), LumberResourceRow());
    EXPECT_GE(LumberResourceRow(), 1);
}

// A finished stone ordered by a building: what fits in the store, the rest at the drop
// point in piles of at most the largest pile quantity (4 here).
TEST_F(NatureDeliveryTest, AStoneFillsTheBuildingStoreAndDropsTheRest)
{
    // storePile and addedToSlot exclude each other: what the store takes becomes either a new pile
    // or growth of the slot.
    struct Case {
        const char* name;
        bool    hasSlot;
        int32_t capacity, stored;
        bool    pileHolds;
        int32_t amount;
        std::vector<int32_t> storePile;   // amount of a new store pile, empty for none
        int32_t addedToSlot;
        std::vector<int32_t> dropped;
    };
    // First case traced: capacity 20 less 17 stored leaves 3 free, so 3 of the 10 are stored and
    // the other 7 drop as 4 and 3. The "all fits" case shows that the limit of 4 does not split a
    // store pile, which takes 10 at once.
    const Case cases[] = {
        { "3 free of 10: 3 stored in a new pile, 7 dropped", true, 20, 17, false, 10, { 3 }, 0, { 4, 3 } },
        { "3 free of 10 with a store pile: the slot grows", true, 20, 17, true, 10, {}, 3, { 4, 3 } },
        { "all fits", true, 50, 0, false, 10, { 10 }, 0, {} },
        { "a full slot takes nothing", true, 20, 20, false, 10, {}, 0, { 4, 4, 2 } },
        { "no slot: all dropped", false, 0, 0, false, 9, {}, 0, { 4, 4, 1 } },
        { "nothing to bring: no pile", true, 20, 0, false, 0, {}, 0, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReleaseResourcesInWorld(Stock.get());
        // Has to follow the release above, since StorePiles would otherwise keep pointers to the
        // previous case's piles.
        Store = FakeStore();
        Store.HasSlot = c.hasSlot;
        Store.Capacity = c.capacity;
        Store.Stored = c.stored;
        Store.PileHolds = c.pileHolds;
        CMVOrvaneStone stone;
        stone.Resource = 2;
        stone.Run.Amount = c.amount;
        stone.Destination = &Workshop;
        // Far from both StoreAt and DropAt, so a pile wrongly left at the stone itself would be
        // noticed below.
        stone.Position = qeFloat3(-20, 0, -20);
        const int32_t made = DeliverStoneYield(Stock.get(), &stone);
        EXPECT_EQ(c.storePile, PileAmountsAt(StoreAt));
        // Stops the test on a mismatch, because the loop below would pass without checking
        // anything if no pile had been appended.
        ASSERT_EQ(c.storePile.size(), Store.StorePiles.size());
        for (CMVOrvaneResourceInWorld* p : Store.StorePiles) {
            EXPECT_EQ(1, p->LaidDown) << "a store pile is not for idle carriers";
        }
        EXPECT_EQ(c.addedToSlot, Store.Added);
        EXPECT_EQ(c.dropped, PileAmountsAt(DropAt));
        EXPECT_TRUE(PileAmountsAt(stone.Position).empty());
        // The result counts new piles only. In the second case the 3 units added to the slot are
        // not counted, and the result is 2 for the dropped piles of 4 and 3.
        EXPECT_EQ((int32_t)(c.storePile.size() + c.dropped.size()), made);
        for (uint32_t i = 0; i < Stock->ResourcesInWorld.ElementNum(); i++) {
            EXPECT_EQ(2, Stock->ResourcesInWorld[i]->ResourceKind);
        }
    }
}

// The call-site codes name the drop-point and ground piles; a kind without a pile
// template makes them show in the error line.
TEST_F(NatureDeliveryTest, EachKindOfPlaceHasItsCallSiteCode)
{
    struct Case {
        const char* name;
        bool        stone;
        int         destination;   // 0 none, 1 workshop, 2 hedge, 3 farm, 4 pen
        int32_t     code;
    };
    // A hedge gives the same code as no destination, 92 for a tree and 88 for a stone. Farm and
    // pen share the code 93.
    const Case cases[] = {
        { "tree to a workshop", false, 1, 94 }, { "tree to a farm", false, 3, 93 },
        { "tree to a pen", false, 4, 93 },      { "tree to the ground", false, 0, 92 },
        { "tree for a hedge", false, 2, 92 },   { "stone to a workshop", true, 1, 90 },
        { "stone to a farm", true, 3, 89 },     { "stone to the ground", true, 0, 88 },
        { "stone for a hedge", true, 2, 88 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order must match the numbers explained at Case::destination, which index this array.
        QEActor* places[] = { nullptr, &Workshop, &Hedge, &Farm, &Pen };
        // Created anew for each case, so a line from an earlier case cannot satisfy the check.
        LogCapture log;
        const std::string line = "Error! CreateCityResourceInWorld: 0 0 Error:" + std::to_string(c.code);
        if (c.stone) {
            CMVOrvaneStone stone;
            stone.Resource = 0;
            stone.Run.Amount = 3;
            // Store is fresh from SetUp and has no slot, so for the workshop the whole amount goes
            // to the drop point and that place's code is the one logged.
            stone.Destination = places[c.destination];
            DeliverStoneYield(Stock.get(), &stone);
        } else {
            // A tree's resource is the "Lumber" row; an unknown row stands in for it here.
            ResourcePileServicesTable.Templates = nullptr;
            CMVOrvaneTree tree;
            tree.Run.Lumber = 3;
            tree.Destination = places[c.destination];
            DeliverTreeLumber(Stock.get(), &tree);
            // Put back at once, because the table is shared with the cases that follow.
            ResourcePileServicesTable.Templates = &Templates;
            // Both numbers before the code are the resource row, here the lumber row, where the
            // stone cases print 0 0.
            const std::string treeLine = "Error! CreateCityResourceInWorld: " + std::to_string(LumberResourceRow()) +
                                         " " + std::to_string(LumberResourceRow()) + " Error:" +
                                         std::to_string(c.code);
            EXPECT_TRUE(log.Contains(treeLine.c_str())) << log.Text();
            // Skips the check after the branch, whose line is built for resource 0.
            continue;
        }
        EXPECT_TRUE(log.Contains(line.c_str())) << log.Text();
    }
}

// On the ground: piles of at most the largest quantity at the tree's base or the stone's
// position, at least one, and the waiting villager carries the first away.
TEST_F(NatureDeliveryTest, GroundPilesGoToTheWaitingVillager)
{
    // errorLines counts complaints per delivery, not per pile: 9 lumber makes three piles, yet a
    // villager with full hands is reported once.
    struct Case {
        const char* name;
        bool    stone;
        int32_t amount;
        bool    villager, holdsSomething, villagerRemoved;
        std::vector<int32_t> piles;
        int     errorLines;
    };
    // An amount of 0 still gives one pile of 0 on the ground, unlike a delivery to a building,
    // where nothing to bring makes no pile.
    const Case cases[] = {
        { "tree of 6 lumber: only the first pile is offered", false, 6, true, false, false, { 4, 2 }, 0 },
        { "tree of 0 lumber still leaves a pile", false, 0, true, false, false, { 0 }, 0 },
        { "tree, villager holding a pile", false, 3, true, true, false, { 3 }, 1 },
        { "tree, removed villager", false, 3, true, false, true, { 3 }, 0 },
        { "tree, no villager", false, 9, false, false, false, { 4, 4, 1 }, 0 },
        { "tree of 9, villager holding a pile: one line", false, 9, true, true, false, { 4, 4, 1 }, 1 },
        { "stone of 10: only the first pile is offered", true, 10, true, false, false, { 4, 4, 2 }, 0 },
        { "stone, villager holding a pile", true, 5, true, true, false, { 4, 1 }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReleaseResourcesInWorld(Stock.get());
        CMVOrvaneHuman villager;
        // Three different values, so the error line checked below shows each state in its own
        // place.
        villager.AIState = 7;
        villager.AINextState = 8;
        villager.AILastState = 9;
        // A villager being removed gets no pile, and no error is logged for it either.
        villager.RemovalFlag = c.villagerRemoved ? 1 : 0;
        CMVOrvaneResourceInWorld held;
        if (c.holdsSomething) {
            villager.AIAttachedObject = &held;
        }
        const qeFloat3 at(12, 0, -7);
        LogCapture log;
        if (c.stone) {
            CMVOrvaneStone stone;
            stone.Resource = 2;
            stone.Run.Amount = c.amount;
            stone.Position = at;
            stone.WaitingVillager = c.villager ? &villager : nullptr;
            DeliverStoneYield(Stock.get(), &stone);
        } else {
            CMVOrvaneTree tree;
            tree.Run.Lumber = c.amount;
            // Kept apart from BasePosition, so that piles laid at Position instead of the base
            // would fail the check.
            tree.Position = qeFloat3(0, 0, 0);
            tree.BasePosition = at;
            tree.WaitingVillager = c.villager ? &villager : nullptr;
            DeliverTreeLumber(Stock.get(), &tree);
        }
        EXPECT_EQ(c.piles, PileAmountsAt(at));
        // Together with the line above this proves that no pile was laid anywhere else.
        EXPECT_EQ(c.piles.size(), Stock->ResourcesInWorld.ElementNum());
        const bool carries = c.villager && !c.holdsSomething && !c.villagerRemoved;
        for (uint32_t i = 0; i < Stock->ResourcesInWorld.ElementNum(); i++) {
            CMVOrvaneResourceInWorld* p = Stock->ResourcesInWorld[i];
            // Only the first pile is tied to the villager and marked as laid down; the later ones
            // stay free for other carriers.
            const bool expected = carries && i == 0;
            EXPECT_EQ(expected ? &villager : nullptr, p->HumanWorkerAttached) << "pile " << i;
            EXPECT_EQ(expected ? 1 : 0, p->LaidDown) << "pile " << i;
        }
        if (carries) {
            EXPECT_EQ(Stock->ResourcesInWorld[0], villager.AIAttachedObject);
        } else if (c.holdsSomething) {
            EXPECT_EQ(&held, villager.AIAttachedObject);
        }
        char expectedLine[200];
        // The 22 is the actor type of a pile in the world, which is what held is; the line names
        // the kind of object in the villager's hands.
        snprintf(expectedLine, sizeof expectedLine,
                 "Error! %s HumanWorkerWaitForResources AIAttachedObject:%d Human:%d AIState:7 (Next:8, Last:9)",
                 c.stone ? "UpdateStone" : "UpdateTrees", 22, villager.ActorId);
        EXPECT_EQ(c.errorLines, log.Count(expectedLine)) << log.Text();
        // held is declared after villager and so is destroyed first; without this the villager
        // would briefly point at a dead object.
        villager.AIAttachedObject = nullptr;
    }
}

TEST_F(NatureDeliveryTest, AGreatAmountStopsAtAThousandPiles)
{
    for (int stone = 0; stone < 2; stone++) {
        SCOPED_TRACE(stone ? "to a drop point" : "on the ground");
        ReleaseResourcesInWorld(Stock.get());
        CMVOrvaneStone s;
        s.Resource = 2;
        // 4013 units at 4 a pile would need 1004 piles. Delivery stops at 1000, on the ground and
        // at a drop point alike, and the return value reports the piles really made.
        s.Run.Amount = 4 * 1000 + 13;
        s.Destination = stone ? &Workshop : nullptr;
        EXPECT_EQ(1000, DeliverStoneYield(Stock.get(), &s));
        EXPECT_EQ(1000u, Stock->ResourcesInWorld.ElementNum());
    }
}

} // namespace
