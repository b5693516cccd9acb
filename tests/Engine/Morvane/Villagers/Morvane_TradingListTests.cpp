// The trading list: pairs of resource key and value read from the file a row of the
// trading lists table names, unknown keys skipped with their value, a missing file or row
// leaving the list empty, and the look-up by sort.
#include <gtest/gtest.h>
#include "Morvane_TradingList.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Resource rows and trading list rows of the fixture, added once to the data tree's tables.
int32_t Lumber = -1, Stones = -1, Iron = -1;
int32_t Listed[7] = {};                        // rows of table 65 naming the fixture files

int32_t AddRow(int table, const wChar* key, const wChar* value)
{
    const wChar* fields[3] = { L"0", key, value };
    return AddBaseRow(table, fields, 3);
}

// A resource the data tree may already have: its row then, else a row of the fixture's own.
int32_t ResourceRow(const wChar* key)
{
    const int32_t row = GetFieldIdByColumn(TABLE_TRADING_RESOURCES, 1, key);
    return row >= 0 ? row : AddRow(TABLE_TRADING_RESOURCES, key, L"-");
}

class TradingListFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        Lumber = ResourceRow(L"Lumber");
        Stones = ResourceRow(L"Stones");
        Iron = ResourceRow(L"Iron");
        MakeFolders(L"TradingFixtures");
        const char* const files[7] = {
            "Lumber 1.5\r\nStones 2\r\n",                  // two pairs
            "Stones 0.25 Lumber",                          // ends after a key
            "Lumber 3 Wool 9 Iron 4",                      // an unknown key in the middle
            "Iron 7 Iron 8",                               // a sort twice: the first counts
            "Lumber Stones 6",                             // a key without its number
            "",                                            // no pairs at all
            "Lumber inf Iron 1e60 Stones nan Lumber 2",    // numbers that are no prices
        };
        for (int i = 0; i < 7; i++) {
            const std::wstring path = L"TradingFixtures\\List" + std::to_wstring(i) + L".trl";
            WriteFileBytes(path, files[i]);
            Listed[i] = AddRow(TABLE_TRADING_LISTS, (L"Fixture" + std::to_wstring(i)).c_str(), path.c_str());
        }
    }
    void TearDown() override { TradingList.Entries.DeleteAllPointers(); }
};

struct Pair {
    int32_t* Sort;
    float    Value;
};

void ExpectEntries(const CTradingList& list, std::initializer_list<Pair> pairs, const char* name)
{
    ASSERT_EQ(pairs.size(), list.Entries.ElementNum()) << name;
    uint32_t i = 0;
    for (const Pair& p : pairs) {
        EXPECT_EQ(*p.Sort, list.Entries[i]->Sort) << name << " entry " << i;
        EXPECT_EQ(p.Value, list.Entries[i]->Value) << name << " entry " << i;
        i++;
    }
}

} // namespace

TEST_F(TradingListFile, ReadsThePairsOfTheListFile)
{
    ASSERT_GE(Iron, 0);
    LogCapture log;
    LoadTradingList(&TradingList, Listed[0]);
    EXPECT_EQ(Listed[0], TradingList.ListIndex);
    ExpectEntries(TradingList, { { &Lumber, 1.5f }, { &Stones, 2.0f } }, "two pairs");
    EXPECT_EQ(1.5f, GetTradingListValue(&TradingList, Lumber));
    EXPECT_EQ(2.0f, GetTradingListValue(&TradingList, Stones));
    EXPECT_EQ(0.0f, GetTradingListValue(&TradingList, Iron)) << "a sort the list does not hold";
    EXPECT_EQ(0.0f, GetTradingListValue(&TradingList, -1));
    EXPECT_EQ(0.0f, GetTradingListValue(nullptr, Lumber));
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
}

TEST_F(TradingListFile, KeysWithoutNumbersAndRepeatedSorts)
{
    LoadTradingList(&TradingList, Listed[1]);
    ExpectEntries(TradingList, { { &Stones, 0.25f }, { &Lumber, 1.0f } }, "ends after a key");
    LoadTradingList(&TradingList, Listed[3]);
    ExpectEntries(TradingList, { { &Iron, 7.0f }, { &Iron, 8.0f } }, "a sort twice");
    EXPECT_EQ(7.0f, GetTradingListValue(&TradingList, Iron));
    LoadTradingList(&TradingList, Listed[4]);
    ExpectEntries(TradingList, { { &Lumber, 1.0f }, { &Stones, 6.0f } }, "a key without its number");
    LoadTradingList(&TradingList, Listed[5]);
    ExpectEntries(TradingList, {}, "an empty file");
}

// An unknown key costs exactly its own pair, reported with the file and the key.
TEST_F(TradingListFile, AnUnknownKeySkipsItsPairOnly)
{
    LogCapture log;
    LoadTradingList(&TradingList, Listed[2]);
    ExpectEntries(TradingList, { { &Lumber, 3.0f }, { &Iron, 4.0f } }, "an unknown key");
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<Resources> 1 (Wool)")) << log.Text();
    EXPECT_TRUE(log.Contains("Error! LoadTradingList: File <TradingFixtures\\List2.trl> is corupted around <Wool>"))
        << log.Text();
    EXPECT_EQ(1, log.Count("corupted")) << log.Text();
}

// A value that is not a finite number is reported with the file and the word, and the
// pair keeps 1.0, as a key without a number does.
TEST_F(TradingListFile, ANumberThatIsNotFiniteKeepsOne)
{
    LogCapture log;
    LoadTradingList(&TradingList, Listed[6]);
    ExpectEntries(TradingList, { { &Lumber, 1.0f }, { &Iron, 1.0f }, { &Stones, 1.0f }, { &Lumber, 2.0f } },
                  "numbers that are no prices");
    for (const char* word : { "<inf>", "<1e60>", "<nan>" }) {
        EXPECT_TRUE(log.Contains((std::string("Error! LoadTradingList: File <TradingFixtures\\List6.trl> is corupted around ") + word).c_str()))
            << word << log.Text();
    }
    EXPECT_EQ(3, log.Count("corupted")) << log.Text();
}

// Loading another list replaces every entry; a list whose file or row is missing is
// empty, and the index is kept either way.
TEST_F(TradingListFile, AnotherListReplacesAndAMissingOneEmpties)
{
    LoadTradingList(&TradingList, Listed[0]);
    LoadTradingList(&TradingList, Listed[3]);
    ExpectEntries(TradingList, { { &Iron, 7.0f }, { &Iron, 8.0f } }, "replaced");

    DeleteFileW(L"TradingFixtures\\Gone.trl");
    const int32_t gone = AddRow(TABLE_TRADING_LISTS, L"Gone", L"TradingFixtures\\Gone.trl");
    LogCapture log;
    LoadTradingList(&TradingList, gone);
    EXPECT_EQ(gone, TradingList.ListIndex);
    ExpectEntries(TradingList, {}, "missing file");
    EXPECT_TRUE(log.Contains("Error! LoadTradingList: Can't open file <TradingFixtures\\Gone.trl>")) << log.Text();

    LoadTradingList(&TradingList, Listed[0]);
    LogCapture rowLog;
    LoadTradingList(&TradingList, 9999);
    EXPECT_EQ(9999, TradingList.ListIndex);
    ExpectEntries(TradingList, {}, "missing row");
    EXPECT_TRUE(rowLog.Contains("Error! QueryFieldString(Wrong Base Link)")) << rowLog.Text();
    EXPECT_TRUE(rowLog.Contains("Error! LoadTradingList: Can't open file <Wrong Base Link")) << rowLog.Text();
}

// The data tree's own lists: the default list is row 0, and rows 0 and 1 open.
TEST_F(TradingListFile, TheDataTreesListsOpen)
{
    LogCapture log;
    LoadDefaultTradingList(&TradingList);
    EXPECT_EQ(0, TradingList.ListIndex);
    LoadTradingList(&TradingList, 1);
    EXPECT_EQ(1, TradingList.ListIndex);
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
}
