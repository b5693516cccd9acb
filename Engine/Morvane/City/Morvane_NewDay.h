#pragma once
// The city's daily household step: every villager receives the household's weekly
// deliveries on its delivery day, is filed into the needs statistics, eats from the home
// or the city stock, burns firewood by age and the day's temperature, uses its luxury
// goods, is heated with coal or firewood and has its basic-goods and luxury indexes moved;
// women give birth. The needs statistics are rebuilt from the day's sums. Main thread only.

#include "Morvane_ClassNeeds.h"
#include "QE_Types.h"

#include <cstdint>

class CMVOrvanePlayer;
class CMVOrvaneHuman;
struct DayCycle;
template <typename T>
class CContainer;

const int32_t NEW_DAY_FIRST_DAY    = 1;        // the first start of a new game: statistics and births only
const int32_t NEW_DAY_BIRTH_LOG_SORT = 3;      // annual-log sort of a birth

// The city the step runs over and the neighbours it calls; the game fills it each day,
// tests make their own. A null service is skipped.
struct NewDayCity {
    CMVOrvanePlayer*            Player = nullptr;      // stock, rules, buildings, class needs history
    CContainer<CMVOrvaneHuman>* Villagers = nullptr;   // the villager list; newborns are appended
    const DayCycle*    Calendar = nullptr;
    int32_t  Difficulty = 1;                   // 0 easy .. 3 extreme
    int32_t  GameMode = 0;                     // 2 creative
    int32_t  Temperature = 10;                 // today's, degrees
    int32_t  Climate = 0;                      // 0 and 1 count from -8 degrees, 2 and more from 0
    float    FoodConsumptionGrowth = 0.0f;
    float    LuxuryConsumptionGrowth = 0.0f;
    int32_t* BirthsThisMonth = nullptr;        // raised by every birth
    int32_t* NextVillagerSex = nullptr;        // flipped by every birth
    NeedsAverageRecord*      NeedsAverages = nullptr;
    ClassNeedsAverageRecord* ClassNeedsAverages = nullptr;   // four records, classes 2 to 5

    void (*ReconcileProfessions)() = nullptr;  // runs first: workers without workplace lose the profession
    void (*AddAnnualLog)(int32_t year, int32_t month, int32_t day, int32_t sort, const wChar* key, int32_t n1,
                         int32_t n2, int32_t n3) = nullptr;
};

// The food ration factor CF and the penalty factor PF of a difficulty (0..3; others as 1).
float NewDayConsumptionFactor(int32_t difficulty);
float NewDayPenaltyFactor(int32_t difficulty);
// Firewood a villager of the age needs today at the temperature, before the home's share.
float DailyFirewoodNeed(const CMVOrvanePlayer* player, int32_t difficulty, int32_t climate, int32_t temperature,
                        int32_t ageMonths, float* basePart, float* weatherPart);
// The age from which a woman can give birth in a city of the size and year of play.
int32_t BirthAgeLimit(uint32_t villagerCount, int32_t historyYear);
// The most births a month may already hold for another to proceed (-1: no limit).
int32_t MonthlyBirthCap(int32_t historyYear);

// firstDay NEW_DAY_FIRST_DAY: no food, fuel or goods move and no index changes.
void UpdateNewDay(NewDayCity* city, int32_t firstDay);
