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

struct TestProcess {
    PROCESS_INFORMATION Info = {};

    // Starts the program, in the given working folder when one is named.
    bool Start(const std::wstring& exe, const wchar_t* folder = nullptr)
    {
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        std::wstring commandLine = L"\"" + exe + L"\"";
        return CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                              &Info) != 0;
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
            CloseHandle(Info.hProcess);
            CloseHandle(Info.hThread);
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

// Waits, at most the given time, for the process's window of the class.
inline HWND WaitForProcessWindow(DWORD processId, const wchar_t* windowClass, DWORD milliseconds)
{
    for (DWORD waited = 0; waited < milliseconds; waited += 100) {
        if (HWND window = FindProcessWindow(processId, windowClass)) {
            return window;
        }
        Sleep(100);
    }
    return nullptr;
}

// Waits, at most the given time, until the log file holds the line: the program has
// reached that step. A loaded machine can take many seconds for a start-up.
inline bool WaitForLogLine(const std::string& line, DWORD milliseconds, const std::wstring& log = L"TessaryLog.txt")
{
    for (DWORD waited = 0; waited < milliseconds; waited += 100) {
        if (FindLine(ReadLogLines(log), line) >= 0) {
            return true;
        }
        Sleep(100);
    }
    return false;
}
