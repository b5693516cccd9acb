/*
 * Moves one attached camera towards goals that scripts set, or along a loaded cutscene. The
 * setters write goals into Camera and the orbit fields, and update then carries Controlled towards
 * them each frame: up vector first, then the eye, then the look point. In CutsceneMode 1 update
 * samples Cutscene instead and leaves the goals alone. Goals are held with the world origin offset
 * added, while Controlled is stored without it, so update adds the offset on entry and takes it
 * off at the end. Duration and speed setters measure from the current goal, so they belong after
 * the call that sets it.
 */
#include "QE_CameraController.h"
#include "QE_CameraMath.h"
#include "QE_Assembly.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Frustum.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_OptionFlags.h"
#include "QE_PostEffect.h"
#include "QE_Sound.h"
#include "QE_String.h"

#include <cmath>

QDL_CameraController CameraController;   // CutsceneCameraFlag lives with the sound volumes that read it

namespace {

// Distance under which a goal counts as reached; it also keeps durations and directions from being
// derived from a near-zero vector.
const float MOVE_EPSILON = 1e-4f;
const int32_t CUTSCENE_STOP_SOUND_CODE = 72;   // the stop of a cutscene's own sounds

// Short local name for the vector length used throughout the movement code.
float Length(const qeFloat3& v)
{
    return LengthFloat3(v);
}

// De Casteljau; controls closer than one unit make the quadratic curve through the first.
qeFloat3 Bezier(const qeFloat3& start, const qeFloat3& c1, const qeFloat3& c2, const qeFloat3& end, float t)
{
    // In this case c2 drops out altogether: at t = 0.5 the result is a quarter of start, half of
    // c1 and a quarter of end.
    if (Length(c1 - c2) <= 1.0f) {
        const qeFloat3 a = LerpFloat3(start, c1, t);
        const qeFloat3 b = LerpFloat3(c1, end, t);
        return LerpFloat3(a, b, t);
    }
    const qeFloat3 a = LerpFloat3(start, c1, t);
    const qeFloat3 b = LerpFloat3(c1, c2, t);
    const qeFloat3 c = LerpFloat3(c2, end, t);
    const qeFloat3 ab = LerpFloat3(a, b, t);
    const qeFloat3 bc = LerpFloat3(b, c, t);
    // At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so the curve passes through start
    // and end but is only pulled towards the controls.
    return LerpFloat3(ab, bc, t);
}

// Maps a script's easing number to the one GetEasedValue takes: 1 stays 1, 2 becomes 0, and
// anything else becomes 3. Value 3 is also what update tests for to step at constant speed instead
// of interpolating.
int32_t EasingOf(int32_t value)
{
    return value == 1 ? 1 : value == 2 ? 0 : 3;
}

// Fraction of a timed move that is done, held within 0 to 1. A zero duration counts as finished,
// which also avoids the division.
float Progress(float elapsed, float duration)
{
    return Clamp(duration != 0.0f ? elapsed / duration : 1.0f, 0.0f, 1.0f);
}

// Rounds to the nearest hundredth, halves going up: 1.234 gives floor(123.9) / 100 = 1.23. Used to
// put key times on the same 0.01 grid as the single-step commands.
float RoundToHundredth(float t)
{
    return std::floor(t * 100.0f + 0.5f) / 100.0f;
}

}   // namespace

// ---------------------------------------------------------------------------------
// Object links and the cutscene record

CameraObjectLink::CameraObjectLink()
{
    copywchar(L"_", LINK_KEY_NAME_LENGTH, KeyName);
}

// A null name is stored as "_", the same mark the constructor leaves, so KeyName holds a string in
// either case.
void CameraObjectLink::SetKeyName(const wChar* name)
{
    copywchar(name ? name : L"_", LINK_KEY_NAME_LENGTH, KeyName);
}

// The raw pointer and the reference must change together, because Get compares the two. KeyName,
// Up and Forward are left as they were.
void CameraObjectLink::Set(QEActor* object)
{
    obj = object;
    Reference.Set(object);
}

// Returns the object only while Reference is valid and still names the same object as obj. Callers
// should come through here and not read obj directly, and must expect null at any frame.
QEActor* CameraObjectLink::Get() const
{
    if (!obj || !Reference.IsValid() || Reference.Get() != static_cast<CReferencedObject*>(obj)) {
        return nullptr;
    }
    return obj;
}

// The scenery of the world registry: only an object with a model can be followed, its
// frame being the model's.
QEActor* FindSceneryByKeyName(const wChar* keyName)
{
    // The cast is unchecked, so the engine's World has to be a CMorvane_World whenever it is set.
    CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
    if (!world || !keyName) {
        return nullptr;
    }
    return world->GetSceneryByKeyName(keyName);
}

// The three outputs are set to zero and identity before the test, so a caller that ignores a false
// result still gets defined values.
bool GetSceneryFrame(const QEActor* object, qeFloat3* position, qeMatrix* rotation, qeMatrix* world)
{
    *position = qeFloat3();
    MakeIdentityMatrix(*rotation);
    MakeIdentityMatrix(*world);
    if (!object || !object->Assembly) {
        return false;
    }
    *position = object->Position;
    *rotation = object->Assembly->RotationMatrix;
    *world = object->Assembly->WorldMatrix;
    return true;
}

// ---------------------------------------------------------------------------------
// Controller

QDL_CameraController::QDL_CameraController()
{
    MakeIdentityMatrix(Matrix);
    copywchar(L"_", 64, Name);
    copywchar(L"_", 256, Text);
    // Reset covers only the movement state, so the matrix and the two texts are initialised
    // separately above.
    Reset();
}

QDL_CameraController* GetCameraController()
{
    return &CameraController;
}

void ResetCameraController(QDL_CameraController* c)
{
    // The camera is let go without being written to, unlike in detachCamera, so this call does not
    // need it to exist any more.
    c->Controlled = nullptr;
    c->Object = nullptr;
    c->CameraPositionObject.Set(nullptr);
    c->CameraTargetObject.Set(nullptr);
    c->CutscenePlaying = 0;
    // A game left in the middle of a one-frame play would otherwise hold the next game's
    // first cutscene at one frame.
    c->CutsceneStep = 0;
    c->CutsceneMode = 0;
    c->CutsceneOffsetting = 0;
    MakeIdentityMatrix(c->Matrix);
    CutsceneCameraFlag = 0;
    c->Reset();
    // The loaded cutscene goes too, so another loadCutscene is needed before anything can be
    // played.
    c->Cutscene.Clear();
    c->CutsceneCursorTime = 0.0f;
}

/*
================
QDL_CameraController::Reset

The distance goal is reset with the distance: a goal left from an earlier orbit would
otherwise pull the first orbit after the reset to that old distance.
================
*/
void QDL_CameraController::Reset()
{
    PositionStart = PositionControl1 = PositionControl2 = qeFloat3();
    LookStart = LookControl1 = LookControl2 = qeFloat3();
    PositionMode = 0;
    RotationMode = 0;
    PositionEasing = 3;
    RotationEasing = 3;
    // Elapsed equal to duration is the resting state of each of the three timers: update then puts
    // the camera on its goal instead of interpolating. Controlled, the object links and the goals
    // in Camera are not touched by Reset.
    PositionElapsed = PositionDuration = 1.0f;
    PositionSpeed = 0.0f;
    RotationElapsed = RotationDuration = 1.0f;
    RotationSpeed = 0.0f;
    UpVectorType = 0;
    OrbitCentre = qeFloat3();
    OrbitReferenceAxis = qeFloat3(1, 0, 0);
    OrbitVerticalOffset = 0.0f;
    OrbitX = OrbitY = 0.0f;
    OrbitSpeedX = OrbitSpeedY = 0.0f;
    OrbitDistance = 20.0f;
    OrbitDistanceStart = OrbitDistanceGoal = OrbitDistance;
    OrbitDistanceElapsed = OrbitDistanceDuration = 1.0f;
    OrbitDistanceSpeed = 0.0f;
    CutsceneOffsetting = 0;
}

// World origin shift, zero without an engine. Points coming from scripts and objects get it added
// before they are stored as goals.
qeFloat3 QDL_CameraController::Offset() const
{
    return QEngine ? QEngine->WorldOriginOffset : qeFloat3();
}

// Current position of a linked object, without the origin offset. False with a zero position when
// the link is empty or the object has no model.
bool QDL_CameraController::TargetPosition(const CameraObjectLink& link, qeFloat3* position) const
{
    *position = qeFloat3();
    QEActor* object = link.Get();
    if (!object) {
        return false;
    }
    qeMatrix rotation, world;
    return GetSceneryFrame(object, position, &rotation, &world);
}

void QDL_CameraController::attachCamera(CCamera* camera)
{
    if (!camera) {
        return;
    }
    // Reset comes first so that no old mode or timer acts on the new camera. The camera's own
    // place then becomes the goal, so an update straight after attaching leaves it where it is.
    Reset();
    Controlled = camera;
    camera->FixedFieldOfViewOn = 1;
    Camera.Position = camera->Position + Offset();
    Camera.Up = camera->Up;
    Camera.TargetPoint = camera->TargetPoint + Offset();
    UpdateCameraFrameOffset(&Camera);
}

// Can be called with no camera attached; the cursor is still brought back and the window centre
// still queried.
void QDL_CameraController::detachCamera()
{
    if (Controlled) {
        Controlled->FixedFieldOfViewOn = 0;
        Controlled = nullptr;
    }
    if (QEngine) {
        QEngine->CursorWanted = 1;             // the player's camera brings the cursor back
    }
    GetWindowCenterOnScreen();
}

// Only the up vector and the look point are taken over; the look point gains the origin offset
// before the goal's frame is rebuilt.
void QDL_CameraController::copyCameraToGoal(const CCamera* camera, CCamera* goal)
{
    if (!camera || !goal) {
        return;
    }
    goal->Up = camera->Up;
    goal->TargetPoint = camera->TargetPoint + (QEngine ? QEngine->WorldOriginOffset : qeFloat3());
    UpdateCameraFrameOffset(goal);
}

// ---------------------------------------------------------------------------------
// Targets

bool QDL_CameraController::setTargetByKeyName(int32_t choice, int32_t objectType, const wChar* keyName)
{
    // Choice 0 means the position object, 1 the look target, 2 both. A choice out of range returns
    // here, before any link is changed.
    if (choice < 0 || choice > 2) {
        LogMessage(L"Error! QDL_CameraController::setTargetByKeyName camera object choice %d not supported! Supported types are [0-2]",
                   choice);
        return false;
    }
    CameraObjectLink* chosen[2] = { choice != 1 ? &CameraPositionObject : nullptr,
                                    choice != 0 ? &CameraTargetObject : nullptr };
    // The chosen links are emptied before the remaining checks, so a wrong type or an unknown name
    // leaves them empty and not on their former object.
    for (CameraObjectLink* link : chosen) {
        if (link) {
            link->Set(nullptr);
        }
    }
    // Only scenery can be followed: another kind is refused, not taken as done.
    if (objectType != CAMERA_TARGET_OBJECT_TYPE) {
        LogMessage(L"Error! QDL_CameraController::setTargetByKeyName object type %d not supported!", objectType);
        return false;
    }
    QEActor* object = keyName ? FindSceneryByKeyName(keyName) : nullptr;
    qeFloat3 position;
    qeMatrix rotation, world;
    if (object && GetSceneryFrame(object, &position, &rotation, &world)) {
        for (CameraObjectLink* link : chosen) {
            if (!link) {
                continue;
            }
            link->Set(object);
            link->SetKeyName(keyName);
            // Rows 1 and 2 of the rotation are copied as up and forward axes. update and
            // updateOrbit read these copies, so a later turn of the object does not reach them by
            // itself.
            link->Up = qeFloat3(rotation.m[1][0], rotation.m[1][1], rotation.m[1][2]);
            link->Forward = qeFloat3(rotation.m[2][0], rotation.m[2][1], rotation.m[2][2]);
        }
        return true;
    }
    LogMessage(L"Error! QDL_CameraController::setTargetByKeyName could not reference the chosen object! <%s>",
               keyName ? keyName : L"");
    return false;
}

// The result tells whether the choice was in range, not whether a link had been set. The modes
// stay as they are; update copes with mode 3 on an empty link by moving to the last goal.
bool QDL_CameraController::clearTarget(int32_t choice)
{
    if (choice == 0 || choice == 2) {
        CameraPositionObject.Set(nullptr);
    }
    if (choice == 1 || choice == 2) {
        CameraTargetObject.Set(nullptr);
    }
    return choice >= 0 && choice <= 2;
}

// Compares addresses only and does not look into the object. The links are tested by obj instead
// of Get, so one whose reference is no longer valid is cleared as well.
void QDL_CameraController::ForgetObject(const QEActor* object)
{
    if (!object) {
        return;
    }
    if (Object == object) {
        Object = nullptr;
    }
    if (CameraPositionObject.obj == object) {
        CameraPositionObject.Set(nullptr);
    }
    if (CameraTargetObject.obj == object) {
        CameraTargetObject.Set(nullptr);
    }
}

// Object position with the origin offset added. A zero vector stands for no camera or no usable
// object, so a caller cannot tell that apart from an object lying at zero.
qeFloat3 QDL_CameraController::getPositionTargetPoint() const
{
    qeFloat3 position;
    if (!Controlled || !TargetPosition(CameraPositionObject, &position)) {
        return qeFloat3();
    }
    return position + Offset();
}

qeFloat3 QDL_CameraController::getRotationTargetPoint() const
{
    qeFloat3 position;
    if (!Controlled || !TargetPosition(CameraTargetObject, &position)) {
        return qeFloat3();
    }
    return position + Offset();
}

// ---------------------------------------------------------------------------------
// Setters and getters of the scripts

void QDL_CameraController::setPosition(const qeFloat3& point)
{
    // The timer is left at rest, so the next update jumps to this point unless setPositionTime or
    // setPositionSpeed is called in between. PositionStart records where an eased move would
    // begin.
    Camera.Position = point + Offset();
    PositionMode = 0;
    PositionElapsed = PositionDuration = 1.0f;
    PositionSpeed = 0.0f;
    if (Controlled) {
        PositionStart = Controlled->Position + Offset();
    }
}

// Stores a curve from the camera's present place to end, with both controls shifted like the goal.
// As with setPosition, a time or speed has to follow for the curve to be travelled at all.
void QDL_CameraController::setPositionCurve(const qeFloat3& control1, const qeFloat3& control2, const qeFloat3& end)
{
    PositionControl1 = control1 + Offset();
    PositionControl2 = control2 + Offset();
    Camera.Position = end + Offset();
    PositionMode = 1;
    PositionElapsed = PositionDuration = 1.0f;
    if (Controlled) {
        PositionStart = Controlled->Position + Offset();
    }
}

void QDL_CameraController::setPositionEasing(int32_t value)
{
    PositionEasing = EasingOf(value);
}

// Derives the speed from the straight distance to the goal: 10 units in 4 seconds gives 2.5. Zero
// and negative times are ignored and leave a running move alone. Without a camera the distance is
// measured from zero.
void QDL_CameraController::setPositionTime(float t)
{
    if (t <= 0.0f) {
        return;
    }
    const qeFloat3 from = Controlled ? Controlled->Position + Offset() : qeFloat3();
    const float d = Length(Camera.Position - from);
    PositionDuration = t;
    PositionElapsed = 0.0f;
    PositionSpeed = d <= MOVE_EPSILON ? 0.0f : d / t;
}

// Derives the duration from the speed: 12 units at 3 per second takes 4 seconds. On a curve d is
// still the straight distance between the ends, so a bent path is covered faster than v.
void QDL_CameraController::setPositionSpeed(float v)
{
    if (v <= 0.0f) {
        return;
    }
    const qeFloat3 from = Controlled ? Controlled->Position + Offset() : qeFloat3();
    const float d = Length(Camera.Position - from);
    PositionSpeed = v;
    if (d > MOVE_EPSILON) {
        PositionElapsed = 0.0f;
        PositionDuration = d / v;
    } else {
        // Already at the goal: the timer goes straight to rest, so no move of zero length is
        // started.
        PositionElapsed = PositionDuration = 1.0f;
    }
}

float QDL_CameraController::getPositionTime() const
{
    return Controlled ? PositionElapsed : 0.0f;
}

float QDL_CameraController::getPositionSpeed() const
{
    return Controlled ? PositionSpeed : 0.0f;
}

// Look-point counterpart of setPosition: the view snaps to the point on the next update unless a
// rotation time or speed is set after this call.
void QDL_CameraController::setRotationLookAtPoint(const qeFloat3& point)
{
    Camera.TargetPoint = point + Offset();
    RotationMode = 0;
    RotationElapsed = RotationDuration = 1.0f;
    if (Controlled) {
        LookStart = Controlled->TargetPoint + Offset();
    }
}

void QDL_CameraController::setRotationCurve(const qeFloat3& control1, const qeFloat3& control2, const qeFloat3& end)
{
    LookControl1 = control1 + Offset();
    LookControl2 = control2 + Offset();
    Camera.TargetPoint = end + Offset();
    RotationMode = 1;
    RotationElapsed = RotationDuration = 1.0f;
    if (Controlled) {
        LookStart = Controlled->TargetPoint + Offset();
    }
}

// With an empty link nothing changes, the previous mode included. Otherwise update refreshes the
// goal from the object each frame, and the position taken here serves the time and speed setters
// that may follow.
void QDL_CameraController::setRotationLookAtTarget()
{
    if (!CameraTargetObject.Get()) {
        LogMessage(L"Error! QDL_CameraController::setRotationLookAtTarget CameraTargetObject.obj is NULL");
        return;
    }
    RotationMode = 3;
    qeFloat3 position;
    if (Controlled) {
        TargetPosition(CameraTargetObject, &position);
    }
    Camera.TargetPoint = position + Offset();
    RotationElapsed = RotationDuration = 1.0f;
    if (Controlled) {
        LookStart = Controlled->TargetPoint + Offset();
    }
}

qeFloat3 QDL_CameraController::getRotationLookAtPoint() const
{
    return Controlled ? Controlled->TargetPoint : Camera.TargetPoint;
}

void QDL_CameraController::setRotationEasing(int32_t value)
{
    RotationEasing = EasingOf(value);
}

// Works like setPositionTime, on the distance the look point travels and not on an angle: moving
// it 6 units in 2 seconds gives a speed of 3.
void QDL_CameraController::setRotationTime(float t)
{
    if (t <= 0.0f) {
        return;
    }
    const qeFloat3 from = Controlled ? Controlled->TargetPoint + Offset() : qeFloat3();
    const float d = Length(Camera.TargetPoint - from);
    RotationDuration = t;
    RotationElapsed = 0.0f;
    RotationSpeed = d <= MOVE_EPSILON ? 0.0f : d / t;
}

// The speed is in units of look-point travel per second, so the same value turns the view faster
// when the look point is near the eye.
void QDL_CameraController::setRotationSpeed(float v)
{
    if (v <= 0.0f) {
        return;
    }
    const qeFloat3 from = Controlled ? Controlled->TargetPoint + Offset() : qeFloat3();
    const float d = Length(Camera.TargetPoint - from);
    RotationSpeed = v;
    if (d > MOVE_EPSILON) {
        RotationElapsed = 0.0f;
        RotationDuration = d / v;
    } else {
        RotationElapsed = RotationDuration = 1.0f;
    }
}

float QDL_CameraController::getRotationTime() const
{
    return Controlled ? RotationElapsed : 0.0f;
}

float QDL_CameraController::getRotationSpeed() const
{
    return Controlled ? RotationSpeed : 0.0f;
}

// Sets only the centre and the mode; the eye's place on the orbit is worked out by updateOrbit
// during the next update. The vertical offset is not applied to a fixed centre.
void QDL_CameraController::setOrbitPosition(const qeFloat3& point)
{
    OrbitCentre = point + Offset();
    PositionMode = 2;
}

void QDL_CameraController::setOrbitToTarget()
{
    if (!CameraPositionObject.Get()) {
        LogMessage(L"Error! QDL_CameraController::setOrbitToTarget CameraPositionObject.obj is NULL");
        return;
    }
    qeFloat3 position;
    if (Controlled) {
        TargetPosition(CameraPositionObject, &position);
    }
    OrbitCentre = position + Offset();
    // The mode has to be set before the call below, because updateOrbitCentre returns at once in
    // any other mode. That call also adds the vertical offset to the centre.
    PositionMode = 3;
    updateOrbitCentre();
}

float QDL_CameraController::getOrbitX() const { return Controlled ? OrbitX : 0.0f; }
float QDL_CameraController::getOrbitY() const { return Controlled ? OrbitY : 0.0f; }
float QDL_CameraController::getOrbitSpeedX() const { return Controlled ? OrbitSpeedX : 0.0f; }
float QDL_CameraController::getOrbitSpeedY() const { return Controlled ? OrbitSpeedY : 0.0f; }
float QDL_CameraController::getOrbitDistance() const { return Controlled ? OrbitDistance : 0.0f; }
float QDL_CameraController::getOrbitDistanceTime() const { return Controlled ? OrbitDistanceElapsed : 0.0f; }
float QDL_CameraController::getOrbitDistanceSpeed() const { return Controlled ? OrbitDistanceSpeed : 0.0f; }

// Goals under one unit are raised to 1, which keeps the eye off the centre. The present distance
// becomes the start of the change; without setOrbitDistanceTime the next frame that advances the
// clock jumps to the goal.
void QDL_CameraController::setOrbitDistance(float r)
{
    OrbitDistanceStart = OrbitDistance;
    OrbitDistanceGoal = r > 1.0f ? r : 1.0f;
}

// Starts the timed change from OrbitDistanceStart to the goal. Times of a hundredth of a second or
// less are ignored.
void QDL_CameraController::setOrbitDistanceTime(float t)
{
    if (t <= 0.01f) {
        return;
    }
    OrbitDistanceDuration = t;
    OrbitDistanceElapsed = 0.0f;
}

// ---------------------------------------------------------------------------------
// Orbit

void QDL_CameraController::updateOrbitCentre()
{
    if (PositionMode != 3 || !CameraPositionObject.Get()) {
        return;
    }
    qeFloat3 position;
    if (Controlled) {
        TargetPosition(CameraPositionObject, &position);
        position = position + Offset();
    }
    // The offset runs along Camera.Up, which update refreshes before this call, so the centre uses
    // the up vector of the same frame.
    OrbitCentre = position + Camera.Up * OrbitVerticalOffset;
}

void QDL_CameraController::updateOrbit()
{
    const float dt = QEngine ? QEngine->FrameDelta : 0.0f;
    // OrbitX is a fraction of a full turn, so a speed of 0.25 goes round in 4 seconds. Passing
    // either end restarts at the opposite one, and the small excess is dropped.
    OrbitX += OrbitSpeedX * dt;
    if (OrbitSpeedX < 0.0f && OrbitX < 0.0f) {
        OrbitX = 1.0f;
    }
    if (OrbitSpeedX > 0.0f && OrbitX > 1.0f) {
        OrbitX = 0.0f;
    }
    OrbitX = Clamp(OrbitX, 0.0f, 1.0f);
    // OrbitY is a fraction of the half circle from below to above and stops at its ends instead of
    // wrapping. The range 0.05 to 0.95 equals -81 to +81 degrees, which keeps the eye off the up
    // axis, where the view would have no definite sideways direction.
    OrbitY += OrbitSpeedY * dt;
    if (OrbitSpeedY < 0.0f && OrbitY < 0.05f) {
        OrbitY = 0.05f;
    }
    if (OrbitSpeedY > 0.0f && OrbitY > 0.95f) {
        OrbitY = 0.95f;
    }
    OrbitY = Clamp(OrbitY, 0.05f, 0.95f);
    // Once the time is exceeded the distance takes the goal exactly and the timer returns to rest,
    // so the interpolation below does not run again until a new time is set.
    OrbitDistanceElapsed += dt;
    if (OrbitDistanceElapsed > OrbitDistanceDuration) {
        OrbitDistance = OrbitDistanceGoal;
        OrbitDistanceElapsed = OrbitDistanceDuration = 1.0f;
    }
    if (std::fabs(OrbitDistance - OrbitDistanceGoal) > MOVE_EPSILON && OrbitDistanceDuration > OrbitDistanceElapsed) {
        // The distance shares PositionEasing; it has no easing setting of its own.
        OrbitDistance = Lerp(OrbitDistanceStart, OrbitDistanceGoal,
                             GetEasedValue(Progress(OrbitDistanceElapsed, OrbitDistanceDuration), PositionEasing));
    }
    // OrbitX 0.25 gives angle 0, along side; 0.5 gives a quarter turn, along the reference; 0 lies
    // opposite the reference. OrbitY 0.5 is level with the centre.
    const float a = (OrbitX - 0.25f) * 2.0f * QE_PI;
    const float b = (OrbitY - 0.5f) * QE_PI;
    // The followed object's forward axis comes first, then that of the look target, then the fixed
    // axis. The one chosen must not be parallel to Camera.Up, or the cross product below vanishes.
    qeFloat3 reference = OrbitReferenceAxis;
    if (PositionMode == 3 && CameraPositionObject.Get()) {
        reference = CameraPositionObject.Forward;
    } else if (CameraTargetObject.Get()) {
        reference = CameraTargetObject.Forward;
    }
    const qeFloat3 w = Camera.Up;
    const qeFloat3 side = CrossFloat3(w, reference);
    const qeFloat3 h = NormalizeFloat3(side * std::cos(a) + reference * std::sin(a));
    const qeFloat3 d = NormalizeFloat3(h * std::cos(b) + w * std::sin(b));
    Camera.Position = OrbitCentre + d * OrbitDistance;
}

// ---------------------------------------------------------------------------------
// Cutscenes

void QDL_CameraController::setCutscenePlaying(uint8_t on)
{
    CutscenePlaying = on;
    CutsceneCameraFlag = on;
}

bool QDL_CameraController::loadCutscene(QE_FileIO* file, wChar* scratch)
{
    return LoadCutsceneFromFormattedFile(&Cutscene, file, scratch);
}

void QDL_CameraController::applyCutsceneTransform(qeFloat3* p, qeFloat3* v, qeFloat3* u)
{
    if (CutsceneOffsetting != 1) {
        return;
    }
    qeFloat3 position;
    qeMatrix rotation, world;
    // When the position object is not available, Matrix keeps its last value and is still applied
    // below.
    if (CameraPositionObject.Get() && GetSceneryFrame(CameraPositionObject.Get(), &position, &rotation, &world)) {
        if (UpVectorType != 0) {
            Matrix = world;
        } else {
            // With UpVectorType 0 the cutscene follows the object's place but not its rotation: an
            // object at (5, 0, 2) moves the point (1, 1, 0) to (6, 1, 2).
            MakeIdentityMatrix(Matrix);
            Matrix.m[3][0] = world.m[3][0];
            Matrix.m[3][1] = world.m[3][1];
            Matrix.m[3][2] = world.m[3][2];
        }
    }
    *p = TransformFloat3(*p, Matrix);
    *v = NormalizeFloat3(TransformNormalFloat3(*v, Matrix));
    *u = NormalizeFloat3(TransformNormalFloat3(*u, Matrix));
}

// Steps 5 to 8 of playback: the eye, look point and up of this moment, the shake, the
// field of view and the depth of field. Cutscene files carry no zoom channel: the view
// keeps the wide field.
void QDL_CameraController::applyCutsceneSample(qeFloat3* p, qeFloat3* t, qeFloat3* u)
{
    const float zoom = 0.0f;
    // Controlled is written below without a test, so callers have to check it first. The cutscene
    // clock must already have been updated to the moment wanted.
    qeFloat3 v = Cutscene.GetForward();
    *p = Cutscene.GetCameraPosition();
    *u = Cutscene.GetUp();
    // The transform comes before the look point is built, so the point lies 10000 units along the
    // direction already turned with the object.
    applyCutsceneTransform(p, &v, u);
    *t = *p + v * 10000.0f;
    if (!CameraPositionObject.Get()) {
        *p = *p + Offset();
        *t = *t + Offset();
    }
    Controlled->ShakeFrequency = Cutscene.GetShakeFrequency();
    Controlled->ShakeAmplitude = Cutscene.GetShakeAmplitude();
    Controlled->ShakeHeld = Cutscene.GetShakeAmplitude() > 1e-5f ? 1 : 0;
    Controlled->FixedFieldOfView = Clamp(Lerp(0.7853f, 0.73f, zoom), 0.01f, 1.0f);
    const bool editor = QEngine && QEngine->ApplicationKind == 0;
    // Outside the editor, a cutscene without aperture data skips this block and leaves the depth
    // of field as it was last set.
    if (editor || Cutscene.ApertureEnabled) {
        const bool optionOn = QEngine && QEngine->OptionFlags[CHC_DEPTH_OF_FIELD] != 0;
        if (editor || optionOn) {
            const float f = Cutscene.GetFocusDistance();
            // An aperture of 22 or more gives 0 and an aperture of 0 gives 1; a larger k draws the
            // blur limits closer to the focus.
            const float k = 1.0f - Clamp(Cutscene.GetAperture() / 22.0f, 0.0f, 1.0f);
            // For f = 1000 and k = 0.5 the near limits are about 781.4 and 995.3 and the far ones
            // 1006.3 and 1291.4. The far side mirrors the near side at 4/3 of the distance, and
            // the four stay in rising order for k from 0 to 1.
            const float nearStart = Lerp(f - 428.57144f, f - 8.571428f, k);
            const float nearEnd = Lerp(f - 8.571428f, f - 0.85714287f, k);
            const float farStart = f + (f - nearEnd) * 1.3333334f;
            const float farEnd = f + (f - nearStart) * 1.3333334f;
            SetDepthOfField(true, k, nearStart, nearEnd, farStart, farEnd, k);
        } else {
            SetDepthOfField(false, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 0.0f);
        }
    }
}

float QDL_CameraController::ShotStart() const
{
    return Cutscene.GetSequenceStart(Cutscene.GetSequenceIndex());
}

// Length of the current shot; a cutscene without sequences counts as one shot lasting its whole
// duration.
float QDL_CameraController::ShotLength() const
{
    return Cutscene.HasSequences() ? Cutscene.GetSequenceLength() : Cutscene.GetDuration();
}

void QDL_CameraController::seekCutscene(float time)
{
    Cutscene.SetTime(time);                    // clamped; the resume index follows the clock
    // A step of zero seconds brings the cutscene to the new time without moving the clock on.
    UpdateCutscene(&Cutscene, 0.0f);
    if (!Controlled) {
        return;
    }
    qeFloat3 p, t, u;
    applyCutsceneSample(&p, &t, &u);
    // The sample carries the origin offset, which the stored camera must not, so it is taken off
    // before the frame is rebuilt.
    Controlled->Position = p - Offset();
    Controlled->TargetPoint = t - Offset();
    Controlled->Up = u;
    UpdateCameraFrame(Controlled);
}

// Every command except 0 and 9 stops playback first, so a seek leaves a still picture. Seek times
// are built from the start of the current shot.
void QDL_CameraController::cutsceneCommand(int32_t command)
{
    if (command != 0 && command != 9) {
        setCutscenePlaying(0);
    }
    const float start = ShotStart();
    switch (command) {
    case 0:
        setCutscenePlaying(1);
        CutsceneStep = 0;
        break;
    case 2:
        seekCutscene(start);
        break;
    case 3:
        // Stops a thousandth of a second short of the end, which keeps the time inside the shot:
        // start 4 and length 6 give 9.999.
        seekCutscene(start + ShotLength() - 0.001f);
        if (QEngine && QEngine->ApplicationKind == 2) {
            for (uint32_t i = 0; i < Cutscene.PlayedSounds.ElementNum(); i++) {
                StopMusic(Cutscene.PlayedSounds[i]->KeyName, -1, CUTSCENE_STOP_SOUND_CODE, 0.0f);
            }
            // The records are released only after the loop, because the loop reads the key names
            // from them.
            Cutscene.ReleasePlayedSounds();
        }
        break;
    case 4:
        seekCutscene(start + RoundToHundredth(Cutscene.GetPreviousKeyTime()));
        break;
    case 5:
        seekCutscene(start + RoundToHundredth(Cutscene.GetNextKeyTime()));
        break;
    case 6:
        seekCutscene(start + CutsceneCursorTime);
        break;
    case 7:
        seekCutscene(start + CutsceneCursorTime - 0.01f);
        break;
    case 8:
        seekCutscene(start + CutsceneCursorTime + 0.01f);
        break;
    case 9:
        setCutscenePlaying(1);
        // Makes update show one frame and then stop; command 0 clears this again for normal play.
        CutsceneStep = 1;
        break;
    default:
        break;                                 // 1 stops; other commands only stop
    }
}

// ---------------------------------------------------------------------------------
// Update

void QDL_CameraController::update(float dt)
{
    if (CutsceneMode == 1) {
        if (CutscenePlaying != 1) {
            return;
        }
        if (CutsceneStep == 1) {
            // The single frame shows the current moment, so the clock must not advance.
            dt = 0.0f;
        }
        UpdateCutscene(&Cutscene, dt);
        // The end is tested before sampling, so the camera keeps the picture of the frame before.
        if (Cutscene.GetTime() >= Cutscene.GetDuration()) {
            setCutscenePlaying(0);
            return;
        }
        if (!Controlled) {
            return;
        }
        qeFloat3 p, t, u;
        applyCutsceneSample(&p, &t, &u);
        Controlled->Position = p;
        Controlled->TargetPoint = t;
        Controlled->Up = u;
        // The frame is rebuilt while the positions still carry the offset; only afterwards is it
        // removed for storage.
        UpdateCameraFrameOffset(Controlled);
        Controlled->Position -= Offset();
        Controlled->TargetPoint -= Offset();
        if (CutsceneStep == 1) {
            setCutscenePlaying(0);
            CutsceneStep = 0;
        }
        return;
    }
    if (!Controlled) {
        return;
    }
    const qeFloat3 offset = Offset();
    Controlled->Position += offset;
    Controlled->TargetPoint += offset;

    // Up vector.
    if (UpVectorType == 1 && CameraPositionObject.Get()) {
        Camera.Up = Controlled->Up = CameraPositionObject.Up;
    } else if (UpVectorType == 2 && CameraTargetObject.Get()) {
        // Types 1 and 2 with an empty link match none of these branches, so the last up vector
        // stays in use.
        Camera.Up = Controlled->Up = CameraTargetObject.Up;
    } else if (UpVectorType == 0) {
        Camera.Up = Controlled->Up = qeFloat3(0, 1, 0);
    }

    // Position.
    const qeFloat3 oldPosition = Controlled->Position;
    // Mode 3 whose object is gone is not an orbit any more; the eye then goes to the last computed
    // Camera.Position through the straight branch.
    const bool orbit = PositionMode == 2 || (PositionMode == 3 && CameraPositionObject.Get());
    if (orbit) {
        // The centre has to be current before updateOrbit places the eye around it.
        updateOrbitCentre();
        updateOrbit();
    }
    {
        const qeFloat3& goal = Camera.Position;
        const qeFloat3 d = goal - Controlled->Position;
        const float e = GetEasedValue(Progress(PositionElapsed, PositionDuration), PositionEasing);
        if (orbit || PositionMode == 1) {
            if (Length(d) > MOVE_EPSILON && PositionElapsed < PositionDuration) {
                // In an orbit the goal moves every frame, so this glides from the recorded start
                // onto the circling point and meets it when the time is up.
                Controlled->Position = orbit ? LerpFloat3(PositionStart, goal, e)
                                             : Bezier(PositionStart, PositionControl1, PositionControl2, goal, e);
                PositionElapsed += dt;
                if (PositionDuration <= PositionElapsed) {
                    PositionElapsed = PositionDuration = 1.0f;
                }
            } else {
                // At rest the eye is put on the goal each frame, which makes it stick to a moving
                // orbit.
                Controlled->Position = goal;
                PositionElapsed = PositionDuration = 1.0f;
            }
        } else {
            bool stepped = false;
            if (Length(d) > MOVE_EPSILON && PositionElapsed < PositionDuration) {
                // Easing 3 steps from the present place at constant speed. The others compute the
                // eased place on the line from PositionStart and take the difference, so both
                // cases can share the overshoot test below.
                const qeFloat3 s = PositionEasing == 3 ? NormalizeFloat3(d) * (dt * PositionSpeed)
                                                       : LerpFloat3(PositionStart, goal, e) - Controlled->Position;
                // A step that would reach or pass the goal is not taken; the eye is set on the
                // goal instead. With 0.3 left, speed 5 and dt 0.1, the step of 0.5 snaps.
                if (Length(d) > Length(s)) {
                    Controlled->Position += s;
                    stepped = true;
                    PositionElapsed += dt;
                    if (PositionDuration <= PositionElapsed) {
                        PositionSpeed = 0.0f;
                        PositionElapsed = PositionDuration = 1.0f;
                    }
                }
            }
            if (!stepped) {
                Controlled->Position = goal;
                PositionElapsed = PositionDuration = 1.0f;
                PositionSpeed = 0.0f;
            }
        }
    }
    // The look point needs this frame's eye movement, so the eye has to be handled first.
    const qeFloat3 moved = Controlled->Position - oldPosition;

    // Look point.
    qeFloat3 targetPosition;
    const bool lookAtTarget = RotationMode == 3 && TargetPosition(CameraTargetObject, &targetPosition);
    if (lookAtTarget) {
        Camera.TargetPoint = targetPosition + offset;
    } else if (RotationMode == 2) {
        // Shifting the goal by the eye's own movement keeps the viewing direction while the camera
        // travels.
        Camera.TargetPoint += moved;
    }
    const qeFloat3& g = Camera.TargetPoint;
    const qeFloat3 d = g - Controlled->TargetPoint;
    const float e = GetEasedValue(Progress(RotationElapsed, RotationDuration), RotationEasing);
    if (lookAtTarget || RotationMode == 1) {
        if (Length(d) > MOVE_EPSILON && RotationElapsed < RotationDuration) {
            Controlled->TargetPoint = lookAtTarget ? LerpFloat3(LookStart, g, e)
                                                   : Bezier(LookStart, LookControl1, LookControl2, g, e);
            RotationElapsed += dt;
            if (RotationDuration < RotationElapsed) {
                RotationElapsed = RotationDuration = 1.0f;
            }
        } else {
            RotationElapsed = RotationDuration = 1.0f;
            Controlled->TargetPoint = g;
        }
    } else {
        bool stepped = false;
        if (Length(d) > MOVE_EPSILON && RotationElapsed < RotationDuration) {
            // Mode 2 steps at constant speed whatever the easing, since LookStart does not move
            // along with the shifted goal.
            const qeFloat3 s = RotationMode == 2 || RotationEasing == 3
                                   ? NormalizeFloat3(d) * (dt * RotationSpeed)
                                   : LerpFloat3(LookStart, g, e) - Controlled->TargetPoint;
            if (Length(d) > Length(s)) {
                Controlled->TargetPoint += s;
                stepped = true;
                RotationElapsed += dt;
                if (RotationDuration < RotationElapsed) {
                    RotationSpeed = 0.0f;
                    RotationElapsed = RotationDuration = 1.0f;
                }
            }
        }
        if (!stepped) {
            Controlled->TargetPoint = g;
            RotationElapsed = RotationDuration = 1.0f;
            RotationSpeed = 0.0f;
        }
    }
    UpdateCameraFrameOffset(Controlled);
    Controlled->Position -= offset;
    Controlled->TargetPoint -= offset;
}

// Puts all three timers at rest so that the zero-length update takes the eye and look point
// straight to their goals. In CutsceneMode 1 update returns before reaching them, and they take
// effect once that mode is left.
void QDL_CameraController::applyImmediately()
{
    PositionElapsed = PositionDuration = 1.0f;
    RotationElapsed = RotationDuration = 1.0f;
    OrbitDistanceElapsed = OrbitDistanceDuration = 1.0f;
    PositionSpeed = RotationSpeed = OrbitDistanceSpeed = 0.0f;
    update(0.0f);
}
