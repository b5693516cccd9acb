#pragma once
// The pool of point lights that light emitters switch on and off; each frame the lights
// in view are moved to the front, nearest first, for the render core's light culling.

#include "QE_Math.h"
#include "QE_Frustum.h"

#include <cstdint>

const int32_t DYNAMIC_LIGHT_SLOTS = 1000;

class CDynamicLightList {
public:
    int32_t VisibleCount = 0;                  // lights in view after CullLights

    void CullLights(const qeMatrix& view, const Frustum& frustum);
    void SortVisibleLights();
};

CDynamicLightList* GetDynamicLightList();
