/*
 * Keeps an actor's event scripts, key name and distance-based model streaming. Hook lines from a
 * token reader go through SetActorScript, which stores the file name and creates the script, and
 * SaveEventScripts writes the stored names back. UpdateActor turns the camera distance into load
 * and release requests, and Release clears the hooks and drops the model pointer.
 */
#include "QE_Actor.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "QE_FileIO.h"

#include <cwchar>

int32_t ActorIdCounter = 0;

// The order must match EActorHook, because a keyword's index here is also the index into Hooks.
static const wChar* const ActorHookKeys[ACTOR_HOOK_COUNT] = { L"OnEnable:", L"OnCreate:", L"OnPulse:", L"OnRelease:" };
const int32_t ACTOR_KEY_NAME_CAPACITY = 64;

void SetActorScript(ActorScript& script, const wChar* file, void* owner)
{
    if (!file || !file[0] || wcscmp(file, L"N/A") == 0 || script.HasFile()) {
        return;
    }
    if (wcslen(file) >= (size_t)ACTOR_SCRIPT_FILE) {
        LogMessage(L"Error! Script file name too long <%s>", file);
        return;
    }
    script.File = new wChar[ACTOR_SCRIPT_FILE];
    copywchar(file, ACTOR_SCRIPT_FILE, script.File);
    script.Pointer.CreateScriptAct(file, owner, false);
}

void ReplaceActorScript(ActorScript& script, const wChar* file, void* owner)
{
    ReleaseActorScript(script);
    SetActorScript(script, file, owner);
}

void ReleaseActorScript(ActorScript& script)
{
    script.Pointer.ReleaseScriptAct();
    delete[] script.File;
    // Null makes HasFile false, so SetActorScript accepts a new name, and it keeps the destructor
    // from deleting the buffer again.
    script.File = nullptr;
}

void RunActorScript(ActorScript& script)
{
    script.Pointer.RunScript(0.0f);
}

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
    // wcsncpy adds no terminator when the name fills all 63 characters.
    KeyName[ACTOR_KEY_NAME_CAPACITY - 1] = 0;
}

void QEActor::SetPosition(const qeFloat3& position)
{
    Position = position;
}

void QEActor::UpdateActor(const qeFloat3& camera)
{
    CameraDistance = DistanceFloat3(camera, Position);
    Near = CameraDistance < NearDistance ? 1 : 0;
    // With the default distances a model is requested at 31000, kept at 33000 and released at
    // 34500. ModelRequested keeps a request from being raised again on every update.
    if (!ModelRequested && CameraDistance < LoadDistance) {
        LoadRequest = 1;
        ModelRequested = 1;
    } else if (ModelRequested && !StayLoaded && CameraDistance > ReleaseDistance) {
        ReleaseRequest = 1;
        ModelRequested = 0;
    }
}

bool QEActor::LoadEventScripts(QE_TokenReader& reader)
{
    for (int i = 0; i < ACTOR_HOOK_COUNT; i++) {
        if (reader.Is(ActorHookKeys[i])) {
            wChar file[ACTOR_SCRIPT_FILE];
            if (reader.ReadPath(file, ACTOR_SCRIPT_FILE)) {
                SetActorScript(Hooks[i], file, this);
            }
            // True means the keyword was recognised, even if its path could not be read or the
            // hook already had a file.
            return true;
        }
    }
    return false;
}

void QEActor::SaveEventScripts(QE_FileIO& file, int indent) const
{
    for (int i = 0; i < ACTOR_HOOK_COUNT; i++) {
        if (Hooks[i].HasFile()) {
            file.SaveTagString(ActorHookKeys[i], indent, Hooks[i].File);
        }
    }
}

// The models code frees the assembly itself once it exists; until then an actor never holds one.
void QEActor::Release()
{
    for (ActorScript& hook : Hooks) {
        ReleaseActorScript(hook);
    }
    Assembly = nullptr;
}
