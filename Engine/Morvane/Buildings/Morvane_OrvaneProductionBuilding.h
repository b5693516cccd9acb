#pragma once
// The production buildings: every house, workshop, service, trade and storage building
// of the city, with the lists of villagers, trees, stones and piles that it works with.

#include "Morvane_Inventory.h"
#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "Morvane_RecordLists.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_CityStock.h"

#include <cstdint>

class CMVOrvaneTree;
class CMVOrvaneStone;
class CMVOrvaneResourceInWorld;
class CMVOrvaneFence;
class CMVOrvaneBuildingCutScene;
class CMVSoundEmitter;
class CProductionBuildingTemplate;
class QE_Assembly;
struct CurveTrail;

const uint8_t KIND_PRODUCTION_BUILDING = 28;
const int32_t BUILDING_STATE_COMPLETE  = 8;

// One build item: a material still to deliver to the site.
struct BuildingItem {
    int32_t          ResourceKind = 0;         // resource row
    int32_t          Required = 0;             // amount required
    float            Factor = 1.0f;
    int32_t          Delivered = 0;
    CMVOrvaneHuman*  Carrier = nullptr;        // villager bringing it, null when none
    int32_t          CarrierId = -1;
};

// A product of the selected production line: yearly amounts for the wanted workers, per
// worker and for the current workers.
struct ProductionEntry {
    int32_t Resource = 0;
    int32_t YearlyWanted = 0;
    int32_t YearlyPerWorker = 0;
    int32_t YearlyCurrent = 0;
    float   YieldFactor = 0.0f;                // what the window's row multiplied the amounts with
};

// An input of the selected production line: the product's amounts, then what the supply
// requests found (satisfied, the quantity to request).
struct UpkeepEntry {
    int32_t Resource = 0;
    int32_t YearlyWanted = 0;
    int32_t YearlyPerWorker = 0;
    int32_t YearlyCurrent = 0;
    uint8_t Satisfied = 0;
    int32_t RequestQuantity = 0;
    int32_t One = 1;
};

// One standing trade order of a trading building.
struct TradeDealSlot {
    int32_t Mode = 0;                          // 0 keep at target, 1 only buy, else only sell
    int32_t Resource = -1;                     // -1 an empty slot
    float   Target = 0.0f;
};
struct TradeDeal {
    float   DealQuantity = 100.0f;
    float   DealQuantityBonus = 0.0f;          // upgrade bonus "TRADE_VOLUME"
    uint8_t DealEnabled = 1;
    int32_t DealDays = 0;
    int32_t DealInterval = 30;
    CContainer<TradeDealSlot> DealSlots{ 0, 4 };
};

// A bonus link with a neighbouring building, farm, orchard or pen.
struct BuildingLink {
    QEActor* Other = nullptr;
    int32_t  OtherId = -1;                     // -1 until relinked after loading
    int32_t  BonusKind = 0;
    float    Value = 0.0f;
};

// A ship cargo record: resource row and amount.
struct ShipCargoEntry {
    int32_t Resource = 0;
    int32_t Amount = 0;
};

class TerrainChunk;
class CMVOrvaneSceneryAnimal;

class CMVOrvaneProductionBuilding : public QEActor {
public:
    float    ProductionValue = 0.0f;           // a year's products minus a year's upkeep at list prices
    int32_t  BuildingType = 0;                 // row of the building table
    int32_t  CurrentStage = 0;                 // stage shown of the first building stage; the last is finished
    int32_t  BuildingState = 0;                // 1 new site, 2 clearing, 3, 4 ordering, 5 under way, 6 builders, 7 stages, 8 complete, 9 missing
    float    StageTimer = 0.0f;                // time left in the current stage
    float    Efficiency = 100.0f;              // percent
    int32_t  ProductionLine = 0;               // selected line of the template
    int32_t  BuildersNeeded = 1;
    qeFloat3 FootprintMin;                     // centre of the first footprint tile
    qeFloat3 FootprintMax;                     // centre of the last footprint tile
    float    BuildProgress = 0.0f;             // CurrentStage / (stage count - 1)
    uint8_t  Paused = 0;
    uint8_t  Priority = 0;
    uint8_t  ConstructionArmed = 0;            // a press on its construction marker waits for the release there
    int32_t  MaxInmates = 6;
    float    InmateTaxes = 0.0f;
    int32_t  InmateSentiments[10] = {};
    int32_t  InmateHappiness = 0;
    uint8_t  InmatesChanged = 0;
    uint8_t  PanelDirty = 0;
    int32_t  WorkerDays = 0;
    int32_t  MaxWorkers = 0;                   // template Slots + WorkerSlotsBonus
    uint8_t  HasOutput = 0;
    int32_t  OutgoingCarriers = 0;             // villagers sent to take the output away
    float    TakeOutPause = 0.0f;              // seconds before the next carrier may take output
    uint8_t  ProductionRefreshed = 0;
    int32_t  IncomingCarriers = 0;
    int32_t  RefreshCount = 0;
    int32_t  WorkerSlotsBonus = 0;             // upgrade bonuses, by their names
    float    UpkeepBonus = 0.0f;
    float    InventorySpaceBonus = 0.0f;
    float    ProductionBonus = 0.0f;
    int32_t  PlantingBonus = 0;
    float    WinterProductionBonus = 0.0f;
    float    LeatherProductionBonus = 0.0f;
    float    VenisonProductionBonus = 0.0f;
    float    HerbsGatheringBonus = 0.0f;
    float    ToolsUpkeepBonus = 0.0f;
    float    RiverProductionBonus = 0.0f;
    float    GoldPerHouseBonus = 0.0f;
    int32_t  IdleDays = 0;
    float    InsulationUpkeepBonusFactor = 0.0f;
    uint8_t  ProductionRunning = 1;
    int32_t  ProductionStatus = 0;
    float    NeighbourBonus = 0.0f;            // bonus kind 3 from neighbours
    float    NeighbourBonus29 = 0.0f;
    float    NeighbourBonus30 = 0.0f;
    float    NeighbourBonus32 = 0.0f;
    float    NeighbourBonus31 = 0.0f;
    float    NeighbourBonus33 = 0.0f;
    float    NeighbourBonus34 = 0.0f;
    float    HouseTaxes = 0.0f;
    float    TaxRemainder = 0.0f;
    int32_t  WantedWorkers = 0;
    int32_t  ServiceValues[15] = {};           // 1 "SAFETY", 4 "RELIGION", 10 "HAPPINESS"
    CContainer<int32_t>                   UpgradeLevels{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };   // one per template upgrade, at most 4
    CContainer<BuildingItem>              BuildingItems{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CRefContainer<CMVOrvaneHuman>         HumanBuilderAttached{ 4, 4 };
    ActorIdList                           HumanBuilderAttachedIds{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CRefContainer<CMVOrvaneHuman>         PreBuildCarriers{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    ActorIdList                           PreBuildCarrierIds{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CRefContainer<CMVOrvaneHuman>         Workers{ 4, 4 };
    ActorIdList                           WorkerIds{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CRefContainer<CMVOrvaneTree>          TreesNeadToCutBeforeBuild{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    ActorIdList                           TreeIds{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CRefContainer<CMVOrvaneStone>         StonesNeadToCutBeforeBuild{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    ActorIdList                           StoneIds{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CRefContainer<CMVOrvaneResourceInWorld> BuildingResources{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    ActorIdList                           BuildingResourceIds{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CContainer<InventoryItem>            Inventory{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CContainer<InventoryItem>            ExportInventory{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };   // products waiting for carriers
    CGrowableArray<int32_t>               ExportResourceSortList;
    CContainer<UpkeepEntry>               UpkeepEntries{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CContainer<ProductionEntry>           ProductionEntries{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CRefContainer<CMVOrvaneHuman>         Inmates{ 8, 4 };
    ActorIdList                           InmateIds{ 8, 4 };
    int32_t  TreesCutThisMonth = 0;
    int32_t  TreesCutLastMonth = -1;
    // The production lines the player may choose: line 0 (and 1 for kind 15) at creation,
    // then every line research unlocks for the kind (the production-bonus list of saves).
    CContainer<int32_t>                   UnlockedProductionLines{ 2, 2 };
    float    SchoolSeatsBonus = 0.0f;
    int32_t  Variant = 0;                      // model variant of every stage
    float    LifeTime = 5.0f;
    uint8_t  HasFence = 0;
    CMVOrvaneFence* Fence = nullptr;           // owned segments of a wall
    int32_t  TradeCargo = 0;
    float    TradeCargoBonus = 0.0f;
    float    ShipTravelDays = 60.0f;
    float    ShipDaysElapsed = 0.0f;
    float    ShipTimeBonus = 0.0f;
    int32_t  ShipUnderway = 0;
    CContainer<ShipCargoEntry>            ShipCargo{ 8, 4 };
    int32_t  ForesterMode = 0;
    uint8_t  FootprintMarked = 0;              // a stage's hole is in the tile flags (bit 5)
    TradeDeal TradeDeals;                      // standing trade orders
    uint8_t  TempEffectActive = 0;
    float    TempEffectMonthsLeft = 0.0f;
    float    TempEffectFactor = 0.0f;
    int32_t  HatterBonus = 0;
    int32_t  ScoutBonus = 0;
    CProductionBuildingTemplate* Template = nullptr;   // shared, never freed here
    float    Radius = 0.0f;                    // influence radius
    // The footprint in tiles: FootprintX is the width along x, FootprintZ the depth along z.
    int32_t  FootprintX = 1;
    int32_t  FootprintZ = 1;
    void*    SoundPoint = nullptr;             // the building's point in its sound point group
    void*    SoundGroup = nullptr;
    int32_t  WorkerProfession = 0;             // the template's SlotProfession
    float    BellSwing = 0.0f;
    CContainer<qeFloat3>                  WorkPositions{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };   // world positions of the template's build positions
    uint8_t  KeepFootprint = 0;
    QE_Assembly* FireAssembly = nullptr;
    QE_Assembly* RuinAssembly = nullptr;
    QE_Assembly* WinterAssembly = nullptr;     // child "WINTER" of the main assembly
    CRefContainer<QE_Assembly>            OccupiedAssemblies{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };   // children "OCUPIED" of the main assembly
    CContainer<CMVOrvaneBuildingCutScene> CutScenes{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    CContainer<BuildingLink>              NeighbourLinks{ 2, 2 };
    CContainer<BuildingLink>              FarmLinks{ 1, 1 };
    CContainer<BuildingLink>              OrchardLinks{ 1, 1 };
    CContainer<BuildingLink>              PenLinks{ 1, 1 };
    int32_t  ServiceBuildingsCount = 0;
    uint8_t  BonusApplyPending = 0;
    int32_t  SeatsPerWorker = 10;
    int32_t  Pupils = 0;
    int32_t  CatalogueRow = 0;
    int32_t  CatalogueCategory = 0;
    float    HeatingFactor = 0.0f;
    uint8_t  IsHouse = 0;
    uint8_t  HasLoadedInhabitant = 0;          // a villager read from the save lives here
    int64_t  ChunkIndex = -1;                  // (column, row) of the terrain chunk under the centre
    TerrainChunk* Chunk = nullptr;
    CContainer<CurveTrail>                CommuteLines{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    int32_t  AgeMonths = -1;
    int32_t  CollapseAfterMonths = -1;
    int32_t  CollapseMonths = -1;
    int32_t  CollapseLength = -1;
    uint8_t  Collapsing = 0;
    uint8_t  Ageing = 0;
    uint8_t  Burnt = 0;
    int32_t  BurntMonths = -1;
    CRefContainer<CMVOrvaneSceneryAnimal> SceneryAnimals{ 150, 150, CONTAINER_ALLOCATE_ON_FIRST_USE };
    uint8_t  WinterLooks = 0;
    int32_t  SoldierMax = 20;
    int32_t  SoldierCount = 0;
    int32_t  DaysSinceSoldier = 0;
    int32_t  SoldierInterval = 30;

    qeFloat3 FenceEnd;                         // a wall's far end and step direction, as placed
    qeFloat3 FenceDirection;
    int32_t  SavedValue = 0;                   // kept with the building in saves, not otherwise used
    int32_t  EffectBase = 0;                   // a timed effect's base and bonus, kept in saves
    float    EffectBonus = 0.0f;
    int32_t  BarracksValue = 0;
    int32_t  Volunteers = 0;

    int32_t  AssemblyRefreshCount = 0;         // refreshes of the model by the assembly thread
    bool     LeftOutOfShowAll = false;         // its model keeps its own visibility when every building's is hidden or shown
    // An upgrade waits to be carried out: the house keeps its family until it is done. The
    // upgrades bought so far apply at once, so nothing raises it yet.
    uint8_t  UpgradePending = 0;
    // Taken out of use by a script: no family is housed here while it is set (the building's
    // upgrade window clears it).
    uint8_t  OutOfUse = 0;
    // Houses: how much the household misses a variety of goods (0, 0.4, 0.6 or 1.0), set by the
    // weekly goods supply of an adult and read by the luxury needs.
    float    LuxuryVarietyPenalty = 0.0f;
    // The job assignment's bookkeeping: seconds since the building last had a carrier sent
    // (advanced by the building tick), how often a far carrier was put off, whether the
    // building takes workers at all, and its share of the profession's headcount from the
    // worker distribution. (A wall's builders follow the walk kept in its fence.)
    float    AssignmentTimer = 0.0f;
    int32_t  DeferralCount = 0;
    int32_t  WorkersWanted = 0;
    int32_t  AssignedWorkers = 0;
    // The weekly social impact: one bonus fraction per satisfaction index (the last for an
    // impact on all ten), a market's base income per house served, and what the last pass
    // counted (recounted by every pass, not saved).
    float    ImpactBonus[11] = {};
    float    BaseIncomePerHouse = 0.0f;
    float    TaxIncome = 0.0f;
    float    BaseIncome = 0.0f;
    int32_t  HousesServed = 0;
    int32_t  AdultsServed = 0;

    CMVOrvaneProductionBuilding();
    ~CMVOrvaneProductionBuilding() override;

    void UpdateBuildingAssembly();             // refreshes the model; assembly thread
};

// What the creation needs of the game around it: the calendar, the city's lists and
// records. The game installs them; a null entry is skipped.
struct BuildingServices {
    float (*DayLength)() = nullptr;                             // seconds of a game day
    void  (*SetupFromTemplate)(CMVOrvaneProductionBuilding* building) = nullptr;
    void  (*EnableRequirementInList)(const wChar* name) = nullptr;
    void  (*SetTownHallLevel)(int32_t level) = nullptr;
    void  (*AppendResearchedProductionLines)(CMVOrvaneProductionBuilding* building) = nullptr;
    void  (*RebuildPlacementPreview)() = nullptr;              // the player's preview takes the next variant
    CMVSoundEmitter* (*SoundPointGroup)(const wChar* name) = nullptr;   // the world's sound point group of that name
    void  (*SetBellPosition)(const qeFloat3& position) = nullptr;   // where the city's bell rings from
    void  (*ReportTutorialObjective)(int32_t objective) = nullptr;   // the tutorial's step of that number is done
    void  (*PaintMinimap)(CMVOrvaneProductionBuilding* building) = nullptr;   // its footprint on the HUD's minimap
    // The city's worker distribution: a new distribution, the headcount of a profession (null
    // outside the table), its job places, and the flag that the professions changed.
    void     (*DistributeWorkers)() = nullptr;
    int32_t* (*ProfessionHeadcount)(int32_t profession) = nullptr;
    int32_t  (*ProfessionJobPlaces)(int32_t profession) = nullptr;
    void     (*LowerProfessionJobPlaces)(int32_t profession) = nullptr;   // a workplace of it is gone
    void     (*ProfessionsChanged)() = nullptr;
};
extern BuildingServices BuildingServicesTable;

extern float HouseLifetimeMonths;
extern int32_t TutorialHousesToBuild;          // the tutorial's houses still to build; each house placed lowers it                // the bell towers' sound slot, -1 when the sounds have none              // grows by 0.25 with every ageing house placed

const int32_t BUILDING_CATALOGUE_TABLE = 60;

/*
Places a constructed building: model of its stage, footprint, site, build items and the
values its template gives. `variant` below 0 takes the template's next variant; `state`
is 0 for a new site (7 beyond stage 0), a restored building's saved state otherwise.
*/
void CreateCityProductionBuilding(CMVOrvaneProductionBuilding* building, int32_t type, const qeFloat3& position,
                                  const qeMatrix& rotation, int32_t stage, bool isNew, const qeFloat3& endPosition,
                                  const qeFloat3& direction, int32_t variant, int32_t state);
