// The research tree over the data tree's research table and tree file, amended by small
// tree fixtures; the active research through a small fixed city of fake services (stock,
// calendar, bonuses, unlock lists); the save block "Resrch" with its versions.
#include <gtest/gtest.h>
#include "Morvane_Research.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <map>
#include <string>
#include <vector>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The small city the active research runs in.
struct FakeCity {
    std::map<int32_t, float> Stock;
    float DayLength = 20.0f;
    float Step = 1.0f;
    float Drafting = 0.0f;
    bool Fast = false;
    std::vector<int32_t> Notices;
    std::vector<std::wstring> Requirements, Bonuses, Policies, Cattle, Started;
    std::vector<int32_t> Seeds, Seedlings, ProductionKinds;
    int HallRaises = 0, HallRebuilds = 0;
    std::vector<std::wstring> Completed;
} City;

void InstallFakeCity()
{
    City = FakeCity();
    ResearchServices& s = ResearchServicesTable;
    s = ResearchServices();
    s.StockQuantity = [](int32_t r) { return City.Stock.count(r) ? City.Stock[r] : 0.0f; };
    s.TakeFromStock = [](int32_t r, float a) { City.Stock[r] -= a; };
    s.DayLength = [] { return City.DayLength; };
    s.FrameTimeStep = [] { return City.Step; };
    s.ResearchDrafting = [] { return City.Drafting; };
    s.FastResearch = [] { return City.Fast; };
    s.RaiseNotice = [](int32_t row) { City.Notices.push_back(row); };
    s.EnableRequirement = [](const wChar* key) { City.Requirements.push_back(key); return true; };
    s.RaiseTownHallLevel = [](bool rebuild) { City.HallRaises++; City.HallRebuilds += rebuild ? 1 : 0; };
    s.AddBonus = [](const wChar* key, float value) { City.Bonuses.push_back(std::wstring(key) + L"=" + std::to_wstring(value)); };
    s.UnlockPolicy = [](const wChar* key) { City.Policies.push_back(key); };
    s.UnlockSeed = [](int32_t r) { City.Seeds.push_back(r); };
    s.UnlockSeedling = [](int32_t r) { City.Seedlings.push_back(r); };
    s.UnlockCattle = [](const wChar* name) { City.Cattle.push_back(name); };
    s.AddProductionBonus = [](int32_t kind, int32_t) { City.ProductionKinds.push_back(kind); };
    s.ResearchStarted = [](const ResearchRecord* r) { City.Started.push_back(r->Key); };
    s.ResearchCompleted = [](const ResearchRecord* r, bool) { City.Completed.push_back(r->Key); };
}

class Research : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitTextTables();
    }
    static void TearDownTestSuite() { ReleaseBase(); }
    void SetUp() override
    {
        InitResearchTree(&Manager);
        InstallFakeCity();
    }
    void TearDown() override
    {
        ResearchServicesTable = ResearchServices();
        ReleaseResearchTree(&Manager);
    }
    ResearchRecord* R(const wChar* key) { return FindResearch(&Manager, key); }
    void LoadTree(const std::wstring& text, bool modify)
    {
        ASSERT_TRUE(WriteUtf16File(L"Scratch\\Tree.mvds", text));
        LoadResearchTreeFromFile(&Manager, L"Scratch\\Tree.mvds", modify);
    }
    bool WriteBlock(const wchar_t* path)
    {
        QE_FileIO file;
        if (file.OpenFile(path, L"wb") != 0) {
            return false;
        }
        const bool ok = WriteResearchBlock(&Manager, &file);
        file.CloseFile();
        return ok;
    }
    bool ReadBlock(const wchar_t* path, int32_t version)
    {
        QE_FileIO file;
        if (file.OpenFile(path, L"rb") != 0) {
            return false;
        }
        const bool ok = LoadResearchTreeFromSaveFileBin(&Manager, &file, version);
        file.CloseFile();
        return ok;
    }
    ResearchManager Manager;
};

TEST_F(Research, KindTextsAreComparedExactly)
{
    const struct {
        const wchar_t* Text;
        int32_t Kind;
    } cases[] = { { L"POLICY", 0 }, { L"UNLOCK", 1 }, { L"BONUS", 2 }, { L"TOWNHALL", 3 },
                  { L"townhall", -1 }, { L"TOWNHALLS", -1 }, { L"", -1 } };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Kind, GetResearchKind(c.Text)) << Narrow(c.Text);
    }
}

// One record per table row with the table's values and the shipped tree's shape; only the
// researches whose prerequisites are done are available.
TEST_F(Research, TheShippedTreeReadsEveryRowAndItsTree)
{
    ReleaseResearchTree(&Manager);
    LogCapture log;
    InitResearchTree(&Manager);
    EXPECT_FALSE(log.Contains("Error!"));
    const int rows = GetBaseRowCount(RESEARCH_TREE_TABLE);
    ASSERT_EQ((uint32_t)rows, Manager.Researches.ElementNum());
    for (int row = 0; row < rows; row++) {
        const ResearchRecord* r = Manager.Researches[(uint32_t)row];
        EXPECT_EQ(std::wstring(QueryFieldString(RESEARCH_TREE_TABLE, row, 1)), r->Key);
        EXPECT_EQ(row, r->Row);
        EXPECT_EQ(row, r->Index);
        EXPECT_EQ(GetResearchKind(QueryFieldString(RESEARCH_TREE_TABLE, row, 4)), r->Kind);
        EXPECT_EQ(QueryFieldFloat(RESEARCH_TREE_TABLE, row, 11), r->Time);
        EXPECT_NE(0, r->Caption[0]) << row;
        EXPECT_LT(0u, r->Costs.ElementNum()) << row;
        for (uint32_t k = 0; k < r->Costs.ElementNum(); k++) {
            EXPECT_EQ(std::wstring(QueryFieldString(RESEARCH_TREE_TABLE, row, 5 + 2 * (int)k)),
                      std::wstring(QueryFieldString(34, r->Costs[k]->Resource, 1)));
            EXPECT_EQ(QueryFieldInt(RESEARCH_TREE_TABLE, row, 6 + 2 * (int)k), r->Costs[k]->Amount);
        }
        bool ready = true;
        for (int32_t p = 0; p < r->Prerequisites.Size; p++) {
            ready = ready && Manager.Researches[(uint32_t)r->Prerequisites[p]]->Done;
        }
        EXPECT_EQ(ready ? 1 : 0, r->Available) << row;
    }
    ASSERT_TRUE(R(L"Markets"));
    EXPECT_EQ(1, R(L"Markets")->Position[0]);    // tree column and row
    EXPECT_EQ(1, R(L"Markets")->Position[1]);
    EXPECT_STREQ(L"MARKET_RADIUS", R(L"Markets")->BonusKey);
    EXPECT_EQ(0, R(L"Markets")->Available);
    EXPECT_EQ(1, R(L"GatheringHall")->Available);
    EXPECT_EQ(-1, GetResearchIndex(&Manager, L"NoSuchResearch"));
    EXPECT_EQ(nullptr, GetResearch(&Manager, rows));
}

// A modifying file replaces a research's tree data and keeps its position and costs; the
// game's own file adds to it; an unknown prerequisite is -1 and never done; lines without a
// record are logged and passed over with their values.
TEST_F(Research, TreeFilesAddOrReplaceAndLogWhatTheyCannotPlace)
{
    ResearchRecord* orchards = R(L"Orchards");
    ResearchRecord* tithes = R(L"Tithes");
    ASSERT_TRUE(orchards && tithes);
    const uint32_t costs = tithes->Costs.ElementNum();
    LogCapture log;
    LoadTree(LR"(Research: { Keyname: Tithes Unlock: -1 }
Stray
Research: { Keyname: Orchards UnlockSeed: Bean Prerequisit: NoSuch }
Research: { Bonus: MARKET_INCOME 0.5 Position: 3 4 Keyname: NoSuch Unlock: REQ_X } )",
             true);
    EXPECT_STREQ(L"", tithes->PolicyKey);
    EXPECT_EQ(0, tithes->Prerequisites.Size);
    EXPECT_EQ(2, tithes->Position[0]);           // its tree column, kept
    EXPECT_EQ(costs, tithes->Costs.ElementNum());
    ASSERT_EQ(1u, orchards->Seeds.ElementNum());
    EXPECT_STREQ(L"Bean", orchards->Seeds[0]->Text);
    EXPECT_EQ(0u, orchards->Seedlings.ElementNum());
    ASSERT_EQ(1, orchards->Prerequisites.Size);
    EXPECT_EQ(-1, orchards->Prerequisites[0]);
    UpdateResearchAvailability(&Manager);
    EXPECT_EQ(0, orchards->Available);
    for (const char* line : { "Error! LoadResearchTreeFromFile Wrong command <Stray>",
                              "Error! LoadResearchTreeFromFile Prerequisit not exist <NoSuch>",
                              "Error! LoadResearchTreeFromFile Research without keyname <Bonus:>",
                              "Error! LoadResearchTreeFromFile Research Wrong command <Position:>",
                              "Error! LoadResearchTreeFromFile Research not exist <NoSuch>",
                              "Error! LoadResearchTreeFromFile Research without keyname <Unlock:>" }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    // The bonus's value was passed over with it, not read as a command.
    EXPECT_FALSE(log.Contains("Wrong command <0.5>"));

    // Without the modify flag two blocks of one research add up.
    LoadTree(L"Research: { Keyname: Orchards UnlockSeed: Wheat } Research: { Keyname: Orchards UnlockSeed: Iron }", false);
    ASSERT_EQ(3u, orchards->Seeds.ElementNum());
    EXPECT_STREQ(L"Iron", orchards->Seeds[2]->Text);
}

// The first queue slot waits unpaid until the stock covers its costs, then starts; with a
// drafting bonus of 0.25 two days of 20 s take 32 s of game time.
TEST_F(Research, AQueuedResearchWaitsForItsCostsThenRunsItsTime)
{
    ResearchRecord* hall = R(L"GatheringHall");
    ASSERT_TRUE(hall);
    ASSERT_EQ(2u, hall->Costs.ElementNum());
    Manager.Queue[0] = hall->Index;
    City.Stock[hall->Costs[0]->Resource] = (float)hall->Costs[0]->Amount;
    City.Stock[hall->Costs[1]->Resource] = (float)hall->Costs[1]->Amount - 1.0f;
    for (int frame = 0; frame < 3; frame++) {
        UpdateActiveResearch(&Manager);
    }
    EXPECT_EQ(nullptr, Manager.Active);
    EXPECT_EQ((float)hall->Costs[0]->Amount, City.Stock[hall->Costs[0]->Resource]);
    City.Stock[hall->Costs[1]->Resource] += 1.0f;
    UpdateActiveResearch(&Manager);
    ASSERT_EQ(hall, Manager.Active);
    EXPECT_EQ(0.0f, City.Stock[hall->Costs[0]->Resource]);
    EXPECT_EQ(0.0f, City.Stock[hall->Costs[1]->Resource]);
    EXPECT_EQ(std::vector<std::wstring>({ L"GatheringHall" }), City.Started);
    EXPECT_EQ(40.0f, Manager.Required);

    City.Drafting = 0.25f;
    int frames = 0;
    while (!Manager.CompletedThisFrame && frames < 100) {
        UpdateActiveResearch(&Manager);
        frames++;
    }
    EXPECT_EQ(32, frames);
    EXPECT_EQ(1, hall->Done);
    EXPECT_EQ(std::vector<int32_t>({ hall->Row }), City.Notices);
    EXPECT_EQ(std::vector<std::wstring>({ L"REQ_GATHERING_HALL" }), City.Requirements);
    // The queue moved on and stays empty; the completed pointer lasts one frame.
    for (int32_t slot : Manager.Queue) {
        EXPECT_EQ(-1, slot);
    }
    UpdateActiveResearch(&Manager);
    EXPECT_EQ(nullptr, Manager.CompletedThisFrame);
    EXPECT_EQ(1, R(L"Markets")->Available);   // its prerequisite is done now
}

// The first filled key decides the effect; a research that is already running refuses a
// second start; the fast switch completes on the next frame.
TEST_F(Research, CompletionAppliesTheFirstEffectAndTheUnlockLists)
{
    ResearchRecord* markets = R(L"Markets");
    ResearchRecord* orchards = R(L"Orchards");
    ASSERT_TRUE(markets && orchards);
    copywchar(L"REQ_MARKET", markets->UnlockKey);
    copywchar(L"POL_Tithe", markets->PolicyKey);
    CompleteResearch(&Manager, markets);
    EXPECT_EQ(std::vector<std::wstring>({ L"REQ_MARKET" }), City.Requirements);
    EXPECT_TRUE(City.Bonuses.empty());
    EXPECT_TRUE(City.Policies.empty());
    markets->UnlockKey[0] = 0;
    CompleteResearch(&Manager, markets);
    ASSERT_EQ(1u, City.Bonuses.size());
    EXPECT_EQ(0u, City.Bonuses[0].find(L"MARKET_RADIUS=0.1"));
    markets->BonusKey[0] = 0;
    CompleteResearch(&Manager, markets);
    EXPECT_EQ(std::vector<std::wstring>({ L"POL_Tithe" }), City.Policies);

    LogCapture log;
    copywchar(L"NoSuchSeedling", orchards->Seedlings.AddNew()->Text);
    ApplyResearchAtStart(&Manager, orchards);
    EXPECT_EQ(3u, City.Notices.size());       // the start's completion raises no notice
    EXPECT_EQ(std::vector<int32_t>({ GetFieldId(34, L"Wheat") }), City.Seeds);
    EXPECT_EQ(std::vector<int32_t>({ GetFieldId(34, L"Apple") }), City.Seedlings);
    EXPECT_EQ(std::vector<std::wstring>({ L"Hen" }), City.Cattle);
    EXPECT_TRUE(log.Contains("Error! ActiveResearch AddNewSeedlingToList not exist <NoSuchSeedling>"));

    ResearchRecord* hall = R(L"GatheringHall");
    copywchar(L"REQ_TOWNHALL", hall->UnlockKey);
    ApplyResearchAtStart(&Manager, hall);
    CompleteResearch(&Manager, hall);
    EXPECT_EQ(2, City.HallRaises);
    EXPECT_EQ(1, City.HallRebuilds);           // only a completion in play rebuilds the hall

    City.Fast = true;
    StartResearch(&Manager, R(L"Tithes"));
    StartResearch(&Manager, orchards);
    EXPECT_TRUE(log.Contains("Error! StartResearchR <Orchards> cannot start because is already active"));
    EXPECT_EQ(R(L"Tithes"), Manager.Active);
    City.Step = 0.02f;
    UpdateActiveResearch(&Manager);
    EXPECT_EQ(R(L"Tithes"), Manager.CompletedThisFrame);
}

// The block round-trips by key; an older save has no queue; an active key that is gone
// leaves nothing active while the progress comes back; damage is refused.
TEST_F(Research, TheBlockReadsBackByKeyWithItsVersions)
{
    R(L"GatheringHall")->Done = 1;
    Manager.Active = R(L"Markets");
    Manager.Progress = 12.5f;
    Manager.Required = 40.0f;
    Manager.Queue[0] = 2;
    Manager.Queue[1] = 3;
    ASSERT_TRUE(WriteBlock(L"Scratch\\Resrch.bin"));
    const std::string bytes = ReadFileBytes(L"Scratch\\Resrch.bin");
    const size_t count = Manager.Researches.ElementNum();
    ASSERT_EQ(16 + 4 + 4 + 64 + 4 + count * 68 + 16, bytes.size());

    const struct {
        int32_t Version;
        int32_t Queue0;
    } cases[] = { { 149, 2 }, { 148, -1 } };
    for (const auto& c : cases) {
        ResetResearchManager(&Manager);
        std::string input = bytes;
        if (c.Version < 149) {
            input.resize(input.size() - 16);
        }
        ASSERT_TRUE(WriteDataFile(L"Scratch\\ResrchIn.bin", input));
        LogCapture log;
        ASSERT_TRUE(ReadBlock(L"Scratch\\ResrchIn.bin", c.Version));
        EXPECT_TRUE(log.Contains("LoadResearchTreeFromSaveFileBin <Resrch>"));
        EXPECT_EQ(R(L"Markets"), Manager.Active);
        EXPECT_EQ(12.5f, Manager.Progress);
        EXPECT_EQ(1, R(L"GatheringHall")->Done);
        EXPECT_EQ(1, R(L"Markets")->Available);
        EXPECT_EQ(c.Queue0, Manager.Queue[0]) << c.Version;
    }

    // A save whose active research the table lost.
    std::string renamed = bytes;
    renamed[16 + 8] = 'Z';                     // "Markets" -> "Zarkets"
    ResetResearchManager(&Manager);
    ASSERT_TRUE(WriteDataFile(L"Scratch\\ResrchIn.bin", renamed));
    ASSERT_TRUE(ReadBlock(L"Scratch\\ResrchIn.bin", 149));
    EXPECT_EQ(nullptr, Manager.Active);
    EXPECT_EQ(40.0f, Manager.Required);

    std::string inflated = bytes;
    inflated[16 + 8 + 64] = 0x70;              // the record count
    for (const std::string& input : { inflated, bytes.substr(0, bytes.size() - 3), bytes.substr(0, 20) }) {
        ResetResearchManager(&Manager);
        ASSERT_TRUE(WriteDataFile(L"Scratch\\ResrchIn.bin", input));
        LogCapture log;
        EXPECT_FALSE(ReadBlock(L"Scratch\\ResrchIn.bin", 149));
        EXPECT_TRUE(log.Contains("Error! LoadResearchTreeFromSaveFileBin"));
        EXPECT_EQ(nullptr, Manager.Active);
        EXPECT_EQ(0.0f, Manager.Progress);
        EXPECT_EQ(0, R(L"GatheringHall")->Done);
    }
}

// The queue as the window fills it: a research whose prerequisites are neither done nor
// queued waits outside; taking one out re-tests only the entries behind it, in order; a
// full queue refuses a fifth.
TEST_F(Research, TheQueueTakesWhatMayFollowAndRetestsWhatStandsBehind)
{
    const int32_t hall = GetResearchIndex(&Manager, L"GatheringHall");
    const int32_t markets = GetResearchIndex(&Manager, L"Markets");
    const int32_t tithes = GetResearchIndex(&Manager, L"Tithes");
    const int32_t orchards = GetResearchIndex(&Manager, L"Orchards");
    const int32_t quarrying = GetResearchIndex(&Manager, L"Quarrying");
    const int32_t masonry = GetResearchIndex(&Manager, L"StoneMasonry");
    ASSERT_TRUE(hall >= 0 && markets >= 0 && tithes >= 0 && orchards >= 0 && quarrying >= 0 && masonry >= 0);
    auto queue = [&] { return std::vector<int32_t>(Manager.Queue, Manager.Queue + RESEARCH_QUEUE_SLOTS); };

    EXPECT_TRUE(IsResearchQueueable(&Manager, hall));
    EXPECT_FALSE(IsResearchQueueable(&Manager, markets));   // its prerequisite is neither done nor queued
    EXPECT_FALSE(IsResearchQueueable(&Manager, -1));
    EXPECT_FALSE(IsResearchQueueable(&Manager, (int32_t)Manager.Researches.ElementNum()));
    EXPECT_EQ(RESEARCH_QUEUE_ADDED, ToggleResearchInQueue(&Manager, hall));
    EXPECT_TRUE(IsResearchQueueable(&Manager, markets));
    EXPECT_EQ(RESEARCH_QUEUE_ADDED, ToggleResearchInQueue(&Manager, markets));
    EXPECT_EQ(RESEARCH_QUEUE_ADDED, ToggleResearchInQueue(&Manager, tithes));
    EXPECT_EQ(std::vector<int32_t>({ hall, markets, tithes, -1 }), queue());

    // Out goes the hall: the markets behind it lose their prerequisite, and so the tithes.
    EXPECT_EQ(RESEARCH_QUEUE_REMOVED, ToggleResearchInQueue(&Manager, hall));
    EXPECT_EQ(std::vector<int32_t>({ -1, -1, -1, -1 }), queue());

    // Entries in front of the one taken out stay, even when it was their prerequisite.
    Manager.Queue[0] = markets;
    Manager.Queue[1] = hall;
    Manager.Queue[2] = orchards;
    EXPECT_EQ(RESEARCH_QUEUE_REMOVED, ToggleResearchInQueue(&Manager, hall));
    EXPECT_EQ(std::vector<int32_t>({ markets, orchards, -1, -1 }), queue());

    // Four taken: a fifth changes nothing.
    Manager.Queue[0] = hall;
    Manager.Queue[1] = markets;
    Manager.Queue[2] = orchards;
    Manager.Queue[3] = masonry;
    EXPECT_EQ(RESEARCH_QUEUE_FULL, ToggleResearchInQueue(&Manager, quarrying));
    EXPECT_EQ(std::vector<int32_t>({ hall, markets, orchards, masonry }), queue());

    // A done research is neither queueable nor toggled.
    R(L"Quarrying")->Done = 1;
    EXPECT_FALSE(IsResearchQueueable(&Manager, quarrying));
    EXPECT_EQ(RESEARCH_QUEUE_REFUSED, ToggleResearchInQueue(&Manager, quarrying));
}

// The window's requests: a toggle that changed the queue counts as a change, a full queue
// and a bad index do not; a start runs the research at once and refuses a done one.
TEST_F(Research, RequestsOfTheWindowChangeTheQueueOrStartAResearch)
{
    const int32_t hall = GetResearchIndex(&Manager, L"GatheringHall");
    const int32_t orchards = GetResearchIndex(&Manager, L"Orchards");
    ASSERT_EQ(0, hall);                        // the unknown-kind line names research 0
    const struct {
        int32_t Kind, Research;
        uint32_t Changes;
        int32_t Slot0;
        const char* Log;
    } cases[] = {
        { RESEARCH_REQUEST_TOGGLE_QUEUE, hall, 1, hall, nullptr },
        { RESEARCH_REQUEST_TOGGLE_QUEUE, hall, 2, -1, nullptr },
        { RESEARCH_REQUEST_TOGGLE_QUEUE, 99, 2, -1, "Error! QueueResearchRequest research 99 kind 0: no such research" },
        { 7, hall, 2, -1, "Error! QueueResearchRequest research 0: unknown kind 7" },
        { RESEARCH_REQUEST_TOGGLE_QUEUE, orchards, 3, orchards, nullptr },
    };
    for (const auto& c : cases) {
        LogCapture log;
        const ResearchRequest request{ c.Kind, c.Research };
        QueueResearchRequest(&Manager, &request);
        EXPECT_EQ(c.Changes, Manager.QueueChanges) << c.Kind << " " << c.Research;
        EXPECT_EQ(c.Slot0, Manager.Queue[0]) << c.Kind << " " << c.Research;
        if (c.Log) {
            EXPECT_TRUE(log.Contains(c.Log)) << c.Log;
        } else {
            EXPECT_FALSE(log.Contains("Error!"));
        }
    }

    ResearchRecord* research = R(L"Orchards");
    for (uint32_t k = 0; k < research->Costs.ElementNum(); k++) {
        City.Stock[research->Costs[k]->Resource] = (float)research->Costs[k]->Amount;
    }
    const ResearchRequest start{ RESEARCH_REQUEST_START, orchards };
    QueueResearchRequest(&Manager, &start);
    EXPECT_EQ(research, Manager.Active);
    EXPECT_EQ(4u, Manager.QueueChanges);
    research->Done = 1;
    Manager.Active = nullptr;
    LogCapture log;
    QueueResearchRequest(&Manager, &start);
    EXPECT_EQ(nullptr, Manager.Active);
    EXPECT_TRUE(log.Contains("Error! QueueResearchRequest <Orchards> is done already: not started again"));
}

// A research the window started out of turn, behind a waiting one, leaves the queue where
// it stood when it ends: the waiting research keeps its slot and is not started twice.
TEST_F(Research, AResearchStartedOutOfTurnLeavesTheQueueWhereItStood)
{
    const int32_t quarrying = GetResearchIndex(&Manager, L"Quarrying");
    const int32_t orchards = GetResearchIndex(&Manager, L"Orchards");
    Manager.Queue[0] = quarrying;              // waits: nothing in stock for it
    Manager.Queue[1] = orchards;
    ResearchRecord* research = R(L"Orchards");
    for (uint32_t k = 0; k < research->Costs.ElementNum(); k++) {
        City.Stock[research->Costs[k]->Resource] = (float)research->Costs[k]->Amount;
    }
    StartResearch(&Manager, research);
    City.Step = 1000.0f;
    UpdateActiveResearch(&Manager);
    ASSERT_EQ(research, Manager.CompletedThisFrame);
    EXPECT_EQ(quarrying, Manager.Queue[0]);
    EXPECT_EQ(-1, Manager.Queue[1]);
    for (int frame = 0; frame < 3; frame++) {
        UpdateActiveResearch(&Manager);
    }
    EXPECT_EQ(std::vector<std::wstring>({ L"Orchards" }), City.Completed);
    EXPECT_EQ(nullptr, Manager.Active);        // the quarrying still waits for its costs

    // A done research at the head of the queue (a save's queue) is passed over.
    Manager.Queue[0] = orchards;
    Manager.Queue[1] = quarrying;
    UpdateActiveResearch(&Manager);
    EXPECT_EQ(quarrying, Manager.Queue[0]);
    EXPECT_EQ(std::vector<std::wstring>({ L"Orchards" }), City.Started);
}

} // namespace
