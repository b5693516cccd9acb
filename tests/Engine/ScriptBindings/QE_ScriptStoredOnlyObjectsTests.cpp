// Object statements that are read and stored but never act here: ship, structure, quest,
// captain's log, junkyard, script object, and the video, mine field, AI bot, random quest,
// ship weak point and world classes. What matters is the parsed record (compiled scripts
// keep it), the load-time lines for unknown names, and a run without effect.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Function id expected when a name table does not know the name. The record is still stored with
// this value, so a failed lookup can be told from a real id and from the 0 that the Create rows
// expect.
const uint16_t NoId = 0xFFFF;

// Fixture for two kinds of test: those that only parse a text and inspect its records, and those
// that run it and then read variables and the log. Both depend on starting with an empty log,
// because the checks count lines.
class ScriptStoredOnly : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        // The name is relative, so this removes the log in the current directory. The result is
        // ignored, since having no log yet is a normal start.
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
    }
    // Tests that run a script hold just the raw pointer from RunScriptText and do not delete it;
    // cleanup is left to this call.
    void TearDown() override { StopAndReleaseAllScript(); }

    // Reads the text without running it. The caller owns the result, so in a loop each parsed
    // script is destroyed at the end of its pass. The name passed here is the one the expected log
    // lines show in angle brackets.
    std::unique_ptr<CScriptSystem> Parse(const std::string& text) { return ParseScriptText(L"Stored.sal", text); }
    // Counts log lines equal to the whole given text; a line that merely contains it does not
    // count. The log is read again on each call, so the answer covers everything written since it
    // was last deleted.
    static int Count(const std::string& line)
    {
        const std::vector<std::string> lines = ReadLogLines();
        return (int)std::count(lines.begin(), lines.end(), line);
    }
};

const char* const ShipWrong = "Error! ScriptError: wrong Ship Function <%s> in line 0 in script <Stored.sal>!";

std::string With(const char* form, const std::string& name)
{
    std::string out(form);
    out.replace(out.find("%s"), 2, name);
    return out;
}

}   // namespace

// The function id each table gives, the record's access, part function and operand count,
// and the lines written while loading (each expected line exactly once, nothing else).
TEST_F(ScriptStoredOnly, NameTablesGiveTheirIds)
{
    struct Case {
        const char*              Text;
        uint16_t                 Code;
        // Number of the access word: 172 GetByKeyName, 173 GetPlayer, 175 GetParent, 176
        // CreateFromTemp, 177 Create, 178 GetObject. It is 0 for classes used without an access
        // word, and also when the word is refused, as with captainLog GetObject, where the
        // function after it is still looked up (AddLine gives 992).
        uint16_t                 Access;
        // Names are matched with their case: for a structure GetKeyname gives 10502 but GetKeyName
        // gives 2292. The forms that create something have no function name and expect 0.
        uint16_t                 Function;
        // Id of the second function in statements that address a part: "GetMesh 2 SetVisible 1"
        // stores 1514 as the function and 801 here, and a structure's light emitter gives the same
        // 801 for SetVisible. Signed, so that -1 can mean unchecked.
        int16_t                  Clause;       // -1: not checked
        // Operands stored, key included: "GetByKeyName Cog GetPosition x" has Cog and x, so 2.
        // GetParent takes a slot as well although no key is written, so "GetParent
        // AddItemToInventoryEx x" is also 2, while "scriptobject SetNearObject target" is 1.
        int                      ValueCount;   // -1: not checked
        // Complete error lines this statement must cause; empty means it loads without one. Some
        // unknown ship names cause two: GetJumpRange is reported by the getter branch and again by
        // the general line, whereas GetHPX gets the general line alone.
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        // Ship: the actor's names first, then its own ids (not the shared table's).
        { "ship GetByKeyName Cog GetReleaseDistance x ;", 19, 172, 10504, -1, 2, {} },
        { "ship GetByKeyName Cog GetKeyName x ;", 19, 172, 1423, -1, 2, {} },
        { "ship GetByKeyName Cog GetPosition x ;", 19, 172, 1429, -1, 2, {} },
        { "ship GetParent AddItemToInventoryEx x ;", 19, 175, 1627, -1, 2, {} },
        { "ship GetPlayer GetFireAtWillNpc ;", 19, 173, 1623, -1, 1, {} },
        { "ship GetObject SetKORVCombatSort ;", 19, 178, 1609, -1, 1, {} },
        { "ship GetByKeyName Cog GetMesh 2 SetVisible 1 ;", 19, 172, 1514, 801, 3, {} },
        { "ship GetByKeyName Cog GetJumpRange ;", 19, 172, NoId, -1, -1,
          { "Error! ProcessScriptObjectShipFunction Getter command not recognized: GetJumpRange", With(ShipWrong, "GetJumpRange") } },
        { "ship GetByKeyName Cog GetHPX ;", 19, 172, NoId, -1, -1, { With(ShipWrong, "GetHPX") } },
        { "ship GetByKeyName Cog Get ;", 19, 172, NoId, -1, -1,
          { "Error! ProcessScriptObjectShipFunction Getter command not recognized: Get", With(ShipWrong, "Get") } },
        { "ship GetByKeyName Cog SetUpDirection ;", 19, 172, NoId, -1, -1,
          { "Error! ProcessScriptObjectShipFunction Setter command not recognized: SetUpDirection", With(ShipWrong, "SetUpDirection") } },
        { "ship GetByKeyName Cog gethp ;", 19, 172, NoId, -1, -1, { With(ShipWrong, "gethp") } },
        { "ship GetByKeyName Cog GetHp ;", 19, 172, NoId, -1, -1, { With(ShipWrong, "GetHp") } },
        { "ship CreateFromTemp Cog a b ;", 19, 176, 0, -1, 3, {} },
        // Structure.
        { "structure GetByKeyName Keep GetKeyname x ;", 21, 172, 10502, -1, 2, {} },
        { "structure GetByKeyName Keep GetKeyName x ;", 21, 172, 2292, -1, 2, {} },
        { "structure GetByKeyName Keep GetLightEmitter 0 SetVisible 1 ;", 21, 172, 2388, 801, 3, {} },
        { "structure GetByKeyName Keep Delete ;", 21, 172, 2309, -1, 1, {} },
        { "structure GetByKeyName Keep SetVisitedTime ;", 21, 172, 2405, -1, 1, {} },
        { "structure GetParent CallEvent OnHP50 ;", 21, 175, 2324, 822, -1, {} },
        { "structure Create alpha beta gamma ;", 21, 177, 0, -1, 3, {} },
        { "structure GetParent Collapse ;", 21, 175, NoId, -1, -1,
          { "Error! ScriptError: wrong ProcessScriptObjectStructureFunction <Collapse> in line 0 in script <Stored.sal>!" } },
        // Quest and captain's log: the same three names have different ids in each.
        { "quest GetByKeyName Q1 SetStatus 2 ;", 86, 172, 1043, -1, 2, {} },
        { "quest GetByKeyName Q1 Exist x ;", 86, 172, 1045, -1, 2, {} },
        { "quest Create first second ;", 86, 177, 0, -1, 2, {} },
        { "quest GetByKeyName Q1 DeleteLog ;", 86, 172, NoId, -1, -1,
          { "Error! ScriptError:ProcessScriptObjectQuestFunction  wrong Function <DeleteLog> in line 0 in script <Stored.sal>!" } },
        { "captainLog GetByKeyName L1 Exist x ;", 47, 172, 994, -1, 2, {} },
        { "captainLog GetByKeyName L1 DeleteQuest ;", 47, 172, NoId, -1, -1,
          { "Error! ScriptError:ProcessScriptObjectCaptainLogFunction  wrong Function <DeleteQuest> in line 0 in script <Stored.sal>!" } },
        { "captainLog GetObject AddLine text ;", 47, 0, 992, -1, 1,
          { "Error! ScriptError <Stored.sal> captainLog wrong Object <GetObject> in line 0!" } },
        // Junkyard and script object.
        { "junkyard GetByKeyName yard AddSphere centre 50 ;", 30, 172, 2047, -1, 3, {} },
        { "junkyard GetByKeyName yard GetPosition p ;", 30, 172, 2040, -1, 2, {} },
        { "junkyard Create first second ;", 30, 177, 0, -1, 2, {} },
        { "junkyard GetParent Crush ;", 30, 175, NoId, -1, -1,
          { "Error! ScriptError: wrong ProcessScriptObjectJunkyardFunction <Crush> in line 0 in script <Stored.sal>!" } },
        { "scriptobject SetNearObject target ;", 67, 0, 1292, -1, 1, {} },
        { "scriptobject SetObjectByKeyName target ;", 67, 0, NoId, -1, -1,
          { "Error! ScriptError: wrong ProcessScriptObjectScriptObjectFunction <SetObjectByKeyName> in line 0 in script <Stored.sal>!" } },
        // The classes without effect.
        { "video GetByKeyName Intro Play ;", 76, 172, 2141, -1, 1, {} },
        { "video GetByKeyName Intro Rewind ;", 76, 172, NoId, -1, -1,
          { "Error! ScriptError: wrong ProcessScriptObjectVideoFunction <Rewind> in line 0 in script <Stored.sal>!" } },
        { "minefield GetByKeyName Field1 Generate ;", 78, 172, 2422, -1, 1, {} },
        { "minefield GetByKeyName Field1 Arm ;", 78, 172, NoId, -1, -1,
          { "Error! ScriptError: wrong ProcessScriptObjectMineFieldFunction <Arm> in line 0 in script <Stored.sal>!" } },
        { "aiboT GetCounterC x ;", 79, 0, 2598, -1, -1, {} },
        { "aiboT Active x ;", 79, 0, 2590, -1, -1, {} },
        { "aiboT GetActive x ;", 79, 0, NoId, -1, -1,
          { "Error! ScriptError: wrong ProcessScriptObjectAIBotFunction <GetActive> in line 0 in script <Stored.sal>!" } },
        { "randomQuest GetByKeyName A B GetActiveJobsNoInRadius x ;", 88, 172, 10214, -1, 3, {} },
        { "shipWeakpoint Aim x ;", 93, 0, NoId, -1, 2,
          { "Error! ScriptError: wrong ProcessScriptObjectShipWeakpoint <Aim> in line 0 in script <Stored.sal>!" } },
        { "world GetPosition x ;", 97, 0, NoId, -1, -1,
          { "Error! ScriptError: wrong ProcessScriptObjectWorldFunction <GetPosition> in line 0 in script <Stored.sal>!" } },
    };
    for (const Case& c : cases) {
        // Cleared for each case, since the counts below would otherwise include the errors of
        // earlier statements.
        DeleteFileW(L"TessaryLog.txt");
        auto s = Parse(std::string(c.Text) + "\n");
        // Guards the access to Commands[0]. It holds for the rejected names too: an unknown
        // function is reported, but its record is kept.
        ASSERT_GE(s->Commands.ElementNum(), 1u) << c.Text;
        const ScriptCommand& r = *s->Commands[0];
        EXPECT_EQ(c.Code, r.Code) << c.Text;
        EXPECT_EQ(c.Access, r.SubCode) << c.Text;
        EXPECT_EQ(c.Function, r.FunctionId) << c.Text;
        if (c.Clause >= 0) {
            EXPECT_EQ(c.Clause, r.Clause) << c.Text;
        }
        if (c.ValueCount >= 0) {
            EXPECT_EQ(c.ValueCount, r.ValueCount) << c.Text;
        }
        const std::vector<std::string> lines = ReadLogLines();
        // Tallies the lines containing "Error" anywhere. The total must match the expected number
        // and each expected line must occur once, so an extra or repeated error fails the case.
        // For GetJumpRange that means a total of 2, with each of its two lines found once.
        int errors = 0;
        for (const std::string& line : lines) {
            errors += line.find("Error") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ((int)c.Lines.size(), errors) << c.Text << "\n" << ReadLogText();
        for (const std::string& line : c.Lines) {
            EXPECT_EQ(1, Count(line)) << c.Text << ": " << line;
        }
    }
}

// Running them: ship and junkyard commands are reported as commands that do not exist,
// once for every time they are reached; all the others run silently and write nothing.
TEST_F(ScriptStoredOnly, RunningThemChangesNothing)
{
    // The loop runs for i from 0 to 9, so the junkyard statement is reached ten times. x starts at
    // 5, a value that an Exist answering 0 or 1 would overwrite, and "after" is set by the last
    // statement to show that the run got to the end.
    CScriptSystem* s = RunScriptText(L"Stored.sal",
                                     "int x = 5 ;\nint i = 0 ;\nfor i = 0 < 10 step 1\n junkyard GetByKeyName yard Exist x ;\nendfor\n"
                                     "ship GetByKeyName Cog Exist x ;\nstructure GetByKeyName Keep Exist x ;\nquest GetByKeyName Q1 Exist x ;\n"
                                     "captainLog GetByKeyName L1 Exist x ;\nscriptobject Exist x ;\nvideo GetByKeyName Intro Exist x ;\n"
                                     "minefield GetByKeyName Field1 Exist x ;\naiboT GetJobToDo x ;\nrandomQuest GetByKeyName A B Exist x ;\n"
                                     "shipWeakpoint Aim x ;\nworld Turn x ;\nradiationarea GetByKeyName Zone Exist x ;\nint after = 1 ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(5, ScriptIntOf(s, L"x"));
    EXPECT_EQ(1, ScriptIntOf(s, L"after"));
    EXPECT_EQ(10, Count("Error! Comand (30) not exist! 3 <Stored.sal>!")) << ReadLogText();
    EXPECT_EQ(1, Count("Error! Comand (19) not exist! 5 <Stored.sal>!")) << ReadLogText();
    EXPECT_EQ(0, Count("Warning! Script command"));
    const std::vector<std::string> lines = ReadLogLines();
    for (const std::string& line : lines) {
        // Any other class reported as not existing would carry its own code here and fail, which
        // is how the remaining statements are shown to be silent.
        if (line.find("not exist!") != std::string::npos) {
            EXPECT_TRUE(line.find("(30)") != std::string::npos || line.find("(19)") != std::string::npos) << line;
        }
    }
}

// Each class's name table answers by its own name, with the ids of its class only: the
// same name is a different id (or unknown) in another class.
TEST_F(ScriptStoredOnly, EachClassHasItsOwnNameTable)
{
    using Table = void (CScriptSystem::*)(ScriptCommand*, const wChar*);
    // Calls the lookups directly through member pointers, without parsing a statement. Wrong is
    // null where the name is known; otherwise it is the table name that the error line must
    // contain.
    const struct {
        Table          Lookup;
        const wchar_t* Name;
        uint16_t       Id;
        const char*    Wrong;   // the table named in the line for an unknown name
    } cases[] = {
        { &CScriptSystem::ProcessScriptObjectVideoFunction, L"Exist", 2145, nullptr },
        { &CScriptSystem::ProcessScriptObjectMineFieldFunction, L"Exist", 2423, nullptr },
        { &CScriptSystem::ProcessScriptObjectRandomQuestFunction, L"Exist", 10212, nullptr },
        { &CScriptSystem::ProcessScriptObjectAIBotFunction, L"Exist", NoId, "ProcessScriptObjectAIBotFunction" },
        { &CScriptSystem::ProcessScriptObjectAIBotFunction, L"GetCounterB", 2597, nullptr },
        { &CScriptSystem::ProcessScriptObjectAIBotFunction, L"SetCounterB", 2593, nullptr },
        { &CScriptSystem::ProcessScriptObjectAIBotFunction, L"GActive", NoId, "ProcessScriptObjectAIBotFunction" },
        { &CScriptSystem::ProcessScriptObjectVideoFunction, L"Generate", NoId, "ProcessScriptObjectVideoFunction" },
        { &CScriptSystem::ProcessScriptObjectMineFieldFunction, L"Play", NoId, "ProcessScriptObjectMineFieldFunction" },
        { &CScriptSystem::ProcessScriptObjectRandomQuestFunction, L"Pause", NoId, "ProcessScriptObjectRandomQuestFunction" },
        { &CScriptSystem::ProcessScriptObjectShipWeakpoint, L"Exist", NoId, "ProcessScriptObjectShipWeakpoint" },
        { &CScriptSystem::ProcessScriptObjectWorldFunction, L"Exist", NoId, "ProcessScriptObjectWorldFunction" },
    };
    CScriptSystem s;
    for (const auto& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        ScriptCommand command{};
        // Every expected id differs from 0, so a lookup that left the field untouched would fail
        // the check below.
        command.FunctionId = 0;
        (s.*c.Lookup)(&command, c.Name);
        EXPECT_EQ(c.Id, command.FunctionId) << c.Wrong;
        // For a known name the search text is just "Error!", which must be absent. For an unknown
        // one it is the start of the line up to "<", including the table's name, and must be
        // present, so a report naming another table does not pass.
        const std::string wrong = c.Wrong ? std::string("Error! ScriptError: wrong ") + c.Wrong + " <" : std::string("Error!");
        EXPECT_EQ(c.Wrong != nullptr, LogMentions(wrong)) << ReadLogText();
    }
}

// A drone statement's unknown function is reported once, when the script is read, however
// often it runs; running drone statements writes nothing, and a bare Create holds no slot.
TEST_F(ScriptStoredOnly, DroneStatementsAreReportedOnceAndRunSilently)
{
    CScriptSystem* s = RunScriptText(L"Stored.sal", "int n = 7 ;\ndrone GetByKeyName D1 Fly n ;\ndrone Create ;\nint i = 0 ;\n"
                                                    "for i = 0 < 3 step 1\n drone GetParent Hover n ;\nendfor\n"
                                                    "drone GetObject GetHP n ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(7, ScriptIntOf(s, L"n"));
    ASSERT_GE(s->Commands.ElementNum(), 3u);
    // The declaration of n takes command 0 and the Fly statement command 1, although its function
    // is unknown, so the bare Create is command 2.
    EXPECT_EQ(95, s->Commands[2]->Code);
    EXPECT_EQ(177, s->Commands[2]->SubCode);
    EXPECT_EQ(0, s->Commands[2]->ValueCount);
    EXPECT_EQ(1, Count("Error! ScriptError: wrong ProcessScriptObjectNPCDroneFunction <Fly> in line 1 in script <Stored.sal>!"));
    EXPECT_EQ(1, Count("Error! ScriptError: wrong ProcessScriptObjectNPCDroneFunction <Hover> in line 5 in script <Stored.sal>!"));
    int errors = 0;
    for (const std::string& line : ReadLogLines()) {
        errors += line.find("Error") != std::string::npos ? 1 : 0;
    }
    // The two errors are those for Fly and Hover. The total also shows that Create and GetHP cause
    // none, neither when read nor when run.
    EXPECT_EQ(2, errors) << ReadLogText();
}
