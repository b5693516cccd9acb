/*
 * Averages the adult villagers' satisfaction indices per class and city-wide, and writes the class
 * results into the player's monthly history. UpdateClassNeedsStatistics sums in one pass over the
 * villagers, then divides, derives the overall index and files each class. Tax income takes a
 * separate path: payments accumulate in the same month records, as float bits held in an integer
 * slot. Both paths find their record through ClassMonth, so an out-of-range class, year or month
 * drops the write silently.
 */
#include "Morvane_ClassNeeds.h"

#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneHuman.h"

#include <cmath>
#include <cstring>

static_assert(CITY_NEED_COUNT == HUMAN_SATISFACTION_COUNT, "one average per satisfaction index");

// The overall index: the mean of the ten averages, rounded up.
static int32_t OverallIndex(const int32_t values[CITY_NEED_COUNT])
{
    int32_t sum = 0;
    for (int32_t i = 0; i < CITY_NEED_COUNT; i++) {
        sum += values[i];
    }
    // Dividing as double keeps the fraction for ceil: averages summing to 503 give 50.3, hence 51.
    return (int32_t)ceil((double)sum / (double)CITY_NEED_COUNT);
}

static void AverageOver(int32_t values[CITY_NEED_COUNT], int32_t count)
{
    for (int32_t i = 0; i < CITY_NEED_COUNT; i++) {
        // The cast drops the fraction, so a sum of 200 over 3 villagers gives 66; count must be
        // above 0, which both calls test first.
        values[i] = (int32_t)((double)values[i] / (double)count);
    }
}

// The record of a class list (0..3) at [year][month]; null where the history does not reach.
static ClassNeedMonth* ClassMonth(CMVOrvanePlayer* player, int32_t list, int32_t year, int32_t month)
{
    if (!player || list < 0 || list > 3) {
        return nullptr;
    }
    CContainer<ClassNeedYear>& years = player->ClassMonthlyNeedStats[list];
    if (year < 0 || (uint32_t)year >= years.ElementNum() || month < 0 || month >= 12) {
        return nullptr;
    }
    ClassNeedYear* row = years[(uint32_t)year];
    if (!row || (uint32_t)month >= row->ElementNum()) {
        return nullptr;
    }
    return (*row)[(uint32_t)month];
}

float ClassMonthTaxIncome(const ClassNeedMonth& month)
{
    float tax = 0.0f;
    // The slot is an int32_t holding a float's bit pattern; memcpy reads the bits, where a cast
    // would convert the number.
    memcpy(&tax, &month.Values[CLASS_MONTH_TAX_INCOME], sizeof(tax));
    return std::isfinite(tax) ? tax : 0.0f;    // a damaged save's bits read as no income
}

void AddClassTaxStatistic(CMVOrvanePlayer* player, int32_t socialClass, int32_t historyYear, int32_t month, float tax)
{
    ClassNeedMonth* record = ClassMonth(player, socialClass - 2, historyYear, month);
    if (!record) {
        return;
    }
    if (!std::isfinite(tax) || tax < 0.0f || tax > 100000.0f) {
        tax = 0.0f;
    }
    const float sum = ClassMonthTaxIncome(*record) + tax;
    memcpy(&record->Values[CLASS_MONTH_TAX_INCOME], &sum, sizeof(sum));
}

void FileClassNeedsMonth(CMVOrvanePlayer* player, int32_t list, int32_t year, int32_t month,
                         const ClassNeedsAverageRecord& record)
{
    ClassNeedMonth* filed = ClassMonth(player, list, year, month);
    if (!filed) {
        return;
    }
    int32_t* values = filed->Values;
    // Slot 0 takes the head count, 1..10 the averages and 11 the overall index; filing again
    // overwrites these slots rather than adding.
    values[0] = record.Count;
    for (int32_t i = 0; i < CITY_NEED_COUNT; i++) {
        values[1 + i] = record.Values[i];
    }
    values[11] = record.Overall;
}

/*
================
UpdateClassNeedsStatistics

Children and young villagers (classes 0 and 1) count nowhere, also not in the city's
averages, whose divisor is the adults of the four classes.
================
*/
void UpdateClassNeedsStatistics(CMVOrvanePlayer* player, const CContainer<CMVOrvaneHuman>& villagers,
                                int32_t historyYear, int32_t month, NeedsAverageRecord* needsAverages,
                                ClassNeedsAverageRecord classNeedsAverages[4])
{
    *needsAverages = NeedsAverageRecord();
    for (int32_t c = 0; c < 4; c++) {
        classNeedsAverages[c] = ClassNeedsAverageRecord();
    }
    for (uint32_t v = 0; v < villagers.ElementNum(); v++) {
        const CMVOrvaneHuman* villager = villagers[v];
        if (!villager || villager->RemovalFlag || villager->SocialClass < 2 || villager->SocialClass > 5) {
            continue;
        }
        ClassNeedsAverageRecord& record = classNeedsAverages[villager->SocialClass - 2];
        for (int32_t i = 0; i < CITY_NEED_COUNT; i++) {
            // Truncated per villager before summing, so 49.9 counts as 49 in both the class and
            // city sums.
            const int32_t value = (int32_t)villager->SatisfactionIndex[i];   // toward zero
            needsAverages->Values[i] += value;
            record.Values[i] += value;
        }
        record.Count++;
    }
    int32_t adults = 0;
    for (int32_t c = 0; c < 4; c++) {
        ClassNeedsAverageRecord& record = classNeedsAverages[c];
        // An empty class skips the division but is still filed, with zeros.
        if (record.Count > 0) {
            AverageOver(record.Values, record.Count);
            record.Overall = OverallIndex(record.Values);
        }
        adults += record.Count;
        FileClassNeedsMonth(player, c, historyYear, month, record);
    }
    if (adults > 0) {
        // Divides the villager sums, not the class averages, so larger classes weigh more.
        AverageOver(needsAverages->Values, adults);
        needsAverages->Overall = OverallIndex(needsAverages->Values);
    }
}
