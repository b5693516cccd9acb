// Records of buildings, structures and the city: their defaults, kind codes, the preview
// piece's type test, the stock's range check and the reports of lists still linked.
#include <gtest/gtest.h>
#include "Morvane_CityRecords.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <memory>

namespace {
// Set during static initialisation, so the environment is handed over before the first test body
// of this file runs.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The lines a log holds that begin with prefix, in order.
std::vector<std::string> LinesWith(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while ((at = text.find(prefix, at)) != std::string::npos) {
        // On a last line without a line break, end becomes npos. The count end - at is then too
        // large, substr cuts it at the end of the text, and the next find from npos ends the loop.
        // Moving at to the line's end also means that a line which contains the prefix twice is
        // listed once.
        size_t end = text.find_first_of("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}
}   // namespace

TEST(CityRecords, ANewBuildingStartsWithItsDefaults)
{
    auto building = std::make_unique<CMVOrvaneProductionBuilding>();
    EXPECT_EQ(28, building->GetActorType());
    EXPECT_EQ(100.0f, building->Efficiency);
    EXPECT_EQ(6, building->MaxInmates);
    EXPECT_EQ(60.0f, building->ShipTravelDays);
    EXPECT_EQ(30, building->TradeDeals.DealInterval);
    EXPECT_EQ(100.0f, building->TradeDeals.DealQuantity);
    EXPECT_EQ(1, building->TradeDeals.DealEnabled);
    EXPECT_EQ(20, building->SoldierMax);
    EXPECT_EQ(30, building->SoldierInterval);
    EXPECT_EQ(1, building->FootprintX);
    EXPECT_EQ(1, building->FootprintZ);
    // These six share -1 as their start value, which keeps "not set" apart from a real count of 0.
    for (int counter : { building->AgeMonths, building->CollapseAfterMonths, building->CollapseMonths, building->CollapseLength,
                         building->TreesCutLastMonth, building->BurntMonths }) {
        EXPECT_EQ(-1, counter);
    }
    EXPECT_EQ(-1, building->ChunkIndex);
    EXPECT_EQ(5.0f, building->LifeTime);
    EXPECT_EQ(10, building->SeatsPerWorker);
    EXPECT_EQ(1, building->ProductionRunning);
    EXPECT_EQ(1, building->BuildersNeeded);
    EXPECT_EQ(4u, building->HumanBuilderAttached.Capacity);
    EXPECT_EQ(8u, building->Inmates.Capacity);
    // This list starts with no room at all and has a grow step of 4, unlike the two above, which
    // start with room for 4 and 8 entries.
    EXPECT_EQ(0u, building->TradeDeals.DealSlots.Capacity);
    EXPECT_EQ(4u, building->TradeDeals.DealSlots.GrowStep);
    EXPECT_EQ(1, building->IsVisible());
}

TEST(CityRecords, StructuresShareTheirKindAndStartWithoutTemplate)
{
    CMVOrvaneFence fence;
    CMVOrvaneBridge bridge;
    EXPECT_EQ(30, fence.GetActorType());
    EXPECT_EQ(30, bridge.GetActorType());
    EXPECT_EQ(-1, fence.TemplateIndex);
    EXPECT_EQ(-1, bridge.TemplateIndex);
    EXPECT_FALSE(bridge.Connected);
    // Both objects report the same kind code, so the actor id is what tells two structures apart.
    EXPECT_NE(fence.ActorId, bridge.ActorId);
}

TEST(CityRecords, OnlyPreviewPiecesOfTypeThreeToFiveAnswerTrue)
{
    // The rows stand on both sides of each bound: 2 and 3 at the lower end, 5 and 6 at the upper.
    // The -1 row covers a negative type.
    struct Case { int32_t Type; bool Answer; } cases[] = {
        { 2, false }, { 3, true }, { 4, true }, { 5, true }, { 6, false }, { -1, false },
    };
    PreviewPiece fresh;
    // The default lies just below the accepted range, so a piece whose type was not set answers
    // false.
    EXPECT_EQ(2, fresh.PieceType);
    for (const Case& c : cases) {
        PreviewPiece piece;
        piece.PieceType = c.Type;
        EXPECT_EQ(c.Answer, piece.IsTypeInThreeToFive()) << c.Type;
    }
}

TEST(CityRecords, ABuildingReportsOnlyTheListsThatStillHoldEntries)
{
    auto building = std::make_unique<CMVOrvaneProductionBuilding>();
    CMVOrvaneHuman builderA;
    CMVOrvaneHuman builderB;
    // Both builders live on the stack. A list that deleted its entries would free memory that was
    // not allocated with new.
    building->HumanBuilderAttached.Add(&builderA);
    building->HumanBuilderAttached.Add(&builderB);
    LogCapture log;
    building.reset();
    // Comparing the whole vector also proves that the building's empty lists write no line.
    EXPECT_EQ((std::vector<std::string>{ "Destructor CMVOrvaneProductionBuilding HumanBuilderAttached: 2" }),
              LinesWith(log.Text(), "Destructor CMVOrvaneProductionBuilding"));
    EXPECT_EQ(34, builderA.GetActorType());   // still alive: a reference list lets go, it does not delete

    auto loaded = std::make_unique<CMVOrvaneProductionBuilding>();
    CMVOrvaneTree tree;
    CMVOrvaneStone stone;
    CMVOrvaneResourceInWorld pile;
    // This item is allocated here and the test keeps no pointer to it, while the pile, the tree
    // and the stone below are stack objects that the test itself destroys.
    loaded->BuildingItems.Add(new BuildingItem);
    loaded->BuildingResources.Add(&pile);
    loaded->TreesNeadToCutBeforeBuild.Add(&tree);
    loaded->StonesNeadToCutBeforeBuild.Add(&stone);
    LogCapture all;
    // The explicit reset matters for the order of destruction. Locals go in reverse, so without it
    // the tree, the stone and the pile would be gone before the building that still lists them.
    loaded.reset();
    EXPECT_EQ((std::vector<std::string>{ "Destructor CMVOrvaneProductionBuilding BuildingItems: 1",
                                         "Destructor CMVOrvaneProductionBuilding BuildingResources: 1",
                                         "Destructor CMVOrvaneProductionBuilding TreesNeadToCutBeforeBuild: 1",
                                         "Destructor CMVOrvaneProductionBuilding StonesNeadToCutBeforeBuild: 1" }),
              LinesWith(all.Text(), "Destructor CMVOrvaneProductionBuilding"));
}

TEST(CityRecords, TheStockHoldsOneRecordPerKindAndRefusesKindsOutsideIt)
{
    auto player = std::make_unique<CMVOrvanePlayer>();
    CMVOrvaneResources& stock = player->Resources;
    for (int kind = 0; kind < RESOURCE_KIND_COUNT; kind++) {
        EXPECT_EQ(0.0f, stock.Stock[kind].Quantity);
        EXPECT_FLOAT_EQ(0.1f, stock.Stock[kind].TradeFee);
        // Kind 0 is money and has a far higher limit than the goods, which start at 100000.
        EXPECT_EQ(kind == 0 ? 999999999 : 100000, stock.Stock[kind].Limit) << kind;
    }
    EXPECT_EQ(32u, stock.Stock[5].History.Capacity);
    EXPECT_EQ(16u, stock.Stock[5].History.GrowStep);

    // A value unlike the default in the last valid record shows that kind 127 reaches its own
    // record, while 128 is the first kind refused.
    stock.Stock[127].Quantity = 7.5f;
    struct Case { int32_t Kind; bool Valid; float Quantity; } cases[] = {
        { 0, true, 0.0f }, { 127, true, 7.5f }, { 128, false, 0.0f }, { -1, false, 0.0f }, { 100000, false, 0.0f },
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the error of a refused kind from counting for the next
        // one.
        LogCapture log;
        EXPECT_EQ(c.Valid, stock.GetStock(c.Kind) != nullptr) << c.Kind;
        EXPECT_EQ(c.Quantity, stock.GetResourceQuantity(c.Kind)) << c.Kind;
        EXPECT_EQ(c.Valid ? 0.1f : 0.0f, stock.GetResourceTradeFee(c.Kind)) << c.Kind;
        // A refused kind must be logged and a valid one must stay silent. The answers for a
        // refused kind are a null record, quantity 0 and fee 0, not the default fee of 0.1.
        EXPECT_EQ(!c.Valid, log.Contains("Error! CMVOrvaneResources resource kind " + std::to_string(c.Kind))) << c.Kind;
    }
}

TEST(CityRecords, ThePlayerRecordStartsWithItsRulesAndReportsItsLinkedListsThenTheStocks)
{
    auto player = std::make_unique<CMVOrvanePlayer>();
    EXPECT_FLOAT_EQ(0.02f, player->GetFoodConsumptionPerYearInc());
    EXPECT_EQ(30, player->Rules.ImmigrantFamilyPercent);
    EXPECT_EQ(1800, player->Rules.ImmigrationNotUseDays);
    EXPECT_FLOAT_EQ(-12.0f, player->Rules.ImmigrationYearDown[3]);
    EXPECT_FLOAT_EQ(1.2f, player->Rules.HealthDownWether[3]);
    EXPECT_EQ(12u, player->ClassMonthlyNeedStats[3].Capacity);
    EXPECT_EQ(1u, player->MonthlyPopulationStats[0].GrowStep);
    EXPECT_NE(0, player->TownName[0]);

    // The building is declared after the player, so it would be destroyed first at the end of the
    // scope. The reset below ends the player while the building in its lists is still alive.
    CMVOrvaneProductionBuilding building;
    player->ProductionBuilding.Add(&building);
    player->GethererFood.Add(&building);
    player->Resources.ResourcesInWorld.Add(new CMVOrvaneResourceInWorld);   // the stock owns its piles
    player->Resources.Food.AddValue(7);
    LogCapture log;
    player.reset();
    // The short prefix catches the lines of the player and of its stock in one list, so their
    // order is checked too: the player's own lists come first, then those of the stock inside it.
    // The building is still alive at this point and adds no line.
    EXPECT_EQ((std::vector<std::string>{ "Destructor CMVOrvanePlayer GethererFood: 1",
                                         "Destructor CMVOrvanePlayer ProductionBuilding: 1",
                                         "Destructor CMVOrvaneResources ResourcesInWorld: 1",
                                         "Destructor CMVOrvaneResources Food: 1" }),
              LinesWith(log.Text(), "Destructor CMVOrvane"));
}

