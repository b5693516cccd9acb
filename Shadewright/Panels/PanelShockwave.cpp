// The shock-wave panel: definitions edited, previewed and exported as script lines.
#include "PanelShockwave.h"
#include "PanelColourPicker.h"
#include "PanelParamSlider.h"
#include "ShadewrightState.h"
#include "QE_BaseTable.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_ShockWave.h"
#include "QE_String.h"

#include <cwchar>
#include <cwctype>

namespace {

// The definitions are reached through pointers, and ReleaseShockwaveDefinitions deletes them.
// Their order is also the order of the list box rows, so one index serves both.
CContainer<ShockwaveDefinition> Definitions(150, 150);
// Set from the list box by RefreshShockwavePanel; SelectedShockwave puts it back to 0 when it no
// longer fits the container.
int32_t     SelectedRow = 0;
// The wave being previewed, or null when there is none; the play button decides between start and
// stop by this pointer alone.
CShockWave* Preview = nullptr;

// The base tables whose rows name the combo entries.
const int TABLE_SHOCKWAVE_MODELS = 21;
const int TABLE_SHOCKWAVE_TEXTURES = 22;
const int TABLE_SHOCKWAVE_SHADERS = 6;
const int TABLE_SHOCKWAVE_GRAPHS = 23;

CGuiPanel* Panel()
{
    return EditorPanel(EP_SHOCKWAVES);
}

ShockwaveDefinition* AddDefinition()
{
    ShockwaveDefinition* d = Definitions.AddNew();
    // The count already includes the new definition, so the first is NewShockwave and the second
    // NewShockwave2.
    if (Definitions.ElementNum() == 1) {
        FormatString(d->Name, L"%s", L"NewShockwave");
    } else {
        FormatString(d->Name, L"NewShockwave%d", (int)Definitions.ElementNum());
    }
    return d;
}

// Adds the entries in table order, so an entry's index in the combo is its row number in the base
// table. The ids in a definition rely on this: they are stored straight from SelectedIndex and
// passed back here as the selection.
void FillCombo(CComboBox* combo, int table, int32_t selected)
{
    combo->Clear();
    const int rows = GetBaseRowCount(table);
    for (int i = 0; i < rows; i++) {
        combo->AddRow(QueryFieldString(table, i, 2));
    }
    combo->SetSelectedIndex(selected);
}

void ShowNumber(const wChar* key, float value)
{
    wChar text[64];
    FormatString(text, L"%0.4f", (double)value);
    Panel()->GetEditBox(key)->SetText(text, true);
}

void ShowColour(const qeFloat4& c)
{
    wChar text[128];
    FormatString(text, L"%0.4f, %0.4f, %0.4f, %0.4f", (double)c.x, (double)c.y, (double)c.z, (double)c.w);
    Panel()->GetEditBox(L"EDB_COLOR")->SetText(text, true);
}

float NumberOf(const CEditBox* box)
{
    return (float)wcstod(box->EditText, nullptr);
}

// The rows of the panel: caption, value box or combo, slide button.
struct Row {
    const wChar* Caption;
    const wChar* CaptionText;
    // The first letter tells the layout which control to look up: C for a combo box, as in
    // COM_MODELS, anything else for an edit box, as in EDB_DELAY.
    const wChar* Value;
    // Null for a row without a slide button.
    const wChar* Button;
};
// The order here is the order on the panel: the index of a row sets its height.
const Row ROWS[] = {
    { L"EDB_NAME_CAPTION", L"Name", L"EDB_NAME", nullptr },
    { L"EDB_DELAY_CAPTION", L"Delay", L"EDB_DELAY", L"BTN_DELAY" },
    { L"EDB_MODELS_TITLE", L"Model", L"COM_MODELS", nullptr },
    { L"EDB_SHADER_TITLE", L"Shader", L"COM_SHADER", nullptr },
    { L"EDB_COLOR_CAPTION", L"Color", L"EDB_COLOR", L"BTN_COLOR" },
    { L"EDB_TEXTURE_TITLE", L"Texture", L"COM_TEXTURE", nullptr },
    { L"EDB_POS_CAPTION", L"Position", L"EDB_POS", L"BTN_POS" },
    { L"EDB_R_START_CAPTION", L"Radius_start", L"EDB_R_START", L"BTN_R_START" },
    { L"EDB_R_END_CAPTION", L"Radius_end", L"EDB_R_END", L"BTN_R_END" },
    { L"EDB_LIFETIME_CAPTION", L"Lifetime", L"EDB_LIFETIME", L"BTN_LIFETIME" },
    { L"EDB_DISTORSION_CAPTION", L"Distorsion", L"EDB_DISTORSION", L"BTN_DISTORSION" },
    { L"EDB_REFRACTION_CAPTION", L"Refraction", L"EDB_REFRACTION", L"BTN_REFRACTION" },
    { L"EDB_Y_SCALE_CAPTION", L"Y_Scale", L"EDB_Y_SCALE", L"BTN_Y_SCALE" },
    { L"EDB_GRAPHS_TITLE", L"Graph", L"COM_GRAPHS", nullptr },
};

// A number row: a confirmed box sets the field, the slide button opens the slider, and
// while the slider is shown the field follows the box.
void NumberRow(const wChar* box, const wChar* button, float maximum, float* field)
{
    CGuiPanel* panel = Panel();
    CEditBox* edit = panel->GetEditBox(box);
    // The number is taken as typed: the maximum is handed to the slider and does not limit the
    // text. Text that holds no number gives 0.
    if (edit->EnterPressed) {
        *field = NumberOf(edit);
    }
    CButton* slide = panel->GetButton(button);
    if (slide->Clicked) {
        // The slider is placed before it is shown, with its top edge at the bottom of the button.
        // Its controls are then moved along with the new panel position.
        if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
            slider->Position = qeFloat2(slide->ScreenPosition.x - PARAM_SLIDER_LEFT_OF_BUTTON,
                                        slide->ScreenPosition.y + slide->Size.y);
            slider->UpdateControlPositions(slider->Position);
        }
        Shadewright::ShowParamSliderPanel(edit, 0.0f, maximum, 100.0f, 'f');
    }
    CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER);
    // All number rows share one slider panel, so being visible is not enough: the slider must be
    // open on this very box. Without that test, dragging it for one row would make the other rows
    // take over text that was not confirmed.
    if (slider && slider->Visible && IsParamSliderOpenOn(edit)) {
        *field = NumberOf(edit);
    }
}

}   // namespace

CContainer<ShockwaveDefinition>& ShockwaveDefinitions()
{
    return Definitions;
}

ShockwaveDefinition* SelectedShockwave()
{
    // With no definitions there is no row to fall back on, so callers must test for null or check
    // the count first.
    if (Definitions.ElementNum() == 0) {
        return nullptr;
    }
    // An index that no longer fits falls back to the first row: 5 with three definitions becomes
    // 0.
    if (SelectedRow < 0 || (uint32_t)SelectedRow >= Definitions.ElementNum()) {
        SelectedRow = 0;
    }
    return Definitions[(uint32_t)SelectedRow];
}

void ReleaseShockwaveDefinitions()
{
    // The preview is not part of the container; only the pointer to it is dropped here.
    Definitions.DeleteAllPointers();
    Preview = nullptr;
}

void InitShockwavePanel()
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        return;
    }
    // Refresh and update both return early on an empty container, so one definition is made first
    // to give the panel something to show.
    if (Definitions.ElementNum() == 0) {
        AddDefinition();
    }
    const wChar* const buttons[] = { L"BTN_ADD", L"BTN_REMOVE", L"BTN_SAVE", L"BTN_PLAYWEDIT" };
    for (int i = 0; i < 4; i++) {
        panel->GetButton(buttons[i])->SetPosition(qeFloat2(3.0f + 32.0f * i, 24.0f));
    }
    CEditBox* title = panel->GetEditBox(L"EDB_SHOCKWAVEEFFECTLIST_TITLE");
    title->SetText(L"Shockwave_list", true);
    title->SetPosition(qeFloat2(3.0f, 56.0f));
    CListBox* list = panel->GetListBox(L"LSB_SHOCKWAVEEFFECTLIST");
    list->SetPosition(qeFloat2(3.0f, 74.0f));
    // The rows start right under the list box, so their positions follow its height.
    const float top = 74.0f + list->Size.y;
    for (size_t i = 0; i < sizeof(ROWS) / sizeof(ROWS[0]); i++) {
        const Row& row = ROWS[i];
        // Rows are 18 apart: the second (Delay) sits at top + 18 and the last (Graph), with index
        // 13, at top + 234.
        const float y = top + 18.0f * (float)i;
        CEditBox* caption = panel->GetEditBox(row.Caption);
        caption->SetText(row.CaptionText, true);
        caption->SetPosition(qeFloat2(3.0f, y));
        if (row.Value[0] == L'C') {
            panel->GetComboBox(row.Value)->SetPosition(qeFloat2(98.0f, y));
        } else {
            panel->GetEditBox(row.Value)->SetPosition(qeFloat2(98.0f, y));
        }
        if (row.Button) {
            panel->GetButton(row.Button)->SetPosition(qeFloat2(328.0f, y));
        }
    }
    for (const wChar* key : { L"EDB_SHOCWAVEGRAPHNAME_CAPTION", L"EDB_SHOCWAVEGRAPHNAME", L"EDB_GRAPHLIST_TITLE",
                              L"EDB_EDITGRAPH_TITLE" }) {
        panel->GetEditBox(key)->SetVisible(false);
    }
    for (const wChar* key : { L"BTN_ADD_ASB_ELEMENT", L"BTN_DELETE_ASB_ELEMENT", L"BTN_EDITGRAPH" }) {
        panel->GetButton(key)->SetVisible(false);
    }
    panel->GetListBox(L"LSB_GRAPHHOLDER")->SetVisible(false);
    // The graph combo gets its entries here, once; a refresh only moves its selection, while the
    // model, shader and texture combos are filled again each time.
    FillCombo(panel->GetComboBox(L"COM_GRAPHS"), TABLE_SHOCKWAVE_GRAPHS, 0);
    // Both numbers lie 22 past the last controls: the slide buttons start at 328 and the last row
    // at top + 234. A new row in ROWS needs another 18 here.
    PlaceEditorPanel(panel, 350.0f, top + 256.0f);
    RefreshShockwavePanel();
}

void RefreshShockwavePanel()
{
    CGuiPanel* panel = Panel();
    if (!panel || Definitions.ElementNum() == 0) {
        return;
    }
    CListBox* list = panel->GetListBox(L"LSB_SHOCKWAVEEFFECTLIST");
    // The selection is read before the list is cleared and set again afterwards, so rebuilding the
    // rows keeps the user's place. A definition just added therefore appears in the list without
    // being selected.
    int32_t row = list->SelectedIndex;
    list->Clear();
    for (uint32_t i = 0; i < Definitions.ElementNum(); i++) {
        list->AddRow(Definitions[i]->Name);
    }
    if (row < 0 || (uint32_t)row >= Definitions.ElementNum()) {
        row = 0;
    }
    list->SetSelectedIndex(row);
    // Must be set before SelectedShockwave is called, because that call picks the definition whose
    // values fill the boxes below.
    SelectedRow = row;
    const ShockwaveDefinition* d = SelectedShockwave();
    panel->GetEditBox(L"EDB_NAME")->SetText(d->Name, true);
    ShowNumber(L"EDB_DELAY", d->Delay);
    ShowNumber(L"EDB_R_START", d->RadiusStart);
    ShowNumber(L"EDB_R_END", d->RadiusEnd);
    ShowNumber(L"EDB_LIFETIME", d->Lifetime);
    ShowNumber(L"EDB_DISTORSION", d->Distortion);
    ShowNumber(L"EDB_REFRACTION", d->Refraction);
    ShowNumber(L"EDB_Y_SCALE", d->YScale);
    ShowColour(d->Colour);
    wChar text[128];
    FormatString(text, L"%0.4f, %0.4f, %0.4f", (double)d->Position.x, (double)d->Position.y, (double)d->Position.z);
    panel->GetEditBox(L"EDB_POS")->SetText(text, true);
    FillCombo(panel->GetComboBox(L"COM_MODELS"), TABLE_SHOCKWAVE_MODELS, d->ShapeId);
    FillCombo(panel->GetComboBox(L"COM_SHADER"), TABLE_SHOCKWAVE_SHADERS, d->ShaderId);
    FillCombo(panel->GetComboBox(L"COM_TEXTURE"), TABLE_SHOCKWAVE_TEXTURES, d->TextureId);
    panel->GetComboBox(L"COM_GRAPHS")->SetSelectedIndex(d->FadeType);
}

void FillShockwavePanel()
{
    RefreshShockwavePanel();
}

void ExportShockwave(const ShockwaveDefinition& d)
{
    LogMessage(L"float3 position = %0.2f %0.2f %0.2f ;", (double)d.Position.x, (double)d.Position.y, (double)d.Position.z);
    LogMessage(L"float delay = %0.2f ;", (double)d.Delay);
    LogMessage(L"float3 color = %0.2f %0.2f %0.2f ;", (double)d.Colour.x, (double)d.Colour.y, (double)d.Colour.z);
    LogMessage(L"int shapeId = %d ;", d.ShapeId);
    LogMessage(L"int textureId = %d ;", d.TextureId);
    LogMessage(L"int shaderId = %d ;", d.ShaderId);
    LogMessage(L"float radiusStart = %0.2f ;", (double)d.RadiusStart);
    LogMessage(L"float radiusEnd = %0.2f ;", (double)d.RadiusEnd);
    LogMessage(L"float lifetime = %0.2f ;", (double)d.Lifetime);
    LogMessage(L"float distortion = %0.2f ;", (double)d.Distortion);
    LogMessage(L"float refraction = %0.2f ;", (double)d.Refraction);
    LogMessage(L"float yScale = %0.2f ;", (double)d.YScale);
    LogMessage(L"int fadeType = %d ;", d.FadeType);
    LogMessage(L"shockwave delay position color shapeId textureId shaderId radiusStart radiusEnd lifetime distortion "
               L"refraction yScale fadeType ;");
}

void UpdateShockwavePanel()
{
    CGuiPanel* panel = Panel();
    // The count test also guarantees that SelectedShockwave returns a definition further down,
    // where d is used without a null test.
    if (!panel || !panel->Visible || Definitions.ElementNum() == 0) {
        return;
    }
    // A new selection is handled before d is fetched, so the boxes and d belong to the same
    // definition for the rest of the update.
    if (panel->GetListBox(L"LSB_SHOCKWAVEEFFECTLIST")->SelectionChanged) {
        RefreshShockwavePanel();
    }
    if (panel->GetButton(L"BTN_ADD")->Clicked) {
        AddDefinition();
        RefreshShockwavePanel();
    }
    if (panel->GetButton(L"BTN_REMOVE")->Clicked) {
        RefreshShockwavePanel();
    }
    ShockwaveDefinition* d = SelectedShockwave();
    if (panel->GetButton(L"BTN_SAVE")->Clicked) {
        ExportShockwave(*d);
    }
    if (panel->GetButton(L"BTN_PLAYWEDIT")->Clicked) {
        // Stopping sets the lifetime to 0 and lets go of the pointer. Both are needed: with the
        // pointer kept, the block below would copy the definition's lifetime back and rewind the
        // age.
        if (Preview) {
            Preview->Lifetime = 0.0f;
            Preview = nullptr;
            LogMessage(L"Shockwave preview stopped");
        } else {
            Preview = CreateShockWave(d->Delay, d->ShapeId, d->TextureId, d->ShaderId, d->Position, d->RadiusStart,
                                      d->RadiusEnd, d->Lifetime, d->Distortion,
                                      qeFloat3(d->Colour.x, d->Colour.y, d->Colour.z), d->Refraction, d->YScale,
                                      d->FadeType);
            LogMessage(Preview ? L"Shockwave preview started" : L"Error! Shockwave preview: no shock wave could be made");
        }
    }
    // The definition is copied into the running wave on each update, so edits show without a
    // restart. Delay and ShaderId are passed only when the wave is created, so a change to them
    // shows at the next start.
    if (Preview) {
        // The wave keeps its own w; only the three colour components come from the definition.
        Preview->Colour = qeFloat4(d->Colour.x, d->Colour.y, d->Colour.z, Preview->Colour.w);
        Preview->Distortion = d->Distortion;
        Preview->GraphIndex = d->FadeType;
        Preview->Lifetime = d->Lifetime;
        Preview->ModelIndex = d->ShapeId;
        Preview->Position = d->Position;
        Preview->Refraction = d->Refraction;
        Preview->Rotation = d->Rotation;
        Preview->EndRadius = d->RadiusEnd;
        Preview->StartRadius = d->RadiusStart;
        Preview->TextureIndex = d->TextureId;
        Preview->YScale = d->YScale;
        // Rewinds one frame early so that the age does not pass the lifetime and the preview
        // repeats. With a lifetime of 2.0, an age of 1.99 and a frame of 0.016, the sum 2.006 is
        // over the limit and both timers return to 0.
        if (Preview->Age + QEngine->FrameDelta > Preview->Lifetime) {
            Preview->Age = 0.0f;
            Preview->DelayTimer = 0.0f;
        }
    }
    CEditBox* name = panel->GetEditBox(L"EDB_NAME");
    if (name->EnterPressed || name->FocusLost) {
        // wcsncpy writes no terminator when the text has 63 characters or more, so the last
        // element is set by hand. Longer names are cut to 63 characters.
        wcsncpy(d->Name, name->EditText, 63);
        d->Name[63] = 0;
        panel->GetListBox(L"LSB_SHOCKWAVEEFFECTLIST")->SetRowText(SelectedRow, d->Name);
    }
    NumberRow(L"EDB_DELAY", L"BTN_DELAY", 100.0f, &d->Delay);
    if (CComboBox* c = panel->GetComboBox(L"COM_MODELS"); c->SelectionChanged) {
        d->ShapeId = c->ListBox.SelectedIndex;
    }
    CGuiPanel* picker = EditorPanel(EP_COLOUR_PICKER);
    const bool pickerShown = picker && picker->Visible;
    if (panel->GetButton(L"BTN_COLOR")->Clicked && !pickerShown) {
        // The picker receives the address of the definition's own colour, starting at x, not a
        // copy in the panel.
        Shadewright::ShowColorPickerPanel(&d->Colour.x);
    }
    // The colour box is display only: its text is not read here, and it is rewritten from the
    // definition whenever the picker is closed.
    if (!pickerShown) {
        ShowColour(d->Colour);
    }
    if (CComboBox* c = panel->GetComboBox(L"COM_TEXTURE"); c->SelectionChanged) {
        d->TextureId = c->ListBox.SelectedIndex;
    }
    if (CComboBox* c = panel->GetComboBox(L"COM_SHADER"); c->SelectionChanged) {
        d->ShaderId = c->ListBox.SelectedIndex;
    }
    CEditBox* position = panel->GetEditBox(L"EDB_POS");
    // Position and name are also taken when the box loses focus; the number rows wait for Enter or
    // for their slider.
    if (position->EnterPressed || position->FocusLost) {
        d->Position = StringToFloat3(position->EditText);
    }
    NumberRow(L"EDB_R_START", L"BTN_R_START", 1000.0f, &d->RadiusStart);
    NumberRow(L"EDB_R_END", L"BTN_R_END", 1000.0f, &d->RadiusEnd);
    NumberRow(L"EDB_LIFETIME", L"BTN_LIFETIME", 30.0f, &d->Lifetime);
    NumberRow(L"EDB_DISTORSION", L"BTN_DISTORSION", 1.0f, &d->Distortion);
    NumberRow(L"EDB_REFRACTION", L"BTN_REFRACTION", 1.0f, &d->Refraction);
    NumberRow(L"EDB_Y_SCALE", L"BTN_Y_SCALE", 10.0f, &d->YScale);
    if (CComboBox* c = panel->GetComboBox(L"COM_GRAPHS"); c->SelectionChanged) {
        d->FadeType = c->ListBox.SelectedIndex;
    }
}
