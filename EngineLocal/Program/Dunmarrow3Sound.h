#pragma once
// The game program's use of the sound unit: the sound table loaded at start-up, the
// option volumes, the per-frame sound step and the pause on a focus loss.

#include <cstdint>

void LoadSoundTableSounds();                   // every row that is not music, with the loading bar
void ApplySoundVolumeOptions();                // the six category volumes, music first and forced
void UpdateGameSoundListener();                // listener from the camera, then the fades and 3D sounds
void ProcessGameSoundQueue();                  // the queued sound commands, once per frame
void UpdateGameSound();                        // both, in that order
void PauseSoundsForFocus(uint8_t focused);     // the window's focus handler
// The weather's volume by camera height: starts the slot's voices when it should be heard
// and is not playing, then sets its volume at once to factor times its base volume.
void SetSlotDistanceVolume(int32_t slot, float factor);
