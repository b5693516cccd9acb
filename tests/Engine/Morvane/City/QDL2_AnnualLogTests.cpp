// The annual log over the data tree's tables and English texts: entries, the text of every
// sort, the year heading of language 5, the two people of sort 10, the research caption of
// notice row 24, entries without a text, and the save block "Annual".
#include "QDL2_AnnualLog.h"
#include "QDL2_AnnualLogSave.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace {

class AnnualLog : public FreshEngineRootTest {
protected:
    static void SetUpTestSuite()
    {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        ClearTextTable(&MainTextList);
        LoadTextTable(&MainTextList, L"Data\\Texts\\english\\misc.txt");
    }
    static void TearDownTestSuite()
    {
        ClearTextTable(&MainTextList);
        ReleaseBase();
    }
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        ReleaseAnnualLog();
    }
    void TearDown() override
    {
        ReleaseAnnualLog();
        FreshEngineRootTest::TearDown();
    }

    static std::wstring Text(const wchar_t* key)
    {
        const wChar* text = GetTextPtrFromTextListByKeyName(key);
        return text ? text : L"";
    }
    static std::wstring RowText(int table, int32_t row, int column)
    {
        return Text(QueryFieldString(table, row, column));
    }
    static std::wstring Compose(int32_t index, int32_t* sort = nullptr)
    {
        wChar buffer[ANNUAL_LOG_TEXT_CAPACITY] = L"untouched";
        const int32_t got = GetAnnualLogText(index, buffer);
        if (sort) {
            *sort = got;
        }
        return buffer;
    }
    static std::wstring Replace(std::wstring text, const std::wstring& token, const std::wstring& value)
    {
        for (size_t at = text.find(token); at != std::wstring::npos; at = text.find(token, at + value.size())) {
            text.replace(at, token.size(), value);
        }
        return text;
    }
};

// The year heading shows the highlighted word and the number, the number first in
// language 5.
TEST_F(AnnualLog, TheYearHeadingPutsTheNumberFirstInLanguage5)
{
    AddAnnualLog(2, 0, 0, ANNUAL_LOG_YEAR_HEADING, L"", 3, 0, 0);
    const std::wstring year = Text(L"CAP_Year");
    ASSERT_FALSE(year.empty());
    const struct {
        uint32_t     Language;
        std::wstring Expected;
    } cases[] = {
        { 0, L"<CFFFFA3FF>" + year + L" 3<C>" },
        { 1, L"<CFFFFA3FF>" + year + L" 3<C>" },
        { 5, L"<CFFFFA3FF>3 " + year + L"<C>" },
    };
    for (const auto& c : cases) {
        QEngine->gameLanguage = c.Language;
        int32_t sort = -1;
        EXPECT_EQ(c.Expected, Compose(0, &sort)) << c.Language;
        EXPECT_EQ(0, sort);
    }
}

// Each sort composes its own text from the entry's key and numbers.
TEST_F(AnnualLog, EverySortComposesItsText)
{
    const std::wstring aldric = RowText(TABLE_MALE_NAMES, 0, 2), beatrix = RowText(TABLE_FEMALE_NAMES, 1, 2);
    ASSERT_EQ(L"Aldric", aldric);
    ASSERT_EQ(L"Beatrix", beatrix);
    const struct {
        int32_t        Sort;
        const wchar_t* Key;
        int32_t        N1, N2, N3;
        std::wstring   Expected;
    } cases[] = {
        { 1, L"", 2, 0, 0, RowText(33, 2, 2) },
        { 2, L"LOG_TownFounded", 0, 0, 0, Text(L"LOG_TownFounded") },
        { 3, L"LOG_BecameSoldier", 0, 0, 0, Replace(Text(L"LOG_BecameSoldier"), L"[NOTE_NAME]", aldric) },
        { 4, L"LOG_BecameSoldier", 1, 1, 0, Replace(Text(L"LOG_BecameSoldier"), L"[NOTE_NAME]", beatrix) },
        { 6, L"LOG_HomelessMoveAway", 0, 0, 31, Replace(Text(L"LOG_HomelessMoveAway"), L"[NOTE_NAME]", aldric) },
        { 7, L"LOG_FemaleDiedOld", 1, 1, 70,
          Replace(Replace(Text(L"LOG_FemaleDiedOld"), L"[NOTE_NAME]", beatrix), L"[HINT_VAL]", L"70") },
        { 9, L"LOG_DiedDiseas", 0, 0, 12,
          Replace(Replace(Text(L"LOG_DiedDiseas"), L"[NOTE_NAME]", aldric), L"[HINT_VAL]", L"12") },
        { 12, L"LOG_DiedFrozen", 0, 0, 5,
          Replace(Replace(Text(L"LOG_DiedFrozen"), L"[NOTE_NAME]", aldric), L"[HINT_VAL]", L"5") },
        { 8, L"", 0, 0, 0, Text(L"LOG_HomelessFamilyMoveAway") },
        { 11, L"", 0, 0, 0, Text(L"LOG_NoLuxuryFamilyMoveAway") },
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.Expected.empty()) << c.Sort;
        ASSERT_EQ(std::wstring::npos, c.Expected.find(L'[')) << c.Sort;
        ASSERT_EQ(std::wstring::npos, c.Expected.find(L"ERROR")) << c.Sort;
        const int32_t index = (int32_t)GetAnnualLog()->ElementNum();
        AddAnnualLog(1, 2, 3, c.Sort, c.Key, c.N1, c.N2, c.N3);
        int32_t sort = -1;
        EXPECT_EQ(c.Expected, Compose(index, &sort)) << c.Sort;
        EXPECT_EQ(c.Sort, sort);
    }
}

// Every key the town's month log is written with (the population's month step, the
// villagers' leaving and dying, the soldiers, the scripts' removals) composes a whole text.
TEST_F(AnnualLog, EveryKeyTheMonthLogWritesHasItsText)
{
    const struct {
        int32_t        Sort;
        const wchar_t* Key;
    } cases[] = {
        { 9, L"LOG_BecomeAnAdult" },         { 9, L"LOG_FemaleBecomeAnAdult" },   { 3, L"LOG_BecameSoldier" },
        { 4, L"LOG_FemaleBecameSoldier" },   { 6, L"LOG_UnhappyMoveAway" },       { 6, L"LOG_FemaleUnhappyMoveAway" },
        { 6, L"LOG_Taken" },                 { 6, L"LOG_FemaleTaken" },           { 10, L"LOG_JustMarried" },
        { 6, L"LOG_HomelessMoveAway" },      { 6, L"LOG_FemaleHomelessMoveAway" }, { 6, L"LOG_UnsafeMoveAway" },
        { 6, L"LOG_NoLuxuryMoveAway" },      { 6, L"LOG_FemaleNoLuxuryMoveAway" }, { 7, L"LOG_DiedOld" },
        { 7, L"LOG_FemaleDiedOld" },         { 7, L"LOG_DiedDiseas" },            { 7, L"LOG_FemaleDiedDiseas" },
        { 7, L"LOG_DiedStarvation" },        { 7, L"LOG_FemaleDiedStarvation" },  { 12, L"LOG_DiedFrozen" },
        { 12, L"LOG_FemaleDiedFrozen" },     { 2, L"LOG_TownFounded" },
    };
    for (const auto& c : cases) {
        LogCapture log;
        const int32_t index = (int32_t)GetAnnualLog()->ElementNum();
        AddAnnualLog(1, 2, 3, c.Sort, c.Key, 0, 1, 20);
        const std::wstring text = Compose(index);
        EXPECT_FALSE(Text(c.Key).empty()) << "no text for the key";
        EXPECT_FALSE(text.empty()) << std::string(c.Key, c.Key + wcslen(c.Key));
        EXPECT_EQ(std::wstring::npos, text.find(L'[')) << std::string(c.Key, c.Key + wcslen(c.Key));
        EXPECT_FALSE(log.Contains("Error!")) << log.Text();
    }
}

// Sort 10 names a man (N1) and a woman (N2) with their ages, two month counts of 12 bits in
// N3, shown as whole years rounded up.
TEST_F(AnnualLog, Sort10ShowsTwoPeopleAndTheirAgesInYearsRoundedUp)
{
    AddAnnualLog(1, 5, 9, 10, L"LOG_Married", 0, 0, 300 + (264 << 12));
    std::wstring expected = Text(L"LOG_Married");
    expected = Replace(expected, L"[NOTE_NAME]", RowText(TABLE_MALE_NAMES, 0, 2));
    expected = Replace(expected, L"[OrchardPenalty]", RowText(TABLE_FEMALE_NAMES, 0, 2));
    expected = Replace(expected, L"[HINT_VAL]", L"25");
    expected = Replace(expected, L"[HINT_VAL2]", L"22");
    EXPECT_EQ(expected, Compose(0));
    EXPECT_NE(std::wstring::npos, expected.find(L"25"));
    EXPECT_NE(std::wstring::npos, expected.find(L"22"));
}

// A notice's entry shows the text of its row's column 9; row 24 (a research finished) adds
// the highlighted caption of the research, rows 13 to 23 the class of N1 + 2.
TEST_F(AnnualLog, NoticeEntriesShowTheirRowsTextWithTheResearchOrTheClass)
{
    ASSERT_EQ(24, GetFieldId(TABLE_NOTIFICATIONS, L"researchOver"));
    const wChar* research[] = { L"0", L"Plough", L"RES_CAP_Plough", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0" };
    const int32_t researchRow = AddBaseRow(64, research, 12);
    ASSERT_LE(0, researchRow);
    AddTextToList(&MainTextList, L"RES_CAP_Plough", L"Heavy plough");
    AddAnnualLog(1, 0, 0, ANNUAL_LOG_NOTICE, L"researchOver", researchRow, 0, 0);
    EXPECT_EQ(Text(QueryFieldString(TABLE_NOTIFICATIONS, 24, 9)) + L" - <CFFFFA3FF>Heavy plough<C>", Compose(0));

    const int32_t lowHealth = GetFieldId(TABLE_NOTIFICATIONS, L"socHealth");
    ASSERT_GE(lowHealth, 13);
    ASSERT_LE(lowHealth, 23);
    const std::wstring pattern = RowText(TABLE_NOTIFICATIONS, lowHealth, 9);
    ASSERT_NE(std::wstring::npos, pattern.find(L"[SOCIAL_GROUP_PLURAL]"));
    // The merchants first, then the labourers: the second text shows no merchant left over.
    for (int32_t n1 : { 2, 1 }) {
        const int32_t index = (int32_t)GetAnnualLog()->ElementNum();
        AddAnnualLog(1, 0, 0, ANNUAL_LOG_NOTICE, L"socHealth", n1, 0, 0);
        EXPECT_EQ(Replace(pattern, L"[SOCIAL_GROUP_PLURAL]", RowText(TABLE_SOCIAL_CLASSES, n1 + 2, 4)), Compose(index)) << n1;
    }

    AddAnnualLog(1, 0, 0, ANNUAL_LOG_NOTICE, L"noInventorySpace", 0, 0, 0);
    EXPECT_EQ(RowText(TABLE_NOTIFICATIONS, GetFieldId(TABLE_NOTIFICATIONS, L"noInventorySpace"), 9),
              Compose((int32_t)GetAnnualLog()->ElementNum() - 1));
}

// Sorts above 12 have no text but are kept and saved; an index without an entry returns 0
// and leaves the buffer alone; a fresh entry is of sort 3, and a long key is cut.
TEST_F(AnnualLog, EntriesWithoutATextAreKeptAndEmptySlotsAnswerNothing)
{
    AddAnnualLog(1, 0, 0, 13, L"LOG_TownFounded", 0, 0, 0);
    AddAnnualLog(1, 0, 0, 40, L"LOG_TownFounded", 0, 0, 0);
    int32_t sort = -1;
    EXPECT_EQ(L"", Compose(0, &sort));
    EXPECT_EQ(13, sort);
    EXPECT_EQ(L"", Compose(1, &sort));
    EXPECT_EQ(40, sort);
    for (int32_t index : { -1, 2, 100 }) {
        EXPECT_EQ(L"untouched", Compose(index, &sort)) << index;
        EXPECT_EQ(0, sort);
    }
    EXPECT_EQ(2u, GetAnnualLog()->ElementNum());
    EXPECT_EQ(3, AnnualLogEntry().Sort);

    const std::wstring longKey(70, L'K');
    LogCapture log;
    const AnnualLogEntry* cut = AddAnnualLog(1, 0, 0, 2, longKey.c_str(), 0, 0, 0);
    EXPECT_EQ(longKey.substr(0, SAVE_NAME_UNITS - 1), cut->Key);
    EXPECT_TRUE(log.Contains("Error, void copywchar()"));
}

// The block is the tag "Annual", the count and each entry's 156 bytes; reading it back and
// writing again gives the same bytes, entries of any sort included.
TEST_F(AnnualLog, TheSaveBlockRoundTripsByteForByte)
{
    AddAnnualLog(0, 3, 0, 0, L"", 1, 0, 0);
    AddAnnualLog(0, 3, 0, 2, L"LOG_TownFounded", 0, 0, 0);
    AddAnnualLog(4, 11, 29, 10, L"LOG_Married", 6, 2, 300 + (264 << 12));
    AddAnnualLog(4, 11, 29, 13, L"LOG_Kept", -1, -2, -3);
    const auto write = [](const wchar_t* path) {
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(path, L"wb"));
        EXPECT_TRUE(WriteAnnualLogBlock(&file));
        file.CloseFile();
        return ReadFileBytes(path);
    };
    const std::string first = write(L"annual1.bin");
    ASSERT_EQ(16u + 4u + 4u * 156u, first.size());
    EXPECT_EQ(0, memcmp(first.data(), L"Annual\0\0", 16));
    int32_t fields[4] = {}, n3 = 0;
    memcpy(fields, first.data() + 20 + 2 * 156, 16);
    memcpy(&n3, first.data() + 20 + 2 * 156 + 152, 4);
    EXPECT_EQ(4, fields[0]);
    EXPECT_EQ(11, fields[1]);
    EXPECT_EQ(29, fields[2]);
    EXPECT_EQ(10, fields[3]);
    EXPECT_EQ(300 + (264 << 12), n3);

    ReleaseAnnualLog();
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"annual1.bin", L"rb"));
        LogCapture log;
        EXPECT_TRUE(LoadBinLogsList(&file));
        EXPECT_TRUE(log.Contains("LoadBinLogsList <Annual>"));
    }
    ASSERT_EQ(4u, GetAnnualLog()->ElementNum());
    EXPECT_EQ(first, write(L"annual2.bin"));

    std::string claims = first;
    const int32_t many = 5000;
    memcpy(&claims[16], &many, 4);
    ASSERT_TRUE(WriteFileBytes(L"damaged.bin", claims));
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"damaged.bin", L"rb"));
    LogCapture log;
    EXPECT_FALSE(LoadBinLogsList(&file));
    EXPECT_TRUE(log.Contains("Error! LoadBinLogsList count 5000"));
    EXPECT_EQ(4u, GetAnnualLog()->ElementNum()) << "a refused block adds nothing";
}

}   // namespace
