#include "QE_Input.h"

InputRecord Input;

void ResetMouseState(MouseCursor* cursor)
{
    qeFloat2 virtualPos = cursor->virtualPos;
    *cursor = MouseCursor{};
    cursor->virtualPos = virtualPos;
    cursor->renderPos = qeFloat2(512.0f, 384.0f);
}

void PollInput()
{
}

void ResetVirtualCursor(InputRecord* input)
{
    ResetMouseState(&input->Cursor);
    input->WheelUp = 0;
    input->WheelDown = 0;
}
