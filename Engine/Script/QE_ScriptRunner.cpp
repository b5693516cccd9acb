// The statement runner: control flow (comparisons with their if and && forms, else and
// endif over eight levels, the pass-over of a loop body, pauses, sub-scripts, exit) and
// every other statement handed to the engine command executor.

#include "QE_ScriptSystem.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cstring>
#include <cwchar>

namespace {

// Runs a script's commands in order, working through if, else and endif itself and passing other
// statements to the engine executor, which returns the line to go on from. RunScriptSystem is the
// entry point and counts nested runs of one script; RunScriptSteps walks the lines and asks
// Evaluate for the outcome of comparisons. If and loop levels live on the script object, so a
// paused run can continue from ResumeLine. RunSubScript starts a child through the same entry
// point, which makes the runner recursive. Callers learn how a run ended from ScriptStatus and
// RunState, not from the return value.
const uint16_t CODE_IF_BIGG = 2, CODE_IF_LESS = 3, CODE_IF_EQUAL = 4, CODE_IF_BIGG_EQUAL = 5, CODE_IF_LESS_EQUAL = 6,
               CODE_IF_NOT_EQUAL = 7, CODE_ELSE = 8, CODE_ENDIF = 9, CODE_FOR = 10, CODE_ENDFOR = 11, CODE_PAUSE = 17, CODE_SCRIPT = 18,
               CODE_EXIT = 65, CODE_CUTSCENE_PAUSE = 89, CODE_SCRIPT_CAN_RELEASE = 100;

// Relies on the comparison codes being consecutive, 2 to 7. A comparison with a code outside that
// range would open no If level and would go to the engine executor.
bool IsComparison(uint16_t code) { return code >= CODE_IF_BIGG && code <= CODE_IF_NOT_EQUAL; }

// Operand 1 converted to operand 0's kind; false (with the value neutral) for another type.
bool Operand1AsInt(const CScriptSystem* s, const ScriptCommand* c, int32_t* v)
{
    *v = 0;
    return s->ReadInt(c, 1, v);
}
bool Operand1AsFloat(const CScriptSystem* s, const ScriptCommand* c, float* v)
{
    *v = 0.0f;
    return s->ReadFloat(c, 1, v);
}

// The ordering comparisons: ">" "<" ">=" "<=".
bool Ordered(uint16_t code, float a, float b)
{
    switch (code) {
    case CODE_IF_BIGG: return a > b;
    case CODE_IF_LESS: return a < b;
    case CODE_IF_BIGG_EQUAL: return a >= b;
    default: return a <= b;
    }
}
// Compares as integers throughout. Going through Ordered would round to float, where 16777217 and
// 16777216 are the same number and > between them would turn false.
bool OrderedInt(uint16_t code, int32_t a, int32_t b)
{
    switch (code) {
    case CODE_IF_BIGG: return a > b;
    case CODE_IF_LESS: return a < b;
    case CODE_IF_BIGG_EQUAL: return a >= b;
    default: return a <= b;
    }
}

// The formats differ in the number and order of their arguments, so the flags must be kept in step
// with the strings. Type0HasType adds the type as a third argument after line and path. A mismatch
// would make the formatter take an integer for a string pointer or fetch an argument that was not
// passed.
struct OrderMessages {
    const wChar* Type0;
    bool         Type0HasType;
    const wChar* Int1;
    const wChar* Float1;
    bool         Float1PathFirst;              // ">=" quotes path, line and the type for a float
};

const OrderMessages& MessagesOf(uint16_t code)
{
    static const OrderMessages bigg = { L"Error! ScriptError: IfBigg Wrong type 0 in script ESC_IfLess! (Line:%d) (%s)", false,
                                        L"Error! ScriptError: IfBigg Wrong type 1 in script ESVT_INT! (Line:%d) (%s)",
                                        L"Error! ScriptError: IfBigg Wrong type 1 in script ESVT_FLOAT! (Line:%d) (%s)", false };
    static const OrderMessages less = { L"Error! ScriptError: IfLess Wrong type 0 in script ESC_IfLess! (Line:%d) (%s) (%d)", true,
                                        L"Error! ScriptError: IfLess Wrong type 1 in script ESVT_INT! (Line:%d) (%s)",
                                        L"Error! ScriptError: IfLess Wrong type 1 in script ESVT_FLOAT! (Line:%d) (%s)", false };
    static const OrderMessages biggEqual = {
        L"Error! ScriptError: ESC_IfBiggEqual Wrong type 0 in script (Line:%d) (%s) (%d)", true,
        L"Error! ScriptError: ESC_IfBiggEqual Wrong type 1 in script ESVT_INT! (Line:%d) (%s)",
        L"Error! ScriptError: ESC_IfBiggEqual Wrong type (or variable 1 not defined) F in script <%s> Line: %d (%d)!", true
    };
    static const OrderMessages lessEqual = {
        L"Error! ScriptError: ESC_IfLessEqual Wrong type 0 in script ESC_IfLess! (Line:%d) (%s)", false,
        L"Error! ScriptError: ESC_IfLessEqual Wrong type 1 in script ESVT_INT! (Line:%d) (%s)",
        L"Error! ScriptError: ESC_IfLessEqual Wrong type 1 in script ESVT_FLOAT! (Line:%d) (%s)", false
    };
    switch (code) {
    case CODE_IF_BIGG: return bigg;
    case CODE_IF_LESS: return less;
    case CODE_IF_BIGG_EQUAL: return biggEqual;
    default: return lessEqual;
    }
}

// Operand 0 alone chooses between the int and the float comparison and operand 1 is converted to
// follow it, so a mixed test is not symmetrical. A failed read of operand 1 is logged and the test
// still runs with the neutral value.
bool EvaluateOrdered(CScriptSystem* s, const ScriptCommand* c, int32_t line)
{
    const OrderMessages& m = MessagesOf(c->Code);
    const uint8_t type0 = c->OperandType[0];
    if (type0 == ESVT_INT) {
        int32_t a = 0, b = 0;
        s->ReadInt(c, 0, &a);
        if (!Operand1AsInt(s, c, &b)) {
            LogMessage(m.Int1, line, s->ScriptPath);
        }
        return OrderedInt(c->Code, a, b);
    }
    if (type0 == ESVT_FLOAT) {
        float a = 0.0f, b = 0.0f;
        s->ReadFloat(c, 0, &a);
        if (!Operand1AsFloat(s, c, &b)) {
            if (m.Float1PathFirst) {
                LogMessage(m.Float1, s->ScriptPath, line, (int)c->OperandType[1]);
            } else {
                LogMessage(m.Float1, line, s->ScriptPath);
            }
        }
        return Ordered(c->Code, a, b);
    }
    if (m.Type0HasType) {
        LogMessage(m.Type0, line, s->ScriptPath, (int)type0);
    } else {
        LogMessage(m.Type0, line, s->ScriptPath);
    }
    // With an operand 0 that is neither int nor float the condition counts as true, so the guarded
    // branch runs after the message.
    return true;
}

// "==" (equal true) and "!=" (equal false): the outcome of the test; an operand 0 of no
// comparable type makes the condition true.
bool EvaluateEquality(CScriptSystem* s, const ScriptCommand* c, int32_t line, bool equal)
{
    const uint8_t type0 = c->OperandType[0], type1 = c->OperandType[1];
    const wChar* path = s->ScriptPath;
    auto message1 = [&](const wChar* eq, const wChar* ne) {
        LogMessage(equal ? eq : ne, path, line, (int)type1);
    };
    switch (type0) {
    case ESVT_INT: {
        int32_t a = 0, b = 0;
        s->ReadInt(c, 0, &a);
        if (!Operand1AsInt(s, c, &b)) {
            message1(L"Error! ScriptError: IfEqual Wrong type (or variable 1 not defined) D in script <%s> Line: %d (%d)!",
                     L"Error! ScriptError: ESC_IfNotEqual Wrong type (or variable 1 not defined) D in script <%s> Line: %d (%d)!");
        }
        // One expression serves both tests. With 5 and 5, a == b is true, so the == test gives
        // true and the != test gives false; with 5 and 6 both results flip.
        return (a == b) == equal;
    }
    case ESVT_FLOAT: {
        float a = 0.0f, b = 0.0f;
        s->ReadFloat(c, 0, &a);
        if (!Operand1AsFloat(s, c, &b)) {
            message1(L"Error! ScriptError: IfEqual Wrong type (or variable 1 not defined) F in script <%s> Line: %d (%d)!",
                     L"Error! ScriptError: ESC_IfNotEqual Wrong type (or variable 1 not defined) F in script <%s> Line: %d (%d)!");
        }
        // The comparison is exact, without tolerance: 0.1f added up ten times gives about
        // 1.0000001, which is not equal to 1.0f.
        return equal ? (a == b) : (a != b);
    }
    case ESVT_BOOL: {
        uint8_t a = 0, b = 0;
        s->ReadBool(c, 0, &a);
        // The raw bytes are compared, so 1 and 2 count as unequal although both are non-zero.
        // After a failed read b is put back to 0, whatever the read left in it.
        if (!s->ReadBool(c, 1, &b)) {
            b = 0;
            message1(L"Error! ScriptError: IfEqual Wrong type (or variable 1 not defined) B in script <%s> Line: %d (%d)!",
                     L"Error! ScriptError: ESC_IfNotEqual Wrong type (or variable 1 not defined) B in script <%s> Line: %d (%d)!");
        }
        return (a == b) == equal;
    }
    case ESVT_FLOAT3: {
        qeFloat3 a, b;
        s->ReadFloat3(c, 0, &a);
        if (!s->ReadFloat3(c, 1, &b)) {
            b = qeFloat3(0.0f, 0.0f, 0.0f);
            message1(L"Error! ScriptError: IfEqual Wrong type (or variable 1 not defined)  F3 in script <%s> Line: %d (%d)!",
                     L"Error! ScriptError: IfNotEqual Wrong type (or variable 1 not defined) C in script <%s> Line: %d (%d)!");
        }
        const bool same = a.x == b.x && a.y == b.y && a.z == b.z;
        return equal ? same : !(a.x == b.x) || !(a.y == b.y) || !(a.z == b.z);
    }
    case ESVT_STR: {
        // Unlike the number cases, a second operand of another type ends the test at once, and the
        // condition counts as true for == and != alike.
        if (type1 != ESVT_STR) {
            LogMessage(equal ? L"Error! ScriptError: IfEqual string var1 Wrong type in script <%s> Line: %d (%d) !"
                             : L"Error! ScriptError: IfNotEqual string var1 Wrong type in script <%s> Line: %d (%d) !",
                       path, line, (int)type0);
            return true;
        }
        const wChar* a = s->ReadString(c, 0);
        const wChar* b = s->ReadString(c, 1);
        const bool same = CompareWchar(a, b);
        return same == equal;
    }
    default:
        if (equal) {
            LogMessage(L"Error! ScriptError: IfEqual Wrong type (or variable 0 not defined) in script <%s> Line: %d (%d) !", path,
                       line, (int)type0);
        } else {
            LogMessage(L"Error! ScriptError: ESC_IfNotEqual Wrong type in script <%s> Line: %d (%d) (%d)!", path, line,
                       (int)type0, (int)type1);
        }
        return true;
    }
}

bool Evaluate(CScriptSystem* s, const ScriptCommand* c, int32_t line)
{
    switch (c->Code) {
    case CODE_IF_EQUAL: return EvaluateEquality(s, c, line, true);
    case CODE_IF_NOT_EQUAL: return EvaluateEquality(s, c, line, false);
    default: return EvaluateOrdered(s, c, line);
    }
}

// The file name without folder and extension.
bool IsEndCutsceneScript(const wChar* path)
{
    const wChar* name = path;
    for (const wChar* c = path; *c; c++) {
        if (*c == L'\\' || *c == L'/') {
            name = c + 1;
        }
    }
    // Searching from name keeps a dot in a folder name out of it. Data/EndCS.txt leaves EndCS,
    // five characters, and matches; EndCS.old.txt is cut at its last dot, leaves nine characters
    // and does not. The comparison is case-sensitive.
    const wChar* dot = wcsrchr(name, L'.');
    const size_t length = dot ? (size_t)(dot - name) : wcslen(name);
    return length == 5 && wcsncmp(name, L"EndCS", 5) == 0;
}

// Guards against scripts that never end: a run that executes more statements than this
// is stopped, and sub-scripts nest at most this deep (a script that starts itself would
// otherwise exhaust the stack). Both are logged with the script and the line.
const int64_t SCRIPT_RUN_STATEMENT_LIMIT = 10000000;
const int32_t SCRIPT_SUB_SCRIPT_DEPTH    = 32;
// One counter for all scripts, raised only around a child's run. The refusals for a bad path, too
// much depth or a failed load return before the increment, so the count stays balanced.
int32_t       SubScriptDepth             = 0;

// A "script" statement: loads the child into the pool and runs it at once. False when
// the parent must return at once (the run found its own script reset under it).
bool RunSubScript(CScriptSystem* s, const ScriptCommand* c, int32_t line, bool noPause, int32_t startLine)
{
    const wChar* path = s->ReadString(c, 0);
    if (!path || !path[0]) {
        LogMessage(L"Error! ESC_Script path = NULL <%s> L:%d", s->ScriptPath, line);
        return true;
    }
    if (SubScriptDepth >= SCRIPT_SUB_SCRIPT_DEPTH) {
        LogMessage(L"Error! ESC_Script <%s> L:%d sub-scripts nested deeper than %d, <%s> not started", s->ScriptPath, line,
                   SCRIPT_SUB_SCRIPT_DEPTH, path);
        return true;
    }
    wChar childPath[SCRIPT_PATH_SIZE];
    copywchar(path, childPath);
    const int32_t id = LoadScriptSystemFromFile(childPath);
    if (id < 0) {
        LogMessage(L"Error! ESC_Script <%s> L:%d", s->ScriptPath, line);
        return true;
    }
    CScriptSystem* child = GetScriptPool()[(uint32_t)id];
    // The child works on copies of the parent's variable arrays taken before its first statement,
    // and nothing is copied back here afterwards. It receives the parent's own ScriptParent, not
    // the parent itself.
    child->Position = s->Position;
    child->ScriptParent = s->ScriptParent;
    memcpy(child->ScriptVarInt, s->ScriptVarInt, sizeof(child->ScriptVarInt));
    memcpy(child->ScriptVarFloat, s->ScriptVarFloat, sizeof(child->ScriptVarFloat));
    memcpy(child->ScriptVarStr, s->ScriptVarStr, sizeof(child->ScriptVarStr));
    SubScriptDepth++;
    // Children inherit noPause, except EndCS, which may pause even when its parent runs without
    // pauses.
    RunScriptSystem(child, 0, IsEndCutsceneScript(childPath) ? false : noPause);
    SubScriptDepth--;
    // A child that paused keeps its pool slot so that it can be continued, and the parent goes on
    // with its next statement without waiting for it. Only a finished child gives up the slot
    // here. Created is already false when the child released itself at the end of its run, for
    // example through exit with a non-zero value, and then it is not cleared twice.
    if (child->ScriptStatus == SCRIPT_STATUS_FINISHED) {
        if (!child->Created) {
            LogMessage(L"Error!! ReleaseScriptSystem, Script: %d <%s> not created", id, child->ScriptPath);
            LogMessage(L"Error! RunScriptSystem ReleaseScriptSystem(dScriptId) %d  <%s>", s->IfDepth, s->ScriptPath);
        } else {
            child->ClearScriptSystem();
            child->Created = false;
            child->RunState = 0;
        }
    }
    // A running parent has RunState 1. Finding 0 means, for example, that a nested run of the same
    // script has ended meanwhile and reset its state, so the caller leaves without the finishing
    // steps. A continued run, with a start line above 0, is not stopped here.
    if (s->RunState == 0 && startLine == 0) {
        LogMessage(L"Error! RunScriptSystem ESC_Script parent script is corupted (dScriptId) <%s>", s->ScriptPath);
        return false;
    }
    return true;
}

}   // namespace

/*
================
RunScriptSteps

startLine 0 starts the script afresh; any other line continues a suspended run, whose
If and loop state survive the suspension.
================
*/
static int32_t RunScriptSteps(CScriptSystem* script, int32_t startLine, bool noPause)
{
    CScriptSystem* s = script;
    // RunState is 0 when idle, 1 when running and 2 when paused. Starting a running script is
    // logged and goes ahead; a fresh start of a paused one is refused, which preserves its
    // ResumeLine and If state.
    if (s->RunState == 1) {
        LogMessage(L"Error! RunScriptSystem <%s> ScriptStatus <%d>", s->ScriptPath, s->ScriptStatus);
    } else if (s->RunState == 2 && startLine == 0) {
        LogMessage(L"Warning! RunScriptSystem <%s> ScriptStatus <%d> Paused script start again! Line:%d", s->ScriptPath,
                   s->ScriptStatus, 0);
        return 0;
    }
    s->RunState = 1;
    // Level 0 stands for the code outside every if, so its skip flag must start at 0 and the first
    // if works at level 1. ForDepth -1 means that no loop is open.
    if (startLine == 0) {
        s->FreeModelNo = 0;
        memset(s->IfCounter, 0, sizeof(s->IfCounter));
        memset(s->IfSkip, 0, sizeof(s->IfSkip));
        s->IfDepth = 0;
        memset(s->ForActive, 0, sizeof(s->ForActive));
        memset(s->ForSkip, 0, sizeof(s->ForSkip));
        s->ForDepth = -1;
        s->IntArrays.DeleteAllPointers();
        s->FloatArrays.DeleteAllPointers();
        s->Float3Arrays.DeleteAllPointers();
        s->StringArrays.DeleteAllPointers();
    }
    s->ScriptStatus = SCRIPT_STATUS_RUNNING;

    int64_t executed = 0;
    for (int32_t i = startLine; i < (int32_t)s->Commands.ElementNum(); i++) {
        ScriptCommand* c = s->Commands[(uint32_t)i];
        const uint16_t code = c->Code;
        // A loop body whose condition failed is passed over up to its endfor. A loop nested in
        // it is passed over whole, its own endfor included, so that endfor cannot close the
        // level of the loop being passed over.
        if (s->ForDepth >= 0 && s->ForDepth < SCRIPT_FOR_LEVELS && s->ForSkip[s->ForDepth]) {
            if (code == CODE_FOR) {
                i = s->LoopEndLine(i);
                continue;
            }
            if (code != CODE_ENDFOR) {
                continue;
            }
        }
        // The level slots hold levels 0 to 7; deeper levels are logged and worked at 7.
        auto level = [&]() { return s->IfDepth < 0 ? 0 : (s->IfDepth >= SCRIPT_IF_LEVELS ? SCRIPT_IF_LEVELS - 1 : s->IfDepth); };
        const bool comparison = IsComparison(code);
        if (comparison) {
            // An && clause works on the level its if opened and leaves the counter alone. Once one
            // part has failed, later parts are not evaluated, so a clause can turn the branch off
            // but never on again.
            if (c->Clause == SCRIPT_CLAUSE_AND) {
                if (!s->IfSkip[level()] && !Evaluate(s, c, i)) {
                    s->IfSkip[level()] = 1;
                }
            } else {
                // A level is opened even inside a branch that is being passed over, because the
                // matching endif will close one. What an earlier if left in the slot is cleared
                // before the condition is evaluated.
                s->IfDepth++;
                if (s->IfDepth >= SCRIPT_IF_LEVELS) {
                    LogMessage(L"Error! RunScriptSysteme A IfDepth: %d  <%s>", s->IfDepth, s->ScriptPath);
                }
                s->IfCounter[level()] = 0;
                s->IfSkip[level()] = 0;
                if (!Evaluate(s, c, i)) {
                    s->IfSkip[level()] = 1;
                }
            }
        } else if (code == CODE_ENDIF) {
            // Since d is worked out after this step, an endif is judged by the level around the if
            // it closes. A stray endif takes the depth to -1, which is logged and put back to 0.
            s->IfCounter[level()]--;
            s->IfDepth--;
            if (s->IfDepth < 0) {
                LogMessage(L"Error! RunScriptSysteme C A IfDepth: %d  <%s> (Line: %d)", s->IfDepth, s->ScriptPath, i);
                s->IfDepth = 0;
            }
        } else if (code == CODE_ELSE) {
            // After a true if the counter is 1; else raises it to 2 here and the skip part below
            // lowers it to 1, so the flag holds up to the endif. After a false if the counter only
            // drops from 1 to 0 below, which clears the flag and lets the else branch run.
            if (!s->IfSkip[level()]) {
                if (s->IfDepth >= SCRIPT_IF_LEVELS) {
                    LogMessage(L"Error! RunScriptSysteme B IfDepth: %d  <%s>", s->IfDepth, s->ScriptPath);
                }
                s->IfSkip[level()] = 1;
                s->IfCounter[level()]++;
            }
        }
        const int d = level();
        if (!s->IfSkip[d]) {
            if (comparison && c->Clause != SCRIPT_CLAUSE_AND) {
                if (s->IfDepth >= SCRIPT_IF_LEVELS) {
                    LogMessage(L"Error! RunScriptSysteme C B IfDepth: %d  <%s>", s->IfDepth, s->ScriptPath);
                }
                s->IfCounter[d]++;
            }
        } else {
            if (comparison && c->Clause != SCRIPT_CLAUSE_AND) {
                s->IfCounter[d]++;
            } else if (code == CODE_ELSE) {
                if (s->IfDepth >= SCRIPT_IF_LEVELS) {
                    LogMessage(L"Error! RunScriptSysteme D IfDepth: %d  <%s>", s->IfDepth, s->ScriptPath);
                }
                s->IfCounter[d]--;
            }
            // For an endif, d is already the outer level. If that one was skipped its counter is
            // 1, so closing an inner if does not switch the outer branch back on.
            if (s->IfCounter[d] <= 0 && (code == CODE_ELSE || code == CODE_ENDIF)) {
                s->IfSkip[d] = 0;
            }
            continue;
        }
        bool outerSkipped = false;
        // An if inside a passed-over branch may come out true itself and leave its own flag at 0.
        // With level 1 skipped and level 2 true, d is 2 and k = 1 finds the flag, so the inner
        // body does not run either.
        for (int k = 0; k < d && d >= 1; k++) {
            if (s->IfSkip[k]) {
                outerSkipped = true;
            }
        }
        if (!outerSkipped) {
            if (comparison || code == CODE_ELSE || code == CODE_ENDIF) {
                // nothing more
            } else if (code == CODE_PAUSE || code == CODE_CUTSCENE_PAUSE) {
                if (!noPause) {
                    if (code == CODE_PAUSE) {
                        float seconds = s->PauseTime;
                        if (s->ReadFloat(c, 0, &seconds)) {
                            s->PauseTime = seconds;
                        }
                        s->ScriptStatus = SCRIPT_STATUS_PAUSED;
                    } else {
                        s->ScriptStatus = SCRIPT_STATUS_WAITING;
                    }
                    // Continuing behind the pause keeps it from running again. The value is at
                    // least 1, so a continuation cannot be mistaken for a fresh start. The return
                    // also bypasses the finishing steps, which would set RunState to 0.
                    s->ResumeLine = i + 1;
                    s->RunState = 2;
                    if (s->HeldByPointer) {
                        GetScriptRegistry().ScriptSystemsList.Add(s);
                    }
                    return 0;
                }
            } else if (code == CODE_SCRIPT) {
                if (!RunSubScript(s, c, i, noPause, startLine)) {
                    return 0;
                }
            } else if (code == CODE_EXIT) {
                int32_t value = 0;
                // A non-zero integer asks for the script to be released after the run; zero, a
                // missing operand or another type only ends the run.
                if (c->OperandType[0] == ESVT_INT && s->ReadInt(c, 0, &value) && value != 0) {
                    s->ReleaseAfterRun = true;
                } else {
                    s->StopRun = true;
                }
            } else if (code == CODE_SCRIPT_CAN_RELEASE) {
                s->CanRelease = true;
            } else {
                // The loop's i++ still follows, so returning the same line means going on with the
                // next one, and a statement jumps by returning a different line.
                i = s->UpdateScriptSystemEngine(c, i, noPause);
            }
        }
        // Lines left through continue above are not counted. The check follows the statement, so
        // 10,000,000 pass and the next one stops the run. Each call counts for itself, sub-scripts
        // and continued runs included.
        if (++executed > SCRIPT_RUN_STATEMENT_LIMIT) {
            LogMessage(L"Error! RunScriptSystem <%s> Line:%d runaway: more than %lld statements in one run, script stopped",
                       s->ScriptPath, i, (long long)SCRIPT_RUN_STATEMENT_LIMIT);
            s->StopRun = true;
        }
        // The flags are read after the statement that may have set them, so the script object must
        // still exist here; deletion therefore waits for RunScriptSystem.
        if (s->ReleaseAfterRun || s->StopRun || s->DeleteAfterRun) {
            break;
        }
    }

    CContainer<CScriptSystem>& list = GetScriptRegistry().ScriptSystemsList;
    for (uint32_t k = 0; k < list.ElementNum(); k++) {
        if (list[k] == s) {
            LogMessage(L"Error! End of paused script <%s>", s->ScriptPath);
        }
    }
    s->StopRun = false;
    s->ScriptStatus = SCRIPT_STATUS_FINISHED;
    s->RunState = 0;
    if (s->ReleaseAfterRun) {
        // A held script has no slot to free: for it the request only ended this run, and it
        // is dropped so that the next run of the holder's script runs to its end again.
        s->ReleaseAfterRun = false;
        CContainer<CScriptSystem>& pool = GetScriptPool();
        for (uint32_t k = 0; k < pool.ElementNum(); k++) {
            if (pool[k] == s && s->Created) {
                s->ClearScriptSystem();
                s->Created = false;
                s->RunState = 0;
                break;
            }
        }
    }
    return 0;
}

/*
================
RunScriptSystem

Runs the script (RunScriptSteps). A held script whose holder released it during the run
(a trigger's event script releasing its own event, for one) was only detached from the
holder: its run ends after the statement that released it, and the script is deleted here
once the outermost run of it has returned, so that no run writes into a freed script.
================
*/
int32_t RunScriptSystem(CScriptSystem* script, int32_t startLine, bool noPause)
{
    if (!script) {
        return 1;
    }
    // A script started again during its own run reaches 2 here. The inner return brings it back to
    // 1, and only the outermost return reaches 0 and may delete.
    script->RunDepth++;
    const int32_t result = RunScriptSteps(script, startLine, noPause);
    script->RunDepth--;
    if (script->RunDepth == 0 && script->DeleteAfterRun) {
        // Taken off the list before the delete, as the entry would otherwise point at freed
        // memory. The caller must not use script afterwards if its holder released it during the
        // run.
        GetScriptRegistry().ScriptSystemsList.FindAndDeleteElement(script);
        script->ClearScriptSystem();
        delete script;
    }
    return result;
}
