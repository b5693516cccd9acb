#pragma once
// The start-up's time split by step: each step runs from its Begin to the next Begin (or
// to the end of the start-up), a step begun again adds to its time, and every step closed
// writes one line "StartUp step <name>: <ms> ms" to the log; the end writes "StartUp steps
// total: <ms> ms". After the end, further steps are not timed (a later start of the
// engine inside the same run is not the program's start-up).

#include "QE_Types.h"

#include <cstdint>

const int32_t STARTUP_STEP_CAPACITY = 40;
const int32_t STARTUP_STEP_NAME_CAPACITY = 48;

struct StartUpStepTime {
    wChar  Name[STARTUP_STEP_NAME_CAPACITY];
    double Ms;                                 // summed over the times it was begun
};

void BeginStartUpStep(const wChar* name);    // closes the running step, opens this one
void EndStartUpSteps();                       // closes the running step and logs the total
bool StartUpStepsEnded();
int32_t GetStartUpStepCount();
const StartUpStepTime* GetStartUpStep(int32_t index);   // in the order first begun; null outside
double GetStartUpStepsTotalMs();
void ResetStartUpSteps();                     // forgets every step (tests)
