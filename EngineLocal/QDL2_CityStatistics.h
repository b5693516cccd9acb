#pragma once
// The game's side of the class needs statistics: the game-global averages rebuilt from
// the villager list under the calendar's year and month, and the view the riot and
// panel code read of them.

#include <cstdint>

class CMVPlayer;
struct ClassNeedsView;

void UpdateClassNeedsStatistics(CMVPlayer* player);
// Class 0..3 = the adult classes Peasant, Laborer, Merchant, Gentry; an index outside
// them reads as a class without villagers.
void GetClassNeedsView(int32_t adultClass, ClassNeedsView* view);
