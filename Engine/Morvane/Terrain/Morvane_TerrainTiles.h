#pragma once
// Tile words: one 32-bit word per unit cell that says what the ground is and what stands
// on it. The cell with minimum corner at local (lx, lz) of a chunk (0 to 127 each) is
// tile[lz + 1][lx + 1], which is also the word of the grid point at the cell's far corner.
// Rows and columns 0 and 129 of a chunk's array are borders that copy the neighbours'
// edge cells for the shaders.
//
//   bit  0 0x1     building footprint          bit  8 0x100   low fertility (0.3333)
//   bit  1 0x2     road of the first type      bit  9 0x200   middle fertility (0.6666)
//   bit  2 0x4     road of the second type     bit 10 0x400   high fertility (1.0)
//   bit  4 0x10    field                       bit 11 0x800   low second ground level
//   bit  5 0x20    area of a finished building bit 12 0x1000  middle second ground level
//   bit  6 0x40    ground below the level      bit 13 0x2000  high second ground level
//   bit  7 0x80    ground above the level      bit 14 0x4000  plaza
//
// Masks: 0xD1 blocks the path search, 0x06 changes path weights, 0x97 refuses a building
// footprint, 0xD7 refuses plaza cells and free areas, 0xC0 is uneven ground.
//
// A footprint is a centre and a size (w, h) in cells: its cells have minimum corners
// (d + i, c + k), d = (int)(x - w / 2), c = (int)(z - h / 2). It may reach into the next
// chunk along +x, along +z and diagonally, no further. Everything runs on the main
// thread; the path threads read the words without a lock.

#include "QE_Math.h"

#include <cstdint>

class CMorvane_Terrain;
class TerrainChunk;

const int32_t TILE_BUILDING       = 0x1;
const int32_t TILE_ROAD_FIRST     = 0x2;
const int32_t TILE_ROAD_SECOND    = 0x4;
const int32_t TILE_FIELD          = 0x10;
const int32_t TILE_BUILDING_AREA  = 0x20;
const int32_t TILE_BELOW_LEVEL    = 0x40;
const int32_t TILE_ABOVE_LEVEL    = 0x80;
const int32_t TILE_FERTILITY_LOW  = 0x100;
const int32_t TILE_FERTILITY_MID  = 0x200;
const int32_t TILE_FERTILITY_HIGH = 0x400;
const int32_t TILE_PLAZA          = 0x4000;
const int32_t TILE_MASK_BLOCKED   = 0xD1;
const int32_t TILE_MASK_ROADS     = 0x06;
const int32_t TILE_MASK_BUILDING  = 0x97;
const int32_t TILE_MASK_FREE      = 0xD7;
const int32_t TILE_MASK_UNEVEN    = 0xC0;

// A rectangle of cells relative to a footprint: Min <= cell < End on each axis; an empty
// one (Min = End) constrains nothing.
struct TileRect {
    int32_t MinX = 0;
    int32_t MinZ = 0;
    int32_t EndX = 0;
    int32_t EndZ = 0;
};

// Sets (value 1) or clears (value 0) one bit of every cell of the footprint, keeps the
// border copies in step and refreshes the GPU copy of each chunk it changed.
void  SetTerrainTileFlags(CMorvane_Terrain* terrain, const qeFloat3& centre, int32_t w, int32_t h, int32_t bit,
                          int32_t value);
// The average fertility of the footprint, 0 to 1, edge cells weighted with their border words.
float CheckTerrainAreaTiles(CMorvane_Terrain* terrain, const qeFloat3& centre, int32_t w, int32_t h);
// A building footprint: inside the map, no cell of 0x97, no cell of the land rectangle
// below the level, every cell of the water rectangle below it. The rectangles turn with
// the player's placement rotation.
bool  CanPlaceFootprint(CMorvane_Terrain* terrain, const qeFloat3& centre, int32_t w, int32_t h, const TileRect& land,
                        const TileRect& water);
bool  CheckChunkFootprint(const TerrainChunk* chunk, int32_t startX, int32_t startZ, int32_t w, int32_t h,
                          const TileRect& land, const TileRect& water);
// Inside the map and no cell of 0xD7.
bool  IsFootprintFree(CMorvane_Terrain* terrain, const qeFloat3& centre, int32_t w, int32_t h);
// Uneven ground (0xC0) at a grid point strictly between a and b.
bool  IsLineOverUnevenGround(const CMorvane_Terrain* terrain, const qeInt2& a, const qeInt2& b);
// Clears both road bits in every word of every chunk, borders included.
void  ClearAllRoadTiles(CMorvane_Terrain* terrain);
// The player's placement rotation in quarter turns (0 to 3), read by CanPlaceFootprint;
// the player tools set it.
extern int32_t TilePlacementRotation;
// Turns a rectangle of a w x h footprint by quarter turns (exposed for its table test).
TileRect RotateTileRect(const TileRect& rect, int32_t rotation, int32_t w, int32_t h);
