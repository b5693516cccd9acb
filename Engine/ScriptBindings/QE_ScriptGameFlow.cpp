// The Game object's functions on the game as a whole: the switches only scripts set, the
// HUD notifications, the game status and the player's control, saving, the calendar and
// the game's settings, the campaign key, files, weather queries and level paths.

#include "QE_ScriptGameParts.h"
#include "QE_ScriptHUDMessages.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"

#include <cmath>
#include <cwchar>

namespace {

// The table number Notification searches with GetFieldId; the row found for a script's key there
// is what the AddNotification hook receives.
const int32_t NOTIFICATION_TABLE = 70;

// Members of the hooks may be unset, so the functions below test the pointer they need before they
// use it.
ScriptGameHooks& Hooks() { return GetScriptGameHooks(); }

// Null before the engine or its world exists. The cast is unchecked, so it relies on the engine's
// world being a CMorvane_World.
CMorvane_World* World() { return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr; }

// Straight-line distance over all three axes: from (0, 0, 0) to (3, 4, 0) it is the root of 25, so
// 5.
float Distance(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// An int slot's value; false (and the function's line) for another type.
bool IntOperand(CScriptSystem* s, const ScriptCommand* c, int slot, const wChar* name, int32_t line, int32_t* value)
{
    // The type comes first because the index belongs to the int stack only when the slot is an
    // int. On false the caller's value is untouched, so a default set beforehand survives.
    if (c->OperandType[slot] != ESVT_INT) {
        LogScriptGameTypeError(s, name, slot, line);
        return false;
    }
    *value = s->IntStack.Get_variable(c->OperandIndex[slot]);
    return true;
}

// A flag of slot 0 as the cloud and tunnel switches take it: a bool as is, an int not 0.
void SetFlag(CScriptSystem* s, const ScriptCommand* c, const wChar* name, int32_t line, uint8_t* flag)
{
    // Reading into a local first means that a failed read leaves the switch as it was.
    uint8_t value = 0;
    if (!s->ReadBool(c, 0, &value)) {
        LogScriptGameWrongType(s, name, 0, line);
        return;
    }
    *flag = value;
}

// Takes an int slot only, where WriteNumberResult also takes a float slot. On a refusal the
// script's variable keeps what it held before the call.
void WriteIntResult(CScriptSystem* s, const ScriptCommand* c, int slot, const wChar* name, int32_t line, int32_t value)
{
    if (c->OperandType[slot] != ESVT_INT) {
        LogScriptGameWrongType(s, name, slot, line);
        return;
    }
    s->IntStack.Set_variable(c->OperandIndex[slot], value);
}

// A script may collect the number in an int or a float variable; both go through WriteFloat, and
// any other type is refused before anything is written.
void WriteNumberResult(CScriptSystem* s, const ScriptCommand* c, int slot, const wChar* name, int32_t line, float value)
{
    if (c->OperandType[slot] != ESVT_INT && c->OperandType[slot] != ESVT_FLOAT) {
        LogScriptGameWrongType(s, name, slot, line);
        return;
    }
    s->WriteFloat(c, slot, value);
}

// Serves ids 686 and 687 alike; the id only chooses the function name shown in the error line.
void Notification(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* name = c->FunctionId == 686 ? L"AddNotification" : L"RemoveNotification";
    const wChar* key = s->ReadString(c, 0);
    if (!key) {
        LogScriptGameTypeError(s, name, 0, line);
        return;
    }
    // Removing runs the same step as adding: the listed notice's time starts again.
    const int32_t row = GetFieldId(NOTIFICATION_TABLE, key);
    // A negative row means that the key has no field in the table. Such a key is dropped without a
    // log line, as is any key while the hook is unset.
    if (row >= 0 && Hooks().AddNotification) {
        Hooks().AddNotification(row);
    }
}

// Slot 0 holds the word for the wanted part of the date and slot 1 receives the number.
void GetGameDate(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* which = s->ReadString(c, 0);
    if (!which) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_GetGameDate DaysFromStart var0 wrong type or not init (%d) (%s)", line,
                   s->ScriptPath);
        return;
    }
    const DayCycle* calendar = Hooks().Calendar;
    // Without a calendar a known word still writes 0 to slot 1, so the script gets a defined
    // value.
    float value = 0.0f;
    // Used only in the error line for slot 1. DaysFromStart is reported there as Day, so the two
    // requests look the same in the log.
    const wChar* part = nullptr;
    if (wcscmp(which, L"Day") == 0) {
        value = calendar ? calendar->DayTime : 0.0f, part = L"Day";
    } else if (wcscmp(which, L"Month") == 0) {
        value = calendar ? (float)calendar->Month : 0.0f, part = L"Month";
    } else if (wcscmp(which, L"Year") == 0) {
        value = calendar ? (float)calendar->Year : 0.0f, part = L"Year";
    } else if (wcscmp(which, L"DaysFromStart") == 0) {
        value = calendar ? (float)calendar->DaysSinceStart : 0.0f, part = L"Day";
    } else {
        // The words are compared with regard to case, so "day" ends here as well: nothing is
        // logged and slot 1 keeps its old value.
        return;
    }
    if (c->OperandType[1] != ESVT_INT && c->OperandType[1] != ESVT_FLOAT) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_GetGameDate %s var1 wrong type or not init (%d) (%s)", part, line, s->ScriptPath);
        return;
    }
    s->WriteFloat(c, 1, value);
}

// The four ids share the one SavingEnabled flag behind the hooks; the default branch answers the
// query.
void Saving(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    ScriptGameHooks& hooks = Hooks();
    // An unset flag pointer reads as disabled, which is what GetSavingEnabled then reports.
    const bool enabled = hooks.SavingEnabled && *hooks.SavingEnabled;
    switch (c->FunctionId) {
    case 307:                                  // SaveGame: only the refusal does anything
        // The pointer is tested again because enabled is also false when there is no flag; a
        // rejection is logged only when a flag exists and is 0.
        if (hooks.SavingEnabled && !enabled) {
            LogMessage(L"Script save <%s> rejected!", hooks.SaveName ? hooks.SaveName : L"");
        }
        return;
    case 680:                                  // Autosave
        // The flag is not consulted here; the request goes straight to the hook.
        if (hooks.RequestAutosave) {
            hooks.RequestAutosave();
        }
        return;
    case 631: {                                // SetSavingEnabled
        int32_t value = 0;
        if (!IntOperand(s, c, 0, L"SetSavingEnabled", line, &value)) {
            return;
        }
        // The flag is stored as 0 or 1 whatever the script passed, so 5 is kept as 1. The log line
        // below is written even if there is no flag to set.
        if (hooks.SavingEnabled) {
            *hooks.SavingEnabled = value != 0 ? 1 : 0;
        }
        LogMessage(L"SetSavingEnabled:%d (%s) (%d)", value != 0 ? 1 : 0, s->ScriptPath, line);
        return;
    }
    default:                                   // 695 GetSavingEnabled
        WriteIntResult(s, c, 0, L"GetSavingEnabled", line, enabled ? 1 : 0);
        return;
    }
}

// One status number serves three functions: 602 reads it, 603 sets it as given, and 609 sets it
// from the control switch.
void GameStatus(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    int32_t* status = Hooks().GameStatus;
    if (c->FunctionId == 602) {
        if (c->OperandType[0] != ESVT_INT) {
            LogScriptGameTypeError(s, L"GetGameStatus", 0, line);
            return;
        }
        // Without a status pointer the script reads 0.
        s->IntStack.Set_variable(c->OperandIndex[0], status ? *status : 0);
        return;
    }
    int32_t value = 0;
    if (!IntOperand(s, c, 0, c->FunctionId == 603 ? L"SetGameStatus" : L"SetControlEnabled", line, &value)) {
        return;
    }
    // SetControlEnabled is a write to the status with its sense turned round: an argument of 0
    // gives status 1, and 1 or 7 gives status 0. Either way it replaces whatever status was set
    // before.
    if (c->FunctionId == 609) {
        value = value == 0 ? 1 : 0;            // control off is status 1
    }
    // The setter hook has precedence, and the number is written directly only when no setter is
    // installed. With neither of them the call does nothing.
    if (Hooks().SetGameStatus) {
        Hooks().SetGameStatus(value);
    } else if (status) {
        *status = value;
    }
}

// Id 616 stores the campaign sort and, for one sort, the key; the other id hands the stored key
// back to the script.
void Campaign(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    ScriptGameSwitches& sw = GetScriptGameSwitches();
    if (c->FunctionId == 616) {
        int32_t sort = 0;
        if (!IntOperand(s, c, 0, L"SetCampaignSort", line, &sort)) {
            return;
        }
        sw.CampaignSort = sort;
        // Only sort 1 writes a key. After a call with 1, a call with 2 changes CampaignSort but
        // leaves this key for GetKeyname to return.
        if (sort == 1) {
            copywchar(L"ORIGFREA", sw.CampaignKey);
        }
        return;
    }
    if (c->OperandType[0] != ESVT_STR) {
        LogMessage(L"Error! ScriptError: ESC_Game ESF_GetKeyname var0 wrong type or not init (%d) (%s)", line, s->ScriptPath);
        return;
    }
    s->WriteString(c, 0, sw.CampaignKey);
}

void GetGlobalLevelKeyName(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    CMorvane_World* world = World();
    CMorvane_Level* level = world ? world->GetActiveLevel() : nullptr;
    if (c->OperandType[0] != ESVT_STR) {
        // The letter in the text tells the two situations apart: A is logged when there is an
        // active level, B when there is none.
        LogMessage(level ? L"Error! ScriptError: ESC_Game ESFG_GetGlobalLevelKeyName A var0 wrong type or not init (%d) (%s)"
                         : L"Error! ScriptError: ESC_Game ESFG_GetGlobalLevelKeyName B var0 wrong type or not init (%d) (%s)",
                   line, s->ScriptPath);
        return;
    }
    // NONE stands for a missing world or a missing active level, so the script has a word to
    // compare with in both cases.
    s->WriteString(c, 0, level ? level->KeyName : L"NONE");
}

// Slot 0 names the path, slot 1 gives the point to measure from, and slot 2 receives the position
// of the nearest path point.
void GetPathNearPoint(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    qeFloat3 point(0.0f, 0.0f, 0.0f);
    if (!s->ReadFloat3(c, 1, &point)) {
        LogScriptGameTypeError(s, L"GetPathNearPoint", 1, line);
        // A bad point does not end the call: the search goes on from (0, 0, 0), and the reset
        // discards anything the failed read may have left.
        point = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    const wChar* key = s->ReadString(c, 0);
    if (!key) {
        LogScriptGameTypeError(s, L"GetPathNearPoint", 0, line);
        return;
    }
    CMorvane_World* world = World();
    CMVPath* path = world ? world->GetPathByKeyName(key) : nullptr;
    if (!path) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_GetPathNearPoint Path not exist <%s> wrong type or not init (%d) (%s)", key,
                   line, s->ScriptPath);
        return;
    }
    const qeFloat3 origin = QEActor::GetPosition(path);
    // The path's own position is the answer if the path has no points or none lies within the
    // starting limit of 10000000.
    qeFloat3 best = origin;
    float bestDistance = 10000000.0f;
    for (uint32_t i = 0; i < path->PointCount(); i++) {
        const qeFloat3& p = path->Point(i);
        // The points are held relative to the path's position, so that is added before measuring.
        // Point (1, 0, 2) of a path at (10, 0, 5) lies at (11, 0, 7).
        const qeFloat3 at(p.x + origin.x, p.y + origin.y, p.z + origin.z);
        const float d = Distance(at, point);
        // The strict comparison keeps the first of several points that are equally near.
        if (d < bestDistance) {
            bestDistance = d;
            best = at;
        }
    }
    // The result slot is checked last, so a wrong type here is logged after the search and the
    // point found is discarded.
    if (c->OperandType[2] != ESVT_FLOAT3) {
        LogScriptGameTypeError(s, L"GetPathNearPoint", 2, line);
        return;
    }
    s->Float3Stack.Set_variable(c->OperandIndex[2], best);
}

// "CreateHUDMessage": a message of a kind, or the removal of one, of a kind or of all.
void HUDMessage(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // The position in this list is the kind number handed to the HUD: Default is 0, Tutorial 1,
    // CSF 2 and Collectables 3. Reordering the words would change the kind that scripts get.
    static const wChar* const Kinds[] = { L"Default", L"Tutorial", L"CSF", L"Collectables" };
    const wChar* word = s->ReadString(c, 0);
    int32_t kind = 0;
    // An unreadable first word is logged but does not end the call; kind stays 0 and the rest is
    // shown as a Default message.
    if (!word) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_HUDMessage, var0 of wrong type, %d (%s)", line, s->ScriptPath);
    } else if (wcscmp(word, L"Delete") == 0) {
        const wChar* text = s->ReadString(c, 1);
        if (!text) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_HUDMessage, var1 of wrong type, %d (%s)", line, s->ScriptPath);
            return;
        }
        // The removal words leave the function early, because their slot 1 holds a text or no
        // operand at all, not the duration read further down.
        RemoveHUDMessageByText(text);
        return;
    } else if (wcscmp(word, L"DeleteAll") == 0) {
        ClearHUDMessages();
        return;
    } else if (wcscmp(word, L"DeleteAllSort") == 0) {
        const wChar* which = s->ReadString(c, 1);
        if (!which) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_HUDMessage T, var1 of wrong type, %d (%s)", line, s->ScriptPath);
            return;
        }
        int32_t removed = -1;
        for (int32_t k = 0; k < 3; k++) {
            removed = removed < 0 && wcscmp(which, Kinds[k]) == 0 ? k : removed;
        }
        if (removed < 0) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_HUDMessage C3, var1 wrong type <%s> of wrong type, %d (%s)", which, line,
                       s->ScriptPath);
            removed = 0;
        }
        RemoveHUDMessagesOfKind(removed);
        return;
    } else {
        // The value -1 means no match yet. The loop keeps the first match, because its test fails
        // once kind is 0 or more: "CSF" sets 2 at k = 2 and keeps it at k = 3.
        kind = -1;
        for (int32_t k = 0; k < 4; k++) {
            kind = kind < 0 && wcscmp(word, Kinds[k]) == 0 ? k : kind;
        }
        if (kind < 0) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_HUDMessage, formating of type <%s> not implmented, %d (%s)", word, line,
                       s->ScriptPath);
            // An unknown word is logged and the message still appears, as Default.
            kind = 0;
        }
    }
    float seconds = 0.0f;
    // Only a float slot is accepted as the duration. An int is not converted: it is logged, and
    // the message is added with 0 seconds.
    if (c->OperandType[1] == ESVT_FLOAT) {
        seconds = s->FloatStack.Get_variable(c->OperandIndex[1]);
    } else {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_HUDMessage, var1 of wrong type, %d (%s)", line, s->ScriptPath);
    }
    const wChar* text = s->ReadString(c, 2);
    if (!text) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_HUDMessage, var2 of wrong type, %d (%s)", line, s->ScriptPath);
        // An empty text replaces null so that there is a string to copy below; the message is
        // still added.
        text = L"";
    }
    uint8_t flag = 0;
    // The fourth operand is optional, so its slot is looked at only when the call has four values
    // or more. With three, flag stays 0 and nothing is logged.
    if (c->ValueCount >= 4) {
        if (c->OperandType[3] == ESVT_INT) {
            flag = s->IntStack.Get_variable(c->OperandIndex[3]) != 0 ? 1 : 0;
        } else {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_HUDMessage, var3 of wrong type, %d (%s)", line, s->ScriptPath);
        }
    }
    // The HUD gets a copy in a local buffer of HUD_MESSAGE_TEXT characters, not the script's own
    // string.
    wChar copy[HUD_MESSAGE_TEXT];
    copywchar(text, copy);
    AddHUDMessage(kind, seconds, copy, flag);
}

// "StartHeatwave", "StartColdFront": three numbers checked, nothing changed.
void CheckThreeNumbers(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // The loop does not stop at the first bad slot, so a call with slots 0 and 2 wrong logs two
    // lines.
    for (int slot = 0; slot < 3; slot++) {
        float unused = 0.0f;
        if (!s->ReadFloat(c, slot, &unused)) {
            LogScriptGameTypeError(s, c->FunctionId == 730 ? L"StartHeatwave" : L"StartColdFront", slot, line);
        }
    }
}

}   // namespace

// A new id needs a case here and often a branch in its helper as well, because helpers treat an id
// they don't test for as their last one: Saving takes it as 695, Campaign as 324 and GameStatus as
// a plain status write.
bool RunScriptGameFlowFunction(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    ScriptGameHooks& hooks = Hooks();
    ScriptGameSwitches& sw = GetScriptGameSwitches();
    int32_t value = 0;
    switch (c->FunctionId) {
    case 686: case 687: Notification(s, c, line); return true;
    case 675: HUDMessage(s, c, line); return true;
    case 605:                                  // ShowAllPanels
        // The operand is read before the hook is tested, so a wrong type is logged even when no
        // hook is installed.
        if (IntOperand(s, c, 0, L"ShowAllPanels", line, &value) && hooks.ShowAllPanels) {
            hooks.ShowAllPanels(value);
        }
        return true;
    case 606:                                  // ShowPanel: kept, nothing here shows it
        // The two operands are handled independently: a bad number leaves ShowPanelValue alone,
        // and the text in slot 1 is still stored.
        if (IntOperand(s, c, 0, L"ShowPanel", line, &value)) {
            sw.ShowPanelValue = value;
        }
        // When no string can be read, the slot's type decides the log line: an int brings a
        // warning, other types the usual error. The stored text stays as it was in both cases.
        if (const wChar* panel = s->ReadString(c, 1)) {
            copywchar(panel, sw.ShowPanelText[0]);
        } else if (c->OperandType[1] == ESVT_INT) {
            LogMessage(L"Warning! ESC_Game ESFG_ShowPanel var1 int is potential wrong type (%d) (%s)", line, s->ScriptPath);
        } else {
            LogScriptGameTypeError(s, L"ShowPanel", 1, line);
        }
        return true;
    case 607:                                  // ShowPanelEx: two texts kept
        // Each slot fills the text of the same number. Text 0 is also the one ShowPanel writes, so
        // the later of the two calls wins.
        for (int slot = 0; slot < 2; slot++) {
            if (const wChar* text = s->ReadString(c, slot)) {
                copywchar(text, sw.ShowPanelText[slot]);
            } else {
                LogScriptGameTypeError(s, L"ShowPanelEx", slot, line);
            }
        }
        return true;
    case 620:                                  // SetDialogActive
        if (IntOperand(s, c, 0, L"SetDialogActive", line, &value) && hooks.DialogActive) {
            *hooks.DialogActive = value != 0 ? 1 : 0;
        }
        return true;
    case 665: {                                // SetInstantCloud
        // A bad operand counts as 0 here, so a wrong type in slot 0 switches the cloud off,
        // whereas SetFlag would leave its switch alone. A bad amount does not affect the on flag.
        int32_t on = 0, amount = 0;
        if (!IntOperand(s, c, 0, L"SetInstantCloud", line, &on)) {
            on = 0;
        }
        if (!IntOperand(s, c, 1, L"SetInstantCloud", line, &amount)) {
            amount = 0;
        }
        sw.InstantCloud = on != 0 ? 1 : 0;
        sw.InstantCloudValue = amount;
        return true;
    }
    case 666:                                  // SetCutSceneCloud
        if (!IntOperand(s, c, 0, L"SetCutSceneCloud", line, &value)) {
            // As with the instant cloud, a wrong type is logged and then switches this off.
            value = 0;
        }
        sw.CutSceneCloud = value != 0 ? 1 : 0;
        return true;
    case 682: SetFlag(s, c, L"SetEnvironmentCloudEnabled", line, &sw.EnvironmentCloudEnabled); return true;
    case 683: SetFlag(s, c, L"SetSpeedTunnelEnabled", line, &sw.SpeedTunnelEnabled); return true;
    case 689:                                  // SkipRender
        // The call can only raise the flag; no function in this group lowers it.
        if (hooks.SkipRender) {
            *hooks.SkipRender = 1;
        }
        return true;
    case 602: case 603: case 609: GameStatus(s, c, line); return true;
    case 307: case 680: case 631: case 695: Saving(s, c, line); return true;
    case 644: {                                // SetGameOverMessage
        const wChar* text = s->ReadString(c, 0);
        if (!text) {
            LogScriptGameTypeError(s, L"SetGameOverMessage", 0, line);
        } else if (hooks.GameOverMessage) {
            // The destination is a plain pointer, which carries no length, so the buffer size is
            // passed explicitly.
            copywchar(text, SCRIPT_GAME_OVER_MESSAGE_SIZE, hooks.GameOverMessage);
        }
        return true;
    }
    case 676:                                  // SetSkipable
        if (IntOperand(s, c, 0, L"SetSkipable", line, &value)) {
            // Kept on the script system that runs the call, not among the shared switches.
            s->Skippable = value != 0;
        }
        return true;
    case 634: GetGameDate(s, c, line); return true;
    // These queries answer 0 while there is no engine, and the script still receives a value. The
    // playing clock may go to an int or a float slot, the settings below only to an int.
    case 636: WriteNumberResult(s, c, 0, L"GetInGameTime", line, QEngine ? QEngine->InGameTime : 0.0f); return true;
    case 611: WriteIntResult(s, c, 0, L"GetDifficultyLevel", line, QEngine ? QEngine->Settings.Difficulty : 0); return true;
    case 650: WriteIntResult(s, c, 0, L"GetControllerScheme", line, QEngine ? QEngine->Settings.ControllerScheme : 0); return true;
    case 652: WriteIntResult(s, c, 0, L"IsXBoxOne", line, 0); return true;
    case 714: case 715: case 723: {            // the current game's settings
        // Maps 714, 715 and 723 to 0, 1 and 2. The same number picks the name for the log and the
        // setting asked of the hook, so both must keep this order.
        const int which = c->FunctionId == 714 ? 0 : (c->FunctionId == 715 ? 1 : 2);
        static const wChar* const Names[] = { L"GetGameDificulty", L"GetGameEventsFrequency", L"GetGameDisaster" };
        WriteIntResult(s, c, 0, Names[which], line, hooks.GameSetting ? hooks.GameSetting(which) : 0);
        return true;
    }
    case 730: case 731: CheckThreeNumbers(s, c, line); return true;
    case 616: case 324: Campaign(s, c, line); return true;
    case 627:                                  // GetFileName
        if (c->OperandType[0] != ESVT_STR) {
            LogScriptGameTypeError(s, L"GetFileName", 0, line);
        } else {
            s->WriteString(c, 0, s->ScriptPath);
        }
        return true;
    case 637: {                                // IsFileExist
        // The path is in slot 1, because slot 0 takes the answer.
        const wChar* path = s->ReadString(c, 1);
        if (!path) {
            LogScriptGameTypeError(s, L"IsFileExist", 1, line);
        }
        wChar copy[SCRIPT_STRING_SIZE] = {};
        copywchar(path ? path : L"", copy);
        // The tests run from left to right, so a null or empty path gives 0 without a file lookup.
        // After an unreadable path the answer 0 is still written, which keeps the script from
        // acting on an old value.
        WriteIntResult(s, c, 0, L"IsFileExist", line, path && copy[0] && FileExists(copy) ? 1 : 0);
        return true;
    }
    case 614:
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_ShowStoryNews - function not implemented");
        return true;
    case 679: GetGlobalLevelKeyName(s, c, line); return true;
    case 677: GetPathNearPoint(s, c, line); return true;
    default: return false;
    }
}
