/*
 * Keeps a fixed set of sound slots and one separate unique sound, and plays them through XAudio2,
 * either the system's xaudio2_9.dll or the COM-made 2.7 engine. CreateSoundUnitOn makes the engine
 * and mastering voice; CreateSound then takes a slot from free through loading to ready, with the
 * wave data and voices held in the slot. Plays and fades work in requested levels, and category
 * and dialogue dim are multiplied in when a level reaches a voice. UpdateSounds has to be called
 * with the elapsed time, or timed fades and stops make no progress. LoadLock and its load counter
 * let sounds load on several threads, and ReleaseSoundUnit waits on them before it takes the
 * engine down.
 */
#include "QE_Sound.h"
#include "QE_SoundQueue.h"
#include "QE_Sound3D.h"
#include "QE_WaveFile.h"
#include "QE_EngineGlobal.h"
#include "QE_ProgramBuild.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_Mutex.h"
#include "QE_String.h"

#include <objbase.h>
#include <cstring>
#include <new>

// While this is 1, GetCategoryVolume gives the cutscene level to both effects and cutscene sounds;
// with another value both follow the effects level.
uint8_t CutsceneCameraFlag = 0;

// The single unit that the functions here work on. Its constructor runs at static initialisation
// and makes no engine, so sound stays disabled until CreateSoundUnitOn.
static SoundUnit  TheSoundUnit;
static EngineMutex FreeSlotLock;               // the slot search of the main and sound threads
// Called by CreateSound with the key after the table row is read and before the wave file is
// opened; null means no call.
static SoundLoadProbe LoadProbe = nullptr;

void SetSoundLoadProbe(SoundLoadProbe probe)
{
    LoadProbe = probe;
}

// The current engine's library and entry points stay loaded for the whole process.
typedef HRESULT (__stdcall* XAudio2CreateFunc)(IXAudio2** engine, UINT32 flags, UINT32 processor);
// Takes one argument more than the plain entry point, so the two need separate pointer types and
// separate calls in CreateCurrentEngineObject.
typedef HRESULT (__stdcall* XAudio2CreateWithVersionInfoFunc)(IXAudio2** engine, UINT32 flags,
                                                              UINT32 processor, DWORD ntddiVersion);
static HMODULE                          XAudio2Module = nullptr;
static XAudio2CreateFunc                XAudio2CreatePlain = nullptr;
static XAudio2CreateWithVersionInfoFunc XAudio2CreateVersioned = nullptr;
static X3DAudioInitializeFunc           X3DCurrentInitialize = nullptr;   // from xaudio2_9.dll
static X3DAudioCalculateFunc            X3DCurrentCalculate = nullptr;
static HMODULE                          X3DAudio17Module = nullptr;
static X3DAudioInitializeFunc           X3D17Initialize = nullptr;       // from X3DAudio1_7.dll
static X3DAudioCalculateFunc            X3D17Calculate = nullptr;
// Set together with the engine by CreateEngineCurrent or CreateEngineWindows7, so that the 3D
// functions match the engine. Either may be null; CreateSoundUnitOn then leaves X3DReady at 0.
static X3DAudioInitializeFunc           X3DInitialize = nullptr;         // the pair of the engine in use
static X3DAudioCalculateFunc            X3DCalculate = nullptr;

// Used by the constructor of TheSoundUnit, which is defined higher up. A literal initialiser gives
// the constant its value before any constructor runs; a computed one could leave it at zero there.
const float X3DAUDIO_PI = 3.141592654f;

// Overwrites the fields without destroying voices or freeing wave data. Use it on a record that
// owns nothing, as the constructor does; on a loaded slot it would leak both.
static void ResetSlotRecord(SoundSlot& slot)
{
    slot.State = SOUND_STATE_FREE;
    slot.FadeStart = slot.FadeTarget = slot.CurrentVolume = 1.0f;
    slot.FadeDuration = slot.FadeTimeLeft = 0.0f;
    slot.WaveData = nullptr;
    for (IXAudio2SourceVoice*& voice : slot.Voices) {
        voice = nullptr;
    }
    slot.WaveSize = 0;
    slot.Created = 0;
    slot.KeyName[0] = 0;
    slot.FilePath[0] = 0;
    slot.LoopForever = 0;
    slot.LoopCount = 0;
    slot.ChannelLimit = 1;
    slot.RestartOnPlay = 0;
    slot.Position = qeFloat3(0.0f, 0.0f, 0.0f);
    slot.MaxDistance = 800.0f;
    slot.MinDistance = 200.0f;
    slot.Sort = SOUND_SORT_EFFECTS;
    slot.Music = 0;
    slot.RequestedVolume = 1.0f;
    slot.VolumeFactor = 1.0f;
    slot.Playing = 0;
    slot.Paused = 0;
    slot.PausedByFocus = 0;
    slot.LastPlayTime = 0.0f;
}

SoundUnit::SoundUnit()
    : ThemeSlot(-1), CombatSlot(-1), ThemeCounter(0), CombatIndex(0), CurrentMusic(-1), AmbientMusic(-1),
      AmbientActive(0), RetiredThemeSlot(-1), MusicVolume(1.0f), EffectsVolume(1.0f), VoiceVolume(1.0f), InterfaceVolume(1.0f),
      AmbientVolume(1.0f), CutsceneVolume(1.0f), pXaudio2(nullptr), pXaudio2_7(nullptr), MasteringVoice(nullptr),
      ChannelMask(0), OutputChannels(0), SoundEnabled(0), DialogueDim(1.0f), ExplorationList(15, 2),
      CombatList(15, 2), Live3D(150, 150), AllPaused(0), Windows7(0), X3DReady(0), ComInitialised(0),
      LoadsBlocked(0), LoadsUnderWay(0)
{
    memset(X3DInstance, 0, sizeof(X3DInstance));
    ListenerCone = { X3DAUDIO_PI / 2.0f, X3DAUDIO_PI, 1.0f, 0.75f, 0.0f, 0.25f, 0.708f, 1.0f };
    memset(&Listener, 0, sizeof(Listener));
    // The listener starts out looking along +z with +y up, two perpendicular unit vectors, as
    // X3DAudio requires of an orientation.
    Listener.OrientFront.z = 1.0f;
    Listener.OrientTop.y = 1.0f;
    // Points into the same object, so a SoundUnit must not be copied or moved: the copy's listener
    // would still refer to the old cone.
    Listener.pCone = &ListenerCone;
    for (SoundSlot& slot : Slots) {
        ResetSlotRecord(slot);
    }
    ResetSlotRecord(Unique);
}

SoundUnit* GetSoundUnit()
{
    return &TheSoundUnit;
}

bool IsSoundEnabled()
{
    return TheSoundUnit.SoundEnabled != 0;
}

// Makes no range check. The index must lie between 0 and SOUND_SLOT_COUNT - 1, so a -1 from a
// failed look-up has to be caught by the caller.
SoundSlot* GetSoundSlot(int32_t index)
{
    return &TheSoundUnit.Slots[index];
}

// Gives 0 while there is no engine object, so the sound unit can be created before it.
static float EngineTime()
{
    return QEngine ? (float)QEngine->RunTime : 0.0f;
}

// Turns the Win32 error into a failing HRESULT: error 126 (0x7E) becomes 0x8007007E. With no error
// recorded it gives E_FAIL, so the caller can't mistake the outcome for success.
static HRESULT LastErrorResult()
{
    const DWORD error = GetLastError();
    return error > 0 ? (HRESULT)(0x80070000u | (error & 0xFFFFu)) : E_FAIL;
}

// ---------------------------------------------------------------------------------------
// Back ends
// ---------------------------------------------------------------------------------------

/*
================
CreateEngineCurrent

xaudio2_9.dll only from the system folder: a copy beside the program is never taken.
The 3D functions live in the same library.
================
*/
static void LoadXAudio2Module()
{
    // A failed load leaves the handle null, so the next call tries again; once loaded, the block
    // is skipped.
    if (!XAudio2Module) {
        XAudio2Module = LoadLibraryExW(L"xaudio2_9.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (XAudio2Module) {
            XAudio2CreateVersioned = reinterpret_cast<XAudio2CreateWithVersionInfoFunc>(
                reinterpret_cast<void*>(GetProcAddress(XAudio2Module, "XAudio2CreateWithVersionInfo")));
            // The plain entry point is looked up only when the versioned one is absent, so at most
            // one of the two pointers is set.
            if (!XAudio2CreateVersioned) {
                XAudio2CreatePlain = reinterpret_cast<XAudio2CreateFunc>(
                    reinterpret_cast<void*>(GetProcAddress(XAudio2Module, "XAudio2Create")));
            }
            X3DCurrentInitialize = reinterpret_cast<X3DAudioInitializeFunc>(
                reinterpret_cast<void*>(GetProcAddress(XAudio2Module, "X3DAudioInitialize")));
            X3DCurrentCalculate = reinterpret_cast<X3DAudioCalculateFunc>(
                reinterpret_cast<void*>(GetProcAddress(XAudio2Module, "X3DAudioCalculate")));
            // If either name is missing, both functions are taken by ordinal, so the pair never
            // mixes one found by name with one found by number.
            if (!X3DCurrentInitialize || !X3DCurrentCalculate) {
                X3DCurrentInitialize = reinterpret_cast<X3DAudioInitializeFunc>(
                    reinterpret_cast<void*>(GetProcAddress(XAudio2Module, MAKEINTRESOURCEA(6))));
                X3DCurrentCalculate = reinterpret_cast<X3DAudioCalculateFunc>(
                    reinterpret_cast<void*>(GetProcAddress(XAudio2Module, MAKEINTRESOURCEA(5))));
            }
        }
    }
}

// Runs on the preparing thread or directly on the creating one. Both routes go through the same
// module statics, so they must not run at the same time; CreateEngineCurrent waits for the thread
// before it goes on.
static HRESULT CreateCurrentEngineObject(IXAudio2** engine)
{
    LoadXAudio2Module();
    if (!XAudio2Module || (!XAudio2CreateVersioned && !XAudio2CreatePlain)) {
        // The thread's last error has to be read here, before another system call can replace it.
        return LastErrorResult();
    }
    if (XAudio2CreateVersioned) {
        return XAudio2CreateVersioned(engine, 0, 1, 0x0A000008);
    }
    return XAudio2CreatePlain(engine, 0, 1);
}

// The engine made ahead by PrepareSoundEngine: the thread owns the module statics and the
// engine until the unit's creation has waited for it.
static HANDLE    PreparedEngineThread = nullptr;
static IXAudio2* PreparedEngine = nullptr;
static HRESULT   PreparedEngineResult = E_FAIL;

// Leaves its results in the statics. Other threads may read them only after waiting on the thread
// handle, which also makes the writes visible to them.
static DWORD WINAPI PrepareSoundEngineThread(void*)
{
    PreparedEngineResult = CreateCurrentEngineObject(&PreparedEngine);
    return 0;
}

/*
================
PrepareSoundEngine

Loading the library and making the engine take a while; start-up starts them on a thread
of their own long before the engine initialisation makes the sound unit, which then takes
that engine. Only for the current engine: the Windows 7 one is made by COM as before.
================
*/
void PrepareSoundEngine()
{
    // Nothing is started when a thread is already there, when the build uses the Windows 7 engine,
    // or when the unit has an engine.
    if (PreparedEngineThread || ProgramBuild.Windows7 || TheSoundUnit.pXaudio2 || TheSoundUnit.pXaudio2_7) {
        return;
    }
    // If the thread can't be created the handle stays null, and CreateEngineCurrent then makes the
    // engine itself.
    PreparedEngineThread = CreateThread(nullptr, 0, PrepareSoundEngineThread, nullptr, 0, nullptr);
}

// Takes over the engine made ahead if there is one, otherwise makes it now. A failure on the
// preparing thread is passed on as if it had happened here.
static HRESULT CreateEngineCurrent(SoundUnit& unit)
{
    HRESULT result = S_OK;
    if (PreparedEngineThread) {
        WaitForSingleObject(PreparedEngineThread, INFINITE);
        CloseHandle(PreparedEngineThread);
        PreparedEngineThread = nullptr;
        unit.pXaudio2 = PreparedEngine;
        result = PreparedEngineResult;
        // The unit owns the engine from here on; clearing the static leaves one owner and thus one
        // Release.
        PreparedEngine = nullptr;
    } else {
        result = CreateCurrentEngineObject(&unit.pXaudio2);
    }
    // Copied after the wait, since the preparing thread may still have been filling these
    // pointers.
    X3DInitialize = X3DCurrentInitialize;
    X3DCalculate = X3DCurrentCalculate;
    return result;
}

// Waits for the thread and releases an engine that was never handed to the unit. Without a
// prepared thread it does nothing, so it can be called on any path.
void DropPreparedSoundEngine()
{
    if (!PreparedEngineThread) {
        return;
    }
    WaitForSingleObject(PreparedEngineThread, INFINITE);
    CloseHandle(PreparedEngineThread);
    PreparedEngineThread = nullptr;
    if (PreparedEngine) {
        PreparedEngine->Release();
        PreparedEngine = nullptr;
    }
}

// Needs COM initialised on the calling thread, which CreateSoundUnitOn does beforehand. A missing
// X3DAudio library is not a failure here: the engine is still returned, and only 3D placement is
// left out.
static HRESULT CreateEngineWindows7(SoundUnit& unit)
{
    DropPreparedSoundEngine();                 // a current engine made ahead that nobody takes
    IXAudio2_7* engine = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_XAudio2_7, nullptr, CLSCTX_INPROC_SERVER, IID_IXAudio2_7,
                                  reinterpret_cast<void**>(&engine));
    if (FAILED(hr)) {
        return hr;
    }
    // An XAudio2 2.7 object made by COM can't be used until Initialize has succeeded.
    hr = engine->Initialize(0, 0xFFFFFFFF);
    if (FAILED(hr)) {
        engine->Release();
        return hr;
    }
    // Stored only after initialisation, so a failure above leaves the unit without a half-made
    // engine.
    unit.pXaudio2_7 = engine;
    if (!X3DAudio17Module) {
        X3DAudio17Module = LoadLibraryExW(L"X3DAudio1_7.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (X3DAudio17Module) {
            X3D17Initialize = reinterpret_cast<X3DAudioInitializeFunc>(
                reinterpret_cast<void*>(GetProcAddress(X3DAudio17Module, "X3DAudioInitialize")));
            X3D17Calculate = reinterpret_cast<X3DAudioCalculateFunc>(
                reinterpret_cast<void*>(GetProcAddress(X3DAudio17Module, "X3DAudioCalculate")));
        }
    }
    X3DInitialize = X3D17Initialize;
    X3DCalculate = X3D17Calculate;
    return S_OK;
}

// Makes the voice on whichever engine the unit has; the two interfaces are different types and
// need separate calls. The 2.0 lets a voice be pitched up to twice its rate, and the null send
// list routes it to the mastering voice.
static HRESULT CreateSourceVoiceOnUnit(SoundUnit& unit, IXAudio2SourceVoice** voice, const WAVEFORMATEX* format)
{
    if (unit.pXaudio2_7) {
        return unit.pXaudio2_7->CreateSourceVoice(voice, format, 0, 2.0f, nullptr, nullptr, nullptr);
    }
    if (unit.pXaudio2) {
        return unit.pXaudio2->CreateSourceVoice(voice, format, 0, 2.0f, nullptr, nullptr, nullptr);
    }
    return E_FAIL;
}

// The 2.7 voice details are one field shorter at the front.
uint32_t GetVoiceInputChannels(IXAudio2Voice* voice)
{
    if (!voice) {
        return 0;
    }
    // Read with the newer layout, a 2.7 voice would give its sample rate as the channel count, for
    // example 48000 in place of 2. Windows7 must therefore be set before the first call, as
    // CreateSoundUnitOn does.
    if (TheSoundUnit.Windows7) {
        XAUDIO2_7_VOICE_DETAILS details = {};
        voice->GetVoiceDetails(reinterpret_cast<XAUDIO2_VOICE_DETAILS*>(&details));
        return details.InputChannels;
    }
    XAUDIO2_VOICE_DETAILS details = {};
    voice->GetVoiceDetails(&details);
    return details.InputChannels;
}

// The count includes the buffer being played. It falls to 0 when the wave runs out, but stays
// above 0 for a stopped voice and for an endless loop, so it does not tell by itself whether the
// voice is audible.
uint32_t GetVoiceQueuedBuffers(IXAudio2SourceVoice* voice)
{
    if (!voice) {
        return 0;
    }
    XAUDIO2_VOICE_STATE state = {};
    voice->GetState(&state, 0);
    return state.BuffersQueued;
}

// ---------------------------------------------------------------------------------------
// The unit
// ---------------------------------------------------------------------------------------

static void ClearCreatedFlags(SoundUnit& unit)
{
    // Look-ups, plays and fades test Created first, so clearing it hides the slots from them.
    // Voices and wave data are not touched.
    for (SoundSlot& slot : unit.Slots) {
        slot.Created = 0;
    }
    unit.Unique.Created = 0;
}

/*
================
CreateSoundUnitOn

The unit initialises COM for its own thread and pairs that at its release, so it never
takes away an initialisation that belongs to someone else. Without device details the
Windows 7 engine has no speaker layout for 3D sound, and the unit switches sound off.
================
*/
int32_t CreateSoundUnitOn(bool windows7)
{
    SoundUnit& unit = TheSoundUnit;
    if (unit.pXaudio2 || unit.pXaudio2_7) {
        // A second creation replaces the old unit completely, so its engine and voices are not
        // leaked.
        ReleaseSoundUnit();
    }
    LogMessage(L"CreateSoundUnit>>>");
    unit.SoundEnabled = 1;
    unit.pXaudio2 = nullptr;
    unit.pXaudio2_7 = nullptr;
    unit.MasteringVoice = nullptr;
    unit.X3DReady = 0;
    // ReleaseSoundUnit leaves loads blocked; without this reset CreateSound would refuse each
    // sound after a restart of the unit.
    unit.LoadsBlocked = 0;
    unit.Windows7 = windows7 ? 1 : 0;
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // S_FALSE, for COM already initialised in this mode, also counts as success and needs its own
    // CoUninitialize. A thread already set to another mode gives a failure, and then the release
    // must not uninitialise.
    unit.ComInitialised = SUCCEEDED(com) ? 1 : 0;

    HRESULT hr = windows7 ? CreateEngineWindows7(unit) : CreateEngineCurrent(unit);
    if (FAILED(hr)) {
        LogMessage(L"Error XAudio2Create\n");
        LogHResultText(hr);
        unit.SoundEnabled = 0;
        unit.pXaudio2 = nullptr;
        unit.pXaudio2_7 = nullptr;
        ClearCreatedFlags(unit);
        // The result is 0 on failure as well as on success; callers learn the outcome from
        // IsSoundEnabled.
        return 0;
    }
    LogMessage(L"XAudio2Create ok");
    if (windows7) {
        hr = unit.pXaudio2_7->CreateMasteringVoice(&unit.MasteringVoice, 0, 0, 0, 0, nullptr);
    } else {
        hr = unit.pXaudio2->CreateMasteringVoice(&unit.MasteringVoice, 0, 0, 0, nullptr, nullptr,
                                                 AudioCategory_GameEffects);
    }
    if (FAILED(hr)) {
        LogMessage(L"Error CreateMasteringVoice!!!");
        LogHResultText(hr);
        // The engine is kept although sound is switched off; ReleaseSoundUnit gives it back later.
        unit.SoundEnabled = 0;
        unit.MasteringVoice = nullptr;
    } else {
        unit.MasteringVoice->SetVolume(1.0f, 0);
    }
    const float now = EngineTime();
    for (SoundSlot& slot : unit.Slots) {
        slot.Created = 0;
        // Minimum play intervals count from this moment: a play with an interval of 5 is refused
        // until more than 5 units of engine time have passed since the creation.
        slot.LastPlayTime = now;
    }
    unit.Unique.Created = 0;

    if (unit.MasteringVoice) {
        unit.OutputChannels = GetVoiceInputChannels(unit.MasteringVoice);
        if (windows7) {
            XAUDIO2_7_DEVICE_DETAILS details = {};
            const HRESULT detailsResult = unit.pXaudio2_7->GetDeviceDetails(0, &details);
            if (FAILED(detailsResult)) {
                // Without the speaker layout there is no 3D instance: the game runs silent
                // rather than half a sound unit.
                LogMessage(L"Error! CreateSoundUnit GetDeviceDetails");
                LogHResultText(detailsResult);
                unit.SoundEnabled = 0;
                ClearCreatedFlags(unit);
                return 0;
            }
            unit.ChannelMask = details.OutputFormat.dwChannelMask;
        } else {
            DWORD mask = 0;
            unit.MasteringVoice->GetChannelMask(&mask);
            unit.ChannelMask = mask;
        }
        if (X3DInitialize && X3DCalculate) {
            // X3DAudioInitialize fills the instance from the speaker mask and the speed of sound,
            // so it has to run again for each new mastering voice.
            memset(unit.X3DInstance, 0, sizeof(unit.X3DInstance));
            X3DInitialize(unit.ChannelMask, 343.5f, unit.X3DInstance);
            // Positional sound is ready for 1 to 8 output channels: stereo gives 1, while a count
            // of 0 gives 0.
            unit.X3DReady = unit.OutputChannels >= 1 && unit.OutputChannels <= 8 ? 1 : 0;
        } else {
            LogMessage(L"Error! CreateSoundUnit X3DAudio functions not found, positional sound is not placed");
        }
    }
    LogMessage(L"CreateSoundUnit<<<");
    return 0;
}

int32_t CreateSoundUnit()
{
    return CreateSoundUnitOn(ProgramBuild.Windows7);
}

// Voices go before the wave data, because XAudio2 plays straight from that memory and DestroyVoice
// returns only when the voice has stopped using it. Missing voices and null data are accepted, so
// a half-loaded slot can be passed. Created and State are left to the caller.
static void DestroySlotVoices(SoundSlot& slot)
{
    for (IXAudio2SourceVoice*& voice : slot.Voices) {
        if (voice) {
            voice->DestroyVoice();
            voice = nullptr;
        }
    }
    delete[] slot.WaveData;
    slot.WaveData = nullptr;
    slot.WaveSize = 0;
}

/*
================
ReleaseSoundUnit

No load may run once the engine is gone: the waiting create requests are dropped and a
load under way is waited for before anything is released. The slots' voices are
destroyed here rather than left to a later queue pass, which would reach voices that
the engine had already taken with it.
================
*/
int32_t ReleaseSoundUnit()
{
    DropPreparedSoundEngine();                 // a start-up that stopped before the unit was made
    SoundUnit& unit = TheSoundUnit;
    // The engine object may not exist, for instance when start-up ended early.
    if (QEngine) {
        QEngine->SoundQueue.ClearCreateList();
    }
    {
        std::unique_lock<std::mutex> wait(unit.LoadLock);
        // Set under the lock in which CreateSound tests it and raises the counter, so no load can
        // slip in between. The wait gives the lock up while it sleeps, which lets ending loads
        // lower the counter.
        unit.LoadsBlocked = 1;
        unit.LoadsDone.wait(wait, [&unit] { return unit.LoadsUnderWay == 0; });
    }
    unit.ExplorationList.DeleteAllPointers();
    unit.CombatList.DeleteAllPointers();
    unit.Live3D.DeleteAllPointers();
    for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
        SoundSlot& slot = unit.Slots[i];
        if (slot.Created) {
            // A fade of 0 stops the voices within the call, so they are silent before they are
            // destroyed.
            FadeOutSound(&slot, 0.0f);
            ReleaseSound(&slot);
        } else if (slot.State == SOUND_STATE_FAILED || slot.State == SOUND_STATE_LOADING) {
            DestroySlotVoices(slot);
            slot.State = SOUND_STATE_FREE;
        }
        if (QEngine) {
            // Commands name a slot by its index; one left in the queue would act on whatever sound
            // takes that slot next.
            QEngine->SoundQueue.DeleteCommandsFor(i);
        }
    }
    // The unique sound lies outside the slot array, so the loop above doesn't reach it.
    FadeOutSound(&unit.Unique, 0.0f);
    if (unit.Unique.Created) {
        DestroySlotVoices(unit.Unique);
        unit.Unique.Created = 0;
        unit.Unique.Playing = 0;
        unit.Unique.Paused = 0;
        unit.Unique.State = SOUND_STATE_FREE;
    }
    // XAudio2 can't destroy a mastering voice while source voices still send to it, so it goes
    // after them and before the engine itself.
    if (unit.MasteringVoice) {
        unit.MasteringVoice->DestroyVoice();
        unit.MasteringVoice = nullptr;
    }
    if (unit.pXaudio2) {
        unit.pXaudio2->Release();
        unit.pXaudio2 = nullptr;
    }
    if (unit.pXaudio2_7) {
        unit.pXaudio2_7->Release();
        unit.pXaudio2_7 = nullptr;
    }
    unit.SoundEnabled = 0;
    unit.X3DReady = 0;
    // -1 stands for no slot, and the old indices mean nothing once the slots are empty.
    unit.ThemeSlot = unit.CombatSlot = unit.CurrentMusic = unit.AmbientMusic = unit.RetiredThemeSlot = -1;
    unit.AmbientActive = 0;
    unit.AllPaused = 0;
    // Comes after the last Release, since the 2.7 engine is a COM object. It must run on the
    // thread that created the unit, because COM counts initialisations per thread.
    if (unit.ComInitialised) {
        CoUninitialize();
        unit.ComInitialised = 0;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Slots and loading
// ---------------------------------------------------------------------------------------

int32_t GetFreeSoundSlot()
{
    // Finding and reserving happen under one lock, so two threads can't be given the same index.
    // The slot stays out of later searches until its state returns to free; with none free the
    // result is -1.
    EngineMutexGuard guard(FreeSlotLock);
    for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
        SoundSlot& slot = TheSoundUnit.Slots[i];
        if (slot.State == SOUND_STATE_FREE) {
            slot.State = SOUND_STATE_RESERVED;
            return i;
        }
    }
    return -1;
}

static const wChar* SoundTableName()
{
    const BaseTable* table = GetBaseTable(SOUND_TABLE);
    return table ? table->Name : L"";
}

/*
================
LoadSndFile

The table's row for the key, or the fall-backs when there is none. A file column that
would leave the data tree (a drive, or a ".." part) is refused like a missing row.
================
*/
int32_t LoadSndFile(SoundSlot* slot, const wChar* keyName)
{
    int row = GetFieldIdByColumn(SOUND_TABLE, 1, keyName);
    // A missing row is logged but does not end the function: the queries below then supply their
    // fall-back values for row -1.
    if (row < 0) {
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", SoundTableName(), 1, keyName);
        LogMessage(L"Error! LoadSndFile sid <%s>", keyName);
    }
    copywchar(keyName, SOUND_KEY_SIZE, slot->KeyName);
    slot->Sort = QueryFieldInt(SOUND_TABLE, row, 2);
    const wChar* file = QueryFieldString(SOUND_TABLE, row, 3);
    // The fall-back text of a missing row is not a path from the table, so the check covers found
    // rows only.
    if (row >= 0 && !IsSafeDataPath(file)) {
        LogMessage(L"Error! LoadSndFile <%s> file outside the data tree <%s>", keyName, file);
        // This text contains a line break, which a Windows file name can't have.
        file = L"Wrong Base Link\n";
    }
    wChar resolved[FILEIO_OVERRIDE_CAPACITY];
    // The override is looked up after the check, so it is the table's own path that is tested.
    GetModOverridePath(file, resolved);
    copywchar(resolved, SOUND_PATH_SIZE, slot->FilePath);
    slot->LoopCount = QueryFieldInt(SOUND_TABLE, row, 4);
    slot->ChannelLimit = QueryFieldInt(SOUND_TABLE, row, 5);
    // A limit of 0 makes PlayMusic stop the sound before it starts it again. StartSoundVoice
    // treats 0 like 1 and uses the first voice; a limit of 3 lets up to three voices sound
    // together.
    slot->RestartOnPlay = slot->ChannelLimit == 0 ? 1 : 0;
    slot->RequestedVolume = 1.0f;
    slot->VolumeFactor = 1.0f;
    slot->Music = 0;
    slot->MinDistance = QueryFieldFloat(SOUND_TABLE, row, 6);
    slot->MaxDistance = QueryFieldFloat(SOUND_TABLE, row, 7);
    if (slot->Sort == SOUND_SORT_MUSIC) {
        slot->Music = 1;
    }
    // The far distance must be greater than the near one. Near 200 with far 200 is rejected as
    // well as far 100, and both are replaced by the range 0 to 100.
    if (slot->MaxDistance <= slot->MinDistance || slot->MaxDistance < 0.0f) {
        LogMessage(L"Error!! LoadSndFile (MinMaxDistance invalid) <%s>", slot->KeyName);
        slot->MinDistance = 0.0f;
        slot->MaxDistance = 100.0f;
    }
    return 0;
}

/*
================
FailLoad

A load that fails gives back what it made. A slot that the load reserved itself is free
at once; a slot that a caller reserved (and may have queued commands for) is marked
failed, and the queue's next pass drops those commands before freeing it.
================
*/
static int32_t FailLoad(SoundSlot& slot, bool reservedHere)
{
    // Works at whatever point the load stopped, since missing voices and null wave data are
    // accepted.
    DestroySlotVoices(slot);
    slot.Created = 0;
    slot.Playing = 0;
    slot.Paused = 0;
    slot.State = reservedHere ? SOUND_STATE_FREE : SOUND_STATE_FAILED;
    return -1;
}

// Fills all SOUND_VOICE_COUNT voices whatever the sound's channel limit is. It stops at the first
// failure and leaves the voices made so far in the slot, so the caller must destroy them, through
// FailLoad or DropUniqueSound.
static bool MakeSlotVoices(SoundSlot& slot, const WAVEFORMATEX* format, const wChar* name, bool logName)
{
    for (int k = 0; k < SOUND_VOICE_COUNT; k++) {
        if (FAILED(CreateSourceVoiceOnUnit(TheSoundUnit, &slot.Voices[k], format))) {
            slot.Voices[k] = nullptr;
            if (logName) {
                LogMessage(L"Error! SoundUnit.pXaudio2->CreateSourceVoice <%d> <%s>", k, name);
            } else {
                LogMessage(L"SoundUnit.pXaudio2->CreateSourceVoice\n");
            }
            return false;
        }
    }
    return true;
}

/*
================
CreateSound

Loads one row of the sound table. With no slot given, a sound already loaded under the
same key is handed back instead of a second copy. The slot becomes created only when
the whole load has succeeded, so look-ups and plays never meet a half-made sound.
================
*/
int32_t CreateSound(const wChar* name, bool forceNoLoop, int32_t slotIndex)
{
    SoundUnit& unit = TheSoundUnit;
    if (!unit.SoundEnabled || !name) {
        return -1;
    }
    // -1 means that this call picks the slot itself; FailLoad needs to know this to choose the
    // state it leaves behind.
    const bool reservedHere = slotIndex == -1;
    {
        std::lock_guard<std::mutex> starting(unit.LoadLock);
        // Tested again under the lock, because ReleaseSoundUnit may have begun since the first
        // test. This is the test that keeps a load from starting on an engine about to go.
        if (unit.LoadsBlocked || !unit.SoundEnabled) {
            return -1;
        }
        if (reservedHere) {
            const int32_t existing = FindSoundByKeyName(name);
            // Music is not shared: asking for a loaded tune again gives it a slot of its own.
            if (existing >= 0 && !unit.Slots[existing].Music) {
                return existing;
            }
            slotIndex = GetFreeSoundSlot();
            if (slotIndex < 0) {
                LogMessage(L"Error! CreateSound(wChar* strSndName <%s>, bool forceNoLoop), can't add sound to the list!", name);
                return -1;
            }
        }
        if (slotIndex < 0 || slotIndex >= SOUND_SLOT_COUNT) {
            LogMessage(L"Error! CreateSound <%s> slot %d out of range", name, slotIndex);
            return -1;
        }
        SoundSlot& claimed = unit.Slots[slotIndex];
        if (claimed.Created || claimed.State == SOUND_STATE_LOADING) {
            // The main thread may be playing it, or another thread is loading into it:
            // a slot in use is never loaded over.
            LogMessage(L"Error! CreateSound <%s> slot %d already holds <%s>", name, slotIndex, claimed.KeyName);
            return -1;
        }
        // The state and the counter change in the same locked step as the checks, so a second load
        // into this slot is turned away and a release knows that it has to wait.
        claimed.State = SOUND_STATE_LOADING;
        unit.LoadsUnderWay++;
    }
    // The file is read and the voices made outside the lock, so that an effect loaded on
    // the main thread never waits for a tune the sound thread is reading; the release
    // waits for every load under way instead.
    struct LoadEnd {
        SoundUnit& Unit;
        // Runs on each return below, failures included. As loadEnd is declared before the wave
        // file, it is destroyed after it: the file is closed and FailLoad has finished before a
        // waiting release can go on.
        ~LoadEnd()
        {
            std::lock_guard<std::mutex> ending(Unit.LoadLock);
            Unit.LoadsUnderWay--;
            Unit.LoadsDone.notify_all();
        }
    } loadEnd{ unit };
    const ULONGLONG startedAt = GetTickCount64();
    SoundSlot& slot = unit.Slots[slotIndex];
    // Writes the key into the slot while Created is still 0, so a look-up by name doesn't find it
    // yet.
    LoadSndFile(&slot, name);
    if (LoadProbe) {
        LoadProbe(name);
    }

    WaveFile wav;
    HRESULT hr = wav.Open(slot.FilePath);
    if (FAILED(hr)) {
        // Only chooses the message; the load fails either way.
        if (FileExists(slot.FilePath)) {
            LogMessage(L"Error! Sound not loaded %s error: %d", slot.FilePath, (int)hr);
        } else {
            LogMessage(L"Error! Sound not loaded %s error: %d, file not exist!", slot.FilePath, (int)hr);
        }
        return FailLoad(slot, reservedHere);
    }
    slot.WaveSize = wav.GetSize();
    if (slot.WaveSize == 0) {
        LogMessage(L"Error! Sound WaveSize = 0 %s", slot.FilePath);
        return FailLoad(slot, reservedHere);
    }
    // Without exceptions, running out of memory becomes a failed load like the others and goes
    // through FailLoad.
    slot.WaveData = new (std::nothrow) uint8_t[slot.WaveSize];
    uint32_t read = 0;
    // A short read counts as a failure too, since SubmitWave hands the full WaveSize to the voice.
    if (!slot.WaveData || FAILED(wav.Read(slot.WaveData, slot.WaveSize, &read)) || read != slot.WaveSize) {
        LogMessage(L"Error!!! wav.Read");
        return FailLoad(slot, reservedHere);
    }
    // Needs the format held by the wave file, so it comes before the file is closed.
    if (!MakeSlotVoices(slot, wav.Format, name, true)) {
        return FailLoad(slot, reservedHere);
    }
    // Must come before LoopForever is derived: a table count of -1 with forceNoLoop becomes 0, and
    // the sound plays once.
    if (forceNoLoop) {
        slot.LoopCount = 0;
    }
    // Only -1 loops, and then without end; for other counts SubmitWave queues a single pass.
    slot.LoopForever = slot.LoopCount == -1 ? 1 : 0;
    slot.Playing = 0;
    slot.Paused = 0;
    slot.PausedByFocus = 0;
    slot.FadeStart = slot.FadeTarget = slot.CurrentVolume = 1.0f;
    slot.FadeDuration = slot.FadeTimeLeft = 0.0f;
    const double seconds = (double)(GetTickCount64() - startedAt) / 1000.0;
    // Only slow loads are logged: 2500 ms gives 2.5 and a line in the log, 1800 ms gives none.
    if (seconds > 2.033) {
        LogMessage(L"CreateSound <%s> Duration:%0.5f forceNoLoop:%d Slot:%d", name, seconds, forceNoLoop ? 1 : 0,
                   slotIndex);
    }
    wav.Close();
    {
        // Another CreateSound looks for existing sounds under this lock, so it sees the slot
        // either as still loading or as complete.
        std::lock_guard<std::mutex> finished(unit.LoadLock);
        slot.Created = 1;
        slot.State = SOUND_STATE_READY;
    }
    return slotIndex;
}

// Exact, case-sensitive, created slots only, lowest index first.
int32_t FindSoundByKeyName(const wChar* name)
{
    if (!name) {
        return -1;
    }
    for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
        const SoundSlot& slot = TheSoundUnit.Slots[i];
        if (slot.Created && wcscmp(slot.KeyName, name) == 0) {
            return i;
        }
    }
    return -1;
}

// Differs from FindSoundByKeyName only in logging a miss; callers that expect one pass silent. The
// result is -1 in both cases.
int32_t GetSoundByKeyName(const wChar* name, bool silent)
{
    const int32_t index = FindSoundByKeyName(name);
    if (index < 0 && !silent) {
        LogMessage(L"Error!!! GetSoundByKeyName() Sound not found! <%s>", name ? name : L"");
    }
    return index;
}

// Null means either that sound is off or that no created slot has the key. The pointer refers to a
// slot in the unit, which may later be released and hold another sound.
SoundSlot* GetSoundSlotByKeyName(const wChar* name)
{
    if (!TheSoundUnit.SoundEnabled) {
        return nullptr;
    }
    const int32_t index = FindSoundByKeyName(name);
    return index >= 0 ? &TheSoundUnit.Slots[index] : nullptr;
}

void GetSoundNameById(int32_t id, wChar* buffer)
{
    if (!TheSoundUnit.SoundEnabled || !buffer) {
        return;
    }
    // An id of -1 gives an empty string, whereas another invalid id or an empty slot leaves the
    // buffer as it was. The caller should fill it beforehand if it reads it afterwards.
    if (id == -1) {
        buffer[0] = 0;
        return;
    }
    if (id < 0 || id >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! GetSoundNameById SoundID: %d <%s>", id, L"");
        return;
    }
    const SoundSlot& slot = TheSoundUnit.Slots[id];
    if (slot.Created) {
        // The caller's buffer must have room for 64 wide characters.
        copywchar(slot.KeyName, 64, buffer);
    }
}

// Only places the request in the engine's sound queue, so the sound is not loaded when this
// returns. Without an engine object the request is dropped without a message.
void AddSoundLoadRequest(const wChar* name, int32_t slot, uint8_t forceNoLoop)
{
    if (!QEngine) {
        return;
    }
    QEngine->SoundQueue.AddCreateMusicItem(name, slot, forceNoLoop);
}

// ---------------------------------------------------------------------------------------
// Volumes
// ---------------------------------------------------------------------------------------

float GetCategoryVolume(int32_t sort)
{
    // Effects and cutscene sounds share one level, picked by CutsceneCameraFlag: at 1 an effect
    // plays at the cutscene level, at 0 a cutscene sound plays at the effects level. An unknown
    // sort is left at full volume.
    const SoundUnit& unit = TheSoundUnit;
    switch (sort) {
    case SOUND_SORT_EFFECTS:
    case SOUND_SORT_CUTSCENE:  return CutsceneCameraFlag == 1 ? unit.CutsceneVolume : unit.EffectsVolume;
    case SOUND_SORT_INTERFACE: return unit.InterfaceVolume;
    case SOUND_SORT_MUSIC:     return unit.MusicVolume;
    case SOUND_SORT_AMBIENT:   return unit.AmbientVolume;
    case SOUND_SORT_VOICE:     return unit.VoiceVolume;
    default:                   return 1.0f;
    }
}

// Interface, voice and cutscene sounds keep their level during dialogue; other sorts are scaled by
// DialogueDim, which is 0.2 while dialogue is on.
float GetSoundDim(int32_t sort)
{
    if (sort == SOUND_SORT_INTERFACE || sort == SOUND_SORT_VOICE || sort == SOUND_SORT_CUTSCENE) {
        return 1.0f;
    }
    return TheSoundUnit.DialogueDim;
}

static float Clamp01(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// The one place where category and dim meet a requested level.
float GetEffectiveVolume(const SoundSlot* slot, float volume)
{
    // The clamp follows the multiplication: category 0.5, request 0.8 and dim 0.2 give 0.08, while
    // a request of 1.5 at category 0.5 and dim 1 gives 0.75 rather than being cut to 1 first.
    return Clamp01(GetCategoryVolume(slot->Sort) * volume * GetSoundDim(slot->Sort));
}

// ---------------------------------------------------------------------------------------
// Voices
// ---------------------------------------------------------------------------------------

void SetVoicesVolume(SoundSlot* slot, float volume)
{
    // Expects a level that already went through GetEffectiveVolume, and leaves the slot's
    // CurrentVolume alone, which is kept in requested units.
    const float clamped = Clamp01(volume);
    for (IXAudio2SourceVoice* voice : slot->Voices) {
        if (voice) {
            voice->SetVolume(clamped, 0);
        }
    }
}

// Stop without a flush keeps the buffer and the play position in each voice, so StartAllVoices or
// StartSoundVoice goes on from there. Paused is set for a final stop as well; PausedByFocus is
// what marks a sound for resuming.
void StopAllVoices(SoundSlot* slot)
{
    slot->Playing = 0;
    slot->Paused = 1;
    for (IXAudio2SourceVoice* voice : slot->Voices) {
        if (voice) {
            voice->Stop(0, 0);
        }
    }
}

// Starts idle voices along with the others; one without a buffer stays silent until it is given
// one.
void StartAllVoices(SoundSlot* slot)
{
    slot->Playing = 1;
    slot->Paused = 0;
    for (IXAudio2SourceVoice* voice : slot->Voices) {
        if (voice) {
            voice->Start(0, 0);
        }
    }
}

bool IsVoicePlaying(SoundSlot* slot, int32_t index)
{
    if (index < 0 || index >= SOUND_VOICE_COUNT) {
        return false;
    }
    return GetVoiceQueuedBuffers(slot->Voices[index]) > 0;
}

IXAudio2SourceVoice* GetPlayingVoice(SoundSlot* slot, int32_t index)
{
    return IsVoicePlaying(slot, index) ? slot->Voices[index] : nullptr;
}

// A paused sound still holds its buffers and gives true here, so callers that mean audible sound
// test Playing too.
bool IsSoundVoicePlaying(SoundSlot* slot)
{
    for (int32_t i = 0; i < SOUND_VOICE_COUNT; i++) {
        if (IsVoicePlaying(slot, i)) {
            return true;
        }
    }
    return false;
}

float GetSoundCurrentVolume(SoundSlot* slot)
{
    return slot->CurrentVolume;
}

// XAudio2 keeps the pointer and makes no copy, so WaveData must outlive the voice's use of it. A
// failed submit is only logged, and the caller starts the voice all the same.
static void SubmitWave(SoundSlot* slot, IXAudio2SourceVoice* voice)
{
    XAUDIO2_BUFFER buffer = {};
    buffer.Flags = XAUDIO2_END_OF_STREAM;
    buffer.AudioBytes = slot->WaveSize;
    buffer.pAudioData = slot->WaveData;
    buffer.LoopCount = slot->LoopForever ? XAUDIO2_LOOP_INFINITE : 0;
    if (FAILED(voice->SubmitSourceBuffer(&buffer, nullptr))) {
        LogMessage(L"Error! pSourceVoice->SubmitSourceBuffer\n");
    }
}

/*
================
StartSoundVoice

volume is the requested level; the voice gets it with the category and dim applied,
once. One voice: a stopped sound still holding its buffer resumes where it stopped.
More voices: a voice that still holds a buffer counts as busy, stopped or not.
================
*/
int32_t StartSoundVoice(SoundSlot* slot, float volume)
{
    slot->CurrentVolume = slot->FadeStart = slot->FadeTarget = volume;
    slot->FadeDuration = slot->FadeTimeLeft = 0.0f;
    const float level = GetEffectiveVolume(slot, volume);
    if (slot->ChannelLimit <= 1) {
        IXAudio2SourceVoice* voice = slot->Voices[0];
        if (!voice) {
            return 0;
        }
        // An empty queue is tested before Playing, because Playing stays 1 when a wave runs out by
        // itself. The finished sound is thus played afresh instead of being refused.
        if (GetVoiceQueuedBuffers(voice) == 0) {
            voice->SetVolume(level, 0);
            SubmitWave(slot, voice);
            voice->Start(0, 0);
            slot->Playing = 1;
            return 0;
        }
        // The buffer is queued and running, so the play is refused with -1 and the sound goes on
        // undisturbed.
        if (slot->Playing) {
            return -1;
        }
        voice->SetVolume(level, 0);
        voice->Start(0, 0);
        slot->Playing = 1;
        return 0;
    }
    int32_t busy = 0;
    int32_t free = -1;
    for (int32_t i = 0; i < SOUND_VOICE_COUNT; i++) {
        if (!slot->Voices[i]) {
            continue;
        }
        if (GetVoiceQueuedBuffers(slot->Voices[i]) > 0) {
            busy++;
        } else if (free < 0) {
            free = i;
        }
    }
    // With a limit of 3 and voices 0 and 1 busy, busy is 2 and free is 2, so voice 2 starts and 2
    // is returned. With a limit of 2 the same state gives -1.
    if (busy >= slot->ChannelLimit || free < 0) {
        return -1;
    }
    IXAudio2SourceVoice* voice = slot->Voices[free];
    voice->SetVolume(level, 0);
    SubmitWave(slot, voice);
    voice->Start(0, 0);
    slot->Playing = 1;
    return free;
}

// The id wins unless it is -1; then the name is looked up among created slots.
static int32_t ResolveSound(const wChar* name, int32_t id)
{
    if (id != -1) {
        return id;
    }
    return FindSoundByKeyName(name);
}

// A minimum interval that has not passed since the slot's last play.
static bool TooSoon(const SoundSlot* slot, float minInterval)
{
    // An interval of 0 turns the test off. With a last play at 10.0 and an interval of 0.5, a play
    // at 10.5 is still refused and one at 10.6 goes through.
    return minInterval != 0.0f && EngineTime() - slot->LastPlayTime <= minInterval;
}

uint32_t PlayMusic(const wChar* name, int32_t id, float volume, float minInterval)
{
    if (!TheSoundUnit.SoundEnabled) {
        return 0;
    }
    const int32_t index = ResolveSound(name, id);
    if (index < 0 || index >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! PlayMusic SoundID: %d <%s><%s>", index, name ? name : L"", L"");
        return 0;
    }
    SoundSlot* slot = &TheSoundUnit.Slots[index];
    if (!slot->Created) {
        return 0;
    }
    if (TooSoon(slot, minInterval)) {
        return 0;
    }
    // Stops the voices and clears Playing, without which StartSoundVoice would refuse a sound that
    // is still running.
    if (slot->RestartOnPlay) {
        FadeOutSound(slot, 0.0f);
    }
    slot->RequestedVolume = volume;
    slot->VolumeFactor = volume;
    const int32_t voice = StartSoundVoice(slot, volume);
    // The time is recorded even when StartSoundVoice returned -1, so a refused play also starts
    // the minimum interval anew.
    slot->LastPlayTime = EngineTime();
    // A refusal of -1 comes out as 65535. 0 stands for the first voice, but also for the early
    // returns above, so it does not prove that a sound started.
    return (uint32_t)(uint16_t)voice;
}

// Starts from the level reached so far, so a stop in the middle of another fade makes no jump.
// UpdateSoundFade stops the voices once the time has run out.
void FadeOutSound(SoundSlot* slot, float time)
{
    if (!slot->Created) {
        return;
    }
    slot->FadeStart = slot->CurrentVolume;
    slot->FadeTarget = 0.0f;
    slot->FadeDuration = slot->FadeTimeLeft = time;
    slot->State = SOUND_STATE_STOPPING;
    // With no time to fade, the stop is carried out within this call and the slot is ready again
    // on return. Callers that destroy or restart the sound straight afterwards depend on this.
    if (time < 0.00001f) {
        UpdateSoundFade(slot, 0.0f);
    }
}

// Gives 1 when sound is off or the slot index is out of range, and 0 otherwise, also for a slot
// with nothing loaded. The code argument only appears in the log.
int32_t StopMusic(const wChar* name, int32_t id, int32_t code, float fadeTime)
{
    if (!TheSoundUnit.SoundEnabled) {
        return 1;
    }
    const int32_t index = ResolveSound(name, id);
    if (index < 0 || index >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! StopMusic SoundID: %d <%s> Error:%d", index, name ? name : L"", code);
        return 1;
    }
    SoundSlot* slot = &TheSoundUnit.Slots[index];
    if (!slot->Created) {
        return 0;
    }
    FadeOutSound(slot, fadeTime);
    return 0;
}

// Sets up the fade but touches no voice; UpdateSoundFade carries it out step by step while the
// sound is playing.
void FadeSoundTo(SoundSlot* slot, float target, float time)
{
    slot->FadeStart = slot->CurrentVolume;
    slot->FadeTarget = target;
    slot->FadeDuration = slot->FadeTimeLeft = time;
}

// Changes the slot's record only, so a caller that wants the level heard at once follows it with
// SetVoicesVolume.
void SetSoundVolumeNow(SoundSlot* slot, float volume)
{
    slot->CurrentVolume = slot->FadeStart = slot->FadeTarget = volume;
    slot->FadeDuration = slot->FadeTimeLeft = 0.0f;
}

static void SetSlotVolume(int32_t index, const wChar* name, float volume, float fadeTime)
{
    if (!TheSoundUnit.SoundEnabled) {
        return;
    }
    if (index < 0 || index >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! SetMusicVolume SoundID: %d <%s>", index, L"");
        (void)name;
        return;
    }
    SoundSlot* slot = &TheSoundUnit.Slots[index];
    if (!slot->Created) {
        return;
    }
    slot->RequestedVolume = volume;
    // A timed change is left to later updates, whereas a time of 0 sets the record and the voices
    // now.
    if (fadeTime != 0.0f) {
        FadeSoundTo(slot, volume, fadeTime);
    } else {
        SetSoundVolumeNow(slot, volume);
        SetVoicesVolume(slot, GetEffectiveVolume(slot, volume));
    }
}

void SetMusicVolume(int32_t id, float volume, float fadeTime)
{
    SetSlotVolume(id, nullptr, volume, fadeTime);
}

void SetMusicVolume(const wChar* name, int32_t id, float volume, float fadeTime)
{
    SetSlotVolume(ResolveSound(name, id), name, volume, fadeTime);
}

/*
================
UpdateSoundFade

The fade runs in requested-volume units; the voices get the category and dim applied
once, at the level the fade has reached.
================
*/
void UpdateSoundFade(SoundSlot* slot, float timeStep)
{
    if (!slot->Created) {
        return;
    }
    slot->FadeTimeLeft -= timeStep;
    float volume;
    // Also guards the division below: it is reached only with time left, and then FadeDuration is
    // greater than 0.
    if (slot->FadeTimeLeft <= 0.0001f) {
        // The end of a fade-out: the voices stop and the slot becomes ready to play again.
        // CurrentVolume keeps its last value, and each new play sets it.
        if (slot->State == SOUND_STATE_STOPPING) {
            StopAllVoices(slot);
            slot->State = SOUND_STATE_READY;
            return;
        }
        volume = slot->FadeTarget;
    } else {
        // The fraction is the time left over the duration and runs from 1 down to 0, so the target
        // comes first. Fading from 1 to 0 over 2 seconds, with 0.5 left, gives 0.25 and a level of
        // 0.25.
        volume = Lerp(slot->FadeTarget, slot->FadeStart, slot->FadeTimeLeft / slot->FadeDuration);
    }
    // Sounds that have reached silence are stopped, except music, which plays on unheard and can
    // be faded in again further along.
    if (slot->FadeTimeLeft <= 0.0f && volume == 0.0f && slot->Sort != SOUND_SORT_MUSIC) {
        StopAllVoices(slot);
        return;
    }
    SetVoicesVolume(slot, GetEffectiveVolume(slot, volume));
    slot->CurrentVolume = volume;
}

/*
================
ApplyCategoryVolume

A new category level reaches the playing voices at once; the slots' fade blocks keep
their requested levels, since the category is applied when a level meets a voice.
================
*/
static void ApplyCategoryVolume(float* stored, float volume, int32_t sort, bool force)
{
    // With sound off the new level is not stored either, so it has to be set again after the unit
    // is created.
    if (!TheSoundUnit.SoundEnabled) {
        return;
    }
    // An unchanged level is skipped, which leaves running fades alone; force applies it
    // regardless.
    if (volume == *stored && !force) {
        return;
    }
    *stored = volume;
    for (SoundSlot& slot : TheSoundUnit.Slots) {
        if (!slot.Created || slot.Sort != sort) {
            continue;
        }
        // A fade under way is replaced by the requested level, so the voices go straight to the
        // new volume.
        SetSoundVolumeNow(&slot, slot.RequestedVolume);
        SetVoicesVolume(&slot, GetEffectiveVolume(&slot, slot.RequestedVolume));
    }
}

void SetMusicCategoryVolume(float volume, bool force) { ApplyCategoryVolume(&TheSoundUnit.MusicVolume, volume, SOUND_SORT_MUSIC, force); }
void SetSFXCategoryVolume(float volume)      { ApplyCategoryVolume(&TheSoundUnit.EffectsVolume, volume, SOUND_SORT_EFFECTS, false); }
void SetVoiceCategoryVolume(float volume)    { ApplyCategoryVolume(&TheSoundUnit.VoiceVolume, volume, SOUND_SORT_VOICE, false); }
void SetUICategoryVolume(float volume)       { ApplyCategoryVolume(&TheSoundUnit.InterfaceVolume, volume, SOUND_SORT_INTERFACE, false); }
void SetAmbientCategoryVolume(float volume)  { ApplyCategoryVolume(&TheSoundUnit.AmbientVolume, volume, SOUND_SORT_AMBIENT, false); }
void SetCutsceneCategoryVolume(float volume) { ApplyCategoryVolume(&TheSoundUnit.CutsceneVolume, volume, SOUND_SORT_CUTSCENE, false); }
float GetMusicCategoryVolume()    { return TheSoundUnit.MusicVolume; }
float GetSFXCategoryVolume()      { return TheSoundUnit.EffectsVolume; }
float GetVoiceCategoryVolume()    { return TheSoundUnit.VoiceVolume; }
float GetUICategoryVolume()       { return TheSoundUnit.InterfaceVolume; }
float GetAmbientCategoryVolume()  { return TheSoundUnit.AmbientVolume; }
float GetCutsceneCategoryVolume() { return TheSoundUnit.CutsceneVolume; }

/*
================
SetDialogueVolume

The dim is part of every level that meets a voice, so the music only has to be faded
again to its own requested level for the new dim to be heard, once.
================
*/
void SetDialogueVolume(bool on, float fadeTime)
{
    SoundUnit& unit = TheSoundUnit;
    // Other playing sounds take the new dim at the next UpdateSounds, which works out the voice
    // level again on each pass.
    unit.DialogueDim = on ? 0.2f : 1.0f;
    // While ambient music is active it is the tune being heard, so it is faded in place of the
    // current one.
    const int32_t music = unit.AmbientActive ? unit.AmbientMusic : unit.CurrentMusic;
    if (music < 0 || music >= SOUND_SLOT_COUNT) {
        return;
    }
    SoundSlot& slot = unit.Slots[music];
    if (fadeTime != 0.0f) {
        // A fade to the same level still walks the voices through the new dim.
        slot.FadeStart = slot.CurrentVolume;
        slot.FadeTarget = slot.RequestedVolume;
        slot.FadeDuration = slot.FadeTimeLeft = fadeTime;
    } else {
        SetMusicVolume(music, slot.RequestedVolume, 0.0f);
    }
}

// Slots that are stopped or paused are passed over, so their fades stand still until they play
// again.
void UpdateSounds(float timeStep)
{
    SoundUnit& unit = TheSoundUnit;
    if (!unit.SoundEnabled) {
        return;
    }
    for (SoundSlot& slot : unit.Slots) {
        if (slot.Created && slot.Playing) {
            UpdateSoundFade(&slot, timeStep);
        }
    }
    Update3DSounds();
    // The unique sound is not in the slot array and needs its own step; the call returns at once
    // when none is loaded.
    UpdateSoundFade(&unit.Unique, timeStep);
}

void ReleaseSound(SoundSlot* slot)
{
    if (!slot->Created) {
        return;
    }
    DestroySlotVoices(*slot);
    slot->Created = 0;
    slot->Playing = 0;
    slot->Paused = 0;
    slot->PausedByFocus = 0;
    // Set last, because GetFreeSoundSlot on another thread may reserve the slot as soon as it
    // reads as free; clearing fields after that could damage the next sound.
    slot->State = SOUND_STATE_FREE;
}

bool IsPlayingSound(int32_t id)
{
    if (!TheSoundUnit.SoundEnabled) {
        return false;
    }
    if (id < 0 || id >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! IsPlayingSound SoundID: %d <%s>", id, L"");
        return false;
    }
    SoundSlot* slot = &TheSoundUnit.Slots[id];
    // Both tests are needed: Playing stays 1 after a wave has run out, and a paused voice still
    // holds its buffer.
    return slot->Created && slot->Playing && IsSoundVoicePlaying(slot);
}

bool IsPlayingSoundByName(const wChar* name, int32_t id)
{
    return IsPlayingSound(ResolveSound(name, id));
}

// ---------------------------------------------------------------------------------------
// Pausing, the game-load stop and the unique sound
// ---------------------------------------------------------------------------------------

/*
================
PauseAllSounds

Marks what it stops, so that the resume restarts those sounds and nothing that was
stopped on purpose before the pause.
================
*/
int32_t PauseAllSounds()
{
    SoundUnit& unit = TheSoundUnit;
    if (!unit.SoundEnabled) {
        return 1;
    }
    for (SoundSlot& slot : unit.Slots) {
        if (slot.Created && slot.Playing && IsSoundVoicePlaying(&slot)) {
            StopAllVoices(&slot);
            // Set after StopAllVoices, whose Paused flag alone would not tell this pause from a
            // deliberate stop.
            slot.PausedByFocus = 1;
        }
    }
    unit.AllPaused = 1;
    return 0;
}

// With music false, paused tunes keep their PausedByFocus mark, so a later ResumeAllSounds still
// restarts them.
static void ResumePaused(bool music)
{
    for (SoundSlot& slot : TheSoundUnit.Slots) {
        if (!music && slot.Sort == SOUND_SORT_MUSIC) {
            continue;
        }
        if (slot.Created && !slot.Playing && slot.Paused && slot.PausedByFocus) {
            StartAllVoices(&slot);
            slot.PausedByFocus = 0;
        }
    }
}

int32_t ResumeAllSounds()
{
    if (!TheSoundUnit.SoundEnabled) {
        return 1;
    }
    ResumePaused(true);
    TheSoundUnit.AllPaused = 0;
    return 0;
}

int32_t ResumeAllSoundsExceptMusic()
{
    if (!TheSoundUnit.SoundEnabled) {
        return 1;
    }
    // AllPaused stays as it is here, and ResumeAllSounds is what clears it.
    ResumePaused(false);
    return 0;
}

// PauseAllSounds walks the slot array and so leaves the unique sound running; this and
// ResumeUniqueSound handle it separately.
void PauseUniqueSound()
{
    SoundSlot& unique = TheSoundUnit.Unique;
    if (TheSoundUnit.SoundEnabled && unique.Created && unique.Sort == SOUND_SORT_VOICE) {
        StopAllVoices(&unique);
    }
}

void ResumeUniqueSound()
{
    SoundSlot& unique = TheSoundUnit.Unique;
    if (TheSoundUnit.SoundEnabled && unique.Created && unique.Sort == SOUND_SORT_VOICE) {
        StartAllVoices(&unique);
    }
}

int32_t StopSoundsForLoad()
{
    SoundUnit& unit = TheSoundUnit;
    if (!unit.SoundEnabled) {
        return 1;
    }
    unit.Live3D.DeleteAllPointers();
    for (SoundSlot& slot : unit.Slots) {
        // Music is left playing through the load.
        if (!slot.Created || slot.Sort == SOUND_SORT_MUSIC) {
            continue;
        }
        if ((slot.Playing && IsSoundVoicePlaying(&slot)) || slot.Paused) {
            FadeOutSound(&slot, 0.0f);
            // Without this, a later ResumeAllSounds would bring back a sound of the state that was
            // left, since the stop sets Paused as well.
            slot.PausedByFocus = 0;
        }
    }
    return 0;
}

// Unlike ReleaseSound it does not test Created, so it can also clear up a load that broke off
// before that flag was set.
static void DropUniqueSound(SoundSlot& unique)
{
    DestroySlotVoices(unique);
    unique.Created = 0;
    unique.Playing = 0;
    unique.Paused = 0;
    unique.PausedByFocus = 0;
    unique.State = SOUND_STATE_FREE;
}

/*
================
CreateUniqueSound

A new unique sound always replaces the previous one, which is cut off and destroyed
before the new file is opened. A load that fails part-way gives back what it made. The
path comes from scripts and panels' data, so it must stay inside the data tree.
================
*/
void CreateUniqueSound(const wChar* path, float volume)
{
    SoundUnit& unit = TheSoundUnit;
    if (!unit.SoundEnabled || !path) {
        return;
    }
    SoundSlot& unique = unit.Unique;
    // Comes before the path check, so even a refused path silences the previous sound.
    if (unique.Created) {
        FadeOutSound(&unique, 0.0f);
        DropUniqueSound(unique);
    }
    if (!IsSafeDataPath(path)) {
        LogMessage(L"Error! CreateUniqueSound file outside the data tree <%s>", path);
        return;
    }
    wChar resolved[FILEIO_OVERRIDE_CAPACITY];
    GetModOverridePath(path, resolved);
    copywchar(resolved, 256, unique.FilePath);
    unique.LoopCount = 0;
    unique.RequestedVolume = volume;
    unique.Music = 0;
    unique.MaxDistance = 10000.0f;
    unique.MinDistance = 0.0f;
    // As a voice sound it follows the voice level, is not dimmed by dialogue, and passes the sort
    // test in PauseUniqueSound and ResumeUniqueSound.
    unique.Sort = SOUND_SORT_VOICE;
    unique.ChannelLimit = 1;
    unique.RestartOnPlay = 1;

    WaveFile wav;
    const HRESULT hr = wav.Open(unique.FilePath);
    if (FAILED(hr)) {
        LogMessage(L"Error! Sound not loaded UniqueSound: %s  Greska:%d\n", unique.FilePath, (int)hr);
        return;
    }
    unique.WaveSize = wav.GetSize();
    // An empty file gives a null pointer here and so takes the same failure path as running out of
    // memory.
    unique.WaveData = unique.WaveSize ? new (std::nothrow) uint8_t[unique.WaveSize] : nullptr;
    uint32_t read = 0;
    if (!unique.WaveData || FAILED(wav.Read(unique.WaveData, unique.WaveSize, &read)) || read != unique.WaveSize) {
        LogMessage(L"Error! wav.Read\n");
        DropUniqueSound(unique);
        return;
    }
    if (!MakeSlotVoices(unique, wav.Format, L"", false)) {
        DropUniqueSound(unique);
        return;
    }
    unique.LoopForever = 0;
    unique.Playing = 0;
    // Set once data and voices are complete; UpdateSoundFade ignores the unique sound until then.
    unique.Created = 1;
    unique.State = SOUND_STATE_READY;
    StartSoundVoice(&unique, volume);
    wav.Close();
}

// Silences the sound but keeps its wave data and voices, which are destroyed by the next
// CreateUniqueSound or by ReleaseSoundUnit.
void StopUniqueSound()
{
    SoundSlot& unique = TheSoundUnit.Unique;
    if (TheSoundUnit.SoundEnabled && unique.Created) {
        FadeOutSound(&unique, 0.0f);
    }
}

// The bound calculation entry point, for the positional sounds.
X3DAudioCalculateFunc SoundX3DCalculate()
{
    // Null until an engine has been made, and also when its library lacks the function, so callers
    // must test it or X3DReady first.
    return X3DCalculate;
}
