#pragma once
// The game's side of the villagers: the starting population, the per-frame villager loop
// and the idle walk about.

#include <cstdint>

class CMVOrvaneHuman;

// The counts of the last villager loop.
struct VillagerLoopCounts {
    int32_t LongHomeless = 0;
    int32_t Visible = 0;
    int32_t Children = 0;                      // visible, under 72 months
    int32_t Young = 0;                         // visible, 72 to 143 months
    int32_t WaitingForPath = 0;
    int32_t Hidden = 0;                        // moved without a path
    int32_t FrameCounter = 0;                  // 0..70
};
extern VillagerLoopCounts VillagerCounts;

void CreateStartingVillagers();
void UpdatePopulationMember(CMVOrvaneHuman* person, int32_t mode);   // one villager of the loop
void BeginVillagerLoop();
void EndVillagerLoop();
