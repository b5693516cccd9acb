#pragma once
// The project packer (editor panel 57): a form of a texture size, a platform and an output
// path with its "BTN_PACK" button. Nothing reads the form yet: BTN_PACK only closes the
// panel (the panel dispatcher hides it). The first show lays the form out; later shows
// keep the choices and the path of the earlier ones.

#include <cstdint>

const float PROJECT_PACKER_WIDTH  = 254.0f;
const float PROJECT_PACKER_HEIGHT = 288.0f;

void ShowProjectPackerPanel();
