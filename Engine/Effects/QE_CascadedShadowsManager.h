#pragma once
// Cascaded shadow maps of the sun: the cascades fitted around the camera's part of the
// scene, the shadow casters drawn into one array slice per cascade, and the shadow-map
// array view the lit draws sample.

#include "QE_Math.h"

#include <d3d11.h>
#include <cstdint>

class CascadedShadowsManager {
public:
    int32_t  CascadeCount = 0;                 // 0 until the shadow maps are made
    qeFloat3 RangeMin;                         // the frame's extent around the camera
    qeFloat3 RangeMax;
    qeFloat3 SceneMin;                         // world-space box the cascades cover
    qeFloat3 SceneMax;
    ID3D11ShaderResourceView* ShadowMapView = nullptr;   // the shadow-map array

    void SetSceneMin(const qeFloat3& value) { SceneMin = value; }
    void SetSceneMax(const qeFloat3& value) { SceneMax = value; }
    void PrepareCascades();
    void RenderShadowsForAllCascades();
    void ClearShadowMap();
};

CascadedShadowsManager* GetCascadedShadowsManager();
