// The "building" statement on a small city of two buildings (position, footprint, cut
// scenes shown and hidden) and the "trading" statement reloading the traders' list.
#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_TradingList.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Runs short script texts against a hand-made city and checks what they leave behind: variables on
// the script's stacks, flags on the buildings, entries in the global trading list and lines in the
// log. SetUp puts the city into the game hooks, which is where the statements find it, and
// TearDown puts the earlier hooks back. The log is one file shared by all runs, so a check that a
// line is absent holds only if the log was deleted before the run.
class ScriptBuilding : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        // The base tables outlive a single test, so they are loaded only when none are there yet.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // A full copy of the hooks, taken before the city goes in, so that TearDown can undo any
        // change a test makes to them.
        Saved = GetScriptGameHooks();
        Buildings = new CContainer<CMVOrvaneProductionBuilding>;
        Hall = Buildings->Add(new CMVOrvaneProductionBuilding);
        Hall->Kind = KIND_PRODUCTION_BUILDING;
        Hall->Position = qeFloat3(10.0f, 2.0f, 20.0f);
        Hall->FootprintX = 3;
        Hall->FootprintZ = 2;
        Mill = Buildings->Add(new CMVOrvaneProductionBuilding);
        Mill->Kind = KIND_PRODUCTION_BUILDING;
        // Only the X footprint is set here. The mill's position and Z footprint stay as a new
        // building has them, and the GetParent case expects 0 and 1 for these.
        Mill->FootprintX = 5;
        // Cut scenes 0 and 2; entry 1 is empty.
        for (int i = 0; i < 3; i++) {
            CMVOrvaneBuildingCutScene* scene = i == 1 ? nullptr : new CMVOrvaneBuildingCutScene;
            if (scene) {
                scene->SceneVisible = 0;
            }
            // The null is added like any other entry, so the list has three entries and the second
            // real scene keeps index 2.
            Hall->CutScenes.Add(scene);
        }
        GetScriptGameHooks().Buildings = Buildings;
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        // The hooks must let go of the container before it is deleted below, or they would keep a
        // dangling pointer into the next test.
        GetScriptGameHooks() = Saved;
        delete Buildings;
        // The trading list is a global, so entries left by one test would still be counted in the
        // next.
        TradingList.Entries.DeleteAllPointers();
    }
    // Each text runs under the same file name, which is why the expected messages end in
    // Building.sal. The parent is passed as an untyped pointer to the object that runs the script.
    CScriptSystem* Run(const std::string& text, void* parent = nullptr) { return RunScriptText(L"Building.sal", text, parent); }
    static bool Logged(const std::string& line) { return LogHasLine(line); }
    static bool Mentions(const std::string& part) { return LogMentions(part); }
    // Gives the flags of scenes 0 and 2 in that order. Entry 1 is null and must not be read here.
    std::vector<uint8_t> Shown() const
    {
        return { Hall->CutScenes[0]->SceneVisible, Hall->CutScenes[2]->SceneVisible };
    }

    ScriptGameHooks                          Saved;
    CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;
    CMVOrvaneProductionBuilding*             Hall = nullptr;
    CMVOrvaneProductionBuilding*             Mill = nullptr;
};

}   // namespace

// The town hall is the first building; the parent form reaches the building that runs the
// script. Sizes go into ints or floats.
TEST_F(ScriptBuilding, ReadsPositionAndFootprint)
{
    struct Case {
        const char* Form;
        void*       Parent;
        float       Position;
        float       SizeX;
        int32_t     SizeY;
    } cases[] = {
        { "GetTownHall", nullptr, 2.0f, 3.0f, 2 },
        { "GetParent", nullptr, 0.0f, 5.0f, 1 },
    };
    cases[1].Parent = Mill;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Form);
        const std::string form = c.Form;
        // The starting values differ from every expected result, so a statement that wrote nothing
        // would fail the check. GetSizeX runs twice, once into a float and once into an int.
        CScriptSystem* s = Run("float3 p = 9.0 9.0 9.0 ;\nfloat x = 0.0 ;\nint y = 0 ;\nint xi = 0 ;\n"
                               "building " + form + " GetPosition p ;\nbuilding " + form + " GetSizeX x ;\n"
                               "building " + form + " GetSizeY y ;\nbuilding " + form + " GetSizeX xi ;\n",
                               c.Parent);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(c.Position, s->Float3Stack.Entries[s->Float3Stack.FindUsed(L"p")].Value.y);
        EXPECT_FLOAT_EQ(c.SizeX, s->FloatStack.Entries[s->FloatStack.FindUsed(L"x")].Value);
        // GetSizeY gives the footprint along Z: the hall's 3 by 2 footprint reads as X 3 and Y 2.
        EXPECT_EQ(c.SizeY, s->IntStack.Entries[s->IntStack.FindUsed(L"y")].Value);
        EXPECT_EQ((int32_t)c.SizeX, s->IntStack.Entries[s->IntStack.FindUsed(L"xi")].Value);
        // Comes after the last read through s, since the script is released here.
        StopAndReleaseAllScript();
    }
}

// Show and hide take an index into the hall's cut scenes; -1, an empty entry and an index
// past the list change nothing and log nothing.
TEST_F(ScriptBuilding, ShowsAndHidesCutScenes)
{
    struct Case {
        const char*          Statements;
        std::vector<uint8_t> Expected;
    } cases[] = {
        { "building GetTownHall ShowBuildingCutScene 0 ;", { 1, 0 } },
        { "building GetTownHall ShowBuildingCutScene 2 ;", { 0, 1 } },
        { "building GetTownHall ShowBuildingCutScene 2 ;\nbuilding GetTownHall HideBuildingCutScene 2 ;", { 0, 0 } },
        { "building GetTownHall ShowBuildingCutScene -1 ;\nbuilding GetTownHall ShowBuildingCutScene 1 ;\n"
          "building GetTownHall ShowBuildingCutScene 3 ;\nbuilding GetTownHall ShowBuildingCutScene 99 ;",
          { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Statements);
        DeleteFileW(L"TessaryLog.txt");
        // The hall is shared by all cases, so a scene shown by the previous case has to be hidden
        // again first.
        Hall->CutScenes[0]->SceneVisible = 0;
        Hall->CutScenes[2]->SceneVisible = 0;
        ASSERT_NE(Run(c.Statements), nullptr);
        EXPECT_EQ(c.Expected, Shown());
        EXPECT_FALSE(Mentions("Error!"));
        EXPECT_FALSE(Mentions("Warning!"));
        StopAndReleaseAllScript();
    }
}

// No building (by id, a parent that is no building, an empty city) warns; wrong operand
// types are reported; Create does nothing at all.
TEST_F(ScriptBuilding, MissingBuildingsAndWrongOperandsAreReported)
{
    // One statement can log two lines. GetParent without a parent and the unknown function Paint
    // therefore appear twice, once for each line.
    struct Case {
        const char* Statement;
        const char* Line;
    } cases[] = {
        { "building GetById 4 GetSizeX i ;", "Warning! ScriptError: ESC_Building point to NULL Line:3 (Building.sal)" },
        { "building GetParent GetSizeX i ;", "Error! ScriptError: GetParent ParentObjectPath is wrong type (Building.sal)" },
        { "building GetParent GetSizeX i ;", "Warning! ScriptError: ESC_Building point to NULL Line:3 (Building.sal)" },
        { "building GetTownHall GetPosition i ;", "Error! ScriptError: ESC_Building ESCRBU_GetPosition var1 is wrong type (3) (Building.sal)" },
        { "building GetTownHall GetSizeX p ;", "Error! ScriptError: ESC_Building ESCRBU_GetSizeX var1 is wrong type (3) (Building.sal)" },
        { "building GetTownHall GetSizeY w ;", "Error! ScriptError: ESC_Building ESCRBU_GetSizeY var1 is wrong type (3) (Building.sal)" },
        { "building GetTownHall ShowBuildingCutScene 0.0 ;", "Error! ScriptError: ESC_Building ESCRBU_ShowBuildingCutScene var1 is wrong type (3) (Building.sal)" },
        { "building GetTownHall HideBuildingCutScene w ;", "Error! ScriptError: ESC_Building ESCRBU_HideBuildingCutScene var1 is wrong type (3) (Building.sal)" },
        { "building GetTownHall Paint i ;", "Error! ScriptError: ESC_Building function not exist 65535 (Building.sal)" },
        { "building GetTownHall Paint i ;", "Error! ScriptError: wrong ProcessScriptBuildingFunction <Paint> in line 3 in script <Building.sal>!" },
        { "building Find GetSizeX i ;", "Error! ScriptError <Building.sal> event wrong Object <Find> in line 3!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Statement);
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Run(std::string("int i = 7 ;\nfloat3 p = 1.0 1.0 1.0 ;\nstr w = x ;\n") + c.Statement + "\n");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(Logged(c.Line)) << c.Line;
        // A refused or failed statement leaves its operand alone: i still holds the 7 it was
        // declared with.
        EXPECT_EQ(7, s->IntStack.Entries[s->IntStack.FindUsed(L"i")].Value);
        StopAndReleaseAllScript();
    }
    // The cases above logged ESC_Building lines, so the log is cleared before checking that Create
    // logs none.
    DeleteFileW(L"TessaryLog.txt");
    ASSERT_NE(Run("building Create 1 2 3 ;\n"), nullptr);
    EXPECT_FALSE(Mentions("ESC_Building"));
    // Only the hook is cleared. The fixture keeps its own pointer, through which TearDown still
    // deletes the container.
    GetScriptGameHooks().Buildings = nullptr;
    ASSERT_NE(Run("int i = 7 ;\nbuilding GetTownHall GetSizeX i ;\n"), nullptr);
    EXPECT_TRUE(Logged("Warning! ScriptError: ESC_Building point to NULL Line:1 (Building.sal)"));
}

// The trading list is emptied and read again from the list the key names; an unknown key
// leaves it empty.
TEST_F(ScriptBuilding, TradingReloadsTheList)
{
    int32_t lumber = GetFieldIdByColumn(TABLE_TRADING_RESOURCES, 1, L"Lumber");
    // The row is added only if the tables lack it, because a row added by an earlier run in the
    // same process is still there.
    if (lumber < 0) {
        const wChar* resource[3] = { L"0", L"Lumber", L"-" };
        lumber = AddBaseRow(TABLE_TRADING_RESOURCES, resource, 3);
    }
    ASSERT_GE(lumber, 0);
    ASSERT_TRUE(WriteFileBytes(L"Offers.trl", "Lumber 2.5\r\n"));
    // Column 1 holds the key that the script names, column 2 the file the offers are read from.
    const wChar* fields[3] = { L"0", L"ScriptOffers", L"Offers.trl" };
    const int32_t row = AddBaseRow(TABLE_TRADING_LISTS, fields, 3);
    ASSERT_GE(row, 0);
    ASSERT_NE(Run("trading LoadTradingList ScriptOffers ;\n"), nullptr);
    ASSERT_EQ(1u, TradingList.Entries.ElementNum());
    // An entry stores the resource's row number, not its name: "Lumber 2.5" becomes the row found
    // or added above with the value 2.5.
    EXPECT_EQ(lumber, TradingList.Entries[0]->Sort);
    EXPECT_FLOAT_EQ(2.5f, TradingList.Entries[0]->Value);
    EXPECT_EQ(row, TradingList.ListIndex);

    // Relies on the load above having left one entry, so that a count of 0 proves the list was
    // emptied.
    ASSERT_NE(Run("trading LoadTradingList NoSuchList ;\n"), nullptr);
    EXPECT_EQ(0u, TradingList.Entries.ElementNum());
    EXPECT_TRUE(Mentions("GetFieldId(Wrong Base Link)"));

    ASSERT_NE(Run("trading LoadTradingList ScriptOffers ;\ntrading LoadTradingList 3 ;\ntrading Reload x ;\n"), nullptr);
    EXPECT_EQ(1u, TradingList.Entries.ElementNum()) << "the wrong statements leave the list";
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Trade ETRA_LoadTradingList var0 is wrong type (1) (Building.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: wrong ProcessScriptTradeFunction <Reload> in line 2 in script <Building.sal>!"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Trade function not exist 65535 (Building.sal)"));
}
