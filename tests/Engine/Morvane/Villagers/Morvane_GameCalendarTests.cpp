// The game calendar: tenths, days, weeks, months and years rolling over, the month end's
// stock history and its developer hold, month ranges over the year end, and a start.
#include <gtest/gtest.h>
#include "Morvane_GameCalendar.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <limits>
#include <vector>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

bool Held = false;
std::vector<std::pair<int32_t, int32_t>> Filed;   // (years elapsed, month) of each month end

class Calendar : public ::testing::Test {
protected:
    void SetUp() override
    {
        Held = false;
        Filed.clear();
        GameCalendarServicesTable.MonthStopped = [] { return Held; };
        GameCalendarServicesTable.StoreStockHistory = [](int32_t year, int32_t month) { Filed.push_back({ year, month }); };
    }
    void TearDown() override { GameCalendarServicesTable = GameCalendarServices{}; }
};

} // namespace

// With a day of 20 s and frames of 1/30 s a day is 600 frames and a tenth 60.
TEST_F(Calendar, ADayIs600FramesOfAThirtiethAndATenth60)
{
    DayCycle c;
    InitDayCycle(&c, 0);
    int32_t days = 0, tenths = 0, lastDay = 0;
    for (int32_t frame = 1; frame <= 1800; frame++) {
        AdvanceGameCalendar(&c, 1.0f / 30.0f);
        tenths += c.NewTenthDay;
        if (c.NewDay) {
            if (days > 0) {
                EXPECT_NEAR(600, frame - lastDay, 1) << frame;
            } else {
                EXPECT_NEAR(600, frame, 1);
            }
            days++;
            lastDay = frame;
        }
    }
    EXPECT_EQ(3, days);
    EXPECT_NEAR(30, tenths, 1);
    EXPECT_EQ(3, c.DaysSinceStart);
    EXPECT_EQ(3, c.WeekDay);
}

// One frame from a given state: which flags rise and where the counters go.
TEST_F(Calendar, RollsOverTenthsDaysWeeksMonthsAndYears)
{
    struct Case {
        const char* Name;
        float   DayTime;
        int32_t WeekDay, Month;
        float   Seconds;                       // the frame time, days of 20 s
        bool    Hold;                          // the developer's month hold
        // expected
        uint8_t Tenth, Day, Week, NewMonth, NewYear;
        float   DayTimeAfter;
        int32_t WeekDayAfter, WeekOfMonthAfter, MonthAfter, YearAfter, DayOfYearAfter, DaysAfter;
    } cases[] = {
        { "within a tenth", 3.20f, 2, 4, 0.5f, false, 0, 0, 0, 0, 0, 3.225f, 2, 1, 4, 5, 123, 40 },
        { "a tenth", 3.29f, 2, 4, 0.5f, false, 1, 0, 0, 0, 0, 3.315f, 2, 1, 4, 5, 123, 40 },
        { "a day", 3.99f, 2, 4, 0.5f, false, 1, 1, 0, 0, 0, 4.015f, 3, 1, 4, 5, 124, 41 },
        { "a week", 6.99f, 6, 4, 0.5f, false, 1, 1, 1, 0, 0, 7.015f, 0, 2, 4, 5, 124, 41 },
        { "two days in one frame count one", 3.50f, 2, 4, 40.0f, false, 1, 1, 0, 0, 0, 5.5f, 3, 1, 4, 5, 124, 41 },
        { "day 30 reached exactly", 29.5f, 2, 4, 10.0f, false, 1, 1, 0, 0, 0, 30.0f, 3, 1, 4, 5, 124, 41 },
        { "a month: the 30th day counts", 29.99f, 2, 4, 0.5f, false, 1, 1, 0, 1, 0, 0.0f, 3, 0, 5, 5, 124, 41 },
        { "after exactly 30", 30.0f, 2, 4, 0.5f, false, 0, 0, 0, 1, 0, 0.0f, 2, 0, 5, 5, 123, 40 },
        { "a year", 29.99f, 2, 11, 0.5f, false, 1, 1, 0, 1, 1, 0.0f, 3, 0, 0, 6, 0, 41 },
        { "a held month keeps its month", 29.99f, 2, 11, 0.5f, true, 1, 1, 0, 0, 0, 0.0f, 3, 1, 11, 5, 124, 41 },
        { "no time", 3.99f, 2, 4, 0.0f, false, 0, 0, 0, 0, 0, 3.99f, 2, 1, 4, 5, 123, 40 },
    };
    for (const Case& t : cases) {
        DayCycle c;
        c.DayTime = t.DayTime;
        c.WeekDay = t.WeekDay;
        c.WeekOfMonth = 1;
        c.Month = t.Month;
        c.Year = 5;
        c.HistoryYear = 5;
        c.DayOfYear = 123;
        c.DaysSinceStart = 40;
        c.NewWeek = c.NewMonth = c.NewYear = c.NewDay = c.NewTenthDay = 1;   // last frame's
        Held = t.Hold;
        Filed.clear();
        AdvanceGameCalendar(&c, t.Seconds);
        EXPECT_EQ(t.Tenth, c.NewTenthDay) << t.Name;
        EXPECT_EQ(t.Day, c.NewDay) << t.Name;
        EXPECT_EQ(t.Week, c.NewWeek) << t.Name;
        EXPECT_EQ(t.NewMonth, c.NewMonth) << t.Name;
        EXPECT_EQ(t.NewYear, c.NewYear) << t.Name;
        EXPECT_NEAR(t.DayTimeAfter, c.DayTime, 1e-4f) << t.Name;
        EXPECT_EQ(t.WeekDayAfter, c.WeekDay) << t.Name;
        EXPECT_EQ(t.WeekOfMonthAfter, c.WeekOfMonth) << t.Name;
        EXPECT_EQ(t.MonthAfter, c.Month) << t.Name;
        EXPECT_EQ(t.YearAfter, c.Year) << t.Name;
        EXPECT_EQ(t.YearAfter, c.HistoryYear) << t.Name;
        EXPECT_EQ(t.DayOfYearAfter, c.DayOfYear) << t.Name;
        EXPECT_EQ(t.DaysAfter, c.DaysSinceStart) << t.Name;
        // The month's stock is filed under the month that ends, before it moves on.
        if (t.NewMonth) {
            ASSERT_EQ(1u, Filed.size()) << t.Name;
            EXPECT_EQ(5, Filed[0].first) << t.Name;
            EXPECT_EQ(t.Month, Filed[0].second) << t.Name;
        } else {
            EXPECT_TRUE(Filed.empty()) << t.Name;
        }
    }
}

// A whole year of 20 s days: 360 days, 12 month starts, one year start, 51 week starts.
TEST_F(Calendar, AYearHas360DaysAnd12Months)
{
    DayCycle c;
    InitDayCycle(&c, 0);
    int32_t days = 0, months = 0, years = 0, weeks = 0;
    // 200 frames a day; a month may need one frame more where the sum of the steps falls
    // just short of 30, so half a day more ends the year and starts no other day.
    for (int32_t frame = 0; frame < 360 * 200 + 100; frame++) {
        AdvanceGameCalendar(&c, 0.1f);
        days += c.NewDay;
        months += c.NewMonth;
        years += c.NewYear;
        weeks += c.NewWeek;
    }
    EXPECT_EQ(360, days);
    EXPECT_EQ(12, months);
    EXPECT_EQ(1, years);
    EXPECT_EQ(51, weeks);
    EXPECT_EQ(0, c.Month);
    EXPECT_EQ(1, c.Year);
    EXPECT_EQ(12u, Filed.size());
    EXPECT_EQ(0, Filed[11].first);
    EXPECT_EQ(11, Filed[11].second);
}

TEST_F(Calendar, MonthRangesMayWrapOverTheYearEnd)
{
    struct Case {
        int32_t Month, First, Last;
        bool    In;
    } cases[] = {
        { 0, 10, 1, true }, { 11, 10, 1, true }, { 1, 10, 1, true }, { 5, 10, 1, false }, { 9, 10, 1, false },
        { 3, 3, 3, true }, { 4, 3, 3, false }, { 2, 2, 6, true }, { 6, 2, 6, true }, { 7, 2, 6, false },
        { 1, 2, 6, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.In, IsMonthInRange(c.Month, c.First, c.Last)) << c.Month << " in " << c.First << ".." << c.Last;
    }
}

// A start: the month's first day, the counters and flags at 0, the day length kept.
TEST_F(Calendar, AStartTakesItsMonthAndKeepsTheDayLength)
{
    DayCycle c;
    c.DayLength = 15.0f;
    c.DayTime = 12.0f;
    c.Year = c.HistoryYear = 4;
    c.DaysSinceStart = 900;
    c.WeekDay = 5;
    c.NewMonth = 1;
    c.PlayTime = 75.5f;
    InitDayCycle(&c, 3);
    EXPECT_EQ(3, c.Month);
    EXPECT_EQ(90, c.DayOfYear);
    EXPECT_EQ(15.0f, GetDayLength(&c));
    EXPECT_EQ(0.0f, c.DayTime);
    EXPECT_EQ(0, c.Year);
    EXPECT_EQ(0, c.HistoryYear);
    EXPECT_EQ(0, c.DaysSinceStart);
    EXPECT_EQ(0, c.WeekDay);
    EXPECT_EQ(0, c.NewMonth);
    EXPECT_EQ(0.0f, c.PlayTime);
    EXPECT_EQ(CALENDAR_DEFAULT_DAY_LENGTH, DayCycle().DayLength);
}

// A day length that is not positive would make every frame a day: the calendar stands,
// reported, and a frame time that is no number counts as none.
TEST_F(Calendar, ABadDayLengthOrFrameTimeStandsStill)
{
    DayCycle c;
    c.DayTime = 29.99f;
    c.DayLength = 0.0f;
    c.NewDay = 1;
    LogCapture log;
    AdvanceGameCalendar(&c, 1.0f);
    EXPECT_EQ(29.99f, c.DayTime);
    EXPECT_EQ(0, c.NewDay);
    EXPECT_TRUE(log.Contains("Error! UpdateGameCalendar: DayLength 0.000")) << log.Text();
    c.DayLength = 20.0f;
    AdvanceGameCalendar(&c, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(29.99f, c.DayTime);
    AdvanceGameCalendar(&c, -5.0f);
    EXPECT_EQ(29.99f, c.DayTime);
}

// The calendar follows the game's time: paused, the day stands; at a double speed it runs twice
// as fast, whatever the frame took.
TEST_F(Calendar, TheGameTimeDrivesTheDay)
{
    const float savedFrame = QEngine->FrameDelta, savedGame = QEngine->GameDelta;
    struct Row { float frame, game, dayTime; };
    const Row rows[] = { { 0.5f, 0.0f, 3.0f }, { 0.5f, 0.5f, 3.025f }, { 0.5f, 1.0f, 3.05f } };
    for (const Row& row : rows) {
        DayCycle c;
        InitDayCycle(&c, 0);
        c.DayTime = 3.0f;
        QEngine->FrameDelta = row.frame;
        QEngine->GameDelta = row.game;
        UpdateGameCalendar(&c);
        EXPECT_FLOAT_EQ(row.dayTime, c.DayTime) << "game time " << row.game;
    }
    QEngine->FrameDelta = savedFrame;
    QEngine->GameDelta = savedGame;
}

// What a save may bring back.
TEST_F(Calendar, ASavedCalendarIsCheckedField)
{
    struct Case {
        const char* Name;
        void (*Change)(DayCycle&);
        bool Valid;
    } cases[] = {
        { "as made", [](DayCycle&) {}, true },
        { "the last day", [](DayCycle& c) { c.DayTime = 30.0f; c.Month = 11; c.WeekDay = 6; }, true },
        { "month 12", [](DayCycle& c) { c.Month = 12; }, false },
        { "month -1", [](DayCycle& c) { c.Month = -1; }, false },
        { "week day 7", [](DayCycle& c) { c.WeekDay = 7; }, false },
        { "day time no number", [](DayCycle& c) { c.DayTime = std::numeric_limits<float>::quiet_NaN(); }, false },
        { "day time negative", [](DayCycle& c) { c.DayTime = -1.0f; }, false },
        { "day time 40", [](DayCycle& c) { c.DayTime = 40.0f; }, false },
        { "negative days", [](DayCycle& c) { c.DaysSinceStart = -3; }, false },
        { "negative year", [](DayCycle& c) { c.HistoryYear = -1; }, false },
    };
    for (const Case& t : cases) {
        DayCycle c;
        t.Change(c);
        EXPECT_EQ(t.Valid, IsCalendarValid(&c)) << t.Name;
    }
}
