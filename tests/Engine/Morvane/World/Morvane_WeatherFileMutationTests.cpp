// The weather's timeline file and its visual states in the mutation harness. Their
// readers take each block they find and log any other word, so they refuse only a file
// that ends inside a block, keeping what they read before the cut. A read or refused
// timeline is valid when it holds no more events than its file has words and every
// ambient name ends inside its field; a visual state when it holds no more sound lists
// than its file names and every sound name ends inside its field.
#include "Morvane_Weather.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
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
