// The object manipulation panel: check boxes and three radio groups bound to the editor's
// transform settings and camera mode.
#include "PanelObjectManipulation.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"

#include <windows.h>

namespace {

// Binds check boxes and radio groups to the shared EditorState, and the camera group to the editor
// camera as well. Each frame the update copies controls that changed into the settings, then
// applies the keyboard toggles, which change the same settings and write the result back to the
// controls. A radio button's position in its group array is the stored mode value, so reading and
// checking a group need no further mapping. Showing the panel sets the controls from fixed
// starting values the first time and the radio groups from the settings later.
bool FirstShow = true;

const wChar* const AxisBoxes[3] = { L"CHB_LOCKAXIS_X", L"CHB_LOCKAXIS_Y", L"CHB_LOCKAXIS_Z" };
// Runs parallel to AxisBoxes; index i in both is also the index into AxisLock.
const int32_t AxisKeys[3] = { KEY_CODE_X, KEY_CODE_Y, KEY_CODE_Z };
// The array index is the SnapMode value: 0 is off and 3 is RBT_SNAP_10. Reordering the names would
// change what a stored mode means.
const wChar* const SnapButtons[4] = { L"RBT_SNAP_OFF", L"RBT_SNAP_01", L"RBT_SNAP_1", L"RBT_SNAP_10" };
const wChar* const PlacementButtons[3] = { L"RBT_ADD_TO_POSITION", L"RBT_ADD_TO_Y0", L"RBT_ADD_TO_OBJ_Y" };
const wChar* const CameraButtons[3] = { L"RBT_CAM_OBJ", L"RBT_CAM_TOP", L"RBT_CAM_FREE" };

// The first four characters of Key decide which kind of control is looked up, so a key must keep
// the prefix of its control type.
struct Place {
    const wChar* Key;
    float        X, Y;
};
const Place Places[] = {
    { L"LAB_CAPTION1", 17, 32 }, { L"CHB_LOCKAXIS_X", 17, 50 }, { L"CHB_LOCKAXIS_Y", 77, 50 },
    { L"CHB_LOCKAXIS_Z", 137, 50 }, { L"LAB_CAPTION2", 17, 70 }, { L"RBT_SNAP_OFF", 17, 88 },
    { L"RBT_SNAP_01", 67, 88 }, { L"RBT_SNAP_1", 117, 88 }, { L"RBT_SNAP_10", 167, 88 },
    { L"CHB_ROT_Y_45", 17, 106 }, { L"RBT_ADD_TO_POSITION", 17, 124 }, { L"RBT_ADD_TO_Y0", 17, 142 },
    { L"RBT_ADD_TO_OBJ_Y", 17, 160 }, { L"LAB_CAPTION3", 17, 180 }, { L"RBT_CAM_OBJ", 17, 198 },
    { L"RBT_CAM_TOP", 17, 216 }, { L"RBT_CAM_FREE", 17, 234 },
};

CGuiPanel* Panel()
{
    return EditorPanel(EP_OBJECT_MANIPULATION);
}

// Checks one radio button of a group and unchecks the others.
template <size_t N>
void CheckInGroup(CGuiPanel* panel, const wChar* const (&group)[N], int32_t chosen)
{
    for (int32_t i = 0; i < (int32_t)N; i++) {
        panel->GetRadioButton(group[i])->Checked = i == chosen;
    }
}

// The first of a group's buttons chosen this frame (also when it was already checked), or -1.
template <size_t N>
int32_t ChosenInGroup(CGuiPanel* panel, const wChar* const (&group)[N])
{
    for (int32_t i = 0; i < (int32_t)N; i++) {
        if (panel->GetRadioButton(group[i])->Clicked) {
            return i;
        }
    }
    return -1;
}

void PlaceControls(CGuiPanel* panel)
{
    for (const Place& place : Places) {
        const qeFloat2 at(place.X, place.Y);
        if (wcsncmp(place.Key, L"CHB_", 4) == 0) {
            panel->GetCheckBox(place.Key)->SetPosition(at);
        } else if (wcsncmp(place.Key, L"RBT_", 4) == 0) {
            // A key with neither the CHB_ nor the RBT_ prefix falls through to the label lookup.
            panel->GetRadioButton(place.Key)->SetPosition(at);
        } else {
            panel->GetLabel(place.Key)->SetPosition(at);
        }
    }
}

// Both copies must change together: a later show checks the button from the camera's Mode, not
// from the editor state.
void SetCameraMode(int32_t mode)
{
    GetEditorCamera().Mode = mode;
    GetEditorState().CameraMode = mode;        // the key shortcuts' copy
}

void UpdateControls(CGuiPanel* panel)
{
    EditorState& state = GetEditorState();
    for (int i = 0; i < 3; i++) {
        CCheckBox* box = panel->GetCheckBox(AxisBoxes[i]);
        // Settings are written just on a toggle. Copying the box every frame would also overwrite
        // values set from elsewhere.
        if (box->Toggled) {
            state.AxisLock[i] = box->Checked ? 1 : 0;
        }
    }
    if (const int32_t placement = ChosenInGroup(panel, PlacementButtons); placement >= 0) {
        state.PlaceHeightMode = placement;
    }
    if (CCheckBox* rotation = panel->GetCheckBox(L"CHB_ROT_Y_45"); rotation->Toggled) {
        state.Rotate45Steps = rotation->Checked ? 1 : 0;
    }
    if (const int32_t snap = ChosenInGroup(panel, SnapButtons); snap >= 0) {
        state.SnapMode = snap;
    }
    if (const int32_t camera = ChosenInGroup(panel, CameraButtons); camera >= 0) {
        SetCameraMode(camera);
    }
}

} // namespace

void ApplyTransformKeys(bool leftShiftHeld)
{
    EditorState& state = GetEditorState();
    if (!state.WindowHasFocus || !leftShiftHeld) {
        return;
    }
    // The panel may be null here; the settings still change and just the control updates are
    // skipped.
    CGuiPanel* panel = Panel();
    for (int i = 0; i < 3; i++) {
        if (Input.keyStates[AxisKeys[i]].released) {
            // Turns any nonzero value into 0 and 0 into 1, so the setting stays a plain switch.
            state.AxisLock[i] = state.AxisLock[i] ? 0 : 1;
            if (panel) {
                panel->GetCheckBox(AxisBoxes[i])->Checked = state.AxisLock[i] != 0;
            }
        }
    }
    if (Input.keyStates[KEY_CODE_0].released) {
        state.SnapMode = NextSnapMode(state.SnapMode);
        if (panel) {
            CheckInGroup(panel, SnapButtons, state.SnapMode);
        }
    }
}

int32_t NextSnapMode(int32_t mode)
{
    // Mode 0 gives 1 and 2 gives 3, while 3 and any value out of range, such as -1 or 7, give 0.
    return mode >= 0 && mode < 3 ? mode + 1 : 0;
}

/*
================
ShowObjectManipulationPanel

The first show puts the boxes in their starting states whatever the settings hold. The
GUI starts a shown panel's radio buttons unchecked, so a later show checks the buttons of
the current settings.
================
*/
void ShowObjectManipulationPanel()
{
    CGuiPanel* panel = Panel();
    // Has to come before the buttons are checked, since showing the panel clears its radio
    // buttons.
    ShowPanel(EP_OBJECT_MANIPULATION);
    if (!panel) {
        return;
    }
    const EditorState& state = GetEditorState();
    if (FirstShow) {
        for (const wChar* key : AxisBoxes) {
            panel->GetCheckBox(key)->Checked = true;
        }
        CheckInGroup(panel, SnapButtons, 0);
        CheckInGroup(panel, CameraButtons, 0);
        CheckInGroup(panel, PlacementButtons, 0);
        // The 45-degree box is the one control that takes its state from the settings on the first
        // show.
        panel->GetCheckBox(L"CHB_ROT_Y_45")->Checked = state.Rotate45Steps != 0;
        PlaceControls(panel);
    } else {
        // Check boxes are not touched on later shows; just the radio groups need restoring.
        CheckInGroup(panel, SnapButtons, state.SnapMode);
        CheckInGroup(panel, CameraButtons, GetEditorCamera().Mode);
        CheckInGroup(panel, PlacementButtons, state.PlaceHeightMode);
    }
    PlaceEditorPanel(panel, 254.0f, 260.0f);
    // Not reached when the panel is missing, so the starting states and the layout still happen on
    // the first show that finds one.
    FirstShow = false;
}

void UpdateObjectManipulationPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (panels && panels->ElementNum() > (uint32_t)EP_OBJECT_MANIPULATION && IsPanelVisible(EP_OBJECT_MANIPULATION)) {
        UpdateControls(Panel());
    }
    // Outside the visibility test so the keys work with the panel closed. It runs after the
    // controls, so a key released in the same frame inverts what a box has just set. VK_LSHIFT is
    // a Windows virtual key code, unlike the DirectInput codes in AxisKeys.
    ApplyTransformKeys(IsKeyDownWhenFocused(VK_LSHIFT));
}
