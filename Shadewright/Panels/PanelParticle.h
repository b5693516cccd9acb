#pragma once
// The particle emitter panel (editor panel 6) with its patch list panel (16) and curve point
// panel (15): the emitter selected in the editor edited live, field by field.

#include "QE_Types.h"

#include <cstdint>

class CParticleEmiter;

void LayoutParticleEditorPanel();
void RefreshParticleEditorPanel();
void UpdateParticleEditorPanel();

// A curve point's time when the lifetime goes from previous to next. An emitter whose
// previous lifetime is not above 0 has no usable ratio: its times stay as they are.
float RescaledCurveTime(float time, float next, float previous);
// Every size and colour point time rescaled (each curve unless its lock is set).
void RescaleParticleCurveTimes(CParticleEmiter& emitter, float next, float previous, bool sizeLocked,
                               bool colourLocked);
// The lifetime text guard: the text a lifetime box shows after a change (null: keep it).
// Below 0, or above 0 but below 0.1, it becomes "0.10"; a 0 only once the box lost focus.
const wChar* GuardedLifetimeText(float number, bool hasFocus);
// A start mesh id the edited assembly holds (0 .. meshes - 1); one outside is reported and
// not stored.
bool AcceptParticleMeshId(CParticleEmiter& emitter, int32_t id, int32_t meshes);
// The patch ids whose atlas rectangle (patch table, scaled by one eighth) holds the point.
void ParticlePatchesAt(float x, float y, int32_t* ids, int32_t capacity, int32_t* count);
