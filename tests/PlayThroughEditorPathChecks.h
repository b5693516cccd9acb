#pragma once
// Play-through checks of the in-game map editor's paths through the real game window.

class PlayThrough;

// In the editor (its tool panels closed): the town's paths carry screen markers; a click on
// a path's control point selects the path and opens the path point panel (65) with the
// path's points; its Add mode appends a point on open ground on the path's plane, and its
// Delete mode takes that point off again with a click on it.
void CheckPathPointsArePickedAddedAndDeleted(PlayThrough& play);
