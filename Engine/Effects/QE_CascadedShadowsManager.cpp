#include "QE_CascadedShadowsManager.h"

CascadedShadowsManager* GetCascadedShadowsManager()
{
    static CascadedShadowsManager manager;
    return &manager;
}

// Stand-in until the shadow maps exist: with no cascade made the frame never asks for
// these, and there is no shadow map to fit, draw or clear.
void CascadedShadowsManager::PrepareCascades() {}
void CascadedShadowsManager::RenderShadowsForAllCascades() {}
void CascadedShadowsManager::ClearShadowMap() {}
