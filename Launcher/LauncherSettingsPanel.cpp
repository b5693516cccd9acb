#include "Launcher/LauncherSettingsPanel.h"
#include "Launcher/LauncherControls.h"
#include "Launcher/LauncherMain.h"
#include "Launcher/LauncherMainPanel.h"
#include "Launcher/QE_PanelButtonList.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_InputActions.h"
#include "Engine/QE_Options.h"
#include "Engine/QE_RenderDevice.h"

#include <cstring>

int LauncherSettingsCategory = 0;

static const int KEY_REVERT = 21;
static const int KEY_APPLY = 24;
static const int KEY_UI_BACK = 61;
static const int VISIBLE_LAUNCHER = 0;
static const int VISIBLE_ALL = 2;

static bool VisibleInLauncher(const OptionBaseClass* option)
{
    return option->m_visibleOnPanel == VISIBLE_LAUNCHER || option->m_visibleOnPanel == VISIBLE_ALL;
}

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
        memcpy(binding->m_keyBinding, binding->m_oldKeyBinding, sizeof(binding->m_keyBinding));
        binding->m_changed = false;
    }
}

bool ApplyLauncherOptions(OptionDataContainer& options)
{
    options.ApplySettings(false);
    DiscardLauncherOptionChanges(options);     // nothing is pending any more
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
    OptionDataContainer* defaults = new OptionDataContainer();
    defaults->LoadGameConfigurationDefault(true);
    for (uint32_t i = 0; i < options.m_choiceOptions.ElementNum(); i++) {
        OptionChoice* choice = options.m_choiceOptions[i];
        const OptionChoice* shipped = defaults->FindChoiceOption(choice->m_keyName);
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
    RenderDevice* device = GetRenderDevice();
    if (!device) {
        return true;
    }
    choice->ClearKeyNames();
    for (int i = 0; i < device->ResolutionCount; i++) {
        OptionName* name = choice->m_keyNames.AddNew();
        copywchar(device->ResolutionTexts[i], OPTION_NAME_CAPACITY, name->Text);
        if (device->Resolutions[i].Width == width && device->Resolutions[i].Height == height) {
            choice->m_selectedIndex = i;
            choice->m_oldSelectedIndex = i;
        }
    }
    return true;
}

// The option rows (choice, key binding, slider, check and title rows in the list box)
// come with the front end's option-row manager; until then the panel offers the
// category tabs and the three commands on the options as they are.
void CreateOptionElements()
{
    if (LauncherSettingsCategory < 0 || LauncherSettingsCategory > 3) {
        LogMessage(L"Error, void CreateOptionElements(), category with index <%d> not implemented",
                   LauncherSettingsCategory);
    }
}

void RefreshLauncherSettingsHotkeys()
{
}

void ReleaseLauncherSettingsRows()
{
}

void InitLAUNCHERSettingsPanel()
{
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_SETTINGS);
    if (!panel) {
        LogMessage(L"Error!! InitLAUNCHERSettingsPanel: no panel %d", LAUNCHER_PANEL_SETTINGS);
        return;
    }
    HideAllPanelControls(panel);
    for (uint32_t i = 0; i < panel->ListBox.ElementNum(); i++) {
        if (CompareWchar(panel->ListBox[i]->KeyName, L"LSB_OPTIONS")) {
            panel->ListBox[i]->Visible = true;
        }
    }
    for (const wChar* name : { L"BTN_APPLYOPT", L"BTN_REVERTOPT", L"BTN_EXIT_OPT" }) {
        if (CButton* button = FindLauncherButton(panel, name)) {
            button->SetVisible(true);
        }
    }
    for (uint32_t i = 0; i < panel->SpriteHolder.ElementNum(); i++) {
        if (CompareWchar(panel->SpriteHolder[i]->KeyName, L"SPR_BACKGROUND")) {
            panel->SpriteHolder[i]->Visible = true;
        }
    }
    for (uint32_t i = 0; i < panel->RadioButton.ElementNum(); i++) {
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

void UpdateLauncherSettingsPanel()
{
    if (!IsPanelVisible(LAUNCHER_PANEL_SETTINGS) || !QEngine) {
        return;
    }
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_SETTINGS);
    OptionDataContainer& options = QEngine->Options;
    // The choice rows update the resolution choice; applying takes whatever it holds.
    static const wChar* tabs[3] = { L"RBT_CONFIG", L"RBT_INTERFACE", L"RBT_VIDEO" };
    bool tabClicked = false;
    int category = 3;
    for (int t = 0; t < 3; t++) {
        if (RadioClicked(panel, tabs[t])) {
            tabClicked = true;
            category = t;
            break;
        }
    }
    if (!tabClicked && RadioClicked(panel, L"RBT_CONTROLS")) {
        tabClicked = true;
    }
    if (tabClicked) {
        LauncherSettingsCategory = category;
        CreateOptionElements();
    }
    // A key capture by a key-binding row blocks the three commands; no row captures yet.
    const bool capturing = false;
    const bool back = GetActionState(KEY_UI_BACK, 1, nullptr);
    if ((back || WasClicked(FindLauncherButton(panel, L"BTN_EXIT_OPT"))) && !capturing) {
        DiscardLauncherOptionChanges(options);
        options.SaveOptionConfig();
        LeaveSettingsPanel();
    }
    SetActionState(KEY_UI_BACK, 1, 0.0f);
    if ((GetActionState(KEY_APPLY, 1, nullptr) || WasClicked(FindLauncherButton(panel, L"BTN_APPLYOPT"))) && !capturing) {
        ApplyLauncherOptions(options);
        RefreshLauncherSettingsHotkeys();
        LeaveSettingsPanel();
    }
    if ((GetActionState(KEY_REVERT, 1, nullptr) || WasClicked(FindLauncherButton(panel, L"BTN_REVERTOPT"))) && !capturing) {
        RevertLauncherOptions(options);
        RefreshLauncherSettingsHotkeys();
    }
}
