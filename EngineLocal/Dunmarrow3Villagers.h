#pragma once
// The game's side of the villagers: the starting population, the per-frame villager loop
// and what the villagers' own update reads of the game.

#include "Morvane_OrvaneHuman.h"

#include <cstdint>

extern HumanListCounts VillagerCounts;         // of the last villager loop

void CreateStartingVillagers();
// The second per-frame pass: the villager loop over the list (each villager's own update
// with its weekly, daily and yearly rules), then the cut-scene villagers' visibility and
// the release of removed cut-scene villagers.
void UpdateVillagersSecondPass(CContainer<CMVOrvaneHuman>* villagers);
// What the villagers' own update reads of the game and calls in it; at game-global set-up.
void InstallHumanLifeServices();
