// The developer console's inspected villager and trigger, by actor id: one that dies or
// goes is no longer found, and the release of a game forgets both. A file of its own, so that
// the game's release reaches them without the console's panels.
#include "DeveloperConsole.h"
#include "QE_EngineGlobal.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"
#include "QE_Frustum.h"
#include "QE_Math.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"

#include <cmath>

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

CMVTrigger* FindTriggerOnRay(const qeFloat3& start, const qeFloat3& end)
{
    CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
    if (!world) {
        return nullptr;
    }
    CMVTrigger* best = nullptr;
    float       nearest = 0.0f;
    for (uint32_t i = 0; i < world->TriggerList.ElementNum(); i++) {
        CMVTrigger* t = world->TriggerList[i];
        if (!t || t->RemovalFlag) {
            continue;
        }
        float t1 = 0.0f, t2 = 0.0f;
        if (!IntersectLineSphere(start, end, t->Position, t->Radius, &t1, &t2) || (t1 < 0.0f && t2 < 0.0f) ||
            (t1 > 1.0f && t2 > 1.0f)) {
            continue;
        }
        const qeFloat3 d = t->Position - start;
        const float    distance = sqrtf(d.x * d.x + d.y * d.y + d.z * d.z);
        if (!best || distance < nearest) {
            best = t;
            nearest = distance;
        }
    }
    return best;
}

bool PickInspectedTriggerUnderCursor()
{
    QE_EngineGlobalClass* e = QEngine;
    if (!e || !e->ShowTriggers || !GuiMouseFree || !IsPanelVisible(PANEL_CONSOLE_ID)) {
        return false;
    }
    D3D11_VIEWPORT viewport = {};
    viewport.Width = (float)e->BackBufferWidth;
    viewport.Height = (float)e->BackBufferHeight;
    viewport.MaxDepth = 1.0f;
    if (viewport.Width <= 0.0f || viewport.Height <= 0.0f) {
        return false;
    }
    const qeFloat3 direction = NormalizeFloat3(GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y,
                                                                   viewport, e->Camera.Projection, e->Camera.View));
    const qeFloat3 start = e->Camera.Position;
    CMVTrigger*    picked = FindTriggerOnRay(start, start + direction * TRIGGER_PICK_LENGTH);
    if (!picked) {
        return false;
    }
    SetInspectedTrigger(picked);
    return true;
}
