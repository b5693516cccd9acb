// The "asteroid" statement: one object of an asteroid field (a universal field), found as
// the script's parent or by the field's key name, a grid cell and its id in that cell;
// then its position, radius or model is read, or it is marked for deletion or given a
// share of its hit points.

#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_UniversalField.h"
#include "Morvane_World.h"

namespace {

// Runs one asteroid statement: the access code picks how the object is found, then the function id
// picks what is done with it. The lookup by id uses operand slots 0 to 3, which is why every
// function keeps its own operand in slot 4. Nothing is remembered between runs, so the object is
// searched for again each time. Bad operands are logged and the method still returns the line it
// was given.
const uint16_t ESO_GET_BY_ID  = 171;
const uint16_t ESO_GET_PARENT = 175;
const int32_t  FIELD_MODEL_TABLE = 30;

// Slot 0 holds the field's key name and slots 1 to 3 the three integers passed to FindAsteroid.
// Null comes back for a wrong type, a missing world or an unknown field, and the caller then logs
// its own message as well.
CZQRUniversalFieldObject* FindByIds(CScriptSystem* s, const ScriptCommand* c, int32_t line)
{
    const wChar* key = s->ReadString(c, 0);
    int32_t ids[3] = {};
    bool ok = true;
    if (!key) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid ESO_GetById var0 is wrong type (%d) Func:%d (%s)", line,
                   (int)c->FunctionId, s->ScriptPath);
        ok = false;
    }
    // A bad slot does not end the loop, so one run reports every wrong id: with k = 2 the slot
    // checked is 3.
    for (int k = 0; k < 3; k++) {
        if (c->OperandType[1 + k] != ESVT_INT) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid ESO_GetById var%d is wrong type (%d) Func:%d (%s)",
                       1 + k, line, (int)c->FunctionId, s->ScriptPath);
            ok = false;
            continue;
        }
        ids[k] = s->IntStack.Get_variable(c->OperandIndex[1 + k]);
    }
    CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
    // Tested only after all slots, so the zeros left in ids by a bad operand never reach
    // FindAsteroid.
    if (!ok || !world) {
        return nullptr;
    }
    CZQRUniversalField* field = world->GetAsteroidFieldByKeyName(key);
    return field ? field->FindAsteroid(ids[0], ids[1], ids[2]) : nullptr;
}

}   // namespace

/*
================
CScriptSystem::UpdateScriptSystemEngine_OneAsteroid

Operand 4 is the value or the destination of every function.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_OneAsteroid(ScriptCommand* c, int32_t line)
{
    CZQRUniversalFieldObject* asteroid = nullptr;
    if (c->SubCode == ESO_GET_PARENT) {
        QEActor* parent = static_cast<QEActor*>(ScriptParent);
        // The actor type is compared before the downcast because static_cast checks nothing
        // itself.
        if (parent && parent->GetActorType() == KIND_UNIVERSAL_FIELD_OBJECT) {
            asteroid = static_cast<CZQRUniversalFieldObject*>(parent);
        } else {
            LogMessage(L"Error! ScriptError: GetParent ParentObjectAsteroid is wrong type! (%s)", ScriptPath);
        }
    } else if (c->SubCode == ESO_GET_BY_ID) {
        asteroid = FindByIds(this, c, line);
    }
    // Also reached when the access code is neither of the two above, since the pointer then stays
    // null.
    if (!asteroid) {
        LogMessage(L"Error! ScriptError: OneAsteroid point to NULL! (%s)", ScriptPath);
        return line;
    }
    auto wrong = [&](const wChar* function) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid %s var1 is wrong type (%d) Func:%d (%s)", function, line,
                   (int)c->FunctionId, ScriptPath);
    };
    float value = 0.0f;
    switch (c->FunctionId) {
    case 200:                                  // GetPosition
        // The type must match exactly; otherwise the script's variable keeps its old value.
        if (c->OperandType[4] != ESVT_FLOAT3) {
            wrong(L"ESF_GetPosition");
            break;
        }
        Float3Stack.Set_variable(c->OperandIndex[4], asteroid->Position);
        break;
    case 204:                                  // GetRadius
        if (c->OperandType[4] != ESVT_FLOAT) {
            wrong(L"ESF_GetRadius");
            break;
        }
        FloatStack.Set_variable(c->OperandIndex[4], asteroid->Radius);
        break;
    case 213:                                  // Delete, after a delay
        if (ReadFloat(c, 4, &value)) {
            // Only the countdown is set here; the object still exists when the statement returns.
            asteroid->Timer = value;
        } else {
            wrong(L"ESF_Delete");
        }
        asteroid->TimerRunning = 1;
        break;
    case 325: {                                // GetModel
        // The model is a property of the field, so all objects of one field give the same answer.
        const CZQRUniversalField* field = asteroid->Owner;
        if (!field) {
            LogMessage(L"Error!! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid ESF_GetModel CZQRUniversalField* field == NULL!");
            break;
        }
        // The destination's type picks the form of the answer: an integer gets the row number, a
        // string the name stored for that row.
        if (c->OperandType[4] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[4], field->ModelRow);
        } else if (c->OperandType[4] == ESVT_STR) {
            const wChar* name = GetFieldString(FIELD_MODEL_TABLE, 1, field->ModelRow);
            wChar copy[SCRIPT_STRING_SIZE] = {};
            copywchar(name ? name : L"", SCRIPT_STRING_SIZE, copy);
            StringStack.Set_variable(c->OperandIndex[4], copy);
        } else {
            wrong(L"ESF_GetModel");
        }
        break;
    }
    case 332:                                  // SetHPRelativ: a percentage of the maximum
        if (ReadFloat(c, 4, &value)) {
            // With a BaseHealth of 400, a value of 25 gives 25 * 0.01 * 400 = 100 hit points.
            // Nothing is clamped here, so 150 asks for 600.
            asteroid->SetHitPoints(value * 0.01f * asteroid->BaseHealth);
        } else {
            wrong(L"ESF_SetHPRelativ");
        }
        break;
    default:
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid Wrong function (%d) Func:%d (%s)", line,
                   (int)c->FunctionId, ScriptPath);
        break;
    }
    return line;
}
