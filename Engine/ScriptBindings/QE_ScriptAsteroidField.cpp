// The "asteroids" statement: an asteroid field (a universal field of the world) found by key
// name; its position, radius, enabled flag and sort. Setting the position or the enabled
// flag writes the field's own value: its objects are neither moved, shown nor hidden here.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "Morvane_UniversalField.h"
#include "Morvane_World.h"

#include <cwchar>

namespace {

// Works in two steps: a function name is turned into an id when the script is read, and the
// executor later finds the field and switches on that id. The key name sits in slot 0 and the
// value or destination in slot 1. The field is looked up on every run and no pointer to it is
// kept. A missing field ends the statement early, except that the existence test still gets its
// answer.
enum EAsteroidFieldFunction : uint16_t {
    ESF_GetPosition = 200, ESF_SetPosition = 201, ESF_GetRadius = 204, ESF_GetEnabled = 206, ESF_SetEnabled = 207,
    ESF_Exist = 214, ESFAST_GetFieldSort = 10700,
};
const uint16_t ESO_GET_BY_KEY_NAME = 172;

// A new function needs an enum value, a row here and a case in the executor; a row without a case
// ends in the default message.
const KeywordCode AsteroidFieldFunctions[] = {
    { L"GetPosition", ESF_GetPosition }, { L"SetPosition", ESF_SetPosition }, { L"GetRadius", ESF_GetRadius },
    { L"GetEnabled", ESF_GetEnabled },   { L"SetEnabled", ESF_SetEnabled },   { L"Exist", ESF_Exist },
    { L"GetFieldSort", ESFAST_GetFieldSort },
};

// Null when there is no engine or no world; the executor then treats the field as not found.
CMorvane_World* World() { return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr; }

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectAsteroidsFunction
================
*/
void CScriptSystem::ProcessScriptObjectAsteroidsFunction(ScriptCommand* command, const wChar* name)
{
    // A null name is replaced so that the lookup and the message's %s both get a real string.
    const wChar* text = name ? name : L"";
    command->FunctionId = Lookup(AsteroidFieldFunctions, text);
    if (command->FunctionId == SCRIPT_UNKNOWN_NAME) {
        // The number printed is the index of the last stored command: with 12 commands it is 11.
        LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectAsteroidsFunction <%s> in line %d in script <%s>!", text,
                   (int32_t)Commands.ElementNum() - 1, ScriptPath);
    }
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Asteroids

Only the key-name access finds a field; the parent and held-object accesses find none.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Asteroids(ScriptCommand* c, int32_t line)
{
    const uint16_t id = c->FunctionId;
    CZQRUniversalField* field = nullptr;
    if (c->SubCode == ESO_GET_BY_KEY_NAME) {
        const wChar* key = ReadString(c, 0);
        CMorvane_World* world = World();
        // The key is tested before the world, so a wrong operand is reported even while no world
        // exists.
        if (!key) {
            LogMessage(L"Error! ScriptError: ESC_Asteroids ESO_GetByKeyName var1 is wrong type (%d) (%s)", line, ScriptPath);
        } else if (world) {
            field = world->GetUniversalFieldByKeyName(key);
        }
    }
    if (!field) {
        // A missing field is a normal answer for this function: 0 is written and no null message
        // is logged, so scripts can test for a field before using it. A key of the wrong type also
        // ends up here as 0.
        if (id == ESF_Exist) {
            if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], 0);
            else if (c->OperandType[1] == ESVT_BOOL) BoolStack.Set_variable(c->OperandIndex[1], 0);
        } else {
            LogMessage(L"Error! ScriptError: Asteroids point to NULL!");
        }
        return line;
    }
    switch (id) {
    case ESF_GetPosition:
        if (c->OperandType[1] == ESVT_FLOAT3) Float3Stack.Set_variable(c->OperandIndex[1], field->Position);
        else LogMessage(L"Error! ScriptError: ESC_Asteroids ESF_GetPosition var1 is wrong type (%d) (%s)", line, ScriptPath);
        break;
    case ESF_SetPosition: {
        qeFloat3 p;
        // The position is replaced only after a successful read; a wrong operand leaves the field
        // where it was.
        if (ReadFloat3(c, 1, &p)) field->Position = p;
        else LogMessage(L"Error! ScriptError: ESC_Asteroids ESF_SetPosition var1 is wrong type (%d) (%s)", line, ScriptPath);
        break;
    }
    case ESF_GetRadius:
        if (c->OperandType[1] == ESVT_FLOAT) FloatStack.Set_variable(c->OperandIndex[1], field->BoundingRadius);
        else LogMessage(L"Error! ScriptError: ESC_Asteroids ESF_GetRadius var1 is wrong type (%d) (%s)", line, ScriptPath);
        break;
    case ESF_GetEnabled:
        // Only an integer variable is accepted here, while setting the flag goes through ReadBool;
        // a boolean destination is reported as a wrong type.
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], field->Visible);
        else LogMessage(L"Error! ScriptError: ESC_Asteroids ESF_GetEnabled var1 is wrong type (%d) (%s)", line, ScriptPath);
        break;
    case ESF_SetEnabled: {
        uint8_t on = 0;
        if (ReadBool(c, 1, &on)) field->Visible = on;
        else LogMessage(L"Error! ScriptError: ESC_Asteroids ESF_SetEnabled var1 is wrong type (%d) (%s)", line, ScriptPath);
        break;
    }
    // Reaching this case means the field was found, so the answer is 1; the 0 is written in the
    // branch for a missing field.
    case ESF_Exist:
        // Another output type is left alone without a line.
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], 1);
        else if (c->OperandType[1] == ESVT_BOOL) BoolStack.Set_variable(c->OperandIndex[1], 1);
        break;
    case ESFAST_GetFieldSort:
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], field->FieldSort);
        else LogMessage(L"Error! ScriptError: ESC_Asteroids ESFAST_FieldSort var1 is wrong type (%d) (%s)", line, ScriptPath);
        break;
    // An unknown function id gets this message only when the field exists; without a field the
    // null message above is logged instead.
    default:
        LogMessage(L"Error! ScriptError: Asteroids function unrecognized (%s) %d", ScriptPath, (int)id);
        break;
    }
    return line;
}
