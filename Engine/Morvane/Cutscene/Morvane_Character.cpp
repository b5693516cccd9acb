/*
 * Takes a level character from its text block to a moving model. ReadLevelBlock finds the model
 * row and path, then UpdateCharacter works in a fixed order: load or release, advance the
 * animation, start a waiting clip, place the model, remove one left far behind. Requests that come
 * before the mesh or its animation system is there can wait in the command caches or PendingClip,
 * which later updates empty. Root motion comes from the animation side through a function pointer
 * and moves the characters whose first mesh runs that system. Position and AssemblyPosition have
 * to change together.
 */
#include "Morvane_Character.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cwchar>

// When set, its answer is final: a null result is passed on and does not fall back to the engine
// root's world.
CMorvane_World* (*CharacterWorldHook)() = nullptr;

namespace {

// Starting values for the constructor. SetParamAfterCreate replaces the first three with those of
// the table row, while the removal distance has no column there and stays at 8000.
const float CHARACTER_LOAD_DISTANCE    = 6000.0f;
const float CHARACTER_UPDATE_DISTANCE  = 5000.0f;
const float CHARACTER_RELEASE_DISTANCE = 7000.0f;
const float CHARACTER_REMOVAL_DISTANCE = 8000.0f;

CMorvane_World* CharacterWorld()
{
    if (CharacterWorldHook) {
        return CharacterWorldHook();
    }
    return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
}

// Without an engine root this is false, so ReadLevelBlock takes the branch that shows every
// character and UpdateCharacter removes none.
bool InGame()
{
    return QEngine && QEngine->ApplicationKind == 2;
}

// Zero without an engine root: animation systems and assemblies are still updated, but by no time.
float FrameTime()
{
    return QEngine ? QEngine->FrameDelta : 0.0f;
}

qeFloat3 WorldOffset()
{
    return QEngine ? QEngine->WorldOriginOffset : qeFloat3(0.0f, 0.0f, 0.0f);
}

// The mesh and instance of a mesh element, null when either is missing.
QE_Mesh* ElementMesh(const QE_AssemblyMesh* element)
{
    // The id is signed and -1 means no mesh, so it must be tested before the cast, which would
    // turn -1 into 4294967295 and ask the mesh list for that id.
    if (!element || element->MeshId == -1) {
        return nullptr;
    }
    return GetMeshChecked((uint32_t)element->MeshId, "Engine\\Morvane\\Morvane_Character", __LINE__, "CMVCharacter");
}

MeshInstance* ElementInstance(const QE_AssemblyMesh* element)
{
    if (!ElementMesh(element)) {
        return nullptr;
    }
    return GetMeshInstance((uint32_t)element->MeshId);
}

// Looks at the animation data of the system's mesh, whereas SystemInitialised looks at the
// system's own Active flag. One can hold without the other, so starting a clip asks for both.
bool SystemLoaded(const AnimationSystem* system)
{
    return system && system->Mesh && system->Mesh->AnimationLoadState == ANIMATION_LOADED;
}

bool SystemInitialised(const AnimationSystem* system)
{
    return system && system->Active;
}

// An exact, case-sensitive search that returns the first match. The name and the list's entries
// must not be null, which is why callers turn a null name into an empty one.
template <typename T>
T* FindVariable(CContainer<T>& list, const wChar* name)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (wcscmp(list[i]->Name, name) == 0) {
            return list[i];
        }
    }
    return nullptr;
}

// Every mesh element of the model and of its direct children, the instance of each.
template <typename F>
void ForEachInstance(QE_Assembly* assembly, F&& f)
{
    if (!assembly) {
        return;
    }
    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        if (MeshInstance* instance = ElementInstance(assembly->Meshes[i])) {
            f(instance);
        }
    }
    for (uint32_t c = 0; c < assembly->Children.ElementNum(); c++) {
        QE_Assembly* child = assembly->Children[c];
        // A null child ends this loop at once through its condition. Children of children are not
        // visited.
        for (uint32_t i = 0; child && i < child->Meshes.ElementNum(); i++) {
            if (MeshInstance* instance = ElementInstance(child->Meshes[i])) {
                f(instance);
            }
        }
    }
}

// Key of column 1 and model path of column 3 of the row, with the table's own error lines.
int32_t FindModelRow(const wChar* name)
{
    // A null name is looked up as the empty key, so it takes the same path and the same error line
    // as an unknown name.
    const int32_t row = GetFieldIdByColumn(CHARACTER_TABLE, 1, name ? name : L"");
    if (row == -1) {
        const BaseTable* table = GetBaseTable(CHARACTER_TABLE);
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", table ? table->Name : L"", 1, name ? name : L"");
    }
    return row;
}

void RootMotionStep(AnimationSystem* system)
{
    CMVCharacter::ApplyRootMotion(system);
}

// The constructor of this static object sets the animation code's function pointer during static
// initialisation, so no start-up call is needed. Without it ApplyRootMotion would not be reached
// from there.
struct RootMotionInstaller {
    RootMotionInstaller() { AnimationRootMotionStep = RootMotionStep; }
} InstallRootMotion;

}   // namespace

// The record holds the scripts made by ReadInteractionBlock and gives them up here. Copying is
// deleted in the header, so two records cannot release the same script.
ActorInteraction::~ActorInteraction()
{
    OnRadiusEnter.ReleaseScriptAct();
    OnRadiusExit.ReleaseScriptAct();
    OnInteraction.ReleaseScriptAct();
}

// Reads one key at a time, and each known key reads its own value. The values of an unknown key
// match no key either and are passed over token by token. OwnerPosition must be set before the
// call, since each script is created with it.
void ActorInteraction::ReadInteractionBlock(ActorInteraction* record, QE_TokenReader& reader)
{
    if (!record) {
        return;
    }
    wChar file[260];
    while (reader.Next() && !reader.Is(L"}")) {
        if (reader.Is(L"Radius:")) {
            reader.ReadFloat(&record->Radius);
        } else if (reader.Is(L"OnRadiusEnter:")) {
            if (reader.ReadPath(file, 260)) {
                record->OnRadiusEnter.CreateScriptAct(file, record->OwnerPosition);
            }
        } else if (reader.Is(L"OnRadiusExit:")) {
            if (reader.ReadPath(file, 260)) {
                record->OnRadiusExit.CreateScriptAct(file, record->OwnerPosition);
            }
        } else if (reader.Is(L"OnInteraction:")) {
            if (reader.ReadPath(file, 260)) {
                record->OnInteraction.CreateScriptAct(file, record->OwnerPosition);
            }
        } else if (reader.Is(L"InteractOnce:")) {
            // Any number other than zero counts as set: 5 is stored as 1.
            int32_t value = 0;
            reader.ReadInt(&value);
            record->InteractOnce = value != 0 ? 1 : 0;
        }
        // The opening brace and any other token: skipped.
    }
    record->BlockRead = 1;
}

CMVCharacter::CMVCharacter()
{
    Kind = KIND_CHARACTER;
    // The key name must exist even when empty, because WriteLevelBlock reads its first character
    // and compares it without a null test.
    if (!KeyName) {
        SetKeyName(L"");
    }
    ActivateDistance = CHARACTER_LOAD_DISTANCE;
    NearDistance = CHARACTER_UPDATE_DISTANCE;
    DeactivateDistance = CHARACTER_RELEASE_DISTANCE;
    RemovalDistance = CHARACTER_REMOVAL_DISTANCE;
}

CMVCharacter::~CMVCharacter()
{
    ReleaseCommandCaches();
}

void CMVCharacter::ReleaseCommandCaches()
{
    BoolCommands.Clear();
    TextCommands.Clear();
    FloatCommands.Clear();
    IntCommands.Clear();
}

/*
================
CMVCharacter::FollowPath

The path is evaluated at its start once, so that the character stands at the first point
of its ride from the frame it is linked, not at the path's centre until a driver moves it.
================
*/
void CMVCharacter::FollowPath(CMVPath* path)
{
    // Null unlinks the character: it stays where it is, and only the follow mode is switched off.
    // The path is not owned, so it has to outlive the link or be unlinked first.
    FollowedPath = path;
    SetFollowPath(PathFollower, path ? &path->FollowState : nullptr);
    if (!path) {
        PathFollower.FollowMode = 0;
        return;
    }
    PathFollower.Factor = 1.0f;
    PathFollower.FollowMode = 1;
    PathFollower.Orient = 1;
    // The follower faces from the current point to the one just ahead, which the spline
    // works out only when asked: without it the character would face the path's centre.
    path->Spline.lookAhead = 1;
    // Called for its effect on FollowState, whose CurrentPoint the next line reads; the lookahead
    // flag has to be set before it.
    path->GetPointAt(0.0f);
    // The current point is relative to the path. With the path at (100, 0, 0) and a first point of
    // (5, 0, 2), the character stands at (105, 0, 2).
    SetPosition(path->FollowState.Position + path->FollowState.CurrentPoint);
}

// Only resolves the name to a row and a file path; the model itself is loaded later by
// LoadCharacterAssembly. On failure ModelRow becomes -1 and ModelPath keeps its old text.
int32_t CMVCharacter::LoadCharacter(const wChar* name)
{
    const int32_t row = FindModelRow(name);
    if (row == -1) {
        ModelRow = -1;
        LogMessage(L"Error! LoadCharacter: Model = -1!, character with name (%s) is not in base", name ? name : L"");
        return 1;
    }
    ModelRow = row;
    copywchar(QueryFieldString(CHARACTER_TABLE, row, 3), CHARACTER_MODEL_PATH, ModelPath);
    return 0;
}

void CMVCharacter::SetParamAfterCreate()
{
    const int32_t rows = GetBaseRowCount(CHARACTER_TABLE);
    // Valid rows run from 0 to rows - 1: with 10 rows, both -1 and 10 are logged and become row 0.
    if (ModelRow < 0 || ModelRow >= rows) {
        LogMessage(L"Error! SetParamAfterCreate Character incorect id %d %d ", ModelRow, rows);
        ModelRow = 0;
    }
    // The assembly is drawn at this position, not at Position, so the world offset has to be added
    // again whenever Position changes; ApplyRootMotion does the same sum.
    AssemblyPosition = Position + WorldOffset();
    NearValue = 1.0f;
    ActivateDistance = QueryFieldFloat(CHARACTER_TABLE, ModelRow, 5);
    DeactivateDistance = QueryFieldFloat(CHARACTER_TABLE, ModelRow, 6);
    NearDistance = QueryFieldFloat(CHARACTER_TABLE, ModelRow, 4);
}

int32_t CMVCharacter::LoadCharacterAssembly()
{
    // A model that is already there is not loaded twice: its animation system is started afresh,
    // and the result 1 tells the caller that nothing new was loaded.
    if (Assembly) {
        QE_Mesh* mesh = GetCharacterMesh();
        MeshInstance* instance = GetCharacterMeshInstance();
        if (mesh && instance && instance->Animation) {
            InitAnimationAnimationSystem(instance->Animation);
        }
        return 1;
    }
    int32_t result = 0;
    Assembly = new QE_Assembly;
    // A failed load is logged and reported, but the new Assembly is kept, so the lines below still
    // have an object to work on.
    if (QE_Assembly::LoadModelEntity(Assembly, ModelPath, true, 0) != 0) {
        LogMessage(L"Error! LoadCharacterAssembly can not Load Assemby <%s>", ModelPath);
        result = 1;
    }
    // Sets the stored rotation once more now that there is an assembly, as it may have been read
    // from the level before one existed.
    SetRotation(Rotation);
    BoundingRadius = Assembly->FrustumRadius * 0.5f;
    // A newly loaded model takes the enabled flag, whatever SetVisible last put into Shown.
    Shown = Visible;
    Assembly->ShowAssembly(Shown != 0, 2);
    return result;
}

// The first mesh element stands for the whole character: clips, pause, reset and root motion all
// go through it, even when the model has more meshes.
QE_Mesh* CMVCharacter::GetCharacterMesh() const
{
    if (!Assembly || Assembly->Meshes.ElementNum() == 0) {
        return nullptr;
    }
    return ElementMesh(Assembly->Meshes[0]);
}

MeshInstance* CMVCharacter::GetCharacterMeshInstance() const
{
    if (!Assembly || Assembly->Meshes.ElementNum() == 0) {
        return nullptr;
    }
    return ElementInstance(Assembly->Meshes[0]);
}

// Ready means that every mesh of the assembly and of its direct children has load state 0. One
// mesh still loading makes the whole answer false, while an assembly without mesh elements passes.
bool CMVCharacter::GetIsCharacterReadyToUse() const
{
    if (!Assembly) {
        return false;
    }
    StaticMeshList* list = GetStaticMeshList();
    auto ready = [list](const QE_Assembly* a) {
        for (uint32_t i = 0; i < a->Meshes.ElementNum(); i++) {
            const int32_t id = a->Meshes[i]->MeshId;
            // An id of -1 becomes slot 0xFFFF, which the range test below rejects for a list of up
            // to 65535 slots. That test must come before LoadState is read, or the index would run
            // past the list.
            const uint16_t slot = id == -1 ? 0xFFFF : GetMeshIdSlot((uint32_t)id);
            if (slot >= list->Slots.ElementNum() || list->Slots[slot]->LoadState != 0) {
                return false;
            }
        }
        return true;
    };
    if (!ready(Assembly)) {
        return false;
    }
    for (uint32_t c = 0; c < Assembly->Children.ElementNum(); c++) {
        if (Assembly->Children[c] && !ready(Assembly->Children[c])) {
            return false;
        }
    }
    return true;
}

// The order matters: UpdateActor runs before the load and release requests are read, the model
// must exist before commands or clips reach it, and removal comes last. A character already marked
// for removal does nothing and returns 0.
int32_t CMVCharacter::UpdateCharacter()
{
    if (RemovalFlag) {
        return 0;
    }
    UpdateActor(false, false);
    int32_t result = 0;
    if (Activated) {
        // Cleared before the load, so one request makes one attempt even if it fails. A release
        // request set at the same time waits for a later update, because it is tested in the else
        // branch.
        Activated = 0;
        result = LoadCharacterAssembly();
        // Takes up the last clip again from its beginning after a reload. A clip already waiting
        // is the newer request and is left alone. Keeping the state means that a paused character
        // is not set running by the reload.
        if (LastClip[0] && !PendingClip[0]) {
            copywchar(LastClip, CLIP_NAME_LENGTH, PendingClip);
            PendingClipOffset = 0.0f;
            PendingClipKeepsState = 1;
        }
    } else if (Deactivated) {
        ReleaseAssembly();
        Deactivated = 0;
    }
    // ApplyCachedCommands also advances the animation by the frame time, so it has to run each
    // frame even when no command waits.
    if (Visible && Assembly) {
        ForEachInstance(Assembly, [this](MeshInstance* instance) {
            if (SystemInitialised(instance->Animation)) {
                ApplyCachedCommands(instance);
            }
        });
    }
    if (!Ready) {
        Ready = GetIsCharacterReadyToUse() ? 1 : 0;
    }
    if (PendingClip[0] && Visible && Assembly) {
        MeshInstance* instance = GetCharacterMeshInstance();
        if (GetCharacterMesh() && instance && SystemLoaded(instance->Animation) && SystemInitialised(instance->Animation)) {
            // The name is copied because StartClip empties PendingClip before it looks the clip
            // up. Passed directly, a waiting "walk" would already be an empty name when
            // PlayLoadedClip reads it.
            wChar clip[CLIP_NAME_LENGTH];
            copywchar(PendingClip, CLIP_NAME_LENGTH, clip);
            StartClip(clip, PendingClipOffset, PendingClipKeepsState != 0);
        }
    }
    if (Visible && Assembly && Ready) {
        UpdateCharacterAssembly();
    }
    // Only characters that did not come from a level are removed, and only in the game: with the
    // limit of 8000, one at 8200 goes. This is the last step, and after it only the local result
    // is used.
    if (InGame() && !LoadedFromLevel && DistanceToEye > RemovalDistance) {
        if (CMorvane_World* world = CharacterWorld()) {
            world->RemoveObject(this, 0.0f);
        }
    }
    return result;
}

void CMVCharacter::UpdateCharacterAssembly()
{
    if (Assembly && Ready) {
        QE_Assembly::UpdateAssemblyInLocalSpace(Assembly, AssemblyPosition, FrameTime());
    }
}

// Builds the system in steps, each only when its part is missing, so a second call reuses the
// objects and just reads the file again. The result is 0 in every case, also without a mesh; a
// parse error shows only in the log.
int32_t CMVCharacter::LoadCharacterAnimationSystem(const wChar* path)
{
    QE_Mesh* mesh = GetCharacterMesh();
    MeshInstance* instance = GetCharacterMeshInstance();
    if (!mesh || !instance) {
        return 0;
    }
    if (!instance->Animation) {
        instance->Animation = new AnimationSystem(mesh);
    }
    AnimationSystem* system = instance->Animation;
    if (!system->Master) {
        MakeAnimationSystemInstance(&system->Master, &mesh->Animations, system);
    }
    // ApplyRootMotion reads the bone transforms from this output and moves nobody without it.
    if (!system->Output) {
        system->Output = new AnimationOutput();
    }
    QE_TokenReader reader;
    if (path && reader.Open(path)) {
        if (system->ParseAnimationSystem(&reader, path) == 1) {
            LogMessage(L"Error,void AnimationSystem::LoadAnimationSystem(wChar * path) could not load animation system from file <%s>",
                       path);
        }
        reader.Close();
    }
    // Comes after parsing, so that the system starts from what the file has just defined. A null
    // or unreadable path still reaches this line.
    InitAnimationAnimationSystem(system);
    return 0;
}

bool CMVCharacter::PlayAnimationKeepState(const wChar* clipName, float startOffset)
{
    return StartClip(clipName, startOffset, true);
}

/*
================
CMVCharacter::StartClip

A clip asked for while the model or its animation system is still streaming in (a
cutscene's event at its first second, say) is kept and started by the update that first
finds them loaded, so a late model still plays what it was told.
================
*/
bool CMVCharacter::StartClip(const wChar* clipName, float startOffset, bool keepState)
{
    if (!clipName) {
        return false;
    }
    // Compares addresses, not text: it avoids copying LastClip onto itself when a caller passes
    // that very buffer.
    if (clipName != LastClip) {
        copywchar(clipName, CLIP_NAME_LENGTH, LastClip);
    }
    QE_Mesh* mesh = GetCharacterMesh();
    MeshInstance* instance = GetCharacterMeshInstance();
    AnimationSystem* system = instance ? instance->Animation : nullptr;
    if (!mesh || !SystemLoaded(system) || !SystemInitialised(system)) {
        copywchar(clipName, CLIP_NAME_LENGTH, PendingClip);
        PendingClipOffset = startOffset;
        PendingClipKeepsState = keepState ? 1 : 0;
        return false;
    }
    // Emptied before the attempt, so a clip that the mesh or its nodes do not know fails once and
    // is not tried again every frame.
    PendingClip[0] = 0;
    if (!PlayLoadedClip(mesh, system, clipName, startOffset)) {
        return false;
    }
    // Reached only when the clip has started, so a failed request does not set a paused character
    // running.
    if (!keepState) {
        system->Runtime.PlayState = 0;
    }
    return true;
}

// Goes from the clip name to the mesh's animation, from there to the skin node carrying that
// animation's name, and makes this node the current one. Mesh and system must be loaded, which
// StartClip checks beforehand.
bool CMVCharacter::PlayLoadedClip(QE_Mesh* mesh, AnimationSystem* system, const wChar* clipName, float startOffset)
{
    AnimationClip* clip = mesh->Animations.GetAnimation(clipName);
    if (!clip) {
        return false;
    }
    AnimationSystemRuntime* r = &system->Runtime;
    SkinNode* node = r->FindNode(clip->Name);
    if (!node) {
        return false;                          // a clip that no skin node names plays nothing
    }
    r->SetCurrentNode(node);
    r->QueuedNode = nullptr;                   // a node the system's start queued does not take over
    if (!node->Clip) {
        return false;
    }
    // The stack is emptied first so that the nodes of the previous clip do not stay in it beside
    // the new one.
    r->EmptyNodeStack();
    AddSkinNodeToStack(r, node, true, startOffset);
    return true;
}

// The result is 0 whether the clip started, waits or is unknown. A caller that needs to know uses
// PlayAnimationKeepState, which returns true only for a clip that has started.
int32_t CMVCharacter::PlayAnimation(const wChar* clipName, float startOffset)
{
    StartClip(clipName, startOffset, false);
    return 0;
}

// Acts on the present animation runtime and stores nothing for later: before the mesh is there the
// request is only logged, and without an animation system it ends silently.
void CMVCharacter::SetPause(bool pause)
{
    QE_Mesh* mesh = GetCharacterMesh();
    MeshInstance* instance = GetCharacterMeshInstance();
    if (!mesh || !instance) {
        LogMessage(L"Error, void CMVCharacter::SetPause(bool val) , mesh == NULL");
        if (Assembly) {
            LogMessage(L"AssemblyModelName: <%s>", Assembly->FileName);
        } else {
            LogMessage(L"Character assembly does not exist <%s>", ModelPath);
        }
        return;
    }
    if (!instance->Animation) {
        return;
    }
    SetAnimationState(&instance->Animation->Runtime, pause ? 1 : 0);
}

void CMVCharacter::SetReset()
{
    QE_Mesh* mesh = GetCharacterMesh();
    MeshInstance* instance = GetCharacterMeshInstance();
    if (!mesh || !instance) {
        LogMessage(L"void CMVCharacter::SetReset(), character <%s> does not have mesh", GetKeyName());
        return;
    }
    if (!instance->Animation) {
        LogMessage(L"void CMVCharacter::SetReset(), character <%s> does not have animSystem", GetKeyName());
        return;
    }
    SetAnimationState(&instance->Animation->Runtime, 2);
    // Updates at once, so the reset shows without waiting for the next frame's update. A result of
    // 1 means that a load pending in this update brought no new model.
    if (UpdateCharacter() == 1) {
        LogMessage(L"Error! CMVCharacter::SetReset() can not UpdateCharacter %d", ModelRow);
    }
}

// Changes only Shown. UpdateCharacter tests Visible, so a character hidden here goes on animating
// and moving, unlike one switched off with SetEnabled.
void CMVCharacter::SetVisible(bool visible)
{
    const uint8_t want = visible ? 1 : 0;
    if (Shown == want) {
        return;
    }
    Shown = want;
    if (Assembly) {
        Assembly->ShowAssembly(visible, 2);
    }
    if (visible) {
        UpdateCharacter();
    }
}

void CMVCharacter::SetEnabled(bool value, bool force)
{
    const uint8_t want = value ? 1 : 0;
    // Only Visible is compared. After SetVisible(false) on an enabled character Visible is still
    // 1, so SetEnabled(true, false) returns here and force is needed to show the model again.
    if (Visible == want && !force) {
        return;
    }
    Visible = want;
    Shown = want;
    if (Assembly) {
        Assembly->ShowAssembly(value, 2);
    }
    if (value) {
        UpdateCharacter();
    }
}

// Shows or hides the first direct child with this key name. A null name or a missing assembly
// skips the loop and ends in the same log line as an unknown name.
void CMVCharacter::ShowAssebly(const wChar* name, bool show)
{
    for (uint32_t c = 0; Assembly && name && c < Assembly->Children.ElementNum(); c++) {
        QE_Assembly* child = Assembly->Children[c];
        if (child && wcscmp(child->KeyName, name) == 0) {
            child->ShowAssembly(show, 2);
            return;
        }
    }
    LogMessage(L"Error! Character::ShowAssebly wrong assembly name <%s>", name ? name : L"");
}

// The system of the first mesh element, for the command forms: null without one.
static AnimationSystem* FirstSystem(const CMVCharacter* c)
{
    MeshInstance* instance = c->GetCharacterMeshInstance();
    return instance ? instance->Animation : nullptr;
}

// Appends without looking for an earlier command of the same name. Null means that the cache could
// not grow, and the callers then drop the command.
template <typename T>
static T* NewCommand(CGrowableArray<T>& cache, const wChar* name)
{
    if (FAILED(cache.GrowTo(cache.Size + 1))) {
        return nullptr;
    }
    T* record = &cache.Data[cache.Size++];
    *record = T{};
    copywchar(name ? name : L"", CHARACTER_COMMAND_NAME, record->Name);
    return record;
}

// Without a mesh the command is cached; with a loaded system it is written to the variable
// straight away. Of the four forms, this one alone logs a variable that the system does not have.
void CMVCharacter::CacheAnimationSystemCommand(const wChar* name, bool value)
{
    if (!GetCharacterMesh()) {
        if (CharacterBoolCommand* record = NewCommand(BoolCommands, name)) {
            record->Value = value ? 1 : 0;
        }
        return;
    }
    AnimationSystem* system = FirstSystem(this);
    if (!SystemLoaded(system)) {
        return;                                // the mesh is there but its system is not: dropped
    }
    if (GlobalVariableBool* v = FindVariable(system->Runtime.Bools, name ? name : L"")) {
        v->Value = value ? 1 : 0;
    } else {
        LogMessage(L"Error, void CMVCharacter::CacheAnimationSystemCommand(wChar * variableKeyname, bool value), variable with keyname <%s> is not in aniamtion system for character <%s>",
                   name ? name : L"", GetKeyName());
    }
}

void CMVCharacter::CacheAnimationSystemCommandWChar(const wChar* name, const wChar* value)
{
    if (!GetCharacterMesh()) {
        if (CharacterTextCommand* record = NewCommand(TextCommands, name)) {
            // A cached text has room for 20 characters including its end, while a value written
            // directly below uses the variable's own size. A null value counts as empty text.
            copywchar(value ? value : L"", CHARACTER_COMMAND_VALUE, record->Value);
        }
        return;
    }
    AnimationSystem* system = FirstSystem(this);
    if (!SystemLoaded(system)) {
        return;
    }
    if (GlobalVariableText* v = FindVariable(system->Runtime.Texts, name ? name : L"")) {
        copywchar(value ? value : L"", GLOBAL_VARIABLE_TEXT, v->Value);
    }
}

void CMVCharacter::CacheAnimationSystemCommandFloat(const wChar* name, float value)
{
    if (!GetCharacterMesh()) {
        if (CharacterFloatCommand* record = NewCommand(FloatCommands, name)) {
            record->Value = value;
        }
        return;
    }
    AnimationSystem* system = FirstSystem(this);
    if (!SystemLoaded(system)) {
        return;
    }
    if (GlobalVariableFloat* v = FindVariable(system->Runtime.Floats, name ? name : L"")) {
        v->Value = value;
    }
}

// Differs from the other three forms, which cache only while the mesh is missing: an integer also
// waits when the mesh is there but has no system yet.
void CMVCharacter::CacheAnimationSystemCommandInt(const wChar* name, int32_t value)
{
    AnimationSystem* system = GetCharacterMesh() ? FirstSystem(this) : nullptr;
    // Without a mesh, or with a mesh whose system does not exist yet, the command waits.
    if (!GetCharacterMesh() || !system) {
        if (CharacterIntCommand* record = NewCommand(IntCommands, name)) {
            record->Value = value;
        }
        return;
    }
    if (!SystemLoaded(system)) {
        return;
    }
    if (GlobalVariableInt* v = FindVariable(system->Runtime.Ints, name ? name : L"")) {
        v->Value = value;
    }
}

// Advances the system first and then writes the waiting values, so they take effect from the next
// evaluation on. The caches are emptied even when no variable matched, so a misspelt name is
// dropped silently and not kept.
void CMVCharacter::ApplyCachedCommands(MeshInstance* instance)
{
    AnimationSystem* system = instance ? instance->Animation : nullptr;
    if (!SystemInitialised(system)) {
        return;
    }
    UpdateAnimationSystem(&system->Runtime, FrameTime());
    AnimationSystemRuntime& r = system->Runtime;
    // Commands are written in the order they arrived, so the last one of a name wins: 1 and then 3
    // for the same variable leaves 3.
    for (int32_t i = 0; i < IntCommands.Size; i++) {
        if (GlobalVariableInt* v = FindVariable(r.Ints, IntCommands.Data[i].Name)) {
            v->Value = IntCommands.Data[i].Value;
        }
    }
    IntCommands.Clear();
    for (int32_t i = 0; i < FloatCommands.Size; i++) {
        if (GlobalVariableFloat* v = FindVariable(r.Floats, FloatCommands.Data[i].Name)) {
            v->Value = FloatCommands.Data[i].Value;
        }
    }
    FloatCommands.Clear();
    for (int32_t i = 0; i < TextCommands.Size; i++) {
        if (GlobalVariableText* v = FindVariable(r.Texts, TextCommands.Data[i].Name)) {
            copywchar(TextCommands.Data[i].Value, GLOBAL_VARIABLE_TEXT, v->Value);
        }
    }
    TextCommands.Clear();
    for (int32_t i = 0; i < BoolCommands.Size; i++) {
        if (GlobalVariableBool* v = FindVariable(r.Bools, BoolCommands.Data[i].Name)) {
            v->Value = BoolCommands.Data[i].Value;
        }
    }
    BoolCommands.Clear();
}

// Sets the path without the table: ModelRow stays as it is, and so does a model already loaded.
// The new path counts at the next load.
void CMVCharacter::SetAssemblyModelPath(const wChar* path)
{
    copywchar(path ? path : L"", CHARACTER_MODEL_PATH, ModelPath);
}

// The system is given without its owner, so the characters of the enabled levels are searched for
// those whose first instance holds exactly this system.
void CMVCharacter::ApplyRootMotion(AnimationSystem* system)
{
    CMorvane_World* world = CharacterWorld();
    if (!world || !system || !system->Output || system->Output->BoneTransforms.empty()) {
        return;                                // no evaluated root bone: nobody moves
    }
    const qeMatrix& root = system->Output->BoneTransforms[0];
    // Row 3 of the matrix holds the translation. Its height is left out so that the clip's rise
    // and fall does not lift the character: (0.2, 0.9, 1.5) gives a step of (0.2, 0, 1.5).
    const qeFloat3 step(root.m[3][0], 0.0f, root.m[3][2]);
    for (uint32_t l = 0; l < world->Levels.ElementNum(); l++) {
        CMorvane_Level* level = world->Levels[l];
        if (!level || !level->Enabled) {
            continue;
        }
        for (uint32_t i = 0; i < level->Characters.ElementNum(); i++) {
            CMVCharacter* c = level->Characters[i];
            MeshInstance* instance = c ? c->GetCharacterMeshInstance() : nullptr;
            if (!c || !c->GetCharacterMesh() || !instance || instance->Animation != system) {
                continue;
            }
            // Three copies of the position are kept in step: the actor's, the one used for
            // drawing, which includes the world offset, and the assembly's own.
            c->Position = c->Position + step;
            c->AssemblyPosition = c->Position + WorldOffset();
            if (c->Assembly) {
                c->Assembly->Position = c->Position;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// The level block
// ---------------------------------------------------------------------------------------

int32_t CMVCharacter::ReadLevelBlock(CMVCharacter* c, QE_TokenReader& reader, const qeFloat3& levelOffset,
                                     CMorvane_Level* firstLevel)
{
    // A block without an "Enabled:" line counts as enabled.
    c->LoadedEnabled = 1;
    reader.Next();                             // the opening brace, not compared
    wChar text[CHARACTER_ALTERNATIVE_PATH];
    // The end of the data inside the block is reported by the reader, whose level says so.
    while (reader.NextInBlock()) {
        if (reader.Is(L"Model:")) {
            reader.ReadString(text, CHARACTER_ALTERNATIVE_PATH);
            // An unknown model ends the reading here, with the rest of the block still unread.
            if (c->LoadCharacter(text) == 1) {
                return 1;
            }
        } else if (reader.Is(L"Position:")) {
            float v[3] = {};
            reader.ReadFloats(v, 3);
            // Positions in the file are relative to the level: 10 read with a level offset of 1000
            // becomes 1010. WriteLevelBlock subtracts its origin in turn.
            c->Position = qeFloat3(v[0], v[1], v[2]) + levelOffset;
        } else if (reader.Is(L"Rotation:")) {
            float v[3] = {};
            reader.ReadFloats(v, 3);
            c->Rotation = qeFloat3(v[0], v[1], v[2]);
        } else if (reader.Is(L"KeyName:")) {
            wChar name[64];
            reader.ReadString(name, 64);
            c->SetKeyName(name);
        } else if (reader.Is(L"StealthDetector:")) {
            reader.ReadBool(&c->StealthDetector);
        } else if (reader.Is(L"Interaction:")) {
            // Must come before the block is read, because the scripts are created with this
            // pointer. It points into the character, which therefore has to stay at its address.
            c->Interaction.OwnerPosition = &c->Position;
            ActorInteraction::ReadInteractionBlock(&c->Interaction, reader);
        } else if (reader.Is(L"AlternativeAnimationSystemPath:")) {
            // Two values follow the key, and the word NULL stands for no path, which leaves that
            // field empty.
            AlternativeAnimationPath* record = new AlternativeAnimationPath;
            if (reader.ReadString(text, CHARACTER_ALTERNATIVE_PATH) && wcscmp(text, L"NULL") != 0) {
                copywchar(text, CHARACTER_ALTERNATIVE_PATH, record->FirstPath);
            }
            if (reader.ReadString(text, CHARACTER_ALTERNATIVE_PATH) && wcscmp(text, L"NULL") != 0) {
                copywchar(text, CHARACTER_ALTERNATIVE_PATH, record->SecondPath);
            }
            // Takes the key name as read so far, so "KeyName:" has to stand above this line in the
            // block, as WriteLevelBlock writes it.
            copywchar(c->GetKeyName(), 64, record->KeyName);
            // The level's list takes over the record; without a level nobody would hold it, so it
            // is deleted.
            if (firstLevel) {
                firstLevel->AlternativeAnimationPaths.Add(record);
            } else {
                delete record;
            }
        } else if (reader.Is(L"Enabled:")) {
            int32_t value = 1;
            reader.ReadInt(&value);
            c->LoadedEnabled = value != 0 ? 1 : 0;
            // Kept apart from Visible so that switching the character on or off later does not
            // change what is saved.
            c->SavedEnabled = c->LoadedEnabled;
        } else if (reader.Is(L"LinkToPath:")) {
            // Read into a larger buffer than PathKey so that a long name is seen whole and
            // refused. Cut to size, it could name a different path. 31 characters fit, 32 are
            // logged.
            wChar key[FILEIO_TOKEN_CAPACITY];
            if (reader.ReadString(key, FILEIO_TOKEN_CAPACITY)) {
                if (wcslen(key) >= (size_t)CHARACTER_PATH_KEY) {
                    LogMessage(L"Error! Character LinkToPath name too long <%s>", key);
                } else {
                    copywchar(key, CHARACTER_PATH_KEY, c->PathKey);
                }
            }
        } else {
            c->LoadAnimationGraphs(reader, qeFloat3(0.0f, 0.0f, 0.0f));
        }
        // Any other token is skipped.
    }
    // The end of the file ends the block as its brace does: what was read is kept.
    if (InGame()) {
        c->Visible = c->LoadedEnabled;
        c->Shown = c->LoadedEnabled;
        if (c->Assembly) {
            c->Assembly->ShowAssembly(c->Visible != 0, 2);
        }
        if (c->Visible) {
            c->UpdateCharacter();
        }
    } else {
        // Outside the game each character is shown, even one read with "Enabled: 0"; SavedEnabled
        // still holds that 0 for writing.
        c->Visible = 1;
        c->Shown = 1;
        if (c->Assembly) {
            c->Assembly->ShowAssembly(true, 2);
        }
        c->UpdateCharacter();
    }
    // Runs once the position and the model row are known. An update made above still used the
    // constructor's distances; those of the row count from here on.
    c->SetParamAfterCreate();
    return 0;
}

void CMVCharacter::WriteLevelBlock(const CMVCharacter* c, QE_FileIO& file, const CMorvane_Level* firstLevel,
                                   const qeFloat3& origin)
{
    if (!c || file.IsPackaged()) {
        return;
    }
    file.Print(L"%s\t%s\n", L"Character:", L"");
    file.Print(L"%s\t%s\n", L"{", L"");
    // A row outside the table logs the table's line and writes its fallback text.
    const wChar* model = QueryFieldString(CHARACTER_TABLE, c->ModelRow, 1);
    file.Print(L"\t%s\t%s\n", L"Model:", model);
    const qeFloat3 p = c->Position - origin;
    file.Print(L"\t%s\t%0.6f\t%0.6f\t%0.6f\n", L"Position:", p.x, p.y, p.z);
    file.Print(L"\t%s\t%0.6f\t%0.6f\t%0.6f\n", L"Rotation:", c->Rotation.x, c->Rotation.y, c->Rotation.z);
    // An empty key name is left out: written as an empty value, the reader would take the
    // next line's key for the name.
    if (c->GetKeyName()[0]) {
        file.Print(L"\t%s\t%s\n", L"KeyName:", c->GetKeyName());
    }
    file.Print(L"\t%s\t%d\n", L"StealthDetector:", c->StealthDetector ? 1 : 0);
    // Writes the setting from the level, not the present state, which outside the game would
    // always read as enabled after loading.
    file.Print(L"\t%s\t%d\n", L"Enabled:", c->SavedEnabled == 1 ? 1 : 0);
    // The line is written as soon as the level holds any record, so a character without one gets
    // "NULL NULL". If several records share a key name, the first is used. Empty paths are written
    // as NULL so that both values are there for the reader.
    if (firstLevel && firstLevel->AlternativeAnimationPaths.ElementNum() > 0) {
        const wChar* first = L"NULL";
        const wChar* second = L"NULL";
        for (uint32_t i = 0; i < firstLevel->AlternativeAnimationPaths.ElementNum(); i++) {
            const AlternativeAnimationPath* record = firstLevel->AlternativeAnimationPaths[i];
            if (wcscmp(record->KeyName, c->GetKeyName()) == 0) {
                first = record->FirstPath[0] ? record->FirstPath : L"NULL";
                second = record->SecondPath[0] ? record->SecondPath : L"NULL";
                break;
            }
        }
        file.Print(L"\t%s\t%s\t%s\n", L"AlternativeAnimationSystemPath:", first, second);
    }
    // Uses the name of the path now linked, not the PathKey that was read, so a link changed
    // through FollowPath is the one saved. A path without a key name could not be found again and
    // is left out.
    if (c->FollowedPath && c->FollowedPath->GetKeyName()[0]) {
        file.Print(L"\t%s\t%s\n", L"LinkToPath:", c->FollowedPath->GetKeyName());
    }
    file.Print(L"%s\t%s\n", L"}", L"");
}
