// The HUD message list of the scripts and the gameplay-variable object.

#include "QE_ScriptHUDMessages.h"
#include "QE_ScriptSystem.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// Every operation holds the lock for its whole run and mirrors it in the busy byte.
class HeldList {
public:
    // The busy byte is set in the body, after the guard among the members has taken the lock, so
    // it changes only while the lock is held.
    HeldList() : List(GetHUDMessageList()), Guard(List.Lock) { List.Busy = 1; }
    // A destructor's body runs before its members are destroyed, so the byte is cleared while the
    // guard still holds the lock.
    ~HeldList() { List.Busy = 0; }
    HUDMessageList& List;

private:
    // Must stay declared after List: members are built in the order of declaration, and the guard
    // takes its lock through that reference.
    EngineMutexGuard Guard;
};

// Runs parallel to GameplayVariables, name k belonging to value k. Index 0 is the one reset on
// loading a game, so reordering the names would change which value is lost.
const wChar* const GameplayVariableNames[5] = { L"VisitedQuillmere", L"VisitedFarrowmarch", L"VisitedDravenhold", L"VisitedEarth",
                                                L"Visited" };
int32_t GameplayVariables[5] = {};

}   // namespace

HUDMessageList& GetHUDMessageList()
{
    // Built on the first call and shared by the callers from then on.
    static HUDMessageList list;
    return list;
}

void AddHUDMessage(int32_t kind, float seconds, const wChar* text, uint8_t flag)
{
    HeldList held;
    // The entry is filled after it joins the list; the lock held throughout keeps other holders of
    // it from seeing a half-filled message.
    QE_HUDHint* hint = held.List.Entries.Add(new QE_HUDHint);
    hint->Flag = flag;
    hint->RemainingTime = hint->StartTime = seconds;
    hint->Kind = kind;
    copywchar(text ? text : L"", HUD_MESSAGE_TEXT, hint->Text);
}

void RemoveHUDMessagesOfKind(int32_t kind)
{
    HeldList held;
    CContainer<QE_HUDHint>& entries = held.List.Entries;
    // Deleting does not keep the others' order. Going from the end, an entry moved in from further
    // back has already been tested. The signed index lets an empty list start at -1 and skip the
    // loop.
    for (int32_t i = (int32_t)entries.ElementNum() - 1; i >= 0; i--) {
        if (entries[(uint32_t)i] && entries[(uint32_t)i]->Kind == kind) {
            entries.DeletePointer(i);
        }
    }
}

void RemoveHUDMessageByText(const wChar* text)
{
    if (!text) {
        return;
    }
    HeldList held;
    CContainer<QE_HUDHint>& entries = held.List.Entries;
    for (uint32_t i = 0; i < entries.ElementNum(); i++) {
        if (entries[i] && wcscmp(entries[i]->Text, text) == 0) {
            entries.DeleteElementOrder(i);
            // Leaves at once, so a second message with the same text stays.
            return;
        }
    }
}

void ClearHUDMessages()
{
    HeldList held;
    held.List.Entries.DeleteAllPointers();
}

void RemoveFirstHUDMessage()
{
    HeldList held;
    if (held.List.Entries.ElementNum() > 0) {
        held.List.Entries.DeleteElementOrder(0);
    }
}

int32_t* GetGameplayVariables() { return GameplayVariables; }

void ResetGameplayVariablesForLoad() { GameplayVariables[0] = 0; }

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_GameplayVariable

"Set" or "Get" one of the five values of the one object, "Halvery".
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_GameplayVariable(ScriptCommand* c, int32_t line)
{
    if (c->FunctionId != 11300) {
        return line;
    }
    const wChar* operation = ReadString(c, 0);
    const wChar* name = ReadString(c, 1);
    if (!operation || !name) {
        LogMessage(L"Error! ScriptError: ESC_GameplayVariable ENGPVAR_Halvery wrong var0 or var1 (%d) (%s)", line, ScriptPath);
        return line;
    }
    const bool set = wcscmp(operation, L"Set") == 0;
    if (!set && wcscmp(operation, L"Get") != 0) {
        LogMessage(L"Error! ScriptError: ESC_GameplayVariable ENGPVAR_Halvery var0 not recognized <%s> (%d) (%s)", operation, line,
                   ScriptPath);
        return line;
    }
    int which = -1;
    // Stops at the first exact match: "VisitedDravenhold" ends the loop with which at 2.
    for (int k = 0; k < 5 && which < 0; k++) {
        which = wcscmp(name, GameplayVariableNames[k]) == 0 ? k : -1;
    }
    if (which < 0) {
        LogMessage(L"Error! ScriptError: ESC_GameplayVariable ENGPVAR_Halvery var1 not recognized <%s> (%d) (%s)", name, line, ScriptPath);
        return line;
    }
    // Slot 2 is the source for Set and the target for Get, so one type test serves both before
    // anything is changed.
    if (c->OperandType[2] != ESVT_INT) {
        LogMessage(L"Error! ScriptError: ESC_GameplayVariable ENGPVAR_Halvery %s %s var2 is wrong type (%d) (%s)", set ? L"Set" : L"Get",
                   GameplayVariableNames[which], line, ScriptPath);
        return line;
    }
    if (set) {
        GameplayVariables[which] = IntStack.Get_variable(c->OperandIndex[2]);
    } else {
        IntStack.Set_variable(c->OperandIndex[2], GameplayVariables[which]);
    }
    return line;
}
