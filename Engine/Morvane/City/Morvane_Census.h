#pragma once
// The city's census: the living villagers by age group, by the adults' social class and by
// household, filed month by month in the player's population history; and the yearly rows
// of that history and of the classes' needs. Main thread only.

#include <cstdint>

class CMVOrvanePlayer;
class CMVOrvaneHuman;
template <typename T>
class CContainer;

// What the census needs of the game around it beyond the stock's services (game mode and
// achievements); the game installs it, tests may.
struct CensusServices {
    // Stops the church bell's loop (the sound's id); the game's StopMusic.
    void (*StopChurchBell)(int32_t soundId) = nullptr;
};
extern CensusServices CensusServicesTable;

const int32_t ACHIEVEMENT_FIFTY_PEASANTS_LABORERS = 39;
const int32_t ACHIEVEMENT_FIFTY_MERCHANTS         = 40;
const int32_t ACHIEVEMENT_FIFTY_GENTRY            = 41;
const int32_t ACHIEVEMENT_EVERY_CLASS_CONTENT     = 84;

// Counts the villagers not queued for removal and files this month's age groups at
// [historyYear][month] of the population history (when that row exists).
void CountCityPopulation(CMVOrvanePlayer* player, const CContainer<CMVOrvaneHuman>& villagers, int32_t historyYear,
                         int32_t month);

// One year of twelve zeroed months on each of the three population lists and each of the
// four class lists.
void AddPopulationStatsYear(CMVOrvanePlayer* player);
void AddClassNeedStatsYear(CMVOrvanePlayer* player);
void ReleasePopulationStats(CMVOrvanePlayer* player);
void ReleaseClassNeedStats(CMVOrvanePlayer* player);

// Per frame: the bell's loop ends when its timer runs out (real time, so also while paused).
void UpdateChurchBellTimer(CMVOrvanePlayer* player, float realTimeStep);
