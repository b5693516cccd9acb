#pragma once
// A program started by a test: its exit code within a time, and ended when the test is
// over so that no copy outlives it.
#include "TestFiles.h"

#include <windows.h>
#include <string>

// A command of the Unix side of the build root (a tool beside Wine, such as a file
// converter), run through its shell in the working folder: true when it ended with 0
// within the time; its output in output, the reason of a failure in failure. The command
// may hold no double quote and no backslash. (PlayThrough::RunUnixCommand.)
bool RunUnixShellCommand(const std::string& command, DWORD milliseconds, std::string* output = nullptr,
                         std::string* failure = nullptr);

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
