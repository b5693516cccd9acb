#pragma once
// Sounds placed in the world. PlaySound3D only scales a play by the distance to the
// camera, linearly between the slot's minimum and maximum distance. PlaySound3DReal
// plays a positional voice: X3DAudio gives an output matrix from the listener and the
// record's emitter, recalculated every frame so the sound stays in place while the
// camera moves. Only the matrix is asked for: no Doppler, filter or reverb, and the
// voices' pitch never changes.

#include "QE_Sound.h"

void     SetSoundListener(const qeFloat3& position, const qeFloat3& front, const qeFloat3& top,
                          const qeFloat3& velocity);
int32_t  PlaySound3D(const qeFloat3& position, const wChar* name, int32_t id, float volume, float minInterval);
Sound3D* PlaySound3DReal(const qeFloat3& position, const wChar* name, int32_t id, float volume,
                         float minInterval, float distance);
void     Update3DSounds();                     // every live record; part of UpdateSounds
void     Update3DSound(Sound3D* record);       // one record, at its emitter's position
void     InitSound3DEmitter(Sound3D* record, const qeFloat3& position, float scaler);
void     UpdateSoundPosition(const qeFloat3& position, const wChar* name, int32_t id);
float    GetSound3DAttenuation(const SoundSlot* slot, float distance);   // 1 near, 0 at the maximum
