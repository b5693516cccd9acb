// Bridge and fence line tools.
#include "Morvane_LineTools.h"
#include "Morvane_Fences.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_BridgeTemplates.h"
#include "Morvane_Bridges.h"
#include "Morvane_FenceTemplates.h"
#include "Morvane_FenceRules.h"
#include "Morvane_TerrainTiles.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>

namespace {

const int32_t BRIDGE_MIN_SHOWN = 5;            // below this length only the start piece shows
const float   PI = 3.14159265f;

// Entries of this table may be null, so the tools test each one before calling it.
PlayerToolServices& S() { return PlayerToolServicesTable; }

// Offset of a number of tiles from the line's start, signed by the drag direction: 3 tiles with
// AlongZ set and Dir -1 gives (0, 0, -3).
qeFloat3 Along(const LineDrag& line, float tiles)
{
    return line.AlongZ ? qeFloat3(0.0f, 0.0f, tiles * (float)line.Dir) : qeFloat3(tiles * (float)line.Dir, 0.0f, 0.0f);
}

// Turn about the vertical axis in radians: half a turn toward +z, none toward -z, three quarters
// toward +x and one quarter toward -x.
float FacingTurn(const LineDrag& line)
{
    if (line.AlongZ) {
        return line.Dir > 0 ? PI : 0.0f;
    }
    return line.Dir > 0 ? 1.5f * PI : 0.5f * PI;
}

void Tint(QE_Assembly* model, const qeFloat4& colour)
{
    if (model) {
        model->GameValues.Colour = colour;
    }
}

void Show(QE_Assembly* model, bool show)
{
    if (model) {
        model->ShowAssembly(show, 2);
    }
}

// Checks everything before taking anything, so a shortage leaves the stock untouched. Each
// resource must appear once in the list, as LineCostList ensures: with 30 in stock, two entries of
// 20 would each pass the check and together take 40. An empty list counts as paid.
bool PayCosts(CMVPlayer* player, const CContainer<ResourceAmount>& costs)
{
    for (uint32_t i = 0; i < costs.ElementNum(); i++) {
        if (player->Resources.GetResourceQuantity(costs[i]->ResourceId) < (float)costs[i]->Amount) {
            return false;
        }
    }
    for (uint32_t i = 0; i < costs.ElementNum(); i++) {
        player->Resources.DecResource(costs[i]->ResourceId, (float)costs[i]->Amount);
    }
    return true;
}

// Null when there is no list or the index is out of range. The tools then preview with fallback
// sizes and limits but don't build. FenceTemplateOf follows the same rule.
const BridgeTemplate* BridgeTemplateOf(const PlayerToolWorld& world, int32_t index)
{
    return world.BridgeTemplates && index >= 0 && (uint32_t)index < world.BridgeTemplates->ElementNum()
               ? (*world.BridgeTemplates)[(uint32_t)index]
               : nullptr;
}
const FenceTemplate* FenceTemplateOf(const PlayerToolWorld& world, int32_t index)
{
    return world.FenceTemplates && index >= 0 && (uint32_t)index < world.FenceTemplates->ElementNum()
               ? (*world.FenceTemplates)[(uint32_t)index]
               : nullptr;
}

// Pieces are hidden rather than destroyed, because the next drag places and shows the same ones
// again.
void HideBridgePieces(CMVPlayer* player)
{
    for (uint32_t i = 0; i < player->BridgeInPlacement.Segments.ElementNum(); i++) {
        Show(player->BridgeInPlacement.Segments[i]->Assembly, false);
    }
}
void HideFencePosts(CMVPlayer* player)
{
    for (uint32_t i = 0; i < player->FenceInPlacement.Segments.ElementNum(); i++) {
        Show(player->FenceInPlacement.Segments[i]->Assembly, false);
    }
}

// The template's models of a tile shape.
const CContainer<FencePiece>* ShapePieces(const FenceTemplate* t, int32_t shape)
{
    // A null result, for no template or an unknown shape, makes UpdateFenceTool keep the post's
    // present model.
    if (!t) {
        return nullptr;
    }
    switch (shape) {
    case FENCE_TILE_START: return &t->StartAssembly;
    case FENCE_TILE_END: return &t->EndAssembly;
    case FENCE_TILE_MID: return &t->MiddleAssembly;
    case FENCE_TILE_CROSS: return &t->CrossAssembly;
    case FENCE_TILE_TSIDE: return &t->TSideAssembly;
    case FENCE_TILE_CORNER: return &t->CornerAssembly;
    case FENCE_TILE_CLOSED: return &t->ClosedAssembly;
    default: return nullptr;
    }
}

// The start piece's half-tile offsets by its sizes: odd sizes stand on a tile's centre.
qeFloat3 StartPoint(const qeInt2& start, int32_t sizeA, int32_t sizeB)
{
    // The tile's y is the world's z. Start (10, 20) with sizes 1 and 2 gives (10.5, 0, 20).
    return qeFloat3((float)start.x + (sizeA % 2 ? 0.5f : 0.0f), 0.0f, (float)start.y + (sizeB % 2 ? 0.5f : 0.0f));
}

} // namespace

// The fixed costs plus the costs per tile for `tiles` tiles, summed by resource.
void LineCostList(const CContainer<ResourceAmount>& flat, const CContainer<ResourceAmount>& perTile, int32_t tiles,
              CContainer<ResourceAmount>* out)
{
    // Adds to an existing entry of the resource or appends a new one. One entry per resource is
    // what lets PayCosts test each entry on its own. Entries already in `out` are added to as
    // well.
    auto add = [out](int32_t resource, int32_t amount) {
        for (uint32_t i = 0; i < out->ElementNum(); i++) {
            if ((*out)[i]->ResourceId == resource) {
                (*out)[i]->Amount += amount;
                return;
            }
        }
        ResourceAmount* pair = out->AddNew();
        pair->ResourceId = resource;
        pair->Amount = amount;
    };
    for (uint32_t i = 0; i < flat.ElementNum(); i++) {
        add(flat[i]->ResourceId, flat[i]->Amount);
    }
    for (uint32_t i = 0; i < perTile.ElementNum(); i++) {
        // A fixed 100 and 10 per tile of the same resource come to one entry of 160 for 6 tiles.
        add(perTile[i]->ResourceId, perTile[i]->Amount * tiles);
    }
}

LineLengthRange BridgeLengthRange(const BridgeTemplate* t, int32_t maxMiddleFallback)
{
    LineLengthRange r;
    // Only the first start piece and the first end piece are measured, by SizeB. With 3 each and a
    // middle limit of 20 the range is 6 to 26 tiles; without a template the minimum is 0.
    r.Min = t && t->StartPieces.ElementNum() && t->EndPieces.ElementNum() ? t->StartPieces[0]->SizeB + t->EndPieces[0]->SizeB
                                                                          : 0;
    r.Max = r.Min + (t ? t->MaxMiddleLength : maxMiddleFallback);
    return r;
}

LineLengthRange FenceLengthRange(const FenceTemplate* t, int32_t maxMiddleFallback)
{
    LineLengthRange r;
    // Fence pieces are measured by SizeZ, and again the first of each list stands for all.
    r.Min = t && t->StartAssembly.ElementNum() && t->EndAssembly.ElementNum()
                ? t->StartAssembly[0]->SizeZ + t->EndAssembly[0]->SizeZ
                : 0;
    r.Max = r.Min + (t ? t->MaxMiddlePieces : maxMiddleFallback);
    return r;
}

LineDrag LineOfDrag(const qeInt2& start, int32_t cx, int32_t cz)
{
    const int32_t dx = cx - start.x, dz = cz - start.y;
    LineDrag line;
    // A tie goes to x: a drag of (3, -3) becomes a line along x of length 3 with Dir +1, and the z
    // part is dropped. A drag that hasn't left its tile is along x with length 0 and Dir +1.
    line.AlongZ = abs(dx) < abs(dz);
    const int32_t d = line.AlongZ ? dz : dx;
    line.Length = abs(d);
    line.Dir = d >= 0 ? 1 : -1;
    return line;
}

void LineTiles(const qeInt2& start, const LineDrag& line, int32_t width, CContainer<qeInt2>* tiles)
{
    // A backward line starts at its far end so that the order stays ascending: start 10, length 3
    // and Dir -1 give 7, 8, 9, 10. ScanBridgeSpan depends on this row layout. Tiles are appended,
    // and the caller frees them.
    const int32_t from = line.Dir > 0 ? 0 : -line.Length;
    for (int32_t across = 0; across < (width > 0 ? width : 1); across++) {
        for (int32_t k = from; k <= from + line.Length; k++) {
            qeInt2* t = tiles->AddNew();
            *t = line.AlongZ ? qeInt2(start.x + across, start.y + k) : qeInt2(start.x + k, start.y + across);
        }
    }
}

BridgeSpan ScanBridgeSpan(const qeInt2& start, const LineDrag& line, int32_t width)
{
    BridgeSpan span;
    CContainer<qeInt2> tiles(64, 64);
    LineTiles(start, line, width, &tiles);
    // Length counts steps, so a row holds one tile more. With length 5 and width 2 there are 12
    // tiles in rows of 6, and tile 7 is position 1 of the second row.
    const uint32_t row = (uint32_t)line.Length + 1;
    for (uint32_t i = 0; i < tiles.ElementNum(); i++) {
        const qeInt2& t = *tiles[i];
        const int32_t flags = PlayerToolTileFlags(t.x, t.y);
        const uint32_t k = i % row;
        // The first and last tile of each row are ends and don't take part in the water test. With
        // length 0 each tile is an end, so OverWater stays 0.
        if (k == 0 || k == row - 1) {
            if (flags & TILE_MASK_BLOCKED) {
                span.EndsValid = 0;
            }
            continue;
        }
        if (flags & TILE_BELOW_LEVEL) {
            span.OverWater = 1;
        }
        // Tested after the water flag, so a tile carrying both counts as an obstacle.
        if (flags & 0x11) {
            span.OverWater = 0;
        }
    }
    tiles.DeleteAllPointers();
    return span;
}

bool BridgeOverlapsExisting(const qeInt2& start, const LineDrag& line, int32_t templateIndex, int32_t width,
                            const CContainer<CMVOrvaneBridge>* bridges)
{
    // Kind 4 has a fixed half width of 3 whatever its width says; the same exception applies to
    // the placed bridge below.
    const float h = templateIndex == 4 ? 3.0f : (float)width / 2.0f;
    for (uint32_t i = 0; bridges && i < bridges->ElementNum(); i++) {
        const CMVOrvaneBridge* b = (*bridges)[i];
        if (!b || b->RemovalFlag) {
            continue;
        }
        // The axis is worked out from the end tiles. A bridge with equal start and end tiles
        // counts as along x, as a drag of length 0 does in LineOfDrag.
        const bool alongZ = b->StartTileX == b->EndTileX && b->StartTileZ != b->EndTileZ;
        if (alongZ != line.AlongZ) {
            continue;
        }
        const float other = b->TemplateIndex == 4 ? 3.0f : (float)QueryFieldInt(BRIDGE_KIND_TABLE, b->TemplateIndex, 4) / 2.0f;
        const float across = line.AlongZ ? fabsf((float)(b->StartTileX - start.x)) : fabsf((float)(b->StartTileZ - start.y));
        // Touching sides are allowed: two bridges of width 2 clash when their start tiles are 1
        // apart across the line, but not at 2.
        if (h + other > across) {
            return true;
        }
    }
    return false;
}

// Without the service only the shape decides. A segment with no recorded shape gets -1 and can't
// be crossed.
bool FencePostCrossableThere(const CMVOrvaneFence* fence, uint32_t segment)
{
    if (S().FencePostCrossable && !S().FencePostCrossable(fence, segment)) {
        return false;
    }
    const int32_t shape = segment < fence->TileTypes.ElementNum() ? *fence->TileTypes[segment] : -1;
    return shape == FENCE_TILE_TSIDE || shape == FENCE_TILE_CORNER;
}

// Starts out valid. Each occupied tile turns the result to false and must win it back by being a
// permitted crossing, and the first that fails ends the scan. `joints` may be null; on failure it
// can still hold the crossings found before that point, so use it only after true.
bool CheckFenceLine(const qeInt2& start, const LineDrag& line, int32_t width, int32_t templateIndex,
                    const CContainer<CMVOrvaneFence>* fences, CContainer<qeFloat3>* joints)
{
    CContainer<qeInt2> tiles(64, 64);
    LineTiles(start, line, width, &tiles);
    CContainer<int32_t> crossed(4, 4);
    bool valid = true;
    for (uint32_t i = 0; i < tiles.ElementNum() && valid; i++) {
        const qeInt2& t = *tiles[i];
        const int32_t flags = PlayerToolTileFlags(t.x, t.y);
        if ((flags & TILE_MASK_FREE) == 0) {
            continue;
        }
        valid = false;
        // Occupied by something other than a building, so no fence can be crossed here and the
        // line fails.
        if (!(flags & TILE_BUILDING)) {
            break;
        }
        const qeFloat3 centre((float)t.x + 0.5f, 0.0f, (float)t.y + 0.5f);
        for (uint32_t f = 0; fences && f < fences->ElementNum() && !valid; f++) {
            const CMVOrvaneFence* fence = (*fences)[f];
            if (!fence || fence->TemplateIndex != templateIndex) {
                continue;
            }
            int32_t post = -1;
            // Takes the first post closer than 1 to the tile's centre; a fence without one is
            // passed over and the next is tried.
            for (uint32_t s = 0; s < fence->Segments.ElementNum() && post < 0; s++) {
                if (DistanceFloat3(fence->Segments[s]->Position, centre) < 1.0f) {
                    post = (int32_t)s;
                }
            }
            if (post < 0) {
                continue;
            }
            bool seen = false;
            for (uint32_t c = 0; c < crossed.ElementNum(); c++) {
                seen = seen || *crossed[c] == fence->ActorId;
            }
            if (seen) {
                // Leaves `valid` false. A line laid along a placed fence therefore fails at the
                // second shared tile: the first records the fence's ActorId, the second finds it
                // in `crossed`.
                break;                         // the same fence a second time
            }
            // A crossing value of 0 skips the post test, so such a fence may be crossed at any
            // post.
            if (fence->CrossingValue != 0.0f && !FencePostCrossableThere(fence, (uint32_t)post)) {
                break;
            }
            *crossed.AddNew() = fence->ActorId;
            if (joints) {
                *joints->AddNew() = centre;
            }
            valid = true;
        }
    }
    tiles.DeleteAllPointers();
    crossed.DeleteAllPointers();
    return valid;
}

// A press stores the start tile and sets the drag state to 1. Each frame in that state, the press
// frame included, lays out the preview and tests the line; the release builds if every test passed
// and goes back to state 0.
void UpdateBridgeTool(CMVPlayer* player, PlayerToolInput* input, const PlayerToolWorld& world)
{
    CMVOrvaneBridge& bridge = player->BridgeInPlacement;
    const BridgeTemplate* t = BridgeTemplateOf(world, bridge.TemplateIndex);
    // Floor before the cast keeps negative ground right: -0.5 belongs to tile -1, while the cast
    // alone would give 0.
    const int32_t px = (int32_t)floorf(input->Ground.x), pz = (int32_t)floorf(input->Ground.z);
    CContainer<BridgeSegment>& pieces = bridge.Segments;
    const BridgeSegment* first = pieces.ElementNum() ? pieces[0] : nullptr;
    if (input->LeftPressed) {
        player->BridgeStart = qeInt2(px, pz);
        player->BridgeDragState = 1;
        if (first && first->Assembly) {
            first->Assembly->SetPosition(StartPoint(player->BridgeStart, first->SizeA, first->SizeB));
            first->Assembly->SetRotation(qeFloat3(0.0f, 0.0f, 0.0f));
            Show(first->Assembly, true);
        }
        player->BridgeOverWater = player->BridgeEndsValid = 0;
    }
    if (player->BridgeDragState != 1) {
        return;
    }
    const LineDrag line = LineOfDrag(player->BridgeStart, px, pz);
    const int32_t width = t ? t->Width : 1;
    const int32_t maxMiddle = t ? t->MaxMiddleLength : player->BridgeMaxSegments;
    // The preview: start and end pieces turned to face the drag, middle pieces between.
    const int32_t a = first ? first->SizeA : 1, b = first ? first->SizeB : 1;
    qeFloat3 base;
    // Along x the sizes trade places, since the piece is turned by a quarter, and both act on z: a
    // = 2 and b = 1 move it by 1.0, a = 1 and b = 1 by 0.5. Along z the offsets match StartPoint.
    if (!line.AlongZ) {
        base = qeFloat3((float)player->BridgeStart.x + 0.5f, 0.0f,
                        (float)player->BridgeStart.y + (a % 2 == 0 ? 0.5f : 0.0f) + (b % 2 ? 0.5f : 0.0f));
    } else {
        base = qeFloat3((float)player->BridgeStart.x + (a % 2 ? 0.5f : 0.0f), 0.0f,
                        (float)player->BridgeStart.y + (b % 2 ? 0.5f : 0.0f));
    }
    bridge.Position = base;
    // A line along z of width 2 covers start.x and start.x + 1, whose middle is start.x + 1. An
    // even first size adds no x offset in the base, so this shift supplies it.
    const qeFloat3 shift = line.AlongZ && width == 2 ? qeFloat3(1.0f, 0.0f, 0.0f) : qeFloat3(0.0f, 0.0f, 0.0f);
    const float turn = FacingTurn(line);
    // Piece order is start, end, middles, then the two crossovers at the back. At least four
    // pieces are needed so that the crossovers aren't also the start and end.
    const bool crossovers = t && t->CrossoverPieces.ElementNum() > 0 && pieces.ElementNum() >= 4;
    const uint32_t middleEnd = crossovers ? pieces.ElementNum() - 2 : pieces.ElementNum();
    // Positions a piece by its distance in tiles from the start. Missing indexes and pieces
    // without a model are skipped; hidden pieces are still moved.
    auto place = [&](uint32_t index, float tiles, bool shown) {
        if (index >= pieces.ElementNum() || !pieces[index]->Assembly) {
            return;
        }
        QE_Assembly* m = pieces[index]->Assembly;
        m->SetPosition(base + shift + Along(line, tiles));
        m->SetRotation(qeFloat3(0.0f, turn, 0.0f));
        Show(m, shown);
    };
    place(0, 0.0f, true);
    const int32_t d = line.Length;
    place(1, (float)d, d >= BRIDGE_MIN_SHOWN);
    for (uint32_t i = 2; i < middleEnd; i++) {
        const int32_t k = (int32_t)i - 2;
        // Middle pieces leave a gap at both ends: with d = 8 the end piece stands at 8 and three
        // middles show at 3, 4 and 5, fewer if maxMiddle is smaller.
        place(i, (float)(k + 3), d >= BRIDGE_MIN_SHOWN && k < d - BRIDGE_MIN_SHOWN && k < maxMiddle);
    }
    if (crossovers) {
        const int32_t c = d < 0 ? 0 : (d > maxMiddle + 6 ? maxMiddle + 6 : d);
        // From 9 to 29 tiles a single crossover stands near the middle, at 10.5 for d = 20. From
        // 30 on there are two, 5 tiles in from each end: at 5 and 25 for d = 30 if maxMiddle is at
        // least 24.
        place(middleEnd, d > 29 ? 5.0f : (float)(c / 2) + 0.5f, d > 8);
        place(middleEnd + 1, (float)(c - 5), d > 29);
    }
    UpdateBridgeSegments(&bridge);
    const bool overlaps = BridgeOverlapsExisting(player->BridgeStart, line, bridge.TemplateIndex, width, world.Bridges);
    for (uint32_t i = 0; i < pieces.ElementNum(); i++) {
        Tint(pieces[i]->Assembly, overlaps ? qeFloat4(1, 0, 0, 1) : qeFloat4(1, 1, 1, 1));
    }
    player->BridgeLength = line.Length;
    player->BridgeOverWater = 0;
    player->BridgeEndsValid = 1;
    const LineLengthRange range = BridgeLengthRange(t, player->BridgeMaxSegments);
    // BridgeLength counts steps and the range counts tiles, hence the + 1: from tile 10 to tile 15
    // is 5 steps but 6 tiles.
    const bool lengthFits = range.Min <= player->BridgeLength + 1 && player->BridgeLength + 1 <= range.Max;
    // Tiles are read only for a length that can be built. Otherwise OverWater stays 0, which by
    // itself blocks the build below.
    if (lengthFits) {
        const BridgeSpan span = ScanBridgeSpan(player->BridgeStart, line, width);
        player->BridgeOverWater = span.OverWater;
        player->BridgeEndsValid = span.EndsValid;
    }
    if (S().SetHint) {
        S().SetHint(BRIDGE_HINT_LENGTH, player->BridgeLength);
    }
    if (!input->LeftReleased) {
        return;
    }
    if (player->BridgeOverWater == 1 && player->BridgeEndsValid == 1 && !overlaps && lengthFits && t) {
        CContainer<ResourceAmount> costs(8, 8);
        LineCostList(t->FlatFee, t->PerTile, player->BridgeLength + 1, &costs);
        if (PayCosts(player, costs) && world.BridgeTemplates && world.Bridges) {
            // The end is put back on the line's axis, so the cursor's sideways drift doesn't reach
            // the bridge.
            const qeInt2 end = line.AlongZ ? qeInt2(player->BridgeStart.x, pz) : qeInt2(px, player->BridgeStart.y);
            CreateCityBridge(*world.BridgeTemplates, world.Bridges, player->BridgeStart.x, player->BridgeStart.y, end.x,
                             end.y, bridge.TemplateIndex);
            if (S().ClearRoads) {
                const float x0 = (float)(player->BridgeStart.x < end.x ? player->BridgeStart.x : end.x);
                const float z0 = (float)(player->BridgeStart.y < end.y ? player->BridgeStart.y : end.y);
                // The + 1 counts both end tiles: from x = 10 to x = 15, w is 6 and the centre
                // lands on 13.
                const int32_t w = abs(end.x - player->BridgeStart.x) + 1, dd = abs(end.y - player->BridgeStart.y) + 1;
                S().ClearRoads(qeFloat3(x0 + (float)w / 2.0f, 0.0f, z0 + (float)dd / 2.0f), w, dd);
            }
        }
        costs.DeleteAllPointers();
    }
    // Reached whether or not the bridge was built, so a refused line has to be dragged again.
    player->BridgeDragState = 0;
    HideBridgePieces(player);
}

// Runs the same press, drag and release cycle as UpdateBridgeTool. The order inside matters: posts
// are placed before shapes are derived from their neighbours, and FenceValid is settled before the
// tint and the build read it.
void UpdateFenceTool(CMVPlayer* player, PlayerToolInput* input, const PlayerToolWorld& world)
{
    CMVOrvaneFence& fence = player->FenceInPlacement;
    const FenceTemplate* t = FenceTemplateOf(world, fence.TemplateIndex);
    const int32_t px = (int32_t)floorf(input->Ground.x), pz = (int32_t)floorf(input->Ground.z);
    CContainer<CMVOrvaneFenceAssembly>& posts = fence.Segments;
    const FencePiece* startPiece = t && t->StartAssembly.ElementNum() ? t->StartAssembly[0] : nullptr;
    const qeFloat3 startPoint = StartPoint(player->FenceStart, startPiece ? startPiece->SizeX : 1,
                                           startPiece ? startPiece->SizeZ : 1);
    if (input->LeftPressed) {
        player->FenceStart = qeInt2(px, pz);
        player->FenceDragState = 1;
        if (posts.ElementNum() && posts[0]->Assembly) {
            // Worked out again because startPoint above was taken before FenceStart changed.
            const qeFloat3 p = StartPoint(player->FenceStart, startPiece ? startPiece->SizeX : 1,
                                          startPiece ? startPiece->SizeZ : 1);
            // The stored position matters as well as the model's, since post 0 is the origin for
            // all the others and for the finished fence.
            posts[0]->Position = p;
            posts[0]->Assembly->SetPosition(p);
            posts[0]->Assembly->SetRotation(qeFloat3(0.0f, 0.0f, 0.0f));
            Show(posts[0]->Assembly, true);
        }
        player->FenceValid = 0;
    }
    // While idle, the drag hint is set every frame and nothing else happens.
    if (player->FenceDragState == 0) {
        if (S().SetHintText) {
            S().SetHintText(FENCE_HINT_DRAG, L"HINT_HedgeDrag");
        }
        return;
    }
    if (player->FenceDragState != 1) {
        return;
    }
    const LineDrag line = LineOfDrag(player->FenceStart, px, pz);
    const int32_t n = line.Length;
    player->FenceLength = n;
    player->FenceValid = 1;
    const int32_t width = t ? t->LineWidth : 1;
    const int32_t maxMiddle = t ? t->MaxMiddlePieces : player->FenceMaxSegments;
    const LineLengthRange range = FenceLengthRange(t, player->FenceMaxSegments);
    const int32_t lmin = range.Min;
    const bool lengthFits = range.Min <= n + 1 && n + 1 <= range.Max;
    CContainer<qeFloat3> joints(4, 4);
    // The placed fences: those of the list and the bodies of the city's walls.
    CRefContainer<CMVOrvaneFence> placed(16, 16);
    // `placed` only borrows the fences, so unlike `joints` its entries are not deleted at the end.
    for (uint32_t f = 0; world.Fences && f < world.Fences->ElementNum(); f++) {
        placed.Add((*world.Fences)[f]);
    }
    for (uint32_t f = 0; world.Walls && f < world.Walls->ElementNum(); f++) {
        CMVOrvaneProductionBuilding* wall = (*world.Walls)[f];
        if (wall && wall->HasFence && wall->Fence && !wall->RemovalFlag) {
            placed.Add(wall->Fence);
        }
    }
    if (lengthFits && !CheckFenceLine(player->FenceStart, line, width, fence.TemplateIndex, &placed, &joints)) {
        player->FenceValid = 0;
    }
    if (S().SetHint) {
        S().SetHint(FENCE_HINT_LENGTH, n);
    }
    // The preview posts: the start, the end n tiles along, middle post k at k - 1 tiles.
    const qeFloat3 origin = posts.ElementNum() ? posts[0]->Position : startPoint;
    // For n = 4, posts 0 to 4 show: post 0 at 0, post 1 at 4, and posts 2, 3 and 4 at 1, 2 and 3.
    // A line of n steps needs n + 1 posts.
    for (uint32_t k = 0; k < posts.ElementNum(); k++) {
        CMVOrvaneFenceAssembly* post = posts[k];
        const bool shown = (int32_t)k <= n;
        if (k > 0) {
            post->Position = origin + Along(line, k == 1 ? (float)n : (float)k - 1.0f);
        }
        if (post->Assembly) {
            post->Assembly->SetPosition(post->Position);
            Show(post->Assembly, shown);
        }
    }
    // Each shown post's shape from its shown neighbours, by the fence tiling rules; a post
    // whose shape changed takes a copy of the template's model of that shape. The shapes are
    // kept beside the posts, one per post.
    while (fence.TileTypes.ElementNum() < posts.ElementNum()) {
        *fence.TileTypes.AddNew() = -1;
    }
    // A second loop, because a post's neighbours are only known once every post has its position
    // for this frame.
    for (uint32_t k = 0; k < posts.ElementNum(); k++) {
        if ((int32_t)k > n || !posts[k]->Assembly) {
            continue;
        }
        CContainer<qeFloat3> neighbours(4, 4);
        for (uint32_t o = 0; o < posts.ElementNum(); o++) {
            // Just over one tile, to allow for rounding. Diagonal distance (about 1.41) and posts
            // two tiles away stay out.
            if (o != k && (int32_t)o <= n && DistanceFloat3(posts[o]->Position, posts[k]->Position) < 1.01f) {
                *neighbours.AddNew() = posts[o]->Position;
            }
        }
        const int32_t shape = DetermineFenceTileType(neighbours, k == 0);
        const qeFloat3 turn = CalculateRotation(shape, Along(line, 1.0f), posts[k]->Position, neighbours);
        const CContainer<FencePiece>* models = ShapePieces(t, shape);
        // The model is copied only when the shape changes, not on every frame of the drag. With no
        // model for the new shape the old one stays, though the shape is still recorded.
        if (*fence.TileTypes[k] != shape && models && models->ElementNum() && (*models)[0]->Model) {
            posts[k]->Assembly->ReleaseAssemblyElements();
            QE_Assembly::CopyAssembly(posts[k]->Assembly, (*models)[0]->Model);
            posts[k]->Assembly->SetPosition(posts[k]->Position);
            Show(posts[k]->Assembly, true);
        }
        *fence.TileTypes[k] = shape;
        posts[k]->Assembly->SetRotation(turn);
        neighbours.DeleteAllPointers();
    }
    // The first test is the range's upper limit in steps: with lmin 2 and maxMiddle 20, n = 22 is
    // 23 tiles against a maximum of 22. A line that hasn't left its start tile is refused too.
    if (n >= lmin + maxMiddle || n == 0) {
        player->FenceValid = 0;
    }
    for (uint32_t k = 0; k < posts.ElementNum(); k++) {
        Tint(posts[k]->Assembly, player->FenceValid ? qeFloat4(1, 1, 1, 1) : qeFloat4(1, 0, 0, 1));
    }
    if (!input->LeftReleased) {
        // The crossings are collected anew each frame, so this early exit must free them as the
        // end of the method does.
        joints.DeleteAllPointers();
        return;
    }
    if (player->FenceValid == 1 && lengthFits && t) {
        CContainer<ResourceAmount> costs(8, 8);
        LineCostList(t->FlatFee, t->PerTile, n + 1, &costs);
        if (PayCosts(player, costs)) {
            const qeFloat3 endPoint = origin + Along(line, (float)n);
            if (S().ClearRoads) {
                const qeFloat3 mid = (origin + endPoint) * 0.5f;
                // The extents are given as x then z, so the long side changes place with the axis.
                S().ClearRoads(mid, line.AlongZ ? width : n + 1, line.AlongZ ? n + 1 : width);
            }
            // Each crossing hands the crossed wall's tiles around it to the new-tile list, so
            // that the crossed wall is tiled anew once the new one stands.
            CContainer<qeFloat3> handed(8, 8);
            for (uint32_t j = 0; j < joints.ElementNum(); j++) {
                const CMVOrvaneFence* crossed = nullptr;
                // CheckFenceLine returns only tile centres, so the crossed fence is found again
                // here by the same distance below 1.
                for (uint32_t f = 0; f < placed.ElementNum() && !crossed; f++) {
                    const CMVOrvaneFence* other = placed[f];
                    for (uint32_t s = 0; other && s < other->Segments.ElementNum() && !crossed; s++) {
                        if (DistanceFloat3(other->Segments[s]->Position, *joints[j]) < 1.0f) {
                            crossed = other;
                        }
                    }
                }
                if (!crossed) {
                    LogMessage(L"Warning: Couldn't find intersecting fence for new crossing!");
                    // Only this crossing's retiling is dropped; the new fence is still built and
                    // has already been paid for.
                    continue;
                }
                GetFenceTilesInRectangle(crossed, *joints[j], 0.5f, 0.5f, &handed);
            }
            if (S().CreateFenceBuilding) {
                S().CreateFenceBuilding(player->FenceKindIndex, endPoint, origin);
            }
            UpdateFenceTilesAround(&handed, true);
            handed.DeleteAllPointers();
        }
        costs.DeleteAllPointers();
    }
    joints.DeleteAllPointers();
    // Back to idle whether or not anything was built, so the next frame sets the drag hint again.
    player->FenceDragState = 0;
    HideFencePosts(player);
}
