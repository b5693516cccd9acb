#include "QE_TimeLog.h"

QE_TimeLog::RecordList<QE_TimeLog::ScopeEntry>        QE_TimeLog::Scopes;
QE_TimeLog::RecordList<QE_TimeLog::MarkerEntry>       QE_TimeLog::Markers;
QE_TimeLog::RecordList<QE_TimeLog::AccumulationEntry> QE_TimeLog::Accumulations;
QE_TimeLog::RecordList<QE_TimeLog::ThreadEntry>       QE_TimeLog::Threads;

template <typename T>
static void ClearList(QE_TimeLog::RecordList<T>& list)
{
    list.Lock();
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
