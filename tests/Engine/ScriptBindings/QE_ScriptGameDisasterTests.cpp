// The Game object's fire, attack and weather functions, called from small scripts against
// one small fixed city (houses and buildings with fire models, farms, orchards, pens, hives,
// the active fire's values, a weather record) and the state read back.
#include "QE_ScriptSystem.h"
#include "QE_ScriptGameWorld.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityRecords.h"
#include "QE_String.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Weather.h"
#include "TestFiles.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Scripts change the city only through hooks, and this record is where the fire, notice and
// statistic hooks of the tests end up. SetUp points the world hooks at its fields and installs
// lambdas that append to its lists; a test runs a script and then reads the record, the fixture's
// own buildings, farms, orchards and pens, and the script's variables. Because everything sits
// outside the scripts, state carries over from one script to the next within a test.
struct FireSide {
    std::vector<int32_t> Notices;
    std::vector<int32_t> Cleared;
    std::vector<int32_t> Stats;
    uint8_t  Active = 0;
    float    Radius = 0.0f;
    float    TimeLeft = 0.0f;
    qeFloat3 Position;
    int32_t  DayOfYear = 0;
    // Null until a test names a map; the hook reads it at each call, so a test can change maps
    // between scripts.
    const wChar* MapKey = nullptr;
};
FireSide Side;

// The fixture owns a whole small city and lends it to the script functions through two global hook
// sets, which it saves first and restores at the end. The Add helpers fill the lists that the
// hooks expose, so an object takes part as soon as it is added.
class ScriptDisasters : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        SavedGame = GetScriptGameHooks();
        SavedWorld = GetScriptWorldHooks();
        PreviousWorld = QEngine->World;
        QEngine->World = nullptr;              // no world: a destroyed house is only marked
        // Assigning a fresh value keeps the object in place, so the addresses handed to the hooks
        // below stay good while old notices and values vanish.
        Side = FireSide();
        // Twenty seconds a day is the factor behind the expected fire times: 2 days are 40, 3 days
        // 60 and 5 days 100.
        Calendar.DayLength = 20.0f;
        Calendar.HistoryYear = 3;
        ScriptGameHooks& game = GetScriptGameHooks();
        game.CityPlayer = &Player;
        game.Buildings = &Buildings;
        game.Calendar = &Calendar;
        game.AddNotification = [](int32_t row) { Side.Notices.push_back(row); };
        game.IncrementStat = [](int32_t index) { Side.Stats.push_back(index); };
        ScriptWorldHooks& world = GetScriptWorldHooks();
        world.FireActive = &Side.Active;
        world.FireRadius = &Side.Radius;
        world.FireTimeLeft = &Side.TimeLeft;
        world.FirePosition = &Side.Position;
        world.ClearNotification = [](int32_t row) { Side.Cleared.push_back(row); };
        world.Farms = &Farms;
        world.Orchards = &Orchards;
        world.Pens = &Pens;
        world.Weather = &Weather;
        world.MapKeyName = [] { return Side.MapKey; };
        WeatherCalls.DayOfYear = [] { return (int)Side.DayOfYear; };
        Weather.Services = &WeatherCalls;
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        // Houses holds the same pointers as Buildings, which owns them. It only forgets them here;
        // deleting through both lists would free each house twice.
        Player.Houses.ClearPointers();
        Buildings.DeleteAllPointers();
        Farms.DeleteAllPointers();
        Orchards.DeleteAllPointers();
        Pens.DeleteAllPointers();
        // The people belong to Villagers; the Workers and Inmates lists refer to the same objects.
        Villagers.DeleteAllPointers();
        GetScriptGameHooks() = SavedGame;
        GetScriptWorldHooks() = SavedWorld;
        QEngine->World = PreviousWorld;
    }
    // A burning flag has an effect only together with a fire model: with it the model exists and
    // is shown or hidden, without it FireAssembly stays as the constructor left it.
    CMVOrvaneProductionBuilding* AddBuilding(int32_t kind, int32_t state, const qeFloat3& at, bool fireModel, bool burning)
    {
        CMVOrvaneProductionBuilding* b = Buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingType = kind;
        b->BuildingState = state;
        b->Position = at;
        if (fireModel) {
            b->FireAssembly = new QE_Assembly;
            b->FireAssembly->ShowAssembly(burning, 2);
        }
        // Kinds 0 to 4 and 84 count as houses and enter the player's house list too. Other kinds
        // are found through Buildings alone, so a kind such as 7 is missed by the house functions.
        if ((kind >= 0 && kind <= 4) || kind == 84) {
            Player.Houses.Add(b);
        }
        return b;
    }
    CMVOrvaneHuman* Worker(float happiness)
    {
        CMVOrvaneHuman* v = Villagers.Add(new CMVOrvaneHuman);
        // Entry 0 is the one that the locust and bee functions raise or lower.
        v->SatisfactionIndex[0] = happiness;
        return v;
    }
    CMVOrvaneFarm* AddFarm(int32_t stage, const qeFloat3& at)
    {
        CMVOrvaneFarm* f = Farms.Add(new CMVOrvaneFarm);
        f->Stage = stage;
        f->Position = at;
        return f;
    }
    CMVOrvaneOrchard* AddOrchard(int32_t stage, const qeFloat3& at)
    {
        CMVOrvaneOrchard* o = Orchards.Add(new CMVOrvaneOrchard);
        o->Stage = stage;
        o->Position = at;
        return o;
    }
    // The script returned is owned by the pool, so its variables must be read before
    // StopAndReleaseAllScript. The file name is part of the expected log lines.
    static CScriptSystem* Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Disaster.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Disaster.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    static int32_t Int(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->IntStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no int variable";
        // Returns a value no test expects when the variable is missing, so the failure is reported
        // without reading outside the entries.
        return i >= 0 ? s->IntStack.Entries[i].Value : -999999;
    }
    static float Float(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->FloatStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no float variable";
        return i >= 0 ? s->FloatStack.Entries[i].Value : -999999.0f;
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
    // A building that has no fire model counts as not burning.
    static bool Shown(const CMVOrvaneProductionBuilding* b) { return b->FireAssembly && b->FireAssembly->IsShown(); }

    ScriptGameHooks                          SavedGame;
    ScriptWorldHooks                         SavedWorld;
    void*                                    PreviousWorld = nullptr;
    CMVOrvanePlayer                          Player;
    CContainer<CMVOrvaneProductionBuilding>  Buildings;
    CContainer<CMVOrvaneHuman>               Villagers;
    CContainer<CMVOrvaneFarm>                Farms;
    CContainer<CMVOrvaneOrchard>             Orchards;
    CContainer<CMVOrvaneAnimalPen>           Pens;
    DayCycle                        Calendar;
    CWeatherManager                          Weather;
    WeatherServices                          WeatherCalls;
};

}   // namespace

// The active fire: its days become seconds of the day length; its notice and statistic;
// the queries; a new duration keeps the flag; the end clears every value and the notice.
TEST_F(ScriptDisasters, TheActiveFireRunsForItsDaysAndEndsClean)
{
    // Notices are raised and cleared by row number, so the row is looked up by name instead of
    // being written into the test.
    const int32_t fireRow = GetFieldId(70, L"fire");
    ASSERT_GE(fireRow, 0);
    CScriptSystem* s = Run("float3 at = 12.0 0.0 -4.0 ;\nfloat3 got = 0.0 0.0 0.0 ;\nint r = 0 ;\nfloat f = 0.0 ;\n"
                           "game SetActiveFire at 25.5 2 ;\ngame GetFirePosition got ;\ngame GetFireRadius r ;\ngame GetFireRadius f ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Side.Active, 1);
    EXPECT_FLOAT_EQ(Side.TimeLeft, 40.0f);
    EXPECT_FLOAT_EQ(Side.Position.x, 12.0f);
    EXPECT_FLOAT_EQ(Side.Position.z, -4.0f);
    EXPECT_EQ(Side.Notices, std::vector<int32_t>({ fireRow }));
    EXPECT_EQ(Side.Stats, std::vector<int32_t>({ 12 }));
    const qeFloat3 got = s->Float3Stack.Get_variable(s->Float3Stack.FindUsed(L"got"));
    EXPECT_FLOAT_EQ(got.x, 12.0f);
    EXPECT_FLOAT_EQ(got.z, -4.0f);
    // The same query serves both result types: the int variable gets 25.5 cut to 25, the float
    // keeps the fraction.
    EXPECT_EQ(Int(s, L"r"), 25);
    EXPECT_FLOAT_EQ(Float(s, L"f"), 25.5f);
    // Releasing the script does not end the fire, whose values live in Side; the next two scripts
    // act on the same fire.
    StopAndReleaseAllScript();

    Run("game SetFireDuration 3 ;\n");
    // 3 days of 20 s replace the 40 s that were left; adding them would give 100.
    EXPECT_FLOAT_EQ(Side.TimeLeft, 60.0f);
    EXPECT_EQ(Side.Active, 1);
    StopAndReleaseAllScript();

    Run("game StopActiveFire ;\n");
    EXPECT_EQ(Side.Active, 0);
    EXPECT_FLOAT_EQ(Side.TimeLeft, 0.0f);
    EXPECT_FLOAT_EQ(Side.Radius, 0.0f);
    EXPECT_FLOAT_EQ(Side.Position.x, 0.0f);
    EXPECT_EQ(Side.Cleared, std::vector<int32_t>({ fireRow }));
}

// Operands of the wrong type: the line, then the defaults (origin, radius 1000, 5 days).
TEST_F(ScriptDisasters, AFireWithWrongOperandsTakesItsDefaults)
{
    // The operands are out of place: a number where the position belongs, a bare word as the
    // radius and a position as the days. Each is judged by itself and reported, and the fire still
    // starts. The 1 in the messages is the command's index, the declaration being 0.
    Run("float3 at = 1.0 2.0 3.0 ;\ngame SetActiveFire 7 wide at ;\n");
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_SetActiveFire var0 wrong type or not init (1) (Disaster.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_SetActiveFire var1 wrong type or not init (1) (Disaster.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_SetActiveFire var2 wrong type or not init (1) (Disaster.sal)"));
    EXPECT_EQ(Side.Active, 1);
    EXPECT_FLOAT_EQ(Side.Radius, 1000.0f);
    EXPECT_FLOAT_EQ(Side.Position.y, 0.0f);
    // The default of 5 days at 20 s each.
    EXPECT_FLOAT_EQ(Side.TimeLeft, 100.0f);
}

// Fire on houses and on other buildings: only complete ones in range, each list its own.
TEST_F(ScriptDisasters, FiresStartAndStopOnTheBuildingsInRange)
{
    // Each building tests one reason to be taken or left with a radius of 10: closeBy is a
    // finished house at 5, farOff lies at 50, site is at 2 but only in state 5, hall is at 4 but
    // of kind 7, market is of kind 12 at 9, and store is of kind 11 at 40.
    CMVOrvaneProductionBuilding* closeBy = AddBuilding(1, 8, qeFloat3(5.0f, 0.0f, 0.0f), true, false);
    CMVOrvaneProductionBuilding* farOff = AddBuilding(2, 8, qeFloat3(50.0f, 0.0f, 0.0f), true, false);
    CMVOrvaneProductionBuilding* site = AddBuilding(3, 5, qeFloat3(2.0f, 0.0f, 0.0f), true, false);
    CMVOrvaneProductionBuilding* hall = AddBuilding(7, 8, qeFloat3(4.0f, 0.0f, 0.0f), true, false);
    CMVOrvaneProductionBuilding* market = AddBuilding(12, 8, qeFloat3(0.0f, 0.0f, 9.0f), true, false);
    CMVOrvaneProductionBuilding* store = AddBuilding(11, 8, qeFloat3(0.0f, 0.0f, 40.0f), true, false);

    Run("float3 c = 0.0 0.0 0.0 ;\ngame StartFireOnHousesInRadius c 10 ;\n");
    EXPECT_TRUE(Shown(closeBy));
    EXPECT_FALSE(Shown(farOff));
    EXPECT_FALSE(Shown(site));
    EXPECT_FALSE(Shown(hall));                 // not a house, and not an other building either
    EXPECT_FALSE(Shown(market));
    StopAndReleaseAllScript();

    // The radius is written as 10.0 here and as 10 above; both forms are accepted.
    Run("float3 c = 0.0 0.0 0.0 ;\ngame StartFireOnBuildingInRadius c 10.0 ;\n");
    EXPECT_TRUE(Shown(market));
    EXPECT_FALSE(Shown(store));
    EXPECT_FALSE(Shown(hall));                 // kinds 0 to 9 never burn this way
    StopAndReleaseAllScript();

    // A radius of 100 covers all six buildings, the ones that never burned included.
    Run("float3 c = 0.0 0.0 0.0 ;\ngame StopFireOnHousesInRadius c 100 ;\ngame StopFireOnBuildingInRadius c 100 ;\n");
    EXPECT_FALSE(Shown(closeBy));
    EXPECT_FALSE(Shown(market));
    EXPECT_NE(closeBy->FireAssembly, nullptr);   // the model is kept for the next fire
}

// Destroying by chance: 101 takes every house in range, 0 none; other kinds are spared.
TEST_F(ScriptDisasters, HousesAreDestroyedByChance)
{
    CMVOrvaneProductionBuilding* a = AddBuilding(1, 8, qeFloat3(1.0f, 0.0f, 0.0f), false, false);
    CMVOrvaneProductionBuilding* b = AddBuilding(84, 8, qeFloat3(0.0f, 0.0f, 3.0f), false, false);
    CMVOrvaneProductionBuilding* out = AddBuilding(2, 8, qeFloat3(30.0f, 0.0f, 0.0f), false, false);
    CMVOrvaneProductionBuilding* shop = AddBuilding(19, 8, qeFloat3(2.0f, 0.0f, 0.0f), false, false);
    // The run with chance 0 has to come first, because a house once marked stays marked and would
    // hide a wrong result.
    Run("float3 c = 0.0 0.0 0.0 ;\ngame DestroyHouseInRadius c 10 0 ;\n");
    EXPECT_EQ(a->RemovalFlag + b->RemovalFlag, 0);
    StopAndReleaseAllScript();
    Run("float3 c = 0.0 0.0 0.0 ;\ngame DestroyHouseInRadius c 10 101 ;\n");
    EXPECT_EQ(a->RemovalFlag, 1);
    // Kind 84 is a house although it lies outside 0 to 4, and at distance 3 it is in range; the
    // shop at distance 2 is nearer but is no house.
    EXPECT_EQ(b->RemovalFlag, 1);
    EXPECT_EQ(out->RemovalFlag, 0);
    EXPECT_EQ(shop->RemovalFlag, 0);
}

// Burning down: only houses whose fire shows, up to the count, in list order.
TEST_F(ScriptDisasters, BurningHousesBurnDownUpToTheCount)
{
    CMVOrvaneProductionBuilding* cold = AddBuilding(1, 8, qeFloat3(1.0f, 0.0f, 0.0f), true, false);
    CMVOrvaneProductionBuilding* first = AddBuilding(1, 8, qeFloat3(2.0f, 0.0f, 0.0f), true, true);
    CMVOrvaneProductionBuilding* second = AddBuilding(3, 8, qeFloat3(3.0f, 0.0f, 0.0f), true, true);
    // A resident is linked from both sides, by the house's list and by his Home. Burning down has
    // to undo both, or he would still point at a house that no longer holds him.
    CMVOrvaneHuman* inmate = Worker(50.0f);
    first->Inmates.Add(inmate);
    inmate->Home = first;
    // The limit of 1 is used up by first, not by cold: a house without a visible fire is passed
    // over and does not count.
    Run("float3 c = 0.0 0.0 0.0 ;\ngame BurnHouseInRadius c 10 1 ;\n");
    EXPECT_EQ(cold->Burnt, 0);
    EXPECT_EQ(first->Burnt, 1);
    EXPECT_EQ(second->Burnt, 0);
    EXPECT_EQ(first->Inmates.ElementNum(), 0u);
    EXPECT_EQ(inmate->Home, nullptr);
    StopAndReleaseAllScript();
    // The limit of 5 is above what is left to burn, so second goes and the call simply runs out of
    // houses.
    Run("float3 c = 0.0 0.0 0.0 ;\ngame BurnHouseInRadius c 10 5 ;\n");
    EXPECT_EQ(second->Burnt, 1);
    EXPECT_EQ(cold->Burnt, 0);
}

// Animal attacks: only growing farms outside every hunter's radius; the strength falls
// with the years played; no candidate writes 0 (into an int or a bool).
TEST_F(ScriptDisasters, AnimalsAttackTheUnprotectedGrowingFarms)
{
    CMVOrvaneFarm* open1 = AddFarm(EFSTG_PlantGrowthing, qeFloat3(100.0f, 0.0f, 0.0f));
    CMVOrvaneFarm* open2 = AddFarm(EFSTG_PlantGrowthing, qeFloat3(200.0f, 0.0f, 0.0f));
    CMVOrvaneFarm* guarded = AddFarm(EFSTG_PlantGrowthing, qeFloat3(10.0f, 0.0f, 0.0f));
    CMVOrvaneFarm* fallow = AddFarm(EFSTG_Fallow, qeFloat3(300.0f, 0.0f, 0.0f));
    // The radius of 20 covers guarded at distance 10, while the open farms at 100 and 200 are
    // outside it.
    AddBuilding(16, 8, qeFloat3(0.0f, 0.0f, 0.0f), false, false)->Radius = 20.0f;
    // The years come in pairs around each step: the strength drops at 8, at 16 and at 24, so 7
    // still gives 0.7 and 8 already gives 0.5.
    const struct {
        int32_t Years;
        float   Strength;
    } ages[] = { { 7, 0.7f }, { 8, 0.5f }, { 15, 0.5f }, { 16, 0.3f }, { 23, 0.3f }, { 24, 0.1f } };
    for (const auto& age : ages) {
        // Marks of the round before would satisfy the checks by themselves, so they are wiped
        // first.
        for (CMVOrvaneFarm* f : { open1, open2, guarded, fallow }) {
            f->AnimalAttack = 0;
            f->AnimalAttackFactor = 0.0f;
        }
        Calendar.HistoryYear = age.Years;
        // Three farms are asked for and only two qualify, so both are attacked once. The result is
        // a yes or no, not a count: r becomes 1, not 2.
        CScriptSystem* s = Run("int r = 5 ;\ngame SetAnimalAttackRandomField 3 r ;\n");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Int(s, L"r"), 1) << age.Years;
        EXPECT_EQ(open1->AnimalAttack + open2->AnimalAttack, 2) << age.Years;
        EXPECT_FLOAT_EQ(open1->AnimalAttackFactor, age.Strength) << age.Years;
        EXPECT_EQ(guarded->AnimalAttack + fallow->AnimalAttack, 0) << age.Years;
        StopAndReleaseAllScript();
    }
    // With no growing farm left, b must change from true to 0, which shows that a failed attack is
    // written as well.
    open1->Stage = open2->Stage = EFSTG_Fallow;
    CScriptSystem* s = Run("bool b = true ;\ngame SetAnimalAttackRandomField 2 b ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->BoolStack.Get_variable(s->BoolStack.FindUsed(L"b")), 0);
}

// Pests: a count above the candidates takes each once with a value in its range; a count
// below them takes that many; pens only while running, orchards only in their fruit stages.
TEST_F(ScriptDisasters, PestsTakeTheirCandidatesEachOnce)
{
    // A fixed seed makes the picks repeatable; the checks hold whichever farms are taken.
    std::srand(7);
    for (int i = 0; i < 4; i++) {
        AddFarm(EFSTG_PlantGrowthing, qeFloat3(40.0f * (float)i, 0.0f, 0.0f));
    }
    CMVOrvaneFarm* young = AddFarm(EFSTG_WaitingPlanting, qeFloat3(0.0f, 0.0f, 99.0f));
    CScriptSystem* s = Run("int r = 0 ;\ngame SetPestAttackRandomField 2 r ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"r"), 1);
    int32_t attacked = 0;
    for (uint32_t i = 0; i < Farms.ElementNum(); i++) {
        attacked += Farms[i]->PestAttack;
        if (Farms[i]->PestAttack) {
            EXPECT_GE(Farms[i]->PestDays, 36.0f);
            EXPECT_LT(Farms[i]->PestDays, 72.0f);
        }
    }
    // The flag is 0 or 1 on each farm, so a sum of 2 means two different farms; one picked twice
    // would give 1.
    EXPECT_EQ(attacked, 2);
    EXPECT_EQ(young->PestAttack, 0);
    StopAndReleaseAllScript();

    // The stages reach one step past each end of the fruiting range, so 11 and 15 must be spared
    // while 12, 13 and 14 are hit. Asking for 9 is more than the three that qualify.
    const int32_t stages[] = { 11, 12, 13, 14, 15 };
    for (int32_t stage : stages) {
        AddOrchard(stage, qeFloat3((float)stage, 0.0f, 0.0f));
    }
    // The order matters below: pen 0 is the running one, pen 1 is still being stocked.
    for (int32_t stage : { (int32_t)EAPSTG_Running, (int32_t)EAPSTG_StockAnimals }) {
        Pens.Add(new CMVOrvaneAnimalPen)->Stage = stage;
    }
    s = Run("int o = 0 ;\nint p = 0 ;\ngame SetPestAttackRandomOrchard 9 o ;\ngame SetPestAttackRandomRanch 9 p ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"o"), 1);
    EXPECT_EQ(Int(s, L"p"), 1);
    for (uint32_t i = 0; i < Orchards.ElementNum(); i++) {
        const bool fruiting = Orchards[i]->Stage >= 12 && Orchards[i]->Stage <= 14;
        EXPECT_EQ(Orchards[i]->PestActive, fruiting ? 1 : 0) << Orchards[i]->Stage;
        if (fruiting) {
            EXPECT_GE(Orchards[i]->PestMonthsLeft, 48.0f);
            EXPECT_LT(Orchards[i]->PestMonthsLeft, 96.0f);
        }
    }
    EXPECT_EQ(Pens[0]->PestAttack, 1);
    EXPECT_GE(Pens[0]->PestMonths, 36.0f);
    EXPECT_EQ(Pens[1]->PestAttack, 0);
}

// Locusts: the picked farm takes the strength and its workers' happiness moves (kept
// within 0..100); its growing neighbour within 30 takes the neighbour strength and the
// swarm; a neighbour that is not growing is left alone.
TEST_F(ScriptDisasters, LocustsSpreadToTheNeighboursOfThePickedFarm)
{
    CMVOrvaneFarm* a = AddFarm(EFSTG_PlantGrowthing, qeFloat3(0.0f, 0.0f, 0.0f));
    CMVOrvaneFarm* b = AddFarm(EFSTG_PlantGrowthing, qeFloat3(20.0f, 0.0f, 0.0f));
    // Near enough to both farms, about 26.9 from a and 11.2 from b, so it is spared for its stage
    // and not for its distance. That keeps the test valid whichever farm is picked.
    CMVOrvaneFarm* farOff = AddFarm(EFSTG_Fallow, qeFloat3(25.0f, 0.0f, 10.0f));
    a->Workers.Add(Worker(5.0f));
    b->Workers.Add(Worker(50.0f));
    // Started below zero so that the 0 expected later proves a reset on both the picked farm and
    // its neighbour.
    a->LocustDamage = b->LocustDamage = -0.5f;
    CScriptSystem* s = Run("int r = 0 ;\ngame SetLocustsAttackRandomField 1 -10 0.8 0.3 r ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"r"), 1);
    ASSERT_EQ(a->LocustAttack + b->LocustAttack, 2);
    // Either growing farm may be picked, so the test works out which one it was: only the picked
    // farm carries the 0.8 of the statement.
    CMVOrvaneFarm* picked = a->LocustValue == 0.8f ? a : b;
    CMVOrvaneFarm* neighbour = picked == a ? b : a;
    EXPECT_FLOAT_EQ(picked->LocustValue, 0.8f);
    EXPECT_FLOAT_EQ(neighbour->LocustValue, 0.3f);
    EXPECT_FLOAT_EQ(picked->LocustDamage, 0.0f);
    EXPECT_FLOAT_EQ(neighbour->LocustDamage, 0.0f);
    // The change of -10 is held at the lower end: 5 - 10 becomes 0 for the worker of a, while 50 -
    // 10 gives 40 for the worker of b.
    EXPECT_FLOAT_EQ(picked->Workers[0]->SatisfactionIndex[0], picked == a ? 0.0f : 40.0f);
    // The neighbour gets the swarm but its worker's happiness does not move.
    EXPECT_FLOAT_EQ(neighbour->Workers[0]->SatisfactionIndex[0], neighbour == a ? 5.0f : 50.0f);
    EXPECT_EQ(farOff->LocustAttack, 0);
    EXPECT_FLOAT_EQ(farOff->LocustValue, 0.0f);
}

// Bees visit fruiting orchards closeBy a hive: the orchard's factor is the value + 1; the hive
// swarms for 7 months at its value + 1 and its workers' happiness moves. A visit with an
// orchard value of 0 leaves nothing behind, a hive value of 0 no swarm.
TEST_F(ScriptDisasters, BeesVisitOrchardsNearAHive)
{
    CMVOrvaneOrchard* closeBy = AddOrchard(13, qeFloat3(0.0f, 0.0f, 0.0f));
    CMVOrvaneOrchard* farOff = AddOrchard(13, qeFloat3(500.0f, 0.0f, 0.0f));
    CMVOrvaneProductionBuilding* hive = AddBuilding(24, 8, qeFloat3(30.0f, 0.0f, 0.0f), false, false);
    hive->Workers.Add(Worker(60.0f));
    // The operands are the number of orchards, the happiness change, the orchard value and the
    // hive value. So 0.5 becomes a factor of 1.5, 1.0 becomes 2.0, and the worker goes from 60 to
    // 75. Two orchards are asked for, but only the one 30 away from the hive qualifies.
    CScriptSystem* s = Run("int r = 0 ;\ngame SetBeesAttackRandomOrchard 2 15 0.5 1.0 r ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"r"), 1);
    EXPECT_EQ(closeBy->BeesActive, 1);
    EXPECT_EQ(closeBy->BeesValue, 0);
    EXPECT_FLOAT_EQ(closeBy->BeesYieldFactor, 1.5f);
    EXPECT_EQ(farOff->BeesActive, 0);
    EXPECT_EQ(hive->TempEffectActive, 1);
    EXPECT_FLOAT_EQ(hive->TempEffectMonthsLeft, 7.0f);
    EXPECT_FLOAT_EQ(hive->TempEffectFactor, 2.0f);
    EXPECT_FLOAT_EQ(hive->Workers[0]->SatisfactionIndex[0], 75.0f);
    StopAndReleaseAllScript();

    // The flags are cleared by hand, since a visit leaves them set. The yield factor is left at
    // 1.5 on purpose of the check: the 0 expected below then has to come from the second visit.
    closeBy->BeesActive = 0;
    hive->TempEffectActive = 0;
    s = Run("int r = 0 ;\ngame SetBeesAttackRandomOrchard 1 15 0 0 r ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"r"), 1);
    EXPECT_EQ(closeBy->BeesActive, 0);
    EXPECT_FLOAT_EQ(closeBy->BeesYieldFactor, 0.0f);
    EXPECT_EQ(hive->TempEffectActive, 0);
    // Without a swarm the change of 15 is not applied either, otherwise this would read 90.
    EXPECT_FLOAT_EQ(hive->Workers[0]->SatisfactionIndex[0], 75.0f);
}

// The weather: today's temperature by the day of the year, rain in states 2 and 3, the
// map's climate by name and by number (0 for a map the table does not know).
TEST_F(ScriptDisasters, TheWeatherAndTheClimateAreRead)
{
    Side.DayOfYear = 100;
    Weather.DayTemperature[100] = 23;
    // Day 0 gets a different value, so a look-up that ignored the day would return -4 and fail.
    Weather.DayTemperature[0] = -4;
    CScriptSystem* s = Run("int t = 0 ;\nfloat f = 0.0 ;\ngame GetTemperature t ;\ngame GetTemperature f ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"t"), 23);
    EXPECT_FLOAT_EQ(Float(s, L"f"), 23.0f);
    StopAndReleaseAllScript();

    const struct {
        int32_t State;
        int32_t Raining;
    } states[] = { { WEATHER_SUNNY, 0 }, { WEATHER_CLOUDY, 0 }, { WEATHER_RAIN, 1 }, { WEATHER_STORM, 1 }, { WEATHER_SNOW, 0 } };
    for (const auto& state : states) {
        Weather.CurrentWeather = state.State;
        s = Run("int r = 7 ;\ngame IsRaining r ;\n");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Int(s, L"r"), state.Raining) << state.State;
        StopAndReleaseAllScript();
    }

    const int32_t row = GetFieldId(47, L"Thornmere");
    ASSERT_GE(row, 0);
    // The expected climate is read from the same table, so the test follows the data instead of
    // fixing a climate for this map.
    const std::wstring climate = QueryFieldString(47, row, 8);
    static const wchar_t* const names[] = { L"Temperate", L"Dry", L"Tropical", L"Cold", L"Mediterranean" };
    int32_t code = 0;
    for (int32_t i = 0; i < 5; i++) {
        // Keeps the earlier code when a name does not match, so a climate outside the list ends as
        // 0, the same number as the first name.
        code = climate == names[i] ? i : code;
    }
    Side.MapKey = L"Thornmere";
    // One function, two result types: a string variable receives the climate's name, an int
    // variable its number.
    s = Run("str name = x ;\nint n = 9 ;\ngame GetClimate name ;\ngame GetClimate n ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(std::wstring(s->StringStack.Entries[s->StringStack.FindUsed(L"name")].Value), climate);
    EXPECT_EQ(Int(s, L"n"), code);
    StopAndReleaseAllScript();
    Side.MapKey = L"NoSuchMap";
    s = Run("int n = 9 ;\ngame GetClimate n ;\n");
    ASSERT_NE(s, nullptr);
    // The 9 is overwritten, so an unknown map gives an answer of 0 and does not leave the variable
    // alone.
    EXPECT_EQ(Int(s, L"n"), 0);
}

// Outside a game (no hooks) the functions change nothing and write nothing, and a wrong
// result slot is reported.
TEST_F(ScriptDisasters, WithoutAGameNothingIsWritten)
{
    // Only the world hooks are emptied; the player, buildings and calendar set in SetUp stay
    // hooked.
    GetScriptWorldHooks() = ScriptWorldHooks();
    CScriptSystem* s = Run("float3 p = 1.0 1.0 1.0 ;\nint r = 4 ;\nstr w = x ;\ngame SetActiveFire p 3 3 ;\n"
                           "game SetPestAttackRandomField 2 r ;\ngame GetFireRadius w ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Side.Active, 0);
    EXPECT_EQ(Int(s, L"r"), 0);                // no farm: no attack
    // GetFireRadius is command 5, counted from 0, and a string variable cannot take its result.
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_GetFireRadius var0 wrong type or not init (5) (Disaster.sal)"));
}

// The data tree's end-of-fire script, as the game update runs it when the fire's time is
// up (the flag already off): the buildings burning within the fire's radius stop, those
// outside keep burning, and the fire's values and notice are cleared.
TEST_F(ScriptDisasters, TheEndOfFireScriptPutsTheFireOut)
{
    // Measured from the fire at x = 40 with radius 10, the house is 2 away, the market 6 and the
    // third building 80.
    CMVOrvaneProductionBuilding* house = AddBuilding(1, 8, qeFloat3(42.0f, 0.0f, 0.0f), true, true);
    CMVOrvaneProductionBuilding* market = AddBuilding(12, 8, qeFloat3(40.0f, 0.0f, 6.0f), true, true);
    CMVOrvaneProductionBuilding* elsewhere = AddBuilding(2, 8, qeFloat3(-40.0f, 0.0f, 0.0f), true, true);
    Side.Active = 0;
    Side.Position = qeFloat3(40.0f, 0.0f, 0.0f);
    Side.Radius = 10.0f;
    // Slightly below zero, as after the last tick; the script must leave exactly 0.
    Side.TimeLeft = -0.1f;
    // The file comes from the data tree, so it is loaded directly instead of through Run, which
    // would write its own text.
    const int32_t id = LoadScriptSystemFromFile(L"Data\\Scripts\\Fire\\OnEndFire.sal");
    ASSERT_GE(id, 0);
    RunScriptSystem(GetScriptPool()[(uint32_t)id], 0, false);
    EXPECT_FALSE(Shown(house));
    EXPECT_FALSE(Shown(market));
    EXPECT_TRUE(Shown(elsewhere));
    EXPECT_FLOAT_EQ(Side.Radius, 0.0f);
    EXPECT_FLOAT_EQ(Side.Position.x, 0.0f);
    EXPECT_FLOAT_EQ(Side.TimeLeft, 0.0f);
    EXPECT_EQ(Side.Cleared, std::vector<int32_t>({ GetFieldId(70, L"fire") }));
    // SetUp deleted the log, so an error found here comes from this test.
    EXPECT_EQ(ReadLogText().find("Error"), std::string::npos) << ReadLogText();
}

// A building without a fire model takes one from its template's last construction step
// (its own variant) at the first fire, placed at the building; later fires show that one.
TEST_F(ScriptDisasters, TheFirstFireMakesTheModelFromTheTemplate)
{
    CProductionBuildingTemplate tmpl;
    TemplateBuildStage* last = tmpl.BuildingStages.AddNew()->Stages.AddNew();
    QE_Assembly* variantA = last->FireModels.Add(new QE_Assembly);
    QE_Assembly* variantB = last->FireModels.Add(new QE_Assembly);
    // Only the second variant has a key name, so the name found on the made model tells which
    // variant was used: Variant 1 must give FireB.
    variantA->KeyName[0] = 0;
    copywchar(L"FireB", variantB->KeyName);
    CMVOrvaneProductionBuilding* house = AddBuilding(2, 8, qeFloat3(3.0f, 0.0f, 4.0f), false, false);
    house->Template = &tmpl;
    house->Variant = 1;
    Run("float3 c = 0.0 0.0 0.0 ;\ngame StartFireOnHousesInRadius c 10 ;\n");
    ASSERT_NE(house->FireAssembly, nullptr);
    QE_Assembly* made = house->FireAssembly;
    // The building gets a model of its own that carries the variant's name. The template's model
    // stays with the template and can serve other buildings.
    EXPECT_NE(made, variantB);
    EXPECT_EQ(std::wstring(made->KeyName), L"FireB");
    EXPECT_FLOAT_EQ(made->Position.x, 3.0f);
    EXPECT_FLOAT_EQ(made->Position.z, 4.0f);
    EXPECT_TRUE(made->IsShown());
    StopAndReleaseAllScript();
    Run("float3 c = 0.0 0.0 0.0 ;\ngame StopFireOnHousesInRadius c 10 ;\ngame StartFireOnHousesInRadius c 10 ;\n");
    // The same pointer after a stop and a new start shows that the model was hidden and shown
    // again, not made anew.
    EXPECT_EQ(house->FireAssembly, made);
    EXPECT_TRUE(made->IsShown());
    // tmpl is a local and dies when this body ends, before TearDown runs, so the buildings are
    // deleted here. The house list is cleared first because it shares their pointers; TearDown
    // then finds both lists empty.
    Player.Houses.ClearPointers();
    Buildings.DeleteAllPointers();             // before the template they point at
}
