// Releasing a game: both release orders leave every game list and the world empty, free
// every object once and write no leak line; the end-of-program release also empties the
// tutorial steps and the texts, and the game's engine release walks its numbered steps.
#include "Morvane_CityPlazas.h"
#include <gtest/gtest.h>
#include "Dunmarrow3GameRelease.h"
#include "Dunmarrow3PathRequests.h"
#include "Dunmarrow3Threads.h"
#include "DeveloperConsole.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QDL2_GameWorld.h"
#include "QDL2_PendingServices.h"
#include "QDL2_WorldActors.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_ScriptSystem.h"
#include "Dunmarrow3GameFlow.h"
#include "QE_BaseTable.h"
#include "QE_DynamicLightList.h"
#include "QE_EffectRecords.h"
#include "QE_TextList.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "FileTestEnvironment.h"
#include "GamePanelsEnvironment.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// The game code under test calls the game's panels, as in the game.
static const auto* const GamePanelsRegistered = AddFileTestEnvironment(new GamePanelsEnvironment);

namespace {

int Deleted = 0;
template <typename T>
struct Counted : T {
    ~Counted() override { Deleted++; }
};

class GameRelease : public FreshEngineRootTest {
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
        ReleaseGameObjects();
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }

    // A running game: the map's world, and one object of every kind the game lists, some
    // also in the lists that borrow them (a villager waiting in the path queue).
    int MakeRunningGame()
    {
        QDL2_GameGlobalClass& g = GameGlobal;
        EXPECT_EQ(0, LoadGameWorld(L"Thornmere"));
        auto* tree = g.Trees.Add(new Counted<CMVOrvaneTree>);
        g.TreesVisible.Add(tree);
        g.TreesMarked.Add(tree);
        auto* stone = g.Stones.Add(new Counted<CMVOrvaneStone>);
        g.StonesVisible.Add(stone);
        CityStones.SelectedStone = stone;
        g.ForestPlantsVisible.Add(g.ForestPlants.Add(new Counted<CMVOrvaneForestPlant>));
        CMVOrvaneLair* lair = g.Lairs.Add(new Counted<CMVOrvaneLair>);
        auto* lairAnimal = new Counted<CMVOrvaneWildAnimal>;
        lair->AddWildAnimal(lairAnimal);
        g.WildAnimals.Add(lairAnimal);
        auto* freeAnimal = g.WildAnimals.Add(new Counted<CMVOrvaneWildAnimal>);
        g.WildAnimalPathQueue.Incoming.Add(freeAnimal);
        g.ResourcePilesToRemove.Add(g.ResourcePiles.Add(new Counted<CMVOrvaneResourceInWorld>));
        g.AssemblyRefreshBuildings.Add(g.Buildings.Add(new Counted<CMVOrvaneProductionBuilding>));
        g.FarmsToRemove.Add(g.FarmFields.Add(new Counted<CMVOrvaneFarm>));
        g.Orchards.Add(new Counted<CMVOrvaneOrchard>);
        g.PenWorkList.Add(g.AnimalPens.Add(new Counted<CMVOrvaneAnimalPen>));
        g.Fences.Add(new Counted<CMVOrvaneFence>);
        g.Bridges.Add(new Counted<CMVOrvaneBridge>);
        g.Ships.Add(new Counted<CMVOrvaneShip>);
        auto* villager = g.Villagers.Humans.Add(new Counted<CMVOrvaneHuman>);
        g.Villagers.UpdateList.Add(villager);
        g.AsyncUpdateHumans.Add(villager);
        villager->MovementPathStatus = PATH_QUEUED;
        g.HumanPathQueue.Incoming.Add(villager);
        g.World.RemoveObject(stone, 30.0f);    // queued for a later frame that never comes
        g.AnnualLog.AddNew();
        InitCityPlazas(GetCityPlazas(), nullptr, 1);
        AddCityPlazaTiles(GetCityPlazas(), qeFloat2(0, 0), qeFloat2(2, 1), 0);
        g.Carriages.Carriages.Add(new CMVOrvaneCarriage);
        g.Quests.Quests.AddNew();
        g.ResearchRequests.AddNew();
        g.TutorialSteps.AddNew();
        return 15;                             // the counted objects above
    }

    static void ExpectEmpty(const char* what)
    {
        QDL2_GameGlobalClass& g = GameGlobal;
        const std::vector<std::pair<const char*, uint32_t>> lists = {
            { "levels", g.World.Levels.ElementNum() }, { "loaded levels", g.LoadedLevels.ElementNum() },
            { "scenery", g.World.SceneryList.ElementNum() }, { "triggers", g.World.TriggerList.ElementNum() },
            { "sound emitters", g.World.SoundEmitterList.ElementNum() },
            { "removals", g.World.RemoveObjectList.ElementNum() }, { "trees", g.Trees.ElementNum() },
            { "visible trees", g.TreesVisible.ElementNum() }, { "stones", g.Stones.ElementNum() },
            { "forest plants", g.ForestPlants.ElementNum() }, { "lairs", g.Lairs.ElementNum() },
            { "wild animals", g.WildAnimals.ElementNum() }, { "animal paths", g.WildAnimalPathQueue.Incoming.ElementNum() },
            { "piles", g.ResourcePiles.ElementNum() }, { "buildings", g.Buildings.ElementNum() },
            { "refreshed buildings", g.AssemblyRefreshBuildings.ElementNum() }, { "farms", g.FarmFields.ElementNum() },
            { "orchards", g.Orchards.ElementNum() }, { "pens", g.AnimalPens.ElementNum() },
            { "fences", g.Fences.ElementNum() }, { "bridges", g.Bridges.ElementNum() }, { "ships", g.Ships.ElementNum() },
            { "villagers", g.Villagers.Humans.ElementNum() }, { "updated villagers", g.Villagers.UpdateList.ElementNum() },
            { "async villagers", g.AsyncUpdateHumans.ElementNum() },
            { "villager paths", g.HumanPathQueue.Incoming.ElementNum() }, { "annual log", g.AnnualLog.ElementNum() },
            { "plazas", GetCityPlazas()->Tiles.ElementNum() }, { "carriages", g.Carriages.Carriages.ElementNum() },
            { "quests", g.Quests.Quests.ElementNum() }, { "research", g.ResearchRequests.ElementNum() },
        };
        for (const auto& list : lists) {
            EXPECT_EQ(0u, list.second) << what << ": " << list.first;
        }
        EXPECT_EQ(nullptr, CityStones.SelectedStone) << what;
        EXPECT_EQ(1, g.Flow.GameReleased) << what;
    }
};

// Polls until the condition holds or five seconds have passed.
bool WaitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 5000 && !condition(); i++) {
        Sleep(1);
    }
    return condition();
}

// Holds the path workers' slot lock on a thread of its own until Let() is called: a
// humans-paths pass takes that lock first, so a pass started meanwhile runs and waits.
class PathPassBlocker {
public:
    PathPassBlocker()
        : Holder([this] {
              LockEngineMutex(PathWorkerSlotLock);
              Locked = true;
              while (!Go) {
                  Sleep(1);
              }
              UnlockEngineMutex(PathWorkerSlotLock);
          })
    {
        while (!Locked) {
            Sleep(1);
        }
    }
    ~PathPassBlocker() { Let(); }
    void Let()
    {
        Go = true;
        if (Holder.joinable()) {
            Holder.join();
        }
    }

private:
    std::atomic<bool> Locked{false};
    std::atomic<bool> Go{false};
    std::thread       Holder;
};

// The game's humans-paths thread for one test, stopped again at the end.
class HumansPathsThread {
public:
    HumansPathsThread()
    {
        ThreadControlBlock& block = GlobalThreads.HumansPaths;
        block.Stop = 0;
        block.Stopped = 0;
        Started = GlobalThreads.CreateHumansPathsThread() >= 0;
    }
    ~HumansPathsThread()
    {
        ThreadControlBlock& block = GlobalThreads.HumansPaths;
        block.Stop = 1;
        while (Started && block.Stopped != 1) {
            Sleep(1);
        }
        block.Stop = 0;
        block.Stopped = 0;
        block.Work = 0;
    }
    bool Started = false;
};

}   // namespace

// The humans-paths thread walks the villagers, their path queues and the navigation graph,
// and the frame step hands it a pass every frame without waiting for it: a release (the
// quit's, or a new game's or a load's over a running game) that finds a pass running waits
// until it ends before it frees anything, and the next raise of Work lets the thread go on.
TEST_F(GameRelease, BothReleasesWaitForARunningPathPassBeforeFreeing)
{
    struct Case {
        const char*           Name;
        std::function<void()> Release;
    };
    const Case cases[] = {
        { "between games", [] { ReleaseGameObjects(); } },
        { "end of the program", [] { ReleaseGame(); } },
    };
    HumansPathsThread paths;
    ASSERT_TRUE(paths.Started);
    ThreadControlBlock& block = GlobalThreads.HumansPaths;
    for (const Case& c : cases) {
        Deleted = 0;
        const int made = MakeRunningGame();
        GameGlobal.Flow.GameReleased = 0;
        PathPassBlocker blocker;
        const uint32_t passesBefore = block.Passes.load();
        block.Work = 1;                        // the frame's hand-over
        ASSERT_TRUE(WaitFor([&] { return block.Busy == 1; })) << c.Name;
        std::atomic<bool> released{false};
        std::thread release([&] {
            c.Release();
            released = true;
        });
        EXPECT_TRUE(WaitFor([&] { return block.HoldWaiting == 1 || released; })) << c.Name;
        EXPECT_EQ(1, (uint8_t)block.HoldWaiting) << c.Name << ": the release did not wait for the running pass";
        EXPECT_EQ(0, Deleted) << c.Name << ": objects freed while the pass runs";
        EXPECT_EQ(0, GameGlobal.Flow.GameReleased) << c.Name;
        EXPECT_FALSE(released) << c.Name;
        blocker.Let();                         // the pass ends
        release.join();
        EXPECT_EQ(made, Deleted) << c.Name;
        EXPECT_EQ(passesBefore + 1, block.Passes.load()) << c.Name;
        EXPECT_EQ(0, (uint8_t)block.Busy) << c.Name;
        EXPECT_EQ(0, (uint8_t)block.HoldWaiting) << c.Name;
        GameGlobal.TutorialSteps.DeleteAllPointers();
        block.Work = 1;                        // the next frame resumes the thread
        EXPECT_TRUE(WaitFor([&] { return block.Passes.load() == passesBefore + 2; })) << c.Name;
    }
}

// Both orders take every object of the game and the world down, each object once, with no
// leak line; the end of the program also drops the tutorial steps and the texts, while
// the release between games keeps the tutorial steps for the next game.
TEST_F(GameRelease, BothReleasesEmptyEveryListAndFreeEachObjectOnceWithoutALeakLine)
{
    struct Case {
        const char*           Name;
        std::function<void()> Release;
        const char*           Line;
        bool                  TutorialKept;
    };
    const Case cases[] = {
        { "between games", [] { ReleaseGameObjects(); }, "ReleaseGameObjects", true },
        { "end of the program", [] { EXPECT_EQ(0, ReleaseGame()); }, "ReleaseGame()", false },
    };
    for (const Case& c : cases) {
        Deleted = 0;
        const int made = MakeRunningGame();
        LogCapture log;
        c.Release();
        ExpectEmpty(c.Name);
        EXPECT_EQ(made, Deleted) << c.Name;
        EXPECT_TRUE(log.Contains(c.Line)) << c.Name;
        EXPECT_FALSE(log.Contains("Error")) << c.Name << ": " << log.Text();
        EXPECT_EQ(c.TutorialKept ? 1u : 0u, GameGlobal.TutorialSteps.ElementNum()) << c.Name;
        GameGlobal.TutorialSteps.DeleteAllPointers();
    }
}

// The fields, orchards and pens go with the world in a release without giving up the
// selection one by one: no selection of the game may reach into the next one. The console's
// inspected villager is kept by actor id, and a loaded game gives its actors the ids of its
// file: a villager of the next game with the old one's id is not inspected.
TEST_F(GameRelease, BothReleasesForgetTheSelectedFieldOrchardAndPen)
{
    const std::function<void()> releases[] = { [] { ReleaseGameObjects(); }, [] { ReleaseGame(); } };
    for (const auto& release : releases) {
        QDL2_GameGlobalClass& g = GameGlobal;
        MakeRunningGame();
        g.Player.SelectedFarm = g.FarmFields[0];
        g.Player.SelectedOrchard = g.Orchards[0];
        g.Player.SelectedAnimalPen = g.AnimalPens[0];
        g.Villagers.Humans[0]->ActorId = 7301;
        SetInspectedVillager(g.Villagers.Humans[0]);
        ASSERT_EQ(g.Villagers.Humans[0], GetInspectedVillager());
        release();
        EXPECT_EQ(nullptr, g.Player.SelectedFarm);
        EXPECT_EQ(nullptr, g.Player.SelectedOrchard);
        EXPECT_EQ(nullptr, g.Player.SelectedAnimalPen);
        CMVOrvaneHuman* next = g.Villagers.Humans.AddNew();
        next->ActorId = 7301;                  // the next game's villager of that id
        EXPECT_EQ(nullptr, GetInspectedVillager()) << "the console still inspects a villager of the released game";
        g.Villagers.Humans.DeleteAllPointers();
        SetInspectedVillager(nullptr);
        GameGlobal.TutorialSteps.DeleteAllPointers();
    }
}

// A second game after a release finds an empty world: its map is the only Global level.
TEST_F(GameRelease, ASecondGameAfterTheReleaseHasOneGlobalLevel)
{
    MakeRunningGame();
    ReleaseGameObjects();
    ASSERT_EQ(0, LoadGameWorld(L"Thornmere"));
    EXPECT_EQ(1u, GameGlobal.World.Levels.ElementNum());
    EXPECT_EQ(1u, GameGlobal.LoadedLevels.ElementNum());
    // A load that finds a world left behind releases it first.
    LogCapture log;
    ASSERT_EQ(0, LoadGameWorld(L"Thornmere"));
    EXPECT_TRUE(log.Contains("LoadGameWorld releases the 1 levels left in the world"));
    EXPECT_EQ(1u, GameGlobal.World.Levels.ElementNum());
    EXPECT_EQ(1u, GameGlobal.LoadedLevels.ElementNum());
}

// The environment at the end: an ambient still playing its sound is reported and
// released, the loaded sky loses its parts, flares and weather effects, and the lights
// go out.
TEST_F(GameRelease, TheEnvironmentReleaseReportsPlayingAmbientsAndEmptiesTheSky)
{
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    qeAmbient* quiet = mixer.Ambients.Add(new qeAmbient);
    qeAmbient* playing = mixer.Ambients.Add(new qeAmbient);
    quiet->RefCount = playing->RefCount = 1;
    playing->SoundId = 17;
    playing->SoundPlaying = 1;
    mixer.Current = playing;
    EnvironmentSky* sky = GetEnvironmentSky();
    sky->Loaded = 1;
    sky->SkyId = 4;
    CFlare* flare = sky->Flares.Add(new CFlare);
    flare->FlarePart.AddNew();
    sky->WeatherEffects.AddNew();
    sky->Flags[1] = 1;
    CDynamicLightList* lights = GetDynamicLightList();
    lights->Init();
    DynamicLight light;
    const int32_t slot = lights->AddLight(light);
    ASSERT_GE(slot, 0);

    LogCapture log;
    ReleaseGameEnvironment();
    EXPECT_EQ(1, log.Count("Error! ReleaseGame Ambient"));
    EXPECT_TRUE(log.Contains("Error! ReleaseGame Ambient:1 17"));
    EXPECT_FALSE(log.Contains("Error! CFlare"));   // the flare's release empties it first
    EXPECT_EQ(0u, mixer.Ambients.ElementNum());
    EXPECT_EQ(nullptr, mixer.Current);
    EXPECT_EQ(0, sky->Loaded);
    EXPECT_EQ(-1, sky->SkyId);
    EXPECT_EQ(0u, sky->Flares.ElementNum());
    EXPECT_EQ(0u, sky->WeatherEffects.ElementNum());
    EXPECT_EQ(0, sky->Flags[1]);
    EXPECT_FALSE(lights->Lights[slot].IsInUse());
}

// Without an engine (a quit before the first pass) the game's release still writes its
// numbered lines in order and touches no device.
TEST_F(GameRelease, TheGamesEngineReleaseWritesItsStepsInOrder)
{
    LogCapture log;
    DeInitGame();
    std::vector<std::string> lines;
    for (const char* line : { "DeInitGame>>>", "11-2", "11-3", "11-4", "11-5", "11-6", "11-7", "11-8", "DeInitGame" }) {
        lines.push_back(line);
    }
    const std::string text = log.Text();
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = text.find(line + "\r\n", at);
        ASSERT_NE(std::string::npos, found) << line << " missing or out of order";
        at = found + line.size();
    }
    EXPECT_FALSE(log.Contains("Error")) << text;
}

// What the game kept for the whole run goes with the engine: the start script, the preview
// models (a tool showing a build tool's preview frees it once), the sky's models and the
// script pool. A current sky without models is reported and the release goes on.
TEST_F(GameRelease, TheEngineReleaseFreesTheStartScriptPreviewsSkyAndScriptPool)
{
    struct Case {
        int skyModels;
        bool errorLine;
    };
    for (const Case c : { Case{ 2, false }, Case{ 0, true } }) {
        GameGlobal.ScriptPointers[GAME_START_SCRIPT].Script = new CScriptSystem;
        auto* shared = new QE_Assembly;         // a second delete of it would break the heap
        auto* own = new QE_Assembly;
        GameGlobal.Player.PlacementGhost = shared;
        GameGlobal.Player.Tools[0].Preview = shared;
        GameGlobal.Player.Tools[1].Preview = own;
        qeSky sky;
        for (int i = 0; i < c.skyModels; i++) {
            sky.Assembly.Add(new QE_Assembly);
        }
        SetCurrentSky(&sky);
        GetScriptPool().Add(new CScriptSystem);

        LogCapture log;
        DeInitGame();
        EXPECT_EQ(nullptr, GameGlobal.ScriptPointers[GAME_START_SCRIPT].Script);
        EXPECT_EQ(nullptr, GameGlobal.Player.PlacementGhost);
        EXPECT_EQ(nullptr, GameGlobal.Player.Tools[0].Preview);
        EXPECT_EQ(nullptr, GameGlobal.Player.Tools[1].Preview);
        EXPECT_EQ(0u, sky.Assembly.ElementNum());
        EXPECT_EQ(c.errorLine, log.Contains("Error! ReleaseSky psky->Assembly.ElementNum() <= 0")) << log.Text();
        EXPECT_EQ(0u, GetScriptPool().ElementNum());
        EXPECT_TRUE(log.Contains("DeInitGame\r\n"));
    }
}
