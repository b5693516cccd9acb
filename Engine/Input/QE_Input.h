#pragma once
// The process-wide input object: keyboard and mouse through DirectInput, the cursor
// (software or system), one XInput pad and the HID flight sticks read through raw
// input, all mapped to one code space:
//   0..255 keyboard scan codes, 256/257 wheel up/down, 258..260 left/right/middle
//   button, 261..265 buttons 4..8, 266..275 pad stick and trigger directions,
//   278..309 pad buttons, 310..317 direction pad, 318..445 flight-stick positions,
//   446..480 flight-stick axis directions (478 is "unbound").
// Every device read goes through the input backend (QE_InputBackend.h).

#include "QE_Math.h"
#include "QE_Container.h"
#include "QE_InputBackend.h"
#include "QE_HotasInput.h"

#include <windows.h>
#include <cstdint>

const int INPUT_CODE_WHEEL_UP      = 256;
const int INPUT_CODE_WHEEL_DOWN    = 257;
const int INPUT_CODE_LEFT_BUTTON   = 258;
const int INPUT_CODE_PAD_FIRST     = 266;
const int INPUT_CODE_PAD_BUTTON    = 278;
const int INPUT_CODE_DPAD          = 310;
const int INPUT_CODE_HOTAS         = 318;
const int INPUT_CODE_HOTAS_AXIS    = 446;
const int INPUT_CODE_UNBOUND       = 478;
const int INPUT_CODE_LAST          = 480;

// The logical mouse: position and one byte per button state of this frame.
struct MouseCursor {
    int32_t  mode;                             // written by the game flow and the window procedure
    qeFloat2 virtualPos;                       // screen coordinates
    uint8_t  moved;                            // moved in this frame's update
    qeFloat2 renderPos;                        // back-buffer pixels: what the GUI reads
    uint8_t  leftPressed;                      // went down this frame
    uint8_t  leftReleased;                     // went up this frame; a control may consume it
    uint8_t  leftDoubleClick;
    uint8_t  leftDown;
    uint8_t  rightPressed;
    uint8_t  rightReleased;
    uint8_t  rightDown;
    uint8_t  rightDoubleClick;
    uint8_t  middlePressed;
    uint8_t  middleReleased;
    uint8_t  middleDown;
    uint8_t  wheelUp;
    uint8_t  wheelDown;
    uint8_t  extraPressed[5];                  // buttons 4..8
    uint8_t  extraReleased[5];
    uint8_t  extraDown[5];
};

struct MouseButtonState {
    uint8_t pressed;
    uint8_t released;
    uint8_t doubleClick;
    uint8_t down;
    uint8_t wasDown;
    float   lastPressTime;                     // seconds
};

struct KeyState {
    uint8_t pressed;
    uint8_t released;
    uint8_t down;
    uint8_t wasDown;
};

// The ten digital directions of the pad: LX+, LX-, LY+, LY-, RX+, RX-, RY+, RY-, LT, RT.
enum EPadDirection {
    PAD_LX_POS, PAD_LX_NEG, PAD_LY_POS, PAD_LY_NEG, PAD_RX_POS, PAD_RX_NEG, PAD_RY_POS, PAD_RY_NEG,
    PAD_LT, PAD_RT, PAD_DIRECTION_COUNT
};
struct PadDirectionFlags {
    uint8_t beyond;                            // past the threshold this frame
    uint8_t pressedEdge;
    uint8_t releasedEdge;
};
enum EPadPov { POV_LEFT, POV_RIGHT, POV_UP, POV_DOWN, POV_COUNT };
struct PadPovFlags {
    uint8_t down;
    uint8_t pressedEdge;
    uint8_t releasedEdge;
};

struct PadState {
    float        stickDigitalThreshold = 970.0f;
    float        deadZone = 150.0f;
    float        triggerDigitalThreshold = 0.97f;
    uint8_t      connected = 0;
    QE_PadRecord xinputState = {};
    float        stickLX = 0, stickLY = 0, stickRX = 0, stickRY = 0;   // -1000..1000
    float        lxPos = 0, lxNeg = 0, lyPos = 0, lyNeg = 0, rxPos = 0, rxNeg = 0, ryPos = 0, ryNeg = 0;
    float        triggerAxis = 0;
    float        leftTrigger = 0, rightTrigger = 0;
    PadDirectionFlags direction[PAD_DIRECTION_COUNT] = {};
    uint8_t      buttonPressed[32] = {};
    uint8_t      buttonReleased[32] = {};
    uint8_t      buttonDown[32] = {};
    uint8_t      buttonWasDown[32] = {};
    int32_t      pov = -1;                     // hundredths of a degree, -1 centred
    int32_t      previousPov = -1;
    PadPovFlags  povFlags[POV_COUNT] = {};
    uint8_t      povActive = 0, povPressed = 0, povReleased = 0;
    uint8_t      previousPovActive = 0, previousPovPressed = 0, previousPovReleased = 0;
    float        previousStick[4] = {};        // LX, LY, RX, RY after snapping
    float        previousTrigger[2] = {};
};

class QE_Input {
public:
    QE_Input();

    uint8_t          cursorLocked = 0;
    HWND             window = nullptr;
    HINSTANCE        instance = nullptr;
    QE_MouseRecord   mouseRaw = {};
    wChar            joystickName[260] = {};
    uint8_t          keyboardBuffer[256] = {};
    int32_t          frameDoubleX = 0, frameDoubleY = 0;
    int32_t          frameX = 0, frameY = 0;
    int32_t          sumX = 0, sumY = 0;
    POINT            cursorScreen = {};
    uint8_t          WheelUp = 0;              // one-pass wheel flags: raised by the window
    uint8_t          WheelDown = 0;            // procedure, cleared by the main loop every pass
    MouseButtonState mouseButtons[8] = {};
    int32_t          lastPressSumX = 0, lastPressSumY = 0;
    uint8_t          switchedToKeyboardMouse = 0;
    MouseCursor      Cursor = {};
    PadState         pad;
    HotasInput       hotas;
    KeyState         keyStates[256] = {};
    int32_t          newKeyPressed = 0;
    int32_t          lastActiveCode = -1;
    uint8_t          keyboardMouseActivity = 0;
    uint8_t          padDirectMapping = 0;
    int32_t          keyboardScheme = 0;       // 0 QWERTY, 1 AZERTY, 2 QWERTZ
    int32_t          Mode = 0;                 // cursor handling: 0 mouse, 1 and 2 the pad cursor modes
    uint8_t          CursorHold = 0;           // a control holds the cursor shape: the world's plain pointer is not set
};

extern QE_Input Input;

int  InitDirectInput();                        // raw devices, DirectInput devices, cleared key states
int  CreateDirectInputDevices(HINSTANCE instance, HWND window);
void ReleaseDirectInput();
int  UpdateInput();                            // the frame's poll of every device
bool UpdateMouse(QE_Input* input);
void UpdateMouseCursor(QE_Input* input);
void UpdateCursorPosition(QE_Input* input);
bool IsInputKey(int device, int code, int mode);   // device 0 keyboard, 2 pad buttons (codes 180..211)
bool IsAsyncKeyDown(int virtualKey);
void GetWindowCenterOnScreen();
void SetCursorPoint(MouseCursor* cursor, const qeFloat2& point);
void ResetMouseState(MouseCursor* cursor);     // position (512, 384), every button flag cleared
void ResetVirtualCursor(QE_Input* input);      // the cursor reset and the wheel flags cleared

// Pad.
void  UpdatePad(PadState* pad);
void  ResetPadFrame(PadState* pad);
float NormalizePadAxis(float value);
