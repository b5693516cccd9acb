#include "PopupPanel.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextLayout.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QDL2_GameGlobal.h"

wChar   PopupText[POPUP_TEXT_UNITS] = {};
uint8_t PopupBackRequest = 0;

// The panel file's window: a 600 x 200 picture under a 36-unit title bar, in a window of
// 600 x 240 that stays inside the screen.
static const qeFloat2 WINDOW_SIZE(600.0f, 240.0f);
static const qeFloat4 BACKGROUND_SOURCE(10.0f, 567.0f, 0.0f, 196.0f);   // left, right, top, bottom
static const qeFloat2 BACKGROUND_SIZE(600.0f, 200.0f);
static const qeFloat2 FRAME_SIZE(584.0f, 200.0f);
static const qeFloat2 TITLE_BAR_SIZE(600.0f, 36.0f);
static const qeFloat2 CLOSE_PLACE(555.0f, 16.0f);
static const qeFloat2 CANCEL_PLACE(82.0f, 151.0f);
static const qeFloat2 ACCEPT_PLACE(308.0f, 151.0f);
static const qeFloat2 ACCEPT_ALONE_PLACE(194.0f, 151.0f);   // the only button: centred
static const qeFloat2 TEXT_BOX_PLACE(144.0f, 92.0f);
static const qeFloat2 MESSAGE_PLACE(50.0f, 68.0f);
static const qeFloat2 MESSAGE_OVER_BOX_PLACE(50.0f, 54.0f);

// The texts of a kind, as text keys; the cancel button always shows "BTN_CANCEL".
struct PopupKindTexts {
    int32_t      Kind;
    const wChar* Message;                      // LAB_TEXT
    const wChar* Title;                        // LAB_TITLE
    const wChar* Accept;                       // BTN_ACCEPT
};

static const PopupKindTexts KindTexts[] = {
    { POPUP_ORCHARD_REPLACE_TREE, L"HINT_OrchardReplaceTree", L"CAP_Confirm", L"BTN_APPLY" },
    { POPUP_ENTER_SAVE_NAME, L"CAP_EnterSaveName", L"CAP_Confirm", L"BTN_APPLY" },
    { POPUP_OVERWRITE_SAVE, L"CAP_OverwriteSave", L"CAP_Confirm", L"BTN_APPLY" },
    { POPUP_DELETE_SAVE, L"CAP_DeleteSave", L"CAP_Confirm", L"BTN_DELSAVE" },
    { POPUP_DELETE_LOADABLE_SAVE, L"CAP_DeleteSave", L"CAP_Confirm", L"BTN_DELSAVE" },
    { POPUP_QUIT_GAME, L"GAME_QUIT", L"CAP_Confirm", L"BTN_EXIT" },
    { POPUP_RENAME_TOWN, L"CAP_TownName", L"CAP_Confirm", L"BTN_APPLY" },
    { POPUP_CHANGE_PEN_ANIMALS, L"CAP_WantToChangeCattle", L"CAP_Confirm", L"BTN_APPLY" },
    { POPUP_TOWN_CENTRE_PLACEMENT, L"POPUP_TownCenterPlace_Des", L"POPUP_TownCenterPlace_Cap", L"BTN_OK" },
    { POPUP_SAVE_FAILED, L"HINT_SaveGameFailed", L"CAP_SaveGameFailed", L"BTN_OK" },
    { POPUP_LOAD_FAILED, L"HINT_LoadGameFailed", L"CAP_LoadGameFailed", L"BTN_OK" },
    { POPUP_MAP_SAVE_FAILED, L"HINT_MapSaveFailed", L"CAP_SaveGameFailed", L"BTN_OK" },
};

// The notices: only the accept button, and answering clears the kind at once.
static bool IsNotice(int32_t kind)
{
    return kind == POPUP_SAVE_FAILED || kind == POPUP_LOAD_FAILED || kind == POPUP_MAP_SAVE_FAILED;
}

static const PopupKindTexts* FindKindTexts(int32_t kind)
{
    for (const PopupKindTexts& texts : KindTexts) {
        if (texts.Kind == kind) {
            return &texts;
        }
    }
    return nullptr;                            // kinds 0, 8 and above 12
}

static bool TakesText(int32_t kind)
{
    return kind == POPUP_ENTER_SAVE_NAME || kind == POPUP_RENAME_TOWN;
}

// A key's text into a 128-character buffer: a missing key is logged by the look-up and
// shows "ERROR".
static void LookUp(const wChar* key, wChar* text)
{
    text[0] = 0;
    GetTextFromTextListByKeyName(text, POPUP_LOOKUP_UNITS, key);
}

// Opening: the caption hidden, the text box hidden with pasting off, cancel shown at its
// place beside accept, the big text emptied. Every kind gets this.
static void PrepareCommonControls(CGuiPanel* panel)
{
    CLabel* caption = panel->GetLabel(L"LAB_CAPTION");
    caption->Show(false);
    ResetTextLayout(&caption->TextScroll);
    CEditBox* box = panel->GetEditBox(L"EDB_TEXTBOX");
    box->SetVisible(false);
    CButton* cancel = panel->GetButton(L"BTN_CANCEL");
    cancel->ShowButton(true);
    cancel->SetPosition(CANCEL_PLACE);
    panel->GetButton(L"BTN_ACCEPT")->SetPosition(ACCEPT_PLACE);
    panel->GetLabel(L"LAB_TEXT_BIG")->SetText(L"");
    box->AllowPaste = false;
}

// The window of a known kind: the background picture, its frame and the title bar at
// their sizes, the close button in the bar. The town-centre question can only be
// accepted (or left with the back key, which its game flow takes), so it has no close
// button: a close would hide it and leave the game waiting for an answer.
static void LayOutWindow(CGuiPanel* panel, int32_t kind)
{
    CSpriteHolder* background = panel->GetSpriteHolder(L"SPR_BACKGROUND");
    background->SetSourceRect(BACKGROUND_SOURCE);
    background->SetSize(BACKGROUND_SIZE);
    panel->GetSprite3x3Holder(L"SP3_BACKGROUND")->SetSize(FRAME_SIZE);
    panel->GetSprite3x1Holder(L"SPR31_STATUS_BAR")->SetSize(TITLE_BAR_SIZE);
    CButton* close = panel->GetButton(L"BTN_CLOSE");
    close->SetPosition(CLOSE_PLACE);
    close->ShowButton(kind != POPUP_TOWN_CENTRE_PLACEMENT);
}

// Kinds 2 and 7: the box shows the starting text, set as the program's text (not as
// typed), and PopupText holds the same, so accepting at once answers with it.
static void OpenTextBox(CGuiPanel* panel, int32_t kind)
{
    CEditBox* box = panel->GetEditBox(L"EDB_TEXTBOX");
    box->AllowPaste = kind == POPUP_RENAME_TOWN;
    box->SetPosition(TEXT_BOX_PLACE);
    const wChar* start = kind == POPUP_RENAME_TOWN ? GameGlobal.Saved.TownName : POPUP_NEW_SAVE_NAME;
    box->SetText(start, false);
    FormatString(PopupText, POPUP_TEXT_UNITS, L"%s", start);
    box->SetVisible(true);
    box->HasFocus = true;
}

static void FillTexts(CGuiPanel* panel, const PopupKindTexts& texts)
{
    wChar text[POPUP_LOOKUP_UNITS];
    LookUp(texts.Message, text);
    panel->GetLabel(L"LAB_TEXT")->SetText(text);
    LookUp(texts.Title, text);
    panel->GetLabel(L"LAB_TITLE")->SetText(text);
    LookUp(L"BTN_CANCEL", text);
    panel->GetButton(L"BTN_CANCEL")->SetText(text);
    LookUp(texts.Accept, text);
    panel->GetButton(L"BTN_ACCEPT")->SetText(text);
}

/*
================
ShowPopupPanel

Every kind gets the common preparation; only the kinds of the table are laid out and
filled, so any other kind shows what the previous opening left.
================
*/
void ShowPopupPanel(int32_t kind)
{
    PopupResult = POPUP_RESULT_OPEN;
    PopupKind = POPUP_KIND_NONE;
    ShowPanel(POPUP_PANEL_ID);
    PopupKind = kind;
    CGuiPanel* panel = FindPanelById(POPUP_PANEL_ID);
    if (!panel) {
        return;                                // logged by ShowPanel
    }
    PrepareCommonControls(panel);
    const PopupKindTexts* texts = FindKindTexts(kind);
    if (!texts) {
        return;                                // the previous opening's texts and layout
    }
    LayOutWindow(panel, kind);
    CLabel* message = panel->GetLabel(L"LAB_TEXT");
    if (TakesText(kind)) {
        OpenTextBox(panel, kind);
        message->SetPosition(MESSAGE_OVER_BOX_PLACE);
    } else {
        message->SetPosition(MESSAGE_PLACE);
    }
    FillTexts(panel, *texts);
    if (kind == POPUP_TOWN_CENTRE_PLACEMENT || IsNotice(kind)) {
        CButton* cancel = panel->GetButton(L"BTN_CANCEL");
        cancel->ShowButton(false);
        panel->GetButton(L"BTN_ACCEPT")->SetPosition(ACCEPT_ALONE_PLACE);
    }
    PlacePanelInsideScreen(panel, WINDOW_SIZE);
    panel->UpdateAlignment();
}

void ShowLoadFailedPopup(const wChar* reason)
{
    ShowPopupPanel(POPUP_LOAD_FAILED);
    if (CGuiPanel* panel = FindPanelById(POPUP_PANEL_ID)) {
        if (reason && reason[0]) {
            panel->GetLabel(L"LAB_TEXT")->SetText(reason);
        }
    }
}

static void Answer(int32_t result)
{
    PopupResult = result;
    if (IsPanelVisible(POPUP_PANEL_ID)) {
        HidePanel(POPUP_PANEL_ID);
    }
    if (IsNotice(PopupKind)) {
        PopupKind = POPUP_KIND_NONE;           // a notice: nobody acts on its answer
        PopupResult = POPUP_RESULT_OPEN;
    }
}

/*
================
UpdatePopupPanel

The answers are given close (or the back request), cancel, accept, so a later one of
the same frame wins. The frame's clicks are read before the first answer, since hiding
the panel clears its buttons' clicks. Accept counts only while it is active: in kinds 2
and 7 a click in the frame in which the box was emptied finds it inactive and is no
answer, so an empty text is never accepted.
================
*/
void UpdatePopupPanel()
{
    if (PanelTable.ElementNum() <= (uint32_t)POPUP_PANEL_ID || !IsPanelVisible(POPUP_PANEL_ID)) {
        return;
    }
    CGuiPanel* panel = PanelTable[(uint32_t)POPUP_PANEL_ID];
    CEditBox* box = panel->GetEditBox(L"EDB_TEXTBOX");
    CButton* accept = panel->GetButton(L"BTN_ACCEPT");
    accept->Disabled = TakesText(PopupKind) && box->EditText[0] == 0;
    const bool closed = panel->GetButton(L"BTN_CLOSE")->Clicked || PopupBackRequest;
    const bool cancelled = panel->GetButton(L"BTN_CANCEL")->Clicked;
    const bool accepted = accept->Clicked && !accept->Disabled;
    if (closed) {
        Answer(POPUP_RESULT_CLOSED);
    }
    if (cancelled) {
        Answer(POPUP_RESULT_CANCELLED);
    }
    if (accepted) {
        Answer(POPUP_RESULT_ACCEPTED);
    }
    if (box->TextChanged) {
        FormatString(PopupText, POPUP_TEXT_UNITS, L"%s", box->EditText);
    }
    PopupBackRequest = 0;
}

bool IsTownCentrePopupOpen()
{
    return PopupKind == POPUP_TOWN_CENTRE_PLACEMENT && IsPanelVisible(POPUP_PANEL_ID);
}
