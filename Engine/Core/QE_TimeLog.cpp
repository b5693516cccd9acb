/*
 * Keeps the shared timing records and manages accumulated durations while they are still running.
 * OpenAccumulation puts one record into two lists, Accumulations, which owns it, and the list of
 * open entries; Close fills in its end and takes it out of the latter.
 */
#include "QE_TimeLog.h"

#include "QE_Windows.h"

#include <cstring>

// Statics of one source file are destroyed in reverse order of definition, so this stays ahead of
// Accumulations: destroying an entry that is still open runs Close, which locks this mutex.
QE_TimeLog::OpenAccumulationList                      QE_TimeLog::OpenAccumulations;
QE_TimeLog::RecordList<QE_TimeLog::ScopeEntry>        QE_TimeLog::Scopes;
QE_TimeLog::RecordList<QE_TimeLog::MarkerEntry>       QE_TimeLog::Markers;
QE_TimeLog::RecordList<QE_TimeLog::AccumulationEntry> QE_TimeLog::Accumulations;
QE_TimeLog::RecordList<QE_TimeLog::ThreadEntry>       QE_TimeLog::Threads;

template <typename T>
static void ClearList(QE_TimeLog::RecordList<T>& list)
{
    list.Lock();
    // For Accumulations this runs Close on entries still open, taking the open list's mutex inside
    // this one; OpenAccumulation holds the two one after the other, so the orders cannot clash.
    list.Records.DeleteAllPointers();
    list.Unlock();
}

void QE_TimeLog::Clear()
{
    ClearList(Scopes);
    ClearList(Markers);
    ClearList(Accumulations);
    ClearList(Threads);
}

QE_TimeLog::AccumulationEntry* QE_TimeLog::OpenAccumulation(const char* name, int32_t row, int32_t frame)
{
    AccumulationEntry* entry = new AccumulationEntry;
    entry->Row = row;
    strncpy(entry->Name, name ? name : "", TIMELOG_NAME_CAPACITY - 1);
    entry->Name[TIMELOG_NAME_CAPACITY - 1] = 0;
    entry->Start = GetTimeMicroseconds();
    entry->Duration = 0;
    entry->End = OPEN_END;
    entry->StartFraction = entry->EndFraction = entry->DurationFraction = 0.0;
    entry->Color = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    entry->Frame = frame;
    // The default of 1 would make Close return at once.
    entry->Closed = 0;
    LockEngineMutex(OpenAccumulations.Mutex);
    OpenAccumulations.Entries.Add(entry);
    UnlockEngineMutex(OpenAccumulations.Mutex);
    Accumulations.Lock();
    Accumulations.Records.Add(entry);
    Accumulations.Unlock();
    return entry;
}

// The end is written before the entry leaves the open list, so that a reader never sees
// a closed entry without it.
void QE_TimeLog::AccumulationEntry::Close()
{
    if (Closed) {
        return;
    }
    End = GetTimeMicroseconds();
    Duration = End - Start;
    LockEngineMutex(OpenAccumulations.Mutex);
    CContainer<AccumulationEntry>& open = OpenAccumulations.Entries;
    for (uint32_t i = 0; i < open.ElementNum(); i++) {
        if (open[i] == this) {
            open.DeletePointerOrder(i);
            break;
        }
    }
    UnlockEngineMutex(OpenAccumulations.Mutex);
    Closed = 1;
}
