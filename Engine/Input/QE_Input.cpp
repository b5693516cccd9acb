/*
 * Polls keyboard, mouse, pad and flight sticks once a frame through the input backend and keeps
 * the result in the global Input. UpdateInput runs the devices in a fixed order, and each active
 * control overwrites lastActiveCode, so a later device wins over an earlier one. Edges are found
 * by comparing the new state with a stored previous one, which is replaced only after the
 * comparison. The cursor is derived from the mouse state, either by summing relative movement or
 * by asking the system for its position. InitDirectInput has to register and create the devices
 * before polling starts.
 */
#include "QE_Input.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <cmath>
#include <cstring>

QE_Input Input;

QE_Input::QE_Input()
{
    Cursor.renderPos = qeFloat2(512.0f, 384.0f);
}

// ---------------------------------------------------------------------------------
// Devices
// ---------------------------------------------------------------------------------

int InitDirectInput()
{
    // Registration fills the device list that UpdateHotas walks; the window must already exist,
    // since both calls receive its handle.
    RegisterAllDevices(&Input.hotas, QEngine->WindowHandle);
    CreateDirectInputDevices(GetModuleHandleW(nullptr), QEngine->WindowHandle);
    for (KeyState& key : Input.keyStates) {
        key.pressed = 0;
        key.released = 0;
        // A key held across this call therefore does not count as newly pressed in the next poll.
        key.down = 0;              // wasDown keeps the previous frame
    }
    memset(Input.pad.buttonPressed, 0, sizeof(Input.pad.buttonPressed));
    memset(Input.pad.buttonReleased, 0, sizeof(Input.pad.buttonReleased));
    memset(Input.pad.buttonDown, 0, sizeof(Input.pad.buttonDown));
    // Unlike the keys, the pad forgets its previous state, so a pad button held across this call
    // is reported as pressed again.
    memset(Input.pad.buttonWasDown, 0, sizeof(Input.pad.buttonWasDown));
    Input.keyboardMouseActivity = 1;
    return 0;
}

int CreateDirectInputDevices(HINSTANCE instance, HWND window)
{
    Input.window = window;
    Input.instance = instance;
    return GetInputBackend()->CreateDevices(instance, window, QEngine->ApplicationKind == APPLICATION_EDITOR);
}

void ReleaseDirectInput()
{
    GetInputBackend()->ReleaseDevices();
}

// ---------------------------------------------------------------------------------
// The frame's poll
// ---------------------------------------------------------------------------------

static void ClearButtonFlags(QE_Input* input, int first, int last)
{
    for (int i = first; i <= last; i++) {
        MouseButtonState& button = input->mouseButtons[i];
        button.pressed = 0;
        button.released = 0;
        button.doubleClick = 0;
        button.down = 0;
    }
}

// Reads one mouse record and derives movement, wheel and button edges from it. Returns false when
// the read fails, before any movement or wheel field is changed.
bool UpdateMouse(QE_Input* input)
{
    QE_InputBackend* backend = GetInputBackend();
    const bool editor = QEngine->ApplicationKind == APPLICATION_EDITOR;
    if (FAILED(backend->PollMouse())) {
        // A lost device is asked again; any other answer ends the attempts.
        for (int attempt = 0; attempt < 16 && backend->AcquireMouse() == DIERR_INPUTLOST_CODE; attempt++) {
        }
    }
    input->mouseRaw.lZ = 0;
    if (FAILED(backend->ReadMouse(&input->mouseRaw))) {
        if (!editor) {
            ClearButtonFlags(input, 0, 7);   // no button stays stuck
        }
        return false;
    }
    backend->GetCursorPos(&input->cursorScreen);
    const QE_MouseRecord& raw = input->mouseRaw;
    // The running sums give a position that is independent of the cursor; the double click test
    // uses them to measure movement between presses.
    input->sumX += raw.lX;
    input->sumY += raw.lY;
    input->frameX = raw.lX;
    input->frameY = raw.lY;
    input->frameDoubleX = 2 * raw.lX;
    input->frameDoubleY = 2 * raw.lY;
    // In the game application both wheel flags are left as they are here; ResetVirtualCursor
    // clears them.
    if (QEngine->ApplicationKind != APPLICATION_GAME) {
        input->WheelUp = raw.lZ > 0;
        input->WheelDown = raw.lZ < 0;
    }
    // The editor evaluates four buttons, and the other four are cleared after the loop.
    const int buttonCount = editor ? 4 : 8;
    const double now = backend->Seconds();
    for (int i = 0; i < buttonCount; i++) {
        MouseButtonState& button = input->mouseButtons[i];
        button.down = raw.Buttons[i] == 0x80;
        button.pressed = button.down && !button.wasDown;
        button.released = !button.down && button.wasDown;
        // A double click needs a second press of the same button within 0.2 seconds and less than
        // 2 counts of movement on each axis. The time is kept per button, the position is shared
        // by all of them. The test must precede the update of both below.
        button.doubleClick = button.pressed && now - button.lastPressTime < 0.2 &&
                             std::abs(input->lastPressSumX - input->sumX) < 2 &&
                             std::abs(input->lastPressSumY - input->sumY) < 2;
        if (button.pressed) {
            button.lastPressTime = (float)now;
            input->lastPressSumX = input->sumX;
            input->lastPressSumY = input->sumY;
            if (button.doubleClick) {
                // Presses at 10.00 and 10.15 make a pair; with the time set to 0, a press at 10.25
                // is far outside 0.2 seconds and counts as single.
                button.lastPressTime = 0.0f;   // a third click starts a new pair
            }
        }
        button.wasDown = button.down;
    }
    if (editor) {
        ClearButtonFlags(input, 4, 7);
    }
    return true;
}

// The client area's top-left corner on the screen.
static POINT ClientOrigin(QE_Input* input)
{
    POINT origin = { 0, 0 };
    GetInputBackend()->ClientToScreen(QEngine->WindowHandle, &origin);
    if (QEngine->WindowType == 2) {
        // Window type 2 shifts the origin by a fixed 11 and 45 pixels, and UpdateCursorPosition
        // uses the shifted corner for its limits and offsets.
        origin.x += 11;
        origin.y += 45;
    }
    (void)input;
    return origin;
}

// One short side is enough: 2560 x 1000 counts as below.
static bool ClientBelowFullHd()
{
    return QEngine->ScreenWidth < 1920 || QEngine->ScreenHeight < 1080;
}

// Factor from window pixels to back buffer pixels, for example 1920 / 1280 = 1.5. A width of 0
// gives 1 instead of a division by zero.
static float RenderScaleX()
{
    return QEngine->ScreenWidth > 0 ? (float)QEngine->BackBufferWidth / (float)QEngine->ScreenWidth : 1.0f;
}

static float RenderScaleY()
{
    return QEngine->ScreenHeight > 0 ? (float)QEngine->BackBufferHeight / (float)QEngine->ScreenHeight : 1.0f;
}

// First moves virtualPos, then derives renderPos from it or from the system cursor. The game
// without a hardware cursor adds up mouse movement; the other cases follow the system's cursor.
void UpdateCursorPosition(QE_Input* input)
{
    QE_InputBackend* backend = GetInputBackend();
    QE_EngineGlobalClass* root = QEngine;
    const bool game = root->ApplicationKind == APPLICATION_GAME;
    const bool hardware = root->OptionFlags[CHC_HARDVERS_CURSOR] != 0;
    const POINT origin = ClientOrigin(input);
    MouseCursor& cursor = input->Cursor;

    POINT point = {};
    if (game && !hardware) {
        const float sensitivity = root->MouseSensitivity;
        const float dx = (float)input->frameDoubleX * sensitivity;
        const float dy = (float)input->frameDoubleY * sensitivity;
        if (std::fabs(dx) > 0.001f || std::fabs(dy) > 0.001f) {
            const qeFloat2 old = cursor.virtualPos;
            qeFloat2 moved = qeFloat2(old.x + dx, old.y + dy);
            // In this branch virtualPos is a screen position, kept one pixel inside the client
            // area. With the origin at x = 100 and a width of 1280, x stays within 101..1379.
            const float left = (float)origin.x + 1.0f, right = (float)(origin.x + root->ScreenWidth) - 1.0f;
            const float top = (float)origin.y + 1.0f, bottom = (float)(origin.y + root->ScreenHeight) - 1.0f;
            moved.x = moved.x < left ? left : (moved.x > right ? right : moved.x);
            moved.y = moved.y < top ? top : (moved.y > bottom ? bottom : moved.y);
            cursor.virtualPos = moved;
            // Compared after the limits are applied, so pushing against an edge does not count as
            // movement.
            cursor.moved = moved.x != old.x || moved.y != old.y;
        } else {
            cursor.moved = 0;
        }
    } else {
        backend->GetCursorPos(&input->cursorScreen);
        point = input->cursorScreen;
        if (game && ClientBelowFullHd()) {
            point.x = (LONG)((float)point.x * RenderScaleX());
            point.y = (LONG)((float)point.y * RenderScaleY());
            if (root->WindowType != 0) {
                point.x = (LONG)(point.x - origin.x);
                point.y = (LONG)(point.y - origin.y);
            }
        }
        // Here virtualPos is stored relative to the origin, not as a screen position.
        SetCursorPoint(&cursor, qeFloat2((float)(point.x - origin.x), (float)(point.y - origin.y)));
    }

    if (hardware) {
        POINT client = {};
        backend->GetCursorPos(&client);
        backend->ScreenToClient(root->WindowHandle, &client);
        cursor.renderPos = qeFloat2((float)client.x, (float)client.y);
        if (game && ClientBelowFullHd()) {
            cursor.renderPos = qeFloat2(cursor.renderPos.x * RenderScaleX(), cursor.renderPos.y * RenderScaleY());
        }
    } else if (!game) {
        // Outside the game the branch above has run, so point holds the cursor's screen position
        // and is converted in place.
        backend->ScreenToClient(root->WindowHandle, &point);
        cursor.renderPos = qeFloat2((float)point.x, (float)point.y);
    } else if (!input->cursorLocked) {
        // A locked cursor keeps its renderPos and leaves the system cursor alone, while virtualPos
        // has still followed the mouse.
        if (!root->OptionFlags[CHC_RUNGAMEINBACKGROUND] || root->WindowFocused) {
            // When the game may run in the background, the system cursor is moved only while the
            // window has the focus; otherwise it would be pulled away from other programs.
            backend->SetCursorPos((int)cursor.virtualPos.x, (int)cursor.virtualPos.y);
        }
        qeFloat2 render = qeFloat2(cursor.virtualPos.x * RenderScaleX(), cursor.virtualPos.y * RenderScaleY());
        if (root->WindowType != 0) {
            render.x -= (float)origin.x;
            render.y -= (float)origin.y;
        }
        cursor.renderPos = render;
    }
}

// Copies the button states into the cursor under their logical names, so it has to follow
// UpdateMouse. The swap option exchanges left and right only, and the codes follow the logical
// button: 258 is the left one even when swapped.
void UpdateMouseCursor(QE_Input* input)
{
    UpdateCursorPosition(input);
    MouseCursor& cursor = input->Cursor;
    const bool swapped = QEngine->OptionFlags[CHC_MOUSEBUTTONSINVERTED] != 0;
    const MouseButtonState& left = input->mouseButtons[swapped ? 1 : 0];
    const MouseButtonState& right = input->mouseButtons[swapped ? 0 : 1];
    cursor.leftPressed = left.pressed;
    cursor.leftReleased = left.released;
    cursor.leftDoubleClick = left.doubleClick;
    cursor.leftDown = left.down;
    cursor.rightPressed = right.pressed;
    cursor.rightReleased = right.released;
    cursor.rightDown = right.down;
    cursor.rightDoubleClick = right.doubleClick;
    if (cursor.leftDown) {
        input->lastActiveCode = 258;
    }
    if (cursor.rightDown) {
        input->lastActiveCode = 259;
    }
    const MouseButtonState& middle = input->mouseButtons[2];
    cursor.middlePressed = middle.pressed;
    cursor.middleReleased = middle.released;
    cursor.middleDown = middle.down;
    if (cursor.middleDown) {
        input->lastActiveCode = 260;
    }
    cursor.wheelUp = input->WheelUp;
    cursor.wheelDown = input->WheelDown;
    if (cursor.wheelUp) {
        input->lastActiveCode = 256;
    }
    if (cursor.wheelDown) {
        input->lastActiveCode = 257;
    }
    // Buttons 3..7 become extras 0..4 with codes 261..265. With several controls active the last
    // one written wins, so these go before the wheel, and the wheel before the main buttons.
    for (int i = 0; i < 5; i++) {
        const MouseButtonState& extra = input->mouseButtons[3 + i];
        cursor.extraDown[i] = extra.down;
        cursor.extraPressed[i] = extra.pressed;
        cursor.extraReleased[i] = extra.released;
        if (extra.down) {
            input->lastActiveCode = 261 + i;
        }
    }
}

int UpdateInput()
{
    QE_Input* input = &Input;
    QE_InputBackend* backend = GetInputBackend();
    // -1 means nothing is active this frame, since 0 is a valid key code.
    input->lastActiveCode = -1;
    input->newKeyPressed = 0;

    const HRESULT read = backend->ReadKeyboard(input->keyboardBuffer);
    if (SUCCEEDED(read)) {
        UpdateMouse(input);
    } else if (read == DIERR_INPUTLOST_CODE || read == DIERR_NOTACQUIRED_CODE) {
        // A lost keyboard is only acquired again here and read in the next poll; the mouse is
        // still updated in this one.
        backend->AcquireKeyboard();
        UpdateMouse(input);
    }
    for (int code = 0; code < 256; code++) {
        KeyState& key = input->keyStates[code];
        key.down = (input->keyboardBuffer[code] & 0x80) != 0;
        if (key.down) {
            // The loop ascends, so with several keys down the highest code remains; newKeyPressed
            // works the same way for new presses.
            input->lastActiveCode = code;
        }
        key.pressed = key.down && !key.wasDown;
        if (key.pressed) {
            input->newKeyPressed = code;
        }
        key.released = !key.down && key.wasDown;
        // Stored last, because both edges above compare against the previous frame.
        key.wasDown = key.down;
    }
    input->switchedToKeyboardMouse = 0;
    // The order sets the priority for lastActiveCode: a held key gives way to the mouse, the mouse
    // to the pad and the pad to a flight stick.
    UpdateMouseCursor(input);
    UpdatePad(&input->pad);
    UpdateHotas(&input->hotas);

    // Only movement right or down counts as mouse activity.
    if (input->frameDoubleX > 0 || input->frameDoubleY > 0 || input->newKeyPressed != 0) {
        input->keyboardMouseActivity = 1;
        if (QEngine->InputDeviceKind != 0) {
            QEngine->InputDeviceKind = 0;
            // Set only in the frame in which the device kind changes to 0, as the flag is cleared
            // on each update.
            input->switchedToKeyboardMouse = 1;
        }
    }
    return 0;
}

bool IsAsyncKeyDown(int virtualKey)
{
    const int state = (int)GetInputBackend()->GetAsyncKeyState(virtualKey);
    // When the call yields a SHORT, as the Windows function does, a set top bit widens to
    // 0xFFFF8000, which contains the mask's 0x80000 bit. The low four bits of the mask also count.
    return (state & 0x8000F) != 0;
}

// Device 0 is the keyboard and device 2 the pad; mode 0 asks for down, 1 for pressed and 2 for
// released. Any other device or mode gives false.
bool IsInputKey(int device, int code, int mode)
{
    // Keeps the index into the 256 key states in range.
    if (code < 0 || code > 255) {
        return false;
    }
    if (device == 0) {
        const bool functionKey = (code >= 59 && code <= 68) || (code >= 87 && code <= 102);
        if (functionKey && IsAsyncKeyDown(VK_MENU)) {
            return false;   // Alt with a function key belongs to the system
        }
        const KeyState& key = Input.keyStates[code];
        return mode == 0 ? key.down != 0 : mode == 1 ? key.pressed != 0 : mode == 2 ? key.released != 0 : false;
    }
    if (device == 2 && code >= 180 && code <= 211) {
        // Pad codes 180..211 map to buttons 0..31, so code 183 asks for button 3.
        const int button = code - 180;
        const PadState& pad = Input.pad;
        return mode == 0   ? pad.buttonDown[button] != 0
               : mode == 1 ? pad.buttonPressed[button] != 0
               : mode == 2 ? pad.buttonReleased[button] != 0
                           : false;
    }
    return false;
}

// Returns nothing: it places virtualPos at the centre in screen coordinates. A client corner at
// (100, 50) with 1280 x 720 gives (740, 410). The moved flag is not touched.
void GetWindowCenterOnScreen()
{
    POINT origin = { 0, 0 };
    GetInputBackend()->ClientToScreen(QEngine->WindowHandle, &origin);
    Input.Cursor.virtualPos = qeFloat2((float)origin.x + (float)QEngine->ScreenWidth * 0.5f,
                                       (float)origin.y + (float)QEngine->ScreenHeight * 0.5f);
}

void SetCursorPoint(MouseCursor* cursor, const qeFloat2& point)
{
    // Has to compare before the old position is overwritten; differences up to 0.01 are not
    // movement.
    cursor->moved = std::fabs(point.x - cursor->virtualPos.x) > 0.01f || std::fabs(point.y - cursor->virtualPos.y) > 0.01f;
    cursor->virtualPos = point;
}

// Clears the buttons and the other fields but carries over mode, virtualPos and moved, so the
// pointer does not jump.
void ResetMouseState(MouseCursor* cursor)
{
    const int32_t mode = cursor->mode;
    const qeFloat2 virtualPos = cursor->virtualPos;
    const uint8_t moved = cursor->moved;
    *cursor = MouseCursor{};
    cursor->mode = mode;
    cursor->virtualPos = virtualPos;
    cursor->moved = moved;
    cursor->renderPos = qeFloat2(512.0f, 384.0f);
}

void ResetVirtualCursor(QE_Input* input)
{
    ResetMouseState(&input->Cursor);
    // The next UpdateMouseCursor copies these flags into the cursor, so clearing the cursor alone
    // would let an old wheel step return.
    input->WheelUp = 0;
    input->WheelDown = 0;
}

// ---------------------------------------------------------------------------------
// Pad
// ---------------------------------------------------------------------------------

float NormalizePadAxis(float value)
{
    // Values below 150 are a dead zone and values above 970 count as full. Between them the result
    // rises evenly from 0: 560 gives 410 / 820 = 0.5. Negative input gives 0, so callers pass
    // magnitudes.
    if (value < 150.0f) {
        return 0.0f;
    }
    if (value > 970.0f) {
        return 1.0f;
    }
    return (value - 150.0f) / (970.0f - 150.0f);
}

// Clears this frame's readings only. The previous buttons, sticks, triggers and pov must survive,
// because the edges are computed from them.
void ResetPadFrame(PadState* pad)
{
    // -1 stands for a centred pad, since 0 is the angle for up.
    pad->pov = -1;
    memset(pad->buttonPressed, 0, sizeof(pad->buttonPressed));
    memset(pad->buttonReleased, 0, sizeof(pad->buttonReleased));
    memset(pad->buttonDown, 0, sizeof(pad->buttonDown));
    pad->stickLX = pad->stickLY = pad->stickRX = pad->stickRY = 0.0f;
    pad->lxPos = pad->lxNeg = pad->lyPos = pad->lyNeg = 0.0f;
    pad->rxPos = pad->rxNeg = pad->ryPos = pad->ryNeg = 0.0f;
    pad->triggerAxis = pad->leftTrigger = pad->rightTrigger = 0.0f;
    for (PadDirectionFlags& direction : pad->direction) {
        direction.beyond = 0;
    }
    for (PadPovFlags& flags : pad->povFlags) {
        flags.down = 0;
    }
    pad->povActive = 0;
}

// Writes one of the two halves; the other keeps the 0 that ResetPadFrame gave it.
static void NormalizeStick(float value, float* positive, float* negative)
{
    if (value >= 0.0f) {
        *positive = NormalizePadAxis(value);
    } else {
        *negative = NormalizePadAxis(-value);
    }
}

static void UpdatePadDirections(PadState* pad)
{
    const int pov = pad->pov;
    const bool right = pov == 4500 || pov == 9000 || pov == 13500;
    const bool down = pov == 13500 || pov == 18000 || pov == 22500;
    const bool left = pov == 22500 || pov == 27000 || pov == 31500;
    const bool up = pov == 31500 || pov == 0 || pov == 4500;
    if (pov >= 0 && pov <= 31500 && pov % 4500 == 0) {
        Input.lastActiveCode = INPUT_CODE_DPAD + pov / 4500;
        pad->povActive = 1;
    }
    // These edges concern the pad as a whole: going straight from up to right raises no
    // povPressed, but it does raise the pressed edge of POV_RIGHT.
    pad->povPressed = pad->povActive && !pad->previousPovActive;
    pad->povReleased = !pad->povActive && pad->previousPovActive;
    struct Direction {
        EPadPov Index;
        bool    Held;
        int     Exact;
    };
    const Direction directions[] = { { POV_RIGHT, right, 9000 }, { POV_LEFT, left, 27000 },
                                     { POV_DOWN, down, 18000 }, { POV_UP, up, 0 } };
    for (const Direction& d : directions) {
        PadPovFlags& flags = pad->povFlags[d.Index];
        flags.down = d.Held;
        // The previous angle is compared with the direction's exact angle, which matches the four
        // straight angles that UpdatePad produces. Holding 9000 gives the edge in the first frame
        // only.
        flags.pressedEdge = d.Held && pad->previousPov != d.Exact;
        flags.releasedEdge = !d.Held && pad->previousPov == d.Exact;
    }
    pad->previousPov = pov;
    pad->previousPovActive = pad->povActive;
    pad->previousPovPressed = pad->povPressed;
    pad->previousPovReleased = pad->povReleased;
}

// The negative direction must directly follow the positive one in EPadDirection, and its code must
// be the positive code plus one.
static void UpdateStickFlags(PadState* pad, float* value, float previous, EPadDirection positive, int code)
{
    const float t = pad->stickDigitalThreshold;
    PadDirectionFlags& pos = pad->direction[positive];
    PadDirectionFlags& neg = pad->direction[positive + 1];
    // The copy keeps the tests independent of the write to *value below, where a stick past the
    // threshold is replaced by 1000 or -1000.
    const float v = *value;
    pos.beyond = v > t;
    pos.pressedEdge = previous <= t && v > t;
    pos.releasedEdge = previous > t && v <= t;
    neg.beyond = v < -t;
    neg.pressedEdge = previous >= -t && v < -t;
    neg.releasedEdge = previous < -t && v >= -t;
    if (pos.beyond) {
        Input.lastActiveCode = code;
        *value = 1000.0f;
    }
    if (neg.beyond) {
        Input.lastActiveCode = code + 1;
        *value = -1000.0f;
    }
}

static void UpdatePadAxisFlags(PadState* pad)
{
    UpdateStickFlags(pad, &pad->stickLX, pad->previousStick[0], PAD_LX_POS, 266);
    UpdateStickFlags(pad, &pad->stickLY, pad->previousStick[1], PAD_LY_POS, 268);
    UpdateStickFlags(pad, &pad->stickRX, pad->previousStick[2], PAD_RX_POS, 272);
    UpdateStickFlags(pad, &pad->stickRY, pad->previousStick[3], PAD_RY_POS, 274);

    const float t = pad->triggerDigitalThreshold;
    PadDirectionFlags& lt = pad->direction[PAD_LT];
    const float lp = pad->previousTrigger[0];
    // The triggers have already been through NormalizePadAxis, so their threshold is compared with
    // values from 0 to 1, while the sticks are compared on a scale of about 1000.
    const float lv = pad->leftTrigger;
    lt.beyond = lv > t;
    lt.pressedEdge = lp <= t && lv > t;
    lt.releasedEdge = lp > t && lv <= t;
    if (lt.beyond) {
        Input.lastActiveCode = 270;
        pad->leftTrigger = 1000.0f;
    }
    PadDirectionFlags& rt = pad->direction[PAD_RT];
    const float rp = pad->previousTrigger[1];
    const float rv = pad->rightTrigger;
    rt.beyond = rv > t;
    rt.pressedEdge = rp < t && rv >= t;
    rt.releasedEdge = rp >= t && rv < t;
    if (rt.beyond) {
        Input.lastActiveCode = 271;
        pad->rightTrigger = 1000.0f;
    }
    // The saved values include the 1000 replacements, so the next frame sees a control past its
    // threshold as beyond it.
    pad->previousStick[0] = pad->stickLX;
    pad->previousStick[1] = pad->stickLY;
    pad->previousStick[2] = pad->stickRX;
    pad->previousStick[3] = pad->stickRY;
    pad->previousTrigger[0] = pad->leftTrigger;
    pad->previousTrigger[1] = pad->rightTrigger;
}

// Without a pad, the cleared state still passes through all the steps below, so anything held when
// the pad was disconnected gets its release edges.
void UpdatePad(PadState* pad)
{
    ResetPadFrame(pad);
    pad->xinputState = QE_PadRecord{};
    QE_InputBackend* backend = GetInputBackend();
    // The first of the four slots that answers is used, so only the connected pad with the lowest
    // index is read.
    for (DWORD index = 0; index < 4; index++) {
        QE_PadRecord state = {};
        if (backend->PadGetState(index, &state) == ERROR_SUCCESS) {
            pad->connected = 1;
            pad->xinputState = state;
            break;
        }
        pad->connected = 0;
    }
    if (pad->connected) {
        const QE_PadRecord& state = pad->xinputState;
        // Brings the thumb range to about 1000: 32767 * 0.030518509 is roughly 1000, the scale
        // NormalizePadAxis expects.
        const float scale = 0.030518509f;
        pad->stickLX = state.ThumbLX * scale;
        pad->stickLY = state.ThumbLY * scale;
        pad->stickRX = state.ThumbRX * scale;
        pad->stickRY = state.ThumbRY * scale;
        pad->triggerAxis = ((float)state.LeftTrigger - (float)state.RightTrigger) * 4.0f;
        struct PovBit {
            uint16_t Bit;
            int      Angle;
        };
        const PovBit povBits[] = { { PAD_DPAD_UP, 0 }, { PAD_DPAD_DOWN, 18000 }, { PAD_DPAD_LEFT, 27000 },
                                   { PAD_DPAD_RIGHT, 9000 } };
        // With two bits set the later entry wins: up together with right gives 9000, so only right
        // is reported.
        for (const PovBit& bit : povBits) {
            if (state.Buttons & bit.Bit) {
                pad->pov = bit.Angle;
                pad->povActive = 1;
                Input.lastActiveCode = INPUT_CODE_DPAD + bit.Angle / 4500;
            }
        }
        struct ButtonBit {
            uint16_t Bit;
            int      Button;
        };
        const ButtonBit buttonBits[] = { { PAD_START, 7 },         { PAD_BACK, 6 },           { PAD_LEFT_THUMB, 5 },
                                         { PAD_RIGHT_THUMB, 4 },   { PAD_LEFT_SHOULDER, 8 }, { PAD_RIGHT_SHOULDER, 9 },
                                         { PAD_A, 0 },             { PAD_B, 1 },              { PAD_X, 2 },
                                         { PAD_Y, 3 } };
        for (const ButtonBit& bit : buttonBits) {
            if (state.Buttons & bit.Bit) {
                pad->buttonDown[bit.Button] = 1;
                Input.lastActiveCode = INPUT_CODE_PAD_BUTTON + bit.Button;
            }
        }
    }
    for (int n = 0; n < 32; n++) {
        if (pad->buttonWasDown[n] && !pad->buttonDown[n]) {
            pad->buttonReleased[n] = 1;
        }
        if (!pad->buttonWasDown[n] && pad->buttonDown[n]) {
            pad->buttonPressed[n] = 1;
        }
        pad->buttonWasDown[n] = pad->buttonDown[n];
    }
    // Must precede UpdatePadAxisFlags, which can overwrite the stick values with 1000 and would
    // turn a partial deflection into a full one.
    NormalizeStick(pad->stickLX, &pad->lxPos, &pad->lxNeg);
    NormalizeStick(pad->stickLY, &pad->lyPos, &pad->lyNeg);
    NormalizeStick(pad->stickRX, &pad->rxPos, &pad->rxNeg);
    NormalizeStick(pad->stickRY, &pad->ryPos, &pad->ryNeg);
    if (pad->connected) {
        // A trigger reading of 128 becomes 512 and then 362 / 820, about 0.44; 255 becomes 1020,
        // which is above 970 and gives 1.
        pad->leftTrigger = NormalizePadAxis((float)pad->xinputState.LeftTrigger * 4.0f);
        pad->rightTrigger = NormalizePadAxis((float)pad->xinputState.RightTrigger * 4.0f);
    }
    UpdatePadDirections(pad);
    UpdatePadAxisFlags(pad);
}
