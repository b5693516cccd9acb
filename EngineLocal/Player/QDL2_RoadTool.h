#pragma once
// The road tool: the player drags a straight road or an L of two straight legs from the
// tile where the button went down to the tile under the cursor; the legs show green or red;
// on release a free road is laid (stone roads are paid with stones, half a stone a tile).
#include "QE_Math.h"

#include <cstdint>
#include <vector>

class CMVPlayer;

// Whether a tile (x, z) refuses a road; the game reads the tile word at (x + 1, z + 1).
typedef bool (*RoadTileTest)(void* context, int32_t x, int32_t z);

// The corner tiles from start to cursor: one leg when they share a row or a column, else
// two legs bent at the corner on the longer axis first, or at the other corner when both
// ends are free but that path is not.
std::vector<qeInt2> BuildRoadPath(const qeInt2& start, const qeInt2& cursor, RoadTileTest blocked, void* context);
bool IsRoadPathFree(const std::vector<qeInt2>& path, int32_t markerCount, RoadTileTest blocked, void* context);
bool AreRoadEndsFree(const std::vector<qeInt2>& path, RoadTileTest blocked, void* context);

// One leg as the markers show it: its tile extents and centre.
struct RoadLegView {
    int32_t Width = 1;
    int32_t Depth = 1;
    qeFloat2 Centre;
    bool    ValidSoFar = true;
};
struct RoadMeasure {
    bool    Valid = true;
    int32_t Tiles = 0;                         // tiles of the path, each once
    int32_t StoneTiles = 0;                    // of them already stone road
    std::vector<RoadLegView> Legs;
};
// Walks the legs (the second from one past the corner) as the preview does.
RoadMeasure MeasureRoad(const std::vector<qeInt2>& path, int32_t markerCount, RoadTileTest blocked,
                        RoadTileTest stoneRoad, void* context);
// The count the hint shows: negative for a blocked road; a stone road counts only the tiles
// that are not stone road yet.
int32_t RoadCostCount(const RoadMeasure& road, bool stone);
int32_t StoneRoadPrice(int32_t count);        // ceil(count x 0.5)

// Whether a lair's circle (position plus or minus its radius) reaches the tiles from..to of a
// leg along x on row `row` (along z: the tiles from..to of column `row`).
bool LairReachesRoadLeg(const qeFloat3& position, float radius, int32_t from, int32_t to, int32_t row, bool alongX);

// Lays a free road of these corner tiles and tile count: stone roads take their stones,
// each leg marks its tiles, queues its nav points, becomes a segment of the player's roads,
// and clears the foliage, plazas and forest plants beside it, marks its trees and stones and
// removes the lairs it reaches.
void LayPlayerRoad(CMVPlayer* player, const std::vector<qeInt2>& path, int32_t count);
// The tool's frame while it is on.
void AddingRoadOnMap(CMVPlayer* player);
// Drops a drag in progress: nothing is built and the leg markers are hidden.
void EndRoadDrag(CMVPlayer* player);
// Starts the road tool (stone or dirt); the leg markers are made once.
void SetPlayerAddingRoad(CMVPlayer* player, bool stone);
