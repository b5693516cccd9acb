#pragma once
// Villagers live on the city stock: once a week a villager with a home fetches a week of
// food into the home's store; villagers without a home, or whose home has no food, eat
// their daily ration straight from the stock and keep their hunger counters here.

#include <cstdint>

class CMVOrvaneResources;
class CMVOrvaneHuman;

// What the supply reads of the city: the daily rates of the rules file times the
// difficulty factor, the consumption increases of the years and the difficulty level.
struct HouseholdSupplyRules {
    float   Children = 0.2f;                   // rates per day, difficulty applied
    float   YoungF = 0.4f;
    float   YoungM = 0.3f;
    float   AdultF = 0.7f;
    float   AdultM = 0.6f;
    float   FoodIncrease = 0.0f;               // the city's food consumption increase
    int32_t Difficulty = 1;                    // 0..3
    int32_t GameMode = 0;                      // 2: the stock always counts as holding enough
    float   DifficultyFactor = 1.0f;           // the goods' amounts are multiplied by it
    float   LuxuryIncrease = 0.0f;             // the city's luxury consumption increase
    int32_t YearIndex = 0;                     // years of play; old towns want a variety of goods
};

const int32_t LUXURY_GOODS_TABLE = 71;         // one row per consumption group, daily amount at column class + 3

float HouseholdDailyRate(const HouseholdSupplyRules& rules, int32_t gender, int32_t ageMonths);

// A week of food into the villager's home; false for a villager without a home.
bool SupplyHouseholdFood(CMVOrvaneResources* stock, const HouseholdSupplyRules& rules, int32_t gender,
                         int32_t ageMonths, CMVOrvaneHuman* villager);
// A week of goods of each consumption group into the villager's home, and the home's variety
// shortage for an adult; false for a villager without a home.
bool SupplyHouseholdLuxuries(CMVOrvaneResources* stock, const HouseholdSupplyRules& rules, CMVOrvaneHuman* villager);
// A day's ration from the stock; the hunger, monotony and malnutrition counters change only
// when a villager is given.
bool EatFromStock(CMVOrvaneResources* stock, const HouseholdSupplyRules& rules, int32_t gender, int32_t ageMonths,
                  CMVOrvaneHuman* villager);
