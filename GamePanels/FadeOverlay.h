#pragma once
// The screen-fade overlay, panel 55: a full-screen colour laid over the picture while the
// camera fades to or from a colour (the camera script's FadeToColor and FadeFromColor),
// and an animated loading indicator in the bottom-right corner while scripts ask for it.
// The panel shows and hides itself from the fade colour's opacity, in the front end and
// in a running town alike.

#include <cstdint>

const int32_t FADE_OVERLAY_PANEL        = 55;
const float   FADE_VISIBLE_ABOVE        = 0.0033f;   // a fainter fade hides the panel
const float   INDICATOR_FRAME_SECONDS   = 0.048f;    // the indicator moves on once this has passed
const int32_t INDICATOR_COLUMNS         = 8;         // the sheet: 8 x 4 frames of 128 x 128
const int32_t INDICATOR_ROWS            = 4;
const float   INDICATOR_CELL            = 128.0f;

// The indicator's animation; it keeps its frame while the indicator is off, so switching
// it on again continues where it stopped.
struct LoadingIndicatorState {
    float   FrameTime = 0.0f;                  // seconds since the last frame change
    int32_t Column = 0;
    int32_t Row = 0;
};

extern LoadingIndicatorState LoadingIndicator;

// The indicator's opacity for a fade opacity: it shows only in the darker part of a
// fade and is whole at full opacity.
float LoadingIndicatorAlpha(float fadeAlpha);
// Adds the frame time; past 0.048 s the next frame of the sheet (row by row, then from
// the start again). True when the frame changed.
bool AdvanceLoadingIndicator(LoadingIndicatorState* state, float frameTime);

void ShowFadeOverlayPanel();                   // shows the panel and places the indicator
void UpdateFadeOverlayPanel();                 // once a frame, from the panel update pass
