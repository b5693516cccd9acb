#pragma once
// The game calendar: 30-day months, 7-day weeks (which run on across month ends) and
// 12-month years. One record, advanced once per frame by the game update before the city
// and the villagers run; its flags last exactly that frame, so everything that runs in the
// frame reads the same day, week, month and year starts.

#include <cstdint>

const int32_t CALENDAR_DAYS_PER_MONTH  = 30;
const int32_t CALENDAR_DAYS_PER_WEEK   = 7;
const int32_t CALENDAR_MONTHS_PER_YEAR = 12;
const float   CALENDAR_DEFAULT_DAY_LENGTH = 20.0f;   // seconds of play per game day

// The calendar record, fields in their saved order (the day length is not saved).
struct DayCycle {
    float   DayLength = CALENDAR_DEFAULT_DAY_LENGTH;   // seconds of play per game day
    float   DayTime = 0.0f;                    // days run in the current month, 0 to 30
    int32_t WeekDay = 0;                       // 0..6
    int32_t WeekOfMonth = 0;                   // weeks run in the current month
    int32_t Month = 0;                         // 0..11
    int32_t Year = 0;                          // from 0; shown plus 1
    uint8_t NewWeek = 0;                       // set in the frame a week ends
    uint8_t NewMonth = 0;                      // set in the frame a month ends
    uint8_t NewYear = 0;                       // set in the frame a year ends
    uint8_t NewDay = 0;                        // set in the frame a day ends
    uint8_t NewTenthDay = 0;                   // set in the frame a tenth of a day ends
    int32_t DaysSinceStart = 0;                // never reset within a game
    int32_t DayOfYear = 0;                     // days since the year began
    int32_t HistoryYear = 0;                   // years elapsed: the year index of the histories
    float   PlayTime = 0.0f;                   // seconds of play since the start, added by the game update
};

// What the month end needs of the rest of the game; the game installs it, tests may.
struct GameCalendarServices {
    bool (*MonthStopped)() = nullptr;          // the developer switch that holds the month
    // Files the stock of every resource sort under (years elapsed, month) of its history.
    void (*StoreStockHistory)(int32_t historyYear, int32_t month) = nullptr;
};
extern GameCalendarServices GameCalendarServicesTable;

// A game starts or a save is about to be loaded: the month given, its first day, the
// counters and the play time at 0 and no flag. The day length is kept (the rules file's value governs).
void InitDayCycle(DayCycle* calendar, int32_t month);
// Advances the calendar by the engine root's frame time.
void UpdateGameCalendar(DayCycle* calendar);
// The same step for a given frame time in seconds (what UpdateGameCalendar runs).
void AdvanceGameCalendar(DayCycle* calendar, float frameTime);
float GetDayLength(const DayCycle* calendar);
// The counters a saved calendar may hold: the day within 0..30, the week day 0..6, the
// month 0..11 and no negative count.
bool IsCalendarValid(const DayCycle* calendar);
// A month (0..11) within [first, last]; a range with first above last wraps over the
// year end, and first equal to last is that one month.
bool IsMonthInRange(int32_t month, int32_t first, int32_t last);
