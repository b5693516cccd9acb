// The localisation kit and the project packer as the editor meets them: lists turned into
// text files that the engine's text tables read back, the two- and three-column tables of
// a small language tree, the dialogs answered by a script, the panels' show steps; and the
// list reader in the mutation harness.
#include "PanelFrame.h"
#include "PanelLocKit.h"
#include "PanelProjectPacker.h"
#include "ShadewrightState.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_TextList.h"
#include "QE_Windows.h"
#include "GuiFixtures.h"
#include "MutationHarness.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// The answers the scripted file dialog gives, by title: a path below the working folder,
// or none for a cancel. Every title asked is kept.
std::vector<std::pair<std::wstring, std::wstring>> DialogAnswers;
std::vector<std::wstring>                          DialogTitles;

BOOL AnswerDialog(OPENFILENAMEW* dialog)
{
    DialogTitles.push_back(dialog->lpstrTitle ? dialog->lpstrTitle : L"");
    for (const auto& answer : DialogAnswers) {
        if (answer.first == DialogTitles.back()) {
            if (answer.second.empty()) {
                return FALSE;
            }
            wchar_t working[MAX_PATH];
            GetCurrentDirectoryW(MAX_PATH, working);
            const std::wstring full = answer.second.find(L':') != std::wstring::npos ? answer.second
                                                                                        : std::wstring(working) + L"\\" + answer.second;
            wcsncpy(dialog->lpstrFile, full.c_str(), dialog->nMaxFile - 1);
            return TRUE;
        }
    }
    return FALSE;
}

std::string Ansi(const std::wstring& text)
{
    std::string bytes;
    for (wchar_t c : text) {
        bytes.push_back((char)c);
    }
    return bytes;
}

std::string Utf16(const std::wstring& text)
{
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes.push_back((char)(c & 0xFF));
        bytes.push_back((char)(c >> 8));
    }
    return bytes;
}

// Runs in a working folder of its own, so that the kit's fixed "Data\Texts\..." paths meet
// a small language tree and never the data tree the other tests share.
class LocKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        GetCurrentDirectoryW(MAX_PATH, previous);
        DeleteTree(L"LocKitRun");
        MakeFolders(L"LocKitRun");
        SetCurrentDirectoryW(L"LocKitRun");
        GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
        DialogAnswers.clear();
        DialogTitles.clear();
        SetFileDialogAnswer(AnswerDialog);
        DeleteFileW(L"TessaryLog.txt");
    }
    void TearDown() override
    {
        SetFileDialogAnswer(nullptr);
        SetCurrentDirectoryW(previous);
        GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
        ClearTextTable(&MainTextList);
        MainTextList.LoadOrder.DeleteAllPointers();
    }
    // Every language folder with dialogs.txt and misc.txt of the given entries.
    static void MakeLanguageTree()
    {
        for (const wchar_t* folder : LocKitFolders) {
            MakeFolders(folder);
            const std::wstring base = folder;
            const bool english = base.find(L"english") != std::wstring::npos;
            const std::wstring tag = base.substr(base.rfind(L'\\') + 1);
            WriteFileBytes(base + L"\\dialogs.txt", Utf16(L"text: D1\r\n{\r\n\t" + tag + L" one\r\n}\r\n"));
            std::wstring misc = L"text: M1\r\n{\r\n\t" + tag + L" 50%\r\n}\r\ntext: M2\r\n{\r\n\t" + tag + L" two\r\n}\r\n";
            if (!english && tag == L"turkish") {
                misc += L"text: M3\r\n{\r\n\tonly turkish\r\n}\r\n";
            }
            WriteFileBytes(base + L"\\misc.txt", tag == L"french" ? Ansi(misc) : Utf16(misc));
        }
    }
    wchar_t previous[MAX_PATH];
};

}   // namespace

// A list of two lines becomes two four-line blocks in file order, 8-bit with CR LF when the
// list had no mark, UTF-16LE with its mark when it had one; the engine's text tables read
// both back to the same keys and texts.
TEST_F(LocKit, AListBecomesATextFileThatTheTextTablesRead)
{
    const struct {
        const char* Name;
        std::string List;
        std::string File;
    } forms[] = {
        { "8-bit", "CAP_OK\tOk\r\nCAP_CANCEL\tCancel now\r\n",
          "text:\tCAP_OK\r\n{\r\n\tOk\r\n}\r\ntext:\tCAP_CANCEL\r\n{\r\n\tCancel now\r\n}\r\n" },
        { "UTF-16LE", Utf16(L"CAP_OK\tOk\nCAP_CANCEL\tCancel now\n"),
          Utf16(L"text:\tCAP_OK\r\n{\r\n\tOk\r\n}\r\ntext:\tCAP_CANCEL\r\n{\r\n\tCancel now\r\n}\r\n") },
    };
    for (const auto& form : forms) {
        WriteFileBytes(L"list.tsv", form.List);
        DeleteFileW(L"misc.txt");
        DialogAnswers = { { L"Load localization", L"list.tsv" }, { L"Save localization", L"misc.txt" } };
        CLocalizationText list;
        ConvertLocalizationText(&list);
        EXPECT_EQ(ReadFileBytes(L"misc.txt"), form.File) << form.Name;
        CTextList read;
        ASSERT_TRUE(LoadTextTable(&read, L"misc.txt")) << form.Name;
        EXPECT_STREQ(GetTextPtrByKeyname(&read, L"CAP_OK"), L"Ok") << form.Name;
        EXPECT_STREQ(GetTextPtrByKeyname(&read, L"CAP_CANCEL"), L"Cancel now") << form.Name;
        ClearTextTable(&read);
    }
}

// Fields end at a tab or a line feed: a pair cut by the end is dropped, a missing field
// shifts the pairing after it.
TEST_F(LocKit, ListPairsTableOfCases)
{
    const struct {
        const char* Name;
        const char* List;
        const char* Pairs;
    } cases[] = {
        { "two lines", "A\ta\nB\tb\n", "A=a;B=b;" },
        { "a key without its text at the end", "A\ta\nB", "A=a;" },
        { "a text without its line feed at the end", "A\ta\nB\tb", "A=a;" },
        { "a missing field shifts the pairing", "A\ta\nB\nC\tc\n", "A=a;B=C;" },
        { "an empty text", "A\t\nB\tb\n", "A=;B=b;" },
    };
    for (const auto& c : cases) {
        WriteFileBytes(L"pairs.tsv", c.List);
        CLocalizationText list;
        ASSERT_TRUE(LoadLocalizationText(&list, L"pairs.tsv")) << c.Name;
        std::string pairs;
        for (int32_t i = 0; i < list.Entries.Size; i++) {
            pairs += Narrow(list.Entries[i].Key) + "=" + Narrow(list.Entries[i].Text) + ";";
        }
        EXPECT_EQ(pairs, c.Pairs) << c.Name;
        EXPECT_EQ(list.Encoding, 0) << c.Name;
    }
}

// A field longer than its 2047 characters is refused with an "Error!" line; the list keeps
// the pairs it held and nothing is saved (the dialog is not even asked).
TEST_F(LocKit, AFieldLongerThanItsEntryRefusesTheList)
{
    WriteFileBytes(L"good.tsv", "A\ta\n");
    CLocalizationText list;
    ASSERT_TRUE(LoadLocalizationText(&list, L"good.tsv"));
    WriteFileBytes(L"long.tsv", "B\t" + std::string(2048, 'x') + "\n");
    EXPECT_FALSE(LoadLocalizationText(&list, L"long.tsv"));
    ASSERT_EQ(list.Entries.Size, 1);
    EXPECT_STREQ(list.Entries[0].Key, L"A");
    EXPECT_GE(FindLine(ReadLogLines(), "Error! LoadLocalizationText <long.tsv>: pair 1 has a field longer than 2047 characters"), 0);
    WriteFileBytes(L"fits.tsv", "B\t" + std::string(2047, 'x') + "\n");
    EXPECT_TRUE(LoadLocalizationText(&list, L"fits.tsv"));

    DialogAnswers = { { L"Load localization", L"long.tsv" }, { L"Save localization", L"out.txt" } };
    CLocalizationText fresh;
    ConvertLocalizationText(&fresh);
    EXPECT_EQ(GetFileAttributesW(L"out.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(DialogTitles, std::vector<std::wstring>{ L"Load localization" });
}

// Cancelling either dialog writes nothing.
TEST_F(LocKit, CancelledDialogsWriteNothing)
{
    WriteFileBytes(L"list.tsv", "A\ta\n");
    DialogAnswers = { { L"Load localization", L"list.tsv" }, { L"Save localization", L"" } };
    CLocalizationText list;
    ConvertLocalizationText(&list);
    EXPECT_EQ(list.Entries.Size, 1);
    WriteFileBytes(L"source.txt", Utf16(L"text: A\r\n{\r\n\ta\r\n}\r\n"));
    DialogAnswers = { { L"Load text data", L"source.txt" }, { L"Save text data to table", L"" } };
    EXPECT_FALSE(ExportChosenTextTable());
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"*", &found);
    std::string others;
    do {
        const std::string name = Narrow(found.cFileName);
        if (name != "." && name != ".." && name != "list.tsv" && name != "source.txt" && name != "TessaryLog.txt") {
            others += name + " ";
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    EXPECT_EQ(others, "") << "files written after a cancel";
    EXPECT_EQ(DialogTitles, (std::vector<std::wstring>{ L"Load localization", L"Save localization", L"Load text data",
                                                        L"Save text data to table" }));
}

// A chosen file, its table: a percent sign of a text comes out as a caret, a path outside
// the working folder is used whole rather than cut by the folder's length.
TEST_F(LocKit, OneChosenTextFileBecomesATable)
{
    WriteFileBytes(L"source.txt", Ansi(L"text: CAP_P\r\n{\r\n\t50% off\r\n}\r\n"));
    DialogAnswers = { { L"Load text data", L"source.txt" }, { L"Save text data to table", L"table.txt" } };
    ASSERT_TRUE(ExportChosenTextTable());
    EXPECT_EQ(ReadFileBytes(L"table.txt"), Utf16(L"CAP_P\t50^ off\r\n"));

    wchar_t working[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, working);
    const std::wstring outside = std::wstring(working).substr(0, std::wstring(working).rfind(L'\\')) + L"\\LocKitOutside.txt";
    DeleteFileW(outside.c_str());
    DialogAnswers = { { L"Load text data", L"source.txt" }, { L"Save text data to table", outside } };
    ASSERT_TRUE(ExportChosenTextTable());
    EXPECT_EQ(ReadFileBytes(outside), Utf16(L"CAP_P\t50^ off\r\n"));
    DeleteFileW(outside.c_str());
}

// A path that does not fit the caller's buffer is refused, not cut.
TEST_F(LocKit, AChosenPathTooLongForItsBufferIsRefused)
{
    DialogAnswers = { { L"Pick", L"a_rather_long_file_name.txt" } };
    wchar_t small[8];
    EXPECT_EQ(ChooseFile(L"Pick", L"*\0*.*\0", QEngine->WorkingDirectory, small, QEngine->WorkingDirectory, 8), 0);
    wchar_t fits[64];
    EXPECT_EQ(ChooseFile(L"Pick", L"*\0*.*\0", QEngine->WorkingDirectory, fits, QEngine->WorkingDirectory, 64), 1);
    EXPECT_STREQ(fits, L"a_rather_long_file_name.txt");
    EXPECT_GE(FindLine(ReadLogLines(), "Error! The chosen path <" + Narrow(QEngine->WorkingDirectory) +
                                           "\\a_rather_long_file_name.txt> is longer than 7 characters"),
              0);
}

// Every language folder's files as two-column tables; a folder whose misc file is missing
// gets an empty table (its mark alone) and the folders after it are still done.
TEST_F(LocKit, AllFoldersBecomeTwoColumnTables)
{
    MakeLanguageTree();
    DeleteFileW(L"Data\\Texts\\croatian\\misc.txt");
    ExportAllTextTables();
    EXPECT_EQ(ReadFileBytes(L"Data\\Texts\\croatian\\miscTable.txt"), "\xFF\xFE");
    EXPECT_EQ(ReadFileBytes(L"Data\\Texts\\croatian\\dialogsTable.txt"), Utf16(L"D1\tcroatian one\r\n"));
    EXPECT_EQ(ReadFileBytes(L"Data\\Texts\\french\\miscTable.txt"), Utf16(L"M1\tfrench 50^\r\nM2\tfrench two\r\n"));
    EXPECT_EQ(ReadFileBytes(L"Data\\Texts\\turkish\\miscTable.txt"),
              Utf16(L"M1\tturkish 50^\r\nM2\tturkish two\r\nM3\tonly turkish\r\n"));
    EXPECT_GE(FindLine(ReadLogLines(), "Error,HRESULT CTextList::MakeLocKitTextTable(wChar* FileName), can't open file "
                                       "<Data\\Texts\\croatian\\misc.txt>"),
              0);
}

// Three columns against English by position: English repeats its text; a language file
// longer than the English one gets an empty English column for the rest and a warning.
TEST_F(LocKit, AllFoldersAgainstEnglishPairByPosition)
{
    MakeLanguageTree();
    ExportAllTextTablesAgainstEnglish();
    EXPECT_EQ(ReadFileBytes(L"Data\\Texts\\english\\miscTable.txt"),
              Utf16(L"M1\tenglish 50^\tenglish 50^\r\nM2\tenglish two\tenglish two\r\n"));
    EXPECT_EQ(ReadFileBytes(L"Data\\Texts\\german\\dialogsTable.txt"), Utf16(L"D1\tenglish one\tgerman one\r\n"));
    EXPECT_EQ(ReadFileBytes(L"Data\\Texts\\turkish\\miscTable.txt"),
              Utf16(L"M1\tenglish 50^\tturkish 50^\r\nM2\tenglish two\tturkish two\r\nM3\t\tonly turkish\r\n"));
    EXPECT_GE(FindLine(ReadLogLines(), "Warning! Localisation kit <Data\\Texts\\turkish\\misc.txt> has 3 entries, the English "
                                       "file 2: the rest have no English text"),
              0);
}

// The shipped language folders (a copy of them): every dialogs.txt and misc.txt, UTF-16LE
// with its mark or 8-bit, becomes its table, read back with the texts as the files hold them.
TEST_F(LocKit, TheShippedLanguageFoldersBecomeTables)
{
    ASSERT_TRUE(CopyTree(std::wstring(previous) + L"\\Data\\Texts", L"Data\\Texts"));
    ExportAllTextTables();
    for (const wchar_t* folder : LocKitFolders) {
        const std::wstring base = folder;
        for (const wchar_t* table : { L"\\dialogsTable.txt", L"\\miscTable.txt" }) {
            const std::string bytes = ReadFileBytes(base + table);
            EXPECT_GT(bytes.size(), 2u) << Narrow(base + table) << " holds entries after its mark";
            EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << Narrow(base + table);
        }
    }
    EXPECT_EQ(ReadFileBytes(L"Data\\Texts\\french\\dialogsTable.txt"),
              Utf16(L"DLG_MARKET_WELCOME\tBienvenue au march\u00e9\r\nDLG_TRADER_CALLS\tLe marchand veut vous parler\r\n"
                    L"DLG_FAREWELL\tMerci, adieu\r\n"));
    EXPECT_EQ(ReadFileBytes(L"Data\\Texts\\russian\\miscTable.txt"),
              Utf16(L"LOCKIT_SAMPLE_TITLE\t\u041e\u0431\u0440\u0430\u0437\u0435\u0446 \u043b\u043e\u043a\u0430\u043b\u0438\u0437\u0430\u0446\u0438\u0438\r\n"
                    L"LOCKIT_SAMPLE_PROGRESS\t\u0413\u043e\u0442\u043e\u0432\u043e \u043d\u0430 50^\r\n"));
}

// The panel's show: its line, the five hidden controls, the size; a click on BTN_PARSELOC
// in the frame's panel step runs the conversion and the flag is taken.
TEST_F(LocKit, ThePanelShowsItsButtonsAndConvertsOnAClick)
{
    SetCurrentDirectoryW(previous);
    LoadShadewrightPanels();
    SetCurrentDirectoryW(L"LocKitRun");
    ShowLocKitPropsPanel();
    CGuiPanel* panel = EditorPanel(EP_LOCKIT);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Visible);
    EXPECT_FALSE(panel->GetComboBox(L"COM_TEXT_BASE")->Visible);
    EXPECT_FALSE(panel->GetButton(L"BTN_SAVE_FOR_GAME")->Visible);
    EXPECT_FALSE(panel->GetButton(L"BTN_COMPARE_TEXTBASE")->Visible);
    EXPECT_FALSE(panel->GetCheckBox(L"CHB_ALL_TEXT_BASE")->Visible);
    EXPECT_FALSE(panel->GetLabel(L"LAB_GAME_FONT")->Visible);
    EXPECT_TRUE(panel->GetButton(L"BTN_PARSELOC")->Visible);
    EXPECT_FLOAT_EQ(panel->Size.x, 196.0f);
    EXPECT_FLOAT_EQ(panel->Size.y, 200.0f);
    EXPECT_GE(FindLine(ReadLogLines(), "ShowLocKitPropsPanel"), 0);

    WriteFileBytes(L"list.tsv", "K\tv\n");
    DialogAnswers = { { L"Load localization", L"list.tsv" }, { L"Save localization", L"kit.txt" } };
    panel->GetButton(L"BTN_PARSELOC")->Clicked = true;
    UpdateLocKitPanel();
    EXPECT_FALSE(panel->GetButton(L"BTN_PARSELOC")->Clicked);
    EXPECT_EQ(ReadFileBytes(L"kit.txt"), "text:\tK\r\n{\r\n\tv\r\n}\r\n");
    HidePanel(EP_LOCKIT);
}

// The project packer: the first show lays the form out and sizes it 254 x 288; a second
// show keeps the radio choices and the path; BTN_PACK in the frame's panel step closes it.
TEST_F(LocKit, TheProjectPackerKeepsItsChoicesAndClosesOnPack)
{
    SetCurrentDirectoryW(previous);
    LoadShadewrightPanels();
    ShowProjectPackerPanel();
    CGuiPanel* panel = EditorPanel(EP_PROJECT_PACKER);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Visible);
    EXPECT_FLOAT_EQ(panel->Size.x, 254.0f);
    EXPECT_FLOAT_EQ(panel->Size.y, 288.0f);
    const struct {
        const wchar_t* Key;
        float          X, Y;
    } places[] = {
        { L"RBT_TEXTURE_SIZE1", 10, 42 }, { L"RBT_TEXTURE_SIZE3", 10, 78 }, { L"RBT_PLATFORM1", 10, 122 },
        { L"RBT_PLATFORM4", 10, 176 },    { L"EDB_PATH", 10, 220 },         { L"BTN_PATH", 225, 220 },
        { L"BTN_PACK", 70, 254 },         { L"LAB_CAPTION1", 10, 24 },      { L"LAB_CAPTION3", 10, 202 },
    };
    for (const auto& place : places) {
        const std::wstring key = place.Key;
        qeFloat2 at;
        if (key.rfind(L"RBT_", 0) == 0) {
            at = panel->GetRadioButton(place.Key)->Position;
        } else if (key.rfind(L"EDB_", 0) == 0) {
            at = panel->GetEditBox(place.Key)->Position;
        } else if (key.rfind(L"BTN_", 0) == 0) {
            at = panel->GetButton(place.Key)->Position;
        } else {
            at = panel->GetLabel(place.Key)->Position;
        }
        EXPECT_FLOAT_EQ(at.x, place.X) << Narrow(key);
        EXPECT_FLOAT_EQ(at.y, place.Y) << Narrow(key);
    }
    panel->GetRadioButton(L"RBT_TEXTURE_SIZE2")->Checked = true;
    panel->GetRadioButton(L"RBT_PLATFORM3")->Checked = true;
    wcscpy(panel->GetEditBox(L"EDB_PATH")->EditText, L"Out\\Packed");
    HidePanel(EP_PROJECT_PACKER);
    ShowProjectPackerPanel();
    EXPECT_TRUE(panel->GetRadioButton(L"RBT_TEXTURE_SIZE2")->Checked);
    EXPECT_FALSE(panel->GetRadioButton(L"RBT_TEXTURE_SIZE1")->Checked);
    EXPECT_TRUE(panel->GetRadioButton(L"RBT_PLATFORM3")->Checked);
    EXPECT_STREQ(panel->GetEditBox(L"EDB_PATH")->EditText, L"Out\\Packed");

    panel->GetButton(L"BTN_PACK")->Clicked = true;
    UpdateEditorPanels();
    EXPECT_FALSE(panel->Visible);
    EXPECT_TRUE(panel->GetRadioButton(L"RBT_TEXTURE_SIZE2")->Checked) << "packing changes nothing else";
    SetCurrentDirectoryW(L"LocKitRun");
}

// The list reader in the mutation harness: it refuses a list only for a field past its
// size, keeping the list it held; a list it reads holds whole pairs within their fields.
namespace {

std::unique_ptr<CLocalizationText> MutatedList;

std::string ListState()
{
    std::string state;
    for (int32_t i = 0; i < MutatedList->Entries.Size; i++) {
        state += std::to_string(wcslen(MutatedList->Entries[i].Key)) + "/" + std::to_string(wcslen(MutatedList->Entries[i].Text)) + ";";
    }
    return state;
}

::testing::AssertionResult PairsWithinTheirFields(const std::string& bytes)
{
    if ((size_t)MutatedList->Entries.Size > bytes.size() / 2 + 1) {
        return ::testing::AssertionFailure() << MutatedList->Entries.Size << " pairs from " << bytes.size() << " bytes";
    }
    for (int32_t i = 0; i < MutatedList->Entries.Size; i++) {
        if (wcslen(MutatedList->Entries[i].Key) >= (size_t)LOCKIT_FIELD_CAPACITY ||
            wcslen(MutatedList->Entries[i].Text) >= (size_t)LOCKIT_FIELD_CAPACITY) {
            return ::testing::AssertionFailure() << "pair " << i << " past its field";
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST_F(LocKit, MutatedListsAreReadOrRefusedWhole)
{
    CreateDirectoryW(L"Mutations", nullptr);
    std::string seed = Utf16(L"CAP_OK\tOk\nCAP_CANCEL\tCancel\nCAP_LONG\t" + std::wstring(2000, L'y') + L"\n");
    MutationReader reader = {
        "localisation kit list",
        [seed] { return seed; },
        [] {
            MutatedList = std::make_unique<CLocalizationText>();
            WriteFileBytes(L"Mutations\\Before.tsv", "KEPT\tpair\n");
            LoadLocalizationText(MutatedList.get(), L"Mutations\\Before.tsv");
        },
        [](const std::string& bytes) {
            WriteFileBytes(L"Mutations\\List.tsv", bytes);
            return LoadLocalizationText(MutatedList.get(), L"Mutations\\List.tsv");
        },
        ListState,
        nullptr,
        PairsWithinTheirFields,
        [] { MutatedList.reset(); },
    };
    RunMutationReader(reader);
}
