#pragma once
// Play-through checks of the in-game map editor's resource and foliage brushes and its new
// map, through the real game window.

class PlayThrough;

// Gives the suite's working folder a Data folder of its own whose Maps folder holds a copy of
// the sample map (the rest of the data tree linked), so that the editor's saves and new maps
// stay in this run. Call it while the game is not running.
void GiveTheRunAMapFolderOfItsOwn();

// In the editor: the resource brush places a stone deposit and, on its "Tree" row, a tree
// under Ctrl-clicks; the foliage brush with a model of the level paints foliage; save all
// writes the map; the new map panel makes "Testmap": Data\Maps\Testmap\ holds the map's
// files and its Map.lev and models name only files inside it.
void CheckResourceAndFoliageBrushesAndANewMap(PlayThrough& play);
