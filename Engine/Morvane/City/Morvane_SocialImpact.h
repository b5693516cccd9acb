#pragma once
// The weekly pass of the city's completed buildings over the households around them: each
// building's social impact on the villagers of every house in its radius, schools and the
// University enrolling pupils up to their capacity, markets counting their customers and
// earning their weekly income, the guild buildings' weekly share of their class's yearly
// income, and the marks of adults whose household keeps a young villager out of school.
// Main thread only.

#include "Morvane_ClassNeeds.h"

#include <cstdint>

class CMVOrvanePlayer;
class CMVOrvaneHuman;
class GlobalBonusManager;
template <typename T>
class CContainer;

const int32_t SOCIAL_IMPACT_ALL      = 10;     // an impact entry of this type moves all ten indexes
const float   WEEKS_PER_YEAR         = 51.42857f;   // 360 / 7

// The city the pass reads; the game fills it, tests make their own.
struct SocialImpactCity {
    CMVOrvanePlayer*                  Player = nullptr;      // buildings, houses, rules, coin stock
    CContainer<CMVOrvaneHuman>*       Villagers = nullptr;
    const GlobalBonusManager*         Bonuses = nullptr;     // none: every bonus counts 0
    const ClassNeedsAverageRecord*    ClassNeedsAverages = nullptr;   // four records, classes 2 to 5
    int32_t Difficulty = 1;                    // 0 easy: market taxes a quarter higher
    int32_t DaysSinceStart = 0;
};

// noPayment 1 skips the guild incomes and the markets' payment; the rest runs alike.
void UpdateSocialImpact(SocialImpactCity* city, int32_t noPayment);
