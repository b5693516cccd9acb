#pragma once
// What a camera does after construction: its frame (direction, right, true up) from a
// position and a direction or target, its view matrices (with and without the world
// origin offset, with and without shake), its projections, and the two shake effects
// that move the look point: the curve shake fed by a shared request list and the
// per-camera impulse shake. Main thread only.

#include "QE_Camera.h"
#include "QE_Container.h"

#include <cstdint>

const float CAMERA_TARGET_DISTANCE = 10000.0f;   // look-to puts the target this far along the direction
const float CAMERA_FOCUS_DISTANCE  = 15.0f;
const float CAMERA_FAR_PROJECTION  = 50000.0f;   // far plane of the far projection
const float CAMERA_SHAKE_MAX_AMPLITUDE = 600.0f;
const float CAMERA_SHAKE_MAX_FREQUENCY = 35.0f;

// One queued curve-shake request; owned by the shared list.
struct CameraShakeRequest {
    int32_t EnvelopeKind;                      // 1..6, other values a flat envelope
    float   Frequency;
    float   Amplitude;
    float   Elapsed;                           // seconds
    float   Duration;                          // seconds; 0 endless, negative dropped
};

// The requests of every camera (one list for the program; removal swaps in the last).
CContainer<CameraShakeRequest>* GetCameraShakeList();

void SetCameraLookTo(CCamera* camera, const qeFloat3& position, const qeFloat3& direction, const qeFloat3& up);
void SetCameraLookAt(CCamera* camera, const qeFloat3& position, const qeFloat3& target, const qeFloat3& up);
void UpdateCameraFrame(CCamera* camera);         // from the stored world-space position, target and up
void UpdateCameraFrameOffset(CCamera* camera);   // from a stored frame that already includes the offset
void SetCameraProjection(CCamera* camera, float fieldOfView, float aspect, float nearPlane, float farPlane);
void SetCameraNearPlane(CCamera* camera, float nearPlane);
void SetCameraFarPlane(CCamera* camera, float farPlane);   // the projection rebuilt with the stored view

qeFloat3 GetCameraShakeOffset(CCamera* camera);
qeFloat3 GetCameraImpulseOffset(CCamera* camera);
float    GetCameraShakeEnvelope(int32_t kind, float progress);   // clamped to 0..1

// Null when refused (frequency or amplitude below 0.1, or the shake option off).
CameraShakeRequest* AddCameraShake(CCamera* camera, float frequency, float amplitude, float duration,
                                   int32_t envelopeKind);
void StartCameraImpulseShake(CCamera* camera, int32_t kind, float amplitude, float duration, float delay);
void ClearCameraShakes(CCamera* camera);
