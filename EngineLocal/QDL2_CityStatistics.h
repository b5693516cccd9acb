#pragma once
// The game's side of the class needs statistics: the game-global averages rebuilt from
// the villager list under the calendar's year and month, and the view the riot and
// panel code read of them.

#include <cstdint>

class CMVPlayer;
struct ClassNeedsView;

void UpdateClassNeedsStatistics(CMVPlayer* player);
// The census of the city's villagers under the calendar's year and month.
void CountCityPopulation(CMVPlayer* player);
// The city-wide averages the immigration reads: the immigration index and the overall index,
// each 0 to 100, as the class needs statistics last counted them.
struct CityNeedsAverages {
    float Immigration = 0.0f;
    float Overall = 0.0f;
};
CityNeedsAverages GetCityNeedsAverages();
// Class 0..3 = the adult classes Peasant, Laborer, Merchant, Gentry; an index outside
// them reads as a class without villagers.
void GetClassNeedsView(int32_t adultClass, ClassNeedsView* view);
