#include "QDL2_BuildingPlacement.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_FenceTemplates.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameState.h"
#include "QDL2_PendingServices.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_Bridges.h"
#include "Morvane_CityCoins.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include <cstring>
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_RoadSegments.h"
#include "QE_InputActions.h"
#include "QE_GUI_Hint.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

const qeFloat3 PARKED(20.0f, 0.0f, 20.0f);
const float    HALF_PI = 1.57079633f;
const float    PICK_REACH = 3000.0f;           // how far along the pick ray the ground is looked for
const float    PICK_STEP = 0.5f;
const wChar* const FOOTPRINT_MODEL = L"Data\\Models\\UI\\ObjectSizeMarkPlain\\ObjectSizeMarkPlain.asb";
const wChar* const AREA_MODEL = L"Data\\Models\\UI\\SelectPlain\\SelectPlain.asb";
const wChar* const RADIUS_MODEL = L"Data\\Models\\UI\\RadiusMask\\RadiusMask.asb";
const int32_t  ACTION_ROTATE = 69;
const int32_t  ACTION_NEXT_VARIANT = 49;
const int32_t  PLACEMENT_HINT = 12;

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

// A footprint plane of the tools: made once from its model, parked out of sight and hidden.
static QE_Assembly* MakeToolPlane(QE_Assembly*& plane, const wChar* path, const qeFloat3& parked)
{
    if (!plane) {
        plane = new QE_Assembly;
        QE_Assembly::LoadModelEntity(plane, path, true, 0);
        // The ground-marker flag of its first mesh: the draw is to give it the marker texture.
        if (plane->Meshes.ElementNum() > 0 && plane->Meshes[0]->MeshId >= 0) {
            if (QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)plane->Meshes[0]->MeshId))) {
                mesh->PlacementPreview = 1;
            }
        }
    }
    plane->SetPosition(parked);
    plane->ShowAssembly(false, 2);
    QE_Assembly::UpdateAssembly(plane, 0.0f, true, nullptr);
    return plane;
}

// The grid plane's mesh instance draws at its own size: a scale left on the instance by an
// earlier use would stretch the cells off their tiles.
static void SetOverlayInstanceScale(QE_Assembly* plane)
{
    if (!plane || plane->Meshes.ElementNum() == 0 || plane->Meshes[0]->MeshId < 0) {
        return;
    }
    if (MeshInstance* instance = GetMeshInstance((uint32_t)plane->Meshes[0]->MeshId)) {
        instance->State.Scale[0] = instance->State.Scale[1] = instance->State.Scale[2] = 1.0f;
    }
}

float MarketRadiusFactor(float bonus)
{
    return 1.0f + ceilf(bonus * 1000.0f) * 0.001f;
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
        if (GameGlobal.PlacementGridModel && QEngine && QEngine->GridOverlayMode == 0) {
            GameGlobal.PlacementGridModel->ShowAssembly(false, 2);
        }
        if (player->RadiusMask) {
            player->RadiusMask->ShowAssembly(false, 2);
            QE_Assembly::UpdateAssembly(player->RadiusMask, 0.0f, true, nullptr);
        }
    }
    tool.Active = 1;
    LogMessage(L"SetPlayerAddingBuilding <%s>", templateName);
    const int32_t kind = GetFieldId(BUILDING_KIND_TABLE, templateName);
    player->AddingTemplateIndex = kind;
    LoadBuildingModelsWhenMissing(&GameGlobal.ProductionBuildingTemplates, kind);   // the ghost is a copy of them
    RebuildPlacementGhost(player);
    MakeToolPlane(player->PlacementGhost2, FOOTPRINT_MODEL, PARKED);
    player->FootprintWidth = QueryFieldInt(BUILDING_KIND_TABLE, kind, 5);
    player->FootprintDepth = QueryFieldInt(BUILDING_KIND_TABLE, kind, 6);
    if (kind < 0 || kind >= GetBaseRowCount(BUILDING_KIND_TABLE)) {
        // No such kind: no footprint, not the table's fallback of one tile (the look-up has
        // logged the miss).
        player->FootprintWidth = player->FootprintDepth = 0;
    }
    SetAssemblyMaterialTiling(player->PlacementGhost2, 128.0f, 128.0f);
    SetOverlayInstanceScale(player->PlacementGhost2);
    // The plane shows the grid's cells up to its shader pair: the footprint alone for kinds
    // whose column 16 says so, else as far as the grid reaches.
    if (QueryFieldInt(BUILDING_KIND_TABLE, kind, 16) != 0) {
        SetAssemblyShaderPair(player->PlacementGhost2, (float)player->FootprintWidth, (float)player->FootprintDepth);
    } else {
        SetAssemblyShaderPair(player->PlacementGhost2, 256.0f, 256.0f);
    }
    if (QE_Assembly* mask = player->RadiusMask) {
        if (QueryFieldInt(BUILDING_KIND_TABLE, kind, 11) != 1) {
            mask->ShowAssembly(false, 2);
            QE_Assembly::UpdateAssembly(mask, 0.0f, true, nullptr);
        } else {
            float factor = 1.0f;
            if (kind == 26) {
                static const int32_t bonus = GetGlobalBonusIndex(&player->GlobalBonuses, L"MARKET_RADIUS");
                if (bonus >= 0) {
                    factor = MarketRadiusFactor(GetGlobalBonusValue(&player->GlobalBonuses, bonus));
                }
            }
            const float r = (float)QueryFieldInt(BUILDING_KIND_TABLE, kind, 4) * 0.1f * factor;
            mask->Scale = qeFloat3(r, 1.0f, r);
            mask->SetPosition(PARKED);
            QE_Assembly::UpdateAssembly(mask, 0.0f, true, nullptr);
        }
    }
    TurnQuarters(player->PlacementGhost2, player->AddingRotation);
}

// The farm, orchard and pen tools share their start: the size limits from row 0 of the
// tool's table.
static void StartFieldTool(CMVPlayer* player, int tool, int table)
{
    player->Tools[tool].Active = 1;
    player->FieldDragState = 0;
    player->AddingTemplateIndex = 0;
    player->AddingRotation = 0;
    MakeToolPlane(player->SizeMarker, FOOTPRINT_MODEL, qeFloat3(20.0f, -100.2f, 20.0f));
    SetAssemblyShaderPair(player->SizeMarker, 1024.0f, 1024.0f);
    player->FieldMinWidth = player->FieldMinDepth = QueryFieldInt(table, 0, 5);
    player->FieldMaxWidth = player->FieldMaxDepth = QueryFieldInt(table, 0, 6);
}

void SetPlayerAddingFarm(CMVPlayer* player) { StartFieldTool(player, TOOL_FIELD, 62); }
void SetPlayerAddingOrchard(CMVPlayer* player) { StartFieldTool(player, TOOL_ORCHARD, 66); }
void SetPlayerAddingAnimalPen(CMVPlayer* player) { StartFieldTool(player, TOOL_ANIMAL_PEN, 68); }

void SetPlayerAreaTool(CMVPlayer* player, int32_t mode)
{
    player->AreaToolMode = mode;
    player->Tools[TOOL_CLEAR].Active = mode != 0 ? 1 : 0;
    player->AreaDragState = 0;
    player->AreaTooFar = 0;
    if (!player->SelectMarker) {
        player->SelectMarker = new QE_Assembly;
        QE_Assembly::LoadModelEntity(player->SelectMarker, AREA_MODEL, true, 0);
    }
}

void InitPlayerMarkers(CMVPlayer* player)
{
    for (QE_Assembly** mask : { &player->RadiusMask, &player->SelectionRadiusMask }) {
        if (!*mask) {
            *mask = new QE_Assembly;
            QE_Assembly::LoadModelEntity(*mask, RADIUS_MODEL, true, 0);
            (*mask)->SetPosition(PARKED);
            (*mask)->ShowAssembly(false, 2);
            QE_Assembly::UpdateAssembly(*mask, 0.0f, true, nullptr);
        }
    }
}

/*
================
SetPlayerAddingPlaza

The plaza kind is the plaza table's row named like the chosen build-menu row's building.
================
*/
void SetPlayerAddingPlaza(CMVPlayer* player, int32_t buildMenuRow)
{
    player->Tools[TOOL_PLAZA].Active = 1;
    player->PlazaDragState = 0;
    player->PlazaMinSize = qeInt2(2, 2);
    player->PlazaMaxSize = qeInt2(20, 20);
    const wChar* key = QueryFieldString(BUILDING_KIND_TABLE, buildMenuRow, 1);
    player->PlazaTemplateIndex = GetFieldId(PLAZA_TABLE, key ? key : L"Wrong Base Link\n");
    MakeToolPlane(player->PlazaSizeMarker, FOOTPRINT_MODEL, qeFloat3(20.0f, -100.2f, 20.0f));
    SetAssemblyShaderPair(player->PlazaSizeMarker, 1024.0f, 1024.0f);
}

// One prepared segment of the bridge being placed: the piece's sizes and its own hidden copy.
static void AddBridgeSegment(CMVOrvaneBridge* bridge, const BridgePart* part, int32_t type)
{
    BridgeSegment* segment = bridge->Segments.AddNew();
    segment->SizeA = part->SizeA;
    segment->SizeB = part->SizeB;
    segment->SegmentType = type;
    segment->PieceIndex = 0;
    segment->Assembly = new QE_Assembly;
    if (part->Model) {
        QE_Assembly::CopyAssembly(segment->Assembly, part->Model);
    }
    segment->Assembly->ShowAssembly(false, 2);
}

/*
================
SetPlayerAddingBridge

The same kind again keeps what is prepared; another kind gets one start and one end piece,
the longest run of middle pieces and, where the kind has them, two crossover pieces.
================
*/
void SetPlayerAddingBridge(CMVPlayer* player, int32_t templateIndex)
{
    player->Tools[TOOL_BRIDGE].Active = 1;
    player->BridgeDragState = 0;
    CMVOrvaneBridge& bridge = player->BridgeInPlacement;
    if (templateIndex == bridge.TemplateIndex && templateIndex != -1) {
        return;
    }
    ReleaseBridge(&bridge, true);
    bridge.TemplateIndex = templateIndex;
    const CContainer<BridgeTemplate>& templates = GameGlobal.BridgeTemplates;
    if (templateIndex < 0 || (uint32_t)templateIndex >= templates.ElementNum() || !templates[(uint32_t)templateIndex]) {
        return;
    }
    const BridgeTemplate* t = templates[(uint32_t)templateIndex];
    if (!t->StartPieces.ElementNum() || !t->MiddlePieces.ElementNum() || !t->EndPieces.ElementNum()) {
        LogMessage(L"Error! SetPlayerAddingBridge: bridge kind %d has no start, middle or end piece", templateIndex);
        return;
    }
    AddBridgeSegment(&bridge, t->StartPieces[0], 0);
    AddBridgeSegment(&bridge, t->EndPieces[0], 2);
    for (int32_t i = 0; i < player->BridgeMaxSegments; i++) {
        AddBridgeSegment(&bridge, t->MiddlePieces[0], 1);
    }
    if (t->CrossoverPieces.ElementNum()) {
        AddBridgeSegment(&bridge, t->CrossoverPieces[0], 3);
        AddBridgeSegment(&bridge, t->CrossoverPieces[0], 3);
    }
}

// The prepared posts of the fence tool: each its own hidden model copy.
void ReleaseFencePreview(CMVOrvaneFence* fence)
{
    for (uint32_t i = 0; i < fence->Segments.ElementNum(); i++) {
        if (QE_Assembly* model = fence->Segments[i]->Assembly) {
            model->ReleaseAssemblyElements();
            model->Release();
            delete model;
        }
    }
    fence->Segments.DeleteAllPointers();
}

// A post of the preview takes its piece's size in tiles; the middle posts start as records of
// the middle tile type at the origin, which the line tool lays out afresh.
static void AddFencePost(CMVOrvaneFence* fence, const FencePiece& piece, bool middle)
{
    CMVOrvaneFenceAssembly* post = fence->Segments.AddNew();
    if (middle) {
        post->TileType = FENCE_TILE_MID;
    }
    post->Position = qeFloat3(0.0f, 0.0f, 0.0f);
    post->EntryA = piece.SizeX;
    post->EntryB = piece.SizeZ;
    post->Assembly = new QE_Assembly;
    if (piece.Model) {
        QE_Assembly::CopyAssembly(post->Assembly, piece.Model);
    }
    post->Assembly->ShowAssembly(false, 2);
}

/*
================
SetPlayerAddingFence

The same kind again keeps what is prepared. A row without a fence kind prepares no posts;
the tool still switches on.
================
*/
void SetPlayerAddingFence(CMVPlayer* player, int32_t buildMenuRow)
{
    player->Tools[TOOL_FENCE].Active = 1;
    player->FenceDragState = 0;
    player->FenceKindIndex = buildMenuRow;
    const wChar* key = QueryFieldString(BUILDING_KIND_TABLE, buildMenuRow, 1);
    const int32_t index = GetFieldId(FENCE_KIND_TABLE, key ? key : L"Wrong Base Link\n");
    CMVOrvaneFence& fence = player->FenceInPlacement;
    if (index == fence.TemplateIndex && index != -1) {
        return;
    }
    ReleaseFencePreview(&fence);
    fence.TemplateIndex = index;
    const CContainer<FenceTemplate>& templates = GameGlobal.FenceTemplates;
    if (index < 0 || (uint32_t)index >= templates.ElementNum() || !templates[(uint32_t)index]) {
        return;
    }
    const FenceTemplate* t = templates[(uint32_t)index];
    if (!t->StartAssembly.ElementNum() || !t->MiddleAssembly.ElementNum()) {
        LogMessage(L"Error! SetPlayerAddingFence: fence kind %d has no start or middle piece", index);
        return;
    }
    AddFencePost(&fence, *t->StartAssembly[0], false);
    AddFencePost(&fence, *t->StartAssembly[0], false);
    for (int32_t i = 0; i < player->FenceMaxSegments; i++) {
        AddFencePost(&fence, *t->MiddleAssembly[0], true);
    }
}

bool PointsTouch(const qeFloat3& a, const qeFloat3& b)
{
    const qeFloat3 d = a - b;
    return sqrtf(d.x * d.x + d.y * d.y + d.z * d.z) < 1.0f;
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

float PlacementWorkEfficiency = -1.0f;

/*
================
RefreshPlacementWorkEfficiency

The placement tooltip's work efficiency: the kinds whose site decides their work, estimated
where the marker stands with the radius of the building being placed; -1 for other kinds
and while nothing is being placed.
================
*/
float RefreshPlacementWorkEfficiency()
{
    PlacementWorkEfficiency = -1.0f;
    qeFloat3 at;
    float radius = 0.0f;
    if (!GetAddingBuildingPlacement(&at, &radius)) {
        return PlacementWorkEfficiency;
    }
    const int32_t kind = GameGlobal.Player.AddingTemplateIndex;
    switch (kind) {
    case 13: case 14: case 16: case 17: case 18: case 19: case 24: case 70: case 72:
        PlacementWorkEfficiency = EstimateWorkEfficiency(kind, at, radius);
        break;
    default:
        break;
    }
    return PlacementWorkEfficiency;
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
    // No height query answers above the ground's top: a step above it cannot be on the
    // ground, so the walk starts at the last step above the top, and asks the height only
    // where the step is below the top of the chunks about it. The steps taken are the same
    // multiples of the step, so the point found is the same.
    const float top = terrain->GetGroundTop();
    float travelled = PICK_STEP;
    if (camera.Position.y > top) {
        if (!(direction.y < 0.0f)) {
            return false;
        }
        const float steps = floorf((camera.Position.y - top) / -direction.y / PICK_STEP);
        if (steps > 1.0f) {
            travelled = (std::min)(steps, PICK_REACH / PICK_STEP + 1.0f) * PICK_STEP;
        }
    }
    qeFloat3 previous = travelled > PICK_STEP ? camera.Position + direction * (travelled - PICK_STEP) : camera.Position;
    for (; travelled <= PICK_REACH; travelled += PICK_STEP) {
        const qeFloat3 p = camera.Position + direction * travelled;
        // Coarse: above the top of the chunks about the point no query can find ground.
        if (p.y > top || p.y > terrain->GetGroundTopNear(p.x, p.z)) {
            previous = p;
            continue;
        }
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

bool BuildingPlacementAllowed(bool placeable, bool buildEverywhere, bool payCost, int32_t coinCost, int32_t coins)
{
    return (placeable || buildEverywhere) && (!payCost || coinCost <= coins);
}

qeFloat3 SnapGhostPosition(const qeFloat3& ground, int32_t w, int32_t d, int32_t rotation)
{
    float x = floorf(ground.x + 0.5f), z = floorf(ground.z + 0.5f);
    const bool even = rotation % 2 == 0;
    if (w % 2 == 1) {
        (even ? x : z) += 0.5f;
    }
    if (d % 2 == 1) {
        (even ? z : x) += 0.5f;
    }
    return qeFloat3(x, 0.0f, z);
}

qeFloat3 PlacementOverlayOffset(int32_t rotation, int32_t w, int32_t d)
{
    const float hw = (float)w / 2.0f, hd = (float)d / 2.0f;
    switch (rotation) {
    case 1: return qeFloat3(64.0f - hd, 0.0f, hw - 64.0f);
    case 2: return qeFloat3(hw - 64.0f, 0.0f, hd - 64.0f);
    case 3: return qeFloat3(hd - 64.0f, 0.0f, 64.0f - hw);
    default: return qeFloat3(64.0f - hw, 0.0f, 64.0f - hd);
    }
}

static bool InRect(const TileRect& r, int32_t i, int32_t j)
{
    return i >= r.MinX && i < r.EndX && j >= r.MinZ && j < r.EndZ;
}

// The part rectangles as the rotation sees them: turned halfway both are reflected through
// the footprint, a three-quarter turn reflects their depth only.
static TileRect PartForRotation(const TileRect& r, int32_t rotation, int32_t w, int32_t d)
{
    TileRect out = r;
    if (rotation == 2) {
        out.MinX = w - r.EndX;
        out.EndX = w - r.MinX;
    }
    if (rotation == 2 || rotation == 3) {
        out.MinZ = d - r.EndZ;
        out.EndZ = d - r.MinZ;
    }
    return out;
}

static int32_t GridCellOfRotation(int32_t i, int32_t j, int32_t rotation, int32_t w, int32_t d)
{
    switch (rotation) {
    case 1: return PlacementGridIndex(w - 1 - i, j);
    case 2: return PlacementGridIndex(w - 1 - i, d - 1 - j);
    case 3: return PlacementGridIndex(i, d - 1 - j);
    default: return PlacementGridIndex(i, j);
    }
}

bool FillPlacementGrid(int32_t* grid, const PlacementFootprint& f, const qeInt2& min, const qeInt2& max,
                       PlacementTileFlags flagsAt, void* context)
{
    memset(grid, 0, sizeof(int32_t) * PLACEMENT_GRID_SIDE * PLACEMENT_GRID_SIDE);
    const int32_t w = f.W < PLACEMENT_GRID_SIDE - 2 ? f.W : PLACEMENT_GRID_SIDE - 2;
    const int32_t d = f.D < PLACEMENT_GRID_SIDE - 2 ? f.D : PLACEMENT_GRID_SIDE - 2;
    for (int32_t j = 0; j < d; j++) {
        for (int32_t i = 0; i < w; i++) {
            int32_t value = 1;
            if (f.Water) {
                value = InRect(f.WaterPart, i, j) ? 3 : InRect(f.Land, i, j) ? 1 : 2;
            }
            grid[PlacementGridIndex(i, j)] = value;
        }
    }
    const auto inRange = [](int32_t v) { return v >= -576 && v <= 448; };
    const bool onMap = inRange(min.x) && inRange(min.y) && inRange(max.x) && inRange(max.y);
    const TileRect land = PartForRotation(f.Land, f.Rotation, f.W, f.D);
    const TileRect water = PartForRotation(f.WaterPart, f.Rotation, f.W, f.D);
    const bool quarter = f.Rotation == 1 || f.Rotation == 3;
    bool free = true;
    for (int32_t j = 0; j < d; j++) {
        for (int32_t i = 0; i < w; i++) {
            bool blocked = !onMap;
            int32_t flags = 0;
            if (onMap && flagsAt(context, min.x + (quarter ? j : i), min.y + (quarter ? i : j), &flags)) {
                if (!f.Water) {
                    blocked = (flags & TILE_MASK_FREE) != 0;
                } else if (flags & TILE_BUILDING) {
                    blocked = true;
                } else if (InRect(land, i, j)) {
                    blocked = (flags & TILE_MASK_FREE) != 0;
                } else if (InRect(water, i, j)) {
                    blocked = (flags & (TILE_BELOW_LEVEL | TILE_BUILDING)) != TILE_BELOW_LEVEL;
                } else {
                    blocked = (flags & TILE_MASK_BUILDING) != 0;
                }
            }
            if (blocked) {
                grid[GridCellOfRotation(i, j, f.Rotation, f.W, f.D)] = 4;
                free = false;
            }
        }
    }
    return free;
}

static bool GameTileFlags(void*, int32_t x, int32_t z, int32_t* flags)
{
    CMorvane_Terrain* terrain = GetTerrain();
    const int32_t* word = terrain ? terrain->GetTileFlagsPointer(x + 1, z + 1) : nullptr;
    if (!word) {
        return false;
    }
    *flags = *word;
    return true;
}

/*
================
UpdateBuildingPlacementTool

Runs while the building tool is on and has a ghost. The click builds where the ghost
stood when the frame began, that is where the player saw it, and with its rotation then;
the rotate and variant keys act after it, then the ghost follows the ground under the
cursor and the grid shows which of its tiles refuse it.
================
*/
void UpdateBuildingPlacementTool(CMVPlayer* player)
{
    PlacementTool& tool = player->Tools[TOOL_BUILDING];
    QE_Assembly* ghost = Ghost();
    if (!tool.Active || !ghost) {
        return;
    }
    tool.Placing = 1;
    const int32_t kind = player->AddingTemplateIndex;
    if (GuiMouseFree) {
        SetHintWithId(QEngine, PLACING_BUILDING_HINT, kind);   // the placement tooltip follows the ghost
    }
    const qeFloat3 turnedX = TransformNormalFloat3(qeFloat3(1.0f, 0.0f, 0.0f), ghost->RotationMatrix);
    const bool quarter = fabsf(turnedX.x) < 0.01f;
    const int32_t w = QueryFieldInt(BUILDING_KIND_TABLE, kind, quarter ? 6 : 5);
    const int32_t d = QueryFieldInt(BUILDING_KIND_TABLE, kind, quarter ? 5 : 6);
    CProductionBuildingTemplate* t = GameGlobal.ProductionBuildingTemplates.TemplateAt(kind);
    const float frameTime = QEngine ? QEngine->RealFrameDelta : 0.0f;

    if (GuiMouseFree && Input.Cursor.leftPressed) {
        TilePlacementRotation = player->AddingRotation;
        bool placeable = false;
        if (t && t->WaterBuilding) {
            const TileRect land = { t->GroundPart[0], t->GroundPart[1], t->GroundPart[2], t->GroundPart[3] };
            const TileRect water = { t->WaterPart[0], t->WaterPart[1], t->WaterPart[2], t->WaterPart[3] };
            placeable = CanPlaceFootprint(GetTerrain(), ghost->Position, w, d, land, water);
        } else {
            placeable = IsFootprintFree(GetTerrain(), ghost->Position, w, d);
        }
        const bool townCentre = kind == 5 || (kind == 9 && GameGlobal.NewGameMode == GAME_MODE_NO_STATISTICS);
        if (BuildingPlacementAllowed(placeable, GameGlobal.BuildEverywhere != 0, !townCentre,
                                     t ? GetBuildCostCoins(t) : 0, GetCoinNo(player))) {
            CMVOrvaneProductionBuilding* built =
                AddNewProductionBuilding(player, kind, ghost->Position, ghost->RotationMatrix, townCentre ? 3 : 0,
                                         !townCentre, qeFloat3(0, 0, 0), qeFloat3(0, 0, 0), -1);
            if (townCentre) {
                RecalculateInventorySpace(player);   // a town centre stands complete at once
            }
            if (built) {
                ClearRoadsInArea(built->Position, built->FootprintX, built->FootprintZ);
            }
            Input.Cursor.leftPressed = 0;
        }
    }
    if (GetActionState(ACTION_ROTATE, ACTION_PRESSED, nullptr)) {
        player->AddingRotation = player->AddingRotation >= 3 ? 0 : player->AddingRotation + 1;
        ghost->Rotate(qeFloat3(0.0f, HALF_PI, 0.0f));
        if (player->PlacementGhost2) {
            player->PlacementGhost2->Rotate(qeFloat3(0.0f, HALF_PI, 0.0f));
        }
    }
    if (t && GetActionState(ACTION_NEXT_VARIANT, ACTION_PRESSED, nullptr) && t->BuildingStages.ElementNum() &&
        t->BuildingStages[0]->Stages.ElementNum()) {
        const TemplateBuildingStage* first = t->BuildingStages[0];
        const int32_t variants = (int32_t)first->Stages[first->Stages.ElementNum() - 1]->Models.ElementNum();
        if (variants > 1) {
            t->NextModelVariant = t->NextModelVariant + 1 >= variants ? 0 : t->NextModelVariant + 1;
            RebuildPlacementGhost(player);
            ghost = Ghost();
        }
    }
    // The ground seen under the cursor, not the plane y = 0: on a hill the ghost stands where
    // the player points.
    qeFloat3 ground;
    if (GetGroundUnderCursor(&ground)) {
        ghost->SetPosition(SnapGhostPosition(ground, player->FootprintWidth, player->FootprintDepth,
                                             player->AddingRotation));
    }
    // The ghost's animated parts (mill sails, smoke) move as on a placed building.
    UpdateAssemblyAnimations(ghost, frameTime, "CMVPlayer::UpdateBuildingPlacement");
    QE_Assembly::UpdateAssembly(ghost, frameTime, true, nullptr);
    if (GameGlobal.PlacementGridModel && !GameGlobal.PlacementGridModel->IsShown()) {
        GameGlobal.PlacementGridModel->ShowAssembly(true, 2);
    }

    if (QE_Assembly* plane = player->PlacementGhost2) {
        plane->SetPosition(ghost->Position +
                           PlacementOverlayOffset(player->AddingRotation, player->FootprintWidth, player->FootprintDepth));
        QE_Assembly::UpdateAssembly(plane, frameTime, true, nullptr);
        PlacementFootprint footprint;
        footprint.W = player->FootprintWidth;
        footprint.D = player->FootprintDepth;
        footprint.Rotation = player->AddingRotation;
        if (t && t->WaterBuilding) {
            footprint.Water = true;
            footprint.Land = { t->GroundPart[0], t->GroundPart[1], t->GroundPart[2], t->GroundPart[3] };
            footprint.WaterPart = { t->WaterPart[0], t->WaterPart[1], t->WaterPart[2], t->WaterPart[3] };
        }
        const qeFloat3 g = ghost->Position;
        const qeInt2 min((int32_t)(g.x - (float)w / 2.0f), (int32_t)(g.z - (float)d / 2.0f));
        const qeInt2 max((int32_t)(g.x + (float)w / 2.0f), (int32_t)(g.z + (float)d / 2.0f));
        FillPlacementGrid(GameGlobal.PlacementGrid, footprint, min, max, GameTileFlags, nullptr);
        UploadPlacementGrid(GameGlobal.PlacementGrid);
        if (!plane->IsShown()) {
            plane->ShowAssembly(true, 2);
        }
        QE_Assembly::UpdateAssembly(plane, frameTime, true, nullptr);
    }
    if (QE_Assembly* mask = player->RadiusMask) {
        if (QueryFieldInt(BUILDING_KIND_TABLE, kind, 11) == 1 && !mask->IsShown()) {
            mask->ShowAssembly(true, 2);
        }
        if (mask->IsShown()) {
            mask->SetPosition(ghost->Position + qeFloat3(0.0f, 0.1f, 0.0f));
            QE_Assembly::UpdateAssembly(mask, frameTime, true, nullptr);
        }
    }
    if (player->SelectionRadiusMask && player->SelectionRadiusMask->IsShown()) {
        QE_Assembly::UpdateAssembly(player->SelectionRadiusMask, frameTime, true, nullptr);
    }
    SetHintWithId(QEngine, PLACEMENT_HINT, 0);
}
