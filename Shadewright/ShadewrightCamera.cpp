/*
 * Turns a frame of keyboard and mouse input into a position, look point and up vector for the
 * engine camera. UpdateEditorCamera samples the input and hands it to UpdateEditorCameraWith,
 * which picks orbit, top view or flight from the shared editor camera state. Target in that state
 * changes meaning with the movement: orbit and top view look at it, while FreeFly puts the camera
 * on it. SetAlternativeCameraMovement therefore converts it when it switches. UpdateAutoCamera
 * shifts the camera and Target together, so its drift survives the next rebuild from Target.
 */
#include "ShadewrightCamera.h"
#include "QE_Ambient.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Windows.h"

#include <cmath>

void OrbitPlacement(const qeFloat3& target, float distance, float pitchValue, float yawValue, qeFloat3* position,
                    qeFloat3* up)
{
    // The angles are in radians. Pitch 0, yaw 0 and distance 10 put the camera at target + (0, 0,
    // 10) with up (0, 1, 0). The up vector is perpendicular to the offset at every angle, so the
    // orbit can pass over the top without the view degenerating.
    const float a = pitchValue * 0.04f;
    const float b = -yawValue * 0.04f;
    *position = target + qeFloat3(sinf(b), -cosf(b) * sinf(a), cosf(b) * cosf(a)) * distance;
    *up = qeFloat3(0.0f, cosf(a), sinf(a));
}

float ZoomOrbitDistance(float distance, bool wheelUp, bool wheelDown)
{
    // Each step is a tenth of the current distance, so zooming in slows near the target instead of
    // passing through it. With both flags set, 100 becomes 110 and then 99.
    if (wheelDown) {
        distance += distance * 0.1f;
    }
    if (wheelUp) {
        distance -= distance * 0.1f;
    }
    return distance;
}

float StepFlySpeed(float speed, bool wheelUp, bool wheelDown)
{
    if (wheelUp) {
        speed *= 1.1f;
    } else if (wheelDown) {
        speed *= 0.909f;
    }
    // The lower bound keeps the speed above zero, from where multiplying could never raise it
    // again.
    return speed < 0.0001f ? 0.0001f : speed > 1000.0f ? 1000.0f : speed;
}

static qeFloat3 Normalised(const qeFloat3& v)
{
    return SafeNormalizeFloat3(v);
}

// The free-fly movement; the free camera mode is the same with its own rules.
static void FreeFly(const EditorCameraInput& in, EditorCameraState& state, bool freeMode)
{
    CCamera& camera = QEngine->Camera;
    // The axes are rebuilt each frame from the camera itself, so FreeFly continues from whatever
    // view the camera was left with.
    qeFloat3 u = Normalised(camera.Up);
    qeFloat3 f = Normalised(camera.ViewDirection);
    qeFloat3 r = Normalised(CrossFloat3(u, f));
    bool look = false;
    if (freeMode) {
        look = in.middleDown;
    } else {
        // The alternative movement toggles looking with a press of the middle button; the free
        // camera looks only while the button is held.
        if (in.middlePressed) {
            state.MouseLook = !state.MouseLook;
        }
        look = state.MouseLook != 0;
    }
    if (look) {
        // Tilts the view direction by the mouse movement, then rebuilds the other two axes from it
        // so that the three stay perpendicular. 100 pixels sideways add 0.25 of r, a turn of about
        // 14 degrees.
        f = Normalised(f + r * (0.0025f * in.dx) + u * (-0.0025f * in.dy));
        r = Normalised(CrossFloat3(u, f));
        u = Normalised(CrossFloat3(f, r));
    }
    // In the free camera, letters typed into an edit box must not move the view. The alternative
    // movement tests only the window focus.
    const bool keysAllowed = in.windowActive && !(freeMode && in.editBoxTyping);
    if (keysAllowed && (in.rollLeft || in.rollRight)) {
        const float a = 0.7853975f * in.dt;
        const float s = (in.rollRight ? 1.0f : 0.0f) - (in.rollLeft ? 1.0f : 0.0f);
        const qeFloat3 u2 = u * cosf(a) + r * (s * sinf(a));
        const qeFloat3 r2 = r * cosf(a) + u * (s * sinf(a));
        u = u2;
        r = r2;
    }
    f = Normalised(f);
    r = Normalised(r);
    u = Normalised(u);
    state.FlySpeed = StepFlySpeed(state.FlySpeed, in.wheelUp, in.wheelDown);
    if (keysAllowed) {
        const float right = (in.right ? 1.0f : 0.0f) - (in.left ? 1.0f : 0.0f);
        const float forward = (in.forward ? 1.0f : 0.0f) - (in.back ? 1.0f : 0.0f);
        const float lift = (in.up ? 1.0f : 0.0f) - (in.down ? 1.0f : 0.0f);
        if (right != 0.0f || forward != 0.0f || lift != 0.0f) {
            // A FlySpeed of 1 moves 10 units a second along one axis. Opposite keys cancel to 0.
            state.Target += (r * right + f * forward + u * lift) * (state.FlySpeed * 10.0f * in.dt);
        }
    }
    SetCameraLookAt(&camera, state.Target, state.Target + f * 100.0f, u);
}

void UpdateEditorCameraWith(const EditorCameraInput& in)
{
    EditorCameraState& state = GetEditorCamera();
    // Cleared before the early returns below, so the alternative movement starts with mouse look
    // off when it is next switched on.
    if (!state.AlternativeMovement) {
        state.MouseLook = 0;
    }
    if (in.shipCameraActive) {
        return;
    }
    // Outside the alternative movement, a held Page Up stops the controller for the frame: no
    // orbit, zoom or flight.
    if (in.windowActive && in.pageUp && !state.AlternativeMovement) {
        return;
    }
    CCamera& camera = QEngine->Camera;
    if (state.AlternativeMovement) {
        FreeFly(in, state, false);
        return;
    }
    switch (state.Mode) {
    case 0:
    case 1: {
        // The wheel zooms only over the free view, so scrolling a list does not also change the
        // distance. Orbit and top view share OrbitDistance.
        if (!in.cursorOverZoomList && in.cursorOverView) {
            state.OrbitDistance = ZoomOrbitDistance(state.OrbitDistance, in.wheelUp, in.wheelDown);
        }
        const float d = state.OrbitDistance;
        if (state.Mode == 0) {
            if (in.middleDown) {
                // One pixel changes the value by 0.2, which OrbitPlacement turns into 0.008
                // radians.
                state.OrbitPitch -= in.dy * 0.2f;
                state.OrbitYaw -= in.dx * 0.2f;
            }
            if (in.rightDown) {
                // s and t span the view plane, taken from the camera as the last update left it.
                // The shift grows with the distance: at 100 one pixel moves Target by 0.2, at 10
                // by 0.02, so panning feels alike at each zoom.
                const qeFloat3 look = camera.TargetPoint - camera.Position;
                const qeFloat3 s = Normalised(CrossFloat3(look, camera.Up));
                const qeFloat3 t = Normalised(CrossFloat3(look, s));
                state.Target += s * (0.002f * d * in.dx) + t * (-0.002f * d * in.dy);
            }
            qeFloat3 position, up;
            OrbitPlacement(state.Target, d, state.OrbitPitch, state.OrbitYaw, &position, &up);
            SetCameraLookAt(&camera, position, state.Target, up);
        } else {
            if (in.rightDown) {
                state.Target.x -= 0.002f * d * in.dx;
                state.Target.z += 0.002f * d * in.dy;
            }
            // The look point lies 100 below Target, so the direction stays straight down however
            // small d gets. Up is +z because the y axis is the line of sight here.
            SetCameraLookAt(&camera, state.Target + qeFloat3(0.0f, d, 0.0f), state.Target - qeFloat3(0.0f, 100.0f, 0.0f),
                            qeFloat3(0.0f, 0.0f, 1.0f));
        }
        break;
    }
    case 2:
        FreeFly(in, state, true);
        break;
    default:
        // Target then already holds the camera position, as FreeFly expects.
        state.Target = camera.Position;        // the cutscene drives the camera
        break;
    }
}

static bool AnyEditBoxTyping()
{
    int32_t panel = -1;
    return IsEditBoxFocused(&panel);
}

static bool ListUnderCursor(int32_t panelId, const wChar* key)
{
    CGuiPanel* panel = EditorPanel(panelId);
    if (!panel || !panel->Visible) {
        return false;
    }
    bool missing = false;
    // The first list with the key decides the answer, even when it is hidden.
    for (uint32_t i = 0; i < panel->ListBox.ElementNum(); i++) {
        CListBox* list = panel->ListBox[i];
        if (list && wcscmp(list->KeyName, key) == 0) {
            return list->Visible && list->IsMouseOver();
        }
    }
    (void)missing;
    return false;
}

void UpdateEditorCamera()
{
    EditorCameraState& state = GetEditorCamera();
    const int64_t now = GetTimeMicroseconds();
    EditorCameraInput in;
    // A FrameClock of 0 marks the first call, which gets a frame time of 0. The clock is stored
    // before the controller can return early, so the time spent under the ship camera does not
    // arrive later as one large step.
    in.dt = state.FrameClock == 0 ? 0.0f : (float)((double)(now - state.FrameClock) / 1000000.0);
    state.FrameClock = now;
    in.dx = (float)Input.frameX;
    in.dy = (float)Input.frameY;
    in.wheelUp = Input.Cursor.wheelUp != 0;
    in.wheelDown = Input.Cursor.wheelDown != 0;
    in.middlePressed = Input.Cursor.middlePressed != 0;
    in.middleDown = Input.Cursor.middleDown != 0;
    in.rightDown = Input.Cursor.rightDown != 0;
    in.cursorOverView = GuiMouseFree;
    in.cursorOverZoomList = ListUnderCursor(EP_ASSEMBLY, L"LSB_ASSEMBLYPARTS") ||
                            ListUnderCursor(EP_ASSEMBLY, L"LSB_MODELLOD") || ListUnderCursor(EP_PARTICLE, L"LSB_FORCELIST");
    in.windowActive = GetEditorState().WindowHasFocus != 0;
    in.pageUp = IsKeyDownWhenFocused(VK_PRIOR);
    if (IsEditorPanelVisible(EP_SHIP)) {
        CCheckBox* ship = EditorPanel(EP_TOOLBAR) ? EditorPanel(EP_TOOLBAR)->GetCheckBox(L"CHB_SHIP_FPC_ACTIVE") : nullptr;
        in.shipCameraActive = ship && ship->Checked;
    }
    in.editBoxTyping = AnyEditBoxTyping();
    in.left = IsKeyDownWhenFocused('A') || IsKeyDownWhenFocused(VK_LEFT);
    in.right = IsKeyDownWhenFocused('D') || IsKeyDownWhenFocused(VK_RIGHT);
    in.forward = IsKeyDownWhenFocused('W') || IsKeyDownWhenFocused(VK_UP);
    in.back = IsKeyDownWhenFocused('S') || IsKeyDownWhenFocused(VK_DOWN);
    in.up = IsKeyDownWhenFocused('R') || IsKeyDownWhenFocused(VK_PRIOR);
    in.down = IsKeyDownWhenFocused('F') || IsKeyDownWhenFocused(VK_NEXT);
    in.rollLeft = IsKeyDownWhenFocused('Q');
    in.rollRight = IsKeyDownWhenFocused('E');
    UpdateEditorCameraWith(in);
}

/*
================
UpdateAutoCamera

With the auto camera off the reset bound of the cycle timer divides by zero: the timer
then only advances (and is reset by a rate of 0 or less).
================
*/
void UpdateAutoCamera()
{
    const qeAmbient* ambient = GetCurrentAmbient(&QEngine->AmbientMixer);
    const float dt = QEngine->FrameDelta;
    float v = 0.0f;
    if (ambient && ambient->ObjectFlags[0] == 1) {
        const float t = (float)QEngine->RunTime;
        // The speed swings between 10 and 210 and is 110 where the sine is 0.
        v = (0.5f * sinf(0.1f * t) + 0.5f) * 200.0f + 10.0f;
        const qeFloat3 step = Normalised(QEngine->Camera.ViewDirection) * (v * dt);
        QEngine->Camera.Position += step;
        GetEditorCamera().Target += step;
    }
    float& timer = QEngine->AmbientCycleTimer;
    timer += dt;
    float rate = ambient ? ambient->CycleRate : 0.0f;
    // No ambient also gives a rate of 0, so the timer is held at 0 in that case too.
    if (rate <= 0.0f) {
        timer = 0.0f;
        rate = 0.05f;
    }
    // The v > 0 test comes first and guards the division. At a rate of 0.05 the bound is 20 x 0.7
    // = 14 for v = 10 and about 8.3 for v = 210, so a faster drift resets the timer sooner.
    if (v > 0.0f && timer > (1.0f / rate) * (0.7f - 0.3f * std::max(0.0f, v - 10.0f) / v)) {
        timer = 0.0f;
    }
}

void SetAlternativeCameraMovement(bool on)
{
    EditorCameraState& state = GetEditorCamera();
    CCamera& camera = QEngine->Camera;
    if (on) {
        // FreeFly places the camera at Target, so starting from the current position avoids a
        // jump.
        state.Target = camera.Position;
    } else {
        // Orbiting needs a point to look at, so Target goes OrbitDistance ahead along the current
        // view.
        state.Target = camera.Position + Normalised(camera.ViewDirection) * state.OrbitDistance;
    }
    state.AlternativeMovement = on ? 1 : 0;
    GetEditorSettings().AlternativeCameraMovement = on ? 1 : 0;
}
