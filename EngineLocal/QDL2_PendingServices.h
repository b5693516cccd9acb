#pragma once
// Services that the game's start-up, main loop and shutdown call, whose own modules
// are still being written. Each entry here is the least the caller needs, with the
// real name; it goes away when its module lands.

#include <cstdint>

void ShowTutorialStep(int step);               // the tutorial panel with that row of the tutorial table
// True when the city has a production building of the template whose state lies in [minimum, maximum].
bool CityHasProductionBuilding(int templateNumber, int minimumState, int maximumState);

bool IsMeshLoadQueueEmpty();
void InitGui();                               // GUI effect shaders, cursor, loading and movie panels
void SetRandomLoadingHint();                  // one of the loading texts into the loading panel

class CCamera;
const CCamera* GetGameCamera();               // the game camera the sound listener follows; null until it exists
// The value of a slider option (0..100); false while the option container has no such slider.
bool GetSliderOptionValue(const wchar_t* key, float* value);
// The menu track of the music manager, from the main menu when it is shown. Until the
// music list file is read, the first music row of the sound table is the menu track.
void PlayMenuMusic();
