#pragma once
// A farm's or an orchard's harvest call for the workers it could not call as the harvest
// came, because their paths were still in the path threads: each worker who is neither at
// the harvest nor on his way to it is sent once his path is done.
#include "Morvane_OrvaneHuman.h"

#include <cstdint>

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
