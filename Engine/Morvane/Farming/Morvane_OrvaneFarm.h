#pragma once
// The farm fields: a rectangle of crops that the player lays out, cleared of trees and
// stones, supplied with its materials, then sown, grown and harvested every season by one
// Farmer; the harvest lies in piles that the field's carriage takes to the stock. The farm
// owns its ground model, its crops with their models, its build costs and bonus links; it
// only points at the villagers, trees, stones and piles that belong to their own lists.

#include "Morvane_CropTemplates.h"
#include "Morvane_FieldBuildingTemplates.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_FieldSite.h"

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

// The farm's stage (Stage). Value 1 is not used; any value not listed stops the machine.
enum EFSTG : int32_t {
    EFSTG_None                  = 0,           // constructed, not yet created
    EFSTG_ClearingSite          = 2,
    EFSTG_SiteCleared           = 3,
    EFSTG_OrderingMaterials     = 4,
    EFSTG_WaitingMaterials      = 5,
    EFSTG_WaitForCropSortChoose = 6,
    EFSTG_WaitingForSeedtime    = 7,
    EFSTG_WaitingWorkers        = 8,
    EFSTG_WaitingCultivation    = 9,
    EFSTG_WaitingPlanting       = 10,
    EFSTG_PlantGrowthing        = 11,
    EFSTG_WaitingHarvesters     = 12,
    EFSTG_WaitHarvesting        = 13,
    EFSTG_Fallow                = 14,
};

const int32_t FARM_KIND_TABLE        = 62;     // farm-field kinds: row 0 the farm building template
const int32_t FIELD_DECORATION_TABLE = 85;
const int32_t WINTER_ORNAMENT_TABLE  = 86;
const int32_t FARM_STATE_BLOCK_BYTES = 167;    // CropSort .. WalkDone as saved
const float   HARVEST_SECONDS_PER_CROP = 5.0f;
const float   HARVEST_WAIT_DAYS      = 60.0f;

// A bonus link with a production building or an animal pen: which neighbour granted
// which bonus. The farm's own links are only ever lowered and emptied.
struct FieldEffectLink {
    QEActor* Other = nullptr;
    int32_t  OtherId = -1;                     // -1 until relinked
    int32_t  EffectKind = 0;
    float    Value = 0.0f;
};

using FarmBuildCost = FieldBuildCost;

// One plant of a farm field; not registered in the world. Reserved .. EndTint are saved
// as one image.
class CMVOrvaneFarmCrop : public QEActor {
public:
    int32_t  Reserved = 0;
    qeFloat3 Scale{ 0.0f, 0.0f, 0.0f };        // current scale and tint, applied on the assembly thread
    qeFloat3 Tint{ 1.0f, 1.0f, 1.0f };
    float    GrowTimer = 0.0f;                 // time in the current visual stage
    float    GrowDuration = 1.0f;
    int32_t  VisualStage = 0;
    int32_t  ModelVariant = 0;                 // which model of the stage is shown
    qeFloat3 StartScale{ 0.1f, 0.1f, 0.1f };
    qeFloat3 EndScale{ 1.0f, 1.0f, 1.0f };
    qeFloat3 StartTint{ 1.0f, 1.0f, 1.0f };
    qeFloat3 EndTint{ 1.0f, 1.0f, 1.0f };
    QE_Assembly* StaticModel = nullptr;        // owned copy of the template's static model
    // The crop's stage model is the base's Assembly (owned).
};

class CMVOrvaneFarm : public QEActor {
public:
    int32_t  SizeX = 0;                        // tiles along x and z; set by creation
    int32_t  SizeZ = 0;
    // The state block, saved as one 167-byte image in this order.
    int32_t  CropSort = -1;                    // crop template grown now; -1 none
    int32_t  WantedCropSort = -1;              // the player's choice for the next season
    int32_t  Stage = EFSTG_None;
    int32_t  WorkersNeeded = 1;
    float    StageTimer = 0.0f;                // cultivation, or the harvest's per-crop timer
    float    StageDuration = 0.0f;
    float    PlantingElapsed = 0.0f;
    float    PlantingDuration = 0.0f;
    float    GrowthElapsed = 0.0f;
    float    GrowthDuration = 0.0f;
    float    CultivationProgress = 0.0f;       // 0..1, shown by the ground model
    float    FallowProgress = 0.0f;
    qeFloat3 InnerCornerMin;                   // tile centres 1.5 tiles inside the footprint
    qeFloat3 InnerCornerMax;
    float    FallowRemaining = 0.0f;
    float    FallowTotal = 0.0f;
    float    Fertility = 100.0f;               // percent, used by the yield
    int32_t  CropSlots = 0;
    int32_t  WantedWorkers = 0;                // 0 or 1
    int32_t  MaxWorkers = 0;
    int32_t  AssignedWorkers = 0;              // granted by the worker distribution
    int32_t  IdleDays = 0;
    int32_t  WorkerDays = 0;
    float    HarvestWait = 0.0f;
    // A worker whose path was still being computed when the crops ripened was not called
    // to the harvest: he is called once his path is done. Not saved: a harvest read from
    // a save still waiting for its harvesters sets it again.
    uint8_t  HarvestCallPending = 0;
    // The yield estimate of a damaged field said so once (its windows ask every frame).
    // Not saved.
    mutable uint8_t YieldEstimateErrorLogged = 0;
    float    FertilityShown = 0.0f;
    qeFloat3 WalkStart;                        // the worker's zig-zag walk over the field
    qeFloat3 WalkTarget;
    qeFloat3 WalkStartCopy;
    int32_t  Rows = 0;
    int32_t  RowsWalked = 0;
    float    RowStep = 0.0f;
    uint8_t  AtWalkStart = 0;
    uint8_t  PlantingWalkStarted = 0;
    uint8_t  WalkDone = 0;
    // End of the state block.
    CContainer<FarmBuildCost>            BuildCosts;   // owned
    CRefContainer<CMVOrvaneResourceInWorld> SitePiles;   // delivered materials lying on the site
    ActorIdList                          SitePileIds;
    CRefContainer<CMVOrvaneTree>         Trees;        // to be felled before the site is clear
    ActorIdList                          TreeIds;
    CRefContainer<CMVOrvaneStone>        Stones;
    ActorIdList                          StoneIds;
    CRefContainer<CMVOrvaneHuman>        Carriers;     // villagers fetching materials
    ActorIdList                          CarrierIds;
    CRefContainer<CMVOrvaneHuman>        Workers;
    ActorIdList                          WorkerIds;
    CContainer<CMVOrvaneFarmCrop>        Crops{ 144, 32 };   // owned
    CRefContainer<CMVOrvaneResourceInWorld> HarvestPiles;   // waiting for the carriage
    CContainer<FieldEffectLink>          BuildingLinks{ 2, 2 };   // owned bonus links
    CContainer<FieldEffectLink>          PenLinks{ 2, 2 };
    float    EffectBonus = 0.0f;
    uint8_t  LocustAttack = 0;
    float    LocustValue = 0.0f;
    float    LocustDamage = 0.0f;              // 0 none .. -1 total
    uint8_t  AnimalAttack = 0;
    float    AnimalAttackFactor = 0.0f;
    uint8_t  PestAttack = 0;
    float    PestDays = 0.0f;                  // months the pest still lasts
    int32_t  PestSpreadChance = 0;
    AABB     Bounds;                           // relative to the position
    float    Radius = 1.0f;
    int32_t  HarvestIndex = -1;                // crop the harvester is at; -1 none
    int32_t  HarvestTotal = 0;
    QE_Assembly* Decoration = nullptr;         // owned
    int32_t  DecorationRow = -1;
    qeFloat3 DecorationRotation;
    QE_Assembly* Ornament = nullptr;           // owned winter ornament
    int32_t  OrnamentRow = -1;
    qeFloat3 OrnamentRotation;
    qeFloat3 OrnamentOffset;                   // unit direction from the centre
    uint8_t  OrnamentDecided = 0;
    uint8_t  OrnamentShown = 0;
    CMVOrvaneCarriage* Carriage = nullptr;     // not owned
    int32_t  CarriageId = -1;

    int32_t  AssemblyRefreshCount = 0;         // assembly passes run (diagnostics)

    CMVOrvaneFarm();
    ~CMVOrvaneFarm() override;
    void UpdateFarmAssembly();                 // the field's assembly pass; assembly thread
    // Creation on placement (mode 0) or from a save game (mode 1).
    static void CreateCityFarm(CMVOrvaneFarm* farm, const qeFloat3& position, int32_t sizeX, int32_t sizeZ, int32_t mode);
    static void RemoveWorker(CMVOrvaneFarm* farm, CMVOrvaneHuman* villager);
};

// What the farms read of the game around them. The game installs the table; tests fill
// their own. A null entry is skipped (no stock: nothing taken or added; no snow; no
// navigation, minimap, panel, notification or carriage).
struct FarmServices {
    CMVOrvaneResources*                      Stock = nullptr;
    const DayCycle*                 Calendar = nullptr;
    CContainer<CMVOrvaneFarm>*               Farms = nullptr;
    CContainer<CMVOrvaneHuman>*              Villagers = nullptr;
    CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;
    CContainer<CMVOrvaneResourceInWorld>*    Piles = nullptr;     // the city's resource piles
    CContainer<CMVOrvaneCarriage>*           Carriages = nullptr;
    const CContainer<CropTemplate>*          Crops = nullptr;      // the crop template list
    // The per-tile build cost of the first farm building template {kind, amount}.
    const CContainer<FloatResourceAmount>*   BuildCostPerTile = nullptr;
    int32_t  SaveVersion = 149;                // of the save being read
    float   (*FrameStep)() = nullptr;          // game-time seconds of this update
    float   (*DayLength)() = nullptr;          // seconds per game day
    float   (*SnowCover)() = nullptr;          // 0..1
    int32_t (*GameMode)() = nullptr;           // 0 campaign, 1 sandbox, 2 creative
    int32_t (*YearsElapsed)() = nullptr;
    float   (*FieldFertility)(CMVOrvaneFarm* farm) = nullptr;   // 0..1 of the footprint
    void    (*MarkFootprint)(CMVOrvaneFarm* farm, int32_t value) = nullptr;   // tile flag 4
    void    (*QueueNavigation)(CMVOrvaneFarm* farm, bool removal) = nullptr;
    void    (*PaintMinimap)(CMVOrvaneFarm* farm) = nullptr;
    void    (*ClearNature)(CMVOrvaneFarm* farm) = nullptr;   // forest plants, spots, foliage, lairs
    bool    (*IsSelected)(const CMVOrvaneFarm* farm) = nullptr;
    void    (*CloseFarmPanel)(CMVOrvaneFarm* farm) = nullptr;
    void    (*PestNotification)(bool anyPest) = nullptr;
    bool    (*AchievementUnlocked)(int32_t id) = nullptr;
    void    (*UnlockAchievement)(int32_t id) = nullptr;
    void    (*ApplyResearchBonuses)(CMVOrvaneFarm* farm) = nullptr;
    void    (*TakeBackLinks)(CMVOrvaneFarm* farm) = nullptr;   // links of buildings and pens to it
    CMVOrvaneCarriage* (*AddCarriage)(CMVOrvaneFarm* farm, const qeFloat3& position) = nullptr;
    // One tick of the carriage's service to the field: a trip to collect HarvestPiles.
    void    (*StartCarriageTrip)(CMVOrvaneFarm* farm) = nullptr;
    // The field leaves the world: its carriage goes with it.
    void    (*ReleaseCarriage)(CMVOrvaneCarriage* carriage) = nullptr;
    bool    (*HasActiveBuilding)(const wChar* key, const CMVOrvaneFarm* farm) = nullptr;   // irrigation, centre
    int32_t (*ResourcePrice)(int32_t kind) = nullptr;   // column 9 of the resource table
    int32_t (*Random)() = nullptr;             // rand()
    int32_t (*DecorationRows)() = nullptr;
    int32_t (*OrnamentRows)() = nullptr;
    QE_Assembly* (*LoadModel)(int32_t table, int32_t row) = nullptr;   // a decoration or ornament model
    void    (*ProfessionLeft)(int32_t profession) = nullptr;   // the city's count of the profession -1
    // After a worker left a field: the worker distribution runs, the profession's wanted
    // count follows its employed count, and the distribution's request flag is set.
    void    (*WorkerLeftField)(CMVOrvaneHuman* villager) = nullptr;
    void    (*WorkersChanged)() = nullptr;     // the city's workers-changed flag
    bool    (*IsSelectedVillager)(const CMVOrvaneHuman* villager) = nullptr;
    // True while a game is released: the villagers, trees, stones and piles are gone
    // before the fields, whose release then only empties the lists that pointed at them.
    bool    (*WorldReleased)() = nullptr;
    QE_Assembly* BaseField = nullptr;          // the base farm field assembly every ground model copies
};
extern FarmServices FarmServicesTable;

// The game's farm list operations.
CMVOrvaneFarm* AddCityFarm(CContainer<CMVOrvaneFarm>* farms, const qeFloat3& position, int32_t sizeX, int32_t sizeZ,
                           int32_t mode);
void ReleaseCityFarm(CMVOrvaneFarm* farm);
void ReleaseAllCityFarms(CContainer<CMVOrvaneFarm>* farms);
void LoadBaseFieldAssembly();
void ReleaseBaseFieldAssembly();

// The yearly cycle (main thread, once per game update).
void UpdateCityFarms(CContainer<CMVOrvaneFarm>* farms);
void UpdateCityFarm(CMVOrvaneFarm* farm);
void UpdateCityFarmAILoop(CMVOrvaneFarm* farm);

// Field workers and carriers.
void SendHumanToFarmWork(CMVOrvaneFarm* farm, CMVOrvaneHuman* villager);
// The city's job assignment for one farm: binds the nearest free Farmer or takes one off.
void AssignFarmWorkers(CMVOrvaneFarm* farm, CContainer<CMVOrvaneHuman>* villagers);
void RemoveFarmCarrier(CMVOrvaneFarm* farm, CMVOrvaneHuman* villager);
void AddDeliveredAmount(CMVOrvaneFarm* farm, int32_t kind, int32_t amount);
int32_t GetDeliveredAmount(const CMVOrvaneFarm* farm, int32_t kind);
int32_t GetNeededAmount(const CMVOrvaneFarm* farm, int32_t kind);

// Queries.
qeFloat3 GetCropSlotPosition(const CMVOrvaneFarm* farm, int32_t index);
CMVOrvaneFarm* FindNearestFreeFarm(CContainer<CMVOrvaneFarm>* farms, const qeFloat3& position);
float GetFarmFertility(CMVOrvaneFarm* farm);
int32_t GetPestControlCost(const CMVOrvaneFarm* farm);
void ReleaseCropAssemblies(CMVOrvaneFarmCrop* crop);
// The harvest of one season before it is split over the crops.
int32_t ComputeFarmHarvest(const CMVOrvaneFarm* farm, const CropTemplate* t);
// The field's yield factor beside its fertility: a working farm centre and irrigation well
// in reach (1.15 each), the animals' and the locusts' damage and the pest (0.5), multiplied
// in that order in single precision.
float FarmYieldFactor(const CMVOrvaneFarm* farm);
// The yearly amount of a product of amountPerTile per tile at the efficiency (percent) and
// factor, cut toward zero; a result that is no finite int (a damaged efficiency or factor)
// gives 0, with one "Error!" line the first time the field gives one.
int32_t FarmYieldEstimate(const CMVOrvaneFarm* farm, int32_t amountPerTile, float efficiency, float factor);

// Visuals (decoration and ornament on the main thread; the assembly pass on its thread).
void CreateFarmDecoration(CMVOrvaneFarm* farm, int32_t row, const qeFloat3& rotation);
void ShowFarmDecoration(CMVOrvaneFarm* farm, bool on);
void ReleaseFarmDecoration(CMVOrvaneFarm* farm);
void CreateFarmOrnament(CMVOrvaneFarm* farm, int32_t row, const qeFloat3& rotation, const qeFloat3& offset);
void ShowFarmOrnament(CMVOrvaneFarm* farm, bool on);
void ReleaseFarmOrnament(CMVOrvaneFarm* farm);
void UpdateCityFarmAssemblies(CMVOrvaneFarm* farm);
void UpdateAllCityFarmAssemblies(CContainer<CMVOrvaneFarm>* farms);

// Save block "FarmFi". The reader takes the block whole or refuses it ("Error!", false)
// with the farm list as it was.
bool SaveFarmsToSaveFileBin(CContainer<CMVOrvaneFarm>* farms, QE_FileIO* file);
bool LoadFarmFromSaveFileBin(CContainer<CMVOrvaneFarm>* farms, QE_FileIO* file, int32_t version);
// After every block is read: ids become pointers, harvested crops lose their models, the
// decoration and ornament come back.
void ResetFarmsAfterLoad(CContainer<CMVOrvaneFarm>* farms, int32_t version);
