#pragma once
// The world registry and its levels. The world keeps the loaded levels, references to
// the level objects of every kind the engine knows, the script timers, the queue of
// level requests, and the deferred removal of world objects: nothing deletes a world
// object itself, it is handed to RemoveObject and detached and freed by a later frame.
// A level is one "Map.lev" file: a named, positioned group of level objects with an
// ambient, tree sorts and seven event scripts; it owns its objects.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Frustum.h"
#include "QE_Math.h"
#include "QE_ScriptSystem.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Path.h"

#include <cstdint>
#include <utility>
#include <vector>

class CMorvane_World;
struct qeAmbient;
class QE_Assembly;

const int32_t LEVEL_KEY_NAME       = 64;
const int32_t LEVEL_FILE_NAME      = 260;
const int32_t LEVEL_REQUEST_TEXT   = 256;
const int32_t REMOVE_ENTRY_LABEL   = 64;
const int32_t OBJECTS_OF_INTEREST  = 512;
const int32_t TERRAIN_NAME         = 256;
const int32_t LEVEL_SOUND_NAME     = 64;
const int32_t LEVEL_TREE_KINDS     = 3;         // Deciduous, Conifer, Palm
const int32_t TREE_SORT_TABLE      = 43;
const int32_t FOLIAGE_TABLE        = 30;
const int32_t LEVEL_BUILDING_TABLE = 32;
const float   SLOW_SCRIPT_SECONDS  = 10.0033f;

enum ELevelEvent {
    LEVEL_ON_CREATE, LEVEL_ON_RELEASE, LEVEL_ON_ENABLED, LEVEL_ON_DISABLED,
    LEVEL_ON_END_WINTER, LEVEL_ON_START_WINTER, LEVEL_ON_START_SPRING, LEVEL_EVENT_COUNT
};

// What the world needs of the game: the game's own object lists, its villagers and its
// flags live outside the engine. The game fills the table at its core initialisation.
struct WorldServices {
    // Detaches an object of a game kind (trees to free wild animals) from the game's lists
    // and frees it: 0 done, 1 not now (stays queued), 2 a kind the game does not know.
    int  (*RemoveGameObject)(QEActor* object, bool force) = nullptr;
    // An object was queued: buildings changed, villagers let go of it.
    void (*ObjectQueued)(QEActor* object) = nullptr;
    // Levels taken out of the game's loaded-level list.
    void (*LevelReleased)(class CMorvane_Level* level) = nullptr;
    // Starts a slot's sound: the voice as 16 bits, 0 when nothing started (the sound unit's PlayMusic).
    uint32_t (*PlayMusic)(const wChar* name, int32_t slot, float volume, float minimumInterval) = nullptr;
    int32_t (*GameFlowState)() = nullptr;
    void (*SetStartPosition)(const qeFloat3& position) = nullptr;
    // A level jump's autosave: run once when a Global level has loaded while the engine
    // root's AutosaveOnLevelJump flag was set (the flag is cleared first).
    void (*LevelJumpAutosave)() = nullptr;
    // The city's buildings (the game's building list) that a saved level lists as
    // "Building:" blocks; null where there is no city (the editors, tests without one).
    const CContainer<class CMVOrvaneProductionBuilding>* (*CityBuildings)() = nullptr;
};
extern WorldServices WorldServicesTable;

// The terrain's file names, texture list and the foliage names that a level file gives;
// the terrain and foliage code reads them when it builds the map.
struct TerrainNameBlock {
    wChar Name[TERRAIN_NAME];
};
struct LevelTerrainNames {
    wChar Terrain[TERRAIN_NAME] = {};
    wChar TerrainMask[TERRAIN_NAME] = {};
    wChar Water[TERRAIN_NAME] = {};
    wChar DataMap[TERRAIN_NAME] = {};
    wChar MiniMap[TERRAIN_NAME] = {};
    wChar LookupTexture0[TERRAIN_NAME] = {};
    wChar LookupTexture1[TERRAIN_NAME] = {};
    uint8_t TexturesGiven = 0;
    uint8_t TexturesRefill = 1;                // set when the names are cleared for a level read: the editor's texture list is rebuilt
    CContainer<TerrainNameBlock> Textures{ 16, 16 };
    CContainer<TerrainNameBlock> Foliage{ 16, 16 };   // foliage manager's names, 64 characters used
    CContainer<int32_t> FoliageSorts{ 16, 16 };       // rows of base table 30

    void Clear();
};
extern LevelTerrainNames TerrainNames;

struct LevelTreeSort {
    int32_t SortRow = -1;                      // row of base table 43, -1 unknown
    int32_t Chance = 0;                        // cumulative
    wChar   Key[LEVEL_KEY_NAME] = {};          // the name as read: written back even when unknown
};
struct LevelSoundName {
    wChar Name[LEVEL_SOUND_NAME];
};

// A building block of the level file: the start position of a new game, kept as read.
struct LevelBuildingBlock {
    wChar    Sort[LEVEL_KEY_NAME] = {};
    qeFloat3 Position;
    qeFloat3 Rotation;
};
// A scenery animal placed by the level file: its cut scene and position.
struct LevelSceneryAnimal {
    wChar    CutScene[LEVEL_KEY_NAME] = {};
    qeFloat3 Position;
};

struct RemoveObjectEntry {
    QEActor* Object = nullptr;
    float    Delay = 0.0f;
    wChar    Label[REMOVE_ENTRY_LABEL] = {};
};

struct LevelRequest {
    wChar    LevelName[LEVEL_REQUEST_TEXT] = {};
    wChar    Extra[LEVEL_REQUEST_TEXT] = {};  // the script run after a load; empty for a release
    int32_t  Kind = 0;                         // 0 load and move the camera, 1 release, 2 load only
    qeFloat3 Position;
};

// A model placed in a level by "AssemblyDummy:"; the model itself is made by the assembly code.
struct QE_AssemblyDummy {
    wChar        Model[LEVEL_FILE_NAME] = {};
    QE_Assembly* Assembly = nullptr;
};
// Its "AssemblyDummy:" block with the model's file path, for the level writer.
void SaveAssemblyDummy(const QE_AssemblyDummy* dummy, QE_FileIO& out);

class CMorvane_Level {
public:
    CMorvane_World* Owner = nullptr;
    qeFloat3 Position;
    wChar    KeyName[LEVEL_KEY_NAME] = {};
    uint8_t  QueuedForRelease = 0;
    uint8_t  Enabled = 0;
    uint8_t  Global = 0;
    CContainer<CZQRUniversalField> UniversalFields;
    CContainer<CMVPath>            Paths;
    CContainer<CMVReflectionProbe> ReflectionProbes;
    CContainer<CMVScenery>         Scenery;
    CContainer<CMVTrigger>         Triggers;
    CContainer<CMVCharacter>       Characters;
    CContainer<CMVPointGroup>      PointGroups;
    CContainer<CMVInfluence>       Influences;
    CContainer<LevelSoundName>     SoundNames{ 8, 8 };
    CContainer<QE_AssemblyDummy>   AssemblyDummies;
    CContainer<CMVSoundEmitter>    SoundEmitters;
    qeAmbient* Ambient = nullptr;
    CContainer<LevelTreeSort>      TreeSorts[LEVEL_TREE_KINDS];
    wChar    File[LEVEL_FILE_NAME] = {};
    ActorScript Events[LEVEL_EVENT_COUNT];
    CContainer<LevelSceneryAnimal> SceneryAnimals{ 8, 8 };  // placed by the file, owned by no object
    // The characters' alternative animation-system paths; the world's first level keeps them.
    CContainer<AlternativeAnimationPath> AlternativeAnimationPaths{ 4, 4 };

    CMorvane_Level() = default;
    ~CMorvane_Level();
    CMorvane_Level(const CMorvane_Level&) = delete;
    CMorvane_Level& operator=(const CMorvane_Level&) = delete;

    int32_t LoadLevel(const wChar* file, const qeFloat3& position);
    int32_t SetLevelEnabled(bool enabled, bool force, bool skipScripts);
    // Shows or hides the level's own ambient (sky and suns); shown, it becomes the current
    // ambient at once, without a blend. Nothing for a level without one.
    void    SetAmbientEnabled(bool enabled);
    int32_t UpdateLevel();
    void ReleaseAssemblyDummies();             // the dummies with their assemblies
    int32_t ReleaseLevel();
    int32_t UpdateUniversalFields();
    void    RunEvent(ELevelEvent event);

    void AddScenery(CMVScenery* scenery);
    void AddPath(CMVPath* path);
    void AddCharacter(CMVCharacter* character);
    void AddSoundEmitter(CMVSoundEmitter* emitter);
    void AddTrigger(CMVTrigger* trigger);
    CMVTrigger* GetTriggerByKeyName(const wChar* name) const;
    // The in-game editor deletes an object of the level by its index; the list keeps its order.
    void DeleteSceneryAt(uint32_t index);
    void DeleteSoundEmitterAt(uint32_t index);
    // Deletes an object of one of the level's lists by its pointer (taken out of the world's
    // lists and its removal queue first); false when no list of the level holds it.
    bool DeleteObject(QEActor* object);

    const wChar* GetKeyName() const { return KeyName; }
    uint8_t  GetGlobal() const { return Global; }
    void     SetGlobal(bool global) { Global = global ? 1 : 0; }
    uint32_t GetSceneryCount() const { return Scenery.ElementNum(); }
    uint32_t GetTriggerCount() const { return Triggers.ElementNum(); }
    uint32_t GetSoundEmitterCount() const { return SoundEmitters.ElementNum(); }
    uint32_t GetPathCount() const { return Paths.ElementNum(); }
    CMVScenery*      GetSceneryAt(uint32_t i) const { return Scenery[i]; }
    CMVPath*         GetPathAt(uint32_t i) const { return i < Paths.ElementNum() ? Paths[i] : nullptr; }
    CMVTrigger*      GetTriggerAt(uint32_t i) const { return i < Triggers.ElementNum() ? Triggers[i] : nullptr; }
    CMVSoundEmitter* GetSoundEmitterAt(uint32_t i) const { return i < SoundEmitters.ElementNum() ? SoundEmitters[i] : nullptr; }
};

int32_t ReadLevelFile(CMorvane_Level* level, const wChar* file);
int32_t ReadLevelStartPosition(CMorvane_Level* level, const wChar* file);
// 0 when the whole level is written; -1 when nothing was (the old file is kept);
// SAVE_LEVEL_PATHS_DROPPED when the file is written but lacks a path it could not hold.
const int32_t SAVE_LEVEL_PATHS_DROPPED = -2;
int32_t SaveLevel(CMorvane_Level* level, const wChar* file);

// An asteroid-field record of the world: value pairs, the player inside while a pair's first
// value is above its second (the player statement asks). The town registers none.
struct AsteroidFieldRecord {
    std::vector<std::pair<float, float>> Entries;
};

class CMorvane_World {
public:
    CContainer<CMorvane_Level>      Levels;
    CContainer<CMorvane_Level>      LevelReleaseQueue;   // borrowed
    CContainer<RemoveObjectEntry>   RemoveObjectList;
    CContainer<CMVScenery>          SceneryList;         // the lists below borrow
    CContainer<QEActor>             ProximityActors;
    CContainer<QEActor>             Nebulae;
    CContainer<CZQRUniversalField>  UniversalFields;
    std::vector<AsteroidFieldRecord> AsteroidFields;     // owned records; nothing in the town fills it
    CContainer<CMVTrigger>          TriggerList;
    CContainer<CMVPath>             PathList;
    CContainer<CMVReflectionProbe>  ReflectionProbeList;
    CContainer<CMVCharacter>        CharacterList;
    CContainer<CMVPointGroup>       PointGroupList;
    CContainer<CMVInfluence>        InfluenceList;
    CContainer<ScriptTimer>         ScriptTimers;
    CContainer<CMVSoundEmitter>     SoundEmitterList;
    QEActor* ObjectsOfInterest[OBJECTS_OF_INTEREST] = {};
    int32_t  ObjectOfInterestCount = 0;
    struct SectorData {
        uint8_t      Flag = 0;
        wChar        KeyName[256] = {};
        int32_t      Tier = 0;
        int32_t      Interior = 0;
        QE_Assembly* Assembly = nullptr;
        CContainer<QEActor> AreasA;
        CContainer<QEActor> AreasB;
    } Sector;
    float    MinuteAccumulator = 0.0f;
    int32_t  MinuteCounters[4] = {};           // minutes, 5th, 10th and 15th minutes
    CScriptPointer WorldScripts[7];
    CContainer<LevelRequest> LevelRequests;
    Frustum  ViewFrustums[2];
    WorldView View;                            // the camera of the frame
    float    ShownTimerTime = 0.0f;            // the countdown the HUD shows (panel 39 while above 0)
    // A message drawn once over the next frame: the flag asks for it, the texture number
    // (TEXTURE_ID_RENDER_TARGET + render target index) holds it, the shown mark says it was drawn.
    uint8_t  MessageFlag = 0;
    int32_t  MessageTexture = -1;
    uint8_t  MessageShown = 0;

    CMorvane_World() = default;
    ~CMorvane_World();
    CMorvane_World(const CMorvane_World&) = delete;
    CMorvane_World& operator=(const CMorvane_World&) = delete;

    void    RemoveObject(QEActor* object, float delay);
    void    UpdateRemoveObjectReferences(bool force);
    int32_t RemoveLevelReferences(CMorvane_Level* level);
    int32_t ReleasePendingLevels();
    int32_t ReleaseGameLevels(CContainer<CMorvane_Level>* loadedLevels);
    int32_t LoadWorld(const wChar* file, CContainer<CMorvane_Level>* levels);
    void    UpdateWorld(float frameTime);
    void    ReleaseWorld();
    void    SetView(const qeFloat3& cameraPosition, const qeFloat3& cameraForward, const qeMatrix& viewProjection);
    // Serves the level requests; answers how many levels were loaded.
    // waitForLoaders (may be null) runs after a load and before the requests' scripts.
    int32_t ServeLevelRequests(CContainer<CMorvane_Level>* loadedLevels, qeFloat3* cameraPosition,
                               void (*waitForLoaders)() = nullptr);

    CMorvane_Level* CreateLevel();
    CMorvane_Level* CreateAndLoadLevel(const wChar* file, const qeFloat3& position);
    void            DeleteLevel(CMorvane_Level* level);

    CMorvane_Level*     GetLevelByKeyName(const wChar* name) const;
    CMVScenery*         GetSceneryByKeyName(const wChar* name) const;
    CMVPath*            GetPathByKeyName(const wChar* name) const;
    CMVSoundEmitter*    GetSoundEmitterByKeyName(const wChar* name) const;
    QEActor*            GetNebulaByKeyName(const wChar* name) const;
    CZQRUniversalField* GetUniversalFieldByKeyName(const wChar* name) const;
    // An asteroid field is a universal field: the one of that key name, or null.
    CZQRUniversalField* GetAsteroidFieldByKeyName(const wChar* name) const { return GetUniversalFieldByKeyName(name); }
    CMVTrigger*         GetTriggerByKeyName(const wChar* name) const;
    CMorvane_Level*     GetGlobalLevel() const;
    // Names other parts of the game use for two of the look-ups above.
    CMorvane_Level*     GetActiveLevel() const { return GetGlobalLevel(); }
    CMVSoundEmitter*    GetPointGroupByKeyName(const wChar* name) const { return GetSoundEmitterByKeyName(name); }
    CMorvane_Level*     GetNearestLevel(const qeFloat3& point) const;
    QEActor*            GetNearestProximityActor(const qeFloat3& point) const;
    static QEActor*     GetActorById(const CContainer<QEActor>& list, int32_t id);
    void                UnregisterEditorObject(QEActor* object);
    void                ShowAllLevelScenery(bool shown);

    QEActor* GetObjectOfInterest(int32_t index) const;
    int32_t  GetObjectOfInterestCount() const { return ObjectOfInterestCount; }
    void     RemoveObjectOfInterest(int32_t index);
    void     ClearObjectsOfInterest() { ObjectOfInterestCount = 0; }

    void RegisterScenery(CMVScenery* o) { SceneryList.Add(o); }
    void RegisterUniversalField(CZQRUniversalField* o) { UniversalFields.Add(o); }
    void RegisterTrigger(CMVTrigger* o) { TriggerList.Add(o); }
    void RegisterPath(CMVPath* o) { PathList.Add(o); }
    void RegisterReflectionProbe(CMVReflectionProbe* o) { ReflectionProbeList.Add(o); }
    void RegisterCharacter(CMVCharacter* o) { CharacterList.Add(o); }
    void RegisterPointGroup(CMVPointGroup* o) { PointGroupList.Add(o); }
    void RegisterInfluence(CMVInfluence* o) { InfluenceList.Add(o); }
    void RegisterSoundEmitter(CMVSoundEmitter* o) { SoundEmitterList.Add(o); }
    uint32_t GetUniversalFieldCount() const { return UniversalFields.ElementNum(); }
    // A queued object whose level goes away is carried out in the level's own release.
    void ExpediteRemoval(QEActor* object);
    // Takes an object that is being deleted out of every list and the removal queue.
    void ForgetObject(QEActor* object);

private:
    bool DisposeEngineObject(QEActor* object, int32_t entry);
public:
    void TickScriptTimers(float frameTime);

    // Script timers by name (the first of a name wins) and level requests.
    void  AddTimer(const wChar* name, float seconds, const wChar* endScript, const wChar* cancelScript);
    void  SetTimerTime(const wChar* name, float seconds);
    float GetTimerTime(const wChar* name);
    bool  GetTimerExist(const wChar* name);
    void  ShowTimer(const wChar* name, bool show);
    void  CancelTimer(const wChar* name);
    void  DeleteTimer(const wChar* name);
    ScriptTimer* FindTimer(const wChar* name);
    void  AddLevelRequest(const wChar* level, int32_t kind, const qeFloat3& position, const wChar* extra);
};

CONTAINER_ELEMENT_STRUCT(TerrainNameBlock);
CONTAINER_ELEMENT_STRUCT(LevelTreeSort);
CONTAINER_ELEMENT_STRUCT(LevelSoundName);
CONTAINER_ELEMENT_STRUCT(RemoveObjectEntry);
CONTAINER_ELEMENT_STRUCT(LevelBuildingBlock);
CONTAINER_ELEMENT_STRUCT(LevelSceneryAnimal);
CONTAINER_ELEMENT_STRUCT(LevelRequest);
CONTAINER_ELEMENT_STRUCT(QE_AssemblyDummy);
CONTAINER_ELEMENT_STRUCT(ScriptTimer);
