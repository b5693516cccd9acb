#pragma once
// The world's timed shock-wave objects: each lives for its lifetime and then goes. The
// game's update ages them once a frame by the frame time (in the game and in the front
// end); the game's release empties the list. Main thread only.
#include "QE_Container.h"

#include <cstdint>

struct TimedShockWaveObject {
    float Age = 0.0f;                          // seconds since it was made
    float Lifetime = 0.0f;                     // seconds it lives
};

struct TimedShockWaveList {
    CContainer<TimedShockWaveObject> Objects{ 8, 8, CONTAINER_ALLOCATE_ON_FIRST_USE };   // owns its objects
};

// One frame: every object's age grows by frameDelta; an object whose age is then past its
// lifetime is deleted.
void UpdateTimedShockWaveList(TimedShockWaveList& list, float frameDelta);
void EmptyTimedShockWaveList(TimedShockWaveList& list);
