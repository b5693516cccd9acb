// The tools panel and the import presets as the editor's code meets them, on the editor's
// own panel list: a preset chosen in COM_IMPORT_PRESET sets the twenty import options and
// their check boxes, a name no row holds sets nothing, a toggled box sets its option; the
// map packing turns a 1025 x 1025 16-bit height map into a map data file the terrain's own
// reader reads; a batch script is started only when it is a script of the batch folder.
#include "PanelImportPresets.h"
#include "PanelTools.h"
#include "ShadewrightState.h"
#include "Morvane_Terrain.h"
#include "QE_BaseTable.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_FilePackage.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_TextList.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

const wchar_t* const FIXTURE = L"ToolsFixture";

// The twenty values of a preset row, in the table's column order 2..21.
struct PresetRow {
    const char* Name;
    int         Values[20];
};

// A list of 28 tables whose last (id 27) holds the rows; the others are empty.
void LoadPresetTable(const std::vector<PresetRow>& rows)
{
    ReleaseBase();
    std::string list;
    for (int id = 0; id < IMPORT_PRESET_TABLE; id++) {
        list += "Empty.mvds\r\n";
    }
    list += "ImportPresets.mvds\r\n";
    std::string table = "ImportPresets 22\r\nRow Key";
    for (int c = 2; c <= 21; c++) {
        table += " V" + std::to_string(c);
    }
    table += "\r\n";
    for (size_t r = 0; r < rows.size(); r++) {
        table += std::to_string(r) + " " + rows[r].Name;
        for (int v : rows[r].Values) {
            table += " " + std::to_string(v);
        }
        table += "\r\n";
    }
    ASSERT_TRUE(WriteDataFile(std::wstring(FIXTURE) + L"\\Empty.mvds", "Empty 3 a b c\r\n"));
    ASSERT_TRUE(WriteDataFile(std::wstring(FIXTURE) + L"\\ImportPresets.mvds", table));
    ASSERT_TRUE(WriteDataFile(std::wstring(FIXTURE) + L"\\Presets.mvdb", list));
    LoadBaseList((std::wstring(FIXTURE) + L"\\Presets.mvdb").c_str());
    ASSERT_EQ(GetBaseRowCount(IMPORT_PRESET_TABLE), (int)rows.size());
}

// Field by field (the record has padding).
bool SameOptions(const ImportOptionSet& a, const ImportOptionSet& b)
{
    return memcmp(a.RotateAndNormals, b.RotateAndNormals, 4) == 0 && memcmp(a.MirrorAndTangents, b.MirrorAndTangents, 4) == 0 &&
           memcmp(a.FlipVertex, b.FlipVertex, 3) == 0 &&
           memcmp(a.BonePositionSigns, b.BonePositionSigns, sizeof(a.BonePositionSigns)) == 0 &&
           memcmp(a.BoneRotationSigns, b.BoneRotationSigns, sizeof(a.BoneRotationSigns)) == 0 &&
           memcmp(a.BoneScaleSigns, b.BoneScaleSigns, sizeof(a.BoneScaleSigns)) == 0;
}

class ToolsPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        ASSERT_NE(EditorPanel(EP_TOOLS), nullptr);
        GetEditorState().ToolsPanelFirstShow = 1;
        StoreImportOptions(ImportOptionSet());
    }
    void TearDown() override
    {
        ReleaseBase();
        DeleteTree(FIXTURE);
    }
    CGuiPanel* Tools() { return EditorPanel(EP_TOOLS); }
    CComboBox* Presets() { return Tools()->GetComboBox(L"COM_IMPORT_PRESET"); }
    void Choose(int entry)
    {
        FillImportPresetCombo();
        Presets()->SetSelectedIndex(entry);
        ApplyImportPreset();
    }
    bool Box(const wchar_t* key) { return Tools()->GetCheckBox(key)->Checked; }
};

// The boxes in the order the options are written: the eleven flags, then the nine signs.
const wchar_t* const BOXES[20] = {
    L"CHB_FLIPX", L"CHB_FLIPY", L"CHB_FLIPZ", L"CHB_MIRRORDIR", L"CHB_MIRRORTANX", L"CHB_MIRRORTANY", L"CHB_MIRRORTANZ",
    L"CHB_ROTX", L"CHB_FLIP_VERTEX_X", L"CHB_FLIP_VERTEX_Y", L"CHB_FLIP_VERTEX_Z", L"CHB_BONESCALEX", L"CHB_BONESCALEY",
    L"CHB_BONESCALEZ", L"CHB_BONEROTATIONX", L"CHB_BONEROTATIONY", L"CHB_BONEROTATIONZ", L"CHB_BONEPOSITIONX",
    L"CHB_BONEPOSITIONY", L"CHB_BONEPOSITIONZ",
};

// What a preset row gives, written out by hand: the options and the twenty boxes.
struct PresetCase {
    PresetRow Row;
    uint8_t   RotateAndNormals[4];             // rotate x, flip normal x, y, z
    uint8_t   MirrorAndTangents[4];            // mirror direction, mirror tangent x, y, z
    uint8_t   FlipVertex[3];
    float     Scale[3], Rotation[3], Position[3];
    int       Boxes[20];
};

TEST_F(ToolsPanelTest, APresetSetsTheTwentyOptionsAndTheirBoxes)
{
    const PresetCase cases[] = {
        { { "Zeros", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
          { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 }, { 1, 1, 1 }, { 1, 1, 1 },
          { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        // Each column lands in its own option: the flags one by one, the signs 1 - 2v.
        { { "Columns", { 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1 } },
          { 1, 1, 0, 1 }, { 0, 1, 0, 0 }, { 0, 1, 1 }, { -1, 1, 1 }, { 1, -1, 1 }, { 1, 1, -1 },
          { 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1 } },
        // Any non-zero flag is on; a sign of 2 gives -3 and a ticked box; -1 gives +3.
        { { "Large", { 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, -1 } },
          { 0, 1, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0 }, { -3, 1, 1 }, { 1, 1, 1 }, { 1, 1, 3 },
          { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
    };
    std::vector<PresetRow> rows;
    for (const PresetCase& c : cases) {
        rows.push_back(c.Row);
    }
    ASSERT_NO_FATAL_FAILURE(LoadPresetTable(rows));
    for (int i = 0; i < 3; i++) {
        const PresetCase& c = cases[i];
        for (const wchar_t* key : BOXES) {     // the opposite of every expected box first
            Tools()->GetCheckBox(key)->Checked = true;
        }
        Choose(i);
        const ImportOptionSet o = CurrentImportOptions();
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(o.RotateAndNormals[k], c.RotateAndNormals[k]) << c.Row.Name << " rotate/normal " << k;
            EXPECT_EQ(o.MirrorAndTangents[k], c.MirrorAndTangents[k]) << c.Row.Name << " mirror " << k;
        }
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(o.FlipVertex[k], c.FlipVertex[k]) << c.Row.Name << " vertex " << k;
            EXPECT_EQ(o.BoneScaleSigns[k], c.Scale[k]) << c.Row.Name << " scale " << k;
            EXPECT_EQ(o.BoneRotationSigns[k], c.Rotation[k]) << c.Row.Name << " rotation " << k;
            EXPECT_EQ(o.BonePositionSigns[k], c.Position[k]) << c.Row.Name << " position " << k;
        }
        for (int k = 0; k < 20; k++) {
            EXPECT_EQ(Box(BOXES[k]), c.Boxes[k] != 0) << c.Row.Name << " " << Narrow(BOXES[k]);
        }
    }
}

TEST_F(ToolsPanelTest, TheComboListsThePresetsInRowOrderAndTheFirstOfTwoEqualNamesApplies)
{
    ASSERT_NO_FATAL_FAILURE(LoadPresetTable({ { "Twice", { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
                                              { "Other", { 0 } },
                                              { "Twice", { 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } } }));
    FillImportPresetCombo();
    ASSERT_EQ(Presets()->ListBox.Rows.ElementNum(), 3u);
    EXPECT_EQ(Narrow(Presets()->ListBox.Rows[1]->Cells[0]->Text), "Other");
    Choose(2);                                 // the third entry's text finds the first row
    const ImportOptionSet o = CurrentImportOptions();
    EXPECT_EQ(o.RotateAndNormals[1], 1) << "flip normal x of row 0";
    EXPECT_EQ(o.RotateAndNormals[2], 0) << "flip normal y of row 2";
}

// A name that no row holds applies nothing: every option and box keeps what it had (it
// would otherwise turn every flag on and every sign to -1), and the miss is an Error! line.
TEST_F(ToolsPanelTest, ANameNoRowHoldsAppliesNothing)
{
    ASSERT_NO_FATAL_FAILURE(LoadPresetTable({ { "Maya", { 0 } } }));
    FillImportPresetCombo();
    Presets()->ListBox.SetRowText(0, L"maya");     // differs in case only
    Presets()->SetSelectedIndex(0);
    const ImportOptionSet before = CurrentImportOptions();
    DeleteFileW(L"TessaryLog.txt");
    ApplyImportPreset();
    EXPECT_TRUE(SameOptions(before, CurrentImportOptions()));
    EXPECT_FALSE(Box(L"CHB_FLIPX"));
    EXPECT_FALSE(Box(L"CHB_BONEPOSITIONX"));
    EXPECT_NE(ReadLogText().find("Error! GetFieldIdByKeyName(Wrong Base Link):<ImportPresets> (maya)"), std::string::npos);
    // No entry selected: nothing either, and no line.
    Presets()->ListBox.SelectedIndex = -1;
    ApplyImportPreset();
    EXPECT_TRUE(SameOptions(before, CurrentImportOptions()));
}

TEST_F(ToolsPanelTest, TheFirstShowingAppliesEntryZeroAndALaterOneKeepsTheOptions)
{
    ASSERT_NO_FATAL_FAILURE(LoadPresetTable({ { "First", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } } }));
    ShowToolsPanel();
    EXPECT_EQ(Presets()->ListBox.SelectedIndex, 0);
    EXPECT_EQ(CurrentImportOptions().FlipVertex[2], 1);
    EXPECT_EQ(CurrentImportOptions().BoneScaleSigns[0], -1.0f);
    StoreImportOptions(ImportOptionSet());
    HidePanel(EP_TOOLS);
    ShowToolsPanel();
    EXPECT_EQ(CurrentImportOptions().FlipVertex[2], 0) << "only the first showing applies the preset";
}

// A box the user toggles sets its option; a box that was only written does not.
TEST_F(ToolsPanelTest, AToggledBoxSetsItsOption)
{
    ShowPanel(EP_TOOLS);
    struct Case {
        const wchar_t* Key;
        bool           Checked;
    };
    for (const Case& c : { Case{ L"CHB_FLIP_VERTEX_Y", true }, Case{ L"CHB_FLIPY", false }, Case{ L"CHB_BONESCALEZ", false },
                           Case{ L"CHB_BONEROTATIONX", true } }) {
        CCheckBox* box = Tools()->GetCheckBox(c.Key);
        box->Checked = c.Checked;
        box->Toggled = true;
    }
    Tools()->GetCheckBox(L"CHB_MIRRORDIR")->Checked = false;   // written, not toggled
    UpdateToolsPanel();
    const ImportOptionSet o = CurrentImportOptions();
    EXPECT_EQ(o.FlipVertex[1], 1);
    EXPECT_EQ(o.RotateAndNormals[2], 0);
    EXPECT_EQ(o.BoneScaleSigns[2], 1.0f);
    EXPECT_EQ(o.BoneRotationSigns[0], -1.0f);
    EXPECT_EQ(o.MirrorAndTangents[0], 1) << "start value kept";
}

// Pack all for publish with the assemblies' box and save to temp, through the panel's own
// update: the text assembly is first made binary under "TempData\\", and that binary form is
// what the package holds (under "Data"), read back by the assembly loader from the package.
TEST_F(ToolsPanelTest, PackAllMakesTheAssembliesBinaryAndPacksThemFromTheTempTree)
{
    EnsureEngineRoot();
    ScratchFolder scratch(L"ToolsPackAll");
    MakeFolders(L"Data\\Models");
    {
        QE_Assembly a;
        a.FrustumRadius = 2.5f;
        wcscpy(a.KeyName, L"Hut");
        a.Dummies.AddValue(qeFloat3(7, 8, 9));
        ASSERT_EQ(0, QE_Assembly::SaveAssembly(&a, L"Data\\Models\\Hut.asb"));
        a.ReleaseAssemblyElements();
        a.Release();
    }
    const std::string text = ReadFileBytes(L"Data\\Models\\Hut.asb");
    ShowPanel(EP_TOOLS);
    for (const wchar_t* box : { L"CHB_SAVETOTEMP", L"CHB_BIN_ASB" }) {
        Tools()->GetCheckBox(box)->Checked = true;
    }
    Tools()->GetButton(L"BTN_DO_ALL_BIN")->Pressed = true;
    LogCapture log;
    UpdateToolsPanel();
    Tools()->GetButton(L"BTN_DO_ALL_BIN")->Pressed = false;
    EXPECT_TRUE(log.Contains("Pack all for publish completed"));
    EXPECT_EQ(text, ReadFileBytes(L"Data\\Models\\Hut.asb")) << "the data tree keeps its text";
    const std::string binary = ReadFileBytes(L"TempData\\Data\\Models\\Hut.asb");
    ASSERT_EQ(std::string("bin\0", 4), binary.substr(0, 4));
    EXPECT_EQ("", ReadFileBytes(L"Data\\Packages\\asb.zrpk"));

    QE_FilePackage package;
    ASSERT_TRUE(LoadPackageFile(L"TempData\\Data\\Packages\\asb.zrpk", &package));
    const QE_FilePackage::File* file = FindPackagedFile(&package, L"Data\\Models\\Hut.asb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(0, file->Mode);
    EXPECT_EQ(binary + std::string(1, '\0'), std::string(reinterpret_cast<const char*>(file->Data), (size_t)file->Size));
    QEngine->UseModOverride = 0;
    QEngine->UsePackages = 1;
    UnmountDataPackages();
    MountPackage(GetFilePackageList(), &package);
    DeleteFileW(L"Data\\Models\\Hut.asb");
    QE_Assembly back;
    EXPECT_EQ(0, QE_Assembly::LoadModelEntity(&back, L"Data\\Models\\Hut.asb", true, 0));
    EXPECT_EQ(1, back.LoadedFromBinary);
    ASSERT_EQ(1u, back.Dummies.ElementNum());
    EXPECT_FLOAT_EQ(8.0f, back.Dummies[0]->y);
    back.ReleaseAssemblyElements();
    back.Release();
    UnmountDataPackages();
}

// The tools panel's assembly conversions say "completed" only when every file was
// converted: a damaged binary assembly in the tree is reported as a failure.
TEST_F(ToolsPanelTest, AnAssemblyConversionThatLeavesADamagedFileSaysItFailed)
{
    EnsureEngineRoot();
    ScratchFolder scratch(L"ToolsAsbConversion");
    MakeFolders(L"Data\\Models");
    {
        QE_Assembly a;
        a.FrustumRadius = 2.5f;
        ASSERT_EQ(0, QE_Assembly::SaveAssembly(&a, L"Data\\Models\\Hut.asb"));
        a.ReleaseAssemblyElements();
        a.Release();
    }
    ShowPanel(EP_TOOLS);
    Tools()->GetCheckBox(L"CHB_SAVETOTEMP")->Checked = false;
    const struct {
        const wchar_t* Button;
        bool           Damaged;
        const char*    Said;
        const char*    NotSaid;
    } cases[] = {
        { L"BTN_ASBBATCHBIN", false, "Convert asb to binary completed", "Convert asb to binary failed" },
        { L"BTN_ASBBATCHTXT", true, "Error! Convert asb to text failed", "Convert asb to text completed" },
    };
    for (const auto& c : cases) {
        if (c.Damaged) {
            const std::string binary = ReadFileBytes(L"Data\\Models\\Hut.asb");
            ASSERT_EQ(std::string("bin\0", 4), binary.substr(0, 4));
            ASSERT_TRUE(WriteFileBytes(L"Data\\Models\\Hut.asb", binary.substr(0, binary.size() / 2)));
        }
        Tools()->GetButton(c.Button)->Pressed = true;
        LogCapture log;
        UpdateToolsPanel();
        Tools()->GetButton(c.Button)->Pressed = false;
        EXPECT_TRUE(log.Contains(c.Said)) << c.Said;
        EXPECT_FALSE(log.Contains(c.NotSaid)) << c.NotSaid;
    }
}

// ---------------------------------------------------------------------------------
// Map packing
// ---------------------------------------------------------------------------------

uint16_t Sample(int x, int y)
{
    if (x == 3 && y == 5) {
        return 65535;
    }
    if (x == HEIGHT_MAP_SIDE - 1 || y == HEIGHT_MAP_SIDE - 1) {
        return 4242;                           // the last row and column never reach the file
    }
    return (uint16_t)((x * 7 + y * 13) % 60000);
}

std::string HeightMapBytes(size_t size)
{
    std::string bytes((size_t)HEIGHT_MAP_BYTES, '\0');
    for (int y = 0; y < HEIGHT_MAP_SIDE; y++) {
        for (int x = 0; x < HEIGHT_MAP_SIDE; x++) {
            const uint16_t v = Sample(x, y);
            const size_t at = 2 * ((size_t)y * HEIGHT_MAP_SIDE + x);
            bytes[at] = (char)(v & 0xFF);
            bytes[at + 1] = (char)(v >> 8);
        }
    }
    bytes.resize(size);
    return bytes;
}

class MapPacking : public ::testing::Test {
protected:
    void SetUp() override { MakeFolders(L"PackMapFixture\\Map"); }
    void TearDown() override { DeleteTree(L"PackMapFixture"); }
};

TEST_F(MapPacking, AHeightMapBecomesTheMapDataTheTerrainReads)
{
    ASSERT_TRUE(WriteFileBytes(L"PackMapFixture\\Map\\HeightMap_1025x1025_16Bit.raw", HeightMapBytes((size_t)HEIGHT_MAP_BYTES)));
    ASSERT_TRUE(PackHeightMap(L"PackMapFixture\\Map"));
    const std::string file = ReadFileBytes(L"PackMapFixture\\Map\\MapData.mpd");
    ASSERT_EQ(file.size(), 4u + 4u * TERRAIN_MAP_WORDS);
    EXPECT_EQ(file.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    CMorvane_Terrain terrain;
    ASSERT_TRUE(terrain.ReadDataMap(L"PackMapFixture\\Map\\MapData.mpd"));
    int wrong = 0;
    for (int y = 0; y < TERRAIN_MAP_SIDE && wrong < 5; y++) {
        for (int x = 0; x < TERRAIN_MAP_SIDE && wrong < 5; x++) {
            const int32_t word = terrain.DataMap[y * TERRAIN_MAP_SIDE + x];
            if (word != (int32_t)Sample(x, y)) {
                ADD_FAILURE() << "cell " << x << "," << y << ": " << word << " not " << Sample(x, y);
                wrong++;
            }
        }
    }
    EXPECT_EQ(terrain.DataMap[5 * TERRAIN_MAP_SIDE + 3], 65535) << "widened without sign, upper bits 0";
}

// A short or missing height map is not packed: the previous map data file stays as it was.
TEST_F(MapPacking, AShortOrMissingHeightMapKeepsThePreviousMapData)
{
    const std::string previous = "previous map data";
    ASSERT_TRUE(WriteFileBytes(L"PackMapFixture\\Map\\MapData.mpd", previous));
    DeleteFileW(L"TessaryLog.txt");
    EXPECT_FALSE(PackHeightMap(L"PackMapFixture\\Map")) << "missing";
    for (size_t size : { (size_t)0, (size_t)2, (size_t)HEIGHT_MAP_BYTES - 1 }) {
        ASSERT_TRUE(WriteFileBytes(L"PackMapFixture\\Map\\HeightMap_1025x1025_16Bit.raw", HeightMapBytes(size)));
        EXPECT_FALSE(PackHeightMap(L"PackMapFixture\\Map")) << size << " bytes";
    }
    EXPECT_EQ(ReadFileBytes(L"PackMapFixture\\Map\\MapData.mpd"), previous);
    EXPECT_NE(ReadLogText().find("Error! PackMap"), std::string::npos);
}

TEST(MapFolderOfChosenPath, TheFolderIsThePathUpToItsLastBackslash)
{
    struct Case {
        const wchar_t* Chosen;
        const char*    Folder;
    };
    for (const Case& c : { Case{ L"Data\\Maps\\Dunmarrow\\Mask.bmp", "Data\\Maps\\Dunmarrow" }, Case{ L"Mask.bmp", "Mask.bmp" },
                           Case{ L"Data\\", "Data" }, Case{ L"", "" } }) {
        EXPECT_EQ(Narrow(MapFolderOfChosenPath(c.Chosen)), c.Folder) << Narrow(c.Chosen);
    }
}

// ---------------------------------------------------------------------------------
// Batch scripts
// ---------------------------------------------------------------------------------

class BatchScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeFolders(L"BatchFixture\\Scripts");
        ASSERT_TRUE(WriteFileBytes(L"BatchFixture\\Scripts\\Make Note.bat", "@echo ran> ran.txt\r\n@exit /b 7\r\n"));
        ASSERT_TRUE(WriteFileBytes(L"BatchFixture\\Scripts\\Other.cmd", "@exit /b 0\r\n"));
        ASSERT_TRUE(WriteFileBytes(L"BatchFixture\\Evil.bat", "@echo evil> evil.txt\r\n"));
    }
    void TearDown() override { DeleteTree(L"BatchFixture"); }
};

TEST_F(BatchScripts, OnlyAPlainScriptNameOfTheFolderIsAccepted)
{
    struct Case {
        const wchar_t* Entry;
        bool           Accepted;
    };
    const Case cases[] = {
        { L"Make Note.bat", true },  { L"Other.cmd", true },       { L"OTHER.CMD", true },
        { L"", false },               { L"Missing.bat", false },   { L"..\\Evil.bat", false },
        { L"Sub\\Other.cmd", false }, { L"Other.cmd&calc.exe", false }, { L"\"Other.cmd\"", false },
        { L"%PATH%.bat", false },     { L"Other.exe", false },     { L"Other", false },
        { L"Make\x0142Note.bat", false },  // outside 8 bits: refused, never narrowed to another name
    };
    for (const Case& c : cases) {
        std::wstring script, command;
        EXPECT_EQ(BuildBatchScriptCommand(c.Entry, L"BatchFixture\\Scripts", &script, &command), c.Accepted) << Narrow(c.Entry);
        if (c.Accepted) {
            EXPECT_EQ(command, L"cmd.exe /d /c \"" + script + L"\"");
            EXPECT_NE(script.find(L"BatchFixture\\Scripts\\"), std::wstring::npos);
        }
    }
}

TEST_F(BatchScripts, AScriptRunsInTheBatchFolderAndTheEditorWaitsForItsEnd)
{
    uint32_t code = 0;
    ASSERT_TRUE(RunBatchScript(L"Make Note.bat", L"BatchFixture\\Scripts", &code));
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(ReadFileBytes(L"BatchFixture\\Scripts\\ran.txt"), "ran\r\n");
    EXPECT_FALSE(RunBatchScript(L"..\\Evil.bat", L"BatchFixture\\Scripts", &code));
    EXPECT_EQ(ReadFileBytes(L"BatchFixture\\evil.txt"), "");
    EXPECT_EQ(ReadFileBytes(L"BatchFixture\\Scripts\\evil.txt"), "");
}

}   // namespace
