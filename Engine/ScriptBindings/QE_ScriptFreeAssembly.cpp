// The "freeassembly" statement: a script places free models, keeps them by number (their
// index in CreatedFreeModel, never reused), moves and turns them, links them to its parent,
// switches their particle emitters and hands one of their meshes to the mesh commands.

#include "QE_ScriptSystem.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_FreeModels.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

// Runs one free model command, either creating a model or acting on one created before. Creation
// reads its operands, adds the model, stores the pointer in CreatedFreeModel at FreeModelNo, gives
// that number to the script and then advances the counter. The other functions take the number
// from slot 0 and turn it back into a pointer, which is null for a number out of range or an empty
// entry. Most operand errors are logged and replaced by a default so the command can go on, and
// the given line is returned in each case.
const uint16_t ESF_DELETE          = 213;
const uint16_t ESF_CREATE_GLOBAL   = 223;
const uint16_t ESF_CREATE_LOCAL    = 224;
const uint16_t ESF_CREATE_LOCAL_EX = 225;
const uint16_t ESF_CREATE_LINKED   = 226;
const uint16_t ESF_GET_MESH        = 227;
const uint16_t ESF_GET_PARTICLE    = 228;
const uint16_t ESF_SET_TARGET      = 235;
const uint16_t ESF_MOVE_TO         = 240;
const uint16_t ESF_ROTATE_TO       = 311;
const uint16_t ESF_SET_TARGET_OBJ  = 355;
const uint16_t ESF_SET_GROUP       = 356;
const int16_t  ESSF_SET_VISIBLE    = 801;

// Tests the array bounds only. A number that passes may still belong to an entry with no model, so
// the pointer needs its own null test.
bool ValidNumber(int32_t number) { return number >= 0 && number < SCRIPT_FREE_MODELS; }

}   // namespace

/*
================
CScriptSystem::UpdateScriptSystemEngine_FreeAssembly
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_FreeAssembly(ScriptCommand* c, int32_t line)
{
    const uint16_t id = c->FunctionId;
    // The create functions share their slots: 0 takes the new number, 1 is the delay, 2 the
    // position, 3 the model's key and 4 a float. The linked form also reads a mode in slot 5 and
    // two vectors in 6 and 7.
    if (id == ESF_CREATE_GLOBAL || id == ESF_CREATE_LOCAL || id == ESF_CREATE_LOCAL_EX || id == ESF_CREATE_LINKED) {
        float delay = 0.0f;
        if (!ReadFloat(c, 1, &delay)) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly Position delay float (%s) line:%d", ScriptPath, line);
            delay = 0.0f;
        }
        qeFloat3 position;
        if (!ReadFloat3(c, 2, &position)) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly Position not float3 (%s) line:%d", ScriptPath, line);
            position = qeFloat3();
        }
        int32_t row = 0;
        // The key is searched in column 1 of the table. A key that is not found gives the script
        // -1 and stops before a number is used up, whereas a slot without a string is logged and
        // creation goes on with row 0.
        if (const wChar* key = ReadString(c, 3)) {
            row = GetFieldIdByColumn(FREE_MODEL_TABLE, 1, key);
            if (row < 0) {
                LogMessage(L"Error! UpdateScriptSystem EQDL2B_FreeAssembly EQDL2B_FreeAssembly A (%d) (%s) <%s>", line, ScriptPath, key);
                if (c->OperandType[0] == ESVT_INT) {
                    IntStack.Set_variable(c->OperandIndex[0], -1);
                } else {
                    LogMessage(L"Error! ScriptError: ESC_FreeAssembly retId A not int (%s) line:%d", ScriptPath, line);
                }
                return line;
            }
        } else {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly wrong id script type (%s) line:%d <%s> not exist in base", ScriptPath, line, L"");
        }
        float value = 0.0f;
        // The result of this read is not tested, so unlike the delay and the position a missing
        // slot 4 is not reported.
        ReadFloat(c, 4, &value);
        // FreeModelNo is the next index to write, so it must be below the array size before a
        // model is added. When the array is full the script's variable is left as it was, not set
        // to -1.
        if (FreeModelNo >= SCRIPT_FREE_MODELS) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly FreeModelNo = %d (%s) line:%d", FreeModelNo, ScriptPath, line);
            return line;
        }
        if (id == ESF_CREATE_LOCAL) {
            return line;
        }
        // A linked model needs a parent, so this check has to come before FreeModelAdd; otherwise
        // a model would be placed with nothing to link it to.
        if (id == ESF_CREATE_LOCAL_EX || (id == ESF_CREATE_LINKED && !ScriptParent)) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly Create Function is wrong type (%d)! <%s> line:%d", (int)id, ScriptPath, line);
            return line;
        }
        // The delay is passed with its sign turned: a script delay of 2.5 arrives as -2.5.
        CFreeModel* model = FreeModelAdd(-delay, position, row, value, 0, 1, qeFloat3(1.0f, 1.0f, 1.0f));
        // The pointer is stored even when it is null. The number is then still used up and handed
        // out, which is why the later functions test the pointer as well as the number.
        CreatedFreeModel[FreeModelNo] = model;
        if (id == ESF_CREATE_LINKED && model) {
            if (const wChar* mode = ReadString(c, 5)) {
                // Only the mode "Position" reads slots 6 and 7, which replace the model's
                // SpawnPosition and SecondVector. With another mode string the model keeps the
                // values it was created with and is still linked.
                if (wcscmp(mode, L"Position") == 0) {
                    if (!ReadFloat3(c, 6, &model->SpawnPosition)) {
                        LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_FreeAssembly var6 is wrong type (%d) (%s)", line, ScriptPath);
                        model->SpawnPosition = qeFloat3();
                    }
                    if (!ReadFloat3(c, 7, &model->SecondVector)) {
                        LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_FreeAssembly var7 is wrong type (%d) (%s)", line, ScriptPath);
                        model->SecondVector = qeFloat3(1.0f, 1.0f, 1.0f);
                    }
                }
            } else {
                LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_FreeAssembly var5 is wrong type (%d) (%s)", line, ScriptPath);
            }
            // ScriptParent cannot be null here, because the linked form without a parent has
            // already returned.
            FreeModelLink(model, static_cast<QEActor*>(ScriptParent));
        }
        if (c->OperandType[0] == ESVT_INT) {
            // The number is handed out before the counter moves, so it matches the index just
            // written: with FreeModelNo at 3 the script gets 3 and the next model goes to 4.
            IntStack.Set_variable(c->OperandIndex[0], FreeModelNo);
        } else if (id == ESF_CREATE_GLOBAL) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly ESF_CreateGlobal Function Create ret var type not integer! <%s> line:%d", ScriptPath, line);
        } else {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly SPACESHIP Function ESF_CreateLocalLinked ret var type not integer! <%s> line:%d",
                       ScriptPath, line);
        }
        // The counter advances even if slot 0 could not take the number; the model then exists,
        // but the script has no number to reach it by.
        FreeModelNo++;
        return line;
    }

    // Starting at -1 means a slot 0 that yields no number is treated as out of range and not as
    // model 0.
    int32_t number = -1;
    ReadInt(c, 0, &number);
    CFreeModel* model = ValidNumber(number) ? static_cast<CFreeModel*>(CreatedFreeModel[number]) : nullptr;
    switch (id) {
    case ESF_DELETE:
        FreeModelRemove(model);
        break;
    case ESF_GET_MESH: {
        if (!ValidNumber(number)) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly GetMesh function wrong fmId (%d) (max:%d) (%d)(M: %d) parameter! <%s> line:%d", number,
                       FreeModelNo, c->OperandIndex[0], c->OperandIndex[1], ScriptPath, line);
            break;
        }
        if (!model) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly GetMesh function CreatedFreeModel[fmId=%d] == NULL (max:%d) <%s> line:%d", number,
                       FreeModelNo, ScriptPath, line);
            break;
        }
        int32_t mesh = -1;
        ReadInt(c, 1, &mesh);
        // A mesh index outside the assembly ends the statement without a message, unlike a wrong
        // model number or an empty entry.
        if (mesh < 0 || mesh >= (int32_t)model->Assembly.Meshes.ElementNum()) {
            break;
        }
        // The whole command is passed on together with the assembly. The mesh index read above
        // serves only the range check and is not handed over, so the mesh command has to work from
        // the same operands.
        UpdateScriptSystemEngine_Mesh(c, line, &model->Assembly);
        break;
    }
    case ESF_GET_PARTICLE: {
        // Read before the model number is checked because the error message for a wrong number
        // prints it too.
        int32_t particle = -1;
        ReadInt(c, 1, &particle);
        if (!ValidNumber(number)) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly GetParticle function wrong fmId (%d)(%d)(P:%d %d) parameter! <%s> line:%d", number,
                       FreeModelNo, particle, c->OperandIndex[1], ScriptPath, line);
            break;
        }
        if (!model) {
            break;
        }
        const int32_t emitters = (int32_t)model->Assembly.ParticleEmitters.ElementNum();
        if (particle < 0 || particle >= emitters) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly GetParticle particle id wrong (%d)(P:%d %d) parameter! <%s> line:%d", number,
                       particle, emitters, ScriptPath, line);
            break;
        }
        // A particle command with another clause does nothing and is not reported.
        if (c->Clause != ESSF_SET_VISIBLE) {
            break;
        }
        float operation = 0.0f, value = 1.0f, unused = 0.0f;
        if (!ReadFloat(c, 2, &operation)) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_FreeAssembly ESF_GetParticle ESSF_SetVisible var2 is wrong type (%d) (%s)",
                       line, ScriptPath);
            operation = 0.0f;
        }
        if (!ReadFloat(c, 3, &value)) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_FreeAssembly ESF_GetParticle ESSF_SetVisible var3 is wrong type (%d) (%s)",
                       line, ScriptPath);
            value = 1.0f;
        }
        // Slot 4 is checked for its type only; what it holds has no effect on the emitter.
        if (!ReadFloat(c, 4, &unused)) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_FreeAssembly ESF_GetParticle ESSF_SetVisible var4 is wrong type (%d) (%s)",
                       line, ScriptPath);
        }
        CParticleEmiter* emitter = model->Assembly.ParticleEmitters[(uint32_t)particle];
        // The operation picks the call: 0 sets the enabled state and anything else starts the
        // emitter. The value is cut to an int in both, so 1.9 counts as 1. A wrong type in slot 2
        // or 3 gives operation 0 and value 1.
        if (operation != 0.0f) {
            emitter->StartEmiter((int32_t)value);   // the emitter's switch-on operation
        } else {
            emitter->SetEmiterEnabled((int32_t)value);
        }
        break;
    }
    case ESF_SET_TARGET:
        if (model) {
            model->AimAtTarget = 1;
            // The target is the script system's Position as it stands when this statement runs, so
            // the script has to set it beforehand. The object form below hands over ActionObject
            // instead.
            model->TargetPosition = Position;
        }
        break;
    case ESF_SET_TARGET_OBJ:
        if (model) {
            model->AimAtTarget = 1;
            model->Target.Set(static_cast<QEActor*>(ActionObject));
        }
        break;
    case ESF_MOVE_TO: {
        if (!ValidNumber(number)) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly ESF_MoveTo function wrong fmId (%d)(%d) parameter! <%s> line:%d", number, FreeModelNo,
                       ScriptPath, line);
            break;
        }
        qeFloat3 target;
        if (!ReadFloat3(c, 1, &target)) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_FreeAssembly ESF_GetMesh ESF_MoveTo var1 is wrong type (%d) (%s)", line,
                       ScriptPath);
            // A goal that cannot be read does not cancel the move; the model is sent to this point
            // instead.
            target = qeFloat3(0.0f, 1.0f, 0.0f);
        }
        float time = 0.0f;
        // Accepts only a slot typed as a float variable. Another type is logged and the move is
        // made with a time of 0.
        if (c->OperandType[2] == ESVT_FLOAT) {
            time = FloatStack.Get_variable(c->OperandIndex[2]);
        } else {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_FreeAssembly ESF_GetMesh ESF_MoveTo var2 is wrong type (%d) (%s)", line,
                       ScriptPath);
        }
        // The statement names the goal; the model moves by the offset to it.
        if (model) {
            // The offset is measured from SpawnPosition: with a spawn position of (10, 0, 5) and a
            // goal of (12, 0, 9) the model is given (2, 0, 4).
            FreeModelMoveTo(model, target - model->SpawnPosition, time, false);
        }
        break;
    }
    case ESF_ROTATE_TO: {
        if (!ValidNumber(number)) {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly ESF_RotateTo function wrong fmId (%d)(%d) parameter! <%s> line:%d", number,
                       FreeModelNo, ScriptPath, line);
            break;
        }
        // The three values are the model number, the direction and the up vector. With another
        // count the statement is dropped without a message, before either vector is read.
        if (c->ValueCount != 3) {
            break;
        }
        qeFloat3 direction, up;
        if (!ReadFloat3(c, 1, &direction)) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_FreeAssembly ESF_RotateTo var1 is wrong type (%d) (%s)", line, ScriptPath);
            direction = qeFloat3(1.0f, 0.0f, 0.0f);
        }
        if (!ReadFloat3(c, 2, &up)) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_FreeAssembly ESF_RotateTo var2 is wrong type (%d) (%s)", line, ScriptPath);
            up = qeFloat3(0.0f, 1.0f, 0.0f);
        }
        FreeModelRotateTo(model, direction, up);
        break;
    }
    case ESF_SET_GROUP: {
        if (!ValidNumber(number)) {
            LogMessage(L"Error! criptError: ESC_FreeAssembly id<%d> is not valid", number);
            break;
        }
        // A wrong type in slot 1 is logged and the model is then put in group 0, so it does not
        // keep its former group.
        int32_t group = 0;
        if (c->OperandType[1] == ESVT_INT) {
            group = IntStack.Get_variable(c->OperandIndex[1]);
        } else {
            LogMessage(L"Error! ScriptError: ESC_FreeAssembly  ESF_SetGroup var1 is wrong type (%d) (%s)", line, ScriptPath);
        }
        if (model) {
            model->Group = group;
        }
        break;
    }
    default:
        LogMessage(L"Error! ScriptError: ESC_FreeAssembly Function not exist! (%d) (%s) Func:%d", line, ScriptPath, (int)id);
        break;
    }
    return line;
}
