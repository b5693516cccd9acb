#pragma once
// The loading screen: the pre-load screen of the first pass and the progress screen
// that the progress-bar thread draws while the game loads.

void DrawPreLoadScreen();
void DrawLoadingScreen();                      // one draw and present under the render lock
void StopLoadingScreenDrawing();               // no loading frame is drawn after it returns
void ShowLoadingScreenControls();              // the background and hint of the loading panel shown
void LowerLoadingScreen();                     // lowers the screen; the controls shown again under the render lock

class CGuiPanel;
// Placement of the loading panel's controls for the back-buffer size and GUI scale of the
// root, and the spinner's next cell of its 8 x 4 sheet of 128-pixel cells.
void PlaceLoadingBackground(CGuiPanel* panel);
void PlaceLoadingSpinnerAndHint(CGuiPanel* panel);
void AdvanceLoadingSpinner(CGuiPanel* panel);
