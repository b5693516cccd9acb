#pragma once
// DLC and mod discovery at start-up: the installed DLC folders with their descriptors
// and the player's DLC list, then the active mods and the incompatibility list. Both
// lists feed the file lookup's override folders.

#include "QE_Types.h"

class QE_EngineGlobalClass;

const int DLC_FOLDER_COUNT = 4;                // folders "DLC\Dlc0" .. "DLC\Dlc3"

namespace DLCAndMoDInit {
int Load_DLCs(QE_EngineGlobalClass* root);     // DLC list, then Load_mods; returns 0
int Load_mods(QE_EngineGlobalClass* root);     // active mod list and incompatible mods; returns 0
}

struct DlcInfo;
class QE_FileIO;

// The readers of the start-up, each of one file: a DLC's descriptor "dlc.zrwd" (UTF-16)
// into its entry, the player's DLC list into the Active values of the root's entries,
// and the installation's list of incompatible mods ("Mods\Incompatible.txt") onto the
// root's active mods. Each takes what it can and passes over the rest.
void ReadDlcDescriptor(DlcInfo* dlc, const wChar* path);
void ReadDlcList(QE_EngineGlobalClass* root, QE_FileIO& file);
namespace DLCAndMoDInit {
void ReadIncompatibleMods(QE_EngineGlobalClass* root, const wChar* path);
}

// Logs "DLCS:" and one line per entry of the DLC list.
void LogDlcList();

// Writes the DLC list (one "DLC:" block per entry) to the path.
void SaveDlcList(const wChar* path);
