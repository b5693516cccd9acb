#pragma once
// The game program's use of the sound unit: the sound table loaded at start-up, the
// option volumes, the per-frame sound step and the pause on a focus loss.

#include <cstdint>

void LoadSoundTableSounds();                   // every row that is not music, with the loading bar
void ApplySoundVolumeOptions();                // the six category volumes, music first and forced
void UpdateGameSound();                        // listener from the camera, fades, 3D, then the queue
void PauseSoundsForFocus(uint8_t focused);     // the window's focus handler
