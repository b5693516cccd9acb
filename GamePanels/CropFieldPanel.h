#pragma once
// The crop-field window (panel 19) of the selected field: its workers and the city's
// Farmer target, the crop of the next season chosen in its drop-down, the upkeep and the
// yield of the crop grown now with the field's yield factors, its efficiency and fertility,
// and the pest's cure. Every line is rebuilt from the field each frame the window is open.
#include <cstdint>

class CMVOrvaneFarm;

const int32_t CROP_FIELD_ROWS = 6;             // rows of each upkeep and production family

void InitCropFieldPanel();
void RefreshCropFieldPanel();
void UpdateCropFieldPanel();
void HideCropFieldPanel();
