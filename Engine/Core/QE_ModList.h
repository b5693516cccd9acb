#pragma once
// Mods and the mod list. The launcher installs each mod into "Mods" as an archive
// ".zrwma" (a structured-storage compound file) or as a description ".zrwm" beside a
// folder of unpacked files, and records in "Mods\ModList.mdb" which mods the player
// enabled and in which order. At start-up the game reads these and stores the active
// mod list in the engine root; the game itself never writes into "Mods".

#include "QE_Types.h"

#include <cstdint>

const int MOD_TEXT_CAPACITY      = 260;        // wide characters of a mod name or folder
const int MOD_ARCHIVE_PATH_BYTES = 520;        // UTF-16 path at the start of each archive stream

struct ModInfo {
    wChar    Name[MOD_TEXT_CAPACITY];          // the description's "Name:" value
    wChar    Folder[MOD_TEXT_CAPACITY];        // "Mods\<file>" while listing; absolute "<cwd>\Mods\<name>" when active
    uint32_t Active;                           // from the mod list; 0 inactive
    int32_t  Order;                            // from the mod list; position from 1 when active
    uint32_t UpdateTime;                       // carried, unused
    uint64_t SteamID;                          // carried, unused
    uint8_t  Unpacked;                         // found as a description with its folder
    uint8_t  Incompatible;                     // named in "Mods\Incompatible.txt": the lookup skips it
};

// Reads "Mods" and the mod list and stores the active mod list in the engine root.
void BuildActiveModList();

// Reads the name of the mod whose archive or description is at path into record.Name.
// False, with an "Error!" line, when none can be found; the name is then as it was.
bool ReadModName(const wChar* path, ModInfo* record);

// Finds the "Mod:" block in a description's bytes and reads its "Name:" into name
// (MOD_TEXT_CAPACITY characters). False when there is no block or no name.
bool ParseModDescription(const uint8_t* bytes, int64_t count, wChar* name);

// What looking for a description's "Mod:" block found.
enum class ModDescriptionBlock { Found, NoStart, NoEnd, NoMemory };

// The body of a description's block "Mod:\r\n{\r\n" .. "\r\n}\r\n", in 8-bit text when the
// letters TXT stand anywhere in the bytes (any case), else in UTF-16; the end is looked
// for after the whole start marker. On Found, *body is the body as wide text (new[]; the
// caller deletes it with delete[]), else null; requested, when given, gets the number of
// characters the body's buffer asks for.
ModDescriptionBlock ExtractModDescriptionBlock(const uint8_t* bytes, int64_t count, wChar** body,
                                               int64_t* requested = nullptr);

// The word after "Name:" and at least one blank or tab in a block's body, at most 259
// characters, into word (MOD_TEXT_CAPACITY). False when there is no such field or word.
bool ReadModDescriptionName(const wChar* body, wChar* word);

// True when a mod name can safely name a folder under "Mods": not empty, no path
// separator, drive colon, ".." or other character that would leave the folder.
bool IsSafeModName(const wChar* name);

// True when the name (up to its first point, or one part of a path up to its backslash)
// is a Windows device name: CON, PRN, AUX, NUL, COM1..9, LPT1..9, in any case.
bool IsReservedDeviceName(const wChar* name);

