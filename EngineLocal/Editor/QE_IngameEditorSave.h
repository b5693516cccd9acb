#pragma once

// The in-game editor's map saving: "save all" writes the active level's file (Map.lev),
// then MapData.mpd with the two blend textures and TreesData.trd into the level file's
// folder, then ForestPlantData.fpt and LairsData.ldt into the folder of the level's
// "DataMap:" file. The water mask is written on its own request.

#include "QE_Types.h"

class CMorvane_World;

// Save all of the world's active level, in the order above. Without an active level
// nothing is written: an "Error!" line and false. False too when a writer failed (each
// writer logs its own failure); the later files are still written.
bool SaveInGameEditorMap(CMorvane_World* world);
// WaterMask.bmp into the folder of the level's "DataMap:" file; false when not written.
bool SaveInGameEditorWaterMask();
