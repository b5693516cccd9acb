#pragma once
// Services that the game's start-up, main loop and shutdown call, whose own modules
// are still being written. Each entry here is the least the caller needs, with the
// real name; it goes away when its module lands.

#include <cstdint>

namespace DLCAndMoDInit {
void Load_DLCs();                              // DLC folders, then the mods
}
void LoadConfigFile();                         // configuration, texts, field database
int  CheckGraphiscAdapter();                   // 0 when the adapter is usable
void LoadGameProfile();
void SaveGameProfile();
void LogDlcList();                             // "DLCS:" and one line per DLC entry

bool IsMeshLoadQueueEmpty();
bool IsTextureManagerBusy();
void LoadGuiStartupPanels();                   // GUI effect shaders, cursor, loading and movie panels
void PutRandomLoadingHint();
void ReleaseFieldDatabase();
void ClearTextTables();
