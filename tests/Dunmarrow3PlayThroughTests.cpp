// The built game played through its window: mouse and keys as X input on the virtual
// screen, the game read back through its log, its state dump and screenshots
// (Support/PlayThrough.h).
#include <gtest/gtest.h>
#include "Support/PlayThrough.h"
#include "Support/TestFiles.h"

#include <windows.h>

namespace {

const DWORD StartUpMs = 180000;                // a loaded machine takes long for a start-up
const DWORD ExitMs    = 120000;

const int GS_FRONTEND   = 7;                   // states of the game's main loop
const int EGPS_MAINMENU = 0;                   // game-flow states

const int SCAN_ESCAPE = 1;                     // DirectInput scan code

// Log lines with "Error" that the data tree explains: a fresh player has no profile yet.
const char* const ExplainedErrorLines[] = {
    "Error!! OpenFile (GameProfile.txt) (r)",
};

std::vector<std::string> UnexplainedErrorLines(const std::vector<std::string>& log)
{
    std::vector<std::string> found;
    for (const std::string& line : log) {
        if (line.find("Error") == std::string::npos) {
            continue;
        }
        bool explained = false;
        for (const char* known : ExplainedErrorLines) {
            explained = explained || line.rfind(known, 0) == 0;
        }
        if (!explained) {
            found.push_back(line);
        }
    }
    return found;
}

// The lines, each at or after the one before; the first missing one, or "" when all are there.
std::string FirstMissingInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines)
{
    int at = 0;
    for (const std::string& line : lines) {
        const int found = FindLine(log, line, at);
        if (found < 0) {
            return line;
        }
        at = found + 1;
    }
    return "";
}

bool IsPng(const std::wstring& file)
{
    return ReadFileBytes(file).rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

}  // namespace

// The fixture on what runs today: the game started as a player starts it, its front end
// found in the log and the state dump, the pointer moved onto chosen points, a key and
// the left button seen held by the game's input, a picture of the screen, and the window
// closed with Alt+F4, the player's key for it, which ends the game with code 0.
TEST(PlayThroughFixture, DrivesTheFrontEndThroughRealInput)
{
    PlayThrough play;
    ASSERT_TRUE(play.Start()) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("CoreGameInit<<<", StartUpMs), 0) << play.LastFailure();

    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.GameState == GS_FRONTEND; }, StartUpMs, &dump))
        << play.LastFailure();
    EXPECT_EQ(dump.GameFlowState, EGPS_MAINMENU);
    EXPECT_EQ(dump.WindowFocused, 1);
    EXPECT_EQ(dump.Levels, 0);
    ASSERT_TRUE(play.WaitFrames(10)) << play.LastFailure();

    // The pointer lands where it is sent, in the space of the controls' rectangles.
    const std::vector<std::string> backBuffer = dump.Fields("BackBuffer:");
    ASSERT_EQ(backBuffer.size(), 3u);
    const float width = (float)atof(backBuffer[1].c_str()), height = (float)atof(backBuffer[2].c_str());
    const float targets[][2] = { { width * 0.25f, height * 0.2f }, { width * 0.7f, height * 0.6f }, { 40.0f, 30.0f } };
    for (const auto& target : targets) {
        ASSERT_TRUE(play.MovePointerTo(target[0], target[1])) << play.LastFailure();
        ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
        EXPECT_NEAR(dump.CursorX, target[0], 1.5f);
        EXPECT_NEAR(dump.CursorY, target[1], 1.5f);
    }

    // A key and a button held on the virtual screen are held in the game's input.
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown Escape mousedown 1", 30000)) << "xdotool";
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    EXPECT_TRUE(dump.IsKeyDown(SCAN_ESCAPE));
    EXPECT_TRUE(dump.LeftButtonDown);
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup Escape mouseup 1", 30000)) << "xdotool";
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    EXPECT_FALSE(dump.IsKeyDown(SCAN_ESCAPE));
    EXPECT_FALSE(dump.LeftButtonDown);
    EXPECT_EQ(dump.GameState, GS_FRONTEND);

    ASSERT_TRUE(play.Screenshot(L"FrontEnd.png")) << play.LastFailure();
    EXPECT_TRUE(IsPng(L"FrontEnd.png"));

    ASSERT_TRUE(play.PressKey("alt+F4")) << play.LastFailure();
    EXPECT_EQ(play.WaitExit(ExitMs), 0);
    const std::vector<std::string> log = play.Log();
    EXPECT_EQ(FirstMissingInOrder(log, { "CoreGameInit<<<", "ReleaseGame>>>", "ReleaseGame<<<", "DeInitGame>>>", "DeInitGame<<<" }), "");
    for (const std::string& line : UnexplainedErrorLines(log)) {
        ADD_FAILURE() << line;
    }
}
