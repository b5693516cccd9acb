#pragma once
// The main menu, panel 41: the hub of the front end, drawn over the menu background
// (panel 40). From it the player continues the newest saved game or returns to the
// running town, starts the new-game flow, opens the load and save lists, the options and
// the achievements, or quits. Front-end navigation has no stack: a panel is left by
// hiding it and showing the next one, and every front-end panel's Back comes here.
//
// The menu owns two flags that the rest of the game sets: the town-loaded flag (a new or
// saved town has finished loading; the game flow sets it, the game-over panel clears it)
// and the after-game-over flag (the game-over panel sets it when it sends the player
// here, so that the menu brings its background and music back).

#include "Dunmarrow3GameFlow.h"   // TownLoaded
#include "PopupPanel.h"
#include "QE_Types.h"

#include <cstdint>

const int32_t MAIN_MENU_PANEL       = 41;
const int32_t MENU_BACKGROUND_ID    = 40;
const int32_t NEWEST_SAVE_UNITS     = 256;     // a save's name with its terminator
const int32_t QUIT_QUESTION_KIND    = POPUP_QUIT_GAME;

extern wChar   NewestSaveName[NEWEST_SAVE_UNITS];   // newest loadable save; empty when none or a town is loaded
extern bool    MainMenuFirstShow;             // the next show also brings the background and menu music
extern uint8_t AfterGameOver;                 // the game-over panel sent the player here

// withBackground: true from the two in-game entries (the back key, the windows bar),
// false from every other caller.
void ShowMainMenuPanel(bool withBackground);
// Once a frame from the panel update pass; the quit answer is read even while the
// menu is hidden.
void UpdateMainMenuPanel();

// The name (file name without its last extension) of the newest loadable save of
// "Saves\*.zrs" into name; false, with name empty, when none is loadable. Saves of the
// same minute keep no fixed order among themselves.
bool FindNewestLoadableSave(wChar* name, int size);
// Asks the game flow to load "Saves\<name>.zrs" on its next pass and leaves the front
// end; false, with the menus as they were, when the file cannot be opened.
bool StartLoadingSave(const wChar* name);
// The minute count by which saves are ranked: seconds are left out.
int32_t SaveTimeKey(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute);
