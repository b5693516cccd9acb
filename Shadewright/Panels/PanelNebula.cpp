// The nebula panel (editor panel 35).
#include "PanelNebula.h"
#include "PanelBoxes.h"
#include "PanelNebulaPatch.h"
#include "PanelColourPicker.h"
#include "PanelLevelObjects.h"
#include "PanelParamSlider.h"
#include "PanelPath.h"
#include "PanelUniversalFieldView.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightNebula.h"
#include "ShadewrightState.h"
#include "QE_EditorSceneEditing.h"
#include "Morvane_Nebula.h"
#include "QE_BaseTable.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cwchar>

namespace {

// Capacities in characters, not bytes: they size the local wChar buffers and are also passed as
// the limit to FormatString and the file dialogs.
const int32_t BOX_TEXT = 128;
const int32_t PATH_TEXT = 256;
const int32_t KEY_TEXT = 64;
// Which helper panel this one is waiting for. The end of UpdateNebulaPanel acts on it once that
// panel is hidden: a slider's result lies in an edit box and needs Apply, a colour lies in the
// nebula already and needs Refresh.
const int32_t PENDING_NONE = 0, PENDING_COLOUR = 1, PENDING_SLIDER = 2;

// Index into Blobs of the blob being dragged, -1 for none. It goes stale when the blobs are
// replaced, so an import resets it and the drag checks it with ValidIndex before use.
int32_t MovedBlob = -1;
int32_t PendingAction = PENDING_NONE;

CGuiPanel* Panel()
{
    return EditorPanel(EP_NEBULA);
}

// The cast relies on the kind filter to return nothing but nebulae. The result can be null, which
// callers test before touching the panel's data.
CMVNebula* SelectedNebula()
{
    return static_cast<CMVNebula*>(SelectedWorldObjectOfKind(KIND_NEBULA));
}

// Takes the signed indices of list boxes and of MovedBlob, where -1 means none, against an
// unsigned count. With a count of 0 no index is valid.
bool ValidIndex(int32_t i, uint32_t count)
{
    return i >= 0 && (uint32_t)i < count;
}

// Blob coordinates are relative to the nebula: the world centre is Position plus this offset, so
// moving the nebula carries its blobs along.
qeFloat3 Offset(const NebulaBlob* b)
{
    return qeFloat3(b->x, b->y, b->z);
}

// Four decimals are also the precision that survives a round trip, since the boxes are parsed
// back: 1.23456 is shown as 1.2346 and returns as that.
void PositionText(const qeFloat3& v, wChar* text)
{
    FormatString(text, BOX_TEXT, L"%0.4f, %0.4f, %0.4f", v.x, v.y, v.z);
}

void ShowPosition(CGuiPanel* p, const wChar* key, const qeFloat3& v)
{
    wChar text[BOX_TEXT];
    PositionText(v, text);
    SetPanelBoxText(p, key, text);
}

void ShowColour4(CGuiPanel* p, const wChar* key, const qeFloat4& c)
{
    wChar text[BOX_TEXT];
    FormatString(text, BOX_TEXT, L"%0.4f, %0.4f, %0.4f, %0.4f", c.x, c.y, c.z, c.w);
    SetPanelBoxText(p, key, text);
}

void ShowNumber(CGuiPanel* p, const wChar* key, float value)
{
    wChar text[BOX_TEXT];
    FormatString(text, BOX_TEXT, L"%0.4f", value);
    SetPanelBoxText(p, key, text);
}

void ShowBlob(CGuiPanel* p, const NebulaBlob* blob)
{
    ShowPosition(p, L"EDB_BLOB_POSITION", Offset(blob));
    ShowNumber(p, L"EDB_BLOB_SIZE", blob->size);
}

// Row i must stand for blob i, because picking, dragging and the blob boxes use one index for
// both. Clearing the list drops the old rows, so a caller that wants the selection kept has to set
// it again afterwards.
void FillBlobRows(CGuiPanel* p, CMVNebula* n)
{
    CListBox* list = p->GetListBox(L"LSB_BLOBS");
    list->Clear();
    for (uint32_t i = 0; i < n->Blobs.ElementNum(); i++) {
        wChar text[BOX_TEXT];
        PositionText(Offset(n->Blobs[i]), text);
        list->AddRow(text);
    }
}

// Unchecks the other buttons of the same GroopIndex by hand and leaves other groups alone. The key
// must exist on the panel, as the button found is used without a test.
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

bool Checked(CGuiPanel* p, const wChar* key)
{
    return p->GetRadioButton(key)->Checked;
}

// Leaving the box counts as well as Enter. The key name, blob colour and blob boxes do not use
// this test and accept Enter alone.
bool Finished(CEditBox* box)
{
    return box->EnterPressed || box->FocusLost;
}

void ShowBlobColour(CGuiPanel* p, const qeFloat3& c)
{
    wChar text[BOX_TEXT];
    FormatString(text, BOX_TEXT, L"%0.4f, %0.4f, %0.4f", c.x, c.y, c.z);
    SetPanelBoxText(p, L"EDB_BLOBCOLOR", text);
}

// Copies the nebula into the controls, the opposite direction of Apply. Run it after changing the
// nebula directly; otherwise the next Apply writes the old box texts back over the change.
void Refresh(CGuiPanel* p, CMVNebula* n)
{
    SetPanelBoxText(p, L"EDB_MODEL", L"ERROR");
    SetPanelBoxText(p, L"EDB_KEYNAME", n->GetKeyName());
    ShowBlobColour(p, n->BlobColour);
    CButton* swatch = p->GetButton(L"BTN_BLOBCOLOR");
    // The swatch colour is set for this button type alone. BlobColour has three components, so the
    // fourth is fixed at 1.
    if (swatch->ButtonType == 6) {
        swatch->SwatchColor = qeFloat4(n->BlobColour.x, n->BlobColour.y, n->BlobColour.z, 1.0f);
    }
    ShowPosition(p, L"EDB_POSITION", n->Position);
    ShowPosition(p, L"EDB_ROTATION", n->Rotation);
    p->GetCheckBox(L"CHB_ASTEROIDNEBULA")->Checked = n->AsteroidNebula != 0;
    ShowColour4(p, L"EDB_NEBULACOLOR", n->NebulaColour);
    ShowColour4(p, L"EDB_FOGCOLOR", n->FogColour);
    ShowNumber(p, L"EDB_FOGDENSITY", n->FogDensity);
    ShowNumber(p, L"EDB_FOGPOWER", n->FogPower);
    ShowNumber(p, L"EDB_FOGNEARPLANE", n->FogNearPlane);
    ShowNumber(p, L"EDB_FOGFARPLANE", n->FogFarPlane);
    wChar text[BOX_TEXT];
    FormatString(text, BOX_TEXT, L"%d", n->Density);
    SetPanelBoxText(p, L"EDB_DENSITY", text);
    CListBox* list = p->GetListBox(L"LSB_BLOBS");
    // Read before FillBlobRows clears the list. It is checked against the new row count, because
    // an import may have left fewer blobs than before.
    const int32_t selected = list->SelectedIndex;
    FillBlobRows(p, n);
    if (ValidIndex(selected, (uint32_t)list->RowCount)) {
        list->SetSelectedIndex(selected);   // the selection stays
    }
}

// wcstod reads the leading number and ignores the rest: "12abc" gives 12, and a text without a
// number gives 0.
float BoxFloat(CGuiPanel* p, const wChar* key)
{
    return (float)wcstod(p->GetEditBox(key)->EditText, nullptr);
}

// Reads the whole set of boxes, not just the one that was edited, so each of them must show a
// current value when this runs. The blob colour and the blob boxes are not part of it;
// UpdateNebulaPanel and EditSelectedBlob handle those.
void Apply(CGuiPanel* p, CMVNebula* n)
{
    n->Position = StringToFloat3(p->GetEditBox(L"EDB_POSITION")->EditText);
    n->Rotation = StringToFloat3(p->GetEditBox(L"EDB_ROTATION")->EditText);
    n->AsteroidNebula = p->GetCheckBox(L"CHB_ASTEROIDNEBULA")->Checked ? 1 : 0;
    n->NebulaColour = StringToFloat4(p->GetEditBox(L"EDB_NEBULACOLOR")->EditText);
    n->FogColour = StringToFloat4(p->GetEditBox(L"EDB_FOGCOLOR")->EditText);
    n->FogDensity = BoxFloat(p, L"EDB_FOGDENSITY");
    n->FogPower = BoxFloat(p, L"EDB_FOGPOWER");
    n->FogNearPlane = BoxFloat(p, L"EDB_FOGNEARPLANE");
    n->FogFarPlane = BoxFloat(p, L"EDB_FOGFARPLANE");
    // Parsing stops at the first character that is not a digit, so "12.7" gives 12.
    n->Density = (int32_t)wcstol(p->GetEditBox(L"EDB_DENSITY")->EditText, nullptr, 10);
}

// Builds the ray through the cursor with a viewport covering the whole back buffer. The length of
// the result is not relied on for picking: PickBlob normalises it first.
qeFloat3 MouseRay()
{
    const CCamera&       camera = QEngine->Camera;
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    return GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, viewport, camera.Projection,
                               camera.View);
}

const wChar* NebulaFilter()
{
    static wChar filter[64];
    // The dialogs expect pairs of description and pattern separated by null characters, with a
    // double null at the end. A plain literal passed through a format would stop at the first
    // null, so each one is written as a %c with value 0. The text takes 25 of the 64 characters.
    FormatString(filter, 64, L"txt%c*.txt%cAll Files%c*.*%c%c", 0, 0, 0, 0, 0);
    return filter;
}

// The export dialog of BTN_EXPORT and BTN_EXPORTTO0; false when cancelled.
bool ChooseExportFile(wChar* path)
{
    return ChooseEditorSaveFile(L"Export Nebula File", NebulaFilter(), L"txt", path, PATH_TEXT) == 1;
}

// Step 9, add: a blob where the placement mode puts it; false when the ray gives no point.
void AddBlob(CGuiPanel* p, CMVNebula* n)
{
    // The first blob gets the default size; later ones take what the size box holds, which is the
    // last shown blob's size or a number typed there without Enter.
    const float size = n->Blobs.ElementNum() > 0 ? BoxFloat(p, L"EDB_BLOB_SIZE") : NEBULA_NEW_BLOB_SIZE;
    qeFloat3 at;
    // wcstod accepts "inf" and "nan", so the size is tested before it reaches the placement
    // calculation.
    if (!std::isfinite(size) ||
        !FieldPlacementPoint(QEngine->Camera.Position, MouseRay(), GetEditorState().PlaceHeightMode, n->Position.y, size,
                             &at)) {
        LogMessage(L"Error! Nebula <%s>: the mouse ray meets no placement point, no blob is added", n->GetKeyName());
        return;
    }
    NebulaBlob* blob = n->Blobs.Add(new NebulaBlob);
    // From world space to the nebula's own: with the nebula at (100, 0, 50), a point at (130, 0,
    // 40) is stored as (30, 0, -10).
    const qeFloat3 offset = at - n->Position;
    blob->x = offset.x;
    blob->y = offset.y;
    blob->z = offset.z;
    blob->size = size;
    CListBox* list = p->GetListBox(L"LSB_BLOBS");
    wChar text[BOX_TEXT];
    PositionText(offset, text);
    // The new blob is the last element and its row is appended last, so rows and blobs stay in
    // step without a rebuild.
    list->AddRow(text);
    ShowBlob(p, blob);
    list->SelectLastRow();
}

// Step 9, pick: the first blob the ray meets, selected, moved or deleted by the tool.
void PickBlob(CGuiPanel* p, CMVNebula* n)
{
    qeFloat3 d;
    // Without a usable direction nothing is picked. The unit length matters to
    // NebulaSegmentHitsBlob, which scales the direction by the pick distance.
    if (!NormalisedPickRay(MouseRay(), &d)) {
        return;
    }
    const qeFloat3 eye = QEngine->Camera.Position;
    CListBox* list = p->GetListBox(L"LSB_BLOBS");
    // The search goes in list order, not by distance: if blobs 0 and 3 both lie under the cursor,
    // blob 0 is taken even when 3 is nearer to the camera.
    for (uint32_t i = 0; i < n->Blobs.ElementNum(); i++) {
        const NebulaBlob* blob = n->Blobs[i];
        const qeFloat3 centre = n->Position + Offset(blob);
        if (!NebulaSegmentHitsBlob(eye, d, centre, blob->size)) {
            continue;
        }
        const bool select = Checked(p, L"CHB_BLOB_SELECT"), move = Checked(p, L"CHB_MOVE_BLOB");
        if (select || move) {
            list->SetSelectedIndex((int32_t)i);
            ShowBlob(p, blob);
            if (select) {
                return;
            }
            // The drag works in world space, so it starts from the blob's centre and not from its
            // stored offset. EditBlobsInView carries it on while the button stays down.
            MovedBlob = (int32_t)i;
            StartEditorDrag(centre, Input.Cursor.renderPos);
            return;
        }
        if (Checked(p, L"CHB_BLOB_DELETE")) {
            if (n->Blobs.ElementNum() < 2) {
                return;                        // a nebula keeps its last blob
            }
            n->Blobs.DeleteElementOrder(i);
            FillBlobRows(p, n);
            const int32_t count = (int32_t)n->Blobs.ElementNum();
            // The blob that moves up into the freed index is selected, or the new last one if the
            // end was deleted: of 4 blobs, deleting index 1 selects row 1, deleting index 3
            // selects row 2. The test above guarantees that at least one blob is left.
            const int32_t row = (int32_t)i < count ? (int32_t)i : count - 1;
            list->SetSelectedIndex(row);
            ShowBlob(p, n->Blobs[(uint32_t)row]);
        }
        return;                                // with the add tool a hit does nothing
    }
}

void EditBlobsInView(CGuiPanel* p, CMVNebula* n)
{
    // While this flag is false the view is left alone, and a running drag pauses too.
    if (!GuiMouseFree) {
        return;
    }
    const bool pressed = Input.Cursor.leftPressed != 0;
    if (pressed && Checked(p, L"CHB_BLOB_ADD")) {
        AddBlob(p, n);
    }
    if (pressed) {
        // Also runs after an add; with that tool checked PickBlob changes nothing.
        PickBlob(p, n);
    }
    // A drag needs the button held, the move tool still checked and a valid blob. PickBlob ran
    // just before, so the drag can begin in the same frame as the press.
    if (Input.Cursor.leftDown && Checked(p, L"CHB_MOVE_BLOB") && ValidIndex(MovedBlob, n->Blobs.ElementNum())) {
        const qeFloat3 at = ComputeDragPosition();
        // A drag position that is not finite is dropped, and the blob stays where the last good
        // frame put it.
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) {
            return;
        }
        NebulaBlob* blob = n->Blobs[(uint32_t)MovedBlob];
        const qeFloat3 offset = at - n->Position;
        blob->x = offset.x;
        blob->y = offset.y;
        blob->z = offset.z;
        wChar text[BOX_TEXT];
        PositionText(offset, text);
        // Replaces the one row instead of refilling the list, so the selection is not disturbed
        // during the drag.
        p->GetListBox(L"LSB_BLOBS")->SetRowText(MovedBlob, text);
        SetPanelBoxText(p, L"EDB_BLOB_POSITION", text);
    }
}

// Step 2: the key name into the nebula and into its row of the level object list.
void RenameNebula(CMVNebula* n, const wChar* text)
{
    wChar name[KEY_TEXT];
    // The typed text goes through "%s" so that a percent sign in a name is not read as a format.
    FormatString(name, KEY_TEXT, L"%s", text);
    n->SetKeyName(name);
    CGuiPanel* objects = EditorPanel(EP_LEVEL_OBJECTS);
    CListBox*  list = objects ? objects->GetListBox(L"LSB_OBJECTLIST") : nullptr;
    // The row to change is the one selected in the object list; it is not looked up by nebula.
    // Without that panel, or without a valid selection, the nebula is still renamed.
    if (!list || !ValidIndex(list->SelectedIndex, list->Rows.ElementNum())) {
        return;
    }
    ListRow* row = list->Rows[(uint32_t)list->SelectedIndex];
    if (row->Cells.ElementNum() < 2) {
        return;
    }
    ListCell* cell = row->Cells[row->Cells.ElementNum() - 1];   // the name cell
    // The limit is the smaller of the two capacities, so the write stays inside the cell. The name
    // is read back from the nebula, so the row shows what was really stored.
    FormatString(cell->Text, std::min(BOX_TEXT, (int32_t)LIST_CELL_TEXT_CAPACITY), L"%s", n->GetKeyName());
}

// Step 7: the model entries and the blob records go; the sprites are generated again.
void Reposition(CMVNebula* n)
{
    n->Parts.DeleteAllPointers();              // each entry releases its assembly
    // The old sprites go before new ones are generated, otherwise both sets would be present.
    DeleteNebulaSprites(n);
    GenerateNebulaSprites(n);
}

// Step 10: the patch panel beside this one, or hidden.
void TogglePatchPanel(CGuiPanel* p)
{
    CGuiPanel* patches = EditorPanel(EP_NEBULA_PATCHES);
    if (!patches) {
        return;
    }
    if (IsEditorPanelVisible(EP_NEBULA_PATCHES)) {
        HidePanel(EP_NEBULA_PATCHES);
        return;
    }
    // The y value brings the lower edges of the two panels level.
    patches->Position = qeFloat2(p->Position.x + patches->Size.x, p->Position.y + p->Size.y - patches->Size.y);
    // Setting Position alone does not move the controls; they are placed again from it here.
    patches->UpdateControlPositions(patches->Position);
    RefreshPatchPanel();
    ShowPanel(EP_NEBULA_PATCHES);
}

// Steps 11 to 13: the blob list and the blob boxes.
void EditSelectedBlob(CGuiPanel* p, CMVNebula* n)
{
    CListBox* list = p->GetListBox(L"LSB_BLOBS");
    // Guards each use of the selected index below, for instance when no row is selected.
    const bool valid = ValidIndex(list->SelectedIndex, n->Blobs.ElementNum());
    if (list->SelectionChanged && valid) {
        ShowBlob(p, n->Blobs[(uint32_t)list->SelectedIndex]);
    }
    CEditBox* position = p->GetEditBox(L"EDB_BLOB_POSITION");
    // Enter alone commits. A text typed and then left is discarded when another row is selected,
    // because ShowBlob refills both boxes.
    if (position->EnterPressed && valid) {
        const qeFloat3 v = StringToFloat3(position->EditText);
        NebulaBlob* blob = n->Blobs[(uint32_t)list->SelectedIndex];
        blob->x = v.x;
        blob->y = v.y;
        blob->z = v.z;
        wChar text[BOX_TEXT];
        // The row takes the text as typed; the next refill of the list shows it with four
        // decimals.
        FormatString(text, BOX_TEXT, L"%s", position->EditText);
        list->SetRowText(list->SelectedIndex, text);
    }
    CEditBox* size = p->GetEditBox(L"EDB_BLOB_SIZE");
    if (size->EnterPressed && valid) {
        n->Blobs[(uint32_t)list->SelectedIndex]->size = (float)wcstod(size->EditText, nullptr);
    }
}

// Ties a button to the edit box its slider writes, with the range and scale handed to the slider
// panel. OpenSlides recognises the whole-number box by comparing with the first row, so the
// density must stay first in SLIDES.
struct SlideRow {
    const wChar* Button;
    const wChar* Box;
    float        Minimum, Maximum, Scale;
};
// The density's box holds a whole number; its slider runs over 0..100 sprites a blob.
const SlideRow SLIDES[] = {
    { L"BTN_DENSITY", L"EDB_DENSITY", 0.0f, 100.0f, 1.0f },
    { L"BTN_FOGDENSITY", L"EDB_FOGDENSITY", 0.0f, 1.0f, 100.0f },
    { L"BTN_FOGPOWER", L"EDB_FOGPOWER", 0.0f, 1.0f, 100.0f },
    { L"BTN_FOGNEARPLANE", L"EDB_FOGNEARPLANE", 0.0f, 1000.0f, 100.0f },
    { L"BTN_FOGFARPLANE", L"EDB_FOGFARPLANE", 0.0f, 5000.0f, 100.0f },
    { L"BTN_RADIATION", L"EDB_RADIATION", 0.0f, 100.0f, 100.0f },
};

void OpenSlides(CGuiPanel* p)
{
    for (const SlideRow& row : SLIDES) {
        CButton* button = p->GetButton(row.Button);
        if (!button->Clicked) {
            continue;
        }
        if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
            // The slider's right edge meets the button's left one: a button at x 400 and a slider
            // 150 wide give x 250.
            slider->Position = qeFloat2(button->ScreenPosition.x - slider->Size.x, button->ScreenPosition.y + slider->Size.y);
            slider->UpdateControlPositions(slider->Position);
        }
        // The density is a whole number: its slider writes whole numbers.
        const char format = row.Box == SLIDES[0].Box ? 'i' : 'f';
        // The slider is given the edit box, not the nebula's field. The value reaches the nebula
        // through Apply when the slider closes, which the pending action below arranges.
        Shadewright::ShowParamSliderPanel(p->GetEditBox(row.Box), row.Minimum, row.Maximum, row.Scale, format);
        PendingAction = PENDING_SLIDER;
    }
}

} // namespace

// Intersects the infinite line and then keeps the hits on the segment, where t is 0 at the eye and
// 1 at the far end. The direction should have unit length, so that NEBULA_PICK_RAY is a real
// distance.
bool NebulaSegmentHitsBlob(const qeFloat3& eye, const qeFloat3& direction, const qeFloat3& centre, float radius)
{
    float t1 = 0.0f, t2 = 0.0f;
    if (!IntersectLineSphere(eye, eye + direction * NEBULA_PICK_RAY, centre, radius, &t1, &t2)) {
        return false;
    }
    const float lo = std::min(t1, t2), hi = std::max(t1, t2);
    // The two ranges must overlap. Roots 0.15 and 0.25 are a hit, -0.05 and 0.05 (the eye inside
    // the blob) also, but -0.25 and -0.15 lie behind the eye and are not.
    return lo <= 1.0f && hi >= 0.0f;
}

// True for the select and move tools, false for add and delete and when the panel does not exist.
// It does not test whether the panel is visible.
bool NebulaToolLetsTheViewPick()
{
    CGuiPanel* p = Panel();
    return p && (Checked(p, L"CHB_BLOB_SELECT") || Checked(p, L"CHB_MOVE_BLOB"));
}

// -1 unless a blob is being dragged; the value lasts from the press that picked the blob until
// UpdateNebulaPanel sees the button up.
int32_t GetMovedNebulaBlob()
{
    return MovedBlob;
}

void LayoutNebulaPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    p->GetSpriteHolder(L"SPR_NEBULA")->SetPosition(qeFloat2(3.0f, 25.0f));
    CListBox* nebulae = p->GetListBox(L"LSB_NEBULALIST");
    nebulae->SetPosition(qeFloat2(93.0f, 24.0f));
    nebulae->Clear();
    // The rows from y 114, 18 apart; the buttons in the column at x 371.
    PanelBoxRow rows[] = {
        { L"EDB_CAPTION_MODEL", L"EDB_MODEL", nullptr, 0.0f },
        { L"EDB_CAPTION_NAME", L"EDB_NAME", nullptr, 0.0f },
        { L"EDB_CAPTION_KEYNAME", L"EDB_KEYNAME", nullptr, 0.0f },
        { L"EDB_CAPTION_BLOBCOLOR", L"EDB_BLOBCOLOR", L"BTN_BLOBCOLOR", 0.0f },
        { L"EDB_PATCHPANEL_CAPTION", L"EDB_PATCHPANEL", L"BTN_PATCHPANEL", 0.0f },
        { L"EDB_POSITION_CAPTION", L"EDB_POSITION", L"BTN_POSITION", 0.0f },
        { L"EDB_ROTATION_CAPTION", L"EDB_ROTATION", L"BTN_ROTATION", 0.0f },
        { L"EDB_DENSITY_CAPTION", L"EDB_DENSITY", L"BTN_DENSITY", 0.0f },
        { L"EDB_ASTEROIDNEBULA_CAPTION", L"EDB_ASTEROIDNEBULA", L"CHB_ASTEROIDNEBULA", 0.0f, true },
        { L"EDB_NEBULACOLOR_CAPTION", L"EDB_NEBULACOLOR", L"BTN_NEBULACOLOR", 0.0f },
        { L"EDB_NAMEPOSITION_CAPTION", L"EDB_NAMEPOSITION", L"BTN_NAMEPOSITION", 0.0f },
        { L"EDB_NAMECOLOR_CAPTION", L"EDB_NAMECOLOR", L"BTN_NAMECOLOR", 0.0f },
        { L"EDB_FOGCOLOR_CAPTION", L"EDB_FOGCOLOR", L"BTN_FOGCOLOR", 0.0f },
        { L"EDB_FOGDENSITY_CAPTION", L"EDB_FOGDENSITY", L"BTN_FOGDENSITY", 0.0f },
        { L"EDB_FOGPOWER_CAPTION", L"EDB_FOGPOWER", L"BTN_FOGPOWER", 0.0f },
        { L"EDB_FOGNEARPLANE_CAPTION", L"EDB_FOGNEARPLANE", L"BTN_FOGNEARPLANE", 0.0f },
        { L"EDB_FOGFARPLANE_CAPTION", L"EDB_FOGFARPLANE", L"BTN_FOGFARPLANE", 0.0f },
        { L"EDB_RADIATION_CAPTION", L"EDB_RADIATION", L"BTN_RADIATION", 0.0f },
        { L"EDB_CAPTION_ORE_LIST", L"EDB_ORE_LIST", L"BTN_GASLIST", 0.0f },
        { L"EDB_CAPTION_ADDEFFECT", nullptr, nullptr, 0.0f },
        { L"EDB_CAPTION_ASTEROID_BLOBS", nullptr, nullptr, 0.0f },
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        rows[i].Y = 114.0f + 18.0f * (float)i;
    }
    PlacePanelBoxRows(p, rows, 371.0f);
    // The y value matches the "ADDEFFECT" caption, row 19 of the table: 114 + 18 * 19 = 456. A row
    // inserted above it moves the caption but not this box, nor the blob list below.
    p->GetComboBox(L"COM_EFFECT")->SetPosition(qeFloat2(143.0f, 456.0f));
    const PanelBoxRow blobRows[] = {
        { L"EDB_CAPTION_BLOB_POSITION", L"EDB_BLOB_POSITION", nullptr, 636.0f },
        { L"EDB_CAPTION_BLOB_SIZE", L"EDB_BLOB_SIZE", nullptr, 654.0f },
    };
    PlacePanelBoxRows(p, blobRows, 371.0f);
    p->GetListBox(L"LSB_BLOBS")->SetPosition(qeFloat2(3.0f, 493.0f));
    p->GetSprite3x3Holder(L"S33_TOOLBAR1")->SetPosition(qeFloat2(1.0f, 672.0f));
    const wChar* const radios[] = { L"CHB_BLOB_SELECT", L"CHB_BLOB_ADD", L"CHB_BLOB_DELETE", L"CHB_MOVE_BLOB" };
    for (int32_t i = 0; i < 4; i++) {
        p->GetRadioButton(radios[i])->SetPosition(qeFloat2(45.0f + 33.0f * (float)i, 677.0f));
    }
    const wChar* const buttons[] = { L"BTN_REPOS", L"BTN_EXPORTTO0", L"BTN_IMPORT", L"BTN_EXPORT" };
    for (int32_t i = 0; i < 4; i++) {
        // Continues the spacing of the radio buttons: they stand at 45, 78, 111 and 144, and the
        // next step of 33 is 177.
        p->GetButton(buttons[i])->SetPosition(qeFloat2(177.0f + 33.0f * (float)i, 677.0f));
    }
    PlaceEditorPanel(p, NEBULA_PANEL_WIDTH, NEBULA_PANEL_HEIGHT);
}

namespace Shadewright {
void ShowNebulaPanel()
{
    CGuiPanel* p = Panel();
    CMVNebula* n = SelectedNebula();
    if (!p || !n) {
        return;
    }
    ShowPanel(EP_NEBULA);
    CheckRadio(p, L"CHB_BLOB_SELECT");
    p->Position = qeFloat2(0.0f, 345.0f);
    p->UpdateControlPositions(p->Position);
    CComboBox* effects = p->GetComboBox(L"COM_EFFECT");
    effects->Clear();
    // This extra first row shifts the table by one: table row r is list row r + 1.
    // UpdateNebulaPanel subtracts 1 again, so this entry stores -1 as the effect index.
    effects->AddRow(L"NONE");
    const int32_t rows = GetBaseRowCount(NEBULA_EFFECT_TABLE);
    for (int32_t r = 0; r < rows; r++) {
        effects->AddRow(QueryFieldString(NEBULA_EFFECT_TABLE, r, 2));
    }
    SetPanelBoxText(p, L"EDB_KEYNAME", n->GetKeyName());
    CListBox* nebulae = p->GetListBox(L"LSB_NEBULALIST");
    const int32_t last = nebulae->RowCount - 1;
    // Keeps the index inside the list: with 5 rows a ListIndex of 7 selects row 4; a negative
    // index or an empty list gives 0.
    nebulae->SetSelectedIndex(last < 0 || n->ListIndex < 0 ? 0 : std::min(n->ListIndex, last));
    FillBlobRows(p, n);
    if (n->Blobs.ElementNum() > 0) {
        // Selected before Refresh, which rebuilds the rows but restores this selection.
        p->GetListBox(L"LSB_BLOBS")->SetSelectedIndex(0);
        ShowBlob(p, n->Blobs[0]);
    }
    Refresh(p, n);
    // The panel opens with the move tool, which replaces the select tool checked above.
    CheckRadio(p, L"CHB_MOVE_BLOB");
}
} // namespace Shadewright

void RefreshNebulaPanel()
{
    CGuiPanel* p = Panel();
    CMVNebula* n = SelectedNebula();
    if (p && n) {
        Refresh(p, n);
    }
}

// Writes the box texts into the selected nebula, so the boxes must already show that nebula; after
// a change of selection, RefreshNebulaPanel has to come first.
void ApplyNebulaPanel()
{
    CGuiPanel* p = Panel();
    CMVNebula* n = SelectedNebula();
    if (p && n) {
        Apply(p, n);
    }
}

void UpdateNebulaPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    // The panel list can be missing or still too short to hold this panel, so its size is checked
    // before the panel is used.
    if (!panels || panels->ElementNum() <= (uint32_t)EP_NEBULA || !IsEditorPanelVisible(EP_NEBULA)) {
        return;
    }
    CGuiPanel* p = Panel();
    CMVNebula* n = SelectedNebula();
    if (!n) {
        HidePanel(EP_NEBULA);                  // the panel never edits a nebula it was not shown for
        MovedBlob = -1;
        return;
    }
    // Releasing the button ends the drag, before any editing in the view this frame.
    if (!Input.Cursor.leftDown) {
        MovedBlob = -1;
    }
    CEditBox* key = p->GetEditBox(L"EDB_KEYNAME");
    if (key->EnterPressed) {
        RenameNebula(n, key->EditText);
    }
    CButton* swatch = p->GetButton(L"BTN_BLOBCOLOR");
    if (swatch->Clicked) {
        // The picker receives the address of the swatch's own colour. The change is noticed below
        // through SwatchColorChanged and copied to the nebula from there.
        Shadewright::ShowColorPickerPanel(&swatch->SwatchColor.x);
    }
    if (swatch->SwatchColorChanged) {
        n->BlobColour = qeFloat3(swatch->SwatchColor.x, swatch->SwatchColor.y, swatch->SwatchColor.z);
        ShowBlobColour(p, n->BlobColour);
    }
    CEditBox* blobColour = p->GetEditBox(L"EDB_BLOBCOLOR");
    if (blobColour->EnterPressed) {
        n->BlobColour = StringToFloat3(blobColour->EditText);
        if (swatch->ButtonType == 6) {
            swatch->SwatchColor = qeFloat4(n->BlobColour.x, n->BlobColour.y, n->BlobColour.z, 1.0f);
        }
    }
    if (p->GetButton(L"BTN_EXPORT")->Clicked) {
        wChar path[PATH_TEXT] = {};
        // A cancelled dialog ends the update for this frame. A pending slider or colour is kept
        // and handled in a later frame.
        if (!ChooseExportFile(path)) {
            return;
        }
        SaveNebulaDefinition(n, path, qeFloat3(0.0f, 0.0f, 0.0f));
    }
    if (p->GetButton(L"BTN_IMPORT")->Clicked) {
        wChar path[PATH_TEXT] = {};
        if (ChooseEditorFile(L"Import Nebula File", NebulaFilter(), path, PATH_TEXT) != 1) {
            return;
        }
        if (LoadNebulaDefinition(n, path)) {
            // The index referred to the blobs from before the import. Row 0 is selected ahead of
            // Refresh so that the refill keeps it; a failed load skips all of this.
            MovedBlob = -1;
            CListBox* list = p->GetListBox(L"LSB_BLOBS");
            list->SetSelectedIndex(0);
            Refresh(p, n);
            if (n->Blobs.ElementNum() > 0) {
                ShowBlob(p, n->Blobs[0]);
            }
        }
    }
    if (p->GetButton(L"BTN_REPOS")->Clicked) {
        Reposition(n);
        Refresh(p, n);
    }
    if (p->GetButton(L"BTN_EXPORTTO0")->Clicked) {
        wChar path[PATH_TEXT] = {};
        if (!ChooseExportFile(path)) {
            return;
        }
        // The offset is the nebula's position negated: (100, 20, -5) gives (-100, -20, 5), where
        // the plain export passes zero.
        SaveNebulaDefinition(n, path, qeFloat3(0.0f, 0.0f, 0.0f) - n->Position);
    }
    EditBlobsInView(p, n);
    if (p->GetButton(L"BTN_PATCHPANEL")->Clicked) {
        TogglePatchPanel(p);
    }
    EditSelectedBlob(p, n);
    CComboBox* effect = p->GetComboBox(L"COM_EFFECT");
    if (effect->SelectionChanged) {
        n->EffectIndex = effect->ListBox.SelectedIndex - 1;
    }
    if (p->GetButton(L"BTN_NEBULACOLOR")->Clicked) {
        // The picker works directly on the nebula's colour, so the box beside it shows the old
        // value until the Refresh at the end of this function.
        Shadewright::ShowColorPickerPanel(&n->NebulaColour.x);
        PendingAction = PENDING_COLOUR;
    }
    if (p->GetButton(L"BTN_FOGCOLOR")->Clicked) {
        Shadewright::ShowColorPickerPanel(&n->FogColour.x);
        PendingAction = PENDING_COLOUR;
    }
    if (p->GetCheckBox(L"CHB_ASTEROIDNEBULA")->Toggled) {
        Apply(p, n);
    }
    const wChar* const applied[] = { L"EDB_POSITION", L"EDB_ROTATION", L"EDB_NAMEPOSITION", L"EDB_FOGDENSITY",
                                     L"EDB_FOGPOWER", L"EDB_DENSITY", L"EDB_FOGNEARPLANE", L"EDB_FOGFARPLANE",
                                     L"EDB_RADIATION" };
    for (const wChar* box : applied) {
        // Several boxes may finish in one frame; a repeated Apply reads the same texts and gives
        // the same result.
        if (Finished(p->GetEditBox(box))) {
            Apply(p, n);
        }
    }
    OpenSlides(p);
    // Tested after OpenSlides, which shows the slider and sets the pending action together, so a
    // slider opened in this frame is not taken for one already closed.
    if (PendingAction == PENDING_SLIDER && !IsEditorPanelVisible(EP_PARAM_SLIDER)) {
        Apply(p, n);
        PendingAction = PENDING_NONE;
    } else if (PendingAction == PENDING_COLOUR && !IsEditorPanelVisible(EP_COLOUR_PICKER)) {
        // Refresh and not Apply: the nebula holds the new colour and the box the old one, so Apply
        // would undo the choice.
        Refresh(p, n);
        PendingAction = PENDING_NONE;
    }
}
