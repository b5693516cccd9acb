#pragma once
// The farm fields: the members that the assembly worker pass uses.

#include "Engine/QE_Actor.h"

#include <cstdint>

class CMVOrvaneFarm : public QEActor {
public:
    int32_t AssemblyRefreshCount = 0;          // refreshes of the crop models

    void UpdateFarmAssembly();                                // refreshes the crop models; assembly thread
};
