#pragma once
// The launcher's mod manager. A mod reaches the player as an archive "Mods\*.zrwma" (a
// compound file whose every stream is one packed file: a 520-byte UTF-16 path, then the
// file's bytes) and becomes usable once unpacked beside it as a description
// "Mods\<base>.zrwm" with a non-empty folder "Mods\<base>". The manager reads mod names
// from both, unpacks archives and keeps the mod list "Mods\ModList.mdb" that the game
// reads at its start. Every operation answers 0 for success and 1 for failure; failures
// are logged, never shown in a dialog (but a save whose lines failed tells the player).

#include "QE_Types.h"

#include <cstdint>

struct IStorage;
struct tagSTATSTG;

const int TESRIKAN_NAME_BYTES        = 260;    // a mod name: 8-bit, terminator included
const int TESRIKAN_PATH_CHARACTERS   = 260;    // an archive path
const int TESRIKAN_STORED_PATH_BYTES = 520;    // the UTF-16 path at the start of each archive stream
const int TESRIKAN_DESCRIPTION_MIN   = 70;     // a description stream must hold more bytes than this
const int TESRIKAN_UNPACK_PATH_BYTES = 4096;   // destination + stored path, terminator included

struct ModListEntry {
    char     Name[TESRIKAN_NAME_BYTES];        // from the description; ties disk, list file and game
    wChar    ArchivePath[TESRIKAN_PATH_CHARACTERS];   // "Mods\<file>.zrwma", empty without an archive
    uint32_t Active;                           // the game loads the mod; 0 or 1 after sorting
    int32_t  Order;                            // load position from 1 when active, -1 when not
    uint32_t UpdateTime;                       // carried over from the previous list file
    uint64_t SteamID;                          // carried over likewise
    uint8_t  Unpacked;                         // description and non-empty folder present
};

class Tesrikan {
public:
    // Files and archives.
    static int Load_file_memory(const wChar* path, uint8_t** buffer, uint64_t* length);
    static int Get_details_from_file(const uint8_t* buffer, uint64_t length, char* name);
    static int Get_details_from_archive(const wChar* archivePath, char* name);
    static int Unpack_mod(const wChar* archivePath);
    // Writes one stream of an open archive below destination (8-bit, ending in a backslash).
    static int Unpack_file(const tagSTATSTG& element, IStorage* storage, const char* destination);

    // The mod list.
    static int  Load_mods_list();
    static int  Save_mods_list();
    static void Sort_mods_list();
    static void Release_mods_list();

    // True when a stored archive path may be written below the unpack folder: relative,
    // plain ASCII, no "..", "/", ":" or drive, no empty part, no leading backslash.
    static bool IsSafeStoredPath(const wChar* path);

    static ModListEntry* ModList;              // ModCount entries; the panels index it directly
    static int           ModCount;
};
