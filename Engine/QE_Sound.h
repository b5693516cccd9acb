#pragma once
// The sound unit's slot table and the calls the worker threads make into it.

#include "QE_Types.h"

#include <cstdint>

const int32_t SOUND_SLOT_COUNT = 700;

struct SoundSlot {
    uint8_t InUse;                             // reserved or loaded
    uint8_t PausedByFocus;                     // paused while the window lost the focus
    uint8_t Loaded;                            // a sound was created in the slot
    wChar   KeyName[32];                       // the sound's key (base table 0, column 1)
    float   MinDistance;                       // full volume inside it
    float   MaxDistance;                       // silent beyond it
    float   VolumeFactor;                      // stored by the music start
    int32_t FadeState;                         // 4 fading out
    float   StartVolume;
    float   TargetVolume;
    float   FadeTime;
    float   FadeTimeLeft;
    float   CurrentVolume;
};

extern SoundSlot SoundSlotTable[SOUND_SLOT_COUNT];

int32_t GetFreeSoundSlot();                                    // reserves the first free slot, -1 when none
int32_t CreateSound(const wChar* name, int32_t flag, int32_t slot);   // slot -1 picks one; the slot or -1
// The slot in use whose key equals the name; -1 (logged) when none.
int32_t GetSoundByKeyName(const wChar* name);
void    AddSoundLoadRequest(const wChar* name, int32_t slot, uint8_t flag);   // for the sound-manager thread
