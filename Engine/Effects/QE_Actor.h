#pragma once
// The base of every placed world object: its place and rotation in the world, its model
// (one owned assembly), a distance-based activity state with hysteresis (which also tells
// the world when to load and release a model), a simple rigid-body drift, movement towards
// a target, attachment to a bone of another object's model, a playlist of animation curves
// that drive its position, rotation and scale, and four event scripts. Reference counted,
// so that script variables, free models and weak references can point at world objects
// safely. The unique id is what save games use to link objects; the two virtual slots are
// the deleting destructor and the visibility query.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"
#include "QE_ReferencedObject.h"
#include "QE_GraphPlayer.h"

#include <atomic>
#include <cstdint>
#include <vector>

class QE_Assembly;
class CScriptPointer;
class QE_FileIO;
class QE_TokenReader;
class QEActor;

const int32_t ACTOR_SCRIPT_FILE = 260;         // wide characters of an event script's file name

// An event script of an actor: the holder and the file it names, kept so that a writer
// gives back what was read even while the script could not be loaded. The name is
// allocated only when a hook is set: most actors have none. The holder belongs to the
// script core, which sits above the actor: it is made, loaded, run and freed through
// ActorScriptServicesTable, on the first hook that names a file.
struct ActorScript {
    CScriptPointer* Pointer = nullptr;         // owned; null until a hook names a file
    wChar*          File = nullptr;

    ActorScript() = default;
    ~ActorScript();
    ActorScript(const ActorScript&) = delete;
    ActorScript& operator=(const ActorScript&) = delete;
    bool         HasFile() const { return File && File[0]; }
    const wChar* FileName() const { return File ? File : L""; }
};

// What the actor's scripts need of the script core, which fills the table at start-up
// (InstallScriptCoreServices). Unfilled, no holder is made and nothing is loaded or run.
struct ActorScriptServices {
    CScriptPointer* (*NewHolder)() = nullptr;                  // an empty holder
    void (*DeleteHolder)(CScriptPointer* holder) = nullptr;    // releases its script and frees it
    bool (*Load)(CScriptPointer* holder, const wChar* file, void* owner) = nullptr;   // the holder's CreateScriptAct
    void (*Run)(CScriptPointer* holder) = nullptr;             // once with a time step of 0; nothing when empty
    void (*Release)(CScriptPointer* holder) = nullptr;         // the script goes, the holder stays
};
extern ActorScriptServices ActorScriptServicesTable;

// The holder of a hook, made on first use; null while the script core has not filled the
// table.
CScriptPointer* ActorScriptHolder(ActorScript& script);

// Sets a hook from a file: "N/A" and empty names set nothing, a hook that already
// names a file keeps it. Replace releases first.
void SetActorScript(ActorScript& script, const wChar* file, void* owner);
void ReplaceActorScript(ActorScript& script, const wChar* file, void* owner);
void ReleaseActorScript(ActorScript& script);
void RunActorScript(ActorScript& script);      // once with a time step of 0; nothing when empty

enum EActorHook { ACTOR_ON_ENABLE, ACTOR_ON_CREATE, ACTOR_ON_PULSE, ACTOR_ON_RELEASE, ACTOR_HOOK_COUNT };

// Every actor takes the next id at construction; save games carry the counter. Actors
// are made on several threads (loading and the game's workers), so it is atomic.
extern std::atomic<int32_t> ActorIdCounter;

// What a followed path gives the actor: the path object's position, the current point
// and the look-ahead point. The level path object fills it as it advances.
struct ActorPathState {
    qeFloat3 Position;
    qeFloat3 CurrentPoint;
    qeFloat3 LookAheadPoint;
    uint8_t  Flag = 0;
};

class QEActor : public CReferencedObject {
public:
    struct AttachmentData {
        uint8_t                Attached = 0;
        int32_t                BoneIndex = -1;
        CReferencePointerValid Target;         // the actor whose model this one follows
        qeMatrix               Offset;
        float                  Unused = 1.0f;

        static int attachToBoneWithName(const wChar* name);   // 0: attachment by name is not provided
    };
    struct PathFollowerData {
        ActorPathState* Path = nullptr;
        ActorPathState* SecondPath = nullptr;
        int32_t         Words[2] = { 0, 0 };
        float           Factor = 1.0f;
        int32_t         FollowMode = 0;         // 1 follows the path
        uint8_t         Orient = 0;
    };

    QEActor();
    virtual ~QEActor();
    virtual uint8_t IsVisible() const { return Visible; }
    QEActor(const QEActor&) = delete;
    QEActor& operator=(const QEActor&) = delete;

    uint8_t GetActorType() const { return Kind; }

    AttachmentData   attachmentData;
    CScriptPointer*  ActorScriptHooks[3] = {}; // owned; released and freed with the actor
    qeFloat3         Position;
    qeFloat3         Rotation;                 // angles
    qeFloat3         Scale = qeFloat3(1, 1, 1);
    uint8_t          NoRigidBody = 0;
    uint8_t          Kind = 0;                 // the actor's type; each kind of world object sets its own
    int32_t          ActorId;                  // serial number: unique id, -1 stands for none in id lists
    uint8_t          Shown = 1;                // companion of Visible
    uint8_t          Visible = 1;              // shown in the world
    uint8_t          RemovalFlag = 0;          // set when the world queues the actor for removal
    uint8_t          LoadedFromLevel = 0;      // placed by a level file, or made permanent by a script: never released by distance
    float            DistanceToEye = 9990000.0f;
    float            LastDistanceToEye = 9990000.0f;
    // Never deactivated by distance (and activated at any distance): the world keeps its model.
    uint8_t          AlwaysActive = 0;
    QE_Assembly*     Assembly = nullptr;       // owned
    QEGraphPlayer    GraphPlayer{ this };      // the curves that drive its position, rotation and scale
    PathFollowerData PathFollower;
    wChar*           KeyName = nullptr;        // owned; kinds that carry a key name allocate it
    float            SpeedBonus = 0.0f;
    uint8_t          Active = 0;               // inside the activity band: the model is wanted
    uint8_t          Near = 0;                 // inside the near distance
    float            NearValue = 1.0f;
    float            NearValueCopy = 1.0f;
    qeFloat3         AssemblyPosition;
    float            ActivateDistance = 32000.0f;
    float            DeactivateDistance = 34000.0f;
    float            NearDistance = 30500.0f;
    float            RemovalDistance = 100000.0f;   // objects not placed by a level go beyond it
    float            BoundingRadius = 0.0f;
    // Raised by UpdateActor when the actor becomes active or inactive; whoever loads or
    // releases the model clears them.
    uint8_t          Activated = 0;
    uint8_t          Deactivated = 0;
    ActorScript      Hooks[ACTOR_HOOK_COUNT];  // "OnEnable:", "OnCreate:", "OnPulse:", "OnRelease:"
    float            TenValue = 10.0f;
    qeFloat3         BodyRelativePosition;
    qeFloat3         BodyPosition;
    qeFloat3         linearVelocity;
    qeFloat3         Heading = qeFloat3(1, 0, 0);
    qeFloat3         UpVector = qeFloat3(0, 1, 0);
    qeFloat3         ForwardVector = qeFloat3(0, 0, 1);
    float            CurrentSpeed = 0.0f;
    int32_t          MapMarkerState = 0;       // kept for scripts; nothing else reads it

    void SetKeyName(const wChar* name);        // makes the 64-character buffer; cut to 63 with an error line
    bool EnsureNameBuffer();                   // an empty 64-character buffer when there is none: true; else false, untouched
    void SetRadius(float radius) { BoundingRadius = radius; }   // the actor's radius
    const wChar* GetKeyName() const { return KeyName ? KeyName : L""; }
    bool DeleteKeyName();

    static qeFloat3 GetPosition(const QEActor* actor);
    void SetPosition(const qeFloat3& p);
    void SetRotation(const qeFloat3& angles);
    bool SetRotationFromMatrix(const qeMatrix& m);
    void SetRotationFromQuaternion(const qeFloat4& q);
    // Distance to the eye, the playlist, the activity band (between the activation and the
    // deactivation distance nothing changes, so a model does not flicker in and out), the
    // near state and, while near, the body, path and model placement.
    void UpdateActor(const qeFloat3& eye, bool useGameTime = false);
    void UpdateActor(bool flag, bool useGameTime);   // from the global eye position
    bool UpdateRigidBody(float dt);
    bool MoveTowards(const qeFloat3& target, float arriveDistance, float speed);
    void SetAttachTarget(QEActor* target, int32_t boneIndex, const qeMatrix& offset);
    void AttachTo();
    void Detach() { attachmentData.Attached = 0; }
    AttachmentData& GetAttachmentData() { return attachmentData; }
    static void SetFollowPath(PathFollowerData& follower, ActorPathState* path);
    void SetShown(uint8_t shown);
    void Release();                            // the playlist, the hooks and the model
    void ReleaseAssembly();
    void UpdateDistanceToEye();
    void CopyDistanceToEye() { LastDistanceToEye = DistanceToEye; }

    // The text blocks that the derived classes' object files embed.
    bool LoadAnimationGraphs(QE_TokenReader& reader, const qeFloat3& origin);
    void SaveAnimationGraphs(QE_FileIO& file) const;
    // A hook keyword and its file; false (nothing read) for any other token.
    bool LoadEventScripts(QE_TokenReader& reader);
    void SaveEventScripts(QE_FileIO& file, int indent) const;

private:
    void ReleasePlaylist();
};
