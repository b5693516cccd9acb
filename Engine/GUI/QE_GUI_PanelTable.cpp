// The panel table: loading the panel list, look-up, showing, hiding and fades, the draw
// order, and the final release of all panels and style sheets.

#include "QE_GUI_Panel.h"
#include "QE_TokenReader.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextureList.h"

#include <cfloat>

CContainer<CGuiPanel> PanelTable(150, 150);
CContainer<int32_t>   PanelDrawOrder(150, 150);
CContainer<CGuiStyle> StyleSheetTable(150, 150);

static bool IsPanelId(int32_t id)
{
    return id >= 0 && (uint32_t)id < PanelTable.ElementNum();
}

/*
=================
LoadPanelList

Every token of the list file is one panel file path; a panel's id is its position, also
for a panel that did not load (logged). The panels' textures are read in a texture batch,
beside the panels' own parse; each is ready when the list returns.
=================
*/
void LoadPanelList(const wChar* path)
{
    QE_TokenReader list;
    if (!list.Open(path, L"r")) {
        return;
    }
    BeginTextureBatch();
    while (list.Next()) {
        const wChar* token = list.Token();
        CGuiPanel* panel = PanelTable.Add(new CGuiPanel);
        int32_t    id = (int32_t)PanelTable.ElementNum() - 1;
        PanelDrawOrder.Add(new int32_t(id));
        panel->PanelId = id;
        if (panel->Load(token) != 0) {
            // The ids are the list's positions, so the panel keeps its place with what it read.
            LogMessage(L"Error! LoadPanelList panel %d <%s> did not load whole; it keeps its id", id, token);
        }
        panel->Visible = false;
        panel->PreviousVisible = false;
    }
    EndTextureBatch();
}

CGuiPanel* FindPanelById(int32_t id)
{
    return IsPanelId(id) ? PanelTable[(uint32_t)id] : nullptr;
}

CGuiPanel* GetPanelById(int32_t id)
{
    if (!IsPanelId(id)) {
        LogMessage(L"Error! GetPanelById wrong panelId %d", id);
        return nullptr;
    }
    return PanelTable[(uint32_t)id];
}

CContainer<CGuiPanel>* GetPanelList()
{
    return &PanelTable;
}

CGuiPanel* GetPanel(const wChar* keyName)
{
    for (uint32_t i = 0; keyName && i < PanelTable.ElementNum(); i++) {
        if (CompareWchar(PanelTable[i]->KeyName, keyName)) {
            return PanelTable[i];
        }
    }
    LogMessage(L"Error! GetPanel by keyname, wrong kyname <%s>", keyName ? keyName : L"");
    return PanelTable.ElementNum() ? PanelTable[0] : nullptr;
}

static void ShowHiddenPanel(CGuiPanel* panel)
{
    if (!panel->Visible) {
        panel->Visible = true;
        panel->Alpha = 0.0f;
        panel->Scale = qeFloat2(1.0f, 1.0f);
    }
}

void ShowPanel(int32_t id)
{
    if (!IsPanelId(id)) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", id);
        return;
    }
    CGuiPanel* panel = PanelTable[(uint32_t)id];
    panel->Dragging = false;
    panel->TransitionState = 1;
    panel->TransitionTimer = panel->TransitionDelay = panel->TransitionTime = 0.0f;
    ShowHiddenPanel(panel);
    panel->TransitionStartAlpha = 1.0f;
    panel->Alpha = 1.0f;
    if (panel->KeyName[0]) {
        panel->PreviousVisible = panel->Visible;
    }
}

/*
=================
ShowPanelFade

A hidden panel stays transparent for the delay and then becomes opaque linearly over
the fade time; a visible panel fades from its current alpha to 1.
=================
*/
void ShowPanelFade(int32_t id, float fadeTime, float delay)
{
    if (!IsPanelId(id)) {
        LogMessage(L"Error!! ShowPanelFade wrong panelId %d", id);
        return;
    }
    CGuiPanel* panel = PanelTable[(uint32_t)id];
    panel->Dragging = false;
    panel->TransitionState = 1;
    panel->TransitionTimer = fadeTime + delay;
    panel->TransitionDelay = delay;
    panel->TransitionTime = fadeTime + delay;
    ShowHiddenPanel(panel);
    panel->TransitionStartAlpha = panel->Alpha;
    if (fadeTime <= FLT_EPSILON && delay <= FLT_EPSILON) {
        panel->Alpha = 1.0f;
        panel->TransitionStartAlpha = 1.0f;
    }
    if (panel->KeyName[0]) {
        panel->PreviousVisible = panel->Visible;
    }
}

void HidePanel(int32_t id)
{
    if (!IsPanelId(id)) {
        LogMessage(L"Error!! HidePanel wrong panelId %d", id);
        return;
    }
    CGuiPanel* panel = PanelTable[(uint32_t)id];
    panel->Visible = false;
    panel->Alpha = 0.0f;
    for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
        panel->Button[i]->Clicked = false;
    }
    panel->TransitionState = 0;
    for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
        CButton* button = panel->Button[i];
        button->ScriptDisabled = false;
        button->Pressed = false;
        button->ReleasedOver = false;
    }
}

/*
=================
CGuiPanel::SetVisible

Shows or hides a panel object that may lie outside the table. Showing resets the
buttons' interaction state so that nothing carries over from the last time.
=================
*/
void CGuiPanel::SetVisible(bool show)
{
    if (!show) {
        Visible = false;
        Alpha = 0.0f;
        for (uint32_t i = 0; i < Button.ElementNum(); i++) {
            Button[i]->Clicked = false;
        }
        TransitionState = 0;
        return;
    }
    Visible = true;
    TransitionState = 0;
    TransitionTimer = 0.0f;
    Scale = qeFloat2(1.0f, 1.0f);
    Alpha = 1.0f;
    for (uint32_t i = 0; i < ListBox.ElementNum(); i++) {
        ListBox[i]->ResetInputState();
        ListBox[i]->RolloverIndex = -1;
        ListBox[i]->ScrollBar.Dragging = false;
    }
    for (uint32_t i = 0; i < SmoothScrollListBox.ElementNum(); i++) {
        SmoothScrollListBox[i]->ResetInputState();
    }
    for (uint32_t i = 0; i < Button.ElementNum(); i++) {
        Button[i]->ClearStateFlags();
        Button[i]->UpdateButton(true);
    }
    for (uint32_t i = 0; i < RadioButton.ElementNum(); i++) {
        RadioButton[i]->ResetForShow();
    }
}

void FadeOutHintPanel()
{
    if (!IsPanelId(HINT_PANEL_ID)) {
        return;
    }
    CGuiPanel* panel = PanelTable[HINT_PANEL_ID];
    panel->TransitionState = 2;
    panel->TransitionTimer = 0.2f;
    panel->TransitionTime = 0.2f;
    panel->TransitionStartAlpha = panel->Alpha;
}

bool IsPanelVisible(int32_t id)
{
    return IsPanelId(id) && PanelTable[(uint32_t)id]->Visible;
}

int32_t GetPanelTransition(int32_t id)
{
    return IsPanelId(id) ? PanelTable[(uint32_t)id]->TransitionState : 0;
}

/*
=================
BringPanelToFront

Only ids 0 to 28 move, and only within the first 29 positions, so every panel with an
id of 29 or more stays above them.
=================
*/
void BringPanelToFront(int32_t id)
{
    if (id < 0 || id > PANEL_FRONT_POSITION || PanelDrawOrder.ElementNum() <= (uint32_t)PANEL_FRONT_POSITION) {
        return;
    }
    for (uint32_t i = 0; i < PanelDrawOrder.ElementNum(); i++) {
        if (*PanelDrawOrder[i] != id) {
            continue;
        }
        if (i == (uint32_t)PANEL_FRONT_POSITION) {
            return;
        }
        int32_t* entry = PanelDrawOrder[i];
        PanelDrawOrder.DeletePointerOrder(i);
        PanelDrawOrder.Add(nullptr);
        for (uint32_t j = PanelDrawOrder.ElementNum() - 1; j > (uint32_t)PANEL_FRONT_POSITION; j--) {
            PanelDrawOrder.Items[j] = PanelDrawOrder.Items[j - 1];
        }
        PanelDrawOrder.Items[PANEL_FRONT_POSITION] = entry;
        return;
    }
}

int32_t GetTopWindowPanel()
{
    for (int32_t i = (int32_t)PanelDrawOrder.ElementNum() - 1; i >= 0; i--) {
        int32_t id = *PanelDrawOrder[(uint32_t)i];
        if (id >= 14 && id <= PANEL_FRONT_POSITION && IsPanelVisible(id)) {
            return id;
        }
    }
    return -1;
}

void ReleaseGuiStyle(CGuiStyle* style)
{
    style->ReleaseControls();
    for (uint32_t i = 0; i < style->ClassObject.ElementNum(); i++) {
        style->ClassObject[i]->ReleaseSprites();
    }
    style->ClassObject.DeleteAllPointers();
}

void ReleaseGuiStyles()
{
    for (uint32_t i = 0; i < StyleSheetTable.ElementNum(); i++) {
        ReleaseGuiStyle(StyleSheetTable[i]);
    }
    StyleSheetTable.DeleteAllPointers();
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        PanelTable[i]->ReleaseControls();
    }
    PanelTable.DeleteAllPointers();
}
