/*
 * Turns a camera's position, target and lens into its view and projection matrices and adds the
 * shakes. Look-to and look-at store new inputs and share one build, while the two frame updates
 * rebuild from what is stored. Building the shaken views also advances the shake timers, so it is
 * not a pure calculation. Shake requests sit in one list for all cameras; phase and impulse belong
 * to each camera. The combined matrices use the projections stored at that moment, so a lens
 * change reaches them at the next view build.
 */
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"

#include <cmath>

CContainer<CameraShakeRequest>* GetCameraShakeList()
{
    static CContainer<CameraShakeRequest>* list = new CContainer<CameraShakeRequest>(150, 150);
    return list;
}

static qeFloat3 WorldOriginOffset()
{
    return QEngine ? QEngine->WorldOriginOffset : qeFloat3();
}

// Zero without an engine, which freezes the shake timers.
static float FrameTime()
{
    return QEngine ? QEngine->FrameDelta : 0.0f;
}

// Also proves that QEngine is set, which GetCameraShakeOffset relies on when it reads the shake
// curve.
static bool CameraShakeOn()
{
    return QEngine && QEngine->OptionFlags[CHC_CAMERASHAKE] != 0;
}

// right = normalize(cross(direction, up)); true up = normalize(cross(direction, right)).
static void UpdateFrameVectors(CCamera* camera)
{
    // Needs a direction that is not parallel to Up; otherwise the cross product is zero and there
    // is no right vector to normalize.
    camera->Right = NormalizeFloat3(CrossFloat3(camera->ViewDirection, camera->Up));
    camera->TrueUp = NormalizeFloat3(CrossFloat3(camera->ViewDirection, camera->Right));
}

/*
================
BuildShakenViews

The steady view looks from eye to target; the render view looks at the target moved by
the shake offsets. Shake moves the look point only, never the eye.
================
*/
static void BuildShakenViews(CCamera* camera, const qeFloat3& eye, const qeFloat3& target)
{
    MatrixLookToLH(camera->SteadyView, eye, target - eye, camera->Up);
    // Both offset calls advance their timers, so call each once per build and keep the result.
    const qeFloat3 curve = GetCameraShakeOffset(camera);
    const qeFloat3 impulse = GetCameraImpulseOffset(camera);
    MatrixLookToLH(camera->ShaderView, eye, (target + impulse + curve) - eye, camera->Up);
}

static void BuildBaseViewAndProducts(CCamera* camera, const qeFloat3& eye, const qeFloat3& direction)
{
    MatrixLookToLH(camera->View, eye, direction, camera->Up);
    MatrixMultiply(camera->ViewProjection, camera->View, camera->Projection);
    MatrixMultiply(camera->ViewFarProjection, camera->View, camera->FarProjection);
}

// A target closer than one unit is moved to exactly one unit (along +x when it sits on
// the eye), so that the view never degenerates.
static void ApplyShortDistanceRule(CCamera* camera)
{
    // A target 0.5 units away along +z gives the direction (0, 0, 1) and a target one unit from
    // the eye. Direction and target are changed together so that they still agree.
    const float length = LengthFloat3(camera->ViewDirection);
    if (length >= 1.0f) {
        return;
    }
    if (length < 1e-5f) {
        camera->ViewDirection = qeFloat3(1.0f, 0.0f, 0.0f);
    } else {
        camera->ViewDirection = NormalizeFloat3(camera->ViewDirection);
    }
    camera->TargetPoint = camera->Position + camera->ViewDirection;
}

// Steps shared by look-to and look-at once position, target and direction are stored.
static void BuildFrameFromTarget(CCamera* camera)
{
    // The direction is normalized here, so the focus stays at the fixed distance whatever length
    // the caller passed.
    camera->ViewFocus = camera->Position + CAMERA_FOCUS_DISTANCE * NormalizeFloat3(camera->ViewDirection);
    // Must come before the shaken views, because the shake offsets move along Right and TrueUp.
    UpdateFrameVectors(camera);
    const qeFloat3 offset = WorldOriginOffset();
    // The world origin offset goes into the shaken and steady views only; the base view and its
    // products below stay in world coordinates.
    BuildShakenViews(camera, camera->Position + offset, camera->TargetPoint + offset);
    BuildBaseViewAndProducts(camera, camera->Position, camera->TargetPoint - camera->Position);
}

void SetCameraLookTo(CCamera* camera, const qeFloat3& position, const qeFloat3& direction, const qeFloat3& up)
{
    camera->Position = position;
    camera->Up = up;
    camera->ViewDirection = direction;
    // The direction is not normalized: one of length 2 puts the target twice as far away.
    camera->TargetPoint = position + CAMERA_TARGET_DISTANCE * direction;
    BuildFrameFromTarget(camera);
}

void SetCameraLookAt(CCamera* camera, const qeFloat3& position, const qeFloat3& target, const qeFloat3& up)
{
    camera->Position = position;
    camera->TargetPoint = target;
    camera->Up = up;
    camera->ViewDirection = target - position;
    ApplyShortDistanceRule(camera);
    BuildFrameFromTarget(camera);
}

/*
================
UpdateCameraFrame

The views are built before the frame vectors are renewed, so the shake offsets use the
right and true-up vectors of the previous build; the focus point is left alone.
================
*/
void UpdateCameraFrame(CCamera* camera)
{
    const qeFloat3 offset = WorldOriginOffset();
    camera->ViewDirection = camera->TargetPoint - camera->Position;
    BuildShakenViews(camera, camera->Position + offset, camera->TargetPoint + offset);
    ApplyShortDistanceRule(camera);
    UpdateFrameVectors(camera);
    BuildBaseViewAndProducts(camera, camera->Position, camera->TargetPoint - camera->Position);
}

// For a camera whose stored position already includes the world origin offset. With an offset of
// 100 in x and a stored x of 130, the shaken views use 130 and the base view 30. The direction
// needs no correction, because the offset cancels out in the subtraction.
void UpdateCameraFrameOffset(CCamera* camera)
{
    const qeFloat3 offset = WorldOriginOffset();
    camera->ViewDirection = camera->TargetPoint - camera->Position;
    BuildShakenViews(camera, camera->Position, camera->TargetPoint);
    ApplyShortDistanceRule(camera);
    UpdateFrameVectors(camera);
    BuildBaseViewAndProducts(camera, camera->Position - offset, camera->TargetPoint - camera->Position);
}

void SetCameraProjection(CCamera* camera, float fieldOfView, float aspect, float nearPlane, float farPlane)
{
    camera->Aspect = aspect;
    camera->NearPlane = nearPlane;
    camera->FarPlane = farPlane;
    // Stores the angle really used, so the near and far plane setters can pass it back in. While
    // the fixed angle is on, the caller's argument is not kept.
    camera->FieldOfView = camera->FixedFieldOfViewOn == 1 ? camera->FixedFieldOfView : fieldOfView;
    MatrixPerspectiveFovLH(camera->Projection, camera->FieldOfView, aspect, nearPlane, farPlane);
    // Same angle, aspect and near plane, but a constant far plane, so farPlane does not affect it.
    MatrixPerspectiveFovLH(camera->FarProjection, camera->FieldOfView, aspect, nearPlane, CAMERA_FAR_PROJECTION);
}

void SetCameraNearPlane(CCamera* camera, float nearPlane)
{
    camera->NearPlane = nearPlane;
    SetCameraProjection(camera, camera->FieldOfView, camera->Aspect, nearPlane, camera->FarPlane);
}

void SetCameraFarPlane(CCamera* camera, float farPlane)
{
    camera->FarPlane = farPlane;
    SetCameraProjection(camera, camera->FieldOfView, camera->Aspect, camera->NearPlane, farPlane);
}

// ---------------------------------------------------------------------------------
// Shake

float GetCameraShakeEnvelope(int32_t kind, float g)
{
    // g is the elapsed share of the duration, from 0 at the start to 1 at the end.
    float e;
    switch (kind) {
    // A quick rise and a long fall: 0 at g = 0, about 0.99 near g = 0.2, and 0 again at g = 1.
    case 1: e = ((g - 1.0f) * (g - 1.0f) - powf(g - 1.0f, 8.0f)) * 2.1f; break;
    // A smooth swell: 0.5 at g = 0.25, 1 at the middle, and back to 0.
    case 2: e = 0.5f - 0.5f * cosf(QE_2PI * g); break;
    // fabsf is needed because powf gives NaN for a negative base with a fractional exponent. At g
    // = 0.25 the result is about 0.84.
    case 3: e = 1.0f - powf(fabsf(2.0f * g - 1.0f), 2.64f); break;
    // A flatter top than kind 3, about 0.996 at g = 0.25. The whole exponent 8 accepts the
    // negative base of the first half.
    case 4: e = 1.0f - powf(2.0f * g - 1.0f, 8.0f); break;
    case 5: e = g; break;
    case 6: e = 1.0f - g; break;
    default: e = 1.0f; break;
    }
    return Clamp(e, 0.0f, 1.0f);
}

/*
================
CombineShake

The strongest request leads: a clearly stronger one takes over amplitude and frequency,
a slightly stronger one only the amplitude, and one about as strong raises the
frequency.
================
*/
static void CombineShake(float amplitude, float frequency, float* combinedAmplitude, float* combinedFrequency)
{
    // With a combined amplitude of 10, a request of 16 takes over both values, 12 only the
    // amplitude, and 10 can only raise the frequency. The totals start at 0, so the first positive
    // amplitude takes over both.
    if (amplitude > 1.5f * *combinedAmplitude) {
        *combinedAmplitude = amplitude;
        *combinedFrequency = frequency;
    } else if (amplitude > 1.05f * *combinedAmplitude) {
        *combinedAmplitude = amplitude;
    } else if (amplitude > 0.95f * *combinedAmplitude) {
        *combinedFrequency = MaxFloat(*combinedFrequency, frequency);
    }
}

// Visits the requests from the last down, ageing and dropping them, and sets the
// camera's shake amplitude and frequency from what remains.
static void CombineShakeRequests(CCamera* camera)
{
    CContainer<CameraShakeRequest>* list = GetCameraShakeList();
    float amplitude = 0.0f;
    float frequency = 0.0f;
    // Going down means that a deletion does not shift the entries still to be visited.
    for (int32_t i = (int32_t)list->ElementNum() - 1; i >= 0; i--) {
        CameraShakeRequest* request = (*list)[i];
        if (request->Frequency < 0.05f || request->Amplitude < 0.1f) {
            list->DeletePointer(i);
        } else if (fabsf(request->Duration) < 1e-5f) {
            // A duration of about zero means endless: no envelope and no ageing. It stays until
            // the list is cleared or its frequency or amplitude is set below the limits above.
            CombineShake(request->Amplitude, request->Frequency, &amplitude, &frequency);
        } else if (request->Duration > 1e-5f) {
            float envelope = GetCameraShakeEnvelope(request->EnvelopeKind, request->Elapsed / request->Duration);
            CombineShake(request->Amplitude * envelope, request->Frequency * envelope, &amplitude, &frequency);
            // Aged after use, so the first visit sees the envelope at g = 0.
            request->Elapsed += FrameTime();
            if (request->Elapsed >= request->Duration) {
                list->DeletePointer(i);
            }
        } else {
            // A negative duration is dropped without contributing.
            list->DeletePointer(i);
        }
    }
    // With no request contributing, both values become 0 and the shake stops.
    camera->ShakeAmplitude = Clamp(amplitude, 0.0f, CAMERA_SHAKE_MAX_AMPLITUDE);
    camera->ShakeFrequency = Clamp(frequency, 0.0f, CAMERA_SHAKE_MAX_FREQUENCY);
}

qeFloat3 GetCameraShakeOffset(CCamera* camera)
{
    qeFloat3 offset;
    CContainer<CameraShakeRequest>* list = GetCameraShakeList();
    if (!CameraShakeOn() || (!camera->ShakeHeld && list->ElementNum() == 0)) {
        return offset;
    }
    // With ShakeHeld set and an empty list, the amplitude and frequency stored last stay in force.
    if (list->ElementNum() != 0) {
        CombineShakeRequests(camera);
    }
    camera->ShakePhase += FrameTime() * camera->ShakeFrequency;
    // Keeps the fraction, so a phase of 1.25 continues at 0.25 even after a long frame.
    if (camera->ShakePhase > 1.0f) {
        camera->ShakePhase -= floorf(camera->ShakePhase);
    }
    const qeFloat2 v = QEngine->CameraShakeCurve.GetValue(camera->ShakePhase) * camera->ShakeAmplitude;
    return camera->Right * v.x + camera->TrueUp * v.y;
}

qeFloat3 GetCameraImpulseOffset(CCamera* camera)
{
    if (!camera->ImpulseActive || !CameraShakeOn()) {
        return qeFloat3();
    }
    // While the shake option is off this is not reached, so a pending or running impulse pauses
    // instead of expiring.
    camera->ImpulseDelay -= FrameTime();
    if (camera->ImpulseDelay > 0.0f) {
        return qeFloat3();
    }
    camera->ImpulseElapsed += FrameTime();
    // Checked before the division below: a duration of 0 ends here, and p stays below 1.
    if (camera->ImpulseElapsed >= camera->ImpulseDuration) {
        camera->ImpulseActive = 0;
        return qeFloat3();
    }
    const float p = camera->ImpulseElapsed / camera->ImpulseDuration;
    float wobble;
    if (camera->ImpulseKind == 0) {
        // Five full swings over the duration; kind 1 makes 24.
        wobble = sinf(p * 10.0f * QE_PI);
    } else if (camera->ImpulseKind == 1) {
        wobble = sinf(p * 48.0f * QE_PI);
    } else {
        // Other kinds give no offset, but their time still runs out.
        return qeFloat3();
    }
    // The cosine fades the swing from full strength to 0. For kind 0 with amplitude 10, p = 0.05
    // gives a wobble of 1 and an offset of about 9.97 along Right.
    return camera->Right * (wobble * cosf(p * QE_PI / 2.0f) * camera->ImpulseAmplitude);
}

// Returns null when the request is too weak or shaking is off. The list keeps the request and
// drops it on expiry, so a caller may hold the pointer only while the request is still listed.
CameraShakeRequest* AddCameraShake(CCamera* camera, float frequency, float amplitude, float duration,
                                   int32_t envelopeKind)
{
    (void)camera;   // the list is shared by every camera
    if (frequency < 0.1f || amplitude < 0.1f || !CameraShakeOn()) {
        return nullptr;
    }
    CameraShakeRequest* request = new CameraShakeRequest;
    request->EnvelopeKind = envelopeKind;
    request->Frequency = frequency;
    request->Amplitude = amplitude;
    request->Elapsed = 0.0f;
    request->Duration = duration;
    return GetCameraShakeList()->Add(request);
}

// A camera has a single impulse, so a new one replaces whatever is running or waiting.
void StartCameraImpulseShake(CCamera* camera, int32_t kind, float amplitude, float duration, float delay)
{
    camera->ImpulseActive = 1;
    camera->ImpulseElapsed = 0.0f;
    camera->ImpulseKind = kind;
    camera->ImpulseAmplitude = amplitude;
    camera->ImpulseDuration = duration;
    camera->ImpulseDelay = delay;
}

// Drops the requests of all cameras, since they share the list. An impulse shake on this camera
// keeps running.
void ClearCameraShakes(CCamera* camera)
{
    camera->ShakeHeld = 0;
    camera->ShakeFrequency = 0.0f;
    GetCameraShakeList()->DeleteAllPointers();
}
