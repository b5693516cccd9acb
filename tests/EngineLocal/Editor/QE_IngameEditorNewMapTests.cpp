#include "QE_IngameEditorNewMap.h"
#include "Morvane_World.h"
#include "Morvane_ReflectionProbe.h"
#include "Morvane_UniversalField.h"
#include "Morvane_Terrain.h"
#include "QE_Assembly.h"
#include "QE_StaticMeshList.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The map data writer also writes the blend maps, render targets of the device.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"New map test", true), true);

bool FolderExists(const wchar_t* path)
{
    const DWORD a = GetFileAttributesW(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The six files of a level's terrain names, each under its own name in the folder.
void ExpectTerrainFilesIn(const LevelTerrainNames& names, const std::wstring& folder)
{
    const struct {
        const wChar*   Got;
        const wchar_t* Name;
    } rows[] = {
        { names.Terrain, L"Terrain128x128.asb" },
        { names.Water, L"Water2048x2048.asb" },
        { names.DataMap, L"MapData.mpd" },
        { names.MiniMap, L"Minimap.dds" },
        { names.LookupTexture0, L"MaterialBlend_0.dds" },
        { names.LookupTexture1, L"MaterialBlend_1.dds" },
    };
    for (const auto& row : rows) {
        EXPECT_STREQ((folder + row.Name).c_str(), row.Got);
    }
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
    ExpectTerrainFilesIn(names, L"Data\\Maps\\New\\");
    const struct {
        const wchar_t* Got;
        const wchar_t* Want;
    } rows[] = {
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

// A new map made in a folder of its own whose Data\Maps holds only the open map "Old": the
// test runs there, so that the shared data tree gets no new map.
class NewMapFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass;
        }
        DeleteTree(L"NewMapRun");
        MakeFolders(L"NewMapRun\\Data\\Maps\\Old\\Cutscenes");
        ASSERT_TRUE(WriteFileBytes(L"NewMapRun\\Data\\Maps\\Old\\Minimap.dds", "the minimap"));
        ASSERT_TRUE(WriteFileBytes(L"NewMapRun\\Data\\Maps\\Old\\WaterMask.dds", "the water mask"));
        ASSERT_TRUE(WriteFileBytes(L"NewMapRun\\Data\\Maps\\Old\\Cutscenes\\Ford.cut", "a cutscene"));
        ASSERT_TRUE(WriteFileBytes(L"NewMapRun\\Data\\Maps\\Old\\Map.lev", "the old level"));
        ASSERT_TRUE(GetCurrentDirectoryW(MAX_PATH, Home) > 0);
        ASSERT_TRUE(SetCurrentDirectoryW(L"NewMapRun"));
        TerrainNames.Clear();
        wcscpy(TerrainNames.DataMap, L"Data\\Maps\\Old\\MapData.mpd");
        wcscpy(TerrainNames.Terrain, L"Data\\Maps\\Old\\Terrain.asb");
        wcscpy(TerrainNames.Water, L"Data\\Maps\\Old\\Water.asb");
        for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
            GetTerrain()->DataMap[i] = 1092 + (i % 631);
        }
        Level = World.CreateLevel();
        Level->SetGlobal(true);
        Level->Enabled = 1;
        wcscpy(Level->KeyName, L"MAP");
        wcscpy(Level->File, L"Data\\Maps\\Old\\Map.lev");
    }
    void TearDown() override
    {
        SetCurrentDirectoryW(Home);
        TerrainNames.Clear();
        for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
            GetTerrain()->DataMap[i] = 1092;
        }
    }
    void SetWinterScript(int32_t event, const wchar_t* file)
    {
        ActorScript& script = Level->Events[event];
        delete[] script.File;
        script.File = new wChar[ACTOR_SCRIPT_FILE];
        wcscpy(script.File, file);
    }
    wchar_t Home[MAX_PATH] = {};
    CMorvane_World World;
    CMorvane_Level* Level = nullptr;
};

// The open map's files are copied, the map's own files written there, and the written level
// reads back with every map file inside the new folder; the open map stays as it was.
TEST_F(NewMapFiles, TheNewFolderHoldsTheMapAndItsLevelNamesOnlyItsOwnFiles)
{
    ASSERT_TRUE(WriteFileBytes(L"Data\\Maps\\Old\\Winter.sal", "the winter's start"));
    SetWinterScript(LEVEL_ON_START_WINTER, L"Data\\Maps\\Old\\Winter.sal");
    LogCapture log;
    CreateNewMapFromCurrent(&World, L"Made");
    EXPECT_TRUE(log.Contains("Create new map folder. Create folder <Data\\Maps\\Made\\>")) << log.Text();
    const struct {
        const wchar_t* File;
        const char* Bytes;
    } copies[] = {
        { L"Data\\Maps\\Made\\Minimap.dds", "the minimap" },
        { L"Data\\Maps\\Made\\WaterMask.dds", "the water mask" },
        { L"Data\\Maps\\Made\\Cutscenes\\Ford.cut", "a cutscene" },
        { L"Data\\Maps\\Made\\Scripts\\OnStartWinter.sal", "the winter's start" },
    };
    for (const auto& c : copies) {
        EXPECT_EQ(c.Bytes, ReadFileBytes(c.File)) << Narrow(c.File);
    }
    for (const wchar_t* file : { L"Data\\Maps\\Made\\TreesData.trd", L"Data\\Maps\\Made\\FoliageData.fol" }) {
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(file)) << Narrow(file) << " not written";
    }
    EXPECT_EQ("the old level", ReadFileBytes(L"Data\\Maps\\Old\\Map.lev"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"Data\\Maps\\Old\\MapData.mpd"));

    // The terrain's reader gives back the cells written.
    std::vector<int32_t> written(GetTerrain()->DataMap, GetTerrain()->DataMap + TERRAIN_MAP_WORDS);
    std::fill(GetTerrain()->DataMap, GetTerrain()->DataMap + TERRAIN_MAP_WORDS, 0);
    ASSERT_TRUE(GetTerrain()->ReadDataMap(L"Data\\Maps\\Made\\MapData.mpd"));
    EXPECT_TRUE(std::equal(written.begin(), written.end(), GetTerrain()->DataMap));

    // The level's reader finds every map file in the new folder.
    TerrainNames.Clear();
    CMorvane_World again;
    CMorvane_Level* back = again.CreateLevel();
    ASSERT_EQ(0, ReadLevelFile(back, L"Data\\Maps\\Made\\Map.lev"));
    ExpectTerrainFilesIn(TerrainNames, L"Data\\Maps\\Made\\");
    EXPECT_STREQ(L"Data\\Maps\\Made\\Map.lev", Level->File);
    // The winter script is the new folder's copy, in the level and in its file.
    EXPECT_STREQ(L"Data\\Maps\\Made\\Scripts\\OnStartWinter.sal", back->Events[LEVEL_ON_START_WINTER].FileName());
    EXPECT_STREQ(L"Data\\Maps\\Made\\Scripts\\OnStartWinter.sal", Level->Events[LEVEL_ON_START_WINTER].FileName());
    EXPECT_EQ(std::string::npos, ReadFileBytes(L"Data\\Maps\\Made\\Map.lev").find("Data\\Maps\\Old\\"))
        << "the new map's level names a file of the old folder";
}

// A new map of a made map: the made map's winter script, already in its Scripts folder, comes
// with the folder's copy and is in place, not reported as a failed copy, and the level names
// the newest folder's copy.
TEST_F(NewMapFiles, ANewMapOfAMadeMapKeepsItsWinterScriptInItsOwnFolder)
{
    ASSERT_TRUE(WriteFileBytes(L"Data\\Maps\\Old\\Winter.sal", "the winter's start"));
    SetWinterScript(LEVEL_ON_START_WINTER, L"Data\\Maps\\Old\\Winter.sal");
    CreateNewMapFromCurrent(&World, L"Made");
    ASSERT_STREQ(L"Data\\Maps\\Made\\Scripts\\OnStartWinter.sal", Level->Events[LEVEL_ON_START_WINTER].FileName());
    LogCapture log;
    CreateNewMapFromCurrent(&World, L"Again");
    EXPECT_FALSE(log.Contains("OnStartWinter.sal> (it exists")) << log.Text();
    EXPECT_EQ("the winter's start", ReadFileBytes(L"Data\\Maps\\Again\\Scripts\\OnStartWinter.sal"));
    EXPECT_STREQ(L"Data\\Maps\\Again\\Scripts\\OnStartWinter.sal", Level->Events[LEVEL_ON_START_WINTER].FileName());
}

// A source that is missing is reported and the result is a failure; the other files are
// still made.
TEST_F(NewMapFiles, AMissingSourceIsReportedAndTheRestIsMade)
{
    SetWinterScript(LEVEL_ON_END_WINTER, L"Data\\Maps\\Old\\Gone.sal");
    LogCapture log;
    EXPECT_FALSE(CreateNewMapFromCurrent(&World, L"Made"));
    EXPECT_TRUE(log.Contains("Error! New map: the source <Data\\Maps\\Old\\Gone.sal> is missing")) << log.Text();
    EXPECT_TRUE(log.Contains("Error! New map <Data\\Maps\\Made\\>: made, but a file above was not written")) << log.Text();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"Data\\Maps\\Made\\Scripts\\OnEndWinter.sal"));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"Data\\Maps\\Made\\Map.lev"));
    EXPECT_EQ("the minimap", ReadFileBytes(L"Data\\Maps\\Made\\Minimap.dds"));
}

// A second map of the same name leaves the first as it was made.
TEST_F(NewMapFiles, ANameTakenByTheFirstNewMapLeavesItUntouched)
{
    CreateNewMapFromCurrent(&World, L"Made");
    const std::string level = ReadFileBytes(L"Data\\Maps\\Made\\Map.lev");
    ASSERT_FALSE(level.empty());
    ASSERT_TRUE(WriteFileBytes(L"Data\\Maps\\Old\\Minimap.dds", "another minimap"));
    LogCapture log;
    EXPECT_FALSE(CreateNewMapFromCurrent(&World, L"Made"));
    EXPECT_TRUE(log.Contains("Error! Create new map folder. Folder already exist <Data\\Maps\\Made\\>")) << log.Text();
    EXPECT_EQ("the minimap", ReadFileBytes(L"Data\\Maps\\Made\\Minimap.dds"));
    EXPECT_EQ(level, ReadFileBytes(L"Data\\Maps\\Made\\Map.lev"));
}

// A water model whose second mesh names no mesh keeps its material: the material step is
// skipped with a warning, no Water.mtr is made, and the model itself is still written.
TEST_F(NewMapFiles, AWaterWithoutASecondMeshIsWrittenWithItsOwnMaterial)
{
    QE_Assembly water;
    water.Meshes.Add(new QE_AssemblyMesh)->MeshId = -1;
    water.Meshes.Add(new QE_AssemblyMesh)->MeshId = -1;
    GetTerrain()->WaterModel = &water;
    LogCapture log;
    CreateNewMapFromCurrent(&World, L"Made");
    GetTerrain()->WaterModel = nullptr;
    EXPECT_TRUE(log.Contains("Warning! New map: the water model <")) << log.Text();
    EXPECT_TRUE(log.Contains("has no mesh 1, its material is kept (no Water.mtr)")) << log.Text();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"Data\\Maps\\Made\\Water.mtr"));
    EXPECT_NE(std::string::npos, ReadFileBytes(L"Data\\Maps\\Made\\Water2048x2048.asb").find("StaticMesh:"));
}

// A terrain model of one mesh, shown through instance number `instance` of its slot, whose
// material is the open map's Plane128x128.mtr; and a water of two empty elements. The
// assembly keeps the instance's id (instance number and slot), as a loaded model does.
class NewMapTerrainModel : public NewMapFiles {
protected:
    void MakeModels(uint32_t instance, bool emptyFirstElement = false)
    {
        ASSERT_TRUE(WriteFileBytes(L"Data\\Maps\\Old\\Plane128x128.mtr", "the ground's material"));
        Slot = AddMeshSlot();
        ASSERT_GE(Slot, 0);
        Mesh = GetMeshById(Slot);
        ASSERT_TRUE(Mesh);
        Mesh->InUse = 1;
        Mesh->SlotNumber = (uint16_t)Slot;
        uint32_t id = 0xFFFFFFFFu;
        for (uint32_t i = 0; i <= instance; i++) {
            id = AddMeshInstance(Slot);
        }
        ASSERT_EQ(instance, id >> 16);
        wcscpy(Mesh->MaterialFileName, L"Data\\Maps\\Old\\Plane128x128.mtr");
        if (emptyFirstElement) {
            Terrain.Meshes.Add(new QE_AssemblyMesh)->MeshId = -1;
        }
        Terrain.Meshes.Add(new QE_AssemblyMesh)->MeshId = (int32_t)id;
        Water.Meshes.Add(new QE_AssemblyMesh)->MeshId = -1;
        Water.Meshes.Add(new QE_AssemblyMesh)->MeshId = -1;
        GetTerrain()->TerrainModel = &Terrain;
        GetTerrain()->WaterModel = &Water;
        Id = id;
    }
    void TearDown() override
    {
        GetTerrain()->TerrainModel = nullptr;
        GetTerrain()->WaterModel = nullptr;
        if (Id != 0xFFFFFFFFu) {
            ReleaseMeshAndAllInstance(Id);
        }
        NewMapFiles::TearDown();
    }
    QE_Assembly Terrain;
    QE_Assembly Water;
    int32_t Slot = -1;
    uint32_t Id = 0xFFFFFFFFu;
    QE_Mesh* Mesh = nullptr;
};

// Whatever instance of its mesh the terrain model shows, the mesh is found: its material is
// pointed at the new folder's copy, and the written model names that copy.
class NewMapTerrainInstance : public NewMapTerrainModel, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(NewMapTerrainInstance, TheTerrainsMaterialIsRepointedForAnyInstanceOfItsMesh)
{
    MakeModels(GetParam());
    LogCapture log;
    EXPECT_TRUE(CreateNewMapFromCurrent(&World, L"Made")) << log.Text();
    EXPECT_FALSE(log.Contains("GetMeshById")) << log.Text();
    EXPECT_STREQ(L"Data\\Maps\\Made\\Plane128x128.mtr", Mesh->MaterialFileName);
    EXPECT_EQ("the ground's material", ReadFileBytes(L"Data\\Maps\\Made\\Plane128x128.mtr"));
    const std::string model = ReadFileBytes(L"Data\\Maps\\Made\\Terrain128x128.asb");
    EXPECT_NE(std::string::npos, model.find("Data\\Maps\\Made\\Plane128x128.mtr")) << model;
}

INSTANTIATE_TEST_SUITE_P(Instances, NewMapTerrainInstance, ::testing::Values(0u, 1u, 2u));

// The new folder's Plane128x128.mtr is the open map's own whatever the terrain's meshes
// name; a map folder without one takes the material of the first element that shows a mesh
// (the file the meshes are pointed at is made); with neither the new map is reported as made
// with a file missing.
TEST_F(NewMapTerrainModel, TheMaterialIsTheOpenMapsOwnElseThatOfTheElementThatShowsAMesh)
{
    struct Case {
        const char* Name;
        const wchar_t* MeshMaterial;   // null: the model's elements show no mesh
        bool MapHoldsIt;               // the open map's folder holds Plane128x128.mtr
        bool Made;
        const char* Want;              // the new folder's Plane128x128.mtr
    } cases[] = {
        { "the map's own", L"Data\\Maps\\Old\\Plane128x128.mtr", true, true, "the ground's material" },
        { "a mesh naming another file", L"Data\\Ground.mtr", true, true, "the ground's material" },
        { "no mesh", nullptr, true, true, "the ground's material" },
        { "none in the map, the mesh's", L"Data\\Ground.mtr", false, true, "another ground" },
        { "none in the map and no mesh", nullptr, false, false, "" },
    };
    MakeModels(0, true);
    ASSERT_TRUE(WriteFileBytes(L"Data\\Ground.mtr", "another ground"));
    const int32_t id = Terrain.Meshes[1]->MeshId;
    int run = 0;
    for (const Case& c : cases) {
        if (!c.MapHoldsIt) {
            DeleteFileW(L"Data\\Maps\\Old\\Plane128x128.mtr");
        } else {
            ASSERT_TRUE(WriteFileBytes(L"Data\\Maps\\Old\\Plane128x128.mtr", "the ground's material"));
        }
        Terrain.Meshes[1]->MeshId = c.MeshMaterial ? id : -1;
        if (c.MeshMaterial) {
            wcscpy(Mesh->MaterialFileName, c.MeshMaterial);
        }
        wcscpy(TerrainNames.DataMap, L"Data\\Maps\\Old\\MapData.mpd");
        wcscpy(TerrainNames.Terrain, L"Data\\Maps\\Old\\Terrain.asb");
        wcscpy(TerrainNames.Water, L"Data\\Maps\\Old\\Water.asb");
        wcscpy(Level->File, L"Data\\Maps\\Old\\Map.lev");
        wchar_t name[16];
        swprintf(name, 16, L"Made%d", run++);
        wchar_t made[64];
        swprintf(made, 64, L"Data\\Maps\\%ls\\Plane128x128.mtr", name);
        LogCapture log;
        EXPECT_EQ(c.Made, CreateNewMapFromCurrent(&World, name)) << c.Name << "\n" << log.Text();
        EXPECT_EQ(c.Made, !log.Contains("Error!")) << c.Name << "\n" << log.Text();
        EXPECT_EQ(c.Want, ReadFileBytes(made)) << c.Name;
        if (c.MeshMaterial) {
            EXPECT_STREQ(made, Mesh->MaterialFileName) << c.Name;
        } else if (!c.Made) {
            EXPECT_TRUE(log.Contains("Error! New map: the open map has no <Data\\Maps\\Old\\Plane128x128.mtr> and the "
                                     "terrain model no mesh")) << log.Text();
        }
    }
    Terrain.Meshes[1]->MeshId = id;
}

// A new map made from a map made by this panel: the material is already in the new folder
// (the folder's copy brought it, and the mesh points there), so it is not copied onto
// itself, and the second map is reported made with every file in place.
TEST_F(NewMapTerrainModel, ANewMapOfAMadeMapSucceedsWithItsMaterialInPlace)
{
    MakeModels(0);
    ASSERT_TRUE(CreateNewMapFromCurrent(&World, L"First"));
    ASSERT_STREQ(L"Data\\Maps\\First\\Plane128x128.mtr", Mesh->MaterialFileName);
    LogCapture log;
    EXPECT_TRUE(CreateNewMapFromCurrent(&World, L"Second")) << log.Text();
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();
    EXPECT_TRUE(log.Contains("New map <Data\\Maps\\Second\\> made")) << log.Text();
    EXPECT_STREQ(L"Data\\Maps\\Second\\Plane128x128.mtr", Mesh->MaterialFileName);
    for (const wchar_t* file : { L"Data\\Maps\\First\\Plane128x128.mtr", L"Data\\Maps\\Second\\Plane128x128.mtr" }) {
        EXPECT_EQ("the ground's material", ReadFileBytes(file)) << Narrow(file);
    }
    EXPECT_EQ("the minimap", ReadFileBytes(L"Data\\Maps\\Second\\Minimap.dds"));
}

} // namespace
