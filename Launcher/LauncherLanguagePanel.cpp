#include "LauncherLanguagePanel.h"
#include "LauncherControls.h"
#include "LauncherMain.h"
#include "LauncherMainPanel.h"
#include "LauncherSettingsPanel.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Font.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_InputActions.h"
#include "QE_Options.h"
#include "QE_TextList.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"

#include <mutex>

QE_PanelButtonList  LanguagePanelButtonList;
CContainer<int32_t> LanguageButtonIds(16, 16);

static const wChar ModTexts[] = L"Data\\Texts\\mod\\misc.txt";
static const int   LANGUAGE_KEY_CAPACITY = 32;

static const wChar* LanguageKey(int row)
{
    const wChar* key = GetFieldString(LANGUAGE_TABLE, 2, row);
    if (!key || !key[0]) {
        LogMessage(L"Error! GetFieldString: Field: %s %d %d", L"Languages", 2, row);
        return nullptr;
    }
    return key;
}

// The caption key goes to every text sprite of the button, so that a language switch
// re-reads the caption with the panel's other texts.
static void SetCaptionKey(CButton* button, const wChar* key)
{
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
        const CSprite* sprite = GetSprite(*button->SpriteIds[i]);
        if (sprite && sprite->Kind == SpriteKindText) {
            if (GuiTextEntry* entry = GetTextEntry(sprite->TextEntry)) {
                copywchar(key, LANGUAGE_KEY_CAPACITY, entry->KeyName);
            }
        }
    }
}

/*
================
InitLanguagePanel

The panel file holds one language button, BTN_LANG_0; every further row of the
language table gets a clone of it named after its row. They are laid out in two columns
from (127, 134), left then right. The last row, the mods' language, is offered only
while mod texts exist.
================
*/
void InitLanguagePanel()
{
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_LANGUAGE);
    if (!panel) {
        LogMessage(L"Error!! InitLanguagePanel: no panel %d", LAUNCHER_PANEL_LANGUAGE);
        return;
    }
    const int rows = GetBaseRowCount(LANGUAGE_TABLE);
    qeFloat2 position(0.0f, 86.0f);
    bool leftColumn = true;
    for (int row = 0; row < rows; row++) {
        wChar name[GUI_KEYNAME_CAPACITY];
        FormatString(name, L"BTN_LANG_%d", row);
        CButton* button = nullptr;
        if (row == 0) {
            button = panel->GetButton(L"BTN_LANG_0");
        } else {
            button = panel->GetButton(panel->CloneButton(L"BTN_LANG_0"));
            copywchar(name, GUI_KEYNAME_CAPACITY, button->KeyName);
        }
        if (row == rows - 1) {
            const bool modTexts = FileExists(ModTexts);
            button->ShowButton(modTexts);
            if (!modTexts) {
                break;
            }
        }
        LanguageButtonIds.Add(new int32_t(panel->GetButtonId(name)));
        wChar caption[LANGUAGE_KEY_CAPACITY] = { 0 };
        const wChar* key = LanguageKey(row);
        if (!key) {
            LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, L"");
        } else {
            if (GetTextByKeyname(&MainTextList, caption, LANGUAGE_KEY_CAPACITY, key) != 0) {
                LogMessage(L"Error! GetTextFromTextListByKeyName GetTextByKeyname base:%d KN <%s>", 0, key);
            }
            SetCaptionKey(button, key);
        }
        button->SetText(caption);
        if (leftColumn) {
            position = qeFloat2(127.0f, position.y + 48.0f);
        } else {
            position.x = 421.0f;
        }
        leftColumn = !leftColumn;
        button->SetPosition(position);
        LanguagePanelButtonList.AddButton(button);
    }
    panel->RebuildDrawList();
    if (CButton* exitButton = FindLauncherButton(panel, L"BTN_EXIT")) {
        LanguagePanelButtonList.AddButton(exitButton);
    }
}

void ShowLanguagePanel()
{
    ShowLauncherPanel(LAUNCHER_PANEL_LANGUAGE);
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_LANGUAGE);
    const int rows = GetBaseRowCount(LANGUAGE_TABLE);
    if (panel && rows > 0) {
        wChar name[64];
        FormatString(name, L"BTN_LANG_%d", rows - 1);
        if (CButton* button = FindLauncherButton(panel, name)) {
            button->ShowButton(FileExists(ModTexts));
        }
    }
}

bool ChooseLauncherLanguage(int row)
{
    if (!QEngine) {
        return false;
    }
    OptionChoice* option = QEngine->Options.FindChoiceOption(L"CHO_LANGUAGE");
    const wChar* key = LanguageKey(row);
    if (!option || !key) {
        LogMessage(L"Error! ChooseLauncherLanguage: no language option or no key for row %d", row);
        return false;
    }
    if (!option->SelectOption(key)) {
        return false;
    }
    QEngine->Options.ApplySettings(false);
    if (!QEngine->Options.SaveOptionConfig()) {
        LogMessage(L"Error! The game configuration could not be written");
        return false;
    }
    // The fonts of the new language, then every launcher panel's captions in it.
    ReleaseFonts();
    if (CreateFonts() != 0) {
        // The captions are still refreshed: font 0 draws them, so the player sees the choice.
        LogMessage(L"Error! The fonts of language %d did not load; the captions show font 0", (int)QEngine->gameLanguage);
    }
    for (int id = LAUNCHER_PANEL_MAIN; id <= LAUNCHER_PANEL_LANGUAGE; id++) {
        if (CGuiPanel* panel = GetPanelById(id)) {
            panel->RefreshTexts();
        }
    }
    RefreshLauncherSettingsHotkeys();
    return true;
}

void UpdateLanguagePanel()
{
    if (!IsPanelVisible(LAUNCHER_PANEL_LANGUAGE)) {
        return;
    }
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_LANGUAGE);
    LanguagePanelButtonList.Update();
    CButton* exitButton = FindLauncherButton(panel, L"BTN_EXIT");
    if (GetActionState(KEY_UI_BACK, 1, nullptr)) {
        // The back action is a click of BTN_EXIT: a disabled button stays unclicked and
        // the button's click script runs.
        if (exitButton) {
            exitButton->Click();
        }
        SetActionState(KEY_UI_BACK, 1, 0.0f);
    }
    if (WasClicked(exitButton)) {
        HidePanel(LAUNCHER_PANEL_LANGUAGE);
        ShowLauncherMainPanel();
    }
    for (uint32_t i = 0; i < LanguageButtonIds.ElementNum(); i++) {
        const int index = *LanguageButtonIds[i];
        if (index >= 0 && (uint32_t)index < panel->Button.ElementNum() && panel->Button[(uint32_t)index]->Clicked) {
            ChooseLauncherLanguage((int)i);
            return;
        }
    }
}

void ReleaseLanguagePanel()
{
    LanguagePanelButtonList.Clear();
    LanguageButtonIds.DeleteAllPointers();
}
