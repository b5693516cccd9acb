// The quests over the data tree's quests table and quest files: their fields, the look-ups,
// the campaign's start, and the save block "Quest" with its versions.
#include <gtest/gtest.h>
#include "Morvane_Quests.h"
#include "Morvane_BuildingTemplates.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <string>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

class Quests : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadBaseList(L"Data\\Base\\Base.mvdb"); }
    static void TearDownTestSuite() { ReleaseBase(); }
    void SetUp() override
    {
        Manager.Cleared = 7;
        InitQuestManager(&Manager);
    }
    void TearDown() override { ReleaseQuestManager(&Manager); }
    bool WriteBlock(const wchar_t* path, int32_t mode)
    {
        QE_FileIO file;
        if (file.OpenFile(path, L"wb") != 0) {
            return false;
        }
        const bool ok = WriteQuestBlock(&Manager, mode, &file);
        file.CloseFile();
        return ok;
    }
    bool ReadBlock(const wchar_t* path, int32_t version, int32_t* mode)
    {
        QE_FileIO file;
        if (file.OpenFile(path, L"rb") != 0) {
            return false;
        }
        const bool ok = LoadQuestManager(&Manager, mode, &file, version);
        file.CloseFile();
        return ok;
    }
    QuestManager Manager;
};

// One quest per row, waiting, with its table columns and its file's fields.
TEST_F(Quests, EveryRowMakesAWaitingQuestFromItsFile)
{
    ReleaseQuestManager(&Manager);
    LogCapture log;
    InitQuestManager(&Manager);
    EXPECT_FALSE(log.Contains("Error!"));
    EXPECT_EQ(0, Manager.Cleared);
    const int rows = GetBaseRowCount(QUEST_TABLE);
    ASSERT_LE(3, rows);
    ASSERT_EQ((uint32_t)rows, Manager.Quests.ElementNum());
    for (int row = 0; row < rows; row++) {
        const QuestRecord* q = Manager.Quests[(uint32_t)row];
        EXPECT_EQ(QUEST_WAITING, q->State);
        EXPECT_EQ(std::wstring(QueryFieldString(QUEST_TABLE, row, 1)), q->Key);
        EXPECT_EQ(std::wstring(QueryFieldString(QUEST_TABLE, row, 3)), q->TextKey2);
        EXPECT_EQ(QueryFieldInt(QUEST_TABLE, row, 5), q->Number);
    }
    const int32_t hallIndex = GetQuestIndexByResearch(&Manager, L"GatheringHall");
    ASSERT_EQ(1, hallIndex) << "the gathering hall's quest follows the first";
    const QuestRecord* hall = Manager.Quests[(uint32_t)hallIndex];
    EXPECT_STREQ(L"GatheringHall", hall->ResearchKey);
    ASSERT_EQ(1u, hall->Prices.ElementNum());
    EXPECT_EQ(GetFieldId(34, L"Coin"), hall->Prices[0]->Resource);
    EXPECT_EQ(50.0f, hall->Prices[0]->Amount);
    float portrait[4];
    QueryFieldFloat4(QUEST_PORTRAIT_TABLE, GetFieldId(QUEST_PORTRAIT_TABLE, L"Elder"), 4, portrait);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(portrait[i], hall->Portrait[i]) << i;
    }
    ASSERT_EQ(1u, hall->MapParts.ElementNum());
    EXPECT_EQ(0.25f, hall->MapParts[0]->Values[5]);
    EXPECT_EQ(0.6f, hall->MarkerPosition[1]);
    EXPECT_EQ(0, FindQuestIndexByBuild(&Manager, L"WoodcuttersLodge"));
    EXPECT_EQ(3, FindQuestIndexByBuild(&Manager, L"StoneHouse"));
    const QuestRecord* guard = Manager.Quests[2];   // the goods quest after the research: stones and iron, nothing else
    EXPECT_STREQ(L"", guard->ResearchKey);
    EXPECT_STREQ(L"", guard->BuildKey);
    EXPECT_EQ(0, guard->Soldiers);
    ASSERT_EQ(2u, guard->Prices.ElementNum());
    EXPECT_EQ(GetFieldId(34, L"Stones"), guard->Prices[0]->Resource);
    EXPECT_EQ(10.0f, guard->Prices[0]->Amount);
    EXPECT_EQ(GetFieldId(34, L"Iron"), guard->Prices[1]->Resource);
    EXPECT_EQ(5.0f, guard->Prices[1]->Amount);
    EXPECT_EQ(0.5f, guard->Portrait[3]);
    // An empty key finds the first quest without that key.
    EXPECT_EQ(0, GetQuestIndexByResearch(&Manager, L""));
    EXPECT_EQ(1, FindQuestIndexByBuild(&Manager, L""));
    EXPECT_EQ(-1, GetQuestIndexByResearch(&Manager, L"NoSuchResearch"));
}

// The campaign's first quest can be met by a young town: it asks for no research (the
// gathering hall's may start only once this quest is done) but for a kind of the building
// table whose template needs nothing that a research unlocks.
TEST_F(Quests, TheFirstQuestAsksForABuildingNoResearchHoldsBack)
{
    ASSERT_LE(1u, Manager.Quests.ElementNum());
    const QuestRecord* first = Manager.Quests[0];
    EXPECT_STREQ(L"", first->ResearchKey);
    ASSERT_NE(L'\0', first->BuildKey[0]) << "the first quest asks for no building";
    const int32_t kind = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, first->BuildKey);
    ASSERT_GE(kind, 0) << "no building kind has the key the first quest asks for";
    CProductionBuildingTemplate t;
    ASSERT_TRUE(CreateCityProductionBuildingTemplate(&t, QueryFieldString(BUILDING_KIND_TABLE, kind, 7), kind));
    EXPECT_EQ(0, GetRequirementCount(&t)) << "the first quest's building waits for a research";
    ReleaseProductionBuildingTemplate(&t);
}

// A finished building completes the first quest the campaign has reached that asks for its
// kind; a quest still waiting (a later one) or done stays as it is; a kind no quest asks for,
// an empty key and none complete nothing.
TEST_F(Quests, AFinishedBuildingCompletesTheReachedQuestThatAsksForItsKind)
{
    Manager.Quests[0]->State = QUEST_SHOWN;
    copywchar(L"WoodcuttersLodge", QUEST_KEY_UNITS, Manager.Quests[3]->BuildKey);   // asked for twice
    struct Case {
        const wchar_t* Key;
        int32_t        ReadyQuest;   // a quest made ready before the call, or -1
        int32_t        Index;
    };
    const Case cases[] = {
        { L"Quarry", -1, -1 },           { L"", -1, -1 },   { nullptr, -1, -1 },
        { L"StoneHouse", -1, -1 },       // quest 2 still waits: a later quest is not done early
        { L"WoodcuttersLodge", -1, 0 },  // the shown first quest
        { L"WoodcuttersLodge", -1, -1 }, // done already; the fourth still waits
        { L"WoodcuttersLodge", 3, 3 },   // the fourth reached: now it is its turn
    };
    for (const Case& c : cases) {
        if (c.ReadyQuest >= 0) {
            Manager.Quests[(uint32_t)c.ReadyQuest]->State = QUEST_READY;
        }
        LogCapture log;
        EXPECT_EQ(c.Index, CompleteQuestOfBuilding(&Manager, c.Key)) << (c.Key ? c.Key : L"(none)");
        EXPECT_EQ(c.Index >= 0, log.Contains("done: the building")) << (c.Key ? c.Key : L"(none)");
    }
    const int32_t states[] = { QUEST_DONE, QUEST_WAITING, QUEST_WAITING, QUEST_DONE };
    ASSERT_EQ(4u, Manager.Quests.ElementNum());
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(states[i], Manager.Quests[i]->State) << "quest " << i;
    }
}

// A quest file's unknown keyword, a value after "MapPartPrevious:", an unknown resource and
// portrait: each logged; the quest keeps its defaults there.
TEST_F(Quests, AQuestFilesWrongLinesAreLogged)
{
    ASSERT_TRUE(WriteUtf16File(L"Scratch\\Odd.qst", L"Price: Gold 5 Portrait: Nobody MapPartPrevious: Stray Soldier: 2"));
    QuestRecord q;
    LogCapture odd;
    ReadQuestFile(&q, L"Scratch\\Odd.qst");
    EXPECT_TRUE(odd.Contains("Error! GetFieldId(Wrong Base Link):<QuestPortraits> 1 (Nobody)"));
    EXPECT_TRUE(odd.Contains("Error! InitQuestManager <Scratch\\Odd.qst><Stray>"));
    EXPECT_TRUE(odd.Contains("(Gold)"));
    ASSERT_EQ(1u, q.Prices.ElementNum());
    EXPECT_EQ(-1, q.Prices[0]->Resource);
    EXPECT_EQ(5.0f, q.Prices[0]->Amount);
    EXPECT_EQ(0.0f, q.Portrait[0]);
    EXPECT_EQ(2, q.Soldiers);
    EXPECT_STREQ(L"", q.ResearchKey);
    q.Prices.DeleteAllPointers();
}

TEST_F(Quests, TheCampaignStartsWithTheFirstQuestAndTheQueriesFollowTheStates)
{
    LogCapture log;
    StartCampaign(&Manager);
    EXPECT_TRUE(log.Contains("Start campaign!"));
    EXPECT_EQ(1, Manager.CampaignStarted);
    EXPECT_EQ(QUEST_READY, Manager.Quests[0]->State);
    EXPECT_EQ(nullptr, GetShownQuest(&Manager));
    Manager.Quests[1]->State = QUEST_SHOWN;
    Manager.Quests[2]->State = QUEST_SHOWN;
    EXPECT_EQ(Manager.Quests[1], GetShownQuest(&Manager));
    Manager.Quests[0]->State = QUEST_DONE;
    const struct {
        int32_t Index;
        bool Done, Shown;
    } cases[] = { { 0, true, false }, { 1, false, true }, { -1, false, false }, { 99, false, false } };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Done, IsQuestDone(&Manager, c.Index)) << c.Index;
        EXPECT_EQ(c.Shown, IsQuestShown(&Manager, c.Index)) << c.Index;
    }
}

// States and price amounts by position; version 141 restores only the mode and the flag,
// 142 to 147 the states; a save with more quests than the table reads its surplus whole.
TEST_F(Quests, TheBlockReadsBackByPositionWithItsVersions)
{
    // The data's stone houses (40 stones, 20 lumber) the shown quest, those before it done.
    const int32_t houses = FindQuestIndexByBuild(&Manager, L"StoneHouse");
    const int32_t hall = GetQuestIndexByResearch(&Manager, L"GatheringHall");
    ASSERT_GE(houses, 1);
    ASSERT_GE(hall, 0);
    Manager.CampaignStarted = 1;
    for (int32_t i = 0; i < houses; i++) {
        Manager.Quests[(uint32_t)i]->State = QUEST_DONE;
    }
    Manager.Quests[(uint32_t)houses]->State = QUEST_SHOWN;
    Manager.Quests[(uint32_t)houses]->Prices[1]->Amount = 7.5f;
    ASSERT_TRUE(WriteBlock(L"Scratch\\Quest.bin", 1));
    const std::string bytes = ReadFileBytes(L"Scratch\\Quest.bin");

    const struct {
        int32_t Version;
        int32_t State1;
        float Amount;
    } cases[] = { { 149, QUEST_SHOWN, 7.5f }, { 148, QUEST_SHOWN, 7.5f }, { 142, QUEST_SHOWN, 20.0f }, { 141, 0, 20.0f } };
    for (const auto& c : cases) {
        InitQuestManager(&Manager);
        Manager.CampaignStarted = 0;
        std::string input = bytes;
        if (c.Version < 148) {
            // An older writer: states only, or no list at all.
            input = bytes.substr(0, 16 + 8);
            if (c.Version >= 142) {
                const int32_t count = (int32_t)Manager.Quests.ElementNum();
                input.append((const char*)&count, 4);
                for (int32_t i = 0; i < count; i++) {
                    const int32_t state = i < houses ? QUEST_DONE : i == houses ? QUEST_SHOWN : 0;
                    input.append((const char*)&state, 4);
                }
            }
        }
        input += "tail";                       // the next block follows
        ASSERT_TRUE(WriteDataFile(L"Scratch\\QuestIn.bin", input));
        int32_t mode = 0;
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"Scratch\\QuestIn.bin", L"rb"));
        LogCapture log;
        ASSERT_TRUE(LoadQuestManager(&Manager, &mode, &file, c.Version)) << c.Version;
        EXPECT_EQ(4, file.BytesLeft()) << c.Version;
        file.CloseFile();
        EXPECT_TRUE(log.Contains("LoadQuestManager <Quest>"));
        EXPECT_EQ(1, mode);
        EXPECT_EQ(1, Manager.CampaignStarted);
        EXPECT_EQ(c.State1, Manager.Quests[(uint32_t)houses]->State) << c.Version;
        EXPECT_EQ(c.Amount, Manager.Quests[(uint32_t)houses]->Prices[1]->Amount) << c.Version;
    }

    // Surplus quests and prices of a bigger campaign are read and passed over.
    const uint32_t quests = Manager.Quests.ElementNum();
    Manager.Quests.AddNew()->Prices.AddNew()->Amount = 3.0f;
    Manager.Quests[(uint32_t)hall]->Prices.AddNew()->Amount = 4.0f;
    ASSERT_TRUE(WriteBlock(L"Scratch\\Quest.bin", 2));
    InitQuestManager(&Manager);
    int32_t mode = 0;
    ASSERT_TRUE(ReadBlock(L"Scratch\\Quest.bin", 149, &mode));
    EXPECT_EQ(quests, Manager.Quests.ElementNum());
    EXPECT_EQ(1u, Manager.Quests[(uint32_t)hall]->Prices.ElementNum());
    EXPECT_EQ(2, mode);
}

TEST_F(Quests, ADamagedBlockIsRefusedAndChangesNothing)
{
    const int32_t hall = GetQuestIndexByResearch(&Manager, L"GatheringHall");   // its price: 50 coins
    ASSERT_GE(hall, 0);
    Manager.Quests[0]->State = QUEST_DONE;
    ASSERT_TRUE(WriteBlock(L"Scratch\\Quest.bin", 1));
    const std::string bytes = ReadFileBytes(L"Scratch\\Quest.bin");
    std::string inflated = bytes;
    inflated[16 + 8 + 4 + 4 + 1] = 0x40;       // the first quest's price count
    for (const std::string& input : { inflated, bytes.substr(0, bytes.size() - 2), bytes.substr(0, 20) }) {
        InitQuestManager(&Manager);
        ASSERT_TRUE(WriteDataFile(L"Scratch\\QuestIn.bin", input));
        LogCapture log;
        int32_t mode = 9;
        EXPECT_FALSE(ReadBlock(L"Scratch\\QuestIn.bin", 149, &mode));
        EXPECT_TRUE(log.Contains("Error! LoadQuestManager"));
        EXPECT_EQ(9, mode);
        EXPECT_EQ(QUEST_WAITING, Manager.Quests[0]->State);
        EXPECT_EQ(50.0f, Manager.Quests[(uint32_t)hall]->Prices[0]->Amount);
    }
}

} // namespace
