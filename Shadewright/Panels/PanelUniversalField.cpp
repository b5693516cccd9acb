// The universal field panel.
#include "PanelUniversalField.h"
#include "PanelBoxes.h"
#include "PanelColourPicker.h"
#include "PanelParamSlider.h"
#include "PanelLevelObjects.h"
#include "PanelUniversalFieldView.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightState.h"
#include "ShadewrightUniversalField.h"
#include "QE_EditorPanelFrame.h"
#include "QE_BaseTable.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_Sprite.h"

#include <cwchar>
#include <vector>

namespace {

// The code below reads three columns of this table: 2 is the text of the model box, 3 the icon's
// texture and 4 the icon's cell number.
const int32_t FIELD_TEMPLATE_TABLE_ID = 30;
const int32_t PATH_TEXT = 256;

// The keys of the three boxes that edit one generation slot of the field.
struct SizeRow {
    const wChar* Min;
    const wChar* Max;
    const wChar* Quantity;
};
// Row k edits GenerationSlots[k]. The name arrays in LayOut and SlideSizeRows are indexed by the
// same k, so their order must change together with this one.
const SizeRow SIZE_ROWS[FIELD_GENERATION_SLOTS] = {
    { L"EDB_SMALLMIN", L"EDB_SMALLMAX", L"EDB_SMALLDENSITYMIN" },
    { L"EDB_MEDIUMMIN", L"EDB_MEDIUMMAX", L"EDB_MEDIUMDENSITYMIN" },
    { L"EDB_LARGEMIN", L"EDB_LARGEMAX", L"EDB_LARGEDENSITYMIN" },
    { L"EDB_XLMIN", L"EDB_XLMAX", L"EDB_XLDENSITYMIN" },
    { L"EDB_XXLMIN", L"EDB_XXLMAX", L"EDB_XXLDENSITYMIN" },
};

// The order matters: LayOut puts these buttons 33 units apart from left to right by their index.
const wChar* const BLOB_RADIOS[] = { L"CHB_BLOB_SELECT", L"CHB_BLOB_ADD", L"CHB_BLOB_DELETE", L"CHB_MOVE_BLOB",
                                     L"CHB_MOVE_ASTEROID" };
const wChar* const SPHERE_RADIOS[] = { L"CHB_ADD_EXCL_SPHERE", L"CHB_EXCL_DELETE", L"CHB_MOVE_EXCL" };
const wChar* const BLOB_BOXES[] = { L"EDB_CAPTION_ASTEROID_BLOBS", L"EDB_CAPTION_BLOB_POSITION", L"EDB_BLOB_POSITION",
                                    L"EDB_CAPTION_BLOB_SIZE", L"EDB_BLOB_SIZE" };
const wChar* const SPHERE_BOXES[] = { L"EDB_CAPTION_EXCLUSION_SPHERES", L"EDB_CAPTION_EXCL_POSITION", L"EDB_EXCL_POSITION",
                                      L"EDB_CAPTION_EXCL_SIZE", L"EDB_EXCL_SIZE" };
const wChar* const BLOB_BUTTONS[] = { L"BTN_GENERATE", L"BTN_PREVIEW", L"BTN_EXPORT", L"BTN_IMPORT" };

CGuiPanel* Panel()
{
    return EditorPanel(EP_ASTEROID_FIELD);
}

// The cast rests on the kind asked for. Null means that no such field is selected, which the show,
// refresh and update steps answer by hiding the panel.
CZQRUniversalField* SelectedField()
{
    return static_cast<CZQRUniversalField*>(SelectedWorldObjectOfKind(KIND_UNIVERSAL_FIELD));
}

// The format must contain exactly one floating-point conversion, since the value is passed as a
// double. Whole numbers are therefore formatted by their callers with %d.
void SetNumber(CGuiPanel* p, const wChar* key, const wChar* format, double value)
{
    wChar text[64];
    FormatString(text, format, value);
    SetPanelBoxText(p, key, text);
}

// Unticks the other radio buttons with the same group index and then ticks the chosen one, so the
// group ends with a single tick. Buttons of other groups are left alone. The key must exist in the
// panel.
void CheckRadio(CGuiPanel* p, const wChar* key)
{
    CRadioButton* chosen = p->GetRadioButton(key);
    for (uint32_t i = 0; i < p->RadioButton.ElementNum(); i++) {
        CRadioButton* radio = p->RadioButton[i];
        if (radio != chosen && radio->GroopIndex == chosen->GroopIndex) {
            radio->Checked = false;
        }
    }
    chosen->Checked = true;
}

// Rebuilds the list with one row per position and selects the last one. With a count of 0 the list
// is just emptied and the positions are not read.
void FillRows(CListBox* list, const qeFloat3* positions, uint32_t count)
{
    list->Clear();
    for (uint32_t i = 0; i < count; i++) {
        wChar text[128];
        FormatString(text, L"%0.4f, %0.4f, %0.4f", positions[i].x, positions[i].y, positions[i].z);
        list->AddRow(text);
    }
    if (count > 0) {
        list->SetSelectedIndex((int32_t)count - 1);
    }
}

// The data file dialog of BTN_DATAFILE and BTN_EXPORTBIN; false when cancelled.
bool ChooseDataFile(CGuiPanel* p, CZQRUniversalField* field, const wChar* title)
{
    wChar filter[64];
    FormatString(filter, L"ast%c*.ast%cAll Files%c*.*%c%c", 0, 0, 0, 0, 0);
    wChar path[PATH_TEXT] = {};
    // On a cancel neither the box nor the field's file name has been touched yet. On success both
    // are set, but no file is read or written here.
    if (ChooseEditorFile(title, filter, path, PATH_TEXT) != 1) {
        return false;
    }
    SetPanelBoxText(p, L"EDB_DATAFILE", path);
    // The smaller of the two capacities limits the copy, so it fits the field's name buffer
    // whichever constant is larger.
    FormatString(field->DataFileName, FIELD_PATH_CAPACITY < PATH_TEXT ? FIELD_PATH_CAPACITY : PATH_TEXT, L"%s", path);
    return true;
}

void LayOut(CGuiPanel* p)
{
    // The blob rows and the exclusion sphere rows share the heights 384 and 402. That works
    // because SetUniversalFieldEditMode shows one set at a time; the two headings and the two
    // lists below share their places in the same way.
    const PanelBoxRow rows[] = {
        { L"EDB_CAPTION_MODEL", L"EDB_MODEL", nullptr, 114.0f },
        { L"EDB_CAPTION_NAME", L"EDB_NAME", nullptr, 132.0f },
        { L"EDB_CAPTION_KEYNAME", L"EDB_KEYNAME", nullptr, 150.0f },
        { L"EDB_CAPTION_BLOBCOLOR", L"EDB_BLOBCOLOR", L"BTN_BLOBCOLOR", 168.0f },
        { L"EDB_CAPTION_ORE_LIST", L"EDB_ORE_LIST", L"BTN_ORELIST", 186.0f },
        { L"EDB_CAPTION_DATAFILE", L"EDB_DATAFILE", L"BTN_DATAFILE", 204.0f },
        { L"EDB_CAPTION_BLOB_POSITION", L"EDB_BLOB_POSITION", nullptr, 384.0f },
        { L"EDB_CAPTION_EXCL_POSITION", L"EDB_EXCL_POSITION", nullptr, 384.0f },
        { L"EDB_CAPTION_BLOB_SIZE", L"EDB_BLOB_SIZE", nullptr, 402.0f },
        { L"EDB_CAPTION_EXCL_SIZE", L"EDB_EXCL_SIZE", nullptr, 402.0f },
        { L"EDB_CAPTION_ASTEROID_SPECIAL", nullptr, nullptr, 550.0f },
        { L"EDB_CAPTION_VERTICAL_FACTOR", L"EDB_VERTICAL_FACTOR", L"BTN_VERTICAL_FACTOR", 568.0f },
        { L"EDB_CAPTION_SELECT", L"EDB_SELECT", L"BTN_SELECT", 586.0f },
    };
    PlacePanelBoxRows(p, rows, 371.0f);
    p->GetEditBox(L"EDB_CAPTION_ASTEROID_BLOBS")->SetPosition(qeFloat2(3.0f, 222.0f));
    p->GetEditBox(L"EDB_CAPTION_EXCLUSION_SPHERES")->SetPosition(qeFloat2(3.0f, 222.0f));
    p->GetListBox(L"LSB_AST_BLOBS")->SetPosition(qeFloat2(3.0f, 241.0f));
    p->GetListBox(L"LSB_EXCL_SPHERE")->SetPosition(qeFloat2(3.0f, 241.0f));
    p->GetListBox(L"LSB_ASTFIELDLIST")->SetPosition(qeFloat2(93.0f, 24.0f));
    const wChar* const captions[] = { L"EDB_CAPTION_SMALL", L"EDB_CAPTION_MEDIUM", L"EDB_CAPTION_LARGE", L"EDB_CAPTION_LARGE2",
                                      L"EDB_CAPTION_LARGE3" };
    const wChar* const shorts[] = { L"SMALL", L"MEDIUM", L"LARGE", L"XL", L"XXL" };
    for (int32_t k = 0; k < FIELD_GENERATION_SLOTS; k++) {
        // The rows start at 420 and are 18 units high, so the fifth one, k = 4, lies at 492.
        const float y = 420.0f + 18.0f * (float)k;
        wChar key[64];
        // Keys are put together from parts: for k = 3 the captions are EDB_CAPTION_LARGE2_SIZE and
        // EDB_CAPTION_LARGE2_QUANTITY, while the buttons of the same row use the short name, as in
        // BTN_XLMAXSLIDE.
        FormatString(key, L"%s_SIZE", captions[k]);
        p->GetEditBox(key)->SetPosition(qeFloat2(3.0f, y));
        FormatString(key, L"%s_QUANTITY", captions[k]);
        p->GetEditBox(key)->SetPosition(qeFloat2(196.0f, y));
        p->GetEditBox(SIZE_ROWS[k].Min)->SetPosition(qeFloat2(90.0f, y));
        p->GetEditBox(SIZE_ROWS[k].Max)->SetPosition(qeFloat2(143.0f, y));
        p->GetEditBox(SIZE_ROWS[k].Quantity)->SetPosition(qeFloat2(336.0f, y));
        const float slideX[3] = { 125.0f, 178.0f, 371.0f };
        const wChar* const parts[3] = { L"MIN", L"MAX", L"DENSITYMIN" };
        for (int32_t s = 0; s < 3; s++) {
            FormatString(key, L"BTN_%s%sSLIDE", shorts[k], parts[s]);
            p->GetButton(key)->SetPosition(qeFloat2(slideX[s], y));
        }
    }
    // The gap between 45 and 243 is left for the five blob radio buttons, which the next loop puts
    // at 78, 111, 144, 177 and 210.
    const float toolX[] = { 12.0f, 45.0f, 243.0f, 276.0f, 309.0f };
    const wChar* const tools[] = { L"BTN_GENERATE", L"BTN_PREVIEW", L"BTN_EXPORT", L"BTN_EXPORTBIN", L"BTN_IMPORT" };
    for (int32_t i = 0; i < 5; i++) {
        p->GetButton(tools[i])->SetPosition(qeFloat2(toolX[i], 515.0f));
    }
    for (int32_t i = 0; i < 5; i++) {
        p->GetRadioButton(BLOB_RADIOS[i])->SetPosition(qeFloat2(78.0f + 33.0f * (float)i, 515.0f));
    }
    for (int32_t i = 0; i < 3; i++) {
        // These stand at 12, 45 and 78, on top of the generate and preview buttons and the first
        // blob radio button, all of which are hidden in sphere mode.
        p->GetRadioButton(SPHERE_RADIOS[i])->SetPosition(qeFloat2(12.0f + 33.0f * (float)i, 515.0f));
    }
    p->GetCheckBox(L"CHB_SWITCH_BLOBEXCL")->SetPosition(qeFloat2(347.0f, 517.0f));
    p->GetComboBox(L"COM_ASTEROID_SPECIAL")->SetPosition(qeFloat2(143.0f, 550.0f));
    PlaceEditorPanel(p, UNIVERSAL_FIELD_PANEL_WIDTH, UNIVERSAL_FIELD_PANEL_HEIGHT);
}

// A slide button pressed this frame: the parameter slider under it, on its box.
void OpenSlider(CButton* button, CEditBox* box, float right, float minimum, float maximum, float scale)
{
    // The slider is moved before it is shown. The "right" argument shifts it left from the
    // button's right edge, and each caller gives the amount that suits its own column.
    if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
        slider->Position = qeFloat2(button->ScreenPosition.x + button->Size.x - right,
                                    button->ScreenPosition.y + button->Size.y);
        slider->UpdateControlPositions(slider->Position);
    }
    Shadewright::ShowParamSliderPanel(box, minimum, maximum, scale, 'f');
}

// The five rows' slide buttons (minimum, maximum, quantity), then the boxes into the field.
void SlideSizeRows(CGuiPanel* p)
{
    const wChar* const shorts[] = { L"SMALL", L"MEDIUM", L"LARGE", L"XL", L"XXL" };
    for (int32_t k = 0; k < FIELD_GENERATION_SLOTS; k++) {
        const float sizeScale = k == 2 ? 1.0f : 10.0f;   // the large row moves in whole units
        // The limits depend on the column, not on the row: minimum 1 to 50, maximum 2 to 100,
        // quantity 0 to 500. Only the scale of the two sizes varies with the row.
        const struct {
            const wChar* Part;
            const wChar* Box;
            float        Right, Minimum, Maximum, Scale;
        } slides[3] = {
            { L"MIN", SIZE_ROWS[k].Min, 140.0f, 1.0f, 50.0f, sizeScale },
            { L"MAX", SIZE_ROWS[k].Max, 193.0f, 2.0f, 100.0f, sizeScale },
            { L"DENSITYMIN", SIZE_ROWS[k].Quantity, 193.0f, 0.0f, 500.0f, 1.0f },
        };
        for (const auto& slide : slides) {
            wChar key[64];
            FormatString(key, L"BTN_%s%sSLIDE", shorts[k], slide.Part);
            CButton* button = p->GetButton(key);
            if (button->Pressed) {
                // The slider works on the box alone; ReadSizeRows carries the number on into the
                // field.
                OpenSlider(button, p->GetEditBox(slide.Box), slide.Right, slide.Minimum, slide.Maximum, slide.Scale);
            }
        }
    }
}

// Copies all size boxes into the field's slots. It runs in each frame the panel is updated, so the
// boxes are the master copy: a slot changed elsewhere is overwritten unless the boxes are refilled
// as well.
void ReadSizeRows(CGuiPanel* p, CZQRUniversalField* field)
{
    for (int32_t k = 0; k < FIELD_GENERATION_SLOTS; k++) {
        FieldGenerationSlot& slot = field->GenerationSlots[k];
        slot.A = (float)wcstod(p->GetEditBox(SIZE_ROWS[k].Min)->EditText, nullptr);
        slot.B = (float)wcstod(p->GetEditBox(SIZE_ROWS[k].Max)->EditText, nullptr);
        // Reads a whole number in base 10 and stops at the first other character: "12.7" gives 12,
        // and an empty box gives 0.
        slot.Count = (int32_t)wcstol(p->GetEditBox(SIZE_ROWS[k].Quantity)->EditText, nullptr, 10);
    }
}

} // namespace

// Gives a cell of a sheet with 8 cells of 128 x 128 to a row, in the order left, right, top,
// bottom. For n = 10 the column is 2 and the row 1, so the result is 256, 384, 128, 256.
qeFloat4 FieldIconCell(int32_t n)
{
    const int32_t column = n % 8, row = n / 8;   // signed division, as the table's cells are numbered
    return qeFloat4((float)(column * 128), (float)(column * 128 + 128), (float)(row * 128), (float)(row * 128 + 128));
}

// Puts the icon of a template row on the panel's sprite. A missing panel, a row outside the table
// or a missing sprite leaves the picture as it is.
void ShowFieldTemplateIcon(CGuiPanel* p, int32_t row)
{
    if (!p || row < 0 || row >= GetBaseRowCount(FIELD_TEMPLATE_TABLE_ID)) {
        return;
    }
    CSpriteHolder* holder = p->GetSpriteHolder(L"SPR_ASTFIELD");
    CSprite*       sprite = holder ? GetSprite(holder->MainSprite) : nullptr;
    if (!sprite) {
        return;
    }
    const wChar* texture = QueryFieldString(FIELD_TEMPLATE_TABLE_ID, row, 3);
    // Only a picture file is loaded: the table's column may name something else (a model).
    if (texture && IsPicturePath(texture)) {
        sprite->TextureId = LoadTexture(texture, TS_TEXTURE2D, 0);
    }
    // The cell is set even if no texture was loaded above; the sprite then shows that part of the
    // texture it already had.
    sprite->SourceRect = FieldIconCell(QueryFieldInt(FIELD_TEMPLATE_TABLE_ID, row, 4));
}

// Points the editor camera at one placed object, from a distance equal to the object's scale. A
// null field or a number outside the list gives false and leaves the camera alone.
bool FocusFieldObject(CZQRUniversalField* field, int32_t n)
{
    // The negative case is tested first, because the cast to unsigned would hide it.
    if (!field || n < 0 || (uint32_t)n >= field->PlacedObjects.ElementNum()) {
        return false;
    }
    const CZQRUniversalFieldObject* o = field->PlacedObjects[(uint32_t)n];
    EditorCameraState& camera = GetEditorCamera();
    camera.OrbitDistance = o->ObjectScale;
    camera.OrbitPitch = 0.0f;
    camera.OrbitYaw = 0.0f;
    camera.Target = o->Position;
    // The up direction is reset together with pitch and yaw, so a roll left from earlier camera
    // movement does not tilt the view.
    QEngine->Camera.Up = qeFloat3(0.0f, 1.0f, 0.0f);
    return true;
}

// Gives the field another template: detaches the render lists, deletes the old models, loads the
// new ones and resets what the objects remember of the old. False means that the arguments were
// refused and nothing was changed; a template that yields no model is logged but still returns
// true.
bool SwitchFieldTemplate(CGuiPanel* p, CZQRUniversalField* field, int32_t row)
{
    if (!p || !field || row < 0 || row >= GetBaseRowCount(FIELD_TEMPLATE_TABLE_ID)) {
        LogMessage(L"Error! Universal field: template row %d is not in the table, the field keeps its template", row);
        return false;
    }
    SetPanelBoxText(p, L"EDB_MODEL", QueryFieldString(FIELD_TEMPLATE_TABLE_ID, row, 2));
    // The row is stored before the loading calls below, which are given the field but no row.
    field->ModelRow = row;
    // The lists are emptied before the models go, so that none of them still refers to an object
    // of a deleted model. The pointers are cleared, not deleted, as the lists do not own the
    // objects.
    for (uint32_t i = 0; i < field->RenderLists.ElementNum(); i++) {
        for (CContainer<CZQRUniversalFieldObject>& list : field->RenderLists[i]->Details) {
            list.ClearPointers();              // they borrow the objects of the old models
        }
    }
    field->Models.DeleteAllPointers();          // each model releases its assembly
    LoadUniversalFieldAssemblyParam(field);
    field->LoadUniversalFieldAssembly();
    ResetUniversalFieldModels(field);
    if (field->Models.ElementNum() == 0) {
        // Model index 0 would name a model the field does not have.
        LogMessage(L"Error! Universal field: template row %d gives no model, the objects keep their model indexes", row);
    } else {
        // Each object goes back to model 0, since the new template may have fewer models and an
        // old index, say 3, could lie beyond its list.
        for (uint32_t s = 0; s < field->Sectors.ElementNum(); s++) {
            FieldSector* blob = field->Sectors[s];
            for (uint32_t g = 0; g < blob->Groups.ElementNum(); g++) {
                CContainer<CZQRUniversalFieldObject>& objects = blob->Groups[g]->Objects;
                for (uint32_t i = 0; i < objects.ElementNum(); i++) {
                    objects[i]->Sort = 0;
                }
            }
        }
    }
    for (uint32_t i = 0; i < field->PlacedObjects.ElementNum(); i++) {
        CZQRUniversalFieldObject* o = field->PlacedObjects[i];
        // Current and previous distance get the same value, so no change of distance is left over
        // from the old models. An object of scale 2.5 starts at 25.
        o->CameraDistance = o->PreviousDistance = 10.0f * o->ObjectScale;
        o->TimerRunning = 0;
        o->Timer = 0.0f;
    }
    return true;
}

// Fills the controls from the selected field and lays the panel out, or hides the panel when no
// field is selected. It has to run whenever another field is selected, as
// UpdateUniversalFieldPanel copies the size boxes and the vertical factor back into the field.
void RefreshUniversalFieldPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    CZQRUniversalField* field = SelectedField();
    if (!field) {
        if (IsEditorPanelVisible(EP_ASTEROID_FIELD)) {
            HidePanel(EP_ASTEROID_FIELD);
        }
        return;
    }
    // Written first as the fallback: it stays visible when the field's model row is not in the
    // table.
    SetPanelBoxText(p, L"EDB_MODEL", L"ERROR");
    const int32_t rows = GetBaseRowCount(FIELD_TEMPLATE_TABLE_ID);
    if (field->ModelRow >= 0 && field->ModelRow < rows) {
        p->GetListBox(L"LSB_ASTFIELDLIST")->SetSelectedIndex(field->ModelRow);
        ShowFieldTemplateIcon(p, field->ModelRow);
        SetPanelBoxText(p, L"EDB_MODEL", QueryFieldString(FIELD_TEMPLATE_TABLE_ID, field->ModelRow, 2));
    }
    SetPanelBoxText(p, L"EDB_KEYNAME", field->GetKeyName());
    wChar text[128];
    FormatString(text, L"%0.4f, %0.4f, %0.4f", field->Position.x, field->Position.y, field->Position.z);
    // Despite its key, EDB_NAME shows the field's position; the name is in EDB_KEYNAME.
    SetPanelBoxText(p, L"EDB_NAME", text);
    FormatString(text, L"%0.4f, %0.4f, %0.4f", field->EditorColor.x, field->EditorColor.y, field->EditorColor.z);
    SetPanelBoxText(p, L"EDB_BLOBCOLOR", text);
    CButton* swatch = p->GetButton(L"BTN_BLOBCOLOR");
    swatch->SwatchColor = qeFloat4(field->EditorColor.x, field->EditorColor.y, field->EditorColor.z, 1.0f);
    SetPanelBoxText(p, L"EDB_DATAFILE", field->DataFileName);
    for (int32_t k = 0; k < FIELD_GENERATION_SLOTS; k++) {
        // Four decimals are shown and later read back, so digits beyond them are dropped from the
        // slot once the panel updates.
        SetNumber(p, SIZE_ROWS[k].Min, L"%0.4f", field->GenerationSlots[k].A);
        SetNumber(p, SIZE_ROWS[k].Max, L"%0.4f", field->GenerationSlots[k].B);
        FormatString(text, L"%d", field->GenerationSlots[k].Count);
        SetPanelBoxText(p, SIZE_ROWS[k].Quantity, text);
    }
    p->GetComboBox(L"COM_ASTEROID_SPECIAL")->SetSelectedIndex(field->SpecialFieldSort);
    SetNumber(p, L"EDB_VERTICAL_FACTOR", L"%0.4f", field->SpecialFieldFactor);
    std::vector<qeFloat3> positions;
    for (uint32_t i = 0; i < field->Sectors.ElementNum(); i++) {
        // The rows of the blob list are the field's sectors in their own order, each shown by its
        // local centre.
        positions.push_back(field->Sectors[i]->LocalCentre);
    }
    FillRows(p->GetListBox(L"LSB_AST_BLOBS"), positions.data(), (uint32_t)positions.size());
    // The vector is reused, so the blob positions must be removed before the spheres are
    // collected.
    positions.clear();
    for (uint32_t i = 0; i < field->ExclusionSpheres.ElementNum(); i++) {
        positions.push_back(field->ExclusionSpheres[i]->Position);
    }
    FillRows(p->GetListBox(L"LSB_EXCL_SPHERE"), positions.data(), (uint32_t)positions.size());
    CheckRadio(p, L"CHB_BLOB_SELECT");
    // FillRows left the last blob selected; this goes back to the first. The sphere list keeps its
    // last row selected.
    p->GetListBox(L"LSB_AST_BLOBS")->SetSelectedIndex(0);
    LayOut(p);
}

// Shows the controls of one edit mode and hides those of the other: true for exclusion spheres,
// false for blobs. The binary export button belongs to neither set and is not touched.
void SetUniversalFieldEditMode(bool spheres)
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    for (const wChar* key : BLOB_BUTTONS) {
        p->GetButton(key)->ShowButton(!spheres);
    }
    for (const wChar* key : BLOB_RADIOS) {
        CRadioButton* radio = p->GetRadioButton(key);
        radio->Visible = !spheres;
        // A button that gets hidden also loses its tick, so a tool of the other mode cannot stay
        // chosen out of sight. No button is ticked here for the mode being entered.
        radio->Checked = radio->Checked && !spheres;
    }
    for (const wChar* key : SPHERE_RADIOS) {
        CRadioButton* radio = p->GetRadioButton(key);
        radio->Visible = spheres;
        radio->Checked = radio->Checked && spheres;
    }
    for (const wChar* key : BLOB_BOXES) {
        p->GetEditBox(key)->SetVisible(!spheres);
    }
    for (const wChar* key : SPHERE_BOXES) {
        p->GetEditBox(key)->SetVisible(spheres);
    }
    p->GetListBox(L"LSB_AST_BLOBS")->SetVisible(!spheres);
    p->GetListBox(L"LSB_EXCL_SPHERE")->SetVisible(spheres);
}

namespace Shadewright {
// Opens the panel for the selected field in blob mode, or hides it when there is none.
void ShowUniversalFieldPanel()
{
    if (!SelectedField()) {
        HidePanel(EP_ASTEROID_FIELD);
        return;
    }
    ShowPanel(EP_ASTEROID_FIELD);
    RefreshUniversalFieldPanel();
    SetUniversalFieldEditMode(false);
    if (CGuiPanel* p = Panel()) {
        // This comes after the refresh, which ticks CHB_BLOB_SELECT, so that the panel opens with
        // the move tool chosen.
        CheckRadio(p, L"CHB_MOVE_BLOB");
    }
}
} // namespace Shadewright

// Handles the controls in a fixed order: the field's own properties, then the numbers, then
// generation, export and import, and last the editing in the view. A cancelled file dialog ends
// the step, so whatever follows waits for the next frame.
void UpdateUniversalFieldPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() <= (uint32_t)EP_ASTEROID_FIELD || !IsEditorPanelVisible(EP_ASTEROID_FIELD)) {
        return;
    }
    CZQRUniversalField* field = SelectedField();
    // The selection can change while the panel is open. Hiding the panel here keeps the old
    // field's numbers from being copied into another object.
    if (!field) {
        HidePanel(EP_ASTEROID_FIELD);
        return;
    }
    CGuiPanel* p = Panel();
    CCheckBox* mode = p->GetCheckBox(L"CHB_SWITCH_BLOBEXCL");
    if (mode->Toggled) {
        SetUniversalFieldEditMode(mode->Checked);
    }
    CEditBox* name = p->GetEditBox(L"EDB_NAME");
    if (name->EnterPressed) {
        MoveUniversalFieldTo(field, StringToFloat3(name->EditText));
        wChar text[128];
        // The box is rewritten from the field, so it shows the position actually in force, in the
        // usual format, and not the typed text.
        FormatString(text, L"%0.4f, %0.4f, %0.4f", field->Position.x, field->Position.y, field->Position.z);
        SetPanelBoxText(p, L"EDB_NAME", text);
    }
    CEditBox* key = p->GetEditBox(L"EDB_KEYNAME");
    if (key->EnterPressed) {
        wChar text[FIELD_KEY_CAPACITY];
        FormatString(text, L"%s", key->EditText);
        field->SetKeyName(text);
        // The level object list is refreshed so that it can pick up the new key name.
        RefreshLevelObjectListPanel();
    }
    CButton* swatch = p->GetButton(L"BTN_BLOBCOLOR");
    if (swatch->Clicked) {
        Shadewright::ShowColorPickerPanel(&swatch->SwatchColor.x);
    }
    if (swatch->SwatchColorChanged) {
        // A picked colour goes from the swatch to the field and the box; a typed one, handled
        // below, goes from the box to the field and the swatch.
        field->EditorColor = qeFloat3(swatch->SwatchColor.x, swatch->SwatchColor.y, swatch->SwatchColor.z);
        wChar text[128];
        FormatString(text, L"%0.4f, %0.4f, %0.4f", field->EditorColor.x, field->EditorColor.y, field->EditorColor.z);
        SetPanelBoxText(p, L"EDB_BLOBCOLOR", text);
    }
    CEditBox* colour = p->GetEditBox(L"EDB_BLOBCOLOR");
    if (colour->EnterPressed) {
        field->EditorColor = StringToFloat3(colour->EditText);
        swatch->SwatchColor = qeFloat4(field->EditorColor.x, field->EditorColor.y, field->EditorColor.z, 1.0f);
    }
    CComboBox* special = p->GetComboBox(L"COM_ASTEROID_SPECIAL");
    if (special->SelectionChanged) {
        field->SpecialFieldSort = special->ListBox.SelectedIndex;
    }
    if (p->GetButton(L"BTN_SELECT")->Clicked) {
        // Text that is not a number reads as 0 and therefore focuses the first object.
        FocusFieldObject(field, (int32_t)wcstol(p->GetEditBox(L"EDB_SELECT")->EditText, nullptr, 10));
    }
    // The click is tested first, so the dialog opens only for it. Here the file is just named, not
    // loaded.
    if (p->GetButton(L"BTN_DATAFILE")->Clicked && !ChooseDataFile(p, field, L"Get UniversalField Data File")) {
        return;
    }
    if (p->GetButton(L"BTN_EXPORTBIN")->Clicked) {
        if (!ChooseDataFile(p, field, L"Get UniversalField Data File")) {
            return;
        }
        // The save is given only the field, so ChooseDataFile must have stored the new file name
        // in it before.
        SaveUniversalFieldDataToFileBin(field);
    }
    CListBox* templates = p->GetListBox(L"LSB_ASTFIELDLIST");
    if (templates->SelectionChanged || templates->RightClicked) {
        ShowFieldTemplateIcon(p, templates->SelectedIndex);   // a left click shows the icon only
    }
    // Only a right click changes the field, and it does so after the icon has been shown.
    if (templates->RightClicked) {
        SwitchFieldTemplate(p, field, templates->SelectedIndex);
    }
    SlideSizeRows(p);
    // The numbers are read before the buttons below are handled, so generation and export work
    // with what the boxes hold in this frame.
    ReadSizeRows(p, field);
    CButton* vertical = p->GetButton(L"BTN_VERTICAL_FACTOR");
    if (vertical->Pressed) {
        OpenSlider(vertical, p->GetEditBox(L"EDB_VERTICAL_FACTOR"), 222.0f, 0.0f, 1.0f, 100.0f);
    }
    field->SpecialFieldFactor = (float)wcstod(p->GetEditBox(L"EDB_VERTICAL_FACTOR")->EditText, nullptr);
    if (p->GetButton(L"BTN_GENERATE")->Clicked) {
        // Generate and preview prepare the blobs in the same way and differ only in the last
        // argument of the following call, 1 or 0.
        PrepareUniversalFieldBlobs(field);
        GenerateUniversalFieldObject(field, 1);
    }
    if (p->GetButton(L"BTN_PREVIEW")->Clicked) {
        PrepareUniversalFieldBlobs(field);
        GenerateUniversalFieldObject(field, 0);
    }
    if (p->GetButton(L"BTN_EXPORT")->Clicked) {
        // With the left Shift key held, the binary data is saved without a dialog; otherwise the
        // user picks a file and the field's definition is written there.
        if (IsKeyDownWhenFocused(VK_LSHIFT)) {
            SaveUniversalFieldDataToFileBin(field);
        } else {
            wChar filter[128];
            // Gives "Export UniversalField File (*.ast)", "*.ast", "All Files" and "*.*", each
            // ended by a null. The string's own terminator adds the second null that closes the
            // list.
            FormatString(filter, L"%s (*.%s)%c*.%s%cAll Files%c*.*%c", L"Export UniversalField File", L"ast", 0, L"ast", 0, 0, 0);
            wChar path[PATH_TEXT] = {};
            if (ChooseEditorSaveFile(L"Export UniversalField File", filter, L"ast", path, PATH_TEXT) != 1) {
                return;
            }
            SaveUniversalFieldDefinition(field, path);
        }
    }
    if (p->GetButton(L"BTN_IMPORT")->Clicked) {
        wChar filter[64];
        FormatString(filter, L"ast%c*.ast%cAll Files%c*.*%c%c", 0, 0, 0, 0, 0);
        wChar path[PATH_TEXT] = {};
        if (ChooseEditorFile(L"Import UniversalField Data File", filter, path, PATH_TEXT) != 1) {
            return;
        }
        LoadUniversalFieldDefinition(field, path);
    }
    // Runs last, so editing in the view sees the field with all of this frame's changes made.
    UpdateUniversalFieldViewEditing(p, field);
}

// Returns the selected field only while the panel is visible, else null. The blob index is
// optional and becomes -1 when there is no field to ask for.
CZQRUniversalField* SelectedFieldInPanel(int32_t* selectedBlob)
{
    CGuiPanel*          p = Panel();
    CZQRUniversalField* field = p && p->Visible ? SelectedField() : nullptr;
    CListBox*           blobs = field ? p->GetListBox(L"LSB_AST_BLOBS") : nullptr;
    if (selectedBlob) {
        *selectedBlob = blobs ? blobs->SelectedIndex : -1;
    }
    return field;
}

// Despite its name, true means that the selected row of the sphere list names an exclusion sphere
// of the field shown in the panel. The distance is written only in that case.
bool IsUniversalFieldSelected(float* distanceToEdge)
{
    CZQRUniversalField* field = SelectedFieldInPanel(nullptr);
    CListBox*           list = field ? Panel()->GetListBox(L"LSB_EXCL_SPHERE") : nullptr;
    const int32_t       row = list ? list->SelectedIndex : -1;
    if (!field || row < 0 || row >= (int32_t)field->ExclusionSpheres.ElementNum()) {
        return false;
    }
    const FieldExclusionSphere* sphere = field->ExclusionSpheres[(uint32_t)row];
    // The result is the room left between the field's bounding sphere and the edge of the
    // exclusion sphere. With radius 1000, centre (0, 300, 400) and bounding radius 200 it is 1000
    // - 500 - 200 = 300; a negative value means that the field reaches beyond the edge.
    if (distanceToEdge) {
        // The sphere's centre is kept relative to the field's position.
        *distanceToEdge = sphere->Radius - LengthFloat3(sphere->Position) - field->BoundingRadius;
    }
    return true;
}
