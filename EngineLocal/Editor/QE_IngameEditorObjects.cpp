// The in-game editor's object placement and selection.

#include "QE_IngameEditorObjects.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorTerrain.h"
#include "QE_IngameEditorEmitters.h"
#include "QE_IngameEditorPaths.h"
#include "QE_IngameEditorTriggers.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_World.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Path.h"
#include "Morvane_Terrain.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexBufferIntersect.h"

#include <windows.h>
#include <cmath>
#include <cstdlib>
#include <cwchar>

// Turns a frame's mouse and key input into placing, picking, dragging and deleting objects of the
// active level. UpdateEditorPlacementAndSelection chooses the branch: placement while a row is
// armed and GuiMouseFree is set, selection otherwise. Both branches work out what lies under the
// cursor, change the level or the selection, and then bring the panels and the object list into
// step. They share InGameEditor, whose two armed rows hold -1 for none and whose SelectedObject is
// a plain pointer, so it has to be cleared once its object is deleted.
const wChar* const EDITOR_SCENERY_KEY_NAME = L"SCE_TEST";

namespace {

// Picks test a segment, not an endless ray: t = 0 is the camera and t = 1 is 6000 units away, so t
// = 0.01 lies 60 units out.
const float   PICK_SEGMENT_LENGTH = 6000.0f;
// Start value of the nearest-hit searches. It has to stay above every distance a pick can give, or
// a valid first hit would lose the comparison.
const float   NO_HIT_DISTANCE = 1000000.0f;
const float   EMITTER_PICK_RADIUS = 1.0f;
// Half the side of the square around a projected path point, in back buffer pixels.
const float   PATH_POINT_PICK_PIXELS = 16.0f;
// A full turn in radians divided by 1000. Roll 250 gives about 1.5708, a quarter turn, and the
// highest roll, 999, gives about 6.277, just short of a full turn.
const float   YAW_PER_ROLL = 0.006283186f;
const int32_t NAME_BUFFER = 64;
const int32_t SCENERY_TEMPLATE_COLUMN = 1;
const int32_t SCENERY_PICK_COLUMN = 9;
const int     SCAN_DELETE = 0xD3;                // the Delete key's scan code

// Right presses remembered by the placement and by the selection.
qeFloat2 PlacementRightPress;
qeFloat2 SelectionRightPress;

CMorvane_World* GameWorld()
{
    return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
}

// Null when there is no engine, no world or no active level, so each caller tests the result
// before using it.
CMorvane_Level* ActiveLevel()
{
    CMorvane_World* world = GameWorld();
    return world ? world->GetActiveLevel() : nullptr;
}

// NaN makes every distance comparison false and would end up in an object's position, so points
// are tested here before anything is placed.
bool IsFinitePoint(const qeFloat3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// A right release counts as a click only when the cursor is still within the slop of the press on
// both axes; a right drag therefore neither disarms nor deselects.
bool IsRightClick(const qeFloat2& press)
{
    const qeFloat2 now = Input.Cursor.renderPos;
    return std::fabs(now.x - press.x) < EDITOR_RIGHT_CLICK_SLOP && std::fabs(now.y - press.y) < EDITOR_RIGHT_CLICK_SLOP;
}

qeFloat3 MousePickDirection()
{
    const CCamera& camera = QEngine->Camera;
    // The viewport spans the whole back buffer, so the cursor position has to be in back buffer
    // pixels too.
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    return NormalizeFloat3(GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, viewport,
                                               camera.Projection, camera.View));
}

// Only scenery with a loaded assembly carries a highlight; null and the other kinds pass through
// untouched.
void HighlightOff(QEActor* object)
{
    if (object && object->GetActorType() == KIND_SCENERY && object->Assembly) {
        object->Assembly->SetHighlight(0);
    }
}

void Deselect()
{
    // The highlight goes first, while SelectedObject still tells which object carries it.
    HighlightOff(InGameEditor.SelectedObject);
    InGameEditor.SelectedObject = nullptr;
}

void NameObject(QEActor* object, const wChar* format, uint32_t number)
{
    wChar name[NAME_BUFFER];
    _snwprintf(name, NAME_BUFFER, format, (int)number);
    // _snwprintf writes no terminator when the text fills the buffer, so the last character is set
    // by hand.
    name[NAME_BUFFER - 1] = 0;
    object->SetKeyName(name);
}

template <typename T>
int32_t IndexInList(const CContainer<T>& list, const QEActor* object)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == object) {
            return (int32_t)i;
        }
    }
    // SetObjectListSelectedRow is also given -1 where the selection is dropped, so an object that
    // is not found selects no row.
    return -1;
}

QEActor* PlaceSoundEmitter(CMorvane_Level* level, const qeFloat3& point)
{
    CMVSoundEmitter* emitter = new CMVSoundEmitter;
    level->AddSoundEmitter(emitter);
    // The emitter is already in the level here, so the count includes it: the first one becomes
    // SoundEmitter1.
    NameObject(emitter, L"SoundEmitter%d", level->GetSoundEmitterCount());
    emitter->Position = point;
    SetSelectedObject(emitter);
    FillObjectList(EDITOR_OBJECT_LIST_GAMEPLAY);
    ShowSoundEmitterPanel();
    HideObjectPropertiesPanel();
    HideTriggerPanel();
    HideEditorPathParam();
    return emitter;
}

// Takes no ground point: the path starts with a reset spline and keeps the position its
// constructor gave it.
QEActor* PlacePath(CMorvane_Level* level)
{
    CMVPath* path = new CMVPath;
    path->Spline.Reset();
    // Named before it is added, so the count leaves it out: the first path becomes Path0, unlike
    // emitters and triggers, which start at 1.
    NameObject(path, L"Path%d", level->GetPathCount());
    level->AddPath(path);
    SetSelectedObject(path);
    FillObjectList(EDITOR_OBJECT_LIST_GAMEPLAY);
    ShowEditorPathParam();
    HideObjectPropertiesPanel();
    HideSoundEmitterPanel();
    HideTriggerPanel();
    return path;
}

QEActor* PlaceTrigger(CMorvane_Level* level, const qeFloat3& point)
{
    CMVTrigger* trigger = new CMVTrigger;
    NameObject(trigger, L"Trigger%d", level->GetTriggerCount() + 1);   // the count once it is added
    level->AddTrigger(trigger);
    trigger->Position = point;
    trigger->SetRadius(EDITOR_TRIGGER_RADIUS);
    trigger->ExitRadius = EDITOR_TRIGGER_EXIT_RADIUS;
    SetSelectedObject(trigger);
    FillObjectList(EDITOR_OBJECT_LIST_GAMEPLAY);
    ShowTriggerPanel();
    HideEditorPathParam();
    HideObjectPropertiesPanel();
    HideSoundEmitterPanel();
    return trigger;
}

QEActor* PlaceScenery(CMorvane_Level* level, int32_t row, const qeFloat3& point, float yaw)
{
    wChar key[SCENERY_MODEL_FILE];
    // The table text goes in as an argument, not as the format, so a percent sign in it is copied
    // instead of being read as a conversion.
    _snwprintf(key, SCENERY_MODEL_FILE, L"%s", QueryFieldString(SCENERY_TABLE, row, SCENERY_TEMPLATE_COLUMN));
    key[SCENERY_MODEL_FILE - 1] = 0;
    CMVScenery* scenery = new CMVScenery;
    level->AddScenery(scenery);
    if (!scenery->CreateScenery(key, point, qeFloat3(0.0f, yaw, 0.0f), EDITOR_SCENERY_KEY_NAME)) {
        LogMessage(L"Error! AddScenery <%s>", key);
        return nullptr;
    }
    scenery->LoadSceneryAssembly();
    SetSelectedObject(scenery);
    ShowObjectPropertiesPanel();
    HideSoundEmitterPanel();
    FillObjectList(EDITOR_OBJECT_LIST_SCENERY);
    // The row is set after the list has been refilled, and is the object's index in
    // level->Scenery.
    SetObjectListSelectedRow(IndexInList(level->Scenery, scenery));
    return scenery;
}

} // namespace

bool PickTerrainVisibleChunks(qeFloat3* point, TerrainChunk** chunk)
{
    // The chunk under the ground-plane point and its neighbours first (the height brush's
    // pick): ground raised near a chunk's edge can stand in view while the low box of its
    // chunk, which the view test takes, does not; then every chunk in view.
    bool hit = false;
    if (!PickTerrainPoint(point, chunk, &hit)) {
        return false;
    }
    CMorvane_Terrain* terrain = GetTerrain();
    qeFloat3 start, end;
    GetTerrainMouseRay(&start, &end);
    const AABB box(qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(64.0f, 8.0f, 64.0f));
    // Only a real mesh hit from the first pick competes. With a hit at distance 40, a chunk
    // crossed at 55 is ignored and one at 25 replaces it; without a hit, the first crossing found
    // wins.
    float nearest = hit ? LengthFloat3(*point - start) : NO_HIT_DISTANCE;
    for (uint32_t r = 0; r < terrain->Rows.ElementNum(); r++) {
        const CContainer<TerrainChunk>& row = *terrain->Rows[r];
        for (uint32_t c = 0; c < row.ElementNum(); c++) {
            TerrainChunk* k = row[c];
            if (!IsBoxInFrustum(GameGlobal.CameraFrustum, k->Centre + qeFloat3(0.0f, 6.0f, 0.0f), box)) {
                continue;
            }
            qeFloat3 crossing;
            if (!RayTestTerrainChunkMesh(terrain, k->Column, k->Row, start, end, &crossing)) {
                continue;
            }
            const float distance = LengthFloat3(crossing - start);
            if (distance < nearest) {
                nearest = distance;
                *point = crossing;
                *chunk = k;
            }
        }
    }
    // True even when no chunk mesh was crossed; point and chunk then stay as PickTerrainPoint left
    // them.
    return true;
}

bool GetEditorPlacementPoint(qeFloat3* point)
{
    // Starts at null so that a pick which reports success but names no chunk is refused below.
    TerrainChunk* chunk = nullptr;
    bool picked = false;
    if (GameGlobal.PlaceHeightMode == 1) {
        picked = PickTerrainUnderMouse(point, &chunk);
    } else {
        picked = PickTerrainVisibleChunks(point, &chunk);
    }
    return picked && chunk && IsFinitePoint(*point);
}

// A scenery row of 0 or more wins over the gameplay row. Both refusals come before anything is
// created, so a missing level or a non-finite point leaves the level unchanged. A gameplay row
// outside the three cases gives null without a log line.
QEActor* PlaceEditorObject(CMorvane_Level* level, int32_t sceneryRow, int32_t gameplayRow, const qeFloat3& point,
                           float yaw)
{
    if (!level) {
        LogMessage(L"Error! PlaceEditorObject: no active level, nothing placed");
        return nullptr;
    }
    if (!IsFinitePoint(point)) {
        LogMessage(L"Error! PlaceEditorObject: the point (%f, %f, %f) is not finite, nothing placed", (double)point.x,
                   (double)point.y, (double)point.z);
        return nullptr;
    }
    if (sceneryRow >= 0) {
        return PlaceScenery(level, sceneryRow, point, yaw);
    }
    switch (gameplayRow) {
    case EDITOR_PLACE_SOUND_EMITTER:
        return PlaceSoundEmitter(level, point);
    case EDITOR_PLACE_PATH:
        return PlacePath(level);
    case EDITOR_PLACE_TRIGGER:
        return PlaceTrigger(level, point);
    default:
        return nullptr;
    }
}

// Runs while a row is armed. A right click disarms both rows and leaves the selection alone; a
// left press places the object. The row is then disarmed, unless left Shift is held to place
// another.
void UpdateEditorPlacement()
{
    if (Input.Cursor.rightPressed) {
        PlacementRightPress = Input.Cursor.renderPos;
    }
    if (Input.Cursor.rightReleased && IsRightClick(PlacementRightPress)) {
        InGameEditor.PlaceSceneryRow = -1;
        InGameEditor.PlaceGameplayRow = -1;
        return;
    }
    if (!Input.Cursor.leftPressed) {
        return;
    }
    qeFloat3 point;
    const bool over = GetEditorPlacementPoint(&point);
    const float yaw = GameGlobal.RandomYawOnPlace ? (float)(rand() % 1000) * YAW_PER_ROLL : 0.0f;
    // Must run before the new object is selected, because it needs the old pointer to switch the
    // highlight off. It also runs on a miss, so a press beside the ground still drops the
    // selection.
    Deselect();
    // A miss returns before the rows are touched, so the object stays armed for the next press.
    if (!over) {
        LogMessage(L"Warning! UpdateEditorPlacement: no ground under the mouse, nothing placed");
        return;
    }
    const bool again = IsKeyDown(VK_LSHIFT);
    const int32_t sceneryRow = InGameEditor.PlaceSceneryRow;
    if (sceneryRow < 0) {
        PlaceEditorObject(ActiveLevel(), -1, InGameEditor.PlaceGameplayRow, point, yaw);
        if (again) {
            // Re-arms from the catalogue's current row, which is why the catalogue selection is
            // cleared only in the other branch.
            InGameEditor.PlaceGameplayRow = GetObjectCatalogueRow();
        } else {
            InGameEditor.PlaceGameplayRow = -1;
            ClearCatalogueSelection();
        }
        return;
    }
    InGameEditor.PlaceSceneryRow = -1;
    PlaceEditorObject(ActiveLevel(), sceneryRow, -1, point, yaw);
    if (again) {
        InGameEditor.PlaceSceneryRow = GetObjectCatalogueRow();
    } else {
        ClearCatalogueSelection();
    }
}

// Finds scenery in two steps: a cheap sphere test discards most objects, then a ray against the
// mesh confirms the rest. When nothing is hit the current selection stays as it is.
void PickScenery(const qeFloat3& start, const qeFloat3& end)
{
    CMorvane_Level* level = ActiveLevel();
    if (!level) {
        return;
    }
    CMVScenery* best = nullptr;
    float nearest = NO_HIT_DISTANCE;
    for (uint32_t i = 0; i < level->GetSceneryCount(); i++) {
        CMVScenery* scenery = level->GetSceneryAt(i);
        QE_Assembly* assembly = scenery->Assembly;
        // Objects without an assembly have no mesh to test, and scenery marked WaterPlane in the
        // table cannot be picked by a click.
        if (!assembly || CompareWchar(QueryFieldString(SCENERY_TABLE, scenery->ModelId, SCENERY_PICK_COLUMN), L"WaterPlane")) {
            continue;
        }
        float t1 = 0.0f, t2 = 0.0f;
        // Both crossings below 0 put the sphere behind the camera, both above 1 put it past the
        // segment's end. With t1 = -0.001 and t2 = 0.002 the camera is inside the sphere, and the
        // object is still tested.
        if (!IntersectLineSphere(start, end, scenery->Position, 0.5f * assembly->FrustumRadius, &t1, &t2) ||
            (t1 < 0.0f && t2 < 0.0f) || (t1 > 1.0f && t2 > 1.0f)) {
            continue;
        }
        qeFloat3 hit = end;
        if (!QE_Assembly::RayCastAssemblyMesh(assembly, start, end, hit)) {
            continue;
        }
        // Distance is measured to the object's position, not to the point hit: an object centred
        // 50 units away beats one centred 80 away, even if the latter's surface is closer along
        // the ray.
        const float distance = LengthFloat3(start - scenery->Position);
        if (distance < nearest) {
            nearest = distance;
            best = scenery;
        }
    }
    if (!best) {
        return;
    }
    HighlightOff(InGameEditor.SelectedObject);
    FillObjectList(EDITOR_OBJECT_LIST_SCENERY);
    SetSelectedObject(best);
    ShowObjectPropertiesPanel();
    HideSoundEmitterPanel();
    HideEditorPathParam();
    SetObjectListSelectedRow(IndexInList(level->Scenery, best));
}

// Emitters are picked by a fixed sphere around their position, with no mesh test. As this runs
// after PickScenery, an emitter on the segment takes the selection even from nearer scenery.
void PickSoundEmitter(const qeFloat3& start, const qeFloat3& end)
{
    CMorvane_Level* level = ActiveLevel();
    if (!level) {
        return;
    }
    CMVSoundEmitter* best = nullptr;
    float nearest = NO_HIT_DISTANCE;
    for (uint32_t i = 0; i < level->GetSoundEmitterCount(); i++) {
        CMVSoundEmitter* emitter = level->GetSoundEmitterAt(i);
        float t1 = 0.0f, t2 = 0.0f;
        if (!IntersectLineSphere(start, end, emitter->Position, EMITTER_PICK_RADIUS, &t1, &t2) ||
            (t1 < 0.0f && t2 < 0.0f) || (t1 > 1.0f && t2 > 1.0f)) {
            continue;
        }
        const float distance = LengthFloat3(start - emitter->Position);
        if (distance < nearest) {
            nearest = distance;
            best = emitter;
        }
    }
    if (!best) {
        return;
    }
    HighlightOff(InGameEditor.SelectedObject);
    FillObjectList(EDITOR_OBJECT_LIST_GAMEPLAY);
    InGameEditor.SelectedObject = best;
    ShowSoundEmitterPanel();
    HideObjectPropertiesPanel();
    HideEditorPathParam();
    HideTriggerPanel();
    SetObjectListSelectedRow(IndexInList(level->SoundEmitters, best));
}

// Works in screen space and takes the first matching point in path and point order, not the
// nearest one. True means that a new path was selected and the click is used up.
bool PickPathPoint()
{
    CMorvane_Level* level = ActiveLevel();
    if (!level) {
        return false;
    }
    const CCamera& camera = QEngine->Camera;
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    const qeFloat2 mouse = Input.Cursor.renderPos;
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    for (uint32_t p = 0; p < level->GetPathCount(); p++) {
        CMVPath* path = level->GetPathAt(p);
        for (uint32_t i = 0; i < path->PointCount(); i++) {
            // Points are stored relative to the path's position. The sum is already in world
            // space, hence the identity world matrix.
            const qeFloat2 s = ProjectPointToScreen(path->Position + path->Point(i), viewport, camera.Projection,
                                                    camera.View, identity);
            // A point projected to x = 100 catches a cursor strictly between 84 and 116, and
            // likewise in y.
            if (!(s.x - PATH_POINT_PICK_PIXELS < mouse.x && mouse.x < s.x + PATH_POINT_PICK_PIXELS &&
                  s.y - PATH_POINT_PICK_PIXELS < mouse.y && mouse.y < s.y + PATH_POINT_PICK_PIXELS)) {
                continue;
            }
            if (InGameEditor.SelectedObject == path) {
                // A point of the path already selected ends the search without changing
                // SelectedPathPoint, and false lets the caller go on to scenery and emitters.
                return false;
            }
            HighlightOff(InGameEditor.SelectedObject);
            InGameEditor.SelectedObject = path;
            InGameEditor.SelectedPathPoint = (int32_t)i;
            FillObjectList(EDITOR_OBJECT_LIST_GAMEPLAY);
            ShowEditorPathParam();
            HideObjectPropertiesPanel();
            HideSoundEmitterPanel();
            HideTriggerPanel();
            SetObjectListSelectedRow(IndexInList(level->Paths, path));
            return true;
        }
    }
    return false;
}

// The level deletes by index, so the selected pointer is first looked up in the matching list.
// Only scenery and sound emitters are removed; any other kind, or a null level, just loses the
// selection.
void DeleteSelectedEditorObject(CMorvane_Level* level)
{
    QEActor* selected = InGameEditor.SelectedObject;
    if (selected && level) {
        if (selected->GetActorType() == KIND_SCENERY) {
            const int32_t index = IndexInList(level->Scenery, selected);
            if (index >= 0) {
                level->DeleteSceneryAt((uint32_t)index);
            }
            HideObjectPropertiesPanel();
            FillObjectList(EDITOR_OBJECT_LIST_SCENERY);
        } else if (selected->GetActorType() == KIND_SOUND_EMITTER) {
            const int32_t index = IndexInList(level->SoundEmitters, selected);
            ForgetEditorSpheres();             // before the emitter and its spheres go
            if (index >= 0) {
                level->DeleteSoundEmitterAt((uint32_t)index);
            }
            HideSoundEmitterPanel();
            FillObjectList(EDITOR_OBJECT_LIST_GAMEPLAY);
        }
    }
    // The object may be gone by now, and UpdateEditorSelection would call GetActorType through
    // this pointer on the next frame.
    InGameEditor.SelectedObject = nullptr;
    SetObjectListSelectedRow(-1);
}

// The input is passed by value, so the caller's copy keeps its own switches.
EditorDragInput EditorDragInputWithAxisSwitches(EditorDragInput input)
{
    input.SwitchX = GameGlobal.AxisMoveX;
    input.SwitchY = GameGlobal.AxisMoveY;
    input.SwitchZ = GameGlobal.AxisMoveZ;
    return input;
}

namespace {

void PickUnderMouse()
{
    // Path points come first, and a newly selected path stops the scenery and emitter picks from
    // replacing it.
    if (PickPathPoint()) {
        return;
    }
    const qeFloat3 start = QEngine->Camera.Position;
    const qeFloat3 end = start + MousePickDirection() * PICK_SEGMENT_LENGTH;
    PickScenery(start, end);
    PickSoundEmitter(start, end);
}

// Begin-move, move and end-move of the selected trigger, scenery object or sound emitter.
template <typename T>
void DragSelected(T* object, bool selectionChanged, bool everyPress)
{
    // For triggers and scenery the press that changes the selection starts no move, so a selecting
    // click does not shift the object; the next press does. Emitters pass everyPress and start at
    // once.
    if (Input.Cursor.leftPressed && (!selectionChanged || everyPress)) {
        object->BeginEditorDrag(Input.Cursor.renderPos);
    }
    if (Input.Cursor.leftDown) {
        // Copies taken before the update, so that the panel is refilled only on frames where the
        // object really moved or turned.
        const qeFloat3 position = object->Position;
        const qeFloat3 rotation = object->Rotation;
        const CCamera& camera = QEngine->Camera;
        object->UpdateEditorDrag(EditorDragInputWithAxisSwitches(
            GatherEditorDragInput(camera.Position, camera.ViewDirection, camera.View, camera.Projection)));
        const bool changed = position.x != object->Position.x || position.y != object->Position.y ||
                             position.z != object->Position.z || rotation.x != object->Rotation.x ||
                             rotation.y != object->Rotation.y || rotation.z != object->Rotation.z;
        if (changed) {
            if (object->GetActorType() == KIND_SOUND_EMITTER) {
                FillSoundEmitterPanel();
            } else {
                FillObjectPropertiesPanel();
            }
        }
    }
    if (Input.Cursor.leftReleased) {
        object->EndEditorDrag();
    }
}

} // namespace

// With nothing selected, a press can only pick, and the drag waits for a later frame. Otherwise
// the order is delete, pick, right click, drag; the first and third return early because the
// selection they acted on is gone.
void UpdateEditorSelection()
{
    if (!InGameEditor.SelectedObject) {
        if (GuiMouseFree && Input.Cursor.leftPressed) {
            PickUnderMouse();
        }
        return;
    }
    if (Input.keyStates[SCAN_DELETE].released) {
        DeleteSelectedEditorObject(ActiveLevel());
        return;
    }
    // Kept from before the pick, so that DragSelected can tell a press on the selected object from
    // one that chose another.
    QEActor* before = InGameEditor.SelectedObject;
    // Only picking and right clicks depend on GuiMouseFree. The drag below does not, so a move in
    // progress can continue and end when the flag drops.
    if (GuiMouseFree) {
        if (Input.Cursor.leftPressed) {
            PickUnderMouse();
        }
        if (Input.Cursor.rightPressed) {
            SelectionRightPress = Input.Cursor.renderPos;
            return;
        }
        if (Input.Cursor.rightReleased && IsRightClick(SelectionRightPress)) {
            Deselect();
            HideObjectPropertiesPanel();
            SetObjectListSelectedRow(-1);
            return;
        }
    }
    QEActor* selected = InGameEditor.SelectedObject;
    const bool changed = selected != before;
    // Null maps to 0 and falls to the default, as do kinds that are not dragged here.
    switch (selected ? selected->GetActorType() : 0) {
    case KIND_TRIGGER:
        DragSelected(static_cast<CMVTrigger*>(selected), changed, false);
        break;
    case KIND_SCENERY:
        DragSelected(static_cast<CMVScenery*>(selected), changed, false);
        break;
    case KIND_SOUND_EMITTER:
        DragSelected(static_cast<CMVSoundEmitter*>(selected), changed, true);
        break;
    default:
        break;
    }
}

// After the brushes and the sphere step: the placement of an armed object over the scene,
// else the selection.
void UpdateEditorPlacementAndSelection()
{
    // While a row is armed and the mouse is free the selection step is skipped, so Delete and
    // dragging do nothing. When GuiMouseFree is off the selection step runs even with a row armed.
    if (GuiMouseFree && (InGameEditor.PlaceSceneryRow >= 0 || InGameEditor.PlaceGameplayRow >= 0)) {
        UpdateEditorPlacement();
        return;
    }
    UpdateEditorSelection();
}
