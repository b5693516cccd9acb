/*
 * Edits post-processing definitions through a single work copy that stands between the controls
 * and the definition table. UpdateEffectPanel reads buttons, boxes and sliders into the work copy,
 * and only the Add button writes it to the table, by name; a click on a definition's row loads the
 * other way. RefreshEffectPanel and ShowEffectInPanel carry data from the tables to the controls
 * and leave the work copy alone. The preview is an instance owned by the post chain's running list
 * and is looked up there again before use. Showroom entries hold just names, matched to
 * definitions when played, while the global screen values bypass the work copy altogether.
 */
#include "PanelScreenEffects.h"
#include "PanelGraphHolder.h"
#include "PanelParamSlider.h"
#include "PanelStandIns.h"
#include "EditorMessageLine.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectTable.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// Edits live here until Add stores them. Being static, it outlasts the panel's visibility, and the
// curve editor can hold a pointer to its curve while other definitions are loaded into it.
SPostProcessingEffect  WorkCopy;
// Borrowed from the running list, which may free it at any time. Read it through
// ScreenEffectPreview, not directly.
SPostProcessingEffect* Preview = nullptr;
// Only the Name of these records is filled in; the effect itself comes from the definition of that
// name at play time.
CContainer<SPostProcessingEffect> Showroom(16, 16);

CGuiPanel* Panel()
{
    return EditorPanel(EP_SCREEN_EFFECTS);
}

CEditBox* Box(const wChar* key)
{
    return Panel()->GetEditBox(key);
}

CContainer<SPostProcessingEffect>& Definitions()
{
    return GetPostEffectSystem()->Predefinitions;
}

// The box keeps rounded text, and Number reads that text back: a parameter of 0.12346 shown with
// "%0.4f" comes back as 0.1235.
void SetNumber(const wChar* key, const wChar* format, float v)
{
    wChar text[64];
    FormatString(text, 64, format, (double)v);
    Box(key)->SetText(text, true);
}

// _wtof gives 0 for text that does not start with a number, so an empty box reads as 0.
float Number(const wChar* key)
{
    return (float)_wtof(Box(key)->EditText);
}

// Case-sensitive, and the first match wins when a name occurs twice; -1 when there is none.
int32_t FindDefinition(const wChar* name)
{
    for (uint32_t i = 0; i < Definitions().ElementNum(); i++) {
        if (wcscmp(Definitions()[i]->Name, name) == 0) {
            return (int32_t)i;
        }
    }
    return -1;
}

// Rebuilds the rows and keeps the selection by index, not by name. With six definitions and row 3
// removed, row 3 stays selected and now shows the next definition; with row 5 removed, index 5 is
// past the end and the selection becomes -1.
void FillDefinitionRows()
{
    CListBox* list = Panel()->GetListBox(L"LSB_EFFECTLIST");
    const int32_t selected = list->SelectedIndex;
    list->Clear();
    for (uint32_t i = 0; i < Definitions().ElementNum(); i++) {
        list->AddRow(Definitions()[i]->Name);
    }
    // The count is cast to signed because an unsigned comparison would turn a selection of -1 into
    // a huge number.
    list->SelectedIndex = selected < (int32_t)Definitions().ElementNum() ? selected : -1;
}

void FillShowroomRows()
{
    CListBox* list = Panel()->GetListBox(L"LSB_SHOWROOMLIST");
    const int32_t selected = list->SelectedIndex;
    list->Clear();
    for (uint32_t i = 0; i < Showroom.ElementNum(); i++) {
        list->AddRow(Showroom[i]->Name);
    }
    list->SelectedIndex = selected < (int32_t)Showroom.ElementNum() ? selected : -1;
}

void Layout()
{
    CGuiPanel* p = Panel();
    // Places one line: caption, value control and an optional slide button. The first letters of
    // the value key choose the control type (E for an edit box, CO for a combo box, anything else
    // a check box), so a renamed key must keep its prefix.
    auto row = [&](const wChar* caption, const wChar* value, const wChar* button, float y) {
        p->GetEditBox(caption)->SetPosition(qeFloat2(3.0f, y));
        if (value[0] == L'E') {
            p->GetEditBox(value)->SetPosition(qeFloat2(98.0f, y));
        } else if (value[0] == L'C' && value[1] == L'O') {
            p->GetComboBox(value)->SetPosition(qeFloat2(98.0f, y));
        } else {
            p->GetCheckBox(value)->SetPosition(qeFloat2(332.0f, y));
        }
        if (button) {
            p->GetButton(button)->SetPosition(qeFloat2(328.0f, y));
        }
    };
    p->GetEditBox(L"EDB_CAPTION3")->SetPosition(qeFloat2(3.0f, 24.0f));
    row(L"EDB_FSREFRACTION_CAPTION", L"EDB_FSREFRACTION", L"BTN_FSREFRACTION", 42.0f);
    row(L"EDB_BRIGHTNESS_CAPTION", L"EDB_BRIGHTNESS", L"BTN_BRIGHTNESS", 60.0f);
    row(L"EDB_FSNOISE_CAPTION", L"EDB_FSNOISE", L"BTN_FSNOISE", 78.0f);
    row(L"EDB_SCREENPOWER_CAPTION", L"EDB_SCREENPOWER", L"BTN_SCREENPOWER", 96.0f);
    const wChar* actions[4] = { L"BTN_ADD", L"BTN_REMOVE", L"BTN_SAVE", L"BTN_PLAYWEDIT" };
    for (int i = 0; i < 4; i++) {
        p->GetButton(actions[i])->SetPosition(qeFloat2(3.0f + 32.0f * (float)i, 114.0f));
    }
    p->GetEditBox(L"EDB_CAPTION1")->SetPosition(qeFloat2(3.0f, 146.0f));
    CListBox* effects = p->GetListBox(L"LSB_EFFECTLIST");
    effects->SetPosition(qeFloat2(3.0f, 164.0f));
    // From here on y follows the height of the definition list. The name row sits at y itself, and
    // each later call raises y by 18 before placing: with a list 100 high, the name is at 264 and
    // the shader at 282.
    float y = 164.0f + effects->Size.y;
    row(L"EDB_NAME_CAPTION", L"EDB_NAME", nullptr, y);
    row(L"EDB_SHADER_CAPTION", L"COM_SHADER", nullptr, y += 18.0f);
    row(L"EDB_TEXTURE1_CAPTION", L"COM_TEXTURE1", nullptr, y += 18.0f);
    row(L"EDB_TEXTURE2_CAPTION", L"COM_TEXTURE2", nullptr, y += 18.0f);
    row(L"EDB_SUBEFFECT_CAPTION", L"COM_SUBEFFECT", nullptr, y += 18.0f);
    row(L"EDB_DURATION_CAPTION", L"EDB_DURATION", L"BTN_DURATION", y += 18.0f);
    wChar caption[32], value[32], button[32];
    for (int i = 1; i <= 6; i++) {
        FormatString(caption, 32, L"EDB_PARAM%d_CAPTION", i);
        FormatString(value, 32, L"EDB_PARAM%d", i);
        FormatString(button, 32, L"BTN_PARAM%d", i);
        row(caption, value, button, y += 18.0f);
    }
    row(L"EDB_COLOR_CAPTION", L"EDB_COLOR", L"BTN_COLOR", y += 18.0f);
    row(L"EDB_PERMANENT", L"CHB_PERMANENT", nullptr, y += 18.0f);
    p->GetEditBox(L"EDB_CAPTION2")->SetPosition(qeFloat2(3.0f, y += 18.0f));
    const wChar* showroom[4] = { L"BTN_SHOWROOM_ADD", L"BTN_SHOWROOM_REMOVE", L"BTN_PLAY_SELECTED", L"BTN_PLAY_ALL" };
    y += 18.0f;
    for (int i = 0; i < 4; i++) {
        p->GetButton(showroom[i])->SetPosition(qeFloat2(3.0f + 32.0f * (float)i, y));
    }
    CListBox* list = p->GetListBox(L"LSB_SHOWROOMLIST");
    list->SetPosition(qeFloat2(3.0f, y + 32.0f));
    // The panel ends 4 units below the showroom list, so both list heights count in its size.
    PlaceEditorPanel(p, 350.0f, y + 32.0f + list->Size.y + 4.0f);
}

// A slide button pressed: the slider under its right end on its box.
void Slide(const wChar* button, const wChar* box, float minimum, float maximum, float scale)
{
    CButton* b = Panel()->GetButton(button);
    // ReadValue comes through here for its button on each call, so an unpressed button must change
    // nothing.
    if (!b->Pressed) {
        return;
    }
    Shadewright::ShowParamSliderPanel(Box(box), minimum, maximum, scale, 'f');
    if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
        slider->UpdateControlPositions(qeFloat2(b->ScreenPosition.x + b->Size.x - 222.0f, b->ScreenPosition.y + b->Size.y));
    }
}

// Enter in the box, or the slider open: the value from the box.
void ReadValue(const wChar* button, const wChar* box, float minimum, float maximum, float scale, float* value)
{
    // The slide button is handled first, so a slider opened by this press is already considered in
    // the test below.
    Slide(button, box, minimum, maximum, scale);
    // Otherwise the value is left alone, so half-typed text is not taken and the rounded text of
    // an untouched box does not overwrite the exact number. A parameter of 0.12346 keeps all its
    // digits until Enter is pressed or its slider is open.
    if (Box(box)->EnterPressed || (IsEditorPanelVisible(EP_PARAM_SLIDER) && IsParamSliderOpenOn(Box(box)))) {
        *value = Number(box);
    }
}

// A name that has no definition, such as a showroom entry whose definition was removed, starts
// nothing.
void StartByName(const wChar* name)
{
    for (uint32_t i = 0; i < Definitions().ElementNum(); i++) {
        if (wcscmp(Definitions()[i]->Name, name) == 0) {
            StartPostProcessingEffect(name);
        }
    }
}

}   // namespace

SPostProcessingEffect& ScreenEffectWorkCopy()
{
    return WorkCopy;
}

SPostProcessingEffect* ScreenEffectPreview()
{
    // The running list owns its instances and frees them when they end: a pointer it no
    // longer holds is forgotten before it is used.
    const CContainer<SPostProcessingEffect>& running = GetPostEffectSystem()->Running;
    bool held = false;
    // Compares addresses only, so a freed instance is not read. With no preview the loop is
    // skipped and null is returned.
    for (uint32_t i = 0; Preview && i < running.ElementNum() && !held; i++) {
        held = running[i] == Preview;
    }
    if (!held) {
        Preview = nullptr;
    }
    return Preview;
}

// Name is not copied, and Active is set to 1 whatever the source holds. Callers that want the name
// copy it themselves; the store below relies on this, as the definition it found already has the
// right one.
void CopyScreenEffect(SPostProcessingEffect* to, SPostProcessingEffect& from)
{
    to->Permanent = from.Permanent;
    to->Active = 1;
    to->ShaderIndex = from.ShaderIndex;
    to->Param1 = from.Param1;
    to->Param2 = from.Param2;
    to->Param3 = from.Param3;
    to->Param4 = from.Param4;
    to->Param5 = from.Param5;
    to->Param6 = from.Param6;
    for (int i = 0; i < 4; i++) {
        to->Color[i] = from.Color[i];
    }
    to->Elapsed = from.Elapsed;
    to->Duration = from.Duration;
    to->SubEffectId = from.SubEffectId;
    to->Texture1 = from.Texture1;
    to->Texture2 = from.Texture2;
    to->ColorCurve.CopyFrom(from.ColorCurve);
}

// The name alone decides between overwriting and appending. If "A" is loaded, renamed to "B" and
// added, "B" is appended and "A" stays as it was.
SPostProcessingEffect* StoreScreenEffectWorkCopy()
{
    const int32_t found = FindDefinition(WorkCopy.Name);
    SPostProcessingEffect* target = nullptr;
    if (found >= 0) {
        target = Definitions()[(uint32_t)found];
    } else {
        target = Definitions().AddNew();
        // A new definition needs its name set here, because CopyScreenEffect does not carry it.
        copywchar(WorkCopy.Name, POST_EFFECT_NAME_LENGTH, target->Name);
    }
    CopyScreenEffect(target, WorkCopy);
    return target;
}

// The refresh shows the selected definition but does not load it, so the work copy is filled here
// as well; otherwise the boxes would show one effect while Add stored another. Without a valid
// selection the work copy stays unchanged.
void InitEffectPanel()
{
    if (!Panel()) {
        return;
    }
    RefreshEffectPanel();
    const int32_t row = Panel()->GetListBox(L"LSB_EFFECTLIST")->SelectedIndex;
    if (row >= 0 && (uint32_t)row < Definitions().ElementNum()) {
        SPostProcessingEffect& chosen = *Definitions()[(uint32_t)row];
        CopyScreenEffect(&WorkCopy, chosen);
        copywchar(chosen.Name, POST_EFFECT_NAME_LENGTH, WorkCopy.Name);
    }
}

void RefreshEffectPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_SCREEN_EFFECTS);
        return;
    }
    CComboBox* shader = p->GetComboBox(L"COM_SHADER");
    shader->Clear();
    // Rows are added in table order, so the combo box index is the shader's table row, and that
    // index is what ShaderIndex stores.
    for (int r = 0; r < GetBaseRowCount(POST_EFFECT_SHADER_TABLE); r++) {
        shader->AddRow(QueryFieldString(POST_EFFECT_SHADER_TABLE, r, 1));
    }
    for (const wChar* key : { L"COM_TEXTURE1", L"COM_TEXTURE2" }) {
        CComboBox* texture = p->GetComboBox(key);
        texture->Clear();
        // "NONE" takes index 0 and moves the table down by one: texture record 2 is combo box
        // index 3. Texture1 and Texture2 hold the combo box index, not the record number.
        texture->AddRow(L"NONE");
        for (int r = 0; r < GetBaseRowCount(POST_EFFECT_TEXTURE_TABLE); r++) {
            texture->AddRow(QueryFieldString(POST_EFFECT_TEXTURE_TABLE, r, 1));
        }
    }
    FillDefinitionRows();
    FillShowroomRows();
    CComboBox* sub = p->GetComboBox(L"COM_SUBEFFECT");
    sub->Clear();
    wChar text[32];
    // SubEffectId is the row index, so "Effect_1" is stored as 0 and "Effect_5" as 4.
    for (int i = 1; i <= 5; i++) {
        FormatString(text, 32, L"Effect_%d", i);
        sub->AddRow(text);
    }
    const int32_t row = p->GetListBox(L"LSB_EFFECTLIST")->SelectedIndex;
    if (row >= 0 && (uint32_t)row < Definitions().ElementNum()) {
        // Has to come after the combo boxes are filled, because it selects their rows by index.
        ShowEffectInPanel(*Definitions()[(uint32_t)row]);
    }
    Layout();
}

void FillScreenEffectsPanel()
{
    RefreshEffectPanel();
}

// Writes to the controls only. The global screen values are shown along with the effect, so their
// boxes are also brought up to date whenever a definition is clicked.
void ShowEffectInPanel(const SPostProcessingEffect& e)
{
    const PostEffectScreenValues& ScreenValues = GetPostEffectScreenValues();
    CGuiPanel* p = Panel();
    p->GetComboBox(L"COM_SHADER")->SetSelectedIndex(e.ShaderIndex);
    // A negative texture index is shown as row 0, "NONE".
    p->GetComboBox(L"COM_TEXTURE1")->SetSelectedIndex(e.Texture1 < 0 ? 0 : e.Texture1);
    p->GetComboBox(L"COM_TEXTURE2")->SetSelectedIndex(e.Texture2 < 0 ? 0 : e.Texture2);
    p->GetComboBox(L"COM_SUBEFFECT")->SetSelectedIndex(e.SubEffectId);
    Box(L"EDB_NAME")->SetText(e.Name, true);
    SetNumber(L"EDB_DURATION", L"%0.2f", e.Duration);
    const float params[6] = { e.Param1, e.Param2, e.Param3, e.Param4, e.Param5, e.Param6 };
    wChar key[32];
    for (int i = 0; i < 6; i++) {
        FormatString(key, 32, L"EDB_PARAM%d", i + 1);
        SetNumber(key, L"%0.4f", params[i]);
    }
    p->GetCheckBox(L"CHB_PERMANENT")->Checked = e.Permanent == 1;
    SetNumber(L"EDB_FSREFRACTION", L"%0.2f", ScreenValues.FsRefraction);
    SetNumber(L"EDB_BRIGHTNESS", L"%0.2f", ScreenValues.Brightness);
    SetNumber(L"EDB_FSNOISE", L"%0.2f", ScreenValues.FsNoise);
    SetNumber(L"EDB_SCREENPOWER", L"%0.2f", ScreenValues.ScreenPower);
}

// The numbered steps run in order on each call, and the order matters where one changes a list or
// the work copy that a later one reads. While the panel is hidden nothing here runs, so a running
// preview goes on with the values it last received.
void UpdateEffectPanel()
{
    PostEffectScreenValues& ScreenValues = GetPostEffectScreenValues();
    CGuiPanel* p = Panel();
    if (!p || !IsEditorPanelVisible(EP_SCREEN_EFFECTS)) {
        return;
    }
    CListBox* effects = p->GetListBox(L"LSB_EFFECTLIST");
    // 1. Add: the work copy into the table by name.
    if (p->GetButton(L"BTN_ADD")->Clicked) {
        // Stores the work copy as earlier calls left it; the controls are read further down.
        StoreScreenEffectWorkCopy();
        FillDefinitionRows();
    }
    // 2. Remove: never the first definition.
    if (p->GetButton(L"BTN_REMOVE")->Clicked && effects->SelectedIndex > 0 &&
        (uint32_t)effects->SelectedIndex < Definitions().ElementNum()) {
        SPostProcessingEffect* gone = Definitions()[(uint32_t)effects->SelectedIndex];
        // The curve is part of the definition and is destroyed with it, so the curve editor has to
        // let go of it before the delete.
        ForgetGraphHolderCurve(&gone->ColorCurve);
        Definitions().DeletePointer(effects->SelectedIndex);
        FillDefinitionRows();
    }
    // 3. Save the table.
    if (p->GetButton(L"BTN_SAVE")->Clicked) {
        // Saves the definition table, not the work copy: edits that were not added are not in the
        // file.
        if (SavePostProcessingEffectsPredefinition(Definitions())) {
            EnsureEditorInfoLine();
            EditorInfoLine->Print(L"Screen effects saved: %s", L"Data\\Base\\PostProcessingEffect.mvds");
            LogMessage(L"Screen effects saved: %s", L"Data\\Base\\PostProcessingEffect.mvds");
        } else {
            EnsureEditorErrorLine();
            EditorErrorLine->Print(L"Error! Screen effects not saved: %s", L"Data\\Base\\PostProcessingEffect.mvds");
        }
    }
    // 4. The work name.
    CEditBox* name = Box(L"EDB_NAME");
    // Renames the work copy only; the definition it was loaded from keeps its name.
    if (name->EnterPressed || name->FocusLost) {
        copywchar(name->EditText, POST_EFFECT_NAME_LENGTH, WorkCopy.Name);
    }
    // 5. The combo boxes.
    if (p->GetComboBox(L"COM_SHADER")->SelectionChanged) {
        WorkCopy.ShaderIndex = p->GetComboBox(L"COM_SHADER")->ListBox.SelectedIndex;
    }
    if (p->GetComboBox(L"COM_TEXTURE1")->SelectionChanged) {
        WorkCopy.Texture1 = p->GetComboBox(L"COM_TEXTURE1")->ListBox.SelectedIndex;
    }
    if (p->GetComboBox(L"COM_TEXTURE2")->SelectionChanged) {
        WorkCopy.Texture2 = p->GetComboBox(L"COM_TEXTURE2")->ListBox.SelectedIndex;
    }
    if (p->GetComboBox(L"COM_SUBEFFECT")->SelectionChanged) {
        WorkCopy.SubEffectId = p->GetComboBox(L"COM_SUBEFFECT")->ListBox.SelectedIndex;
    }
    // 6. Duration and the six parameters.
    ReadValue(L"BTN_DURATION", L"EDB_DURATION", 0.0f, 6.28f, 100.0f, &WorkCopy.Duration);
    // In the order of the boxes, so that params[i] belongs to EDB_PARAM(i + 1).
    float* params[6] = { &WorkCopy.Param1, &WorkCopy.Param2, &WorkCopy.Param3, &WorkCopy.Param4, &WorkCopy.Param5,
                         &WorkCopy.Param6 };
    wChar button[32], box[32];
    for (int i = 0; i < 6; i++) {
        FormatString(button, 32, L"BTN_PARAM%d", i + 1);
        FormatString(box, 32, L"EDB_PARAM%d", i + 1);
        ReadValue(button, box, 0.0f, 6.28f, 100.0f, params[i]);
    }
    // 7. Permanent.
    if (p->GetCheckBox(L"CHB_PERMANENT")->Toggled) {
        WorkCopy.Permanent = p->GetCheckBox(L"CHB_PERMANENT")->Checked ? 1 : 0;
    }
    // 8. A definition's row clicked: it becomes the work copy.
    if (effects->Clicked && effects->SelectedIndex >= 0 && (uint32_t)effects->SelectedIndex < Definitions().ElementNum()) {
        // Replaces whatever was in the work copy, including edits that were never added. It
        // follows the steps that read the controls, so values read from the old effect in this
        // call cannot land in the newly loaded one.
        SPostProcessingEffect& chosen = *Definitions()[(uint32_t)effects->SelectedIndex];
        CopyScreenEffect(&WorkCopy, chosen);
        copywchar(chosen.Name, POST_EFFECT_NAME_LENGTH, WorkCopy.Name);
        ShowEffectInPanel(WorkCopy);
    }
    // 9. The colour curve in the shared curve editor.
    if (p->GetButton(L"BTN_COLOR")->Clicked) {
        static const wChar* const NAMES[4] = { L"ColorX", L"ColorY", L"ColorZ", L"ColorW" };
        // The editor receives the address of the work copy's own curve, so its changes arrive
        // here, and in the preview, without a copy back.
        OpenGraph4Editor(&WorkCopy.ColorCurve, p->Position.x + p->Size.x, p->Position.y, WorkCopy.Duration, 0.0f, 1.0f,
                         NAMES, 1);
    }
    // 10, 11. The preview: started and stopped by name, fed from the work copy every frame.
    if (p->GetButton(L"BTN_PLAYWEDIT")->Clicked && Definitions().ElementNum() > 0 && FindDefinition(WorkCopy.Name) >= 0) {
        // The button is a toggle. Stopping only clears Active and leaves the instance to the
        // running list; dropping the pointer at once keeps the block below from feeding an effect
        // that is on its way out.
        if (SPostProcessingEffect* running = ScreenEffectPreview()) {
            running->Active = 0;
            Preview = nullptr;
        } else {
            Preview = StartPostProcessingEffect(WorkCopy.Name);
            if (Preview) {
                // Set on the instance only, so neither the definition nor the work copy becomes
                // permanent through a preview.
                Preview->Permanent = 1;
            }
        }
    }
    // Copies field by field instead of calling CopyScreenEffect, which would overwrite the
    // Permanent flag set at the start and put Elapsed back to the work copy's value on each call.
    // It also runs in the call that started the preview, so edits not yet added show from the
    // beginning.
    if (SPostProcessingEffect* running = ScreenEffectPreview()) {
        running->ShaderIndex = WorkCopy.ShaderIndex;
        running->Texture1 = WorkCopy.Texture1;
        running->Texture2 = WorkCopy.Texture2;
        running->SubEffectId = WorkCopy.SubEffectId;
        running->Duration = WorkCopy.Duration;
        running->Param1 = WorkCopy.Param1;
        running->Param2 = WorkCopy.Param2;
        running->Param3 = WorkCopy.Param3;
        running->Param4 = WorkCopy.Param4;
        running->Param5 = WorkCopy.Param5;
        running->Param6 = WorkCopy.Param6;
        running->ColorCurve.CopyFrom(WorkCopy.ColorCurve);
    }
    // 12 to 16. The showroom.
    CListBox* showroom = p->GetListBox(L"LSB_SHOWROOMLIST");
    if (p->GetButton(L"BTN_SHOWROOM_ADD")->Clicked && effects->SelectedIndex >= 0 &&
        (uint32_t)effects->SelectedIndex < Definitions().ElementNum()) {
        SPostProcessingEffect* entry = Showroom.AddNew();
        // The name is all that is kept, so later changes to the definition are heard when the
        // entry is played. The same definition may be listed more than once.
        copywchar(Definitions()[(uint32_t)effects->SelectedIndex]->Name, POST_EFFECT_NAME_LENGTH, entry->Name);
        FillShowroomRows();
    }
    // Worked out after the add step has refilled the list, so the index is checked against the
    // current count.
    const bool showroomRow = showroom->SelectedIndex >= 0 && (uint32_t)showroom->SelectedIndex < Showroom.ElementNum();
    if (p->GetButton(L"BTN_SHOWROOM_REMOVE")->Clicked && showroomRow) {
        Showroom.DeletePointer(showroom->SelectedIndex);
        FillShowroomRows();
    } else if (p->GetButton(L"BTN_PLAY_SELECTED")->Clicked && showroomRow) {
        // The definition may have been removed since it was put in the showroom, so the name is
        // looked up first.
        if (FindDefinition(Showroom[(uint32_t)showroom->SelectedIndex]->Name) >= 0) {
            StartPostProcessingEffect(Showroom[(uint32_t)showroom->SelectedIndex]->Name);
        }
    }
    CButton* playAll = p->GetButton(L"BTN_PLAY_ALL");
    if (playAll->Clicked) {
        for (uint32_t i = 0; i < Showroom.ElementNum(); i++) {
            StartByName(Showroom[i]->Name);
        }
    }
    if (playAll->RightReleasedOver) {
        // Ends everything that runs, the preview and effects started elsewhere included, so the
        // pointers into the list are cleared right after.
        GetPostEffectSystem()->Running.DeleteAllPointers();
        GetPostEffectSystem()->GameOverEffect = nullptr;   // it was one of them
        Preview = nullptr;
    }
    // 17. The global screen values.
    ReadValue(L"BTN_FSREFRACTION", L"EDB_FSREFRACTION", 0.0f, 5.0f, 100.0f, &ScreenValues.FsRefraction);
    // These write straight into the post chain's values: they need no Add, and loading another
    // definition does not change them.
    ReadValue(L"BTN_FSNOISE", L"EDB_FSNOISE", -1.0f, 1.0f, 100.0f, &ScreenValues.FsNoise);
    ReadValue(L"BTN_BRIGHTNESS", L"EDB_BRIGHTNESS", -1.0f, 1.0f, 100.0f, &ScreenValues.Brightness);
    ReadValue(L"BTN_SCREENPOWER", L"EDB_SCREENPOWER", 0.0f, 2.0f, 200.0f, &ScreenValues.ScreenPower);
}
