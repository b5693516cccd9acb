// The mesh functions of an object statement ("GetMesh" of a scenery object or a free
// model): one mesh of the owning model, chosen by its index, is read or given a timed
// change of its visibility, place, turn, spin, scale, colour or light. The changes run in
// the mesh instance's transition slots, which the model's update advances every frame.

#include "QE_ScriptSystem.h"
#include "QE_Assembly.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_RenderHelpers.h"
#include "QE_StaticMeshList.h"

#include <cstring>

namespace {

enum EMeshFunction : int16_t {
    ESSF_GetVisible = 800, ESSF_SetVisible = 801, ESSF_GetPosition = 802, ESSF_SetPosition = 803, ESSF_GetRotation = 804,
    ESSF_SetRotation = 805, ESSF_GetAngularVel = 806, ESSF_SetAngularVel = 807, ESSF_SetColor = 808,
    ESSF_SetTransparent = 809, ESSF_SetScale = 810, ESSF_SetLight = 811, ESSF_Reserved = 812,
};

const wChar* MeshFunctionName(int16_t id)
{
    static const wChar* const Names[] = { L"GetVisible", L"SetVisible", L"GetPosition", L"SetPosition", L"GetRotation",
                                          L"SetRotation", L"GetAngularVel", L"SetAngularVel", L"SetColor", L"SetTransparent",
                                          L"SetScale", L"SetLight" };
    return id >= ESSF_GetVisible && id <= ESSF_SetLight ? Names[id - ESSF_GetVisible] : L"?";
}

int32_t WrongIndexCount = 0;                   // the index message is logged every twentieth time

}   // namespace

/*
================
CScriptSystem::UpdateScriptSystemEngine_Mesh

The mesh index in slot 1, the function's operands from slot 2. The line on success and
after type errors (a wrong input reads 0, a wrong output writes nothing); -1 for an index
outside the model's meshes, -2 for an unknown function.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Mesh(ScriptCommand* c, int32_t line, QE_Assembly* assembly)
{
    if (c->OperandType[1] != ESVT_INT) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Mesh var1 is wrong type (%d) (%s)", line, ScriptPath);
        return line;
    }
    if (!assembly) {
        LogMessage(L"UpdateScriptSystemEngine_Mesh Assembly == NULL %d <%s>", line, ScriptPath);
        return line;
    }
    const int32_t index = IntStack.Get_variable(c->OperandIndex[1]);
    const int32_t count = (int32_t)assembly->Meshes.ElementNum();
    if (index < 0 || index >= count) {
        if (WrongIndexCount++ % 20 == 0) {
            LogMessage(L"Error! ScriptError <%s> Line:%d Mesh:<%s> GetMesh function wrong parameter! %d %d", ScriptPath, line,
                       assembly->FileName, index, count);
        }
        return -1;
    }
    const int16_t function = c->Clause;
    const int32_t id = assembly->Meshes[(uint32_t)index]->MeshId;
    MeshInstance* instance = id >= 0 ? GetMeshInstance((uint32_t)id) : nullptr;
    if (!instance) {
        return line;
    }
    if (function < ESSF_GetVisible || function > ESSF_Reserved) {
        LogMessage(L"Error! ScriptError <%s> Line:%d Mesh:<%s> GetMesh function not recognized!", ScriptPath, line, assembly->FileName);
        return -2;
    }
    QE_Mesh* mesh = GetMeshChecked((uint32_t)id, "QE_ScriptSystemMesh", 24, "UpdateScriptSystemEngine_Mesh");
    const CMaterial* material = mesh && mesh->MeshMaterials.ElementNum() > 0 ? GetMaterial(*mesh->MeshMaterials[0]) : nullptr;
    MeshInstanceState& state = instance->State;

    auto wrong = [&](int slot) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Mesh ESSF_%s var%d is wrong type (%d) (%s)", MeshFunctionName(function),
                   slot, line, ScriptPath);
    };
    auto number = [&](int slot) {
        float value = 0.0f;
        if (c->OperandType[slot] == ESVT_INT || c->OperandType[slot] == ESVT_FLOAT) {
            ReadFloat(c, slot, &value);
        } else {
            wrong(slot);
        }
        return value;
    };
    auto float3Out = [&](const float value[3]) {
        if (c->OperandType[2] != ESVT_FLOAT3) {
            wrong(2);
            return;
        }
        Float3Stack.Set_variable(c->OperandIndex[2], qeFloat3(value[0], value[1], value[2]));
    };
    // The float3 target, then the duration and the delay (the timer starts at minus it).
    auto vectorChange = [&](void (MeshInstance::*start)(float, float, const float*)) {
        qeFloat3 target(0.0f, 0.0f, 0.0f);
        if (!ReadFloat3(c, 2, &target)) {
            wrong(2);
        }
        const float duration = number(3), delay = number(4);
        const float values[3] = { target.x, target.y, target.z };
        (instance->*start)(-delay, duration, values);
    };

    switch (function) {
    case ESSF_GetVisible:
        if (c->OperandType[2] != ESVT_INT) {
            wrong(2);
            break;
        }
        IntStack.Set_variable(c->OperandIndex[2], state.Visible ? 1 : 0);
        break;
    case ESSF_SetVisible: {
        const float target = number(2), delay = number(3);
        instance->StartVisibilitySwitch(-delay, 0.0f, target);
        break;
    }
    case ESSF_GetPosition: float3Out(state.WorldPosition); break;
    case ESSF_GetRotation: float3Out(state.Rotation); break;
    case ESSF_GetAngularVel: float3Out(state.AngularVelocity); break;
    case ESSF_SetPosition: vectorChange(&MeshInstance::StartOffsetBlend); break;
    case ESSF_SetRotation: vectorChange(&MeshInstance::StartRotationBlend); break;
    case ESSF_SetAngularVel: vectorChange(&MeshInstance::StartAngularVelocityBlend); break;
    case ESSF_SetScale: vectorChange(&MeshInstance::StartScaleBlend); break;
    case ESSF_SetColor: {
        const float target[4] = { number(2), number(3), number(4), number(5) };
        const float duration = number(6), delay = number(7);
        instance->StartTintBlend(-delay, duration, target);
        break;
    }
    case ESSF_SetTransparent: {
        const float alpha = number(2), duration = number(3), delay = number(4);
        const float target[4] = { 1.0f, 1.0f, 1.0f, alpha };
        instance->StartTintBlend(-delay, duration, target);
        break;
    }
    case ESSF_SetLight: {
        const float target = number(2), duration = number(3), delay = number(4);
        MeshMaterialOverride& own = instance->Override;
        if (material) {
            // The mesh's own material becomes the instance's, with the light value it has now.
            const float light = own.Values[MOV_LMMultiplier];
            own.ShaderId = material->Shader;
            own.Values[MOV_AlphaTestTreshold] = material->AlphaTestTreshold;
            own.Values[MOV_pbrGlossMapOffset] = material->pbrGlossMapOffset;
            own.Values[MOV_pbrGlossMapPower] = material->pbrGlossMapPower;
            own.Values[MOV_pbrGlossiness] = material->pbrGlossiness;
            own.Values[MOV_pbrDiffuseReflect] = material->pbrDiffuseReflect;
            own.Values[MOV_pbrSpecularLevel] = material->pbrSpecularLevel;
            own.Values[MOV_pbrNormalScale] = material->pbrNormalScale;
            own.Values[MOV_LMMultiplier] = light;
            memcpy(own.Color, material->DiffuseColor, sizeof(own.Color));
            memset(own.Flags, 1, sizeof(own.Flags));
            own.FlagsTail = 1;
        }
        own.Enabled = 1;
        instance->StartLightBlend(-delay, duration, target);
        break;
    }
    default:                                   // 812: accepted, nothing
        break;
    }
    return line;
}
