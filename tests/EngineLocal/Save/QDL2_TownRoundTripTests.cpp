// A played town saved, loaded by a second process of this program (nothing of the first
// process's memory can help the load) and saved there again before any frame runs: the two
// files are the same bytes but for the house flags the load sets on buildings without inmates.
// The town has buildings built and producing (a woodshed's goods wait in it), villagers whose
// jobs went on for some frames and who are on their way along served paths, and the graph's
// points of its road.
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
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "TestFiles.h"

#include <windows.h>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Town round trip test", true), 0);

const int32_t HOUSE = 1, TOWNHOUSE = 5, WOODSHED = 38;
const qeMatrix Identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

const wchar_t* const FirstSave = L"Saves\\PlayedTown.zrs";
const wchar_t* const SecondSave = L"Saves\\PlayedTownAgain.zrs";

class TownRoundTrip : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        ASSERT_TRUE(HasTestDevice());
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        // The game state's templates and services, as the game makes them once per run.
        InstallNatureServices();
        NatureServicesTable.FrameTime = [] { return 0.5f; };   // a frame of half a second
        ConnectNatureLists();
        InstallGameWorldServices();
        BuildChunkGrid(GetTerrain());          // the map's ground, as the loading sequence makes it
        BuildingTemplateList = &GameGlobal.ProductionBuildingTemplates;
        InstallBuildingServices();
        GameGlobal.ProductionBuildingTemplates.LoadProductionBuildingTemplates();
        InstallCityServices();
        InstallFarmServices();
        FarmServicesTable.BaseField = &BaseField;
        InstallOrchardServices();
        OrchardServicesTable.BaseField = &OrchardField;
        LoadAnimalPenBuildingTemplates(&GameGlobal.AnimalPenTemplates, &GameGlobal.PenAnimalTemplates);
        InstallAnimalPenServices();
        AnimalPenServicesTable.BaseField = &PenField;
        InstallResearchServices();
        InitResearchTree(&GameGlobal.Research);
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < GameGlobal.FarmFields.ElementNum(); i++) {
            GameGlobal.FarmFields[i]->Workers.ClearPointers();
        }
        ReleaseGameFarms();
        ReleaseCityBuildings();
        ReleaseCityTrees(&CityTrees);
        GetTerrain()->ReleaseChunks();
        GameGlobal.NavMeshGraph.Release();
        GameGlobal.ProductionBuildingTemplates.ReleaseProductionBuildingTemplates();
        ReleaseGameOrchards();
        ReleaseGameAnimalPens();
        OrchardServicesTable.BaseField = nullptr;
        AnimalPenServicesTable.BaseField = nullptr;
        OrchardField.Release();
        PenField.Release();
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        ReleaseResourcesInWorld(&GameGlobal.Player.Resources);
        GameGlobal.AnnualLog.DeleteAllPointers();
        GameGlobal.Notifications.Notices.DeleteAllPointers();
        ReleaseResearchTree(&GameGlobal.Research);
        FarmServicesTable.BaseField = nullptr;
        BaseField.Release();
        ReleaseBase();
        FreshEngineRootTest::TearDown();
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

    QE_Assembly BaseField;
    QE_Assembly OrchardField;
    QE_Assembly PenField;
};

} // namespace

// The second process: the game's reader loads the town, its writer saves it again, no
// frame in between. Run only by the test below.
TEST_F(TownRoundTrip, DISABLED_LoadsTheTownAndSavesItAgain)
{
    // As the game's loading sequence does before it reads the file.
    InitGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
    GameGlobal.Player.Resources.InitCityResources();
    ASSERT_TRUE(GameGlobal.LoadGameFromFile(FirstSave));
    // The town came back before it is written again.
    EXPECT_EQ(1u, GameGlobal.FarmFields.ElementNum());
    EXPECT_EQ(5u, GameGlobal.Buildings.ElementNum());   // the hall, the house, the lodge, the woodshed, the pen's own building
    EXPECT_EQ(2u, GameGlobal.Trees.ElementNum());
    EXPECT_NE(0, GetTerrain()->GetTileFlagsAtGridPoint(50, 51) & 0x2) << "the road's tiles";
    EXPECT_EQ(1u, GameGlobal.Orchards.ElementNum());
    EXPECT_EQ(1u, GameGlobal.AnimalPens.ElementNum());
    EXPECT_EQ(4u, GameGlobal.Villagers.Humans.ElementNum());
    EXPECT_NE(0, GameGlobal.Research.Researches[0]->Done);
    EXPECT_EQ(1u, GameGlobal.Notifications.Notices.ElementNum());
    EXPECT_GE(GameGlobal.AnnualLog.ElementNum(), 2u);
    EXPECT_EQ(9, GameGlobal.GameCalendar.DaysSinceStart);
    ASSERT_TRUE(GameGlobal.SaveGameToFile(SecondSave));
}

TEST_F(TownRoundTrip, APlayedTownLoadedInAFreshProcessSavesTheSameFile)
{
    DeleteTree(L"Saves");
    MakeFolders(L"Saves");
    SavedGameValues& s = GameGlobal.Saved;
    copywchar(L"Greenvale", GameGlobal.StartSettings.LoadMapKey);
    copywchar(L"Brackenford", s.TownName);

    InitGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
    GameGlobal.Player.Resources.InitCityResources();   // a new town's stock and its limits

    // The town centre built, a house going up, a woodcutter's lodge at its last stage (the
    // building ticks of the days below finish it); trees, one felled through its fall, one
    // marked for the axe.
    CMVPlayer& city = GameGlobal.Player;
    ASSERT_NE(nullptr, AddNewProductionBuilding(&city, TOWNHOUSE, qeFloat3(40.5f, 0, 60.5f), Identity, 3, false, qeFloat3(), qeFloat3(), -1));
    ASSERT_NE(nullptr, AddNewProductionBuilding(&city, HOUSE, qeFloat3(50.5f, 0, 61.5f), Identity, 0, true, qeFloat3(), qeFloat3(), -1));
    CMVOrvaneProductionBuilding* lodge =
        AddNewProductionBuilding(&city, 14, qeFloat3(80.5f, 0, 30.5f), Identity, 3, false, qeFloat3(), qeFloat3(), -1);
    ASSERT_NE(nullptr, lodge);
    for (int i = 0; i < 3; i++) {
        ASSERT_NE(nullptr, CreateCityTree(&CityTrees, 0, qeFloat3(70.0f + 4.0f * i, 0, 10), qeFloat3(), 40, nullptr, false, false, 200));
    }
    CMVOrvaneTree::SetMarkedForCutting(GameGlobal.Trees[1], true, 0);
    CityTrees.FallingTrees.Add(GameGlobal.Trees[0]);   // the axe's last blow, as the felling job gives it
    for (int frame = 0; frame < 100 && GameGlobal.Trees.ElementNum() == 3; frame++) {
        UpdateTrees(&CityTrees);
        GameGlobal.World.ReleasePendingLevels();   // as each frame: the removal queue takes the fallen tree out
    }
    ASSERT_EQ(2u, GameGlobal.Trees.ElementNum()) << "the felled tree did not leave the world";

    // A dirt road of two legs from the hall, laid by the road tool's call: its tiles, its
    // segments and its points for the villagers' paths.
    LayPlayerRoad(&city, { qeInt2(40, 50), qeInt2(60, 50), qeInt2(60, 40) }, 31);
    ASSERT_EQ(2u, city.Roads.ElementNum());
    ASSERT_NE(0, GetTerrain()->GetTileFlagsAtGridPoint(50, 51) & 0x2) << "no road on the ground";

    // Villagers, a farm and the lodge each with a worker (the lodge's taken on as the
    // building's services take one), an orchard, a pen.
    for (int i = 0; i < 4; i++) {
        GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    }
    CMVOrvaneFarm* farm = AddCityFarm(&GameGlobal.FarmFields, qeFloat3(10.0f, 0.0f, 10.0f), 4, 6, 0);
    ASSERT_NE(nullptr, farm);
    farm->Workers.Add(GameGlobal.Villagers.Humans[0]);
    GameGlobal.Villagers.Humans[1]->Profession = lodge->WorkerProfession;
    AddBuildingWorker(lodge, GameGlobal.Villagers.Humans[1]);
    // A woodshed at work: its worker, its input delivered; the production week of the days
    // below makes its goods, which wait in it for the carriers.
    CMVOrvaneProductionBuilding* woodshed =
        AddNewProductionBuilding(&city, WOODSHED, qeFloat3(90.5f, 0, 50.5f), Identity, 3, false, qeFloat3(), qeFloat3(), -1);
    ASSERT_NE(nullptr, woodshed);
    ASSERT_GT(woodshed->UpkeepEntries.ElementNum(), 0u) << "the woodshed's line takes no input";
    GameGlobal.Villagers.Humans[2]->Profession = woodshed->WorkerProfession;
    AddBuildingWorker(woodshed, GameGlobal.Villagers.Humans[2]);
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
    HumanPathServices.PostPathRequest = nullptr;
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
    ASSERT_EQ(9, calendar.DaysSinceStart);
    ASSERT_EQ(BUILDING_STATE_COMPLETE, lodge->BuildingState);
    ASSERT_EQ(1u, lodge->Workers.ElementNum());
    ASSERT_GT(lodge->WorkerDays, 0) << "the lodge's worker has no working day counted";
    float made = 0.0f;
    for (uint32_t i = 0; i < woodshed->ExportInventory.ElementNum(); i++) {
        made += woodshed->ExportInventory[i]->Quantity;
    }
    ASSERT_GT(made, 0.0f) << "the woodshed made no goods in its week";
    ASSERT_EQ(1u, GameGlobal.Notifications.Notices.ElementNum());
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

    ASSERT_TRUE(GameGlobal.SaveGameToFile(FirstSave));
    ASSERT_EQ(0u, RunChild(L"TownRoundTrip.DISABLED_LoadsTheTownAndSavesItAgain"));
    const std::string first = ReadFileBytes(FirstSave);
    const std::string second = ReadFileBytes(SecondSave);
    ASSERT_GT(first.size(), 1000u);
    ASSERT_EQ(first.size(), second.size());

    // The two fields the load redraws. A building without inmates gets both house flags set,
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
    size_t at = 0;
    while (at < first.size() && expected[at] == second[at]) {
        at++;
    }
    EXPECT_EQ(first.size(), at) << "the files differ at byte " << at << " (the buildings block begins at " << block << ")";
}



