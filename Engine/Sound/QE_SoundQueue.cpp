#include "QE_SoundQueue.h"
#include "QE_Sound.h"
#include "QE_String.h"
#include "QE_Log.h"

QE_SoundQueue::QE_SoundQueue()
    : CreateList(150, 150), CommandList(150, 150)
{
}

QE_SoundQueue::~QE_SoundQueue()
{
    CreateList.DeleteAllPointers();
    CommandList.DeleteAllPointers();
}

/*
================
QE_SoundQueue::AddCreateMusicItem

The slot is reserved at once, so the caller can queue commands for it before the load
has even started. A request whose reservation failed is still queued: its load then
tries once more and logs a full table.
================
*/
int32_t QE_SoundQueue::AddCreateMusicItem(const wChar* name, int32_t slot, uint8_t forceNoLoop)
{
    if (slot == -1) {
        slot = GetFreeSoundSlot();
    }
    sCreateMusicItem* item = new sCreateMusicItem;
    copywchar(name ? name : L"", SOUND_QUEUE_NAME_SIZE, item->name);
    item->slot = slot;
    item->forceNoLoop = forceNoLoop;
    EngineMutexGuard guard(CreateLock);
    CreateList.Add(item);
    return slot;
}

bool QE_SoundQueue::PopCreateMusicItem(wChar* name, int32_t* slot, uint8_t* forceNoLoop)
{
    EngineMutexGuard guard(CreateLock);
    if (CreateList.ElementNum() == 0) {
        return false;
    }
    sCreateMusicItem* item = CreateList[0];
    copywchar(item->name, SOUND_QUEUE_NAME_SIZE, name);
    *slot = item->slot;
    *forceNoLoop = item->forceNoLoop;
    CreateList.DeletePointerOrder(0);
    return true;
}

void QE_SoundQueue::ClearCreateList()
{
    EngineMutexGuard guard(CreateLock);
    CreateList.DeleteAllPointers();
}

uint32_t QE_SoundQueue::CreateCount()
{
    EngineMutexGuard guard(CreateLock);
    return CreateList.ElementNum();
}

/*
================
QE_SoundQueue::AddCommand

Walks from the newest item back. A queued release of the slot blocks every later
command for it; the newest play or stop replaces the older ones; a release replaces
everything but another release. Deleting moves the last item into the hole, which the
backward walk has already seen.
================
*/
bool QE_SoundQueue::AddCommand(sQueueItem* item)
{
    if (item->soundId == -1) {
        delete item;
        return false;
    }
    for (int32_t i = (int32_t)CommandList.ElementNum() - 1; i >= 0; i--) {
        sQueueItem* old = CommandList[i];
        if (old->soundId != item->soundId) {
            continue;
        }
        if (old->kind == ITEM_RELEASE) {
            delete item;
            return false;
        }
        if (item->kind == ITEM_RELEASE || old->kind == ITEM_PLAY || old->kind == ITEM_STOP) {
            CommandList.DeletePointer(i);
        }
    }
    CommandList.Add(item);
    return true;
}

void QE_SoundQueue::AddReleaseMusicItem(int32_t id)
{
    AddCommand(new sReleaseMusicItem(id));
}

void QE_SoundQueue::AddPlayMusicItem(int32_t id, float volume, float fadeTime)
{
    AddCommand(new sPlayMusicItem(id, volume, fadeTime));
}

void QE_SoundQueue::AddStopMusicItem(int32_t id, float fadeTime)
{
    AddCommand(new sStopMusicItem(id, fadeTime));
}

void QE_SoundQueue::DeleteCommandsFor(int32_t id)
{
    for (int32_t i = (int32_t)CommandList.ElementNum() - 1; i >= 0; i--) {
        if (CommandList[i]->soundId == id) {
            CommandList.DeletePointer(i);
        }
    }
}

/*
================
QE_SoundQueue::UpdateSoundQueue

Slots whose load failed are handed back first, with their commands, so that a command
never waits for a load that cannot come and never reaches the next sound put in that
slot. The rest run in list order once their slot is ready; a slot still loading only
holds back its own commands.
================
*/
void QE_SoundQueue::UpdateSoundQueue()
{
    for (int32_t slot = 0; slot < SOUND_SLOT_COUNT; slot++) {
        if (GetSoundSlot(slot)->State == SOUND_STATE_FAILED) {
            DeleteCommandsFor(slot);
            GetSoundSlot(slot)->State = SOUND_STATE_FREE;
        }
    }
    for (uint32_t i = 0; i < CommandList.ElementNum(); i++) {
        sQueueItem* item = CommandList[i];
        if (item->soundId < 0 || item->soundId >= SOUND_SLOT_COUNT
            || GetSoundSlot(item->soundId)->State != SOUND_STATE_READY) {
            continue;
        }
        if (item->kind == ITEM_RELEASE) {
            ReleaseSound(GetSoundSlot(item->soundId));
            item->done = 1;
        } else if (item->kind == ITEM_PLAY) {
            sPlayMusicItem* play = dynamic_cast<sPlayMusicItem*>(item);
            if (!play) {
                LogMessage(L"Error, void QE_SoundQueue::UpdateSoundQueue(), can't cast from sQueueItem to sPlayMusicItem");
                continue;
            }
            PlayMusic(L"-", play->soundId, 0.0f, 0.0f);
            SetMusicVolume(L"-", play->soundId, play->volume, play->fadeTime);
            item->done = 1;
        } else if (item->kind == ITEM_STOP) {
            sStopMusicItem* stop = dynamic_cast<sStopMusicItem*>(item);
            if (!stop) {
                LogMessage(L"Error, void QE_SoundQueue::UpdateSoundQueue(), can't cast from sQueueItem to sStopMusicItem");
                continue;
            }
            StopMusic(L"-", stop->soundId, -1, stop->fadeTime);
            item->done = 1;
        }
    }
    for (int32_t i = (int32_t)CommandList.ElementNum() - 1; i >= 0; i--) {
        if (CommandList[i]->done) {
            CommandList.DeletePointer(i);
        }
    }
}
