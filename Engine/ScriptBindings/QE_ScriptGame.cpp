// The Game object's executor: the script timers, level requests, the buttons' click
// scripts and the camera shakes here; the city, the game flow, the fires and disasters and
// the interface and world functions in their own files; and the force-feedback statement's
// hand-over.

#include "QE_ScriptSystem.h"
#include "QE_ScriptGameParts.h"
#include "QE_ScriptGameWorld.h"
#include "QE_EngineGlobal.h"
#include "QE_CameraMath.h"
#include "QE_ForceFeedback.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_World.h"

#include <cwchar>

namespace {

// Runs one statement of the script's Game object by switching on its FunctionId, after reading
// slot 0 as a possible name. Timers, level requests, button clicks and camera shakes are handled
// here against the world, the script pool and the game's hooks; other ids are offered to four
// helper functions in turn, and an id that none of them takes is logged. Operands are read from
// the script's typed variable stacks, and results go back into those stacks. The end of the file
// holds the log helpers and switches shared with the other Game functions, and an adapter that
// lets the force-feedback code read this script's variables.
CMorvane_World* ScriptWorld()
{
    return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
}

}   // namespace

// Returns the line it was given whether the statement worked or not, so a bad operand shows up
// only in the log and the return value tells the caller nothing about it.
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Game(ScriptCommand* c, int32_t line, bool)
{
    CMorvane_World* world = ScriptWorld();
    // Read before the switch because many of the functions take a name in slot 0. Null means the
    // slot gave no string, and each case that needs the name has to test for it; AddCameraShake,
    // for one, reads slot 0 as a number instead.
    const wChar* name = ReadString(c, 0);
    switch (c->FunctionId) {
    case 613: {                                // AddTimer
        float seconds = 0.0f;
        // A bad duration is logged but does not stop the call: the timer is still added, with 0
        // seconds. Missing strings are likewise replaced by empty ones.
        if (!ReadFloat(c, 3, &seconds)) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_AddTimer var3 wrong type or not init (%d) (%s)", line, ScriptPath);
            seconds = 0.0f;
        }
        wChar timer[64], endScript[256], cancelScript[256];
        copywchar(name ? name : L"", timer);
        copywchar(ReadString(c, 1) ? ReadString(c, 1) : L"", endScript);
        copywchar(ReadString(c, 2) ? ReadString(c, 2) : L"", cancelScript);
        if (world) {
            world->AddTimer(timer, seconds, endScript, cancelScript);
        }
        return line;
    }
    case 213:                                  // DeleteTimer
    case 249:                                  // CancelTimer
    case 248: {                                // ShowTimer
        if (!name) {
            LogMessage(L"Error! ScriptError: ESC_Game %s var0 wrong type or not init (%d) (%s)",
                       c->FunctionId == 213 ? L"ESF_Delete" : (c->FunctionId == 249 ? L"ESF_Cancel" : L"ESF_Show"), line, ScriptPath);
            return line;
        }
        // Only ShowTimer uses this value, where nonzero shows the timer and 0 hides it. Deleting
        // and cancelling ignore it, and a failed read is not logged for any of the three.
        int32_t value = 0;
        ReadInt(c, 1, &value);
        if (world) {
            if (c->FunctionId == 213) {
                world->DeleteTimer(name);
            } else if (c->FunctionId == 249) {
                world->CancelTimer(name);
            } else {
                world->ShowTimer(name, value != 0);
            }
        }
        return line;
    }
    case 622:                                  // GetTimerExist
        // The result slot's type is checked before anything is written, because ints and bools
        // live in separate stacks and the operand's index means something only in the stack of its
        // own type. An unknown timer, or no world, writes 0.
        if (!name || (c->OperandType[1] != ESVT_INT && c->OperandType[1] != ESVT_BOOL)) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_GetTimerExist var1 wrong type or not init (%d) (%s)", line, ScriptPath);
            return line;
        }
        if (c->OperandType[1] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[1], world && world->GetTimerExist(name) ? 1 : 0);
        } else {
            BoolStack.Set_variable(c->OperandIndex[1], world && world->GetTimerExist(name) ? 1 : 0);
        }
        return line;
    case 623:                                  // GetTimerTime
        if (!name || (c->OperandType[1] != ESVT_INT && c->OperandType[1] != ESVT_FLOAT)) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_GetTimerTime var1 wrong type or not init (%d) (%s)", line, ScriptPath);
            return line;
        }
        // WriteFloat serves both accepted slot types, so a script may receive the time in an int
        // or a float. Without a world the time is 0.
        WriteFloat(c, 1, world ? world->GetTimerTime(name) : 0.0f);
        return line;
    case 624: {                                // SetTimerTime
        float seconds = 0.0f;
        // Stricter than AddTimer: a time that can't be read leaves the timer as it was instead of
        // setting it to 0.
        if (!name || !ReadFloat(c, 1, &seconds)) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_SetTimerTime var1 wrong type or not init (%d) (%s)", line, ScriptPath);
            return line;
        }
        if (world) {
            world->SetTimerTime(name, seconds);
        }
        return line;
    }
    case 656:                                  // LoadLevel
    case 655: {                                // ReleaseLevel
        if (!name) {
            LogMessage(L"Error! ScriptError: ESC_Game %s var0 wrong type or not init (%d) (%s)",
                       c->FunctionId == 656 ? L"ESFG_LoadLevel" : L"ESFG_ReleaseLevel", line, ScriptPath);
            return line;
        }
        // A release keeps these defaults, the origin and an empty text, since only LoadLevel reads
        // slots 1 and 2.
        qeFloat3 position(0.0f, 0.0f, 0.0f);
        const wChar* extra = L"";
        if (c->FunctionId == 656) {
            // A bad position is logged and the request still goes out, with the origin as its
            // position.
            if (!ReadFloat3(c, 1, &position)) {
                LogMessage(L"Error! ScriptError: ESC_Game ESFG_LoadLevel var1 wrong type or not init (%d) (%s)", line, ScriptPath);
                position = qeFloat3(0.0f, 0.0f, 0.0f);
            }
            // The third operand is optional, so the count is tested first and its absence is not
            // logged.
            if (c->ValueCount > 2 && ReadString(c, 2)) {
                extra = ReadString(c, 2);
            }
        }
        if (world) {
            // The second argument tells the two requests apart: 0 loads the level and 1 releases
            // it.
            world->AddLevelRequest(name, c->FunctionId == 656 ? 0 : 1, position, extra);
        }
        return line;
    }
    case 629:                                  // SetButtonClick
    case 649: {                                // ButtonClick
        // Both functions find their button in the same way and part only afterwards. Setting a
        // script also needs a path in slot 2, which a plain click does without.
        const bool set = c->FunctionId == 629;
        const wChar* path = ReadString(c, 2);
        if (!name || (set && !path)) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_SetButtonClickScript var0 var2 wrong type or not init (%d) (%s)", line,
                       ScriptPath);
            return line;
        }
        const wChar* buttonName = ReadString(c, 1);
        int32_t index = -1;
        // The button can be named or numbered. A name wins, and the index is then passed on as -1;
        // the int is read only when slot 1 holds no string.
        if (!buttonName && !ReadInt(c, 1, &index)) {
            LogMessage(set ? L"Error! Script ESC_Game ESFG_SetButtonClickScript wrong param (1) %d"
                           : L"Error! Script ESC_Game ESFG_ButtonClick wrong param (1) %d",
                       (int)c->OperandType[1]);
            return line;
        }
        ScriptGameHooks& hooks = GetScriptGameHooks();
        // The hook hands back the address of the button's own script id, so writing through it
        // below changes the button directly. Null covers both a hook that isn't set and a button
        // that isn't found, and both are logged as a missing button.
        int32_t* clickScript = hooks.FindButtonClickScript ? hooks.FindButtonClickScript(name, buttonName, buttonName ? -1 : index) : nullptr;
        if (!clickScript) {
            LogMessage(set ? L"Error! ScriptError: ESC_Game ESFG_SetButtonClickScript Button notExist in panel <%s> (%d) (%s)"
                           : L"Error! ScriptError: ESC_Game ESFG_ButtonClick Button notExist in panel <%s> (%d) (%s)",
                       name, line, ScriptPath);
            return line;
        }
        if (!set) {
            // The panel's own handler reacts to the click on its next update.
            ClickScriptButton(name, buttonName, buttonName ? -1 : index);
            return line;
        }
        // The word NONE removes the script instead of loading a file of that name. The id is
        // released first and then set to -1, which stands for no script, even when the release
        // reports an error.
        if (wcscmp(path, L"NONE") == 0) {
            if (*clickScript != -1 && ReleaseScriptSystem(*clickScript) == 1) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Game ESFG_SetButtonClickScript ::ReleaseScriptSystem(button->OnButtonClickScriptId)");
            }
            *clickScript = -1;
            return line;
        }
        wChar copy[SCRIPT_PATH_SIZE];
        copywchar(path, copy);
        // A click script the button held before is given back, so that a map that sets
        // its buttons at every start does not fill the pool.
        CContainer<CScriptSystem>& pool = GetScriptPool();
        // The id is checked against the pool's bounds before it is used as an index. Only a
        // created script whose RunState is 0 is released; one in another state is left alone.
        if (*clickScript >= 0 && *clickScript < (int32_t)pool.ElementNum() && pool[(uint32_t)*clickScript]->Created &&
            pool[(uint32_t)*clickScript]->RunState == 0) {
            ReleaseScriptSystem(*clickScript);
        }
        *clickScript = LoadScriptSystemFromFile(copy);
        return line;
    }
    case 638: {                                // AddCameraShake: frequency, amplitude, duration, envelope
        // The types must match exactly, so an int frequency such as 5 is refused rather than
        // converted. The call below reads the stacks directly and relies on this check.
        if (c->OperandType[0] != ESVT_FLOAT || c->OperandType[1] != ESVT_FLOAT || c->OperandType[2] != ESVT_FLOAT ||
            c->OperandType[3] != ESVT_INT) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_AddCameraShake variables are wrong type or not init (%d) (%s)", line, ScriptPath);
            return line;
        }
        const int32_t* flow = GetScriptGameHooks().GameFlowState;
        if (!flow || *flow != 1 || !QEngine) {
            return line;                       // only a running game's camera shakes
        }
        // The shared list refuses a slow or weak shake, and every shake while the option is off.
        AddCameraShake(&QEngine->Camera, FloatStack.Get_variable(c->OperandIndex[0]), FloatStack.Get_variable(c->OperandIndex[1]),
                       FloatStack.Get_variable(c->OperandIndex[2]), IntStack.Get_variable(c->OperandIndex[3]));
        return line;
    }
    case 732: {                                // StartTornado: three numbers, checked and not used
        // The loop goes through all three slots even after a bad one, so each wrong operand gets
        // its own log line. None of them prevents the tornado from starting.
        for (int32_t slot = 0; slot < 3; slot++) {
            float unused = 0.0f;
            if (!ReadFloat(c, slot, &unused)) {
                LogMessage(L"Error! ScriptError: ESC_Game ESFG_StartTornado var%d wrong type or not init (%d) (%s)", slot,
                           line, ScriptPath);
            }
        }
        if (GetScriptGameHooks().StartTornado) {
            GetScriptGameHooks().StartTornado();
        }
        return line;
    }
    // Accepted and parsed, and nothing to do in this game.
    case 651: case 658: case 659: case 660: case 661: case 662: case 663: case 664: case 674: case 703: case 707:
        return line;
    default:
        // The helpers are asked from left to right, and the first to return true ends the search.
        // An id must therefore belong to one group only: a duplicate in a later helper would never
        // run, nor would one already handled by a case above. Id 699, for example, has no case
        // here and is taken by the city helper.
        if (RunScriptGameCityFunction(this, c, line) || RunScriptGameFlowFunction(this, c, line) ||
            RunScriptGameDisasterFunction(this, c, line) || RunScriptGameInterfaceFunction(this, c, line)) {
            return line;
        }
        LogMessage(L"Error! ScriptError <%s>: Game Function not exist! (%d) LineNo:%d", ScriptPath, (int)c->FunctionId, line);
        return line;
    }
}

// Adds the ESFG_ prefix itself, so callers pass the bare function name: GetHumanNo with slot 1 is
// logged as ESFG_GetHumanNo var1. It only logs, and the caller decides whether to stop or go on
// with a default.
void LogScriptGameTypeError(const CScriptSystem* script, const wChar* function, int32_t slot, int32_t line)
{
    LogMessage(L"Error! ScriptError: ESC_Game ESFG_%s var%d wrong type or not init (%d) (%s)", function, slot, line, script->ScriptPath);
}

// Counterpart of LogScriptGameTypeError for an operand whose type alone is at fault, with no
// mention of a missing initial value.
void LogScriptGameWrongType(const CScriptSystem* script, const wChar* function, int32_t slot, int32_t line)
{
    LogMessage(L"Error! ScriptError: ESC_Game ESFG_%s var%d is wrong type (%d) (%s)", function, slot, line, script->ScriptPath);
}

ScriptGameSwitches& GetScriptGameSwitches()
{
    // One instance for the whole process, built on the first call. It is handed out by reference,
    // so a switch changed by one script is seen by the others and keeps its value after that
    // script ends.
    static ScriptGameSwitches switches;
    return switches;
}

namespace {

// The force-feedback statement reads its three operands through this view of the script.
class ForceFeedbackView : public ForceFeedbackScript {
public:
    // Keeps a borrowed pointer and owns nothing, so the view must not outlive the script.
    explicit ForceFeedbackView(const CScriptSystem* script) : Script(script) {}
    // These getters don't check types. The caller has to pick the one that matches the operand's
    // VarType, because the same index names a different variable in each stack.
    int32_t      IntVariable(int32_t index) const override { return Script->IntStack.Get_variable(index); }
    float        FloatVariable(int32_t index) const override { return Script->FloatStack.Get_variable(index); }
    const wChar* StringVariable(int32_t index) const override { return Script->StringStack.Get_variable_wChar(index); }
    const wChar* Name() const override { return Script->ScriptPath; }

private:
    const CScriptSystem* Script;
};

}   // namespace

// "forceFeedback" Function operands ";": the command the parser named (an unknown name was
// reported there, and the run reports it again as no command), operands from slot 0.
void ParseScriptObjectForceFeedback(CScriptSystem* script, ScriptCommand* command, int32_t line)
{
    ForceFeedbackStatement statement;
    const bool known = command->FunctionId == ESFForceFeedback_Play || command->FunctionId == ESFForceFeedback_PlayPredefined;
    statement.Command = known ? (int32_t)command->FunctionId : ESFForceFeedback_None;
    for (int k = 0; k < 3; k++) {
        const uint8_t type = command->OperandType[k];
        // An empty slot is passed on as -1, which can't be mistaken for a real operand type; other
        // types keep their number.
        statement.VarType[k] = type == ESVT_NONE ? -1 : (int32_t)type;
        statement.VarIndex[k] = command->OperandIndex[k];
    }
    // Calls the overload that takes a script view, not this function again. The view is a
    // temporary that lives just for this call, so the callee must not keep a reference to it.
    ParseScriptObjectForceFeedback(ForceFeedbackView(script), statement, line);
}
