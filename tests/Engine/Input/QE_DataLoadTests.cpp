// Start-up data loading: the configuration with its default copy, the language switch,
// the field database with DLC and mod additions, new map folders, and the shipped tree.
#include <gtest/gtest.h>
#include "QE_DataLoad.h"
#include "QE_BaseTable.h"
#include "QE_TextList.h"
#include "QE_EngineGlobal.h"
#include "QE_ModList.h"
#include "Morvane_VariableDefinitions.h"
#include "TestFiles.h"
#include "TestDataFiles.h"

#include <windows.h>
#include <string>

namespace {

// Shared by the whole program, so SetUp puts it back to 0 before each test; a count left by one
// test would otherwise show up in the next one's check.
int NoticesShown = 0;
void CountNotice(const wChar*) { NoticesShown++; }

// The order of KeyNames gives each language its number: LANG_ENGLISH is 0, LANG_GERMAN 1,
// LANG_SPANISH 2. A configuration line "CHO_LANGUAGE 1" therefore picks German.
const char* OptionDefinitions =
    "lineChoice:\r\n{\r\n"
    "\tKeyName:\tCHO_LANGUAGE\r\n\t{\r\n\t\tSelectedIndex:\t0\r\n\t\tKeyNames:\t{ LANG_ENGLISH LANG_GERMAN LANG_SPANISH }\r\n\t}\r\n"
    "}\r\n"
    "lineSlider:\r\n{\r\n\tKeyName:\tSLD_MUSIC\r\n\t{\r\n\t\tMinValue:\t0\r\n\t}\r\n}\r\n"
    "lineCheck:\r\n{\r\n\tKeyName:\tCHC_MAPEDITOR\r\n\t{\r\n\t\tVisibleOnPanel:\tGame\r\n\t}\r\n}\r\n";

// CascadePartition_2 is given but CascadePartition_1 is left out on purpose: the names count from
// 1 and the array from 0, so the 30 lands in CascadePartition[1] while CascadePartition[0] must
// keep its built-in value.
const char* DefaultConfiguration =
    "Config:\t\r\n{\t\r\n\tShadows:\t\r\n\t{\t\r\n\t\tCascadePartition_2:\t30\r\n\t\tCascadeLevels:\t2\r\n"
    "\t\tShadowMapSize:\t2048\r\n\t}\t\r\n\tResolution: 1600 900\r\n\tUserUpdateIndex:\t-1\r\n}\t\r\n"
    "Options:\t\r\n{\t\r\n\tCHO_LANGUAGE\t0\r\n\tCHC_MAPEDITOR\t0\r\n}\t\r\n";

// One entry of a text file: the key after "text:", then the text alone between braces. Entries can
// be joined with + because each ends with its own line break.
std::wstring Entry(const std::wstring& key, const std::wstring& text)
{
    return L"text: " + key + L"\r\n{\r\n\t" + text + L"\r\n}\r\n";
}

// The scratch folder is a member, so it exists before SetUp runs and goes only after TearDown.
// Engine, log, notice counter and services table are set up anew for each test; tables and texts
// live in globals outside the engine and have to be released by hand.
class DataLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QEngine = new QE_EngineGlobalClass();
        QEngine->ApplicationKind = APPLICATION_GAME;
        // The tests search the whole log and compare line positions, and one expects it to be
        // empty, so lines from an earlier test would give false hits.
        DeleteFileW(L"TessaryLog.txt");
        NoticesShown = 0;
        // Stands in for the real notice: instead of showing anything, each call adds one to
        // NoticesShown, which a test can check.
        ShowConfigMissingNotice = CountNotice;
        DataLoadServicesTable.AddFolderData = AddFolderVariableDefinitions;   // as the game installs it
    }
    void TearDown() override
    {
        // None of the state reset from here on belongs to QEngine, so deleting the engine would
        // not clear it. A table, text or colour left behind would change what the next test reads.
        ReleaseBase();
        ClearTextTable(&MainTextList);
        ClearTextTable(&EnglishTextList);
        EnglishTextListLoaded = false;
        // No test selects language 15, so whatever language the next load asks for differs from
        // the one last applied and its texts are loaded. If the 1 of the German test stayed here,
        // a later request for 1 could pass as already in force.
        LastAppliedLanguage = 15;
        // Back to the built-in colours; the test without the game's reader relies on finding them
        // there.
        GameVariableDefinitions = VariableDefinitions();
        DataLoadServicesTable = DataLoadServices();
        delete QEngine;
        QEngine = nullptr;
    }
    // The German file holds CAP_A only. CAP_B exists in English alone, which lets a test see that
    // a text missing in the chosen language is still found.
    void WriteOptionFiles()
    {
        WriteDataFile(L"Data\\DefaultConfig\\OptionsConfig.txt", OptionDefinitions);
        WriteDataFile(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg", DefaultConfiguration);
        WriteUtf16File(L"Data\\Texts\\english\\misc.txt", Entry(L"CAP_A", L"Alpha") + Entry(L"CAP_B", L"Beta"));
        WriteUtf16File(L"Data\\Texts\\german\\misc.txt", Entry(L"CAP_A", L"Alpha auf Deutsch"));
    }
    // A list of 48 tables T0..T47 of 10 columns; T47 is the map list with one row.
    void WriteBaseList()
    {
        std::string list;
        for (int i = 0; i < 48; i++) {
            std::string name = "T" + std::to_string(i);
            list += name + ".mvds\r\n";
            // The header gives the table name, the number of columns and then that many column
            // names. Each row below has ten values to match: a number, the key in column 1, and
            // the rest. For "0 Stone 1 2 ...", column 2 is "1".
            std::string table = name + " 10 c0 c1 c2 c3 c4 c5 c6 c7 c8 c9\r\n";
            if (i == 1) {
                table += "0 Stone 1 2 3 4 5 6 7 8\r\n1 Iron 1 2 3 4 5 6 7 8\r\n";
            }
            // Columns 2 to 9 of a map row are the folder, the size, two text keys, three words and
            // a last number. The folder in column 2 ties this row to Data\Maps\Known.
            if (i == 47) {
                table += "0 0 Data\\Maps\\Known 8x8 NAME_Known NAME_Known Low High Cold 0\r\n";
            }
            WriteDataFile(L"Data\\Base\\T" + std::to_wstring(i) + L".mvds", table);
        }
        // A table's index is its position in this list, so writing the names in order from T0
        // makes T1 table 1 and T47 table 47.
        WriteDataFile(L"Data\\Base\\Base.mvdb", list);
    }
    // Stores an absolute path, since the DLC's files lie below its own folder and not below the
    // game's: with the name DlcOn its rows are read from DlcOn\Data\Base in the scratch folder.
    std::wstring AddDlc(const wchar_t* name, int active)
    {
        DlcInfo* dlc = QEngine->DlcList.Add(new DlcInfo());
        std::wstring path = folder.Path() + L"\\" + name;
        wcscpy(dlc->Path, path.c_str());
        dlc->Active = active;
        return name;
    }
    ScratchFolder folder{ L"QE_DataLoadTests" };
};

TEST_F(DataLoadTest, MissingPlayerConfigurationUsesTheDefaultCopy)
{
    WriteOptionFiles();
    LoadConfigFile(QEngine);
    std::vector<std::string> lines = ReadLogLines();
    int start = FindLine(lines, "LoadConfigFile>>");
    int missing = FindLine(lines, "GameConfiguratin not exist, create default!");
    int options = FindLine(lines, "LoadOptions>>");
    int overwrite = FindLine(lines, "\tOverwriteOptions");
    int texts = FindLine(lines, "InitTextTables <0> start");
    int optionsDone = FindLine(lines, "LoadOptions<<");
    int end = FindLine(lines, "LoadConfigFile<<");
    // FindLine gives -1 for a line that is not there. Checking start >= 0 is enough for all seven,
    // because each following position must be greater than the one before it, which a -1 never is.
    EXPECT_TRUE(start >= 0 && start < missing && missing < options && options < overwrite && overwrite < texts
                && texts < optionsDone && optionsDone < end);
    // The notice is for the case that the default copy is missing too; here it was found, so
    // nothing is shown.
    EXPECT_EQ(NoticesShown, 0);
    EXPECT_EQ(QEngine->gameLanguage, 0u);
    EXPECT_STREQ(GetTextPtrFromTextListByKeyName(L"CAP_A"), L"Alpha");
    EXPECT_EQ(QEngine->DisplayWidth, 1600);
    EXPECT_EQ(QEngine->DisplayHeight, 900);
    EXPECT_EQ(QEngine->CascadeLevels, 2);
    EXPECT_EQ(QEngine->CascadePartition[0], 7);        // not in the file: the built-in value
    EXPECT_EQ(QEngine->CascadePartition[1], 30);
    EXPECT_EQ(QEngine->ShadowMapSize, 2048);
    EXPECT_EQ(GetFileAttributesW(L"GameConfiguration.cfg"), INVALID_FILE_ATTRIBUTES);   // written only by the options menu
}

TEST_F(DataLoadTest, PlayerConfigurationOverridesTheDefaultsButNotTheShadows)
{
    WriteOptionFiles();
    // Asks for three cascades on purpose, while the defaults say 2, so that the check at the end
    // can tell which file the shadows came from. The resolution, by contrast, must change from
    // 1600 to 1280.
    WriteDataFile(L"GameConfiguration.cfg",
                  "Config:\t\r\n{\t\r\n\tShadows:\t\r\n\t{\t\r\n\t\tCascadeLevels:\t3\r\n\t}\t\r\n\tResolution: 1280 720\r\n}\t\r\n"
                  "Options:\t\r\n{\t\r\n\tCHO_LANGUAGE\t1\r\n\tCHC_MAPEDITOR\t1\r\n}\t\r\n");
    LoadConfigFile(QEngine);
    std::vector<std::string> lines = ReadLogLines();
    EXPECT_EQ(FindLine(lines, "GameConfiguratin not exist, create default!"), -1);
    EXPECT_EQ(QEngine->gameLanguage, 1u);
    EXPECT_EQ(LastAppliedLanguage, 1u);
    EXPECT_NE(FindLine(lines, "Changelanguage"), -1);
    EXPECT_STREQ(GetTextPtrFromTextListByKeyName(L"CAP_A"), L"Alpha auf Deutsch");
    // The German folder has no CAP_B, so the English text answers for it.
    EXPECT_STREQ(GetTextPtrFromTextListByKeyName(L"CAP_B"), L"Beta");
    EXPECT_EQ(QEngine->OptionFlags[CHC_MAPEDITOR], 1);
    EXPECT_EQ(QEngine->DisplayWidth, 1280);
    EXPECT_EQ(QEngine->CascadeLevels, 2);              // shadows come from the defaults only
}

TEST_F(DataLoadTest, ApplyingTheLanguageInForceReloadsNothing)
{
    WriteOptionFiles();
    LoadConfigFile(QEngine);
    // The first load writes the very lines looked for below, so the log has to go before
    // ApplySettings is called; then only its own lines are left to search.
    DeleteFileW(L"TessaryLog.txt");
    QEngine->Options.ApplySettings(false);
    std::vector<std::string> lines = ReadLogLines();
    EXPECT_EQ(FindLine(lines, "Changelanguage"), -1);
    EXPECT_EQ(FindLine(lines, "InitTextTables <0> start"), -1);
}

TEST_F(DataLoadTest, NoConfigurationAtAllShowsTheNoticeOnceAndGoesOn)
{
    LoadConfigFile(QEngine);
    EXPECT_EQ(NoticesShown, 1);
    std::vector<std::string> lines = ReadLogLines();
    EXPECT_NE(FindLine(lines, "LoadConfigFile<<"), -1);
    // With neither file to read, the values built into the engine stay, and loading still runs to
    // its last log line.
    EXPECT_EQ(QEngine->WindowWidth, 1024);
    EXPECT_EQ(QEngine->WindowHeight, 768);
    EXPECT_EQ(QEngine->CascadeLevels, 1);
    EXPECT_EQ(QEngine->ShadowMapSize, 1024);
    EXPECT_EQ(QEngine->MultisampleCount, 1);
    EXPECT_EQ(QEngine->SettingPairs[0][0], 0);
}

TEST_F(DataLoadTest, TheGameLaysTheInterfaceOutForAtLeastFullHd)
{
    LoadConfigFile(QEngine);
    // The window is only 1024 x 768 here, but the game raises the layout size to 1920 x 1080. The
    // launcher, loaded next, keeps the window's own size.
    EXPECT_EQ(QEngine->ScreenWidth, 1920);
    EXPECT_EQ(QEngine->ScreenHeight, 1080);
    EXPECT_FLOAT_EQ(QEngine->GuiScale[0], 1.0f);
    EXPECT_FLOAT_EQ(QEngine->GuiScale[1], 1.0f);
    // The kind of application is looked at while the configuration loads, so the load has to run
    // again for the change to take effect.
    QEngine->ApplicationKind = APPLICATION_LAUNCHER;
    LoadConfigFile(QEngine);
    EXPECT_EQ(QEngine->ScreenWidth, 1024);
    EXPECT_EQ(QEngine->ScreenHeight, 768);
}

TEST_F(DataLoadTest, LanguageFoldersAndAnUnknownNumber)
{
    EXPECT_STREQ(QEngine->GetPathToLanguageFolder(0), L"Data\\Texts\\english");
    EXPECT_STREQ(QEngine->GetPathToLanguageFolder(8), L"Data\\Texts\\portugeseBR");
    EXPECT_STREQ(QEngine->GetPathToLanguageFolder(13), L"Data\\Texts\\mod");
    EXPECT_STREQ(QEngine->GetPathToLanguageFolder(14), L"Data\\Texts\\english");
    // The four lookups above, number 14 included, must be silent. 14 and 15 both give the English
    // folder, but only 15 is reported as an error.
    EXPECT_TRUE(ReadLogLines().empty());
    EXPECT_STREQ(QEngine->GetPathToLanguageFolder(15), L"Data\\Texts\\english");
    // Position 0 means the error is the first line in the log.
    EXPECT_EQ(FindLine(ReadLogLines(), "Error, wChar * QE_EngineGlobalClass::GetPathToLanguageFolder(gameLanguage language), "
                                       "language <15> with index not implemented"), 0);
}

TEST_F(DataLoadTest, DlcThenModAdditionsMergeIntoTheTablesInListOrder)
{
    WriteBaseList();
    // Both rows carry the number 0, yet neither replaces row 0: rows are matched by key. Iron
    // exists and is overwritten, Gold is new and is added at the end.
    const char* dlcRows = "T1 10 c0 c1 c2 c3 c4 c5 c6 c7 c8 c9\r\n0 Iron dlc 2 3 4 5 6 7 8\r\n0 Gold dlc 2 3 4 5 6 7 8\r\n";
    const char* modRows = "T1 10 c0 c1 c2 c3 c4 c5 c6 c7 c8 c9\r\n0 Gold mod 2 3 4 5 6 7 8\r\n";
    WriteDataFile(L"DlcOn\\Data\\Base\\T1.mvds", dlcRows);
    WriteDataFile(L"DlcOn\\Data\\VariableDef.txt", "ALIGNCOLORALLY 0.5 0.25 0.125 1\r\nALIGNCOLORENEMY 0 0 1 1\r\n");
    // This DLC is added with Active 0, so its key must not turn up in the merged table.
    WriteDataFile(L"DlcOff\\Data\\Base\\T1.mvds", "T1 10 c0 c1 c2 c3 c4 c5 c6 c7 c8 c9\r\n0 Off x 2 3 4 5 6 7 8\r\n");
    WriteDataFile(L"Mod\\Data\\Base\\T1.mvds", modRows);
    WriteDataFile(L"Mod\\Data\\VariableDef.txt", "ALIGNCOLORENEMY 0 1 0 1\r\n");
    WriteDataFile(L"Bad\\Data\\Base\\T1.mvds", "T1 10 ClearBase c0 c1 c2 c3 c4 c5 c6 c7 c8 c9\r\n");
    AddDlc(L"DlcOn", 1);
    AddDlc(L"DlcOff", 0);
    // The parentheses zero all the fields of both entries, so Incompatible is 0 for the first mod
    // without being set. The count has to match the array's length.
    QEngine->ActiveModList = new ModInfo[2]();
    QEngine->ActiveModCount = 2;
    wcscpy(QEngine->ActiveModList[0].Folder, (folder.Path() + L"\\Mod").c_str());
    wcscpy(QEngine->ActiveModList[1].Folder, (folder.Path() + L"\\Bad").c_str());
    // The mod is in the active list but marked incompatible, so its table must have no effect on
    // T1.
    QEngine->ActiveModList[1].Incompatible = 1;
    LoadBaseData();
    ASSERT_EQ(GetBaseTableCount(), 48);
    // Stone and Iron come from the base, Gold from the DLC. The mod then finds Gold already there
    // and overwrites it, which leaves the count at 3.
    ASSERT_EQ(GetBaseRowCount(1), 3);
    EXPECT_STREQ(QueryFieldStringByKeyname(1, L"Stone", 2), L"1");
    EXPECT_STREQ(QueryFieldStringByKeyname(1, L"Iron", 2), L"dlc");
    EXPECT_STREQ(QueryFieldStringByKeyname(1, L"Gold", 2), L"mod");
    EXPECT_FALSE(IsKeyNameInBase(1, L"Off"));
    EXPECT_FLOAT_EQ(GameVariableDefinitions.AlignColourAlly[1], 0.25f);
    // The DLC gives 0 0 1 1 and the mod 0 1 0 1. The second value is 1 and the third 0 only when
    // the mod's file is read last.
    EXPECT_FLOAT_EQ(GameVariableDefinitions.AlignColourEnemy[1], 1.0f);   // the mod's, read after the DLC's
    EXPECT_FLOAT_EQ(GameVariableDefinitions.AlignColourEnemy[2], 0.0f);
}

TEST_F(DataLoadTest, WithoutTheGamesReaderAFolderAddsItsTablesOnly)
{
    WriteBaseList();
    WriteDataFile(L"Mod\\Data\\Base\\T1.mvds", "T1 10 c0 c1 c2 c3 c4 c5 c6 c7 c8 c9\r\n0 Gold mod 2 3 4 5 6 7 8\r\n");
    WriteDataFile(L"Mod\\Data\\VariableDef.txt", "ALIGNCOLORENEMY 0 1 0 1\r\n");
    QEngine->ActiveModList = new ModInfo[1]();
    QEngine->ActiveModCount = 1;
    wcscpy(QEngine->ActiveModList[0].Folder, (folder.Path() + L"\\Mod").c_str());
    // Takes away the AddFolderData function that SetUp installed. The mod's table must still be
    // merged without it, but its VariableDef.txt is left unread.
    DataLoadServicesTable = DataLoadServices();
    LoadBaseData();
    EXPECT_STREQ(QueryFieldStringByKeyname(1, L"Gold", 2), L"mod");
    EXPECT_FLOAT_EQ(GameVariableDefinitions.AlignColourEnemy[1], 0.0f);   // the built-in colour: the file is not read
    EXPECT_NE(FindLine(ReadLogLines(), "LoadBaseData<<< tables: 48"), -1);
}

TEST_F(DataLoadTest, OutsideTheGameDlcAdditionsAreNotMerged)
{
    WriteBaseList();
    WriteDataFile(L"DlcOn\\Data\\Base\\T1.mvds", "T1 10 c0 c1 c2 c3 c4 c5 c6 c7 c8 c9\r\n0 Iron dlc 2 3 4 5 6 7 8\r\n");
    AddDlc(L"DlcOn", 1);
    QEngine->ApplicationKind = APPLICATION_LAUNCHER;
    LoadBaseData();
    // The active DLC would have turned this into "dlc"; in the launcher the base value stays.
    EXPECT_STREQ(QueryFieldStringByKeyname(1, L"Iron", 2), L"1");
}

TEST_F(DataLoadTest, MapEditorModeAddsARowForEachNewMapFolder)
{
    WriteBaseList();
    WriteOptionFiles();
    MakeFolders(L"Data\\Maps\\Valley");
    MakeFolders(L"Data\\Maps\\Known");
    // Known already has its row and Old.Copy gets none, so of the three folders only Valley adds a
    // row: 1 + 1 = 2.
    MakeFolders(L"Data\\Maps\\Old.Copy");
    QEngine->OptionFlags[CHC_MAPEDITOR] = 1;
    LoadConfigFile(QEngine);
    // Set again because the default configuration holds "CHC_MAPEDITOR 0", and loading it
    // overwrites the flag. LoadBaseData must find it set.
    QEngine->OptionFlags[CHC_MAPEDITOR] = 1;
    DeleteFileW(L"TessaryLog.txt");
    LoadBaseData();
    ASSERT_EQ(GetBaseRowCount(47), 2);
    // The new row as it must come out: numbered 1, with the folder's path in column 2 and its name
    // behind "NAME_" in columns 4 and 5. Size and the three words equal those of the Known row;
    // the last column is 1 instead of 0.
    const wchar_t* expected[] = { L"1", L"1", L"Data\\Maps\\Valley", L"8x8", L"NAME_Valley", L"NAME_Valley",
                                  L"Low", L"High", L"Cold", L"1" };
    for (int column = 0; column < 10; column++) {
        EXPECT_STREQ(GetFieldString(47, column, 1), expected[column]) << column;
    }
    // No text file has this key, so adding the row must also have made a text from the folder's
    // name.
    EXPECT_STREQ(GetTextPtrFromTextListByKeyName(L"NAME_Valley"), L"Valley");
    EXPECT_NE(FindLine(ReadLogLines(), "MapFolder <Valley><Data\\Maps\\Valley>"), -1);
}

TEST_F(DataLoadTest, ShippedDataTreeLoadsEveryTableAndItsTexts)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((ProgramFolder() + L"\\Data\\Base\\*").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    do {
        // The search also returns folders, among them "." and "..", which cannot be copied as
        // files.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            ASSERT_TRUE(CopyShippedFile(std::wstring(L"Data\\Base\\") + found.cFileName));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (const wchar_t* file : { L"Data\\Texts\\english\\misc.txt", L"Data\\DefaultConfig\\OptionsConfig.txt",
                                 L"Data\\DefaultConfig\\GameConfigurationDefault.cfg", L"Data\\VariableDef.txt" }) {
        ASSERT_TRUE(CopyShippedFile(file));
    }
    LoadConfigFile(QEngine);
    LoadBaseData();
    EXPECT_EQ(GetBaseTableCount(), 91);
    // The checks below address tables by bare number. If the shipped list changed its order, these
    // three lines would show it first.
    EXPECT_EQ(GetBaseTableIndex(L"Months"), 33);
    EXPECT_EQ(GetBaseTableIndex(L"Maps"), 47);
    EXPECT_EQ(GetBaseTableIndex(L"Languages"), 82);
    EXPECT_EQ(GetBaseRowCount(33), 12);
    EXPECT_EQ(GetBaseRowCount(82), 14);
    EXPECT_STREQ(GetFieldString(82, 2, 8), L"LANG_PORTUGESE");
    EXPECT_EQ(GetBaseRowCount(10), 85);
    EXPECT_EQ(GetBaseRowCount(28), 46);
    EXPECT_EQ(GetBaseRowCount(53), 6);
    EXPECT_EQ(GetBaseRowCount(74), 18);
    // A lower bound, unlike the exact counts above: this table may grow without failing the test.
    EXPECT_GE(GetBaseRowCount(50), 35);
    EXPECT_EQ(GetFieldId(31, L"Farmer"), 9);
    for (const wchar_t* key : { L"Jeweler", L"Trader", L"Perfumist" }) {
        EXPECT_TRUE(IsKeyNameInBase(31, key)) << Narrow(key);
    }
    for (const wchar_t* key : { L"PERCENT", L"BOOL", L"VALUE" }) {
        EXPECT_TRUE(IsKeyNameInBase(50, key)) << Narrow(key);
    }
    // Keys are unique: each key's first row is its own row.
    for (int table = 0; table < GetBaseTableCount(); table++) {
        for (int row = 0; row < GetBaseRowCount(table); row++) {
            // Were a key used in rows 2 and 7, looking up the key of row 7 would give 2, and the
            // test would fail there and name table and row.
            EXPECT_EQ(GetFieldIdByColumn(table, 1, GetFieldString(table, 1, row)), row) << table << " " << row;
        }
    }
    // Watched statistics name a statistic or "0"; class groups name a social class or "Tailor".
    for (int row = 0; row < GetBaseRowCount(10); row++) {
        const wchar_t* statistic = GetFieldString(10, 9, row);
        EXPECT_TRUE(std::wstring(statistic) == L"0" || IsKeyNameInBase(28, statistic)) << row;
    }
    for (int row = 0; row < GetBaseRowCount(31); row++) {
        const wchar_t* group = GetFieldString(31, 6, row);
        EXPECT_TRUE(std::wstring(group) == L"Tailor" || IsKeyNameInBase(53, group)) << row;
    }
    // Every caption key the tables name has an English text.
    const std::pair<int, int> textColumns[] = { { 33, 2 }, { 82, 2 }, { 5, 2 }, { 10, 2 }, { 10, 3 }, { 31, 2 }, { 31, 5 },
                                                { 53, 2 }, { 53, 4 }, { 74, 2 }, { 50, 2 } };
    // Each pair is a table and a column in it, so { 10, 3 } stands for column 3 of table 10. A
    // table with captions in two columns is listed twice.
    for (const auto& textColumn : textColumns) {
        for (int row = 0; row < GetBaseRowCount(textColumn.first); row++) {
            const wchar_t* key = GetFieldString(textColumn.first, textColumn.second, row);
            EXPECT_TRUE(HasTextKey(key)) << textColumn.first << " " << row;
        }
    }
    // Catches what the checks above do not look at: any problem reported while the configuration
    // or a table was being read.
    for (const std::string& line : ReadLogLines()) {
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
    }
}

} // namespace
