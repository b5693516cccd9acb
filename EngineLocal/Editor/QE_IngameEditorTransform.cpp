// The in-game map editor's transform panel (panel 64).

#include "QE_IngameEditorTransform.h"
#include "QE_IngameEditor.h"
#include "QE_EditorPanelFrame.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_Input.h"

#include <windows.h>

namespace {

const int32_t PANEL = EDITOR_PANEL_TRANSFORM;

// Set until the first show has placed the controls; ResetTransformPanelFirstShow sets it again.
uint8_t TransformPanelFirstShow = 1;

struct Axis {
    const wChar* Box;
    int32_t      Key;
    // A pointer to a member, so one loop can serve the three axis settings:
    // GameGlobal.*axis.Setting is AxisMoveX, AxisMoveY or AxisMoveZ.
    uint8_t QDL2_GameGlobalClass::*Setting;
};
const Axis AXES[3] = {
    { L"CHB_LOCKAXIS_X", TRANSFORM_KEY_X, &QDL2_GameGlobalClass::AxisMoveX },
    { L"CHB_LOCKAXIS_Y", TRANSFORM_KEY_Y, &QDL2_GameGlobalClass::AxisMoveY },
    { L"CHB_LOCKAXIS_Z", TRANSFORM_KEY_Z, &QDL2_GameGlobalClass::AxisMoveZ },
};
// The height radios, in the order of PlaceHeightMode.
const wChar* const HEIGHT_RADIOS[3] = { L"RBT_ADD_TO_POSITION", L"RBT_ADD_TO_Y0", L"RBT_ADD_TO_OBJ_Y" };
const float HEIGHT_RADIO_Y[3] = { 124.0f, 142.0f, 160.0f };

// The radio of the mode checked, the rest of its group not (the panel's show clears the group).
void CheckHeightRadio(CGuiPanel* panel, int32_t mode)
{
    for (int32_t i = 0; i < 3; i++) {
        CRadioButton* radio = panel->GetRadioButton(HEIGHT_RADIOS[i]);
        // The comparison gives exactly one checked radio for modes 0 to 2, and none for a mode
        // outside that range.
        radio->Checked = i == mode;
        radio->UpdateVisuals();
    }
}

void PlaceControls(CGuiPanel* panel)
{
    panel->GetLabel(L"LAB_CAPTION1")->SetPosition(qeFloat2(17.0f, 32.0f));
    panel->GetCheckBox(L"CHB_LOCKAXIS_X")->SetPosition(qeFloat2(17.0f, 50.0f));
    panel->GetCheckBox(L"CHB_LOCKAXIS_Y")->SetPosition(qeFloat2(77.0f, 50.0f));
    panel->GetCheckBox(L"CHB_LOCKAXIS_Z")->SetPosition(qeFloat2(137.0f, 50.0f));
    panel->GetLabel(L"LAB_CAPTION2")->SetPosition(qeFloat2(17.0f, 70.0f));
    // The random yaw sits in the free row under the placing caption, above the height radios.
    panel->GetCheckBox(L"CHB_RANDOM_Y_ROT")->SetPosition(qeFloat2(17.0f, 92.0f));
    for (int32_t i = 0; i < 3; i++) {
        panel->GetRadioButton(HEIGHT_RADIOS[i])->SetPosition(qeFloat2(17.0f, HEIGHT_RADIO_Y[i]));
    }
}

} // namespace

void ResetTransformPanelFirstShow()
{
    TransformPanelFirstShow = 1;
}

void ShowTransformPanel()
{
    ShowPanel(PANEL);
    CGuiPanel* panel = FindPanelById(PANEL);
    if (!panel) {
        return;
    }
    if (TransformPanelFirstShow) {
        for (const Axis& axis : AXES) {
            panel->GetCheckBox(axis.Box)->Checked = true;
        }
        PlaceControls(panel);
        TransformPanelFirstShow = 0;
    }
    // Has to follow ShowPanel, which clears the radio group. It runs on every show, so the radios
    // match PlaceHeightMode even if the mode changed while the panel was hidden.
    CheckHeightRadio(panel, GameGlobal.PlaceHeightMode);
    LayoutEditorPanelFrame(panel, TRANSFORM_PANEL_WIDTH, TRANSFORM_PANEL_HEIGHT);
}

void UpdateTransformPanel()
{
    // A missing or hidden panel skips only the control part. There is no early return, because the
    // keyboard part below works without the panel.
    CGuiPanel* panel = FindPanelById(PANEL);
    if (panel && panel->Visible) {
        for (const Axis& axis : AXES) {
            CCheckBox* box = panel->GetCheckBox(axis.Box);
            if (box->Toggled) {
                GameGlobal.*axis.Setting = box->Checked ? 1 : 0;
            }
        }
        for (int32_t mode = 0; mode < 3; mode++) {
            if (panel->GetRadioButton(HEIGHT_RADIOS[mode])->Clicked) {
                GameGlobal.PlaceHeightMode = mode;
                break;
            }
        }
        CCheckBox* random = panel->GetCheckBox(L"CHB_RANDOM_Y_ROT");
        if (random->Toggled) {
            GameGlobal.RandomYawOnPlace = random->Checked ? 1 : 0;
        }
    }
    // Two key numberings meet here: IsKeyDown takes a Windows virtual key, while keyStates is
    // indexed by scan code. 0x2D is X as a scan code but Insert as a virtual key.
    if (!IsKeyDown(VK_LSHIFT)) {
        return;
    }
    for (const Axis& axis : AXES) {
        // Acting on the release flips the axis once per key press, however long the key is held.
        // Shift must still be down in the frame the letter comes up.
        if (!Input.keyStates[axis.Key].released) {
            continue;
        }
        uint8_t& setting = GameGlobal.*axis.Setting;
        setting = setting ? 0 : 1;
        // The key changed the setting without a click, so the box is brought into line here, even
        // on a hidden panel.
        if (panel) {
            panel->GetCheckBox(axis.Box)->Checked = setting != 0;
        }
    }
}
