#pragma once

// The new map panel of the in-game map editor (panel 71): a new map folder
// "Data\Maps\<name>\" made from the map that is open. Every file of the open map's folder
// is copied into it (no file is overwritten), the level's map files and its own file path
// are pointed into it, and the terrain and water models, the foliage, the trees, the level
// file and the map data are written there, so that the new map is whole by itself and
// later saves of the editor go into it.

#include "QE_Types.h"

class CMorvane_World;
class CMorvane_Level;
struct LevelTerrainNames;

const int32_t NEW_MAP_PANEL_WIDTH = 278;
const int32_t NEW_MAP_PANEL_HEIGHT = 124;
const int32_t NEW_MAP_NAME_UNITS = 64;         // a map name's characters and its terminator

// A name a map folder can take: not empty, at most 63 characters, no path separator, no
// drive colon, no "..", none of < > " | ? * nor a control character, not ending in a dot
// or a space. A refused name logs "Error! New map: ..." and gives false.
bool CheckNewMapName(const wChar* name);

// A path inside the folder from (a file of it, or below it; no case) is moved to the same
// place inside the folder to; true when it was moved. Paths elsewhere stay.
bool RepointPathIntoFolder(wChar* path, int32_t capacity, const wChar* from, const wChar* to);

// The map file paths of a new map folder n (with its final backslash): the level's
// "Terrain:", "Water:", "DataMap:", "MiniMap:" and lookup textures by their new map names,
// the terrain mask, the level's probes and fields and its own file (Map.lev) moved from
// the folder from into n.
void RepointLevelMapFiles(CMorvane_Level* level, LevelTerrainNames* names, const wChar* from, const wChar* n);

// Makes "Data\Maps\<name>\" from the world's active level. False, with an "Error!" line,
// for a refused name, an existing folder (nothing is written), no active level, or any
// copy or file that could not be made (the other steps still run). A water model without a
// second mesh keeps its material (a "Warning!" line) and is written as it is.
bool CreateNewMapFromCurrent(CMorvane_World* world, const wChar* name);

// Every frame: BTN_OK makes the map typed in EDB_MAP_NAME and closes the panel; BTN_CANCEL
// closes it.
void UpdateEditorNewMap();
