#include "QE_IngameEditorNewMap.h"
#include "Morvane_World.h"
#include "Morvane_ReflectionProbe.h"
#include "Morvane_UniversalField.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

bool FolderExists(const wchar_t* path)
{
    const DWORD a = GetFileAttributesW(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A map name must stay one folder inside Data\Maps.
TEST(NewMapName, OnlyAPlainFolderNameIsTaken)
{
    struct Case {
        const wchar_t* Name;
        bool Taken;
    } cases[] = {
        { L"Testmap", true },        { L"My map 2", true },   { L"map.v2", true },   { L"", false },
        { L"..", false },            { L"..\\Other", false }, { L"a\\b", false },    { L"a/b", false },
        { L"C:map", false },         { L"map?", false },      { L"m*p", false },     { L"map.", false },
        { L"map ", false },          { L"a..b", false },      { L"<map>", false },   { L"tab\there", false },
        { L"a123456789b123456789c123456789d123456789e123456789f123456789g123", false },
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(c.Taken, CheckNewMapName(c.Name)) << std::wstring(c.Name).size();
        EXPECT_EQ(!c.Taken, log.Contains("Error! New map:")) << log.Text();
    }
}

// A refused name makes no folder, and a map folder that exists is left as it is.
TEST(NewMapName, ARefusedNameOrAnExistingFolderMakesNothing)
{
    for (const wchar_t* name : { L"..\\..\\Escaped", L"Sub\\Map" }) {
        LogCapture log;
        EXPECT_FALSE(CreateNewMapFromCurrent(nullptr, name));
        EXPECT_TRUE(log.Contains("refused")) << log.Text();
    }
    EXPECT_FALSE(FolderExists(L"Data\\Sub"));
    EXPECT_FALSE(FolderExists(L"Data\\Maps\\Sub"));
    EXPECT_FALSE(FolderExists(L"..\\Escaped"));
    ASSERT_TRUE(FolderExists(L"Data\\Maps\\Thornmere"));
    LogCapture log;
    EXPECT_FALSE(CreateNewMapFromCurrent(nullptr, L"Thornmere"));
    EXPECT_TRUE(log.Contains("Error! Create new map folder. Folder already exist <Data\\Maps\\Thornmere\\>")) << log.Text();
    EXPECT_FALSE(log.Contains("Create folder")) << log.Text();
    EXPECT_FALSE(FolderExists(L"Data\\Maps\\Thornmere\\Scripts"));
}

TEST(NewMapPaths, APathInsideTheOldFolderMovesIntoTheNewOne)
{
    struct Case {
        const wchar_t* Path;
        const wchar_t* Want;
        bool Moved;
    } cases[] = {
        { L"Data\\Maps\\Old\\Terrain.asb", L"Data\\Maps\\New\\Terrain.asb", true },
        { L"data\\maps\\old\\Probes", L"Data\\Maps\\New\\Probes", true },
        { L"Data\\Maps\\Old\\Cutscenes\\A.cut", L"Data\\Maps\\New\\Cutscenes\\A.cut", true },
        { L"Data\\Maps\\Older\\Terrain.asb", L"Data\\Maps\\Older\\Terrain.asb", false },
        { L"Data\\Maps\\Old", L"Data\\Maps\\Old", false },
        { L"Data\\Textures\\Terrain\\Grass.dds", L"Data\\Textures\\Terrain\\Grass.dds", false },
        { L"", L"", false },
    };
    for (const Case& c : cases) {
        wchar_t path[256];
        wcscpy(path, c.Path);
        EXPECT_EQ(c.Moved, RepointPathIntoFolder(path, 256, L"Data\\Maps\\Old", L"Data\\Maps\\New\\")) << c.Path;
        EXPECT_STREQ(c.Want, path);
    }
}

// Every map file of the level points into the new folder, its own file too; paths
// elsewhere stay.
TEST(NewMapPaths, TheLevelsMapFilesAndItsOwnFileAreRepointed)
{
    CMorvane_Level level;
    wcscpy(level.File, L"Data\\Maps\\Old\\Map.lev");
    CMVReflectionProbe* probe = level.ReflectionProbes.Add(new CMVReflectionProbe);
    wcscpy(probe->CubemapPath, L"Data\\Maps\\Old\\Probes");
    CMVReflectionProbe* shared = level.ReflectionProbes.Add(new CMVReflectionProbe);
    wcscpy(shared->CubemapPath, L"EditorCache");
    CZQRUniversalField* field = level.UniversalFields.Add(new CZQRUniversalField);
    wcscpy(field->DataFileName, L"Data\\Maps\\Old\\RockField.ufd");
    LevelTerrainNames names;
    wcscpy(names.Terrain, L"Data\\Maps\\Old\\Terrain.asb");
    wcscpy(names.TerrainMask, L"Data\\Maps\\Old\\TerrainMask.asb");
    wcscpy(names.DataMap, L"Data\\Maps\\Old\\MapData.mpd");
    RepointLevelMapFiles(&level, &names, L"Data\\Maps\\Old", L"Data\\Maps\\New\\");
    const struct {
        const wchar_t* Got;
        const wchar_t* Want;
    } rows[] = {
        { names.Terrain, L"Data\\Maps\\New\\Terrain128x128.asb" },
        { names.Water, L"Data\\Maps\\New\\Water2048x2048.asb" },
        { names.DataMap, L"Data\\Maps\\New\\MapData.mpd" },
        { names.MiniMap, L"Data\\Maps\\New\\Minimap.dds" },
        { names.LookupTexture0, L"Data\\Maps\\New\\MaterialBlend_0.dds" },
        { names.LookupTexture1, L"Data\\Maps\\New\\MaterialBlend_1.dds" },
        { names.TerrainMask, L"Data\\Maps\\New\\TerrainMask.asb" },
        { level.File, L"Data\\Maps\\New\\Map.lev" },
        { probe->CubemapPath, L"Data\\Maps\\New\\Probes" },
        { shared->CubemapPath, L"EditorCache" },
        { field->DataFileName, L"Data\\Maps\\New\\RockField.ufd" },
    };
    for (const auto& row : rows) {
        EXPECT_STREQ(row.Want, row.Got);
    }
}

} // namespace
