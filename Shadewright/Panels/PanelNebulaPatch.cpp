// The nebula patch panel (editor panel 53).
#include "PanelNebulaPatch.h"
#include "PanelLevelObjects.h"
#include "PanelParamSlider.h"
#include "ShadewrightState.h"
#include "Morvane_Nebula.h"
#include "QE_EditorPanelFrame.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// Edits the patch records of the selected nebula in place through the controls of one panel. A
// patch is found again each time from two indices held by the GUI, the set in COM_SELECT and the
// row in LSB_PATCHLIST, so no patch pointer outlives a call. RefreshPatchPanel copies records to
// controls and WriteRow copies box texts back; both depend on the order of ROWS. Layout must have
// run for the controls to be in place, while the update handles add, selection, remove, typed
// edits and the slider in that order. SliderPending is the state kept here between frames.
const int32_t ROW_TEXT = 48;
bool SliderPending = false;

CGuiPanel* Panel()
{
    return EditorPanel(EP_NEBULA_PATCHES);
}

CMVNebula* SelectedNebula()
{
    return static_cast<CMVNebula*>(SelectedWorldObjectOfKind(KIND_NEBULA));
}

// The six rows in the order the update writes them: trans maximum first, sprite id last.
struct PatchRow {
    const wChar* Caption;
    const wChar* Box;
    const wChar* Button;
    float        Minimum, Maximum, Scale;
};
// The index of a row is its meaning elsewhere: FloatField's cases and the values array in
// RefreshPatchPanel follow the same order, so a reordered row must be changed in all three places.
const PatchRow ROWS[] = {
    { L"EDB_PATCHTRANSMAX_CAPTION", L"EDB_PATCHTRANSMAX", L"BTN_PATCHTRANSMAX", 0.0f, 1.0f, 100.0f },
    { L"EDB_PATCHTRANSMIN_CAPTION", L"EDB_PATCHTRANSMIN", L"BTN_PATCHTRANSMIN", 0.0f, 1.0f, 100.0f },
    { L"EDB_PATCHOFFSET_CAPTION", L"EDB_PATCHOFFSET", L"BTN_PATCHOFFSET", 0.0f, 10.0f, 100.0f },
    { L"EDB_PATCHSIZEMAX_CAPTION", L"EDB_PATCHSIZEMAX", L"BTN_PATCHSIZEMAX", 0.0f, 100.0f, 100.0f },
    { L"EDB_PATCHSIZEMIN_CAPTION", L"EDB_PATCHSIZEMIN", L"BTN_PATCHSIZEMIN", 0.0f, 100.0f, 100.0f },
    { L"EDB_PATCHID_CAPTION", L"EDB_PATCHID", L"BTN_PATCHID", 0.0f, 4.0f, 1.0f },
};
const int32_t ROW_COUNT = 6;
const int32_t ID_ROW = 5;

// Maps rows 0 to 4 to the float members. The sprite id is an integer and has no case, so row 5
// gives null and must be handled before the result is dereferenced.
float* FloatField(CQDL2NebulaPatchParam* patch, int32_t row)
{
    switch (row) {
    case 0: return &patch->TransMax;
    case 1: return &patch->TransMin;
    case 2: return &patch->Offset;
    case 3: return &patch->SizeMax;
    case 4: return &patch->SizeMin;
    default: return nullptr;
    }
}

// Parses the box text into the record. Text without a leading number gives 0, and the id stops at
// the first non-digit, so "3.7" is stored as 3 in the id row but as 3.7 in a float row.
void WriteRow(CGuiPanel* p, CQDL2NebulaPatchParam* patch, int32_t row)
{
    const wChar* text = p->GetEditBox(ROWS[row].Box)->EditText;
    if (row == ID_ROW) {
        patch->SpriteId = (int32_t)wcstol(text, nullptr, 10);
    } else {
        *FloatField(patch, row) = (float)wcstod(text, nullptr);
    }
}

int32_t ChosenSet(CGuiPanel* p)
{
    return p->GetComboBox(L"COM_SELECT")->ListBox.SelectedIndex;
}

bool ValidSet(int32_t set)
{
    return set >= 0 && set < NEBULA_PATCH_SETS;
}

// The chosen set's patch at the list's selected row; null when there is none.
CQDL2NebulaPatchParam* SelectedPatch(CGuiPanel* p, CMVNebula* n)
{
    const int32_t set = ChosenSet(p);
    const int32_t row = p->GetListBox(L"LSB_PATCHLIST")->SelectedIndex;
    // The set is tested first because it indexes PatchSets, and the negative test comes before the
    // cast, which would turn -1 into 4294967295.
    if (!ValidSet(set) || row < 0 || (uint32_t)row >= n->PatchSets[set].ElementNum()) {
        return nullptr;
    }
    return n->PatchSets[set][(uint32_t)row];
}

} // namespace

bool IsPatchSliderPending()
{
    return SliderPending;
}

void InitPatchPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    p->GetEditBox(L"EDB_SELECT_CAPTION")->SetPosition(qeFloat2(3.0f, 24.0f));
    p->GetComboBox(L"COM_SELECT")->SetPosition(qeFloat2(143.0f, 24.0f));
    p->GetSpriteHolder(L"SPR_PATCHSPRITE")->SetPosition(qeFloat2(3.0f, 42.0f));
    // Top to bottom: sprite id, size minimum, size maximum, offset, trans minimum, trans maximum.
    for (int32_t i = 0; i < ROW_COUNT; i++) {
        // Walks ROWS backwards: i = 0 puts row 5 at y 420 and i = 5 puts row 0 at y 510, which
        // leaves the list to start 18 lower at 528.
        const PatchRow& row = ROWS[ROW_COUNT - 1 - i];
        const float     y = 420.0f + 18.0f * (float)i;
        p->GetEditBox(row.Caption)->SetPosition(qeFloat2(3.0f, y));
        p->GetEditBox(row.Box)->SetPosition(qeFloat2(143.0f, y));
        p->GetButton(row.Button)->SetPosition(qeFloat2(371.0f, y));
    }
    CListBox* list = p->GetListBox(L"LSB_PATCHLIST");
    list->SetPosition(qeFloat2(3.0f, 528.0f));
    // Everything below the list is stacked from its height. With a list 100 high the toolbar frame
    // lands at 628 and its buttons at 633, and the panel height ends 4 below the frame.
    const float frameY = 528.0f + list->Size.y;
    CSprite3x3Holder* frame = p->GetSprite3x3Holder(L"S33_TOOLBAR1");
    frame->SetPosition(qeFloat2(3.0f, frameY));
    p->GetRadioButton(L"CHB_PATCHADD")->SetPosition(qeFloat2(45.0f, frameY + 5.0f));
    p->GetRadioButton(L"CHB_PATCHREMOVE")->SetPosition(qeFloat2(78.0f, frameY + 5.0f));
    PlaceEditorPanel(p, NEBULA_PATCH_PANEL_WIDTH, frameY + frame->Size.y + 4.0f);
}

void RefreshPatchPanel()
{
    CGuiPanel* p = Panel();
    CMVNebula* n = SelectedNebula();
    if (!p || !n) {
        return;
    }
    const int32_t set = ChosenSet(p);
    CListBox*     list = p->GetListBox(L"LSB_PATCHLIST");
    // Read before the list is emptied, so that the same row can be selected again once the rows
    // are rebuilt.
    const int32_t remembered = list->SelectedIndex;
    list->Clear();
    if (!ValidSet(set)) {
        return;
    }
    CContainer<CQDL2NebulaPatchParam>& patches = n->PatchSets[set];
    for (uint32_t i = 0; i < patches.ElementNum(); i++) {
        wChar text[ROW_TEXT];
        FormatString(text, ROW_TEXT, L"Patch%d", (int)i);
        list->AddRow(text);
    }
    // Covers both no selection and a row that is gone: with row 2 remembered and two patches left,
    // 2 >= 2 ends the refresh before patches is indexed.
    if (remembered < 0 || (uint32_t)remembered >= patches.ElementNum()) {
        return;                                // the boxes keep their texts
    }
    list->SetSelectedIndex(remembered);
    const CQDL2NebulaPatchParam* patch = patches[(uint32_t)remembered];
    // Same order as ROWS 0 to 4, so that values[row] belongs in ROWS[row].Box. The texts carry
    // four decimals, and 0.123456 appears as 0.1235.
    const float values[5] = { patch->TransMax, patch->TransMin, patch->Offset, patch->SizeMax, patch->SizeMin };
    for (int32_t row = 0; row < 5; row++) {
        wChar text[64];
        FormatString(text, 64, L"%0.4f", values[row]);
        p->GetEditBox(ROWS[row].Box)->SetText(text, true);
    }
    wChar text[64];
    FormatString(text, 64, L"%d", patch->SpriteId);
    p->GetEditBox(ROWS[ID_ROW].Box)->SetText(text, true);
}

void UpdatePatchPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    // The list must hold more panels than this panel's index before the panel is used; the tests
    // short-circuit in that order, and p is used below without a null test.
    if (!panels || panels->ElementNum() <= (uint32_t)EP_NEBULA_PATCHES || !IsEditorPanelVisible(EP_NEBULA_PATCHES)) {
        return;
    }
    CGuiPanel* p = Panel();
    CMVNebula* n = SelectedNebula();
    if (!n) {
        return;
    }
    CRadioButton* add = p->GetRadioButton(L"CHB_PATCHADD");
    if (add->Clicked) {
        // Unchecking at once makes the radio button act as a push button that can be pressed
        // again.
        add->Checked = false;
        const int32_t set = ChosenSet(p);
        if (ValidSet(set)) {
            // The set receives the pointer and nothing here keeps another. The refresh that
            // follows restores the earlier selection and does not pick the new patch.
            n->PatchSets[set].Add(new CQDL2NebulaPatchParam);
        }
        RefreshPatchPanel();
    }
    // Everything below needs a selected patch. Passing this test also proves the set and row that
    // the remove step uses as indices.
    if (!SelectedPatch(p, n)) {
        return;
    }
    if (p->GetListBox(L"LSB_PATCHLIST")->SelectionChanged) {
        RefreshPatchPanel();
    }
    if (p->GetComboBox(L"COM_SELECT")->SelectionChanged) {
        RefreshPatchPanel();
    }
    CRadioButton* remove = p->GetRadioButton(L"CHB_PATCHREMOVE");
    if (remove->Clicked) {
        remove->Checked = false;
        const int32_t set = ChosenSet(p);
        // The index is taken before the refresh rebuilds the list. Afterwards the same row number,
        // if it still exists, shows the patch that now has that index.
        n->PatchSets[set].DeleteElementOrder((uint32_t)p->GetListBox(L"LSB_PATCHLIST")->SelectedIndex);
        RefreshPatchPanel();
    }
    CQDL2NebulaPatchParam* patch = SelectedPatch(p, n);   // the row may have gone with the remove
    if (patch) {
        for (int32_t row = 0; row < ROW_COUNT; row++) {
            CEditBox* box = p->GetEditBox(ROWS[row].Box);
            // A box is written when its edit ends, by Enter or by losing focus, so half-typed
            // numbers do not reach the record.
            if (box->EnterPressed || box->FocusLost) {
                WriteRow(p, patch, row);
            }
        }
    }
    for (int32_t row = 0; row < ROW_COUNT; row++) {
        CButton* button = p->GetButton(ROWS[row].Button);
        if (!button->Clicked) {
            continue;
        }
        if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
            // Puts the slider's right edge at the button's left edge: a button at x 800 and a
            // slider 300 wide give x 500. The controls are then moved along with the panel.
            slider->Position = qeFloat2(button->ScreenPosition.x - slider->Size.x, button->ScreenPosition.y + slider->Size.y);
            slider->UpdateControlPositions(slider->Position);
        }
        Shadewright::ShowParamSliderPanel(p->GetEditBox(ROWS[row].Box), ROWS[row].Minimum, ROWS[row].Maximum,
                                          ROWS[row].Scale, 'f');
        // Remembers across frames that box texts are to be collected once the slider is no longer
        // visible.
        SliderPending = true;
    }
    if (!SliderPending || IsEditorPanelVisible(EP_PARAM_SLIDER)) {
        return;
    }
    SliderPending = false;
    if (patch) {
        // The flag does not record which row the slider was opened for, so all six boxes are
        // written. Rows the slider did not touch are stored again from their displayed text, with
        // its four decimals.
        for (int32_t row = 0; row < ROW_COUNT; row++) {
            WriteRow(p, patch, row);
        }
    }
}
