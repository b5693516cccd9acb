#pragma once
// Farm fields, orchards, animal pens and plazas are laid out by dragging a rectangle on the
// ground: press on the start tile, drag, release. While held the overlay shows the cells
// that cannot be used; the release builds when everything fits. The tools stay on after
// a build.

#include "QE_Math.h"

#include <cstdint>

class CMVPlayer;
struct PlayerToolWorld;
struct PlayerToolInput;
struct PlacementOverlayGrid;

enum EFieldFamily : int32_t { FIELD_FARM = 0, FIELD_ORCHARD = 1, FIELD_PEN = 2 };
const int32_t RECTANGLE_MAX_SIDE = 32;

// A field drag: toward larger coordinates it covers the start tile up to, not including,
// the cursor tile; toward smaller ones the cursor tile up to and including the start tile.
struct FieldRectangle {
    int32_t Width = 1;
    int32_t Depth = 1;
    float   CentreX = 0.0f;
    float   CentreZ = 0.0f;
    int32_t Dx = 0;                            // the drag as it went, before any cut
    int32_t Dz = 0;
};
FieldRectangle FieldRectangleOfDrag(int32_t startX, int32_t startZ, int32_t cursorX, int32_t cursorZ);
// A cell beyond the largest size counted from the start of the drag.
bool FieldCellBeyondMax(int32_t i, int32_t size, int32_t drag, int32_t maxSize);

// A plaza drag covers both the start and the cursor tile and everything between.
struct PlazaRectangle {
    int32_t Width = 1;
    int32_t Depth = 1;
    int32_t DirX = 1;                          // +1 when the cursor is not below the start
    int32_t DirZ = 1;
    int32_t MinX = 0;                          // the tile with the smallest coordinates
    int32_t MinZ = 0;
};
PlazaRectangle PlazaRectangleOfDrag(const qeInt2& start, int32_t cursorX, int32_t cursorZ);
bool PlazaCellBeyondMax(int32_t i, int32_t size, int32_t dir, int32_t maxSize);

// One frame of a field tool and of the plaza tool. Both fill the overlay grid.
void UpdateFieldTool(CMVPlayer* player, int32_t family, PlayerToolInput* input, const PlayerToolWorld& world,
                     PlacementOverlayGrid* grid);
void UpdatePlazaTool(CMVPlayer* player, PlayerToolInput* input, const PlayerToolWorld& world,
                     PlacementOverlayGrid* grid);
// Whether the dragged field's cells are all free, within the largest size and paid for;
// the grid gets their values (exposed for the tests).
bool FillFieldGrid(CMVPlayer* player, int32_t family, const FieldRectangle& r, PlacementOverlayGrid* grid);
bool FillPlazaGrid(CMVPlayer* player, const PlayerToolWorld& world, const PlazaRectangle& r, PlacementOverlayGrid* grid);
