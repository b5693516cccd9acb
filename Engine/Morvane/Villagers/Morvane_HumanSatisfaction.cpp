// The weekly rules of housing, education and religion, happiness with the daily tax, and
// the two operations through which scripts read and change the satisfaction indices.

#include "Morvane_OrvaneHuman.h"
#include "Morvane_CityRecords.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>

// Moves the entries of a villager's SatisfactionIndex and derives HAPPINESS and TaxesPerDay from
// them. The three weekly rules read the town's state from the shared HumanCity and change one
// index each, ending in AddClamped so that it stays within 0 to 100. They leave HAPPINESS as it
// was until UpdateHumanHappiness runs, whereas AddHumanSocialIssue calls that itself for each
// villager it changes. Difficulty enters through two multipliers, one for losses of education and
// religion and one for the tax.
HumanCityValues HumanCity;

static int32_t DifficultyIndex()
{
    // Keeps the index inside the four-entry tables below: -1 reads entry 0 and 7 reads entry 3.
    return HumanCity.Difficulty < 0 ? 0 : (HumanCity.Difficulty > 3 ? 3 : HumanCity.Difficulty);
}

float HumanDeclineMultiplier()
{
    static const float values[4] = { 0.5f, 1.0f, 1.2f, 1.4f };
    return values[DifficultyIndex()];
}

float HumanTaxModifier()
{
    static const float values[4] = { 1.5f, 1.0f, 0.9f, 0.7f };
    return values[DifficultyIndex()];
}

static void AddClamped(float& index, float delta)
{
    index += delta;
    index = index < 0.0f ? 0.0f : (index > 100.0f ? 100.0f : index);
}

/*
================
UpdateHousingSatisfaction

Weekly: the house level against the class; the worse the housing already is, the slower
it falls.
================
*/
void UpdateHousingSatisfaction(CMVOrvaneHuman* villager)
{
    if (HumanCity.GameMode == 2 || !villager->Home) {
        return;
    }
    float& housing = villager->SatisfactionIndex[HOUSING];
    const float h = housing;
    // Taken from the value before this week's change. At 25 the factor is 0.4, so a class 5
    // villager at level 1 loses 0.4 * 0.6 = 0.24 times HUMAN_RATE_FACTOR. Gains are flat amounts
    // that use neither factor.
    const float f = h < 10.0f ? 0.1f : h < 20.0f ? 0.2f : h < 30.0f ? 0.4f : h < 50.0f ? 0.7f : 1.0f;
    const float u = f * HUMAN_RATE_FACTOR;
    // Without a HouseLevel callback every home counts as level 0, which lowers the index for all
    // classes.
    const int32_t level = HumanCity.HouseLevel ? HumanCity.HouseLevel(villager->Home) : 0;
    const int32_t c = villager->SocialClass;
    const bool stone = HumanCity.StoneHouseFulfilled;
    const bool young = c < 2 || c > 5;
    float delta = 0.0f;
    switch (level) {
    case 0: delta = -u * (c == 2 || young ? 0.2f : 0.5f); break;
    case 1:
        // StoneHouseFulfilled matters only here: it turns the small gain of classes 3 and 4 into a
        // loss.
        delta = young || c == 2 ? 0.4f : c == 3 ? (stone ? -u * 0.06f : 0.1f) : c == 4 ? (stone ? -u * 0.4f : 0.05f) : -u * 0.6f;
        break;
    case 2: delta = young ? 0.4f : c == 2 ? 0.3f : c == 3 ? 0.4f : c == 4 ? 0.1f : -u * 0.3f; break;
    case 3: delta = young ? 0.4f : c == 2 ? 0.2f : c == 3 ? 0.2f : c == 4 ? 0.4f : 0.1f; break;
    case 4: delta = -u * 0.1f; break;
    case 5: delta = young ? 0.4f : c == 4 ? 0.4f : 0.2f; break;
    // Takes any level outside 0 to 5, negative ones included.
    default: delta = young ? 0.4f : 0.0f; break;
    }
    AddClamped(housing, delta);
    // The remainder runs from 0 to 100, so 10 of 101 values pass, a little under one week in ten.
    if (rand() % 101 < 10) {
        AddClamped(housing, -u * 0.05f);
    }
}

static float FactorOf(float value)
{
    return value < 20.0f ? 0.1f : value < 40.0f ? 0.4f : value < 60.0f ? 0.7f : 1.0f;
}

/*
================
UpdateEducation

Weekly: education falls by class, faster where the town lacks schooling long after its
start; a household with an unschooled young villager loses more.
================
*/
void UpdateEducation(CMVOrvaneHuman* villager)
{
    const int32_t g = HumanRules().EducationNotUseDays;
    const int32_t d = HumanCity.DaysSinceStart;
    if (HumanCity.GameMode == 2 || d < g) {
        return;
    }
    float& education = villager->SatisfactionIndex[EDUCATION];
    const float rate = HUMAN_RATE_FACTOR;
    float f = FactorOf(education);
    float x = 0.0f;
    if (HumanCity.EducationCount < 1) {
        // Grows in steps with the grace period g. With g = 100 and no schooling, day 130 gives
        // 0.1, day 170 gives 0.3 and day 200 gives 0.5.
        x = d >= 2 * g ? 0.5f : (float)d >= 1.6f * (float)g ? 0.3f : (float)d >= 1.2f * (float)g ? 0.1f : 0.0f;
    }
    f *= HumanDeclineMultiplier();
    x *= HumanDeclineMultiplier();
    const int32_t c = villager->SocialClass;
    // The tables hold classes 2 to 5 at places 0 to 3; the check keeps c - 2 within them.
    if (c >= 2 && c <= 5) {
        static const float byFactor[4] = { 0.05f, 0.1f, 0.2f, 0.4f };
        static const float byLack[4] = { 0.0f, 0.2f, 0.6f, 1.0f };
        education -= f * rate * byFactor[c - 2];
        education -= rate * byLack[c - 2] * x;
        // Added, not subtracted, so the sign of the rule's value decides the direction. 7 / 360
        // takes a week's share of a yearly amount: 36 becomes 0.7 before the rate.
        education += HumanRules().EducationYearDown[c - 2] * rate * 7.0f / 360.0f;
    }
    if (villager->EducationFlag) {
        float k = c == 2 ? 0.5f : c == 3 ? 0.75f : c == 4 ? 1.0f : c == 5 ? 1.25f : 1.0f;
        // Reads education after the losses above. Class 3 at 50 loses 0.75 * 1.6 = 1.2 times the
        // difficulty multiplier; HUMAN_RATE_FACTOR plays no part.
        k *= education > 70.0f ? 2.2f : education > 40.0f ? 1.6f : 1.0f;
        education -= k * HumanDeclineMultiplier();
    }
    // The steps above write the index directly and may leave the range; adding zero only clamps
    // it.
    AddClamped(education, 0.0f);
}

void UpdateReligion(CMVOrvaneHuman* villager)
{
    const int32_t g = HumanRules().ReligionNotUseDays;
    const int32_t d = HumanCity.DaysSinceStart;
    if (HumanCity.GameMode == 2 || d < g) {
        return;
    }
    float& religion = villager->SatisfactionIndex[RELIGION];
    const float rate = HUMAN_RATE_FACTOR;
    float f = FactorOf(religion);
    float x1 = 0.0f;
    if (HumanCity.ReligionCount < 1) {
        x1 = d >= 2 * g ? 0.5f : (float)d >= 1.3f * (float)g ? 0.3f : 0.0f;
    }
    // Judged apart from ReligionCount, so both lacks can count in the same week.
    float x2 = d >= 2 * g && HumanCity.SecondReligionCount < 1 ? 0.4f : 0.0f;
    const float m = HumanDeclineMultiplier();
    f *= m;
    x1 *= m;
    x2 *= m;
    const int32_t c = villager->SocialClass;
    if (c >= 2 && c <= 5) {
        static const float byFactor[4] = { 0.3f, 0.25f, 0.2f, 0.15f };
        static const float byLack1[4] = { 0.1f, 0.3f, 0.0f, 0.0f };
        // Class 2 feels only the first lack, classes 4 and 5 only the second, class 3 both: from
        // day 2 * g, with a multiplier of 1, it loses 0.3 * 0.5 + 0.3 * 0.4 = 0.27 times the rate.
        static const float byLack2[4] = { 0.0f, 0.3f, 0.6f, 1.0f };
        religion -= f * rate * byFactor[c - 2];
        religion -= rate * byLack1[c - 2] * x1;
        religion -= rate * byLack2[c - 2] * x2;
        religion += HumanRules().ReligionYearDown[c - 2] * rate * 7.0f / 360.0f;
    }
    AddClamped(religion, 0.0f);
}

/*
================
UpdateHumanHappiness

Happiness is the mean of the whole parts of the ten indices; the daily tax follows the
class's yearly tax and the difficulty.
================
*/
void UpdateHumanHappiness(CMVOrvaneHuman* villager)
{
    int32_t sum = 0;
    for (float value : villager->SatisfactionIndex) {
        sum += (int32_t)value;
    }
    // Integer division drops the remainder as well: a sum of 759 over ten indices gives 75.
    villager->HAPPINESS = sum / HUMAN_SATISFACTION_COUNT;
    // Stays 1 when the class has no table row, so the tax is still computed after the error is
    // logged.
    float yearly = 1.0f;
    if (villager->SocialClass >= 0 && villager->SocialClass < GetBaseRowCount(TABLE_SOCIAL_CLASSES)) {
        yearly = QueryFieldFloat(TABLE_SOCIAL_CLASSES, villager->SocialClass, 3);
    } else {
        LogMessage(L"Error! QueryFieldFloat(Wrong Base Link):%s %d %d\n", L"SocialClasses", villager->SocialClass, 3);
    }
    villager->TaxesPerDay = yearly * HumanTaxModifier() / 360.0f;
    if (!std::isfinite(villager->TaxesPerDay)) {
        LogMessage(L"Error! UpdateHumanHappiness Taxes nan Fix: Class: %d Dif: %d %0.3f Mod:%0.3f", villager->SocialClass,
                   HumanCity.Difficulty, HumanTaxModifier(), HumanTaxModifier());
        villager->TaxesPerDay = 0.0f;
    }
    if (villager->Home && HumanCity.MarkHomeForRecompute) {
        HumanCity.MarkHomeForRecompute(villager->Home);
    }
}

// An issue equal to HUMAN_SATISFACTION_COUNT means all indices together, and class -1 means every
// class. The result is 0 when nobody matches, which looks the same as a true average of 0.
float GetHumanSocialIssueAverage(const CContainer<CMVOrvaneHuman>& list, int32_t issue, int32_t socialClass)
{
    if (issue < 0 || issue > HUMAN_SATISFACTION_COUNT) {
        return 0.0f;                           // no such issue
    }
    float sum = 0.0f;
    int32_t count = 0;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        const CMVOrvaneHuman* v = list[i];
        if (socialClass != -1 && v->SocialClass != socialClass) {
            continue;
        }
        count++;
        if (issue == HUMAN_SATISFACTION_COUNT) {
            for (float value : v->SatisfactionIndex) {
                sum += value;
            }
        } else {
            sum += v->SatisfactionIndex[issue];
        }
    }
    if (count == 0) {
        return 0.0f;
    }
    // For all indices the sum holds ten values per villager: totals of 700 and 800 give 1500 / 20
    // = 75.
    return issue == HUMAN_SATISFACTION_COUNT ? sum / (10.0f * (float)count) : sum / (float)count;
}

void AddHumanSocialIssue(CContainer<CMVOrvaneHuman>& list, int32_t issue, int32_t socialClass, float delta)
{
    if (issue < 0 || issue > HUMAN_SATISFACTION_COUNT) {
        return;                                // no such issue
    }
    // Only losses are scaled by HUMAN_RATE_FACTOR; a gain is applied as given.
    if (delta < 0.0f) {
        delta *= HUMAN_RATE_FACTOR;
    }
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        CMVOrvaneHuman* v = list[i];
        if (socialClass != -1 && v->SocialClass != socialClass) {
            continue;
        }
        for (int32_t k = 0; k < HUMAN_SATISFACTION_COUNT; k++) {
            if (issue == HUMAN_SATISFACTION_COUNT || issue == k) {
                AddClamped(v->SatisfactionIndex[k], delta);
            }
        }
        // Must follow the index changes, since HAPPINESS is computed from them; it also marks the
        // villager's home for recompute.
        UpdateHumanHappiness(v);
    }
}
