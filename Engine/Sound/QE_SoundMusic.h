#pragma once
// Which music track sounds: a song of the exploration list, or an ambient track that a
// script puts in its place; and the next song of the combat list, kept loaded in a slot
// of its own. Tracks are sound-table rows of the music sort, loaded on demand on the
// sound thread through the request queue; every start, stop and release goes through
// the queue's commands, so a track plays once its load has finished.

#include "QE_Sound.h"

int32_t PlayNextThemeSong();                   // 1 when the exploration list is empty, else 0
void    PlayExplorationMusic();
void    PrepareCombatSong();
void    PlayAmbient(const wChar* name);
void    StopAmbient(bool resume);
void    StopCurrentMusic(bool forget);
// A load lets go of the music it does not carry over: the script's ambient track is
// stopped and released, and the loaded songs other than the current track are released.
void    StopAmbientTrackForLoad();
void    ReleaseMusicSounds();
void    AddExplorationSong(const wChar* name); // the scripts' "AddExploration"
void    AddCombatSong(const wChar* name);      // the scripts' "AddCombat"
void    DeleteAllMusic();                      // the scripts' "DeleteAllMusic"
// Whether the track meant to be heard is one of the exploration list's songs.
bool    IsThemeInList();
// The list starts over: the next theme song is entry 1 again, as after start-up.
void    ResetThemePosition();
// The exploration list's song plays (started afresh when none is loaded).
void    PlayThemeMusic();
