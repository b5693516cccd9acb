#include "Dunmarrow3Sound.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_PendingServices.h"
#include "QE_Sound.h"
#include "QE_Sound3D.h"
#include "QE_SoundQueue.h"
#include "QE_EngineGlobal.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_OptionFlags.h"
#include "QE_Options.h"

/*
================
LoadSoundTableSounds

Music rows load on demand through the queue; every other row is loaded here, on the
main thread, before the game starts. A broken row still makes its one attempt, which
logs why it failed.
================
*/
void LoadSoundTableSounds()
{
    const int rows = GetBaseRowCount(SOUND_TABLE);
    for (int row = 0; row < rows; row++) {
        if (QueryFieldInt(SOUND_TABLE, row, 2) != SOUND_SORT_MUSIC) {
            CreateSound(QueryFieldString(SOUND_TABLE, row, 1), false, -1);
        }
        if (row % 50 == 0) {
            StartLoadingScreen(LoadingProgress + 100.0f);
        }
    }
}

// The value of a slider option (0..100); false when the options have no such slider.
static bool GetSliderOptionValue(const wChar* key, float* value)
{
    const OptionSlider* slider = QEngine->Options.FindSliderOption(key);
    if (!slider) {
        return false;
    }
    *value = slider->m_value;
    return true;
}

// A slider the options do not have leaves the unit's own level (1.0) in place.
static void ApplyVolume(const wChar* slider, void (*setter)(float))
{
    float value = 0.0f;
    if (GetSliderOptionValue(slider, &value)) {
        setter(value * 0.01f);
    }
}

void ApplySoundVolumeOptions()
{
    float music = 0.0f;
    SetMusicCategoryVolume(GetSliderOptionValue(L"SLD_MUSICVOLUME", &music) ? music * 0.01f
                                                                            : GetMusicCategoryVolume(), true);
    ApplyVolume(L"SLD_SFXVOLUME", SetSFXCategoryVolume);
    ApplyVolume(L"SLD_VOICEVOLUME", SetVoiceCategoryVolume);
    ApplyVolume(L"SLD_UIVOLUME", SetUICategoryVolume);
    ApplyVolume(L"SLD_AMBIENTVOLUME", SetAmbientCategoryVolume);
    ApplyVolume(L"SLD_CUTSCENEVOLUME", SetCutsceneCategoryVolume);
}

/*
================
UpdateGameSoundListener

The listener follows the game camera: its forward is towards the camera's target, its
velocity the move since the last frame over the real frame time (0 for a frame too short
to measure). The fades and positional sounds then advance by the real frame time.
================
*/
void UpdateGameSoundListener()
{
    static bool     first = true;
    static qeFloat3 previous;
    const CCamera* camera = &QEngine->Camera;   // the game camera
    const qeFloat3 position = camera->Position;
    qeFloat3 front = camera->TargetPoint - position;
    const float length = LengthFloat3(front);
    front = length > 0.0f ? front * (1.0f / length) : qeFloat3(0.0f, 0.0f, 0.0f);
    if (first) {
        previous = position;
        first = false;
    }
    const float step = QEngine->RealFrameDelta;
    const qeFloat3 velocity = step > 0.0001f ? (position - previous) * (1.0f / step) : qeFloat3(0.0f, 0.0f, 0.0f);
    previous = position;
    SetSoundListener(position, front, camera->Up, velocity);
    UpdateSounds(QEngine->RealFrameDelta);
}

void ProcessGameSoundQueue()
{
    QEngine->SoundQueue.UpdateSoundQueue();
}

void UpdateGameSound()
{
    UpdateGameSoundListener();
    ProcessGameSoundQueue();
}

/*
================
PauseSoundsForFocus

A focus loss silences the game unless it is set to run in the background with sound;
the focus gain restarts what the loss had stopped.
================
*/
void PauseSoundsForFocus(uint8_t focused)
{
    if (!QEngine) {
        return;
    }
    if (focused) {
        if (GetSoundUnit()->AllPaused) {
            ResumeAllSounds();
            ResumeUniqueSound();
        }
        return;
    }
    if (QEngine->OptionFlags[CHC_MUTEWHENPAUSED] || !QEngine->OptionFlags[CHC_RUNGAMEINBACKGROUND]) {
        PauseAllSounds();
        PauseUniqueSound();
    }
}

/*
================
SetSlotDistanceVolume

A slot that should be heard and is not playing starts its voices first; the volume is
then the factor of the slot's base volume, at once and without a fade.
================
*/
void SetSlotDistanceVolume(int32_t slot, float factor)
{
    if (!IsSoundEnabled() || slot < 0 || slot >= SOUND_SLOT_COUNT) {
        return;
    }
    SoundSlot* sound = GetSoundSlot(slot);
    if (factor > 0.0f && !sound->Playing) {
        StartAllVoices(sound);
    }
    const float volume = factor * sound->VolumeFactor;
    SetSoundVolumeNow(sound, volume);
    SetVoicesVolume(sound, GetEffectiveVolume(sound, volume));
}
