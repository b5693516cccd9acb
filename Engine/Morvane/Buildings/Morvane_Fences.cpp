/*
 * Builds walls as rows of one-tile segments, joins their models to neighbouring walls, cuts them,
 * and keeps terrain flags and navigation in step. A fence owns its segments' models and marks one
 * terrain tile per segment, so a segment's model and mark have to go together. Neighbours are
 * found by scanning the wall buildings in FenceServicesTable, so placement and retiling depend on
 * that list being current. A cut returns the positions whose surroundings changed, in the form
 * UpdateFenceTilesAround takes. Whenever segments or built flags change, the length, built count
 * and build walk have to be worked out again.
 */
#include "Morvane_Fences.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>

// Shared by the functions below, which test each list and callback before using it, so an unset
// one skips that part of the work.
FenceServices FenceServicesTable;

namespace {

const char* const FENCE_STEP_CALLER = "UpdateFenceSegmentModels";

// A segment lies at a point when it is closer than one tile on the ground.
bool At(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dz = a.z - b.z;
    return sqrtf(dx * dx + dz * dz) < 1.0f;
}

const FenceTemplate* TemplateOf(int32_t index)
{
    const CContainer<FenceTemplate>* list = FenceServicesTable.Templates;
    return list && index >= 0 && (uint32_t)index < list->ElementNum() ? (*list)[(uint32_t)index] : nullptr;
}

// The caller's pointer is left as it was, so callers overwrite or clear it straight after.
void FreeModel(QE_Assembly* model)
{
    if (model) {
        model->ReleaseAssemblyElements();
        model->Release();
        delete model;
    }
}

// A shown copy of the piece's model at the position; an empty model when the piece has none.
QE_Assembly* CopyPiece(const FencePiece* piece, const qeFloat3& position)
{
    // The result is never null, so a segment without a piece still has an object that can be
    // moved, turned and replaced.
    QE_Assembly* a = new QE_Assembly;
    if (piece && piece->Model) {
        QE_Assembly::CopyAssembly(a, piece->Model);
    }
    a->ShowAssembly(true, 2);
    a->SetPosition(position);
    return a;
}

// The segment takes a new model of its tile type, turned to its neighbours. A template
// without a model of that type leaves the old model where it is.
void RetileSegment(CMVOrvaneFence* fence, CMVOrvaneFenceAssembly* segment, int32_t type,
                   const CContainer<qeFloat3>& neighbours)
{
    const qeFloat3 turn = CalculateRotation(type, fence->Direction, segment->Position, neighbours);
    // A variant of -1 draws a random middle piece, so retiling a middle segment can change its
    // look.
    const FencePiece* piece = GetFenceTileModel(type, TemplateOf(fence->TemplateIndex), -1);
    if (!piece) {
        LogMessage(L"Error! GetFenceTileModel fence template %d has no model of tile type %d", fence->TemplateIndex, type);
        return;
    }
    // The new model goes where the old one stands, which is read before the old one is freed.
    const qeFloat3 at = segment->Assembly ? segment->Assembly->Position : segment->Position;
    QE_Assembly* model = CopyPiece(piece, at);
    model->SetRotation(turn);
    FreeModel(segment->Assembly);
    segment->Assembly = model;
    segment->EntryA = piece->SizeX;
    segment->EntryB = piece->SizeZ;
    // The type is recorded only together with its model, so after a failed lookup the old type
    // still describes what is shown.
    segment->TileType = type;
}

NavMeshGraph* Graph()
{
    return NavMeshGraph::Instance;
}

void QueueSideTiles(const FenceSideTile tiles[2])
{
    if (NavMeshGraph* graph = Graph()) {
        for (int i = 0; i < 2; i++) {
            graph->QueueNavPoint(tiles[i].X, tiles[i].Z, 1.0f);
        }
    }
}

// The tiles beside an end that moved are looked at again by navigation.
void QueueSideTilesForUpdate(const FenceSideTile tiles[2])
{
    if (NavMeshGraph* graph = Graph()) {
        for (int i = 0; i < 2; i++) {
            // Adding 0.5 turns a tile index back into its centre: tile 6 gives 6.5.
            graph->QueueAreaUpdate(qeFloat3((float)tiles[i].X + 0.5f, 0.0f, (float)tiles[i].Z + 0.5f), 1, 1, 1, 1, 0);
        }
    }
}

// The segment's marked tile gives its flag back; a tile that cannot be found keeps it.
void UnmarkSegmentTile(CMVOrvaneFence* fence, const qeFloat3& position)
{
    // At most one entry is removed per call. Its flag is cleared first, because the position is
    // read from the entry about to be deleted.
    for (uint32_t t = 0; t < fence->Tiles.ElementNum(); t++) {
        if (At(fence->Tiles[t]->Position, position)) {
            SetTerrainTileFlags(GetTerrain(), fence->Tiles[t]->Position, 1, 1, 0, 0);
            fence->Tiles.DeleteElementOrder(t);
            return;
        }
    }
    LogMessage(L"Warning! Fence deletion didn't manage to find corresponding TerrainFlag");
}

void RemoveSegment(CMVOrvaneFence* fence, uint32_t index)
{
    CMVOrvaneFenceAssembly* segment = fence->Segments[index];
    FreeModel(segment->Assembly);
    segment->Assembly = nullptr;
    // The segment's position is still needed here, so the tile is released before the segment is
    // deleted.
    UnmarkSegmentTile(fence, segment->Position);
    fence->Segments.DeleteElementOrder(index);
}

void SetCompleteWhenBuilt(CMVOrvaneProductionBuilding* b, CMVOrvaneFence* fence)
{
    // FenceBuiltCount returns one more than the number of segments when all are built: five
    // finished segments give 6, and 5 < 6 completes the wall, while 5 itself would not.
    if (fence->Length < fence->BuiltCount) {
        b->BuildingState = BUILDING_STATE_COMPLETE;
    }
}

float Sign(float v)
{
    // Zero would give -1; callers pass nonzero differences.
    return v > 0.0f ? 1.0f : -1.0f;
}

} // namespace

// Both end tiles belong to the wall, hence the added 1: from x 2.5 to 6.5 is 5 tiles. Without a
// direction the stored length is kept.
int32_t FenceLength(const CMVOrvaneFence* fence)
{
    const qeFloat3& d = fence->Direction;
    const qeFloat3& s = fence->StartPosition;
    const qeFloat3& e = fence->EndPosition;
    if (d.x > 0.0f) return (int32_t)(e.x - s.x + 1.0f);
    if (d.x < 0.0f) return (int32_t)(s.x - e.x + 1.0f);
    if (d.z > 0.0f) return (int32_t)(e.z - s.z + 1.0f);
    if (d.z < 0.0f) return (int32_t)(s.z - e.z + 1.0f);
    return fence->Length;
}

// Counts the segments built without a break from the start, looking at the first `segments` of
// them. With four segments of which the first two are built the result is 2, and with all four
// built it is 5.
int32_t FenceBuiltCount(const CMVOrvaneFence* fence, uint32_t segments)
{
    const uint32_t n = segments < fence->Segments.ElementNum() ? segments : fence->Segments.ElementNum();
    for (uint32_t i = 0; i < n; i++) {
        if (!fence->Segments[i]->Built) {
            return (int32_t)i;
        }
    }
    return (int32_t)n + 1;
}

// The walk keeps an index and a count of its own, so it is started again after segments or built
// flags change. When every segment is built, BuildIndex equals BuildPointCount.
void StartFenceBuildWalk(CMVOrvaneFence* fence)
{
    const uint32_t n = fence->Segments.ElementNum();
    fence->BuildFirstPoint = n > 0 ? fence->Segments[0]->Position : fence->StartPosition;
    fence->BuildStep = fence->Direction;
    fence->BuildPointCount = (int32_t)n;
    int32_t next = 0;
    while ((uint32_t)next < n && fence->Segments[(uint32_t)next]->Built) {
        next++;
    }
    fence->BuildIndex = next;
}

// The caller owns the returned list and deletes it. It holds one entry for each segment found, not
// for each side, so two walls on the same tile add two entries.
CContainer<qeFloat3>* CollectNeighbourFenceTiles(const qeFloat3& position, const qeFloat3& direction,
                                                 int32_t templateIndex)
{
    (void)direction;                           // the four sides are looked at whatever the run
    CContainer<qeFloat3>* found = new CContainer<qeFloat3>(4, 4);
    const qeFloat3 around[4] = { qeFloat3(position.x, position.y, position.z + 1.0f),
                                 qeFloat3(position.x, position.y, position.z - 1.0f),
                                 qeFloat3(position.x + 1.0f, position.y, position.z),
                                 qeFloat3(position.x - 1.0f, position.y, position.z) };
    const CContainer<FencedBuilding>* walls = FenceServicesTable.WallBuildings;
    for (uint32_t w = 0; walls && w < walls->ElementNum(); w++) {
        const CMVOrvaneProductionBuilding* b = (*walls)[w]->Building;
        const CMVOrvaneFence* fence = b ? b->Fence : nullptr;
        // Only fences of the same template join. A fence with a negative ActorId is passed over
        // even when its segments are in place.
        if (!fence || fence->TemplateIndex != templateIndex || fence->ActorId < 0 || fence->Segments.ElementNum() == 0) {
            continue;
        }
        for (uint32_t s = 0; s < fence->Segments.ElementNum(); s++) {
            const qeFloat3& p = fence->Segments[s]->Position;
            for (const qeFloat3& side : around) {
                // The segment at `position` itself lies exactly one tile from each side, so the
                // strict limit keeps it from counting as its own neighbour.
                if (At(p, side)) {
                    found->AddValue(p);
                    break;
                }
            }
        }
    }
    return found;
}

/*
================
GetFenceTileModel

Only the middle list has variants; a template without middle pieces has no entry to give,
so its middle segments keep the model they have.
================
*/
const FencePiece* GetFenceTileModel(int32_t type, const FenceTemplate* t, int32_t variant)
{
    if (!t) {
        return nullptr;
    }
    const CContainer<FencePiece>* list = nullptr;
    switch (type) {
    case FENCE_TILE_START: list = &t->StartAssembly; break;
    case FENCE_TILE_END: list = &t->EndAssembly; break;
    case FENCE_TILE_MID: list = &t->MiddleAssembly; break;
    case FENCE_TILE_CROSS: list = &t->CrossAssembly; break;
    case FENCE_TILE_TSIDE: list = &t->TSideAssembly; break;
    case FENCE_TILE_CORNER: list = &t->CornerAssembly; break;
    case FENCE_TILE_CLOSED: list = &t->ClosedAssembly; break;
    default: return nullptr;
    }
    const uint32_t n = list->ElementNum();
    if (n == 0) {
        return nullptr;
    }
    if (type != FENCE_TILE_MID) {
        return (*list)[0];
    }
    // Any variant other than -1 loses its sign and wraps round the list: with three pieces, 7
    // picks index 1 and -5 picks index 2.
    const int32_t pick = variant == -1 ? rand() % (int32_t)n : (variant < 0 ? -variant : variant) % (int32_t)n;
    return (*list)[(uint32_t)pick];
}

/*
================
UpdateFenceTilesAround

A segment with one neighbour is the end of its run: the wall's first segment takes the End
pieces and every other the Start pieces, the way round the placement shows them.
================
*/
void UpdateFenceTilesAround(const CContainer<qeFloat3>* positions, bool quiet)
{
    const CContainer<FencedBuilding>* walls = FenceServicesTable.WallBuildings;
    for (uint32_t p = 0; positions && p < positions->ElementNum(); p++) {
        const qeFloat3& position = *(*positions)[p];
        CMVOrvaneFence* fence = nullptr;
        uint32_t index = 0;
        // The first wall with a segment on the tile is taken, and the index is kept because a
        // wall's first segment is treated differently from the others.
        for (uint32_t w = 0; walls && w < walls->ElementNum() && !fence; w++) {
            CMVOrvaneProductionBuilding* b = (*walls)[w]->Building;
            CMVOrvaneFence* candidate = b ? b->Fence : nullptr;
            for (uint32_t s = 0; candidate && s < candidate->Segments.ElementNum(); s++) {
                if (At(candidate->Segments[s]->Position, position)) {
                    fence = candidate;
                    index = s;
                    break;
                }
            }
        }
        if (!fence) {
            // A position can belong to a segment that has since been removed; such entries are
            // passed over, and `quiet` leaves out the warning.
            if (!quiet) {
                LogMessage(L"Warning: Couldn't find neighbouring fence for update!");
            }
            continue;
        }
        CMVOrvaneFenceAssembly* segment = fence->Segments[index];
        CContainer<qeFloat3>* neighbours =
            CollectNeighbourFenceTiles(segment->Position, fence->Direction, fence->TemplateIndex);
        int32_t type = DetermineFenceTileType(*neighbours, index == 0);
        // DetermineFenceTileType gives Start to the first segment, so the two types are swapped
        // here. It has to happen before RetileSegment, which picks both the model and the angle
        // from the type.
        if (neighbours->ElementNum() == 1) {
            type = index == 0 ? FENCE_TILE_END : FENCE_TILE_START;
        }
        RetileSegment(fence, segment, type, *neighbours);
        delete neighbours;
    }
}

// The stored tile type is kept and only the model and its turn are made again, so the other walls
// need their segments in place for the neighbours to fit that type.
void RebuildFenceSegmentModels(CMVOrvaneFence* fence)
{
    for (uint32_t i = 0; fence && i < fence->Segments.ElementNum(); i++) {
        CMVOrvaneFenceAssembly* segment = fence->Segments[i];
        CContainer<qeFloat3>* neighbours =
            CollectNeighbourFenceTiles(segment->Position, fence->Direction, fence->TemplateIndex);
        RetileSegment(fence, segment, segment->TileType, *neighbours);
        delete neighbours;
        // A BuiltCount of 3 marks segments 0 to 2, and the full count, one above the number of
        // segments, marks them all.
        segment->Built = (int32_t)i < fence->BuiltCount ? 1 : 0;
    }
}

// Lays the wall in two passes: the first places every segment with a provisional Start piece, and
// the second picks the real types, which depend on segments further along the run.
void BuildWallSegments(CMVOrvaneFence* fence, int32_t type, const qeFloat3& direction)
{
    const wChar* key = QueryFieldString(BUILDING_KIND_TABLE, type, 1);
    const int32_t row = GetFieldId(FENCE_KIND_TABLE, key);
    fence->TemplateIndex = row;
    const FenceTemplate* t = TemplateOf(row);
    if (row < 0) {
        return;                                // GetFieldId has said which name is missing
    }
    // The end tiles are floored: a cut toward zero would drop a tile of any wall across 0.
    const int32_t sx = (int32_t)floorf(fence->StartPosition.x), sz = (int32_t)floorf(fence->StartPosition.z);
    // For a wall from -0.5 to 0.5 the floors are -1 and 0, two tiles, where a cut toward zero
    // would give 0 for both.
    const int32_t ex = (int32_t)floorf(fence->EndPosition.x), ez = (int32_t)floorf(fence->EndPosition.z);
    qeFloat3 d = direction;
    // Without a given direction the longer axis decides, and equal lengths go to z.
    if (LengthFloat3(d) <= 0.0f) {
        const int32_t dx = ex - sx, dz = ez - sz;
        if (dx == 0 && dz == 0) {
            // A wall of one tile still needs a nonzero direction, because its length and side
            // tiles are worked out from it.
            d = qeFloat3(-1.0f, 0.0f, 0.0f);
        } else if (dx == 0) {
            d = qeFloat3(0.0f, 0.0f, Sign((float)dz));
        } else if (dz == 0) {
            d = qeFloat3(Sign((float)dx), 0.0f, 0.0f);
        } else if (abs(dx) > abs(dz)) {
            d = qeFloat3(Sign((float)dx), 0.0f, 0.0f);
        } else {
            d = qeFloat3(0.0f, 0.0f, Sign((float)dz));
        }
    }
    fence->Direction = d;
    const bool alongX = d.x != 0.0f;
    // Both end tiles count, so tiles 2 to 6 give 5.
    const int32_t length = alongX ? abs(ex - sx) + 1 : abs(ez - sz) + 1;
    fence->Length = length;
    // This lies one tile before the first segment: an end at 6.5 with length 5 along +x gives 1.5,
    // while the first segment stands at 2.5.
    fence->Position = fence->EndPosition - d * (float)length;
    const bool shifted = !alongX && QueryFieldInt(FENCE_KIND_TABLE, row, 4) == 2;
    const FencePiece* first = t && t->StartAssembly.ElementNum() ? t->StartAssembly[0] : nullptr;
    // Each segment stands at the centre of its tile, whatever point of the end tile was given.
    const qeFloat3 endTile((float)ex + 0.5f, fence->EndPosition.y, (float)ez + 0.5f);
    for (int32_t i = 0; i < length; i++) {
        // Positions are counted back from the end tile, so with length 5 segment 0 stands four
        // tiles before it and segment 4 on it. Index order is run order, which the first-segment
        // rule and the gap search rely on.
        qeFloat3 p = endTile - d * (float)(length - 1 - i);
        if (shifted) {
            p.x += 1.0f;
        }
        CMVOrvaneFenceAssembly* segment = fence->Segments.AddNew();
        segment->Position = p;
        segment->Assembly = CopyPiece(first, p);
        segment->EntryA = first ? first->SizeX : 0;
        segment->EntryB = first ? first->SizeZ : 0;
        segment->Built = 0;
        // This type stays if the template has no piece for the one chosen in the second pass.
        segment->TileType = FENCE_TILE_MID;
        // Each flag set here is paired with an entry in Tiles, which is how the flag is found
        // again when the segment or fence goes.
        SetTerrainTileFlags(GetTerrain(), p, 1, 1, 0, 1);
        fence->Tiles.AddNew()->Position = p;
    }
    for (uint32_t i = 0; i < fence->Segments.ElementNum(); i++) {
        CMVOrvaneFenceAssembly* segment = fence->Segments[i];
        // The wall's own segments are found here only if its building is already in WallBuildings
        // with an ActorId of 0 or more.
        CContainer<qeFloat3>* neighbours = CollectNeighbourFenceTiles(segment->Position, d, row);
        RetileSegment(fence, segment, DetermineFenceTileType(*neighbours, i == 0), *neighbours);
        delete neighbours;
    }
    for (uint32_t i = 0; i < fence->Segments.ElementNum(); i++) {
        fence->Segments[i]->Built = 0;
    }
    StartFenceBuildWalk(fence);
}

void QueueWallNavigation(CMVOrvaneFence* fence)
{
    // The side tiles are stored in the fence so that a later cut can queue the old ones again
    // before replacing them.
    GetFenceStartSideTiles(fence->Direction, fence->StartPosition, fence->StartSideTiles);
    GetFenceEndSideTiles(fence->Direction, fence->EndPosition, fence->EndSideTiles);
    QueueSideTiles(fence->StartSideTiles);
    QueueSideTiles(fence->EndSideTiles);
    NavMeshGraph* graph = Graph();
    const int32_t n = (int32_t)fence->Segments.ElementNum();
    if (!graph || n == 0) {
        return;
    }
    // Half of n - 1 steps from the start is the middle: five segments from 2.5 to 6.5 give 4.5.
    const qeFloat3 centre = fence->StartPosition + fence->Direction * ((float)(n - 1) / 2.0f);
    const bool alongX = fence->Direction.x != 0.0f;
    graph->QueueAreaUpdate(centre, alongX ? n : 1, alongX ? 1 : n, 1, 1, 0);
}

/*
================
DeleteFenceSegments

A cut through the middle leaves two walls: this one keeps the run up to the gap, a new
wall building of the same type (placed through the city, so it is paid like any new
building) takes the segments after it with their models and built flags.
================
*/
CContainer<qeFloat3>* DeleteFenceSegments(CMVOrvaneProductionBuilding* b, const qeFloat3& centre,
                                          const qeFloat3& half)
{
    // Null means there was no fence to cut. Otherwise the caller owns the returned list, even when
    // it is empty.
    if (!b || !b->HasFence || !b->Fence) {
        return nullptr;
    }
    CMVOrvaneFence* fence = b->Fence;
    CContainer<qeFloat3>* retile = new CContainer<qeFloat3>(8, 8);
    bool removed = false;
    // Going from the back keeps the indexes still to be visited valid as segments are deleted.
    for (int32_t i = (int32_t)fence->Segments.ElementNum() - 1; i >= 0; i--) {
        const qeFloat3 p = fence->Segments[(uint32_t)i]->Position;
        // The edges are excluded: a centre of 5.5 with a half size of 1 removes the segment at 5.5
        // and leaves those at 4.5 and 6.5.
        if (!(p.x > centre.x - half.x && p.x < centre.x + half.x && p.z > centre.z - half.z && p.z < centre.z + half.z)) {
            continue;
        }
        FreeModel(fence->Segments[(uint32_t)i]->Assembly);
        fence->Segments[(uint32_t)i]->Assembly = nullptr;
        // The list can repeat a position or name a segment that a later pass of this loop removes,
        // so not every entry has to match a standing wall.
        CContainer<qeFloat3>* around = CollectNeighbourFenceTiles(p, fence->Direction, fence->TemplateIndex);
        for (uint32_t k = 0; k < around->ElementNum(); k++) {
            retile->AddValue(*(*around)[k]);
        }
        delete around;
        UnmarkSegmentTile(fence, p);
        fence->Segments.DeleteElementOrder((uint32_t)i);
        removed = true;
    }
    if (!removed) {
        return retile;
    }
    const uint32_t count = fence->Segments.ElementNum();
    // With no segments left the whole building goes, and the fence is not touched after that call
    // because it may be gone with it.
    if (count == 0) {
        if (FenceServicesTable.RemoveBuilding) {
            FenceServicesTable.RemoveBuilding(b);
        }
        return retile;
    }
    int32_t gap = -1;
    for (uint32_t i = 0; i + 1 < count; i++) {
        // A rectangle breaks a straight run in at most one place, so the first step longer than
        // one tile is the cut: positions 2.5, 3.5 and 6.5 give a gap at index 1.
        if (DistanceFloat3(fence->Segments[i]->Position, fence->Segments[i + 1]->Position) > 1.0f) {
            gap = (int32_t)i;
            break;
        }
    }
    if (gap >= 0) {
        const uint32_t g = (uint32_t)gap;
        GetFenceEndSideTiles(fence->Direction, fence->Segments[g]->Position, fence->EndSideTiles);
        QueueSideTiles(fence->EndSideTiles);
        const FenceTemplate* t = TemplateOf(fence->TemplateIndex);
        const FencePiece* start = t && t->StartAssembly.ElementNum() ? t->StartAssembly[0] : nullptr;
        // The cut-off part is copied before its segments are removed, since removing them frees
        // the models the copies are made from.
        CContainer<CMVOrvaneFenceAssembly> copies(8, 8);
        for (uint32_t i = g + 1; i < count; i++) {
            const CMVOrvaneFenceAssembly* old = fence->Segments[i];
            CMVOrvaneFenceAssembly* copy = copies.AddNew();
            copy->Position = old->Position;
            copy->Assembly = new QE_Assembly;
            if (old->Assembly) {
                QE_Assembly::CopyAssembly(copy->Assembly, old->Assembly);
                copy->Assembly->SetPosition(old->Assembly->Position);
                copy->Assembly->SetRotationMatrix(old->Assembly->RotationMatrix);
            } else {
                copy->Assembly->SetPosition(old->Position);
            }
            copy->Assembly->ShowAssembly(true, 2);
            copy->Built = old->Built;
            copy->TileType = old->TileType;
            copy->EntryA = start ? start->SizeX : 0;
            copy->EntryB = start ? start->SizeZ : 0;
        }
        fence->EndPosition = fence->Segments[g]->Position;
        fence->Length = FenceLength(fence);
        // The cut-off segments are still in the list here, so the count is limited to the g + 1
        // segments that stay.
        fence->BuiltCount = FenceBuiltCount(fence, g + 1);
        SetCompleteWhenBuilt(b, fence);
        // The old segments release their terrain tiles before the new wall is asked for; in the
        // other order this loop would clear flags the new wall had set.
        for (int32_t i = (int32_t)count - 1; i > gap; i--) {
            RemoveSegment(fence, (uint32_t)i);
        }
        CMVOrvaneProductionBuilding* other = nullptr;
        if (FenceServicesTable.AddWall) {
            other = FenceServicesTable.AddWall(b->BuildingType, copies[0]->Position,
                                               copies[copies.ElementNum() - 1]->Position, fence->Direction);
        }
        CMVOrvaneFence* second = other ? other->Fence : nullptr;
        if (!second) {
            LogMessage(L"Error! DeleteFenceSegments: the wall's cut-off part got no wall building of type %d",
                       b->BuildingType);
        }
        const uint32_t given = second ? second->Segments.ElementNum() : 0;
        for (uint32_t i = 0; i < copies.ElementNum(); i++) {
            CMVOrvaneFenceAssembly* copy = copies[i];
            if (i < given) {
                CMVOrvaneFenceAssembly* replaced = second->Segments[i];
                // The new wall came with a model of its own, which is freed before the assignment
                // below overwrites the pointer to it.
                FreeModel(replaced->Assembly);
                *replaced = *copy;
                copy->Assembly = nullptr;      // the new wall owns it now
            } else {
                FreeModel(copy->Assembly);     // a copy with no segment to take it
                copy->Assembly = nullptr;
            }
        }
        if (second) {
            // The copied built flags decide the count, so a finished wall stays finished on both
            // sides of the cut.
            second->BuiltCount = FenceBuiltCount(second, second->Segments.ElementNum());
            SetCompleteWhenBuilt(other, second);
            StartFenceBuildWalk(second);       // it took the old segments' built flags
        }
    } else if (!At(fence->Segments[0]->Position, fence->StartPosition)) {
        // The tiles beside the old start are queued before they are overwritten, so navigation
        // looks at both the old and the new surroundings.
        QueueSideTilesForUpdate(fence->StartSideTiles);
        fence->StartPosition = fence->Segments[0]->Position;
        // The building moves with the start of its wall; a cut at the far end leaves it where it
        // is.
        b->Position = fence->StartPosition;
        GetFenceStartSideTiles(fence->Direction, fence->StartPosition, fence->StartSideTiles);
        QueueSideTiles(fence->StartSideTiles);
    } else if (!At(fence->Segments[count - 1]->Position, fence->EndPosition)) {
        QueueSideTilesForUpdate(fence->EndSideTiles);
        fence->EndPosition = fence->Segments[count - 1]->Position;
        GetFenceEndSideTiles(fence->Direction, fence->EndPosition, fence->EndSideTiles);
        QueueSideTiles(fence->EndSideTiles);
    } else {
        LogMessage(L"Warning! Unable to determine from which side fence was deleted.");
    }
    // Recomputed from the new ends and the shortened list, whichever branch ran.
    fence->Length = FenceLength(fence);
    fence->BuiltCount = FenceBuiltCount(fence, fence->Segments.ElementNum());
    SetCompleteWhenBuilt(b, fence);
    StartFenceBuildWalk(fence);
    return retile;
}

void UpdateFenceSegmentModels(CMVOrvaneFence* fence, bool onlyBuilt)
{
    if (!fence) {
        return;
    }
    // Without an engine the eye is at the origin and no time passes.
    const qeFloat3 eye = QEngine ? QEngine->Camera.Position : qeFloat3(0.0f, 0.0f, 0.0f);
    const float dt = QEngine ? QEngine->RealFrameDelta : 0.0f;
    // One distance, measured to the fence's own position, serves all its segments, so a long wall
    // is treated as a single object.
    const float distance = DistanceFloat3(eye, fence->Position);
    for (uint32_t i = 0; i < fence->Segments.ElementNum(); i++) {
        CMVOrvaneFenceAssembly* segment = fence->Segments[i];
        QE_Assembly* a = segment->Assembly;
        if (!a || (onlyBuilt && !segment->Built) || !a->IsShown()) {
            continue;
        }
        a->EyePosition = eye;
        a->DistanceToEye = distance;
        StepPlacedAssembly(a, dt, FENCE_STEP_CALLER);
    }
}

// With `keep` set nothing is released. The fence object itself is not deleted here in either case.
void ReleaseFence(CMVOrvaneFence* fence, bool keep)
{
    if (!fence || keep) {
        return;
    }
    for (uint32_t i = 0; i < fence->Segments.ElementNum(); i++) {
        FreeModel(fence->Segments[i]->Assembly);
        fence->Segments[i]->Assembly = nullptr;
    }
    fence->Segments.DeleteAllPointers();
    for (uint32_t t = 0; t < fence->Tiles.ElementNum(); t++) {
        // The flags are given back while the tile positions still exist; the list is emptied
        // afterwards.
        SetTerrainTileFlags(GetTerrain(), fence->Tiles[t]->Position, 1, 1, 0, 0);
    }
    fence->Tiles.DeleteAllPointers();
}

// The models are kept, and UpdateFenceSegmentModels passes over them while they are hidden.
void CMVOrvaneFence::HideSegments()
{
    for (uint32_t i = 0; i < Segments.ElementNum(); i++) {
        if (QE_Assembly* a = Segments[i]->Assembly) {
            a->ShowAssembly(false, 2);
        }
    }
}

void GetFenceTilesInRectangle(const CMVOrvaneFence* fence, const qeFloat3& centre, float halfX, float halfZ,
                              CContainer<qeFloat3>* out)
{
    for (uint32_t s = 0; fence && s < fence->Segments.ElementNum(); s++) {
        const qeFloat3& p = fence->Segments[s]->Position;
        // The edges are excluded just as in DeleteFenceSegments, so the same rectangle lists the
        // segments a cut would remove. Results are added to whatever `out` already holds.
        if (p.x > centre.x - halfX && p.x < centre.x + halfX && p.z > centre.z - halfZ && p.z < centre.z + halfZ) {
            out->AddValue(p);
        }
    }
}
