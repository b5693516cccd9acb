#pragma once
// The profiler timeline: a window of the timing log drawn in the profiler panel. Timed
// scopes, accumulated durations and worker-thread tasks become coloured bars whose hint
// names them and their seconds; single instants become vertical lines. The panel's file
// gives sprite holder 0 (background and pattern of every bar) and sprite line 0 (base
// line and pattern of every marker line); the pool of bars and lines is made once.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_TimeLog.h"

#include <cstdint>

class CGuiPanel;

const int32_t ProfilerPanelId = 56;
const int     PROFILER_BAR_POOL = 1250;
const int     PROFILER_LINE_POOL = 750;

struct TimeLogSnapshot {
    CContainer<QE_TimeLog::ScopeEntry>        Scopes;          // borrowed records
    CContainer<QE_TimeLog::MarkerEntry>       Markers;
    CContainer<QE_TimeLog::AccumulationEntry> Accumulations;
    CContainer<QE_TimeLog::ThreadEntry>       Threads;
    int32_t LowestFrame;
    int32_t HighestFrame;
    int32_t FrameRows;                         // marker count + 1
    int32_t HighestThreadRow;

    TimeLogSnapshot();
    ~TimeLogSnapshot();                        // the records stay in the log
    bool Collect(int64_t a, int64_t b);        // false (and nothing collected) for an empty window
    void CountThreadRecords();
};

extern int32_t                         TimeLogLowestFrameSeed;
extern CContainer<CContainer<int32_t>> ThreadRecordCounts;
extern CContainer<qeFloat4>            ProfilerColors;

void    InitProfilerPanel();
void    CreateProfilerBarPool();
void    HideProfilerBars();
void    UpdateProfilerPanel(int64_t windowStart, int64_t windowEnd);
void    GetTimeLogRange(int64_t* earliestStart, int64_t* latestEnd);
int64_t GetTimeLogNow();
void    SetTimeLogFlag(uint8_t* flag, uint8_t value);

// The same on a given panel.
void CreateProfilerBarPool(CGuiPanel* panel);
void HideProfilerBars(CGuiPanel* panel);
void UpdateProfilerPanel(CGuiPanel* panel, int64_t windowStart, int64_t windowEnd);
