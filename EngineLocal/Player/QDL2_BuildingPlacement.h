#pragma once
// The building placement of the player: starting it for a building kind (the ghost model
// that follows the cursor) and, each frame, the ghost following the ground under the
// cursor and the click that places the building.
#include "QE_Types.h"
#include "QE_Math.h"

#include "Morvane_TerrainTiles.h"

class CMVPlayer;
class CMVOrvaneFence;

// The starts of the tools: each switches its tool on and prepares its markers; none builds
// anything or switches another tool off.
void SetPlayerAddingFarm(CMVPlayer* player);
void SetPlayerAddingOrchard(CMVPlayer* player);
void SetPlayerAddingAnimalPen(CMVPlayer* player);
void SetPlayerAreaTool(CMVPlayer* player, int32_t mode);
// The plaza tool for a build-menu row of the buildings table.
void SetPlayerAddingPlaza(CMVPlayer* player, int32_t buildMenuRow);
// The bridge tool for a row of the bridge kinds table.
void SetPlayerAddingBridge(CMVPlayer* player, int32_t templateIndex);
// The fence kind is the fences table's row named like the build-menu row's building; a new
// kind gets two start posts and the longest run of middle posts, hidden until the drag.
void SetPlayerAddingFence(CMVPlayer* player, int32_t buildMenuRow);
void ReleaseFencePreview(CMVOrvaneFence* fence);
// The work-radius markers of the ghost and of the selected building, made once.
void InitPlayerMarkers(CMVPlayer* player);
// Two positions closer than 1.0.
bool PointsTouch(const qeFloat3& a, const qeFloat3& b);

// A click builds where the footprint may stand (or anywhere with the developer switch) and,
// for a building that is paid for, when the city holds its coins: the build menu offers only
// what the city can pay, and the tool keeps to that when the coins ran out meanwhile.
bool BuildingPlacementAllowed(bool placeable, bool buildEverywhere, bool payCost, int32_t coinCost, int32_t coins);
// Where the ghost of a W x D kind stands for a ground point: the point rounded, plus half a
// tile on the axis an odd side lies along after the quarter turns.
qeFloat3 SnapGhostPosition(const qeFloat3& ground, int32_t w, int32_t d, int32_t rotation);
// The grid plane's offset from the ghost for its rotation.
qeFloat3 PlacementOverlayOffset(int32_t rotation, int32_t w, int32_t d);
// The market's work radius factor from its bonus value: 1 + ceil(v x 1000) / 1000.
float MarketRadiusFactor(float bonus);

// What the placement grid shows of a footprint: W x D cells in the kind's own orientation,
// its rotation, and for a water building the land (A) and water (B) parts.
struct PlacementFootprint {
    int32_t  W = 0;
    int32_t  D = 0;
    int32_t  Rotation = 0;
    bool     Water = false;
    TileRect Land;
    TileRect WaterPart;
};
// The tile word of a world tile; false off the map.
typedef bool (*PlacementTileFlags)(void* context, int32_t x, int32_t z, int32_t* flags);
const int32_t PLACEMENT_GRID_SIDE = 130;
inline int32_t PlacementGridIndex(int32_t i, int32_t j) { return (i + 1) + (j + 1) * PLACEMENT_GRID_SIDE; }
// Clears the grid and fills the footprint's cells with 1 (for water buildings 2, 1 on the
// land part, 3 on the water part), then 4 where the world tile under the cell refuses it;
// every cell 4 when the world rectangle from min to max leaves -576..448. True when no cell
// is blocked.
bool FillPlacementGrid(int32_t* grid, const PlacementFootprint& footprint, const qeInt2& min, const qeInt2& max,
                       PlacementTileFlags flagsAt, void* context);

void SetPlayerAddingBuilding(CMVPlayer* player, const wChar* templateName);
void RebuildPlacementGhost(CMVPlayer* player);
void UpdateBuildingPlacementTool(CMVPlayer* player);
// The ground point under the cursor, walked along the camera's pick ray; false when the
// ray meets no ground within reach.
bool GetGroundUnderCursor(qeFloat3* point);
// While the building tool is on and has its ghost: the player is placing a building.
bool IsPlacingBuilding();
// The work radius of the building being placed, from its footprint; 0 and an error line
// when nothing is being placed.
float GetAddingBuildingRadius();
// The ghost's position and that radius; false when nothing is being placed. The trees near
// the ghost take their alternative look so that the player sees the ground.
bool GetAddingBuildingPlacement(qeFloat3* position, float* radius);
// The placement tooltip's work efficiency of the building being placed, for the kinds whose
// site decides their work (-1 for the others and while nothing is placed); kept for the
// tooltip's line and the state dump.
extern float PlacementWorkEfficiency;
// The hover kind the building tool requests while a ghost follows the pointer.
const int32_t PLACING_BUILDING_HINT = 12;
float RefreshPlacementWorkEfficiency();
