/*
 * Edits one lens flare in place through a column of boxes. No flare pointer is kept between
 * frames: the flare is looked up from the ambient panel's selected row whenever it is needed, and
 * FilledFlareId remembers which id the boxes were last filled from. ShowFlarePanel fills the boxes
 * and sets that id; UpdateFlarePanel compares it before it copies numbers from the boxes back into
 * the flare. The row selected in LSB_PATCHLIST decides which part the lower boxes write to.
 */
#include "PanelFlare.h"
#include "PanelAmbient.h"
#include "PanelColourPicker.h"
#include "PanelParamSlider.h"
#include "PanelPopups.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FlareStack.h"
#include "QE_Frustum.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>
#include <cwchar>

namespace {

// The row count of this base table bounds the sprite search; the same row number goes to
// GetFlarePatchRect and is stored as PatchTexture.
const int32_t FLARE_SPRITE_TABLE = 3;
// An edited flare has an id of 0 or more, so the starting -1 makes the first update fill the boxes
// before reading them.
int32_t FilledFlareId = -1;                    // the flare the boxes were filled from

CGuiPanel* Panel()
{
    return EditorPanel(EP_FLARE);
}

CEditBox* Box(const wChar* key)
{
    return Panel()->GetEditBox(key);
}

// For the values UpdateFlarePanel reads back each frame, two decimals are also the precision the
// flare ends up with: 0.126 is shown as 0.13 and 0.13 is what returns.
void SetTwo(const wChar* key, float v)
{
    wChar text[64];
    FormatString(text, 64, L"%0.2f", (double)v);
    Box(key)->SetText(text, true);
}

void SetPosition(const qeFloat3& p)
{
    wChar text[128];
    FormatString(text, 128, L"%0.2f, %0.2f, %0.2f", (double)p.x, (double)p.y, (double)p.z);
    Box(L"EDB_FLAREPOSITION")->SetText(text, true);
}

CFlare* EditedFlare()
{
    const int32_t id = EditedFlareId();
    return id >= 0 ? GetFlare(id) : nullptr;
}

// The row is tested for being negative before the cast, because -1 as an unsigned number would be
// a huge index. A null flare gives a null part.
CFlarePart* SelectedPart(CFlare* flare)
{
    const int32_t row = Panel()->GetListBox(L"LSB_PATCHLIST")->SelectedIndex;
    return flare && row >= 0 && (uint32_t)row < flare->FlarePart.ElementNum() ? flare->FlarePart[(uint32_t)row] : nullptr;
}

// Rebuilds the rows and keeps the selection by row number, not by part. Deleting row 1 of 3 leaves
// row 1 selected, now the part that followed; deleting row 2 of 3 falls back to row 0; an empty
// list gets -1.
void FillPartRows(const CFlare* flare)
{
    CListBox* list = Panel()->GetListBox(L"LSB_PATCHLIST");
    const int32_t selected = list->SelectedIndex;
    list->Clear();
    wChar text[64];
    for (uint32_t i = 0; i < flare->FlarePart.ElementNum(); i++) {
        FormatString(text, 64, L"PatchID_%d", flare->FlarePart[i]->PatchTexture);
        list->AddRow(text);
    }
    list->SelectedIndex = selected >= 0 && (uint32_t)selected < flare->FlarePart.ElementNum() ? selected
                          : flare->FlarePart.ElementNum() > 0 ? 0 : -1;
}

// The part is found through the list's selected row, so FillPartRows has to run first when the
// parts have changed. With no part selected the boxes keep their text.
void FillPartBoxes(CFlare* flare)
{
    const CFlarePart* part = SelectedPart(flare);
    if (!part) {
        return;
    }
    SetTwo(L"EDB_PATCHSIZE", part->PatchSize);
    SetTwo(L"EDB_PATCHOFFSET", part->PatchOffset);
    SetTwo(L"EDB_PATCHOFFSETABS", part->PatchOffsetAbs);
    wChar text[128];
    const qeFloat4& c = part->PatchColor;
    FormatString(text, 128, L"%0.4f, %0.4f, %0.4f, %0.4f", (double)c.x, (double)c.y, (double)c.z, (double)c.w);
    Box(L"EDB_PATCHCOLOR")->SetText(text, true);
    CButton* swatch = Panel()->GetButton(L"BTN_PATCHCOLOR");
    if (swatch->ButtonType == 6) {
        swatch->SetColor4(c);
    }
}

// While the button is pressed, the slider panel is tied to the box and placed just under the
// button. A button at screen x 400 and 22 wide puts the slider at x 200 (400 + 22 - 222).
void Slide(const wChar* button, const wChar* box, float minimum, float maximum, float scale)
{
    CButton* b = Panel()->GetButton(button);
    if (!b->Pressed) {
        return;
    }
    Shadewright::ShowParamSliderPanel(Box(box), minimum, maximum, scale, 'f');
    if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
        slider->UpdateControlPositions(qeFloat2(b->ScreenPosition.x + b->Size.x - 222.0f, b->ScreenPosition.y + b->Size.y));
    }
}

// _wtof gives 0 for text that does not start with a number, so an emptied box counts as 0.
float Number(const wChar* key)
{
    return (float)_wtof(Box(key)->EditText);
}

// Left Shift and a press of the left button: the flare 30000 from the eye along the ray.
void PlaceByClick(CFlare* flare)
{
    if (!Input.Cursor.leftPressed || !IsKeyDownWhenFocused(VK_LSHIFT)) {
        return;
    }
    const CCamera&       camera = QEngine->Camera;
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f,
                                      1.0f };
    // The ray is normalized so that multiplying it by FLARE_PLACE_DISTANCE gives a true distance
    // from the camera.
    const qeFloat3 ray = NormalizeFloat3(
        GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, viewport, camera.Projection, camera.View));
    flare->Position = camera.Position + ray * FLARE_PLACE_DISTANCE;
    // The box only shows the rounded place; the flare keeps the exact one, since the position is
    // read from its box on Enter alone.
    SetPosition(flare->Position);
}

}   // namespace

int32_t EditedFlareId()
{
    CGuiPanel* ambientPanel = EditorPanel(EP_AMBIENT);
    if (!ambientPanel || !QEngine) {
        return -1;
    }
    const qeAmbient* a = AmbientOfEditor();
    const int32_t    row = ambientPanel->GetListBox(L"LSB_FLARESLIST")->SelectedIndex;
    // The list box's row is checked against the ambient's own flare count, so a row beyond that
    // count gives -1 rather than an index out of range.
    return row >= 0 && (uint32_t)row < a->Flares.ElementNum() ? *a->Flares[(uint32_t)row] : -1;
}

// Rectangles are stored as fractions of a 256 x 512 sheet. One of 0.25, 0.5, 0.5, 0.75 covers x 64
// to 128 and y 256 to 384, so (100, 300) hits it and (64, 300), on its edge, does not. Overlapping
// rectangles each add a part.
int32_t AddFlarePartsAtSheetPoint(CFlare* flare, float x, float y)
{
    int32_t added = 0;
    const int rows = GetBaseRowCount(FLARE_SPRITE_TABLE);
    for (int i = 0; i < rows; i++) {
        const float* r = GetFlarePatchRect(i);
        if (r && x > r[0] * 256.0f && x < r[2] * 256.0f && y > r[1] * 512.0f && y < r[3] * 512.0f) {
            CFlarePart part;
            part.PatchTexture = i;
            part.PatchOffset = 0.0f;
            part.PatchOffsetAbs = 0.0f;
            part.PatchSize = 1.0f;
            part.PatchColor = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
            part.PatchRect = qeFloat4(r[0], r[1], r[2], r[3]);
            flare->FlarePart.AddValue(part);
            added++;
        }
        // FillPartRows reaches its list box through the flare panel, so the rows are touched only
        // when that panel exists.
        if (EditorPanel(EP_FLARE)) {
            FillPartRows(flare);
        }
    }
    return added;
}

void ShowFlarePanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_FLARE);
        return;
    }
    ShowPanel(EP_FLARE);
    // Set before the boxes are filled and also when there is no flare (-1). UpdateFlarePanel
    // relies on it: after its refill the ids match, and the next frame goes on to the edits.
    FilledFlareId = EditedFlareId();
    CFlare* flare = EditedFlare();
    if (flare) {
        SetPosition(flare->Position);
        SetTwo(L"EDB_FLAREDIRECTION", flare->FocusY);
        SetTwo(L"EDB_FLARESOURCESIZE", flare->Size);
        FillPartRows(flare);
        FillPartBoxes(flare);
    }
    // The controls in one column (x 8 captions are the boxes' own texts).
    const wChar* boxes[7] = { L"EDB_FLAREPOSITION", L"EDB_FLAREDIRECTION", L"EDB_FLARESOURCESIZE", L"EDB_PATCHSIZE",
                              L"EDB_PATCHOFFSET", L"EDB_PATCHOFFSETABS", L"EDB_PATCHCOLOR" };
    const wChar* buttons[7] = { nullptr, L"BTN_FLAREDIRECTIONSLIDE", L"BTN_FLARESOURCESIZESLIDE", L"BTN_PATCHSIZESLIDE",
                                L"BTN_PATCHOFFSETSLIDE", L"BTN_PATCHOFFSETABSSLIDE", L"BTN_PATCHCOLOR" };
    for (int i = 0; i < 7; i++) {
        // The first three boxes stand at y 30, 52 and 74, the four part boxes at 226, 248, 270 and
        // 292; the gap between them holds the part list, placed at y 100.
        const float y = i < 3 ? 30.0f + 22.0f * (float)i : 226.0f + 22.0f * (float)(i - 3);
        p->GetEditBox(boxes[i])->SetPosition(qeFloat2(8.0f, y));
        if (buttons[i]) {
            p->GetButton(buttons[i])->SetPosition(qeFloat2(192.0f, y));
        }
    }
    p->GetListBox(L"LSB_PATCHLIST")->SetPosition(qeFloat2(8.0f, 100.0f));
    p->GetButton(L"BTN_PATCHLIST")->SetPosition(qeFloat2(8.0f, 318.0f));
    p->GetButton(L"BTN_OK")->SetPosition(qeFloat2(220.0f, 350.0f));
    PlaceEditorPanel(p, 316.0f, 384.0f);
}

void UpdateFlarePanel()
{
    CGuiPanel* p = Panel();
    if (!p || !IsEditorPanelVisible(EP_FLARE)) {
        return;
    }
    CFlare* flare = EditedFlare();
    if (!flare) {
        return;                                // no flare at the ambient list's row
    }
    if (EditedFlareId() != FilledFlareId) {
        ShowFlarePanel();                      // another flare chosen: its own values first
        return;
    }
    // 1, 2. Position typed or placed with Shift and a click in the view.
    if (Box(L"EDB_FLAREPOSITION")->EnterPressed) {
        flare->Position = StringToFloat3(Box(L"EDB_FLAREPOSITION")->EditText);
    }
    PlaceByClick(flare);
    // 3, 4. Focus value and source size, every frame.
    Slide(L"BTN_FLAREDIRECTIONSLIDE", L"EDB_FLAREDIRECTION", -2.0f, 2.0f, 100.0f);
    // Read on every frame without waiting for Enter, so typed text and a slider's change to the
    // box arrive by the same way.
    flare->FocusY = Number(L"EDB_FLAREDIRECTION");
    Slide(L"BTN_FLARESOURCESIZESLIDE", L"EDB_FLARESOURCESIZE", 100.0f, 4000.0f, 20.0f);
    flare->Size = Number(L"EDB_FLARESOURCESIZE");
    // 5 to 7. The part list: a row clicked fills the boxes; a right click offers delete.
    CListBox* parts = p->GetListBox(L"LSB_PATCHLIST");
    // This has to come before the selected part is written below: otherwise the numbers of the
    // part shown before would be copied into the newly clicked one.
    if (parts->Clicked) {
        FillPartBoxes(flare);
    }
    EditorPopupState& popup = GetEditorPopup();
    // The popup state is shared between panels, so the answer is taken only when this panel was
    // the caller. Clearing the flag makes one choice delete one part.
    if (popup.ChosenFlag && popup.Caller == p && popup.EntryCount == 1) {
        popup.ChosenFlag = false;
        flare->FlarePart.DeleteElementOrder((uint32_t)parts->SelectedIndex);
        FillPartRows(flare);
        FillPartBoxes(flare);
    }
    if (parts->RightClicked) {
        ShowPopupMenu(p, L"DeleteFlarePatch");
    }
    // 8, 9. The sprite picker.
    if (p->GetButton(L"BTN_PATCHLIST")->Clicked) {
        if (IsEditorPanelVisible(EP_FLARE_PATCH)) {
            HidePanel(EP_FLARE_PATCH);
        } else if (EditorPanel(EP_FLARE_PATCH)) {
            ShowPanel(EP_FLARE_PATCH);
            PlaceEditorPanel(EditorPanel(EP_FLARE_PATCH), 272.0f, 548.0f);
        } else {
            LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_FLARE_PATCH);
        }
    }
    if (IsEditorPanelVisible(EP_FLARE_PATCH)) {
        const CSpriteHolder* sheet = EditorPanel(EP_FLARE_PATCH)->GetSpriteHolder(L"PATCHTEXTURE");
        if (sheet->Clicked) {
            const qeFloat2 mouse = GetGuiMousePosition();
            // The mouse is in screen coordinates and the rectangles are relative to the sheet,
            // hence the subtraction. The picker stays open, so further clicks can add more parts.
            AddFlarePartsAtSheetPoint(flare, mouse.x - sheet->ScreenPosition.x, mouse.y - sheet->ScreenPosition.y);
        }
    }
    // 10. The selected part.
    if (CFlarePart* part = SelectedPart(flare)) {
        Slide(L"BTN_PATCHSIZESLIDE", L"EDB_PATCHSIZE", 0.0f, 2.0f, 100.0f);
        Slide(L"BTN_PATCHOFFSETSLIDE", L"EDB_PATCHOFFSET", 0.0f, 2.0f, 100.0f);
        Slide(L"BTN_PATCHOFFSETABSSLIDE", L"EDB_PATCHOFFSETABS", 0.0f, 200.0f, 1.0f);
        part->PatchSize = Number(L"EDB_PATCHSIZE");
        part->PatchOffset = Number(L"EDB_PATCHOFFSET");
        part->PatchOffsetAbs = Number(L"EDB_PATCHOFFSETABS");
        CButton* swatch = p->GetButton(L"BTN_PATCHCOLOR");
        if (swatch->Clicked) {
            // The picker is given the swatch's own colour to work on, not the part's. The part
            // takes it over below, once SwatchColorChanged reports a change.
            Shadewright::ShowColorPickerPanel(&swatch->SwatchColor.x);
        }
        if (swatch->SwatchColorChanged) {
            part->PatchColor = swatch->SwatchColor;
            FillPartBoxes(flare);
        }
        if (Box(L"EDB_PATCHCOLOR")->EnterPressed) {
            const qeFloat4 c = StringToFloat4(Box(L"EDB_PATCHCOLOR")->EditText);
            if (swatch->ButtonType == 6) {
                swatch->SwatchColor = c;
            }
            part->PatchColor = c;
        }
    }
    // 11. OK closes both panels.
    if (p->GetButton(L"BTN_OK")->Pressed) {
        HidePanel(EP_FLARE);
        HidePanel(EP_FLARE_PATCH);
    }
}
