#pragma once
// The game's panels registered with the game program: RegisterGamePanels fills the panel
// services table (Dunmarrow3GamePanels.h) with the panel passes, the request handlers and
// the front-end calls of the game program. The entry calls it before the start-up; tests
// that run the panels call it in their set-up. Calling it again fills the same entries.

void RegisterGamePanels();
