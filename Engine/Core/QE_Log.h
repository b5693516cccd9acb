#pragma once
// The log writer: one line per message appended to the program's log file, the log
// header written at start-up, and the profile timer slots.

#include "QE_Types.h"
#include <windows.h>
#include <cstdarg>
#include <cstdint>

const int LOG_MESSAGE_CAPACITY = 69631;   // wide characters of the shared message buffer, terminator included
const int PROFILE_SLOT_COUNT   = 128;

// Appends one formatted line (Windows printf rules: %s is a wide string) to the log
// file. Writes nothing until the engine root object exists. Any thread.
void LogMessage(const wChar* format, ...);
void LogMessageV(const wChar* format, va_list args);

// Re-creates the log file and writes its header. Called once at start-up.
void VersionConfirm();
// The sub-version that follows the program's version in the header ("1.906" and "0").
const wChar* GetProgramSubVersion();

// The header's time line, "Time:%d.%d.%d. %d:%d" (day, month, year, hour, minute).
void FormatLogTimeLine(const SYSTEMTIME& time, wChar* line, int size);

// Writes the standard name of a Direct3D/DXGI result code as one log line.
void LogHResultText(int32_t code);

// The log file name for the current application kind.
const wChar* GetLogFileName();

struct ProfileSlot {
    int64_t Start;                             // performance-counter value at start
    int64_t End;                               // performance-counter value at stop
    double  Seconds;                           // (End - Start) / frequency
};

void   StartProfileTimer(int slot);
double StopProfileTimer(int slot);           // stores and returns the seconds since the start
double GetProfileTime(int slot);
void   SetProfileTime(int slot, double seconds);
