#pragma once
// Play-through checks of the in-game map editor through the real game window.

class PlayThrough;

// Turns the map editor key (CHC_MAPEDITOR) and the developer keys (CHC_CHEATSENABLED) on
// for the next start that keeps the player's files. Call it while the game is not running.
void EnableMapEditorForTheNextStart();

// In the editor: the toolbar's terrain button opens the terrain brush (panel 67), its
// foliage button the foliage brush (68) in its place, and a second foliage click closes it.
void CheckToolbarSwitchesItsToolPanels(PlayThrough& play);

// In a running town: F4 turns it into the editor (the toolbar, panel 59, and panel 1 shown;
// the HUD's top bar, build menu, speed bar and panel 8 hidden), the toolbar switches its tool
// panels (CheckToolbarSwitchesItsToolPanels), a second F4 turns it back
// (the toolbar gone, the top bar, the speed bar and panel 8 back as they were).
void CheckEditorModeSwitchesTheHud(PlayThrough& play);
