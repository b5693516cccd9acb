#include "QDL2_CalendarServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_GameCalendar.h"

static bool MonthStopped()
{
    return GameGlobal.CalendarMonthStop != 0;
}

void InstallCalendarServices()
{
    GameCalendarServicesTable.MonthStopped = MonthStopped;
    GameCalendarServicesTable.StoreStockHistory = StoreResourceMonthHistory;
}

void AdvanceCalendar(QDL2_GameGlobalClass* game)
{
    GameCalendarState& calendar = game->GameCalendar;
    UpdateGameCalendar(&calendar);
    game->YearStarted = calendar.NewYear;
    game->MonthStarted = calendar.NewMonth;
    game->WeekStarted = calendar.NewWeek;
}
