#pragma once
// The player object of the player tools: it begins with the city's player record and
// holds the weather of the game. The tools' own members come with the tools.

#include "QE_Actor.h"
#include "Morvane_CityRecords.h"
#include "Morvane_Weather.h"
#include "Morvane_RoadSegments.h"
#include "Morvane_GlobalBonuses.h"

class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;

class QE_Assembly;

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
    QEActor*        SelectedStone = nullptr;   // cleared by the world when the stone is removed
    QEActor*        SelectedLair = nullptr;    // cleared by the world when the lair is removed
    uint8_t         ResMarkLimitReached = 0;   // the marking went past its limit; the speed bar takes it down
    float           TimedSoundTime = 0.0f;     // seconds left of the city's timed sound; 0 none
    int32_t         TimedSoundId = -1;         // the sound stopped when that time runs out
    CContainer<RoadSegment> Roads;             // the built road segments, one per leg the road tool lays
    GlobalBonusManager GlobalBonuses;          // the city's bonuses, set up with each city

    // The building the player has selected; filled by the player tools (QDL2_PendingServices
    // until then: there is no selection to change).
    void SelectBuilding(CMVOrvaneProductionBuilding* building);
    // The selected farm field, orchard and animal pen; none clears the selection, switches
    // its highlight off and queues the hide of its window (19, 20, 21). Filled by the
    // farming (QDL2_PendingServices until then: no field can be selected yet).
    void SelectFarmField(CMVOrvaneFarm* field);
    void SelectOrchard(CMVOrvaneOrchard* orchard);
    void SelectAnimalPen(CMVOrvaneAnimalPen* pen);
};
