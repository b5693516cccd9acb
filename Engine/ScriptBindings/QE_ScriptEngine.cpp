// The engine command executor: one statement that is not control flow. The interpreter's
// own commands (variables and loops, strings, sounds, messages, screen texts and the
// tutorial, object references) run here; object classes go to their executors.

#include "QE_ScriptSystem.h"
#include "QE_ScriptGameParts.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_BaseTable.h"
#include "QE_Sound.h"
#include "QE_Sound3D.h"
#include "QE_SoundMusic.h"
#include "QE_ForceFeedback.h"
#include "Morvane_World.h"
#include "Morvane_NatureRecords.h"

#include <cmath>
#include <cstring>
#include <cwchar>

namespace {

// Executes one parsed script statement at a time: UpdateScriptSystemEngine switches on the command
// code and calls a helper here or a member executor for the object class. Operands name entries in
// the script's typed variable stacks by type and index; a wrong type is logged with line and path,
// and the statement then goes on with a default or is dropped. The returned line steers the
// script: For and EndFor share the loop tables under ForDepth, and EndFor returns the line of its
// "for" to repeat the body. InitVar also publishes "$" names to the registry's global variables,
// which PrintGlobalVar reads. Arithmetic lives at the end, in UpdateScriptSystemEngine_ESC_Math.
const wChar* Path(const CScriptSystem* s) { return s->ScriptPath; }

// ESC_InitVar: the initial value is resolved each time the declaration runs.
void InitVar(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // Operand 0 is the variable being declared and gives the type; operand 1 holds the text of its
    // initial value.
    const uint8_t type = c->OperandType[0];
    const wChar* text = c->OperandIndex[1] >= 0 ? s->StringStack.Get_variable_wChar(c->OperandIndex[1]) : nullptr;
    ScriptGlobalVars& globals = GetScriptRegistry().GlobalVars;
    // A text that starts with "$" is looked up among the global variables of the declared type
    // first. If no such entry is in use, it is resolved like any other text.
    const bool global = text && text[0] == L'$';
    // Resolves a text into operand slot 4, from which the Read calls below take the value. The
    // slot is scratch space that is overwritten each time, so nothing may be kept in it between
    // two calls.
    auto bind = [&](const wChar* t) {
        if (type == ESVT_STR) {
            s->GetScriptStringVariable(c, line, t, 4);
        } else {
            s->GetScriptVariable(c, line, t, 4, false);
        }
    };
    // The text is copied out of the string stack before anything is resolved, so the later steps
    // and messages do not depend on that entry staying as it is. A missing text leaves the copy
    // empty.
    wChar copy[SCRIPT_STRING_SIZE] = {};
    if (text) {
        copywchar(text, copy);
    }
    switch (type) {
    case ESVT_INT: {
        int32_t value = 0;
        // FindUsed searches the table of this type alone, so a "$" name that is kept under another
        // type is not found here and goes on to bind.
        const int32_t g = global ? globals.Int.FindUsed(copy) : -1;
        if (g >= 0) {
            value = globals.Int.Entries[g].Value;
        } else {
            bind(copy);
            if (!s->ReadInt(c, 4, &value)) {
                LogMessage(L"Error! ScriptError: ESC_InitVar ESVT_INT var4 wrong type or not init (%d) (%s) <%s>", line, Path(s), copy);
                // The variable is still set after a failed read, to 0, so a declaration that runs
                // again does not keep the value of the previous run.
                value = 0;
            }
        }
        s->IntStack.Set_variable(c->OperandIndex[0], value);
        break;
    }
    case ESVT_FLOAT: {
        float value = 0.0f;
        const int32_t g = global ? globals.Float.FindUsed(copy) : -1;
        if (g >= 0) {
            value = globals.Float.Entries[g].Value;
        } else {
            bind(copy);
            if (!s->ReadFloat(c, 4, &value)) {
                LogMessage(L"Error! ScriptError: ESC_InitVar ESVT_FLOAT var4 wrong type or not init (%d) (%s) <%s>", line, Path(s), copy);
                value = 0.0f;
            }
        }
        s->FloatStack.Set_variable(c->OperandIndex[0], value);
        break;
    }
    case ESVT_FLOAT3: {
        qeFloat3 value(0.0f, 0.0f, 0.0f);
        const int32_t g = global ? globals.Float3.FindUsed(copy) : -1;
        if (g >= 0) {
            value = globals.Float3.Entries[g].Value;
        } else {
            bind(copy);
            if (!s->ReadFloat3(c, 4, &value)) {
                // When the text does not resolve to a whole vector, more than three values mean
                // that x, y and z were written one by one in operands 1 to 3.
                if (c->ValueCount > 3) {
                    float* parts[3] = { &value.x, &value.y, &value.z };
                    // Each component goes through slot 4 in turn, so it has to be read before the
                    // next one is resolved. A component that fails becomes 0 and the others keep
                    // their values.
                    for (int k = 0; k < 3; k++) {
                        const wChar* part = s->StringStack.Get_variable_wChar(c->OperandIndex[1 + k]);
                        s->GetScriptVariable(c, line, part ? part : L"", 4, false);
                        if (!s->ReadFloat(c, 4, parts[k])) {
                            LogMessage(L"Error! ScriptError: ESC_InitVar C ESVT_FLOAT3 var4 wrong type or not init (%d) (%s)", line, Path(s));
                            *parts[k] = 0.0f;
                        }
                    }
                } else {
                    LogMessage(L"Error! ScriptError <%s> Missing param for float3 variable in line %d!", Path(s), line);
                    value = qeFloat3(0.0f, 0.0f, 0.0f);
                }
            }
        }
        s->Float3Stack.Set_variable(c->OperandIndex[0], value);
        break;
    }
    case ESVT_STR: {
        wChar value[SCRIPT_STRING_SIZE] = {};
        const int32_t g = global ? globals.String.FindUsed(copy) : -1;
        if (g >= 0) {
            // The global's text is copied into the local buffer, so both sources pass the same
            // checks below before the value is stored.
            copywchar(globals.String.Entries[g].Value, value);
        } else {
            bind(copy);
            const wChar* read = s->ReadString(c, 4);
            if (read) {
                copywchar(read, value);
            } else {
                LogMessage(L"Error! ScriptError: ESC_InitVar ESVT_STR var4 wrong type or not init (%d) (%s)", line, Path(s));
            }
        }
        // A declared string does not start out empty: an empty value becomes the word EMPTY. A
        // first character above 255 is logged and replaced in the same way; the characters after
        // it are not checked.
        if (!value[0]) {
            copywchar(L"EMPTY", value);
        } else if (value[0] > 255) {
            LogMessage(L"Error! ScriptError: ESC_InitVar ESVT_STR val var4 wrong type or not init (%d) (%s)", line, Path(s));
            copywchar(L"EMPTY", value);
        }
        s->StringStack.Set_variable(c->OperandIndex[0], value);
        break;
    }
    case ESVT_BOOL: {
        uint8_t value = 0;
        const int32_t g = global ? globals.Bool.FindUsed(copy) : -1;
        if (g >= 0) {
            value = globals.Bool.Entries[g].Value;
        } else {
            bind(copy);
            if (!s->ReadBool(c, 4, &value)) {
                LogMessage(L"Error! ScriptError: ESC_InitVar ESVT_BOOL var4 wrong type or not init (%d) (%s)", line, Path(s));
                value = 0;
            }
        }
        s->BoolStack.Set_variable(c->OperandIndex[0], value);
        break;
    }
    default:
        LogMessage(L"Error! ScriptError: ESC_InitVar var0 wrong type or not init (%d) (%s)", line, Path(s));
        // An unknown type leaves before the global step, as there is no stored value to publish.
        return;
    }
    // A declaration of a "$" name also keeps the value among the global variables, where
    // every script and the text tags find it.
    const wChar* name = c->Text;
    // The step below reads the stacks' Entries directly by this index, so it has to lie inside the
    // stack of the declared type; otherwise the global variable is left alone.
    const int32_t index = c->OperandIndex[0];
    auto inside = [index](int32_t capacity) { return index >= 0 && index < capacity; };
    const bool bound = (type == ESVT_INT && inside(s->IntStack.Capacity)) || (type == ESVT_FLOAT && inside(s->FloatStack.Capacity)) ||
                       (type == ESVT_FLOAT3 && inside(s->Float3Stack.Capacity)) || (type == ESVT_BOOL && inside(s->BoolStack.Capacity)) ||
                       (type == ESVT_STR && inside(s->StringStack.Capacity));
    // The value is read back from the stack and not taken from the locals, which went out of scope
    // with their cases. The global therefore gets what the stack holds after Set_variable.
    if (name[0] == L'$' && bound) {
        switch (type) {
        case ESVT_INT: globals.Int.SetVariableByName(name, s->IntStack.Entries[c->OperandIndex[0]].Value); break;
        case ESVT_FLOAT: globals.Float.SetVariableByName(name, s->FloatStack.Entries[c->OperandIndex[0]].Value); break;
        case ESVT_FLOAT3: globals.Float3.SetVariableByName(name, s->Float3Stack.Entries[c->OperandIndex[0]].Value); break;
        case ESVT_BOOL: globals.Bool.SetVariableByName(name, s->BoolStack.Entries[c->OperandIndex[0]].Value); break;
        case ESVT_STR: globals.String.SetStringByName(name, s->StringStack.Entries[c->OperandIndex[0]].Value); break;
        default: break;
        }
    }
}

// Assigns to the variable in operand 0, whose type selects the read. Where the source cannot be
// read, the variable keeps its old value, unlike in InitVar, which stores a default.
void SetVar(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    switch (c->OperandType[0]) {
    case ESVT_INT: {
        int32_t v = 0;
        if (!s->ReadInt(c, 1, &v)) {
            LogMessage(L"Error! ScriptError: ESC_SetVar int <%s> line:%d wrong var1 Type:%d", Path(s), line, (int)c->OperandType[1]);
            return;
        }
        s->IntStack.Set_variable(c->OperandIndex[0], v);
        return;
    }
    case ESVT_FLOAT: {
        float v = 0.0f;
        if (!s->ReadFloat(c, 1, &v)) {
            LogMessage(L"Error! ScriptError: ESC_SetVar float <%s> line:%d wrong var1 Type:%d", Path(s), line, (int)c->OperandType[1]);
            return;
        }
        s->FloatStack.Set_variable(c->OperandIndex[0], v);
        return;
    }
    case ESVT_FLOAT3:
        // A vector is taken from the three literals kept in the command itself, so this case reads
        // no operand and cannot fail on a type.
        s->Float3Stack.Set_variable(c->OperandIndex[0], qeFloat3(c->Literal[0], c->Literal[1], c->Literal[2]));
        return;
    case ESVT_STR: {
        const wChar* v = s->ReadString(c, 1);
        if (!v) {
            LogMessage(L"Error! ScriptError: ESC_SetVar str <%s> line:%d wrong var1 Type:%d", Path(s), line, (int)c->OperandType[1]);
            return;
        }
        // The text is copied out of wherever it was read from before the stack is written, so
        // source and target may be the same variable.
        wChar copy[SCRIPT_STRING_SIZE];
        copywchar(v, copy);
        s->StringStack.Set_variable(c->OperandIndex[0], copy);
        return;
    }
    case ESVT_BOOL: {
        uint8_t v = 0;
        if (!s->ReadBool(c, 1, &v)) {
            LogMessage(L"Error! ScriptError: ESC_SetVar bool <%s> line:%d wrong var1 Type:%d", Path(s), line, (int)c->OperandType[1]);
            return;
        }
        s->BoolStack.Set_variable(c->OperandIndex[0], v);
        return;
    }
    default:
        LogMessage(L"Error! ScriptError: ESC_SetVar <%s> line:%d wrong var0 Type:%d", Path(s), line, (int)c->OperandType[0]);
    }
}

// Compares two values by the operator text of the "for" statement. An operator that is not listed,
// "==" among them, gives false, so such a loop ends and cannot run on forever. With "<", a pair of
// 2 and 3 holds and 3 and 3 does not.
template <typename T> bool LoopHolds(const wChar* op, T a, T b)
{
    if (wcscmp(op, L"!=") == 0) return a != b;
    if (wcscmp(op, L"<") == 0) return a < b;
    if (wcscmp(op, L"<=") == 0) return a <= b;
    if (wcscmp(op, L">") == 0) return a > b;
    if (wcscmp(op, L">=") == 0) return a >= b;
    return false;
}

int32_t For(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // The depth is raised first and then serves as the index of this loop's level. With no loop
    // open it lies below 0, which is the state EndFor refuses.
    s->ForDepth++;
    const int d = s->ForDepth;
    if (d < 0 || d >= SCRIPT_FOR_LEVELS) {
        // The loop tables hold four levels: a deeper loop is refused, its body passed over
        // up to and with its own endfor, so the levels around it stay as they were.
        LogMessage(L"Error! ScriptError: ESC_For loops nested deeper than %d (%d) (%s)", SCRIPT_FOR_LEVELS, line, Path(s));
        // The depth is put back because the body and its endfor are passed over, so no EndFor will
        // run to lower it for this loop.
        s->ForDepth--;
        return s->LoopEndLine(line);
    }
    bool holds = false;
    if (c->OperandType[0] == ESVT_INT) {
        int32_t start = 0, limit = 0;
        if (!s->ReadInt(c, 1, &start)) {
            LogMessage(L"Error! ScriptError: ESC_For I var1 is wrong type (%d) (%s)", line, Path(s));
            start = 0;
        }
        // The start is stored before the limit is read, so a limit that refers to the loop
        // variable already sees its new value.
        s->IntStack.Set_variable(c->OperandIndex[0], start);
        if (!s->ReadInt(c, 2, &limit)) {
            LogMessage(L"Error! ScriptError: ESC_For I var2 is wrong type (%d) (%s)", line, Path(s));
            limit = 0;
        }
        // The condition is tested before the first pass. With start 0, limit 3 and "<" the body
        // runs; with start 3 it is marked to be skipped and runs zero times.
        holds = LoopHolds(c->Text, start, limit);
    } else if (c->OperandType[0] == ESVT_FLOAT) {
        float start = 0.0f, limit = 0.0f;
        if (!s->ReadFloat(c, 1, &start)) {
            LogMessage(L"Error! ScriptError: ESC_For F var1 is wrong type (%d) (%s)", line, Path(s));
            start = 0.0f;
        }
        s->FloatStack.Set_variable(c->OperandIndex[0], start);
        if (!s->ReadFloat(c, 2, &limit)) {
            LogMessage(L"Error! ScriptError: ESC_For F var2 is wrong type (%d) (%s)", line, Path(s));
            limit = 0.0f;
        }
        holds = LoopHolds(c->Text, start, limit);
    } else {
        LogMessage(L"Error! ScriptError: for Wrong type in line %d! <%s> line:%d", line, Path(s), line);
        // The level is closed again and its body passed over, so the loop cannot run away.
        s->ForActive[d] = 0;
        // The depth stays raised here. EndFor finds the skip flag, does not repeat, clears the
        // flag and lowers the depth, so the level is closed in one place.
        s->ForSkip[d] = 1;
        s->ForStartLine[d] = line;
        return line;
    }
    // The start line is recorded even for a loop that will be skipped, because EndFor finds the
    // "for" command and its operands through it.
    s->ForActive[d] = 1;
    s->ForSkip[d] = 0;
    s->ForStartLine[d] = line;
    if (!holds) {
        s->ForActive[d] = 0;
        s->ForSkip[d] = 1;
    }
    return line;
}

}  // namespace

// Finds the endfor that belongs to a "for" by scanning forward and counting inner loops. With
// loops opening at 10 and 12 and endfors at 14 and 16, a search from 10 counts up at 12 and down
// at 14, then returns 16.
int32_t CScriptSystem::LoopEndLine(int32_t forLine) const
{
    const int32_t count = (int32_t)Commands.ElementNum();
    int32_t nested = 0;
    for (int32_t i = forLine + 1; i < count; i++) {
        const uint16_t code = Commands[(uint32_t)i]->Code;
        if (code == ESC_For) {
            nested++;
        } else if (code == ESC_EndFor) {
            if (nested == 0) {
                return i;
            }
            nested--;
        }
    }
    // Without a matching endfor the index of the last command is returned, so the rest of the
    // script is passed over.
    return count - 1;
}

namespace {

// Steps the innermost open loop and decides whether it repeats. Its operands are those of the
// "for" command, not of the endfor, which is why the messages name var2 and var3 of a statement
// further up.
int32_t EndFor(CScriptSystem* s, int32_t line)
{
    const int d = s->ForDepth;
    if (d < 0 || d >= SCRIPT_FOR_LEVELS) {
        LogMessage(L"Error! ScriptError: ESC_EndFor without a loop (%d) (%s)", line, Path(s));
        return line;
    }
    const int32_t forLine = s->ForStartLine[d];
    // The stored line is checked against the command list. If it no longer fits, the command is
    // null, the condition stays false and the loop is simply closed.
    ScriptCommand* f = forLine >= 0 && forLine < (int32_t)s->Commands.ElementNum() ? s->Commands[(uint32_t)forLine] : nullptr;
    bool holds = false;
    if (f && f->OperandType[0] == ESVT_INT) {
        // Limit and step are read anew on each pass, so a body that changes the variables behind
        // them changes the course of the loop.
        int32_t limit = 0, step = 0;
        if (!s->ReadInt(f, 2, &limit)) {
            LogMessage(L"Error! ScriptError: ESC_EndFor I var2 is wrong type (%d) (%s)", line, Path(s));
            limit = 0;
        }
        if (!s->ReadInt(f, 3, &step)) {
            LogMessage(L"Error! ScriptError: ESC_EndFor I var3 is wrong type (%d) (%s)", line, Path(s));
            step = 0;
        }
        // The step is added before the test. From 0 with step 1, limit 3 and "<", the body sees 0,
        // 1 and 2; the variable then becomes 3, the test fails and 3 is what the script finds
        // after the loop.
        const int32_t v = s->IntStack.Get_variable(f->OperandIndex[0]) + step;
        s->IntStack.Set_variable(f->OperandIndex[0], v);
        holds = LoopHolds(f->Text, v, limit);
    } else if (f && f->OperandType[0] == ESVT_FLOAT) {
        float limit = 0.0f, step = 0.0f;
        if (!s->ReadFloat(f, 2, &limit)) {
            LogMessage(L"Error! ScriptError: ESC_EndFor F var2 is wrong type (%d) (%s)", line, Path(s));
            limit = 0.0f;
        }
        if (!s->ReadFloat(f, 3, &step)) {
            LogMessage(L"Error! ScriptError: ESC_EndFor F var3 is wrong type (%d) (%s)", line, Path(s));
            step = 0.0f;
        }
        const float v = s->FloatStack.Get_variable(f->OperandIndex[0]) + step;
        s->FloatStack.Set_variable(f->OperandIndex[0], v);
        holds = LoopHolds(f->Text, v, limit);
    }
    // The step can bring a skipped loop to a value that satisfies the condition: start 5, step -3,
    // limit 3 and "<" gives 2. The skip flag keeps such a loop closed. For a repeat, the line of
    // the "for" is returned, not run again, as For would set the variable back to its start.
    if (holds && !s->ForSkip[d]) {
        return forLine;
    }
    // Closing clears both flags of the level before the depth drops, so the next loop at this
    // depth starts from a known state.
    s->ForActive[d] = 0;
    s->ForSkip[d] = 0;
    s->ForDepth--;
    return line;
}

// Moves a value between a script variable and one of the script's numbered slots. Function 211
// reads a slot into operand 2 and 212 writes operand 2 into a slot; operand 0 names the kind of
// slot and operand 1 its number.
void ScriptVar(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const bool get = c->FunctionId == 211;
    if (c->FunctionId != 211 && c->FunctionId != 212) {
        LogMessage(L"Error! ScriptError: ESC_ScriptVar Function not exist! (%d) (%s) Func:%d", line, Path(s), (int)c->FunctionId);
        return;
    }
    const wChar* kind = s->ReadString(c, 0);
    if (!kind) {
        LogMessage(get ? L"Error! ScriptError: ESC_ScriptVar ESF_GetValue str var0 wrong type or not init (%d) (%s)"
                       : L"Error! ScriptError: ESC_ScriptVar ESF_SetValue var0 wrong type or not init (%d) (%s)",
                   line, Path(s));
        return;
    }
    int32_t slot = 0;
    const bool isInt = wcscmp(kind, L"int") == 0, isFloat = wcscmp(kind, L"float") == 0, isStr = wcscmp(kind, L"str") == 0;
    if (!isInt && !isFloat && !isStr) {
        LogMessage(get ? L"Error! ScriptError: ESC_ScriptVar ESF_GetValue str var0 not int, float, str <%s> (%d) (%s)"
                       : L"Error! ScriptError: ESC_ScriptVar ESF_SetValue var0 wrong <%s> (%d) (%s)",
                   kind, line, Path(s));
        return;
    }
    const wChar* word = isInt ? L"int" : (isFloat ? L"float" : L"str");
    if (c->OperandType[1] == ESVT_INT) {
        // The slot number must be an int variable. Any other type is logged and the statement goes
        // on with slot 0.
        slot = s->IntStack.Get_variable(c->OperandIndex[1]);
    } else {
        wChar message[160];
        // The message is formatted twice: the first pass inserts the kind, and each doubled
        // percent sign becomes a single one, which leaves the "%d" and "%s" that LogMessage fills
        // with line and path.
        FormatString(message, get ? L"Error! ScriptError: ESC_ScriptVar ESF_GetValue %s var1 wrong type or not init (%%d) (%%s)"
                                  : L"Error! ScriptError: ESC_ScriptVar %s var1 wrong type or not init (%%d) (%%s)",
                     word);
        LogMessage(message, line, Path(s));
        slot = 0;
    }
    // Each kind has its own slot array and size, so the limit must follow the kind. A number
    // outside it drops the statement before any array is touched.
    const int32_t limit = isInt ? SCRIPT_VAR_INT_SLOTS : (isFloat ? SCRIPT_VAR_FLOAT_SLOTS : SCRIPT_VAR_STR_SLOTS);
    if (slot < 0 || slot >= limit) {
        LogMessage(L"Error! ScriptError: ESC_ScriptVar %s %s Slot:%d", get ? L"get" : L"set", word, slot);
        return;
    }
    // Built ahead of the branches because the read and write paths share it; it uses the same
    // two-pass formatting as the message above.
    wChar wrong[160];
    FormatString(wrong, get ? L"Error! ScriptError: ESC_ScriptVar ESF_GetValue %s var2 wrong type or not init (%%d) (%%s)"
                            : L"Error! ScriptError: ESC_ScriptVar %s var2 wrong type or not init (%%d) (%%s)",
                 word);
    if (get) {
        // On a read, int and string targets must match the kind exactly. A float slot may also go
        // to an int variable, since WriteFloat is given either target type.
        if (isInt && c->OperandType[2] == ESVT_INT) {
            s->IntStack.Set_variable(c->OperandIndex[2], s->ScriptVarInt[slot]);
        } else if (isFloat && (c->OperandType[2] == ESVT_FLOAT || c->OperandType[2] == ESVT_INT)) {
            s->WriteFloat(c, 2, s->ScriptVarFloat[slot]);
        } else if (isStr && c->OperandType[2] == ESVT_STR) {
            s->StringStack.Set_variable(c->OperandIndex[2], s->ScriptVarStr[slot]);
        } else {
            LogMessage(wrong, line, Path(s));
        }
        return;
    }
    // The float case does its work inside the condition: ReadFloat writes straight into the slot
    // and its success is the test, so that branch has an empty body. A failure falls through to
    // the message.
    if (isInt && c->OperandType[2] == ESVT_INT) {
        s->ScriptVarInt[slot] = s->IntStack.Get_variable(c->OperandIndex[2]);
    } else if (isFloat && s->ReadFloat(c, 2, &s->ScriptVarFloat[slot])) {
    } else if (isStr && c->OperandType[2] == ESVT_STR) {
        copywchar(s->ReadString(c, 2), SCRIPT_STRING_SIZE, s->ScriptVarStr[slot]);
    } else {
        LogMessage(wrong, line, Path(s));
    }
}

void GlobalStack(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // Acts only when the application kind is 2; otherwise the statement is dropped without a
    // message and a target variable keeps its value.
    if (!QEngine || QEngine->ApplicationKind != 2) {
        return;
    }
    // The two arrays belong to the host and are reached through the hooks. Either may be null, so
    // both are checked together with the index before any use. An index that cannot be read stays
    // 0.
    ScriptGameHooks& hooks = GetScriptGameHooks();
    int32_t index = 0;
    s->ReadInt(c, 0, &index);
    if (index < 0 || index >= SCRIPT_GLOBAL_STACK_SIZE || !hooks.GlobalStackInts || !hooks.GlobalStackFloats) {
        LogMessage(L"Error! ScriptError: ESC_GlobalStack index %d outside 0..199 (%d) (%s)", index, line, Path(s));
        return;
    }
    // 327 and 328 read and write the float array, 329 and 330 the int array. The reads accept both
    // number types as target; the writes let ReadFloat or ReadInt store directly into the host's
    // array.
    switch (c->FunctionId) {
    case 327:
        if (c->OperandType[1] == ESVT_FLOAT || c->OperandType[1] == ESVT_INT) {
            s->WriteFloat(c, 1, hooks.GlobalStackFloats[index]);
        } else {
            LogMessage(L"Error! ScriptError: ESC_GlobalStack ESF_GetFloat var1 is wrong type (%d) (%s)", line, Path(s));
        }
        return;
    case 328:
        if (!s->ReadFloat(c, 1, &hooks.GlobalStackFloats[index])) {
            LogMessage(L"Error! ScriptError: ESC_GlobalStack ESF_SetFloat var1 is wrong type (%d) (%s)", line, Path(s));
        }
        return;
    case 329:
        if (c->OperandType[1] == ESVT_FLOAT || c->OperandType[1] == ESVT_INT) {
            s->WriteInt(c, 1, hooks.GlobalStackInts[index]);
        } else {
            LogMessage(L"Error! ScriptError: ESC_GlobalStack ESF_GetInt var1 is wrong type (%d) (%s)", line, Path(s));
        }
        return;
    case 330:
        if (!s->ReadInt(c, 1, &hooks.GlobalStackInts[index])) {
            LogMessage(L"Error! ScriptError: ESC_GlobalStack ESF_SetInt var1 is wrong type (%d) (%s)", line, Path(s));
        }
        return;
    default:
        LogMessage(L"Error! ScriptError: GlobalVar Function not exist! (%d) Func:%d (%s)", line, (int)c->FunctionId, Path(s));
    }
}

// The "string" command.
void StringCommand(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // The type of operand 0, the result variable, selects the set of functions: a string result
    // takes the text functions here, an int result the queries further down. Operand 1 names the
    // function.
    if (c->OperandType[0] == ESVT_STR) {
        const wChar* function = s->ReadString(c, 1);
        if (!function) {
            LogMessage(L"Error! ScriptError: ESC_String str var1 wrong type! <%s> line:%d", Path(s), line);
            // An empty name matches no function, so the statement ends in the "not exist" message
            // without a separate return.
            function = L"";
        }
        wChar work[SCRIPT_STRING_SIZE] = {};
        // Turns an operand into text for joining: a string as it is, an int in decimal, a float
        // with two decimals, so 1.5 becomes "1.50". Other types return false and leave the buffer
        // as it was.
        auto number = [&](int slot, wChar* out, int size) -> bool {
            if (const wChar* t = s->ReadString(c, slot)) {
                copywchar(t, size, out);
            } else if (c->OperandType[slot] == ESVT_INT) {
                FormatString(out, size, L"%d", s->IntStack.Get_variable(c->OperandIndex[slot]));
            } else if (c->OperandType[slot] == ESVT_FLOAT) {
                FormatString(out, size, L"%0.2f", (double)s->FloatStack.Get_variable(c->OperandIndex[slot]));
            } else {
                return false;
            }
            return true;
        };
        // An operand of another type is logged and counts as 0, which the cut functions below turn
        // into an empty text or a start at the beginning.
        auto intOperand = [&](int slot, const wChar* name, const wChar* var) {
            if (c->OperandType[slot] == ESVT_INT) {
                return s->IntStack.Get_variable(c->OperandIndex[slot]);
            }
            LogMessage(L"Error! ScriptError: ESC_String %s %s wrong type! <%s> line:%d", name, var, Path(s), line);
            return 0;
        };
        if (wcscmp(function, L"append") == 0) {
            wChar tail[SCRIPT_STRING_SIZE] = {};
            // Target and first part are the same variable here, so the result is put together in a
            // separate buffer and written back at the end. A tail of the wrong type empties the
            // target.
            copywchar(s->ReadString(c, 0), work);
            if (!number(2, tail, SCRIPT_STRING_SIZE)) {
                LogMessage(L"Error! ScriptError: ESC_String append var2 wrong type! <%s> line:%d", Path(s), line);
                work[0] = 0;
            } else {
                catwchar(work, tail);
            }
            s->WriteString(c, 0, work);
        } else if (wcscmp(function, L"add") == 0) {
            const wChar* first = s->ReadString(c, 2);
            // Without a first text the target stays untouched, while a tail of the wrong type
            // further down empties it.
            if (!first) {
                LogMessage(L"Error! ScriptError: ESC_String string to add not exist! <%s>", Path(s));
                return;
            }
            wChar tail[SCRIPT_STRING_SIZE] = {};
            copywchar(first, work);
            if (!number(3, tail, SCRIPT_STRING_SIZE)) {
                LogMessage(L"Error! ScriptError: ESC_String add var3 wrong type! <%s> line:%d", Path(s), line);
                work[0] = 0;
            } else {
                catwchar(work, tail);
            }
            s->WriteString(c, 0, work);
        } else if (wcscmp(function, L"left") == 0 || wcscmp(function, L"right") == 0 || wcscmp(function, L"middle") == 0) {
            const bool left = function[0] == L'l', right = function[0] == L'r';
            const wChar* name = left ? L"left" : (right ? L"right" : L"middle");
            const wChar* source = s->ReadString(c, 2);
            if (!source) {
                LogMessage(L"Error! ScriptError: ESC_String %s var2 wrong type! <%s> line:%d", name, Path(s), line);
                source = L"";
            }
            const int32_t length = (int32_t)wcslen(source);
            // Operand 3 is a length for left and right, and a start for middle, which takes its
            // length from operand 4. On "abcdef", left 2 gives "ab", right 2 starts at 6 - 2 = 4
            // and gives "ef", and middle 2, 3 gives "cde".
            const int32_t n = intOperand(3, name, L"var3");
            int32_t start = 0, count = n;
            if (right) {
                start = length - n;
                // A "right" that asks for more characters than there are would start below 0; it
                // starts at 0 and takes the whole text.
                if (start < 0) {
                    start = 0;
                }
            } else if (!left) {
                start = n;
                count = intOperand(4, name, L"var4");
            }
            // A start outside the text or a count of 0 or less gives an empty result and not an
            // error. This also covers an empty source, whose length of 0 no start can lie below.
            if (start < 0 || start >= length || count <= 0) {
                work[0] = 0;
            } else {
                // The count is capped at one less than the buffer size, which leaves room for the
                // terminating zero.
                CopyWideSubstring(source, work, start, count < SCRIPT_STRING_SIZE - 1 ? count : SCRIPT_STRING_SIZE - 1);
            }
            s->WriteString(c, 0, work);
        } else if (wcscmp(function, L"getFromTextBase") == 0) {
            const wChar* key = s->ReadString(c, 3);
            const wChar* base = s->ReadString(c, 2);
            if (!key) {
                LogMessage(L"Error! ScriptError: ESC_String getFromTextBase var3 wrong type! <%s> line:%d", Path(s), line);
                return;
            }
            if (!base) {
                LogMessage(L"Error! ScriptError: ESC_String getFromTextBase var2 wrong type! <%s> line:%d", Path(s), line);
                return;
            }
            // Another base name is only logged: the key is still looked up in the one text list.
            if (wcscmp(base, L"misc") != 0) {
                LogMessage(L"Error! ScriptError: ESC_String getFromTextBase var2 wrong base(%s)! <%s> line:%d", base, Path(s), line);
            }
            GetTextFromTextListByKeyName(work, SCRIPT_STRING_SIZE, key);
            s->WriteString(c, 0, work);
        } else {
            LogMessage(L"Error! ScriptError: ESC_String comand <%s> not exist! <%s>, line:%d", function, Path(s), line);
        }
        return;
    }
    // With an int result the functions are queries, which store a length or a 0 or 1 in operand 0.
    if (c->OperandType[0] == ESVT_INT) {
        const wChar* function = s->ReadString(c, 1);
        if (!function) {
            LogMessage(L"Error! ScriptError: ESC_String int var1 wrong type! <%s> line:%d", Path(s), line);
            function = L"";
        }
        if (wcscmp(function, L"length") == 0) {
            const wChar* t = s->ReadString(c, 2);
            if (!t) {
                LogMessage(L"Error! ScriptError: ESC_String lenght var2 wrong type! <%s> line:%d", Path(s), line);
            }
            // A missing text stores 0, so the script does not go on with an old length.
            s->IntStack.Set_variable(c->OperandIndex[0], t ? (int32_t)wcslen(t) : 0);
        } else if (wcscmp(function, L"contain") == 0) {
            const wChar* a = s->ReadString(c, 2);
            const wChar* b = s->ReadString(c, 3);
            if (!a || !b) {
                LogMessage(L"Error! ScriptError: ESC_String lenght var2 and var3 wrong type! <%s> line:%d", Path(s), line);
            }
            // The search is reached only when both texts are there; a missing one stores 0, the
            // same as "not found". An empty second text is found in any text, as wcsstr defines
            // it.
            s->IntStack.Set_variable(c->OperandIndex[0], a && b && wcsstr(a, b) ? 1 : 0);
        } else if (wcscmp(function, L"isExistInTextBase") == 0) {
            const wChar* key = s->ReadString(c, 3);
            const wChar* base = s->ReadString(c, 2);
            if (!key) {
                LogMessage(L"Error! ScriptError: ESC_String isExistInTextBase var3 wrong type! <%s> line:%d", Path(s), line);
                // A missing key or base returns without storing, so the result variable keeps its
                // former value, unlike after "length" and "contain".
                return;
            }
            if (!base) {
                LogMessage(L"Error! ScriptError: ESC_String isExistInTextBase var2 wrong type! <%s> line:%d", Path(s), line);
                return;
            }
            if (wcscmp(base, L"misc") != 0) {
                LogMessage(L"Error! ScriptError: ESC_String isExistInTextBase var2 wrong base(%s)! <%s> line:%d", base, Path(s), line);
            }
            s->IntStack.Set_variable(c->OperandIndex[0], HasTextKey(key) ? 1 : 0);
        } else {
            LogMessage(L"Error! ScriptError: ESC_String int comand <%s> not exist! <%s>, line:%d", function, Path(s), line);
        }
        return;
    }
    LogMessage(L"Error! ScriptError: ESC_String string not exist! <%s>, line:%d", Path(s), line);
}

// Print commands --------------------------------------------------------------------------------

void AppendValueGroups(CScriptSystem* s, const ScriptCommand* c, wChar* message, int size)
{
    // Operands come in groups of three, of which the first is the label and the third the value;
    // the middle one is not used here. An incomplete group at the end is dropped: 7 values make 2
    // groups.
    const int groups = c->ValueCount / 3;
    for (int g = 0; g < groups; g++) {
        const int label = 3 * g, value = 3 * g + 2;
        // ValueCount may promise more than the operand arrays hold, so the loop stops at their
        // size.
        if (value >= SCRIPT_OPERANDS) {
            break;
        }
        const wChar* text = c->OperandType[label] == ESVT_STR ? s->StringStack.Get_variable_wChar(c->OperandIndex[label]) : nullptr;
        // When the label is a variable and not a text, the variable's own name serves as label. An
        // int variable named hp as label with a value of 5 gives "hp<5>".
        if (!text && c->OperandIndex[label] >= 0) {
            switch (c->OperandType[label]) {
            case ESVT_INT: text = s->IntStack.Entries[c->OperandIndex[label]].Name; break;
            case ESVT_FLOAT: text = s->FloatStack.Entries[c->OperandIndex[label]].Name; break;
            case ESVT_BOOL: text = s->BoolStack.Entries[c->OperandIndex[label]].Name; break;
            case ESVT_FLOAT3: text = s->Float3Stack.Entries[c->OperandIndex[label]].Name; break;
            default: break;
            }
        }
        if (!text) {
            text = L"";
        }
        wChar part[SCRIPT_STRING_SIZE];
        const int32_t index = c->OperandIndex[value];
        switch (c->OperandType[value]) {
        case ESVT_INT: FormatString(part, L"%s<%d>", text, s->IntStack.Get_variable(index)); break;
        case ESVT_FLOAT: FormatString(part, L"%s<%f>", text, (double)s->FloatStack.Get_variable(index)); break;
        case ESVT_FLOAT3: {
            const qeFloat3 v = s->Float3Stack.Get_variable(index);
            FormatString(part, L"%s<%f, %f, %f>", text, (double)v.x, (double)v.y, (double)v.z);
            break;
        }
        case ESVT_STR: {
            const wChar* v = s->StringStack.Get_variable_wChar(index);
            FormatString(part, L"%s<%s>", text, v ? v : L"");
            break;
        }
        case ESVT_BOOL: FormatString(part, L"%s<%d>", text, s->BoolStack.Get_variable(index) ? 1 : 0); break;
        // An unknown type still prints its label with empty brackets, so the group does not vanish
        // from the line.
        default: FormatString(part, L"%s<>", text); break;
        }
        catwchar(message, size, part);
    }
}

void PrintGlobalVar(CScriptSystem* s, const ScriptCommand* c, int32_t line)
{
    ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
    const wChar* name = nullptr;
    if (c->OperandType[0] == ESVT_STR) {
        name = s->StringStack.Get_variable_wChar(c->OperandIndex[0]);
    }
    wChar message[SCRIPT_STRING_SIZE];
    if (name) {
        // The tables are searched in the order int, float, bool, float3, string, and the first hit
        // is printed. A name that is in use under two types therefore shows just the earlier one.
        int32_t i;
        if ((i = g.Int.FindUsed(name)) >= 0) {
            FormatString(message, L"%s<%d>", c->Text, g.Int.Entries[i].Value);
            // The finished message is passed as an argument of "%s", so a percent sign in the
            // script's text is printed and not taken as a format.
            LogMessage(L"%s", message);
            return;
        }
        if ((i = g.Float.FindUsed(name)) >= 0) {
            FormatString(message, L"%s<%0.4f>", c->Text, (double)g.Float.Entries[i].Value);
            LogMessage(L"%s", message);
            return;
        }
        if ((i = g.Bool.FindUsed(name)) >= 0) {
            FormatString(message, g.Bool.Entries[i].Value ? L"%s<true>" : L"%s<false>", c->Text);
            LogMessage(L"%s", message);
            return;
        }
        if ((i = g.Float3.FindUsed(name)) >= 0) {
            const qeFloat3 v = g.Float3.Entries[i].Value;
            FormatString(message, L"%s<%0.4f, %0.4f, %0.4f>", c->Text, (double)v.x, (double)v.y, (double)v.z);
            LogMessage(L"%s", message);
            return;
        }
        if ((i = g.String.FindUsed(name)) >= 0) {
            FormatString(message, L"%s<%s>", c->Text, g.String.Entries[i].Value);
            LogMessage(L"%s", message);
            return;
        }
    } else {
        for (int32_t i = 0; i < g.String.HighWater && i < g.String.Capacity; i++) {
            if (g.String.Entries[i].Used) {
                LogMessage(L"Error! ScriptError: ESC_PrintMessageGlobalVariable <%s> line:%d wrong var0 Type:%d", Path(s), line,
                           (int)c->OperandType[0]);
            }
        }
    }
    // The message is prepared first and logged after the list, so the reason stands below the
    // variables that were found.
    FormatString(message, L"%s Error! Variable <%s> not exist!", c->Text, name ? name : L"");
    // Lists the string variables in use as a help for finding a misspelt name. HighWater and
    // Capacity both bound the loop, and entries that are not in use are passed over.
    for (int32_t i = 0; i < g.String.HighWater && i < g.String.Capacity; i++) {
        if (g.String.Entries[i].Used) {
            LogMessage(L"Var %d <%s> <%s>", i, g.String.Entries[i].Name, g.String.Entries[i].Value);
        }
    }
    LogMessage(L"%s", message);
}

void Screen(CScriptSystem* s, const ScriptCommand* c, int32_t line, bool noPause)
{
    ScriptGameHooks& hooks = GetScriptGameHooks();
    // Function 890 shows a line by its number, 891 a text by its key for a given time. Other
    // functions do nothing here.
    if (c->FunctionId == 890) {
        if (c->OperandType[0] != ESVT_INT) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESFSC_ShowLine var0 is wrong type (%d) (%s)", line, Path(s));
            return;
        }
        if (hooks.ShowScreenLine) {
            hooks.ShowScreenLine(s->IntStack.Get_variable(c->OperandIndex[0]), 0.0f);
        }
    } else if (c->FunctionId == 891) {
        // The text is dropped when noPause is set, while the line above is shown in either case.
        if (noPause) {
            return;
        }
        float time = 1.0f;
        if (!s->ReadFloat(c, 1, &time)) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESFSC_ShowText var1 is wrong type (%d) (%s)", line, Path(s));
            time = 1.0f;
        }
        wChar key[SCRIPT_STRING_SIZE] = {};
        int32_t id = 0;
        if (const wChar* t = s->ReadString(c, 0)) {
            // The key may be a text or an int; the int is turned into its decimal text, so 12
            // looks for the key "12".
            copywchar(t, key);
        } else if (c->OperandType[0] == ESVT_INT) {
            FormatString(key, L"%d", s->IntStack.Get_variable(c->OperandIndex[0]));
        } else {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESFSC_ShowText var0 is wrong type (%d) (%s)", line, Path(s));
            key[0] = 0;
        }
        if (key[0]) {
            // The key's existence is tested first, so an unknown key reliably becomes -1 and ends
            // the statement with a message. An empty key skips this lookup and leaves the id at 0.
            id = HasTextKey(key) ? GetIdFromTextListByKeyName(key) : -1;
            if (id < 0) {
                LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESFSC_ShowText id = %d (%d) (%s)", id, line, Path(s));
                return;
            }
        }
        if (hooks.ShowScreenText) {
            hooks.ShowScreenText(id, 0.0f, time);
        }
    }
}

// Sound commands --------------------------------------------------------------------------------

// Loads a global sound on demand; false (logged) when the key cannot be played.
bool EnsureSoundLoaded(CScriptSystem* s, const wChar* key, const wChar* command, int32_t line)
{
    // A sound that already has a slot needs no look at the table.
    if (GetSoundSlotByKeyName(key)) {
        return true;
    }
    // The key is looked up in column 1 of table 0, and column 2 of the row found must be 3 for a
    // sound that may be loaded here. Other sounds are refused with a message and nothing is
    // created.
    const int row = GetFieldIdByColumn(0, 1, key);
    if (row < 0) {
        LogMessage(L"Error! ScriptError: %s Play sound <%s> not in base (%d) (%s)", command, key, line, Path(s));
        return false;
    }
    if (GetFieldInt(0, 2, row) != 3) {
        LogMessage(L"Error! ScriptError: %s Play sound <%s> is not global sound in base (%d) (%s)", command, key, line, Path(s));
        return false;
    }
    // Reached only for a key without a slot, so repeated Play statements do not create the sound
    // again. True means that the creation was asked for; its outcome is not looked at.
    CreateSound(key, false, -1);
    return true;
}

void Sound(CScriptSystem* s, const ScriptCommand* c, int32_t line, bool noPause, uint16_t code)
{
    // Three statements share this body: 53 plays without a position, 51 and 52 at one. The name is
    // used in the messages.
    const wChar* name = code == 53 ? L"ESC_Sound" : (code == 51 ? L"ESC_Play3DSound" : L"ESC_Real3DSound");
    // For the two positioned statements nothing at all runs while noPause is set. For 53 only Play
    // is held back, so Stop, SetVolume and the queries still work.
    if ((code == 51 || code == 52) && noPause) {
        return;
    }
    const wChar* function = s->ReadString(c, 0);
    if (!function) {
        LogMessage(L"Error! ScriptError: %s var0 wrong type! <%s> line:%d", name, Path(s), line);
        return;
    }
    // The key may be null at this point, as Log needs none; each function that uses it checks for
    // itself.
    const wChar* key = s->ReadString(c, 1);
    if (wcscmp(function, L"Play") == 0) {
        if (noPause) {
            return;
        }
        if (!key) {
            LogMessage(L"Error! ScriptError: %s Play var1 is wrong type (%d) (%s)", name, line, Path(s));
            return;
        }
        wChar keyCopy[64];
        copywchar(key, keyCopy);
        if (code == 53) {
            float volume = 1.0f;
            // The volume is optional and looked at only with exactly three values. It must be a
            // float; another type is logged and the sound plays at full volume.
            if (c->ValueCount == 3 && c->OperandType[2] != ESVT_FLOAT) {
                LogMessage(L"Error! ScriptError: ESC_Sound Play var2 is wrong type  (%d) (%s)", line, Path(s));
            } else if (c->ValueCount == 3) {
                volume = s->FloatStack.Get_variable(c->OperandIndex[2]);
            }
            if (EnsureSoundLoaded(s, keyCopy, name, line)) {
                PlayMusic(keyCopy, -1, volume, 0.1f);
            }
            return;
        }
        qeFloat3 position(0.0f, 0.0f, 0.0f);
        // Statement 51 reports a missing position separately and plays at the origin, as does a
        // position of the wrong type.
        if (code == 51 && c->ValueCount < 3) {
            LogMessage(L"Error! ScriptError: ESC_Play3DSound Play var2 (pos) is not set (%d) in (%d) (%s)", c->ValueCount, line, Path(s));
        } else if (!s->ReadFloat3(c, 2, &position)) {
            LogMessage(L"Error! ScriptError: %s Play var2 is wrong type  (%d) (%s)", name, line, Path(s));
            position = qeFloat3(0.0f, 0.0f, 0.0f);
        }
        float volume = 1.0f;
        // The volume is required for 52 and optional for 51, where it is read once four values are
        // given. The default of 1 covers both the absent and the unreadable case.
        if ((code == 52 || c->ValueCount >= 4) && !s->ReadFloat(c, 3, &volume)) {
            LogMessage(L"Error! ScriptError: %s Play var3 is wrong type  (%d) (%s)", name, line, Path(s));
            volume = 1.0f;
        }
        if (code == 51) {
            if (EnsureSoundLoaded(s, keyCopy, name, line)) {
                PlaySound3D(position, keyCopy, -1, volume, 0.033f);
            }
            return;
        }
        // The range is an operand of 52 alone, since 51 has returned above. An unreadable one
        // falls back to 100.
        float range = 100.0f;
        if (!s->ReadFloat(c, 4, &range)) {
            LogMessage(L"Error! ScriptError: ESC_Real3DSound Play var4 is wrong type  (%d) (%s)", line, Path(s));
            range = 100.0f;
        }
        if (EnsureSoundLoaded(s, keyCopy, name, line)) {
            Sound3D* voice = PlaySound3DReal(position, keyCopy, -1, volume, 0.033f, range);
            if (voice) {
                *reinterpret_cast<int32_t*>(voice) = 1;
            }
        }
    } else if (wcscmp(function, L"Stop") == 0) {
        if (!key) {
            LogMessage(L"Error! ScriptError: %s Stop var1 is wrong type (%d) (%s)", name, line, Path(s));
            return;
        }
        float fade = 0.0f;
        // Statement 53 insists on a float variable for the fade, while the positioned ones take
        // whatever ReadFloat accepts. A bad fade is logged and the sound is stopped with a fade of
        // 0.
        const bool ok = code == 53 ? (c->OperandType[2] == ESVT_FLOAT && s->ReadFloat(c, 2, &fade)) : s->ReadFloat(c, 2, &fade);
        if (!ok) {
            LogMessage(L"Error! ScriptError: %s Stop var2 is wrong type (%d) (%s)", name, line, Path(s));
            fade = 0.0f;
        }
        if (StopMusic(key, -1, 30, fade) == 1) {
            LogMessage(L"Error! ScriptError: ESC_Real3DSound Stop sound not loaded (%d) (%s)", line, Path(s));
        }
    } else if (wcscmp(function, L"SetVolume") == 0) {
        // Operands of the wrong type leave these defaults in place, and the volume is still set:
        // full volume without a fade.
        float volume = 1.0f, fade = 0.0f;
        if (c->OperandType[2] != ESVT_FLOAT) {
            LogMessage(L"Error! ScriptError: %s SetVolume var2 is wrong type (%d) (%s)", name, line, Path(s));
        } else {
            volume = s->FloatStack.Get_variable(c->OperandIndex[2]);
        }
        if (c->OperandType[3] != ESVT_FLOAT) {
            LogMessage(L"Error! ScriptError: %s SetVolume var3 is wrong type (%d) (%s)", name, line, Path(s));
        } else {
            fade = s->FloatStack.Get_variable(c->OperandIndex[3]);
        }
        // While noPause is set the fade is replaced by 0, so the volume is given with no fade
        // time.
        if (noPause) {
            fade = 0.0f;
        }
        if (key) {
            SetMusicVolume(key, -1, volume, fade);
        }
    } else if (wcscmp(function, L"IsPlaying") == 0) {
        // The query is done before the result operand is checked. Without a key the answer is 0,
        // which is still stored, so the script does not read an old value.
        int32_t playing = 0;
        if (!key) {
            LogMessage(L"Error! ScriptError: %s IsPlaying var1 is wrong type (%d) (%s)", name, line, Path(s));
        } else {
            playing = IsPlayingSoundByName(key, -1) ? 1 : 0;
        }
        if (c->OperandType[2] != ESVT_INT) {
            LogMessage(L"Error! ScriptError: %s IsPlaying var2 is wrong type (%d) (%s)", name, line, Path(s));
            return;
        }
        s->IntStack.Set_variable(c->OperandIndex[2], playing);
    } else if (wcscmp(function, L"Log") == 0) {
        LogMessage(L"Sound:");
        for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
            SoundSlot* slot = GetSoundSlot(i);
            // Only slots that are created and carry a name are listed.
            if (slot && slot->Created && slot->KeyName[0]) {
                LogMessage(L"\t%s (vol:%0.2f)", slot->KeyName, (double)slot->RequestedVolume);
            }
        }
    } else {
        LogMessage(L"Error! ScriptError: %s function wrong! <%s> line:%d", name, Path(s), line);
    }
}

// "music": the music player's themes, ambient track and dialogue level.
void Music(CScriptSystem* s, const ScriptCommand* c, int32_t line)
{
    const wChar* function = s->ReadString(c, 0);
    if (!function) {
        LogMessage(L"Error! ScriptError: ESC_Music var0 wrong type! <%s> line:%d", Path(s), line);
        return;
    }
    wChar name[65] = {};
    // Reads the song name for the three functions that take one, into the buffer they share. The
    // message must take the path first and the line second, the reverse of most messages here.
    // False means that the caller has to do nothing.
    auto theme = [&](const wChar* message) {
        const wChar* text = s->ReadString(c, 1);
        if (!text) {
            LogMessage(message, Path(s), line);
            return false;
        }
        copywchar(text, 65, name);
        return true;
    };
    // Operands of the wrong type are logged, and the call is still made with the dialogue level
    // off and a fade of 0.
    if (wcscmp(function, L"SetDialogueVolume") == 0) {
        int32_t on = 0;
        float fade = 0.0f;
        if (c->OperandType[1] == ESVT_INT) {
            on = s->IntStack.Get_variable(c->OperandIndex[1]);
        } else {
            LogMessage(L"Error! ScriptError: ESC_Sound SetVolume var1 is wrong type (%d) (%s)", line, Path(s));
        }
        if (c->OperandType[2] == ESVT_FLOAT) {
            fade = s->FloatStack.Get_variable(c->OperandIndex[2]);
        } else {
            LogMessage(L"Error! ScriptError: ESC_Sound SetVolume var2 is wrong type (%d) (%s)", line, Path(s));
        }
        SetDialogueVolume(on != 0, fade);
    } else if (wcscmp(function, L"PlayAmbient") == 0) {
        if (theme(L"Error! ScriptError: ESC_Music PlayAmbient var1 wrong type! <%s> line:%d")) {
            PlayAmbient(name);
        }
    } else if (wcscmp(function, L"StopAmbient") == 0) {
        StopAmbient(true);                     // the theme music takes over again
    } else if (wcscmp(function, L"DeleteAllMusic") == 0) {
        DeleteAllMusic();
    } else if (wcscmp(function, L"AddCombat") == 0) {
        if (theme(L"Error! ScriptError: ESC_Music AddCombat var1 wrong type! <%s> line:%d")) {
            AddCombatSong(name);
        }
    } else if (wcscmp(function, L"AddExploration") == 0) {
        if (theme(L"Error! ScriptError: ESC_Music AddExploration var1 wrong type! <%s> line:%d")) {
            AddExplorationSong(name);
        }
    } else if (wcscmp(function, L"ReloadAndPlay") == 0) {
        // When the current theme is no longer in the list, the position is reset first so that the
        // next song is chosen from the start. The final call is made in both cases.
        if (!IsThemeInList()) {
            ResetThemePosition();
            PlayNextThemeSong();
        }
        PlayThemeMusic();
    } else {
        LogMessage(L"Error! ScriptError: ESC_Music wrong command <%s>! <%s> line:%d", function, Path(s), line);
    }
}

void SoundFromFile(CScriptSystem* s, const ScriptCommand* c, int32_t line)
{
    const wChar* function = s->ReadString(c, 0);
    if (!function) {
        LogMessage(L"Error! ScriptError: ESC_SoundFromFile var0 wrong type! <%s> line:%d", Path(s), line);
        return;
    }
    // Play is the one function of this statement; any other name is logged and dropped before the
    // file operand is read.
    if (wcscmp(function, L"Play") != 0) {
        LogMessage(L"Error! ScriptError: ESC_SoundFromFile function wrong! <%s> line:%d", Path(s), line);
        return;
    }
    const wChar* file = s->ReadString(c, 1);
    if (!file) {
        LogMessage(L"Error! ScriptError: ESC_SoundFromFile Play var1 is wrong type (%d) (%s)", line, Path(s));
        return;
    }
    // The volume may be wrong without stopping the sound: it is logged and 1 is used. The file
    // name has no such default, so a missing one ends the statement.
    float volume = 1.0f;
    if (!s->ReadFloat(c, 2, &volume)) {
        LogMessage(L"Error! ScriptError: ESC_SoundFromFile Play var2 is wrong type  (%d) (%s)", line, Path(s));
        volume = 1.0f;
    }
    CreateUniqueSound(file, volume);
}

// Object references -----------------------------------------------------------------------------

void Parent(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    switch (c->FunctionId) {
    case 200: {
        if (c->OperandType[1] != ESVT_FLOAT3) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Parent ESF_GetPosition var1 is wrong type (%d) (%s)", line, Path(s));
            return;
        }
        // Without a parent the script's own position is given, so the statement always yields a
        // position once the target's type is right.
        qeFloat3 position = s->Position;
        if (s->ScriptParent) {
            position = static_cast<QEActor*>(s->ScriptParent)->Position;
        }
        s->Float3Stack.Set_variable(c->OperandIndex[1], position);
        return;
    }
    case 238: {
        if (c->OperandType[1] != ESVT_STR) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Parent ESF_GetSort var1 is wrong type (%d) (%s)", line, Path(s));
            return;
        }
        // A script without a parent gets "NONE". An actor type that has no name in the list is
        // logged and returns before the store, so the target variable keeps its old text.
        const wChar* sort = L"NONE";
        if (s->ScriptParent) {
            switch (static_cast<QEActor*>(s->ScriptParent)->GetActorType()) {
            case 1: sort = L"props"; break;
            case 3: sort = L"asteroidfield"; break;
            case 4: sort = L"asteroid"; break;
            case 5: sort = L"trigger"; break;
            case 6: sort = L"nebula"; break;
            case 7: sort = L"gasPocket"; break;
            case 14: sort = L"loot"; break;
            case 20: sort = L"scenery"; break;
            default:
                LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Parent ESF_GetSort ParentType is wrong (%d) (%s)", line, Path(s));
                return;
            }
        }
        s->StringStack.Set_variable(c->OperandIndex[1], sort);
        return;
    }
    case 324: {
        if (c->OperandType[1] != ESVT_STR) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Parent ESF_GetKeyname var1 is wrong type (%d) (%s)", line, Path(s));
            return;
        }
        if (!s->ScriptParent) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Parent ESF_GetKeyname ParentType is wrong (%d) (%s)", line, Path(s));
            return;
        }
        const wChar* key = static_cast<QEActor*>(s->ScriptParent)->GetKeyName();
        // An empty key and one longer than 63 characters are reported but still stored; a null key
        // is stored as an empty text.
        if (!key || !key[0]) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Parent ESF_GetKeyname ParentKeyName = NULL (%d) (%s)", line, Path(s));
        } else if (wcslen(key) > 63) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Parent ESF_GetKeyname ParentKeyName len > 63 (%d) (%s)", line, Path(s));
        }
        s->StringStack.Set_variable(c->OperandIndex[1], key ? key : L"");
        return;
    }
    // These two functions are accepted without any effect, which keeps them out of the error
    // message below.
    case 239:
    case 265:
        return;
    default:
        LogMessage(L"Error! ScriptError: ESC_Parent wrong function (%d) Func:%d (%s)", line, (int)c->FunctionId, Path(s));
    }
}

// "scriptparent" and "actionObject": the object of a kind found by key name.
void PointAtObject(CScriptSystem* s, ScriptCommand* c, int32_t line, bool parent)
{
    // A reference to the pointer itself lets one body serve both statements: each assignment below
    // changes the script's own ScriptParent or ActionObject.
    void*& target = parent ? s->ScriptParent : s->ActionObject;
    const wChar* name = parent ? L"ESC_ScriptParent" : L"ESC_ActionObjectActor";
    // An int as first operand clears the reference, whatever its value.
    if (c->OperandType[0] == ESVT_INT) {
        target = nullptr;
        return;
    }
    const wChar* kind = s->ReadString(c, 0);
    if (!kind) {
        LogMessage(L"Error! ScriptError: %s var0 wrong type or not init (%d) (%s)", name, line, Path(s));
        return;
    }
    // From here on the old reference is gone. A wrong kind, a missing key or a missing world
    // therefore leaves null behind, whereas an unreadable first operand above kept the old object.
    target = nullptr;
    if (wcscmp(kind, L"none") == 0 || wcscmp(kind, L"planet") == 0) {
        return;
    }
    if (parent && wcscmp(kind, L"fleetVirtual") == 0) {
        LogMessage(L"Error!! scriptparent fleetVirtual - fleetVirtual has no keyname, can't change parent");
        return;
    }
    // The kind is checked before the key is read, so an unknown kind is reported as such and not
    // as a missing key.
    const bool known = wcscmp(kind, L"scenery") == 0 || wcscmp(kind, L"trigger") == 0 || wcscmp(kind, L"asteroidfield") == 0 ||
                       wcscmp(kind, L"nebula") == 0;
    if (!known) {
        LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine %s type is wrong (%d) (%s)", name, line, Path(s));
        return;
    }
    const wChar* key = s->ReadString(c, 1);
    if (!key) {
        LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine %s var1 is wrong type (%d) (%s)", name, line, Path(s));
        return;
    }
    // Objects are looked up in the running world. Without an engine or a world the reference stays
    // null and nothing is logged.
    CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
    if (!world) {
        return;
    }
    if (wcscmp(kind, L"scenery") == 0) {
        target = world->GetSceneryByKeyName(key);
    } else if (wcscmp(kind, L"trigger") == 0) {
        target = world->GetTriggerByKeyName(key);
    } else if (wcscmp(kind, L"nebula") == 0) {
        target = world->GetNebulaByKeyName(key);
    } else {
        // The object is turned into a QEActor pointer before it becomes a plain address. Parent
        // casts that address back to QEActor, and the round trip is only valid through the same
        // type.
        target = static_cast<QEActor*>(world->GetAsteroidFieldByKeyName(key));
    }
}

}   // namespace

/*
================
CScriptSystem::UpdateScriptSystemEngine
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine(ScriptCommand* c, int32_t line, bool noPause)
{
    // Most cases return the line they were given. For, EndFor, the debug line and the panel return
    // a line of their own choosing.
    switch (c->Code) {
    case ESC_InitVar: InitVar(this, c, line); return line;
    case ESC_SetVar: SetVar(this, c, line); return line;
    case ESC_For: return For(this, c, line);
    case ESC_EndFor: return EndFor(this, line);
    // The comma drops the executor's own result and returns the line, so this statement cannot
    // move the script; the same form is used by the object executors below.
    case ESC_Math: return UpdateScriptSystemEngine_ESC_Math(c, line), line;
    case 13:
        // Sub code 0 prints in any case, the others only while the engine's debug messages are
        // switched on. The text goes through "%s", so its percent signs are not read as a format.
        if (c->SubCode == 0 || (QEngine && QEngine->ScriptDebugMessages)) {
            LogMessage(L"%s", c->Text);
        }
        return line;
    case 14:
    case 16: {
        // Code 14 with sub code 1 is the debug variant and is left early, before any value is
        // formatted. Code 16 has no such switch and prints its value groups without a leading
        // text.
        if (c->Code == 14 && c->SubCode == 1 && !(QEngine && QEngine->ScriptDebugMessages)) {
            return line;
        }
        wChar message[SCRIPT_STRING_SIZE] = {};
        if (c->Code == 14) {
            copywchar(c->Text, message);
        }
        AppendValueGroups(this, c, message, SCRIPT_STRING_SIZE);
        LogMessage(L"%s", message);
        return line;
    }
    case ESC_PrintMessageGlobalVariable: PrintGlobalVar(this, c, line); return line;
    case 33: case 39: case 40: case 65: return line;
    case 20: case 21: case 26: case 28: case 47: case 58: case 67: case 70: case 71: case 73: case 76: case 78: case 79:
    case 82: case 85: case 86: case 88: case 91: case 93: case 94: case 95: case 97: case 99:
        return line;                           // classes whose executors do nothing
    case ESC_Game: return UpdateScriptSystemEngine_ESC_Game(c, line, noPause), line;
    case ESC_Dialogue:
        // Only the operand type is checked for a dialogue; nothing is started here.
        if (c->OperandType[0] != ESVT_STR) {
            LogMessage(L"Error! ScriptError: ESC_Dialogue var0 wrong type or not init (%d) (%s)", line, ScriptPath);
        }
        return line;
    case 49: {
        // A page that cannot be read stays 0, and the panel is then asked for page 0. The hook is
        // optional, and without it the statement has no effect.
        int32_t page = 0;
        ReadInt(c, 0, &page);
        if (GetScriptGameHooks().ShowTutorialPanel) {
            GetScriptGameHooks().ShowTutorialPanel(page, 0.0f);
        }
        return line;
    }
    case 50: {
        int32_t on = 0;
        ReadInt(c, 0, &on);
        if (GetScriptGameHooks().TutorialEnabled) {
            *GetScriptGameHooks().TutorialEnabled = on != 0 ? 1 : 0;
        }
        return line;
    }
    case ESC_Play3DSound: case ESC_Real3DSound: case ESC_Sound: Sound(this, c, line, noPause, c->Code); return line;
    case ESC_SoundFromFile: SoundFromFile(this, c, line); return line;
    case ESC_Music: Music(this, c, line); return line;
    case 57: Screen(this, c, line, noPause); return line;
    case ESC_Parent: Parent(this, c, line); return line;
    case ESC_GloabalEvent:
        // The function name is checked against the three known ones and a wrong one is logged;
        // none of them does any work here.
        if (wcscmp(c->Text, L"Set") != 0 && wcscmp(c->Text, L"Reset") != 0 && wcscmp(c->Text, L"AddLog") != 0) {
            LogMessage(L"Error! ScriptError <%s>: ESC_GloabalEvent function (%s) not exist! LineNo:%d", ScriptPath, c->Text, line);
        }
        return line;
    case ESC_ScriptVar: ScriptVar(this, c, line); return line;
    case ESC_GlobalStack: GlobalStack(this, c, line); return line;
    case ESC_ScriptParent: PointAtObject(this, c, line, true); return line;
    case ESC_ActionObjectActor: PointAtObject(this, c, line, false); return line;
    case ESC_FreelanceMissions:
        LogMessage(L"Error! ScriptError <%s>: ESC_FreelanceMissions function (%d) not exist! LineNo:%d", ScriptPath,
                   (int)c->FunctionId, line);
        return line;
    case ESC_String: StringCommand(this, c, line); return line;
    case 83: ParseScriptObjectForceFeedback(this, c, line); return line;
    case ESC_Camera: return UpdateScriptSystemEngine_Camera(c, line, noPause), line;
    // The debug effects share one executor, which switches on the code again.
    case ESC_Explossion: case ESC_Shockwave: case ESC_Debris: case 42: case ESC_3dBillboard: return UpdateScriptSystemEngine_Effect(c, line), line;
    case ESC_FreeAssembly: return UpdateScriptSystemEngine_FreeAssembly(c, line), line;
    case ESC_OneAsteroid: return UpdateScriptSystemEngine_OneAsteroid(c, line), line;
    case 22: return UpdateScriptSystemEngine_Planets(c, line), line;
    case ESC_Asteroids: return UpdateScriptSystemEngine_Asteroids(c, line), line;
    case ESC_Nebula: return UpdateScriptSystemEngine_ESC_Nebula(c, line), line;
    case ESC_Trigger: return UpdateScriptSystemEngine_ESC_Trigger(c, line), line;
    case ESC_Scenery: return UpdateScriptSystemEngine_ESC_Scenery(c, line), line;
    case ESC_GasPocket: return UpdateScriptSystemEngine_ESC_GasPocket(c, line), line;
    case ESC_Player: return UpdateScriptSystemEngine_ESC_Player(c, line), line;
    case ESC_PostEffect: return UpdateScriptSystemEngine_PostEffect(c, line, noPause), line;
    case ESC_GlobalVar: return UpdateScriptSystemEngine_ESC_GlobalVar(c, line), line;
    case ESC_Array: return UpdateScriptSystemEngine_ESC_Array(c, line), line;
    case 80: return UpdateScriptSystemEngine_Level(c, line), line;
    case ESC_DebugLine: return UpdateScriptSystemEngine_ESC_DebugLine(c, line, noPause);
    case 84: return UpdateScriptSystemEngine_Character(c, line), line;
    case 87: return UpdateScriptSystemEngine_Panel(c, line, noPause);
    case ESC_Ambient: return UpdateScriptSystemEngine_ESC_Ambient(c, line), line;
    case 92: return UpdateScriptSystemEngine_Sector(c, line), line;
    case ESC_Path: return UpdateScriptSystemEngine_ESC_Path(c, line), line;
    case ESC_GameplayVariable: return UpdateScriptSystemEngine_ESC_GameplayVariable(c, line), line;
    case ESC_Events: return UpdateScriptSystemEngine_ESC_Events(c, line), line;
    case ESC_Trade: return UpdateScriptSystemEngine_ESC_Trade(c, line), line;
    case ESC_Farm: return UpdateScriptSystemEngine_Farm(c, line), line;
    case ESC_Building: return UpdateScriptSystemEngine_ESC_Building(c, line), line;
    default:
        LogMessage(L"Error! Comand (%d) not exist! %d <%s>!", (int)c->Code, line, ScriptPath);
        return line;
    }
}

namespace {

// An operand of the operator function: a number (int or float) or a vector (float3).
struct MathOperand {
    // Both flags false mean an int operand, or one that could not be read. The difference matters
    // to "*", which scales a vector by a float but not by an int.
    bool     IsVector = false;
    bool     IsFloat = false;                  // a float number (the scalar "*" takes with a vector)
    float    Number = 0.0f;                    // 0 for a vector
    qeFloat3 Vector = qeFloat3(0.0f, 0.0f, 0.0f);   // (0, 0, 0) for a number
};

// Reads any operand into one form, so the operators need not handle the types. A failed read is
// logged and leaves the number at 0, and the calculation goes on with it.
MathOperand ReadMathOperand(const CScriptSystem* s, const ScriptCommand* c, int slot, const wChar* op, int32_t line)
{
    MathOperand value;
    if (c->OperandType[slot] == ESVT_FLOAT3) {
        value.IsVector = true;
        s->ReadFloat3(c, slot, &value.Vector);
    } else if (s->ReadFloat(c, slot, &value.Number)) {
        // An int is read into Number as a float, but its flag stays false, so its origin can still
        // be told.
        value.IsFloat = c->OperandType[slot] == ESVT_FLOAT;
    } else {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Math (%s) ESF_Operand A var%d is wrong type (or variable not defined) (%d) (%s)",
                   op, slot, line, s->ScriptPath);
    }
    return value;
}

// A float cut toward zero into the int range; NaN gives 0.
int32_t TruncatedInt(float value)
{
    // NaN is the one value that is not equal to itself. It has to be caught first, since it fails
    // both range tests below and its conversion to int is undefined.
    if (!(value == value)) {
        return 0;
    }
    // The constant has no exact float and is rounded to 2147483648, so the test catches all that
    // lies past the int range. The largest float below it is 2147483520, which converts without
    // trouble.
    if (value >= 2147483647.0f) {
        return INT32_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT32_MIN;
    }
    return (int32_t)value;
}

void LogMathResultType(const CScriptSystem* s, const wChar* op, int32_t line)
{
    LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Math %sESF_Operand %s var0 is wrong type (or variable not defined) (%d) (%s)",
               wcscmp(op, L"+") == 0 ? L"==" : L"", op, line, s->ScriptPath);
}

}   // namespace

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_Math

The operator function: R = A op B with + - * x / mod div, and R ++ / R --; the named
functions are in their own file. Scalars, ints among them, are worked in single precision
and cut toward zero into an int result (past the int range the result is the int limit,
NaN gives 0). Vectors add, subtract, scale and multiply component by component; "x" is the
cross product of two vectors. "/" by zero gives the float's infinity or NaN and a line;
"mod" or "div" by zero gives 0 and a line.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Math(ScriptCommand* c, int32_t line)
{
    // Function 120 is the operator form; every other number is a named function and is logged if
    // that is not known either.
    if (c->FunctionId != 120) {
        if (!RunScriptMathFunction(this, c, line)) {
            LogMessage(L"Error! ScriptError: math ESF_Operand! <%s> line:%d function: %d", ScriptPath, line, (int)c->FunctionId);
        }
        return line;
    }
    const wChar* op = c->Text;
    const uint8_t result = c->OperandType[0];
    const bool integer = result == ESVT_INT;
    const bool scalar = integer || result == ESVT_FLOAT;
    if (wcscmp(op, L"++") == 0 || wcscmp(op, L"--") == 0) {
        // The first character is enough to tell the two apart, since the text is known to be one
        // of them.
        const int delta = op[0] == L'+' ? 1 : -1;
        if (integer) {
            // Worked as a float and cut back, as all scalar arithmetic of the statement.
            IntStack.Set_variable(c->OperandIndex[0], TruncatedInt((float)IntStack.Get_variable(c->OperandIndex[0]) + (float)delta));
        } else if (result == ESVT_FLOAT) {
            // The operand is both source and result, so these two forms end before operands 1 and
            // 2 are read.
            FloatStack.Set_variable(c->OperandIndex[0], FloatStack.Get_variable(c->OperandIndex[0]) + (float)delta);
        } else {
            LogMathResultType(this, op, line);
        }
        return line;
    }
    static const wChar* const operators[] = { L"+", L"-", L"*", L"x", L"/", L"mod", L"div" };
    bool known = false;
    for (const wChar* o : operators) {
        known = known || wcscmp(op, o) == 0;
    }
    // An unknown operator ends here without a message and before the operands are read, so the
    // result keeps its value and no operand messages appear.
    if (!known) {
        return line;
    }
    const bool cross = wcscmp(op, L"x") == 0;
    // The cross product needs two vectors. With anything else the statement ends silently and the
    // result stays as it was.
    if (cross && (c->OperandType[1] != ESVT_FLOAT3 || c->OperandType[2] != ESVT_FLOAT3)) {
        return line;
    }
    const bool dividing = wcscmp(op, L"/") == 0 || wcscmp(op, L"mod") == 0 || wcscmp(op, L"div") == 0;
    const MathOperand A = ReadMathOperand(this, c, 1, op, line);
    const MathOperand B = ReadMathOperand(this, c, 2, op, line);
    // The type of the result variable selects vector or scalar work, not the types of the
    // operands.
    if (result == ESVT_FLOAT3) {
        qeFloat3 r(0.0f, 0.0f, 0.0f);
        if (wcscmp(op, L"+") == 0) {
            // A number among the operands carries a zero vector, so adding or subtracting one
            // leaves the other operand's components unchanged in size.
            r = qeFloat3(A.Vector.x + B.Vector.x, A.Vector.y + B.Vector.y, A.Vector.z + B.Vector.z);
        } else if (wcscmp(op, L"-") == 0) {
            r = qeFloat3(A.Vector.x - B.Vector.x, A.Vector.y - B.Vector.y, A.Vector.z - B.Vector.z);
        } else if (wcscmp(op, L"*") == 0) {
            // Two vectors multiply component by component: (1, 2, 3) * (2, 2, 2) gives (2, 4, 6).
            // A vector and a float scale in either order. An int factor fits none of the cases and
            // is refused with a message.
            if (A.IsVector && B.IsVector) {
                r = qeFloat3(A.Vector.x * B.Vector.x, A.Vector.y * B.Vector.y, A.Vector.z * B.Vector.z);
            } else if (A.IsVector && B.IsFloat) {
                r = qeFloat3(A.Vector.x * B.Number, A.Vector.y * B.Number, A.Vector.z * B.Number);
            } else if (A.IsFloat && B.IsVector) {
                r = qeFloat3(A.Number * B.Vector.x, A.Number * B.Vector.y, A.Number * B.Vector.z);
            } else {
                LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESF_Operand * var1 var2 is wrong type (or variable not defined) (%d) (%s)",
                           line, ScriptPath);
                return line;
            }
        } else if (cross) {
            const qeFloat3& a = A.Vector;
            const qeFloat3& b = B.Vector;
            // The order of the operands matters: (1, 0, 0) x (0, 1, 0) gives (0, 0, 1), and
            // swapped it gives (0, 0, -1).
            r = qeFloat3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
        } else {
            // The three divisions end up here, as they have no vector result; the target keeps its
            // value.
            LogMathResultType(this, op, line);
            return line;
        }
        Float3Stack.Set_variable(c->OperandIndex[0], r);
        return line;
    }
    // Bool and string results are refused, and so is a cross product whose result is a number.
    if (!scalar || cross) {
        LogMathResultType(this, op, line);
        return line;
    }
    // A vector operand counts as 0 in a scalar calculation, because its Number is left at the
    // default.
    const float a = A.Number, b = B.Number;
    float r = 0.0f;
    if (wcscmp(op, L"+") == 0) {
        r = a + b;
    } else if (wcscmp(op, L"-") == 0) {
        r = a - b;
    } else if (wcscmp(op, L"*") == 0) {
        r = a * b;
    } else if (dividing) {
        const bool whole = wcscmp(op, L"/") != 0;
        if (!whole) {
            // A float division: by 0 it gives an infinity or NaN, as single precision does
            // (an int result then takes the int limit, or 0 for NaN).
            if (b == 0.0f) {
                LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Math division by 0 (%d) (%s)", line, ScriptPath);
            }
            // 7 / 2 gives 3.5, which a float variable keeps and an int variable receives as 3
            // through the cut at the end.
            r = a / b;
        } else {
            // mod and div work on the operands cut toward zero: the remainder takes the sign
            // of the dividend, the quotient is rounded toward zero. An int result takes the
            // whole number (the one quotient past the int range, the smallest int by -1, at
            // the limit); by 0 there is no whole number, so the result is 0.
            const int64_t wa = TruncatedInt(a), wb = TruncatedInt(b);
            // The quotient is held in 64 bits because the smallest int divided by -1 is
            // 2147483648, which 32 bits cannot hold. The zero set here is also the result for a
            // zero divisor.
            int64_t q = 0;
            if (wb == 0) {
                LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Math division by 0 (%d) (%s)", line, ScriptPath);
            } else {
                // -7 mod 3 gives -1 and -7 div 3 gives -2. A divisor such as 0.5 is cut to 0
                // beforehand and is therefore treated as a division by zero.
                q = wcscmp(op, L"mod") == 0 ? wa % wb : wa / wb;
            }
            if (integer) {
                // The whole number is stored directly and returns early, without the detour
                // through a float that the other operators take. Only the upper limit needs a
                // check, as no quotient falls below the smallest int.
                IntStack.Set_variable(c->OperandIndex[0], (int32_t)(q > INT32_MAX ? INT32_MAX : q));
                return line;
            }
            r = (float)q;
        }
    }
    // The common end of the float calculations: an int result is cut and limited by TruncatedInt,
    // so 3.9 becomes 3 and -3.9 becomes -3.
    if (integer) {
        IntStack.Set_variable(c->OperandIndex[0], TruncatedInt(r));
    } else {
        FloatStack.Set_variable(c->OperandIndex[0], r);
    }
    return line;
}
