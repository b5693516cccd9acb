// Weather and seasons: the visual-state and timeline files, the climate choice, a year
// run day by day with a fixed random sequence, the sound hand-over between states,
// volumes by camera height, the save block and bad input.
#include <gtest/gtest.h>
#include "Morvane_Weather.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <windows.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The position of a name is its row in the states table and so its index in VisualStates: Rain
// stands at 2 and Storm at 3, and constants such as WEATHER_STORM index the same list. LoadTables
// takes names from the front, so a count of 5 ends with Hail and leaves out Snow and everything
// after it.
const char* const StateNames[] = { "Sunny", "Cloudy", "Rain", "Storm", "Hail", "Snow", "Snowstorm",
                                   "Fog", "Frost", "WinterSunny", "SpringSunny", "Default" };

// The services the weather sees: a calendar, a frame clock, a random sequence that the
// test sets, a mixer of its own, and sound and season calls written down.
struct Recorder {
    int                      Day = 0;
    int                      Years = 0;
    // One second a frame, so the number of UpdateWeather calls in a test is also the number of
    // seconds that pass for the weather.
    float                    Frame = 1.0f;
    float                    Height = 0.0f;
    uint8_t                  SeasonChanges = 1;
    std::vector<int>         RandomValues;     // handed out in turn, the last one repeated
    // Counts the draws made so far. A test that replaces RandomValues does not reset it, which
    // works because an index past the end is pulled back to the last value.
    size_t                   RandomNext = 0;
    // The mixer lives inside the recorder, so the weather's ambients have to be released before
    // the recorder goes.
    qeAmbientMixer           Mixer;
    std::map<std::wstring, int32_t> SoundSlots;
    // Compared as a whole vector, so an extra call, an absent call or two calls in the wrong order
    // all fail a test.
    std::vector<std::string> Calls;
};
// The service lambdas capture nothing and reach the recorder through this pointer. It must be set
// before the weather calls a service and stay set until the visual states are released.
Recorder* Rec = nullptr;

// A null string becomes an empty one, so a name that was never filled in fails a comparison
// instead of being dereferenced.
std::string Text(const wChar* text) { return Narrow(text ? text : L""); }

// The values are read from the recorder at the moment of each call, so a test changes the day, the
// height or the season switch simply by writing to the recorder between two calls to the weather.
WeatherServices RecordingServices()
{
    WeatherServices s = {};
    s.Random = [] {
        // An empty list gives 0. Otherwise the index is held at the last element: with { 250 } the
        // first draw and the hundredth both give 250.
        int value = Rec->RandomValues.empty() ? 0 : Rec->RandomValues[std::min(Rec->RandomNext, Rec->RandomValues.size() - 1)];
        Rec->RandomNext++;
        return value;
    };
    s.DayOfYear = [] { return Rec->Day; };
    s.YearsPlayed = [] { return Rec->Years; };
    s.FrameTime = [] { return Rec->Frame; };
    s.CameraHeight = [] { return Rec->Height; };
    // A day of two seconds turns a transition measured in days into a short one: ten days of
    // autumn take 20 seconds, that is 20 frames.
    s.DayLength = [] { return 2.0f; };
    s.SeasonChangesEnabled = [] { return Rec->SeasonChanges; };
    s.AmbientMixer = [] { return &Rec->Mixer; };
    s.RunMapLevelScript = [](const wChar* slot) { Rec->Calls.push_back("map " + Text(slot)); };
    s.ShowWinterAssemblies = [] { Rec->Calls.push_back("show winter"); };
    s.HideWinterAssemblies = [] { Rec->Calls.push_back("hide winter"); };
    // The sort number and the direction are both written down, because a change of season can
    // start one sort and stop another in the same frame.
    s.SetTreeEmitters = [](int sort, bool start) {
        Rec->Calls.push_back((start ? "start " : "stop ") + std::to_string(sort));
    };
    s.WinterEndedAchievement = [] { Rec->Calls.push_back("achievement"); };
    s.FindSoundByKeyName = [](const wChar* name) {
        auto found = Rec->SoundSlots.find(name);
        // The answer for an unknown name is -1, the same value a sound list holds before it has a
        // slot.
        return found == Rec->SoundSlots.end() ? -1 : found->second;
    };
    s.PlayMusic = [](int32_t slot, float) { Rec->Calls.push_back("play " + std::to_string(slot)); };
    // Volume fades are deliberately not written down; otherwise they would stand between the play
    // and stop calls that the tests compare in order.
    s.SetMusicVolume = [](int32_t, float, float) {};
    s.StopMusic = [](int32_t slot, float) { Rec->Calls.push_back("stop " + std::to_string(slot)); };
    // Every slot counts as in use, so a started sound goes on until the weather itself stops it.
    s.IsSlotInUse = [](int32_t) { return true; };
    s.SetSlotDistanceVolume = [](int32_t slot, float volume) {
        char line[64];
        // Three decimals make the volume comparable as text and hide the rounding of the
        // interpolation.
        snprintf(line, sizeof(line), "volume %d %.3f", slot, volume);
        Rec->Calls.push_back(line);
    };
    return s;
}

// A field database whose tables 51 and 52 hold the given rows; the files the rows name
// are written beside it.
class WeatherTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        // Set before the table of services is handed to the weather, since each service reads
        // through this pointer.
        Rec = &recorder;
        services = RecordingServices();
        weather.Services = &services;
        // These numbers come back in the recorded calls: "play 5" is the rain loop and "stop 6"
        // the end of the thunder.
        recorder.SoundSlots = { { L"Rain_Loop", 5 }, { L"Thunder", 6 }, { L"Birds", 7 } };
    }
    // Releasing the states reaches the mixer through the services, so it comes first, while Rec
    // still points at the recorder. The tables go next and the pointer is cleared only then.
    void TearDown() override
    {
        weather.ReleaseWeatherVisualStates();
        ReleaseBase();
        Rec = nullptr;
        FreshEngineRootTest::TearDown();
    }

    // Writes the states (the first count of StateNames) and the timeline rows, loads the database.
    void LoadTables(int stateCount, const std::vector<std::string>& timelineRows)
    {
        std::string list;
        // A table's number is its place in this list. The T entries only fill the places before
        // WEATHER_TABLE_TIMELINES, so that the timelines take that number and the states the next
        // one; no files are written for them.
        for (int i = 0; i < WEATHER_TABLE_TIMELINES; i++) {
            list += "T" + std::to_string(i) + ".mvds\r\n";
        }
        list += "Timelines.mvds\r\nStates.mvds\r\n";
        WriteDataFile(L"Base\\Base.mvdb", list);
        // The header gives the table's name and its number of columns, here Row, Key and File. The
        // timelines below have a fourth column for the climate, so their header says 4.
        std::string states = "States 3\r\nRow Key File\r\n";
        for (int i = 0; i < stateCount; i++) {
            std::string name = StateNames[i];
            states += std::to_string(i) + " " + name + " States\\" + name + ".txt\r\n";
            WriteDataFile(L"Amb\\" + Wide(name) + L".amb", "Fog_Enabled: 0\r\n");
            std::string file = "Ambient: Amb\\" + name + ".amb\r\n";
            // Rain and Storm share Rain_Loop. The year test depends on it: a change from one to
            // the other must leave the loop playing and start only the thunder.
            if (name == "Rain" || name == "Storm") {
                file += "SoundList: { VolumeOnMaxDistance: 0.4 Sound: Rain_Loop }\r\n";
            }
            // This list names no VolumeOnMaxDistance, which lets a test check the value used when
            // the word is absent.
            if (name == "Storm") {
                file += "SoundList: { Sound: Thunder }\r\n";
            }
            if (name == "Sunny") {
                file += "SoundList: { Sound: Birds }\r\n";
            }
            // The state file is the one whose write is checked, as a state without its file would
            // make later checks fail for a reason that is hard to see.
            if (!WriteDataFile(L"States\\" + Wide(name) + L".txt", file)) {
                ADD_FAILURE() << "state file";
            }
        }
        WriteDataFile(L"Base\\States.mvds", states);
        std::string timelines = "Timelines 4\r\nRow Key File Climate\r\n";
        for (size_t i = 0; i < timelineRows.size(); i++) {
            timelines += std::to_string(i) + " " + timelineRows[i] + "\r\n";
        }
        WriteDataFile(L"Base\\Timelines.mvds", timelines);
        // The tables are read here, but the files their rows name are opened later, by the
        // weather. A test may therefore write or replace a state or timeline file after LoadTables
        // has returned.
        LoadBaseList(L"Base\\Base.mvdb");
    }

    // Widens each character by itself, which is correct for the plain ASCII names used here.
    static std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

    // Members are destroyed in reverse order, so the weather goes before the services it points
    // at, and the folder goes last.
    ScratchFolder    folder{ L"Morvane_WeatherTests" };
    Recorder         recorder;
    WeatherServices  services{};
    CWeatherManager  weather;
};

// The entries leave out different words on purpose: day 0 names no season, day 30 names no
// ambient. The three temperatures are a base, a low offset and a high offset. SnowParam 0 ends
// winter and 1 starts it; AutumnParam works the same way for autumn.
const char* const YearTimeline =
    "/* a year of five entries */\r\n"
    "Event: { Date: 0  Temperature: 5 -3 3  Ambient: WinterSunny }\r\n"
    "Event: { Date: 10 Temperature: -2 -4 2 Ambient: Rain SnowParam: 0 }\r\n"
    "Event: { Date: 20 Temperature: 10 0 4  Ambient: Storm AutumnParam: 0 }\r\n"
    "Event: { Date: 30 Temperature: 8 -2 2  AutumnParam: 1 }\r\n"
    "Event: { Date: 40 Temperature: 0 -1 1  Ambient: Snow SnowParam: 1 }\r\n";

}   // namespace

// Runs the set-up for all twelve states, then checks the storm closely because it is the state
// with two sound lists, and at last checks that a release empties the mixer too.
TEST_F(WeatherTest, VisualStatesFollowTheTableWithTheirAmbientsAndSoundLists)
{
    LoadTables(12, { "Only Only.txt Temperate" });
    weather.InitWeatherVisualManager();
    ASSERT_EQ(12u, weather.VisualStates.ElementNum());
    for (int i = 0; i < 12; i++) {
        // Asserted before the file name is read through the pointer on the next line.
        ASSERT_NE(nullptr, weather.VisualStates[i]->Ambient) << StateNames[i];
        EXPECT_EQ("Amb\\" + std::string(StateNames[i]) + ".amb", Text(weather.VisualStates[i]->Ambient->FileName));
    }
    const WeatherVisualState* storm = weather.VisualStates[WEATHER_STORM];
    ASSERT_EQ(2u, storm->SoundLists.ElementNum());
    EXPECT_EQ("Rain_Loop", Text(storm->SoundLists[0]->FirstSound()));
    EXPECT_FLOAT_EQ(0.4f, storm->SoundLists[0]->VolumeOnMaxDistance);
    EXPECT_EQ("Thunder", Text(storm->SoundLists[1]->FirstSound()));
    EXPECT_FLOAT_EQ(0.0f, storm->SoundLists[1]->VolumeOnMaxDistance);
    // Thunder has slot 6 in the recorder, yet the list still holds -1: setting up the states does
    // not fill in the slot.
    EXPECT_EQ(-1, storm->SoundLists[1]->Slot);

    weather.ReleaseWeatherVisualStates();
    EXPECT_EQ(0u, weather.VisualStates.ElementNum());
    EXPECT_EQ(0u, recorder.Mixer.Ambients.ElementNum());
    // A release also puts the current weather back to the default, so no index to a deleted state
    // remains.
    EXPECT_EQ(WEATHER_DEFAULT_STATE, weather.CurrentWeather);
}

// Two rows are Temperate, 1 and 2. A draw of 3 takes the second of them and a draw of 4 the first,
// as a remainder by two would. Cold has one row, so its draw makes no difference. An unknown
// climate and a null one both fall back to row 0 with the code CLIMATE_OTHER.
TEST_F(WeatherTest, TheClimateChoosesItsTimelineRowWithTheRandomDraw)
{
    struct Case {
        const wchar_t* Climate;
        std::vector<int> Random;
        int            Code;
        const char*    Line;
    } cases[] = {
        { L"Temperate", { 3 }, CLIMATE_TEMPERATE, "CreateWeatherTimeline Id:2 <TempB>" },
        { L"Temperate", { 4 }, CLIMATE_TEMPERATE, "CreateWeatherTimeline Id:1 <TempA>" },
        { L"Cold", { 1 }, CLIMATE_COLD, "CreateWeatherTimeline Id:0 <ColdA>" },
        { L"Mediterranean", { 1 }, CLIMATE_OTHER, "CreateWeatherTimeline Id:0 <ColdA>" },
        { nullptr, { 1 }, CLIMATE_OTHER, "CreateWeatherTimeline Id:0 <ColdA>" },
    };
    WriteDataFile(L"ColdA.txt", "Event: { Date: 0 Ambient: Snow }");
    WriteDataFile(L"TempA.txt", "Event: { Date: 0 Ambient: Sunny } Event: { Date: 9 }");
    WriteDataFile(L"TempB.txt", YearTimeline);
    LoadTables(12, { "ColdA ColdA.txt Cold", "TempA TempA.txt Temperate", "TempB TempB.txt Temperate" });
    for (const Case& c : cases) {
        // Each list holds one value, so every draw of the case gives it, however many draws the
        // earlier cases made.
        recorder.RandomValues = c.Random;
        LogCapture log;
        weather.SelectWeatherTimeline(c.Climate);
        EXPECT_EQ(c.Code, weather.Climate) << c.Line;
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
    }
}

// The file holds two entries and two words the reader does not know, one inside an entry and one
// outside. Both must be logged under different messages without costing an entry.
TEST_F(WeatherTest, TimelineEntriesTakeTheirFieldsAndTheFirstEntryEndsWinterAndAutumnWhenNoneIsNamed)
{
    WriteDataFile(L"Plain.txt",
                  "Event: { Date: 4 Temperature: 1.5 -2 3 Ambient: Rain Colour: 7 }\r\n"
                  "Event: { Date: 9 Ambient: AVeryLongStateNameThatGoesOnAndOnForEver }\r\n"
                  "Season: 3\r\n");
    LoadTables(12, { "Plain Plain.txt Temperate" });
    LogCapture log;
    weather.CreateWeatherTimeline(0);
    ASSERT_EQ(2u, weather.Timeline.ElementNum());
    const WeatherTimelineEntry* first = weather.Timeline[0];
    EXPECT_EQ(4, first->Date);
    EXPECT_FLOAT_EQ(1.5f, first->TemperatureBase);
    EXPECT_FLOAT_EQ(-2.0f, first->TemperatureLow);
    EXPECT_FLOAT_EQ(3.0f, first->TemperatureHigh);
    EXPECT_EQ("Rain", Text(first->Ambient));
    // Plain.txt names neither season for its first entry, and the reader fills in 0 for both. In
    // any later entry an unnamed season stays -1, which the second entry shows below.
    EXPECT_EQ(0, first->SnowParam);
    EXPECT_EQ(0, first->AutumnParam);
    const WeatherTimelineEntry* second = weather.Timeline[1];
    EXPECT_EQ(-1, second->SnowParam);
    // -1000 stands for an entry without a temperature of its own.
    EXPECT_FLOAT_EQ(-1000.0f, second->TemperatureBase);
    // The name in the file has 40 letters. It is cut to 31, which leaves the last of the field's
    // 32 units for the terminator.
    EXPECT_EQ(31u, wcslen(second->Ambient));
    EXPECT_TRUE(log.Contains("Error! CreateWeatherTimeline <Plain.txt> wrong entry command <Colour:>"));
    EXPECT_TRUE(log.Contains("Error! CreateWeatherTimeline <Plain.txt> wrong command <Season:>"));
}

// An entry holds from its date until the day before the next one: with dates 0, 10 and 20, day 15
// gives entry 1. The last entry is found on its own date, 20, but day 25 gives entry 0. A day
// before the first date gives entry 0 as well, as day 5 does in the second file.
TEST_F(WeatherTest, EntriesForADayFollowTheDatesAndADayAfterEveryDateGivesTheFirst)
{
    WriteDataFile(L"Three.txt", "Event: { Date: 0 } Event: { Date: 10 } Event: { Date: 20 }");
    WriteDataFile(L"Two.txt", "Event: { Date: 10 } Event: { Date: 20 }");
    LoadTables(12, { "Three Three.txt Temperate", "Two Two.txt Cold" });
    struct Case { int Row; int Day; int Entry; } cases[] = {
        { 0, 15, 1 }, { 0, 20, 2 }, { 0, 25, 0 }, { 0, 0, 0 }, { 1, 5, 0 }, { 1, 19, 0 }, { 1, 20, 1 },
    };
    for (const Case& c : cases) {
        weather.CreateWeatherTimeline(c.Row);
        EXPECT_EQ(c.Entry, weather.FindWeatherEntryForDay(c.Day)) << "row " << c.Row << " day " << c.Day;
    }
}

// One long run in which every expectation depends on the days before it, so a changed date or
// duration in the timeline moves the values of later days as well.
TEST_F(WeatherTest, AYearRunsItsEntriesOnTheirDatesWithTransitionsAndTemperatures)
{
    WriteDataFile(L"Year.txt", YearTimeline);
    LoadTables(12, { "Year Year.txt Temperate" });
    weather.InitWeatherVisualManager();
    weather.SelectWeatherTimeline(L"Temperate");
    // Set after the timeline is chosen, because that choice may draw as well; from here on every
    // draw is 250, taken as 250 / 1000.
    recorder.RandomValues = { 250 };           // r = 0.25 for every day
    weather.RunWeatherEntryFirstTimeInYear(weather.FindWeatherEntryForDay(0));

    // At the start: the first entry's state at once, winter with autumn foliage.
    EXPECT_EQ(WEATHER_WINTERSUNNY, weather.CurrentWeather);
    EXPECT_EQ(recorder.Mixer.Current, weather.VisualStates[WEATHER_WINTERSUNNY]->Ambient);
    // The first entry of a year is set without a transition, so the mixer already stands on the
    // new ambient before a frame has run.
    EXPECT_EQ(0, recorder.Mixer.TransitionInProgress);
    EXPECT_FLOAT_EQ(1.0f, weather.SnowFactor);
    EXPECT_FLOAT_EQ(1.0f, weather.AutumnFactor);
    EXPECT_EQ((std::vector<std::string>{ "map OnStartWinter", "show winter", "start 1", "start 2" }), recorder.Calls);

    // A day's value is base + low + r * (high - low), cut towards zero. Day 0: 5 - 3 + 0.25 * 6 =
    // 3.5 gives 3. Day 10: -2 - 4 + 1.5 = -4.5 gives -4, not -5. Day 40: 0 - 1 + 0.5 = -0.5 gives
    // 0. The days between two dates keep the value of the earlier entry.
    struct Temperature { int Day; int Value; } temperatures[] = {
        { 0, 3 }, { 9, 3 }, { 10, -4 }, { 19, -4 }, { 20, 11 }, { 30, 7 }, { 39, 7 }, { 40, 0 }, { 364, 0 },
    };
    for (const Temperature& t : temperatures) {
        EXPECT_EQ(t.Value, weather.DayTemperature[t.Day]) << "day " << t.Day;
    }

    // Then day by day, five one-second frames a day.
    struct Seen { int State; float Snow; float Autumn; float Spring; };
    std::map<int, Seen> seen;
    std::map<int, std::vector<std::string>> callsOfDay;
    // Day 0 was run above as the first entry of the year. The loop ends after day 47, when the
    // last transition, the winter of 40 seconds, is complete.
    for (int day = 1; day < 50; day++) {
        recorder.Day = day;
        // Cleared before the day's entry runs, so a recorded list holds the calls of the entry and
        // of its five frames together.
        recorder.Calls.clear();
        weather.RunTodaysWeatherEntry();
        for (int frame = 0; frame < 5; frame++) {
            weather.UpdateWeather();
        }
        seen[day] = { weather.CurrentWeather, weather.SnowFactor, weather.AutumnFactor, weather.SpringFactor };
        callsOfDay[day] = recorder.Calls;
    }
    // A transition's first frame moves nothing, so a starting day shows four steps out of its five
    // frames: 1 - 4/20 = 0.8 for the thaw, 4/20 = 0.2 for autumn and 4/40 = 0.1 for winter. Day 12
    // is 15 frames in, with 14 steps done: 1 - 14/20 = 0.3.
    struct Expect { int Day; int State; float Snow; float Autumn; float Spring; } expected[] = {
        { 9, WEATHER_WINTERSUNNY, 1.0f, 1.0f, 0.0f },
        { 10, WEATHER_RAIN, 0.8f, 1.0f, 0.0f },         // thaw over 20 s: four frames done
        { 12, WEATHER_RAIN, 0.3f, 1.0f, 0.0f },
        { 13, WEATHER_RAIN, 0.0f, 1.0f, 0.0f },         // ends in its twentieth frame
        { 20, WEATHER_STORM, 0.0f, 0.0f, 1.0f - 4.0f / 15.0f },   // spring over 15 s, autumn gone at once
        { 22, WEATHER_STORM, 0.0f, 0.0f, 0.0f },
        { 30, WEATHER_STORM, 0.0f, 0.2f, 0.0f },        // autumn over ten days of 2 s; no state named
        { 33, WEATHER_STORM, 0.0f, 1.0f, 0.0f },
        { 40, WEATHER_SNOW, 0.1f, 1.0f, 0.0f },         // winter over 40 s
        { 47, WEATHER_SNOW, 1.0f, 1.0f, 0.0f },
    };
    for (const Expect& e : expected) {
        // The index operator would add an empty record for a day that was not run, so every day in
        // the table has to lie between 1 and 49.
        const Seen& s = seen[e.Day];
        EXPECT_EQ(e.State, s.State) << "day " << e.Day;
        EXPECT_NEAR(e.Snow, s.Snow, 1e-5f) << "day " << e.Day;
        EXPECT_NEAR(e.Autumn, s.Autumn, 1e-5f) << "day " << e.Day;
        EXPECT_NEAR(e.Spring, s.Spring, 1e-5f) << "day " << e.Day;
    }
    // The new state's sound comes before the season's calls, because both belong to the same entry
    // and the state is set first.
    EXPECT_EQ((std::vector<std::string>{ "play 5", "map OnEndWinter", "hide winter" }), callsOfDay[10]);
    EXPECT_EQ((std::vector<std::string>{ "play 6" }), callsOfDay[20]);   // the rain goes on, the thunder starts
    // Spring lasts 15 seconds from day 20, so it ends in the last frame of day 22, and the
    // emitters of sort 1 stop there.
    EXPECT_EQ((std::vector<std::string>{ "stop 1" }), callsOfDay[22]);
    EXPECT_EQ((std::vector<std::string>{ "start 1", "stop 2" }), callsOfDay[30]);
    EXPECT_EQ((std::vector<std::string>{ "start 2" }), callsOfDay[33]);
    // Snow has no sound lists, so both of the storm's sounds stop before winter begins.
    EXPECT_EQ((std::vector<std::string>{ "stop 5", "stop 6", "map OnStartWinter", "show winter" }), callsOfDay[40]);
    recorder.Day = 15;
    // The current day comes from the calendar service, so setting the recorder's day is enough;
    // day 15 still belongs to the entry of day 10.
    EXPECT_EQ(-4, weather.GetDayTemperature());
}

// Runs the entry of day 10 twice, first with season changes off and then with them on and the
// storm locked. No frames are run in between, so the checks see what the entry does by itself.
TEST_F(WeatherTest, SeasonSwitchesWaitForTheSwitchAndTheStormLockKeepsTheStorm)
{
    WriteDataFile(L"Year.txt", YearTimeline);
    LoadTables(12, { "Year Year.txt Temperate" });
    weather.InitWeatherVisualManager();
    weather.CreateWeatherTimeline(0);
    weather.SetCurrentWeather(WEATHER_STORM, 3.0f);
    // With one year played, the end of winter also brings the achievement. The year test runs the
    // same entry with no years played and gets no such call.
    recorder.Years = 1;

    recorder.SeasonChanges = 0;
    recorder.Day = 10;
    weather.RunTodaysWeatherEntry();
    EXPECT_EQ(0, weather.SnowTransition.Active);

    recorder.SeasonChanges = 1;
    weather.StormLock = 1;
    // Drops the calls made when the storm was set, so that only the entry's own calls are
    // compared.
    recorder.Calls.clear();
    weather.RunTodaysWeatherEntry();
    // The entry names Rain, but the lock keeps the storm. The lock holds back the state alone: the
    // thaw of the same entry still starts.
    EXPECT_EQ(WEATHER_STORM, weather.CurrentWeather);
    EXPECT_EQ(1, weather.SnowTransition.Active);
    EXPECT_EQ((std::vector<std::string>{ "map OnEndWinter", "hide winter", "achievement" }), recorder.Calls);

    recorder.Day = 11;                          // no entry is dated 11
    recorder.Calls.clear();
    weather.RunTodaysWeatherEntry();
    EXPECT_TRUE(recorder.Calls.empty());
}

// Up to a height of 70 the volume is full, from 180 on it is the list's own 0.4, and between them
// it falls evenly: 125 lies halfway, 1 - 0.5 * 0.6 = 0.7. A call depends on the height and not on
// the volume, so going from 50 to 70 sends the same 1.000 again, while a second frame at 400 sends
// nothing.
TEST_F(WeatherTest, SoundVolumesFollowTheCameraHeightOnlyWhenItChanges)
{
    LoadTables(12, { "Only Only.txt Temperate" });
    weather.InitWeatherVisualManager();
    weather.SetCurrentWeather(WEATHER_RAIN, 0.0f);   // Rain_Loop in slot 5, 0.4 at the greatest distance
    struct Case { float Height; const char* Call; } cases[] = {
        { 50.0f, "volume 5 1.000" }, { 70.0f, "volume 5 1.000" }, { 125.0f, "volume 5 0.700" },
        { 180.0f, "volume 5 0.400" }, { 400.0f, "volume 5 0.400" }, { 400.0f, nullptr },
    };
    for (const Case& c : cases) {
        recorder.Calls.clear();
        recorder.Height = c.Height;
        weather.UpdateWeather();
        if (c.Call) {
            EXPECT_EQ((std::vector<std::string>{ c.Call }), recorder.Calls) << c.Height;
        } else {
            EXPECT_TRUE(recorder.Calls.empty()) << c.Height;
        }
    }
}

// Saves one known state, reads it back under two versions, then damages the saved bytes in three
// ways. The offsets used for the damage follow from the block's layout, so a change of layout has
// to be carried into them.
TEST_F(WeatherTest, TheSaveBlockComesBackWholeAndADamagedBlockChangesNothing)
{
    WriteDataFile(L"Year.txt", YearTimeline);
    LoadTables(12, { "Year Year.txt Temperate" });
    weather.CreateWeatherTimeline(0);
    weather.DayTemperature[17] = -9;
    weather.Reserved[3] = 44;
    weather.StormLock = 1;
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"Weather.bin", L"wb"));
        ASSERT_TRUE(weather.SaveWeatherToBinSaveFile(&file));
        file.CloseFile();
    }
    std::string bytes = ReadFileBytes(L"Weather.bin");
    // The parts in order: a name of 16 bytes, 365 temperatures of four bytes, 120 bytes, the entry
    // count, five entries of 88 bytes, 80 bytes and the storm lock. The count therefore begins at
    // 16 + 1460 + 120 = 1596 and the first entry at 1600.
    ASSERT_EQ(16u + 1460u + 120u + 4u + 5u * 88u + 80u + 1u, bytes.size());
    // The length is passed explicitly because the text holds zero bytes: five letters and a
    // terminator, two bytes each.
    EXPECT_EQ(std::string("W\0e\0a\0t\0h\0\0\0", 12), bytes.substr(0, 12));

    // The file was saved with the lock at 1. Version 149 reads that byte; version 101 leaves the
    // lock as it was, at 0.
    struct Case { int Version; uint8_t LockBefore; uint8_t LockAfter; } cases[] = { { 149, 0, 1 }, { 101, 0, 0 } };
    for (const Case& c : cases) {
        CWeatherManager loaded;
        loaded.Services = &services;
        loaded.StormLock = c.LockBefore;
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"Weather.bin", L"rb"));
        LogCapture log;
        ASSERT_TRUE(loaded.LoadWeatherFromBinSaveFile(&file, c.Version));
        file.CloseFile();
        EXPECT_TRUE(log.Contains("LoadWeatherFromBinSaveFile <Weath>"));
        ASSERT_EQ(5u, loaded.Timeline.ElementNum());
        EXPECT_EQ(40, loaded.Timeline[4]->Date);
        EXPECT_EQ("Snow", Text(loaded.Timeline[4]->Ambient));
        EXPECT_EQ(-9, loaded.DayTemperature[17]);
        EXPECT_EQ(44, loaded.Reserved[3]);
        EXPECT_EQ(c.LockAfter, loaded.StormLock) << c.Version;
    }

    // A count beyond the bytes left, and a block cut inside an entry: refused, nothing lost.
    std::string tooMany = bytes;
    // The lowest byte of the count becomes 127. So many entries would need 127 * 88 = 11176 bytes,
    // while only 521 follow.
    tooMany[1596] = '\x7f';
    // Leaves 100 bytes after the count: one whole entry and 12 bytes of the second.
    std::string cut = bytes.substr(0, 1600 + 100);
    for (const std::string& damaged : { tooMany, cut }) {
        WriteFileBytes(L"Damaged.bin", damaged);
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"Damaged.bin", L"rb"));
        LogCapture log;
        // Loads into the manager that already holds the year, so a reader that cleared or
        // overwrote anything before it refused would be caught by the two checks below.
        EXPECT_FALSE(weather.LoadWeatherFromBinSaveFile(&file, 149));
        file.CloseFile();
        EXPECT_TRUE(log.Contains("Error! LoadWeatherFromBinSaveFile"));
        EXPECT_EQ(5u, weather.Timeline.ElementNum());
        EXPECT_EQ(-9, weather.DayTemperature[17]);
    }

    // An entry whose name fills its whole field, with no terminator: the name read back
    // ends inside the field and the numbers after it stay numbers.
    std::string unterminated = bytes;
    // The date and three temperatures, four bytes each, come before the name in an entry.
    const size_t nameAt = 1600 + 16;
    for (size_t unit = 0; unit < (size_t)WEATHER_AMBIENT_NAME; unit++) {
        unterminated[nameAt + unit * 2] = 'Q';
        unterminated[nameAt + unit * 2 + 1] = 0;
    }
    WriteFileBytes(L"Unterminated.bin", unterminated);
    {
        CWeatherManager loaded;
        loaded.Services = &services;
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"Unterminated.bin", L"rb"));
        ASSERT_TRUE(loaded.LoadWeatherFromBinSaveFile(&file, 149));
        file.CloseFile();
        ASSERT_EQ(5u, loaded.Timeline.ElementNum());
        // One letter fewer than was written: the last unit of the field is given up for the
        // terminator.
        EXPECT_EQ(std::string((size_t)WEATHER_AMBIENT_NAME - 1, 'Q'), Text(loaded.Timeline[0]->Ambient));
        EXPECT_EQ(weather.Timeline[0]->SnowParam, loaded.Timeline[0]->SnowParam);
    }
}

// Each broken file must cost no more than the part that is broken. The cases run in order and
// share one manager, so the state expected after a case can come from the case before it.
TEST_F(WeatherTest, BadInputIsLoggedAndTheWeatherKeepsItsLastValidState)
{
    LoadTables(12, { "Cut Cut.txt Temperate", "Unknown Unknown.txt Temperate" });
    WriteDataFile(L"Cut.txt", "Event: { Date: 0 Ambient: Rain } Event: { Date: 5 Ambient: Fog");
    WriteDataFile(L"Unknown.txt", "Event: { Date: 0 Ambient: Drizzle }");
    // Hail and Fog were written whole by LoadTables; they are replaced before the visual states
    // are set up, which is when they are read.
    WriteDataFile(L"States\\Hail.txt", "Ambient: Amb\\Hail.amb SoundList: { Sound: Hail_Loop");
    WriteDataFile(L"States\\Fog.txt", "Ambient: Amb\\NoSuchFog.amb");
    {
        LogCapture log;
        weather.InitWeatherVisualManager();
        EXPECT_TRUE(log.Contains("Error! block not closed at the end of <States\\Hail.txt>"));
        EXPECT_TRUE(log.Contains("Error! CreateAmbient file not found <Amb\\NoSuchFog.amb>"));
    }
    ASSERT_EQ(12u, weather.VisualStates.ElementNum());
    EXPECT_EQ("Hail_Loop", Text(weather.VisualStates[WEATHER_HAIL]->SoundLists[0]->FirstSound()));
    weather.SetCurrentWeather(WEATHER_SUNNY, 0.0f);

    // Row 0 sets the rain. The unknown name in row 1 is then refused, and the rain stays. Day 5 of
    // row 0 does make Fog the current weather, but its ambient could not be loaded, so the mixer
    // refuses it.
    struct Case { int Row; int Day; const char* Line; int State; } cases[] = {
        { 0, 0, "Error! block not closed at the end of <Cut.txt>", WEATHER_RAIN },
        { 1, 0, "Error! GetFieldId(Wrong Base Link):<States> 1 (Drizzle)", WEATHER_RAIN },
        { 0, 5, "Error! SetAmbient>>>>> Err(0) (%u) tr:0, TrInPr:0", WEATHER_FOG },   // the mixer's list count
    };
    for (const Case& c : cases) {
        LogCapture log;
        weather.CreateWeatherTimeline(c.Row);
        weather.RunWeatherEntryFirstTimeInYear(weather.FindWeatherEntryForDay(c.Day));
        char line[160];
        // Only the last line has a place for the count; for the other two the extra argument is
        // ignored.
        snprintf(line, sizeof(line), c.Line, recorder.Mixer.Ambients.ElementNum());
        EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.Text();
        EXPECT_EQ(c.State, weather.CurrentWeather) << c.Line;
    }
    ASSERT_EQ(2u, weather.Timeline.ElementNum());   // the cut entry is kept as far as it was read
    EXPECT_EQ("Fog", Text(weather.Timeline[1]->Ambient));
    // The weather and the mixer may differ here: the weather says fog, while the rain's ambient
    // goes on being shown.
    EXPECT_EQ(recorder.Mixer.Current, weather.VisualStates[WEATHER_RAIN]->Ambient);   // the mixer kept the rain
}

// Five states leave the indexes 5 to 11 empty. The first and last of them and -1 are tried, and
// each must leave the rain in place rather than index beyond the list.
TEST_F(WeatherTest, FewerThanTwelveStatesAreReportedAndTheMissingStatesChangeNothing)
{
    LoadTables(5, { "Only Only.txt Temperate" });
    LogCapture log;
    weather.InitWeatherVisualManager();
    EXPECT_TRUE(log.Contains("Error! InitWeatherVisualManager 5 visual states, 12 needed"));
    weather.SetCurrentWeather(WEATHER_RAIN, 0.0f);
    struct Case { int Index; } cases[] = { { 5 }, { 11 }, { -1 } };
    for (const Case& c : cases) {
        weather.SetCurrentWeather(c.Index, 3.0f);
        EXPECT_EQ(WEATHER_RAIN, weather.CurrentWeather) << c.Index;
    }
}

// Uses the game's own tables instead of written ones and runs the whole year with one frame a day.
// No sound has a slot in this recorder, so each lookup answers -1, and that too must pass without
// an error line.
TEST(ShippedWeather, TheTemperateYearNamesTwelveStatesAndRunsWithoutErrors)
{
    EnsureEngineRoot();
    Recorder recorder;
    Rec = &recorder;
    WeatherServices services = RecordingServices();
    CWeatherManager weather;
    weather.Services = &services;
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    LogCapture log;
    weather.InitWeatherVisualManager();
    weather.SelectWeatherTimeline(L"Temperate");
    weather.RunWeatherEntryFirstTimeInYear(weather.FindWeatherEntryForDay(0));
    for (int day = 1; day < WEATHER_DAYS; day++) {
        recorder.Day = day;
        weather.RunTodaysWeatherEntry();
        weather.UpdateWeather();
    }
    EXPECT_EQ(std::string::npos, log.Text().find("Error")) << log.Text();
    EXPECT_TRUE(log.Contains("CreateWeatherTimeline Id:0 <Temperate>"));
    ASSERT_EQ(12u, weather.VisualStates.ElementNum());
    for (uint32_t i = 0; i < weather.VisualStates.ElementNum(); i++) {
        EXPECT_NE(nullptr, weather.VisualStates[i]->Ambient) << i;
    }
    ASSERT_GT(weather.Timeline.ElementNum(), 1u);
    // Dates must rise strictly, as the search for a day's entry relies on their order. Each entry
    // after the first also needs a temperature of its own.
    for (uint32_t i = 1; i < weather.Timeline.ElementNum(); i++) {
        EXPECT_GT(weather.Timeline[i]->Date, weather.Timeline[i - 1]->Date);
        EXPECT_NE(-1000.0f, weather.Timeline[i]->TemperatureBase);
    }
    EXPECT_EQ(CLIMATE_TEMPERATE, weather.Climate);
    // Done by hand because there is no fixture here: the states need the recorder's mixer, and Rec
    // is cleared before the manager's destructor runs.
    weather.ReleaseWeatherVisualStates();
    ReleaseBase();
    Rec = nullptr;
}
