#pragma once
#include <string>
#include <vector>
// Play-through checks of the in-game map editor's resource and foliage brushes and its new
// map, through the real game window.

class PlayThrough;

// Gives the suite's working folder a Data folder of its own whose Maps folder holds a copy of
// the sample map (the rest of the data tree linked), so that the editor's saves and new maps
// stay in this run. Call it while the game is not running.
void GiveTheRunAMapFolderOfItsOwn();

// What the brushes left in the town when the new map was made from it.
struct EditedMapCounts {
    float       Trees = -1.0f;
    float       Stones = -1.0f;
    float       Foliage = -1.0f;
    float       Scenery = -1.0f;               // the level's scenery objects and sound emitters at the save
    float       Emitters = -1.0f;
    std::string Sound;                         // the last emitter's sound
    float       FlatGround = 0.0f;             // the ground's height where the hill was raised, before it
    std::vector<float> Trigger;                // the dump's "LevelTrigger:" numbers (the trigger on the hill)
};

// In the editor: the resource brush places a stone deposit and, on its "Tree" row, a tree
// under Ctrl-clicks; the foliage brush with a model of the level, painting everywhere, paints
// foliage; the terrain brush raises a hill and a trigger is placed on it; save all writes the map; the new map panel makes "Testmap", whose folder holds the
// map's files and whose Map.lev and models name only files inside it. The counts of trees and
// foliage when the map was made go to *made.
void CheckResourceAndFoliageBrushesAndANewMap(PlayThrough& play, EditedMapCounts* made);

// In a new town on "Testmap": its trees, deposits, foliage, scenery, emitter and trigger are
// those the editor left, and the ground under the trigger has the hill's height.
void CheckTheNewMapHoldsTheEdits(PlayThrough& play, const EditedMapCounts& made);

// The run's maps (the saved sample map and "Testmap") and the counts of the edits kept for
// the suites that play them (PlayThroughEditedMaps, PlayThroughSavedSampleMap), beside the town fixtures.
void KeepTheEditedMapsForTheNextSuite(const EditedMapCounts& made);
// The suite's working folder gets a Data folder of its own whose Maps folder holds the maps
// the editor's suite kept; the counts it kept go to *made. Call it while the game is not running.
void TakeTheEditedMaps(EditedMapCounts* made);

// In a new town on the sample map that save all wrote: the trigger placed on the hill is
// there, with the hill's height under it, and the scenery and emitter counts are those saved.
void CheckTheSavedMapHoldsTheHillAndTheObjects(PlayThrough& play, const EditedMapCounts& made);
