// The change of a building into its template's next kind, on the data tree's workshop (two
// upgrades and the change into the toolsmithy): the new building stands where the old one
// stood with its workers, stocks, levels and bonuses, the old one is queued for removal,
// and a change that cannot be made (a bad key, unmet costs) takes nothing from the stock.
#include <gtest/gtest.h>
#include "QDL2_BuildingServices.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingUpgrades.h"
#include "Morvane_CityStock.h"
#include "Morvane_Inventory.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "QE_String.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <cwchar>
#include <string>

namespace {

// The comma expression gives the constant the value 0. What matters is the call, which runs during
// static initialisation, so the environment is registered before the test runner starts.
const auto Environment = (AddTestDeviceEnvironment(L"Building change-into test", true), 0);

const qeMatrix Identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

// The template list is loaded once for the suite and shared by its tests, while each test gets a
// new building in Old. A test that changes a template therefore has to restore it.
class BuildingChangeInto : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Another suite in the same program may have loaded the tables already. They are left
        // loaded afterwards.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        List = new ProductionBuildingTemplateList;
        List->LoadProductionBuildingTemplates();
    }
    static void TearDownTestSuite()
    {
        List->ReleaseProductionBuildingTemplates();
        delete List;
        List = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        // The global list is swapped for the suite's own and put back in TearDown, so other suites
        // keep theirs.
        SavedList = BuildingTemplateList;
        BuildingTemplateList = List;
        // Starts each test from a default table, so no entry set by an earlier test is carried
        // over.
        BuildingServicesTable = BuildingServices();
        CMVPlayer& p = GameGlobal.Player;
        p.Resources.InitCityResources();
        p.Resources.AddResourceHistoryYear();
        // Rows are found by name, so the tests do not depend on the order of the data tables.
        Workshop = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Workshop");
        Toolsmithy = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Toolsmithy");
        Coin = GetFieldId(STOCK_RESOURCE_TABLE, L"Coin");
        Stones = GetFieldId(STOCK_RESOURCE_TABLE, L"Stones");
        Tools = GetFieldId(STOCK_RESOURCE_TABLE, L"Tools");
        ASSERT_GE(Workshop, 0);
        ASSERT_GE(Toolsmithy, 0);
        Old = AddNewProductionBuilding(&p, Workshop, qeFloat3(40.5f, 0.0f, 60.5f), Identity, 3, false, qeFloat3(),
                                       qeFloat3(), -1);
        ASSERT_NE(nullptr, Old);
        ASSERT_NE(nullptr, Old->Template);
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
            CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[i];
            // The workers are owned by Villagers.Humans and freed there further down, so the list
            // is emptied and not deleted.
            b->Workers.ClearPointers();
            b->ReleaseAssembly();
        }
        GameGlobal.Buildings.DeleteAllPointers();
        GameGlobal.Player.ProductionBuilding.ClearPointers();
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        GameGlobal.World.RemoveObjectList.DeleteAllPointers();
        BuildingTemplateList = SavedList;
    }
    void SetStock(float coins, float stones)
    {
        GameGlobal.Player.Resources.GetStock(Coin)->Quantity = coins;
        GameGlobal.Player.Resources.GetStock(Stones)->Quantity = stones;
    }
    float Stock(int32_t kind) { return GameGlobal.Player.Resources.GetResourceQuantity(kind); }
    // Compares addresses and reads nothing from the object, so it answers for a building whatever
    // state that is in.
    bool QueuedForRemoval(const QEActor* object)
    {
        const auto& list = GameGlobal.World.RemoveObjectList;
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            if (list[i]->Object == object) {
                return true;
            }
        }
        return false;
    }

    static ProductionBuildingTemplateList* List;
    ProductionBuildingTemplateList* SavedList = nullptr;
    int32_t Workshop = -1, Toolsmithy = -1, Coin = -1, Stones = -1, Tools = -1;
    CMVOrvaneProductionBuilding* Old = nullptr;
};
ProductionBuildingTemplateList* BuildingChangeInto::List = nullptr;

TEST_F(BuildingChangeInto, TheDataTreesWorkshopOffersTwoUpgradesAndTheToolsmithy)
{
    EXPECT_EQ(2, UpgradeRowCount(Old));
    // Rows count from 0 and the upgrades come first: with two of them in rows 0 and 1, the change
    // into another kind is row 2.
    EXPECT_EQ(2, ChangeIntoRow(Old));
    EXPECT_EQ(std::wstring(L"Toolsmithy"), Old->Template->ChangeIntoBuilding);
    ASSERT_EQ(2u, Old->UpgradeLevels.ElementNum());
    EXPECT_EQ(std::wstring(L"UPG_WorkshopBench"), ShownUpgradeLevel(Old, 0)->UpgradeName);
    EXPECT_EQ(std::wstring(L"UPG_WorkshopBellows"), ShownUpgradeLevel(Old, 1)->UpgradeName);
}

TEST_F(BuildingChangeInto, TheNewKindTakesTheWorkersStocksAndLevelsAndTheOldOneIsQueuedForRemoval)
{
    SetStock(200.0f, 50.0f);
    CMVOrvaneHuman* a = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    CMVOrvaneHuman* b = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    CMVOrvaneHuman* visitor = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    AddBuildingWorker(Old, a);
    AddBuildingWorker(Old, b);
    // The visitor is no worker of the building and merely aims at it. His reference is cleared by
    // the change, whereas the workers are passed on to the new building.
    visitor->AIActionObject = Old;
    AddItemToInventory(&Old->ExportInventory, Tools, 6.0f);
    AddItemToInventory(&Old->Inventory, Stones, 2.5f);
    *Old->UpgradeLevels[0] = 1;
    Old->WorkerSlotsBonus = 1;
    // The two bonuses part ways: the worker slot is carried over, the school seats begin at 0 in
    // the new building.
    Old->SchoolSeatsBonus = 4.0f;

    CMVOrvaneProductionBuilding* created = nullptr;
    ASSERT_EQ(CHANGE_INTO_DONE, ChangeBuildingInto(&GameGlobal.Player, Old, &created));
    ASSERT_NE(nullptr, created);
    EXPECT_EQ(Toolsmithy, created->BuildingType);
    // Old can still be read here because the change queues it for removal and does not free it.
    EXPECT_FLOAT_EQ(Old->Position.x, created->Position.x);
    EXPECT_FLOAT_EQ(Old->Position.z, created->Position.z);
    // From 200 coins the change takes 80, leaving 120; taken twice, 40 would remain. The stones go
    // from 50 to 30, a cost of 20.
    EXPECT_FLOAT_EQ(120.0f, Stock(Coin)) << "the change-into costs are taken once";
    EXPECT_FLOAT_EQ(30.0f, Stock(Stones));
    ASSERT_EQ(2u, created->Workers.ElementNum());
    EXPECT_EQ(a, created->Workers[0]);
    EXPECT_EQ(b, created->Workers[1]);
    EXPECT_EQ(created, a->WorkBuilding);
    EXPECT_EQ(created, b->WorkBuilding);
    EXPECT_EQ(0u, Old->Workers.ElementNum());
    EXPECT_EQ(nullptr, visitor->AIActionObject);
    EXPECT_FLOAT_EQ(6.0f, FindInventoryItem(&created->ExportInventory, Tools)->Quantity);
    EXPECT_FLOAT_EQ(2.5f, FindInventoryItem(&created->Inventory, Stones)->Quantity);
    EXPECT_EQ(1, created->WorkerSlotsBonus);
    EXPECT_EQ(created->Template->Slots + 1, created->MaxWorkers) << "the new template's slots and the carried bonus";
    EXPECT_FLOAT_EQ(0.0f, created->SchoolSeatsBonus);
    EXPECT_TRUE(QueuedForRemoval(Old));
    EXPECT_FALSE(QueuedForRemoval(created));
}

// The residents move with the change: before the mend the old building's resident list
// stayed filled while it was queued for removal, so its release left them homeless, and
// nobody lived in the new one.
TEST_F(BuildingChangeInto, TheResidentsMoveIntoTheNewKindAndTheOldOneKeepsNone)
{
    SetStock(200.0f, 50.0f);
    struct Resident { float Housing, Expected; };
    // The move adds 45 to the housing index and stops at 100: 30 gives 75, 0 gives 45, and 80
    // would give 125 but is held at 100.
    const Resident residents[] = { { 30.0f, 75.0f }, { 80.0f, 100.0f }, { 0.0f, 45.0f } };
    CMVOrvaneHuman* people[3] = {};
    for (int i = 0; i < 3; i++) {
        people[i] = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
        people[i]->SatisfactionIndex[9] = residents[i].Housing;
        // Residence is recorded on both sides, as the villager's Home and in the building's
        // Inmates. The change has to move both, or the release of the old building would act on
        // people living elsewhere.
        people[i]->Home = Old;
        AddHouseInmate(Old, people[i], 0);
    }
    CMVOrvaneProductionBuilding* created = nullptr;
    ASSERT_EQ(CHANGE_INTO_DONE, ChangeBuildingInto(&GameGlobal.Player, Old, &created));
    ASSERT_NE(nullptr, created);
    EXPECT_EQ(0u, Old->Inmates.ElementNum()) << "the old building keeps no resident";
    ASSERT_EQ(3u, created->Inmates.ElementNum());
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(people[i], created->Inmates[(uint32_t)i]) << "in list order";
        EXPECT_EQ(created, people[i]->Home);
        EXPECT_FLOAT_EQ(residents[i].Expected, people[i]->SatisfactionIndex[9]) << "45 higher, at most 100";
    }
    // Run by hand, since the change only queues the old building. If it still listed the
    // residents, this is where they would lose their Home.
    ReleaseCityProductionBuilding(Old);        // what the world's removal does with the old one
    for (CMVOrvaneHuman* v : people) {
        EXPECT_EQ(created, v->Home) << "the old building's release lets nobody go";
    }
    // TearDown empties Workers but not Inmates, so the residents, who belong to Villagers.Humans,
    // are taken off the list here.
    created->Inmates.ClearPointers();
}

// Before the mend the costs were taken first and a key the table lacks then stopped the
// change: the stock lost them for nothing.
TEST_F(BuildingChangeInto, AChangeThatCannotBeMadeTakesNothing)
{
    struct Case {
        const char*  Name;
        const wChar* Key;
        float        Coins, Stones;
        ChangeIntoResult Expected;
        const char*  Line;
    };
    // The amounts sit just under the costs of 80 coins and 20 stones: 79.5 and 19. In each of
    // those cases the other resource is plentiful, so either shortage alone must stop the change,
    // and neither stock may move.
    const Case cases[] = {
        { "a key the building table lacks", L"NoSuchKind", 200.0f, 50.0f, CHANGE_INTO_BAD_KEY, "Error! ChangeBuildingInto: <NoSuchKind>" },
        { "too few coins", L"Toolsmithy", 79.5f, 50.0f, CHANGE_INTO_COSTS, nullptr },
        { "too few stones", L"Toolsmithy", 200.0f, 19.0f, CHANGE_INTO_COSTS, nullptr },
    };
    // The key is overwritten in the template itself, which the whole suite shares, so a copy is
    // kept to restore it after the last case.
    wChar kept[64];
    copywchar(Old->Template->ChangeIntoBuilding, 64, kept);
    for (const Case& c : cases) {
        copywchar(c.Key, 64, Old->Template->ChangeIntoBuilding);
        SetStock(c.Coins, c.Stones);
        const uint32_t buildings = GameGlobal.Buildings.ElementNum();
        // A new capture for each case, so a line logged in one cannot satisfy the check of
        // another.
        LogCapture log;
        // Starts out non-null, so finding null afterwards proves that a failed change clears the
        // result.
        CMVOrvaneProductionBuilding* created = Old;
        EXPECT_EQ(c.Expected, ChangeBuildingInto(&GameGlobal.Player, Old, &created)) << c.Name;
        EXPECT_EQ(nullptr, created) << c.Name;
        EXPECT_FLOAT_EQ(c.Coins, Stock(Coin)) << c.Name;
        EXPECT_FLOAT_EQ(c.Stones, Stock(Stones)) << c.Name;
        EXPECT_EQ(buildings, GameGlobal.Buildings.ElementNum()) << c.Name << ": a building was made";
        EXPECT_FALSE(QueuedForRemoval(Old)) << c.Name;
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << c.Name;
        }
    }
    copywchar(kept, 64, Old->Template->ChangeIntoBuilding);
}

} // namespace
