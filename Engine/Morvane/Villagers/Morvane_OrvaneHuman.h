#pragma once
// Villagers: age, family, needs and satisfaction, the AI state, the objects a villager
// works with (each beside the unique id that save games store), the attached models
// and the path request with its locks.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Mutex.h"
#include "QE_Types.h"
#include "Morvane_RecordLists.h"

#include <cstdint>

class CMVOrvaneResourceInWorld;
class CMVOrvaneProductionBuilding;
class QE_Assembly;
struct CurveTrail;

const uint8_t KIND_HUMAN                = 34;
const int32_t HUMAN_NAME_LENGTH         = 32;
const int32_t HUMAN_SATISFACTION_COUNT  = 10;   // health .. housing (HousingSI)
const int32_t HUMAN_UPDATE_SLOT_LAST    = 70;
const int32_t AI_STATE_EMPTY            = 31;

// Request states of an actor's path (villagers also use PATH_NOT_FOUND).
enum EPathRequestState : int32_t {
    PATH_NO_REQUEST = 0,
    PATH_REQUESTED  = 1,                       // in its queue's incoming list
    PATH_QUEUED     = 2,                       // in its queue's processing list
    PATH_DONE       = 3,
    PATH_NOT_FOUND  = 4,
};

// The slot counter that hands each new villager its update slot, 0..70 in turn.
extern int32_t HumanUpdateSlotCounter;

class CMVOrvaneHuman : public QEActor {
public:
    int32_t  Age = 0;                          // months; above 143 an adult for work
    int32_t  Gender = 0;                       // 0 man
    int32_t  Profession = 0;
    int32_t  SocialClass = 2;
    int32_t  ModelVariant = -1;                // -1 not chosen yet
    float    FloatA = 100.0f;
    int32_t  ValueA = 0;
    wChar    Name[HUMAN_NAME_LENGTH] = {};
    int32_t  ValueB = 0;
    int32_t  Malnutrition = 0;
    int32_t  MonotonousDiet = 0;               // set by the villager code
    int32_t  Happiness = 100;
    int32_t  ValueC = 0;
    float    Satisfaction[HUMAN_SATISFACTION_COUNT] = {};   // set by the villager code
    wChar    AnimationName[HUMAN_NAME_LENGTH] = {};
    int32_t  WorkerToolId = -1;
    int32_t  AIState = 0;
    int32_t  AILastState = 0;
    int32_t  AINextState = 0;
    float    AITimer = 0.0f;
    float    AIDuration = 0.0f;
    qeFloat3 AIDestination;
    int32_t  AICounter = 0;
    int32_t  CarriedResourceKind = 0;
    int32_t  CarriedAmount = 0;
    int32_t  ValueD = -1;
    bool     FlagA = false;
    int32_t  ValueE = 0;
    bool     FlagB = false;
    int32_t  HomelessDuration = 0;
    int32_t  HungerDuration = 0;
    int32_t  ColdDuration = 0;
    int64_t  State64A = 0;
    int32_t  Appearance = 0;                   // random 0..6
    int32_t  LifetimeAge = 780;                // months; older villagers die of age
    wChar    SavedText[HUMAN_NAME_LENGTH] = {};
    int32_t  ValueF = 0;
    int32_t  AdditionalToolId = -1;
    CMVOrvaneHuman*                 Spouse = nullptr;
    int32_t                         SpouseId = 0;
    CRefContainer<CMVOrvaneHuman>   Children{ 2, 2 };
    ActorIdList                     ChildrenIds{ 2, 2 };
    QEActor*                        AIActionObject = nullptr;
    int32_t                         AIActionObjectId = -1;
    CMVOrvaneResourceInWorld*       CarriedPile = nullptr;
    int32_t                         CarriedPileId = -1;
    CMVOrvaneProductionBuilding*    House = nullptr;
    int32_t                         HouseId = -1;
    int32_t                         ValueG = 0;
    QEActor*                        Workplace = nullptr;
    int32_t                         WorkplaceId = -1;
    CMVOrvaneResourceInWorld*       JobPile = nullptr;
    int32_t                         JobPileId = -1;
    int32_t                         ValueH = 0;
    CMVOrvaneProductionBuilding*    FootprintBuilding = nullptr;
    int32_t                         FootprintBuildingId = 0;
    bool     FlagC = false;
    int32_t  ValueI = 0;
    int32_t  HumanHatId = -1;
    bool     FlagD = false;
    QE_Assembly* WorkerTool = nullptr;
    QE_Assembly* AdditionalTool = nullptr;
    QE_Assembly* HumanHat = nullptr;
    qeFloat3 Colour{ 1.0f, 1.0f, 1.0f };
    bool     FlagE = false;
    int32_t  ValueJ = 0;
    CContainer<int32_t> ListA;
    float    FloatB = 1.0f;
    int32_t  HomelessWaitForLeave = 0;         // set by the villager code
    int32_t  MovementPathStatus = 0;
    qeFloat3 PathTarget{ 0.0f, -1000.0f, 0.0f };   // y = -1000 none
    CContainer<RecordPoint> PathPointList{ 16, 16 };   // the points being walked, under PathPointsLock
    qeFloat3 PathPoint;
    bool     CountedMark = false;              // the city statistics' family count
    int64_t  State64B = 0;
    bool     FlagF = false;
    int32_t  ValueK = 0;
    int32_t  ValueL = -1;
    int32_t  UpdateSlot = 0;                   // from HumanUpdateSlotCounter
    float    WorkFactorA = 1.0f;
    float    WorkFactorB = 1.0f;
    bool     FlagG = false;
    RecordLock PathPointsLock;
    bool     ForcePathDisabled = false;
    int16_t  ValueM = 0;
    int32_t  ValueN = 0;
    float    TimeInProcessing = -1.0f;
    bool     ForceHide = false;
    bool     FlagH = false;
    bool     RefreshedSinceLoad = false;
    int32_t  ValueO = 0;
    int32_t  StoredNextState = AI_STATE_EMPTY;
    int32_t  StoredState = AI_STATE_EMPTY;
    RecordLock PathStatusLock;                 // taken before PathLock when both are needed
    uint8_t  PathLockHeld = 0;
    EngineMutex PathLock;                      // the path request and destination against the path thread
    int32_t  TempAiStateErrorId = -1;
    int32_t  LastAINextState = 0;
    CurveTrail* SelectionMarkA = nullptr;
    CurveTrail* SelectionMarkB = nullptr;
    int64_t  State64C = 0;
    int32_t  ChristmasHatId = -1;
    QE_Assembly* ChristmasHat = nullptr;

    // The path request as the path threads serve it (under PathLock).
    int32_t                 PathRequestState = PATH_NO_REQUEST;
    int32_t                 PathStartPoint = -1;   // nav point the path starts from
    int32_t                 PathTargetPoint = -1;  // nav point the villager wants to reach
    CGrowableArray<int32_t> PathPoints;            // nav point indices of the found path
    int32_t                 PathServedOrder = 0;   // sequence number of the last path search (diagnostics)
    int32_t                 AsyncUpdateCount = 0;  // off-thread animation updates run
    uint8_t                 InBuilding = 0;        // inside the building of its action
    uint8_t                 LeavesPopulation = 0;  // died or left: the game update finishes it and takes it out

    CMVOrvaneHuman();
    ~CMVOrvaneHuman() override = default;

    void SetName(const wChar* name);               // cut to 31 characters, reported
    void SetAINextState(int32_t state);            // keeps the old one in LastAINextState
    void UpdateHumanAsinc();                       // off-thread animation and mesh update
    void SetIdle(int32_t reason);                  // stops the current action
    void ChooseIdleActivity();                     // picks what to do next
    // The selection display of the residents panel (its path, home and workplace marks);
    // until that panel lands nothing is shown (QDL2_PendingServices).
    void ShowSelection();
    void ClearSelection(int32_t mode);
};

bool ProcessingHumanPath(CMVOrvaneHuman* villager);   // true when a path was found

// Numbers path searches of every actor kind in the order they run (diagnostics).
int32_t NextPathServedOrder();
