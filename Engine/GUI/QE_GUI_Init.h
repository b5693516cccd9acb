#pragma once
// GUI start-up and shutdown: the GUI shaders and the three panels that live outside the
// panel table (mouse cursor, loading screen, loading screen over a movie).

#include <cstdint>

class CGuiPanel;

extern int32_t GuiEffectsShader;               // shader numbers; -1 while not created
extern int32_t GuiBrightnessShader;
extern int32_t GuiBlurMaskShader;

void       InitGui();                          // once the device exists
void       UpdatePanelScreenConstants();       // after the device follows a new window size
void       ReleaseGui();                       // after ReleaseGuiStyles
CGuiPanel* GetCursorPanel();
CGuiPanel* GetLoadingPanel();
CGuiPanel* GetLoadingMoviePanel();
