#include "QDL2_PendingServices.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_EngineGlobal.h"
#include "EngineLocal/Dunmarrow3Tutorial.h"
#include "Engine/QE_Sound.h"
#include <windows.h>

bool CityHasProductionBuilding(int, int, int) { return false; }

// No tutorial panel yet: with the tutorial switched off the step ends unshown, as the panel will do.
void ShowTutorialStep(int)
{
    if (QEngine->TutorialOff) {
        EndTutorialStepUnshown();
    }
}

void InitGui() {}
void SetRandomLoadingHint() {}

// No production buildings yet, hence no winter dressing to show or hide.
void ShowWinterAssemblies() {}
void HideWinterAssemblies() {}
// No trees in the world yet.
void SetTreeEmittersOfSort(int, bool) {}
bool TornadoExists() { return false; }

bool CreateScriptAct(CScriptPointer*, const wChar* path, bool)
{
    LogMessage(L"Error! CreateScriptAct <%s> no script interpreter", path);
    return false;
}

// The sound unit's slots carry no key names and no sounds yet: nothing is found or played.
int32_t FindSoundByKeyName(const wChar*) { return -1; }

int PlayMusic(const wChar* name, int32_t slot, float, float)
{
    if (slot < 0 || slot >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! PlayMusic SoundID: %d <%s><%s>", slot, name, L"");
    }
    return 0;
}

void SetMusicVolume(const wChar* name, int32_t slot, float, float)
{
    if (slot < 0 || slot >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! SetMusicVolume SoundID: %d <%s>", slot, name);
    }
}

void StopMusic(const wChar* name, int32_t slot, int32_t errorCode, float)
{
    if (slot >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! StopMusic SoundID: %d <%s> Error:%d", slot, name, errorCode);
    }
}

// No voices play yet: a fade that has no time left reaches its target at once.
void UpdateSoundFade(int32_t slot, float)
{
    if (slot < 0 || slot >= SOUND_SLOT_COUNT) {
        return;
    }
    SoundSlot& sound = SoundSlotTable[slot];
    if (sound.FadeTimeLeft <= 0.0f) {
        sound.CurrentVolume = sound.TargetVolume;
        sound.FadeState = 0;
    }
}
