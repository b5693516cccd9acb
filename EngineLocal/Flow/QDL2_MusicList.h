#pragma once
// The music list: three channels of music, the menu track, the in-game tracks (a playlist
// played in random order without the last ones played) and the event track (the game-over
// music). "Data\Sound\MusicList.mvml" names the menu track and the in-game tracks. The
// manager owns one sound slot per channel, knows which channel plays and asks the sound
// request queue for the loads, plays, stops and releases, which the sound thread and the
// frame's queue step carry out later.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

const int MUSIC_NAME_UNITS = 64;

struct MusicTrackName {
    wChar Name[MUSIC_NAME_UNITS] = {};
};

// The channel that plays.
const int32_t MUSIC_STATE_NONE = 0;
const int32_t MUSIC_STATE_GAME = 1;
const int32_t MUSIC_STATE_MENU = 2;
const int32_t MUSIC_STATE_EVENT = 3;

struct MusicManager {
    int32_t GameSlot = -1;                     // sound slot of the current in-game track
    int32_t MenuSlot = -1;
    int32_t EventSlot = -1;
    int32_t State = MUSIC_STATE_NONE;
    CContainer<MusicTrackName> Playlist{ 16, 16 };   // in-game track names in file order
    CContainer<MusicTrackName> History{ 16, 16 };    // recently played in-game tracks, oldest first
};

// The in-game track that every game starts with.
extern const wChar* const FIRST_GAME_TRACK;    // "Music_13"

MusicManager* GetMusicManager();
// Reads "Data\Sound\MusicList.mvml" once, at the core initialisation; a file that cannot
// be opened loads nothing.
void LoadMusicList();
// The same for a file of the caller's (the reader of LoadMusicList).
bool LoadMusicListFile(const wChar* path);
// The reader's steps for one name: the first menu name makes the menu slot, every in-game
// name joins the playlist and the first one also makes the game slot.
void SetMenuMusic(const wChar* name);
void AddGameMusic(const wChar* name);
// A game is loaded or started: the in-game music begins with FIRST_GAME_TRACK, unless that
// track plays already.
void StartMusic();
// Once per frame: when the in-game track has ended, the next one of the playlist that was
// not among the last played.
void UpdateGameMusic();
// The channel switches: each stops the channel that plays before it starts its own; a
// channel without a slot leaves no music playing.
void PlayMenuMusic();                          // the main menu is shown
void ResumeGameMusic();                        // the main menu closes over a game, a game starts
void PlayEventMusic();                         // game over
// "EventFail" into the event slot unless it holds it already (another event track is
// released first); the game over does this before PlayEventMusic.
void SetEventFailMusic();
void ReleaseEventMusic();
// The slot of the in-game track the manager wants heard, -1 none: the load keeps the
// playing music only when it is this one.
int32_t GetRequestedMusicSlot();
// Empties the manager: no slots, no channel, no names (the program's end and the tests).
void ResetMusicManager();
