#pragma once
// Per-frame updates beside rendering: cancelling the build tools' placement, the editor's
// and the console's debug spheres, the paths drawn as debug lines, and the sky and weather
// models kept around the camera.

#include "QE_Math.h"

#include <cstdint>

struct EditorScreenMarkerList;

// Ends whatever the build tools were placing: the player's building tool off with its
// ghost hidden, highlights off, previews hidden (the grid overlay only while no grid
// overlay mode is on), the five state bytes cleared.
void CancelBuildingPlacement();
// Once a frame from the frame step: the cut scene lines of the selected building and the
// debug spheres (instances of the nebula sphere mesh) of the brushes, nebulae and triggers.
void UpdateEditorDebugSpheres();
// The world's shown paths as debug lines for one frame, with screen markers on their points.
void DrawPathDebugLines();
// Keeps the sky and the weather models of the current ambient (or of two blended ones)
// around the camera; the ambient-and-sky thread calls it once per pass.
void UpdateAmbientSky(float timeStep);

// A record of two 32-bit values.
struct ValuePair {
    int32_t First;
    int32_t Second;
};
// Copies source into destination and answers destination.
ValuePair* CopyPair(const ValuePair* source, ValuePair* destination);

// What the updates call outside the engine; tests put recorders in.
struct FrameUpdateServices {
    void    (*SetBuildingsListHighlight)(int show, const qeFloat2& position);
    void    (*SetBuildSubmenuHighlight)(int show, const qeFloat2& position);
    int32_t (*AddEditorScreenMarker)(EditorScreenMarkerList* list, int32_t kind, const qeFloat3& position,
                                     const qeFloat4& colour);
    bool    (*IsKeyHeld)(int virtualKey);      // GetAsyncKeyState at the moment of the call
};
extern FrameUpdateServices FrameUpdateHooks;
void ResetFrameUpdateHooks();
