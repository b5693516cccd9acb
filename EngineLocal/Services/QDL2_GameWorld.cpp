#include "QDL2_GameWorld.h"
#include "QE_CameraController.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_Bridges.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "Dunmarrow3Threads.h"
#include "Dunmarrow3Villagers.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3GamePanels.h"
#include "QDL2_SaveGame.h"
#include "Dunmarrow3PathRequests.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Lairs.h"
#include "Morvane_AuxRecords.h"
#include "Morvane_World.h"
#include "Morvane_Terrain.h"
#include "QDL2_BuildingPlacement.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_StaticMeshList.h"
#include "QE_Sound.h"
#include "QE_TextureList.h"

#include "QDL2_ScriptServices.h"

#include <windows.h>
#include <cwchar>

const int32_t MAP_TABLE = 47;

template <typename T>
static void TakeOutOf(CContainer<T>& list, QEActor* object)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (static_cast<QEActor*>(list[i]) == object) {
            list.DeleteElement((int32_t)i);
            return;
        }
    }
}

// Deletes the object through its list; false when the list does not hold it. A cutscene
// and the camera controller that track the object forget it first.
template <typename T>
static bool DeleteFrom(CContainer<T>& list, QEActor* object)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (static_cast<QEActor*>(list[i]) == object) {
            ForgetCutsceneObject(object);
            GetCameraController()->ForgetObject(object);
            list.DeletePointer((int32_t)i);
            return true;
        }
    }
    return false;
}

static int32_t WorldGameFlowState() { return GameGlobal.GameFlowState; }
static bool StartPositionGiven = false;       // the last map loaded named one
static void WorldStartPosition(const qeFloat3& position)
{
    GameGlobal.StartPosition = position;
    StartPositionGiven = true;
}

bool MapGaveStartPosition()
{
    return StartPositionGiven;
}

// The front end's choice of a saved game stands while its load runs.
static bool TerrainLoadingSavedGame() { return GameGlobal.StartSettings.LoadFromSave; }

static void WorldLevelReleased(CMorvane_Level* level)
{
    for (uint32_t i = 0; i < GameGlobal.LoadedLevels.ElementNum(); i++) {
        if (GameGlobal.LoadedLevels[i] == level) {
            GameGlobal.LoadedLevels.DeletePointerOrder(i);
            return;
        }
    }
}

static const CContainer<CMVOrvaneProductionBuilding>* CityBuildingList()
{
    return &GameGlobal.Buildings;
}

// The building the terrain's placement grid is drawn around: the one being placed.
static QE_Assembly* PlacedBuildingHighlight()
{
    return IsPlacingBuilding() ? GameGlobal.Player.PlacementGhost : nullptr;
}

void InstallGameWorldServices()
{
    WorldServicesTable.RemoveGameObject = RemoveGameObject;
    WorldServicesTable.ObjectQueued = GameObjectQueued;
    WorldServicesTable.LevelReleased = WorldLevelReleased;
    WorldServicesTable.PlayMusic = PlayMusic;
    WorldServicesTable.GameFlowState = WorldGameFlowState;
    WorldServicesTable.SetStartPosition = WorldStartPosition;
    WorldServicesTable.LevelJumpAutosave = RequestLevelJumpAutosave;
    WorldServicesTable.CityBuildings = CityBuildingList;
    TerrainServicesTable.LoadingSavedGame = TerrainLoadingSavedGame;
    TerrainServicesTable.BuildingHighlight = PlacedBuildingHighlight;
    if (QEngine) {
        QEngine->World = &GameGlobal.World;
    }
}

void GameObjectQueued(QEActor* object)
{
    if (object->Kind == KIND_PRODUCTION_BUILDING) {
        GameGlobal.BuildingsChanged = 1;
        return;
    }
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        CMVOrvaneHuman* human = humans[i];
        if (human->RemovalFlag || human->AIActionObject != object) {
            continue;
        }
        LogMessage(L"Error! RemoveObjectReferences (%d) attached on human (AIState: %d) InBuilding:%d", object->Kind,
                   human->AIState, human->InsideBuilding ? 1 : 0);
        human->AIActionObject = nullptr;
        human->SetIdle(42);
        human->InsideBuilding = 0;
        human->ChooseIdleActivity();
    }
}

/*
================
RemoveVillager

A villager whose path is queued or being computed waits for the path thread. A forced
pass does not leave it behind: it takes the villager out of both lists of the path queue
under the queue's locks and frees it. Before it is freed nothing of the city may point at
it any more; only the end of a game, which frees the city's objects anyway, skips that.
================
*/
static int RemoveVillager(CMVOrvaneHuman* human, bool force, bool dropReferences = true)
{
    LockEngineMutex(human->PathStatusLock);
    int32_t state = human->MovementPathStatus;
    UnlockEngineMutex(human->PathStatusLock);
    bool pending = state == PATH_REQUESTED || state == PATH_QUEUED;
    if (pending && !force) {
        return 1;
    }
    if (dropReferences) {
        DropVillagerReferences(human);
    }
    PathRequestQueue<CMVOrvaneHuman>& queue = GameGlobal.HumanPathQueue;
    LockEngineMutex(queue.ProcessingLock);
    LockEngineMutex(queue.IncomingLock);
    TakeOutOf(queue.Processing, human);
    TakeOutOf(queue.Incoming, human);
    auto& villagers = GameGlobal.Villagers;
    TakeOutOf(villagers.UpdateList, human);
    for (auto& list : villagers.ListsB) {
        TakeOutOf(list, human);
    }
    TakeOutOf(villagers.ListC, human);
    TakeOutOf(GameGlobal.AsyncUpdateHumans, human);
    human->ReleaseHuman(&villagers.Humans);
    DeleteFrom(villagers.Humans, human);
    GameGlobal.CityChanged = 1;
    UnlockEngineMutex(queue.IncomingLock);
    UnlockEngineMutex(queue.ProcessingLock);
    return 0;
}

void RemoveVillagerNow(CMVOrvaneHuman* villager)
{
    GameGlobal.World.ForgetObject(villager);
    RemoveVillager(villager, true);
}

void ReleaseAllVillagers()
{
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    while (humans.ElementNum() > 0) {
        CMVOrvaneHuman* villager = humans[humans.ElementNum() - 1];
        GameGlobal.World.ForgetObject(villager);
        RemoveVillager(villager, true, false);
    }
    ReleaseAllHumans(humans, GameGlobal.Villagers.CutsceneHumans);   // the cut-scene villagers; the first list is empty now
    ClearPathRequestQueue(&GameGlobal.HumanPathQueue);
}

// A building, farm or orchard is freed while no villager's path is searched: the path
// workers read the published footprints and the villagers' destination buildings. The
// delete waits for a running pass (the pass holds the villagers' processing lock
// throughout) and the footprints are published again without the freed one before the
// next pass may start. Only the delete is under the lock: the release before it may
// remove villagers, which takes the same lock.
template <typename T>
static void DeleteFootprintFrom(CContainer<T>& list, QEActor* object)
{
    EngineMutex& lock = GameGlobal.HumanPathQueue.ProcessingLock;
    LockEngineMutex(lock);
    DeleteFrom(list, object);
    PublishPathFootprints();
    UnlockEngineMutex(lock);
}

int RemoveGameObject(QEActor* object, bool force)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    switch (object->Kind) {
    case KIND_TREE:
        ReleaseCityTree(&CityTrees, static_cast<CMVOrvaneTree*>(object));   // out of its chunk and lists
        TakeOutOf(g.TreesToRemove, object);
        TakeOutOf(g.TreesMarked, object);
        TakeOutOf(g.TreesVisible, object);
        DeleteFrom(g.Trees, object);
        return 0;
    case KIND_FOREST_PLANT:
        ReleaseForestPlant(&CityForestPlants, static_cast<CMVOrvaneForestPlant*>(object));
        TakeOutOf(g.ForestPlantsToRemove, object);
        TakeOutOf(g.ForestPlantsVisible, object);
        DeleteFrom(g.ForestPlants, object);
        return 0;
    case KIND_STONE:
        ReleaseCityStone(&CityStones, static_cast<CMVOrvaneStone*>(object));
        TakeOutOf(g.StonesToRemove, object);
        TakeOutOf(g.StonesMarked, object);
        TakeOutOf(g.StonesVisible, object);
        DeleteFrom(g.Stones, object);
        return 0;
    case KIND_LAIR:
        if (g.Player.SelectedLair == object) {
            g.Player.SelectedLair = nullptr;
        }
        // Its animals become lairless; it leaves the visibility lists, its chunk and the list.
        ForgetLair(static_cast<CMVOrvaneLair*>(object));
        DeleteFrom(g.Lairs, object);
        return 0;
    case KIND_WILD_ANIMAL: {
        // Out of the path queue (waiting for a pass that computes it) and out of every
        // lair's list, also of a lair that freed it, before it is deleted.
        CMVOrvaneWildAnimal* animal = static_cast<CMVOrvaneWildAnimal*>(object);
        ForgetWildAnimalPathRequest(animal);
        for (uint32_t i = 0; i < g.Lairs.ElementNum(); i++) {
            TakeOutOf(g.Lairs[i]->WildAnimals, object);
        }
        animal->Lair = nullptr;
        animal->ReleaseAssembly();
        DeleteFrom(g.WildAnimals, object);
        return 0;
    }
    case KIND_PRODUCTION_BUILDING:
        TellPanelsBuildingLeaves(static_cast<CMVOrvaneProductionBuilding*>(object));   // before it is freed
        ReleaseCityProductionBuilding(static_cast<CMVOrvaneProductionBuilding*>(object));
        TakeOutOf(g.AssemblyRefreshBuildings, object);
        DeleteFootprintFrom(g.Buildings, object);
        return 0;
    case KIND_FARM:
        ReleaseCityFarm(static_cast<CMVOrvaneFarm*>(object));
        TakeOutOf(g.FarmsToRemove, object);
        DeleteFootprintFrom(g.FarmFields, object);
        return 0;
    case KIND_FENCE_OR_BRIDGE:
        if (!DeleteFrom(g.Fences, object)) {
            for (uint32_t i = 0; i < g.Bridges.ElementNum(); i++) {
                if (g.Bridges[i] == object) {
                    ReleaseBridge(g.Bridges[i], false);
                }
            }
            DeleteFrom(g.Bridges, object);
        }
        return 0;
    case KIND_ORCHARD: {
        if (g.Player.SelectedOrchard == static_cast<CMVOrvaneOrchard*>(object)) {
            g.Player.SelectOrchard(nullptr);   // its window closes; no click reaches it after this
        }
        ReleaseCityOrchard(static_cast<CMVOrvaneOrchard*>(object));
        TakeOutOf(g.OrchardsToRemove, object);
        DeleteFootprintFrom(g.Orchards, object);
        return 0;
    }
    case KIND_ANIMAL_PEN:
        ReleaseCityAnimalPen(static_cast<CMVOrvaneAnimalPen*>(object));
        TakeOutOf(g.AnimalPensToRemove, object);
        TakeOutOf(g.PenWorkList, object);
        DeleteFrom(g.AnimalPens, object);
        return 0;
    case KIND_SCENERY_ANIMAL:
        // Its manager and its building let it go before they handed it over; the animal
        // frees its cutscene.
        delete object;
        return 0;
    case KIND_DOMESTIC_ANIMAL:
        // Out of its pen's herd first; the manager owns and deletes it.
        ReleaseCityDomesticAnimal(static_cast<CMVOrvaneDomesticAnimal*>(object));
        DeleteFrom(g.DomesticAnimals.Animals, object);
        return 0;
    case KIND_HUMAN:
        return RemoveVillager(static_cast<CMVOrvaneHuman*>(object), force);
    default:
        return 2;
    }
}

// The game camera, which the frame moves; the script camera's goal record is no view.
void RebuildWorldView()
{
    if (!QEngine) {
        return;
    }
    const CCamera& camera = QEngine->Camera;
    GameGlobal.World.SetView(camera.Position, camera.ViewDirection, camera.ViewProjection);
}

void UpdateWorldLevels()
{
    CMorvane_World& world = GameGlobal.World;
    for (uint32_t i = 0; i < world.Levels.ElementNum(); i++) {
        world.Levels[i]->UpdateLevel();
    }
}

void UpdateGameWorld()
{
    GameGlobal.World.UpdateWorld(QEngine ? QEngine->RealFrameDelta : 0.0f);
}

// A loaded level's meshes and textures are ready before its scripts run; the window
// keeps answering while the loaders work.
static void PumpAndSleep()
{
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    Sleep(1);
}

// The texture-and-mesh thread empties the queues only while its work is handed over; with
// it held (or not started) no pass can begin, and the main thread steps the managers itself
// so that a texture given back before the load does not keep the wait going for ever.
static void StepLoadersWhileThreadHeld()
{
    if (GlobalThreads.TextureAndMesh.Work == 0 && GlobalThreads.TextureAndMesh.Busy == 0) {
        UpdateMeshManager();
        UpdateTextureManager();
    }
}

static void WaitForLevelLoaders()
{
    while (!IsMeshLoadQueueEmpty()) {
        StepLoadersWhileThreadHeld();
        PumpAndSleep();
    }
    while (IsAnyTexturesWaitingForReleaseOrUnloaded()) {
        StepLoadersWhileThreadHeld();
        PumpAndSleep();
    }
}

void StepWorldUpkeep()
{
    CMorvane_World& world = GameGlobal.World;
    world.UpdateRemoveObjectReferences(false);
    world.ReleasePendingLevels();
    if (world.LevelRequests.ElementNum() > 0) {
        // A request of kind 0 moves the game camera to its position.
        world.ServeLevelRequests(&GameGlobal.LoadedLevels, QEngine ? &QEngine->Camera.Position : nullptr,
                                 WaitForLevelLoaders);
    }
}

int LoadGameWorld(const wChar* mapKey)
{
    // A world left by an earlier load (one that failed half way) goes first, so that the
    // map's Global level is the only one.
    if (GameGlobal.World.Levels.ElementNum() > 0) {
        LogMessage(L"LoadGameWorld releases the %d levels left in the world", (int)GameGlobal.World.Levels.ElementNum());
        ReleaseGameWorld();
    }
    StartPositionGiven = false;
    int row = GetFieldId(MAP_TABLE, mapKey);
    if (row < 0) {
        LogMessage(L"Error! LoadGameWorld unknown map <%s>", mapKey ? mapKey : L"");
        return 1;
    }
    wChar path[MAX_PATH];
    FormatString(path, MAX_PATH, L"%s\\Map.lev", QueryFieldString(MAP_TABLE, row, 2));
    copywchar(QueryFieldString(MAP_TABLE, row, 8), GameGlobal.MapClimate);
    CMorvane_Level starts;
    ReadLevelStartPosition(&starts, path);
    int result = GameGlobal.World.LoadWorld(path, &GameGlobal.LoadedLevels);
    CMorvane_Level* level = GameGlobal.World.GetGlobalLevel();
    LogMessage(L"LoadGameWorld <%s> <%s> level <%s>: %d scenery, %d sound emitters, %d triggers", mapKey, path,
               level ? level->KeyName : L"", level ? (int)level->Scenery.ElementNum() : 0,
               level ? (int)level->SoundEmitters.ElementNum() : 0, level ? (int)level->Triggers.ElementNum() : 0);
    return result;
}

void ReleaseGameWorld()
{
    StartPositionGiven = false;                // the map's start goes with its world
    GameGlobal.World.ReleaseWorld();
    GameGlobal.LoadedLevels.ClearPointers();
    TerrainNames.Clear();
}

void RunLevelEventScript(const wChar* levelKey, const wChar* eventName)
{
    static const wChar* const Names[LEVEL_EVENT_COUNT] = {
        L"OnCreate", L"OnRelease", L"OnEnabled", L"OnDisabled", L"OnEndWinter", L"OnStartWinter", L"OnStartSpring"
    };
    CMorvane_Level* level = GameGlobal.World.GetLevelByKeyName(levelKey);
    if (!level || !eventName) {
        return;
    }
    for (int e = 0; e < LEVEL_EVENT_COUNT; e++) {
        if (wcscmp(Names[e], eventName) == 0) {
            level->RunEvent((ELevelEvent)e);
        }
    }
}

// The frame's hit-mesh pass reads the world's scenery objects: each one's model and the
// camera distance its actor update keeps.
int32_t GetSceneryObjectCount()
{
    return (int32_t)GameGlobal.World.SceneryList.ElementNum();
}

QE_Assembly* GetSceneryObjectAssembly(int32_t index, float* cameraDistance)
{
    CContainer<CMVScenery>& list = GameGlobal.World.SceneryList;
    const CMVScenery* scenery = index >= 0 && (uint32_t)index < list.ElementNum() ? list[(uint32_t)index] : nullptr;
    *cameraDistance = scenery ? scenery->DistanceToEye : 0.0f;
    return scenery ? scenery->Assembly : nullptr;
}
