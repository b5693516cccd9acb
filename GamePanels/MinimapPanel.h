#pragma once
// The minimap (panel 13): the level's minimap picture, over it the render target into
// which buildings, fields and pens stamp their footprints, and the outline of the ground
// the game camera sees. A press on the picture moves the camera there.
//
// Map coordinates: the ground point (x, z) is drawn at the panel point
// (166 + x / 4, 155 - z / 4); one map pixel is four world units, x grows to the right and
// z upwards. Main thread only.
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

const int32_t MINIMAP_PANEL          = 13;
const float   MINIMAP_CENTRE_X       = 166.0f;
const float   MINIMAP_CENTRE_Y       = 155.0f;
const float   MINIMAP_UNITS_PER_PIXEL = 4.0f;
const float   MINIMAP_PRESS_CENTRE_Y = 171.0f;  // the press's y centre: the world's z of -64
const float   MINIMAP_PRESS_REACH    = 128.0f;  // a press counts this far from the centre, inclusive
const float   MINIMAP_PRESS_Z_OFFSET = -64.0f;
const float   MINIMAP_RAY_LENGTH     = 6000.0f; // the corner ray's second point

struct MinimapPanelState {
    qeFloat3 LastCameraPosition = qeFloat3(0.0f, 0.0f, 0.0f);   // at the last outline update
    bool     OutlineShown = false;             // false while a corner is not a number
    qeFloat2 Corners[4];                       // the outline's map points, P1 to P4
};
extern MinimapPanelState MinimapPanel;

qeFloat2 MinimapPoint(float x, float z);       // the panel point of a ground point
// The outline for a camera and a screen of W x H pixels: the map points of the ground under
// the corners (0, 0), (W, 0), (W, H), (0, H). Each is where the line through the eye and
// the point 6000 units along the corner's ray meets the ground y = 0; the line runs both
// ways, so a ray above the horizon meets it behind the eye. False when a line runs parallel
// to the ground: that corner is not a number.
bool MinimapOutline(const qeFloat3& eye, const qeMatrix& view, const qeMatrix& projection, float width, float height,
                    qeFloat2 points[4]);
// The ground point under a press at a panel point; false when it lies outside the map's reach.
bool MinimapPressTarget(const qeFloat2& panelPoint, float* x, float* z);

void InitMinimapPanel();                       // once, after the texts: layout and stamp target
void SetMapOnGameMinimapPanel();               // once per game load: the level's picture, the stamps emptied
void UpdateMinimapPanel();                     // every frame of play
void UpdateMinimapViewOutline();               // the outline from the camera as it stands
void ShowMinimapPanel();                       // shown in front with a fresh outline (windows bar, hot key)
