#pragma once
// The walls' fence objects: laying a wall's segments when the wall is placed, re-tiling the
// segments around a changed spot so that crossing and turning walls join up, cutting the
// segments inside a rectangle (which can shorten a wall, split it into two walls or remove
// it), the per-frame model step and the release. Main thread only.

#include "Morvane_CityRecords.h"
#include "Morvane_FenceRules.h"
#include "Morvane_FenceTemplates.h"

#include <cstdint>

class CMVOrvaneProductionBuilding;

// What the fences need of the game: the wall-building list (every building with a fence,
// in placement order), the fence templates (rows of the fences table), a new wall building
// placed through the city (which charges its cost like any new building), and the world's
// removal of a building. A null entry is skipped.
struct FenceServices {
    CContainer<FencedBuilding>*      WallBuildings = nullptr;
    const CContainer<FenceTemplate>* Templates = nullptr;
    CMVOrvaneProductionBuilding* (*AddWall)(int32_t type, const qeFloat3& position, const qeFloat3& end,
                                            const qeFloat3& direction) = nullptr;
    void (*RemoveBuilding)(CMVOrvaneProductionBuilding* building) = nullptr;
};
extern FenceServices FenceServicesTable;

// The segments of every wall with a fence of the same template (a valid id, at least one
// segment) lying one tile up, down, right or left of the position: a new list of their
// positions, walls in list order and their segments in order; the caller deletes it.
CContainer<qeFloat3>* CollectNeighbourFenceTiles(const qeFloat3& position, const qeFloat3& direction,
                                                 int32_t templateIndex);

// The template's model entry of a tile type: the first of its list; of the middle list
// entry `variant` modulo the count, a random one for -1. Null when the list is empty.
const FencePiece* GetFenceTileModel(int32_t type, const FenceTemplate* fenceTemplate, int32_t variant);

// Re-tiles, for each position, the first wall segment found lying there: its tile type and
// turn from its neighbours and a new model of that type. A position with no segment is
// logged unless `quiet`.
void UpdateFenceTilesAround(const CContainer<qeFloat3>* positions, bool quiet);

// Removes the wall's segments strictly inside the rectangle (centre and half extent in x and
// z): the fence is shortened at an end, split into two wall buildings at a gap, or handed to
// the world's removal when nothing is left. Returns a new list of the positions whose tiles
// the caller re-tiles (UpdateFenceTilesAround) and deletes; null for a building without a
// fence.
// Appends the positions of the fence's segments that lie inside the rectangle (its centre
// and half sizes in x and z): the tiles an area demolition or a crossing line takes over.
void GetFenceTilesInRectangle(const CMVOrvaneFence* fence, const qeFloat3& centre, float halfX, float halfZ,
                              CContainer<qeFloat3>* out);
CContainer<qeFloat3>* DeleteFenceSegments(CMVOrvaneProductionBuilding* building, const qeFloat3& centre,
                                          const qeFloat3& halfExtent);

// A loaded wall's segments take fresh models: each a new copy of the template's piece for
// its saved tile type (a middle piece drawn anew among the variants), at the place of the
// model it had, turned to its neighbours; raised when it lies before the built count. A
// type the template has no piece of keeps the model it has (logged).
void RebuildFenceSegmentModels(CMVOrvaneFence* fence);

// One frame of the segment models: the eye position, the distance to the fence and the real
// frame time; with `onlyBuilt` the segments not yet raised are passed over, as are hidden ones.
void UpdateFenceSegmentModels(CMVOrvaneFence* fence, bool onlyBuilt);

// Gives back every segment model and clears the flag bit of every marked tile; nothing when
// `keep` is set.
void ReleaseFence(CMVOrvaneFence* fence, bool keep);

// Lays the segments of a new wall from the fence's start to its end (both set) for the
// building type, in `direction` or along the longer side of the drag when it is zero.
void BuildWallSegments(CMVOrvaneFence* fence, int32_t type, const qeFloat3& direction);

// The fence's tiles along its axis, its built count (the first segment not raised, or the
// count + 1) and whether the wall building is complete (its length below the built count).
int32_t FenceLength(const CMVOrvaneFence* fence);
int32_t FenceBuiltCount(const CMVOrvaneFence* fence, uint32_t segments);

// The builders' walk along the fence: one point per segment from the first segment along
// the fence's direction, resuming at the first segment not yet raised. Set whenever the
// segments are laid, cut or read back from a save.
void StartFenceBuildWalk(CMVOrvaneFence* fence);

// The tiles beside a new wall's two ends: queued as navigation points and kept in the fence,
// with the area update along the wall.
void QueueWallNavigation(CMVOrvaneFence* fence);
