#include "Morvane_OrvaneHuman.h"
#include "Morvane_NavMeshGraph.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <atomic>
#include <cstdlib>

int32_t HumanUpdateSlotCounter = 0;

/*
================
CMVOrvaneHuman::CMVOrvaneHuman

Update slots are handed out in creation order and start again at 0 after 70, so the
villager code can spread its work over the frames.
================
*/
CMVOrvaneHuman::CMVOrvaneHuman()
{
    Kind = KIND_HUMAN;
    int appearance = rand() % 7;
    Appearance = appearance < 0 ? 0 : appearance > 6 ? 6 : appearance;
    UpdateSlot = HumanUpdateSlotCounter;
    HumanUpdateSlotCounter++;
    if (HumanUpdateSlotCounter > HUMAN_UPDATE_SLOT_LAST) {
        HumanUpdateSlotCounter = 0;
    }
}

void CMVOrvaneHuman::SetName(const wChar* name)
{
    copywchar(name ? name : L"", HUMAN_NAME_LENGTH, Name);
}

void CMVOrvaneHuman::SetAINextState(int32_t state)
{
    if (state != AINextState) {
        LastAINextState = AINextState;
        AINextState = state;
    }
}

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

Runs on a path worker thread: asks the graph for the shortest path under its structure
lock (the search takes the cache and graph locks itself) and keeps the found points on
the villager, from its start to its target.
================
*/
bool ProcessingHumanPath(CMVOrvaneHuman* villager)
{
    NavMeshGraph* graph = NavMeshGraph::Instance;
    villager->PathServedOrder = NextPathServedOrder();
    villager->PathPoints.Size = 0;
    if (!graph) {
        return false;
    }
    EngineMutexGuard structureGuard(graph->StructureLock);
    CGrowableArray<int32_t> reversed;
    float cost = 0.0f;
    if (!graph->GetShortestPath(villager->PathStartPoint, villager->PathTargetPoint, reversed, cost)) {
        return false;
    }
    if (reversed.Size == 0) {
        LogMessage(L"Error! Human in ProcessingHumanPath doesn't have any path points.");
        return true;
    }
    villager->PathPoints.SetSize(reversed.Size);
    for (int32_t i = 0; i < reversed.Size; i++) {
        villager->PathPoints[i] = reversed[reversed.Size - 1 - i];
    }
    return true;
}

// The villagers' AI comes with the villagers; until then going idle forgets the action
// and nothing new is chosen.
void CMVOrvaneHuman::SetIdle(int32_t)
{
    AIActionObject = nullptr;
    AIActionObjectId = -1;
}

void CMVOrvaneHuman::ChooseIdleActivity()
{
}
