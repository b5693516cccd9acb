// A played town saved, loaded by a second process of this program (nothing of the first
// process's memory can help the load) and saved there again before any frame runs. Both
// processes run the program's own start-up and front end: the first starts a new town on
// the shipped map through the game flow and plays it, the second takes the saved town
// through the game flow's whole load (LoadSaveOrNewGame) into the game. The two files are
// the same bytes but for the fields the load redraws: the house flags of buildings without
// inmates, the graph's next point id, the header's population counts, the actor id counter
// and the year's day temperatures. In the loaded world no two objects share an actor id.
// The town has buildings built and producing (a woodshed's goods wait in it), a farm, an
// orchard, a pen, a road, villagers whose jobs went on for some frames and who are on their
// way along served paths, a tree felled, a research done, a notice and the annual log.
#include <gtest/gtest.h>
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveGame.h"
#include "QDL2_CityServices.h"
#include "QDL2_CityDaySteps.h"
#include "QDL2_FarmServices.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_BuildingsSave.h"
#include "QE_FileIO.h"
#include "QDL2_NatureServices.h"
#include "QDL2_GameWorld.h"
#include "QDL2_RoadTool.h"
#include "Morvane_Terrain.h"
#include "TerrainFixtures.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_Trees.h"
#include "Morvane_NatureShared.h"
#include "TestDevice.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_PenServices.h"
#include "Morvane_FieldBuildingTemplates.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_CityStock.h"
#include "Morvane_Inventory.h"
#include "Morvane_GlobalBonuses.h"
#include "QDL2_ResearchServices.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_AnnualLog.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_HumanJobs.h"
#include "Dunmarrow3PathRequests.h"
#include "Dunmarrow3Threads.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Research.h"
#include "Morvane_World.h"
#include "Morvane_Weather.h"
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "TestFiles.h"
#include "GameFlowFixtures.h"
#include "FileTestEnvironment.h"

#include <windows.h>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const int32_t HOUSE = 1, TOWNHOUSE = 5, WOODSHED = 38;
const qeMatrix Identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

const wchar_t* const FirstSave = L"Saves\\PlayedTown.zrs";
const wchar_t* const SecondSave = L"Saves\\PlayedTownAgain.zrs";

// Both processes run the program's own road: its start-up, the front end's first frame,
// then the front end's request (a new town on the shipped map, or the saved town) taken
// through the game flow's load into the game.
class TownRoundTrip : public GameFlowMainLoop {
protected:
    bool EnterFrontEnd()
    {
        if (!PassUntil(GS_FRONTEND, 50)) {
            return false;
        }
        MSG first = {};
        return RunMainLoopPass(first);   // the first front-end frame opens the main menu
    }

    // Runs this program again on the one test given, in this folder, and answers its exit code.
    static DWORD RunChild(const std::wstring& test)
    {
        wchar_t program[MAX_PATH];
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        std::wstring line = L"\"" + std::wstring(program) + L"\" --gtest_also_run_disabled_tests --gtest_filter=" + test;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            return 0xFFFFFFFFu;
        }
        WaitForSingleObject(process.hProcess, 120000);
        DWORD code = 0xFFFFFFFEu;
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return code;
    }
};

// What the first process counted in the town it saved, handed to the second through a file
// beside the saves: the game's map brings trees, stones and animals of its own.
struct TownCounts {
    uint32_t Buildings = 0, Trees = 0, Villagers = 0, Farms = 0, Orchards = 0, Pens = 0, Notices = 0, AnnualLog = 0;
    int32_t Days = 0;
};
const wchar_t* const CountsFile = L"Saves\\PlayedTownCounts.bin";

TownCounts CountTown()
{
    TownCounts c;
    c.Buildings = GameGlobal.Buildings.ElementNum();
    c.Trees = GameGlobal.Trees.ElementNum();
    c.Villagers = GameGlobal.Villagers.Humans.ElementNum();
    c.Farms = GameGlobal.FarmFields.ElementNum();
    c.Orchards = GameGlobal.Orchards.ElementNum();
    c.Pens = GameGlobal.AnimalPens.ElementNum();
    c.Notices = GameGlobal.Notifications.Notices.ElementNum();
    c.AnnualLog = GameGlobal.AnnualLog.ElementNum();
    c.Days = GameGlobal.GameCalendar.DaysSinceStart;
    return c;
}

// The town's adults (144 months and older), young villagers (72 to 143) and children.
std::vector<int32_t> VillagersByAge()
{
    std::vector<int32_t> byAge(3, 0);
    for (uint32_t i = 0; i < GameGlobal.Villagers.Humans.ElementNum(); i++) {
        const int32_t age = GameGlobal.Villagers.Humans[i]->Age;
        byAge[age >= 144 ? 0 : age >= 72 ? 1 : 2]++;
    }
    return byAge;
}

} // namespace

::testing::Environment* const Threads = AddFileTestEnvironment(new FlowThreadsEnvironment);

// The second process: the front end's request of the saved town goes through the game
// flow's whole load into the game, and the game's writer saves the town again there.
// Run only by the test below.
TEST_F(TownRoundTrip, DISABLED_LoadsTheTownAndSavesItAgain)
{
    ASSERT_TRUE(EnterFrontEnd());
    GameStartSettings& request = GameGlobal.StartSettings;
    request = GameStartSettings();
    request.LoadFromSave = true;
    copywchar(FirstSave, START_PATH_UNITS, request.LoadGamePath);
    GameGlobal.GameFlowState = EGPS_LOADSAVEDGAME;
    ASSERT_TRUE(PassUntil(GS_INGAME, 50));
    const std::string log = ReadLogText();
    EXPECT_NE(std::string::npos, log.find("LoadSaveOrNewGame() 2  FSG: 0 <Saves\\PlayedTown.zrs>"));
    EXPECT_NE(std::string::npos, log.find("LoadSaveOrNewGame <<<<<<<"));
    EXPECT_EQ(std::string::npos, log.find("Error! LoadSavedGame"));
    ASSERT_EQ(EGPS_INGAME, GameGlobal.GameFlowState);
    // The town came back before it is written again.
    const std::string counts = ReadFileBytes(CountsFile);
    ASSERT_EQ(sizeof(TownCounts), counts.size());
    TownCounts saved;
    memcpy(&saved, counts.data(), sizeof(saved));
    const TownCounts loaded = CountTown();
    EXPECT_EQ(saved.Farms, loaded.Farms);
    EXPECT_EQ(saved.Buildings, loaded.Buildings);
    EXPECT_EQ(saved.Trees, loaded.Trees);
    EXPECT_EQ(saved.Orchards, loaded.Orchards);
    EXPECT_EQ(saved.Pens, loaded.Pens);
    EXPECT_EQ(saved.Villagers, loaded.Villagers);
    EXPECT_EQ(saved.Notices, loaded.Notices);
    EXPECT_EQ(saved.AnnualLog, loaded.AnnualLog);
    EXPECT_EQ(saved.Days, loaded.Days);
    // The header's population counts of the second file: the loaded town's villagers by age.
    const std::vector<int32_t> byAge = VillagersByAge();
    int32_t counted[3];
    GameGlobal.TownPopulation(counted);
    EXPECT_EQ(byAge[0], counted[0]);
    EXPECT_EQ(byAge[1], counted[1]);
    EXPECT_EQ(byAge[2], counted[2]);
    EXPECT_NE(0, GetTerrain()->GetTileFlagsAtGridPoint(50, 51) & 0x2) << "the road's tiles";
    EXPECT_NE(0, GameGlobal.Research.Researches[0]->Done);
    // Every object of the loaded world has an id of its own: the file's objects keep their
    // saved ids, the map level's objects made by this process's load take theirs from the
    // counter, and none takes another's.
    std::map<int32_t, std::string> owners;
    std::vector<std::string> duplicates;
    auto take = [&](const auto& list, const char* kind) {
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            if (!list[i]) {
                continue;
            }
            const auto placed = owners.emplace(list[i]->ActorId, kind);
            if (!placed.second && duplicates.size() < 10) {
                duplicates.push_back(std::to_string(list[i]->ActorId) + " (" + kind + " and " + placed.first->second + ")");
            }
        }
    };
    for (uint32_t l = 0; l < GameGlobal.World.Levels.ElementNum(); l++) {
        const CMorvane_Level* level = GameGlobal.World.Levels[l];
        take(level->Scenery, "scenery");
        take(level->Paths, "path");
        take(level->ReflectionProbes, "probe");
        take(level->Triggers, "trigger");
        take(level->Characters, "character");
        take(level->PointGroups, "point group");
        take(level->Influences, "influence");
        take(level->SoundEmitters, "sound emitter");
        take(level->UniversalFields, "universal field");
    }
    take(GameGlobal.Buildings, "building");
    take(GameGlobal.Fences, "fence");
    take(GameGlobal.Bridges, "bridge");
    take(GameGlobal.FarmFields, "farm");
    take(GameGlobal.Orchards, "orchard");
    take(GameGlobal.AnimalPens, "pen");
    take(GameGlobal.Ships, "ship");
    take(GameGlobal.Villagers.Humans, "villager");
    take(GameGlobal.Trees, "tree");
    take(GameGlobal.Stones, "stone");
    take(GameGlobal.ForestPlants, "forest plant");
    take(GameGlobal.Lairs, "lair");
    take(GameGlobal.ResourcePiles, "resource pile");
    std::string listed;
    for (const std::string& d : duplicates) {
        listed += " " + d;
    }
    EXPECT_TRUE(duplicates.empty()) << "actor ids held twice:" << listed;
    ASSERT_TRUE(GameGlobal.SaveGameToFile(SecondSave));
}

TEST_F(TownRoundTrip, APlayedTownLoadedInAFreshProcessSavesTheSameFile)
{
    DeleteTree(L"Saves");
    MakeFolders(L"Saves");
    ASSERT_TRUE(EnterFrontEnd());
    RequestNewGame(L"Thornmere");
    ASSERT_TRUE(PassUntil(GS_INGAME, 50));
    ASSERT_EQ(EGPS_INGAME, GameGlobal.GameFlowState);
    copywchar(L"Brackenford", GameGlobal.Saved.TownName);
    const uint32_t mapTrees = GameGlobal.Trees.ElementNum();
    const uint32_t notices = GameGlobal.Notifications.Notices.ElementNum();
    const int32_t firstDay = GameGlobal.GameCalendar.DaysSinceStart;

    // The town centre built, a house going up, a woodcutter's lodge at its last stage (the
    // building ticks of the days below finish it); trees, one felled through its fall, one
    // marked for the axe.
    CMVPlayer& city = GameGlobal.Player;
    ASSERT_NE(nullptr, AddNewProductionBuilding(&city, TOWNHOUSE, qeFloat3(40.5f, 0, 60.5f), Identity, 3, false, qeFloat3(), qeFloat3(), -1));
    ASSERT_NE(nullptr, AddNewProductionBuilding(&city, HOUSE, qeFloat3(50.5f, 0, 61.5f), Identity, 0, true, qeFloat3(), qeFloat3(), -1));
    CMVOrvaneProductionBuilding* lodge =
        AddNewProductionBuilding(&city, 14, qeFloat3(80.5f, 0, 30.5f), Identity, 3, false, qeFloat3(), qeFloat3(), -1);
    ASSERT_NE(nullptr, lodge);
    CMVOrvaneTree* trees[3] = {};
    for (int i = 0; i < 3; i++) {
        trees[i] = CreateCityTree(&CityTrees, 0, qeFloat3(70.0f + 4.0f * i, 0, 10), qeFloat3(), 40, nullptr, false, false, 200);
        ASSERT_NE(nullptr, trees[i]);
    }
    CMVOrvaneTree::SetMarkedForCutting(trees[1], true, 0);
    CityTrees.FallingTrees.Add(trees[0]);   // the axe's last blow, as the felling job gives it
    QEngine->GameDelta = 0.5f;                 // frames of half a second of the town's time
    for (int frame = 0; frame < 100 && GameGlobal.Trees.ElementNum() == mapTrees + 3; frame++) {
        UpdateTrees(&CityTrees);
        GameGlobal.World.ReleasePendingLevels();   // as each frame: the removal queue takes the fallen tree out
    }
    QEngine->GameDelta = 0.0f;
    ASSERT_EQ(mapTrees + 2, GameGlobal.Trees.ElementNum()) << "the felled tree did not leave the world";

    // A dirt road of two legs from the hall, laid by the road tool's call: its tiles, its
    // segments and its points for the villagers' paths.
    LayPlayerRoad(&city, { qeInt2(40, 50), qeInt2(60, 50), qeInt2(60, 40) }, 31);
    ASSERT_EQ(2u, city.Roads.ElementNum());
    ASSERT_NE(0, GetTerrain()->GetTileFlagsAtGridPoint(50, 51) & 0x2) << "no road on the ground";

    // Villagers, a farm and the lodge each with a worker (the lodge's taken on as the
    // building's services take one), an orchard, a pen.
    std::vector<CMVOrvaneHuman*> hands;
    for (int i = 0; i < 4; i++) {
        hands.push_back(new CMVOrvaneHuman);
        GameGlobal.Villagers.Humans.Add(hands.back());
    }
    CMVOrvaneFarm* farm = AddCityFarm(&GameGlobal.FarmFields, qeFloat3(10.0f, 0.0f, 10.0f), 4, 6, 0);
    ASSERT_NE(nullptr, farm);
    farm->Workers.Add(hands[0]);
    hands[1]->Profession = lodge->WorkerProfession;
    AddBuildingWorker(lodge, hands[1]);
    // A woodshed at work: its worker, its input delivered; the production week of the days
    // below makes its goods, which wait in it for the carriers.
    CMVOrvaneProductionBuilding* woodshed =
        AddNewProductionBuilding(&city, WOODSHED, qeFloat3(90.5f, 0, 50.5f), Identity, 3, false, qeFloat3(), qeFloat3(), -1);
    ASSERT_NE(nullptr, woodshed);
    ASSERT_GT(woodshed->UpkeepEntries.ElementNum(), 0u) << "the woodshed's line takes no input";
    hands[2]->Profession = woodshed->WorkerProfession;
    AddBuildingWorker(woodshed, hands[2]);
    for (uint32_t i = 0; i < woodshed->UpkeepEntries.ElementNum(); i++) {
        AddItemToInventory(&woodshed->Inventory, woodshed->UpkeepEntries[i]->Resource, 40.0f);
    }
    ASSERT_NE(nullptr, AddNewCityOrchard(&GameGlobal.Orchards, qeFloat3(30.0f, 0.0f, 10.0f), 4, 4, false));
    ASSERT_NE(nullptr, AddAnimalPen(&GameGlobal.AnimalPens, qeFloat3(50.0f, 0.0f, 10.0f), 4, 4, 0));

    // A research done, notices and the annual log.
    ASSERT_GT(GameGlobal.Research.Researches.ElementNum(), 0u);
    CompleteResearch(&GameGlobal.Research, GameGlobal.Research.Researches[0]);
    ASSERT_NE(0, GameGlobal.Research.Researches[0]->Done);

    // Days of play through the calendar's and the city's day steps and the buildings' ticks.
    DayCycle& calendar = GameGlobal.GameCalendar;
    for (int day = 0; day < 9; day++) {
        AdvanceGameCalendar(&calendar, GetDayLength(&calendar));
        UpdateNewDay(&GameGlobal.Player, 0);
        UpdateCityBuildings(&GameGlobal.Buildings, 0);
        UpdateCityBuildings(&GameGlobal.Buildings, 1);
    }
    // The villagers' job steps of some frames: they leave their wait and ask for paths; the
    // paths thread's turn between them puts the road's points into the graph and serves the
    // requests (two passes: the first takes them in), and the frames after it walk the
    // villagers on, their points ahead of them, when the town is saved.
    HumanJobs.Stock = &GameGlobal.Player.Resources;
    HumanJobs.Bonuses = &GameGlobal.Player.GlobalBonuses;
    HumanJobs.Villagers = &GameGlobal.Villagers.Humans;
    const auto postRequest = HumanPathServices.PostPathRequest;
    HumanPathServices.PostPathRequest = PostHumanPathRequest;
    QEngine->GameDelta = 0.5f;
    std::vector<int32_t> states;
    for (uint32_t i = 0; i < GameGlobal.Villagers.Humans.ElementNum(); i++) {
        states.push_back(GameGlobal.Villagers.Humans[i]->AIState);
    }
    for (int frame = 0; frame < 50; frame++) {
        if (frame == 40) {
            GameGlobal.NavMeshGraph.ProcessQueues();
            ThreadControlBlock block;
            PathWorkerPool pool(2);
            RunHumansPathsPass(&block, &pool);   // takes the requests in
            RunHumansPathsPass(&block, &pool);   // serves them
        }
        for (uint32_t i = 0; i < GameGlobal.Villagers.Humans.ElementNum(); i++) {
            GameGlobal.Villagers.Humans[i]->UpdateHumanAI();
        }
    }
    QEngine->GameDelta = 0.0f;
    HumanPathServices.PostPathRequest = postRequest;
    int stepped = 0, walking = 0;
    for (uint32_t i = 0; i < GameGlobal.Villagers.Humans.ElementNum(); i++) {
        const CMVOrvaneHuman* v = GameGlobal.Villagers.Humans[i];
        stepped += v->AIState != states[i] ? 1 : 0;
        walking += v->MovementPathStatus == PATH_DONE && v->PathPoints.ElementNum() > 0 &&
                           (v->Position.x != 0.0f || v->Position.z != 0.0f)
                       ? 1
                       : 0;
    }
    ASSERT_GT(GameGlobal.NavMeshGraph.Points.ElementNum(), 0u) << "the road gave the graph no points";
    ASSERT_GT(walking, 0) << "no villager is on his way along a served path";
    ASSERT_GT(stepped, 0) << "no villager's job went on";
    AddHUDNotification(4, 0, 0);
    ASSERT_NE(nullptr, AddAnnualLog(calendar.Year, calendar.Month, (int32_t)calendar.DayTime, 1, L"LOG_TownFounded", 0, 0, 0));
    ASSERT_EQ(firstDay + 9, calendar.DaysSinceStart);
    ASSERT_EQ(BUILDING_STATE_COMPLETE, lodge->BuildingState);
    ASSERT_EQ(1u, lodge->Workers.ElementNum());
    ASSERT_GT(lodge->WorkerDays, 0) << "the lodge's worker has no working day counted";
    float made = 0.0f;
    for (uint32_t i = 0; i < woodshed->ExportInventory.ElementNum(); i++) {
        made += woodshed->ExportInventory[i]->Quantity;
    }
    ASSERT_GT(made, 0.0f) << "the woodshed made no goods in its week";
    ASSERT_EQ(notices + 1, GameGlobal.Notifications.Notices.ElementNum());
    ASSERT_GE(GameGlobal.AnnualLog.ElementNum(), 2u);   // the pen's and ours

    // Where the buildings block holds the two house flags (inmates changed, panel dirty) of
    // each building without inmates: the block written with them all 0 and all 1 differs
    // there alone. The town's own flags are put back before the save.
    std::vector<size_t> flagPlaces;
    {
        std::vector<std::pair<uint8_t, uint8_t>> own;
        auto writeBlock = [](const wchar_t* path) {
            QE_FileIO out;
            EXPECT_EQ(0, out.OpenFile(path, L"wb"));
            EXPECT_TRUE(SaveBuildingsToSaveFileBin(&GameGlobal.Player, &GameGlobal.Buildings, &out));
            out.CloseFile();
            return ReadFileBytes(path);
        };
        auto setFlags = [](uint8_t value) {
            for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
                CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[i];
                if (b->Inmates.ElementNum() == 0) {
                    b->InmatesChanged = b->PanelDirty = value;
                }
            }
        };
        for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
            own.emplace_back(GameGlobal.Buildings[i]->InmatesChanged, GameGlobal.Buildings[i]->PanelDirty);
        }
        setFlags(0);
        const std::string off = writeBlock(L"BuildgOff.bin");
        setFlags(1);
        const std::string on = writeBlock(L"BuildgOn.bin");
        for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
            GameGlobal.Buildings[i]->InmatesChanged = own[i].first;
            GameGlobal.Buildings[i]->PanelDirty = own[i].second;
        }
        ASSERT_EQ(off.size(), on.size());
        for (size_t at = 0; at < off.size(); at++) {
            if (off[at] != on[at]) {
                flagPlaces.push_back(at);
            }
        }
    }
    uint32_t withoutInmates = 0;
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        withoutInmates += GameGlobal.Buildings[i]->Inmates.ElementNum() == 0 ? 1u : 0u;
    }
    ASSERT_GT(withoutInmates, 0u);
    ASSERT_EQ(2 * withoutInmates, flagPlaces.size());

    const std::vector<int32_t> loadedPopulation = VillagersByAge();   // ages stay through the load
    ASSERT_TRUE(GameGlobal.SaveGameToFile(FirstSave));
    {
        const TownCounts counts = CountTown();
        QE_FileIO out;
        ASSERT_EQ(0, out.OpenFile(CountsFile, L"wb"));
        out.WriteBytes(&counts, (int)sizeof(counts));
        out.CloseFile();
    }
    ASSERT_EQ(0u, RunChild(L"TownRoundTrip.DISABLED_LoadsTheTownAndSavesItAgain"));
    const std::string first = ReadFileBytes(FirstSave);
    const std::string second = ReadFileBytes(SecondSave);
    ASSERT_GT(first.size(), 1000u);
    ASSERT_EQ(first.size(), second.size());

    // The fields the load redraws. A building without inmates gets both house flags set,
    // so that its inmates, its window and its lights are counted again, as when the last
    // inmate moves out (a frame's tick clears them again): in the second file those bytes
    // are 1, whatever the played town had. The graph's next point id: each point the load
    // makes draws one from the counter after it was set to the saved value, so the second
    // file's is the first's plus the number of points. Every other byte is the first file's.
    const size_t block = first.find(std::string("B\0u\0i\0l\0d\0g\0\0\0", 14));
    ASSERT_NE(std::string::npos, block);
    std::string expected = first;
    for (size_t place : flagPlaces) {
        expected[block + place] = 1;
    }
    const size_t graph = first.find(std::string("N\0a\0v\0M\0s\0h\0\0\0\0\0", 16));
    ASSERT_NE(std::string::npos, graph);
    int32_t nextId = 0, points = 0;
    memcpy(&nextId, first.data() + graph + 16, 4);
    memcpy(&points, first.data() + graph + 20, 4);
    ASSERT_GT(points, 0) << "the saved graph has no points";
    nextId += points;
    memcpy(expected.data() + graph + 16, &nextId, 4);
    // The three population counts of the header: read and dropped by the load, which counts
    // the town's villagers again (the first file holds the last statistics update's counts,
    // taken before the four newcomers came). The second file's are the loaded town's own.
    const std::string town((const char*)L"Brackenford", 22);
    const size_t population = first.find(town);
    ASSERT_NE(std::string::npos, population);
    const size_t counts = population + 2 * 64;   // the town name's field of 64 units
    memcpy(expected.data() + counts, second.data() + counts, 12);
    int32_t recounted[3];
    memcpy(recounted, second.data() + counts, 12);
    EXPECT_EQ(loadedPopulation[0], recounted[0]);
    EXPECT_EQ(loadedPopulation[1], recounted[1]);
    EXPECT_EQ(loadedPopulation[2], recounted[2]);
    // The actor id counter: the load keeps it above every id the loading level gave out
    // before the file was read, so that no later object takes one of theirs; it never goes
    // below the saved value.
    const size_t camera = first.find(std::string((const char*)L"Camera", 12) + std::string(2, '\0'));
    ASSERT_NE(std::string::npos, camera);
    const size_t counter = camera + 16 + 10 * 4 + 1;   // the tag's 8 units, the camera, the settings, the jobs byte
    int32_t savedIds = 0, loadedIds = 0;
    memcpy(&savedIds, first.data() + counter, 4);
    memcpy(&loadedIds, second.data() + counter, 4);
    EXPECT_GE(loadedIds, savedIds);
    memcpy(expected.data() + counter, second.data() + counter, 4);
    // The day temperatures of the year: the load draws them again between the weather
    // timeline's entries (the timeline itself, the stored state and the storm lock stay).
    const size_t weather = first.find(std::string((const char*)L"Weath", 10) + std::string(6, '\0'));
    ASSERT_NE(std::string::npos, weather);
    const size_t days = weather + 16;
    memcpy(expected.data() + days, second.data() + days, WEATHER_DAYS * 4);
    size_t at = 0;
    while (at < first.size() && expected[at] == second[at]) {
        at++;
    }
    EXPECT_EQ(first.size(), at) << "the files differ at byte " << at << " (the buildings block begins at " << block << ")";
}



