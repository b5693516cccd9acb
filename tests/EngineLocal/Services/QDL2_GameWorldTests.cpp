// The game's side of the world: objects of every game kind leave all of the game's lists
// and are freed exactly once, a villager with a path in the works waits unless the world
// is released, and the shipped map's world loads through the game's own steps.
#include <gtest/gtest.h>
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWorld.h"
#include "Morvane_OrvaneHuman.h"
#include "QDL2_NatureServices.h"
#include "QDL2_FarmServices.h"
#include "QDL2_PenServices.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "Morvane_Character.h"
#include "Morvane_Cutscene.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "Morvane_AuxRecords.h"
#include "QE_BaseTable.h"
#include "QE_CameraController.h"
#include "QE_CameraMath.h"
#include "QE_Frustum.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <cwchar>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

int Deleted = 0;
template <typename T>
struct Counted : T {
    ~Counted() override { Deleted++; }
};

template <typename T>
bool Holds(const CContainer<T>& list, const QEActor* object)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (static_cast<const QEActor*>(list[i]) == object) {
            return true;
        }
    }
    return false;
}

class GameWorld : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InstallGameWorldServices();
        Deleted = 0;
    }
    void TearDown() override
    {
        ReleaseGameWorld();
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
};

// Each case makes one object, puts it into every list of its kind and answers whether
// any of them still holds it.
struct KindCase {
    const char* Name;
    std::function<QEActor*()> Make;
    std::function<bool(const QEActor*)> Listed;
};

TEST_F(GameWorld, EveryGameKindIsDetachedAndFreedExactlyOnce)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    std::vector<KindCase> cases = {
        { "tree",
          [&] { auto* t = g.Trees.Add(new Counted<CMVOrvaneTree>); g.TreesVisible.Add(t); g.TreesMarked.Add(t); return t; },
          [&](const QEActor* o) { return Holds(g.Trees, o) || Holds(g.TreesVisible, o) || Holds(g.TreesMarked, o); } },
        { "stone (selected)",
          [&] { auto* s = g.Stones.Add(new Counted<CMVOrvaneStone>); g.StonesVisible.Add(s); CityStones.SelectedStone = s; return s; },
          [&](const QEActor* o) { return Holds(g.Stones, o) || Holds(g.StonesVisible, o) || CityStones.SelectedStone == o; } },
        { "forest plant",
          [&] { auto* p = g.ForestPlants.Add(new Counted<CMVOrvaneForestPlant>); g.ForestPlantsVisible.Add(p); return p; },
          [&](const QEActor* o) { return Holds(g.ForestPlants, o) || Holds(g.ForestPlantsVisible, o); } },
        { "lair", [&] { return g.Lairs.Add(new Counted<CMVOrvaneLair>); },
          [&](const QEActor* o) { return Holds(g.Lairs, o); } },
        { "wild animal of a lair",
          [&] {
              CMVOrvaneLair* lair = g.Lairs.Add(new CMVOrvaneLair);
              auto* animal = new Counted<CMVOrvaneWildAnimal>;
              lair->WildAnimals.Add(animal);
              g.WildAnimals.Add(animal);
              return animal;
          },
          [&](const QEActor* o) { return Holds(g.WildAnimals, o) || Holds(g.Lairs[g.Lairs.ElementNum() - 1]->WildAnimals, o); } },
        { "production building", [&] { return g.Buildings.Add(new Counted<CMVOrvaneProductionBuilding>); },
          [&](const QEActor* o) { return Holds(g.Buildings, o); } },
        { "farm", [&] { auto* f = g.FarmFields.Add(new Counted<CMVOrvaneFarm>); g.FarmsToRemove.Add(f); return f; },
          [&](const QEActor* o) { return Holds(g.FarmFields, o) || Holds(g.FarmsToRemove, o); } },
        { "fence", [&] { return g.Fences.Add(new Counted<CMVOrvaneFence>); },
          [&](const QEActor* o) { return Holds(g.Fences, o); } },
        { "bridge", [&] { return g.Bridges.Add(new Counted<CMVOrvaneBridge>); },
          [&](const QEActor* o) { return Holds(g.Bridges, o); } },
        { "orchard", [&] { return g.Orchards.Add(new Counted<CMVOrvaneOrchard>); },
          [&](const QEActor* o) { return Holds(g.Orchards, o); } },
        { "animal pen", [&] { auto* p = g.AnimalPens.Add(new Counted<CMVOrvaneAnimalPen>); g.PenWorkList.Add(p); return p; },
          [&](const QEActor* o) { return Holds(g.AnimalPens, o) || Holds(g.PenWorkList, o); } },
        { "domestic animal",
          [&] {
              // In its pen's herd (which only points at it) and in the manager, which owns it.
              CMVOrvaneAnimalPen* pen = g.AnimalPens.ElementNum() > 0 ? g.AnimalPens[0] : g.AnimalPens.Add(new CMVOrvaneAnimalPen);
              auto* a = g.DomesticAnimals.Animals.Add(new Counted<CMVOrvaneDomesticAnimal>);
              a->Pen = pen;
              pen->Animals.Add(a);
              return a;
          },
          [&](const QEActor* o) {
              bool inHerd = false;
              for (uint32_t i = 0; i < g.AnimalPens.ElementNum(); i++) {
                  inHerd = inHerd || Holds(g.AnimalPens[i]->Animals, o);
              }
              return inHerd || Holds(g.DomesticAnimals.Animals, o);
          } },
        { "villager",
          [&] {
              auto* h = g.Villagers.Humans.Add(new Counted<CMVOrvaneHuman>);
              g.Villagers.UpdateList.Add(h);
              g.AsyncUpdateHumans.Add(h);
              return h;
          },
          [&](const QEActor* o) {
              return Holds(g.Villagers.Humans, o) || Holds(g.Villagers.UpdateList, o) || Holds(g.AsyncUpdateHumans, o);
          } },
    };
    CMorvane_World& world = g.World;
    QEngine->RealFrameDelta = 0.1f;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Deleted = 0;
        QEActor* object = c.Make();
        world.RemoveObject(object, 0.0f);
        world.RemoveObject(object, 0.0f);
        EXPECT_EQ(1u, world.RemoveObjectList.ElementNum());
        world.UpdateRemoveObjectReferences(false);
        EXPECT_EQ(1, Deleted);
        EXPECT_FALSE(c.Listed(object));
        EXPECT_EQ(0u, world.RemoveObjectList.ElementNum());
        world.UpdateRemoveObjectReferences(true);
        EXPECT_EQ(1, Deleted);
    }
    g.Lairs.DeleteAllPointers();
    g.AnimalPens.DeleteAllPointers();
}

// The path workers read the footprints of the buildings and orchards published for their
// pass. A building or orchard leaving the world is freed only while no pass runs (here the
// test holds the pass's lock, as a running pass does), and the footprints are published
// again without it, so that the next pass cannot read the freed object.
TEST_F(GameWorld, AFreedBuildingOrOrchardWaitsForThePathPassAndLeavesItsFootprints)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    const std::vector<std::pair<const char*, std::function<QEActor*()>>> cases = {
        { "production building", [&] { return g.Buildings.Add(new Counted<CMVOrvaneProductionBuilding>); } },
        { "orchard", [&] { return g.Orchards.Add(new Counted<CMVOrvaneOrchard>); } },
    };
    auto published = [](const QEActor* object) {
        for (const QEActor* footprint : CopyPathFootprints()) {
            if (footprint == object) {
                return true;
            }
        }
        return false;
    };
    CMorvane_World& world = g.World;
    QEngine->RealFrameDelta = 0.1f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Deleted = 0;
        QEActor* object = c.second();
        PublishPathFootprints();
        ASSERT_TRUE(published(object));
        world.RemoveObject(object, 0.0f);
        EngineMutex& pass = g.HumanPathQueue.ProcessingLock;
        LockEngineMutex(pass);
        std::thread removal([&] { world.UpdateRemoveObjectReferences(false); });
        Sleep(300);
        EXPECT_EQ(0, Deleted) << "freed while a pass runs";
        EXPECT_TRUE(published(object)) << "the running pass's footprints changed under it";
        UnlockEngineMutex(pass);
        removal.join();
        EXPECT_EQ(1, Deleted);
        EXPECT_FALSE(published(object));
    }
    ForgetPathFootprints();
}

// An object the camera controller aims at or looks at leaves its links when it leaves the
// world, and the cutscene's current character with them.
TEST_F(GameWorld, ARemovedObjectIsForgottenByTheCameraController)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    QDL_CameraController* camera = GetCameraController();
    CMVOrvaneTree* tree = g.Trees.Add(new CMVOrvaneTree);
    CMVOrvaneTree* other = g.Trees.Add(new CMVOrvaneTree);
    camera->CameraPositionObject.obj = tree;
    camera->CameraTargetObject.obj = other;
    camera->Object = tree;
    g.World.RemoveObject(tree, 0.0f);
    g.World.UpdateRemoveObjectReferences(false);
    EXPECT_EQ(nullptr, camera->CameraPositionObject.obj);
    EXPECT_EQ(nullptr, camera->Object);
    EXPECT_EQ(other, camera->CameraTargetObject.obj) << "the other tree is still in the world";
    camera->CameraTargetObject.obj = nullptr;
    g.Trees.DeleteAllPointers();
}

// A selected farm field, orchard or pen that leaves the world leaves the selection with it:
// the next click in the world clears the selection through the pointer, which must not
// reach the freed field. A field that was not selected leaves another selection alone.
TEST_F(GameWorld, ARemovedFieldOrchardOrPenIsNoLongerSelected)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    CMVPlayer& player = g.Player;
    InstallFarmServices();
    InstallAnimalPenServices();
    QEngine->RealFrameDelta = 0.1f;
    struct Case {
        const char*                    Name;
        std::function<QEActor*()>      MakeSelected;
        std::function<const QEActor*()> Selected;
    };
    const Case cases[] = {
        { "farm field",
          [&]() -> QEActor* {
              CMVOrvaneFarm* f = g.FarmFields.Add(new Counted<CMVOrvaneFarm>);
              f->Stage = 6;
              player.SelectFarmField(f);
              return f;
          },
          [&]() -> const QEActor* { return player.SelectedFarm; } },
        { "orchard",
          [&]() -> QEActor* {
              CMVOrvaneOrchard* o = g.Orchards.Add(new Counted<CMVOrvaneOrchard>);
              o->Stage = 6;
              player.SelectOrchard(o);
              return o;
          },
          [&]() -> const QEActor* { return player.SelectedOrchard; } },
        { "animal pen",
          [&]() -> QEActor* {
              CMVOrvaneAnimalPen* p = g.AnimalPens.Add(new Counted<CMVOrvaneAnimalPen>);
              p->Stage = 6;
              player.SelectAnimalPen(p);
              return p;
          },
          [&]() -> const QEActor* { return player.SelectedAnimalPen; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // One removed while another of its kind stays selected, then the selected one.
        QEActor* other = c.MakeSelected();
        QEActor* selected = c.MakeSelected();
        ASSERT_EQ(selected, c.Selected());
        g.World.RemoveObject(other, 0.0f);
        g.World.UpdateRemoveObjectReferences(false);
        EXPECT_EQ(selected, c.Selected()) << "another field's removal keeps the selection";
        Deleted = 0;
        g.World.RemoveObject(selected, 0.0f);
        g.World.UpdateRemoveObjectReferences(false);
        EXPECT_EQ(1, Deleted);
        EXPECT_EQ(nullptr, c.Selected());
    }
    // A click on the ground clears the selection again: with nothing selected it touches nothing.
    player.SelectFarmField(nullptr);
    player.SelectOrchard(nullptr);
    player.SelectAnimalPen(nullptr);
}

// A felled tree at the end of its fall, a stone whose quarrying is over and a gathered
// forest plant go through the game's own services to the world's removal: its next pass
// takes them out of the game's lists and frees each once.
TEST_F(GameWorld, FinishedTreesStonesAndForestPlantsLeaveTheGame)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    InstallNatureServices();
    QEngine->FrameDelta = 0.1f;
    QEngine->GameDelta = 0.1f;
    QEngine->RealFrameDelta = 0.1f;
    std::vector<KindCase> cases = {
        { "felled tree",
          [&] {
              auto* t = g.Trees.Add(new Counted<CMVOrvaneTree>);
              t->Run.Falling = 1;
              t->Run.FallTime = 10.45f;   // the frame's 0.1 s ends the fall
              t->SlamPlayed = 1;
              CityTrees.FallingTrees.Add(t);
              UpdateTrees(&CityTrees);
              return t;
          },
          [&](const QEActor* o) { return Holds(g.Trees, o) || Holds(CityTrees.FallingTrees, o); } },
        { "quarried stone",
          [&] {
              auto* s = g.Stones.Add(new Counted<CMVOrvaneStone>);
              CityStones.FinishedStones.Add(s);
              UpdateStone(&CityStones);
              return s;
          },
          [&](const QEActor* o) { return Holds(g.Stones, o); } },
        { "gathered forest plant",
          [&] {
              auto* p = g.ForestPlants.Add(new Counted<CMVOrvaneForestPlant>);
              GatherForestPlant(&CityForestPlants, p);
              return p;
          },
          [&](const QEActor* o) { return Holds(g.ForestPlants, o); } },
    };
    CMorvane_World& world = g.World;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Deleted = 0;
        QEActor* object = c.Make();
        ASSERT_EQ(1u, world.RemoveObjectList.ElementNum());
        EXPECT_EQ(object, world.RemoveObjectList[0]->Object);
        EXPECT_TRUE(object->RemovalFlag);
        world.UpdateRemoveObjectReferences(false);
        EXPECT_EQ(1, Deleted);
        EXPECT_FALSE(c.Listed(object));
    }
    g.ForestPlantSpots.DeleteAllPointers();
    NatureServicesTable = NatureServices();
}

TEST_F(GameWorld, AVillagerWhosePathIsInTheWorksWaitsUnlessTheWorldIsReleased)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    auto* human = g.Villagers.Humans.Add(new Counted<CMVOrvaneHuman>);
    auto* worker = g.Villagers.Humans.Add(new CMVOrvaneHuman);
    human->MovementPathStatus = PATH_QUEUED;
    g.HumanPathQueue.Processing.Add(human);
    auto* building = g.Buildings.Add(new CMVOrvaneProductionBuilding);
    auto* stone = g.Stones.Add(new CMVOrvaneStone);
    worker->AIActionObject = stone;
    LogCapture log;
    g.World.RemoveObject(building, 0.0f);
    EXPECT_EQ(1, g.BuildingsChanged);
    g.World.RemoveObject(stone, 0.0f);
    EXPECT_EQ(nullptr, worker->AIActionObject);
    EXPECT_TRUE(log.Contains("Error! RemoveObjectReferences (24) attached on human (AIState: 0) InBuilding:0"));
    g.World.RemoveObject(human, 0.0f);
    for (int frame = 0; frame < 3; frame++) {
        g.World.UpdateRemoveObjectReferences(false);
        EXPECT_EQ(0, Deleted);
    }
    EXPECT_EQ(1u, g.World.RemoveObjectList.ElementNum());   // the building and the stone went
    g.World.ReleaseWorld();   // forced: the villager leaves the path queue and is freed
    EXPECT_EQ(1, Deleted);
    EXPECT_EQ(0u, g.HumanPathQueue.Processing.ElementNum());
    EXPECT_FALSE(Holds(g.Villagers.Humans, human));
    g.Villagers.Humans.DeleteAllPointers();
}

// The game's own steps: the start-up installs the world, the map row names the folder, the
// world loads its level, the frame's upkeep serves a level request, and the game releases it.
TEST_F(GameWorld, TheShippedMapsWorldLoadsThroughTheGamesSteps)
{
    EXPECT_EQ(&GameGlobal.World, QEngine->World);
    LogCapture log;
    ASSERT_EQ(0, LoadGameWorld(L"Thornmere"));
    CMorvane_Level* level = GameGlobal.World.GetGlobalLevel();
    ASSERT_NE(nullptr, level);
    EXPECT_EQ(level, GameGlobal.World.GetLevelByKeyName(L"MAP"));
    EXPECT_EQ(1, level->Enabled);
    EXPECT_EQ(1u, GameGlobal.LoadedLevels.ElementNum());
    EXPECT_NE(nullptr, GameGlobal.World.GetSceneryByKeyName(L"SCE_CairnByTheFord"));
    EXPECT_NE(nullptr, GameGlobal.World.GetSceneryByKeyName(L"SCE_SmokingChimney"));
    EXPECT_NE(nullptr, GameGlobal.World.GetSceneryByKeyName(L"SCE_MilestoneTorch"));
    EXPECT_NE(nullptr, GameGlobal.World.GetSceneryByKeyName(L"SCE_FordTorch"));
    EXPECT_NE(nullptr, GameGlobal.World.GetSoundEmitterByKeyName(L"SND_Market"));
    EXPECT_NE(nullptr, GameGlobal.World.GetTriggerByKeyName(L"TRG_FordView"));
    EXPECT_EQ(0, level->SoundEmitters[0]->Type);
    EXPECT_EQ(1, level->SoundEmitters[1]->Type);
    EXPECT_FLOAT_EQ(-64.0f, GameGlobal.StartPosition.x);   // the town hall on the plain of the map's middle
    EXPECT_EQ(std::string("Temperate"), Narrow(GameGlobal.MapClimate));
    EXPECT_EQ(std::string::npos, log.Text().find("Error! LoadLevelData"));
    EXPECT_TRUE(log.Contains("LoadGameWorld <Thornmere> <Data\\Maps\\Thornmere\\Map.lev> level <MAP>: 8 scenery, 2 sound emitters, 1 triggers"));

    LevelRequest* request = GameGlobal.World.LevelRequests.Add(new LevelRequest);
    request->Kind = 1;
    wcscpy(request->LevelName, L"MAP");
    StepWorldUpkeep();
    EXPECT_EQ(0u, GameGlobal.World.LevelRequests.ElementNum());
    EXPECT_EQ(1u, GameGlobal.World.LevelReleaseQueue.ElementNum());
    StepWorldUpkeep();
    EXPECT_EQ(0u, GameGlobal.World.Levels.ElementNum());
    EXPECT_EQ(0u, GameGlobal.LoadedLevels.ElementNum());
    EXPECT_EQ(0u, GameGlobal.World.SceneryList.ElementNum());
}

// The shipped map's town crier rides his street, "CrierPath", and the shipped flight over
// the town walks him along it: at the street's second point before his start at second 1,
// a point further on for every two seconds, at its last point from second 9. Positions are
// the street's own points (x from -80 by 3 to -65 at z -44), read back at the flight's times.
TEST_F(GameWorld, TheShippedMapsCrierWalksHisStreetWithTheTownsFlight)
{
    ASSERT_EQ(0, LoadGameWorld(L"Thornmere"));
    CMVCharacter* crier = nullptr;
    for (uint32_t i = 0; i < GameGlobal.World.CharacterList.ElementNum(); i++) {
        if (wcscmp(GameGlobal.World.CharacterList[i]->GetKeyName(), L"CHR_TownCrier") == 0) {
            crier = GameGlobal.World.CharacterList[i];
        }
    }
    ASSERT_NE(nullptr, crier);
    ASSERT_NE(nullptr, crier->FollowedPath);
    EXPECT_STREQ(L"CrierPath", crier->FollowedPath->GetKeyName());
    EXPECT_STREQ(L"Crier", QueryFieldString(CHARACTER_TABLE, crier->ModelRow, 1));

    const int kind = QEngine->ApplicationKind;
    QEngine->ApplicationKind = 0;              // the editor's playback: the path moves, no event fires
    CCutscene flight;
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"Data\\Maps\\Thornmere\\Cutscenes\\TownFlyover.cutsc", L"r,ccs=UNICODE"));
    ASSERT_TRUE(LoadCutsceneFromFormattedFile(&flight, &file, nullptr));
    file.CloseFile();
    struct Case {
        float Clock;
        float X;
    };
    const Case cases[] = { { 0.5f, -77.0f }, { 3.0f, -74.0f }, { 5.0f, -71.0f }, { 7.0f, -68.0f }, { 10.0f, -65.0f } };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Clock);
        flight.SetTime(k.Clock);
        UpdateCutscene(&flight, 0.0f);
        crier->UpdateCharacter();
        EXPECT_NEAR(k.X, crier->Position.x, 1e-3f);
        EXPECT_NEAR(-44.0f, crier->Position.z, 1e-3f);
    }
    QEngine->ApplicationKind = kind;
}

// Load requests of both kinds: action 0 moves the camera, action 2 does not; both levels
// are enabled and listed; the nearest level is found by position.
TEST_F(GameWorld, LevelRequestsLoadLevelsAndMoveTheCameraForActionZero)
{
    struct Case {
        int32_t Action;
        bool MovesCamera;
    };
    const Case cases[] = { { 0, true }, { 2, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Action);
        QEngine->Camera.Position = qeFloat3(1.0f, 2.0f, 3.0f);
        CameraController.Camera.Position = qeFloat3(7.0f, 8.0f, 9.0f);
        LevelRequest* request = GameGlobal.World.LevelRequests.Add(new LevelRequest);
        request->Kind = c.Action;
        request->Position = qeFloat3(500.0f, 60.0f, 700.0f);
        wcscpy(request->LevelName, L"Data\\Maps\\Thornmere\\Map.lev");
        StepWorldUpkeep();
        CMorvane_Level* level = GameGlobal.World.GetLevelByKeyName(L"MAP");
        ASSERT_NE(nullptr, level);
        EXPECT_EQ(1, level->Enabled);
        EXPECT_EQ(1u, GameGlobal.LoadedLevels.ElementNum());
        EXPECT_EQ(c.MovesCamera ? 500.0f : 1.0f, QEngine->Camera.Position.x);   // the game camera moves
        EXPECT_EQ(7.0f, CameraController.Camera.Position.x);                     // the script camera's goal does not
        EXPECT_EQ(level, GameGlobal.World.GetNearestLevel(qeFloat3(10.0f, 0.0f, 0.0f)));
        GameGlobal.World.ReleaseGameLevels(&GameGlobal.LoadedLevels);
        StepWorldUpkeep();
        EXPECT_EQ(0u, GameGlobal.World.Levels.ElementNum());
        EXPECT_EQ(nullptr, GameGlobal.World.GetNearestLevel(qeFloat3()));
    }
}

// The world measures its objects from the camera the frame moves, the game camera; the
// script camera's goal record stays where no controller put it.
TEST_F(GameWorld, TheWorldViewIsTheGameCamera)
{
    CCamera& camera = QEngine->Camera;
    SetCameraProjection(&camera, 0.785398f, 1.5f, 2.0f, 2640.0f);
    SetCameraLookAt(&camera, qeFloat3(100.0f, 50.0f, -40.0f), qeFloat3(100.0f, 0.0f, 60.0f), qeFloat3(0.0f, 1.0f, 0.0f));
    CameraController.Camera.Position = qeFloat3(-900.0f, 5.0f, 900.0f);
    RebuildWorldView();
    const WorldView& view = GameGlobal.World.View;
    EXPECT_FLOAT_EQ(100.0f, view.CameraPosition.x);
    EXPECT_FLOAT_EQ(50.0f, view.CameraPosition.y);
    EXPECT_FLOAT_EQ(-40.0f, view.CameraPosition.z);
    EXPECT_GT(view.CameraForward.z, 0.0f);
    EXPECT_LT(view.CameraForward.y, 0.0f);
    ASSERT_EQ(1, view.HasFrustum);
    // A point in front of the game camera is in the world's frustum, one behind it is not.
    EXPECT_TRUE(IsPointInFrustum(GameGlobal.World.ViewFrustums[0], qeFloat3(100.0f, 0.0f, 60.0f)));
    EXPECT_FALSE(IsPointInFrustum(GameGlobal.World.ViewFrustums[0], qeFloat3(100.0f, 50.0f, -400.0f)));
}

// A release request names its level exactly (length and case included); a name that
// matches no level and a request of an unknown kind change nothing, and every request is
// gone after the frame's upkeep.
TEST_F(GameWorld, LevelRequestsThatMatchNothingChangeNothing)
{
    ASSERT_EQ(0, LoadGameWorld(L"Thornmere"));
    struct Case {
        int32_t        Action;
        const wchar_t* Level;
    };
    const Case cases[] = { { 1, L"MA" }, { 1, L"map" }, { 1, L"MAPX" }, { 1, L"" }, { 3, L"MAP" }, { -1, L"MAP" } };
    for (const Case& c : cases) {
        LevelRequest* request = GameGlobal.World.LevelRequests.Add(new LevelRequest);
        request->Kind = c.Action;
        wcscpy(request->LevelName, c.Level);
        StepWorldUpkeep();
        EXPECT_EQ(0u, GameGlobal.World.LevelRequests.ElementNum()) << c.Action;
        EXPECT_EQ(0u, GameGlobal.World.LevelReleaseQueue.ElementNum()) << c.Action << " " << Narrow(c.Level);
        EXPECT_EQ(1u, GameGlobal.World.Levels.ElementNum()) << c.Action;
    }
    GameGlobal.World.ReleaseGameLevels(&GameGlobal.LoadedLevels);
    StepWorldUpkeep();
    EXPECT_EQ(0u, GameGlobal.World.Levels.ElementNum());
}

// The minute scripts: after fifteen passes over 60 seconds the counters stand at 15 minutes,
// three 5th, one 10th and one 15th minute; the time above 60 seconds is dropped.
TEST_F(GameWorld, MinuteCountersFollowTheFrameTime)
{
    CMorvane_World& world = GameGlobal.World;
    world.MinuteAccumulator = 0.0f;
    for (int32_t& counter : world.MinuteCounters) {
        counter = 0;   // as the new-game reset leaves them
    }
    for (int i = 0; i < 15; i++) {
        world.UpdateWorld(59.0f);
        world.UpdateWorld(1.5f);
    }
    EXPECT_EQ(15, world.MinuteCounters[0]);
    EXPECT_EQ(3, world.MinuteCounters[1]);
    EXPECT_EQ(1, world.MinuteCounters[2]);
    EXPECT_EQ(1, world.MinuteCounters[3]);
    EXPECT_FLOAT_EQ(0.0f, world.MinuteAccumulator);
    world.UpdateWorld(60.0f);
    EXPECT_EQ(15, world.MinuteCounters[0]);   // 60 is not over 60
}

}  // namespace
