// The in-game editor's map saving through the level, data map, tree and side-file writers.

#include "QE_IngameEditorSave.h"
#include "Morvane_World.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

const int32_t SAVE_PATH = 256;

// "<folder>\<name>" into path.
void FileInFolder(const wChar* folder, const wChar* name, wChar (&path)[SAVE_PATH])
{
    _snwprintf(path, SAVE_PATH, L"%s\\%s", folder, name);
    path[SAVE_PATH - 1] = 0;
}

} // namespace

/*
================
SaveInGameEditorMap

The level file first, so that a map whose data files fail still keeps its objects; each
later writer runs even when an earlier one failed, as each file stands on its own.
================
*/
bool SaveInGameEditorMap(CMorvane_World* world)
{
    CMorvane_Level* level = world ? world->GetActiveLevel() : nullptr;
    if (!level) {
        LogMessage(L"Error! SaveInGameEditorMap: no active level, nothing saved");
        return false;
    }
    LogMessage(L"SaveInGameEditorMap <%s>", level->File);
    bool ok = SaveLevel(level, level->File) == 0;
    wChar folder[SAVE_PATH];
    GetFolderOfPath(level->File, folder);
    wChar path[SAVE_PATH];
    FileInFolder(folder, L"MapData.mpd", path);
    ok = SaveDataMapFile(GetTerrain(), path) && ok;
    FileInFolder(folder, L"TreesData.trd", path);
    ok = SaveTreesData(&CityTrees, path) && ok;
    ok = SaveForestPlantData() && ok;
    ok = SaveLairsData() && ok;
    if (!ok) {
        LogMessage(L"Error! SaveInGameEditorMap <%s>: a file was not written", level->File);
    }
    return ok;
}

bool SaveInGameEditorWaterMask()
{
    wChar folder[SAVE_PATH];
    GetFolderOfPath(TerrainNames.DataMap, folder);
    wChar path[SAVE_PATH];
    FileInFolder(folder, L"WaterMask.bmp", path);
    return SaveWaterMaskBitmap(GetTerrain(), path);
}
