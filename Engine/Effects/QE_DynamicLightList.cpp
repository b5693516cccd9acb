/*
 * Hands out point lights from a fixed pool and, frame by frame, gathers and orders those in view.
 * Init has to run before AddLight: until then the free chain is empty and a request gets -1.
 * Within a frame UpdateVisibleLights comes before SortVisibleLights, which relies on its view
 * positions and count. Sorting moves cell pointers, not records, so an index from AddLight keeps
 * naming the same record.
 */
#include "QE_DynamicLightList.h"
#include "QE_Log.h"

CDynamicLightList* GetDynamicLightList()
{
    static CDynamicLightList list;
    return &list;
}

// InUse, Index, NextFree and Visible are left out on purpose. A template has Index -1 and a null
// NextFree by default; copying those would wipe the number that AddLight returns.
void DynamicLight::CopyFrom(const DynamicLight& source)
{
    Enabled = source.Enabled;
    Tag = source.Tag;
    Colour = source.Colour;
    Position = source.Position;
    ViewPosition = source.ViewPosition;
    Direction = source.Direction;
    Radius = source.Radius;
    Spread = source.Spread;
}

bool CompareLightCells(const DynamicLightCell& a, const DynamicLightCell& b)
{
    // Compares depth along the view axis, not distance: a light at view position (30, 0, 5) comes
    // before one at (0, 0, 6).
    return a.Light->ViewPosition.z < b.Light->ViewPosition.z;
}

bool CompareLightCellPointers(DynamicLightCell* a, DynamicLightCell* b)
{
    return CompareLightCells(*a, *b);
}

/*
================
CDynamicLightList::Init

A second call starts over: the records return to their defaults and the order is made
again, so that no record is ever walked twice in a frame.
================
*/
void CDynamicLightList::Init()
{
    VisibleCount = 0;
    for (int32_t i = 0; i < DYNAMIC_LIGHT_COUNT; i++) {
        Lights[i] = DynamicLight();
        Lights[i].Index = i;
        // The last record ends the chain with null, which AddLight takes as a full pool.
        Lights[i].NextFree = i + 1 < DYNAMIC_LIGHT_COUNT ? &Lights[i + 1] : nullptr;
    }
    FreeHead = &Lights[0];
    Order.DeleteAllPointers();
    for (int32_t i = 0; i < DYNAMIC_LIGHT_COUNT; i++) {
        DynamicLightCell* cell = Order.AddNew();
        cell->Light = &Lights[i];
    }
}

int32_t CDynamicLightList::AddLight(const DynamicLight& light)
{
    DynamicLight* taken = FreeHead;
    if (!taken) {
        return -1;
    }
    FreeHead = taken->NextFree;
    taken->NextFree = nullptr;
    taken->CopyFrom(light);
    taken->InUse = 1;
    return taken->Index;
}

void CDynamicLightList::RemoveLight(int32_t index)
{
    if (index < 0 || index >= DYNAMIC_LIGHT_COUNT) {
        return;
    }
    DynamicLight* light = &Lights[index];
    // Without this test a second removal would chain the record twice, and two later AddLight
    // calls could get the same light.
    if (!light->InUse) {
        LogMessage(L"Error! CDynamicLightList::RemoveLight light %d was already removed!", index);
        return;
    }
    light->InUse = 0;
    // The freed record becomes the head, so the next AddLight reuses it: after light 7 is removed,
    // the next index handed out is 7.
    light->NextFree = FreeHead;
    FreeHead = light;
}

DynamicLight* CDynamicLightList::GetLight(int32_t slot)
{
    if (slot < 0 || slot >= DYNAMIC_LIGHT_COUNT) {
        LogMessage(L"Error! CDynamicLightList::GetLight Slot %d is out of bounds", slot);
        return nullptr;
    }
    return &Lights[slot];
}

DynamicLight* CDynamicLightList::GetOrdered(int32_t place) const
{
    if (place < 0 || (uint32_t)place >= Order.ElementNum() || !Order[(uint32_t)place]) {
        return nullptr;
    }
    return Order[(uint32_t)place]->Light;
}

static bool Shines(const DynamicLight* light)
{
    return light && light->InUse && light->Enabled;
}

/*
================
CDynamicLightList::UpdateVisibleLights

The visible lights gather at the front in their previous relative order; the others
keep the remaining places. Only pointers move.
================
*/
void CDynamicLightList::UpdateVisibleLights(const qeMatrix& view, const Frustum& frustum)
{
    for (DynamicLight& light : Lights) {
        // A skipped light keeps its old Visible value, which is why the gathering loop below asks
        // Shines again.
        if (!Shines(&light)) {
            continue;
        }
        light.ViewPosition = Vector4Transform(light.Position, view);
        const qeFloat3 centre(light.ViewPosition.x, light.ViewPosition.y, light.ViewPosition.z);
        light.Visible = IsSphereInFrustum(frustum, centre, light.Radius) ? 1 : 0;
    }
    VisibleCount = 0;
    for (uint32_t place = 0; place < Order.ElementNum(); place++) {
        const DynamicLight* light = Order[place] ? Order[place]->Light : nullptr;
        if (Shines(light) && light->Visible) {
            // With A hidden and B and C visible, A B C becomes B A C at place 1 and B C A at place
            // 2.
            if ((int32_t)place != VisibleCount) {
                Order.ExchangeElements(place, (uint32_t)VisibleCount);
            }
            VisibleCount++;
        }
    }
}

void CDynamicLightList::SortVisibleLights()
{
    Order.QuickSortBy(CompareLightCellPointers, 0, VisibleCount - 1);
}

int32_t CDynamicLightList::CountLightsInUse(int32_t* enabled) const
{
    int32_t inUse = 0, on = 0;
    for (int32_t i = 0; i < DYNAMIC_LIGHT_COUNT; i++) {
        if (Lights[i].IsInUse()) {
            inUse++;
            on += Lights[i].Enabled ? 1 : 0;
        }
    }
    if (enabled) {
        *enabled = on;
    }
    return inUse;
}
