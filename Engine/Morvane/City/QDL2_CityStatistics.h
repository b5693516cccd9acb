#pragma once
// The city's class needs statistics: the averages of the city services (Morvane_CityServices.h)
// rebuilt from the villager list under the calendar's year and month, and the view the
// riot and panel code read of them. Without the city's lists nothing is counted and the
// views read as a city without villagers.

#include "QE_Container.h"

#include <cstdint>

class CMVPlayer;

// One social class as the notices and riots see it: its villagers and the averages of its
// ten satisfaction indexes.
class CMVOrvaneHuman;

struct ClassNeedsView {
    int32_t Villagers = 0;
    int32_t Average[10] = {};
    int32_t Overall = 0;
};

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
// The city-wide value of a need as the statistics last counted it: needs 0 to 9 their
// average, 10 the overall index; 0 outside them or without the city's records.
int32_t GetCityNeedValue(int32_t need);
// The working population: villagers not queued for removal who have a workplace.
int32_t CountWorkingVillagers(const CContainer<CMVOrvaneHuman>& villagers);
