#pragma once
// The player object of the player tools: it begins with the city's player record and
// holds the weather of the game. The tools' own members come with the tools.

#include "QE_Actor.h"
#include "Morvane_CityRecords.h"
#include "Morvane_Weather.h"
#include "Morvane_RoadSegments.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_SocialPolicies.h"

class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;
class CMVOrvaneHuman;

class QE_Assembly;

const int32_t PLAYER_ROAD_MARKER_COUNT = 32;   // legs of a road the road tool shows at most
const int32_t PLAYER_LINE_MAX_SEGMENTS = 44;   // middle pieces of a bridge or fence in placement

// The placement tools of the player, in the order the game update walks them.
enum EPlacementTool : int32_t {
    TOOL_BUILDING, TOOL_ROAD, TOOL_PLAZA, TOOL_FIELD, TOOL_ORCHARD, TOOL_ANIMAL_PEN, TOOL_FENCE, TOOL_BRIDGE,
    TOOL_CLEAR, PLACEMENT_TOOL_COUNT
};

// One placement tool as the game update sees it: the tools' own code sets these.
struct PlacementTool {
    uint8_t      Active = 0;                   // the tool is chosen
    uint8_t      Placing = 0;                  // in its placing step (a drag or a placed preview)
    QE_Assembly* Preview = nullptr;            // the preview model, hidden when the tool is cancelled
};

class CMVPlayer : public CMVOrvanePlayer {
public:
    CWeatherManager Weather;
    PlacementTool   Tools[PLACEMENT_TOOL_COUNT];
    uint8_t         TownCentrePlacement = 0;   // the building tool places the town centre
    int32_t         AddingTemplateIndex = -1;  // the building kind the building tool places (its template index)
    int32_t         AddingRotation = 0;        // quarter turns of the placement, 0 to 3
    int32_t         FootprintWidth = 0;        // the kind's footprint in its own orientation
    int32_t         FootprintDepth = 0;
    int32_t         ActiveToolType = 0;        // 0..6: the cursor shape of the tool over the world
    qeFloat2        RightPressPosition;        // where the right button went down, for the click test
    qeFloat2        FieldRightPressPosition;   // the field tool keeps its own
    QEActor*        SelectedLair = nullptr;    // cleared by the world when the lair is removed
    uint8_t         ResMarkLimitReached = 0;   // the marking went past its limit; the speed bar takes it down
    CContainer<RoadSegment> Roads;             // the built road segments, one per leg the road tool lays
    GlobalBonusManager GlobalBonuses;          // the city's bonuses, set up with each city
    CContainer<UnlockedPolicyName> UnlockedPolicies{ 16, 16 };   // policy keynames research made adoptable

    // The tools' state. A tool's on-flag is Tools[..].Active (the building tool's is the
    // "adding a building" flag, the area tool's is on while AreaToolMode is not 0); the game
    // update's right-click cancel and the cursor read them there.
    QE_Assembly* PlacementGhost = nullptr;     // the building being placed, as it will stand
    QE_Assembly* PlacementGhost2 = nullptr;    // the placement-grid plane under it, turned with it
    QE_Assembly* RadiusMask = nullptr;         // work radius of the ghost
    QE_Assembly* SelectionRadiusMask = nullptr;   // work radius of the selected building
    QE_Assembly* SizeMarker = nullptr;         // footprint plane of the farm, orchard and pen tools
    QE_Assembly* PlazaSizeMarker = nullptr;
    QE_Assembly* SelectMarker = nullptr;       // rectangle of the area tool
    int32_t      FieldMinWidth = 1;
    int32_t      FieldMinDepth = 1;
    int32_t      FieldMaxWidth = 32;
    int32_t      FieldMaxDepth = 32;
    int32_t      FieldDragState = 0;           // 1 while a field rectangle is dragged
    int32_t      DragStartX = 0;               // tile where a field or road drag began
    int32_t      DragStartZ = 0;
    float        FieldUsablePercent = 0.0f;
    // The rectangle the field, plaza or area tool is dragging (width x depth in tiles) and the
    // field family being dragged (0 crop field, 1 orchard, 2 pen); the tooltips read them.
    qeInt2       DraggedAreaSize = qeInt2(0, 0);
    int32_t      FieldDragFamily = 0;
    qeInt2       PlazaMinSize = qeInt2(2, 2);
    qeInt2       PlazaMaxSize = qeInt2(20, 20);
    int32_t      PlazaDragState = 0;
    qeInt2       PlazaDragStart;
    int32_t      PlazaTemplateIndex = -1;      // row of the plaza table
    int32_t      BridgeMaxSegments = PLAYER_LINE_MAX_SEGMENTS;
    int32_t      BridgeDragState = 0;
    CMVOrvaneBridge BridgeInPlacement;
    qeInt2       BridgeStart;
    int32_t      BridgeLength = 0;
    uint8_t      BridgeOverWater = 0;
    uint8_t      BridgeEndsValid = 0;
    int32_t      FenceKindIndex = -1;          // building kind under which a finished fence is made
    int32_t      FenceMaxSegments = PLAYER_LINE_MAX_SEGMENTS;
    int32_t      FenceDragState = 0;
    CMVOrvaneFence FenceInPlacement;
    qeInt2       FenceStart;
    int32_t      FenceLength = 0;
    uint8_t      FenceValid = 0;
    int32_t      AreaToolMode = 0;             // 0 off; the marking, unmarking and demolition modes
    int32_t      AreaDragState = 0;
    uint8_t      AreaTooFar = 0;
    qeFloat3     AreaRectCentre;               // where the area marker stands
    CContainer<QE_Assembly> RoadMarkers;       // one per leg of the dragged road, owned
    int32_t      RoadKind = 0;                 // 1 stone road, otherwise dirt
    int32_t      RoadDragState = 0;            // 1 while a road is dragged
    qeFloat2     RoadCancelPressPosition;
    CContainer<qeInt2> RoadPath;               // corner tiles of the dragged road, rebuilt every frame
    uint8_t      CityStartFlags[2] = {};       // cleared when a city starts; read by the game camera
    // Requests the per-frame update serves: rehouse the homeless and the families, reconcile
    // the professions with the workplaces, recount the class needs.
    uint8_t      RehouseRequested = 0;
    uint8_t      ProfessionsChanged = 0;
    // The worker places of each profession (the worker distribution recomputes them; not
    // saved), with the number of entries: 0 until the first distribution.
    int32_t      ProfessionQuota[PROFESSION_COUNT] = {};
    int32_t      ProfessionQuotaCount = 0;
    uint8_t      ClassStatsRequested = 0;
    // Buildings of kinds 33, 36 and 74 (any state), recounted by the monthly population step.
    int32_t      Kind33Count = 0;
    int32_t      Kind36Count = 0;
    int32_t      Kind74Count = 0;
    float        FoodConsumptionGrowth = 0.0f; // the yearly growth of what the households eat
    float        LuxuryConsumptionGrowth = 0.0f;

    // The selection (Morvane_Selection.cpp).
    CMVOrvaneProductionBuilding* SelectedBuilding = nullptr;
    CMVOrvaneFarm*      SelectedFarm = nullptr;
    CMVOrvaneOrchard*   SelectedOrchard = nullptr;
    CMVOrvaneAnimalPen* SelectedAnimalPen = nullptr;

    CMVPlayer();
    ~CMVPlayer();
    CMVPlayer(const CMVPlayer&) = delete;
    CMVPlayer& operator=(const CMVPlayer&) = delete;

    void ClearCityStartFlags();

    // Selecting highlights the object, asks for its window and shows the work radius of a
    // building; none undoes it (Morvane_Selection.cpp).
    void SelectBuilding(CMVOrvaneProductionBuilding* building);
    // The radius marker around a building whose kind shows one (column 11 of the selection
    // table is 1), scaled to the kind's radius; hidden for any other kind.
    void ShowSelectionRadius(const CMVOrvaneProductionBuilding* building);
    void SelectFarmField(CMVOrvaneFarm* field);
    void SelectOrchard(CMVOrvaneOrchard* orchard);
    void SelectAnimalPen(CMVOrvaneAnimalPen* pen);
    void SelectHuman(CMVOrvaneHuman* villager);
    // Families trade houses to live nearer their workplaces (Morvane_HouseSwaps.cpp).
    void SwitchFamilyHouses();
};
