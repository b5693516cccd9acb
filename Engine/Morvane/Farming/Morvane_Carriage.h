#pragma once
// The carriages of farms and orchards (no kind code of their own): the members that
// the path requests use and the path points they release.

#include "QE_Actor.h"
#include "Morvane_RecordLists.h"

#include <cstdint>

class CMVOrvaneCarriage : public QEActor {
public:
    int32_t PathRequestState = 0;              // 0 none, 1 requested, 2 queued, 3 done
    int32_t PathServedOrder = 0;               // sequence number of the last path search (diagnostics)
    CContainer<RecordPoint> PathPointList;     // owned; released with the carriage
    QEActor*                ParentFarmOrOrchard = nullptr;   // the farm or orchard it serves

    void ComputePath();                        // path to the destination; caller holds the graph lock
};
