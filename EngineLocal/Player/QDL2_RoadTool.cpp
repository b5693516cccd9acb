/*
 * Turns a mouse drag into a road on the tile grid. Each frame of the drag builds a path of one or
 * two straight legs from the start tile to the cursor, measures it against the terrain flags,
 * shows one marker per measured leg and puts the cost in a hint. Releasing the button lays the
 * road if the path is valid and any stone price can be met, then ends the drag. The path and
 * measuring functions reach the map only through tile test callbacks, while laying changes
 * terrain, navigation and nature objects directly. Tiles are held in qeInt2, whose y is the
 * world's z.
 */
#include "QDL2_RoadTool.h"
#include "QDL2_BuildingPlacement.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_ScriptServices.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_Foliage.h"
#include "Morvane_Lairs.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Player.h"
#include "Morvane_RoadSegments.h"
#include "Morvane_Stones.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"

#include <cmath>
#include <cstdlib>

namespace {

const wChar* const ROAD_LEG_MODEL = L"Data\\Models\\UI\\CreateRoadPlain\\AddRoad128x128Plain.asb";
const int32_t ROAD_HINT = 4;
const int32_t TUTORIAL_ROAD_BUILT = 12;

// Used as the step of the tile walks: 0 for equal coordinates keeps a walk in place on the axis
// its leg does not run along.
int32_t Sign(int32_t v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// Walks x along a's row, then z along a's column, both ends included. For a straight leg one of
// the walks tests just the tile a. The exit test sits after the tile test, so a leg of a single
// tile is still tested once.
bool LegFree(const qeInt2& a, const qeInt2& b, RoadTileTest blocked, void* context)
{
    for (int32_t x = a.x;; x += Sign(b.x - a.x)) {
        if (blocked(context, x, a.y)) {
            return false;
        }
        if (x == b.x) {
            break;
        }
    }
    for (int32_t z = a.y;; z += Sign(b.y - a.y)) {
        if (blocked(context, a.x, z)) {
            return false;
        }
        if (z == b.y) {
            break;
        }
    }
    return true;
}

// The flags of tile (x, z) are read at grid point (x + 1, z + 1); GameTileStoneRoad uses the same
// shift, and the two must agree. Without a terrain no tile counts as blocked.
bool GameTileBlocked(void*, int32_t x, int32_t z)
{
    const CMorvane_Terrain* terrain = GetTerrain();
    return terrain && (terrain->GetTileFlagsAtGridPoint(x + 1, z + 1) & TILE_MASK_BLOCKED) != 0;
}

bool GameTileStoneRoad(void*, int32_t x, int32_t z)
{
    const CMorvane_Terrain* terrain = GetTerrain();
    return terrain && (terrain->GetTileFlagsAtGridPoint(x + 1, z + 1) & TILE_ROAD_SECOND) != 0;
}

// Looked up at the first call and kept from then on, so the table must be filled before a road is
// first priced or paid for.
int32_t StonesKind()
{
    static const int32_t kind = GetFieldId(34, L"Stones");
    return kind;
}

bool InsideArea(const qeFloat3& p, float x0, float x1, float z0, float z1)
{
    return p.x >= x0 && p.x <= x1 && p.z >= z0 && p.z <= z1;
}

// What a leg lays besides its tiles: the foliage and the plazas go, the forest plants nobody
// gathers at go, the trees and stones on its row or column are marked.
void ClearAlongLeg(int32_t ax, int32_t bx, int32_t az, int32_t bz, bool alongX)
{
    // The ends must come in ascending order, or the area is empty and nothing matches. A leg over
    // tiles 3 to 7 gives 2.0 to 8.0: one tile of margin below, and the far edge of the last tile
    // above.
    const float x0 = (float)ax - 1.0f, x1 = (float)bx + 1.0f, z0 = (float)az - 1.0f, z1 = (float)bz + 1.0f;
    if (qeFoliage* foliage = GetFoliage()) {
        foliage->ClearFoliageUnderObject(x0, x1, z0, z1);
    }
    // The plazas lose just the leg's own tiles, without the margin: tiles 3 to 7 pass as 3.0 to
    // 8.0.
    RemoveCityPlazaTiles(GetCityPlazas(), qeFloat2((float)ax, (float)az), qeFloat2((float)bx + 1.0f, (float)bz + 1.0f));
    CContainer<CMVOrvaneForestPlant>* plants = CityForestPlants.Plants;
    for (uint32_t i = 0; plants && i < plants->ElementNum(); i++) {
        CMVOrvaneForestPlant* plant = (*plants)[i];
        if (!plant || plant->RemovalFlag || !InsideArea(plant->Position, x0, x1, z0, z1)) {
            continue;
        }
        // Gatherers are released before the plant is removed, so that none is left working at it.
        // A result of 2 keeps the plant standing.
        const int32_t gathering = CityTrees.Villagers ? ReleaseGatherersFromObject(*CityTrees.Villagers, plant) : 0;
        if (gathering != 2 && NatureServicesTable.RemoveObject) {
            NatureServicesTable.RemoveObject(plant);
        }
    }
    // The row (or column) the marks match: one past the leg's own when it is above 0.
    const int32_t fixedRow = alongX ? (az > 0 ? az + 1 : az) : (ax > 0 ? ax + 1 : ax);
    // The range along the leg is compared unshifted, the row across it with the shift of fixedRow.
    // For a leg along x over tiles 3 to 7 at z 12, trees with TileX 3 to 7 and TileZ 13 match.
    const auto onLeg = [&](int32_t tx, int32_t tz) {
        return alongX ? (tx >= ax && tx <= bx && tz == fixedRow) : (tz >= az && tz <= bz && tx == fixedRow);
    };
    for (uint32_t i = 0; CityTrees.Trees && i < CityTrees.Trees->ElementNum(); i++) {
        CMVOrvaneTree* tree = (*CityTrees.Trees)[i];
        if (tree && !tree->RemovalFlag && onLeg(tree->TileX, tree->TileZ)) {
            CMVOrvaneTree::SetMarkedForCutting(tree, true, 1);
        }
    }
    for (uint32_t i = 0; CityStones.Stones && i < CityStones.Stones->ElementNum(); i++) {
        CMVOrvaneStone* stone = (*CityStones.Stones)[i];
        if (stone && !stone->RemovalFlag && onLeg(stone->Run.TileX, stone->Run.TileZ)) {
            CMVOrvaneStone::SetMarkedForQuarrying(stone, true, 1);
        }
    }
    // A lair whose circle reaches the leg's tiles gives way to the road.
    for (uint32_t i = 0; i < GameGlobal.Lairs.ElementNum(); i++) {
        CMVOrvaneLair* lair = GameGlobal.Lairs[i];
        if (lair && !lair->RemovalFlag && NatureServicesTable.RemoveObject &&
            LairReachesRoadLeg(lair->Position, lair->SpacingRadius, alongX ? ax : az, alongX ? bx : bz, fixedRow, alongX)) {
            NatureServicesTable.RemoveObject(lair);
        }
    }
}

} // namespace

// Compares the square around the circle, edges included, which is a little wider than the circle
// at its corners. With radius 3, a lair at 10 along and 5 across reaches a leg that starts at 13
// on row 8.
bool LairReachesRoadLeg(const qeFloat3& position, float radius, int32_t from, int32_t to, int32_t row, bool alongX)
{
    const float along = alongX ? position.x : position.z;
    const float across = alongX ? position.z : position.x;
    return along + radius >= (float)from && along - radius <= (float)to && across - radius <= (float)row &&
           across + radius >= (float)row;
}

// Expects a path with at least one point and straight legs, already found valid. The stone price
// is taken without looking at the stock, so the caller must have checked it; count is the number
// RoadCostCount gave for this path.
void LayPlayerRoad(CMVPlayer* player, const std::vector<qeInt2>& path, int32_t count)
{
    const bool stone = player->RoadKind == 1;
    SetTutorialEvent(TUTORIAL_ROAD_BUILT);
    if (stone) {
        player->Resources.DecResource(StonesKind(), (float)StoneRoadPrice(count));
    }
    const float weight = stone ? 0.5f : 0.6f;
    const int32_t bit = stone ? 2 : 1;         // the tile bits 0x4 and 0x2
    CMorvane_Terrain* terrain = GetTerrain();
    // A path of one point is laid as a leg from that point to itself. Taking 1 from the size of an
    // empty path would wrap around, as the size is unsigned.
    const size_t legs = path.size() == 1 ? 1 : path.size() - 1;
    for (size_t l = 0; l < legs; l++) {
        const qeInt2 s = path[l];
        const qeInt2 e = path.size() == 1 ? path[0] : path[l + 1];
        AddRoadSegment(&player->Roads, s, e, player->RoadKind);
        const float dx = (float)(e.x - s.x), dz = (float)(e.y - s.y);
        // A short leg queues one navigation point at its middle, a longer one a point at each end.
        // From x 3 to 7 the distance is 4, so the single point is at x 5.
        if (sqrtf(dx * dx + dz * dz) < 8.0f) {
            GameGlobal.NavMeshGraph.QueueNavPoint((int32_t)floorf((float)(s.x + e.x) / 2.0f),
                                                  (int32_t)floorf((float)(s.y + e.y) / 2.0f), weight);
        } else {
            GameGlobal.NavMeshGraph.QueueNavPoint(s.x, s.y, weight);
            GameGlobal.NavMeshGraph.QueueNavPoint(e.x, e.y, weight);
        }
        if (s.x != e.x) {
            // The drag may run either way, but ClearAlongLeg needs the lower end first.
            const int32_t a = s.x < e.x ? s.x : e.x, b = s.x < e.x ? e.x : s.x;
            const int32_t n = abs(e.x - s.x) + 1;
            // Both directions give the same centre. From 3 to 7, n is 5 and the centre 3 + 2.5 =
            // 5.5; from 7 to 3 it is 7 - 2.5 + 1 = 5.5.
            const float cx = e.x > s.x ? (float)s.x + (float)n * 0.5f : (float)s.x - (float)n * 0.5f + 1.0f;
            // The same shift as fixedRow in ClearAlongLeg, so the flags set here and the trees and
            // stones marked there share a row. Change both together.
            const int32_t row = s.y > 0 ? s.y + 1 : s.y;
            if (terrain) {
                SetTerrainTileFlags(terrain, qeFloat3(cx, 0.0f, (float)row), n, 1, bit, 1);
            }
            ClearAlongLeg(a, b, s.y, e.y, true);
        } else if (s.y != e.y) {
            const int32_t a = s.y < e.y ? s.y : e.y, b = s.y < e.y ? e.y : s.y;
            const int32_t n = abs(e.y - s.y) + 1;
            const float cz = e.y > s.y ? (float)s.y + (float)n * 0.5f : (float)s.y - (float)n * 0.5f + 1.0f;
            const int32_t column = s.x > 0 ? s.x + 1 : s.x;
            if (terrain) {
                SetTerrainTileFlags(terrain, qeFloat3((float)column, 0.0f, cz), 1, n, bit, 1);
            }
            ClearAlongLeg(s.x, e.x, a, b, false);
        } else {
            const int32_t row = s.y > 0 ? s.y + 1 : s.y;
            const int32_t column = s.x > 0 ? s.x + 1 : s.x;
            if (terrain) {
                SetTerrainTileFlags(terrain, qeFloat3((float)column, 0.0f, (float)row), 1, 1, bit, 1);
            }
            // A single tile has no direction, and the shifted axis depends on it, so both passes
            // run. For tile (12, 20) the first marks trees at (12, 21), the second those at (13,
            // 20).
            ClearAlongLeg(s.x, s.x, s.y, s.y, true);
            ClearAlongLeg(s.x, s.x, s.y, s.y, false);
        }
    }
}

namespace {

// The markers are hidden rather than freed; SetPlayerAddingRoad creates them once and later drags
// use them again.
void HideRoadMarkers(CMVPlayer* player)
{
    for (uint32_t i = 0; i < player->RoadMarkers.ElementNum(); i++) {
        player->RoadMarkers[i]->ShowAssembly(false, 2);
    }
}

void ShowLegMarker(QE_Assembly* marker, const RoadLegView& leg)
{
    marker->ShowAssembly(true, 2);
    marker->SetPosition(qeFloat3(leg.Centre.x, 0.01f, leg.Centre.y));
    if (marker->Meshes.ElementNum() > 0 && marker->Meshes[0]->MeshId >= 0) {
        if (MeshInstance* instance = GetMeshInstance((uint32_t)marker->Meshes[0]->MeshId)) {
            // The scale is 0.05 per tile, so a leg of 5 tiles along x gets 0.25 by 0.05.
            instance->State.Scale[0] = (float)leg.Width * 0.05f;
            instance->State.Scale[1] = 0.05f;
            instance->State.Scale[2] = (float)leg.Depth * 0.05f;
            // Green turns to red at the first blocked leg and stays red for the legs after it,
            // while a free leg before it remains green.
            const qeFloat4 colour = leg.ValidSoFar ? qeFloat4(0.0f, 1.0f, 0.0f, 1.0f) : qeFloat4(1.0f, 0.0f, 0.0f, 1.0f);
            instance->State.Color[0] = colour.x;
            instance->State.Color[1] = colour.y;
            instance->State.Color[2] = colour.z;
            instance->State.Color[3] = colour.w;
            // One road texture repeat per tile of the leg.
            SetAssemblyMaterialTiling(marker, (float)leg.Width * 32.0f, (float)leg.Depth * 32.0f);
        }
    }
    QE_Assembly::UpdateAssembly(marker, 0.0f, true, nullptr);
}

} // namespace

// Always returns at least two points, equal ones when the cursor is still on the start tile. A
// bent path runs along the longer axis first: from (0, 0) to (5, 3) the corner is (5, 0). Equal
// distances go along z first.
std::vector<qeInt2> BuildRoadPath(const qeInt2& start, const qeInt2& cursor, RoadTileTest blocked, void* context)
{
    std::vector<qeInt2> path{ start };
    if (start.x == cursor.x || start.y == cursor.y) {
        path.push_back(cursor);
        return path;
    }
    const bool alongXFirst = abs(start.y - cursor.y) < abs(start.x - cursor.x);
    const qeInt2 corner = alongXFirst ? qeInt2(cursor.x, start.y) : qeInt2(start.x, cursor.y);
    path.push_back(corner);
    path.push_back(cursor);
    // The other corner is tried only when both ends are free, since a blocked end spoils either
    // way round. The swapped path is not tested here; MeasureRoad finds out whether it is free.
    if (AreRoadEndsFree(path, blocked, context) && !IsRoadPathFree(path, PLAYER_ROAD_MARKER_COUNT, blocked, context)) {
        path[1] = alongXFirst ? qeInt2(start.x, cursor.y) : qeInt2(cursor.x, start.y);
    }
    return path;
}

// Tests no more legs than there are markers. A path with fewer than two points has no leg and
// passes untested.
bool IsRoadPathFree(const std::vector<qeInt2>& path, int32_t markerCount, RoadTileTest blocked, void* context)
{
    for (size_t i = 0; i + 1 < path.size() && (int32_t)i < markerCount; i++) {
        if (!LegFree(path[i], path[i + 1], blocked, context)) {
            return false;
        }
    }
    return true;
}

bool AreRoadEndsFree(const std::vector<qeInt2>& path, RoadTileTest blocked, void* context)
{
    if (path.empty()) {
        return false;
    }
    return !blocked(context, path.front().x, path.front().y) && !blocked(context, path.back().x, path.back().y);
}

RoadMeasure MeasureRoad(const std::vector<qeInt2>& path, int32_t markerCount, RoadTileTest blocked,
                        RoadTileTest stoneRoad, void* context)
{
    RoadMeasure road;
    if (path.empty()) {
        road.Valid = false;
        return road;
    }
    const size_t legs = path.size() <= 2 ? 1 : path.size() - 1;
    // The distances added below leave out one tile per leg, which this start value supplies. From
    // (0, 0) over (5, 0) to (5, 3) the sum is 2 + 5 + 2 = 9, the second leg starting at (5, 1).
    road.Tiles = legs == 1 ? 1 : 2;
    for (size_t l = 0; l < legs && (int32_t)l < markerCount; l++) {
        qeInt2 a = path[l];
        const qeInt2 b = path.size() == 1 ? path[0] : path[l + 1];
        if (l > 0) {
            a = qeInt2(a.x + Sign(b.x - a.x), a.y + Sign(b.y - a.y));   // the corner is the first leg's
        }
        const int32_t sx = Sign(b.x - a.x), sz = Sign(b.y - a.y);
        // Stops only on reaching b exactly, so a leg must be straight. A blocked tile ends the
        // walk, yet the length added afterwards is still that of the whole leg.
        for (qeInt2 t = a;; t = qeInt2(t.x + sx, t.y + sz)) {
            if (stoneRoad(context, t.x, t.y)) {
                road.StoneTiles++;
            }
            if (blocked(context, t.x, t.y)) {
                road.Valid = false;
                break;
            }
            if (t.x == b.x && t.y == b.y) {
                break;
            }
        }
        road.Tiles += abs(b.x - a.x) + abs(b.y - a.y);
        RoadLegView view;
        view.Width = abs(b.x - a.x) + 1;
        view.Depth = abs(b.y - a.y) + 1;
        if (view.Width < view.Depth) {
            view.Width = 1;
        } else {
            view.Depth = 1;
        }
        // The added half moves from tile indices to the middle of the covered ground: tiles 3 to 7
        // span 3.0 to 8.0, with the centre at 5.5.
        view.Centre = qeFloat2((float)(a.x + b.x) * 0.5f + 0.5f, (float)(a.y + b.y) * 0.5f + 0.5f);
        view.ValidSoFar = road.Valid;
        road.Legs.push_back(view);
    }
    return road;
}

// A blocked road gives its length as a negative number, which the hint receives as it is. For
// stone, tiles that already have a stone road are free: 9 tiles with 4 of them stone count as 5.
int32_t RoadCostCount(const RoadMeasure& road, bool stone)
{
    if (!road.Valid) {
        return -road.Tiles;
    }
    if (stone) {
        const int32_t n = road.Tiles - road.StoneTiles;
        return n > 0 ? n : 0;
    }
    return road.Tiles;
}

// Half a stone per tile, rounded up: 5 tiles cost 3 and a single tile costs 1.
int32_t StoneRoadPrice(int32_t count)
{
    return (int32_t)ceilf((float)count * 0.5f);
}

void SetPlayerAddingRoad(CMVPlayer* player, bool stone)
{
    player->Tools[TOOL_ROAD].Active = 1;
    player->RoadKind = stone ? 1 : 0;
    // Choosing the tool again finds the markers in place and only switches the road kind.
    if (player->RoadMarkers.ElementNum() == 0) {
        for (int32_t i = 0; i < PLAYER_ROAD_MARKER_COUNT; i++) {
            QE_Assembly* marker = player->RoadMarkers.Add(new QE_Assembly);
            QE_Assembly::LoadModelEntity(marker, ROAD_LEG_MODEL, true, 0);
            marker->ShowAssembly(false, 2);
        }
    }
}

/*
================
AddingRoadOnMap

The drag begins on a press over the world; every frame of it lays the path out afresh
from the start tile to the tile under the cursor, and the release builds it when it is
free and, for stone, paid for.
================
*/
void EndRoadDrag(CMVPlayer* player)
{
    // Ends the drag without laying anything. UpdatePlayer also calls this when the road tool is
    // put away during a drag. State and placing flag are cleared together, as AddingRoadOnMap
    // takes a running drag without the flag as cancelled.
    player->RoadDragState = 0;
    player->Tools[TOOL_ROAD].Placing = 0;
    HideRoadMarkers(player);
}

void AddingRoadOnMap(CMVPlayer* player)
{
    // The back key ends a drag by clearing the tool's placing flag.
    if (player->RoadDragState == 1 && !player->Tools[TOOL_ROAD].Placing) {
        EndRoadDrag(player);
    }
    // The ground seen under the cursor (as the building tool), so that on a hill the road
    // starts at the tile the player points at.
    qeFloat3 ground;
    if (!GetGroundUnderCursor(&ground)) {
        // Over the sky or beyond the ground's reach there is no tile to lay to; a release
        // there still ends the drag, or the legs would follow a cursor with the button up.
        if (player->RoadDragState == 1 && Input.Cursor.leftReleased) {
            EndRoadDrag(player);
        }
        return;
    }
    const qeInt2 cursor((int32_t)floorf(ground.x), (int32_t)floorf(ground.z));
    // Only the press needs the mouse to be free of the interface; a drag under way goes on and can
    // be released over a panel.
    if (GuiMouseFree && Input.Cursor.leftPressed) {
        player->RoadDragState = 1;
        player->Tools[TOOL_ROAD].Placing = 1;
        player->DragStartX = cursor.x;
        player->DragStartZ = cursor.y;
    }
    if (player->RoadDragState != 1) {
        return;
    }
    const std::vector<qeInt2> path =
        BuildRoadPath(qeInt2(player->DragStartX, player->DragStartZ), cursor, GameTileBlocked, nullptr);
    // All markers are hidden first, because the path may have gone from two legs to one since the
    // last frame and would leave the second marker standing.
    HideRoadMarkers(player);
    const RoadMeasure road =
        MeasureRoad(path, (int32_t)player->RoadMarkers.ElementNum(), GameTileBlocked, GameTileStoneRoad, nullptr);
    for (size_t l = 0; l < road.Legs.size() && l < player->RoadMarkers.ElementNum(); l++) {
        ShowLegMarker(player->RoadMarkers[(uint32_t)l], road.Legs[l]);
        player->FootprintWidth = road.Legs[l].Width;
        player->FootprintDepth = road.Legs[l].Depth;
    }
    const bool stone = player->RoadKind == 1;
    const int32_t count = RoadCostCount(road, stone);
    SetHintWithId(QEngine, ROAD_HINT, count);
    if (Input.Cursor.leftReleased) {
        // An invalid road has a negative count and so passes the price test; the check of
        // road.Valid is what stops it from being laid.
        const bool paid = !stone || (float)StoneRoadPrice(count) <= player->Resources.GetResourceQuantity(StonesKind());
        if (road.Valid && paid) {
            LayPlayerRoad(player, path, count);
        }
        EndRoadDrag(player);
    }
    player->RoadPath.DeleteAllPointers();
    for (const qeInt2& p : path) {
        player->RoadPath.AddValue(p);
    }
}
