#pragma once
// Steps of the player update that read the city's lists: the food piles that rot when
// nobody comes for them, and the work the profession balancing sees waiting. The villagers,
// fields, trees and stones are the city services' (Morvane_CityServices.h); without them
// nothing rots and no mark waits.

#include <cstdint>

class CMVPlayer;

const int32_t PILE_ROT_DAYS = 180;             // days a food pile may lie unclaimed

// The new day's rotting: every pile lies one day longer; a pile of food (stock category 7
// or 17) that has lain more than PILE_ROT_DAYS days and that no villager or field has claimed
// leaves the farms' waiting lists and the world.
void RotUnclaimedPiles(CMVPlayer* player);
// Building sites with every material delivered (state 6) and no builder yet.
int32_t CountWaitingBuildingSites(const CMVPlayer* player);
// Trees marked for felling and stones marked for quarrying that nobody works at yet: not in
// work, not leaving the world, without a worker.
int32_t CountWaitingMarks();
