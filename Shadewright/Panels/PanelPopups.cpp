#include "PanelPopups.h"
#include "PanelStandIns.h"
#include "ShadewrightState.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Input.h"
#include "QE_Log.h"

#include <windows.h>
#include <cwchar>
#include <cwctype>

static EditorPopupState     Popup;
static EditorCaptionRequest Caption;
static bool                 CaptionReady = false;

EditorPopupState& GetEditorPopup()
{
    return Popup;
}

EditorCaptionRequest& GetEditorCaptionRequest()
{
    return Caption;
}

static const wChar* EntryKey(int i)
{
    static const wChar* const keys[6] = { L"BTN_ENTRY_0", L"BTN_ENTRY_1", L"BTN_ENTRY_2",
                                          L"BTN_ENTRY_3", L"BTN_ENTRY_4", L"BTN_ENTRY_5" };
    return keys[i];
}

static void MoveToMouse(CGuiPanel* panel)
{
    const qeFloat2 mouse = GetGuiMousePosition();
    panel->Position = qeFloat2(mouse.x + 16.0f, mouse.y + 16.0f);
    panel->UpdateControlPositions(panel->Position);
}

static bool MouseStrictlyInside(const CGuiPanel* panel)
{
    const qeFloat2 m = GetGuiMousePosition();
    return m.x > panel->Position.x && m.x < panel->Position.x + panel->Size.x && m.y > panel->Position.y &&
           m.y < panel->Position.y + panel->Size.y;
}

/*
================
ShowPopupMenu

The given entries fill the buttons from the first on, in order: a null entry between two
texts leaves no gap, so the entry count and the button indices agree.
================
*/
void ShowPopupMenu(CGuiPanel* caller, const wChar* e0, const wChar* e1, const wChar* e2, const wChar* e3,
                   const wChar* e4, const wChar* e5)
{
    CGuiPanel* menu = EditorPanel(EP_COMMAND_MENU);
    if (!menu) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_COMMAND_MENU);
        return;
    }
    Popup.Caller = caller;
    ShowPanelFade(EP_COMMAND_MENU, 0.0f, 0.0f);
    MoveToMouse(menu);
    for (int i = 0; i < 6; i++) {
        menu->GetButton(EntryKey(i))->ShowButton(false);
    }
    Popup.EntryCount = 0;
    const wChar* entries[6] = { e0, e1, e2, e3, e4, e5 };
    for (const wChar* entry : entries) {
        if (entry) {
            CButton* button = menu->GetButton(EntryKey(Popup.EntryCount));
            button->SetText(entry);
            button->ShowButton(true);
            Popup.EntryCount++;
        }
    }
}

void UpdatePopupMenu()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() <= 62 || !IsPanelVisible(EP_COMMAND_MENU)) {
        return;
    }
    CGuiPanel* menu = EditorPanel(EP_COMMAND_MENU);
    Popup.ChosenFlag = false;
    for (int i = 0; i < 6; i++) {
        CButton* button = menu->GetButton(EntryKey(i));
        if (button->Visible && button->Clicked) {
            HidePanel(EP_COMMAND_MENU);
            Popup.Chosen = i;
            Popup.ChosenFlag = true;
            break;
        }
    }
    if (Input.Cursor.leftPressed && !MouseStrictlyInside(menu)) {
        HidePanel(EP_COMMAND_MENU);
    }
}

void ShowDeleteMenu()
{
    CGuiPanel* menu = EditorPanel(EP_DELETE_CONFIRM);
    if (!menu) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_DELETE_CONFIRM);
        return;
    }
    ShowPanelFade(EP_DELETE_CONFIRM, 0.0f, 0.0f);
    MoveToMouse(menu);
    Popup.DeleteChosen = false;
}

void UpdateDeleteMenu()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() < 62 || !IsPanelVisible(EP_DELETE_CONFIRM)) {
        return;
    }
    CGuiPanel* menu = EditorPanel(EP_DELETE_CONFIRM);
    Popup.DeleteChosen = false;
    if (menu->GetButton(L"BTN_DELETE")->Clicked) {
        HidePanel(EP_DELETE_CONFIRM);
        Popup.DeleteChosen = true;
    }
    if (Input.Cursor.leftPressed && !MouseStrictlyInside(menu)) {
        HidePanel(EP_DELETE_CONFIRM);
    }
}

int RunEditorConsoleCommand(const wChar* text)
{
    wChar line[256];
    wcsncpy(line, text ? text : L"", 255);
    line[255] = 0;
    const wChar* words[17] = {};
    int count = 0;
    wChar* context = nullptr;
    for (wChar* word = wcstok_s(line, L" ", &context); word && count < 17; word = wcstok_s(nullptr, L" ", &context)) {
        words[count++] = word;
    }
    if (count == 0) {
        return 0;
    }
    if (wcscmp(words[0], L"Exit") == 0) {
        return 1;
    }
    if (wcscmp(words[0], L"RunScriptFromFile") == 0) {
        if (EditorPanel(EP_CONSOLE)) {
            HidePanel(EP_CONSOLE);
        }
        return 0;
    }
    if (wcscmp(words[0], L"ShowPanel") == 0 && count >= 2) {
        const int id = (int)wcstod(words[1], nullptr);
        if (id >= 2 && id <= 23) {
            ShowPanel(id);
        }
    }
    return 0;
}

void UpdateEditorConsolePanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() < 24 || !IsPanelVisible(EP_CONSOLE)) {
        return;
    }
    CGuiPanel* console = EditorPanel(EP_CONSOLE);
    if (console->GetButton(L"BTN_OK")->Pressed) {
        if (RunEditorConsoleCommand(console->GetEditBox(L"EDB_CONSOLE")->EditText) == 1) {
            PostQuitMessage(0);
        }
    }
    if (console->GetButton(L"BTN_CANCEL")->Pressed) {
        HidePanel(EP_CONSOLE);
    }
}

void ShowHelpPanel()
{
    CGuiPanel* help = EditorPanel(EP_HELP);
    if (!help) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_HELP);
        return;
    }
    ShowPanelFade(EP_HELP, 0.0f, 0.0f);
    help->GetCheckBox(L"CHB_DISPLAY_ON_START")->SetVisible(false);
    help->GetButton(L"BTN_TUTORIAL_LINK")->ShowButton(false);
}

void InitObjectCaptionPanel()
{
    CaptionReady = EditorPanel(EP_HINT_BOX) != nullptr;
}

void DestroyObjectCaptionBuilder()
{
    CaptionReady = false;
}

void ShowObjectCaptionPanel()
{
    if (EditorPanel(EP_HINT_BOX)) {
        ShowPanelFade(EP_HINT_BOX, 0.0f, 0.0f);
    }
}

void UpdateObjectCaptionPanel()
{
    CGuiPanel* panel = EditorPanel(EP_HINT_BOX);
    if (!panel || !CaptionReady) {
        return;
    }
    panel->GetSpriteHolder(L"SPR_IMG")->SetVisible(false);
    if (Caption.TextCaption && Caption.ImageKind <= 0) {
        CLabel* label = panel->GetLabel(L"LAB_TEXT");
        label->SetText(Caption.Text);
        const float width = (float)label->GetTextWidth();
        label->SetSize(qeFloat2(width + 12.0f, 19.0f));
        panel->GetSprite3x3Holder(L"SP3_BACKGROUND")->SetSize(qeFloat2(width + 12.0f, 26.0f));
        if (!panel->Visible) {
            ShowObjectCaptionPanel();
        }
    } else if (Caption.ImageKind > 0) {
        AddCaptionImageItem(Caption.ImageKind, Caption.Text, Caption.ImagePath, Caption.SourceRect);
        if (!panel->Visible) {
            ShowObjectCaptionPanel();
        }
    } else if (panel->Visible) {
        HidePanel(EP_HINT_BOX);
    }
    if (panel->Visible) {
        MoveToMouse(panel);
    }
    Caption.TextCaption = false;
    Caption.ImageKind = 0;
    Caption.ImagePath[0] = 0;
}
