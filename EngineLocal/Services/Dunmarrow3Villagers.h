#pragma once
// The game's side of the villagers: the starting population, the per-frame villager loop
// and what the villagers' own update reads of the game.

#include "Morvane_OrvaneHuman.h"

#include <cstdint>

extern HumanListCounts VillagerCounts;         // of the last villager loop

// The settlers of a new town by the new game's starting-population choice (0 to 3; any
// other choice as 0).
struct StartingPopulation {
    int32_t Adults = 7;
    int32_t Children = 3;
    int32_t Infants = 2;
};
StartingPopulation StartingPopulationOf(int32_t setting);
void CreateStartingVillagers(const StartingPopulation& start);
// The second per-frame pass: the villager loop over the list (each villager's own update
// with its weekly, daily and yearly rules), then the cut-scene villagers' visibility and
// the release of removed cut-scene villagers.
void UpdateVillagersSecondPass(CContainer<CMVOrvaneHuman>* villagers);
// What the villagers' own update reads of the game and calls in it; at game-global set-up.
void InstallHumanLifeServices();

// A death or a departure: the worker tool out of the hand, what it carried back into the
// stock, every reference of the city dropped, the week's removal counter raised, and the
// villager queued to leave the population (finished and taken out by the population step).
void HumanDiedOrLeave(CMVOrvaneHuman* villager);
// Every reference the city's buildings, fields, nature, piles, families and selection hold
// to the villager is dropped; true when it was a worker of a building. Safe to run again:
// the world's removal runs it before the villager is freed.
bool DropVillagerReferences(CMVOrvaneHuman* villager);
