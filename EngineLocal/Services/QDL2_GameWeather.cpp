/*
 * Gives the weather manager its view of the running game and sets the weather when a game starts.
 * Small adapters read the calendar, engine, sound and script state at the moment they are called,
 * and the install step stores them in GameWeatherServices. StartGameWeather then works on the
 * player's weather record, so the services, calendar and map climate should be in place before it
 * runs.
 */
#include "QDL2_GameWeather.h"
#include "Morvane_Trees.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_WorldActors.h"
#include "QDL2_ScriptServices.h"
#include "QDL2_GameWorld.h"
#include "Dunmarrow3Stats.h"
#include "Dunmarrow3Sound.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_ScriptSystem.h"

#include <cstdlib>

static int   StandardRandom() { return rand(); }
static int   CalendarDay() { return GameGlobal.GameCalendar.DayOfYear; }
static int   CalendarYears() { return GameGlobal.GameCalendar.HistoryYear; }
static float CalendarDayLength() { return GetDayLength(&GameGlobal.GameCalendar); }
// This is the engine's FrameDelta, while the farm fields step by GameDelta.
static float FrameTime() { return QEngine ? QEngine->FrameDelta : 0.0f; }
static uint8_t SeasonChanges() { return GameGlobal.SeasonChangesEnabled; }
// Null without an engine, so a caller has to test it before use.
static qeAmbientMixer* Mixer() { return QEngine ? &QEngine->AmbientMixer : nullptr; }

static void RunMapScript(const wChar* slotName) { RunLevelEventScript(L"MAP", slotName); }

// Achievement 28: the end of a winter after the first year, not in the mode without statistics.
static void WinterEnded()
{
    // Once the achievement is unlocked, later winters stop at this test.
    if (!IsAchievementUnlocked(28) && GameGlobal.NewGameMode != 2) {
        UnlockAchievementPlatformDepend(28);
    }
}

static bool LoadScript(CScriptPointer* holder, const wChar* path) { return holder->CreateScriptAct(path, nullptr); }
static void RunScript(CScriptPointer* holder) { holder->RunScript(); }
// The music adapters fix the first argument and the ones the weather does not choose, so the
// manager passes only slot, volume and fade.
static void PlayWeatherMusic(int32_t slot, float volume) { PlayMusic(L"-", slot, volume, 0.0f); }
static void SetWeatherMusicVolume(int32_t slot, float volume, float fade) { SetMusicVolume(L"-", slot, volume, fade); }
static bool SlotInUse(int32_t slot)
{
    // The range is tested first because the slot record is fetched only for a valid index: -1 and
    // SOUND_SLOT_COUNT both answer false without touching a slot.
    return slot >= 0 && slot < SOUND_SLOT_COUNT && GetSoundSlot(slot)->State.load() != SOUND_STATE_FREE;
}
static void StopWeatherMusic(int32_t slot, float fade) { StopMusic(L"-", slot, -1, fade); }
static float GameCameraHeight() { return QEngine ? QEngine->Camera.Position.y : 0.0f; }

void InstallGameWeatherServices()
{
    // Entries are written in place and the table is not reset first, so a field not assigned below
    // keeps its earlier value.
    WeatherServices& services = GameWeatherServices;
    services.Random = StandardRandom;
    services.DayOfYear = CalendarDay;
    services.YearsPlayed = CalendarYears;
    services.FrameTime = FrameTime;
    services.CameraHeight = GameCameraHeight;
    services.DayLength = CalendarDayLength;
    services.SeasonChangesEnabled = SeasonChanges;
    services.AmbientMixer = Mixer;
    services.RunMapLevelScript = RunMapScript;
    services.ShowWinterAssemblies = ShowWinterAssemblies;
    services.HideWinterAssemblies = HideWinterAssemblies;
    // The service has no tree argument; the lambda supplies the city's trees.
    services.SetTreeEmitters = [](int sort, bool start) { SetTreeEmitters(&CityTrees, sort, start); };
    services.WinterEndedAchievement = WinterEnded;
    services.LoadScript = LoadScript;
    services.RunScript = RunScript;
    services.LoadAdditionalAssembly = nullptr; // the assembly loader, with the models
    services.FindSoundByKeyName = FindSoundByKeyName;
    services.PlayMusic = PlayWeatherMusic;
    services.SetMusicVolume = SetWeatherMusicVolume;
    services.StopMusic = StopWeatherMusic;
    services.IsSlotInUse = SlotInUse;
    services.SetSlotDistanceVolume = SetSlotDistanceVolume;
}

/*
================
StartGameWeather

A storm held by a tornado is kept aside while the season state is set, so the
timeline's state does not replace it; a tornado that runs (a loaded game's) brings its
storm back and holds it.
================
*/
void StartGameWeather(bool newGame)
{
    CWeatherManager& weather = GameGlobal.Player.Weather;
    if (newGame) {
        // The climate is filled by LoadGameWorld, so the map must be loaded before this. An empty
        // climate is passed as null. A loaded game skips the draw and keeps the timeline it has.
        weather.SelectWeatherTimeline(GameGlobal.MapClimate[0] ? GameGlobal.MapClimate : nullptr);
    }
    weather.StormLock = 0;
    // The entry is looked up by the calendar's day, so a saved game's calendar must be restored by
    // now.
    int start = weather.FindWeatherEntryForDay(GameGlobal.GameCalendar.DayOfYear);
    weather.RunWeatherEntryFirstTimeInYear(start);
    LogMessage(L"RunWeatherEntryFirstTimeInYear Day:%d AutumnFactor:%0.1f SpringFactor:%0.1f SnowFactor:%0.1f",
               GameGlobal.GameCalendar.DayOfYear, weather.AutumnFactor, weather.SpringFactor, weather.SnowFactor);
    // Has to follow the season entry, which would otherwise replace the storm. With a tornado the
    // lock goes to 0, the entry runs, the storm is set and the lock ends at 1; without one it
    // stays 0.
    if (TornadoExists()) {
        weather.SetCurrentWeather(WEATHER_STORM, 3.0f);
        weather.StormLock = 1;
    }
}
