#include "PlayThroughCalendarChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const int EGPS_INGAME = 1;

// The "Calendar:" line: day of year, years elapsed, month, year, day time, days since
// start, week day, week of month.
struct CalendarLine {
    int   DayOfYear = -1, Years = -1, Month = -1, Year = -1;
    float DayTime = -1.0f;
    int   Days = -1, WeekDay = -1, WeekOfMonth = -1;
    // Days played: the whole days counted and the part of today.
    double Played() const { return (double)Days + (DayTime - std::floor(DayTime)); }
};

bool ReadCalendar(const GameStateDump& dump, CalendarLine* c)
{
    const std::vector<std::string> f = dump.Fields("Calendar:");
    if (f.size() != 9) {
        return false;
    }
    c->DayOfYear = std::stoi(f[1]);
    c->Years = std::stoi(f[2]);
    c->Month = std::stoi(f[3]);
    c->Year = std::stoi(f[4]);
    c->DayTime = std::stof(f[5]);
    c->Days = std::stoi(f[6]);
    c->WeekDay = std::stoi(f[7]);
    c->WeekOfMonth = std::stoi(f[8]);
    return true;
}

void ExpectConsistent(const CalendarLine& c, const std::string& when)
{
    EXPECT_TRUE(c.Month >= 0 && c.Month <= 11) << when << " month " << c.Month;
    EXPECT_TRUE(c.WeekDay >= 0 && c.WeekDay <= 6) << when << " week day " << c.WeekDay;
    EXPECT_TRUE(c.DayTime >= 0.0f && c.DayTime <= 30.0f) << when << " day time " << c.DayTime;
    EXPECT_EQ(c.Years, c.Year) << when;
    // A new town starts on the first day of its month; until that month ends the days
    // played, the day of the month and the day of the year go together.
    if (c.Days < 29) {
        EXPECT_EQ(c.Days, (int)std::floor(c.DayTime)) << when;
        EXPECT_EQ(c.Month * 30 + c.Days, c.DayOfYear) << when;
        EXPECT_EQ(c.Days % 7, c.WeekDay) << when;
        EXPECT_EQ(c.Days / 7, c.WeekOfMonth) << when;
    }
}

} // namespace

double PlayedDays(const GameStateDump& dump)
{
    CalendarLine c;
    return ReadCalendar(dump, &c) ? c.Played() : -1.0;
}

void CheckCalendarInGame(PlayThrough& play)
{
    GameStateDump first;
    ASSERT_TRUE(play.Dump(&first)) << play.LastFailure();
    ASSERT_EQ(first.GameFlowState, EGPS_INGAME);
    const DWORD firstAt = GetTickCount();
    CalendarLine before;
    ASSERT_TRUE(ReadCalendar(first, &before)) << "no calendar line in the state dump";
    ExpectConsistent(before, "first");

    // Until the calendar is seen to move on, for four seconds of play by the game's clock at
    // most: a calendar that stands through them fails below.
    GameStateDump second;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            CalendarLine now;
            return d.PlayedSeconds >= first.PlayedSeconds + 4.0f || (ReadCalendar(d, &now) && now.Played() > before.Played());
        },
        Ceiling::PlayMs, &second))
        << play.LastFailure();
    const double seconds = (double)(GetTickCount() - firstAt) / 1000.0;
    CalendarLine after;
    ASSERT_TRUE(ReadCalendar(second, &after));
    ExpectConsistent(after, "second");
    // Played time moves the day on at one day per 20 s of frame time at most (frames are
    // never longer than a second), and some of the seconds passed were played.
    const double days = after.Played() - before.Played();
    EXPECT_GT(days, 0.0) << "the calendar stands: " << before.DayTime << " then " << after.DayTime;
    EXPECT_LE(days, seconds / PlayedSecondsPerDay + 0.05) << "more days than seconds played";
    EXPECT_EQ(before.Year, after.Year);
}
