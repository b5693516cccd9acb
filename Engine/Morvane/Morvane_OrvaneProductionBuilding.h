#pragma once
// The production buildings: the members that the assembly worker pass uses.

#include "Engine/QE_Actor.h"
#include "Engine/QE_Container.h"

#include <cstdint>

class CMVOrvaneProductionBuilding : public QEActor {
public:
    int32_t AssemblyRefreshCount = 0;          // refreshes of the model

    void UpdateBuildingAssembly();                                // refreshes the model; assembly thread
};

// The pile template of one resource kind (its hidden model).
struct CMVOrvaneResourcesTemplate {
    int32_t Kind = 0;                          // resource kind
};

// The pile templates, one per resource kind in kind order; reports templates left at
// its destruction.
class CMVOrvaneResourcesTemplateList : public CContainer<CMVOrvaneResourcesTemplate> {
public:
    ~CMVOrvaneResourcesTemplateList();
};
