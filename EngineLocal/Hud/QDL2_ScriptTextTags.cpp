// The script module's text tags: the fixed tags of shown texts ("[TOWN_HALL]",
// "[SHORTCUT_Pause]", the colour tags, ...), key-binding names as tags, and "[$name]" for
// the global script variables. Also the game's side of the script commands: the hooks
// through which the engine's script executor reaches panels, buttons and the tutorial.

#include "QDL2_ScriptTextTags.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3Tutorial.h"
#include "QE_EngineGlobal.h"
#include "QE_ScriptSystem.h"
#include "Morvane_AuxRecords.h"
#include "QE_BaseTable.h"
#include "QE_TextList.h"
#include "QE_KeyNames.h"
#include "QE_Options.h"
#include "QE_Input.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

const wChar* const HIGHLIGHT_COLOUR = L"Cec8d17ff";
const int          RESULT_SIZE      = 128;
wChar              NoteName[64]     = {};

void BuildingText(const wChar* key, wChar* value, int size)
{
    wChar text[64];
    if (GetTextFromTextListByKeyName(text, 64, key) != 0) {
        LogMessage(L"Error! GetTextFromTextListByKeyName GetTextByKeyname base:%d KN <%s>", 0, key);
    }
    FormatString(value, size, L"%s", text);
}

void Shortcut(int action, wChar* value, int size)
{
    wChar key[KEY_NAME_CAPACITY] = {};
    GetKeyName(key, QEngine ? QEngine->Options.GetKeybindByAction(action) : -1);
    FormatString(value, size, L"<%s>[%s]<C>", HIGHLIGHT_COLOUR, key);
}

void IconCharacter(int table, int column, int row, wChar* value, int size)
{
    FormatString(value, size, L"%c", (wChar)GetFieldInt(table, column, row));
}

// The modifier a binding needs for the input method in use, as "<modifier key> + ": none
// when the binding lists no modifier for that method, or when with a flight stick the
// device in use is one that needs no modifier.
void ModifierPrefix(const OptionKeyBind& binding, int method, wChar* prefix)
{
    const KeyPrerequisites& needs = binding.m_prerequisites;
    for (int32_t m = 0; m < needs.m_appliesTo.Size; m++) {
        if (needs.m_appliesTo[m] != method) {
            continue;
        }
        if (method == 2) {
            const int device = Input.hotas.FirstDeviceKind();
            bool exempt = false;
            for (int32_t e = 0; e < needs.m_exceptions.Size; e++) {
                exempt = exempt || needs.m_exceptions[e] == device;
            }
            if (exempt) {
                prefix[0] = 0;
                return;
            }
        }
        if (needs.m_bindings.ElementNum() > 0 && needs.m_bindings[0]) {
            wChar modifier[KEY_NAME_CAPACITY] = {};
            GetKeyName(modifier, needs.m_bindings[0]->GetKeybind());
            FormatString(prefix, 64, L"%s + ", modifier);
        }
    }
}

}   // namespace

void SetNoteName(const wChar* name)
{
    copywchar(name ? name : L"", NoteName);
}

bool ExpandTagToken(const wChar* token, wChar* value, int size)
{
    if (size > RESULT_SIZE) {
        size = RESULT_SIZE;
    }
    const size_t length = wcslen(token);
    // Key bindings by name: the key the binding holds for the keyboard and mouse.
    if (length >= 3 && length - 2 <= 63 && token[0] == L'[' && token[length - 1] == L']' && QEngine) {
        wChar name[64];
        CopyWideSubstring(token, name, 1, (int)length - 2);
        if (OptionKeyBind* binding = QEngine->Options.FindKeybind(name)) {
            const int method = QEngine->InputDeviceKind;
            wChar prefix[64] = {};
            ModifierPrefix(*binding, method, prefix);
            if (GameGlobal.ShortcutRecording) {
                CGrowableArray<int32_t>& shown = GameGlobal.ShownShortcutActions;
                if (SUCCEEDED(shown.SetSize(shown.Size + 1))) {
                    shown[shown.Size - 1] = binding->m_actionId;
                }
            }
            wChar key[KEY_NAME_CAPACITY] = {};
            GetKeyName(key, QEngine->Options.GetKeybindByAction(binding->m_actionId));
            if (method == 0) {
                FormatString(value, size, L"<%s>[%s]<C>", HIGHLIGHT_COLOUR, key);
            } else {
                FormatString(value, size, L"%s%s", prefix, key);
            }
            return true;
        }
    }
    const CMVPlayer& player = GameGlobal.Player;
    auto is = [&](const wChar* tag) { return wcscmp(token, tag) == 0; };
    if (is(L"[RESOURCESCOLOR]") || is(L"[HIGHLIGHTCOLOR]")) {
        FormatString(value, size, L"<%s>", HIGHLIGHT_COLOUR);
    } else if (is(L"[ENDCOLOR]")) {
        FormatString(value, size, L"<C>");
    } else if (is(L"[WORKER]")) {
        FormatString(value, size, L"%c", (wChar)0x0970);
    } else if (is(L"[PERCENT]")) {
        FormatString(value, size, L"%%");
    } else if (is(L"[NOTE_NAME]")) {
        FormatString(value, size, L"%s", NoteName);
    } else if (is(L"[TOWN_HALL]")) {
        static const wChar* const halls[] = { L"BU_Townhouse", L"BU_GatheringHall", L"BU_Townhall", L"BU_CouncilHall" };
        const int level = player.TownHallLevel;
        BuildingText(level >= 0 && level <= 3 ? halls[level] : L"BU_RoyalHall", value, size < 64 ? size : 64);
    } else if (is(L"[NEXT_TOWN_HALL]")) {
        static const wChar* const halls[] = { L"BU_GatheringHall", L"BU_Townhall", L"BU_CouncilHall" };
        const int level = player.TownHallLevel;
        BuildingText(level >= 0 && level <= 2 ? halls[level] : L"BU_RoyalHall", value, size < 64 ? size : 64);
    } else if (is(L"[PC_Name]")) {
        // recognised; it shows nothing of its own
    } else if (is(L"[HINT_VAL]") || is(L"[X]")) {
        FormatString(value, size, L"%d", QEngine ? QEngine->HintValues[0] : 0);
    } else if (is(L"[HINT_VAL2]") || is(L"[Y]")) {
        FormatString(value, size, L"%d", QEngine ? QEngine->HintValues[1] : 0);
    } else if (is(L"[HINT_STR]") || is(L"[TOKEN_TRADE_DEAL]") || is(L"[OrchardPenalty]")) {
        FormatString(value, size, L"%s", QEngine ? QEngine->HintString : L"");
    } else if (is(L"[HINT_STRCOL]")) {
        const int kind = QEngine ? QEngine->HintColourKind : 0;
        const wChar* colour = kind == 1 ? L"CFFFFA3FF" : (kind == 2 ? L"CFF0000FF" : L"CFF3333FF");
        FormatString(value, size, L"<%s>%s<C>", colour, QEngine ? QEngine->HintColouredString : L"");
    } else if (is(L"[ICO_COIN]")) {
        IconCharacter(34, 6, 0, value, size);
    } else if (is(L"[SHORTCUT_JobsBoard]")) {
        Shortcut(63, value, size);
    } else if (is(L"[SHORTCUT_Research]")) {
        Shortcut(27, value, size);
    } else if (is(L"[SHORTCUT_Pause]")) {
        Shortcut(26, value, size);
    } else if (is(L"[SHORTCUT_SetSpeed1]") || is(L"[SHORTCUT_SetSpeed2]") || is(L"[SHORTCUT_SetSpeed3]") ||
               is(L"[SHORTCUT_SetSpeed4]")) {
        Shortcut(50 + (token[18] - L'1'), value, size);
    } else if (is(L"[SHORTCUT_GridCycle]")) {
        Shortcut(60, value, size);
    } else if (is(L"[TownName]")) {
        FormatString(value, size, L"%s", player.TownName);
    } else if (is(L"[BULLET]")) {
        FormatString(value, size, L"%c", (wChar)0x0982);
    } else {
        static const wChar* const indicators[] = { L"[SI_Health]",   L"[SI_Safety]",     L"[SI_Immigration]", L"[SI_Loyalty]",
                                                   L"[SI_Religion]", L"[SI_Education]",  L"[SI_BasicGoods]",  L"[SI_Luxury]",
                                                   L"[SI_LuxuryGoods]", L"[SI_Taxes]",   L"[SI_Housing]",     L"[SI_Happiness]" };
        static const int rows[] = { 0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10 };
        for (int i = 0; i < 12; i++) {
            if (is(indicators[i])) {
                IconCharacter(49, 4, rows[i], value, size);
                return true;
            }
        }
        return false;
    }
    return true;
}

bool ExpandScriptVariableToken(const wChar* token, wChar* value, int size)
{
    const size_t length = wcslen(token);
    if (length < 3 || token[0] != L'[' || token[length - 1] != L']') {
        return false;
    }
    wChar name[256];
    CopyWideSubstring(token, name, 1, (int)(length - 2 < 255 ? length - 2 : 255));
    ScriptGlobalVars& globals = GetScriptRegistry().GlobalVars;
    int32_t i;
    if ((i = globals.Int.FindUsed(name)) >= 0) {
        FormatString(value, size, L"%d", globals.Int.Entries[i].Value);
    } else if ((i = globals.Float.FindUsed(name)) >= 0) {
        FormatString(value, size, L"%0.2f", (double)globals.Float.Entries[i].Value);
    } else if ((i = globals.String.FindUsed(name)) >= 0) {
        FormatString(value, size, L"%s", globals.String.Entries[i].Value);
    } else {
        return false;
    }
    return true;
}

int ExpandToken(const wChar* token, wChar* value, int size)
{
    if (ExpandTagToken(token, value, size)) {
        return 0;
    }
    const size_t length = wcslen(token);
    if (length >= 3 && token[0] == L'[' && token[1] == L'$' && token[length - 1] == L']') {
        ExpandScriptVariableToken(token, value, size);
        return 0;
    }
    // An unknown tag is not an error: it is handed back, cut to the buffer without a
    // message, and the text expansion keeps it as text.
    if (size > 0) {
        const size_t kept = length < (size_t)(size - 1) ? length : (size_t)(size - 1);
        wmemcpy(value, token, kept);
        value[kept] = 0;
    }
    return 100;
}

// The game's side of the script commands ------------------------------------------------------

namespace {

int32_t GlobalStackInts[SCRIPT_GLOBAL_STACK_SIZE];
float   GlobalStackFloats[SCRIPT_GLOBAL_STACK_SIZE];
uint8_t TutorialSwitch = 1;

int32_t* FindButtonClickScript(const wChar* panelName, const wChar* buttonName, int32_t index)
{
    CGuiPanel* panel = GetPanel(panelName);
    if (!panel) {
        LogMessage(L"Error! Panel <%s> not exist", panelName);
        return nullptr;
    }
    // A missing button is the panel's stand-by button: never hand that one out.
    bool notFound = false;
    CButton* button = buttonName ? panel->GetButton(buttonName, &notFound) : panel->GetButton(index, &notFound);
    return button && !notFound ? &button->OnButtonClickScriptId : nullptr;
}

// The screen statement's lines and texts become interface requests (kind 6 a line id, 7 a
// text id with its display time) on the queue the game serves every update: a text goes
// to the on-screen text overlay (ShowScriptScreenText), a line to ShowScriptScreenLine.
void ShowScreenLine(int32_t id, float value) { QueueInterfaceRequest(id, value); }
void ShowScreenText(int32_t id, float value, float duration) { QueueInterfaceRequest(id, value, duration); }

// The tutorial statement's page: refused while the player has the tutorial switched off,
// while a script has switched it off, or in game status 1; otherwise queued (kind 2) for
// the game's update, which shows the step.
void ShowTutorialPanel(int32_t page, float delay)
{
    const uint8_t optionOn = QEngine && !QEngine->TutorialOff ? 1 : 0;
    if (!optionOn || !TutorialSwitch || GameGlobal.GameStatus == 1) {
        return;
    }
    LogMessage(L"ShowTutorialPanel: %d %d %d", page, 0, 1);
    CTutorialPanelRequest* request = new CTutorialPanelRequest;
    request->Kind = TPR_SHOW_TUTORIAL_PANEL;
    request->Panel = page;
    request->Value = delay;
    QueueTutorialPanelRequest(request);
}

}   // namespace

void ShowScriptScreenText(int32_t textId, float delay, float duration)
{
    (void)delay;                               // every script request comes with 0.0
    const wChar* text = GetTextPtrFromTextListById(textId);
    if (!text) {
        LogMessage(L"Error! ShowScriptScreenText no text with id %d", textId);
        return;
    }
    SelectFirstOverlay()->PrintToScreen(duration > 0.0f ? duration : 0.0f, nullptr, L"%s", text);
}

void ServeScriptInterfaceRequest(const CTutorialPanelRequest& request)
{
    switch (request.Kind) {
    case TPR_SHOW_TUTORIAL_PANEL: ShowTutorialStep(request.Panel); break;
    case TPR_PANEL_ONE_VALUE: ShowScriptScreenLine(request.Panel, request.Value); break;
    case TPR_PANEL_TWO_VALUES: ShowScriptScreenText(request.Panel, request.Value, request.Value2); break;
    default: break;                            // the other kinds have no reader
    }
}

void InstallScriptGameHooks()
{
    ScriptGameHooks& hooks = GetScriptGameHooks();
    hooks.ShowTutorialPanel = ShowTutorialPanel;
    hooks.FindButtonClickScript = FindButtonClickScript;
    hooks.GlobalStackInts = GlobalStackInts;
    hooks.GlobalStackFloats = GlobalStackFloats;
    hooks.TutorialEnabled = &TutorialSwitch;
    hooks.ShowScreenLine = ShowScreenLine;
    hooks.ShowScreenText = ShowScreenText;
}

void ClearScriptGlobalTables()
{
    for (int i = 0; i < SCRIPT_GLOBAL_STACK_SIZE; i++) {
        GlobalStackInts[i] = 0;
        GlobalStackFloats[i] = 0.0f;
    }
    TutorialSwitch = 1;                        // every new game starts with the tutorial allowed
}
