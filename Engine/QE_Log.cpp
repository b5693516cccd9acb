/*
 * Writes the text log and keeps a table of profile timers. VersionConfirm starts the log afresh
 * with a header of version, memory and processor data, then stores the counter frequency that the
 * timers divide by. LogMessage formats into a shared buffer under a lock and appends one line,
 * opening and closing the file each time. Both narrow their text through WriteLogLine. The timers
 * take no lock, so threads that share a slot must order their own calls.
 */
#include "QE_Log.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"

#include <windows.h>
#include <share.h>
#include <cstdio>
#include <cstdarg>
#include <mutex>

// Build constants written into the log header.
#if defined(TESSARY_LAUNCHER)
static const wChar* ProductText = L"Tessary Launcher";
static const wChar* VersionText = L"v1.71L";
static const wChar* BuildTag    = L"W7";
static const int    SaveVersion = 137;
#elif defined(TESSARY_WIN7)
static const wChar* ProductText = L"Tessary";
static const wChar* VersionText = L"1.320";
static const wChar* BuildTag    = L"W7";
static const int    SaveVersion = 137;
#else
static const wChar* ProductText = L"Tessary";
static const wChar* VersionText = L"1.906";
static const wChar* BuildTag    = L"MV";
// The three build variants differ in this number as well: 137 for the launcher and the Windows 7
// build, 149 here. In this code it is only printed to the log.
static const int    SaveVersion = 149;
#endif
static const wChar* SubVersionText = L"0";
static const wChar* EngineVersion  = L"3.000.0";

static std::mutex  LogLock;                                  // serialises the buffer and the file
static wChar       LogBuffer[LOG_MESSAGE_CAPACITY];          // shared message buffer
static ProfileSlot ProfileSlots[PROFILE_SLOT_COUNT];
static int64_t     ProfileFrequency = 0;                     // counter ticks per second, 0 until the header is written

const wChar* GetLogFileName()
{
    // Without an engine object the game's log name is used, so the pointer is tested before the
    // kind is read.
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
    // One static buffer serves every call, so a caller must hold LogLock or run while no other
    // thread can log. It has room for two bytes per wide character.
    static char narrow[LOG_MESSAGE_CAPACITY * 2];
    int length = WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof(narrow), nullptr, nullptr);
    // A result of 0 means the conversion failed, for example because the text did not fit. The
    // buffer is then emptied, and a blank line is written instead of partial text.
    if (length <= 0) {
        narrow[0] = 0;
    }
    fputs(narrow, file);
    fputs("\n", file);
}

static FILE* OpenLogFile(const wChar* mode)
{
    // Sharing stays open, so another program can read the log while it is being written.
    return _wfsopen(GetLogFileName(), mode, _SH_DENYNO);
}

void LogMessage(const wChar* format, ...)
{
    // Messages sent before the engine object exists are dropped.
    if (!QEngine) {
        return;
    }
    // std::mutex is not recursive: code reached while this guard is held must not call LogMessage,
    // or the thread blocks on itself.
    std::lock_guard<std::mutex> guard(LogLock);
    va_list args;
    va_start(args, format);
    FormatStringV(LogBuffer, LOG_MESSAGE_CAPACITY, format, args);
    va_end(args);
    // Closing the file after each message flushes the line, so the log is complete up to the last
    // message even if the process then crashes.
    FILE* file = OpenLogFile(L"at");
    if (!file) {
        return;
    }
    WriteLogLine(file, LogBuffer);
    fclose(file);
}

/*
================
VersionConfirm

Runs on the main thread before any worker thread exists, so the header is written
without the log lock.
================
*/
void VersionConfirm()
{
    SYSTEMTIME time;
    GetLocalTime(&time);
    MEMORYSTATUSEX memory = {};
    // GlobalMemoryStatusEx fails unless the structure's size is filled in first.
    memory.dwLength = sizeof(memory);
    GlobalMemoryStatusEx(&memory);
    SYSTEM_INFO system;
    GetSystemInfo(&system);

    wChar buildTag[16];
    FormatString(buildTag, 16, L"%s", BuildTag);

    // Mode "wt" empties the log of the previous run; later messages append to this file.
    FILE* file = OpenLogFile(L"wt");
    if (file) {
        const wChar* dashes = L"---------------------------------------";
        wChar line[256];
        auto put = [&](const wChar* format, auto... values) {
            FormatString(line, 256, format, values...);
            WriteLogLine(file, line);
        };
        put(L"%s", dashes);
        put(L"%s - Debug File", ProductText);
        put(L"Version: GOG %s.%s (%s)", VersionText, SubVersionText, buildTag);
        put(L"Time:%d.%d.%d. %d:%d", time.wDay, time.wMonth, time.wYear, time.wHour, time.wMinute);
        put(L"%s", dashes);
        put(L"Morvane v%s", EngineVersion);
        put(L"%s", dashes);
        put(L"Windows");
        put(L"Hardware:");
        put(L"\tMemory:");
        // Shifting by 20 turns bytes into mebibytes, which also lets the value fit the int format:
        // 17179869184 bytes print as 16384.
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
    // These lines go through LogMessage, which opens the file itself, so they come after the
    // header's handle is closed. They also need QEngine to be set, while the header does not.
    LogMessage(L"Release version");
    LogMessage(L"VersionConfirm: GOG - %s.%s", VersionText, SubVersionText);
    LogMessage(L"GameSaveVersion: %d", SaveVersion);

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    ProfileFrequency = frequency.QuadPart;
}

struct HResultName {
    int32_t      Code;
    const wChar* Name;
};

// The casts to int32_t make the failure codes negative, the same form in which LogHResultText
// receives its code, so plain equality finds them.
static const HResultName HResultNames[] = {
    { (int32_t)0x00000000, L"S_OK" },
    { (int32_t)0x80070057, L"E_INVALIDARG" },
    { (int32_t)0x887A0001, L"DXGI_ERROR_INVALID_CALL" },
    { (int32_t)0x887A0002, L"DXGI_ERROR_NOT_FOUND" },
    { (int32_t)0x887A0003, L"DXGI_ERROR_MORE_DATA" },
    { (int32_t)0x887A0004, L"DXGI_ERROR_UNSUPPORTED" },
    { (int32_t)0x887A0005, L"DXGI_ERROR_DEVICE_REMOVED" },
    { (int32_t)0x887A0006, L"DXGI_ERROR_DEVICE_HUNG" },
    { (int32_t)0x887A0007, L"DXGI_ERROR_DEVICE_RESET" },
    { (int32_t)0x887A000A, L"DXGI_ERROR_WAS_STILL_DRAWING" },
    { (int32_t)0x887A000B, L"DXGI_ERROR_FRAME_STATISTICS_DISJOINT" },
    { (int32_t)0x887A000C, L"DXGI_ERROR_GRAPHICS_VIDPN_SOURCE_IN_USE" },
    { (int32_t)0x887A0020, L"DXGI_ERROR_DRIVER_INTERNAL_ERROR" },
    { (int32_t)0x887A0021, L"DXGI_ERROR_NONEXCLUSIVE" },
    { (int32_t)0x887A0022, L"DXGI_ERROR_NOT_CURRENTLY_AVAILABLE" },
    { (int32_t)0x887A0023, L"DXGI_ERROR_REMOTE_CLIENT_DISCONNECTED" },
    { (int32_t)0x887A0024, L"DXGI_ERROR_REMOTE_OUTOFMEMORY" },
    { (int32_t)0x887A0026, L"DXGI_ERROR_ACCESS_LOST" },
    { (int32_t)0x887A0027, L"DXGI_ERROR_WAIT_TIMEOUT" },
    { (int32_t)0x887A0028, L"DXGI_ERROR_SESSION_DISCONNECTED" },
    { (int32_t)0x887A0029, L"DXGI_ERROR_RESTRICT_TO_OUTPUT_STALE" },
    { (int32_t)0x887A002A, L"DXGI_ERROR_CANNOT_PROTECT_CONTENT" },
    { (int32_t)0x887A002B, L"DXGI_ERROR_ACCESS_DENIED" },
    { (int32_t)0x887A002C, L"DXGI_ERROR_NAME_ALREADY_EXISTS" },
    { (int32_t)0x887A002D, L"DXGI_ERROR_SDK_COMPONENT_MISSING" },
};

void LogHResultText(int32_t code)
{
    for (const HResultName& entry : HResultNames) {
        if (entry.Code == code) {
            LogMessage(L"\t%s", entry.Name);
            return;
        }
    }
    // A code outside the table is logged as hexadecimal: 0x80004005 gives "0x80004005" after the
    // tab.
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

void StopProfileTimer(int slot)
{
    if (!ValidSlot(slot)) {
        return;
    }
    ProfileSlot& p = ProfileSlots[slot];
    p.End = ReadCounter();
    // With a frequency of 10000000, a difference of 25000 ticks gives 0.0025 seconds. A timer
    // stopped before VersionConfirm has stored the frequency gives 0.0 instead of dividing by
    // zero.
    p.Seconds = ProfileFrequency ? (double)(p.End - p.Start) / (double)ProfileFrequency : 0.0;
}

double GetProfileTime(int slot)
{
    // An invalid slot gives 0.0, so a caller cannot tell it from a measured time of zero.
    return ValidSlot(slot) ? ProfileSlots[slot].Seconds : 0.0;
}

void SetProfileTime(int slot, double seconds)
{
    if (ValidSlot(slot)) {
        // Only the result is replaced; Start and End keep their values, and the next
        // StopProfileTimer on this slot overwrites the time set here.
        ProfileSlots[slot].Seconds = seconds;
    }
}
