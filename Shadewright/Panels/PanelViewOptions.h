#pragma once
// The view options panel (editor panel 26, toolbar BTN_VIEW and the key V): how the 3D
// view is drawn. The render view mode (the post chain's developer view mode, which the
// mesh draw reads), the draw switches of the sky, particles and flares, the wireframe
// overlay, the guides (axes, grid, selection), sun glow and ambient occlusion, the three
// light switches, the level objects' switches, the background colour, the ambient to
// preview (base table 24) and a virtual turn of the edited model.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

const float VIEW_ROTATION_STEP = 0.5235988f;   // 30 degrees a click
const int32_t PREVIEW_AMBIENT_TABLE = 24;      // column 1 the entry's text, column 2 its .amb file

// The switches of the panel that live nowhere else (the engine root and the render
// settings hold the rest); the guides start shown.
struct ViewOptionsState {
    uint8_t  ShowCoordinateAxes = 1;           // CHB_SHOW_COORD (Alt+C)
    uint8_t  ShowGrid = 1;                     // CHB_SHOW_GRID
    uint8_t  ShowSelection = 1;                // CHB_SHOW_SELECTION
    uint8_t  ShowAllAsteroids = 1;             // CHB_SHOW_ALL_ASTEROIDS
    uint8_t  ShowAsteroidSpheres = 1;          // CHB_SHOW_ASTEROIDS_SPHERE
    uint8_t  ShowNebulaSpheres = 1;            // CHB_SHOW_NEBULA_SPHERE
    uint8_t  ShowAsteroidNebulaSpheres = 1;    // CHB_SHOW_AST_NEBULA_SPHERE
    uint8_t  ShowPaths = 1;                    // CHB_SHOW_PATH
    uint8_t  ShowTriggerKinds[5] = { 1, 1, 1, 1, 1 };   // main, side, random quest, default, blueprint
    uint8_t  ShowAllTriggers = 1;              // CHB_SHOW_ALLTRIGGER
    uint8_t  ShowSceneries = 1;                // CHB_SHOW_SCENERIES, handed to the world
    qeFloat3 VirtualRotation = qeFloat3(0.0f, 0.0f, 0.0f);   // pitch, yaw, roll in radians
    uint8_t  FirstShowPending = 1;
    int32_t  ShownAmbientEntry = -1;           // the COM_AMBIENT entry last loaded, -1 none
};
ViewOptionsState& GetViewOptionsState();

// The render view mode code of a RBT_VIEW_* key (0..19), -1 for RBT_VIEW_DEPTH and other keys.
int32_t ViewModeOfRadioButton(const wChar* key);

// Shows panel 26, places its controls, fills it on the first show, lays out the level
// object group (shown while the level object list, panel 32, is) and sizes the panel.
void ShowViewOptionsPanel();
// Every frame: the panel's steps while panel 26 is shown; the Alt+C hot key always.
void UpdateViewOptionsPanel();
// The virtual rotation (pitch, yaw, roll) as a matrix; the edited model is updated with
// its world matrix times this one.
qeMatrix GetViewOptionsVirtualRotation();
// A switch of the panel by its check box key (the overlays ask for CHB_SHOW_GRID,
// CHB_SHOW_COORD, CHB_SHOW_PATH, CHB_SHOW_ALLTRIGGER, ...); byDefault for a key it does not hold.
bool ViewOptionSwitch(const wChar* key, bool byDefault);
// The scene's clear colour the frame render uses (r, g, b).
const float* GetViewBackgroundColour();
