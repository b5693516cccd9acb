// The project packer panel (see PanelProjectPacker.h).
#include "PanelProjectPacker.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_Math.h"

#include <vector>

// Stays true until a show has found the panel and placed everything, so a failed show leaves the
// layout for the next one.
static bool ProjectPackerLayoutPending = true;

// One control of the form: its key, its kind and its place.
enum PackerControlKind { PACKER_LABEL, PACKER_RADIO, PACKER_EDIT, PACKER_BUTTON };
// Kind must match the control's real type, since it selects the lookup used for Key.
struct PackerControl {
    const wChar*      Key;
    PackerControlKind Kind;
    float             X, Y;
};

// Rows are 18 apart within a group and 26 between groups: the last texture size at 78 is followed
// by the next caption at 104. ShowProjectPackerPanel indexes this table.
static const PackerControl PackerControls[] = {
    { L"LAB_CAPTION1", PACKER_LABEL, 10, 24 },
    { L"RBT_TEXTURE_SIZE1", PACKER_RADIO, 10, 42 },
    { L"RBT_TEXTURE_SIZE2", PACKER_RADIO, 10, 60 },
    { L"RBT_TEXTURE_SIZE3", PACKER_RADIO, 10, 78 },
    { L"LAB_CAPTION2", PACKER_LABEL, 10, 104 },
    { L"RBT_PLATFORM1", PACKER_RADIO, 10, 122 },
    { L"RBT_PLATFORM2", PACKER_RADIO, 10, 140 },
    { L"RBT_PLATFORM3", PACKER_RADIO, 10, 158 },
    { L"RBT_PLATFORM4", PACKER_RADIO, 10, 176 },
    { L"LAB_CAPTION3", PACKER_LABEL, 10, 202 },
    { L"EDB_PATH", PACKER_EDIT, 10, 220 },
    { L"BTN_PATH", PACKER_BUTTON, 225, 220 },
    { L"BTN_PACK", PACKER_BUTTON, 70, 254 },
};

static void PlacePackerControl(CGuiPanel* panel, const PackerControl& control)
{
    const qeFloat2 at(control.X, control.Y);
    switch (control.Kind) {
    case PACKER_LABEL: panel->GetLabel(control.Key)->SetPosition(at); break;
    case PACKER_RADIO: panel->GetRadioButton(control.Key)->SetPosition(at); break;
    case PACKER_EDIT: panel->GetEditBox(control.Key)->SetPosition(at); break;
    case PACKER_BUTTON: panel->GetButton(control.Key)->SetPosition(at); break;
    }
}

/*
================
ShowProjectPackerPanel

Showing a panel unchecks its radio buttons; the form's choices are the user's, so they are
taken before the show and given back after it.
================
*/
void ShowProjectPackerPanel()
{
    CGuiPanel* panel = EditorPanel(EP_PROJECT_PACKER);
    if (!panel) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_PROJECT_PACKER);
        return;
    }
    std::vector<bool> checked;
    for (const PackerControl& control : PackerControls) {
        // Every control gets a slot, false for those that are not radio buttons, so slot i matches
        // PackerControls[i]; RBT_PLATFORM2 is slot 6. Testing the kind first keeps other keys out
        // of the radio button lookup.
        checked.push_back(control.Kind == PACKER_RADIO && panel->GetRadioButton(control.Key)->Checked);
    }
    ShowPanelFade(EP_PROJECT_PACKER, 0.0f, 0.0f);
    // Only checked buttons are written back; the others rely on the show having unchecked them.
    for (size_t i = 0; i < checked.size(); i++) {
        if (checked[i]) {
            panel->GetRadioButton(PackerControls[i].Key)->Checked = true;
        }
    }
    // Later shows stop here, so the panel is not moved back to its initial place.
    if (!ProjectPackerLayoutPending) {
        return;
    }
    for (const PackerControl& control : PackerControls) {
        PlacePackerControl(panel, control);
    }
    PlaceEditorPanel(panel, PROJECT_PACKER_WIDTH, PROJECT_PACKER_HEIGHT);
    ProjectPackerLayoutPending = false;
}
