#pragma once
// Villagers: the members that the path requests and the off-thread animation pass use.

#include "Engine/QE_Actor.h"
#include "Engine/QE_Container.h"
#include "Engine/QE_Mutex.h"

#include <cstdint>

// Request states of an actor's path (villagers also use PATH_NOT_FOUND).
enum EPathRequestState : int32_t {
    PATH_NO_REQUEST = 0,
    PATH_REQUESTED  = 1,                       // in its queue's incoming list
    PATH_QUEUED     = 2,                       // in its queue's processing list
    PATH_DONE       = 3,
    PATH_NOT_FOUND  = 4,
};

class CMVOrvaneHuman : public QEActor {
public:
    int32_t                 PathRequestState = PATH_NO_REQUEST;   // under PathLock
    EngineMutex             PathLock;
    int32_t                 PathStartPoint = -1;   // nav point the path starts from
    int32_t                 PathTargetPoint = -1;  // nav point the villager wants to reach
    CGrowableArray<int32_t> PathPoints;            // nav point indices of the found path
    int32_t                 PathServedOrder = 0;   // sequence number of the last path search (diagnostics)
    int32_t                 AsyncUpdateCount = 0;  // off-thread animation updates run

    void UpdateHumanAsinc();                       // off-thread animation and mesh update
};

bool ProcessingHumanPath(CMVOrvaneHuman* villager);   // true when a path was found

// Numbers path searches of every actor kind in the order they run (diagnostics).
int32_t NextPathServedOrder();
