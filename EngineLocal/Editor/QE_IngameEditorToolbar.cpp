// The in-game editor's toolbar (panel 59).

#include "QE_IngameEditorToolbar.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorSave.h"
#include "QE_IngameEditorFoliage.h"
#include "QE_IngameEditorResourceBrush.h"
#include "QE_IngameEditorTerrainPanel.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3GamePanels.h"
#include "Dunmarrow3GameCamera.h"
#include "DeveloperTools.h"
#include "DeveloperConsole.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Actor.h"
#include "Morvane_World.h"

namespace {

// The buttons in the order the update tests them, which is also their order on the bar.
enum ToolbarButton : int32_t {
    TB_SAVE_ALL, TB_NEW_MAP, TB_SAVE_WATER_MASK, TB_OBJECT_MANIPULATION, TB_CAMERA_TO_CENTER,
    TB_VIEW, TB_TERRAIN, TB_FOLIAGE, TB_RESOURCES, TB_HELP, TB_COUNT
};
// Indexed by ToolbarButton, so the strings must stay in the enum's order: an entry put in one list
// alone would make each later button run its neighbour's action.
const wChar* const BUTTON_KEYS[TB_COUNT] = {
    L"BTN_SAVE_ALL", L"BTN_NEW_MAP", L"BTN_SAVE_WATER_MASK", L"BTN_OBJECT_MANIPULATION", L"BTN_CAMERATOCENTER",
    L"BTN_VIEW", L"BTN_TERRAIN", L"BTN_FOLIAGE", L"BTN_RESOURCES", L"BTN_HELP",
};
// The panels that exclude each other. A panel added here also needs its own case in
// CloseEditorToolPanel, whose default leaves it open.
const int32_t TOOL_PANELS[4] = { EDITOR_PANEL_TRANSFORM, EDITOR_PANEL_TERRAIN_BRUSH, EDITOR_PANEL_FOLIAGE_BRUSH,
                                 EDITOR_PANEL_RESOURCE_BRUSH };

bool PanelShown(int32_t id)
{
    // An id without a panel counts as not shown, so callers need no null test of their own.
    CGuiPanel* panel = FindPanelById(id);
    return panel && panel->Visible;
}

// Every tool panel but the one just opened.
void CloseOtherToolPanels(int32_t kept)
{
    for (int32_t id : TOOL_PANELS) {
        if (id != kept) {
            CloseEditorToolPanel(id);
        }
    }
}

// Shows a tool panel through its own show step, or closes it when it is already shown.
void ToggleToolPanel(int32_t id, void (*show)())
{
    if (PanelShown(id)) {
        CloseEditorToolPanel(id);
        return;
    }
    // Showing comes first and the opened id is passed as the one to keep, so the closing loop
    // skips the panel that has just come up.
    show();
    CloseOtherToolPanels(id);
}

void CentreCameraOnSelection()
{
    const QEActor* selected = InGameEditor.SelectedObject;
    if (!selected) {
        return;
    }
    // Only the target on the ground is set. The strategy camera then glides there over the next
    // frames, keeping its yaw, tilt and zoom.
    SetCameraTarget(&QEngine->Camera, selected->Position.x, selected->Position.z);
}

void RunButton(int32_t button)
{
    switch (button) {
    case TB_SAVE_ALL:
        // The static_cast checks nothing at run time, so the current world must be a
        // CMorvane_World whenever this button can be pressed.
        if (!SaveInGameEditorMap(static_cast<CMorvane_World*>(QEngine->World))) {
            ShowMapSaveFailedNotice();
        }
        break;
    case TB_NEW_MAP:
        ShowPanel(EDITOR_PANEL_NEW_MAP);
        break;
    case TB_SAVE_WATER_MASK:
        SaveInGameEditorWaterMask();
        break;
    case TB_OBJECT_MANIPULATION:
        if (PanelShown(EDITOR_PANEL_TRANSFORM)) {
            HidePanel(EDITOR_PANEL_TRANSFORM);
        } else {
            ShowTransformPanel();
            CloseOtherToolPanels(EDITOR_PANEL_TRANSFORM);
        }
        break;
    case TB_CAMERA_TO_CENTER:
        CentreCameraOnSelection();
        break;
    case TB_VIEW:
        // The view panel is not in TOOL_PANELS, so opening it leaves an open tool panel as it is.
        if (PanelShown(PANEL_VIEWMODES_ID)) {
            HidePanel(PANEL_VIEWMODES_ID);
        } else {
            ShowViewModePanel();
        }
        break;
    case TB_TERRAIN:
        ToggleToolPanel(EDITOR_PANEL_TERRAIN_BRUSH, ShowTerrainBrushPanel);
        break;
    case TB_FOLIAGE:
        ToggleToolPanel(EDITOR_PANEL_FOLIAGE_BRUSH, ShowFoliageBrushPanel);
        break;
    case TB_RESOURCES:
        ToggleToolPanel(EDITOR_PANEL_RESOURCE_BRUSH, ShowEditorResourceBrush);
        break;
    default:                                   // help: placed, no action
        break;
    }
}

} // namespace

void CloseEditorToolPanel(int32_t id)
{
    // CloseOtherToolPanels calls this for panels that are mostly hidden. Without the test their
    // close steps would run on each switch of tools.
    if (!PanelShown(id)) {
        return;
    }
    switch (id) {
    case EDITOR_PANEL_TRANSFORM:
        HidePanel(id);
        break;
    case EDITOR_PANEL_TERRAIN_BRUSH:
        CloseTerrainBrushPanel();
        break;
    case EDITOR_PANEL_FOLIAGE_BRUSH:
        HidePanel(id);
        // Hiding the panel does not clear this flag, so the brush is switched off by hand.
        InGameEditor.Foliage.Enabled = 0;
        break;
    case EDITOR_PANEL_RESOURCE_BRUSH:
        HideEditorResourceBrush();
        break;
    default:
        break;
    }
}

void InitEditorToolbarPanel()
{
    CGuiPanel* panel = FindPanelById(EDITOR_PANEL_TOOLBAR);
    if (!panel) {
        return;
    }
    for (int32_t i = 0; i < TB_COUNT; i++) {
        // The x follows from the index alone: button 0 stands at 11 and the last, index 9, at 11 +
        // 32 * 9 = 299.
        panel->GetButton(BUTTON_KEYS[i])->SetPosition(
            qeFloat2(EDITOR_TOOLBAR_FIRST_X + EDITOR_TOOLBAR_STEP_X * (float)i, EDITOR_TOOLBAR_Y));
    }
    panel->GetSprite3x3Holder(L"S3H_TOOLS1")->SetSize(qeFloat2(EDITOR_TOOLBAR_WIDTH, EDITOR_TOOLBAR_HEIGHT));
    panel->UpdateControlPositions(panel->Position);
}

void UpdateEditorToolbar()
{
    if (!PanelShown(EDITOR_PANEL_TOOLBAR)) {
        return;
    }
    CGuiPanel* panel = FindPanelById(EDITOR_PANEL_TOOLBAR);
    for (int32_t i = 0; i < TB_COUNT; i++) {
        // The loop does not stop at the first hit. With terrain and foliage clicked in one frame,
        // terrain opens first, then foliage opens and closes it again.
        if (panel->GetButton(BUTTON_KEYS[i])->Clicked) {
            RunButton(i);
        }
    }
}
