/*
 * Builds the option rows of the launcher's settings panel, runs the panel each frame and carries
 * out its exit, apply and revert commands. InitLAUNCHERSettingsPanel has to come first, because it
 * creates the row manager that the other functions share through LauncherSettingsRows.
 * CreateOptionElements then turns the options table into rows bound to the options in
 * QEngine->Options. In each frame UpdateLauncherSettingsPanel first brings the help line and
 * buttons in line with the input method, then updates the rows, and only after that handles tabs
 * and commands. Three remembered input methods tell it which parts have to be rebuilt, and
 * CapturingKey carries the key-capture state from one frame to the next.
 */
#include "LauncherSettingsPanel.h"
#include "LauncherControls.h"
#include "LauncherMain.h"
#include "LauncherMainPanel.h"
#include "QE_PanelButtonList.h"
#include "QE_EngineGlobal.h"
#include "QE_InputActions.h"
#include "QE_KeyNames.h"
#include "QE_TextList.h"
#include "QE_Options.h"
#include "QE_RenderDevice.h"
#include "QE_ApplySettings.h"
#include "QE_BaseTable.h"
#include "QE_Graph.h"
#include "QE_GUI_SmoothList.h"
#include "QE_GUI_TextLayout.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_TextTokens.h"
#include "OptionRows.h"

#include <cstring>

// Index into CategoryNames. It outlives the rows, so showing the panel again rebuilds the category
// that was open last; only the initialisation sets it back to 0.
int   LauncherSettingsCategory = 0;
wChar LauncherHotkeyText[HOTKEY_TEXT_CAPACITY] = {};

// The input method for which the help line, the buttons and the rows were last built. They are
// kept apart because each part is refreshed at a different point of the frame. The start value -1
// equals none of the methods handled here (0, 1 and 2), so the first comparison triggers a build.
static int HotkeysBuiltForMethod = -1;
static int ButtonsShownForMethod = -1;
static int RowsBuiltForMethod = -1;

OptionRowManager* LauncherSettingsRows = nullptr;
static bool   CapturingKey = false;            // a key-binding row waited for a key at the end of the last frame
static double NoticeTime = 0.0;                // the root's clock when the last notice was shown
static CGraph NoticeFade;                      // the notice's opacity over the seconds since it was shown

// Columns read from this table: 1 holds the option's key, 2 the text key of its caption, 3 the
// category name and 4 the kind of row.
static const int OPTIONS_TABLE = 5;
// Compared with column 3 of the options table, so the spelling has to match the table and the
// order has to match the tab order in UpdateLauncherSettingsPanel.
static const wChar* const CategoryNames[4] = { L"CONTROLS", L"GENERAL", L"VIDEO", L"AUDIO" };

// Action numbers, used both to poll the press and to look up the key name for the help line, so
// the line names the key that really triggers the command.
static const int KEY_REVERT = 21;
static const int KEY_APPLY = 24;
static const int VISIBLE_LAUNCHER = 0;
static const int VISIBLE_ALL = 2;

// Tests the option's panel setting: 0 and 2 pass, every other value keeps the option out of the
// rows and out of a revert.
static bool VisibleInLauncher(const OptionBaseClass* option)
{
    return option->m_visibleOnPanel == VISIBLE_LAUNCHER || option->m_visibleOnPanel == VISIBLE_ALL;
}

// Works on the container alone: nothing is applied to the running program and no row is told, so a
// caller that stays on the panel has to refresh the rows itself. Options of every category are
// covered, including those without a row in the launcher.
void DiscardLauncherOptionChanges(OptionDataContainer& options)
{
    for (uint32_t i = 0; i < options.m_choiceOptions.ElementNum(); i++) {
        OptionChoice* choice = options.m_choiceOptions[i];
        choice->m_selectedIndex = choice->m_oldSelectedIndex;
        choice->m_changed = false;
    }
    for (uint32_t i = 0; i < options.m_checkOptions.ElementNum(); i++) {
        OptionCheck* check = options.m_checkOptions[i];
        check->m_value = check->m_oldValue;
        check->m_changed = false;
    }
    for (uint32_t i = 0; i < options.m_sliderOptions.ElementNum(); i++) {
        OptionSlider* slider = options.m_sliderOptions[i];
        slider->m_value = slider->m_oldValue;
        slider->m_changed = false;
    }
    for (uint32_t i = 0; i < options.m_keyBindOptions.ElementNum(); i++) {
        OptionKeyBind* binding = options.m_keyBindOptions[i];
        // The bindings are arrays and are copied as a block; the other option kinds need just one
        // value.
        memcpy(binding->m_keyBinding, binding->m_oldKeyBinding, sizeof(binding->m_keyBinding));
        binding->m_changed = false;
    }
}

bool ApplyLauncherOptions(OptionDataContainer& options)
{
    // The order matters: the call below copies the m_old values over the current ones, so running
    // it first would throw away the very edits that are to be applied.
    options.ApplySettings(false);
    DiscardLauncherOptionChanges(options);     // nothing is pending any more
    // A failed write is reported through the result, but the settings applied above stay in force
    // for this run.
    if (!options.SaveOptionConfig()) {
        LogMessage(L"Error! The game configuration could not be written");
        return false;
    }
    return true;
}

/*
================
RevertLauncherOptions

The shipped default configuration is read into a container of its own; every option
the launcher shows takes its value from there, and the result is applied (not yet
saved: Apply or Exit decides).
================
*/
void RevertLauncherOptions(OptionDataContainer& options)
{
    // A separate container keeps the defaults away from the live options until they are copied one
    // by one, matched by key name. An option without a counterpart in the defaults keeps its
    // present value.
    OptionDataContainer* defaults = new OptionDataContainer();
    defaults->LoadGameConfigurationDefault(true);
    for (uint32_t i = 0; i < options.m_choiceOptions.ElementNum(); i++) {
        OptionChoice* choice = options.m_choiceOptions[i];
        const OptionChoice* shipped = defaults->FindChoiceOption(choice->m_keyName);
        // The resolution is left out because its index points into the mode list of this machine's
        // device, filled at run time. Entry 3 of the shipped configuration could be a quite
        // different size here.
        if (shipped && VisibleInLauncher(choice) && !CompareWchar(choice->m_keyName, L"CHO_RESOLUTION")) {
            choice->m_selectedIndex = shipped->m_selectedIndex;
        }
    }
    for (uint32_t i = 0; i < options.m_checkOptions.ElementNum(); i++) {
        OptionCheck* check = options.m_checkOptions[i];
        const OptionCheck* shipped = defaults->FindCheckOption(check->m_keyName);
        if (shipped && VisibleInLauncher(check)) {
            check->m_value = shipped->m_value;
        }
    }
    for (uint32_t i = 0; i < options.m_sliderOptions.ElementNum(); i++) {
        OptionSlider* slider = options.m_sliderOptions[i];
        const OptionSlider* shipped = defaults->FindSliderOption(slider->m_keyName);
        if (shipped && VisibleInLauncher(slider)) {
            slider->m_value = shipped->m_value;
        }
    }
    for (uint32_t i = 0; i < options.m_keyBindOptions.ElementNum(); i++) {
        OptionKeyBind* binding = options.m_keyBindOptions[i];
        const OptionKeyBind* shipped = defaults->FindKeybind(binding->m_keyName);
        if (shipped && VisibleInLauncher(binding)) {
            memcpy(binding->m_keyBinding, shipped->m_keyBinding, sizeof(binding->m_keyBinding));
        }
    }
    // Only values were copied out of the defaults, so the container can go before the settings are
    // applied.
    delete defaults;
    options.ApplySettings(false);
}

bool FillLauncherResolutionChoice(OptionDataContainer& options, int width, int height)
{
    OptionChoice* choice = options.FindChoiceOption(L"CHO_RESOLUTION");
    if (!choice) {
        LogMessage(L"Error,void InitLAUNCHERSettingsPanel(),CHO_RESOLUTION does not exist");
        return false;
    }
    // Without a device there are no modes to list. The choice keeps its entries and the result is
    // still true, since only a missing option counts as failure.
    RenderDevice* device = GetRenderDevice();
    if (!device) {
        return true;
    }
    // The old names have to go first, otherwise a second call would append the modes again and the
    // entry numbers would no longer match the mode numbers.
    choice->ClearKeyNames();
    // The sizes behind the entries, for applying the choice.
    static int sizes[RESOLUTION_CAPACITY][2];
    for (int i = 0; i < device->ResolutionCount; i++) {
        sizes[i][0] = device->Resolutions[i].Width;
        sizes[i][1] = device->Resolutions[i].Height;
    }
    // Sizes and names are filled in the same order, so entry i of the choice stands for size i of
    // this list. Sorting or filtering one of them alone would make a choice apply the wrong size.
    SetDisplayResolutionList(sizes, device->ResolutionCount);
    for (int i = 0; i < device->ResolutionCount; i++) {
        OptionName* name = choice->m_keyNames.AddNew();
        copywchar(device->ResolutionTexts[i], OPTION_NAME_CAPACITY, name->Text);
        // With the modes 1280x720, 1920x1080 and 2560x1440 and a current size of 1920x1080, index
        // 1 is selected. Setting the old index as well keeps the match from looking like a pending
        // edit. If two modes share the size the later one wins; if none matches, the selection
        // stays as it was.
        if (device->Resolutions[i].Width == width && device->Resolutions[i].Height == height) {
            choice->m_selectedIndex = i;
            choice->m_oldSelectedIndex = i;
        }
    }
    return true;
}

// A row's caption: the text of the table's caption key, "Error" when there is none.
static void RowCaption(int row, wChar* caption)
{
    // The key is tested before the lookup, so an empty key never reaches the text list. Both an
    // empty key and a failed lookup end in the same placeholder, but only the empty key is logged
    // here.
    const wChar* key = QueryFieldString(OPTIONS_TABLE, row, 2);
    if (!key[0] || GetTextFromTextListByKeyName(caption, OPTION_ROW_TEXT_CAPACITY, key) != 0) {
        if (!key[0]) {
            LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, key);
        }
        copywchar(L"Error", OPTION_ROW_TEXT_CAPACITY, caption);
    }
}

/*
================
CreateOptionElements

One row per line of the options table in the current category, in table order: the
option must exist and be offered in the launcher; a key binding also needs a key for
the current input method.
================
*/
void CreateOptionElements()
{
    OptionRowManager* rows = LauncherSettingsRows;
    if (!rows || !QEngine) {
        return;
    }
    // The old rows go before anything else, so even a category out of range leaves an empty list
    // and not the rows of the previous tab.
    rows->HideAndDeleteRows();
    if (LauncherSettingsCategory < 0 || LauncherSettingsCategory > 3) {
        LogMessage(L"Error, void CreateOptionElements(), category with index <%d> not implemented",
                   LauncherSettingsCategory);
    }
    // A null name for a category out of range makes the loop below end at once; the steps after
    // the loop still run.
    const wChar* category = LauncherSettingsCategory >= 0 && LauncherSettingsCategory <= 3
                                ? CategoryNames[LauncherSettingsCategory]
                                : nullptr;
    OptionDataContainer& options = QEngine->Options;
    const int method = QEngine->InputDeviceKind;
    rows->Category = LauncherSettingsCategory;
    rows->InputMethod = method;
    const int tableRows = GetBaseRowCount(OPTIONS_TABLE);
    for (int row = 0; row < tableRows && category; row++) {
        const wChar* tab = QueryFieldString(OPTIONS_TABLE, row, 3);
        if (!tab[0] || !CompareWchar(tab, category)) {
            continue;
        }
        // Every test that can reject the option comes before AddLine in the branches below, so a
        // skipped option leaves no empty line in the list.
        const wChar* key = QueryFieldString(OPTIONS_TABLE, row, 1);
        const wChar* kind = QueryFieldString(OPTIONS_TABLE, row, 4);
        wChar caption[OPTION_ROW_TEXT_CAPACITY];
        OptionRowLine line;
        line.Manager = rows;
        if (CompareWchar(kind, L"CHOICE")) {
            // Only this branch logs a missing option; the other kinds skip it silently.
            OptionChoice* option = options.FindChoiceOption(key);
            if (!option) {
                LogMessage(L"Error! launcherSettingsPanel_CreateOptionsElements %d <%s>", row, key);
                continue;
            }
            if (!VisibleInLauncher(option)) {
                continue;
            }
            RowCaption(row, caption);
            line.LineIndex = rows->AddLine(true, false);
            // The number handed to the row is the count before it is added, so it equals the row's
            // position in its own array: the first choice row gets 0, the second 1. The other
            // kinds count separately in the same way.
            OptionChoiceRow* choice = new OptionChoiceRow((int32_t)rows->ChoiceRows.ElementNum());
            rows->ChoiceRows.Add(choice);
            // Bind receives the line record, so its LineIndex has to be set by AddLine beforehand.
            // Show then follows the fade of that line, and a line with a fade of zero starts
            // hidden.
            choice->Bind(rows->Panel, option, line, caption);
            choice->Show(line.Fade() > 0.0f);
        } else if (CompareWchar(kind, L"KEYBIND")) {
            OptionKeyBind* binding = options.FindKeybind(key);
            // A negative code means that the option has no key for this input method. The set of
            // rows therefore depends on the method, which is why a change of method rebuilds the
            // list.
            if (!binding || !VisibleInLauncher(binding) || binding->GetKeybind(method) < 0) {
                continue;
            }
            RowCaption(row, caption);
            line.LineIndex = rows->AddLine(true, false);
            OptionKeybindRow* keyRow = new OptionKeybindRow((int32_t)rows->KeybindRows.ElementNum());
            rows->KeybindRows.Add(keyRow);
            keyRow->Bind(rows->Panel, &options, binding, method, line, caption);
            keyRow->Show(line.Fade() > 0.0f);
        } else if (CompareWchar(kind, L"SLIDER")) {
            OptionSlider* option = options.FindSliderOption(key);
            if (!option || !VisibleInLauncher(option)) {
                continue;
            }
            RowCaption(row, caption);
            line.LineIndex = rows->AddLine(true, false);
            OptionSliderRow* slider = new OptionSliderRow((int32_t)rows->SliderRows.ElementNum());
            rows->SliderRows.Add(slider);
            slider->Bind(rows->Panel, option, line, caption);
            slider->Show(line.Fade() > 0.0f);
        } else if (CompareWchar(kind, L"CHECKBOX")) {
            OptionCheck* option = options.FindCheckOption(key);
            if (!option || !VisibleInLauncher(option)) {
                continue;
            }
            RowCaption(row, caption);
            line.LineIndex = rows->AddLine(true, false);
            OptionCheckRow* check = new OptionCheckRow((int32_t)rows->CheckRows.ElementNum());
            rows->CheckRows.Add(check);
            check->Bind(rows->Panel, option, line, caption);
            check->Show(line.Fade() > 0.0f);
        } else if (CompareWchar(kind, L"TITLE")) {
            // Titles have no option behind them, so nothing is looked up and only the caption can
            // go wrong. A kind that matches none of the branches adds no row.
            RowCaption(row, caption);
            line.LineIndex = rows->AddLine(false, true);
            OptionTitleRow* title = new OptionTitleRow((int32_t)rows->TitleRows.ElementNum());
            rows->TitleRows.Add(title);
            title->Bind(rows->Panel, line, caption);
            title->Show(line.Fade() > 0.0f);
        }
    }
    rows->SelectFirstLine();
    // Recorded after the build so that the panel's update does not rebuild the rows again in every
    // frame.
    RowsBuiltForMethod = method;
}

static void AppendText(wChar* text, const wChar* part)
{
    // wcsncat takes the number of characters to add, not the buffer size, and writes the
    // terminator on top of it. With 790 characters present, 800 - 1 - 790 = 9 more fit, which
    // gives 799 and the closing zero. Longer parts are cut without notice.
    const size_t length = wcslen(text);
    if (length < HOTKEY_TEXT_CAPACITY - 1) {
        wcsncat(text, part, HOTKEY_TEXT_CAPACITY - 1 - length);
    }
}

// The name of the key bound to an action for the root's input method; "" when unbound.
static void BoundKeyName(int action, wChar* name)
{
    // Cleared first, so each early way out leaves an empty name and the caller can format it
    // without a check.
    name[0] = 0;
    const wChar* actionName = GetActionName(action);
    const OptionKeyBind* binding = actionName ? QEngine->Options.FindKeybind(actionName) : nullptr;
    if (!binding) {
        return;
    }
    const int method = QEngine->InputDeviceKind;
    const int code = binding->GetKeybind(method);
    if (code >= 0) {
        GetKeyBindingName(name, code, method);
    }
}

/*
================
ComposeHotkeyText

Keyboard and stick: each action's key in brackets in the entry's colour; pad: the
button names, grey when highlighted. Then the caption and four blanks (two without a
caption). Appending stops once the text has 799 characters.
================
*/
const wChar* ComposeHotkeyText(int count, const HotkeyEntry* entries)
{
    // The buffer is reused by the next call, so a caller that wants to keep the text has to copy
    // it, as RefreshLauncherSettingsHotkeys does.
    static wChar text[HOTKEY_TEXT_CAPACITY];
    text[0] = 0;
    const int method = QEngine ? QEngine->InputDeviceKind : 0;
    for (int e = 0; e < count && wcslen(text) < HOTKEY_TEXT_CAPACITY - 1; e++) {
        const HotkeyEntry& entry = entries[e];
        wChar part[128];
        wChar key[KEY_NAME_CAPACITY];
        // For one action whose key is named Enter and whose caption reads Apply, this yields the
        // colour tag, "[Enter] ", the closing tag, then "Apply" and four blanks. The pad branch
        // gives "Enter " without brackets. Any other method adds no key names, only the caption.
        if (method == 0 || method == 2) {
            FormatString(part, L"<%s>", entry.Highlighted ? L"C794f1bff" : L"Cec8d17ff");
            AppendText(text, part);
            for (int a = 0; a < entry.ActionCount; a++) {
                BoundKeyName(entry.Actions[a], key);
                FormatString(part, L"[%s] ", key);
                AppendText(text, part);
            }
            AppendText(text, L"<C>");
        } else if (method == 1) {
            if (entry.Highlighted) {
                AppendText(text, L"<C808080ff>");
            }
            for (int a = 0; a < entry.ActionCount; a++) {
                BoundKeyName(entry.Actions[a], key);
                FormatString(part, L"%s ", key);
                AppendText(text, part);
            }
            if (entry.Highlighted) {
                AppendText(text, L"<C>");
            }
        }
        if (entry.CaptionKey) {
            wChar caption[128];
            // A caption missing from the text list is replaced by its key, so the entry stays
            // recognisable in the help line.
            if (GetTextByKeyname(&MainTextList, caption, 128, entry.CaptionKey) != 0) {
                LogMessage(L"Error! GetTextFromTextListByKeyName GetTextByKeyname base:%d KN <%s>", 0, entry.CaptionKey);
                copywchar(entry.CaptionKey, 128, caption);
            }
            if (entry.Highlighted) {
                AppendText(text, L"<C808080ff>");
            }
            AppendText(text, caption);
            if (entry.Highlighted) {
                AppendText(text, L"<C>");
            }
            AppendText(text, L"    ");
        } else {
            AppendText(text, L"  ");
        }
    }
    return text;
}

// The help line goes to LAB_HOTKEYS with the labels' text setter; the rows' texts are
// refreshed with the option rows.
void RefreshLauncherSettingsHotkeys()
{
    if (!QEngine) {
        return;
    }
    static const HotkeyEntry entries[3] = {
        { { KEY_APPLY, 0 }, 1, L"BTN_APPLY", false },
        { { KEY_REVERT, 0 }, 1, L"BTN_DEFAULT", false },
        { { KEY_UI_BACK, 0 }, 1, L"CON_BACK", false },
    };
    copywchar(ComposeHotkeyText(3, entries), HOTKEY_TEXT_CAPACITY, LauncherHotkeyText);
    // Stored before the panel is looked up, so a missing panel does not cause a new attempt in
    // each frame.
    HotkeysBuiltForMethod = QEngine->InputDeviceKind;
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_SETTINGS);
    if (panel) {
        if (CLabel* hotkeys = FindLauncherLabel(panel, L"LAB_HOTKEYS")) {
            hotkeys->SetText(LauncherHotkeyText);
        }
    }
    if (LauncherSettingsRows) {
        // Key-binding rows show key names too, so they have to follow when the bindings or the
        // input method change.
        LauncherSettingsRows->MarkRowsForRefresh();
    }
}

/*
================
UpdateLauncherSettingsButtons

Keyboard and mouse get the three buttons; pad and stick the help line instead.
================
*/
void UpdateLauncherSettingsButtons()
{
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_SETTINGS);
    // Does its work only when the method changes. Without this test the label would be shown anew
    // in every frame and would keep starting over from its first line.
    if (!panel || !QEngine || QEngine->InputDeviceKind == ButtonsShownForMethod) {
        return;
    }
    const int method = QEngine->InputDeviceKind;
    if (method == 0 || method == 1 || method == 2) {
        const bool buttons = method == 0;
        for (const wChar* name : { L"BTN_EXIT_OPT", L"BTN_REVERTOPT", L"BTN_APPLYOPT" }) {
            if (CButton* button = FindLauncherButton(panel, name)) {
                button->ShowButton(buttons);
            }
        }
        if (CLabel* hotkeys = FindLauncherLabel(panel, L"LAB_HOTKEYS")) {
            hotkeys->Show(!buttons);           // shown again from its first line
        }
    }
    ButtonsShownForMethod = method;
}

void ReleaseLauncherSettingsRows()
{
    delete LauncherSettingsRows;
    // The null pointer makes the row functions return early and a second release harmless.
    // Dropping the points of the fade curve lets the next initialisation add them again.
    LauncherSettingsRows = nullptr;
    NoticeFade.ReleasePoints();
}

void InitLAUNCHERSettingsPanel()
{
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_SETTINGS);
    if (!panel) {
        LogMessage(L"Error!! InitLAUNCHERSettingsPanel: no panel %d", LAUNCHER_PANEL_SETTINGS);
        return;
    }
    CSmoothScrollListBox* listBox = nullptr;
    for (uint32_t i = 0; i < panel->SmoothScrollListBox.ElementNum(); i++) {
        if (CompareWchar(panel->SmoothScrollListBox[i]->KeyName, L"LSB_OPTIONS")) {
            listBox = panel->SmoothScrollListBox[i];
        }
    }
    // A missing list box is only logged. The manager is still created with a null list, which is
    // why UpdateSettingsRows tests ListBox before using it.
    if (!listBox) {
        LogMessage(L"Error!!! GetSmoothScrollListBox <%s> <%s>", L"LSB_OPTIONS", panel->PanelFileName);
    }
    delete LauncherSettingsRows;
    LauncherSettingsRows = new OptionRowManager(panel, listBox);
    // Added only to an empty curve, so a repeated initialisation does not double the points. The
    // notice rises to full opacity within 0.1 s, holds until 3.9 s and is gone at 4.0 s.
    if (NoticeFade.GetPointNum() == 0) {
        NoticeFade.AddPoint(0.0f, 0.0f);
        NoticeFade.AddPoint(0.1f, 1.0f);
        NoticeFade.AddPoint(3.9f, 1.0f);
        NoticeFade.AddPoint(4.0f, 0.0f);
    }
    // Everything is hidden first and then only the list, the three buttons and the background are
    // shown again. The other way round the call would hide these too.
    HideAllPanelControls(panel);
    if (listBox) {
        listBox->Visible = true;
    }
    for (const wChar* name : { L"BTN_APPLYOPT", L"BTN_REVERTOPT", L"BTN_EXIT_OPT" }) {
        if (CButton* button = FindLauncherButton(panel, name)) {
            button->ShowButton(true);
        }
    }
    for (uint32_t i = 0; i < panel->SpriteHolder.ElementNum(); i++) {
        if (CompareWchar(panel->SpriteHolder[i]->KeyName, L"SPR_BACKGROUND")) {
            panel->SpriteHolder[i]->Visible = true;
        }
    }
    for (uint32_t i = 0; i < panel->RadioButton.ElementNum(); i++) {
        // Checks exactly the tab that belongs to category 0, which is set below, and unchecks the
        // rest so that tab and rows agree.
        panel->RadioButton[i]->Checked = CompareWchar(panel->RadioButton[i]->KeyName, L"RBT_CONFIG");
    }
    LauncherSettingsCategory = 0;
    CreateOptionElements();
    RefreshLauncherSettingsHotkeys();
    if (QEngine) {
        FillLauncherResolutionChoice(QEngine->Options, QEngine->ScreenWidth, QEngine->ScreenHeight);
    }
}

void ShowLauncherSettingsPanel()
{
    CreateOptionElements();
    if (CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_SETTINGS)) {
        if (CLabel* notice = FindLauncherLabel(panel, L"LAB_NOTIFICATION")) {
            notice->Show(true);
            // The label is switched on but fully transparent; from here on only its opacity
            // decides whether a notice can be seen.
            notice->SetAlpha(0.0f);
        }
    }
    // The panel has to be visible before the update, which returns at once for a hidden one. The
    // direct call brings help line and buttons up to date without waiting for the next frame.
    ShowLauncherPanel(LAUNCHER_PANEL_SETTINGS);
    UpdateLauncherSettingsPanel();
}

static bool RadioClicked(CGuiPanel* panel, const wChar* name)
{
    for (uint32_t i = 0; i < panel->RadioButton.ElementNum(); i++) {
        CRadioButton* radio = panel->RadioButton[i];
        if (CompareWchar(radio->KeyName, name)) {
            return radio->Clicked;
        }
    }
    return false;
}

static void LeaveSettingsPanel()
{
    HidePanel(LAUNCHER_PANEL_SETTINGS);
    ShowLauncherMainPanel();
}

/*
================
ShowConflictNotice

The key a key-binding row wanted is held by another option: the notice names that
option's caption through the "[CONFLICTEDOPTION]" token and fades in at once.
================
*/
static void ShowConflictNotice(CGuiPanel* panel, const wChar* conflictKey)
{
    wChar notice[OPTION_ROW_TEXT_CAPACITY] = { 0 };
    if (GetTextByKeyname(&MainTextList, notice, OPTION_ROW_TEXT_CAPACITY, L"TIP_CONFLICTEDOPTION") != 0) {
        LogMessage(L"Error! GetTextFromTextListByKeyName GetTextByKeyname base:%d KN <%s>", 0, L"TIP_CONFLICTEDOPTION");
    }
    // The conflict arrives as an option key, but the player should read a caption, so the key is
    // traced back to its table row and from there to the text. If the caption has no text, its key
    // is used instead.
    const int row = GetFieldIdByColumn(OPTIONS_TABLE, 1, conflictKey);
    if (row < 0) {
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", conflictKey, 1, L"OptionRows");
    } else {
        wChar caption[32] = { 0 };
        const wChar* key = QueryFieldString(OPTIONS_TABLE, row, 2);
        if (GetTextFromTextListByKeyName(caption, 32, key) != 0) {
            copywchar(key, 32, caption);
        }
        SetTextToken(&GameGlobal.TextTokens, L"[CONFLICTEDOPTION]", caption);
    }
    // Has to follow SetTextToken, since the expansion puts in the value the token holds at this
    // moment.
    ExpandTextTokens(notice, OPTION_ROW_TEXT_CAPACITY);
    if (CLabel* label = FindLauncherLabel(panel, L"LAB_NOTIFICATION")) {
        label->SetText(notice);
        label->SetAlpha(1.0f);
    }
    // Restarts the fade: the panel's update takes the opacity from the time passed since this
    // moment, so a second conflict during a running notice shows for the full four seconds again.
    NoticeTime = QEngine->RunTime;
}

// The option rows' per-frame step; true when a key-binding row waits for a key.
static bool UpdateSettingsRows(CGuiPanel* panel, OptionDataContainer& options)
{
    OptionRowManager* rows = LauncherSettingsRows;
    if (!rows) {
        return false;
    }
    for (uint32_t i = 0; i < rows->ChoiceRows.ElementNum(); i++) {
        rows->ChoiceRows[i]->Update();
    }
    // A changed resolution is applied even where the configuration keeps the resolution.
    if (const OptionChoice* resolution = options.FindChoiceOption(L"CHO_RESOLUTION")) {
        if (resolution->m_changed) {
            QEngine->ResolutionLocked = 0;
        }
    }
    for (uint32_t i = 0; i < rows->CheckRows.ElementNum(); i++) {
        rows->CheckRows[i]->Update();
    }
    bool capturing = false;
    for (uint32_t i = 0; i < rows->KeybindRows.ElementNum(); i++) {
        OptionKeybindRow* row = rows->KeybindRows[i];
        row->Update();
        wChar conflict[OPTION_NAME_CAPACITY];
        if (row->TakeConflict(conflict)) {
            ShowConflictNotice(panel, conflict);
        }
        // Read after the row's update and combined over all rows, so one waiting row is enough.
        // The update itself stands outside the condition and runs for every row.
        capturing = capturing || row->Capturing;
    }
    for (uint32_t i = 0; i < rows->SliderRows.ElementNum(); i++) {
        rows->SliderRows[i]->Update();
    }
    for (uint32_t i = 0; i < rows->TitleRows.ElementNum(); i++) {
        rows->TitleRows[i]->Update();
    }
    // While a key is awaited the list's own keys stay still, so the key goes to the binding.
    if (rows->ListBox) {
        // Set anew in every frame, so navigation returns by itself once the capture has ended.
        rows->ListBox->NavigationEnabled = !capturing;
    }
    return capturing;
}

void UpdateLauncherSettingsPanel()
{
    if (!IsPanelVisible(LAUNCHER_PANEL_SETTINGS) || !QEngine) {
        return;
    }
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_SETTINGS);
    OptionDataContainer& options = QEngine->Options;
    if (QEngine->InputDeviceKind != HotkeysBuiltForMethod) {
        RefreshLauncherSettingsHotkeys();
    }
    UpdateLauncherSettingsButtons();
    const bool capturingNow = UpdateSettingsRows(panel, options);
    static const wChar* tabs[3] = { L"RBT_CONFIG", L"RBT_INTERFACE", L"RBT_VIDEO" };
    bool tabClicked = false;
    // Starts at the audio tab: the loop overwrites it with 0 to 2 for the first three tabs, and
    // the fourth needs only its click noted. A click on RBT_VIDEO gives 2, which is VIDEO in
    // CategoryNames.
    int category = 3;
    for (int t = 0; t < 3; t++) {
        if (RadioClicked(panel, tabs[t])) {
            tabClicked = true;
            category = t;
            break;
        }
    }
    if (!tabClicked && RadioClicked(panel, L"RBT_AUDIO")) {
        tabClicked = true;
    }
    if (tabClicked) {
        LauncherSettingsCategory = category;
        CreateOptionElements();
    }
    // Comes after the tab handling, because a rebuild there already stores the current method and
    // spares a second one here.
    if (QEngine->InputDeviceKind != RowsBuiltForMethod) {
        CreateOptionElements();
    }
    // A back press that ends a key capture must not also leave the panel: the capture of
    // the previous frame decides, and the press is consumed either way.
    const bool back = GetActionState(KEY_UI_BACK, 1, nullptr);
    if ((back || WasClicked(FindLauncherButton(panel, L"BTN_EXIT_OPT"))) && !CapturingKey) {
        // Pending edits are dropped before the save, so the file never receives values the player
        // did not apply.
        DiscardLauncherOptionChanges(options);
        options.SaveOptionConfig();
        LeaveSettingsPanel();
    }
    SetActionState(KEY_UI_BACK, 1, 0.0f);
    if ((GetActionState(KEY_APPLY, 1, nullptr) || WasClicked(FindLauncherButton(panel, L"BTN_APPLYOPT"))) && !CapturingKey) {
        ApplyLauncherOptions(options);
        // New bindings may have changed the keys named in the help line, so it is composed again
        // before the panel closes. The panel closes even if the file could not be written.
        RefreshLauncherSettingsHotkeys();
        LeaveSettingsPanel();
    }
    if ((GetActionState(KEY_REVERT, 1, nullptr) || WasClicked(FindLauncherButton(panel, L"BTN_REVERTOPT"))) && !CapturingKey) {
        RevertLauncherOptions(options);
        // The panel stays open after a revert, so the rows have to be marked to show the restored
        // values.
        RefreshLauncherSettingsHotkeys();
    }
    // Stored only after the commands have been tested. If a row waits in frame 1 and the back key
    // ends the capture in frame 2, capturingNow is already false there, but CapturingKey is still
    // true and blocks the exit. From frame 3 on the back key works again.
    CapturingKey = capturingNow;
    if (CLabel* notice = FindLauncherLabel(panel, L"LAB_NOTIFICATION")) {
        notice->SetAlpha(NoticeFade.GetValue((float)(QEngine->RunTime - NoticeTime)));
    }
}
