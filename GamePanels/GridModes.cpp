#include "GridModes.h"
#include "WindowsBar.h"
#include "QDL2_GameGlobal.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"

namespace {

const int32_t MODE_TEXT_UNITS = 128;
const int32_t GRID_OVERLAY_SHOW_FLAGS = 2;     // as the placement tools show and hide it

const GridModeRow GridModes[GRID_MODE_COUNT] = {
    { L"HINT_ToggleGridOff", L"OPT_TOGGLEGRID", 672.0f, 728.0f },
    { L"HINT_ToggleGridGrid", L"HINT_ToggleGridGrid", 728.0f, 784.0f },
    { L"HINT_ToggleGridSoilFertility", L"HINT_ToggleGridSoilFertility", 784.0f, 840.0f },
    { L"HINT_ToggleGridOres", L"HINT_ToggleGridOres", 840.0f, 896.0f },
};

CGuiPanel* PanelIfListed(int32_t id)
{
    return PanelTable.ElementNum() > (uint32_t)id ? GetPanelById(id) : nullptr;
}

// The grid button of the windows bar takes the mode's column and its tooltip.
void DressGridButton(const GridModeRow& row)
{
    CGuiPanel* bar = PanelIfListed(WINDOWS_BAR_PANEL);
    if (!bar) {
        return;
    }
    CButton* button = bar->GetButton(L"BTN_GRID");
    for (uint32_t s = 0; s < 3 && s < button->SpriteIds.ElementNum(); s++) {
        if (CSprite* sprite = GetSprite(*button->SpriteIds[s])) {
            sprite->SourceRect = qeFloat4(row.CellLeft, row.CellRight, GRID_CELL_ROWS[s], GRID_CELL_ROWS[s + 1]);
        }
    }
    button->HintSort = HINT_KIND_PLAIN_TEXT;
    FormatGridModeText(button->HintValKN, row.ButtonKey);
}

// The background 20 pixels wider than the text on each side, centred on x 200 of the panel.
void FitNoticeBackground(CGuiPanel* panel)
{
    const int32_t width = panel->GetLabel(L"LAB_GRID_NOTIFICATION")->GetTextWidth();
    const float   outer = (float)width + GRID_NOTICE_MARGIN;
    CSprite3x3Holder* background = panel->GetSprite3x3Holder(L"SP3_BACKGROUND");
    background->SetSize(qeFloat2(outer, GRID_NOTICE_HEIGHT));
    background->SetPosition(qeFloat2((float)(int32_t)(GRID_NOTICE_CENTRE - outer * 0.5f), GRID_NOTICE_TOP));
}

void SetNoticeText(CGuiPanel* panel, const wChar* textKey)
{
    wChar text[MODE_TEXT_UNITS];
    FormatGridModeText(text, textKey);
    panel->GetLabel(L"LAB_GRID_NOTIFICATION")->SetText(text);
}

} // namespace

const GridModeRow* GetGridModeRow(int32_t mode)
{
    return mode >= 0 && mode < GRID_MODE_COUNT ? &GridModes[mode] : nullptr;
}

void FormatGridModeText(wChar* out, const wChar* textKey)
{
    FormatKeyHint(out, textKey, GRID_KEY_ACTION);
}

/*
================
ToggleGridDisplayMode

The map editor's mode 4 (or any mode past the cycle) steps to 0 like mode 3; so does a
mode below 0 (a damaged setting), which would index the mode table before its start.
================
*/
void ToggleGridDisplayMode()
{
    const int32_t mode0 = QEngine->GridOverlayMode;
    const int32_t next = mode0 < 0 ? 0 : mode0 + 1;
    QEngine->GridOverlayMode = next >= GRID_MODE_COUNT ? 0 : next;
    const int32_t mode = QEngine->GridOverlayMode;
    DressGridButton(GridModes[mode]);
    if (QE_Assembly* overlay = GameGlobal.PlacementGridModel) {
        overlay->ShowAssembly(mode != 0, GRID_OVERLAY_SHOW_FLAGS);
    }
}

void ShowGridNoticePanel()
{
    ShowPanel(GRID_NOTICE_PANEL);
    CGuiPanel* panel = PanelIfListed(GRID_NOTICE_PANEL);
    if (!panel) {
        return;
    }
    panel->GetLabel(L"LAB_GRID_NOTIFICATION")->Show(true);
    SetNoticeText(panel, GridModes[0].ButtonKey);
    FitNoticeBackground(panel);
}

// A mode outside the cycle (the map editor's) keeps the notice's last text.
void UpdateGridNoticePanel()
{
    CGuiPanel* panel = PanelIfListed(GRID_NOTICE_PANEL);
    if (!panel || !panel->Visible) {
        return;
    }
    const GridModeRow* row = GetGridModeRow(QEngine->GridOverlayMode);
    if (!row) {
        return;
    }
    SetNoticeText(panel, row->NoticeKey);
    FitNoticeBackground(panel);
}
