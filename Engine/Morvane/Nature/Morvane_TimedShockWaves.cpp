/*
 * Ages the listed objects and frees them, singly on expiry or all together.
 */
#include "Morvane_TimedShockWaves.h"

void UpdateTimedShockWaveList(TimedShockWaveList& list, float frameDelta)
{
    // Counts down so that a deletion cannot make the loop skip an entry.
    for (uint32_t i = list.Objects.ElementNum(); i-- > 0;) {
        TimedShockWaveObject* object = list.Objects[i];
        object->Age += frameDelta;
        if (object->Age > object->Lifetime) {
            list.Objects.DeleteElementOrder(i);
        }
    }
}

void EmptyTimedShockWaveList(TimedShockWaveList& list)
{
    list.Objects.DeleteAllPointers();
}
