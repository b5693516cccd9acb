/*
 * Opens and polls the editor's small shared panels and carries out the console's commands. A menu
 * is opened once at the mouse; its update function then reads the buttons frame by frame and
 * leaves the outcome in the shared Popup state, which callers reach through GetEditorPopup. The
 * caption runs the other way round: requests gather in the shared Caption record during a frame,
 * and UpdateObjectCaptionPanel merges in the control hint, shows or hides the panel and clears the
 * request flags. InitObjectCaptionPanel has to run first, since that update returns early without
 * a builder.
 */
#include "PanelPopups.h"
#include "PanelStandIns.h"
#include "PanelLevelObjects.h"
#include "ShadewrightState.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_DynamicPanelBuilder.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Text.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_TextureList.h"
#include "QE_Input.h"
#include "QE_Log.h"

#include <windows.h>
#include <cwchar>
#include <cwctype>

// Shared by both menus: the delete menu writes DeleteChosen alone, the pop-up menu the other
// fields.
static EditorPopupState     Popup;
static EditorCaptionRequest Caption;
static bool                 CaptionReady = false;
// Owned here: created by InitObjectCaptionPanel, deleted and set back to null by
// DestroyObjectCaptionBuilder.
static CDynamicPanelBuilder* CaptionBuilder = nullptr;

EditorPopupState& GetEditorPopup()
{
    return Popup;
}

EditorCaptionRequest& GetEditorCaptionRequest()
{
    return Caption;
}

// The index is not checked, so callers must keep it within 0 to 5.
static const wChar* EntryKey(int i)
{
    static const wChar* const keys[6] = { L"BTN_ENTRY_0", L"BTN_ENTRY_1", L"BTN_ENTRY_2",
                                          L"BTN_ENTRY_3", L"BTN_ENTRY_4", L"BTN_ENTRY_5" };
    return keys[i];
}

// The offset keeps the pointer off the panel, up and left of its corner: a mouse at (100, 200)
// puts the panel at (116, 216).
static void MoveToMouse(CGuiPanel* panel)
{
    const qeFloat2 mouse = GetGuiMousePosition();
    panel->Position = qeFloat2(mouse.x + 16.0f, mouse.y + 16.0f);
    panel->UpdateControlPositions(panel->Position);
}

// Points on the border count as outside. A panel at x = 116 with width 100 contains 117 to 215 in
// whole pixels, but neither 116 nor 216.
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
    // All six buttons are hidden first; otherwise a menu of two entries would still show the
    // buttons of an earlier, longer one.
    for (int i = 0; i < 6; i++) {
        menu->GetButton(EntryKey(i))->ShowButton(false);
    }
    Popup.EntryCount = 0;
    const wChar* entries[6] = { e0, e1, e2, e3, e4, e5 };
    for (const wChar* entry : entries) {
        if (entry) {
            // EntryCount doubles as the next free button. With e0 and e2 given and e1 null, e2
            // lands on button 1, so a click on it reports Chosen = 1, not 2.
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
    // The menu sits at index 62, so the list needs at least 63 panels before it can be looked up.
    if (!panels || panels->ElementNum() <= 62 || !IsPanelVisible(EP_COMMAND_MENU)) {
        return;
    }
    CGuiPanel* menu = EditorPanel(EP_COMMAND_MENU);
    // Cleared on each update that finds the menu visible. A hidden menu returns above this line,
    // so a choice is not wiped by updates made while the menu is closed.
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
    // Runs after the button scan, so a press outside closes the menu without recording a choice.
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
    // Drops an answer left from an earlier opening, so the new caller cannot take it for its own.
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

// Splits the line at spaces and matches the first word exactly, case included: "exit" does
// nothing. Null, empty or blank text gives no words and returns 0.
int RunEditorConsoleCommand(const wChar* text)
{
    wChar line[256];
    // Works on a copy because wcstok_s writes terminators into the buffer it splits. wcsncpy adds
    // no terminator when the text has 255 characters or more, hence the explicit one after it.
    wcsncpy(line, text ? text : L"", 255);
    line[255] = 0;
    const wChar* words[17] = {};
    int count = 0;
    wChar* context = nullptr;
    // The count test stops at the 17 slots of words; further words are dropped. Runs of spaces
    // count as one separator.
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
        // The number is read as a floating value and truncated: "12.9" opens panel 12, while "abc"
        // reads as 0 and falls outside the range.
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
            // Only posts the quit message and returns, so the rest of this update still runs.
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
    // Makes a repeated call harmless to ownership: the earlier builder is released before its
    // pointer is overwritten.
    DestroyObjectCaptionBuilder();
    CGuiPanel* panel = EditorPanel(EP_HINT_BOX);
    if (!panel) {
        return;
    }
    CaptionBuilder = new CDynamicPanelBuilder(panel, 10.0f, 10.0f, 5.0f, 5.0f, 5.0f, 5.0f);
    DynamicItemDefaults defaults;
    defaults.Kind = 1;
    defaults.LineHeight = 25.0f;
    defaults.LineSpacing = 25.0f;
    defaults.Alpha = 1.0f;
    defaults.ItemGap = 5.0f;
    defaults.Color = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    defaults.ItemSize = qeFloat2(50.0f, 50.0f);
    wcscpy(defaults.Text, L"_");
    CaptionBuilder->SetDefaults(defaults);
    CaptionBuilder->Reset();
    // Set last, once the builder has its defaults; UpdateObjectCaptionPanel tests this flag before
    // using the builder.
    CaptionReady = true;
}

// Can be called repeatedly or before any Init, as the pointer is tested and then nulled. Release
// has to come before the delete.
void DestroyObjectCaptionBuilder()
{
    CaptionReady = false;
    if (CaptionBuilder) {
        CaptionBuilder->Release();
        delete CaptionBuilder;
        CaptionBuilder = nullptr;
    }
}

CDynamicPanelBuilder* GetObjectCaptionBuilder()
{
    return CaptionBuilder;
}

void ShowObjectCaptionPanel()
{
    if (EditorPanel(EP_HINT_BOX)) {
        ShowPanelFade(EP_HINT_BOX, 0.0f, 0.0f);
    }
}

/*
=================
TakeControlHint

The hint of the control under the mouse, asked for during this frame (the GUI update, or a
panel update before this one), becomes the caption request: kinds 1 to 5 an image caption
with the hint's text as its path (kind 3: the atlas rectangle "left,top,right,bottom"), the
editor's free text a text caption. The hint is used up: the next frame asks again.
=================
*/
static void TakeControlHint()
{
    if (!QEngine) {
        return;
    }
    HintRequestRecord& hint = QEngine->HintRequest;
    // A request already made this frame by a list or view wins over the control's hint.
    if (hint.Requested && hint.Kind >= 1 && hint.Kind <= 5 && Caption.ImageKind <= 0) {
        Caption.ImageKind = hint.Kind;
        wcsncpy(Caption.ImagePath, hint.Text, 259);
        Caption.ImagePath[259] = 0;
        wcsncpy(Caption.Text, hint.Text, 255);
        Caption.Text[255] = 0;
        if (hint.Kind == 3) {
            float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
            if (swscanf(hint.Text, L"%f,%f,%f,%f", &left, &top, &right, &bottom) == 4) {
                // The hint's order differs from the rectangle's: "10,20,30,40" reads as left 10,
                // top 20, right 30, bottom 40 and is stored as (10, 30, 20, 40).
                Caption.SourceRect = qeFloat4(left, right, top, bottom);
            } else {
                Caption.ImageKind = 0;           // no rectangle: nothing to show
            }
        }
    }
    if (hint.FreeTextPending && hint.FreeText[0] && !Caption.TextCaption) {
        Caption.TextCaption = true;
        wcsncpy(Caption.Text, hint.FreeText, 255);
        Caption.Text[255] = 0;
    }
    // Cleared even when the hint was not taken, so a hint that lost to an earlier request does not
    // turn up a frame later.
    hint.Requested = 0;
    hint.FreeTextPending = 0;
}

// The whole of a texture, in pixels; a slot without a size shows its first pixel.
static qeFloat4 WholeTexture(int32_t id)
{
    qeFloat2 size(1.0f, 1.0f);
    // The slot pointer is used only while the lock is held; the size is copied out before the
    // unlock.
    GlobalRenderLock.Lock(__FILE__, __LINE__);
    if (const TextureSlot* slot = GetTexture(id)) {
        if (slot->Size.x > 0.0f && slot->Size.y > 0.0f) {
            size = slot->Size;
        }
    }
    GlobalRenderLock.Unlock();
    return qeFloat4(0.0f, size.x, 0.0f, size.y);
}

// With a rectangle the path goes straight to the builder. Without one the texture is loaded first,
// because its size is needed to cover the whole picture. The item is a square of the given side
// either way.
static void AddImage(const wChar* path, const qeFloat4* rect, float side)
{
    if (!IsPicturePath(path)) {
        return;                                // no picture named (a table's model path, say): no item
    }
    if (rect) {
        CaptionBuilder->AddImageItem(path, *rect, qeFloat2(side, side));
        return;
    }
    const int32_t id = LoadTexture(path, 0, 0);
    CaptionBuilder->AddImageItem(path, WholeTexture(id), qeFloat2(side, side));
    ReleaseTexture(id);                        // the item's sprite holds its own reference
}

// One item by the request's kind; false when the request gave none to show.
static bool AddCaptionItem(const EditorCaptionRequest& request)
{
    switch (request.ImageKind) {
    case 1:
        CaptionBuilder->AddTextItem(request.Text);
        break;
    case 2:
    case 4:
        AddImage(request.ImagePath, nullptr, 128.0f);
        break;
    case 3:
        AddImage(L"Data\\Textures\\Effects\\PatriclesNew.dds", &request.SourceRect, 200.0f);
        break;
    case 5:
        AddImage(L"Data\\Textures\\MipMapHint.dds", nullptr, 256.0f);
        break;
    default:
        break;
    }
    // Counts items instead of trusting the kind, since AddImage may add nothing. The counts speak
    // for this request only because the caller resets the builder beforehand.
    return CaptionBuilder->TextItemsUsed + CaptionBuilder->ImageItemsUsed > 0;
}

void UpdateObjectCaptionPanel()
{
    CGuiPanel* panel = EditorPanel(EP_HINT_BOX);
    if (!panel || !CaptionReady || !CaptionBuilder) {
        return;
    }
    // Must come before the request is examined below, or the hint would miss this frame.
    TakeControlHint();
    panel->GetSpriteHolder(L"SPR_IMG")->SetVisible(false);
    CaptionBuilder->Reset();
    CLabel* label = panel->GetLabel(L"LAB_TEXT");
    // An image request takes precedence: the text caption is shown only when no image kind is set.
    if (Caption.TextCaption && Caption.ImageKind <= 0) {
        label->SetText(Caption.Text);
        const float width = (float)label->GetTextWidth();
        // The box follows the measured text with 12 units to spare: a text 80 wide gives a label
        // of 92 by 19 on a background of 92 by 26.
        label->SetSize(qeFloat2(width + 12.0f, 19.0f));
        panel->GetSprite3x3Holder(L"SP3_BACKGROUND")->SetSize(qeFloat2(width + 12.0f, 26.0f));
        if (!panel->Visible) {
            ShowObjectCaptionPanel();
        }
    } else if (Caption.ImageKind > 0 && AddCaptionItem(Caption)) {
        label->SetText(L"");                   // the builder's item alone, no text caption of before
        panel->GetSprite3x3Holder(L"SP3_BACKGROUND")->SetSize(CaptionBuilder->Layout());
        if (!panel->Visible) {
            ShowObjectCaptionPanel();
        }
    } else if (panel->Visible) {
        HidePanel(EP_HINT_BOX);
    }
    if (panel->Visible) {
        MoveToMouse(panel);
    }
    // Requests last one frame. Text and SourceRect can keep old contents because they are read
    // only when the flag or kind is set again.
    Caption.TextCaption = false;
    Caption.ImageKind = 0;
    Caption.ImagePath[0] = 0;
}
