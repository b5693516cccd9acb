/*
 * Links the city services' records to the code that counts and reads them. The two update steps
 * pass the villager list and the calendar's year and month to overloads that do the counting. The
 * getters only copy out stored averages, so their values are as old as the last count. Each
 * function that uses the services' pointers tests them first and otherwise does nothing or returns
 * zeros.
 */
#include "QDL2_CityStatistics.h"
#include "Morvane_CityServices.h"
#include "Morvane_ClassNeeds.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_Census.h"
#include "Morvane_Player.h"
#include "Morvane_OrvaneHuman.h"

#include <cstring>

namespace {

const CityServices& City() { return CityServicesTable; }

// The villagers, the calendar and the averages the statistics count into.
bool Ready()
{
    return City().Villagers && City().Calendar && City().NeedsAverages && City().ClassNeedsAverages;
}

} // namespace

void UpdateClassNeedsStatistics(CMVPlayer* player)
{
    if (!Ready()) {
        return;
    }
    // The six-argument call picks another overload, so this does not recurse.
    const DayCycle& calendar = *City().Calendar;
    ::UpdateClassNeedsStatistics(player, *City().Villagers, calendar.HistoryYear, calendar.Month,
                                 City().NeedsAverages, City().ClassNeedsAverages);
}

void CountCityPopulation(CMVPlayer* player)
{
    // Ready() would be too strict here: the census takes no averages.
    if (!City().Villagers || !City().Calendar) {
        return;
    }
    const DayCycle& calendar = *City().Calendar;
    ::CountCityPopulation(player, *City().Villagers, calendar.HistoryYear, calendar.Month);
}

CityNeedsAverages GetCityNeedsAverages()
{
    const int32_t immigration = 2;             // health, safety, then immigration
    CityNeedsAverages needs;
    if (!City().NeedsAverages) {
        return needs;
    }
    needs.Immigration = (float)City().NeedsAverages->Values[immigration];
    needs.Overall = (float)City().NeedsAverages->Overall;
    return needs;
}

void GetClassNeedsView(int32_t adultClass, ClassNeedsView* view)
{
    *view = ClassNeedsView();
    // The view is already reset, so leaving here hands back zeros, not the caller's old values.
    if (adultClass < 0 || adultClass > 3 || !City().ClassNeedsAverages) {
        return;
    }
    const ClassNeedsAverageRecord& record = City().ClassNeedsAverages[adultClass];
    view->Villagers = record.Count;
    // The size comes from the view's ten int32_t, so the record's Values must hold at least as
    // many, in the same layout.
    memcpy(view->Average, record.Values, sizeof(view->Average));
    view->Overall = record.Overall;
}

int32_t GetCityNeedValue(int32_t need)
{
    // need equal to CITY_NEED_COUNT passes on purpose: it selects Overall below and never indexes
    // Values.
    if (!City().NeedsAverages || need < 0 || need > CITY_NEED_COUNT) {
        return 0;
    }
    return need == CITY_NEED_COUNT ? City().NeedsAverages->Overall : City().NeedsAverages->Values[need];
}

int32_t CountWorkingVillagers(const CContainer<CMVOrvaneHuman>& villagers)
{
    int32_t working = 0;
    for (uint32_t i = 0; i < villagers.ElementNum(); i++) {
        const CMVOrvaneHuman* v = villagers[i];
        // && binds tighter than ?:, so the whole test yields 1 or 0, and an empty slot adds 0.
        working += v && !v->RemovalFlag && v->WorkBuilding ? 1 : 0;
    }
    return working;
}
