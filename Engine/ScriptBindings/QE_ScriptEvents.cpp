// The "event" statement: a script creates a city event, fills the event panel of an event
// (caption, description, answers, picture, the tokens and hints its texts draw on), reads
// an event's sub-sort, and sets or reads the events manager's timer, counter and may-run
// flag. Outside a game there is no manager: nothing is found and nothing is created.

#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_EventsManager.h"

#include <cwchar>

namespace {

// Turns an event statement into work in two stages: the function name becomes a numeric id stored
// in the command, and the executor later acts on that id. The executor branches on the command's
// SubCode first: creation and manager calls finish early, while what is left must find an event
// before its function runs. Operands are typed slots that index the script's variable stacks, so
// results go back to the script through those same slots. The panel functions write into shared
// panel data, not into the event they were called on. Errors are logged and the given line is
// returned in each case, so a bad statement does not stop the script here.
enum EEventsFunction : uint16_t {
    ESCREV_PanelSetCaption = 11500, ESCREV_PanelSetDescription = 11501, ESCREV_PanelAddAnswer = 11502,
    ESCREV_PanelSetPicture = 11503, ESCREV_AddTokenResource = 11504, ESCREV_AddTokenInt = 11505,
    ESCREV_AddTokenSocial = 11506, ESCREV_GetSubsort = 11507, ESCREV_SetEventTimer = 11508,
    ESCREV_GetEventCounter = 11509, ESCREV_CanRunEvent = 11510, ESCREV_AddHintResource = 11511,
    ESCREV_AddHintSocialIssue = 11512,
};
const uint16_t ESO_GET_BY_ID = 171, ESO_CREATE = 177, ESO_MANAGER = 187;
const int32_t RESOURCES_TABLE = 34, SOCIAL_ISSUES_TABLE = 49, ATTITUDES_TABLE = 53;

struct EventsFunction {
    const wChar* Name;
    uint16_t     Id;
};
// The search compares with wcscmp, so case and spelling must match exactly. A new function needs
// an id, an entry here and a case in the executor; without the case it resolves and then ends in a
// "function not exist" message.
const EventsFunction EventsFunctions[] = {
    { L"PanelSetCaption", ESCREV_PanelSetCaption }, { L"PanelSetDescription", ESCREV_PanelSetDescription },
    { L"PanelAddAnswer", ESCREV_PanelAddAnswer },   { L"PanelSetPicture", ESCREV_PanelSetPicture },
    { L"AddTokenResource", ESCREV_AddTokenResource }, { L"AddTokenInt", ESCREV_AddTokenInt },
    { L"AddTokenSocial", ESCREV_AddTokenSocial },   { L"GetSubsort", ESCREV_GetSubsort },
    { L"SetEventTimer", ESCREV_SetEventTimer },     { L"GetEventCounter", ESCREV_GetEventCounter },
    { L"CanRunEvent", ESCREV_CanRunEvent },         { L"AddHintResource", ESCREV_AddHintResource },
    { L"AddHintSocialIssue", ESCREV_AddHintSocialIssue },
};

}   // namespace

/*
================
CScriptSystem::ProcessScriptEventsFunction
================
*/
void CScriptSystem::ProcessScriptEventsFunction(ScriptCommand* command, const wChar* name)
{
    // 0xFFFF equals none of the ids above, so a command whose name is not found falls to the
    // default case when it reaches a function switch.
    command->FunctionId = 0xFFFF;
    for (const EventsFunction& f : EventsFunctions) {
        if (wcscmp(f.Name, name) == 0) {
            command->FunctionId = f.Id;
            return;
        }
    }
    // The number printed is the index of the last entry in Commands, not a line of the script's
    // text.
    LogMessage(L"Error! ScriptError: wrong ProcessScriptEventsFunction <%s> in line %d in script <%s>!", name,
               (int32_t)Commands.ElementNum() - 1, ScriptPath);
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_Events

"Create" makes an event from slots 0 to 3; "GetById" finds the event of the sort in slot 0
and runs an event function on slots 1 ...; "Manager" runs a manager function on slot 0.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Events(ScriptCommand* c, int32_t line)
{
    GameEventsManager* manager = GetScriptGameHooks().Events;
    const uint16_t id = c->FunctionId;
    // The text must hold %d and then %s, in that order, because the line and the path are the
    // arguments passed. Messages that need other values call LogMessage directly.
    auto log = [&](const wChar* text) { LogMessage(text, line, ScriptPath); };
    // Accepts a slot typed as an int variable and nothing else; for other types it logs and hands
    // back the fallback, so the caller goes on with a usable number.
    auto readInt = [&](int slot, const wChar* message, int32_t fallback) {
        if (c->OperandType[slot] == ESVT_INT) {
            return IntStack.Get_variable(c->OperandIndex[slot]);
        }
        log(message);
        return fallback;
    };

    // Creation comes before the event look-up because there is no event to find yet. Slot 0 is the
    // sort, 1 the timer, 2 the sub-sort and 3 the variable that takes the result. A wrong type in
    // the first three is logged and replaced by 0, and creation is still tried.
    if (c->SubCode == ESO_CREATE) {
        const int32_t sort = readInt(0, L"Error! ScriptError: event ESO_Create var0 is wrong type (%d) (%s)", 0);
        float timer = 0.0f;
        if (c->OperandType[1] == ESVT_FLOAT) {
            timer = FloatStack.Get_variable(c->OperandIndex[1]);
        } else {
            log(L"Error! ScriptError: event ESO_Create var1 is wrong type (%d) (%s)");
        }
        const int32_t subSort = readInt(2, L"Error! ScriptError: event ESO_Create var2 is wrong type (%d) (%s)", 0);
        // The null test must come first: without a manager the call is skipped and created is
        // false, which the script sees as -1.
        const bool created = manager && CreateNewEvent(manager, sort, timer, subSort);
        if (c->OperandType[3] == ESVT_INT) {
            // The script reads 0 as success and -1 as failure, so the result must not be tested as
            // a truth value.
            IntStack.Set_variable(c->OperandIndex[3], created ? 0 : -1);
        } else {
            log(L"Error! ScriptError: event ESO_Create var3 is wrong type (%d) (%s)");
        }
        return line;
    }

    // Manager functions use slot 0 for their own value, not for an event's sort, so they have to
    // return before the look-up below would take that value for a sort.
    if (c->SubCode == ESO_MANAGER) {
        switch (id) {
        case ESCREV_SetEventTimer: {
            int32_t days = 0;
            if (!ReadInt(c, 0, &days)) {
                log(L"Error! ScriptError: ESC_Events ESO_Manager ESCREV_SetEventTimer var0 is wrong type (%d) (%s)");
            } else if (manager && manager->EventTimer) {
                *manager->EventTimer = days;
            }
            break;
        }
        // Both questions write one int to slot 0 and share the type check. Without a manager
        // nothing is written and the script's variable keeps its earlier value, so a script cannot
        // take that value for a fresh answer.
        case ESCREV_GetEventCounter:
        case ESCREV_CanRunEvent:
            if (c->OperandType[0] != ESVT_INT) {
                log(id == ESCREV_GetEventCounter
                        ? L"Error! ScriptError: ESC_Events ESO_Manager ESCREV_GetEventCounter var0 is wrong type (%d) (%s)"
                        : L"Error! ScriptError: ESC_Events ESO_Manager ESCREV_CanRunEvent var0 is wrong type (%d) (%s)");
            } else if (manager) {
                // The flag is reduced to 0 or 1: a MayRunEvent of 1 gives 1, and other values,
                // such as 2 or -1, give 0.
                IntStack.Set_variable(c->OperandIndex[0], id == ESCREV_GetEventCounter ? manager->EventCounter
                                                                                       : (manager->MayRunEvent == 1 ? 1 : 0));
            }
            break;
        default:
            LogMessage(L"Error! ScriptError: ESC_Events ESO_Manager function not exist %d (%s)", (int)id, ScriptPath);
            break;
        }
        return line;
    }

    GameEvent* event = nullptr;
    // Another SubCode leaves event null and so ends in the warning below. A slot 0 of the wrong
    // type is logged, and the search then runs for sort 0.
    if (c->SubCode == ESO_GET_BY_ID) {
        const int32_t sort = readInt(0, L"Error! ScriptError: event ESO_GetById var0 is wrong type (%d) (%s)", 0);
        event = manager ? FindEvent(manager, sort) : nullptr;
    }
    if (!event) {
        LogMessage(L"Warning! ScriptError: ESC_Events point to NULL Line:%d (%s)", line, ScriptPath);
        return line;
    }

    // The panel is fetched without naming the event. For the panel functions the event is
    // therefore a condition for running, and GetSubsort alone reads a field from it.
    EventPanelData& panel = GetEventPanelData();
    switch (id) {
    case ESCREV_PanelSetCaption:
    case ESCREV_PanelSetDescription: {
        const bool caption = id == ESCREV_PanelSetCaption;
        EventPanelText& entry = caption ? panel.Caption : panel.Description;
        // The entry stores a key, copied under the EVENT_PANEL_KEY limit. When slot 1 yields no
        // string the old key stays, yet the entry is still marked as shown.
        if (const wChar* key = ReadString(c, 1)) {
            copywchar(key, EVENT_PANEL_KEY, entry.Key);
        } else {
            log(caption ? L"Error! ScriptError: ESC_Events ESCREV_PanelSetCaption var1 is wrong type (%d) (%s)"
                        : L"Error! ScriptError: ESC_Events ESCREV_PanelSetDescription var1 is wrong type (%d) (%s)");
        }
        entry.Shown = 1;                         // the panel takes the entry again, changed or not
        break;
    }
    case ESCREV_PanelAddAnswer: {
        int32_t answer = 0;
        if (c->OperandType[1] == ESVT_INT) {
            answer = IntStack.Get_variable(c->OperandIndex[1]);
            // The number indexes panel.Answers directly, so anything but 0 or 1 must leave before
            // the entry is touched. A slot of the wrong type is milder: it is logged and answer 0
            // is filled.
            if (answer != 0 && answer != 1) {
                LogMessage(L"Error! ScriptError: ESC_Events ESCREV_PanelAddAnswer wrong answer id:%d (%d) (%s)", answer, line,
                           ScriptPath);
                break;
            }
        } else {
            log(L"Error! ScriptError: event ESO_Create var1 is wrong type (%d) (%s)");
        }
        EventPanelText& entry = panel.Answers[answer];
        if (const wChar* key = ReadString(c, 2)) {
            copywchar(key, EVENT_PANEL_KEY, entry.Key);
        } else {
            log(answer == 0 ? L"Error! ScriptError: ESC_Events ESCREV_PanelAddAnswer0 var2 is wrong type (%d) (%s)"
                            : L"Error! ScriptError: ESC_Events ESCREV_PanelAddAnswer1 var2 is wrong type (%d) (%s)");
        }
        entry.Shown = 1;
        break;
    }
    case ESCREV_PanelSetPicture: {
        // Slot number of the x position, with y in the next one. With a path in slot 1, x and y
        // come from slots 2 and 3; without one they come from 1 and 2, though the messages below
        // still say var2 and var3.
        int first = 2;
        if (const wChar* path = ReadString(c, 1)) {
            copywchar(path, EVENT_PANEL_PICTURE, panel.Picture);
        } else {
            log(L"Error! ScriptError: ESC_Events ESCREV_PanelSetPicture var1 is wrong type (%d) (%s)");
            first = 1;                           // the position then comes from slots 1 and 2
        }
        float x = 0.0f, y = 0.0f;
        if (!ReadFloat(c, first, &x)) {
            log(L"Error! ScriptError: event ESCREV_PanelSetPicture var2 is wrong type (%d) (%s)");
            x = 0.0f;
        }
        if (!ReadFloat(c, first + 1, &y)) {
            log(L"Error! ScriptError: event ESCREV_PanelSetPicture var3 is wrong type (%d) (%s)");
            y = 0.0f;
        }
        // The position is stored and the picture marked as shown even when the path was missing,
        // in which case panel.Picture keeps its former path.
        panel.PictureX = x;
        panel.PictureY = y;
        panel.PictureShown = 1;
        break;
    }
    case ESCREV_AddTokenResource:
    case ESCREV_AddTokenInt:
    case ESCREV_AddTokenSocial: {
        // The number tokens share the resource tokens' messages.
        const bool social = id == ESCREV_AddTokenSocial;
        const wChar* name = social ? L"ESCREV_AddTokenSocial" : L"ESCREV_AddTokenResource";
        auto wrong = [&](int slot) {
            LogMessage(L"Error! ScriptError: ESC_Events %s var%d is wrong type (%d) (%s)", name, slot, line, ScriptPath);
        };
        int32_t index = 0;
        if (c->OperandType[1] == ESVT_INT) {
            index = IntStack.Get_variable(c->OperandIndex[1]);
        } else {
            wrong(1);
        }
        // A token needs a name, so a missing one ends the statement, while a wrong index type
        // above only falls back to entry 0.
        const wChar* tokenName = ReadString(c, 2);
        if (!tokenName) {
            wrong(2);
            break;
        }
        // The value is built in a local buffer first, so a slot 3 of the wrong type leaves the
        // token table unchanged.
        wChar value[EVENT_TOKEN_VALUE];
        if (id == ESCREV_AddTokenInt) {
            if (c->OperandType[3] != ESVT_INT) {
                wrong(3);
                break;
            }
            // Number tokens are stored as text like the others: an int variable holding 250
            // becomes "250".
            FormatString(value, L"%d", IntStack.Get_variable(c->OperandIndex[3]));
        } else if (const wChar* text = ReadString(c, 3)) {
            copywchar(text, EVENT_TOKEN_VALUE, value);
        } else {
            wrong(3);
            break;
        }
        // Table and count must be switched together, since the range check below relies on count
        // being the size of the chosen table.
        EventPanelToken* table = panel.ResourceTokens;
        int32_t count = EVENT_RESOURCE_TOKENS;
        if (id == ESCREV_AddTokenInt) {
            table = panel.NumberTokens, count = EVENT_NUMBER_TOKENS;
        } else if (social) {
            table = panel.SocialTokens, count = EVENT_SOCIAL_TOKENS;
            // Social tokens report an index that is too high, so 12 is logged and 11 passes. A
            // negative index goes on to the common check, which drops it without a message.
            if (index > 11) {
                LogMessage(L"Error! ScriptError: ESC_Events ESCREV_AddTokenSocial tokenId (%d) is bigger then max (12) (%d) (%s)",
                           index, line, ScriptPath);
                break;
            }
        }
        if (index < 0 || index >= count) {
            break;
        }
        copywchar(tokenName, EVENT_TOKEN_NAME, table[index].Name);
        copywchar(value, EVENT_TOKEN_VALUE, table[index].Value);
        break;
    }
    case ESCREV_GetSubsort:
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], event->SubSort);
        else log(L"Error! ScriptError: ESC_Events ESCREV_GetSubsort var1 is wrong type (%d) (%s)");
        break;
    case ESCREV_AddHintResource:
    case ESCREV_AddHintSocialIssue: {
        const bool resource = id == ESCREV_AddHintResource;
        const wChar* name = resource ? L"ESFG_AddHintResource" : L"ESFG_AddHintSocialIssue";
        auto wrong = [&](int n) {
            LogMessage(L"Error! ScriptError: ESC_Game %s var%d wrong type or not init (%d) (%s)", name, n, line, ScriptPath);
        };
        // The script gives the column in slot 1 and the row in slot 2, but the hint lists are
        // indexed by row and then column. The var numbers in these messages start at 0 for slot 1.
        int32_t column = 0, row = 0;
        if (c->OperandType[1] == ESVT_INT) column = IntStack.Get_variable(c->OperandIndex[1]);
        else wrong(0);
        if (c->OperandType[2] == ESVT_INT) row = IntStack.Get_variable(c->OperandIndex[2]);
        else wrong(1);
        int32_t value = -1;
        // The hint may be given as an int variable or as a key name, which is looked up in the
        // table that fits the function.
        if (c->OperandType[3] == ESVT_INT) {
            value = IntStack.Get_variable(c->OperandIndex[3]);
        } else if (const wChar* key = ReadString(c, 3)) {
            value = GetFieldId(resource ? RESOURCES_TABLE : SOCIAL_ISSUES_TABLE, key);
        } else {
            wrong(2);
            break;
        }
        // A negative value writes nothing, so passing -1 does not clear a hint set earlier.
        if (value < 0) {
            break;
        }
        const int32_t rows = resource ? EVENT_RESOURCE_HINT_ROWS : EVENT_SOCIAL_HINT_ROWS;
        if (row < 0 || row >= rows || column < 0 || column > 1) {
            LogMessage(L"Error! ScriptError: ESC_Game %s slot (%d, %d) is outside the answer hint lists (%d) (%s)", name,
                       column, row, line, ScriptPath);
            break;
        }
        if (resource) {
            panel.ResourceHints[row][column] = value;
            break;
        }
        int32_t attitude = -1;
        // An int attitude is shifted by 2, except -1, which stays -1 and means none was given; a
        // key name uses the looked-up id as it is. A wrong type is logged and the hint is still
        // stored with -1.
        if (c->OperandType[4] == ESVT_INT) {
            const int32_t v = IntStack.Get_variable(c->OperandIndex[4]);
            attitude = v == -1 ? -1 : v + 2;
        } else if (const wChar* key = ReadString(c, 4)) {
            attitude = GetFieldId(ATTITUDES_TABLE, key);
        } else {
            wrong(3);
        }
        // Packs two numbers into one: the social issue in the low 8 bits and the attitude plus 2
        // above them. Issue 5 with no attitude gives 5 + 1 * 256 = 261; issue 5 with an int
        // attitude of 1 becomes 3 and gives 5 + 5 * 256 = 1285. The parts can be separated only
        // while the issue id is below 256.
        panel.SocialIssueHints[row][column] = value + (attitude + 2) * 256;
        break;
    }
    default:
        LogMessage(L"Error! ScriptError: ESC_Events function not exist %d (%s)", (int)id, ScriptPath);
        break;
    }
    return line;
}
