#pragma once
// Records of the city's structures and of the city itself: fences and bridges, the
// player record with its gameplay rules and the city stock, the production building
// template and the pieces of the placement preview.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Mutex.h"
#include "QE_ScriptSystem.h"
#include "QE_Types.h"
#include "Morvane_RecordLists.h"
#include "Morvane_CityStock.h"
#include "Morvane_FenceRules.h"

#include <cstdint>

class CMVOrvaneProductionBuilding;
class CMVOrvaneResourceInWorld;
class QE_Assembly;

const uint8_t KIND_FENCE_OR_BRIDGE     = 30;
const int32_t PROFESSION_COUNT         = 64;
const int32_t RECORD_NAME_LENGTH       = 64;

// A name of 64 wide characters in an owned list.
struct RecordName {
    wChar Text[RECORD_NAME_LENGTH] = {};
};

// One tile of a fence: its model (owned) at the tile's centre, the two numbers of the
// template's model entry it was made from, whether it is raised, and its tile type.
struct CMVOrvaneFenceAssembly {
    int64_t      ModelReference = 0;
    QE_Assembly* Assembly = nullptr;
    qeFloat3     Position;
    int32_t      EntryA = 0;
    int32_t      EntryB = 0;
    uint8_t      Built = 0;                    // its builder has put it up
    int32_t      TileType = FENCE_TILE_MID;
};

class CMVOrvaneFence : public QEActor {
public:
    int32_t  TemplateIndex = -1;               // row of the fence template list
    qeFloat3 StartPosition;
    qeFloat3 EndPosition;
    int32_t  SegmentCount = 0;
    float    Layout[3] = {};
    int32_t  SegmentCount2 = 0;                // tiles of the second leg
    int64_t  LayoutBlock[4] = {};
    CContainer<CMVOrvaneFenceAssembly> Segments{ 150, 150 };   // from the start to the end
    CContainer<RecordPoint>            Tiles{ 150, 150 };      // the tiles whose flag bit 0 the fence set
    CContainer<int32_t>                TileTypes;   // taken out one by one while laying out
    // Non-zero: a new line may cross this fence only at a post that says it can be crossed
    // and whose shape is a T-side or a corner.
    float    CrossingValue = 0.0f;
    // The builder's walk along the fence: the first point, how many points, the step from
    // one to the next and the point he works at now.
    qeFloat3 BuildFirstPoint;
    int32_t  BuildPointCount = 0;
    qeFloat3 BuildStep;
    int32_t  BuildIndex = 0;
    // A wall's run: tiles from the start to the end inclusive along its axis, the step from
    // the start towards the end (one of x and z is +1 or -1), the index of the first segment
    // not yet raised (the segment count + 1 once all are), and the two tiles flanking the
    // tile before the start and the tile after the end, which navigation knows.
    int32_t       Length = 0;
    qeFloat3      Direction;
    int32_t       BuiltCount = 0;
    FenceSideTile StartSideTiles[2];
    FenceSideTile EndSideTiles[2];

    CMVOrvaneFence() { Kind = KIND_FENCE_OR_BRIDGE; }
    // A wall's placement preview goes out of sight: every segment model is hidden whole.
    void HideSegments();
};

// One laid piece of a bridge: the piece's sizes, its kind (0 start, 1 middle, 2 end,
// 3 crossover), its index in the template's list of that kind, and its own model copy.
struct BridgeSegment {
    int32_t      SizeA = 0;
    int32_t      SizeB = 0;
    int32_t      SegmentType = 0;
    int32_t      PieceIndex = 0;
    QE_Assembly* Assembly = nullptr;           // owned
};

// A tile under a bridge's deck, as handed to the tile flags: the tile's coordinates plus one.
struct BridgeDeckTile {
    int32_t X = 0;
    int32_t Z = 0;
};

struct BridgeConnection {
    int32_t Ends[4] = {};
    int32_t NavId = -1;
};

class CMVOrvaneBridge : public QEActor {
public:
    int32_t TemplateIndex = -1;                // row of the bridge template list
    int32_t StartTileX = 0;
    int32_t StartTileZ = 0;
    int32_t EndTileX = 0;
    int32_t EndTileZ = 0;
    CContainer<BridgeSegment>    Segments{ 150, 150 };
    CContainer<BridgeDeckTile>   DeckTiles{ 150, 150 };
    CContainer<BridgeConnection> Connections;
    CContainer<BridgeConnection> NavPointConnections{ 150, 150 };   // guarded by NavLock against the path thread
    bool                         Connected = false;     // its end-point pair is in the bridge-link list
    uint8_t                      Busy = 0;              // the connections are being edited under NavLock
    EngineMutex                  NavLock;

    CMVOrvaneBridge() { Kind = KIND_FENCE_OR_BRIDGE; }
    // A bridge's placement preview goes out of sight: every segment model is hidden whole.
    void HideSegments();
};

// The gameplay rules, as the rules file names them; the rules reader overwrites them
// whenever a game starts.
struct GameplayRules {
    float   FoodPerDayChildren = 0.2f;
    float   FoodPerDayYoungF = 0.4f;
    float   FoodPerDayYoungM = 0.3f;
    float   FoodPerDayAdultF = 0.7f;
    float   FoodPerDayAdultM = 0.6f;
    float   FoodConsumptionPerYearInc = 0.02f;
    float   GatherersShelterProduct = 130.0f;
    int32_t ImmigrantFamilyPercent = 30;      // set by the monthly immigration step, not by the file
    float   FoodConsumptionPer10YearInc = 0.05f;
    float   LuxuryConsumptionPer10YearInc = 0.05f;
    float   TreeGrowth = 1.0f;
    float   TreeCutDuradion = 5.0f;
    float   StoneExploitDuradion = 5.0f;
    float   PlantTreeDuradion = 6.0f;
    float   TradeFee = 0.1f;
    float   FirewoodPerDay[3] = {};            // children, young, adult
    float   Firewood8PerDay[3] = {};
    float   FirewoodM8PerDay[3] = {};
    int32_t LuxoryNotUseDays = 0;
    float   ForesterPauseTime = 0.0f;
    float   YoungChanceForGathering = 60.0f;
    float   YoungChanceForHome = 20.0f;
    float   HumanClassCounterWeekInc = 0.5f;
    float   HumanClassCounterWeekDec = -0.5f;
    float   HumanClassCounterWeekMatch = 0.3f;
    float   CoalAdvantage = 0.8f;
    int32_t HomelessDurationMark = 7;
    int32_t HomelessDurationAction = 21;
    int32_t HungerDurationMark = 3;
    int32_t HungerDurationAction = 14;
    int32_t ColdDurationMark = 3;
    int32_t ColdDurationAction = 14;
    float   MarketTaxesPerAdultWeekly = 1.0f;
    int32_t SecurityNotUseDays = 120;
    int32_t ReligionNotUseDays = 120;
    int32_t EducationNotUseDays = 120;
    int32_t HealthNotUseDays = 120;
    int32_t RiotsNotUseDays = 720;
    int32_t ImmigrationNotUseDays = 1800;
    float   EducationYearDown[4] = { -6.0f, -6.0f, -10.0f, -10.0f };      // peasant, laborer, merchant, gentry
    float   ReligionYearDown[4] = { -10.0f, -10.0f, -6.0f, -6.0f };
    float   ImmigrationYearDown[4] = { -3.0f, -5.0f, -10.0f, -12.0f };
    float   GuildIncomePerYear[4] = { 1.0f, 1.5f, 2.0f, 2.5f };
    float   HealthPerHerbs = 1.0f;
    float   MaxWeekHerbsPerHuman = 5.0f;
    float   HealthPerMedicine = 4.0f;
    float   MaxWeekMedicinePerHuman = 3.0f;
    float   HealthDownWether[4] = { 0.5f, 1.0f, 0.8f, 1.2f };            // rain, storm, snow, snowstorm
    float   HealthDownTemperatureM8 = 0.8f;
    float   HealthDownTemperatureM4 = 0.4f;
    float   HealthDownFoodMalnutrition = 2.0f;
    float   HealthDownFoodMonotonous = 1.0f;
    float   HealthDownInfluenza = 1.0f;
};

// One month of a social class's needs: its villagers, the averages of the ten need
// indices, the overall index, a further value and the month's tax income, a float kept in
// the last value's four bytes (ClassMonthTaxIncome, AddClassTaxStatistic), so that the
// save block carries it as it stands.
const int CLASS_MONTH_TAX_INCOME = 13;
struct ClassNeedMonth {
    int32_t Values[14] = {};
};
// The twelve months of one game year of a class's needs, or of a population count.
class ClassNeedYear : public CContainer<ClassNeedMonth> {
public:
    ClassNeedYear() : CContainer<ClassNeedMonth>(12, 1) {}
};
class PopulationYear : public CContainer<int32_t> {
public:
    PopulationYear() : CContainer<int32_t>(12, 1) {}
};

// A building that has a fence of its own.
struct FencedBuilding {
    CMVOrvaneProductionBuilding* Building = nullptr;
};

// The city's player record; the player object of the player tools begins with it.
class CMVOrvanePlayer {
public:
    int32_t       AdultCount = 0;              // 144 months and older
    int32_t       YoungCount = 0;              // 72 to 143 months
    int32_t       ChildCount = 0;              // under 72 months
    int32_t       FamilyCount = 0;
    GameplayRules Rules;
    int64_t       State64 = 0;
    int32_t       StateA[2] = {};
    wChar         TownName[RECORD_NAME_LENGTH];
    CMVOrvaneResources Resources;
    CContainer<int32_t> ListsA[4];
    int32_t       StateB = 0;
    int64_t       State64B = 0;
    int32_t       ProfessionCounts[PROFESSION_COUNT] = {};
    CContainer<int32_t>                        ListB;
    CRefContainer<CMVOrvaneProductionBuilding> GethererFood;
    CRefContainer<CMVOrvaneProductionBuilding> ProductionBuilding;   // every building, in save order
    CRefContainer<CMVOrvaneProductionBuilding> Row13Buildings;
    CRefContainer<CMVOrvaneProductionBuilding> Houses;               // rows 0 to 4 and 84
    CRefContainer<CMVOrvaneProductionBuilding> Row51Buildings;       // work factor 1.05 in their radius
    CRefContainer<CMVOrvaneProductionBuilding> IrrigationWells;
    CRefContainer<CMVOrvaneProductionBuilding> ClothesShops;
    CRefContainer<CMVOrvaneProductionBuilding> FarmCenters;
    int64_t       State64C = 0;
    int32_t       StateC = 0;
    CContainer<int32_t>    UnlockedSeeds;          // resource kinds, each held once
    CContainer<int32_t>    UnlockedSeedlings;
    CContainer<RecordName> UnlockedCattle;
    float         StorageCapacity = 0.0f;
    float         InfluencePointMax = 0.0f;    // the influence points of every building, sites too
    CContainer<RecordName> ResearchNames;
    CContainer<ClassNeedYear>  ClassMonthlyNeedStats[4]{ { 12, 1 }, { 12, 1 }, { 12, 1 }, { 12, 1 } };   // classes 2..5
    CContainer<PopulationYear> MonthlyPopulationStats[3]{ { 12, 1 }, { 12, 1 }, { 12, 1 } };   // adults, young, children
    float         InfluenzaLevel = 0.0f;
    int32_t       LeftHomeThisMonth = 0;       // youths who left their parents' home this month
    int32_t       StateD[2] = {};
    bool          FlagA = false;
    bool          WorkersChanged = false;
    int32_t       StateE = -1;
    qeFloat3      PointA;
    int32_t       StateF = 0;
    int32_t       PeasantCount = 0;            // living villagers of social class 2
    int32_t       LaborerCount = 0;            // class 3
    int32_t       MerchantCount = 0;           // class 4
    int32_t       GentryCount = 0;             // class 5
    int32_t       ChurchBellSoundId = -1;      // the church bell's loop, -1 until looked up
    float         ChurchBellTimer = 0.0f;      // seconds the loop still plays
    qeFloat3      PointB;
    bool          FlagB = false;
    CContainer<FencedBuilding> FencedBuildings;

    CMVOrvanePlayer();
    ~CMVOrvanePlayer();
    CMVOrvanePlayer(const CMVOrvanePlayer&) = delete;
    CMVOrvanePlayer& operator=(const CMVOrvanePlayer&) = delete;

    float GetFoodConsumptionPerYearInc() const { return Rules.FoodConsumptionPerYearInc; }
    int32_t GetAdultCount() const { return AdultCount; }   // the population record's first field
    int32_t       TownHallLevel = 0;           // 0 town house .. 4 royal hall; the town-hall tags name it
    qeFloat3      ChurchBellPosition;          // where the bell rings: the newest town centre
};

// One piece of the placement preview that the player tools lay out.
struct PreviewPiece {
    int64_t      ModelReference = 0;
    int64_t      Value = 0;
    QE_Assembly* Assembly = nullptr;
    bool         Flag = false;
    int32_t      PieceType = 2;
    qeFloat3     Position;

    bool IsTypeInThreeToFive() const { return PieceType >= 3 && PieceType <= 5; }
};
