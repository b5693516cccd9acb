#pragma once
// The dynamic light list: the pool of point lights that light emitters and assemblies
// switch on and off while the game runs. Lights are handed out by index from a free
// chain; the index stays valid until the light is given back.

#include "QE_Math.h"
#include "QE_Frustum.h"

#include <cstdint>

const int32_t DYNAMIC_LIGHT_SLOTS   = 1000;    // the slot table
const int32_t DYNAMIC_LIGHT_RECORDS = 999;     // lights; the table's last slot marks the list itself

struct DynamicLight {
    uint8_t       InUse = 0;
    int32_t       Index = -1;                  // its own number once the list is set up
    DynamicLight* NextFree = nullptr;
    uint8_t       Visible = 0;                 // this frame's view test
    uint8_t       Enabled = 1;
    int32_t       Tag = 0;
    qeFloat4      Position = qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
    qeFloat4      ViewPosition = qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
    qeFloat4      Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    float         Radius = 1.0f;
    qeFloat3      Direction = qeFloat3(0.0f, 0.0f, 1.0f);
    float         Spread = 0.5f;
};

class CDynamicLightList {
public:
    DynamicLight  Lights[DYNAMIC_LIGHT_RECORDS];
    const void*   Slots[DYNAMIC_LIGHT_SLOTS] = {};   // each light's record, then the list
    DynamicLight* FreeHead = nullptr;
    int32_t       FreeCount = 0;
    int32_t       UsedCount = 0;
    int32_t       VisibleCount = 0;

    // Every light numbered and free, chained in order, registered in the slot table.
    void          Init();
    // The index of the light taken for the template, or -1 when none is free.
    int32_t       AddLight(const DynamicLight& light);
    void          RemoveLight(int32_t index);
    DynamicLight* GetLight(int32_t slot);      // null (logged) outside the lights
    // The frame's view test and the visible lights' order, nearest first.
    void          CullLights(const qeMatrix& view, const Frustum& frustum);
    void          SortVisibleLights();
};

CDynamicLightList* GetDynamicLightList();
