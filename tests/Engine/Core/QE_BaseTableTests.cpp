// The field database: loading the list and its tables, add-on merges, every reader
// with its neutral value and log line, searches and the lookup cache.
#include <gtest/gtest.h>
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"
#include "TestDataFiles.h"
#include "EngineRootEnvironment.h"

#include <windows.h>
#include <functional>
#include <string>

namespace {

// Table A (id 0) has 3 rows of 4 columns.
const char* TableA =
    "A 4\r\n"
    "Row Key Value Number\r\n"
    "0 Stone 50% 12\r\n"
    "1 Iron -3.5 x\r\n"
    "2 Wood 7 2.25\r\n";

// Fixture for the tests below. The field database belongs to the whole process and gives ids in
// load order, so each test builds its own tables through LoadList, reads them through the free
// functions, and gives them back in TearDown.
class BaseTableTest : public FreshEngineRootTest {
protected:
    void TearDown() override
    {
        // LoadBase and LoadBaseList append to what is loaded, so a table left here would take id 0
        // and shift every id the next test counts on.
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
    // Loads a list of the given entries, each file written from its text (null: no file).
    void LoadList(std::initializer_list<std::pair<const char*, const char*>> tables)
    {
        std::string list;
        for (const auto& table : tables) {
            // The entry goes into the list even when its text is null; that is how a test names a
            // table whose file is missing.
            list += std::string(table.first) + "\r\n";
            if (table.second) {
                // Widens the name character by character, which holds for plain ASCII file names
                // only.
                std::wstring name(table.first, table.first + strlen(table.first));
                WriteDataFile(L"Base\\" + name, table.second);
            }
        }
        WriteDataFile(L"Base\\Base.mvdb", list);
        LoadBaseList(L"Base\\Base.mvdb");
        // Drops the lines the load itself wrote, so that Log() shows only what the test's own
        // calls add. A test that wants the load's lines has to load again after this.
        DeleteFileW(L"TessaryLog.txt");
    }
    // With no log file there are no lines, so Log().empty() means that nothing was logged since
    // LoadList.
    std::vector<std::string> Log() { return ReadLogLines(); }
    ScratchFolder folder{ L"QE_BaseTableTests" };
};

TEST_F(BaseTableTest, ListEntriesBecomeTablesInOrderAndAMissingFileKeepsItsId)
{
    // A table's text is a label, a column count, that many column names and then the rows: "C 3 a
    // b c 0 k v" is one row of three fields. B has no file but still takes id 1, so C keeps id 2.
    // "X.old.mvds" loses only its last extension.
    LoadList({ { "A.mvds", TableA }, { "B.mvds", nullptr }, { "C.mvds", "C 3 a b c 0 k v" }, { "X.old.mvds", "X 3 a b c" } });
    // Stops the test on a wrong count, because the loop below dereferences the table of each id.
    ASSERT_EQ(GetBaseTableCount(), 4);
    EXPECT_EQ(GetBaseListPosition(), 4);
    const char* names[] = { "A", "B", "C", "X.old" };
    const char* paths[] = { "Base\\A.mvds", "Base\\B.mvds", "Base\\C.mvds", "Base\\X.old.mvds" };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(Narrow(GetBaseTable(i)->Name), names[i]);
        EXPECT_EQ(Narrow(GetBaseTable(i)->Path), paths[i]);
    }
    EXPECT_EQ(GetBaseRowCount(0), 3);
    EXPECT_EQ(GetBaseRowCount(1), 0);
    EXPECT_EQ(GetBaseRowCount(2), 1);
    EXPECT_EQ(GetBaseTableIndex(L"C"), 2);
    EXPECT_EQ(GetBaseTableIndex(L"X.old"), 3);
}

TEST_F(BaseTableTest, AListInTheWorkingFolderNamesItsTablesWithoutAFolder)
{
    WriteDataFile(L"Here.mvdb", "A.mvds");
    WriteDataFile(L"A.mvds", TableA);
    LoadBaseList(L"Here.mvdb");
    ASSERT_EQ(GetBaseTableCount(), 1);
    EXPECT_EQ(Narrow(GetBaseTable(0)->Path), "A.mvds");
    EXPECT_EQ(GetBaseRowCount(0), 3);
}

TEST_F(BaseTableTest, ListEntriesThatLeaveTheDataTreeAreRefusedAndKeepTheirIds)
{
    // "Base\..\outside.mvds" exists: an entry that climbs out of the list's folder must not reach it.
    WriteDataFile(L"outside.mvds", "Out 3 a b c 0 k v");
    // The null texts keep LoadList from writing these files. The entries cover one step up, two
    // steps up, a climb through a subfolder with forward slashes, and an absolute path.
    LoadList({ { "A.mvds", TableA }, { "..\\outside.mvds", nullptr }, { "..\\..\\outside.mvds", nullptr },
               { "Sub/../../outside.mvds", nullptr }, { "C:\\outside.mvds", nullptr }, { "C.mvds", "C 3 a b c 0 k v" } });
    // LoadList deleted the log with the refusals in it, so the list is loaded a second time. The
    // release comes first so that the ids start at 0 again and the count is 6.
    ReleaseBase();
    LoadBaseList(L"Base\\Base.mvdb");
    ASSERT_EQ(GetBaseTableCount(), 6);
    EXPECT_EQ(GetBaseListPosition(), 6);
    for (int table = 1; table <= 4; table++) {
        EXPECT_EQ(GetBaseRowCount(table), 0) << table;
        // A refused entry holds its id with an empty path and no rows, so ids 1 to 4 are used up
        // and C lands on 5.
        EXPECT_EQ(Narrow(GetBaseTable(table)->Path), "") << table;
    }
    EXPECT_EQ(GetBaseRowCount(0), 3);
    EXPECT_EQ(GetBaseTableIndex(L"C"), 5);
    EXPECT_EQ(GetBaseRowCount(5), 1);
    std::vector<std::string> lines = Log();
    const char* refused[] = { "..\\outside.mvds", "..\\..\\outside.mvds", "Sub/../../outside.mvds", "C:\\outside.mvds" };
    for (const char* entry : refused) {
        EXPECT_NE(FindLine(lines, std::string("Error! LoadBaseList path leaves the data tree <") + entry
                                      + "> in file <Base\\Base.mvdb>"), -1) << entry;
    }
}

TEST_F(BaseTableTest, FieldsAreStoredUnchangedAndConvertedAtEveryRead)
{
    // Mind the argument order: the Get readers take table, column, row, while the Query readers
    // take table, row, column. GetFieldString(0, 2, 0) is column 2 of row 0, "50%";
    // QueryFieldString(0, 2, 1) is column 1 of row 2, "Wood". The ByKeyname readers take the key
    // from column 1 and then the column wanted.
    LoadList({ { "A.mvds", TableA } });
    EXPECT_STREQ(GetFieldString(0, 2, 0), L"50%");
    EXPECT_STREQ(QueryFieldString(0, 2, 1), L"Wood");
    EXPECT_EQ(GetFieldInt(0, 3, 0), 12);
    EXPECT_EQ(GetFieldInt(0, 2, 0), 50);            // digits up to the first other character
    EXPECT_EQ(GetFieldInt(0, 3, 1), 0);             // no digits
    EXPECT_FLOAT_EQ(GetFieldFloat(0, 2, 1), -3.5f);
    EXPECT_EQ(QueryFieldInt(0, 2, 2), 7);
    EXPECT_FLOAT_EQ(QueryFieldFloat(0, 2, 3), 2.25f);
    float four[4];
    // Reads four fields in a row from column 0 of row 2, "2 Wood 7 2.25"; the word that is no
    // number gives 0.
    QueryFieldFloat4(0, 2, 0, four);
    EXPECT_FLOAT_EQ(four[0], 2.0f);
    EXPECT_FLOAT_EQ(four[1], 0.0f);
    EXPECT_FLOAT_EQ(four[2], 7.0f);
    EXPECT_FLOAT_EQ(four[3], 2.25f);
    EXPECT_EQ(QueryFieldIntByKeyname(0, L"Stone", 3), 12);
    EXPECT_FLOAT_EQ(QueryFieldFloatByKeyname(0, L"Wood", 3), 2.25f);
    EXPECT_STREQ(QueryFieldStringByKeyname(0, L"Iron", 2), L"-3.5");
    EXPECT_TRUE(Log().empty());
}

TEST_F(BaseTableTest, LastLineEndingWithOrWithoutLineEndLoadsTheSameRowsSilently)
{
    // Takes off the final two characters, the "\r\n" of the last row, so B ends right after
    // "2.25".
    std::string withoutEnd = std::string(TableA).substr(0, strlen(TableA) - 2);
    LoadList({ { "A.mvds", TableA }, { "B.mvds", withoutEnd.c_str() } });
    ASSERT_EQ(GetBaseRowCount(0), 3);
    ASSERT_EQ(GetBaseRowCount(1), 3);
    for (int row = 0; row < 3; row++) {
        for (int column = 0; column < 4; column++) {
            EXPECT_STREQ(GetFieldString(0, column, row), GetFieldString(1, column, row));
        }
    }
    // LoadList cleared its own lines, so the sound file is loaded once more directly to show that
    // the load succeeds and logs nothing.
    WriteDataFile(L"Base\\A.mvds", TableA);
    EXPECT_TRUE(LoadBase(L"Base\\A.mvds"));
    EXPECT_TRUE(Log().empty());
}

// Every failed look-up: its neutral value and its one log line.
struct NeutralCase {
    const char*           Name;
    // Makes the failing call and answers true when it gave the neutral value.
    std::function<bool()> ReturnsNeutral;
    const char*           LogLine;
};

TEST_F(BaseTableTest, BadReferencesAnswerNeutralValuesWithOneLogLine)
{
    LoadList({ { "A.mvds", TableA } });
    // The text the Query string readers answer with; its line feed is part of the value. Comparing
    // with a std::wstring compares the characters, not the pointers.
    const std::wstring wrong = L"Wrong Base Link\n";
    // Starts at 9 so that the zeros expected later prove that the reader wrote all three values.
    float three[3] = { 9, 9, 9 };
    // Table A has rows 0 to 2 and columns 0 to 3, so row 3 and column 4 are the first bad ones.
    // The neutral value depends on the reader: Get answers null or 0, Query answers the wrong-link
    // text or 1 for a bad row. A bad column in QueryFieldInt gives 0 and GetFieldInt's line, not
    // one of its own.
    const NeutralCase cases[] = {
        { "string bad table", [] { return GetFieldString(7, 1, 0) == nullptr; }, "Error! GetFieldString: BaseTable:  1 0" },
        { "string bad row", [] { return GetFieldString(0, 1, 3) == nullptr; }, "Error! GetFieldString: BaseRow: A x:1 y:3(3)" },
        { "string bad column", [] { return GetFieldString(0, 9, 0) == nullptr; }, "Error! GetFieldString: Field: A 9 0" },
        { "int bad table", [] { return GetFieldInt(-1, 2, 0) == 0; }, "Error! GetFieldInt: BaseTable:  2 0" },
        { "int bad row", [] { return GetFieldInt(0, 1, 3) == 0; }, "Error! GetFieldInt: BaseRow: A 1 3 (3)" },
        { "int bad column", [] { return GetFieldInt(0, 9, 0) == 0; }, "Error! GetFieldInt: Field: A 9(4) 0" },
        { "float bad row", [] { return GetFieldFloat(0, 2, -1) == 0.0f; }, "Error! GetFieldFloat: BaseRow: A 2 -1 (3)" },
        { "float bad column", [] { return GetFieldFloat(0, 4, 1) == 0.0f; }, "Error! GetFieldFloat: Field: A 4(4) 1" },
        { "query string bad row", [&] { return QueryFieldString(0, 3, 2) == wrong; }, "Error! QueryFieldString(Wrong Base Link):A 3 2(Row:3)" },
        { "query string bad column", [&] { return QueryFieldString(0, 0, 9) == wrong; }, "Error! QueryFieldString(Wrong Base Link):A 0 9(Row:4)" },
        { "query int bad row", [] { return QueryFieldInt(0, 3, 2) == 1; }, "Error! QueryFieldInt(Wrong Base Link):A-3-2" },
        { "query int bad column", [] { return QueryFieldInt(0, 0, 9) == 0; }, "Error! GetFieldInt: Field: A 9(4) 0" },
        { "query float bad row", [] { return QueryFieldFloat(0, 3, 2) == 1.0f; }, "Error! QueryFieldFloat(Wrong Base Link):A 3 2" },
        { "query float3 bad row", [&] { QueryFieldFloat3(0, 5, 2, three); return three[0] == 0 && three[1] == 0 && three[2] == 0; },
          "Error! QueryFieldFloat3(Wrong Base Link):A 5 2" },
        { "field id missing key", [] { return GetFieldId(0, L"Nope") == -1; }, "Error! GetFieldId(Wrong Base Link):<A> 1 (Nope)" },
        { "string by key missing key", [&] { return QueryFieldStringByKeyname(0, L"Nope", 2) == wrong; },
          "Error! QueryFieldStringByKeynameB(Wrong Base Link):<A> Keyname:<Nope> 2(Row:3)" },
        { "string by key bad column", [&] { return QueryFieldStringByKeyname(0, L"Iron", 9) == wrong; },
          "Error! QueryFieldStringByKeynameA(Wrong Base Link):A Keyname<Iron> j:1 x:9 (RowMax:4)" },
        { "int by key missing key", [] { return QueryFieldIntByKeyname(0, L"Nope", 3) == 1; }, "Error! QueryFieldIntByKeyname(Wrong Base Link):A-Nope-3" },
        { "float by key missing key", [] { return QueryFieldFloatByKeyname(0, L"Nope", 3) == 1.0f; },
          "Error! QueryFieldFloatByKeyname(Wrong Base Link):0-Nope-3" },
        { "unknown table name", [] { return GetBaseTableIndex(L"Nope") == -1; }, "Error! GetBaseTableIndex: no base table named <Nope>" },
    };
    for (const NeutralCase& c : cases) {
        // Each case starts with no log, so lines[0] can only come from its own call.
        DeleteFileW(L"TessaryLog.txt");
        EXPECT_TRUE(c.ReturnsNeutral()) << c.Name;
        std::vector<std::string> lines = Log();
        ASSERT_FALSE(lines.empty()) << c.Name;
        EXPECT_EQ(lines[0], c.LogLine) << c.Name;
        for (size_t i = 1; i < lines.size(); i++) {
            EXPECT_EQ(lines[i], "") << c.Name;    // only the blank line of formats ending in a line feed
        }
    }
}

TEST_F(BaseTableTest, SearchesWithoutAMatchThatLogNothing)
{
    LoadList({ { "A.mvds", TableA } });
    // GetFieldIdByColumn and IsKeyNameInBase may miss silently, so they suit a question whether a
    // key exists; GetFieldId logs an error for a missing key.
    EXPECT_EQ(GetFieldIdByColumn(0, 2, L"nothing"), -1);
    EXPECT_FALSE(IsKeyNameInBase(0, L"stone"));     // case counts
    EXPECT_TRUE(IsKeyNameInBase(0, L"Stone"));
    EXPECT_EQ(GetFieldIdByColumn(0, 1, L"Stone "), -1);   // no trimming
    EXPECT_TRUE(Log().empty());
}

TEST_F(BaseTableTest, SearchesFindTheFirstRowWithOrWithoutTheCache)
{
    // Eight rows on one line: a row ends after its three words, not at a line end. Key K stands in
    // rows 3 and 7, and the third column is the row number plus one, so "8" is row 7 and "4" is
    // row 3. Each search for K must give 3, the first match, whichever column was searched before.
    LoadList({ { "K.mvds", "K 3 a b c  0 p 1  1 q 2  2 r 3  3 K 4  4 s 5  5 t 6  6 u 7  7 K 8" } });
    EXPECT_EQ(GetFieldId(0, L"K"), 3);
    EXPECT_EQ(GetFieldId(0, L"K"), 3);              // answered from the cache
    EXPECT_EQ(GetFieldIdByColumn(0, 2, L"8"), 7);   // another column replaces the cache
    EXPECT_EQ(GetFieldId(0, L"K"), 3);
    EXPECT_EQ(GetFieldIdByColumn(0, 2, L"4"), 3);
    EXPECT_EQ(GetFieldIdByColumn(0, 1, L"s"), 4);
    EXPECT_EQ(GetFieldIdByColumn(0, 1, L"K"), 3);
}

TEST_F(BaseTableTest, TableCutInsideARowKeepsEarlierRowsAndLogsThePath)
{
    // Two whole rows of four words, then "2 n", which lacks two words and is dropped.
    LoadList({ { "A.mvds", "A 4 a b c d  0 k 1 2  1 m 3 4  2 n" } });
    EXPECT_EQ(GetBaseRowCount(0), 2);
    EXPECT_STREQ(GetFieldString(0, 1, 1), L"m");
    // The list load's lines were cleared; load the file again to see its line.
    EXPECT_FALSE(LoadBase(L"Base\\A.mvds")) << "a cut table is reported as refused";
    // The second load appended a table with id 1. LoadBase answers false for the cut file, yet the
    // table and its whole rows stay.
    EXPECT_EQ(GetBaseRowCount(1), 2);
    std::vector<std::string> lines = Log();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Error! LoadBase error <Base\\A.mvds>");
}

TEST_F(BaseTableTest, CountsThatDoNotFitTheDataLoseNothingAndNeverLoop)
{
    // Big asks for 100000 column names and has three, so its header never ends. Zero and Negative
    // give counts with which a row would take no words, so reading rows could not come to an end.
    // NoCount stops after its label.
    LoadList({ { "Big.mvds", "Big 100000 a b c" }, { "Zero.mvds", "Zero 0 0 k v" }, { "Negative.mvds", "Negative -5 a" },
               { "NoCount.mvds", "Label" }, { "After.mvds", "After 3 a b c 0 k v" } });
    ASSERT_EQ(GetBaseTableCount(), 5);
    // Each unusable table still holds its id with no rows, which is why After is found at id 4.
    for (int table = 0; table < 4; table++) {
        EXPECT_EQ(GetBaseRowCount(table), 0) << table;
    }
    EXPECT_EQ(GetBaseRowCount(4), 1);
    EXPECT_STREQ(GetFieldString(4, 2, 0), L"v");
    // Loaded again one by one for their return values and their lines, since LoadList keeps
    // neither. Missing.mvds was never written and must be refused too.
    for (const wchar_t* refused : { L"Base\\Zero.mvds", L"Base\\Negative.mvds", L"Base\\Big.mvds", L"Base\\NoCount.mvds",
                                    L"Base\\Missing.mvds" }) {
        EXPECT_FALSE(LoadBase(refused)) << Narrow(refused);
    }
    EXPECT_TRUE(LoadBase(L"Base\\After.mvds"));
    std::vector<std::string> lines = Log();
    EXPECT_NE(FindLine(lines, "Error! LoadBase error <Base\\Big.mvds>"), -1);
    EXPECT_NE(FindLine(lines, "Error! LoadBase error <Base\\NoCount.mvds>"), -1);
    EXPECT_NE(FindLine(lines, "Error! LoadBase wrong Column (0) <Base\\Zero.mvds>"), -1);
    EXPECT_NE(FindLine(lines, "Error! LoadBase wrong Column (-5) <Base\\Negative.mvds>"), -1);
}

TEST_F(BaseTableTest, WordsLongerThanAFieldAreCutTo127Characters)
{
    std::string longWord(200, 'w');
    // Kept in a named string because LoadList takes plain character pointers, which must stay
    // valid until it has written the file.
    std::string table = "A 3 a b c 0 key " + longWord + "\r\n";
    LoadList({ { "A.mvds", table.c_str() } });
    EXPECT_EQ(Narrow(GetFieldString(0, 2, 0)), std::string(127, 'w'));
}

TEST_F(BaseTableTest, AddOnOverwritesValuesOfAKnownKeyAndAppendsANewKey)
{
    LoadList({ { "A.mvds", TableA } });
    // Rows are matched by key, the second column; the 9 in the first column is ignored. Iron is
    // row 1, so its values become 11 and 12 while its number stays "1". Gold is unknown and
    // becomes row 3 with the number "3".
    WriteDataFile(L"AddOn.mvds", "A 4 Row Key Value Number\r\n9 Iron 11 12\r\n9 Gold 13 14\r\n");
    EXPECT_TRUE(AddToBase(GetBaseTable(0), L"AddOn.mvds"));
    ASSERT_EQ(GetBaseRowCount(0), 4);
    EXPECT_STREQ(GetFieldString(0, 0, 1), L"1");    // columns 0 and 1 stay
    EXPECT_STREQ(GetFieldString(0, 1, 1), L"Iron");
    EXPECT_STREQ(GetFieldString(0, 2, 1), L"11");
    EXPECT_STREQ(GetFieldString(0, 3, 1), L"12");
    EXPECT_STREQ(GetFieldString(0, 0, 3), L"3");    // generated row number
    EXPECT_STREQ(GetFieldString(0, 1, 3), L"Gold");
    EXPECT_STREQ(GetFieldString(0, 3, 3), L"14");
    // The key search must see a row added after the table was first loaded.
    EXPECT_EQ(GetFieldId(0, L"Gold"), 3);
    EXPECT_TRUE(Log().empty());
}

TEST_F(BaseTableTest, ClearBaseReplacesTheWholeTableAndOtherIdsStay)
{
    LoadList({ { "A.mvds", TableA }, { "B.mvds", "B 3 a b c 0 b1 x" } });
    // Searches for Wood before the table is replaced, so that the search further down would find a
    // stale row 2 if the cache survived.
    EXPECT_EQ(GetFieldId(0, L"Wood"), 2);
    // The word ClearBase stands between the column count and the column names. The new table may
    // have another width: three columns here against four before.
    WriteDataFile(L"AddOn.mvds", "A 3 ClearBase Row Key Value\r\n0 New 1\r\n");
    AddToBaseByIndex(0, L"AddOn.mvds");
    ASSERT_EQ(GetBaseRowCount(0), 1);
    EXPECT_STREQ(GetFieldString(0, 1, 0), L"New");
    EXPECT_STREQ(GetFieldString(0, 0, 0), L"0");
    EXPECT_EQ(GetFieldIdByColumn(0, 1, L"Wood"), -1);   // the cache does not outlive the rows
    EXPECT_EQ(GetBaseTableIndex(L"B"), 1);
    EXPECT_STREQ(GetFieldString(1, 2, 0), L"x");
}

TEST_F(BaseTableTest, AddOnWithFewerThanThreeColumnsIsRefused)
{
    LoadList({ { "A.mvds", TableA } });
    // Two columns hold only the number and the key, with no value to merge. The count is checked
    // before ClearBase takes effect, so the three old rows stay.
    WriteDataFile(L"AddOn.mvds", "A 2 ClearBase Row Key\r\n0 X\r\n");
    EXPECT_FALSE(AddToBase(GetBaseTable(0), L"AddOn.mvds"));
    EXPECT_EQ(GetBaseRowCount(0), 3);
    std::vector<std::string> lines = Log();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Error! AddToBase wrong Column (2) <AddOn.mvds>");
}

TEST_F(BaseTableTest, AddOnWhoseCountExceedsItsWordsChangesNothingAndIsLogged)
{
    LoadList({ { "A.mvds", TableA } });
    WriteDataFile(L"AddOn.mvds", "A 50000 ClearBase Row Key Value");
    EXPECT_FALSE(AddToBase(GetBaseTable(0), L"AddOn.mvds"));
    ASSERT_EQ(GetBaseRowCount(0), 3);          // a header cut before its end clears nothing
    // Here the header of 50000 names swallows "0 Stone 1" as well, so no row is read and Stone
    // keeps "50%".
    WriteDataFile(L"AddOn2.mvds", "A 50000 Row Key Value 0 Stone 1");
    EXPECT_FALSE(AddToBase(GetBaseTable(0), L"AddOn2.mvds"));
    EXPECT_EQ(GetBaseRowCount(0), 3);
    EXPECT_STREQ(GetFieldString(0, 2, 0), L"50%");
    std::vector<std::string> lines = Log();
    EXPECT_NE(FindLine(lines, "Error! AddToBase error <AddOn.mvds>"), -1);
    EXPECT_NE(FindLine(lines, "Error! AddToBase error <AddOn2.mvds>"), -1);
}

TEST_F(BaseTableTest, AddOnCutInsideANewRowRemovesThatRowOnly)
{
    LoadList({ { "A.mvds", TableA } });
    // With four columns, "0 Stone 5 6" is a whole row and "0 Gold 7" lacks its last word. The call
    // answers false, but the merge is not undone: Stone keeps its new values and only the
    // half-made Gold row is taken out.
    WriteDataFile(L"AddOn.mvds", "A 4 Row Key Value Number 0 Stone 5 6 0 Gold 7");
    EXPECT_FALSE(AddToBase(GetBaseTable(0), L"AddOn.mvds"));
    ASSERT_EQ(GetBaseRowCount(0), 3);
    EXPECT_STREQ(GetFieldString(0, 2, 0), L"5");
    EXPECT_STREQ(GetFieldString(0, 3, 0), L"6");
    EXPECT_FALSE(IsKeyNameInBase(0, L"Gold"));
    EXPECT_NE(FindLine(Log(), "Error! AddToBase error <AddOn.mvds>"), -1);
}

// An add-on that is not there, or given no table, changes nothing and says so.
TEST_F(BaseTableTest, AddOnWithoutItsFileOrTableIsRefusedWithItsLine)
{
    LoadList({ { "A.mvds", TableA } });
    EXPECT_FALSE(AddToBase(GetBaseTable(0), L"NoSuchAddOn.mvds"));
    // A null table is refused with a line that names the add-on file it was meant for.
    EXPECT_FALSE(AddToBase(nullptr, L"AddOn.mvds"));
    EXPECT_EQ(GetBaseRowCount(0), 3);
    const std::vector<std::string> lines = Log();
    EXPECT_NE(FindLine(lines, "Error! AddToBase <NoSuchAddOn.mvds> not opened"), -1);
    EXPECT_NE(FindLine(lines, "Error! AddToBase no table for <AddOn.mvds>"), -1);
}

TEST_F(BaseTableTest, ReleaseEmptiesTheDatabase)
{
    LoadList({ { "A.mvds", TableA } });
    ReleaseBase();
    EXPECT_EQ(GetBaseTableCount(), 0);
    // The list position goes back to 0 along with the tables, so a later load counts its entries
    // from the start.
    EXPECT_EQ(GetBaseListPosition(), 0);
    // With no tables left, an id that was valid before counts as unknown: no rows, and a null
    // string.
    EXPECT_EQ(GetBaseRowCount(0), 0);
    EXPECT_EQ(GetFieldString(0, 1, 0), nullptr);
}

} // namespace
