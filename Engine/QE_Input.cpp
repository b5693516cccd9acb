#include "QE_Input.h"

InputRecord Input;

void ResetMouseState(MouseCursor* cursor)
{
    qeFloat2 virtualPos = cursor->virtualPos;
    *cursor = MouseCursor{};
    cursor->virtualPos = virtualPos;
    cursor->renderPos = qeFloat2(512.0f, 384.0f);
}

// Filled by the input module (keyboard, mouse and pads, the mouse-activity flag); until
// then no device is read and the input state stays as it is.
void PollInput()
{
}

void ResetVirtualCursor(InputRecord* input)
{
    ResetMouseState(&input->Cursor);
    input->WheelUp = 0;
    input->WheelDown = 0;
}
