// Text tables: the key hash, the text file grammar, look-ups with the English fallback,
// DLC and mod overrides, and the shipped English texts.
#include <gtest/gtest.h>
#include "QE_TextList.h"
#include "QE_EngineGlobal.h"
#include "QE_ModList.h"
#include "TestFiles.h"
#include "TestDataFiles.h"
#include "PackageWriter.h"
#include "QE_FilePackage.h"
#include "EngineRootEnvironment.h"

#include <windows.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds one complete entry, so that calls joined with + form a whole file. The closing brace
// matters: a file that ends before it is refused as cut short.
std::wstring Entry(const std::wstring& key, const std::wstring& text)
{
    return L"text: " + key + L"\r\n{\r\n\t" + text + L"\r\n}\r\n";
}

// The text tables and the loaded flag are globals shared by all tests, so the fixture has to leave
// them empty. Tests write their files by relative path, load a language, then look texts up.
class TextListTest : public FreshEngineRootTest {
protected:
    void TearDown() override
    {
        ClearTextTable(&MainTextList);
        ClearTextTable(&EnglishTextList);
        // Clearing the table does not stand in for this: with the flag still set, the next test
        // would start out claiming to have an English fallback.
        EnglishTextListLoaded = false;
        FreshEngineRootTest::TearDown();
    }
    // Must run after the test has written its files and set up its add-ons, because the tables are
    // read here. Language 0 reads the english folder and 1 the german one.
    void LoadLanguage(uint32_t language)
    {
        QEngine->gameLanguage = language;
        InitTextTables();
        // Loading writes lines of its own. Removing the log lets a test count just the lines that
        // its look-ups cause, but it also means that load messages can't be checked after this
        // call.
        DeleteFileW(L"TessaryLog.txt");
    }
    // A missing key comes back as the text "ERROR", so absence has to be tested with HasTextKey.
    std::wstring Text(const wchar_t* key)
    {
        return GetTextPtrByKeyname(&MainTextList, key);
    }
    // The relative paths used by the tests resolve inside this folder, and Path() gives its
    // absolute form for the add-on folders. As a member it outlives TearDown.
    ScratchFolder folder{ L"QE_TextListTests" };
};

struct HashCase {
    const wchar_t* Key;
    uint32_t       Hash;
    int            Bucket;
};

TEST(TextKeyHash, IsDjb2OverUtf16UnitsInto1001Buckets)
{
    // The empty key shows the start value: 5381 % 1001 = 376. For "A" it is 177638 - 177 * 1001 =
    // 461.
    const HashCase cases[] = {
        { L"", 5381u, 376 },
        { L"A", 177638u, 461 },                             // 5381 * 33 + 65
        { L"abc", 193485963u, 671 },
        { L"CAP_EXAMPLE_WITH_A_LONG_KEY", 4147136438u, 445 },   // wraps around 2^32
    };
    for (const HashCase& c : cases) {
        EXPECT_EQ(TextKeyHash(c.Key), c.Hash);
        EXPECT_EQ(TextKeyBucket(c.Key), c.Bucket);
    }
}

TEST_F(TextListTest, FileGrammarTakesTheFirstLineAfterTheKeyAsTheText)
{
    // The line after the key is taken as the text, with an opening brace skipped. CAP_EMPTY has a
    // blank line there, so its text is empty and "later line" is ignored. CAP_GLUED has no blank
    // after the colon and makes no entry. The last brace has no line end and still closes its
    // entry.
    WriteUtf16File(L"Data\\Texts\\english\\misc.txt",
        L"// comment lines and blank lines outside entries are ignored\r\n\r\n"
        L"text: CAP_ONE\r\n{\r\n\tFirst caption\r\n\tsecond line ignored\r\n}\r\n"
        L"text:\t  CAP_SPACED\r\n{\r\n    Indented with blanks\r\n}\r\n"
        L"text:CAP_GLUED\r\n{\r\nnot an entry\r\n}\r\n"
        L"text: CAP_EMPTY\r\n\r\nlater line\r\n}\r\n"
        L"text: CAP_PERCENT\r\n{\r\nCosts 10% more\r\n}\r\n"
        L"text: KEY_OF_MORE_THAN_THIRTY_ONE_CHARACTERS\r\n{\r\nlong key\r\n}\r\n"
        L"text: CAP_MARKUP\r\n{\r\n<CFFFFA3FF>%s<C> [LMB]\r\n}");
    LoadLanguage(0);
    EXPECT_EQ(Text(L"CAP_ONE"), L"First caption");
    EXPECT_EQ(Text(L"CAP_SPACED"), L"Indented with blanks");
    EXPECT_EQ(Text(L"CAP_EMPTY"), L"");
    // The loader replaces each percent sign of a file with the character 0x88, so such a text
    // doesn't carry a live format sign. The markup entry below shows the same for %s.
    EXPECT_EQ(Text(L"CAP_PERCENT"), L"Costs 10\x0088 more");
    EXPECT_EQ(Text(L"KEY_OF_MORE_THAN_THIRTY_ONE_CHA"), L"long key");   // the first 31 characters
    EXPECT_EQ(Text(L"CAP_MARKUP"), L"<CFFFFA3FF>\x0088s<C> [LMB]");
    EXPECT_TRUE(ReadLogLines().empty());
    EXPECT_FALSE(HasTextKey(L"CAP_GLUED"));
    // Keys are cut while loading, not while looking up, so the full name misses the entry stored
    // under its first 31 characters.
    EXPECT_FALSE(HasTextKey(L"KEY_OF_MORE_THAN_THIRTY_ONE_CHARACTERS"));
}

TEST_F(TextListTest, EnglishAloneAnswersAMissingKeyWithErrorAndOneLine)
{
    WriteUtf16File(L"Data\\Texts\\english\\misc.txt", Entry(L"CAP_A", L"Alpha"));
    LoadLanguage(0);
    EXPECT_FALSE(EnglishTextListLoaded);
    // The start value makes visible that a miss overwrites the buffer with "ERROR". The return
    // value is 1 for a miss and 0 for a hit.
    wchar_t buffer[16] = L"unchanged";
    EXPECT_EQ(GetTextByKeyname(&MainTextList, buffer, 16, L"CAP_MISSING"), 1);
    EXPECT_STREQ(buffer, L"ERROR");
    std::vector<std::string> lines = ReadLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Error! GetTextByKeyname 1 KN <CAP_MISSING>");
    EXPECT_EQ(GetTextByKeyname(&MainTextList, buffer, 16, L"CAP_A"), 0);
    EXPECT_STREQ(buffer, L"Alpha");
}

TEST_F(TextListTest, AnotherLanguageFallsBackToEnglishWithoutALogLine)
{
    // CAP_B is left out of the German file on purpose: it can be answered by the English table
    // alone.
    WriteUtf16File(L"Data\\Texts\\english\\misc.txt", Entry(L"CAP_A", L"Alpha") + Entry(L"CAP_B", L"Beta"));
    WriteUtf16File(L"Data\\Texts\\german\\misc.txt", Entry(L"CAP_A", L"Alpha auf Deutsch"));
    LoadLanguage(1);
    EXPECT_TRUE(EnglishTextListLoaded);
    EXPECT_EQ(Text(L"CAP_A"), L"Alpha auf Deutsch");
    EXPECT_EQ(Text(L"CAP_B"), L"Beta");
    EXPECT_TRUE(HasTextKey(&EnglishTextList, L"CAP_B"));
    // Passing a table to HasTextKey asks that table and no other, whereas Text found the same key
    // through the fallback two lines earlier.
    EXPECT_FALSE(HasTextKey(&MainTextList, L"CAP_B"));   // no fallback here
    EXPECT_TRUE(ReadLogLines().empty());
    EXPECT_EQ(Text(L"CAP_C"), L"ERROR");
    // The number in the message is 2 here, where the English table was searched as well, and 1
    // when the main table stands alone. FindLine gives the index of the line, so 0 means that
    // nothing was logged before it.
    EXPECT_EQ(FindLine(ReadLogLines(), "Error! GetTextByKeyname 2 KN <CAP_C>"), 0);
}

TEST_F(TextListTest, LanguageFourteenLoadsEnglishAsMainAndFallback)
{
    WriteUtf16File(L"Data\\Texts\\english\\misc.txt", Entry(L"CAP_A", L"Alpha"));
    // Set by hand instead of through LoadLanguage, which would delete the start-up lines checked
    // below.
    QEngine->gameLanguage = 14;
    InitTextTables();
    EXPECT_EQ(Text(L"CAP_A"), L"Alpha");
    // Language 0 leaves this flag false; 14 loads the English file a second time as its own
    // fallback.
    EXPECT_TRUE(EnglishTextListLoaded);
    std::vector<std::string> lines = ReadLogLines();
    EXPECT_NE(FindLine(lines, "InitTextTables <14> start"), -1);
    EXPECT_NE(FindLine(lines, "TextTable load: Data\\Texts\\english\\misc.txt"), -1);
    EXPECT_NE(FindLine(lines, "misc TextTables aditional english ok"), -1);
}

TEST_F(TextListTest, DlcAndModFilesOverrideSingleEntriesInListOrder)
{
    std::wstring work = folder.Path();
    // CAP_A is replaced once, by the DLC. CAP_B is replaced twice, first by the DLC and then by
    // the mod, so "Mod B" proves that mods come after DLCs. CAP_C is offered only by the inactive
    // DLC and the incompatible mod and must keep its base text.
    WriteUtf16File(L"Data\\Texts\\english\\misc.txt",
                   Entry(L"CAP_A", L"Base A") + Entry(L"CAP_B", L"Base B") + Entry(L"CAP_C", L"Base C"));
    WriteUtf16File(L"Dlc\\Data\\Texts\\english\\misc.txt", Entry(L"CAP_A", L"Dlc A") + Entry(L"CAP_B", L"Dlc B"));
    WriteUtf16File(L"Off\\Data\\Texts\\english\\misc.txt", Entry(L"CAP_C", L"Inactive DLC C"));
    WriteUtf16File(L"Mod\\Data\\Texts\\english\\misc.txt", Entry(L"CAP_B", L"Mod B") + Entry(L"CAP_NEW", L"Mod new"));
    WriteUtf16File(L"Bad\\Data\\Texts\\english\\misc.txt", Entry(L"CAP_C", L"Incompatible C"));
    DlcInfo* dlc = QEngine->DlcList.Add(new DlcInfo());
    wcscpy(dlc->Path, (work + L"\\Dlc").c_str());
    dlc->Active = 1;
    DlcInfo* inactive = QEngine->DlcList.Add(new DlcInfo());
    wcscpy(inactive->Path, (work + L"\\Off").c_str());
    // The add-on lists have to be complete before LoadLanguage, which reads them while it fills
    // the tables.
    QEngine->ActiveModList = new ModInfo[2]();
    QEngine->ActiveModCount = 2;
    wcscpy(QEngine->ActiveModList[0].Folder, (work + L"\\Mod").c_str());
    wcscpy(QEngine->ActiveModList[1].Folder, (work + L"\\Bad").c_str());
    QEngine->ActiveModList[1].Incompatible = 1;
    LoadLanguage(0);
    EXPECT_EQ(Text(L"CAP_A"), L"Dlc A");
    EXPECT_EQ(Text(L"CAP_B"), L"Mod B");
    EXPECT_EQ(Text(L"CAP_C"), L"Base C");
    EXPECT_EQ(Text(L"CAP_NEW"), L"Mod new");
    // Three base entries and CAP_NEW make four. An override that appended instead of replacing
    // would give a higher count.
    ASSERT_EQ(MainTextList.LoadOrder.ElementNum(), 4u);   // overridden entries keep their place
    EXPECT_STREQ(MainTextList.LoadOrder[1]->KeyName, L"CAP_B");
    EXPECT_STREQ(MainTextList.LoadOrder[3]->KeyName, L"CAP_NEW");
}

// A file that ends inside an entry (cut short) is refused: the cut entry is not taken, a
// new one leaves the list and an overridden one keeps the text it had; the whole entries
// before the cut stay, and the refusal is logged and answered.
TEST_F(TextListTest, AFileEndingInsideAnEntryIsRefusedAndDropsOnlyThatEntry)
{
    const std::wstring base = Entry(L"CAP_A", L"Base A") + Entry(L"CAP_B", L"Base B");
    // One row is a base file, a mod file that overrides it, and the state expected afterwards. The
    // texts list entries on both sides of the cut, to show that the damage stays within one entry.
    const struct {
        const char*  What;
        std::wstring Base, Override;
        // Null means that the load must succeed without an error line; otherwise this is a part of
        // the line that must be logged.
        const char*  Line;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> Texts;   // key, text; null: absent
    } cases[] = {
        { "whole files", base, Entry(L"CAP_B", L"Mod B"), nullptr, { { L"CAP_A", L"Base A" }, { L"CAP_B", L"Mod B" } } },
        { "the base cut after its text", base + L"text: CAP_C\r\n{\r\n\tCut C\r\n", L"",
          "Error! LoadTextTable <Data\\Texts\\english\\misc.txt> ends inside the entry <CAP_C>; the entry is dropped",
          { { L"CAP_A", L"Base A" }, { L"CAP_B", L"Base B" }, { L"CAP_C", nullptr } } },
        { "the base cut at its key", base + L"text: CAP_C", L"", "ends inside the entry <CAP_C>",
          { { L"CAP_B", L"Base B" }, { L"CAP_C", nullptr } } },
        { "an override cut inside an overridden entry", base,
          Entry(L"CAP_A", L"Mod A") + L"text: CAP_B\r\n{\r\n\tMod B", "Mod\\Data\\Texts\\english\\misc.txt> ends inside the entry <CAP_B>",
          { { L"CAP_A", L"Mod A" }, { L"CAP_B", L"Base B" } } },
        { "an override cut inside a new entry", base, Entry(L"CAP_A", L"Mod A") + L"text: CAP_NEW\r\n{\r\n",
          "ends inside the entry <CAP_NEW>", { { L"CAP_A", L"Mod A" }, { L"CAP_NEW", nullptr } } },
    };
    const std::wstring work = folder.Path();
    QEngine->ActiveModList = new ModInfo[1]();
    QEngine->ActiveModCount = 1;
    wcscpy(QEngine->ActiveModList[0].Folder, (work + L"\\Mod").c_str());
    for (const auto& c : cases) {
        WriteUtf16File(L"Data\\Texts\\english\\misc.txt", c.Base);
        WriteUtf16File(L"Mod\\Data\\Texts\\english\\misc.txt", c.Override);
        // The table and the log carry over from one case to the next. Without clearing both, an
        // entry or error line of the case before could satisfy a check.
        ClearTextTable(&MainTextList);
        DeleteFileW(L"TessaryLog.txt");
        // The direct call gives access to the result, which is false when either the base file or
        // the mod file is cut. The base path is enough, because the matching file of the active
        // mod is read along with it.
        EXPECT_EQ(c.Line == nullptr, LoadTextTable(&MainTextList, L"Data\\Texts\\english\\misc.txt")) << c.What;
        const std::vector<std::string> lines = ReadLogLines();
        bool logged = false;
        for (const std::string& line : lines) {
            // Prefix and fragment must be in the same line; rfind with position 0 tests how the
            // line begins. The check of c.Line comes first because find must not receive a null
            // pointer.
            logged = logged || (c.Line && line.rfind("Error! LoadTextTable <", 0) == 0 && line.find(c.Line) != std::string::npos);
        }
        EXPECT_EQ(c.Line != nullptr, logged) << c.What;
        for (const auto& [key, text] : c.Texts) {
            // Asked before the text is compared, because a look-up of an absent key would return
            // "ERROR" instead of failing.
            EXPECT_EQ(text != nullptr, HasTextKey(&MainTextList, key)) << c.What << ": " << Narrow(key);
            if (text) {
                EXPECT_EQ(Text(key), text) << c.What;
            }
        }
    }
}

// Every active mod adds its texts, however many there are: the add-on folders have no cap.
TEST_F(TextListTest, EveryOneOfManyModsAddsItsTexts)
{
    // With 70 mods the list runs past 64 entries. The samples below take the first, both sides of
    // that border (63 and 64) and the last.
    const int mods = 70;
    std::wstring work = folder.Path();
    WriteUtf16File(L"Data\\Texts\\english\\misc.txt", Entry(L"CAP_A", L"Base A"));
    QEngine->ActiveModList = new ModInfo[mods]();
    QEngine->ActiveModCount = mods;
    for (int i = 0; i < mods; i++) {
        const std::wstring name = L"Mod" + std::to_wstring(i);
        WriteUtf16File(name + L"\\Data\\Texts\\english\\misc.txt", Entry(L"CAP_" + name, L"Text of " + name));
        wcscpy(QEngine->ActiveModList[i].Folder, (work + L"\\" + name).c_str());
    }
    LoadLanguage(0);
    for (int i : { 0, 63, 64, 69 }) {
        const std::wstring name = L"Mod" + std::to_wstring(i);
        EXPECT_EQ(Text((L"CAP_" + name).c_str()), L"Text of " + name);
    }
    EXPECT_EQ(Text(L"CAP_A"), L"Base A");
}

TEST_F(TextListTest, MainListFormsReportEmptyKeysAndMisses)
{
    WriteUtf16File(L"Data\\Texts\\english\\misc.txt", Entry(L"CAP_A", L"Alpha"));
    LoadLanguage(0);
    // An empty key is refused before the buffer is touched, so "kept" survives; an unknown key
    // replaces it with "ERROR".
    wchar_t buffer[16] = L"kept";
    EXPECT_EQ(GetTextFromTextListByKeyName(buffer, 16, L""), 1);
    EXPECT_STREQ(buffer, L"kept");
    EXPECT_EQ(GetTextFromTextListByKeyName(buffer, 16, L"CAP_X"), 1);
    EXPECT_STREQ(buffer, L"ERROR");
    EXPECT_STREQ(GetTextPtrFromTextListByKeyName(nullptr), L"Error");
    EXPECT_EQ(GetTextFromTextListByKeyName(buffer, 16, L"CAP_A"), 0);
    EXPECT_STREQ(buffer, L"Alpha");
    std::vector<std::string> lines = ReadLogLines();
    // The unknown key accounts for two lines, one from the look-up and one from the form around
    // it. The empty key and the null key log one each, both shown as <>.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Error! GetTextFromTextListByKeyName base:0 KN <>");
    EXPECT_EQ(lines[1], "Error! GetTextByKeyname 1 KN <CAP_X>");
    EXPECT_EQ(lines[2], "Error! GetTextFromTextListByKeyName GetTextByKeyname base:0 KN <CAP_X>");
    EXPECT_EQ(lines[3], "Error! GetTextFromTextListByKeyName base:0 KN <>");
}

TEST_F(TextListTest, TextIdIsBucketTimesAMillionPlusPosition)
{
    WriteUtf16File(L"Data\\Texts\\english\\misc.txt", Entry(L"abc", L"first") + Entry(L"abc", L"duplicate"));
    LoadLanguage(0);
    // "abc" falls into bucket 671 and is first in it, so its position adds 0. The highest bucket,
    // 1000, gives 1000000000, which still fits a 32-bit int.
    EXPECT_EQ(GetIdFromTextListByKeyName(L"abc"), 671 * 1000000);
    // Within one file the first of two equal keys wins, unlike an add-on file, which replaces the
    // entry already there.
    EXPECT_EQ(Text(L"abc"), L"first");                    // the entry read first
    EXPECT_EQ(GetIdFromTextListByKeyName(L"absent"), 0);
    AddTextToList(&MainTextList, L"NAME_Valley", L"Valley");
    // Adding an existing key replaces its text. The percent sign stays, since the replacement
    // belongs to reading files.
    AddTextToList(&MainTextList, L"abc", L"replaced 10%");
    EXPECT_EQ(Text(L"NAME_Valley"), L"Valley");
    EXPECT_EQ(Text(L"abc"), L"replaced 10%");             // taken as given
}

TEST(TextColourTag, NamedColoursAndTheDefault)
{
    // The tags have the form used between angle brackets in the texts: a C and eight hex digits.
    // The last row holds numbers without a colour of their own, which share one default.
    const std::pair<int, const wchar_t*> cases[] = {
        { 1, L"C794f1bff" }, { 4, L"Ca5c255ff" }, { 5, L"Cb3b3b3ff" }, { 6, L"C15d705ff" }, { 7, L"Cdf0d0cff" },
        { 9, L"C419f31ff" }, { 10, L"C970000ff" }, { 11, L"CFF3333FF" }, { 12, L"CFFFFA3FF" }, { 13, L"CFF0000FF" },
        { 0, L"Cec8d17ff" }, { 3, L"Cec8d17ff" }, { 8, L"Cec8d17ff" }, { 14, L"Cec8d17ff" },
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(GetTextColorTag(c.first), c.second) << c.first;
    }
}

TEST_F(TextListTest, ShippedEnglishTextsLoadAsUtf16)
{
    ASSERT_TRUE(CopyShippedFile(L"Data\\Texts\\english\\misc.txt"));
    std::string bytes = ReadFileBytes(L"Data\\Texts\\english\\misc.txt");
    ASSERT_GE(bytes.size(), 2u);
    // FF FE is the byte order mark of little-endian UTF-16. It is checked on the raw bytes, so a
    // file saved in another encoding fails here and not in some garbled text.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    LoadLanguage(0);
    EXPECT_EQ(Text(L"MONTH_JANUARY"), L"Frostmoon");
    // The literal is split because a hex escape takes in all hex digits that follow: in one piece,
    // the "a" of "ais" would become part of the character.
    EXPECT_EQ(Text(L"LANG_FRENCH"), L"Fran\x00E7" L"ais");
    EXPECT_EQ(Text(L"LANG_JAPANESE"), L"\x65E5\x672C\x8A9E");
    EXPECT_EQ(Text(L"HINT_TAXES"), L"Raising taxes by 10\x0088 makes the villagers grumble.");
    EXPECT_TRUE(ReadLogLines().empty());
}

} // namespace

namespace {

// Runs the same look-ups with the table inside a package. These tests write no loose misc.txt, so
// a text that is found must have come from the package.
class PackagedTextListTest : public TextListTest {
protected:
    // Call it before LoadLanguage, since the package must be mounted when the tables are read.
    void MountTexts(const std::wstring& text)
    {
        // A folder is given as its name, its files and its subfolders. The nesting spells
        // Data\Texts\english\misc.txt, the path under which the loader asks for the file.
        PackageFolderSpec data{ L"Data", {}, { PackageFolderSpec{ L"Texts", {}, {
            PackageFolderSpec{ L"english", { PackageTextFile(L"misc.txt", text) }, {} } } } } };
        MakeFolders(L"Data\\Packages");
        WriteBinaryFile(L"Data\\Packages\\texts.zrpk", BuildPackage(L".txt", { data }));
        MountDataPackages();
    }
    void TearDown() override
    {
        // The package is unmounted first, while its file still exists; the scratch folder goes
        // away later, with the fixture.
        UnmountDataPackages();
        TextListTest::TearDown();
    }
};

TEST_F(PackagedTextListTest, PackagedTextsAreSplitIntoLines)
{
    MountTexts(Entry(L"CAP_A", L"Packaged alpha") + Entry(L"CAP_B", L"Packaged beta"));
    LoadLanguage(0);
    EXPECT_EQ(Text(L"CAP_A"), L"Packaged alpha");
    EXPECT_EQ(Text(L"CAP_B"), L"Packaged beta");
}

// The shipped texts are far longer than one line read: a packaged table is read whole,
// as the same table on disk is, and loads every entry.
TEST_F(PackagedTextListTest, APackagedTextLongerThanOneReadLoadsEveryEntry)
{
    std::wstring text;
    for (int i = 0; i < 200; i++) {
        text += Entry(L"CAP_" + std::to_wstring(i), L"A text of some length " + std::to_wstring(i));
    }
    // The 200 entries come to 9580 characters, above the 8190 asked for here. The check keeps the
    // test meaningful: with a shorter text, a loader that stopped after one read could pass.
    ASSERT_GT(text.size(), 4095u * 2);
    MountTexts(text);
    LoadLanguage(0);
    // The last entry, 199, is the one that is lost if reading stops early.
    for (int i : { 0, 1, 120, 199 }) {
        EXPECT_EQ(Text((L"CAP_" + std::to_wstring(i)).c_str()), L"A text of some length " + std::to_wstring(i));
    }
    // An entry torn apart at the border between two reads would be logged as an error even if the
    // samples above were found.
    EXPECT_EQ(CountOccurrences(ReadLogText(), "Error!"), 0u);
}

} // namespace
