#pragma once

// The editor's terrain addressing: the cell of the 1024 x 1024 map grid under a world
// point, the chunks a round brush touches, a tile-flag bit of a chunk, the height of a
// cell, and the ground-plane point under the mouse ray.

#include "QE_Types.h"
#include "QE_Math.h"
#include "Morvane_Terrain.h"

struct MapCellIndex {
    int32_t X = 0;
    int32_t Y = 0;
};

// Height of a map cell's code (bits 0-15) and the editor's inverse (masked to 16 bits).
const int32_t MAP_CELL_ZERO_HEIGHT_CODE = 1092;
float   MapCellHeightOfCode(int32_t code);
int32_t MapCellCodeOfHeight(float height);

// Sets (value 1) or clears (value 0) one bit of the chunk's tile word at local (x, y),
// 0..129 each; no range check.
void SetCellObjectBit(TerrainChunk* chunk, int32_t x, int32_t y, int32_t bit, int32_t value);
// The height of cell (x, y) of the game's terrain, x and y clamped to 0..1023.
float GetMapCellHeight(int32_t x, int32_t y);
// The cell that holds point p of chunk k (rows grow toward lower z), clamped to the map.
MapCellIndex GetCellOfPoint(const qeFloat3& p, const TerrainChunk& k);
// The chunks that a brush of centre and radius touches, k's own first (one to nine; the
// caller skips any that do not exist). Returns the count written to out.
const int32_t BRUSH_CHUNKS_MAX = 9;
int32_t CollectBrushChunks(const qeFloat3& centre, float radius, const TerrainChunk& k,
                           TerrainChunkIndex out[BRUSH_CHUNKS_MAX]);
// Where the line from the camera along the direction meets the plane y = 0. A direction
// parallel to the ground gives a point that is not a number and false.
bool GetGroundPlanePoint(const qeFloat3& camera, const qeFloat3& direction, qeFloat3* point);
// The ground-plane point of the mouse ray and the chunk under it (chunk-under-point pick
// without the mesh refinement): false and a null chunk when nothing is under the mouse.
bool PickTerrainUnderMouse(qeFloat3* point, TerrainChunk** chunk);
// The chunk-under-point pick: the ground-plane point's chunk and the chunks around it; the
// nearest point where the mouse ray meets one of their meshes and that chunk (hit true),
// else the ground-plane point and its chunk (hit false). False when no chunk is under the
// mouse.
bool PickTerrainPoint(qeFloat3* point, TerrainChunk** chunk, bool* hit);
// The mesh pick's ray: from the camera (offset by the world origin) 30000 units along the
// mouse ray.
void GetTerrainMouseRay(qeFloat3* start, qeFloat3* end);
// Where the ray from start to end meets the mesh of chunk (column, row), in world space;
// false when it misses or the chunk has no mesh.
bool RayTestTerrainChunkMesh(CMorvane_Terrain* terrain, int32_t column, int32_t row, const qeFloat3& start,
                             const qeFloat3& end, qeFloat3* crossing);
