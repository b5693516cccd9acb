#pragma once
// For the read-back tests of the lit shaders: one point light culled into the Forward+ tile
// grid of a square target, seen through a camera, and the light lists bound for the pixel
// stage as the frame binds them.
#include "QE_Math.h"

#include <cstdint>
#include <vector>

class CCamera;

struct TileLightGrid {
    int32_t               Columns = 0;
    int32_t               Rows = 0;
    std::vector<uint32_t> Counts;              // lights listed per tile, row after row
    bool                  Culled = false;      // false: the culling could not run

    uint32_t CountAtPixel(int x, int y) const { return Counts[(size_t)(y / 16) * (size_t)Columns + (size_t)(x / 16)]; }
};

// Cuts the grid for a side x side target, culls the light (render-space position, reach,
// colour; none when radius <= 0) through the camera's view and projection, binds the lists
// and the light block, and answers the grid's counts.
TileLightGrid CullOnePointLight(const CCamera* camera, int side, const qeFloat3& position, float radius,
                                const qeFloat3& colour);
// The same for the lights already handed to the light culling (the frame's hand-over of
// the dynamic light list); newGrid cuts the grid for the target first.
TileLightGrid CullHandedOverLights(const CCamera* camera, int side, bool newGrid = true);
// The pixel of a side x side target at which the camera sees a render-space point.
void ProjectToPixel(const CCamera* camera, int side, const qeFloat3& point, int* x, int* y);
// Of two pictures of the same scene (0xAABBGGRR, row after row): the pixels that differ,
// and those of them that lie in tiles listing no light.
struct PictureChange {
    int Changed = 0;
    int ChangedInUnlitTiles = 0;
};
PictureChange CompareByTiles(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                             const TileLightGrid& grid, int side);
// No light: the light block's count 0, the lists unbound, the manager released.
void ReleaseTileLights();

// An ambient-occlusion map of 16 x 16 texels, left on its left half and right on its right
// half, bound for the lit pixel stage over a side x side target as the frame binds its map.
void BindTestAmbientMap(int side, float left, float right);
// The map's block off (nothing occluded) and the map released.
void UnbindTestAmbientMap();
