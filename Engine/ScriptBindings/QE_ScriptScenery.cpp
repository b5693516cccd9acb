// The "scenery" statement: a placed scenery object found by key name (or made in a level)
// and its transform, enabled state, deletion, event scripts, attachment to another object,
// the particle and light emitters and meshes of its model, and the values kept for drones.
// The actor functions of every world object are handed to the actor executor.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_LightEmitter.h"
#include "QE_Log.h"
#include "QE_ParticleEmiter.h"
#include "QE_String.h"
#include "Morvane_Character.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"

#include <cwchar>

namespace {

// The look-up stores these ids in the command and the executor switches on them later, so a name
// in the tables and its case below must share one constant. An id that IsActorFunction claims
// never reaches the switch of this file.
enum ESceneryFunction : uint16_t {
    ESF_GetPosition = 200, ESF_SetPosition = 201, ESF_GetRotation = 202, ESF_SetRotation = 203, ESF_GetRadius = 204,
    ESF_GetEnabled = 206, ESF_SetEnabled = 207, ESF_Delete = 213, ESF_Exist = 214, ESF_GetMesh = 227,
    ESF_CreateScript = 255, ESF_ReleaseScript = 256, ESF_AttachTo = 347, ESF_DetachFrom = 348,
    ESSCENF_SetDroneAlreadyInteracted = 10300, ESSCENF_GetDroneAlreadyInteracted = 10301,
    ESSCENF_SetDroneInteractionSort = 10302, ESSCENF_SetDroneInteractionRadius = 10303, ESSCENF_GetParticle = 10304,
    ESSCENF_GetLightEmitter = 10305, ESSCENF_SetDroneExitInteractionRadius = 10306, ESSCENF_SetRotationFromParent = 10307,
};
// Values of the command's SubCode, which decides what slot 0 means: the key of an object to find,
// or the key to give a new one. With any other value the executor finds no object.
const uint16_t ESO_GET_BY_KEY_NAME = 172, ESO_CREATE = 177;
const int16_t  ESSF_SET_VISIBLE = 801;
const int32_t  ATTACH_KEY_SIZE = 100;          // the parent key of AttachTo, 99 characters

// Filed by initial, as the look-up branches: G, S and the rest.
const KeywordCode SceneryG[] = {
    { L"GetPosition", ESF_GetPosition }, { L"GetRotation", ESF_GetRotation }, { L"GetRadius", ESF_GetRadius },
    { L"GetEnabled", ESF_GetEnabled }, { L"GetMesh", ESF_GetMesh },
    { L"GetDroneAlreadyInteracted", ESSCENF_GetDroneAlreadyInteracted }, { L"GetParticle", ESSCENF_GetParticle },
    { L"GetLightEmitter", ESSCENF_GetLightEmitter },
};
// The look-up opens one table only, chosen by the first letter, so a name filed in the wrong table
// is never found: "SetEnabled" has to be here, "DetachFrom" in the last table.
const KeywordCode SceneryS[] = {
    { L"SetPosition", ESF_SetPosition }, { L"SetRotation", ESF_SetRotation }, { L"SetEnabled", ESF_SetEnabled },
    { L"SetDroneAlreadyInteracted", ESSCENF_SetDroneAlreadyInteracted },
    { L"SetDroneInteractionSort", ESSCENF_SetDroneInteractionSort },
    { L"SetDroneInteractionRadius", ESSCENF_SetDroneInteractionRadius },
    { L"SetDroneExitInteractionRadius", ESSCENF_SetDroneExitInteractionRadius },
    { L"SetRotationFromParent", ESSCENF_SetRotationFromParent },
};
const KeywordCode SceneryOther[] = {
    { L"Delete", ESF_Delete }, { L"Exist", ESF_Exist }, { L"CreateScript", ESF_CreateScript },
    { L"ReleaseScript", ESF_ReleaseScript }, { L"AttachTo", ESF_AttachTo }, { L"DetachFrom", ESF_DetachFrom },
};

// Failed mesh functions of scenery statements in this run: only the first is reported.
int32_t SceneryMeshFailures = 0;

// Null while there is no engine or no world. The functions below test the result before each use,
// so a statement run that early ends in a message or does nothing.
CMorvane_World* World() { return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr; }

// The holder of a named event script, compared in this order; null for another name.
CScriptPointer* EventHolder(CMVScenery* scenery, const wChar* event)
{
    // The names are matched whole and with their case, so "onscan" gives null. KeepScriptFile
    // later looks for the returned pointer among the same object's hooks and OnScan, so an event
    // added here must be one of those it searches.
    if (wcscmp(event, L"OnRelease") == 0) return ActorScriptHolder(scenery->Hooks[ACTOR_ON_RELEASE]);
    if (wcscmp(event, L"OnEnable") == 0) return ActorScriptHolder(scenery->Hooks[ACTOR_ON_ENABLE]);
    if (wcscmp(event, L"OnCreate") == 0) return ActorScriptHolder(scenery->Hooks[ACTOR_ON_CREATE]);
    if (wcscmp(event, L"OnPulse") == 0) return ActorScriptHolder(scenery->Hooks[ACTOR_ON_PULSE]);
    if (wcscmp(event, L"OnScan") == 0) return ActorScriptHolder(scenery->OnScan);
    return nullptr;
}

// The file a holder's script came from, kept beside it so that the object's file names it.
void KeepScriptFile(CMVScenery* scenery, const CScriptPointer* holder, const wChar* file)
{
    // The hook is found by the address of its pointer object, not by the event's name. Hooks
    // without a pointer are passed over, and if no hook holds this pointer the recorded file names
    // stay as they are.
    ActorScript* owner = nullptr;
    for (ActorScript& hook : scenery->Hooks) {
        if (hook.Pointer && hook.Pointer == holder) owner = &hook;
    }
    if (scenery->OnScan.Pointer && scenery->OnScan.Pointer == holder) owner = &scenery->OnScan;
    if (!owner) {
        return;
    }
    // The hook owns its file name as an array, so the old one is freed before the new copy takes
    // its place; deleting null is harmless for a hook that had none. The copy includes the closing
    // zero: a name of 8 characters takes 9 elements.
    delete[] owner->File;
    const size_t length = wcslen(file);
    owner->File = new wChar[length + 1];
    wmemcpy(owner->File, file, length + 1);
}

// The name of the variable (or constant) an operand slot is bound to, for messages.
const wChar* OperandName(const CScriptSystem* s, const ScriptCommand* c, int slot)
{
    // The index counts within the stack of the operand's own type, so the type has to pick the
    // stack first: index 2 of an int and index 2 of a float are different variables. A type
    // without a case, or an index without a variable, gives empty text, never null, because the
    // result goes straight into a "%s".
    const int32_t index = c->OperandIndex[slot];
    switch (c->OperandType[slot]) {
    case ESVT_INT: { const CScriptVariable<int32_t>* v = s->IntStack.Get_variable_name(index); return v ? v->Name : L""; }
    case ESVT_FLOAT: { const CScriptVariable<float>* v = s->FloatStack.Get_variable_name(index); return v ? v->Name : L""; }
    case ESVT_FLOAT3: { const CScriptVariable<qeFloat3>* v = s->Float3Stack.Get_variable_name(index); return v ? v->Name : L""; }
    case ESVT_BOOL: { const CScriptVariable<uint8_t>* v = s->BoolStack.Get_variable_name(index); return v ? v->Name : L""; }
    default: return L"";
    }
}

const wChar* BaseRowKey(const CMVScenery* scenery)
{
    // A negative ModelId means there is no table row to ask, so the query is skipped. Null from
    // the query becomes empty text, since the mesh message prints the result.
    const wChar* key = scenery->ModelId >= 0 ? QueryFieldString(SCENERY_TABLE, scenery->ModelId, 1) : nullptr;
    return key ? key : L"";
}

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectSceneryFunction

The actor's names first, so that an actor function keeps its actor id; then the
scenery's own; a name neither knows is a line and the id stays 0xFFFF.
================
*/
void CScriptSystem::ProcessScriptObjectSceneryFunction(ScriptCommand* command, const wChar* name)
{
    // The id starts as unknown, and the early return below leaves whatever the actor look-up has
    // put in the command. The order matters for a name that both sides know: the actor look-up
    // answers first, and the tables of this file are not consulted.
    command->FunctionId = 0xFFFF;
    const wChar* text = name ? name : L"";
    if (ProcessScriptObjectActorFunction(command, text) != SCRIPT_UNKNOWN_NAME) {
        return;
    }
    uint16_t id = SCRIPT_UNKNOWN_NAME;
    // An empty or null name has a zero as its first character, so it takes the default branch,
    // matches nothing there and is reported like any misspelt name.
    switch (text[0]) {
    case L'G': id = Lookup(SceneryG, text); break;
    case L'S': id = Lookup(SceneryS, text); break;
    default: id = Lookup(SceneryOther, text); break;
    }
    command->FunctionId = id;
    if (id == SCRIPT_UNKNOWN_NAME) {
        // The number printed is the count of commands less one, an index into the command list:
        // with twelve commands in the list the message says 11.
        LogMessage(L"Error! ScriptError: wrong Scenery Function <%s> in line %d in script <%s>!", text, (int32_t)Commands.ElementNum() - 1,
                   ScriptPath);
    }
}

namespace {

/*
================
CreateSceneryObject

Slots 0 to 4: key, level, base row key, position in the level, rotation. A wrong position,
rotation, key or row key is a line and a default; without a level nothing is made.
================
*/
void CreateSceneryObject(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    CMorvane_World* world = World();
    // The position is read before the level because "NearLevel" searches with it. If slot 3 cannot
    // be read, the search is made from the origin.
    qeFloat3 position(0.0f, 0.0f, 0.0f);
    if (!s->ReadFloat3(c, 3, &position)) {
        LogMessage(L"Error! ScriptError: ESC_Scenery ESO_Create var3 wrong type or not init (%d) (%s)", line, s->ScriptPath);
        position = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    // The buffer starts as zeros, so a key that cannot be read leaves an empty name and the object
    // is still made. Slot 1 is stricter: without a level name the function ends.
    wChar keyName[64] = {};
    if (const wChar* key = s->ReadString(c, 0)) {
        copywchar(key, keyName);
    } else {
        LogMessage(L"Error! ScriptError: ESC_Scenery ESO_Create var0 wrong type or not init (%d) (%s)", line, s->ScriptPath);
    }
    const wChar* levelName = s->ReadString(c, 1);
    if (!levelName) {
        LogMessage(L"Error! ScriptError: ESC_Scenery ESO_Create var1 wrong type or not init (%d) (%s)", line, s->ScriptPath);
        return;
    }
    // "GlobalLevel" and "NearLevel" are reserved words, tested before the key search, so a level
    // whose own key is one of them cannot be addressed by it here. Without a world the level stays
    // null and the message of the chosen form is written.
    CMorvane_Level* level = nullptr;
    if (wcscmp(levelName, L"GlobalLevel") == 0) {
        level = world ? world->GetActiveLevel() : nullptr;
        if (!level) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery Create GlobalLevel not exist (%d) (%s)", line, s->ScriptPath);
        }
    } else if (wcscmp(levelName, L"NearLevel") == 0) {
        level = world ? world->GetNearestLevel(position) : nullptr;
        if (!level) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery Create NearLevel not exist (%d) (%s)", line, s->ScriptPath);
        }
    } else {
        level = world ? world->GetLevelByKeyName(levelName) : nullptr;
        if (!level) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery Create level <%s> not exist (%d) (%s)", levelName, line,
                       s->ScriptPath);
        }
    }
    // Rotation and row key are read only after this point, so a statement with a missing level
    // reports the level and says nothing about faulty operands in slots 4 and 2.
    if (!level) {
        return;
    }
    qeFloat3 rotation(0.0f, 0.0f, 0.0f);
    if (!s->ReadFloat3(c, 4, &rotation)) {
        LogMessage(L"Error! ScriptError: ESC_Scenery ESO_Create var4 wrong type or not init (%d) (%s)", line, s->ScriptPath);
        rotation = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    wChar rowKey[64] = {};
    if (const wChar* row = s->ReadString(c, 2)) {
        copywchar(row, rowKey);
    } else {
        LogMessage(L"Error! ScriptError: ESC_Scenery ESO_Create var2 wrong type or not init (%d) (%s)", line, s->ScriptPath);
    }
    // The object belongs to its level from here on, whether or not its model is found.
    CMVScenery* scenery = new CMVScenery;
    level->AddScenery(scenery);
    // The script gives a position relative to the level, and the level's own position is added
    // here: slot 3 of (5, 0, 0) in a level at (100, 0, 0) puts the object at (105, 0, 0). The
    // rotation is passed on as read. A failed creation is only reported, and the object stays in
    // the level's list.
    if (!scenery->CreateScenery(rowKey, position + level->Position, rotation, keyName)) {
        LogMessage(L"Error! ESC_Scenery ESO_Create <%s> %d (%s)", rowKey, line, s->ScriptPath);
    }
}

/*
================
ReplaceEventScript

CreateScript and ReleaseScript: the named event's holder. A script never replaces the
holder it runs from (it would delete itself); an empty file only releases.
================
*/
void ReplaceEventScript(CScriptSystem* s, ScriptCommand* c, int32_t line, CMVScenery* scenery, bool create)
{
    const int id = (int)c->FunctionId;
    // Slot 1 names the event for both statements, and the create flag selects the wording of the
    // messages. Every failed check up to the release leaves the event's present script untouched.
    const wChar* event = s->ReadString(c, 1);
    if (!event) {
        if (create) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery <%s> ship var1 wrong type (%d) Func:%d (%s)", OperandName(s, c, 1), line,
                       id, s->ScriptPath);
        } else {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESF_ReleaseScript station var1 wrong type (%d) Func:%d (%s)", line,
                       id, s->ScriptPath);
        }
        return;
    }
    CScriptPointer* holder = EventHolder(scenery, event);
    if (!holder) {
        if (create) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESF_CreateScript (Function: %s) (%s)", event, s->ScriptPath);
        } else {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESF_ReleaseScript wrong function <%s> (%s)", event, s->ScriptPath);
        }
        return;
    }
    // Releasing needs nothing but the event name, so it ends here and slot 2 is never read.
    if (!create) {
        holder->ReleaseScriptAct();
        return;
    }
    const wChar* file = s->ReadString(c, 2);
    if (!file) {
        LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESF_CreateScript <%s> var2 wrong type (%d) Func:%d (%s)", event, line, id,
                   s->ScriptPath);
        return;
    }
    // A name that is empty or begins with a space is reported, but the function goes on: the old
    // script is still released below.
    if (file[0] == 0 || file[0] == L' ') {
        LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESF_CreateScript <%s>  var2 string empty (%d) Func:%d (%s) ", event, line,
                   id, s->ScriptPath);
    }
    // This test has to stay ahead of the release. When it applies, the event keeps both its script
    // and its recorded file name.
    if (holder->Script == s) {
        LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESF_CreateScript Fatal Error! AutoReplace in script (%d) Func:%d (%s)",
                   line, id, s->ScriptPath);
        return;
    }
    // The old script goes first, then the new one is made with the scenery object as its parent
    // argument. The file name is recorded last, under the same holder, so script and name change
    // together.
    holder->ReleaseScriptAct();
    holder->CreateScriptAct(file, scenery);
    KeepScriptFile(scenery, holder, file);
}

/*
================
AttachScenery

The first enabled level that holds a character or a scenery object of the key gives the
parent (a character before a scenery object of the same level); the local transform is
scale, then rotation, then offset. A key found nowhere attaches nothing, silently.
================
*/
void AttachScenery(CScriptSystem* s, ScriptCommand* c, int32_t line, CMVScenery* scenery)
{
    const wChar* keyOperand = s->ReadString(c, 1);
    if (!keyOperand) {
        LogMessage(L"Error! ScriptError: ESC_Scenery ESF_AttachTo var1 wrong type or not init (%d) (%s)", line, s->ScriptPath);
        return;
    }
    wChar key[ATTACH_KEY_SIZE];
    copywchar(keyOperand, key);
    CMorvane_World* world = World();
    QEActor* parent = nullptr;
    bool character = false;
    // All three loops stop as soon as a parent is set, so level order outranks kind: a scenery
    // object of the key in the first level wins over a character of the key in the second. The
    // character rule decides only within one level. Empty entries and levels that are not enabled
    // are passed over.
    for (uint32_t l = 0; world && !parent && l < world->Levels.ElementNum(); l++) {
        const CMorvane_Level* level = world->Levels[l];
        if (!level || !level->Enabled) {
            continue;
        }
        for (uint32_t i = 0; !parent && i < level->Characters.ElementNum(); i++) {
            if (level->Characters[i] && wcscmp(level->Characters[i]->GetKeyName(), key) == 0) {
                parent = level->Characters[i];
                character = true;
            }
        }
        for (uint32_t i = 0; !parent && i < level->Scenery.ElementNum(); i++) {
            // The object itself is left out of the search, so it cannot become its own parent when
            // the wanted key equals its own.
            if (level->Scenery[i] && level->Scenery[i] != scenery && wcscmp(level->Scenery[i]->GetKeyName(), key) == 0) {
                parent = level->Scenery[i];
            }
        }
    }
    if (!parent) {
        return;
    }
    // The bone starts as the one already stored in the object. With a scenery parent it stays so
    // and slot 2 is not read at all. With a character, an int in slot 2 replaces it, while an
    // operand that is neither int nor readable text is reported and keeps the stored bone.
    int32_t bone = scenery->attachmentData.BoneIndex;
    if (character) {
        if (c->OperandType[2] == ESVT_INT) {
            bone = s->IntStack.Get_variable(c->OperandIndex[2]);
        } else if (const wChar* name = s->ReadString(c, 2)) {
            bone = 0;
            if (wcscmp(name, L"LHAND_ATT") == 0 || wcscmp(name, L"RHAND_ATT") == 0 || wcscmp(name, L"HEAD_ATT") == 0 ||
                wcscmp(name, L"BACK_ATT") == 0) {
                LogMessage(L"QEActor::attachmentData::attachToBoneWithName, not implemented");
            }
        } else {
            LogMessage(L"Error! ScriptError: ESC_Scenery ESF_AttachTo var2 wrong type or not init (%d) (%s)", line, s->ScriptPath);
        }
    }
    // The defaults are no scaling, no rotation and no offset, so a statement that gives only key
    // and bone attaches the object with an identity transform.
    qeFloat3 parts[3] = { qeFloat3(1.0f, 1.0f, 1.0f), qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 0.0f) };
    for (int k = 0; k < 3; k++) {
        const int slot = 3 + k;
        // Slots 3, 4 and 5 are optional, and both tests are needed to tell an operand that was
        // left out from a faulty one. With a ValueCount of 4, slot 3 is read while 4 and 5 keep
        // their defaults without a message.
        if (c->OperandType[slot] == ESVT_NONE || slot >= c->ValueCount) {
            continue;                          // not written: the default
        }
        if (!s->ReadFloat3(c, slot, &parts[k])) {
            wChar message[128];
            // The message is formatted twice. This pass fills in the slot and turns each "%%" into
            // "%", so for slot 4 the result reads "var4 ... (%d) (%s)", and LogMessage then fills
            // in line and script. Leaving afterwards means one faulty operand cancels the whole
            // attachment, as the target is set only after the loop.
            FormatString(message, L"Error! ScriptError: ESC_Scenery ESF_AttachTo var%d wrong type or not init (%%d) (%%s)", slot);
            LogMessage(message, line, s->ScriptPath);
            return;
        }
    }
    qeMatrix scale, rotation, translation, sr, local;
    MatrixScaling(scale, parts[0].x, parts[0].y, parts[0].z);
    MatrixRotationRollPitchYaw(rotation, parts[1].x, parts[1].y, parts[1].z);
    MatrixTranslationFromVector(translation, parts[2]);
    // The offset is multiplied in last, so it is neither scaled nor turned: with a scale of 3, an
    // offset of (0, 2, 0) stays (0, 2, 0).
    MatrixMultiply(sr, scale, rotation);
    MatrixMultiply(local, sr, translation);
    // AttachTo takes no arguments and works from what the object holds, so parent, bone and local
    // transform must be stored first.
    scenery->SetAttachTarget(parent, bone, local);
    scenery->AttachTo();
}

/*
================
SwitchEmitter

"GetParticle" / "GetLightEmitter" index "SetVisible" on ...: any other part function does
nothing. An index outside the model's emitters is a line.
================
*/
void SwitchEmitter(CScriptSystem* s, ScriptCommand* c, int32_t line, CMVScenery* scenery, bool light)
{
    // The clause is the part function written after the emitter's index. It is tested before
    // anything else, so other part functions do not cause operand messages either.
    if (c->Clause != ESSF_SET_VISIBLE) {
        return;
    }
    const wChar* key = scenery->GetKeyName();
    const wChar* name = light ? L"ESSCENF_GetLightEmiter" : L"ESSCENF_GetParticle";
    const wChar* part = light ? L" particle id" : L"";
    QE_Assembly* assembly = scenery->Assembly;
    // Both emitter lists belong to the model, so an object whose model is not made has nothing to
    // switch. The messages here are built in two passes: the first inserts the function name, the
    // second the key, script and line.
    if (!assembly) {
        wChar message[200];
        FormatString(message, L"Error! UpdateScriptSystemEngine_ESC_Scenery %s particle id wrong parameter! Assembly == 0 in structure <%%s> <%%s> line:%%d",
                     name);
        LogMessage(message, key, s->ScriptPath, line);
        return;
    }
    int32_t index = 0;
    // A wrong type is reported and the index falls back to 0, so the statement then acts on the
    // first emitter if there is one.
    if (c->OperandType[1] == ESVT_INT) {
        index = s->IntStack.Get_variable(c->OperandIndex[1]);
    } else {
        wChar message[200];
        FormatString(message, L"Error! UpdateScriptSystemEngine_ESC_Scenery %s wrong parameter! Wrong var1 in structure <%%s> <%%s> line:%%d", name);
        LogMessage(message, key, s->ScriptPath, line);
        index = 0;
    }
    // The count is made signed so that a negative index compares correctly. With three emitters, 0
    // to 2 pass and 3 is refused; with none, even the fallback index 0 is refused, which protects
    // the list accesses below.
    const int32_t count = light ? (int32_t)assembly->LightEmitters.ElementNum() : (int32_t)assembly->ParticleEmitters.ElementNum();
    if (index < 0 || index >= count) {
        wChar message[200];
        FormatString(message, L"Error! UpdateScriptSystemEngine_ESC_Scenery %s particle id wrong (P:%%d %%d) parameter! <%%s> line:%%d", name);
        LogMessage(message, index, count, s->ScriptPath, line);
        return;
    }
    // If slot 2 cannot be read, the emitter is treated as to be switched off.
    int32_t on = 0;
    if (!s->ReadInt(c, 2, &on)) {
        wChar message[200];
        FormatString(message, L"Error! UpdateScriptSystemEngine_ESC_Scenery %s%s wrong parameter! Wrong var2 in structure <%%s> <%%s> line:%%d", name,
                     part);
        LogMessage(message, key, s->ScriptPath, line);
        on = 0;
    }
    if (light) {
        // Slot 3 of a light is read only to report a wrong operand. Its value changes nothing, and
        // the light is switched even when the read fails.
        int32_t unused = 0;
        if (!s->ReadInt(c, 3, &unused)) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESSCENF_GetLightEmiter particle id wrong parameter! Wrong var3  in structure <%s> <%s> line:%d",
                       key, s->ScriptPath, line);
        }
        CLightEmitter* emitter = assembly->LightEmitters[(uint32_t)index];
        // The flag is set before UpdateLightSlot is called, so that the update works with the new
        // state.
        emitter->SwitchedOn = on != 0 ? 1 : 0;
        emitter->UpdateLightSlot();
        return;
    }
    // For particles slot 3 does count: it is the argument of whichever emitter call slot 2 selects
    // below, with 1 in its place if it cannot be read. Slot 4 is only checked.
    int32_t mode = 1;
    if (!s->ReadInt(c, 3, &mode)) {
        LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESSCENF_GetParticle wrong parameter! Wrong var3 in structure <%s> <%s> line:%d",
                   key, s->ScriptPath, line);
        mode = 1;
    }
    int32_t unused = 0;
    if (!s->ReadInt(c, 4, &unused)) {
        LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESSCENF_GetParticle wrong parameter! Wrong var4 in structure <%s> <%s> line:%d",
                   key, s->ScriptPath, line);
    }
    CParticleEmiter* emitter = assembly->ParticleEmitters[(uint32_t)index];
    if (on != 0) {
        emitter->StartEmiter(mode);
    } else {
        emitter->SetEmiterEnabled(mode);
    }
}

/*
================
RotationFromParent

The rotation of the object the running script belongs to; when the scenery's model is not
made yet, the parent's rotation waits for it.
================
*/
void RotationFromParent(CScriptSystem* s, int32_t line, CMVScenery* scenery)
{
    // The source is the parent of the running script, not an operand, which is why this function
    // takes no command. A script without a parent changes nothing.
    QEActor* owner = static_cast<QEActor*>(s->ScriptParent);
    if (!owner) {
        LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESS_SetRotationFromParent no parent! <%s> <%s> line:%d", scenery->GetKeyName(),
                   s->ScriptPath, line);
        return;
    }
    // The rotation member is copied before the parent's model is looked at, so a parent without a
    // model still passes on its rotation; only the matrix part below is left out, with a message.
    scenery->Rotation = owner->Rotation;
    if (!owner->Assembly) {
        LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESS_SetRotationFromParent no assembly:%d %d! <%s> <%s> line:%d",
                   scenery->Assembly ? 1 : 0, 0, scenery->GetKeyName(), s->ScriptPath, line);
        return;
    }
    // With both models present the result shows at once. The parent's matrix is orthonormalised
    // first, so that its axes have unit length and a scale in them does not reach this object.
    if (scenery->Assembly) {
        scenery->Assembly->Angles = owner->Assembly->Angles;
        qeMatrix m;
        OrthonormalizeMatrix(m, owner->Assembly->RotationMatrix);
        scenery->Assembly->SetRotationMatrix(m);
        return;
    }
    // Without a model of its own the object keeps the parent's orientation as it stands at this
    // call, and the flag marks the two values beside it as filled.
    scenery->PendingOrientationSet = 1;
    scenery->PendingOrientation = owner->Assembly->RotationMatrix;
    scenery->PendingAngles = owner->Rotation;
}

}   // namespace

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_Scenery

"Create" makes an object; otherwise the object of the key in slot 0 answers the function
with its operands from slot 1. An unknown key is a warning (Exist answers 0 silently).
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Scenery(ScriptCommand* c, int32_t line)
{
    // Creation is settled before any search, because its slot 0 holds the key of an object that
    // need not exist yet.
    if (c->SubCode == ESO_CREATE) {
        CreateSceneryObject(this, c, line);
        return line;
    }
    const uint16_t id = c->FunctionId;
    CMorvane_World* world = World();
    CMVScenery* scenery = nullptr;
    // The key is read only for the by-key form; otherwise, or when slot 0 is not readable text, it
    // stays null and the statement takes the missing-object path below.
    const wChar* key = c->SubCode == ESO_GET_BY_KEY_NAME ? ReadString(c, 0) : nullptr;
    if (key && world) {
        scenery = world->GetSceneryByKeyName(key);
    }
    if (!scenery) {
        // For Exist a missing object is a proper answer, written as 0 to an int or bool operand.
        // Every other function leaves its operands unchanged here, so a script variable keeps its
        // former value.
        if (id == ESF_Exist) {
            if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], 0);
            else if (c->OperandType[1] == ESVT_BOOL) BoolStack.Set_variable(c->OperandIndex[1], 0);
        } else if (c->SubCode == ESO_GET_BY_KEY_NAME) {
            LogMessage(L"Warning! ScriptError: Scenery point to NULL! (%s)(%s)", key ? key : L"", ScriptPath);
        } else {
            LogMessage(L"Warning! ScriptError: Scenery point to NULL (%s)", ScriptPath);
        }
        return line;
    }
    // This comes after the null test because the actor executor is handed the object. Its return
    // value is passed on as the next line, whereas every other path of this function returns the
    // line it was given.
    if (IsActorFunction(id)) {
        return UpdateScriptSystemEngine_Actor(c, line, scenery);
    }
    qeFloat3 v;
    switch (id) {
    case ESF_GetPosition:
        if (c->OperandType[1] == ESVT_FLOAT3) Float3Stack.Set_variable(c->OperandIndex[1], scenery->Position);
        break;
    case ESF_SetPosition:
        // The position member only: the model follows at the object's next update.
        if (ReadFloat3(c, 1, &v)) scenery->Position = v;
        break;
    case ESF_GetRotation:
        if (c->OperandType[1] == ESVT_FLOAT3) Float3Stack.Set_variable(c->OperandIndex[1], scenery->Rotation);
        break;
    case ESF_SetRotation:
        // Unlike the position, the rotation goes through the object's own method. If the operand
        // cannot be read, the old rotation stays and nothing is logged.
        if (ReadFloat3(c, 1, &v)) scenery->SetRotation(v);
        break;
    case ESF_GetRadius: {
        // Without a model the answer is 1, not 0 and not whatever BoundingRadius holds at that
        // time.
        const float radius = scenery->Assembly ? scenery->BoundingRadius : 1.0f;
        if (c->OperandType[1] == ESVT_INT || c->OperandType[1] == ESVT_FLOAT) {
            WriteFloat(c, 1, radius);
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Scenery ESF_GetRadius var1 is wrong type (%d) (%s)", line, ScriptPath);
        }
        break;
    }
    case ESF_GetEnabled:
        // Enabled and visible are one state for scenery: this reads the member Visible, and
        // "SetEnabled" goes through SetVisible. Only an int operand receives the answer.
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], scenery->Visible);
        break;
    case ESF_SetEnabled: {
        const bool on = c->OperandType[1] == ESVT_INT ? IntStack.Get_variable(c->OperandIndex[1]) != 0 : scenery->Visible != 0;
        scenery->SetVisible(on);
        break;
    }
    case ESF_Delete:
        // The object is removed through the world, and the pointer must not be used after this
        // call; the case ends at once.
        if (world) world->RemoveObject(scenery, 0.0f);
        break;
    case ESF_Exist:
    // The two share the writing of the answer. Exist gives 1, since this point is reached only
    // with an object found, and the drone question is always answered with 0.
    case ESSCENF_GetDroneAlreadyInteracted: {
        const int32_t answer = id == ESF_Exist ? 1 : 0;
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], answer);
        else if (c->OperandType[1] == ESVT_BOOL) BoolStack.Set_variable(c->OperandIndex[1], (uint8_t)answer);
        break;
    }
    case ESF_GetMesh:
        // A negative result means failure, and the model may be null here. The counter is shared
        // by all scenery statements, so after one failure a later one in another script or on
        // another object is counted but not logged.
        if (UpdateScriptSystemEngine_Mesh(c, line, scenery->Assembly) < 0) {
            if (SceneryMeshFailures == 0) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Scenery ESF_GetMesh <%s><%s> %d (%s)", scenery->GetKeyName(),
                           BaseRowKey(scenery), line, ScriptPath);
            }
            SceneryMeshFailures++;
        }
        break;
    case ESF_CreateScript: ReplaceEventScript(this, c, line, scenery, true); break;
    case ESF_ReleaseScript: ReplaceEventScript(this, c, line, scenery, false); break;
    case ESF_AttachTo: AttachScenery(this, c, line, scenery); break;
    case ESF_DetachFrom: scenery->Detach(); break;
    case ESSCENF_SetDroneAlreadyInteracted:
    case ESSCENF_SetDroneInteractionSort:
        break;                                 // kept by no object of this game
    case ESSCENF_SetDroneInteractionRadius: {
        float r = 0.0f;
        // The radius is stored only after a successful read, so a faulty operand leaves the old
        // one in place; the exit radius below follows the same rule.
        if (ReadFloat(c, 1, &r)) scenery->InteractionRadius = r;
        else LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Scenery ESS_SetDroneInteractionRadius var1 is wrong type (%d) (%s)",
                        line, ScriptPath);
        break;
    }
    case ESSCENF_SetDroneExitInteractionRadius: {
        float r = 0.0f;
        if (ReadFloat(c, 1, &r)) scenery->ExitInteractionRadius = r;
        else LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Scenery ESS_SetDroneExitInteractionRadius var1 is wrong type (%d) (%s)",
                        line, ScriptPath);
        break;
    }
    case ESSCENF_GetParticle: SwitchEmitter(this, c, line, scenery, false); break;
    case ESSCENF_GetLightEmitter: SwitchEmitter(this, c, line, scenery, true); break;
    case ESSCENF_SetRotationFromParent: RotationFromParent(this, line, scenery); break;
    default:
        LogMessage(L"Error! ScriptError: ESC_Scenery wrong function (%d) Func:%d (%s)", line, (int)id, ScriptPath);
        break;
    }
    return line;
}
