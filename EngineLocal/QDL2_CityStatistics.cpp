/*
 * Feeds the villager list and the calendar's year and month to the census and the class needs
 * statistics, and reads the resulting averages back for other code. The getters calculate nothing,
 * so they show the state of the last UpdateClassNeedsStatistics call.
 */
#include "QDL2_CityStatistics.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PlayerUpdate.h"
#include "Morvane_ClassNeeds.h"
#include "Morvane_Census.h"

#include <cstring>

void UpdateClassNeedsStatistics(CMVPlayer* player)
{
    const DayCycle& calendar = GameGlobal.GameCalendar;
    ::UpdateClassNeedsStatistics(player, GameGlobal.Villagers.Humans, calendar.HistoryYear, calendar.Month,
                                 &GameGlobal.NeedsAverages, GameGlobal.ClassNeedsAverages);
}

void CountCityPopulation(CMVPlayer* player)
{
    const DayCycle& calendar = GameGlobal.GameCalendar;
    ::CountCityPopulation(player, GameGlobal.Villagers.Humans, calendar.HistoryYear, calendar.Month);
}

CityNeedsAverages GetCityNeedsAverages()
{
    const int32_t immigration = 2;             // health, safety, then immigration
    CityNeedsAverages needs;
    needs.Immigration = (float)GameGlobal.NeedsAverages.Values[immigration];
    needs.Overall = (float)GameGlobal.NeedsAverages.Overall;
    return needs;
}

void GetClassNeedsView(int32_t adultClass, ClassNeedsView* view)
{
    *view = ClassNeedsView();
    // The view was reset above, so an index such as 4 leaves the defaults.
    if (adultClass < 0 || adultClass > 3) {
        return;
    }
    const ClassNeedsAverageRecord& record = GameGlobal.ClassNeedsAverages[adultClass];
    view->Villagers = record.Count;
    // The size comes from the view, so the record's Values must be at least that large and share
    // its element type.
    memcpy(view->Average, record.Values, sizeof(view->Average));
}
