#pragma once
// The play-through fixture: the built game started as a player starts it, in the test's
// working folder, and driven through its real window. Mouse and keys go in as X input
// events on the virtual screen (xdotool), so that DirectInput and the window procedure
// receive them exactly as a player's; the fixture never calls a function of the game.
// It reads the game back through its log, the files it writes, and the state dump the
// game writes on request (EngineLocal/Program/Dunmarrow3StateDump.h), and takes screenshots of
// the virtual screen.
//
// Unix programs (xdotool, xwd, convert) are started through Wine, which runs an ELF
// program named by a Windows path as a Unix process but gives back no handle to wait on;
// each command therefore writes its output and its exit code into files of the working
// folder, and the fixture waits for those.
//
// Input is paced by the game's frames, not by the clock: a key or button is held until
// the game has stepped frames after it went down, so that a slow frame on a loaded
// machine never loses a press. The pointer is moved in a closed loop on the cursor
// position that the state dump reports, so the game's own cursor handling (a software
// cursor driven by mouse deltas, or the system cursor) needs no model here.
//
// A later issue shows its Parts by adding a test that uses this fixture: start, walk the
// menus with ClickControl and the keys, wait for the log lines its Parts name, read the
// state dump and the files the game wrote, take a screenshot where a picture says more.
#include "PlayCeilings.h"
#include "ProcessTestSupport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One visible panel of a state dump.
struct DumpedPanel {
    int         Id = -1;
    std::string Name;
    float       Alpha = 0.0f;
    int         Transition = 0;
    float       X = 0.0f, Y = 0.0f, Width = 0.0f, Height = 0.0f;
};

// One visible named control of a visible panel. The rectangle is in the space in which
// the game tests the pointer against its controls (the dump's "Cursor:").
struct DumpedControl {
    int         Panel = -1;
    std::string Kind;                          // Button, Label, EditBox, RadioButton, ...
    std::string Name;
    float       X = 0.0f, Y = 0.0f, Width = 0.0f, Height = 0.0f;
    std::string State;                         // enabled/disabled, checked/unchecked, a list box's
                                               // "selected/first shown" row, or "-"
    std::string Text;                          // a label's or edit box's text

    float CentreX() const { return X + Width * 0.5f; }
    float CentreY() const { return Y + Height * 0.5f; }
};

// A picture of the screen as pixels, top row first.
struct ScreenImage {
    int                  Width = 0, Height = 0;
    std::vector<uint8_t> Rgb;                  // 3 bytes a pixel

    bool     Parse(const std::string& ppm);    // a binary PPM (P6, 8 bits a channel)
    uint32_t Pixel(int x, int y) const;        // 0xRRGGBB; 0 outside
    // The mean of each channel over a rectangle (clipped to the picture), 0..255.
    void     MeanColour(int x, int y, int width, int height, float rgb[3]) const;
    // How many distinct colours the rectangle holds, quantised to 5 bits a channel:
    // a drawn surface has many, a cleared one or a flat fill very few.
    int      DistinctColours(int x, int y, int width, int height) const;
    // The share (0..1) of the rectangle's pixels whose colour differs from the other
    // picture's by more than the tolerance in any channel; 1 when the sizes differ.
    float    ChangedShare(const ScreenImage& other, int x, int y, int width, int height, int tolerance = 24) const;
    // The share (0..1) of the rectangle's pixels (clipped to the picture) whose colour is
    // more than the tolerance away from the given one (each channel taken whole) in any channel.
    float    UnlikeShare(int x, int y, int width, int height, const float rgb[3], int tolerance) const;
};

// One answer of the game to a state-dump request.
struct GameStateDump {
    std::vector<std::string>              Lines;   // the whole dump, for checks beyond the fields below
    int                                   Frame = 0;
    bool                                  Loading = false;  // a load holds the game: a short dump
    float                                 LoadProgress = 0.0f;
    float                                 PlayedSeconds = 0.0f;  // the game's own clock while in game
    double                                RunSeconds = 0.0;      // its frames' real time summed ("RunTime:"), the town paused or not
    int                                   WorldFrames = 0;
    int                                   TransparentFrames = 0;   // frames the PBR-transparent pass drew
    int                                   TransparentMeshes = 0;   // meshes it drew in the last such frame
    int                                   GameState = -1;
    int                                   GameFlowState = -1;
    int                                   GameStatus = 0;
    int                                   InGame = 0;
    int                                   WindowFocused = 0;
    float                                 CursorX = 0.0f, CursorY = 0.0f;
    bool                                  LeftButtonDown = false;
    bool                                  RightButtonDown = false;
    std::vector<int>                      KeysDown;  // scan codes
    int                                   Levels = 0;
    std::vector<int>                      Objects;   // scenery, triggers, sound emitters, paths, characters
    std::vector<DumpedPanel>              Panels;
    std::vector<DumpedControl>            Controls;
    // The game camera and the ground ("Camera:", "Ground:"); HasCamera is false without them.
    bool                                  HasCamera = false;
    int                                   CameraMode = -1;
    float                                 EyeX = 0.0f, EyeY = 0.0f, EyeZ = 0.0f;
    float                                 TargetX = 0.0f, TargetZ = 0.0f;
    float                                 Zoom = 0.0f, LeastZoom = 0.0f;
    float                                 GroundUnderEye = 0.0f, GroundUnderTarget = 0.0f;
    // The newest building's production ("Production:"): -1 without the line, 0 stopped, 1
    // producing; then the level bought of each upgrade its window offers.
    int                                   NewestProducing = -1;
    std::vector<int>                      NewestUpgradeLevels;

    // The editor's lines ("EditorMode:", "EditorCamera:", "Selection:"); HasEditor is false
    // in the game's dumps.
    bool                                  HasEditor = false;
    int                                   EditorLayout = -1;   // the toolbar's layout type of the last mode switch
    int                                   EditorCameraMode = -1;
    float                                 OrbitDistance = 0.0f, OrbitPitch = 0.0f, OrbitYaw = 0.0f;
    float                                 OrbitTarget[3] = {};
    float                                 EditorEye[3] = {};
    float                                 FlySpeed = 0.0f;
    int                                   AlternativeCamera = 0;
    int                                   SelectedMesh = -1;
    int                                   HasCurrentAssembly = 0;
    int                                   HasSelectedObject = 0;
    int                                   ErrorLineTests = 0;   // F1 presses

    bool                 Parse(const std::string& text);   // false unless the text is a whole dump
    // Where the game stood, for a failure's message: frame, played seconds, speed, the visible
    // panels and the cursor.
    std::string          Situation() const;
    bool                 IsPanelVisible(int id) const;
    float                PanelAlpha(int id) const;   // 0 for a hidden panel
    bool                 IsKeyDown(int scanCode) const;
    const DumpedControl* FindControl(int panel, const std::string& name) const;
    std::vector<std::string> Fields(const std::string& key) const;   // the first line with the key, split; empty when none
    std::vector<float>       Numbers(const std::string& key) const;  // that line's fields after the key, read as numbers
};

// Lines of the log that hold "Error" and start with none of the explained prefixes (an
// explained line with one "*" gives a start and an end around any middle), each
// once in log order, with " (N times)" when it came more than once: a fault repeated
// every frame is one failure, not thousands. The leak reports at release are among them.
std::vector<std::string> UnexplainedErrorLines(const std::vector<std::string>& log,
                                               const std::vector<std::string>& explained);
// The first of the lines missing from the log in this order (each at or after the one
// before), or "" when all are there.
std::string FirstMissingInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines);

// The time base of every wait: a wait is a condition on the game's answers (its frames,
// its played seconds, its state) with one wall-clock ceiling. Each ceiling is a nominal
// time times one factor, TESSARY_PLAY_TIME_SCALE (default 1: the nominal times are fitted
// to a busy 16-core machine), read by the one clock GetTickCount64.
double PlayTimeScale();
DWORD  PlayCeilingMs(DWORD nominal);

// A condition off the game's answers (a file written, a window's title) asked at once and
// then every 50 ms until it holds or the ceiling (scaled as every ceiling) has passed.
bool PollUntil(const std::function<bool()>& done, DWORD milliseconds);
// A file's bytes once it holds any; "" when none came under the ceiling.
std::string WaitForFileBytes(const std::wstring& path, DWORD milliseconds);

// A wait's ceiling, taken at its start; renewed from the end of a load the wait waited
// through (each load has its own ceiling), at most twice.
class PlayDeadline {
public:
    explicit PlayDeadline(DWORD nominal);
    bool        Passed() const;
    DWORD       Left() const;
    bool        Renew();                       // the whole ceiling again from now; false (unchanged) after two
    std::string Describe() const;              // the scaled ceiling, for a failure's message

private:
    DWORD     Nominal;
    ULONGLONG End;
    int       Renewals = 0;
};

// The back buffer of the suites: with TESSARY_PLAY_RESOLUTION ("640x360") a fresh player
// starts with the game's default configuration at that resolution in the borderless window
// instead of none (the back buffer the game draws into; the window stays at least
// 1920 x 1080, the screen size the game lays its interface out for), written here into
// the working folder. Start of a fresh player calls it; a check that lays out a player's
// files itself before Start(false) calls it after clearing them. With
// TESSARY_PLAY_SSAO_MAP_SCALE (0 to 1), with the resolution or alone (the default
// configuration otherwise), the file holds that ambient occlusion map scale (0 switches the
// occlusion off); a value outside is refused (false). With neither, nothing is written.
bool WritePlayResolution();

// The keyboard scan code the game's poll gives an X key name as xdotool takes it ("Escape",
// "Control_R", "q", "F4"; the US layout Wine maps the virtual screen's keys by), or -1 for
// a name not listed (F13, to which the virtual screen gives no scan code, among them): a
// press of such a key is held for its frames, not until it is seen.
int ScanCodeOfKey(const std::string& name);

// Where a play-through's wall time went, by the one clock: the fixture adds each call's
// time to its kind as it returns (a call inside another counts for the outer one only, so
// the kinds do not overlap). Frames are the game's own frames the answers showed meanwhile.
// A step's share is the difference of two tallies (StepClock in the play-through's tests).
struct PlayTimeTally {
    enum Kind { START, LOADING, FRAMES, INPUT, SCREENSHOT, LOG, KINDS };
    ULONGLONG Ms[KINDS] = {};
    int       Calls[KINDS] = {};
    int       Frames = 0;                      // the game frames the answers stepped, loading ones among them
    int       Dumps = 0;                       // answers taken
    ULONGLONG CommandMs = 0;                   // of all kinds: the Unix commands' own time (xdotool, xwd)
    int       Commands = 0;

    PlayTimeTally Since(const PlayTimeTally& earlier) const;
    // "start 3.1 s, loading 12.0 s, frames 20.4 s (41 frames, 0.50 s each), input ..., in 34 dumps"
    std::string Describe(ULONGLONG wallMs) const;
};
PlayTimeTally CurrentPlayTimeTally();

class PlayThrough {
public:
    // The program and its window class: the game, or the editor ("Shadewright.exe",
    // "Shadewright"), whose dump adds its mode, camera and selection.
    explicit PlayThrough(const std::wstring& program = L"Tessary.exe", const std::wstring& windowClass = L"Tessary");
    ~PlayThrough();                            // a game still running is closed, then ended
    PlayThrough(const PlayThrough&) = delete;
    PlayThrough& operator=(const PlayThrough&) = delete;

    // Starts the game from the working folder. A fresh player first: the profile, the
    // configuration, saves, screenshots and the log of an earlier run are removed.
    bool Start(bool freshPlayer = true);
    // The editor's start (Start) seen through: its "Shadewright started" line, then its
    // first frames stepped; both belong to the start-up and wait under its ceiling (the
    // first frames present the first picture while the loaders do their first work). The
    // dump that showed the frames stays in 'first' when given.
    bool StartEditor(int frames = 3, GameStateDump* first = nullptr, bool freshPlayer = true);
    HWND Window() const { return GameWindow; }
    int  WaitExit(DWORD milliseconds);         // exit code, -1 when it did not end in time
    bool HasExited();

    // The log.
    std::vector<std::string> Log() const;
    // Index of the first line at or after 'from' that equals the line (or, with prefix,
    // starts with it), waiting at most the given time; -1 when none came.
    int WaitForLogLine(const std::string& line, DWORD milliseconds, int from = 0, bool prefix = false);

    // The state dump: asks and waits for the answer. While a load holds the game, its
    // loading screen answers with a short dump ("Loading"); Dump and the waits below ask on
    // until a whole dump comes, under the load's own ceiling once the game says it loads.
    bool Dump(GameStateDump* dump, DWORD milliseconds = Ceiling::CommandMs);
    // The first answer of either kind: a whole dump or the loading screen's short one.
    bool DumpAny(GameStateDump* dump, DWORD milliseconds = Ceiling::CommandMs);
    // Asks until the condition holds; the last answer stays in 'last' when given.
    bool WaitForState(const std::function<bool(const GameStateDump&)>& condition, DWORD milliseconds,
                      GameStateDump* last = nullptr);
    // The same over answers of either kind.
    bool WaitForAnyState(const std::function<bool(const GameStateDump&)>& condition, DWORD milliseconds,
                         GameStateDump* last = nullptr);
    // Waits for frames stepped after this call (frozen frames do not count); the dump
    // that showed them stays in 'last' when given.
    bool WaitFrames(int frames, DWORD milliseconds = Ceiling::StepMs, GameStateDump* last = nullptr);
    // The same frames, or fewer: the wait ends at the first answer that shows seen when it
    // is given (an input the game's last poll took: a button or key down, the cursor moved).
    bool WaitFramesOrSeen(int frames, const std::function<bool(const GameStateDump&)>& seen,
                          GameStateDump* last = nullptr, DWORD milliseconds = Ceiling::StepMs);
    // Waits for seconds of play by the game's own clock (the dump's "Played:").
    bool WaitPlayedSeconds(float seconds, DWORD milliseconds = Ceiling::PlayMs, GameStateDump* last = nullptr);
    // How many requests were asked again because their answer did not come.
    int  ReaskedDumpCount() const { return ReaskedDumps; }
    // How many times a request was written again because the system refused its write.
    int  RewrittenRequestCount() const { return RewrittenRequests; }
    // How many answers came from the loading screen's thread (short dumps that say a load
    // runs), whichever wait asked for them: a click that starts a load may take the first.
    int  LoadingAnswerCount() const { return LoadingAnswers; }
    // The last of those answers (an empty dump before the first).
    const GameStateDump& LastLoadingAnswer() const { return LastLoading; }

    // Input as a player gives it.
    bool MovePointerTo(float x, float y);      // into the dump's cursor space
    bool Click(float x, float y);              // left button down and up there
    bool RightClick(float x, float y);         // right button down and up there
    // Waits until the control is visible on its panel (and, for a button, enabled) and
    // the panel has faded in fully, moves onto the control's centre (onto its upper part
    // when the pointer cannot reach the centre) and clicks it.
    bool ClickControl(int panel, const std::string& name, DWORD milliseconds = Ceiling::StepMs);
    bool PressKey(const std::string& key);     // an X key name: "Escape", "Return", "BackSpace", "alt+F4"
    bool TypeText(const std::string& text);    // letters, digits and spaces, one key a frame
    // Empties an edit box that has the keyboard (clicked into): as many Right presses as the
    // box holds characters take the caret to the end wherever the click put it, as many
    // BackSpace presses take them away, and the dump shows it empty. Each key costs the
    // frames of a press, so the count is the text's, not a guess above it.
    bool ClearEditBox(int panel, const std::string& name, DWORD milliseconds = Ceiling::PanelMs);
    // Clicks an edit box at its right end, past its text, so the caret lands after the last
    // character, and takes the text with as many BackSpace presses: half the keys of a click
    // on its centre and ClearEditBox. Characters a centred or scrolled text leaves behind the
    // caret go with as many Right and BackSpace presses as are left; the dump shows it empty.
    bool ClickAndClearEditBox(int panel, const std::string& name, DWORD milliseconds = Ceiling::PanelMs);
    bool Wheel(bool down);                     // one step of the mouse wheel where the pointer is
    // When the panel shows (the town-centre question, say), the back key until it has
    // gone; the last dump stays in 'last' when given (the one that showed it gone, or the
    // first when it was not up).
    bool CloseWithBackKey(int panel, GameStateDump* last = nullptr, DWORD milliseconds = Ceiling::StepMs);

    // A picture of the whole virtual screen as a PNG file in the working folder.
    bool Screenshot(const std::wstring& file);
    // The same, with its pixels given back as well.
    bool ScreenshotImage(const std::wstring& file, ScreenImage* image);

    // Why the last call that failed failed, for the test's message.
    const std::string& LastFailure() const { return Failure; }

    // Runs a shell command on the Unix side in the working folder and waits for it:
    // true when it ended with 0. The command may not hold a double quote.
    // An input command (xdotool) or a screenshot (xwd) first lets the game see the release
    // of the input before it (SettleRelease).
    static bool RunUnixCommand(const std::string& command, DWORD milliseconds, std::string* output = nullptr,
                               std::string* failure = nullptr);

    // A button held over a few frames, so that a slow frame cannot miss it: the xdotool
    // arguments of the two halves ("mousedown 3", "mouseup 3").
    bool HoldDown(const std::string& down, const std::string& up);
    bool MovePointerFrom(GameStateDump dump, float x, float y);   // MovePointerTo from the cursor of that answer
    // A click of one mouse button (1 left, 2 middle, 3 right) with a key held around it
    // ("Shift_L", "Control_L", "Alt_L"): the key goes down frames before the press and up
    // frames after the release, so that the frames that see the press and the release
    // both see the key on a slow machine too.
    bool ClickHolding(const std::string& key, int button);
    // The same with a held press of any other input around it (the xdotool arguments of
    // its two halves, as HoldDown takes them).
    bool PressHolding(const std::string& key, const std::string& down, const std::string& up);

    // A release is waited for lazily: HoldDown sends the key's or button's up and returns;
    // the game's frames past it (HoldFrames of them, the same as a press's) are waited for
    // by the next step that needs them, merged into its own dumps: every dump and state
    // wait takes only an answer of a frame past the release; a pointer move, a button or
    // key going down, a screenshot and a log wait first wait for those frames. Settles a
    // release still waited for; true without one.
    bool SettleRelease();
    bool ReleasePending() const { return PendingRelease; }

private:
    static bool RunCommand(const std::string& command, DWORD milliseconds, std::string* output, std::string* failure);
    bool SettleBy(const PlayDeadline& deadline);
    void ClearRelease();
    bool Fail(const std::string& why);
    bool DumpBy(GameStateDump* dump, const PlayDeadline& deadline, bool acceptLoading);
    // Dump (acceptLoading false) and DumpAny; WaitForState and WaitForAnyState.
    bool DumpAccepting(GameStateDump* dump, DWORD milliseconds, bool acceptLoading);
    bool WaitForStateAccepting(const std::function<bool(const GameStateDump&)>& condition, DWORD milliseconds,
                               GameStateDump* last, bool acceptLoading);
    // The answer WaitFrames and WaitPlayedSeconds count from, and their ceiling.
    bool FirstAnswerOfWait(GameStateDump* first, DWORD milliseconds, PlayDeadline* deadline);
    bool WaitForStateBy(const std::function<bool(const GameStateDump&)>& condition, const PlayDeadline& deadline,
                        GameStateDump* last, bool acceptLoading);

    std::wstring Program;
    std::wstring WindowClass;
    TestProcess  Game;
    HWND         GameWindow = nullptr;
    int          DumpSerial = 0;
    int          ReaskedDumps = 0;
    int          RewrittenRequests = 0;
    int          LoadingAnswers = 0;
    int          LastAnswerFrame = -1;      // the frame of the last dump answered, -1 before the first
    ULONGLONG    LastAnswerTick = 0;        // when it came
    GameStateDump LastLoading;
    ULONGLONG    MadeTick = 0;              // when this fixture was made, for its time split at its end
    PlayTimeTally MadeTally;
    float        GainX = 2.0f, GainY = 2.0f;   // cursor movement per pointer pixel, learnt while moving
    int          PreviousAnswerFrame = -1;  // the answer before the last one, for a frame's length
    ULONGLONG    PreviousAnswerTick = 0;
    bool         PendingRelease = false;    // an up sent whose frames are not yet seen
    int          ReleaseFrame = 0;          // the first answer's frame that counts as past the release
    std::function<bool(const GameStateDump&)> ReleaseSeen;   // an answer that shows the poll took the ups
    std::string  Failure;
};

// The town's time of day ("Calendar:") seen over some frames: standing (the game paused),
// running, or stopped with the pause key when it runs (a press when it stands already
// would let it run). `last`, when given, takes the last dump seen.
bool WaitForTheTownsTimeToStand(PlayThrough& play, GameStateDump* last = nullptr);
bool TheTownsTimeRuns(PlayThrough& play);
bool PauseTheTownsTime(PlayThrough& play);
