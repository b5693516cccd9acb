/*
 * Keeps the running world: it owns the levels and borrows the objects that they put into its lists
 * by kind. Objects and levels leave in two stages: a request only queues them, and a later pass
 * releases them and takes them out of the lists. UpdateWorld drives each step, from the suns
 * through the levels and script timers to the minute scripts. Level requests pile up until
 * ServeLevelRequests handles them in one batch. ReleaseWorld runs the closing script while the
 * levels still exist, then forces the removal queue empty before the levels are deleted.
 */
#include "Morvane_World.h"
#include "Morvane_Sun.h"
#include "Morvane_Nebula.h"
#include "Morvane_ReflectionProbe.h"
#include "QE_Ambient.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_DataLoad.h"

#include <cwchar>

// The hooks into the game. An entry may be null: the calls below test for it first and do without
// the service.
WorldServices WorldServicesTable;
LevelTerrainNames TerrainNames;

void LevelTerrainNames::Clear()
{
    // A zero in the first unit makes each text empty; the units behind it keep their old content.
    Terrain[0] = TerrainMask[0] = Water[0] = DataMap[0] = MiniMap[0] = LookupTexture0[0] = LookupTexture1[0] = 0;
    TexturesGiven = 0;
    TexturesRefill = 1;
    Textures.DeleteAllPointers();
    Foliage.DeleteAllPointers();
    FoliageSorts.DeleteAllPointers();
}

// Exact, case-sensitive comparison. A null name matches nothing, not even another null.
static bool SameName(const wChar* a, const wChar* b)
{
    return a && b && wcscmp(a, b) == 0;
}

// Null entries are skipped, and among objects with the same key name the one in the lowest slot is
// returned.
template <typename T>
static T* FindByKeyName(const CContainer<T>& list, const wChar* name)
{
    if (!name) {
        return nullptr;
    }
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] && SameName(list[i]->GetKeyName(), name)) {
            return list[i];
        }
    }
    return nullptr;
}

// Compares addresses and never reads the element, so it can also be asked about a level that has
// already been deleted; the answer is then -1.
template <typename T>
static int32_t SlotOf(const CContainer<T>& list, const T* element)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == element) {
            return (int32_t)i;
        }
    }
    return -1;
}

// Drops the pointer without deleting the object, which the nebula case relies on when it deletes
// the object afterwards. An object that is not in the list is no error, so ForgetObject can try
// one list after another.
template <typename T>
static void TakeOut(CContainer<T>& list, QEActor* object)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (static_cast<QEActor*>(list[i]) == object) {
            list.DeleteElement((int32_t)i);
            // Leaves at once, because the slots may have moved. Only the first occurrence is taken
            // out.
            return;
        }
    }
}

CMorvane_World::~CMorvane_World()
{
    // The levels go first: their objects leave the lists below as they are deleted.
    Levels.DeleteAllPointers();
    // Borrowed lists: their objects belong to the levels.
    LevelReleaseQueue.ClearPointers();
    SceneryList.ClearPointers();
    ProximityActors.ClearPointers();
    Nebulae.ClearPointers();
    UniversalFields.ClearPointers();
    TriggerList.ClearPointers();
    PathList.ClearPointers();
    ReflectionProbeList.ClearPointers();
    CharacterList.ClearPointers();
    PointGroupList.ClearPointers();
    InfluenceList.ClearPointers();
    SoundEmitterList.ClearPointers();
    Sector.AreasA.ClearPointers();
    Sector.AreasB.ClearPointers();
}

// Removal ------------------------------------------------------------------------------------

void CMorvane_World::RemoveObject(QEActor* object, float delay)
{
    // RemovalFlag makes a repeated request a silent no-op. The search below catches an object that
    // is queued although its flag is clear, and logs it.
    if (!object || object->RemovalFlag) {
        return;
    }
    for (uint32_t i = 0; i < RemoveObjectList.ElementNum(); i++) {
        if (RemoveObjectList[i]->Object == object) {
            LogMessage(L"Error! RemoveObjectList <%d> <%s> object added in list more then once", object->Kind,
                       object->GetKeyName());
            return;
        }
    }
    // The game hears of the removal before the flag is set and before the entry exists, so its
    // hook still sees an object that is not queued.
    if (WorldServicesTable.ObjectQueued) {
        WorldServicesTable.ObjectQueued(object);
    }
    object->RemovalFlag = 1;
    RemoveObjectEntry* entry = RemoveObjectList.Add(new RemoveObjectEntry);
    entry->Object = object;
    // Seconds until the removal; 0 or less means the next pass of UpdateRemoveObjectReferences.
    entry->Delay = delay;
    FormatString(entry->Label, REMOVE_ENTRY_LABEL, L"%s-T:%d", object->GetKeyName(), object->Kind);
}

// The engine's own kinds: detached from the world's lists and released; their levels
// delete them. false for a kind the engine does not keep.
bool CMorvane_World::DisposeEngineObject(QEActor* object, int32_t)
{
    switch (object->Kind) {
    case KIND_TRIGGER:
        static_cast<CMVTrigger*>(object)->Release();
        TakeOut(TriggerList, object);
        return true;
    case KIND_NEBULA:
        // A nebula belongs to no level: its release here ends its life.
        ReleaseNebula(static_cast<CMVNebula*>(object));
        TakeOut(Nebulae, object);
        delete object;
        return true;
    case KIND_PATH:
        static_cast<CMVPath*>(object)->DeleteAllPoints();
        object->Release();
        TakeOut(PathList, object);
        return true;
    case KIND_CHARACTER:
        object->Release();
        TakeOut(CharacterList, object);
        return true;
    case KIND_REFLECTION_PROBE:
        // The probe gives back its cubemap texture, then the actor's own parts.
        static_cast<CMVReflectionProbe*>(object)->ReleaseReflectionProbe();
        TakeOut(ReflectionProbeList, object);
        return true;
    case KIND_POINT_GROUP:
        static_cast<CMVPointGroup*>(object)->Release();
        TakeOut(PointGroupList, object);
        return true;
    case KIND_INFLUENCE:
        static_cast<CMVInfluence*>(object)->Release();
        TakeOut(InfluenceList, object);
        return true;
    case KIND_SCENERY:
        static_cast<CMVScenery*>(object)->Release();
        TakeOut(SceneryList, object);
        return true;
    case KIND_SOUND_EMITTER:
        static_cast<CMVSoundEmitter*>(object)->Release();
        TakeOut(SoundEmitterList, object);
        return true;
    default:
        return false;
    }
}

/*
================
UpdateRemoveObjectReferences

Entries are walked from the last. A game object that must wait (a villager whose path is
being computed) stays queued; the game's side decides that, and a forced pass takes the
villager out of the path queues instead of leaving it behind.
================
*/
void CMorvane_World::UpdateRemoveObjectReferences(bool force)
{
    // Each call takes a whole frame step off every delay, including the call made by
    // ReleasePendingLevels. Without an engine the step is 0 and delays stand still.
    float step = QEngine ? QEngine->RealFrameDelta : 0.0f;
    for (uint32_t i = 0; i < RemoveObjectList.ElementNum(); i++) {
        RemoveObjectList[i]->Delay -= step;
    }
    // The signed index lets an empty list start at -1 and skip the loop.
    for (int32_t i = (int32_t)RemoveObjectList.ElementNum() - 1; i >= 0; i--) {
        // Disposing of one object may take further entries out of the queue, so the index is
        // checked again before it is used.
        if (i >= (int32_t)RemoveObjectList.ElementNum()) {
            continue;
        }
        RemoveObjectEntry* entry = RemoveObjectList[i];
        // Example: a delay of 0.5 with steps of 0.2 goes 0.3, 0.1, -0.1, so the object leaves on
        // the third pass. With force the delay does not matter.
        if (entry->Delay > 0.0f && !force) {
            continue;
        }
        QEActor* object = entry->Object;
        // Interest slots are emptied before the object can be deleted, so none is left pointing at
        // it. This happens even when the game then answers that the object must wait.
        for (int32_t k = ObjectOfInterestCount - 1; k >= 0; k--) {
            if (ObjectsOfInterest[k] == object) {
                RemoveObjectOfInterest(k);
            }
        }
        if (!DisposeEngineObject(object, i)) {
            // Result 1 keeps the entry for a later pass. Result 2 means that nobody handles this
            // kind, which a missing service also counts as: it is logged and the entry dropped.
            // Other results drop the entry silently.
            int result = WorldServicesTable.RemoveGameObject ? WorldServicesTable.RemoveGameObject(object, force) : 2;
            if (result == 1) {
                continue;
            }
            if (result == 2) {
                LogMessage(L"Error, void CMorvane_World::UpdateRemoveObjectReferences()A, remove function not implemented for %d object<%d>",
                           i, object->Kind);
            }
        }
        RemoveObjectList.DeletePointer(i);
    }
}

// Levels ------------------------------------------------------------------------------------

int32_t CMorvane_World::RemoveLevelReferences(CMorvane_Level* level)
{
    if (!level) {
        LogMessage(L"Error! RemoveLevelReferences <%s> Level added in list is NULL", L"");
        return 1;
    }
    if (SlotOf(LevelReleaseQueue, level) >= 0) {
        LogMessage(L"Error! RemoveLevelReferencesLevel added in list more then once");
        return 1;
    }
    level->QueuedForRelease = 1;
    LevelReleaseQueue.Add(level);
    return 0;
}

// Works in three steps: release every queued level, serve the object queue, then delete the
// levels. The objects must be served in between, because those a level owns are gone once it is
// deleted.
int32_t CMorvane_World::ReleasePendingLevels()
{
    for (int32_t i = (int32_t)LevelReleaseQueue.ElementNum() - 1; i >= 0; i--) {
        CMorvane_Level* level = LevelReleaseQueue[i];
        // The queue only borrows its levels. One that was deleted meanwhile, by DeleteLevel for
        // example, is no longer in Levels, and its stale pointer must not be followed.
        if (SlotOf(Levels, level) >= 0) {
            level->ReleaseLevel();
            if (WorldServicesTable.LevelReleased) {
                WorldServicesTable.LevelReleased(level);
            }
        }
    }
    UpdateRemoveObjectReferences(false);
    for (int32_t i = (int32_t)LevelReleaseQueue.ElementNum() - 1; i >= 0; i--) {
        CMorvane_Level* level = LevelReleaseQueue[i];
        int32_t slot = SlotOf(Levels, level);
        if (slot >= 0) {
            Levels.DeletePointer(slot);
        }
        // The queue entry goes even when the level was already gone, so the queue is empty at the
        // end.
        LevelReleaseQueue.DeletePointerOrder((uint32_t)i);
    }
    return 0;
}

int32_t CMorvane_World::ReleaseGameLevels(CContainer<CMorvane_Level>* loadedLevels)
{
    if (!loadedLevels) {
        return 0;
    }
    for (uint32_t i = 0; i < loadedLevels->ElementNum(); i++) {
        RemoveLevelReferences((*loadedLevels)[i]);
    }
    // The caller's list is emptied because its pointers would dangle after the next
    // ReleasePendingLevels. The levels themselves still exist at this point.
    loadedLevels->ClearPointers();
    return 0;
}

CMorvane_Level* CMorvane_World::CreateLevel()
{
    CMorvane_Level* level = Levels.Add(new CMorvane_Level);
    // Owner is set before anything is loaded, so a level can reach its world while it reads its
    // file.
    level->Owner = this;
    return level;
}

// The world owns the returned level. The result of LoadLevel is not passed on, so a non-null
// return does not tell whether the file was read.
CMorvane_Level* CMorvane_World::CreateAndLoadLevel(const wChar* file, const qeFloat3& position)
{
    CMorvane_Level* level = CreateLevel();
    level->LoadLevel(file, position);
    return level;
}

// The pointer is invalid afterwards. A level that the world does not hold is ignored.
void CMorvane_World::DeleteLevel(CMorvane_Level* level)
{
    int32_t slot = SlotOf(Levels, level);
    if (slot >= 0) {
        Levels.DeletePointer(slot);
    }
}

int32_t CMorvane_World::LoadWorld(const wChar* file, CContainer<CMorvane_Level>* levels)
{
    Sector.Interior = 0;
    wChar name[256] = {};
    if (file) {
        copywchar(file, name);
    }
    CMorvane_Level* level = CreateLevel();
    // The caller's list gets the level before it is loaded; the failure branch below has to take
    // it out again.
    if (levels) {
        levels->Add(level);
    }
    if (!name[0]) {
        LogMessage(L"Error! Fatal Error! LoadWorld faild <%s> Level file name = NULL", name);
        return 1;
    }
    // Set before loading, so GetGlobalLevel already finds this level while its file is being read.
    level->Global = 1;
    if (level->LoadLevel(name, qeFloat3(0.0f, 0.0f, 0.0f)) != 0) {
        // A level that could not be read leaves no empty Global level behind, so that a
        // later load does not find two.
        LogMessage(L"Error! Fatal Error! LoadWorld <%s> LoadLevel faild <%s>", name, level->File);
        if (levels) {
            const int32_t slot = SlotOf(*levels, level);
            if (slot >= 0) {
                levels->DeletePointerOrder((uint32_t)slot);
            }
        }
        // Comes last: the log line above still reads the level's file name, and the caller's list
        // must have dropped the pointer by now.
        DeleteLevel(level);
        return 1;
    }
    level->SetLevelEnabled(true, true, false);
    return 0;
}

void CMorvane_World::SetView(const qeFloat3& cameraPosition, const qeFloat3& cameraForward, const qeMatrix& viewProjection)
{
    View.CameraPosition = cameraPosition;
    View.CameraForward = cameraForward;
    // The camera is stored even when no frustum can be built from the matrix; HasFrustum is then
    // 0. The second frustum is a plain copy of the first.
    View.HasFrustum = BuildFrustumFromMatrix(&ViewFrustums[0], viewProjection) ? 1 : 0;
    ViewFrustums[1] = ViewFrustums[0];
}

static void RunTimedScript(CScriptPointer& script)
{
    script.RunScript();                        // timed and logged when slow by the holder
}

/*
================
CMorvane_World::TickScriptTimers

From the last timer to the first: an active one counts down and, at 0, ends and runs its
end script; a finished one (expired, cancelled or deleted) goes with its scripts. With no
timer active the shown countdown is 0.
================
*/
void CMorvane_World::TickScriptTimers(float frameTime)
{
    bool anyActive = false;
    for (int32_t i = (int32_t)ScriptTimers.ElementNum() - 1; i >= 0; i--) {
        if (i >= (int32_t)ScriptTimers.ElementNum()) {
            continue;                          // an end script removed timers
        }
        ScriptTimer* timer = ScriptTimers[(uint32_t)i];
        if (timer->Active && !timer->Finished) {
            // Also set for a timer that expires in this very tick, so the reset at the end waits
            // until the next one.
            anyActive = true;
            timer->TimeLeft -= frameTime;
            if (timer->TimeLeft <= 0.0f) {
                // The flags change before the end script runs. A script that cancels its own timer
                // then finds it inactive, and the cancel script does not run as well.
                timer->Active = false;
                timer->Finished = true;
                timer->TimeLeft = 0.0f;
                ShownTimerTime = 0.0f;
                timer->OnEndScript.RunScript();
            }
            // The walk ends at slot 0, so with several shown timers the one in the lowest slot
            // decides the displayed time.
            if (timer->Show) {
                ShownTimerTime = timer->TimeLeft;
            }
        }
        // This is the one place where a single timer is freed; CancelTimer and DeleteTimer only
        // set flags. Scripts can therefore call them during the walk without invalidating the
        // entry being handled.
        if (timer->Finished) {
            timer->OnEndScript.ReleaseScriptAct();
            timer->OnCancelScript.ReleaseScriptAct();
            ScriptTimers.DeletePointer(i);
        }
    }
    if (!anyActive) {
        ShownTimerTime = 0.0f;
    }
}

// A null name finds nothing. A finished timer is still found until the next tick removes it.
ScriptTimer* CMorvane_World::FindTimer(const wChar* name)
{
    for (uint32_t i = 0; i < ScriptTimers.ElementNum(); i++) {
        if (name && wcscmp(ScriptTimers[i]->Name, name) == 0) {
            return ScriptTimers[i];
        }
    }
    return nullptr;
}

void CMorvane_World::AddTimer(const wChar* name, float seconds, const wChar* endScript, const wChar* cancelScript)
{
    // Names are unique: a second timer of the same name is logged and refused, and the running one
    // keeps its time. A match also proves that name is not null for the log line.
    if (FindTimer(name)) {
        LogMessage(L"Error! AddTimer Already created: <%s> <%s> <%s> %0.2f EN:%d", name, endScript ? endScript : L"",
                   cancelScript ? cancelScript : L"", (double)seconds, (int)ScriptTimers.ElementNum());
        return;
    }
    ScriptTimer* timer = ScriptTimers.Add(new ScriptTimer);
    timer->Active = true;
    timer->Finished = false;
    timer->Show = true;
    copywchar(name ? name : L"", timer->Name);
    timer->OnEndScript.CreateScriptAct(endScript, nullptr);
    timer->OnCancelScript.CreateScriptAct(cancelScript, nullptr);
    timer->TotalTime = seconds;
    timer->TimeLeft = seconds;
}

void CMorvane_World::SetTimerTime(const wChar* name, float seconds)
{
    ScriptTimer* timer = FindTimer(name);
    if (!timer) {
        LogMessage(L"Error! SetTimerTime TimerNotExist <%s>", name ? name : L"");
        return;
    }
    // Restarts the countdown from the new value instead of adding to it. A timer already marked
    // finished is not revived by this.
    timer->TotalTime = seconds;
    timer->TimeLeft = seconds;
}

float CMorvane_World::GetTimerTime(const wChar* name)
{
    ScriptTimer* timer = FindTimer(name);
    if (!timer) {
        LogMessage(L"Error! GetTimerTime TimerNotExist <%s>", name ? name : L"");
        return 0.0f;
    }
    // An expired timer and a missing one both read 0; GetTimerExist tells them apart.
    return timer->TimeLeft;
}

bool CMorvane_World::GetTimerExist(const wChar* name)
{
    return FindTimer(name) != nullptr;
}

void CMorvane_World::ShowTimer(const wChar* name, bool show)
{
    ScriptTimer* timer = FindTimer(name);
    if (!timer) {
        LogMessage(L"Error! ShowTimer TimerNotExist <%s>", name ? name : L"");
        return;
    }
    if (timer->Active) {
        timer->Show = show;
    }
}

void CMorvane_World::CancelTimer(const wChar* name)
{
    ScriptTimer* timer = FindTimer(name);
    if (!timer || !timer->Active) {
        return;
    }
    // Flags first, script second: a cancel script that cancels the same timer again returns at the
    // check above instead of running itself once more.
    timer->Active = false;
    timer->Finished = true;
    timer->OnCancelScript.RunScript();
    ShownTimerTime = 0.0f;
}

void CMorvane_World::DeleteTimer(const wChar* name)
{
    ScriptTimer* timer = FindTimer(name);
    if (!timer) {
        return;
    }
    // Unlike CancelTimer, this runs neither of the two scripts.
    timer->Active = false;
    timer->Finished = true;
    ShownTimerTime = 0.0f;
}

void CMorvane_World::AddLevelRequest(const wChar* level, int32_t kind, const qeFloat3& position, const wChar* extra)
{
    LevelRequest* request = LevelRequests.Add(new LevelRequest);
    copywchar(level ? level : L"", request->LevelName);
    copywchar(extra ? extra : L"", request->Extra);
    request->Kind = kind;
    request->Position = position;
}

void CMorvane_World::UpdateWorld(float frameTime)
{
    UpdateShownSuns();                         // the suns of the shown ambients, before the levels
    for (uint32_t i = 0; i < Levels.ElementNum(); i++) {
        Levels[i]->UpdateLevel();
    }
    // Script timers count game time: they stand while the game is paused.
    TickScriptTimers(QEngine ? QEngine->GameDelta : frameTime);
    // The minute scripts count the frame time passed in, not the game time that the timers above
    // use.
    MinuteAccumulator += frameTime;
    // At most one minute is counted per call, and the time beyond 60 is dropped: after a step to
    // 61.5 the count starts again at 0, not at 1.5.
    if (MinuteAccumulator > 60.0f) {
        RunTimedScript(WorldScripts[3]);
        MinuteCounters[0]++;
        // The counter is raised before these tests, so the first five-minute script runs at minute
        // 5, not at 0. At minute 10 scripts 3, 4 and 5 run, at minute 15 scripts 3, 4 and 6, and
        // at minute 30 all four.
        if (MinuteCounters[0] % 5 == 0) {
            RunTimedScript(WorldScripts[4]);
            MinuteCounters[1]++;
        }
        if (MinuteCounters[0] % 10 == 0) {
            RunTimedScript(WorldScripts[5]);
            MinuteCounters[2]++;
        }
        if (MinuteCounters[0] % 15 == 0) {
            RunTimedScript(WorldScripts[6]);
            MinuteCounters[3]++;
        }
        MinuteAccumulator = 0.0f;
    }
}

void CMorvane_World::ReleaseWorld()
{
    Sector.Assembly = nullptr;
    // Must run before the levels are released, while the script can still find their objects.
    WorldScripts[2].RunScript();
    for (uint32_t i = 0; i < Levels.ElementNum(); i++) {
        Levels[i]->ReleaseLevel();
    }
    // Forced, so objects with time left on their delay go as well. The levels that own them are
    // deleted a few lines below.
    UpdateRemoveObjectReferences(true);
    ReleasePendingLevels();
    Levels.DeleteAllPointers();
    LevelReleaseQueue.ClearPointers();
    RemoveObjectList.DeleteAllPointers();
    Sector.AreasA.ClearPointers();
    Sector.AreasB.ClearPointers();
    // Timers still running end silently here: their scripts are released without being run.
    for (uint32_t i = 0; i < ScriptTimers.ElementNum(); i++) {
        ScriptTimers[i]->OnEndScript.ReleaseScriptAct();
        ScriptTimers[i]->OnCancelScript.ReleaseScriptAct();
    }
    ScriptTimers.DeleteAllPointers();
    for (CScriptPointer& script : WorldScripts) {
        script.ReleaseScriptAct();
    }
    LevelRequests.DeleteAllPointers();
    AsteroidFields.clear();                    // a world's own: the next game starts without them
    if (QEngine) {
        QEngine->InGame = 0;
    }
}

/*
================
ServeLevelRequests

Release requests queue the level of that exact key name; load requests create, load,
enable and twice update a level. Scripts of kind-0 requests run once the loaders are
idle, which the caller's wait makes sure of.
================
*/
int32_t CMorvane_World::ServeLevelRequests(CContainer<CMorvane_Level>* loadedLevels, qeFloat3* cameraPosition,
                                           void (*waitForLoaders)())
{
    int32_t loaded = 0;
    for (uint32_t i = 0; i < LevelRequests.ElementNum(); i++) {
        LevelRequest* request = LevelRequests[i];
        // Kind 1 releases a level. Kinds 0 and 2 both load one, but only kind 0 also moves the
        // camera and runs the script in Extra. Other kinds are dropped without effect.
        if (request->Kind == 1) {
            CMorvane_Level* level = GetLevelByKeyName(request->LevelName);
            if (level) {
                RemoveLevelReferences(level);
            }
        } else if (request->Kind == 0 || request->Kind == 2) {
            ClearObjectsOfInterest();
            CMorvane_Level* level = CreateLevel();
            // Levels are loaded at the origin. The request's Position is meant for the camera, and
            // with several kind-0 requests the last one loaded decides.
            if (level->LoadLevel(request->LevelName, qeFloat3(0.0f, 0.0f, 0.0f)) != 0) {
                LogMessage(L"Error! ServeLevelRequests LoadLevel faild <%s>", request->LevelName);
                DeleteLevel(level);
                continue;
            }
            if (loadedLevels) {
                loadedLevels->Add(level);
            }
            if (request->Kind == 0 && cameraPosition) {
                *cameraPosition = request->Position;
            }
            level->SetLevelEnabled(true, false, false);
            level->UpdateLevel();
            level->UpdateLevel();
            loaded++;
        }
    }
    // One wait covers the whole batch, and it is skipped when nothing was loaded.
    if (loaded > 0 && waitForLoaders) {
        waitForLoaders();
    }
    // A second pass, so that a script can already use levels from requests that stand behind its
    // own.
    for (uint32_t i = 0; i < LevelRequests.ElementNum(); i++) {
        LevelRequest* request = LevelRequests[i];
        if (request->Kind == 0 && request->Extra[0]) {
            CScriptPointer script;
            script.CreateScriptAct(request->Extra, nullptr);
            script.RunScript();
        }
    }
    LevelRequests.DeleteAllPointers();
    return loaded;
}

// Look-ups ------------------------------------------------------------------------------------

CMorvane_Level* CMorvane_World::GetLevelByKeyName(const wChar* name) const
{
    if (!name) {
        return nullptr;
    }
    for (uint32_t i = 0; i < Levels.ElementNum(); i++) {
        if (SameName(Levels[i]->KeyName, name)) {
            return Levels[i];
        }
    }
    return nullptr;
}

CMVScenery* CMorvane_World::GetSceneryByKeyName(const wChar* name) const
{
    // Remembers the slot of the last hit, as scenery is often asked for by the same name in a row.
    // It is shared by all worlds and may be stale, so range and name are checked before it is
    // trusted; otherwise the full search runs.
    static int32_t lastHit = -1;
    if (!name) {
        return nullptr;
    }
    if (lastHit >= 0 && (uint32_t)lastHit < SceneryList.ElementNum() && SameName(SceneryList[lastHit]->GetKeyName(), name)) {
        return SceneryList[lastHit];
    }
    for (uint32_t i = 0; i < SceneryList.ElementNum(); i++) {
        if (SameName(SceneryList[i]->GetKeyName(), name)) {
            lastHit = (int32_t)i;
            return SceneryList[i];
        }
    }
    return nullptr;
}

CMVPath* CMorvane_World::GetPathByKeyName(const wChar* name) const { return FindByKeyName(PathList, name); }
CMVSoundEmitter* CMorvane_World::GetSoundEmitterByKeyName(const wChar* name) const { return FindByKeyName(SoundEmitterList, name); }
QEActor* CMorvane_World::GetNebulaByKeyName(const wChar* name) const { return FindByKeyName(Nebulae, name); }
CZQRUniversalField* CMorvane_World::GetUniversalFieldByKeyName(const wChar* name) const { return FindByKeyName(UniversalFields, name); }

// Asks the levels in their order instead of searching TriggerList, so the first level that knows
// the name wins.
CMVTrigger* CMorvane_World::GetTriggerByKeyName(const wChar* name) const
{
    for (uint32_t i = 0; i < Levels.ElementNum(); i++) {
        CMVTrigger* trigger = Levels[i]->GetTriggerByKeyName(name);
        if (trigger) {
            return trigger;
        }
    }
    return nullptr;
}

CMorvane_Level* CMorvane_World::GetGlobalLevel() const
{
    for (uint32_t i = 0; i < Levels.ElementNum(); i++) {
        if (Levels[i]->Global) {
            return Levels[i];
        }
    }
    return nullptr;
}

CMorvane_Level* CMorvane_World::GetNearestLevel(const qeFloat3& point) const
{
    CMorvane_Level* best = nullptr;
    // Also the search limit: a level 1000000 units away or more is not found, and the result can
    // be null. Distance is measured to the level's Position, not its edge, and on a tie the
    // earlier level stays.
    float bestDistance = 1000000.0f;
    for (uint32_t i = 0; i < Levels.ElementNum(); i++) {
        float d = DistanceFloat3(Levels[i]->Position, point);
        if (d < bestDistance) {
            best = Levels[i];
            bestDistance = d;
        }
    }
    return best;
}

QEActor* CMorvane_World::GetNearestProximityActor(const qeFloat3& point) const
{
    QEActor* best = nullptr;
    float bestDistance = 1000000.0f;
    for (uint32_t i = 0; i < ProximityActors.ElementNum(); i++) {
        QEActor* actor = ProximityActors[i];
        if (!actor) {
            continue;
        }
        float d = DistanceFloat3(actor->Position, point);
        if (d < bestDistance) {
            best = actor;
            bestDistance = d;
        }
    }
    return best;
}

QEActor* CMorvane_World::GetActorById(const CContainer<QEActor>& list, int32_t id)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] && list[i]->ActorId == id) {
            return list[i];
        }
    }
    return nullptr;
}

// Handles just these two kinds and leaves others alone. The object is neither released nor
// deleted.
void CMorvane_World::UnregisterEditorObject(QEActor* object)
{
    if (!object) {
        return;
    }
    if (object->Kind == KIND_SCENERY) {
        TakeOut(SceneryList, object);
    } else if (object->Kind == KIND_SOUND_EMITTER) {
        TakeOut(SoundEmitterList, object);
    }
}

void CMorvane_World::ShowAllLevelScenery(bool shown)
{
    for (uint32_t i = 0; i < Levels.ElementNum(); i++) {
        for (uint32_t k = 0; k < Levels[i]->Scenery.ElementNum(); k++) {
            Levels[i]->Scenery[k]->Shown = shown ? 1 : 0;
        }
    }
}

QEActor* CMorvane_World::GetObjectOfInterest(int32_t index) const
{
    // One message for the whole run, whichever world or index caused it, so that a script asking
    // every frame does not flood the log.
    static bool logged = false;
    if (index < 0 || index >= OBJECTS_OF_INTEREST || index >= ObjectOfInterestCount) {
        if (!logged) {
            logged = true;
            LogMessage(L"Error! CMorvane_World::GetObjectOfInterest index is out of bounds. index is %d and there are %d registered objects",
                       index, ObjectOfInterestCount);
        }
        return nullptr;
    }
    return ObjectsOfInterest[index];
}

void CMorvane_World::RemoveObjectOfInterest(int32_t index)
{
    if (index < 0 || index >= OBJECTS_OF_INTEREST || index >= ObjectOfInterestCount) {
        return;
    }
    // The last entry fills the gap, so the order is not kept: removing slot 1 of 3 moves slot 2
    // there and leaves a count of 2. Callers that remove while walking go from the last slot down,
    // so the entry moved has already been checked.
    ObjectsOfInterest[index] = ObjectsOfInterest[ObjectOfInterestCount - 1];
    ObjectOfInterestCount--;
}

void CMorvane_World::ExpediteRemoval(QEActor* object)
{
    for (uint32_t i = 0; i < RemoveObjectList.ElementNum(); i++) {
        if (RemoveObjectList[i]->Object == object) {
            // The object is not removed here; with its delay at 0 the next
            // UpdateRemoveObjectReferences takes it. An object that is not queued stays as it is.
            RemoveObjectList[i]->Delay = 0.0f;
        }
    }
}

// Wipes each trace of the object from the removal queue, the kind lists and the interest slots
// without releasing it. The object is only compared by address and not read. A level's own lists
// are not touched.
void CMorvane_World::ForgetObject(QEActor* object)
{
    for (int32_t i = (int32_t)RemoveObjectList.ElementNum() - 1; i >= 0; i--) {
        if (RemoveObjectList[i]->Object == object) {
            RemoveObjectList.DeletePointer(i);
        }
    }
    TakeOut(SceneryList, object);
    TakeOut(ProximityActors, object);
    TakeOut(Nebulae, object);
    TakeOut(UniversalFields, object);
    TakeOut(TriggerList, object);
    TakeOut(PathList, object);
    TakeOut(ReflectionProbeList, object);
    TakeOut(CharacterList, object);
    TakeOut(PointGroupList, object);
    TakeOut(InfluenceList, object);
    TakeOut(SoundEmitterList, object);
    for (int32_t k = ObjectOfInterestCount - 1; k >= 0; k--) {
        if (ObjectsOfInterest[k] == object) {
            RemoveObjectOfInterest(k);
        }
    }
}
