// Click selection in the world.
#include "Morvane_ClickSelection.h"
#include "Morvane_Player.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_Lairs.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Frustum.h"
#include "QE_InputActions.h"

namespace {

// Decides what a left click in the world selects. UpdateClickSelection drops the old selection,
// then tries buildings, farms, orchards and pens, and stops at the first hit; trees, stones, lairs
// and villagers follow only while the pick action is held. PickBuildingByRay and PickField do the
// hit tests for it and for ClickTakenBeforeVillagers, so a change in the order or conditions of
// one must be made in the other. A click that is taken has LeftPressed cleared, which tells later
// users of the same input that it is spent.
const float NO_MODEL_PICK_RADIUS = 4.0f;

bool HasTradeIcon(const CMVOrvaneProductionBuilding* b)
{
    // Looked up once, on the first call, and kept for the rest of the run, so the table must be
    // loaded by then. A negative answer switches this kind off and leaves the two fixed kinds.
    static const int32_t caravan = GetFieldIdByColumn(32, 1, L"CaravanTrade");
    const int32_t kind = b->BuildingType;
    return b->BuildingState == BUILDING_STATE_COMPLETE && (kind == 10 || kind == 73 || (caravan >= 0 && kind == caravan)) &&
           b->Workers.ElementNum() > 0;
}

// A field is picked by a sphere of its pick radius, then by its box in its model's space.
// The pick radius is the footprint's half diagonal.
template <class Field>
float PickRadiusOf(const Field* field) { return field->Radius; }

// Returns the first hit in list order, not the one nearest the camera. A null list gives null, and
// a field whose model is hidden cannot be picked.
template <class Field>
Field* PickField(CContainer<Field>* list, const qeFloat3& start, const qeFloat3& end)
{
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        Field* field = (*list)[i];
        if (!field || !field->Assembly || !field->Assembly->IsShown()) {
            continue;
        }
        float t1 = 0.0f, t2 = 0.0f;
        // The sphere is a cheap first test that spares most misses the matrix inversion below.
        if (!IntersectLineSphere(start, end, field->Position, PickRadiusOf(field), &t1, &t2)) {
            continue;
        }
        qeMatrix inverse;
        // The bounds are in the model's own space, so the segment is brought there. A turned field
        // can then be tested against a plain box.
        InvertMatrix(inverse, field->Assembly->WorldMatrix);
        if (IntersectSegmentBox(field->Bounds, TransformFloat3(start, inverse), TransformFloat3(end, inverse))) {
            return field;
        }
    }
    return nullptr;
}

} // namespace

CMVOrvaneProductionBuilding* PickBuildingByRay(CMVPlayer* player, const qeFloat3& start, const qeFloat3& end)
{
    for (uint32_t i = 0; i < player->ProductionBuilding.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = player->ProductionBuilding[i];
        if (!b || b->BuildingState != BUILDING_STATE_COMPLETE) {
            continue;
        }
        const float radius = b->Assembly ? b->Assembly->FrustumRadius * 0.5f : NO_MODEL_PICK_RADIUS;
        float t1 = 0.0f, t2 = 0.0f;
        // The mesh test needs a model, so a building without one is passed over even when its
        // sphere is hit.
        if (!IntersectLineSphere(start, end, b->Position, radius, &t1, &t2) || !b->Assembly) {
            continue;
        }
        qeFloat3 hit = end;
        if (QE_Assembly::RayCastAssemblyHitMesh(b->Assembly, start, end, hit)) {
            return b;
        }
    }
    return nullptr;
}

// The tests stop at the first hit and change no selection. Trade icons and the blocked state are
// not looked at here.
bool ClickTakenBeforeVillagers(CMVPlayer* player, const PlayerToolWorld& world, const qeFloat3& start, const qeFloat3& end)
{
    return (world.RenderBuildings && PickBuildingByRay(player, start, end)) || PickField(world.Farms, start, end) ||
           PickField(world.Orchards, start, end) || PickField(world.AnimalPens, start, end);
}

void UpdateClickSelection(CMVPlayer* player, PlayerToolInput* input, const PlayerToolWorld& world,
                          const ClickSelectionScreen& screen)
{
    // Leaving here keeps the present selection; only a fresh press over the world may change it.
    if (screen.Blocked || !input->LeftPressed || !input->OverWorld) {
        return;
    }
    // Must stay ahead of the clearing below: a click on an icon keeps the selection, and the press
    // stays set for the icon's own handling.
    if (screen.MouseOnTradeIcon) {
        for (uint32_t i = 0; i < player->ProductionBuilding.ElementNum(); i++) {
            const CMVOrvaneProductionBuilding* b = player->ProductionBuilding[i];
            if (b && HasTradeIcon(b) && screen.MouseOnTradeIcon(b->Position + qeFloat3(0.0f, 3.0f, 0.0f))) {
                return;                        // the click belongs to the trade icon
            }
        }
    }
    const qeFloat3 start = input->RayStart, end = input->RayEnd;
    // Everything but the building is dropped before picking, so a click on bare ground ends with
    // nothing selected.
    player->SelectFarmField(nullptr);
    player->SelectOrchard(nullptr);
    player->SelectAnimalPen(nullptr);
    if (world.Trees) {
        SetHoveredTree(world.Trees, nullptr);
    }
    if (world.Stones) {
        SetHoveredStone(world.Stones, nullptr);
    }
    SelectLair(nullptr);
    player->SelectHuman(nullptr);

    CMVOrvaneProductionBuilding* building = world.RenderBuildings ? PickBuildingByRay(player, start, end) : nullptr;
    if (building) {
        // A click on the building already selected leaves it as it is. For another one, the old
        // selection is closed with null before the new one is opened.
        if (building != player->SelectedBuilding) {
            player->SelectBuilding(nullptr);
            player->SelectBuilding(building);
        }
        input->LeftPressed = 0;
        return;
    }
    player->SelectBuilding(nullptr);

    if (CMVOrvaneFarm* farm = PickField(world.Farms, start, end)) {
        player->SelectFarmField(farm);
        input->LeftPressed = 0;
        return;
    }
    if (CMVOrvaneOrchard* orchard = PickField(world.Orchards, start, end)) {
        player->SelectOrchard(orchard);
        input->LeftPressed = 0;
        return;
    }
    if (CMVOrvaneAnimalPen* pen = PickField(world.AnimalPens, start, end)) {
        player->SelectAnimalPen(pen);
        input->LeftPressed = 0;
        return;
    }
    float held = 0.0f;
    // Without the held action the click ends here, after the old selection was dropped.
    if (!GetActionState(CLICK_PICK_ACTION, 0, &held)) {
        return;
    }
    // Reset at once so that one hold of the action gives one pick.
    SetActionState(CLICK_PICK_ACTION, 0, 0.0f);
    bool consumed = false;
    if (world.Trees) {
        PickTreeUnderCursor(world.Trees, start, end);
        consumed = world.Trees->SelectedTree != nullptr;
    }
    if (!consumed && world.Stones) {
        PickStoneUnderCursor(world.Stones, start, end);   // a stone alone keeps the click
    }
    // PickLair stands on the left so that it runs even when a tree was hit; with the operands
    // swapped the short circuit would skip it.
    consumed = PickLair(start, end) != nullptr || consumed;
    if (world.Villagers) {
        // Tried whatever was hit above, so one click can select a villager along with a tree,
        // stone or lair.
        if (CMVOrvaneHuman* villager = PickHumanByRay(world.Villagers, start, end)) {
            player->SelectHuman(villager);
            consumed = true;
        }
    }
    if (consumed) {
        input->LeftPressed = 0;
    }
}
