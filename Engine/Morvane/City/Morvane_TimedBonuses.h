#pragma once
// The city's timed bonuses: each runs for a while and then goes. The game's update counts
// them down each frame while game time runs; the game's release empties the list. The list
// has its own lock, taken by both.
#include "QE_Container.h"
#include "QE_Mutex.h"

#include <cstdint>

const int32_t TIMED_BONUS_QUEST_KIND = 38;     // runs only while its quest is under way
const int32_t TIMED_BONUS_QUEST = 54;          // the quest whose state gates that kind

struct TimedBonus {
    int32_t Kind = 0;
    float   Remaining = 0.0f;                  // seconds of game time left
    float   Elapsed = 0.0f;
    uint8_t Active = 1;
};

struct TimedBonusList {
    EngineMutex            Lock;
    CContainer<TimedBonus> Bonuses{ 8, 8, CONTAINER_ALLOCATE_ON_FIRST_USE };   // owns its bonuses
};

// One frame: every active bonus's remaining time falls by frameDelta and its elapsed time
// grows by it, a bonus of kind 38 only while questRunning (quest 54 in a state above 1);
// a bonus whose remaining time is below 0 afterwards is removed.
void UpdateTimedBonusList(TimedBonusList& list, float frameDelta, bool questRunning);
void EmptyTimedBonusList(TimedBonusList& list);
