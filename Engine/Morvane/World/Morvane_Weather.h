#pragma once
// Weather and seasons of a running game: the visual states (ambient, looping sounds,
// start script) of base table 52, the climate timeline of base table 51 with its dated
// entries, the three season factors with their transitions and the temperature of each
// day of the year. One instance lives in the player object.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_ScriptSystem.h"

#include <cstddef>
#include <cstdint>

struct qeAmbient;
struct qeAmbientMixer;
class QE_FileIO;

const int WEATHER_TABLE_TIMELINES   = 51;
const int WEATHER_TABLE_STATES      = 52;
const int WEATHER_TABLE_MAPS        = 47;
const int WEATHER_DEFAULT_STATE     = 11;  // no entry named a state; also after start-up and release
const int WEATHER_MIN_STATES        = 12;
const int WEATHER_DAYS              = 365;
const int WEATHER_RESERVED          = 30;
const int WEATHER_AMBIENT_NAME      = 32;  // UTF-16 units of a timeline entry's state name
const int WEATHER_SOUND_NAME        = 64;
const int WEATHER_STATE_RECORD_SIZE = 80;

enum EWeatherState : int32_t {
    WEATHER_SUNNY = 0, WEATHER_CLOUDY, WEATHER_RAIN, WEATHER_STORM, WEATHER_HAIL, WEATHER_SNOW,
    WEATHER_SNOWSTORM, WEATHER_FOG, WEATHER_FROST, WEATHER_WINTERSUNNY, WEATHER_SPRINGSUNNY,
};

enum EClimate : int32_t {
    CLIMATE_TEMPERATE = 0, CLIMATE_COLD = 1, CLIMATE_DRY = 2, CLIMATE_TROPICAL = 3, CLIMATE_OTHER = 4,
};

// A factor moving from Start to Target over Duration seconds.
struct SeasonTransition {
    float   Start = 0.0f;
    float   Target = 0.0f;
    uint8_t Active = 0;
    float   Duration = 0.0f;
    float   Elapsed = 0.0f;
};

// Sound names are fixed 64-unit texts (63 characters and the terminator).
struct WeatherSoundName {
    wChar Text[WEATHER_SOUND_NAME];
};

struct WeatherSoundList {
    CContainer<WeatherSoundName> Sounds;       // only the first is ever played: a sound slot's key name
    float                        VolumeOnMaxDistance = 0.0f;
    int32_t                      Slot = -1;    // sound slot playing this list, -1 none

    WeatherSoundList() : Sounds(8, 8) {}
    const wChar* FirstSound() const { return Sounds.ElementNum() > 0 ? Sounds[0]->Text : nullptr; }
};

struct WeatherVisualState {
    qeAmbient*                   Ambient = nullptr;   // shared, counted by the ambient mixer
    CContainer<WeatherSoundList> SoundLists;
    CScriptPointer               OnStart;     // empty when the file names no script

    WeatherVisualState() : SoundLists(4, 4) {}
};

// One dated entry of a timeline; save games store its 88 bytes as they are.
struct WeatherTimelineEntry {
    int32_t Date = -1;                         // day of the year on which it runs
    float   TemperatureBase = -1000.0f;
    float   TemperatureLow = 0.0f;
    float   TemperatureHigh = 0.0f;
    wChar   Ambient[WEATHER_AMBIENT_NAME] = {};   // key name of a visual state (table 52 column 1)
    int32_t SnowParam = -1;                    // 1 winter begins, 0 winter ends, -1 nothing
    int32_t AutumnParam = -1;                  // 1 autumn begins, 0 spring begins, -1 nothing
};
static_assert(sizeof(WeatherTimelineEntry) == 88, "timeline entries are stored as 88 bytes");
static_assert(offsetof(WeatherTimelineEntry, Ambient) == 16 && offsetof(WeatherTimelineEntry, SnowParam) == 80,
              "timeline entry layout");

// What the weather needs of the game around it. The game installs its own table at
// start-up; tests install theirs. A null entry is a service that is not there: the
// weather then does without it (no sound, no script, no tree).
struct WeatherServices {
    int   (*Random)();                         // the standard generator's next value (rand)
    int   (*DayOfYear)();                      // the calendar's day, from 0
    int   (*YearsPlayed)();                    // whole years of the calendar
    float (*FrameTime)();                      // seconds of this frame's step
    float (*CameraHeight)();                   // the game camera's height
    float (*DayLength)();                      // seconds of one game day
    uint8_t (*SeasonChangesEnabled)();         // 0 stops the timeline's daily entries
    qeAmbientMixer* (*AmbientMixer)();
    // "MAP" level scripts ("OnStartWinter", "OnEndWinter") and the winter dressing of buildings.
    void (*RunMapLevelScript)(const wChar* slotName);
    void (*ShowWinterAssemblies)();
    void (*HideWinterAssemblies)();
    // On every tree: start (true) or stop (false) the particle emitters of that sort.
    void (*SetTreeEmitters)(int sort, bool start);
    void (*WinterEndedAchievement)();          // achievement 28, after the first year
    bool (*LoadScript)(CScriptPointer* holder, const wChar* path);
    void (*RunScript)(CScriptPointer* holder);
    bool (*LoadAdditionalAssembly)(qeAmbient* ambient, const wChar* path);
    // Music slots of the sound unit.
    int32_t (*FindSoundByKeyName)(const wChar* name);
    void (*PlayMusic)(int32_t slot, float volume);
    void (*SetMusicVolume)(int32_t slot, float volume, float fade);
    void (*StopMusic)(int32_t slot, float fade);
    bool (*IsSlotInUse)(int32_t slot);
    // Volume by camera height: starts the slot's voices when it is not playing, then
    // sets its volume at once to factor times its base volume.
    void (*SetSlotDistanceVolume)(int32_t slot, float factor);
};

extern WeatherServices GameWeatherServices;    // the standard generator and nothing else until the game fills it

class CWeatherManager {
public:
    CContainer<WeatherVisualState>   VisualStates;
    int32_t                          CurrentWeather = WEATHER_DEFAULT_STATE;
    float                            LastCameraHeight = 0.0f;
    float                            SnowFactor = 0.0f;
    float                            AutumnFactor = 0.0f;
    float                            SpringFactor = 0.0f;
    SeasonTransition                 SnowTransition;
    SeasonTransition                 AutumnTransition;
    SeasonTransition                 SpringTransition;
    int32_t                          DayTemperature[WEATHER_DAYS] = {};
    int32_t                          Reserved[WEATHER_RESERVED] = {};   // carried through save games
    CContainer<WeatherTimelineEntry> Timeline;
    int32_t                          Climate = CLIMATE_TEMPERATE;
    uint8_t                          StormLock = 0;   // a tornado holds the storm state

    WeatherServices*                 Services = &GameWeatherServices;

    CWeatherManager() = default;
    ~CWeatherManager();
    CWeatherManager(const CWeatherManager&) = delete;
    CWeatherManager& operator=(const CWeatherManager&) = delete;

    void    InitWeatherVisualManager();
    void    ReleaseWeatherVisualStates();
    void    SelectWeatherTimeline(const wChar* climateName);
    void    CreateWeatherTimeline(int row);
    void    RunWeatherEntryFirstTimeInYear(int startEntry);
    int     FindWeatherEntryForDay(int day) const;
    void    RunTodaysWeatherEntry();
    void    RunWeatherEntry(int entry);
    void    SetCurrentWeather(int index, float blend);
    void    UpdateWeather();
    int32_t GetCurrentWeather() const { return CurrentWeather; }
    void    ResetCurrentWeather() { CurrentWeather = WEATHER_DEFAULT_STATE; }
    int32_t GetDayTemperature() const;
    float   GetSnowFactor() const { return SnowFactor; }
    void    SetSnowFactor(float value) { SnowFactor = value; }
    float   GetAutumnFactor() const { return AutumnFactor; }
    void    SetAutumnFactor(float value) { AutumnFactor = value; }
    float   GetSpringFactor() const { return SpringFactor; }
    void    SetSpringFactor(float value) { SpringFactor = value; }
    bool    SaveWeatherToBinSaveFile(QE_FileIO* file) const;
    bool    LoadWeatherFromBinSaveFile(QE_FileIO* file, int32_t loadedSaveVersion);

    // One visual-state file into the state; the timeline file into Timeline.
    // false when the file did not open or ended inside a block (both logged).
    bool    ReadVisualStateFile(WeatherVisualState* state, const wChar* path, int row);
    bool    ReadTimelineFile(const wChar* path);
};

int ClimateCode(const wChar* climateName);     // "Temperate" 0 .. "Tropical" 3, anything else 4
