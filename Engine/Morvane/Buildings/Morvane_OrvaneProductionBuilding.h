#pragma once
// The production buildings: every house, workshop, service, trade and storage building
// of the city, with the lists of villagers, trees, stones and piles that it works with.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "Morvane_RecordLists.h"
#include "Morvane_OrvaneHuman.h"

#include <cstdint>

class CMVOrvaneTree;
class CMVOrvaneStone;
class CMVOrvaneResourceInWorld;
class CMVOrvaneFence;
class CMVOrvaneBuildingCutScene;
class CProductionBuildingTemplate;
class QE_Assembly;
struct CurveTrail;

const uint8_t KIND_PRODUCTION_BUILDING = 28;
const int32_t BUILDING_STATE_COMPLETE  = 8;

// One construction material unit: its resource kind and the villager carrying it.
struct BuildingItem {
    int32_t          ResourceKind = 0;
    CMVOrvaneHuman*  Carrier = nullptr;
    int32_t          CarrierId = -1;
};

// Entries of the production and trade updates; their fields come with the economy.
struct ProductionEntry {
    int32_t Values[4] = {};
};
struct TradeDeal {
    int32_t ResourceKind = -1;
    float   Quantity = 0.0f;
};

class CMVOrvaneProductionBuilding : public QEActor {
public:
    int32_t  BuildingType = 0;                 // row of the building base table, set by the creator
    int32_t  ConstructionStage = 0;
    int32_t  BuildingState = 0;                // 8 complete
    int32_t  ConstructionValue = 0;
    float    Productivity = 100.0f;            // percent
    int32_t  StateA = 0;
    int32_t  StateB = 1;
    qeFloat3 PointA;
    qeFloat3 PointB;
    float    ConstructionProgress = 0.0f;      // stage / (stages - 1)
    int16_t  StateC = 0;
    int32_t  MaxInmates = 6;
    float    InmateTaxes = 0.0f;
    int32_t  InmateSatisfaction[10] = {};
    int32_t  InmateHappiness = 0;
    int16_t  ProductionState16 = 0;            // production and trade state
    int32_t  ProductionState[3] = {};
    bool     ProductionFlagA = false;
    int32_t  ProductionStateB = 0;
    bool     ProductionFlagB = false;
    uint8_t  ProductionBlock[56] = {};
    int32_t  ProductionStateC[2] = {};
    float    InsulationUpkeepBonusFactor = 0.0f;
    bool     FlagD = true;
    int32_t  ProductionFlags = 0;
    uint8_t  UpkeepState[28] = {};
    float    HouseTaxes = 0.0f;
    int32_t  TaxState[3] = {};
    uint8_t  TaxBlock[56] = {};
    CContainer<int32_t>                   SavedValues;
    CContainer<BuildingItem>              BuildingItems;
    CRefContainer<CMVOrvaneHuman>         HumanBuilderAttached{ 4, 4 };
    ActorIdList                           BuilderIds;
    CRefContainer<CMVOrvaneHuman>         Carriers;
    ActorIdList                           CarrierIds;
    CRefContainer<CMVOrvaneHuman>         Workers{ 4, 4 };
    ActorIdList                           WorkerIds;
    CRefContainer<CMVOrvaneTree>          TreesNeadToCutBeforeBuild;
    ActorIdList                           TreeIds;
    CRefContainer<CMVOrvaneStone>         StonesNeadToCutBeforeBuild;
    ActorIdList                           StoneIds;
    CRefContainer<CMVOrvaneResourceInWorld> BuildingResources;
    ActorIdList                           ResourceIds;
    CContainer<int32_t>                   ListA{ 32, 8 };
    CContainer<int32_t>                   ListB{ 32, 8 };
    CGrowableArray<int32_t>               ValueArray;
    CContainer<ProductionEntry>           ProductionEntriesA;
    CContainer<ProductionEntry>           ProductionEntriesB;
    CRefContainer<CMVOrvaneHuman>         HumanInmateAttached{ 8, 4 };
    ActorIdList                           InmateIds{ 8, 4 };
    int32_t  UpdateValue = 0;
    int32_t  PreviousUpdateValue = -1;         // takes UpdateValue on each building update
    CContainer<int32_t>                   ListC{ 2, 2 };
    int64_t  State64A = 0;
    int32_t  StateE = 0;
    float    FloatA = 5.0f;
    bool     HasFence = false;
    CMVOrvaneFence* Fence = nullptr;
    int32_t  ProductionLimit = 0;
    float    ProductionLimitBonus = 0.0f;
    float    StorageLimit = 60.0f;
    int32_t  StorageCount = 0;
    float    StorageLimitBonus = 0.0f;
    int32_t  StateF = 0;
    CContainer<int32_t>                   ListD{ 8, 4 };
    int32_t  StateG = 0;
    bool     FlagE = false;
    float    TradeDealQuantity[2] = { 100.0f, 0.0f };
    bool     FlagF = true;
    int32_t  TradeCounter = 0;
    int32_t  TradeInterval = 30;
    CContainer<TradeDeal>                 TradeDeals{ 0, 4 };
    bool     FlagG = false;
    int64_t  State64B[2] = {};
    CProductionBuildingTemplate* Template = nullptr;
    float    AreaRadius = 0.0f;                // set by the creator from the building base table
    // The centre on the ground is the actor's own Position, set by the creator.
    int32_t  FootprintX = 1;
    int32_t  FootprintZ = 1;
    void*    PointerA = nullptr;
    void*    PointerB = nullptr;
    int32_t  WorkerProfession = 0;             // the template's SlotsProfession, set by the creator
    CContainer<int32_t>                   ListE{ 4, 4 };
    bool     FlagH = false;
    CContainer<int32_t>                   ListF{ 4, 4 };
    CContainer<int32_t>                   ListG{ 4, 4 };
    QE_Assembly* AssemblyA = nullptr;
    QE_Assembly* AssemblyB = nullptr;
    void*    ConstructionPointer = nullptr;
    CContainer<AssemblySlot>              StageAssemblies;
    CContainer<CMVOrvaneBuildingCutScene> CutScenes;
    CContainer<int32_t>                   ListH{ 2, 2 };
    CContainer<int32_t>                   ListI{ 1, 1 };
    CContainer<int32_t>                   ListJ{ 1, 1 };
    CContainer<int32_t>                   ListK{ 1, 1 };
    int64_t  State64C[2] = {};
    int32_t  StateH = 0;
    int16_t  StateI = 0;
    int32_t  ValueTen = 10;                    // the creator sets 6
    int64_t  State64D = 0;
    int32_t  StateJ[2] = {};
    bool     FlagI = false;
    int32_t  GridCell[2] = { -1, -1 };
    void*    Bell = nullptr;
    CContainer<CurveTrail>                CurveTrails;
    int32_t  Counters[4] = { -1, -1, -1, -1 }; // counted up by the building update; the creator sets the first to 0
    int16_t  FlagJ = 0;
    bool     FlagK = false;
    int32_t  CounterE = -1;
    bool     FlagL = false;
    CContainer<int32_t>                   ListL;
    bool     FlagM = false;
    int32_t  SoldierQuota = 20;
    int32_t  StateK = 0;
    int32_t  SoldierCount = 0;
    int32_t  SoldierTimer = 0;
    int32_t  SoldierThreshold = 30;

    int32_t  AssemblyRefreshCount = 0;         // refreshes of the model by the assembly thread
    bool     LeftOutOfShowAll = false;         // its model keeps its own visibility when every building's is hidden or shown

    CMVOrvaneProductionBuilding();
    ~CMVOrvaneProductionBuilding() override;

    void UpdateBuildingAssembly();             // refreshes the model; assembly thread
};

// The pile template of one resource kind (its hidden model).
struct CMVOrvaneResourcesTemplate {
    int32_t Kind = 0;                          // resource kind
};

// The pile templates, one per resource kind in kind order; reports templates left at
// its destruction.
class CMVOrvaneResourcesTemplateList : public CContainer<CMVOrvaneResourcesTemplate> {
public:
    ~CMVOrvaneResourcesTemplateList();
};
