#include "QDL2_CalendarServices.h"
#include "Morvane_BuildingFinders.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_GameCalendar.h"
#include "QE_Log.h"

static bool MonthStopped()
{
    return GameGlobal.CalendarMonthStop != 0;
}

// The month end's closing stock of every resource sort into its history.
static void StoreResourceMonthHistory(int32_t historyYear, int32_t month)
{
    RecordStockHistory(&GameGlobal.Player, historyYear, month);
}

void InstallCalendarServices()
{
    GameCalendarServicesTable.MonthStopped = MonthStopped;
    GameCalendarServicesTable.StoreStockHistory = StoreResourceMonthHistory;
}

void AdvanceCalendar(QDL2_GameGlobalClass* game)
{
    DayCycle& calendar = game->GameCalendar;
    if (game->MonthSkipRequest) {
        // The month is run out a day a frame: each update sees one day begin (a frame that
        // crossed several would count one), so the daily rules run on every day of it and
        // the month ends through the calendar's own step, its flags raised as in play.
        if (game->MonthSkipRequest == 1) {
            game->MonthSkipRequest = 2;
            LogMessage(L"Developer: month %d runs out from day %0.2f", calendar.Month + 1, calendar.DayTime);
        }
        AdvanceGameCalendar(&calendar, calendar.DayLength);
        // The month's end starts the day count again, also when the developer's hold keeps
        // the month; a calendar that stands ends the skip at once.
        if (calendar.NewMonth || calendar.DayTime < 1.0f || !(calendar.DayLength > 0.0f)) {
            game->MonthSkipRequest = 0;
            LogMessage(L"Developer: the month skip ended in month %d", calendar.Month + 1);
        }
    } else {
        UpdateGameCalendar(&calendar);
    }
    game->YearStarted = calendar.NewYear;
    game->MonthStarted = calendar.NewMonth;
    game->WeekStarted = calendar.NewWeek;
}
