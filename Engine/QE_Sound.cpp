#include "QE_Sound.h"
#include "QE_EngineGlobal.h"
#include "QE_Mutex.h"
#include "QE_String.h"
#include "QE_Log.h"
#include "QE_BaseTable.h"
#include <cwchar>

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

// The 3-D distances of a sound's row (columns 6 and 7); a maximum that is not above the
// minimum, or below 0, gives 0 and 100.
static void SetSoundDistances(SoundSlot* slot, const wChar* name)
{
    int row = GetFieldIdByColumn(0, 1, name);
    float minimum = row >= 0 ? QueryFieldFloat(0, row, 6) : 0.0f;
    float maximum = row >= 0 ? QueryFieldFloat(0, row, 7) : 100.0f;
    if (!(maximum > minimum) || maximum < 0.0f) {
        LogMessage(L"Error! CreateSound <%s> distances %0.2f %0.2f; 0 and 100 used", name, minimum, maximum);
        minimum = 0.0f;
        maximum = 100.0f;
    }
    slot->MinDistance = minimum;
    slot->MaxDistance = maximum;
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
    copywchar(name, 32, SoundSlotTable[slot].KeyName);
    SoundSlotTable[slot].VolumeFactor = 1.0f;
    SetSoundDistances(&SoundSlotTable[slot], name);
    return slot;
}

int32_t GetSoundByKeyName(const wChar* name)
{
    if (name && name[0]) {
        EngineMutexGuard guard(SoundLock);
        for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
            if (SoundSlotTable[i].InUse && wcscmp(SoundSlotTable[i].KeyName, name) == 0) {
                return i;
            }
        }
    }
    LogMessage(L"Error!!! GetSoundByKeyName() Sound not found! <%s>", name ? name : L"");
    return -1;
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
