// The player's selection: one building, villager, farm field, orchard or pen at a time.
#include "Morvane_Selection.h"
#include "Morvane_Player.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_GlobalBonuses.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"

#include <cmath>

// Keeps the player's selection, moving the model highlight, the information window and the radius
// marker along with it. Farm, orchard and pen selection run through one shared template, while
// buildings add display objects and a radius marker, and the selected villager is held behind the
// service table instead of on the player. The categories are independent: selecting a building
// leaves a selected farm field as it is. Passing null deselects. Each service pointer is tested
// before its call, so an unset one just skips that step.
PlayerToolServices PlayerToolServicesTable;

namespace {

const int32_t PANEL_FARM = 19, PANEL_ORCHARD = 20, PANEL_PEN = 21, PANEL_VILLAGER = 24;
const int32_t FIELD_SELECTABLE_STATE = 6;      // a field below it is still being laid out

void QueuePanel(uint8_t show, int32_t panel)
{
    if (PlayerToolServicesTable.QueuePanelRequest) {
        PlayerToolServicesTable.QueuePanelRequest(show, panel);
    }
}

void Highlight(QE_Assembly* model, int value)
{
    if (model) {
        SetAssemblyHighlight(model, value);
    }
}

void DropDisplayObjects(CMVOrvaneProductionBuilding* building)
{
    if (PlayerToolServicesTable.DeleteBuildingDisplayObjects) {
        PlayerToolServicesTable.DeleteBuildingDisplayObjects(building);
    }
}

void HideMask(QE_Assembly* mask)
{
    if (mask) {
        mask->ShowAssembly(false, 2);
        QE_Assembly::UpdateAssembly(mask, 0.0f, true, nullptr);
    }
}

// A field keeps its built state in its stage (6 or more: laid out and usable).
template <class Field>
int32_t FieldStateOf(const Field* field) { return field->Stage; }

// The farm, orchard and pen selections share one body: the selected one loses its
// highlight; a field that is ready (state 6 or more) becomes the selection and opens its
// window, an earlier one leaves the selection as it was.
template <class Field>
void SelectField(Field*& selected, Field* field, int32_t panel)
{
    if (field) {
        // The old highlight goes off before the new one goes on, so picking the selected field
        // again still ends with it lit.
        if (selected) {
            Highlight(selected->Assembly, 0);
        }
        if (FieldStateOf(field) >= FIELD_SELECTABLE_STATE) {
            Highlight(field->Assembly, 1);
            QueuePanel(1, panel);
            selected = field;
        }
        return;
    }
    // With nothing selected, a null field does nothing, and no hide request is queued.
    if (selected) {
        Highlight(selected->Assembly, 0);
        QueuePanel(0, panel);
        selected = nullptr;
    }
}

} // namespace

// The plane goes through the origin with its normal along y, so the answer is where the line
// crosses y = 0, whatever the terrain's height there. A ray from (0, 10, 0) to (10, -10, 0) gives
// (5, 0, 0).
qeFloat3 GroundPointOfRay(const qeFloat3& start, const qeFloat3& end)
{
    qeFloat3 out;
    IntersectLinePlane(out, qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 1.0f, 0.0f), start, end);
    return out;
}

int32_t BuildingPanelForKind(int32_t kind)
{
    if ((kind >= 0 && kind <= 4) || kind == 84) {
        return 23;
    }
    if (kind >= 5 && kind <= 9) {
        return 31;
    }
    if (kind == 11 || kind == 12 || kind == 85) {
        return 17;
    }
    // Kind 10 lies between the ranges above and lands here, as do negative kinds.
    return 18;
}

void RequestBuildingPanel(int32_t kind, uint8_t show)
{
    QueuePanel(show, BuildingPanelForKind(kind));
}

float SelectionRadiusOfKind(const CMVPlayer* player, int32_t kind)
{
    float factor = 1.0f;
    if (kind == 26) {
        // The index is looked up on the first market query and kept for the rest of the run; a
        // negative one leaves the factor at 1.
        static const int32_t bonus = GetGlobalBonusIndex(&player->GlobalBonuses, L"MARKET_RADIUS");
        if (bonus >= 0) {
            // Taking off 0.0001 keeps float noise just above a whole thousandth from rounding up a
            // step. A bonus of 0.25 gives 249.9999, rounded up to 250, so the factor is 1.25;
            // 0.2503 gives 251 and 1.251.
            factor = 1.0f + ceilf(GetGlobalBonusValue(&player->GlobalBonuses, bonus) * 1000.0f - 0.0001f) * 0.001f;
        }
    }
    // The table holds tenths: 120 is a radius of 12, or 15 with a factor of 1.25.
    return (float)QueryFieldInt(SELECTION_KIND_TABLE, kind, 4) * 0.1f * factor;
}

void CMVPlayer::SelectBuilding(CMVOrvaneProductionBuilding* building)
{
    if (!building) {
        if (SelectedBuilding) {
            RequestBuildingPanel(SelectedBuilding->BuildingType, 0);
            Highlight(SelectedBuilding->Assembly, 0);
            DropDisplayObjects(SelectedBuilding);
            // The building keeps no second model of an upgrade under way: its one model
            // carries the highlight.
        }
        HideMask(SelectionRadiusMask);
        // Cleared last, because the window request, the highlight and the clean-up above still
        // read the old building.
        SelectedBuilding = nullptr;
        return;
    }
    // Selecting the same building again skips this, so its display objects stay.
    if (SelectedBuilding && SelectedBuilding != building) {
        Highlight(SelectedBuilding->Assembly, 0);
        DropDisplayObjects(SelectedBuilding);
    }
    Highlight(building->Assembly, 1);
    // An unfinished building is still highlighted and selected, but its window is not requested.
    if (building->BuildingState == BUILDING_STATE_COMPLETE) {
        RequestBuildingPanel(building->BuildingType, 1);
    }
    // Also needed for kinds without a work radius: the call then hides the marker left by the
    // previous building.
    ShowSelectionRadius(building);
    SelectedBuilding = building;
}

void CMVPlayer::ShowSelectionRadius(const CMVOrvaneProductionBuilding* building)
{
    QE_Assembly* mask = SelectionRadiusMask;
    if (!mask || !building) {
        return;
    }
    if (QueryFieldInt(SELECTION_KIND_TABLE, building->BuildingType, 11) != 1) {
        HideMask(mask);
        return;
    }
    const float r = SelectionRadiusOfKind(this, building->BuildingType);
    // Only x and z take the radius; y stays at 1, so a larger radius does not make the marker
    // taller.
    SetAssemblyScale(mask, qeFloat3(r, 1.0f, r));
    mask->SetPosition(building->Position + qeFloat3(0.0f, 0.1f, 0.0f));
    mask->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(mask, 0.0f, true, nullptr);
}

void CMVPlayer::SelectHuman(CMVOrvaneHuman* villager)
{
    // Read before SelectVillager below replaces it, or the previous villager could no longer be
    // found to lose its highlight.
    CMVOrvaneHuman* selected = PlayerToolServicesTable.SelectedVillager ? PlayerToolServicesTable.SelectedVillager() : nullptr;
    if (selected && selected != villager) {
        Highlight(((QEActor*)selected)->Assembly, 0);
    }
    if (PlayerToolServicesTable.SelectVillager) {
        PlayerToolServicesTable.SelectVillager(villager);
    }
    if (villager) {
        Highlight(((QEActor*)villager)->Assembly, 1);
        QueuePanel(1, PANEL_VILLAGER);
    }
}

// The player's member goes in by reference, so SelectField itself sets or clears it.
void CMVPlayer::SelectFarmField(CMVOrvaneFarm* field) { SelectField(SelectedFarm, field, PANEL_FARM); }
void CMVPlayer::SelectOrchard(CMVOrvaneOrchard* orchard) { SelectField(SelectedOrchard, orchard, PANEL_ORCHARD); }
void CMVPlayer::SelectAnimalPen(CMVOrvaneAnimalPen* pen) { SelectField(SelectedAnimalPen, pen, PANEL_PEN); }
