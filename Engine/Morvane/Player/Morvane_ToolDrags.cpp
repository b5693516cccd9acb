// Ending a placement tool's drag and switching a tool off.
#include "Morvane_ToolDrags.h"
#include "Morvane_Player.h"
#include "Morvane_PlayerTools.h"
#include "QE_Assembly.h"

namespace {

// Shuts placement tools down in layers: ResetPlayerTools switches off every tool, SwitchToolOff
// ends the tool's drag before clearing its active flag, and EndToolDrag resets the drag state and
// hides what the drag displayed. Nothing is deleted here; models and segments stay in their
// containers. A null player or a tool number out of range is ignored.
void Hide(QE_Assembly* model)
{
    if (model) {
        model->ShowAssembly(false, 2);
    }
}

} // namespace

void EndToolDrag(CMVPlayer* player, int32_t t)
{
    if (!player || t < 0 || t >= PLACEMENT_TOOL_COUNT) {
        return;
    }
    PlacementTool& tool = player->Tools[t];
    tool.Placing = 0;
    Hide(tool.Preview);
    switch (t) {
    case TOOL_FIELD:
    case TOOL_ORCHARD:
    case TOOL_ANIMAL_PEN:
        // The three field tools share the drag and the marker; the pen also shows its fence.
        player->FieldDragState = 0;
        Hide(player->SizeMarker);
        if (t == TOOL_ANIMAL_PEN && PlayerToolServicesTable.PenFencePreview) {
            Hide(PlayerToolServicesTable.PenFencePreview());
        }
        break;
    case TOOL_PLAZA:
        player->PlazaDragState = 0;
        Hide(player->PlazaSizeMarker);
        break;
    case TOOL_CLEAR:
        player->AreaDragState = 0;
        player->AreaTooFar = 0;
        Hide(player->SelectMarker);
        break;
    case TOOL_ROAD:
        player->RoadDragState = 0;
        for (uint32_t i = 0; i < player->RoadMarkers.ElementNum(); i++) {
            Hide(player->RoadMarkers[i]);
        }
        break;
    case TOOL_BRIDGE:
        player->BridgeDragState = 0;
        for (uint32_t i = 0; i < player->BridgeInPlacement.Segments.ElementNum(); i++) {
            Hide(player->BridgeInPlacement.Segments[i]->Assembly);
        }
        break;
    case TOOL_FENCE:
        player->FenceDragState = 0;
        for (uint32_t i = 0; i < player->FenceInPlacement.Segments.ElementNum(); i++) {
            Hide(player->FenceInPlacement.Segments[i]->Assembly);
        }
        break;
    // Other tools have no drag state of their own here; clearing the placing flag and hiding the
    // preview is enough.
    default:
        break;
    }
}

void SwitchToolOff(CMVPlayer* player, int32_t t)
{
    if (!player || t < 0 || t >= PLACEMENT_TOOL_COUNT) {
        return;
    }
    EndToolDrag(player, t);
    player->Tools[t].Active = 0;
    // The mode is reset here and not in EndToolDrag, so ending just the drag keeps the chosen
    // mode.
    if (t == TOOL_CLEAR) {
        player->AreaToolMode = 0;
    }
}

void ResetPlayerTools(CMVPlayer* player)
{
    if (!player) {
        return;
    }
    for (int32_t t = 0; t < PLACEMENT_TOOL_COUNT; t++) {
        SwitchToolOff(player, t);
    }
    // Null takes the normal deselect path, which also removes highlights and queues the windows'
    // hiding. It reads the selected objects, so they must still exist when this runs.
    player->SelectBuilding(nullptr);
    player->SelectFarmField(nullptr);
    player->SelectOrchard(nullptr);
    player->SelectAnimalPen(nullptr);
}
