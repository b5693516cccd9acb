// The "nebula" statement: a nebula of the world found by key name; its position, whether
// it exists and its ambient-instant switch. Nebulae are never made by scripts.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "Morvane_Nebula.h"
#include "Morvane_World.h"

#include <cwchar>

namespace {

// The first three ids equal those the shared object function tables give the same names (200, 201,
// 214); the ids from 10800 up appear only in the nebula's own table.
enum ENebulaFunction : uint16_t {
    ESF_GetPosition = 200, ESF_SetPosition = 201, ESF_Exist = 214,
    ESNEB_IsRadioactive = 10800, ESNEB_GetRadiationPerSecond = 10801, ESNEB_SetAmbientInstant = 10802,
};
const uint16_t ESO_GET_BY_KEY_NAME = 172;

const KeywordCode NebulaFunctions[] = {
    { L"GetPosition", ESF_GetPosition }, { L"SetPosition", ESF_SetPosition }, { L"Exist", ESF_Exist },
    { L"IsRadioactive", ESNEB_IsRadioactive }, { L"GetRadiationPerSecond", ESNEB_GetRadiationPerSecond },
    { L"SetAmbientInstant", ESNEB_SetAmbientInstant },
};

// Null when there is no engine, which the executor below handles the same way as a nebula that was
// not found.
CMorvane_World* World() { return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr; }

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectNebulaFunction
================
*/
void CScriptSystem::ProcessScriptObjectNebulaFunction(ScriptCommand* command, const wChar* name)
{
    const wChar* text = name ? name : L"";
    // The look-up result is stored even when the name is unknown, so the statement stays in the
    // list and its id matches no nebula function when it runs.
    command->FunctionId = Lookup(NebulaFunctions, text);
    if (command->FunctionId == SCRIPT_UNKNOWN_NAME) {
        // The line shown is the index of the last record in Commands: with five records it prints
        // 4.
        LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectNebulaFunction <%s> in line %d in script <%s>!", text,
                   (int32_t)Commands.ElementNum() - 1, ScriptPath);
    }
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_Nebula

Only the key-name access finds a nebula ("Create" finds nothing). The two radiation
questions have names but no nebula of this game answers them: they report a wrong function.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Nebula(ScriptCommand* c, int32_t line)
{
    const uint16_t id = c->FunctionId;
    // Operand 0 is read as the key only for this access code. With any other code the key stays
    // null, the world is not searched and the statement takes the branch for no nebula.
    const wChar* key = c->SubCode == ESO_GET_BY_KEY_NAME ? ReadString(c, 0) : nullptr;
    CMorvane_World* world = World();
    QEActor* found = key && world ? world->GetNebulaByKeyName(key) : nullptr;
    // The actor's type is tested before the downcast, so an actor of another kind counts as not
    // found.
    CMVNebula* nebula = found && found->GetActorType() == KIND_NEBULA ? static_cast<CMVNebula*>(found) : nullptr;
    if (!nebula) {
        // Exist has to be answered before the early return, because a missing nebula is a valid
        // result for it: 0 goes to an int or bool variable. Other functions only log here and
        // leave their output variable as it was.
        if (id == ESF_Exist) {
            if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], 0);
            else if (c->OperandType[1] == ESVT_BOOL) BoolStack.Set_variable(c->OperandIndex[1], 0);
            else LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Nebula ESC_Nebula ESF_Exist B var1 is wrong type (%d) (%s)", line, ScriptPath);
        } else if (c->SubCode == ESO_GET_BY_KEY_NAME) {
            LogMessage(L"Error! ScriptError: Nebula point to NULL! (%s)(%s)", key ? key : L"", ScriptPath);
        } else {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Nebula Nebula point to NULL!");
        }
        return line;
    }
    switch (id) {
    case ESF_GetPosition:
        if (c->OperandType[1] == ESVT_FLOAT3) Float3Stack.Set_variable(c->OperandIndex[1], nebula->Position);
        else LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Nebula ESC_Nebula ESF_GetPosition A var1 is wrong type (%d) (%s)", line, ScriptPath);
        break;
    case ESF_SetPosition: {
        qeFloat3 p;
        // The position is assigned only after a successful read, so a wrong operand type leaves
        // the nebula where it was.
        if (ReadFloat3(c, 1, &p)) nebula->Position = p;
        else LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Nebula ESC_Nebula ESF_SetPosition A var1 is wrong type (%d) (%s)", line, ScriptPath);
        break;
    }
    case ESNEB_SetAmbientInstant:
        // The switch is stored as 0 or 1: a script value of 5 or -3 becomes 1.
        if (c->OperandType[1] == ESVT_INT) nebula->AmbientInstant = IntStack.Get_variable(c->OperandIndex[1]) != 0 ? 1 : 0;
        else LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Nebula ESC_Nebula ESNEB_SetAmbientInstant A var1 is wrong type (%d) (%s)", line,
                        ScriptPath);
        break;
    // Reached only with a nebula in hand, so the answer is 1; the 0 is written above.
    case ESF_Exist:
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], 1);
        else if (c->OperandType[1] == ESVT_BOOL) BoolStack.Set_variable(c->OperandIndex[1], 1);
        else LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Nebula ESC_Nebula ESF_Exist A var1 is wrong type (%d) (%s)", line, ScriptPath);
        break;
    // Ids 10800 and 10801 end here although their names are in the table, and their output
    // variable is not written.
    default:
        LogMessage(L"Error!UpdateScriptSystemEngine_ESC_Nebula wrong function (%d) Func:%d (%s)", line, (int)id, ScriptPath);
        break;
    }
    return line;
}
