#pragma once
// The sound unit: the one global object through which the engine makes sound. It owns
// the audio engine (XAudio2 2.9 loaded from the system folder, or 2.7 through COM for
// the Windows 7 build), its mastering voice, the 3D audio instance and the listener, the
// six category volumes, the dialogue dim, 700 sound slots filled from the sound table
// (base table 0), the unique sound, the live positional sounds and the music state.
// A slot owns its whole wave data and 16 source voices made at load time, so playing
// never allocates. Every operation returns at once while sound is not enabled.
//
// Sorts (category of a sound): 0 effects, 1 interface, 2 music, 3 ambient, 4 voice,
// 5 cutscene. A sound is named by its slot index (0..699, -1 none); operations that
// take a name and an id use the id unless it is -1.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"
#include "X3DAudioDecl.h"

#include <windows.h>
#include <xaudio2.h>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstdint>

const int32_t SOUND_SLOT_COUNT      = 700;
const int     SOUND_VOICE_COUNT     = 16;
const int     SOUND_KEY_SIZE        = 128;     // characters of a key name, terminator included
const int     SOUND_PATH_SIZE       = 257;
const int     SOUND_MUSIC_NAME_SIZE = 256;     // characters of a music-list entry's buffer
const int     SOUND_TABLE           = 0;       // the sound table of the base tables
const int     SOUND_PROFILE_TIMER   = 15;

enum SoundSlotState {
    SOUND_STATE_FREE     = 0,
    SOUND_STATE_RESERVED = 1,
    SOUND_STATE_LOADING  = 2,
    SOUND_STATE_READY    = 3,
    SOUND_STATE_STOPPING = 4,                  // a fade-out that ends in a stop
    SOUND_STATE_FAILED   = 5,                  // a queued load failed; the queue hands the slot back
};

enum SoundSort {
    SOUND_SORT_EFFECTS   = 0,
    SOUND_SORT_INTERFACE = 1,
    SOUND_SORT_MUSIC     = 2,
    SOUND_SORT_AMBIENT   = 3,
    SOUND_SORT_VOICE     = 4,
    SOUND_SORT_CUTSCENE  = 5,
};

struct SoundSlot {
    std::atomic<int32_t>  State;               // SoundSlotState; the hand-over between the loader and the main thread
    float                 FadeStart;           // fade block, in requested-volume units (before category and dim)
    float                 FadeTarget;
    float                 FadeDuration;        // seconds
    float                 FadeTimeLeft;        // seconds
    float                 CurrentVolume;       // the level last applied
    uint8_t*              WaveData;            // owned: the file's whole data chunk
    IXAudio2SourceVoice*  Voices[SOUND_VOICE_COUNT];   // all made with the file's format
    uint32_t              WaveSize;            // bytes
    std::atomic<uint8_t>  Created;             // set once a load has finished
    wChar                 KeyName[SOUND_KEY_SIZE];
    wChar                 FilePath[SOUND_PATH_SIZE];   // after the mod-override lookup
    int32_t               LoopForever;         // 1 when the loop count is -1
    int32_t               LoopCount;           // from the table
    int32_t               ChannelLimit;        // copies that may sound at once; 0 and 1 mean one voice
    int32_t               RestartOnPlay;       // 1 when the channel limit is 0
    qeFloat3              Position;            // last position played at or moved to
    float                 MaxDistance;
    float                 MinDistance;
    int32_t               Sort;                // SoundSort
    uint8_t               Music;               // 1 when the sort is music
    float                 RequestedVolume;     // asked for by the last play or volume call
    float                 VolumeFactor;        // the volume of the last music start; scales sound emitters
    uint8_t               Playing;
    uint8_t               Paused;              // set by every stop of all voices
    uint8_t               PausedByFocus;       // stopped by PauseAllSounds, so resumed by ResumeAllSounds
    float                 LastPlayTime;        // engine seconds of the last play
};

// One positional voice: the emitter that X3DAudio places against the listener.
struct Sound3D {
    uint8_t               autoRemove;          // deleted once its voice no longer plays
    SoundSlot*            sound;
    int32_t               voiceIndex;
    X3DAUDIO_EMITTER      Emitter;
    X3DAUDIO_CONE         Cone;
    X3DAUDIO_DSP_SETTINGS Dsp;
    float                 Matrix[8];           // one source channel to at most 8 outputs
};

struct SoundMusicName {
    wChar Name[SOUND_MUSIC_NAME_SIZE];
};

struct SoundUnit {
    SoundUnit();

    int32_t  ThemeSlot;                        // exploration song's slot, -1 none
    int32_t  CombatSlot;                       // prepared combat song's slot, -1 none
    int32_t  ThemeCounter;                     // songs started from the exploration list
    int32_t  CombatIndex;                      // next combat-list entry
    int32_t  CurrentMusic;                     // track meant to be heard, -1 none
    int32_t  AmbientMusic;                     // PlayAmbient's track, -1 none
    uint8_t  AmbientActive;
    int32_t  RetiredThemeSlot;                 // the song before the theme song, released at the next change
    float    MusicVolume;                      // the six category volumes, 0..1
    float    EffectsVolume;
    float    VoiceVolume;
    float    InterfaceVolume;
    float    AmbientVolume;
    float    CutsceneVolume;
    IXAudio2*               pXaudio2;          // the current engine, or null
    IXAudio2_7*             pXaudio2_7;        // the Windows 7 engine, or null
    IXAudio2MasteringVoice* MasteringVoice;
    X3DAUDIO_HANDLE         X3DInstance;
    uint32_t                ChannelMask;       // speaker mask given to X3DAudio
    uint32_t                OutputChannels;    // the mastering voice's channels
    X3DAUDIO_CONE           ListenerCone;
    X3DAUDIO_LISTENER       Listener;          // from the camera, each frame
    std::atomic<uint8_t>    SoundEnabled;
    SoundSlot               Slots[SOUND_SLOT_COUNT];
    SoundSlot               Unique;            // the unique sound, outside the table
    float                   DialogueDim;       // 1.0, or 0.2 while dialogue is on
    CContainer<SoundMusicName> ExplorationList;
    CContainer<SoundMusicName> CombatList;
    CContainer<Sound3D>     Live3D;            // positional voices being placed each frame
    uint8_t                 AllPaused;

    uint8_t                 Windows7;          // the engine in use is the 2.7 one
    uint8_t                 X3DReady;          // X3DAudio has an instance for the output
    uint8_t                 ComInitialised;    // this unit's own COM initialisation, to pair
    uint8_t                 LoadsBlocked;      // set by the release: no load may start
    std::mutex              LoadLock;          // held at a load's start and end, never while it reads
    uint32_t                LoadsUnderWay;     // loads between their start and end (under LoadLock)
    std::condition_variable LoadsDone;         // the release waits here for LoadsUnderWay to reach 0
};

// The unit and its life.
SoundUnit* GetSoundUnit();
void       PrepareSoundEngine();               // makes the current engine ahead on a thread; CreateSoundUnit takes it
void       DropPreparedSoundEngine();          // waits for that thread and releases an engine no unit took
// Tests: called by every table load after its row is read and before its file is, on
// the loading thread, so that a test can hold one load while another runs.
using SoundLoadProbe = void (*)(const wChar* keyName);
void       SetSoundLoadProbe(SoundLoadProbe probe);
int32_t    CreateSoundUnit();                  // engine of the program's build; 0; success reads IsSoundEnabled
int32_t    CreateSoundUnitOn(bool windows7);   // the same with the engine chosen by the caller
int32_t    ReleaseSoundUnit();                 // 0
bool       IsSoundEnabled();
X3DAudioCalculateFunc SoundX3DCalculate();   // the bound 3D calculation, or null
extern uint8_t CutsceneCameraFlag;             // 1 while a cutscene plays: the camera controller keeps it, the volumes read it

// Slots and loading.
int32_t      CreateSound(const wChar* name, bool forceNoLoop, int32_t slot);   // the slot, or -1 on failure
int32_t      LoadSndFile(SoundSlot* slot, const wChar* keyName);               // 0
int32_t      GetFreeSoundSlot();               // reserves the first free slot; -1 when none
int32_t      GetSoundByKeyName(const wChar* name, bool silent);
int32_t      FindSoundByKeyName(const wChar* name);
SoundSlot*   GetSoundSlotByKeyName(const wChar* name);
void         GetSoundNameById(int32_t id, wChar* buffer);                      // buffer of 64
SoundSlot*   GetSoundSlot(int32_t index);      // 0..699, unchecked

// Playback, voices and volumes.
int32_t  StartSoundVoice(SoundSlot* slot, float volume);   // voice index, -1 when none took it
uint32_t PlayMusic(const wChar* name, int32_t id, float volume, float minInterval);   // voice as 16 bits; 0 nothing
int32_t  StopMusic(const wChar* name, int32_t id, int32_t code, float fadeTime);
void     SetMusicVolume(int32_t id, float volume, float fadeTime);
void     SetMusicVolume(const wChar* name, int32_t id, float volume, float fadeTime);
void     FadeOutSound(SoundSlot* slot, float time);
void     FadeSoundTo(SoundSlot* slot, float target, float time);
void     SetSoundVolumeNow(SoundSlot* slot, float volume);
void     UpdateSoundFade(SoundSlot* slot, float timeStep);
float    GetCategoryVolume(int32_t sort);
float    GetSoundDim(int32_t sort);
float    GetEffectiveVolume(const SoundSlot* slot, float volume);   // category x volume x dim, clamped
void     SetMusicCategoryVolume(float volume, bool force);
void     SetSFXCategoryVolume(float volume);
void     SetVoiceCategoryVolume(float volume);
void     SetUICategoryVolume(float volume);
void     SetAmbientCategoryVolume(float volume);
void     SetCutsceneCategoryVolume(float volume);
float    GetMusicCategoryVolume();
float    GetSFXCategoryVolume();
float    GetVoiceCategoryVolume();
float    GetUICategoryVolume();
float    GetAmbientCategoryVolume();
float    GetCutsceneCategoryVolume();
void     SetDialogueVolume(bool on, float fadeTime);
void     UpdateSounds(float timeStep);         // once per frame, after the listener
void     ReleaseSound(SoundSlot* slot);
void     StartAllVoices(SoundSlot* slot);
void     StopAllVoices(SoundSlot* slot);
void     SetVoicesVolume(SoundSlot* slot, float volume);
bool     IsPlayingSound(int32_t id);
bool     IsPlayingSoundByName(const wChar* name, int32_t id);
bool     IsSoundVoicePlaying(SoundSlot* slot);
bool     IsVoicePlaying(SoundSlot* slot, int32_t index);
IXAudio2SourceVoice* GetPlayingVoice(SoundSlot* slot, int32_t index);   // null when that voice has nothing queued
float    GetSoundCurrentVolume(SoundSlot* slot);
uint32_t GetVoiceQueuedBuffers(IXAudio2SourceVoice* voice);
uint32_t GetVoiceInputChannels(IXAudio2Voice* voice);

// Pausing, the game-load stop and the unique sound.
int32_t PauseAllSounds();
int32_t ResumeAllSounds();
int32_t ResumeAllSoundsExceptMusic();
void    PauseUniqueSound();
void    ResumeUniqueSound();
int32_t StopSoundsForLoad();
void    CreateUniqueSound(const wChar* path, float volume);
void    StopUniqueSound();

// The level loader's request for the sound thread: a sound a level names, into a slot
// it has reserved.
void    AddSoundLoadRequest(const wChar* name, int32_t slot, uint8_t forceNoLoop);
