#pragma once
// Free models: stand-alone world models of a free-model kind (rows of base table 14,
// column 2 the model file) that scripts and effects place for a time. Each is loaded on
// the world-model path (its meshes stream in) and placed each frame: after its start
// delay, following an object or moving to a point, turned towards a target.

#include "QE_EffectRecords.h"

#include <cstdint>

const int32_t FREE_MODEL_TABLE = 14;

// The kinds of the free-model table; once, at the core initialisation.
void InitFreeModelSystem();
int32_t GetFreeModelKindCount();

// A free model of a kind row at a position; start below 0 delays it by that many seconds.
// A row outside the kind list logs "Error! FreeModelAdd <%d> <%d>" and gives null.
FreeModelEntry* FreeModelAdd(float start, const qeFloat3& position, int32_t row, float value, int32_t flagA, int32_t flagB,
                             const qeFloat3& scale);
// Its removal starts: the next update releases it (and the scripts that made it).
void FreeModelRemove(FreeModelEntry* model);
// Moves it to target over time seconds (at once for a time of 0 or less).
void FreeModelMoveTo(FreeModelEntry* model, const qeFloat3& target, float time, bool noPause);
// Turns it to face direction with the up vector up; lookDirection is where it looks.
void FreeModelRotateTo(FreeModelEntry* model, const qeFloat3& direction, const qeFloat3& lookDirection, const qeFloat3& up, float time,
                       bool immediate);
// Makes it follow object, keeping the offset it has from it now.
void FreeModelLink(FreeModelEntry* model, CReferencedObject* object);

// The frame's step of every free model (game time); removed models are released.
void UpdateFreeModels();
void UpdateFreeModelsBy(float dt);
