#pragma once
// The dynamic light list: the pool of point lights that light emitters and assemblies
// switch on and off while the game runs. Lights are handed out by index from a free
// chain; the index stays valid until the light is given back. Every frame the order of
// cells is rebuilt so that the lights in view come first, nearest first; the records
// themselves never move.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Frustum.h"

#include <cstdint>

const int32_t DYNAMIC_LIGHT_COUNT = 1000;

struct DynamicLight {
    uint8_t       InUse = 0;
    int32_t       Index = -1;                  // its own number once the list is set up
    DynamicLight* NextFree = nullptr;
    uint8_t       Visible = 0;                 // this frame's view test
    uint8_t       Enabled = 1;                 // the holder wants it to shine
    int32_t       Tag = 0;
    qeFloat4      Position = qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
    qeFloat4      ViewPosition = qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
    qeFloat4      Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    float         Radius = 1.0f;               // its reach, and the radius of the view test
    qeFloat3      Direction = qeFloat3(0.0f, 0.0f, 1.0f);
    float         Spread = 0.5f;

    // The holder's part of a light: enabled, tag, colour, position, view position,
    // direction, radius and spread. The list's own members stay as they are.
    void CopyFrom(const DynamicLight& source);
    bool IsInUse() const { return InUse == 1; }
};

// One place of the frame's order: the record it points at.
struct DynamicLightCell {
    DynamicLight* Light = nullptr;
};

// Nearer in view depth first.
bool CompareLightCells(const DynamicLightCell& a, const DynamicLightCell& b);
bool CompareLightCellPointers(DynamicLightCell* a, DynamicLightCell* b);

class CDynamicLightList {
public:
    DynamicLight                Lights[DYNAMIC_LIGHT_COUNT];
    DynamicLight*               FreeHead = nullptr;
    int32_t                     VisibleCount = 0;
    CContainer<DynamicLightCell> Order{ 150, 150 };   // cells, owned; deleted with the list

    // Every light numbered and free, chained in order, one cell each in record order.
    void          Init();
    // The index of the light taken for the template, or -1 when none is free.
    int32_t       AddLight(const DynamicLight& light);
    void          RemoveLight(int32_t index);
    DynamicLight* GetLight(int32_t slot);      // null (logged) outside 0..999
    // The frame's view test: view positions, visibility, and the visible lights gathered
    // at the front of the order. The frustum is in view space.
    void          UpdateVisibleLights(const qeMatrix& view, const Frustum& frustum);
    // The gathered lights by view depth, nearest first.
    void          SortVisibleLights();
    int32_t       GetVisibleCount() const { return VisibleCount; }
    // The lights taken from the list (in use), and of them those enabled when asked for.
    int32_t       CountLightsInUse(int32_t* enabled = nullptr) const;
    // The record of place i of the order; null outside the cells.
    DynamicLight* GetOrdered(int32_t place) const;
};

CDynamicLightList* GetDynamicLightList();
