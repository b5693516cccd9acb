#pragma once
// The game program's entry, start-up sequence, main loop and shutdown.
#include <windows.h>
#include <cstdint>

extern volatile uint8_t ExitRequest;           // raised by any code that wants the program to end

// The exit code of a start-up that failed (no window, no device, another copy runs):
// whoever started the program sees that it did not run.
const int EXIT_CODE_START_UP_FAILED = 1;

// Runs the start-up sequence; 0 to run the main loop, 1 to end at once.
int  StartUpGame(HINSTANCE instance, int showCommand);

// The main thread's loop: one window message or one game-state step per pass, until
// the release states end it. Returns the last message (WM_QUIT's wParam is the exit code).
MSG  RunMainLoop();

// One pass of the loop; false once the loop is to end.
bool RunMainLoopPass(MSG& message);

// The state machine's action for the current game state.
void RunGameStateStep();

// Shutdown after the main loop, in its fixed order. After a failed start-up
// (EXIT_CODE_START_UP_FAILED) the profile is left as the start-up left it.
void ShutDownGame(int exitCode);
