#pragma once
// The forces section of the particle emitter panel: the force list shown, a force's kind
// replaced in its list place, forces added, deleted, edited and drawn in the view.

#include "QE_Math.h"
#include "QE_Container.h"

#include <cstdint>

class CQDL2Force;

void RefreshForceList();
void ShowSelectedForceValues();
// The force list refilled and the selected force's values shown (the panel's refresh).
void RefillParticleForceList();
// The forces step of the panel's frame update.
void UpdateParticleForceSection();
// The force at the index becomes a new force of the kind (0 to 3) in the same place,
// keeping its strength, position, radius, delay and duration. Another kind, an index
// outside the list or the kind it already has change nothing.
void ReplaceForceKind(CContainer<CQDL2Force>& forces, int32_t index, int32_t kind);
// The twelve dashes of ring j (0 to 9) of an electromagnetic force's picture, as angle
// pairs in radians (start, end) in the ring's plane.
void ElectromagneticRingDashes(int32_t ring, float (&angles)[12][2]);
// Every force of the emitter drawn as debug shapes about its world position.
void DrawParticleForces(const CContainer<CQDL2Force>& forces, const qeFloat3& origin, int32_t selected);
