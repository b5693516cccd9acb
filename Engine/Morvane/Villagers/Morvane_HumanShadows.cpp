// The villagers' shadows: one small proxy model drawn into the cascade at every villager in
// view, instead of each villager's skinned body.

#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_Camera.h"
#include "QE_CascadedShadowsManager.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_StaticMeshList.h"

// Checks the shared proxy mesh once, then walks the villagers and submits that same mesh with each
// accepted body's matrix, so a call either has a usable mesh for everyone or draws nothing.
void DrawHumanShadows(CascadedShadowsManager* shadows, int32_t cascade, const CContainer<CMVOrvaneHuman>& humans)
{
    const QE_Assembly* proxy = HumanModels.Shadow;
    // A negative id must be turned away before the unsigned cast below, where -1 would become
    // 4294967295.
    if (!shadows || !proxy || proxy->Meshes.ElementNum() == 0 || !proxy->Meshes[0] || proxy->Meshes[0]->MeshId < 0) {
        return;
    }
    QE_Mesh* mesh = GetMeshChecked((uint32_t)proxy->Meshes[0]->MeshId, "Engine\\Morvane\\Morvane_OrvaneHuman", __LINE__,
                                   "DrawHumanShadows");
    if (!mesh || !mesh->Ready || mesh->LoadFailed) {
        return;
    }
    const CCamera* camera = GetMainCamera();
    // The origin offset is added before the eye is measured against villager positions.
    const qeFloat3 eye = camera->Position + (QEngine ? QEngine->WorldOriginOffset : qeFloat3());
    const float shadowDistance = QEngine ? QEngine->ShadowDistance : 450.0f;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        const CMVOrvaneHuman* villager = humans[i];
        const QE_Assembly* body = villager->Assembly;
        // The limit is exclusive: at the fallback 450, a villager exactly 450 away casts nothing.
        if (body && body->InView && DistanceFloat3(villager->Position, eye) < shadowDistance) {
            shadows->DrawStaticCaster(mesh, body->WorldMatrix, cascade);
        }
    }
}
