#pragma once
// The process-wide input record. Devices, key bindings and polling come with the
// input system; the window procedure and the main loop already share these fields,
// and the GUI reads the mouse cursor record.

#include "QE_Math.h"

#include <cstdint>

// The logical mouse: position and one byte per button state of this frame.
struct MouseCursor {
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
};

struct InputRecord {
    int32_t     Mode = 0;                      // 0 mouse, 1 and 2 the pad cursor modes
    uint8_t     WheelUp = 0;                   // one-pass wheel flags: raised by the window
    uint8_t     WheelDown = 0;                 // procedure, cleared by the main loop every pass
    uint8_t     HotasInputOn = 0;              // flight-stick raw input wanted
    uint8_t     HotasDevicesRegistered = 0;
    MouseCursor Cursor = {};                   // the logical mouse of this frame
    int32_t     NewKeyPressed = 0;             // highest scan code that went down this frame, 0 none
    uint8_t     KeyboardMouseActivity = 0;     // the mouse moved or a key went down
};

extern InputRecord Input;

void ResetMouseState(MouseCursor* cursor);     // position (512, 384), every button flag cleared
void PollInput();                              // the frame's poll of keyboard, mouse and pads
void ResetVirtualCursor(InputRecord* input);   // the virtual cursor back to (512, 384), its state cleared
