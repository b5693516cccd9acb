#pragma once
// The tools panel (editor panel 25): its show step and its per-frame input step, in the
// order the controls are handled in one frame (PanelTools.cpp). Beside them the two tools
// that are the panel's own work: packing a map's height map into its map data file, and
// starting a batch script of the batch script folder.

#include "QE_Types.h"

#include <cstdint>
#include <string>

void ShowToolsPanel();
void UpdateToolsPanel();

// Map packing.
const int      HEIGHT_MAP_SIDE = 1025;
const int64_t  HEIGHT_MAP_BYTES = (int64_t)HEIGHT_MAP_SIDE * HEIGHT_MAP_SIDE * 2;   // 2,101,250
const wChar* const HEIGHT_MAP_FILE = L"HeightMap_1025x1025_16Bit.raw";
const wChar* const MAP_DATA_FILE = L"MapData.mpd";
// The map folder of a path chosen in the dialog: up to, not including, its last backslash
// (the whole path when it has none).
std::wstring MapFolderOfChosenPath(const wChar* path);
// Reads "<folder>\HeightMap_1025x1025_16Bit.raw" (a plain file or a packaged one) and
// writes "<folder>\MapData.mpd": the int32 1, then cell (x, y) = sample (row y, column x)
// for x, y in 0..1023. A missing or short height map, or a failed write, keeps the
// previous map data file and gives false with an "Error!" line.
bool PackHeightMap(const wChar* folder);

// Batch scripts: the combo's entry names a file of the batch script folder
// ("..\BatchScripts" from the working folder). The name is refused (false, "Error!")
// unless it is a plain file name (letters, digits, '_', '-', '.', blanks; no folder, no
// quote, no shell character) ending in .bat or .cmd, and the file exists. The command line
// starts the system's command processor on the quoted full path, and nothing else.
const wChar* const BATCH_SCRIPT_FOLDER = L"..\\BatchScripts";
bool BuildBatchScriptCommand(const wChar* entry, const wChar* folder, std::wstring* scriptPath, std::wstring* commandLine);
// Starts the script and waits until it ends; its exit code in *exitCode.
bool RunBatchScript(const wChar* entry, const wChar* folder, uint32_t* exitCode);
