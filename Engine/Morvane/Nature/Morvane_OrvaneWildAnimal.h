#pragma once
// The wild animals: boars, bears, foxes and deer that live around lairs. Each walks to a
// waypoint of its lair, rests, walks back, rests; the animals of a herd lair graze
// together between the lair's herd points; an animal without a lair wanders around its
// last home. Paths are asked for when the goal moves away and are computed on the
// humans-paths thread (Morvane_WildAnimalPaths.cpp). The game's list of wild animals owns
// every animal; a lair's list only points at the animals it holds.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "Morvane_RecordLists.h"
#include "QE_Mutex.h"

#include <cstdint>
#include <map>
#include <string>

class CMVOrvaneLair;
class QE_Assembly;
class QE_FileIO;
class NavMeshGraph;
class CMorvane_Terrain;

const uint8_t KIND_WILD_ANIMAL   = 27;
const int32_t WILD_ANIMAL_TABLE  = 78;
const int32_t WILD_ANIMAL_FIXED_MODELS = 11;

enum WildAnimalState : int32_t {
    WILD_CHOOSE = 0, WILD_REST = 1, WILD_RETURN_TO_LAIR = 2, WILD_GO_TO_WAYPOINT = 3, WILD_ROAM = 4
};
// The path request of an animal: none, on the pending list, being computed, ready.
enum WildAnimalPathState : int32_t {
    WILD_PATH_NONE = 0, WILD_PATH_REQUESTED = 1, WILD_PATH_COMPUTING = 2, WILD_PATH_READY = 3
};
const qeFloat3 WILD_NO_PATH_TARGET = qeFloat3(0.0f, -1000.0f, 0.0f);

// What one key (the kind, or minus the kind for the deer's variant) of the fixed tables gives.
struct WildAnimalKeyRow {
    int32_t        Key;
    const wChar*   Animations[3];              // rest, walk, extra
    int32_t        RoamMin, RoamMax;
    float          Speed;
    float          ArriveDistance;
};
// The row of key, or null for a key the tables do not hold.
const WildAnimalKeyRow* FindWildAnimalKeyRow(int32_t key);

class CMVOrvaneWildAnimal : public QEActor {
public:
    int32_t  AnimalKind = 0;                   // row of the wild-animal table (78)
    qeFloat3 HomePosition;                     // the position of the lair it was last bound to
    int32_t  Updated = 0;                      // set by every per-frame update
    int32_t  State = WILD_CHOOSE;
    int32_t  LastMove = 0;                     // the last walking state chosen (2, 3 or 4)
    float    Timer = 0.0f;                     // seconds in the current state
    float    Duration = 0.0f;                  // length of the current rest
    qeFloat3 Target;                           // where it walks to
    int32_t  RestCount = 0;                    // rests since the last choice
    CMVOrvaneLair* Lair = nullptr;             // its lair, or null
    uint8_t  Stray = 0;                        // a new day found no lair for it
    int32_t  StrayMonths = 0;
    std::map<int32_t, std::wstring> Animations;   // 0 rest, 1 walk, 2 extra
    int32_t  RoamMin = 0, RoamMax = 0;
    float    WalkSpeed = 0.0f;
    float    ArriveDistance = 0.0f;
    uint8_t  Variant = 0;                      // 1 for the variant of kind 3
    qeFloat3 HerdOffset;                       // its place in its herd around the herd point
    qeFloat3 HerdTarget;
    int32_t  LastHerdPoint = -1;               // the herd point chosen the previous time
    // Shared with the humans-paths thread (Morvane_WildAnimalPaths.cpp).
    int32_t  PathRequestState = WILD_PATH_NONE;
    qeFloat3 PathTarget = WILD_NO_PATH_TARGET;
    CContainer<RecordPoint> PathPointList;     // owned, the next point first; under PathPointLock
    EngineMutex PathPointLock;                 // the path thread swaps a new list in under it
    qeFloat3 LineEnd;
    int32_t  PathServedOrder = 0;              // sequence number of the last path search (diagnostics)
    // Only while a save game loads: the saved id of its lair, -1 none.
    int32_t  LairId = -1;
    int32_t  AnimationsStarted = 0;            // animation starts asked for (diagnostics)
    std::wstring CurrentAnimation;             // the name last asked for
    uint8_t  AnimationPending = 0;             // asked for before the model's clips were read
    // A loaded animal wears its kind's preloaded model, shared with every animal of that
    // file, until it first comes into view or is asked for its own: then the model is
    // copied into its Assembly (its mesh instance gets its own animation player over the
    // mesh's clips, and the clip last asked for starts) and this is null again. Meanwhile
    // the animal's turn is kept here, as its own model's rotation would be.
    const QE_Assembly* SharedModel = nullptr;
    qeMatrix SharedRotation;

    CMVOrvaneWildAnimal() { Kind = KIND_WILD_ANIMAL; }
    ~CMVOrvaneWildAnimal() override;
    void ComputePath();                        // on the path thread; the caller holds the graph lock
    // Starts the named animation of the model's first mesh; unknown names change nothing.
    bool PlayAnimation(const wChar* name, float blendTime);
    bool StartCurrentAnimation(float blendTime = 0.0f);
    // The model's animation players and its transforms, one frame.
    void UpdateWildAnimalAsinc();
};

// The game's list of every wild animal, which owns them. Releasing it takes each animal
// out of every lair's list first, so that no lair keeps a deleted animal.
class CWildAnimalList : public CContainer<CMVOrvaneWildAnimal> {
public:
    ~CWildAnimalList();
    void Release();
};
// The game's list; set by the game-global object.
extern CWildAnimalList* WildAnimalRegistry;

// What the animals need of the game; null services answer no, 0 or nothing.
struct WildAnimalServices {
    bool    (*DayStarted)() = nullptr;
    bool    (*MonthStarted)() = nullptr;
    int32_t (*MonthIndex)() = nullptr;         // 0..11
    float   (*GameSpeed)() = nullptr;          // the speed factor of the game clock
    float   (*CameraZoom)() = nullptr;
    void    (*RequestPath)(CMVOrvaneWildAnimal* animal) = nullptr;   // onto the path queue
    NavMeshGraph* (*Graph)() = nullptr;        // the graph that path searches use
    // Tile flags at a grid point for the path computation; null reads the terrain's.
    int32_t (*TileFlags)(int32_t x, int32_t z) = nullptr;
};
extern WildAnimalServices WildAnimalServicesTable;

// The preloaded models: one per row of the wild-animal table (and its variant's when the
// file differs), then the eleven further animals. Loaded once, never shown.
struct WildAnimalManager {
    CContainer<QE_Assembly> KindModels;
    CContainer<QE_Assembly> OtherModels;
    int32_t UpdatedModels = 0;                 // models stepped this frame (statistic)
};
extern WildAnimalManager CityWildAnimals;

// The model a new animal wears: a copy of its own, loaded now; or its kind's preloaded model
// (PreloadedWildAnimalModel), shared until it comes into view or is asked for its own, as a
// loaded town's animals wear it. An animal given a model of its own, or whose file was not
// preloaded, loads its own copy either way.
enum WildAnimalModelUse : int32_t { WILD_OWN_MODEL = 0, WILD_SHARED_MODEL = 1 };

// A new animal, put on the game's list (when there is one), made as CreateCityWildAnimal makes it.
CMVOrvaneWildAnimal* CreateWildAnimal(int32_t kind, const qeFloat3& position, const qeFloat3& rotation,
                                      uint8_t variant, WildAnimalModelUse model = WILD_OWN_MODEL);
// The kind's rows, the place and the turn, and the model as model says.
void CreateCityWildAnimal(CMVOrvaneWildAnimal* animal, int32_t kind, const qeFloat3& position,
                          const qeFloat3& rotation, uint8_t variant, WildAnimalModelUse model = WILD_OWN_MODEL);
void BindWildAnimalToLair(CMVOrvaneWildAnimal* animal, CMVOrvaneLair* lair);
// The herd offset of the animal at place index of a herd lair's list.
qeFloat3 HerdOffsetForPlace(int32_t index);
void SetHerdOffsetFromPlace(CMVOrvaneWildAnimal* animal, int32_t index);

void UpdateWildAnimal(CMVOrvaneWildAnimal* animal);
void ChooseWildAnimalAction(CMVOrvaneWildAnimal* animal);
qeFloat3 NextHerdTarget(CMVOrvaneWildAnimal* animal);
bool MoveWildAnimalTo(CMVOrvaneWildAnimal* animal, qeFloat3 goal, float arrive, float speed);
void ClearWildAnimalPath(CMVOrvaneWildAnimal* animal);
void PlayWildAnimalAnimation(CMVOrvaneWildAnimal* animal, int32_t slot);

// The model an animal wears: its own, or the shared one (null: none). WearOwnWildAnimalModel
// makes its own copy now (nothing when it has one) and gives its own assembly.
const QE_Assembly* WildAnimalModelWorn(const CMVOrvaneWildAnimal* animal);
QE_Assembly* WearOwnWildAnimalModel(CMVOrvaneWildAnimal* animal);
// The preloaded model read from file, or null when none was (or it has no mesh).
const QE_Assembly* PreloadedWildAnimalModel(const wChar* file);

void PreloadWildAnimalModels();
void ReleaseWildAnimalModels();
bool WriteWildAnimalsSaveBlock(QE_FileIO* file);
// Reads the block into the game's animal list; the lair ids are matched against the lair
// list (read before). A damaged block makes no animal and answers false. Each animal is made
// by CreateWildAnimal with WILD_SHARED_MODEL.
bool LoadWildAnimalsFromSaveFileBin(QE_FileIO* file, int32_t version);
void ReleaseWildAnimals();

// Path requests and their computation (Morvane_WildAnimalPaths.cpp).
void RequestWildAnimalPath(CMVOrvaneWildAnimal* animal);
// The tile flags the path computation reads: the terrain's word at the grid point.
int32_t WildAnimalTileFlags(int32_t x, int32_t z);
void ComputeWildAnimalPath(CMVOrvaneWildAnimal* animal, NavMeshGraph* graph);
void TraceWildAnimalLine(CMVOrvaneWildAnimal* animal, int32_t startX, int32_t startZ, bool skipLeading);
