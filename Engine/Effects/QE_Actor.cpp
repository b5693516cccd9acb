/*
 * Keeps an actor's position, rotation, activity, attachment and scripts, and passes the placement
 * on to its model, the Assembly. Position is relative to the shifting world origin and
 * BodyPosition includes the origin's offset, so code that sets one has to derive the other.
 * UpdateActor is the per-frame path: it advances the graphs, decides activity from the eye
 * distance and, for near actors, moves the body, follows a path or attachment and places the
 * model. Scripts are reached only through a table of service functions. Release is to be called
 * before the actor is deleted, because the destructor does not free the model.
 */
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_StaticMeshList.h"
#include "QE_AnimationSystem.h"
#include "QE_String.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_Sound3D.h"

#include <cmath>
#include <cstring>
#include <cwchar>

// Atomic, so actors created on different threads get different ids; the first one gets 0.
std::atomic<int32_t> ActorIdCounter{ 0 };

// Indexed like the actor's Hooks array and used for both loading and saving; reordering the keys
// alone would attach scripts to the wrong hooks.
static const wChar* const ActorHookKeys[ACTOR_HOOK_COUNT] = { L"OnEnable:", L"OnCreate:", L"OnPulse:", L"OnRelease:" };
// Counts the terminator, so a key name has at most 63 characters.
const int32_t ACTOR_KEY_NAME_CAPACITY = 64;

// Each entry is tested for null before it is called. Without script services actors still keep and
// save their script file names, and nothing is run.
ActorScriptServices ActorScriptServicesTable;

// The holder goes back to the service that created it, never to delete, as its type belongs to the
// script side.
ActorScript::~ActorScript()
{
    delete[] File;
    if (Pointer && ActorScriptServicesTable.DeleteHolder) {
        ActorScriptServicesTable.DeleteHolder(Pointer);
    }
}

// Creates the holder on first need and then keeps it; returns null while no service can make one.
CScriptPointer* ActorScriptHolder(ActorScript& script)
{
    if (!script.Pointer && ActorScriptServicesTable.NewHolder) {
        script.Pointer = ActorScriptServicesTable.NewHolder();
    }
    return script.Pointer;
}

// Sets a script only where none is set: a second file is ignored until the first is released,
// which is what ReplaceActorScript is for. An empty name and "N/A" both mean no script.
void SetActorScript(ActorScript& script, const wChar* file, void* owner)
{
    if (!file || !file[0] || wcscmp(file, L"N/A") == 0 || script.HasFile()) {
        return;
    }
    // Refused rather than cut, since a shortened name would point to a different file.
    if (wcslen(file) >= (size_t)ACTOR_SCRIPT_FILE) {
        LogMessage(L"Error! Script file name too long <%s>", file);
        return;
    }
    script.File = new wChar[ACTOR_SCRIPT_FILE];
    copywchar(file, ACTOR_SCRIPT_FILE, script.File);
    CScriptPointer* holder = ActorScriptHolder(script);
    if (holder && ActorScriptServicesTable.Load) {
        ActorScriptServicesTable.Load(holder, file, owner);
    }
}

// The release must come first, because SetActorScript ignores a script that has a file. An empty
// name therefore just removes the old script. The argument must not be script.File itself, which
// is freed before it would be read.
void ReplaceActorScript(ActorScript& script, const wChar* file, void* owner)
{
    ReleaseActorScript(script);
    SetActorScript(script, file, owner);
}

// Empties the holder but keeps it for the next file; only the destructor deletes it. An actor that
// is released and then deleted passes here twice, so the Release service gets the same holder
// again.
void ReleaseActorScript(ActorScript& script)
{
    if (script.Pointer && ActorScriptServicesTable.Release) {
        ActorScriptServicesTable.Release(script.Pointer);
    }
    delete[] script.File;
    script.File = nullptr;
}

void RunActorScript(ActorScript& script)
{
    if (script.Pointer && ActorScriptServicesTable.Run) {
        ActorScriptServicesTable.Run(script.Pointer);
    }
}

namespace {

// True for NaN and infinity. Such a value would spread through every later sum, so it is caught
// where it enters.
bool IsBad(float v)
{
    return std::isnan(v) || std::isinf(v);
}

bool IsBad(const qeFloat3& v)
{
    return IsBad(v.x) || IsBad(v.y) || IsBad(v.z);
}

// Gives the log formats a string even for an actor without a name buffer.
const wChar* KeyOf(const QEActor* actor)
{
    return actor->KeyName ? actor->KeyName : L"";
}

// The offset that leads from Position to BodyPosition; without an engine the two spaces coincide.
qeFloat3 Origin()
{
    return QEngine ? QEngine->WorldOriginOffset : qeFloat3();
}

// Matrices here act on row vectors, so the translation stands in the fourth row.
qeFloat3 Row3(const qeMatrix& m)
{
    return qeFloat3(m.m[3][0], m.m[3][1], m.m[3][2]);
}

} // namespace

// Actor -------------------------------------------------------------------------------------------

QEActor::QEActor() : ActorId(ActorIdCounter.fetch_add(1))
{
}

// A playlist that is still filled means Release was not called; it is reported and released here.
// The script holders in Hooks are emptied first and deleted afterwards by their own destructors.
QEActor::~QEActor()
{
    delete[] KeyName;
    KeyName = nullptr;
    for (ActorScript& hook : Hooks) {
        ReleaseActorScript(hook);
    }
    CContainer<SPlayableGraph>& playlist = GraphPlayer.GraphPlaylist;
    if (playlist.ElementNum() > 0) {
        LogMessage(L"Error! QEGraphPlayer Release GraphPlaylist.ElementNum() %d > 0", (int)playlist.ElementNum());
        LogMessage(L"Error! QEGraphPlayer <%s>", playlist[0]->name);
        GraphPlayer.Release();
    }
    // These holders are plain pointers without a destructor of their own, unlike those in Hooks,
    // so they are deleted here.
    for (CScriptPointer*& hook : ActorScriptHooks) {
        if (hook && ActorScriptServicesTable.DeleteHolder) {
            ActorScriptServicesTable.DeleteHolder(hook);
        }
        hook = nullptr;
    }
}

// True only when the buffer was created by this call; an existing name is left alone.
bool QEActor::EnsureNameBuffer()
{
    if (KeyName) {
        return false;
    }
    KeyName = new wChar[ACTOR_KEY_NAME_CAPACITY];
    KeyName[0] = 0;
    return true;
}

// Reuses the buffer once it exists. A null name gives an empty string, not a null KeyName. The
// argument must not be KeyName itself, because the buffer is cleared before the copy.
void QEActor::SetKeyName(const wChar* name)
{
    if (!KeyName) {
        KeyName = new wChar[ACTOR_KEY_NAME_CAPACITY];
    }
    KeyName[0] = 0;
    if (!name) {
        return;
    }
    if (wcslen(name) >= (size_t)ACTOR_KEY_NAME_CAPACITY) {
        LogMessage(L"Error! KeyName too long, cut to %d characters <%s>", ACTOR_KEY_NAME_CAPACITY - 1, name);
    }
    wcsncpy(KeyName, name, ACTOR_KEY_NAME_CAPACITY - 1);
    // wcsncpy writes no terminator when the name fills the whole count, as a name of 63 or more
    // characters does.
    KeyName[ACTOR_KEY_NAME_CAPACITY - 1] = 0;
}

// Static, so that it can be asked with a null actor; that is logged and answered with a default
// vector.
qeFloat3 QEActor::GetPosition(const QEActor* actor)
{
    if (!actor) {
        LogMessage(L"Error! qeFloat3 QEActor::GetPosition(), there is no actor on this object");
        return qeFloat3();
    }
    return actor->Position;
}

// Keeps both spaces in step: with an origin offset of 5000 on x, a position of 10 gives a body
// position of 5010. The model takes the relative position.
void QEActor::SetPosition(const qeFloat3& p)
{
    Position = p;
    BodyPosition = p + Origin();
    if (Assembly) {
        Assembly->Position = p;
    }
}

void QEActor::SetRotation(const qeFloat3& angles)
{
    if (IsBad(angles)) {
        LogMessage(L"Error! QEActor::SetRotation: <%s> %0.2f, %0.2f, %0.2f", KeyOf(this), angles.x, angles.y, angles.z);
    }
    Rotation = angles;
    if (Assembly) {
        Assembly->Angles = angles;
        Assembly->SetRotation(angles);
    }
}

// Returns true on error, not on success: when no finite angles come out of the matrix, they are
// reset. The model receives the matrix itself rather than angles converted back.
bool QEActor::SetRotationFromMatrix(const qeMatrix& m)
{
    bool error = false;
    Rotation = MatrixToEulerAngles(m);
    if (IsBad(Rotation)) {
        LogMessage(L"Error! QEActor::SetRotation - matrix: <%s> %0.2f, %0.2f, %0.2f Error:%d", KeyOf(this), Rotation.x,
                   Rotation.y, Rotation.z, 101);
        Rotation = qeFloat3();
        error = true;
    }
    if (Assembly) {
        Assembly->Angles = Rotation;
        Assembly->SetRotationMatrix(m);
    }
    return error;
}

// Goes through a matrix, from which the actor's angles are read and which the model takes
// directly.
void QEActor::SetRotationFromQuaternion(const qeFloat4& q)
{
    qeMatrix r;
    MatrixRotationQuaternion(r, q);
    Rotation = MatrixToEulerAngles(r);
    if (IsBad(Rotation)) {
        LogMessage(L"Error! QEActor::SetRotation - quat: <%s> %0.2f, %0.2f, %0.2f", KeyOf(this), Rotation.x, Rotation.y,
                   Rotation.z);
    }
    if (Assembly) {
        Assembly->Angles = Rotation;
        Assembly->SetRotationMatrix(r);
    }
}

// Moves only the body; Position is not touched. A velocity of 3 with a step of 0.02 moves it by
// 0.06.
bool QEActor::UpdateRigidBody(float dt)
{
    if (IsBad(linearVelocity.x) || IsBad(linearVelocity.y) || IsBad(linearVelocity.z)) {
        LogMessage(L"Error! linearVelocity is NaN UpdateRigidBody! %0.2f %0.2f %0.2f", linearVelocity.x,
                   linearVelocity.y, linearVelocity.z);
        if (!KeyName) {
            LogMessage(L"Keyname: NULL pointer");
        } else if (!KeyName[0]) {
            LogMessage(L"Keyname: empty string");
        } else {
            LogMessage(L"Keyname: %s", KeyName);
        }
        LogMessage(L"Actor type: %d", (int)Kind);
        // Without this reset one bad velocity would make BodyPosition NaN, and no later addition
        // could bring it back.
        linearVelocity = qeFloat3();
    }
    BodyPosition = BodyPosition + dt * linearVelocity;
    BodyRelativePosition = BodyPosition - Origin();
    return true;
}

// The first argument has no effect; the distance is measured from the global eye.
void QEActor::UpdateActor(bool, bool useGameTime)
{
    UpdateActor(EyePositionGlobal, useGameTime);
}

void QEActor::UpdateActor(const qeFloat3& eye, bool useGameTime)
{
    const float d = DistanceFloat3(Position, eye);
    DistanceToEye = LastDistanceToEye = d;
    const float dt = QEngine ? (useGameTime ? QEngine->GameDelta : QEngine->FrameDelta) : 0.0f;

    // Runs before the distance tests, so graphs also advance on inactive and distant actors.
    GraphPlayer.Update(dt);

    // Activity, with a band between activation and deactivation. The near state is kept
    // up to date inactive or not: the world tests it before it looks at the model.
    if (Active) {
        // With activation at 100 and deactivation at 120, an actor at 110 keeps its state.
        // DeactivateDistance must not be the smaller one, or the state would flip on every call in
        // between. The flags Activated and Deactivated are only raised here, not cleared.
        if (d > DeactivateDistance && !AlwaysActive) {
            Deactivated = 1;
            Active = 0;
        }
    } else if (d < ActivateDistance || AlwaysActive) {
        Activated = 1;
        Active = 1;
    }
    // Read before Near is overwritten; both the entry and the exit test below compare against it.
    const uint8_t wasNear = Near;
    Near = d < NearDistance ? 1 : 0;
    // On entering the near range the body restarts from Position, which may have changed while the
    // body was not being updated.
    if (Active && Near && !wasNear) {
        BodyPosition = Position + Origin();
    }
    // An actor that has just left the near range gets one last full update, so its model ends at
    // the current position.
    const bool leftNear = wasNear && !Near;
    if (!((Active && Near) || leftNear)) {
        return;
    }
    if (!NoRigidBody) {
        UpdateRigidBody(dt);
    }
    // A followed path overrides Position with the path's own place plus its current point.
    if (PathFollower.Path && PathFollower.FollowMode == 1) {
        const ActorPathState& path = *PathFollower.Path;
        Position = path.Position + path.CurrentPoint;
        if (PathFollower.Orient && Assembly) {
            qeFloat3 forward = path.LookAheadPoint - path.CurrentPoint;
            Assembly->SetDirection(forward, qeFloat3(0, 1, 0));
        }
    }
    AssemblyPosition = Position;
    NearValueCopy = NearValue;
    if (Assembly) {
        Assembly->EyePosition = EyePositionGlobal;
        // Detail is measured from the global eye even when the caller passed another eye for the
        // activity tests.
        Assembly->LodDistance = DistanceFloat3(Position, EyePositionGlobal);
        // AttachTo places the model itself, so the plain position is written only for unattached
        // actors.
        if (attachmentData.Attached) {
            AttachTo();
        } else {
            Assembly->Position = AssemblyPosition;
        }
    }
}

// Makes one step and returns true only if the actor was already within arriveDistance at the
// start, in which case nothing moves.
bool QEActor::MoveTowards(const qeFloat3& target, float arriveDistance, float speed)
{
    const float dist = DistanceFloat3(Position, target);
    if (arriveDistance >= dist) {
        return true;
    }
    // Slows the last stretch so that a small target is not overrun: with an arrive distance of
    // 0.4, speed is 60 percent within 0.6 and 80 percent within 0.8.
    if (arriveDistance < 0.6f) {
        if (dist <= 1.5f * arriveDistance) {
            speed *= 0.6f;
        } else if (dist <= 2.0f * arriveDistance) {
            speed *= 0.8f;
        }
    }
    speed *= 1.0f + SpeedBonus;
    const qeFloat3 dir = NormalizeFloat3(target - Position);
    // Rounding can push the dot product just past 1, where acosf returns NaN; the clamp prevents
    // that. The angle is in radians, from 0 to pi.
    const float angle = fabsf(acosf(Clamp(DotFloat3(dir, NormalizeFloat3(Heading)), -1.0f, 1.0f)));
    if (LengthSqFloat3(dir) > 1e-5f) {
        // The share of the turn made in this call. Time scales above 5 turn at once and those
        // below 1 do not blend. Between them larger angles turn faster: at scale 3 and angle 1.2
        // the limits are 0.15 and 0.36, and halfway between them lies 0.255.
        const float s = QEngine ? QEngine->TimeScale : 0.0f;
        float blend;
        if (s > 5.0f) {
            blend = 1.0f;
        } else if (s < 1.0f) {
            blend = 0.0f;
        } else {
            float lo = 0.05f, hi = 0.3f;
            if (angle > 1.5f) {
                lo = 0.2f, hi = 0.4f;
            } else if (angle > 1.0f) {
                lo = 0.15f, hi = 0.36f;
            } else if (angle > 0.5f) {
                lo = 0.1f, hi = 0.33f;
            } else if (angle > 0.35f) {
                lo = 0.075f, hi = 0.31f;
            }
            blend = Lerp(lo, hi, (s - 1.0f) * 0.25f);
        }
        qeFloat3 h = Heading + (dir - Heading) * blend;
        // When the target is straight behind, blending only shortens or flips the heading along
        // the same line, so a small turn about the vertical axis, 0.08 radians, breaks the
        // deadlock.
        if ((h.x == 0.0f && h.y == 0.0f && h.z == 0.0f) || LengthSqFloat3(NormalizeFloat3(Heading) + dir) < 1e-4f) {
            qeMatrix turn;
            MatrixRotationY(turn, 0.08f);
            h = TransformNormalFloat3(Heading, turn);
        }
        h = NormalizeFloat3(h);
        if (Assembly) {
            Assembly->SetDirection(h, qeFloat3(0, 1, 0));
        }
        Heading = h;
    }
    // Uses the angle from before the turn, so sharp turns are taken slowly: at 0.6 radians a speed
    // of 2 becomes 1.4.
    if (angle > 1.5f) {
        speed *= 0.3f;
    } else if (angle > 1.0f) {
        speed *= 0.5f;
    } else if (angle > 0.5f) {
        speed *= 0.7f;
    } else if (angle > 0.35f) {
        speed *= 0.8f;
    } else if (angle > 0.2f) {
        speed *= 0.9f;
    }
    CurrentSpeed = speed;
    // Moves along the new heading rather than straight at the target, which bends the way into a
    // curve. Only Position changes here; UpdateActor hands it to the model.
    if (speed > 0.0f) {
        Position = Position + Heading * (speed * (QEngine ? QEngine->GameDelta : 0.0f));
    }
    return false;
}

// Only records the target. AttachTo has to be called once to begin; it raises Attached, and
// UpdateActor then repeats it while the actor is near.
void QEActor::SetAttachTarget(QEActor* target, int32_t boneIndex, const qeMatrix& offset)
{
    attachmentData.Target.Set(target);
    attachmentData.BoneIndex = boneIndex;
    attachmentData.Offset = offset;
}

void QEActor::AttachTo()
{
    // Set before the target is tested, so a target whose model appears later is picked up by a
    // later update.
    attachmentData.Attached = 1;
    QEActor* owner = static_cast<QEActor*>(attachmentData.Target.Get());
    const QE_Assembly* t = owner ? owner->Assembly : nullptr;
    if (!t) {
        // The target is gone (or has no model): the actor stays where it is.
        return;
    }
    qeMatrix m;
    // The offset is applied first, then the target's world matrix; this is the result when no bone
    // is found.
    MatrixMultiply(m, attachmentData.Offset, t->WorldMatrix);
    // Only the target's first mesh is asked for bones, and a MeshId of -1 means it has no mesh.
    if (t->Meshes.ElementNum() > 0 && t->Meshes[0]->MeshId != -1) {
        QE_Mesh* mesh = GetMeshChecked((uint32_t)t->Meshes[0]->MeshId, __FILE__, __LINE__, "QEActor::AttachTo");
        MeshInstance* in = mesh ? GetMeshInstance((uint32_t)t->Meshes[0]->MeshId) : nullptr;
        qeMatrix bone;
        // A bone index the animated mesh does not have leaves the model's own matrix.
        if (in && in->Animation && attachmentData.BoneIndex >= 0 &&
            GetAnimationBoneTransform(in, attachmentData.BoneIndex, &bone)) {
            qeMatrix ob;
            // The offset is in the bone's space: it goes through the bone into mesh space and then
            // through the mesh instance's matrix into the world.
            MatrixMultiply(ob, attachmentData.Offset, bone);
            MatrixMultiply(m, ob, in->World);
        }
    }
    const qeFloat3 translation = Row3(m);
    // The matrix yields a place that includes the origin offset, so the offset is subtracted for
    // Position and kept for BodyPosition.
    Position = translation - Origin();
    BodyPosition = translation;
    BodyRelativePosition = Position;
    if (Assembly) {
        Assembly->Position = Position;
    }
    qeMatrix rotation = m;
    // Clears the translation so that only the rotation part is converted; normalising the
    // quaternion then evens out small errors in the axes.
    rotation.m[3][0] = rotation.m[3][1] = rotation.m[3][2] = 0.0f;
    qeMatrix r;
    MatrixRotationQuaternion(r, NormalizeFloat4(QuaternionRotationMatrix(rotation)));
    Rotation = MatrixToEulerAngles(r);
    if (IsBad(Rotation)) {
        LogMessage(L"Error! QEActor::SetRotation - quat: <%s> %0.2f, %0.2f, %0.2f", KeyOf(this), Rotation.x, Rotation.y,
                   Rotation.z);
    }
    if (Assembly) {
        Assembly->Angles = Rotation;
        Assembly->SetRotationMatrix(r);
    }
}

int QEActor::AttachmentData::attachToBoneWithName(const wChar* name)
{
    static const wChar* const names[] = { L"LHAND_ATT", L"RHAND_ATT", L"HEAD_ATT", L"BACK_ATT" };
    if (name) {
        for (const wChar* n : names) {
            if (wcscmp(n, name) == 0) {
                LogMessage(L"QEActor::attachmentData::attachToBoneWithName, not implemented");
                break;
            }
        }
    }
    return 0;
}

// A null path ends the following, since UpdateActor tests the pointer before using it.
void QEActor::SetFollowPath(PathFollowerData& follower, ActorPathState* path)
{
    follower.Path = path;
    if (path && path == follower.SecondPath) {
        path->Flag = 1;
    }
}

void QEActor::SetShown(uint8_t shown)
{
    Shown = shown;
    if (Assembly) {
        Assembly->ShowAssembly(shown != 0, 2);
    }
}

void QEActor::ReleasePlaylist()
{
    GraphPlayer.Release();
}

// Frees playlist, script contents and model. The name and the script holders stay until the
// destructor.
void QEActor::Release()
{
    ReleasePlaylist();
    for (ActorScript& hook : Hooks) {
        ReleaseActorScript(hook);
    }
    ReleaseAssembly();
}

// The elements are released before the assembly that holds them. Clearing the pointer makes a
// second call do nothing and lets the other methods skip the model.
void QEActor::ReleaseAssembly()
{
    if (!Assembly) {
        return;
    }
    Assembly->ReleaseAssemblyElements();
    Assembly->Release();
    delete Assembly;
    Assembly = nullptr;
}

// True when there was a name. Afterwards KeyName is null, which KeyOf and UpdateRigidBody allow
// for.
bool QEActor::DeleteKeyName()
{
    if (!KeyName) {
        return false;
    }
    delete[] KeyName;
    KeyName = nullptr;
    return true;
}

// Refreshes the distances alone, without changing the activity or near state.
void QEActor::UpdateDistanceToEye()
{
    DistanceToEye = LastDistanceToEye = DistanceFloat3(Position, EyePositionGlobal);
}

// Text blocks ------------------------------------------------------------------------------------

bool QEActor::LoadAnimationGraphs(QE_TokenReader& reader, const qeFloat3& origin)
{
    (void)origin;                              // curve points are kept as written, not moved with the level
    // The result tells whether the token belonged here, not whether loading worked: false leaves
    // it for another reader, while a damaged block still gives true.
    if (!reader.Is(L"AnimationGraphs:")) {
        return false;
    }
    // Both braces are checked: a block or entry without its "{" is reported and the token
    // found instead is left for the caller, so that a damaged block cannot take the
    // owner's "}" and the object after it.
    if (!reader.EnterBlock()) {
        LogMessage(L"Error! LoadAnimationGraphs <%s>: AnimationGraphs: without its { (found <%s>)", reader.Path(),
                   reader.IsEnd() ? L"the end" : reader.Token());
        return true;
    }
    while (reader.NextInBlock()) {
        if (reader.Is(L"Graph:")) {
            if (!reader.EnterBlock()) {
                LogMessage(L"Error! LoadAnimationGraphs <%s>: Graph: without its { (found <%s>)", reader.Path(),
                           reader.IsEnd() ? L"the end" : reader.Token());
                continue;
            }
            ReadAnimationGraph(GraphPlayer, reader, GetActorGraphProperties());
        }
    }
    return true;
}

// Writes the layout that LoadAnimationGraphs reads, one braced Graph: entry per playlist element.
// An empty playlist still writes its empty block. Packaged files are left unwritten.
void QEActor::SaveAnimationGraphs(QE_FileIO& file) const
{
    if (file.IsPackaged()) {
        return;
    }
    file.Print(L"\t%s\t%s\n", L"AnimationGraphs:", L"");
    file.Print(L"\t%s\t%s\n", L"{", L"");
    const CContainer<SPlayableGraph>& playlist = GraphPlayer.GraphPlaylist;
    for (uint32_t i = 0; i < playlist.ElementNum(); i++) {
        file.Print(L"\t\t%s\t%s\n", L"Graph:", L"");
        file.Print(L"\t\t%s\t%s\n", L"{", L"");
        WriteAnimationGraph(*playlist[i], file);
        file.Print(L"\t\t%s\t%s\n", L"}", L"");
    }
    file.Print(L"\t%s\t%s\n", L"}", L"");
}

// True as soon as the key matches, even if no path follows. When a key occurs twice the first file
// stays, because SetActorScript ignores the second.
bool QEActor::LoadEventScripts(QE_TokenReader& reader)
{
    for (int i = 0; i < ACTOR_HOOK_COUNT; i++) {
        if (reader.Is(ActorHookKeys[i])) {
            wChar file[ACTOR_SCRIPT_FILE];
            if (reader.ReadPath(file, ACTOR_SCRIPT_FILE)) {
                SetActorScript(Hooks[i], file, this);
            }
            return true;
        }
    }
    return false;
}

// Hooks without a file are left out, and loading such a text leaves them unset.
void QEActor::SaveEventScripts(QE_FileIO& file, int indent) const
{
    for (int i = 0; i < ACTOR_HOOK_COUNT; i++) {
        if (Hooks[i].HasFile()) {
            file.SaveTagString(ActorHookKeys[i], indent, Hooks[i].File);
        }
    }
}
