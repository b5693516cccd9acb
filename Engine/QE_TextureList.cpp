/*
 * Gives each distinct texture path a slot and counts its users; the texture id is the slot's
 * index. Loading a path that is already live raises its count, and otherwise the first free slot
 * is refilled or a new one appended. A slot whose count falls to zero is marked free in place, so
 * other ids do not shift, but its own id may later stand for another path.
 */
#include "QE_TextureList.h"
#include "QE_Container.h"
#include "QE_Log.h"
#include "QE_Mutex.h"
#include "QE_String.h"

#include <cwctype>

static CContainer<TextureSlot> TextureSlots(256, 256);

/*
=================
LowerCasePath

Texture paths are compared lower-cased, so "A.dds" and "a.dds" share one slot.
=================
*/
static void LowerCasePath(const wChar* path, wChar* lowered)
{
    int i = 0;
    for (; path[i] && i < TEXTURE_PATH_CAPACITY - 1; i++) {
        lowered[i] = (wChar)towlower(path[i]);
    }
    lowered[i] = 0;
}

int32_t LoadTexture(const wChar* path, int32_t option, int32_t loadOption)
{
    (void)option;
    (void)loadOption;
    wChar lowered[TEXTURE_PATH_CAPACITY];
    LowerCasePath(path, lowered);
    int32_t freeSlot = -1;
    for (uint32_t i = 0; i < TextureSlots.ElementNum(); i++) {
        TextureSlot* slot = TextureSlots[i];
        if (slot->Created && CompareWchar(slot->Path, lowered)) {
            slot->UseCount++;
            return (int32_t)i;
        }
        // The first free slot is only remembered; the scan must go on because the path may still
        // be live in a later slot.
        if (!slot->Created && freeSlot < 0) {
            freeSlot = (int32_t)i;
        }
    }
    TextureSlot* slot;
    if (freeSlot >= 0) {
        slot = TextureSlots[(uint32_t)freeSlot];
    } else {
        slot = TextureSlots.Add(new TextureSlot);
        freeSlot = (int32_t)TextureSlots.ElementNum() - 1;
    }
    copywchar(lowered, TEXTURE_PATH_CAPACITY, slot->Path);
    slot->Size = qeFloat2(0.0f, 0.0f);
    slot->UseCount = 1;
    slot->Created = true;
    return freeSlot;
}

void ReleaseTexture(int32_t textureId)
{
    if (textureId < 0 || (uint32_t)textureId >= TextureSlots.ElementNum()) {
        return;
    }
    TextureSlot* slot = TextureSlots[(uint32_t)textureId];
    if (slot->UseCount > 0) {
        slot->UseCount--;
    }
    // Clearing Created is what lets LoadTexture refill the slot.
    if (slot->UseCount == 0) {
        slot->Created = false;
        slot->Path[0] = 0;
    }
}

const TextureSlot* GetTexture(int32_t textureId)
{
    if (textureId < 0 || (uint32_t)textureId >= TextureSlots.ElementNum()) {
        return nullptr;
    }
    return TextureSlots[(uint32_t)textureId];
}

void IncreaseTextureUsageInSlot(int32_t slotId)
{
    // The lock spans the checks and the increment. All three branches fall through to the single
    // unlock, so an early return added here would leave it held.
    GlobalRenderLock.Lock(__FILE__, __LINE__);
    if (slotId == -1 || slotId < 0 || (uint32_t)slotId >= TextureSlots.ElementNum()) {
        LogMessage(L"Error: IncreaseTextureUsageInSlot slotId=%d , Texture.ElementNum=%d",
                   slotId, (int)TextureSlots.ElementNum());
    } else if (!TextureSlots[(uint32_t)slotId]->Created) {
        LogMessage(L"Error: IncreaseTextureUsageInSlot texture not created!");
    } else {
        TextureSlots[(uint32_t)slotId]->UseCount++;
    }
    GlobalRenderLock.Unlock();
}

int32_t GetTextureSlotCount()
{
    return (int32_t)TextureSlots.ElementNum();
}

void ReleaseTextureList()
{
    TextureSlots.DeleteAllPointers();
}

void UpdateTextureManager()
{
}
