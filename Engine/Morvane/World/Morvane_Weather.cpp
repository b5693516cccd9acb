/*
 * Runs the map's weather and seasons from two base tables, one of visual states and one of yearly
 * timelines. A timeline is chosen by climate; its dated entries then switch the visual state and
 * start snow, autumn and spring transitions, which UpdateWeather moves forward frame by frame.
 * When a game starts, the same entries are applied at once and without transitions. The rest of
 * the game is reached through the callbacks in Services, each tested before it is called. Visual
 * states have to be loaded before a weather can be set, and a timeline before an entry can run.
 */
#include "Morvane_Weather.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

static int StandardRandom() { return rand(); }

// The C library's generator is the starting source of chance. It sits behind a callback, so
// another source can be put in its place.
WeatherServices GameWeatherServices = { StandardRandom };

// The tag is padded with zeros to eight characters, because the save block gives it a fixed width.
static const wChar WeatherTag[8] = { L'W', L'e', L'a', L't', L'h', 0, 0, 0 };

int ClimateCode(const wChar* climateName)
{
    if (!climateName) {
        return CLIMATE_OTHER;
    }
    // The position in this list is the climate code itself, so the order must agree with the
    // CLIMATE_ constants. The comparison is exact, including upper and lower case.
    static const wChar* const names[] = { L"Temperate", L"Cold", L"Dry", L"Tropical" };
    for (int i = 0; i < 4; i++) {
        if (wcscmp(climateName, names[i]) == 0) {
            return i;
        }
    }
    return CLIMATE_OTHER;
}

CWeatherManager::~CWeatherManager()
{
    // Ambients belong to the mixer, which the engine root releases; only the records go here.
    VisualStates.DeleteAllPointers();
    Timeline.DeleteAllPointers();
}

// Visual states -----------------------------------------------------------------------

/*
================
ReadVisualStateFile

"Ambient:" must come before "AdditionalAssembly:", whose model hangs on the ambient.
A block cut short by the end of the file keeps what it read.
================
*/
bool CWeatherManager::ReadVisualStateFile(WeatherVisualState* state, const wChar* path, int row)
{
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        return false;
    }
    wChar text[AMBIENT_PATH_CAPACITY];
    while (reader.Next()) {
        if (reader.Is(L"Ambient:")) {
            if (reader.ReadPath(text, AMBIENT_PATH_CAPACITY)) {
                qeAmbientMixer* mixer = Services->AmbientMixer ? Services->AmbientMixer() : nullptr;
                if (mixer) {
                    // The ambient counts as a reference that ReleaseWeatherVisualStates later
                    // gives back. Without a mixer it stays null, and a following
                    // "AdditionalAssembly:" is then reported and skipped.
                    state->Ambient = mixer->CreateAmbient(text);
                }
            }
        } else if (reader.Is(L"AdditionalAssembly:")) {
            if (reader.ReadPath(text, AMBIENT_PATH_CAPACITY)) {
                if (!state->Ambient) {
                    LogMessage(L"Error! InitWeatherVisualManager <%s> AdditionalAssembly without Ambient", path);
                } else if (Services->LoadAdditionalAssembly) {
                    Services->LoadAdditionalAssembly(state->Ambient, text);
                }
            }
        } else if (reader.Is(L"SoundList:")) {
            // The list joins the state before its contents are read, so whatever was read stays if
            // the file ends inside the block.
            WeatherSoundList* list = state->SoundLists.Add(new WeatherSoundList);
            reader.Next();                     // the "{"
            while (reader.NextInBlock()) {
                if (reader.Is(L"VolumeOnMaxDistance:")) {
                    reader.ReadFloat(&list->VolumeOnMaxDistance);
                } else if (reader.Is(L"Sound:")) {
                    WeatherSoundName name;
                    // The order of the sounds matters: SetCurrentWeather looks up and plays the
                    // list's first one.
                    if (reader.ReadString(name.Text, WEATHER_SOUND_NAME)) {
                        list->Sounds.AddValue(name);
                    }
                } else {
                    LogMessage(L"Error! InitWeatherVisualManager <%s> SoundList wrong command <%s>", path, reader.Token());
                }
            }
        } else if (reader.Is(L"Events:")) {
            // Here the opening brace is not consumed beforehand, so the loop meets it as a word
            // and the last branch lets it pass without an error.
            while (reader.NextInBlock()) {
                if (reader.Is(L"OnStart:")) {
                    if (reader.ReadPath(text, AMBIENT_PATH_CAPACITY) && Services->LoadScript) {
                        Services->LoadScript(&state->OnStart, text);
                    }
                } else if (!reader.Is(L"{")) {
                    LogMessage(L"Error! InitWeatherVisualManager <%d> Events", row);
                }
            }
        } else {
            LogMessage(L"Error! InitWeatherVisualManager <%s>", path);
        }
    }
    return !reader.EndedInsideBlock();
}

// Adds exactly one state for each table row, even when its file fails to open. That keeps a
// state's index equal to its row number, which lets GetFieldId results be passed straight to
// SetCurrentWeather.
void CWeatherManager::InitWeatherVisualManager()
{
    int rows = GetBaseRowCount(WEATHER_TABLE_STATES);
    for (int row = 0; row < rows; row++) {
        WeatherVisualState* state = VisualStates.Add(new WeatherVisualState);
        wChar path[256];
        FormatString(path, 256, L"%s", QueryFieldString(WEATHER_TABLE_STATES, row, 2));
        ReadVisualStateFile(state, path, row);
    }
    // A short table is reported but not refused; SetCurrentWeather ignores an index past the end.
    if (rows < WEATHER_MIN_STATES) {
        LogMessage(L"Error! InitWeatherVisualManager %d visual states, %d needed", rows, WEATHER_MIN_STATES);
    }
}

// Must run while the mixer still exists, since the ambients are handed back to it here; the
// destructor drops the records alone.
void CWeatherManager::ReleaseWeatherVisualStates()
{
    qeAmbientMixer* mixer = Services->AmbientMixer ? Services->AmbientMixer() : nullptr;
    for (uint32_t i = 0; i < VisualStates.ElementNum(); i++) {
        WeatherVisualState* state = VisualStates[i];
        if (state->Ambient && mixer) {
            ReleseAmbient(mixer, state->Ambient);
            // The reference is given back first, and the ambient is destroyed when none is left,
            // so one that is still in use elsewhere survives. The count is read after the release,
            // so ReleseAmbient must not free the object.
            if (state->Ambient->RefCount < 1) {
                DestroyAmbient(mixer, state->Ambient);
            }
        }
        state->Ambient = nullptr;
        // The script is released before the state that holds it is deleted.
        state->OnStart.ReleaseScriptAct();
    }
    VisualStates.DeleteAllPointers();
    CurrentWeather = WEATHER_DEFAULT_STATE;
}

// Timeline ----------------------------------------------------------------------------

static const QE_Field TimelineEntryFields[] = {
    QE_FIELD(L"Date:",        Int32,  WeatherTimelineEntry, Date,            1),
    QE_FIELD(L"Temperature:", Float,  WeatherTimelineEntry, TemperatureBase, 3),
    QE_FIELD(L"Ambient:",     String, WeatherTimelineEntry, Ambient,         WEATHER_AMBIENT_NAME),
    QE_FIELD(L"SnowParam:",   Int32,  WeatherTimelineEntry, SnowParam,       1),
    QE_FIELD(L"AutumnParam:", Int32,  WeatherTimelineEntry, AutumnParam,     1),
};

/*
================
ReadTimelineFile

Each "Event:" appends an entry with its defaults before its commands are read. A file
that names no snow (autumn) change anywhere gives its first entry the end of winter
(of autumn), so a game started on any day begins without snow (with summer foliage).
================
*/
bool CWeatherManager::ReadTimelineFile(const wChar* path)
{
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        return false;
    }
    // These cover the whole file, not one entry: a single "SnowParam:" anywhere is enough to leave
    // the first entry's snow value alone.
    bool snowNamed = false;
    bool autumnNamed = false;
    while (reader.Next()) {
        if (!reader.Is(L"Event:")) {
            LogMessage(L"Error! CreateWeatherTimeline <%s> wrong command <%s>", path, reader.Token());
            continue;
        }
        // Entries keep the order of the file. FindWeatherEntryForDay stops at the first later
        // date, so events must be listed by ascending date.
        WeatherTimelineEntry* entry = Timeline.Add(new WeatherTimelineEntry);
        reader.Next();                         // the "{"
        while (reader.NextInBlock()) {
            // The key has to be looked at before ReadField, which reads on to its value.
            snowNamed = snowNamed || reader.Is(L"SnowParam:");
            autumnNamed = autumnNamed || reader.Is(L"AutumnParam:");
            if (!reader.ReadField(TimelineEntryFields, entry)) {
                LogMessage(L"Error! CreateWeatherTimeline <%s> wrong entry command <%s>", path, reader.Token());
            }
        }
    }
    if (Timeline.ElementNum() > 0) {
        if (!snowNamed) {
            // A parameter of 1 starts the season, 0 ends it and -1 means that the entry says
            // nothing. With 0 here, the backward search at the start of a game finds an end of
            // winter instead of falling back to its default of 1.
            Timeline[0]->SnowParam = 0;
        }
        if (!autumnNamed) {
            Timeline[0]->AutumnParam = 0;
        }
    }
    return !reader.EndedInsideBlock();
}

void CWeatherManager::CreateWeatherTimeline(int row)
{
    // The old entries go before the new file is opened, so a file that cannot be read leaves an
    // empty timeline and not the previous one.
    Timeline.DeleteAllPointers();
    LogMessage(L"CreateWeatherTimeline Id:%d <%s>", row, QueryFieldString(WEATHER_TABLE_TIMELINES, row, 1));
    wChar path[256];
    FormatString(path, 256, L"%s", QueryFieldString(WEATHER_TABLE_TIMELINES, row, 2));
    ReadTimelineFile(path);
}

// Collects the timeline rows whose fourth column matches the climate name and draws one of them.
// Row 0 is used when the name is null or no row matches.
void CWeatherManager::SelectWeatherTimeline(const wChar* climateName)
{
    Climate = ClimateCode(climateName);
    CGrowableArray<int32_t> collected;
    if (climateName) {
        int rows = GetBaseRowCount(WEATHER_TABLE_TIMELINES);
        for (int row = 0; row < rows; row++) {
            if (wcscmp(QueryFieldString(WEATHER_TABLE_TIMELINES, row, 3), climateName) == 0) {
                // The row is stored only if the array could grow; otherwise it is left out of the
                // draw.
                if (collected.SetSize(collected.Size + 1) == S_OK) {
                    collected[collected.Size - 1] = row;
                }
            }
        }
    }
    int chosen = 0;
    if (collected.Size == 1) {
        chosen = collected.Data[0];
    } else if (collected.Size > 1) {
        // With rows 2, 5 and 7 collected, a draw of 10 gives 10 % 3 = 1 and so row 5. The random
        // source must not return negative numbers, which would give a negative index.
        int k = (Services->Random ? Services->Random() : rand()) % (int)collected.Size;
        chosen = collected.Data[k];
    }
    CreateWeatherTimeline(chosen);
}

// Finds the entry in force on a day. With dates 30, 90 and 200, day 90 gives entry 1 directly, day
// 120 stops at 200 and steps back to entry 1, and day 10 gives entry 0 because there is nothing
// before it.
int CWeatherManager::FindWeatherEntryForDay(int day) const
{
    for (uint32_t i = 0; i < Timeline.ElementNum(); i++) {
        if (Timeline[i]->Date == day) {
            return (int)i;
        }
        if (Timeline[i]->Date > day) {
            return i > 0 ? (int)i - 1 : 0;
        }
    }
    return 0;
}

// Season steps shared by the daily entries and the start of a game.
static void RunMapScript(WeatherServices* services, const wChar* slotName)
{
    if (services->RunMapLevelScript) {
        services->RunMapLevelScript(slotName);
    }
}

static void SetTreeEmitters(WeatherServices* services, int sort, bool start)
{
    if (services->SetTreeEmitters) {
        services->SetTreeEmitters(sort, start);
    }
}

static void StartWinterDressing(WeatherServices* services, bool winter)
{
    RunMapScript(services, winter ? L"OnStartWinter" : L"OnEndWinter");
    // The callback is picked first and tested once, whichever direction the season takes.
    void (*dressing)() = winter ? services->ShowWinterAssemblies : services->HideWinterAssemblies;
    if (dressing) {
        dressing();
    }
}

/*
================
RunWeatherEntryFirstTimeInYear

After a game is loaded: day temperatures between the entries, then the visual state,
snow and foliage of the start entry at once, without transitions. With no earlier
entry the year begins in winter with autumn foliage.
================
*/
void CWeatherManager::RunWeatherEntryFirstTimeInYear(int startEntry)
{
    int count = (int)Timeline.ElementNum();
    // Each entry fills the days from its own date up to the next entry's. The last entry has no
    // successor, so days from its date on, like those before the first entry, keep the values they
    // had.
    for (int i = 0; i + 1 < count; i++) {
        const WeatherTimelineEntry* entry = Timeline[(uint32_t)i];
        // Together with the limit on end, this keeps day inside DayTemperature whatever dates the
        // file holds.
        int first = entry->Date < 0 ? 0 : entry->Date;
        int end = Timeline[(uint32_t)i + 1]->Date;
        if (end > WEATHER_DAYS) {
            end = WEATHER_DAYS;
        }
        for (int day = first; day < end; day++) {
            int drawn = Services->Random ? Services->Random() : rand();
            // The draw becomes a fraction from 0 to 0.999. With base 10, low -3, high 5 and a draw
            // of 2500, r is 0.5 and the day gets 10 - 3 + 8 * 0.5 = 11. The cast then cuts off
            // decimals towards zero.
            float r = (float)(drawn % 1000) / 1000.0f;
            float value = entry->TemperatureBase + entry->TemperatureLow +
                          (entry->TemperatureHigh - entry->TemperatureLow) * r;
            DayTemperature[day] = (int32_t)value;
        }
    }

    // An empty timeline makes this -1, so none of the three backward searches runs and their
    // defaults hold.
    int last = startEntry < count ? startEntry : count - 1;
    if (!StormLock) {
        int index = WEATHER_DEFAULT_STATE;
        // An entry may leave the weather unnamed, so the search goes back to the latest one that
        // names it. Snow and autumn are searched separately below, as each may have been set by a
        // different entry.
        for (int i = last; i >= 0; i--) {
            const wChar* name = Timeline[(uint32_t)i]->Ambient;
            if (name[0] != 0) {
                index = GetFieldId(WEATHER_TABLE_STATES, name);   // logs a missing name
                break;
            }
        }
        // A name missing from the table gives a negative row, and the current weather then stays.
        if (index >= 0) {
            SetCurrentWeather(index, 0.0f);
        }
    }

    int snow = 1;
    for (int i = last; i >= 0; i--) {
        if (Timeline[(uint32_t)i]->SnowParam != -1) {
            snow = Timeline[(uint32_t)i]->SnowParam;
            break;
        }
    }
    // Other values from the file change neither the factor nor the winter dressing.
    if (snow == 1 || snow == 0) {
        SnowFactor = (float)snow;
        StartWinterDressing(Services, snow == 1);
    }

    int autumn = 1;
    for (int i = last; i >= 0; i--) {
        if (Timeline[(uint32_t)i]->AutumnParam != -1) {
            autumn = Timeline[(uint32_t)i]->AutumnParam;
            break;
        }
    }
    if (autumn == 1) {
        AutumnFactor = 1.0f;
        // This is the state in which a finished autumn transition leaves the trees: both emitter
        // sorts on. Without autumn, sort 1 is off and sort 2 on, as after spring has ended.
        SetTreeEmitters(Services, 1, true);
        SetTreeEmitters(Services, 2, true);
    } else if (autumn == 0) {
        AutumnFactor = 0.0f;
        SetTreeEmitters(Services, 1, false);
        SetTreeEmitters(Services, 2, true);
    }
}

// Meant to be called once a day: a second call on the same date would start the entry's
// transitions again. Days between entries match nothing and do nothing.
void CWeatherManager::RunTodaysWeatherEntry()
{
    if (Services->SeasonChangesEnabled && !Services->SeasonChangesEnabled()) {
        return;
    }
    int day = Services->DayOfYear ? Services->DayOfYear() : 0;
    for (uint32_t i = 0; i < Timeline.ElementNum(); i++) {
        if (Timeline[i]->Date == day) {
            RunWeatherEntry((int)i);
            return;
        }
    }
}

// Replaces a transition that is still running. Snow and autumn pass their present factor as the
// start, so a change halfway, say at 0.5, goes on from there without a jump.
static void StartTransition(SeasonTransition* transition, float start, float target, float duration)
{
    transition->Start = start;
    transition->Target = target;
    transition->Duration = duration;
    transition->Elapsed = 0.0f;
    transition->Active = 1;
}

void CWeatherManager::RunWeatherEntry(int entryIndex)
{
    if (entryIndex < 0 || (uint32_t)entryIndex >= Timeline.ElementNum()) {
        LogMessage(L"Error! RunWeatherEntry entry %d of %d", entryIndex, (int)Timeline.ElementNum());
        return;
    }
    const WeatherTimelineEntry* entry = Timeline[(uint32_t)entryIndex];
    // The storm lock holds back the change of visual state alone; snow and foliage below still
    // follow the calendar.
    if (!StormLock && entry->Ambient[0] != 0) {
        int row = GetFieldId(WEATHER_TABLE_STATES, entry->Ambient);
        if (row >= 0) {
            SetCurrentWeather(row, 3.0f);
        }
    }

    if (entry->SnowParam == 1) {
        // Snow takes 40 units of frame time to build up fully and 20 to vanish, while the winter
        // script and assemblies switch at once.
        StartTransition(&SnowTransition, SnowFactor, 1.0f, 40.0f);
        StartWinterDressing(Services, true);
    } else if (entry->SnowParam == 0) {
        StartTransition(&SnowTransition, SnowFactor, 0.0f, 20.0f);
        StartWinterDressing(Services, false);
        int years = Services->YearsPlayed ? Services->YearsPlayed() : 0;
        // In the first year no winter has been played through yet, so its end does not count for
        // the achievement.
        if (years > 0 && Services->WinterEndedAchievement) {
            Services->WinterEndedAchievement();
        }
    }

    if (entry->AutumnParam == 1) {
        float dayLength = Services->DayLength ? Services->DayLength() : 0.0f;
        // The change lasts ten game days. If the day length is 0, so is the duration, and the next
        // UpdateWeather goes straight to the target.
        StartTransition(&AutumnTransition, AutumnFactor, 1.0f, 10.0f * dayLength);
        SetTreeEmitters(Services, 1, true);
        // Sort 2 is off while the leaves turn; UpdateWeather switches it on again in the frame in
        // which the transition ends.
        SetTreeEmitters(Services, 2, false);
    } else if (entry->AutumnParam == 0) {
        // Spring fades on its own factor from 1 to 0, so AutumnFactor can drop to 0 at once.
        // Emitter sort 1 keeps running until the fade is over, when UpdateWeather stops it.
        StartTransition(&SpringTransition, 1.0f, 0.0f, 15.0f);
        AutumnFactor = 0.0f;
    }
}

// Two nulls do not count as equal, so two lists without a first sound are not taken to share one.
static bool SameText(const wChar* a, const wChar* b)
{
    return a && b && wcscmp(a, b) == 0;
}

/*
================
SetCurrentWeather

A sound that the old and the new state both start with keeps playing: its slot passes
to the new state's list instead of being stopped and started again.
================
*/
void CWeatherManager::SetCurrentWeather(int index, float blend)
{
    // Asking for the current state is ignored, so its sounds and start script do not run again.
    if (index == CurrentWeather || index < 0 || (uint32_t)index >= VisualStates.ElementNum()) {
        return;
    }
    WeatherVisualState* next = VisualStates[(uint32_t)index];
    qeAmbientMixer* mixer = Services->AmbientMixer ? Services->AmbientMixer() : nullptr;
    if (mixer) {
        // The blend time is reduced to a yes or no here: 3.0 asks for a blended change, 0.0 for an
        // immediate one.
        mixer->SetAmbient(next->Ambient, blend >= 0.01f, 0);
    }

    if (CurrentWeather >= 0 && (uint32_t)CurrentWeather < VisualStates.ElementNum()) {
        WeatherVisualState* old = VisualStates[(uint32_t)CurrentWeather];
        for (uint32_t i = 0; i < old->SoundLists.ElementNum(); i++) {
            WeatherSoundList* list = old->SoundLists[i];
            if (list->Slot < 0) {
                continue;
            }
            WeatherSoundList* heir = nullptr;
            for (uint32_t k = 0; k < next->SoundLists.ElementNum() && !heir; k++) {
                if (SameText(next->SoundLists[k]->FirstSound(), list->FirstSound())) {
                    heir = next->SoundLists[k];
                }
            }
            if (heir) {
                // The heir takes over the playing slot, and the loop below skips lists that hold
                // one, so the sound is not restarted.
                heir->Slot = list->Slot;
            } else if (Services->StopMusic) {
                Services->StopMusic(list->Slot, 1.0f);
            }
            // A slot of -1 marks a list that holds no sound. If the old number stayed, the list
            // would seem to be playing already when its state comes back.
            list->Slot = -1;
        }
    }

    for (uint32_t i = 0; i < next->SoundLists.ElementNum(); i++) {
        WeatherSoundList* list = next->SoundLists[i];
        if (list->Slot >= 0) {
            continue;
        }
        const wChar* name = list->FirstSound();
        list->Slot = (name && Services->FindSoundByKeyName) ? Services->FindSoundByKeyName(name) : -1;
        if (Services->PlayMusic) {
            Services->PlayMusic(list->Slot, 1.0f);
        }
        if (Services->SetMusicVolume) {
            Services->SetMusicVolume(list->Slot, 1.0f, 1.0f);
        }
    }

    if (next->OnStart.Script && Services->RunScript) {
        Services->RunScript(&next->OnStart);
    }
    // Set last, because the hand-over above needs the old index. The start script therefore still
    // runs with the previous state as the current one.
    CurrentWeather = index;
}

// One frame of a transition; true in the frame in which it ends.
static bool StepTransition(SeasonTransition* transition, float frameTime, float* factor)
{
    if (!transition->Active) {
        return false;
    }
    // A duration of zero counts as complete, which avoids a division by zero.
    float t = transition->Duration > 0.0f ? transition->Elapsed / transition->Duration : 1.0f;
    // The value comes from the time before this frame, so the first frame shows the start value.
    // From 0 to 1 over 40, an elapsed time of 10 gives 0.25.
    float value = transition->Start + (transition->Target - transition->Start) * t;
    transition->Elapsed += frameTime;
    bool ended = transition->Elapsed >= transition->Duration;
    if (ended) {
        transition->Active = 0;
        // The target is set exactly, since the last step rarely lands on the full duration.
        value = transition->Target;
    }
    *factor = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
    return ended;
}

void CWeatherManager::UpdateWeather()
{
    if (Services->CameraHeight) {
        float height = Services->CameraHeight();
        // Volumes depend on the camera's height alone, so they are worked out again only when that
        // has changed.
        if (height != LastCameraHeight) {
            LastCameraHeight = height;
            float clamped = height < 0.0f ? 0.0f : height > 180.0f ? 180.0f : height;
            // Up to 70 the sounds are at full strength, and from there they fall to the list's far
            // volume at 180. A height of 125 gives 1 - 55 / 110 = 0.5.
            float distance = clamped <= 70.0f ? 1.0f : 1.0f - (clamped - 70.0f) / 110.0f;
            if (CurrentWeather >= 0 && (uint32_t)CurrentWeather < VisualStates.ElementNum()) {
                WeatherVisualState* state = VisualStates[(uint32_t)CurrentWeather];
                for (uint32_t i = 0; i < state->SoundLists.ElementNum(); i++) {
                    WeatherSoundList* list = state->SoundLists[i];
                    if (list->Slot < 0 || !Services->IsSlotInUse || !Services->IsSlotInUse(list->Slot)) {
                        continue;
                    }
                    // With a far volume of 0.2 and a distance factor of 0.5, the result is 0.2 +
                    // 0.8 * 0.5 = 0.6.
                    float volume = list->VolumeOnMaxDistance + (1.0f - list->VolumeOnMaxDistance) * distance;
                    if (Services->SetSlotDistanceVolume) {
                        Services->SetSlotDistanceVolume(list->Slot, volume);
                    }
                }
            }
        }
    }

    float frameTime = Services->FrameTime ? Services->FrameTime() : 0.0f;
    StepTransition(&SnowTransition, frameTime, &SnowFactor);
    // The true result comes in a single frame, since the transition is inactive afterwards, so the
    // emitters are switched once.
    if (StepTransition(&AutumnTransition, frameTime, &AutumnFactor)) {
        SetTreeEmitters(Services, 2, true);
    }
    if (StepTransition(&SpringTransition, frameTime, &SpringFactor)) {
        SetTreeEmitters(Services, 1, false);
    }
}

int32_t CWeatherManager::GetDayTemperature() const
{
    int day = Services->DayOfYear ? Services->DayOfYear() : 0;
    return day >= 0 && day < WEATHER_DAYS ? DayTemperature[day] : 0;
}

// The "Weath" save block ------------------------------------------------------------

static void WriteTransition(uint8_t* at, const SeasonTransition& transition)
{
    // One transition takes 20 bytes. Bytes 9 to 11 are not written here and keep the zeros of the
    // caller's buffer, so the number after the flag starts on a multiple of four.
    memcpy(at, &transition.Start, 4);
    memcpy(at + 4, &transition.Target, 4);
    at[8] = transition.Active;
    memcpy(at + 12, &transition.Duration, 4);
    memcpy(at + 16, &transition.Elapsed, 4);
}

bool CWeatherManager::SaveWeatherToBinSaveFile(QE_FileIO* file) const
{
    // Five four-byte values fill bytes 0 to 19, and the transitions follow at 20, 40 and 60, so
    // the record must hold at least 80 bytes.
    uint8_t state[WEATHER_STATE_RECORD_SIZE] = {};
    memcpy(state, &CurrentWeather, 4);
    memcpy(state + 4, &LastCameraHeight, 4);
    memcpy(state + 8, &SnowFactor, 4);
    memcpy(state + 12, &AutumnFactor, 4);
    memcpy(state + 16, &SpringFactor, 4);
    WriteTransition(state + 20, SnowTransition);
    WriteTransition(state + 40, AutumnTransition);
    WriteTransition(state + 60, SpringTransition);

    int32_t count = (int32_t)Timeline.ElementNum();
    bool ok = file->WriteWCharArray(WeatherTag, 8);
    ok = ok && file->WriteInt32Array(DayTemperature, WEATHER_DAYS);
    ok = ok && file->WriteInt32Array(Reserved, WEATHER_RESERVED);
    ok = ok && file->WriteInt32(count);
    for (int32_t i = 0; i < count && ok; i++) {
        // Entries are written as raw memory, so the layout of WeatherTimelineEntry is part of the
        // save format. Adding, resizing or reordering its fields makes existing saves unreadable.
        ok = file->WriteBytes(Timeline[(uint32_t)i], (int)sizeof(WeatherTimelineEntry));
    }
    ok = ok && file->WriteBytes(state, WEATHER_STATE_RECORD_SIZE);
    ok = ok && file->WriteByte(StormLock);
    return ok;
}

/*
================
LoadWeatherFromBinSaveFile

Everything is read aside first and taken over only when the block is whole, so a short
or damaged block leaves the weather as it was. The entry count is checked against the
bytes left before anything is allocated. The live state record is read and dropped:
the game flow derives it again from the timeline.
================
*/
bool CWeatherManager::LoadWeatherFromBinSaveFile(QE_FileIO* file, int32_t loadedSaveVersion)
{
    // One character more than is read, so the tag ends in zero when it is logged.
    wChar tag[9] = {};
    if (!file->ReadWCharArray(tag, 8)) {
        LogMessage(L"Error! LoadWeatherFromBinSaveFile block cut short");
        return false;
    }
    LogMessage(L"LoadWeatherFromBinSaveFile <%s>", tag);

    int32_t temperatures[WEATHER_DAYS];
    int32_t reserved[WEATHER_RESERVED];
    int32_t count = 0;
    if (!file->ReadInt32Array(temperatures, WEATHER_DAYS) || !file->ReadInt32Array(reserved, WEATHER_RESERVED) ||
        !file->ReadInt32(&count)) {
        LogMessage(L"Error! LoadWeatherFromBinSaveFile block cut short");
        return false;
    }
    // The bytes left are measured by going to the end of the file and back; the second Seek must
    // restore the place before any entry is read.
    int64_t here = file->Tell();
    file->Seek(0, 2);
    int64_t left = file->Tell() - here;
    file->Seek(here, 0);
    // The product is formed in 64 bits, so a huge count cannot wrap round to a small size and pass
    // the test.
    if (count < 0 || (int64_t)count * (int64_t)sizeof(WeatherTimelineEntry) > left) {
        LogMessage(L"Error! LoadWeatherFromBinSaveFile entry count %d, %d bytes left", count, (int)left);
        return false;
    }
    CContainer<WeatherTimelineEntry> entries((uint32_t)(count > 0 ? count : 1), 150);
    for (int32_t i = 0; i < count; i++) {
        WeatherTimelineEntry* entry = entries.Add(new WeatherTimelineEntry);
        if (!file->ReadBytes(entry, (int)sizeof(WeatherTimelineEntry))) {
            LogMessage(L"Error! LoadWeatherFromBinSaveFile block cut short");
            return false;
        }
        // The name is a fixed field of the record: a file that fills it to the end must
        // not make every later reader run on into the record's numbers.
        entry->Ambient[WEATHER_AMBIENT_NAME - 1] = 0;
    }
    uint8_t state[WEATHER_STATE_RECORD_SIZE];
    // Saves before version 102 lack this byte, so the present lock is the value they keep.
    uint8_t stormLock = StormLock;
    if (!file->ReadBytes(state, WEATHER_STATE_RECORD_SIZE) ||
        (loadedSaveVersion >= 102 && !file->ReadByte(&stormLock))) {
        LogMessage(L"Error! LoadWeatherFromBinSaveFile block cut short");
        return false;
    }

    // Nothing past this point can fail, which makes the change all or nothing.
    memcpy(DayTemperature, temperatures, sizeof(DayTemperature));
    memcpy(Reserved, reserved, sizeof(Reserved));
    Timeline.DeleteAllPointers();
    for (uint32_t i = 0; i < entries.ElementNum(); i++) {
        Timeline.Add(entries[i]);
    }
    // Both containers hold the same pointers now. Clearing this one leaves Timeline as the sole
    // owner, so no entry is deleted twice.
    entries.ClearPointers();
    StormLock = stormLock;
    return true;
}
