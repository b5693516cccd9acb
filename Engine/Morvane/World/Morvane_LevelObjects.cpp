/*
 * Loads, updates and saves the scenery, sound emitters and triggers that a level places in the
 * world, and lets the editor drag and turn scenery with the mouse. Each object reads its own
 * keyword block, adding the level origin to its position, and writes the block back with that
 * origin subtracted. After loading, the objects are stepped against the camera: scenery loads,
 * releases and animates its model, an emitter fades its sound with distance, and a trigger turns
 * distance and time into script calls. Scenery needs its table row resolved before that stepping
 * starts, because the row supplies the distances and the model file. Each object's release drops
 * its scripts, sounds or outside references before or around the shared actor release.
 */
#include "Morvane_LevelObjects.h"
#include "Morvane_ObjectBlocks.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Assembly.h"
#include "QE_Frustum.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "QE_Input.h"
#include "Morvane_AuxRecords.h"

#include <windows.h>
#include <cmath>
#include <cwchar>

static const char* const SCENERY_STEP_CALLER = "CMVScenery::UpdateSceneryAsinc";
// The scenery's own source name in its mesh warnings.
static const char* const SCENERY_SOURCE = "Engine\\Morvane\\Morvane_Scenery";

// Without an engine the step is 0, so an assembly can still be stepped for its transforms while
// its animation time stands still.
static float AnimationStep()
{
    return QEngine ? QEngine->AnimationDelta : 0.0f;
}

// The camera controller holds plain pointers to the actors it follows, so an actor must be taken
// out of both slots before it goes away, or the camera would keep reading it. The slots are tested
// separately because one actor can fill both.
static void ClearCameraObjectReference(QEActor* actor)
{
    if (CameraController.CameraPositionObject.obj == actor) {
        CameraController.CameraPositionObject.obj = nullptr;
    }
    if (CameraController.CameraTargetObject.obj == actor) {
        CameraController.CameraTargetObject.obj = nullptr;
    }
}

// Editor drag ---------------------------------------------------------------------------

static bool KeyHeld(int key)
{
    // The high bit says the key is down now. The low bit, which reports a press since an earlier
    // call, is masked off so that a past tap does not count as held.
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

// Takes one snapshot of keys, cursor and camera, so that a whole drag step works from the same
// values. The SwitchX, SwitchY and SwitchZ fields are not filled here and keep what
// EditorDragInput gives them when constructed.
EditorDragInput GatherEditorDragInput(const qeFloat3& cameraPosition, const qeFloat3& cameraForward,
                                      const qeMatrix& view, const qeMatrix& projection)
{
    EditorDragInput input;
    input.KeyX = KeyHeld('X');
    input.KeyY = KeyHeld('Y');
    input.KeyZ = KeyHeld('Z');
    input.Control = KeyHeld(VK_LCONTROL);
    input.LeftDown = Input.Cursor.leftDown;
    input.Cursor = Input.Cursor.renderPos;
    input.FrameX = (float)Input.frameX;      // turns a model under Ctrl
    input.CameraPosition = cameraPosition;
    input.CameraForward = cameraForward;
    input.View = view;
    input.Projection = projection;
    // With no engine there is no back buffer to ask, and the viewport size stays at the struct's
    // own default.
    if (QEngine) {
        input.ViewportWidth = (float)QEngine->BackBufferWidth;
        input.ViewportHeight = (float)QEngine->BackBufferHeight;
    }
    return input;
}

// Remembers where the cursor and the actor were when the drag began. Later steps measure from this
// fixed pair rather than from the previous frame, so rounding does not add up and the object does
// not jump to the cursor when it is grabbed off centre.
void EditorDrag::Begin(const QEActor& actor, const qeFloat2& cursor)
{
    Active = 1;
    StartCursor = cursor;
    StartPosition = actor.Position;
}

// The ray meets a plane through the object; a ray parallel to the plane gives no point
// and the component stays where it is.
static bool RayOnPlane(const qeFloat3& point, const qeFloat3& normal, const qeFloat3& a, const qeFloat3& b, qeFloat3* out)
{
    IntersectLinePlane(*out, point, normal, a, b);
    // A parallel ray shows up as an infinity or a NaN in the result, which is what this test looks
    // for. Callers may use the point only when the answer is true.
    return std::isfinite(out->x) && std::isfinite(out->y) && std::isfinite(out->z);
}

// Returns true for every step in which the drag is still running, even if no axis was free and the
// position came out unchanged. Releasing the button ends the drag here, and a new Begin is needed
// to move again.
bool EditorDrag::Move(QEActor& actor, const EditorDragInput& input)
{
    if (!Active) {
        return false;
    }
    if (!input.LeftDown) {
        Active = 0;
        return false;
    }
    // Starts from the current position, so an axis that is locked in this step keeps its present
    // value instead of falling back to the one at the start of the drag.
    qeFloat3 position = actor.Position;
    DragPointAlongAxes(&position, StartPosition, StartCursor, input);
    actor.SetPosition(position);
    return true;
}

// Moves the point to where the cursor's pick ray meets a plane through it, writing only the free
// axes. The start position is projected to the screen, shifted by the cursor's travel, and turned
// back into a ray.
void DragPointAlongAxes(qeFloat3* point, const qeFloat3& startPosition, const qeFloat2& startCursor,
                        const EditorDragInput& input)
{
    // A held axis key locks the other two axes. With all three switches on, holding X leaves only
    // X free, while holding X and Y together locks everything and the function returns without a
    // change.
    bool freeX = input.SwitchX && !input.KeyY && !input.KeyZ;
    bool freeY = input.SwitchY && !input.KeyX && !input.KeyZ;
    bool freeZ = input.SwitchZ && !input.KeyX && !input.KeyY;
    if (!freeX && !freeY && !freeZ) {
        return;
    }
    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, input.ViewportWidth, input.ViewportHeight, 0.0f, 1.0f };
    // The start position is already in world space, so the projection gets an identity world
    // matrix.
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    qeFloat2 screen = ProjectPointToScreen(startPosition, viewport, input.Projection, input.View, identity);
    // Only the cursor's travel is added, not its absolute place. If the start position projects to
    // (400, 300) and the cursor went from (410, 305) to (430, 305), the ray goes through (420,
    // 300), and the 10 pixel grab offset is kept.
    screen.x += input.Cursor.x - startCursor.x;
    screen.y += input.Cursor.y - startCursor.y;
    qeFloat3 direction = NormalizeFloat3(GetPickRayDirection(screen.x, screen.y, viewport, input.Projection, input.View));
    qeFloat3 a = input.CameraPosition;
    qeFloat3 b = a + direction * EDITOR_DRAG_RAY_LENGTH;
    qeFloat3& position = *point;
    // A copy is needed because position refers to the caller's point, which the branches below
    // overwrite.
    const qeFloat3 current = position;
    qeFloat3 hit;
    if (freeX && freeY && freeZ) {
        // With every axis free the plane faces the camera, so the object slides across the view
        // and keeps its depth along the camera's forward direction.
        qeFloat3 normal = NormalizeFloat3(qeFloat3(-input.CameraForward.x, -input.CameraForward.y, -input.CameraForward.z));
        if (RayOnPlane(current, normal, a, b, &hit)) {
            position = hit;
        }
    } else if (!freeX) {
        // Reached when X is locked, so the plane is the one of constant X. It serves Y alone, Z
        // alone or both; with only Z free, the hit's Y is thrown away.
        if (RayOnPlane(current, qeFloat3(1.0f, 0.0f, 0.0f), a, b, &hit)) {
            if (freeY) position.y = hit.y;
            if (freeZ) position.z = hit.z;
        }
    } else if (!freeY) {
        // X is free and Y is locked here, so the object slides over the horizontal plane at its
        // present Y. Z follows only if it is free as well.
        if (RayOnPlane(current, qeFloat3(0.0f, 1.0f, 0.0f), a, b, &hit)) {
            position.x = hit.x;
            if (freeZ) position.z = hit.z;
        }
    } else {
        // The remaining case is X and Y free with Z locked, so both components can be taken
        // without a further test.
        if (RayOnPlane(current, qeFloat3(0.0f, 0.0f, 1.0f), a, b, &hit)) {
            position.x = hit.x;
            position.y = hit.y;
        }
    }
}

// Shared block helpers -------------------------------------------------------------------

// Positions are written relative to the level origin that the reader added, so a level
// that does not stand at (0, 0, 0) keeps its objects in place through a save and a load.
static void SaveVector(QE_FileIO& file, const wChar* key, const qeFloat3& v, const wChar* format)
{
    // Holds the leading tab, the key and the terminator, so a key of up to 62 characters fits. The
    // format passed in must take one string followed by three numbers, in that order.
    wChar text[64];
    FormatString(text, 64, L"\t%s", key);
    file.Print(format, text, v.x, v.y, v.z);
}

static bool ReadFloat3(QE_TokenReader& reader, qeFloat3* value)
{
    // The numbers go into a local array first, so a line with too few of them leaves the caller's
    // vector as it was.
    float v[3] = {};
    if (!reader.ReadFloats(v, 3)) {
        return false;
    }
    *value = qeFloat3(v[0], v[1], v[2]);
    return true;
}


// Scenery -------------------------------------------------------------------------------

CMVScenery::CMVScenery()
{
    Kind = KIND_SCENERY;
    EnsureNameBuffer();
    // Starting distances for an object whose table row is not read yet. SetParamAfterCreate
    // replaces the first three from the table, while RemovalDistance keeps this value.
    NearDistance = 7000.0f;
    ActivateDistance = 8000.0f;
    DeactivateDistance = 9000.0f;
    RemovalDistance = 10000.0f;
}

// Turns a model key into a table row and a model file. The key is stored even when the table does
// not know it, because SaveScenery writes it back. For an unknown key, keepFile decides whether
// the earlier model file stays or is emptied.
static void LookUpSceneryModel(CMVScenery* scenery, const wChar* key, bool keepFile)
{
    copywchar(key, scenery->ModelKey);
    int row = GetFieldId(SCENERY_TABLE, key);
    if (row < 0) {
        scenery->ModelId = -1;
        if (!keepFile) {
            copywchar(L"", scenery->ModelFile);
        }
        return;
    }
    scenery->ModelId = row;
    // Column 3 of the scenery table holds the model file; column 1 holds the key that SaveScenery
    // writes.
    copywchar(QueryFieldString(SCENERY_TABLE, row, 3), scenery->ModelFile);
}

/*
================
LoadScenery

The reader has consumed "Scenery:". A file that ends inside the block keeps what was read.
================
*/
void CMVScenery::LoadScenery(QE_TokenReader& reader, const qeFloat3& origin, CMorvane_World* world)
{
    // The path name is only noted while the block is read and looked up after it, so the keyword
    // order inside the block does not matter for the link.
    wChar pathKey[SCENERY_PATH_KEY] = {};
    wChar text[FILEIO_TOKEN_CAPACITY];
    OpenObjectBlock(reader, L"LoadScenery");     // without "{" the block keeps its first keyword
    while (reader.NextInBlock()) {
        if (reader.Is(L"Model:")) {
            if (reader.ReadString(text, FILEIO_TOKEN_CAPACITY)) {
                LookUpSceneryModel(this, text, true);
                if (ModelId < 0) {
                    LogMessage(L"Error! LoadScenery: Model = -1! (%s)", text);
                }
            }
        } else if (reader.Is(L"Position:")) {
            // The origin is added only after a successful read. Adding it regardless would shift a
            // position that was never read from the file.
            if (ReadFloat3(reader, &Position)) {
                Position = Position + origin;
            }
        } else if (reader.Is(L"Rotation:")) {
            ReadFloat3(reader, &Rotation);
        } else if (reader.Is(L"KeyName:")) {
            ReadKeyName(reader, this);
        } else if (reader.Is(L"OnScan:")) {
            if (reader.ReadPath(text, ACTOR_SCRIPT_FILE)) {
                SetActorScript(OnScan, text, this);
            }
        } else if (reader.Is(L"InteractionRadius:")) {
            reader.ReadFloat(&InteractionRadius);
        } else if (reader.Is(L"ExitInteractionRadius:")) {
            reader.ReadFloat(&ExitInteractionRadius);
        } else if (reader.Is(L"Events:")) {
            reader.EnterBlock();
            while (reader.NextInBlock()) {
                LoadEventScripts(reader);
            }
        } else if (reader.Is(L"LinkToPath:")) {
            if (reader.ReadString(text, FILEIO_TOKEN_CAPACITY)) {
                // The comparison includes equality because the terminator needs a place too. A
                // name that is too long is dropped whole, since a shortened one could match a
                // different path.
                if (wcslen(text) >= (size_t)SCENERY_PATH_KEY) {
                    LogMessage(L"Error! LoadScenery LinkToPath name too long <%s>", text);
                } else {
                    copywchar(text, pathKey);
                }
            }
        } else if (reader.Is(L"AnimationGraphs:")) {
            // The actor reads its own block; a "Graph:" that fails is logged there and the
            // rest of the scenery block still follows.
            LoadAnimationGraphs(reader, origin);
        }
    }
    // A loaded object starts visible. One that was hidden gets the same changes as
    // SetVisible(true) makes, including the pending enable hook.
    if (!Visible) {
        Visible = 1;
        Shown = 1;
        OnEnablePending = 1;
        if (Assembly) {
            Assembly->ShowAssembly(true, 2);
        }
    }
    // Must come after the block, because it needs the model row and file found by the "Model:"
    // keyword. A failure is only logged: the object stays in the level with the distances of row
    // 0.
    if (!SetParamAfterCreate()) {
        LogMessage(L"Error! LoadScenery SetParamAfterCreate wrong!");
    }
    // Links to a path the world already knows. The object takes the path's name back out through
    // FollowedPath when it is saved, and linking also sets the path itself moving.
    if (pathKey[0] && world) {
        CMVPath* path = world->GetPathByKeyName(pathKey);
        if (path) {
            FollowedPath = path;
            PathFollowMode = 1;
            PathFactor = 1.0f;
            TurnAlongPath = 1;
            path->Moving = 1;
        }
    }
}

void CMVScenery::SaveScenery(QE_FileIO& file, const qeFloat3& origin) const
{
    // Leaves before the first line is printed, so a packaged file never receives part of a block.
    if (file.IsPackaged()) {
        return;
    }
    file.Print(L"Scenery:\t\n");
    file.Print(L"{\t\n");
    // A model key the table does not know is written back as read (the object fell back
    // to row 0 only for its distances); otherwise the row's key.
    const wChar* model = ModelKey;
    if (model[0] && GetFieldIdByColumn(SCENERY_TABLE, 1, model) < 0) {
        LogMessage(L"Error! SaveScenery <%s> unknown model <%s> kept as read", GetKeyName(), model);
    } else if (ModelId >= 0 && ModelId < GetBaseRowCount(SCENERY_TABLE)) {
        model = QueryFieldString(SCENERY_TABLE, ModelId, 1);
    }
    if (model[0]) {
        file.SaveTagString(L"Model:", 1, model);
    } else {
        LogMessage(L"Error! SaveScenery <%s> has no model; Model: left out", GetKeyName());
    }
    SaveVector(file, L"Position:", Position - origin, L"%s\t%0.6f\t%0.6f\t%0.6f\n");
    SaveVector(file, L"Rotation:", Rotation, L"%s\t%0.6f\t%0.6f\t%0.6f\n");
    file.SaveTagString(L"KeyName:", 1, GetKeyName());
    if (OnScan.HasFile()) {
        file.SaveTagString(L"OnScan:", 1, OnScan.File);
    }
    file.Print(L"\tEvents:\t\n");
    file.Print(L"\t{\t\n");
    SaveEventScripts(file, 2);
    file.Print(L"\t}\t\n");
    if (FollowedPath) {
        file.SaveTagString(L"LinkToPath:", 1, FollowedPath->GetKeyName());
    }
    if (GraphPlayer.GraphPlaylist.ElementNum() > 0) {
        SaveAnimationGraphs(file);
    }
    file.Print(L"}\t\n");
}

// Creates scenery from code instead of from a level block. On false the object is still filled in,
// with its name, position and the distances of row 0, so the caller decides whether to keep it.
bool CMVScenery::CreateScenery(const wChar* modelKey, const qeFloat3& position, const qeFloat3& rotation, const wChar* keyName)
{
    Visible = 1;
    Shown = 1;
    OnEnablePending = 1;
    LookUpSceneryModel(this, modelKey ? modelKey : L"", false);
    SetKeyName(keyName);
    Position = position;
    Rotation = rotation;
    if (!SetParamAfterCreate()) {
        LogMessage(L"Error! CreateScenery <%s> SetParamAfterCreate wrong!", modelKey ? modelKey : L"");
        return false;
    }
    return true;
}

// Fills in the radius and the streaming distances from the table row. A row outside 0 to rows - 1
// is replaced by row 0, so with 12 rows an id of 12 is refused; the values are still set, and
// false reports the replacement.
bool CMVScenery::SetParamAfterCreate()
{
    bool result = true;
    int rows = GetBaseRowCount(SCENERY_TABLE);
    if (ModelId < 0 || ModelId >= rows) {
        LogMessage(L"Error! SetParamAfterCreate incorect id %d %d ", ModelId, rows);
        ModelId = 0;
        result = false;
    }
    // The radius comes from the model file's own data, before any model is loaded, so that the
    // object can be tested against the frustum. LoadSceneryAssembly replaces it with the loaded
    // model's value.
    BoundingRadius = 0.5f * GetFrustumSphereFromAssembly(ModelFile);
    ActivateDistance = QueryFieldFloat(SCENERY_TABLE, ModelId, 5);
    DeactivateDistance = QueryFieldFloat(SCENERY_TABLE, ModelId, 6);
    NearDistance = QueryFieldFloat(SCENERY_TABLE, ModelId, 4);
    return result;
}

void CMVScenery::LoadSceneryAssembly()
{
    // A second load would overwrite the only pointer to the first model, so the call is refused
    // until ReleaseAssembly has run.
    if (Assembly) {
        LogMessage(L"Error! LoadSceneryAssembly asemblyLoaded = true");
        return;
    }
    // An object without a model file still gets its (empty) assembly: the load fails and
    // logs, and everything that reads the model later finds one without meshes.
    Assembly = new QE_Assembly;
    // The model is in: the distance streaming counts the object as loaded, so that it does
    // not ask for the model a second time (an object the editor loads itself, before any
    // streaming step) and releases it once it is farther than its release distance.
    Active = 1;
    LoadWorldModel(Assembly, ModelFile);
    Assembly->SetRotation(Rotation);
    Assembly->Angles = Rotation;
    BoundingRadius = 0.5f * Assembly->FrustumRadius;
    Assembly->Position = Position;
    // An orientation that was set before the model existed is applied now. The matrix goes in
    // after the angles so that it has the last word, and clearing the flag makes this happen once;
    // a later load uses Rotation.
    if (PendingOrientationSet) {
        Assembly->SetRotation(PendingAngles);
        OrthonormalizeMatrix(Assembly->RotationMatrix, PendingOrientation);
        PendingOrientationSet = 0;
    }
    // Scenery decides its own view each frame: its transforms are rebuilt only in view.
    Assembly->SetFlagTree(0);
    // ShowAssembly could not reach a model that was not there, so an object hidden before its
    // model loaded has to be hidden here.
    if (!Shown) {
        Assembly->ShowAssembly(false, 2);
    }
    // UpdateSceneryAsinc does nothing for an invisible object. Visible is raised for this one call
    // so that a hidden object also gets its first transforms, and then put back.
    uint8_t visible = Visible;
    Visible = 1;
    UpdateSceneryAsinc();
    Visible = visible;
}

// Runs one frame: streaming first, then the view test, then the animation step for what is or just
// was in view, and the distance removal last. The result is 0 on every path.
int32_t CMVScenery::UpdateScenery(const WorldView& view, CMorvane_World* world)
{
    if (RemovalFlag) {
        return 0;
    }
    UpdateActor(view.CameraPosition);
    // The two flags are requests that are cleared once served. Left set, Activated would ask for
    // the model again in the next frame and LoadSceneryAssembly would log an error.
    if (Activated) {
        LoadSceneryAssembly();
        Activated = 0;
    } else if (Deactivated) {
        ReleaseAssembly();
        Deactivated = 0;
    }
    if (QEngine && !QEngine->RenderScenery) {
        // When scenery drawing is switched off, an assembly still in view is marked out of view
        // and updated one last time. Those already out of view skip this and go on to the removal
        // test.
        if (Assembly && Assembly->InView) {
            MarkAssemblyTreeInView(Assembly, 0);
            InView = 0;
            Assembly->EyePosition = view.CameraPosition;
            Assembly->DistanceToEye = DistanceFloat3(view.CameraPosition, Position);
            QEngine->UpdatedAssemblies++;
            QE_Assembly::UpdateAssembly(Assembly, AnimationStep(), true, nullptr);
            return 0;
        }
    } else if (Visible && Near && !RemovalFlag) {
        uint8_t wasInView = InView;
        InView = 1;
        // With a model, both the previous and the new view state come from the assembly. Without
        // one the bounding sphere is tested instead, and with no frustum to test against, InView
        // stays 1.
        if (Assembly) {
            wasInView = Assembly->InView;
            InView = IsPlacedAssemblyInView(Assembly, world && view.HasFrustum ? &world->ViewFrustums[0] : nullptr,
                                            Position) ? 1 : 0;
            MarkAssemblyTreeInView(Assembly, InView);
        } else if (world && view.HasFrustum) {
            InView = IsSphereInFrustum(world->ViewFrustums[0], Position, BoundingRadius) ? 1 : 0;
        }
        // The previous state counts too, so an object that has just left the view gets one more
        // step with its new state.
        if (wasInView || InView) {
            // The enable hook waits for the first step in which the object is in view, or just
            // was, rather than running when it is made visible.
            if (OnEnablePending) {
                RunActorScript(Hooks[ACTOR_ON_ENABLE]);
                OnEnablePending = 0;
            }
            UpdateSceneryAsinc();
        }
    }
    // Only objects that did not come from the level file are removed by distance, and this is the
    // last use of the object in the frame, because RemoveObject may end its life.
    if (!LoadedFromLevel && DistanceToEye > RemovalDistance && QEngine && QEngine->ApplicationKind == 2 && world) {
        world->RemoveObject(this, 0.0f);
    }
    return 0;
}

void CMVScenery::UpdateSceneryAsinc()
{
    if (!Visible || !Assembly) {
        return;
    }
    // Eye and object position are handed over before the step because the step works from the
    // assembly's own copies. Rotation is not passed here; it reaches the assembly when the model
    // loads or through SetRotation.
    Assembly->EyePosition = EyePositionGlobal;
    Assembly->Position = Position;
    StepPlacedAssembly(Assembly, AnimationStep(), AssemblyStepCaller(SCENERY_STEP_CALLER, SCENERY_SOURCE, __LINE__));
}

void CMVScenery::SetVisible(bool visible)
{
    // Visible is a byte, so it is reduced to a bool before comparing. Returning early on no change
    // keeps a repeated SetVisible(true) from making the enable hook due again.
    if ((Visible != 0) == visible) {
        return;
    }
    Visible = visible ? 1 : 0;
    if (visible) {
        OnEnablePending = 1;
    }
    Shown = Visible;
    if (Assembly) {
        Assembly->ShowAssembly(visible, 2);
    }
}

void CMVScenery::Release()
{
    ClearCameraObjectReference(this);
    ReleaseActorScript(OnScan);
    QEActor::Release();
}

// Moves the object, or turns it while Control is held. The result reports a changed rotation only:
// a plain move returns false although the position may have changed.
bool CMVScenery::UpdateEditorDrag(const EditorDragInput& input)
{
    if (!Drag.Active) {
        return false;
    }
    if (!input.LeftDown) {
        Drag.Active = 0;
        return false;
    }
    if (input.Control) {
        // Turning needs a loaded model. Without one nothing happens, but the drag stays active and
        // goes on once Control is let go.
        if (!Assembly) {
            return false;
        }
        qeFloat3 before = Rotation;
        float turn = EDITOR_DRAG_TURN_RATE * input.FrameX;
        // One axis turns at a time, with X before Y before Z if several keys are held. With no
        // axis key, or no mouse travel, the rotation stays equal to its copy and SetRotation is
        // not called.
        if (input.KeyX) {
            Rotation.x += turn;
        } else if (input.KeyY) {
            Rotation.y += turn;
        } else if (input.KeyZ) {
            Rotation.z += turn;
        }
        bool turned = before.x != Rotation.x || before.y != Rotation.y || before.z != Rotation.z;
        if (turned) {
            SetRotation(Rotation);
        }
        return turned;
    }
    Drag.Move(*this, input);
    return false;
}

// Sound emitters ---------------------------------------------------------------------------

SoundEmitterSphere* InitSoundEmitterSphere(SoundEmitterSphere* sphere)
{
    // A new sphere starts disabled, so SoundEmitterVolume skips it until its owner has filled it
    // in and set Enabled. The pointer is returned so that the call can be nested inside
    // Spheres.Add.
    sphere->Centre = qeFloat3(0.0f, 0.0f, 0.0f);
    sphere->Radius = 1.0f;
    sphere->Enabled = 0;
    sphere->Flag = 1;
    return sphere;
}

CMVSoundEmitter::CMVSoundEmitter()
{
    Kind = KIND_SOUND_EMITTER;
    EnsureNameBuffer();
}

CMVSoundEmitter::~CMVSoundEmitter()
{
    // The container holds plain pointers to spheres made with new, and the emitter owns them.
    // Release calls this as well, so the container must be left empty by the first call.
    Spheres.DeleteAllPointers();
}

/*
================
LoadSoundEmitter

Every "ChildSphere:" of the block is kept, also those after one that lies close to the
emitter.
================
*/
void CMVSoundEmitter::LoadSoundEmitter(QE_TokenReader& reader, const qeFloat3& origin)
{
    // Clears the name first, so a block without a "Sound:" line, or with one that is too long,
    // leaves the emitter silent instead of keeping an earlier sound.
    SoundName[0] = 0;
    wChar text[FILEIO_TOKEN_CAPACITY];
    OpenObjectBlock(reader, L"LoadSoundEmitter");
    while (reader.NextInBlock()) {
        if (reader.Is(L"Position:")) {
            if (ReadFloat3(reader, &Position)) {
                Position = Position + origin;
            }
        } else if (reader.Is(L"KeyName:")) {
            ReadKeyName(reader, this);
        } else if (reader.Is(L"Color:")) {
            ReadFloat3(reader, &Color);
        } else if (reader.Is(L"Sound:")) {
            if (reader.ReadString(text, FILEIO_TOKEN_CAPACITY)) {
                if (wcslen(text) >= (size_t)EMITTER_SOUND_NAME) {
                    LogMessage(L"Error! LoadSoundEmitter sound name too long <%s> <%s>", text, GetKeyName());
                } else {
                    copywchar(text, SoundName);
                }
            }
        } else if (reader.Is(L"Type:")) {
            if (!reader.ReadInt(&Type)) {
                Type = 0;
            }
        } else if (reader.Is(L"ChildSphere:")) {
            float v[4] = {};
            // All four numbers are required before a sphere is allocated, so a short line adds
            // nothing to the list and reading goes on with the next keyword.
            if (!reader.ReadFloats(v, 4)) {
                LogMessage(L"Error! LoadSoundEmitter ChildSphere needs four numbers <%s>", GetKeyName());
                continue;
            }
            qeFloat3 centre(v[0], v[1], v[2]);
            SoundEmitterSphere* sphere = Spheres.Add(InitSoundEmitterSphere(new SoundEmitterSphere));
            sphere->Centre = centre;
            sphere->Radius = v[3];
            sphere->Enabled = 1;
        } else {
            LogMessage(L"Error! LoadSoundEmitter command not recognized <%s> <%s>", reader.Token(), GetKeyName());
        }
    }
    AlwaysActive = 1;
    FindSound();
    Near = 1;
}

void CMVSoundEmitter::SaveSoundEmitter(QE_FileIO& file, const qeFloat3& origin) const
{
    if (file.IsPackaged()) {
        return;
    }
    file.Print(L"SoundEmitter:\t\n");
    file.Print(L"{\t\n");
    file.Print(L"\t%s\t%d\n", L"Type:", Type);
    file.SaveTagString(L"KeyName:", 1, GetKeyName());
    file.SaveTagString(L"Sound:", 1, SoundName);
    SaveVector(file, L"Position:", Position - origin, L"%s\t%0.6f\t%0.6f\t%0.6f\n");
    SaveVector(file, L"Color:", Color, L"%s\t%0.3f\t%0.3f\t%0.3f\n");
    for (uint32_t i = 0; i < Spheres.ElementNum(); i++) {
        const SoundEmitterSphere* s = Spheres[i];
        // Spheres are written with two decimals, so a radius of 1.236 comes back as 1.24; the
        // emitter's own position keeps six.
        file.Print(L"\tChildSphere:\t%0.2f\t%0.2f\t%0.2f\t%0.2f\n", s->Centre.x, s->Centre.y, s->Centre.z, s->Radius);
    }
    file.Print(L"}\t\n");
}

// Looks for a sound that already exists under this name and creates one only if there is none.
// Sound stays null on failure, and UpdateEditorSoundEmitterParam calls this again while it is
// null, so a sound missing at load can still be found later.
void CMVSoundEmitter::FindSound()
{
    if (!SoundName[0]) {
        return;
    }
    SoundId = GetSoundByKeyName(SoundName, true);
    // The id is checked against the slot range before it is used, because a failed lookup or
    // creation can give an id that has no slot.
    Sound = SoundId >= 0 && SoundId < SOUND_SLOT_COUNT ? GetSoundSlot(SoundId) : nullptr;
    if (Sound) {
        return;
    }
    // Asks the sound table first, so an unknown name is logged here and never reaches CreateSound.
    if (GetFieldId(SOUND_TABLE, SoundName) < 0) {
        LogMessage(L"Error! UpdateEditorSoundEmitterParam Play sound <%s> not in base", SoundName);
        return;
    }
    SoundId = CreateSound(SoundName, false, -1);
    Sound = SoundId >= 0 && SoundId < SOUND_SLOT_COUNT ? GetSoundSlot(SoundId) : nullptr;
}

/*
================
SoundEmitterVolume

A sphere of radius 0 (or less) holds no point: it gives no volume and no division by it.
================
*/
bool SoundEmitterVolume(int32_t type, const qeFloat3& emitter, const CContainer<SoundEmitterSphere>& spheres,
                        const qeFloat3& listener, float minDistance, float maxDistance, float factor, float* volume)
{
    // Type 0 is a single sphere around the emitter: full volume up to minDistance, then a straight
    // fall to 0 at maxDistance. With 10 and 30, a listener at 15 gives (15 - 10) / 20 = 0.25 and
    // so 0.75 times the factor. Exactly at maxDistance it is still in range, with volume 0.
    if (type == 0) {
        float d = DistanceFloat3(emitter, listener);
        if (d > maxDistance) {
            return false;
        }
        float v = 1.0f;
        // The second condition keeps the division away from zero when both distances are equal;
        // the volume is then full right up to maxDistance.
        if (d > minDistance && maxDistance > minDistance) {
            v = Lerp(1.0f, 0.0f, (d - minDistance) / (maxDistance - minDistance));
        }
        *volume = v * factor;
        return true;
    }
    // Type 1 uses the child spheres, and the one the listener is deepest in, relative to its
    // radius, decides. At distance 1 from the centre of a sphere of radius 4 the ratio is 0.25 and
    // the volume 0.75 times the factor.
    if (type == 1) {
        // Any start value of 1 or more would do: with no usable sphere it stays and the test after
        // the loop reports out of range.
        float b = 10.0f;
        for (uint32_t i = 0; i < spheres.ElementNum(); i++) {
            const SoundEmitterSphere* s = spheres[i];
            if (!s->Enabled || !(s->Radius > 0.0f)) {
                continue;
            }
            float ratio = DistanceFloat3(listener, s->Centre) / s->Radius;
            if (ratio < b) {
                b = ratio;
            }
        }
        if (b >= 1.0f) {
            return false;
        }
        *volume = (1.0f - b) * factor;
        return true;
    }
    return false;
}

// Fades out over 0 seconds and leaves Playing alone, so each caller clears that flag itself.
void CMVSoundEmitter::StopSound()
{
    if (!Sound) {
        return;
    }
    FadeOutSound(Sound, 0.0f);
}

void CMVSoundEmitter::SetVolume(float volume)
{
    SetMusicVolume(SoundId, volume, 0.0f);
}

int32_t CMVSoundEmitter::UpdateEditorSoundEmitterParam(const WorldView& view, int32_t gameFlowState)
{
    if (gameFlowState != 1) {
        return 0;
    }
    // A sound that was not found at load is looked up again here, before the range test, which
    // needs the sound's own distances and volume factor.
    if ((SoundId == -1 || !Sound) && SoundName[0]) {
        FindSound();
    }
    if (!Sound) {
        return 0;
    }
    // The listening point lies 15 units in front of the camera, not at it, so turning the camera
    // on the spot can also change the volume.
    qeFloat3 listener = view.CameraPosition + NormalizeFloat3(view.CameraForward) * 15.0f;
    if (Type != 0 && Type != 1) {
        return 0;
    }
    float volume = 0.0f;
    bool inRange = SoundEmitterVolume(Type, Position, Spheres, listener, Sound->MinDistance, Sound->MaxDistance,
                                      Sound->VolumeFactor, &volume);
    if (!inRange) {
        if (Playing) {
            StopSound();
            Playing = 0;
        }
        return 0;
    }
    if (!Playing) {
        // Playing is set only once the service reports a started sound. Until then the start is
        // tried again on each update in range.
        if (!WorldServicesTable.PlayMusic || WorldServicesTable.PlayMusic(L"", SoundId, 1.0f, 0.1f) == 0) {
            return 0;
        }
        Playing = 1;
        SetVolume(volume);
    } else if (Sound->CurrentVolume != volume) {
        // The volume is sent on only when it differs from the sound's current one, which spares a
        // call per frame while the listener stands still.
        SetVolume(volume);
    }
    return 0;
}

void CMVSoundEmitter::Release()
{
    // The sound is stopped before the actor and the spheres are released, because nothing would
    // update or stop it for this emitter afterwards.
    if (Sound) {
        StopSound();
    }
    Playing = 0;
    QEActor::Release();
    Spheres.DeleteAllPointers();
}

// Triggers ---------------------------------------------------------------------------------

CMVTrigger::CMVTrigger()
{
    Kind = KIND_TRIGGER;
    EnsureNameBuffer();
    SetRadius(Radius);
}

void CMVTrigger::LoadTrigger(QE_TokenReader& reader, const qeFloat3& origin)
{
    // Resets the run state before parsing. The trigger counts the camera as outside, so one that
    // loads around the camera still reports an entry on its first enabled update.
    OnCreatePending = 1;
    InsideEnter = 0;
    InsideExit = 0;
    EnteredThisFrame = ExitedThisFrame = PulsedThisFrame = 0;
    PulseTime = 1.0f;
    PulseTimeCurrent = 0.0f;
    wChar text[ACTOR_SCRIPT_FILE];
    OpenObjectBlock(reader, L"LoadTrigger");
    while (reader.NextInBlock()) {
        if (reader.Is(L"Position:")) {
            if (ReadFloat3(reader, &Position)) {
                Position = Position + origin;
            }
        } else if (reader.Is(L"Rotation:")) {
            ReadFloat3(reader, &Rotation);
        } else if (reader.Is(L"KeyName:")) {
            ReadKeyName(reader, this);
        } else if (reader.Is(L"Color:")) {
            ReadFloat3(reader, &Color);
        } else if (reader.Is(L"Radius:")) {
            float radius = 0.0f;
            // A radius that cannot be read becomes 0, while the other numbers below keep their
            // earlier value when a read fails.
            if (!reader.ReadFloat(&radius)) {
                radius = 0.0f;
            }
            SetRadius(radius);
        } else if (reader.Is(L"ExitRadius:")) {
            reader.ReadFloat(&ExitRadius);
        } else if (reader.Is(L"PulseTimeCurrent:")) {
            reader.ReadFloat(&PulseTimeCurrent);
        } else if (reader.Is(L"PulseTime:")) {
            reader.ReadFloat(&PulseTime);
        } else if (reader.Is(L"TriggerSort:")) {
            if (!reader.ReadInt(&TriggerSort)) {
                TriggerSort = 0;
            }
        } else if (reader.Is(L"Events:")) {
            reader.EnterBlock();
            while (reader.NextInBlock()) {
                // The shared hooks get the first try at each keyword; only what they do not take
                // is compared with the trigger's own OnEnter and OnExit. An opening brace is
                // passed over without a warning.
                if (LoadEventScripts(reader) || reader.Is(L"{")) {
                    continue;
                }
                if (reader.Is(L"OnEnter:")) {
                    if (reader.ReadPath(text, ACTOR_SCRIPT_FILE)) {
                        SetActorScript(OnEnter, text, this);
                    }
                } else if (reader.Is(L"OnExit:")) {
                    if (reader.ReadPath(text, ACTOR_SCRIPT_FILE)) {
                        SetActorScript(OnExit, text, this);
                    }
                } else {
                    LogMessage(L"Error! LoadTrigger Events command not recognized <%s> <%s>", reader.Token(), GetKeyName());
                }
            }
        } else {
            LogMessage(L"Error! LoadTrigger command not recognized <%s> <%s>", reader.Token(), GetKeyName());
        }
    }
    // The position was written straight into the field while reading, so it is passed through the
    // setter once, after the whole block is known.
    SetPosition(Position);
    AlwaysActive = 1;
}

void CMVTrigger::SaveTrigger(QE_FileIO& file, const qeFloat3& origin) const
{
    if (file.IsPackaged()) {
        return;
    }
    file.Print(L"Trigger:\t\n");
    file.Print(L"{\t\n");
    file.Print(L"\t%s\t%d\n", L"TriggerSort:", TriggerSort);
    file.SaveTagString(L"KeyName:", 1, GetKeyName());
    SaveVector(file, L"Position:", Position - origin, L"%s\t%0.6f\t%0.6f\t%0.6f\n");
    SaveVector(file, L"Rotation:", Rotation, L"%s\t%0.6f\t%0.6f\t%0.6f\n");
    SaveVector(file, L"Color:", Color, L"%s\t%0.3f\t%0.3f\t%0.3f\n");
    file.Print(L"\t%s\t%0.4f\n", L"Radius:", Radius);
    file.Print(L"\t%s\t%0.4f\n", L"ExitRadius:", ExitRadius);
    // Only the pulse interval is written, not the time already counted, so a trigger loaded from
    // this block starts its first interval at zero.
    file.Print(L"\t%s\t%0.4f\n", L"PulseTime:", PulseTime);
    file.Print(L"\tEvents:\t\n");
    file.Print(L"\t{\t\n");
    if (OnEnter.HasFile()) {
        file.SaveTagString(L"OnEnter:", 2, OnEnter.File);
    }
    if (OnExit.HasFile()) {
        file.SaveTagString(L"OnExit:", 2, OnExit.File);
    }
    SaveEventScripts(file, 2);
    file.Print(L"\t}\t\n");
    file.Print(L"}\t\n");
}

// Compares the camera's distance with two radii and advances the pulse timer, then runs the
// scripts for whatever happened in this frame. A hidden or disabled trigger returns early with its
// inside flags and timer untouched.
int32_t CMVTrigger::UpdateTrigger(const qeFloat3& camera, float frameTime)
{
    EnteredThisFrame = ExitedThisFrame = PulsedThisFrame = 0;
    if (!Visible) {
        return 0;
    }
    // The create hook waits until the trigger is visible, but does not need it to be enabled.
    if (OnCreatePending) {
        RunActorScript(Hooks[ACTOR_ON_CREATE]);
        OnCreatePending = 0;
    }
    if (!Enabled) {
        return 0;
    }
    float d = DistanceFloat3(camera, Position);
    DistanceToEye = d;
    // Entry and exit keep separate flags. With Radius 5 and ExitRadius 7, coming to 4 fires an
    // entry and going to 6 fires nothing; only passing 7 fires an exit. Going from 6 back to 4
    // counts as a new entry, because InsideEnter was cleared at 6.
    if (d <= Radius) {
        EnteredThisFrame = InsideEnter ? 0 : 1;
        InsideEnter = 1;
    } else {
        InsideEnter = 0;
    }
    if (d <= ExitRadius) {
        InsideExit = 1;
    } else {
        ExitedThisFrame = InsideExit ? 1 : 0;
        InsideExit = 0;
    }
    // The timer restarts from 0 and drops the excess. With an interval of 1.0 and frames of 0.3 it
    // reaches 1.2 on the fourth frame and pulses then, so a pulse comes at most once per frame and
    // its real spacing depends on the frame time.
    PulseTimeCurrent += frameTime;
    if (PulseTimeCurrent > PulseTime) {
        PulseTimeCurrent = 0.0f;
        PulsedThisFrame = 1;
    }
    // All three flags are settled before the first script runs, so a script that changes the
    // radius or position does not alter which events this frame reports. Entry runs before exit,
    // and the pulse last.
    if (EnteredThisFrame) {
        RunActorScript(OnEnter);
    }
    if (ExitedThisFrame) {
        RunActorScript(OnExit);
    }
    if (PulsedThisFrame) {
        RunActorScript(Hooks[ACTOR_ON_PULSE]);
    }
    return 0;
}

void CMVTrigger::Release()
{
    // A trigger released with the camera inside can still report an exit. This has to come first,
    // because the OnExit script is released just below.
    if (ExitOnRelease && InsideEnter) {
        RunActorScript(OnExit);
    }
    OnCreatePending = 0;
    ReleaseActorScript(OnEnter);
    ReleaseActorScript(OnExit);
    QEActor::Release();
}
