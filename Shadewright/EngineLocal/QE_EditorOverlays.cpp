/*
 * Turns editor state into visual aids: grid, axes, path lines, bone lines, path point sprites and
 * translucent spheres. The Build functions compute lists of lines or markers from their arguments,
 * while the Draw, Update and Show functions read the editor state and view options and pass those
 * lists on. Lines leave through QueueOverlayLines. Sprites and spheres are instead pooled objects
 * that persist between calls, so each update reuses them from the first and hides the ones left
 * over.
 */
#include "QE_EditorOverlays.h"
#include "PanelViewOptions.h"
#include "QE_EditorUpdate.h"
#include "PanelStandIns.h"
#include "PanelUniversalField.h"
#include "ShadewrightState.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "Morvane_UniversalField.h"
#include "Morvane_Nebula.h"
#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "Morvane_LevelObjects.h"
#include "QE_StaticMeshList.h"
#include "QE_Animation.h"
#include "QE_AnimationSystem.h"
#include "QE_Ambient.h"
#include "QE_BeamEmiter.h"
#include "QE_LightEmitter.h"
#include "QE_ParticleEmiter.h"
#include "PanelAmbient.h"
#include "PanelAssemblyParts.h"

#include <cstring>

#include <algorithm>
#include "QE_Camera.h"
#include "QE_GUI_Controls.h"

#include <cwchar>

static const qeFloat4 RED(1.0f, 0.0f, 0.0f, 1.0f);
static const qeFloat4 GREEN(0.0f, 1.0f, 0.0f, 1.0f);
static const qeFloat4 BLUE(0.0f, 0.0f, 1.0f, 1.0f);
// Besides the axis crosses, these directions shape the light cross and stand in for collapsed rows
// of an instance matrix.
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

// Gives 2N + 1 lines in each direction, centred on the origin in the plane y = 0. The line ends
// are fixed numbers, so a change to the spacing or to the line counts does not move them; the two
// must be kept in step by hand.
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
        // Normalising first makes the drawn length independent of any scale in the axes passed in.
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
    // The four weights add up to 1 for every t, so moving all four points moves the curve by the
    // same amount. At t = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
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
    // Needs at least two points, which BuildPathLines ensures by calling it only for curves of
    // more than two. The mirrored neighbour makes the curve leave the first point along the first
    // span and arrive at the last point along the last span.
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
    // Two points make a straight line whatever the spline type, since there is no bend to show.
    // With three or more points, a type that is neither curve nor straight yields no lines at all.
    const bool    curve = splineType == PATH_SPLINE_CURVE && n > 2;
    const bool    straight = splineType == PATH_SPLINE_STRAIGHT || n <= 2;
    if (!curve && !straight) {
        return lines;
    }
    // Written as j + 1 < n so that an empty or single-point path makes no span.
    for (int32_t j = 0; j + 1 < n; j++) {
        const qeFloat3& a = points[(size_t)j];
        const qeFloat3& b = points[(size_t)j + 1];
        // The test uses the span's end points only, so a curved span is kept or dropped whole,
        // with none of its steps tested separately.
        if (!inView(a) && !inView(b)) {
            continue;
        }
        if (!curve) {
            lines.push_back({ a, b, colour });
            continue;
        }
        // For j from 0 to n - 2 the neighbours run from -1 to n, which are exactly the two outside
        // indices MirroredPoint fills in.
        const qeFloat3 p0 = MirroredPoint(points, j - 1), p3 = MirroredPoint(points, j + 2);
        qeFloat3       from = a;
        // Starts at 1 because the span's start is already in from. The last step has t = 1 and
        // lands on b, so neighbouring spans join without a gap.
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
    return ViewOptionSwitch(key, byDefault);
}

// The selected level object's axes: at the selected point of a shown path panel (length 10),
// then at the object (length 20).
static void AppendLevelObjectAxes(std::vector<OverlayLine>* lines)
{
    QEActor* object = GetEditorState().SelectedLevelObject;
    if (!object) {
        return;
    }
    // The kind test is what makes the cast to CMVPath valid, so it has to stay in front of it.
    if (object->GetActorType() == KIND_PATH && IsEditorPanelVisible(EP_PATH)) {
        CMVPath*   path = static_cast<CMVPath*>(object);
        CGuiPanel* panel = EditorPanel(EP_PATH);
        CListBox*     list = FindControl(panel->ListBox, L"LSB_PATH_POINTS");
        const int32_t point = list ? list->SelectedIndex : -1;
        // The sign is checked before the cast to unsigned, and the upper bound guards against a
        // list selection that no longer fits the path's points.
        if (point >= 0 && (uint32_t)point < path->PointCount()) {
            // Path points are stored relative to the path's position, so the two are added to get
            // the world place.
            AppendAxes(lines, path->Point((uint32_t)point) + path->Position, WORLD_AXES, EDITOR_SELECTION_AXIS_LENGTH);
        }
    }
    AppendAxes(lines, QEActor::GetPosition(object), WORLD_AXES, EDITOR_OBJECT_AXIS_LENGTH);
}

// The selected mesh instance's axes (length 10) from its position along the normalised rows
// of its world matrix (the world axes while the matrix is still empty).
static void AppendMeshInstanceAxes(std::vector<OverlayLine>* lines)
{
    const uint32_t id = GetEditorState().SelectedMeshInstance;
    // 0xFFFFFFFF stands for no selected instance and is not looked up.
    const MeshInstance* instance = id == 0xFFFFFFFFu ? nullptr : GetMeshInstance(id);
    if (!instance) {
        return;
    }
    const qeMatrix& w = instance->World;
    qeFloat3 axes[3];
    for (int r = 0; r < 3; r++) {
        axes[r] = qeFloat3(w.m[r][0], w.m[r][1], w.m[r][2]);
        // A row of near-zero length has no direction to normalise, so the world axis of the same
        // index replaces it. Each row is judged separately, so one collapsed axis leaves the other
        // two as they are.
        if (LengthFloat3(axes[r]) < 1e-6f) {
            axes[r] = WORLD_AXES[r];
        }
    }
    const qeFloat3 at(instance->State.WorldPosition[0], instance->State.WorldPosition[1], instance->State.WorldPosition[2]);
    AppendAxes(lines, at, axes, EDITOR_SELECTION_AXIS_LENGTH);
}

// The two view options act separately: the grid can be on with the axes off and the reverse. The
// second one covers the world axes, the mesh instance's axes and the level object's axes together.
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
    AppendMeshInstanceAxes(&lines);
    AppendLevelObjectAxes(&lines);
    QueueOverlayLines(lines);
}

// Samples the light's curves at its relative age: with 2 elapsed of a lifetime of 8, t is 0.25. A
// lifetime of zero or less samples at 0 and avoids the division. The range pointer is optional,
// and a light without radius points reports a range of 0.
qeFloat3 LightEmitterWorldPosition(const CLightEmitter& light, float* range)
{
    CLightEmitter& l = const_cast<CLightEmitter&>(light);   // the curves' look-up is not const
    const float t = l.Lifetime > 0.0f ? l.ElapsedTime / l.Lifetime : 0.0f;
    qeFloat4 p(l.Position.x, l.Position.y, l.Position.z, 1.0f);
    // The curve value is an offset added before the parent matrix is applied, so it turns and
    // scales with the parent.
    if (l.PositionGraph.GetPointNum() > 0) {
        const qeFloat3 curve = l.PositionGraph.GetValue(t);
        p = qeFloat4(p.x + curve.x, p.y + curve.y, p.z + curve.z, 1.0f);
    }
    if (l.ParentMatrix) {
        // The w of 1 lets the parent's translation take part in the transform.
        p = Vector4Transform(p, *l.ParentMatrix);
    }
    if (range) {
        *range = l.RadiusGraph.GetPointNum() > 0 ? l.RadiusGraph.GetValue(t) : 0.0f;
    }
    return qeFloat3(p.x, p.y, p.z);
}

std::vector<OverlayLine> BuildLightCrossLines(const qeFloat3& at)
{
    const qeFloat4 yellow(1.0f, 1.0f, 0.0f, 1.0f);
    // Each line runs half the length to either side, so its full extent is
    // EDITOR_LIGHT_CROSS_LENGTH.
    const float    h = EDITOR_LIGHT_CROSS_LENGTH * 0.5f;
    std::vector<OverlayLine> lines;
    for (const qeFloat3& axis : WORLD_AXES) {
        lines.push_back({ at - axis * h, at + axis * h, yellow });
    }
    return lines;
}

void DrawSelectionAxesAndMarker()
{
    const EditorState& state = GetEditorState();
    CLightEmitter*     light = SelectedAssemblyLight();
    std::vector<OverlayLine> lines;
    // A selected mesh instance suppresses these axes; DrawEditorGridAndAxes draws that instance's
    // own. Otherwise exactly one source is used, in the order particle emitter, beam, light, and a
    // beam gets axes at both ends.
    if (IsViewOptionOn(L"CHB_SHOW_COORD", true) && state.SelectedMeshInstance == 0xFFFFFFFFu) {
        if (const CParticleEmiter* emitter = static_cast<const CParticleEmiter*>(state.CurrentParticleEmitter)) {
            AppendAxes(&lines, emitter->Position, WORLD_AXES, EDITOR_SELECTION_AXIS_LENGTH);
        } else if (const CBeamEntity* beam = static_cast<const CBeamEntity*>(state.CurrentBeam)) {
            AppendAxes(&lines, beam->PositionStart, WORLD_AXES, EDITOR_SELECTION_AXIS_LENGTH);
            AppendAxes(&lines, beam->PositionEnd, WORLD_AXES, EDITOR_SELECTION_AXIS_LENGTH);
        } else if (light) {
            AppendAxes(&lines, LightEmitterWorldPosition(*light, nullptr), WORLD_AXES, EDITOR_SELECTION_AXIS_LENGTH);
        }
    }
    // Depends neither on the coordinate option nor on the mesh selection, so the light's cross and
    // range shape can appear when its axes do not.
    if (light && IsViewOptionOn(L"CHB_SHOW_SELECTION", true)) {
        float          range = 0.0f;
        const qeFloat3 at = LightEmitterWorldPosition(*light, &range);
        const std::vector<OverlayLine> cross = BuildLightCrossLines(at);
        lines.insert(lines.end(), cross.begin(), cross.end());
        AddDebugIcosahedron(at, range, qeFloat4(1.0f, 1.0f, 0.0f, 1.0f), 0.0f, 0);
    }
    QueueOverlayLines(lines);
}

// Keeps the direction from the eye to the sun but fixes the distance at SUN_MARKER_DISTANCE. With
// the eye at the origin and the sun at (0, 0, 500), the factor is SUN_MARKER_DISTANCE / 500 and
// the result is (0, 0, SUN_MARKER_DISTANCE).
qeFloat3 SunMarkerPosition(const qeFloat3& eye, const qeFloat3& sun)
{
    const qeFloat3 d = sun - eye;
    const float    length = LengthFloat3(d);
    // Written as a negated comparison so that a NaN length also returns the eye, as does a sun
    // exactly at the eye.
    if (!(length > 0.0f)) {
        return eye;
    }
    return eye + d * (SUN_MARKER_DISTANCE / length);
}

void UpdateSunMarker()
{
    const qeAmbient* ambient = AmbientOfEditor();
    const uint32_t   id = GetEditorState().SunMarkerInstance;
    MeshInstance*    marker = id == 0xFFFFFFFFu ? nullptr : GetMeshInstance(id);
    if (!ambient || ambient->Suns.ElementNum() == 0 || !marker) {
        return;
    }
    const qeFloat3 sun = QEActor::GetPosition(ambient->Suns[0]);
    const qeFloat3 at = SunMarkerPosition(QEngine->Camera.Position, sun);
    marker->State.Visible = 1;
    const float position[3] = { at.x, at.y, at.z };
    memcpy(marker->State.WorldPosition, position, sizeof(position));
    memset(marker->State.Rotation, 0, sizeof(marker->State.Rotation));
    for (float& s : marker->State.Scale) {
        s = SUN_MARKER_SCALE;
    }
    // The shader receives the sun's actual position, while the instance itself stands at the
    // shortened distance.
    const float parameter[4] = { sun.x, sun.y, sun.z, 1.0f };
    memcpy(marker->State.ShaderVectors[0], parameter, sizeof(parameter));
}

// The list only grows: entries are reused from the first on every update, and a new clone is added
// when an update needs more than any before it.
static std::vector<int32_t> PathMarkers;       // sprite holder indices of panel 0

void HidePathMarkers()
{
    CGuiPanel* overlay = EditorPanel(EP_SCENE_OVERLAY);
    for (int32_t index : PathMarkers) {
        // The stored indices are checked against the overlay's present holders before use. Hiding
        // moves the sprite to PATH_MARKER_HIDDEN and leaves its visible flag alone.
        if (overlay && index >= 0 && (uint32_t)index < overlay->SpriteHolder.ElementNum()) {
            CSpriteHolder* marker = overlay->SpriteHolder[(uint32_t)index];
            marker->SetPosition(qeFloat2(PATH_MARKER_HIDDEN, PATH_MARKER_HIDDEN));
            marker->UpdatePosition(overlay->Position);
        }
    }
}

// The next marker, made from the overlay's first sprite holder when all are in use.
static CSpriteHolder* PathMarker(CGuiPanel* overlay, size_t used)
{
    // used counts the markers already handed out in this update, so it doubles as the next index
    // into PathMarkers. A clone is made only when it reaches the end of the list; null means there
    // is no holder to clone or the clone failed.
    if (used >= PathMarkers.size()) {
        if (overlay->SpriteHolder.ElementNum() == 0) {
            return nullptr;
        }
        const int32_t index = overlay->CloneSpriteHolderByIndex(0);
        if (index < 0) {
            return nullptr;
        }
        overlay->ControlsHeld = true;          // clones made in code: no reload from the file
        PathMarkers.push_back(index);
    }
    return overlay->SpriteHolder[(uint32_t)PathMarkers[used]];
}

// The point of the path selected in the path panel's list, -1 when none.
static int32_t SelectedPathPoint(const CMVPath* path)
{
    // Only the path that is the selected level object can have a selected point, since the panel's
    // list is read for that one alone.
    if (GetEditorState().SelectedLevelObject != path || !IsEditorPanelVisible(EP_PATH)) {
        return -1;
    }
    CListBox* list = FindControl(EditorPanel(EP_PATH)->ListBox, L"LSB_PATH_POINTS");
    return list ? list->SelectedIndex : -1;
}

// Puts one sprite on each path point in view and returns how many were placed. Markers are shared
// by all shown paths, and a failure to get another one ends the update with the count so far.
int32_t UpdatePathMarkers(CMorvane_Level* level, const CCamera& camera, float width, float height,
                          const Frustum& frustum)
{
    // Hiding everything first clears the markers that this update will not reach; the ones reused
    // below get a new position anyway.
    HidePathMarkers();
    CGuiPanel* overlay = EditorPanel(EP_SCENE_OVERLAY);
    if (!overlay || !level) {
        return 0;
    }
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, width, height, 0.0f, 1.0f };
    // The points are passed already offset by their path's position, so the projection needs no
    // further world transform.
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    size_t used = 0;
    for (uint32_t i = 0; i < level->GetPathCount(); i++) {
        CMVPath* path = level->GetPathAt(i);
        if (!path || !path->IsVisible()) {
            continue;
        }
        const qeFloat4 c = path->RenderColor;
        const int32_t  selected = SelectedPathPoint(path);
        for (uint32_t j = 0; j < path->PointCount(); j++) {
            const qeFloat3 p = path->Point(j) + path->Position;
            // Tested before projecting, because a point behind the camera would still give screen
            // coordinates. A skipped point uses up no marker.
            if (!IsPointInFrustum(frustum, p)) {
                continue;
            }
            CSpriteHolder* marker = PathMarker(overlay, used);
            if (!marker) {
                return (int32_t)used;
            }
            used++;
            const qeFloat2 s = ProjectPointToScreen(p, viewport, camera.Projection, camera.View, identity);
            // Moves the sprite back by half its size so that its centre, not its corner, sits on
            // the point.
            marker->SetPosition(qeFloat2(s.x - PATH_MARKER_HALF, s.y - PATH_MARKER_HALF));
            marker->UpdatePosition(overlay->Position);
            marker->SetVisible(true);
            // Points that are not selected get half the colour with the same alpha: (1, 0.8, 0.2,
            // 1) is shown as (0.5, 0.4, 0.1, 1).
            marker->SetColor((int32_t)j == selected ? c : qeFloat4(c.x * 0.5f, c.y * 0.5f, c.z * 0.5f, c.w));
        }
    }
    return (int32_t)used;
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
    if (!IsViewOptionOn(L"CHB_SHOW_PATH", true)) {
        // The sprites persist between calls, so switching the option off has to hide them; merely
        // not updating would leave them on screen.
        HidePathMarkers();
        return;
    }
    if (GameGlobal.World.Levels.ElementNum() == 0) {
        return;
    }
    CMorvane_Level* level = GameGlobal.World.Levels[0];
    const Frustum&  frustum = GetEditorState().ViewFrustum;
    UpdatePathMarkers(level, QEngine->Camera, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, frustum);
    const qeFloat3  origin = QEngine->WorldOriginOffset;
    auto            inView = [&](const qeFloat3& p) { return IsPointInFrustum(frustum, p); };
    // The level pointer is tested in the loop condition because the first entry may be null;
    // UpdatePathMarkers makes the same test for itself.
    for (uint32_t i = 0; level && i < level->GetPathCount(); i++) {
        CMVPath* path = level->GetPathAt(i);
        if (!path || !path->IsVisible()) {
            continue;
        }
        std::vector<qeFloat3> points;
        for (uint32_t j = 0; j < path->PointCount(); j++) {
            points.push_back(path->Point(j) + path->Position + origin);
        }
        // RenderSort carries the spline type here: BuildPathLines compares it with the PATH_SPLINE
        // values.
        QueueOverlayLines(BuildPathLines(points, path->RenderSort, path->RenderColor, inView));
    }
}

// Pulls distant markers toward the eye along their line of sight and shrinks them in proportion,
// so they keep their apparent size. Up to nearDistance nothing moves; from there to twice
// nearDistance the new distance runs linearly to farDistance, and beyond that it stays at
// farDistance. With 1000 and 1500, a marker at 1500 moves to 1250 and its scale is multiplied by
// 1250 / 1500, about 0.83.
BlobMarker ApplyBlobDistanceRule(const qeFloat3& eye, const BlobMarker& marker, float nearDistance, float farDistance)
{
    BlobMarker     m = marker;
    const qeFloat3 offset = marker.Position - eye;
    const float    d = LengthFloat3(offset);
    // The second test switches the rule off for a nearDistance of zero or less, and it also keeps
    // zero out of both divisions below.
    if (d > nearDistance && nearDistance > 0.0f) {
        const float a = d > 2.0f * nearDistance ? farDistance
                                                : nearDistance + (farDistance - nearDistance) * (d - nearDistance) / nearDistance;
        m.Position = eye + offset * (a / d);
        m.Scale = marker.Scale * a / d;
    }
    // The fade uses the true distance d, not the shortened one, and works on the scale, not the
    // alpha. It reaches 0 at BLOB_FADE_START + BLOB_FADE_LENGTH, and the max keeps the scale from
    // turning negative beyond that.
    if (d > BLOB_FADE_START) {
        m.Scale *= std::max(0.0f, 1.0f - (d - BLOB_FADE_START) / BLOB_FADE_LENGTH);
    }
    return m;
}

std::vector<BlobMarker> BuildTriggerMarkers(const std::vector<const CMVTrigger*>& triggers, const QEActor* selected,
                                            const qeFloat3& eye, float nearDistance, float farDistance)
{
    std::vector<BlobMarker> markers;
    for (const CMVTrigger* t : triggers) {
        // With the common factor 0.8, a selected trigger gets 0.728 of its colour and alpha 0.392,
        // any other 0.56 and 0.28.
        const float    k = t == selected ? 0.91f : 0.7f;
        const float    alpha = t == selected ? 0.49f : 0.35f;
        const qeFloat4 colour(t->Color.x * k * 0.8f, t->Color.y * k * 0.8f, t->Color.z * k * 0.8f, alpha * 0.8f);
        // Each trigger yields two spheres around the same centre, one for each radius; the scale
        // passed on is the diameter.
        for (float radius : { t->Radius, t->ExitRadius }) {
            markers.push_back(ApplyBlobDistanceRule(eye, BlobMarker{ t->Position, 2.0f * radius, colour }, nearDistance,
                                                    farDistance));
        }
    }
    return markers;
}

std::vector<BlobMarker> BuildFieldMarkers(const std::vector<const CZQRUniversalField*>& fields,
                                          const CZQRUniversalField* selectedField, int32_t selectedBlob,
                                          const qeFloat3& eye, float nearDistance, float farDistance)
{
    std::vector<BlobMarker> markers;
    for (const CZQRUniversalField* f : fields) {
        const qeFloat3 c = f->EditorColor;
        for (uint32_t i = 0; i < f->Sectors.ElementNum(); i++) {
            const FieldSector* blob = f->Sectors[i];
            // Both the field and the index must match, because blob indices repeat from field to
            // field. A selectedBlob of -1 matches none.
            const bool     chosen = f == selectedField && (int32_t)i == selectedBlob;
            const qeFloat4 colour = chosen ? qeFloat4(c.x * 1.5f, c.y * 1.5f, c.z * 1.5f, 1.0f) : qeFloat4(c.x, c.y, c.z, 0.3f);
            markers.push_back(ApplyBlobDistanceRule(eye, BlobMarker{ f->Position + blob->LocalCentre, 2.0f * blob->Radius, colour },
                                                    nearDistance, farDistance));
        }
        // Exclusion spheres have one fixed colour, so they stand apart from the field's own blobs,
        // and the selection does not affect them.
        for (uint32_t i = 0; i < f->ExclusionSpheres.ElementNum(); i++) {
            const FieldExclusionSphere* sphere = f->ExclusionSpheres[i];
            markers.push_back(ApplyBlobDistanceRule(eye, BlobMarker{ f->Position + sphere->Position, 2.0f * sphere->Radius,
                                                                     qeFloat4(1.0f, 0.0f, 0.5f, 0.3f) },
                                                    nearDistance, farDistance));
        }
    }
    return markers;
}

std::vector<BlobMarker> BuildNebulaMarkers(const std::vector<const CMVNebula*>& nebulae, const qeFloat3& eye,
                                           float nearDistance, float farDistance)
{
    std::vector<BlobMarker> markers;
    for (const CMVNebula* n : nebulae) {
        const qeFloat4 colour(n->BlobColour.x, n->BlobColour.y, n->BlobColour.z, 0.3f);
        for (uint32_t i = 0; i < n->Blobs.ElementNum(); i++) {
            const NebulaBlob* blob = n->Blobs[i];
            // Blob coordinates are relative to the nebula's position, so they follow when the
            // nebula is moved.
            const qeFloat3    centre = n->Position + qeFloat3(blob->x, blob->y, blob->z);
            markers.push_back(ApplyBlobDistanceRule(eye, BlobMarker{ centre, 2.0f * blob->size, colour }, nearDistance,
                                                    farDistance));
        }
    }
    return markers;
}

// Does not go through ApplyBlobDistanceRule, so this marker is neither pulled toward the eye nor
// faded with distance.
BlobMarker SelectedFieldMarker(const CZQRUniversalField* field, const qeFloat3& originOffset)
{
    return BlobMarker{ field->Position + originOffset, field->BoundingRadius, qeFloat4(0.3f, 1.0f, 0.3f, 0.6f) };
}

// The marker mesh's instance k, added when the mesh has fewer.
static MeshInstance* MarkerInstance(QE_Mesh* mesh, int32_t slot, uint32_t k)
{
    while (mesh->MeshInstances.ElementNum() <= k) {
        // A failed add must leave the loop, since the instance count would not rise and the
        // condition would stay true forever.
        if (AddMeshInstance(slot) == 0xFFFFFFFFu) {
            return nullptr;
        }
    }
    return mesh->MeshInstances[k];
}

// Assigns marker k to instance k of the sphere mesh and hides all instances after the last one
// used. One call therefore has to carry every marker of the update: a second call would overwrite
// the first one's instances.
static void ShowMarkers(const std::vector<BlobMarker>& markers)
{
    const uint32_t id = GetEditorState().NebulaSphereModel;
    if (id == 0xFFFFFFFFu || !IsMeshReady(id)) {
        return;
    }
    // The stored id and the slot are different numbers: the readiness test takes the id, while the
    // mesh look-up and AddMeshInstance take the slot.
    const int32_t slot = (int32_t)GetMeshIdSlot(id);
    QE_Mesh*      mesh = GetMeshById(slot);
    uint32_t      k = 0;
    for (; mesh && k < markers.size(); k++) {
        MeshInstance* instance = MarkerInstance(mesh, slot, k);
        if (!instance) {
            // k stays at the first marker without an instance, so the hiding loop below continues
            // from the right place.
            break;
        }
        const BlobMarker& m = markers[k];
        MeshInstanceState& st = instance->State;
        st.WorldPosition[0] = m.Position.x;
        st.WorldPosition[1] = m.Position.y;
        st.WorldPosition[2] = m.Position.z;
        st.Scale[0] = st.Scale[1] = st.Scale[2] = m.Scale;
        st.Color[0] = m.Colour.x;
        st.Color[1] = m.Colour.y;
        st.Color[2] = m.Colour.z;
        st.Color[3] = m.Colour.w;
        // The mesh draw takes an instance's world matrix as it stands and colours it by its
        // tint (the sphere material is white): both follow the marker, and the marker is in
        // view by its own rule.
        MatrixScaling(instance->World, m.Scale, m.Scale, m.Scale);
        // Row 3 holds the translation and is filled in after the scaling matrix has been written.
        instance->World.m[3][0] = m.Position.x;
        instance->World.m[3][1] = m.Position.y;
        instance->World.m[3][2] = m.Position.z;
        st.Tint[0] = m.Colour.x;
        st.Tint[1] = m.Colour.y;
        st.Tint[2] = m.Colour.z;
        st.Tint[3] = m.Colour.w;
        st.InView = 1;
        st.Visible = 1;
    }
    // Continues with k from the loop above. Surplus instances are kept and only made invisible,
    // ready for a later update with more markers.
    for (; mesh && k < mesh->MeshInstances.ElementNum(); k++) {
        if (MeshInstance* instance = mesh->MeshInstances[k]) {
            instance->State.Visible = 0;
        }
    }
}

void HideBlobMarkers()
{
    // With an empty list the fill loop does nothing and every instance of the sphere mesh is
    // hidden.
    ShowMarkers({});
}

// Gathers field, nebula, selected field and trigger markers into one list and hands it over in a
// single ShowMarkers call. That call is made even when the list is empty, which is how spheres of
// the previous update disappear once their option is switched off.
void UpdateBlobMarkers()
{
    std::vector<BlobMarker> markers;
    const EditorState&  editor = GetEditorState();
    int32_t             selectedBlob = -1;
    CZQRUniversalField* selectedField = SelectedFieldInPanel(&selectedBlob);
    const uint32_t      sphereModel = editor.NebulaSphereModel;
    if (IsViewOptionOn(L"CHB_SHOW_ASTEROIDS_SPHERE", false) && sphereModel != 0xFFFFFFFFu && IsMeshReady(sphereModel)) {
        std::vector<const CZQRUniversalField*> fields;
        CMorvane_World& world = GameGlobal.World;
        for (uint32_t l = 0; l < world.Levels.ElementNum(); l++) {
            const CMorvane_Level* level = world.Levels[l];
            // A null or disabled level ends the inner loop at once, so none of its fields is
            // collected.
            for (uint32_t i = 0; level && level->Enabled && i < level->UniversalFields.ElementNum(); i++) {
                const CZQRUniversalField* f = level->UniversalFields[i];
                if (f && f->IsVisible()) {
                    fields.push_back(f);
                }
            }
        }
        markers = BuildFieldMarkers(fields, selectedField, selectedBlob, QEngine->Camera.Position, editor.BlobDistanceNear,
                                    editor.BlobDistanceFar);
        std::vector<const CMVNebula*> nebulae;
        for (uint32_t i = 0; i < world.Nebulae.ElementNum(); i++) {
            const QEActor* actor = world.Nebulae[i];
            // The list holds general actors, so the kind is checked before the cast; any other
            // kind becomes null and is skipped below.
            const CMVNebula* n = actor && actor->Kind == KIND_NEBULA ? static_cast<const CMVNebula*>(actor) : nullptr;
            if (n && n->Level && n->Level->Enabled && n->IsVisible()) {
                nebulae.push_back(n);
            }
        }
        const std::vector<BlobMarker> clouds =
            BuildNebulaMarkers(nebulae, QEngine->Camera.Position, editor.BlobDistanceNear, editor.BlobDistanceFar);
        markers.insert(markers.end(), clouds.begin(), clouds.end());
    }
    // Outside the option test above, so the selected field keeps its marker when the other field
    // spheres are switched off.
    if (selectedField) {
        markers.push_back(SelectedFieldMarker(selectedField, QEngine->WorldOriginOffset));
    }
    if (IsViewOptionOn(L"CHB_SHOW_ALLTRIGGER", true)) {
        std::vector<const CMVTrigger*> triggers;
        CMorvane_World& world = GameGlobal.World;
        std::vector<OverlayLine> axes;
        for (uint32_t i = 0; i < world.TriggerList.ElementNum(); i++) {
            const CMVTrigger* t = world.TriggerList[i];
            if (t && t->IsVisible()) {
                triggers.push_back(t);
                // The axes are as long as the trigger's Radius and stay at its true position, even
                // when the distance rule moves its sphere toward the eye.
                AppendAxes(&axes, t->Position, WORLD_AXES, t->Radius);
            }
        }
        QueueOverlayLines(axes);
        const EditorState& state = GetEditorState();
        const std::vector<BlobMarker> spheres = BuildTriggerMarkers(triggers, state.SelectedLevelObject, QEngine->Camera.Position,
                                                                    state.BlobDistanceNear, state.BlobDistanceFar);
        markers.insert(markers.end(), spheres.begin(), spheres.end());
    }
    ShowMarkers(markers);
}

// Draws one line from each bone's parent to the bone, taking positions from row 3 of the matrices.
// The shorter of the two lists sets the number of bones.
std::vector<OverlayLine> BuildBoneLines(const std::vector<qeMatrix>& boneWorld, const std::vector<int32_t>& parents,
                                        int32_t selected)
{
    std::vector<OverlayLine> lines;
    auto at = [&](size_t i) { return qeFloat3(boneWorld[i].m[3][0], boneWorld[i].m[3][1], boneWorld[i].m[3][2]); };
    for (size_t i = 0; i < boneWorld.size() && i < parents.size(); i++) {
        // A missing or out-of-range parent falls back to bone 0. Bone 0 as a root thus gives a
        // line of zero length, and any further root is joined to bone 0.
        const int32_t parent = parents[i] < 0 || (size_t)parents[i] >= boneWorld.size() ? 0 : parents[i];
        const qeFloat4 colour = (int32_t)i == selected ? qeFloat4(0.0f, 1.0f, 0.0f, 2.0f) : qeFloat4(1.0f, 1.0f, 1.0f, 2.0f);
        lines.push_back({ at((size_t)parent), at(i), colour });
    }
    return lines;
}

void ShowBonesThisFrame()
{
    const uint32_t id = GetEditorState().SelectedMeshInstance;
    if (id == 0xFFFFFFFFu) {
        return;
    }
    QE_Mesh* mesh = GetMeshChecked(id, "EngineLocal\\QE_Update", __LINE__, "ShowBonesThisFrame");
    MeshInstance* instance = mesh && IsMeshReady(id) ? GetMeshInstance(id) : nullptr;
    // A null mesh leaves the instance null as well, so the first test keeps the second from using
    // a null mesh.
    if (!instance || mesh->Animations.GetBoneCount() <= 0) {
        return;
    }
    const int32_t         count = mesh->Animations.GetBoneCount();
    std::vector<qeMatrix> world((size_t)count);
    std::vector<int32_t>  parents((size_t)count);
    for (int32_t i = 0; i < count; i++) {
        const SkeletonBone& bone = mesh->Animations.Bones[i];
        qeMatrix current;
        // A bone without an animated transform takes its bind matrix, so the skeleton is still
        // drawn when no animation supplies one.
        if (!GetAnimationBoneTransform(instance, i, &current)) {
            memcpy(&current, bone.BindMatrix, sizeof(current));
        }
        // The bone's matrix comes first and the instance's world matrix second, which carries the
        // bone from the mesh's space into the world.
        MatrixMultiply(world[(size_t)i], current, instance->World);
        parents[(size_t)i] = bone.ParentId;
    }
    QueueOverlayLines(BuildBoneLines(world, parents, SelectedSkinOfAnimationPanel()));
}
