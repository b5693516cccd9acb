// The weather's timeline file and its visual states in the mutation harness. Their
// readers take each block they find and log any other word, so they refuse only a file
// that ends inside a block, keeping what they read before the cut. A read or refused
// timeline is valid when it holds no more events than its file has words and every
// ambient name ends inside its field; a visual state when it holds no more sound lists
// than its file names and every sound name ends inside its field. The weather's save block
// has its row too (below).
#include "Morvane_Weather.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "QE_FileIO.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
std::unique_ptr<CWeatherManager> Weather;
std::string LastInput;

std::string TimelineState()
{
    std::string text;
    for (uint32_t i = 0; i < Weather->Timeline.ElementNum(); i++) {
        const WeatherTimelineEntry* e = Weather->Timeline[i];
        text += std::to_string(e->Date) + " " + std::to_string(e->TemperatureBase) + " " + std::to_string(e->SnowParam) +
                " " + std::to_string(e->AutumnParam) + " " +
                std::to_string(wcsnlen(e->Ambient, WEATHER_AMBIENT_NAME)) + ";";
    }
    return text;
}

::testing::AssertionResult TimelineIsWhole(const std::string& bytes)
{
    if (Weather->Timeline.ElementNum() > bytes.size() / 2 + 1) {
        return ::testing::AssertionFailure() << Weather->Timeline.ElementNum() << " events from " << bytes.size() << " bytes";
    }
    for (uint32_t i = 0; i < Weather->Timeline.ElementNum(); i++) {
        if (wcsnlen(Weather->Timeline[i]->Ambient, WEATHER_AMBIENT_NAME) >= (size_t)WEATHER_AMBIENT_NAME) {
            return ::testing::AssertionFailure() << "event " << i << ": the ambient name fills its whole field";
        }
    }
    return ::testing::AssertionSuccess();
}

std::unique_ptr<WeatherVisualState> State;

std::string VisualState()
{
    std::string text = State->Ambient ? "ambient " : "";
    for (uint32_t i = 0; i < State->SoundLists.ElementNum(); i++) {
        const WeatherSoundList* list = State->SoundLists[i];
        text += std::to_string(list->VolumeOnMaxDistance) + " " + std::to_string(list->Sounds.ElementNum()) + ";";
    }
    return text;
}

::testing::AssertionResult VisualStateIsWhole(const std::string& bytes)
{
    if (State->SoundLists.ElementNum() > CountOccurrences(bytes, "SoundList:")) {
        return ::testing::AssertionFailure() << State->SoundLists.ElementNum() << " sound lists from "
                                             << CountOccurrences(bytes, "SoundList:") << " list keys";
    }
    for (uint32_t i = 0; i < State->SoundLists.ElementNum(); i++) {
        const WeatherSoundList* list = State->SoundLists[i];
        if (list->Sounds.ElementNum() > CountOccurrences(bytes, "Sound:")) {
            return ::testing::AssertionFailure() << "list " << i << ": more sounds than sound keys";
        }
        for (uint32_t n = 0; n < list->Sounds.ElementNum(); n++) {
            if (wcsnlen(list->Sounds[n]->Text, WEATHER_SOUND_NAME) >= (size_t)WEATHER_SOUND_NAME) {
                return ::testing::AssertionFailure() << "list " << i << ": sound " << n << " fills its whole field";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(WeatherFileMutations, VisualStateFiles)
{
    MakeFolders(L"Mutations");
    RunMutationReader({ "weather visual state", [] { return ReadFileBytes(L"Data\\Weather\\States\\Rain.txt"); },
                        [] {
                            Weather = std::make_unique<CWeatherManager>();
                            State = std::make_unique<WeatherVisualState>();
                        },
                        [](const std::string& b) {
                            LastInput = b;
                            return WriteFileBytes(L"Mutations\\State.txt", b) &&
                                   Weather->ReadVisualStateFile(State.get(), L"Mutations\\State.txt", 0);
                        },
                        VisualState, [] { return VisualStateIsWhole(LastInput); }, VisualStateIsWhole,
                        [] {
                            State.reset();
                            Weather.reset();
                        } });
}

TEST(WeatherFileMutations, TimelineFiles)
{
    MakeFolders(L"Mutations");
    RunMutationReader({ "weather timeline", [] { return ReadFileBytes(L"Data\\Weather\\Temperate.txt"); },
                        [] { Weather = std::make_unique<CWeatherManager>(); },
                        [](const std::string& b) {
                            LastInput = b;
                            return WriteFileBytes(L"Mutations\\Timeline.txt", b) &&
                                   Weather->ReadTimelineFile(L"Mutations\\Timeline.txt");
                        },
                        TimelineState, [] { return TimelineIsWhole(LastInput); }, TimelineIsWhole,
                        [] { Weather.reset(); } });
}

namespace {

// The weather's save block ("Weath"): the day temperatures, the carried words, the timeline
// and the storm lock. The target before each input is a weather of its own (two events, a
// warm day, the storm lock on), so that a refusal that took anything over shows; its state
// is the block it writes. A read block is what it writes back: written, read into a new
// weather and written again, the two writes are the same bytes.
void SetUpTargetWeather(CWeatherManager* weather)
{
    for (int32_t day : { 3, 200 }) {
        WeatherTimelineEntry* entry = weather->Timeline.Add(new WeatherTimelineEntry);
        entry->Date = day;
        entry->TemperatureBase = 4.0f;
        wcscpy(entry->Ambient, L"Before");
    }
    weather->DayTemperature[5] = 31;
    weather->Reserved[1] = 8;
    weather->StormLock = 1;
}

std::string WeatherBlockOf(const CWeatherManager* weather, const wchar_t* path)
{
    return FileBytesOf(path, [weather](QE_FileIO* f) { return weather->SaveWeatherToBinSaveFile(f); });
}

std::string WeatherBlockSeed()
{
    CWeatherManager weather;
    const wchar_t* const ambients[] = { L"Rain", L"Snow", L"Fog" };
    for (int32_t i = 0; i < 3; i++) {
        WeatherTimelineEntry* entry = weather.Timeline.Add(new WeatherTimelineEntry);
        entry->Date = 40 + 90 * i;
        entry->TemperatureBase = -2.5f + 6.0f * (float)i;
        entry->TemperatureLow = -5.0f;
        entry->TemperatureHigh = 12.0f;
        wcscpy(entry->Ambient, ambients[i]);
        entry->SnowParam = i == 1 ? 1 : -1;
        entry->AutumnParam = i == 2 ? 0 : -1;
    }
    for (int day = 0; day < WEATHER_DAYS; day++) {
        weather.DayTemperature[day] = day % 30 - 10;
    }
    weather.Reserved[0] = 77;
    weather.CurrentWeather = WEATHER_RAIN;
    weather.SnowFactor = 0.25f;
    weather.SnowTransition.Active = 1;
    weather.SnowTransition.Duration = 3.0f;
    weather.StormLock = 0;
    return WeatherBlockOf(&weather, L"Mutations\\WeatherSeed.bin");
}

bool ReadWeatherBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedWeather.bin", bytes, [](QE_FileIO* f) {
        return Weather->LoadWeatherFromBinSaveFile(f, 149);
    });
}

::testing::AssertionResult WeatherBlockWritesBackTheSame(const std::string&)
{
    const std::string first = WeatherBlockOf(Weather.get(), L"Mutations\\WeatherBack.bin");
    Weather = std::make_unique<CWeatherManager>();
    if (first.empty() || !ReadWeatherBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, WeatherBlockOf(Weather.get(), L"Mutations\\WeatherBack.bin"), "the two writes");
}

}   // namespace

TEST(WeatherFileMutations, SaveBlocks)
{
    MakeFolders(L"Mutations");
    RunMutationReader({ "weather save block", WeatherBlockSeed,
                        [] {
                            Weather = std::make_unique<CWeatherManager>();
                            SetUpTargetWeather(Weather.get());
                        },
                        ReadWeatherBlock, [] { return WeatherBlockOf(Weather.get(), L"Mutations\\WeatherState.bin"); },
                        nullptr, WeatherBlockWritesBackTheSame, [] { Weather.reset(); } });
}
