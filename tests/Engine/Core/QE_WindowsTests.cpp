/*
 * Checks the Windows helpers against the system's own answers: clocks, desktop and version data,
 * process counts, messages, files, times, thread names and file dialogs. Tests that touch files
 * create a PrivateLogFolder first and then use relative names inside it. ProbeProcess supplies
 * real processes to count, and MakeTestWindow supplies windows whose procedure counts one private
 * message in Recorded. The dialog tests replace the user with an installed answer function or a
 * request file, and must remove it again because it would otherwise serve later tests.
 */
#include "QE_Windows.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Vec2 { float x, y; };

// Lets the dialog test see which working folder ChooseFile leaves behind.
std::wstring CurrentFolder()
{
    wchar_t buffer[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, buffer);
    return buffer;
}

// Starts a copy of the waiting helper under the given file name; the copy is ended by
// the destructor.
class ProbeProcess {
public:
    ProbeProcess(const std::wstring& helper, const std::wstring& exePath)
    {
        // FALSE lets the copy replace a file that already has this name.
        CopyFileW(helper.c_str(), exePath.c_str(), FALSE);
        STARTUPINFOW startup = { sizeof(startup) };
        // The path is quoted because it may contain blanks. The command is held in a writable
        // string because CreateProcessW may modify that buffer.
        std::wstring command = L"\"" + exePath + L"\" 20000";
        Started = CreateProcessW(exePath.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &Info) != FALSE;
    }
    ~ProbeProcess()
    {
        // The handles are valid only after a successful start. Termination merely begins with the
        // call, so the wait gives the process up to 5 seconds to be gone before its handles are
        // closed.
        if (Started) {
            TerminateProcess(Info.hProcess, 0);
            WaitForSingleObject(Info.hProcess, 5000);
            CloseHandle(Info.hProcess);
            CloseHandle(Info.hThread);
        }
    }
    bool                Started = false;
    PROCESS_INFORMATION Info = {};
};

int Recorded = 0;                              // messages seen by the test window
// Counts the one message the pump test posts and passes the rest to the default procedure, which
// window creation depends on.
LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 7) {
        Recorded++;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeTestWindow(DWORD style, HWND parent, int x, int y)
{
    // The class is registered on the first call only, since registering the same name again in one
    // process fails.
    static bool registered = false;
    if (!registered) {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = RecordingProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"QeWindowsTestClass";
        RegisterClassW(&windowClass);
        registered = true;
    }
    return CreateWindowExW(0, L"QeWindowsTestClass", L"test", style, x, y, 200, 100, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

} // namespace

TEST(QE_Windows, MicrosecondClockStartsNearZeroAndNeverGoesBack)
{
    const int64_t first = GetTimeMicroseconds();
    EXPECT_GE(first, 0);
    // The clock counts from program start, so this bound also requires that the test is reached
    // within the first 20 seconds of the run.
    EXPECT_LT(first, 20 * 1000000LL) << "measured from program start";
    int64_t last = first;
    for (int i = 0; i < 2000; i++) {
        const int64_t now = GetTimeMicroseconds();
        ASSERT_GE(now, last);
        last = now;
    }
    Sleep(30);
    // Sleep may end slightly before the requested 30 ms because it follows the system tick, so 25
    // ms is accepted.
    EXPECT_GE(GetTimeMicroseconds() - first, 25000);
}

TEST(QE_Windows, PerformanceSecondsAreWholeCounterSeconds)
{
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    // Integer division drops the fraction. The counter is read before the tested call, so a second
    // may pass between the two, which is why expected + 1 is also accepted.
    const int64_t expected = counter.QuadPart / frequency.QuadPart;
    const int64_t seconds = GetPerformanceSeconds();
    EXPECT_GE(seconds, expected);
    EXPECT_LE(seconds, expected + 1);
}

TEST(QE_Windows, DesktopSize)
{
    int32_t width = 0, height = 0;
    // The function returns the height and stores both sizes through its pointers.
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), GetDesktopSize(&width, &height));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), width);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), height);
    EXPECT_GT(width, 0);
    QE_EngineGlobalClass root;
    ReadDesktopResolution(&root);
    EXPECT_EQ(width, root.DesktopWidth);
    EXPECT_EQ(height, root.DesktopHeight);
}

// The root's version fields hold what the older GetVersion call reports too (the same
// manifest rule), read into a root that starts at 0.0.
TEST(QE_Windows, WindowsVersionIntoTheRoot)
{
    QE_EngineGlobalClass root;
    ASSERT_EQ(0u, root.WindowsMajorVersion);
    ReadWindowsVersion(&root);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The low word holds the major version in its low byte and the minor version in its high byte,
    // so a low word of 0x0206 means 6.2.
    const DWORD packed = GetVersion();
#pragma GCC diagnostic pop
    EXPECT_EQ((uint32_t)LOBYTE(LOWORD(packed)), root.WindowsMajorVersion);
    EXPECT_EQ((uint32_t)HIBYTE(LOWORD(packed)), root.WindowsMinorVersion);
    EXPECT_GE(root.WindowsMajorVersion, 6u);
}

TEST(QE_Windows, ProcessCheckCountsCopiesByFileNameIgnoringCase)
{
    const std::wstring helper = ProgramFolder() + L"\\WaitProcess.exe";
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(helper.c_str()));
    // Declared before the probes, so the copies are ended before this folder is destroyed.
    PrivateLogFolder folder;                           // a scratch folder for the copies
    // The process id makes the name unique to this run, so helpers started by another run at the
    // same time are not counted.
    const std::wstring name = L"QeProbe" + std::to_wstring(GetCurrentProcessId()) + L".exe";
    std::wstring upper = name;
    for (wchar_t& c : upper) {
        c = (wchar_t)towupper(c);
    }
    // Two folders are needed because file names ignore case: in a single folder the upper-case
    // copy would be the same file as the first one.
    CreateDirectoryW(L"a", nullptr);
    CreateDirectoryW(L"b", nullptr);

    EXPECT_EQ(0, CountProcessesNamed(name.c_str()));
    EXPECT_FALSE(IsProcessRunning(name.c_str()));

    ProbeProcess one(helper, folder.Path() + L"\\a\\" + name);
    ASSERT_TRUE(one.Started);
    // This name ends with the searched one, so a comparison of name endings would count it. The
    // count must stay 1.
    ProbeProcess otherName(helper, folder.Path() + L"\\b\\Other" + name);
    ASSERT_TRUE(otherName.Started);
    EXPECT_EQ(1, CountProcessesNamed(name.c_str()));
    // One match is not enough, because a program asking about its own name finds itself. Only the
    // second copy turns the answer to true.
    EXPECT_FALSE(IsProcessRunning(name.c_str())) << "one copy is the caller itself";

    ProbeProcess two(helper, folder.Path() + L"\\b\\" + upper);
    ASSERT_TRUE(two.Started);
    EXPECT_EQ(2, CountProcessesNamed(name.c_str()));
    EXPECT_TRUE(IsProcessRunning(name.c_str()));
}

TEST(QE_Windows, PumpOneMessageDispatchesOneAndNeverWaits)
{
    HWND window = MakeTestWindow(0, HWND_MESSAGE, 0, 0);
    ASSERT_NE(nullptr, window);
    MSG stale;
    // Empties the thread's queue for all windows, since a message left by an earlier test would be
    // the one that the first pump takes.
    while (PeekMessageW(&stale, nullptr, 0, 0, PM_REMOVE)) {
    }
    Recorded = 0;
    // With two messages waiting, a count of 1 after the first pump shows that it dispatches a
    // single message and does not drain the queue.
    PostMessageW(window, WM_USER + 7, 0, 0);
    PostMessageW(window, WM_USER + 7, 0, 0);
    PumpOneMessage();
    EXPECT_EQ(1, Recorded);
    PumpOneMessage();
    EXPECT_EQ(2, Recorded);
    PumpOneMessage();                                  // empty queue: returns at once
    EXPECT_EQ(2, Recorded);
    DestroyWindow(window);
}

TEST(QE_Windows, ClientOriginOfTheGameWindow)
{
    EnsureEngineRoot();
    // A popup without border or caption has its client area at the window's own corner, so the
    // origin must be exactly 130, 70.
    HWND window = MakeTestWindow(WS_POPUP, nullptr, 130, 70);
    ASSERT_NE(nullptr, window);
    HWND before = QEngine->WindowHandle;
    // The helper takes its window from the engine root. The former handle is put back right after
    // the call, so the root does not keep a window that is destroyed below.
    QEngine->WindowHandle = window;
    Vec2 origin = GetClientOriginOnScreen<Vec2>();
    QEngine->WindowHandle = before;
    POINT expected = { 0, 0 };
    ClientToScreen(window, &expected);
    EXPECT_EQ(130.0f, origin.x);
    EXPECT_EQ(70.0f, origin.y);
    EXPECT_EQ((float)expected.x, origin.x);
    DestroyWindow(window);
}

TEST(QE_Windows, FilesAndFolders)
{
    PrivateLogFolder folder;
    FILE* file = _wfopen(L"present.txt", L"w");
    ASSERT_NE(nullptr, file);
    fputs("x", file);
    fclose(file);
    EXPECT_TRUE(CanOpenFile(L"present.txt"));
    EXPECT_FALSE(CanOpenFile(L"absent.txt"));

    EXPECT_TRUE(CreateFolderIfMissing(L"Saves"));
    EXPECT_NE(0u, GetFileAttributesW(L"Saves") & FILE_ATTRIBUTE_DIRECTORY);
    FILE* inside = _wfopen(L"Saves\\kept.txt", L"w");
    ASSERT_NE(nullptr, inside);
    fclose(inside);
    // False is returned for a folder that already exists as well as for one that cannot be made,
    // as with the missing parent below, so false alone does not say whether the folder is there.
    EXPECT_FALSE(CreateFolderIfMissing(L"Saves"));
    EXPECT_TRUE(CanOpenFile(L"Saves\\kept.txt")) << "the existing folder is not touched";
    EXPECT_FALSE(CreateFolderIfMissing(L"Missing\\Child"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"Missing"));
}

TEST(QE_Windows, MinuteCountsOrderTimes)
{
    SYSTEMTIME lastOfJanuary = {};
    lastOfJanuary.wYear = 2024;
    lastOfJanuary.wMonth = 1;
    lastOfJanuary.wDay = 31;
    lastOfJanuary.wHour = 23;
    lastOfJanuary.wMinute = 59;
    SYSTEMTIME firstOfFebruary = {};
    firstOfFebruary.wYear = 2024;
    firstOfFebruary.wMonth = 2;
    firstOfFebruary.wDay = 1;
    // ((((2024 x 12 + 1) x 31 + 31) x 24 + 23) x 60) + 59, every month having 31 days.
    EXPECT_EQ(1084307039u, SystemTimeToMinutes(lastOfJanuary));
    EXPECT_EQ(1084307040u, SystemTimeToMinutes(firstOfFebruary));
    // Such counts are good for ordering, but a difference across the end of a shorter month is too
    // large: from 30 April 23:59 to 1 May 00:00 it is 1441, not 1.
    EXPECT_LT(SystemTimeToMinutes(lastOfJanuary), SystemTimeToMinutes(firstOfFebruary));
}

TEST(QE_Windows, FileWriteTimeOrTheCurrentTime)
{
    PrivateLogFolder folder;
    HANDLE file = CreateFileW(L"dated.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // The stamp is given and read back in UTC. A conversion to local time anywhere would shift the
    // hour in most time zones.
    SYSTEMTIME when = {};
    when.wYear = 2021;
    when.wMonth = 6;
    when.wDay = 15;
    when.wHour = 8;
    when.wMinute = 30;
    FILETIME stamp;
    SystemTimeToFileTime(&when, &stamp);
    SetFileTime(file, nullptr, nullptr, &stamp);
    // The file was opened without sharing, so it is closed before its time is asked for by name.
    CloseHandle(file);

    SYSTEMTIME read = {};
    EXPECT_EQ(&read, GetFileWriteTime(L"dated.txt", &read));
    EXPECT_EQ(2021, read.wYear);
    EXPECT_EQ(6, read.wMonth);
    EXPECT_EQ(15, read.wDay);
    EXPECT_EQ(8, read.wHour);
    EXPECT_EQ(30, read.wMinute);

    SYSTEMTIME now;
    GetSystemTime(&now);
    GetFileWriteTime(L"missing.txt", &read);
    // The current time is taken before the call, so the difference is 0, or 1 if a minute has just
    // passed. It is unsigned, so a result earlier than now would become huge and fail.
    const uint32_t difference = SystemTimeToMinutes(read) - SystemTimeToMinutes(now);
    EXPECT_LE(difference, 1u);
}

TEST(QE_Windows, LogIfTextSkipsANullFormat)
{
    PrivateLogFolder folder;
    LogIfText(nullptr);
    LogIfText(L"loaded %d of %s", 3, L"maps");
    // Comparing the complete list of lines shows that the null format wrote nothing, not even an
    // empty line.
    EXPECT_EQ((std::vector<std::string>{ "loaded 3 of maps" }), folder.Lines());
}

TEST(QE_Windows, ThreadNameIsVisibleToTheSystem)
{
    typedef HRESULT (WINAPI *GetDescription)(HANDLE, PWSTR*);
    // The function is looked up at run time because older systems do not have it, and a direct
    // import would keep the whole test program from starting there.
    GetDescription getDescription = (GetDescription)(void*)GetProcAddress(
        GetModuleHandleW(L"kernel32.dll"), "GetThreadDescription");
    if (!getDescription) {
        GTEST_SKIP() << "no thread descriptions on this system";
    }
    SetThreadName(GetCurrentThreadId(), "SoundThread");
    PWSTR name = nullptr;
    ASSERT_TRUE(SUCCEEDED(getDescription(GetCurrentThread(), &name)));
    EXPECT_EQ(std::wstring(L"SoundThread"), name);
    // The system allocates the returned text, and the caller has to free it with LocalFree.
    LocalFree(name);
    SetThreadName(0xFFFFFFF0u, "NoSuchThread");        // harmless for a thread that does not exist
}

// What the answered dialog saw, and what it answers.
struct DialogScript {
    std::wstring Answer;                       // empty: cancel
    std::wstring Title, DefaultExtension, InitialFolder, Filter;
    DWORD        Flags = 0;
    DWORD        Capacity = 0;
    DWORD        FilterIndex = 0;
    // Starts as true, so the later check for false passes only if the dialog function was really
    // called.
    bool         HasOwner = true;
};
// The answer function gets nothing but the dialog structure, so the test and the function share
// their data through this object.
static DialogScript Script;

static BOOL AnswerDialog(OPENFILENAMEW* dialog)
{
    Script.Title = dialog->lpstrTitle;
    Script.DefaultExtension = dialog->lpstrDefExt;
    Script.InitialFolder = dialog->lpstrInitialDir;
    Script.Filter.assign(dialog->lpstrFilter, 34);
    Script.Flags = dialog->Flags;
    Script.Capacity = dialog->nMaxFile;
    Script.FilterIndex = dialog->nFilterIndex;
    Script.HasOwner = dialog->hwndOwner != nullptr;
    // The request has been recorded by now, so a cancelled dialog can be checked just like an
    // answered one.
    if (Script.Answer.empty()) {
        return FALSE;
    }
    wcscpy(dialog->lpstrFile, Script.Answer.c_str());
    return TRUE;
}

TEST(QE_Windows, ChooseFileThroughAnAnsweredDialog)
{
    PrivateLogFolder folder;
    const std::wstring base = folder.Path();
    CreateDirectoryW(L"Elsewhere", nullptr);
    const wChar filter[] = L"dds\0*.dds\0All Files\0*.*\0";    // 34 characters with the final empty text
    SetFileDialogAnswer(AnswerDialog);

    struct Case {
        std::wstring Answer;
        int32_t      Result;
        std::wstring Relative;
    };
    // Inside the base folder, the base and the backslash after it are removed, leaving
    // Textures\sky.dds. The cancel must leave the caller's buffer untouched.
    const Case cases[] = {
        { base + L"\\Textures\\sky.dds", 1, L"Textures\\sky.dds" },
        { L"",                           0, L"unchanged" },
        { L"Z:\\Other\\cube.dds",        1, L"Z:\\Other\\cube.dds" },   // outside the base: kept whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Answer));
        // After a chosen file the working folder is the base again, so this enters Elsewhere.
        // After the cancel it is still Elsewhere, where the call fails and changes nothing, so
        // each case starts from the same folder.
        SetCurrentDirectoryW(L"Elsewhere");
        // Clears what the previous case recorded, so its values cannot satisfy the checks of this
        // one.
        Script = DialogScript();
        Script.Answer = c.Answer;
        wChar relative[MAX_PATH] = L"unchanged";
        EXPECT_EQ(c.Result, ChooseFile(L"Open Reflect Cube Map", filter, L"Elsewhere", relative, base.c_str()));
        EXPECT_EQ(c.Relative, std::wstring(relative));
        EXPECT_EQ(L"Open Reflect Cube Map", Script.Title);
        EXPECT_EQ(L"dds", Script.DefaultExtension);
        EXPECT_EQ(L"Elsewhere", Script.InitialFolder);
        EXPECT_EQ(std::wstring(filter, 34), Script.Filter);
        EXPECT_EQ((DWORD)OFN_OVERWRITEPROMPT, Script.Flags);
        EXPECT_EQ(512u, Script.Capacity);
        EXPECT_EQ(1u, Script.FilterIndex);
        EXPECT_FALSE(Script.HasOwner);
        // A chosen file moves the working folder to the base, while a cancel leaves it where it
        // was.
        const std::wstring expectedFolder = c.Result ? base : base + L"\\Elsewhere";
        EXPECT_EQ(0, _wcsicmp(expectedFolder.c_str(), CurrentFolder().c_str())) << "working folder";
    }
    SetFileDialogAnswer(nullptr);
}

// A request file beside the program answers the file dialogs of a run without a user: each
// title's lines in order, an empty path a cancel, a title with no line left a cancel; each
// answer is logged. Without the file nothing is installed.
TEST(QE_Windows, TheRequestFileAnswersTheFileDialogsInOrder)
{
    PrivateLogFolder folder;
    const std::wstring base = folder.Path();
    const std::string narrowBase(base.begin(), base.end());
    EXPECT_FALSE(InstallFileDialogRequestAnswers()) << "installed without a request file";
    // Both line endings occur, so a carriage return must not become part of a path. The line with
    // an empty path counts as an answer and the one without a tab does not, which gives the 3 in
    // the log.
    ASSERT_TRUE(WriteFileBytes(L"FileDialogAnswers.request", "Open Reflect Cube Map\t" + narrowBase +
                                                                "\\Textures\\sky.dds\r\nOpen Reflect Cube Map\t\n"
                                                                "Open Aditional Cube Map\t" + narrowBase + "\\dusk.dds\n"
                                                                "a line without a tab\n"));
    ASSERT_TRUE(InstallFileDialogRequestAnswers());
    EXPECT_TRUE(folder.HasLine("File dialogs answered from <FileDialogAnswers.request>: 3 answers"));
    const wChar filter[] = L"dds\0*.dds\0";
    struct Case {
        const wChar* Title;
        int32_t      Result;
        std::wstring Relative;
    };
    // Each title uses up its own lines in file order. The third and fourth cases both return 0,
    // but only the fourth is logged with "no answer left".
    const Case cases[] = {
        { L"Open Aditional Cube Map", 1, L"dusk.dds" },          // its own line, though written later
        { L"Open Reflect Cube Map", 1, L"Textures\\sky.dds" },
        { L"Open Reflect Cube Map", 0, L"unchanged" },          // the empty path: a cancel
        { L"Open Reflect Cube Map", 0, L"unchanged" },          // no line left
        { L"Load Ambient", 0, L"unchanged" },                   // a title without lines
    };
    for (const Case& c : cases) {
        wChar relative[MAX_PATH] = L"unchanged";
        EXPECT_EQ(c.Result, ChooseFile(c.Title, filter, base.c_str(), relative, base.c_str())) << c.Title;
        EXPECT_EQ(c.Relative, std::wstring(relative)) << c.Title;
    }
    EXPECT_TRUE(folder.HasLine("File dialog <Open Reflect Cube Map> answered <" + narrowBase + "\\Textures\\sky.dds>"));
    EXPECT_TRUE(folder.HasLine("File dialog <Open Reflect Cube Map> answered <> (no answer left)"));
    SetFileDialogAnswer(nullptr);
    // The last chosen file left the base as the working folder, and cancels do not move it, so the
    // relative name still finds the request file.
    DeleteFileW(L"FileDialogAnswers.request");
}

// An answer longer than the dialog's buffer is refused with its line, a cancel that leaves
// the caller's path as it was, and nothing is written past the dialog's buffer.
TEST(QE_Windows, ARequestedAnswerLongerThanTheDialogIsACancel)
{
    PrivateLogFolder folder;
    const std::wstring base = folder.Path();
    const std::string  narrowBase(base.begin(), base.end());
    // 600 letters alone exceed the 512 characters that ChooseFile gives the dialog, whatever the
    // length of the base path.
    ASSERT_TRUE(WriteFileBytes(L"FileDialogAnswers.request",
                               "Open Reflect Cube Map\t" + narrowBase + "\\" + std::string(600, 'a') + ".dds\n"));
    ASSERT_TRUE(InstallFileDialogRequestAnswers());
    const wChar filter[] = L"dds\0*.dds\0";
    wChar       relative[MAX_PATH] = L"unchanged";
    EXPECT_EQ(0, ChooseFile(L"Open Reflect Cube Map", filter, base.c_str(), relative, base.c_str()));
    EXPECT_STREQ(L"unchanged", relative);
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(), "does not fit the dialog")) << ReadLogText();
    SetFileDialogAnswer(nullptr);
    DeleteFileW(L"FileDialogAnswers.request");
}
