// The cutscene view's screen overlay (panel 1): the thirds lines shown while looking
// through the cutscene camera, and the key markers of the origin track over the 3D view;
// and the level path chooser (panel 56) that adds a path to the cutscene.
#include "PanelCutsceneTimeline.h"
#include "ShadewrightCutscene.h"
#include "ShadewrightState.h"
#include "QE_CameraController.h"
#include "QE_DebugLines.h"
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_Frustum.h"
#include "EditorMessageLine.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditorDrag.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"

#include <cmath>
#include <cwchar>
#include <vector>

namespace {

// Indices into the overlay's Button container, not pointers. Entry i stands for key i of the
// origin track while UpdateKeyMarkers runs; InitOverlayPanel fills the list and the other
// functions cope with a short or empty one.
std::vector<int32_t> MarkerButtons;           // the overlay's cloned marker buttons
bool     Dragging = false;
// Mouse position at the press, less 7 on both axes. The later comparison subtracts the same 7, so
// what is measured is plain mouse movement.
qeFloat2 DragStart;
float    DragStep = 0.0f;                      // the editor's snap step when the drag began
qeFloat3 DragKeyStart;                         // the key's position when the drag began

CGuiPanel* Overlay()
{
    return EditorPanel(EP_THIRDS);
}

// Hidden, with no press, hover or hold left over (a press held while the markers were
// hidden would otherwise click the marker when released over it later), its sprites back on
// the plain key icon, and a kind-11 button back in its first look.
void ResetMarker(CButton* button)
{
    button->ShowButton(false);
    button->ResetState();
    button->Selected = false;
    SetCutsceneKeyIcon(button, false);
    if (button->ButtonType == 11) {
        button->Highlighted = false;
    }
}

// Gives the first cell's own text, not a copy, or null when the row is out of range (-1 with no
// selection) or has no cells. Callers test for null before they use the name.
const wChar* RowText(const CListBox& list, int32_t row)
{
    if (row < 0 || row >= (int32_t)list.Rows.ElementNum() || list.Rows[(uint32_t)row]->Cells.ElementNum() == 0) {
        return nullptr;
    }
    return list.Rows[(uint32_t)row]->Cells[0]->Text;
}

// Null until the engine exists or while it has no world. The cast is unchecked: it relies on the
// engine's world being a CMorvane_World.
CMorvane_World* World()
{
    return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
}

}   // namespace

// Puts the four lines at one and two thirds of the given size: for 1920 by 1080 the upright lines
// stand near x 640 and 1280, the level ones near y 360 and 720. They are left hidden; StepOverlays
// in the timeline shows them in pilot mode.
void PlaceThirdsLines(CGuiPanel* overlay, float width, float height)
{
    struct Line {
        const wChar* Key;
        qeFloat2     Position;
        qeFloat2     Size;
    };
    const Line lines[] = {
        { L"SPR_THIRD_V0", { 0.3333f * width, 0.0f }, { 1.0f, height } },
        { L"SPR_THIRD_V1", { 0.6666f * width, 0.0f }, { 1.0f, height } },
        { L"SPR_THIRD_H0", { 0.0f, 0.3333f * height }, { width, 1.0f } },
        { L"SPR_THIRD_H1", { 0.0f, 0.6666f * height }, { width, 1.0f } },
    };
    for (const Line& line : lines) {
        CSpriteHolder* sprite = overlay->GetSpriteHolder(line.Key);
        sprite->SetVisible(false);
        sprite->SetPosition(line.Position);
        sprite->SetSize(line.Size);
        sprite->UpdatePosition(overlay->Position);
    }
}

void InitOverlayPanel()
{
    CGuiPanel* overlay = Overlay();
    if (!overlay) {
        return;
    }
    overlay->Position = qeFloat2(0.0f, 0.0f);
    overlay->UpdateControlPositions(overlay->Position);
    // The prototype stays hidden and serves just as the source of the clones.
    overlay->GetButton(L"BTN_KEYMARKER")->ShowButton(false);
    MarkerButtons.clear();
    for (int32_t i = 0; i < CUTSCENE_KEY_MARKER_COUNT; i++) {
        const int32_t index = overlay->CloneButton(L"BTN_KEYMARKER");
        // A failed clone ends the loop with a smaller pool. That is allowed, because later code
        // goes by MarkerButtons.size() and not by the constant.
        if (index < 0) {
            break;
        }
        ResetMarker(overlay->Button[(uint32_t)index]);
        MarkerButtons.push_back(index);
    }
    PlaceThirdsLines(overlay, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight);
    overlay->RebuildDrawList();
}

// Forgets the indices without touching a button, so it does not need the panel to exist.
// InitOverlayPanel has to run again before markers can show.
void ReleaseOverlayMarkerList()
{
    MarkerButtons.clear();
    Dragging = false;
}

// Also ends a running drag, so that markers shown again later do not go on moving the key.
void HideKeyMarkers()
{
    CGuiPanel* overlay = Overlay();
    if (!overlay) {
        return;
    }
    for (int32_t index : MarkerButtons) {
        ResetMarker(overlay->Button[(uint32_t)index]);
    }
    Dragging = false;
}

/*
================
UpdateKeyMarkers

The origin track's keys of the current sequence, projected with the view: a key in front
of the camera shows its marker there; a click selects the key and starts a drag that moves
it in the plane through the key facing the camera.
================
*/
void UpdateKeyMarkers(const qeMatrix& viewProjection)
{
    CGuiPanel* overlay = Overlay();
    CCutscene* c = EditedCutscene();
    // An early return leaves the markers as they are. With no sequences StepOverlays calls
    // SetCutsceneCameraPreview(false), which hides them.
    if (!overlay || c->Sequences.ElementNum() == 0 || c->SequenceIndex < 0 ||
        c->SequenceIndex >= (int32_t)c->Sequences.ElementNum()) {
        return;
    }
    CCutsceneSequence* s = c->Sequences[(uint32_t)c->SequenceIndex];
    const float w = (float)QEngine->BackBufferWidth;
    const float h = (float)QEngine->BackBufferHeight;
    size_t used = 0;
    // The counter also advances for keys behind the camera, so marker i and key i stay paired.
    // Keys beyond the pool's size get no marker.
    for (int32_t k = 0; k < s->Position.Keys.Size && used < MarkerButtons.size(); k++, used++) {
        CButton* marker = overlay->Button[(uint32_t)MarkerButtons[used]];
        const qeFloat3& p = s->Position.Keys[k].value;
        const qeFloat4 clip = Vector4Transform(qeFloat4(p.x, p.y, p.z, 1.0f), viewProjection);
        // Set before the depth test, so a marker hidden by that test also carries the id of its
        // key. The 0 is the origin position track.
        marker->UserValue = MakeCutsceneKeyId(c->SequenceIndex, 0, k);
        // At or behind the camera plane the division by w would fail or mirror the point onto the
        // screen, so the marker is hidden instead.
        if (clip.w <= 0.0f) {
            marker->ShowButton(false);
            continue;
        }
        // Maps clip space to pixels, with y turned over because screen y grows downwards. In a
        // 1920 by 1080 view, x/w and y/w of 0.5 give sx = 0.75 * 1920 = 1440 and sy = 0.25 * 1080
        // = 270.
        const float sx = (clip.x / clip.w * 0.5f + 0.5f) * w;
        const float sy = (0.5f - clip.y / clip.w * 0.5f) * h;
        // The shift of 6 places the button's corner up and left of the projected point. The
        // panel's own position comes off because the button is placed relative to the panel.
        marker->SetPosition(qeFloat2(sx - 6.0f - overlay->Position.x, sy - 6.0f - overlay->Position.y));
        marker->RefreshScreenPosition(overlay->Position);
        marker->ShowButton(true);
        marker->Selected = IsSelectedKey(marker->UserValue) || marker->Clicked;
        SetCutsceneKeyIcon(marker, marker->Selected);
    }
    for (size_t i = used; i < MarkerButtons.size(); i++) {
        ResetMarker(overlay->Button[(uint32_t)MarkerButtons[i]]);
    }
    // During playback the markers still follow the view, but nothing can be selected or dragged.
    if (GetCameraController()->isCutscenePlaying()) {
        return;
    }
    const qeFloat2 mouse = GetGuiMousePosition();
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    // Only a mouse that has left the press point gets in here, so a plain click does not shift the
    // key. The release is looked for in here too: after a click without movement the drag ends at
    // the next movement.
    if (Dragging && (std::fabs(mouse.x - 7.0f - DragStart.x) > 0.01f || std::fabs(mouse.y - 7.0f - DragStart.y) > 0.01f)) {
        if (!Input.Cursor.leftDown) {
            // The selection is shared with the timeline, so the track and the key index are
            // checked again before the key is written.
            Dragging = false;
        } else if (sel.Track == 0 && sel.Key >= 0 && sel.Key < s->Position.Keys.Size) {
            // The drag plane: through the key, facing the camera; the mouse ray meets it.
            const CCamera& camera = QEngine->Camera;
            qeMatrix inverse;
            InvertMatrix(inverse, viewProjection);
            // The reverse of the pixel mapping above: pixel (1440, 270) in a 1920 by 1080 view
            // gives (0.5, 0.5). Depths 0 and 1 then give the two ends of the mouse ray.
            const float nx = mouse.x / w * 2.0f - 1.0f;
            const float ny = 1.0f - mouse.y / h * 2.0f;
            const qeFloat4 nearPoint = Vector4Transform(qeFloat4(nx, ny, 0.0f, 1.0f), inverse);
            const qeFloat4 farPoint = Vector4Transform(qeFloat4(nx, ny, 1.0f, 1.0f), inverse);
            if (nearPoint.w != 0.0f && farPoint.w != 0.0f) {
                const qeFloat3 a(nearPoint.x / nearPoint.w, nearPoint.y / nearPoint.w, nearPoint.z / nearPoint.w);
                const qeFloat3 b(farPoint.x / farPoint.w, farPoint.y / farPoint.w, farPoint.z / farPoint.w);
                qeFloat3 hit;
                // The plane passes through the key's present value and has the view direction as
                // its normal, so without snapping the key keeps its depth from the camera while it
                // follows the mouse.
                IntersectLinePlane(hit, s->Position.Keys[sel.Key].value, camera.ViewDirection, a, b);
                // A ray parallel to the plane has no usable meeting point. The key then keeps its
                // last position instead of taking an infinite or undefined one.
                if (std::isfinite(hit.x) && std::isfinite(hit.y) && std::isfinite(hit.z)) {
                    // A step of 0.0001 or less means free movement. Otherwise each axis is snapped
                    // separately, with the key's position from the start of the drag as the
                    // reference.
                    if (DragStep > 0.0001f) {
                        SnapToGrid(DragKeyStart.x, hit.x, DragStep);
                        SnapToGrid(DragKeyStart.y, hit.y, DragStep);
                        SnapToGrid(DragKeyStart.z, hit.z, DragStep);
                    }
                    s->Position.Keys[sel.Key].value = hit;
                    RefreshKeyBox(false);
                }
            }
        }
    }
    // Comes after the drag step, so a press seen now first moves the key in a later frame. The
    // break lets one marker win where several overlap.
    for (size_t i = 0; i < used; i++) {
        CButton* marker = overlay->Button[(uint32_t)MarkerButtons[i]];
        if (marker->Visible && marker->Pressed && !Dragging) {
            DragStart = qeFloat2(mouse.x - 7.0f, mouse.y - 7.0f);
            Dragging = true;
            // Pressing the key that is already selected applies the key box first, before the
            // RefreshKeyBox below fills the box again from the key.
            if (IsSelectedKey(marker->UserValue)) {
                ApplyKeyBox();
            }
            SplitCutsceneKeyId(marker->UserValue, &sel.Sequence, &sel.Track, &sel.Key);
            // Read once per drag, so a changed snap setting takes effect with the next drag.
            DragStep = GetSnapStep();          // 0.1, 1 or 10 by the editor's setting
            if (sel.Key >= 0 && sel.Key < s->Position.Keys.Size) {
                DragKeyStart = s->Position.Keys[sel.Key].value;
            }
            RefreshKeyBox(false);
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------
// The paths panel
// ---------------------------------------------------------------------------------------

void RefreshAddPathButton()
{
    CGuiPanel* paths = EditorPanel(EP_SHIP_PATHS);
    CGuiPanel* timeline = EditorPanel(EP_CUTSCENE_TIMELINE);
    if (!paths || !timeline) {
        return;
    }
    CButton* add = paths->GetButton(L"BTN_ADD_PATH_TO_SHIP");
    const CListBox* list = paths->GetListBox(L"LSB_PATHS");
    const wChar* chosen = RowText(*list, list->SelectedIndex);
    // With no row chosen there is nothing to add, and the search below would have no name to
    // compare.
    add->Disabled = chosen == nullptr;
    if (!chosen) {
        return;
    }
    const CListBox* used = timeline->GetListBox(L"LSB_PATH_LIST");
    // A path already in the cutscene's list cannot be added twice. The comparison is by exact
    // name, upper and lower case included, against the rows of the timeline panel.
    for (int32_t row = 0; row < used->RowCount; row++) {
        const wChar* name = RowText(*used, row);
        if (name && wcscmp(name, chosen) == 0) {
            add->Disabled = true;
        }
    }
}

// Refills the list from the world at each call, so it shows the paths that exist now. Without a
// world the list stays empty and the add button is disabled.
void ShowPathsPanel()
{
    CGuiPanel* paths = EditorPanel(EP_SHIP_PATHS);
    if (!paths) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_SHIP_PATHS);
        return;
    }
    ShowPanel(EP_SHIP_PATHS);
    CListBox* list = paths->GetListBox(L"LSB_PATHS");
    list->SetPosition(qeFloat2(3.0f, 24.0f));
    // The list starts at y 24, so the button lies 20 below its lower edge: a list 160 high puts
    // the button at y 204.
    paths->GetButton(L"BTN_ADD_PATH_TO_SHIP")->SetPosition(qeFloat2(30.0f, list->Size.y + 44.0f));
    list->Clear();
    if (CMorvane_World* world = World()) {
        for (uint32_t i = 0; i < world->PathList.ElementNum(); i++) {
            list->AddRow(world->PathList[i]->KeyName);
        }
    }
    RefreshAddPathButton();
    PlaceEditorPanel(paths, 278.0f, 248.0f);
}

void UpdatePathsPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    // The chooser is panel 56, so the container needs at least 57 entries before that panel may be
    // asked for.
    if (!panels || panels->ElementNum() < 57 || !IsPanelVisible(EP_SHIP_PATHS)) {
        return;
    }
    CGuiPanel* paths = EditorPanel(EP_SHIP_PATHS);
    CListBox* list = paths->GetListBox(L"LSB_PATHS");
    if (list->SelectionChanged) {
        RefreshAddPathButton();
    }
    CButton* add = paths->GetButton(L"BTN_ADD_PATH_TO_SHIP");
    if (!add->Clicked || add->Disabled) {
        return;
    }
    const wChar* name = RowText(*list, list->SelectedIndex);
    if (!name) {
        return;
    }
    // StepPaths finds a path entry by its row number in this list, so the row and the entry below
    // are both appended at the end to keep the two in step.
    EditorPanel(EP_CUTSCENE_TIMELINE)->GetListBox(L"LSB_PATH_LIST")->AddRow(name);
    CMorvane_World* world = World();
    if (CMVPath* path = world ? world->GetPathByKeyName(name) : nullptr) {
        CCutscene* c = EditedCutscene();
        CMVCutscenePath* entry = c->AddCutscenePath(path);
        // Sort -1 is the "Global" row of the sequence box, where the row is Sort + 1. Start 0 and
        // the full duration make the path cover the whole cutscene until edited.
        entry->Sort = -1;
        entry->Speed = 1.0f;
        entry->StartTime = 0.0f;
        entry->Duration = c->Duration;
    }
    HidePanel(EP_SHIP_PATHS);
}

// ---------------------------------------------------------------------------------------
// The camera path preview
// ---------------------------------------------------------------------------------------

/*
================
DrawCutsceneCameraPath

The origin and camera points of the whole cutscene in 100 steps, as one-frame debug lines:
the origin path in its own colour while the camera stands off it. The time and sequence
that were current are put back afterwards.
================
*/
float DrawCutsceneCameraPath(CCutscene* c)
{
    if (!c || c->Sequences.ElementNum() == 0) {
        return c ? c->Duration : 0.0f;
    }
    const qeFloat4 originColour(0.745f, 0.764f, 0.819f, 1.0f);
    const qeFloat4 cameraColour(0.411f, 0.517f, 0.819f, 1.0f);
    // Sampling runs the real cutscene object through its whole length, so its place must be noted
    // before the clock is set to 0.
    const float rememberedTime = c->SequenceTime;
    const int32_t rememberedSequence = c->SequenceIndex;
    c->Clock = 0.0f;
    UpdateCutscene(c, 0.0f);
    qeFloat3 o = c->RawPosition, p = c->CameraPosition;
    auto apart = [](const qeFloat3& a, const qeFloat3& b) {
        const qeFloat3 d = b - a;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > 0.1f;
    };
    bool separated = apart(o, p);
    const float step = c->Duration / 100.0f;
    // The start point and 99 steps make 100 points, the last one a step before the end: a duration
    // of 20 gives steps of 0.2 and a last point at 19.8.
    for (int i = 0; i < 99; i++) {
        UpdateCutscene(c, step);
        const qeFloat3 o2 = c->RawPosition, p2 = c->CameraPosition;
        const bool separated2 = apart(o2, p2);
        // If origin and camera are apart at either end of the segment, both lines are drawn, so
        // the second line starts and ends without a gap. Otherwise one line stands for both.
        if (separated || separated2) {
            AddDebugLine(o, o2, originColour, 0.0f, true);
            AddDebugLine(p, p2, cameraColour, 0.0f, true);
        } else {
            AddDebugLine(o, o2, cameraColour, 0.0f, true);
        }
        o = o2;
        p = p2;
        separated = separated2;
    }
    // First goes to the start of the old sequence, so that SequenceLength below belongs to that
    // sequence and not to the last one sampled.
    if (rememberedSequence >= 0 && rememberedSequence < (int32_t)c->Sequences.ElementNum()) {
        c->Clock = c->Sequences[(uint32_t)rememberedSequence]->Timestamp;
        UpdateCutscene(c, 0.0f);
        float t = rememberedTime;
        const float held = c->SequenceLength - CUTSCENE_END_STEP;
        // Keeps the time within 0 and just short of the sequence's end, so the clock does not land
        // in the next sequence. A sequence shorter than the end step gives 0.
        t = t < 0.0f ? 0.0f : (t > held ? (held > 0.0f ? held : 0.0f) : t);
        c->Clock = c->Sequences[(uint32_t)rememberedSequence]->Timestamp + t;
        UpdateCutscene(c, 0.0f);
    }
    return c->Duration;
}

// ---------------------------------------------------------------------------------------
// The camera model
// ---------------------------------------------------------------------------------------

namespace {

// Owned here: created by CreateCutsceneCameraModel and deleted by ReleaseCutsceneCameraModel. Null
// means no model, and the preview then runs without it.
QEActor* CameraModel = nullptr;
bool     CameraModelShown = false;
const int CAMERA_MODEL_SHOW_MODE = 2;

}   // namespace

QEActor* CutsceneCameraModel()
{
    return CameraModel;
}

bool IsCutsceneCameraModelShown()
{
    return CameraModel && CameraModelShown;
}

// May be called repeatedly: an existing model is kept and counts as success. On a read failure the
// half-built actor is freed and CameraModel stays null, so a later call can try again.
bool CreateCutsceneCameraModel()
{
    if (CameraModel) {
        return true;
    }
    QEActor* actor = new QEActor();
    actor->Assembly = new QE_Assembly();
    if (QE_Assembly::LoadModelEntity(actor->Assembly, CUTSCENE_CAMERA_MODEL_PATH, false, 0) != 0) {
        LogMessage(L"Error! The cutscene camera model could not be read <%s>", CUTSCENE_CAMERA_MODEL_PATH);
        actor->ReleaseAssembly();
        delete actor;
        return false;
    }
    // Starts hidden, to agree with CameraModelShown = false; the first update shows it.
    actor->Assembly->ShowAssembly(false, CAMERA_MODEL_SHOW_MODE);
    CameraModel = actor;
    CameraModelShown = false;
    return true;
}

void ReleaseCutsceneCameraModel()
{
    if (!CameraModel) {
        return;
    }
    CameraModel->ReleaseAssembly();
    delete CameraModel;
    CameraModel = nullptr;
    CameraModelShown = false;
}

/*
================
UpdateCutsceneCameraModel

The model stands at the cutscene camera's point of the current time; a box marks the
origin while the camera stands more than a unit off it. The model takes the camera's
orientation only while its point lies in the view.
================
*/
void UpdateCutsceneCameraModel(CCutscene* c, const Frustum& view)
{
    if (!CameraModel || !c) {
        return;
    }
    if (!CameraModelShown) {
        CameraModel->Assembly->ShowAssembly(true, CAMERA_MODEL_SHOW_MODE);
        CameraModelShown = true;
    }
    // A step of 0 recomputes the pose at the current clock without advancing it.
    UpdateCutscene(c, 0.0f);
    const qeFloat3 o = c->RawPosition;
    const qeFloat3 p = c->CameraPosition;
    const qeFloat3 d = p - o;
    // An offset of (0.6, 0.8, 0.5) has length 1.118 and gets the box; at exactly 1 there is none.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > 1.0f) {
        AddDebugBox(o, qeFloat3(0.2f, 0.2f, 0.2f), qeFloat4(0.819f, 0.49f, 0.49f, 1.0f), 0.0f);
    }
    CameraModel->SetPosition(p);
    CameraModel->Assembly->SetPosition(p);
    // Outside the view the model keeps its last orientation, while its position is still updated
    // above.
    if (IsPointInFrustum(view, p)) {
        CameraModel->SetRotationFromQuaternion(c->Orientation);
    }
    const float dt = QEngine ? QEngine->FrameDelta : 0.0f;
    CameraModel->UpdateActor(QEngine ? QEngine->Camera.Position : p);
    QE_Assembly::UpdateAssembly(CameraModel->Assembly, dt, true, nullptr);
}

void HideCutsceneCameraModel()
{
    if (!CameraModel || !CameraModelShown) {
        return;
    }
    CameraModel->Assembly->ShowAssembly(false, CAMERA_MODEL_SHOW_MODE);
    CameraModelShown = false;
}

// Called each frame by the timeline. When on, it needs the engine, and the path is drawn before
// the model because drawing runs the cutscene's clock and puts it back; the model then reads the
// restored pose.
void SetCutsceneCameraPreview(bool on)
{
    if (!on) {
        HideKeyMarkers();
        HideCutsceneCameraModel();
        return;
    }
    const qeMatrix& viewProjection = QEngine->Camera.ViewProjection;
    Frustum view = {};
    BuildFrustumFromMatrix(&view, viewProjection);
    UpdateKeyMarkers(viewProjection);
    DrawCutsceneCameraPath(EditedCutscene());
    if (CameraModel) {
        UpdateCutsceneCameraModel(EditedCutscene(), view);
    }
}
