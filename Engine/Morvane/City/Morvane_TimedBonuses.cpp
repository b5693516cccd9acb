/*
 * Counts the city's timed bonuses down frame by frame and removes expired ones, with the list's
 * lock held for the whole of either function.
 */
#include "Morvane_TimedBonuses.h"

void UpdateTimedBonusList(TimedBonusList& list, float frameDelta, bool questRunning)
{
    EngineMutexGuard guard(list.Lock);
    // Walked from the end, so a deletion shifts only entries already visited.
    for (uint32_t i = list.Bonuses.ElementNum(); i-- > 0;) {
        TimedBonus* bonus = list.Bonuses[i];
        if (bonus->Active && (bonus->Kind != TIMED_BONUS_QUEST_KIND || questRunning)) {
            bonus->Remaining -= frameDelta;
            bonus->Elapsed += frameDelta;
        }
        if (bonus->Remaining < 0.0f) {
            list.Bonuses.DeleteElementOrder(i);
        }
    }
}

void EmptyTimedBonusList(TimedBonusList& list)
{
    EngineMutexGuard guard(list.Lock);
    list.Bonuses.DeleteAllPointers();
}
