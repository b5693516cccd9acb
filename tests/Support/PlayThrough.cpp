#include "PlayThrough.h"
#include "TestFiles.h"
#include "ProcessTestSupport.h"

#include <windows.h>
#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

int ScanCodeOfKey(const std::string& name)
{
    static const struct { const char* Name; int Code; } Named[] = {
        { "Escape", 0x01 }, { "minus", 0x0C }, { "equal", 0x0D }, { "BackSpace", 0x0E }, { "Tab", 0x0F },
        { "Return", 0x1C }, { "Control_L", 0x1D }, { "ctrl", 0x1D }, { "grave", 0x29 }, { "Shift_L", 0x2A },
        { "shift", 0x2A }, { "comma", 0x33 }, { "period", 0x34 }, { "slash", 0x35 }, { "Shift_R", 0x36 },
        { "Alt_L", 0x38 }, { "alt", 0x38 }, { "space", 0x39 }, { "F11", 0x57 }, { "F12", 0x58 },
        { "Control_R", 0x9D }, { "Home", 0xC7 }, { "Up", 0xC8 }, { "Prior", 0xC9 }, { "Left", 0xCB },
        { "Right", 0xCD }, { "End", 0xCF }, { "Down", 0xD0 }, { "Next", 0xD1 }, { "Insert", 0xD2 },
        { "Delete", 0xD3 },
    };
    for (const auto& key : Named) {
        if (name == key.Name) {
            return key.Code;
        }
    }
    if (name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
        return 0x3B + (name[1] - '1');         // F1 to F9
    }
    if (name == "F10") {
        return 0x44;
    }
    if (name.size() == 1) {
        static const char* const Rows[] = { "1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm" };
        static const int         RowStart[] = { 0x02, 0x10, 0x1E, 0x2C };
        for (int row = 0; row < 4; row++) {
            if (const char* at = strchr(Rows[row], name[0])) {
                return RowStart[row] + (int)(at - Rows[row]);
            }
        }
    }
    return -1;
}

namespace {

const wchar_t* const DumpFile       = L"StateDump.txt";
const wchar_t* const RequestFile    = L"StateDump.request";
const wchar_t* const RequestNewFile = L"StateDump.request.new";
const DWORD          PollMs         = 20;
const DWORD          ReaskMs        = Ceiling::ReaskMs;    // a request taken and unanswered this long is asked again
const DWORD          LoadCeilingMs  = Ceiling::LoadMs;  // a whole load, once the game says it is loading
const DWORD          CommandMs      = Ceiling::CommandMs;   // one xdotool or screenshot command
const int            MoveAttempts   = 16;
const DWORD          LateMoveMs     = Ceiling::PointerShowMs;    // how long a pointer move may take to show
const float          MoveTolerance  = 1.5f;    // cursor units from the target
const int            HoldFrames     = 2;       // frames a key or button stays down, and up

// The fixture whose last input's release is still waited for (PlayThrough::SettleRelease):
// an input command run from outside it (RunUnixCommand) lets the game see that release first.
PlayThrough* ReleaseOwner = nullptr;


std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

int   ToInt(const std::vector<std::string>& fields, size_t i) { return i < fields.size() ? atoi(fields[i].c_str()) : 0; }
float ToFloat(const std::vector<std::string>& fields, size_t i) { return i < fields.size() ? (float)atof(fields[i].c_str()) : 0.0f; }

std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());   // commands and file names are ASCII
}

bool FileThere(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The X key name of one character typed in a town name or a save name.
std::string KeyOfCharacter(char c)
{
    if (c == ' ') {
        return "space";
    }
    if (c == ',') {
        return "comma";
    }
    if (c == '.') {
        return "period";
    }
    if (c >= 'A' && c <= 'Z') {
        return std::string(1, (char)(c - 'A' + 'a'));
    }
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return std::string(1, c);
    }
    return "";
}

// The buttons (1 left, 3 right) and keys an xdotool command of downs sends ("mousedown 1",
// "keydown Control_R keydown BackSpace", "keydown alt+F4"): false when some part of it is
// not told by the dump.
struct DownsOfCommand {
    std::vector<int> Keys;
    bool             Left = false, Right = false;
};

bool ReadDowns(const std::string& command, DownsOfCommand* downs)
{
    const std::vector<std::string> words = Split(command, ' ');
    if (words.size() % 2 != 0) {
        return false;
    }
    for (size_t i = 0; i + 1 < words.size(); i += 2) {
        if (words[i] == "mousedown" && (words[i + 1] == "1" || words[i + 1] == "3")) {
            (words[i + 1] == "1" ? downs->Left : downs->Right) = true;
        } else if (words[i] == "keydown") {
            for (const std::string& key : Split(words[i + 1], '+')) {
                const int code = ScanCodeOfKey(key);
                if (code < 0) {
                    return false;
                }
                downs->Keys.push_back(code);
            }
        } else {
            return false;
        }
    }
    return !downs->Keys.empty() || downs->Left || downs->Right;
}

// What an answer shows once the game's poll has taken the downs of such a command (every
// button and key of it down), or their ups (every one up). Empty when the dump cannot tell.
std::function<bool(const GameStateDump&)> PollSeenBy(const std::string& command, bool down)
{
    DownsOfCommand downs;
    if (!ReadDowns(command, &downs)) {
        return nullptr;
    }
    return [downs, down](const GameStateDump& d) {
        if ((downs.Left && d.LeftButtonDown != down) || (downs.Right && d.RightButtonDown != down)) {
            return false;
        }
        for (int code : downs.Keys) {
            if (d.IsKeyDown(code) != down) {
                return false;
            }
        }
        return true;
    };
}

// The tally of the whole test program, and the call that is adding to it: only the
// outermost call of the fixture counts its time, less what a load took meanwhile.
PlayTimeTally Tally;
int           TallyDepth = 0;
ULONGLONG     TallyCarved = 0;                 // loading time inside the outermost call

class TallyScope {
public:
    explicit TallyScope(PlayTimeTally::Kind kind) : Kind(kind), Start(GetTickCount64()), Outer(TallyDepth++ == 0)
    {
        if (Outer) {
            TallyCarved = 0;
        }
    }
    ~TallyScope()
    {
        TallyDepth--;
        if (Outer) {
            const ULONGLONG spent = GetTickCount64() - Start;
            Tally.Ms[Kind] += spent > TallyCarved ? spent - TallyCarved : 0;
            Tally.Calls[Kind]++;
        }
    }
    TallyScope(const TallyScope&) = delete;
    TallyScope& operator=(const TallyScope&) = delete;

private:
    PlayTimeTally::Kind Kind;
    ULONGLONG           Start;
    bool                Outer;
};

// A loading screen's answer: the time since the request (or the last answer) went by in a load.
void TallyLoading(ULONGLONG ms)
{
    Tally.Ms[PlayTimeTally::LOADING] += ms;
    Tally.Calls[PlayTimeTally::LOADING]++;
    if (TallyDepth > 0) {
        TallyCarved += ms;
    }
}

}  // namespace

PlayTimeTally CurrentPlayTimeTally()
{
    return Tally;
}

PlayTimeTally PlayTimeTally::Since(const PlayTimeTally& earlier) const
{
    PlayTimeTally d;
    for (int k = 0; k < KINDS; k++) {
        d.Ms[k] = Ms[k] - earlier.Ms[k];
        d.Calls[k] = Calls[k] - earlier.Calls[k];
    }
    d.Frames = Frames - earlier.Frames;
    d.Dumps = Dumps - earlier.Dumps;
    d.CommandMs = CommandMs - earlier.CommandMs;
    d.Commands = Commands - earlier.Commands;
    return d;
}

std::string PlayTimeTally::Describe(ULONGLONG wallMs) const
{
    static const char* const Names[KINDS] = { "start", "loading", "frames", "input", "screenshots", "log" };
    ULONGLONG counted = 0;
    std::string text;
    char part[96];
    for (int k = 0; k < KINDS; k++) {
        counted += Ms[k];
        if (Ms[k] == 0 && Calls[k] == 0) {
            continue;
        }
        snprintf(part, sizeof(part), "%s%s %.1f s (%d)", text.empty() ? "" : ", ", Names[k], (double)Ms[k] / 1000.0, Calls[k]);
        text += part;
    }
    snprintf(part, sizeof(part), "; other %.1f s; %d game frames (%.2f s a frame) in %d answers; %d Unix commands %.1f s",
             (double)(wallMs > counted ? wallMs - counted : 0) / 1000.0, Frames,
             Frames > 0 ? (double)(Ms[FRAMES] + Ms[INPUT] + Ms[SCREENSHOT]) / 1000.0 / Frames : 0.0, Dumps, Commands,
             (double)CommandMs / 1000.0);
    return text + part;
}

// ---------------------------------------------------------------------------------
// The time base
// ---------------------------------------------------------------------------------

double PlayTimeScale()
{
    static const double scale = [] {
        const char* text = getenv("TESSARY_PLAY_TIME_SCALE");
        const double value = text ? atof(text) : 0.0;
        return value > 0.0 && value <= 100.0 ? value : 1.0;
    }();
    return scale;
}

DWORD PlayCeilingMs(DWORD nominal)
{
    const double scaled = (double)nominal * PlayTimeScale();
    return scaled >= 4.0e9 ? (DWORD)4000000000u : (DWORD)scaled;
}

PlayDeadline::PlayDeadline(DWORD nominal) : Nominal(nominal), End(GetTickCount64() + PlayCeilingMs(nominal)) {}

bool PlayDeadline::Passed() const
{
    return GetTickCount64() >= End;
}

bool PlayDeadline::Renew()
{
    if (Renewals >= 2) {
        return false;
    }
    Renewals++;
    End = GetTickCount64() + PlayCeilingMs(Nominal);
    return true;
}

DWORD PlayDeadline::Left() const
{
    const ULONGLONG now = GetTickCount64();
    return now >= End ? 0 : (DWORD)std::min<ULONGLONG>(End - now, 0xFFFFFFF0ull);
}

std::string PlayDeadline::Describe() const
{
    return std::to_string(PlayCeilingMs(Nominal)) + " ms";
}

bool PollUntil(const std::function<bool()>& done, DWORD milliseconds)
{
    const PlayDeadline deadline(milliseconds);
    while (!done()) {
        if (deadline.Passed()) {
            return false;
        }
        Sleep(std::min<DWORD>(50, deadline.Left()));
    }
    return true;
}

std::string WaitForFileBytes(const std::wstring& path, DWORD milliseconds)
{
    std::string bytes;
    PollUntil([&] { return !(bytes = ReadFileBytes(path)).empty(); }, milliseconds);
    return bytes;
}

// ---------------------------------------------------------------------------------
// The log
// ---------------------------------------------------------------------------------

std::vector<std::string> UnexplainedErrorLines(const std::vector<std::string>& log, const std::vector<std::string>& explained)
{
    std::vector<std::string> lines;
    std::vector<int>         counts;
    for (const std::string& line : log) {
        if (line.find("Error") == std::string::npos) {
            continue;
        }
        bool isExplained = false;
        for (const std::string& known : explained) {
            // A known line's start, or with one "*" its start and its end around any middle.
            const size_t star = known.find('*');
            if (star == std::string::npos) {
                isExplained = isExplained || line.rfind(known, 0) == 0;
                continue;
            }
            const std::string head = known.substr(0, star), tail = known.substr(star + 1);
            isExplained = isExplained || (line.size() >= head.size() + tail.size() && line.rfind(head, 0) == 0 &&
                                          line.compare(line.size() - tail.size(), tail.size(), tail) == 0);
        }
        if (isExplained) {
            continue;
        }
        const auto seen = std::find(lines.begin(), lines.end(), line);
        if (seen == lines.end()) {
            lines.push_back(line);
            counts.push_back(1);
        } else {
            counts[(size_t)(seen - lines.begin())]++;
        }
    }
    for (size_t i = 0; i < lines.size(); i++) {
        if (counts[i] > 1) {
            lines[i] += " (" + std::to_string(counts[i]) + " times)";
        }
    }
    return lines;
}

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

// ---------------------------------------------------------------------------------
// The state dump
// ---------------------------------------------------------------------------------

bool GameStateDump::Parse(const std::string& text)
{
    *this = GameStateDump();
    for (std::string line : Split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            Lines.push_back(line);
        }
    }
    if (Lines.size() < 2 || Lines.front().rfind("StateDump:", 0) != 0 || Lines.back() != "End") {
        return false;
    }
    for (const std::string& line : Lines) {
        const std::vector<std::string> f = Split(line, '\t');
        const std::string& key = f[0];
        if (key == "Frame:") {
            Frame = ToInt(f, 1);
        } else if (key == "Played:") {
            PlayedSeconds = ToFloat(f, 1);
        } else if (key == "RunTime:") {
            RunSeconds = f.size() > 1 ? atof(f[1].c_str()) : 0.0;
        } else if (key == "Loading:") {
            Loading = ToInt(f, 1) != 0;
            LoadProgress = ToFloat(f, 2);
        } else if (key == "WorldFrames:") {
            WorldFrames = ToInt(f, 1);
        } else if (key == "Transparent:") {
            TransparentFrames = ToInt(f, 1);
            TransparentMeshes = ToInt(f, 2);
        } else if (key == "GameState:") {
            GameState = ToInt(f, 1);
        } else if (key == "GameFlowState:") {
            GameFlowState = ToInt(f, 1);
        } else if (key == "GameStatus:") {
            GameStatus = ToInt(f, 1);
        } else if (key == "InGame:") {
            InGame = ToInt(f, 1);
        } else if (key == "WindowFocused:") {
            WindowFocused = ToInt(f, 1);
        } else if (key == "Cursor:") {
            CursorX = ToFloat(f, 1);
            CursorY = ToFloat(f, 2);
        } else if (key == "Buttons:") {
            LeftButtonDown = ToInt(f, 1) != 0;
            RightButtonDown = ToInt(f, 2) != 0;
        } else if (key == "KeysDown:") {
            for (size_t i = 1; i < f.size(); i++) {
                KeysDown.push_back(ToInt(f, i));
            }
        } else if (key == "Levels:") {
            Levels = ToInt(f, 1);
        } else if (key == "Objects:") {
            for (size_t i = 1; i < f.size(); i++) {
                Objects.push_back(ToInt(f, i));
            }
        } else if (key == "Camera:" && f.size() >= 9) {
            HasCamera = true;
            CameraMode = ToInt(f, 1);
            EyeX = ToFloat(f, 2);
            EyeY = ToFloat(f, 3);
            EyeZ = ToFloat(f, 4);
            TargetX = ToFloat(f, 5);
            TargetZ = ToFloat(f, 6);
            Zoom = ToFloat(f, 7);
            LeastZoom = ToFloat(f, 8);
        } else if (key == "EditorMode:" && f.size() >= 3) {
            HasEditor = true;
            EditorLayout = ToInt(f, 1);
        } else if (key == "EditorCamera:" && f.size() >= 13) {
            EditorCameraMode = ToInt(f, 1);
            OrbitDistance = ToFloat(f, 2);
            OrbitPitch = ToFloat(f, 3);
            OrbitYaw = ToFloat(f, 4);
            for (int i = 0; i < 3; i++) {
                OrbitTarget[i] = ToFloat(f, 5 + (size_t)i);
                EditorEye[i] = ToFloat(f, 8 + (size_t)i);
            }
            FlySpeed = ToFloat(f, 11);
            AlternativeCamera = ToInt(f, 12);
        } else if (key == "Selection:" && f.size() >= 5) {
            SelectedMesh = ToInt(f, 1);
            HasCurrentAssembly = ToInt(f, 2);
            HasSelectedObject = ToInt(f, 3);
            ErrorLineTests = ToInt(f, 4);
        } else if (key == "Ground:" && f.size() >= 3) {
            GroundUnderEye = ToFloat(f, 1);
            GroundUnderTarget = ToFloat(f, 2);
        } else if (key == "Production:" && f.size() >= 3) {
            NewestProducing = ToInt(f, 1);
            for (size_t i = 3; i < f.size() && (int)(i - 3) < ToInt(f, 2); i++) {
                NewestUpgradeLevels.push_back(ToInt(f, i));
            }
        } else if (key == "Panel:" && f.size() >= 9) {
            Panels.push_back({ ToInt(f, 1), f[2], ToFloat(f, 3), ToInt(f, 4), ToFloat(f, 5), ToFloat(f, 6), ToFloat(f, 7),
                               ToFloat(f, 8) });
        } else if (key == "Control:" && f.size() >= 9) {
            DumpedControl control;
            control.Panel = ToInt(f, 1);
            control.Kind = f[2];
            control.Name = f[3];
            control.X = ToFloat(f, 4);
            control.Y = ToFloat(f, 5);
            control.Width = ToFloat(f, 6);
            control.Height = ToFloat(f, 7);
            control.State = f[8];
            control.Text = f.size() > 9 ? f[9] : "";
            Controls.push_back(control);
        }
    }
    return true;
}

std::string GameStateDump::Situation() const
{
    std::string text = "frame " + std::to_string(Frame) + ", played " + std::to_string((int)PlayedSeconds) + " s";
    const std::vector<std::string> speed = Fields("Speed:");
    if (speed.size() > 2) {
        text += ", speed " + speed[1] + " (time scale " + speed[2] + ")";
    }
    const std::vector<std::string> calendar = Fields("Calendar:");
    if (calendar.size() > 5) {
        text += ", day " + calendar[1] + " month " + calendar[3] + " time " + calendar[5];
    }
    text += ", panels";
    for (const DumpedPanel& panel : Panels) {
        text += " " + std::to_string(panel.Id);
    }
    text += ", cursor " + std::to_string((int)CursorX) + "," + std::to_string((int)CursorY);
    return text;
}

bool GameStateDump::IsPanelVisible(int id) const
{
    for (const DumpedPanel& panel : Panels) {
        if (panel.Id == id) {
            return true;
        }
    }
    return false;
}

float GameStateDump::PanelAlpha(int id) const
{
    for (const DumpedPanel& panel : Panels) {
        if (panel.Id == id) {
            return panel.Alpha;
        }
    }
    return 0.0f;
}

bool GameStateDump::IsKeyDown(int scanCode) const
{
    for (int code : KeysDown) {
        if (code == scanCode) {
            return true;
        }
    }
    return false;
}

const DumpedControl* GameStateDump::FindControl(int panel, const std::string& name) const
{
    for (const DumpedControl& control : Controls) {
        if (control.Panel == panel && control.Name == name) {
            return &control;
        }
    }
    return nullptr;
}

std::vector<std::string> GameStateDump::Fields(const std::string& key) const
{
    for (const std::string& line : Lines) {
        std::vector<std::string> fields = Split(line, '\t');
        if (fields[0] == key) {
            return fields;
        }
    }
    return {};
}

std::vector<float> GameStateDump::Numbers(const std::string& key) const
{
    std::vector<float> values;
    const std::vector<std::string> f = Fields(key);
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back((float)atof(f[i].c_str()));
    }
    return values;
}

// ---------------------------------------------------------------------------------
// Unix commands
// ---------------------------------------------------------------------------------

/*
================
PlayThrough::RunUnixCommand

Wine starts a program that is no Windows program as a Unix process in the working
folder, with this process's environment (DISPLAY among it), but hands back no process
handle: the command runs in the process's Unix command runner (below), which writes its
output and then its exit code into files.
================
*/
bool PlayThrough::RunUnixCommand(const std::string& command, DWORD milliseconds, std::string* output,
                                 std::string* failure)
{
    if (ReleaseOwner && (command.rfind("xdotool", 0) == 0 || command.rfind("xwd", 0) == 0) && !ReleaseOwner->SettleRelease()) {
        if (failure) {
            *failure = "the last input's release was not seen before: " + command + " (" + ReleaseOwner->LastFailure() + ")";
        }
        return false;
    }
    return RunCommand(command, milliseconds, output, failure);
}

// ---------------------------------------------------------------------------------
// The Unix command runner
// ---------------------------------------------------------------------------------

/*
================
UnixCommandRunner

Starting a Unix process from a Windows one costs Wine some 30 ms (70 and more on a busy
machine), which every press and release of the fixture's input paid. One bash loop per
test process, started by its first command in the working folder of that moment, runs the
commands instead: the fixture writes command N into "N.req" of the runner's folder (by a
rename, so it is whole when seen), the loop runs it in a subshell with its output in
"N.out" and then writes its exit code and a line end into "N.code"; it looks for the next
request every 4 ms, sleeping on a read of its own FIFO rather than starting a sleep. Its
environment is this process's when it started (a command that needs another names it, as
RunProgramFromUnixShell does). The runner lives as long as this process: a thread of the
process writes a byte into "lease" every 5 s through a handle kept open (no allocation in
it while the process may be ending), and the loop ends 30 s after the lease last moved, or
at once when the process's exit writes "stop" (or a command of its own does); it then waits,
at most a second, until the fixture has taken its last command's answer ("N.code" deleted),
moves its folder away in one rename and removes it. A runner whose folder is gone (it
ended), that was started in another working folder, or whose command outlasted its
ceiling, is replaced by a new one.
================
*/
namespace {

class UnixCommandRunner {
public:
    bool Run(const std::string& command, DWORD milliseconds, int* code, std::string* output, std::string* failure);

private:
    bool Start(std::string* failure);
    static DWORD WINAPI LeaseThread(void*);
    static void StopAtExit();

    std::wstring StartFolder;                  // the working folder the runner was started in
    std::wstring Folder;                       // its request folder, a full path
    int          Next = 1;
    bool         Started = false;
};

UnixCommandRunner Runner;
CRITICAL_SECTION  RunnerLock;                  // one command at a time
CRITICAL_SECTION  LeaseLock;                   // the folder the lease thread and the exit write to
HANDLE            Lease = INVALID_HANDLE_VALUE;   // the lease file of the runner in use
std::wstring*     StopFile = nullptr;          // and its stop file, written at the exit

const char* const RunnerScript =
    "d=$1\n"
    "mkfifo \"$d/tick\" && exec 3<>\"$d/tick\" || exit 1\n"
    ": >\"$d/seen\"\n"
    "last=$SECONDS next=1\n"
    "while [ ! -e \"$d/stop\" ]; do\n"
    "    if [ -e \"$d/$next.req\" ]; then\n"
    "        IFS= read -r -d '' cmd <\"$d/$next.req\"\n"
    "        ( eval \"$cmd\" ) >\"$d/$next.out\" 2>&1 </dev/null\n"
    "        echo $? >\"$d/$next.code\"\n"
    "        next=$((next + 1)) last=$SECONDS\n"
    "        continue\n"
    "    fi\n"
    "    if [[ \"$d/lease\" -nt \"$d/seen\" ]]; then\n"
    "        : >\"$d/seen\"\n"
    "        last=$SECONDS\n"
    "    elif (( SECONDS - last > 30 )); then\n"
    "        break\n"
    "    fi\n"
    "    read -t 0.004 -u 3\n"
    "done\n"
    "n=$((next - 1)) i=0\n"
    "while [ -e \"$d/$n.code\" ] && (( i++ < 250 )); do read -t 0.004 -u 3; done\n"
    "mv \"$d\" \"$d.ended\" && exec rm -rf \"$d.ended\"\n";

std::wstring CurrentFolder()
{
    wchar_t folder[MAX_PATH * 2] = {};
    const DWORD length = GetCurrentDirectoryW(MAX_PATH * 2, folder);
    return length > 0 && length < MAX_PATH * 2 ? std::wstring(folder, length) : std::wstring();
}

DWORD WINAPI UnixCommandRunner::LeaseThread(void*)
{
    for (;;) {
        Sleep(5000);
        EnterCriticalSection(&LeaseLock);
        if (Lease != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            SetFilePointer(Lease, 0, nullptr, FILE_BEGIN);
            WriteFile(Lease, "\n", 1, &written, nullptr);
        }
        LeaveCriticalSection(&LeaseLock);
    }
}

void UnixCommandRunner::StopAtExit()
{
    EnterCriticalSection(&LeaseLock);
    if (StopFile && !StopFile->empty()) {
        WriteFileBytes(*StopFile, "\n");
    }
    LeaveCriticalSection(&LeaseLock);
}

bool UnixCommandRunner::Start(std::string* failure)
{
    static bool first = true;
    if (first) {
        first = false;
        StopFile = new std::wstring();         // left for the exit
        atexit(StopAtExit);
        if (HANDLE thread = CreateThread(nullptr, 0, LeaseThread, nullptr, 0, nullptr)) {
            CloseHandle(thread);
        }
    }
    if (Started && FileThere(Folder)) {
        WriteFileBytes(Folder + L"\\stop", "\n");   // the runner replaced ends
    }
    static int serial = 0;
    const std::string name = "PlayUnixRunner" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++serial);
    StartFolder = CurrentFolder();
    Folder = StartFolder + L"\\" + Widen(name);
    Next = 1;
    Started = false;
    const bool made = CreateDirectoryW(Folder.c_str(), nullptr) && WriteFileBytes(Folder + L"\\runner.sh", RunnerScript);
    EnterCriticalSection(&LeaseLock);
    if (Lease != INVALID_HANDLE_VALUE) {
        CloseHandle(Lease);
    }
    Lease = made ? CreateFileW((Folder + L"\\lease").c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)
                 : INVALID_HANDLE_VALUE;
    *StopFile = Folder + L"\\stop";
    LeaveCriticalSection(&LeaseLock);
    if (!made || Lease == INVALID_HANDLE_VALUE) {
        *failure = "the Unix command runner's folder could not be made: " + name;
        return false;
    }
    PROCESS_INFORMATION info = {};
    if (!StartChildProcess(L"", L"Z:\\bin\\bash " + Widen(name) + L"/runner.sh " + Widen(name), nullptr, &info)) {
        *failure = "the Unix command runner did not start (" + std::to_string(GetLastError()) + ")";
        return false;
    }
    if (info.hProcess) {
        CloseHandle(info.hProcess);
    }
    if (info.hThread) {
        CloseHandle(info.hThread);
    }
    Started = true;
    return true;
}

bool UnixCommandRunner::Run(const std::string& command, DWORD milliseconds, int* code, std::string* output,
                            std::string* failure)
{
    // A runner that ended (its folder gone) or that runs in another working folder is
    // replaced; a request the ended runner had not taken is sent once more to the new one.
    for (int attempt = 0; attempt < 2; attempt++) {
        if (!Started || !FileThere(Folder) || CurrentFolder() != StartFolder) {
            if (!Start(failure)) {
                return false;
            }
        }
        const std::wstring base = Folder + L"\\" + std::to_wstring(Next);
        const std::wstring request = base + L".req", done = base + L".code", out = base + L".out";
        if (!WriteFileBytes(request + L".new", command) ||
            !MoveFileExW((request + L".new").c_str(), request.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            Started = false;                   // the folder went with its runner: a new one
            continue;
        }
        Next++;
        const PlayDeadline deadline(milliseconds);
        for (;;) {
            const std::string text = ReadFileBytes(done);
            if (!text.empty() && text.back() == '\n') {
                *code = atoi(text.c_str());
                *output = ReadFileBytes(out);
                DeleteFileW(request.c_str());
                DeleteFileW(done.c_str());
                DeleteFileW(out.c_str());
                return true;
            }
            if (!FileThere(Folder)) {
                break;                         // the runner ended before it took the request
            }
            if (deadline.Passed()) {
                // The runner still runs it: the next command goes to a new one.
                WriteFileBytes(Folder + L"\\stop", "\n");
                Started = false;
                *failure = "the Unix command did not end within " + deadline.Describe() + ": " + command;
                return false;
            }
            Sleep(2);
        }
    }
    *failure = "the Unix command runner ended twice before it ran: " + command;
    return false;
}

}  // namespace

bool PlayThrough::RunCommand(const std::string& command, DWORD milliseconds, std::string* output, std::string* failure)
{
    static INIT_ONCE once = INIT_ONCE_STATIC_INIT;
    InitOnceExecuteOnce(
        &once,
        [](INIT_ONCE*, void*, void**) -> BOOL {
            InitializeCriticalSection(&RunnerLock);
            InitializeCriticalSection(&LeaseLock);
            return TRUE;
        },
        nullptr, nullptr);
    auto fail = [failure](const std::string& why) {
        if (failure) {
            *failure = why;
        }
        return false;
    };
    if (command.find('"') != std::string::npos || command.find('\\') != std::string::npos) {
        return fail("a Unix command may hold no double quote and no backslash: " + command);
    }
    const TallyScope scope(command.rfind("xwd ", 0) == 0 ? PlayTimeTally::SCREENSHOT : PlayTimeTally::INPUT);
    struct CommandClock {
        ULONGLONG Start = GetTickCount64();
        ~CommandClock()
        {
            Tally.CommandMs += GetTickCount64() - Start;
            Tally.Commands++;
        }
    } commandClock;
    int code = 0;
    std::string text, why;
    EnterCriticalSection(&RunnerLock);
    const bool ran = Runner.Run(command, milliseconds, &code, &text, &why);
    LeaveCriticalSection(&RunnerLock);
    if (!ran) {
        return fail(why);
    }
    if (output) {
        *output = text;
    }
    if (code != 0) {
        return fail("the Unix command ended with " + std::to_string(code) + ": " + command + "\n" + text);
    }
    return true;
}

bool RunUnixShellCommand(const std::string& command, DWORD milliseconds, std::string* output, std::string* failure)
{
    return PlayThrough::RunUnixCommand(command, milliseconds, output, failure);
}

// ---------------------------------------------------------------------------------
// The game process
// ---------------------------------------------------------------------------------

PlayThrough::PlayThrough(const std::wstring& program, const std::wstring& windowClass)
    : Program(program), WindowClass(windowClass), MadeTick(GetTickCount64()), MadeTally(CurrentPlayTimeTally()) {}

PlayThrough::~PlayThrough()
{
    if (ReleaseOwner == this) {
        ReleaseOwner = nullptr;
    }
    const ULONGLONG wall = GetTickCount64() - MadeTick;
    printf("[ split ] the whole play, %.1f s: %s\n", (double)wall / 1000.0,
           CurrentPlayTimeTally().Since(MadeTally).Describe(wall).c_str());
    fflush(stdout);
    if (Game.Info.hProcess && !HasExited()) {
        if (GameWindow) {
            PostMessageW(GameWindow, WM_CLOSE, 0, 0);
        }
        WaitExit(Ceiling::StepMs);                       // the process object ends it when it does not
    }
}

bool PlayThrough::Fail(const std::string& why)
{
    Failure = why;
    return false;
}

bool WritePlayResolution()
{
    const char* text = getenv("TESSARY_PLAY_RESOLUTION");
    int width = 0, height = 0;
    const bool resized = text && sscanf(text, "%dx%d", &width, &height) == 2 && width >= 320 && height >= 180;
    // The ambient occlusion's map scale a player's file may set (0: off, a white ambient map
    // without the normal-depth pass, the occlusion and its blur), for suites whose checks
    // do not look at it (the first game's does, at the shipped default).
    const char* occlusion = getenv("TESSARY_PLAY_SSAO_MAP_SCALE");
    if (!resized && !occlusion) {
        return true;
    }
    char* occlusionEnd = nullptr;
    const double scale = occlusion ? strtod(occlusion, &occlusionEnd) : 0.0;
    if (occlusion && (occlusionEnd == occlusion || *occlusionEnd || scale < 0.0 || scale > 1.0)) {
        return false;
    }
    std::string config = ReadFileBytes(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg");
    if (occlusion) {
        const size_t line = config.find("SLD_SSAO_MAP_SCALE");
        if (line == std::string::npos) {
            return false;
        }
        char value[32];
        snprintf(value, sizeof(value), "%f", scale);
        config.replace(line, config.find_first_of("\r\n", line) - line, std::string("SLD_SSAO_MAP_SCALE\t") + value);
    }
    if (resized) {
        const size_t at = config.find("Resolution:");
        if (at == std::string::npos) {
            return false;
        }
        const size_t end = config.find('\n', at);
        config.replace(at, end == std::string::npos ? std::string::npos : end - at,
                       "Resolution: " + std::to_string(width) + " " + std::to_string(height));
        // The borderless window at the desktop's corner: the software cursor takes the
        // captioned window's client origin off after scaling to the back buffer, so that under
        // a small one the GUI's bottom band (the build menu's bar) lies beyond the pointer's reach.
        const size_t type = config.find("CHO_WINDOWTYPE");
        if (type == std::string::npos) {
            return false;
        }
        config.replace(type, config.find_first_of("\r\n", type) - type, "CHO_WINDOWTYPE\t0");
        printf("[ start ] the player's configuration at %d x %d in the borderless window%s%s\n", width, height,
               occlusion ? ", ambient occlusion map scale " : "", occlusion ? occlusion : "");
    } else {
        printf("[ start ] the player's default configuration, ambient occlusion map scale %s\n", occlusion);
    }
    return WriteFileBytes(L"GameConfiguration.cfg", config);
}

bool PlayThrough::Start(bool freshPlayer)
{
    const TallyScope scope(PlayTimeTally::START);
    DeleteFileW(DumpFile);
    DeleteFileW(RequestFile);
    DeleteFileW(RequestNewFile);
    DeleteFileW(L"TessaryLog.txt");
    if (freshPlayer) {
        for (const wchar_t* file : { L"GameProfile.txt", L"GameConfiguration.cfg", L"GalaxyLocalStore.txt" }) {
            DeleteFileW(file);
        }
        DeleteTree(L"Saves");
        DeleteTree(L"Screenshots");
        if (!WritePlayResolution()) {
            return Fail("the configuration of TESSARY_PLAY_RESOLUTION could not be written");
        }
    }
    if (!CopyFileW((ProgramFolder() + L"\\" + Program).c_str(), Program.c_str(), FALSE) ||
        !CopyFileW((ProgramFolder() + L"\\discord_game_sdk.dll").c_str(), L"discord_game_sdk.dll", FALSE)) {
        return Fail("the built program could not be copied into the working folder");
    }
    // The editor's cube map bake runs the programs installed beside it.
    if (Program == L"Shadewright.exe") {
        for (const wchar_t* companion : { L"texassemble.exe", L"texconv.exe", L"CleanCubemapCache.cmd" }) {
            if (!CopyFileW((ProgramFolder() + L"\\" + companion).c_str(), companion, FALSE)) {
                return Fail("the editor's bake programs could not be copied into the working folder");
            }
        }
    }
    if (!Game.Start(Program)) {
        return Fail("the game did not start");
    }
    GameWindow = WaitForProcessWindow(Game.Info.dwProcessId, WindowClass.c_str(), PlayCeilingMs(Ceiling::PlayMs));
    return GameWindow ? true : Fail("the game opened no window");
}

bool PlayThrough::StartEditor(int frames, GameStateDump* first, bool freshPlayer)
{
    const ULONGLONG from = GetTickCount64();
    if (!Start(freshPlayer)) {
        return false;
    }
    if (WaitForLogLine("Shadewright started", Ceiling::StartUpMs) < 0) {
        return Fail("the editor did not start: " + Failure);
    }
    const ULONGLONG started = GetTickCount64();
    if (!WaitFrames(frames, Ceiling::StartUpMs, first)) {
        return Fail("the editor's first frames: " + Failure);
    }
    printf("[ start ] the editor started in %llu ms, its first %d frames took %llu ms more\n",
           (unsigned long long)(started - from), frames, (unsigned long long)(GetTickCount64() - started));
    return true;
}

int PlayThrough::WaitExit(DWORD milliseconds)
{
    return Game.WaitExit(PlayCeilingMs(milliseconds));
}

bool PlayThrough::HasExited()
{
    return Game.Info.hProcess && WaitForSingleObject(Game.Info.hProcess, 0) == WAIT_OBJECT_0;
}

std::vector<std::string> PlayThrough::Log() const
{
    if (PendingRelease) {
        const_cast<PlayThrough*>(this)->SettleRelease();   // the log of the frames past the last input
    }
    return ReadLogLines();
}

int PlayThrough::WaitForLogLine(const std::string& line, DWORD milliseconds, int from, bool prefix)
{
    const TallyScope scope(PlayTimeTally::LOG);
    if (!SettleRelease()) {
        return -1;
    }
    const PlayDeadline deadline(milliseconds);
    for (;;) {
        const bool last = deadline.Passed();
        const std::vector<std::string> log = ReadLogLines();
        for (size_t i = (size_t)(from < 0 ? 0 : from); i < log.size(); i++) {
            if (prefix ? log[i].rfind(line, 0) == 0 : log[i] == line) {
                return (int)i;
            }
        }
        if (last) {
            Fail("no log line " + std::string(prefix ? "starting with " : "") + "<" + line + ">");
            return -1;
        }
        Sleep(100);
    }
}

// ---------------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------------

/*
================
PlayThrough::DumpBy

The old answer is removed first and the request appears by a rename, so the game never
reads half a request; the answer is taken only when it names this request's token. A
request that the game took (its file is gone) and did not answer within ReaskMs is asked
again under the same token: an answer can be lost (a dump file the game could not move
into place), and a second answer to one token is harmless. While a load holds the main
thread, the loading screen's thread answers with a short dump that says so.
================
*/
bool PlayThrough::DumpBy(GameStateDump* dump, const PlayDeadline& deadline, bool acceptLoading)
{
    const TallyScope scope(PlayTimeTally::FRAMES);
    ULONGLONG asked = GetTickCount64();
    std::string token;
    // Once the game says it is loading, a whole dump waits for the load's end under the
    // load's own ceiling, the longer of the two.
    std::unique_ptr<PlayDeadline> load;
    // A request the system would not write or move into place (a file of the exchange held
    // open a moment by another program) is written again until the wait's ceiling.
    auto ask = [&](bool again) {
        if (!again) {
            token = "play-" + std::to_string(Game.Info.dwProcessId) + "-" + std::to_string(++DumpSerial);
            DeleteFileW(DumpFile);
        }
        for (;;) {
            if (WriteFileBytes(RequestNewFile, token + "\n") &&
                MoveFileExW(RequestNewFile, RequestFile, MOVEFILE_REPLACE_EXISTING)) {
                return true;
            }
            if ((deadline.Passed() && (!load || load->Passed())) || HasExited()) {
                return false;
            }
            RewrittenRequests++;
            Sleep(PollMs);
        }
    };
    if (!ask(false)) {
        return Fail("the state-dump request could not be written within " + deadline.Describe());
    }
    ULONGLONG taken = 0;   // when the request was first seen gone
    for (;;) {
        const bool last = deadline.Passed() && (!load || load->Passed());
        if (FileThere(DumpFile)) {
            GameStateDump answer;
            if (answer.Parse(ReadFileBytes(DumpFile))) {
                const std::vector<std::string> request = answer.Fields("Request:");
                if (request.size() > 1 && request[1] == token) {
                    DeleteFileW(RequestFile);   // a request asked again and answered twice
                    if (answer.Loading && answer.Fields("GuiSize:").empty()) {   // the short dump, not a whole one of a load's last frame
                        LoadingAnswers++;
                        LastLoading = answer;
                    }
                    const ULONGLONG now = GetTickCount64();
                    if (LastAnswerFrame >= 0 && answer.Frame > LastAnswerFrame) {
                        Tally.Frames += answer.Frame - LastAnswerFrame;
                    }
                    Tally.Dumps++;
                    if (answer.Loading) {
                        TallyLoading(now - std::max(asked, LastAnswerTick));
                    }
                    asked = now;
                    PreviousAnswerFrame = LastAnswerFrame;
                    PreviousAnswerTick = LastAnswerTick;
                    LastAnswerFrame = answer.Frame;
                    LastAnswerTick = now;
                    if (!answer.Loading || acceptLoading) {
                        *dump = answer;
                        return true;
                    }
                    if (!load) {
                        load = std::make_unique<PlayDeadline>(LoadCeilingMs);
                    }
                    if (!ask(false)) {
                        return Fail("the state-dump request could not be written within " + deadline.Describe());
                    }
                    taken = 0;
                    Sleep(PollMs);
                    continue;
                }
            }
        }
        if (HasExited()) {
            DeleteFileW(RequestFile);
            return Fail("the game ended while a state dump was asked for");
        }
        if (last) {
            DeleteFileW(RequestFile);
            // A game that answers but never reaches the state differs from one that stopped
            // answering: the last answer's age tells them apart.
            const std::string seen = LastAnswerFrame < 0 ? std::string(", none answered yet")
                                                         : ", the last answer frame " + std::to_string(LastAnswerFrame) + " " +
                                                               std::to_string((GetTickCount64() - LastAnswerTick) / 1000) + " s ago";
            return Fail("no state dump within " + deadline.Describe() + (load ? " (the game was loading)" : "") + seen);
        }
        const ULONGLONG now = GetTickCount64();
        if (FileThere(RequestFile)) {
            taken = 0;
        } else if (taken == 0) {
            taken = now;
        } else if (now - taken >= PlayCeilingMs(ReaskMs)) {
            ReaskedDumps++;
            if (!ask(true)) {
                return Fail("the state-dump request could not be written again");
            }
            taken = 0;
        }
        Sleep(PollMs);
    }
}

/*
================
PlayThrough::SettleBy

The answers of frames before the release's frames are passed over; the first past them
(or one that says a load runs: the input started it, and the load is the next wait's)
settles the release and is the one kept. Every wait below takes its first answer so.
================
*/
bool PlayThrough::SettleBy(const PlayDeadline& deadline)
{
    GameStateDump seen;
    const bool settled = WaitForStateBy([](const GameStateDump&) { return true; }, deadline, &seen, true) || HasExited();
    ClearRelease();                            // a failure is the step's, not asked again by the next
    return settled;
}

void PlayThrough::ClearRelease()
{
    PendingRelease = false;
    if (ReleaseOwner == this) {
        ReleaseOwner = nullptr;
    }
}

bool PlayThrough::SettleRelease()
{
    if (!PendingRelease) {
        return true;
    }
    const TallyScope scope(PlayTimeTally::INPUT);
    return SettleBy(PlayDeadline(Ceiling::StepMs));
}

bool PlayThrough::Dump(GameStateDump* dump, DWORD milliseconds)
{
    return DumpAccepting(dump, milliseconds, false);
}

bool PlayThrough::DumpAny(GameStateDump* dump, DWORD milliseconds)
{
    return DumpAccepting(dump, milliseconds, true);
}

bool PlayThrough::DumpAccepting(GameStateDump* dump, DWORD milliseconds, bool acceptLoading)
{
    if (PendingRelease) {
        // The release's frames under a press's ceiling, the dump past them under its own.
        const TallyScope scope(PlayTimeTally::INPUT);
        const bool dumped = WaitForStateBy([](const GameStateDump&) { return true; },
                                           PlayDeadline(std::max(milliseconds, Ceiling::StepMs)), dump, acceptLoading);
        ClearRelease();
        return dumped;
    }
    return DumpBy(dump, PlayDeadline(milliseconds), acceptLoading);
}

bool PlayThrough::WaitForStateBy(const std::function<bool(const GameStateDump&)>& condition, const PlayDeadline& deadline,
                                 GameStateDump* last, bool acceptLoading)
{
    const TallyScope scope(PlayTimeTally::FRAMES);
    GameStateDump dump;
    // A whole answer that waited through a load (under the load's own ceiling) gives the
    // wait its whole ceiling again from the load's end: a load is no frame of the wait's.
    PlayDeadline wait = deadline;
    for (;;) {
        if (wait.Passed()) {
            return Fail("the state waited for did not come within " + wait.Describe());
        }
        const int loadingBefore = LoadingAnswers;
        if (!DumpBy(&dump, wait, acceptLoading)) {
            return false;
        }
        if (!acceptLoading && LoadingAnswers != loadingBefore) {
            wait.Renew();
        }
        if (last) {
            *last = dump;
        }
        if (PendingRelease) {
            if (!dump.Loading && dump.Frame < ReleaseFrame && ReleaseSeen && ReleaseSeen(dump)) {
                ReleaseFrame = std::min(ReleaseFrame, dump.Frame + 1);
            }
            if (!dump.Loading && dump.Frame < ReleaseFrame) {
                continue;                      // a frame that may not have seen the last release
            }
            ClearRelease();
        }
        if (condition(dump)) {
            return true;
        }
    }
}

bool PlayThrough::WaitForState(const std::function<bool(const GameStateDump&)>& condition, DWORD milliseconds,
                               GameStateDump* last)
{
    return WaitForStateAccepting(condition, milliseconds, last, false);
}

bool PlayThrough::WaitForAnyState(const std::function<bool(const GameStateDump&)>& condition, DWORD milliseconds,
                                  GameStateDump* last)
{
    return WaitForStateAccepting(condition, milliseconds, last, true);
}

// A release still waited for takes the first answers under a press's ceiling, as it did
// inside the press; the answer that settles it is the first the condition is asked of,
// and the wait's own ceiling starts there.
bool PlayThrough::WaitForStateAccepting(const std::function<bool(const GameStateDump&)>& condition, DWORD milliseconds,
                                        GameStateDump* last, bool acceptLoading)
{
    if (PendingRelease) {
        GameStateDump first;
        if (!DumpAccepting(&first, milliseconds, acceptLoading)) {
            return false;
        }
        if (last) {
            *last = first;
        }
        if (condition(first)) {
            return true;
        }
    }
    return WaitForStateBy(condition, PlayDeadline(milliseconds), last, acceptLoading);
}

// The first answer of a wait that counts from it: past the last input's release when one
// is waited for (as Dump takes it), else the first under the wait's own ceiling. The
// wait's ceiling starts after the release's answer; deadline receives it.
bool PlayThrough::FirstAnswerOfWait(GameStateDump* first, DWORD milliseconds, PlayDeadline* deadline)
{
    const bool pending = PendingRelease;
    if (pending && !Dump(first, milliseconds)) {   // past the last input's release first
        return false;
    }
    *deadline = PlayDeadline(milliseconds);
    if (pending) {
        return true;
    }
    const int loadingBefore = LoadingAnswers;
    if (!DumpBy(first, *deadline, false)) {
        return false;
    }
    if (LoadingAnswers != loadingBefore) {
        deadline->Renew();                     // the first answer waited through a load
    }
    return true;
}

bool PlayThrough::WaitFrames(int frames, DWORD milliseconds, GameStateDump* last)
{
    return WaitFramesOrSeen(frames, nullptr, last, milliseconds);
}

bool PlayThrough::WaitFramesOrSeen(int frames, const std::function<bool(const GameStateDump&)>& seen,
                                   GameStateDump* last, DWORD milliseconds)
{
    const TallyScope scope(PlayTimeTally::FRAMES);
    GameStateDump first;
    PlayDeadline deadline(milliseconds);
    if (!FirstAnswerOfWait(&first, milliseconds, &deadline)) {
        return false;
    }
    if (seen && seen(first)) {
        if (last) {
            *last = first;
        }
        return true;
    }
    GameStateDump answer;
    const bool stepped = WaitForStateBy(
        [&](const GameStateDump& d) { return d.Frame >= first.Frame + frames || (seen && seen(d)); }, deadline, &answer,
        false);
    if (last) {
        *last = answer;
    }
    if (!stepped && Failure.rfind("the state waited", 0) == 0) {
        return Fail("the game stepped no " + std::to_string(frames) + " frames within " + deadline.Describe() +
                    " (window focused: " + std::to_string(answer.WindowFocused) + (answer.Loading ? ", loading" : "") + ")");
    }
    return stepped;
}

bool PlayThrough::WaitPlayedSeconds(float seconds, DWORD milliseconds, GameStateDump* last)
{
    const TallyScope scope(PlayTimeTally::FRAMES);
    GameStateDump first;
    PlayDeadline deadline(milliseconds);
    if (!FirstAnswerOfWait(&first, milliseconds, &deadline)) {
        return false;
    }
    const float from = first.PlayedSeconds;
    GameStateDump seen;
    const bool played =
        WaitForStateBy([&](const GameStateDump& d) { return d.PlayedSeconds >= from + seconds; }, deadline, &seen, false);
    if (last) {
        *last = seen;
    }
    if (!played && Failure.rfind("the state waited", 0) == 0) {
        return Fail("the game played no " + std::to_string(seconds) + " s within " + deadline.Describe() + " (from " +
                    std::to_string(from) + " s to " + std::to_string(seen.PlayedSeconds) + " s)");
    }
    return played;
}

// ---------------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------------

/*
================
PlayThrough::MovePointerTo

The pointer is moved by the difference that is left, divided by the gain learnt so
far: how far the game's cursor went per pixel of pointer movement. A software cursor
follows the mouse's deltas scaled by the sensitivity; the system cursor follows the
pointer itself. A move is read back only after the game has stepped frames past it.
================
*/
bool PlayThrough::MovePointerTo(float x, float y)
{
    const TallyScope scope(PlayTimeTally::INPUT);
    GameStateDump dump;
    return Dump(&dump) && MovePointerFrom(dump, x, y);
}

// From the cursor of an answer just taken (past the last release, as every answer is).
bool PlayThrough::MovePointerFrom(GameStateDump dump, float x, float y)
{
    const TallyScope scope(PlayTimeTally::INPUT);
    for (int attempt = 0; attempt < MoveAttempts; attempt++) {
        const float dx = x - dump.CursorX, dy = y - dump.CursorY;
        if (std::fabs(dx) <= MoveTolerance && std::fabs(dy) <= MoveTolerance) {
            return true;
        }
        int px = (int)std::lround(dx / GainX), py = (int)std::lround(dy / GainY);
        if (px == 0 && std::fabs(dx) > MoveTolerance) {
            px = dx > 0.0f ? 1 : -1;
        }
        if (py == 0 && std::fabs(dy) > MoveTolerance) {
            py = dy > 0.0f ? 1 : -1;
        }
        const float fromX = dump.CursorX, fromY = dump.CursorY;
        // The first answer with the cursor moved ends the wait: the game's poll took the
        // move (one X motion, taken whole).
        if (!RunCommand("xdotool mousemove_relative -- " + std::to_string(px) + " " + std::to_string(py), CommandMs,
                            nullptr, &Failure) ||
            !WaitFramesOrSeen(
                HoldFrames, [&](const GameStateDump& d) { return d.CursorX != fromX || d.CursorY != fromY; }, &dump)) {
            return false;
        }
        // A busy start-up can show the move some frames late: another move sent meanwhile
        // would add to it and overshoot. A move the game never shows is sent again below.
        if (dump.CursorX == fromX && dump.CursorY == fromY) {
            const std::string failure = Failure;   // a move that never shows is no failure of its own
            WaitForState([&](const GameStateDump& d) { return d.CursorX != fromX || d.CursorY != fromY; }, LateMoveMs,
                         &dump);
            Failure = failure;
        }
        // Only a move of some pixels teaches the gain; the result is kept within reason,
        // since a cursor held at the window's edge moves less than it was told.
        const float movedX = dump.CursorX - fromX, movedY = dump.CursorY - fromY;
        if (std::abs(px) >= 4 && movedX * (float)px > 0.0f) {
            GainX = std::fmin(std::fmax(movedX / (float)px, 0.1f), 10.0f);
        }
        if (std::abs(py) >= 4 && movedY * (float)py > 0.0f) {
            GainY = std::fmin(std::fmax(movedY / (float)py, 0.1f), 10.0f);
        }
    }
    return Fail("the cursor did not reach (" + std::to_string(x) + ", " + std::to_string(y) + "); it is at (" +
                std::to_string(dump.CursorX) + ", " + std::to_string(dump.CursorY) + ")");
}

// Down, held for frames of the game, then up: the game polls the device state once a frame
// and would miss a press that starts and ends between two. The frames after the up are
// waited for lazily (SettleRelease): by the next step that needs them, in its own answers.
// An input that ends the game (the quit question's accept, Alt+F4) has done its work when
// the game is gone, whenever that happens.
bool PlayThrough::HoldDown(const std::string& down, const std::string& up)
{
    const TallyScope scope(PlayTimeTally::INPUT);
    // The last release is seen before anything goes down: the editor's edit box drops a
    // key that goes down in the frame that first sees another key up.
    if (!SettleRelease() || !RunCommand("xdotool " + down, CommandMs, nullptr, &Failure)) {
        return false;
    }
    // Held until an answer shows the game's poll took every down (or for the frames when
    // the dump does not tell it): the frame of that poll has acted on the press.
    const std::function<bool(const GameStateDump&)> downSeen = PollSeenBy(down, true);
    GameStateDump heldIn;
    const bool held = WaitFramesOrSeen(HoldFrames, downSeen, &heldIn);
    const bool released = RunCommand("xdotool " + up, CommandMs, nullptr, &Failure);
    if (HasExited()) {
        return true;
    }
    if (!held || !released) {
        return false;
    }
    // The frames that count as past the up: HoldFrames after the frame it went in. That
    // frame is the one after the last answer when the up came within half a frame of that
    // answer (the length of a frame from the last two answers); otherwise an answer now
    // names it, as the wait after a press did. Sooner when an answer shows the game's poll
    // took the ups of a press it was seen to take: the frame after that answer's is past it.
    ReleaseSeen = downSeen && downSeen(heldIn) ? PollSeenBy(down, false) : nullptr;
    const ULONGLONG now = GetTickCount64();
    const int framesApart = LastAnswerFrame - PreviousAnswerFrame;
    const double frameMs = PreviousAnswerFrame >= 0 && framesApart > 0
                               ? (double)(LastAnswerTick - PreviousAnswerTick) / (double)framesApart
                               : 0.0;
    if (frameMs > 0.0 && (double)(now - LastAnswerTick + PollMs) * 2.0 < frameMs) {
        ReleaseFrame = LastAnswerFrame + 1 + HoldFrames;
    } else {
        GameStateDump first;
        if (!DumpBy(&first, PlayDeadline(Ceiling::StepMs), true)) {
            return HasExited();
        }
        if (first.Loading) {
            return true;                       // the input started a load: the next wait's business
        }
        ReleaseFrame = first.Frame + (ReleaseSeen && ReleaseSeen(first) ? 1 : HoldFrames);
    }
    PendingRelease = true;
    ReleaseOwner = this;
    return true;
}

bool PlayThrough::Click(float x, float y)
{
    return MovePointerTo(x, y) && HoldDown("mousedown 1", "mouseup 1");
}

bool PlayThrough::RightClick(float x, float y)
{
    return MovePointerTo(x, y) && HoldDown("mousedown 3", "mouseup 3");
}

bool PlayThrough::ClickControl(int panel, const std::string& name, DWORD milliseconds)
{
    GameStateDump dump;
    const bool ready = WaitForState(
        [&](const GameStateDump& d) {
            const DumpedControl* control = d.FindControl(panel, name);
            return control && control->State != "disabled" && d.PanelAlpha(panel) >= 0.99f;
        },
        milliseconds, &dump);
    if (!ready) {
        const DumpedControl* control = dump.FindControl(panel, name);
        std::string panels;
        for (const DumpedPanel& shown : dump.Panels) {
            panels += " " + std::to_string(shown.Id) + "(alpha " + std::to_string(shown.Alpha) + ")";
        }
        return Fail("no usable control " + name + " on panel " + std::to_string(panel) + ": " +
                    (control ? "it is " + control->State : std::string("it is not shown")) + "; visible panels:" +
                    (panels.empty() ? " none" : panels) + " (" + Failure + ")");
    }
    const DumpedControl control = *dump.FindControl(panel, name);
    // The answer that showed the control ready has the cursor the move starts from.
    if (MovePointerFrom(dump, control.CentreX(), control.CentreY())) {
        return HoldDown("mousedown 1", "mouseup 1");
    }
    // In a framed window the pointer cannot reach the client area's lowest rows: a control
    // on the bottom edge (the build menu bar) is clicked on its upper part, as a player does.
    const std::string centre = Failure;
    if (MovePointerTo(control.CentreX(), control.Y + control.Height * 0.2f)) {
        return HoldDown("mousedown 1", "mouseup 1");
    }
    return Fail(centre + "; nor its upper part: " + Failure);
}

bool PlayThrough::ClickHolding(const std::string& key, int button)
{
    const std::string b = std::to_string(button);
    return PressHolding(key, "mousedown " + b, "mouseup " + b);
}

bool PlayThrough::PressHolding(const std::string& key, const std::string& down, const std::string& up)
{
    const TallyScope scope(PlayTimeTally::INPUT);
    if (!SettleRelease() || !RunCommand("xdotool keydown " + key, CommandMs, nullptr, &Failure)) {
        return false;
    }
    // The press's release is seen with the key still down: the editor reads the key with it.
    const bool clicked = WaitFramesOrSeen(HoldFrames, PollSeenBy("keydown " + key, true)) && HoldDown(down, up) &&
                         SettleRelease();
    const std::string why = Failure;
    const bool released = RunCommand("xdotool keyup " + key, CommandMs, nullptr, &Failure);
    if (!clicked) {
        return Fail(why);
    }
    return released && (WaitFrames(HoldFrames) || HasExited());
}

bool PlayThrough::PressKey(const std::string& key)
{
    return HoldDown("keydown " + key, "keyup " + key);
}

bool PlayThrough::Wheel(bool down)
{
    const TallyScope scope(PlayTimeTally::INPUT);
    if (!SettleRelease() || !RunCommand(down ? "xdotool click 5" : "xdotool click 4", CommandMs, nullptr, &Failure)) {
        return false;
    }
    return WaitFrames(HoldFrames);
}

bool PlayThrough::CloseWithBackKey(int panel, GameStateDump* last, DWORD milliseconds)
{
    GameStateDump dump;
    if (!Dump(&dump)) {
        return false;
    }
    if (dump.IsPanelVisible(panel)) {
        if (!PressKey("Escape") ||
            !WaitForState([panel](const GameStateDump& d) { return !d.IsPanelVisible(panel); }, milliseconds, &dump)) {
            return false;
        }
    }
    if (last) {
        *last = dump;
    }
    return true;
}

/*
================
PlayThrough::TypeText

The game reads one newly pressed key a frame, the highest key code among those that
went down, so shift goes down in a frame of its own before the letter.
================
*/
bool PlayThrough::TypeText(const std::string& text)
{
    const TallyScope scope(PlayTimeTally::INPUT);
    for (char c : text) {
        const std::string key = KeyOfCharacter(c);
        if (key.empty()) {
            std::string why = "no key types the character ";
            why.push_back(c);
            return Fail(why);
        }
        const bool shifted = c >= 'A' && c <= 'Z';
        if (shifted && (!SettleRelease() || !RunCommand("xdotool keydown shift", CommandMs, nullptr, &Failure) ||
                        !WaitFramesOrSeen(HoldFrames, PollSeenBy("keydown shift", true)))) {
            return false;
        }
        // The shift goes up with the letter: the frames its release waits for see both up.
        if (!(shifted ? HoldDown("keydown " + key, "keyup " + key + " keyup shift") : PressKey(key))) {
            return false;
        }
    }
    return true;
}

bool PlayThrough::ClearEditBox(int panel, const std::string& name, DWORD milliseconds)
{
    GameStateDump dump;
    if (!Dump(&dump)) {
        return false;
    }
    const DumpedControl* box = dump.FindControl(panel, name);
    if (!box || box->Kind != "EditBox") {
        return Fail("no edit box " + name + " on panel " + std::to_string(panel));
    }
    const size_t length = box->Text.size();
    for (const char* key : { "Right", "BackSpace" }) {
        for (size_t i = 0; i < length; i++) {
            if (!PressKey(key)) {
                return false;
            }
        }
    }
    const auto empty = [&](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(panel, name);
        return c && c->Text.empty();
    };
    if (!WaitForState(empty, milliseconds, &dump)) {
        const DumpedControl* c = dump.FindControl(panel, name);
        return Fail("the edit box " + name + " still holds <" + (c ? c->Text : std::string("?")) + "> after " +
                    std::to_string(length) + " Right and BackSpace presses (" + Failure + ")");
    }
    return true;
}

bool PlayThrough::ClickAndClearEditBox(int panel, const std::string& name, DWORD milliseconds)
{
    GameStateDump dump;
    const bool ready = WaitForState(
        [&](const GameStateDump& d) {
            const DumpedControl* c = d.FindControl(panel, name);
            return c && c->State != "disabled" && d.PanelAlpha(panel) >= 0.99f;
        },
        milliseconds, &dump);
    const DumpedControl* found = dump.FindControl(panel, name);
    if (!ready || !found || found->Kind != "EditBox") {
        return Fail("no usable edit box " + name + " on panel " + std::to_string(panel) + " (" + Failure + ")");
    }
    const DumpedControl box = *found;
    if (!Click(box.X + box.Width - 4.0f, box.CentreY())) {
        return false;
    }
    for (size_t i = 0; i < box.Text.size(); i++) {
        if (!PressKey("BackSpace")) {
            return false;
        }
    }
    if (!Dump(&dump)) {
        return false;
    }
    const DumpedControl* left = dump.FindControl(panel, name);
    if (!left) {
        return Fail("the edit box " + name + " went away while it was emptied");
    }
    if (left->Text.empty()) {
        return true;
    }
    return ClearEditBox(panel, name, milliseconds);
}

// The PNG is written with the converter's quickest compression ("-quality 10": zlib's
// first level, no row filter): the same pixels in a slightly larger file, in a fifth of
// the time of the default, while the game runs on beside the test.
bool PlayThrough::Screenshot(const std::wstring& file)
{
    const TallyScope scope(PlayTimeTally::SCREENSHOT);
    const std::string name = Narrow(file);
    if (name.empty() || name.find_first_of(" '\"\\/") != std::string::npos) {
        return Fail("a screenshot needs a plain file name of the working folder");
    }
    return RunUnixCommand("xwd -root -silent | convert xwd:- -quality 10 " + name, CommandMs, nullptr, &Failure);
}

bool PlayThrough::ScreenshotImage(const std::wstring& file, ScreenImage* image)
{
    const TallyScope scope(PlayTimeTally::SCREENSHOT);
    const std::string name = Narrow(file);
    if (name.empty() || name.find_first_of(" '\"\\/") != std::string::npos) {
        return Fail("a screenshot needs a plain file name of the working folder");
    }
    const std::string pixels = name + ".ppm";
    DeleteFileW((file + L".ppm").c_str());
    if (!RunUnixCommand("xwd -root -silent | convert xwd:- -quality 10 -write " + name + " -depth 8 ppm:" + pixels, CommandMs,
                        nullptr, &Failure)) {
        return false;
    }
    const bool parsed = image->Parse(ReadFileBytes(file + L".ppm"));
    DeleteFileW((file + L".ppm").c_str());
    return parsed ? true : Fail("the screenshot's pixels could not be read");
}

// ---------------------------------------------------------------------------------
// Screen images
// ---------------------------------------------------------------------------------

bool ScreenImage::Parse(const std::string& ppm)
{
    *this = ScreenImage();
    // Header: "P6", width, height, maximum, each separated by white space and comment
    // lines ("#" to the line's end: the converter passes the X dump's name on), then one
    // white-space byte and the pixels.
    size_t at = 0;
    std::string fields[4];
    for (std::string& field : fields) {
        while (at < ppm.size() && (isspace((unsigned char)ppm[at]) || ppm[at] == '#')) {
            if (ppm[at] == '#') {
                while (at < ppm.size() && ppm[at] != '\n') {
                    at++;
                }
            } else {
                at++;
            }
        }
        while (at < ppm.size() && !isspace((unsigned char)ppm[at])) {
            field += ppm[at++];
        }
    }
    if (fields[0] != "P6" || fields[3] != "255" || at >= ppm.size()) {
        return false;
    }
    const int width = atoi(fields[1].c_str()), height = atoi(fields[2].c_str());
    at++;
    const size_t bytes = (size_t)width * (size_t)height * 3;
    if (width <= 0 || height <= 0 || ppm.size() - at < bytes) {
        return false;
    }
    Width = width;
    Height = height;
    Rgb.assign(ppm.begin() + (std::ptrdiff_t)at, ppm.begin() + (std::ptrdiff_t)(at + bytes));
    return true;
}

uint32_t ScreenImage::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        return 0;
    }
    const uint8_t* p = &Rgb[((size_t)y * (size_t)Width + (size_t)x) * 3];
    return ((uint32_t)p[0] << 16) | ((uint32_t)p[1] << 8) | p[2];
}

void ScreenImage::MeanColour(int x, int y, int width, int height, float rgb[3]) const
{
    double sum[3] = {};
    size_t count = 0;
    for (int j = std::max(y, 0); j < std::min(y + height, Height); j++) {
        for (int i = std::max(x, 0); i < std::min(x + width, Width); i++) {
            const uint8_t* p = &Rgb[((size_t)j * (size_t)Width + (size_t)i) * 3];
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
            count++;
        }
    }
    for (int c = 0; c < 3; c++) {
        rgb[c] = count ? (float)(sum[c] / (double)count) : 0.0f;
    }
}

int ScreenImage::DistinctColours(int x, int y, int width, int height) const
{
    std::vector<bool> seen(1u << 15, false);
    int distinct = 0;
    for (int j = std::max(y, 0); j < std::min(y + height, Height); j++) {
        for (int i = std::max(x, 0); i < std::min(x + width, Width); i++) {
            const uint8_t* p = &Rgb[((size_t)j * (size_t)Width + (size_t)i) * 3];
            const uint32_t key = ((uint32_t)(p[0] >> 3) << 10) | ((uint32_t)(p[1] >> 3) << 5) | (uint32_t)(p[2] >> 3);
            if (!seen[key]) {
                seen[key] = true;
                distinct++;
            }
        }
    }
    return distinct;
}

float ScreenImage::UnlikeShare(int x, int y, int width, int height, const float rgb[3], int tolerance) const
{
    size_t unlike = 0, count = 0;
    for (int j = std::max(y, 0); j < std::min(y + height, Height); j++) {
        for (int i = std::max(x, 0); i < std::min(x + width, Width); i++) {
            const size_t at = ((size_t)j * (size_t)Width + (size_t)i) * 3;
            for (int c = 0; c < 3; c++) {
                if (abs((int)Rgb[at + c] - (int)rgb[c]) > tolerance) {
                    unlike++;
                    break;
                }
            }
            count++;
        }
    }
    return count ? (float)unlike / (float)count : 0.0f;
}

float ScreenImage::ChangedShare(const ScreenImage& other, int x, int y, int width, int height, int tolerance) const
{
    if (other.Width != Width || other.Height != Height) {
        return 1.0f;
    }
    size_t changed = 0, count = 0;
    for (int j = std::max(y, 0); j < std::min(y + height, Height); j++) {
        for (int i = std::max(x, 0); i < std::min(x + width, Width); i++) {
            const size_t at = ((size_t)j * (size_t)Width + (size_t)i) * 3;
            for (int c = 0; c < 3; c++) {
                if (abs((int)Rgb[at + c] - (int)other.Rgb[at + c]) > tolerance) {
                    changed++;
                    break;
                }
            }
            count++;
        }
    }
    return count ? (float)changed / (float)count : 0.0f;
}

// ---------------------------------------------------------------------------------
// The town's time
// ---------------------------------------------------------------------------------

namespace {

// The time of day of two dumps ("Calendar:" field 5, with its field 4 as well when `whole`)
// differs; false without a calendar.
bool TheTimeMoved(const GameStateDump& a, const GameStateDump& b, bool whole)
{
    const std::vector<std::string> x = a.Fields("Calendar:"), y = b.Fields("Calendar:");
    return x.size() > 5 && y.size() > 5 && (x[5] != y[5] || (whole && x[4] != y[4]));
}

bool HasTime(const GameStateDump& d)
{
    return d.Fields("Calendar:").size() > 5;
}

// Twelve frames from a first dump (a dump, ten frames waited for and a dump gave at least
// that many), or fewer when the town's time is seen to move before them: the time goes
// only on, so a move seen early is the one the last frame would show. `moved` says whether
// it moved.
bool WatchTheTimeForTwelveFrames(PlayThrough& play, bool whole, GameStateDump* first, GameStateDump* last, bool* moved)
{
    if (!play.Dump(first)) {
        return false;
    }
    const GameStateDump& from = *first;
    if (!play.WaitForState(
            [&](const GameStateDump& d) { return d.Frame >= from.Frame + 12 || TheTimeMoved(from, d, whole); },
            Ceiling::StepMs, last)) {
        return false;
    }
    *moved = TheTimeMoved(from, *last, whole);
    return true;
}

}  // namespace

// The town's time of day stays where it is over some frames: the game is paused.
bool WaitForTheTownsTimeToStand(PlayThrough& play, GameStateDump* last)
{
    GameStateDump seen;
    GameStateDump& b = last ? *last : seen;
    for (int look = 0; look < 10; look++) {
        GameStateDump a;
        bool moved = false;
        if (!WatchTheTimeForTwelveFrames(play, false, &a, &b, &moved)) {
            return false;
        }
        if (!moved && HasTime(a) && HasTime(b)) {
            return true;
        }
    }
    return false;
}

// The town's time of day goes on over some frames.
bool TheTownsTimeRuns(PlayThrough& play)
{
    GameStateDump a, b;
    bool moved = false;
    return WatchTheTimeForTwelveFrames(play, true, &a, &b, &moved) && moved;
}

// The town's time stopped with the pause key when it runs (closing a town's introduction
// lets it run), and seen to stand.
bool PauseTheTownsTime(PlayThrough& play)
{
    GameStateDump a, b;
    bool moved = false;
    if (!WatchTheTimeForTwelveFrames(play, true, &a, &b, &moved)) {
        return false;
    }
    if (!moved && HasTime(a) && HasTime(b)) {
        return true;                           // it stands already
    }
    return play.PressKey("space") && WaitForTheTownsTimeToStand(play);
}
