#pragma once

// The editor's terrain height brush: on each left click one dab on the map cell grid
// (level toward 0, raise or lower, smooth), then the touched chunks' meshes rebuilt, the
// seam normals joined again and the terrain meshes uploaded.

#include "QE_Types.h"
#include "Morvane_Terrain.h"

struct TerrainDab {
    float   Radius = 10.0f;                    // cells; a radius of 0 or less makes no dab
    float   Strength = 1.0f;
    uint8_t LevelMode = 0;
    uint8_t SmoothMode = 0;
    uint8_t HeightMode = 0;
    bool    Lower = false;                     // left Alt: the height mode lowers
};

// The weight of a cell at a distance from the centre: 1 there, 0 at the radius and beyond.
float TerrainDabWeight(float distance, float radius);
// One dab on the 1024 x 1024 cells around (cx, cy); the square's coordinates are clamped to
// the map. Heights stay within the code range; a cell whose height does not change keeps
// its code. The number of cells whose code changed, or -1 for a radius of 0 or less.
int32_t ApplyTerrainHeightBrush(int32_t* cells, int32_t cx, int32_t cy, const TerrainDab& dab);
// The height code of a height, clamped to 0..65535.
int32_t TerrainCodeOfHeight(float height);
// Left Shift with the wheel scales the radius (down 0.9, up 2.1; clamped to 2..128 while
// Shift is held), right Shift steps the strength by 0.05 within 0.05..1.
void AdjustBrushByWheel(bool leftShift, bool rightShift, bool wheelDown, bool wheelUp, float* radius, float* strength);
// The same with the radius's own least value (the nature brushes' differs by brush).
void AdjustBrushByWheel(bool leftShift, bool rightShift, bool wheelDown, bool wheelUp, float* radius, float minimumRadius,
                        float* strength);
// The terrain and mask meshes and the zero-height tile bits of the listed chunks.
void RebuildTerrainChunkMeshes(const TerrainChunkIndex* chunks, int32_t count);
// The seam normals of all chunks joined again and every terrain mesh uploaded.
void StitchTerrainSeamNormals();
// The brush's frame step: the wheel, the pick, the brush circle and a dab on a click.
void UpdateTerrainHeightBrush();
