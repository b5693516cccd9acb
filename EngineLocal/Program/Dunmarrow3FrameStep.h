#pragma once
// One frame of the game program: the frame timer with its frame-rate cap, the game time
// of the frame, the hand-off to the worker threads and the wait for them.

#include <cstdint>

class QE_EngineGlobalClass;
class CMVPlayer;

// The clock the frame timer reads and the sleep it caps with; tests replace both.
struct FrameClock {
    uint32_t (*NowMs)();                       // milliseconds of a steady clock (timeGetTime)
    void     (*SleepMs)(uint32_t ms);
};

extern FrameClock FrameTimerClock;

const int   FRAME_SAMPLE_COUNT = 30;           // frames in the mean frame time
const float STALL_FRAME_DELTA  = 1.0f / 30.0f; // what a stall of more than a second counts as
const float FRAME_STEP_DELTA   = 1.0f / 60.0f; // added once by AddFrameStep

void UpdateFrameTimer(QE_EngineGlobalClass* engine);
void UpdateGameTime(QE_EngineGlobalClass* engine, bool inGame);
bool IsFrameFrozen(const QE_EngineGlobalClass* engine);
// The mean frame time starts again from the current frame delta (the first frame back in a
// running town after the menus).
void ResetFrameDelta(QE_EngineGlobalClass* engine);
void StepFrame();

// Receives the name of each step of a frame as it runs, while set (tests record a frame
// with it); null in the game.
extern void (*FrameStepTrace)(const char* step);

// The per-frame counts the developer console shows: the code that counts raises Current
// during the frame; the frame resets them before the game update and keeps the frame's
// counts in Previous after it, which is what the console prints.
const int DEVELOPER_COUNTER_COUNT = 8;
struct DeveloperFrameCounters {
    int32_t Current[DEVELOPER_COUNTER_COUNT]  = {};
    int32_t Previous[DEVELOPER_COUNTER_COUNT] = {};
};
extern DeveloperFrameCounters DeveloperCounters;

