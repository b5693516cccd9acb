#include "PlayThroughCutsceneChecks.h"
#include "PlayThrough.h"
#include "Morvane_Cutscene.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

const DWORD       WaitMs      = Ceiling::StepMs;
const char* const FlightName  = "CUT_TownFlyover";
const wchar_t*    FlightFile  = L"Data\\Maps\\Thornmere\\Cutscenes\\TownFlyover.cutsc";
const wchar_t*    MapFile     = L"Data\\Maps\\Thornmere\\Map.lev";
const char* const CrierName   = "CHR_TownCrier";
const wchar_t*    CrierPath   = L"CrierPath";
const float       EyeTolerance = 0.1f;       // the dump's three decimals of clock and eye
// The level update may run before the flight's step in a frame, so the crier can stand
// where the path's point was one frame earlier: a slow frame's walk at most.
const float       CrierTolerance = 0.5f;
const float       BellRingsAt = 5.0f;        // the flight's first resume time: the script rings the bell
const int         PanelWorldStatus = 0;      // the HUD panels that give way to a script's camera
const int         PanelHudWarnings = 2;

struct CutsceneReading {
    bool        Playing = false;
    std::string Name;
    float       Clock = 0.0f;
    float       Eye[3] = {};
    int         CameraMode = -1;
    bool        CrierFound = false;
    float       Crier[3] = {};
    bool        CrierRidesPath = false;
    bool        CrierHasModel = false;
    std::string CrierClip;                   // his animation's current clip ("-": none)
    int         BellSound = -1;
    float       BellTimer = 0.0f;
    float       Bell[2] = {};                // x, z
    bool        HallFound = false;
    float       Hall[2] = {};                // the town hall's x, z
    bool        HudShown = false;            // the world status and the HUD warnings
};

// The fields of every line that starts with key.
std::vector<std::vector<std::string>> AllFields(const GameStateDump& dump, const std::string& key)
{
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : dump.Lines) {
        if (line.compare(0, key.size(), key) != 0 || line.size() == key.size() || line[key.size()] != '\t') {
            continue;
        }
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t tab = line.find('\t'); ; tab = line.find('\t', start)) {
            fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        lines.push_back(fields);
    }
    return lines;
}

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
    reading->HudShown = dump.IsPanelVisible(PanelWorldStatus) || dump.IsPanelVisible(PanelHudWarnings);
    for (const std::vector<std::string>& c : AllFields(dump, "Character:")) {
        if (c.size() == 9u && c[1] == CrierName) {
            reading->CrierFound = true;
            for (int i = 0; i < 3; i++) {
                reading->Crier[i] = std::stof(c[2 + i]);
            }
            reading->CrierHasModel = c[6] == "1";
            reading->CrierRidesPath = c[7] == "1";
            reading->CrierClip = c[8];
        }
    }
    const std::vector<std::string> bell = dump.Fields("TownHallBell:");
    if (bell.size() == 5u) {
        reading->BellSound = std::atoi(bell[1].c_str());
        reading->BellTimer = std::stof(bell[2]);
        reading->Bell[0] = std::stof(bell[3]);
        reading->Bell[1] = std::stof(bell[4]);
    }
    // The town hall is the first of the town's buildings.
    const std::vector<std::string> hall = dump.Fields("Building:");
    if (hall.size() == 7u) {
        reading->HallFound = true;
        reading->Hall[0] = std::stof(hall[4]);
        reading->Hall[1] = std::stof(hall[5]);
    }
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

// The crier's street as the map's level file lays it out, for the flight read here to drive.
std::unique_ptr<CMVPath> ReadCrierPath()
{
    QE_TokenReader reader;
    if (!reader.Open(MapFile, L"r")) {
        return nullptr;
    }
    while (reader.Next()) {
        if (!reader.Is(L"Path:")) {
            continue;
        }
        std::unique_ptr<CMVPath> path = std::make_unique<CMVPath>();
        if (path->LoadPath(reader, qeFloat3(0.0f, 0.0f, 0.0f)) && wcscmp(path->GetKeyName(), CrierPath) == 0) {
            return path;
        }
        path->Release();
    }
    return nullptr;
}

CMorvane_World* CheckWorld = nullptr;
CMorvane_World* CheckWorldHook() { return CheckWorld; }

}   // namespace

void CheckCutscenePlaysInGame(PlayThrough& play)
{
    // Where the file's tracks put the eye and its path link puts the crier: the same files
    // read here and stepped to a clock without advancing (no event fires, no script resumes
    // outside the game).
    std::unique_ptr<CMVPath> street = ReadCrierPath();
    ASSERT_TRUE(street) << "the map's level file has no crier's path";
    CMorvane_World world;
    world.PathList.Add(street.get());
    CheckWorld = &world;
    CutscenePlayerHooks& hooks = GetCutscenePlayerHooks();
    const CutscenePlayerHooks saved = hooks;
    hooks.World = CheckWorldHook;
    struct Restore {
        CutscenePlayerHooks& Hooks;
        CutscenePlayerHooks  Saved;
        CMorvane_World&      World;
        CMVPath*             Street;
        ~Restore()
        {
            Hooks = Saved;
            CheckWorld = nullptr;
            World.PathList.ClearPointers();
            Street->Release();
        }
    } restore{ hooks, saved, world, street.get() };

    CCutscene flight;
    QE_FileIO file;
    ASSERT_EQ(file.OpenFile(FlightFile, L"r,ccs=UNICODE"), 0) << "the map's cutscene file is not in the data tree";
    wChar token[FILEIO_TOKEN_CAPACITY];
    ASSERT_TRUE(LoadCutsceneFromFormattedFile(&flight, &file, token));
    file.CloseFile();
    ASSERT_TRUE(flight.HasSequences());
    ASSERT_GT(flight.GetDuration(), 6.0f);
    ASSERT_EQ(1u, flight.PathLinks.ElementNum()) << "the flight does not drive the crier's path";
    auto crierAt = [&flight, &street](float clock) {
        flight.SetTime(clock);
        UpdateCutscene(&flight, 0.0f);
        return street->FollowState.Position + street->FollowState.CurrentPoint;
    };
    auto expectOnTrack = [&](const CutsceneReading& r) {
        flight.SetTime(r.Clock);
        UpdateCutscene(&flight, 0.0f);
        const qeFloat3 p = flight.GetCameraPosition();
        EXPECT_NEAR(r.Eye[0], p.x, EyeTolerance) << "at " << r.Clock << " s";
        EXPECT_NEAR(r.Eye[1], p.y, EyeTolerance) << "at " << r.Clock << " s";
        EXPECT_NEAR(r.Eye[2], p.z, EyeTolerance) << "at " << r.Clock << " s";
        ASSERT_TRUE(r.CrierFound) << "no crier in the world at " << r.Clock << " s";
        EXPECT_TRUE(r.CrierRidesPath);
        const qeFloat3 c = crierAt(r.Clock);
        EXPECT_NEAR(r.Crier[0], c.x, CrierTolerance) << "the crier at " << r.Clock << " s";
        EXPECT_NEAR(r.Crier[2], c.z, CrierTolerance) << "the crier at " << r.Clock << " s";
    };

    // The continue click started it: the script camera holds the view (mode 3).
    CutsceneReading early, later;
    ASSERT_TRUE(WaitForClock(play, 1.0f, &early)) << "the flight over the town did not play: " << play.LastFailure();
    EXPECT_EQ(early.Name, FlightName);
    EXPECT_EQ(early.CameraMode, 3) << "the cutscene camera does not hold the view";
    expectOnTrack(early);
    EXPECT_TRUE(early.CrierHasModel) << "the crier's model did not stream in";
    EXPECT_FLOAT_EQ(0.0f, early.BellTimer) << "the bell rang before the flight's time for it";
    ASSERT_TRUE(WaitForClock(play, early.Clock + 2.0f, &later))
        << "the flight ended before its clock went on two seconds from " << early.Clock << ": " << play.LastFailure();
    EXPECT_GT(later.Clock, early.Clock + 1.9f);
    expectOnTrack(later);
    const float dx = later.Eye[0] - early.Eye[0], dy = later.Eye[1] - early.Eye[1], dz = later.Eye[2] - early.Eye[2];
    EXPECT_GT(std::sqrt(dx * dx + dy * dy + dz * dz), 5.0f) << "the camera did not fly";
    const float walked = std::hypot(later.Crier[0] - early.Crier[0], later.Crier[2] - early.Crier[2]);
    EXPECT_GT(walked, 2.0f) << "the crier did not walk his street";
    EXPECT_EQ("Walk1", later.CrierClip) << "the crier glides along his street: the flight's walk clip does not play (read at "
                                        << early.Clock << " s and " << later.Clock << " s)";
    EXPECT_FALSE(later.HudShown) << "the HUD stays up over the flight";
    EXPECT_TRUE(play.Screenshot(L"Cutscene.png")) << play.LastFailure();

    // At the first resume time the click script rings the town hall's bell: it rings at the
    // town hall, for the seconds the script gives it.
    CutsceneReading bell;
    ASSERT_TRUE(WaitForClock(play, BellRingsAt + 0.2f, &bell)) << "the flight ended before its bell: " << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Town_hall_bell_rung", WaitMs, 0), 0)
        << "the click script was not resumed at the flight's first resume time: " << play.LastFailure();
    EXPECT_NE(-1, bell.BellSound) << "the town hall has no bell";
    EXPECT_GT(bell.BellTimer, 0.0f) << "the bell does not ring at " << bell.Clock << " s";
    EXPECT_LE(bell.BellTimer, 3.0f);
    ASSERT_TRUE(bell.HallFound) << "no town hall in the dump";
    EXPECT_NEAR(bell.Hall[0], bell.Bell[0], 0.01f) << "the bell rings away from the town hall";
    EXPECT_NEAR(bell.Hall[1], bell.Bell[1], 0.01f) << "the bell rings away from the town hall";
    expectOnTrack(bell);

    // At the last resume time the click script goes on: it leaves the cutscene camera, and
    // the player's camera (the strategy camera, mode 0) has the view again. The crier stands
    // at his street's end.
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
    ASSERT_TRUE(after.CrierFound);
    const qeFloat3 end = crierAt(flight.GetDuration());
    EXPECT_NEAR(end.x, after.Crier[0], EyeTolerance) << "the crier is not at his street's end";
    EXPECT_NEAR(end.z, after.Crier[2], EyeTolerance) << "the crier is not at his street's end";
    // The HUD comes back with the player's camera (its request is served in the panels'
    // update of a later frame).
    const bool hudBack = play.WaitForState(
        [](const GameStateDump& d) { return d.IsPanelVisible(PanelWorldStatus) && d.IsPanelVisible(PanelHudWarnings); },
        WaitMs);
    EXPECT_TRUE(hudBack) << "the HUD did not come back with the player's camera: " << play.LastFailure();
    EXPECT_TRUE(play.Screenshot(L"CutsceneEnd.png")) << play.LastFailure();
}
