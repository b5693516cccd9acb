/*
 * Runs one day for the villagers of a city: meals, heating, luxury goods, satisfaction, births and
 * the city's averages of needs. UpdateNewDay fills a DayValues with the day's factors, then takes
 * each villager through supply, statistics, food, fuel need, luxuries, heating and birth, in that
 * order. The steps pass results on through the villager's own counters: food and heating set the
 * deficits that MoveBasicGoods reads last. Homes and the shared city stock are drawn down during
 * the walk, so villagers earlier in the list have first call on scarce goods. FinishAverages turns
 * the sums into averages after the walk.
 */
#include "Morvane_NewDay.h"

#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_HouseholdSupply.h"
#include "Morvane_Inventory.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>

namespace {

const float   NEEDS_DECAY       = 0.8f;        // how hard a shortage bites
const int32_t HOUSE_TYPE_SHELTER = 4;          // no births in a shelter
// Ages are in months, and each bound belongs to the older band: 71 is still a child, 72 to 143 is
// young, 144 is adult.
const int32_t AGE_YOUNG         = 72;
const int32_t AGE_ADULT         = 144;
const int32_t FEMALE            = 1;

// An id of -1 marks a fuel without a table row; HomeFuel and CityFuel turn it into a quantity of
// 0, so it is not used as an index.
struct FuelKinds {
    int32_t Coal = -1;
    int32_t Firewood = -1;
};

// Looked up once per run; a missing row is logged by the look-up and stays -1 for good.
const FuelKinds& Fuels()
{
    // The first call fixes both ids for the rest of the run, so the resources table must be ready
    // by then.
    static const FuelKinds kinds = [] {
        FuelKinds k;
        k.Coal = GetFieldId(STOCK_RESOURCE_TABLE, L"Coal");
        k.Firewood = GetFieldId(STOCK_RESOURCE_TABLE, L"Firewood");
        return k;
    }();
    return kinds;
}

float Clamp(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}

int32_t ClampInt(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : (value > high ? high : value);
}

// The test for 0 avoids a division by zero, but index 0 is no valid element of an empty list;
// EatAtHome draws only with two kinds or more.
int32_t RandomIndex(uint32_t n)
{
    return n == 0 ? 0 : (int32_t)((uint32_t)rand() % n);
}

// What a day of the city needs to know while it walks the villagers.
struct DayValues {
    // CF scales what is consumed and PF what a shortage costs; both come from the difficulty.
    float   CF = 1.0f;
    float   PF = 1.0f;
    float   FF = 1.0f;                         // ration growth with the years
    float   TotalFood = 0.0f;                  // the stock's food before anyone eats
    bool    Creative = false;
    HouseholdSupplyRules Supply;
};

// The growth factor FF is not included; EatAtHome multiplies it in.
float Ration(const GameplayRules& rules, float cf, const CMVOrvaneHuman* v)
{
    if (v->Age < AGE_YOUNG) {
        return cf * rules.FoodPerDayChildren;
    }
    if (v->Age < AGE_ADULT) {
        return cf * (v->Gender == FEMALE ? rules.FoodPerDayYoungF : rules.FoodPerDayYoungM);
    }
    return cf * (v->Gender == FEMALE ? rules.FoodPerDayAdultF : rules.FoodPerDayAdultM);
}

// Narrower than the food test of the inventories, which takes a second category as well: only
// STOCK_FOOD_CATEGORY can be eaten at home.
bool IsFoodKind(CMVOrvaneResources* stock, int32_t kind)
{
    return kind >= 0 && kind < RESOURCE_KIND_COUNT && stock->Stock[kind].Category == STOCK_FOOD_CATEGORY;
}

// Step 6: the villager's whole index values into its class's sums and the city's.
void FileStatistics(NewDayCity* city, const CMVOrvaneHuman* v)
{
    // Classes 2 to 5 map to records 0 to 3. Villagers of other classes are left out of the class
    // sums, the city sums and the count that later divides them.
    if (v->SocialClass < 2 || v->SocialClass > 5) {
        return;
    }
    ClassNeedsAverageRecord& record = city->ClassNeedsAverages[v->SocialClass - 2];
    record.Count++;
    for (int32_t j = 0; j < CITY_NEED_COUNT; j++) {
        // The fraction is cut off before summing, so indexes of 49.9 and 50.2 add 99.
        const int32_t value = (int32_t)v->SatisfactionIndex[j];
        record.Values[j] += value;
        city->NeedsAverages->Values[j] += value;
    }
}

/*
================
EatAtHome

Two kinds drawn at random give half a ration each; the second draw is tried once more when
it meets the first, and a third kind is taken whatever the home holds when the second runs
short. A home with one kind or none sends the villager to the city stock's meal while the
city holds a quarter unit of food per villager; its diet counters are then the meal's.
================
*/
void EatAtHome(NewDayCity* city, const DayValues& day, CMVOrvaneHuman* v)
{
    CMVOrvaneProductionBuilding* home = v->Home;
    CMVOrvaneResources* stock = &city->Player->Resources;
    // The list is rebuilt for each meal. The draws pick from it rather than from the inventory,
    // because a helping that empties an item removes it there and shifts the indexes behind it.
    v->FoodChoices.DeleteAllPointers();
    for (uint32_t i = 0; i < home->Inventory.ElementNum(); i++) {
        const InventoryItem* item = home->Inventory[i];
        if (item && IsFoodKind(stock, item->Resource)) {
            v->FoodChoices.AddValue(item->Resource);
        }
    }
    const uint32_t n = v->FoodChoices.ElementNum();
    const float r = Ration(city->Player->Rules, day.CF, v);
    // TotalFood was summed before the walk and is not lowered by meals, so the answer depends
    // little on the place in the list. With 200 villagers the city needs 50 units.
    const bool cityHasFood = day.TotalFood >= 0.25f * (float)city->Villagers->ElementNum();
    if (n >= 2) {
        const float half = r * 0.5f * day.FF;
        const int32_t i1 = RandomIndex(n);
        RemoveItemFromInventory(&home->Inventory, *v->FoodChoices[(uint32_t)i1], half);
        int32_t i2 = RandomIndex(n);
        if (i2 == i1) {
            i2 = RandomIndex(n);
        }
        const int32_t kind2 = *v->FoodChoices[(uint32_t)i2];
        // When both draws gave the same kind, this sees what the first helping left. With a half
        // of 0.5 and 0.8 at home, 0.3 remains and a third draw follows.
        if (GetInventoryQuantity(&home->Inventory, kind2) >= half) {
            RemoveItemFromInventory(&home->Inventory, kind2, half);
        } else {
            int32_t i3 = RandomIndex(n);
            if (i3 == i2) {
                i3 = RandomIndex(n);
            }
            RemoveItemFromInventory(&home->Inventory, *v->FoodChoices[(uint32_t)i3], half);
        }
        // Both counters improve even when a helping was smaller than half a ration, since the
        // quantities removed are not checked.
        v->MonotonousDiet--;
        v->Malnutrition--;
    } else if (n == 1) {
        RemoveItemFromInventory(&home->Inventory, *v->FoodChoices[0], r * day.FF);
        if (cityHasFood) {
            // The return skips the hunger and clamping steps below, so the counters stay as
            // EatFromStock leaves them.
            EatFromStock(stock, day.Supply, v->Gender, v->Age, v);
            return;
        }
        v->MonotonousDiet++;
    } else {
        if (cityHasFood) {
            EatFromStock(stock, day.Supply, v->Gender, v->Age, v);
            return;
        }
        v->Malnutrition++;
    }
    // Hunger is judged before the clamp, because a value below 0 is the sign of a good meal
    // without any backlog: 0 becomes -1, which resets HungerDuration, and the clamp then restores
    // 0. Clamping first would lose that sign.
    const int32_t m = v->Malnutrition;
    if (m >= 7) {
        v->HungerDuration += 2;
    } else if (m >= 4) {
        v->HungerDuration += 1;
    } else if (m < 0) {
        v->HungerDuration = 0;
    }
    v->MonotonousDiet = ClampInt(v->MonotonousDiet, 0, 7);
    v->Malnutrition = ClampInt(v->Malnutrition, 0, 7);
}

/*
================
UseLuxuryGoods

Each consumption group is judged by its own goods: the home's first, then the city
stock's; the balance moves the luxury index, slowly while the city is young.
================
*/
void UseLuxuryGoods(NewDayCity* city, const DayValues& day, CMVOrvaneHuman* v)
{
    CMVOrvaneProductionBuilding* home = v->Home;
    CMVOrvaneResources* stock = &city->Player->Resources;
    const int32_t rows = GetBaseRowCount(LUXURY_GOODS_TABLE);
    for (int32_t i = 0; i < rows; i++) {
        // The amount is read from a column picked by social class, so class 2 uses column 5. A
        // group with no need for the class is skipped and leaves the balance alone.
        const float t = QueryFieldFloat(LUXURY_GOODS_TABLE, i, v->SocialClass + 3) * day.CF;
        if (!(t > 0.0f)) {
            continue;
        }
        // The first four groups weigh 1.0, 0.8, 0.6 and 0.4, any later one 1.0. For the second
        // group a use adds 0.4 to the balance, while a lack at difficulty 3 takes 0.8 * 1.4 =
        // 1.12.
        const float q = i < 4 ? 1.0f - 0.2f * (float)i : 1.0f;
        bool used = false;
        // One kind must cover the whole amount. Remainders of two kinds, or of home and city, are
        // not put together.
        for (uint32_t g = 0; !used && g < stock->Consumables.ElementNum(); g++) {
            const ConsumableKind* c = stock->Consumables[g];
            if (c && c->Group == i && GetInventoryQuantity(&home->Inventory, c->Kind) >= t) {
                RemoveItemFromInventory(&home->Inventory, c->Kind, t);
                used = true;
            }
        }
        for (uint32_t g = 0; !used && g < stock->Consumables.ElementNum(); g++) {
            const ConsumableKind* c = stock->Consumables[g];
            if (c && c->Group == i && stock->GetResourceQuantity(c->Kind) >= t) {
                stock->DecResource(c->Kind, t);
                used = true;
            }
        }
        v->LuxuryBalance += used ? q * 0.5f : -q * day.PF;
    }
    float& si = v->SatisfactionIndex[LUXURY_GOODS];
    if (day.Creative) {
        si = 100.0f;
        return;
    }
    const float L = (float)city->Player->Rules.LuxoryNotUseDays;
    const float D = (float)city->Calendar->DaysSinceStart;
    // The loss grows in over the second stretch of LuxoryNotUseDays: with L at 100, day 150 gives
    // 0.5 and day 200 onwards 1. The caller comes here only after day L, so the factor is above 0,
    // and an L of 0 takes the other branch without dividing.
    const float a = D < 2.0f * L ? (D - L) / L : 1.0f;
    // Low indexes fall more slowly. An index of 45 with a balance of -4 and a at 0.5 loses 0.8 *
    // 0.08 * 0.5 * 0.9 = 0.0288.
    const float s = si < 40.0f ? 0.7f : (si < 50.0f ? 0.9f : 1.0f);
    float& B = v->LuxuryBalance;
    // The bands are tested from the outside in, and the two outer ones also hold the balance
    // within -5 to 3 so that old surplus or lack does not pile up. A balance above 0 but below 1
    // leaves the index as it is; exactly 0 still counts as a small lack.
    if (B >= 3.0f) {
        si = fminf(100.0f, si + 0.6f);
        B = 3.0f;
    } else if (B >= 1.0f) {
        si = fminf(100.0f, si + 0.3f);
    } else if (B <= -5.0f) {
        si = fmaxf(0.0f, si - NEEDS_DECAY * 0.15f * a * s);
        B = -5.0f;
    } else if (B <= -3.0f) {
        si = fmaxf(0.0f, si - NEEDS_DECAY * 0.08f * a * s);
    } else if (B <= 0.0f) {
        si = fmaxf(0.0f, si - NEEDS_DECAY * 0.04f * a * s);
    }
    // Comes on top of the balance's effect, even on a day when the balance raised the index.
    if (v->Age >= AGE_ADULT && home->LuxuryVarietyPenalty > 0.0f) {
        si = fmaxf(0.0f, si - home->LuxuryVarietyPenalty * NEEDS_DECAY);
    }
}

float HomeFuel(const CMVOrvaneProductionBuilding* home, int32_t kind)
{
    return kind < 0 ? 0.0f : GetInventoryQuantity(&home->Inventory, kind);
}

float CityFuel(CMVOrvaneResources* stock, int32_t kind)
{
    return kind < 0 ? 0.0f : stock->GetResourceQuantity(kind);
}

// Step 12: coal before firewood at home, firewood before coal from the city stock.
void HeatHousehold(NewDayCity* city, CMVOrvaneHuman* v)
{
    const FuelKinds& fuel = Fuels();
    CMVOrvaneResources* stock = &city->Player->Resources;
    // F is the day's need in firewood, which UpdateNewDay must have set before this call; A * F is
    // the same need in coal. With F at 2 and A at 0.5, one unit of coal does.
    const float F = v->FirewoodDaily;
    const float A = city->Player->Rules.CoalAdvantage;
    bool heated = false;
    if (CMVOrvaneProductionBuilding* home = v->Home) {
        // The home must hold more than the need, so a home item is not used up by heating. The
        // city stock below may be drained to exactly 0.
        if (HomeFuel(home, fuel.Coal) > A * F) {
            RemoveItemFromInventory(&home->Inventory, fuel.Coal, A * F);
            heated = true;
        } else if (HomeFuel(home, fuel.Firewood) > F) {
            RemoveItemFromInventory(&home->Inventory, fuel.Firewood, F);
            heated = true;
        }
    }
    if (!heated) {
        // The id is tested as well as the quantity, because a need of 0 would otherwise pass
        // against the 0 that CityFuel gives for a missing kind.
        if (fuel.Firewood >= 0 && F <= CityFuel(stock, fuel.Firewood)) {
            // Only a log entry: the amount is taken all the same.
            if (F > 100.0f) {
                LogMessage(L"Error! UpdateNewDay To big Firewood package: %0.1f %0.1f", F, F);
            }
            stock->DecResource(fuel.Firewood, F);
            heated = true;
        } else if (fuel.Coal >= 0 && A * F <= CityFuel(stock, fuel.Coal)) {
            if (A * F > 100.0f) {
                LogMessage(L"Error! UpdateNewDay To big Coal package: %0.1f %0.1f", A * F, F);
            }
            stock->DecResource(fuel.Coal, A * F);
            heated = true;
        }
    }
    if (heated) {
        // May reach -1, which MoveBasicGoods reads as heated without a backlog and sets back to 0.
        v->HeatingDeficit--;
        v->ColdDuration = 0;
    } else {
        v->HeatingDeficit++;
        // From 4 degrees up an unheated day does not count as cold, though the heating deficit
        // still grows.
        v->ColdDuration = city->Temperature >= 4 ? 0 : v->ColdDuration + 1;
    }
}

// Step 13: heating and food move the basic-goods index, a low index more gently.
void MoveBasicGoods(const DayValues& day, CMVOrvaneHuman* v)
{
    float& si = v->SatisfactionIndex[BASIC_GOODS];
    if (day.Creative) {
        si = 100.0f;
        v->HeatingDeficit = 0;
        return;
    }
    // With an index of 20 at difficulty 2, u is 0.5 * 0.8 * 1.2 = 0.48, so a heating deficit of 10
    // costs 0.672.
    const float k = si >= 30.0f ? 1.0f : (si >= 10.0f ? 0.5f : 0.2f);
    const float u = k * NEEDS_DECAY * day.PF;
    int32_t& h = v->HeatingDeficit;
    if (h < 0) {
        h = 0;
        si = fminf(100.0f, si + 0.1f);
    } else {
        // The cap limits how long a cold spell is felt: after 12, three heated days bring the
        // deficit to 9 and out of the worst band. Deficits of 1 to 3 change nothing.
        if (h > 12) {
            h = 12;
        }
        if (h >= 10) {
            si = fmaxf(0.0f, si - u * 1.4f);
        } else if (h >= 7) {
            si = fmaxf(0.0f, si - u * 0.9f);
        } else if (h >= 4) {
            si = fmaxf(0.0f, si - u * 0.5f);
        } else if (h == 0) {
            si = fminf(100.0f, si + 0.1f);
        }
    }
    // Only the first matching band counts, and malnutrition is asked before a monotonous diet, so
    // the two losses do not add up. The gain needs both at 0.
    const int32_t m = v->Malnutrition, o = v->MonotonousDiet;
    if (m > 5) {
        si = fmaxf(0.0f, si - u * 2.5f);
    } else if (m >= 3) {
        si = fmaxf(0.0f, si - u * 2.0f);
    } else if (o > 5) {
        si = fmaxf(0.0f, si - u);
    } else if (o >= 3) {
        si = fmaxf(0.0f, si - u * 0.8f);
    } else if (m == 0 && o == 0) {
        si = fminf(100.0f, si + 0.15f);
    }
}

// Step 14.3 to 14.7: the child, its log entries, its family and its place at home.
void BearChild(NewDayCity* city, CMVOrvaneHuman* mother)
{
    // Home and Spouse are used without a test; TryBirth has checked both.
    CMVOrvaneProductionBuilding* home = mother->Home;
    const CMVOrvaneProductionBuilding* first =
        city->Player->ProductionBuilding.ElementNum() > 0 ? city->Player->ProductionBuilding[0] : nullptr;
    // A city without buildings has no first building: the child appears at its home.
    const qeFloat3 at = first ? first->Position : home->Position;
    if (city->BirthsThisMonth) {
        (*city->BirthsThisMonth)++;
    }
    // Without a NextVillagerSex pointer each child gets 0; with one, the value flips after every
    // child created, so the sexes alternate.
    const int32_t gender = city->NextVillagerSex ? *city->NextVillagerSex : 0;
    CMVOrvaneHuman* child = CreateCityHuman(city->Villagers, 0, gender, at.x, at.z);
    if (!child) {
        return;
    }
    const DayCycle& date = *city->Calendar;
    if (city->AddAnnualLog) {
        city->AddAnnualLog(date.Year, date.Month, (int32_t)date.DayTime, NEW_DAY_BIRTH_LOG_SORT, L"NOTE_BabyBorn",
                           child->NameIndex, child->Gender, 0);
    }
    LogMessage(L"BabyBorn:%s Y:%d M:%d", child->Name, date.Year, date.Month);
    if (city->NextVillagerSex) {
        *city->NextVillagerSex = *city->NextVillagerSex == 0 ? 1 : 0;
    }
    mother->Spouse->Children.Add(child);
    // Sharing the mother's week day lets UpdateNewDay supply both on the same day.
    child->WeekDay = mother->WeekDay;
    home->Inmates.Add(child);
    child->Home = home;
    home->InmatesChanged = 1;
    home->PanelDirty = 1;
    // The child was created at the first building's position and is moved to its home here.
    child->SetGridPosition((int32_t)home->Position.x, (int32_t)home->Position.z);
}

void TryBirth(NewDayCity* city, CMVOrvaneHuman* v)
{
    if (v->Gender != FEMALE || v->Age < AGE_ADULT) {
        return;
    }
    // Despite the name, the limit is the lowest age for a birth. The countdown stands still until
    // it is reached.
    if (v->Age < BirthAgeLimit(city->Villagers->ElementNum(), city->Calendar->HistoryYear)) {
        return;
    }
    v->BirthCountdown--;
    // Only the exact step to 0 leads on. If a check below refuses the birth, the next day's count
    // is -1 and this function does not try again by itself.
    if (v->BirthCountdown != 0) {
        return;
    }
    const int32_t cap = MonthlyBirthCap(city->Calendar->HistoryYear);
    const int32_t births = city->BirthsThisMonth ? *city->BirthsThisMonth : 0;
    // A negative cap means no limit. Without a births counter the count is 0 and the cap does not
    // hold anyone back.
    if (cap >= 0 && births > cap) {
        return;
    }
    const CMVOrvaneProductionBuilding* home = v->Home;
    // A home without a template passes the shelter test, but it still needs a free place.
    if (!v->Spouse || !home || (home->Template && home->Template->HouseType == HOUSE_TYPE_SHELTER) ||
        (int32_t)home->Inmates.ElementNum() >= home->MaxInmates) {
        return;
    }
    BearChild(city, v);
}

// Steps 15 and 16: the sums become averages; the classes are filed under the month.
void FinishAverages(NewDayCity* city)
{
    int32_t adults = 0;
    for (int32_t c = 0; c < 4; c++) {
        ClassNeedsAverageRecord& record = city->ClassNeedsAverages[c];
        int32_t sum = 0;
        // A class nobody was filed under keeps its reset values, which avoids dividing by 0; it is
        // filed for the month all the same.
        if (record.Count > 0) {
            for (int32_t j = 0; j < CITY_NEED_COUNT; j++) {
                // Averages are cut to whole numbers, then Overall is rounded up from those: a sum
                // of 150 over 4 villagers gives 37.
                record.Values[j] = (int32_t)((double)record.Values[j] / (double)record.Count);
                sum += record.Values[j];
            }
            record.Overall = (int32_t)ceil((double)sum / (double)CITY_NEED_COUNT);
        }
        adults += record.Count;
        FileClassNeedsMonth(city->Player, c, city->Calendar->HistoryYear, city->Calendar->Month, record);
    }
    NeedsAverageRecord& needs = *city->NeedsAverages;
    // The variable counts all villagers filed under the four classes, whatever their age, so the
    // city's sums are divided by the same villagers that made them.
    if (adults > 0 && city->Villagers->ElementNum() > 0) {
        int32_t sum = 0;
        for (int32_t j = 0; j < CITY_NEED_COUNT; j++) {
            needs.Values[j] = (int32_t)((double)needs.Values[j] / (double)adults);
            sum += needs.Values[j];
        }
        needs.Overall = (int32_t)ceil((double)sum / (double)CITY_NEED_COUNT);
    } else {
        needs = NeedsAverageRecord();
    }
}

} // namespace

// A difficulty outside 0 to 3 gets the neutral 1.0, here and in NewDayPenaltyFactor.
float NewDayConsumptionFactor(int32_t difficulty)
{
    static const float table[4] = { 0.3f, 1.0f, 1.0f, 1.1f };
    return difficulty >= 0 && difficulty < 4 ? table[difficulty] : 1.0f;
}

float NewDayPenaltyFactor(int32_t difficulty)
{
    static const float table[4] = { 0.5f, 1.0f, 1.2f, 1.4f };
    return difficulty >= 0 && difficulty < 4 ? table[difficulty] : 1.0f;
}

// The need is a base by age group plus a weather part that runs in a straight line over 16 degrees
// and is 0 above them. The window is -8 to 8 for climates up to 1 and 0 to 16 for the others. At 4
// degrees climate 2 gives three quarters of the cold value and one quarter of the mild one, while
// climate 1 gives one quarter and three quarters. Either out pointer may be null.
float DailyFirewoodNeed(const CMVOrvanePlayer* player, int32_t difficulty, int32_t climate, int32_t temperature,
                        int32_t ageMonths, float* basePart, float* weatherPart)
{
    const GameplayRules& rules = player->Rules;
    const int32_t group = ageMonths < AGE_YOUNG ? 0 : (ageMonths < AGE_ADULT ? 1 : 2);
    const float f = NewDayConsumptionFactor(difficulty);
    const float b = f * rules.FirewoodPerDay[group];
    const float b8 = f * rules.Firewood8PerDay[group];
    const float bm8 = f * rules.FirewoodM8PerDay[group];
    const float T = (float)temperature;
    auto lerp = [](float a, float c, float t) { return a - a * t + c * t; };
    float w = 0.0f;
    if (climate <= 1) {
        w = T <= -8.0f ? bm8 : (T <= 8.0f ? lerp(bm8, b8, (T + 8.0f) * 0.0625f) : 0.0f);
    } else {
        w = T <= 0.0f ? bm8 : (T <= 16.0f ? lerp(bm8, b8, T * 0.0625f) : 0.0f);
    }
    if (basePart) {
        *basePart = b;
    }
    if (weatherPart) {
        *weatherPart = w;
    }
    return b + w;
}

// A city of 1200 villagers gets 180 months in year 50; with 1000 or fewer the year plays no part.
int32_t BirthAgeLimit(uint32_t villagerCount, int32_t historyYear)
{
    if (villagerCount <= 1000) {
        return 168;
    }
    return historyYear > 75 ? 204 : (historyYear > 60 ? 192 : (historyYear > 40 ? 180 : 168));
}

// The year's bounds are inclusive, so year 20 is still unlimited and year 21 has a cap of 13.
int32_t MonthlyBirthCap(int32_t y)
{
    if (y <= 20) {
        return -1;
    }
    if (y <= 30) {
        return 13;
    }
    if (y <= 40) {
        return 9;
    }
    if (y <= 50) {
        return 11;
    }
    return y <= 60 ? 12 : 13;
}

/*
================
UpdateNewDay

One walk over the villagers in list order; the averages are formed after the walk from the
sums the walk filed, so they describe the villagers as they began the day.
================
*/
void UpdateNewDay(NewDayCity* city, int32_t firstDay)
{
    if (!city || !city->Player || !city->Villagers || !city->Calendar || !city->NeedsAverages ||
        !city->ClassNeedsAverages) {
        LogMessage(L"Error! UpdateNewDay: no city");
        return;
    }
    CMVOrvanePlayer* player = city->Player;
    CMVOrvaneResources* stock = &player->Resources;
    const GameplayRules& rules = player->Rules;
    const DayCycle& date = *city->Calendar;
    // On the first day the walk only files statistics and tries births; nobody is supplied, fed or
    // heated.
    const bool daily = firstDay != NEW_DAY_FIRST_DAY;

    DayValues day;
    day.CF = NewDayConsumptionFactor(city->Difficulty);
    day.PF = NewDayPenaltyFactor(city->Difficulty);
    const float g = city->Difficulty == 2 ? 1.5f : (city->Difficulty == 3 ? 2.0f : 1.0f);
    // A growth of 0.1 gives 1.2 at difficulty 3. The supply rules below get the plain growth and
    // the difficulty separately.
    day.FF = 1.0f + city->FoodConsumptionGrowth * g;
    day.Creative = city->GameMode == STOCK_GAME_MODE_CREATIVE;
    day.Supply.Children = day.CF * rules.FoodPerDayChildren;
    day.Supply.YoungF = day.CF * rules.FoodPerDayYoungF;
    day.Supply.YoungM = day.CF * rules.FoodPerDayYoungM;
    day.Supply.AdultF = day.CF * rules.FoodPerDayAdultF;
    day.Supply.AdultM = day.CF * rules.FoodPerDayAdultM;
    day.Supply.FoodIncrease = city->FoodConsumptionGrowth;
    day.Supply.Difficulty = city->Difficulty;
    day.Supply.GameMode = city->GameMode;
    day.Supply.DifficultyFactor = day.CF;
    day.Supply.LuxuryIncrease = city->LuxuryConsumptionGrowth;
    day.Supply.YearIndex = date.HistoryYear;

    stock->RebuildFoodList();
    if (city->ReconcileProfessions) {
        city->ReconcileProfessions();
    }
    *city->NeedsAverages = NeedsAverageRecord();
    for (int32_t c = 0; c < 4; c++) {
        city->ClassNeedsAverages[c] = ClassNeedsAverageRecord();
    }
    for (int32_t kind = 0; kind < stock->KindCount && kind < RESOURCE_KIND_COUNT; kind++) {
        if (stock->Stock[kind].Category == STOCK_FOOD_CATEGORY) {
            day.TotalFood += stock->Stock[kind].Quantity;
        }
    }
    const bool goodsInUse = date.DaysSinceStart > rules.LuxoryNotUseDays;

    // Newborns are appended to the list; they begin their days tomorrow.
    const uint32_t count = city->Villagers->ElementNum();
    for (uint32_t i = 0; i < count; i++) {
        CMVOrvaneHuman* v = (*city->Villagers)[i];
        if (!v || v->RemovalFlag) {
            continue;
        }
        // Each household member is supplied on one day of the week, before eating, so the new
        // goods are there for the same day's meal.
        if (daily && v->Home && v->WeekDay == date.WeekDay) {
            SupplyHouseholdFood(stock, day.Supply, v->Gender, v->Age, v);
            if (goodsInUse) {
                SupplyHouseholdLuxuries(stock, day.Supply, v);
            }
        }
        FileStatistics(city, v);
        if (daily) {
            // Creative mode holds the count at 0 even for villagers without a home.
            v->HomelessDuration = day.Creative || v->Home ? 0 : v->HomelessDuration + 1;
            if (v->Home) {
                EatAtHome(city, day, v);
            } else {
                EatFromStock(stock, day.Supply, v->Gender, v->Age, v);
            }
            float b = 0.0f, w = 0.0f;
            // The returned sum is not used because the two parts are wanted for the log entry; the
            // home's HeatingFactor then scales both.
            DailyFirewoodNeed(player, city->Difficulty, city->Climate, city->Temperature, v->Age, &b, &w);
            const float h = v->Home ? 1.0f + v->Home->HeatingFactor : 1.0f;
            v->FirewoodDaily = (b + w) * h;
            if (v->FirewoodDaily > 199.0f) {
                LogMessage(L"Error! HumanFirewoodDaily: %0.1f ( %0.1f, %0.1f, %0.1f)", v->FirewoodDaily, b, w, h);
            }
            if (v->Home && goodsInUse) {
                UseLuxuryGoods(city, day, v);
            }
            // Needs the FirewoodDaily set above, and must precede MoveBasicGoods, which turns the
            // day's heating and food counters into satisfaction.
            HeatHousehold(city, v);
            MoveBasicGoods(day, v);
        }
        TryBirth(city, v);
    }
    FinishAverages(city);
}
