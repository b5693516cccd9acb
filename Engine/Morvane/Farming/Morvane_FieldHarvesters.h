#pragma once
// What a farm and an orchard share about their workers' paths: whether one is still being
// computed, and the harvest call for the workers that could not be called as the harvest
// came because their paths were in the path threads. Each worker who is neither at the
// harvest nor on his way to it is sent once his path is done.
#include "Morvane_OrvaneHuman.h"
#include "QE_Mutex.h"

#include <cstdint>

// A path request still being computed, read under the villager's path lock: a farm or an
// orchard leaves such a worker alone this tick.
inline bool PathBeingComputed(CMVOrvaneHuman* v)
{
    EngineMutexGuard lock(v->PathStatusLock);
    return v->MovementPathStatus == PATH_REQUESTED || v->MovementPathStatus == PATH_QUEUED;
}

// pathBusy(worker): his path is still being computed; send(worker) sends him to the
// harvest. True while some worker still waits for his path.
template <typename Workers, typename PathBusy, typename Send>
bool CallUncalledHarvesters(const Workers& workers, int32_t harvestState, PathBusy pathBusy, Send send)
{
    bool waiting = false;
    for (uint32_t i = 0; i < workers.ElementNum(); i++) {
        CMVOrvaneHuman* w = workers[i];
        const bool called =
            w->AIState == harvestState || (w->AIState == EHMN_AIS_GoToWork && w->AINextState == harvestState);
        if (called) {
            continue;
        }
        if (pathBusy(w)) {
            waiting = true;
        } else {
            send(w);
        }
    }
    return waiting;
}
