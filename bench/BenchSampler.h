// A sampling profiler for the benchmark programs: a thread that stops the measured thread
// every few milliseconds, walks its stack with the x64 unwind tables and counts each
// function's return addresses (once per sample: inclusive time). Written out as
// "module+offset count" lines, one per address, for addr2line/nm to name afterwards.
#pragma once
#include <windows.h>

class BenchSampler {
public:
    // Starts sampling `thread` (a real handle with suspend and context rights).
    bool Start(HANDLE thread, DWORD periodMs);
    // Stops the thread and writes what it counted; false when the file could not be written.
    bool StopAndWrite(const wchar_t* file);

private:
    static DWORD WINAPI Run(void* self);
    void Sample();

    HANDLE Target = nullptr;
    HANDLE Thread = nullptr;
    DWORD PeriodMs = 2;
    volatile LONG Stop = 0;
    struct Impl;
    Impl* Data = nullptr;
};
