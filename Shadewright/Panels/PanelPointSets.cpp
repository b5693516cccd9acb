// The point group and influence panels.
#include "PanelPointSets.h"
#include "QE_IngameEditorPaths.h"
#include "PanelLevelObjects.h"
#include "PanelBoxes.h"
#include "PanelPath.h"
#include "PanelStandIns.h"
#include "QE_DebugLines.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "Morvane_World.h"
#include "Morvane_NatureRecords.h"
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

// Edits the points of a point group and of an influence, each in its own panel, with shared
// helpers for layout, picking and adding. The two pointers here name the edited objects: the Show
// methods set them from the selection, and the Update methods pass them through Live, which clears
// a pointer whose object has left the level. Points are stored in world space, and an influence
// point carries its range in w. After changing points, the code calls a Refresh method, which
// rebuilds the rows and keeps a valid row selected.
CMVPointGroup* Group = nullptr;
CMVInfluence*  Influence = nullptr;

// Compares addresses without reading the object, so it can be asked about a pointer whose object
// may already be deleted.
template <typename T> bool InLevel(const CContainer<T>& list, const T* object)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == object) {
            return true;
        }
    }
    return false;
}

// The size goes up only after the growth succeeded. When it fails the point is dropped and the
// list stays as it was.
template <typename T> void Append(CGrowableArray<T>& points, const T& p)
{
    if (points.GrowTo(points.Size + 1) == S_OK) {
        points.Data[points.Size++] = p;
    }
}

// Moves the later points down by one, so removing index 1 from A, B, C, D leaves A, C, D. An index
// outside the list changes nothing.
template <typename T> void RemoveKeepingOrder(CGrowableArray<T>& points, int32_t i)
{
    if (i < 0 || i >= points.Size) {
        return;
    }
    for (int32_t k = i; k + 1 < points.Size; k++) {
        points.Data[k] = points.Data[k + 1];
    }
    points.Size--;
}

// Needs a count of at least 1. With five rows, -1 becomes 0 and 5 becomes 4, but with a count of 0
// the result for row 0 would be -1.
int32_t Clamp(int32_t row, int32_t count)
{
    return row < 0 ? 0 : (row >= count ? count - 1 : row);
}

D3D11_VIEWPORT Viewport()
{
    return { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
}

qeFloat3 MouseRay()
{
    const CCamera& camera = QEngine->Camera;
    return GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, Viewport(), camera.Projection,
                               camera.View);
}

bool Mode(CGuiPanel* p, const wChar* key)
{
    return p->GetRadioButton(key)->Checked;
}

void VectorText(const qeFloat3& v, wChar* text, int size)
{
    FormatString(text, size, L"%0.4f, %0.4f, %0.4f", v.x, v.y, v.z);
}

qeFloat3 Xyz(const qeFloat4& p)
{
    return qeFloat3(p.x, p.y, p.z);
}

// The panel while shown and its object still in the edited level; a deleted object is
// dropped (the panel hides) before anything reads it.
template <typename T> CGuiPanel* Live(int32_t id, T*& object, const CContainer<T>* list)
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() <= (uint32_t)id || !IsEditorPanelVisible(id)) {
        return nullptr;
    }
    // This membership test has to come before callers touch the object. A missing level counts as
    // the object being gone.
    if (object && (!list || !InLevel(*list, static_cast<const T*>(object)))) {
        object = nullptr;
    }
    if (!object) {
        HidePanel(id);
        return nullptr;
    }
    return EditorPanel(id);
}

// Lays out what both panels share. The caller passes b, the bottom edge of the list, and the
// heights of the lower controls, because the influence panel has one more row between the position
// and the sort.
void PlaceCommon(CGuiPanel* p, float b, float sortY, float modesY, float backY)
{
    const PanelBoxRow rows[] = {
        { L"EDB_CAPTION_KEYNAME", L"EDB_KEYNAME", nullptr, 24.0f },
        { L"EDB_CAPTION_PATHPOINTS", nullptr, nullptr, 42.0f },
        { L"EDB_CAPTION_POINT_POSITION", L"EDB_POINT_POSITION", nullptr, b },
        { L"EDB_CAPTION_PATHSORT", nullptr, nullptr, sortY },   // its value is the sort combo
    };
    PlacePanelBoxRows(p, rows, 0.0f);
    p->GetListBox(L"LSB_PATH_POINTS")->SetPosition(qeFloat2(3.0f, POINT_SET_LIST_TOP));
    p->GetComboBox(L"COM_PATHSORT")->SetPosition(qeFloat2(143.0f, sortY));
    p->GetSprite3x3Holder(L"S33_BCKGROUND")->SetPosition(qeFloat2(3.0f, backY));
    const wChar* modes[] = { L"CHB_POINT_SELECT", L"CHB_POINT_ADD", L"CHB_POINT_DELETE" };
    for (int i = 0; i < 3; i++) {
        p->GetRadioButton(modes[i])->SetPosition(qeFloat2(12.0f + 32.0f * (float)i, modesY));
    }
}

// True only for a left click in add mode that the interface did not take and whose ray gives a
// point. Use *at only after true.
bool AddClicked(CGuiPanel* p, qeFloat3* at)
{
    if (!GuiMouseFree || !Mode(p, L"CHB_POINT_ADD") || !Input.Cursor.leftPressed) {
        return false;
    }
    if (!PointSetAddPoint(QEngine->Camera.Position, MouseRay(), GetEditorState().PlaceHeightMode, at)) {
        LogMessage(L"Error! Point set: the mouse ray gives no point to add (it misses the placement plane)");
        return false;
    }
    return true;
}

// Hands the points over as plain floats, three to a point. Reading Data needs a group with points,
// so callers test the size first.
int32_t PickGroupPoint(int32_t* nearest)
{
    return PickPointByAngle(QEngine->Camera.Position, MouseRay(), &Group->Points.Data->x, Group->Points.Size, 3, nearest);
}

int32_t PickInfluencePoint()
{
    // Returns before the address of the first point is taken, as an empty list has none to offer.
    if (Influence->Points.Size == 0) {
        return -1;
    }
    // Four floats make one point here. The pick reads the first three and steps over the range.
    return PickPointByAngle(QEngine->Camera.Position, MouseRay(), &Influence->Points.Data->x, Influence->Points.Size, 4,
                            nullptr);
}

} // namespace

// Picks by the angle between the mouse ray and the line from the eye to each point, so the
// tolerance looks the same at different distances. A point 1 unit beside the ray at distance 100
// is about 0.01 radians away. *nearest gets the closest point below the starting angle even when
// it is too far off to count as a hit, while the return value also needs it under
// POINT_PICK_ANGLE.
int32_t PickPointByAngle(const qeFloat3& eye, const qeFloat3& direction, const float* points, int32_t count,
                         int32_t floatsPerPoint, int32_t* nearest)
{
    if (nearest) {
        *nearest = -1;
    }
    qeFloat3 d;
    if (!NormalisedPickRay(direction, &d)) {
        return -1;
    }
    float best = POINT_PICK_START;
    int32_t index = -1;
    if (!points || floatsPerPoint < 3) {
        return -1;
    }
    for (int32_t i = 0; i < count; i++) {
        const float* p = points + (size_t)i * (size_t)floatsPerPoint;
        qeFloat3 to;
        // A point exactly at the eye has no direction and is skipped.
        if (!NormalisedPickRay(qeFloat3(p[0] - eye.x, p[1] - eye.y, p[2] - eye.z), &to)) {
            continue;
        }
        // The angle from the cross and dot products in double: an arc cosine of the dot
        // product loses the digits that decide a pick near the limit.
        const double cx = (double)d.y * to.z - (double)d.z * to.y;
        const double cy = (double)d.z * to.x - (double)d.x * to.z;
        const double cz = (double)d.x * to.y - (double)d.y * to.x;
        const double dot = (double)d.x * to.x + (double)d.y * to.y + (double)d.z * to.z;
        const float angle = (float)std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot);
        // The strict comparison keeps the earlier of two points at an equal angle.
        if (std::isfinite(angle) && angle < best) {
            best = angle;
            index = i;
        }
    }
    if (nearest) {
        *nearest = index;
    }
    return index >= 0 && best < POINT_PICK_ANGLE ? index : -1;
}

// Both plane modes place the point on y = 0, since a point set has no height of its own to offer
// as mode 2's plane. Other modes use a fixed distance along the ray.
bool PointSetAddPoint(const qeFloat3& eye, const qeFloat3& direction, int32_t placementMode, qeFloat3* out)
{
    const bool onGround = placementMode == 1 || placementMode == 2;
    return PathAddPoint(eye, direction, onGround ? 1 : 0, 0.0f, POINT_SET_ADD_DISTANCE, out);
}

float PointGroupPanelHeight(float listHeight)
{
    return POINT_SET_LIST_TOP + listHeight + 82.0f;
}

// The influence panel is 18 units taller than the point group panel for the same list, which is
// the height of its range row.
float InfluencePanelHeight(float listHeight)
{
    return POINT_SET_LIST_TOP + listHeight + 100.0f;
}

// Checks the remembered pointer against the level on every call and gives null for an object that
// is gone. Unlike Live, it leaves the pointer itself and the panel unchanged.
CMVPointGroup* EditedPointGroup()
{
    CMorvane_Level* level = EditedLevel();
    return Group && level && InLevel(level->PointGroups, static_cast<const CMVPointGroup*>(Group)) ? Group : nullptr;
}

CMVInfluence* EditedInfluence()
{
    CMorvane_Level* level = EditedLevel();
    return Influence && level && InLevel(level->Influences, static_cast<const CMVInfluence*>(Influence)) ? Influence : nullptr;
}

void LayoutPointGroupPanel()
{
    CGuiPanel* p = EditorPanel(EP_POINT_PATH);
    if (!p) {
        return;
    }
    const float list = p->GetListBox(L"LSB_PATH_POINTS")->Size.y;
    const float b = POINT_SET_LIST_TOP + list;
    PlaceCommon(p, b, b + 18.0f, b + 42.0f, b + 37.0f);
    PlaceEditorPanel(p, POINT_SET_WIDTH, PointGroupPanelHeight(list));
}

void LayoutInfluencePanel()
{
    CGuiPanel* p = EditorPanel(EP_RANGE_PATH);
    if (!p) {
        return;
    }
    const float list = p->GetListBox(L"LSB_PATH_POINTS")->Size.y;
    const float b = POINT_SET_LIST_TOP + list;
    // The range row takes b + 18, so the sort, the modes and the background each stand 18 lower
    // than in the point group panel.
    PlaceCommon(p, b, b + 36.0f, b + 60.0f, b + 55.0f);
    const PanelBoxRow range[] = { { L"EDB_CAPTION_POINT_RANGE", L"EDB_POINT_RANGE", nullptr, b + 18.0f } };
    PlacePanelBoxRows(p, range, 0.0f);
    PlaceEditorPanel(p, POINT_SET_WIDTH, InfluencePanelHeight(list));
}

// Shows the point with four decimals, while the list rows round to two. The box therefore holds
// the more exact value for editing.
void ShowPointGroupPoint(const qeFloat3& point)
{
    CGuiPanel* p = EditorPanel(EP_POINT_PATH);
    if (!p || !Group) {
        return;
    }
    p->GetComboBox(L"COM_PATHSORT")->SetSelectedIndex(Group->Sort);
    wChar text[128];
    VectorText(point, text, 128);
    p->GetEditBox(L"EDB_POINT_POSITION")->SetText(text, true);
}

// Rebuilds the rows from the group and puts the selection back.
void RefreshPointGroupPanel()
{
    CGuiPanel* p = EditorPanel(EP_POINT_PATH);
    if (!p || !Group) {
        return;
    }
    p->GetComboBox(L"COM_PATHSORT")->SetSelectedIndex(Group->Sort);
    p->GetEditBox(L"EDB_KEYNAME")->SetText(Group->GetKeyName(), true);
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    // Read before the list is cleared, so that the selection can be restored after the rows are
    // rebuilt.
    const int32_t remembered = list->SelectedIndex;
    list->Clear();
    for (int32_t i = 0; i < Group->Points.Size; i++) {
        wChar text[80];
        const qeFloat3& v = Group->Points[i];
        FormatString(text, 80, L"%.2f %.2f %.2f", v.x, v.y, v.z);
        list->AddRow(text);
    }
    // Without points there is no row to select or show, and Clamp must not be called with a count
    // of 0.
    if (Group->Points.Size == 0) {
        return;
    }
    // If row 4 of five was selected and a point has gone, row 3 is selected instead.
    const int32_t row = Clamp(remembered, Group->Points.Size);
    list->SetSelectedIndex(row);
    ShowPointGroupPoint(Group->Points[row]);
}

void RefreshInfluencePanel()
{
    CGuiPanel* p = EditorPanel(EP_RANGE_PATH);
    if (!p || !Influence) {
        return;
    }
    p->GetComboBox(L"COM_PATHSORT")->SetSelectedIndex(Influence->Sort);
    p->GetEditBox(L"EDB_KEYNAME")->SetText(Influence->GetKeyName(), true);
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    const int32_t remembered = list->SelectedIndex;
    list->Clear();
    for (int32_t i = 0; i < Influence->Points.Size; i++) {
        wChar text[100];
        const qeFloat4& v = Influence->Points[i];
        // The row starts with the range, followed by x, y and z, although the range is stored last
        // in w.
        FormatString(text, 100, L"%.2f,  %.2f, %.2f, %.2f", v.w, v.x, v.y, v.z);
        list->AddRow(text);
    }
    if (Influence->Points.Size == 0) {
        return;
    }
    // A remembered row past the end goes to the first row, not to the last as in the point group
    // panel. A remembered -1 also becomes 0.
    const int32_t row = remembered < Influence->Points.Size ? Clamp(remembered, Influence->Points.Size) : 0;
    list->SetSelectedIndex(row);
    wChar text[128];
    VectorText(Xyz(Influence->Points[row]), text, 128);
    p->GetEditBox(L"EDB_POINT_POSITION")->SetText(text, true);
    FormatString(text, 128, L"%0.4f", Influence->Points[row].w);
    p->GetEditBox(L"EDB_POINT_RANGE")->SetText(text, true);
}

namespace Shadewright {
// The kind is tested before the cast, and Group is set before the refresh because the refresh
// reads it.
void ShowPointGroupPanel()
{
    QEActor* object = GetSelectedWorldObject();
    CGuiPanel* p = EditorPanel(EP_POINT_PATH);
    if (!object || object->Kind != KIND_POINT_GROUP || !p) {
        return;
    }
    Group = static_cast<CMVPointGroup*>(object);
    RefreshPointGroupPanel();
    ShowPanel(EP_POINT_PATH);
    CheckPointSelectMode(p);
}

void ShowInfluencePanel()
{
    QEActor* object = GetSelectedWorldObject();
    CGuiPanel* p = EditorPanel(EP_RANGE_PATH);
    if (!object || object->Kind != KIND_INFLUENCE || !p) {
        return;
    }
    Influence = static_cast<CMVInfluence*>(object);
    RefreshInfluencePanel();
    ShowPanel(EP_RANGE_PATH);
    CheckPointSelectMode(p);
}
} // namespace Shadewright

// Runs the panel's steps in a fixed order: clicks in the view change the points first, then the
// boxes and the list are read, then the points are drawn. Steps that change the points or the
// selection raise SelectionChanged, and a later step in the same call answers it.
void UpdatePointGroupPanel()
{
    CMorvane_Level* level = EditedLevel();
    CGuiPanel* p = Live(EP_POINT_PATH, Group, level ? &level->PointGroups : nullptr);
    if (!p) {
        return;
    }
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    CEditBox* name = p->GetEditBox(L"EDB_KEYNAME");
    if (name->TextChanged) {
        wChar text[64];
        FormatString(text, L"%s", name->EditText);
        Group->SetKeyName(text);
    }
    qeFloat3 at;
    if (AddClicked(p, &at)) {
        Append(Group->Points, at);
        RefreshPointGroupPanel();
        list->SelectionChanged = true;
    }
    // Taken once, so the delete and select modes judge the same click.
    const bool click = GuiMouseFree && Input.Cursor.leftPressed;
    if (click && Mode(p, L"CHB_POINT_DELETE")) {
        int32_t nearest = -1;
        if (Group->Points.Size > 0) {
            const int32_t hit = PickGroupPoint(&nearest);
            if (hit >= 0) {
                RemoveKeepingOrder(Group->Points, hit);
            }
        }
        RefreshPointGroupPanel();
        if (Group->Points.Size > 0) {
            // Selects the row before the deleted point. Deleting point 3 selects row 2, and
            // deleting point 0 gives -1, which is clamped to row 0.
            const int32_t row = Clamp(nearest - 1, Group->Points.Size);
            list->SetSelectedIndex(row);
            ShowPointGroupPoint(Group->Points[row]);
        }
        list->SelectionChanged = true;
    }
    if (click && Mode(p, L"CHB_POINT_SELECT") && Group->Points.Size > 0) {
        const int32_t hit = PickGroupPoint(nullptr);
        if (hit >= 0) {
            const int32_t row = Clamp(hit, Group->Points.Size);
            list->SetSelectedIndex(row);
            ShowPointGroupPoint(Group->Points[row]);
            list->SelectionChanged = true;
        }
    }
    CComboBox* sort = p->GetComboBox(L"COM_PATHSORT");
    if (sort->SelectionChanged) {
        Group->Sort = sort->ListBox.SelectedIndex;
    }
    CEditBox* point = p->GetEditBox(L"EDB_POINT_POSITION");
    // Read after the add, delete and select steps, so it matches the points as they are now.
    const int32_t row = list->SelectedIndex;
    // The typed position is taken on Enter or when the box loses focus, not at each keystroke, and
    // the refresh then rewrites the row.
    if ((point->EnterPressed || point->FocusLost) && row >= 0 && row < Group->Points.Size) {
        Group->Points[row] = StringToFloat3(point->EditText);
        RefreshPointGroupPanel();
    }
    if (list->RightClicked && list->SelectedIndex >= 0 && list->SelectedIndex < Group->Points.Size) {
        RemoveKeepingOrder(Group->Points, list->SelectedIndex);
        RefreshPointGroupPanel();
    }
    // Comes after the steps that raise the flag, so the position box and the group's SelectedPoint
    // follow both clicks in the list and picks in the view.
    if (list->SelectionChanged && list->SelectedIndex >= 0 && list->SelectedIndex < Group->Points.Size) {
        ShowPointGroupPoint(Group->Points[list->SelectedIndex]);
        Group->SelectedPoint = list->SelectedIndex;
    }
    const qeFloat3 eye = QEngine->Camera.Position;
    for (int32_t i = 0; i < Group->Points.Size; i++) {
        const qeFloat3& v = Group->Points[i];
        // One hundredth of the distance to the eye, so the markers keep about the same size on
        // screen: 2 units at distance 200. The selected point is yellow, the others white.
        const float size = 0.01f * DistanceFloat3(eye, v);
        const qeFloat4 colour = i == list->SelectedIndex ? qeFloat4(1.0f, 1.0f, 0.0f, 1.0f) : qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
        AddDebugIcosahedron(v, size, colour, 0.0f, 1);
    }
    if (Input.Cursor.rightDown && list->SelectedIndex >= 0 && list->SelectedIndex < Group->Points.Size) {
        RefreshPointGroupPanel();
    }
}

void UpdateInfluencePanel()
{
    CMorvane_Level* level = EditedLevel();
    CGuiPanel* p = Live(EP_RANGE_PATH, Influence, level ? &level->Influences : nullptr);
    if (!p) {
        return;
    }
    CListBox* list = p->GetListBox(L"LSB_PATH_POINTS");
    // The edits in this block need at least one row. Adding stands outside it, so that an
    // influence without points can get its first one.
    if (list->RowCount > 0) {
        const int32_t row = list->SelectedIndex;
        const bool valid = row >= 0 && row < Influence->Points.Size;
        CEditBox* point = p->GetEditBox(L"EDB_POINT_POSITION");
        if (point->TextChanged && valid) {
            const qeFloat3 v = StringToFloat3(point->EditText);
            // Text changes apply as they are typed, and the position is replaced while the range
            // in w is kept.
            Influence->Points[row] = qeFloat4(v.x, v.y, v.z, Influence->Points[row].w);
        }
        CEditBox* range = p->GetEditBox(L"EDB_POINT_RANGE");
        if (range->TextChanged && valid) {
            Influence->Points[row].w = (float)wcstod(range->EditText, nullptr);
        }
        CComboBox* sort = p->GetComboBox(L"COM_PATHSORT");
        if (sort->SelectionChanged) {
            Influence->Sort = sort->ListBox.SelectedIndex;
        }
        CEditBox* name = p->GetEditBox(L"EDB_KEYNAME");
        if (name->TextChanged) {
            wChar text[64];
            FormatString(text, L"%s", name->EditText);
            Influence->SetKeyName(text);
            // Refreshing the scene list can change which influence this panel points to, so the
            // pointer is held and put back, and the steps below go on with the renamed object.
            CMVInfluence* kept = Influence;
            RefreshSceneObjectList(0);
            Influence = kept;                  // the list shows this panel again for it
        }
        if (Input.Cursor.leftPressed && Mode(p, L"CHB_POINT_DELETE")) {
            const int32_t hit = PickInfluencePoint();
            if (hit >= 0) {
                RemoveKeepingOrder(Influence->Points, hit);
                RefreshInfluencePanel();
            }
        }
        if (Input.Cursor.leftPressed && Mode(p, L"CHB_POINT_SELECT")) {
            const int32_t hit = PickInfluencePoint();
            if (hit >= 0) {
                list->SetSelectedIndex(Clamp(hit, Influence->Points.Size));
                RefreshInfluencePanel();
            }
        }
        // The selected index is read again here rather than taken from row above, because the
        // delete and select steps may have changed both points and selection.
        if (list->RightClicked && list->SelectedIndex >= 0 && list->SelectedIndex < Influence->Points.Size) {
            RemoveKeepingOrder(Influence->Points, list->SelectedIndex);
            RefreshInfluencePanel();
        }
    }
    qeFloat3 at;
    if (AddClicked(p, &at)) {
        // A new point takes its range from what the range box holds at that moment. Text without a
        // number gives 0.
        const float range = (float)wcstod(p->GetEditBox(L"EDB_POINT_RANGE")->EditText, nullptr);
        Append(Influence->Points, qeFloat4(at.x, at.y, at.z, range));
        RefreshInfluencePanel();
    }
    // A row chosen in the list is shown through a full refresh, which keeps the chosen row and
    // fills the position and range boxes from it.
    if (list->SelectionChanged) {
        RefreshInfluencePanel();
    }
}
