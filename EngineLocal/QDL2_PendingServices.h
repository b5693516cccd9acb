#pragma once
// Services that the game's start-up, main loop and shutdown call, whose own modules
// are still being written. Each entry here is the least the caller needs, with the
// real name; it goes away when its module lands.

#include <cstdint>

void ShowTutorialStep(int step);               // the tutorial panel with that row of the tutorial table
// True when the city has a production building of the template whose state lies in [minimum, maximum].
bool CityHasProductionBuilding(int templateNumber, int minimumState, int maximumState);

void InitGui();                               // GUI effect shaders, cursor, loading and movie panels
void SetRandomLoadingHint();                  // one of the loading texts into the loading panel

// Weather services whose modules are still being written.
#include "Engine/QE_Types.h"
class CScriptPointer;
void ShowWinterAssemblies();                   // the winter dressing of the production buildings
void HideWinterAssemblies();
void SetTreeEmittersOfSort(int sort, bool start);   // every tree's particle emitters of that sort
bool CreateScriptAct(CScriptPointer* holder, const wChar* path, bool deferred);
bool TornadoExists();                          // the tornado's assembly is present
int32_t FindSoundByKeyName(const wChar* name); // the slot in use with that key name, -1 none
int  PlayMusic(const wChar* name, int32_t slot, float volume, float minimumInterval);
void SetMusicVolume(const wChar* name, int32_t slot, float volume, float fadeTime);
void StopMusic(const wChar* name, int32_t slot, int32_t errorCode, float fadeTime);
// The sound unit's fade step of a slot by a time step; a fade of 0 seconds ends at once.
void UpdateSoundFade(int32_t slot, float timeStep);
