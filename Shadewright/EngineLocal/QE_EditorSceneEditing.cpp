/*
 * Turns mouse and keyboard state into edits of the level and of the selected assembly part.
 * ReadSceneEditInput takes a snapshot of the frame's input, and the editors test it for a press,
 * which records the starting state, and for a held button, which applies the change. Moves of
 * level objects, mesh instances, lights, beams and the preview light go through StartEditorDrag
 * and ComputeDragPosition, which share the global drag tool, so the press must come before the
 * first solve. Clicks in the view place objects or pick them by path point, bounding sphere and
 * mesh, or field blob. Gesture state and undo positions live in the one Editing record.
 */
#include "QE_EditorSceneEditing.h"
#include "PanelStandIns.h"
#include "PanelObjectProperties.h"
#include "PanelNebula.h"
#include "QE_EditorOverlays.h"
#include "ShadewrightState.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Path.h"
#include "Morvane_ReflectionProbe.h"
#include "Morvane_Character.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_UniversalField.h"
#include "Morvane_Nebula.h"
#include "ShadewrightUniversalField.h"
#include "PanelUniversalField.h"
#include "Morvane_World.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_DebugLines.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_Assembly.h"
#include "QE_StaticMeshList.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_CheckBox.h"
#include "QE_BaseTable.h"
#include "QE_BeamEmiter.h"
#include "QE_EffectWriters.h"
#include "QE_LightEmitter.h"
#include "QE_ParticleEmiter.h"
#include "PanelAssemblyParts.h"
#include "QE_Ambient.h"

#include <windows.h>
#include <algorithm>
#include <cmath>
#include <cwchar>

static SceneEditingState Editing;
static bool ParallelReported = false;          // the current drag's refusal was logged

SceneEditingState& GetSceneEditingState()
{
    return Editing;
}

// The cursor over a shown editor panel (the scene's overlays, which cover the view, aside).
static bool IsCursorOverEditorPanel(const qeFloat2& m)
{
    // The first shown panel holding the point settles it. The two skipped ids are the scene
    // overlay and the thirds panel, which would otherwise make every point of the view count as
    // covered.
    for (int32_t id = 0; id < EDITOR_PANEL_COUNT; id++) {
        CGuiPanel* p = EditorPanel(id);
        if (!p || !p->Visible || id == EP_SCENE_OVERLAY || id == EP_THIRDS) {
            continue;
        }
        // The left and top edges belong to the panel, the right and bottom ones do not: a panel at
        // x = 100 and 50 wide covers 100 up to just below 150, so two touching panels never both
        // claim a point.
        if (m.x >= p->Position.x && m.x < p->Position.x + p->Size.x && m.y >= p->Position.y &&
            m.y < p->Position.y + p->Size.y) {
            return true;
        }
    }
    return false;
}

// Pressed and released are the edges of a click, down is the held state; the editors rely on
// telling them apart. A caller that runs several editors should hand them one snapshot, so that
// all see the same frame.
SceneEditInput ReadSceneEditInput()
{
    SceneEditInput in;
    const MouseCursor& c = Input.Cursor;
    in.Cursor = c.renderPos;
    in.Dx = (float)Input.frameX;
    in.Dy = (float)Input.frameY;
    in.LeftPressed = c.leftPressed != 0;
    in.LeftDown = c.leftDown != 0;
    in.LeftReleased = c.leftReleased != 0;
    in.RightPressed = c.rightPressed != 0;
    in.RightDown = c.rightDown != 0;
    in.MiddlePressed = c.middlePressed != 0;
    in.MiddleDown = c.middleDown != 0;
    // The left Ctrl and left Shift keys alone count, while VK_MENU stands for either Alt key.
    in.Ctrl = IsKeyDownWhenFocused(VK_LCONTROL);
    in.Shift = IsKeyDownWhenFocused(VK_LSHIFT);
    in.Alt = IsKeyDownWhenFocused(VK_MENU);
    in.G = IsKeyDownWhenFocused('G');
    in.X = IsKeyDownWhenFocused('X');
    in.Y = IsKeyDownWhenFocused('Y');
    in.Z = IsKeyDownWhenFocused('Z');
    // Panels are tested with the GUI's mouse position, whereas picking uses renderPos above; the
    // two are separate coordinates and must not be swapped.
    in.OverView = !IsCursorOverEditorPanel(GetGuiMousePosition());
    return in;
}

// Call once on the press, with the position the object has then; later solves work from this
// start. Clearing both parallel flags lets the new drag report its own first refusal.
void StartEditorDrag(const qeFloat3& position, const qeFloat2& cursor)
{
    EditorDragTool& tool = EditorDragGlobal;
    tool.GridStep = GetSnapStep();
    tool.StartMouse = cursor;
    tool.StartPosition = position;
    tool.DraggedPosition = position;
    tool.RayParallel = false;
    ParallelReported = false;
}

/*
================
ComputeDragPosition

The projection's plane solve with the snap; a ray parallel to the plane leaves the
position where the last solve put it (the solve reports it), never a NaN.
================
*/
qeFloat3 ComputeDragPosition(const CCamera& camera, float width, float height)
{
    const qeFloat3 p = DragEditorObject(camera, width, height);
    // The solve runs every frame while the button is held, so the refusal is logged once per drag;
    // StartEditorDrag arms the message again.
    if (EditorDragGlobal.RayParallel && !ParallelReported) {
        ParallelReported = true;
        LogMessage(L"Error! ComputeDragPosition: the pick ray runs parallel to the drag plane, the position is kept "
                   L"(%0.2f, %0.2f, %0.2f)",
                   p.x, p.y, p.z);
    }
    return p;
}

qeFloat3 ComputeDragPosition()
{
    return ComputeDragPosition(QEngine->Camera, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight);
}

// Rounds the accumulated turn down to whole steps and adds them to the start angle. With 2.3 steps
// accumulated the result is the start plus 2 steps; with -0.3 it is the start minus 1, because
// floor goes towards negative infinity.
float StepRotation(float start, float accumulated)
{
    return start + floorf(accumulated / EDITOR_ROTATION_STEP) * EDITOR_ROTATION_STEP;
}

qeFloat3 RotationDeltas(const SceneEditInput& in, bool moved[3])
{
    // The factors limit the turn to one axis while a key is held. The tests run in order and
    // overwrite each other, so Z beats Y and Y beats X when several are down.
    qeFloat3 f(1.0f, 1.0f, 1.0f);
    if (in.X) {
        f = qeFloat3(1.0f, 0.0f, 0.0f);
    }
    if (in.Y) {
        f = qeFloat3(0.0f, 1.0f, 0.0f);
    }
    if (in.Z) {
        f = qeFloat3(0.0f, 0.0f, 1.0f);
    }
    moved[0] = moved[1] = moved[2] = false;
    qeFloat3 d(0.0f, 0.0f, 0.0f);
    // Without Shift, vertical motion turns about x and horizontal motion about y; with Shift,
    // horizontal motion turns about z. A key for an axis outside the current mode leaves a zero
    // turn: Z without Shift, for example, turns nothing.
    if (!in.Shift) {
        d.x = -EDITOR_ROTATION_PER_PIXEL * in.Dy * f.x;
        d.y = -EDITOR_ROTATION_PER_PIXEL * in.Dx * f.y;
        // Marks the axes this mode governs, even if a key has zeroed their change;
        // ApplyRotationFrame rewrites exactly these when stepping.
        moved[0] = moved[1] = true;
    } else {
        d.z = -EDITOR_ROTATION_PER_PIXEL * in.Dx * f.z;
        moved[2] = true;
    }
    return d;
}

// Free turning adds the frame's change to the current rotation and leaves the gesture alone.
// Stepped turning collects the changes in the gesture and derives the angles from its start, so
// the gesture must be reset on the press and must not be null.
qeFloat3 ApplyRotationFrame(const SceneEditInput& in, const qeFloat3& current, bool steps45, RotationGesture* gesture)
{
    bool           moved[3];
    const qeFloat3 d = RotationDeltas(in, moved);
    if (!steps45) {
        return current + d;
    }
    // Small motions have to add up here: rounding each frame's change by itself would lose every
    // turn smaller than a step.
    gesture->Accumulated = gesture->Accumulated + d;
    qeFloat3 r = current;
    for (int a = 0; a < 3; a++) {
        // Axes that are not being turned keep their current value instead of snapping back to the
        // start of the gesture.
        if (moved[a]) {
            (&r.x)[a] = StepRotation((&gesture->Start.x)[a], (&gesture->Accumulated.x)[a]);
        }
    }
    return r;
}

static bool SceneryNameTaken(const CMorvane_Level* level, const wChar* name)
{
    for (uint32_t i = 0; i < level->GetSceneryCount(); i++) {
        const CMVScenery* s = level->GetSceneryAt(i);
        if (s && wcscmp(s->GetKeyName(), name) == 0) {
            return true;
        }
    }
    return false;
}

void MakeSceneryName(const CMorvane_Level* level, wChar* name, int32_t capacity)
{
    // The first try uses the scenery count, which is usually free. If it is taken, the numbers are
    // tried from 0 upwards: with three sceneries and Scenery3 in use, the next tries are Scenery0,
    // Scenery1 and so on until one is free.
    FormatString(name, capacity, L"Scenery%d", (int32_t)level->GetSceneryCount());
    int32_t counter = 0;
    while (SceneryNameTaken(level, name)) {
        FormatString(name, capacity, L"Scenery%d", counter++);
    }
}

// The ray's entry distance into the sphere along the segment from..from + dir x length; false on a miss.
static bool RayHitsSphere(const qeFloat3& from, const qeFloat3& direction, const qeFloat3& centre, float radius)
{
    float t1 = 0.0f, t2 = 0.0f;
    const qeFloat3 to = from + direction * EDITOR_PICK_LENGTH;
    // A radius of zero or less never hits, so an actor without a bounding size cannot become a
    // candidate.
    if (radius <= 0.0f || !IntersectLineSphere(from, to, centre, radius, &t1, &t2)) {
        return false;
    }
    // t1 and t2 are fractions of the segment, 0 at its start and 1 at its end. A hit needs one
    // crossing within it, or the whole segment inside the sphere (t1 below 0 and t2 above 1); a
    // sphere wholly behind the start is refused.
    return (t1 >= 0.0f && t1 <= 1.0f) || (t2 >= 0.0f && t2 <= 1.0f) || (t1 < 0.0f && t2 > 1.0f);
}

// The nearest hit of the ray from..to on the ready meshes of an assembly, tested in each
// mesh's own space; false when no mesh is hit.
static bool NearestMeshHit(QE_Assembly* assembly, const qeFloat3& from, const qeFloat3& to, float* distance)
{
    bool hitAny = false;
    for (uint32_t m = 0; assembly && m < assembly->Meshes.ElementNum(); m++) {
        const QE_AssemblyMesh* element = assembly->Meshes[m];
        if (!element || element->MeshId < 0) {
            continue;
        }
        const uint32_t id = (uint32_t)element->MeshId;
        QE_Mesh*       mesh = GetMeshChecked(id, "Shadewright\\QE_EditorSceneEditing", __LINE__, "PickLevelObject");
        MeshInstance*  instance = mesh && IsMeshReady(id) ? GetMeshInstance(id) : nullptr;
        if (!instance) {
            continue;
        }
        // The ray is carried into the mesh's space rather than the vertices into the world, so one
        // inverse matrix and two transformed points are enough per mesh.
        qeMatrix inverse;
        InvertMatrix(inverse, instance->World);
        qeFloat3 local;
        if (!mesh->IntersectRay(&local, TransformFloat3(from, inverse), TransformFloat3(to, inverse))) {
            continue;
        }
        // The hit goes back to world space before measuring, since lengths in the local spaces of
        // differently scaled meshes cannot be compared.
        const float d = LengthFloat3(TransformFloat3(local, instance->World) - from);
        // The distance is both input and output: the caller passes the best so far, and only a
        // nearer hit lowers it and counts. Carrying it over several assemblies finds the nearest
        // of them all.
        if (d < *distance) {
            *distance = d;
            hitAny = true;
        }
    }
    return hitAny;
}

/*
================
PickLevelObject

The shown sceneries with a model, the triggers while all triggers are shown and the
reflection probes whose bounding sphere the ray meets are the candidates; of them the one
whose ready meshes the ray meets nearest wins, else, no mesh being hit, the candidate
nearest to the camera.
================
*/
QEActor* PickLevelObject(CMorvane_Level* level, const qeFloat3& from, const qeFloat3& direction)
{
    std::vector<QEActor*> candidates;
    // The sphere test is the cheap filter before the mesh tests; a null actor is dropped here, so
    // the loops below may pass one on.
    auto consider = [&](QEActor* actor, float radius) {
        if (actor && RayHitsSphere(from, direction, QEActor::GetPosition(actor), radius)) {
            candidates.push_back(actor);
        }
    };
    for (uint32_t i = 0; i < level->GetSceneryCount(); i++) {
        CMVScenery* s = level->GetSceneryAt(i);
        if (s && s->Assembly && s->IsVisible()) {
            consider(s, s->BoundingRadius);
        }
    }
    for (uint32_t i = 0; IsViewOptionOn(L"CHB_SHOW_ALLTRIGGER", true) && i < level->GetTriggerCount(); i++) {
        CMVTrigger* t = level->GetTriggerAt(i);
        consider(t, t ? t->Radius : 0.0f);
    }
    for (uint32_t i = 0; i < level->ReflectionProbes.ElementNum(); i++) {
        CMVReflectionProbe* probe = level->ReflectionProbes[i];
        consider(probe, probe ? probe->BoundingRadius : 0.0f);
    }
    QEActor*       byMesh = nullptr;
    float          meshDistance = 1e8f;
    const qeFloat3 to = from + direction * EDITOR_PICK_LENGTH;
    for (QEActor* c : candidates) {
        // meshDistance is shared by all candidates, so a later one replaces byMesh only if its
        // mesh is hit nearer than those before it.
        if (NearestMeshHit(c->Assembly, from, to, &meshDistance)) {
            byMesh = c;
        }
    }
    if (byMesh) {
        return byMesh;
    }
    // Reached when no ready mesh was hit, as with an actor that has no assembly. The distance to
    // the actor's position decides here, not the point where the ray enters its sphere.
    QEActor* nearest = nullptr;
    float    nearestDistance = 1e8f;
    for (QEActor* c : candidates) {
        const float d = LengthFloat3(QEActor::GetPosition(c) - from);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = c;
        }
    }
    return nearest;
}

QEActor* PickFieldBlob(CMorvane_Level* level, const qeFloat3& from, const qeFloat3& direction, const Frustum* frustum)
{
    QEActor* nearest = nullptr;
    float    nearestDistance = 1e30f;
    // Returns true when the ray meets the blob, even if its owner is not the nearest so far. The
    // distance goes to the owner's position, so further blobs of the same owner could not change
    // the result, and the loops stop at the first hit.
    auto     consider = [&](QEActor* owner, const qeFloat3& centre, float radius) {
        // With a frustum given, blobs outside the view are refused before the ray test; a null
        // frustum skips that check.
        if ((frustum && !IsSphereInFrustum(*frustum, centre, radius)) || !RayHitsSphere(from, direction, centre, radius)) {
            return false;
        }
        const float d = LengthFloat3(owner->Position - from);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = owner;
        }
        return true;
    };
    for (uint32_t i = 0; level && i < level->UniversalFields.ElementNum(); i++) {
        CZQRUniversalField* f = level->UniversalFields[i];
        for (uint32_t b = 0; f && f->IsVisible() && b < f->Sectors.ElementNum(); b++) {
            if (consider(f, f->Position + f->Sectors[b]->LocalCentre, f->Sectors[b]->Radius)) {
                break;
            }
        }
    }
    for (uint32_t i = 0; level && level->Owner && i < level->Owner->Nebulae.ElementNum(); i++) {
        QEActor*   actor = level->Owner->Nebulae[i];
        // The nebulae hang on the world that owns the level, not on the level, so each is checked
        // for its kind before the cast and for belonging to this level.
        CMVNebula* n = actor && actor->Kind == KIND_NEBULA ? static_cast<CMVNebula*>(actor) : nullptr;
        for (uint32_t b = 0; n && n->Level == level && n->IsVisible() && b < n->Blobs.ElementNum(); b++) {
            const NebulaBlob* blob = n->Blobs[b];
            if (consider(n, n->Position + qeFloat3(blob->x, blob->y, blob->z), blob->size)) {
                break;
            }
        }
    }
    return nearest;
}

// Chooses where a new object goes: a character one unit along the ray, height modes 1 and 2 on the
// plane y = 0, anything else a fixed distance along the ray. The direction is normalised first, so
// those distances are in world units.
qeFloat3 PlacementPoint(const qeFloat3& eye, const qeFloat3& direction, int32_t heightMode, int32_t kind)
{
    const qeFloat3 d = NormalizeFloat3(direction);
    if (kind == PLACE_CHARACTER) {
        return eye + d;                        // a character stands one unit along the ray
    }
    if (heightMode == 1 || heightMode == 2) {
        qeFloat3 hit;
        IntersectLinePlane(hit, qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 1.0f, 0.0f), eye, eye + d);
        // A view ray along the plane can give no finite crossing; the eye is used then, so no NaN
        // reaches an object's position.
        return std::isfinite(hit.x) && std::isfinite(hit.y) && std::isfinite(hit.z) ? hit : eye;
    }
    return eye + d * (kind == 9 || kind == PLACE_TRIGGER ? PLACE_DISTANCE_NEAR : PLACE_DISTANCE);
}

static QEActor* PlaceScenery(CMorvane_Level* level, int32_t row, const qeFloat3& at)
{
    // The row is checked before anything is created, so a row without a model leaves the level
    // unchanged.
    const wChar* model = QueryFieldString(SCENERY_TABLE, row, SCENERY_MODEL_COLUMN);
    if (!model || !model[0]) {
        LogMessage(L"Error! PlaceLevelObject: no scenery model in row %d of table %d", row, SCENERY_TABLE);
        return nullptr;
    }
    wChar name[EDITOR_NAME_CAPACITY];
    // Named before it is added, so the count in the name leaves this object out: the first scenery
    // of an empty level is Scenery0.
    MakeSceneryName(level, name, EDITOR_NAME_CAPACITY);
    CMVScenery* scenery = new CMVScenery;
    level->AddScenery(scenery);
    // The scenery already belongs to the level at this point. A failed load is logged, and the
    // object stays and is returned, so it can still be selected.
    if (!scenery->CreateScenery(model, at, qeFloat3(0.0f, 0.0f, 0.0f), name)) {
        LogMessage(L"Error! AddScenery <%s>", model);
    }
    return scenery;
}

// The folder part of a level file ("Levels\\Town\\Town.lev" gives "Levels\\Town"); empty without one.
static void LevelFolder(const wChar* file, wChar* folder, size_t capacity)
{
    folder[0] = 0;
    const wChar* slash = file ? wcsrchr(file, L'\\') : nullptr;
    // The length must stay below the capacity to leave room for the end mark written below; a
    // longer folder gives the empty string instead of a cut path.
    if (slash && (size_t)(slash - file) < capacity) {
        wcsncpy(folder, file, (size_t)(slash - file));
        folder[slash - file] = 0;
    }
}

// Takes no position, so the placement point does not move a new field; its contents come from the
// default definition file.
static QEActor* PlaceAsteroidField(CMorvane_Level* level)
{
    wChar name[EDITOR_NAME_CAPACITY];
    FormatString(name, EDITOR_NAME_CAPACITY, L"AsteroidField%d", (int32_t)level->UniversalFields.ElementNum());
    CZQRUniversalField* field = new CZQRUniversalField;
    LoadUniversalFieldDefinition(field, DEFAULT_ASTEROID_FIELD_FILE);   // a missing file is logged
    // Set after the definition is loaded, so this name is the one that stays.
    field->SetKeyName(name);
    level->UniversalFields.Add(field);
    if (level->Owner) {
        level->Owner->RegisterUniversalField(field);
    }
    return field;
}

static QEActor* PlaceReflectionProbe(CMorvane_Level* level, const qeFloat3& at)
{
    wChar name[EDITOR_NAME_CAPACITY];
    FormatString(name, EDITOR_NAME_CAPACITY, L"ReflectionProbe%d", (int32_t)level->ReflectionProbes.ElementNum());
    CMVReflectionProbe* probe = new CMVReflectionProbe;
    probe->Initialize();
    probe->SetKeyName(name);
    probe->Position = at;
    wChar folder[REFLECTION_CUBEMAP_PATH];
    LevelFolder(level->File, folder, REFLECTION_CUBEMAP_PATH);
    if (folder[0]) {                           // a level without a folder keeps the editor cache
        wcscpy(probe->CubemapPath, folder);
    }
    // Set once the path is final, marking the probe's cube map as changed.
    probe->CubemapChanged = 1;
    level->ReflectionProbes.Add(probe);
    if (level->Owner) {
        level->Owner->RegisterReflectionProbe(probe);
    }
    return probe;
}

// The character of row of base table 8: its key (column 1) loads the row, which stores the
// model path of column 3; the model loads at once.
static QEActor* PlaceCharacter(CMorvane_Level* level, int32_t row, const qeFloat3& at)
{
    // The row is range-checked before the table is queried; a bad row and an empty key both end in
    // the same message.
    const wChar* key = row >= 0 && row < GetBaseRowCount(CHARACTER_TABLE) ? QueryFieldString(CHARACTER_TABLE, row, 1) : nullptr;
    if (!key || !key[0]) {
        LogMessage(L"Error! PlaceLevelObject: no character in row %d of table %d", row, CHARACTER_TABLE);
        return nullptr;
    }
    CMVCharacter* character = new CMVCharacter;
    // Zero means success. The character has not reached the level yet, so deleting it here leaves
    // no pointer behind.
    if (character->LoadCharacter(key) != 0) {
        delete character;
        return nullptr;
    }
    character->ModelRow = row;                 // the entry's row, also when an earlier row shares its key
    character->SetPosition(at);
    character->SetParamAfterCreate();
    level->AddCharacter(character);
    character->LoadCharacterAssembly();        // a model that does not load is logged
    return character;
}

// Creates an object of the given kind, names it, adds it to the level and registers it with the
// owning world where there is one. An unknown kind or a failed creation returns null and leaves
// the selection as it was. The position is not used for asteroid fields, point groups and
// influences.
QEActor* PlaceLevelObject(CMorvane_Level* level, int32_t kind, int32_t row, const qeFloat3& at)
{
    wChar    name[EDITOR_NAME_CAPACITY];
    QEActor* placed = nullptr;
    if (kind == PLACE_ASTEROID_FIELD) {
        placed = PlaceAsteroidField(level);
    } else if (kind == PLACE_REFLECTION_PROBE) {
        placed = PlaceReflectionProbe(level, at);
    } else if (kind == PLACE_CHARACTER) {
        placed = PlaceCharacter(level, row, at);
    } else if (kind == PLACE_POINT_GROUP) {
        CMVPointGroup* group = new CMVPointGroup;
        FormatString(name, EDITOR_NAME_CAPACITY, L"PointGroup%d", (int32_t)level->PointGroups.ElementNum());
        group->SetKeyName(name);
        level->PointGroups.Add(group);
        if (level->Owner) {
            level->Owner->RegisterPointGroup(group);
        }
        placed = group;
    } else if (kind == PLACE_INFLUENCE) {
        CMVInfluence* influence = new CMVInfluence;
        FormatString(name, EDITOR_NAME_CAPACITY, L"Influence%d", (int32_t)level->Influences.ElementNum());
        influence->SetKeyName(name);
        level->Influences.Add(influence);
        if (level->Owner) {
            level->Owner->RegisterInfluence(influence);
        }
        placed = influence;
    } else if (kind == PLACE_SCENERY) {
        placed = PlaceScenery(level, row, at);
    } else if (kind == PLACE_PATH) {
        CMVPath* path = new CMVPath;
        FormatString(name, EDITOR_NAME_CAPACITY, L"Path%d", (int32_t)level->GetPathCount());
        path->SetKeyName(name);
        path->Position = at;
        level->AddPath(path);
        placed = path;
    } else if (kind == PLACE_TRIGGER) {
        CMVTrigger* trigger = new CMVTrigger;
        trigger->Position = at;
        level->Triggers.Add(trigger);          // named after it is added: the first is Trigger1
        FormatString(name, EDITOR_NAME_CAPACITY, L"Trigger%d", (int32_t)level->GetTriggerCount());
        trigger->SetKeyName(name);
        if (level->Owner) {
            level->Owner->RegisterTrigger(trigger);
        }
        placed = trigger;
    }
    if (placed) {
        LogMessage(L"Level object placed <%s> kind %d (%0.2f, %0.2f, %0.2f)", placed->GetKeyName(), kind, at.x, at.y, at.z);
        // The placed object is the selection, and the rebuilt list selects and shows its row.
        SetSelectedWorldObject(placed);
        // The list is rebuilt before the row is selected, because the new object has no row in the
        // old list.
        RefreshSceneObjectList(-1);
        SelectSceneObjectListRow(placed);
    }
    return placed;
}

static D3D11_VIEWPORT ViewportOf(float width, float height)
{
    return D3D11_VIEWPORT{ 0.0f, 0.0f, width, height, 0.0f, 1.0f };
}

CMVPath* PickPathPoint(CMorvane_Level* level, const qeFloat2& cursor, const CCamera& camera, float width, float height,
                       int32_t* point)
{
    qeMatrix identity;
    // The points are moved to world space by adding the path's position, so the projection gets an
    // identity world matrix.
    MakeIdentityMatrix(identity);
    const D3D11_VIEWPORT viewport = ViewportOf(width, height);
    for (uint32_t i = 0; level && i < level->GetPathCount(); i++) {
        CMVPath* path = level->GetPathAt(i);
        for (uint32_t j = 0; path && j < path->PointCount(); j++) {
            const qeFloat2 s = ProjectPointToScreen(path->Point(j) + path->Position, viewport, camera.Projection,
                                                    camera.View, identity);
            // Tests a square around the cursor on the screen, without regard to depth. The first
            // match in path and point order wins, not the closest, and the output index is written
            // only on a hit.
            if (fabsf(s.x - cursor.x) < PATH_POINT_PICK_PIXELS && fabsf(s.y - cursor.y) < PATH_POINT_PICK_PIXELS) {
                *point = (int32_t)j;
                return path;
            }
        }
    }
    return nullptr;
}

// Shift + click throws the light far out along the pick ray; Ctrl + press starts a drag, and Ctrl
// with the button held follows it. True means the input was used here. The light is a reference
// into the editor state, so assigning it takes effect at once.
bool EditPreviewLight(const SceneEditInput& in, const CCamera& camera, float width, float height)
{
    qeFloat3& light = GetEditorState().PreviewLightPosition;
    if (in.Shift && in.LeftPressed) {
        const D3D11_VIEWPORT viewport = ViewportOf(width, height);
        const qeFloat3 ray = NormalizeFloat3(GetPickRayDirection(in.Cursor.x, in.Cursor.y, viewport, camera.Projection,
                                                                 camera.View));
        light = camera.Position + ray * FAR_LIGHT_DISTANCE;
        return true;
    }
    if (in.Ctrl && in.LeftPressed) {
        StartEditorDrag(light, in.Cursor);
        return true;
    }
    if (in.Ctrl && in.LeftDown) {
        const qeFloat3 p = ComputeDragPosition(camera, width, height);
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
            light = p;
        }
        const qeFloat4 yellow(1.0f, 1.0f, 0.0f, 1.0f);
        // The box grows with distance so that it stays visible: at 150 units the edge is 150 / 15
        // x 0.2 = 2, and within 15 units it stays at 0.2.
        const float    edge = std::max(1.0f, LengthFloat3(light - camera.Position) / 15.0f) * 0.2f;
        AddDebugBox(light, qeFloat3(edge, edge, edge), yellow, 0.0f);
        AddDebugLine(light, qeFloat3(0.0f, 0.0f, 0.0f), yellow, 0.0f, false);
        return true;
    }
    return false;
}

static float SunSpeed = 10.0f;

// The speed is remembered between frames: a press sets it to 10, a release to 0, and every other
// frame returns the last value.
float SunDragSpeed(const SceneEditInput& in)
{
    if (in.LeftPressed) {
        SunSpeed = 10.0f;
    } else if (in.LeftReleased) {
        SunSpeed = 0.0f;
    }
    return SunSpeed;
}

// Turns the forward and up directions by the mouse motion and returns them normalised. Both are
// read as the old frame first and written at the end, so the calculation does not mix old and new
// vectors.
void DragSunFrame(qeFloat3* forward, qeFloat3* up, float dx, float dy, float speed)
{
    const qeFloat3 oldForward = NormalizeFloat3(*forward);
    const qeFloat3 oldUp = NormalizeFloat3(*up);
    qeFloat3       side = CrossFloat3(oldUp, oldForward);
    // Parallel directions have a cross product of nearly zero, which cannot be normalised; the
    // world's z axis then stands in for up.
    if (LengthFloat3(side) < 1e-6f) {
        side = CrossFloat3(qeFloat3(0.0f, 0.0f, 1.0f), oldForward);   // up along forward: any side
    }
    side = NormalizeFloat3(side);
    // At speed 10 this is 0.03 per pixel: a motion of 10 pixels adds 0.3 of the side vector to the
    // unit forward, a turn of about 17 degrees.
    const float    step = 0.003f * speed;
    const qeFloat3 turned = NormalizeFloat3(oldForward + side * (dx * step) + oldUp * (dy * step));
    qeFloat3       newUp = NormalizeFloat3(CrossFloat3(turned, side));
    // Compares the new up with the old and turns it round when they agree too little, which keeps
    // the frame from flipping over during a drag.
    if (DotFloat3(newUp, oldUp) < 0.2f) {
        newUp = newUp * -1.0f;
    }
    *forward = turned;
    *up = newUp;
}

bool UpdateLightAndSunEditing()
{
    if (!IsEditorPanelVisible(EP_AMBIENT) || !GetEditorState().WindowHasFocus) {
        return false;
    }
    const SceneEditInput in = ReadSceneEditInput();
    // Called before the S key is tested, so presses and releases made without the key also update
    // the remembered speed.
    const float          speed = SunDragSpeed(in);
    // The sun drag comes before the preview light: with S and the left button down, the frame ends
    // here and Ctrl or Shift clicks do not reach the light.
    if (IsKeyDownWhenFocused('S') && (in.LeftDown || in.LeftPressed)) {
        qeAmbient* ambient = AmbientOfEditor();
        qeFloat3   forward = ambient->Forward, up = ambient->Up;
        DragSunFrame(&forward, &up, in.Dx, in.Dy, speed);
        SetOrientationFromDirections(ambient, forward, up);
        return true;                           // the camera stays this frame
    }
    return EditPreviewLight(ReadSceneEditInput(), QEngine->Camera, (float)QEngine->BackBufferWidth,
                            (float)QEngine->BackBufferHeight);
}

static void MoveLevelObject(QEActor* object, const qeFloat3& p)
{
    // One non-finite component drops the whole move, so the object keeps its last good position.
    if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
        object->SetPosition(p);
    }
}

/*
================
EditSelectedLevelObject

Ctrl + right button moves the selected level object with the drag tool; Ctrl + middle
button turns it, in 45-degree steps from the rotation it had at the press when the
transform panel asks for steps.
================
*/
void EditSelectedLevelObject(const SceneEditInput& in)
{
    EditorState& state = GetEditorState();
    QEActor*     object = state.SelectedLevelObject;
    if (!object || !in.Ctrl || !IsEditorPanelVisible(EP_LEVEL_OBJECTS)) {
        return;
    }
    // The press only records the start and the undo position; the object first moves on a later
    // frame. Testing the press first keeps the solve from running before the drag tool is set up.
    if (in.RightPressed) {
        const qeFloat3 p = QEActor::GetPosition(object);
        StartEditorDrag(p, in.Cursor);
        Editing.PositionHistory.push_back(p);
    } else if (in.RightDown) {
        MoveLevelObject(object, ComputeDragPosition());
        RefreshObjectPropsPanel();
    }
    if (in.MiddlePressed) {
        // Without this reset, the turn left over from the last gesture would be added to the new
        // one.
        Editing.Rotation.Accumulated = qeFloat3(0.0f, 0.0f, 0.0f);
        Editing.Rotation.Start = object->Rotation;
    } else if (in.MiddleDown) {
        object->SetRotation(ApplyRotationFrame(in, object->Rotation, state.Rotate45Steps != 0, &Editing.Rotation));
        RefreshObjectPropsPanel();
    }
}

// An edit box of the assembly panel by key, without the look-up's miss line (asked every frame).
static CEditBox* AssemblyPanelBox(const wChar* key)
{
    CGuiPanel* panel = EditorPanel(EP_ASSEMBLY);
    for (uint32_t i = 0; panel && i < panel->EditBox.ElementNum(); i++) {
        if (panel->EditBox[i] && wcscmp(panel->EditBox[i]->KeyName, key) == 0) {
            return panel->EditBox[i];
        }
    }
    return nullptr;
}

static void ShowInAssemblyBox(const wChar* key, const wChar* format, const qeFloat3& v)
{
    // A missing panel or box is skipped silently; the edit itself does not depend on the text
    // being shown.
    if (CEditBox* box = AssemblyPanelBox(key)) {
        wChar text[96];
        FormatString(text, format, v.x, v.y, v.z);
        box->SetText(text, false);
    }
}

bool EditSelectedMeshInstance(const SceneEditInput& in)
{
    const uint32_t id = GetEditorState().SelectedMeshInstance;
    MeshInstance*  instance = id == 0xFFFFFFFFu ? nullptr : GetMeshInstance(id);
    // The result tells whether an instance is selected, not whether it was changed, so it is true
    // without Ctrl as well.
    if (!instance || !in.Ctrl) {
        return instance != nullptr;
    }
    MeshInstanceState& st = instance->State;
    const bool         assemblyPanel = IsEditorPanelVisible(EP_ASSEMBLY);
    qeFloat3           position(st.WorldPosition[0], st.WorldPosition[1], st.WorldPosition[2]);
    if (in.RightPressed && assemblyPanel) {
        StartEditorDrag(position, in.Cursor);
        Editing.PositionHistory.push_back(position);
    }
    if (in.MiddlePressed) {
        Editing.RotationHistory.push_back(qeFloat3(st.Rotation[0], st.Rotation[1], st.Rotation[2]));
    }
    // The press frame is left out because it has just set the start of the drag; the solve begins
    // with the next frame.
    if (in.RightDown && !in.RightPressed && assemblyPanel) {
        const qeFloat3 p = ComputeDragPosition();
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
            st.WorldPosition[0] = p.x;
            st.WorldPosition[1] = p.y;
            st.WorldPosition[2] = p.z;
            position = p;
        }
        // Written even if the solve was refused; the box then shows the position the instance
        // kept.
        ShowInAssemblyBox(L"EDB_POSITION", L"%0.2f, %0.2f, %0.2f", position);
    }
    if (in.MiddleDown && !in.MiddlePressed && assemblyPanel) {
        if (!in.Shift) {
            st.Rotation[0] -= EDITOR_ROTATION_PER_PIXEL * in.Dy;
            st.Rotation[1] -= EDITOR_ROTATION_PER_PIXEL * in.Dx;
        } else {
            st.Rotation[2] -= EDITOR_ROTATION_PER_PIXEL * in.Dx;
        }
    }
    // The state holds radians and the box shows degrees: 1.5708 appears as about 90. The box is
    // refreshed on every frame with Ctrl held, also without a turn.
    const float degrees = 180.0f / 3.14159265f;
    ShowInAssemblyBox(L"EDB_ROTATION", L"%0.4f, %0.4f, %0.4f",
                      qeFloat3(st.Rotation[0] * degrees, st.Rotation[1] * degrees, st.Rotation[2] * degrees));
    return true;
}

// Declared ahead because EditSelectedBeam needs it before its definition further down.
static qeFloat3 PickRayThrough(const qeFloat2& cursor);

static bool Finite(const qeFloat3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool EditSelectedLight(const SceneEditInput& in)
{
    CLightEmitter* light = SelectedAssemblyLight();
    if (!light) {
        return false;
    }
    if (!in.Ctrl) {
        return true;
    }
    if (in.RightPressed) {
        // The drag works on the light's offset, not on its place in the world, so the solved point
        // goes back through SetOffset unchanged.
        StartEditorDrag(light->GetOffset(), in.Cursor);
    } else if (in.RightDown) {
        const qeFloat3 p = ComputeDragPosition();
        if (Finite(p)) {
            light->SetOffset(p);
        }
        ShowInAssemblyBox(L"EDB_POSITION", L"%0.2f, %0.2f, %0.2f", light->GetOffset());
    }
    return true;
}

// The distance of a point from the segment from..to.
static float DistanceFromSegment(const qeFloat3& point, const qeFloat3& from, const qeFloat3& to)
{
    const qeFloat3 d = to - from;
    const float    length2 = DotFloat3(d, d);
    float          t = length2 > 0.0f ? DotFloat3(point - from, d) / length2 : 0.0f;
    // The foot of the perpendicular is held within the segment. For a segment from 0 to 10 on x
    // and a point at 12, t = 1.2 becomes 1 and the distance is 2. A segment of no length takes t =
    // 0 and measures to its start.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return LengthFloat3(point - (from + d * t));
}

bool EditSelectedBeam(const SceneEditInput& in)
{
    CBeamEntity* beam = static_cast<CBeamEntity*>(GetEditorState().CurrentBeam);
    if (!beam) {
        return false;
    }
    if (!in.Ctrl) {
        return true;
    }
    if (in.RightPressed) {
        const qeFloat3 eye = QEngine->Camera.Position;
        const qeFloat3 farPoint = eye + PickRayThrough(in.Cursor) * BEAM_PICK_LENGTH;
        // The end nearer to the pick ray is chosen on the press and kept for the whole drag, so
        // the grip does not jump when the ends pass each other; a tie goes to the start point.
        Editing.BeamFirstPoint =
            DistanceFromSegment(beam->PositionStart, eye, farPoint) <= DistanceFromSegment(beam->PositionEnd, eye, farPoint) ? 1 : 0;
        StartEditorDrag(Editing.BeamFirstPoint ? beam->PositionStart : beam->PositionEnd, in.Cursor);
    } else if (in.RightDown) {
        const qeFloat3 p = ComputeDragPosition();
        if (Finite(p)) {
            // The beam and every live beam of it take the moved point in this frame.
            SetBeamEndPoints(beam, Editing.BeamFirstPoint ? p : beam->PositionStart,
                             Editing.BeamFirstPoint ? beam->PositionEnd : p);
        }
        // Read after the end points are set, so the box shows what the beam holds now, or the old
        // point if the solve was refused.
        const qeFloat3& point = Editing.BeamFirstPoint ? beam->PositionStart : beam->PositionEnd;
        ShowInAssemblyBox(Editing.BeamFirstPoint ? L"EDB_POSITION" : L"EDB_POSITION2", L"%0.2f, %0.2f, %0.2f", point);
    }
    return true;
}

static void ShowInParticlePanel(const wChar* key, const qeFloat3& v)
{
    CGuiPanel* panel = EditorPanel(EP_PARTICLE);
    for (uint32_t i = 0; panel && i < panel->EditBox.ElementNum(); i++) {
        if (panel->EditBox[i] && wcscmp(panel->EditBox[i]->KeyName, key) == 0) {
            wChar text[96];
            FormatString(text, L"%0.2f, %0.2f, %0.2f", v.x, v.y, v.z);
            panel->EditBox[i]->SetText(text, false);
            return;
        }
    }
}

bool EditSelectedParticleEmitter(const SceneEditInput& in)
{
    CParticleEmiter* emitter = static_cast<CParticleEmiter*>(GetEditorState().CurrentParticleEmitter);
    if (!emitter) {
        return false;
    }
    EmitterGesture& gesture = Editing.Emitter;
    // Taken before the Ctrl test, so the starting velocities are known even when Ctrl goes down
    // after the button.
    if (in.LeftPressed) {
        gesture.Angles = qeFloat3(0.0f, 0.0f, 0.0f);
        gesture.StartVelocityMin = emitter->StartVelMin;
        gesture.StartVelocityMax = emitter->StartVelMax;
    }
    if (!in.Ctrl) {
        return true;
    }
    const float    d = GetEditorCamera().OrbitDistance;
    const CCamera& camera = QEngine->Camera;
    if (in.RightDown) {
        // The motion is scaled by the orbit distance, so a pixel moves the emitter further when
        // the camera is far away. A held key limits the move to one world axis, with Z before Y
        // before X; without a key it follows the camera's up and right.
        const float move = -EMITTER_MOVE_PER_PIXEL * d;
        if (in.Z) {
            emitter->Position.z += move * (in.Dx + in.Dy);
        } else if (in.Y) {
            emitter->Position.y += move * (in.Dx + in.Dy);
        } else if (in.X) {
            emitter->Position.x += move * (in.Dx + in.Dy);
        } else {
            emitter->Position = emitter->Position + camera.Up * (move * in.Dy) + camera.Right * (move * in.Dx);
        }
        ShowInAssemblyBox(L"EDB_POSITION", L"%0.2f, %0.2f, %0.2f", emitter->Position);
    }
    if (in.LeftDown && !in.LeftPressed) {
        const float turn = -EMITTER_TURN_PER_PIXEL * d;
        if (!in.Shift) {
            gesture.Angles.x += turn * in.Dx;
            gesture.Angles.y += turn * in.Dy;
        } else {
            gesture.Angles.z += turn * in.Dx;
        }
        // The matrix is built from the angles summed since the press and applied to the velocities
        // kept then. Turning the current values each frame would let rounding errors pile up, and
        // both limits turn by the same amount.
        qeMatrix m;
        MatrixRotationRollPitchYaw(m, gesture.Angles.x, gesture.Angles.y, gesture.Angles.z);
        emitter->StartVelMin = TransformNormalFloat3(gesture.StartVelocityMin, m);
        emitter->StartVelMax = TransformNormalFloat3(gesture.StartVelocityMax, m);
        ShowInParticlePanel(L"EDB_STARTVELOCITYMIN", emitter->StartVelMin);
        ShowInParticlePanel(L"EDB_STARTVELOCITYMAX", emitter->StartVelMax);
    }
    return true;
}

static qeFloat3 PickRayThrough(const qeFloat2& cursor)
{
    const CCamera&       camera = QEngine->Camera;
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    return NormalizeFloat3(GetPickRayDirection(cursor.x, cursor.y, viewport, camera.Projection, camera.View));
}

// Handles the view's left button for the world's first level. Moving with G comes first and ends
// the frame; then Alt + release places the chosen object; a plain press picks a path point, else
// an object, else a field blob. A cursor over a panel stops all of it.
void EditLevelObjects(const SceneEditInput& in)
{
    if (GameGlobal.World.Levels.ElementNum() == 0 || !in.OverView) {
        return;
    }
    CMorvane_Level* level = GameGlobal.World.Levels[0];
    EditorState&    state = GetEditorState();
    // Moving with G: the press starts the drag, the held button follows it.
    if (in.G && in.LeftDown && state.SelectedLevelObject) {
        if (in.LeftPressed) {
            StartEditorDrag(QEActor::GetPosition(state.SelectedLevelObject), in.Cursor);
            // The start position was set by the call above, so the undo entry is the place the
            // object had before this drag.
            Editing.PositionHistory.push_back(EditorDragGlobal.StartPosition);
        } else {
            MoveLevelObject(state.SelectedLevelObject, ComputeDragPosition());
            RefreshObjectPropsPanel();
        }
        return;
    }
    const SceneObjectEntry* entry = GetObjectToPlace();
    if (in.Alt && in.LeftReleased && entry && level) {
        const qeFloat3 eye = QEngine->Camera.Position;
        const qeFloat3 ray = PickRayThrough(in.Cursor);
        QEActor* placed = PlaceLevelObject(level, entry->Kind, entry->Data,
                                           PlacementPoint(eye, ray, state.PlaceHeightMode, entry->Kind));
        // The bounding radius is known only once the object exists, so it is moved afterwards to
        // two radii from the eye: a radius of 50 puts it 100 units away, however large or small
        // the model.
        if (placed && entry->Kind == PLACE_SCENERY && state.PlaceHeightMode == 0) {
            placed->SetPosition(eye + ray * (2.0f * placed->BoundingRadius));
        }
    }
    if (!in.LeftPressed || !level) {
        return;
    }
    // While one of these panels is open, a click with Shift does not change the selection in the
    // view.
    if (in.Shift && (IsEditorPanelVisible(EP_ASTEROID_FIELD) || IsEditorPanelVisible(EP_NEBULA) ||
                     IsEditorPanelVisible(EP_POINT_PATH))) {
        return;
    }
    if (IsEditorPanelVisible(EP_NEBULA) && !NebulaToolLetsTheViewPick()) {
        return;
    }
    int32_t point = -1;
    // Path points are tested before objects, so a point drawn over a model can still be clicked.
    // The selection and the lists change only if a different path is hit.
    if (CMVPath* path = PickPathPoint(level, in.Cursor, QEngine->Camera, (float)QEngine->BackBufferWidth,
                                      (float)QEngine->BackBufferHeight, &point)) {
        if (state.SelectedLevelObject != path) {
            state.SelectedLevelObject = path;
            SelectSceneObjectListRow(path);
            RefreshObjectPropsPanel();
        }
        const qeFloat3 p = path->Point((uint32_t)point) + path->Position;
        LogMessage(L"Path point picked <%s> %d (%0.4f, %0.4f, %0.4f)", path->GetKeyName(), point, p.x, p.y, p.z);
        return;
    }
    if (QEActor* hit = PickLevelObject(level, QEngine->Camera.Position, PickRayThrough(in.Cursor))) {
        state.SelectedLevelObject = hit;
        SelectSceneObjectListRow(hit);
        LogMessage(L"Level object picked <%s>", hit->GetKeyName());
        RefreshObjectPropsPanel();
        return;
    }
    // Blobs can be picked only while their spheres are shown; a missing check box counts as off.
    if (!IsViewOptionOn(L"CHB_SHOW_ASTEROIDS_SPHERE", false)) {
        return;
    }
    QEActor* field = PickFieldBlob(level, QEngine->Camera.Position, PickRayThrough(in.Cursor), &state.ViewFrustum);
    // Clicking the field that is already selected leaves the panels as the user has arranged them.
    if (!field || state.SelectedLevelObject == field) {
        return;
    }
    state.SelectedLevelObject = field;
    SelectSceneObjectListRow(field);
    LogMessage(L"Field blob picked <%s>", field->GetKeyName());
    RefreshObjectPropsPanel();
    for (int32_t id : { (int32_t)EP_PATH, (int32_t)EP_TRIGGER }) {
        if (IsEditorPanelVisible(id)) {
            HidePanel(id);
        }
    }
    // The nebula panel and the field panel replace each other according to the kind picked; the
    // one needed is opened only if it is not already showing.
    if (field->Kind == KIND_NEBULA) {
        if (!IsEditorPanelVisible(EP_NEBULA)) {
            if (IsEditorPanelVisible(EP_ASTEROID_FIELD)) {
                HidePanel(EP_ASTEROID_FIELD);
            }
            Shadewright::ShowNebulaPanel();
        }
    } else if (!IsEditorPanelVisible(EP_ASTEROID_FIELD)) {
        for (int32_t id : { (int32_t)EP_NEBULA, (int32_t)EP_NEBULA_PATCHES }) {
            if (IsEditorPanelVisible(id)) {
                HidePanel(id);
            }
        }
        Shadewright::ShowUniversalFieldPanel();
    }
}

void CopyDragToolInputs()
{
    EditorDragTool&     tool = EditorDragGlobal;
    const EditorState& state = GetEditorState();
    // A non-zero entry lets the drag move along that axis. The keys are read here separately from
    // the SceneEditInput snapshot, because the drag tool keeps its own copies.
    tool.XAllowed = state.AxisLock[0] != 0;
    tool.YAllowed = state.AxisLock[1] != 0;
    tool.ZAllowed = state.AxisLock[2] != 0;
    tool.XKey = IsKeyDownWhenFocused('X');
    tool.YKey = IsKeyDownWhenFocused('Y');
    tool.ZKey = IsKeyDownWhenFocused('Z');
    EditorDragCamera = &QEngine->Camera;
}

// The sun marker is updated even while the ship panel is open, but object editing stops then. The
// editors share one snapshot, and each returns at once if nothing of its kind is selected.
void UpdateSunMarkerAndObjectEditing()
{
    UpdateSunMarker();
    if (IsEditorPanelVisible(EP_SHIP)) {
        return;
    }
    const SceneEditInput in = ReadSceneEditInput();
    EditSelectedLevelObject(in);
    EditSelectedMeshInstance(in);
    EditSelectedLight(in);
    EditSelectedBeam(in);
    EditSelectedParticleEmitter(in);
}

void UpdateLevelObjectEditing()
{
    EditLevelObjects(ReadSceneEditInput());
    // Runs after the editing, so the spheres are built from the positions and the selection of
    // this frame.
    UpdateBlobMarkers();
}
