/*
 * Recounts the city from its villager list in three passes. The first takes the class counts and
 * clears the household marks, the second sorts by age and lets unmarked adults claim households,
 * and the third groups those still unmarked by the house they live in. FamilyCounted on the
 * villagers is the state the passes share, so their order matters. Achievements are tested on the
 * fresh class counts, and the result goes to RecordPopulationHistory. The yearly rows of both
 * histories are added and freed here as well, and the church bell's timer runs down here.
 */
#include "Morvane_Census.h"
#include "Morvane_BuildingFinders.h"

#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_OrvaneHuman.h"

CensusServices CensusServicesTable;

static bool InCreativeMode()
{
    return CityStockServicesTable.GameMode && CityStockServicesTable.GameMode() == STOCK_GAME_MODE_CREATIVE;
}

// Needs both achievement services: without the query it cannot tell whether the achievement is
// already held, so it unlocks nothing.
static void UnlockOnce(int32_t index)
{
    const CityStockServices& services = CityStockServicesTable;
    if (!services.AchievementUnlocked || !services.UnlockAchievement || services.AchievementUnlocked(index)) {
        return;
    }
    services.UnlockAchievement(index);
}

// The month's record of a class's needs, when the history has that year.
static const ClassNeedMonth* ClassNeedsOfMonth(const CMVOrvanePlayer* player, int32_t list, int32_t year,
                                               int32_t month)
{
    // The list index is the social class less 2. Year and month are tested before they index,
    // since the container takes unsigned positions and a negative one would turn into a huge
    // number.
    const CContainer<ClassNeedYear>& years = player->ClassMonthlyNeedStats[list];
    if (year < 0 || (uint32_t)year >= years.ElementNum() || month < 0 || month >= 12) {
        return nullptr;
    }
    const ClassNeedYear* row = years[(uint32_t)year];
    return row && (uint32_t)month < row->ElementNum() ? (*row)[(uint32_t)month] : nullptr;
}

// One failing class fails the whole city: it needs a villager now, a recorded head count for the
// month and an overall index above 95, so 95 fails and 96 passes. A month without a record fails
// too.
static bool EveryClassContent(const CMVOrvanePlayer* player, int32_t year, int32_t month)
{
    const int32_t counts[4] = { player->PeasantCount, player->LaborerCount, player->MerchantCount,
                                player->GentryCount };
    for (int32_t list = 0; list < 4; list++) {
        const ClassNeedMonth* needs = ClassNeedsOfMonth(player, list, year, month);
        // Head count, then ten averages, then the overall index.
        if (counts[list] < 1 || !needs || needs->Values[0] <= 0 || needs->Values[11] <= 95) {
            return false;
        }
    }
    return true;
}

static void UnlockPopulationAchievements(const CMVOrvanePlayer* player, int32_t year, int32_t month)
{
    if (InCreativeMode()) {
        return;
    }
    // The tiers are nested: 50 merchants unlock nothing while there are only 49 laborers, and the
    // gentry tier needs all the others.
    if (player->PeasantCount >= 50 && player->LaborerCount >= 50) {
        UnlockOnce(ACHIEVEMENT_FIFTY_PEASANTS_LABORERS);
        if (player->MerchantCount >= 50) {
            UnlockOnce(ACHIEVEMENT_FIFTY_MERCHANTS);
            if (player->GentryCount >= 50) {
                UnlockOnce(ACHIEVEMENT_FIFTY_GENTRY);
            }
        }
    }
    if (EveryClassContent(player, year, month)) {
        UnlockOnce(ACHIEVEMENT_EVERY_CLASS_CONTENT);
    }
}

static void MarkCounted(CRefContainer<CMVOrvaneHuman>& people)
{
    for (uint32_t i = 0; i < people.ElementNum(); i++) {
        if (people[i]) {
            people[i]->FamilyCounted = 1;
        }
    }
}

/*
================
CountCityPopulation

A household is an adult with the spouse and both their children, or, for villagers no adult
took along (young ones living alone), everyone under the same roof.
================
*/
void CountCityPopulation(CMVOrvanePlayer* player, const CContainer<CMVOrvaneHuman>& villagers, int32_t historyYear,
                         int32_t month)
{
    player->AdultCount = player->YoungCount = player->ChildCount = player->FamilyCount = 0;
    player->PeasantCount = player->LaborerCount = player->MerchantCount = player->GentryCount = 0;
    // Indexed by social class less 2, so class 4 raises entry 2, the merchants.
    int32_t* classCounts[4] = { &player->PeasantCount, &player->LaborerCount, &player->MerchantCount,
                                &player->GentryCount };
    for (uint32_t i = 0; i < villagers.ElementNum(); i++) {
        CMVOrvaneHuman* villager = villagers[i];
        if (!villager || villager->RemovalFlag) {
            continue;
        }
        // Cleared for the whole list before the next loop starts. Clearing it there instead would
        // wipe marks that a spouse or parent earlier in the list had just set, and the household
        // would count twice.
        villager->FamilyCounted = 0;
        if (villager->SocialClass >= 2 && villager->SocialClass <= 5) {
            (*classCounts[villager->SocialClass - 2])++;
        }
    }
    // Needs the class counts only, which are complete here; the age groups and households are
    // still zero.
    UnlockPopulationAchievements(player, historyYear, month);

    for (uint32_t i = 0; i < villagers.ElementNum(); i++) {
        CMVOrvaneHuman* villager = villagers[i];
        if (!villager || villager->RemovalFlag) {
            continue;
        }
        // Ages are in months: 71 is still a child, 72 is young and 144 is an adult.
        if (villager->Age < 72) {
            player->ChildCount++;
        } else if (villager->Age < 144) {
            player->YoungCount++;
        } else {
            player->AdultCount++;
            // For a couple with two children the first adult in the list marks all four and adds
            // one household. The spouse, reached later, still raises AdultCount but is already
            // marked and adds no second one.
            if (!villager->FamilyCounted) {
                villager->FamilyCounted = 1;
                if (CMVOrvaneHuman* spouse = villager->Spouse) {
                    spouse->FamilyCounted = 1;
                    MarkCounted(spouse->Children);
                }
                MarkCounted(villager->Children);
                player->FamilyCount++;
            }
        }
    }
    // Runs after all adults have claimed their households, so only villagers no adult took along
    // are left. One of them without a home adds no household.
    for (uint32_t i = 0; i < villagers.ElementNum(); i++) {
        CMVOrvaneHuman* villager = villagers[i];
        if (!villager || villager->RemovalFlag || villager->FamilyCounted || !villager->Home) {
            continue;
        }
        villager->FamilyCounted = 1;
        // Marking the housemates makes the loop skip them later: three youths in one house add one
        // household.
        MarkCounted(villager->Home->Inmates);
        player->FamilyCount++;
    }
    RecordPopulationHistory(player, historyYear, month);
}

void AddPopulationStatsYear(CMVOrvanePlayer* player)
{
    for (CContainer<PopulationYear>& list : player->MonthlyPopulationStats) {
        PopulationYear* year = list.Add(new PopulationYear);
        // Twelve months are filled in at once, so that any month of the year can be indexed before
        // its count is filed.
        for (int32_t m = 0; m < 12; m++) {
            year->AddValue(0);
        }
    }
}

void AddClassNeedStatsYear(CMVOrvanePlayer* player)
{
    for (CContainer<ClassNeedYear>& list : player->ClassMonthlyNeedStats) {
        ClassNeedYear* year = list.Add(new ClassNeedYear);
        for (int32_t m = 0; m < 12; m++) {
            // The values of a new ClassNeedMonth start at zero through its own initialiser.
            year->AddNew();
        }
    }
}

// Each year owns its months: deleting the years frees every monthly record.
void ReleasePopulationStats(CMVOrvanePlayer* player)
{
    for (CContainer<PopulationYear>& list : player->MonthlyPopulationStats) {
        list.DeleteAllPointers();
    }
}

void ReleaseClassNeedStats(CMVOrvanePlayer* player)
{
    for (CContainer<ClassNeedYear>& list : player->ClassMonthlyNeedStats) {
        list.DeleteAllPointers();
    }
}

/*
================
UpdateChurchBellTimer

Another step of the city starts the bell at the church and sets the timer; this one only
ends the loop.
================
*/
void UpdateChurchBellTimer(CMVOrvanePlayer* player, float realTimeStep)
{
    if (player->ChurchBellTimer <= 0.0f) {
        return;
    }
    player->ChurchBellTimer -= realTimeStep;
    // With 0.01 seconds left and a step of 0.016 the timer falls to -0.006, the loop is stopped
    // and the timer set to 0. While the sound id is -1 there is no loop to stop, and a timer at or
    // below zero counts as idle on the next call anyway.
    if (player->ChurchBellTimer <= 0.0f && player->ChurchBellSoundId != -1) {
        if (CensusServicesTable.StopChurchBell) {
            CensusServicesTable.StopChurchBell(player->ChurchBellSoundId);
        }
        player->ChurchBellTimer = 0.0f;
    }
}
