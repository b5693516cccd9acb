// The "trigger" statement: a script reads and changes a trigger of the levels (position,
// rotation, radii, condition, enabled flag, pulse timer), replaces or releases its event
// scripts, asks for its key name and level, deletes it, and makes new triggers in a level.
// Triggers are found by key name across every level of the world, levels in their order.

#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"

#include <cwchar>

namespace {

// These ids join the two halves of the statement: the name look-up writes one into the command's
// FunctionId, and the update function switches on it when the command runs. They run from 2440 to
// 2466 without gaps and getters and setters are mixed, so the group of a function cannot be told
// from its number. A new function needs an id here, an entry in the table of its initial and a
// case in the switch.
enum ETriggerFunction : uint16_t {
    ESTRF_GetPosition = 2440, ESTRF_SetPosition = 2441, ESTRF_GetRotation = 2442, ESTRF_SetRotation = 2443,
    ESTRF_GetRadius = 2444, ESTRF_SetRadius = 2445, ESTRF_GetCondition = 2446, ESTRF_SetCondition = 2447,
    ESTRF_GetEnabled = 2448, ESTRF_SetEnabled = 2449, ESTRF_GetMark = 2450, ESTRF_SetMark = 2451,
    ESTRF_CreateScript = 2452, ESTRF_ReleaseScript = 2453, ESTRF_Delete = 2454, ESTRF_SetPulseTime = 2455,
    ESTRF_Exist = 2456, ESTRF_GetRadius2 = 2457, ESTRF_SetRadius2 = 2458, ESTRF_GetExitRadius = 2459,
    ESTRF_SetExitRadius = 2460, ESTRF_ResetPulseTime = 2461, ESTRF_GetKeyname = 2462, ESTRF_SetAsWaypoint = 2463,
    ESTRF_GetLevel = 2464, ESTRF_GetPulseTime = 2465, ESTRF_SetExitOnRelease = 2466,
};

// Compared with the command's SubCode, which says which trigger is meant, while FunctionId says
// what to do with it. ESO_CREATE is the exception: it is handled first and FunctionId plays no
// part in it.
const uint16_t ESO_GET_BY_ID = 171, ESO_GET_BY_KEY_NAME = 172, ESO_GET_PARENT = 175, ESO_CREATE = 177;

// Name is matched exactly, including case; Id is what ends up in the command.
struct TriggerFunction {
    const wChar* Name;
    uint16_t     Id;
};

// Grouped by initial as the look-up searches them: getters, setters, the rest.
const TriggerFunction Getters[] = {
    { L"GetPosition", ESTRF_GetPosition }, { L"GetRotation", ESTRF_GetRotation }, { L"GetRadius", ESTRF_GetRadius },
    { L"GetCondition", ESTRF_GetCondition }, { L"GetEnabled", ESTRF_GetEnabled }, { L"GetMark", ESTRF_GetMark },
    { L"GetRadius2", ESTRF_GetRadius2 }, { L"GetExitRadius", ESTRF_GetExitRadius }, { L"GetKeyname", ESTRF_GetKeyname },
    { L"GetLevel", ESTRF_GetLevel }, { L"GetPulseTime", ESTRF_GetPulseTime },
};
// A name that starts with S is looked for in this table alone, so such an entry placed in Others
// would never be found.
const TriggerFunction Setters[] = {
    { L"SetPosition", ESTRF_SetPosition }, { L"SetRotation", ESTRF_SetRotation }, { L"SetRadius", ESTRF_SetRadius },
    { L"SetCondition", ESTRF_SetCondition }, { L"SetEnabled", ESTRF_SetEnabled }, { L"SetMark", ESTRF_SetMark },
    { L"SetPulseTime", ESTRF_SetPulseTime }, { L"SetRadius2", ESTRF_SetRadius2 }, { L"SetExitRadius", ESTRF_SetExitRadius },
    { L"SetAsWaypoint", ESTRF_SetAsWaypoint }, { L"SetExitOnRelease", ESTRF_SetExitOnRelease },
};
// Only names that start with neither G nor S belong here, because those two initials send the
// search to the other tables.
const TriggerFunction Others[] = {
    { L"CreateScript", ESTRF_CreateScript }, { L"ReleaseScript", ESTRF_ReleaseScript }, { L"Delete", ESTRF_Delete },
    { L"Exist", ESTRF_Exist }, { L"ResetPulseTime", ESTRF_ResetPulseTime },
};

// Null when there is no engine or no world yet, so callers have to test the result. The cast is
// unchecked and relies on the engine's world being a CMorvane_World.
CMorvane_World* World() { return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr; }

// The first trigger of that key name, levels in the world's order and triggers in each
// level's order.
CMVTrigger* FindTrigger(const CMorvane_World* world, const wChar* key)
{
    // Taking null for both arguments lets the update function pass on its world and the result of
    // ReadString untested; the answer is then the same as for a name that is not found.
    if (!world || !key) {
        return nullptr;
    }
    for (uint32_t l = 0; l < world->Levels.ElementNum(); l++) {
        const CMorvane_Level* level = world->Levels[l];
        for (uint32_t t = 0; t < level->Triggers.ElementNum(); t++) {
            CMVTrigger* trigger = level->Triggers[t];
            // Empty slots in a level's list are skipped. If two levels hold the same key name, the
            // one in the earlier level is returned and the later one cannot be reached by name.
            if (trigger && wcscmp(trigger->GetKeyName(), key) == 0) {
                return trigger;
            }
        }
    }
    return nullptr;
}

// The search of a single level, used by LevelOfTrigger for the global level and for each of the
// others. Level and key must not be null; null entries in the trigger list are passed over.
bool HoldsTriggerNamed(const CMorvane_Level* level, const wChar* key)
{
    for (uint32_t t = 0; t < level->Triggers.ElementNum(); t++) {
        if (level->Triggers[t] && wcscmp(level->Triggers[t]->GetKeyName(), key) == 0) {
            return true;
        }
    }
    return false;
}

// The level that holds a trigger of that name: the global level first, then all in order.
const CMorvane_Level* LevelOfTrigger(const CMorvane_World* world, const wChar* key)
{
    if (!world) {
        return nullptr;
    }
    // The global level answers first even if a level earlier in the list has a trigger of the same
    // name. FindTrigger has no such preference and goes by list order alone.
    if (const CMorvane_Level* global = world->GetGlobalLevel()) {
        if (HoldsTriggerNamed(global, key)) {
            return global;
        }
    }
    for (uint32_t l = 0; l < world->Levels.ElementNum(); l++) {
        if (HoldsTriggerNamed(world->Levels[l], key)) {
            return world->Levels[l];
        }
    }
    return nullptr;
}

// The event script holder an event name chooses; null for another name.
ActorScript* EventHolder(CMVTrigger* trigger, const wChar* name)
{
    if (!name) {
        return nullptr;                        // a string operand without its entry names no event
    }
    // Creation and pulse scripts sit in the Hooks array under their index, while enter and exit
    // scripts are members of their own; this mapping hides the difference from the caller. The
    // address returned points into the trigger, so it must not be kept beyond the trigger's life.
    if (wcscmp(name, L"OnCreate") == 0) return &trigger->Hooks[ACTOR_ON_CREATE];
    if (wcscmp(name, L"OnEnter") == 0) return &trigger->OnEnter;
    if (wcscmp(name, L"OnExit") == 0) return &trigger->OnExit;
    if (wcscmp(name, L"OnPulse") == 0) return &trigger->Hooks[ACTOR_ON_PULSE];
    return nullptr;
}

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectTriggerFunction

The trigger statement's function name to its id; the initial picks the group searched.
================
*/
void CScriptSystem::ProcessScriptObjectTriggerFunction(ScriptCommand* command, const wChar* name)
{
    // Stays in place when the name is not found; the update switch has no case for it and ends in
    // its default branch.
    command->FunctionId = 0xFFFF;
    // The group starts as Others and is changed only for the initials G and S. The count has to
    // change together with the pointer, because the size of the array can't be recovered from the
    // pointer. The name must not be null, as its first character is read directly.
    const TriggerFunction* group = Others;
    size_t count = sizeof(Others) / sizeof(Others[0]);
    if (name[0] == L'G') {
        group = Getters, count = sizeof(Getters) / sizeof(Getters[0]);
    } else if (name[0] == L'S') {
        group = Setters, count = sizeof(Setters) / sizeof(Setters[0]);
    }
    for (size_t i = 0; i < count; i++) {
        // Only the chosen group is walked: "SetRadius" is compared with the setters alone, fails
        // on "SetPosition" and "SetRotation" and matches the third entry, 2445.
        if (wcscmp(group[i].Name, name) == 0) {
            command->FunctionId = group[i].Id;
            return;
        }
    }
    // The newest entry of Commands counts as the current line, so its index, the element count
    // less one, is reported.
    LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectTriggerFunction <%s> in line %d in script <%s>!", name,
               (int32_t)Commands.ElementNum() - 1, ScriptPath);
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_Trigger

The trigger is found by key name (slot 0), as the script's parent, or never (by id); the
function's operand is slot 1. "Create" makes a trigger from slots 0 to 5.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Trigger(ScriptCommand* c, int32_t line)
{
    // May be null. Creation then finds no level, FindTrigger returns null and Delete tests it, so
    // the other paths need no check here.
    CMorvane_World* world = World();
    const uint16_t id = c->FunctionId;
    // Shared report for a slot 1 operand of the wrong type. It only logs: the script goes on, and
    // a getter's target variable keeps its old value.
    auto wrong = [&](const wChar* function) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger %s var1 is wrong type (%d) (%s)", function,
                   line, ScriptPath);
    };

    // Creation comes before the search for a trigger, since it needs none to exist, and it returns
    // on its own without reaching the switch.
    if (c->SubCode == ESO_CREATE) {
        const wChar* key = c->OperandType[0] == ESVT_STR ? ReadString(c, 0) : L"";
        wChar name[64];
        // The name is cut to the 64-character buffer before the duplicate test, so the test sees
        // the same text that SetKeyName stores further down. Testing the uncut operand could let
        // two long names through that become equal once cut.
        copywchar(key, 64, name);
        // Key names are kept unique over all levels here, because every later statement finds its
        // trigger by name and would only reach the first of two. A duplicate is refused before
        // anything is allocated.
        if (FindTrigger(world, name)) {
            LogMessage(L"Warning! CreateTrigger Rejected - duplicate: <%s>", name);
            return line;
        }
        // Owned by this function until AddTrigger hands it to a level; a return before that has to
        // free it.
        CMVTrigger* trigger = new CMVTrigger;
        qeFloat3 position;
        // Slot 2 is read ahead of the level name in slot 1 because "NearLevel" needs the position
        // to choose a level.
        if (!ReadFloat3(c, 2, &position)) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESO_Create var2 is wrong type (%d) (%s)",
                       line, ScriptPath);
        }
        const wChar* levelName = c->OperandType[1] == ESVT_STR ? ReadString(c, 1) : L"";
        CMorvane_Level* level = nullptr;
        // "GlobalLevel" and "NearLevel" are reserved words in this slot, so a level with either as
        // its key name can't be chosen by name here. Any other text is looked up as a key name.
        if (wcscmp(levelName, L"GlobalLevel") == 0) {
            level = world ? world->GetGlobalLevel() : nullptr;
            if (!level) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Trigger GlobalLevel not exist (%d) (%s)", line, ScriptPath);
            }
        } else if (wcscmp(levelName, L"NearLevel") == 0) {
            level = world ? world->GetNearestLevel(position) : nullptr;
            if (!level) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Trigger NearLevel not exist (%d) (%s)", line, ScriptPath);
            }
        } else {
            level = world ? world->GetLevelByKeyName(levelName) : nullptr;
            if (!level) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Trigger level <%s> not exist (%d) (%s)", levelName, line,
                           ScriptPath);
            }
        }
        // A missing level is the only failure after the duplicate test that gives up the creation;
        // wrong types in slots 2 to 5 are logged and the trigger is still made.
        if (!level) {
            trigger->Release();
            delete trigger;
            return line;
        }
        // The script's position is an offset from the level's own: with the level at (100, 0, 50),
        // an operand of (5, 0, 2) places the trigger at (105, 0, 52). SetPosition in the switch
        // below adds no such offset.
        trigger->SetPosition(position + level->Position);
        // From here on the trigger belongs to the level and must not be deleted in this function.
        level->AddTrigger(trigger);
        trigger->SetKeyName(name);
        // A slot 3 operand that is not an integer leaves the sort at 0.
        int32_t sort = 0;
        if (c->OperandType[3] == ESVT_INT) {
            sort = IntStack.Get_variable(c->OperandIndex[3]);
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESO_Create var3 is wrong type (%d) (%s)",
                       line, ScriptPath);
        }
        trigger->TriggerSort = sort;
        float value = 0.0f;
        // The field is written only after a successful read, so a wrong operand keeps the radius
        // the trigger already had. The same holds for the pulse time below, which is why sharing
        // one variable can't carry the radius over into it.
        if (ReadFloat(c, 4, &value)) {
            trigger->Radius = value;
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESO_Create var4 is wrong type (%d) (%s)",
                       line, ScriptPath);
        }
        if (ReadFloat(c, 5, &value)) {
            trigger->PulseTime = value;
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESO_Create var5 is wrong type (%d) (%s)",
                       line, ScriptPath);
        }
        // Runs for a radius read from the script and for a kept one alike. The exit radius is
        // taken from the field after the call, so both start out equal; a script that wants them
        // apart uses SetExitRadius later.
        trigger->SetRadius(trigger->Radius);
        trigger->ExitRadius = trigger->Radius;
        trigger->Enabled = 1;
        // The new trigger starts with no enter, exit or pulse pending, nothing counted as inside
        // and its pulse timer at zero.
        trigger->EnteredThisFrame = trigger->ExitedThisFrame = trigger->PulsedThisFrame = 0;
        trigger->InsideEnter = trigger->InsideExit = 0;
        trigger->PulseTimeCurrent = 0.0f;
        trigger->CreatedByScript = 1;
        return line;
    }

    // Stays null for a SubCode that neither branch below handles, which leads to the same path as
    // a name that isn't found. The key is declared out here because the warning prints it.
    CMVTrigger* trigger = nullptr;
    const wChar* key = L"";
    if (c->SubCode == ESO_GET_BY_KEY_NAME) {
        key = c->OperandType[0] == ESVT_STR ? ReadString(c, 0) : L"";
        trigger = FindTrigger(world, key);
    } else if (c->SubCode == ESO_GET_PARENT) {
        QEActor* parent = static_cast<QEActor*>(ScriptParent);
        // The kind must be tested before the cast to CMVTrigger, since static_cast checks nothing.
        // A script whose parent is null or another kind of actor logs here and then continues into
        // the branch for a missing trigger.
        if (parent && parent->GetActorType() == KIND_TRIGGER) {
            trigger = static_cast<CMVTrigger*>(parent);
        } else {
            LogMessage(L"Error! ScriptError: GetParent ParentObjectTrigger is wrong type (not trigger) <%s>!", ScriptPath);
        }
    }
    // Exist is the one function that has an answer without a trigger: it writes 0 to an integer or
    // boolean variable. All others warn and leave their operands untouched. This return also
    // guarantees a non-null trigger to the whole switch.
    if (!trigger) {
        if (id == ESTRF_Exist) {
            if (c->OperandType[1] == ESVT_INT) {
                IntStack.Set_variable(c->OperandIndex[1], 0);
            } else if (c->OperandType[1] == ESVT_BOOL) {
                BoolStack.Set_variable(c->OperandIndex[1], 0);
            } else {
                LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_Exist B var1 is wrong type (%d) (%s)",
                           line, ScriptPath);
            }
        } else if (c->SubCode == ESO_GET_BY_KEY_NAME) {
            LogMessage(L"Warning! ScriptError: Trigger point to NULL! (%s)(%s)", key, ScriptPath);
        } else {
            LogMessage(L"Warning! ScriptError: Trigger point to NULL (%s)", ScriptPath);
        }
        return line;
    }

    // Scratch values for the setters, used only when the matching Read call reports success.
    float f = 0.0f;
    uint8_t b = 0;
    qeFloat3 v;
    switch (id) {
    case ESTRF_GetPosition:
        // The getters write into the script's own variable, found by the index in slot 1, so the
        // operand has to be a variable of the matching type. GetRadius, for example, refuses an
        // integer variable and does not convert.
        if (c->OperandType[1] == ESVT_FLOAT3) Float3Stack.Set_variable(c->OperandIndex[1], trigger->Position);
        else wrong(L"ESTRF_GetPosition");
        break;
    case ESTRF_SetPosition:
        // The position goes through SetPosition, unlike the rotation below, which is written
        // straight to the field.
        if (ReadFloat3(c, 1, &v)) trigger->SetPosition(v);
        else wrong(L"ESTRF_SetPosition");
        break;
    case ESTRF_GetRotation:
        if (c->OperandType[1] == ESVT_FLOAT3) Float3Stack.Set_variable(c->OperandIndex[1], trigger->Rotation);
        else wrong(L"ESTRF_GetRotation");
        break;
    case ESTRF_SetRotation:
        if (ReadFloat3(c, 1, &v)) trigger->Rotation = v;
        else wrong(L"ESTRF_SetRotation");
        break;
    case ESTRF_GetRadius:
        if (c->OperandType[1] == ESVT_FLOAT) FloatStack.Set_variable(c->OperandIndex[1], trigger->Radius);
        else wrong(L"ESTRF_GetRadius");
        break;
    case ESTRF_SetRadius:
        if (ReadFloat(c, 1, &f)) {
            trigger->SetRadius(f);
        } else {
            wrong(L"ESTRF_SetRadius");
        }
        // Because the exit radius follows here, order matters to a script: SetRadius 30 and then
        // SetExitRadius 40 keeps the 40, while the reverse order overwrites it.
        trigger->ExitRadius = trigger->Radius;   // even after a wrong operand
        break;
    case ESTRF_GetExitRadius:
        if (c->OperandType[1] == ESVT_FLOAT) FloatStack.Set_variable(c->OperandIndex[1], trigger->ExitRadius);
        else wrong(L"ESTRF_GetExitRadius");
        break;
    case ESTRF_SetExitRadius:
        if (ReadFloat(c, 1, &f)) trigger->ExitRadius = f;
        else wrong(L"ESTRF_SetExitRadius");
        break;
    case ESTRF_GetCondition:
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], trigger->Condition);
        else wrong(L"ESTRF_GetCondition");
        break;
    case ESTRF_SetCondition:
        if (c->OperandType[1] == ESVT_INT) trigger->Condition = IntStack.Get_variable(c->OperandIndex[1]);
        else wrong(L"ESTRF_SetCondition");
        break;
    case ESTRF_GetEnabled:
        // Any non-zero flag is reported as exactly 1. Only an integer variable is accepted as the
        // target.
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], trigger->Enabled ? 1 : 0);
        else wrong(L"ESTRF_GetEnabled");
        break;
    case ESTRF_SetEnabled:
        if (ReadBool(c, 1, &b)) trigger->Enabled = b;
        else wrong(L"ESTRF_SetEnabled");
        break;
    case ESTRF_SetPulseTime:
        if (ReadFloat(c, 1, &f)) trigger->PulseTime = f;
        else wrong(L"ESTRF_SetPulseTime");
        // A new period always restarts the count: with 7 seconds run up, setting the period to 5
        // puts the timer back to 0, so the old time can't count towards the new period.
        trigger->PulseTimeCurrent = 0.0f;        // even after a wrong operand
        break;
    case ESTRF_ResetPulseTime:
        // Restarts the count and leaves the period alone; no operand is read.
        trigger->PulseTimeCurrent = 0.0f;
        break;
    case ESTRF_GetPulseTime:
        // The answer is the running timer, not the period given to SetPulseTime, so it reads 0
        // directly after that call. The type is tested first because both integer and float
        // variables are allowed and WriteFloat serves the two.
        if (c->OperandType[1] == ESVT_INT || c->OperandType[1] == ESVT_FLOAT) WriteFloat(c, 1, trigger->PulseTimeCurrent);
        else wrong(L"ESTRF_GetPulseTime");
        break;
    case ESTRF_SetExitOnRelease:
        if (ReadBool(c, 1, &b)) trigger->ExitOnRelease = b;
        else wrong(L"ESTRF_SetExitOnRelease");
        break;
    case ESTRF_Exist:
        // Counterpart of the 0 written above when no trigger was found; getting this far already
        // proves that it exists.
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], 1);
        else if (c->OperandType[1] == ESVT_BOOL) BoolStack.Set_variable(c->OperandIndex[1], 1);
        else LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_Exist A var1 is wrong type (%d) (%s)",
                        line, ScriptPath);
        break;
    case ESTRF_GetKeyname:
        if (c->OperandType[1] == ESVT_STR) {
            StringStack.Set_variable(c->OperandIndex[1], trigger->GetKeyName());
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_GetKeyname var1 is wrong type (%d) Func:%d (%s)",
                       line, (int)id, ScriptPath);
        }
        break;
    case ESTRF_GetLevel: {
        if (c->OperandType[1] != ESVT_STR) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_GetLevel var1 is wrong type (%d) Func:%d (%s)",
                       line, (int)id, ScriptPath);
            break;
        }
        // The level is searched by the trigger's key name and not by its pointer, with the global
        // level preferred.
        const CMorvane_Level* level = LevelOfTrigger(world, trigger->GetKeyName());
        if (level) {
            StringStack.Set_variable(c->OperandIndex[1], level->GetKeyName());
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger(%s) ESTRF_GetLevel trigger point to not existing level (%d) Func:%d (%s)",
                       trigger->GetKeyName(), line, (int)id, ScriptPath);
        }
        break;
    }
    case ESTRF_Delete:
        if (world) {
            // The world carries out the removal. The trigger must not be touched after this call,
            // which is why the case ends at once.
            world->RemoveObject(trigger, 0.0f);
        }
        break;
    case ESTRF_ReleaseScript:
    case ESTRF_CreateScript: {
        // Both functions share the checks of the event name in slot 1; only creation goes on to
        // the script path in slot 2.
        const bool create = id == ESTRF_CreateScript;
        const wChar* function = create ? L"ESTRF_CreateScript" : L"ESTRF_ReleaseScript";
        if (c->OperandType[1] != ESVT_STR) {
            LogMessage(create ? L"Error! ESF_CreateScript trigger var1 wrong type (%d) Func:%d (%s)"
                              : L"Error! ESTRF_ReleaseScript trigger var1 wrong type (%d) Func:%d (%s)",
                       line, (int)id, ScriptPath);
            break;
        }
        const wChar* event = ReadString(c, 1);
        ActorScript* holder = EventHolder(trigger, event);
        // An unknown event name stops here, before any script is released or replaced. The event
        // itself may be null, hence the substitute in the log call.
        if (!holder) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Trigger %s wrong function <%s> (%s)", function, event ? event : L"",
                       ScriptPath);
            break;
        }
        if (!create) {
            ReleaseActorScript(*holder);
            break;
        }
        if (c->OperandType[2] != ESVT_STR) {
            LogMessage(L"Error! ESF_CreateScript trigger ESTRF_CreateScript var2 wrong type (%d) Func:%d (%s)", line, (int)id,
                       ScriptPath);
            break;
        }
        wChar path[SCRIPT_STRING_SIZE];
        copywchar(ReadString(c, 2), SCRIPT_STRING_SIZE, path);
        if (!path[0] || path[0] == L' ') {
            LogMessage(L"Error! ESF_CreateScript ESTRF_CreateScript trigger var2 string empty (%d) Func:%d (%s) <%s>", line,
                       (int)id, ScriptPath, event);
        }
        // An event without a script has no Pointer, so held is null and neither of the two guards
        // below applies.
        CScriptSystem* held = holder->Pointer ? holder->Pointer->Script : nullptr;
        if (held == this) {
            // Releasing the script that is carrying out this statement would delete it under
            // the run: the holder keeps it.
            LogMessage(L"Error! Fatal Error! AutoReplace in script (%d) Func:%d (%s)", line, (int)id, ScriptPath);
            break;
        }
        // A script that is not idle is always logged, but only RunState 1 prevents the
        // replacement; in any other run state it is replaced after the message.
        if (held && held->ScriptStatus != SCRIPT_STATUS_IDLE) {
            LogMessage(L"Error! Fatal Error! Replace script but script running (%d) Func:%d (%s) ScriptToReplace: <%s>", line,
                       (int)id, ScriptPath, held->ScriptPath);
            if (held->RunState == 1) {
                break;                           // it is executing further up this very call: kept
            }
        }
        ReplaceActorScript(*holder, path, trigger);
        // The holder is asked again after the replacement, as the pointer read before it may no
        // longer be the current one. Null means there is nothing to flag.
        if (CScriptPointer* replaced = ActorScriptHolder(*holder)) {
            replaced->Flag = true;
        }
        break;
    }
    // Takes each id without a case of its own, including the 0xFFFF left by a failed name look-up.
    // The trigger stays as it was.
    default:
        LogMessage(L"Error! ScriptError: Trigger function unrecognized (%s) %d", ScriptPath, (int)id);
        break;
    }
    // Every path returns the line it was given, errors included, so this statement never makes the
    // script jump.
    return line;
}
