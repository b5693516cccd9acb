#pragma once
// The input state that the per-frame input poll fills. Only the mouse cursor record
// and the frame's key summary, which the GUI reads, exist here so far; the poll itself
// (DirectInput devices, pads, key bindings) belongs to the input subsystem.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

struct MouseCursor {
    int32_t  mode;                             // 0 keyboard and mouse, 1 and 2 pad or flight stick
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
};

struct QE_InputState {
    MouseCursor cursor;
    int32_t     frameDoubleX;                  // this frame's mouse motion times 2
    int32_t     frameDoubleY;
    int32_t     newKeyPressed;                 // highest scan code that went down this frame, 0 none
    uint8_t     keyboardMouseActivity;         // the mouse moved or a key went down
};

extern QE_InputState QE_Input;

void ResetMouseState(MouseCursor* cursor);     // position (512, 384), every button flag cleared
