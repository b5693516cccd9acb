#include "QDL2_CalendarServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_GameCalendar.h"
#include "QE_Log.h"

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
    if (game->MonthSkipRequest) {
        // The skip only runs the month's days out: the step below ends the month, so its
        // flags rise and everything that waits for them runs in this update as in play.
        game->MonthSkipRequest = 0;
        LogMessage(L"Developer: month %d skipped to its end on day %0.2f", calendar.Month + 1, calendar.DayTime);
        SkipGameCalendarToMonthEnd(&calendar);
    }
    UpdateGameCalendar(&calendar);
    game->YearStarted = calendar.NewYear;
    game->MonthStarted = calendar.NewMonth;
    game->WeekStarted = calendar.NewWeek;
}
