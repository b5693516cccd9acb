#include "Morvane_OrvaneHuman.h"
#include "Morvane_NavMeshGraph.h"
#include "Engine/QE_Log.h"

#include <atomic>

static std::atomic<int32_t> PathServedSequence{0};

int32_t NextPathServedOrder()
{
    return PathServedSequence.fetch_add(1) + 1;
}

void CMVOrvaneHuman::UpdateHumanAsinc()
{
    AsyncUpdateCount++;
}

/*
================
ProcessingHumanPath

Runs on a path worker thread: searches the graph under its graph lock and keeps the
found points on the villager.
================
*/
bool ProcessingHumanPath(CMVOrvaneHuman* villager)
{
    NavMeshGraph* graph = NavMeshGraph::Instance;
    villager->PathServedOrder = NextPathServedOrder();
    if (!graph) {
        return false;
    }
    EngineMutexGuard guard(graph->GraphLock);
    bool found = graph->FindPath(villager->PathStartPoint, villager->PathTargetPoint, villager->PathPoints);
    if (found && villager->PathPoints.Size == 0) {
        LogMessage(L"Error! Human in ProcessingHumanPath doesn't have any path points.");
    }
    return found;
}
