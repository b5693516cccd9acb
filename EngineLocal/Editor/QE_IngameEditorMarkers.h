#pragma once

// What the frame's drawing shows of the in-game map editor: the selection and the three
// brush spheres (published from the editor's state once a frame) and the screen markers
// over world points (path points, a selected point, a path's origin).

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"

class CSpriteHolder;

// The editor's selection and brush spheres.
struct EditorBrushSphere {
    uint8_t  Shown = 0;
    float    Radius = 0.0f;
    qeFloat3 Centre;
};
struct EditorResourceBrushSphere {
    int32_t  Shown = 0;                        // the scatter brush's mode (0 off)
    uint8_t  UseSecondRadius[2] = {};          // the soil and the ore brush: either selects Radius[1]
    float    Radius[2] = {};                   // the scatter radius, the quantity brushes' radius
    qeFloat3 Centre;
};
struct EditorSelectionState {
    const void* SelectedObject = nullptr;      // a nebula, a path, ...
    int32_t     SelectedSubElement = -1;       // cloud point of the selected nebula
    int32_t     SelectedPointIndex = -1;       // point of the selected path
    EditorBrushSphere         TerrainBrush;
    EditorBrushSphere         FoliageBrush;
    EditorResourceBrushSphere ResourceBrush;
};
extern EditorSelectionState EditorSelection;

// The editor's state into EditorSelection: the selected object and path point, the terrain
// brush (shown while its tool is on), the foliage brush (while enabled) and the resource
// brush (the scatter mode, the soil and ore switches, both radii). Outside the editor every
// sphere is hidden and nothing is selected.
void PublishEditorSelection();

// A pool of marker sprites and the count handed out since it was last reset (the world
// marker panel's icons, whose count the game's frame sets back to 0).
struct EditorScreenMarkerList {
    CContainer<CSpriteHolder>* Sprites = nullptr;
    int32_t*                   Used = nullptr;
};
extern EditorScreenMarkerList EditorScreenMarkers;

// The marker cells of the marker sheet (left, right, top, bottom) by kind 0 point,
// 1 selected point, 2 path origin, 3 cross.
const int32_t EDITOR_MARKER_KINDS = 4;
qeFloat4 EditorMarkerCell(int32_t kind);
// Projects the world point to the screen with the game camera; when it lies on the screen
// (the 1920 x 1080 interface when the interface is scaled) and a sprite is free, the next
// sprite shows there in the colour: kinds 0 to 3 with their cell, centred (15 pixels up and
// left), other kinds with the sprite's cell at the point. Its index, or -1.
int32_t AddEditorScreenMarker(EditorScreenMarkerList* list, int32_t kind, const qeFloat3& position,
                              const qeFloat4& colour);
