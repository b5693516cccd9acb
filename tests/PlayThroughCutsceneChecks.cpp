#include "PlayThroughCutsceneChecks.h"
#include "PlayThrough.h"
#include "Morvane_Cutscene.h"
#include "QE_FileIO.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

const DWORD       WaitMs      = 60000;
const char* const FlightName  = "CUT_TownFlyover";
const wchar_t*    FlightFile  = L"Data\\Maps\\Thornmere\\Cutscenes\\TownFlyover.cutsc";
const float       EyeTolerance = 0.1f;       // the dump's three decimals of clock and eye

struct CutsceneReading {
    bool        Playing = false;
    std::string Name;
    float       Clock = 0.0f;
    float       Eye[3] = {};
    int         CameraMode = -1;
};

bool Read(const GameStateDump& dump, CutsceneReading* reading)
{
    const std::vector<std::string> f = dump.Fields("Cutscene:");
    if (f.size() != 7u) {
        return false;
    }
    reading->Playing = f[1] == "1";
    reading->Name = f[2];
    reading->Clock = std::stof(f[3]);
    for (int i = 0; i < 3; i++) {
        reading->Eye[i] = std::stof(f[4 + i]);
    }
    reading->CameraMode = dump.CameraMode;
    return true;
}

// Waits for the flight to play at or past the given clock.
bool WaitForClock(PlayThrough& play, float clock, CutsceneReading* reading)
{
    GameStateDump dump;
    const bool ok = play.WaitForState(
        [clock](const GameStateDump& d) {
            CutsceneReading r;
            return Read(d, &r) && (!r.Playing || r.Clock >= clock);
        },
        WaitMs, &dump);
    return ok && Read(dump, reading) && reading->Playing;
}

}   // namespace

void CheckCutscenePlaysInGame(PlayThrough& play)
{
    // Where the file's tracks put the eye: the same file read here and stepped to a clock
    // without advancing (no event fires, no script resumes outside the game).
    CCutscene flight;
    QE_FileIO file;
    ASSERT_EQ(file.OpenFile(FlightFile, L"r,ccs=UNICODE"), 0) << "the map's cutscene file is not in the data tree";
    wChar token[FILEIO_TOKEN_CAPACITY];
    ASSERT_TRUE(LoadCutsceneFromFormattedFile(&flight, &file, token));
    file.CloseFile();
    ASSERT_TRUE(flight.HasSequences());
    ASSERT_GT(flight.GetDuration(), 6.0f);
    auto expectOnTrack = [&flight](const CutsceneReading& r) {
        flight.SetTime(r.Clock);
        UpdateCutscene(&flight, 0.0f);
        const qeFloat3 p = flight.GetCameraPosition();
        EXPECT_NEAR(r.Eye[0], p.x, EyeTolerance) << "at " << r.Clock << " s";
        EXPECT_NEAR(r.Eye[1], p.y, EyeTolerance) << "at " << r.Clock << " s";
        EXPECT_NEAR(r.Eye[2], p.z, EyeTolerance) << "at " << r.Clock << " s";
    };

    // The continue click started it: the script camera holds the view (mode 3).
    CutsceneReading early, later;
    ASSERT_TRUE(WaitForClock(play, 1.0f, &early)) << "the flight over the town did not play: " << play.LastFailure();
    EXPECT_EQ(early.Name, FlightName);
    EXPECT_EQ(early.CameraMode, 3) << "the cutscene camera does not hold the view";
    expectOnTrack(early);
    ASSERT_TRUE(WaitForClock(play, early.Clock + 2.0f, &later))
        << "the flight ended before its clock went on two seconds from " << early.Clock << ": " << play.LastFailure();
    EXPECT_GT(later.Clock, early.Clock + 1.9f);
    expectOnTrack(later);
    const float dx = later.Eye[0] - early.Eye[0], dy = later.Eye[1] - early.Eye[1], dz = later.Eye[2] - early.Eye[2];
    EXPECT_GT(std::sqrt(dx * dx + dy * dy + dz * dz), 5.0f) << "the camera did not fly";
    EXPECT_TRUE(play.Screenshot(L"Cutscene.png")) << play.LastFailure();

    // At the resume time the click script goes on: it leaves the cutscene camera, and the
    // player's camera (the strategy camera, mode 0) has the view again.
    EXPECT_GE(play.WaitForLogLine("Town_flyover_done", WaitMs, 0), 0)
        << "the click script was not resumed at the flight's resume time: " << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        CutsceneReading r;
        return Read(d, &r) && !r.Playing && d.CameraMode == 0;
    }, WaitMs, &dump)) << "the camera did not come back to the player: " << play.LastFailure();
    CutsceneReading after;
    ASSERT_TRUE(Read(dump, &after));
    EXPECT_FALSE(after.Playing);
    EXPECT_TRUE(play.Screenshot(L"CutsceneEnd.png")) << play.LastFailure();
}
