// The explosion panel: records added, edited, looped, held and stopped.
#include "PanelExplosions.h"
#include "PanelColourPicker.h"
#include "PanelParamSlider.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>

namespace {

// The rotation box shows degrees while a record holds radians: ParseInto multiplies by this factor
// and LoadSelectedExplosion divides by it, so 90 in the box is stored as about 1.5708.
const float DEGREES_TO_RADIANS = 0.017453292f;

CGuiPanel* Panel()
{
    return EditorPanel(EP_EXPLOSIONS);
}

CEditBox* Box(const wChar* key)
{
    return Panel()->GetEditBox(key);
}

// The format must consume exactly one double. Integer values that come through here are cast
// first, and %d belongs to ShowInt.
void Show(const wChar* key, const wChar* format, double value)
{
    wChar text[64];
    FormatString(text, format, value);
    Box(key)->SetText(text, true);
}

void ShowInt(const wChar* key, int32_t value)
{
    wChar text[32];
    FormatString(text, L"%d", value);
    Box(key)->SetText(text, true);
}

void ShowVector(const wChar* key, const qeFloat3& v)
{
    wChar text[128];
    FormatString(text, L"%0.4f, %0.4f, %0.4f", (double)v.x, (double)v.y, (double)v.z);
    Box(key)->SetText(text, true);
}

void ShowColour(const qeFloat4& c)
{
    wChar text[128];
    FormatString(text, L"%0.4f, %0.4f, %0.4f, %0.4f", (double)c.x, (double)c.y, (double)c.z, (double)c.w);
    Box(L"EDB_COLOR")->SetText(text, true);
}

// Text that does not start with a number gives 0, and whatever follows the number is ignored, so a
// half-filled box still yields a value rather than an error.
float Number(const wChar* key)
{
    return (float)wcstod(Box(key)->EditText, nullptr);
}

// Parsing stops at the first character that is not a digit, so the "1.0000" that
// InitExplosionPanel writes into the sort and blend boxes still reads as 1.
int32_t Whole(const wChar* key)
{
    return (int32_t)wcstol(Box(key)->EditText, nullptr, 10);
}

// The boxes parsed into a record (step 4 of the apply).
void ParseInto(CExplosion& e)
{
    // Each field set here is overwritten from its box, whichever one was edited, so the boxes must
    // already show the record being written. The age is left alone, and an edit does not restart
    // the explosion.
    e.Position = StringToFloat3(Box(L"EDB_POSITION")->EditText);
    e.PositionChange = StringToFloat3(Box(L"EDB_DPOSITION")->EditText);
    e.Rotation = Number(L"EDB_ROTATION") * DEGREES_TO_RADIANS;
    e.DefinitionIndex = Whole(L"EDB_EXPLOSIONID");
    e.StartSize = Number(L"EDB_STARTSIZE");
    e.EndSize = Number(L"EDB_ENDSIZE");
    e.SizeSort = Whole(L"EDB_SIZESORT");
    e.Lifetime = Number(L"EDB_LIFETIME");
    e.BlendMode = Whole(L"EDB_BLENDMODE");
    e.Colour = StringToFloat4(Box(L"EDB_COLOR")->EditText);
}

// One line of the panel. The first letter of Value tells the control type, C for a combo box and E
// for an edit box, and both the layout and the update loop branch on it. Value and Button may be
// null.
struct Row {
    const wChar* Caption;
    const wChar* Value;
    const wChar* Button;
};
// The order is the layout from top to bottom: entry i sits at y = 24 + 18 * i. The 14 entries end
// at 24 + 18 * 14 = 276, which is the fixed top of the list box, so a new entry also means moving
// the 276 in InitExplosionPanel.
const Row ROWS[] = {
    { L"EDB_EXPLOSIONID_CAPTION_COM", L"COM_EXPLOSIONID", nullptr },
    { L"EDB_EXPLOSIONID_CAPTION", L"EDB_EXPLOSIONID", L"BTN_EXPLOSIONID" },
    { L"EDB_POSITION_CAPTION", L"EDB_POSITION", L"BTN_POSITION" },
    { L"EDB_DPOSITION_CAPTION", L"EDB_DPOSITION", L"BTN_DPOSITION" },
    { L"EDB_ROTATION_CAPTION", L"EDB_ROTATION", L"BTN_ROTATION" },
    { L"EDB_STARTSIZE_CAPTION", L"EDB_STARTSIZE", L"BTN_STARTSIZE" },
    { L"EDB_ENDSIZE_CAPTION", L"EDB_ENDSIZE", L"BTN_ENDSIZE" },
    { L"EDB_COLOR_CAPTION", L"EDB_COLOR", L"BTN_COLOR" },
    { L"EDB_LIFETIME_CAPTION", L"EDB_LIFETIME", L"BTN_LIFETIME" },
    { L"EDB_SIZESORT_CAPTION_COM", L"COM_SIZESORT", nullptr },
    { L"EDB_SIZESORT_CAPTION", L"EDB_SIZESORT", L"BTN_SIZESORT" },
    { L"EDB_BLENDMODE_CAPTION_COM", L"COM_BLENDMODE", nullptr },
    { L"EDB_BLENDMODE_CAPTION", L"EDB_BLENDMODE", L"BTN_BLENDMODE" },
    { L"EDB_ACTIVEEXPLOSIONS_CAPTION", nullptr, nullptr },
};

// Puts the slider panel's right edge at the button's left edge, then hands it the edit box to work
// on. Nothing is written to a record here; UpdateExplosionPanel parses the boxes while the slider
// is visible.
void OpenSlider(const wChar* button, const wChar* box, float minimum, float maximum, float scale, char kind)
{
    CButton* b = Panel()->GetButton(button);
    if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
        slider->Position = qeFloat2(b->ScreenPosition.x - slider->Size.x, b->ScreenPosition.y + slider->Size.y);
        slider->UpdateControlPositions(slider->Position);
    }
    Shadewright::ShowParamSliderPanel(Box(box), minimum, maximum, scale, kind);
}

}   // namespace

// Created on the first call and never deleted, so references to it, and the colour address given
// to the picker, stay valid until the process ends.
ExplosionEditor& GetExplosionEditor()
{
    static ExplosionEditor* editor = new ExplosionEditor();
    return *editor;
}

float LoopedExplosionAge(float age, float lifetime, float frameTime)
{
    // The loop ends ten frames short of the lifetime. With a lifetime of 2 and a frame of 0.1 the
    // span is 1, and an age of 1.05 wraps to 0.05.
    const float span = lifetime - 10.0f * frameTime;
    // Written as a negated comparison so that a NaN span is caught together with zero and negative
    // ones, such as a stopped explosion with lifetime 0. An infinite age would make fmodf return
    // NaN, which would then stay in the record.
    if (!(span > 0.0f) || !std::isfinite(age)) {
        return 0.0f;
    }
    return fmodf(age, span);
}

void InitExplosionPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        return;
    }
    ExplosionEditor& ed = GetExplosionEditor();
    ShowInt(L"EDB_EXPLOSIONID", (int32_t)ed.DefinitionIndex);
    ShowVector(L"EDB_POSITION", ed.Position);
    ShowVector(L"EDB_DPOSITION", ed.PositionChange);
    Show(L"EDB_ROTATION", L"%0.4f", ed.Rotation);
    Show(L"EDB_STARTSIZE", L"%0.4f", ed.StartSize);
    Show(L"EDB_ENDSIZE", L"%0.4f", ed.EndSize);
    Show(L"EDB_LIFETIME", L"%0.4f", ed.Lifetime);
    ShowColour(ed.Colour);
    Show(L"EDB_SIZESORT", L"%0.4f", (double)ed.SizeSort);
    Show(L"EDB_BLENDMODE", L"%0.4f", (double)ed.BlendMode);
    // The editor loads no explosion definitions: the identifier list stays empty.
    CComboBox* id = panel->GetComboBox(L"COM_EXPLOSIONID");
    id->Clear();
    id->SetSelectedIndex(0);
    CComboBox* blend = panel->GetComboBox(L"COM_BLENDMODE");
    blend->Clear();
    blend->AddRow(L"Alpha");
    blend->AddRow(L"Aditive");
    blend->SetSelectedIndex(1);
    CComboBox* sort = panel->GetComboBox(L"COM_SIZESORT");
    sort->Clear();
    for (const wChar* name : { L"sort0", L"sort1", L"sort2", L"sort3" }) {
        sort->AddRow(name);
    }
    sort->SetSelectedIndex(0);
    for (size_t i = 0; i < sizeof(ROWS) / sizeof(ROWS[0]); i++) {
        const float y = 24.0f + 18.0f * (float)i;
        panel->GetEditBox(ROWS[i].Caption)->SetPosition(qeFloat2(3.0f, y));
        // The getter has to match the control type, hence the test on the key's first letter
        // before the lookup.
        if (ROWS[i].Value && ROWS[i].Value[0] == L'C') {
            panel->GetComboBox(ROWS[i].Value)->SetPosition(qeFloat2(98.0f, y));
        } else if (ROWS[i].Value) {
            panel->GetEditBox(ROWS[i].Value)->SetPosition(qeFloat2(98.0f, y));
        }
        if (ROWS[i].Button) {
            panel->GetButton(ROWS[i].Button)->SetPosition(qeFloat2(328.0f, y));
        }
    }
    CListBox* list = panel->GetListBox(L"LSB_ACTIVEEXPLOSIONS");
    list->SetPosition(qeFloat2(3.0f, 276.0f));
    // The toolbar starts where the list box ends, so the list's own height decides the positions
    // below it and the panel height. A list 100 high and a toolbar 30 high give 30 + 276 + 100 + 4
    // = 410.
    const float strip = 276.0f + list->Size.y;
    CSprite3x3Holder* toolbar = panel->GetSprite3x3Holder(L"S33_TOOLBAR1");
    toolbar->SetPosition(qeFloat2(3.0f, strip));
    panel->GetRadioButton(L"CHB_ADDEXPLOSION")->Position = qeFloat2(98.0f, strip + 6.0f);
    panel->GetCheckBox(L"CHB_PLAYEXPLOSION")->SetPosition(qeFloat2(130.0f, strip + 6.0f));
    PlaceEditorPanel(panel, 351.0f, toolbar->Size.y + 276.0f + list->Size.y + 4.0f);
    panel->UpdateControlPositions(panel->Position);
}

// Copies the selected record into the boxes and combo boxes without changing the record. With no
// valid selection the controls keep what they showed.
void LoadSelectedExplosion()
{
    ExplosionEditor& ed = GetExplosionEditor();
    CGuiPanel* panel = Panel();
    const int32_t row = panel->GetListBox(L"LSB_ACTIVEEXPLOSIONS")->SelectedIndex;
    // The sign is tested before the cast, since -1 as an unsigned number would be a huge index.
    if (row < 0 || (uint32_t)row >= ed.Explosions.ElementNum()) {
        return;
    }
    const CExplosion& e = *ed.Explosions[(uint32_t)row];
    ShowVector(L"EDB_POSITION", e.Position);
    ShowVector(L"EDB_DPOSITION", e.PositionChange);
    Show(L"EDB_ROTATION", L"%0.4f", (double)(e.Rotation / DEGREES_TO_RADIANS));
    ShowColour(e.Colour);
    Show(L"EDB_STARTSIZE", L"%0.4f", e.StartSize);
    Show(L"EDB_ENDSIZE", L"%0.4f", e.EndSize);
    Show(L"EDB_LIFETIME", L"%0.4f", e.Lifetime);
    ShowInt(L"EDB_SIZESORT", e.SizeSort);
    ShowInt(L"EDB_EXPLOSIONID", e.DefinitionIndex);
    ShowInt(L"EDB_BLENDMODE", e.BlendMode);
    panel->GetComboBox(L"COM_EXPLOSIONID")->SetSelectedIndex(e.DefinitionIndex);
    panel->GetComboBox(L"COM_SIZESORT")->SetSelectedIndex(e.SizeSort);
    panel->GetComboBox(L"COM_BLENDMODE")->SetSelectedIndex(e.BlendMode);
}

// Rebuilds the list, parses the boxes into the selected record and brings the combo boxes in line
// with their edit boxes. The edit boxes are the source for all of it, so callers fill them first.
// With no records only the combo boxes are matched.
void ApplyExplosionEdits()
{
    ExplosionEditor& ed = GetExplosionEditor();
    CGuiPanel* panel = Panel();
    CListBox* list = panel->GetListBox(L"LSB_ACTIVEEXPLOSIONS");
    // Read before the list is cleared below, because the rebuilt list gets its selection from this
    // value.
    int32_t row = list->SelectedIndex;
    const int32_t count = (int32_t)ed.Explosions.ElementNum();
    // No selection, or one past the end, falls back to the first record, which then receives the
    // boxes' values.
    if (row < 0 || row >= count) {
        row = 0;
    }
    list->Clear();
    for (int32_t i = 0; i < count; i++) {
        // Ten characters of "Explosion ", up to eight digits and the terminator fill the 19.
        wChar text[19];
        FormatString(text, L"Explosion %d", (int)i);
        list->AddRow(text);
    }
    list->SetSelectedIndex(count > 0 ? (row < count ? row : count - 1) : 0);
    if (count > 0) {
        ParseInto(*ed.Explosions[(uint32_t)(row < count ? row : 0)]);
    }
    const struct {
        const wChar* Box;
        const wChar* Combo;
    } pairs[] = { { L"EDB_EXPLOSIONID", L"COM_EXPLOSIONID" }, { L"EDB_SIZESORT", L"COM_SIZESORT" },
                  { L"EDB_BLENDMODE", L"COM_BLENDMODE" } };
    for (const auto& pair : pairs) {
        const int32_t value = Whole(pair.Box);
        CComboBox* combo = panel->GetComboBox(pair.Combo);
        if (combo->ListBox.SelectedIndex != value) {
            combo->SetSelectedIndex(value);
        }
    }
}

// Frees the records and the saved ages they own, and drops a pending request so that a colour pick
// left open is not applied to a later list.
void ReleaseExplosionList()
{
    ExplosionEditor& ed = GetExplosionEditor();
    ed.Explosions.DeleteAllPointers();
    ed.SavedAges.DeleteAllPointers();
    ed.PendingRequest = 0;
}

// The records stay in the list. A lifetime of 0 leaves no loop span, so LoopedExplosionAge holds
// their age at 0 from the next update on. The boxes are not refreshed, and a later apply parses
// their lifetime into the selected record again.
void StopExplosions()
{
    ExplosionEditor& ed = GetExplosionEditor();
    for (uint32_t i = 0; i < ed.Explosions.ElementNum(); i++) {
        ed.Explosions[i]->Lifetime = 0.0f;
    }
    LogMessage(L"Explosions stopped: %d", (int)ed.Explosions.ElementNum());
}

void ClearExplosionPreview()
{
    StopExplosions();
}

// Runs once per frame and does nothing while the panel is hidden, so the ages stand still then
// too. The step order matters: edits reach the records before the ages advance, and the hold comes
// last so that it can overwrite that advance.
void UpdateExplosionPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel || !panel->Visible) {
        return;
    }
    ExplosionEditor& ed = GetExplosionEditor();
    // 1. Boxes: the colour on a change, the others when editing ended.
    for (const Row& row : ROWS) {
        // Combo boxes are handled in step 7, and the entry with only a caption has nothing to
        // read.
        if (!row.Value || row.Value[0] != L'E') {
            continue;
        }
        CEditBox* box = panel->GetEditBox(row.Value);
        const bool colour = wcscmp(row.Value, L"EDB_COLOR") == 0;
        // Typed numbers wait for Enter or the loss of focus, so a half-typed value does not reach
        // the record.
        if (colour ? box->TextChanged : (box->EnterPressed || box->FocusLost)) {
            ApplyExplosionEdits();
        }
    }
    // 2. Sliders.
    const int32_t definitions = 0;
    // Of the request numbers only 8, the colour's, is compared later. The sliders' own numbers
    // just have to differ from it, or the picker step would run for them.
    const struct {
        const wChar* Button;
        const wChar* Box;
        float        Minimum, Maximum, Scale;
        char         Kind;
        int32_t      Request;
    } sliders[] = { { L"BTN_EXPLOSIONID", L"EDB_EXPLOSIONID", 0.0f, (float)(definitions - 1), 1.0f, 'i', 1 },
                    { L"BTN_ROTATION", L"EDB_ROTATION", 0.0f, 360.0f, 100.0f, 'f', 5 },
                    { L"BTN_STARTSIZE", L"EDB_STARTSIZE", 0.0f, 1000.0f, 100.0f, 'f', 6 },
                    { L"BTN_ENDSIZE", L"EDB_ENDSIZE", 0.0f, 1000.0f, 100.0f, 'f', 7 },
                    { L"BTN_LIFETIME", L"EDB_LIFETIME", 0.1f, 20.0f, 100.0f, 'f', 9 },
                    { L"BTN_SIZESORT", L"EDB_SIZESORT", 0.0f, 3.0f, 1.0f, 'i', 1 },
                    { L"BTN_BLENDMODE", L"EDB_BLENDMODE", 0.0f, 1.0f, 1.0f, 'i', 1 } };
    for (const auto& s : sliders) {
        if (panel->GetButton(s.Button)->Clicked) {
            OpenSlider(s.Button, s.Box, s.Minimum, s.Maximum, s.Scale, s.Kind);
            ed.PendingRequest = s.Request;
        }
    }
    // 3, 4. The colour through the picker, written back once it has closed.
    if (panel->GetButton(L"BTN_COLOR")->Clicked) {
        // The picker receives the address of the first of the four colour floats in the editor
        // state, not of a record. The result reaches the record through the colour box further
        // down.
        Shadewright::ShowColorPickerPanel(&ed.Colour.x);
        ed.PendingRequest = 8;
    }
    CGuiPanel* picker = EditorPanel(EP_COLOUR_PICKER);
    // A picker panel that does not exist counts as closed, so the request is finished in the same
    // frame. Resetting it to 0 makes the write-back happen once per pick.
    if (ed.PendingRequest == 8 && !(picker && picker->Visible)) {
        ShowColour(ed.Colour);
        ApplyExplosionEdits();
        ed.PendingRequest = 0;
    }
    // 5. A shown slider edits the record live.
    if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER); slider && slider->Visible) {
        // Repeated on each frame the slider is visible, which parses all the boxes and rebuilds
        // the list each time.
        ApplyExplosionEdits();
    }
    // 6. The list: a right click removes the selected record, a click loads it.
    CListBox* list = panel->GetListBox(L"LSB_ACTIVEEXPLOSIONS");
    if (list->RightClicked) {
        const int32_t row = list->SelectedIndex;
        if (row >= 0 && (uint32_t)row < ed.Explosions.ElementNum()) {
            // The record is freed first, then the later pointers move down one slot. Removing row
            // 1 of 4 moves 2 to 1 and 3 to 2, clears slot 3 and leaves a count of 3.
            delete ed.Explosions[(uint32_t)row];
            for (uint32_t i = (uint32_t)row; i + 1 < ed.Explosions.ElementNum(); i++) {
                ed.Explosions.Items[i] = ed.Explosions.Items[i + 1];
            }
            // Must come before the count is lowered, while ElementNum() - 1 still names the old
            // last slot, whose pointer is now a duplicate.
            ed.Explosions.Items[ed.Explosions.ElementNum() - 1] = nullptr;
            ed.Explosions.ElementCount--;
            const int32_t count = (int32_t)ed.Explosions.ElementNum();
            // The same row now holds the record that followed the removed one. If the last row was
            // removed, the selection goes to the first.
            list->SetSelectedIndex(row < count ? row : 0);
            // Loading must precede the apply: the boxes still show the removed record, and
            // applying them first would write its values over the record that took its place.
            LoadSelectedExplosion();
            ApplyExplosionEdits();
        }
    } else if (list->Clicked) {
        LoadSelectedExplosion();
    }
    // 7. Combo boxes.
    const struct {
        const wChar* Combo;
        const wChar* Box;
    } combos[] = { { L"COM_EXPLOSIONID", L"EDB_EXPLOSIONID" }, { L"COM_SIZESORT", L"EDB_SIZESORT" },
                   { L"COM_BLENDMODE", L"EDB_BLENDMODE" } };
    for (const auto& c : combos) {
        CComboBox* combo = panel->GetComboBox(c.Combo);
        if (combo->SelectionChanged) {
            // The box is filled before the apply, because the apply reads the boxes and would
            // otherwise set the combo box back to the old value.
            ShowInt(c.Box, combo->ListBox.SelectedIndex);
            ApplyExplosionEdits();
        }
    }
    // 8. The ages run on the frame time and start over ten frames before the end.
    const float dt = QEngine->FrameDelta;
    for (uint32_t i = 0; i < ed.Explosions.ElementNum(); i++) {
        CExplosion* e = ed.Explosions[i];
        // With a lifetime of 2 and a frame of 0.016 the span is 1.84, so an age of 1.83 advances
        // to 1.846 and wraps to about 0.006.
        e->Age = LoopedExplosionAge(e->Age + dt, e->Lifetime, dt);
    }
    // 9. Add.
    CRadioButton* add = panel->GetRadioButton(L"CHB_ADDEXPLOSION");
    if (add->Clicked) {
        CExplosion* e = ed.Explosions.AddNew();
        // The new record starts with the values now in the boxes. The apply after it adds the list
        // row and keeps the earlier selection.
        ParseInto(*e);
        ApplyExplosionEdits();
        add->Reset();
        LogMessage(L"Explosion %d added: lifetime %0.4f", (int)ed.Explosions.ElementNum() - 1, (double)e->Lifetime);
    }
    // 10, 11. Hold.
    CCheckBox* hold = panel->GetCheckBox(L"CHB_PLAYEXPLOSION");
    // The ages are captured only in the frame the box is switched on. Capturing on each checked
    // frame would save the advanced ages and nothing would be held.
    if (hold->Toggled && hold->Checked) {
        ed.SavedAges.DeleteAllPointers();
        for (uint32_t i = 0; i < ed.Explosions.ElementNum(); i++) {
            ed.SavedAges.AddValue(ed.Explosions[i]->Age);
        }
    }
    if (hold->Checked) {
        // Both counts bound the loop, since a record added during the hold has no saved age and
        // simply keeps running.
        for (uint32_t i = 0; i < ed.Explosions.ElementNum() && i < ed.SavedAges.ElementNum(); i++) {
            // Undoes this frame's advance from step 8 by writing the saved age back, for as long
            // as the box stays checked.
            ed.Explosions[i]->Age = *ed.SavedAges[i];
        }
    }
}
