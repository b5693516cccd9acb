// The game's side of the villagers: the starting population of a new town and the
// per-frame villager loop.

#include "Dunmarrow3Villagers.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWorld.h"
#include "QDL2_PendingServices.h"
#include "Morvane_OrvaneHuman.h"
#include "Dunmarrow3Stats.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingTemplates.h"
#include "Dunmarrow3GameUpdate.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "QDL2_WorkerDistribution.h"
#include "Morvane_Census.h"
#include "QDL2_CityPopulation.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>
#include <vector>

HumanListCounts VillagerCounts;

StartingPopulation StartingPopulationOf(int32_t setting)
{
    switch (setting) {
    case 1: return { 9, 5, 2 };
    case 2: return { 10, 6, 3 };
    case 3: return { 12, 7, 4 };
    default: return { 7, 3, 2 };               // 0, and any choice outside 1 to 3
    }
}

namespace {

// The settlers alternate in sex with the city's one alternation, which immigrants and
// births follow too and which runs on from one town to the next.
CMVOrvaneHuman* CreateSettler(CContainer<CMVOrvaneHuman>* humans, int32_t age, float x, float z)
{
    CMVOrvaneHuman* v = CreateCityHuman(humans, age, NextVillagerSex, x, z);
    NextVillagerSex = NextVillagerSex == 0 ? 1 : 0;
    return v;
}

// Where the settlers stand: beside the city's first building (4 units back in x and z)
// when the town has one, else at the town-hall spot the map names, else at a fixed spot
// near the map's corner, so that a map without a start entry still gets its settlers
// on the ground rather than at the origin's edge.
qeFloat2 SettlersStartPoint()
{
    const CContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Buildings;
    if (buildings.ElementNum() > 0) {
        const qeFloat3& p = buildings[0]->Position;
        return qeFloat2(p.x - 4.0f, p.z - 4.0f);
    }
    if (MapGaveStartPosition()) {
        return qeFloat2(floorf(GameGlobal.StartPosition.x), floorf(GameGlobal.StartPosition.z));
    }
    return qeFloat2(12.0f, 0.0f);
}

} // namespace

/*
================
CreateStartingVillagers

A new town's settlers, created at the town's start position and waiting inside until the
town centre stands: the adults (some of the women with a child on the way), paired into
couples of a man and a woman who share one week day, then the children and the infants,
handed round the families in turn. Fewer than six settlers make no town.
================
*/
void CreateStartingVillagers(const StartingPopulation& start)
{
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    const int32_t people = start.Adults + start.Children + start.Infants;
    if (people < 6) {
        LogMessage(L"Error! CreateCityPlayer peopleNo = %d", people);
        return;
    }
    const qeFloat2 gathering = SettlersStartPoint();
    const float x = gathering.x;
    const float z = gathering.y;
    const uint32_t first = humans.ElementNum();
    for (int32_t i = 0; i < start.Adults; i++) {
        CMVOrvaneHuman* adult = CreateSettler(&humans, 180 + rand() % 109, x + (float)i, z - 6.0f);
        if (adult->Gender == 1 && rand() % 101 <= 59) {
            adult->BirthCountdown = 30 + rand() % 246;
        }
    }
    // Couples, in the order the adults were made: each one without a spouse takes the first
    // free adult of the other sex; the second takes the first's week day.
    const uint32_t adultsEnd = humans.ElementNum();
    for (uint32_t i = first; i < adultsEnd; i++) {
        CMVOrvaneHuman* a = humans[i];
        for (uint32_t j = first; j < adultsEnd && !a->Spouse; j++) {
            CMVOrvaneHuman* b = humans[j];
            if (b != a && !b->Spouse && b->Gender != a->Gender) {
                a->Spouse = b;
                b->Spouse = a;
                b->WeekDay = a->WeekDay;
            }
        }
    }
    std::vector<CMVOrvaneHuman*> families;     // the husbands, in list order
    for (uint32_t i = first; i < adultsEnd; i++) {
        if (humans[i]->Gender == 0 && humans[i]->Spouse) {
            families.push_back(humans[i]);
        }
    }
    size_t family = 0;
    auto handOver = [&](CMVOrvaneHuman* child) {
        if (families.empty()) {
            return;
        }
        // The family's children are the father's, as a newborn is (the mother's kin
        // are found through her spouse).
        CMVOrvaneHuman* father = families[family];
        father->Children.Add(child);
        child->WeekDay = father->WeekDay;
        family = (family + 1) % families.size();
    };
    for (int32_t i = 0; i < start.Children; i++) {
        handOver(CreateSettler(&humans, 72 + rand() % 72, x + (float)i, z - 7.0f));
    }
    for (int32_t i = 0; i < start.Infants; i++) {
        handOver(CreateSettler(&humans, 12 + rand() % 49, x + (float)i, z - 8.0f));
    }
    for (uint32_t i = first; i < humans.ElementNum(); i++) {
        humans[i]->InsideBuilding = 1;
    }
    LogMessage(L"CreateStartingVillagers: %d villagers at %0.1f, %0.1f", (int)humans.ElementNum(), x, z);
}

namespace {

const int32_t SOCIAL_ISSUE_RELIGION = 4;       // rows of the social issue table
const int32_t SOCIAL_ISSUE_EDUCATION = 5;
const int32_t BUILDING_TYPE_SCHOOL = 33;

bool RaisesIssue(const CMVOrvaneProductionBuilding* b, int32_t issue)
{
    const CProductionBuildingTemplate* t = b->Template;
    for (uint32_t i = 0; t && i < t->SocialIssues.ElementNum(); i++) {
        const TemplateSocialIssue* s = t->SocialIssues[i];
        if (s->Type == issue && (s->PerWeek > 0.0f || s->OnBuild > 0.0f)) {
            return true;
        }
    }
    return false;
}

// The completed buildings that teach (schools and every building whose template raises
// education) and those that raise religion; the second religion count is the religion
// buildings beyond the first.
void CountEducationAndReligion()
{
    int32_t education = 0, religion = 0;
    const CContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Buildings;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = buildings[i];
        if (b->RemovalFlag || b->BuildingState != BUILDING_STATE_COMPLETE) {
            continue;
        }
        education += b->BuildingType == BUILDING_TYPE_SCHOOL || RaisesIssue(b, SOCIAL_ISSUE_EDUCATION) ? 1 : 0;
        religion += RaisesIssue(b, SOCIAL_ISSUE_RELIGION) ? 1 : 0;
    }
    HumanCity.EducationCount = education;
    HumanCity.ReligionCount = religion;
    HumanCity.SecondReligionCount = religion > 1 ? religion - 1 : 0;
}

// The level of a house is its template's house type (tent 0, houses 1, 2, 3 and 5,
// shelter 4); a building without a template has none of the listed levels.
int32_t HomeLevel(const CMVOrvaneProductionBuilding* home)
{
    return home && home->Template ? home->Template->HouseType : -1;
}

// The house recounts what its inmates need when it next updates.
void MarkHomeForRecompute(CMVOrvaneProductionBuilding* home)
{
    home->InmatesChanged = 1;
}

} // namespace

// What the weekly satisfaction rules and the villager's own update read of the game, the
// calendar and the city's rules, refreshed before each loop.
static void RefreshHumanCityValues()
{
    const GameplayRules& rules = GameGlobal.Player.Rules;
    const DayCycle& calendar = GameGlobal.GameCalendar;
    HumanCity.GameMode = GameGlobal.NewGameMode;
    HumanCity.DaysSinceStart = calendar.HistoryYear * 360 + calendar.DayOfYear;
    HumanCity.Difficulty = GameGlobal.StartSettings.Difficulty;
    HumanCity.HouseLevel = HomeLevel;
    HumanCity.MarkHomeForRecompute = MarkHomeForRecompute;
    HumanLifeValues& life = HumanLife;
    life.NewWeek = GameGlobal.WeekStarted;
    if (life.NewWeek) {
        // Only the weekly rules read them.
        HumanCity.StoneHouseFulfilled = RequirementMet(L"REQ_STONE_HOUSE");
        CountEducationAndReligion();
    }
    life.NewDay = calendar.NewDay;
    life.NewYear = calendar.NewYear;
    life.Year = calendar.Year;
    life.Month = calendar.DayOfYear / 30;
    life.DayOfMonth = calendar.DayOfYear % 30 + 1;
    life.YearsPlayed = calendar.HistoryYear;
    life.Rules = &rules;
    life.WeatherKind = GameGlobal.Player.Weather.GetCurrentWeather();
    life.Temperature = GameGlobal.Player.Weather.GetDayTemperature();
    life.InfluenzaStrength = GameGlobal.Player.InfluenzaLevel;   // the player update changes it weekly
    // The workers of profession rows 0 and 1 are the city's headcounts, which the worker
    // distribution keeps and the new day reconciles with the villagers. A new adult may be of
    // a class the city already holds: the adults of the Laborer, Merchant and Gentry classes
    // are counted here. The population record itself is the census's.
    CMVOrvanePlayer& city = GameGlobal.Player;
    life.WorkerCount[0] = city.ProfessionCounts[0];
    life.WorkerCount[1] = city.ProfessionCounts[1];
    int32_t classAdults[3] = {};
    const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        const CMVOrvaneHuman* person = humans[i];
        if (person->RemovalFlag || person->Age < 144) {
            continue;
        }
        if (person->SocialClass >= 3 && person->SocialClass <= 5) {
            classAdults[person->SocialClass - 3]++;
        }
    }
    for (int32_t k = 0; k < 3; k++) {
        HumanClassAvailability[k] = classAdults[k];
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
        const DayCycle& calendar = GameGlobal.GameCalendar;
        CountCityPopulation(&GameGlobal.Player, *villagers, calendar.HistoryYear, calendar.Month);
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

// ---- a death or a departure ----------------------------------------------------------

namespace {

// Takes every entry naming the villager out of the list (the list does not own them).
template <typename T> bool TakeVillagerOutOf(CRefContainer<T>& list, const CMVOrvaneHuman* villager)
{
    bool found = false;
    for (uint32_t i = list.ElementNum(); i-- > 0;) {
        if (static_cast<const void*>(list[i]) == static_cast<const void*>(villager)) {
            list.DeletePointerOrder(i);
            found = true;
        }
    }
    return found;
}

template <typename T> void ClearVillager(T*& reference, const CMVOrvaneHuman* villager)
{
    if (reference && static_cast<const void*>(reference) == static_cast<const void*>(villager)) {
        reference = nullptr;
    }
}

// A house that held the villager: the inmates changed and the lit look follows.
void LeaveHouse(CMVOrvaneProductionBuilding* house)
{
    house->InmatesChanged = 1;
    UpdateOccupiedState(house);
}

} // namespace

/*
================
DropVillagerReferences

The home first, then every building (its inmates, workers, builders, carriers of the
construction and the build items they bring), the farms, orchards and pens, the other
villagers' family links, the piles, and the trees, stones and forest plants the villager
had taken. A villager already marked for removal is not sent idle again.
================
*/
bool DropVillagerReferences(CMVOrvaneHuman* villager)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    if (SelectedResident == villager) {
        if (villager->Assembly) {
            villager->Assembly->SetHighlight(0);
        }
        villager->ClearSelection(1);
        SelectedResident = nullptr;
    }
    CMVOrvaneProductionBuilding* home = villager->Home;
    if (home) {
        TakeVillagerOutOf(home->Inmates, villager);
        TakeVillagerOutOf(home->HumanBuilderAttached, villager);
        TakeVillagerOutOf(home->PreBuildCarriers, villager);
        LeaveHouse(home);
        villager->Home = nullptr;
        villager->HomeId = -1;
    }
    bool wasWorker = false;
    for (uint32_t i = 0; i < g.Buildings.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = g.Buildings[i];
        if (TakeVillagerOutOf(b->Inmates, villager)) {
            LeaveHouse(b);
            LogMessage(L"Warning! HumanDiedOrLeave HumanInmateAttached on wrong house <%s>", villager->Name);
        }
        if (TakeVillagerOutOf(b->Workers, villager)) {
            if (!villager->RemovalFlag) {
                villager->AIActionObject = nullptr;
                villager->AIActionObjectId = -1;
                villager->SetIdle(15);
            }
            UpdateOccupiedState(b);
            if (BuildingServicesTable.SetupFromTemplate) {
                BuildingServicesTable.SetupFromTemplate(b);
            }
            wasWorker = true;
        }
        const bool builder = TakeVillagerOutOf(b->HumanBuilderAttached, villager);
        if (TakeVillagerOutOf(b->PreBuildCarriers, villager) || builder) {
            UpdateOccupiedState(b);
        }
        for (uint32_t k = 0; k < b->BuildingItems.ElementNum(); k++) {
            ClearVillager(b->BuildingItems[k]->Carrier, villager);
        }
    }
    for (uint32_t i = 0; i < g.FarmFields.ElementNum(); i++) {
        CMVOrvaneFarm* farm = g.FarmFields[i];
        TakeVillagerOutOf(farm->Workers, villager);
        TakeVillagerOutOf(farm->Carriers, villager);
        for (uint32_t k = 0; k < farm->BuildCosts.ElementNum(); k++) {
            ClearVillager(farm->BuildCosts[k]->Carrier, villager);
        }
    }
    for (uint32_t i = 0; i < g.Orchards.ElementNum(); i++) {
        CMVOrvaneOrchard* orchard = g.Orchards[i];
        TakeVillagerOutOf(orchard->Workers, villager);
        TakeVillagerOutOf(orchard->Carriers, villager);
        for (uint32_t k = 0; k < orchard->BuildCosts.ElementNum(); k++) {
            ClearVillager(orchard->BuildCosts[k]->Carrier, villager);
        }
    }
    for (uint32_t i = 0; i < g.AnimalPens.ElementNum(); i++) {
        CMVOrvaneAnimalPen* pen = g.AnimalPens[i];
        TakeVillagerOutOf(pen->Workers, villager);
        TakeVillagerOutOf(pen->Carriers, villager);
        for (uint32_t k = 0; k < pen->BuildCosts.ElementNum(); k++) {
            ClearVillager(pen->BuildCosts[k]->Carrier, villager);
        }
    }
    CContainer<CMVOrvaneHuman>& humans = g.Villagers.Humans;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        CMVOrvaneHuman* other = humans[i];
        if (other == villager) {
            continue;
        }
        if (other->Spouse == villager) {
            other->Spouse = nullptr;
            other->SpouseId = -1;
        }
        TakeVillagerOutOf(other->Children, villager);
    }
    for (uint32_t i = 0; i < g.ResourcePiles.ElementNum(); i++) {
        CMVOrvaneResourceInWorld* pile = g.ResourcePiles[i];
        ClearVillager(pile->HumanWorkerAttached, villager);
        ClearVillager(pile->WaitForHumanWorker, villager);
    }
    // Only the reservations of this villager go: another villager's tree or stone stays his.
    for (uint32_t i = 0; i < g.Trees.ElementNum(); i++) {
        ClearVillager(g.Trees[i]->Worker, villager);
        ClearVillager(g.Trees[i]->WaitingVillager, villager);
    }
    for (uint32_t i = 0; i < g.Stones.ElementNum(); i++) {
        ClearVillager(g.Stones[i]->Worker, villager);
        ClearVillager(g.Stones[i]->WaitingVillager, villager);
    }
    for (uint32_t i = 0; i < g.ForestPlants.ElementNum(); i++) {
        ClearVillager(g.ForestPlants[i]->ReservedBy, villager);
    }
    return wasWorker;
}

void HumanDiedOrLeave(CMVOrvaneHuman* villager)
{
    if (villager->WorkerToolId == -1 && villager->WorkerTool) {
        LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
    }
    villager->WorkerToolId = -1;
    if (villager->WorkerTool && SelectedResident == villager) {
        villager->WorkerTool->SetHighlight(0);
    }
    villager->RemoveWorkerTool();
    // What it carried to the stock or a carriage goes back into the stock.
    CMVOrvaneResourceInWorld* carried = villager->AIAttachedObject;
    const bool delivering = villager->AIState == EHMN_AIS_DeliverResourceToStock ||
                            villager->AIState == EHMN_AIS_DeliverResourceToCarriage;
    if (delivering && carried && carried->Kind == KIND_RESOURCE_IN_WORLD) {
        carried->HumanWorkerAttached = nullptr;
        villager->AIAttachedObject = nullptr;
        villager->AIAttachedObjectId = -1;
        CMVOrvaneResources& stock = GameGlobal.Player.Resources;
        stock.AddResource(carried->ResourceKind, (float)carried->Amount, 225);
        ReleaseCityResourceInWorld(&stock, carried);
    }
    // Marked before its references go, so that its workplace does not send it idle with a
    // path to walk, and before the workers are handed out again, so that none takes it back.
    villager->LeavesPopulation = 1;
    villager->RemovalFlag = 1;
    const bool wasWorker = DropVillagerReferences(villager);
    if (wasWorker || villager->Age >= 144) {
        DistributeWorkers(&GameGlobal.Player);
    }
    CountVillagerOutOfProfession(villager, wasWorker);
    HumanLife.WeeklyRemovals++;
    HumanPopulationChanged = 1;                // the census counts the city again
    ResidentListChanged = 1;
    GameGlobal.Player.ProfessionsChanged = 1;
    GameGlobal.CityChanged = 1;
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

// The completed, staffed watchtowers and guardhouses the house's weekly update counted.
int32_t HouseGuardCount(const CMVOrvaneProductionBuilding* home)
{
    return home ? home->ServiceBuildingsCount : 0;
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
    HumanLife.AnimationNames = GameGlobal.Villagers.AnimationNames;
}
