// The developer console's inspected villager and trigger, by actor id: one that dies or
// goes is no longer found, and the release of a game forgets both. A file of its own, so that
// the game's release reaches them without the console's panels.
#include "DeveloperConsole.h"
#include "QE_EngineGlobal.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"

static int32_t InspectedVillagerId = -1;
static int32_t InspectedTriggerId = -1;

void SetInspectedVillager(CMVOrvaneHuman* villager)
{
    InspectedVillagerId = villager ? villager->ActorId : -1;
}

CMVOrvaneHuman* GetInspectedVillager()
{
    if (InspectedVillagerId < 0) {
        return nullptr;
    }
    const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        CMVOrvaneHuman* v = humans[i];
        if (v && v->ActorId == InspectedVillagerId) {
            return v->RemovalFlag ? nullptr : v;
        }
    }
    return nullptr;
}

void SetInspectedTrigger(CMVTrigger* trigger)
{
    InspectedTriggerId = trigger ? trigger->ActorId : -1;
}

CMVTrigger* GetInspectedTrigger()
{
    CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
    if (InspectedTriggerId < 0 || !world) {
        return nullptr;
    }
    for (uint32_t i = 0; i < world->TriggerList.ElementNum(); i++) {
        CMVTrigger* t = world->TriggerList[i];
        if (t && t->ActorId == InspectedTriggerId) {
            return t->RemovalFlag ? nullptr : t;
        }
    }
    return nullptr;
}

void ClearInspectedTrigger()
{
    InspectedTriggerId = -1;
}
