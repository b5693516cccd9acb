// The key box of the cutscene time line: the selected key's time, value and ease flags, or
// an event key's list of events with each event's type, object, action and parameter.
#include "PanelCutsceneTimeline.h"
#include "ShadewrightCutscene.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightState.h"
#include "QE_BaseTable.h"
#include "QE_CameraController.h"
#include "QE_Log.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_String.h"

#include <cstdarg>
#include <cwchar>

namespace {

// Row order and spelling both matter. UpdateCutsceneKeyBox takes row 1 of the sound actions to be
// Play3d, and an event stores the text of its action, so a renamed entry no longer matches events
// that hold the old text.
const wChar* const SOUND_ACTIONS[] = { L"Play", L"Play3d", L"Stop" };
const wChar* const DIALOGUE_ACTIONS[] = { L"Play", L"Stop" };
const wChar* const CHARACTER_ACTIONS[] = { L"Enable", L"Disabled", L"PlayAnimation", L"PauseAnimation",
                                           L"ContinueAnimation", L"ResetAnimation", L"PlayFacial", L"PauseFacial",
                                           L"ContinueFacial", L"ResetFacial" };
// Pairs of label and pattern, each ended by a zero character, with an empty string closing the
// list. Ordinary string functions would stop after the first label.
const wChar* const DIALOGUE_FILTER = L"dia\0*.dia\0All Files\0*.*\0\0";
const int32_t SOUND_TABLE = 0;

struct ActionList {
    const wChar* const* Items;
    int32_t             Count;
};

ActionList ActionsOf(int32_t kind)
{
    // The counts are written by hand and must match the arrays above, since filling the combo and
    // checking a chosen row both rely on them. An unknown kind gets an empty list, so no action
    // can be chosen for it.
    switch (kind) {
    case CUTSCENE_EVENT_SOUND: return { SOUND_ACTIONS, 3 };
    case CUTSCENE_EVENT_DIALOGUE: return { DIALOGUE_ACTIONS, 2 };
    case CUTSCENE_EVENT_CHARACTER: return { CHARACTER_ACTIONS, 10 };
    default: return { nullptr, 0 };
    }
}

CGuiPanel* Box()
{
    return EditorPanel(EP_CUTSCENE_TIMELINE);
}

// The prefix of the key selects the kind of control; a key with neither EDB_ nor COM_ is looked up
// as a button. The panel must exist, which the public functions check before they get here.
void Show(const wChar* key, bool show)
{
    CGuiPanel* panel = Box();
    if (wcsncmp(key, L"EDB_", 4) == 0) {
        panel->GetEditBox(key)->SetVisible(show);
    } else if (wcsncmp(key, L"COM_", 4) == 0) {
        panel->GetComboBox(key)->SetVisible(show);
    } else {
        panel->GetButton(key)->ShowButton(show);
    }
}

void Text(const wChar* key, const wChar* format, ...)
{
    // The second argument is a format, so text that comes from data has to be passed through "%s";
    // a percent sign inside it would otherwise be read as a conversion. Output has to fit 300
    // characters, terminator included.
    wChar text[300];
    va_list args;
    va_start(args, format);
    FormatStringV(text, 300, format, args);
    va_end(args);
    Box()->GetEditBox(key)->SetText(text, true);
}

// Controls that belong to event keys. The captions EDB_SK_EASEINCAP and EDB_SK_EASEOUTCAP are left
// out because ordinary keys use them too, with other wording.
const wChar* const EVENT_CONTROLS[] = { L"EDB_SK_OBJECTCAP", L"EDB_SK_ACTIONCAP", L"COM_SK_EVENTS", L"COM_SK_EVENT_TYPE",
                                        L"COM_SK_EVENT_OBJECT", L"COM_SK_EVENT_ACTION", L"BTN_EVENT_ADD", L"BTN_EVENT_DEL",
                                        L"EDB_SK_EVENT_VALCAP1", L"COM_SK_EVENT_VAL1", L"EDB_SK_PARAMETERCAP",
                                        L"EDB_SK_PARAMETER", L"EDB_SK_EVENT_VAL1", L"BTN_ADDFILE", L"EDB_SK_DIALOGUE" };

// A read-only combo neither takes typing nor opens its list.
void EaseCombosEditable(bool editable)
{
    for (const wChar* key : { L"COM_SK_EASEINVAL", L"COM_SK_EASEOUTVAL" }) {
        CComboBox* combo = Box()->GetComboBox(key);
        combo->EditBox.ReadOnly = !editable;
        combo->Button.Disabled = !editable;
    }
}

void ShowEventControls(bool show)
{
    for (const wChar* key : EVENT_CONTROLS) {
        Show(key, show);
    }
}

// Row i of the events combo stands for Events[i], so the combo has to be refilled whenever the
// array changes. Gives null without an event key, without a selection or for a row past the end.
// The pointer leads into the array itself: edits through it change the cutscene, and it must not
// be kept across adding or deleting events.
CCutsceneEvent* ChosenEvent()
{
    CEventsKeyframe* key = GetSelectedEventKey();
    if (!key) {
        return nullptr;
    }
    const int32_t i = Box()->GetComboBox(L"COM_SK_EVENTS")->ListBox.SelectedIndex;
    return i >= 0 && i < key->Events.Size ? &key->Events[i] : nullptr;
}

const wChar* RowText(const CListBox& list, int32_t row)
{
    // A row outside the list or without cells gives null. The text returned still belongs to the
    // list, so it has to be copied before the list is cleared.
    if (row < 0 || row >= (int32_t)list.Rows.ElementNum() || list.Rows[(uint32_t)row]->Cells.ElementNum() == 0) {
        return nullptr;
    }
    return list.Rows[(uint32_t)row]->Cells[0]->Text;
}

void SelectText(CComboBox* combo, const wChar* text)
{
    // Deselecting first means that a text found in no row leaves the combo without a selection
    // instead of showing the previous one. Of equal rows, the first is taken.
    combo->SetSelectedIndex(-1);
    for (int32_t row = 0; row < combo->ListBox.RowCount; row++) {
        const wChar* shown = RowText(combo->ListBox, row);
        if (shown && wcscmp(shown, text) == 0) {
            combo->SetSelectedIndex(row);
            return;
        }
    }
}

void FillActions(const CCutsceneEvent& e)
{
    CComboBox* action = Box()->GetComboBox(L"COM_SK_EVENT_ACTION");
    action->Clear();
    const ActionList list = ActionsOf(e.Kind);
    for (int32_t i = 0; i < list.Count; i++) {
        action->AddRow(list.Items[i]);
    }
    // An action that the kind does not offer leaves no row selected. After a change from sound to
    // dialogue, "Play" is found again but "Play3d" is not.
    SelectText(action, e.Action);
}

void ShowEvent(const CCutsceneEvent& e)
{
    // Everything here is hidden first and each kind turns on what it needs, so a new control tied
    // to a kind or an action has to be listed here or it stays visible after the event changes.
    // COM_SK_EVENT_OBJECT is absent because each case sets it.
    static const wChar* const HIDDEN[] = { L"COM_SK_EVENT_VAL1", L"EDB_SK_EVENT_VAL1", L"EDB_SK_EVENT_VALCAP1",
                                           L"EDB_SK_PARAMETERCAP", L"EDB_SK_PARAMETER", L"BTN_ADDFILE", L"EDB_SK_DIALOGUE" };
    for (const wChar* key : HIDDEN) {
        Show(key, false);
    }
    Text(L"EDB_SK_OBJECTCAP", L"Object");
    CGuiPanel* panel = Box();
    CComboBox* type = panel->GetComboBox(L"COM_SK_EVENT_TYPE");
    switch (e.Kind) {
    case CUTSCENE_EVENT_SOUND: {
        CComboBox* object = panel->GetComboBox(L"COM_SK_EVENT_OBJECT");
        object->SetVisible(true);
        object->Clear();
        for (int32_t row = 0; row < GetBaseRowCount(SOUND_TABLE); row++) {
            // A table row without a name still adds a row, which keeps list rows and table rows
            // under the same numbers. The event itself refers to the sound by name.
            const wChar* name = QueryFieldString(SOUND_TABLE, row, 1);
            object->AddRow(name ? name : L"Wrong Base Link\n");
        }
        SelectText(object, e.Object);
        // The rows selected in this switch (0, 1 and 2) have to equal the kind values, because
        // UpdateCutsceneKeyBox stores the chosen row directly as Kind.
        type->SetSelectedIndex(0);
        FillActions(e);
        if (wcscmp(e.Action, L"Play3d") == 0) {
            Show(L"EDB_SK_EVENT_VALCAP1", true);
            Text(L"EDB_SK_EVENT_VALCAP1", L"Position");
            Show(L"EDB_SK_EVENT_VAL1", true);
            // Written as three numbers separated by commas, such as "1.0000, 2.0000, 0.5000"; the
            // update reads the same box back with StringToFloat3.
            Text(L"EDB_SK_EVENT_VAL1", L"%0.4f, %0.4f, %0.4f", (double)e.ParamF3.x, (double)e.ParamF3.y, (double)e.ParamF3.z);
        }
        break;
    }
    case CUTSCENE_EVENT_DIALOGUE:
        Show(L"COM_SK_EVENT_OBJECT", false);
        Show(L"BTN_ADDFILE", true);
        Show(L"EDB_SK_DIALOGUE", true);
        Text(L"EDB_SK_OBJECTCAP", L"Dialogue");
        Text(L"EDB_SK_DIALOGUE", L"%s", e.Object);
        type->SetSelectedIndex(1);
        FillActions(e);
        break;
    case CUTSCENE_EVENT_CHARACTER: {
        Show(L"COM_SK_EVENT_OBJECT", false);
        // For a character event the parameter box edits Object, and it is moved to take the place
        // of the hidden object combo. The screen position is refreshed after the move because it
        // depends on the new position and on that of the panel.
        CEditBox* param = panel->GetEditBox(L"EDB_SK_PARAMETER");
        param->SetVisible(true);
        param->SetPosition(qeFloat2(886.0f, 128.0f));
        param->RefreshScreenPosition(panel->Position);
        Text(L"EDB_SK_PARAMETER", L"%s", e.Object);
        type->SetSelectedIndex(2);
        Show(L"EDB_SK_EVENT_VALCAP1", true);
        Text(L"EDB_SK_EVENT_VALCAP1", L"Animation");
        FillActions(e);
        // Just these two actions name an animation, kept in ParamStr; for the other eight the
        // caption shown above is hidden again.
        if (wcscmp(e.Action, L"PlayAnimation") == 0 || wcscmp(e.Action, L"PlayFacial") == 0) {
            Show(L"EDB_SK_EVENT_VAL1", true);
            Text(L"EDB_SK_EVENT_VAL1", L"%s", e.ParamStr);
        } else {
            Show(L"EDB_SK_EVENT_VALCAP1", false);
        }
        break;
    }
    default:
        break;
    }
}

// Names follow positions. When Event_1 of three is deleted, the former Event_2 becomes Event_1, so
// the next event added, named from the count of 2, does not repeat an existing name.
void RenameEvents(CEventsKeyframe* key)
{
    for (int32_t i = 0; i < key->Events.Size; i++) {
        FormatString(key->Events[i].Name, L"Event_%d", (int)i);
    }
}

void CopyCut(const wChar* text, wChar* field, int capacity)
{
    // wcsncpy writes no terminator when the text fills the space, hence the explicit zero. A
    // capacity of 64 keeps at most 63 characters; it must be the real size of the field in
    // characters, since a shorter text is padded with zeros up to it.
    wcsncpy(field, text, (size_t)capacity - 1);
    field[capacity - 1] = 0;
}

}   // namespace

void RefreshEventList(bool rebuild)
{
    CEventsKeyframe* key = GetSelectedEventKey();
    if (!key) {
        return;
    }
    CComboBox* events = Box()->GetComboBox(L"COM_SK_EVENTS");
    if (rebuild) {
        events->Clear();
        for (int32_t i = 0; i < key->Events.Size; i++) {
            events->AddRow(key->Events[i].Name);
        }
        // A rebuild moves the choice to the first event. For a key without events the range test
        // in ChosenEvent then yields null and no event is shown.
        events->SetSelectedIndex(0);
    }
    if (CCutsceneEvent* e = ChosenEvent()) {
        ShowEvent(*e);
    }
}

// Brings the box into one of three states: event key, ordinary key or nothing selected. Each state
// sets the visibility of the controls the others use, so a control added to one has to be hidden
// in the rest. Pass true when the list of events may differ from what the combo holds; false keeps
// the chosen row.
void RefreshKeyBox(bool rebuildEvents)
{
    CGuiPanel* panel = Box();
    if (!panel) {
        return;
    }
    for (const wChar* key : { L"EDB_SK_TIMEVAL", L"EDB_SK_VALUEVAL", L"EDB_SK_TIMECAP", L"EDB_SK_EASEINCAP", L"EDB_SK_EASEOUTCAP" }) {
        Show(key, true);
    }
    Text(L"EDB_SK_TIMECAP", L"Time");
    Text(L"EDB_SK_VALUECAP", L"Value");
    const CutsceneKeySelection& sel = SelectedCutsceneKey();
    // Can be null when nothing is selected, so it is read just inside the two branches that have
    // found a key.
    const float* time = GetCutsceneKeyTime(sel.Sequence, sel.Track, sel.Key);
    if (CEventsKeyframe* key = GetSelectedEventKey()) {
        Text(L"EDB_SK_TIMEVAL", L"%0.4f", (double)*time);
        Show(L"COM_SK_EASEINVAL", false);
        Show(L"COM_SK_EASEOUTVAL", false);
        Show(L"EDB_SK_VALUECAP", false);
        Text(L"EDB_SK_EASEINCAP", L"Events");
        Text(L"EDB_SK_EASEOUTCAP", L"Type");
        ShowEventControls(true);
        Show(L"BTN_ADDFILE", false);
        Show(L"EDB_SK_DIALOGUE", false);
        Show(L"EDB_SK_EVENT_VAL1", false);     // shown by the chosen event alone
        Show(L"EDB_SK_VALUEVAL", false);
        // With no events there is nothing to describe, so what remains is the list and its add and
        // delete buttons.
        if (key->Events.Size == 0) {
            ShowEventControls(false);
            Show(L"COM_SK_EVENTS", true);
            Show(L"BTN_EVENT_ADD", true);
            Show(L"BTN_EVENT_DEL", true);
            Show(L"EDB_SK_EASEOUTCAP", false);
        }
        // Has to come after the general showing and hiding above, because the chosen event decides
        // which parameter controls appear.
        RefreshEventList(rebuildEvents);
        return;
    }
    if (int32_t* easeIn = GetSelectedCutsceneKey()) {
        Show(L"COM_SK_EASEINVAL", true);
        Show(L"COM_SK_EASEOUTVAL", true);
        Show(L"EDB_SK_VALUECAP", true);
        Text(L"EDB_SK_EASEINCAP", L"Ease_In");
        Text(L"EDB_SK_EASEOUTCAP", L"Ease_Out");
        ShowEventControls(false);
        Show(L"EDB_SK_VALUEVAL", true);
        Text(L"EDB_SK_TIMEVAL", L"%0.4f", (double)*time);
        // Row 1 stands for a flag of 1; any other stored value is shown as row 0.
        panel->GetComboBox(L"COM_SK_EASEINVAL")->SetSelectedIndex(*easeIn == 1 ? 1 : 0);
        panel->GetComboBox(L"COM_SK_EASEOUTVAL")->SetSelectedIndex(*GetSelectedKeyEaseOut() == 1 ? 1 : 0);
        wChar value[CUTSCENE_KEY_TEXT_CAPACITY] = L"None";
        FormatCutsceneKeyValue(sel.Sequence, sel.Track, sel.Key, value);
        Text(L"EDB_SK_VALUEVAL", L"%s", value);
        // Undoes the read-only state that the empty box leaves behind.
        for (const wChar* key : { L"EDB_SK_TIMEVAL", L"EDB_SK_VALUEVAL" }) {
            panel->GetEditBox(key)->ReadOnly = false;
        }
        EaseCombosEditable(true);
        return;
    }
    // Nothing selected: the box is emptied and closed.
    for (const wChar* key : { L"EDB_SK_TIMEVAL", L"EDB_SK_VALUEVAL" }) {
        panel->GetEditBox(key)->SetText(L"", true);
        panel->GetEditBox(key)->ReadOnly = true;
    }
    for (const wChar* key : { L"COM_SK_EASEINVAL", L"COM_SK_EASEOUTVAL" }) {
        panel->GetComboBox(key)->EditBox.SetText(L"", true);
    }
    EaseCombosEditable(false);
    for (const wChar* key : { L"EDB_SK_TIMECAP", L"EDB_SK_TIMEVAL", L"EDB_SK_VALUECAP", L"EDB_SK_VALUEVAL", L"EDB_SK_EASEINCAP",
                              L"COM_SK_EASEINVAL", L"EDB_SK_EASEOUTCAP", L"COM_SK_EASEOUTVAL" }) {
        Show(key, false);
    }
    ShowEventControls(false);
}

// Writes the whole box into the selected key at once, without waiting for Enter or a lost focus as
// the per-frame handlers do.
void ApplyKeyBox()
{
    CGuiPanel* panel = Box();
    const CutsceneKeySelection& sel = SelectedCutsceneKey();
    int32_t* easeIn = GetSelectedCutsceneKey();
    if (!panel || !easeIn) {
        return;                                // event keys are not touched
    }
    // The first key keeps its time whatever the box says; its ease flags and value are still
    // written.
    if (sel.Key > 0) {
        *GetCutsceneKeyTime(sel.Sequence, sel.Track, sel.Key) =
            (float)wcstod(panel->GetEditBox(L"EDB_SK_TIMEVAL")->EditText, nullptr);
        PlaceKeyMarkers(panel->GetScrollBar(L"SCR_CAMPARAM")->SliderPosition);
    }
    *easeIn = panel->GetComboBox(L"COM_SK_EASEINVAL")->ListBox.SelectedIndex == 1 ? 1 : 0;
    *GetSelectedKeyEaseOut() = panel->GetComboBox(L"COM_SK_EASEOUTVAL")->ListBox.SelectedIndex == 1 ? 1 : 0;
    SetSelectedKeyValueFromText(panel->GetEditBox(L"EDB_SK_VALUEVAL")->EditText);
}

void ClearKeySelection()
{
    // Reset before the other calls, because the refreshed box reads this shared selection and so
    // ends in its empty state.
    SelectedCutsceneKey() = CutsceneKeySelection();
    if (CGuiPanel* panel = Box()) {
        PlaceKeyMarkers(panel->GetScrollBar(L"SCR_CAMPARAM")->SliderPosition);
    }
    RefreshKeyBox(false);
}

/*
================
UpdateCutsceneKeyBox

The key box's handlers, once a frame from the time line's update. The first three only
while the cutscene is stopped.
================
*/
void UpdateCutsceneKeyBox()
{
    CGuiPanel* panel = Box();
    if (!panel) {
        return;
    }
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    CCutscene* c = EditedCutscene();
    const bool stopped = !GetCameraController()->isCutscenePlaying();
    CEditBox* timeBox = panel->GetEditBox(L"EDB_SK_TIMEVAL");
    // Enter and a lost focus both commit the time. The visibility test keeps a hidden box from
    // writing its old text into a key.
    if (stopped && timeBox->Visible && (timeBox->EnterPressed || timeBox->FocusLost)) {
        float* time = GetCutsceneKeyTime(sel.Sequence, sel.Track, sel.Key);
        if (time && sel.Key > 0) {
            *time = (float)wcstod(timeBox->EditText, nullptr);
            // The new time can carry the key past its neighbours, so the selection takes the index
            // returned here before the markers are placed; with the old index, later edits could
            // reach a different key.
            sel.Key = ResortSelectedKey(c);
            PlaceKeyMarkers(panel->GetScrollBar(L"SCR_CAMPARAM")->SliderPosition);
        } else if (time) {
            // The time of the first key cannot be edited, so the box is put back.
            timeBox->SetText(L"0.00", true);
        }
    }
    if (stopped) {
        for (const wChar* key : { L"COM_SK_EASEINVAL", L"COM_SK_EASEOUTVAL" }) {
            CComboBox* combo = panel->GetComboBox(key);
            if (combo->SelectionChanged) {
                int32_t* flag = key[9] == L'I' ? GetSelectedCutsceneKey() : GetSelectedKeyEaseOut();
                if (flag) {
                    *flag = combo->ListBox.SelectedIndex == 1 ? 1 : 0;
                }
            }
        }
        CEditBox* value = panel->GetEditBox(L"EDB_SK_VALUEVAL");
        if (value->Visible && (value->EnterPressed || value->FocusLost)) {
            SetSelectedKeyValueFromText(value->EditText);
        }
    }
    CEventsKeyframe* key = GetSelectedEventKey();
    CComboBox* events = panel->GetComboBox(L"COM_SK_EVENTS");
    if (key && panel->GetButton(L"BTN_EVENT_ADD")->Clicked) {
        CCutsceneEvent e = {};
        // Named from the count before the array grows: with Event_0 and Event_1 present, the new
        // one is Event_2.
        FormatString(e.Name, L"Event_%d", (int)key->Events.Size);
        e.Kind = CUTSCENE_EVENT_SOUND;
        const int32_t n = key->Events.Size;
        key->Events.SetSize(n + 1);
        // If the array did not grow, nothing is copied, so no write lands past its end.
        if (key->Events.Size == n + 1) {
            CopyEventsKeyframe(&key->Events[n], &e);
            LogMessage(L"Cutscene event added <%s> at %0.2f", e.Name, (double)key->Time);
        }
        RefreshKeyBox(true);
        // The refresh has just reset the event controls, so the remaining handlers wait for the
        // next frame.
        return;
    }
    if (key && panel->GetButton(L"BTN_EVENT_DEL")->Clicked && events->ListBox.RowCount > 0) {
        const int32_t i = events->ListBox.SelectedIndex;
        if (i >= 0 && i < key->Events.Size) {
            // Moves the later events down one place. Deleting event 1 of four copies 2 to 1 and 3
            // to 2, and the count then becomes 3; the bound of Size - 1 keeps j + 1 on an existing
            // event.
            for (int32_t j = i; j < key->Events.Size - 1; j++) {
                CopyEventsKeyframe(&key->Events[j], &key->Events[j + 1]);
            }
            key->Events.Size -= 1;             // SetSize only grows
            RenameEvents(key);
        }
        RefreshKeyBox(true);
        return;
    }
    // The handlers below all edit the chosen event in place, so without one there is nothing left
    // to do.
    CCutsceneEvent* e = ChosenEvent();
    if (!e) {
        return;
    }
    if (events->SelectionChanged) {
        ShowEvent(*e);
    }
    CComboBox* type = panel->GetComboBox(L"COM_SK_EVENT_TYPE");
    if (type->SelectionChanged && type->ListBox.SelectedIndex >= 0) {
        // The action text is kept when the kind changes; ShowEvent offers the new kind's actions
        // and selects the old text if it is among them.
        e->Kind = type->ListBox.SelectedIndex;
        ShowEvent(*e);
    }
    CComboBox* object = panel->GetComboBox(L"COM_SK_EVENT_OBJECT");
    if (object->SelectionChanged && e->Kind == CUTSCENE_EVENT_SOUND) {
        // The name is copied before the refresh, because ShowEvent clears and refills the very
        // combo that owns the text.
        if (const wChar* name = RowText(object->ListBox, object->ListBox.SelectedIndex)) {
            CopyCut(name, e->Object, 64);
        }
        RefreshEventList(false);
    }
    CEditBox* param = panel->GetEditBox(L"EDB_SK_PARAMETER");
    if (param->EnterPressed) {
        if (e->Kind == CUTSCENE_EVENT_CHARACTER) {
            CopyCut(param->EditText, e->Object, 64);
        } else if (e->Kind == CUTSCENE_EVENT_DIALOGUE) {
            CopyCut(panel->GetEditBox(L"EDB_SK_DIALOGUE")->EditText, e->Object, 64);
        }
    }
    CEditBox* dialogue = panel->GetEditBox(L"EDB_SK_DIALOGUE");
    if (dialogue->EnterPressed && e->Kind == CUTSCENE_EVENT_DIALOGUE) {
        CopyCut(dialogue->EditText, e->Object, 64);
    }
    CButton* addFile = panel->GetButton(L"BTN_ADDFILE");
    if (addFile->Visible && addFile->ReleasedOver) {
        Input.Cursor.leftReleased = 0;         // consumed
        wChar path[512] = L"";
        // When no file is chosen, the box and the event stay as they were.
        if (ChooseEditorFile(L"Dialogue file", DIALOGUE_FILTER, L"dia", path, 512)) {
            dialogue->SetText(path, true);
            if (e->Kind == CUTSCENE_EVENT_DIALOGUE) {
                CopyCut(path, e->Object, 64);
            }
        }
    }
    CComboBox* action = panel->GetComboBox(L"COM_SK_EVENT_ACTION");
    if (action->SelectionChanged) {
        const ActionList list = ActionsOf(e->Kind);
        const int32_t i = action->ListBox.SelectedIndex;
        // Checked against the list of the event's present kind, so a row left over from another
        // kind cannot index past its end.
        if (i >= 0 && i < list.Count) {
            CopyCut(list.Items[i], e->Action, 32);
        }
        // The parameter controls depend on the action: choosing Play3d brings up the position box
        // and Stop hides it.
        ShowEvent(*e);
    }
    CEditBox* val = panel->GetEditBox(L"EDB_SK_EVENT_VAL1");
    if (val->EnterPressed) {
        // One box serves two kinds: an animation name for a character event, and a position for a
        // sound event whose selected action is row 1, Play3d.
        if (e->Kind == CUTSCENE_EVENT_CHARACTER) {
            CopyCut(val->EditText, e->ParamStr, 256);
        } else if (e->Kind == CUTSCENE_EVENT_SOUND && action->ListBox.SelectedIndex == 1) {
            e->ParamF3 = StringToFloat3(val->EditText);
        }
    }
}
