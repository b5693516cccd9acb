#pragma once
// A program started by a test: its exit code within a time, and ended when the test is
// over so that no copy outlives it.
#include "TestFiles.h"

#include <windows.h>
#include <cstdlib>
#include <string>

// A command of the Unix side of the build root (a tool beside Wine, such as a file
// converter), run through its shell in the working folder: true when it ended with 0
// within the time; its output in output, the reason of a failure in failure. The command
// may hold no double quote and no backslash. (PlayThrough::RunUnixCommand.)
bool RunUnixShellCommand(const std::string& command, DWORD milliseconds, std::string* output = nullptr,
                         std::string* failure = nullptr);

// Starts a program of the working folder from the Unix side, where its environment is
// made (a program that a Windows program starts has its parent's Unix environment), with
// the given Unix environment words before it ("VAR=value", "env -u VAR"), and waits for
// its end: its exit code, 124 when it still ran after 100 s (it is ended then), -1 when
// the shell failed (failure says why).
// Unix environments under which Wine refuses a step of a program's start-up: Direct3D on
// a Vulkan renderer without a Vulkan driver has no DXGI factory, the renderer without 3D
// makes no device, and without an X display no window is made (nor a DXGI factory).
const char* const NO_DXGI_FACTORY_ENVIRONMENT =
    "WINE_D3D_CONFIG=renderer=vulkan VK_DRIVER_FILES=/nonexistent.json VK_ICD_FILENAMES=/nonexistent.json";
const char* const NO_DEVICE_ENVIRONMENT = "WINE_D3D_CONFIG=renderer=no3d";
const char* const NO_DISPLAY_ENVIRONMENT = "env -u DISPLAY";

inline int RunProgramFromUnixShell(const std::string& environment, const std::string& exe, std::string* failure)
{
    std::string output;
    if (!RunUnixShellCommand(environment + " timeout 100 wine64 " + exe + "; echo exit code $?", 120000, &output,
                             failure)) {
        return -1;
    }
    const size_t at = output.rfind("exit code ");
    return at == std::string::npos ? -1 : atoi(output.c_str() + at + 10);
}

// Starts a program with its standard input on the null device and its output and errors on
// the given file of the test's working folder (written from its end), or on the null device
// without one. Wine gives a child started without handles of its own the test program's
// Unix output pipes, and ctest waits for those to close as well as for the test program: a
// child still ending, or one left running, held a passed test's end until its time-out.
inline bool StartChildProcess(const std::wstring& exe, std::wstring commandLine, const wchar_t* folder,
                              PROCESS_INFORMATION* info, const wchar_t* outputFile = nullptr)
{
    SECURITY_ATTRIBUTES inherit = { sizeof(inherit), nullptr, TRUE };
    // Write access as such (not only appending): Wine hands the child the file's Unix
    // descriptor only then.
    HANDLE output = CreateFileW(outputFile ? outputFile : L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inherit, outputFile ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    const bool handles = output != INVALID_HANDLE_VALUE && input != INVALID_HANDLE_VALUE;
    if (output != INVALID_HANDLE_VALUE) {
        SetFilePointer(output, 0, nullptr, FILE_END);
    }
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    if (handles) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = output;
        startup.hStdError = output;
    }
    const bool started = CreateProcessW(exe.empty() ? nullptr : exe.c_str(), commandLine.data(), nullptr, nullptr,
                                        handles ? TRUE : FALSE, 0, nullptr, folder, &startup, info) != 0;
    if (output != INVALID_HANDLE_VALUE) {
        CloseHandle(output);
    }
    if (input != INVALID_HANDLE_VALUE) {
        CloseHandle(input);
    }
    return started;
}

// What a child wrote to its output file from the given offset on, copied to the test's own
// output (the C library's messages of a damaged heap among them).
inline void CopyChildOutput(const wchar_t* outputFile, LONGLONG from)
{
    const std::string output = ReadFileBytes(outputFile, from);
    fwrite(output.data(), 1, output.size(), stdout);
    fflush(stdout);
}

inline LONGLONG FileLength(const wchar_t* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data)) {
        return 0;
    }
    return ((LONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow;
}

const wchar_t* const CHILD_OUTPUT_FILE = L"ChildOutput.txt";

struct TestProcess {
    PROCESS_INFORMATION Info = {};
    LONGLONG OutputFrom = -1;                  // where this child's output begins in its file

    // Starts the program, in the given working folder when one is named; what it writes to
    // its standard output and errors is shown in the test's output when it has ended.
    bool Start(const std::wstring& exe, const wchar_t* folder = nullptr)
    {
        OutputFrom = FileLength(CHILD_OUTPUT_FILE);
        return StartChildProcess(exe, L"\"" + exe + L"\"", folder, &Info, CHILD_OUTPUT_FILE);
    }
    // Exit code, or -1 when it did not end in time.
    int WaitExit(DWORD milliseconds)
    {
        if (WaitForSingleObject(Info.hProcess, milliseconds) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD code = 0;
        GetExitCodeProcess(Info.hProcess, &code);
        return (int)code;
    }
    ~TestProcess()
    {
        if (Info.hProcess) {
            if (WaitForSingleObject(Info.hProcess, 0) != WAIT_OBJECT_0) {
                TerminateProcess(Info.hProcess, 99);
            }
            WaitForSingleObject(Info.hProcess, 5000);
            CloseHandle(Info.hProcess);
            CloseHandle(Info.hThread);
            if (OutputFrom >= 0) {
                CopyChildOutput(CHILD_OUTPUT_FILE, OutputFrom);
            }
        }
    }
};

// The top-level window of the given class that the process owns; null when it has none yet.
inline HWND FindProcessWindow(DWORD processId, const wchar_t* windowClass)
{
    struct Search {
        DWORD          ProcessId;
        const wchar_t* Class;
        HWND           Found;
    } search = { processId, windowClass, nullptr };
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            Search* s = (Search*)data;
            wchar_t className[64];
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->ProcessId && GetClassNameW(window, className, 64) && wcscmp(className, s->Class) == 0) {
                s->Found = window;
                return FALSE;
            }
            return TRUE;
        },
        (LPARAM)&search);
    return search.Found;
}

// Waits, at most the given time by the clock, for the process's window of the class.
inline HWND WaitForProcessWindow(DWORD processId, const wchar_t* windowClass, DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (true) {
        if (HWND window = FindProcessWindow(processId, windowClass)) {
            return window;
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= end) {
            return nullptr;
        }
        Sleep((DWORD)(end - now < 100 ? end - now : 100));
    }
}

// Waits, at most the given time, until the log file holds the line: the program has
// reached that step. A loaded machine can take many seconds for a start-up.
inline bool WaitForLogLine(const std::string& line, DWORD milliseconds, const std::wstring& log = L"TessaryLog.txt")
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (true) {
        if (FindLine(ReadLogLines(log), line) >= 0) {
            return true;
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= end) {
            return false;
        }
        Sleep((DWORD)(end - now < 100 ? end - now : 100));
    }
}
