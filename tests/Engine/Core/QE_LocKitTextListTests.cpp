// The localisation kit's whole-file reader: every entry of a text file in file order, the
// "text:" and brace rules, "%" shown as "^", each byte-order mark decoded as what it marks,
// long keys kept whole; and the reader in the mutation harness.
#include "QE_TextList.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Utf16Le(const std::wstring& text)
{
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes.push_back((char)(c & 0xFF));
        bytes.push_back((char)(c >> 8));
    }
    return bytes;
}

std::string Utf16Be(const std::wstring& text)
{
    std::string bytes = "\xFE\xFF";
    for (wchar_t c : text) {
        bytes.push_back((char)(c >> 8));
        bytes.push_back((char)(c & 0xFF));
    }
    return bytes;
}

// Latin-1 text as UTF-8 (the fixtures hold nothing past U+00FF).
std::string Utf8(const std::wstring& text, bool bom)
{
    std::string bytes = bom ? "\xEF\xBB\xBF" : "";
    for (wchar_t c : text) {
        if (c < 0x80) {
            bytes.push_back((char)c);
        } else {
            bytes.push_back((char)(0xC0 | (c >> 6)));
            bytes.push_back((char)(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}

std::string Latin1(const std::wstring& text)
{
    std::string bytes;
    for (wchar_t c : text) {
        bytes.push_back((char)c);
    }
    return bytes;
}

// The list as "key=text;" pairs in order.
std::string Entries(const CTextList& list)
{
    std::string out;
    for (int32_t i = 0; i < list.GetTextListLineNo(); i++) {
        std::wstring pair = std::wstring(list.GetTextListLineKey(i)) + L"=" + list.GetTextListLineText(i) + L";";
        for (wchar_t c : pair) {
            out += c < 0x80 ? std::string(1, (char)c) : "\\u" + std::to_string((int)c);
        }
    }
    return out;
}

class LocKitTextList : public FreshEngineRootTest {
protected:
    std::string Read(const std::string& bytes)
    {
        WriteFileBytes(L"LocKit.txt", bytes);
        list = std::make_unique<CTextList>();
        EXPECT_EQ(list->MakeLocKitTextTable(L"LocKit.txt"), 0);
        return Entries(*list);
    }
    std::unique_ptr<CTextList> list;
};

struct GrammarCase {
    const char*    Name;
    const wchar_t* File;
    const char*    Entries;
};

}   // namespace

TEST_F(LocKitTextList, TheTextGrammarInTableRows)
{
    const GrammarCase cases[] = {
        { "tab dropped, percent shown as caret", L"text: CAP_OK\r\n{\r\n\tOk 100%\r\n}\r\n", "CAP_OK=Ok 100^;" },
        { "a second text line replaces the first", L"text: A\n{\n\tfirst\n\tsecond\n}\n", "A=second;" },
        { "an empty line sets an empty text", L"text: A\n{\n\tfirst\n\n}\n", "A=;" },
        { "only one leading tab is dropped", L"text: A\n{\n\t\tdeep\n}\n", "A=\tdeep;" },
        { "textual starts no entry", L"textual B\n{\n\tx\n}\ntext: C\n{\n\ty\n}\n", "C=y;" },
        { "text: followed by a letter starts no entry", L"text:B\n{\n\tx\n}\n", "" },
        { "a tab after the keyword, blanks before the key", L"text:\t  KEY WITH SPACE\n{\n\tz\n}\n", "KEY WITH SPACE=z;" },
        { "a missing closing brace keeps the last text", L"text: A\n{\n\tone\n\ttwo\n", "A=two;" },
        { "an entry without a text line", L"text: A\n{\n}\ntext: B\n{\n\tb\n}\n", "A=;B=b;" },
        { "texts the game never looks up are kept in order", L"text: Z\n{\n\tz\n}\ntext: A\n{\n\ta\n}\ntext: Z\n{\n\tz2\n}\n",
          "Z=z;A=a;Z=z2;" },
        { "a closing brace followed by text does not close", L"text: A\n{\n\tx\n}x\n}\n", "A=}x;" },
    };
    for (const GrammarCase& c : cases) {
        EXPECT_EQ(Read(Latin1(c.File)), c.Entries) << c.Name;
    }
}

// The same entries whatever the file's form: UTF-16 in either byte order and UTF-8, each
// with its mark, and 8-bit text without one.
TEST_F(LocKitTextList, EveryByteOrderMarkGivesTheSameEntries)
{
    const std::wstring text = L"text: CAP_CAFE\r\n{\r\n\tCaf\u00e9 50%\r\n}\r\ntext: CAP_B\r\n{\r\n\t\u00fcber\r\n}\r\n";
    const std::string expected = "CAP_CAFE=Caf\\u233 50^;CAP_B=\\u252ber;";
    const struct {
        const char* Name;
        std::string Bytes;
        int32_t     Encoding;
    } forms[] = {
        { "UTF-16LE", Utf16Le(text), 1 },
        { "UTF-16BE", Utf16Be(text), 1 },
        { "UTF-8 with its mark", Utf8(text, true), 1 },
        { "8-bit", Latin1(text), 0 },
    };
    for (const auto& form : forms) {
        EXPECT_EQ(Read(form.Bytes), expected) << form.Name;
        EXPECT_EQ(GetTextFileEncoding(L"LocKit.txt"), form.Encoding) << form.Name;
    }
}

// A key longer than the entry's 31-character field is kept whole.
TEST_F(LocKitTextList, AKeyLongerThanItsFieldIsKeptWhole)
{
    const std::wstring key = L"CAP_A_KEY_THAT_IS_LONGER_THAN_THIRTY_ONE_CHARACTERS";
    ASSERT_GT(key.size(), 31u);
    EXPECT_EQ(Read(Latin1(L"text: " + key + L"\n{\n\tlong\n}\ntext: SHORT\n{\n\ts\n}\n")), Narrow(key) + "=long;SHORT=s;");
    EXPECT_EQ(std::wstring(list->LoadOrder[0]->KeyName).size(), 31u) << "the field itself stays within its size";
}

// A file that is not there: the kit's line, an empty list, and the list it held before is gone.
TEST_F(LocKitTextList, AMissingFileLeavesTheListEmptyWithItsLine)
{
    Read(Latin1(L"text: A\n{\n\ta\n}\n"));
    ASSERT_EQ(list->GetTextListLineNo(), 1);
    EXPECT_EQ(list->MakeLocKitTextTable(L"NoSuchFolder\\misc.txt"), 0);
    EXPECT_EQ(list->GetTextListLineNo(), 0);
    EXPECT_STREQ(list->GetTextListLineText(0), L"");
    EXPECT_GE(FindLine(ReadLogLines(), "Error,HRESULT CTextList::MakeLocKitTextTable(wChar* FileName), can't open file "
                                       "<NoSuchFolder\\misc.txt>"),
              0);
}

// A line of 2814 characters is logged and still taken whole.
TEST_F(LocKitTextList, AnOverLongLineIsLoggedAndKept)
{
    const std::wstring text(2814, L'x');
    EXPECT_EQ(Read(Latin1(L"text: LONG\n{\n\t" + text + L"\n}\n")), "LONG=" + Narrow(text) + ";");
    EXPECT_GE(FindLine(ReadLogLines(), "LoadTextTable <LocKit.txt> \t" + Narrow(text)), 0);
}

// The main list's whole-file form: the current language's misc.txt, its log lines.
TEST_F(LocKitTextList, TheCurrentLanguagesMiscFileFillsTheMainList)
{
    QEngine->gameLanguage = 0;
    MakeLocKitTextTables();
    EXPECT_GT(MainTextList.GetTextListLineNo(), 100);
    EXPECT_FALSE(HasTextKey(L"EDITOR_PACK")) << "the look-ups find nothing until the tables are loaded again";
    const std::vector<std::string> log = ReadLogLines();
    const int start = FindLine(log, "MakeLocKitTextTables start");
    EXPECT_GE(start, 0);
    EXPECT_GT(FindLine(log, "MakeLocKitTextTable: Data\\Texts\\english\\misc.txt", start), start);
    EXPECT_GT(FindLine(log, "misc TextTables ok", start), start);
    MainTextList.ReleaseLocKitTextTable();
}

// The reader never refuses a file that is there: whatever the damage it gives entries, each
// with a key within reach and a text, no more of them than the "text:" lines could open.
namespace {

std::unique_ptr<CTextList> MutatedList;
std::string                MutatedInput;

::testing::AssertionResult ListIsWhole(const std::string& bytes)
{
    const int32_t count = MutatedList->GetTextListLineNo();
    if ((size_t)count > bytes.size() / 5 + 1) {
        return ::testing::AssertionFailure() << count << " entries from " << bytes.size() << " bytes";
    }
    for (int32_t i = 0; i < count; i++) {
        if (!MutatedList->GetTextListLineKey(i) || !MutatedList->GetTextListLineText(i)) {
            return ::testing::AssertionFailure() << "entry " << i << " without its key or text";
        }
        if (std::wstring(MutatedList->GetTextListLineText(i)).find(L'%') != std::wstring::npos) {
            return ::testing::AssertionFailure() << "entry " << i << " kept a percent sign";
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST_F(LocKitTextList, MutatedFilesAreReadIntoWholeEntries)
{
    CreateDirectoryW(L"Mutations", nullptr);
    MutationReader reader = {
        "localisation kit text list",
        [] { return ReadFileBytes(L"Data\\Texts\\english\\misc.txt"); },
        [] { MutatedList = std::make_unique<CTextList>(); },
        [](const std::string& bytes) {
            WriteFileBytes(L"Mutations\\LocKit.txt", bytes);
            MutatedInput = bytes;
            MutatedList->MakeLocKitTextTable(L"Mutations\\LocKit.txt");
            return true;
        },
        nullptr,
        nullptr,
        ListIsWhole,
        [] { MutatedList.reset(); },
    };
    RunMutationReader(reader);
}
