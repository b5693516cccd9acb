// A building's upgrades: what each bonus key of a level writes into the building, which
// level a row shows, the purchase checked against the stock when it is made, and what a
// change into the next kind carries from the old building into the new one.
#include "Morvane_BuildingUpgrades.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityStock.h"
#include "Morvane_Inventory.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_String.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs the upgrade functions on buildings, templates and stocks made inside each test. Bonus keys
// are checked from two sides: Field reads the one field a key should write, and AllFields sums the
// fields a key may write, so a stray write shows up in the sum. The purchase tests share a fixture
// with two upgrades and a filled stock, and compare stock, level count and bonus after each call,
// because a refusal has to leave all three as they were. The last two tests need no stock: one
// counts panel rows, the other fills an old building and looks at what arrives in the new one.
const int32_t COIN = 0, LUMBER = 1, STONES = 2;

// Reads back the field that belongs to a key, with whole-number fields cast to float so that one
// comparison serves them all. A new key that writes a field needs a line here and an entry in the
// list of AllFields.
float Field(const CMVOrvaneProductionBuilding& b, const wChar* key)
{
    if (!wcscmp(key, L"UPKEEP")) return b.UpkeepBonus;
    if (!wcscmp(key, L"INVENTORY_SPACE")) return b.InventorySpaceBonus;
    // Two keys share this field, which is why AllFields lists only PRODUCTION: with MASTER as
    // well, a bonus of 0.2 would be summed as 0.4.
    if (!wcscmp(key, L"PRODUCTION") || !wcscmp(key, L"MASTER")) return b.ProductionBonus;
    if (!wcscmp(key, L"PLANTING")) return (float)b.PlantingBonus;
    if (!wcscmp(key, L"WORKER_SLOTS")) return (float)b.WorkerSlotsBonus;
    if (!wcscmp(key, L"WINTER_PRODUCTION")) return b.WinterProductionBonus;
    if (!wcscmp(key, L"LEATHER_PRODUCTION")) return b.LeatherProductionBonus;
    if (!wcscmp(key, L"VENISON_PRODUCTION")) return b.VenisonProductionBonus;
    if (!wcscmp(key, L"HERBS_GATHERING")) return b.HerbsGatheringBonus;
    if (!wcscmp(key, L"TOOLS_UPKEEP")) return b.ToolsUpkeepBonus;
    if (!wcscmp(key, L"RIVER_PRODUCTION")) return b.RiverProductionBonus;
    if (!wcscmp(key, L"GOLD_PER_HOUSE")) return b.GoldPerHouseBonus;
    if (!wcscmp(key, L"SCHOOL_SEATS")) return b.SchoolSeatsBonus;
    if (!wcscmp(key, L"HATTER")) return (float)b.HatterBonus;
    if (!wcscmp(key, L"FIREWOOD_UPKEEP")) return b.InsulationUpkeepBonusFactor;
    if (!wcscmp(key, L"TRADE_CARGO")) return b.TradeCargoBonus;
    if (!wcscmp(key, L"TRADE_TIME")) return b.ShipTimeBonus;
    if (!wcscmp(key, L"TRADE_VOLUME")) return b.TradeDeals.DealQuantityBonus;
    if (!wcscmp(key, L"SCOUT")) return (float)b.ScoutBonus;
    // NAN compares equal to nothing, so a key with an expected number but no line above fails its
    // check instead of passing as 0.
    return NAN;
}

// The sum of every field a key may write: a key without a field leaves it at 0.
float AllFields(const CMVOrvaneProductionBuilding& b)
{
    float sum = 0.0f;
    for (const wChar* key : { L"UPKEEP", L"INVENTORY_SPACE", L"PRODUCTION", L"PLANTING", L"WORKER_SLOTS",
                              L"WINTER_PRODUCTION", L"LEATHER_PRODUCTION", L"VENISON_PRODUCTION", L"HERBS_GATHERING",
                              L"TOOLS_UPKEEP", L"RIVER_PRODUCTION", L"GOLD_PER_HOUSE", L"SCHOOL_SEATS", L"HATTER",
                              L"FIREWOOD_UPKEEP", L"TRADE_CARGO", L"TRADE_TIME", L"TRADE_VOLUME", L"SCOUT" }) {
        // A key in the list that Field doesn't know turns the whole sum into NAN, and every
        // comparison with it fails.
        sum += Field(b, key);
    }
    return sum;
}

// Each key gets a new building, so the sum holds only what this one call wrote. Keys that write no
// field are still known keys and return true.
TEST(BuildingUpgradeBonus, EachKeyOfTheTableWritesItsFieldOrNothing)
{
    struct Case {
        const wChar* Key;
        float        Value;
        float        Expected;                 // the field's value after, NAN: no field changes
        // The follow-up work the call must ask for: Storage goes with INVENTORY_SPACE, Hats with
        // HATTER, and the other keys leave both flags false.
        bool         Storage, Hats;
    };
    // Whole-number fields cut the fraction off and don't round: 2.7 becomes 2, 2.9 becomes 2, 1.9
    // becomes 1 and 3.5 becomes 3. Negative values such as -0.25 for UPKEEP keep their sign.
    const Case cases[] = {
        { L"UPKEEP", -0.25f, -0.25f, false, false },
        { L"CUSTOMS_HOUSE", 3.0f, NAN, false, false },
        { L"INVENTORY_SPACE", 0.5f, 0.5f, true, false },
        { L"PRODUCTION", 0.2f, 0.2f, false, false },
        { L"MASTER", 0.3f, 0.3f, false, false },
        { L"PLANTING", 2.7f, 2.0f, false, false },
        { L"WORKER_SLOTS", 2.9f, 2.0f, false, false },
        { L"WINTER_PRODUCTION", 0.4f, 0.4f, false, false },
        { L"LEATHER_PRODUCTION", 0.5f, 0.5f, false, false },
        { L"VENISON_PRODUCTION", 0.6f, 0.6f, false, false },
        { L"HERBS_GATHERING", 0.7f, 0.7f, false, false },
        { L"HEALTH", 1.0f, NAN, false, false },
        { L"TOOLS_UPKEEP", -0.5f, -0.5f, false, false },
        { L"FIELD_1", 1.0f, NAN, false, false },
        { L"FIELD_6", 1.0f, NAN, false, false },
        { L"RIVER_PRODUCTION", 0.15f, 0.15f, false, false },
        { L"RANCH_2", 1.0f, NAN, false, false },
        { L"EMPTY_PRODUCTION", 1.0f, NAN, false, false },
        { L"FIRESTART", 1.0f, NAN, false, false },
        { L"GOLD_PER_HOUSE", 4.0f, 4.0f, false, false },
        { L"SCHOOL_SEATS", 5.0f, 5.0f, false, false },
        { L"HATTER", 1.9f, 1.0f, false, true },
        { L"GUARD_SEATS", 1.0f, NAN, false, false },
        { L"HAPPINESS", 1.0f, NAN, false, false },
        { L"SAFETY", 1.0f, NAN, false, false },
        { L"RELIGION", 1.0f, NAN, false, false },
        { L"FIREWOOD_UPKEEP", -0.3f, -0.3f, false, false },
        { L"TRADE_CARGO", 0.25f, 0.25f, false, false },
        { L"TRADE_TIME", -0.2f, -0.2f, false, false },
        { L"TRADE_VOLUME", 0.75f, 0.75f, false, false },
        { L"SCOUT", 3.5f, 3.0f, false, false },
    };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding b;
        UpgradeFollowUps followUps;
        EXPECT_TRUE(ApplyUpgradeBonus(&b, c.Key, c.Value, &followUps)) << c.Key;
        // The marker has to be tested with isnan, since NAN == NAN is false.
        if (std::isnan(c.Expected)) {
            EXPECT_FLOAT_EQ(0.0f, AllFields(b)) << c.Key << " changed a field";
        } else {
            EXPECT_FLOAT_EQ(c.Expected, Field(b, c.Key)) << c.Key;
            // The field alone can't show a second write. If PRODUCTION also put 0.2 elsewhere, the
            // field would still read 0.2 but the sum would be 0.4.
            EXPECT_FLOAT_EQ(c.Expected, AllFields(b)) << c.Key << " changed another field too";
        }
        EXPECT_EQ(c.Storage, followUps.InventorySpace) << c.Key;
        EXPECT_EQ(c.Hats, followUps.ResidentItems) << c.Key;
    }
}

// Here the follow-up pointer is null, which the call accepts for known and unknown keys alike.
TEST(BuildingUpgradeBonus, AValueReplacesTheOldOneAndUnknownKeysChangeNothing)
{
    CMVOrvaneProductionBuilding b;
    ApplyUpgradeBonus(&b, L"PRODUCTION", 0.2f, nullptr);
    // MASTER writes over the 0.2 that PRODUCTION left in the shared field; adding would give 0.7.
    ApplyUpgradeBonus(&b, L"MASTER", 0.5f, nullptr);
    EXPECT_FLOAT_EQ(0.5f, b.ProductionBonus) << "the later key wins; values are not added";
    // One letter more than a known key, so a comparison of only the first letters would wrongly
    // accept it.
    EXPECT_FALSE(ApplyUpgradeBonus(&b, L"PRODUCTIONS", 9.0f, nullptr));
    EXPECT_FALSE(ApplyUpgradeBonus(&b, L"production", 9.0f, nullptr)) << "keys compare whole and exact";
    EXPECT_FALSE(ApplyUpgradeBonus(&b, L"", 9.0f, nullptr));
    // The sum is still the 0.5 from above, so none of the refused 9.0 values reached a field.
    EXPECT_FLOAT_EQ(0.5f, AllFields(b));
}

// Holds one building with two upgrades and a stock that can pay for both levels of the first.
// Template is declared before Building, so it is destroyed after it and the building's pointer
// stays valid for the building's whole life.
class BuildingUpgradePurchase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Upgrade 0 has two levels at 10 lumber and 50 coins each. The 100 coins below pay for
        // exactly two of them, and the 30 lumber leave 10 over.
        AddUpgrade({ { LUMBER, 10 }, { COIN, 50 } }, L"WORKER_SLOTS", 2.0f, 2);
        AddUpgrade({ { STONES, 5 } }, L"PRODUCTION", 0.25f, 1);
        Building.Template = &Template;
        // One bought-level counter per upgrade, in the same order as Template.Upgrades; both start
        // at 0, so nothing is bought yet.
        Building.UpgradeLevels.AddValue(0);
        Building.UpgradeLevels.AddValue(0);
        Set(COIN, 100.0f);
        Set(LUMBER, 30.0f);
        Set(STONES, 5.0f);
    }
    // Adds an upgrade whose levels all cost the same but differ in name and bonus, so a test can
    // tell which level was shown or applied.
    void AddUpgrade(std::initializer_list<std::pair<int32_t, int32_t>> costs, const wChar* key, float value, int levels)
    {
        TemplateUpgrade* up = Template.Upgrades.AddNew();
        for (int l = 0; l < levels; l++) {
            TemplateUpgradeLevel* level = up->Levels.AddNew();
            FormatString(level->UpgradeName, 64, L"UPG_%d", l);
            for (const auto& c : costs) {
                ResourceAmount* cost = level->CostFlatFee.AddNew();
                cost->ResourceId = c.first;
                cost->Amount = c.second;
            }
            TemplateBonus* bonus = level->Bonuses.AddNew();
            copywchar(key, 64, bonus->Name);
            // The value grows with the level: a base of 2 gives 2 for level 0 and 4 for level 1.
            // That separates replacing (4) from adding (6) after the second purchase.
            bonus->Value = value * (float)(l + 1);
        }
    }
    // Writes straight into the stock's record, past any booking, so a test can lower the stock
    // between two clicks.
    void Set(int32_t kind, float quantity) { Stock.GetStock(kind)->Quantity = quantity; }
    float Get(int32_t kind) { return Stock.GetResourceQuantity(kind); }

    CProductionBuildingTemplate Template;
    CMVOrvaneProductionBuilding Building;
    CMVOrvaneResources          Stock;
};

TEST_F(BuildingUpgradePurchase, ALevelTakesItsCostsAppliesItsBonusesAndCountsUntilComplete)
{
    // The level shown is the next one to buy, so with a count of 0 it is level 0.
    EXPECT_EQ(L"UPG_0", std::wstring(ShownUpgradeLevel(&Building, 0)->UpgradeName));
    EXPECT_EQ(UPGRADE_BOUGHT, BuyBuildingUpgrade(&Building, 0, &Stock, nullptr));
    // 100 - 50 coins and 30 - 10 lumber: both costs of the level are taken, not just the first.
    EXPECT_FLOAT_EQ(50.0f, Get(COIN));
    EXPECT_FLOAT_EQ(20.0f, Get(LUMBER));
    EXPECT_EQ(2, Building.WorkerSlotsBonus);
    EXPECT_EQ(1, UpgradeLevelOf(&Building, 0));
    // A purchase marks the panel for a redraw, because its rows now show another level.
    EXPECT_EQ(1, Building.PanelDirty);
    EXPECT_EQ(L"UPG_1", std::wstring(ShownUpgradeLevel(&Building, 0)->UpgradeName));

    EXPECT_EQ(UPGRADE_BOUGHT, BuyBuildingUpgrade(&Building, 0, &Stock, nullptr));
    EXPECT_EQ(4, Building.WorkerSlotsBonus) << "the second level's value replaces the first's";
    // Complete means that the count, now 2, has reached the number of levels in the template.
    EXPECT_TRUE(UpgradeComplete(&Building, 0));
    EXPECT_EQ(L"UPG_1", std::wstring(ShownUpgradeLevel(&Building, 0)->UpgradeName)) << "a complete upgrade shows its last level";
    EXPECT_EQ(UPGRADE_REFUSED, BuyBuildingUpgrade(&Building, 0, &Stock, nullptr));
    EXPECT_FLOAT_EQ(0.0f, Get(COIN));
    // The refused third purchase must not push the count past the last level.
    EXPECT_EQ(2, UpgradeLevelOf(&Building, 0));
}

// The row's enabled look is the last refresh's: when the stock has fallen since, the click
// must find out itself and take nothing (before, it took what there was and bought the level).
TEST_F(BuildingUpgradePurchase, APurchaseTheStockCannotPayAtTheClickTakesNothing)
{
    // The stock for one attempt at level 0, which costs 10 lumber and then 50 coins.
    struct Case {
        float Lumber, Coin;
    };
    // The middle case matters most: 30 lumber cover the first cost, but 49.5 coins fall half a
    // coin short of the second. All costs must be checked before the first is taken, or 10 lumber
    // would be gone without a level.
    for (const Case& c : { Case{ 9.0f, 100.0f }, Case{ 30.0f, 49.5f }, Case{ 0.0f, 0.0f } }) {
        Set(LUMBER, c.Lumber);
        Set(COIN, c.Coin);
        // Made anew in each pass, so a warning from an earlier case can't satisfy this one.
        LogCapture log;
        EXPECT_EQ(UPGRADE_REFUSED, BuyBuildingUpgrade(&Building, 0, &Stock, nullptr)) << c.Lumber << " " << c.Coin;
        EXPECT_FLOAT_EQ(c.Lumber, Get(LUMBER));
        EXPECT_FLOAT_EQ(c.Coin, Get(COIN));
        EXPECT_EQ(0, UpgradeLevelOf(&Building, 0));
        EXPECT_EQ(0, Building.WorkerSlotsBonus);
        // Too little stock is logged as a warning; a level below 0 is logged as an error in the
        // test further down.
        EXPECT_TRUE(log.Contains("Warning! BuyBuildingUpgrade 0"));
    }
    Set(LUMBER, 10.0f);
    Set(COIN, 50.0f);
    EXPECT_EQ(UPGRADE_BOUGHT, BuyBuildingUpgrade(&Building, 0, &Stock, nullptr)) << "exactly the costs are enough";
    EXPECT_FLOAT_EQ(0.0f, Get(LUMBER));
}

TEST_F(BuildingUpgradePurchase, AMissingLevelRecordIsCountedWithoutCostsOrBonuses)
{
    // Replaces the single level of upgrade 1 by a null record followed by a real one, so the level
    // to buy is the missing one and another still comes after it.
    Template.Upgrades[1]->Levels.DeleteAllPointers();
    Template.Upgrades[1]->Levels.Add(nullptr);
    Template.Upgrades[1]->Levels.AddNew();
    // A result of its own, neither bought nor refused: the count moves from 0 to 1, so the next
    // click reaches the record behind the gap.
    EXPECT_EQ(UPGRADE_LEVEL_MISSING, BuyBuildingUpgrade(&Building, 1, &Stock, nullptr));
    EXPECT_EQ(1, UpgradeLevelOf(&Building, 1));
    EXPECT_FLOAT_EQ(5.0f, Get(STONES));
    // The template holds two upgrades, so index 7 has to be turned down before any list is read
    // with it.
    EXPECT_EQ(UPGRADE_REFUSED, BuyBuildingUpgrade(&Building, 7, &Stock, nullptr)) << "no such upgrade";
}

// A level below 0 (made by hand: the save reader reads one as 0) buys nothing.
TEST_F(BuildingUpgradePurchase, ALevelBelowZeroIsRefused)
{
    // Element 0 is written right after this, so the list must hold at least one entry.
    while (Building.UpgradeLevels.ElementNum() < 1) {
        Building.UpgradeLevels.AddValue(0);
    }
    *Building.UpgradeLevels[0] = -1;
    LogCapture log;
    EXPECT_EQ(UPGRADE_REFUSED, BuyBuildingUpgrade(&Building, 0, &Stock, nullptr));
    // The level stays at -1 and is not repaired on the way; the stock is untouched as well.
    EXPECT_EQ(-1, UpgradeLevelOf(&Building, 0));
    EXPECT_FLOAT_EQ(30.0f, Get(LUMBER));
    EXPECT_TRUE(log.Contains("Error! BuyBuildingUpgrade 0")) << log.Text();
}

// The panel has four rows. Upgrades fill them from row 0, and the change takes the row right after
// them, so its index equals the number of upgrades.
TEST(BuildingUpgradeRows, TheChangeIntoRowFollowsTheUpgradesAndNeedsARowLeft)
{
    struct Case {
        int         Upgrades;
        const wChar* ChangeInto;
        int32_t     Rows, ChangeRow;
    };
    // Three upgrades fill rows 0 to 2 and leave row 3 for the change. With four there is no row
    // left, so the answer is -1; a fifth upgrade gets no row either, and the count stays at 4.
    const Case cases[] = {
        { 0, L"", 0, -1 }, { 2, L"", 2, -1 }, { 2, L"Workshop", 2, 2 },
        { 0, L"Workshop", 0, 0 }, { 3, L"Workshop", 3, 3 }, { 4, L"Workshop", 4, -1 }, { 5, L"", 4, -1 },
    };
    for (const Case& c : cases) {
        CProductionBuildingTemplate t;
        for (int i = 0; i < c.Upgrades; i++) {
            t.Upgrades.AddNew()->Levels.AddNew();
        }
        copywchar(c.ChangeInto, 64, t.ChangeIntoBuilding);
        CMVOrvaneProductionBuilding b;
        b.Template = &t;
        EXPECT_EQ(c.Rows, UpgradeRowCount(&b)) << c.Upgrades;
        EXPECT_EQ(c.ChangeRow, ChangeIntoRow(&b)) << c.Upgrades;
    }
}

// Gives the old building a value in each group of fields, then checks the new one. The fields that
// must not be carried are set too, since a 0 in the new building proves nothing if the old one
// also held 0.
TEST(BuildingChangeInto, TheNewBuildingKeepsStocksLevelsTradeAndBonusesButNotSeatsHatsScoutOrTradeTime)
{
    CMVOrvaneProductionBuilding from, to;
    AddItemToInventory(&from.Inventory, LUMBER, 12.5f);
    AddItemToInventory(&from.ExportInventory, STONES, 7.0f);
    // The new building already exports 1 stone, so the 7 carried over must make 8. Overwriting
    // would leave 7.
    AddItemToInventory(&to.ExportInventory, STONES, 1.0f);
    // Three levels against two counters: the third, 3, has no place in the new building and is
    // dropped without making its list longer.
    from.UpgradeLevels.AddValue(2);
    from.UpgradeLevels.AddValue(1);
    from.UpgradeLevels.AddValue(3);
    to.UpgradeLevels.AddValue(0);
    to.UpgradeLevels.AddValue(0);
    from.ShipDaysElapsed = 12.0f;
    from.ShipUnderway = 1;
    from.TradeCargoBonus = 0.5f;
    from.TradeDeals.DealQuantityBonus = 0.25f;
    from.TradeDeals.DealEnabled = 0;
    from.TradeDeals.DealDays = 9;
    from.TradeDeals.DealInterval = 40;
    from.WorkerSlotsBonus = 2;
    from.ProductionBonus = 0.3f;
    from.InsulationUpkeepBonusFactor = -0.2f;
    from.SchoolSeatsBonus = 5.0f;
    from.HatterBonus = 1;
    from.ScoutBonus = 2;
    from.ShipTimeBonus = -0.5f;
    ShipCargoEntry* cargo = from.ShipCargo.AddNew();
    cargo->Resource = LUMBER;
    cargo->Amount = 30;
    from.TradeDeals.DealSlots.AddNew()->Resource = STONES;
    // The deal in slot 0 of the old building is written into this existing slot.
    to.TradeDeals.DealSlots.AddNew();

    CarryBuildingOver(&from, &to);
    // An assertion that ends the test, because the next line reads through the item found. The
    // same holds for the counts checked before UpgradeLevels and ShipCargo are indexed.
    ASSERT_EQ(1u, to.Inventory.ElementNum());
    EXPECT_FLOAT_EQ(12.5f, FindInventoryItem(&to.Inventory, LUMBER)->Quantity);
    EXPECT_FLOAT_EQ(8.0f, FindInventoryItem(&to.ExportInventory, STONES)->Quantity) << "added to what it held";
    ASSERT_EQ(2u, to.UpgradeLevels.ElementNum()) << "levels below both counts only";
    EXPECT_EQ(2, *to.UpgradeLevels[0]);
    EXPECT_EQ(1, *to.UpgradeLevels[1]);
    EXPECT_FLOAT_EQ(12.0f, to.ShipDaysElapsed);
    EXPECT_EQ(1, to.ShipUnderway);
    EXPECT_FLOAT_EQ(0.5f, to.TradeCargoBonus);
    EXPECT_FLOAT_EQ(0.25f, to.TradeDeals.DealQuantityBonus);
    EXPECT_EQ(0, to.TradeDeals.DealEnabled);
    EXPECT_EQ(9, to.TradeDeals.DealDays);
    EXPECT_EQ(40, to.TradeDeals.DealInterval);
    EXPECT_EQ(2, to.WorkerSlotsBonus);
    EXPECT_FLOAT_EQ(0.3f, to.ProductionBonus);
    EXPECT_FLOAT_EQ(-0.2f, to.InsulationUpkeepBonusFactor);
    // From here on come the four that stay behind: the old building held 5, 1, 2 and -0.5 in them.
    EXPECT_FLOAT_EQ(0.0f, to.SchoolSeatsBonus);
    EXPECT_EQ(0, to.HatterBonus);
    EXPECT_EQ(0, to.ScoutBonus);
    EXPECT_FLOAT_EQ(0.0f, to.ShipTimeBonus);
    ASSERT_EQ(1u, to.ShipCargo.ElementNum());
    EXPECT_EQ(LUMBER, to.ShipCargo[0]->Resource);
    EXPECT_EQ(30, to.ShipCargo[0]->Amount);
    EXPECT_EQ(STONES, to.TradeDeals.DealSlots[0]->Resource);
}

} // namespace
