#pragma once
// The game camera: the strategy camera while a game runs in camera mode 0 (a target on
// the ground, a yaw around it, a zoom on the isometric curve, a tilt towards top-down,
// zoom-dependent pan limits), the free camera of mode 4 and the scripted camera of mode 3.

#include "QE_Math.h"

#include <cstdint>

class CCamera;
struct Frustum;

// Working values of the camera control that live beside the camera record.
struct CameraControlState {
    uint8_t  RotationDrag = 0;
    uint8_t  PanDrag = 0;
    qeFloat2 DragAnchor;
    int32_t  PanRamp = 0;
    uint8_t  EasedTargetSet = 0;
    qeFloat3 EasedTarget;
    int32_t  EasedTargetCounter = 0;
    float    FreePitch = 0.0f;
    float    FreeYaw = 0.0f;
    float    YawSpeedFactor = 1.0f;
    float    PanSpeedFactor = 1.0f;
    float    FreeSpeed = 10.0f;
    float    FreeSmoothing = 1.0f;
    // Height of the ground under a point; the terrain module answers it.
    float  (*TerrainHeight)(float x, float z) = nullptr;
};

extern CameraControlState CameraControl;

// The three 32-bit values of the camera's control block: target x, target z and tilt.
float GetCameraTargetX(const CCamera* camera);
float GetCameraTargetZ(const CCamera* camera);
float GetCameraTilt(const CCamera* camera);
void  SetCameraTarget(CCamera* camera, float x, float z);
void  SetCameraTilt(CCamera* camera, float tilt);

float GetTerrainMinimumZoom(float height);     // the zoom the ground under the camera allows

// A game starts: the drags end, the pan ramp and the eased target start afresh and the
// focus point jumps to the isometric curve at the next update. The zoom and its bounds
// are the camera's and stay.
void ResetGameCamera();
// A modal window opens: the camera's movement input (the pan along both ground axes and
// the turn) is set to 0, so that the view stops moving under the window.
void StopGameCameraMotion();
// After a load: the camera looks at the start position (the level's start of the town).
void SetCameraStartValues(const qeFloat3& startPosition);

// Moves the root's camera for this frame; fills frustum (when given) in the camera modes
// that build one. Always false.
bool UpdateGameCamera(Frustum* frustum);
