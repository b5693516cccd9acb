#include "Morvane_GameCalendar.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <cmath>

GameCalendarServices GameCalendarServicesTable;

void InitDayCycle(DayCycle* calendar, int32_t month)
{
    if (!calendar) {
        return;
    }
    const float dayLength = calendar->DayLength;
    *calendar = DayCycle();
    calendar->DayLength = dayLength;
    calendar->Month = month;
    calendar->DayOfYear = (int32_t)((float)month * (float)CALENDAR_DAYS_PER_MONTH);
}

float GetDayLength(const DayCycle* calendar)
{
    return calendar ? calendar->DayLength : CALENDAR_DEFAULT_DAY_LENGTH;
}

bool IsCalendarValid(const DayCycle* c)
{
    return c && std::isfinite(c->DayTime) && c->DayTime >= 0.0f && c->DayTime <= (float)CALENDAR_DAYS_PER_MONTH + 1.0f &&
           c->WeekDay >= 0 && c->WeekDay < CALENDAR_DAYS_PER_WEEK && c->WeekOfMonth >= 0 && c->Month >= 0 &&
           c->Month < CALENDAR_MONTHS_PER_YEAR && c->Year >= 0 && c->DaysSinceStart >= 0 && c->DayOfYear >= 0 &&
           c->HistoryYear >= 0;
}

// The calendar runs on the game's time, not the wall clock's: a paused town keeps its day and a
// faster speed brings the month sooner.
void UpdateGameCalendar(DayCycle* calendar)
{
    AdvanceGameCalendar(calendar, QEngine ? QEngine->GameDelta : 0.0f);
}

/*
================
EndMonth

The month's closing stock goes into the histories under the month that ends, before the
month moves on; the developer switch that holds the month skips all of it, but the day
still starts again.
================
*/
static void EndMonth(DayCycle* c)
{
    const GameCalendarServices& services = GameCalendarServicesTable;
    if (!(services.MonthStopped && services.MonthStopped())) {
        if (services.StoreStockHistory) {
            services.StoreStockHistory(c->HistoryYear, c->Month);
        }
        c->Month++;
        c->NewMonth = 1;
        c->WeekOfMonth = 0;
        if (c->Month > CALENDAR_MONTHS_PER_YEAR - 1) {
            c->Year++;
            c->HistoryYear++;
            c->Month = 0;
            c->NewYear = 1;
            c->DayOfYear = 0;
        }
    }
    c->DayTime = 0.0f;                         // the part beyond the 30th day is dropped
}

/*
================
AdvanceGameCalendar

A frame that crosses several days at once counts one day: the flags say "a day began in
this frame", and the histories count months, not days. A day length that is not positive
would make every frame a day (or no number at all); such a calendar stands, reported
once.
================
*/
void AdvanceGameCalendar(DayCycle* c, float frameTime)
{
    if (!c) {
        return;
    }
    c->NewWeek = c->NewMonth = c->NewYear = c->NewDay = c->NewTenthDay = 0;
    if (!(c->DayLength > 0.0f) || !std::isfinite(c->DayLength)) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            LogMessage(L"Error! UpdateGameCalendar: DayLength %0.3f", c->DayLength);
        }
        return;
    }
    const float dt = std::isfinite(frameTime) && frameTime > 0.0f ? frameTime : 0.0f;
    const float before = c->DayTime;
    const float after = before + dt / c->DayLength;
    if (floorf(10.0f * after) > floorf(10.0f * before)) {
        c->NewTenthDay = 1;
    }
    if (floorf(after) > floorf(before)) {
        c->WeekDay++;
        c->DaysSinceStart++;
        c->DayOfYear++;
        c->NewDay = 1;
    }
    c->DayTime = after;
    if (c->WeekDay >= CALENDAR_DAYS_PER_WEEK) {
        c->WeekOfMonth++;
        c->NewWeek = 1;
        c->WeekDay = 0;
    }
    if (after > (float)CALENDAR_DAYS_PER_MONTH) {
        EndMonth(c);
    }
}

bool IsMonthInRange(int32_t month, int32_t first, int32_t last)
{
    if (first == last) {
        return month == first;
    }
    if (first < last) {
        return month >= first && month <= last;
    }
    return (month >= first && month <= CALENDAR_MONTHS_PER_YEAR - 1) || month <= last;   // wraps over the year end
}
