// Mutation harness over the engine's file readers: each reader of the table below gets a
// sound file of its format and then many damaged copies of it (bit flips, cuts, counts
// and sizes inflated at any byte, removed terminators, spliced and removed bytes). For
// every input the reader must come back within the watchdog's time and either refuse
// the input, with its "Error!" line and its target left as it was (or in the state the
// reader promises for a refused file), or read it as a valid file, which each reader
// defines: most write what they read back and read it again, byte for byte.
//
// Inputs per reader: as many as fit in the reader's time box in the normal run; the
// environment setting TESSARY_MUTATIONS or the argument --mutations=N sets a count for long
// runs, --mutation-start=N the first input's number, and --gtest_filter picks readers.
// Each reader prints its figures: inputs refused and read.
//
// A new reader is one row of the table (and, where it needs them, its seed and target
// helpers) and one TEST_F line that runs it. The damage, the watchdog and the run of a
// row are shared (Support/MutationHarness.h): the launcher's mod archives, which this
// program does not link, have their rows in Launcher/TesrikanMutationTests.cpp.
#include "Morvane_CityPlazas.h"
#include "Morvane_FenceTemplates.h"
#include "Morvane_Tornado.h"
#include "Morvane_TradingList.h"
#include <gtest/gtest.h>
#include "QE_Animation.h"
#include "QE_Assembly.h"
#include "EffectRecordFixtures.h"
#include "QE_BaseTable.h"
#include "QE_ColorCorrectionFile.h"
#include "QE_PostEffect.h"
#include "QE_TextList.h"
#include "QE_GUI_Panel.h"
#include "QE_CompoundFile.h"
#include "QE_FileIO.h"
#include "QE_FilePackage.h"
#include "QE_Graph.h"
#include "QE_LightEmitter.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "QE_SafeFileData.h"
#include "QE_String.h"
#include "QE_WaveFile.h"
#include "QE_Sound.h"
#include "QE_ScriptSystem.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_WorldActors.h"
#include "QDL2_SaveGame.h"
#include "Dunmarrow3GameRelease.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BridgeTemplates.h"
#include "Morvane_Bridges.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QDL2_BuildingsSave.h"
#include "QDL2_TutorialHints.h"
#include "Morvane_Foliage.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_UniversalField.h"
#include "QE_TokenReader.h"
#include "QE_Options.h"
#include "QE_Input.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Terrain.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_World.h"
#include "Morvane_Path.h"
#include "Morvane_Sun.h"
#include "QE_Ambient.h"
#include "QE_AmbientWriter.h"
#include "QE_EnvironmentCloudList.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "MutationHarness.h"
#include "Morvane_GameplayRules.h"
#include "TerrainFixtures.h"
#include "TextureKit.h"
#include "QE_TextureList.h"
#include "PackageWriter.h"
#include "TestDevice.h"
#include "QE_RenderDevice.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <windows.h>
#include <objbase.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <cwctype>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Mutation harness", true), 0);

// Memory whose end touches a page that may not be read.
class GuardedBlock {
public:
    explicit GuardedBlock(const std::string& bytes)
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        const size_t page = info.dwPageSize;
        const size_t body = (bytes.size() + page - 1) / page * page;
        Base = (uint8_t*)VirtualAlloc(nullptr, body + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        DWORD old = 0;
        VirtualProtect(Base + body, page, PAGE_NOACCESS, &old);
        Data = Base + body - bytes.size();
        memcpy(Data, bytes.data(), bytes.size());
        Size = bytes.size();
    }
    ~GuardedBlock() { VirtualFree(Base, 0, MEM_RELEASE); }
    uint8_t* Data;
    size_t   Size;

private:
    uint8_t* Base;
};

// One reader of the table: see MutationReader in MutationHarness.h.
const std::vector<MutationReader>& Readers();

// Runs the reader of the table with that name.
void RunReader(const char* name)
{
    const MutationReader* found = nullptr;
    for (const MutationReader& r : Readers()) {
        if (strcmp(r.Name, name) == 0) {
            found = &r;
        }
    }
    ASSERT_NE(nullptr, found) << name << " is not in the table";
    RunMutationReader(*found);
}

// The readers that take a path read a scratch file.
bool WriteInput(const wchar_t* path, const std::string& bytes)
{
    return WriteFileBytes(path, bytes);
}



class MutationHarness : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        MakeFolders(L"Mutations");
        MakeFolders(L"Saves");
    }
};

void ClearLoadedGame()
{
    ReleaseGameObjects();                      // as the game before a load: the world's blocks append to their lists
    SavedGameValues& s = GameGlobal.Saved;
    GameGlobal.Player.UnlockedSeeds.DeleteAllPointers();
    GameGlobal.Player.UnlockedSeedlings.DeleteAllPointers();
    GameGlobal.Player.UnlockedCattle.DeleteAllPointers();
    s.TutorialHints.States.DeleteAllPointers();
    ResetOfferedLevels(&GameGlobal.SocialPolicies);
    GameGlobal.Player.UnlockedPolicies.DeleteAllPointers();
    GameGlobal.AnnualLog.DeleteAllPointers();
    GameGlobal.Notifications.Notices.DeleteAllPointers();
    ClearAdoptedPolicies(&GameGlobal.SocialPolicies);
    GameGlobal.Carriages.ReleaseAllCarriages();
    ReleaseCityPlazas(GetCityPlazas());
    s.ScriptInts.DeleteAllPointers();
    s.ScriptFloats.DeleteAllPointers();
    s.ScriptBools.DeleteAllPointers();
    s.ScriptFloat3s.DeleteAllPointers();
    GameGlobal.Lairs.DeleteAllPointers();      // the lairs only point at the list's animals
    GameGlobal.WildAnimals.Release();
    GameGlobal.Player.Weather.Timeline.DeleteAllPointers();
    GetFoliage()->ReleaseFoliage();            // a new map's foliage, as the game loads it before the save
}

// The side files are read onto the chunk grid, into lists of the test's own.
class TerrainSideFileLists {
public:
    TerrainSideFileLists()
    {
        BuildChunkGrid(GetTerrain());
        FormatString(TerrainNames.DataMap, TERRAIN_NAME, L"Mutations\\MapData.mpd");
        NatureLists.Lairs = &Lairs;
        NatureLists.ForestPlants = &Plants;
        NatureLists.ForestPlantSpots = &Spots;
        WildAnimalRegistry = &Animals;
    }
    ~TerrainSideFileLists()
    {
        GetTerrain()->ReleaseChunks();
        Lairs.DeleteAllPointers();
        Animals.Release();
        NatureLists.Lairs = &GameGlobal.Lairs;
        NatureLists.ForestPlants = &GameGlobal.ForestPlants;
        NatureLists.ForestPlantSpots = &GameGlobal.ForestPlantSpots;
        WildAnimalRegistry = &GameGlobal.WildAnimals;
        TerrainNames.Clear();
    }
    void Clear()
    {
        GetTerrain()->ReleaseChunks();
        BuildChunkGrid(GetTerrain());
        Lairs.DeleteAllPointers();
        Animals.Release();
        Plants.DeleteAllPointers();
        Spots.DeleteAllPointers();
    }
    CContainer<CMVOrvaneLair>        Lairs{ 8, 8 };
    CContainer<CMVOrvaneForestPlant> Plants{ 8, 8 };
    CContainer<ForestPlantSpot>      Spots{ 8, 8 };
    CWildAnimalList                  Animals;
};

// ---------------------------------------------------------------------------------
// The readers' targets and seeds

std::string MakeSaveSeed()
{
    SavedGameValues& s = GameGlobal.Saved;
    copywchar(L"Greenvale", GameGlobal.StartSettings.LoadMapKey);
    copywchar(L"Brackenford", s.TownName);
    for (int32_t crop : { 3, 20 }) {
        *GameGlobal.Player.UnlockedSeeds.AddNew() = crop;
    }
    copywchar(L"Goat", GameGlobal.Player.UnlockedCattle.AddNew()->Text);
    GameGlobal.AnnualLog.AddNew()->Year = 1;
    GameGlobal.Notifications.Notices.AddNew()->Id = 2;
    SocialPolicyManager& policies = GameGlobal.SocialPolicies;
    if (policies.Policies.ElementNum() == 0) {
        LoadSocialPoliciesFromFile(&policies);
    }
    if (policies.OfferedLevels.ElementNum() == 0 && policies.Policies.ElementNum() > 0) {
        policies.OfferedLevels.Add(policies.Policies[0]->Levels[0]);
    }
    if (policies.Policies.ElementNum() > 0) {
        AdoptPolicyLevel(&policies, policies.Policies[0]->Levels[0], 3);
    }
    copywchar(L"POL_Tithe", GameGlobal.Player.UnlockedPolicies.AddNew()->Text);
    // A carriage whose field is not in the town: read with the save, then cleaned up.
    GameGlobal.Carriages.AddCarriage(qeFloat3(3, 0, 4), qeFloat3(0, 0, 0))->ActorId = 9;
    *s.TutorialHints.States.AddNew() = 1;
    if (GameGlobal.PlazaTemplates.ElementNum() == 0) {
        GameGlobal.PlazaTemplates.AddNew();
    }
    InitCityPlazas();
    AddCityPlazaTiles(GetCityPlazas(), qeFloat2(-70, -70), qeFloat2(-67, -67), 0);
    copywchar(L"$Gold", s.ScriptInts.AddNew()->Name);
    copywchar(L"$Flag", s.ScriptBools.AddNew()->Name);
    CMVOrvaneWildAnimal* animal = GameGlobal.WildAnimals.AddNew();
    animal->AnimalKind = 2;
    CMVOrvaneLair* lair = GameGlobal.Lairs.Add(new CMVOrvaneLair);
    CreateCityLair(lair, 2, qeFloat3(12, 0, -40), qeFloat3(0, 0.5f, 0));
    lair->Waypoints.Add(new RecordPoint{ qeFloat3(20, 0, -35) });
    BindWildAnimalToLair(animal, lair);
    WeatherTimelineEntry* entry = GameGlobal.Player.Weather.Timeline.AddNew();
    copywchar(L"Sunny", entry->Ambient);
    const bool saved = GameGlobal.SaveGameToFile(L"Saves\\Seed.zrs");
    ClearLoadedGame();
    return saved ? ReadFileBytes(L"Saves\\Seed.zrs") : "";
}

// What a load appends to, counted: a refused load leaves all of it as it was. (The
// header's plain values, the town's name among them, are set again when the next game
// starts.)
std::string GameState()
{
    const SavedGameValues& s = GameGlobal.Saved;
    return Counts({ GameGlobal.WildAnimals.ElementNum(), GameGlobal.Lairs.ElementNum(), GameGlobal.Player.UnlockedSeeds.ElementNum(),
                    GameGlobal.Player.UnlockedSeedlings.ElementNum(), (size_t)s.TutorialHints.States.ElementNum(),
                    GameGlobal.Player.UnlockedCattle.ElementNum(),
                    GameGlobal.SocialPolicies.OfferedLevels.ElementNum(), GameGlobal.Player.UnlockedPolicies.ElementNum(),
                    GameGlobal.AnnualLog.ElementNum(), GameGlobal.Notifications.Notices.ElementNum(),
                    GameGlobal.SocialPolicies.AdoptedPolicies.ElementNum(), GameGlobal.Carriages.Carriages.ElementNum(),
                    (size_t)GetCityPlazas()->Tiles.ElementNum(), s.ScriptInts.ElementNum(), s.ScriptFloats.ElementNum(),
                    s.ScriptBools.ElementNum(), s.ScriptFloat3s.ElementNum(),
                    GameGlobal.Player.Weather.Timeline.ElementNum(), GameGlobal.Bridges.ElementNum() });
}

// A read save is a game that saves again and comes back the same, byte for byte.
::testing::AssertionResult SavesAgainTheSame()
{
    if (!GameGlobal.SaveGameToFile(L"Saves\\Again.zrs")) {
        return ::testing::AssertionFailure() << "the game it gave cannot be saved";
    }
    const std::string again = ReadFileBytes(L"Saves\\Again.zrs");
    ClearLoadedGame();
    if (!GameGlobal.LoadGameFromFile(L"Saves\\Again.zrs")) {
        return ::testing::AssertionFailure() << "its own save is refused";
    }
    if (!GameGlobal.SaveGameToFile(L"Saves\\Again2.zrs")) {
        return ::testing::AssertionFailure() << "the second save failed";
    }
    return Same(again, ReadFileBytes(L"Saves\\Again2.zrs"), "its two saves");
}

QE_SafeFileData HeaderList;

::testing::AssertionResult OneTerminatedHeader()
{
    if (HeaderList.saveGameData.ElementNum() != 1) {
        return ::testing::AssertionFailure() << HeaderList.saveGameData.ElementNum() << " entries for one file";
    }
    const SaveHeaderInfo* info = HeaderList.saveGameData[0];
    if (wcsnlen(info->TownName, 64) >= 64 || wcsnlen(info->Name, 100) >= 100 || wcsnlen(info->PicturePath, 260) >= 260) {
        return ::testing::AssertionFailure() << "a text of the entry has no terminator";
    }
    return ::testing::AssertionSuccess();
}

std::unique_ptr<QE_FilePackage> Package;

int64_t PackagedBytes(const QE_FilePackage::Folder* folder)
{
    int64_t total = 0;
    for (uint32_t i = 0; i < folder->Files.ElementNum(); i++) {
        total += folder->Files[i]->Size;
    }
    for (uint32_t i = 0; i < folder->SubFolders.ElementNum(); i++) {
        total += PackagedBytes(folder->SubFolders[i]);
    }
    return total;
}

std::string PackageSeed()
{
    PackageFolderSpec root;
    root.Name = L"<|Null|>";
    root.Files.push_back(PackageTextFile(L"Table.txt", L"Key: value\nOther: 2\n"));
    root.Files.push_back(PackageBinaryFile(L"Raw.txt", { 1, 2, 3, 4, 5 }));
    PackageFolderSpec sub;
    sub.Name = L"Models";
    sub.Files.push_back(PackageTextFile(L"Note.txt", L"a note"));
    root.Folders.push_back(sub);
    const std::vector<uint8_t> built = BuildPackage(L".txt", { root });
    return std::string(built.begin(), built.end());
}

std::unique_ptr<CGraph> Curve;

std::string CurveSeed()
{
    std::string seed;
    auto put = [&seed](const void* p, size_t n) { seed.append((const char*)p, n); };
    const int32_t head[3] = { 1, 2, 3 };
    const float blend = 0.5f;
    const uint8_t flag = 7;
    const int32_t count = 3;
    put(head, 12);
    put(&blend, 4);
    put(&flag, 1);
    put(&count, 4);
    for (int i = 0; i < count; i++) {
        const float point[2] = { (float)i, (float)(i * i) };
        put(point, 8);
    }
    return seed;
}

std::unique_ptr<QE_Mesh> Mesh;

// A legacy mesh file of version 105: one material with one texture, three vertices of
// position only, one triangle in one subset.
std::string LegacyMeshSeed()
{
    std::string b("bin105");
    auto u16 = [&b](uint16_t v) { b.append((const char*)&v, 2); };
    auto i32 = [&b](int32_t v) { b.append((const char*)&v, 4); };
    auto f32 = [&b](float v) { b.append((const char*)&v, 4); };
    auto str = [&](const std::wstring& text) {
        u16((uint16_t)text.size());
        b.append((const char*)text.data(), text.size() * 2);
    };
    u16(1);                                    // one material
    b.append(228, '\0');
    u16(5);                                    // its shader code
    u16(0);
    str(L"");
    u16(1);                                    // one texture
    str(L"Data\\Models\\Signpost\\SignpostWood.dds");
    for (float v : { 0.0f, 1.0f, 0.0f, 1.0f, 2.0f, 2.0f, 0.2f, 0.0f }) {
        f32(v);
    }
    i32(0);
    i32(3);                                    // shader slot and texture type
    i32(8);
    u16(1);                                    // one frame
    u16(0);                                    // vertex format code: position
    i32(3);
    for (int k = 0; k < 9; k++) {
        f32((float)k);
    }
    for (int32_t v : { 3, 0, 1, 2, 0, 0, 3 }) { // indices, the unused word, the subset's range
        i32(v);
    }
    return b;
}

std::string MeshState()
{
    return Mesh ? Counts({ Mesh->MeshInstances.ElementNum(), Mesh->MeshMaterials.ElementNum(), (size_t)Mesh->SubsetsNo,
                           Mesh->MeshSubset.ElementNum() })
                : "";
}

std::unique_ptr<AnimationSet> Clips;

std::string ClipState()
{
    std::string state = Counts({ (size_t)Clips->Bones.Size, Clips->Clips.ElementNum() });
    for (uint32_t i = 0; i < Clips->Clips.ElementNum(); i++) {
        state += Counts({ Clips->Clips[i]->Tracks.ElementNum() });
    }
    return state;
}

size_t LineCount(const std::string& bytes)
{
    size_t lines = 1;
    for (char c : bytes) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

// White-space separated words of a text. A character that is no text (a zero, and in UTF-16
// text with its mark also U+FFFF) parts words as white space does for the file reader.
size_t WordCount(const std::string& text)
{
    size_t words = 0;
    bool inWord = false;
    auto step = [&](unsigned unit) {
        const bool space = unit == 0 || unit == 0xFFFF || (unit < 128 ? isspace((int)unit) != 0 : iswspace((wint_t)unit) != 0);
        words += (!space && !inWord) ? 1 : 0;
        inWord = !space;
    };
    if (text.size() >= 2 && (unsigned char)text[0] == 0xFF && (unsigned char)text[1] == 0xFE) {
        for (size_t i = 2; i + 1 < text.size(); i += 2) {
            step((unsigned char)text[i] | ((unsigned)(unsigned char)text[i + 1] << 8));
        }
    } else {
        for (char c : text) {
            step((unsigned char)c < 128 ? (unsigned char)c : 128u);   // an 8-bit letter is never white space here
        }
    }
    return words;
}

std::unique_ptr<CTextList> Texts;
std::unique_ptr<CGuiPanel> Panel;
std::unique_ptr<CScriptSystem> Script;
std::unique_ptr<CProductionBuildingTemplate> BuildingTemplate;
std::unique_ptr<CContainer<BridgeTemplate>>  Bridges;

// Every entry a building template holds, in all its lists.
size_t TemplateEntries(const CProductionBuildingTemplate& t)
{
    size_t n = t.BuildCostFlatFee.ElementNum() + t.BuildCostPerTile.ElementNum() + t.Requirements.ElementNum() +
               t.SocialIssues.ElementNum() + t.BuildingCutScenes.ElementNum() + t.ChangeIntoCost.ElementNum() +
               t.BuildPositions.ElementNum() + t.SceneryAnimals.ElementNum();
    for (uint32_t i = 0; i < t.BuildingStages.ElementNum(); i++) {
        const TemplateBuildingStage* stage = t.BuildingStages[i];
        n += 1 + stage->Stages.ElementNum();
        for (uint32_t k = 0; k < stage->Stages.ElementNum(); k++) {
            n += stage->Stages[k]->Models.ElementNum() + stage->Stages[k]->AfterBurnModels.ElementNum() +
                 stage->Stages[k]->FireModels.ElementNum();
        }
    }
    for (uint32_t i = 0; i < t.ProductionLines.ElementNum(); i++) {
        const TemplateProductionLine* line = t.ProductionLines[i];
        n += 1 + line->UpkeepFlatFee.ElementNum() + line->UpkeepPerTile.ElementNum() + line->UpkeepPerWorker.ElementNum() +
             line->ProductionFlatFee.ElementNum() + line->ProductionPerTile.ElementNum() + line->ProductionPerWorker.ElementNum();
    }
    for (uint32_t i = 0; i < t.Upgrades.ElementNum(); i++) {
        n += 1 + t.Upgrades[i]->Levels.ElementNum();
        for (uint32_t k = 0; k < t.Upgrades[i]->Levels.ElementNum(); k++) {
            const TemplateUpgradeLevel* level = t.Upgrades[i]->Levels[k];
            n += level->CostFlatFee.ElementNum() + level->CostPerTile.ElementNum() + level->Bonuses.ElementNum();
        }
    }
    return n;
}

size_t PanelControls()
{
    return Panel->Button.ElementNum() + Panel->Label.ElementNum() + Panel->CheckBox.ElementNum() +
           Panel->EditBox.ElementNum() + Panel->ProgressBar.ElementNum() + Panel->ScrollBar.ElementNum() +
           Panel->SpriteHolder.ElementNum();
}

// A table's add-on file (a DLC or mod folder's copy of a table file) over the shipped
// achievements table: one row of a key the table has, with new values, and one of a new key.
const char* const ADD_ON_SEED = "Achievements 11\r\n"
                                "Row\tApiName\tName\tDescription\tUnused4\tUnused5\tUnused6\tUnused7\tUnused8\tStatistic\t"
                                "Threshold\r\n"
                                "0\tMilestone00\tACH_MILESTONE00\tACH_DESC_MILESTONE00\t-\t-\t-\t-\t-\t4\t25\r\n"
                                "0\tHarvestFromAddOn\tACH_HARVEST\tACH_DESC_HARVEST\t-\t-\t-\t-\t-\t7\t300\r\n";
int32_t AddOnTableRows = 0;                    // the table's rows before the add-on
size_t  AddOnTableFields = 0;                  // and the fields of its widest row

void AddOnReset()
{
    ReleaseBase();
    LoadBase(L"Data\\Base\\Achievements.mvds");
    AddOnTableRows = GetBaseRowCount(0);
    AddOnTableFields = 0;
    for (int32_t r = 0; r < AddOnTableRows; r++) {
        AddOnTableFields = std::max(AddOnTableFields, (size_t)GetBaseTable(0)->Rows[(uint32_t)r]->Fields.ElementNum());
    }
}

// After an add-on, read or refused: a new row takes at least three of the file's words and
// a field no more than one, every row keeps its number and key, and the lookup by key
// finds each row's key at that row or at an earlier one of the same key (the lookup does
// not outlive the rows it was made of).
::testing::AssertionResult AddOnMerged(const std::string& bytes)
{
    const BaseTable* table = GetBaseTable(0);
    const int32_t rows = GetBaseRowCount(0);
    if ((size_t)rows > (size_t)AddOnTableRows + WordCount(bytes) / 3) {
        return ::testing::AssertionFailure() << rows << " rows from " << AddOnTableRows << " and " << WordCount(bytes)
                                             << " words";
    }
    for (int32_t r = 0; r < rows; r++) {
        const size_t fields = table->Rows[(uint32_t)r]->Fields.ElementNum();
        if (fields < 2 || fields > std::max(AddOnTableFields, WordCount(bytes))) {
            return ::testing::AssertionFailure() << "row " << r << " has " << fields << " fields";
        }
        const int32_t found = GetFieldIdByColumn(0, 1, GetFieldString(0, 1, r));
        if (found < 0 || found > r || wcscmp(GetFieldString(0, 1, found), GetFieldString(0, 1, r)) != 0) {
            return ::testing::AssertionFailure() << "the key of row " << r << " is found at row " << found;
        }
    }
    return ::testing::AssertionSuccess();
}

std::string LastAddOnInput;

// A style sheet: a panel's keys, a prototype button and label, and two classes.
const char* const STYLE_SHEET_SEED = "Size: 10 10\nKeyName: Ignored\n"
                                     "Button: { KeyName: BTN_Proto Position: 1 1 Size: 40 12 }\n"
                                     "Label: { KeyName: LAB_Proto Position: 2 3 Text: TXT_NONE }\n"
                                     "Class: CLS_Big { Size: 200 50 }\nClass: CLS_Small { Size: 20 5 }\n";
std::unique_ptr<CGuiStyle> Style;
std::string LastStyleInput;

size_t StyleEntries()
{
    return Style->Button.ElementNum() + Style->Label.ElementNum() + Style->CheckBox.ElementNum() +
           Style->EditBox.ElementNum() + Style->ProgressBar.ElementNum() + Style->ScrollBar.ElementNum() +
           Style->SpriteHolder.ElementNum() + Style->ClassObject.ElementNum();
}

// A read style sheet is named by its path; a refused one has no name, so that a later panel
// reads it again. Either holds no more prototypes than the file has lines.
::testing::AssertionResult StyleSheetIsSound(const std::string& bytes, bool read)
{
    const size_t entries = StyleEntries();
    const bool named = wcscmp(Style->StyleName, L"Mutations\\Style.pan") == 0;
    Style->ReleaseControls();
    if (named != read) {
        return ::testing::AssertionFailure() << (read ? "read without its name" : "refused with its name");
    }
    return entries <= LineCount(bytes) ? ::testing::AssertionSuccess()
                                       : ::testing::AssertionFailure() << entries << " prototypes from " << LineCount(bytes)
                                                                       << " lines";
}

// A panel that takes a style sheet and imports another panel twice at two offsets; the
// imported panel and the sheet are the shipped loading screen and the style seed.
const char* const IMPORTING_PANEL_SEED = "KeyName: PNL_Importing\n"
                                         "PanelStyleSheet: Mutations\\ImportStyle.pan\n"
                                         "ImportPanel: Mutations\\Imported.pan 10 20\n"
                                         "ImportPanel: Mutations\\Imported.pan -30 40\n"
                                         "Label: { KeyName: LAB_Own Position: 1 1 Text: TXT_NONE }\n";
size_t ImportedControls = 0;                   // the controls of the imported panel alone
std::string LastImportingInput;

std::string ImportingPanelSeed()
{
    if (!WriteInput(L"Mutations\\Imported.pan", ReadFileBytes(L"Data\\Panels\\MISC_LoadingNew.pan")) ||
        !WriteInput(L"Mutations\\ImportStyle.pan", STYLE_SHEET_SEED)) {
        return std::string();
    }
    auto alone = std::make_unique<CGuiPanel>();
    if (alone->Load(L"Mutations\\Imported.pan") != 0) {
        return std::string();
    }
    std::swap(alone, Panel);
    ImportedControls = PanelControls();
    std::swap(alone, Panel);
    alone->ReleaseControls();
    return IMPORTING_PANEL_SEED;
}

// Each import brings at most the imported panel's controls; the panel's own lines at most
// one each.
::testing::AssertionResult ImportingPanelIsSound(const std::string& bytes)
{
    size_t imports = 0;
    for (size_t at = bytes.find("ImportPanel:"); at != std::string::npos; at = bytes.find("ImportPanel:", at + 1)) {
        imports++;
    }
    const size_t controls = PanelControls();
    Panel->ReleaseControls();
    const size_t bound = LineCount(bytes) + imports * ImportedControls;
    return controls <= bound ? ::testing::AssertionSuccess()
                             : ::testing::AssertionFailure() << controls << " controls from " << LineCount(bytes)
                                                             << " lines and " << imports << " imports";
}

void ResetImportingPanel()
{
    Panel.reset();
    ReleaseGuiStyles();
    Panel = std::make_unique<CGuiPanel>();
}

// A DDS texture written by ImageMagick (convert -size 8x8 gradient:"#ff000080-#0000ffff"
// -define dds:compression=none -define dds:mipmaps=3): 32-bit texels of every alpha from
// 128 to 255 and four levels.
const unsigned char IMAGEMAGICK_DDS_SEED[] = {
  0x44, 0x44, 0x53, 0x20, 0x7c, 0x00, 0x00, 0x00, 0x0f, 0x10, 0x02, 0x00,
  0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x49, 0x4d, 0x41, 0x47,
  0x45, 0x4d, 0x41, 0x47, 0x49, 0x43, 0x4b, 0x00, 0x00, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00,
  0x00, 0xff, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff,
  0x08, 0x10, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x80,
  0x00, 0x00, 0xff, 0x80, 0x00, 0x00, 0xff, 0x80, 0x00, 0x00, 0xff, 0x80,
  0x00, 0x00, 0xff, 0x80, 0x00, 0x00, 0xff, 0x80, 0x00, 0x00, 0xff, 0x80,
  0x00, 0x00, 0xff, 0x80, 0x40, 0x00, 0xbf, 0x92, 0x40, 0x00, 0xbf, 0x92,
  0x40, 0x00, 0xbf, 0x92, 0x40, 0x00, 0xbf, 0x92, 0x40, 0x00, 0xbf, 0x92,
  0x40, 0x00, 0xbf, 0x92, 0x40, 0x00, 0xbf, 0x92, 0x40, 0x00, 0xbf, 0x92,
  0x71, 0x00, 0x8e, 0xa4, 0x71, 0x00, 0x8e, 0xa4, 0x71, 0x00, 0x8e, 0xa4,
  0x71, 0x00, 0x8e, 0xa4, 0x71, 0x00, 0x8e, 0xa4, 0x71, 0x00, 0x8e, 0xa4,
  0x71, 0x00, 0x8e, 0xa4, 0x71, 0x00, 0x8e, 0xa4, 0x99, 0x00, 0x66, 0xb6,
  0x99, 0x00, 0x66, 0xb6, 0x99, 0x00, 0x66, 0xb6, 0x99, 0x00, 0x66, 0xb6,
  0x99, 0x00, 0x66, 0xb6, 0x99, 0x00, 0x66, 0xb6, 0x99, 0x00, 0x66, 0xb6,
  0x99, 0x00, 0x66, 0xb6, 0xb9, 0x00, 0x46, 0xc9, 0xb9, 0x00, 0x46, 0xc9,
  0xb9, 0x00, 0x46, 0xc9, 0xb9, 0x00, 0x46, 0xc9, 0xb9, 0x00, 0x46, 0xc9,
  0xb9, 0x00, 0x46, 0xc9, 0xb9, 0x00, 0x46, 0xc9, 0xb9, 0x00, 0x46, 0xc9,
  0xd4, 0x00, 0x2b, 0xdb, 0xd4, 0x00, 0x2b, 0xdb, 0xd4, 0x00, 0x2b, 0xdb,
  0xd4, 0x00, 0x2b, 0xdb, 0xd4, 0x00, 0x2b, 0xdb, 0xd4, 0x00, 0x2b, 0xdb,
  0xd4, 0x00, 0x2b, 0xdb, 0xd4, 0x00, 0x2b, 0xdb, 0xeb, 0x00, 0x14, 0xed,
  0xeb, 0x00, 0x14, 0xed, 0xeb, 0x00, 0x14, 0xed, 0xeb, 0x00, 0x14, 0xed,
  0xeb, 0x00, 0x14, 0xed, 0xeb, 0x00, 0x14, 0xed, 0xeb, 0x00, 0x14, 0xed,
  0xeb, 0x00, 0x14, 0xed, 0xff, 0x00, 0x00, 0xff, 0xff, 0x00, 0x00, 0xff,
  0xff, 0x00, 0x00, 0xff, 0xff, 0x00, 0x00, 0xff, 0xff, 0x00, 0x00, 0xff,
  0xff, 0x00, 0x00, 0xff, 0xff, 0x00, 0x00, 0xff, 0xff, 0x00, 0x00, 0xff,
  0x2f, 0x00, 0xd0, 0x8d, 0x2f, 0x00, 0xd0, 0x8d, 0x2f, 0x00, 0xd0, 0x8d,
  0x2f, 0x00, 0xd0, 0x8d, 0x86, 0x00, 0x79, 0xad, 0x86, 0x00, 0x79, 0xad,
  0x86, 0x00, 0x79, 0xad, 0x86, 0x00, 0x79, 0xad, 0xc7, 0x00, 0x38, 0xd2,
  0xc7, 0x00, 0x38, 0xd2, 0xc7, 0x00, 0x38, 0xd2, 0xc7, 0x00, 0x38, 0xd2,
  0xf1, 0x00, 0x0e, 0xf2, 0xf1, 0x00, 0x0e, 0xf2, 0xf1, 0x00, 0x0e, 0xf2,
  0xf1, 0x00, 0x0e, 0xf2, 0x6c, 0x00, 0x93, 0xa2, 0x6c, 0x00, 0x93, 0xa2,
  0xd7, 0x00, 0x28, 0xdd, 0xd7, 0x00, 0x28, 0xdd, 0xaa, 0x00, 0x55, 0xc0
};

// The texture a DDS file makes, as every texture load makes it: the file checked, the
// texture created from its levels and, for a plain two-dimensional one, whether all its
// texels are opaque.
struct DdsTextureRead {
    ID3D11Resource* Texture = nullptr;
    DdsLayout       Layout;
    bool            Opaque = false;
};
DdsTextureRead DdsTexture;

void ReleaseDdsTexture()
{
    if (DdsTexture.Texture) {
        DdsTexture.Texture->Release();
    }
    DdsTexture = DdsTextureRead();
}

bool MakeDdsTexture(const std::string& bytes)
{
    ReleaseDdsTexture();
    GuardedBlock block(bytes);
    const DdsHeader* header = nullptr;
    const uint8_t* pixels = nullptr;
    size_t pixelSize = 0;
    if (FAILED(ParseDdsData(block.Data, block.Size, &header, &pixels, &pixelSize, &DdsTexture.Layout)) ||
        FAILED(CreateTextureFromDds(GetRenderDevice()->Device, header, pixels, pixelSize, &DdsTexture.Texture, nullptr))) {
        return false;
    }
    if (!DdsTexture.Layout.IsCube && DdsTexture.Layout.ArraySize == 1) {
        DdsTexture.Opaque = AreDdsPixelsOpaque(header, DdsTexture.Layout, pixels, pixelSize);
    }
    return true;
}

// A made texture has the file's shape; a plain 32-bit one holds the file's top level as
// its texels, and it is opaque exactly when every alpha byte of the file's levels is 255.
::testing::AssertionResult DdsTextureIsTheFiles(const std::string& bytes)
{
    const DdsLayout& layout = DdsTexture.Layout;
    if (layout.Dimension != D3D11_RESOURCE_DIMENSION_TEXTURE2D) {
        return ::testing::AssertionSuccess();
    }
    ID3D11Texture2D* texture = nullptr;
    if (FAILED(DdsTexture.Texture->QueryInterface(__uuidof(ID3D11Texture2D), (void**)&texture))) {
        return ::testing::AssertionFailure() << "no two-dimensional texture";
    }
    D3D11_TEXTURE2D_DESC desc;
    texture->GetDesc(&desc);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    if (desc.Width != layout.Width || desc.Height != layout.Height || desc.MipLevels != layout.MipCount ||
        desc.ArraySize != layout.ArraySize || desc.Format != layout.Format) {
        result = ::testing::AssertionFailure() << desc.Width << " x " << desc.Height << ", " << desc.MipLevels
                                               << " levels of format " << desc.Format << " for a file of " << layout.Width
                                               << " x " << layout.Height << ", " << layout.MipCount << " levels";
    }
    const bool plain = layout.Format == DXGI_FORMAT_R8G8B8A8_UNORM || layout.Format == DXGI_FORMAT_B8G8R8A8_UNORM;
    const size_t data = bytes.size() >= 128 && memcmp(bytes.data() + 84, "DX10", 4) == 0 ? 148 : 128;
    if (result && plain && layout.ArraySize == 1 && bytes.size() >= data + layout.DataSize) {
        uint32_t width = 0, height = 0;
        const std::vector<uint8_t> texels = ReadTexelBytes(texture, 4, &width, &height);
        if (texels.size() != (size_t)layout.Width * layout.Height * 4 ||
            memcmp(texels.data(), bytes.data() + data, texels.size()) != 0) {
            result = ::testing::AssertionFailure() << "the texels read back are not the file's top level";
        }
        bool opaque = true;
        for (size_t i = data + 3; i < data + layout.DataSize; i += 4) {
            opaque = opaque && (unsigned char)bytes[i] == 255;
        }
        if (result && opaque != DdsTexture.Opaque) {
            result = ::testing::AssertionFailure() << "taken as " << (DdsTexture.Opaque ? "opaque" : "not opaque");
        }
    }
    texture->Release();
    return result;
}

// A save picture: an 8 x 6 picture of 24-bit pixels, written by ImageMagick (convert -size
// 8x6 gradient:red-blue -type TrueColor BMP3:).
const unsigned char SAVE_PICTURE_SEED[] = {
  0x42, 0x4d, 0xc6, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00,
  0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x06, 0x00,
  0x00, 0x00, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x90, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0x00, 0x00,
  0xff, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0x00, 0x00,
  0xff, 0x00, 0x00, 0xff, 0x00, 0x00, 0xcc, 0x00, 0x33, 0xcc, 0x00, 0x33,
  0xcc, 0x00, 0x33, 0xcc, 0x00, 0x33, 0xcc, 0x00, 0x33, 0xcc, 0x00, 0x33,
  0xcc, 0x00, 0x33, 0xcc, 0x00, 0x33, 0x99, 0x00, 0x66, 0x99, 0x00, 0x66,
  0x99, 0x00, 0x66, 0x99, 0x00, 0x66, 0x99, 0x00, 0x66, 0x99, 0x00, 0x66,
  0x99, 0x00, 0x66, 0x99, 0x00, 0x66, 0x66, 0x00, 0x99, 0x66, 0x00, 0x99,
  0x66, 0x00, 0x99, 0x66, 0x00, 0x99, 0x66, 0x00, 0x99, 0x66, 0x00, 0x99,
  0x66, 0x00, 0x99, 0x66, 0x00, 0x99, 0x33, 0x00, 0xcc, 0x33, 0x00, 0xcc,
  0x33, 0x00, 0xcc, 0x33, 0x00, 0xcc, 0x33, 0x00, 0xcc, 0x33, 0x00, 0xcc,
  0x33, 0x00, 0xcc, 0x33, 0x00, 0xcc, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff,
  0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff,
  0x00, 0x00, 0xff, 0x00, 0x00, 0xff
};

ID3D11Resource* Picture = nullptr;              // the texture of the picture read last

void ReleasePicture()
{
    if (Picture) {
        Picture->Release();
        Picture = nullptr;
    }
}

// A picture read as valid is a texture of the width and height its header names.
::testing::AssertionResult PictureHasItsSize(ID3D11Resource* resource, const std::string& bytes)
{
    ID3D11Texture2D* texture = nullptr;
    if (FAILED(resource->QueryInterface(__uuidof(ID3D11Texture2D), (void**)&texture))) {
        return ::testing::AssertionFailure() << "not a two-dimensional texture";
    }
    D3D11_TEXTURE2D_DESC desc;
    texture->GetDesc(&desc);
    texture->Release();
    int32_t width = 0, height = 0;
    if (bytes.size() >= 26) {
        memcpy(&width, bytes.data() + 18, 4);
        memcpy(&height, bytes.data() + 22, 4);
    }
    if ((int64_t)desc.Width != (int64_t)width || (int64_t)desc.Height != std::llabs((int64_t)height)) {
        return ::testing::AssertionFailure() << desc.Width << " x " << desc.Height << " for a header of " << width << " x "
                                             << height;
    }
    return ::testing::AssertionSuccess();
}

std::unique_ptr<CMorvane_Terrain> DataMapTerrain;

std::unique_ptr<TerrainSideFileLists> SideLists;

// The side files' lair records as they came, with the chunk index left out: the lairs
// take their chunk from their position, so a record's stored chunk is not kept.
std::string LairRecordsWithoutChunks(const std::string& bytes)
{
    std::string out = bytes.substr(0, 8);
    for (size_t at = 8; at + 28 <= bytes.size(); at += 28) {
        out += bytes.substr(at, 16) + bytes.substr(at + 24, 4);
    }
    return out;
}

std::unique_ptr<CMorvane_Terrain> BlockTerrain;

std::string TileWords(const CMorvane_Terrain* terrain)
{
    std::string words;
    for (uint32_t c = 0; c < terrain->Rows.ElementNum(); c++) {
        for (uint32_t e = 0; e < terrain->Rows[c]->ElementNum(); e++) {
            words.append((const char*)&(*terrain->Rows[c])[e]->TileFlags[0][0], sizeof(int32_t) * TERRAIN_TILE_WORDS);
        }
    }
    return words;
}

std::string TerrainBlockSeed()
{
    CMorvane_Terrain terrain;
    BuildChunkGrid(&terrain);
    for (int32_t n = 0; n < TERRAIN_TILE_WORDS; n++) {
        (&terrain.GetTerrainChunk({ 3, 4 }, 0)->TileFlags[0][0])[n] = n & 0x7FF;
    }
    QE_FileIO out;
    if (out.OpenFile(L"Mutations\\Terrain.bin", L"wb") != 0 || !SaveTerrainDataToSaveFileBin(&terrain, &out)) {
        return "";
    }
    out.CloseFile();
    terrain.ReleaseChunks();
    return ReadFileBytes(L"Mutations\\Terrain.bin");
}

// A read block is the terrain's own block again: written back, it gives the same bytes
// after the tag (which the reader only logs).
::testing::AssertionResult BlockWritesBackTheSame(const std::string& bytes)
{
    QE_FileIO out;
    if (out.OpenFile(L"Mutations\\Again.bin", L"wb") != 0 || !SaveTerrainDataToSaveFileBin(BlockTerrain.get(), &out)) {
        return ::testing::AssertionFailure() << "the block cannot be written back";
    }
    out.CloseFile();
    const std::string again = ReadFileBytes(L"Mutations\\Again.bin");
    return Same(again.substr(16), bytes.substr(16, again.size() - 16), "the block and its copy");
}

bool ReadTerrainBlock(const wchar_t* path)
{
    QE_FileIO in;
    if (in.OpenFile(path, L"rb") != 0) {
        return false;
    }
    const bool read = LoadTerrainDataFromSaveFileBin(BlockTerrain.get(), &in);
    in.CloseFile();
    return read;
}

std::unique_ptr<QE_Assembly> Assembly;

std::string AssemblyState(const QE_Assembly* a)
{
    std::string state = Counts({ a->Meshes.ElementNum(), a->Children.ElementNum(), a->ParticleEmitters.ElementNum(),
                                 a->LightEmitters.ElementNum(), a->BeamEmitters.ElementNum(), a->Dummies.ElementNum(),
                                 a->NamedDummies.ElementNum(), a->CollisionMeshes.ElementNum(),
                                 a->ConvexCollisionMeshes.ElementNum(), a->Flares.ElementNum() });
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        state += "(" + AssemblyState(a->Children[i]) + ")";
    }
    return state;
}

// The body of a binary assembly file, after its "bin" tag: the tag itself only tells the
// loader which form to read, and a damaged tag makes it a text file.
const std::string AssemblyTag("bin\0", 4);

bool ReadAssemblyBody(const std::string& body)
{
    if (!WriteInput(L"Mutations\\Mutated.asb", AssemblyTag + body)) {
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(L"Mutations\\Mutated.asb", L"rb") != 0 || !IsBinaryModelFile(&file)) {
        return false;
    }
    copywchar(L"Mutations\\Mutated.asb", ASSEMBLY_PATH_CAPACITY, Assembly->FileName);
    const bool read = Assembly->LoadFromFileBin(&file, 0);
    file.CloseFile();
    return read;
}

void ResetBinaryAssembly()
{
    if (Assembly) {
        Assembly->Release();
    }
    Assembly = std::make_unique<QE_Assembly>();
}

std::string BinaryAssemblyState()
{
    return AssemblyState(Assembly.get());
}

// A read binary assembly is read the same way again into a fresh assembly.
::testing::AssertionResult BinaryAssemblyReadsTheSameAgain(const std::string& body)
{
    const std::string first = BinaryAssemblyState();
    ResetBinaryAssembly();
    if (!ReadAssemblyBody(body)) {
        return ::testing::AssertionFailure() << "a second read refused it";
    }
    return Same(first, BinaryAssemblyState(), "the two reads");
}

void ReleaseBinaryAssembly()
{
    Assembly->Release();
    Assembly.reset();
}

// A binary body whose effect lists hold each record layout once: a particle entity's and
// a beam's own records, and the earlier records that name the effect's file instead.
std::string EffectAssemblySeed()
{
    std::string b;
    auto i32 = [&b](int32_t v) { b.append((const char*)&v, 4); };
    auto f32 = [&b](float v) { b.append((const char*)&v, 4); };
    auto wide = [&b](const std::wstring& text, size_t units) {
        std::wstring padded = text;
        padded.resize(units, L'\0');
        b.append((const char*)padded.data(), units * 2);
    };
    i32(1);
    for (int i = 0; i < 21; i++) {
        f32(i >= 3 && i < 6 ? 1.0f : 0.0f);   // the scale is 1, the rest 0
    }
    std::string block(ASSEMBLY_PROPERTY_BLOCK_BYTES, '\0');
    const float radius = 3.0f;
    memcpy(&block[0], &radius, 4);
    b += block;
    for (int i = 0; i < 5; i++) {
        i32(0);                                // meshes, named dummies, dummies, convex, collision
    }
    b.push_back('\0');                        // no hit mesh
    i32(0);                                    // flares
    i32(2);
    b += ParticleEntityRecordFixture();
    f32(1), f32(2), f32(3), b.push_back('\1'), f32(50), i32(1);
    wide(L"Data\\Particles\\Smoke.par", 256);
    f32(0), f32(1), f32(0), b.push_back('\0'), f32(20), i32(0);
    i32(2);
    b += BeamRecordFixture();
    b.push_back('\1');
    WriteUtf16File(L"Mutations\\Rope.beam", L"LifeTime:\t1.0\nPatch:\t1\t0\nEmissionCount:\t1\n");
    wide(L"Mutations\\Rope.beam", 256);
    for (int i = 0; i < 6; i++) {
        f32((float)i);
    }
    b.push_back('\1');
    i32(0);                                    // children
    i32(0);                                    // lights
    return b;
}

// A binary assembly as the editor's writer makes it: a particle emitter and a beam read
// from the shared records, dummies, a named dummy and a child with a dummy of its own.
std::string EditorAssemblySeed()
{
    std::string body;
    {
        QE_Assembly a;
        a.FrustumRadius = 2.0f;
        wcscpy(a.KeyName, L"Written");
        const auto readRecord = [](const std::string& bytes, const std::function<bool(QE_FileIO*)>& read) {
            WriteInput(L"Mutations\\Record.bin", bytes);
            QE_FileIO in;
            const bool ok = in.OpenFile(L"Mutations\\Record.bin", L"rb") == 0 && read(&in);
            in.CloseFile();
            return ok;
        };
        CParticleEmiter* e = a.ParticleEmitters.AddNew();
        readRecord(ParticleEntityRecordFixture(), [e](QE_FileIO* f) { return e->LoadParticleEntityFromBinary(f); });
        e->ParentMatrix = &a.WorldMatrix;
        CBeamEntity* beam = a.BeamEmitters.AddNew();
        readRecord(BeamRecordFixture(), [beam](QE_FileIO* f) { return beam->LoadBeamFromBinary(f); });
        a.Dummies.AddValue(qeFloat3(1, 2, 3));
        AssemblyNamedDummy named{ L"Tip", qeFloat3(0, 1, 0), qeFloat3(), qeFloat3(1, 1, 1) };
        a.NamedDummies.AddValue(named);
        QE_Assembly* child = a.Children.AddNew();
        child->Parent = &a;
        child->Dummies.AddValue(qeFloat3(4, 5, 6));
        if (QE_Assembly::SaveAssemblyToFileBin(&a, L"Mutations\\Written.asb")) {
            const std::string file = ReadFileBytes(L"Mutations\\Written.asb");
            body = file.size() > 4 ? file.substr(4) : std::string();
        }
        a.ReleaseAssemblyElements();
        a.Release();
    }
    return body;
}

std::unique_ptr<WaveFile> Wave;

std::string WaveSeed()
{
    std::string data;
    for (int i = 0; i < 400; i++) {
        const int16_t sample = (int16_t)(i * 97 % 2000 - 1000);
        data.append((const char*)&sample, 2);
    }
    std::string fmt;
    auto put16 = [&fmt](uint16_t v) { fmt.append((const char*)&v, 2); };
    auto put32 = [&fmt](uint32_t v) { fmt.append((const char*)&v, 4); };
    put16(1);                                  // PCM
    put16(1);                                  // mono
    put32(22050);
    put32(44100);
    put16(2);
    put16(16);
    auto chunk = [](const char* id, const std::string& body) {
        const uint32_t size = (uint32_t)body.size();
        return std::string(id, 4) + std::string((const char*)&size, 4) + body;
    };
    const std::string riffBody = "WAVE" + chunk("fmt ", fmt) + chunk("LIST", "INFOpad!") + chunk("data", data);
    return chunk("RIFF", riffBody);
}

// An accepted wave is played as the sound unit plays its sounds: a source voice of the
// file's format on the unit's engine (the null sound device here), its data submitted and
// started. A sound unit that cannot be made, or a voice the engine refuses for a wave the
// reader accepted, fails the row: an accepted wave is one the game can play.
void PlayIntoTheSoundUnit(const WAVEFORMATEX* format, const std::vector<uint8_t>& data, uint32_t bytes)
{
    SoundUnit* unit = GetSoundUnit();
    if (!unit->pXaudio2 && !unit->pXaudio2_7) {
        CreateSoundUnitOn(false);
    }
    if (!unit->pXaudio2) {
        ADD_FAILURE() << "no sound unit to play the accepted wave into";
        return;
    }
    if (bytes == 0) {
        return;
    }
    IXAudio2SourceVoice* voice = nullptr;
    if (FAILED(unit->pXaudio2->CreateSourceVoice(&voice, format, 0, 2.0f, nullptr, nullptr, nullptr)) || !voice) {
        ADD_FAILURE() << "the sound unit refused a voice for an accepted wave: tag " << format->wFormatTag << ", "
                      << format->nChannels << " channels, " << format->nSamplesPerSec << " Hz, "
                      << format->wBitsPerSample << " bits, block " << format->nBlockAlign;
        return;
    }
    XAUDIO2_BUFFER buffer = {};
    buffer.AudioBytes = bytes;
    buffer.pAudioData = data.data();
    buffer.Flags = XAUDIO2_END_OF_STREAM;
    if (SUCCEEDED(voice->SubmitSourceBuffer(&buffer, nullptr)) && SUCCEEDED(voice->Start(0, 0))) {
        for (int wait = 0; wait < 20; wait++) {
            XAUDIO2_VOICE_STATE state = {};
            voice->GetState(&state, 0);
            if (state.BuffersQueued == 0) {
                break;
            }
            Sleep(5);
        }
        voice->Stop(0, 0);
    }
    voice->DestroyVoice();
}

::testing::AssertionResult WaveReadsItsData()
{
    if (!Wave->Format || Wave->DataSize > Wave->ByteCount) {
        return ::testing::AssertionFailure() << "no format, or a data chunk larger than the file";
    }
    std::vector<uint8_t> buffer(Wave->DataSize + 16);
    uint32_t got = 0;
    if (FAILED(Wave->ResetFile()) || FAILED(Wave->Read(buffer.data(), (uint32_t)buffer.size(), &got)) ||
        got != Wave->DataSize) {
        return ::testing::AssertionFailure() << "read " << got << " of " << Wave->DataSize << " data bytes";
    }
    PlayIntoTheSoundUnit(Wave->Format, buffer, got);
    return ::testing::AssertionSuccess();
}

// The package stream's scanner: a packaged text file (UTF-16, no mark) read through the
// file object's text calls, as the text readers of packaged data read it. Its entry is
// made as the package loader makes it: the bytes, the writer's zero unit, two zero bytes
// beyond. The scan reads what it can and never refuses; a zero character parts words with
// its "Error!" line, as in a plain file.
struct PackagedText {
    QE_FilePackage::File     Entry;
    std::vector<std::string> Tokens;           // the "%s" read of the whole text
    std::string              Values;           // the keyed read: tokens, numbers, flags
    int64_t                  Lines = 0;        // the line the "%s" read ended on
    int64_t                  Position = 0;
};
std::unique_ptr<PackagedText> Scanned;

std::string PackagedTextSeed()
{
    const std::wstring text = L"Model:\tHouse\r\nCount:\t12\r\nSize:\t1.5 2.25 -3\r\nFlag:\t1\r\nFloor:\t0.125\r\n"
                              L"Name:\tSt\x00F6ne\tWall\r\nSlots:\t7 8 9\r\nEnd\r\n";
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

QE_PackageStream* OpenScannedEntry(const std::string& bytes)
{
    QE_FilePackage::File& entry = Scanned->Entry;
    delete[] entry.Data;
    entry.Mode = PACKAGE_MODE_TEXT;
    entry.Size = (int64_t)bytes.size() + 2;
    entry.Data = new uint8_t[(size_t)entry.Size + 2];
    memset(entry.Data, 0, (size_t)entry.Size + 2);
    memcpy(entry.Data, bytes.data(), bytes.size());
    return OpenPackageStream(&entry);
}

bool ScanPackagedText(const std::string& bytes)
{
    std::vector<std::string>().swap(Scanned->Tokens);
    Scanned->Values.clear();
    wChar token[FILEIO_TOKEN_CAPACITY];
    {
        QE_FileIO in;
        if (in.OpenStream(OpenScannedEntry(bytes), L"Mutations\\Packed.txt") != 0) {
            return false;
        }
        while (in.ioScanFile(L"%s", token)) {
            const std::wstring wide(token);
            Scanned->Tokens.push_back(std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2));
        }
        Scanned->Lines = in.LineNumber();
        in.CloseFile();
    }
    QE_FileIO in;
    QE_PackageStream* stream = OpenScannedEntry(bytes);
    if (in.OpenStream(stream, L"Mutations\\Packed.txt") != 0) {
        return false;
    }
    char text[96];
    while (in.ioScanFile(L"%s", token)) {
        Scanned->Values += std::to_string(wcslen(token)) + " ";
        if (wcscmp(token, L"Count:") == 0) {
            int32_t count = 0;
            Scanned->Values += in.ScanInt(&count) ? std::to_string(count) + " " : "- ";
        } else if (wcscmp(token, L"Size:") == 0) {
            float size[3] = {};
            const bool read = in.ScanFloat3(size);
            snprintf(text, sizeof(text), "%a %a %a ", size[0], size[1], size[2]);
            Scanned->Values += read ? text : "- ";
        } else if (wcscmp(token, L"Flag:") == 0) {
            uint8_t flag = 0;
            Scanned->Values += in.ScanBool(&flag) ? std::to_string(flag) + " " : "- ";
        } else if (wcscmp(token, L"Slots:") == 0) {
            uint64_t slot = 0;
            Scanned->Values += in.ioScanFile(L"%I64u", &slot) ? std::to_string(slot) + " " : "- ";
        }
    }
    Scanned->Position = stream->Position;
    in.CloseFile();
    return true;
}

// The words of the text by the scanner's rule: parted by the four white-space characters
// and, as in a plain file, by zero characters; a word keeps at most 4000 characters. The
// entry's characters are its bytes with the writer's zero unit (and the two zero bytes
// beyond): a text of an odd byte count ends in half a character. A word begins before the
// stream's length and may run on into that half character.
std::vector<std::string> PackagedWords(const QE_FilePackage::File& entry, int64_t length, int64_t* lineFeeds)
{
    std::vector<std::string> words;
    std::string word;
    size_t characters = 0;
    *lineFeeds = 0;
    const int64_t units = (entry.Size + 2) / 2;
    for (int64_t i = 0; i < units; i++) {
        const unsigned unit = entry.Data[2 * i] | ((unsigned)entry.Data[2 * i + 1] << 8);
        if (unit == 0 || unit == L' ' || unit == L'\t' || unit == L'\r' || unit == L'\n') {
            if (characters > 0) {
                words.push_back(word);
            }
            word.clear();
            characters = 0;
            *lineFeeds += unit == L'\n' ? 1 : 0;
            if (i >= length) {
                break;
            }
        } else if (characters == 0 && i >= length) {
            break;
        } else if (characters++ < 4000) {
            word += (char)(unit & 0xFF);
            word += (char)(unit >> 8);
        }
    }
    return words;
}

::testing::AssertionResult PackagedTextReadWhole(const std::string&)
{
    int64_t lineFeeds = 0;
    const QE_FilePackage::File& entry = Scanned->Entry;
    const std::vector<std::string> words = PackagedWords(entry, entry.Size <= 0 ? 0 : std::max<int64_t>(0, (entry.Size - 2) / 2), &lineFeeds);
    if (Scanned->Tokens != words) {
        size_t at = 0;
        while (at < words.size() && at < Scanned->Tokens.size() && words[at] == Scanned->Tokens[at]) {
            at++;
        }
        return ::testing::AssertionFailure() << Scanned->Tokens.size() << " words read of " << words.size()
                                             << ", the first other at word " << at;
    }
    if (Scanned->Lines < 1 || Scanned->Lines > lineFeeds + 1) {
        return ::testing::AssertionFailure() << "ended on line " << Scanned->Lines << " of " << lineFeeds + 1;
    }
    // Never past the entry's zero unit (a text of an odd byte count ends in half a
    // character, which the scan reads as one beyond the stream's length).
    if (Scanned->Position < 0 || Scanned->Position * 2 > Scanned->Entry.Size) {
        return ::testing::AssertionFailure() << "the position " << Scanned->Position << " past the entry's "
                                             << Scanned->Entry.Size << " bytes";
    }
    return ::testing::AssertionSuccess();
}

// The terrain's save block read from inside a data package: the package stream is the
// reader's other source, with its own bounds.
bool ReadPackagedTerrainBlock(const std::string& bytes)
{
    PackageFolderSpec folder;
    folder.Name = L"Packed";
    folder.Files.push_back(PackageBinaryFile(L"Block.tsb", std::vector<uint8_t>(bytes.begin(), bytes.end())));
    const std::vector<uint8_t> built = BuildPackage(L".tsb", { folder });
    if (!WriteFileBytes(L"Mutations\\Packed.zrpk", std::string(built.begin(), built.end()))) {
        return false;
    }
    QE_FilePackage package;
    if (!LoadPackageFile(L"Mutations\\Packed.zrpk", &package)) {
        return false;
    }
    MountPackage(GetFilePackageList(), &package);
    QE_FileIO in;
    bool read = false;
    if (in.OpenFile(L"Packed\\Block.tsb", L"rb") == 0) {
        read = in.IsPackaged() && LoadTerrainDataFromSaveFileBin(BlockTerrain.get(), &in);
        in.CloseFile();
    }
    UnmountDataPackages();
    return read;
}

// ---------------------------------------------------------------------------------
// The table

// The navigation graph's and the villagers' save blocks. A read block is valid when what
// it reads writes back the same bytes a second time (write, read, write again): the
// loaders may mend what they read, but what they keep is a block of their own format.
std::unique_ptr<NavMeshGraph> NavGraph;
std::unique_ptr<CContainer<CMVOrvaneHuman>> Villagers;

// The tutorial hints' block: a hint on screen among three; what a read block gives writes
// back the same bytes.
std::unique_ptr<TutorialHintState> TutorTarget;

std::string TutorSeed()
{
    TutorialHintState state;
    for (int32_t value : { 2, 1, 0 }) {
        *state.States.AddNew() = value;
    }
    state.CurrentHint = 1;
    state.NextHintDelay = 2.0f;
    state.ElapsedTime = 12.5f;
    state.ClosingTimer = 1.5f;
    state.Hint6Value = 6;
    return FileBytesOf(L"Mutations\\Tutor.bin", [&state](QE_FileIO* f) { return SaveTutorialHintsToSaveFileBin(&state, f); });
}

bool ReadTutorBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedTutor.bin", bytes,
                         [](QE_FileIO* f) { return LoadTutorialHintsFromSaveFileBin(TutorTarget.get(), f, SaveFormatVersion); });
}

std::string TutorState()
{
    return Counts({ TutorTarget->States.ElementNum() });
}

::testing::AssertionResult TutorWritesBackTheSame(const std::string&)
{
    const auto write = [](QE_FileIO* f) { return SaveTutorialHintsToSaveFileBin(TutorTarget.get(), f); };
    const std::string first = FileBytesOf(L"Mutations\\TutorBack.bin", write);
    TutorTarget = std::make_unique<TutorialHintState>();
    if (first.empty() || !ReadTutorBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, FileBytesOf(L"Mutations\\TutorBack.bin", write), "the two writes");
}

std::string NavMeshSeed()
{
    NavMeshGraph graph;
    for (int32_t i = 0; i < 6; i++) {
        qeNavPoint* point = graph.Points.AddNew();
        point->X = i * 2;
        point->Z = i % 2;
        graph.ConnectNavPoint(point, -1, false);
    }
    graph.BridgeLinks.Add(new NavBridgeLink{ { 0, 0, 2, 1 } });
    graph.BuildKDTreeMap();
    CGrowableArray<int32_t> path;
    float cost = 0.0f;
    graph.GetShortestPath(0, 5, path, cost);
    graph.GetShortestPath(4, 1, path, cost);
    return FileBytesOf(L"Mutations\\NavMesh.bin", [&graph](QE_FileIO* f) { return graph.WriteSaveBlock(f); });
}

bool ReadNavMeshBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedNavMesh.bin", bytes, [](QE_FileIO* f) {
        if (!LoadNavMeshFromSaveFileBin(NavGraph.get(), f, SaveFormatVersion)) {
            return false;
        }
        NavGraph->FixAfterLoad(SaveFormatVersion);
        return true;
    });
}

// A graph read as valid holds edges between its own points only and serves a search from
// its first point to its last. (Its block is not compared after a second write: the
// load mends the path cache, and a search adds to it.)
::testing::AssertionResult NavMeshIsWhole(const std::string&)
{
    const int32_t points = (int32_t)NavGraph->Points.ElementNum();
    for (uint32_t i = 0; i < NavGraph->Edges.ElementNum(); i++) {
        const NavEdge* edge = NavGraph->Edges[i];
        if (edge->From < 0 || edge->From >= points || edge->To < 0 || edge->To >= points) {
            return ::testing::AssertionFailure() << "edge " << i << " joins " << edge->From << " and " << edge->To
                                                 << " of " << points << " points";
        }
    }
    CGrowableArray<int32_t> found;
    float length = 0.0f;
    NavGraph->GetShortestPath(0, points - 1, found, length);
    return ::testing::AssertionSuccess();
}

std::string HumanSeed()
{
    CContainer<CMVOrvaneHuman> saved(8, 8);
    for (int32_t i = 0; i < 3; i++) {
        CMVOrvaneHuman* villager = CreateCityHuman(&saved, 100 + 90 * i, i % 2, 4.0f * i, 7.0f);
        villager->ActorId = 700 + i;
        villager->PathTarget = qeFloat3(20.0f, 0.0f, 7.0f);
        villager->PathPoints.AddNew()->Position = qeFloat3(8.5f, 0.0f, 7.5f);
        villager->ChildrenIds.AddValue(701);
    }
    saved[0]->Children.Add(saved[2]);
    saved[0]->Spouse = saved[1];
    return FileBytesOf(L"Mutations\\Human.bin", [&saved](QE_FileIO* f) { return WriteHumanSaveBlock(saved, f); });
}

bool ReadHumanBlock(const std::string& bytes);

// A villager of the row's own stands in the list before each input (read from its own
// block, so that it is the same each time): a refused block must leave the list as it was,
// compared by its written bytes (every field of every villager), not by its count alone.
void VillagersWithOneOfTheirOwn()
{
    static const std::string own = [] {
        CContainer<CMVOrvaneHuman> list(8, 8);
        CMVOrvaneHuman* villager = CreateCityHuman(&list, 333, 1, 2.0f, 3.0f);
        villager->ActorId = 990;
        villager->PathTarget = qeFloat3(5.0f, 0.0f, 6.0f);
        villager->ChildrenIds.AddValue(991);
        return FileBytesOf(L"Mutations\\HumanOwn.bin", [&list](QE_FileIO* f) { return WriteHumanSaveBlock(list, f); });
    }();
    Villagers = std::make_unique<CContainer<CMVOrvaneHuman>>(8, 8);
    EXPECT_TRUE(!own.empty() && ReadHumanBlock(own) && Villagers->ElementNum() == 1) << "the row's own villager";
}

// The list as its written bytes, shown as their count and a digest.
std::string VillagerListState()
{
    const std::string bytes =
        FileBytesOf(L"Mutations\\HumanState.bin", [](QE_FileIO* f) { return WriteHumanSaveBlock(*Villagers, f); });
    char text[96];
    snprintf(text, sizeof(text), "%u villagers in %u bytes, digest %016llx", Villagers->ElementNum(), (unsigned)bytes.size(),
             (unsigned long long)std::hash<std::string>()(bytes));
    return text;
}

bool ReadHumanBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedHuman.bin", bytes, [](QE_FileIO* f) {
        if (!LoadHumansFromSaveFileBin(Villagers.get(), f, SaveFormatVersion)) {
            return false;
        }
        HumanLoadLookup lookup;
        lookup.Version = SaveFormatVersion;
        FixHumansAfterLoad(Villagers.get(), lookup);
        return true;
    });
}

::testing::AssertionResult HumansWriteBackTheSame(const std::string&)
{
    const std::string first = FileBytesOf(L"Mutations\\HumanBack.bin", [](QE_FileIO* f) { return WriteHumanSaveBlock(*Villagers, f); });
    Villagers = std::make_unique<CContainer<CMVOrvaneHuman>>(8, 8);
    if (first.empty() || !ReadHumanBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    const std::string second = FileBytesOf(L"Mutations\\HumanBack.bin", [](QE_FileIO* f) { return WriteHumanSaveBlock(*Villagers, f); });
    return Same(first, second, "the two writes");
}

// The nature readers. Their targets sit on the chunk grid of the game's terrain, built
// once for them; each refused read must take out again what it made, so every Reset
// leaves one object of the test's own in place that a refusal must not touch.
void NatureGrid()
{
    if (GetTerrain()->Rows.ElementNum() == 0) {
        BuildChunkGrid(GetTerrain());
    }
}

// Universal fields: the data file read into a fresh field, and the level block.
std::unique_ptr<CZQRUniversalField> Field;

std::string FieldState()
{
    return Counts({ Field->ExclusionSpheres.ElementNum(), Field->Sectors.ElementNum(), (size_t)Field->Records.Size,
                    Field->Models.ElementNum() });
}

bool ReadFieldFile(CZQRUniversalField* field, const wchar_t* path, const std::string& bytes)
{
    wcscpy(field->DataFileName, path);
    return WriteInput(path, bytes) && LoadUniversalFieldDataFromFileBin(field);
}

// A read file is written back, read into another field and written again: the same bytes
// (the writer puts the proper tags where a damaged file had others).
::testing::AssertionResult FieldFileWritesBackTheSame(const std::string&)
{
    wcscpy(Field->DataFileName, L"Mutations\\FieldBack.ufd");
    if (!SaveUniversalFieldDataToFileBin(Field.get())) {
        return ::testing::AssertionFailure() << "cannot be written back";
    }
    const std::string first = ReadFileBytes(L"Mutations\\FieldBack.ufd");
    CZQRUniversalField again;
    if (!ReadFieldFile(&again, L"Mutations\\FieldAgain.ufd", first)) {
        return ::testing::AssertionFailure() << "its copy is refused";
    }
    wcscpy(again.DataFileName, L"Mutations\\FieldBack2.ufd");
    if (!SaveUniversalFieldDataToFileBin(&again)) {
        return ::testing::AssertionFailure() << "its copy cannot be written back";
    }
    return Same(first, ReadFileBytes(L"Mutations\\FieldBack2.ufd"), "the two writes");
}

std::string FieldBlockSeed()
{
    const std::string level = ReadFileBytes(L"Data\\Maps\\Thornmere\\Map.lev");
    const size_t start = level.find("FoliageField:");
    const size_t end = level.find("}", start);
    return start == std::string::npos || end == std::string::npos ? std::string() : level.substr(start, end + 3 - start);
}

// The block's reader takes what parses and never refuses: what it keeps can be no more
// than the words of the text allow (a model per word of the list, a slot per line).
bool ReadFieldBlock(const std::string& bytes)
{
    WriteInput(L"Mutations\\Block.lev", bytes);
    QE_TokenReader reader;
    if (reader.Open(L"Mutations\\Block.lev", L"r") && reader.Next() && reader.Is(L"FoliageField:")) {
        LoadUniversalField(Field.get(), reader);
    }
    return true;
}

std::unique_ptr<CMVPath> LevelPath;

// The sample map's navigation path, from its "Path:" keyword to the block's end.
std::string PathBlockSeed()
{
    const std::string level = ReadFileBytes(L"Data\\Maps\\Thornmere\\Map.lev");
    const size_t start = level.find("Path:\t\n{");
    const size_t end = level.find("}", start + 8);
    return start == std::string::npos || end == std::string::npos ? std::string() : level.substr(start, end + 3 - start);
}

// A block without "{" is refused with its line; anything else is read as far as it parses.
bool ReadPathBlock(const std::string& bytes)
{
    WriteInput(L"Mutations\\Path.lev", bytes);
    QE_TokenReader reader;
    if (reader.Open(L"Mutations\\Path.lev", L"r") && reader.Next() && reader.Is(L"Path:")) {
        return LevelPath->LoadPath(reader, qeFloat3(0.0f, 0.0f, 0.0f));
    }
    return true;
}

// A read path has no more points than its words allow; with four or more it writes a
// block that reads back with the same name and points.
::testing::AssertionResult PathBlockWritesBack(const std::string& bytes)
{
    const uint32_t points = LevelPath->PointCount();
    if (points > WordCount(bytes) / 3) {
        return ::testing::AssertionFailure() << points << " points from " << WordCount(bytes) << " words";
    }
    if (points < 4) {
        return ::testing::AssertionSuccess();
    }
    const std::string name = Narrow(LevelPath->GetKeyName());
    std::string written;
    {
        QE_FileIO out;                         // text, as the level writer opens it
        if (out.OpenFile(L"Mutations\\PathBack.lev", L"w") == 0 && LevelPath->SavePath(out)) {
            out.CloseFile();
            written = ReadFileBytes(L"Mutations\\PathBack.lev");
        }
    }
    LevelPath = std::make_unique<CMVPath>();
    if (written.empty() || !ReadPathBlock(written)) {
        return ::testing::AssertionFailure() << "what it read does not write back";
    }
    if (LevelPath->PointCount() != points || Narrow(LevelPath->GetKeyName()) != name) {
        return ::testing::AssertionFailure() << "read back " << LevelPath->PointCount() << " of " << points << " points";
    }
    return ::testing::AssertionSuccess();
}


// Plazas: a set of three types of its own with a 4 x 3 field and two loose tiles.
std::unique_ptr<CityPlazaSet> PlazaTarget;
std::unique_ptr<PlazaTemplate> PlazaTemplateTarget;
std::unique_ptr<CContainer<FenceTemplate>> FenceTarget;
void ReleaseFenceTarget()
{
    if (FenceTarget) {
        ReleaseFenceTemplateContents(FenceTarget.get());
        FenceTarget->DeleteAllPointers();
        FenceTarget.reset();
    }
}
// The building, bridge, fence and plaza template files: the bytes of the input at hand.
// A read template, and one refused for a cut inside a block (which keeps what it read
// before the cut), holds no more list entries than its file can name (each entry takes
// at least its keyword and a space: 4 bytes), and only costs of rows of the resources
// table; every piece has its model.
std::string TemplateInput;

::testing::AssertionResult EntriesFit(size_t entries)
{
    return entries * 4 <= TemplateInput.size()
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << entries << " entries from " << TemplateInput.size() << " bytes";
}

template <class Amount>
::testing::AssertionResult CostsOfResources(std::initializer_list<CContainer<Amount>*> lists, int32_t Amount::*resource)
{
    const int32_t rows = GetBaseRowCount(BUILDING_RESOURCE_TABLE);
    for (CContainer<Amount>* list : lists) {
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            const int32_t row = (*list)[i]->*resource;
            if (row < 0 || row >= rows) {
                return ::testing::AssertionFailure() << "a cost of resource row " << row << " (the table has " << rows << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

template <class Piece>
::testing::AssertionResult PiecesHaveModels(std::initializer_list<CContainer<Piece>*> lists)
{
    for (CContainer<Piece>* list : lists) {
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            if ((*list)[i]->Model == nullptr) {
                return ::testing::AssertionFailure() << "a piece without its model";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BothHold(::testing::AssertionResult a, const ::testing::AssertionResult& b)
{
    return !a ? a : b;
}

void ReleaseBridges()
{
    if (Bridges) {
        ReleaseBridgeTemplateParts(Bridges.get());
        Bridges->DeleteAllPointers();
        Bridges.reset();
    }
}

std::string BridgeState()
{
    BridgeTemplate* t = (*Bridges)[0];
    return Counts({ t->StartPieces.ElementNum(), t->MiddlePieces.ElementNum(), t->EndPieces.ElementNum(),
                    t->CrossoverPieces.ElementNum(), t->FlatFee.ElementNum(), t->PerTile.ElementNum() });
}

// What a read or refused bridge template holds; its pieces are given back before the next input.
::testing::AssertionResult BridgeKeptIsSound()
{
    BridgeTemplate* t = (*Bridges)[0];
    const ::testing::AssertionResult sound = BothHold(
        BothHold(EntriesFit(t->FlatFee.ElementNum() + t->PerTile.ElementNum() + t->StartPieces.ElementNum() +
                            t->MiddlePieces.ElementNum() + t->EndPieces.ElementNum() + t->CrossoverPieces.ElementNum()),
                 CostsOfResources({ &t->FlatFee, &t->PerTile }, &ResourceAmount::ResourceId)),
        PiecesHaveModels({ &t->StartPieces, &t->MiddlePieces, &t->EndPieces, &t->CrossoverPieces }));
    ReleaseBridges();
    return sound;
}

std::string FenceState()
{
    FenceTemplate* t = (*FenceTarget)[0];
    return Counts({ t->StartAssembly.ElementNum(), t->MiddleAssembly.ElementNum(), t->EndAssembly.ElementNum(),
                    t->CornerAssembly.ElementNum(), t->CrossAssembly.ElementNum(), t->TSideAssembly.ElementNum(),
                    t->ClosedAssembly.ElementNum(), t->FlatFee.ElementNum(), t->PerTile.ElementNum() });
}

::testing::AssertionResult FenceKeptIsSound()
{
    FenceTemplate* t = (*FenceTarget)[0];
    const ::testing::AssertionResult sound = BothHold(
        BothHold(EntriesFit(t->FlatFee.ElementNum() + t->PerTile.ElementNum() + t->StartAssembly.ElementNum() +
                            t->MiddleAssembly.ElementNum() + t->EndAssembly.ElementNum() + t->CornerAssembly.ElementNum() +
                            t->CrossAssembly.ElementNum() + t->TSideAssembly.ElementNum() + t->ClosedAssembly.ElementNum()),
                 CostsOfResources({ &t->FlatFee, &t->PerTile }, &ResourceAmount::ResourceId)),
        PiecesHaveModels({ &t->StartAssembly, &t->MiddleAssembly, &t->EndAssembly, &t->CornerAssembly, &t->CrossAssembly,
                           &t->TSideAssembly, &t->ClosedAssembly }));
    ReleaseFenceTarget();
    return sound;
}

std::string BuildingTemplateState()
{
    return Counts({ TemplateEntries(*BuildingTemplate), BuildingTemplate->BuildingStages.ElementNum(),
                    BuildingTemplate->BuildCostFlatFee.ElementNum(), BuildingTemplate->BuildCostPerTile.ElementNum() });
}

::testing::AssertionResult BuildingTemplateKeptIsSound()
{
    const ::testing::AssertionResult sound =
        BothHold(EntriesFit(TemplateEntries(*BuildingTemplate)),
                 CostsOfResources({ &BuildingTemplate->BuildCostFlatFee, &BuildingTemplate->BuildCostPerTile },
                                  &ResourceAmount::ResourceId));
    BuildingTemplate.reset();
    return sound;
}

std::string PlazaTemplateState()
{
    return Counts({ PlazaTemplateTarget->FlatFee.ElementNum(), PlazaTemplateTarget->PerTile.ElementNum(),
                    wcsnlen(PlazaTemplateTarget->Material, PLAZA_MATERIAL_CHARS) });
}

::testing::AssertionResult PlazaTemplateKeptIsSound()
{
    if (wcsnlen(PlazaTemplateTarget->Material, PLAZA_MATERIAL_CHARS) >= (size_t)PLAZA_MATERIAL_CHARS) {
        return ::testing::AssertionFailure() << "the material name fills its whole field";
    }
    return BothHold(EntriesFit(PlazaTemplateTarget->FlatFee.ElementNum() + PlazaTemplateTarget->PerTile.ElementNum()),
                    CostsOfResources({ &PlazaTemplateTarget->FlatFee, &PlazaTemplateTarget->PerTile },
                                     &PlazaResourceAmount::Resource));
}

// These four readers refuse a file they can open only for a cut inside a block.
const char* const CUT_LINE = "Error! block not closed at the end of <Mutations\\";

// The data tree has no fence kinds yet, so the seed is a hedge file of every block.
void PlazaReset()
{
    PlazaTarget = std::make_unique<CityPlazaSet>();
    InitCityPlazas(PlazaTarget.get(), nullptr, 3);
}

std::string PlazaBlockSeed()
{
    PlazaReset();
    AddCityPlazaTiles(PlazaTarget.get(), qeFloat2(-20, 30), qeFloat2(-16, 33), 0);
    AddCityPlazaTiles(PlazaTarget.get(), qeFloat2(100, -7), qeFloat2(101, -6), 2);
    AddCityPlazaTiles(PlazaTarget.get(), qeFloat2(-500, 400), qeFloat2(-499, 401), 1);
    return FileBytesOf(L"Mutations\\PlazasBack.bin",
                       [](QE_FileIO* f) { return SaveCityPlazasToSaveFileBin(PlazaTarget.get(), f); });
}

bool ReadPlazaBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedPlazas.bin", bytes,
                         [](QE_FileIO* f) { return LoadCityPlazasFromSaveFileBin(PlazaTarget.get(), f, SaveFormatVersion); });
}

// A read block binds every tile to a mesh of its type in the grid slot of its cell, and
// writes back a block of the same form.
::testing::AssertionResult PlazaBlockIsSound(const std::string&)
{
    const CityPlazaSet* set = PlazaTarget.get();
    for (uint32_t i = 0; i < set->Tiles.ElementNum(); i++) {
        const CityPlazaTile* t = set->Tiles[i];
        if (t->PlazaType < 0 || t->PlazaType >= 3 || t->Mesh != set->Meshes[(uint32_t)t->PlazaType] ||
            set->At((int32_t)t->Position.x, (int32_t)t->Position.z) != t) {
            return ::testing::AssertionFailure() << "tile " << i << " is not bound where it lies";
        }
    }
    const std::string back = FileBytesOf(L"Mutations\\PlazasAgain.bin",
                                         [](QE_FileIO* f) { return SaveCityPlazasToSaveFileBin(PlazaTarget.get(), f); });
    if (back.size() != 24u + set->Tiles.ElementNum() * 23u) {
        return ::testing::AssertionFailure() << "wrote back " << back.size() << " bytes";
    }
    return ::testing::AssertionSuccess();
}

// The tornado: one of the test's own on a route of five points.
std::unique_ptr<CMVTornado> TornadoTarget;

std::string TornadoBlockSeed()
{
    TornadoTarget = std::make_unique<CMVTornado>();
    CContainer<qeFloat3> route(8, 8);
    for (int i = 0; i < 5; i++) {
        route.AddValue(qeFloat3(-300.0f + 150.0f * i, 0.0f, 40.0f * (i % 2)));
    }
    CreateTornado(TornadoTarget.get(), 2, &route);
    TornadoTarget->Waypoint = 2;
    return FileBytesOf(L"Mutations\\TornadoBack.bin", [](QE_FileIO* f) { return SaveTornadoToSaveFileBin(TornadoTarget.get(), f); });
}

bool ReadTornadoBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedTornado.bin", bytes,
                         [](QE_FileIO* f) { return LoadTornadoFromSaveFileBin(TornadoTarget.get(), f, SaveFormatVersion); });
}

std::string TornadoState()
{
    return Counts({ (size_t)TornadoTarget->Running(), (size_t)TornadoTarget->Route.PointCount() });
}

// A read tornado has no more route points than the block's bytes hold, and steps safely
// whatever its saved waypoint.
::testing::AssertionResult TornadoBlockIsSound(const std::string& bytes)
{
    if (TornadoTarget->Route.PointCount() * 12u > bytes.size()) {
        return ::testing::AssertionFailure() << TornadoTarget->Route.PointCount() << " points from " << bytes.size() << " bytes";
    }
    if (TornadoTarget->Running() != (TornadoTarget->Route.PointCount() > 0)) {
        return ::testing::AssertionFailure() << "a tornado without a route runs, or one with a route does not";
    }
    TornadoTarget->UpdateTornado(0.5f);
    ReleaseTornado(TornadoTarget.get());
    return ::testing::AssertionSuccess();
}

std::unique_ptr<CMVSun> Sun;
bool                    SunBlockRead = false;  // the input began with "Sun:" and its block was read

// A sun block as the ambient files write it, with two solar flares.
std::string SunBlockSeed()
{
    return "Sun:\n{\n\tUniqueId:\t3\n\tPosition:\t52000 43000 -32000\n\tRotation:\t0 0.5 0\n"
           "\tKeyName:\tSUN_DAY\n\tFileName:\tData\\Models\\Sky\\SkyDome.asb\n\tName:\tDaySun\n"
           "\tSize:\t900\n\tSunColor0:\t1 0.9 0.6 1\n\tSunColor1:\t0.8 0.7 0.2 0.5\n"
           "\tSunGlowColor:\t1 0.8 0.4 1\n\tSunSpotTreshold:\t0.35\n"
           "\tSolarFlare:\n\t{\n\t\tFileName:\tData\\Models\\Sky\\SkyDome.asb\n\t\tSize:\t2 3\n"
           "\t\tDelay:\t4 6\n\t\tDuration:\t0.5 1.5\n\t}\n"
           "\tSolarFlare:\n\t{\n\t\tSize:\t1 1\n\t\tDelay:\t2 2\n\t\tDuration:\t1 1\n\t}\n}\n";
}

// A block whose end is missing is refused with its line (and finalised); anything else
// is read as far as its keys go.
bool ReadSunBlock(const std::string& bytes)
{
    WriteInput(L"Mutations\\Sun.amb", bytes);
    QE_TokenReader reader;
    SunBlockRead = reader.Open(L"Mutations\\Sun.amb", L"r") && reader.Next() && reader.Is(L"Sun:");
    return SunBlockRead ? CMVSun::LoadSunBlock(Sun.get(), reader) : true;
}

// A read sun has no more flares than words, terminated texts and the sky distances.
::testing::AssertionResult SunBlockIsSound(const std::string& bytes)
{
    if (Sun->Flares.ElementNum() > WordCount(bytes)) {
        return ::testing::AssertionFailure() << Sun->Flares.ElementNum() << " flares from " << WordCount(bytes) << " words";
    }
    bool terminated = wcsnlen(Sun->Name, SUN_NAME_CAPACITY) < (size_t)SUN_NAME_CAPACITY &&
                      wcsnlen(Sun->FileName, SUN_FILE_CAPACITY) < (size_t)SUN_FILE_CAPACITY &&
                      wcslen(Sun->GetKeyName()) < (size_t)SUN_NAME_CAPACITY;
    for (uint32_t i = 0; i < Sun->Flares.ElementNum(); i++) {
        terminated = terminated && wcsnlen(Sun->Flares[i]->FileName, SUN_FILE_CAPACITY) < (size_t)SUN_FILE_CAPACITY;
    }
    if (!terminated) {
        return ::testing::AssertionFailure() << "a text fills its whole field";
    }
    if (SunBlockRead && (Sun->NearDistance != SUN_NEAR_DISTANCE || Sun->DeactivateDistance != SUN_RELEASE_DISTANCE)) {
        return ::testing::AssertionFailure() << "not finalised";
    }
    return ::testing::AssertionSuccess();
}

std::unique_ptr<qeAmbient> AmbientTarget;

// An ambient file of every key but the sky and the suns (which load models), with lights,
// sky particles, winds and cloud blocks that name the environment's two clouds.
std::string AmbientFileSeed()
{
    return "SkyRotationUp:\t0.0\t1.0\t0.0\nSkyRotationForward:\t0.0\t0.0\t-1.0\n"
           "Light:\n{\n\tLightPosition:\t500\t450\t-300\n\tLightColor:\t1.00\t0.96\t0.88\n}\n"
           "Light:\n{\n\tLightPosition:\t-20\t30\t10\n\tLightColor:\t0.2\t0.3\t0.4\n}\n"
           "LightSort:\t2\nCubeMultyplier:\t1.0\nCubePower:\t1.0\nCubeSaturation:\t1.0\nSaturation:\t0.5\n"
           "Brightness:\t0.1\t0.1\t0.1\nContrast:\t0.2\t0.2\t0.2\nLevelGamma:\t1.0\t1.1\t1.2\n"
           "LevelInMin:\t0.0\t0.0\t0.0\nLevelInMax:\t1.0\t1.0\t1.0\nLevelOutMin:\t0.1\t0.1\t0.1\n"
           "LevelOutMax:\t0.9\t0.9\t0.9\nCameraDirtStrength:\t0.5\nCameraDirtPower:\t2.0\n"
           "CruiseTunnelColor:\t1.4\t0.7\t0.1\t1.0\nSpaceWinds:\n{\n\tSpaceWind:\t3\n\tSpaceWind:\t7\n}\n"
           "SpaceClouds:\n{\n\tDensity:\t0.5\n\tColor:\t1 1 1 1\n\tDepth:\t2 10\n\tScale:\t1 2\n"
           "\tSpaceCloud:\n\t{\n\t\tKeyName:\tStorm\n\t\tColor:\t0.5 0.5 0.5 1\n\t}\n"
           "\tSpaceCloud:\n\t{\n\t\tKeyName:\tCirrus\n\t}\n}\n"
           "SkyParticles:\n{\n\tTransparent:\t0.8\n\tFadeSpeed:\t10\n\tMaximalDistance:\t120\n}\n"
           "DoF_Enabled:\t1\nDoF_NearStrength:\t0.5\nDoF_FarStrength:\t0.7\nDoF_NearStart:\t0\nDoF_NearEnd:\t10\n"
           "DoF_FarStart:\t50\nDoF_FarEnd:\t200\nFog_Enabled:\t1\nFog_Color:\t0.78\t0.84\t0.92\t1.00\n"
           "Fog_Density:\t0.0006\nFog_Power:\t1.0\nFog_StartDistance:\t40\nFog_EndDistance:\t900\n";
}

void ReleaseAmbientTarget()
{
    if (AmbientTarget) {
        AmbientTarget->RefCount = 1;
        ReleseAmbient(&QEngine->AmbientMixer, AmbientTarget.get());
        AmbientTarget.reset();
    }
}

void AmbientReset()
{
    ReleaseAmbientTarget();
    AmbientTarget = std::make_unique<qeAmbient>();
    ClearEnvironmentClouds();
    AddEnvironmentCloud(L"Cirrus");
    AddEnvironmentCloud(L"Storm");
}

// An ambient file is read as far as its keys go, bad values named and left at their
// defaults; one that ends inside a block is refused with the line that names the unclosed
// block (what it read before the cut stays).
bool ReadAmbientInput(const std::string& bytes)
{
    WriteInput(L"Mutations\\Mutated.amb", bytes);
    return LoadAmbientFromFile(AmbientTarget.get(), L"Mutations\\Mutated.amb");
}

// A read ambient holds no more lights, winds and cloud mixers than words, at most the
// eight sky particle records, clouds of the list only, and ranges that hold.
::testing::AssertionResult AmbientIsSound(const std::string& bytes)
{
    const qeAmbient* a = AmbientTarget.get();
    const size_t words = WordCount(bytes);
    if (a->Lights.ElementNum() > words || a->Winds.ElementNum() > words || a->Clouds.CloudMixers.ElementNum() > words) {
        return ::testing::AssertionFailure() << "more lists than words";
    }
    if (a->SkyParticleCount < 0 || a->SkyParticleCount > AMBIENT_SKY_PARTICLE_RECORDS) {
        return ::testing::AssertionFailure() << a->SkyParticleCount << " sky particle records";
    }
    for (uint32_t i = 0; i < a->Clouds.CloudMixers.ElementNum(); i++) {
        const int32_t index = a->Clouds.CloudMixers[i]->Index;
        if (index < 0 || index >= GetEnvironmentCloudCount()) {
            return ::testing::AssertionFailure() << "cloud mixer " << i << " names cloud " << index;
        }
    }
    const AmbientClouds& c = a->Clouds;
    if (!(c.DepthRange[0] >= 1.0f && c.DepthRange[1] >= c.DepthRange[0] && c.ScaleRange[0] >= 0.00001f &&
          c.ScaleRange[1] >= c.ScaleRange[0])) {
        return ::testing::AssertionFailure() << "cloud ranges out of order";
    }
    if (!(a->FogEndDistance > a->FogStartDistance) || !(a->FogDensity >= 0.0f && a->FogDensity <= 1.0f)) {
        return ::testing::AssertionFailure() << "fog " << a->FogStartDistance << " to " << a->FogEndDistance;
    }
    if (!(a->LevelGamma.x >= 0.01f && a->LevelGamma.y >= 0.01f && a->LevelGamma.z >= 0.01f)) {
        return ::testing::AssertionFailure() << "gamma not positive";
    }
    return ::testing::AssertionSuccess();
}

// The ambient writer's own file: the seed is what it writes of the reader's seed; every
// input the reader takes is written again, and that file read back and written once more
// gives the same bytes (nothing the writer wrote reads back as something else).
std::string WrittenAmbientSeed()
{
    AmbientReset();
    if (!ReadAmbientInput(AmbientFileSeed()) || !SaveAmbient(AmbientTarget.get(), L"Mutations\\Written.amb")) {
        return "";
    }
    return ReadFileBytes(L"Mutations\\Written.amb");
}

::testing::AssertionResult AmbientWritesBackTheSame(const std::string& bytes)
{
    const ::testing::AssertionResult sound = AmbientIsSound(bytes);
    if (!sound) {
        return sound;
    }
    if (!SaveAmbient(AmbientTarget.get(), L"Mutations\\WrittenOnce.amb")) {
        return ::testing::AssertionFailure() << "the read ambient could not be written";
    }
    auto again = std::make_unique<qeAmbient>();
    LoadAmbientFromFile(again.get(), L"Mutations\\WrittenOnce.amb");
    const bool saved = SaveAmbient(again.get(), L"Mutations\\WrittenTwice.amb");
    again->RefCount = 1;
    ReleseAmbient(&QEngine->AmbientMixer, again.get());
    if (!saved) {
        return ::testing::AssertionFailure() << "the ambient read back could not be written";
    }
    return Same(ReadFileBytes(L"Mutations\\WrittenOnce.amb"), ReadFileBytes(L"Mutations\\WrittenTwice.amb"),
                "the written ambient and the same read back and written again");
}

std::unique_ptr<qeFoliage> Foliage;

// A six-sort level: the 64 empty chunk records the map's foliage file is read into.
void FoliageLevel()
{
    NatureGrid();
    if (!Foliage) {
        Foliage = std::make_unique<qeFoliage>();
    }
    Foliage->ResetFoliage();
    for (const wChar* name : { L"Grass", L"TallGrass", L"Fern", L"Wildflowers", L"Reeds", L"Heather" }) {
        Foliage->AddLevelSort(name);
    }
    Foliage->CreateFoliageChunks();
    Foliage->Total = 0;                        // a new level has no instances yet
}

std::string FoliageState()
{
    std::string state = Counts({ Foliage->SortNames.ElementNum(), Foliage->Chunks.ElementNum(), (size_t)Foliage->Total });
    for (uint32_t c = 0; c < Foliage->Chunks.ElementNum(); c++) {
        for (uint32_t s = 0; s < Foliage->Chunks[c]->Sets.ElementNum(); s++) {
            state += Counts({ (size_t)Foliage->Chunks[c]->Sets[s]->Positions.Size });
        }
    }
    return state;
}

// A refused foliage file keeps what was read before the bad entry: the level's sorts and
// its 64 chunk records with one set per sort stay, and the total counts exactly the
// positions kept.
::testing::AssertionResult FoliageRefusalKeepsTheLevel()
{
    if (Foliage->SortNames.ElementNum() != 6 || Foliage->Chunks.ElementNum() != 64) {
        return ::testing::AssertionFailure() << "the level changed: " << FoliageState();
    }
    int64_t kept = 0;
    for (uint32_t c = 0; c < Foliage->Chunks.ElementNum(); c++) {
        if (Foliage->Chunks[c]->Sets.ElementNum() != 6) {
            return ::testing::AssertionFailure() << "chunk " << c << " has " << Foliage->Chunks[c]->Sets.ElementNum() << " sets";
        }
        for (uint32_t s = 0; s < 6; s++) {
            kept += Foliage->Chunks[c]->Sets[s]->Positions.Size;
        }
    }
    if (kept != Foliage->Total) {
        return ::testing::AssertionFailure() << "the total " << Foliage->Total << " is not the " << kept << " positions kept";
    }
    return ::testing::AssertionSuccess();
}

bool ReadFoliageFile(const std::string& bytes)
{
    return WriteInput(L"Mutations\\FoliageData.fol", bytes) &&
           Foliage->LoadFoliageFromDefinitionFile(L"Mutations\\FoliageData.fol");
}

// What a read foliage file gave writes a file of its own that reads into a fresh level
// and writes the same bytes again.
::testing::AssertionResult FoliageFileWritesBackTheSame(const std::string&)
{
    if (!Foliage->SaveFoliageToDefinitionFileBin(L"Mutations\\FoliageBack.fol")) {
        return ::testing::AssertionFailure() << "cannot be written back";
    }
    const std::string first = ReadFileBytes(L"Mutations\\FoliageBack.fol");
    FoliageLevel();
    if (!ReadFoliageFile(first) || !Foliage->SaveFoliageToDefinitionFileBin(L"Mutations\\FoliageBack.fol")) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, ReadFileBytes(L"Mutations\\FoliageBack.fol"), "the two writes");
}

std::string FoliageBlockSeed()
{
    FoliageLevel();
    if (!Foliage->LoadFoliageFromDefinitionFile(L"Data\\Maps\\Thornmere\\FoliageData.fol")) {
        return "";
    }
    const std::string seed = FileBytesOf(L"Mutations\\Foliage.bin", [](QE_FileIO* f) { return Foliage->SaveFoliageToSaveFileBin(f); });
    Foliage->ResetFoliage();
    return seed;
}

bool ReadFoliageBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedFoliage.bin", bytes, [](QE_FileIO* f) { return Foliage->LoadFoliageFromSaveFileBin(f); });
}

::testing::AssertionResult FoliageBlockWritesBackTheSame(const std::string&)
{
    const std::string first = FileBytesOf(L"Mutations\\FoliageBack.bin", [](QE_FileIO* f) { return Foliage->SaveFoliageToSaveFileBin(f); });
    Foliage->ResetFoliage();
    if (first.empty() || !ReadFoliageBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, FileBytesOf(L"Mutations\\FoliageBack.bin", [](QE_FileIO* f) { return Foliage->SaveFoliageToSaveFileBin(f); }),
                "the two writes");
}

void ReleaseFoliageReader()
{
    Foliage.reset();
    GetTerrain()->ReleaseChunks();
}

// The text files of the nature templates and the universal field's model list: every
// token is known or passed over, so every input is read; what a read gives is at most
// one model per two words (a keyword and its file), and the reader comes back.
std::unique_ptr<TreeTemplate>        TreeTemplateTarget;
std::unique_ptr<ForestPlantTemplate> PlantTemplateTarget;

::testing::AssertionResult AtMostOneModelPerTwoWords(size_t models, const std::string& bytes)
{
    if (models * 2 <= WordCount(bytes)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << models << " models from " << WordCount(bytes) << " words";
}

size_t TreeTemplateModels()
{
    const TreeTemplate* t = TreeTemplateTarget.get();
    return (t->SmallModel ? 1u : 0u) + (t->OldModel ? 1u : 0u) + t->NormalModels.ElementNum();
}

// Trees and stones: lists of the test's own on the grid (no templates: they have no models).
struct NatureLists {
    CContainer<CMVOrvaneTree>  Trees{ 64, 64 };
    CityTreeList               TreeList;
    CContainer<CMVOrvaneStone> Stones{ 64, 64 };
    CityStoneList              StoneList;
    NatureLists()
    {
        TreeList.Trees = &Trees;
        StoneList.Stones = &Stones;
    }
    ~NatureLists()
    {
        ReleaseCityTrees(&TreeList);
        ReleaseCityStones(&StoneList);
    }
};
std::unique_ptr<NatureLists> Nature;

void NatureReset()
{
    NatureGrid();
    if (!Nature) {
        Nature = std::make_unique<NatureLists>();
    }
    ReleaseCityTrees(&Nature->TreeList);
    ReleaseCityStones(&Nature->StoneList);
    CMVOrvaneTree* tree = CreateCityTree(&Nature->TreeList, 1, qeFloat3(410, 0, 420), qeFloat3(0, 0, 0), 20, nullptr,
                                         false, false, 150);
    if (tree) {
        tree->ActorId = 9001;
        Nature->TreeList.FallingTrees.Add(tree);
    }
    if (CMVOrvaneStone* stone = CreateCityStone(&Nature->StoneList, 0, qeFloat3(-410, 0, 420), qeFloat3(0, 0, 0))) {
        stone->ActorId = 9002;
        Nature->StoneList.FinishedStones.Add(stone);
    }
}

void NatureFinish()
{
    Nature.reset();
    GetTerrain()->ReleaseChunks();
}

std::string TreeState()
{
    return Counts({ Nature->Trees.ElementNum(), Nature->TreeList.FallingTrees.ElementNum() });
}

std::string StoneState()
{
    return Counts({ Nature->Stones.ElementNum(), Nature->StoneList.FinishedStones.ElementNum() });
}

// Six trees (one falling) and six stones (one finished), as the map's file and the blocks store them.
void FillNature()
{
    NatureReset();
    ReleaseCityTrees(&Nature->TreeList);
    ReleaseCityStones(&Nature->StoneList);
    for (int i = 0; i < 6; i++) {
        CMVOrvaneTree* tree = CreateCityTree(&Nature->TreeList, i % 3, qeFloat3(-300.0f + 90.0f * i, 0, -100.0f + 40.0f * i),
                                             qeFloat3(0, 0.5f * i, 0), 10 * i, nullptr, false, i == 2, 200);
        if (tree) {
            tree->ActorId = 100 + i;
            tree->Run.Lumber = 3 * i;
            if (i == 4) {
                Nature->TreeList.FallingTrees.Add(tree);
            }
        }
        CMVOrvaneStone* stone = CreateCityStone(&Nature->StoneList, i % 2, qeFloat3(200.0f - 60.0f * i, 0, 50.0f * i),
                                                qeFloat3(0, 0, 0));
        if (stone) {
            stone->ActorId = 200 + i;
            if (i == 1) {
                Nature->StoneList.FinishedStones.Add(stone);
            }
        }
    }
}

std::string TreeFileSeed()
{
    FillNature();
    return SaveTreesData(&Nature->TreeList, L"Mutations\\TreesData.trd") ? ReadFileBytes(L"Mutations\\TreesData.trd") : "";
}

bool ReadTreeFile(const std::string& bytes)
{
    return WriteInput(L"Mutations\\MutatedTrees.trd", bytes) && LoadTreesData(&Nature->TreeList, L"Mutations\\MutatedTrees.trd");
}

// A refused map file keeps the trees read before the damage: each is a whole tree of the
// list, and a tree the read put in the falling list is one of them.
::testing::AssertionResult TreeFileRefusalKeepsWhatItRead()
{
    for (uint32_t i = 0; i < Nature->Trees.ElementNum(); i++) {
        if (!Nature->Trees[i]) {
            return ::testing::AssertionFailure() << "tree " << i << " of the list is empty";
        }
    }
    for (uint32_t i = 0; i < Nature->TreeList.FallingTrees.ElementNum(); i++) {
        bool listed = false;
        for (uint32_t t = 0; t < Nature->Trees.ElementNum(); t++) {
            listed = listed || Nature->Trees[t] == Nature->TreeList.FallingTrees[i];
        }
        if (!listed) {
            return ::testing::AssertionFailure() << "falling tree " << i << " is not in the list: " << TreeState();
        }
    }
    return ::testing::AssertionSuccess();
}

// Write, read into empty lists, write again: the same bytes.
::testing::AssertionResult TreeFileWritesBackTheSame(const std::string&)
{
    if (!SaveTreesData(&Nature->TreeList, L"Mutations\\TreesBack.trd")) {
        return ::testing::AssertionFailure() << "cannot be written back";
    }
    const std::string first = ReadFileBytes(L"Mutations\\TreesBack.trd");
    ReleaseCityTrees(&Nature->TreeList);
    if (!ReadTreeFile(first) || !SaveTreesData(&Nature->TreeList, L"Mutations\\TreesBack.trd")) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, ReadFileBytes(L"Mutations\\TreesBack.trd"), "the two writes");
}

std::string TreeBlockBytes()
{
    return FileBytesOf(L"Mutations\\TreesBack.bin", [](QE_FileIO* f) { return SaveTreesToSaveFileBin(&Nature->TreeList, f); });
}

std::string TreeBlockSeed()
{
    FillNature();
    return TreeBlockBytes();
}

// The same block as a save of version 42 wrote it: the records without the fields later
// versions added (lifespan, died of age, planted, growth factor, waiting villager).
std::string TreeBlockSeed42()
{
    const std::string current = TreeBlockSeed();
    if (current.size() < 20) {
        return "";
    }
    const size_t run = TREE_SAVE_RECORD - 69;
    int32_t count = 0;
    memcpy(&count, current.data() + 16, 4);
    std::string old = current.substr(0, 20);
    size_t at = 20;
    for (int32_t i = 0; i < count; i++) {
        const std::string r = current.substr(at, TREE_SAVE_RECORD);
        old += r.substr(0, 24) + r.substr(32, 16 + run) + r.substr(24 + 8 + 16 + run + 1 + 4, 12);
        at += TREE_SAVE_RECORD;
    }
    return old + current.substr(at);
}

bool ReadTreeBlock(const std::string& bytes, int32_t version)
{
    return ReadBlockFile(L"Mutations\\MutatedTrees.bin", bytes,
                         [version](QE_FileIO* f) { return LoadTreeFromSaveFileBin(&Nature->TreeList, f, version); });
}

// What a read block gave is written in the current format, read back and written again: the same bytes.
::testing::AssertionResult TreeBlockWritesBackTheSame(const std::string&)
{
    const std::string first = TreeBlockBytes();
    ReleaseCityTrees(&Nature->TreeList);
    if (first.empty() || !ReadTreeBlock(first, SaveFormatVersion)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, TreeBlockBytes(), "the two writes");
}

std::string StoneBlockBytes()
{
    return FileBytesOf(L"Mutations\\StonesBack.bin", [](QE_FileIO* f) { return SaveStonesToSaveFileBin(&Nature->StoneList, f); });
}

bool ReadStoneBlock(const std::string& bytes, int32_t version = SaveFormatVersion)
{
    return ReadBlockFile(L"Mutations\\MutatedStones.bin", bytes,
                         [version](QE_FileIO* f) { return LoadStonesFromSaveFileBin(&Nature->StoneList, f, version); });
}

// The same block as a save before version 74 wrote it: records without the waiting
// villager's id, their last four bytes.
std::string StoneBlockSeed73()
{
    FillNature();
    const std::string current = StoneBlockBytes();
    if (current.size() < 20) {
        return "";
    }
    int32_t count = 0;
    memcpy(&count, current.data() + 16, 4);
    std::string old = current.substr(0, 20);
    size_t at = 20;
    for (int32_t i = 0; i < count; i++) {
        old += current.substr(at, STONE_SAVE_RECORD - 4);
        at += STONE_SAVE_RECORD;
    }
    return old + current.substr(at);
}

::testing::AssertionResult StoneBlockWritesBackTheSame(const std::string&)
{
    const std::string first = StoneBlockBytes();
    ReleaseCityStones(&Nature->StoneList);
    if (first.empty() || !ReadStoneBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, StoneBlockBytes(), "the two writes");
}

// The city stock's block "Resour": a stock with history and three piles; a read stock is
// valid when it writes back the same bytes a second time. Its state is its own block, so
// a refused read must leave every quantity, setting, year and pile as it was.
std::unique_ptr<CMVOrvaneResources> StockTarget;

std::string StockBlockOf(CMVOrvaneResources* stock)
{
    return FileBytesOf(L"Mutations\\ResourBack.bin", [stock](QE_FileIO* f) { return SaveResourcesToSaveFileBin(stock, f); });
}

void ResetStockTarget()
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    if (StockTarget) {
        ReleaseResourcesInWorld(StockTarget.get());
    }
    StockTarget = std::make_unique<CMVOrvaneResources>();
    StockTarget->InitCityResources();
    StockTarget->Stock[1].Quantity = 12.0f;
    CreateCityResourceInWorld(StockTarget.get(), 1, 3, qeFloat3(5, 0, 5), qeFloat3(), 0)->ActorId = 4;
}

std::string StockSeed()
{
    ResetStockTarget();
    CMVOrvaneResources stock;
    stock.InitCityResources();
    stock.AddResourceHistoryYear();
    stock.AddResourceHistoryYear();
    for (int32_t kind = 0; kind < stock.KindCount; kind++) {
        stock.Stock[kind].Quantity = 2.5f * kind;
        stock.Stock[kind].Limit = kind == 0 ? STOCK_MONEY_LIMIT : 900;
        (*stock.Stock[kind].History[1])[3]->In = (float)kind;
    }
    for (int32_t i = 0; i < 3; i++) {
        CMVOrvaneResourceInWorld* pile =
            CreateCityResourceInWorld(&stock, 1 + i % 2, 5 + i, qeFloat3(1.0f * i, 0, 2), qeFloat3(0, 0.5f * i, 0), 0);
        pile->ActorId = 800 + i;
        pile->LaidDown = (uint8_t)(i % 2);
        pile->CarrierId = 9000 + i;            // ids only: the block writes linked villagers' ids
    }
    const std::string seed = StockBlockOf(&stock);
    ReleaseResourcesInWorld(&stock);
    return seed;
}

bool ReadStockBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedResour.bin", bytes, [](QE_FileIO* f) {
        if (!LoadResourcesFromSaveFileBin(StockTarget.get(), f, SaveFormatVersion)) {
            return false;
        }
        AddNewResourceInWorld(StockTarget.get());
        return true;
    });
}

::testing::AssertionResult StockWritesBackTheSame(const std::string&)
{
    const std::string first = StockBlockOf(StockTarget.get());
    ReleaseResourcesInWorld(StockTarget.get());
    StockTarget = std::make_unique<CMVOrvaneResources>();
    StockTarget->InitCityResources();
    if (first.empty() || !ReadStockBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, StockBlockOf(StockTarget.get()), "the two writes");
}

// The bridges' block "Bridge": two bridges of a kind with every piece; a read list is valid
// when it writes back the same bytes a second time, and a refused read adds no bridge.
std::unique_ptr<CContainer<BridgeTemplate>>  BridgeKinds;
std::unique_ptr<CContainer<CMVOrvaneBridge>> BridgeTarget;

std::string BridgeBlockOf(CContainer<CMVOrvaneBridge>* bridges)
{
    return FileBytesOf(L"Mutations\\BridgeBack.bin", [bridges](QE_FileIO* f) { return SaveBridgesToSaveFileBin(bridges, f); });
}

void ReleaseBridgeTarget()
{
    if (BridgeTarget) {
        ReleaseCityBridges(BridgeTarget.get());
    }
    BridgeTarget.reset();
    if (BridgeKinds) {
        BridgeKinds->DeleteAllPointers();
    }
    BridgeKinds.reset();
}

void ResetBridgeTarget()
{
    ReleaseBridgeTarget();
    BridgeKinds = std::make_unique<CContainer<BridgeTemplate>>(2, 2);
    BridgeTemplate* t = BridgeKinds->AddNew();
    t->Width = 1;
    for (CContainer<BridgePart>* list : { &t->StartPieces, &t->MiddlePieces, &t->EndPieces, &t->CrossoverPieces }) {
        BridgePart* p = list->AddNew();
        p->SizeA = 3;
        p->SizeB = 1;
    }
    BridgeTarget = std::make_unique<CContainer<CMVOrvaneBridge>>(4, 4);
}

std::string BridgeSeed()
{
    ResetBridgeTarget();
    CContainer<CMVOrvaneBridge> bridges(4, 4);
    CreateCityBridge(*BridgeKinds, &bridges, 10, 20, 21, 20, 0);
    CreateCityBridge(*BridgeKinds, &bridges, 40, 5, 40, 12, 0);
    const std::string seed = BridgeBlockOf(&bridges);
    ReleaseCityBridges(&bridges);
    return seed;
}

bool ReadBridgeBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedBridge.bin", bytes, [](QE_FileIO* f) {
        return LoadBridgesFromSaveFileBin(BridgeTarget.get(), *BridgeKinds, f, SaveFormatVersion);
    });
}

::testing::AssertionResult BridgesWriteBackTheSame(const std::string&)
{
    const std::string first = BridgeBlockOf(BridgeTarget.get());
    ReleaseCityBridges(BridgeTarget.get());
    if (first.empty() || !ReadBridgeBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, BridgeBlockOf(BridgeTarget.get()), "the two writes");
}

// The buildings' block "Buildg": two buildings with lists and the city values, made by
// the creation without templates (the reader's part is the record, not the models).
std::unique_ptr<CContainer<CMVOrvaneProductionBuilding>> BuildingTarget;
std::unique_ptr<CMVOrvanePlayer> BuildingCity;

void ReleaseBuildingTarget()
{
    if (BuildingTarget) {
        for (uint32_t i = 0; i < BuildingTarget->ElementNum(); i++) {
            (*BuildingTarget)[i]->ReleaseAssembly();
        }
    }
    BuildingTarget.reset();
    BuildingCity.reset();
}

void ResetBuildingTarget()
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    ReleaseBuildingTarget();
    BuildingTarget = std::make_unique<CContainer<CMVOrvaneProductionBuilding>>(8, 8);
    BuildingCity = std::make_unique<CMVOrvanePlayer>();
    BuildingCity->ProfessionCounts[2] = 5;
}

std::string BuildingBlockOf(CMVOrvanePlayer* city, CContainer<CMVOrvaneProductionBuilding>* list)
{
    return FileBytesOf(L"Mutations\\BuildgBack.bin",
                       [city, list](QE_FileIO* f) { return SaveBuildingsToSaveFileBin(city, list, f); });
}

std::string BuildingSeed()
{
    ResetBuildingTarget();
    CContainer<CMVOrvaneProductionBuilding> list(8, 8);
    CMVOrvanePlayer city;
    const qeMatrix identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    for (int32_t i = 0; i < 2; i++) {
        CMVOrvaneProductionBuilding* b = list.Add(new CMVOrvaneProductionBuilding);
        CreateCityProductionBuilding(b, 1 + 4 * i, qeFloat3(20.5f + 10 * i, 0, 20.5f), identity, i, false, qeFloat3(),
                                     qeFloat3(), 0, 8);
        b->ActorId = 60 + i;
        b->WorkerIds.AddValue(3);
        b->Inventory.AddValue(InventoryItem{ 1, 2.0f });
        b->ShipCargo.AddNew()->Resource = 2;
        b->UnlockedProductionLines.AddValue(i);
        b->TradeDeals.DealSlots.AddNew();
        b->BuildingItems.AddNew();
        b->Ageing = (uint8_t)i;
    }
    city.ClassMonthlyNeedStats[0].Add(new ClassNeedYear)->AddNew();
    city.MonthlyPopulationStats[1].Add(new PopulationYear)->AddValue(4);
    const std::string seed = BuildingBlockOf(&city, &list);
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        list[i]->ReleaseAssembly();
    }
    return seed;
}

bool ReadBuildingBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedBuildg.bin", bytes, [](QE_FileIO* f) {
        return LoadBuildingsFromSaveFileBin(BuildingCity.get(), BuildingTarget.get(), f, SaveFormatVersion);
    });
}

::testing::AssertionResult BuildingsWriteBackTheSame(const std::string&)
{
    const std::string first = BuildingBlockOf(BuildingCity.get(), BuildingTarget.get());
    ResetBuildingTarget();
    if (first.empty() || !ReadBuildingBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, BuildingBlockOf(BuildingCity.get(), BuildingTarget.get()), "the two writes");
}

// The forest plants' block, read into the game's plant manager pointed at lists of the
// test's own while the reader runs.
struct PlantLists {
    CContainer<CMVOrvaneForestPlant> Plants{ 16, 16 };
    CContainer<ForestPlantSpot>      Spots{ 16, 16 };
    CContainer<CMVOrvaneForestPlant>* GamePlants = CityForestPlants.Plants;
    CContainer<ForestPlantSpot>*      GameSpots = CityForestPlants.Spots;
    PlantLists()
    {
        CityForestPlants.Plants = &Plants;
        CityForestPlants.Spots = &Spots;
    }
    ~PlantLists()
    {
        ReleaseForestPlants(&CityForestPlants);
        CityForestPlants.Plants = GamePlants;
        CityForestPlants.Spots = GameSpots;
    }
};
std::unique_ptr<PlantLists> Plants;

void PlantReset()
{
    NatureGrid();
    if (!Plants) {
        Plants = std::make_unique<PlantLists>();
    }
    ReleaseForestPlants(&CityForestPlants);
    PlaceForestPlant(&CityForestPlants, 1, qeFloat3(300, 0, -300), qeFloat3(0, 0, 0), 2, nullptr, false);
}

std::string PlantState()
{
    return Counts({ Plants->Plants.ElementNum(), Plants->Spots.ElementNum() });
}

std::string PlantBlockBytes()
{
    return FileBytesOf(L"Mutations\\PlantsBack.bin", [](QE_FileIO* f) { return WriteForestPlantsSaveBlock(&CityForestPlants, f); });
}

std::string PlantBlockSeed()
{
    PlantReset();
    ReleaseForestPlants(&CityForestPlants);
    for (int i = 0; i < 4; i++) {
        PlaceForestPlant(&CityForestPlants, i % 2 ? 1 : -1, qeFloat3(-100.0f + 30.0f * i, 0, 20.0f * i),
                         qeFloat3(0, 0, 0), i, nullptr, false);
    }
    return PlantBlockBytes();
}

bool ReadPlantBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedPlants.bin", bytes,
                         [](QE_FileIO* f) { return LoadForestPlantsFromSaveFileBin(&CityForestPlants, f); });
}

::testing::AssertionResult PlantBlockWritesBackTheSame(const std::string&)
{
    const std::string first = PlantBlockBytes();
    ReleaseForestPlants(&CityForestPlants);
    if (first.empty() || !ReadPlantBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, PlantBlockBytes(), "the two writes");
}

void PlantFinish()
{
    Plants.reset();
    GetTerrain()->ReleaseChunks();
}

// The player's configuration as the options menu writes it: a few options changed from
// the shipped defaults, one binding moved.
std::unique_ptr<OptionDataContainer> Options;

// What the gameplay rules reader wrote for the last input.
struct GameplayReadBack {
    GameplayRules       Rules;
    GameplayGlobalRules Globals;
    float               DayLength = -1.0f;
};
GameplayReadBack GameplayRead;

std::string ConfigurationSeed()
{
    DeleteFileW(L"GameConfiguration.cfg");
    OptionDataContainer options;
    options.LoadGameConfigurationDefault(true);
    options.FindChoiceOption(L"CHO_DIFFICULTY")->m_selectedIndex = 2;
    options.m_checkOptions[0]->m_value = !options.m_checkOptions[0]->m_value;
    options.m_sliderOptions[0]->m_value = 42.0f;
    OptionKeyBind* binding = options.m_keyBindOptions[0];
    binding->m_keyBinding[0] = binding->m_oldKeyBinding[0] = 0x2F;   // V
    if (!options.SaveOptionConfig()) {
        return std::string();
    }
    std::string bytes = ReadFileBytes(L"GameConfiguration.cfg");
    DeleteFileW(L"GameConfiguration.cfg");
    return bytes;
}

// Every value the reader keeps, in a comparable text.
std::string OptionValues(const OptionDataContainer& options)
{
    std::string text;
    char line[96];
    for (uint32_t i = 0; i < options.m_choiceOptions.ElementNum(); i++) {
        snprintf(line, sizeof(line), "c%u=%d ", i, options.m_choiceOptions[i]->m_selectedIndex);
        text += line;
    }
    for (uint32_t i = 0; i < options.m_checkOptions.ElementNum(); i++) {
        text += options.m_checkOptions[i]->m_value ? "1" : "0";
    }
    for (uint32_t i = 0; i < options.m_sliderOptions.ElementNum(); i++) {
        snprintf(line, sizeof(line), " s%u=%.3f", i, (double)options.m_sliderOptions[i]->m_value);
        text += line;
    }
    for (uint32_t i = 0; i < options.m_keyBindOptions.ElementNum(); i++) {
        const OptionKeyBind* binding = options.m_keyBindOptions[i];
        for (int slot = 0; slot < KEYBIND_SLOTS; slot++) {
            snprintf(line, sizeof(line), " %d", binding->m_keyBinding[slot]);
            text += line;
        }
    }
    return text;
}

// What was read lies within each option: no value half read or out of its range.
::testing::AssertionResult ConfigurationValuesWhole()
{
    for (uint32_t i = 0; i < Options->m_choiceOptions.ElementNum(); i++) {
        const OptionChoice* choice = Options->m_choiceOptions[i];
        if (choice->m_selectedIndex < 0 || choice->m_selectedIndex >= (int)choice->m_keyNames.ElementNum()) {
            return ::testing::AssertionFailure() << "choice " << i << " holds " << choice->m_selectedIndex;
        }
    }
    for (uint32_t i = 0; i < Options->m_sliderOptions.ElementNum(); i++) {
        const OptionSlider* slider = Options->m_sliderOptions[i];
        if (!std::isfinite(slider->m_value) ||
            (slider->m_maxValue > slider->m_minValue &&
             (slider->m_value < slider->m_minValue || slider->m_value > slider->m_maxValue))) {
            return ::testing::AssertionFailure() << "slider " << i << " holds " << slider->m_value;
        }
    }
    return ::testing::AssertionSuccess();
}

// A read file: its values whole, and writing them and reading the written file gives the
// same values back.
::testing::AssertionResult ConfigurationKeptWhole(const std::string&)
{
    const ::testing::AssertionResult whole = ConfigurationValuesWhole();
    if (!whole) {
        return whole;
    }
    const std::string read = OptionValues(*Options);
    if (!Options->SaveOptionConfig()) {
        return ::testing::AssertionFailure() << "the values could not be written";
    }
    OptionDataContainer again;
    again.LoadGameConfigurationDefault(false);
    again.LoadGameConfiguration();
    return Same(read, OptionValues(again), "the values read and those written and read again");
}

// The level file: each input is read into a fresh level of a fresh world. The reader keeps
// what it can read of a damaged file; it refuses only a file it cannot open or a binary
// one, and then the level holds nothing.
std::unique_ptr<CMorvane_World> LevelWorld;
CMorvane_Level*                 MutatedLevel = nullptr;

void ResetLevel()
{
    LevelWorld.reset();
    TerrainNames.Clear();
    LevelWorld = std::make_unique<CMorvane_World>();
    MutatedLevel = LevelWorld->CreateLevel();
}

size_t LevelObjects(const CMorvane_Level* l)
{
    return l->Scenery.ElementNum() + l->SoundEmitters.ElementNum() + l->Triggers.ElementNum() +
           l->ReflectionProbes.ElementNum() + l->AssemblyDummies.ElementNum() + l->UniversalFields.ElementNum() +
           l->PointGroups.ElementNum() + l->Influences.ElementNum() +
           l->Paths.ElementNum() + l->Characters.ElementNum() + l->SceneryAnimals.ElementNum();
}

// The map's level with a point group and an influence with their points, as the editor
// writes them.
std::string LevelSeed()
{
    return ReadFileBytes(L"Data\\Maps\\Thornmere\\Map.lev") +
           "PointGroup:\t\n{\t\n\tKeyName:\tPointGroup0\n\tSort:\t2\n"
           "\tPoint:\t1.500000\t2.000000\t-3.250000\n\tPoint:\t-4.000000\t0.500000\t6.000000\n}\t\n"
           "Influence:\t\n{\t\n\tKeyName:\tInfluence0\n\tSort:\t1\n"
           "\tPosition:\t7.000000\t8.000000\t9.000000\n"
           "\tPoint:\t10.000000\t0.000000\t20.000000\t35.500000\n}\t\n";
}

size_t LevelPoints(const CMorvane_Level* l)
{
    size_t points = 0;
    for (uint32_t i = 0; i < l->PointGroups.ElementNum(); i++) {
        points += (size_t)l->PointGroups[i]->Points.Size;
    }
    for (uint32_t i = 0; i < l->Influences.ElementNum(); i++) {
        points += (size_t)l->Influences[i]->Points.Size;
    }
    return points;
}

std::string LevelState()
{
    const CMorvane_Level* l = MutatedLevel;
    return Counts({ l->Scenery.ElementNum(), l->SoundEmitters.ElementNum(), l->Triggers.ElementNum(),
                    l->ReflectionProbes.ElementNum(), l->AssemblyDummies.ElementNum(), l->UniversalFields.ElementNum(),
                    l->PointGroups.ElementNum(), l->Influences.ElementNum(), LevelPoints(l),
                    l->Paths.ElementNum(), l->Characters.ElementNum(),
                    l->SceneryAnimals.ElementNum(), wcslen(l->KeyName), (size_t)(l->Ambient != nullptr) });
}

bool ReadLevelInput(const std::string& bytes)
{
    return WriteInput(L"Mutations\\Mutated.lev", bytes) && ReadLevelFile(MutatedLevel, L"Mutations\\Mutated.lev") == 0;
}

// A read level has no more objects than the file has words (every object starts with its
// keyword) and is the same level when the file is read again.
::testing::AssertionResult LevelReadsTheSameAgain(const std::string& bytes)
{
    const std::string first = LevelState();
    const size_t objects = LevelObjects(MutatedLevel);
    if (objects > WordCount(bytes)) {
        return ::testing::AssertionFailure() << objects << " objects from " << WordCount(bytes) << " words";
    }
    ResetLevel();
    if (!ReadLevelInput(bytes)) {
        return ::testing::AssertionFailure() << "a second read refused it";
    }
    return Same(first, LevelState(), "the two reads");
}

// The text assembly reader keeps what it can read; a read assembly is read the same way
// again into a fresh assembly, and holds no more elements than the file has lines.
bool ReadTextAssembly(const std::string& bytes)
{
    if (!WriteInput(L"Mutations\\MutatedText.asb", bytes)) {
        return false;
    }
    return QE_Assembly::LoadModelEntity(Assembly.get(), L"Mutations\\MutatedText.asb", false, 0) == 0;
}

// The pole with its animated pennant and the tassel on its bone; the pennant's mesh named
// by its path, since the damaged copies are read from another folder.
std::string TextAssemblySeed()
{
    auto wide = [](const std::string& text) {
        std::string bytes;
        for (char c : text) {
            bytes.push_back(c);
            bytes.push_back('\0');
        }
        return bytes;
    };
    std::string file = ReadFileBytes(L"Data\\Models\\Banner\\Flagpole.asb");
    const std::string name = wide("\tPennant.mdl");
    const size_t at = file.find(name);
    if (at == std::string::npos) {
        return std::string();
    }
    return file.replace(at, name.size(), wide("\tData\\Models\\Banner\\Pennant.mdl"));
}

void ResetAssembly()
{
    if (Assembly) {
        Assembly->ReleaseAssemblyElements();
        Assembly->Release();
    }
    Assembly = std::make_unique<QE_Assembly>();
}

// The text clip reader refuses a file cut before its clips are read, leaving the set as
// it was; a read set is read the same way twice.
bool ReadTextClips(const std::string& bytes)
{
    return WriteInput(L"Mutations\\MutatedText.ani", bytes) &&
           LoadAnimModel(Clips.get(), L"Mutations\\MutatedText.ani", nullptr);
}

// The first table holds only whole rows: each has as many fields as the file's count
// says (the first row's), and its fields are no more than the input has words. A row is
// its count of words, not a line: a count damaged from 11 to 1 makes a row of each word.
::testing::AssertionResult BaseRowsWhole(const std::string& bytes)
{
    const BaseTable* table = GetBaseTable(0);
    if (!table) {
        return ::testing::AssertionSuccess();
    }
    const uint32_t rows = table->Rows.ElementNum();
    const size_t fields = rows > 0 ? (size_t)rows * table->Rows[0]->Fields.ElementNum() : 0;
    if (!bytes.empty() && fields > WordCount(bytes)) {
        return ::testing::AssertionFailure() << rows << " rows of " << fields << " fields from " << WordCount(bytes)
                                             << " words";
    }
    for (uint32_t r = 0; r < rows; r++) {
        if (table->Rows[r]->Fields.ElementNum() != table->Rows[0]->Fields.ElementNum()) {
            return ::testing::AssertionFailure() << "row " << r << " has " << table->Rows[r]->Fields.ElementNum()
                                                 << " fields, row 0 " << table->Rows[0]->Fields.ElementNum();
        }
    }
    return ::testing::AssertionSuccess();
}

// The text input given to the text table last (UTF-16 bytes).
std::string LastTextInput;

// No more entries than the text has lines, and no more than it has "}" characters: an
// entry is taken only once its closing line was read. A damaged text may be read at
// either byte alignment from some point on, so "}" bytes at any offset count.
::testing::AssertionResult TextEntriesClosed(const std::string& bytes)
{
    const size_t entries = Texts->LoadOrder.ElementNum();
    const size_t closings = (size_t)std::count(bytes.begin(), bytes.end(), '}');
    ClearTextTable(Texts.get());
    if (entries > LineCount(bytes)) {
        return ::testing::AssertionFailure() << entries << " texts from " << LineCount(bytes) << " lines";
    }
    return entries <= closings ? ::testing::AssertionSuccess()
                               : ::testing::AssertionFailure() << entries << " texts but only " << closings << " closings";
}

// The colour-levels file of an ambient: a version word and five level records of five
// big-endian words, then nine more. Any file of 60 bytes or more is valid (no value is
// range-checked) and fills the record from its red, green and blue words; an empty file
// leaves it at its defaults; a shorter one is refused with it as it was.
ColorCorrectionLevels Levels;

std::string ColorLevelsSeed()
{
    const int16_t words[30] = { 2, 0, 255, 0, 255, 100, 12, 240, 3, 250, 110, 0, 255, 0, 255, 90, 30, 200, 20, 230, 85 };
    std::string bytes;
    for (int16_t w : words) {
        bytes += (char)(((uint16_t)w >> 8) & 0xFF);
        bytes += (char)((uint16_t)w & 0xFF);
    }
    return bytes;
}

std::string LevelsState()
{
    return std::string((const char*)&Levels, sizeof(Levels));
}

::testing::AssertionResult LevelsReadFromTheirWords(const std::string& bytes)
{
    const ColorCorrectionLevels defaults;
    if (bytes.empty()) {
        return memcmp(&defaults, &Levels, sizeof(Levels)) == 0
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "an empty file changed the record";
    }
    if (bytes.size() < 60) {
        return ::testing::AssertionFailure() << "a file of " << bytes.size() << " bytes was read";
    }
    auto word = [&bytes](int i) { return (int16_t)(uint16_t)(((uint8_t)bytes[2 * i] << 8) | (uint8_t)bytes[2 * i + 1]); };
    if (Levels.InMin[0] != word(6) / 255.0f || Levels.Gamma[2] != word(20) / 100.0f || Levels.OutMax[1] != word(14) / 255.0f) {
        return ::testing::AssertionFailure() << "the triples are not the file's red, green and blue words";
    }
    return memcmp(defaults.Path, Levels.Path, sizeof(Levels.Path)) == 0
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << "the record's path changed";
}

// The light emitter file: text that is always read once it opens (damaged points are
// logged and end their curve). What a read must give: a known type, the curves' points in
// time order, and the same emitter from the same bytes read again.
std::unique_ptr<CLightEmitter> Light;

bool ReadLightFile(const std::string& bytes)
{
    return WriteInput(L"Mutations\\Light.lgt", bytes) && Light->LoadLightEmitterFromFile(L"Mutations\\Light.lgt") == 1;
}

std::string LightState()
{
    std::string state = std::to_string(Light->Type) + " " + std::to_string(Light->Lifetime);
    auto add = [&state](float t, const float* v, int n) {
        state += " " + std::to_string(t);
        for (int i = 0; i < n; i++) {
            state += "," + std::to_string(v[i]);
        }
    };
    for (int32_t i = 0; i < Light->RadiusGraph.GetPointNum(); i++) {
        add(Light->RadiusGraph.Nodes[(uint32_t)i]->time, &Light->RadiusGraph.Nodes[(uint32_t)i]->value, 1);
    }
    state += " |";
    for (int32_t i = 0; i < Light->PositionGraph.GetPointNum(); i++) {
        add(Light->PositionGraph.Nodes[(uint32_t)i]->time, &Light->PositionGraph.Nodes[(uint32_t)i]->value.x, 3);
    }
    state += " |";
    for (int32_t i = 0; i < Light->ColorGraph.GetPointNum(); i++) {
        add(Light->ColorGraph.Nodes[(uint32_t)i]->time, &Light->ColorGraph.Nodes[(uint32_t)i]->value.x, 4);
    }
    return state;
}

template <typename Curve>
bool InTimeOrder(const Curve& curve)
{
    for (uint32_t i = 1; i < curve.Nodes.ElementNum(); i++) {
        if (!(curve.Nodes[i - 1]->time <= curve.Nodes[i]->time)) {
            return false;
        }
    }
    return true;
}

// The editor's light emitter writer makes the seed of the ".lem" row: a dying light
// with a point or more on every curve.
std::string WrittenLightSeed()
{
    CLightEmitter light;
    light.Type = LIGHT_DIES_AFTER_TIMEOUT;
    light.Lifetime = 1.5f;
    light.RadiusGraph.AddPoint(0.0f, 2.0f);
    light.RadiusGraph.AddPoint(0.5f, 6.25f);
    light.ColorGraph.AddPoint(0.0f, qeFloat4(1.0f, 0.75f, 0.5f, 1.0f));
    light.ColorGraph.AddPoint(1.0f, qeFloat4(0.25f, 0.0f, 0.0f, 0.0f));
    light.PositionGraph.AddPoint(0.25f, qeFloat3(0.5f, 1.0f, -2.0f));
    const bool saved = light.SaveLightEmitterToFile(L"Mutations\\Written.lem");
    light.ReleaseLightEmitter();
    return saved ? ReadFileBytes(L"Mutations\\Written.lem") : std::string();
}

::testing::AssertionResult LightReadsTheSameTwice(const std::string& bytes)
{
    if (Light->Type < 0 || Light->Type > 2) {
        return ::testing::AssertionFailure() << "type " << Light->Type;
    }
    if (!InTimeOrder(Light->RadiusGraph) || !InTimeOrder(Light->PositionGraph) || !InTimeOrder(Light->ColorGraph)) {
        return ::testing::AssertionFailure() << "points out of time order";
    }
    const std::string first = LightState();
    if (!ReadLightFile(bytes)) {
        return ::testing::AssertionFailure() << "a second read refused it";
    }
    return Same(first, LightState(), "the two reads");
}

// The trading list: pairs of a resource key and a value, read token by token from the file
// a row of the trading lists table names. It is always read once the file opens (a damaged
// pair is logged and skipped or keeps 1.0). What a read must give: no more entries than the
// file has words, each of a row of the resources table with a finite value, and the same
// list from the same bytes read again.
std::unique_ptr<CTradingList> Trading;
int32_t TradingRow = -1;

std::string TradingSeed()
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    std::string seed;
    const char* values[] = { "1.5", "2", "0.75", "12" };
    for (int32_t row = 0; row < 4 && row < GetBaseRowCount(TABLE_TRADING_RESOURCES); row++) {
        char key[128] = {};
        wcstombs(key, QueryFieldString(TABLE_TRADING_RESOURCES, row, 1), sizeof(key) - 1);
        seed += std::string(key) + " " + values[row] + "\r\n";
    }
    return seed;
}

void ResetTrading()
{
    if (TradingRow < 0) {
        const wChar* fields[3] = { L"0", L"MutationTradingList", L"Mutations\\Trading.trl" };
        TradingRow = AddBaseRow(TABLE_TRADING_LISTS, fields, 3);
    }
    Trading = std::make_unique<CTradingList>();
}

bool ReadTradingFile(const std::string& bytes)
{
    if (!WriteInput(L"Mutations\\Trading.trl", bytes)) {
        return false;
    }
    LoadTradingList(Trading.get(), TradingRow);
    return true;
}

std::string TradingState()
{
    std::string state;
    for (uint32_t i = 0; i < Trading->Entries.ElementNum(); i++) {
        state += std::to_string(Trading->Entries[i]->Sort) + "=" + std::to_string(Trading->Entries[i]->Value) + " ";
    }
    return state;
}

::testing::AssertionResult TradingListIsSound(const std::string& bytes)
{
    size_t words = 0;
    bool inWord = false;
    for (char c : bytes) {
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0;
        words += !space && !inWord ? 1 : 0;
        inWord = !space;
    }
    if (Trading->Entries.ElementNum() > words) {
        return ::testing::AssertionFailure() << Trading->Entries.ElementNum() << " entries from " << words << " words";
    }
    const int32_t rows = GetBaseRowCount(TABLE_TRADING_RESOURCES);
    for (uint32_t i = 0; i < Trading->Entries.ElementNum(); i++) {
        const TradingListEntry* e = Trading->Entries[i];
        if (e->Sort < 0 || e->Sort >= rows || !std::isfinite(e->Value)) {
            return ::testing::AssertionFailure() << "entry " << i << ": sort " << e->Sort << " value " << e->Value;
        }
    }
    const std::string first = TradingState();
    ReadTradingFile(bytes);
    return Same(first, TradingState(), "the two reads");
}

const std::vector<MutationReader>& Readers()
{
    static const std::vector<MutationReader> readers = {
        { "light emitter file (.lgt)", [] { return ReadFileBytes(L"Data\\VFX\\Lights\\Torch.lgt"); },
          [] {
              if (Light) {
                  Light->ReleaseLightEmitter();
              }
              Light = std::make_unique<CLightEmitter>();
          },
          ReadLightFile, nullptr, nullptr, LightReadsTheSameTwice,
          [] {
              Light->ReleaseLightEmitter();
              Light.reset();
          } },
        { "light emitter file written by the editor (.lem)", WrittenLightSeed,
          [] {
              if (Light) {
                  Light->ReleaseLightEmitter();
              }
              Light = std::make_unique<CLightEmitter>();
          },
          ReadLightFile, nullptr, nullptr, LightReadsTheSameTwice,
          [] {
              Light->ReleaseLightEmitter();
              Light.reset();
          } },
        { "save game", MakeSaveSeed, ClearLoadedGame,
          [](const std::string& b) {
              WriteInput(L"Saves\\Mutated.zrs", b);
              if (GameGlobal.LoadGameFromFile(L"Saves\\Mutated.zrs")) {
                  return true;
              }
              ReleaseGameObjects();            // what the game does after a refused load
              return false;
          },
          GameState, nullptr, [](const std::string&) { return SavesAgainTheSame(); }, ClearLoadedGame },
        // The save list reads what it can of each header and never refuses a file: a field
        // it cannot read keeps its start value. Each file gives one entry, its texts ended.
        { "save header", MakeSaveSeed, [] { HeaderList.ReleaseSaveGameData(); },
          [](const std::string& b) {
              WriteInput(L"Saves\\Header.zrs", b);
              HeaderList.ReadSaveHeader(L"Saves\\Header.zrs");
              return true;
          },
          nullptr, nullptr, [](const std::string&) { return OneTerminatedHeader(); },
          [] { HeaderList.ReleaseSaveGameData(); } },
        // A read package holds no more file bytes than the package file has.
        { "data package", PackageSeed, [] { Package = std::make_unique<QE_FilePackage>(); },
          [](const std::string& b) {
              WriteInput(L"Mutations\\Mutated.zrpk", b);
              return LoadPackageFile(L"Mutations\\Mutated.zrpk", Package.get());
          },
          [] { return Counts({ Package->Roots.ElementNum() }); }, nullptr,
          [](const std::string& b) {
              int64_t total = 0;
              for (uint32_t i = 0; i < Package->Roots.ElementNum(); i++) {
                  total += PackagedBytes(Package->Roots[i]);
              }
              return total <= (int64_t)b.size() ? ::testing::AssertionSuccess()
                                                 : ::testing::AssertionFailure() << total << " file bytes in " << b.size();
          },
          [] { Package.reset(); } },
        // The package stream's scanner reads every word of a packaged text (see PackagedWords).
        { "package text stream", PackagedTextSeed, [] { Scanned = std::make_unique<PackagedText>(); }, ScanPackagedText,
          [] { return Scanned->Values + "|" + std::to_string(Scanned->Tokens.size()); }, nullptr, PackagedTextReadWhole,
          [] { Scanned.reset(); } },
        // A read curve holds the points its count names.
        { "curve block", CurveSeed, [] { Curve = std::make_unique<CGraph>(); },
          [](const std::string& b) {
              WriteInput(L"Mutations\\Curve.bin", b);
              QE_FileIO file;
              if (file.OpenFile(L"Mutations\\Curve.bin", L"rb") != 0) {
                  return false;
              }
              const bool read = Curve->LoadBinary(&file);
              file.CloseFile();
              return read;
          },
          [] { return Counts({ (size_t)Curve->GetPointNum() }); }, nullptr,
          [](const std::string& b) {
              int32_t count = -1;
              memcpy(&count, b.data() + 17, 4);
              return Curve->GetPointNum() == count ? ::testing::AssertionSuccess()
                                                   : ::testing::AssertionFailure() << Curve->GetPointNum() << " points for " << count;
          },
          [] { Curve.reset(); } },
        // A read mesh passes the records' own cross-checks.
        { "mesh (bin201)", [] { return ReadFileBytes(L"Data\\Models\\Signpost\\Signpost_bin.mdl"); },
          [] { Mesh = std::make_unique<QE_Mesh>(); },
          [](const std::string& b) { return WriteInput(L"Mutations\\Mutated.mdl", b) && ReadMeshFile(Mesh.get(), L"Mutations\\Mutated.mdl"); },
          MeshState, nullptr,
          [](const std::string&) {
              return ValidateMeshRecords(Mesh.get(), L"Mutations\\Mutated.mdl", false) ? ::testing::AssertionSuccess()
                                                                                       : ::testing::AssertionFailure() << "its records disagree";
          },
          [] { Mesh.reset(); } },
        { "mesh (legacy)", LegacyMeshSeed,
          [] { Mesh = std::make_unique<QE_Mesh>(); },
          [](const std::string& b) { return WriteInput(L"Mutations\\Mutated.mdl", b) && ReadMeshFile(Mesh.get(), L"Mutations\\Mutated.mdl"); },
          MeshState, nullptr,
          [](const std::string&) {
              return ValidateMeshRecords(Mesh.get(), L"Mutations\\Mutated.mdl", false) ? ::testing::AssertionSuccess()
                                                                                       : ::testing::AssertionFailure() << "its records disagree";
          },
          [] { Mesh.reset(); } },
        // A read clip set is read the same way twice: nothing depends on an earlier read.
        { "clip (.ani)", [] { return ReadFileBytes(L"Data\\Models\\Banner\\Banner_bin.ani"); },
          [] { Clips = std::make_unique<AnimationSet>(); },
          [](const std::string& b) { return WriteInput(L"Mutations\\Mutated.ani", b) && LoadAnimationFromFileBin(Clips.get(), L"Mutations\\Mutated.ani"); },
          ClipState, nullptr,
          [](const std::string&) {
              const std::string first = ClipState();
              Clips = std::make_unique<AnimationSet>();
              if (!LoadAnimationFromFileBin(Clips.get(), L"Mutations\\Mutated.ani")) {
                  return ::testing::AssertionFailure() << "a second read refused it";
              }
              return Same(first, ClipState(), "the two reads");
          },
          [] { Clips.reset(); } },
        // The DDS parser answers with its result code alone, as the texture library does; its
        // callers write the lines. What it passes lies inside the block it was given.
        { "DDS", [] { return ReadFileBytes(L"Data\\Models\\Signpost\\SignpostWood.dds"); }, nullptr,
          [](const std::string& b) {
              GuardedBlock block(b);
              const DdsHeader* header = nullptr;
              const uint8_t* pixels = nullptr;
              size_t pixelSize = 0;
              DdsLayout layout;
              if (FAILED(ParseDdsData(block.Data, block.Size, &header, &pixels, &pixelSize, &layout))) {
                  return false;
              }
              EXPECT_GE(pixels, block.Data);
              EXPECT_LE(pixels + pixelSize, block.Data + block.Size);
              EXPECT_LE(layout.DataSize, pixelSize);
              return true;
          },
          nullptr, nullptr, nullptr, nullptr, true },
        // The texture a DDS file makes, as the texture loads make it (the same code answers
        // with its result code alone): from the data's texture and from one ImageMagick wrote.
        { "DDS texture", [] { return ReadFileBytes(L"Data\\Models\\Signpost\\SignpostWood.dds"); }, ReleaseDdsTexture,
          MakeDdsTexture, nullptr, nullptr, DdsTextureIsTheFiles, ReleaseDdsTexture, true },
        { "DDS texture written by ImageMagick",
          [] { return std::string((const char*)IMAGEMAGICK_DDS_SEED, sizeof(IMAGEMAGICK_DDS_SEED)); }, ReleaseDdsTexture,
          MakeDdsTexture, nullptr, nullptr, DdsTextureIsTheFiles, ReleaseDdsTexture, true },
        // A compound file the check accepts is one the system's own storage functions open.
        { "compound file",
          [] {
              CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
              IStorage* storage = nullptr;
              if (StgCreateDocfile(L"Mutations\\Seed.cfb", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                   &storage) != S_OK) {
                  return std::string();
              }
              const std::string big(5000, 'x');
              for (int i = 0; i < 3; i++) {
                  IStream* stream = nullptr;
                  if (storage->CreateStream((L"File" + std::to_wstring(i)).c_str(),
                                            STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream) == S_OK) {
                      ULONG written = 0;
                      stream->Write(big.data(), i == 1 ? 300 : (ULONG)big.size(), &written);
                      stream->Release();
                  }
              }
              storage->Commit(STGC_DEFAULT);
              storage->Release();
              return ReadFileBytes(L"Mutations\\Seed.cfb");
          },
          nullptr,
          [](const std::string& b) { return WriteInput(L"Mutations\\Mutated.cfb", b) && CheckCompoundFilePath(L"Mutations\\Mutated.cfb"); },
          nullptr, nullptr,
          [](const std::string&) {
              IStorage* storage = nullptr;
              const HRESULT opened = StgOpenStorage(L"Mutations\\Mutated.cfb", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                                                    nullptr, 0, &storage);
              if (storage) {
                  storage->Release();
              }
              return SUCCEEDED(opened) ? ::testing::AssertionSuccess()
                                       : ::testing::AssertionFailure() << "the storage functions refuse it: " << std::hex << opened;
          },
          nullptr },
        // A field database table refuses a file with no usable count or cut inside a row; it
        // then keeps only the whole rows before the cut. Read or refused, no row has fewer
        // fields than the count, nor are there more rows than lines.
        { "field database table", [] { return ReadFileBytes(L"Data\\Base\\Achievements.mvds"); }, ReleaseBase,
          [](const std::string& b) {
              WriteInput(L"Mutations\\Mutated.mvds", b);
              return LoadBase(L"Mutations\\Mutated.mvds");
          },
          nullptr,
          [] { return BaseRowsWhole(std::string()); },
          BaseRowsWhole,
          ReleaseBase },
        // A text table refuses a file that ends inside an entry and drops that entry; the
        // entries before it stay. Every entry kept was closed by a "}" of its own.
        { "text table", [] { return ReadFileBytes(L"Data\\Texts\\english\\misc.txt"); },
          [] {
              Texts = std::make_unique<CTextList>();
              LastTextInput.clear();
          },
          [](const std::string& b) {
              WriteInput(L"Mutations\\Mutated.txt", b);
              LastTextInput = b;
              return LoadTextTable(Texts.get(), L"Mutations\\Mutated.txt");
          },
          nullptr,
          [] { return TextEntriesClosed(LastTextInput); },
          TextEntriesClosed,
          [] { Texts.reset(); } },
        // The player's configuration refuses a file that ends inside a block (cut short) and
        // keeps what it read before the cut, each value whole; a single line it cannot take
        // is logged and the value before it stays.
        { "configuration (GameConfiguration.cfg)", ConfigurationSeed,
          [] {
              Input.keyboardScheme = 0;
              Options = std::make_unique<OptionDataContainer>();
              Options->LoadGameConfigurationDefault(false);
          },
          [](const std::string& b) {
              WriteInput(L"GameConfiguration.cfg", b);
              return Options->LoadGameConfiguration();
          },
          nullptr, ConfigurationValuesWhole, ConfigurationKeptWhole,
          [] {
              Options.reset();
              Input.keyboardScheme = 0;
              DeleteFileW(L"GameConfiguration.cfg");
          } },
        // The gameplay rules never refuse a file: whatever the damage, every key the text
        // no longer holds as a token keeps its built-in value.
        { "gameplay rules (Gameplay.cfg)", [] { return ReadFileBytes(L"Data\\DefaultConfig\\Gameplay.cfg"); },
          [] { GameplayRead = GameplayReadBack(); },
          [](const std::string& b) {
              WriteInput(L"Mutations\\Gameplay.cfg", b);
              ReadGameplayRulesFile(L"Mutations\\Gameplay.cfg", &GameplayRead.Rules, &GameplayRead.Globals,
                                    &GameplayRead.DayLength);
              return true;
          },
          nullptr, nullptr,
          [](const std::string& b) {
              const auto holds = [&](const char* key) { return b.find(key) != std::string::npos; };
              if (!holds("DayLength:") && GameplayRead.DayLength != 20.0f) {
                  return ::testing::AssertionFailure() << "the day length moved without its key";
              }
              if (!holds("HomelessDurationAction:") && GameplayRead.Rules.HomelessDurationAction != 21) {
                  return ::testing::AssertionFailure() << "a duration moved without its key";
              }
              return ::testing::AssertionSuccess();
          },
          [] { DeleteFileW(L"Mutations\\Gameplay.cfg"); } },
        { "panel (.pan)", [] { return ReadFileBytes(L"Data\\Panels\\MISC_LoadingNew.pan"); },
          [] { Panel = std::make_unique<CGuiPanel>(); },
          [](const std::string& b) {
              WriteInput(L"Mutations\\Mutated.pan", b);
              return Panel->Load(L"Mutations\\Mutated.pan") == 0;
          },
          [] { return Counts({ PanelControls(), Panel->GuiObjectList.ElementNum(), Panel->GuiObjectElementDrawList.ElementNum() }); },
          nullptr,
          [](const std::string& b) {
              const size_t controls = PanelControls();
              Panel->ReleaseControls();
              return controls <= LineCount(b) ? ::testing::AssertionSuccess()
                                              : ::testing::AssertionFailure() << controls << " controls from " << LineCount(b) << " lines";
          },
          [] {
              Panel.reset();
              ReleaseGuiStyles();
          } },
        { "table add-on (AddToBase)", [] { return std::string(ADD_ON_SEED); }, AddOnReset,
          [](const std::string& b) {
              WriteInput(L"Mutations\\AddOn.mvds", b);
              LastAddOnInput = b;
              return AddToBase(GetBaseTable(0), L"Mutations\\AddOn.mvds");
          },
          nullptr, [] { return AddOnMerged(LastAddOnInput); }, AddOnMerged, ReleaseBase },
        { "panel style sheet", [] { return std::string(STYLE_SHEET_SEED); },
          [] { Style = std::make_unique<CGuiStyle>(); },
          [](const std::string& b) {
              WriteInput(L"Mutations\\Style.pan", b);
              LastStyleInput = b;
              return ParseStyleSheetText(Style.get(), L"Mutations\\Style.pan") == 0;
          },
          nullptr, [] { return StyleSheetIsSound(LastStyleInput, false); },
          [](const std::string& b) { return StyleSheetIsSound(b, true); }, [] { Style.reset(); } },
        { "panel with a style sheet and imports", ImportingPanelSeed, ResetImportingPanel,
          [](const std::string& b) {
              WriteInput(L"Mutations\\Importing.pan", b);
              return Panel->Load(L"Mutations\\Importing.pan") == 0;
          },
          [] { return Counts({ PanelControls(), Panel->GuiObjectList.ElementNum(), Panel->GuiObjectElementDrawList.ElementNum() }); },
          nullptr, ImportingPanelIsSound,
          [] {
              Panel.reset();
              ReleaseGuiStyles();
          } },
        { "save picture (.bmp)",
          [] { return std::string((const char*)SAVE_PICTURE_SEED, sizeof(SAVE_PICTURE_SEED)); }, ReleasePicture,
          [](const std::string& b) {
              WriteInput(L"Mutations\\Picture.bmp", b);
              return SUCCEEDED(DecodeWithWic(L"Mutations\\Picture.bmp", &Picture)) && Picture != nullptr;
          },
          nullptr, nullptr,
          [](const std::string& b) {
              const ::testing::AssertionResult sized = PictureHasItsSize(Picture, b);
              ReleasePicture();
              return sized;
          },
          ReleasePicture, true },
        // A refused data map leaves the terrain flat (every word flat ground), as the map's
        // start promises; a read one holds the file's words exactly.
        // A script text is parsed whole: a damaged statement is logged and left out, so
        // a read script holds no more statements than its text has words (a statement is
        // at least its command word).
        // A building template file is read whole, by both passes: a damaged word is logged
        // and skipped, so a read template holds fewer list entries than its file has words
        // (each entry takes at least its keyword and a space: 4 bytes of UTF-16). A file
        // that ends inside a block is refused with the reader's line and keeps what it read
        // before the cut.
        { "building template (.bld)", [] { return ReadFileBytes(L"Data\\Buildings\\Townhouse.bld"); },
          [] { BuildingTemplate = std::make_unique<CProductionBuildingTemplate>(); },
          [](const std::string& b) {
              TemplateInput = b;
              WriteInput(L"Mutations\\Mutated.bld", b);
              if (!CreateCityProductionBuildingTemplate(BuildingTemplate.get(), L"Mutations\\Mutated.bld", 1)) {
                  return false;
              }
              LoadModelForProductionBuildingTemplate(BuildingTemplate.get());
              return true;
          },
          BuildingTemplateState, BuildingTemplateKeptIsSound,
          [](const std::string&) { return BuildingTemplateKeptIsSound(); }, [] { BuildingTemplate.reset(); }, false,
          CUT_LINE },
        // A bridge template file is read word by word: a damaged word is logged and skipped,
        // so a read template holds fewer pieces and costs than its file has words. A file
        // that ends inside a block is refused with the reader's line and keeps what it read
        // before the cut, as the plaza and fence template files do.
        { "bridge template (.bri)", [] { return ReadFileBytes(L"Data\\Bridges\\WoodenBridge.bri"); },
          [] {
              ReleaseBridges();
              Bridges = std::make_unique<CContainer<BridgeTemplate>>(1, 1);
              Bridges->AddNew();
          },
          [](const std::string& b) {
              TemplateInput = b;
              WriteInput(L"Mutations\\Mutated.bri", b);
              return ReadBridgeTemplateFile((*Bridges)[0], L"Mutations\\Mutated.bri");
          },
          BridgeState, BridgeKeptIsSound, [](const std::string&) { return BridgeKeptIsSound(); }, ReleaseBridges, false,
          CUT_LINE },
        // A text script is read whatever its errors: the parser logs each with its "Error!"
        // line and keeps the statements it could parse (only a file that does not open
        // answers failure). A read script holds no more statements than its file has words,
        // and a second read gives the same statements and variables.
        { "script (.sal)", [] { return ReadFileBytes(L"Data\\Scripts\\Maps\\Thornmere\\OnCreate.sal"); },
          [] { Script = std::make_unique<CScriptSystem>(); },
          [](const std::string& b) {
              WriteInput(L"Mutations\\Mutated.sal", b);
              return Script->LoadScriptFromFile(L"Mutations\\Mutated.sal") == 0;
          },
          [] {
              return Counts({ Script->Commands.ElementNum(), (size_t)Script->BoolStack.HighWater,
                              (size_t)Script->IntStack.HighWater, (size_t)Script->FloatStack.HighWater,
                              (size_t)Script->Float3Stack.HighWater, (size_t)Script->StringStack.HighWater });
          },
          nullptr,
          [](const std::string& b) {
              const size_t statements = Script->Commands.ElementNum();
              Script->ClearScriptSystem();
              return statements <= WordCount(b) ? ::testing::AssertionSuccess()
                                                : ::testing::AssertionFailure() << statements << " statements from " << WordCount(b) << " words";
          },
          [] { Script.reset(); } },
        { "compiled script (.sal)",
          [] {
              CScriptSystem parsed;
              parsed.LoadScriptFromFile(L"Data\\Scripts\\Maps\\Thornmere\\OnCreate.sal");
              SaveCompiledScriptToFile(&parsed, L"Mutations\\CompiledSeed.sal");
              return ReadFileBytes(L"Mutations\\CompiledSeed.sal");
          },
          [] { Script = std::make_unique<CScriptSystem>(); },
          [](const std::string& b) {
              WriteInput(L"Mutations\\Mutated.sal", b);
              return Script->LoadScriptFromFile(L"Mutations\\Mutated.sal") == 0;
          },
          nullptr,
          [] {
              return Script->Commands.ElementNum() == 0 && Script->IntStack.HighWater == 0 && Script->StringStack.HighWater == 0
                         ? ::testing::AssertionSuccess()
                         : ::testing::AssertionFailure() << Script->Commands.ElementNum() << " records kept";
          },
          [](const std::string& b) {
              // A mutation of the letters makes a text script, read by the text rule.
              const bool compiled = b.size() >= 8 && b.compare(0, 3, "bin") == 0;
              const size_t records = Script->Commands.ElementNum();
              const size_t most = compiled ? (b.size() - 8) / SCRIPT_COMMAND_FILE_BYTES : WordCount(b);
              // A compiled file is its head, its records and its five stacks, and ends there:
              // each count with its entries of 66, 72, 72, 80 and 578 bytes.
              const size_t held = 8 + 236 * records + 20 + 66 * (size_t)Script->BoolStack.HighWater +
                                  72 * (size_t)Script->IntStack.HighWater + 72 * (size_t)Script->FloatStack.HighWater +
                                  80 * (size_t)Script->Float3Stack.HighWater + 578 * (size_t)Script->StringStack.HighWater;
              // An accepted script must also run: its operands index the stacks as they stand.
              if (compiled) {
                  RunScriptSystem(Script.get(), 0, true);
              }
              Script->ClearScriptSystem();
              if (compiled && held != b.size()) {
                  return ::testing::AssertionFailure() << "a script of " << held << " bytes read from a file of " << b.size();
              }
              return records <= most ? ::testing::AssertionSuccess()
                                     : ::testing::AssertionFailure() << records << " records from " << b.size() << " bytes";
          },
          [] { Script.reset(); } },
        { "data map (.mpd)", [] { return ReadFileBytes(L"Data\\Maps\\Thornmere\\MapData.mpd"); },
          [] { DataMapTerrain = std::make_unique<CMorvane_Terrain>(); },
          [](const std::string& b) { return WriteInput(L"Mutations\\MapData.mpd", b) && DataMapTerrain->ReadDataMap(L"Mutations\\MapData.mpd"); },
          nullptr,
          [] {
              for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
                  if (DataMapTerrain->DataMap[i] != TERRAIN_FLAT_GROUND_WORD) {
                      return ::testing::AssertionFailure() << "word " << i << " is not flat ground";
                  }
              }
              return ::testing::AssertionSuccess();
          },
          [](const std::string& b) {
              const std::string words((const char*)DataMapTerrain->DataMap, (size_t)TERRAIN_MAP_WORDS * 4);
              if (b.size() != 4 + words.size()) {
                  return ::testing::AssertionFailure() << "a file of " << b.size() << " bytes";
              }
              if (b.compare(0, 4, std::string("\x01\0\0\0", 4)) != 0) {
                  return ::testing::AssertionFailure() << "a file whose header is not 1 was read";
              }
              return Same(words, b.substr(4), "the words and the file");
          },
          [] { DataMapTerrain.reset(); } },
        // Forest plants: a read file makes at most one plant or spot per record.
        { "forest plants (.fpt)", [] { return ReadFileBytes(L"Data\\Maps\\Thornmere\\ForestPlantData.fpt"); },
          [] {
              if (!SideLists) {
                  SideLists = std::make_unique<TerrainSideFileLists>();
              }
              SideLists->Clear();
          },
          [](const std::string& b) { return WriteInput(L"Mutations\\ForestPlantData.fpt", b) && LoadForestPlantData(GetTerrain()); },
          [] { return Counts({ SideLists->Plants.ElementNum(), SideLists->Spots.ElementNum() }); }, nullptr,
          [](const std::string& b) {
              int32_t plants = 0, spots = 0;
              memcpy(&plants, b.data() + 4, 4);
              memcpy(&spots, b.data() + 8 + (size_t)plants * 28, 4);
              const size_t made = SideLists->Plants.ElementNum() + SideLists->Spots.ElementNum();
              return made <= (size_t)plants + (size_t)spots ? ::testing::AssertionSuccess()
                                                            : ::testing::AssertionFailure() << made << " from " << plants << " + " << spots;
          },
          [] { SideLists.reset(); } },
        // Lairs: a read file is written back with the same records (the chunk index comes
        // from the lair's position, so it is left out of the comparison).
        { "lairs (.ldt)", [] { return ReadFileBytes(L"Data\\Maps\\Thornmere\\LairsData.ldt"); },
          [] {
              if (!SideLists) {
                  SideLists = std::make_unique<TerrainSideFileLists>();
              }
              SideLists->Clear();
          },
          [](const std::string& b) { return WriteInput(L"Mutations\\LairsData.ldt", b) && LoadLairsData(); },
          [] { return Counts({ SideLists->Lairs.ElementNum(), SideLists->Animals.ElementNum() }); }, nullptr,
          [](const std::string& b) {
              if (!SaveLairsData()) {
                  return ::testing::AssertionFailure() << "cannot be written back";
              }
              return Same(LairRecordsWithoutChunks(ReadFileBytes(L"Mutations\\LairsData.ldt")).substr(4),
                          LairRecordsWithoutChunks(b).substr(4), "the records and their copy");
          },
          [] { SideLists.reset(); } },
        { "terrain save block", TerrainBlockSeed,
          [] {
              if (!BlockTerrain) {
                  BlockTerrain = std::make_unique<CMorvane_Terrain>();
                  BuildChunkGrid(BlockTerrain.get());
              }
          },
          [](const std::string& b) { return WriteInput(L"Mutations\\MutatedTerrain.bin", b) && ReadTerrainBlock(L"Mutations\\MutatedTerrain.bin"); },
          [] { return TileWords(BlockTerrain.get()); }, nullptr, BlockWritesBackTheSame,
          [] {
              BlockTerrain->ReleaseChunks();
              BlockTerrain.reset();
          } },
        { "terrain save block in a package", TerrainBlockSeed,
          [] {
              if (!BlockTerrain) {
                  BlockTerrain = std::make_unique<CMorvane_Terrain>();
                  BuildChunkGrid(BlockTerrain.get());
              }
          },
          ReadPackagedTerrainBlock, [] { return TileWords(BlockTerrain.get()); }, nullptr, BlockWritesBackTheSame,
          [] {
              BlockTerrain->ReleaseChunks();
              BlockTerrain.reset();
          } },
        { "navigation save block", NavMeshSeed, [] { NavGraph = std::make_unique<NavMeshGraph>(); }, ReadNavMeshBlock,
          [] { return std::to_string(NavGraph->Points.ElementNum()); }, nullptr, NavMeshIsWhole,
          [] { NavGraph.reset(); } },
        { "villager save block", HumanSeed, VillagersWithOneOfTheirOwn, ReadHumanBlock, VillagerListState, nullptr,
          HumansWriteBackTheSame,
          [] { Villagers.reset(); } },
        { "colour levels (.alv)", ColorLevelsSeed, [] { Levels = ColorCorrectionLevels(); },
          [](const std::string& b) {
              WriteInput(L"Mutations\\Levels.alv", b);
              return LoadColorCorrectionFromFile(&Levels, L"Mutations\\Levels.alv");
          },
          LevelsState, nullptr, LevelsReadFromTheirWords, nullptr },
        // The water mask's template: only its size is read; a read size is a picture's.
        { "bitmap (.bmp)", [] { return ReadFileBytes(L"Data\\Maps\\Thornmere\\WaterMask.bmp"); }, nullptr,
          [](const std::string& b) {
              static int32_t width, height;
              width = height = -7;
              WriteInput(L"Mutations\\Template.bmp", b);
              const bool read = ReadBitmapFileSize(L"Mutations\\Template.bmp", &width, &height);
              if (!read && (width != -7 || height != -7)) {
                  ADD_FAILURE() << "a refused bitmap changed the size to " << width << " x " << height;
              }
              if (read && (width <= 0 || height <= 0)) {
                  ADD_FAILURE() << "a read bitmap of " << width << " x " << height;
              }
              return read;
          },
          nullptr, nullptr, nullptr, nullptr },
        // A read binary assembly is read the same way again into a fresh assembly.
        { "assembly (binary .asb)",
          [] {
              const std::string file = ReadFileBytes(L"Data\\Models\\Signpost\\Signpost_bin.asb");
              return file.size() > 4 && file.compare(0, 4, AssemblyTag) == 0 ? file.substr(4) : std::string();
          },
          ResetBinaryAssembly, ReadAssemblyBody, BinaryAssemblyState, nullptr, BinaryAssemblyReadsTheSameAgain,
          ReleaseBinaryAssembly },
        // The same with effect records of both layouts: what is read reads the same again.
        { "assembly with effect records (binary .asb)", EffectAssemblySeed,
          ResetBinaryAssembly, ReadAssemblyBody, BinaryAssemblyState, nullptr, BinaryAssemblyReadsTheSameAgain,
          ReleaseBinaryAssembly },
        // The same over what the editor's binary writer makes.
        { "assembly written by the editor (binary .asb)", EditorAssemblySeed,
          ResetBinaryAssembly, ReadAssemblyBody, BinaryAssemblyState, nullptr, BinaryAssemblyReadsTheSameAgain,
          ReleaseBinaryAssembly },
        // A read wave file gives all the data bytes its data chunk names.
        { "wave (.wav)", WaveSeed,
          [] {
              Wave.reset();
              Wave = std::make_unique<WaveFile>();
          },
          [](const std::string& b) { return WriteInput(L"Mutations\\Mutated.wav", b) && SUCCEEDED(Wave->Open(L"Mutations\\Mutated.wav")); },
          [] { return Counts({ Wave->Format ? 1u : 0u, Wave->Bytes ? 1u : 0u, (size_t)Wave->DataSize }); }, nullptr,
          [](const std::string&) { return WaveReadsItsData(); }, [] {
              Wave.reset();
              ReleaseSoundUnit();
          } },
        // The nature readers: each read file or block is what it writes back (write, read, write again).
        { "foliage (.fol)", [] { return ReadFileBytes(L"Data\\Maps\\Thornmere\\FoliageData.fol"); }, FoliageLevel,
          ReadFoliageFile, nullptr, FoliageRefusalKeepsTheLevel, FoliageFileWritesBackTheSame, ReleaseFoliageReader },
        { "tutorial hints save block", TutorSeed, [] { TutorTarget = std::make_unique<TutorialHintState>(); }, ReadTutorBlock,
          TutorState, nullptr, TutorWritesBackTheSame, [] { TutorTarget.reset(); } },
        { "foliage save block", FoliageBlockSeed, [] { Foliage->ResetFoliage(); }, ReadFoliageBlock, FoliageState, nullptr,
          FoliageBlockWritesBackTheSame, ReleaseFoliageReader },
        { "trees (.trd)", TreeFileSeed, NatureReset, ReadTreeFile, nullptr, TreeFileRefusalKeepsWhatItRead,
          TreeFileWritesBackTheSame, NatureFinish },
        { "tree save block (version 42)", TreeBlockSeed42, NatureReset,
          [](const std::string& b) { return ReadTreeBlock(b, 42); }, TreeState, nullptr, TreeBlockWritesBackTheSame,
          NatureFinish },
        { "tree save block (version 149)", TreeBlockSeed, NatureReset,
          [](const std::string& b) { return ReadTreeBlock(b, 149); }, TreeState, nullptr, TreeBlockWritesBackTheSame,
          NatureFinish },
        { "buildings save block", BuildingSeed, ResetBuildingTarget, ReadBuildingBlock,
          [] { return BuildingBlockOf(BuildingCity.get(), BuildingTarget.get()); }, nullptr, BuildingsWriteBackTheSame,
          ReleaseBuildingTarget },
        { "bridge save block", BridgeSeed, ResetBridgeTarget, ReadBridgeBlock,
          [] { return BridgeBlockOf(BridgeTarget.get()); }, nullptr, BridgesWriteBackTheSame, ReleaseBridgeTarget },
        { "stock save block", StockSeed, ResetStockTarget, ReadStockBlock,
          [] { return StockBlockOf(StockTarget.get()); }, nullptr, StockWritesBackTheSame,
          [] {
              ReleaseResourcesInWorld(StockTarget.get());
              StockTarget.reset();
          } },
        { "stone save block",
          [] {
              FillNature();
              return StoneBlockBytes();
          },
          NatureReset, [](const std::string& b) { return ReadStoneBlock(b); }, StoneState, nullptr,
          StoneBlockWritesBackTheSame, NatureFinish },
        { "stone save block (version 73)", StoneBlockSeed73, NatureReset,
          [](const std::string& b) { return ReadStoneBlock(b, 73); }, StoneState, nullptr, StoneBlockWritesBackTheSame,
          NatureFinish },
        { "forest plant save block", PlantBlockSeed, PlantReset, ReadPlantBlock, PlantState, nullptr,
          PlantBlockWritesBackTheSame, PlantFinish },
        { "tree template file", [] { return ReadFileBytes(L"Data\\Models\\Trees\\Pine.tre"); },
          [] { TreeTemplateTarget = std::make_unique<TreeTemplate>(); },
          [](const std::string& b) {
              return WriteInput(L"Mutations\\TreeTemplate.txt", b) &&
                     ReadTreeTemplateFile(TreeTemplateTarget.get(), L"Mutations\\TreeTemplate.txt");
          },
          nullptr, nullptr, [](const std::string& b) { return AtMostOneModelPerTwoWords(TreeTemplateModels(), b); },
          [] { TreeTemplateTarget.reset(); } },
        { "forest plant template file", [] { return ReadFileBytes(L"Data\\Models\\ForestPlants\\Bilberry.fpl"); },
          [] { PlantTemplateTarget = std::make_unique<ForestPlantTemplate>(); },
          [](const std::string& b) {
              return WriteInput(L"Mutations\\PlantTemplate.txt", b) &&
                     ReadForestPlantTemplateFile(PlantTemplateTarget.get(), L"Mutations\\PlantTemplate.txt");
          },
          nullptr, nullptr,
          [](const std::string& b) { return AtMostOneModelPerTwoWords((size_t)PlantTemplateTarget->ModelCount, b); },
          [] { PlantTemplateTarget.reset(); } },
        { "universal field model list", [] { return ReadFileBytes(L"Data\\Models\\Fields\\BoulderField.txt"); },
          [] {
              Field = std::make_unique<CZQRUniversalField>();
              copywchar(L"Mutations\\FieldModels.txt", FIELD_MODEL_NAME, Field->ModelListPath);
          },
          [](const std::string& b) {
              return WriteInput(L"Mutations\\FieldModels.txt", b) && ReadUniversalFieldModelList(Field.get());
          },
          nullptr, nullptr, [](const std::string& b) { return AtMostOneModelPerTwoWords(Field->Models.ElementNum(), b); },
          [] { Field.reset(); } },
        { "universal field (.ufd)", [] { return ReadFileBytes(L"Data\\Maps\\Thornmere\\RockField.ufd"); },
          [] { Field = std::make_unique<CZQRUniversalField>(); },
          [](const std::string& b) { return ReadFieldFile(Field.get(), L"Mutations\\Field.ufd", b); }, FieldState, nullptr,
          FieldFileWritesBackTheSame, [] { Field.reset(); } },
        { "plaza save block", PlazaBlockSeed, PlazaReset, ReadPlazaBlock,
          [] { return Counts({ PlazaTarget->Tiles.ElementNum() }); }, nullptr, PlazaBlockIsSound,
          [] { PlazaTarget.reset(); } },
        { "tornado save block", TornadoBlockSeed, [] { ReleaseTornado(TornadoTarget.get()); }, ReadTornadoBlock,
          TornadoState, nullptr, TornadoBlockIsSound, [] { TornadoTarget.reset(); } },
        { "plaza template file", [] { return ReadFileBytes(L"Data\\Plazas\\PlazaBrick.plz"); },
          [] { PlazaTemplateTarget = std::make_unique<PlazaTemplate>(); },
          [](const std::string& b) {
              TemplateInput = b;
              WriteInput(L"Mutations\\Plaza.plz", b);
              return ReadPlazaTemplateFile(PlazaTemplateTarget.get(), L"Mutations\\Plaza.plz");
          },
          PlazaTemplateState, PlazaTemplateKeptIsSound, [](const std::string&) { return PlazaTemplateKeptIsSound(); },
          [] { PlazaTemplateTarget.reset(); }, false, CUT_LINE },
        // A trading list keeps every pair it can read: an unknown resource key costs its pair
        // with an "Error!" line and reading goes on; the reader has no failure value.
        { "trading list (.trl)", TradingSeed, ResetTrading, ReadTradingFile, nullptr, nullptr, TradingListIsSound,
          [] { Trading.reset(); } },
        // A fence template file is read word by word, as a bridge's: a read template holds
        // fewer pieces and costs than its file has words, and one cut inside a block is
        // refused with the reader's line and keeps what came before the cut. The seed is the
        // shipped hedge, a piece for each of the seven tile shapes.
        { "fence template file", [] { return ReadFileBytes(L"Data\\Fences\\Hedge.fnc"); },
          [] {
              ReleaseFenceTarget();
              FenceTarget = std::make_unique<CContainer<FenceTemplate>>(1, 1);
              FenceTarget->AddNew();
          },
          [](const std::string& b) {
              TemplateInput = b;
              WriteInput(L"Mutations\\Fence.fen", b);
              return ReadFenceTemplateFile((*FenceTarget)[0], L"Mutations\\Fence.fen");
          },
          FenceState, FenceKeptIsSound, [](const std::string&) { return FenceKeptIsSound(); }, ReleaseFenceTarget, false,
          CUT_LINE },
        { "ambient file (.amb)", AmbientFileSeed, AmbientReset, ReadAmbientInput, nullptr, nullptr, AmbientIsSound,
          [] {
              ReleaseAmbientTarget();
              ClearEnvironmentClouds();
          } },
        { "ambient file written by the editor", WrittenAmbientSeed, AmbientReset, ReadAmbientInput, nullptr, nullptr,
          AmbientWritesBackTheSame,
          [] {
              ReleaseAmbientTarget();
              ClearEnvironmentClouds();
          } },
        { "sun block", SunBlockSeed, [] { Sun = std::make_unique<CMVSun>(); }, ReadSunBlock, nullptr, nullptr,
          SunBlockIsSound, [] { Sun.reset(); } },
        { "level path block", PathBlockSeed, [] { LevelPath = std::make_unique<CMVPath>(); }, ReadPathBlock, nullptr,
          nullptr, PathBlockWritesBack, [] { LevelPath.reset(); } },
        { "universal field block", FieldBlockSeed, [] { Field = std::make_unique<CZQRUniversalField>(); }, ReadFieldBlock,
          nullptr, nullptr,
          [](const std::string& b) {
              const bool within = Field->Models.ElementNum() <= WordCount(b) + 3 &&
                                  Field->Sectors.ElementNum() <= 3 && Field->Records.Size <= 60;
              return within ? ::testing::AssertionSuccess()
                            : ::testing::AssertionFailure() << FieldState() << "from " << WordCount(b) << " words";
          },
          [] { Field.reset(); } },
        // A level file is read whatever it holds: unknown words are passed over, the errors of
        // its blocks are logged with their "Error!" lines by the classes that read them, and
        // a file that ends inside a block keeps what was read with its own line; only a file
        // that cannot be read (missing, a binary level) answers failure. A read level has no
        // more objects than its file has words and is the same level when read again.
        { "level file (.lev)", LevelSeed, ResetLevel,
          ReadLevelInput, LevelState, nullptr, LevelReadsTheSameAgain, [] {
              LevelWorld.reset();
              MutatedLevel = nullptr;
              TerrainNames.Clear();
          } },
        { "assembly (text .asb)", TextAssemblySeed, ResetAssembly,
          ReadTextAssembly, [] { return AssemblyState(Assembly.get()); }, nullptr,
          [](const std::string& b) {
              const std::string first = AssemblyState(Assembly.get());
              const size_t elements = Assembly->Meshes.ElementNum() + Assembly->Children.ElementNum() +
                                      Assembly->Dummies.ElementNum() + Assembly->CollisionMeshes.ElementNum();
              if (elements > LineCount(b)) {
                  return ::testing::AssertionFailure() << elements << " elements from " << LineCount(b) << " lines";
              }
              ResetAssembly();
              if (!ReadTextAssembly(b)) {
                  return ::testing::AssertionFailure() << "a second read refused it";
              }
              return Same(first, AssemblyState(Assembly.get()), "the two reads");
          },
          [] {
              ResetAssembly();
              Assembly.reset();
          } },
        { "clip (text .ani)", [] { return ReadFileBytes(L"Data\\Models\\Banner\\Banner.ani"); },
          [] { Clips = std::make_unique<AnimationSet>(); }, ReadTextClips, ClipState, nullptr,
          [](const std::string& b) {
              const std::string first = ClipState();
              Clips = std::make_unique<AnimationSet>();
              if (!ReadTextClips(b)) {
                  return ::testing::AssertionFailure() << "a second read refused it";
              }
              return Same(first, ClipState(), "the two reads");
          },
          [] { Clips.reset(); } },
    };
    return readers;
}

TEST_F(MutationHarness, SaveGames) { RunReader("save game"); }
TEST_F(MutationHarness, SaveHeaders) { RunReader("save header"); }
TEST_F(MutationHarness, DataPackages) { RunReader("data package"); }
TEST_F(MutationHarness, PackageTextStreams) { RunReader("package text stream"); }
TEST_F(MutationHarness, CurveBlocks) { RunReader("curve block"); }
TEST_F(MutationHarness, CurrentBinaryMeshes) { RunReader("mesh (bin201)"); }
TEST_F(MutationHarness, LegacyBinaryMeshes) { RunReader("mesh (legacy)"); }
TEST_F(MutationHarness, AnimationClips) { RunReader("clip (.ani)"); }
TEST_F(MutationHarness, DdsTextures) { RunReader("DDS"); }
TEST_F(MutationHarness, DdsTextureCreation) { RunReader("DDS texture"); }
TEST_F(MutationHarness, ImageMagickDdsTextureCreation) { RunReader("DDS texture written by ImageMagick"); }
TEST_F(MutationHarness, CompoundFiles) { RunReader("compound file"); }
TEST_F(MutationHarness, FieldDatabaseTables) { RunReader("field database table"); }
TEST_F(MutationHarness, TextTables) { RunReader("text table"); }
TEST_F(MutationHarness, PanelFiles) { RunReader("panel (.pan)"); }
TEST_F(MutationHarness, TableAddOns) { RunReader("table add-on (AddToBase)"); }
TEST_F(MutationHarness, PanelStyleSheets) { RunReader("panel style sheet"); }
TEST_F(MutationHarness, PanelImports) { RunReader("panel with a style sheet and imports"); }
TEST_F(MutationHarness, SavePictures) { RunReader("save picture (.bmp)"); }
TEST_F(MutationHarness, PlayerConfigurations) { RunReader("configuration (GameConfiguration.cfg)"); }
TEST_F(MutationHarness, GameplayRules) { RunReader("gameplay rules (Gameplay.cfg)"); }
TEST_F(MutationHarness, ScriptFiles) { RunReader("script (.sal)"); }
TEST_F(MutationHarness, CompiledScriptFiles) { RunReader("compiled script (.sal)"); }
TEST_F(MutationHarness, BuildingTemplateFiles) { RunReader("building template (.bld)"); }
TEST_F(MutationHarness, BridgeTemplateFiles) { RunReader("bridge template (.bri)"); }
TEST_F(MutationHarness, TerrainDataMaps) { RunReader("data map (.mpd)"); }
TEST_F(MutationHarness, ForestPlantFiles) { RunReader("forest plants (.fpt)"); }
TEST_F(MutationHarness, LairFiles) { RunReader("lairs (.ldt)"); }
TEST_F(MutationHarness, TerrainSaveBlocks) { RunReader("terrain save block"); }
TEST_F(MutationHarness, PackagedTerrainSaveBlocks) { RunReader("terrain save block in a package"); }
TEST_F(MutationHarness, NavMeshSaveBlocks) { RunReader("navigation save block"); }
TEST_F(MutationHarness, HumanSaveBlocks) { RunReader("villager save block"); }
TEST_F(MutationHarness, BitmapTemplates) { RunReader("bitmap (.bmp)"); }
TEST_F(MutationHarness, ColourLevelFiles) { RunReader("colour levels (.alv)"); }
TEST_F(MutationHarness, BinaryAssemblies) { RunReader("assembly (binary .asb)"); }
TEST_F(MutationHarness, BinaryAssembliesWithEffectRecords) { RunReader("assembly with effect records (binary .asb)"); }
TEST_F(MutationHarness, BinaryAssembliesWrittenByTheEditor) { RunReader("assembly written by the editor (binary .asb)"); }
TEST_F(MutationHarness, WaveFiles) { RunReader("wave (.wav)"); }
TEST_F(MutationHarness, FoliageFiles) { RunReader("foliage (.fol)"); }
TEST_F(MutationHarness, FoliageSaveBlocks) { RunReader("foliage save block"); }
TEST_F(MutationHarness, TutorialHintsSaveBlocks) { RunReader("tutorial hints save block"); }
TEST_F(MutationHarness, TreeFiles) { RunReader("trees (.trd)"); }
TEST_F(MutationHarness, OldTreeSaveBlocks) { RunReader("tree save block (version 42)"); }
TEST_F(MutationHarness, TreeSaveBlocks) { RunReader("tree save block (version 149)"); }
TEST_F(MutationHarness, StoneSaveBlocks) { RunReader("stone save block"); }
TEST_F(MutationHarness, StockSaveBlocks) { RunReader("stock save block"); }
TEST_F(MutationHarness, BridgeSaveBlocks) { RunReader("bridge save block"); }
TEST_F(MutationHarness, BuildingSaveBlocks) { RunReader("buildings save block"); }
TEST_F(MutationHarness, OldStoneSaveBlocks) { RunReader("stone save block (version 73)"); }
TEST_F(MutationHarness, TreeTemplateFiles) { RunReader("tree template file"); }
TEST_F(MutationHarness, ForestPlantTemplateFiles) { RunReader("forest plant template file"); }
TEST_F(MutationHarness, UniversalFieldModelLists) { RunReader("universal field model list"); }
TEST_F(MutationHarness, ForestPlantSaveBlocks) { RunReader("forest plant save block"); }
TEST_F(MutationHarness, UniversalFieldFiles) { RunReader("universal field (.ufd)"); }
TEST_F(MutationHarness, UniversalFieldBlocks) { RunReader("universal field block"); }
TEST_F(MutationHarness, LevelFiles) { RunReader("level file (.lev)"); }
TEST_F(MutationHarness, TextAssemblies) { RunReader("assembly (text .asb)"); }
TEST_F(MutationHarness, TextAnimationClips) { RunReader("clip (text .ani)"); }
TEST_F(MutationHarness, LevelPathBlocks) { RunReader("level path block"); }
TEST_F(MutationHarness, SunBlocks) { RunReader("sun block"); }
TEST_F(MutationHarness, AmbientFiles) { RunReader("ambient file (.amb)"); }
TEST_F(MutationHarness, WrittenAmbientFiles) { RunReader("ambient file written by the editor"); }
TEST_F(MutationHarness, PlazaSaveBlocks) { RunReader("plaza save block"); }
TEST_F(MutationHarness, TornadoSaveBlocks) { RunReader("tornado save block"); }
TEST_F(MutationHarness, PlazaTemplateFiles) { RunReader("plaza template file"); }
TEST_F(MutationHarness, FenceTemplateFiles) { RunReader("fence template file"); }
TEST_F(MutationHarness, LightEmitterFiles) { RunReader("light emitter file (.lgt)"); }
TEST_F(MutationHarness, WrittenLightEmitterFiles) { RunReader("light emitter file written by the editor (.lem)"); }
TEST_F(MutationHarness, TradingLists) { RunReader("trading list (.trl)"); }

// The template readers answer whether they read their file, so that the rows above can
// tell a refusal from a read: a missing file is refused with its "Error!" line, a sound
// one is read, and one that ends inside its last block (the sound file without its last
// closing brace) is refused with the line that names the unclosed block.
TEST_F(MutationHarness, TemplateReadersAnswerWhetherTheyReadTheirFile)
{
    struct Case {
        const char*                                 What;
        const wchar_t*                              Sound;
        std::function<bool(const wchar_t* path)>    Read;
    } cases[] = {
        { "building", L"Data\\Buildings\\Townhouse.bld",
          [](const wchar_t* path) {
              CProductionBuildingTemplate t;
              return CreateCityProductionBuildingTemplate(&t, path, 1);
          } },
        { "bridge", L"Data\\Bridges\\WoodenBridge.bri",
          [](const wchar_t* path) {
              CContainer<BridgeTemplate> list(1, 1);
              const bool read = ReadBridgeTemplateFile(list.AddNew(), path);
              ReleaseBridgeTemplateParts(&list);
              return read;
          } },
        { "plaza", L"Data\\Plazas\\PlazaBrick.plz",
          [](const wchar_t* path) {
              PlazaTemplate t;
              return ReadPlazaTemplateFile(&t, path);
          } },
        { "fence", L"Data\\Fences\\Hedge.fnc",
          [](const wchar_t* path) {
              FenceTarget = std::make_unique<CContainer<FenceTemplate>>(1, 1);
              const bool read = ReadFenceTemplateFile(FenceTarget->AddNew(), path);
              ReleaseFenceTarget();
              return read;
          } },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.Read(c.Sound)) << c.What;
        LogCapture log;
        EXPECT_FALSE(c.Read(L"Mutations\\NoSuchTemplate.txt")) << c.What;
        EXPECT_TRUE(log.Contains("Error!")) << c.What;
        const std::string sound = ReadFileBytes(c.Sound);
        const size_t last = sound.rfind('}');
        ASSERT_NE(std::string::npos, last) << c.What;
        ASSERT_TRUE(WriteInput(L"Mutations\\CutTemplate.txt", sound.substr(0, last))) << c.What;
        LogCapture cut;
        EXPECT_FALSE(c.Read(L"Mutations\\CutTemplate.txt")) << c.What;
        EXPECT_TRUE(cut.Contains("Error! block not closed at the end of <Mutations\\CutTemplate.txt>")) << c.What;
    }
}

// The damage itself: inflated counts land at any byte, not only at four-byte boundaries.
// On a seed of zeros, in inputs that kept the seed's size (nothing cut, inserted or
// taken out, so nothing written moved), only the count damage writes 0x7fffffff: a bit
// flip sets one bit of a byte. Finding it off a boundary shows the unaligned kind.
TEST_F(MutationHarness, InflatedCountsLandAtUnalignedBytes)
{
    const std::string seed(64, '\0');
    const uint32_t value = 0x7fffffffu;
    int unaligned = 0;
    for (uint32_t n = 0; n < 2000; n++) {
        const std::string damaged = Mutate(seed, n);
        for (size_t at = 0; damaged.size() == seed.size() && at + 4 <= damaged.size(); at++) {
            if (at % 4 != 0 && memcmp(damaged.data() + at, &value, 4) == 0) {
                unaligned++;
            }
        }
    }
    EXPECT_GT(unaligned, 0);
}

// The inputs with characters that are no text: every eighth input of a text seed gets one
// right before or after a digit (U+FFFF and zero units in UTF-16 text, a zero byte in 8-bit
// text), so that a number glued to one is read; a binary seed gets none.
TEST_F(MutationHarness, TextSeedsGetNoTextCharactersBesideTheirDigits)
{
    const std::wstring wide = L"\xFEFFKey:\t1234\r\nOther:\t56 78\r\n";
    const std::string utf16(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
    const std::string narrow = "Key:\t1234\r\nOther:\t56 78\r\n";
    const std::string binary("\x01\x00\x00\x00" "12\x00\x00", 8);
    const std::wstring tag = L"Tag: 12";             // a binary block that opens with a UTF-16 tag
    const std::string tagged = std::string(reinterpret_cast<const char*>(tag.data()), tag.size() * 2) + std::string(16, '\0');
    auto unitAt = [](const std::string& s, size_t i) { return (unsigned)(unsigned char)s[i] | ((unsigned)(unsigned char)s[i + 1] << 8); };
    auto isDigitUnit = [&](const std::string& s, size_t i) { return i + 1 < s.size() && unitAt(s, i) >= L'0' && unitAt(s, i) <= L'9'; };
    int ffff = 0, zeroUnits = 0, zeroBytes = 0, inputs = 0;
    for (uint32_t n = 0; n < 800; n++) {
        EXPECT_EQ(n % 8 == 7, IsNoTextInput(utf16, n)) << n;
        EXPECT_EQ(n % 8 == 7, IsNoTextInput(narrow, n)) << n;
        EXPECT_FALSE(IsNoTextInput(binary, n)) << n;
        EXPECT_FALSE(IsNoTextInput(tagged, n)) << n;
        if (!IsNoTextInput(utf16, n)) {
            continue;
        }
        inputs++;
        const std::string w = MutateNoText(utf16, n);
        for (size_t i = 2; i + 3 < w.size(); i += 2) {
            const unsigned u = unitAt(w, i);
            const bool besideDigit = isDigitUnit(w, i + 2) || (i >= 4 && isDigitUnit(w, i - 2));
            ffff += u == 0xFFFF && besideDigit ? 1 : 0;
            zeroUnits += u == 0 && besideDigit ? 1 : 0;
        }
        const std::string t = MutateNoText(narrow, n);
        for (size_t i = 0; i < t.size(); i++) {
            const bool besideDigit = (i + 1 < t.size() && isdigit((unsigned char)t[i + 1])) || (i > 0 && isdigit((unsigned char)t[i - 1]));
            zeroBytes += t[i] == 0 && besideDigit ? 1 : 0;
        }
    }
    EXPECT_EQ(100, inputs);
    EXPECT_GT(ffff, 30);
    EXPECT_GT(zeroUnits, 10);
    EXPECT_GT(zeroBytes, 50);
}

}   // namespace
