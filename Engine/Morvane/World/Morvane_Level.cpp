/*
 * Carries a level through its life: it loads the level file, switches the level on and off,
 * updates it each frame and takes it apart again. An object added here goes into one of the
 * level's lists and, when there is an Owner, is registered with that world too, so a delete must
 * make the world forget the pointer first. ReleaseLevel runs the release script and hands most
 * objects to the world's removal, while the destructor directly deletes what the lists still hold.
 * LoadLevel comes first, since it sets the position that the file reader adds to what it places.
 */
#include "Morvane_Nebula.h"
#include "Morvane_ReflectionProbe.h"
#include "Morvane_UniversalField.h"
#include "Morvane_World.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <chrono>
#include <cwchar>

// Objects the level still holds are taken out of the world before they are deleted, so
// no world list or removal entry keeps a pointer to them.
template <typename T>
static void DeleteLevelObjects(CContainer<T>& list, CMorvane_World* world)
{
    // The world forgets the whole list before anything is deleted. Null entries are skipped, and
    // without a world the objects are simply deleted.
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] && world) {
            world->ForgetObject(list[i]);
        }
    }
    list.DeleteAllPointers();
}

// Each model is released and deleted before its dummy. Both ReleaseLevel and the destructor call
// this.
void CMorvane_Level::ReleaseAssemblyDummies()
{
    for (uint32_t i = 0; i < AssemblyDummies.ElementNum(); i++) {
        QE_AssemblyDummy* dummy = AssemblyDummies[i];
        if (dummy->Assembly) {
            dummy->Assembly->ReleaseAssemblyElements();
            dummy->Assembly->Release();
            delete dummy->Assembly;
            dummy->Assembly = nullptr;
        }
    }
    AssemblyDummies.DeleteAllPointers();
}

// Runs no OnRelease script and queues nothing: whatever is left is deleted on the spot, so a
// script that must run needs ReleaseLevel first.
CMorvane_Level::~CMorvane_Level()
{
    ReleaseAssemblyDummies();
    DeleteLevelObjects(UniversalFields, Owner);
    DeleteLevelObjects(Paths, Owner);
    // A probe's destructor keeps its cubemap: the release gives it back (a probe the
    // world's removal released already has nothing left to give).
    for (uint32_t i = 0; i < ReflectionProbes.ElementNum(); i++) {
        if (ReflectionProbes[i]) {
            ReflectionProbes[i]->ReleaseReflectionProbe();
        }
    }
    DeleteLevelObjects(ReflectionProbes, Owner);
    DeleteLevelObjects(Scenery, Owner);
    DeleteLevelObjects(Triggers, Owner);
    DeleteLevelObjects(Characters, Owner);
    DeleteLevelObjects(PointGroups, Owner);
    DeleteLevelObjects(Influences, Owner);
    DeleteLevelObjects(SoundEmitters, Owner);
    // The world's nebulae that came from this level's file go with it.
    if (Owner) {
        // Backwards, because forgetting a nebula takes it out of this same list: with index 2 of 5
        // gone, entries 3 and 4 move down, and both have been visited already.
        for (int32_t i = (int32_t)Owner->Nebulae.ElementNum() - 1; i >= 0; i--) {
            QEActor* actor = Owner->Nebulae[(uint32_t)i];
            // The list holds plain actors, so the kind has to be checked before the cast.
            if (actor && actor->Kind == KIND_NEBULA && static_cast<CMVNebula*>(actor)->Level == this) {
                CMVNebula* nebula = static_cast<CMVNebula*>(actor);
                Owner->ForgetObject(nebula);
                ReleaseNebula(nebula);
                delete nebula;
            }
        }
    }
    // Takes in the OnCreate script as well, which ReleaseLevel leaves alone.
    for (ActorScript& event : Events) {
        ReleaseActorScript(event);
    }
}

void CMorvane_Level::RunEvent(ELevelEvent event)
{
    RunActorScript(Events[event]);
}

// 1 when the level file could not be read (the reader logs why); the level then holds
// nothing and runs no OnCreate script.
int32_t CMorvane_Level::LoadLevel(const wChar* file, const qeFloat3& position)
{
    auto start = std::chrono::steady_clock::now();
    // Must be set before the read, which adds it to the positions of triggers, scenery, characters
    // and more.
    Position = position;
    const int32_t result = ReadLevelFile(this, file);
    if (result == 0) {
        // Runs after the whole file is read, because the script itself is named in the file's
        // "Events:" block.
        RunEvent(LEVEL_ON_CREATE);
    }
    // A jump to another level saves the game first when the jump asked for it; the game
    // decides whether its scripts allow the save.
    if (Global && QEngine && QEngine->AutosaveOnLevelJump) {
        // Cleared before the call, and even when no service is set, so one jump asks for at most
        // one save. Global comes from the file just read, which is why this follows the read.
        QEngine->AutosaveOnLevelJump = 0;
        if (WorldServicesTable.LevelJumpAutosave) {
            WorldServicesTable.LevelJumpAutosave();
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The time includes the OnCreate script and the autosave: 0.005 s is logged, 0.003 s is not.
    if (QEngine && QEngine->LogSlowFrames && seconds > 0.00333) {
        LogMessage(L"SLOW!!! LoadLevel: %0.5f <%s>", seconds, File);
    }
    return result;
}

void CMorvane_Level::SetAmbientEnabled(bool enabled)
{
    if (!Ambient) {
        return;
    }
    ShowAmbient(Ambient, enabled, 1.0f);
    if (enabled && QEngine) {
        QEngine->AmbientMixer.SetAmbient(Ambient, false, 0);
    }
}

// Sets the level's state, passes it on to its objects, then switches the ambient and runs the
// matching event script. Asking for the state the level already has does nothing unless force is
// set. The answer is 0 on every path.
int32_t CMorvane_Level::SetLevelEnabled(bool enabled, bool force, bool skipScripts)
{
    if ((Enabled != 0) == enabled && !force) {
        return 0;
    }
    Enabled = enabled ? 1 : 0;
    for (uint32_t i = 0; i < Characters.ElementNum(); i++) {
        CMVCharacter* character = Characters[i];
        // A character keeps its own say: in an enabled level it is shown only if IsVisible agrees,
        // whereas scenery and triggers simply take the level's state.
        uint8_t visible = Enabled && character->IsVisible() ? 1 : 0;
        character->Shown = visible;
    }
    for (uint32_t i = 0; i < Scenery.ElementNum(); i++) {
        CMVScenery* scenery = Scenery[i];
        if (scenery->Visible != Enabled) {
            scenery->Visible = Enabled;
            scenery->Shown = Enabled;
            if (Enabled) {
                // Set only when hidden scenery becomes visible, so a forced enable of an already
                // enabled level does not mark it again.
                scenery->OnEnablePending = 1;
            }
        }
    }
    for (uint32_t i = 0; i < UniversalFields.ElementNum(); i++) {
        SetUniversalFieldEnabled(UniversalFields[i], Enabled != 0);
    }
    for (uint32_t i = 0; i < Triggers.ElementNum(); i++) {
        if (Triggers[i]->Visible != Enabled) {
            Triggers[i]->Visible = Enabled;
            Triggers[i]->Shown = Enabled;
        }
    }
    // Leaves out the ambient as well as the event script.
    if (skipScripts) {
        return 0;
    }
    if (Ambient && Enabled && QEngine) {
        QEngine->AmbientMixer.SetAmbient(Ambient, true, 0);
    }
    auto start = std::chrono::steady_clock::now();
    ActorScript& script = Events[Enabled ? LEVEL_ON_ENABLED : LEVEL_ON_DISABLED];
    RunActorScript(script);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > SLOW_SCRIPT_SECONDS) {
        LogMessage(L"RunScript<%s> t:%0.5f", script.FileName(), seconds);
    }
    return 0;
}

int32_t CMorvane_Level::UpdateUniversalFields()
{
    if (!Enabled) {
        return 0;
    }
    for (uint32_t i = 0; i < UniversalFields.ElementNum(); i++) {
        UniversalFields[i]->UpdateUniversalField();
    }
    return 0;
}

int32_t CMorvane_Level::UpdateLevel()
{
    // Owner is dereferenced just below, so a level without a world cannot be updated.
    if (!Enabled || QueuedForRelease || !Owner) {
        return 0;
    }
    const WorldView& view = Owner->View;
    bool game = QEngine && QEngine->ApplicationKind == 2;
    // In the game too: a field loads its models and makes its objects when it activates,
    // culls them into its render lists for the frame's draw, and runs its timers and splits.
    UpdateUniversalFields();
    for (uint32_t i = 0; i < Scenery.ElementNum(); i++) {
        Scenery[i]->UpdateScenery(view, Owner);
    }
    // The characters stream their models, apply their waiting commands and animate.
    for (uint32_t i = 0; i < Characters.ElementNum(); i++) {
        Characters[i]->UpdateCharacter();
    }
    // A dummy's model stands where its file puts it: marked in or out of view by the
    // frame's frustum and, while in view, animated and rebuilt like the scenery's.
    const Frustum* frustum = view.HasFrustum ? &Owner->ViewFrustums[0] : nullptr;
    // Without an engine the step is zero, so no animation time passes.
    const float step = QEngine ? QEngine->AnimationDelta : 0.0f;
    for (uint32_t i = 0; i < AssemblyDummies.ElementNum(); i++) {
        QE_Assembly* model = AssemblyDummies[i]->Assembly;
        if (model) {
            UpdatePlacedAssembly(model, frustum, model->Position, step, "CMorvane_Level::UpdateLevel");
        }
    }
    int32_t flowState = WorldServicesTable.GameFlowState ? WorldServicesTable.GameFlowState() : 0;
    for (uint32_t i = 0; i < SoundEmitters.ElementNum(); i++) {
        SoundEmitters[i]->UpdateEditorSoundEmitterParam(view, flowState);
    }
    // Triggers are updated in the game only, not in the editors.
    if (game) {
        float frameTime = QEngine ? QEngine->FrameDelta : 0.0f;
        for (uint32_t i = 0; i < Triggers.ElementNum(); i++) {
            Triggers[i]->UpdateTrigger(view.CameraPosition, frameTime);
        }
    }
    for (uint32_t i = 0; i < ReflectionProbes.ElementNum(); i++) {
        // The actor update from the engine's eye position, as every actor of the frame.
        ReflectionProbes[i]->UpdateActor(false, false);
        ReflectionProbes[i]->CubemapChanged = 0;
    }
    return 0;
}

// An object already marked for removal has that removal hurried; the others are queued with no
// delay. The entries must not be null. The loop counts forwards, so neither call may shrink this
// list at once, or the next object would be skipped.
template <typename T>
static void HandToRemoval(CContainer<T>& list, CMorvane_World* world)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i]->RemovalFlag) {
            world->ExpediteRemoval(list[i]);
        } else {
            world->RemoveObject(list[i], 0.0f);
        }
    }
}

// The script runs first, while the level's objects still exist. Fields are released and deleted
// here; the other actors go to the world's removal. Without an Owner those lists are left for the
// destructor.
int32_t CMorvane_Level::ReleaseLevel()
{
    RunEvent(LEVEL_ON_RELEASE);
    for (uint32_t i = 0; i < UniversalFields.ElementNum(); i++) {
        ReleaseUniversalField(UniversalFields[i]);
        if (Owner) {
            Owner->ForgetObject(UniversalFields[i]);
        }
    }
    // Only after the loop above, when the world has forgotten every field.
    UniversalFields.DeleteAllPointers();
    if (Owner) {
        HandToRemoval(Scenery, Owner);
        HandToRemoval(Characters, Owner);
        HandToRemoval(Triggers, Owner);
        HandToRemoval(SoundEmitters, Owner);
        HandToRemoval(Paths, Owner);
        HandToRemoval(ReflectionProbes, Owner);
        HandToRemoval(PointGroups, Owner);
        HandToRemoval(Influences, Owner);
        for (uint32_t i = 0; i < Owner->Nebulae.ElementNum(); i++) {
            QEActor* actor = Owner->Nebulae[i];
            if (actor && actor->Kind == KIND_NEBULA && static_cast<CMVNebula*>(actor)->Level == this) {
                // Clearing Level also keeps the destructor, which looks for nebulae of this level,
                // from deleting it a second time.
                static_cast<CMVNebula*>(actor)->Level = nullptr;   // the removal deletes it
                if (actor->RemovalFlag) {
                    Owner->ExpediteRemoval(actor);
                } else {
                    Owner->RemoveObject(actor, 0.0f);
                }
            }
        }
    }
    ReleaseAssemblyDummies();
    if (Ambient && QEngine) {
        qeAmbient* ambient = Ambient;
        ReleseAmbient(&QEngine->AmbientMixer, ambient);
        // An ambient may have other users, so it is destroyed only when giving up this level's
        // hold leaves the count at zero or below.
        if (ambient->RefCount <= 0) {
            DestroyAmbient(&QEngine->AmbientMixer, ambient);
        }
    }
    Ambient = nullptr;
    // Starts at OnRelease, whose script has already run above; OnCreate's waits for the
    // destructor.
    for (int e = LEVEL_ON_RELEASE; e < LEVEL_EVENT_COUNT; e++) {
        ReleaseActorScript(Events[e]);
    }
    SoundNames.DeleteAllPointers();
    return 0;
}

// As in the other Add methods, the object goes into the level's list and is then registered with
// the world; without an Owner only the level knows it.
void CMorvane_Level::AddScenery(CMVScenery* scenery)
{
    Scenery.Add(scenery);
    if (Owner) {
        Owner->RegisterScenery(scenery);
    }
}

void CMorvane_Level::AddPath(CMVPath* path)
{
    Paths.Add(path);
    if (Owner) {
        Owner->RegisterPath(path);
    }
}

void CMorvane_Level::AddCharacter(CMVCharacter* character)
{
    Characters.Add(character);
    if (Owner) {
        Owner->RegisterCharacter(character);
    }
}

void CMorvane_Level::AddSoundEmitter(CMVSoundEmitter* emitter)
{
    // Looked up before registering, or the emitter would find itself. A duplicate is only warned
    // about and is still added.
    if (Owner && Owner->GetSoundEmitterByKeyName(emitter->GetKeyName())) {
        LogMessage(L"Warning! AddSoundEmitter SoundEmitter with same name already exist <%s>", emitter->GetKeyName());
    }
    SoundEmitters.Add(emitter);
    if (Owner) {
        Owner->RegisterSoundEmitter(emitter);
    }
}

void CMorvane_Level::AddTrigger(CMVTrigger* trigger)
{
    // ReadLevelFile adds a trigger before reading its block, so it counts equal names itself once
    // the name is known.
    if (Owner && Owner->GetTriggerByKeyName(trigger->GetKeyName())) {
        LogMessage(L"Warning! AddTrigger Trigger with same name already exist <%s>", trigger->GetKeyName());
    }
    Triggers.Add(trigger);
    if (Owner) {
        Owner->RegisterTrigger(trigger);
    }
}

// Searches this level only, with an exact, case-sensitive match. Among duplicates the first in the
// list wins; a null or unknown name gives null.
CMVTrigger* CMorvane_Level::GetTriggerByKeyName(const wChar* name) const
{
    if (!name) {
        return nullptr;
    }
    for (uint32_t i = 0; i < Triggers.ElementNum(); i++) {
        if (wcscmp(Triggers[i]->GetKeyName(), name) == 0) {
            return Triggers[i];
        }
    }
    return nullptr;
}

// Index 5 of 5 is refused, as the last is 4; a -1 passed in becomes a huge unsigned value and is
// refused too. The world forgets the object while the pointer is still valid.
template <typename T>
static void DeleteInOrder(CContainer<T>& list, uint32_t index, CMorvane_World* world)
{
    if (index >= list.ElementNum()) {
        LogMessage(L"Error! DeleteLevelObject index %d of %d", (int)index, (int)list.ElementNum());
        return;
    }
    T* object = list[index];
    if (world) {
        world->ForgetObject(object);
    }
    list.DeleteElementOrder(index);
}

void CMorvane_Level::DeleteSceneryAt(uint32_t index)
{
    DeleteInOrder(Scenery, index, Owner);
}

void CMorvane_Level::DeleteSoundEmitterAt(uint32_t index)
{
    DeleteInOrder(SoundEmitters, index, Owner);
}

// Returns right after the delete, since the list has changed under the loop.
template <typename T>
static bool DeleteFromList(CContainer<T>& list, QEActor* object, CMorvane_World* world)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (static_cast<QEActor*>(list[i]) == object) {
            DeleteInOrder(list, i, world);
            return true;
        }
    }
    return false;
}

// The first list that holds the object deletes it and ends the search, so the stale pointer is not
// looked up again. Universal fields, nebulae and assembly dummies are not searched; for those the
// answer is false and nothing is deleted.
bool CMorvane_Level::DeleteObject(QEActor* object)
{
    if (!object) {
        return false;
    }
    return DeleteFromList(Scenery, object, Owner) || DeleteFromList(Characters, object, Owner) ||
           DeleteFromList(Triggers, object, Owner) || DeleteFromList(SoundEmitters, object, Owner) ||
           DeleteFromList(Paths, object, Owner) || DeleteFromList(ReflectionProbes, object, Owner) ||
           DeleteFromList(PointGroups, object, Owner) || DeleteFromList(Influences, object, Owner);
}
