// Field and plaza rectangle tools.
#include "Morvane_RectangleTools.h"
#include "Morvane_Player.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_Lairs.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Stones.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>

// Turns mouse drags into field, orchard, pen and plaza rectangles, one frame per call. The drag
// state lives in the player object, so a press starts it, later calls continue it and the release
// ends it, built or not. While a drag runs, its rectangle is computed anew from start and cursor
// tile, its cells go to the overlay grid, and the same pass decides validity. The release frame
// goes through these steps too and builds from that frame's result. Changes to the world go
// through the service table, apart from the marking of trees and stones and a plaza's payment.
void (*UploadPlacementOverlay)(const PlacementOverlayGrid* grid) = nullptr;

namespace {

const int32_t HINT_FIELD_SIZE = 3;
const int32_t HINT_PLAZA_SIZE = 62;
const int32_t HINT_DRAG_PLAZA = 63;
const int32_t CELL_FREE = 1;
const int32_t CELL_BLOCKED = 4;

// Read the table anew at each use: its entries may be null, so callers test an entry before
// calling it.
PlayerToolServices& S() { return PlayerToolServicesTable; }

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

void Upload(const PlacementOverlayGrid* grid)
{
    if (UploadPlacementOverlay) {
        UploadPlacementOverlay(grid);
    }
}

void ShowMarker(QE_Assembly* marker, bool show)
{
    if (marker) {
        marker->ShowAssembly(show, 2);
    }
}

// Scale and tiling are the same for every rectangle; its size shows in the overlay cells, not in
// the marker's scale.
void PlaceMarker(QE_Assembly* marker, const qeFloat3& p)
{
    if (marker) {
        SetAssemblyScale(marker, qeFloat3(1.0f, 1.0f, 1.0f));
        SetAssemblyMaterialTiling(marker, 128.0f, 128.0f);
        marker->SetPosition(p);
        QE_Assembly::UpdateAssembly(marker, 0.0f, true, nullptr);
    }
}

// Both edges count as inside, so an object standing exactly on the far border of a rectangle is
// taken as well.
bool Inside(const qeFloat3& p, float x0, float x1, float z0, float z1)
{
    return p.x >= x0 && p.x <= x1 && p.z >= z0 && p.z <= z1;
}

// A paved plaza takes what stands on it: forest plants nobody gathers at, trees and stones
// marked by force (the player cannot unmark them), lairs.
void ClearPlazaGround(const PlayerToolWorld& world, float x0, float x1, float z0, float z1)
{
    // The foliage is cleared one unit beyond the plaza on every side, while the loops below keep
    // to its exact borders.
    if (S().ClearFoliage) {
        S().ClearFoliage(x0 - 1.0f, x1 + 1.0f, z0 - 1.0f, z1 + 1.0f);
    }
    // The order of the tests matters: ReleaseGatherers acts on the plant, so it is asked only
    // after the plant is known to lie inside and not to be flagged for removal. A result of 2 or
    // more leaves the plant standing.
    for (uint32_t i = 0; world.ForestPlants && i < world.ForestPlants->ElementNum(); i++) {
        CMVOrvaneForestPlant* plant = (*world.ForestPlants)[i];
        if (plant && !plant->RemovalFlag && Inside(plant->Position, x0, x1, z0, z1) &&
            (!S().ReleaseGatherers || S().ReleaseGatherers(plant) < 2) && S().RemoveWorldObject) {
            S().RemoveWorldObject(plant);
        }
    }
    for (uint32_t i = 0; world.Trees && world.Trees->Trees && i < world.Trees->Trees->ElementNum(); i++) {
        CMVOrvaneTree* tree = (*world.Trees->Trees)[i];
        if (tree && Inside(tree->Position, x0, x1, z0, z1)) {
            CMVOrvaneTree::SetMarkedForCutting(tree, true, 1);
        }
    }
    for (uint32_t i = 0; world.Stones && world.Stones->Stones && i < world.Stones->Stones->ElementNum(); i++) {
        CMVOrvaneStone* stone = (*world.Stones->Stones)[i];
        if (stone && Inside(stone->Position, x0, x1, z0, z1)) {
            CMVOrvaneStone::SetMarkedForQuarrying(stone, true, 1);
        }
    }
    for (uint32_t i = 0; world.Lairs && i < world.Lairs->ElementNum(); i++) {
        QEActor* lair = (QEActor*)(*world.Lairs)[i];
        if (lair && !lair->RemovalFlag && Inside(lair->Position, x0, x1, z0, z1) && S().RemoveWorldObject) {
            S().RemoveWorldObject(lair);
        }
    }
}

} // namespace

void PlacementOverlayGrid::Clear()
{
    for (int32_t& c : Cells) {
        c = 0;
    }
}
// Footprint cells 0 to 127 are accepted and anything else is dropped, which keeps the border at 0.
// Cell (0, 0) lands at index 131, cell (127, 0) at index 258, one short of the end of its row.
void PlacementOverlayGrid::Set(int32_t i, int32_t j, int32_t value)
{
    if (i >= 0 && j >= 0 && i < OVERLAY_GRID_SIZE - 2 && j < OVERLAY_GRID_SIZE - 2) {
        Cells[(i + 1) + (j + 1) * OVERLAY_GRID_SIZE] = value;
    }
}
// Reads a wider range than Set writes: -1 and 128 are the border cells, so a neighbour of any
// footprint cell can be asked for without a range check by the caller.
int32_t PlacementOverlayGrid::Get(int32_t i, int32_t j) const
{
    if (i < -1 || j < -1 || i > OVERLAY_GRID_SIZE - 2 || j > OVERLAY_GRID_SIZE - 2) {
        return 0;
    }
    return Cells[(i + 1) + (j + 1) * OVERLAY_GRID_SIZE];
}

int32_t PlayerToolTileFlags(int32_t x, int32_t z)
{
    int32_t flags = 0;
    // When the service is set its answer is final: a false result gives 0 and the terrain is not
    // asked.
    if (S().TileFlags) {
        return S().TileFlags(x, z, &flags) ? flags : 0;
    }
    const CMorvane_Terrain* terrain = GetTerrain();
    return terrain ? terrain->GetTileFlagsAtGridPoint(x + 1, z + 1) : 0;
}

FieldRectangle FieldRectangleOfDrag(int32_t sx, int32_t sz, int32_t cx, int32_t cz)
{
    FieldRectangle r;
    // Taken before the start is shifted or the cursor cut, because the signs later tell which end
    // of the rectangle is the start.
    r.Dx = cx - sx;
    r.Dz = cz - sz;
    // Shifting the start to its far edge keeps the start tile in a backward drag. From 10 to 6 the
    // edges are 11 and 6: width 5, centre 8.5, tiles 6 to 10. From 10 to 14 nothing shifts: width
    // 4, centre 12, tiles 10 to 13.
    if (r.Dx < 0) {
        sx++;
    }
    if (r.Dz < 0) {
        sz++;
    }
    // The cursor end is cut, never the start, so an overlong rectangle stays anchored where the
    // drag began: 10 to 50 becomes 10 to 42, tiles 10 to 41.
    if (abs(cx - sx) > RECTANGLE_MAX_SIDE) {
        cx = sx + (cx > sx ? RECTANGLE_MAX_SIDE : -RECTANGLE_MAX_SIDE);
    }
    if (abs(cz - sz) > RECTANGLE_MAX_SIDE) {
        cz = sz + (cz > sz ? RECTANGLE_MAX_SIDE : -RECTANGLE_MAX_SIDE);
    }
    r.Width = Clamp(abs(cx - sx), 1, RECTANGLE_MAX_SIDE);
    r.Depth = Clamp(abs(cz - sz), 1, RECTANGLE_MAX_SIDE);
    // A width of 1 comes from a drag of 0 or 1. For 0 the mean of both ends would be the tile's
    // corner, so the half tile is added to the start instead.
    r.CentreX = r.Width == 1 ? (float)sx + 0.5f : (float)(sx + cx) / 2.0f;
    r.CentreZ = r.Depth == 1 ? (float)sz + 0.5f : (float)(sz + cz) / 2.0f;
    return r;
}

// Cells are numbered from the smallest coordinate, so the surplus lies at the high end of a
// forward drag and at the low end of a backward one. With size 10 and largest size 8, cells 8 and
// 9 are beyond it forward, cells 0 and 1 backward.
bool FieldCellBeyondMax(int32_t i, int32_t size, int32_t drag, int32_t maxSize)
{
    return maxSize < size && ((drag >= 0 && i >= maxSize) || (drag < 0 && size - i > maxSize));
}

// Counts both end tiles: from 10 to 14 or from 10 to 6 the width is 5, with MinX 10 or 6. MinX is
// derived from the clamped width, so a drag longer than 32 tiles still contains its start tile.
PlazaRectangle PlazaRectangleOfDrag(const qeInt2& start, int32_t cx, int32_t cz)
{
    PlazaRectangle r;
    const float sx = (float)start.x + 0.5f, sz = (float)start.y + 0.5f;
    const float px = (float)cx + 0.5f, pz = (float)cz + 0.5f;
    r.Width = Clamp((int32_t)floorf(fabsf(px - sx)) + 1, 1, RECTANGLE_MAX_SIDE);
    r.Depth = Clamp((int32_t)floorf(fabsf(pz - sz)) + 1, 1, RECTANGLE_MAX_SIDE);
    r.DirX = px >= sx ? 1 : -1;
    r.DirZ = pz >= sz ? 1 : -1;
    r.MinX = r.DirX > 0 ? start.x : start.x - (r.Width - 1);
    r.MinZ = r.DirZ > 0 ? start.y : start.y - (r.Depth - 1);
    return r;
}

bool PlazaCellBeyondMax(int32_t i, int32_t size, int32_t dir, int32_t maxSize)
{
    return maxSize < size && ((dir > 0 && i >= maxSize) || (dir < 0 && i < size - maxSize));
}

// Cells beyond the largest size make the field invalid here; the smallest size is left to the
// caller. Missing resources also make it invalid, but the grid is uploaded before that check, so
// its cells still show as free.
bool FillFieldGrid(CMVPlayer* player, int32_t family, const FieldRectangle& r, PlacementOverlayGrid* grid)
{
    grid->Clear();
    bool valid = true;
    // Centre minus half the size is a whole number for odd and even sizes alike (8.5 - 2.5 = 6),
    // so the cast loses nothing.
    const int32_t minX = (int32_t)(r.CentreX - (float)r.Width / 2.0f);
    const int32_t minZ = (int32_t)(r.CentreZ - (float)r.Depth / 2.0f);
    for (int32_t j = 0; j < r.Depth; j++) {
        for (int32_t i = 0; i < r.Width; i++) {
            // Any flag bit within TILE_MASK_FREE blocks the cell; a tile is usable when none of
            // them is set.
            const bool blocked = FieldCellBeyondMax(i, r.Width, r.Dx, player->FieldMaxWidth) ||
                                 FieldCellBeyondMax(j, r.Depth, r.Dz, player->FieldMaxDepth) ||
                                 (PlayerToolTileFlags(minX + i, minZ + j) & TILE_MASK_FREE) != 0;
            grid->Set(i, j, blocked ? CELL_BLOCKED : CELL_FREE);
            valid = valid && !blocked;
        }
    }
    Upload(grid);
    if (valid && S().FieldCostList) {
        const int32_t* kinds = nullptr;
        const float* costs = nullptr;
        const int32_t n = S().FieldCostList(family, &kinds, &costs);
        for (int32_t k = 0; k < n && valid; k++) {
            // The fraction of the total is dropped, not that of each tile: 9 tiles at 0.25 need 2.
            // Nothing is deducted here.
            const int32_t need = (int32_t)((float)(r.Width * r.Depth) * costs[k]);
            valid = (float)need <= player->Resources.GetResourceQuantity(kinds[k]);
        }
    }
    return valid;
}

void UpdateFieldTool(CMVPlayer* player, int32_t family, PlayerToolInput* input, const PlayerToolWorld&,
                     PlacementOverlayGrid* grid)
{
    // floorf is needed for negative coordinates: -0.5 belongs to tile -1, while a plain cast would
    // give 0.
    const int32_t cx = (int32_t)floorf(input->Ground.x), cz = (int32_t)floorf(input->Ground.z);
    QE_Assembly* penFence = family == FIELD_PEN && S().PenFencePreview ? S().PenFencePreview() : nullptr;
    // A press on a panel belongs to the panel: only a press over the game view starts a
    // rectangle (its release may then come anywhere).
    if (input->LeftPressed && input->OverWorld) {
        player->FieldDragState = 1;
        player->DragStartX = cx;
        player->DragStartZ = cz;
        ShowMarker(player->SizeMarker, true);
        ShowMarker(penFence, true);
    }
    if (player->FieldDragState != 1) {
        return;
    }
    const FieldRectangle r = FieldRectangleOfDrag(player->DragStartX, player->DragStartZ, cx, cz);
    player->FootprintWidth = r.Width;
    player->FootprintDepth = r.Depth;
    player->DraggedAreaSize = qeInt2(r.Width, r.Depth);
    player->FieldDragFamily = family;
    // Subtracting half the size gives the low corner, so the marker stands 64 units from that
    // corner whatever the size: 8.5 + 64 - 2.5 = 70 for tiles 6 to 10.
    PlaceMarker(player->SizeMarker, qeFloat3(r.CentreX + 64.0f - (float)r.Width / 2.0f, 0.0f,
                                             r.CentreZ + 64.0f - (float)r.Depth / 2.0f));
    if (S().SetHint) {
        // Both sizes travel in one number, the width in the low byte: 5 wide and 3 deep gives 773.
        // Sides of at most 32 cannot overflow it.
        S().SetHint(HINT_FIELD_SIZE, r.Depth * 256 + r.Width);
    }
    const bool valid = FillFieldGrid(player, family, r, grid);
    const qeFloat3 centre(r.CentreX, 0.01f, r.CentreZ);
    if (family == FIELD_PEN && S().ArrangePenFence) {
        // Also in the release frame: a new pen takes its fence from the arranged preview.
        qeFloat3 at = centre;
        // The service may move the position it is given, so it gets a copy; the field is still
        // created at the unmoved centre.
        S().ArrangePenFence(&at, r.Width, r.Depth, r.Dx < 0 ? -1 : 1, r.Dz < 0 ? -1 : 1);
    }
    if (!input->LeftReleased) {
        if (family != FIELD_PEN) {
            player->FieldUsablePercent = 100.0f * CheckTerrainAreaTiles(GetTerrain(), centre, r.Width, r.Depth);
        }
        return;
    }
    if (valid && player->FieldMinWidth <= r.Width && r.Width <= player->FieldMaxWidth && player->FieldMinDepth <= r.Depth &&
        r.Depth <= player->FieldMaxDepth) {
        if (S().CreateField) {
            S().CreateField(family, centre, r.Width, r.Depth);
        }
        if (S().ClearRoads) {
            S().ClearRoads(centre, r.Width, r.Depth);
        }
    }
    player->FieldDragState = 0;
    ShowMarker(player->SizeMarker, false);
    ShowMarker(penFence, false);
}

// Unlike the field grid, cells beyond the largest size are drawn blocked but leave the result
// true, so the caller must check the size itself. With no valid template row the cost check is
// skipped.
bool FillPlazaGrid(CMVPlayer* player, const PlayerToolWorld& world, const PlazaRectangle& r, PlacementOverlayGrid* grid)
{
    grid->Clear();
    bool valid = true;
    for (int32_t j = 0; j < r.Depth; j++) {
        for (int32_t i = 0; i < r.Width; i++) {
            const bool beyond = PlazaCellBeyondMax(i, r.Width, r.DirX, player->PlazaMaxSize.x) ||
                                PlazaCellBeyondMax(j, r.Depth, r.DirZ, player->PlazaMaxSize.y);
            const bool blocked = (PlayerToolTileFlags(r.MinX + i, r.MinZ + j) & TILE_MASK_FREE) != 0;
            grid->Set(i, j, beyond || blocked ? CELL_BLOCKED : CELL_FREE);
            valid = valid && !blocked;         // beyond the largest size alone is refused on release
        }
    }
    Upload(grid);
    const int32_t kind = player->PlazaTemplateIndex;
    if (valid && world.PlazaTemplates && kind >= 0 && (uint32_t)kind < world.PlazaTemplates->ElementNum()) {
        const PlazaTemplate* t = (*world.PlazaTemplates)[(uint32_t)kind];
        for (uint32_t k = 0; k < t->PerTile.ElementNum() && valid; k++) {
            const PlazaResourceAmount* cost = t->PerTile[k];
            valid = player->Resources.GetResourceQuantity(cost->Resource) >= (float)(r.Width * r.Depth * cost->Amount);
        }
    }
    return valid;
}

void UpdatePlazaTool(CMVPlayer* player, PlayerToolInput* input, const PlayerToolWorld& world, PlacementOverlayGrid* grid)
{
    const int32_t cx = (int32_t)floorf(input->Ground.x), cz = (int32_t)floorf(input->Ground.z);
    if (input->LeftPressed && input->OverWorld) {   // as for the field tools: not a press on a panel
        player->PlazaDragState = 1;
        player->PlazaDragStart = qeInt2(cx, cz);
        ShowMarker(player->PlazaSizeMarker, true);
    }
    if (player->PlazaDragState == 0) {
        if (S().SetHintText) {
            S().SetHintText(HINT_DRAG_PLAZA, L"HINT_DragPlaza");
        }
        return;
    }
    if (player->PlazaDragState != 1) {
        return;
    }
    // A press and release on one tile gives a 1 x 1 plaza, which the default smallest size of 2 x
    // 2 refuses.
    const PlazaRectangle r = PlazaRectangleOfDrag(player->PlazaDragStart, cx, cz);
    player->DraggedAreaSize = qeInt2(r.Width, r.Depth);
    PlaceMarker(player->PlazaSizeMarker, qeFloat3((float)r.MinX + 64.0f, 0.0f, (float)r.MinZ + 64.0f));
    if (S().SetHint) {
        S().SetHint(HINT_PLAZA_SIZE, r.Depth * 256 + r.Width);
    }
    const bool valid = FillPlazaGrid(player, world, r, grid);
    if (!input->LeftReleased) {
        return;
    }
    if (valid && player->PlazaMinSize.x <= r.Width && r.Width <= player->PlazaMaxSize.x &&
        player->PlazaMinSize.y <= r.Depth && r.Depth <= player->PlazaMaxSize.y) {
        const float x0 = (float)r.MinX, z0 = (float)r.MinZ;
        // These are the outer edges, one past the last tile: MinX 6 and width 5 give 11.
        const float x1 = (float)(r.MinX + r.Width), z1 = (float)(r.MinZ + r.Depth);
        if (S().LayPlaza) {
            S().LayPlaza(qeFloat3(x0, 0.0f, z0), qeFloat3(x1, 0.0f, z1), player->PlazaTemplateIndex);
        }
        const int32_t kind = player->PlazaTemplateIndex;
        if (world.PlazaTemplates && kind >= 0 && (uint32_t)kind < world.PlazaTemplates->ElementNum()) {
            const PlazaTemplate* t = (*world.PlazaTemplates)[(uint32_t)kind];
            // The plaza tool pays here itself, with the same product that FillPlazaGrid checked
            // this frame; keep the two formulas alike, or the amount taken may differ from the
            // amount found in stock.
            for (uint32_t k = 0; k < t->PerTile.ElementNum(); k++) {
                const PlazaResourceAmount* cost = t->PerTile[k];
                player->Resources.DecResource(cost->Resource, (float)(r.Width * r.Depth * cost->Amount));
            }
        }
        ClearPlazaGround(world, x0, x1, z0, z1);
    }
    // Reached on a refused release as well, so the next rectangle needs a new press.
    player->PlazaDragState = 0;
    ShowMarker(player->PlazaSizeMarker, false);
}
