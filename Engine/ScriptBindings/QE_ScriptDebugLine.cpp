// The "debugLine" statement: a script draws a coloured line into the scene for a while, or
// takes every debug line away. The lines are kept, aged and drawn by the debug-line list.

#include "QE_ScriptSystem.h"
#include "QE_DebugLines.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

enum EDebugLineFunction : uint16_t { ESFDEBUGLINE_ClearAll = 2890, ESFDEBUGLINE_AddLine = 2891 };

struct DebugLineFunction {
    const wChar* Name;
    uint16_t     Id;
};
const DebugLineFunction DebugLineFunctions[] = {
    { L"ClearAll", ESFDEBUGLINE_ClearAll }, { L"AddLine", ESFDEBUGLINE_AddLine },
};

const wChar* const WrongSlot = L"Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine var%d  is wrong type (%d) (%s)";

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectDebugLine
================
*/
void CScriptSystem::ProcessScriptObjectDebugLine(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    for (const DebugLineFunction& f : DebugLineFunctions) {
        if (name && wcscmp(f.Name, name) == 0) {
            command->FunctionId = f.Id;
            return;
        }
    }
    LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectDebugLine <%s> in line %d in script <%s>!", name ? name : L"",
               (int32_t)Commands.ElementNum() - 1, ScriptPath);
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_DebugLine

"AddLine" from slot 1: start, end, the colour as one float3 or as three numbers, alpha,
lifetime (a float only) and the depth flag. A wrong operand is reported and its default
used (white, alpha 1, no lifetime, drawn over everything); the line is added in every case.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_DebugLine(ScriptCommand* c, int32_t line, bool)
{
    if (c->FunctionId == ESFDEBUGLINE_ClearAll) {
        ClearDebugLines();
        return line;
    }
    if (c->FunctionId != ESFDEBUGLINE_AddLine) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine function unrecognized (%s) %d", ScriptPath,
                   (int)c->FunctionId);
        return line;
    }
    qeFloat3 start(0.0f, 0.0f, 0.0f), end(0.0f, 0.0f, 0.0f);
    qeFloat4 colour(1.0f, 1.0f, 1.0f, 1.0f);
    if (!ReadFloat3(c, 1, &start)) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine var%d is wrong type (%d) (%s)", 1,
                   line, ScriptPath);
    }
    if (!ReadFloat3(c, 2, &end)) {
        LogMessage(WrongSlot, 2, line, ScriptPath);
    }
    auto isNumber = [&](int slot) { return c->OperandType[slot] == ESVT_INT || c->OperandType[slot] == ESVT_FLOAT; };
    int next = 4;
    if (c->OperandType[3] == ESVT_FLOAT3) {
        qeFloat3 rgb;
        ReadFloat3(c, 3, &rgb);
        colour.x = rgb.x;
        colour.y = rgb.y;
        colour.z = rgb.z;
    } else if (isNumber(3)) {
        ReadFloat(c, 3, &colour.x);
        if (!isNumber(4) || !ReadFloat(c, 4, &colour.y)) {
            colour.y = 1.0f;
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine ColY var%d  is wrong type (%d) (%s)", 4,
                       line, ScriptPath);
        }
        if (!isNumber(5) || !ReadFloat(c, 5, &colour.z)) {
            colour.z = 1.0f;
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine ColZ var%d  is wrong type (%d) (%s)", 5,
                       line, ScriptPath);
        }
        next = 6;
    } else {
        LogMessage(WrongSlot, 3, line, ScriptPath);
    }
    // The slots after the colour may lie past the last operand slot of a record.
    auto type = [&](int slot) { return slot < SCRIPT_OPERANDS ? c->OperandType[slot] : (uint8_t)ESVT_NONE; };
    if (type(next) == ESVT_INT || type(next) == ESVT_FLOAT) {
        ReadFloat(c, next, &colour.w);
    } else {
        LogMessage(WrongSlot, next, line, ScriptPath);
    }
    float lifetime = 0.0f;
    if (type(next + 1) == ESVT_FLOAT) {
        lifetime = FloatStack.Get_variable(c->OperandIndex[next + 1]);
    } else {
        LogMessage(WrongSlot, next + 1, line, ScriptPath);
    }
    bool depth = false;
    if (type(next + 2) == ESVT_INT) {
        depth = IntStack.Get_variable(c->OperandIndex[next + 2]) != 0;
    } else if (type(next + 2) == ESVT_BOOL) {
        depth = BoolStack.Get_variable(c->OperandIndex[next + 2]) != 0;
    } else {
        LogMessage(WrongSlot, next + 2, line, ScriptPath);
    }
    AddDebugLine(start, end, colour, lifetime, depth);
    return line;
}
