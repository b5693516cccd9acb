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
