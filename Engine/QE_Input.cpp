#include "QE_Input.h"

#include <cstring>

QE_InputState QE_Input = {};

void ResetMouseState(MouseCursor* cursor)
{
    int32_t  mode = cursor->mode;
    qeFloat2 virtualPos = cursor->virtualPos;
    memset((void*)cursor, 0, sizeof(*cursor));
    cursor->mode = mode;
    cursor->virtualPos = virtualPos;
    cursor->renderPos = qeFloat2(512.0f, 384.0f);
}
