#pragma once

// The in-game map editor's path point panel (panel 65): the selected path's key name,
// position, sort, render sort, colour and faction, and its control points, which are
// picked, added, inserted, deleted and dragged in the scene (modes Select, Add, Delete,
// Insert) and re-centred (LCtrl+C), turned (LShift+C with the mouse) and scaled (LShift+S
// with the mouse) as a whole.

#include "QE_Types.h"
#include "QE_Math.h"

class CMVPath;
class CGuiPanel;

const int32_t PATH_PANEL_WIDTH = 392;
const float   PATH_INSERT_DISTANCE = 10.0f;    // a segment's line nearer the mouse ray than this
const float   PATH_INSERT_RAY_LENGTH = 10000.0f;
const float   PATH_ADD_RAY_LENGTH = 1e9f;
const float   PATH_POINT_PIXELS = 16.0f;

// Once after the panel files and texts are loaded: the rows (the lower block below the point
// list) and the frame, 392 by the list's height + 232.
void InitEditorPathParam();
// Shows and fills panel 65 for the selected path in Select mode with point 0 selected;
// nothing unless the selection is a path.
void ShowEditorPathParam();
void HideEditorPathParam();
// Every frame: the mouse work in the scene, then the edits, Add, and the key operations.
void UpdateEditorPathParam();
// The mouse work: Select (and drag), Insert, Delete.
void UpdateEditorPathPointEdit();
// Row i shows point i's position.
void RefreshEditorPathPointList();

// The selected object when it is a path, else null.
CMVPath* GetSelectedPath();

// Shared with the editor's path and point set panels: the Select mode radio checked and the
// other radios of its group cleared.
void CheckPointSelectMode(CGuiPanel* p);
// The faction combo's row into the path's faction (row 0 is none, -1) and the sort combo's
// into its sort (sort 0 closes the spline, any other opens it).
void ApplyPathFactionAndSort(CGuiPanel* p, CMVPath* path);

// Geometry of the point edits, in world space.
// The pair (i, i + 1) whose line passes nearest the ray start..end, below the insert
// distance (the earlier pair of equal distances); its closest point in *point. -1 none
// (also for fewer than two points, or a point that is not finite).
int32_t FindPathInsertPair(const CMVPath& path, const qeFloat3& rayStart, const qeFloat3& rayEnd, qeFloat3* point);
// Where the ray start..end meets the horizontal plane at the given height; false (point
// unchanged) when it runs parallel to the plane and meets it nowhere.
bool RayOnHorizontalPlane(const qeFloat3& rayStart, const qeFloat3& rayEnd, float height, qeFloat3* point);
// The first point whose screen position lies within the pick square around the mouse; -1.
int32_t FindPathPointOnScreen(const CMVPath& path, const qeFloat2& mouse);
// The turn and the scale of LShift+C and LShift+S for a frame's raw mouse movement.
