// What a new town starts with and what its days do to it: the requirement switches of the
// requirement table, the settlers of the starting-population choice, the food piles that
// rot when nobody fetches them, and the waiting work the profession balancing counts.
#include "QDL2_Requirements.h"
#include "QDL2_PlayerDaySteps.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveState.h"
#include "Dunmarrow3Villagers.h"
#include "Dunmarrow3GameFlow.h"
#include "Morvane_Census.h"
#include "QDL2_StockServices.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlayerCityStart : public FreshEngineRootTest {
protected:
    static void SetUpTestSuite() { LoadBaseList(L"Data\\Base\\Base.mvdb"); }
    static void TearDownTestSuite() { ReleaseBase(); }
    void TearDown() override
    {
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        GameGlobal.FarmFields.DeleteAllPointers();
        GameGlobal.Trees.DeleteAllPointers();
        GameGlobal.Stones.DeleteAllPointers();
        FreshEngineRootTest::TearDown();
    }
};

std::string Narrow(const wChar* text)
{
    std::string out;
    for (; text && *text; text++) {
        out.push_back((char)*text);
    }
    return out;
}

} // namespace

// One entry per row of the requirement table, in row order, all off; filling again starts
// the list afresh rather than doubling it.
TEST_F(PlayerCityStart, TheRequirementListIsTheTablesRowsAllOff)
{
    CContainer<SaveRequirement>& list = GameGlobal.Saved.Requirements;
    const int32_t rows = GetBaseRowCount(48);
    ASSERT_LE(3, rows);
    for (int pass = 0; pass < 2; pass++) {
        FillRequirementList(&list);
        ASSERT_EQ((uint32_t)rows, list.ElementNum()) << "pass " << pass;
        for (int32_t row = 0; row < rows; row++) {
            EXPECT_EQ(Narrow(QueryFieldString(48, row, 1)), Narrow(list[(uint32_t)row]->Name)) << row;
            EXPECT_EQ(0, list[(uint32_t)row]->Enabled) << row;
        }
        list[0]->Enabled = 1;
    }
    EXPECT_EQ("REQ_TOWNHOUSE", Narrow(list[0]->Name));
}

// Turning a requirement on: the exact key only, the first entry that has it only; a prefix,
// an unknown key and a null key change nothing, fail and are logged.
TEST_F(PlayerCityStart, EnablingARequirementTakesTheFirstExactKeyAndRefusesTheRest)
{
    CContainer<SaveRequirement>& list = GameGlobal.Saved.Requirements;
    struct Case {
        const char*    What;
        const wchar_t* Key;
        bool           Result;
        const char*    Line;                   // the log line, null when none
        int            EnabledEntry;           // the entry turned on, -1 none, -2 the first added after the table's
    };
    const Case cases[] = {
        { "exact key", L"REQ_QUARRY", true, nullptr, 2 },
        { "a prefix of a key", L"REQ_STONE", false, "Error EnableRequirementInList Req <REQ_STONE> not exist!", -1 },
        { "a key with more", L"REQ_QUARRY_2", false, "Error EnableRequirementInList Req <REQ_QUARRY_2> not exist!", -1 },
        { "no key", nullptr, false, "Error! EnableRequirementInList", -1 },
        { "twice in the list", L"REQ_TWICE", true, nullptr, -2 },
    };
    for (const Case& c : cases) {
        FillRequirementList(&list);
        const int enabled = c.EnabledEntry == -2 ? (int)list.ElementNum() : c.EnabledEntry;
        for (int i = 0; i < 2; i++) {
            SaveRequirement* twice = list.AddNew();
            wcscpy(twice->Name, L"REQ_TWICE");
        }
        LogCapture log;
        EXPECT_EQ(c.Result, EnableRequirementInList(c.Key)) << c.What;
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << c.What << ": " << log.Text();
        } else {
            EXPECT_FALSE(log.Contains("Error")) << c.What << ": " << log.Text();
        }
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            EXPECT_EQ((int)i == enabled ? 1 : 0, list[i]->Enabled) << c.What << ": entry " << i;
        }
        EXPECT_EQ(enabled >= 0, IsRequirementEnabled(c.Key)) << c.What;
    }
    EXPECT_FALSE(IsRequirementEnabled(nullptr));
    list.DeleteAllPointers();
    EXPECT_FALSE(IsRequirementEnabled(L"REQ_QUARRY")) << "an empty list meets nothing";
}

// The settlers of each starting-population choice, any choice outside 1 to 3 as 0: the
// adults, children and infants by age; men and women paired into couples that share their
// week day; every child and infant in a family, handed round the families in turn.
TEST_F(PlayerCityStart, TheSettlersFollowTheStartingPopulationChoice)
{
    struct Case {
        int32_t Setting;
        int     Adults, Children, Infants;
    };
    const Case cases[] = { { 0, 7, 3, 2 }, { 1, 9, 5, 2 }, { 2, 10, 6, 3 }, { 3, 12, 7, 4 }, { 5, 7, 3, 2 }, { -1, 7, 3, 2 } };
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (const Case& c : cases) {
        humans.DeleteAllPointers();
        LogCapture log;
        CreateStartingVillagers(StartingPopulationOf(c.Setting));
        int adults = 0, children = 0, infants = 0, couples = 0, men = 0, women = 0;
        for (uint32_t i = 0; i < humans.ElementNum(); i++) {
            const CMVOrvaneHuman* v = humans[i];
            EXPECT_EQ(1, v->InsideBuilding) << "settlers wait inside until the town centre stands";
            if (v->Age >= 144) {
                adults++;
                EXPECT_LE(180, v->Age);
                EXPECT_GE(288, v->Age);
                (v->Gender == 0 ? men : women)++;
                if (v->Spouse) {
                    EXPECT_EQ(v, v->Spouse->Spouse);
                    EXPECT_NE(v->Gender, v->Spouse->Gender);
                    EXPECT_EQ(v->WeekDay, v->Spouse->WeekDay);
                    couples += v->Gender == 0 ? 1 : 0;
                }
            } else {
                (v->Age >= 72 ? children : infants)++;
                EXPECT_LE(12, v->Age);
            }
        }
        EXPECT_EQ(c.Adults, adults) << "setting " << c.Setting;
        EXPECT_EQ(c.Children, children) << "setting " << c.Setting;
        EXPECT_EQ(c.Infants, infants) << "setting " << c.Setting;
        EXPECT_EQ(men < women ? men : women, couples) << "setting " << c.Setting << ": as many couples as can be paired";
        // Each young settler belongs to exactly one couple and takes its week day; the
        // families take them in turn, so no two families differ by more than one.
        std::vector<int> perFamily;
        int placed = 0;
        for (uint32_t i = 0; i < humans.ElementNum(); i++) {
            const CMVOrvaneHuman* v = humans[i];
            if (v->Age >= 144 && v->Gender == 0 && v->Spouse) {
                perFamily.push_back((int)v->Children.ElementNum());
                EXPECT_EQ(0u, v->Spouse->Children.ElementNum()) << "the family's children are the father's, as a newborn is";
                for (uint32_t k = 0; k < v->Children.ElementNum(); k++) {
                    EXPECT_EQ(v->WeekDay, v->Children[k]->WeekDay);
                    placed++;
                }
            }
        }
        EXPECT_EQ(c.Children + c.Infants, placed) << "setting " << c.Setting;
        for (int n : perFamily) {
            EXPECT_LE(perFamily.back(), n);
            EXPECT_GE(perFamily.front(), n);
            EXPECT_LE(perFamily.front() - perFamily.back(), 1);
        }
        EXPECT_TRUE(log.Contains("CreateStartingVillagers: " + std::to_string(c.Adults + c.Children + c.Infants) +
                                 " villagers at "))
            << log.Text();
    }
    // Fewer than six settlers make no town.
    humans.DeleteAllPointers();
    LogCapture log;
    StartingPopulation few;
    few.Adults = 2;
    few.Children = 2;
    few.Infants = 1;
    CreateStartingVillagers(few);
    EXPECT_EQ(0u, humans.ElementNum());
    EXPECT_TRUE(log.Contains("Error! CreateCityPlayer peopleNo = 5"));
}

// A new town gets its first histories and its stock for the settlers asked for, also when
// they are too few to make a town (no settler then, but a share per head of five); a saved
// game keeps the stock and histories its file brings, with the profession counts emptied.
TEST_F(PlayerCityStart, ANewCityIsSetUpAndASavedOneLeftToItsFile)
{
    CMVPlayer& city = GameGlobal.Player;
    const int32_t bean = GetFieldId(STOCK_RESOURCE_TABLE, L"Bean");
    const int32_t clothes = GetFieldId(STOCK_RESOURCE_TABLE, L"Clothes");
    ASSERT_GE(bean, 0);
    ASSERT_GE(clothes, 0);
    InstallStockServices();                    // the stock's room is the game's city's
    struct Case {
        bool    Saved;
        int32_t Adults, Children, Infants;
        float   Bean, Clothes;                 // after the set-up
        uint32_t Villagers, Years;
    } cases[] = {
        { false, 3, 1, 1, 15.0f, 5.0f, 0, 1 },   // five people: floor(3 P) beans, P clothes
        { false, 4, 1, 1, 18.0f, 6.0f, 6, 1 },
        { true, 7, 3, 2, 42.0f, 9.0f, 0, 0 },    // the file's stock stands
    };
    for (const Case& c : cases) {
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        ReleaseClassNeedStats(&city);
        ReleasePopulationStats(&city);
        city.Resources.InitCityResources();
        city.Resources.GetStock(bean)->Quantity = 42.0f;   // as a save read them
        city.Resources.GetStock(clothes)->Quantity = 9.0f;
        city.ProfessionCounts[2] = 3;
        GameGlobal.StartSettings.LoadFromSave = c.Saved;
        GameGlobal.StartSettings.StartResources = 0;
        const int32_t mode = GameGlobal.NewGameMode;
        GameGlobal.NewGameMode = 1;
        LogCapture log;
        CreateCityPlayer(&city, c.Adults, c.Children, c.Infants);
        GameGlobal.NewGameMode = mode;
        const int32_t people = c.Adults + c.Children + c.Infants;
        EXPECT_EQ(c.Bean, city.Resources.GetStock(bean)->Quantity) << people << " saved " << c.Saved;
        EXPECT_EQ(c.Clothes, city.Resources.GetStock(clothes)->Quantity) << people << " saved " << c.Saved;
        EXPECT_EQ(c.Villagers, GameGlobal.Villagers.Humans.ElementNum()) << people << " saved " << c.Saved;
        EXPECT_EQ(c.Years, city.ClassMonthlyNeedStats[0].ElementNum()) << people << " saved " << c.Saved;
        EXPECT_EQ(c.Years, city.MonthlyPopulationStats[0].ElementNum()) << people << " saved " << c.Saved;
        EXPECT_EQ(0, city.ProfessionCounts[2]) << people << " saved " << c.Saved;
        EXPECT_EQ(!c.Saved && people < 6, log.Contains("Error! CreateCityPlayer peopleNo = 5")) << people;
    }
    GameGlobal.StartSettings.LoadFromSave = false;
    ReleaseClassNeedStats(&city);
    ReleasePopulationStats(&city);
    CityStockServicesTable = CityStockServices();
}

// Each new day every pile lies a day longer; a food pile (category 7 or 17) goes after more
// than 180 days unless someone holds it, and it leaves the farm's waiting list first. Other
// goods lie on.
TEST_F(PlayerCityStart, UnclaimedFoodPilesRotAfter180Days)
{
    CMVPlayer& player = GameGlobal.Player;
    CContainer<CMVOrvaneResourceInWorld>& piles = player.Resources.ResourcesInWorld;
    piles.DeleteAllPointers();
    const int32_t food = 5, otherFood = 6, goods = 8;
    const int32_t categories[3] = { player.Resources.Stock[food].Category, player.Resources.Stock[otherFood].Category,
                                    player.Resources.Stock[goods].Category };
    player.Resources.Stock[food].Category = 7;
    player.Resources.Stock[otherFood].Category = 17;
    player.Resources.Stock[goods].Category = 3;
    CMVOrvaneHuman* carrier = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    CMVOrvaneFarm* farm = GameGlobal.FarmFields.Add(new CMVOrvaneFarm);
    CMVOrvaneOrchard* orchard = GameGlobal.Orchards.Add(new CMVOrvaneOrchard);
    struct Case {
        const char* What;
        int32_t     Kind;
        int32_t     Days;                      // before the new day
        int         Hold;                      // 0 none, 1 carried, 2 waited for, 3 a villager's reservation, 4 a field's own
        bool        Rots;
    };
    const Case cases[] = {
        { "food at 180 days", food, 179, 0, false },
        { "food past 180 days", food, 180, 0, true },
        { "the other food past 180 days", otherFood, 180, 0, true },
        { "goods past 180 days", goods, 400, 0, false },
        { "carried food", food, 300, 1, false },
        { "food a villager waits at", food, 300, 2, false },
        { "food reserved by a villager", food, 300, 3, false },
        { "a field's own food", food, 300, 4, false },
    };
    std::vector<CMVOrvaneResourceInWorld*> made;
    for (const Case& c : cases) {
        CMVOrvaneResourceInWorld* pile = piles.Add(new CMVOrvaneResourceInWorld);
        pile->ResourceKind = c.Kind;
        pile->DaysLying = c.Days;
        pile->HumanWorkerAttached = c.Hold == 1 ? carrier : nullptr;
        pile->WaitForHumanWorker = c.Hold == 2 ? carrier : nullptr;
        if (c.Hold == 3) {
            carrier->ReservedForCarring = pile;
        }
        if (c.Hold == 4) {
            pile->OwnerBound = 1;
            pile->Owner = farm;
        }
        farm->HarvestPiles.Add(pile);
        orchard->SitePiles.Add(pile);          // an orchard's list lets go of it too
        made.push_back(pile);
    }
    RotUnclaimedPiles(&player);
    for (size_t i = 0; i < made.size(); i++) {
        const Case& c = cases[i];
        bool listed = false;
        for (uint32_t p = 0; p < piles.ElementNum(); p++) {
            listed = listed || piles[p] == made[i];
        }
        EXPECT_EQ(!c.Rots, listed) << c.What;
        bool waiting = false;
        for (uint32_t p = 0; p < farm->HarvestPiles.ElementNum(); p++) {
            waiting = waiting || farm->HarvestPiles[p] == made[i];
        }
        EXPECT_EQ(!c.Rots, waiting) << c.What << ": the farm's waiting list";
        bool atOrchard = false;
        for (uint32_t p = 0; p < orchard->SitePiles.ElementNum(); p++) {
            atOrchard = atOrchard || orchard->SitePiles[p] == made[i];
        }
        EXPECT_EQ(!c.Rots, atOrchard) << c.What << ": the orchard's site list";
        if (listed) {
            EXPECT_EQ(c.Days + 1, made[i]->DaysLying) << c.What;
        }
    }
    carrier->ReservedForCarring = nullptr;
    farm->HarvestPiles.ClearPointers();
    orchard->SitePiles.ClearPointers();
    GameGlobal.Orchards.DeleteAllPointers();
    piles.DeleteAllPointers();
    player.Resources.Stock[food].Category = categories[0];
    player.Resources.Stock[otherFood].Category = categories[1];
    player.Resources.Stock[goods].Category = categories[2];
}

// The work the balancing sees waiting: building sites with every material there (state 6)
// and no builder; marked trees and stones nobody works at, not in work and not leaving.
TEST_F(PlayerCityStart, TheWaitingSitesAndMarksAreTheWorkNobodyHasTaken)
{
    CMVPlayer& player = GameGlobal.Player;
    CMVOrvaneHuman builder;
    std::vector<CMVOrvaneProductionBuilding*> sites;
    struct Site {
        int32_t State;
        bool    Builder;
    };
    for (const Site& s : { Site{ 6, false }, Site{ 6, false }, Site{ 6, true }, Site{ 5, false }, Site{ 8, false } }) {
        CMVOrvaneProductionBuilding* b = new CMVOrvaneProductionBuilding;
        b->BuildingState = s.State;
        if (s.Builder) {
            b->HumanBuilderAttached.Add(&builder);
        }
        sites.push_back(b);
        player.ProductionBuilding.Add(b);
    }
    EXPECT_EQ(2, CountWaitingBuildingSites(&player));

    struct Mark {
        bool Marked, InWork, Leaving, Worker;
    };
    const Mark marks[] = { { true, false, false, false }, { true, true, false, false }, { true, false, true, false },
                           { true, false, false, true },  { false, false, false, false } };
    for (const Mark& m : marks) {
        CMVOrvaneTree* t = GameGlobal.Trees.Add(new CMVOrvaneTree);
        t->Run.MarkedForCutting = m.Marked ? 1 : 0;
        t->Run.Falling = m.InWork ? 1 : 0;
        t->RemovalFlag = m.Leaving ? 1 : 0;
        t->Worker = m.Worker ? &builder : nullptr;
        CMVOrvaneStone* s = GameGlobal.Stones.Add(new CMVOrvaneStone);
        s->Run.MarkedForQuarrying = m.Marked ? 1 : 0;
        s->Run.Finished = m.InWork ? 1 : 0;
        s->RemovalFlag = m.Leaving ? 1 : 0;
        s->Worker = m.Worker ? &builder : nullptr;
    }
    EXPECT_EQ(2, CountWaitingMarks()) << "one tree and one stone wait";

    for (CMVOrvaneProductionBuilding* b : sites) {
        b->HumanBuilderAttached.ClearPointers();
        delete b;
    }
    player.ProductionBuilding.ClearPointers();
    for (uint32_t i = 0; i < GameGlobal.Trees.ElementNum(); i++) {
        GameGlobal.Trees[i]->Worker = nullptr;
    }
    for (uint32_t i = 0; i < GameGlobal.Stones.ElementNum(); i++) {
        GameGlobal.Stones[i]->Worker = nullptr;
    }
}
