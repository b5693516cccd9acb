// The statements of the space setting: the sector's answers from its empty current-sector
// record, the planet that is never found, and the encounter, objective, loot-drop and
// station statements read in full and silent when run.
#include "QE_ScriptSystem.h"
#include "QE_ScriptClassTables.h"
#include "QE_EngineGlobal.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <cwchar>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptSpaceObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        GetScriptCurrentSector() = ScriptCurrentSector();
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        GetScriptCurrentSector() = ScriptCurrentSector();
    }
    static CScriptSystem* Run(const std::string& text) { return RunScriptText(L"Space.sal", text); }
};

// Empty and zero from the record as it stands; a filled record is read back as it is.
TEST_F(ScriptSpaceObjects, TheSectorAnswersFromItsRecord)
{
    const std::string script = "str k = x ;\nint t = 7 ;\nint i = 7 ;\nint e = 7 ;\nint b = 7 ;\nfloat3 p = 1 2 3 ;\n"
                               "sector GetKeyName k ;\nsector GetTier t ;\nsector GetIsInterior i ;\n"
                               "sector IsPointInExcludeArea p e ;\nsector IsPointInBossArea p b ;\n";
    CScriptSystem* s = Run(script);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ScriptStrOf(s, L"k"), L"");
    for (const wchar_t* name : { L"t", L"i", L"e", L"b" }) {
        EXPECT_EQ(ScriptIntOf(s, name), 0);
    }
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();

    ScriptCurrentSector& sector = GetScriptCurrentSector();
    wcscpy(sector.KeyName, L"Vale");
    sector.Tier = 3;
    sector.Interior = 1;
    s = Run(script);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ScriptStrOf(s, L"k"), L"Vale");
    EXPECT_EQ(ScriptIntOf(s, L"t"), 3);
    EXPECT_EQ(ScriptIntOf(s, L"i"), 1);
    EXPECT_EQ(ScriptIntOf(s, L"b"), 0);
}

TEST_F(ScriptSpaceObjects, SectorBadInputIsReported)
{
    struct Case {
        const char* Statement;
        const char* Line;
    };
    const Case cases[] = {
        { "sector GetKeyName n ;", "Error! ScriptError: UpdateScriptSystemEngine_Sector ESCSEC_GetKeyName var1 is wrong type (2) Func:10600 (Space.sal)" },
        { "sector GetTier f ;", "Error! ScriptError: UpdateScriptSystemEngine_Sector ESCSEC_GetTier var1 is wrong type (2) Func:10603 (Space.sal)" },
        { "sector GetIsInterior f ;", "Error! ScriptError: UpdateScriptSystemEngine_Sector ESCSEC_GetIsInterior var1 is wrong type (2) Func:10614 (Space.sal)" },
        { "sector IsPointInExcludeArea n f ;", "Error! ScriptError: UpdateScriptSystemEngine_Sector ESCSEC_IsPointInExcludeArea var2 is wrong type (2) Func:10615 (Space.sal)" },
        { "sector IsPointInBossArea f n ;", "Error! ScriptError: UpdateScriptSystemEngine_Sector ESCSEC_IsPointInBossArea var1 wrong type or not init (2) (Space.sal)" },
        { "sector GetTotalBlueprints n ;", "Error! ScriptError: UpdateScriptSystemEngine_Sector function unrecognized (Space.sal) 10611" },
        { "sector GetWarp n ;", "Error! ScriptError: wrong ProcessScriptObjectSectorFunction <GetWarp> in line 2 in script <Space.sal>!" },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Run(std::string("int n = 7 ;\nfloat f = 7.0 ;\n") + c.Statement + "\n");
        ASSERT_NE(s, nullptr) << c.Statement;
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
    }
    // The boss area with a wrong point still answers 0, and says only the point's line.
    DeleteFileW(L"TessaryLog.txt");
    CScriptSystem* s = Run("int n = 7 ;\nfloat f = 7.0 ;\nsector IsPointInBossArea f n ;\n");
    EXPECT_EQ(ScriptIntOf(s, L"n"), 0);
    EXPECT_FALSE(LogMentions("var2")) << ReadLogText();
}

// No planet exists: Exist answers no silently, anything else reports the missing planet.
TEST_F(ScriptSpaceObjects, ThePlanetIsNeverFound)
{
    CScriptSystem* s = Run("int e = 7 ;\nbool b = true ;\nfloat f = 7.0 ;\nplanet GetByKeyName Mars Exist e ;\n"
                           "planet GetByKeyName Mars Exist b ;\nplanet GetParent Exist f ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ScriptIntOf(s, L"e"), 0);
    const int32_t b = s->BoolStack.FindUsed(L"b");
    ASSERT_GE(b, 0);
    EXPECT_EQ(s->BoolStack.Entries[b].Value, 0);
    EXPECT_FLOAT_EQ(ScriptFloatOf(s, L"f"), 7.0f);
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();

    s = Run("float3 p = 0 0 0 ;\nplanet GetParent GetPosition p ;\nplanet GetByKeyName Mars GetRadius p ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: Planets point to NULL!"));
    EXPECT_TRUE(LogHasLine("Error! ScriptError: ESO_GetByKeyName Planets point to NULL! (Mars)(Space.sal) (Func:2701)"));
}

// The silent classes: their tables give the ids, an unknown name is reported when read,
// and no statement of theirs changes a variable or says anything when run.
TEST_F(ScriptSpaceObjects, TheSilentClassesReadTheirNames)
{
    CScriptSystem* s = Run("int n = 7 ;\nencounter GetByKeyName E1 Exist n ;\nobjective GetByKeyName O1 GetEnabled n ;\n"
                           "loot GetByKeyName L1 AddCredits n ;\nstation GetByKeyName S1 GetStationSort n ;\n");
    ASSERT_NE(s, nullptr);
    const uint16_t ids[] = { 1249, 1136, 1901, 2537 };
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(s->Commands[i + 1]->FunctionId, ids[i]) << i;
    }
    EXPECT_EQ(ScriptIntOf(s, L"n"), 7);
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();

    s = Run("encounter GetByKeyName E1 Go ;\nobjective GetByKeyName O1 Go ;\nloot GetByKeyName L1 Go ;\n"
            "station GetByKeyName S1 Go ;\nplanet GetParent Go ;\n");
    ASSERT_NE(s, nullptr);
    const char* lines[] = {
        "Error! ScriptError: wrong ProcessScriptObjectEncounterFunction <Go> in line 0 in script <Space.sal>!",
        "Error! ScriptError:ProcessScriptObjectObjectiveFunction  wrong Function <Go> in line 1 in script <Space.sal>!",
        "Error! ScriptError: wrong ProcessScriptObjectLootDropFunction <Go> in line 2 in script <Space.sal>!",
        "Error! ScriptError: wrong ProcessScriptObjectStationFunction <Go> in line 3 in script <Space.sal>!",
        "Error! ScriptError: wrong ProcessScriptObjectPlanetsFunction <Go> in line 4 in script <Space.sal>!",
    };
    for (const char* line : lines) {
        EXPECT_TRUE(LogHasLine(line)) << line << "\n" << ReadLogText();
    }
}

// Anomaly, drone and props: their ids (the drone's and the props' own after the actor's
// shared names), their forms, an unknown name reported when read, and nothing when run.
TEST_F(ScriptSpaceObjects, AnomalyDroneAndPropsReadTheirNames)
{
    CScriptSystem* s = Run("int n = 7 ;\nanomaly GetByKeyName A1 WasScannedByPlayer n ;\ndrone GetByKeyName D1 GetRelativDistanceToPlayer n ;\n"
                           "drone Create ;\ndrone GetParent SetDroneMode n ;\nprops GetObject SetRotationFromParent n ;\n"
                           "drone Fly n ;\n");
    ASSERT_NE(s, nullptr);
    const struct { uint16_t Code, Access, Function; int32_t Count; } expected[] = {
        { 28, 172, 1728, 2 }, { 95, 172, 11203, 2 }, { 95, 177, 0, 0 }, { 95, 175, 11172, 2 }, { 70, 178, 1218, 2 },
    };
    for (uint32_t i = 0; i < 5; i++) {
        const ScriptCommand* c = s->Commands[i + 1];
        EXPECT_EQ(c->Code, expected[i].Code) << i;
        EXPECT_EQ(c->SubCode, expected[i].Access) << i;
        if (expected[i].Access != 177) {
            EXPECT_EQ(c->FunctionId, expected[i].Function) << i;
        }
        EXPECT_EQ(c->ValueCount, expected[i].Count) << i;
    }
    EXPECT_EQ(ScriptIntOf(s, L"n"), 7);
    // "Fly" is no access word: reported, and the next token is read as the function.
    EXPECT_TRUE(LogHasLine("Error! ScriptError: NPCDrone wrong Object <Fly> in line 6!")) << ReadLogText();
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectNPCDroneFunction <n> in line 6 in script <Space.sal>!"))
        << ReadLogText();
    EXPECT_FALSE(LogMentions("Error! ScriptError: wrong ProcessScriptObjectAnomalyFunction")) << ReadLogText();

    s = Run("anomaly GetParent Scan ;\nprops GetParent Burn ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectAnomalyFunction <Scan> in line 0 in script <Space.sal>!"));
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectPropsFunction <Burn> in line 1 in script <Space.sal>!"));
}

// The planet, station, drone and props tables try the shared actor names before their own:
// an actor name keeps its actor id there; the encounter, which has no actor, reports it.
TEST_F(ScriptSpaceObjects, ActorNamesComeFirstWhereTheClassIsAnActor)
{
    CScriptSystem* s = Run("int n = 7 ;\nplanet GetParent GetKeyname n ;\nstation GetByKeyName S1 SetReleaseDistance n ;\n"
                           "drone GetParent StopAllAnimationGraphs ;\nprops GetParent FinishAllAnimationGraphs ;\n"
                           "encounter GetByKeyName E1 GetKeyname n ;\n");
    ASSERT_NE(s, nullptr);
    const uint16_t ids[] = { 10502, 10503, 342, 343, 0xFFFF };
    for (uint32_t i = 0; i < 5; i++) {
        EXPECT_EQ(s->Commands[i + 1]->FunctionId, ids[i]) << i;
    }
    for (const char* table : { "Planets", "Station", "NPCDrone", "Props" }) {
        EXPECT_FALSE(LogMentions(std::string("wrong ProcessScriptObject") + table + "Function")) << table << "\n" << ReadLogText();
    }
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectEncounterFunction <GetKeyname> in line 5 in script <Space.sal>!"))
        << ReadLogText();
}

// The tutorial-hint statement: its four ids from slot 0, a misspelt name reported when
// read, and nothing at run time.
TEST_F(ScriptSpaceObjects, TutorialHintsReadTheirNames)
{
    CScriptSystem* s = Run("int n = 7 ;\ntutorialHint GetTutorialHintCounter n ;\ntutorialHint IncTutorialHintCounter ;\n"
                           "tutorialHint GetText n ;\ntutorialHint SetTutorialHintcounter n ;\n");
    ASSERT_NE(s, nullptr);
    const uint16_t ids[] = { 1800, 1802, 1803, 0xFFFF };
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(s->Commands[i + 1]->Code, 73) << i;
        EXPECT_EQ(s->Commands[i + 1]->FunctionId, ids[i]) << i;
    }
    EXPECT_EQ(s->Commands[1]->OperandType[0], ESVT_INT) << "operands from slot 0";
    EXPECT_EQ(ScriptIntOf(s, L"n"), 7);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectTutorialHintFunction <SetTutorialHintcounter> in line 4 in script <Space.sal>!"))
        << ReadLogText();
}

}   // namespace
