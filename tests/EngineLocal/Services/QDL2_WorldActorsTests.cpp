// The game's side of the tornado: the StartTornado command over the city's houses and
// the storm it brings, and a running tornado's storm coming back when a game starts.
#include <gtest/gtest.h>
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWeather.h"
#include "QDL2_WorldActors.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Tornado.h"
#include "QE_BaseTable.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

class TornadoCommand : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InstallGameWeatherServices();
        InstallWorldActorServices();
        GameGlobal.Player.Weather.InitWeatherVisualManager();
        copywchar(L"Temperate", 64, GameGlobal.MapClimate);
    }
    void TearDown() override
    {
        ReleaseTornado(GetTornado());
        GameGlobal.Player.Houses.ClearPointers();
        Owned.DeleteAllPointers();
        GameGlobal.Player.Weather.ReleaseWeatherVisualStates();
        GameGlobal.Player.Weather.Timeline.DeleteAllPointers();
        GameGlobal.Player.Weather.StormLock = 0;
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
    void Houses(int32_t count)
    {
        for (int32_t i = 0; i < count; i++) {
            CMVOrvaneProductionBuilding* house = Owned.AddNew();
            house->Position = qeFloat3(-60.0f + 8.0f * i, 0, -60.0f);
            GameGlobal.Player.Houses.Add(house);
        }
    }
    CContainer<CMVOrvaneProductionBuilding> Owned{ 16, 16 };
};

TEST_F(TornadoCommand, ItStartsOneTornadoWithHitsByTheHousesAndHoldsTheStorm)
{
    struct Case {
        int32_t Houses, Hits;
    };
    const Case cases[] = { { 1, 0 }, { 3, 2 }, { 10, 4 } };
    for (const Case& c : cases) {
        Houses(c.Houses - (int32_t)GameGlobal.Player.Houses.ElementNum());
        StartTornadoCommand();
        ASSERT_TRUE(GetTornado()->Running()) << c.Houses;
        EXPECT_EQ(c.Hits, GetTornado()->HitsLeft) << c.Houses;
        EXPECT_EQ(20u, GetTornado()->Route.PointCount());
        EXPECT_EQ(WEATHER_STORM, GameGlobal.Player.Weather.CurrentWeather);
        EXPECT_EQ(1, GameGlobal.Player.Weather.StormLock);
        StartTornadoCommand();                 // a second start while it runs changes nothing
        EXPECT_EQ(c.Hits, GetTornado()->HitsLeft);
        ReleaseTornado(GetTornado());
        EXPECT_EQ(0, GameGlobal.Player.Weather.StormLock) << "the tornado's end lifts the hold";
    }
}

// A game that starts with a tornado running (a loaded one) has its storm again.
TEST_F(TornadoCommand, ARunningTornadoBringsItsStormBackWhenTheGameStarts)
{
    Houses(2);
    StartTornadoCommand();
    GameGlobal.Player.Weather.StormLock = 0;
    StartGameWeather(false);
    EXPECT_EQ(WEATHER_STORM, GameGlobal.Player.Weather.CurrentWeather);
    EXPECT_EQ(1, GameGlobal.Player.Weather.StormLock);
}
