#pragma once
// The game program's entry, start-up sequence and main loop.
#include <windows.h>

// Runs the start-up sequence; 0 to run the main loop, 1 to end at once.
int StartUpGame(HINSTANCE instance, int showCommand);
