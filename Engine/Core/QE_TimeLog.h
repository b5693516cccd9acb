#pragma once
// The engine's timing log: four lists of records (timed scopes, single instants,
// accumulated durations and worker-thread tasks) shared between the threads that
// record timings and the readers that lay them out. Times are microseconds of the
// engine clock; an end of the largest int64 marks a record that is still open. Each
// list is read and written under its own mutex, with a busy flag while it is held.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Mutex.h"

#include <cstdint>

const int TIMELOG_NAME_CAPACITY = 128;

class QE_TimeLog {
public:
    static constexpr int64_t OPEN_END = INT64_MAX;

    struct ScopeEntry {
        int32_t  Row;
        char     Name[TIMELOG_NAME_CAPACITY];
        int64_t  Start;
        int64_t  End;
        double   StartFraction;
        double   EndFraction;
        double   LengthFraction;
        qeFloat4 Color;
        int32_t  Frame;
    };
    struct MarkerEntry {
        char     Name[TIMELOG_NAME_CAPACITY];
        int64_t  Time;
        double   PositionFraction;
        qeFloat4 Color;
        int32_t  Id;                           // also its frame
    };
    // An accumulated duration. While it times (opened by OpenAccumulation) it is also in
    // the list of open entries; closing it, or destroying it still open, writes its end,
    // takes it out of that list and marks it closed.
    struct AccumulationEntry {
        int32_t  Row;
        char     Name[TIMELOG_NAME_CAPACITY];
        int64_t  Start;
        int64_t  Duration;
        int64_t  End;
        double   StartFraction;
        double   EndFraction;
        double   DurationFraction;
        qeFloat4 Color;
        int32_t  Frame;
        uint8_t  Closed = 1;                   // 0 while it is in the list of open entries

        AccumulationEntry() = default;
        ~AccumulationEntry() { Close(); }
        AccumulationEntry(const AccumulationEntry&) = delete;
        AccumulationEntry& operator=(const AccumulationEntry&) = delete;
        void Close();
    };
    // The entries still timing; borrowed from Accumulations, emptied before it goes.
    struct OpenAccumulationList {
        CContainer<AccumulationEntry> Entries;
        EngineMutex                   Mutex;
        OpenAccumulationList() : Entries(16, 16) {}
        ~OpenAccumulationList() { Entries.ClearPointers(); }
    };
    struct ThreadEntry {
        int32_t  ThreadRow;
        char     Name[TIMELOG_NAME_CAPACITY];
        int64_t  Start;
        int64_t  End;
        double   StartFraction;
        double   EndFraction;
        double   LengthFraction;
        qeFloat4 Color;
        int32_t  Id;
        int32_t  Frame;
        int32_t  Processor;                    // -1 when none
    };

    template <typename T>
    struct RecordList {
        CContainer<T> Records;
        EngineMutex   Mutex;
        bool          Busy = false;

        RecordList() : Records(150, 150) {}
        void Lock()
        {
            LockEngineMutex(Mutex);
            Busy = true;
        }
        void Unlock()
        {
            Busy = false;
            UnlockEngineMutex(Mutex);
        }
    };

    static OpenAccumulationList          OpenAccumulations;   // before Accumulations: it outlives it
    static RecordList<ScopeEntry>        Scopes;
    static RecordList<MarkerEntry>       Markers;
    static RecordList<AccumulationEntry> Accumulations;
    static RecordList<ThreadEntry>       Threads;

    static void Clear();                       // every record of the four lists, each under its lock
    // A new accumulation record of the row and frame, started now and open until closed.
    static AccumulationEntry* OpenAccumulation(const char* name, int32_t row, int32_t frame);
};
