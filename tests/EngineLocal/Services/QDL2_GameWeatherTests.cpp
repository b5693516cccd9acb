// The game's weather steps of starting a game, on the shipped data: a new game draws
// the map climate's timeline and sets the season state of the calendar's day at once.
#include <gtest/gtest.h>
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWeather.h"
#include "Dunmarrow3Sound.h"
#include "QE_BaseTable.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

class GameWeatherStart : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InstallGameWeatherServices();
        GameGlobal.Player.Weather.InitWeatherVisualManager();
        copywchar(L"Temperate", 64, GameGlobal.MapClimate);
    }
    void TearDown() override
    {
        GameGlobal.Player.Weather.ReleaseWeatherVisualStates();
        GameGlobal.Player.Weather.Timeline.DeleteAllPointers();
        GameGlobal.Player.Weather.StormLock = 0;
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
};

TEST_F(GameWeatherStart, ANewGameTakesTheDaysSeasonAndLogsIt)
{
    struct Case { int Day; const char* Line; int State; } cases[] = {
        { 0, "RunWeatherEntryFirstTimeInYear Day:0 AutumnFactor:1.0 SpringFactor:0.0 SnowFactor:1.0", 9 },
        { 150, "RunWeatherEntryFirstTimeInYear Day:150 AutumnFactor:0.0 SpringFactor:0.0 SnowFactor:0.0", 0 },
        { 364, "RunWeatherEntryFirstTimeInYear Day:364 AutumnFactor:1.0 SpringFactor:0.0 SnowFactor:1.0", 9 },   // after the last date: the first entry
    };
    for (const Case& c : cases) {
        GameGlobal.GameCalendar.DayOfYear = c.Day;
        GameGlobal.Player.Weather.StormLock = 1;   // no tornado stands: the lock is not restored
        LogCapture log;
        StartGameWeather(true);
        EXPECT_TRUE(log.Contains("CreateWeatherTimeline Id:0 <Temperate>"));
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
        EXPECT_EQ(c.State, GameGlobal.Player.Weather.CurrentWeather) << c.Day;
        EXPECT_EQ(0, GameGlobal.Player.Weather.StormLock);
        EXPECT_EQ(CLIMATE_TEMPERATE, GameGlobal.Player.Weather.Climate);
    }
    GameGlobal.GameCalendar.DayOfYear = 0;
}

// The game gives the weather the game camera's height and the sound unit's volume by
// distance: a camera that moves changes the height the weather last saw.
TEST_F(GameWeatherStart, TheWeatherReadsTheGameCameraAndSetsSlotVolumes)
{
    ASSERT_NE(nullptr, GameWeatherServices.CameraHeight);
    EXPECT_EQ(&SetSlotDistanceVolume, GameWeatherServices.SetSlotDistanceVolume);
    const float heights[] = { 40.0f, 150.0f, 40.0f };
    for (float height : heights) {
        QEngine->Camera.Position = qeFloat3(10.0f, height, 20.0f);
        GameGlobal.Player.Weather.UpdateWeather();
        EXPECT_FLOAT_EQ(height, GameGlobal.Player.Weather.LastCameraHeight);
    }
}
