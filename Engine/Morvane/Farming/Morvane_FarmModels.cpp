/*
 * Advances the mesh animations of a model and its children by a time step, then updates the
 * assembly. The walk fetches instances through FarmModelInstance, so a mesh with a negative or
 * refused id is skipped.
 */
#include "Morvane_FarmModels.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_StaticMeshList.h"

MeshInstance* FarmModelInstance(QE_Assembly* model, uint32_t index, const char* function)
{
    if (!model || index >= model->Meshes.ElementNum() || model->Meshes[index]->MeshId < 0) {
        return nullptr;
    }
    const uint32_t id = (uint32_t)model->Meshes[index]->MeshId;
    if (!GetMeshChecked(id, __FILE__, __LINE__, function)) {
        return nullptr;
    }
    return GetMeshInstance(id);
}

static void AdvanceAnimations(QE_Assembly* model, float dt, const char* function)
{
    for (uint32_t m = 0; model && m < model->Meshes.ElementNum(); m++) {
        MeshInstance* in = FarmModelInstance(model, m, function);
        if (in && in->Animation) {
            UpdateAnimationSystem(&in->Animation->Runtime, dt);
        }
    }
}

void StepFarmModel(QE_Assembly* model, float dt, const char* function)
{
    AdvanceAnimations(model, dt, function);
    // Children are followed one level deep; a child's own children get no animation step from this
    // loop.
    for (uint32_t i = 0; model && i < model->Children.ElementNum(); i++) {
        AdvanceAnimations(model->Children[i], dt, function);
    }
    QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
}
