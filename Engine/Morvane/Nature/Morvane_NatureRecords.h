#pragma once
// Records of nature, level objects and effects: lairs, curve trails, and the world
// objects whose constructors belong to other parts of the game (trees, stones, piles,
// forest plants, cut scenes, ships, characters, probes, influences, point groups), with
// the effect lists that report what their elements still hold when they are deleted.
// The universal fields have their own module (Morvane_UniversalField.h).

#include "Morvane_Character.h"
#include "Morvane_OrvaneAnimalCutScene.h"
#include "Morvane_ReflectionProbe.h"
#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_ScriptSystem.h"
#include "QE_Thunderbolt.h"
#include "QE_Types.h"
#include "Morvane_RecordLists.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_UniversalField.h"

#include <cstdint>

class QE_Assembly;
class CParticleEmiter;
class CMVOrvaneHuman;

const uint8_t KIND_REFLECTION_PROBE       = 13;
const uint8_t KIND_POINT_GROUP            = 15;
const uint8_t KIND_INFLUENCE              = 16;
const uint8_t KIND_TREE                   = 21;
const uint8_t KIND_RESOURCE_IN_WORLD      = 22;
const uint8_t KIND_FOREST_PLANT           = 23;
const uint8_t KIND_STONE                  = 24;
const uint8_t KIND_LAIR                   = 26;
const uint8_t KIND_SHIP                   = 35;
const int32_t ACTOR_KEY_NAME_LENGTH       = 64;

// A tree (trees: Morvane_Trees.h). Its references are pointers while the game runs and
// UniqueIDs (ActorId) in a save game, -1 for none.
class CMVOrvaneTree : public QEActor {
public:
    int32_t  Sort = 0;                         // row of its template (base table 43)
    float    Age = 0.0f;                       // months
    int32_t  ChunkIndex[2] = { -1, -1 };       // column and row of the chunk holding the tree
    // The run saved as one piece (reserved .. sink time), 44 bytes with its padding.
    struct SavedRun {
        int32_t  Reserved = 0;                 // carried through files; nothing reads it
        int32_t  Lumber = 0;
        int32_t  MarkedForCutting = 0;
        uint8_t  MarkedByBuilding = 0;         // the player's unmark tool leaves it marked
        uint8_t  Padding1[3] = {};
        float    ChopTime = 0.0f;
        uint8_t  Falling = 0;
        uint8_t  DrawnThisFrame = 0;
        uint8_t  Padding2[2] = {};
        float    FallTime = 0.0f;
        qeFloat3 FallRotation;
        float    SinkTime = 0.0f;
    } Run;
    CMVOrvaneHuman* Worker = nullptr;          // the villager who took it for felling
    int32_t  WorkerId = -1;                    // only while a save loads
    QEActor* Destination = nullptr;            // the building that ordered the clearing
    int32_t  DestinationId = -1;
    CMVOrvaneHuman* WaitingVillager = nullptr; // felled it and waits for its lumber
    int32_t  WaitingVillagerId = -1;
    uint8_t  Planted = 0;                      // planted by a forester: grows at the forester rate
    float    GrowthFactor = 1.0f;
    int32_t  PathFailures = 0;
    float    Radius = 1.5f;                    // spacing radius
    int32_t  TileX = 0, TileZ = 0;
    qeFloat3 BasePosition;                     // where it stood when made
    int32_t  MaxAge = 96;                      // lifespan in months
    int32_t  DiedOfAge = 0;
    float    FallProgress = 0.0f;              // 0..1 along its fall curve
    int32_t  FallCurve = 0;                    // 0..3
    uint8_t  SlamPlayed = 0;
    // A loaded tree wears its template's model, shared with every tree of that model, until
    // it is first drawn, grows into another model or is asked for its own: then the model
    // is copied into its Assembly (at this scale) and this is null again.
    const QE_Assembly* SharedModel = nullptr;
    float    SharedScale = 1.0f;

    CMVOrvaneTree();
    // Marking for felling (Morvane_Trees.cpp): the shared marked count follows; unmarking
    // lets the tree's worker go.
    static void SetMarkedForCutting(CMVOrvaneTree* tree, bool mark, uint8_t byBuilding);
};

// A stone deposit (stones: Morvane_Stones.h). References as for trees.
class CMVOrvaneStone : public QEActor {
public:
    int32_t  StoneKind = 0;                    // 0: of template list 0, else of list 1
    int32_t  ChunkIndex[2] = { -1, -1 };
    // The run saved as one piece (amount .. tile z), 28 bytes with its padding.
    struct SavedRun {
        int32_t  Amount = 0;                   // units of the resource it yields
        int32_t  MarkedForQuarrying = 0;
        uint8_t  MarkedByBuilding = 0;
        uint8_t  Padding1[3] = {};
        float    WorkTime = 0.0f;              // seconds of quarrying
        uint8_t  Finished = 0;                 // in the finished list
        uint8_t  Padding2[3] = {};
        int32_t  TileX = 0;
        int32_t  TileZ = 0;
    } Run;
    CMVOrvaneHuman* Worker = nullptr;
    int32_t  WorkerId = -1;
    QEActor* Destination = nullptr;
    int32_t  DestinationId = -1;
    CMVOrvaneHuman* WaitingVillager = nullptr;
    int32_t  WaitingVillagerId = -1;
    int32_t  Resource = 0;                     // row of the resource table
    uint8_t  DrawnThisFrame = 0;

    CMVOrvaneStone() { Kind = KIND_STONE; }
    // Marking for quarrying (Morvane_Stones.cpp), as the trees' marking for felling.
    static void SetMarkedForQuarrying(CMVOrvaneStone* stone, bool mark, uint8_t byBuilding);
};

// A pile of one resource kind lying in the world or carried by a villager; the city
// stock's pile list owns it.
class CMVOrvaneResourceInWorld : public QEActor {
public:
    int32_t         ResourceKind = 0;          // row of the resource kinds table
    int32_t         Amount = 0;                // whole units
    uint8_t         LaidDown = 0;              // set down for a purpose: idle carriers leave it
    CMVOrvaneHuman* HumanWorkerAttached = nullptr;   // the villager carrying it
    CMVOrvaneHuman* WaitForHumanWorker = nullptr;    // the villager it waits for
    int32_t         CarrierId = -1;            // ids between loading and relinking
    int32_t         WaitingWorkerId = -1;
    QE_Assembly*    PileAssembly = nullptr;    // owned copy of its kind's model; Assembly points to it too
    uint8_t         OwnerBound = 0;            // it belongs to a farm field or orchard
    QEActor*        Owner = nullptr;
    int32_t         OwnerId = -1;
    uint8_t         Drawn = 0;                 // its model was drawn in the last frame
    int32_t         DaysLying = 0;             // new days it has lain; unclaimed food rots after 180

    CMVOrvaneResourceInWorld() { Kind = KIND_RESOURCE_IN_WORLD; }
};

class CMVOrvaneForestPlant : public QEActor {
public:
    int32_t TemplateRow = -1;                  // row of the forest-plant table (46)
    int32_t Age = 0;                           // months
    int32_t NotGatherable = 0;                 // follows from the template
    int32_t ChunkIndex[2] = { -1, -1 };        // column and row of the plant's chunk
    void*   Chunk = nullptr;                   // the terrain chunk holding the plant
    void*   SpotChunk = nullptr;               // handed on to the empty spot the plant leaves behind
    CMVOrvaneHuman* ReservedBy = nullptr;      // the gatherer that reserved it
    int32_t ReservedById = -1;                 // as read from a save game
    int32_t ResourceSort = 27;                 // the template's resource kind
    float   Radius = 2.0f;
    qeFloat3 CreationPosition;
    uint8_t Listed = 0;                        // put into this frame's visibility list

    CMVOrvaneForestPlant() { Kind = KIND_FOREST_PLANT; }
};

// A place where a forest plant stood or may grow again.
struct ForestPlantSpot {
    qeFloat3 Position;
    void*    Chunk = nullptr;                  // the terrain chunk, may be null
};

// A decorative ship sailing its level path (the ships' module moves it).
class CMVOrvaneShip : public QEActor {
public:
    int32_t ShipRow = 1;                       // row of the ships table that gives the model, 1 to 3
    int32_t State = 0;                         // 1 sailing; anything else is not moved
    float   SeaLevel = -3.0f;                  // the height it floats at
    float   Elapsed = 0.0f;                    // game time since creation
    float   PitchAmplitude = 0.033f;
    float   PitchFrequency = 1.0f;             // radians per second
    int32_t Waypoint = 0;                      // the path point it steers for
    float   SpeedFactor = 1.0f;                // of the last step

    CMVOrvaneShip() { Kind = KIND_SHIP; ForwardVector = qeFloat3(1.0f, 0.0f, 0.0f); }
};

// Point groups and influences are level objects with a number and an owned point array;
// their release gives the array back before the actor's own parts, and so does their
// destructor, so a level torn down without the world's removal leaks nothing.
class CMVInfluence : public QEActor {
public:
    int32_t Number = 0;
    int32_t Sort = 0;                          // the editor's sort entry
    CGrowableArray<qeFloat4> Points;           // x, y, z in world space and the point's range (w)
    CMVInfluence() { Kind = KIND_INFLUENCE; SetKeyName(L""); Position = qeFloat3(0.0f, 0.0f, 0.0f); }
    ~CMVInfluence() override { Release(); }
    void Release() { Points.Clear(); QEActor::Release(); }
};

class CMVPointGroup : public QEActor {
public:
    int32_t Number = 0;
    int32_t Sort = 0;                          // the editor's sort entry
    int32_t SelectedPoint = 0;                 // the editor's selected point
    CGrowableArray<qeFloat3> Points;           // world space
    CMVPointGroup() { Kind = KIND_POINT_GROUP; SetKeyName(L""); }
    ~CMVPointGroup() override { Release(); }
    void Release() { Points.Clear(); QEActor::Release(); }
};

// A display villager's looping work at a production building: it stands at working spots
// with its tools, walks between them and plays work animations, from a cutscene file of
// the building's template (the grammar of the animal cutscenes, with tools). The owner is
// the building; every action point is relative to its position.
class CMVOrvaneBuildingCutScene : public QEActor {
public:
    uint8_t  Running = 1;                      // set and cleared by the owner building
    uint8_t  SceneVisible = 1;                 // shown: what the visibility query answers
    int32_t  CurrentIndex = 0;                 // playlist entry
    float    Elapsed = 0.0f;                   // seconds in the current standing action
    QEActor* Owner = nullptr;                  // the production building
    // The cut scene's villagers, the first the acting one; the world owns them (they
    // leave through its removal list), so the list only points at them.
    CContainer<CMVOrvaneHuman> Humans{ 2, 2 };
    CContainer<CutSceneAction> Actions{ 4, 4 };    // owned
    CContainer<CutSceneAction> Playlist{ 4, 4 };   // points into Actions
    wChar    LastAnimation[CUTSCENE_ACTION_NAME] = {};

    ~CMVOrvaneBuildingCutScene() override
    {
        Humans.ClearPointers();
        Playlist.ClearPointers();
    }
    uint8_t IsVisible() const override { return SceneVisible; }
    void UpdatePlaylist();                     // one step; walking waits for a villager
    // The villagers to the world's removal, the actions deleted, the playlist emptied, no owner.
    void Release();
};

// Reads the file into the cutscene and creates its villager at the first action's spot
// (the building's position without one); a file that does not open creates nothing.
void CreateCityBuildingCutScene(CMVOrvaneBuildingCutScene* cutscene, const wChar* path, QEActor* owner,
                                const qeMatrix& rotation);

// A building's script shows or hides one of its cut scenes: the scene's own visibility
// and the cut-scene presence of each of its villagers, which the villager update turns
// into their models being shown or hidden. Null does nothing.
void ShowBuildingCutScene(CMVOrvaneBuildingCutScene* cutscene);
void HideBuildingCutScene(CMVOrvaneBuildingCutScene* cutscene);

// The curve trail of building and villager trails is the effects' own record
// (QE_Thunderbolt.h): CurveTrail, built by CreateCurveTrail, advanced by UpdateCurveTrail.


// The lair of wild animals (lairs: Morvane_Lairs.h). Its animal list only points at
// animals of the game's list; an animal that leaves the world leaves every lair's list.
class CMVOrvaneLair : public QEActor {
public:
    int32_t  LairIndex = 0;                    // kind: row of the lair table (45) and the wild-animal table (78)
    int32_t  ChunkCell[2] = { -1, -1 };
    int32_t  AnimalLimit = 0;                  // capacity: column 6 of the lair's row
    bool     Disturbed = false;                // a building came near; never cleared
    CContainer<RecordPoint>         Waypoints;        // where its animals roam (at most 11), stored in saves
    CContainer<int32_t>             SavedAnimalIds;   // animal ids read from a save, emptied after the load
    CContainer<CMVOrvaneWildAnimal> WildAnimals;      // borrowed
    bool     Herd = false;                     // column 4 of the wild-animal table is not 0
    CContainer<RecordPoint>         HerdPoints;       // the 10 herd points of a herd lair
    float    SpacingRadius = 2.0f;             // from the lair template
    void*    Chunk = nullptr;                  // the terrain chunk holding the lair
    bool     Listed = false;                   // visited by this frame's visibility pass
    CContainer<RecordPoint>         WaypointCandidates;   // scratch list while the waypoints are built
    bool     WaypointsReady = false;
    int32_t  SideFileAnimalCount = 1;          // the animals the level's lair file gave it, written back

    CMVOrvaneLair() { Kind = KIND_LAIR; }
    ~CMVOrvaneLair() override;
    void AddWildAnimal(CMVOrvaneWildAnimal* animal);   // the lair becomes its lair
};

// Effect lists whose elements report what they still hold.
struct ParticleForce {
    float Values[4] = {};
};
struct CQDL2ParticleBridge {
    CContainer<ParticleForce> Forces;
};
class CParticleBridgeList : public CContainer<CQDL2ParticleBridge> {
public:
    ~CParticleBridgeList();
};
struct QDL2WeaponShockWave {
    CRefContainer<QEActor> ActiveGameObjects;
};
class CShockWaveList : public CContainer<QDL2WeaponShockWave> {
public:
    ~CShockWaveList();
};
struct FiveScriptRecord {
    CScriptPointer Scripts[5];
};
class CFiveScriptRecordList : public CContainer<FiveScriptRecord> {
public:
    ~CFiveScriptRecordList();
};
