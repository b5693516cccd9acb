// Scenery animals with their cutscene files (reading, the playlist's loop, walking and
// turning, pausing, release), the buildings' display-villager cutscenes (the villager, its
// timer, its walks and its tools) and the gas pocket's own operations.
#include "Morvane_BuildingTick.h"
#include "Morvane_GasPocket.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneAnimalCutScene.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "QE_CameraController.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

float Speed = 1.0f;
float GameSpeedHook() { return Speed; }
CContainer<CMVOrvaneHuman>* CutsceneVillagers = nullptr;
CContainer<CMVOrvaneHuman>* VillagersHook() { return CutsceneVillagers; }
int Removed = 0;
void RemoveHook(QEActor*) { Removed++; }

qeMatrix Identity()
{
    qeMatrix m;
    MakeIdentityMatrix(m);
    return m;
}

void ExpectNear(const qeFloat3& expected, const qeFloat3& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

class CutSceneFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        Frame = QEngine->FrameDelta;
        GameFrame = QEngine->GameDelta;
        QEngine->FrameDelta = 0.25f;
        QEngine->GameDelta = 0.25f;
        Speed = 1.0f;
        Removed = 0;
        SceneryAnimalServicesTable = SceneryAnimalServices{};
        SceneryAnimalServicesTable.GameSpeed = GameSpeedHook;
        SceneryAnimalServicesTable.RemoveObject = RemoveHook;
        SceneryAnimalServicesTable.CutsceneHumans = VillagersHook;
        CutsceneVillagers = &Villagers;
        MakeFolders(L"AnimalCutScenes");
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < GetSceneryAnimalManager().Animals.ElementNum(); i++) {
            delete GetSceneryAnimalManager().Animals[i];
        }
        GetSceneryAnimalManager().Animals.ClearPointers();
        SceneryAnimalServicesTable = SceneryAnimalServices{};
        CutsceneVillagers = nullptr;
        QEngine->FrameDelta = Frame;
        QEngine->GameDelta = GameFrame;
    }
    std::wstring File(const wchar_t* name, const std::wstring& text)
    {
        const std::wstring path = std::wstring(L"AnimalCutScenes\\") + name;
        EXPECT_TRUE(WriteUtf16File(path, text));
        return path;
    }

    CContainer<CMVOrvaneHuman> Villagers{ 4, 4 };
    float Frame = 0.0f;
    float GameFrame = 0.0f;
};

const wchar_t* const Grazing =
    L"Animal: NoSuchDeer\n"
    L"Action: { Keyname: Graze Position: 1 0 2 Direction: 1 0 3 Animation: Eat Duration: 1 ActionSort: Stand }\n"
    L"Action: { Keyname: Stroll Position: 1 0 0 Animation: Walk ActionSort: Walk Trot: 1 }\n"
    L"Action: { Keyname: Odd ActionSort: Run }\n"
    L"Bogus\n"
    L"PlayList: { Graze Graze Nowhere Stroll }\n";

}   // namespace

// The file: an unknown animal key gives -1 with the table's line, wrong commands are named,
// "Run" leaves a stand, the playlist repeats an action and passes over an unknown name,
// and each action's points are turned by half a turn about y times the given rotation.
TEST_F(CutSceneFiles, AnimalCutsceneFileReads)
{
    const std::wstring path = File(L"Grazing.acs", Grazing);
    CMVOrvaneAnimalCutScene c;
    LogCapture log;
    CreateCityAnimalCutScene(&c, path.c_str(), Identity(), qeFloat3(10.0f, 0.0f, 0.0f), nullptr);
    EXPECT_EQ(-1, c.AnimalRow);
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<"));
    EXPECT_TRUE(log.Contains("Error! CreateCityAnimalCutScene Wrong command <Bogus>"));
    EXPECT_TRUE(log.Contains("Error! CreateCityAnimalCutScene Action Wrong command <Trot:>"));
    ASSERT_EQ(3u, c.Actions.ElementNum());
    EXPECT_EQ(CUTSCENE_ACTION_STAND, c.Actions[2]->Sort);
    ASSERT_EQ(3u, c.Playlist.ElementNum());
    EXPECT_EQ(c.Actions[0], c.Playlist[0]);
    EXPECT_EQ(c.Actions[0], c.Playlist[1]);
    EXPECT_EQ(c.Actions[1], c.Playlist[2]);
    ExpectNear(qeFloat3(-1.0f, 0.0f, -2.0f), c.Actions[0]->Position);
    ExpectNear(qeFloat3(-1.0f, 0.0f, -3.0f), c.Actions[0]->Direction);
    ExpectNear(qeFloat3(10.0f, 0.0f, 0.0f), c.GetOrigin());
    // A file that ends inside an action keeps what it read.
    CMVOrvaneAnimalCutScene cut;
    CreateCityAnimalCutScene(&cut, File(L"Cut.acs", L"Action: { Keyname: A Duration: 2").c_str(), Identity(),
                             qeFloat3(), nullptr);
    ASSERT_EQ(1u, cut.Actions.ElementNum());
    EXPECT_FLOAT_EQ(2.0f, cut.Actions[0]->Duration);
    EXPECT_EQ(0u, cut.Playlist.ElementNum());
}

// An empty playlist makes no animal.
TEST_F(CutSceneFiles, AnAnimalNeedsAPlaylist)
{
    LogCapture log;
    const std::wstring path = File(L"Empty.acs", L"Action: { Keyname: A }\n");
    EXPECT_EQ(nullptr, GetSceneryAnimalManager().CreateSceneryAnimal(path.c_str(), Identity(), qeFloat3(), nullptr));
    EXPECT_TRUE(log.Contains("doesn't have anything in the playlist!"));
    EXPECT_EQ(0u, GetSceneryAnimalManager().Animals.ElementNum());
}

// The loop: two standing seconds at the grazing spot (placed again for the repeat), then a
// walk to the stroll point, then back to grazing; a paused animal is not stepped, and a
// second release of the animal is reported.
TEST_F(CutSceneFiles, AnimalPlaysItsPlaylistInALoop)
{
    const std::wstring path = File(L"Grazing.acs", Grazing);
    CMVOrvaneSceneryAnimalManager& manager = GetSceneryAnimalManager();
    CMVOrvaneSceneryAnimal* a = manager.CreateSceneryAnimal(path.c_str(), Identity(), qeFloat3(10.0f, 0.0f, 0.0f), nullptr);
    ASSERT_NE(nullptr, a);
    ASSERT_EQ(1u, manager.Animals.ElementNum());
    const qeFloat3 graze(9.0f, 0.0f, -2.0f), stroll(9.0f, 0.0f, 0.0f);
    ExpectNear(graze, a->Position);
    ExpectNear(NormalizeFloat3(qeFloat3(0.0f, 0.0f, -1.0f)), a->ForwardVector);
    CMVOrvaneAnimalCutScene* c = a->CutScene;
    for (int i = 0; i < 4; i++) {
        manager.UpdateSceneryAnimals();
    }
    EXPECT_EQ(1, c->CurrentIndex) << "one second of grazing, then the repeat";
    a->Position = qeFloat3(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 4; i++) {
        manager.UpdateSceneryAnimals();
    }
    EXPECT_EQ(2, c->CurrentIndex);
    ExpectNear(qeFloat3(0.0f, 0.0f, 0.0f), a->Position);   // a walk starts where the animal is
    // The walk: the animal goes towards the stroll point until it is within 0.2.
    float last = DistanceFloat3(a->Position, stroll);
    int steps = 0;
    while (c->CurrentIndex == 2 && steps < 400) {
        manager.UpdateSceneryAnimals();
        if (c->CurrentIndex == 2) {
            const float d = DistanceFloat3(a->Position, stroll);
            EXPECT_LE(d, last + 1e-4f) << "step " << steps;
            last = d;
        }
        steps++;
    }
    EXPECT_EQ(0, c->CurrentIndex) << "the loop starts again";
    EXPECT_LT(last, 0.2f + 0.6f * 0.25f);
    ExpectNear(graze, a->Position);
    a->Paused = 1;
    const float elapsed = c->Elapsed;
    manager.UpdateSceneryAnimals();
    EXPECT_FLOAT_EQ(elapsed, c->Elapsed);
    manager.ReleaseSceneryAnimal(a);
    EXPECT_EQ(1, Removed);
    EXPECT_EQ(0u, manager.Animals.ElementNum());
    EXPECT_EQ(nullptr, a->Assembly);
    EXPECT_EQ(0u, c->Actions.ElementNum());
    LogCapture log;
    manager.ReleaseSceneryAnimal(a);
    EXPECT_TRUE(log.Contains("Given SceneryAnimal for deletion couldn't be found!"));
    delete a;
}

// Turning follows the game speed: below 1 the animal walks on its old heading, above 5 it
// turns at once; a target behind it turns it by 0.08 radians about y.
TEST_F(CutSceneFiles, MoveToTurnsByTheGameSpeed)
{
    struct Case {
        float    Speed;
        qeFloat3 Target;
        qeFloat3 Forward;
    };
    const float c = std::cos(0.08f), s = std::sin(0.08f);
    const Case cases[] = {
        { 0.5f, qeFloat3(10.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 1.0f) },
        { 6.0f, qeFloat3(10.0f, 0.0f, 0.0f), qeFloat3(1.0f, 0.0f, 0.0f) },
        { 6.0f, qeFloat3(0.0f, 0.0f, -10.0f), qeFloat3(s, 0.0f, c) },
    };
    for (const Case& k : cases) {
        Speed = k.Speed;
        CMVOrvaneSceneryAnimal a;
        a.ForwardVector = qeFloat3(0.0f, 0.0f, 1.0f);
        EXPECT_FALSE(a.MoveTo(k.Target, 0.18f, 0.6f));
        ExpectNear(k.Forward, a.ForwardVector);
        EXPECT_GT(LengthFloat3(a.Position), 0.0f) << "it still walks";
    }
    CMVOrvaneSceneryAnimal there;
    EXPECT_TRUE(there.MoveTo(qeFloat3(0.1f, 0.0f, 0.0f), 0.18f, 0.6f));
}

// A building cutscene: its villager stands at the first spot with the top-level tools;
// the standing timer runs without a villager while a walk waits for one; an action's
// "Attachment: None" takes the tool away on arrival and an action without it keeps it.
TEST_F(CutSceneFiles, BuildingCutsceneVillagerWorksWithItsTools)
{
    const std::wstring path = File(L"Smithy.bcs",
                                   L"Human: NoSuchVillager Attachment: Hammer AdditionalAttachment: None\n"
                                   L"Action: { Keyname: Forge Position: 0 0 2 Direction: 0 0 3 Duration: 0.5 ActionSort: Stand "
                                   L"Attachment: None }\n"
                                   L"Action: { Keyname: Fetch Position: 0 0 -2 ActionSort: Walk }\n"
                                   L"Action: { Keyname: Hit Position: 0 0 -2 Duration: 0.5 ActionSort: Stand "
                                   L"Attachment: Axe }\n"
                                   L"PlayList: { Forge Fetch Hit }\n");
    CMVOrvaneBuildingCutScene scene;
    QEActor building;
    building.Position = qeFloat3(20.0f, 0.0f, 20.0f);
    LogCapture log;
    CreateCityBuildingCutScene(&scene, path.c_str(), &building, Identity());
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<")) << "the villager kind and \"None\" at the top";
    ASSERT_EQ(1u, scene.Humans.ElementNum());
    CMVOrvaneHuman* v = scene.Humans[0];
    EXPECT_EQ(v, Villagers[0]);
    EXPECT_EQ(0, v->CutsceneShown) << "the building shows it later";
    ExpectNear(qeFloat3(20.0f, 0.0f, 18.0f), v->Position);
    const int32_t hammer = GetFieldIdByColumn(57, 1, L"Hammer");
    const int32_t axe = GetFieldIdByColumn(57, 1, L"Axe");
    ASSERT_NE(nullptr, v->Assembly) << "tools hang on the villager's model";
    EXPECT_EQ(hammer, v->WorkerToolId);
    for (int i = 0; i < 2; i++) {
        scene.UpdatePlaylist();
    }
    EXPECT_EQ(1, scene.CurrentIndex) << "half a second at the forge";
    EXPECT_EQ(hammer, v->WorkerToolId) << "an action without \"Attachment:\" keeps the tool";
    int steps = 0;
    bool walked = false;
    while (scene.CurrentIndex == 1 && steps < 2000) {
        scene.UpdatePlaylist();
        walked = walked || std::fabs(v->AnimationSpeedFactor - 0.8f) < 1e-6f;
        steps++;
    }
    EXPECT_EQ(2, scene.CurrentIndex);
    EXPECT_TRUE(walked) << "the villager walks at 0.8 of its clip speed";
    EXPECT_FLOAT_EQ(1.0f, v->AnimationSpeedFactor) << "and stands at full speed";
    ExpectNear(qeFloat3(20.0f, 0.0f, 22.0f), v->Position);
    EXPECT_EQ(axe, v->WorkerToolId);
    scene.UpdatePlaylist();
    scene.UpdatePlaylist();
    EXPECT_EQ(0, scene.CurrentIndex);
    ExpectNear(qeFloat3(20.0f, 0.0f, 18.0f), v->Position);
    EXPECT_EQ(-1, v->WorkerToolId) << "\"Attachment: None\" takes the tool away on arrival";
    // Without a villager the stand still counts its time and the walk waits.
    scene.Humans.ClearPointers();
    scene.CurrentIndex = 0;
    scene.Elapsed = 0.0f;
    scene.UpdatePlaylist();
    scene.UpdatePlaylist();
    EXPECT_EQ(1, scene.CurrentIndex);
    scene.UpdatePlaylist();
    EXPECT_EQ(1, scene.CurrentIndex) << "a walk waits for a villager";
    scene.Humans.Add(v);
    scene.Release();
    EXPECT_EQ(1, Removed);
    EXPECT_EQ(0u, scene.Humans.ElementNum() + scene.Actions.ElementNum() + scene.Playlist.ElementNum());
    EXPECT_EQ(nullptr, scene.Owner);
}

// A file without a playlist still makes its villager, at the building; its steps do nothing.
TEST_F(CutSceneFiles, BuildingCutsceneWithoutPlaylist)
{
    CMVOrvaneBuildingCutScene scene;
    QEActor building;
    building.Position = qeFloat3(5.0f, 1.0f, 5.0f);
    CreateCityBuildingCutScene(&scene, File(L"Idle.bcs", L"Action: { Keyname: A Duration: 1 }\n").c_str(), &building,
                               Identity());
    ASSERT_EQ(1u, scene.Humans.ElementNum());
    ExpectNear(building.Position, scene.Humans[0]->Position);
    scene.UpdatePlaylist();
    EXPECT_EQ(0, scene.CurrentIndex);
    EXPECT_FLOAT_EQ(0.0f, scene.Elapsed);
    // A file that does not open makes nothing.
    CMVOrvaneBuildingCutScene none;
    CreateCityBuildingCutScene(&none, L"AnimalCutScenes\\Missing.bcs", &building, Identity());
    EXPECT_EQ(0u, none.Humans.ElementNum());
    ShowBuildingCutScene(&scene);
    EXPECT_EQ(1, scene.Humans[0]->CutsceneShown);
    EXPECT_EQ(1, scene.IsVisible());
    HideBuildingCutScene(&scene);
    EXPECT_EQ(0, scene.Humans[0]->CutsceneShown);
    EXPECT_EQ(0, scene.IsVisible());
}

// The building's tick runs and shows as many of its cutscenes as it has workers, steps a
// cutscene once more on the tick it stops, and rests its animals while it does not work.
TEST_F(CutSceneFiles, TheBuildingRunsOneCutscenePerWorker)
{
    CMVOrvaneProductionBuilding b;
    b.BuildingState = 8;
    for (int i = 0; i < 2; i++) {
        CMVOrvaneBuildingCutScene* scene = b.CutScenes.Add(new CMVOrvaneBuildingCutScene);
        CutSceneAction* stand = scene->Actions.AddNew();
        stand->Duration = 10.0f;
        scene->Playlist.Add(stand);
    }
    CMVOrvaneSceneryAnimal animal;
    b.SceneryAnimals.Add(&animal);
    CMVOrvaneHuman worker;
    b.Workers.Add(&worker);
    StepBuildingCutscenes(&b);
    CMVOrvaneBuildingCutScene* first = b.CutScenes[0];
    CMVOrvaneBuildingCutScene* second = b.CutScenes[1];
    EXPECT_EQ(1, first->Running);
    EXPECT_EQ(1, first->IsVisible());
    EXPECT_FLOAT_EQ(0.25f, first->Elapsed);
    EXPECT_EQ(0, second->Running);
    EXPECT_EQ(0, second->IsVisible());
    // A new cutscene runs until its building stops it: it is stepped on that tick too.
    EXPECT_FLOAT_EQ(0.25f, second->Elapsed);
    EXPECT_EQ(0, animal.Paused);
    b.Workers.ClearPointers();
    StepBuildingCutscenes(&b);
    EXPECT_FLOAT_EQ(0.5f, first->Elapsed) << "stepped once more on the tick it stops";
    EXPECT_EQ(0, first->Running);
    EXPECT_EQ(0, first->IsVisible());
    StepBuildingCutscenes(&b);
    EXPECT_FLOAT_EQ(0.5f, first->Elapsed) << "a stopped cutscene is not stepped";
    EXPECT_FLOAT_EQ(0.25f, second->Elapsed);
    b.Paused = 1;
    StepBuildingCutscenes(&b);
    EXPECT_EQ(1, animal.Paused) << "a halted building rests its animals";
    b.SceneryAnimals.ClearPointers();
    b.CutScenes.DeleteAllPointers();
}

// The gas pocket: placed hidden and disabled with its state cleared (the by-player flags
// kept); moving moves its spawn point too; spent starts the 3-second timer; disabling in
// the game clears the camera's links to it; reset clears the state again.
TEST_F(CutSceneFiles, GasPocketOperations)
{
    const int kind = QEngine->ApplicationKind;
    QEngine->ApplicationKind = 2;
    GasPocket pocket;
    pocket.Scanned = 1;
    pocket.Value = 9;
    pocket.ScannedByPlayer = 1;
    pocket.Visible = 1;
    QDL_CameraController* camera = GetCameraController();
    camera->CameraTargetObject.Set(&pocket);
    pocket.Initialise(1, qeFloat3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(KIND_GAS_POCKET, pocket.Kind);
    EXPECT_EQ(1, pocket.InitialFlag);
    EXPECT_EQ(0, pocket.GetEnabled());
    EXPECT_EQ(0, pocket.Scanned + pocket.Value);
    EXPECT_EQ(1, pocket.ScannedByPlayer);
    EXPECT_FLOAT_EQ(5.0f, pocket.Duration);
    EXPECT_EQ(nullptr, camera->CameraTargetObject.Get()) << "placed, it is no camera target";
    ExpectNear(qeFloat3(3.0f, 4.0f, 5.0f), pocket.SpawnPosition);
    EXPECT_FLOAT_EQ(1.0f, pocket.RotationMatrix.m[0][0]);
    EXPECT_FLOAT_EQ(1.0f, pocket.RotationMatrix.m[3][3]);
    pocket.SetPosition(qeFloat3(-1.0f, 0.0f, 2.0f));
    ExpectNear(pocket.Position, pocket.SpawnPosition);
    pocket.SetEnabled(1);
    EXPECT_EQ(1, pocket.GetEnabled());
    EXPECT_EQ(1, pocket.PocketAssembly.IsShown());
    camera->CameraPositionObject.Set(&pocket);
    pocket.SetEnabled(0);
    EXPECT_EQ(nullptr, camera->CameraPositionObject.Get());
    EXPECT_EQ(0, pocket.PocketAssembly.IsShown());
    pocket.MarkSpent();
    EXPECT_EQ(1, pocket.Spent);
    EXPECT_FLOAT_EQ(3.0f, pocket.Timer);
    pocket.SetEnabled(1);
    pocket.SecondFlag = 1;
    pocket.Reset();
    EXPECT_EQ(0, pocket.Spent + pocket.SecondFlag + pocket.GetEnabled());
    EXPECT_FLOAT_EQ(0.0f, pocket.Timer);
    EXPECT_FLOAT_EQ(5.0f, pocket.Duration);
    // Outside the game the camera keeps its links.
    QEngine->ApplicationKind = 0;
    camera->CameraTargetObject.Set(&pocket);
    pocket.SetEnabled(0);
    EXPECT_EQ(&pocket, camera->CameraTargetObject.Get());
    camera->CameraTargetObject.Set(nullptr);
    pocket.ReleaseAssembly();
    QEngine->ApplicationKind = kind;
}
