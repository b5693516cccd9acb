#pragma once
// The horse-drawn carriages of farms and orchards (no kind code of their own). Each field
// owns one: the field sends it from the stock, the farmers load the harvest piles into it,
// it drives back to the nearest finished store and hands the cargo to the city stock.
// Long legs follow paths that the humans-paths thread computes; short ones are driven
// straight. All of it runs on the main thread except ComputePath.

#include "QE_Actor.h"
#include "Morvane_RecordLists.h"

#include <cstdint>

class QE_Assembly;
class QE_FileIO;
class NavMeshGraph;
class CMVOrvaneResources;
class CMVOrvaneProductionBuilding;
struct AABB;

// Trip statuses (saved).
enum ECarriageStatus : int32_t {
    ECRG_Idle         = 0,                     // created, not yet sent; hidden
    ECRG_WaitAtField  = 1,                     // standing at the field, being loaded
    ECRG_DriveToStock = 2,
    ECRG_AtStock      = 3,                     // unloaded; hidden until the next trip
    ECRG_DriveToField = 4,
    ECRG_StartTrip    = 5,                     // set by the field; the next update drives off
};

// Path statuses (not saved): the values of the path request queue's states.
enum ECarriagePathStatus : int32_t {
    ECRGP_None      = 0,
    ECRGP_Requested = 1,
    ECRGP_Queued    = 2,
    ECRGP_Ready     = 3,
};

const int32_t CARRIAGE_COLOUR_TABLE = 54;     // three colours per row, columns 2, 5 and 8
const int32_t CARRIAGE_RUN_BYTES    = 41;     // the saved run from the first reserved field to shown
const int32_t CARRIAGE_RECORD_BYTES = 69;     // position, angles, the run and the id
const int32_t CARRIAGE_STOCK_TAG    = 508;    // the stock's source tag of a carriage's cargo
const int32_t CARRIAGE_SAVE_VERSION = 139;    // saves from here on carry the block
const wChar* const CARRIAGE_MODEL_PATH = L"Data\\Models\\Carriage\\Carrige.asb";

class CMVOrvaneCarriage : public QEActor {
public:
    // The saved run, in this order.
    int32_t  Reserved0 = 0;
    int32_t  CargoKind = 0;                    // row of the resource kinds table
    float    CargoAmount = 0.0f;
    int32_t  Status = ECRG_Idle;
    int32_t  Reserved1 = 0;
    float    StatusTimer = 0.0f;               // game seconds since the last status change
    float    Wait = 0.0f;                      // 2 to 4 seconds drawn at some changes; nothing reads it
    qeFloat3 Destination;                      // end of the current leg
    uint8_t  CarriageShown = 1;                // drawn at all
    // End of the saved run.
    float    DriveSpeed = 1.4f;
    float    StockArrivalRadius = 8.0f;
    int32_t  ColourRow = 0;                    // row of the colour table
    int32_t  PathRequestState = ECRGP_None;    // the path status, shared with the path queue
    qeFloat3 RequestedDestination = qeFloat3(0.0f, -1000.0f, 0.0f);
    CContainer<RecordPoint> PathPointList;     // owned; first point first
    qeFloat3 LineEnd;                          // scratch of ScanLineToDestination
    QEActor* ParentFarmOrOrchard = nullptr;    // the farm or orchard it serves; not owned
    CMVOrvaneProductionBuilding* TargetStock = nullptr;   // not owned
    uint8_t  RestoreAfterLoad = 0;             // the next update restores wheels and clip
    int32_t  CargoLevel = 3;                   // cargo parts ShowCargo shows: 0 or 3
    uint8_t  CargoModelsStale = 1;             // the cargo parts are rebuilt before next shown
    int32_t  PathServedOrder = 0;              // sequence number of the last path search (diagnostics)
    int32_t  AnimationSteps = 0;               // frames its animation and model were advanced

    CMVOrvaneCarriage();
    ~CMVOrvaneCarriage() override;

    // The model is a copy of the preloaded one when there is one (its animated horse is
    // read again for its own animation), else read from its file.
    void CreateCityCarriage(const qeFloat3& position, const qeFloat3& angles, const QE_Assembly* prototype = nullptr);
    void ComputePath();                        // humans-paths thread; the caller holds the graph lock
    static void PlayAnimation(CMVOrvaneCarriage* carriage, const wChar* clip, float blendTime);
    static void UpdateCityCarriageAsinc(CMVOrvaneCarriage* carriage);
};

// The game's carriages: the list owns them; the prototype keeps the model loaded.
struct CarriageManager {
    QE_Assembly*                  Prototype = nullptr;
    CContainer<CMVOrvaneCarriage> Carriages{ 16, 128 };

    void PreloadCarriageModel();
    void ReleaseCarriageModel();
    CMVOrvaneCarriage* AddCarriage(const qeFloat3& position, const qeFloat3& angles);
    CMVOrvaneCarriage* FindCarriageById(int32_t id) const;
    void ReleaseAllCarriages();
};

// What the carriages read of the game. A null entry is skipped (no time passes, game
// speed 1, rand() draws, every carriage counts as in view, no stock, no buildings).
struct CarriageServices {
    float   (*FrameStep)() = nullptr;          // game seconds of this frame
    float   (*GameSpeed)() = nullptr;          // 0 while paused
    int32_t (*Random)() = nullptr;
    CMVOrvaneResources*                        Stock = nullptr;
    CContainer<CMVOrvaneProductionBuilding>*   Buildings = nullptr;
    int32_t (*TileFlags)(int32_t x, int32_t z) = nullptr;
    NavMeshGraph* (*Graph)() = nullptr;
    void    (*RequestPath)(CMVOrvaneCarriage* carriage) = nullptr;   // into the queue's pending list
    void    (*ForgetPath)(CMVOrvaneCarriage* carriage) = nullptr;    // out of both lists
    bool    (*SphereInView)(const qeFloat3& centre, float radius) = nullptr;
    bool    (*BoxInView)(const qeFloat3& position, const AABB& box) = nullptr;
    qeFloat3 (*CameraPosition)() = nullptr;
    const QE_Assembly* (*PileModel)(int32_t kind) = nullptr;   // the resource pile model of a kind
    void    (*AnimalUpdated)() = nullptr;      // the developer statistics' animal count
};
extern CarriageServices CarriageServicesTable;
extern int32_t CarriageColourCounter;         // picks the colour rows in turn

void UpdateCarriage(CarriageManager* manager);   // every carriage in list order
void UpdateCityCarriage(CMVOrvaneCarriage* carriage);
bool MoveToDestination(CMVOrvaneCarriage* carriage, const qeFloat3& destination, float radius, float speed);
void ChooseTargetStock(CMVOrvaneCarriage* carriage);
void ShowCargo(CMVOrvaneCarriage* carriage, int32_t level);
void ReloadCargoModels(CMVOrvaneCarriage* carriage);
void SetWheelsAndHorse(CMVOrvaneCarriage* carriage, bool moving);
void ComputeCarriagePath(CMVOrvaneCarriage* carriage);
void ScanLineToDestination(CMVOrvaneCarriage* carriage, int32_t startX, int32_t startZ, uint8_t mode);
void SetParentFarmOrOrchard(CMVOrvaneCarriage* carriage, QEActor* field);
// A field's trip start: from Idle or AtStock the carriage goes to the target stock and
// drives off at its next update. False when it is on its way already.
bool StartCarriageTrip(CMVOrvaneCarriage* carriage);
// A farmer's harvested pile put into the carriage.
void LoadCarriageCargo(CMVOrvaneCarriage* carriage, int32_t kind, int32_t amount);
// A field leaving the world takes its carriage with it: out of the path queue, the list
// and memory. Nothing happens for a carriage the list does not hold.
void RemoveCarriage(CarriageManager* manager, CMVOrvaneCarriage* carriage);
void CleanCarriageAfterLoadFarm(CarriageManager* manager);

// Save block "Carriag". The writer writes nothing through a package stream.
bool SaveCarriageToSaveFileBin(const CarriageManager* manager, QE_FileIO* file);
bool LoadCarriageFromSaveFileBin(CarriageManager* manager, QE_FileIO* file);
