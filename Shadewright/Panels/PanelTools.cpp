#include "PanelTools.h"
#include "ShadewrightCamera.h"
#include "ShadewrightFunction.h"
#include "ShadewrightState.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_StandIn.h"

void ShowToolsPanel()
{
    CGuiPanel* panel = EditorPanel(EP_TOOLS);
    if (!panel) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_TOOLS);
        return;
    }
    ShowPanel(EP_TOOLS);
    panel->GetCheckBox(L"CHB_ALT_CAMERA")->Checked = GetEditorSettings().AlternativeCameraMovement != 0;
}

void UpdateToolsPanel()
{
    CGuiPanel* panel = EditorPanel(EP_TOOLS);
    if (!panel || !panel->Visible) {
        return;
    }
    PENDING("UpdateToolsPanel");               // the map packing, conversions, publishing and repairs
    CCheckBox* alternative = panel->GetCheckBox(L"CHB_ALT_CAMERA");
    if (alternative->Toggled) {
        SetAlternativeCameraMovement(alternative->Checked);
        SaveCameraMovementSetting(&GetEditorSettings(), alternative->Checked ? 1 : 0);
    }
}
