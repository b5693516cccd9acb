// The trigger panel.
#include "PanelTrigger.h"
#include "PanelBoxes.h"
#include "PanelColourPicker.h"
#include "PanelLevelObjects.h"
#include "PanelParamSlider.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "Morvane_LevelObjects.h"
#include "QE_FileIO.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// Black marks the path of a script that was acquired, red a typed path that no file matched.
const qeFloat4 BLACK(0.0f, 0.0f, 0.0f, 1.0f);
const qeFloat4 RED(1.0f, 0.0f, 0.0f, 1.0f);
const int32_t  PATH_TEXT = 256;

// One hint for the enter script and one for the exit script, shared by all triggers: they tell the
// outcome of the last script action made in this panel.
wChar Hints[2][TRIGGER_HINT_CAPACITY] = {};

CGuiPanel* Panel()
{
    return EditorPanel(EP_TRIGGER);
}

// The cast rests on the kind asked for; callers must expect null when no trigger is selected.
CMVTrigger* SelectedTrigger()
{
    return static_cast<CMVTrigger*>(SelectedWorldObjectOfKind(KIND_TRIGGER));
}

void ShowVector(CGuiPanel* p, const wChar* key, const qeFloat3& v)
{
    wChar text[128];
    FormatString(text, L"%0.4f, %0.4f, %0.4f", v.x, v.y, v.z);
    SetPanelBoxText(p, key, text);
}

void ShowRadius(CGuiPanel* p, const wChar* key, float r)
{
    wChar text[64];
    FormatString(text, L"%0.2f", r);
    SetPanelBoxText(p, key, text);
}

// Ties a box and its button to the trigger member they edit. The member pointer lets the same code
// serve the enter and the exit script.
struct ScriptRow {
    const wChar* Box;
    const wChar* Button;
    ActorScript CMVTrigger::*Script;
};
const ScriptRow SCRIPT_ROWS[2] = { { L"EDB_EVENT_ENTER", L"BTN_EVENT_ENTER", &CMVTrigger::OnEnter },
                                   { L"EDB_EVENT_EXIT", L"BTN_EVENT_EXIT", &CMVTrigger::OnExit } };

// Replaces the trigger's script, records the path as the hint and clears a red left by an earlier
// failure. It does not set the box text; callers have the path there already.
void Acquire(CGuiPanel* p, CMVTrigger* trigger, int32_t which, const wChar* path)
{
    const ScriptRow& row = SCRIPT_ROWS[which];
    ReplaceActorScript(trigger->*row.Script, path, trigger);
    FormatString(Hints[which], TRIGGER_HINT_CAPACITY, L"%s", path);
    p->GetEditBox(row.Box)->SetTextColor(BLACK);
}

// Steps 9 and 10 (and 11) for one script; false when a dialog was cancelled (the update ends).
bool UpdateScript(CGuiPanel* p, CMVTrigger* trigger, int32_t which)
{
    const ScriptRow& row = SCRIPT_ROWS[which];
    CEditBox* box = p->GetEditBox(row.Box);
    if (p->GetButton(row.Button)->Clicked) {
        wChar filter[64];
        // The zeros passed to %c put null characters inside the text, which a format string cannot
        // contain itself. The result is "sal", "*.sal", "All Files", "*.*", each ended by a null,
        // and a further null that closes the list.
        FormatString(filter, L"sal%c*.sal%cAll Files%c*.*%c%c", 0, 0, 0, 0, 0);
        wChar path[PATH_TEXT] = {};
        if (ChooseEditorFile(L"Get Script File", filter, path, PATH_TEXT) != 1) {
            return false;
        }
        box->SetText(path, true);
        Acquire(p, trigger, which, path);
    }
    if (box->EnterPressed) {
        wChar path[PATH_TEXT];
        FormatString(path, PATH_TEXT, L"%s", box->EditText);
        // An empty box goes to the failure branch without a file lookup, so pressing Enter in it
        // removes the script.
        if (path[0] && FileExists(path)) {
            Acquire(p, trigger, which, path);
        } else {
            // The old script is released, so the trigger does not go on running a script that the
            // box no longer names.
            ReleaseActorScript(trigger->*row.Script);
            FormatString(Hints[which], TRIGGER_HINT_CAPACITY, L"%s", L"Script not acquired");
            box->SetTextColor(RED);
            LogMessage(L"Error! Trigger <%s>: no script file <%s>, the trigger has no %s script", trigger->GetKeyName(),
                       path, which == 0 ? L"enter" : L"exit");
        }
    }
    return true;
}

// Steps 3 to 5 for one radius: the slider button and the box read back every frame.
float UpdateRadius(CGuiPanel* p, const wChar* boxKey, const wChar* buttonKey)
{
    CEditBox* box = p->GetEditBox(boxKey);
    CButton* button = p->GetButton(buttonKey);
    if (button->Clicked) {
        if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
            // The slider's top left corner goes to the button's lower edge, moved left of its
            // right edge by a fixed amount.
            slider->Position = qeFloat2(button->ScreenPosition.x + button->Size.x - PARAM_SLIDER_LEFT_OF_BUTTON,
                                        button->ScreenPosition.y + button->Size.y);
            slider->UpdateControlPositions(slider->Position);
        }
        // The slider is bound to the box, not to the trigger: its value reaches the trigger
        // through the read below.
        Shadewright::ShowParamSliderPanel(box, TRIGGER_RADIUS_MIN, TRIGGER_RADIUS_MAX, TRIGGER_RADIUS_SCALE, 'f');
    }
    // Read in each frame, so a number takes effect while it is being typed. Text that does not
    // begin with a number, or an empty box, gives 0.
    return (float)wcstod(box->EditText, nullptr);
}

} // namespace

// An index other than 0 or 1 gives an empty string, so the result is not null.
const wChar* TriggerScriptHint(int32_t which)
{
    return which == 0 || which == 1 ? Hints[which] : L"";
}

void LayoutTriggerPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    // Each row names caption, box, button and height, 18 units apart; null means that the row has
    // no such control. The type row's combo box is placed by itself below, at the same height of
    // 60.
    const PanelBoxRow rows[] = {
        { L"EDB_CAPTION_KEYNAME", L"EDB_KEYNAME", nullptr, 24.0f },
        { L"EDB_CAPTION_POSITION", L"EDB_POSITION", nullptr, 42.0f },
        { L"EDB_CAPTION_TRIGGERTYPE", nullptr, nullptr, 60.0f },
        { L"EDB_CAPTION_TRIGGERRADIUS", L"EDB_TRIGGERRADIUS", L"BTN_TRIGGERRADIUS_SLIDER", 78.0f },
        { L"EDB_CAPTION_TRIGGEREXITRADIUS", L"EDB_TRIGGEREXITRADIUS", L"BTN_TRIGGEREXITRADIUS_SLIDER", 96.0f },
        { L"EDB_CAPTION_COLOR", L"EDB_COLOR", L"BTN_COLOR", 114.0f },
        { L"EDB_CAPTION_EVENTS", nullptr, nullptr, 132.0f },
        { L"EDB_CAPTION_EVENT_ENTER", L"EDB_EVENT_ENTER", L"BTN_EVENT_ENTER", 150.0f },
        { L"EDB_CAPTION_EVENT_EXIT", L"EDB_EVENT_EXIT", L"BTN_EVENT_EXIT", 168.0f },
    };
    PlacePanelBoxRows(p, rows, 370.0f);
    p->GetComboBox(L"COM_TRIGGERTYPE")->SetPosition(qeFloat2(143.0f, 60.0f));
    PlaceEditorPanel(p, TRIGGER_PANEL_WIDTH_UNITS, TRIGGER_PANEL_HEIGHT_UNITS);
}

namespace Shadewright {
void ShowTriggerPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    ShowPanel(EP_TRIGGER);
    // The panel is already shown at this point. With no trigger selected it stays open and its
    // boxes keep their former text.
    CMVTrigger* trigger = SelectedTrigger();
    if (!trigger) {
        return;
    }
    SetPanelBoxText(p, L"EDB_KEYNAME", trigger->GetKeyName());
    // The radii must be filled in before the next update, which copies the boxes back into the
    // selected trigger. They go through two decimals, so 7.128 is shown, and then read back, as
    // 7.13.
    ShowRadius(p, L"EDB_TRIGGERRADIUS", trigger->Radius);
    ShowRadius(p, L"EDB_TRIGGEREXITRADIUS", trigger->ExitRadius);
    ShowVector(p, L"EDB_POSITION", trigger->Position);
    ShowVector(p, L"EDB_COLOR", trigger->Color);
    p->GetButton(L"BTN_COLOR")->SwatchColor = qeFloat4(trigger->Color.x, trigger->Color.y, trigger->Color.z, 1.0f);
    SetPanelBoxText(p, L"EDB_EVENT_ENTER", trigger->OnEnter.FileName());
    SetPanelBoxText(p, L"EDB_EVENT_EXIT", trigger->OnExit.FileName());
    p->GetEditBox(L"EDB_EVENT_ENTER")->SetTextColor(BLACK);
}
} // namespace Shadewright

void UpdateTriggerPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    // The list may be shorter than this panel's number, so its length is tested before the panel
    // is used.
    if (!panels || panels->ElementNum() <= (uint32_t)EP_TRIGGER || !IsEditorPanelVisible(EP_TRIGGER)) {
        return;
    }
    CMVTrigger* trigger = SelectedTrigger();
    if (!trigger) {
        return;
    }
    CGuiPanel* p = Panel();
    CommitKeyNameAndPosition(p, trigger);
    trigger->SetRadius(UpdateRadius(p, L"EDB_TRIGGERRADIUS", L"BTN_TRIGGERRADIUS_SLIDER"));
    trigger->ExitRadius = UpdateRadius(p, L"EDB_TRIGGEREXITRADIUS", L"BTN_TRIGGEREXITRADIUS_SLIDER");
    CButton* swatch = p->GetButton(L"BTN_COLOR");
    if (swatch->Clicked) {
        // The picker receives the address of the swatch's first component, so its choice arrives
        // in the swatch and is taken over below once the change flag is set.
        Shadewright::ShowColorPickerPanel(&swatch->SwatchColor.x);
    }
    if (swatch->SwatchColorChanged) {
        trigger->Color = qeFloat3(swatch->SwatchColor.x, swatch->SwatchColor.y, swatch->SwatchColor.z);
        ShowVector(p, L"EDB_COLOR", trigger->Color);
    }
    CEditBox* colour = p->GetEditBox(L"EDB_COLOR");
    // The opposite way: a typed colour is copied to the swatch as well, so the picker next opens
    // on it.
    if (colour->EnterPressed) {
        const qeFloat3 c = StringToFloat3(colour->EditText);
        swatch->SwatchColor = qeFloat4(c.x, c.y, c.z, 1.0f);
        trigger->Color = c;
    }
    for (int32_t which = 0; which < 2; which++) {
        // A cancelled dialog for the enter script also skips the exit script for this frame.
        if (!UpdateScript(p, trigger, which)) {
            return;
        }
    }
}
