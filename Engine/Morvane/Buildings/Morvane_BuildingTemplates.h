#pragma once
// The building templates: one record per row of the building table, read from the row's
// template file (UTF-16 tokens, "Key:" words, "{" ... "}" blocks), with its construction
// stages and their models, costs, production lines, stats, upgrades, events and placement
// data; the list of them with the building pair bonuses; the model pass that loads the
// construction models of a kind when it becomes available; and the look-ups of the HUD.
//
// Reading never stops on an error: an unknown word is logged with its block's "Error!"
// line and skipped, an unknown resource, profession or social issue name adds nothing.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_ScriptSystem.h"

#include <cstdint>

class QE_Assembly;
struct SaveRequirement;

const int BUILDING_KIND_TABLE       = 32;      // building kinds; column 7 the template file
const int BUILDING_PROFESSION_TABLE = 31;
const int BUILDING_RESOURCE_TABLE   = 34;
const int BUILDING_REQUIREMENT_TABLE = 48;
const int BUILDING_SOCIAL_ISSUE_TABLE = 49;
const int BUILDING_BONUS_KIND_TABLE = 50;
const int BUILDING_PAIR_BONUS_TABLE = 77;

const int32_t PAIR_BONUS_CROP_FIELD = 1000;    // kinds of pair bonuses that are no building table rows
const int32_t PAIR_BONUS_ORCHARD    = 1001;
const int32_t PAIR_BONUS_RANCH      = 1002;

// A text of N UTF-16 units, terminator included; the element of the name lists.
template <int N>
struct TemplateText {
    wChar Text[N] = {};
};

// The pair of every cost, upkeep and production list.
struct ResourceAmount {
    int32_t ResourceId = 0;                    // row of the resource table
    int32_t Amount = 0;
};
ResourceAmount* InitResourceAmount(ResourceAmount* pair);   // Amount 0, ResourceId kept

// One "BuildStage:" block: one step of construction.
struct TemplateBuildStage {
    CContainer<QE_Assembly> Models{ 2, 2 };    // one model variant each; loaded at start or by the model pass
    float                   Duration = 0.0f;   // game days
    uint8_t                 Hole = 0;          // the step marks terrain tiles as occupied when it begins
    int32_t                 HoleSize[2] = {};  // width and depth in tiles
    CContainer<QE_Assembly> AfterBurnModels{ 2, 2 };
    CContainer<QE_Assembly> FireModels{ 2, 2 };

    TemplateBuildStage() = default;
    TemplateBuildStage(const TemplateBuildStage&) = delete;
    TemplateBuildStage& operator=(const TemplateBuildStage&) = delete;
    ~TemplateBuildStage();                     // unloads and deletes its models
};

// One "BuildingStage:" block.
struct TemplateBuildingStage {
    CContainer<TemplateBuildStage> Stages{ 4, 2 };
    int32_t                        WorkerMax = 0;   // 0 when the block has no "WorkerMax:" line
};

// One "ProductionLine:" block.
struct TemplateProductionLine {
    CContainer<ResourceAmount> UpkeepFlatFee{ 4, 2 };
    CContainer<ResourceAmount> UpkeepPerTile{ 4, 2 };
    CContainer<ResourceAmount> UpkeepPerWorker{ 4, 2 };
    CContainer<ResourceAmount> ProductionFlatFee{ 4, 2 };
    CContainer<ResourceAmount> ProductionPerTile{ 4, 2 };
    CContainer<ResourceAmount> ProductionPerWorker{ 4, 2 };
    float MonthFactor[12] = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };   // month 0 first
};

// One "Bonus:" line of an upgrade level.
struct TemplateBonus {
    wChar Name[64] = {};                       // the building bonus field that receives the value
    float Value = 0.0f;
};

// One "Level:" block of an upgrade.
struct TemplateUpgradeLevel {
    wChar                      UpgradeName[64] = {};
    CContainer<ResourceAmount> CostFlatFee{ 2, 2 };
    CContainer<ResourceAmount> CostPerTile{ 2, 2 };
    CContainer<TemplateBonus>  Bonuses{ 2, 2 };
};

// One "Upgrade:" block.
struct TemplateUpgrade {
    CContainer<TemplateUpgradeLevel> Levels{ 2, 2 };
};

// One "SocialIssue:" block.
struct TemplateSocialIssue {
    int32_t Type = 0;                          // row of the social issue table
    int32_t Radius = 0;
    float   OnBuild = 0.0f;
    float   PerWeek = 0.0f;
};

// The template of one building kind.
class CProductionBuildingTemplate {
public:
    CContainer<TemplateBuildingStage>  BuildingStages{ 4, 2 };   // construction steps through the first one's Stages
    CContainer<ResourceAmount>         BuildCostFlatFee{ 4, 2 };
    CContainer<ResourceAmount>         BuildCostPerTile{ 4, 2 };
    CContainer<TemplateProductionLine> ProductionLines{ 1, 2 };
    CContainer<TemplateText<64>>       Requirements{ 4, 2 };     // names in the requirement list
    CContainer<TemplateSocialIssue>    SocialIssues{ 4, 2 };
    wChar                              SettingRequirement[256] = {};   // fulfilled when one completes
    CContainer<TemplateText<256>>      BuildingCutScenes{ 150, 150 };
    CContainer<TemplateUpgrade>        Upgrades{ 2, 2 };
    int32_t  SlotProfession = 0;               // profession table row of the workers
    int32_t  Slots = 0;                        // worker slots
    int32_t  InventorySpace = 0;
    int32_t  Housing = 0;                      // 0 when the file has no "Housing:" line
    int32_t  HouseType = -1;
    int32_t  InfluencePoint = 0;
    int32_t  TradeQuantity = 0;
    int32_t  TradeWaitingDays = 30;
    int32_t  TownHallLevel = 0;
    int32_t  TradeDealSlots = 4;
    int32_t  TradeDealQuantity = 100;
    wChar    EmitterKn[32] = {};               // sound point group of the world
    wChar    ChangeIntoBuilding[64] = {};      // key name of the kind this one can be changed into
    wChar    ChangeIntoHint[64] = {};
    CContainer<ResourceAmount>         ChangeIntoCost{ 2, 2 };
    wChar    Fence[256] = {};                  // the last "Fence:" entry of the building stage blocks
    int32_t  NextModelVariant = 0;             // model variant of the next building of this kind
    uint8_t  WaterBuilding = 0;
    int32_t  GroundPart[4] = {};               // x, z, x, z corner tiles in the footprint grid
    int32_t  WaterPart[4] = {};
    CScriptPointer                     OnCreate;
    CScriptPointer                     OnDestroy;
    CScriptPointer                     OnUpgrade;
    CContainer<qeFloat3>               BuildPositions{ 150, 150 };   // in the building's own frame
    uint8_t  ModelsLoaded = 0;                 // the stage models are loaded
    wChar    FilePath[256] = {};
    CContainer<TemplateText<1024>>     SceneryAnimals{ 5, 5 };

    CProductionBuildingTemplate() = default;
    CProductionBuildingTemplate(const CProductionBuildingTemplate&) = delete;
    CProductionBuildingTemplate& operator=(const CProductionBuildingTemplate&) = delete;
    ~CProductionBuildingTemplate();            // releases models and scripts
};

// Reads the template file of building table row `row` into a new template. The models of
// the stages load here when column 15 of the row is 1; else the model pass loads them.
// True when the file was opened and read; false, with the file layer's "Error!" line and
// the template as it was, when it cannot be opened, or with the reader's line and what was
// read before the cut, when the file ends inside a block. With sections, the count of the
// file's top-level words after its first one (0: a file that sets nothing).
bool CreateCityProductionBuildingTemplate(CProductionBuildingTemplate* t, const wChar* path, int32_t row,
                                          int32_t* sections = nullptr);

// Reads the template's file again and loads only the construction models into the stage
// records the first pass made. Callers run it while ModelsLoaded is 0.
void LoadModelForProductionBuildingTemplate(CProductionBuildingTemplate* t);

// Frees what the template owns (stage models, flat build costs, production lines, event
// scripts); the template itself stays, its per-tile costs with it.
void ReleaseProductionBuildingTemplate(CProductionBuildingTemplate* buildingTemplate);
// Releases every template in list order, then deletes them all and empties the list.
void ReleaseProductionBuildingTemplateList(CContainer<CProductionBuildingTemplate>* list);

// One row of the pair bonus table: what two kinds give each other when they stand close.
struct BuildingPairBonus {
    wChar   Name[32] = {};                     // research that switches the bonus on
    int32_t BuildingA = 0;                     // building row, or 1000 crop field, 1001 orchard, 1002 ranch
    int32_t BuildingB = 0;
    float   Range = 0.0f;
    int32_t BonusA = 0;                        // bonus kind row that A receives, -1 none
    float   BonusValueA = 0.0f;
    int32_t BonusB = 0;
    float   BonusValueB = 0.0f;
};

// Every building kind's template, in building table row order (index = building type).
class ProductionBuildingTemplateList {
public:
    CContainer<CProductionBuildingTemplate> Templates{ 150, 150 };
    CContainer<BuildingPairBonus>           PairBonuses{ 150, 150 };

    void LoadProductionBuildingTemplates();    // once, at the core initialisation
    void ReleaseProductionBuildingTemplates(); // every template; the pair bonuses stay
    CProductionBuildingTemplate* TemplateAt(int32_t type) const;   // null outside the list
};

// The game's template list, which building creation takes its templates from; set by the game.
extern ProductionBuildingTemplateList* BuildingTemplateList;

// The requirement list the look-ups consult (names and fulfilled flags); set by the game.
extern const CContainer<SaveRequirement>* BuildingRequirementList;

int32_t GetRequirementCount(const CProductionBuildingTemplate* t);
bool    IsRequirementFulfilled(const CProductionBuildingTemplate* t, uint32_t i);
int32_t GetRequirementRow(const CProductionBuildingTemplate* t, uint32_t i);
bool    AreBuildingRequirementsFulfilled(const ProductionBuildingTemplateList* list, const wChar* name);
int32_t GetBuildCostCoins(const CProductionBuildingTemplate* t);

CONTAINER_ELEMENT_STRUCT(TemplateBuildStage);
CONTAINER_ELEMENT_STRUCT(TemplateBuildingStage);
CONTAINER_ELEMENT_STRUCT(TemplateProductionLine);
CONTAINER_ELEMENT_STRUCT(TemplateUpgradeLevel);
CONTAINER_ELEMENT_STRUCT(TemplateUpgrade);
