/*
 * Runs the city's day step and its social impact step by gathering what they need from the game's
 * globals into one structure and handing it to the function of the same name that takes that
 * structure. Pointer members let the step work on the game's own data, while plain values such as
 * difficulty and temperature are copies taken at the call.
 */
#include "QDL2_CityDaySteps.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_CityPopulation.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_WorkerDistribution.h"
#include "Morvane_NewDay.h"
#include "Morvane_Player.h"
#include "Morvane_SocialImpact.h"

namespace {

void ReconcileCityProfessions()
{
    ReconcileProfessions(&GameGlobal.Player);
}

void AddBirthToAnnualLog(int32_t year, int32_t month, int32_t day, int32_t sort, const wChar* key, int32_t n1,
                         int32_t n2, int32_t n3)
{
    AddAnnualLog(year, month, day, sort, key, n1, n2, n3);
}

} // namespace

void UpdateNewDay(CMVPlayer* player, int32_t firstDay)
{
    // Lives on the stack, so the pointer passed below is valid only until this function returns.
    NewDayCity city;
    city.Player = player;
    city.Villagers = &GameGlobal.Villagers.Humans;
    city.Calendar = &GameGlobal.GameCalendar;
    city.Difficulty = GameGlobal.StartSettings.Difficulty;
    city.GameMode = GameGlobal.NewGameMode;
    city.Temperature = player->Weather.GetDayTemperature();
    city.Climate = player->Weather.Climate;
    city.FoodConsumptionGrowth = player->FoodConsumptionGrowth;
    city.LuxuryConsumptionGrowth = player->LuxuryConsumptionGrowth;
    city.BirthsThisMonth = &GameGlobal.BirthsThisMonth;
    city.NextVillagerSex = &NextVillagerSex;
    city.NeedsAverages = &GameGlobal.NeedsAverages;
    city.ClassNeedsAverages = GameGlobal.ClassNeedsAverages;
    // The callback takes no argument, so it always works on GameGlobal.Player.
    city.ReconcileProfessions = ReconcileCityProfessions;
    city.AddAnnualLog = AddBirthToAnnualLog;
    ::UpdateNewDay(&city, firstDay);
}

void UpdateSocialImpact(CMVPlayer* player, int32_t noPayment)
{
    SocialImpactCity city;
    city.Player = player;
    city.Villagers = &GameGlobal.Villagers.Humans;
    city.Bonuses = &player->GlobalBonuses;
    city.ClassNeedsAverages = GameGlobal.ClassNeedsAverages;
    city.Difficulty = GameGlobal.StartSettings.Difficulty;
    // Here the day count goes in as a number, whereas the day step gets the calendar itself.
    city.DaysSinceStart = GameGlobal.GameCalendar.DaysSinceStart;
    ::UpdateSocialImpact(&city, noPayment);
}
