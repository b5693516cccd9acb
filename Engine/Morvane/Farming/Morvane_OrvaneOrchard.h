#pragma once
// The orchards: a rectangle of fruit trees that the player lays out. After placement its
// site is cleared and its materials are carried in, the player picks a sort, and in a sowing
// month a farmer tills the ground and sets the seedlings, which grow for a while; from then
// on every spring the trees blossom, the fruit ripens and the farmer picks it tree by tree
// into piles that the carriage takes away. The orchard owns its ground model, its seedlings
// and their models, its build costs and its bonus links; it only points at its villagers,
// trees, stones, piles and carriage, which belong to their own lists.

#include "Morvane_FieldBuildingTemplates.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_FieldSite.h"
#include "Morvane_OrchardTemplates.h"
#include "Morvane_OrvaneFarm.h"   // FieldEffectLink

#include <cstdint>

class CMVOrvaneCarriage;
class CMVOrvaneHuman;
class CMVOrvaneProductionBuilding;
class CMVOrvaneResources;
class CMVOrvaneResourceInWorld;
class CMVOrvaneTree;
class CMVOrvaneStone;
class QE_Assembly;
class QE_FileIO;
struct DayCycle;

// The orchard's stage (Stage). Any value not listed stops the machine.
enum EOSTG : int32_t {
    EOSTG_None                   = 0,          // constructed, creation did not finish
    EOSTG_ClearingSite           = 2,
    EOSTG_SiteCleared            = 3,
    EOSTG_OrderingMaterials      = 4,
    EOSTG_WaitingMaterials       = 5,
    EOSTG_WaitForPlantSortChoose = 6,
    EOSTG_WaitingForSeedtime     = 7,
    EOSTG_WaitingWorker          = 8,
    EOSTG_Cultivating            = 9,
    EOSTG_WaitingPlanting        = 10,
    EOSTG_PlantGrowthing         = 11,
    EOSTG_WaitForFlowers         = 12,
    EOSTG_Flowering              = 13,
    EOSTG_Ripening               = 14,
    EOSTG_WaitingHarvester       = 15,
    EOSTG_WaitHarvesting         = 16,
    EOSTG_AfterHarvest           = 17,
};

const int32_t ORCHARD_STATE_BLOCK_BYTES  = 187;   // OrchardSort .. PassesDone as saved
const int32_t ORCHARD_SEEDLING_BYTES     = 180;   // Reserved .. TreeColourTo as saved
const int32_t ORCHARD_SORT_TABLE         = 67;
const int32_t ORCHARD_ACHIEVEMENT        = 54;    // ten orchards
const int32_t ORCHARD_BONUS_FROM_BUILDING = 12;   // research bonus: a building helps orchards
const int32_t ORCHARD_BONUS_TO_BUILDING   = 15;   // research bonus: an orchard helps buildings
const float   ORCHARD_HARVEST_SECONDS    = 5.0f;  // at each tree
const float   ORCHARD_HARVEST_WAIT_DAYS  = 60.0f;
const float   ORCHARD_PEST_REACH         = 22.0f;

using OrchardBuildCost = FieldBuildCost;

// One tree of an orchard (no kind code of its own). The fields from Reserved to
// TreeColourTo are saved as one 180-byte image in this order.
class CMVOrvaneOrchardSeedling : public QEActor {
public:
    float    Reserved = 0.0f;
    qeFloat3 TreeScale{ 0.0f, 0.0f, 0.0f };
    qeFloat3 TreeColour{ 1.0f, 1.0f, 1.0f };
    qeFloat3 FruitScale{ 0.0f, 0.0f, 0.0f };   // saved; the fruit's drawn size comes from its fade-in
    qeFloat3 FruitColour{ 1.0f, 1.0f, 1.0f };
    float    FruitStageTimer = 0.0f;
    float    FruitStageDuration = 0.0f;
    int32_t  FruitStageIndex = 0;
    qeFloat3 FruitScaleFrom{ 1.0f, 1.0f, 1.0f };
    qeFloat3 FruitScaleTo{ 1.0f, 1.0f, 1.0f };
    qeFloat3 FruitColourFrom{ 1.0f, 1.0f, 1.0f };
    qeFloat3 FruitColourTo{ 1.0f, 1.0f, 1.0f };
    int32_t  BlossomMeshesShown = 1000;        // 1000: all
    float    TreeStageTimer = 0.0f;
    float    TreeStageDuration = 1.0f;
    int32_t  TreeStageIndex = 0;
    int32_t  ModelVariant = 0;                 // the first stage's model drawn at creation
    qeFloat3 TreeScaleFrom{ 0.1f, 0.1f, 0.1f };
    qeFloat3 TreeScaleTo{ 1.0f, 1.0f, 1.0f };
    qeFloat3 TreeColourFrom{ 1.0f, 1.0f, 1.0f };
    qeFloat3 TreeColourTo{ 1.0f, 1.0f, 1.0f };
    // End of the saved image.
    QE_Assembly* TreeModel = nullptr;          // owned, with the two below
    QE_Assembly* BlossomModel = nullptr;
    QE_Assembly* FruitModel = nullptr;

    ~CMVOrvaneOrchardSeedling() override;
};

class CMVOrvaneOrchard : public QEActor {
public:
    int32_t  SizeX = 0;                        // tiles along x and z; set by creation
    int32_t  SizeZ = 0;
    // The state block, saved as one 187-byte image in this order.
    int32_t  OrchardSort = -1;                 // row of table 67 and its plant template; -1 none
    int32_t  NextOrchardSort = -1;             // the player's choice for the next planting
    int32_t  Stage = EOSTG_None;
    int32_t  WorkersWanted = 1;
    float    WorkTimer = 0.0f;
    float    WorkDuration = 0.0f;
    float    PlantingTimer = 0.0f;
    float    PlantingDuration = 0.0f;
    float    GrowthTimer = 0.0f;
    float    GrowthDuration = 0.0f;            // also the time unit of the tree stages
    float    CultivationProgress = 0.0f;       // 0..1, handed to the ground model
    float    GroundParameter = 0.0f;
    qeFloat3 InnerMin;                         // tile centres one tile inside the corners
    qeFloat3 InnerMax;
    float    BlossomTimer = 0.0f;
    float    BlossomDuration = 0.0f;
    float    FruitTimer = 0.0f;
    float    FruitDuration = 0.0f;             // also the time unit of the fruit stages
    float    BlossomDropTimer = 0.0f;
    float    RestTimer = 0.0f;                 // runs down after a harvest; upkeep waits for it
    float    RestDuration = 0.0f;
    float    SoilQuality = 100.0f;             // percent
    int32_t  TreeCount = 0;                    // 108 bytes: the oldest form ends here
    int32_t  WorkerLimit = 0;
    int32_t  WorkerLimitSet = 0;
    int32_t  WorkersAllotted = 0;              // granted by the worker distribution
    int32_t  DaysWithoutWorker = 0;
    int32_t  WorkerDaysThisWeek = 0;
    float    HarvestWaitTimer = 0.0f;
    // As a farm's: a worker whose path was still being computed when the fruit ripened is
    // called once it is done. Not saved: a harvest read from a save still waiting for its
    // harvester sets it again.
    uint8_t  HarvestCallPending = 0;
    float    PlacementSoilQuality = 0.0f;      // 136 bytes
    qeFloat3 PathStart;                        // the worker's walk over the field
    qeFloat3 PathTarget;
    qeFloat3 PathOrigin;
    int32_t  Passes = 0;
    int32_t  PassIndex = 0;
    float    PassStep = 0.0f;
    uint8_t  AtPathStart = 0;
    uint8_t  PassesStarted = 0;
    uint8_t  PassesDone = 0;
    // End of the state block.
    CContainer<OrchardBuildCost>            BuildCosts;   // owned; the materials still to come
    CRefContainer<CMVOrvaneResourceInWorld> SitePiles;    // delivered to the site
    ActorIdList                             SitePileIds;
    CRefContainer<CMVOrvaneTree>            Trees;        // to be felled before building
    ActorIdList                             TreeIds;
    CRefContainer<CMVOrvaneStone>           Stones;
    ActorIdList                             StoneIds;
    CRefContainer<CMVOrvaneHuman>           Carriers;
    ActorIdList                             CarrierIds;
    CRefContainer<CMVOrvaneHuman>           Workers;
    ActorIdList                             WorkerIds;
    CContainer<FieldEffectLink>             EffectLinks;  // owned research-bonus links
    float    YieldBonus = 0.0f;                // added to the harvest factor
    uint8_t  YieldBonusSeen = 0;               // cleared whenever YieldBonus grows
    CContainer<CMVOrvaneOrchardSeedling>    Seedlings{ 144, 32 };   // owned
    CRefContainer<CMVOrvaneResourceInWorld> HarvestPiles;  // waiting for the carriage
    uint8_t  PestActive = 0;
    float    PestMonthsLeft = 0.0f;
    uint8_t  BeesActive = 0;
    int32_t  BeesValue = 0;                    // set by the script command, read by nothing here
    int32_t  PestSpreadBonus = 0;
    float    BeesYieldFactor = 0.0f;
    AABB     Bounds;                           // relative to the position
    float    Radius = 1.0f;
    int32_t  ChunkColumn = -1;
    int32_t  ChunkRow = -1;
    void*    Chunk = nullptr;                  // the terrain chunk record holding the position
    int32_t  HarvestIndex = -1;                // the tree the harvester is at; -1 none
    int32_t  HarvestAmount = 0;
    CMVOrvaneCarriage* Carriage = nullptr;     // not owned
    int32_t  CarriageId = -1;                  // read from a save
    int32_t  AssemblyRefreshCount = 0;         // passes of the assembly thread (diagnostics)

    CMVOrvaneOrchard();
    ~CMVOrvaneOrchard() override;
    static void CreateCityOrchard(CMVOrvaneOrchard* orchard, const qeFloat3& position, int32_t sizeX, int32_t sizeZ,
                                  bool fromSave);
    static void RemoveWorker(CMVOrvaneOrchard* orchard, CMVOrvaneHuman* villager);
    // What the player pays to clear the pests: 100 without a sort or a product; else 0.7 of
    // the field's first product at its price (column 9 of the resources), at least 100.
    static int32_t GetPestExterminationCost(const CMVOrvaneOrchard* orchard);
    int32_t  GetOrchardTileCount() const;      // the trees the field takes
};

// What the orchards read of the game around them. The game installs the table; tests fill
// their own. A null entry is skipped (no stock: nothing taken or added; no navigation,
// minimap, panel, notification or carriage).
struct OrchardServices {
    CMVOrvaneResources*                      Stock = nullptr;
    const DayCycle*                 Calendar = nullptr;
    CContainer<CMVOrvaneOrchard>*            Orchards = nullptr;
    CContainer<CMVOrvaneHuman>*              Villagers = nullptr;
    CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;
    CContainer<CMVOrvaneResourceInWorld>*    Piles = nullptr;
    CContainer<CMVOrvaneCarriage>*           Carriages = nullptr;
    CContainer<OrchardPlantTemplate>*        Templates = nullptr;   // one per row of table 67
    CContainer<int32_t>*                     BonusRecompute = nullptr;   // building types to recompute
    // The per-tile build cost of the first orchard building template {kind, amount}.
    const CContainer<FloatResourceAmount>*   BuildCostPerTile = nullptr;
    int32_t  SaveVersion = 149;                // of the save being read
    float   (*FrameStep)() = nullptr;          // game-time seconds of this update
    float   (*DayLength)() = nullptr;          // seconds per game day
    float   (*AutumnFactor)() = nullptr;       // 0..1 of the weather
    int32_t (*GameMode)() = nullptr;           // 0 campaign, 1 sandbox, 2 creative
    int32_t (*YearsElapsed)() = nullptr;
    int32_t (*Random)() = nullptr;             // rand()
    float   (*FieldFertility)(const CMVOrvaneOrchard* orchard) = nullptr;   // 0..1 of the footprint
    void    (*LocateChunk)(CMVOrvaneOrchard* orchard) = nullptr;   // ChunkColumn, ChunkRow, Chunk
    bool    (*ChunkVisible)(const CMVOrvaneOrchard* orchard) = nullptr;
    void    (*MarkFootprint)(CMVOrvaneOrchard* orchard, int32_t value) = nullptr;   // tile flag 4
    void    (*QueueNavigation)(CMVOrvaneOrchard* orchard, bool removal) = nullptr;
    void    (*PaintMinimap)(CMVOrvaneOrchard* orchard) = nullptr;
    void    (*ClearNature)(CMVOrvaneOrchard* orchard) = nullptr;   // forest plants, spots, foliage, lairs
    bool    (*IsSelected)(const CMVOrvaneOrchard* orchard) = nullptr;
    void    (*CloseOrchardPanel)(CMVOrvaneOrchard* orchard) = nullptr;   // highlight off, panel closed, selection cleared
    void    (*PestNotification)(bool anyPest) = nullptr;
    bool    (*AchievementUnlocked)(int32_t id) = nullptr;
    void    (*UnlockAchievement)(int32_t id) = nullptr;
    // A completed research of the bonus list's entry: its building type, radius, value and kind.
    bool    (*ResearchBonus)(int32_t entry, int32_t* buildingType, float* radius, float* value, int32_t* kind) = nullptr;
    bool    (*FarmCentreReaches)(const CMVOrvaneOrchard* orchard) = nullptr;   // a staffed farm centre in range
    int32_t (*ResourcePrice)(int32_t kind) = nullptr;   // column 9 of the resource table
    // The carriage of a new orchard, and its trip for the harvest piles.
    CMVOrvaneCarriage* (*AddCarriage)(CMVOrvaneOrchard* orchard, const qeFloat3& position) = nullptr;
    void    (*StartCarriageTrip)(CMVOrvaneOrchard* orchard) = nullptr;
    // The orchard leaves the world: its carriage goes with it.
    void    (*ReleaseCarriage)(CMVOrvaneCarriage* carriage) = nullptr;
    void    (*ProfessionLeft)(int32_t profession) = nullptr;
    void    (*WorkerLeftField)(CMVOrvaneHuman* villager) = nullptr;
    void    (*WorkersChanged)() = nullptr;
    bool    (*IsSelectedVillager)(const CMVOrvaneHuman* villager) = nullptr;
    // True while a game is released: the villagers, trees, stones and piles are gone before
    // the orchards, whose release then only empties the lists that pointed at them.
    bool    (*WorldReleased)() = nullptr;
    QE_Assembly* BaseField = nullptr;          // the ground model every orchard copies
};
extern OrchardServices OrchardServicesTable;

// The orchard list's operations and the base field.
void CreateBaseOrchardFieldAssembly();
void ReleaseBaseOrchardFieldAssembly();
CMVOrvaneOrchard* AddNewCityOrchard(CContainer<CMVOrvaneOrchard>* orchards, const qeFloat3& position, int32_t sizeX,
                                    int32_t sizeZ, bool fromSave);
void ReleaseCityOrchard(CMVOrvaneOrchard* orchard);
void ReleaseAllOrchards(CContainer<CMVOrvaneOrchard>* orchards);

// Workers and carriers.
void SendHumanToOrchardWork(CMVOrvaneOrchard* orchard, CMVOrvaneHuman* villager);
void AssignOrchardWorkers(CMVOrvaneOrchard* orchard, CContainer<CMVOrvaneHuman>* villagers);
void RemoveCarrier(CMVOrvaneOrchard* orchard, CMVOrvaneHuman* villager);
void DropCarrier(CMVOrvaneOrchard* orchard, CMVOrvaneHuman* villager);
void AddDeliveredResource(CMVOrvaneOrchard* orchard, int32_t resource, int32_t amount);
int32_t GetDeliveredResource(const CMVOrvaneOrchard* orchard, int32_t resource);
int32_t GetNeededResource(const CMVOrvaneOrchard* orchard, int32_t resource);

// Queries.
qeFloat3 GetSeedlingGridPosition(const CMVOrvaneOrchard* orchard, int32_t index);
float GetSoilQuality(const CMVOrvaneOrchard* orchard);
int32_t GetOrchardIncomeEstimate(const CMVOrvaneOrchard* orchard);
const OrchardPlantTemplate* OrchardTemplateOf(const CMVOrvaneOrchard* orchard);   // null without a valid sort
float OrchardPestYieldFactor(const CMVOrvaneOrchard* orchard);   // a pest halves the fruit
float OrchardBeeYieldFactor(const CMVOrvaneOrchard* orchard);    // the bees' multiplier while they are there

// The stage machine (main thread, once per game update from the player's update).
void UpdateCityOrchards(CContainer<CMVOrvaneOrchard>* orchards);
void UpdateCityOrchardAILoop(CMVOrvaneOrchard* orchard);

// The seedlings' looks.
CMVOrvaneOrchardSeedling* CreateOrchardSeedling(CMVOrvaneOrchard* orchard, const qeFloat3& position);
void InterpolateSeedlingTree(CMVOrvaneOrchardSeedling* seedling, float delta);
void AdvanceSeedlingTreeStages(const CMVOrvaneOrchard* orchard, CMVOrvaneOrchardSeedling* seedling, float delta);
void AdvanceSeedlingFruitStages(const CMVOrvaneOrchard* orchard, CMVOrvaneOrchardSeedling* seedling, float delta);
void StartSeedlingBlossom(CMVOrvaneOrchardSeedling* seedling);
float BlossomFadeIn(const CMVOrvaneOrchard* orchard);   // 0..1 of the blossom's size
float FruitFadeIn(const CMVOrvaneOrchard* orchard);
void ReleaseSeedlingModels(CMVOrvaneOrchardSeedling* seedling);
// Culls and updates the ground and tree models; assembly thread, once per frame.
void UpdateOrchardAssemblies(CMVOrvaneOrchard* orchard, int32_t* visibleOrchards);

// Save block "Orch". The reader takes the block whole or refuses it ("Error!", false)
// with the orchard list as it was.
bool SaveOrchardsToSaveFileBin(CContainer<CMVOrvaneOrchard>* orchards, QE_FileIO* file);
bool LoadOrchardFromSaveFileBin(CContainer<CMVOrvaneOrchard>* orchards, QE_FileIO* file, int32_t version);
void ResolveOrchardsAfterLoad(CContainer<CMVOrvaneOrchard>* orchards, int32_t version);
