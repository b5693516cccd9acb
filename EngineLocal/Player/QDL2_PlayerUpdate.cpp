#include "QDL2_PlayerUpdate.h"
#include "QDL2_WorkerDistribution.h"
#include "QDL2_CityPopulation.h"
#include "QDL2_CityDaySteps.h"
#include "QDL2_CityStatistics.h"
#include "QDL2_PlayerTools.h"
#include "QDL2_PlayerDaySteps.h"
#include "QDL2_FarmServices.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_PenServices.h"
#include "QDL2_ProfessionBalance.h"
#include "QDL2_BuildingPlacement.h"
#include "QDL2_RoadTool.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_SaveGame.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3Profile.h"
#include "Dunmarrow3Stats.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_OptionFlags.h"
#include "QE_ScriptSystem.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace {

const int32_t RESOURCE_TABLE = 34;
const int32_t NOTICE_HOMELESS = 0;
const int32_t NOTICE_LOW_FOOD = 1;
const int32_t NOTICE_LOW_FUEL = 2;
const int32_t NOTICE_FREE_WORKERS = 25;
const int32_t NOTICE_RIOT = 29;
const int32_t ACHIEVEMENT_FIRST_RIOT = 46;
const int32_t STAT_RIOTS = 45;
const int32_t REPAIRED_KINDS = 75;

bool UnlimitedMode()
{
    return GameGlobal.NewGameMode == GAME_MODE_NO_STATISTICS;
}

int32_t CoinKind()
{
    static const int32_t kind = GetFieldId(RESOURCE_TABLE, L"Coin");
    return kind;
}

int32_t RollPercent()
{
    return rand() % 101;
}

void RunScriptOnceFrom(const wChar* path)
{
    CScriptPointer holder;
    if (holder.CreateScriptAct(path, nullptr)) {
        holder.RunScript();
    }
    holder.ReleaseScriptAct();
}

RiotState ReadRiotState()
{
    const SavedGameValues& saved = GameGlobal.Saved;
    RiotState riot;
    riot.Active = saved.RiotActive;
    riot.Days = saved.RiotDays;
    riot.WaitDays = saved.DaysSinceRiot;
    riot.WaitDuration = saved.RiotWaitDuration;
    riot.Class = saved.RiotClass;
    riot.Need = saved.RiotNeed;
    return riot;
}

void WriteRiotState(const RiotState& riot)
{
    SavedGameValues& saved = GameGlobal.Saved;
    saved.RiotActive = riot.Active;
    saved.RiotDays = riot.Days;
    saved.DaysSinceRiot = riot.WaitDays;
    saved.RiotClass = riot.Class;
    saved.RiotNeed = riot.Need;
}

void ReadClassNeeds(ClassNeedsView classes[4])
{
    for (int32_t c = 0; c < 4; c++) {
        GetClassNeedsView(c, &classes[c]);
    }
}

} // namespace

int32_t RepairStockQuantities(CMVOrvaneResources* stock, bool unlimitedMode)
{
    int32_t repaired = 0;
    for (int32_t k = 0; k < REPAIRED_KINDS; k++) {
        ResourceStockEntry& entry = stock->Stock[k];
        const float q = entry.Quantity;
        if (q < -100.0f || std::isnan(q) || std::isinf(q)) {
            LogMessage(L"Error! UpdatePlayer ResFix: %d %0.1f, %0.1f", k, (double)q, (double)stock->LastValidQuantity[k]);
            entry.Quantity = unlimitedMode ? 100000.0f : stock->LastValidQuantity[k];
            repaired++;
        } else {
            stock->LastValidQuantity[k] = q;
        }
    }
    return repaired;
}

EPlayerToolChoice ChoosePlayerTool(const CMVPlayer* player)
{
    if (player->Tools[TOOL_BUILDING].Active && player->PlacementGhost) {
        return PLAYER_TOOL_BUILDING;
    }
    if (player->Tools[TOOL_FIELD].Active) {
        return PLAYER_TOOL_FARM;
    }
    if (player->Tools[TOOL_ORCHARD].Active) {
        return PLAYER_TOOL_ORCHARD;
    }
    if (player->Tools[TOOL_ANIMAL_PEN].Active) {
        return PLAYER_TOOL_ANIMAL_PEN;
    }
    if (player->Tools[TOOL_BRIDGE].Active) {
        return PLAYER_TOOL_BRIDGE;
    }
    if (player->Tools[TOOL_FENCE].Active) {
        return PLAYER_TOOL_FENCE;
    }
    if (player->AreaToolMode != 0 && player->Tools[TOOL_CLEAR].Active) {
        return PLAYER_TOOL_AREA;
    }
    if (player->Tools[TOOL_ROAD].Active) {
        return PLAYER_TOOL_ROAD;
    }
    if (player->Tools[TOOL_PLAZA].Active) {
        return PLAYER_TOOL_PLAZA;
    }
    return PLAYER_TOOL_CLICK_SELECTION;
}

float NextInfluenzaLevel(float level, int32_t historyYear, int32_t month, int32_t (*roll)())
{
    const int32_t y = historyYear;
    const float decay = y <= 30 ? 0.3f : y <= 50 ? 0.25f : y <= 70 ? 0.2f : 0.15f;
    level -= decay;
    if (level < 0.0f) {
        if (month >= 7 && month <= 9 && roll() <= 19) {
            level = roll() <= 29 ? 1.2f : 0.8f;
        }
        if (y > 40 && level < 0.0f && month == 2 && roll() < y / 10 + 2) {
            level = 2.4f;
        }
    }
    return level;
}

bool TooFewFreeWorkers(int32_t adults, int32_t withoutProfession, int32_t carriers)
{
    // The share grows linearly from 0.3 at 2000 adults to 0.38 at 4000. Worked out as an
    // exact fraction of whole numbers, so that ceil(s x A) is neither rounded down through a
    // truncated share nor lifted by a float a hair above a whole number (0.3 x 100 is 30):
    // between 2000 and 4000, s = (5500 + A) / 25000.
    const int64_t a = adults;
    int64_t numerator = 3 * a, denominator = 10;
    if (adults >= 4000) {
        numerator = 38 * a;
        denominator = 100;
    } else if (adults >= 2000) {
        numerator = a * (5500 + a);
        denominator = 25000;
    }
    const int64_t needed = (numerator + denominator - 1) / denominator;
    return withoutProfession + carriers < needed || withoutProfession < (carriers + 1) / 2;
}

/*
================
RiotDayStep

The start test waits for the rules' quiet days, 20 adults and the wait after the last
riot; the first class of more than 4 villagers with an index below 30 riots. A riot runs
at least four days, then ends once its class is 4 or fewer or its index is above 35.
================
*/
ERiotDayResult RiotDayStep(RiotState* riot, const ClassNeedsView classes[4], int32_t daysSinceStart,
                           int32_t riotsNotUseDays, int32_t adults)
{
    ERiotDayResult result = RIOT_NOTHING;
    if (daysSinceStart >= riotsNotUseDays && adults >= 20 && !riot->Active) {
        if (riot->WaitDays < riot->WaitDuration) {
            riot->WaitDays++;
            return RIOT_NOTHING;
        }
        for (int32_t c = 0; c < 4 && !riot->Active; c++) {
            for (int32_t i = 0; i < 10; i++) {
                if (classes[c].Villagers > 4 && classes[c].Average[i] < 30) {
                    riot->Active = 1;
                    riot->Class = c;
                    riot->Need = i;
                    riot->Days = 0;
                    riot->WaitDays = 0;
                    result = RIOT_STARTED;
                    break;
                }
            }
        }
    }
    if (!riot->Active) {
        riot->WaitDays++;
        return result;
    }
    riot->Days++;
    if (riot->Days <= 4) {
        return result;
    }
    const ClassNeedsView& rioting = classes[riot->Class & 3];
    if (rioting.Villagers > 4 && rioting.Average[riot->Need % 10] <= 35) {
        return result;
    }
    riot->Active = 0;
    riot->WaitDays = 0;
    return RIOT_ENDED;
}

void PlayerNewYear(CMVPlayer* player)
{
    const DayCycle& date = GameGlobal.GameCalendar;
    AddAnnualLog(date.Year, date.Month, (int32_t)date.DayTime, 0, L"", date.Year + 1, 0, 0);
    if (player->FoodConsumptionGrowth < 2.0f) {
        player->FoodConsumptionGrowth += player->Rules.FoodConsumptionPerYearInc;
    }
    if (date.Year % 10 == 0) {
        player->FoodConsumptionGrowth += player->Rules.FoodConsumptionPer10YearInc;
        player->LuxuryConsumptionGrowth += player->Rules.LuxuryConsumptionPer10YearInc;
    }
}

void PlayerNewMonth(CMVPlayer* player)
{
    GameGlobal.BirthsThisMonth = 0;
    if (QEngine && QEngine->OptionFlags[CHC_AUTOSAVE]) {
        RequestMonthlyAutosave();
    }
    if (GameGlobal.GameCalendar.Month == 3) {
        if (CMorvane_Level* map = GameGlobal.World.GetLevelByKeyName(L"MAP")) {
            RunActorScript(map->Events[LEVEL_ON_START_SPRING]);
        }
    }
    UpdateMonthlyPopulation(player);
}

void PlayerNewWeek(CMVPlayer* player)
{
    HumanLife.WeeklyRemovals = 0;
    player->InfluenzaLevel = NextInfluenzaLevel(player->InfluenzaLevel, GameGlobal.GameCalendar.HistoryYear,
                                                GameGlobal.GameCalendar.Month, RollPercent);
    GameGlobal.WeekTaxTotal = 0.0f;
    UpdateWeeklyVillagers(player);
    player->SwitchFamilyHouses();
}

void PlayerNewDay(CMVPlayer* player)
{
    TakeInChildrenLeftAlone(player);
    RotUnclaimedPiles(player);
    UpdateNewDay(player, 0);
    // The day's weather entry runs with the calendar in the game update.
    if (UnlimitedMode()) {
        return;
    }
    const int32_t adults = player->GetAdultCount();
    // The adults without a profession and the carriers, as the villagers' step counts them.
    const int32_t free = HumanLife.WorkerCount[0];
    const int32_t carriers = HumanLife.WorkerCount[1];
    if (TooFewFreeWorkers(adults, free, carriers)) {
        AddHUDNotification(NOTICE_FREE_WORKERS, 0, 0);
    } else {
        ClearHUDNotification(NOTICE_FREE_WORKERS);
    }
    ClassNeedsView classes[4];
    ReadClassNeeds(classes);
    RiotState riot = ReadRiotState();
    const ERiotDayResult result = RiotDayStep(&riot, classes, GameGlobal.GameCalendar.DaysSinceStart,
                                              player->Rules.RiotsNotUseDays, adults);
    WriteRiotState(riot);
    if (result == RIOT_STARTED) {
        AddHUDNotification(NOTICE_RIOT, riot.Class, riot.Need);
        RunScriptOnceFrom(L"Data\\Scripts\\CutScenes\\Rioting_Small_Start.sal");
        if (!IsAchievementResolved(AchievementThresholds, ACHIEVEMENT_FIRST_RIOT)) {
            UnlockAchievement(AchievementThresholds, ACHIEVEMENT_FIRST_RIOT);
        }
        IncrementStat(GameStats, STAT_RIOTS);
    } else if (result == RIOT_ENDED) {
        ClearHUDNotification(NOTICE_RIOT);
        RunScriptOnceFrom(L"Data\\Scripts\\CutScenes\\Rioting_Small_End.sal");
    }
}

// The notice row of each of the ten needs: the notifications table's row whose key the
// satisfaction table names in its fifth column. "-" (the tables' empty value) names none and
// is not looked up, so a need without a notice costs no failed look-up a tenth of a day.
static void NeedNoticeRows(int32_t rows[10])
{
    for (int32_t i = 0; i < 10; i++) {
        const wChar* key = QueryFieldString(49, i, 5);
        rows[i] = key && key[0] && wcscmp(key, L"-") != 0 ? GetFieldId(70, key) : -1;
    }
}

void PlayerTenthDay(CMVPlayer*)
{
    if (UnlimitedMode()) {
        return;
    }
    ClassNeedsView classes[4];
    ReadClassNeeds(classes);
    const RiotState riot = ReadRiotState();
    int32_t rows[10];
    NeedNoticeRows(rows);
    for (int32_t c = 0; c < 4; c++) {
        if (classes[c].Villagers < 1) {
            continue;
        }
        for (int32_t i = 0; i < 10; i++) {
            if (riot.Active && riot.Class == c && riot.Need == i) {
                continue;
            }
            if (classes[c].Average[i] < 40 && rows[i] >= 0) {
                AddHUDNotification(rows[i], c, 0);
            }
        }
    }
    // A listed need notice goes once its class is gone, its need is met again or a riot
    // stands for it. The need is the one whose key named the notice's row; the rows follow
    // the table, so the clearing finds the very notices the showing above made.
    for (int32_t k = (int32_t)GetHUDNotificationCount() - 1; k >= 0; k--) {
        const HUDNotification* notice = GetHUDNotification((uint32_t)k);
        if (!notice || notice->Value < 0 || notice->Value > 3) {
            continue;
        }
        int32_t need = -1;
        for (int32_t i = 0; i < 10 && need < 0; i++) {
            need = rows[i] >= 0 && rows[i] == notice->Id ? i : -1;
        }
        if (need < 0) {
            continue;
        }
        const int32_t c = notice->Value;
        if (classes[c].Villagers < 1 || classes[c].Average[need] > 45 ||
            (riot.Active && riot.Class == c && riot.Need == need)) {
            ClearHUDNotification(notice->Id);
        }
    }
}

void PlayerNewMonthSecondHalf(CMVPlayer* player)
{
    for (uint32_t i = 0; i < player->Houses.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* house = player->Houses[i];
        if (!house) {
            continue;
        }
        for (int32_t k = (int32_t)house->Inventory.ElementNum() - 1; k >= 0; k--) {
            if (house->Inventory[(uint32_t)k]->Quantity < 0.5f) {
                house->Inventory.DeletePointer(k);
            }
        }
    }
}

void PlayerTenthDaySecondHalf(CMVPlayer* player)
{
    if (UnlimitedMode()) {
        return;
    }
    const struct {
        int32_t Category;
        int32_t Notice;
    } stocks[] = { { 7, NOTICE_LOW_FOOD }, { 5, NOTICE_LOW_FUEL } };
    for (const auto& s : stocks) {
        const float held = player->Resources.SumResourceInList(s.Category);
        if (held < 2.0f) {
            AddHUDNotification(s.Notice, 0, 0);
        } else if (held > 10.0f) {
            ClearHUDNotification(s.Notice);
        }
    }
    if (HumanLife.LongHomelessCount > 0) {
        AddHUDNotification(NOTICE_HOMELESS, 0, 0);
    } else {
        ClearHUDNotification(NOTICE_HOMELESS);
    }
}

void PlayerNewWeekSecondHalf(CMVPlayer* player)
{
    const float taxes = GameGlobal.WeekTaxTotal;
    player->Resources.AddResource(CoinKind(), taxes, 1);
    if (GameGlobal.LogWeekTaxes) {
        LogMessage(L"CollectTaxes(OnWeek):%0.1f", (double)taxes);
    }
}

/*
================
UpdatePlayer

The bookkeeping runs whatever tool is on; then the first tool whose flag is set runs,
or the click selection when none is. The calendar steps follow the calendar's flags of
this frame, so a paused game runs none of them.
================
*/
void UpdatePlayer(CMVPlayer* player)
{
    CoinKind();
    const DayCycle& date = GameGlobal.GameCalendar;
    if (GameGlobal.Saved.AutomaticJobs) {      // the job board's switch, kept with the save
        BalanceProfessions(GetCityProfessionOps());
    }
    RepairStockQuantities(&player->Resources, UnlimitedMode());
    if (player->RehouseRequested) {
        HouseHomelessVillagers(player);
        MoveFamiliesIntoHouses(player);
        player->RehouseRequested = 0;
    }
    if (date.NewYear) {
        PlayerNewYear(player);
    }
    if (date.NewMonth) {
        PlayerNewMonth(player);
    }
    if (date.NewWeek) {
        PlayerNewWeek(player);
    }
    if (date.NewDay) {
        PlayerNewDay(player);
    }
    if (date.NewTenthDay) {
        PlayerTenthDay(player);
    }
    if (date.NewMonth) {
        PlayerNewMonthSecondHalf(player);
    }
    if (date.NewTenthDay) {
        PlayerTenthDaySecondHalf(player);
    }
    StartProfileTimer(39);
    UpdateCityBuildings(&GameGlobal.Buildings, 1);
    StopProfileTimer(39);
    StartProfileTimer(44);
    UpdateCityBuildings(&GameGlobal.Buildings, 0);
    StopProfileTimer(44);
    if (date.NewWeek) {
        PlayerNewWeekSecondHalf(player);
    }
    StartProfileTimer(42);
    UpdateGameFarms();
    StopProfileTimer(42);
    StartProfileTimer(50);
    UpdateGameOrchards();
    StopProfileTimer(50);
    StartProfileTimer(45);
    UpdateGameAnimalPens();
    StopProfileTimer(45);
    DistributeWorkers(player);
    if (player->ProfessionsChanged) {
        ReconcileProfessions(player);
        player->ProfessionsChanged = 0;
    }
    if (player->ClassStatsRequested) {
        UpdateClassNeedsStatistics(player);
        player->ClassStatsRequested = 0;
    }
    // A road tool put away in the middle of a drag leaves no legs on the ground.
    if (player->RoadDragState && !player->Tools[TOOL_ROAD].Active) {
        EndRoadDrag(player);
    }
    switch (ChoosePlayerTool(player)) {
    case PLAYER_TOOL_BUILDING: UpdateBuildingPlacementTool(player); break;
    case PLAYER_TOOL_FARM: UpdateFieldRectangleTool(player, 0); break;
    case PLAYER_TOOL_ORCHARD: UpdateFieldRectangleTool(player, 1); break;
    case PLAYER_TOOL_ANIMAL_PEN: UpdateFieldRectangleTool(player, 2); break;
    case PLAYER_TOOL_BRIDGE: UpdateBridgeLineTool(player); break;
    case PLAYER_TOOL_FENCE: UpdateFenceLineTool(player); break;
    case PLAYER_TOOL_AREA: UpdateAreaTool(player); break;
    case PLAYER_TOOL_ROAD: AddingRoadOnMap(player); break;
    case PLAYER_TOOL_PLAZA: UpdatePlazaRectangleTool(player); break;
    case PLAYER_TOOL_CLICK_SELECTION: UpdateClickSelection(player); break;
    }
}
