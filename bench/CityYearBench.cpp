// The city-year benchmark (not a test): DAYS game days (a year by default) of a city of
// VILLAGERS villagers, frame by frame as the game update runs them: the calendar, the
// worker distribution (and, each new day, the professions made to agree with the counts),
// the monthly population step and the weekly villager step on the frames the calendar
// starts a month and a week, the job assignment, every villager's job step, the villager
// loop's second pass and the trees' and stones' steps.
// Prints the CPU time of each game month, the median, slowest and total CPU per game day,
// the CPU of the population steps, and what the city did (the city-wide jobs given by kind, the villagers by state at the
// end, trees felled, stones quarried, lumber and stone carried in).
//
// The city: a third of the adults work in work buildings of seven professions, some are
// farmers of farms and orchards, the rest are free for the city's jobs: marked trees and
// stones to fell and quarry, their logs and stones to carry to the nearest store; the young
// have homes to go to. Paths are answered at once with
// a straight walk (the path search has its own benchmark, NavBench), so every villager walks
// to its job in the frame it asks.
//
// Usage (from the programs' folder, under Wine): CityYearBench.exe [DAYS [VILLAGERS [FPS]]]
// (defaults 360, 1000 and 30). Run it with tools/city-year-bench.sh.

#include "Dunmarrow3Villagers.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityStorage.h"
#include "Morvane_HumanJobs.h"
#include "Morvane_JobAssignment.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "Morvane_WorkerDistribution.h"
#include "QDL2_CityPopulation.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_NatureServices.h"
#include "QDL2_StockServices.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "BenchSupport.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double ThreadCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto value = [](const FILETIME& t) { return ((uint64_t)t.dwHighDateTime << 32) | t.dwLowDateTime; };
    return (double)(value(kernel) + value(user)) * 1e-7;
}

int32_t OpenGround(int32_t, int32_t)
{
    return 0;
}

// Every path request is answered at once: no way points, the villager walks straight.
void AnswerAtOnce(CMVOrvaneHuman* v)
{
    EngineMutexGuard guard(v->PathStatusLock);
    v->MovementPathStatus = PATH_DONE;
}

float Spot()
{
    return (float)(rand() % 160 - 80);   // a town of 160 by 160 units
}

int32_t Roll()
{
    return rand() % 101;
}

} // namespace

int main(int argc, char** argv)
{
    const int yearDays = CALENDAR_DAYS_PER_MONTH * CALENDAR_MONTHS_PER_YEAR;   // a game year by default
    const int days = argc > 1 ? std::max(1, atoi(argv[1])) : yearDays;
    const int count = argc > 2 ? std::max(10, atoi(argv[2])) : 1000;
    const int fps = argc > 3 ? std::max(1, atoi(argv[3])) : 30;
    if (!MakeBenchDevice(L"CityYearBench", L"City year benchmark", 320, 240)) {
        printf("city year bench: no Direct3D device\n");
        return 1;
    }
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    InitHumanModels();
    NavMeshGraph::TileFlagsAt = OpenGround;
    HumanPathServices.PostPathRequest = AnswerAtOnce;
    QEngine->TimeScale = 1.0f;
    QEngine->GameDelta = 1.0f / (float)fps;
    QEngine->FrameDelta = 1.0f / (float)fps;
    // The trees', stones' and plants' services as the game installs them: without the frame
    // time a felled tree would never finish its fall, nor leave its logs.
    InstallNatureServices();
    LoadTreeFallCurves(&CityTrees);
    srand(7);

    // The city's workplaces: houses for the young, work buildings of professions 2 to 8,
    // farms and orchards for the farmers.
    CContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Buildings;
    std::vector<CMVOrvaneProductionBuilding*> houses, workshops;
    for (int i = 0; i < count / 10; i++) {
        CMVOrvaneProductionBuilding* h = buildings.Add(new CMVOrvaneProductionBuilding);
        h->BuildingType = 0;
        h->IsHouse = 1;
        h->BuildingState = BUILDING_STATE_COMPLETE;
        h->Position = qeFloat3(Spot(), 0.0f, Spot());
        houses.push_back(h);
    }
    const int adults = count * 7 / 10;
    for (int i = 0; i < adults / 3 / 5; i++) {
        CMVOrvaneProductionBuilding* b = buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingType = 20;
        b->BuildingState = BUILDING_STATE_COMPLETE;
        b->Position = qeFloat3(Spot(), 0.0f, Spot());
        b->WorkerProfession = 2 + i % 7;
        b->MaxWorkers = b->WantedWorkers = 5;
        b->WorkersWanted = 1;
        workshops.push_back(b);
    }
    // The city's stores, one to each hundred villagers: the fellers and quarriers carry their
    // logs and stones to the nearest, and what they bring comes into the city stock. Each
    // holds what the data tree's storehouse holds.
    std::vector<CMVOrvaneProductionBuilding*> stores;
    static CProductionBuildingTemplate storehouse;
    storehouse.InventorySpace = 500;
    for (int i = 0; i < count / 100; i++) {
        CMVOrvaneProductionBuilding* s = buildings.Add(new CMVOrvaneProductionBuilding);
        s->BuildingType = 11;
        s->Template = &storehouse;
        s->BuildingState = BUILDING_STATE_COMPLETE;
        s->Position = qeFloat3(Spot(), 0.0f, Spot());
        stores.push_back(s);
    }
    for (int i = 0; i < count / 50; i++) {
        CMVOrvaneFarm* f = GameGlobal.FarmFields.Add(new CMVOrvaneFarm);
        f->Stage = EFSTG_PlantGrowthing;
        f->Position = qeFloat3(Spot(), 0.0f, Spot());
        f->MaxWorkers = f->WantedWorkers = 1;
        CMVOrvaneOrchard* o = GameGlobal.Orchards.Add(new CMVOrvaneOrchard);
        o->Stage = EOSTG_Ripening;
        o->Position = qeFloat3(Spot(), 0.0f, Spot());
        o->WorkerLimit = 1;
    }
    // Work for the free adults: marked trees and stones.
    const int32_t lumber = GetFieldId(TABLE_RESOURCES, L"Lumber");
    const int32_t stone = GetFieldId(TABLE_RESOURCES, L"Stones");
    for (int i = 0; i < count / 3; i++) {
        CMVOrvaneTree* t = GameGlobal.Trees.Add(new CMVOrvaneTree);
        t->Position = qeFloat3(Spot(), 0.0f, Spot());
        t->BasePosition = t->Position;
        t->Age = (float)(30 + rand() % 40);   // grown trees, months short of their age
        t->Run.Lumber = TreeLumberForAge(t->Sort, t->Age);
        t->Run.MarkedForCutting = 1;
    }
    for (int i = 0; i < count / 6; i++) {
        CMVOrvaneStone* s = GameGlobal.Stones.Add(new CMVOrvaneStone);
        s->Position = qeFloat3(Spot(), 0.0f, Spot());
        s->Resource = stone;
        s->Run.Amount = 10 + rand() % 20;
        s->Run.MarkedForQuarrying = 1;
    }
    const uint32_t treesAtStart = GameGlobal.Trees.ElementNum();

    // The villagers: adults of every profession, the young at home.
    CContainer<CMVOrvaneHuman>& town = GameGlobal.Villagers.Humans;
    const int32_t farmer = FarmerProfessionRow();
    for (int i = 0; i < count; i++) {
        const bool adult = i < adults;
        CMVOrvaneHuman* v = CreateCityHuman(&town, adult ? 200 + rand() % 300 : 40 + rand() % 100, i % 2, Spot(), Spot());
        v->ActorId = 20000 + i;
        v->InsideBuilding = 0;
        v->Home = houses[(size_t)i % houses.size()];
        if (adult) {
            const int k = i % 9;
            v->Profession = k < 3 ? 2 + i % 7 : (k == 3 && farmer >= 0 ? farmer : 0);
        }
    }

    CMVPlayer& player = GameGlobal.Player;
    ProfessionCity professions;
    professions.Headcount = player.ProfessionCounts;
    professions.Quota = player.ProfessionQuota;
    professions.QuotaCount = &player.ProfessionQuotaCount;
    professions.Changed = &player.ProfessionsChanged;
    professions.ProfessionCount = GetBaseRowCount(TABLE_PROFESSIONS) < 64 ? GetBaseRowCount(TABLE_PROFESSIONS) : 64;
    professions.AdultCount = adults;
    professions.FarmerRow = farmer;
    professions.Villagers = &town;
    professions.Buildings = &buildings;
    professions.Farms = &GameGlobal.FarmFields;
    professions.Orchards = &GameGlobal.Orchards;
    professions.AnimalPens = &GameGlobal.AnimalPens;
    // The counts as a loaded city holds them: each villager's profession counted.
    for (uint32_t i = 0; i < town.ElementNum(); i++) {
        if (town[i]->Age >= 144 && town[i]->Profession > 0 && town[i]->Profession < 64) {
            player.ProfessionCounts[town[i]->Profession]++;
        }
    }
    ReconcileCityProfessions(professions);

    JobAssignmentCity& jobs = JobCity;
    jobs.Villagers = &town;
    jobs.Buildings = &buildings;
    jobs.Farms = &GameGlobal.FarmFields;
    jobs.Orchards = &GameGlobal.Orchards;
    jobs.AnimalPens = &GameGlobal.AnimalPens;
    jobs.Trees = &GameGlobal.Trees;
    jobs.Stones = &GameGlobal.Stones;
    jobs.Stock = &player.Resources;
    jobs.BuildingScanIndex = &GameGlobal.Villagers.BuildingScanIndex;
    jobs.AdultCount = adults;
    jobs.UnlimitedStock = true;
    // The city stock as a new city opens it, with its services and the stores' room.
    InstallStockServices();
    player.Resources.InitCityResources();
    player.StorageCapacity = CountCityStorageCapacity(&buildings);
    HumanJobs.Stock = &player.Resources;
    const float lumberAtStart = lumber >= 0 ? player.Resources.GetResourceQuantity(lumber) : 0.0f;
    const float stoneAtStart = stone >= 0 ? player.Resources.GetResourceQuantity(stone) : 0.0f;
    jobs.Roll = Roll;

    DayCycle& calendar = GameGlobal.GameCalendar;
    InitDayCycle(&calendar, 0);
    const float step = 1.0f / (float)fps;
    std::vector<double> perDay;
    double dayStart = ThreadCpuSeconds();
    double monthStart = dayStart;
    const double yearStart = dayStart;
    long long frames = 0, given = 0;
    int monthlySteps = 0, weeklySteps = 0, newYears = 0;
    double populationCpu = 0.0;
    const uint32_t villagersAtStart = town.ElementNum();
    long long byKind[8] = {};
    int month = 0;
    while ((int)perDay.size() < days) {
        AdvanceGameCalendar(&calendar, step);
        GameGlobal.MonthStarted = calendar.NewMonth;   // the trees grow at each month's start
        newYears += calendar.NewYear ? 1 : 0;
        professions.HistoryYear = calendar.HistoryYear;
        DistributeCityWorkers(professions);
        if (calendar.NewDay) {
            ReconcileCityProfessions(professions);
        }
        // The population steps in the player update's order: the month's (immigration,
        // births, moves), then the week's (social impact, drift, homes, class progress).
        // The houses here are not filed in the city's building lists, so immigration and
        // the moves between houses find none and do nothing.
        if (calendar.NewMonth || calendar.NewWeek) {
            const double before = ThreadCpuSeconds();
            if (calendar.NewMonth) {
                UpdateMonthlyPopulation(&player);
                monthlySteps++;
            }
            if (calendar.NewWeek) {
                UpdateWeeklyVillagers(&player);
                weeklySteps++;
            }
            populationCpu += ThreadCpuSeconds() - before;
        }
        jobs.DaysElapsed = calendar.DaysSinceStart;
        JobAssignment.LastJob = JOB_NONE;
        JobAssignment.LastWorker = nullptr;
        AssignVillagerJobs(jobs);
        // A job counts as given when a villager took it (a job found with nobody free is not).
        if (JobAssignment.LastWorker) {
            given++;
            byKind[JobAssignment.LastJob >= 0 && JobAssignment.LastJob < 8 ? JobAssignment.LastJob : 0]++;
        }
        GameGlobal.AsyncUpdateHumans.ClearPointers();
        for (uint32_t i = 0; i < town.ElementNum(); i++) {
            town[i]->UpdateHumanAI();
        }
        UpdateVillagersSecondPass(&town);
        // The trees and stones steps that follow in the game's update: a felled tree falls
        // and leaves its logs, a worked stone its pile, and each goes from the world.
        UpdateTrees(&CityTrees);
        UpdateStone(&CityStones);
        frames++;
        if (calendar.NewDay) {
            const double now = ThreadCpuSeconds();
            perDay.push_back(now - dayStart);
            dayStart = now;
        }
        if (calendar.NewMonth) {
            const double now = ThreadCpuSeconds();
            printf("month %d: %.2f s CPU\n", ++month, now - monthStart);
            monthStart = now;
        }
    }
    const double total = ThreadCpuSeconds() - yearStart;

    int employed = 0, working = 0;
    for (uint32_t i = 0; i < town.ElementNum(); i++) {
        employed += town[i]->WorkBuilding ? 1 : 0;
        working += town[i]->AIState != EHMN_AIS_Wait && town[i]->AIState != EHMN_AIS_None ? 1 : 0;
    }
    int felled = 0, quarried = 0;
    for (uint32_t i = 0; i < GameGlobal.Trees.ElementNum(); i++) {
        felled += GameGlobal.Trees[i]->RemovalFlag ? 1 : 0;
    }
    felled += (int)treesAtStart - (int)GameGlobal.Trees.ElementNum();
    int chopped = 0;
    for (uint32_t i = 0; i < GameGlobal.Trees.ElementNum(); i++) {
        chopped += GameGlobal.Trees[i]->Run.ChopTime > 0.0f || GameGlobal.Trees[i]->Run.Falling ? 1 : 0;
    }
    for (uint32_t i = 0; i < GameGlobal.Stones.ElementNum(); i++) {
        quarried += GameGlobal.Stones[i]->RemovalFlag || GameGlobal.Stones[i]->Run.MarkedForQuarrying == 0 ? 1 : 0;
    }
    int states[64] = {};
    for (uint32_t i = 0; i < town.ElementNum(); i++) {
        states[town[i]->AIState >= 0 && town[i]->AIState < 64 ? town[i]->AIState : 0]++;
    }
    printf("jobs given by kind (1 tree, 2 stone, 3 site, 4 fence, 5 pile, 6 output, 7 errand):");
    for (int k = 0; k < 8; k++) {
        printf(" %d:%lld", k, byKind[k]);
    }
    printf("\nvillagers by state:");
    for (int k = 0; k < 64; k++) {
        if (states[k]) {
            printf(" %d:%d", k, states[k]);
        }
    }
    printf("\n");
    std::vector<double> sorted = perDay;
    std::sort(sorted.begin(), sorted.end());
    printf("city: %d villagers (%d adults), %zu work buildings, %zu stores, %u farms, %u orchards, %u trees and %u stones marked\n",
           count, adults, workshops.size(), stores.size(), GameGlobal.FarmFields.ElementNum(), GameGlobal.Orchards.ElementNum(),
           treesAtStart, GameGlobal.Stones.ElementNum());
    printf("%d game days at %d frames per second of game time: %lld frames, %lld city-wide jobs given\n", days, fps,
           frames, given);
    printf("at the end: %d villagers employed, %d not idle; trees felled %d, chopped at or falling %d, stones quarried or "
           "unmarked %d\n", employed, working, felled, chopped, quarried);
    printf("carried into the stores (room %.0f): lumber %.0f, stone %.0f\n", player.StorageCapacity,
           lumber >= 0 ? player.Resources.GetResourceQuantity(lumber) - lumberAtStart : 0.0f,
           stone >= 0 ? player.Resources.GetResourceQuantity(stone) - stoneAtStart : 0.0f);
    printf("CPU per game day: median %.3f s, slowest %.3f s, mean %.3f s; per frame %.3f ms\n", Median(perDay),
           sorted.back(), total / (double)days, total * 1000.0 / (double)frames);
    printf("population steps: %d monthly, %d weekly, %.2f s CPU; villagers %u at the start, %u at the end\n",
           monthlySteps, weeklySteps, populationCpu, villagersAtStart, town.ElementNum());
    printf("calendar at the end: year %d, month %d, %d days since the start (%.2f game years), %d new years\n",
           calendar.Year, calendar.Month, calendar.DaysSinceStart, (double)calendar.DaysSinceStart / (double)yearDays,
           newYears);
    printf("total: %.2f s CPU for %d game days\n", total, days);
    return 0;
}
