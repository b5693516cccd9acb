// The game's side of the villagers: the starting population of a new town and the
// per-frame villager loop.

#include "Dunmarrow3Villagers.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_OrvaneHuman.h"
#include "Dunmarrow3Stats.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>

HumanListCounts VillagerCounts;

/*
================
CreateStartingVillagers

A new town: four couples and two children, created at the town's start position and
waiting inside until the town centre stands. The second of a couple takes the first's
week day; the children take a parent's.
================
*/
void CreateStartingVillagers()
{
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    const float x = floorf(GameGlobal.StartPosition.x);
    const float z = floorf(GameGlobal.StartPosition.z);
    for (int32_t couple = 0; couple < 4; couple++) {
        CMVOrvaneHuman* man = CreateCityHuman(&humans, 240 + 12 * (rand() % 10), 0, x + (float)couple, z);
        CMVOrvaneHuman* woman = CreateCityHuman(&humans, 230 + 12 * (rand() % 10), 1, x + (float)couple, z + 1.0f);
        man->Spouse = woman;
        woman->Spouse = man;
        woman->WeekDay = man->WeekDay;
        if (rand() % 100 < 60) {
            woman->BirthCountdown = 30 + rand() % 246;
        }
        if (couple < 2) {
            CMVOrvaneHuman* child = CreateCityHuman(&humans, 24 + rand() % 40, couple, x + (float)couple, z + 2.0f);
            child->WeekDay = woman->WeekDay;
            man->Children.Add(child);
            woman->Children.Add(child);
        }
    }
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        humans[i]->InsideBuilding = 1;
    }
    LogMessage(L"CreateStartingVillagers: %d villagers at %0.1f, %0.1f", (int)humans.ElementNum(), x, z);
}

// What the weekly satisfaction rules and the villager's own update read of the game, the
// calendar and the city's rules, refreshed before each loop.
static void RefreshHumanCityValues()
{
    const GameplayRules& rules = GameGlobal.Player.Rules;
    const GameCalendarState& calendar = GameGlobal.GameCalendar;
    HumanCity.GameMode = GameGlobal.NewGameMode;
    HumanCity.DaysSinceStart = calendar.YearsPlayed * 360 + calendar.DayOfYear;
    HumanCity.Difficulty = GameGlobal.StartSettings.Difficulty;
    HumanLifeValues& life = HumanLife;
    life.NewWeek = GameGlobal.WeekStarted;
    life.NewDay = calendar.NewDay;
    life.NewYear = calendar.NewYear;
    life.Year = calendar.Year;
    life.Month = calendar.DayOfYear / 30;
    life.DayOfMonth = calendar.DayOfYear % 30 + 1;
    life.YearsPlayed = calendar.YearsPlayed;
    life.Rules = &rules;
    life.WeatherKind = GameGlobal.Player.Weather.GetCurrentWeather();
    life.Temperature = GameGlobal.Player.Weather.GetDayTemperature();
    // The city's influenza and its per-profession worker counts come with the city
    // simulation, and so does the refresh of its population record (stand-in: no
    // influenza; the record's adult, young and child counts and the workers of profession
    // rows 0 and 1 are counted here each frame).
    life.InfluenzaStrength = 0.0f;
    life.WorkerCount[0] = 0;
    life.WorkerCount[1] = 0;
    CMVOrvanePlayer& city = GameGlobal.Player;
    city.AdultCount = city.YoungCount = city.ChildCount = 0;
    const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        const CMVOrvaneHuman* person = humans[i];
        if (person->RemovalFlag) {
            continue;
        }
        if (person->Age < 72) {
            city.ChildCount++;
            continue;
        }
        if (person->Age < 144) {
            city.YoungCount++;
            continue;
        }
        city.AdultCount++;
        if (person->Profession == 0 || person->Profession == 1) {
            life.WorkerCount[person->Profession]++;
        }
    }
    life.AdultCount = city.GetAdultCount();
    // The player update clears the week's removal counter at each new week.
    life.CameraZoom = QEngine ? QEngine->Camera.Zoom : 0.0f;
    life.CameraPosition = QEngine ? QEngine->Camera.Position : qeFloat3();
    life.AsyncList = &GameGlobal.AsyncUpdateHumans;
}

/*
================
UpdateVillagersSecondPass

The villager loop with each villager's own update, then the cut-scene villagers, which are
only shown or hidden; removed cut-scene villagers are released here.
================
*/
void UpdateVillagersSecondPass(CContainer<CMVOrvaneHuman>* villagers)
{
    RefreshHumanCityValues();
    const float frameTime = QEngine ? QEngine->GameDelta : 0.0f;   // the town's time
    if (UpdateHumanList(*villagers, VillagerCounts, frameTime)) {
        // The city's population record is refreshed here once the city keeps it.
        GameGlobal.CityChanged = 1;
    }
    CContainer<CMVOrvaneHuman>& cutscene = GameGlobal.Villagers.CutsceneHumans;
    UpdateCutsceneHumans(cutscene);
    for (int32_t i = (int32_t)cutscene.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* villager = cutscene[(uint32_t)i];
        if (villager->RemovalFlag) {
            villager->ReleaseHuman(&cutscene);
            cutscene.DeleteElementOrder((uint32_t)i);
        }
    }
}

// ---- what the villagers' own update calls in the game ------------------------------------

namespace {

void AddVillagerNotification(int32_t row, int32_t value, int32_t extra)
{
    AddHUDNotification(row, value, extra);
}

void AddVillagerAnnualLog(int32_t year, int32_t month, int32_t day, int32_t sort, const wChar* key, int32_t nameIndex,
                          int32_t gender, int32_t ageYears)
{
    AddAnnualLog(year, month, day, sort, key, nameIndex, gender, ageYears);
}

void IncrementVillagerStat(int32_t stat)
{
    if (GameGlobal.NewGameMode != GAME_MODE_NO_STATISTICS) {
        IncrementStat(GameGlobal.StatisticsA, stat);
    }
}

float StockQuantity(int32_t row)
{
    if (row < 0 || row >= RESOURCE_KIND_COUNT) {
        return 0.0f;
    }
    return GameGlobal.Player.Resources.Stock[row].Quantity;
}

void TakeFromStock(int32_t row, float amount)
{
    GameGlobal.Player.Resources.DecResource(row, amount);
}

// The whole parts of the positive quantities of the resources of the given category.
float StockCategoryWholeSum(int32_t category)
{
    return GameGlobal.Player.Resources.SumResourceInList(category);
}

// The houses' weekly class bonus and their guard count come with the houses' weekly
// update (stand-in: no bonus and no guards).
float HouseClassBonus(const CMVOrvaneProductionBuilding*, int32_t)
{
    return 0.0f;
}

int32_t HouseGuardCount(const CMVOrvaneProductionBuilding*)
{
    return 0;
}

int32_t BuildingTypeOf(const QEActor* building)
{
    return building && building->Kind == 28 ? static_cast<const CMVOrvaneProductionBuilding*>(building)->BuildingType : -1;
}

bool IsVillagerInView(const qeFloat3& centre, float radius)
{
    return IsSphereInFrustum(GameGlobal.ViewFrustum, centre, radius);
}

CMVOrvaneHuman* SelectedVillager()
{
    return SelectedResident;
}

void ClearSelectedVillager()
{
    if (SelectedResident) {
        SelectedResident->ClearSelection(1);
    }
    SelectedResident = nullptr;
}

void SelectVillager(CMVOrvaneHuman* villager)
{
    if (SelectedResident && SelectedResident != villager) {
        SelectedResident->ClearSelection(1);
    }
    SelectedResident = villager;
}

} // namespace

void InstallHumanLifeServices()
{
    HumanLife.DiedOrLeave = HumanDiedOrLeave;
    HumanLife.AddNotification = AddVillagerNotification;
    HumanLife.AddAnnualLog = AddVillagerAnnualLog;
    HumanLife.IncrementStat = IncrementVillagerStat;
    HumanLife.StockQuantity = StockQuantity;
    HumanLife.DecResource = TakeFromStock;
    HumanLife.StockCategoryWholeSum = StockCategoryWholeSum;
    HumanLife.HouseClassBonus = HouseClassBonus;
    HumanLife.HouseGuardCount = HouseGuardCount;
    HumanLife.BuildingType = BuildingTypeOf;
    HumanLife.IsInView = IsVillagerInView;
    HumanLife.SelectedHuman = SelectedVillager;
    HumanLife.ClearSelectedHuman = ClearSelectedVillager;
    HumanLife.SelectHuman = SelectVillager;
}
