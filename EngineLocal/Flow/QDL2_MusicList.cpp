// The music list: the file reader, the three channels and the in-game playlist.

#include "QDL2_MusicList.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_SoundQueue.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cstdlib>
#include <cwchar>

const wChar* const FIRST_GAME_TRACK = L"Music_13";
static const wChar* const EVENT_FAIL_TRACK = L"EventFail";
static const int MUSIC_PICK_ATTEMPTS = 1000;
static const float MUSIC_VOLUME = 1.0f;
static const float MUSIC_FADE_SECONDS = 1.0f;

MusicManager* GetMusicManager()
{
    return &GameGlobal.Music;
}

static QE_SoundQueue* Queue()
{
    return &QEngine->SoundQueue;
}

// A load of the named music into a slot of its own; -1 (logged) when every slot is taken.
static int32_t CreateMusic(const wChar* name)
{
    const int32_t slot = GetFreeSoundSlot();
    if (slot < 0) {
        LogMessage(L"Error! Music <%s>: no free sound slot", name);
        return -1;
    }
    return Queue()->AddCreateMusicItem(name, slot, 0);
}

static void PlaySlot(int32_t slot)
{
    Queue()->AddPlayMusicItem(slot, MUSIC_VOLUME, MUSIC_FADE_SECONDS);
}

static void StopSlot(int32_t slot)
{
    if (slot >= 0) {
        Queue()->AddStopMusicItem(slot, MUSIC_FADE_SECONDS);
    }
}

static bool CommandQueued(int32_t slot, int32_t kind)
{
    CContainer<QE_SoundQueue::sQueueItem>& commands = Queue()->CommandList;
    for (uint32_t i = 0; i < commands.ElementNum(); i++) {
        if (commands[i]->soundId == slot && commands[i]->kind == kind && !commands[i]->done) {
            return true;
        }
    }
    return false;
}

// The music that a slot holds, or is about to hold while its load waits in the queue.
static void SlotSoundName(int32_t slot, wChar* name)
{
    name[0] = 0;
    if (slot < 0 || slot >= SOUND_SLOT_COUNT) {
        return;
    }
    const SoundSlot* sound = GetSoundSlot(slot);
    if (sound->Created && sound->KeyName[0]) {
        copywchar(sound->KeyName, MUSIC_NAME_UNITS, name);
        return;
    }
    QE_SoundQueue* queue = Queue();
    EngineMutexGuard guard(queue->CreateLock);
    for (uint32_t i = 0; i < queue->CreateList.ElementNum(); i++) {
        if (queue->CreateList[i]->slot == slot) {
            copywchar(queue->CreateList[i]->name, MUSIC_NAME_UNITS, name);
        }
    }
}

static int32_t FindName(const CContainer<MusicTrackName>& list, const wChar* name)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (wcscmp(list[i]->Name, name) == 0) {
            return (int32_t)i;
        }
    }
    return -1;
}

static void AppendName(CContainer<MusicTrackName>& list, const wChar* name)
{
    copywchar(name, list.AddNew()->Name);
}

// The channel the sound unit is to let be heard: the load keeps it only when it is the
// requested one.
static void SetHeard(int32_t slot)
{
    GetSoundUnit()->CurrentMusic = slot;
}

// ---------------------------------------------------------------------------------
// The file

void SetMenuMusic(const wChar* name)
{
    MusicManager* music = GetMusicManager();
    if (music->MenuSlot == -1) {
        music->MenuSlot = CreateMusic(name);
    }
}

void AddGameMusic(const wChar* name)
{
    MusicManager* music = GetMusicManager();
    AppendName(music->Playlist, name);
    if (music->Playlist.ElementNum() == 1 && music->GameSlot == -1) {
        music->GameSlot = CreateMusic(name);
    }
}

/*
================
LoadMusicListFile

"Menu:" and "Game:" each open a block of names between "{" and "}"; anything else outside
a block is passed over.
================
*/
bool LoadMusicListFile(const wChar* path)
{
    QE_TokenReader reader;
    if (!reader.Open(path)) {
        return false;
    }
    void (*block)(const wChar*) = nullptr;
    while (reader.Next()) {
        if (!block) {
            if (reader.Is(L"Menu:")) {
                block = SetMenuMusic;
            } else if (reader.Is(L"Game:")) {
                block = AddGameMusic;
            }
            continue;
        }
        if (reader.Is(L"{")) {
            continue;
        }
        if (reader.Is(L"}")) {
            block = nullptr;
            continue;
        }
        block(reader.Token());
    }
    return true;
}

void LoadMusicList()
{
    LoadMusicListFile(L"Data\\Sound\\MusicList.mvml");
}

// ---------------------------------------------------------------------------------
// The in-game tracks

void StartMusic()
{
    MusicManager* music = GetMusicManager();
    const int32_t last = music->GameSlot;
    if (last != -1) {
        wChar name[MUSIC_NAME_UNITS];
        SlotSoundName(last, name);
        if (wcscmp(name, FIRST_GAME_TRACK) == 0) {
            return;                            // a load while it plays does not restart it
        }
        AppendName(music->History, name);
        if ((int32_t)music->History.ElementNum() >= (int32_t)music->Playlist.ElementNum() - 2) {
            music->History.DeleteElementOrder(0);
        }
        // Released, not only stopped: the load stops the music at once anyway, and a slot
        // left behind by every load would in the end use up the sound table.
        Queue()->AddReleaseMusicItem(last);
        music->GameSlot = -1;
    }
    if (FindName(music->Playlist, FIRST_GAME_TRACK) < 0) {
        if (music->History.ElementNum() > 0) {
            music->History.DeleteElementOrder(music->History.ElementNum() - 1);
        }
        LogMessage(L"Error! StartMusic same music: %d %d", (int32_t)music->History.ElementNum(),
                   (int32_t)music->Playlist.ElementNum());
        return;
    }
    music->GameSlot = CreateMusic(FIRST_GAME_TRACK);
    PlaySlot(music->GameSlot);
    LogMessage(L"StartMusic: Last:%d New:%d <%s>", last, music->GameSlot, FIRST_GAME_TRACK);
}

/*
================
UpdateGameMusic

A track has ended when its slot is loaded (state 3), nothing of it plays and no play of it
still waits in the queue (a slot that has just finished loading waits there for its first
play). A focus loss pauses every sound, so no track changes while the window is away.
The ended track's slot is released: the history keeps names, not slots, and a slot left
behind by every change would in a long game use up the sound table.
================
*/
void UpdateGameMusic()
{
    MusicManager* music = GetMusicManager();
    const int32_t slot = music->GameSlot;
    if (music->State != MUSIC_STATE_GAME || slot < 0 || slot >= SOUND_SLOT_COUNT || GetSoundUnit()->AllPaused ||
        IsPlayingSound(slot) || GetSoundSlot(slot)->State != SOUND_STATE_READY ||
        CommandQueued(slot, QE_SoundQueue::ITEM_PLAY) || CommandQueued(slot, QE_SoundQueue::ITEM_RELEASE)) {
        return;
    }
    const int32_t count = (int32_t)music->Playlist.ElementNum();
    if (count <= 1) {
        PlaySlot(slot);                        // one track plays on and on
        return;
    }
    wChar ended[MUSIC_NAME_UNITS];
    SlotSoundName(slot, ended);
    AppendName(music->History, ended);
    const int32_t keep = count >= 4 ? count - 2 : count;
    if ((int32_t)music->History.ElementNum() >= keep) {
        music->History.DeleteElementOrder(0);
    }
    for (int attempt = 0; attempt < MUSIC_PICK_ATTEMPTS; attempt++) {
        const wChar* picked = music->Playlist[(uint32_t)(rand() % count)]->Name;
        if (FindName(music->History, picked) >= 0) {
            continue;
        }
        Queue()->AddReleaseMusicItem(slot);
        music->GameSlot = CreateMusic(picked);
        PlaySlot(music->GameSlot);
        SetHeard(music->GameSlot);
        LogMessage(L"Play music: Last:%d New:%d <%s>", slot, music->GameSlot, picked);
        return;
    }
    music->History.DeleteElementOrder(music->History.ElementNum() - 1);
    PlaySlot(slot);
    LogMessage(L"Error! Play same music: %d %d", (int32_t)music->History.ElementNum(), count);
}

// ---------------------------------------------------------------------------------
// The channels

void PlayMenuMusic()
{
    MusicManager* music = GetMusicManager();
    if (music->State == MUSIC_STATE_MENU) {
        return;
    }
    if (music->State == MUSIC_STATE_GAME) {
        StopSlot(music->GameSlot);
    } else if (music->State == MUSIC_STATE_EVENT) {
        StopSlot(music->EventSlot);
    }
    if (music->MenuSlot == -1) {
        music->State = MUSIC_STATE_NONE;
        SetHeard(-1);
        return;
    }
    PlaySlot(music->MenuSlot);
    music->State = MUSIC_STATE_MENU;
    SetHeard(music->MenuSlot);
    LogMessage(L"PlayMenuMusic Slot:%d", music->MenuSlot);
}

void ResumeGameMusic()
{
    MusicManager* music = GetMusicManager();
    if (music->State == MUSIC_STATE_MENU) {
        StopSlot(music->MenuSlot);
    } else if (music->State == MUSIC_STATE_EVENT) {
        StopSlot(music->EventSlot);
    }
    if (music->GameSlot == -1) {
        music->State = MUSIC_STATE_NONE;
        SetHeard(-1);
        return;
    }
    if (!CommandQueued(music->GameSlot, QE_SoundQueue::ITEM_RELEASE)) {
        PlaySlot(music->GameSlot);             // drops the slot's earlier plays and stops
    }
    if (music->State != MUSIC_STATE_GAME) {
        LogMessage(L"ResumeGameMusic Slot:%d", music->GameSlot);
    }
    music->State = MUSIC_STATE_GAME;
    SetHeard(music->GameSlot);
}

void PlayEventMusic()
{
    MusicManager* music = GetMusicManager();
    if (music->State == MUSIC_STATE_EVENT) {
        return;
    }
    if (music->State == MUSIC_STATE_GAME) {
        StopSlot(music->GameSlot);
    } else if (music->State == MUSIC_STATE_MENU) {
        StopSlot(music->MenuSlot);
    }
    if (music->EventSlot == -1) {
        music->State = MUSIC_STATE_NONE;
        SetHeard(-1);
        return;
    }
    PlaySlot(music->EventSlot);
    music->State = MUSIC_STATE_EVENT;
    SetHeard(music->EventSlot);
}

void SetEventFailMusic()
{
    MusicManager* music = GetMusicManager();
    if (music->EventSlot != -1) {
        wChar name[MUSIC_NAME_UNITS];
        SlotSoundName(music->EventSlot, name);
        if (wcscmp(name, EVENT_FAIL_TRACK) == 0) {
            return;
        }
        ReleaseEventMusic();
    }
    music->EventSlot = CreateMusic(EVENT_FAIL_TRACK);
}

void ReleaseEventMusic()
{
    MusicManager* music = GetMusicManager();
    if (music->EventSlot != -1) {
        Queue()->AddReleaseMusicItem(music->EventSlot);
    }
    music->EventSlot = -1;
}

int32_t GetRequestedMusicSlot()
{
    return GetMusicManager()->GameSlot;
}

void ResetMusicManager()
{
    MusicManager* music = GetMusicManager();
    music->GameSlot = music->MenuSlot = music->EventSlot = -1;
    music->State = MUSIC_STATE_NONE;
    music->Playlist.DeleteAllPointers();
    music->History.DeleteAllPointers();
}
