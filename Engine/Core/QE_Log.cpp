#include "QE_Log.h"
#include "QE_EngineGlobal.h"
#include "QE_ProgramBuild.h"
#include "QE_String.h"

#include <windows.h>
#include <dxgi.h>
#include <share.h>
#include <cstdio>
#include <cstdarg>
#include <mutex>

static const wChar* SubVersionText = L"0";
static const wChar* EngineVersion  = L"3.000.0";

const wChar* GetProgramSubVersion() { return SubVersionText; }

static std::mutex  LogLock;                                  // serialises the buffer and the file
static wChar       LogBuffer[LOG_MESSAGE_CAPACITY];          // shared message buffer
static ProfileSlot ProfileSlots[PROFILE_SLOT_COUNT];
static int64_t     ProfileFrequency = 0;                     // counter ticks per second, 0 until the header is written

const wChar* GetLogFileName()
{
    if (QEngine && QEngine->ApplicationKind == 5) {
        return L"TessaryLauncherLog.txt";
    }
    return L"TessaryLog.txt";
}

/*
================
WriteLogLine

The log is 8-bit text: the wide line is narrowed with the system code page and written
in text mode, so that every line end is stored as CR LF.
================
*/
static void WriteLogLine(FILE* file, const wChar* text)
{
    static char narrow[LOG_MESSAGE_CAPACITY * 2];
    int length = WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof(narrow), nullptr, nullptr);
    if (length <= 0) {
        narrow[0] = 0;
    }
    fputs(narrow, file);
    fputs("\n", file);
}

static FILE* OpenLogFile(const wChar* mode)
{
    return _wfsopen(GetLogFileName(), mode, _SH_DENYNO);
}

void LogMessage(const wChar* format, ...)
{
    va_list args;
    va_start(args, format);
    LogMessageV(format, args);
    va_end(args);
}

/*
================
LogMessageV

The file is opened and closed for every line, so a line is on disk when the call returns
and other programs can read the log while the game runs.
================
*/
void LogMessageV(const wChar* format, va_list args)
{
    if (!QEngine || !format) {
        return;
    }
    std::lock_guard<std::mutex> guard(LogLock);
    FormatStringV(LogBuffer, LOG_MESSAGE_CAPACITY, format, args);
    FILE* file = OpenLogFile(L"at");
    if (!file) {
        return;
    }
    WriteLogLine(file, LogBuffer);
    fclose(file);
}

// Day, month, year, hour and minute without leading zeros.
void FormatLogTimeLine(const SYSTEMTIME& time, wChar* line, int size)
{
    FormatString(line, size, L"Time:%d.%d.%d. %d:%d",
                 (int)time.wDay, (int)time.wMonth, (int)time.wYear, (int)time.wHour, (int)time.wMinute);
}

/*
================
WriteLogHeader

Re-creates the log file with the fixed header. Start-up runs it before any worker thread
exists; the log lock is taken all the same because the narrowing buffer is shared.
================
*/
static void WriteLogHeader(const SYSTEMTIME& time, const MEMORYSTATUSEX& memory,
                           const SYSTEM_INFO& system, const wChar* buildTag)
{
    std::lock_guard<std::mutex> guard(LogLock);
    FILE* file = OpenLogFile(L"wt");
    if (!file) {
        return;
    }
    const wChar* dashes = L"---------------------------------------";
    wChar line[256];
    auto put = [&](const wChar* format, auto... values) {
        FormatString(line, format, values...);
        WriteLogLine(file, line);
    };
    put(L"%s", dashes);
    put(L"%s - Debug File", ProgramBuild.ProductText);
    put(L"Version: GOG %s.%s (%s)", ProgramBuild.VersionText, SubVersionText, buildTag);
    FormatLogTimeLine(time, line, 256);
    WriteLogLine(file, line);
    put(L"%s", dashes);
    put(L"Morvane v%s", EngineVersion);
    put(L"%s", dashes);
    put(L"Windows");
    put(L"Hardware:");
    put(L"\tMemory:");
    put(L"\t\tTotalPhys:%d", (int)(memory.ullTotalPhys >> 20));
    put(L"\t\tAvailPhys:%d", (int)(memory.ullAvailPhys >> 20));
    put(L"\t\tAvailVirt:%d", (int)(memory.ullAvailVirtual >> 20));
    put(L"\t\tAvailPage:%d", (int)(memory.ullAvailPageFile >> 20));
    put(L"\tSystem:");
    put(L"\t\tNumberOfProcessors:%d", (int)system.dwNumberOfProcessors);
    put(L"\t\tProcessor:%d Revision:%d", (int)system.wProcessorArchitecture, (int)system.wProcessorRevision);
    put(L"\t\tProcessor:%d", (int)system.wProcessorArchitecture);
    put(L"\t\tProcessorType:%d", (int)system.dwProcessorType);
    put(L"\t\tProcessorLevel:%d", (int)system.wProcessorLevel);
    put(L"%s", dashes);
    fclose(file);
}

/*
================
VersionConfirm

The only place where the build's version numbers are written down; nothing checks them.
================
*/
void VersionConfirm()
{
    SYSTEMTIME time;
    GetLocalTime(&time);
    MEMORYSTATUSEX memory = {};
    memory.dwLength = sizeof(memory);
    GlobalMemoryStatusEx(&memory);
    SYSTEM_INFO system;
    GetSystemInfo(&system);

    wChar buildTag[16];
    FormatString(buildTag, L"%s", ProgramBuild.BuildTag);

    WriteLogHeader(time, memory, system, buildTag);
    LogMessage(L"Release version");
    LogMessage(L"VersionConfirm: GOG - %s.%s", ProgramBuild.VersionText, SubVersionText);
    LogMessage(L"GameSaveVersion: %d", ProgramBuild.SaveVersion);

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    ProfileFrequency = frequency.QuadPart;
}

// Direct3D/DXGI result codes and their standard names, with the Windows SDK's values.
struct HResultName {
    HRESULT      Code;
    const wChar* Name;
};

static const HResultName HResultNames[] = {
    { S_OK,                                    L"S_OK" },
    { E_INVALIDARG,                            L"E_INVALIDARG - An invalid parameter was passed to the returning function" },
    { DXGI_ERROR_INVALID_CALL,                 L"DXGI_ERROR_INVALID_CALL" },
    { DXGI_ERROR_NOT_FOUND,                    L"DXGI_ERROR_NOT_FOUND" },
    { DXGI_ERROR_MORE_DATA,                    L"DXGI_ERROR_MORE_DATA" },
    { DXGI_ERROR_UNSUPPORTED,                  L"DXGI_ERROR_UNSUPPORTED" },
    { DXGI_ERROR_DEVICE_REMOVED,               L"DXGI_ERROR_DEVICE_REMOVED" },
    { DXGI_ERROR_DEVICE_HUNG,                  L"DXGI_ERROR_DEVICE_HUNG" },
    { DXGI_ERROR_DEVICE_RESET,                 L"DXGI_ERROR_DEVICE_RESET" },
    { DXGI_ERROR_WAS_STILL_DRAWING,            L"DXGI_ERROR_WAS_STILL_DRAWING" },
    { DXGI_ERROR_FRAME_STATISTICS_DISJOINT,    L"DXGI_ERROR_FRAME_STATISTICS_DISJOINT" },
    { DXGI_ERROR_GRAPHICS_VIDPN_SOURCE_IN_USE, L"DXGI_ERROR_GRAPHICS_VIDPN_SOURCE_IN_USE" },
    { DXGI_ERROR_DRIVER_INTERNAL_ERROR,        L"DXGI_ERROR_DRIVER_INTERNAL_ERROR" },
    { DXGI_ERROR_NONEXCLUSIVE,                 L"DXGI_ERROR_NONEXCLUSIVE" },
    { DXGI_ERROR_NOT_CURRENTLY_AVAILABLE,      L"DXGI_ERROR_NOT_CURRENTLY_AVAILABLE" },
    { DXGI_ERROR_REMOTE_CLIENT_DISCONNECTED,   L"DXGI_ERROR_REMOTE_CLIENT_DISCONNECTED" },
    { DXGI_ERROR_REMOTE_OUTOFMEMORY,           L"DXGI_ERROR_REMOTE_OUTOFMEMORY" },
    { DXGI_ERROR_MODE_CHANGE_IN_PROGRESS,      L"DXGI_ERROR_MODE_CHANGE_IN_PROGRESS" },
    { DXGI_ERROR_ACCESS_LOST,                  L"DXGI_ERROR_ACCESS_LOST" },
    { DXGI_ERROR_WAIT_TIMEOUT,                 L"DXGI_ERROR_WAIT_TIMEOUT" },
    { DXGI_ERROR_SESSION_DISCONNECTED,         L"DXGI_ERROR_SESSION_DISCONNECTED" },
    { DXGI_ERROR_RESTRICT_TO_OUTPUT_STALE,     L"DXGI_ERROR_RESTRICT_TO_OUTPUT_STALE" },
    { DXGI_ERROR_CANNOT_PROTECT_CONTENT,       L"DXGI_ERROR_CANNOT_PROTECT_CONTENT" },
    { DXGI_ERROR_ACCESS_DENIED,                L"DXGI_ERROR_ACCESS_DENIED" },
    { DXGI_ERROR_NAME_ALREADY_EXISTS,          L"DXGI_ERROR_NAME_ALREADY_EXISTS" },
};

void LogHResultText(int32_t code)
{
    for (const HResultName& entry : HResultNames) {
        if ((int32_t)entry.Code == code) {
            LogMessage(L"\t%s", entry.Name);
            return;
        }
    }
    LogMessage(L"\t0x%x", (unsigned)code);
}

static int64_t ReadCounter()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

static bool ValidSlot(int slot)
{
    return slot >= 0 && slot < PROFILE_SLOT_COUNT;
}

void StartProfileTimer(int slot)
{
    if (ValidSlot(slot)) {
        ProfileSlots[slot].Start = ReadCounter();
    }
}

double StopProfileTimer(int slot)
{
    if (!ValidSlot(slot)) {
        return 0.0;
    }
    ProfileSlot& p = ProfileSlots[slot];
    p.End = ReadCounter();
    // Before the header has read the frequency there is no time base: 0 rather than infinity.
    p.Seconds = ProfileFrequency ? (double)(p.End - p.Start) / (double)ProfileFrequency : 0.0;
    return p.Seconds;
}

double GetProfileTime(int slot)
{
    return ValidSlot(slot) ? ProfileSlots[slot].Seconds : 0.0;
}

void SetProfileTime(int slot, double seconds)
{
    if (ValidSlot(slot)) {
        ProfileSlots[slot].Seconds = seconds;
    }
}
