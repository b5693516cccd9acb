// Walls and hedges: the segments of a wall building, their tiling, cutting and release.
#include "Morvane_Fences.h"
#include "Morvane_CityRecords.h"
#include "Morvane_FenceRules.h"
#include "Morvane_FenceTemplates.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>

FenceServices FenceServicesTable;

namespace {

FenceServices& S() { return FenceServicesTable; }

const float TOUCH = 1.0f;                      // a segment lies at a point closer than this

bool Touches(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dz = a.z - b.z;
    return sqrtf(dx * dx + dz * dz) < TOUCH;
}

const FenceTemplate* TemplateAt(int32_t index)
{
    CContainer<FenceTemplate>* list = S().Templates ? S().Templates() : nullptr;
    return list && index >= 0 && (uint32_t)index < list->ElementNum() ? (*list)[(uint32_t)index] : nullptr;
}

bool IsWall(const CMVOrvaneProductionBuilding* b)
{
    return b && b->HasFence && b->Fence && !b->RemovalFlag;
}

// The model of a segment from a template entry, at the segment's place and turned.
void TakeModel(CMVOrvaneFenceAssembly* segment, const FencePiece* piece, const qeFloat3& turn)
{
    if (!piece || !piece->Model) {
        return;
    }
    QE_Assembly* model = new QE_Assembly;
    QE_Assembly::CopyAssembly(model, piece->Model);
    model->ShowAssembly(true, 2);
    model->SetPosition(segment->Position);
    model->SetRotation(turn);
    QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
    if (segment->Assembly) {
        segment->Assembly->Release();
        delete segment->Assembly;
    }
    segment->Assembly = model;
    segment->SizeA = piece->SizeX;
    segment->SizeB = piece->SizeZ;
}

void ReleaseSegmentModel(CMVOrvaneFenceAssembly* segment)
{
    if (segment->Assembly) {
        segment->Assembly->Release();
        delete segment->Assembly;
        segment->Assembly = nullptr;
    }
}

// Tile flag bit 0 off the marked tile at the segment, and the tile out of the list.
void UnmarkSegmentTile(CMVOrvaneFence* fence, const qeFloat3& position)
{
    for (uint32_t m = 0; m < fence->MarkedTiles.ElementNum(); m++) {
        if (Touches(*fence->MarkedTiles[m], position)) {
            SetTerrainTileFlags(GetTerrain(), *fence->MarkedTiles[m], 1, 1, 0, 0);
            fence->MarkedTiles.DeleteElementOrder(m);
            return;
        }
    }
    LogMessage(L"Warning! Fence deletion didn't manage to find corresponding TerrainFlag");
}

int32_t Sign(float v) { return v > 0.0f ? 1 : -1; }

int32_t RunLength(const CMVOrvaneFence* f)
{
    const qeFloat3& d = f->Direction;
    if (d.x > 0.0f) return (int32_t)(f->EndPosition.x - f->StartPosition.x + 1.0f);
    if (d.x < 0.0f) return (int32_t)(f->StartPosition.x - f->EndPosition.x + 1.0f);
    if (d.z > 0.0f) return (int32_t)(f->EndPosition.z - f->StartPosition.z + 1.0f);
    if (d.z < 0.0f) return (int32_t)(f->StartPosition.z - f->EndPosition.z + 1.0f);
    return f->Length;
}

int32_t FirstUnbuilt(const CMVOrvaneFence* f, uint32_t count)
{
    for (uint32_t i = 0; i < count && i < f->Segments.ElementNum(); i++) {
        if (!f->Segments[i]->Built) {
            return (int32_t)i;
        }
    }
    return (int32_t)count + 1;
}

void Recount(CMVOrvaneProductionBuilding* wall)
{
    CMVOrvaneFence* f = wall->Fence;
    // The building keeps its run as placed: a saved game rebuilds the wall from it.
    wall->FenceEnd = f->EndPosition;
    wall->FenceDirection = f->Direction;
    f->Length = RunLength(f);
    f->BuiltCount = FirstUnbuilt(f, f->Segments.ElementNum());
    if (f->Length < f->BuiltCount) {
        wall->BuildingState = BUILDING_STATE_COMPLETE;
    }
}

void QueueSideTiles(const FenceEndTile tiles[2])
{
    for (int k = 0; k < 2; k++) {
        if (S().QueueNavPoint) {
            S().QueueNavPoint(tiles[k].X, tiles[k].Z, 1.0f);
        }
    }
}

void RequeueSideTiles(const FenceEndTile tiles[2])
{
    for (int k = 0; k < 2; k++) {
        if (S().QueueAreaUpdate) {
            S().QueueAreaUpdate(qeFloat3((float)tiles[k].X, 0.0f, (float)tiles[k].Z), 1, 1, 1, 1, 0);
        }
    }
}

void SideTilesOf(const qeFloat3& direction, const qeFloat3& at, bool start, FenceEndTile out[2])
{
    FenceSideTile t[2];
    if (start) {
        GetFenceStartSideTiles(direction, at, t);
    } else {
        GetFenceEndSideTiles(direction, at, t);
    }
    for (int k = 0; k < 2; k++) {
        out[k].X = t[k].X;
        out[k].Z = t[k].Z;
    }
}

// Type, turn and model of one segment from its neighbours; with one neighbour the fence's
// first segment is End and any other Start when `loose` (re-tiling after a change).
void TileSegment(CMVOrvaneFence* fence, uint32_t index, bool loose)
{
    CMVOrvaneFenceAssembly* segment = fence->Segments[index];
    CContainer<qeFloat3> neighbours(4, 4);
    CollectNeighbourFenceTiles(segment->Position, fence->Direction, fence->TemplateIndex, &neighbours);
    int32_t type = DetermineFenceTileType(neighbours, index == 0);
    if (loose && neighbours.ElementNum() == 1) {
        type = index == 0 ? FENCE_TILE_END : FENCE_TILE_START;
    }
    const qeFloat3 turn = CalculateRotation(type, fence->Direction, segment->Position, neighbours);
    TakeModel(segment, GetFenceTileModel(type, TemplateAt(fence->TemplateIndex), -1), turn);
    segment->TileType = type;
    neighbours.DeleteAllPointers();
}

} // namespace

void CollectNeighbourFenceTiles(const qeFloat3& position, const qeFloat3&, int32_t templateIndex,
                                CContainer<qeFloat3>* out)
{
    CContainer<CMVOrvaneProductionBuilding>* buildings = S().CityBuildings ? S().CityBuildings() : nullptr;
    if (!buildings) {
        return;
    }
    const qeFloat3 around[4] = { position + qeFloat3(0, 0, 1), position + qeFloat3(0, 0, -1),
                                 position + qeFloat3(1, 0, 0), position + qeFloat3(-1, 0, 0) };
    for (const qeFloat3& p : around) {
        bool found = false;
        for (uint32_t b = 0; b < buildings->ElementNum() && !found; b++) {
            const CMVOrvaneProductionBuilding* wall = (*buildings)[b];
            if (!IsWall(wall) || wall->Fence->TemplateIndex != templateIndex || wall->ActorId < 0) {
                continue;
            }
            const CMVOrvaneFence* f = wall->Fence;
            for (uint32_t s = 0; s < f->Segments.ElementNum() && !found; s++) {
                if (Touches(f->Segments[s]->Position, p)) {
                    out->AddValue(f->Segments[s]->Position);
                    found = true;
                }
            }
        }
    }
}

const FencePiece* GetFenceTileModel(int32_t type, const FenceTemplate* t, int32_t variant)
{
    if (!t) {
        return nullptr;
    }
    const CContainer<FencePiece>* list = nullptr;
    switch (type) {
    case FENCE_TILE_START: list = &t->StartAssembly; break;
    case FENCE_TILE_END: list = &t->EndAssembly; break;
    case FENCE_TILE_CROSS: list = &t->CrossAssembly; break;
    case FENCE_TILE_TSIDE: list = &t->TSideAssembly; break;
    case FENCE_TILE_CORNER: list = &t->CornerAssembly; break;
    case FENCE_TILE_CLOSED: list = &t->ClosedAssembly; break;
    case FENCE_TILE_MID: {
        const uint32_t n = t->MiddleAssembly.ElementNum();
        if (n == 0) {
            return nullptr;                    // a template without middle pieces shows nothing there
        }
        const uint32_t k = variant < 0 ? (uint32_t)rand() % n : (uint32_t)variant % n;
        return t->MiddleAssembly[k];
    }
    default: return nullptr;
    }
    return list->ElementNum() ? (*list)[0] : nullptr;
}

void UpdateFenceTilesAround(const CContainer<qeFloat3>& positions, bool quiet)
{
    CContainer<CMVOrvaneProductionBuilding>* buildings = S().CityBuildings ? S().CityBuildings() : nullptr;
    for (uint32_t p = 0; p < positions.ElementNum(); p++) {
        bool found = false;
        for (uint32_t b = 0; buildings && b < buildings->ElementNum() && !found; b++) {
            CMVOrvaneProductionBuilding* wall = (*buildings)[b];
            if (!IsWall(wall)) {
                continue;
            }
            CMVOrvaneFence* f = wall->Fence;
            for (uint32_t s = 0; s < f->Segments.ElementNum() && !found; s++) {
                if (Touches(f->Segments[s]->Position, *positions[p])) {
                    TileSegment(f, s, true);
                    found = true;
                }
            }
        }
        if (!found && !quiet) {
            LogMessage(L"Warning: Couldn't find neighbouring fence for update!");
        }
    }
}

void BuildWallSegments(CMVOrvaneProductionBuilding* wall, int32_t type, const qeFloat3& direction)
{
    CMVOrvaneFence* f = wall->Fence;
    // The tiles of the two ends: floored, so that a wall west or south of the origin gets as
    // many segments as one east or north of it (truncation would lose a tile across zero).
    const qeFloat3 start(floorf(f->StartPosition.x), 0.0f, floorf(f->StartPosition.z));
    const qeFloat3 end(floorf(f->EndPosition.x), 0.0f, floorf(f->EndPosition.z));
    const wChar* key = QueryFieldString(BUILDING_KIND_TABLE, type, 1);
    f->TemplateIndex = GetFieldId(FENCE_KIND_TABLE, key ? key : L"Wrong Base Link\n");
    const FenceTemplate* t = TemplateAt(f->TemplateIndex);
    if (f->TemplateIndex < 0) {
        return;
    }
    // The step: as given, else from the run, the longer difference deciding (z on a tie).
    qeFloat3 d = direction;
    if (sqrtf(d.x * d.x + d.y * d.y + d.z * d.z) <= 0.0f) {
        const float dx = end.x - start.x, dz = end.z - start.z;
        if (dx == 0.0f && dz == 0.0f) {
            d = qeFloat3(-1, 0, 0);
        } else if (dx == 0.0f || (dz != 0.0f && fabsf(dz) >= fabsf(dx))) {
            d = qeFloat3(0, 0, (float)Sign(dz));
        } else {
            d = qeFloat3((float)Sign(dx), 0, 0);
        }
    }
    f->Direction = d;
    const bool alongX = d.x != 0.0f;
    const int32_t length = alongX ? abs((int32_t)(end.x - start.x)) + 1 : abs((int32_t)(end.z - start.z)) + 1;
    f->Length = length;
    f->Position = f->EndPosition - d * (float)length;
    const bool shifted = !alongX && QueryFieldInt(FENCE_KIND_TABLE, f->TemplateIndex, 4) == 2;
    const FencePiece* first = t && t->StartAssembly.ElementNum() ? t->StartAssembly[0] : nullptr;
    for (int32_t i = 0; i < length; i++) {
        CMVOrvaneFenceAssembly* segment = f->Segments.AddNew();
        segment->Position = f->EndPosition - d * (float)(length - 1 - i);
        if (shifted) {
            segment->Position.x += 1.0f;
        }
        TakeModel(segment, first, qeFloat3(0, 0, 0));
        segment->Built = 0;
        segment->TileType = FENCE_TILE_MID;
        SetTerrainTileFlags(GetTerrain(), segment->Position, 1, 1, 0, 1);
        f->MarkedTiles.AddValue(segment->Position);
    }
    for (uint32_t i = 0; i < f->Segments.ElementNum(); i++) {
        TileSegment(f, i, false);
    }
    for (uint32_t i = 0; i < f->Segments.ElementNum(); i++) {
        f->Segments[i]->Built = 0;
    }
    f->BuiltCount = 0;
}

void GetFenceTilesInRectangle(const CMVOrvaneFence* fence, const qeFloat3& centre, float halfX, float halfZ,
                              CContainer<qeFloat3>* out)
{
    for (uint32_t s = 0; fence && s < fence->Segments.ElementNum(); s++) {
        const qeFloat3& p = fence->Segments[s]->Position;
        if (p.x > centre.x - halfX && p.x < centre.x + halfX && p.z > centre.z - halfZ && p.z < centre.z + halfZ) {
            out->AddValue(p);
        }
    }
}

bool DeleteFenceSegments(CMVOrvaneProductionBuilding* wall, const qeFloat3& centre, float halfX, float halfZ,
                         CContainer<qeFloat3>* retile)
{
    if (!wall || !wall->HasFence || !wall->Fence) {
        return false;
    }
    CMVOrvaneFence* f = wall->Fence;
    bool removed = false;
    for (int32_t s = (int32_t)f->Segments.ElementNum() - 1; s >= 0; s--) {
        CMVOrvaneFenceAssembly* segment = f->Segments[(uint32_t)s];
        const qeFloat3 p = segment->Position;
        if (!(p.x > centre.x - halfX && p.x < centre.x + halfX && p.z > centre.z - halfZ && p.z < centre.z + halfZ)) {
            continue;
        }
        ReleaseSegmentModel(segment);
        f->Segments.DeleteElementOrder((uint32_t)s);   // out before its neighbours are looked for
        CollectNeighbourFenceTiles(p, f->Direction, f->TemplateIndex, retile);
        UnmarkSegmentTile(f, p);
        removed = true;
    }
    if (!removed) {
        return true;
    }
    if (f->Segments.ElementNum() == 0) {
        if (S().RemoveBuilding) {
            S().RemoveBuilding(wall);
        }
        return true;
    }
    uint32_t gap = 0;
    bool split = false;
    for (uint32_t i = 0; i + 1 < f->Segments.ElementNum(); i++) {
        if (DistanceFloat3(f->Segments[i]->Position, f->Segments[i + 1]->Position) > 1.0f + 1e-4f) {
            gap = i;
            split = true;
            break;
        }
    }
    if (split) {
        SideTilesOf(f->Direction, f->Segments[gap]->Position, false, f->EndSideTiles);
        QueueSideTiles(f->EndSideTiles);
        // The part beyond the gap becomes a wall of its own, with the models it had.
        CContainer<CMVOrvaneFenceAssembly> copies(16, 16);
        const FenceTemplate* t = TemplateAt(f->TemplateIndex);
        const FencePiece* first = t && t->StartAssembly.ElementNum() ? t->StartAssembly[0] : nullptr;
        for (uint32_t i = gap + 1; i < f->Segments.ElementNum(); i++) {
            const CMVOrvaneFenceAssembly* old = f->Segments[i];
            CMVOrvaneFenceAssembly* copy = copies.AddNew();
            copy->Position = old->Position;
            copy->Built = old->Built;
            copy->TileType = old->TileType;
            copy->SizeA = first ? first->SizeX : 0;
            copy->SizeB = first ? first->SizeZ : 0;
            if (old->Assembly) {
                copy->Assembly = new QE_Assembly;
                QE_Assembly::CopyAssembly(copy->Assembly, old->Assembly);
                copy->Assembly->ShowAssembly(true, 2);
                copy->Assembly->SetPosition(old->Assembly->Position);
                copy->Assembly->SetRotationMatrix(old->Assembly->RotationMatrix);
                QE_Assembly::UpdateAssembly(copy->Assembly, 0.0f, true, nullptr);
            }
        }
        f->EndPosition = f->Segments[gap]->Position;
        wall->FenceEnd = f->EndPosition;
        wall->FenceDirection = f->Direction;
        f->Length = RunLength(f);
        f->BuiltCount = FirstUnbuilt(f, gap + 1);
        if (f->Length < f->BuiltCount) {
            wall->BuildingState = BUILDING_STATE_COMPLETE;
        }
        while (f->Segments.ElementNum() > gap + 1) {
            const uint32_t last = f->Segments.ElementNum() - 1;
            ReleaseSegmentModel(f->Segments[last]);
            UnmarkSegmentTile(f, f->Segments[last]->Position);
            f->Segments.DeleteElementOrder(last);
        }
        CMVOrvaneProductionBuilding* other =
            S().AddWall ? S().AddWall(wall->BuildingType, copies[0]->Position, copies[copies.ElementNum() - 1]->Position,
                                      f->Direction)
                        : nullptr;
        if (other && other->Fence) {
            CMVOrvaneFence* g = other->Fence;
            for (uint32_t i = 0; i < g->Segments.ElementNum() && i < copies.ElementNum(); i++) {
                ReleaseSegmentModel(g->Segments[i]);
                *g->Segments[i] = *copies[i];
                copies[i]->Assembly = nullptr;   // the new wall owns it now
            }
            Recount(other);
        }
        for (uint32_t i = 0; i < copies.ElementNum(); i++) {
            ReleaseSegmentModel(copies[i]);
        }
        copies.DeleteAllPointers();
        return true;
    }
    if (!Touches(f->Segments[0]->Position, f->StartPosition)) {
        RequeueSideTiles(f->StartSideTiles);
        f->StartPosition = f->Segments[0]->Position;
        wall->Position = f->StartPosition;
        SideTilesOf(f->Direction, f->StartPosition, true, f->StartSideTiles);
        QueueSideTiles(f->StartSideTiles);
    } else if (!Touches(f->Segments[f->Segments.ElementNum() - 1]->Position, f->EndPosition)) {
        RequeueSideTiles(f->EndSideTiles);
        f->EndPosition = f->Segments[f->Segments.ElementNum() - 1]->Position;
        SideTilesOf(f->Direction, f->EndPosition, false, f->EndSideTiles);
        QueueSideTiles(f->EndSideTiles);
    } else {
        LogMessage(L"Warning! Unable to determine from which side fence was deleted.");
    }
    Recount(wall);
    return true;
}

void ReleaseFence(CMVOrvaneFence* fence, bool keep)
{
    if (!fence || keep) {
        return;
    }
    for (uint32_t s = 0; s < fence->Segments.ElementNum(); s++) {
        ReleaseSegmentModel(fence->Segments[s]);
    }
    fence->Segments.DeleteAllPointers();
    for (uint32_t m = 0; m < fence->MarkedTiles.ElementNum(); m++) {
        SetTerrainTileFlags(GetTerrain(), *fence->MarkedTiles[m], 1, 1, 0, 0);
    }
    fence->MarkedTiles.DeleteAllPointers();
}
