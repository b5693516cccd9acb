/*
 * Manages a pool of lights threaded on a free chain and shared through one static list. Init must
 * run before the first AddLight, since the chain is empty until then. AddLight takes the head
 * record and returns its index, which GetLight and RemoveLight accept. After Init, FreeCount and
 * UsedCount together stay at 999.
 */
#include "QE_DynamicLightList.h"
#include "QE_Log.h"

CDynamicLightList* GetDynamicLightList()
{
    static CDynamicLightList list;
    return &list;
}

void CDynamicLightList::Init()
{
    for (int32_t i = 0; i < DYNAMIC_LIGHT_RECORDS; i++) {
        Lights[i] = DynamicLight();
        Lights[i].Index = i;
        Lights[i].NextFree = i + 1 < DYNAMIC_LIGHT_RECORDS ? &Lights[i + 1] : nullptr;
        Slots[i] = &Lights[i];
    }
    FreeHead = &Lights[0];
    FreeCount = DYNAMIC_LIGHT_RECORDS;
    UsedCount = 0;
    VisibleCount = 0;
    Slots[DYNAMIC_LIGHT_SLOTS - 1] = this;
}

int32_t CDynamicLightList::AddLight(const DynamicLight& light)
{
    DynamicLight* taken = FreeHead;
    if (!taken) {
        return -1;
    }
    FreeHead = taken->NextFree;
    taken->NextFree = nullptr;
    // Fields are copied one by one so that the record keeps its own Index; assigning the whole
    // template would overwrite it.
    taken->Enabled = light.Enabled;
    taken->Tag = light.Tag;
    taken->Colour = light.Colour;
    taken->Position = light.Position;
    taken->ViewPosition = light.ViewPosition;
    taken->Direction = light.Direction;
    taken->Radius = light.Radius;
    taken->Spread = light.Spread;
    taken->Visible = 0;
    taken->InUse = 1;
    FreeCount--;
    UsedCount++;
    return taken->Index;
}

void CDynamicLightList::RemoveLight(int32_t index)
{
    if (index < 0 || index >= DYNAMIC_LIGHT_RECORDS) {
        return;
    }
    DynamicLight* light = &Lights[index];
    // A second removal would link the record into the chain twice and spoil both counts.
    if (!light->InUse) {
        LogMessage(L"Error! CDynamicLightList::RemoveLight light %d was already removed!", index);
        return;
    }
    light->InUse = 0;
    light->Visible = 0;
    // The light freed last is reused first: after light 5 is removed, the next AddLight returns 5
    // again.
    light->NextFree = FreeHead;
    FreeHead = light;
    FreeCount++;
    UsedCount--;
}

DynamicLight* CDynamicLightList::GetLight(int32_t slot)
{
    if (slot < 0 || slot >= DYNAMIC_LIGHT_RECORDS) {
        LogMessage(L"Error! CDynamicLightList::GetLight Slot %d is out of bounds", slot);
        return nullptr;
    }
    return &Lights[slot];
}

// Stand-in until light emitters hand out lights: nothing takes a light yet, so no light
// is in view.
void CDynamicLightList::CullLights(const qeMatrix&, const Frustum&)
{
    VisibleCount = 0;
}

void CDynamicLightList::SortVisibleLights() {}
