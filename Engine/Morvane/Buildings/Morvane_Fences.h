#pragma once
// The body of walls and hedges: a straight run of one-tile segments owned by the wall
// building. Each segment shows the tile model of its template that its same-template
// neighbours ask for; where fences meet, cross or turn the pieces join up. Cutting
// segments out of a rectangle shortens a wall, splits it into two buildings or removes it.

#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class CMVOrvaneFence;
class CMVOrvaneProductionBuilding;
struct FencePiece;
struct FenceTemplate;

// What the fences need of the game: the city's buildings (the walls among them), the fence
// templates, the navigation queues and a new wall for a split. A null entry is skipped.
struct FenceServices {
    CContainer<CMVOrvaneProductionBuilding>* (*CityBuildings)() = nullptr;
    CContainer<FenceTemplate>* (*Templates)() = nullptr;
    void (*QueueNavPoint)(int32_t x, int32_t z, float weight) = nullptr;
    void (*QueueAreaUpdate)(const qeFloat3& centre, int32_t w, int32_t h, uint8_t a, uint8_t b, uint8_t c) = nullptr;
    CMVOrvaneProductionBuilding* (*AddWall)(int32_t type, const qeFloat3& position, const qeFloat3& end,
                                            const qeFloat3& direction) = nullptr;
    void (*RemoveBuilding)(CMVOrvaneProductionBuilding* building) = nullptr;   // the world's removal
};
extern FenceServices FenceServicesTable;

// The segments of the same-template walls on the four tiles beside a position (copies).
void CollectNeighbourFenceTiles(const qeFloat3& position, const qeFloat3& direction, int32_t templateIndex,
                                CContainer<qeFloat3>* out);
// The template's model entry for a tile type; for Mid a variant (-1 random).
const FencePiece* GetFenceTileModel(int32_t type, const FenceTemplate* t, int32_t variant);
// Re-tiles the first wall segment lying at each position; "Warning: Couldn't find
// neighbouring fence for update!" for a position without one unless quiet.
void UpdateFenceTilesAround(const CContainer<qeFloat3>& positions, bool quiet);
// A new wall's segments from its start tile to its end tile, tiled, none raised yet.
void BuildWallSegments(CMVOrvaneProductionBuilding* wall, int32_t type, const qeFloat3& direction);
// The positions of a wall's segments lying in the rectangle (centre, half extents): the
// tiles a tool hands over or takes away.
void GetFenceTilesInRectangle(const CMVOrvaneFence* fence, const qeFloat3& centre, float halfX, float halfZ,
                              CContainer<qeFloat3>* out);
// Cuts the segments strictly inside the rectangle out of a wall: shortens it, splits it
// into two walls or hands it to the removal when none is left. Appends the positions whose
// tiles the caller re-tiles (UpdateFenceTilesAround). False for a building without a fence.
bool DeleteFenceSegments(CMVOrvaneProductionBuilding* wall, const qeFloat3& centre, float halfX, float halfZ,
                         CContainer<qeFloat3>* retile);
// Gives back the segments' models and the tile flags the wall set (nothing when keep).
void ReleaseFence(CMVOrvaneFence* fence, bool keep);
