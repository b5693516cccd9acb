/*
 * Gathers the running city's lists and settings into a record on the stack and hands it to the
 * household step of the same name in the global namespace, one for the new day and one for the
 * social impact. Both entry points return without effect unless the lists and records tested by
 * Ready are set. The player argument is not tested, so callers must pass a valid one.
 */
#include "QDL2_CityDaySteps.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_CityPopulation.h"
#include "Morvane_CityServices.h"
#include "QDL2_WorkerDistribution.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_NewDay.h"
#include "Morvane_Player.h"
#include "Morvane_SocialImpact.h"

namespace {

const CityServices& City() { return CityServicesTable; }

// The city lists and records the day steps hand on.
bool Ready()
{
    const CityServices& c = City();
    return c.Player && c.Villagers && c.Calendar && c.Difficulty && c.GameMode && c.BirthsThisMonth &&
           c.NeedsAverages && c.ClassNeedsAverages;
}

void ReconcileCityProfessions()
{
    ReconcileProfessions(City().Player);
}

// Fits AddAnnualLog to a callback without a result by dropping the entry pointer it returns.
void AddBirthToAnnualLog(int32_t year, int32_t month, int32_t day, int32_t sort, const wChar* key, int32_t n1,
                         int32_t n2, int32_t n3)
{
    AddAnnualLog(year, month, day, sort, key, n1, n2, n3);
}

} // namespace

void UpdateNewDay(CMVPlayer* player, int32_t firstDay)
{
    if (!Ready()) {
        return;
    }
    NewDayCity city;
    city.Player = player;
    city.Villagers = City().Villagers;
    city.Calendar = City().Calendar;
    // Read through pointers here, which is why Ready tests these two as well as the lists.
    city.Difficulty = *City().Difficulty;
    city.GameMode = *City().GameMode;
    city.Temperature = player->Weather.GetDayTemperature();
    city.Climate = player->Weather.Climate;
    city.FoodConsumptionGrowth = player->FoodConsumptionGrowth;
    city.LuxuryConsumptionGrowth = player->LuxuryConsumptionGrowth;
    city.BirthsThisMonth = City().BirthsThisMonth;
    // The address is handed on, not the value, so the day step and the monthly immigration share
    // one alternating sex.
    city.NextVillagerSex = &NextVillagerSex;
    city.NeedsAverages = City().NeedsAverages;
    city.ClassNeedsAverages = City().ClassNeedsAverages;
    city.ReconcileProfessions = ReconcileCityProfessions;
    city.AddAnnualLog = AddBirthToAnnualLog;
    ::UpdateNewDay(&city, firstDay);
}

void UpdateSocialImpact(CMVPlayer* player, int32_t noPayment)
{
    if (!Ready()) {
        return;
    }
    SocialImpactCity city;
    city.Player = player;
    city.Villagers = City().Villagers;
    city.Bonuses = &player->GlobalBonuses;
    city.ClassNeedsAverages = City().ClassNeedsAverages;
    city.Difficulty = *City().Difficulty;
    city.DaysSinceStart = City().Calendar->DaysSinceStart;
    ::UpdateSocialImpact(&city, noPayment);
}
