#pragma once
// The animal pens: a fenced rectangle in which the city keeps one kind of domestic animal.
// After placement its site is cleared and its materials are carried in, the player picks
// a kind, a shed goes up and a breeding pair arrives; from then on the calendar feeds the
// herd from the stock, adds its products, lets the females bear young, slaughters the
// oldest and may spread a pest to the next pen. The pen owns its ground, fence and shed
// models, its build costs and its bonus links; it only points at its animals, villagers,
// trees, stones and piles, which belong to their own lists.

#include "Morvane_FieldBuildingTemplates.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_FieldSite.h"
#include "Morvane_OrvaneDomesticAnimal.h"
#include "Morvane_OrvaneFarm.h"

#include <cstdint>

class CMVOrvaneHuman;
class CMVOrvaneProductionBuilding;
class CMVOrvaneResources;
class CMVOrvaneResourceInWorld;
class CMVOrvaneTree;
class CMVOrvaneStone;
class QE_Assembly;
class QE_FileIO;
struct DayCycle;

// The pen's stage (Stage). Any value not listed stops the machine.
enum EAPSTG : int32_t {
    EAPSTG_None                    = 0,        // constructed, creation did not finish
    EAPSTG_ClearingSite            = 2,
    EAPSTG_SiteCleared             = 3,
    EAPSTG_OrderingMaterials       = 4,
    EAPSTG_WaitingMaterials        = 5,
    EAPSTG_WaitForAnimalSortChoose = 6,
    EAPSTG_StockAnimals            = 7,
    EAPSTG_Running                 = 8,
    EAPSTG_SellingOff              = 9,
    EAPSTG_ChangeAnimalSort        = 10,
};

const int32_t PEN_STATE_BLOCK_BYTES     = 72;  // AnimalSort .. WorkerDays as saved
const int32_t PEN_OLD_STATE_BLOCK_BYTES = 48;  // saves before version 30: up to Capacity
const int32_t PEN_FENCE_MAX_SIDE        = 20;  // a fence covers at most 20 x 20 tiles
const int32_t PEN_FENCE_PIECES          = 400;
const int32_t PEN_ACHIEVEMENT           = 55;  // ten pens
const int32_t PEN_FARM_BONUS            = 6;   // research bonus: a farm field helps pens

using PenBuildCost = FieldBuildCost;

// The pen's place in the list of places of its animal cutscene.
struct PenCutsceneEntry {
    qeFloat3 Position;
    int32_t  Value = 0;                        // what the cutscene's kind gives its places
    uint8_t  Active = 1;
    uint8_t  Second = 0;
};

class CMVOrvaneAnimalPen : public QEActor {
public:
    int32_t  SizeX = 0;                        // tiles along x and z; set by creation
    int32_t  SizeZ = 0;
    // The state block, saved as one 72-byte image in this order.
    int32_t  AnimalSort = -1;                  // row of the animal table; -1 none
    int32_t  WantedAnimalSort = -1;            // the player's choice in the pen panel
    int32_t  Stage = EAPSTG_None;
    int32_t  WorkersNeeded = 1;                // saved, read by nothing here
    qeFloat3 InnerCornerMin;                   // tile centres 1.5 tiles inside the footprint
    qeFloat3 InnerCornerMax;
    float    Fertility = 100.0f;
    int32_t  Capacity = 0;                     // most animals; set when the pair arrives
    int32_t  Reserved = 0;
    int32_t  WantedWorkers = 0;                // 0 or 1
    int32_t  MaxWorkers = 0;
    int32_t  AssignedWorkers = 0;              // granted by the worker distribution
    int32_t  IdleDays = 0;
    int32_t  WorkerDays = 0;
    // End of the state block.
    float    YieldBonus = 0.0f;                // research bonus added to every yield factor
    CContainer<PenBuildCost>                BuildCosts;   // owned
    CRefContainer<CMVOrvaneResourceInWorld> SitePiles;
    ActorIdList                             SitePileIds;
    CRefContainer<CMVOrvaneTree>            Trees;
    ActorIdList                             TreeIds;
    CRefContainer<CMVOrvaneStone>           Stones;
    ActorIdList                             StoneIds;
    CRefContainer<CMVOrvaneHuman>           Carriers;
    ActorIdList                             CarrierIds;
    CRefContainer<CMVOrvaneHuman>           Workers;
    ActorIdList                             WorkerIds;
    CRefContainer<CMVOrvaneDomesticAnimal>  Animals{ 16, 16 };   // the manager owns them
    CContainer<FieldEffectLink>             BuildingLinks;       // owned bonus links
    CContainer<FieldEffectLink>             FarmLinks{ 2, 2 };
    QE_Assembly*            Fence = nullptr;   // owned
    FieldBuildingTemplate*  AnimalTemplate = nullptr;   // the pen animal template of AnimalSort
    QE_Assembly*            PenModel = nullptr;   // the shed, owned
    PenCutsceneEntry*       CutsceneEntry = nullptr;
    void*                   Cutscene = nullptr;   // the animal cutscene of AnimalSort
    AABB     Bounds;                           // relative to the position
    float    Radius = 1.0f;
    uint8_t  YieldBonusSeen = 0;               // cleared whenever YieldBonus grows
    uint8_t  PestAttack = 0;
    float    PestMonths = 0.0f;
    int32_t  PestSpreadChance = 0;

    CMVOrvaneAnimalPen();
    ~CMVOrvaneAnimalPen() override;
    static void CreateAnimalPen(CMVOrvaneAnimalPen* pen, const qeFloat3& position, int32_t sizeX, int32_t sizeZ,
                                uint8_t fromSave);
    static void RemoveWorker(CMVOrvaneAnimalPen* pen, CMVOrvaneHuman* villager);
    static void AddDeliveredAmount(CMVOrvaneAnimalPen* pen, int32_t kind, int32_t amount);
    static int32_t GetDeliveredAmount(const CMVOrvaneAnimalPen* pen, int32_t kind);
    static int32_t GetNeededAmount(const CMVOrvaneAnimalPen* pen, int32_t kind);
};

// What the pens read of the game around them. The game installs the table; tests fill
// their own. A null entry is skipped (no stock: nothing taken or added; no navigation,
// minimap, panel, notification or cutscene).
struct AnimalPenServices {
    CMVOrvaneResources*                      Stock = nullptr;
    const DayCycle*                 Calendar = nullptr;
    CContainer<CMVOrvaneAnimalPen>*          Pens = nullptr;
    CContainer<CMVOrvaneHuman>*              Villagers = nullptr;
    CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;
    CContainer<CMVOrvaneFarm>*               Farms = nullptr;
    CContainer<CMVOrvaneResourceInWorld>*    Piles = nullptr;
    CContainer<FieldBuildingTemplate>*       PenAnimals = nullptr;   // the pen animal templates
    DomesticAnimalManager*                   Animals = nullptr;
    CContainer<int32_t>*                     BonusRecompute = nullptr;   // building types to recompute
    // The per-tile build cost of the first pen building template {kind, amount}.
    const CContainer<FloatResourceAmount>*   BuildCostPerTile = nullptr;
    int32_t  SaveVersion = 149;                // of the save being read
    float   (*FrameStep)() = nullptr;          // the frame's model time step
    void    (*CountVisibleObject)() = nullptr; // the frame's count of visible objects
    int32_t (*GameMode)() = nullptr;           // 0 campaign, 1 sandbox, 2 creative
    int32_t (*YearsElapsed)() = nullptr;
    int32_t (*Random)() = nullptr;             // rand()
    void    (*MarkFootprint)(CMVOrvaneAnimalPen* pen, int32_t value) = nullptr;   // tile flag 4
    void    (*QueueNavigation)(CMVOrvaneAnimalPen* pen, bool removal) = nullptr;
    void    (*PaintMinimap)(CMVOrvaneAnimalPen* pen) = nullptr;
    void    (*ClearNature)(CMVOrvaneAnimalPen* pen) = nullptr;   // forest plants, spots, foliage, lairs
    bool    (*IsSelected)(const CMVOrvaneAnimalPen* pen) = nullptr;
    void    (*ClosePenPanel)(CMVOrvaneAnimalPen* pen) = nullptr;   // highlight off, panel 21 closed, selection cleared
    void    (*PestNotification)(bool anyPest) = nullptr;
    bool    (*AchievementUnlocked)(int32_t id) = nullptr;
    void    (*UnlockAchievement)(int32_t id) = nullptr;
    // A completed research of the bonus list's entry: its radius, value and effect kind.
    bool    (*ResearchBonus)(int32_t entry, float* radius, float* value, int32_t* kind) = nullptr;
    bool    (*FarmCentreReaches)(const CMVOrvaneAnimalPen* pen) = nullptr;   // a staffed farm centre in range
    void    (*RemoveObject)(QEActor* object) = nullptr;   // the world's removal queue
    void    (*ProfessionLeft)(int32_t profession) = nullptr;
    void    (*WorkerLeftField)(CMVOrvaneHuman* villager) = nullptr;
    void    (*WorkersChanged)() = nullptr;
    bool    (*IsSelectedVillager)(const CMVOrvaneHuman* villager) = nullptr;
    // The animal cutscene of a name, and a place added to or taken from its list.
    void*   (*FindAnimalCutscene)(const wChar* name) = nullptr;
    PenCutsceneEntry* (*AddCutscenePlace)(void* cutscene, const qeFloat3& position) = nullptr;
    void    (*RemoveCutscenePlace)(void* cutscene, PenCutsceneEntry* entry) = nullptr;
    QE_Assembly* (*LoadShedModel)() = nullptr;   // a loaded copy of the shed; null: none
    // True while a game is released: the villagers, trees, stones, piles and animals are
    // gone before the pens, whose release then only empties the lists that pointed at them.
    bool    (*WorldReleased)() = nullptr;
    QE_Assembly* BaseField = nullptr;          // the ground model every pen copies
    QE_Assembly* FencePrototype = nullptr;     // arranged by the placement tool and at loading
};
extern AnimalPenServices AnimalPenServicesTable;

// The pen list's operations.
CMVOrvaneAnimalPen* AddAnimalPen(CContainer<CMVOrvaneAnimalPen>* pens, const qeFloat3& position, int32_t sizeX,
                                 int32_t sizeZ, uint8_t fromSave);
void ArrangePenFence(qeFloat3* position, int32_t sizeX, int32_t sizeZ, int32_t signX, int32_t signZ);
void BuildPenModel(CMVOrvaneAnimalPen* pen);
void RegisterPenCutscene(CMVOrvaneAnimalPen* pen);
void ReleaseCityAnimalPen(CMVOrvaneAnimalPen* pen);
void ReleaseAllCityAnimalPens(CContainer<CMVOrvaneAnimalPen>* pens);
void LoadAnimalPenModels();
void ReleaseAnimalPenModels();

// Workers and carriers.
void SendHumanToAnimalPenWork(CMVOrvaneAnimalPen* pen, CMVOrvaneHuman* villager);
void AssignAnimalPenWorkers(CMVOrvaneAnimalPen* pen, CContainer<CMVOrvaneHuman>* villagers);
void RemovePenCarrier(CMVOrvaneAnimalPen* pen, CMVOrvaneHuman* villager);

// Queries.
CMVOrvaneAnimalPen* FindNearestFreeAnimalPen(CContainer<CMVOrvaneAnimalPen>* pens, const qeFloat3& position);
float GetAnimalPenFertility(const CMVOrvaneAnimalPen* pen);
int32_t GetPenPestControlCost(const CMVOrvaneAnimalPen* pen);
const PenProductionLine* PenFirstLine(const CMVOrvaneAnimalPen* pen);   // null without template or line
// A point of the pen drawn at random: depth first, then width; the centre on a side of 1.
qeFloat3 RandomPointInPen(const CMVOrvaneAnimalPen* pen);

// The husbandry cycle (main thread, once per game update from the player's update).
void UpdateCityAnimalPens(CContainer<CMVOrvaneAnimalPen>* pens);
float PenPestYieldFactor(const CMVOrvaneAnimalPen* pen);   // a pest halves the products
// The pen's grown animals: those at least the adult age of its kind (domestic animals table,
// column 2); 0 without a kind. The window's estimate and the yield tooltip count by it.
int32_t PenAdultAnimals(const CMVOrvaneAnimalPen* pen);
void UpdateCityAnimalPen(CMVOrvaneAnimalPen* pen);
void UpdateCityAnimalPenAILoop(CMVOrvaneAnimalPen* pen);

// Save block "AnimPen". The reader takes the block whole or refuses it ("Error!", false)
// with the pen list as it was.
bool SaveAnimalPensToSaveFileBin(CContainer<CMVOrvaneAnimalPen>* pens, QE_FileIO* file);
bool LoadAnimalPensFromSaveFileBin(CContainer<CMVOrvaneAnimalPen>* pens, QE_FileIO* file, int32_t version);
void ResetAnimalPensAfterLoad(CContainer<CMVOrvaneAnimalPen>* pens);
