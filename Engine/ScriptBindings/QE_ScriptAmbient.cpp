// The "ambient" and "posteffect" statements: the look of the scene. The ambient statement
// changes the depth of field of the current ambient (and hands it to the post effects) or
// reads the current ambient again from another file; the post-effect statement starts a
// predefined full-screen effect by name. Neither addresses an object: the keyword is
// followed by the function name.

#include "QE_ScriptSystem.h"
#include "QE_Ambient.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_PostEffectTable.h"

#include <cwchar>

namespace {

enum EAmbientFunction : uint16_t {
    ESFAMB_SetDof = 3000, ESFAMB_SetNearStrength = 3001, ESFAMB_SetFarStrength = 3002, ESFAMB_SetNearStart = 3003,
    ESFAMB_SetNearEnd = 3004, ESFAMB_SetFarStart = 3005, ESFAMB_SetFarEnd = 3006, ESFAMB_LoadCurrentAmbient = 3007,
};
enum EPostEffectFunction : uint16_t {
    ESFPE_ClearAll = 2990, ESFPE_AddPosteffect = 2991, ESFPE_AddPosteffectEx = 2992,
};

struct NamedFunction {
    const wChar* Name;
    uint16_t     Id;
};
const NamedFunction AmbientFunctions[] = {
    { L"SetDof", ESFAMB_SetDof },           { L"SetNearStrength", ESFAMB_SetNearStrength },
    { L"SetFarStrength", ESFAMB_SetFarStrength }, { L"SetNearStart", ESFAMB_SetNearStart },
    { L"SetNearEnd", ESFAMB_SetNearEnd },   { L"SetFarStart", ESFAMB_SetFarStart },
    { L"SetFarEnd", ESFAMB_SetFarEnd },     { L"LoadCurrentAmbient", ESFAMB_LoadCurrentAmbient },
};
const NamedFunction PostEffectFunctions[] = {
    { L"ClearAll", ESFPE_ClearAll }, { L"AddPosteffect", ESFPE_AddPosteffect }, { L"AddPosteffectEx", ESFPE_AddPosteffectEx },
};

template <size_t N>
uint16_t FindFunction(const NamedFunction (&table)[N], const wChar* name)
{
    for (const NamedFunction& f : table) {
        if (name && wcscmp(f.Name, name) == 0) {
            return f.Id;
        }
    }
    return 0xFFFF;
}

// The ambient the statements act on: the mixer's current one, or its own while none is
// current; null without an engine.
qeAmbientMixer* Mixer() { return QEngine ? &QEngine->AmbientMixer : nullptr; }
qeAmbient* CurrentAmbient(qeAmbientMixer* mixer) { return mixer ? (mixer->Current ? mixer->Current : &mixer->OwnAmbient) : nullptr; }

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectAmbient
================
*/
void CScriptSystem::ProcessScriptObjectAmbient(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = FindFunction(AmbientFunctions, name);
    if (command->FunctionId == 0xFFFF) {
        LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectAmbient <%s> in line %d in script <%s>!", name ? name : L"",
                   (int32_t)Commands.ElementNum() - 1, ScriptPath);
    }
}

/*
================
CScriptSystem::ProcessScriptObjectPostEffect
================
*/
void CScriptSystem::ProcessScriptObjectPostEffect(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = FindFunction(PostEffectFunctions, name);
    if (command->FunctionId == 0xFFFF) {
        LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectPostEffect <%s> in line %d in script <%s>!", name ? name : L"",
                   (int32_t)Commands.ElementNum() - 1, ScriptPath);
    }
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_Ambient

Operands from slot 0. The depth-of-field values go into the current ambient; the
strengths and distances are handed to the post effects at once, the on switch only with
the next of them (or the next time the ambient is applied).
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Ambient(ScriptCommand* c, int32_t line)
{
    const uint16_t id = c->FunctionId;
    if (id < ESFAMB_SetDof || id > ESFAMB_LoadCurrentAmbient) {
        return 0;
    }
    qeAmbientMixer* mixer = Mixer();
    if (id == ESFAMB_LoadCurrentAmbient) {
        const wChar* path = ReadString(c, 0);
        if (!path) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_LoadCurrentAmbient var0 is wrong type (or variable not defined) (%d) (%s)",
                       line, ScriptPath);
            return 0;
        }
        qeAmbient* ambient = CurrentAmbient(mixer);
        if (!ambient) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_LoadCurrentAmbient ambient mixer or ambient not exist (%d) (%s)",
                       line, ScriptPath);
            return 0;
        }
        // The reader hides what it reads; the ambient on the screen stays shown.
        const bool shown = ambient->Shown != 0 && ambient == mixer->Current;
        ambient->Lights.DeleteAllPointers();
        LoadAmbientFromFile(ambient, path);
        if (shown) {
            ShowAmbient(ambient, true, 1.0f);
        }
        return 0;
    }
    if (id == ESFAMB_SetDof) {
        uint8_t on = 0;
        if (c->OperandType[0] == ESVT_INT) {
            on = IntStack.Get_variable(c->OperandIndex[0]) != 0 ? 1 : 0;
        } else if (c->OperandType[0] == ESVT_BOOL) {
            on = BoolStack.Get_variable(c->OperandIndex[0]) != 0 ? 1 : 0;
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_SetDof var0 is wrong type (%d) (%s)", line,
                       ScriptPath);
        }
        if (qeAmbient* ambient = CurrentAmbient(mixer)) {
            ambient->DofEnabled = on;
        }
        return 0;
    }
    static const wChar* const Names[] = { L"SetNearStrength", L"SetFarStrength", L"SetNearStart", L"SetNearEnd", L"SetFarStart",
                                          L"SetFarEnd" };
    float value = 0.0f;
    if (c->OperandType[0] == ESVT_INT || c->OperandType[0] == ESVT_FLOAT) {
        ReadFloat(c, 0, &value);
    } else {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_%s var0 is wrong type (%d) (%s)",
                   Names[id - ESFAMB_SetNearStrength], line, ScriptPath);
    }
    qeAmbient* ambient = CurrentAmbient(mixer);
    if (!ambient) {
        return 0;
    }
    switch (id) {
    case ESFAMB_SetNearStrength: ambient->DofNearStrength = value; break;
    case ESFAMB_SetFarStrength: ambient->DofFarStrength = value; break;
    default: ambient->DofDistances[id - ESFAMB_SetNearStart] = value; break;
    }
    ApplyAmbientDepthOfField(ambient);
    return 0;
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_PostEffect

"AddPosteffect" starts a new running copy of the named effect each time; a name that no
effect has starts nothing, silently. The other functions are accepted and do nothing.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_PostEffect(ScriptCommand* c, int32_t line, bool)
{
    if (c->FunctionId != ESFPE_AddPosteffect) {
        return 0;
    }
    const wChar* name = ReadString(c, 1);
    if (!name) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine ESC_PostEffect ESFPE_AddPosteffect var1 is wrong type (%d) (%s)", line,
                   ScriptPath);
        return 0;
    }
    StartPostProcessingEffect(name);
    return 0;
}
