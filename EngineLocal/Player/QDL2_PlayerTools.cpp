// The game's side of the player tools of Engine/Morvane/Player.
#include "QDL2_PlayerTools.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_FieldBuildingTemplates.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameState.h"
#include "QDL2_PendingServices.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_PenServices.h"
#include "QDL2_StockServices.h"
#include "QDL2_ScriptServices.h"
#include "Dunmarrow3GamePanels.h"
#include "Dunmarrow3Stats.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_AreaTool.h"
#include "Morvane_ClickSelection.h"
#include "Morvane_RectangleTools.h"
#include "Morvane_LineTools.h"
#include "Morvane_ToolDrags.h"
#include "Dunmarrow3FrameUpdates.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_Foliage.h"
#include "QDL2_BuildingServices.h"
#include "Morvane_Selection.h"
#include "Morvane_RoadSegments.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"

#include <cmath>
#include <vector>

namespace {

// While any one of these panels is visible, Blocked returns true, and click selection gets that as
// its Blocked flag for the frame.
const int32_t BLOCKING_PANELS[] = { 34, 36, 35, 51, 56, 37, 30 };

// The old villager's selection is cleared before the pointer moves on, because afterwards nothing
// here would still refer to it. Selecting the same villager again clears nothing, and null clears
// the old one and leaves none selected.
void SelectVillager(CMVOrvaneHuman* villager)
{
    if (SelectedResident && SelectedResident != villager) {
        SelectedResident->ClearSelection(1);
    }
    SelectedResident = villager;
}
CMVOrvaneHuman* CurrentVillager() { return SelectedResident; }
void IncrementGameStat(int32_t index) { IncrementStat(GameGlobal.StatisticsA, index); }
void ClearRoads(const qeFloat3& centre, int32_t w, int32_t d) { ClearRoadsInArea(centre, w, d); }
// Both flags are written over the same centre and size, so a freed tile does not keep one of them
// while losing the other.
void FreeTiles(const qeFloat3& centre, int32_t w, int32_t d)
{
    SetTerrainTileFlags(GetTerrain(), centre, w, d, 0, 0);   // building
    SetTerrainTileFlags(GetTerrain(), centre, w, d, 5, 0);   // building area
}
// Only x and z are passed on; the height of the two corners plays no part.
void LayPlaza(const qeFloat3& from, const qeFloat3& to, int32_t kind)
{
    AddCityPlazaTiles(GetCityPlazas(), qeFloat2(from.x, from.z), qeFloat2(to.x, to.z), kind);
}
// A farm field, an orchard or a pen is made in the city's list, which takes its per-tile cost.
void CreateField(int32_t family, const qeFloat3& centre, int32_t w, int32_t d)
{
    // Each known family returns from its own branch, so the log line at the end is reached only
    // for an unknown family, and then nothing is created.
    if (family == FIELD_FARM) {
        AddCityFarm(&GameGlobal.FarmFields, centre, w, d, 0);
        return;
    }
    if (family == FIELD_PEN) {
        CreateGameAnimalPen(centre, w, d);
        return;
    }
    if (family == FIELD_ORCHARD) {
        CreateGameOrchard(centre, w, d);
        return;
    }
    LogMessage(L"Error! CreateField %d at (%0.1f, %0.1f) %d x %d: no field list to create it in", family,
               (double)centre.x, (double)centre.z, w, d);
}
// The per-tile cost of the family's first template, copied into two arrays the rectangle
// tool reads while it checks the stock; 0 entries for a family without templates.
int32_t FieldCostList(int32_t family, const int32_t** kinds, const float** costs)
{
    // The arrays are static so that the returned pointers outlive the call. They stay good only
    // until the next call, which clears and refills both, so a caller must finish with one
    // family's costs before asking for another's.
    static std::vector<int32_t> costKinds;
    static std::vector<float> costAmounts;
    // The pen templates are the last case of the choice: they are read for whatever is neither
    // farm nor orchard.
    const CContainer<FieldBuildingTemplate>& list = family == FIELD_FARM      ? GameGlobal.FarmTemplates
                                                    : family == FIELD_ORCHARD ? GameGlobal.OrchardTemplates
                                                                              : GameGlobal.AnimalPenTemplates;
    costKinds.clear();
    costAmounts.clear();
    // An empty list or a null first template leaves both arrays empty. The count is then 0 and the
    // caller must not read through the pointers.
    if (list.ElementNum() > 0 && list[0]) {
        const CContainer<FloatResourceAmount>& perTile = list[0]->BuildCostPerTile;
        for (uint32_t i = 0; i < perTile.ElementNum(); i++) {
            costKinds.push_back(perTile[i]->ResourceId);
            costAmounts.push_back(perTile[i]->Amount);
        }
    }
    *kinds = costKinds.data();
    *costs = costAmounts.data();
    // The two arrays run in parallel: with a count of 2, entries 0 and 1 of the kinds belong to
    // entries 0 and 1 of the amounts.
    return (int32_t)costKinds.size();
}
void ClearFoliage(float x0, float x1, float z0, float z1) { GetFoliage()->ClearFoliageUnderObject(x0, x1, z0, z1); }
int32_t ReleaseGatherers(QEActor* plant) { return ReleaseGatherersFromObject(GameGlobal.Villagers.Humans, plant); }
// The field and plaza rectangles' grid goes where the building tool's goes: the markers show it.
void UploadToolGrid(const PlacementOverlayGrid* grid)
{
    // A null grid uploads nothing, so this call leaves the cells uploaded earlier as they are.
    if (grid) {
        UploadPlacementGrid(grid->Cells);
    }
}
// The end comes before the start here, and both have the same type, so the compiler will not
// notice a call that swaps them.
CMVOrvaneProductionBuilding* CreateFenceBuilding(int32_t kind, const qeFloat3& end, const qeFloat3& start)
{
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    return AddNewProductionBuilding(&GameGlobal.Player, kind, end, identity, 0, true, start, qeFloat3(0, 0, 0), -1);
}
void Hint(int32_t kind, int32_t value) { SetHintWithId(QEngine, kind, value); }
void HintText(int32_t kind, const wChar* key) { SetHintWithText(QEngine, kind, key); }

D3D11_VIEWPORT Viewport()
{
    // Built from the back buffer's present size on each call, so it follows a resize. The icon
    // test and the pick ray both use it and so agree on what a pixel is.
    return { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
}

// Projects the world point to pixels, brings it and the cursor into GUI units, and tests a square
// around the icon's centre.
bool MouseOnTradeIcon(const qeFloat3& point)
{
    if (!QEngine) {
        return false;
    }
    const CCamera& camera = QEngine->Camera;
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    const qeFloat2 p = ProjectPointToScreen(point, Viewport(), camera.Projection, camera.View, identity);
    // A scale of zero or below counts as 1, which keeps the divisions below from dividing by zero.
    const float sx = QEngine->GuiScaleX > 0.0f ? QEngine->GuiScaleX : 1.0f;
    const float sy = QEngine->GuiScaleY > 0.0f ? QEngine->GuiScaleY : 1.0f;
    const float ix = floorf(p.x) / sx, iy = floorf(p.y) / sy;
    const float mx = Input.Cursor.renderPos.x / sx, my = Input.Cursor.renderPos.y / sy;
    // With a scale of 2, an icon at pixel 400.7 is floored to 400 and becomes 200, and a cursor at
    // pixel 410 becomes 205, so they are 5 units apart. The comparisons are strict: a cursor
    // exactly TRADE_ICON_HALF away is outside.
    return mx > ix - TRADE_ICON_HALF && mx < ix + TRADE_ICON_HALF && my > iy - TRADE_ICON_HALF && my < iy + TRADE_ICON_HALF;
}

bool Blocked()
{
    for (int32_t panel : BLOCKING_PANELS) {
        if (IsPanelVisible(panel)) {
            return true;
        }
    }
    // With no listed panel open, any editor mode other than 0 still blocks.
    return GameGlobal.EditorMode != 0;
}

} // namespace

void InstallPlayerToolServices()
{
    // The table is global and each ToolFrame fills it again with the same functions, so repeated
    // calls change nothing.
    PlayerToolServices& s = PlayerToolServicesTable;
    s.QueuePanelRequest = QueuePanelRequest;
    s.DeleteBuildingDisplayObjects = DeleteBuildingDisplayObjects;
    s.SelectVillager = SelectVillager;
    s.SelectedVillager = CurrentVillager;
    s.QueueBuildingRemoval = QueueObjectRemoval;
    s.RemoveWorldObject = QueueObjectRemoval;
    s.IncrementStat = IncrementGameStat;
    s.TutorialEvent = SetTutorialEvent;
    s.ClearRoads = ClearRoads;
    s.FreeTiles = FreeTiles;
    s.SetHint = Hint;
    s.SetHintText = HintText;
    s.LayPlaza = LayPlaza;
    s.CreateField = CreateField;
    s.FieldCostList = FieldCostList;
    s.ClearFoliage = ClearFoliage;
    s.ReleaseGatherers = ReleaseGatherers;
    s.CreateFenceBuilding = CreateFenceBuilding;
    s.PenFencePreview = GameAnimalPenFencePreview;
    s.ArrangePenFence = ArrangePenFence;
    // This hook stands outside the table and has to be set separately.
    UploadPlacementOverlay = UploadToolGrid;
}

void FillPlayerToolWorld(PlayerToolWorld* world)
{
    // The lists are handed over by address, so the tools work on the live game data. The refund
    // setting and the building switch are copied values, and refilling the world for each tool
    // frame keeps them current.
    world->Farms = &GameGlobal.FarmFields;
    world->Orchards = &GameGlobal.Orchards;
    world->AnimalPens = &GameGlobal.AnimalPens;
    world->Lairs = &GameGlobal.Lairs;
    world->Bridges = &GameGlobal.Bridges;
    world->Fences = &GameGlobal.Fences;
    world->Walls = &GameGlobal.Player.ProductionBuilding;
    world->ForestPlants = &GameGlobal.ForestPlants;
    world->Villagers = &GameGlobal.Villagers.Humans;
    world->PlazaTemplates = &GameGlobal.PlazaTemplates;
    world->FenceTemplates = &GameGlobal.FenceTemplates;
    world->BridgeTemplates = &GameGlobal.BridgeTemplates;
    world->Trees = &CityTrees;
    world->Stones = &CityStones;
    world->MarkedResourceCount = &MarkedForClearingCount;
    world->RefundSetting = GameGlobal.StartSettings.DemolishRefund;
    world->RenderBuildings = QEngine->RenderBuildings;   // the developer switch "CHB_REND_BUILDINGS"
}

bool ReadPlayerToolInput(PlayerToolInput* input)
{
    if (!QEngine) {
        return false;
    }
    const CCamera& camera = QEngine->Camera;
    // The direction is normalised first so that the ray ends exactly PLAYER_PICK_LENGTH from the
    // eye.
    const qeFloat3 direction = NormalizeFloat3(GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y,
                                                                   Viewport(), camera.Projection, camera.View));
    input->LeftPressed = Input.Cursor.leftPressed;
    input->LeftReleased = Input.Cursor.leftReleased;
    input->OverWorld = GuiMouseFree ? 1 : 0;
    input->RayStart = camera.Position;
    input->RayEnd = camera.Position + direction * PLAYER_PICK_LENGTH;
    input->Ground = GroundPointOfRay(input->RayStart, input->RayEnd);
    return true;
}

namespace {

// One frame of a tool: the services, the world lists and the mouse; a click the tool used is
// taken off the mouse at the end.
struct ToolFrame {
    PlayerToolWorld World;
    PlayerToolInput In;
    uint8_t         Pressed = 0;
    bool            Ready = false;
    ToolFrame()
    {
        InstallPlayerToolServices();
        FillPlayerToolWorld(&World);
        Ready = ReadPlayerToolInput(&In);
        // Remembers the button as it was before the tool ran, for the destructor to compare with.
        Pressed = In.LeftPressed;
    }
    // The tool works on a copy of the mouse and clears LeftPressed there when it uses the click.
    // Pressed 1 with the copy now 0 means used, and only then is the real mouse cleared, so later
    // readers in the frame do not act on the same click.
    ~ToolFrame()
    {
        if (Ready && Pressed && !In.LeftPressed) {
            ::Input.Cursor.leftPressed = 0;   // the tool used the click
        }
    }
};

// The field and plaza tools share this one grid, and it keeps its contents between frames.
PlacementOverlayGrid ToolGrid;

// A tool is in its placing step while its drag runs: the back key then ends the drag rather
// than the tool, and the world takes no other action meanwhile.
void MarkPlacing(CMVPlayer* player, EPlacementTool tool, int32_t dragState)
{
    // Only drag state 1 counts as placing. Call this after the tool's update, so that it sees the
    // state the tool has just left.
    player->Tools[tool].Placing = dragState == 1 ? 1 : 0;
}

// Kind 1 gives the orchard tool and 2 the pen tool; any other value falls back to the field tool.
EPlacementTool ToolOfFieldKind(int32_t fieldKind)
{
    return fieldKind == FIELD_ORCHARD ? TOOL_ORCHARD : fieldKind == FIELD_PEN ? TOOL_ANIMAL_PEN : TOOL_FIELD;
}

} // namespace

void UpdateFieldRectangleTool(CMVPlayer* player, int32_t fieldKind)
{
    ToolFrame f;
    if (f.Ready) {
        UpdateFieldTool(player, fieldKind, &f.In, f.World, &ToolGrid);
        // All three field kinds share FieldDragState, so the kind decides which tool's Placing
        // flag receives it.
        MarkPlacing(player, ToolOfFieldKind(fieldKind), player->FieldDragState);
    }
}
void UpdatePlazaRectangleTool(CMVPlayer* player)
{
    ToolFrame f;
    if (f.Ready) {
        UpdatePlazaTool(player, &f.In, f.World, &ToolGrid);
        MarkPlacing(player, TOOL_PLAZA, player->PlazaDragState);
    }
}
void UpdateBridgeLineTool(CMVPlayer* player)
{
    ToolFrame f;
    if (f.Ready) {
        UpdateBridgeTool(player, &f.In, f.World);
        MarkPlacing(player, TOOL_BRIDGE, player->BridgeDragState);
    }
}
void UpdateFenceLineTool(CMVPlayer* player)
{
    ToolFrame f;
    if (f.Ready) {
        UpdateFenceTool(player, &f.In, f.World);
        MarkPlacing(player, TOOL_FENCE, player->FenceDragState);
    }
}
void UpdateAreaTool(CMVPlayer* player)
{
    ToolFrame f;
    if (f.Ready) {
        // The three arguments select the overload that does the work; this is not a recursive
        // call.
        UpdateAreaTool(player, &f.In, f.World);
        MarkPlacing(player, TOOL_CLEAR, player->AreaDragState);
    }
}
void UpdateClickSelection(CMVPlayer* player)
{
    ToolFrame f;
    if (f.Ready) {
        ClickSelectionScreen screen;
        // A blocked screen does not skip the update: the tool still runs and is told through the
        // flag.
        screen.Blocked = Blocked() ? 1 : 0;
        // Passed as a function, so the selection code can test whichever points it needs.
        screen.MouseOnTradeIcon = MouseOnTradeIcon;
        UpdateClickSelection(player, &f.In, f.World, screen);
    }
}

void ResetPlayerToolsForLoad(CMVPlayer* player)
{
    // This must come before the reset, which switches the tools off: afterwards Active would no
    // longer tell that a ghost needs putting away.
    if (player->Tools[TOOL_BUILDING].Active) {
        CancelBuildingPlacement();             // the ghost, its grid plane and its work radius
    }
    ResetPlayerTools(player);
}
