#pragma once
// Sound work that must not run where it is asked for. Create requests name a sound of
// the sound table to load into a slot; the sound thread takes them in order. Commands
// (release, play, stop) act on a slot and run on the main thread once per frame, each
// waiting until its slot is ready, so that a play asked for together with a load takes
// effect when the load has finished. One queue is a member of the engine root.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"

#include <cstdint>

const int SOUND_QUEUE_NAME_SIZE = 50;          // characters of a request's name, terminator included

class QE_SoundQueue {
public:
    struct sCreateMusicItem {
        wChar   name[SOUND_QUEUE_NAME_SIZE];   // key name of the sound table
        int32_t slot;                          // slot to load into; -1 lets the load reserve one
        uint8_t forceNoLoop;
    };

    enum { ITEM_RELEASE = 1, ITEM_PLAY = 2, ITEM_STOP = 3 };

    struct sQueueItem {
        sQueueItem(int32_t k, int32_t id) : kind(k), soundId(id), done(0) {}
        virtual ~sQueueItem() {}               // the lists delete items through the base
        int32_t kind;                          // 1 release, 2 play, 3 stop
        int32_t soundId;                       // slot index
        uint8_t done;                          // set once it has run
    };
    struct sReleaseMusicItem : sQueueItem {
        explicit sReleaseMusicItem(int32_t id) : sQueueItem(ITEM_RELEASE, id) {}
    };
    struct sPlayMusicItem : sQueueItem {
        sPlayMusicItem(int32_t id, float v, float f) : sQueueItem(ITEM_PLAY, id), volume(v), fadeTime(f) {}
        float volume;
        float fadeTime;                        // seconds of the fade-in from silence
    };
    struct sStopMusicItem : sQueueItem {
        sStopMusicItem(int32_t id, float f) : sQueueItem(ITEM_STOP, id), fadeTime(f) {}
        float fadeTime;
    };

    QE_SoundQueue();
    ~QE_SoundQueue();

    int32_t AddCreateMusicItem(const wChar* name, int32_t slot, uint8_t forceNoLoop);   // the slot it loads into
    void    AddReleaseMusicItem(int32_t id);
    void    AddPlayMusicItem(int32_t id, float volume, float fadeTime);
    void    AddStopMusicItem(int32_t id, float fadeTime);
    void    UpdateSoundQueue();                // main thread: runs what can run, frees failed loads
    bool    PopCreateMusicItem(wChar* name, int32_t* slot, uint8_t* forceNoLoop);   // name holds 50; false when empty
    void    ClearCreateList();                 // drops every waiting create request
    void    DeleteCommandsFor(int32_t id);     // drops every command of one slot
    uint32_t CreateCount();                    // create requests waiting (under the lock)

    CContainer<sCreateMusicItem> CreateList;   // request order; appended on the main thread, taken by the sound thread
    CContainer<sQueueItem>       CommandList;  // main thread only
    EngineMutex                  CreateLock;   // guards CreateList: two threads use it

private:
    bool AddCommand(sQueueItem* item);         // the replacement rules; false when dropped
};
