// Statements and script operations that small scripts show best: pointing the script at
// world objects, the accepted-only statements, texts of the text tables, the binding of
// operand names and literals, cloning, stopping every script, the cutscene pause and the
// error print.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_TextList.h"
#include "QE_String.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_World.h"
#include "TestFiles.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Writes short scripts to a file, loads them into the script pool, runs them against a small world
// and checks variables, script status and log lines. The world's objects are plain members of the
// fixture, and the world's lists receive bare pointers to them. Load leaves the script unstarted,
// so a test can set its fields by hand before the run, while Run loads and starts in one step. The
// pool, the waiting list, the global variables and the log outlive a single script, so tests
// release or clear them between cases. A script pointer must not be used after
// StopAndReleaseAllScript.
class ScriptStatements : public ::testing::Test {
protected:
    // The pool and the waiting list belong to the process and not to the fixture, so whatever an
    // earlier test left there is dropped first. The objects get key names because the scripts find
    // them by these.
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        GetScriptRegistry().ScriptSystemsList.ClearPointers();
        Previous = QEngine->World;
        QEngine->World = &World;
        Mill.SetKeyName(L"OldMill");
        World.RegisterScenery(&Mill);
        Mist.SetKeyName(L"ValleyMist");
        World.Nebulae.Add(&Mist);
        Belt.SetKeyName(L"BeltA");
        World.RegisterUniversalField(&Belt);
    }
    // The lists must let go of Mill, Mist and Belt, which are members and not heap objects. World
    // is declared first and is therefore destroyed last, after the three objects, so pointers left
    // in its lists would dangle by then.
    void TearDown() override
    {
        StopAndReleaseAllScript();
        GetScriptRegistry().ScriptSystemsList.ClearPointers();
        World.SceneryList.ClearPointers();
        World.Nebulae.ClearPointers();
        World.UniversalFields.ClearPointers();
        QEngine->World = Previous;
    }
    // Returns the pool entry of the loaded script, or null when loading failed. The checks are
    // EXPECT because ASSERT cannot be used in a function that returns a value, so callers have to
    // test the pointer themselves. Messages carry the file name, hence Cmd.sal in the expected
    // lines.
    static CScriptSystem* Load(const std::string& text, const wchar_t* name = L"Cmd.sal")
    {
        EXPECT_TRUE(WriteFileBytes(name, text));
        const int32_t id = LoadScriptSystemFromFile(name);
        EXPECT_GE(id, 0);
        return id >= 0 ? GetScriptPool()[(uint32_t)id] : nullptr;
    }
    // Starts at statement 0. Without noPause the call can return while the script still waits at a
    // pause; with it a pause is passed over.
    static CScriptSystem* Run(const std::string& text, bool noPause = false)
    {
        CScriptSystem* s = Load(text);
        if (s) {
            RunScriptSystem(s, 0, noPause);
        }
        return s;
    }
    // A missing variable fails the test here and returns -999999, a value no case expects, so the
    // caller's own comparison fails as well.
    static int32_t Int(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->IntStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no int variable";
        return i >= 0 ? s->IntStack.Entries[i].Value : -999999;
    }
    // Returns a copy of the text, which stays valid after the script is released.
    static std::wstring Str(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->StringStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no string variable";
        return i >= 0 ? s->StringStack.Entries[i].Value : L"?";
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }

    CMorvane_World      World;
    void*               Previous = nullptr;
    CMVScenery          Mill;
    QEActor             Mist;
    CZQRUniversalField  Belt;
};

}   // namespace

// "scriptparent" and "actionObject" point the script at the object of a kind and key
// name, clearing the old one first; the kinds without key names, unknown kinds and wrong
// operands leave the pointer empty with their messages.
TEST_F(ScriptStatements, ParentAndActionObjectPointAtWorldObjects)
{
    enum Target { None, MillObject, MistObject, BeltObject };
    struct Case {
        const char* What;
        const char* Text;                      // run after the pointers were set to the mill
        bool        Parent;                    // which pointer the statement sets
        Target      Expected;
        const char* Line;                      // logged, or null
    };
    // The kind is checked before the old pointer is cleared, the key after it. So a float as the
    // kind leaves the mill in place, while 12 as the key, or an unknown kind, ends with an empty
    // pointer. The bracketed number in the messages is the statement's index from 0, which is 1
    // where a float declaration comes first.
    const Case cases[] = {
        { "scenery by key", "scriptparent scenery OldMill ;\n", true, MillObject, nullptr },
        { "nebula by key", "scriptparent nebula ValleyMist ;\n", true, MistObject, nullptr },
        { "asteroid field by key", "scriptparent asteroidfield BeltA ;\n", true, BeltObject, nullptr },
        { "no scenery of that key", "scriptparent scenery Nowhere ;\n", true, None, nullptr },
        { "none", "scriptparent none ;\n", true, None, nullptr },
        { "planet", "scriptparent planet Terra ;\n", true, None, nullptr },
        { "an integer clears", "scriptparent 0 ;\n", true, None, nullptr },
        { "fleetVirtual", "scriptparent fleetVirtual Wing ;\n", true, None,
          "Error!! scriptparent fleetVirtual - fleetVirtual has no keyname, can't change parent" },
        { "unknown kind", "scriptparent windmill OldMill ;\n", true, None,
          "Error! ScriptError_UpdateScriptSystemEngine ESC_ScriptParent type is wrong (0) (Cmd.sal)" },
        { "key not a text", "scriptparent scenery 12 ;\n", true, None,
          "Error! ScriptError_UpdateScriptSystemEngine ESC_ScriptParent var1 is wrong type (0) (Cmd.sal)" },
        { "kind not a text", "float k = 1.5 ;\nscriptparent k OldMill ;\n", true, MillObject,
          "Error! ScriptError: ESC_ScriptParent var0 wrong type or not init (1) (Cmd.sal)" },
        { "action object by key", "actionObject nebula ValleyMist ;\n", false, MistObject, nullptr },
        { "action object, scenery", "actionObject scenery OldMill ;\n", false, MillObject, nullptr },
        { "action object cleared", "actionObject 0 ;\n", false, None, nullptr },
        { "action object, fleetVirtual is no kind of its", "actionObject fleetVirtual Wing ;\n", false, None,
          "Error! ScriptError_UpdateScriptSystemEngine ESC_ActionObjectActor type is wrong (0) (Cmd.sal)" },
        { "action object, kind not a text", "float k = 1.5 ;\nactionObject k OldMill ;\n", false, MillObject,
          "Error! ScriptError: ESC_ActionObjectActor var0 wrong type or not init (1) (Cmd.sal)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Load(c.Text);
        ASSERT_NE(nullptr, s);
        // Both pointers start at the mill, so a cleared one shows as null, and the one that the
        // statement does not set can be checked for staying the same.
        s->ScriptParent = &Mill;
        s->ActionObject = &Mill;
        RunScriptSystem(s, 0, false);
        // The belt is compared through its QEActor base: the address of a base part may differ
        // from that of the whole object, and a void pointer no longer carries the type needed to
        // adjust it.
        void* expected = c.Expected == MillObject ? (void*)&Mill
                         : c.Expected == MistObject ? (void*)&Mist
                         : c.Expected == BeltObject ? (void*)static_cast<QEActor*>(&Belt)
                                                    : nullptr;
        EXPECT_EQ(expected, c.Parent ? s->ScriptParent : s->ActionObject);
        EXPECT_EQ((void*)&Mill, c.Parent ? s->ActionObject : s->ScriptParent) << "the other pointer is left alone";
        if (c.Line) {
            EXPECT_TRUE(Logged(c.Line)) << c.Line;
        }
        // A reported operand does not abort the script, so the error cases reach the finished
        // status too.
        EXPECT_EQ(SCRIPT_STATUS_FINISHED, s->ScriptStatus);
        StopAndReleaseAllScript();
    }
}

// "globalevent" accepts three functions without effect, and the classes without an
// executor of their own ("station", "video") accept theirs; "freelanceMissions" always
// reports its function; none of them stops the run.
TEST_F(ScriptStatements, AcceptedOnlyStatementsReportTheRest)
{
    struct Case {
        const char* What;
        const char* Statement;
        const char* Line;                      // or null: nothing logged
    };
    // The tested statement has index 1, after the declaration of r. Function names are compared
    // with their case, so set is not Set. For freelanceMissions a name that the tables know, such
    // as Update, is reported by its number 305, while an unknown one, such as Start, is reported
    // by its text.
    const Case cases[] = {
        { "globalevent Set", "globalevent Set Harvest ;", nullptr },
        { "globalevent Reset", "globalevent Reset Harvest ;", nullptr },
        { "globalevent AddLog", "globalevent AddLog Harvest ;", nullptr },
        { "globalevent unknown", "globalevent Launch Harvest ;",
          "Error! ScriptError <Cmd.sal>: ESC_GloabalEvent function (Launch) not exist! LineNo:1" },
        { "globalevent case matters", "globalevent set Harvest ;",
          "Error! ScriptError <Cmd.sal>: ESC_GloabalEvent function (set) not exist! LineNo:1" },
        { "a station statement", "station GetByKeyName Harbour Open ;", nullptr },
        { "a video statement", "video GetByKeyName Intro Play ;", nullptr },
        { "freelanceMissions", "freelanceMissions Update 3 ;",
          "Error! ScriptError <Cmd.sal>: ESC_FreelanceMissions function (305) not exist! LineNo:1" },
        { "freelanceMissions, a name no table knows", "freelanceMissions Start 3 ;",
          "Error! ScriptError: wrong Function <Start> in line 1 in script <Cmd.sal>!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Run(std::string("int r = 1 ;\n") + c.Statement + "\nr = 2 ;\n");
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(2, Int(s, L"r")) << "the run goes on after the statement";
        const std::vector<std::string> log = ReadLogLines();
        if (c.Line) {
            EXPECT_GE(FindLine(log, c.Line), 0) << c.Line;
        } else {
            EXPECT_LT(FindLine(log, "Error"), 0);
        }
        StopAndReleaseAllScript();
    }
}

// "getFromTextBase" and "isExistInTextBase" read the text tables by key; only "misc" is a
// base name, another is reported and the key used all the same; wrong operands write
// nothing.
TEST_F(ScriptStatements, TextTableLookUps)
{
    // The key is stored whole, prefix included. The scripts write MISC_Greeting in full, and the
    // base name misc is not put in front of it.
    AddTextToList(&MainTextList, L"MISC_Greeting", L"Good morrow");
    struct Case {
        const char*    What;
        const char*    Text;
        const wchar_t* X;                      // the str x afterwards
        int32_t        N;                      // the int n afterwards
        const char*    Line;                   // logged, or null
    };
    // Operands count from the receiving variable: x or n is var0, the function var1, the base var2
    // and the key var3. A wrong base name does not stop the look-up, but an operand that is no
    // text does, so x stays old and n stays -1. isExistInTextBase writes to an int although its
    // statement begins with string: 1 for a key that is held, 0 for one that is not.
    const Case cases[] = {
        { "text of a key", "string x getFromTextBase misc MISC_Greeting ;", L"Good morrow", -1, nullptr },
        { "another base, looked up all the same", "string x getFromTextBase quests MISC_Greeting ;", L"Good morrow", -1,
          "Error! ScriptError: ESC_String getFromTextBase var2 wrong base(quests)! <Cmd.sal> line:2" },
        { "key not a text", "int k = 4 ;\nstring x getFromTextBase misc k ;", L"old", -1,
          "Error! ScriptError: ESC_String getFromTextBase var3 wrong type! <Cmd.sal> line:3" },
        { "base not a text", "int b = 4 ;\nstring x getFromTextBase b MISC_Greeting ;", L"old", -1,
          "Error! ScriptError: ESC_String getFromTextBase var2 wrong type! <Cmd.sal> line:3" },
        { "key held", "string n isExistInTextBase misc MISC_Greeting ;", L"old", 1, nullptr },
        { "key not held", "string n isExistInTextBase misc MISC_Nothing ;", L"old", 0, nullptr },
        { "another base, tested all the same", "string n isExistInTextBase lore MISC_Greeting ;", L"old", 1,
          "Error! ScriptError: ESC_String isExistInTextBase var2 wrong base(lore)! <Cmd.sal> line:2" },
        { "test key not a text", "int k = 4 ;\nstring n isExistInTextBase misc k ;", L"old", -1,
          "Error! ScriptError: ESC_String isExistInTextBase var3 wrong type! <Cmd.sal> line:3" },
        { "test base not a text", "int b = 4 ;\nstring n isExistInTextBase b MISC_Greeting ;", L"old", -1,
          "Error! ScriptError: ESC_String isExistInTextBase var2 wrong type! <Cmd.sal> line:3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        // The variables x and n are statements 0 and 1, so the look-up is 2, or 3 when the case
        // first declares an operand of its own.
        CScriptSystem* s = Run(std::string("str x = old ;\nint n = -1 ;\n") + c.Text + "\n");
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(std::wstring(c.X), Str(s, L"x"));
        EXPECT_EQ(c.N, Int(s, L"n"));
        if (c.Line) {
            EXPECT_TRUE(Logged(c.Line)) << c.Line;
        }
        StopAndReleaseAllScript();
    }
}

// Operand binding: a name is looked for on the int, float, bool, float3 and string stacks
// in that order; literals become constants of their own (one entry for a repeated one);
// what is nothing else is a string constant equal to its text.
TEST_F(ScriptStatements, OperandsBindToTheirStacks)
{
    // This script is built by hand, without a file: the stacks are filled directly, and the path
    // is set because the message for a bad slot prints it.
    CScriptSystem s;
    copywchar(L"Bind.sal", s.ScriptPath);
    s.StringStack.Owner = &s;
    s.IntStack.Set_variable_name(L"count", 3);
    s.FloatStack.Set_variable_name(L"rate", 0.5f);
    // The name "both" goes on the float stack before it goes on the int stack, yet the cases
    // expect the int 8. The order of the stacks decides, not the order in which the names were
    // added.
    s.FloatStack.Set_variable_name(L"both", 9.0f);
    s.IntStack.Set_variable_name(L"both", 8);
    s.BoolStack.Set_variable_name(L"flag", 1);
    s.Float3Stack.Set_variable_name(L"spot", qeFloat3(1.0f, 2.0f, 3.0f));
    s.StringStack.Set_variable_name(L"title", L"Reeve");
    struct Case {
        const wchar_t* Name;
        uint8_t        Type;
        const char*    Value;                  // the bound entry's value, written out
    };
    // A minus sign and a missing leading digit still give a number, so -.5 is the float -0.50. One
    // stray letter turns the whole into a text, as with 5x, and the bool words must be lower case,
    // so True is a text.
    const Case cases[] = {
        { L"count", ESVT_INT, "3" },     { L"rate", ESVT_FLOAT, "0.50" }, { L"both", ESVT_INT, "8" },
        { L"flag", ESVT_BOOL, "1" },     { L"spot", ESVT_FLOAT3, "1.00 2.00 3.00" },
        { L"title", ESVT_STR, "Reeve" }, { L"5", ESVT_INT, "5" },         { L"-12", ESVT_INT, "-12" },
        { L"5.5", ESVT_FLOAT, "5.50" },  { L"-.5", ESVT_FLOAT, "-0.50" }, { L"true", ESVT_BOOL, "1" },
        { L"false", ESVT_BOOL, "0" },    { L"5x", ESVT_STR, "5x" },       { L"True", ESVT_STR, "True" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name, c.Name + wcslen(c.Name)));
        ScriptCommand command;
        s.GetScriptVariable(&command, 4, c.Name, 2, true);
        ASSERT_EQ(c.Type, command.OperandType[2]);
        const int32_t i = command.OperandIndex[2];
        ASSERT_GE(i, 0);
        char value[96] = {};
        switch (c.Type) {
        case ESVT_INT: snprintf(value, sizeof value, "%d", (int)s.IntStack.Entries[i].Value); break;
        case ESVT_FLOAT: snprintf(value, sizeof value, "%0.2f", (double)s.FloatStack.Entries[i].Value); break;
        case ESVT_BOOL: snprintf(value, sizeof value, "%d", (int)s.BoolStack.Entries[i].Value); break;
        case ESVT_FLOAT3: {
            const qeFloat3 v = s.Float3Stack.Entries[i].Value;
            snprintf(value, sizeof value, "%0.2f %0.2f %0.2f", (double)v.x, (double)v.y, (double)v.z);
            break;
        }
        default: {
            const std::wstring text = s.StringStack.Entries[i].Value;
            snprintf(value, sizeof value, "%s", std::string(text.begin(), text.end()).c_str());
        }
        }
        EXPECT_STREQ(c.Value, value);
        // The value 255 marks a slot without an operand, the state in which a new command starts.
        EXPECT_EQ(255, command.OperandType[1]) << "only the asked slot is bound";
        // Another command and another slot show that the index belongs to the script's stack and
        // not to the command. For a literal such as 5 this means one shared constant, however
        // often it is written.
        ScriptCommand again;
        s.GetScriptVariable(&again, 4, c.Name, 0, true);
        EXPECT_EQ(i, again.OperandIndex[0]) << "a repeated name or literal binds the same entry";
    }
    // A slot outside the sixteen binds nothing; the string form binds texts only.
    DeleteFileW(L"TessaryLog.txt");
    // Valid slots run from 0 to 15, so 16 is the first one refused. The code 53 is there for the
    // message, which prints it. The slots must all remain unbound, so the refused operand did not
    // land in another one.
    ScriptCommand wide;
    wide.Code = 53;
    s.GetScriptVariable(&wide, 4, L"count", 16, true);
    EXPECT_TRUE(Logged("Error!!! GetScriptVariable Id:16 Command:53, Script<Bind.sal>"));
    for (int k = 0; k < SCRIPT_OPERANDS; k++) {
        EXPECT_EQ(255, wide.OperandType[k]);
    }
    // An int named count exists, but the string form passes over the other stacks and makes a
    // constant with the text count. For title it finds the string variable, so the value Reeve
    // comes back and not the name.
    ScriptCommand text;
    s.GetScriptStringVariable(&text, 4, L"count", 0);
    EXPECT_EQ(ESVT_STR, text.OperandType[0]);
    EXPECT_STREQ(L"count", s.StringStack.Entries[text.OperandIndex[0]].Value) << "a new string constant, not the int";
    s.GetScriptStringVariable(&text, 4, L"title", 1);
    EXPECT_STREQ(L"Reeve", s.StringStack.Entries[text.OperandIndex[1]].Value);
}

// A clone is a runnable copy of the statements, variables and control-flow state, with
// its own start values where the copy does not reach; the source is not changed, and a
// source that holds no script is copied with a message.
TEST_F(ScriptStatements, AClonedScriptRunsAsItsSource)
{
    // Loaded but not run. The loop adds 0, 1, 2 and 3, so a complete run must leave r at 6.
    CScriptSystem* source = Load("int r = 0 ;\nint i = 0 ;\nfor i = 0 < 4 step 1\n math r = r + i ;\nendfor\nstr w = wheat ;\n");
    ASSERT_NE(nullptr, source);
    // The source gets values that a fresh script would not have, so what the clone takes over can
    // be told from what it starts anew. Carried and IfDepth arrive as 41 and 2; the position, the
    // parent, the int slots and CanRelease do not.
    source->Position = qeFloat3(4.0f, 5.0f, 6.0f);
    source->ScriptParent = &Mill;
    source->ScriptVarInt[3] = 77;
    source->Carried[2] = 41;
    source->CanRelease = true;
    source->IfDepth = 2;
    CScriptSystem clone;
    EXPECT_EQ(0, clone.CloneScriptFromScript(source));
    EXPECT_TRUE(clone.Created);
    EXPECT_EQ(source->Commands.ElementNum(), clone.Commands.ElementNum());
    // Separate records matter: if the two scripts shared them, releasing or changing one would
    // reach into the other.
    EXPECT_NE(source->Commands[0], clone.Commands[0]) << "records of its own";
    EXPECT_STREQ(L"Cmd.sal", clone.ScriptPath);
    EXPECT_EQ(SCRIPT_STATUS_CLONED, clone.ScriptStatus);
    EXPECT_EQ(nullptr, clone.ScriptParent);
    EXPECT_FLOAT_EQ(0.0f, clone.Position.x);
    EXPECT_EQ(0, clone.ScriptVarInt[3]) << "the slots are not copied";
    EXPECT_FALSE(clone.CanRelease);
    EXPECT_FALSE(clone.Persistent);
    EXPECT_EQ(41, clone.Carried[2]);
    EXPECT_EQ(2, clone.IfDepth);
    EXPECT_EQ(source->IntStack.HighWater, clone.IntStack.HighWater);
    EXPECT_EQ(nullptr, clone.IntStack.Owner) << "a clone's stacks have no owner";
    // The copied depth of 2 was set by hand and matches no open "if" in the text, so it is put
    // back to 0 before the run.
    clone.IfDepth = 0;
    RunScriptSystem(&clone, 0, false);
    EXPECT_EQ(6, Int(&clone, L"r"));
    EXPECT_EQ(L"wheat", Str(&clone, L"w"));
    EXPECT_EQ(0, Int(source, L"r")) << "the source never ran";

    DeleteFileW(L"TessaryLog.txt");
    // Neither script was loaded, so Created is false in the source. Cloning still answers 0 and
    // marks the copy as created, so the return value does not reveal the empty source; the log
    // line does.
    CScriptSystem empty, copy;
    copywchar(L"Blank.sal", empty.ScriptPath);
    EXPECT_EQ(0, copy.CloneScriptFromScript(&empty));
    EXPECT_TRUE(Logged("Error! CloneScriptFromScript Created = false <Blank.sal>"));
    EXPECT_TRUE(copy.Created);
}

// Stopping every script sets each taken pool slot and each held script of the waiting list
// to idle and out of its run; a paused one is reported; the list keeps its entries, which
// the tick no longer resumes.
TEST_F(ScriptStatements, StopAllScriptsLeavesNothingToResume)
{
    // Both scripts are loaded through the file Cmd.sal in turn. Rewriting it does not disturb the
    // first one, which is already in the pool and has stopped before r = 1.
    CScriptSystem* paused = Run("int r = 0 ;\npause 1 ;\nr = 1 ;\n");
    CScriptSystem* finished = Run("int r = 5 ;\n");
    ASSERT_TRUE(WriteFileBytes(L"HeldWait.sal", "int r = 0 ;\npause 1 ;\nr = 1 ;\n"));
    CScriptPointer holder;
    ASSERT_TRUE(holder.CreateScriptAct(L"HeldWait.sal", nullptr));
    holder.RunScript();
    ASSERT_EQ(SCRIPT_STATUS_PAUSED, paused->ScriptStatus);
    // Two scripts are paused, yet the list has one entry: the held script is listed, while the
    // paused pool script is reached through the pool.
    ASSERT_EQ(1u, GetScriptRegistry().ScriptSystemsList.ElementNum());
    // The warning prints the pool index, which Load does not hand out, so the index is looked up
    // by the script's address.
    const int32_t pausedId = [&] {
        for (uint32_t i = 0; i < GetScriptPool().ElementNum(); i++) {
            if (GetScriptPool()[i] == paused) {
                return (int32_t)i;
            }
        }
        return -1;
    }();
    DeleteFileW(L"TessaryLog.txt");
    EXPECT_EQ(0, StopAllScripts());
    EXPECT_TRUE(Logged("Warning! StopAllScripts Script not finished ScriptId " + std::to_string(pausedId) + " <Cmd.sal>"));
    EXPECT_FALSE(Logged("Warning! StopAllScripts Script not finished ScriptId " + std::to_string(pausedId + 1)));
    for (CScriptSystem* s : { paused, finished, holder.Script }) {
        EXPECT_EQ(0, s->ScriptStatus);
        EXPECT_EQ(0, s->RunState);
    }
    EXPECT_EQ(1u, GetScriptRegistry().ScriptSystemsList.ElementNum()) << "the list keeps its entry";
    // A step of 5 exceeds the pause of 1, so both paused scripts would be due now if they still
    // counted as waiting. The delta is global and goes back to 0 afterwards, so that it does not
    // drive later updates.
    QEngine->GameDelta = 5.0f;
    UpdateWaitingScripts();
    QEngine->GameDelta = 0.0f;
    EXPECT_EQ(0, Int(paused, L"r")) << "never resumed";
    EXPECT_EQ(0, Int(holder.Script, L"r"));
    EXPECT_TRUE(paused->Created) << "the slot stays taken";
    GetScriptRegistry().ScriptSystemsList.ClearPointers();
    holder.ReleaseScriptAct();
}

// "cutScenePause" waits for a resume request, not for time; without pauses it does
// nothing.
TEST_F(ScriptStatements, CutscenePauseWaitsForItsRequest)
{
    // The script stops at statement 1 and remembers 2, the next one, as the place to resume.
    // Resuming at 1 would only run into the same pause again.
    CScriptSystem* s = Run("int r = 0 ;\ncutScenePause 0 ;\nr = 1 ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(SCRIPT_STATUS_WAITING, s->ScriptStatus);
    EXPECT_EQ(2, s->RunState);
    EXPECT_EQ(2, s->ResumeLine);
    QEngine->GameDelta = 100.0f;
    UpdateWaitingScripts();
    EXPECT_EQ(0, Int(s, L"r")) << "time does not end it";
    // The request takes effect in the next update and not at once. It is used up there, so another
    // pause needs a request of its own.
    s->ResumeRequest = true;
    UpdateWaitingScripts();
    QEngine->GameDelta = 0.0f;
    EXPECT_EQ(1, Int(s, L"r"));
    EXPECT_EQ(SCRIPT_STATUS_FINISHED, s->ScriptStatus);
    EXPECT_FALSE(s->ResumeRequest);
    DeleteFileW(L"TessaryLog.txt");
    // The restart begins at statement 0 and meets the pause again, so the script waits once more.
    // A start while it waits answers 0 as well, so the return value does not tell the two
    // situations apart; the warning in the log does.
    EXPECT_EQ(0, RunScriptSystem(s, 0, false)) << "a finished script starts again";
    EXPECT_EQ(SCRIPT_STATUS_WAITING, s->ScriptStatus);
    EXPECT_EQ(0, RunScriptSystem(s, 0, false));
    EXPECT_TRUE(Logged("Warning! RunScriptSystem <Cmd.sal> ScriptStatus <4> Paused script start again! Line:0"));
    StopAndReleaseAllScript();

    CScriptSystem* straight = Run("int r = 0 ;\ncutScenePause 0 ;\nr = 1 ;\n", true);
    ASSERT_NE(nullptr, straight);
    EXPECT_EQ(1, Int(straight, L"r"));
    EXPECT_EQ(SCRIPT_STATUS_FINISHED, straight->ScriptStatus);
}

// "PrintErrorMessageVar" writes its value groups whatever the debug switch, without a
// text of its own: three operands a group, the label, one unused operand and the value.
TEST_F(ScriptStatements, ErrorPrintWritesItsGroups)
{
    struct Case {
        const char* What;
        const char* Statement;
        const char* Line;
    };
    // The operand x is a placeholder: it is no variable, so it becomes a text constant, and it
    // does not show in the output. Floats are written with six decimals, so 2.5 gives 2.500000,
    // and the bool true is written as 1. Two groups follow each other without a separator.
    const Case cases[] = {
        { "an integer", "PrintErrorMessageVar Count x n ;", "Count<12>" },
        { "a float", "PrintErrorMessageVar Rate x f ;", "Rate<2.500000>" },
        { "a float3", "PrintErrorMessageVar At x v ;", "At<1.000000, 2.000000, 3.000000>" },
        { "a text", "PrintErrorMessageVar Name x t ;", "Name<Reeve>" },
        { "a bool", "PrintErrorMessageVar On x b ;", "On<1>" },
        { "two groups", "PrintErrorMessageVar Count x n Name x t ;", "Count<12>Name<Reeve>" },
    };
    QEngine->ScriptDebugMessages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        Run(std::string("int n = 12 ;\nfloat f = 2.5 ;\nfloat3 v = 1 2 3 ;\nstr t = Reeve ;\nbool b = true ;\n") + c.Statement + "\n");
        EXPECT_TRUE(Logged(c.Line)) << c.Line;
        StopAndReleaseAllScript();
    }
    // Five operands are one group: the fourth and fifth are left out.
    DeleteFileW(L"TessaryLog.txt");
    // The script is run first, so that its declarations have taken effect before a command built
    // by hand reads n.
    CScriptSystem* s = Load("int n = 12 ;\nstr t = Reeve ;\n");
    ASSERT_NE(nullptr, s);
    RunScriptSystem(s, 0, false);
    // Five operands hold one whole group, Count x n, and a rest of two without a value. Treating
    // Name and t as a group would mean reading a sixth operand, which is not bound.
    ScriptCommand five;
    five.Code = 16;
    five.ValueCount = 5;
    const wchar_t* names[] = { L"Count", L"x", L"n", L"Name", L"t" };
    for (int k = 0; k < 5; k++) {
        s->GetScriptVariable(&five, 2, names[k], k, false);
    }
    // The answer is the statement index that was passed in, 2, so printing does not move the run
    // to another statement.
    EXPECT_EQ(2, s->UpdateScriptSystemEngine(&five, 2, false));
    EXPECT_TRUE(Logged("Count<12>"));
    StopAndReleaseAllScript();

    // A line longer than its buffer is cut at 255 characters.
    DeleteFileW(L"TessaryLog.txt");
    // Uncut, the line would have 414 characters: 200 for the label and 7 for <12345>, twice. The
    // first group takes 207 of them, so 48 letters of the second label fit before the cut at 255.
    const std::string label(200, 'L');
    Run("int n = 12345 ;\nPrintErrorMessageVar " + label + " x n " + label + " x n ;\n");
    EXPECT_TRUE(Logged((label + "<12345>" + label).substr(0, 255)));
}

// The holders: no script for "N/A", an empty path, a missing or an empty file; a holder
// keeps what it holds against a second create and gives it up to a re-create; the
// parent and the held mark are set; a clone of an empty holder is empty.
TEST_F(ScriptStatements, HoldersTakeTheirScriptOnce)
{
    ASSERT_TRUE(WriteFileBytes(L"First.sal", "int r = 1 ;\n"));
    ASSERT_TRUE(WriteFileBytes(L"Second.sal", "int r = 2 ;\n"));
    ASSERT_TRUE(WriteFileBytes(L"Empty.sal", ""));
    // A file of this name left over from elsewhere would turn the missing-file case into a
    // successful load.
    DeleteFileW(L"Missing.sal");
    struct Case {
        const char*    What;
        const wchar_t* Path;
        bool           Holds;
        const char*    Line;                   // logged, or null: nothing logged
    };
    const Case cases[] = {
        { "no script", L"N/A", false, nullptr },
        { "empty path", L"", false, nullptr },
        { "missing file", L"Missing.sal", false, "Error!!! LoadScriptSystemFromFile NNN <Missing.sal>" },
        { "empty file", L"Empty.sal", false, nullptr },
        { "a script", L"First.sal", true, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        CScriptPointer holder;
        EXPECT_EQ(c.Holds, holder.CreateScriptAct(c.Path, &Mill));
        EXPECT_EQ(c.Holds, holder.Script != nullptr);
        // Empty.sal is left out of the silence check by the first letter of its path. A new case
        // that holds nothing and whose path begins with E would be left out as well.
        if (c.Line) {
            EXPECT_TRUE(Logged(c.Line)) << c.Line;
        } else if (!c.Holds && c.Path[0] != L'E') {
            EXPECT_TRUE(ReadLogLines().empty()) << "nothing logged";
        }
        if (holder.Script) {
            EXPECT_EQ((void*)&Mill, holder.Script->ScriptParent);
            EXPECT_TRUE(holder.Script->HeldByPointer);
            EXPECT_TRUE(holder.Script->Persistent);
        }
    }

    CScriptPointer holder;
    ASSERT_TRUE(holder.CreateScriptAct(L"First.sal", nullptr));
    CScriptSystem* first = holder.Script;
    // The answer true means that the holder has a script, not that the given path was loaded.
    // Second.sal is taken up later, by ReCreateScriptAct.
    EXPECT_TRUE(holder.CreateScriptAct(L"Second.sal", nullptr));
    EXPECT_EQ(first, holder.Script) << "a second create changes nothing";
    EXPECT_STREQ(L"First.sal", holder.Script->ScriptPath);
    ASSERT_TRUE(holder.ReCreateScriptAct(L"Second.sal", nullptr));
    EXPECT_STREQ(L"Second.sal", holder.Script->ScriptPath);
    holder.RunScript();
    EXPECT_EQ(2, Int(holder.Script, L"r"));

    // The clone first gets a script of its own, so the null after copying the empty holder shows
    // that cloning gives up what was held before, even when there is nothing to put in its place.
    CScriptPointer empty, clone;
    ASSERT_TRUE(clone.CreateScriptAct(L"First.sal", nullptr));
    clone.CloneScriptFromScriptAct(&empty, &Mill);
    EXPECT_EQ(nullptr, clone.Script) << "a clone of nothing holds nothing";
    // The source has already been run, and its copy can still be started and sets r to 2.
    // CloneScriptFromScript leaves the parent empty, whereas this form takes the parent as an
    // argument.
    clone.CloneScriptFromScriptAct(&holder, &Mill);
    ASSERT_NE(nullptr, clone.Script);
    EXPECT_EQ((void*)&Mill, clone.Script->ScriptParent);
    EXPECT_TRUE(clone.Script->HeldByPointer);
    clone.RunScript();
    EXPECT_EQ(2, Int(clone.Script, L"r"));
}

// A held script that waits in the list and is run to its end by another caller is
// reported, and it stays listed until its holder lets it go.
TEST_F(ScriptStatements, AListedScriptRunToItsEndIsReported)
{
    ASSERT_TRUE(WriteFileBytes(L"Wait.sal", "int r = 0 ;\npause 5 ;\nr = 1 ;\n"));
    CScriptPointer holder;
    ASSERT_TRUE(holder.CreateScriptAct(L"Wait.sal", nullptr));
    holder.RunScript();
    ASSERT_EQ(1u, GetScriptRegistry().ScriptSystemsList.ElementNum());
    DeleteFileW(L"TessaryLog.txt");
    // The direct call continues after the pause without any time having passed, so the script ends
    // outside the update that walks the waiting list.
    RunScriptSystem(holder.Script, holder.Script->ResumeLine, false);
    EXPECT_EQ(1, Int(holder.Script, L"r"));
    EXPECT_TRUE(Logged("Error! End of paused script <Wait.sal>"));
    EXPECT_EQ(1u, GetScriptRegistry().ScriptSystemsList.ElementNum());
    // The list keeps bare pointers, so the holder must take its script out when it lets it go.
    // Otherwise a later update would follow a pointer to a released script.
    holder.ReleaseScriptAct();
    EXPECT_EQ(0u, GetScriptRegistry().ScriptSystemsList.ElementNum()) << "the release takes it out of the list";
}

// Declarations from globals, loop counters after their loops, float slots and endfor
// without a loop: the int variables r and i afterwards (i -999 when not looked at).
TEST_F(ScriptStatements, LoopsAndDeclarationsLeaveTheirCounters)
{
    // Global variables are kept in the registry and not in a script. The dollar sign is part of
    // the name under which they are stored.
    GetScriptRegistry().GlobalVars.Int.Set_variable_name(L"$Harvest", 250);
    struct Case {
        const char* What;
        const char* Text;
        int32_t     R;
        int32_t     I;
        const char* Line;                      // logged, or null
    };
    // The counter is stepped before the loop is left: 0 < 3 gives three rounds and leaves i at 3,
    // and the loop from 5 runs no round but still ends at 6. Counting down adds 3, 2 and 1 to r
    // and stops at 0. Float slot 15 is accepted and 16 refused, and 7.9 read into an int is cut to
    // 7. Reading int slot 100 gives 0, which replaces the 4 in r.
    const Case cases[] = {
        { "declared from a global", "int r = $Harvest ;\n", 250, -999, nullptr },
        { "no such global: the text as a name", "int r = $Barley ;\n", 0, -999,
          "Error! ScriptError: ESC_InitVar ESVT_INT var4 wrong type or not init (0) (Cmd.sal) <$Barley>" },
        { "counter after its loop", "int r = 0 ;\nint i = 0 ;\nfor i = 0 < 3 step 1\n math r ++ ;\nendfor\n", 3, 3, nullptr },
        { "passed-over loop still steps once", "int r = 0 ;\nint i = 0 ;\nfor i = 5 < 3 step 1\n math r ++ ;\nendfor\n", 0, 6,
          nullptr },
        { "counting down", "int r = 0 ;\nint i = 0 ;\nfor i = 3 > 0 step -1\n math r = r + i ;\nendfor\n", 6, 0, nullptr },
        { "endfor without a loop", "int r = 1 ;\nendfor\nr = 2 ;\n", 2, -999, nullptr },
        { "float slot read into an int", "float f = 7.9 ;\nscriptvar SetValue float 15 f ;\nint r = 0 ;\nscriptvar GetValue float 15 r ;\n",
          7, -999, nullptr },
        { "float slot outside", "float f = 7.9 ;\nscriptvar SetValue float 16 f ;\nint r = 0 ;\n", 0, -999,
          "Error! ScriptError: ESC_ScriptVar set float Slot:16" },
        { "int slot 100 read quietly", "int r = 4 ;\nscriptvar GetValue int 100 r ;\n", 0, -999, nullptr },
        { "unknown slot kind", "int r = 0 ;\nscriptvar SetValue bool 1 r ;\n", 0, -999,
          "Error! ScriptError: ESC_ScriptVar ESF_SetValue var0 wrong <bool> (1) (Cmd.sal)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Run(c.Text);
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(c.R, Int(s, L"r"));
        if (c.I != -999) {
            EXPECT_EQ(c.I, Int(s, L"i"));
        }
        // The value -1 means that no loop is open. It has to hold after an endfor without a loop
        // too, so such a line must not lower the depth further.
        EXPECT_EQ(-1, s->ForDepth) << "every loop level closed";
        EXPECT_EQ(SCRIPT_STATUS_FINISHED, s->ScriptStatus);
        if (c.Line) {
            EXPECT_TRUE(Logged(c.Line)) << c.Line;
        }
        StopAndReleaseAllScript();
    }
}

// Comparisons with operands of the wrong types: each logs its own message; a wrong
// operand 0 makes the condition true, a wrong operand 1 counts as zero.
TEST_F(ScriptStatements, ComparisonsReportWrongOperands)
{
    struct Case {
        const char* What;
        const char* Condition;                 // the "if" line, statement 4
        int32_t     R;                         // 1 when the block ran
        const char* Line;
    };
    // The variables r, n, t and f take statements 0 to 3, so the condition is 4. A text as operand
    // 1 counts as zero against a number: with n = 4, n > t is 4 > 0 and true, while n < t and n ==
    // t are false. With the text t first and the int n second, both == and != come out true, so
    // one is not the opposite of the other there.
    const Case cases[] = {
        { "> text first", "if t > 2", 1, "Error! ScriptError: IfBigg Wrong type 0 in script ESC_IfLess! (Line:4) (Cmd.sal)" },
        { "> text second", "if n > t", 1, "Error! ScriptError: IfBigg Wrong type 1 in script ESVT_INT! (Line:4) (Cmd.sal)" },
        { "> float, text second", "if f > t", 1, "Error! ScriptError: IfBigg Wrong type 1 in script ESVT_FLOAT! (Line:4) (Cmd.sal)" },
        { "< text first", "if t < 2", 1, "Error! ScriptError: IfLess Wrong type 0 in script ESC_IfLess! (Line:4) (Cmd.sal) (3)" },
        { "< text second", "if n < t", 0, "Error! ScriptError: IfLess Wrong type 1 in script ESVT_INT! (Line:4) (Cmd.sal)" },
        { ">= text first", "if t >= 2", 1, "Error! ScriptError: ESC_IfBiggEqual Wrong type 0 in script (Line:4) (Cmd.sal) (3)" },
        { ">= float, text second", "if f >= t", 1,
          "Error! ScriptError: ESC_IfBiggEqual Wrong type (or variable 1 not defined) F in script <Cmd.sal> Line: 4 (3)!" },
        { "<= text second", "if n <= t", 0, "Error! ScriptError: ESC_IfLessEqual Wrong type 1 in script ESVT_INT! (Line:4) (Cmd.sal)" },
        { "== int, text second", "if n == t", 0,
          "Error! ScriptError: IfEqual Wrong type (or variable 1 not defined) D in script <Cmd.sal> Line: 4 (3)!" },
        { "== text, int second", "if t == n", 1, "Error! ScriptError: IfEqual string var1 Wrong type in script <Cmd.sal> Line: 4 (3) !" },
        { "!= int, text second", "if n != t", 1,
          "Error! ScriptError: ESC_IfNotEqual Wrong type (or variable 1 not defined) D in script <Cmd.sal> Line: 4 (3)!" },
        { "!= text, int second", "if t != n", 1, "Error! ScriptError: IfNotEqual string var1 Wrong type in script <Cmd.sal> Line: 4 (3) !" },
        { "the equal sign alone compares", "if n = 4", 1, nullptr },
        { "dollar-equal compares texts", "if t $== word", 1, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Run(std::string("int r = 0 ;\nint n = 4 ;\nstr t = word ;\n") + "float f = 4.0 ;\n" + c.Condition +
                               "\n r = 1 ;\nendif\n");
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(c.R, Int(s, L"r"));
        if (c.Line) {
            EXPECT_TRUE(Logged(c.Line)) << c.Line;
        } else {
            EXPECT_LT(FindLine(ReadLogLines(), "Error"), 0);
        }
        StopAndReleaseAllScript();
    }
}

// The timers between their updates: a hidden timer leaves the shown countdown as it was
// until it ends; a deleted timer runs no script and its times can still be set until the
// next update removes it; unknown names are reported only by the calls that read or
// change a timer.
TEST_F(ScriptStatements, TimersBetweenTheirUpdates)
{
    // The global $Rings is the trace that the script leaves: the name exists once it has run. The
    // end and cancel scripts share this file, so the trace shows that one of them ran but not
    // which.
    ASSERT_TRUE(WriteFileBytes(L"Ring.sal", "int $Rings = 1 ;\n"));
    ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;

    World.AddTimer(L"Bell", 2.0f, L"Ring.sal", L"Ring.sal");
    // 2.0 less 0.5 leaves 1.5 on the countdown. Once hidden, the timer itself goes on to 1.0 while
    // the countdown stays at 1.5. The last step of 1.0 ends the timer, and that sets the countdown
    // to 0 although the timer is hidden.
    World.TickScriptTimers(0.5f);
    EXPECT_FLOAT_EQ(1.5f, World.ShownTimerTime);
    World.ShowTimer(L"Bell", false);
    World.TickScriptTimers(0.5f);
    EXPECT_FLOAT_EQ(1.5f, World.ShownTimerTime) << "a hidden timer neither updates nor clears the countdown";
    EXPECT_FLOAT_EQ(1.0f, World.GetTimerTime(L"Bell"));
    World.TickScriptTimers(1.0f);
    EXPECT_FLOAT_EQ(0.0f, World.ShownTimerTime) << "it ends";
    EXPECT_GE(g.Int.FindUsed(L"$Rings"), 0) << "the end script ran";
    EXPECT_FALSE(World.GetTimerExist(L"Bell"));
    // The trace of the first timer must go, or the check on the second one would find $Rings and
    // take it for a script run by Gate.
    g.Clear();

    World.AddTimer(L"Gate", 4.0f, L"Ring.sal", L"Ring.sal");
    World.TickScriptTimers(1.0f);
    // Gate still had 3.0 left. Deletion clears the countdown at once but leaves the entry in the
    // list marked as finished, which is why the calls below can still reach it.
    World.DeleteTimer(L"Gate");
    EXPECT_FLOAT_EQ(0.0f, World.ShownTimerTime);
    EXPECT_TRUE(World.GetTimerExist(L"Gate")) << "a finished timer stays listed until the next update";
    // The remaining and the total time are set together, 9 for both, while Active and Finished
    // stay as the deletion left them.
    World.SetTimerTime(L"Gate", 9.0f);
    // The pointer is good until the next tick, which drops the finished timer from the list.
    ScriptTimer* gate = World.FindTimer(L"Gate");
    ASSERT_NE(nullptr, gate);
    EXPECT_FLOAT_EQ(9.0f, gate->TimeLeft);
    EXPECT_FLOAT_EQ(9.0f, gate->TotalTime);
    EXPECT_FALSE(gate->Active) << "setting the time does not start it again";
    EXPECT_TRUE(gate->Finished);
    World.CancelTimer(L"Gate");                 // inactive: no cancel script
    World.TickScriptTimers(1.0f);
    EXPECT_FALSE(World.GetTimerExist(L"Gate"));
    EXPECT_LT(g.Int.FindUsed(L"$Rings"), 0) << "neither the end nor the cancel script ran";

    // The whole log is compared with two lines, so CancelTimer and DeleteTimer must have written
    // nothing about the unknown name.
    DeleteFileW(L"TessaryLog.txt");
    World.SetTimerTime(L"Nowhere", 1.0f);
    World.ShowTimer(L"Nowhere", true);
    World.CancelTimer(L"Nowhere");
    World.DeleteTimer(L"Nowhere");
    const std::vector<std::string> expected = { "Error! SetTimerTime TimerNotExist <Nowhere>", "Error! ShowTimer TimerNotExist <Nowhere>" };
    EXPECT_EQ(expected, ReadLogLines());
}
