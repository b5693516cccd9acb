#pragma once
// The path panel (editor panel 38) and the path recalculation panel (58). Panel 38 edits the
// selected level path: key name, position, path sort, base-path sort, faction, colour and its
// control points, which the mouse adds, picks and drags, inserts and deletes in the 3D view
// (modes Select, Add, Delete, Insert); Left Ctrl + C re-centres the path, Left Shift + C turns
// and Left Shift + S scales its points with the mouse. Panel 58 resamples the spline into
// evenly spaced points, by a distance or by a count.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class CMVPath;

const float   PATH_PANEL_WIDTH_UNITS = 392.0f;
const float   PATH_POINT_LIST_TOP = 132.0f;
const float   PATH_INSERT_LINE_DISTANCE = 10.0f;   // a segment line nearer the ray than this takes an insert
const float   PATH_INSERT_RAY = 10000.0f;
const float   PATH_PLANE_RAY = 1e9f;
const float   PATH_FIRST_POINT_DISTANCE = 100.0f;
const int32_t PATH_RECALC_MAX_POINTS = 100000;     // a larger count is refused
const float   PATH_RECALC_WIDTH = 254.0f;
const float   PATH_RECALC_HEIGHT = 110.0f;

// The panel's height for a point list of the given height (the list's top plus the rows under it).
float PathPanelHeight(float listHeight);

// The pick ray's direction normalised; false for a zero, infinite or NaN direction.
bool NormalisedPickRay(const qeFloat3& direction, qeFloat3* out);
// Where a new point lands (world space): placement mode 1 on y = 0, mode 2 on the plane
// y = pathY, any other mode at distance r along the ray. False (nothing to add) when the
// ray cannot be normalised or runs parallel to the plane, or meets it behind the eye.
bool PathAddPoint(const qeFloat3& eye, const qeFloat3& direction, int32_t placementMode, float pathY, float r,
                  qeFloat3* out);
// The insert of a click: the index j of the later point of the pair (j - 1, j) whose line
// runs nearest the ray from the eye (below 10 units; the earlier of equal pairs), and the
// nearest point of that line in *point (world space). -1 for fewer than two points, a ray
// that cannot be normalised or no line near enough.
int32_t PathInsertIndex(const CMVPath& path, const qeFloat3& eye, const qeFloat3& direction, qeFloat3* point);
// The recalculation's count: entry 0 the curve's length over the distance in the text
// (truncated), any other entry the text as a whole number. -1 for a distance that is not a
// positive finite number, a count below 1 or above PATH_RECALC_MAX_POINTS (an "Error!" line).
int32_t PathRecalcCount(int32_t sortEntry, const wChar* text, float length);
// The path panel's dragged point, -1 when none.
int32_t PathDraggedPoint();

void LayoutPathPanel();
void UpdatePathPointPicking();
void UpdatePathPanel();
void RefreshPathPointRows();
void LayoutPathRecalcPanel();
void UpdatePathRecalcPanel();
namespace Shadewright {
// Fills panel 38 from the selected object when it is a path and shows it; nothing otherwise.
void ShowPathPanel();
}
