// The Game object's functions, each group called from small scripts against one small
// fixed city (a population record, five villagers, six buildings, the stock of the data
// tree's resource kinds, a calendar) and the state read back; the name table, the
// functions without effect and the bad input.
#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_CameraController.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_ScriptHUDMessages.h"
#include "TestFiles.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

struct LogCall {
    int32_t     Kind;
    std::wstring Key;
    int32_t     N1, N2, N3;
};

// What the game's side received from the scripts.
struct GameSide {
    int32_t              Status = 0;
    uint8_t              Saving = 1;
    int32_t              Autosaves = 0;
    std::vector<int32_t> Notices;
    std::vector<LogCall> AnnualLog;
    std::vector<int32_t> Stats;
    std::vector<float>   Bell;                 // seconds of each ring, -1 for a stop
};
GameSide Side;

class ScriptGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        Saved = GetScriptGameHooks();
        Reset();
    }
    // The fixed city, afresh.
    void Reset()
    {
        StopAndReleaseAllScript();
        ReleaseCity();
        Side = GameSide();
        GetScriptGameSwitches() = ScriptGameSwitches();
        CityStockServicesTable = CityStockServices();
        CityStockServicesTable.StorageCapacity = [] { return 10000.0f; };
        Player = std::make_unique<CMVOrvanePlayer>();
        Player->Resources.InitCityResources();
        Player->Resources.AddResourceHistoryYear();
        Player->AdultCount = 5;
        Player->YoungCount = 2;
        Player->ChildCount = 3;
        // Villagers: two peasants (one already gone), a labourer, a gentleman, a child.
        const int32_t classes[] = { 2, 2, 3, 5, 0 };
        const int32_t ages[] = { 300, 400, 250, 500, 40 };
        for (int i = 0; i < 5; i++) {
            CMVOrvaneHuman* v = Villagers.Add(new CMVOrvaneHuman);
            v->SocialClass = classes[i];
            v->Age = ages[i];
            v->Gender = i % 2;
            copywchar(i == 0 ? L"Aldo" : L"Villager", v->Name);
            for (int k = 0; k < HUMAN_SATISFACTION_COUNT; k++) {
                v->SatisfactionIndex[k] = 40.0f + 10.0f * (float)i;
            }
        }
        Villagers[1]->RemovalFlag = 1;
        Villagers[0]->AIState = 5;             // at work: not sent away
        // Buildings: the town hall first, a complete house with two inmates, a house under
        // construction, a workshop, a well at 10 and a deep well at 50 from the origin.
        Hall = AddBuilding(20, 8, 0, qeFloat3(0.0f, 0.0f, 0.0f));
        House = AddBuilding(1, 8, 6, qeFloat3(30.0f, 0.0f, 0.0f));
        AddBuilding(1, 5, 6, qeFloat3(35.0f, 0.0f, 0.0f));
        AddBuilding(10, 8, 0, qeFloat3(0.0f, 0.0f, 80.0f));
        AddBuilding(25, 8, 0, qeFloat3(10.0f, 0.0f, 0.0f));
        AddBuilding(71, 8, 0, qeFloat3(50.0f, 0.0f, 0.0f));
        House->Inmates.Add(Villagers[2]);
        House->Inmates.Add(Villagers[3]);
        Villagers[2]->Home = House;
        Player->Houses.Add(House);
        Calendar.Month = 4;
        Calendar.Year = 2;
        Calendar.DayTime = 12.5f;
        Calendar.DaysSinceStart = 792;

        ScriptGameHooks& hooks = GetScriptGameHooks();
        hooks.CityPlayer = Player.get();
        hooks.ClassStatsRequested = &Requested;
        hooks.Villagers = &Villagers;
        hooks.Buildings = &Buildings;
        hooks.Calendar = &Calendar;
        hooks.GameStatus = &Side.Status;
        hooks.SavingEnabled = &Side.Saving;
        hooks.SaveName = L"Autosave";
        hooks.RequestAutosave = [] { Side.Autosaves++; };
        hooks.AddNotification = [](int32_t row) { Side.Notices.push_back(row); };
        hooks.AddAnnualLog = [](int32_t kind, const wChar* key, int32_t a, int32_t b, int32_t c) {
            Side.AnnualLog.push_back({ kind, key, a, b, c });
        };
        hooks.IncrementStat = [](int32_t index) { Side.Stats.push_back(index); };
        hooks.VillagerLeaves = [](CMVOrvaneHuman* v) {
            v->RemovalFlag = 1;
            return true;
        };
        hooks.SetTownHallBell = [](bool on, float seconds) { Side.Bell.push_back(on ? seconds : -1.0f); };
        hooks.GameSetting = [](int32_t which) { return 10 + which; };
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        ReleaseCity();
        GetScriptGameHooks() = Saved;
        CityStockServicesTable = CityStockServices();
    }
    void ReleaseCity()
    {
        for (uint32_t i = 0; i < Buildings.ElementNum(); i++) {
            Buildings[i]->Inmates.ClearPointers();
        }
        for (uint32_t i = 0; i < Villagers.ElementNum(); i++) {
            Villagers[i]->Children.ClearPointers();
        }
        if (Player) {
            Player->Houses.ClearPointers();
        }
        Buildings.DeleteAllPointers();
        Villagers.DeleteAllPointers();
        Player.reset();
    }
    CMVOrvaneProductionBuilding* AddBuilding(int32_t kind, int32_t state, int32_t housing, const qeFloat3& at)
    {
        CMVOrvaneProductionBuilding* b = Buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingType = kind;
        b->BuildingState = state;
        b->MaxInmates = housing;
        b->Position = at;
        return b;
    }
    static CScriptSystem* Run(const std::string& text, const wchar_t* name = L"Game.sal")
    {
        EXPECT_TRUE(WriteFileBytes(name, text));
        const int32_t id = LoadScriptSystemFromFile(name);
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    static int32_t Int(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->IntStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no int variable";
        return i >= 0 ? s->IntStack.Entries[i].Value : -999999;
    }
    static float Float(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->FloatStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no float variable";
        return i >= 0 ? s->FloatStack.Entries[i].Value : -999999.0f;
    }
    static std::wstring Str(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->StringStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no string variable";
        return i >= 0 ? s->StringStack.Entries[i].Value : L"?";
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
    float Quantity(const wchar_t* key) { return Player->Resources.GetResourceQuantity(GetFieldId(STOCK_RESOURCE_TABLE, key)); }
    ResourceStockEntry& Entry(const wchar_t* key) { return *Player->Resources.GetStock(GetFieldId(STOCK_RESOURCE_TABLE, key)); }

    ScriptGameHooks                          Saved;
    std::unique_ptr<CMVOrvanePlayer>         Player;
    uint8_t                                  Requested = 0;   // the player update's class statistics request
    CContainer<CMVOrvaneHuman>               Villagers;
    CContainer<CMVOrvaneProductionBuilding>  Buildings;
    CMVOrvaneProductionBuilding*             Hall = nullptr;
    CMVOrvaneProductionBuilding*             House = nullptr;
    DayCycle                        Calendar;
};

// One statement whose result lands in the int variable r (declared -7 before it).
struct IntCase {
    const char* Statement;
    int32_t     Expected;
};

void ExpectIntResults(const IntCase* cases, size_t count, CScriptSystem* (*run)(const std::string&, const wchar_t*))
{
    for (size_t i = 0; i < count; i++) {
        const IntCase& c = cases[i];
        CScriptSystem* s = run(std::string("int r = -7 ;\nfloat3 centre = 0.0 0.0 0.0 ;\n") + c.Statement + "\n", L"Game.sal");
        ASSERT_NE(s, nullptr) << c.Statement;
        const int32_t at = s->IntStack.FindUsed(L"r");
        EXPECT_EQ(at >= 0 ? s->IntStack.Entries[at].Value : -999999, c.Expected) << c.Statement;
        StopAndReleaseAllScript();
    }
}

}   // namespace

// Counting: the population record by selector, the living villagers of a class, complete
// buildings by group or kind, and which well is near.
TEST_F(ScriptGame, VillagersAndBuildingsAreCounted)
{
    const IntCase cases[] = {
        { "game GetHumanNo 0 r ;", 10 },                // adults + youths + children
        { "game GetHumanNo 1 r ;", 5 },
        { "game GetHumanNo 2 r ;", 2 },
        { "game GetHumanNo 3 r ;", 3 },
        { "game GetHumanNo 4 r ;", 1 },                 // peasants: the one who left is not counted
        { "game GetHumanNo 5 r ;", 1 },
        { "game GetHumanNo 7 r ;", 1 },
        { "game GetHumanNo 8 r ;", 0 },
        { "game GetBuildingsNo All r ;", 5 },           // the site is not complete
        { "game GetBuildingsNo Houses r ;", 1 },
        { "game GetBuildingsNo Production r ;", 4 },
        { "game GetBuildingsNo House r ;", 1 },         // kind 1 by its key
        { "game GetBuildingsNo NoSuchKind r ;", 0 },
        { "game GetWellInRadius centre 20.0 r ;", 1 },
        { "game GetWellInRadius centre 60 r ;", 2 },    // the deep well wins though the well came first
        { "game GetWellInRadius centre 5.0 r ;", 0 },
    };
    ExpectIntResults(cases, sizeof(cases) / sizeof(cases[0]), Run);
}

// Social values: a class's mean (slot 1 an int class counted from the peasants, or a key),
// additions to a class or everyone, and the inmates of houses near a point.
TEST_F(ScriptGame, SocialValuesAreReadAndChanged)
{
    const IntCase reads[] = {
        { "game GetSocialIssue Health 0 r ;", 45 },     // peasants 40 and 50 (the gone one counts in the mean)
        { "game GetSocialIssue 1 Gentry r ;", 70 },
        { "game GetSocialIssue Overall 1 r ;", 60 },    // all ten values of the labourer
        { "game GetSocialIssue Health -1 r ;", 0 },     // -1 + 2 is the youths: none
    };
    ExpectIntResults(reads, sizeof(reads) / sizeof(reads[0]), Run);

    Run("game AddSocialIssue Safety -1 10 ;\ngame AddSocialIssue Health Laborer -30.0 ;\n");
    EXPECT_FLOAT_EQ(Villagers[0]->SatisfactionIndex[1], 50.0f);   // everyone got 10
    EXPECT_FLOAT_EQ(Villagers[4]->SatisfactionIndex[1], 90.0f);
    EXPECT_LT(Villagers[2]->SatisfactionIndex[0], 60.0f);          // the labourer lost
    EXPECT_FLOAT_EQ(Villagers[3]->SatisfactionIndex[0], 70.0f);    // the gentleman did not
    StopAndReleaseAllScript();

    Run("float3 at = 25.0 0.0 0.0 ;\ngame HappinessOnHouseInRadius at 10.0 Taxes 150 ;\n");
    EXPECT_FLOAT_EQ(Villagers[2]->SatisfactionIndex[8], 100.0f);   // the inmates, clamped
    EXPECT_FLOAT_EQ(Villagers[3]->SatisfactionIndex[8], 100.0f);
    EXPECT_FLOAT_EQ(Villagers[4]->SatisfactionIndex[8], 80.0f);    // not living there
}

// A command that changes villagers' satisfaction values asks the player update for the
// class statistics; one that changes nobody's, or only reads them, does not.
TEST_F(ScriptGame, ChangedSocialValuesAskForTheClassStatistics)
{
    struct Case {
        const char* Statement;
        uint8_t     Requested;
    } cases[] = {
        { "game AddSocialIssue Safety -1 10 ;", 1 },
        { "game AddSocialIssue Health Laborer -30.0 ;", 1 },
        { "game AddSocialIssue -1 -1 10 ;", 0 },                       // no index: nothing changes
        { "game HappinessOnHouseInRadius at 10.0 Taxes 5 ;", 1 },
        { "game HappinessOnHouseInRadius far 10.0 Taxes 5 ;", 0 },     // no house near
        { "game GetSocialIssue Health 0 r ;", 0 },
    };
    for (const Case& c : cases) {
        Requested = 0;
        CScriptSystem* s = Run(std::string("int r = 0 ;\nfloat3 at = 25.0 0.0 0.0 ;\nfloat3 far = 900.0 0.0 900.0 ;\n") +
                               c.Statement + "\n", L"Game.sal");
        ASSERT_NE(s, nullptr) << c.Statement;
        EXPECT_EQ(c.Requested, Requested) << c.Statement;
        StopAndReleaseAllScript();
    }
}

// A script's immigrant appears at the town hall, is logged, counted and, as a spouse or
// child, joins the relative's home; a partner index outside the list is no marriage.
TEST_F(ScriptGame, ImmigrantsJoinTheCity)
{
    Hall->Position = qeFloat3(7.0f, 0.0f, 9.0f);
    CScriptSystem* s = Run("int a = -1 ;\nint b = -1 ;\nint c = -1 ;\nint d = -1 ;\n"
                           "game CreateHuman 0 250 a ;\n"
                           "game CreateHumanSpouse 1 230 2 b ;\n"
                           "game CreateHumanChild 0 30 2 c ;\n"
                           "game CreateHumanSpouse 1 200 99 d ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"a"), 5);
    EXPECT_EQ(Int(s, L"b"), 6);
    EXPECT_EQ(Int(s, L"c"), 7);
    EXPECT_EQ(Int(s, L"d"), 8);
    ASSERT_EQ(Villagers.ElementNum(), 9u);
    EXPECT_FLOAT_EQ(Villagers[5]->Position.x, 7.5f);
    EXPECT_FLOAT_EQ(Villagers[5]->Position.z, 9.5f);
    EXPECT_EQ(Villagers[6]->Spouse, Villagers[2]);
    EXPECT_EQ(Villagers[2]->Spouse, Villagers[6]);
    EXPECT_EQ(Villagers[6]->Home, House);
    ASSERT_EQ(Villagers[2]->Children.ElementNum(), 1u);
    EXPECT_EQ(Villagers[2]->Children[0], Villagers[7]);
    EXPECT_EQ(Villagers[8]->Spouse, nullptr);
    EXPECT_EQ(House->Inmates.ElementNum(), 4u);
    EXPECT_EQ(Side.Stats, std::vector<int32_t>({ 6, 6, 6, 6 }));
    ASSERT_EQ(Side.AnnualLog.size(), 4u);
    EXPECT_EQ(Side.AnnualLog[0].Kind, 4);
    EXPECT_EQ(Side.AnnualLog[0].Key, L"NOTE_Incomer");
    EXPECT_EQ(Side.AnnualLog[0].N3, 21);                // 250 months is 21 years rounded up
    EXPECT_TRUE(Logged("Imigration(script adult): Y:2 M:4 Age:21"));
    EXPECT_TRUE(Logged("Imigration(script young): Y:2 M:4 Age:230"));
    EXPECT_TRUE(Logged("Imigration(script child): Y:2 M:4 Age:30"));
}

// The first villager that may go goes: not the one who left, not the one at work, and within
// the ages; its reason picks the annual-log key, a death by disease notifies and counts.
TEST_F(ScriptGame, AVillagerPassesAway)
{
    struct Case {
        const char*  Statement;
        int32_t      Gone;                     // index, -1 none
        const wchar_t* Key;
        bool         Notice;
    };
    const Case cases[] = {
        { "game PssAwayHuman 1 0 100 ;", 2, L"LOG_FemaleDiedDiseas", true },   // the labourer (female)
        { "game PssAwayHuman 4 260 100 ;", 3, L"LOG_FemaleHomelessMoveAway", false }, // 250 is too young
        { "game PssAwayHuman 0 0 0 ;", -1, nullptr, false },                     // only an age of 0 months
        { "game PssAwayHuman 9 0 100 ;", 2, nullptr, false },                    // no key for reason 9
    };
    for (const Case& c : cases) {
        Reset();
        Villagers[2]->Gender = 1;
        Run(c.Statement);
        for (int i = 2; i < 5; i++) {
            EXPECT_EQ(Villagers[(uint32_t)i]->RemovalFlag != 0, i == c.Gone) << c.Statement << " villager " << i;
        }
        EXPECT_EQ(Side.AnnualLog.size(), c.Key ? 1u : 0u) << c.Statement;
        if (c.Key && !Side.AnnualLog.empty()) {
            EXPECT_EQ(Side.AnnualLog[0].Key, c.Key) << c.Statement;
        }
        EXPECT_EQ(Side.Notices.size(), c.Notice ? 1u : 0u) << c.Statement;
        if (c.Notice) {
            EXPECT_EQ(Side.Notices[0], GetFieldId(70, L"peopleDying"));
            EXPECT_EQ(Side.Stats, std::vector<int32_t>({ 11 }));
        }
    }
}

// The stock: quantities by key, row or the food total, additions and removals, trade fee
// and ban, base-table keys and the grouped number text.
TEST_F(ScriptGame, TheStockAndTradeSettings)
{
    Player->Resources.AddResourcePlain(GetFieldId(STOCK_RESOURCE_TABLE, L"Lumber"), 40.0f);
    Player->Resources.AddResourcePlain(GetFieldId(STOCK_RESOURCE_TABLE, L"Bean"), 3.0f);
    Player->Resources.AddResourcePlain(GetFieldId(STOCK_RESOURCE_TABLE, L"Wheat"), 4.5f);
    const IntCase reads[] = {
        { "game GetResourceNo Lumber r ;", 40 },
        { "game GetResourceNo 1 r ;", 40 },
        { "game GetResourceNo Food r ;", 7 },           // 7.5 cut toward zero
        { "game GetResourceNo -2 r ;", 7 },
        { "game GetResourceNo Gold r ;", -7 },          // no such kind: nothing written
        { "game GetResourceTradeBan Lumber r ;", 0 },
        { "game IsBaseParamExist Resources Coin r ;", 1 },
        { "game IsBaseParamExist Resources Gold r ;", 0 },
        { "game IsBaseParamExist NoSuchTable Coin r ;", -7 },
    };
    ExpectIntResults(reads, sizeof(reads) / sizeof(reads[0]), Run);
    EXPECT_TRUE(Logged("Error! ScriptError: base wrong base name! <Game.sal> line:2"));

    CScriptSystem* s = Run("float f = 0.0 ;\ngame GetResourceNo Food f ;\n"
                           "game AddResource Lumber 0 ;\ngame AddResource Stones 12.5 ;\ngame AddResource Lumber -5 ;\n"
                           "float fee = 0.25 ;\ngame SetResourceTradeFee Iron fee ;\ngame SetResourceTradeFee Tools 2 ;\n"
                           "float got = 0.0 ;\ngame GetResourceTradeFee Iron got ;\n"
                           "game SetResourceTradeBan Coal 1 ;\nint ban = 0 ;\ngame GetResourceTradeBan Coal ban ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(Float(s, L"f"), 7.5f);
    EXPECT_FLOAT_EQ(Quantity(L"Lumber"), 35.0f);
    EXPECT_FLOAT_EQ(Quantity(L"Stones"), 12.5f);
    EXPECT_FLOAT_EQ(Entry(L"Iron").TradeFee, 0.25f);
    EXPECT_FLOAT_EQ(Float(s, L"got"), 0.25f);
    EXPECT_FLOAT_EQ(Entry(L"Tools").TradeFee, 0.0f);   // an int fee is refused and 0 set
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_SetResourceTradeFee var1 wrong type or not init (7) (Game.sal)"));
    EXPECT_EQ(Entry(L"Coal").TradeBan, 1);
    EXPECT_EQ(Int(s, L"ban"), 1);
    StopAndReleaseAllScript();

    struct TextCase {
        int32_t        Number;
        const wchar_t* Text;
    };
    const TextCase texts[] = { { 1000, L"1,000" }, { -1000, L"-1,000" }, { -5, L"-5" }, { 999, L"999" },
                               { 1234567, L"1,234,567" }, { 0, L"0" } };
    for (const TextCase& t : texts) {
        s = Run("int n = " + std::to_string(t.Number) + " ;\nstr out = x ;\ngame IntToCommaString n out ;\n");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Str(s, L"out"), t.Text) << t.Number;
        StopAndReleaseAllScript();
    }
}

// The game flow: status and control, saving, the calendar, settings, the campaign key, the
// script's own file, files, notifications and the switches only scripts set.
TEST_F(ScriptGame, GameFlowCalendarAndSwitches)
{
    const IntCase reads[] = {
        { "game SetControlEnabled 0 ;\ngame GetGameStatus r ;", 1 },
        { "game SetControlEnabled 1 ;\ngame GetGameStatus r ;", 0 },
        { "game SetGameStatus 3 ;\ngame GetGameStatus r ;", 3 },
        { "game GetGameDate Month r ;", 4 },
        { "game GetGameDate Year r ;", 2 },
        { "game GetGameDate Day r ;", 12 },
        { "game GetGameDate DaysFromStart r ;", 792 },
        { "game GetGameDate Week r ;", -7 },
        { "game GetSavingEnabled r ;", 1 },
        { "game GetGameDificulty r ;", 10 },
        { "game GetGameEventsFrequency r ;", 11 },
        { "game GetGameDisaster r ;", 12 },
        { "game IsXBoxOne r ;", 0 },
        { "game IsFileExist r Game.sal ;", 1 },
        { "game IsFileExist r NoSuchFile.sal ;", 0 },
    };
    ExpectIntResults(reads, sizeof(reads) / sizeof(reads[0]), Run);

    CScriptSystem* s = Run("float day = 0.0 ;\ngame GetGameDate Day day ;\nstr me = x ;\ngame GetFileName me ;\n"
                           "str key = x ;\ngame SetCampaignSort 2 ;\ngame GetKeyName key ;\n"
                           "str key2 = x ;\ngame SetCampaignSort 1 ;\ngame GetKeyName key2 ;\n"
                           "game AddNotification noFood ;\ngame RemoveNotification homeless ;\n"
                           "game SetSkipable 1 ;\ngame SetInstantCloud 1 7 ;\ngame SetEnvironmentCloudEnabled false ;\n"
                           "game SetGameOverMessage The_end ;\ngame ShowStoryNews ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(Float(s, L"day"), 12.5f);
    EXPECT_EQ(Str(s, L"me"), L"Game.sal");
    EXPECT_EQ(Str(s, L"key"), L"");
    EXPECT_EQ(Str(s, L"key2"), L"ORIGFREA");
    EXPECT_EQ(Side.Notices, std::vector<int32_t>({ GetFieldId(70, L"noFood"), GetFieldId(70, L"homeless") }));
    EXPECT_TRUE(s->Skippable);
    EXPECT_EQ(GetScriptGameSwitches().InstantCloud, 1);
    EXPECT_EQ(GetScriptGameSwitches().InstantCloudValue, 7);
    EXPECT_EQ(GetScriptGameSwitches().EnvironmentCloudEnabled, 0);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_ShowStoryNews - function not implemented"));
    StopAndReleaseAllScript();

    // Saving: the autosave goes to the game's request; turned off, saving is refused.
    Run("game Autosave ;\ngame SetSavingEnabled 0 ;\ngame SaveGame ;\n");
    EXPECT_EQ(Side.Autosaves, 1);
    EXPECT_EQ(Side.Saving, 0);
    EXPECT_TRUE(Logged("SetSavingEnabled:0 (Game.sal) (1)"));
    EXPECT_TRUE(Logged("Script save <Autosave> rejected!"));
    StopAndReleaseAllScript();

    Run("game PlayTownHallBell 4 ;\ngame StopTownHallBell ;\ngame PlayTownHallBell x ;\n");
    EXPECT_EQ(Side.Bell, std::vector<float>({ 4.0f, -1.0f, 10.0f }));
}

// The nearest point of a level path, in world coordinates.
TEST_F(ScriptGame, TheNearestPointOfAPath)
{
    CMorvane_World world;
    void* previous = QEngine->World;
    QEngine->World = &world;
    CMVPath* path = new CMVPath;
    path->SetKeyName(L"Road");
    path->Position = qeFloat3(100.0f, 0.0f, 0.0f);
    const qeFloat3 points[] = { { 0.0f, 0.0f, 0.0f }, { 10.0f, 0.0f, 0.0f }, { 20.0f, 0.0f, 0.0f } };
    for (const qeFloat3& p : points) {
        path->Spline.ControlPoints.AddNew()->position = p;
    }
    world.RegisterPath(path);
    CScriptSystem* s = Run("float3 from = 108.0 0.0 5.0 ;\nfloat3 got = 0.0 0.0 0.0 ;\ngame GetPathNearPoint Road from got ;\n"
                           "float3 none = 1.0 1.0 1.0 ;\ngame GetPathNearPoint Lane from none ;\n");
    ASSERT_NE(s, nullptr);
    const qeFloat3 got = s->Float3Stack.Get_variable(s->Float3Stack.FindUsed(L"got"));
    EXPECT_FLOAT_EQ(got.x, 110.0f);
    const qeFloat3 none = s->Float3Stack.Get_variable(s->Float3Stack.FindUsed(L"none"));
    EXPECT_FLOAT_EQ(none.x, 1.0f);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_GetPathNearPoint Path not exist <Lane> wrong type or not init (4) (Game.sal)"));
    StopAndReleaseAllScript();
    world.PathList.ClearPointers();
    delete path;
    QEngine->World = previous;
}

// The name table knows every function; a misspelt name is reported with its line when
// parsed and at each run; the accepted-only functions are silent or reported as stated.
TEST_F(ScriptGame, TheNameTableAndTheFunctionsWithoutEffect)
{
    struct Case {
        const char* Name;
        uint16_t    Id;
    };
    const Case names[] = { { "GetHumanNo", 699 }, { "PssAwayHuman", 698 }, { "GetGameDificulty", 714 },
                           { "SetButtonClick", 629 }, { "CreateHUDMessage", 675 }, { "GetKeyName", 324 },
                           { "DeleteTimer", 213 }, { "Autosave", 680 }, { "IntToCommaString", 640 },
                           { "GetIsCampaign", 734 }, { "CallShadowplayHighlights", 651 }, { "gethumanno", 0xFFFF } };
    for (const Case& c : names) {
        CScriptSystem* s = Run(std::string("int x = 0 ;\ngame ") + c.Name + " x ;\n");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Commands[1]->FunctionId, c.Id) << c.Name;
        StopAndReleaseAllScript();
    }
    DeleteFileW(L"TessaryLog.txt");
    Run("int a = 0 ;\nint b = 0 ;\ngame GetHumanNumber a b ;\ngame GetGlobalEventsActiveNo a ;\ngame LoadMovie a ;\n"
        "game StopFireOnAllHouses ;\n");
    const std::vector<std::string> lines = ReadLogLines();
    EXPECT_GE(FindLine(lines, "Error! ScriptError: wrong ProcessScriptObjectGameFunction <GetHumanNumber> in line 2 in script <Game.sal>!"), 0);
    EXPECT_GE(FindLine(lines, "Error! ScriptError <Game.sal>: Game Function not exist! (65535) LineNo:2"), 0);
    EXPECT_GE(FindLine(lines, "Error! ScriptError <Game.sal>: Game Function not exist! (326) LineNo:3"), 0);
    for (const std::string& line : lines) {                  // LoadMovie and StopFireOnAllHouses: silent
        EXPECT_EQ(line.find("LineNo:4"), std::string::npos) << line;
        EXPECT_EQ(line.find("LineNo:5"), std::string::npos) << line;
    }
}

// Wrong operand counts and types, unknown names and over-long texts: an "Error!" line with
// the script and the line, nothing written or changed, and the script goes on.
TEST_F(ScriptGame, BadOperandsAreReportedAndChangeNothing)
{
    const std::string longText(300, 'W');
    CScriptSystem* s = Run("int r = -7 ;\nfloat f = 1.5 ;\nstr t = x ;\n"
                           "game GetHumanNo ;\n"                       // 3: no operands at all
                           "game GetHumanNo 0 t ;\n"                   // 4: a text as the result
                           "game GetBuildingsNo 5 r ;\n"               // 5: a number as the kind
                           "game AddResource Lumber ;\n"               // 6: no amount
                           "game GetResourceNo Lumber t ;\n"           // 7
                           "game GetGameDate f r ;\n"                  // 8
                           "game SetGameStatus f ;\n"                  // 9: a float status
                           "game IntToCommaString f t ;\n"             // 10
                           "game GetBuildingsNo " + longText + " r ;\n"   // 11: an over-long key
                           "game IsBaseParamExist " + longText + " " + longText + " r ;\n"   // 12
                           "game AddNotification " + longText + " ;\n"   // 13
                           "int after = 1 ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"r"), 0);                        // line 11 counted no building of that kind
    EXPECT_EQ(Int(s, L"after"), 1);                    // the script ran to its end
    EXPECT_EQ(Str(s, L"t"), L"x");
    EXPECT_EQ(Side.Status, 0);
    EXPECT_TRUE(Side.Notices.empty());
    const std::vector<std::string> lines = ReadLogLines();
    const char* expected[] = {
        "Error! ScriptError: ESC_Game ESFG_GetHumanNo var0 wrong type or not init (3) (Game.sal)",
        "Error! ScriptError: ESC_Game ESFG_GetHumanNo var1 wrong type or not init (3) (Game.sal)",
        "Error! ScriptError: ESC_Game ESFG_GetHumanNo var1 wrong type or not init (4) (Game.sal)",
        "Error! ScriptError: ESC_Game ESFG_GetBuildingsNo var0 wrong type or not init (5) (Game.sal)",
        "Error! ScriptError: ESC_Game ESFG_AddResource var1 wrong type or not init (6) (Game.sal)",
        "Error! ScriptError: ESC_Game ESFG_GetResourceNo var1 wrong type or not init (7) (Game.sal)",
        "Error! ScriptError: ESC_Game ESFG_GetGameDate DaysFromStart var0 wrong type or not init (8) (Game.sal)",
        "Error! ScriptError: ESC_Game ESFG_SetGameStatus var0 wrong type or not init (9) (Game.sal)",
        "Error! ScriptError: ESC_Game ESFG_IntToCommaString var0 (1) or var1 (3) wrong type (10) id:640 (Game.sal)",
        "Error! ScriptError: base wrong base name! <Game.sal> line:12",
    };
    for (const char* line : expected) {
        EXPECT_GE(FindLine(lines, line), 0) << line;
    }
    EXPECT_FLOAT_EQ(Quantity(L"Lumber"), 0.0f);
}

// Outside a game (no city hooked) the functions write their neutral values and change nothing.
TEST_F(ScriptGame, WithoutACityNothingIsTouched)
{
    GetScriptGameHooks() = ScriptGameHooks();
    CScriptSystem* s = Run("int n = -7 ;\nint i = -7 ;\ngame GetHumanNo 0 n ;\ngame CreateHuman 0 200 i ;\n"
                           "game AddResource Lumber 5 ;\ngame PssAwayHuman 0 0 100 ;\ngame Autosave ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"n"), 0);
    EXPECT_EQ(Int(s, L"i"), -7);
    EXPECT_EQ(Villagers.ElementNum(), 5u);
    EXPECT_FLOAT_EQ(Quantity(L"Lumber"), 0.0f);
}

// The sample map's scripts read the town through the game object into their globals: the
// level's start, the ford trigger's entry and the calendar's month start.
TEST_F(ScriptGame, TheSampleMapsScriptsReadTheTown)
{
    ClearGlobalScriptVariables();
    Player->Resources.AddResourcePlain(GetFieldId(STOCK_RESOURCE_TABLE, L"Coin"), 12500.0f);
    Player->Resources.AddResourcePlain(GetFieldId(STOCK_RESOURCE_TABLE, L"Cabbage"), 6.0f);
    RunOneShotScript(L"Data\\Scripts\\InitGlobalVar.sal");
    RunOneShotScript(L"Data\\Scripts\\Maps\\Thornmere\\OnCreate.sal");
    // A cutscene's flight over the ford holds the camera (mode 3): that entry is no visit,
    // and the flight keeps the camera.
    ScriptGameHooks& hooks = GetScriptGameHooks();
    int32_t (*const playersMode)() = hooks.GetCameraMode;
    hooks.GetCameraMode = [] { return (int32_t)3; };
    RunOneShotScript(L"Data\\Scripts\\Maps\\Thornmere\\OnFordView.sal");
    hooks.GetCameraMode = playersMode;
    EXPECT_EQ(GetScriptCameraState().DrivenByScript, 0) << "the ford's look took the camera from a flight";
    RunOneShotScript(L"Data\\Scripts\\Maps\\Thornmere\\OnFordView.sal");
    RunOneShotScript(L"Data\\Scripts\\Maps\\Thornmere\\OnFordView.sal");
    RunOneShotScript(L"Data\\Scripts\\TimeCycle\\OnMonthStart.sal");
    ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
    auto integer = [&](const wchar_t* name) {
        const int32_t i = g.Int.FindUsed(name);
        EXPECT_GE(i, 0) << "no global";
        return i >= 0 ? g.Int.Entries[i].Value : -999999;
    };
    struct Case {
        const wchar_t* Name;
        int32_t        Value;
    };
    const Case cases[] = { { L"$StartPeople", 10 }, { L"$StartCoins", 12500 }, { L"$StartYear", 2 }, { L"$SavingAtStart", 1 },
                           { L"$HasLumberKind", 1 }, { L"$FordViews", 2 }, { L"$PeopleAtFord", 10 }, { L"$BuildingsAtFord", 5 },
                           { L"$LastMonthStarted", 4 }, { L"$MonthStarts", 1 }, { L"$FordLookTaken", 1 } };
    for (const Case& c : cases) {
        EXPECT_EQ(integer(c.Name), c.Value) << c.Name;
    }
    const int32_t text = g.String.FindUsed(L"$StartCoinsText");
    ASSERT_GE(text, 0);
    EXPECT_EQ(std::wstring(g.String.Entries[text].Value), L"12,500");
    const int32_t food = g.Float.FindUsed(L"$FoodAtFord");
    ASSERT_GE(food, 0);
    EXPECT_FLOAT_EQ(g.Float.Entries[food].Value, 6.0f);
    // The first entry took the camera for its look; the one-shot holder let the script go
    // during its pause, before it gave the camera back.
    EXPECT_EQ(GetScriptCameraState().DrivenByScript, 1);
    EXPECT_LT(g.Int.FindUsed(L"$FordLookGiven"), 0);
    ResetCameraController(GetCameraController());
    ResetScriptCameraState();
    ClearGlobalScriptVariables();
}

// The HUD messages of the scripts: kinds by word, a fourth operand only when given, removal
// by text (the first of two), by kind and of all; the list grows past its first 150.
TEST_F(ScriptGame, HUDMessagesAreAddedAndRemoved)
{
    ClearHUDMessages();
    CScriptSystem* s = Run("float t = 5.0 ;\nint one = 1 ;\n"
                           "game CreateHUDMessage Tutorial t Read_the_map one ;\n"
                           "game CreateHUDMessage Default t Hello ;\n"
                           "game CreateHUDMessage Banner t Hello ;\n"          // 4: an unknown kind is kind 0
                           "game CreateHUDMessage CSF t Hello ;\n"
                           "game CreateHUDMessage Tutorial 5 Late ;\n");        // 6: an int time is refused, 0 used
    ASSERT_NE(s, nullptr);
    CContainer<QE_HUDHint>& list = GetHUDMessageList().Entries;
    ASSERT_EQ(list.ElementNum(), 5u);
    const int32_t kinds[] = { 1, 0, 0, 2, 1 };
    for (uint32_t i = 0; i < 5; i++) {
        EXPECT_EQ(list[i]->Kind, kinds[i]) << i;
    }
    EXPECT_EQ(list[0]->Flag, 1);
    EXPECT_FLOAT_EQ(list[0]->RemainingTime, 5.0f);
    EXPECT_FLOAT_EQ(list[0]->StartTime, 5.0f);
    EXPECT_EQ(list[1]->Flag, 0);
    EXPECT_FLOAT_EQ(list[4]->RemainingTime, 0.0f);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_HUDMessage, formating of type <Banner> not implmented, 4 (Game.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_HUDMessage, var1 of wrong type, 6 (Game.sal)"));
    StopAndReleaseAllScript();

    Run("game CreateHUDMessage Delete Hello ;\ngame CreateHUDMessage DeleteAllSort Tutorial ;\n");
    // The second Hello (Banner's) and CSF are left; the kind's removal moved the last into
    // the first slot.
    ASSERT_EQ(list.ElementNum(), 2u);
    EXPECT_EQ(list[0]->Kind, 2);
    EXPECT_EQ(list[1]->Kind, 0);
    StopAndReleaseAllScript();

    for (int i = 0; i < 149; i++) {
        AddHUDMessage(3, 1.0f, L"Found", 0);
    }
    ASSERT_EQ(list.ElementNum(), 151u);
    EXPECT_EQ(list.Capacity, 300u);
    RemoveFirstHUDMessage();
    EXPECT_EQ(list[0]->Kind, 0);
    EXPECT_EQ(list.ElementNum(), 150u);
    Run("game CreateHUDMessage DeleteAll ;\n");
    EXPECT_EQ(list.ElementNum(), 0u);
}

// The gameplay-variable object: one object, five values kept between scripts; the first is
// reset when a game is loaded.
TEST_F(ScriptGame, GameplayVariablesOutliveTheirScripts)
{
    Run("gameplayVariable Halvery Set Visited 5 ;\ngameplayVariable Halvery Set VisitedQuillmere 2 ;\n"
        "gameplayVariable Halvery Set visitedEarth 1 ;\ngameplayVariable Halvery Set VisitedEarth 1.5 ;\n"
        "gameplayVariable Halvery Fly Visited 1 ;\n");
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_GameplayVariable ENGPVAR_Halvery var1 not recognized <visitedEarth> (2) (Game.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_GameplayVariable ENGPVAR_Halvery Set VisitedEarth var2 is wrong type (3) (Game.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_GameplayVariable ENGPVAR_Halvery var0 not recognized <Fly> (4) (Game.sal)"));
    StopAndReleaseAllScript();
    CScriptSystem* s = Run("int v = -1 ;\nint q = -1 ;\nint e = -1 ;\ngameplayVariable Halvery Get Visited v ;\n"
                           "gameplayVariable Somebody Get Visited e ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"v"), 5);
    EXPECT_EQ(Int(s, L"e"), -1);
    EXPECT_TRUE(Logged("Error! ScriptError: wrong ProcessScriptObjectGameplayVariableFunction <Somebody> in line 4 in script <Game.sal>!"));
    StopAndReleaseAllScript();
    ResetGameplayVariablesForLoad();
    s = Run("int v = -1 ;\nint q = -1 ;\ngameplayVariable Halvery Get Visited v ;\ngameplayVariable Halvery Get VisitedQuillmere q ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"v"), 5);
    EXPECT_EQ(Int(s, L"q"), 0);
}
