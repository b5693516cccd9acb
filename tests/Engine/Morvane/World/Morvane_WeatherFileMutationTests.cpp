// The weather's timeline file in the mutation harness. Its reader takes each "Event:"
// block it finds and logs any other word, so it refuses only a file that ends inside a
// block, keeping the whole events before the cut; a read or refused timeline is valid
// when it holds no more events than its file has words and every ambient name ends
// inside its field.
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

}   // namespace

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
