// The "globalVar" statement: the program-wide global variables that every script shares,
// declared, set, tested, deleted and copied into a script's own variables. The statement
// keeps its values as the tokens written; they are resolved here, when it runs, against
// the globals first and then the running script's variables and literals.

#include "QE_ScriptSystem.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// Resolving overwrites this slot's type and index in the command record. Slots 0 to 2 keep the
// written tokens, so the same record resolves afresh each time it runs.
const int SCRATCH_SLOT = 4;                    // where a value token is resolved at run time

ScriptGlobalVars& Globals() { return GetScriptRegistry().GlobalVars; }

// The token of a slot, copied: resolving it may grow the string stack it lives in.
void TokenOf(const CScriptSystem* s, const ScriptCommand* c, int slot, wChar (&out)[SCRIPT_STRING_SIZE])
{
    // A slot that holds no string, or whose entry gives no text, comes out as an empty token, so
    // callers never handle null.
    const wChar* text = c->OperandType[slot] == ESVT_STR ? s->StringStack.Get_variable_wChar(c->OperandIndex[slot]) : nullptr;
    copywchar(text ? text : L"", out);
}

// The token resolved as an operand of the script into the scratch slot.
uint8_t Resolve(CScriptSystem* s, ScriptCommand* c, int32_t line, const wChar* token)
{
    // The answer comes back through the record itself: type and index in the scratch slot. It
    // holds only until the next Resolve on the same command, so read the value before resolving
    // another token.
    s->GetScriptVariable(c, line, token, SCRATCH_SLOT, false);
    return c->OperandType[SCRATCH_SLOT];
}

// Only an int counts here: a token that resolves to a float gives 0, not its whole part, and
// nothing is logged.
int32_t ResolveInt(CScriptSystem* s, ScriptCommand* c, int32_t line, const wChar* token)
{
    return Resolve(s, c, line, token) == ESVT_INT ? s->IntStack.Get_variable(c->OperandIndex[SCRATCH_SLOT]) : 0;
}

// A number for a float target; false when the token is neither an int nor a float.
bool ResolveFloat(CScriptSystem* s, ScriptCommand* c, int32_t line, const wChar* token, float* value)
{
    // The returned type is not needed, because ReadFloat looks at the scratch slot itself and
    // decides whether it can serve as a number.
    Resolve(s, c, line, token);
    if (!s->ReadFloat(c, SCRATCH_SLOT, value)) {
        *value = 0.0f;
        return false;
    }
    return true;
}

// A token that ReadBool cannot take as a truth value counts as 0, without a log line.
uint8_t ResolveBool(CScriptSystem* s, ScriptCommand* c, int32_t line, const wChar* token)
{
    uint8_t value = 0;
    Resolve(s, c, line, token);
    return s->ReadBool(c, SCRATCH_SLOT, &value) ? value : 0;
}

// A float3 token whole, or the three tokens of slots 0 to 2 as numbers.
qeFloat3 ResolveFloat3(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    wChar token[SCRIPT_STRING_SIZE];
    TokenOf(s, c, 0, token);
    qeFloat3 value(0.0f, 0.0f, 0.0f);
    // The first token is tried as a whole vector before it is taken as a number. Tokens 1, 2 and 3
    // fail this test and become (1, 2, 3) in the loop below, where slot 0 is resolved a second
    // time.
    if (Resolve(s, c, line, token) == ESVT_FLOAT3) {
        return s->Float3Stack.Get_variable(c->OperandIndex[SCRATCH_SLOT]);
    }
    float* parts[3] = { &value.x, &value.y, &value.z };
    for (int k = 0; k < 3; k++) {
        TokenOf(s, c, k, token);
        // The result is ignored on purpose of the fallback: a part that is no number is 0, and the
        // other parts still count.
        ResolveFloat(s, c, line, token, parts[k]);
    }
    return value;
}

// CheckExist and DeleteGlobalVar: a name without "$" that is a string variable of the script
// stands for the global its value names. Cut to what a global's name holds.
void IndirectName(const CScriptSystem* s, const wChar* written, wChar (&out)[SCRIPT_VARIABLE_NAME_SIZE])
{
    // Example: with a script string variable "target" holding "$door", the written name "target"
    // gives "$door", while a written "$door" is taken as it stands. A plain name that matches no
    // string variable is also kept as written.
    const wChar* name = written;
    if (written[0] != L'$') {
        const int32_t local = s->StringStack.FindUsed(written);
        if (local >= 0) {
            name = s->StringStack.Entries[local].Value;
        }
    }
    // Until this copy the name may point straight into the string stack; afterwards the caller's
    // buffer no longer depends on that entry.
    copywchar(name, SCRIPT_VARIABLE_NAME_SIZE, out);
}

// Each type has its own stack of globals, so a name is absent only when all five lack it.
bool ExistsAnywhere(const wChar* name)
{
    ScriptGlobalVars& g = Globals();
    return g.Int.FindUsed(name) >= 0 || g.Float.FindUsed(name) >= 0 || g.Bool.FindUsed(name) >= 0 ||
           g.Float3.FindUsed(name) >= 0 || g.String.FindUsed(name) >= 0;
}

// A truth value into an int or bool operand; false for another type.
bool WriteTruth(CScriptSystem* s, const ScriptCommand* c, int slot, bool value)
{
    if (c->OperandType[slot] == ESVT_INT) {
        s->IntStack.Set_variable(c->OperandIndex[slot], value ? 1 : 0);
        return true;
    }
    if (c->OperandType[slot] == ESVT_BOOL) {
        s->BoolStack.Set_variable(c->OperandIndex[slot], value ? 1 : 0);
        return true;
    }
    return false;
}

// Initialising an existing string global is allowed: it draws a warning and the new value still
// replaces the old one.
void InitString(CScriptSystem* s, ScriptCommand* c, int32_t line, const wChar* name)
{
    ScriptGlobalVars& g = Globals();
    wChar token[SCRIPT_STRING_SIZE];
    TokenOf(s, c, 0, token);
    if (g.String.FindUsed(name) >= 0) {
        LogMessage(L"Warning! UpdateScriptSystemEngine_ESC_GlobalVar ESFGV_InitString init alredy initialized str var <%s>", name);
    }
    wChar value[SCRIPT_STRING_SIZE];
    // The raw token is the default value. A token that resolves to no string of the script is
    // therefore stored as its own text.
    copywchar(token, value);
    if (Resolve(s, c, line, token) == ESVT_STR) {
        const wChar* resolved = s->StringStack.Get_variable_wChar(c->OperandIndex[SCRATCH_SLOT]);
        copywchar(resolved ? resolved : token, value);
    }
    g.String.SetStringByName(name, value);
}

// Changes an existing global and never creates one. The target's type selects the branch, and a
// "$" token is looked up only among globals of that same type, with the "$" as part of the name.
// If none is found there, the token is resolved through the script, just like a token without "$".
void SetVar(CScriptSystem* s, ScriptCommand* c, int32_t line, const wChar* name)
{
    ScriptGlobalVars& g = Globals();
    wChar token[SCRIPT_STRING_SIZE];
    TokenOf(s, c, 0, token);
    const bool reference = token[0] == L'$';
    int32_t i;
    // The order Int, Float, Bool, Float3, String decides when one name lives in several stacks:
    // only the first match is changed. DeleteGlobal and CopyToLocal search in the same order, so
    // keep the three in step.
    if ((i = g.Int.FindUsed(name)) >= 0) {
        const int32_t from = reference ? g.Int.FindUsed(token) : -1;
        g.Int.Entries[i].Value = from >= 0 ? g.Int.Entries[from].Value : ResolveInt(s, c, line, token);
    } else if ((i = g.Float.FindUsed(name)) >= 0) {
        const int32_t from = reference ? g.Float.FindUsed(token) : -1;
        float value = 0.0f;
        if (from >= 0) {
            value = g.Float.Entries[from].Value;
        } else if (!ResolveFloat(s, c, line, token, &value)) {
            // The error does not stop the assignment: ResolveFloat has left 0, and the global
            // loses its former value.
            LogMessage(L"Error! ESFGV_SetVar Local not exist (%d) (%s) %d", line, s->ScriptPath, (int)c->OperandType[SCRATCH_SLOT]);
        }
        g.Float.Entries[i].Value = value;
    } else if ((i = g.Bool.FindUsed(name)) >= 0) {
        const int32_t from = reference ? g.Bool.FindUsed(token) : -1;
        g.Bool.Entries[i].Value = from >= 0 ? g.Bool.Entries[from].Value : ResolveBool(s, c, line, token);
    } else if ((i = g.Float3.FindUsed(name)) >= 0) {
        const int32_t from = reference ? g.Float3.FindUsed(token) : -1;
        // No token is passed, because ResolveFloat3 reads slots 0 to 2 itself.
        g.Float3.Entries[i].Value = from >= 0 ? g.Float3.Entries[from].Value : ResolveFloat3(s, c, line);
    } else if ((i = g.String.FindUsed(name)) >= 0) {
        wChar value[SCRIPT_STRING_SIZE];
        // "NONE" is what the global receives when no string is found; the old text is not kept.
        copywchar(L"NONE", value);
        const int32_t from = reference ? g.String.FindUsed(token) : -1;
        bool found = from >= 0;
        if (found) {
            copywchar(g.String.Entries[from].Value, value);
        } else if (Resolve(s, c, line, token) == ESVT_STR) {
            const wChar* resolved = s->StringStack.Get_variable_wChar(c->OperandIndex[SCRATCH_SLOT]);
            found = resolved != nullptr;
            copywchar(resolved ? resolved : L"NONE", value);
        }
        if (!found) {
            LogMessage(L"Error! ESC_GlobalVar SetVar varname <%s> not exist in <%s> in line %d!", name, s->ScriptPath, line);
        }
        g.String.Set_variable(i, value);
    } else {
        LogMessage(L"Error! ESC_GlobalVar SetVar varname <%s> not exist in <%s> in line %d!", name, s->ScriptPath, line);
    }
}

// Frees one entry per call. If the name is also used by a global of a later type in the chain,
// that one remains and a second delete would reach it.
void DeleteGlobal(CScriptSystem* s, const ScriptCommand* c, int32_t line)
{
    wChar name[SCRIPT_VARIABLE_NAME_SIZE];
    // The written text is passed uncut, since it may be a local variable's name; IndirectName does
    // the cutting.
    IndirectName(s, c->Text, name);
    ScriptGlobalVars& g = Globals();
    int32_t i;
    if ((i = g.Int.FindUsed(name)) >= 0) {
        g.Int.FreeVariable(i);
    } else if ((i = g.Float.FindUsed(name)) >= 0) {
        g.Float.FreeVariable(i);
    } else if ((i = g.Bool.FindUsed(name)) >= 0) {
        g.Bool.FreeVariable(i);
    } else if ((i = g.Float3.FindUsed(name)) >= 0) {
        g.Float3.FreeVariable(i);
    } else if ((i = g.String.FindUsed(name)) >= 0) {
        g.String.FreeVariable(i);
    } else {
        LogMessage(L"Error! ESC_GlobalVar Delete varname <%s> not exist in <%s> in line %d!", c->Text, s->ScriptPath, line);
    }
}

// The local operand must have exactly the global's type. On a mismatch the local stays unchanged
// and nothing is logged; an int global is not converted for a float local.
void CopyToLocal(CScriptSystem* s, const ScriptCommand* c, int32_t line)
{
    ScriptGlobalVars& g = Globals();
    wChar name[SCRIPT_VARIABLE_NAME_SIZE];
    copywchar(c->Text, SCRIPT_VARIABLE_NAME_SIZE, name);
    const uint8_t type = c->OperandType[0];
    const int32_t at = c->OperandIndex[0];
    int32_t i;
    if ((i = g.Int.FindUsed(name)) >= 0) {
        // The index means something only within the stack of its own type, so this test must come
        // before the write. A mismatch also ends the search: later stacks with the same name are
        // not tried.
        if (type == ESVT_INT) {
            s->IntStack.Set_variable(at, g.Int.Entries[i].Value);
        }
    } else if ((i = g.Float.FindUsed(name)) >= 0) {
        if (type == ESVT_FLOAT) {
            s->FloatStack.Set_variable(at, g.Float.Entries[i].Value);
        }
    } else if ((i = g.Bool.FindUsed(name)) >= 0) {
        if (type == ESVT_BOOL) {
            s->BoolStack.Set_variable(at, g.Bool.Entries[i].Value);
        }
    } else if ((i = g.Float3.FindUsed(name)) >= 0) {
        if (type == ESVT_FLOAT3) {
            s->Float3Stack.Set_variable(at, g.Float3.Entries[i].Value);
        }
    } else if ((i = g.String.FindUsed(name)) >= 0) {
        if (type == ESVT_STR) {
            s->StringStack.Set_variable(at, g.String.Entries[i].Value);
        }
    } else {
        LogMessage(L"Error! ESFGV_CopyToLocal var not find (%s) (%d) (%s)", name, line, s->ScriptPath);
    }
}

// Operand 0 holds a type word and operand 1 receives the answer. With "int", a float global of
// that name gives false, whereas CheckExist would give true.
void CheckExistEx(CScriptSystem* s, const ScriptCommand* c, int32_t line)
{
    const wChar* store = s->ReadString(c, 0);
    if (!store) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_GlobalVar ESFGV_CheckExistEx var0 is wrong type (%d) (%s)", line,
                   s->ScriptPath);
        // Leaving here keeps the result variable at its former value; an unknown type word, by
        // contrast, is logged and then answered with false.
        return;
    }
    ScriptGlobalVars& g = Globals();
    wChar name[SCRIPT_VARIABLE_NAME_SIZE];
    copywchar(c->Text, SCRIPT_VARIABLE_NAME_SIZE, name);
    bool found = false;
    if (wcscmp(store, L"int") == 0) {
        found = g.Int.FindUsed(name) >= 0;
    } else if (wcscmp(store, L"float") == 0) {
        found = g.Float.FindUsed(name) >= 0;
    } else if (wcscmp(store, L"bool") == 0) {
        found = g.Bool.FindUsed(name) >= 0;
    } else if (wcscmp(store, L"float3") == 0) {
        found = g.Float3.FindUsed(name) >= 0;
    } else if (wcscmp(store, L"str") == 0) {
        found = g.String.FindUsed(name) >= 0;
    } else {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_GlobalVar ESFGV_CheckExistEx var0 is wrong (%d) (%s) (%s)", line,
                   s->ScriptPath, store);
    }
    if (!WriteTruth(s, c, 1, found)) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_GlobalVar ESFGV_CheckExistEx var1 is wrong type (%d) (%s)", line,
                   s->ScriptPath);
    }
}

}   // namespace

// Every path returns the line it was given, after errors too, so this statement never asks for a
// jump.
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_GlobalVar(ScriptCommand* c, int32_t line)
{
    ScriptGlobalVars& g = Globals();
    wChar name[SCRIPT_VARIABLE_NAME_SIZE];
    // Setting and finding must cut a name alike. A 40-character name is stored by its first 31,
    // and the uncut text would not match it later.
    copywchar(c->Text, SCRIPT_VARIABLE_NAME_SIZE, name);   // a global's name holds 31 characters
    wChar token[SCRIPT_STRING_SIZE];
    switch (c->FunctionId) {
    case 150: {                                // InitInt
        if (c->OperandType[0] != ESVT_STR) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_GlobalVar ESFGV_InitInt var0 wrong type or not init (%d) (%s)",
                       line, ScriptPath);
            // Without a string token the statement ends before the global is created or changed.
            return line;
        }
        TokenOf(this, c, 0, token);
        // The initialisers look the token up among the globals whether or not it begins with "$";
        // SetVar does so only with "$". Only globals of the type being initialised are searched.
        const int32_t from = g.Int.FindUsed(token);
        g.Int.SetVariableByName(name, from >= 0 ? g.Int.Entries[from].Value : ResolveInt(this, c, line, token));
        return line;
    }
    case 151: {                                // InitFloat
        TokenOf(this, c, 0, token);
        const int32_t from = g.Float.FindUsed(token);
        float value = 0.0f;
        if (from >= 0) {
            value = g.Float.Entries[from].Value;
        } else {
            // A token that is no number makes the global 0, and no line is logged here.
            ResolveFloat(this, c, line, token, &value);
        }
        g.Float.SetVariableByName(name, value);
        return line;
    }
    case 152: {                                // InitBool
        TokenOf(this, c, 0, token);
        const int32_t from = g.Bool.FindUsed(token);
        g.Bool.SetVariableByName(name, from >= 0 ? g.Bool.Entries[from].Value : ResolveBool(this, c, line, token));
        return line;
    }
    case 153: {                                // InitFloat3
        TokenOf(this, c, 0, token);
        const int32_t from = g.Float3.FindUsed(token);
        g.Float3.SetVariableByName(name, from >= 0 ? g.Float3.Entries[from].Value : ResolveFloat3(this, c, line));
        return line;
    }
    case 154: InitString(this, c, line, name); return line;
    case 155: SetVar(this, c, line, name); return line;
    case 156: {                                // CheckExist: nothing said of a result of another type
        // A separate buffer is needed because the name tested may come from a local string's value
        // rather than from the command's own text.
        wChar resolved[SCRIPT_VARIABLE_NAME_SIZE];
        IndirectName(this, c->Text, resolved);
        WriteTruth(this, c, 0, ExistsAnywhere(resolved));
        return line;
    }
    case 157: DeleteGlobal(this, c, line); return line;
    case 158: CopyToLocal(this, c, line); return line;
    case 159: CheckExistEx(this, c, line); return line;
    default: return line;
    }
}
