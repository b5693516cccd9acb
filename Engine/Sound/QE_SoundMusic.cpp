/*
 * Decides which music track is heard by moving slot indices in the shared SoundUnit and queueing
 * work for them. A song request returns its reserved slot at once, so a play for it can be queued
 * straight after and waits until the slot is ready. CurrentMusic, ThemeSlot, RetiredThemeSlot,
 * CombatSlot and AmbientMusic hold slot indices, with -1 for none. CurrentMusic survives an
 * ambient track, which is how the theme resumes when that track stops.
 */
#include "QE_SoundMusic.h"
#include "QE_SoundQueue.h"
#include "QE_EngineGlobal.h"
#include "QE_BaseTable.h"
#include "QE_String.h"
#include "QE_Log.h"

#include <cwchar>

const float MUSIC_FADE_SECONDS = 1.0f;

static QE_SoundQueue* Queue()
{
    return &QEngine->SoundQueue;
}

// The list owns the entry until DeleteAllMusic. A null name still adds an entry, with an empty
// name, and duplicates are kept.
static void AddSong(CContainer<SoundMusicName>& list, const wChar* name)
{
    SoundMusicName* entry = new SoundMusicName;
    copywchar(name ? name : L"", 64, entry->Name);
    list.Add(entry);
}

void AddExplorationSong(const wChar* name)
{
    AddSong(GetSoundUnit()->ExplorationList, name);
}

void AddCombatSong(const wChar* name)
{
    AddSong(GetSoundUnit()->CombatList, name);
}

// Empties only the lists. Loaded slots and counters stay, so a song already playing goes on.
void DeleteAllMusic()
{
    GetSoundUnit()->ExplorationList.DeleteAllPointers();
    GetSoundUnit()->CombatList.DeleteAllPointers();
}

bool IsThemeInList()
{
    SoundUnit* unit = GetSoundUnit();
    if (unit->CurrentMusic < 0 || unit->CurrentMusic >= SOUND_SLOT_COUNT) {
        return false;
    }
    wChar playing[64];
    // Starts empty, so a lookup that writes nothing counts as no name.
    playing[0] = 0;
    GetSoundNameById(unit->CurrentMusic, playing);
    if (!playing[0]) {
        return false;
    }
    for (uint32_t i = 0; i < unit->ExplorationList.ElementNum(); i++) {
        if (wcscmp(unit->ExplorationList[i]->Name, playing) == 0) {
            return true;
        }
    }
    return false;
}

// Leaves ThemeSlot alone: a theme song still loaded is resumed by PlayExplorationMusic before the
// counter matters again.
void ResetThemePosition()
{
    GetSoundUnit()->ThemeCounter = 0;
}

void PlayThemeMusic()
{
    PlayExplorationMusic();
}

/*
================
PlayNextThemeSong

The counter moves first, so the first song after start-up is entry 1 of the list (entry
0 when the list has one entry). Theme songs play once.
================
*/
int32_t PlayNextThemeSong()
{
    SoundUnit* unit = GetSoundUnit();
    const uint32_t count = unit->ExplorationList.ElementNum();
    if (count == 0) {
        LogMessage(L"ERROR! PlayNextThemeSong() No Music in list!");
        return 1;
    }
    unit->ThemeCounter++;
    if (unit->CurrentMusic != -1) {
        Queue()->AddStopMusicItem(unit->CurrentMusic, MUSIC_FADE_SECONDS);
    }
    // Each song loads into a slot of its own: the one before may still be fading out,
    // and is released at the next change, long after its fade.
    if (unit->RetiredThemeSlot != -1) {
        Queue()->AddReleaseMusicItem(unit->RetiredThemeSlot);
    }
    // Example: songs load into slots 5, 6 and 7 in turn. The change to 6 retires 5 while it fades;
    // the change to 7 releases 5 and retires 6.
    unit->RetiredThemeSlot = unit->ThemeSlot;
    // With three songs, a counter starting at 0 gives entries 1, 2, 0, 1 and so on.
    const SoundMusicName* song = unit->ExplorationList[(uint32_t)unit->ThemeCounter % count];
    const int32_t slot = Queue()->AddCreateMusicItem(song->Name, -1, 1);
    unit->ThemeSlot = slot;
    unit->CurrentMusic = slot;
    // Without a slot there is nothing to play. ThemeSlot and CurrentMusic are both -1 now, so the
    // next PlayExplorationMusic moves on to another song.
    if (slot == -1) {
        return 0;
    }
    Queue()->AddPlayMusicItem(slot, 1.0f, MUSIC_FADE_SECONDS);
    return 0;
}

void PlayExplorationMusic()
{
    SoundUnit* unit = GetSoundUnit();
    if (unit->CurrentMusic != -1) {
        if (unit->CurrentMusic == unit->ThemeSlot) {
            // The new play also replaces a stop still queued for this slot.
            Queue()->AddPlayMusicItem(unit->CurrentMusic, 1.0f, MUSIC_FADE_SECONDS);
            return;
        }
        Queue()->AddStopMusicItem(unit->CurrentMusic, MUSIC_FADE_SECONDS);
    }
    if (unit->ThemeSlot == -1) {
        PlayNextThemeSong();
        return;
    }
    unit->CurrentMusic = unit->ThemeSlot;
    Queue()->AddPlayMusicItem(unit->ThemeSlot, 1.0f, MUSIC_FADE_SECONDS);
}

// CombatIndex moves on even when no slot was free, so it names the song after the one requested.
static void RequestCombatSong(SoundUnit* unit, const SoundMusicName* song)
{
    unit->CombatSlot = Queue()->AddCreateMusicItem(song->Name, -1, 0);
    unit->CombatIndex++;
}

// Each call compares the loaded song with the next one and swaps them if they differ. With songs A
// and B, successive calls load A, B, then A again; a list of one song keeps its slot.
void PrepareCombatSong()
{
    SoundUnit* unit = GetSoundUnit();
    const uint32_t count = unit->CombatList.ElementNum();
    if (count == 0) {
        return;
    }
    if (unit->CombatSlot == -1) {
        if ((uint32_t)unit->CombatIndex >= count) {
            unit->CombatIndex = 0;
        }
        RequestCombatSong(unit, unit->CombatList[(uint32_t)unit->CombatIndex]);
        return;
    }
    const uint32_t index = (uint32_t)unit->CombatIndex < count ? (uint32_t)unit->CombatIndex : 0;
    const SoundMusicName* song = unit->CombatList[index];
    wChar loaded[64];
    loaded[0] = 0;
    GetSoundNameById(unit->CombatSlot, loaded);
    if (unit->CombatSlot >= 0 && unit->CombatSlot < SOUND_SLOT_COUNT && !GetSoundSlot(unit->CombatSlot)->Created) {
        loaded[0] = 0;                         // a slot without a sound has no name
    }
    if (loaded[0] && wcscmp(loaded, song->Name) == 0) {
        return;
    }
    Queue()->AddReleaseMusicItem(unit->CombatSlot);
    unit->CombatIndex = (int32_t)index;
    RequestCombatSong(unit, song);
}

void PlayAmbient(const wChar* name)
{
    SoundUnit* unit = GetSoundUnit();
    const int32_t found = FindSoundByKeyName(name);
    if (found >= 0) {
        if (IsPlayingSound(found)) {
            unit->AmbientActive = 1;
            return;
        }
        // The found slot itself must not be released: a queued release would make the queue drop
        // the play added below.
        if (unit->AmbientMusic != -1 && unit->AmbientMusic != found) {
            Queue()->AddReleaseMusicItem(unit->AmbientMusic);
        }
        unit->AmbientMusic = found;
    } else {
        const int row = GetFieldIdByColumn(SOUND_TABLE, 1, name);
        // An unknown name returns before anything is stopped or released, so the present music
        // plays on.
        if (row < 0) {
            const BaseTable* table = GetBaseTable(SOUND_TABLE);
            LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", table ? table->Name : L"", 1,
                       name ? name : L"");
            return;
        }
        if (unit->AmbientMusic != -1) {
            Queue()->AddReleaseMusicItem(unit->AmbientMusic);
        }
        // A -1 in column 4 leaves looping allowed; other values force a single play.
        const uint8_t forceNoLoop = QueryFieldInt(SOUND_TABLE, row, 4) == -1 ? 0 : 1;
        unit->AmbientMusic = Queue()->AddCreateMusicItem(name, -1, forceNoLoop);
    }
    Queue()->AddPlayMusicItem(unit->AmbientMusic, 1.0f, MUSIC_FADE_SECONDS);
    unit->AmbientActive = 1;
    if (unit->CurrentMusic != -1) {
        Queue()->AddStopMusicItem(unit->CurrentMusic, MUSIC_FADE_SECONDS);
    }
}

// AmbientMusic keeps its slot, so the same track can start again without a load. With an empty
// exploration list nothing resumes, even if a theme song is still loaded.
void StopAmbient(bool resume)
{
    SoundUnit* unit = GetSoundUnit();
    if (unit->AmbientMusic != -1) {
        Queue()->AddStopMusicItem(unit->AmbientMusic, 0.0f);
        unit->AmbientActive = 0;
    }
    if (resume && unit->ExplorationList.ElementNum() != 0) {
        PlayExplorationMusic();
    }
}

void StopCurrentMusic(bool forget)
{
    SoundUnit* unit = GetSoundUnit();
    if (unit->CurrentMusic != -1) {
        Queue()->AddStopMusicItem(unit->CurrentMusic, 0.0f);
    }
    // Without forget, CurrentMusic still names the silenced track, and PlayExplorationMusic
    // restarts it if it is the theme slot.
    if (forget) {
        unit->CurrentMusic = -1;
    }
}

void StopAmbientTrackForLoad()
{
    SoundUnit* unit = GetSoundUnit();
    StopAmbient(false);
    if (unit->AmbientMusic != -1) {
        // This release replaces the stop that StopAmbient has just queued; that call still matters
        // for clearing AmbientActive.
        Queue()->AddReleaseMusicItem(unit->AmbientMusic);
        unit->AmbientMusic = -1;
    }
}

// The current track stays: the load decides on its own whether it stops.
void ReleaseMusicSounds()
{
    SoundUnit* unit = GetSoundUnit();
    int32_t* const slots[3] = { &unit->CombatSlot, &unit->RetiredThemeSlot, &unit->ThemeSlot };
    for (int32_t* slot : slots) {
        // A slot that is also CurrentMusic keeps its index, so a theme song carried over can still
        // be resumed or retired later.
        if (*slot != -1 && *slot != unit->CurrentMusic) {
            Queue()->AddReleaseMusicItem(*slot);
            *slot = -1;
        }
    }
}
