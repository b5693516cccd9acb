// The path panel and the path recalculation panel.
#include "PanelPath.h"
#include "PanelBoxes.h"
#include "QE_IngameEditorPaths.h"
#include "PanelColourPicker.h"
#include "PanelLevelObjects.h"
#include "PanelStandIns.h"
#include "ShadewrightState.h"
#include "QE_EditorSceneEditing.h"
#include "QE_EditorPanelFrame.h"
#include "Morvane_Path.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>

namespace {

// Lets the user edit the selected level path through its panel, with the mouse in the 3D view and
// with key chords, and resample it from a second panel. UpdatePathPointPicking handles select,
// drag, delete and insert, while UpdatePathPanel handles add, the boxes and the keys. Both go
// through ShownForPath first, which hides the panel once no path is selected. Control points are
// stored relative to the path's Position, so a picked world point has Position subtracted before
// it is stored. List rows match control points by index, so code that changes the points has to
// bring the rows up to date.
const int     SCAN_LCONTROL = 0x1D;
const int     SCAN_LSHIFT = 0x2A;
const int     SCAN_C = 0x2E;
const int     SCAN_S = 0x1F;
const int32_t ROW_TEXT = 512;
const int32_t BOX_TEXT = 128;

// Index of the control point under drag, -1 when none. SelectAndDrag sets it and
// UpdatePathPointPicking clears it when the left button is up. It can outlive a change of the
// point count, so it is checked against the count before use.
int32_t DraggedPoint = -1;

CGuiPanel* Panel()
{
    return EditorPanel(EP_PATH);
}

CGuiPanel* RecalcPanel()
{
    return EditorPanel(EP_RECALCULATION);
}

// The cast relies on the kind filter in the call. Callers test the result for null before they use
// it.
CMVPath* SelectedPath()
{
    return static_cast<CMVPath*>(SelectedWorldObjectOfKind(KIND_PATH));
}

// Keeps infinities and NaN out of stored points and pick results.
bool Finite(const qeFloat3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void VectorText(const qeFloat3& v, wChar* text, int32_t size)
{
    FormatString(text, size, L"%0.4f, %0.4f, %0.4f", v.x, v.y, v.z);
}

// The text copied into a row-sized buffer: a longer one is cut (and logged by the copy).
void SetRow(CListBox* list, int32_t row, const qeFloat3& v)
{
    wChar text[ROW_TEXT];
    VectorText(v, text, ROW_TEXT);
    list->SetRowText(row, text);
}

void SetBoxVector(CGuiPanel* p, const wChar* key, const qeFloat3& v)
{
    wChar text[BOX_TEXT];
    VectorText(v, text, BOX_TEXT);
    p->GetEditBox(key)->SetText(text, true);
}

void ShowColour(CGuiPanel* p, const qeFloat4& c)
{
    wChar text[BOX_TEXT];
    FormatString(text, BOX_TEXT, L"%0.4f, %0.4f, %0.4f, %0.4f", c.x, c.y, c.z, c.w);
    SetPanelBoxText(p, L"EDB_COLOR", text);
}

bool Mode(CGuiPanel* p, const wChar* key)
{
    return p->GetRadioButton(key)->Checked;
}

// Covers the whole back buffer from its top left corner. Picking and projection both use it, so
// the cursor and the projected points are compared in the same pixel space.
D3D11_VIEWPORT Viewport()
{
    return { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
}

qeFloat3 MouseRayDirection()
{
    const CCamera& camera = QEngine->Camera;
    return GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, Viewport(), camera.Projection,
                               camera.View);
}

// Does no range check of its own: the caller must pass an index from 0 to PointCount() - 1. The
// position in the result is relative to the path.
SSplineControlPoint* PointAt(CMVPath* path, int32_t i)
{
    return path->Spline.ControlPoints[(uint32_t)i];
}

void AppendRow(CListBox* list, const qeFloat3& v)
{
    wChar text[ROW_TEXT];
    VectorText(v, text, ROW_TEXT);
    list->AddRow(text);
}

void FillRows(CListBox* list, const CMVPath* path)
{
    list->Clear();
    for (uint32_t i = 0; i < path->PointCount(); i++) {
        AppendRow(list, path->Point(i));
    }
}

// The panel while it is shown for a path; with another selection it hides and gives null.
CGuiPanel* ShownForPath(CMVPath** path)
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    // The list is tested for holding this panel's index before its visibility is asked for.
    if (!panels || panels->ElementNum() <= (uint32_t)EP_PATH || !IsEditorPanelVisible(EP_PATH)) {
        return nullptr;
    }
    *path = SelectedPath();
    if (!*path) {
        HidePanel(EP_PATH);
        return nullptr;
    }
    return Panel();
}

// PathInsertIndex gives the world point and the index it takes, so the points from j on move up by
// one. With Position (100, 0, 0) a hit at (110, 0, 50) is stored as (10, 0, 50).
void InsertAtClick(CGuiPanel* p, CMVPath* path)
{
    qeFloat3 point;
    const int32_t j = PathInsertIndex(*path, QEngine->Camera.Position, MouseRayDirection(), &point);
    if (j < 0) {
        return;
    }
    const qeFloat3 relative = point - path->Position;
    path->Spline.InsertControlPoint(relative, j);
    // The row is appended only to make the row count match the points. Its text belongs at row j,
    // and RefreshPathPointRows below rewrites the rows in point order.
    AppendRow(p->GetListBox(L"LSB_PATH_POINTS"), relative);
    SetBoxVector(p, L"EDB_POINT_POSITION", relative);
    SetPanelBoxText(p, L"EDB_POINT_SPEED", L"1.0");
    RefreshPathPointRows();
}

// Selects the row, shows the point and starts the drag from the point's world position. Clearing
// GuiMouseFree stops further mouse handling that depends on it, and UpdatePathPointPicking moves
// the point in later calls while the button stays down.
void SelectAndDrag(CGuiPanel* p, CMVPath* path, int32_t i)
{
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    list->SetSelectedIndex(i);
    const qeFloat3 point = PointAt(path, i)->position;
    SetRow(list, i, point);
    SetBoxVector(p, L"EDB_POINT_POSITION", point);
    GuiMouseFree = false;
    DraggedPoint = i;
    StartEditorDrag(path->Position + point, Input.Cursor.renderPos);
}

void DeleteAt(CGuiPanel* p, CMVPath* path, int32_t i)
{
    // The last remaining point is never deleted here, so the row computed below is valid.
    if (path->PointCount() < 2) {
        return;
    }
    path->Spline.ControlPoints.DeleteElementOrder((uint32_t)i);
    // lastPoint holds the index of the final control point and has to follow the removal: after
    // five points become four it is 3.
    path->Spline.lastPoint = (int32_t)path->PointCount() - 1;
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    const int32_t before = list->SelectedIndex;
    FillRows(list, path);
    const int32_t count = (int32_t)path->PointCount();
    // The selection stays at the deleted index, which now holds the following point, or moves to
    // the new last one. Deleting index 4 of five points gives row 3, deleting index 1 gives row 1.
    const int32_t row = i < count ? i : count - 1;
    list->SetSelectedIndex(row);
    if (row != before) {
        // Raised by hand so that ApplyEdits, which reads this flag, also shows the speed of the
        // newly selected point. This method fills only the position box.
        list->SelectionChanged = true;
    }
    SetRow(list, row, PointAt(path, row)->position);
    SetBoxVector(p, L"EDB_POINT_POSITION", PointAt(path, row)->position);
}

void AddAtClick(CGuiPanel* p, CMVPath* path)
{
    const int32_t count = (int32_t)path->PointCount();
    const qeFloat3 eye = QEngine->Camera.Position;
    // Without a placement plane the new point lands as far from the eye as the path's last point,
    // so a path drawn in the air keeps its depth. An empty path uses the fixed first distance.
    // PathAddPoint ignores r in placement modes 1 and 2.
    const float r = count == 0 ? PATH_FIRST_POINT_DISTANCE
                               : DistanceFloat3(eye, path->Position + PointAt(path, count - 1)->position);
    qeFloat3 world;
    if (!PathAddPoint(eye, MouseRayDirection(), GetEditorState().PlaceHeightMode, path->Position.y, r, &world)) {
        LogMessage(L"Error! Path <%s>: the mouse ray gives no point to add (it misses the placement plane)",
                   path->GetKeyName());
        return;
    }
    const qeFloat3 relative = world - path->Position;
    path->Spline.AddControlPoint(relative);
    AppendRow(p->GetListBox(L"LSB_PATH_POINTS"), relative);
    SetBoxVector(p, L"EDB_POINT_POSITION", relative);
    SetPanelBoxText(p, L"EDB_POINT_SPEED", L"1.0");
}

// Text of a box cut to the box's limit (the cut is logged by the copy).
void BoxText(const CEditBox* box, wChar* text)
{
    copywchar(box->EditText, BOX_TEXT, text);
}

// Carries box, combo and swatch input over to the path. A changed selection is shown first, then
// committed boxes are written back. The row index is checked once at the top, and the point edits
// are skipped when it lies outside the path's points.
void ApplyEdits(CGuiPanel* p, CMVPath* path)
{
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    const int32_t count = (int32_t)path->PointCount();
    const int32_t r = list->SelectedIndex;
    const bool valid = r >= 0 && r < count;
    if (list->SelectionChanged && valid) {
        SetBoxVector(p, L"EDB_POINT_POSITION", PointAt(path, r)->position);
        wChar text[BOX_TEXT];
        FormatString(text, BOX_TEXT, L"%0.4f", PointAt(path, r)->speedFactor);
        SetPanelBoxText(p, L"EDB_POINT_SPEED", text);
    }
    if (CommitKeyNameAndPosition(p, path)) {
        RefreshSceneObjectList(0);             // the list's row shows the new name
    }
    CEditBox* point = p->GetEditBox(L"EDB_POINT_POSITION");
    if (point->EnterPressed && valid) {
        wChar text[BOX_TEXT];
        BoxText(point, text);
        // The point takes the parsed numbers while the row shows the text as typed, so "1,2,3"
        // stays in that form until the rows are next written from the points with four decimals.
        PointAt(path, r)->position = StringToFloat3(text);
        list->SetRowText(r, text);
    }
    CEditBox* speed = p->GetEditBox(L"EDB_POINT_SPEED");
    if (speed->EnterPressed && valid) {
        wChar text[BOX_TEXT];
        BoxText(speed, text);
        PointAt(path, r)->speedFactor = (float)wcstod(text, nullptr);
    }
    ApplyPathFactionAndSort(p, path);
    CComboBox* baseSort = p->GetComboBox(L"COM_BASEPATHSORT");
    if (baseSort->SelectionChanged) {
        path->PathBaseSort = baseSort->ListBox.SelectedIndex;
    }
    CButton* swatch = p->GetButton(L"BTN_COLOR");
    // The picker gets a pointer to the swatch's own colour, not to the path's. The path takes the
    // colour over below, when SwatchColorChanged is set.
    if (swatch->Clicked) {
        Shadewright::ShowColorPickerPanel(&swatch->SwatchColor.x);
    }
    if (swatch->SwatchColorChanged) {
        path->RenderColor = swatch->SwatchColor;
        ShowColour(p, path->RenderColor);
    }
    CEditBox* colour = p->GetEditBox(L"EDB_COLOR");
    if (colour->EnterPressed) {
        path->RenderColor = StringToFloat4(colour->EditText);
        // The swatch is set along with the path, so the box, the button and the path show one
        // colour.
        swatch->SwatchColor = path->RenderColor;
    }
}

// Left Ctrl + C acts once per press, while the Left Shift chords act on every call for as long as
// the key is down and pass the raw mouse movement on.
void ApplyKeys(CMVPath* path)
{
    const KeyState* keys = Input.keyStates;
    if (keys[SCAN_LCONTROL].down && keys[SCAN_C].pressed) {
        path->RecalculatePathCenter();
        Shadewright::ShowPathPanel();
    }
    const EditorState& state = GetEditorState();
    // The two factors choose the axis handed to the turn and scale calls. They start from the axis
    // locks, and a held X, Y or Z replaces both: X gives (1, 0), Y gives (0, 1), Z gives (0, 0).
    // The tests run in that order, so with X and Z held together Z decides.
    float a = state.AxisLock[0] ? 1.0f : 0.0f;
    float b = state.AxisLock[1] ? 1.0f : 0.0f;
    if (IsKeyDownWhenFocused('X')) {
        a = 1.0f;
        b = 0.0f;
    }
    if (IsKeyDownWhenFocused('Y')) {
        a = 0.0f;
        b = 1.0f;
    }
    if (IsKeyDownWhenFocused('Z')) {
        a = 0.0f;
        b = 0.0f;
    }
    const float dx = (float)Input.mouseRaw.lX;
    const float dy = (float)Input.mouseRaw.lY;
    const bool shift = keys[SCAN_LSHIFT].down != 0;
    if (shift && keys[SCAN_C].down) {
        path->TurnPointsByMouse(a, b, dx, dy);
    }
    // The panel is refilled on release rather than during the movement, because ShowPathPanel
    // rebuilds the rows and sets the selection back to row 0.
    if (shift && keys[SCAN_C].released) {
        Shadewright::ShowPathPanel();
    }
    if (shift && keys[SCAN_S].down) {
        path->ScalePointsByMouse(a, b, dx, dy);
    }
    if (shift && keys[SCAN_S].released) {
        Shadewright::ShowPathPanel();
    }
}

void Place(CGuiPanel* p, const wChar* key, float x, float y)
{
    p->GetEditBox(key)->SetPosition(qeFloat2(x, y));
}

} // namespace

float PathPanelHeight(float listHeight)
{
    return PATH_POINT_LIST_TOP + listHeight + 100.0f;
}

// Divides by the length, so (0, 3, 4) becomes (0, 0.6, 0.8). A length that is zero, NaN or
// overflowed to infinity is refused before the division, and the result is checked once more.
bool NormalisedPickRay(const qeFloat3& direction, qeFloat3* out)
{
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (!std::isfinite(length) || length <= 0.0f) {
        return false;
    }
    *out = qeFloat3(direction.x / length, direction.y / length, direction.z / length);
    return Finite(*out);
}

bool PathAddPoint(const qeFloat3& eye, const qeFloat3& direction, int32_t placementMode, float pathY, float r,
                  qeFloat3* out)
{
    qeFloat3 d;
    if (!NormalisedPickRay(direction, &d) || !Finite(eye)) {
        return false;
    }
    if (placementMode == 1 || placementMode == 2) {
        const float planeY = placementMode == 1 ? 0.0f : pathY;
        // Tested before the division by d.y, which would otherwise give an infinite or meaningless
        // t.
        if (std::fabs(d.y) < 1e-12f) {
            return false;                      // parallel: the ray meets the plane nowhere
        }
        // Distance along the ray to the plane. From eye height 50 with d.y = -0.5 and the plane at
        // 0, t is (0 - 50) / -0.5 = 100. Looking upwards from there makes t negative, which means
        // the plane lies behind the eye.
        const float t = (planeY - eye.y) / d.y;
        if (!std::isfinite(t) || t < 0.0f || t > PATH_PLANE_RAY) {
            return false;
        }
        *out = qeFloat3(eye.x + d.x * t, planeY, eye.z + d.z * t);
        return true;
    }
    *out = eye + d * r;
    return Finite(*out);
}

int32_t PathInsertIndex(const CMVPath& path, const qeFloat3& eye, const qeFloat3& direction, qeFloat3* point)
{
    qeFloat3 d;
    if (path.PointCount() < 2 || !NormalisedPickRay(direction, &d)) {
        return -1;
    }
    const int32_t pair = path.NearestSegmentToRay(eye, eye + d * PATH_INSERT_RAY, PATH_INSERT_LINE_DISTANCE, point);
    // The search returns the earlier point of the pair and the new point goes after it: pair 2
    // gives index 3, between the old points 2 and 3.
    return pair < 0 ? -1 : pair + 1;
}

int32_t PathRecalcCount(int32_t sortEntry, const wChar* text, float length)
{
    long long n = 0;
    if (sortEntry == 0) {
        // Text without a number parses as 0 and is refused by the test below, which also keeps
        // zero out of the division.
        const float s = (float)wcstod(text, nullptr);
        if (!std::isfinite(s) || s <= 0.0f || !std::isfinite(length) || length < 0.0f) {
            LogMessage(L"Error! Path recalculation: the distance <%s> is no positive number, the path keeps its points", text);
            return -1;
        }
        // The quotient is compared as a double before it is converted, since converting a value
        // too large for long long is undefined. An oversized one becomes the limit plus one, so
        // the range check below refuses it. Length 100 over distance 30 is 3.33 and gives 3
        // points.
        const double q = (double)length / (double)s;
        n = q > (double)PATH_RECALC_MAX_POINTS ? PATH_RECALC_MAX_POINTS + 1LL : (long long)q;
    } else {
        // Reads leading digits only: "12.7" gives 12, and text without digits gives 0, which is
        // refused below.
        n = wcstoll(text, nullptr, 10);
    }
    if (n < 1 || n > PATH_RECALC_MAX_POINTS) {
        LogMessage(L"Error! Path recalculation: %lld points from <%s> is outside 1 .. %d, the path keeps its points", n,
                   text, PATH_RECALC_MAX_POINTS);
        return -1;
    }
    return (int32_t)n;
}

int32_t PathDraggedPoint()
{
    return DraggedPoint;
}

// Places the fixed rows above the list and the rest below its current height, so it has to run
// again after the list is resized. Captions stand at x = 3 and values at x = 143. A row without a
// value has a combo box or the list there instead, placed separately.
void LayoutPathPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    const struct {
        const wChar* Caption;
        const wChar* Value;
        float        Y;
    } rows[] = { { L"EDB_CAPTION_KEYNAME", L"EDB_KEYNAME", 24.0f },
                 { L"EDB_CAPTION_POSITION", L"EDB_POSITION", 42.0f },
                 { L"EDB_CAPTION_PATHSORT", nullptr, 60.0f },
                 { L"EDB_CAPTION_BASEPATHSORT", nullptr, 78.0f },
                 { L"EDB_CAPTION_COLOR", L"EDB_COLOR", 96.0f },
                 { L"EDB_CAPTION_PATHPOINTS", nullptr, 114.0f } };
    for (const auto& row : rows) {
        Place(p, row.Caption, 3.0f, row.Y);
        if (row.Value) {
            Place(p, row.Value, 143.0f, row.Y);
        }
    }
    p->GetComboBox(L"COM_PATHSORT")->SetPosition(qeFloat2(143.0f, 60.0f));
    p->GetComboBox(L"COM_BASEPATHSORT")->SetPosition(qeFloat2(143.0f, 78.0f));
    p->GetButton(L"BTN_COLOR")->SetPosition(qeFloat2(371.0f, 96.0f));
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    list->SetPosition(qeFloat2(3.0f, PATH_POINT_LIST_TOP));
    // Bottom edge of the list, the base for what stands under it. A list 200 high gives 132 + 200
    // = 332, with the speed row at 350 and the faction row at 368.
    const float b = PATH_POINT_LIST_TOP + list->Size.y;
    Place(p, L"EDB_CAPTION_POINT_POSITION", 3.0f, b);
    Place(p, L"EDB_POINT_POSITION", 143.0f, b);
    Place(p, L"EDB_CAPTION_POINT_SPEED", 3.0f, b + 18.0f);
    Place(p, L"EDB_POINT_SPEED", 143.0f, b + 18.0f);
    Place(p, L"EDB_CAPTION_FACTION", 3.0f, b + 36.0f);
    p->GetComboBox(L"COM_FACTION")->SetPosition(qeFloat2(143.0f, b + 36.0f));
    p->GetSprite3x3Holder(L"S33_BCKGROUND")->SetPosition(qeFloat2(3.0f, b + 55.0f));
    const wChar* modes[] = { L"CHB_POINT_SELECT", L"CHB_POINT_ADD", L"CHB_POINT_DELETE", L"CHB_POINT_INSERT" };
    for (int i = 0; i < 4; i++) {
        p->GetRadioButton(modes[i])->SetPosition(qeFloat2(12.0f + 32.0f * (float)i, b + 60.0f));
    }
    p->GetButton(L"BTN_POINT_RECALC")->SetPosition(qeFloat2(140.0f, b + 60.0f));
    PlaceEditorPanel(p, PATH_PANEL_WIDTH_UNITS, PathPanelHeight(list->Size.y));
}

namespace Shadewright {
// Rebuilds the whole panel from the path, so other methods call it after changes that touch many
// points. The selected row goes back to the first point, and a path without points is kept away
// from the reads of point 0.
void ShowPathPanel()
{
    CMVPath* path = SelectedPath();
    CGuiPanel* p = Panel();
    if (!path || !p) {
        return;
    }
    ShowPanel(EP_PATH);
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    list->Clear();
    list->SetSelectedIndex(0);
    SetPanelBoxText(p, L"EDB_KEYNAME", path->GetKeyName());
    SetBoxVector(p, L"EDB_POSITION", path->Position);
    if (path->PointCount() == 0) {
        SetBoxVector(p, L"EDB_POINT_POSITION", qeFloat3(0.0f, 0.0f, 0.0f));
        SetBoxVector(p, L"EDB_POINT_SPEED", qeFloat3(0.0f, 0.0f, 0.0f));
    } else {
        FillRows(list, path);
        list->SetSelectedIndex(0);
        SetBoxVector(p, L"EDB_POINT_POSITION", path->Point(0));
        wChar text[BOX_TEXT];
        FormatString(text, BOX_TEXT, L"%0.4f", path->Spline.ControlPoints[0]->speedFactor);
        SetPanelBoxText(p, L"EDB_POINT_SPEED", text);
    }
    p->GetComboBox(L"COM_PATHSORT")->SetSelectedIndex(path->Sort);
    p->GetComboBox(L"COM_BASEPATHSORT")->SetSelectedIndex(path->PathBaseSort);
    CComboBox* faction = p->GetComboBox(L"COM_FACTION");
    faction->Clear();
    faction->AddRow(L"NONE");
    ShowColour(p, path->RenderColor);
    p->GetButton(L"BTN_COLOR")->SwatchColor = path->RenderColor;
    CheckPointSelectMode(p);
}
} // namespace Shadewright

void UpdatePathPointPicking()
{
    CMVPath* path = nullptr;
    CGuiPanel* p = ShownForPath(&path);
    if (!p) {
        return;
    }
    if (p->GetButton(L"BTN_POINT_RECALC")->Clicked && RecalcPanel()) {
        ShowPanel(EP_RECALCULATION);
        LayoutPathRecalcPanel();
    }
    const MouseCursor& cursor = Input.Cursor;
    // Runs before the GuiMouseFree test, so letting the button go ends the drag even while the
    // interface holds the mouse.
    if (!cursor.leftDown) {
        DraggedPoint = -1;
    }
    if (!GuiMouseFree) {
        return;
    }
    if (cursor.leftPressed) {
        if (Mode(p, L"CHB_POINT_INSERT")) {
            if (path->PointCount() >= 2) {
                // The add mode is left out of this chain because UpdatePathPanel handles its
                // clicks.
                InsertAtClick(p, path);
            }
        } else if (!Mode(p, L"CHB_POINT_ADD")) {
            const CCamera& camera = QEngine->Camera;
            qeMatrix identity;
            MakeIdentityMatrix(identity);
            for (uint32_t i = 0; i < path->PointCount(); i++) {
                const qeFloat2 s = ProjectPointToScreen(path->Position + path->Point(i), Viewport(), camera.Projection,
                                                        camera.View, identity);
                // Picks within a square around the cursor. The test is written as a negated "less
                // than" so that a NaN screen position counts as a miss.
                if (!(std::fabs(s.x - cursor.renderPos.x) < PATH_POINT_PICK_PIXELS &&
                      std::fabs(s.y - cursor.renderPos.y) < PATH_POINT_PICK_PIXELS)) {
                    continue;
                }
                if (Mode(p, L"CHB_POINT_SELECT")) {
                    SelectAndDrag(p, path, (int32_t)i);
                    return;
                }
                // The loop ends after the first point hit. One click therefore deletes at most one
                // point, and the loop does not go on over indices that the deletion has shifted.
                if (Mode(p, L"CHB_POINT_DELETE")) {
                    DeleteAt(p, path, (int32_t)i);
                }
                break;
            }
        }
    }
    // Moves the dragged point to the current drag position, in path-relative coordinates. A
    // position that is not finite is skipped and the point keeps its last place.
    if (GuiMouseFree && cursor.leftDown && Mode(p, L"CHB_POINT_SELECT") && DraggedPoint >= 0 &&
        DraggedPoint < (int32_t)path->PointCount()) {
        const qeFloat3 relative = ComputeDragPosition() - path->Position;
        if (Finite(relative)) {
            PointAt(path, DraggedPoint)->position = relative;
            SetRow(p->GetListBox(L"LSB_PATH_POINTS"), DraggedPoint, relative);
            SetBoxVector(p, L"EDB_POINT_POSITION", relative);
        }
    }
}

void UpdatePathPanel()
{
    CMVPath* path = nullptr;
    CGuiPanel* p = ShownForPath(&path);
    if (!p) {
        return;
    }
    if (GuiMouseFree && Mode(p, L"CHB_POINT_ADD") && Input.Cursor.leftPressed) {
        AddAtClick(p, path);
    }
    ApplyEdits(p, path);
    // ApplyEdits can refresh the scene object list, so the selection and the panel are tested
    // again before the keys change the path.
    if (SelectedPath() == path && IsEditorPanelVisible(EP_PATH)) {
        ApplyKeys(path);
    }
}

void RefreshPathPointRows()
{
    CMVPath* path = SelectedPath();
    CGuiPanel* p = Panel();
    if (!path || !p || !IsEditorPanelVisible(EP_PATH)) {
        return;
    }
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    // Stops at the shorter of points and rows, so it rewrites existing rows without adding or
    // removing one.
    for (uint32_t i = 0; i < path->PointCount() && (int32_t)i < list->RowCount; i++) {
        SetRow(list, (int32_t)i, path->Point(i));
    }
}

void LayoutPathRecalcPanel()
{
    CGuiPanel* p = RecalcPanel();
    if (!p) {
        return;
    }
    Place(p, L"EDB_CAPTION_RECALC_SORT", 3.0f, 24.0f);
    p->GetComboBox(L"COM_RECALC_SORT")->SetPosition(qeFloat2(83.0f, 24.0f));
    Place(p, L"EDB_CAPTION_RECALC_PARAM", 3.0f, 42.0f);
    Place(p, L"EDB_RECALC_PARAM", 83.0f, 42.0f);
    p->GetButton(L"BTN_RECALC")->SetPosition(qeFloat2(70.0f, 76.0f));
    PlaceEditorPanel(p, PATH_RECALC_WIDTH, PATH_RECALC_HEIGHT);
}

void UpdatePathRecalcPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() <= (uint32_t)EP_RECALCULATION || !IsEditorPanelVisible(EP_RECALCULATION)) {
        return;
    }
    CGuiPanel* p = RecalcPanel();
    if (!p->GetButton(L"BTN_RECALC")->Clicked) {
        return;
    }
    if (CMVPath* path = SelectedPath()) {
        const int32_t entry = p->GetComboBox(L"COM_RECALC_SORT")->ListBox.SelectedIndex;
        // Only entry 0 divides the curve's length by a distance, so the length is computed just
        // for that entry.
        const float length = entry == 0 ? path->Spline.ComputeLength() : 0.0f;
        const int32_t n = PathRecalcCount(entry, p->GetEditBox(L"EDB_RECALC_PARAM")->EditText, length);
        // Set before the resampling so that RecalculateDensity works with the state that belongs
        // to the path's sort: open for sort 1, closed otherwise.
        path->Spline.closed = path->Sort != 1 ? 1 : 0;
        if (n > 0 && path->Spline.RecalculateDensity(n)) {
            LogMessage(L"Path <%s> resampled into %d points", path->GetKeyName(), n);
        }
        Shadewright::ShowPathPanel();
    }
    HidePanel(EP_RECALCULATION);
}
