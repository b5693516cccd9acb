#pragma once
// The loading screen drawn by the progress-bar thread while the main thread loads.

void DrawLoadingScreen();                      // one draw and present under the render lock
