#include "QE_EditorOverlays.h"
#include "QE_EditorUpdate.h"
#include "PanelStandIns.h"
#include "ShadewrightState.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"

#include <cwchar>

static const qeFloat4 RED(1.0f, 0.0f, 0.0f, 1.0f);
static const qeFloat4 GREEN(0.0f, 1.0f, 0.0f, 1.0f);
static const qeFloat4 BLUE(0.0f, 0.0f, 1.0f, 1.0f);
static const qeFloat3 WORLD_AXES[3] = { qeFloat3(1, 0, 0), qeFloat3(0, 1, 0), qeFloat3(0, 0, 1) };

qeFloat4 GridLineColour(int32_t i)
{
    if (i == 0) {
        return qeFloat4(1.0f, 1.0f, 1.0f, 0.8f);
    }
    if (i % 10 == 0) {
        return qeFloat4(0.0f, 1.0f, 0.0f, 0.8f);
    }
    return qeFloat4(0.0f, 0.6f, 0.0f, 0.25f);
}

std::vector<OverlayLine> BuildGridLines()
{
    std::vector<OverlayLine> lines;
    for (int32_t i = -EDITOR_GRID_X_LINES; i <= EDITOR_GRID_X_LINES; i++) {
        const float x = EDITOR_GRID_SPACING * (float)i;
        lines.push_back({ qeFloat3(x, 0.0f, 20000.0f), qeFloat3(x, 0.0f, -20000.0f), GridLineColour(i) });
    }
    for (int32_t i = -EDITOR_GRID_Z_LINES; i <= EDITOR_GRID_Z_LINES; i++) {
        const float z = EDITOR_GRID_SPACING * (float)i;
        lines.push_back({ qeFloat3(40000.0f, 0.0f, z), qeFloat3(-40000.0f, 0.0f, z), GridLineColour(i) });
    }
    return lines;
}

void AppendAxes(std::vector<OverlayLine>* lines, const qeFloat3& at, const qeFloat3 axes[3], float length)
{
    const qeFloat4 colours[3] = { RED, GREEN, BLUE };
    for (int a = 0; a < 3; a++) {
        lines->push_back({ at, at + NormalizeFloat3(axes[a]) * length, colours[a] });
    }
}

/*
================
CatmullRomPoint

The uniform Catmull-Rom weights: the curve passes through P1 at t = 0 and P2 at t = 1.
================
*/
qeFloat3 CatmullRomPoint(const qeFloat3& p0, const qeFloat3& p1, const qeFloat3& p2, const qeFloat3& p3, float t)
{
    const float t2 = t * t, t3 = t2 * t;
    const float w0 = (-t + 2.0f * t2 - t3) * 0.5f;
    const float w1 = (2.0f - 5.0f * t2 + 3.0f * t3) * 0.5f;
    const float w2 = (t + 4.0f * t2 - 3.0f * t3) * 0.5f;
    const float w3 = (t3 - t2) * 0.5f;
    return p0 * w0 + p1 * w1 + p2 * w2 + p3 * w3;
}

// Point j of the path with the end neighbours mirrored: P(-1) = 2 P(0) - P(1), P(n) = 2 P(n-1) - P(n-2).
static qeFloat3 MirroredPoint(const std::vector<qeFloat3>& p, int32_t j)
{
    const int32_t n = (int32_t)p.size();
    if (j < 0) {
        return p[0] * 2.0f - p[1];
    }
    if (j >= n) {
        return p[(size_t)n - 1] * 2.0f - p[(size_t)n - 2];
    }
    return p[(size_t)j];
}

std::vector<OverlayLine> BuildPathLines(const std::vector<qeFloat3>& points, int32_t splineType, const qeFloat4& colour,
                                        const std::function<bool(const qeFloat3&)>& inView)
{
    std::vector<OverlayLine> lines;
    const int32_t n = (int32_t)points.size();
    const bool    curve = splineType == PATH_SPLINE_CURVE && n > 2;
    const bool    straight = splineType == PATH_SPLINE_STRAIGHT || n <= 2;
    if (!curve && !straight) {
        return lines;
    }
    for (int32_t j = 0; j + 1 < n; j++) {
        const qeFloat3& a = points[(size_t)j];
        const qeFloat3& b = points[(size_t)j + 1];
        if (!inView(a) && !inView(b)) {
            continue;
        }
        if (!curve) {
            lines.push_back({ a, b, colour });
            continue;
        }
        const qeFloat3 p0 = MirroredPoint(points, j - 1), p3 = MirroredPoint(points, j + 2);
        qeFloat3       from = a;
        for (int32_t s = 1; s <= PATH_CURVE_STEPS; s++) {
            const qeFloat3 to = CatmullRomPoint(p0, a, b, p3, (float)s / (float)PATH_CURVE_STEPS);
            lines.push_back({ from, to, colour });
            from = to;
        }
    }
    return lines;
}

void QueueOverlayLines(const std::vector<OverlayLine>& lines)
{
    for (const OverlayLine& line : lines) {
        AddDebugLine(line.Start, line.End, line.Colour, 0.0f, false);
    }
}

// A control of the panel by key without the look-up's miss line (asked every frame).
template <typename T> static T* FindControl(CContainer<T>& list, const wChar* key)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] && wcscmp(list[i]->KeyName, key) == 0) {
            return list[i];
        }
    }
    return nullptr;
}

bool IsViewOptionOn(const wChar* key, bool byDefault)
{
    CGuiPanel* view = EditorPanel(EP_VIEW);
    CCheckBox* box = view ? FindControl(view->CheckBox, key) : nullptr;
    return box ? box->Checked : byDefault;
}

// The selected level object's axes: at the selected point of a shown path panel (length 10),
// then at the object (length 20).
static void AppendLevelObjectAxes(std::vector<OverlayLine>* lines)
{
    QEActor* object = GetEditorState().SelectedLevelObject;
    if (!object) {
        return;
    }
    if (object->GetActorType() == KIND_PATH && IsEditorPanelVisible(EP_PATH)) {
        CMVPath*   path = static_cast<CMVPath*>(object);
        CGuiPanel* panel = EditorPanel(EP_PATH);
        CListBox*     list = FindControl(panel->ListBox, L"LSB_PATH_POINTS");
        const int32_t point = list ? list->SelectedIndex : -1;
        if (point >= 0 && (uint32_t)point < path->PointCount()) {
            AppendAxes(lines, path->Point((uint32_t)point) + path->Position, WORLD_AXES, EDITOR_SELECTION_AXIS_LENGTH);
        }
    }
    AppendAxes(lines, QEActor::GetPosition(object), WORLD_AXES, EDITOR_OBJECT_AXIS_LENGTH);
}

void DrawEditorGridAndAxes()
{
    if (IsViewOptionOn(L"CHB_SHOW_GRID", true)) {
        QueueOverlayLines(BuildGridLines());
    }
    if (!IsViewOptionOn(L"CHB_SHOW_COORD", true)) {
        return;
    }
    std::vector<OverlayLine> lines;
    AppendAxes(&lines, qeFloat3(0.0f, 0.0f, 0.0f), WORLD_AXES, EDITOR_WORLD_AXIS_LENGTH);
    AppendLevelObjectAxes(&lines);
    QueueOverlayLines(lines);
}

/*
================
UpdatePathDisplay

The edited level is the world's first; every shown path draws its lines in its colour,
offset by the world origin, cut to the spans with an end in the view.
================
*/
void UpdatePathDisplay()
{
    if (!IsViewOptionOn(L"CHB_SHOW_PATH", true) || GameGlobal.World.Levels.ElementNum() == 0) {
        return;
    }
    CMorvane_Level* level = GameGlobal.World.Levels[0];
    const Frustum&  frustum = GetEditorState().ViewFrustum;
    const qeFloat3  origin = QEngine->WorldOriginOffset;
    auto            inView = [&](const qeFloat3& p) { return IsPointInFrustum(frustum, p); };
    for (uint32_t i = 0; level && i < level->GetPathCount(); i++) {
        CMVPath* path = level->GetPathAt(i);
        if (!path || !path->IsVisible()) {
            continue;
        }
        std::vector<qeFloat3> points;
        for (uint32_t j = 0; j < path->PointCount(); j++) {
            points.push_back(path->Point(j) + path->Position + origin);
        }
        QueueOverlayLines(BuildPathLines(points, path->RenderSort, path->RenderColor, inView));
    }
}
