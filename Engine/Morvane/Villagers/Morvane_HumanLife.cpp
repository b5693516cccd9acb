// Death and leaving: the weekly health and safety losses with the disease and unsafe
// departures, the five daily removal checks and what every removal writes (log line,
// notification, annual-log entry, statistic). The city drops the references itself.

#include "Morvane_OrvaneHuman.h"
#include "Morvane_CityRecords.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>
#include <vector>

// Turns a villager's living conditions into losses of HEALTH and SAFETY, and turns bad values,
// age, hunger or cold into a death or a departure. Inputs come from HumanLife, HumanCity and the
// gameplay rules. Effects go out through function pointers in HumanLife, each tested before its
// call, so an unset one only drops its effect. A removal first hands the villager to Remove, then
// writes its log line and records from the same object. RemovalFlag ties the steps together: the
// daily checks and the family departures skip whoever carries it.
HumanLifeValues HumanLife;
// Table rows looked up by name, filled by ResolveRows. Call that before reading them; a row of -1
// means the name was not found.
HumanLifeRows   HumanRows;

// Reads the pointer on each call, so rules set later take effect at once. While none are set,
// callers get one shared default object, and the reference is valid either way.
const GameplayRules& HumanRules()
{
    static const GameplayRules defaults;
    return HumanLife.Rules ? *HumanLife.Rules : defaults;
}

// No name table, or an entry outside 0 to HUMAN_ANIMATION_NAME_COUNT - 1, gives an empty string
// instead of a read past the table.
const wChar* HumanAnimationName(int32_t entry)
{
    if (!HumanLife.AnimationNames || entry < 0 || entry >= HUMAN_ANIMATION_NAME_COUNT) {
        return L"";
    }
    return HumanLife.AnimationNames[entry];
}

namespace {

// Clamps to 0..3 so the result can index a table of four values: -1 gives 0, 7 gives 3.
int32_t DifficultyIndex()
{
    return HumanCity.Difficulty < 0 ? 0 : (HumanCity.Difficulty > 3 ? 3 : HumanCity.Difficulty);
}

// Keeps a satisfaction index within 0..100: 98 plus 5 ends at 100, and 2 minus 5 ends at 0. The
// change is made in place through the reference.
void AddClamped(float& index, float delta)
{
    index += delta;
    index = index < 0.0f ? 0.0f : (index > 100.0f ? 100.0f : index);
}

// Resolved together on first use; a missing name keeps -1 (GetFieldId logs it).
void ResolveRows()
{
    if (HumanRows.Resolved) {
        return;
    }
    // Set before the lookups, so a name that is missing is searched for once and not again on each
    // villager.
    HumanRows.Resolved = 1;
    HumanRows.PeopleDying = GetFieldId(TABLE_NOTIFICATIONS, L"peopleDying");
    HumanRows.PeopleLeaving = GetFieldId(TABLE_NOTIFICATIONS, L"peopleLeaving");
    HumanRows.Medicine = GetFieldId(TABLE_RESOURCES, L"Medicine");
    HumanRows.Herbs = GetFieldId(TABLE_RESOURCES, L"Herbs");
    HumanRows.Jeweler = GetFieldId(TABLE_PROFESSIONS, L"Jeweler");
    HumanRows.Trader = GetFieldId(TABLE_PROFESSIONS, L"Trader");
    HumanRows.Perfumist = GetFieldId(TABLE_PROFESSIONS, L"Perfumist");
}

// Age is kept in months and a started year counts as full: 144 months give 12, 145 give 13.
int32_t AgeYears(const CMVOrvaneHuman* villager)
{
    return (int32_t)ceilf((float)villager->Age / 12.0f);
}

// The comparison is strict: with 10 villagers the quota is 3, so counts of 0, 1 and 2 let another
// removal through and 3 closes it.
bool QuotaOpen()
{
    return HumanLife.WeeklyRemovals < HumanRemovalQuota(HumanLife.VillagerCount);
}

// Callers go on to read the villager's name, age and profession after this returns, so the
// callback must leave the object alive.
void Remove(CMVOrvaneHuman* villager)
{
    if (HumanLife.DiedOrLeave) {
        HumanLife.DiedOrLeave(villager);
    }
}

// A notice whose row is missing from the notification table is not raised.
void Notify(int32_t row)
{
    if (row >= 0 && HumanLife.AddNotification) {
        HumanLife.AddNotification(row, 0, 0);
    }
}

void Stat(int32_t stat)
{
    if (HumanLife.IncrementStat) {
        HumanLife.IncrementStat(stat);
    }
}

// With a villager the entry carries the key and the person's name, gender and age. A null villager
// marks an entry for a whole family: the key passed in is ignored and the personal values are
// zero.
void AnnualEntry(int32_t sort, const wChar* key, const CMVOrvaneHuman* villager)
{
    if (!HumanLife.AddAnnualLog) {
        return;
    }
    if (villager) {
        HumanLife.AddAnnualLog(HumanLife.Year, HumanLife.Month, HumanLife.DayOfMonth, sort, key, villager->NameIndex,
                               villager->Gender, AgeYears(villager));
    } else {
        HumanLife.AddAnnualLog(HumanLife.Year, HumanLife.Month, HumanLife.DayOfMonth, sort, L"", 0, 0, 0);
    }
}

const wChar* ByGender(const CMVOrvaneHuman* villager, const wChar* male, const wChar* female)
{
    return villager->Gender == 1 ? female : male;
}

// Row 0 is a valid row, so only a negative one counts as missing. A missing row or callback reads
// as an empty stock.
float Stock(int32_t row)
{
    return row >= 0 && HumanLife.StockQuantity ? HumanLife.StockQuantity(row) : 0.0f;
}

// Takes up to the weekly amount of a treatment from the stock; the amount taken.
float TakeTreatment(int32_t row, float weekly)
{
    const float stock = Stock(row);
    if (stock <= 0.0f) {
        return 0.0f;
    }
    // The smaller of the two, so the stock is not drawn below zero: 0.4 in stock against a weekly
    // 1.0 takes 0.4.
    const float amount = stock < weekly ? stock : weekly;
    if (HumanLife.DecResource) {
        HumanLife.DecResource(row, amount);
    }
    return amount;
}

// The family as it stood before anyone left: each removal takes the leaver out of every
// other villager's spouse and children, so the lists cannot be read while people go.
struct Family {
    // Plain pointers that own nothing; the copy protects the lists, not the villagers in them.
    CMVOrvaneHuman*              Spouse = nullptr;
    std::vector<CMVOrvaneHuman*> Children;
    std::vector<CMVOrvaneHuman*> SpouseChildren;
};

Family FamilyOf(const CMVOrvaneHuman* villager)
{
    Family kin;
    kin.Spouse = villager->Spouse;
    for (uint32_t i = 0; i < villager->Children.ElementNum(); i++) {
        kin.Children.push_back(villager->Children[i]);
    }
    // The spouse's children are read now as well, because the spouse's list changes once the
    // villager or the spouse is removed.
    if (kin.Spouse) {
        for (uint32_t i = 0; i < kin.Spouse->Children.ElementNum(); i++) {
            kin.SpouseChildren.push_back(kin.Spouse->Children[i]);
        }
    }
    return kin;
}

// A family member leaves with the villager: not subject to the quota, one statistic and
// one line naming that person.
bool FamilyLeaves(CMVOrvaneHuman* member, const wChar* format)
{
    // A person already flagged, for instance one reached through both parents' lists, is passed
    // over without a second statistic or log line. The format must take one string and then five
    // integers, in the order of the call below.
    if (!member || member->RemovalFlag) {
        return false;
    }
    Remove(member);
    Stat(HUMAN_STAT_LEFT);
    LogMessage(format, member->Name, AgeYears(member), HumanLife.Year, HumanLife.Month, HumanLife.DayOfMonth,
               member->Profession);
    return true;
}

} // namespace

// Scales the hunger and cold limits by difficulty: a rule value of 10 becomes 15 at difficulty 0
// and 8 at difficulty 3.
float HumanHardshipTolerance()
{
    static const float values[4] = { 1.5f, 1.0f, 0.9f, 0.8f };
    return values[DifficultyIndex()];
}

int32_t HumanRemovalQuota(uint32_t villagerCount)
{
    // A fifth of the villagers, rounded up, but at least 3: 21 villagers give 4.2 and so 5, while
    // 10 give 2 and so 3.
    const int32_t share = (int32_t)ceilf(0.2f * (float)villagerCount);
    return share > 3 ? share : 3;
}

/*
================
UpdateHealth

Weekly: weather, cold days, poor food, influenza and an unhealthy workplace lower HEALTH;
a villager in poor health takes medicine, else herbs, from the stock; below 1 it dies.
The losses ramp in over the first days after HealthNotUseDays and grow with age.
================
*/
void UpdateHealth(CMVOrvaneHuman* villager)
{
    if (HumanCity.GameMode == 2) {
        return;
    }
    const int32_t days = HumanCity.DaysSinceStart;
    const int32_t notUse = HumanRules().HealthNotUseDays;
    float ramp = 1.0f;
    // The ramp climbs from 0 at day notUse to 1 at twice that: with notUse 10, day 15 gives 0.5.
    // Testing notUse first avoids a division by zero and gives full losses from the start.
    if (notUse > 0 && days < 2 * notUse) {
        ramp = (float)(days - notUse) / (float)notUse;
    }
    const int32_t age = villager->Age;
    // Steps above 40, 50 and 60 years, in months. The bounds are strict, so exactly 720 months
    // still takes 1.1.
    const float ageFactor = age > 720 ? 1.15f : age > 600 ? 1.1f : age > 480 ? 1.05f : 1.0f;
    const float decline = HumanDeclineMultiplier();
    const float base = ramp * HUMAN_RATE_FACTOR * decline * villager->HealthFactor * ageFactor;
    float& health = villager->SatisfactionIndex[HEALTH];

    // Before notUse the ramp is negative and would turn losses into gains, so everything scaled by
    // it stays inside this test.
    if (days >= notUse) {
        switch (HumanLife.WeatherKind) {
        case HUMAN_WEATHER_RAIN: AddClamped(health, -base * HumanRules().HealthDownWether[0]); break;
        case HUMAN_WEATHER_STORM: AddClamped(health, -base * HumanRules().HealthDownWether[1]); break;
        case HUMAN_WEATHER_SNOW: AddClamped(health, -base * HumanRules().HealthDownWether[2]); break;
        case HUMAN_WEATHER_SNOWSTORM: AddClamped(health, -base * HumanRules().HealthDownWether[3]); break;
        case HUMAN_WEATHER_SUNNY: AddClamped(health, base * 0.2f); break;
        default: break;
        }
        // The colder bound is tested first so that only one loss applies: -9 takes the M8 rule, -8
        // to -3 the M4 rule, and -2 neither.
        if (HumanLife.Temperature < -8) {
            AddClamped(health, -base * HumanRules().HealthDownTemperatureM8);
        } else if (HumanLife.Temperature < -2) {
            AddClamped(health, -base * HumanRules().HealthDownTemperatureM4);
        }
        // Malnutrition takes precedence; a monotonous diet costs health only when the villager is
        // not malnourished that far.
        if (villager->Malnutrition >= 6) {
            AddClamped(health, -base * HumanRules().HealthDownFoodMalnutrition);
        } else if (villager->MonotonousDiet > 5) {
            AddClamped(health, -base * HumanRules().HealthDownFoodMonotonous);
        }
        const float strength = HumanLife.InfluenzaStrength;
        // The roll is 0..100, so a strength of 0.5 hits on 50 of 101 values. With no influenza the
        // first test fails and no random number is drawn.
        if (strength > 0.0f && rand() % 101 < (int32_t)(strength * 100.0f)) {
            float loss = ramp * HUMAN_RATE_FACTOR * decline * HumanRules().HealthDownInfluenza * villager->HealthFactor;
            // This step multiplies with the next one: 61 years played gives 1.6 x 1.4 = 2.24, 50
            // years give 1.4 and 35 years give 1.2. The age factor is not part of this loss.
            if (HumanLife.YearsPlayed > 60) {
                loss *= 1.6f;
            }
            if (HumanLife.YearsPlayed > 45) {
                loss *= 1.4f;
            } else if (HumanLife.YearsPlayed > 30) {
                loss *= 1.2f;
            }
            AddClamped(health, -loss);
        }
        if (villager->WorkBuilding && HumanLife.BuildingType) {
            const int32_t type = HumanLife.BuildingType(villager->WorkBuilding);
            if (type == 18 || type == 70 || type == 72) {
                // Subtracted without the clamp, so health may pass below 0 here; the later tests
                // against 80 and 1 still hold for such a value.
                health -= ramp * HUMAN_RATE_FACTOR * decline * 0.25f * villager->HealthFactor;
            }
        }
    }

    // Below 80 treatment is sought every time, even in the early days. From 80 to 90 it is a
    // chance of 10 in 101, and only once the health losses have begun.
    const bool treated = health < 80.0f || (days >= notUse && health <= 90.0f && rand() % 101 < 10);
    if (treated) {
        ResolveRows();
        const float medicine = TakeTreatment(HumanRows.Medicine, HumanRules().MaxWeekMedicinePerHuman);
        // Any medicine at all, even a partial dose, rules out herbs for this week.
        if (medicine > 0.0f) {
            AddClamped(health, medicine * HumanRules().HealthPerMedicine);
        } else {
            const float herbs = TakeTreatment(HumanRows.Herbs, HumanRules().MaxWeekHerbsPerHuman);
            if (herbs > 0.0f) {
                // The notice below needs health under 80, so a villager who sought treatment by
                // chance raises none when the stock is empty.
                AddClamped(health, herbs * HumanRules().HealthPerHerbs);
            } else if (health < 80.0f) {
                Notify(HUMAN_NOTICE_NO_MEDICINE);
            }
        }
    }

    // Tested after the treatment, so a dose can still save the villager. The weekly quota is not
    // asked: disease kills regardless of it.
    if (health < 1.0f) {
        ResolveRows();
        Remove(villager);
        Notify(HumanRows.PeopleDying);
        LogMessage(L"HumanDiedOrLeave:%s Health Age:%d Male (Date:%d, %d) Profession:%d", villager->Name,
                   AgeYears(villager), HumanLife.Year, HumanLife.Month, villager->Profession);
        AnnualEntry(7, ByGender(villager, L"LOG_DiedDiseas", L"LOG_FemaleDiedDiseas"), villager);
        Stat(HUMAN_STAT_DISEASE);
    }
}

/*
================
UpdateSafety

Weekly: bad weather, too few arms in the stock, no home or no guards, long-homeless
neighbours, the city's wealth and the trades that draw thieves lower SAFETY; a villager
who no longer feels safe leaves while the week's quota is open. Children feel a tenth.
================
*/
void UpdateSafety(CMVOrvaneHuman* villager)
{
    // Unlike health, safety has no ramp: its losses start at full size on day SecurityNotUseDays.
    if (HumanCity.GameMode == 2 || HumanCity.DaysSinceStart < HumanRules().SecurityNotUseDays) {
        return;
    }
    const float decline = HumanDeclineMultiplier();
    const float f = villager->Age < 144 ? 0.1f : 1.0f;
    const float unit = f * HUMAN_RATE_FACTOR * decline;
    float& safety = villager->SatisfactionIndex[SAFETY];
    // Kept for the log line, which shows the value before and after this week's losses.
    const float atEntry = safety;

    if (HumanLife.WeatherKind == HUMAN_WEATHER_RAIN) {
        AddClamped(safety, -unit * 0.3f);
    } else if (HumanLife.WeatherKind == HUMAN_WEATHER_STORM) {
        AddClamped(safety, -unit * 0.6f);
    }
    // Without the callback the sum is 0, which counts as too few arms and costs a full unit.
    const float arms = HumanLife.StockCategoryWholeSum ? HumanLife.StockCategoryWholeSum(7) : 0.0f;
    if (arms < 20.0f) {
        safety -= unit;
    }
    if (!villager->Home) {
        if (rand() % 101 < 30) {
            safety -= unit;
        }
    } else {
        const int32_t guards = HumanLife.HouseGuardCount ? HumanLife.HouseGuardCount(villager->Home) : 0;
        // Missing guards stop counting once safety is 30 or lower, so other causes must take it
        // further down. The chance is 30 in 101, as for a villager without a home.
        if (guards == 0 && safety > 30.0f && rand() % 101 < 30) {
            AddClamped(safety, -unit);
        }
    }
    if (HumanLife.LongHomelessCount >= 1) {
        AddClamped(safety, -(HUMAN_RATE_FACTOR * HUMAN_RATE_FACTOR) * f * decline * 0.2f);
    }
    const float wealth = Stock(0);
    // Only the highest band reached applies: a wealth of 40000 costs 0.2 of a unit, and exactly
    // 10000 costs nothing.
    if (wealth > 50000.0f) {
        AddClamped(safety, -unit * 0.3f);
    } else if (wealth > 30000.0f) {
        AddClamped(safety, -unit * 0.2f);
    } else if (wealth > 10000.0f) {
        AddClamped(safety, -unit * 0.1f);
    }
    ResolveRows();
    const int32_t p = villager->Profession;
    // The test for p >= 0 matters because an unresolved row is -1 and would otherwise match a
    // villager whose profession is -1.
    if (p >= 0 && (p == HumanRows.Jeweler || p == HumanRows.Trader || p == HumanRows.Perfumist)) {
        float loss = 0.2f;
        // Two separate rolls: 2 in 101 gives the heavy loss, then 30 in 101 of the rest the middle
        // one, otherwise 0.2 stays.
        if (rand() % 101 < 2) {
            loss = 2.0f;
        } else if (rand() % 101 < 30) {
            loss = 0.6f;
        }
        AddClamped(safety, -loss * HUMAN_RATE_FACTOR * decline);
    }

    // With the quota closed the villager stays at its low value and is tested again at the next
    // weekly step.
    if (safety < 1.0f && QuotaOpen()) {
        Remove(villager);
        LogMessage(L"HumanDiedOrLeave:%s Safety (%0.1f > %0.1f)Age:%d Male (Date:%d, %d) Profession:%d", villager->Name,
                   atEntry, safety, AgeYears(villager), HumanLife.Year, HumanLife.Month, villager->Profession);
        Notify(HumanRows.PeopleLeaving);
        AnnualEntry(7, L"LOG_UnsafeMoveAway", villager);
    }
}

/*
================
RunDailyRemovalChecks

On the first frame of a day. A villager removed by an earlier check (or by the weekly
step of the same frame) goes through none of the later ones, so nobody is removed twice.
Old age ignores the weekly quota; starvation stops the cold check even when the quota
holds it back.
================
*/
void RunDailyRemovalChecks(CMVOrvaneHuman* villager)
{
    ResolveRows();
    float* index = villager->SatisfactionIndex;

    // Homeless departure: an adult waits its patience out, one open-quota day at a time.
    if (!villager->RemovalFlag && villager->Age >= 144 && index[HOUSING] < 1.0f && QuotaOpen()) {
        // Counts down only on days when the whole condition holds, and is not reset here: a wait
        // of 3 goes to 2, 1, then 0, and the villager leaves on the third such day.
        villager->HomelessWaitForLeave--;
        if (villager->HomelessWaitForLeave < 1) {
            // Must come before Remove, which empties the links this copy is taken from.
            const Family kin = FamilyOf(villager);
            Remove(villager);
            Notify(HumanRows.PeopleLeaving);
            Stat(HUMAN_STAT_LEFT);
            LogMessage(L"HumanDiedOrLeave:%s Homeless Age:%d Male (Date:%d, %d, %d) Profession:%d", villager->Name,
                       AgeYears(villager), HumanLife.Year, HumanLife.Month, HumanLife.DayOfMonth, villager->Profession);
            bool family = FamilyLeaves(kin.Spouse,
                                       L"HumanDiedOrLeave:%s Homeless Age:%d Spouse (Date:%d, %d, %d) Profession:%d");
            // The spouse's list is used only when the villager has no children listed; otherwise
            // the villager's own list decides who goes along.
            if (kin.Children.empty()) {
                for (CMVOrvaneHuman* child : kin.SpouseChildren) {
                    family |= FamilyLeaves(
                        child, L"HumanDiedOrLeave:%s Homeless Age:%d Child (Spouse) (Date:%d, %d, %d) Profession:%d");
                }
            }
            for (CMVOrvaneHuman* child : kin.Children) {
                // The |= still calls FamilyLeaves for each child; a short-circuiting || would stop
                // after the first departure.
                family |= FamilyLeaves(child, L"HumanDiedOrLeave:%s Homeless Age:%d Child (Date:%d, %d, %d) Profession:%d");
            }
            // One entry stands for the whole group when anyone went along; a villager leaving
            // alone gets an entry with name and gender.
            if (family) {
                AnnualEntry(8, L"", nullptr);
            } else {
                AnnualEntry(6, ByGender(villager, L"LOG_HomelessMoveAway", L"LOG_FemaleHomelessMoveAway"), villager);
            }
        }
    }

    // Unsatisfied departure: no luxury goods; the spouse's children stay.
    if (!villager->RemovalFlag && index[LUXURY_GOODS] < 1.0f && QuotaOpen()) {
        const Family kin = FamilyOf(villager);
        Remove(villager);
        LogMessage(L"HumanDiedOrLeave:%s LuxuryGoods Age:%d Male (Date:%d, %d, %d) Profession:%d", villager->Name,
                   AgeYears(villager), HumanLife.Year, HumanLife.Month, HumanLife.DayOfMonth, villager->Profession);
        Notify(HumanRows.PeopleLeaving);
        Stat(HUMAN_STAT_LEFT);
        bool family = FamilyLeaves(kin.Spouse,
                                   L"HumanDiedOrLeave:%s LuxuryGoods Age:%d Spouse (Date:%d, %d, %d) Profession:%d");
        for (CMVOrvaneHuman* child : kin.Children) {
            family |= FamilyLeaves(child, L"HumanDiedOrLeave:%s LuxuryGoods Age:%d Child (Date:%d, %d, %d) Profession:%d");
        }
        if (family) {
            AnnualEntry(11, L"", nullptr);
        } else {
            AnnualEntry(6, ByGender(villager, L"LOG_NoLuxuryMoveAway", L"LOG_FemaleNoLuxuryMoveAway"), villager);
        }
    }

    // Old age, whatever the quota.
    const bool old = villager->LifetimeAge < villager->Age;
    if (!villager->RemovalFlag && old) {
        Remove(villager);
        LogMessage(L"HumanDiedOrLeave:%s LifetimeAge:%d Male (Date:%d, %d, %d) LTA:%d Profession:%d", villager->Name,
                   AgeYears(villager), HumanLife.Year, HumanLife.Month, HumanLife.DayOfMonth, villager->LifetimeAge,
                   villager->Profession);
        AnnualEntry(7, ByGender(villager, L"LOG_DiedOld", L"LOG_FemaleDiedOld"), villager);
    }
    if (old) {
        return;
    }

    const float tolerance = HumanHardshipTolerance();
    // The lifetime adds an allowance by whole division: 720 / 48 = 15, so a rule value of 10 at
    // tolerance 1.0 gives a limit of 25, and starving begins above it.
    const float hungerLimit = (float)HumanRules().HungerDurationAction * tolerance + (float)(villager->LifetimeAge / 48);
    const bool starving = (float)villager->HungerDuration > hungerLimit;
    if (!villager->RemovalFlag && starving && QuotaOpen()) {
        Remove(villager);
        // The HD figure is the rule times the tolerance; the lifetime allowance is not in it, so
        // it is lower than the limit really applied.
        LogMessage(L"HumanDiedOrLeave:%s Hunger Age:%d Male (Date:%d, %d, %d) HD:%d LTA:%d Profession:%d", villager->Name,
                   AgeYears(villager), HumanLife.Year, HumanLife.Month, HumanLife.DayOfMonth,
                   (int32_t)((float)HumanRules().HungerDurationAction * tolerance), villager->LifetimeAge, villager->Profession);
        Notify(HumanRows.PeopleDying);
        AnnualEntry(7, ByGender(villager, L"LOG_DiedStarvation", L"LOG_FemaleDiedStarvation"), villager);
        Stat(HUMAN_STAT_STARVED);
    }
    if (starving) {
        return;
    }

    // Same form as the hunger limit, but dividing by 36 gives a larger allowance: 720 / 36 = 20.
    const float coldLimit = (float)HumanRules().ColdDurationAction * tolerance + (float)(villager->LifetimeAge / 36);
    if (!villager->RemovalFlag && (float)villager->ColdDuration > coldLimit && QuotaOpen()) {
        Remove(villager);
        LogMessage(L"HumanDiedOrLeave:%s Cold Age:%d Male (Date:%d, %d, %d) CD:%d Profession:%d", villager->Name,
                   AgeYears(villager), HumanLife.Year, HumanLife.Month, HumanLife.DayOfMonth,
                   (int32_t)((float)HumanRules().ColdDurationAction * tolerance), villager->Profession);
        Notify(HumanRows.PeopleDying);
        AnnualEntry(7, ByGender(villager, L"LOG_DiedFrozen", L"LOG_FemaleDiedFrozen"), villager);
        Stat(HUMAN_STAT_FROZEN);
    }
}
