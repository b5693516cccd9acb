#pragma once
// What the player's selection, rectangle, line and area tools read and change of the game
// around them. The game fills the service table and, each frame, a tool input record and
// a record of the world lists; the tools themselves keep their state in the player object.
// Main thread only.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVPlayer;
class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;
class CMVOrvaneHuman;
class CMVOrvaneLair;
class CMVOrvaneBridge;
class CMVOrvaneFence;
class CMVOrvaneForestPlant;
class CProductionBuildingTemplate;
class CityTreeList;
class CityStoneList;
class QEActor;
class QE_Assembly;
struct PlazaTemplate;
struct FenceTemplate;
struct BridgeTemplate;

// The game's side of the tools; a null entry is skipped (tests leave most of them null).
struct PlayerToolServices {
    void (*QueuePanelRequest)(uint8_t show, int32_t panel) = nullptr;
    void (*DeleteBuildingDisplayObjects)(CMVOrvaneProductionBuilding* building) = nullptr;
    // The villagers' own selection (its display objects and highlight); null clears it.
    void (*SelectVillager)(CMVOrvaneHuman* villager) = nullptr;
    CMVOrvaneHuman* (*SelectedVillager)() = nullptr;
    void (*QueueBuildingRemoval)(QEActor* building) = nullptr;    // the world's removal of a building
    void (*RemoveWorldObject)(QEActor* object) = nullptr;         // the world's removal, no delay
    void (*IncrementStat)(int32_t index) = nullptr;
    void (*TutorialEvent)(int32_t action) = nullptr;
    void (*ClearRoads)(const qeFloat3& centre, int32_t width, int32_t depth) = nullptr;
    // Clears the tile flag kinds 1 and 2 (site and building) over the rectangle.
    void (*FreeTiles)(const qeFloat3& centre, int32_t width, int32_t depth) = nullptr;
    CMVOrvaneProductionBuilding* (*NearestStockBuilding)(const qeFloat3& position) = nullptr;
    const CProductionBuildingTemplate* (*TemplateOf)(int32_t kind) = nullptr;
    void (*SetHint)(int32_t kind, int32_t value) = nullptr;
    void (*SetHintText)(int32_t kind, const wChar* key) = nullptr;
    // The tile flag word of the tile containing (x, z); false outside the map.
    bool (*TileFlags)(int32_t x, int32_t z, int32_t* flags) = nullptr;
    // Lays the plaza kind over the world rectangle.
    void (*LayPlaza)(const qeFloat3& from, const qeFloat3& to, int32_t kind) = nullptr;
    // Creates a farm field (0), orchard (1) or pen (2) at the centre; it pays its cost.
    void (*CreateField)(int32_t family, const qeFloat3& centre, int32_t width, int32_t depth) = nullptr;
    // The cost per tile of a field family's first template: {resource kind, cost}.
    int32_t (*FieldCostList)(int32_t family, const int32_t** kinds, const float** costs) = nullptr;
    // The pens' fence prototype, which the pen tool shows as its preview, and its layout for a
    // W x D footprint at the position (moved when the fence is cut to its largest size), the
    // signs telling from which side the drag came.
    QE_Assembly* (*PenFencePreview)() = nullptr;
    void (*ArrangePenFence)(qeFloat3* position, int32_t sizeX, int32_t sizeZ, int32_t signX, int32_t signZ) = nullptr;
    // Whether post `segment` of a placed fence lets a new line cross it; null: every post does.
    bool (*FencePostCrossable)(const CMVOrvaneFence* fence, uint32_t segment) = nullptr;
    void (*ClearFoliage)(float x0, float x1, float z0, float z1) = nullptr;
    // Fewer than 2: nobody was gathering at the plant.
    int32_t (*ReleaseGatherers)(QEActor* object) = nullptr;
    CMVOrvaneBridge* (*CreateBridge)(int32_t startX, int32_t startZ, int32_t endX, int32_t endZ, int32_t kind) = nullptr;
    CMVOrvaneProductionBuilding* (*CreateFenceBuilding)(int32_t kind, const qeFloat3& end, const qeFloat3& start) = nullptr;
};
extern PlayerToolServices PlayerToolServicesTable;

// The world lists the tools walk, borrowed from the game.
struct PlayerToolWorld {
    CContainer<CMVOrvaneFarm>*        Farms = nullptr;
    CContainer<CMVOrvaneOrchard>*     Orchards = nullptr;
    CContainer<CMVOrvaneAnimalPen>*   AnimalPens = nullptr;
    CContainer<CMVOrvaneLair>*        Lairs = nullptr;
    CContainer<CMVOrvaneBridge>*      Bridges = nullptr;
    CContainer<CMVOrvaneFence>*       Fences = nullptr;
    CContainer<CMVOrvaneProductionBuilding>* Walls = nullptr;   // the city's buildings: the walls among them carry fences
    CContainer<CMVOrvaneForestPlant>* ForestPlants = nullptr;
    CContainer<CMVOrvaneHuman>*       Villagers = nullptr;
    CContainer<PlazaTemplate>*        PlazaTemplates = nullptr;
    CContainer<FenceTemplate>*        FenceTemplates = nullptr;
    CContainer<BridgeTemplate>*       BridgeTemplates = nullptr;
    CityTreeList*                     Trees = nullptr;
    CityStoneList*                    Stones = nullptr;
    int32_t*                          MarkedResourceCount = nullptr;   // trees and stones marked
    int32_t                           RefundSetting = 0;   // 0 none, 1 half, else full
    uint8_t                           RenderBuildings = 1; // the developer switch "CHB_REND_BUILDINGS"
};

// The mouse of this frame as the tools see it. A tool that uses the click clears
// LeftPressed; the game then takes the click away from every later handler.
struct PlayerToolInput {
    uint8_t  LeftPressed = 0;
    uint8_t  LeftReleased = 0;
    uint8_t  OverWorld = 0;                    // the cursor is over the game view, not a panel
    qeFloat3 RayStart;                         // the camera
    qeFloat3 RayEnd;                           // 6000 along the pick ray
    qeFloat3 Ground;                           // the pick ray on the plane y = 0
};

// The placement overlay: 130 x 130 cells, cell (i, j) of a footprint at (i + 1) + (j + 1) x 130
// so that a border of one cell stays 0. 1 free, 4 blocked (2 and 3 belong to water buildings).
const int32_t OVERLAY_GRID_SIZE = 130;
struct PlacementOverlayGrid {
    int32_t Cells[OVERLAY_GRID_SIZE * OVERLAY_GRID_SIZE] = {};
    void    Clear();
    void    Set(int32_t i, int32_t j, int32_t value);
    int32_t Get(int32_t i, int32_t j) const;
};
// The grid into the overlay texture; the game's upload (null in tests).
extern void (*UploadPlacementOverlay)(const PlacementOverlayGrid* grid);
// The tile flags of tile (x, z) through the service, else the game terrain's word at the
// tile's far corner; 0 off the map.
int32_t PlayerToolTileFlags(int32_t x, int32_t z);

// The ground point of the pick ray: its meeting with the plane y = 0.
qeFloat3 GroundPointOfRay(const qeFloat3& start, const qeFloat3& end);
