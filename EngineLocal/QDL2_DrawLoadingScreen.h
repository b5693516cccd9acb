#pragma once
// The loading screen: the pre-load screen of the first pass and the progress screen
// that the progress-bar thread draws while the game loads.

void DrawPreLoadScreen();
void DrawLoadingScreen();                      // one draw and present under the render lock
void StopLoadingScreenDrawing();               // no loading frame is drawn after it returns
void ShowLoadingScreenControls();              // the background and hint of the loading panel shown
void SetRandomLoadingHint();                   // one of the six loading texts into the hint label
