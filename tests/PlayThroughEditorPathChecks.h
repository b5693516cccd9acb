#pragma once
// Play-through checks of the in-game map editor's paths through the real game window.

class PlayThrough;

// In the editor (its tool panels closed): the town's paths carry screen markers; a click on
// a path's control point selects the path and opens the path point panel (65) with the
// path's points; its Add mode appends a point on open ground on the path's plane, and its
// Delete mode takes that point off again with a click on it.
void CheckPathPointsArePickedAddedAndDeleted(PlayThrough& play);

// After it: the catalogue's gameplay filter arms its path row and a click on open ground
// places a new path, selected with no points; the Add mode's clicks give it three points,
// and the Insert mode's click halfway between the first two puts a fourth point between
// them (on the nearer segment), the other three kept in their order.
void CheckANewPathTakesThreePointsAndAnInsertedOne(PlayThrough& play);
