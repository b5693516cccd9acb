// The in-game map editor's trigger panel.

#include "QE_IngameEditorTriggers.h"
#include "QE_IngameEditor.h"
#include "QE_EditorPanelFrame.h"
#include "Morvane_LevelObjects.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_String.h"

#include <cwchar>

namespace {

const int32_t PANEL = EDITOR_PANEL_TRIGGER;

CGuiPanel* Panel()
{
    return FindPanelById(PANEL);
}

bool PanelUp()
{
    CGuiPanel* p = Panel();
    return PanelTable.ElementNum() > (uint32_t)PANEL && p && p->Visible;
}

CMVTrigger* SelectedTrigger()
{
    QEActor* selected = InGameEditor.SelectedObject;
    // The kind is tested before the cast, so callers get either a real trigger or null, also when
    // nothing is selected.
    return selected && selected->GetActorType() == KIND_TRIGGER ? static_cast<CMVTrigger*>(selected) : nullptr;
}

void PlaceEdit(CGuiPanel* p, const wChar* key, float x, float y)
{
    p->GetEditBox(key)->SetPosition(qeFloat2(x, y));
}

// The text with the caret at its end.
void SetBoxText(CGuiPanel* p, const wChar* key, const wChar* text)
{
    p->GetEditBox(key)->SetText(text, true);   // silent: a filled-in value is no edit
}

} // namespace

void InitTriggerPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    CComboBox* sorts = p->GetComboBox(L"COM_EMITTERSORT");
    // The order is the meaning: the list index is stored as TriggerSort, so Deer is 0, Wolf 1 and
    // RichFishArea 2. Reordering the names would change the sort of existing triggers.
    FillEditorCombo(sorts, { L"Deer", L"Wolf", L"RichFishArea" });
    CComboBox* sound = p->GetComboBox(L"COM_SOUND");
    FillEditorCombo(sound, { L"None" });
    PlaceEdit(p, L"EDB_CAPTION_BASEPARAM", 3, 23);
    PlaceEdit(p, L"EDB_CAPTION_SORT", 3, 41);
    PlaceEdit(p, L"EDB_SORT", 82, 41);
    PlaceEdit(p, L"EDB_CAPTION_EMITTERSORT", 3, 59);
    sorts->SetPosition(qeFloat2(82, 59));
    PlaceEdit(p, L"EDB_CAPTION_KEYNAME", 3, 77);
    PlaceEdit(p, L"EDB_KEYNAME", 82, 77);
    PlaceEdit(p, L"EDB_CAPTION_TRANSFORM", 3, 95);
    PlaceEdit(p, L"EDB_CAPTION_POSITION", 3, 113);
    PlaceEdit(p, L"EDB_POSITION", 82, 113);
    // These controls are hidden rather than left out because the panel file shares its control
    // names with the sound emitter panel. Rows that stay are 18 pixels apart, from 23 down to 149.
    for (const wChar* hidden : { L"EDB_CAPTION_ADDITIONAL", L"EDB_CAPTION_SPHERE_LIST", L"EDB_CAPTION_SOUND",
                                 L"EDB_CAPTION_ROTATION", L"EDB_ROTATION" }) {
        p->GetEditBox(hidden)->SetVisible(false);
    }
    p->GetListBox(L"LSB_SPHERE_LIST")->SetVisible(false);
    p->GetButton(L"BTN_ADD_SPHERE")->ShowButton(false);
    p->GetButton(L"BTN_DELETE_SPHERE")->ShowButton(false);
    p->GetCheckBox(L"CHB_ADD_SPHERE")->SetVisible(false);
    sound->SetVisible(false);
    PlaceEdit(p, L"EDB_CAPTION_RADIUS1", 3, 131);
    PlaceEdit(p, L"EDB_RADIUS1", 82, 131);
    PlaceEdit(p, L"EDB_CAPTION_RADIUS2", 3, 149);
    PlaceEdit(p, L"EDB_RADIUS2", 82, 149);
    LayoutEditorPanelFrame(p, (float)TRIGGER_PANEL_WIDTH, (float)TRIGGER_PANEL_HEIGHT);
    // Comes last, once the rows and the frame have their places, so that the controls are
    // positioned from the final layout.
    p->UpdateControlPositions(p->Position);
}

void ShowTriggerPanel()
{
    CMVTrigger* trigger = SelectedTrigger();
    // Tested before ShowPanel, so the panel never opens without a trigger to fill it from.
    if (!trigger) {
        return;
    }
    ShowPanel(PANEL);
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    // The sort and radius boxes take their values from the trigger here. UpdateEditorTriggerPanel
    // carries them the other way and does not refill them, so going from one trigger to another
    // needs this call again.
    p->GetComboBox(L"COM_EMITTERSORT")->SetSelectedIndex(trigger->TriggerSort);
    SetBoxText(p, L"EDB_KEYNAME", trigger->GetKeyName());
    wChar text[NUMBER_TEXT_CAPACITY];
    Float3ToString(QEActor::GetPosition(trigger), text);
    SetBoxText(p, L"EDB_POSITION", text);
    FloatToString(trigger->Radius, text);
    SetBoxText(p, L"EDB_RADIUS1", text);
    FloatToString(trigger->ExitRadius, text);
    SetBoxText(p, L"EDB_RADIUS2", text);
}

void HideTriggerPanel()
{
    if (PanelUp()) {
        HidePanel(PANEL);
    }
}

void UpdateEditorTriggerPanel()
{
    if (!PanelUp()) {
        return;
    }
    CMVTrigger* trigger = SelectedTrigger();
    // The selection may change at any time while the panel is up. Leaving here keeps the edits
    // below from being applied to an object that is no trigger.
    if (!trigger) {
        HidePanel(PANEL);
        return;
    }
    CGuiPanel* p = Panel();
    CComboBox* sort = p->GetComboBox(L"COM_EMITTERSORT");
    // Values are written only in a frame that reports an edit, so an untouched box never
    // overwrites a trigger changed elsewhere.
    if (sort->SelectionChanged) {
        trigger->TriggerSort = sort->ListBox.SelectedIndex;
    }
    ApplyKeyNameAndPositionEdits(p, trigger);
    CEditBox* radius = p->GetEditBox(L"EDB_RADIUS1");
    if (radius->TextChanged) {
        // wcstod reads the leading number and ignores the rest: "12abc" gives 12, and an empty box
        // or plain letters give 0. A half-typed number is therefore applied as it stands. The
        // radius goes through SetRadius, the exit radius below straight into its field.
        trigger->SetRadius((float)wcstod(radius->EditText, nullptr));
    }
    CEditBox* exitRadius = p->GetEditBox(L"EDB_RADIUS2");
    if (exitRadius->TextChanged) {
        trigger->ExitRadius = (float)wcstod(exitRadius->EditText, nullptr);
    }
}
