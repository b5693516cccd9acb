#pragma once
// Play-through checks of the in-game map editor through the real game window.

class PlayThrough;

// Turns the map editor key (CHC_MAPEDITOR) and the developer keys (CHC_CHEATSENABLED) on
// for the next start that keeps the player's files. Call it while the game is not running.
void EnableMapEditorForTheNextStart();

// Before a start (the game not running): the player's configuration written afresh from the
// shipped default (at the play resolution when one is asked for, TESSARY_PLAY_RESOLUTION)
// with the map editor key and the developer keys on (EnableMapEditorForTheNextStart); the
// player's profile and store go, the saves stay. No start of the game is needed to make it.
void PrepareMapEditorStart();

// In the editor: the toolbar's terrain button opens the terrain brush (panel 67), its
// foliage button the foliage brush (68) in its place, and a second foliage click closes it.
void CheckToolbarSwitchesItsToolPanels(PlayThrough& play);

// In the editor: the toolbar's terrain button opens the terrain brush in its raise mode;
// left-control dabs over open ground raise it (the ground's height under the pointer in
// the dump's "EditorPick:" line, and the picture around it), and the paint radio's dabs
// change the colour of the patch under the pointer.
void CheckTerrainBrushRaisesAHillAndPaintsIt(PlayThrough& play);

// In a running town: F4 turns it into the editor (the toolbar, panel 59, and panel 1 shown;
// the HUD's top bar, build menu, speed bar and panel 8 hidden), the toolbar switches its tool
// panels (CheckToolbarSwitchesItsToolPanels), the terrain brush raises and paints a hill
// (CheckTerrainBrushRaisesAHillAndPaintsIt), a path's points are picked, added and deleted
// (CheckPathPointsArePickedAddedAndDeleted), a second F4 turns it back
// (the toolbar gone, the top bar, the speed bar and panel 8 back as they were).
void CheckEditorModeSwitchesTheHud(PlayThrough& play);
