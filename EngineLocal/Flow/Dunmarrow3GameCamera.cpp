/*
 * Moves the engine's camera once per update: the game state and CameraMode choose between the
 * strategy camera, the free camera and a playing cutscene. The ground target and the tilt are kept
 * in the camera's ControlValues, while drags, ramps and pending turns live in CameraControl and
 * carry over between frames. In the strategy camera input changes these values first, and the eye
 * is then worked out from them. The target and tilt setters only store values for the next update
 * to read. Resetting makes the next strategy update jump to its place instead of gliding.
 */
#include "Dunmarrow3GameCamera.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3Tutorial.h"
#include "Morvane_Terrain.h"
#include "QE_GUI_Cursor.h"
#include "QE_GUI_Panel.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_CameraController.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "QE_KeyNames.h"
#include "QE_Options.h"

#include <cmath>
#include <cstring>

CameraControlState CameraControl;

const float CAMERA_FOCUS_JUMP = -1000.0f;     // a focus point this low jumps to the curve at once

// Keyboard scan codes of the input record used by the cheat and free-camera keys.
const int SCAN_LCONTROL = 0x1D;
const int SCAN_LSHIFT   = 0x2A;
const int SCAN_RSHIFT   = 0x36;
const int SCAN_MINUS    = 0x4A;                // numeric pad minus: slower
const int SCAN_PLUS     = 0x4E;                // numeric pad plus: faster

// Panels that take the player's input away from the camera.
const int PANEL_CAMERA_BLOCK_A = 34;
const int PANEL_CAMERA_BLOCK_B = 37;
const int PANEL_CAMERA_BLOCK_C = 30;

static float ReadControlValue(const CCamera* camera, int index)
{
    // Copies the bytes as they are, with no numeric conversion. Slots 0, 1 and 2 (target x, target
    // z, tilt) must therefore be written through WriteControlValue and read through here.
    float value;
    memcpy(&value, &camera->ControlValues[index], sizeof(value));
    return value;
}

static void WriteControlValue(CCamera* camera, int index, float value)
{
    memcpy(&camera->ControlValues[index], &value, sizeof(value));
}

float GetCameraTargetX(const CCamera* camera) { return ReadControlValue(camera, 0); }
float GetCameraTargetZ(const CCamera* camera) { return ReadControlValue(camera, 1); }
float GetCameraTilt(const CCamera* camera) { return ReadControlValue(camera, 2); }

void SetCameraTarget(CCamera* camera, float x, float z)
{
    // No map limits are applied here. They come with the next pan, which clamps the target
    // together with its movement.
    WriteControlValue(camera, 0, x);
    WriteControlValue(camera, 1, z);
}

void SetCameraTilt(CCamera* camera, float tilt)
{
    WriteControlValue(camera, 2, tilt);
}

float GetTerrainMinimumZoom(float height)
{
    // The bounds are exclusive at the top, so a height of exactly 14 already gives 0.5. The result
    // never falls as the height grows, which the descent logic of the strategy camera builds on.
    if (height <= 0.0f) return 0.2f;
    if (height < 14.0f) return 0.4f;
    if (height < 20.0f) return 0.5f;
    if (height < 30.0f) return 0.6f;
    if (height < 55.0f) return 0.7f;
    if (height < 100.0f) return 0.8f;
    if (height < 160.0f) return 0.9f;
    return 1.0f;
}

static bool Action(int action, int mode = 0)
{
    return GetActionState(action, mode, nullptr);
}

static float ActionValue(int action)
{
    // Starts at zero, so an action that reports no value counts as no movement.
    float value = 0.0f;
    GetActionState(action, 0, &value);
    return value;
}

// True when the binding of that name is bound to that key (the wheel): then the wheel
// zooms; otherwise the zoom action does.
static bool BindingIsKey(const wChar* bindingName, const wChar* keyName)
{
    const OptionKeyBind* binding = QEngine->Options.FindKeybind(bindingName);
    // An unknown binding counts as not on the wheel, which sends the caller to the zoom action.
    if (!binding) {
        return false;
    }
    wChar name[KEY_NAME_CAPACITY];
    GetKeyName(name, binding->GetKeybind());
    return wcscmp(name, keyName) == 0;
}

static bool InputBlocked()
{
    return GameGlobal.GameStatus == 1 || GameGlobal.GameOverLock || IsPanelVisible(PANEL_CAMERA_BLOCK_A) ||
           IsPanelVisible(PANEL_CAMERA_BLOCK_B) || IsPanelVisible(PANEL_CAMERA_BLOCK_C);
}

static void UpdateZoomSteps(CCamera* camera)
{
    const bool wheelFree = MouseWheelFree;
    bool zoomIn;
    if (BindingIsKey(L"KEY_UI_ALT_UP", L"SCROLLUP")) {
        zoomIn = wheelFree && Input.WheelUp;
    } else {
        zoomIn = Action(29, 1);
    }
    if (zoomIn) {
        camera->Zoom -= 0.1f;
        // ZoomGoal records the player's own choice, as opposed to a zoom forced by the ground.
        // Each step sets both.
        camera->ZoomGoal = camera->Zoom;
        if (camera->Zoom < camera->MinimumZoom) {
            // At the limit both values take the limit and the tutorial step is not completed. With
            // a minimum of 0.4, a step from 0.45 gives 0.35 and ends at 0.4. The minimum is the
            // one found in the previous frame, as the ground is measured after the input.
            camera->Zoom = camera->ZoomGoal = camera->MinimumZoom;
        } else {
            CompleteTutorialStepIfCurrent(3);
        }
    }
    bool zoomOut;
    if (BindingIsKey(L"KEY_UI_ALT_DOWN", L"SCROLLDOWN")) {
        zoomOut = wheelFree && Input.WheelDown;
    } else {
        zoomOut = Action(30, 1);
    }
    if (zoomOut) {
        camera->Zoom += 0.1f;
        camera->ZoomGoal = camera->Zoom;
        // ControlScale is the upper end of the zoom, treated like the minimum above.
        if (camera->Zoom > camera->ControlScale) {
            camera->Zoom = camera->ZoomGoal = camera->ControlScale;
        } else {
            CompleteTutorialStepIfCurrent(3);
        }
    }
}

/*
================
UpdateStrategyCamera

The eye sits at the isometric curve's offset from an eased target, turned by the yaw.
Input moves the target, the yaw, the tilt and the zoom; the ground under the camera
raises the zoom so that the eye never sinks into a hill.
================
*/
static void UpdateStrategyCamera(CCamera* camera, float dt)
{
    CameraControlState& state = CameraControl;
    // The step is 1 at 60 frames a second and 2 at 30, so yaw and pan cover the same way at either
    // rate.
    const float step = dt * 60.0f;
    QE_EngineGlobalClass* engine = QEngine;

    // 1. Focus eases towards the curve's offset at this zoom.
    const qeFloat3 q = engine->IsometryCameraGraph.GetValue(camera->Zoom);
    const float oldFocusY = camera->FocusPoint.y;
    // Each frame closes a tenth of the gap, so about 35 percent of it is left after ten frames.
    // The snap below ends the approach, which would otherwise never quite arrive.
    camera->FocusPoint = camera->FocusPoint * 0.9f + q * 0.1f;
    // The reset functions put the height at -1000, far below this bound, to ask for a jump.
    if (LengthFloat3(camera->FocusPoint - q) < 0.05f || oldFocusY < -100.0f) {
        camera->FocusPoint = q;
    }

    // 2. Directions on the ground.
    float sine, cosine;
    // One unit of yaw is 0.02 radians, so a full turn is about 314 units. At yaw 0 forward is +z
    // and right is +x.
    ScalarSinCos(&sine, &cosine, camera->Yaw * 0.02f);
    const qeFloat3 forward(sine, 0.0f, cosine);
    const qeFloat3 right(cosine, 0.0f, -sine);

    float a = 0.0f, b = 0.0f;
    bool pan = false;
    if (InputBlocked()) {
        // 3. Blocked: drags end, the cursor comes back over the blocking panels.
        state.RotationDrag = 0;
        state.PanDrag = 0;
        if (IsPanelVisible(PANEL_CAMERA_BLOCK_A) || IsPanelVisible(PANEL_CAMERA_BLOCK_B)) {
            Input.cursorLocked = 0;
        }
    } else {
        const float s = engine->Settings.CameraSensitivity;
        const float dx = (float)Input.frameX;
        const float dy = (float)Input.frameY;
        const MouseCursor& mouse = Input.Cursor;

        // 4. Tilt.
        const float k1 = 0.129f - (s - 0.1f) * 0.1433319f + (s - 0.1f) * 0.199998f;
        float tilt = GetCameraTilt(camera);
        // Movement of a single count is ignored, so a small tremble while turning with the middle
        // button does not tilt the view. The cap of 0.98 keeps the eye from standing exactly over
        // the target, where the view direction would be parallel to the up vector.
        if (mouse.middleDown && std::fabs(dy) > 1.0f) {
            tilt = Clamp(tilt + k1 * engine->FrameDelta * dy, 0.0f, 0.98f);
        }
        if (Action(72)) {
            tilt = MaxFloat(tilt - 1.2f * engine->FrameDelta, 0.0f);
        }
        if (Action(73)) {
            tilt = tilt + 1.2f * engine->FrameDelta;
            if (tilt > 0.98f) {
                tilt = 0.98f;
            }
        }
        SetCameraTilt(camera, tilt);

        // 5. Zoom steps; Shift in the editor belongs to the editor's brushes.
        const bool shift = Input.keyStates[SCAN_LSHIFT].down || Input.keyStates[SCAN_RSHIFT].down;
        if (!(shift && GameGlobal.EditorMode)) {
            UpdateZoomSteps(camera);
        }

        // 6. Rotation.
        if (!InputBlocked()) {
            const bool wheelFree = MouseWheelFree;
            // MouseWheelFree matters only at the press. A drag that has begun goes on even if the
            // flag drops.
            if (mouse.middlePressed && wheelFree) {
                state.RotationDrag = 1;
                state.DragAnchor = mouse.virtualPos;
                Input.cursorLocked = 1;
            }
            if (mouse.middleReleased) {
                state.RotationDrag = 0;
                // The cursor goes back to where the drag began, since it was locked while the
                // mouse turned the camera.
                SetCursorPoint(&Input.Cursor, state.DragAnchor);
                Input.cursorLocked = 0;
            }
            if (engine->OptionFlags[CHC_CHEATSENABLED]) {
                // The reference picks which speed the keypad changes: pan with left Control, yaw
                // without it. The factors are not inverse, so one plus and one minus leave 1.1 *
                // 0.9 = 0.99 of the speed.
                float& factor = Input.keyStates[SCAN_LCONTROL].down ? state.PanSpeedFactor : state.YawSpeedFactor;
                if (Input.keyStates[SCAN_PLUS].pressed) factor *= 1.1f;
                if (Input.keyStates[SCAN_MINUS].pressed) factor *= 0.9f;
            }
            if (state.RotationDrag && mouse.middleDown) {
                camera->Yaw += (0.258f - (s - 0.1f) * 0.2866638f + (s - 0.1f) * 0.399996f) * state.YawSpeedFactor *
                               step * dx;
                if (dx != 0.0f) {
                    CompleteTutorialStepIfCurrent(4);
                }
            } else {
                // Without a mouse drag the camera turns by RotationSpeed, so the two sources never
                // add up in one frame.
                camera->Yaw += 0.2f * state.YawSpeedFactor * step * camera->RotationSpeed;
            }
        }

        // 7. Pan step in camera space.
        const float k2 = 0.4f + (s - 0.1f) * (1.1111f - 0.44443998f);
        // Panning slows as the camera comes closer. The factor 0.08 + z is 1.04 at zoom 1 and 0.56
        // at zoom 0.5.
        const float z = camera->Zoom * 0.96f;
        if (mouse.rightPressed && MouseWheelFree) {
            state.PanDrag = 1;
        }
        if (mouse.rightReleased) {
            state.PanDrag = 0;
        }
        const float panInput = LengthFloat2(camera->PanInput);
        // While the right button is down the mouse alone decides the movement. PanInput can start
        // the pan here, but its amount is used only in the branch below.
        if (mouse.rightDown && (state.PanDrag || panInput > 1e-4f)) {
            SelectCursor(1);                   // the pan hand
            a = (0.08f + z) * dx * s;
            b = (-0.08f - z) * dy * s;
            pan = true;
            if (a != 0.0f || b != 0.0f) {
                CompleteTutorialStepIfCurrent(2);
            }
        } else if (panInput > 1e-4f && !mouse.rightDown) {
            a = (0.08f + z) * camera->PanInput.x * k2;
            b = (-0.08f - z) * camera->PanInput.y * k2;
            pan = true;
        }
    }

    // 8. Pan ramp and the zoom-dependent map limits. A frame without a pan restarts the
    // ramp, so that every new movement starts gently.
    if (!pan) {
        // Together with the branch below this gives a tenth of the speed in the first moving
        // frame, two tenths in the second and full speed from the tenth on. A held button without
        // movement also starts the ramp over.
        state.PanRamp = 0;
    } else {
        float scale = 1.0f;
        if (LengthFloat3(qeFloat3(a, 0.0f, b)) > 0.001f) {
            if (state.PanRamp < 10) {
                state.PanRamp++;
            }
            scale = state.PanRamp * 0.1f;
        } else {
            state.PanRamp = 0;
        }
        const qeFloat3 delta = (right * (a * scale) + forward * (b * scale)) * (step * state.PanSpeedFactor);
        // The closer the camera, the further its target may go. At zoom 0.5 the border is 40, so x
        // runs from -530 to 390 and z from -530 to 410; at zoom 1 nothing is added.
        const float border = (1.0f - camera->Zoom) * 80.0f;
        const float x = Clamp(GetCameraTargetX(camera) + delta.x, -490.0f - border, border + 350.0f);
        const float zt = Clamp(GetCameraTargetZ(camera) + delta.z, -490.0f - border, border + 370.0f);
        SetCameraTarget(camera, x, zt);
    }

    // 9. The eased target follows the target over ten frames.
    const qeFloat3 target(GetCameraTargetX(camera), 0.0f, GetCameraTargetZ(camera));
    // The first frame after a reset takes the target as it is, so the camera does not sweep in
    // from its old place.
    if (!state.EasedTargetSet) {
        state.EasedTarget = target;
        state.EasedTargetSet = 1;
    }
    if (LengthFloat3(target - state.EasedTarget) > 0.001f) {
        if (state.EasedTargetCounter < 10) {
            state.EasedTargetCounter++;
        }
        // The share grows by a tenth each frame. A target 100 away leaves 90 after the first frame
        // and 72 after the second, and the tenth closes the gap. While the target keeps moving the
        // counter stays at 10 and the eye follows without delay.
        state.EasedTarget = state.EasedTarget + (target - state.EasedTarget) * (state.EasedTargetCounter * 0.1f);
    } else {
        state.EasedTargetCounter = 0;
        state.EasedTarget = target;
    }

    // 10. The eye; the tilt pulls it over the target.
    const qeFloat3 e = state.EasedTarget;
    // The focus point is an offset in the camera's own axes: x to the right, y up, z forward.
    // Turning it by the yaw makes the eye circle the target.
    const qeFloat3 r = right * camera->FocusPoint.x + qeFloat3(0.0f, 1.0f, 0.0f) * camera->FocusPoint.y +
                       forward * camera->FocusPoint.z;
    const float tilt = GetCameraTilt(camera);
    // The tilt shortens only the horizontal offset. At 0.5 the eye is half as far away on the
    // ground but just as high, so it looks down more steeply.
    const qeFloat3 eye(Lerp(e.x + r.x, e.x, tilt), e.y + r.y, Lerp(e.z + r.z, e.z, tilt));
    SetCameraLookAt(camera, eye, e, qeFloat3(0.0f, 1.0f, 0.0f));
    if (state.RotationDrag || state.PanDrag) {
        camera->ControlFlag = 1;
    }

    // 11. The ground under the camera sets the least zoom.
    const float height = state.TerrainHeight ? state.TerrainHeight(camera->Position.x, camera->Position.z)
                                             : GetTerrain()->GetTerrainHeight(camera->Position.x, camera->Position.z);
    const float minimum = GetTerrainMinimumZoom(height);
    camera->MinimumZoom = minimum;
    if (height > 0.0f && camera->Zoom < minimum) {
        // ZoomGoal is left alone, so the player's choice survives the hill. Step 1 has already
        // read the zoom for this frame, so the higher value shows in the next one.
        camera->Zoom = minimum;
    }

    // 12. Coming down from a hill lowers the zoom again, but never below the player's choice.
    float& lastZoom = camera->ZoomLimits[0];
    float& minimumAtLastZoom = camera->ZoomLimits[1];
    float& lastFollowedMinimum = camera->ZoomLimits[2];
    // Suppose the player chose 0.5 and a hill forced 0.7. When the minimum drops to 0.6 the zoom
    // still equals the old minimum, so it follows to 0.6, provided 0.6 was not the last value
    // followed. A minimum of 0.4 lies below the choice and is not followed. The exact comparison
    // works because the zoom was copied from the minimum.
    if (minimumAtLastZoom > minimum && camera->Zoom == minimumAtLastZoom && minimum >= camera->ZoomGoal &&
        minimum != lastFollowedMinimum) {
        camera->Zoom = minimum;
        lastFollowedMinimum = minimum;
    }
    // Has to come after the test above, which needs the minimum from before this frame's change.
    if (camera->Zoom != lastZoom) {
        lastZoom = camera->Zoom;
        minimumAtLastZoom = minimum;
    }
}

/*
================
UpdateFreeCamera

Flies with the movement actions and turns with the mouse or the pad; the smoothing
blends the turned direction in and spends that share of the accumulated turn.
================
*/
static void UpdateFreeCamera(CCamera* camera, float dt)
{
    CameraControlState& state = CameraControl;
    QE_EngineGlobalClass* engine = QEngine;
    // The free camera flies on the bound actions even while the rest of the game has them
    // switched off (the on-screen keyboard, a running panel); the gate gets its value back.
    const uint8_t actionInput = engine->Options.ActionInputEnabled;
    engine->Options.ActionInputEnabled = 1;
    // The axes come from the camera's present view, so flying and turning are relative to where it
    // looks. The target point must differ from the position, and the up vector must not be
    // parallel to the view, or there is no direction to normalise.
    const qeFloat3 f = NormalizeFloat3(camera->TargetPoint - camera->Position);
    const qeFloat3 u = camera->Up;
    const qeFloat3 r = NormalizeFloat3(CrossFloat3(u, f));

    if (Input.keyStates[SCAN_LSHIFT].down) {
        if (Input.keyStates[SCAN_PLUS].pressed) state.FreeSmoothing = Clamp(state.FreeSmoothing + 0.01f, 0.0f, 1.0f);
        if (Input.keyStates[SCAN_MINUS].pressed) state.FreeSmoothing = Clamp(state.FreeSmoothing - 0.01f, 0.0f, 1.0f);
    } else {
        // 1.25 and 0.8 are inverse, so one press of each gives back the old speed.
        if (Input.keyStates[SCAN_PLUS].pressed) state.FreeSpeed *= 1.25f;
        if (Input.keyStates[SCAN_MINUS].pressed) state.FreeSpeed *= 0.8f;
    }
    const float l = engine->InputDeviceKind != 0 ? engine->Settings.ControllerSensitivity : 1.0f;
    qeFloat3 move;
    struct Direction { int Action; qeFloat3 Vector; };
    const Direction directions[4] = { { 4, f }, { 5, f.Negate() }, { 1, r }, { 0, r.Negate() } };
    for (const Direction& d : directions) {
        float v = 0.0f;
        if (GetActionState(d.Action, 0, &v)) {
            move += d.Vector * (dt * state.FreeSpeed);
        }
        // A reported value adds to the movement of an active action, so an input that gives both
        // counts twice over. Only the value part is scaled by the controller sensitivity.
        if (std::fabs(v) > 0.01f) {
            move += d.Vector * (dt * state.FreeSpeed * v * l);
        }
    }
    // The roll is worked out anew each frame and not smoothed, while pitch and yaw collect in the
    // state.
    float roll = 0.0f;
    if (Action(6)) roll += 0.02f;
    if (Action(7)) roll -= 0.02f;
    roll += 0.02f * ActionValue(6) * l - 0.02f * ActionValue(7) * l;
    if (engine->InputDeviceKind != 0) {
        if (Action(10)) state.FreeYaw -= 0.02f;
        if (Action(11)) state.FreeYaw += 0.02f;
        state.FreeYaw += -0.02f * ActionValue(10) * l + 0.02f * ActionValue(11) * l;
    } else {
        state.FreeYaw += (float)Input.frameX * 0.004f;
        state.FreePitch += (float)Input.frameY * 0.0015f;
    }

    const qeFloat3 position = camera->Position + move;
    const qeFloat4 pitchTurn = QuaternionRotationNormal(r, state.FreePitch);
    const qeFloat4 yawTurn = QuaternionRotationNormal(u, state.FreeYaw);
    const qeFloat4 rollTurn = QuaternionRotationNormal(f, roll);
    qeFloat3 turned = RotateFloat3ByQuaternion(RotateFloat3ByQuaternion(f, pitchTurn), yawTurn);
    const qeFloat3 up = RotateFloat3ByQuaternion(RotateFloat3ByQuaternion(u, pitchTurn), rollTurn);
    const float smoothing = state.FreeSmoothing;
    const qeFloat3 direction(Lerp(f.x, turned.x, smoothing), Lerp(f.y, turned.y, smoothing),
                             Lerp(f.z, turned.z, smoothing));
    SetCameraLookTo(camera, position, direction, up);
    // With a smoothing of 0.2 and a pending yaw of 0.5, the direction goes a fifth of the way and
    // 0.4 stays for later frames. At 1 the turn is used up at once; at 0 the direction does not
    // change.
    state.FreePitch -= smoothing * state.FreePitch;
    state.FreeYaw -= smoothing * state.FreeYaw;
    // A return added above this line would leave the gate open for the rest of the game.
    engine->Options.ActionInputEnabled = actionInput;
}

static void TakeOverSteadyView(CCamera* camera)
{
    MatrixTranspose(camera->Matrix1, camera->SteadyView);
    // Copied after the transpose, so both matrices leave here equal.
    camera->Matrix4 = camera->Matrix1;
}

void ResetGameCamera()
{
    CameraControlState& state = CameraControl;
    state.RotationDrag = 0;
    state.PanDrag = 0;
    state.PanRamp = 0;
    // Clearing this flag, with the focus height below, makes the next strategy update jump. Yaw,
    // tilt, zoom and the speed factors are kept.
    state.EasedTargetSet = 0;
    state.EasedTargetCounter = 0;
    state.FreePitch = 0.0f;
    state.FreeYaw = 0.0f;
    // The state above is reset even before the engine object exists; only the camera's own fields
    // need it.
    if (QEngine) {
        QEngine->Camera.FocusPoint.y = CAMERA_FOCUS_JUMP;
        QEngine->Camera.ControlFlag = 0;
    }
}

void StopGameCameraMotion()
{
    if (!QEngine) {
        return;
    }
    // These are the inputs that go on moving the camera without a mouse drag. The drags and the
    // easing are not touched, so a glide already under way still ends at its target.
    QEngine->Camera.PanInput = qeFloat2(0.0f, 0.0f);
    QEngine->Camera.RotationSpeed = 0.0f;
}

void SetCameraStartValues(const qeFloat3& startPosition)
{
    if (!QEngine) {
        return;
    }
    // The y of the start position is not used, because the eye's height comes from the zoom curve.
    SetCameraTarget(&QEngine->Camera, startPosition.x, startPosition.z);
    QEngine->Camera.FocusPoint.y = CAMERA_FOCUS_JUMP;
    CameraControl.EasedTargetSet = 0;
    CameraControl.EasedTargetCounter = 0;
}

/*
================
UpdateGameCamera
================
*/
bool UpdateGameCamera(Frustum* frustum)
{
    QE_EngineGlobalClass* engine = QEngine;
    CCamera* camera = &engine->Camera;
    camera->ControlFlag = 0;
    // The limits keep one long frame from throwing the camera across the map: a frame of half a
    // second counts as 0.1, which is a step of 6.
    const float dt = Clamp(engine->MeanFrameDelta, 0.01f, 0.1f);

    if (GameGlobal.GameFlowState == EGPS_INGAME && GameGlobal.CameraMode == 0) {
        // This branch leaves before the common part, so the frustums, the held time of the left
        // button and the script requests are not touched here.
        UpdateStrategyCamera(camera, dt);
        return false;
    }
    if (GameGlobal.CameraMode == 5) {
        return false;
    }
    camera->Flag = 0;
    GameGlobal.CameraOneShot = 0;
    if (!GameGlobal.ScriptCameraHold) {
        // Moves a tenth of the gap per update: from 100 towards 200 it goes to 110, then 119. A
        // script hold freezes the distance.
        GameGlobal.CameraDistance = GameGlobal.CameraDistance * 0.9f + GameGlobal.CameraTargetDistance * 0.1f;
    }
    if (Input.Cursor.leftPressed) {
        // The frame of the press counts as zero, and the time after release stays until the next
        // press.
        engine->LeftButtonHeldTime = 0.0f;
    } else if (Input.Cursor.leftDown) {
        engine->LeftButtonHeldTime += dt;
    }
    if (GameGlobal.CameraMode == 4) {
        UpdateFreeCamera(camera, dt);
        TakeOverSteadyView(camera);
    } else if (GameGlobal.CameraMode == 3) {
        // A playing cutscene moves on by the frame's step; the script camera's other moves
        // go at its script's commands.
        if (CameraController.CutsceneMode == 1 && CameraController.isCutscenePlaying()) {
            CameraController.update(engine->FrameDelta);
        }
        TakeOverSteadyView(camera);
    }
    // Cleared only after the camera modes have run, so a request lasts for one such update.
    GameGlobal.ScriptCameraRequests[0] = 0;
    GameGlobal.ScriptCameraRequests[1] = 0;
    if (frustum) {
        // The frustums come last, so they are built from matrices that already hold this frame's
        // movement. The caller's frustum is optional; the shared one is built in any case.
        BuildFrustumFromMatrix(frustum, camera->ViewProjection);
    }
    BuildFrustumFromMatrix(&GameGlobal.ViewFrustum, camera->ViewFarProjection);
    return false;
}
