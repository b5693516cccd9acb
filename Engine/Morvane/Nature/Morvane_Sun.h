#pragma once
// The sun of the sky as a world actor: its parts and its own model. Its per-frame update
// comes with the sky; its teardown is the engine's.

#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_Container.h"

#include <cstdint>

const uint8_t KIND_SUN = 2;

// One part of a sun (its disc, its halo): a model of its own.
struct SunElement {
    QE_Assembly Assembly;
};

// The sun of the sky: its elements and its own model. Its teardown releases each
// element's model before the element goes, then its own model, then the actor's part.
class CMVSun : public QEActor {
public:
    CContainer<SunElement> Elements{ 4, 4 };
    QE_Assembly            SunAssembly;

    CMVSun() { Kind = KIND_SUN; }
    ~CMVSun() override;
    void RemoveElement(int32_t index);         // the slot taken by the last element; the element is not freed
};
