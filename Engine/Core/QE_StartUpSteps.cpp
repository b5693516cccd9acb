/*
 * Times named steps with the performance counter, one open at a time. Opening a step closes the
 * previous one, then finds or adds its name in a fixed table; ending closes the last and blocks
 * further steps until a reset. No lock guards this shared state, so calls must not overlap across
 * threads.
 */
#include "QE_StartUpSteps.h"
#include "QE_Log.h"

#include <windows.h>
#include <cwchar>

namespace {

StartUpStepTime Steps[STARTUP_STEP_CAPACITY];
int32_t         StepCount = 0;
int32_t         Running = -1;                 // the step being timed, or -1
double          RunningSinceMs = 0.0;
double          TotalMs = 0.0;
bool            Ended = false;

double NowMs()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    // Doubles keep the fraction: 25,000 ticks at 10,000,000 per second give 2.5 ms.
    return (double)counter.QuadPart * 1000.0 / (double)frequency.QuadPart;
}

void CloseRunning(double now)
{
    if (Running < 0) {
        return;
    }
    const double ms = now - RunningSinceMs;
    Steps[Running].Ms += ms;
    TotalMs += ms;
    LogMessage(L"StartUp step %s: %.1f ms", Steps[Running].Name, ms);
    Running = -1;
}

} // namespace

void BeginStartUpStep(const wChar* name)
{
    if (Ended || !name) {
        return;
    }
    const double now = NowMs();
    CloseRunning(now);
    int32_t found = -1;
    for (int32_t i = 0; i < StepCount && found < 0; i++) {
        if (wcscmp(Steps[i].Name, name) == 0) {
            found = i;
        }
    }
    if (found < 0) {
        if (StepCount == STARTUP_STEP_CAPACITY) {
            // The previous step is already closed, so time until the next accepted step counts
            // nowhere, not even in the total.
            return;                            // a full table times no new step
        }
        found = StepCount++;
        wcsncpy(Steps[found].Name, name, STARTUP_STEP_NAME_CAPACITY - 1);
        Steps[found].Name[STARTUP_STEP_NAME_CAPACITY - 1] = 0;
        Steps[found].Ms = 0.0;
    }
    Running = found;
    // A fresh clock reading keeps the log write and search above out of both steps.
    RunningSinceMs = NowMs();
}

void EndStartUpSteps()
{
    if (Ended) {
        return;
    }
    CloseRunning(NowMs());
    Ended = true;
    LogMessage(L"StartUp steps total: %.1f ms", TotalMs);
}

bool StartUpStepsEnded()
{
    return Ended;
}

int32_t GetStartUpStepCount()
{
    return StepCount;
}

const StartUpStepTime* GetStartUpStep(int32_t index)
{
    return index >= 0 && index < StepCount ? &Steps[index] : nullptr;
}

double GetStartUpStepsTotalMs()
{
    return TotalMs;
}

void ResetStartUpSteps()
{
    // Old entries can stay, since a reused slot gets its name and zero time anew.
    StepCount = 0;
    Running = -1;
    TotalMs = 0.0;
    Ended = false;
}
