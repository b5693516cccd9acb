#pragma once
// The editor's camera controller: object orbit, top view, free camera, cutscene follow
// and the alternative free-fly movement, once per frame from the keyboard and the mouse;
// and the slow automatic drift that previews ambients.

#include "ShadewrightState.h"

// What one frame of input gives the controller.
struct EditorCameraInput {
    float dx = 0.0f, dy = 0.0f;                // mouse movement in pixels
    bool  wheelUp = false, wheelDown = false;
    bool  middlePressed = false, middleDown = false, rightDown = false;
    bool  cursorOverView = true;               // no panel or control under the cursor
    bool  cursorOverZoomList = false;          // over a list of panels 7 or 6 that takes the wheel
    bool  windowActive = true;
    bool  pageUp = false;
    bool  shipCameraActive = false;            // panel 8 visible and CHB_SHIP_FPC_ACTIVE on
    bool  editBoxTyping = false;               // a visible edit box takes typed text
    // held movement keys: A/left, D/right, W/up, S/down, R/PageUp, F/PageDown, Q, E
    bool  left = false, right = false, forward = false, back = false, up = false, down = false;
    bool  rollLeft = false, rollRight = false;
    float dt = 0.0f;                           // the controller's own frame time
};

// The camera of the given orbit values: position = target + d (sin b, -cos b sin a,
// cos b cos a) with a = pitch x 0.04 and b = -yaw x 0.04, up (0, cos a, sin a).
void     OrbitPlacement(const qeFloat3& target, float distance, float pitchValue, float yawValue, qeFloat3* position,
                        qeFloat3* up);
// Wheel down multiplies the distance by 1.1, then wheel up by 0.9.
float    ZoomOrbitDistance(float distance, bool wheelUp, bool wheelDown);
// Wheel up x 1.1, else wheel down x 0.909; kept between 0.0001 and 1000.
float    StepFlySpeed(float speed, bool wheelUp, bool wheelDown);

// One frame of the controller with the given input, on the engine camera.
void     UpdateEditorCameraWith(const EditorCameraInput& input);
// One frame from the engine input (the frame update calls this).
void     UpdateEditorCamera();
void     UpdateAutoCamera();
// The tools panel's switch of the alternative movement.
void     SetAlternativeCameraMovement(bool on);
