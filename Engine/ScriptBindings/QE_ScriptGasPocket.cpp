// The "gasPocket" statement: a gas pocket of a nebula of the world, found by the nebula's and
// the pocket's key names or as the running script's parent; its position and its flags read,
// its position set, soft-disabled, given a task. Making one from a template finds no template
// model and makes none.

#include "QE_ScriptSystem.h"
#include "QE_ScriptClassTables.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_GasPocket.h"
#include "Morvane_Nebula.h"
#include "Morvane_World.h"

#include <cwchar>

namespace {

// Turns a function name into an id when a script is loaded, and carries out the command with that
// id when the script runs. The run method first settles which pocket is meant: by sub-code it
// searches world, nebula and pocket in turn, or takes the script's parent after checking its kind.
// That choice also fixes the slot where the function's own operand lies. A missing pocket ends the
// command early, so the switch that follows can use the pocket without testing it. Nothing is kept
// here between commands; what changes is the pocket itself and the script's variable stacks.
enum EGasPocketFunction : uint16_t {
    ENGPSF_GetPosition = 1990, ENGPSF_SetPosition = 1991, ENGPSF_ExtractToColectable = 1992, ENGPSF_SoftDisable = 1993,
    ENGPSF_Delete = 1994, ENGPSF_Exist = 1995, ENGPSF_GetScaned = 1996, ENGPSF_GetCollected = 1997,
    ENGPSF_IsExtractByPlayer = 1998, ENGPSF_IsCollectedByPlayer = 1999, ENGPSF_IsScanedByPlayer = 2000,
    ENGPSF_GetTempKeyName = 2001, ENGPSF_SetTask = 2002,
};
// Sub-codes saying how a command names its pocket: by two keys, as the script's parent, or from a
// template. A command with some other sub-code finds no pocket and ends in the null branch of the
// run method.
const uint16_t ESO_GET_BY_KEY_NAME = 172, ESO_GET_PARENT = 175, ESO_CREATE_FROM_TEMPLATE = 176;
const int      KEY_UNITS = 64;                 // key names and the task's text: 63 characters and the end

// Scripts are matched against these names, so a changed spelling here would turn a working script
// line into a load error. The ids must stay within the range the run method tests before its
// switch.
const KeywordCode GasPocketFunctions[] = {
    { L"GetPosition", ENGPSF_GetPosition },       { L"SetPosition", ENGPSF_SetPosition },
    { L"ExtractToColectable", ENGPSF_ExtractToColectable }, { L"SoftDisable", ENGPSF_SoftDisable },
    { L"Delete", ENGPSF_Delete },                 { L"Exist", ENGPSF_Exist },
    { L"GetScaned", ENGPSF_GetScaned },           { L"GetCollected", ENGPSF_GetCollected },
    { L"IsExtractByPlayer", ENGPSF_IsExtractByPlayer }, { L"IsCollectedByPlayer", ENGPSF_IsCollectedByPlayer },
    { L"IsScanedByPlayer", ENGPSF_IsScanedByPlayer }, { L"GetTempKeyName", ENGPSF_GetTempKeyName },
    { L"SetTask", ENGPSF_SetTask },
};

// The task names of SetTask (14 has none).
const KeywordCode GasPocketTasks[] = {
    { L"None", 0 },     { L"Scan", 1 },      { L"Repair", 2 },   { L"Destroy", 3 },      { L"Hail", 4 },
    { L"Follow", 5 },   { L"Disable", 6 },   { L"Dock", 7 },     { L"Land", 8 },         { L"Scavenge", 9 },
    { L"Extract", 10 }, { L"Jump", 11 },     { L"Defend", 12 },  { L"DeployTavu", 13 },  { L"Evade", 15 },
    { L"RetrieveDrone", 16 }, { L"Assist", 17 }, { L"Trade", 18 },
};

// Null when there is no engine, and also when the engine has no world, so callers test the result
// before using it.
CMorvane_World* World() { return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr; }

// The first nebula of the world with that key name, or null.
CMVNebula* FindNebula(const wChar* key)
{
    CMorvane_World* world = World();
    QEActor* found = world && key ? world->GetNebulaByKeyName(key) : nullptr;
    // The look-up hands back a general actor, so its kind is tested before the downcast; an actor
    // of another kind counts as not found.
    return found && found->GetActorType() == KIND_NEBULA ? static_cast<CMVNebula*>(found) : nullptr;
}

// Walks the nebula's pockets in order and returns the first whose key name matches exactly, case
// included. Null entries are skipped. The nebula itself must not be null.
GasPocket* FindPocket(CMVNebula* nebula, const wChar* key)
{
    for (uint32_t i = 0; i < nebula->GasPockets.ElementNum(); i++) {
        GasPocket* pocket = nebula->GasPockets[i];
        if (pocket && wcscmp(pocket->GetKeyName(), key) == 0) {
            return pocket;
        }
    }
    return nullptr;
}

// A key name of a slot, taken to 63 characters.
void KeyOf(const wChar* text, wChar (&key)[KEY_UNITS])
{
    // wcsncpy writes no end mark when the source has 63 characters or more, so the last unit is
    // set by hand. A key of 70 characters is therefore searched for as its first 63.
    wcsncpy(key, text, KEY_UNITS - 1);
    key[KEY_UNITS - 1] = 0;
}

}   // namespace

/*
================
ProcessScriptObjectGasPocketFunction
================
*/
void ProcessScriptObjectGasPocketFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    LookupClassFunction(script, command, name, GasPocketFunctions, false,
                        L"Error! ScriptError: wrong ProcessScriptObjectGasPocketFunction <%s> in line %d in script <%s>!");
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_GasPocket

Found by the two keys (operands from slot 2) or as the parent (operands from slot 1); the
template form reports the missing template model and makes nothing.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_GasPocket(ScriptCommand* c, int32_t line)
{
    const uint16_t id = c->FunctionId;
    // Handled before anything else because this form names no existing pocket. It returns on its
    // own, and the function id plays no part in it.
    if (c->SubCode == ESO_CREATE_FROM_TEMPLATE) {
        // Slot 2 holds the position, not a text, so its entry stays null and the loop below judges
        // that slot by whether the read worked.
        const wChar* texts[4] = { ReadString(c, 0), ReadString(c, 1), nullptr, ReadString(c, 3) };
        qeFloat3 position;
        const bool placed = ReadFloat3(c, 2, &position);
        for (int slot = 0; slot < 4; slot++) {
            if (slot == 2 ? !placed : !texts[slot]) {
                LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_GasPocket ESO_CreateFromTemplate wrong var%d (%d) (%s)", slot,
                           line, ScriptPath);
            }
        }
        // Bad operands do not stop the command: after their lines it still says whether the nebula
        // or the template was the obstacle. A missing nebula key counts as a missing nebula.
        if (texts[0] && FindNebula(texts[0])) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_GasPocket GasPocketTemplate->Keyname <%s> AssemblyFileName not exist",
                       texts[1] ? texts[1] : L"");
        } else {
            LogMessage(L"Warning! UpdateScriptSystemEngine_ESC_GasPocket ESO_CreateFromTemplate nebula not exist (%d) (%s)", line,
                       ScriptPath);
        }
        return line;
    }

    GasPocket* pocket = nullptr;
    // First slot after the operands that name the pocket: 1 for the parent form, raised to 2 when
    // two keys come first.
    int slot = 1;
    if (c->SubCode == ESO_GET_BY_KEY_NAME) {
        slot = 2;
        const wChar* nebulaKey = ReadString(c, 0);
        const wChar* pocketKey = ReadString(c, 1);
        // Both keys are tested before the search, so a command with two bad keys gets a line for
        // each.
        if (!nebulaKey) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_GasPocket ESO_GetByKeyName wrong var0 (%d) (%s)", line, ScriptPath);
        }
        if (!pocketKey) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_GasPocket ESO_GetByKeyName wrong var1 (%d) (%s)", line, ScriptPath);
        }
        if (nebulaKey && pocketKey) {
            wChar nebulaName[KEY_UNITS], pocketName[KEY_UNITS];
            KeyOf(nebulaKey, nebulaName);
            KeyOf(pocketKey, pocketName);
            CMVNebula* nebula = FindNebula(nebulaName);
            if (!nebula) {
                LogMessage(L"Warning! UpdateScriptSystemEngine_ESC_GasPocket ESO_GetByKeyName nebula not exist (%d) (%s)", line, ScriptPath);
            } else {
                pocket = FindPocket(nebula, pocketName);
                // Exist may rightly ask about a pocket that is not there, so it gets no warning
                // here. A missing nebula is reported even for Exist.
                if (!pocket && id != ENGPSF_Exist) {
                    LogMessage(L"Warning! UpdateScriptSystemEngine_ESC_GasPocket ESO_GetByKeyName gas pocket not exist (%d) (%s)", line,
                               ScriptPath);
                }
            }
        }
    } else if (c->SubCode == ESO_GET_PARENT) {
        QEActor* parent = static_cast<QEActor*>(ScriptParent);
        // The parent can be an actor of another kind, so the kind is tested before the downcast. A
        // null parent gets the same error line as a wrong one.
        if (parent && parent->GetActorType() == KIND_GAS_POCKET) {
            pocket = static_cast<GasPocket*>(parent);
        } else {
            LogMessage(L"Error! ScriptError: GetParent ParentObjectGasPocket is wrong type! (%s)", ScriptPath);
        }
    }

    if (!pocket) {
        if (id == ENGPSF_Exist) {
            // Exist answers 0 through an int variable; with another operand type nothing is
            // written and nothing is logged.
            if (c->OperandType[slot] == ESVT_INT) {
                IntStack.Set_variable(c->OperandIndex[slot], 0);
            }
        } else {
            // Comes on top of the more exact line logged above, so a pocket that was not found by
            // its key leaves two lines in the log.
            LogMessage(L"Warning! ScriptError: GasPocket point to NULL (%s)", ScriptPath);
        }
        return line;
    }
    // Stops ids from outside this class, such as the marker left by an unknown name. Because the
    // test comes after the null check, such an id without a pocket is reported as a null pocket
    // instead.
    if (id < ENGPSF_GetPosition || id > ENGPSF_SetTask) {
        LogMessage(L"Error! ScriptError: GasPocket function not exist %d (%s)", (int)id, ScriptPath);
        return line;
    }

    auto wrong = [&](const wChar* function) {
        LogMessage(L"Error! ScriptError: GasPocket %s var1 is wrong type (%d) (%s)", function, line, ScriptPath);
    };
    // A flag into an int or a bool.
    auto flag = [&](uint8_t value, const wChar* function) {
        if (c->OperandType[slot] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[slot], value ? 1 : 0);
        } else if (c->OperandType[slot] == ESVT_BOOL) {
            BoolStack.Set_variable(c->OperandIndex[slot], value ? 1 : 0);
        } else {
            wrong(function);
        }
    };
    qeFloat3 v;
    switch (id) {
    case ENGPSF_GetPosition:
        if (c->OperandType[slot] == ESVT_FLOAT3) Float3Stack.Set_variable(c->OperandIndex[slot], pocket->Position);
        else wrong(L"ENGPSF_GetPosition");
        break;
    case ENGPSF_SetPosition:
        // The position is read into a local first, so a wrong operand leaves the pocket where it
        // was. The move goes through the pocket's method, while GetPosition reads the field
        // directly.
        if (ReadFloat3(c, slot, &v)) pocket->SetPosition(v);
        else wrong(L"ENGPSF_SetPosition");
        break;
    case ENGPSF_SoftDisable:
        pocket->MarkSpent();
        break;
    case ENGPSF_Delete:
        break;                                 // the pocket stays, without a word
    case ENGPSF_Exist:
        // The pocket was found if control gets here, so the answer is 1. It is the counterpart of
        // the 0 written in the null branch, with the same silence for other operand types.
        if (c->OperandType[slot] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[slot], 1);
        break;
    case ENGPSF_GetScaned: flag(pocket->Scanned, L"ENGPSF_GetScaned"); break;
    case ENGPSF_GetCollected: flag(pocket->Collected, L"ENGPSF_GetCollected"); break;
    case ENGPSF_IsExtractByPlayer: flag(pocket->ExtractedByPlayer, L"ENGPSF_IsExtractByPlayer"); break;
    case ENGPSF_IsCollectedByPlayer: flag(pocket->CollectedByPlayer, L"ENGPSF_IsCollectedByPlayer"); break;
    case ENGPSF_IsScanedByPlayer: flag(pocket->ScannedByPlayer, L"ENGPSF_IsScanedByPlayer"); break;
    case ENGPSF_GetTempKeyName:
        // A pocket keeps no template key name: the text becomes empty.
        if (c->OperandType[slot] == ESVT_STR) StringStack.Set_variable(c->OperandIndex[slot], L"");
        else wrong(L"ENGPSF_GetTempKeyName");
        break;
    case ENGPSF_SetTask: {
        const wChar* text = ReadString(c, slot);
        if (!text) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_GasPocket ENGPSF_SetTask wrong var1 (%d) (%s)", line, ScriptPath);
            break;
        }
        wChar task[KEY_UNITS];
        copywchar(text, KEY_UNITS, task);     // a longer text is cut, with its own line
        const uint16_t code = Lookup(GasPocketTasks, task);
        // An unknown task name leaves the current task as it was, without a line. The test must
        // come before the cast, which would cut the 16-bit marker to one byte and store it as a
        // task. The table's highest code, 18, fits the byte.
        if (code != SCRIPT_UNKNOWN_NAME) {
            pocket->Task = (uint8_t)code;
        }
        break;
    }
    default:
        // ExtractToColectable has a name and no action.
        LogMessage(L"Error! ScriptError: GasPocket function not exist %d (%s)", (int)id, ScriptPath);
        break;
    }
    return line;
}
