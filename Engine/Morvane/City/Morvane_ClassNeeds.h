#pragma once
// The needs of the city's adult classes: the villagers' ten satisfaction indices averaged
// per class (Peasant, Laborer, Merchant, Gentry) and over the city, the class averages
// filed in the month's record of the class needs history. Main thread only.

#include <cstdint>

class CMVOrvanePlayer;
class CMVOrvaneHuman;
struct ClassNeedMonth;
template <typename T>
class CContainer;

const int32_t CITY_NEED_COUNT = 10;   // health, safety, immigration, loyalty, religion, education,
                                      // basic goods, luxury, taxes, housing

struct NeedsAverageRecord {
    int32_t Values[CITY_NEED_COUNT] = {};
    int32_t Overall = 0;
};
struct ClassNeedsAverageRecord {
    int32_t Count = 0;
    int32_t Values[CITY_NEED_COUNT] = {};
    int32_t Overall = 0;
};

// Rebuilds both records from the villagers not queued for removal and files each class's
// record at [historyYear][month] of its history (when that row exists).
void UpdateClassNeedsStatistics(CMVOrvanePlayer* player, const CContainer<CMVOrvaneHuman>& villagers,
                                int32_t historyYear, int32_t month, NeedsAverageRecord* needsAverages,
                                ClassNeedsAverageRecord classNeedsAverages[4]);
// Files one class's record (0 Peasant .. 3 Gentry) at [historyYear][month] of its history;
// a year or month the history does not reach files nothing.
void FileClassNeedsMonth(CMVOrvanePlayer* player, int32_t list, int32_t historyYear, int32_t month,
                         const ClassNeedsAverageRecord& record);

// The taxes paid in a month by the villagers of a class (a float; 0 for a new month).
float ClassMonthTaxIncome(const ClassNeedMonth& month);
// A tax paid by a villager of social class 2..5 (Peasant .. Gentry), added to the class's
// record at [historyYear][month]. A tax that is not finite, negative or above 100000 adds
// 0; another class, or a year or month the history does not reach, adds nothing.
void AddClassTaxStatistic(CMVOrvanePlayer* player, int32_t socialClass, int32_t historyYear, int32_t month, float tax);
