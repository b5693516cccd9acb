/*
 * Feeds villagers and shares out goods from the city stock, with amounts that depend on age,
 * gender, social class and difficulty. One path moves a week's food or luxuries from the stock
 * into the inventory of the villager's home. The other draws a day's meal straight from the stock,
 * without touching that inventory, and updates the villager's hunger, diet and malnutrition
 * counters. Kinds are picked at random with rand(), so two calls on the same state can take
 * different goods.
 */
#include "Morvane_HouseholdSupply.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_BaseTable.h"

#include <cmath>
#include <cstdlib>

namespace {

// Gives 0 for an empty range, so a caller that indexes with the result must first know that the
// list has an element.
int32_t RandomBelow(int32_t n)
{
    if (n <= 0) {
        return 0;
    }
    const int32_t i = rand() % n;
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

// A kind with no stock entry counts as not usable.
bool Usable(CMVOrvaneResources* stock, int32_t kind)
{
    const ResourceStockEntry* e = stock->GetStock(kind);
    return e && e->Usable != 0;
}

// Takes the amount from the stock into the home's store; a stock holding less gives what it has.
void Fetch(CMVOrvaneResources* stock, const HouseholdSupplyRules& rules, CMVOrvaneProductionBuilding* home, int32_t kind,
           float amount)
{
    if (amount <= 0.0f) {
        return;
    }
    const float held = stock->GetResourceQuantity(kind);
    // In game mode 2 the home gets the full amount whatever the stock holds. Otherwise a negative
    // holding counts as nothing to give.
    const float given = rules.GameMode == 2 || held >= amount ? amount : fmaxf(0.0f, held);
    stock->DecResource(kind, amount);
    if (given > 0.0f) {
        AddItemToInventory(&home->Inventory, kind, given);
    }
}

// Scales the daily meal only; the weekly supply applies the plain FoodIncrease instead. With a
// FoodIncrease of 0.2, difficulty 2 gives 1.3, difficulty 3 gives 1.4 and other levels give 1.
float DifficultyIncrease(const HouseholdSupplyRules& rules)
{
    if (rules.Difficulty == 2) {
        return 1.0f + rules.FoodIncrease * 1.5f;
    }
    if (rules.Difficulty == 3) {
        return 1.0f + rules.FoodIncrease * 2.0f;
    }
    return 1.0f;
}

} // namespace

// Ages are in months: under 72 (six years) one rate serves both genders, under 144 (twelve years)
// the young rates apply, and from 144 on the adult ones.
float HouseholdDailyRate(const HouseholdSupplyRules& rules, int32_t gender, int32_t ageMonths)
{
    if (ageMonths < 72) {
        return rules.Children;
    }
    if (ageMonths < 144) {
        return gender == 1 ? rules.YoungF : rules.YoungM;
    }
    return gender == 1 ? rules.AdultF : rules.AdultM;
}

// Returns false, with the stock untouched, when there is no villager or home. An empty food list
// still returns true, with nothing fetched.
bool SupplyHouseholdFood(CMVOrvaneResources* stock, const HouseholdSupplyRules& rules, int32_t gender,
                         int32_t ageMonths, CMVOrvaneHuman* villager)
{
    CMVOrvaneProductionBuilding* home = villager ? villager->Home : nullptr;
    if (!home) {
        return false;
    }
    const int32_t n = (int32_t)stock->Food.ElementNum();
    const float r = HouseholdDailyRate(rules, gender, ageMonths);
    const float m = 1.0f + rules.FoodIncrease;
    if (n == 1) {
        const int32_t kind = *stock->Food[0];
        // Rounded up to whole units: a rate of 0.5 with an increase of 0.2 needs 4.2 a week, so 5
        // are asked for.
        const float week = ceilf(r * m * 7.0f);
        const float held = GetInventoryQuantity(&home->Inventory, kind);
        float amount;
        if (ageMonths < 144) {
            // A child gets the whole week's amount or nothing, depending on what the home already
            // holds.
            amount = held > 4.0f ? 0.0f : week;
        } else {
            amount = week - held;
            // An adult only tops the home up to the week's amount, but by no less than one unit:
            // with 5 wanted and 4.5 held, 1 is fetched.
            amount = amount < 0.0f ? 0.0f : fmaxf(1.0f, amount);
        }
        Fetch(stock, rules, home, kind, amount);
    } else if (n >= 2) {
        // Each of the two kinds covers half the rate and is rounded up separately, so 2.1 becomes
        // 3 and the pair can bring 6 where a single kind would bring 5.
        const float portion = ceilf(r * 0.5f * m * 7.0f);
        int32_t first = RandomBelow(n);
        int32_t firstKind = *stock->Food[(uint32_t)first];
        if (!Usable(stock, firstKind)) {
            firstKind = *stock->Food[(uint32_t)(n - 1)];
            for (int32_t i = 0; i < n; i++) {
                if (Usable(stock, *stock->Food[(uint32_t)i])) {
                    firstKind = *stock->Food[(uint32_t)i];
                    break;
                }
            }
        }
        int32_t second = RandomBelow(n);
        // Redraws at most twice, so the same food can still be picked for both halves.
        for (int tries = 0; tries < 2 && second == first; tries++) {
            second = RandomBelow(n);
        }
        int32_t secondKind = *stock->Food[(uint32_t)second];
        if (!Usable(stock, secondKind)) {
            secondKind = *stock->Food[0];
            // Searches from the end, while the first pick searches from the start, so that two
            // replacements differ when more than one food is usable.
            for (int32_t i = n - 1; i >= 0; i--) {
                if (Usable(stock, *stock->Food[(uint32_t)i])) {
                    secondKind = *stock->Food[(uint32_t)i];
                    break;
                }
            }
        }
        for (int32_t kind : { firstKind, secondKind }) {
            // The inventory is read inside the loop, so if both picks are the same kind the second
            // check already counts the first delivery.
            Fetch(stock, rules, home, kind, GetInventoryQuantity(&home->Inventory, kind) > 4.0f ? 0.0f : portion);
        }
    }
    return true;
}

// Without a villager the stock is still drawn down and only the counters are skipped.
bool EatFromStock(CMVOrvaneResources* stock, const HouseholdSupplyRules& rules, int32_t gender, int32_t ageMonths,
                  CMVOrvaneHuman* villager)
{
    const int32_t n = (int32_t)stock->Food.ElementNum();
    const float r = HouseholdDailyRate(rules, gender, ageMonths);
    const float d = DifficultyIncrease(rules);
    int32_t hunger = 0, monotony = 0;
    if (n >= 2) {
        const int32_t first = RandomBelow(n);
        int32_t second = RandomBelow(n);
        if (second == first) {
            // A single redraw; if it matches again, one food gives both halves, and the meal still
            // counts as varied.
            second = RandomBelow(n);
        }
        stock->DecResource(*stock->Food[(uint32_t)first], r * 1.25f * 0.5f * d);
        stock->DecResource(*stock->Food[(uint32_t)second], r * 1.25f * 0.5f * d);
        hunger = monotony = -1;
    } else if (n == 1) {
        stock->DecResource(*stock->Food[0], r * 1.25f * d);
        monotony = 1;
    } else {
        hunger = 1;
    }
    if (villager) {
        villager->HungerDuration += hunger;
        villager->MonotonousDiet += monotony;
        // Tested before the clamp below, because only a value of -1 clears malnutrition. From a
        // hunger of 2, varied meals give 1, then 0, and the third resets it. A villager coming
        // down from 7 to 6 still gains malnutrition.
        if (villager->HungerDuration > 6) {
            villager->Malnutrition += 2;
        } else if (villager->HungerDuration > 3) {
            villager->Malnutrition += 1;
        } else if (villager->HungerDuration < 0) {
            villager->Malnutrition = 0;
        }
        villager->MonotonousDiet = villager->MonotonousDiet < 0 ? 0 : (villager->MonotonousDiet > 7 ? 7 : villager->MonotonousDiet);
        villager->HungerDuration = villager->HungerDuration < 0 ? 0 : (villager->HungerDuration > 7 ? 7 : villager->HungerDuration);
    }
    return true;
}

namespace {

const int32_t LUXURY_GROUPS = 4;
const int32_t LUXURY_KINDS_PER_GROUP = 4;

// The kinds each consumption group offers: up to four usable kinds with a unit in stock, in
// kind order; a group with none falls back on its first kind with a unit, locked or not, so
// that a town keeps some supply while the player holds its goods back.
struct LuxuryLists {
    int32_t Kinds[LUXURY_GROUPS][LUXURY_KINDS_PER_GROUP] = {};
    int32_t Count[LUXURY_GROUPS] = {};
};

LuxuryLists GatherLuxuryLists(CMVOrvaneResources* stock)
{
    LuxuryLists lists;
    for (int32_t kind = 0; kind < stock->KindCount; kind++) {
        const ResourceStockEntry* e = stock->GetStock(kind);
        if (!e || e->Usable == 0 || e->Quantity < 1.0f || e->ConsumptionGroup < 0 || e->ConsumptionGroup >= LUXURY_GROUPS) {
            continue;
        }
        int32_t& n = lists.Count[e->ConsumptionGroup];
        if (n < LUXURY_KINDS_PER_GROUP) {
            lists.Kinds[e->ConsumptionGroup][n++] = kind;
        }
    }
    for (int32_t g = 0; g < LUXURY_GROUPS; g++) {
        // The count in the loop condition ends the search at the first match and skips groups that
        // already have a kind.
        for (int32_t kind = 0; lists.Count[g] == 0 && kind < stock->KindCount; kind++) {
            const ResourceStockEntry* e = stock->GetStock(kind);
            if (e && e->ConsumptionGroup == g && e->Quantity >= 1.0f) {
                lists.Kinds[g][lists.Count[g]++] = kind;
            }
        }
    }
    return lists;
}

// Same steps as the food increase for difficulty, but with the luxury setting.
float LuxuryIncrease(const HouseholdSupplyRules& rules)
{
    if (rules.Difficulty == 2) {
        return 1.0f + rules.LuxuryIncrease * 1.5f;
    }
    if (rules.Difficulty == 3) {
        return 1.0f + rules.LuxuryIncrease * 2.0f;
    }
    return 1.0f;
}

} // namespace

/*
================
SupplyHouseholdLuxuries

At most two kinds of a group are fetched a week, the week's amount shared between them. A
table with more rows than the stock has groups supplies nothing for the extra rows.
================
*/
bool SupplyHouseholdLuxuries(CMVOrvaneResources* stock, const HouseholdSupplyRules& rules, CMVOrvaneHuman* villager)
{
    CMVOrvaneProductionBuilding* home = villager ? villager->Home : nullptr;
    if (!home || !stock) {
        return false;
    }
    const LuxuryLists lists = GatherLuxuryLists(stock);
    const bool adult = villager->Age >= 144;
    if (adult) {
        // Each adult's call starts the home's penalty afresh; calls for children leave it as it
        // is.
        home->LuxuryVarietyPenalty = 0.0f;
    }
    const float l = LuxuryIncrease(rules);
    const int32_t rows = GetBaseRowCount(LUXURY_GOODS_TABLE);
    for (int32_t j = 0; j < rows; j++) {
        const float e = QueryFieldFloat(LUXURY_GOODS_TABLE, j, villager->SocialClass + 3) * l * rules.DifficultyFactor;
        const int32_t q = j < LUXURY_GROUPS ? lists.Count[j] : 0;
        // A group with nothing in stock is skipped before the penalty is set, so it adds none.
        if (!(e > 0.0f) || q == 0) {
            continue;
        }
        const int32_t* kinds = lists.Kinds[j];
        if (adult) {
            if (rules.YearIndex > 25) {
                if (q < 2) {
                    home->LuxuryVarietyPenalty = 1.0f;
                } else if (q < 3) {
                    home->LuxuryVarietyPenalty = 0.6f;
                }
            } else if (rules.YearIndex > 15 && q < 2) {
                home->LuxuryVarietyPenalty = 0.4f;
            }
        }
        int32_t plenty = 0;
        for (int32_t i = 0; i < q; i++) {
            plenty += stock->GetResourceQuantity(kinds[i]) > 1.0f ? 1 : 0;
        }
        // The number of shares is the smallest of two, the kinds listed and the kinds with more
        // than one unit. At 0.2 a day, two shares are 0.7 each and a single one is 1.4.
        const int32_t k = q < 2 ? (q < plenty ? q : plenty) : (2 < plenty ? 2 : plenty);
        if (k == 0) {
            continue;
        }
        const float portion = e * 7.0f / (float)k;
        for (int32_t time = 0; time < k; time++) {
            int32_t kind = kinds[RandomBelow(q)];
            // The draw covers all listed kinds, even nearly empty ones, so one that can't cover
            // the share is redrawn once.
            if (portion > stock->GetResourceQuantity(kind)) {
                kind = kinds[RandomBelow(q)];
            }
            if (GetInventoryQuantity(&home->Inventory, kind) > 16.0f) {
                // A home well stocked with this kind forgoes the share; it is not moved to another
                // kind.
                continue;
            }
            // A share is taken whole or not at all, unlike food, where a home accepts what is
            // left.
            if (stock->GetResourceQuantity(kind) >= portion) {
                stock->DecResource(kind, portion);
                AddItemToInventory(&home->Inventory, kind, portion);
            }
        }
    }
    return true;
}
