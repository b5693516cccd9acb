#include "QE_Sound.h"
#include "QE_EngineGlobal.h"
#include "QE_Mutex.h"
#include "QE_String.h"

#include <cstring>

SoundSlot SoundSlotTable[SOUND_SLOT_COUNT];
static EngineMutex SoundLock;                  // guards the slot table

int32_t GetFreeSoundSlot()
{
    EngineMutexGuard guard(SoundLock);
    for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
        if (!SoundSlotTable[i].InUse) {
            SoundSlotTable[i].InUse = 1;
            return i;
        }
    }
    return -1;
}

int32_t CreateSound(const wChar* name, int32_t, int32_t slot)
{
    if (!name || !name[0]) {
        return -1;
    }
    if (slot < 0) {
        slot = GetFreeSoundSlot();
    }
    if (slot < 0 || slot >= SOUND_SLOT_COUNT) {
        return -1;
    }
    EngineMutexGuard guard(SoundLock);
    SoundSlotTable[slot].InUse = 1;
    SoundSlotTable[slot].Loaded = 1;
    return slot;
}

/*
================
AddSoundLoadRequest

The level loader appends on the main thread while the sound-manager thread takes from the
front, so every append holds the request lock.
================
*/
void AddSoundLoadRequest(const wChar* name, int32_t slot, uint8_t flag)
{
    if (!QEngine) {
        return;
    }
    SoundLoadRequest* request = new SoundLoadRequest;
    copywchar(name, 50, request->Name);
    request->SlotIndex = slot;
    request->Flag = flag;
    EngineMutexGuard guard(QEngine->SoundLoadRequestLock);
    QEngine->SoundLoadRequests.Add(request);
}
