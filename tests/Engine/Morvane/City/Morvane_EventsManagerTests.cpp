// The events manager: the day counter that runs the events script (never in creative mode,
// every day once run out until the script sets it again), the events' delays in game time,
// their opening with the table's script and the event panel, their removal after closing.
#include <gtest/gtest.h>
#include "Morvane_EventsManager.h"
#include "Morvane_CityStock.h"
#include "QE_BaseTable.h"
#include "QE_ScriptSystem.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <memory>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

int32_t Mode = 0;
int32_t PanelShows = 0;

class EventsManager : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadBaseList(L"Data\\Base\\Base.mvdb"); }
    static void TearDownTestSuite() { ReleaseBase(); }
    void SetUp() override
    {
        SavedStock = CityStockServicesTable;
        SavedServices = EventsManagerServicesTable;
        Mode = 0;
        PanelShows = 0;
        CityStockServicesTable.GameMode = [] { return Mode; };
        EventsManagerServicesTable.ShowEventPanel = [] { PanelShows++; };
        StopAndReleaseAllScript();
        ClearGlobalScriptVariables();
        CScriptPointer globals;                // the game's globals, among them the two counted here
        ASSERT_TRUE(globals.CreateScriptAct(L"Data\\Scripts\\InitGlobalVar.sal", nullptr));
        globals.RunScript();
        globals.ReleaseScriptAct();
        Manager.EventTimer = &Timer;
    }
    void TearDown() override
    {
        ReleaseEvents(&Manager);
        StopAndReleaseAllScript();
        ClearGlobalScriptVariables();
        CityStockServicesTable = SavedStock;
        EventsManagerServicesTable = SavedServices;
    }
    static int32_t GlobalInt(const wchar_t* name)
    {
        ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
        const int32_t i = g.Int.FindUsed(name);
        return i >= 0 ? g.Int.Entries[i].Value : -999999;
    }

    CityStockServices     SavedStock;
    EventsManagerServices SavedServices;
    GameEventsManager     Manager;
    int32_t               Timer = 30;
};

TEST_F(EventsManager, AnEventIsCreatedOncePerSort)
{
    LogCapture log;
    GameEvent* event = CreateNewEvent(&Manager, 2, 5.0f, 3);
    ASSERT_NE(nullptr, event);
    EXPECT_EQ(2, event->Sort);
    EXPECT_EQ(5.0f, event->StartDelay);
    EXPECT_EQ(3, event->SubSort);
    EXPECT_EQ(GAME_EVENT_WAITING, event->EventState);
    EXPECT_EQ(1, Manager.EventCounter);
    EXPECT_TRUE(log.Contains("CreateNewEvent Sort:2 SubSort:3")) << log.Text();
    EXPECT_EQ(nullptr, CreateNewEvent(&Manager, 2, 1.0f, 9));
    EXPECT_EQ(1, Manager.EventCounter);
    EXPECT_EQ(1u, Manager.Events.ElementNum());
    EXPECT_EQ(event, FindEvent(&Manager, 2));
    EXPECT_EQ(nullptr, FindEvent(&Manager, 4));
}

TEST_F(EventsManager, TheEventsScriptRunsEachNewDayOnceTheCounterRunsOut)
{
    struct Step {
        bool    NewDay;
        int32_t Mode;
        int32_t TimerAfter;
        int32_t RunsAfter;
    };
    Timer = 2;
    const Step steps[] = {
        { false, 0, 2, 0 },                    // no new day: no count
        { true, 0, 1, 0 },
        { true, 0, 0, 1 },                     // run out: the script runs
        { true, 0, -1, 2 },                    // not set again: it runs the next day too
        { true, STOCK_GAME_MODE_CREATIVE, -2, 2 },   // never in creative mode
    };
    for (const Step& s : steps) {
        Mode = s.Mode;
        UpdateEventsManager(&Manager, s.NewDay, 0.1f);
        EXPECT_EQ(s.TimerAfter, Timer);
        EXPECT_EQ(s.RunsAfter, GlobalInt(L"$EventTimerRuns")) << "timer " << Timer;
    }
}

TEST_F(EventsManager, AnEventWaitsItsDelaysInGameTimeThenOpensWithItsScriptAndPanel)
{
    GameEvent* event = CreateNewEvent(&Manager, 1, 2.0f, 0);
    event->OpenDelay = 0.0f;
    UpdateEventsManager(&Manager, false, 0.0f);   // paused: nothing moves
    EXPECT_EQ(2.0f, event->StartDelay);
    UpdateEventsManager(&Manager, false, 1.5f);
    EXPECT_EQ(GAME_EVENT_WAITING, event->EventState);
    UpdateEventsManager(&Manager, false, 1.0f);   // spent: 0 to 1 to 2 and open in one frame
    EXPECT_EQ(GAME_EVENT_OPEN, event->EventState);
    EXPECT_EQ(1, GlobalInt(L"$EventsOpened"));
    EXPECT_EQ(1, PanelShows);
    EXPECT_EQ(event, Manager.CurrentEvent);
    UpdateEventsManager(&Manager, false, 1.0f);   // open: left to the panel and the scripts
    EXPECT_EQ(1, GlobalInt(L"$EventsOpened"));
    // An opening delay holds it in state 1 (the first one answered, so the next may open).
    event->EventState = GAME_EVENT_CLOSING;
    GameEvent* later = CreateNewEvent(&Manager, 3, 0.0f, 0);
    later->OpenDelay = 1.0f;
    UpdateEventsManager(&Manager, false, 0.5f);
    EXPECT_EQ(GAME_EVENT_OPEN_DELAY, later->EventState);
    UpdateEventsManager(&Manager, false, 0.5f);
    EXPECT_EQ(GAME_EVENT_OPEN, later->EventState);
}

// While the game asks an event to wait (a modal story panel is open) it keeps its turn:
// neither its script nor its panel request runs, and it opens once the wait is over. Before
// the mend it opened under the game over panel, whose panel request was then lost, and the
// event stayed open for ever.
TEST_F(EventsManager, AnEventWaitsWhileTheGameAsksItToAndThenOpens)
{
    static bool wait = true;
    EventsManagerServicesTable.EventMustWait = [] { return wait; };
    GameEvent* event = CreateNewEvent(&Manager, 1, 0.0f, 0);
    UpdateEventsManager(&Manager, false, 1.0f);
    UpdateEventsManager(&Manager, false, 1.0f);
    EXPECT_EQ(GAME_EVENT_OPENING, event->EventState);
    EXPECT_EQ(0, PanelShows);
    EXPECT_EQ(nullptr, Manager.CurrentEvent);
    EXPECT_EQ(0, GlobalInt(L"$EventsOpened")) << "its script waits too";
    wait = false;
    UpdateEventsManager(&Manager, false, 1.0f);
    EXPECT_EQ(GAME_EVENT_OPEN, event->EventState);
    EXPECT_EQ(1, PanelShows);
    EXPECT_EQ(event, Manager.CurrentEvent);
}

TEST_F(EventsManager, AClosingEventIsRemovedAfterItsDelay)
{
    GameEvent* event = CreateNewEvent(&Manager, 4, 0.0f, 0);
    UpdateEventsManager(&Manager, false, 0.1f);
    ASSERT_EQ(event, Manager.CurrentEvent);
    event->EventState = GAME_EVENT_CLOSING;    // the panel's answer
    event->CloseDelay = 1.0f;
    UpdateEventsManager(&Manager, false, 0.6f);
    EXPECT_EQ(1u, Manager.Events.ElementNum());
    UpdateEventsManager(&Manager, false, 0.6f);
    EXPECT_EQ(0u, Manager.Events.ElementNum());
    EXPECT_EQ(nullptr, Manager.CurrentEvent);
    EXPECT_NE(nullptr, CreateNewEvent(&Manager, 4, 0.0f, 0)) << "the sort is free again";
}

// Two events due in one frame open one after the other: before the mend both scripts ran
// into the one panel, the second's texts over the first's, and the event left behind in
// state 3 was never answered nor removed.
TEST_F(EventsManager, TwoEventsDueTogetherOpenOneAfterTheOther)
{
    GameEvent* first = CreateNewEvent(&Manager, 5, 0.0f, 0);
    GameEvent* second = CreateNewEvent(&Manager, 6, 0.0f, 1);
    UpdateEventsManager(&Manager, false, 0.1f);
    EXPECT_EQ(1, GlobalInt(L"$EventsOpened")) << "one script";
    EXPECT_EQ(1, PanelShows);
    EXPECT_EQ(GAME_EVENT_OPEN, second->EventState) << "the walk from the last opens it first";
    EXPECT_EQ(second, Manager.CurrentEvent);
    EXPECT_EQ(GAME_EVENT_OPENING, first->EventState) << "it waits its turn";
    UpdateEventsManager(&Manager, false, 0.1f);
    EXPECT_EQ(1, GlobalInt(L"$EventsOpened")) << "still waiting while the other is open";
    second->EventState = GAME_EVENT_CLOSING;   // the panel's answer
    UpdateEventsManager(&Manager, false, 0.1f);
    EXPECT_EQ(1u, Manager.Events.ElementNum()) << "the answered one is removed";
    EXPECT_EQ(first, Manager.CurrentEvent) << "then the waiting one opens";
    EXPECT_EQ(GAME_EVENT_OPEN, first->EventState);
    EXPECT_EQ(2, GlobalInt(L"$EventsOpened"));
    EXPECT_EQ(2, PanelShows);
}

TEST_F(EventsManager, ASortOutsideTheTableIsReportedAndStillOpens)
{
    LogCapture log;
    GameEvent* event = CreateNewEvent(&Manager, 40, 0.0f, 0);
    UpdateEventsManager(&Manager, false, 0.1f);
    EXPECT_TRUE(log.Contains("Error! QueryFieldString(Wrong Base Link)")) << log.Text();
    EXPECT_EQ(0, GlobalInt(L"$EventsOpened"));
    EXPECT_EQ(GAME_EVENT_OPEN, event->EventState);
    EXPECT_EQ(1, PanelShows);
}

}   // namespace
