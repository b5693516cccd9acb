#pragma once
// Structure check of a compound file (structured storage: the format of ".zrwma" mod
// archives) before Windows' own reader sees it. A damaged file can make that reader
// loop for ever (a sector chain or a directory link that leads back to itself) or read
// far past the end, and mod archives are read at start-up.
//
// The layout checked, little-endian throughout:
//   header (the first 512 bytes; a 4096-byte first sector in version 4):
//     signature D0 CF 11 E0 A1 B1 1A E1, major version 3 (512-byte sectors) or 4
//     (4096-byte sectors), byte order FFFE, mini sectors of 64 bytes, mini stream cut-off
//     4096, counts and first sectors of the FAT, directory, mini FAT and DIFAT, and the
//     first 109 FAT sector numbers.
//   DIFAT sectors: further FAT sector numbers, the last entry chaining to the next sector.
//   FAT: one next-sector number per sector; chains end with ENDOFCHAIN.
//   directory: 128-byte entries in a FAT chain; entry 0 is the root, whose stream is the
//     mini stream; siblings form a red-black tree through left and right links, a
//     storage's children hang from its child link.
//   mini FAT: the next-mini-sector numbers of streams smaller than the cut-off, which live
//     in the mini stream.
// Every chain must stay within the file, hold no sector twice and be long enough for
// the size it carries; every directory link must name an entry in use, each entry
// reached once.

#include "QE_Types.h"

#include <cstdint>

class QE_FileIO;

const uint32_t COMPOUND_MAX_REGULAR_SECTOR = 0xFFFFFFFA;
const uint32_t COMPOUND_DIFAT_SECTOR       = 0xFFFFFFFC;
const uint32_t COMPOUND_FAT_SECTOR         = 0xFFFFFFFD;
const uint32_t COMPOUND_END_OF_CHAIN       = 0xFFFFFFFE;
const uint32_t COMPOUND_FREE_SECTOR        = 0xFFFFFFFF;
const uint32_t COMPOUND_NO_STREAM          = 0xFFFFFFFF;
const int      COMPOUND_REASON_CAPACITY    = 160;

// Checks the structure of the open file; on a fault answers false with what was wrong
// in reason (COMPOUND_REASON_CAPACITY characters). The position of the file is lost.
bool CheckCompoundFile(QE_FileIO& file, wChar* reason);

// The same for a file on disk; a fault is logged as
// "Error! Compound file <path> is damaged: <reason>".
bool CheckCompoundFilePath(const wChar* path);
