#pragma once
// Play-through checks of the developer console (panel 56) through the real game window,
// with the developer keys on: opened with its key over the options menu and over a
// running town, its tabs walked, the stock cheat, the scenery switch, and closing back to
// where it was opened.

class PlayThrough;

// Makes the player's configuration for a start with the developer keys on: the default
// configuration with "CHC_CHEATSENABLED" set, and no profile, saves or screenshots of an
// earlier run. The test then starts the game with Start(false).
void PrepareDeveloperKeysStart();

// Before the start: the file dialog of the environment panel's reflection cube map is to be
// answered with the data tree's "Data\Textures\Cubemaps\SkyDusk.dds".
void PrepareCubemapAnswer();

// With the main menu up: the options menu opened, the console opened over it with its key
// and closed again; the options menu is still there and the game still in the front end;
// the options menu left with Cancel.
void CheckConsoleOverTheOptionsMenu(PlayThrough& play);

// With a town running: the console key opens the console with the town still running; each
// tab's radio shows its own controls; the player tab's quantity box typed and entered is the
// stock's quantity of its resource; the scenery box switched off takes the scenery off the
// screen and on again (pictures with the console closed); the console key closes it and the
// town runs on.
void CheckConsoleOverTheTown(PlayThrough& play);

// With a town running: the console opened, a box of its general tab ("CHB_DEBUG_SPEED",
// say) made to stand on or off (clicked when it stands otherwise), and the console closed
// back to the running town.
void SetConsoleGeneralBox(PlayThrough& play, const char* box, bool on);

// With a town running: the camera turned (its roll key) until a trigger of the town stands
// mid-screen; the console opened, the trigger spheres switched on (the general
// tab's box) and the Trigger tab chosen; a click on a trigger's sphere where no panel lies
// makes the tab's first line that trigger's ("KeyName:<its name>, Enabled:..."); the spheres
// off again and the console closed.
void CheckConsolePicksATrigger(PlayThrough& play);

// With a town running: the console opened on its graphics tab, the environment panel opened
// with right Ctrl and Backspace, fog switched on; the fog swatch opens the colour picker, a pick in its colour
// square and OK make the ambient's fog colour the boxes' values / 255; a second opening, another
// pick and Cancel leave the fog colour; the reflection cube map's button, its dialog answered
// (PrepareCubemapAnswer), loads the sky cube map and its box names it; the environment panel
// and the console closed again.
void CheckFogColourPicker(PlayThrough& play);
