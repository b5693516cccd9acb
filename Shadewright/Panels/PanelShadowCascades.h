#pragma once
// The shadow cascade panel (editor panel 19, toggled by F5): the half-size of the shadow
// volume, the render range of the shadows and, per cascade, its partition and depth bias,
// edited live in the engine root's cascaded-shadow settings.

#include <cstdint>

// Shows panel 19 and fills its boxes from the settings; the first cascade is selected.
void ShowShadowCascadePanel();
// Every frame while panel 19 is shown: the boxes are the source of the four settings.
void UpdateShadowCascadePanel();
// The cascades the list offers: its rows never exceed the slots that hold a partition and
// a bias.
int32_t ShadowCascadeSlots();
