#pragma once
// The base of every world actor: the bytes that world upkeep and the worker passes read,
// the unique id that save games use to link objects, and the two virtual slots (the
// deleting destructor and the visibility query). Only the members other modules rely
// on so far.

#include "QE_ReferencedObject.h"
#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_ScriptSystem.h"

#include <cstdint>

class QE_Assembly;
class QE_TokenReader;
class QE_FileIO;

const int32_t ACTOR_SCRIPT_FILE = 260;         // wide characters of an event script's file name

// An event script of an actor: the holder and the file it names, kept so that a writer
// gives back what was read even while the script could not be loaded. The name is
// allocated only when a hook is set: most actors have none.
struct ActorScript {
    CScriptPointer Pointer;
    wChar*         File = nullptr;

    ActorScript() = default;
    ~ActorScript() { delete[] File; }
    ActorScript(const ActorScript&) = delete;
    ActorScript& operator=(const ActorScript&) = delete;
    bool         HasFile() const { return File && File[0]; }
    const wChar* FileName() const { return File ? File : L""; }
};

// Sets a hook from a file: "N/A" and empty names set nothing, a hook that already
// names a file keeps it. Replace releases first.
void SetActorScript(ActorScript& script, const wChar* file, void* owner);
void ReplaceActorScript(ActorScript& script, const wChar* file, void* owner);
void ReleaseActorScript(ActorScript& script);
void RunActorScript(ActorScript& script);      // once with a time step of 0; nothing when empty

enum EActorHook { ACTOR_ON_ENABLE, ACTOR_ON_CREATE, ACTOR_ON_PULSE, ACTOR_ON_RELEASE, ACTOR_HOOK_COUNT };

// Every actor takes the next id at construction; save games carry the counter.
extern int32_t ActorIdCounter;

class QEActor : public CReferencedObject {
public:
    uint8_t Visible = 1;                       // shown in the world
    uint8_t Kind = 0;                          // kind of world object; each kind sets its own
    uint8_t RemovalFlag = 0;                   // set when the world queues the actor for removal
    int32_t ActorId = ActorIdCounter++;        // unique id; -1 stands for none in id lists
    wChar*  KeyName = nullptr;                 // owned; kinds that carry a key name allocate it

    // Placement and streaming.
    qeFloat3 Position;
    qeFloat3 Rotation;                         // angles
    uint8_t  Shown = 1;                        // companion of Visible
    uint8_t  LoadedFromLevel = 0;              // placed by a level file
    uint8_t  StayLoaded = 0;                   // never released by distance
    uint8_t  LoadRequest = 0;                  // raised by UpdateActor inside the load distance
    uint8_t  ReleaseRequest = 0;               // raised by UpdateActor beyond the release distance
    uint8_t  ModelRequested = 0;               // a load was asked for and not released since
    uint8_t  Near = 0;                         // inside the near distance
    float    CameraDistance = 0.0f;
    float    NearDistance = 30500.0f;
    float    LoadDistance = 32000.0f;
    float    ReleaseDistance = 34000.0f;
    float    RemovalDistance = 100000.0f;
    float    BoundingRadius = 0.0f;
    QE_Assembly* Assembly = nullptr;           // the model; made and freed by the models code
    ActorScript  Hooks[ACTOR_HOOK_COUNT];      // "OnEnable:", "OnCreate:", "OnPulse:", "OnRelease:"

    QEActor() = default;
    virtual ~QEActor() { delete[] KeyName; }
    virtual uint8_t IsVisible() const { return Visible; }
    QEActor(const QEActor&) = delete;
    QEActor& operator=(const QEActor&) = delete;

    uint8_t GetActorType() const { return Kind; }

    void SetKeyName(const wChar* name);        // makes the 64-character buffer; cut to 63 with an error line
    const wChar* GetKeyName() const { return KeyName ? KeyName : L""; }
    void SetPosition(const qeFloat3& position);
    // Camera distance and the near, load and release requests. Between the load and the
    // release distance nothing changes, so a model does not flicker in and out.
    void UpdateActor(const qeFloat3& camera);
    // A hook keyword and its file; false (nothing read) for any other token.
    bool LoadEventScripts(QE_TokenReader& reader);
    void SaveEventScripts(QE_FileIO& file, int indent) const;
    void Release();                            // the hooks and the model
};
