// The new-day benchmark (not a test): the city's daily household step and the buildings'
// weekly pass over a town of VILLAGERS villagers in BUILDINGS buildings (houses, a market
// every tenth building), in milliseconds of CPU per step. Prints each round and the medians.
//
// Usage (from the programs' folder, under Wine): NewDayBench.exe [ROUNDS [VILLAGERS [BUILDINGS]]]
// (defaults 9, 1000 and 200). Run it with tools/newday-bench.sh.

#include "QDL2_EngineServices.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_Census.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_Inventory.h"
#include "Morvane_NewDay.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_SocialImpact.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "BenchSupport.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const int RUNS = 100;                          // steps timed together in one round

double ThreadCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto value = [](const FILETIME& t) { return ((uint64_t)t.dwHighDateTime << 32) | t.dwLowDateTime; };
    return (double)(value(kernel) + value(user)) * 1e-7;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const int villagers = argc > 2 ? std::max(1, atoi(argv[2])) : 1000;
    const int buildings = argc > 3 ? std::max(10, atoi(argv[3])) : 200;
    QEngine = new QE_EngineGlobalClass();
    InstallEngineServices();                   // the lower layers reach the higher ones as in the game
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    CityStockServicesTable.StorageCapacity = [] { return 100000000.0f; };

    auto player = std::make_unique<CMVOrvanePlayer>();
    player->Resources.InitCityResources();
    player->Resources.AddResourceHistoryYear();
    AddClassNeedStatsYear(player.get());
    player->Rules.LuxoryNotUseDays = 30;
    player->Rules.FirewoodPerDay[2] = 0.5f;
    player->Rules.FirewoodM8PerDay[2] = 1.0f;
    const int32_t foods[] = { GetFieldId(STOCK_RESOURCE_TABLE, L"Bean"), GetFieldId(STOCK_RESOURCE_TABLE, L"Wheat"),
                              GetFieldId(STOCK_RESOURCE_TABLE, L"Pork") };
    const int32_t firewood = GetFieldId(STOCK_RESOURCE_TABLE, L"Firewood");
    const int32_t coal = GetFieldId(STOCK_RESOURCE_TABLE, L"Coal");
    // Without the data tree's tables the town would have no food, fuel or rules to run on,
    // and the numbers would time an empty step: refuse rather than report them.
    if (GetBaseTableCount() == 0 || foods[0] < 0 || foods[1] < 0 || foods[2] < 0 || firewood < 0 || coal < 0) {
        fprintf(stderr, "new-day bench: Error! the base tables (Data\\Base\\Base.mvdb) or their Bean, Wheat, Pork, "
                        "Firewood and Coal rows are missing; run it from the programs' folder after a build\n");
        return 1;
    }
    for (int32_t kind : { foods[0], foods[1], foods[2], firewood, coal }) {
        player->Resources.AddResourcePlain(kind, 1000000.0f);
    }

    // Houses in a grid with a market every tenth building; the villagers fill the houses in
    // turn, one in twenty without a home.
    CProductionBuildingTemplate houseTemplate, marketTemplate;
    houseTemplate.HouseType = 1;
    TemplateSocialIssue* issue = marketTemplate.SocialIssues.AddNew();
    issue->Type = 6;
    issue->PerWeek = 0.5f;
    std::vector<std::unique_ptr<CMVOrvaneProductionBuilding>> owned;
    std::vector<CMVOrvaneProductionBuilding*> houses;
    CMVOrvaneHuman worker;
    for (int i = 0; i < buildings; i++) {
        owned.push_back(std::make_unique<CMVOrvaneProductionBuilding>());
        CMVOrvaneProductionBuilding* b = owned.back().get();
        b->Position = qeFloat3((float)(i % 20) * 8.0f, 0.0f, (float)(i / 20) * 8.0f);
        b->BuildingState = 8;
        if (i % 10 == 9) {
            b->BuildingType = 26;
            b->Template = &marketTemplate;
            b->Radius = 30.0f;
            b->BaseIncomePerHouse = 0.1f;
            b->Workers.Add(&worker);
        } else {
            b->BuildingType = 1;
            b->Template = &houseTemplate;
            b->MaxInmates = 8;
            player->Houses.Add(b);
            houses.push_back(b);
        }
        player->ProductionBuilding.Add(b);
    }
    CContainer<CMVOrvaneHuman> town((uint32_t)villagers, 150);
    srand(7);
    for (int i = 0; i < villagers; i++) {
        CMVOrvaneHuman* v = town.AddNew();
        v->Age = 20 + rand() % 500;
        v->Gender = i % 2;
        v->SocialClass = v->Age >= 144 ? 2 + rand() % 4 : (v->Age >= 72 ? 1 : 0);
        v->WeekDay = rand() % 7;
        v->BirthCountdown = 100000;
        for (float& si : v->SatisfactionIndex) {
            si = 50.0f;
        }
        if (i % 20 != 19) {
            CMVOrvaneProductionBuilding* home = houses[(size_t)i % houses.size()];
            v->Home = home;
            home->Inmates.Add(v);
        }
    }

    DayCycle calendar;
    calendar.DaysSinceStart = 100;
    NeedsAverageRecord needs;
    ClassNeedsAverageRecord classes[4];
    int32_t births = 0, sex = 0;
    NewDayCity city;
    city.Player = player.get();
    city.Villagers = &town;
    city.Calendar = &calendar;
    city.Temperature = 0;
    city.BirthsThisMonth = &births;
    city.NextVillagerSex = &sex;
    city.NeedsAverages = &needs;
    city.ClassNeedsAverages = classes;
    SocialImpactCity week;
    week.Player = player.get();
    week.Villagers = &town;
    week.ClassNeedsAverages = classes;
    week.DaysSinceStart = 100;

    std::vector<double> day, pass;
    for (int round = 0; round < rounds; round++) {
        // The thread clock ticks in steps of several milliseconds: each round times a run of
        // RUNS steps and reports one step's share.
        double start = ThreadCpuSeconds();
        for (int run = 0; run < RUNS; run++) {
            calendar.WeekDay = (round * RUNS + run) % 7;
            UpdateNewDay(&city, 0);
        }
        day.push_back((ThreadCpuSeconds() - start) * 1000.0 / RUNS);
        start = ThreadCpuSeconds();
        for (int run = 0; run < RUNS; run++) {
            UpdateSocialImpact(&week, 0);
        }
        pass.push_back((ThreadCpuSeconds() - start) * 1000.0 / RUNS);
        printf("round %d: new day %.3f ms, weekly pass %.3f ms\n", round, day.back(), pass.back());
    }
    printf("new-day bench: %d villagers, %d buildings: new day median %.3f ms CPU, weekly pass median %.3f ms CPU\n",
           villagers, buildings, Median(day), Median(pass));

    for (auto& b : owned) {
        b->Inmates.ClearPointers();
        b->Workers.ClearPointers();
        b->Template = nullptr;
    }
    player->ProductionBuilding.ClearPointers();
    player->Houses.ClearPointers();
    for (uint32_t i = 0; i < town.ElementNum(); i++) {
        town[i]->Home = nullptr;
    }
    town.DeleteAllPointers();
    return 0;
}
