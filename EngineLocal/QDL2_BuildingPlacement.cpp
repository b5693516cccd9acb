#include "QDL2_BuildingPlacement.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"

#include <cmath>
#include <cwchar>

namespace {

const qeFloat3 PARKED(20.0f, 0.0f, 20.0f);
const float    HALF_PI = 1.57079633f;
const float    PICK_REACH = 3000.0f;           // how far along the pick ray the ground is looked for
const float    PICK_STEP = 0.5f;

QE_Assembly*& Ghost()
{
    return GameGlobal.Player.PlacementGhost;
}

void TurnQuarters(QE_Assembly* assembly, int32_t quarters)
{
    if (assembly && quarters >= 0 && quarters <= 3) {
        assembly->Rotate(qeFloat3(0.0f, HALF_PI * (float)quarters, 0.0f));
    }
}

} // namespace

/*
================
RebuildPlacementGhost

The ghost is the last build stage's model of the kind's current variant: the finished
building as it will stand.
================
*/
void RebuildPlacementGhost(CMVPlayer* player)
{
    QE_Assembly*& ghost = Ghost();
    if (ghost) {
        ghost->ReleaseAssemblyElements();
    }
    const CProductionBuildingTemplate* t = GameGlobal.ProductionBuildingTemplates.TemplateAt(player->AddingTemplateIndex);
    if (t && t->BuildingStages.ElementNum() && t->BuildingStages[0]->Stages.ElementNum()) {
        const TemplateBuildingStage* first = t->BuildingStages[0];
        const TemplateBuildStage* last = first->Stages[first->Stages.ElementNum() - 1];
        const uint32_t variant = (uint32_t)t->NextModelVariant;
        if (variant < last->Models.ElementNum() && last->Models[variant]) {
            if (!ghost) {
                ghost = new QE_Assembly;
            }
            QE_Assembly::CopyAssembly(ghost, last->Models[variant]);
            ghost->SetPosition(PARKED);
            ghost->ShowAssembly(true, 2);
            QE_Assembly::UpdateAssembly(ghost, 0.0f, true, nullptr);
            if (QE_Assembly* winter = ghost->GetChildAssemblyByKeyName(L"WINTER")) {
                winter->ShowAssembly(false, 2);
            }
        }
    }
    player->Tools[TOOL_BUILDING].Preview = ghost;
    TurnQuarters(ghost, player->AddingRotation);
    TurnQuarters(player->PlacementGhost2, player->AddingRotation);
}

/*
================
SetPlayerAddingBuilding

Starts the building tool for the kind of that key name. It builds nothing and leaves the
other tools as they are.
================
*/
void SetPlayerAddingBuilding(CMVPlayer* player, const wChar* templateName)
{
    PlacementTool& tool = player->Tools[TOOL_BUILDING];
    if (tool.Active && Ghost()) {
        Ghost()->ShowAssembly(false, 2);
        if (player->PlacementGhost2) {
            player->PlacementGhost2->ShowAssembly(false, 2);
        }
    }
    tool.Active = 1;
    LogMessage(L"SetPlayerAddingBuilding <%s>", templateName);
    player->AddingTemplateIndex = GetFieldId(BUILDING_KIND_TABLE, templateName);
    RebuildPlacementGhost(player);
    // Stand-in: the placement-grid overlay, its shading pairs and the work-radius marker come
    // with the placement grid of the player tools.
    player->FootprintWidth = QueryFieldInt(BUILDING_KIND_TABLE, player->AddingTemplateIndex, 5);
    player->FootprintDepth = QueryFieldInt(BUILDING_KIND_TABLE, player->AddingTemplateIndex, 6);
}

bool IsPlacingBuilding()
{
    return GameGlobal.Player.Tools[TOOL_BUILDING].Active && Ghost();
}

/*
================
GetAddingBuildingRadius

The larger side m of the placed kind's footprint (the sides swap when the ghost is turned
a quarter) gives half of m as a margin of 0.75, six tiles beyond and m again: m x 1.875 + 6.
================
*/
float GetAddingBuildingRadius()
{
    if (!IsPlacingBuilding()) {
        LogMessage(L"Error: There is no building that is currently being added! [GetAddingBuildingRadius]");
        return 0.0f;
    }
    const int32_t kind = GameGlobal.Player.AddingTemplateIndex;
    const qeFloat3 turnedX = TransformNormalFloat3(qeFloat3(1.0f, 0.0f, 0.0f), Ghost()->RotationMatrix);
    const bool quarter = fabsf(turnedX.x) < 0.01f;
    const int32_t w = QueryFieldInt(BUILDING_KIND_TABLE, kind, quarter ? 6 : 5);
    const int32_t d = QueryFieldInt(BUILDING_KIND_TABLE, kind, quarter ? 5 : 6);
    const float m = (float)(w > d ? w : d);
    return m * 1.875f + 6.0f;
}

bool GetAddingBuildingPlacement(qeFloat3* position, float* radius)
{
    if (!IsPlacingBuilding()) {
        return false;
    }
    *position = Ghost()->Position;
    *radius = GetAddingBuildingRadius();
    return true;
}

bool GetGroundPointOnPlane(qeFloat3* point)
{
    if (!QEngine) {
        return false;
    }
    const CCamera& camera = QEngine->Camera;
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    const qeFloat3 direction = NormalizeFloat3(
        GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, viewport, camera.Projection, camera.View));
    IntersectLinePlane(*point, qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 1.0f, 0.0f), camera.Position,
                       camera.Position + direction * 6000.0f);
    return true;
}

bool GetGroundUnderCursor(qeFloat3* point)
{
    CMorvane_Terrain* terrain = GetTerrain();
    if (!QEngine || !terrain) {
        return false;
    }
    const CCamera& camera = QEngine->Camera;
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    const qeFloat3 direction = NormalizeFloat3(
        GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, viewport, camera.Projection, camera.View));
    qeFloat3 previous = camera.Position;
    for (float travelled = PICK_STEP; travelled <= PICK_REACH; travelled += PICK_STEP) {
        const qeFloat3 p = camera.Position + direction * travelled;
        const float ground = terrain->GetTerrainHeight(p.x, p.z);
        if (p.y <= ground) {
            // Between the last point above the ground and this one: halve the step a few times.
            qeFloat3 above = previous, below = p;
            for (int i = 0; i < 8; i++) {
                const qeFloat3 mid = (above + below) * 0.5f;
                if (mid.y <= terrain->GetTerrainHeight(mid.x, mid.z)) {
                    below = mid;
                } else {
                    above = mid;
                }
            }
            *point = below;
            return true;
        }
        previous = p;
    }
    return false;
}

/*
================
UpdateBuildingPlacementTool

Runs while the building tool is on and has a ghost. The click builds where the ghost
stood when the frame began, that is where the player saw it; then the ghost follows the
ground under the cursor.
================
*/
void UpdateBuildingPlacementTool(CMVPlayer* player)
{
    PlacementTool& tool = player->Tools[TOOL_BUILDING];
    QE_Assembly* ghost = Ghost();
    if (!tool.Active || !ghost) {
        return;
    }
    const int32_t kind = player->AddingTemplateIndex;
    const qeFloat3 turnedX = TransformNormalFloat3(qeFloat3(1.0f, 0.0f, 0.0f), ghost->RotationMatrix);
    const bool quarter = fabsf(turnedX.x) < 0.01f;
    const int32_t w = QueryFieldInt(BUILDING_KIND_TABLE, kind, quarter ? 6 : 5);
    const int32_t d = QueryFieldInt(BUILDING_KIND_TABLE, kind, quarter ? 5 : 6);

    if (GuiMouseFree && Input.Cursor.leftPressed) {
        const CProductionBuildingTemplate* t = GameGlobal.ProductionBuildingTemplates.TemplateAt(kind);
        bool placeable = false;
        if (t && t->WaterBuilding) {
            const TileRect land = { t->GroundPart[0], t->GroundPart[1], t->GroundPart[2], t->GroundPart[3] };
            const TileRect water = { t->WaterPart[0], t->WaterPart[1], t->WaterPart[2], t->WaterPart[3] };
            placeable = CanPlaceFootprint(GetTerrain(), ghost->Position, w, d, land, water);
        } else {
            placeable = IsFootprintFree(GetTerrain(), ghost->Position, w, d);
        }
        if (placeable) {
            const bool townCentre = kind == 5 || (kind == 9 && GameGlobal.NewGameMode == GAME_MODE_NO_STATISTICS);
            AddNewProductionBuilding(player, kind, ghost->Position, ghost->RotationMatrix, townCentre ? 3 : 0, !townCentre,
                                     qeFloat3(0, 0, 0), qeFloat3(0, 0, 0), -1);
            if (townCentre) {
                RecalculateInventorySpace(player);   // a town centre stands complete at once
            }
            // Stand-in: the road tiles under the new building come with the road grid.
            Input.Cursor.leftPressed = 0;
        }
    }
    // Stand-in: the rotate and next-variant keys and the placement grid's colours come with
    // the rest of the player tools.
    qeFloat3 ground;
    if (GetGroundUnderCursor(&ground)) {
        float x = floorf(ground.x + 0.5f), z = floorf(ground.z + 0.5f);
        const bool even = player->AddingRotation % 2 == 0;
        if (player->FootprintWidth % 2 == 1) {
            (even ? x : z) += 0.5f;
        }
        if (player->FootprintDepth % 2 == 1) {
            (even ? z : x) += 0.5f;
        }
        ghost->SetPosition(qeFloat3(x, 0.0f, z));
    }
    QE_Assembly::UpdateAssembly(ghost, QEngine ? QEngine->RealFrameDelta : 0.0f, true, nullptr);
}
