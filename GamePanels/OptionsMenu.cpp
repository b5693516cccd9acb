#include "OptionsMenu.h"
#include "OptionRows.h"
#include "MainMenu.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_SmoothList.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "QE_KeyNames.h"
#include "QE_Log.h"
#include "QE_Options.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_TextTokens.h"

static const int CELL_TEXT_CAPACITY = 128;
static const int NOTICE_TEXT_CAPACITY = 100;
static const int CONFLICT_CAPTION_CAPACITY = 32;
static const float NOTICE_SECONDS = 2.0f;
static const int INPUT_CODE_ESCAPE = 1;
static const int INPUT_CODE_LEFT_MOUSE = 258;
static const int INPUT_CODE_RIGHT_MOUSE = 259;

// The pooled row widgets bound at start-up: one per numbered control set of the panel.
static const int32_t POOLED_SLIDERS = 20;
static const int32_t POOLED_CHOICES = 40;
static const int32_t POOLED_CHECKS = 40;
static const int32_t POOLED_KEYBINDS = 80;

float             OptionsNoticeTimer = 0.0f;
int32_t           OptionsNoticeCount = 0;
bool              KeybindCaptureActive = false;
int32_t           KeybindCaptureRow = -1;
OptionRowManager* OptionRows = nullptr;

namespace {

struct OptionsTab {
    const wChar* Radio;
    const wChar* Category;
};
// The order in which the first checked tab is looked for.
const OptionsTab Tabs[] = {
    { L"RBT_AUDIO", L"AUDIO" },
    { L"RBT_CONFIG", L"CONTROLS" },
    { L"RBT_INTERFACE", L"GENERAL" },
    { L"RBT_VIDEO", L"VIDEO" },
};

CGuiPanel* Panel()
{
    return GetPanelById(OPTIONS_PANEL);
}

// The tab the last list was built for (an index of Tabs; -1: none checked), so that a
// reload of the panel, whose radios come back as the file has them, opens it again.
int32_t BuiltTab = -1;

CSmoothScrollListBox* OptionsList()
{
    return OptionRows ? OptionRows->ListBox : nullptr;
}

bool Visible(const OptionBaseClass* option)
{
    return option && (option->m_visibleOnPanel == 1 || option->m_visibleOnPanel == 2);
}

int InputMethod()
{
    return QEngine ? QEngine->InputDeviceKind : 0;
}

// The caption of a layout-table row: the text of its column-2 key.
void RowCaption(int row, wChar* caption, int capacity)
{
    const wChar* key = QueryFieldString(OPTIONS_LAYOUT_TABLE, row, 2);
    if (!key[0]) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, key);
        copywchar(L"Error", capacity, caption);
        return;
    }
    copywchar(GetTextPtrByKeyname(&MainTextList, key), capacity, caption);
}

void KeyNameOf(const OptionKeyBind* binding, wChar* name)
{
    name[0] = 0;
    const int code = binding ? binding->GetKeybind(InputMethod()) : -1;
    if (code >= 0) {
        GetKeyName(name, code);
    }
}

ListRow* Line(int32_t index)
{
    CSmoothScrollListBox* list = OptionsList();
    if (!list || index < 0 || index >= list->RowCount()) {
        return nullptr;
    }
    return list->Rows[(uint32_t)index];
}

void SetCellText(ListRow* row, uint32_t cell, const wChar* text)
{
    if (row && cell < row->Cells.ElementNum()) {
        copywchar(text, CELL_TEXT_CAPACITY, row->Cells[cell]->Text);
        row->Cells[cell]->TextFlag = 0;
    }
}

// The binding a line shows: the option named in column 1 of the line's table row.
OptionKeyBind* LineBinding(const ListRow* row)
{
    if (!row || !QEngine) {
        return nullptr;
    }
    return QEngine->Options.FindKeybind(QueryFieldString(OPTIONS_LAYOUT_TABLE, row->UserValue, 1));
}

void SetNavigation(bool on)
{
    if (CSmoothScrollListBox* list = OptionsList()) {
        list->NavigationEnabled = on;
    }
}

// A notice of text key K under the list, shown from the next frame on for two seconds.
void ShowNotice(CGuiPanel* panel, const wChar* key)
{
    panel->GetSpriteHolder(L"SPR_HINT_BACKGROUND")->SetPosition(qeFloat2(240.0f, 660.0f));
    CLabel* label = panel->GetLabel(L"LAB_HINT_SAVED");
    label->SetPosition(qeFloat2(240.0f, 680.0f));
    label->SetText(GetTextPtrByKeyname(&MainTextList, key));
    OptionsNoticeTimer = NOTICE_SECONDS;
    OptionsNoticeCount++;
}

// The key was refused: the notice names the binding that already holds it.
void ShowConflictNotice(CGuiPanel* panel, const OptionKeyBind* holder)
{
    panel->GetSpriteHolder(L"SPR_HINT_BACKGROUND")->SetPosition(qeFloat2(240.0f, 660.0f));
    CLabel* label = panel->GetLabel(L"LAB_HINT_SAVED");
    label->SetPosition(qeFloat2(240.0f, 660.0f));
    wChar notice[NOTICE_TEXT_CAPACITY] = { 0 };
    if (GetTextByKeyname(&MainTextList, notice, NOTICE_TEXT_CAPACITY, L"TIP_CONFLICTEDOPTION") != 0) {
        LogMessage(L"Error! GetTextFromTextListByKeyName GetTextByKeyname base:%d KN <%s>", 0, L"TIP_CONFLICTEDOPTION");
    }
    const int row = GetFieldId(OPTIONS_LAYOUT_TABLE, holder->m_keyName);
    if (row >= 0) {
        wChar caption[CONFLICT_CAPTION_CAPACITY] = { 0 };
        const wChar* key = QueryFieldString(OPTIONS_LAYOUT_TABLE, row, 2);
        if (!key[0]) {
            LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, key);
        } else if (GetTextByKeyname(&MainTextList, caption, CONFLICT_CAPTION_CAPACITY, key) != 0) {
            LogMessage(L"Error! GetTextFromTextListByKeyName GetTextByKeyname base:%d KN <%s>", 0, key);
        }
        SetTextToken(&GameGlobal.TextTokens, L"[CONFLICTEDOPTION]", caption);
    }
    ExpandTextTokens(notice, NOTICE_TEXT_CAPACITY);
    label->SetText(notice);
    OptionsNoticeTimer = NOTICE_SECONDS;
    OptionsNoticeCount++;
}

void FinishCapture(ListRow* row, const OptionKeyBind* binding)
{
    KeybindCaptureActive = false;
    wChar name[KEY_NAME_CAPACITY];
    KeyNameOf(binding, name);
    SetCellText(row, 1, name);
    KeybindCaptureRow = -1;
    if (row) {
        row->Counter = 0;
    }
    SetNavigation(true);
}

/*
================
UpdateKeyCapture

Escape, the back action and Cancel end the capture and keep the old key; the left and
right mouse buttons are passed over (they click the menu); every other input offered
is tried. A key that a binding of one of this binding's conflict groups holds is refused
and named in the notice.
================
*/
void UpdateKeyCapture(CGuiPanel* panel)
{
    if (KeybindCaptureRow == -1) {
        return;
    }
    ListRow* row = Line(KeybindCaptureRow);
    OptionKeyBind* binding = LineBinding(row);
    if (!binding || binding->GetKeybind(InputMethod()) == -1) {
        if (!row) {
            // The line is gone (the list was rebuilt): nothing can be captured for it.
            KeybindCaptureActive = false;
            KeybindCaptureRow = -1;
            SetNavigation(true);
        }
        return;
    }
    const int code = Input.lastActiveCode;
    if (GetActionState(KEY_UI_BACK, ACTION_PRESSED, nullptr) || panel->GetButton(L"BTN_CANCEL")->Clicked ||
        code == INPUT_CODE_ESCAPE) {
        SetActionState(KEY_UI_BACK, ACTION_PRESSED, 0.0f);
        FinishCapture(row, binding);
        return;
    }
    if (code < 0 || code == INPUT_CODE_LEFT_MOUSE || code == INPUT_CODE_RIGHT_MOUSE) {
        return;
    }
    OptionDataContainer& options = QEngine->Options;
    if (const OptionKeyBind* holder = options.SetKeybindChecked(binding, code)) {
        ShowConflictNotice(panel, holder);
    } else {
        binding->m_changed = true;
        options.ClearActionInputs();
    }
    FinishCapture(row, binding);
}

// A click on a line of the controls tab starts or ends waiting for its key.
void UpdateKeybindClick()
{
    CSmoothScrollListBox* list = OptionsList();
    if (!list || !list->Clicked) {
        return;
    }
    ListRow* row = Line(list->SelectedIndex);
    if (!row || !row->Selectable) {
        return;
    }
    OptionKeyBind* binding = LineBinding(row);
    if (!binding) {
        // Only key-binding lines are captured: a capture never waits for a binding that does not exist.
        return;
    }
    row->Counter = row->Counter ? 0 : 1;
    if (row->Counter) {
        wChar text[CELL_TEXT_CAPACITY];
        FormatString(text, CELL_TEXT_CAPACITY, L"%s", GetTextPtrByKeyname(&MainTextList, L"NEW_KEYBIND"));
        SetCellText(row, 1, text);
        KeybindCaptureActive = true;
        KeybindCaptureRow = list->SelectedIndex;
        SetNavigation(false);
    } else {
        wChar name[KEY_NAME_CAPACITY];
        KeyNameOf(binding, name);
        if (name[0]) {
            SetCellText(row, 1, name);
        }
    }
}

// A tab switched on this frame: selecting a tab marks every button of the group changed,
// the one switched on is also checked.
bool TabSwitchedOn(CGuiPanel* panel)
{
    for (const OptionsTab& tab : Tabs) {
        const CRadioButton* radio = panel->GetRadioButton(tab.Radio);
        if (radio->Changed && radio->Checked) {
            return true;
        }
    }
    return false;
}

/*
================
AppendLine

A list line: the caption in cell 0 (drawn 15 units higher when it wraps to exactly two
lines of the measuring label), the value text in cell 1, the table row as its user value.
================
*/
int32_t AppendLine(CGuiPanel* panel, int row, bool title, const wChar* value)
{
    const int32_t line = OptionRows->AddLine(!title, title);
    ListRow* listRow = Line(line);
    if (!listRow) {
        return -1;
    }
    listRow->UserValue = row;
    listRow->RolloverEnabled = !title;
    listRow->Counter = 0;
    wChar caption[CELL_TEXT_CAPACITY];
    RowCaption(row, caption, CELL_TEXT_CAPACITY);
    CLabel* measure = panel->GetLabel(L"LAB_TESTLABEL");
    measure->SetText(caption);
    const float offset = measure->GetTextRows() == 2 ? -15.0f : 0.0f;
    for (int c = 0; c < 2; c++) {
        ListCell* cell = AddListCell(listRow);
        cell->Color[0] = cell->Color[1] = cell->Color[2] = cell->Color[3] = 1.0f;
        cell->Scale[0] = cell->Scale[1] = 1.0f;
        cell->Offset = qeFloat2(0.0f, c == 0 ? offset : 0.0f);
    }
    SetCellText(listRow, 0, caption);
    SetCellText(listRow, 1, value);
    return line;
}

}   // namespace

static void RetakeOptionsControls();

void InitOptionsPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        LogMessage(L"Error! InitOptionsPanel: panel %d is not loaded", OPTIONS_PANEL);
        return;
    }
    delete OptionRows;
    OptionRows = new OptionRowManager(panel, panel->GetSmoothScrollListBox(L"LSB_OPTIONS"));
    OptionRows->CreatePooledRows(POOLED_SLIDERS, POOLED_CHOICES, POOLED_CHECKS, POOLED_KEYBINDS);
    panel->HoldControls(RetakeOptionsControls);   // a reload makes the rows again on the new controls
}

// After a reload of the panel from its file: the rows are made again on the new controls
// (the old ones went with the reload) and an open menu lists its tab again.
static void RetakeOptionsControls()
{
    const int32_t tab = BuiltTab;
    InitOptionsPanel();
    CGuiPanel* panel = Panel();
    if (!panel || !panel->Visible) {
        return;
    }
    if (tab >= 0) {
        panel->SelectRadioButton(Tabs[tab].Radio);
    }
    BuildOptionsList();
}

void ReleaseOptionsPanel()
{
    delete OptionRows;
    OptionRows = nullptr;
}

void ShowOptionsPanel()
{
    ShowPanel(OPTIONS_PANEL);
    CGuiPanel* panel = Panel();
    if (!panel) {
        return;
    }
    panel->SelectRadioButton(L"RBT_CONFIG");
    OptionsNoticeTimer = 0.0f;
    panel->GetSpriteHolder(L"SPR_HINT_BACKGROUND")->SetVisible(false);
    panel->GetLabel(L"LAB_HINT_SAVED")->Show(false);
    BuildOptionsList();
}

/*
================
BuildOptionsList

One line per row of the layout table in the selected tab, in table order: a title, or
an option of the container that the game shows (a key binding also needs a key for the
current input method). The i-th choice, check and slider line of the tab drives the
control set i of its kind.
================
*/
void BuildOptionsList()
{
    CGuiPanel* panel = Panel();
    if (!panel || !OptionRows || !QEngine) {
        return;
    }
    OptionRows->HideAndDeleteRows();
    const wChar* category = nullptr;
    BuiltTab = -1;
    for (int32_t t = 0; t < (int32_t)(sizeof(Tabs) / sizeof(Tabs[0])); t++) {
        if (panel->GetRadioButton(Tabs[t].Radio)->Checked) {
            category = Tabs[t].Category;
            BuiltTab = t;
            break;
        }
    }
    OptionDataContainer& options = QEngine->Options;
    const int method = InputMethod();
    OptionRows->InputMethod = method;
    int32_t choices = 0, checks = 0, sliders = 0;
    int32_t firstLine = 0;
    const int rows = GetBaseRowCount(OPTIONS_LAYOUT_TABLE);
    for (int r = 0; r < rows; r++) {
        if (category && !CompareWchar(QueryFieldString(OPTIONS_LAYOUT_TABLE, r, 3), category)) {
            continue;
        }
        const wChar* kind = QueryFieldString(OPTIONS_LAYOUT_TABLE, r, 4);
        const wChar* key = QueryFieldString(OPTIONS_LAYOUT_TABLE, r, 1);
        OptionRowLine line;
        line.Manager = OptionRows;
        if (CompareWchar(kind, L"TITLE")) {
            AppendLine(panel, r, true, L"");
            if (r == 0) {
                firstLine = 1;
            }
        } else if (CompareWchar(kind, L"KEYBIND")) {
            OptionKeyBind* binding = options.FindKeybind(key);
            if (!Visible(binding) || binding->GetKeybind(method) == -1) {
                continue;
            }
            wChar name[KEY_NAME_CAPACITY];
            KeyNameOf(binding, name);
            AppendLine(panel, r, false, name);
        } else if (CompareWchar(kind, L"CHOICE")) {
            OptionChoice* option = options.FindChoiceOption(key);
            if (!Visible(option)) {
                continue;
            }
            line.LineIndex = AppendLine(panel, r, false, L"");
            OptionChoiceRow* row = new OptionChoiceRow(choices++);
            OptionRows->ChoiceRows.Add(row);
            row->Bind(panel, option, line, L"");
            row->Show(true);
        } else if (CompareWchar(kind, L"CHECKBOX")) {
            OptionCheck* option = options.FindCheckOption(key);
            if (!Visible(option)) {
                continue;
            }
            line.LineIndex = AppendLine(panel, r, false, L"");
            OptionCheckRow* row = new OptionCheckRow(checks++);
            OptionRows->CheckRows.Add(row);
            row->Bind(panel, option, line, L"");
            row->Show(true);
        } else if (CompareWchar(kind, L"SLIDER")) {
            OptionSlider* option = options.FindSliderOption(key);
            if (!Visible(option)) {
                continue;
            }
            line.LineIndex = AppendLine(panel, r, false, L"");
            OptionSliderRow* row = new OptionSliderRow(sliders++);
            OptionRows->SliderRows.Add(row);
            row->Bind(panel, option, line, L"");
            row->Show(true);
        }
    }
    if (CSmoothScrollListBox* list = OptionsList()) {
        list->SelectedIndex = firstLine;       // so that the search for a selectable line goes forward
        list->SetSelectedIndex(firstLine);
    }
}

void UpdateOptionsPanel()
{
    if (!IsPanelVisible(OPTIONS_PANEL) || !QEngine) {
        return;
    }
    CGuiPanel* panel = Panel();
    CSpriteHolder* noticeBackground = panel->GetSpriteHolder(L"SPR_HINT_BACKGROUND");
    CLabel* notice = panel->GetLabel(L"LAB_HINT_SAVED");
    if (OptionsNoticeTimer > 0.0f) {
        OptionsNoticeTimer -= QEngine->RealFrameDelta;
        noticeBackground->SetVisible(true);
        notice->Show(true);
    } else {
        noticeBackground->SetVisible(false);
        notice->Show(false);
    }
    if (panel->GetRadioButton(L"RBT_CONFIG")->Checked) {
        if (KeybindCaptureActive) {
            UpdateKeyCapture(panel);
            return;
        }
        UpdateKeybindClick();
    }
    OptionDataContainer& options = QEngine->Options;
    if (GetActionState(KEY_UI_BACK, ACTION_PRESSED, nullptr) || panel->GetButton(L"BTN_CANCEL")->Clicked) {
        SetActionState(KEY_UI_BACK, ACTION_PRESSED, 0.0f);
        HidePanel(OPTIONS_PANEL);
        ShowMainMenuPanel(false);
        return;
    }
    // The notice says "saved" only when the file was written; otherwise it tells the
    // player that the previous file is kept (the options still apply to this session).
    if (panel->GetButton(L"BTN_APPLY")->Clicked) {
        options.ApplySettings(false);
        const bool saved = options.SaveOptionConfig();
        ShowNotice(panel, saved ? L"HINT_SaveOptions" : L"HINT_SaveOptionsFailed");
    }
    if (panel->GetButton(L"BTN_DEFAULT")->Clicked) {
        options.RestoreDefaultKeybinds();
        const bool saved = options.SaveOptionConfig();
        BuildOptionsList();
        ShowNotice(panel, saved ? L"HINT_SetDefaultControls" : L"HINT_SaveOptionsFailed");
    }
    if (!OptionRows) {
        return;
    }
    for (uint32_t i = 0; i < OptionRows->CheckRows.ElementNum(); i++) {
        OptionRows->CheckRows[i]->Update();
    }
    if (TabSwitchedOn(panel)) {
        BuildOptionsList();
    }
    for (uint32_t i = 0; i < OptionRows->ChoiceRows.ElementNum(); i++) {
        OptionRows->ChoiceRows[i]->Update();
    }
    for (uint32_t i = 0; i < OptionRows->SliderRows.ElementNum(); i++) {
        OptionRows->SliderRows[i]->Update();
    }
}
