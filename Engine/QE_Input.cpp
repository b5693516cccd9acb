#include "QE_Input.h"

InputRecord Input;

void PollInput()
{
}

void ResetVirtualCursor(InputRecord* input)
{
    input->WheelUp = 0;
    input->WheelDown = 0;
}
