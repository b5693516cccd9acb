#include "QE_DynamicLightList.h"

CDynamicLightList* GetDynamicLightList()
{
    static CDynamicLightList list;
    return &list;
}

// Stand-in until light emitters hand out lights: the pool is empty, so no light is in
// view.
void CDynamicLightList::CullLights(const qeMatrix&, const Frustum&)
{
    VisibleCount = 0;
}

void CDynamicLightList::SortVisibleLights() {}
