#pragma once
// The point group panel (editor panel 36) and the influence panel (37): plain sets of points
// in world space, an influence's points each with a range. Points are added on the mouse ray
// (modes Add), picked by the angle between the mouse ray and the direction to the point
// (Select, Delete) and edited as numbers. Each panel keeps the object it edits; an object
// that has left the edited level (deleted) is dropped and its panel hidden, never touched.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class CMVPointGroup;
class CMVInfluence;

const float POINT_SET_LIST_TOP = 60.0f;
const float POINT_SET_WIDTH = 392.0f;
const float POINT_PICK_START = 99.0f;          // the smallest angle starts here
const float POINT_PICK_ANGLE = 0.05f;          // a point is hit below this angle (radians)
const float POINT_SET_ADD_DISTANCE = 100.0f;

// The point whose direction from the eye makes the smallest angle with the ray, when that
// angle is below 0.05 (the earlier of equal angles); -1 for none, or for a ray that cannot be
// normalised. *nearest (when given) gets the smallest angle's point, -1 when there are none.
// The points are count records of floatsPerPoint floats (3 for x, y, z; 4 with a range after).
int32_t PickPointByAngle(const qeFloat3& eye, const qeFloat3& direction, const float* points, int32_t count,
                         int32_t floatsPerPoint, int32_t* nearest);
// A new point: placement modes 1 and 2 where the ray meets y = 0, others 100 along the ray;
// false for a ray that cannot be normalised or that meets the plane nowhere.
bool PointSetAddPoint(const qeFloat3& eye, const qeFloat3& direction, int32_t placementMode, qeFloat3* out);
// The panels' heights for a point list of the given height.
float PointGroupPanelHeight(float listHeight);
float InfluencePanelHeight(float listHeight);
// The objects the panels edit, null when none (or when it has left the edited level).
CMVPointGroup* EditedPointGroup();
CMVInfluence*  EditedInfluence();

void LayoutPointGroupPanel();
void LayoutInfluencePanel();
void RefreshPointGroupPanel();
void RefreshInfluencePanel();
void ShowPointGroupPoint(const qeFloat3& point);
void UpdatePointGroupPanel();
void UpdateInfluencePanel();
namespace Shadewright {
void ShowPointGroupPanel();
void ShowInfluencePanel();
}
