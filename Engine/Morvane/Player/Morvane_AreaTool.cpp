// The area tool: marking, unmarking and demolition over a dragged rectangle.
#include "Morvane_AreaTool.h"
#include "Morvane_Fences.h"
#include "Morvane_Player.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_Lairs.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "QE_Assembly.h"

#include <cmath>
#include <cstdlib>

namespace {

// Turns a mouse drag into a rectangle of tiles and, on release, marks, unmarks or demolishes what
// stands in it. UpdateAreaTool runs once a frame and keeps the drag state, start tile, footprint
// and centre in the player between frames. AreaRectangleOfDrag supplies the geometry, and
// ApplyAreaTool picks the work by the player's mode. A release applies the rectangle stored before
// this frame's cursor is taken in, so the stored size and centre must change together. Trees,
// stones and whole objects are chosen by their position, while walls with segments are chosen by
// their tiles.
const int32_t RESOURCE_SOURCE_REFUND = 10;
const int32_t TUTORIAL_TREE_MARKED = 7;
const int32_t HINT_AREA_SIZE = 16;

// Shorthand for the shared service table. Its entries may be null, so every use in this file tests
// the pointer first and skips the step when it is not set.
PlayerToolServices& S() { return PlayerToolServicesTable; }

// Trees and stones draw on one shared count. At 449 one more mark is let through; at 450 the
// player's flag is raised and the caller must not mark. The flag is only raised here, not lowered.
bool LimitReached(CMVPlayer* player)
{
    if (MarkedForClearingCount >= AREA_MARK_LIMIT) {
        player->ResMarkLimitReached = 1;
        return true;
    }
    return false;
}

void MarkTrees(CMVPlayer* player, const PlayerToolWorld& world, const qeFloat3& c, int32_t w, int32_t d, bool mark)
{
    if (!world.Trees || !world.Trees->Trees) {
        return;
    }
    CContainer<CMVOrvaneTree>& trees = *world.Trees->Trees;
    for (uint32_t i = 0; i < trees.ElementNum(); i++) {
        CMVOrvaneTree* tree = trees[i];
        if (!tree || !InAreaRectangle(tree->Position, c, w, d)) {
            continue;
        }
        if (!mark) {
            // A mark set by a building survives the unmark tool; only marks without that flag are
            // cleared.
            if (!tree->Run.MarkedByBuilding) {
                CMVOrvaneTree::SetMarkedForCutting(tree, false, 0);
            }
            continue;
        }
        // Tested for each tree and not once per drag, so a rectangle can end up marked in part, in
        // list order.
        if (LimitReached(player)) {
            continue;
        }
        // A marked tree keeps its mark as it is: a plaza's forced mark stays forced.
        if (!tree->Run.MarkedForCutting) {
            CMVOrvaneTree::SetMarkedForCutting(tree, true, 0);
        }
        if (S().TutorialEvent) {
            S().TutorialEvent(TUTORIAL_TREE_MARKED);
        }
    }
}

// kind -1: both stone kinds.
void MarkStones(CMVPlayer* player, const PlayerToolWorld& world, const qeFloat3& c, int32_t w, int32_t d, int32_t kind,
                bool mark)
{
    if (!world.Stones || !world.Stones->Stones) {
        return;
    }
    CContainer<CMVOrvaneStone>& stones = *world.Stones->Stones;
    for (uint32_t i = 0; i < stones.ElementNum(); i++) {
        CMVOrvaneStone* stone = stones[i];
        // Every nonzero StoneKind counts as kind 1. A null stone gets 0 here and is thrown out by
        // the next test, before its position is read.
        const int32_t stoneKind = stone && stone->StoneKind != 0 ? 1 : 0;
        if (!stone || (kind >= 0 && stoneKind != kind) || !InAreaRectangle(stone->Position, c, w, d)) {
            continue;
        }
        if (!mark) {
            if (!stone->Run.MarkedByBuilding) {
                CMVOrvaneStone::SetMarkedForQuarrying(stone, false, 0);
            }
            continue;
        }
        // The limit is tested first, so the player's flag is raised even when the stone at hand is
        // already marked.
        if (!LimitReached(player) && !stone->Run.MarkedForQuarrying) {
            CMVOrvaneStone::SetMarkedForQuarrying(stone, true, 0);
        }
    }
}

// Works for any list whose objects have a Position and a RemovalFlag. Objects already flagged are
// skipped, so a removal is not asked for twice. A null list is simply passed over, which lets the
// caller hand in world lists unchecked.
template <class T>
void RemoveInRectangle(CContainer<T>* list, const qeFloat3& c, int32_t w, int32_t d)
{
    if (!list || !S().RemoveWorldObject) {
        return;
    }
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        T* object = (*list)[i];
        if (object && !object->RemovalFlag && InAreaRectangle(object->Position, c, w, d)) {
            S().RemoveWorldObject(object);
        }
    }
}


// Roads are cleared first and tiles freed last, after the buildings, walls and fields have been
// dealt with. Buildings are first sorted into whole removals and walls to cut, and only then
// changed.
void Demolish(CMVPlayer* player, const PlayerToolWorld& world, const qeFloat3& c, int32_t w, int32_t d)
{
    if (S().ClearRoads) {
        S().ClearRoads(c, w, d);
    }
    // The building list changes under the removal: walk a copy.
    CRefContainer<CMVOrvaneProductionBuilding> doomed(16, 16);
    // A wall gives up only its tiles in the rectangle: it is cut there, not demolished whole.
    CRefContainer<CMVOrvaneProductionBuilding> cutWalls(16, 16);
    CContainer<qeFloat3> fenceTiles(16, 16);
    const float halfX = 0.5f * (float)w, halfZ = 0.5f * (float)d;
    for (uint32_t i = 0; i < player->ProductionBuilding.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = player->ProductionBuilding[i];
        // Building types 5 to 9 are left standing by this tool, whether or not they lie in the
        // rectangle.
        if (!b || b->RemovalFlag || (b->BuildingType >= 5 && b->BuildingType <= 9)) {
            continue;
        }
        // A wall without segments (its kind has no fence row) has no tiles to give up: it
        // is demolished by its position like any building.
        if (b->HasFence && b->Fence && b->Fence->Segments.ElementNum() > 0) {
            // The tile list grows across all the walls, so a wall is hit only if the count rises
            // during its own call. From 6 to 9 means three tiles of this wall are inside; from 6
            // to 6 leaves it alone.
            const uint32_t before = fenceTiles.ElementNum();
            GetFenceTilesInRectangle(b->Fence, c, halfX, halfZ, &fenceTiles);
            if (fenceTiles.ElementNum() > before) {
                cutWalls.Add(b);
            }
            // A wall with segments never reaches the position test below, so its own position
            // inside the rectangle does not doom it.
            continue;
        }
        if (InAreaRectangle(b->Position, c, w, d)) {
            doomed.Add(b);
        }
    }
    for (uint32_t i = 0; i < doomed.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = doomed[i];
        if (S().QueueBuildingRemoval) {
            S().QueueBuildingRemoval(b);
        }
        // The refund and the destroy script still read the building after it was queued, so the
        // queue call must not delete it at once.
        RefundDemolishedBuilding(player, b, world.RefundSetting);
        if (b->Template && b->Template->OnDestroy.Script) {
            CScriptPointer script;
            // The script runs on a clone made for this building and is released after the run; the
            // template's own script stays for the next building.
            script.CloneScriptFromScriptAct(&b->Template->OnDestroy, b);
            script.RunScript();
            script.ReleaseScriptAct();
        }
        if (S().IncrementStat) {
            S().IncrementStat(AREA_STAT_DEMOLISHED);
        }
    }
    for (uint32_t i = 0; i < cutWalls.ElementNum(); i++) {
        // A returned list belongs to this loop: it is used to refresh the tiles around the cut,
        // then emptied and deleted. Null means there is nothing to refresh. The extents are
        // halves, so a 6 by 4 rectangle passes 3 and 2.
        if (CContainer<qeFloat3>* retile = DeleteFenceSegments(cutWalls[i], c, qeFloat3(halfX, 0.0f, halfZ))) {
            UpdateFenceTilesAround(retile, false);
            retile->DeleteAllPointers();
            delete retile;
        }
    }
    fenceTiles.DeleteAllPointers();
    RemoveInRectangle(world.Lairs, c, w, d);
    RemoveInRectangle(world.Farms, c, w, d);
    RemoveInRectangle(world.Orchards, c, w, d);
    RemoveInRectangle(world.AnimalPens, c, w, d);
    RemoveInRectangle(world.Bridges, c, w, d);
    if (S().FreeTiles) {
        S().FreeTiles(c, w, d);
    }
}

void PlaceMarker(QE_Assembly* marker, const AreaRectangle& r)
{
    if (!marker) {
        return;
    }
    // The frame texture repeats every four tiles rather than stretching with the scale.
    SetAssemblyScale(marker, qeFloat3(0.05f * (float)r.Width, 0.05f, 0.05f * (float)r.Depth));
    // A width of 8 gives two repeats, a width of 1 a quarter of the texture.
    SetAssemblyMaterialTiling(marker, 0.25f * (float)r.Width, 0.25f * (float)r.Depth);
    marker->SetPosition(r.Centre);
    QE_Assembly::UpdateAssembly(marker, 0.0f, true, nullptr);
}

} // namespace

// A drag towards lower coordinates moves the start to the far edge of its tile, which keeps that
// tile inside. From 10 to 7 the start becomes 11, the width 4 and the centre 9, covering 7 to 11.
// From 10 to 13 nothing moves: the width is 3 and the centre 11.5, covering 10 to 13.
AreaRectangle AreaRectangleOfDrag(int32_t sx, int32_t sz, int32_t cx, int32_t cz)
{
    if (cx < sx) {
        sx++;
    }
    if (cz < sz) {
        sz++;
    }
    AreaRectangle r;
    r.Width = abs(cx - sx) > 1 ? abs(cx - sx) : 1;
    r.Depth = abs(cz - sz) > 1 ? abs(cz - sz) : 1;
    // With a difference of 0 or 1 the rectangle is the start tile alone, so its centre is the
    // middle of that tile: start 10 gives 10.5. The midpoint formula would give 10 for a
    // difference of 0, half a tile off.
    r.Centre.x = abs(cx - sx) > 1 ? (float)(sx + cx) / 2.0f : (float)sx + 0.5f;
    r.Centre.z = abs(cz - sz) > 1 ? (float)(sz + cz) / 2.0f : (float)sz + 0.5f;
    r.Centre.y = 0.01f;
    return r;
}

// Height is ignored, so the centre's small y does not matter. Centre 9 with width 4 accepts x from
// 7 to 11.
bool InAreaRectangle(const qeFloat3& p, const qeFloat3& c, int32_t width, int32_t depth)
{
    const float hw = (float)width / 2.0f, hd = (float)depth / 2.0f;
    return p.x >= c.x - hw && p.x <= c.x + hw && p.z >= c.z - hd && p.z <= c.z + hd;
}

// The building's state picks one of two rules. The refund setting counts only for a complete
// building; an unfinished one gives back its payments whatever the setting.
void RefundDemolishedBuilding(CMVPlayer* player, CMVOrvaneProductionBuilding* b, int32_t refundSetting)
{
    const CProductionBuildingTemplate* t = b->Template;
    CMVOrvaneResources& stock = player->Resources;
    if (b->BuildingState == BUILDING_STATE_COMPLETE) {
        if (refundSetting <= 0 || !t) {
            return;
        }
        const float share = refundSetting == 1 ? 0.5f : 1.0f;
        for (uint32_t i = 0; i < t->BuildCostFlatFee.ElementNum(); i++) {
            const ResourceAmount* cost = t->BuildCostFlatFee[i];
            // At half share a cost of 5 gives 2.5, rounded down to 2. A cost of 1 gives 0 and is
            // not booked at all.
            const float back = floorf((float)cost->Amount * share);
            if (back > 0.0f) {
                stock.AddResource(cost->ResourceId, back, RESOURCE_SOURCE_REFUND);
            }
        }
        return;
    }
    // The null test sits in the loop condition so that a building without a template still gets
    // its delivered goods back below.
    for (uint32_t i = 0; t && i < t->BuildCostFlatFee.ElementNum(); i++) {
        const ResourceAmount* cost = t->BuildCostFlatFee[i];
        if (cost->ResourceId == 0 && cost->Amount > 0) {
            stock.AddResource(0, (float)cost->Amount, RESOURCE_SOURCE_REFUND);
        }
    }
    for (uint32_t i = 0; i < b->BuildingItems.ElementNum(); i++) {
        const BuildingItem* item = b->BuildingItems[i];
        // Kind 0 is left out because the loop above has already paid that resource back from the
        // template.
        if (item && item->ResourceKind > 0 && item->Delivered > 0) {
            stock.AddResource(item->ResourceKind, (float)item->Delivered, RESOURCE_SOURCE_REFUND);
        }
    }
}

void ApplyAreaTool(CMVPlayer* player, const PlayerToolWorld& world, const qeFloat3& c, int32_t w, int32_t d)
{
    switch (player->AreaToolMode) {
    case AREA_MARK_ALL:
        // Trees go first, then stones of kind 0, then kind 1, so near the limit the remaining
        // marks are taken in that order.
        MarkTrees(player, world, c, w, d, true);
        MarkStones(player, world, c, w, d, 0, true);
        MarkStones(player, world, c, w, d, 1, true);
        break;
    case AREA_MARK_TREES:
        MarkTrees(player, world, c, w, d, true);
        break;
    case AREA_MARK_STONES_0:
        MarkStones(player, world, c, w, d, 0, true);
        break;
    case AREA_MARK_STONES_1:
        MarkStones(player, world, c, w, d, 1, true);
        break;
    case AREA_DEMOLISH:
        Demolish(player, world, c, w, d);
        break;
    case AREA_UNMARK:
        MarkTrees(player, world, c, w, d, false);
        // Kind -1 clears both stone kinds in a single pass.
        MarkStones(player, world, c, w, d, -1, false);
        break;
    default:
        break;
    }
}

void UpdateAreaTool(CMVPlayer* player, PlayerToolInput* input, const PlayerToolWorld& world)
{
    // The floor comes before the cast because a cast rounds towards zero: -0.5 must give tile -1,
    // not 0.
    const int32_t cx = (int32_t)floorf(input->Ground.x), cz = (int32_t)floorf(input->Ground.z);
    // Only the press has to be over the world. A drag once begun goes on, and can be released,
    // wherever the cursor is.
    if (input->OverWorld && input->LeftPressed) {
        player->AreaDragState = 1;
        player->DragStartX = cx;
        player->DragStartZ = cz;
        player->AreaRectCentre = AreaRectangleOfDrag(cx, cz, cx, cz).Centre;
        // A release in the same frame covers the pressed tile, not another tool's footprint.
        player->FootprintWidth = player->FootprintDepth = 1;
        if (player->SelectMarker) {
            player->SelectMarker->ShowAssembly(true, 2);
        }
    }
    if (player->AreaDragState != 1) {
        return;
    }
    player->AreaTooFar = 0;
    const int32_t mode = player->AreaToolMode;
    // Copied before the new rectangle is stored further down, so the distance test and the release
    // both use the earlier centre with the earlier footprint.
    const qeFloat3 c = player->AreaRectCentre;
    const float hw = (float)player->FootprintWidth / 2.0f, hd = (float)player->FootprintDepth / 2.0f;
    if (mode >= AREA_MARK_ALL && mode <= AREA_MARK_STONES_0) {
        const qeFloat3 corners[4] = { qeFloat3(c.x - hw, 0.0f, c.z - hd), qeFloat3(c.x - hw, 0.0f, c.z + hd),
                                      qeFloat3(c.x + hw, 0.0f, c.z + hd), qeFloat3(c.x + hw, 0.0f, c.z - hd) };
        for (const qeFloat3& corner : corners) {
            const CMVOrvaneProductionBuilding* store = GetNearestStockBuildingOrFallback(&player->ProductionBuilding, corner);
            // One corner beyond the distance is enough to raise the flag. It is only a warning:
            // the release below does not look at it. With no store found the flag stays down.
            if (store && DistanceFloat3(store->Position, corner) > AREA_TOO_FAR) {
                player->AreaTooFar = 1;
            }
        }
    }
    if (input->LeftReleased) {
        player->AreaTooFar = 0;
        // The rectangle the player saw: last frame's size about the marker's centre.
        ApplyAreaTool(player, world, c, player->FootprintWidth, player->FootprintDepth);
        player->AreaDragState = 0;
        if (player->SelectMarker) {
            player->SelectMarker->ShowAssembly(false, 2);
        }
    }
    // Also runs on the release frame, but after the tool was applied, so the newest cursor tile
    // does not change what was hit.
    const AreaRectangle r = AreaRectangleOfDrag(player->DragStartX, player->DragStartZ, cx, cz);
    player->FootprintWidth = r.Width;
    player->FootprintDepth = r.Depth;
    player->AreaRectCentre = r.Centre;
    player->DraggedAreaSize = qeInt2(r.Width, r.Depth);
    PlaceMarker(player->SelectMarker, r);
    if (S().SetHint) {
        // Both sizes travel in one number: 6 wide and 4 deep gives 4 * 256 + 6 = 1030.
        S().SetHint(HINT_AREA_SIZE, r.Depth * 256 + r.Width);
    }
}
