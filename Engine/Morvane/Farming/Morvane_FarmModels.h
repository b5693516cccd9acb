#pragma once
// The frame steps the farm's moving models share: the carriages and the domestic animals
// each animate a model with children (a horse and wheels, an animal's parts).

#include <cstdint>

class QE_Assembly;
struct MeshInstance;

// The instance of the model's mesh at the index, its mesh checked (the caller's name goes
// into the check's log line); null without one.
MeshInstance* FarmModelInstance(QE_Assembly* model, uint32_t index, const char* function);
// Every mesh animation of the model and of each of its children advances by the step, then
// the model is updated.
void StepFarmModel(QE_Assembly* model, float dt, const char* function);
