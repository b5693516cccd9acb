// The in-game map editor's path point panel.

#include "QE_IngameEditorPaths.h"
#include "QE_IngameEditor.h"
#include "QE_EditorPanelFrame.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Path.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_EditorDrag.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>

namespace {

// Runs the path point panel: mouse work in the scene changes the selected path's control points,
// and the panel's boxes, list and combos are kept in step with them. UpdateEditorPathParam is the
// frame's entry: it handles select, drag, insert and delete first, then Add, then the typed edits,
// then the key operations. Control points are stored relative to the path's Position, so world
// positions are converted on the way in and out. GuiMouseFree tells whether a click is still
// unused, and PathPointDragIndex carries a drag from one frame to the next.
const int32_t PANEL = EDITOR_PANEL_PATH_POINTS;
const int32_t ROW_TEXT = 128;
// These index Input.keyStates; the letters passed to IsKeyDown are a different set of codes and
// can't be swapped with them.
const int     SCAN_LCONTROL = 0x1D;
const int     SCAN_LSHIFT = 0x2A;
const int     SCAN_C = 0x2E;
const int     SCAN_S = 0x1F;

// Index of the control point being dragged, -1 for none. SelectPoint sets it, and the first update
// with the left button up clears it.
int32_t PathPointDragIndex = -1;

CGuiPanel* Panel()
{
    return FindPanelById(PANEL);
}

bool PanelVisible()
{
    CGuiPanel* p = Panel();
    return p && p->Visible;
}

bool IsFinite(const qeFloat3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

void PositionText(const qeFloat3& v, wChar* text)
{
    Float3ToString(v, text);
}

// Silent: a value the panel fills in is no edit of the user's, so the box reports no change
// in the next frame (else the point box's text, showing a point just added or inserted,
// would be written into the list's selected point).
void SetBox(CGuiPanel* p, const wChar* key, const wChar* text)
{
    p->GetEditBox(key)->SetText(text, true);
}

void SetBoxPosition(CGuiPanel* p, const wChar* key, const qeFloat3& v)
{
    wChar text[NUMBER_TEXT_CAPACITY];
    PositionText(v, text);
    SetBox(p, key, text);
}

void SetBoxSpeed(CGuiPanel* p, float speed)
{
    wChar text[NUMBER_TEXT_CAPACITY];
    FloatToString(speed, text);
    SetBox(p, L"EDB_POINT_SPEED", text);
}

void AppendPointRow(CListBox* list, const qeFloat3& v)
{
    wChar text[NUMBER_TEXT_CAPACITY];
    PositionText(v, text);
    list->AddRow(text);
}

// The row must already exist; AppendPointRow is the one that adds rows.
void SetPointRow(CListBox* list, int32_t row, const qeFloat3& v)
{
    wChar text[ROW_TEXT];
    wChar full[NUMBER_TEXT_CAPACITY];
    PositionText(v, full);
    copywchar(full, ROW_TEXT, text);
    list->SetRowText(row, text);
}

bool ModeChecked(CGuiPanel* p, const wChar* key)
{
    return p->GetRadioButton(key)->Checked;
}

D3D11_VIEWPORT BackBufferViewport()
{
    return { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
}

// The direction is normalised first, so length is the ray's reach in world units from the camera.
qeFloat3 MouseRayEnd(float length)
{
    const CCamera& camera = QEngine->Camera;
    const qeFloat3 direction = NormalizeFloat3(GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y,
                                                                   BackBufferViewport(), camera.Projection, camera.View));
    return camera.Position + direction * length;
}

SSplineControlPoint* PointAt(CMVPath* path, int32_t i)
{
    return path->Spline.ControlPoints[(uint32_t)i];
}

void InsertUnderMouse(CGuiPanel* p, CMVPath* path)
{
    qeFloat3 closest;
    const int32_t pair = FindPathInsertPair(*path, QEngine->Camera.Position, MouseRayEnd(PATH_INSERT_RAY_LENGTH), &closest);
    if (pair < 0) {
        return;
    }
    // The closest point comes back in world space, and the spline wants it relative to the path.
    const qeFloat3 point = closest - path->Position;
    // The new point goes between the two points of the pair: for pair 2 it becomes point 3, and
    // the old point 3 becomes point 4.
    path->Spline.InsertControlPoint(point, pair + 1);
    // This row lands at the end of the list, not at the new point's place. It only brings the row
    // count up to the point count; RefreshEditorPathPointList below then rewrites every row in
    // point order.
    AppendPointRow(p->GetListBox(L"LSB_PATH_POINTS"), point);
    SetBoxPosition(p, L"EDB_POINT_POSITION", point);
    SetBox(p, L"EDB_POINT_SPEED", L"1.0");
    RefreshEditorPathPointList();
}

void SelectPoint(CGuiPanel* p, CMVPath* path, int32_t i)
{
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    list->SelectedIndex = i;
    const qeFloat3& point = PointAt(path, i)->position;
    SetPointRow(list, i, point);
    SetBoxPosition(p, L"EDB_POINT_POSITION", point);
    GuiMouseFree = false;                      // nothing later in the frame uses the click
    // The drag itself starts in a later update, since the cleared GuiMouseFree keeps
    // UpdateEditorPathPointEdit out of its drag block for this click.
    PathPointDragIndex = i;
    // The drag works in world space, so the path's position is added back to the point.
    BeginEditorDrag(path->Position + point);
    InGameEditor.SelectedPathPoint = list->SelectedIndex;
}

void DeletePoint(CGuiPanel* p, CMVPath* path, int32_t i)
{
    // A path keeps at least one point, so the row chosen below is never negative.
    if (path->PointCount() <= 1) {
        return;
    }
    path->Spline.ControlPoints.DeleteElementOrder((uint32_t)i);
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    // Read before the list is cleared and selected anew, to tell below whether the selection has
    // moved.
    const int32_t before = list->SelectedIndex;
    list->Clear();
    for (uint32_t k = 0; k < path->PointCount(); k++) {
        AppendPointRow(list, path->Point(k));
    }
    const int32_t count = (int32_t)path->PointCount();
    // The point that followed the deleted one is selected, or the new last one. Deleting point 1
    // of 5 selects row 1; deleting point 4 of 5 leaves 4 points and selects row 3.
    const int32_t row = i < count ? i : count - 1;
    list->SelectedIndex = row;
    if (row != before) {
        // Raised by hand because the code, not the user, changed the row. ApplyEdits sees it later
        // in the same update, stores the new SelectedPathPoint and fills the position and speed
        // boxes.
        list->SelectionChanged = true;
    }
    SetPointRow(list, row, PointAt(path, row)->position);
    SetBoxPosition(p, L"EDB_POINT_POSITION", PointAt(path, row)->position);
}

// Appends a point at the end of the spline where the mouse ray meets the horizontal plane through
// the path's position. The new point therefore has a relative y of 0.
void AddOnPlane(CGuiPanel* p, CMVPath* path)
{
    qeFloat3 hit;
    if (!RayOnHorizontalPlane(QEngine->Camera.Position, MouseRayEnd(PATH_ADD_RAY_LENGTH), path->Position.y, &hit)) {
        LogMessage(L"Error! Path points: the mouse ray meets the path's plane nowhere, no point added");
        return;
    }
    const qeFloat3 point = hit - path->Position;
    path->Spline.AddControlPoint(point);
    AppendPointRow(p->GetListBox(L"LSB_PATH_POINTS"), point);
    SetBoxPosition(p, L"EDB_POINT_POSITION", point);
    SetBox(p, L"EDB_POINT_SPEED", L"1.0");
}

// Copies what the user changed in the panel into the path. The selection change comes first, so
// the point boxes already show the newly selected point before their own edits are looked at.
void ApplyEdits(CGuiPanel* p, CMVPath* path)
{
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    const int32_t count = (int32_t)path->PointCount();
    if (list->SelectionChanged) {
        const int32_t r = list->SelectedIndex;
        InGameEditor.SelectedPathPoint = r;
        // The selected index can lie outside the points, for example when the path has none, so
        // each access to a point is guarded by this range.
        if (r >= 0 && r < count) {
            SetBoxPosition(p, L"EDB_POINT_POSITION", PointAt(path, r)->position);
            SetBoxSpeed(p, PointAt(path, r)->speedFactor);
        }
    }
    ApplyKeyNameAndPositionEdits(p, path);
    const int32_t r = list->SelectedIndex;
    CEditBox* pointBox = p->GetEditBox(L"EDB_POINT_POSITION");
    if (pointBox->TextChanged && r >= 0 && r < count) {
        wChar text[ROW_TEXT];
        copywchar(pointBox->EditText, ROW_TEXT, text);
        PointAt(path, r)->position = StringToFloat3(text);
        // The row shows the text as typed, not the parsed numbers formatted again.
        list->SetRowText(r, text);
    }
    CEditBox* speed = p->GetEditBox(L"EDB_POINT_SPEED");
    if (speed->TextChanged && r >= 0 && r < count) {
        PointAt(path, r)->speedFactor = (float)wcstod(speed->EditText, nullptr);
    }
    ApplyPathFactionAndSort(p, path);
    CComboBox* renderSort = p->GetComboBox(L"COM_BASEPATHSORT");
    if (renderSort->SelectionChanged) {
        path->RenderSort = renderSort->ListBox.SelectedIndex;
    }
    // The swatch and the colour box mirror each other. A swatch change fills the box silently, so
    // the colour is not parsed back from its own text in the next frame; a typed colour is copied
    // to the swatch.
    CButton* swatch = p->GetButton(L"BTN_COLOR");
    if (swatch->SwatchColorChanged) {
        path->RenderColor = swatch->SwatchColor;
        wChar text[NUMBER_TEXT_CAPACITY];
        Float4ToString(path->RenderColor, text);
        SetBox(p, L"EDB_COLOR", text);
    }
    CEditBox* colour = p->GetEditBox(L"EDB_COLOR");
    if (colour->TextChanged) {
        path->RenderColor = StringToFloat4(colour->EditText);
        swatch->SwatchColor = path->RenderColor;
    }
}

// LCtrl+C acts once on the press, while LShift+C and LShift+S act in every update in which they
// are held, fed by that frame's raw mouse movement.
void ApplyKeys(CMVPath* path)
{
    const KeyState* keys = Input.keyStates;
    if (keys[SCAN_LCONTROL].down && keys[SCAN_C].pressed) {
        path->RecalculatePathCenter();
        // Refills the panel, since its position box and point rows still hold the values from
        // before the centre was recalculated.
        ShowEditorPathParam();
    }
    // The panel's axis switches give the default factors, and a held key replaces both. The tests
    // run in order, so the last held key wins: X with Y gives (0, 1), and either of them with Z
    // gives (0, 0).
    float fx = GameGlobal.AxisMoveX ? 1.0f : 0.0f;
    float fy = GameGlobal.AxisMoveY ? 1.0f : 0.0f;
    if (IsKeyDown('X')) {
        fx = 1.0f;
        fy = 0.0f;
    }
    if (IsKeyDown('Y')) {
        fx = 0.0f;
        fy = 1.0f;
    }
    if (IsKeyDown('Z')) {
        fx = 0.0f;
        fy = 0.0f;
    }
    const float dx = (float)Input.mouseRaw.lX;
    const float dy = (float)Input.mouseRaw.lY;
    const bool shift = keys[SCAN_LSHIFT].down;
    if (shift && keys[SCAN_C].down) {
        path->TurnPointsByMouse(fx, fy, dx, dy);
    }
    // The list and boxes are refilled only when the key is released, not during the turn.
    // ShowEditorPathParam also goes back to point 0 and Select mode, which would be disturbing in
    // every frame.
    if (shift && keys[SCAN_C].released) {
        ShowEditorPathParam();
    }
    if (shift && keys[SCAN_S].down) {
        path->ScalePointsByMouse(fx, fy, dx, dy);
    }
    if (shift && keys[SCAN_S].released) {
        ShowEditorPathParam();
    }
}

} // namespace

// The actor type is tested before the cast, so a selected object of another kind gives null just
// as an empty selection does.
CMVPath* GetSelectedPath()
{
    QEActor* selected = InGameEditor.SelectedObject;
    return selected && selected->GetActorType() == KIND_PATH ? static_cast<CMVPath*>(selected) : nullptr;
}

namespace {

// The panel while it is shown for the selected path, which comes back in *path; shown with no
// path selected, the panel closes. nullptr while there is nothing to edit.
CGuiPanel* ShownForSelectedPath(CMVPath** path)
{
    *path = GetSelectedPath();
    // The selection can change while the panel is open, so the panel closes itself here rather
    // than relying on whoever changed it.
    if (PanelVisible() && !*path) {
        HidePanel(PANEL);
        return nullptr;
    }
    return PanelVisible() ? Panel() : nullptr;
}

} // namespace

int32_t FindPathInsertPair(const CMVPath& path, const qeFloat3& rayStart, const qeFloat3& rayEnd, qeFloat3* point)
{
    return path.NearestSegmentToRay(rayStart, rayEnd, PATH_INSERT_DISTANCE, point);
}

bool RayOnHorizontalPlane(const qeFloat3& rayStart, const qeFloat3& rayEnd, float height, qeFloat3* point)
{
    qeFloat3 hit;
    // A ray parallel to the plane is recognised by the result not being finite. The intersection
    // goes into a local first, so the caller's point is written only on success.
    IntersectLinePlane(hit, qeFloat3(0.0f, height, 0.0f), qeFloat3(0.0f, 1.0f, 0.0f), rayStart, rayEnd);
    if (!IsFinite(hit)) {
        return false;
    }
    *point = hit;
    return true;
}

// Returns the lowest index that matches, not the nearest point, when several lie under the mouse.
// With the mouse at (400, 300), a point drawn at (415, 290) is hit; one at (416, 290) is not, as
// 16 is not below the limit.
int32_t FindPathPointOnScreen(const CMVPath& path, const qeFloat2& mouse)
{
    const CCamera& camera = QEngine->Camera;
    // The points are already in world space once the path's position is added, so the world matrix
    // must change nothing.
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    for (uint32_t i = 0; i < path.PointCount(); i++) {
        const qeFloat2 s =
            ProjectPointToScreen(path.Position + path.Point(i), BackBufferViewport(), camera.Projection, camera.View, identity);
        if (std::fabs(s.x - mouse.x) < PATH_POINT_PIXELS && std::fabs(s.y - mouse.y) < PATH_POINT_PIXELS) {
            return (int32_t)i;
        }
    }
    return -1;
}

// Places the controls in two blocks, because everything below the point list depends on the list's
// height. With a height of 200 the point position row is at y = 332, the speed row at 350, the
// faction row at 368, and the frame is 432 high.
void InitEditorPathParam()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    struct Row {
        const wChar* Caption;
        const wChar* Field;
        float        Y;
    };
    // A row with a null Field has a combo box or the list for its value, placed separately below.
    const Row upper[] = {
        { L"EDB_CAPTION_KEYNAME", L"EDB_KEYNAME", 24 },     { L"EDB_CAPTION_POSITION", L"EDB_POSITION", 42 },
        { L"EDB_CAPTION_PATHSORT", nullptr, 60 },           { L"EDB_CAPTION_BASEPATHSORT", nullptr, 78 },
        { L"EDB_CAPTION_COLOR", L"EDB_COLOR", 96 },         { L"EDB_CAPTION_PATHPOINTS", nullptr, 114 },
    };
    for (const Row& r : upper) {
        p->GetEditBox(r.Caption)->SetPosition(qeFloat2(3, r.Y));
        if (r.Field) {
            p->GetEditBox(r.Field)->SetPosition(qeFloat2(143, r.Y));
        }
    }
    p->GetComboBox(L"COM_PATHSORT")->SetPosition(qeFloat2(143, 60));
    p->GetComboBox(L"COM_BASEPATHSORT")->SetPosition(qeFloat2(143, 78));
    p->GetButton(L"BTN_COLOR")->SetPosition(qeFloat2(371, 96));
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    list->SetPosition(qeFloat2(3, 132));
    const float h = list->Size.y;
    const Row lower[] = {
        { L"EDB_CAPTION_POINT_POSITION", L"EDB_POINT_POSITION", h + 132 },
        { L"EDB_CAPTION_POINT_SPEED", L"EDB_POINT_SPEED", h + 150 },
        { L"EDB_CAPTION_FACTION", nullptr, h + 168 },
    };
    for (const Row& r : lower) {
        p->GetEditBox(r.Caption)->SetPosition(qeFloat2(3, r.Y));
        if (r.Field) {
            p->GetEditBox(r.Field)->SetPosition(qeFloat2(143, r.Y));
        }
    }
    p->GetComboBox(L"COM_FACTION")->SetPosition(qeFloat2(143, h + 168));
    p->GetSprite3x3Holder(L"S33_BCKGROUND")->SetPosition(qeFloat2(3, h + 187));
    const wChar* const modes[4] = { L"CHB_POINT_SELECT", L"CHB_POINT_ADD", L"CHB_POINT_DELETE", L"CHB_POINT_INSERT" };
    for (int32_t i = 0; i < 4; i++) {
        // The four mode buttons stand at x = 12, 44, 76 and 108.
        p->GetRadioButton(modes[i])->SetPosition(qeFloat2(12.0f + 32.0f * (float)i, h + 192));
    }
    p->GetButton(L"BTN_POINT_RECALC")->SetPosition(qeFloat2(140, h + 192));
    LayoutEditorPanelFrame(p, (float)PATH_PANEL_WIDTH, h + 232.0f);
    p->UpdateControlPositions(p->Position);
}

void ShowEditorPathParam()
{
    CMVPath* path = GetSelectedPath();
    CGuiPanel* p = Panel();
    if (!path || !p) {
        return;
    }
    ShowPanel(PANEL);
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    list->Clear();
    // Each call starts over at point 0, also when ApplyKeys uses it only to refresh the values.
    list->SelectedIndex = 0;
    InGameEditor.SelectedPathPoint = list->SelectedIndex;
    SetBox(p, L"EDB_KEYNAME", path->GetKeyName());
    SetBoxPosition(p, L"EDB_POSITION", path->Position);
    if (path->PointCount() == 0) {
        SetBoxPosition(p, L"EDB_POINT_POSITION", qeFloat3(0.0f, 0.0f, 0.0f));
        SetBoxPosition(p, L"EDB_POINT_SPEED", qeFloat3(0.0f, 0.0f, 0.0f));
    } else {
        for (uint32_t i = 0; i < path->PointCount(); i++) {
            AppendPointRow(list, path->Point(i));
        }
        SetBoxPosition(p, L"EDB_POINT_POSITION", path->Point(0));
        SetBoxSpeed(p, PointAt(path, 0)->speedFactor);
    }
    p->GetComboBox(L"COM_PATHSORT")->SetSelectedIndex(path->Sort);
    p->GetComboBox(L"COM_BASEPATHSORT")->SetSelectedIndex(path->RenderSort);
    CComboBox* faction = p->GetComboBox(L"COM_FACTION");
    faction->Clear();
    faction->AddRow(L"NONE");
    wChar text[NUMBER_TEXT_CAPACITY];
    Float4ToString(path->RenderColor, text);
    SetBox(p, L"EDB_COLOR", text);
    p->GetButton(L"BTN_COLOR")->SwatchColor = path->RenderColor;
    CheckPointSelectMode(p);
}

void HideEditorPathParam()
{
    if (PanelVisible()) {
        HidePanel(PANEL);
    }
}

// Rewrites existing rows without adding any, so the list must already have one row per point.
void RefreshEditorPathPointList()
{
    CMVPath* path = GetSelectedPath();
    if (!PanelVisible() || !path) {
        return;
    }
    CGuiPanel* p = Panel();
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    for (uint32_t i = 0; i < path->PointCount(); i++) {
        SetPointRow(list, (int32_t)i, path->Point(i));
        SetBoxSpeed(p, PointAt(path, (int32_t)i)->speedFactor);
    }
}

// Refreshes the drag's axis state, then handles a new press, then moves the point being dragged.
void UpdateEditorPathPointEdit()
{
    CMVPath* path = nullptr;
    CGuiPanel* p = ShownForSelectedPath(&path);
    if (!p) {
        return;
    }
    EditorDragState& drag = EditorDragGlobal;
    drag.XAllowed = GameGlobal.AxisMoveX != 0;
    drag.YAllowed = GameGlobal.AxisMoveY != 0;
    drag.ZAllowed = GameGlobal.AxisMoveZ != 0;
    drag.XKey = IsKeyDown('X');
    drag.YKey = IsKeyDown('Y');
    drag.ZKey = IsKeyDown('Z');
    // Cleared before the GuiMouseFree test, so a button released over a panel still ends the drag.
    if (!Input.Cursor.leftDown) {
        PathPointDragIndex = -1;
    }
    if (!GuiMouseFree) {
        return;
    }
    if (Input.Cursor.leftPressed) {
        // Insert needs no point under the mouse, only a segment near the ray; Select and Delete
        // act only on a point that was hit.
        if (ModeChecked(p, L"CHB_POINT_INSERT")) {
            InsertUnderMouse(p, path);
        } else {
            const int32_t hit = FindPathPointOnScreen(*path, Input.Cursor.renderPos);
            if (hit >= 0 && ModeChecked(p, L"CHB_POINT_SELECT")) {
                SelectPoint(p, path, hit);
            } else if (hit >= 0 && ModeChecked(p, L"CHB_POINT_DELETE")) {
                DeletePoint(p, path, hit);
            }
        }
    }
    const int32_t i = PathPointDragIndex;
    // GuiMouseFree is tested again because SelectPoint may have cleared it a few lines above.
    if (GuiMouseFree && Input.Cursor.leftDown && ModeChecked(p, L"CHB_POINT_SELECT") && i >= 0 &&
        i < (int32_t)path->PointCount()) {
        const qeFloat3 world = DragEditorObject(QEngine->Camera, (float)QEngine->BackBufferWidth,
                                                (float)QEngine->BackBufferHeight);
        // A drag result that is not finite is dropped, and the point keeps its last position.
        if (IsFinite(world)) {
            PointAt(path, i)->position = world - path->Position;
            SetPointRow(p->GetListBox(L"LSB_PATH_POINTS"), i, PointAt(path, i)->position);
            SetBoxPosition(p, L"EDB_POINT_POSITION", PointAt(path, i)->position);
        }
    }
}

// The order matters: a click that selected a point has cleared GuiMouseFree before Add looks at
// it, and the row change raised by a deletion is picked up by ApplyEdits in the same update.
void UpdateEditorPathParam()
{
    UpdateEditorPathPointEdit();
    CMVPath* path = nullptr;
    CGuiPanel* p = ShownForSelectedPath(&path);
    if (!p) {
        return;
    }
    if (GuiMouseFree && ModeChecked(p, L"CHB_POINT_ADD") && Input.Cursor.leftPressed) {
        AddOnPlane(p, path);
    }
    ApplyEdits(p, path);
    ApplyKeys(path);
}

void CheckPointSelectMode(CGuiPanel* p)
{
    CRadioButton* select = p->GetRadioButton(L"CHB_POINT_SELECT");
    for (uint32_t i = 0; i < p->RadioButton.ElementNum(); i++) {
        CRadioButton* radio = p->RadioButton[i];
        // Radios of other groups on the same panel keep their state.
        if (radio != select && radio->GroopIndex == select->GroopIndex) {
            radio->Checked = false;
        }
    }
    select->Checked = true;
}

void ApplyPathFactionAndSort(CGuiPanel* p, CMVPath* path)
{
    CComboBox* faction = p->GetComboBox(L"COM_FACTION");
    if (faction->SelectionChanged) {
        // Row 0 gives -1 and row 3 gives 2. The faction is written only when the combo reports a
        // change.
        path->Faction = faction->ListBox.SelectedIndex - 1;
    }
    CComboBox* sort = p->GetComboBox(L"COM_PATHSORT");
    if (sort->SelectionChanged) {
        path->Sort = sort->ListBox.SelectedIndex;
        // Kept in step with Sort here, since the spline holds its own flag.
        path->Spline.closed = path->Sort == 0 ? 1 : 0;
    }
}
