// A played town saved, loaded by a second process of this program (nothing of the first
// process's memory can help the load) and saved there again before any frame runs: the two
// files are the same bytes.
#include <gtest/gtest.h>
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveGame.h"
#include "QDL2_CityServices.h"
#include "QDL2_CityDaySteps.h"
#include "QDL2_FarmServices.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_PenServices.h"
#include "Morvane_FieldBuildingTemplates.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_CityStock.h"
#include "Morvane_GlobalBonuses.h"
#include "QDL2_ResearchServices.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_AnnualLog.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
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
#include <string>

namespace {

const wchar_t* const FirstSave = L"Saves\\PlayedTown.zrs";
const wchar_t* const SecondSave = L"Saves\\PlayedTownAgain.zrs";

class TownRoundTrip : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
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
        ReleaseGameOrchards();
        ReleaseGameAnimalPens();
        OrchardServicesTable.BaseField = nullptr;
        AnimalPenServicesTable.BaseField = nullptr;
        OrchardField.Release();
        PenField.Release();
        for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
            GameGlobal.Buildings[i]->Workers.ClearPointers();
        }
        GameGlobal.Buildings.DeleteAllPointers();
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
    EXPECT_EQ(1u, GameGlobal.Orchards.ElementNum());
    EXPECT_EQ(1u, GameGlobal.AnimalPens.ElementNum());
    EXPECT_EQ(4u, GameGlobal.Villagers.Humans.ElementNum());
    EXPECT_NE(0, GameGlobal.Research.Researches[0]->Done);
    EXPECT_EQ(1u, GameGlobal.Notifications.Notices.ElementNum());
    EXPECT_GE(GameGlobal.AnnualLog.ElementNum(), 2u);
    EXPECT_EQ(5, GameGlobal.GameCalendar.DaysSinceStart);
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

    // Villagers and a farm with a worker.
    for (int i = 0; i < 4; i++) {
        GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    }
    CMVOrvaneFarm* farm = AddCityFarm(&GameGlobal.FarmFields, qeFloat3(10.0f, 0.0f, 10.0f), 4, 6, 0);
    ASSERT_NE(nullptr, farm);
    farm->Workers.Add(GameGlobal.Villagers.Humans[0]);
    ASSERT_NE(nullptr, AddNewCityOrchard(&GameGlobal.Orchards, qeFloat3(30.0f, 0.0f, 10.0f), 4, 4, false));
    ASSERT_NE(nullptr, AddAnimalPen(&GameGlobal.AnimalPens, qeFloat3(50.0f, 0.0f, 10.0f), 4, 4, 0));

    // A research done, notices and the annual log.
    ASSERT_GT(GameGlobal.Research.Researches.ElementNum(), 0u);
    CompleteResearch(&GameGlobal.Research, GameGlobal.Research.Researches[0]);
    ASSERT_NE(0, GameGlobal.Research.Researches[0]->Done);

    // Days of play through the calendar's and the city's day steps.
    DayCycle& calendar = GameGlobal.GameCalendar;
    for (int day = 0; day < 5; day++) {
        AdvanceGameCalendar(&calendar, GetDayLength(&calendar));
        UpdateNewDay(&GameGlobal.Player, 0);
    }
    AddHUDNotification(4, 0, 0);
    ASSERT_NE(nullptr, AddAnnualLog(calendar.Year, calendar.Month, (int32_t)calendar.DayTime, 1, L"LOG_TownFounded", 0, 0, 0));
    ASSERT_EQ(5, calendar.DaysSinceStart);
    ASSERT_EQ(1u, GameGlobal.Notifications.Notices.ElementNum());
    ASSERT_GE(GameGlobal.AnnualLog.ElementNum(), 2u);   // the pen's and ours

    ASSERT_TRUE(GameGlobal.SaveGameToFile(FirstSave));
    ASSERT_EQ(0u, RunChild(L"TownRoundTrip.DISABLED_LoadsTheTownAndSavesItAgain"));
    const std::string first = ReadFileBytes(FirstSave);
    const std::string second = ReadFileBytes(SecondSave);
    ASSERT_GT(first.size(), 1000u);
    ASSERT_EQ(first.size(), second.size());
    size_t at = 0;
    while (at < first.size() && first[at] == second[at]) {
        at++;
    }
    EXPECT_EQ(first.size(), at) << "the files differ first at byte " << at;
}
