#pragma once
// Villagers: who a villager is (age, family, class, profession), how it feels (the ten
// satisfaction indices, happiness, hunger, cold and homelessness), what it does (the AI
// state, the object it works on, its destination) and how it moves (the path to its
// destination with its status and the three locks the path threads share).

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Mutex.h"
#include "QE_NameTables.h"   // EHMN_AIS, the villager AI states
#include "QE_Types.h"
#include "Morvane_RecordLists.h"

#include <cstdint>
#include <vector>

class CMVOrvaneResourceInWorld;
class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;
class QE_Assembly;
class QE_FileIO;
class qeNavPoint;
struct GameplayRules;
struct CurveTrail;

const uint8_t KIND_HUMAN                = 34;
const int32_t HUMAN_NAME_LENGTH         = 32;
const int32_t HUMAN_SATISFACTION_COUNT  = 10;
const int32_t HUMAN_UPDATE_SLOT_LAST    = 70;
const int32_t AI_STATE_EMPTY            = 31;
const int32_t HUMAN_PERSON_IMAGE_BYTES  = 292;  // Age .. ColdDuration as saved

// The satisfaction indices, in their order.
enum ESatisfactionIndex : int32_t {
    HEALTH, SAFETY, IMMIGRATION, LOYALTY, RELIGION, EDUCATION, BASIC_GOODS, LUXURY_GOODS, TAXES, HOUSING,
};

// The status of a villager's path (MovementPathStatus); wild animals and carriages use
// the first four values for their own requests.
enum EPathRequestState : int32_t {
    PATH_NO_REQUEST = 0,                       // "None"
    PATH_REQUESTED  = 1,                       // "WaitForProcessing": in the pending list
    PATH_QUEUED     = 2,                       // "Processing": in the processing list
    PATH_DONE       = 3,                       // "Ready"
    PATH_NOT_FOUND  = 4,                       // "NoLink"
};
const wChar* GetPathStatusName(int32_t status);   // the developer console's names

// Where the last path search of a villager took its answer from (diagnostics: the state
// dump shows it per villager and counts every search since start-up).
enum EHumanPathSource : uint8_t {
    PATH_FROM_NONE     = 0,                    // no search yet, or the forced move
    PATH_FROM_NEAR     = 1,                    // the target lies within 10: no look at the ground
    PATH_FROM_STRAIGHT = 2,                    // the straight walk ends at the target
    PATH_FROM_NO_GRAPH = 3,                    // the graph has no edges or no start or end point
    PATH_FROM_GRAPH    = 4,                    // the graph search found the path
    PATH_FROM_CACHE    = 5,                    // the path cache held it
    PATH_FROM_NO_LINK  = 6,                    // the graph has no way between the two points
    PATH_SOURCE_COUNT  = 7,
};
const char* PathSourceName(uint8_t source);    // "none", "near", "straight", ... as the dump writes them
// Path searches since start-up per source, and how many of the graph's and the cache's
// answers served a villager whose straight line crossed an obstacle.
int32_t PathSourceCount(uint8_t source);
int32_t PathsAroundObstacles();

// One point of a villager's path: a tile centre and the nav point it was made from.
// Points are made and deleted by the thousand (every path, every load of a town): they
// come from a pool of blocks, not one by one from the system heap.
struct HumanPathPoint {
    qeFloat3    Position;
    qeNavPoint* NavPoint = nullptr;
    int32_t     SavedNavId = -1;               // while a save game is resolved

    static void* operator new(size_t size);
    static void  operator delete(void* block, size_t size);
};

// The slot counter that hands each new villager its frame slot, 0..70 in turn.
extern int32_t HumanUpdateSlotCounter;

class CMVOrvaneHuman : public QEActor {
public:
    // Saved as one image (Age .. ColdDuration), see the save block.
    int32_t  Age = 0;                          // months; 72 and 144 are the borders of young and adult
    int32_t  Gender = 0;                       // 0 male, 1 female
    int32_t  Profession = 0;
    int32_t  SocialClass = 2;
    int32_t  AppearanceRow = -1;
    float    ReservedFloat = 100.0f;
    int32_t  NameIndex = 0;
    wChar    Name[HUMAN_NAME_LENGTH] = {};
    int32_t  BirthCountdown = 0;
    int32_t  Malnutrition = 0;
    int32_t  MonotonousDiet = 0;
    int32_t  HAPPINESS = 100;
    float    TaxesPerDay = 0.0f;
    float    SatisfactionIndex[HUMAN_SATISFACTION_COUNT] = {};
    wChar    AnimationName[HUMAN_NAME_LENGTH] = {};
    int32_t  WorkerToolId = -1;
    int32_t  AIState = 0;
    int32_t  AILastState = 0;
    int32_t  AINextState = 0;
    float    AITimer = 0.0f;
    float    AIDuration = 0.0f;
    qeFloat3 AIDestination;
    int32_t  AICounter = 0;
    int32_t  CarrySort = 0;
    int32_t  CarryQuantity = 0;
    int32_t  PlantSort = -1;
    uint8_t  OnErrand = 0;
    float    TimeInside = 0.0f;
    uint8_t  InsideBuilding = 0;
    int32_t  HomelessDuration = 0;
    int32_t  HungerDuration = 0;
    int32_t  ColdDuration = 0;

    float    ClassProgress = 0.0f;
    float    LuxuryBalance = 0.0f;
    int32_t  WeekDay = 0;                      // random 0..6
    int32_t  LifetimeAge = 780;                // months
    uint8_t  ProfessionMonths[64] = {};
    int32_t  HeatingDeficit = 0;
    int32_t  AdditionalToolId = -1;
    CMVOrvaneHuman*                 Spouse = nullptr;
    int32_t                         SpouseId = -1;
    // The lists a villager may never fill make their slots on first use (a town's load
    // makes hundreds of villagers at once).
    CRefContainer<CMVOrvaneHuman>   Children{ 2, 2, CONTAINER_ALLOCATE_ON_FIRST_USE };
    ActorIdList                     ChildrenIds{ 2, 2, CONTAINER_ALLOCATE_ON_FIRST_USE };   // load scratch
    QEActor*                        AIActionObject = nullptr;
    int32_t                         AIActionObjectId = -1;
    CMVOrvaneResourceInWorld*       AIAttachedObject = nullptr;
    int32_t                         AIAttachedObjectId = -1;
    CMVOrvaneProductionBuilding*    Home = nullptr;
    int32_t                         HomeId = -1;
    int32_t                         FramesWithoutHome = 0;
    uint8_t                         FamilyCounted = 0;   // the census's household mark
    QEActor*                        WorkBuilding = nullptr;
    int32_t                         WorkBuildingId = -1;
    CMVOrvaneResourceInWorld*       ReservedForCarring = nullptr;
    int32_t                         ReservedForCarringId = -1;
    float    HealthFactor = 0.0f;
    float    WaitTimerDuration = 0.0f;
    CMVOrvaneProductionBuilding*    TargetBuilding = nullptr;
    int32_t                         TargetBuildingId = -1;
    uint8_t  MoveOutPending = 0;
    int32_t  EducationCount = 0;
    uint8_t  EducatedThisPass = 0;
    uint8_t  EducationFlag = 0;
    uint8_t  VisitFlag = 0;
    int32_t  HatId = -1;
    uint8_t  ColoursApplied = 0;
    QE_Assembly* WorkerTool = nullptr;
    QE_Assembly* AdditionalTool = nullptr;
    QE_Assembly* HumanHat = nullptr;
    qeFloat3 ToolScale{ 1.0f, 1.0f, 1.0f };
    uint8_t  AnimationMissing = 0;
    float    FirewoodDaily = 0.0f;
    CContainer<int32_t> FoodChoices{ 2, 4, CONTAINER_ALLOCATE_ON_FIRST_USE };
    float    WalkSpeed = 1.0f;
    int32_t  HomelessWaitForLeave = 0;
    int32_t  MovementPathStatus = PATH_NO_REQUEST;   // under PathStatusLock
    qeFloat3 PathTarget{ 0.0f, -1000.0f, 0.0f };    // a negative height means none
    CContainer<HumanPathPoint> PathPoints{ 16, 16, CONTAINER_ALLOCATE_ON_FIRST_USE };   // under PathPointsLock
    qeFloat3 WalkEnd;
    float    SoundTimer = 0.0f;
    float    SoundInterval = 0.0f;
    uint8_t  CutsceneVillager = 0;
    int32_t  CutsceneShown = 0;
    int32_t  CutsceneShownApplied = -1;
    // Set by a building cutscene: 0.8 while the display villager walks, 1 when it stands.
    // The animation step multiplies its game time step by it (with the walk speed).
    float    AnimationSpeedFactor = 1.0f;
    float    BestWellEffect = 0.0f;
    int32_t  FrameSlot = 0;                    // 0..70
    float    DangerSpeedFactor = 1.0f;
    float    RoadSpeedFactor = 1.0f;
    int32_t  ModelRow = 0;
    uint8_t  ModelFlag = 0;
    // A loaded villager's body is made on its first update, not while the save is read: a
    // town's load would otherwise copy every model before the first frame. Until then the
    // saved model matrix waits here, and the tool and hat ids wait in their fields.
    uint8_t  BodyPending = 0;
    float    PendingBodyMatrix[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    uint8_t  PendingBodyHasMatrix = 0;         // the save held the model matrix (older ones do not)
    EngineMutex PathPointsLock;
    uint8_t  ForcePathDisabled = 0;
    wChar    SavedAnimation[HUMAN_NAME_LENGTH] = {};
    int32_t  PreviousPathStatus = 0;           // under PathStatusLock
    float    TimeInProcessing = -1.0f;
    uint8_t  ForceHide = 0;                    // ForceHide .. TimedOutState under ForceFlagsLock
    uint8_t  NoPathConnection = 0;
    uint8_t  RefreshedSinceLoad = 0;
    int32_t  StateAtLoad = 0;
    int32_t  ResumeState = AI_STATE_EMPTY;
    int32_t  TimedOutState = AI_STATE_EMPTY;
    EngineMutex PathStatusLock;                // taken before ForceFlagsLock when both are needed
    EngineMutex ForceFlagsLock;
    int32_t  LastStateCallerCode = -1;
    int32_t  SavedNextState = 0;
    CurveTrail* HomeTrail = nullptr;
    CurveTrail* WorkTrail = nullptr;
    float    HomeTrailTimer = 0.0f;
    float    WorkTrailTimer = 0.0f;
    int32_t  ChristmasHatId = -1;
    QE_Assembly* ChristmasHat = nullptr;
    // The third direction of the villager's model beside the base's forward and up
    // vectors, refreshed with them each frame the villager is outside.
    qeFloat3 SideVector{ 1.0f, 0.0f, 0.0f };

    // Diagnostics and the game's bookkeeping.
    int32_t  PathServedOrder = 0;              // sequence number of the last path search
    qeFloat3 ServedPathTarget{ 0.0f, -1000.0f, 0.0f };   // path worker only: the target it searches for
    uint8_t  PathSource = PATH_FROM_NONE;      // where the last search's answer came from
    uint8_t  PathAroundObstacle = 0;           // its straight line crossed a closed tile
    int32_t  AsyncUpdateCount = 0;             // off-thread animation updates run
    uint8_t  LeavesPopulation = 0;             // died or left: the game update finishes it and takes it out
    uint8_t  BusyAtField = 0;                  // harvesting at a farm field or orchard

    CMVOrvaneHuman();
    ~CMVOrvaneHuman() override;
    // Villagers come from a pool of blocks too: a town's load makes hundreds at once.
    static void* operator new(size_t size);
    static void  operator delete(void* block, size_t size);

    void SetName(const wChar* name);               // cut to 31 characters, reported
    void SetAINextState(int32_t state);            // keeps the old one in SavedNextState
    void UpdateHumanAsinc();                       // off-thread animation and mesh update
    // Ends the job: Wait, nothing held, no work building. False when an object still held
    // the villager (logged). The reason names the caller in the log lines.
    bool SetIdle(int32_t reason, bool keepAnimation = false);
    bool SetIdleKeepWork(int32_t reason);          // Wait, keeping the work building and what it holds
    void ChooseIdleActivity();                     // home, a building to visit or a stroll
    void FacePoint(const qeFloat3& point);         // turns the villager and its model toward the point
    void UpdateHumanAI();                          // one step of the job state machine (main thread)
    float GetWalkSpeed();                          // also kept in WalkSpeed
    void SetGridPosition(int32_t x, int32_t z);    // the centre of the tile
    // The villager's own frame: the visibility of its model and attached models every
    // frame, then its weekly, daily and yearly life on the calendar's boundaries.
    void UpdateHuman(bool visibilityOnly);
    // Starts the named clip; true when it was found and started (AnimationMissing clear).
    bool PlayAnimation(const wChar* name, float blendTime);
    // Tools and hats: the row's model hung on the villager's model (-1 only removes; the
    // row already attached stays), and their removal.
    // Makes the body a load left for later, with its saved matrix, clip, tools and hat.
    void BuildPendingBody();
    void AddWorkerTool(int32_t row);
    void AddAdditionalTool(int32_t row);
    void AddHumanHat(int32_t row);
    void AddChristmasHat(int32_t row);
    void RemoveWorkerTool();
    void RemoveAdditionalTool();
    void RemoveHumanHat();
    void RemoveChristmasHat();
    void RefreshHumanHat();                        // a hat of the group of the villager's class
    // Taken out of the world: tool, hats, selection, family links and the model.
    void ReleaseHuman(CContainer<CMVOrvaneHuman>* others = nullptr);
    // The selection display: a curve trail to the home and one to the work building, made
    // afresh each frame the villager is selected, with their timers. ClearSelection deletes
    // the trails; with a non-zero flag it also sets both timers to 0.
    void ShowSelection();
    void ClearSelection(int32_t resetTimers);

    // Paths.
    void ClearPath();
    bool WalkStraight(int32_t startX, int32_t startZ, const qeFloat3& target, qeFloat3& output,
                      const QEActor* startBuilding);
    bool IsStraightLineBlocked(int32_t fromX, int32_t fromZ, int32_t toX, int32_t toZ);
    const QEActor* GetBuildingAtPosition() const;   // a production building, farm or orchard
    bool MayEnterDestinationBuilding() const;
    void AdvancePathWait(float frameTime);

    // Movement.
    void TurnTowards(const qeFloat3& direction);
    bool MoveTowards(const qeFloat3& target, float arriveDistance, float speed);
    int32_t MoveAlongPath(const qeFloat3& target, float arriveDistance, float speed, bool usePath);

private:
    float Turn(const qeFloat3& wanted);            // the speed factor of the turn table
    void  WalkStep(const qeFloat3& target, float arriveDistance, float speed, bool alongPath);
};

bool ProcessingHumanPath(CMVOrvaneHuman* villager);   // true when the villager may go on

// Path worker: whether the request being served is still the villager's, that is still
// queued for the target the search started from. The main thread may meanwhile have
// cleared it (the villager set idle or arrived), asked again, or moved its target.
bool IsServedPathRequestCurrent(CMVOrvaneHuman* villager);

// Path worker, after ProcessingHumanPath: a current request ends done or not found; a
// stale one leaves no path points and its status to the main thread (a request whose
// target moved while it was queued is forgotten as ClearPath forgets it, so that the next
// step's walk asks for the new target). True when the result was kept.
bool FinishServedPathRequest(CMVOrvaneHuman* villager, bool found);

// ---- state bindings ------------------------------------------------------------------------

// Stores the state and the caller code; inconsistent bindings are only warned about.
// True when no warning was written.
bool SetAIState(CMVOrvaneHuman* villager, int32_t state, int32_t callerCode, bool quiet);
void SetAIActionObject(CMVOrvaneHuman* villager, QEActor* object, int32_t callerCode);
// Villagers walking to gather at the plant lose it and go idle; 1 released, 2 the last
// match was already gathering, 0 none matched.
int32_t ReleaseGatherersFromObject(CContainer<CMVOrvaneHuman>& list, QEActor* plant);
const wChar* GetGenderText(int32_t gender);
const wChar* GetAgeGroupText(int32_t ageMonths);
// Releases and deletes every villager of both lists and empties them.
void ReleaseAllHumans(CContainer<CMVOrvaneHuman>& humans, CContainer<CMVOrvaneHuman>& cutsceneHumans);

// The counts of the last per-frame villager loop; the developer console and the game read them.
struct HumanListCounts {
    int32_t LongHomeless = 0;
    int32_t Visible = 0;
    int32_t Children = 0;                      // visible, under 72 months
    int32_t Young = 0;                         // visible, 72 to 143 months
    int32_t WaitingForPath = 0;
    int32_t Hidden = 0;                        // moved without a path
    int32_t FrameCounter = 0;                  // 0..70
};
// The per-frame villager loop, from the last villager to the first. True when a villager
// was made since the last loop (the city then refreshes its population record).
bool UpdateHumanList(CContainer<CMVOrvaneHuman>& list, HumanListCounts& counts, float frameTime);
// The cut-scene villagers' visibility, from the last to the first.
void UpdateCutsceneHumans(CContainer<CMVOrvaneHuman>& list);

// The world the path code and the free-worker searches read: the production buildings
// (footprints of start and destination buildings, worker and carrier lists) and the farms,
// orchards and animal pens with their workers. The game sets them; tests may.
struct HumanPathWorld {
    CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;
    CContainer<CMVOrvaneFarm>*               Farms = nullptr;
    CContainer<CMVOrvaneOrchard>*            Orchards = nullptr;
    CContainer<CMVOrvaneAnimalPen>*          AnimalPens = nullptr;
    // Posts the villager on the path request list (the game's pending list).
    void (*PostPathRequest)(CMVOrvaneHuman* villager) = nullptr;
};
extern HumanPathWorld HumanPathServices;
bool IsInBuildingFootprint(float x, float z, const QEActor* building);
// Width and depth in tiles of a production building, farm or orchard; false for other kinds.
bool BuildingFootprintSize(const QEActor* building, float* width, float* depth);

// The selection trail from one point to another: a quadratic curve through the midpoint
// raised to max(half the distance, 20), sampled every 0.05 of its length parameter.
CurveTrail* MakeSelectionTrail(const qeFloat3& from, const qeFloat3& to, float shapeA, float shapeB, float rate,
                               float timer);

// ---- free-worker search --------------------------------------------------------------------

// The nearest free adult of exactly the profession (ground distance; a farmer who already
// works a field or a farmers' building is passed over). The nearest free adult of the
// profession, or a general worker (row 0) clearly nearer when none is close (full
// distance). Neither binds the villager; in game mode 2 both make a new adult of the
// profession when nobody is free. None otherwise.
CMVOrvaneHuman* GetNearFreeProfessionHuman(CContainer<CMVOrvaneHuman>* list, const qeFloat3& position, int32_t profession);
CMVOrvaneHuman* GetNearFreeProfessionOrWorkerHuman(CContainer<CMVOrvaneHuman>* list, const qeFloat3& position,
                                                   int32_t profession);
// Free for a job: not removed, no path request under way or failed, adult, no work
// building nor reserved pile, and in a state a job may interrupt.
bool IsHumanFreeForWork(CMVOrvaneHuman* villager);
// The production buildings of class 5 of the buildings table (walls and fences).
bool IsWallClassBuilding(const QEActor* object);
// The "Farmer" row of the professions table, the one look-up every farmer rule and view
// asks: found by name on first use and kept (-1 with an "Error!" line when missing, and
// not looked up again).
int32_t FarmerProfessionRow();
// Its cache: -2 until the first call (a test sets it back to look up again).
extern int32_t HumanFarmerRow;

// The player's pick: the first shown villager whose sphere the segment meets (and, for a
// model that asks for it, its collision mesh) becomes the selected villager.
CMVOrvaneHuman* PickHumanByRay(CContainer<CMVOrvaneHuman>* list, const qeFloat3& start, const qeFloat3& end);

// Main thread: puts the villager on the path request list unless it waits already.
void RequestHumanPath(CMVOrvaneHuman* villager);

// Numbers path searches of every actor kind in the order they run (diagnostics).
int32_t NextPathServedOrder();

// The production buildings and orchards whose footprints the path workers test for a
// villager's start building, as the main thread last published them (buildings first,
// then orchards, in list order). The workers never walk the city's lists themselves: the
// main thread grows them while the workers run, and a growing list frees its old array.
void PublishPathFootprints();                  // main thread: copies HumanPathServices' lists
void ForgetPathFootprints();                   // main thread: before the buildings are released
std::vector<const QEActor*> CopyPathFootprints();   // any thread

// ---- creation and initialisation ---------------------------------------------------------

const int32_t TABLE_APPEARANCE_MEN    = 54;   // colours of adult men
const int32_t TABLE_APPEARANCE_WOMEN  = 55;   // of adult women
const int32_t TABLE_APPEARANCE_OTHERS = 56;   // of children and the young
const int32_t TABLE_TOOLS        = 57;
const int32_t TABLE_HATS         = 84;
int32_t HumanHatGroup(int32_t gender, int32_t socialClass);   // -1: no hat for the class
// A row of the hats table of the group (column 10), each with the same chance; -1 none.
int32_t RandomHatOfGroup(int32_t group);
const int32_t CHRISTMAS_HAT_GROUP = 4;
const int32_t TABLE_MALE_NAMES   = 37;
const int32_t TABLE_FEMALE_NAMES = 38;

// The city's class-availability counts (Laborer, Merchant, Gentry) the initialisation
// compares with 0; the city simulation keeps them.
extern int32_t HumanClassAvailability[3];
extern uint8_t HumanPopulationChanged;         // set when a villager is made; the villager loop takes it
// Set with it, and when a villager dies or leaves; only the statistics panel's resident
// list clears it, when it builds its rows again (a row's index holds while it is clear).
extern uint8_t ResidentListChanged;

// Draws the person of a constructed villager: life span, patience, class, name,
// position, satisfaction, week day and health factor.
// fromSave: a villager the save reader makes; its body waits for its first update, and
// what the save gives (name, happiness, taxes) is not worked out first.
void InitCityHuman(CMVOrvaneHuman* villager, int32_t age, int32_t gender, float x, float z, bool fromSave = false);
// The villager model table's rows by group, filled once at the game's core initialisation,
// with the shadow model and one preloaded model per row; the initialisation draws a
// villager's model row from the list of its gender and age group.
const int32_t TABLE_VILLAGER_MODELS = 75;
enum EHumanModelGroup : int32_t {
    HUMAN_MODELS_YOUNG_MALE, HUMAN_MODELS_ADULT_MALE, HUMAN_MODELS_YOUNG_FEMALE, HUMAN_MODELS_ADULT_FEMALE,
    HUMAN_MODEL_GROUPS,
};
struct HumanModelLists {
    CContainer<int32_t>     Rows[HUMAN_MODEL_GROUPS];
    QE_Assembly*            Shadow = nullptr;
    CContainer<QE_Assembly> Preloaded{ 16, 16 };   // one per row of the table, in row order; null where an earlier row names the same file (its model serves both)
    HumanModelLists();
};
extern HumanModelLists HumanModels;
void InitHumanModels();
// The shadow proxy model drawn into a cascade at each villager of the list whose model is in
// view and nearer than the shadow distance to the camera; nothing while the proxy is not loaded.
class CascadedShadowsManager;
void DrawHumanShadows(CascadedShadowsManager* shadows, int32_t cascade, const CContainer<CMVOrvaneHuman>& humans);
void ReleaseHumanModels();
int32_t HumanModelGroup(int32_t gender, int32_t age);
// The body of a villager: the model file of the row, placed, upright, shown and updated once.
void BuildHumanBody(CMVOrvaneHuman* villager, const wChar* modelFile);
// The saved tool, additional tool and hat put on a loaded villager that has its body.
void AttachSavedToolsAndHat(CMVOrvaneHuman* villager);
// A villager that only acts in building cut-scenes: the second list, no life of its own.
CMVOrvaneHuman* CreateCutsceneHuman(CContainer<CMVOrvaneHuman>* cutsceneList, int32_t modelRow, const qeFloat3& position);
// Constructs, lists and initialises a villager.
CMVOrvaneHuman* CreateCityHuman(CContainer<CMVOrvaneHuman>* list, int32_t age, int32_t gender, float x, float z,
                                bool fromSave = false);
void UpdateHumanHappiness(CMVOrvaneHuman* villager);   // the mean of the ten indices
void ClampSatisfactionIndex(CMVOrvaneHuman* villager, int32_t index);   // into 0..100

// ---- save block "Human" -------------------------------------------------------------------

// The world objects a loaded villager refers to, found by unique id through the game.
enum EHumanLinkGroup : int32_t {
    HUMAN_LINK_BUILDING = 0,                   // production buildings
    HUMAN_LINK_FIELD_WORK,                     // animal pens, orchards, farms
    HUMAN_LINK_NATURE_OR_PILE,                 // trees, stones, forest plants, resource piles
    HUMAN_LINK_PILE,                           // resource piles
};
struct HumanLoadLookup {
    int32_t  Version = 0;                      // of the save being read
    QEActor* (*Find)(int32_t group, int32_t id) = nullptr;
    void     (*MarkLoadedInhabitant)(QEActor* house) = nullptr;
};

bool WriteHumanSaveBlock(const CContainer<CMVOrvaneHuman>& list, QE_FileIO* file);
bool LoadHumansFromSaveFileBin(CContainer<CMVOrvaneHuman>* list, QE_FileIO* file, int32_t version);
void FixHumansAfterLoad(CContainer<CMVOrvaneHuman>* list, const HumanLoadLookup& lookup);

// ---- satisfaction -------------------------------------------------------------------------

const float HUMAN_RATE_FACTOR = 0.8f;          // on every needs decline
const int32_t TABLE_SOCIAL_CLASSES = 53;

// What the weekly satisfaction rules read of the city and the game; the game fills it.
struct HumanCityValues {
    int32_t GameMode = 0;                      // 2 switches the weekly declines off
    int32_t DaysSinceStart = 0;
    int32_t Difficulty = 1;                    // 0..3
    int32_t EducationCount = 0;
    int32_t ReligionCount = 0;
    int32_t SecondReligionCount = 0;
    bool    StoneHouseFulfilled = false;       // the requirement "REQ_STONE_HOUSE"
    int32_t (*HouseLevel)(const CMVOrvaneProductionBuilding* home) = nullptr;
    void    (*MarkHomeForRecompute)(CMVOrvaneProductionBuilding* home) = nullptr;
};
extern HumanCityValues HumanCity;
float HumanDeclineMultiplier();                // {0.5, 1.0, 1.2, 1.4} by difficulty
float HumanTaxModifier();                      // {1.5, 1.0, 0.9, 0.7} by difficulty

void UpdateHousingSatisfaction(CMVOrvaneHuman* villager);
void UpdateEducation(CMVOrvaneHuman* villager);
void UpdateReligion(CMVOrvaneHuman* villager);
float GetHumanSocialIssueAverage(const CContainer<CMVOrvaneHuman>& list, int32_t issue, int32_t socialClass);
void AddHumanSocialIssue(CContainer<CMVOrvaneHuman>& list, int32_t issue, int32_t socialClass, float delta);

// ---- the villager's own update, death and leaving ---------------------------------------

// Weather kinds the health and safety rules tell apart.
enum EHumanWeatherKind : int32_t {
    HUMAN_WEATHER_SUNNY = 0, HUMAN_WEATHER_RAIN = 2, HUMAN_WEATHER_STORM = 3, HUMAN_WEATHER_SNOW = 5,
    HUMAN_WEATHER_SNOWSTORM = 6,
};

// Statistics a removal raises.
const int32_t HUMAN_STAT_LEFT = 7;
const int32_t HUMAN_STAT_STARVED = 9;
const int32_t HUMAN_STAT_FROZEN = 10;
const int32_t HUMAN_STAT_DISEASE = 11;
const int32_t HUMAN_NOTICE_NO_MEDICINE = 11;   // fixed row of the notification table
const int32_t TABLE_NOTIFICATIONS = 70;
const int32_t TABLE_RESOURCES = 34;
const int32_t TABLE_PROFESSIONS = 31;

// What the villager's own update reads of the calendar, the rules, the weather, the camera
// and the city, and the calls it makes out. The game fills it before each villager loop;
// the game mode, the days since the start and the difficulty are those of HumanCity.
struct HumanLifeValues {
    uint8_t  NewWeek = 0;                      // the calendar's flags of this frame
    uint8_t  NewDay = 0;
    uint8_t  NewYear = 0;
    int32_t  Year = 0;
    int32_t  Month = 0;
    int32_t  DayOfMonth = 0;
    int32_t  YearsPlayed = 0;
    // The city's gameplay rules (borrowed); none: the rules' defaults. The villagers read
    // them through HumanRules().
    const GameplayRules* Rules = nullptr;
    int32_t  WeatherKind = 1;                  // EHumanWeatherKind and the kinds that change nothing
    int32_t  Temperature = 10;                 // today's, in degrees
    float    InfluenzaStrength = 0.0f;
    int32_t  AdultCount = 0;
    int32_t  WorkerCount[2] = {};              // workers of profession rows 0 and 1
    // The city's weekly removal counter: DiedOrLeave raises it, a new week clears it.
    int32_t  WeeklyRemovals = 0;
    uint32_t VillagerCount = 0;                // of the first list
    int32_t  LongHomelessCount = 0;            // of the last villager loop
    float    CameraZoom = 0.0f;
    qeFloat3 CameraPosition;
    CContainer<CMVOrvaneHuman>* AsyncList = nullptr;   // the villagers drawn this frame (borrowed)
    int32_t  DrawnCount = 0;                   // set to 0 before each loop
    // The villager list's animation name table (borrowed; HUMAN_ANIMATION_NAME_COUNT entries).
    const wChar (*AnimationNames)[32] = nullptr;

    // Drops every reference to the villager, raises WeeklyRemovals and queues it for
    // removal (which sets its removed flag).
    void    (*DiedOrLeave)(CMVOrvaneHuman* villager) = nullptr;
    void    (*AddNotification)(int32_t row, int32_t a, int32_t b) = nullptr;
    void    (*AddAnnualLog)(int32_t year, int32_t month, int32_t day, int32_t sort, const wChar* key,
                            int32_t nameIndex, int32_t gender, int32_t ageYears) = nullptr;
    void    (*IncrementStat)(int32_t stat) = nullptr;
    float   (*StockQuantity)(int32_t resourceRow) = nullptr;
    void    (*DecResource)(int32_t resourceRow, float amount) = nullptr;
    float   (*StockCategoryWholeSum)(int32_t category) = nullptr;   // whole parts of the positive quantities
    float   (*HouseClassBonus)(const CMVOrvaneProductionBuilding* home, int32_t socialClass) = nullptr;
    int32_t (*HouseGuardCount)(const CMVOrvaneProductionBuilding* home) = nullptr;
    int32_t (*BuildingType)(const QEActor* building) = nullptr;   // -1 for no production building
    bool    (*IsInView)(const qeFloat3& centre, float radius) = nullptr;
    CMVOrvaneHuman* (*SelectedHuman)() = nullptr;
    void    (*ClearSelectedHuman)() = nullptr;   // the selection and its display
    void    (*SelectHuman)(CMVOrvaneHuman* villager) = nullptr;   // the player's selected villager
};
extern HumanLifeValues HumanLife;
// Entries of the animation name table the villager code plays by number.
const int32_t HUMAN_ANIMATION_NAME_COUNT = 18;
const int32_t HUMAN_ANIM_IDLE = 2;
// The entry of HumanLife's animation name table; an empty name without a table.
const wChar* HumanAnimationName(int32_t entry);
const GameplayRules& HumanRules();             // HumanLife.Rules, or the defaults when none

// Rows looked up by name once per run on first use (-1 when missing).
struct HumanLifeRows {
    uint8_t Resolved = 0;
    int32_t PeopleDying = -1;                  // notification table
    int32_t PeopleLeaving = -1;
    int32_t Medicine = -1;                     // resources table
    int32_t Herbs = -1;
    int32_t Jeweler = -1;                      // professions table
    int32_t Trader = -1;
    int32_t Perfumist = -1;
};
extern HumanLifeRows HumanRows;

float   HumanHardshipTolerance();              // {1.5, 1.0, 0.9, 0.8} by difficulty
int32_t HumanRemovalQuota(uint32_t villagerCount);   // max(3, ceil(0.2 x count))
void    UpdateHealth(CMVOrvaneHuman* villager);
void    UpdateSafety(CMVOrvaneHuman* villager);
// The five daily checks in their order: homeless, luxury, old age, starvation, cold.
void    RunDailyRemovalChecks(CMVOrvaneHuman* villager);
