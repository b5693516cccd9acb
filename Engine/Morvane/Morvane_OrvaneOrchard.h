#pragma once
// The orchards: the members that the assembly worker pass uses.

#include "Engine/QE_Actor.h"

#include <cstdint>

class CMVOrvaneOrchard : public QEActor {
public:
    int32_t AssemblyRefreshCount = 0;          // refreshes of the tree models

    void UpdateOrchardAssembly();                                // refreshes the tree models; assembly thread
};
