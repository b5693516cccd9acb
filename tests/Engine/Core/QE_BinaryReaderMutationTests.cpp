// Mutation harness over the engine's binary readers (and three text readers): each reader gets a sound file of
// its format and then many damaged copies of it (bit flips, cuts, inflated counts,
// removed terminators, spliced bytes). Every input must come back as a result: no
// crash, no hang. Readers that take memory read from a block that ends at a guard page,
// so a read past the end faults at once.
//
// Inputs per reader: 80 by default (a few seconds in the normal run); the environment
// setting TESSARY_MUTATIONS or the argument --mutations=N sets another count for long
// runs, --mutation-start=N the first input's number, and --gtest_filter picks readers.
// Each reader prints its figures.
#include <gtest/gtest.h>
#include "QE_Animation.h"
#include "QE_BaseTable.h"
#include "QE_TextList.h"
#include "QE_GUI_Panel.h"
#include "QE_CompoundFile.h"
#include "QE_FileIO.h"
#include "QE_FilePackage.h"
#include "QE_Graph.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "QE_SafeFileData.h"
#include "QE_String.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveGame.h"
#include "Morvane_Foliage.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "TerrainFixtures.h"
#include "TextureKit.h"
#include "PackageWriter.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <windows.h>
#include <objbase.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Mutation harness", true), 0);

// The number of the first input (--mutation-start=N): a long run can be shared out
// over several processes, each taking its own range of inputs.
uint32_t MutationStart()
{
    for (const std::string& argument : ::testing::internal::GetArgvs()) {
        if (argument.rfind("--mutation-start=", 0) == 0) {
            return (uint32_t)std::max(0, atoi(argument.c_str() + 17));
        }
    }
    return 0;
}

int MutationCount()
{
    for (const std::string& argument : ::testing::internal::GetArgvs()) {
        if (argument.rfind("--mutations=", 0) == 0) {
            return std::max(1, atoi(argument.c_str() + 12));
        }
    }
    const char* setting = getenv("TESSARY_MUTATIONS");
    return setting && atoi(setting) > 0 ? atoi(setting) : 80;
}

// A small deterministic generator, so a failing input can be made again from its number.
struct Random {
    uint64_t State;
    explicit Random(uint64_t seed) : State(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next()
    {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return (uint32_t)(State >> 11);
    }
    uint32_t Below(uint32_t n) { return n ? Next() % n : 0; }
};

std::string Mutate(const std::string& seed, uint32_t number)
{
    Random random(number);
    std::string bytes = seed;
    const int rounds = 1 + (int)random.Below(3);
    for (int r = 0; r < rounds && !bytes.empty(); r++) {
        const uint32_t at = random.Below((uint32_t)bytes.size());
        switch (random.Below(6)) {
        case 0:                                // bit flips
            for (int i = 0, n = 1 + (int)random.Below(4); i < n; i++) {
                bytes[random.Below((uint32_t)bytes.size())] ^= (char)(1u << random.Below(8));
            }
            break;
        case 1:                                // cut short
            bytes.resize(at);
            break;
        case 2: {                              // an inflated or negative count at an aligned place
            static const uint32_t values[] = { 0x7fffffffu, 0xffffffffu, 0x10000000u, 0x00ffffffu, 65536u, 0x80000000u };
            const uint32_t place = at & ~3u;
            const uint32_t value = values[random.Below(6)];
            if (place + 4 <= bytes.size()) {
                memcpy(&bytes[place], &value, 4);
            }
            break;
        }
        case 3: {                              // a terminator removed: the next zero unit becomes text
            for (size_t i = at & ~(size_t)1; i + 1 < bytes.size(); i += 2) {
                if (bytes[i] == 0 && bytes[i + 1] == 0) {
                    bytes[i] = 'A';
                    break;
                }
            }
            break;
        }
        case 4:                                // bytes repeated from elsewhere
            bytes.insert(at, bytes.substr(random.Below((uint32_t)bytes.size()), 1 + random.Below(64)));
            break;
        default:                               // bytes taken out
            bytes.erase(at, 1 + random.Below(64));
            break;
        }
    }
    return bytes;
}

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

// Feeds the seed and its mutations to the reader and prints the figures.
void RunMutations(const char* name, const std::string& seed, const std::function<void(const std::string&)>& read)
{
    ASSERT_FALSE(seed.empty()) << name << ": no seed";
    const int count = MutationCount();
    const uint32_t first = MutationStart();
    read(seed);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; i++) {
        read(Mutate(seed, first + (uint32_t)i));
        if ((i + 1) % 5000 == 0) {             // long runs show how far they came
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            printf("[ progress ] %s: %d inputs in %.0f s\n", name, i + 1, elapsed);
            fflush(stdout);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    printf("[ figures  ] %s: inputs %u to %u in %.2f s, %.0f inputs per second (seed %u bytes)\n", name, first,
           first + (uint32_t)count - 1, seconds, seconds > 0 ? count / seconds : 0.0, (unsigned)seed.size());
    fflush(stdout);
}

// The readers that take a path read a scratch file.
void ReadThroughFile(const wchar_t* path, const std::string& bytes, const std::function<void()>& read)
{
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    read();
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
    SavedGameValues& s = GameGlobal.Saved;
    s.Crops.Clear();
    s.Fruits.Clear();
    s.TutorialHintsShown.Clear();
    s.Animals.DeleteAllPointers();
    s.DecreePolicies.DeleteAllPointers();
    s.UnlockedPolicies.DeleteAllPointers();
    s.Chronicle.DeleteAllPointers();
    s.Notifications.DeleteAllPointers();
    s.EnactedPolicies.DeleteAllPointers();
    s.Carriages.DeleteAllPointers();
    s.Plazas.DeleteAllPointers();
    s.ScriptInts.DeleteAllPointers();
    s.ScriptFloats.DeleteAllPointers();
    s.ScriptBools.DeleteAllPointers();
    s.ScriptFloat3s.DeleteAllPointers();
    GameGlobal.WildAnimals.DeleteAllPointers();
    GameGlobal.Player.Weather.Timeline.DeleteAllPointers();
}

std::string MakeSaveSeed()
{
    SavedGameValues& s = GameGlobal.Saved;
    copywchar(L"Greenvale", GameGlobal.StartSettings.LoadMapKey);
    copywchar(L"Brackenford", s.TownName);
    for (int32_t crop : { 3, 20 }) {
        AppendValue(s.Crops, crop);
    }
    copywchar(L"Goat", s.Animals.AddNew()->Text);
    s.Chronicle.AddNew()->Year = 1;
    s.Notifications.AddNew()->NotificationId = 2;
    copywchar(L"POL_Tithe", s.DecreePolicies.AddNew()->Text);
    s.EnactedPolicies.AddNew()->Counter = 3;
    s.Carriages.AddNew()->ActorId = 9;
    AppendValue(s.TutorialHintsShown, 1);
    s.Plazas.AddNew()->ValueA = 4;
    copywchar(L"$Gold", s.ScriptInts.AddNew()->Name);
    copywchar(L"$Flag", s.ScriptBools.AddNew()->Name);
    GameGlobal.WildAnimals.AddNew()->AnimalKind = 2;
    WeatherTimelineEntry* entry = GameGlobal.Player.Weather.Timeline.AddNew();
    copywchar(L"Sunny", entry->Ambient);
    if (!GameGlobal.SaveGameToFile(L"Saves\\Seed.zrs")) {
        return "";
    }
    return ReadFileBytes(L"Saves\\Seed.zrs");
}

TEST_F(MutationHarness, SaveGames)
{
    const std::string seed = MakeSaveSeed();
    RunMutations("save game", seed, [](const std::string& bytes) {
        ReadThroughFile(L"Saves\\Mutated.zrs", bytes, [] {
            ClearLoadedGame();
            GameGlobal.LoadGameFromFile(L"Saves\\Mutated.zrs");
        });
    });
    ClearLoadedGame();
}

TEST_F(MutationHarness, SaveHeaders)
{
    const std::string seed = MakeSaveSeed();
    ClearLoadedGame();
    QE_SafeFileData list;
    RunMutations("save header", seed, [&list](const std::string& bytes) {
        ReadThroughFile(L"Saves\\Header.zrs", bytes, [&list] {
            list.ReadSaveHeader(L"Saves\\Header.zrs");
            list.ReleaseSaveGameData();
        });
    });
}

TEST_F(MutationHarness, DataPackages)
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
    RunMutations("data package", std::string(built.begin(), built.end()), [](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\Mutated.zrpk", bytes, [] {
            QE_FilePackage package;
            LoadPackageFile(L"Mutations\\Mutated.zrpk", &package);
        });
    });
}

TEST_F(MutationHarness, CurveBlocks)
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
    RunMutations("curve block", seed, [](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\Curve.bin", bytes, [] {
            QE_FileIO file;
            if (file.OpenFile(L"Mutations\\Curve.bin", L"rb") == 0) {
                CGraph graph;
                graph.LoadBinary(&file);
                file.CloseFile();
            }
        });
    });
}

void RunMeshMutations(const char* name, const std::string& seed)
{
    RunMutations(name, seed, [](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\Mutated.mdl", bytes, [] {
            auto mesh = std::make_unique<QE_Mesh>();
            ReadMeshFile(mesh.get(), L"Mutations\\Mutated.mdl");
        });
    });
}

TEST_F(MutationHarness, CurrentBinaryMeshes)
{
    RunMeshMutations("mesh (bin201)", ReadFileBytes(L"Data\\Models\\Signpost\\Signpost_bin.mdl"));
}

// A legacy header before the body of a current file: the legacy reader then meets
// structure it does not expect at every step.
TEST_F(MutationHarness, LegacyBinaryMeshes)
{
    const std::string current = ReadFileBytes(L"Data\\Models\\Banner\\Banner_bin.mdl");
    ASSERT_GT(current.size(), 12u);
    RunMeshMutations("mesh (legacy)", std::string("bin105", 6) + current.substr(12));
}

TEST_F(MutationHarness, AnimationClips)
{
    RunMutations("clip (.ani)", ReadFileBytes(L"Data\\Models\\Banner\\Banner_bin.ani"), [](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\Mutated.ani", bytes, [] {
            AnimationSet set;
            LoadAnimationFromFileBin(&set, L"Mutations\\Mutated.ani");
        });
    });
}

TEST_F(MutationHarness, DdsTextures)
{
    RunMutations("DDS", ReadFileBytes(L"Data\\Models\\Signpost\\SignpostWood.dds"), [](const std::string& bytes) {
        GuardedBlock block(bytes);
        const DdsHeader* header = nullptr;
        const uint8_t* pixels = nullptr;
        size_t pixelSize = 0;
        DdsLayout layout;
        if (SUCCEEDED(ParseDdsData(block.Data, block.Size, &header, &pixels, &pixelSize, &layout))) {
            // What the checks passed must lie inside the block.
            ASSERT_GE(pixels, block.Data);
            ASSERT_LE(pixels + pixelSize, block.Data + block.Size);
            ASSERT_LE(layout.DataSize, pixelSize);
        }
    });
}

TEST_F(MutationHarness, CompoundFiles)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IStorage* storage = nullptr;
    ASSERT_EQ(S_OK, StgCreateDocfile(L"Mutations\\Seed.cfb", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                     &storage));
    const std::string big(5000, 'x');
    for (int i = 0; i < 3; i++) {
        IStream* stream = nullptr;
        ASSERT_EQ(S_OK, storage->CreateStream((L"File" + std::to_wstring(i)).c_str(),
                                              STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream));
        ULONG written = 0;
        stream->Write(big.data(), i == 1 ? 300 : (ULONG)big.size(), &written);
        stream->Release();
    }
    storage->Commit(STGC_DEFAULT);
    storage->Release();
    RunMutations("compound file", ReadFileBytes(L"Mutations\\Seed.cfb"), [](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\Mutated.cfb", bytes, [] { CheckCompoundFilePath(L"Mutations\\Mutated.cfb"); });
    });
}

// The text readers take the same damage: the field database, text tables and panels.
TEST_F(MutationHarness, FieldDatabaseTables)
{
    RunMutations("field database table", ReadFileBytes(L"Data\\Base\\Achievements.mvds"), [](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\Mutated.mvds", bytes, [] {
            LoadBase(L"Mutations\\Mutated.mvds");
            ReleaseBase();
        });
    });
}

TEST_F(MutationHarness, TextTables)
{
    RunMutations("text table", ReadFileBytes(L"Data\\Texts\\english\\misc.txt"), [](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\Mutated.txt", bytes, [] {
            CTextList list;
            LoadTextTable(&list, L"Mutations\\Mutated.txt");
            ClearTextTable(&list);
        });
    });
}

TEST_F(MutationHarness, PanelFiles)
{
    RunMutations("panel (.pan)", ReadFileBytes(L"Data\\Panels\\MISC_LoadingNew.pan"), [](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\Mutated.pan", bytes, [] {
            auto panel = std::make_unique<CGuiPanel>();
            panel->Load(L"Mutations\\Mutated.pan");
            panel->ReleaseControls();
        });
    });
    ReleaseGuiStyles();
}

// The terrain's files: the data map, the side files of forest plants and lairs, the
// terrain's save block and the water mask's template picture.
TEST_F(MutationHarness, TerrainDataMaps)
{
    RunMutations("data map (.mpd)", ReadFileBytes(L"Data\\Maps\\Thornmere\\MapData.mpd"), [](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\MapData.mpd", bytes, [] {
            CMorvane_Terrain terrain;
            terrain.ReadDataMap(L"Mutations\\MapData.mpd");
        });
    });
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
        Animals.ClearPointers();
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
        Animals.ClearPointers();
        Plants.DeleteAllPointers();
        Spots.DeleteAllPointers();
    }
    CContainer<CMVOrvaneLair>        Lairs{ 8, 8 };
    CContainer<CMVOrvaneForestPlant> Plants{ 8, 8 };
    CContainer<ForestPlantSpot>      Spots{ 8, 8 };
    CContainer<CMVOrvaneWildAnimal>  Animals{ 8, 8 };
};

TEST_F(MutationHarness, TerrainSideFiles)
{
    TerrainSideFileLists lists;
    RunMutations("forest plants (.fpt)", ReadFileBytes(L"Data\\Maps\\Thornmere\\ForestPlantData.fpt"),
                 [&lists](const std::string& bytes) {
                     ReadThroughFile(L"Mutations\\ForestPlantData.fpt", bytes, [&lists] {
                         LoadForestPlantData(GetTerrain());
                         lists.Clear();
                     });
                 });
    RunMutations("lairs (.ldt)", ReadFileBytes(L"Data\\Maps\\Thornmere\\LairsData.ldt"), [&lists](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\LairsData.ldt", bytes, [&lists] {
            LoadLairsData();
            lists.Clear();
        });
    });
}

TEST_F(MutationHarness, TerrainSaveBlocks)
{
    CMorvane_Terrain terrain;
    BuildChunkGrid(&terrain);
    for (int32_t n = 0; n < TERRAIN_TILE_WORDS; n++) {
        (&terrain.GetTerrainChunk({ 3, 4 }, 0)->TileFlags[0][0])[n] = n & 0x7FF;
    }
    QE_FileIO out;
    ASSERT_EQ(0, out.OpenFile(L"Mutations\\Terrain.bin", L"wb"));
    ASSERT_TRUE(SaveTerrainDataToSaveFileBin(&terrain, &out));
    out.CloseFile();
    RunMutations("terrain save block", ReadFileBytes(L"Mutations\\Terrain.bin"), [&terrain](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\MutatedTerrain.bin", bytes, [&terrain] {
            QE_FileIO in;
            if (in.OpenFile(L"Mutations\\MutatedTerrain.bin", L"rb") == 0) {
                LoadTerrainDataFromSaveFileBin(&terrain, &in);
                in.CloseFile();
            }
        });
    });
}

// The map's foliage file is read into the 64 chunk records of a six-sort level; the
// save block into a foliage of its own, which it creates.
TEST_F(MutationHarness, FoliageFiles)
{
    BuildChunkGrid(GetTerrain());
    qeFoliage foliage;
    auto level = [&foliage] {
        foliage.ResetFoliage();
        for (const wChar* name : { L"Grass", L"TallGrass", L"Fern", L"Wildflowers", L"Reeds", L"Heather" }) {
            foliage.AddLevelSort(name);
        }
        foliage.CreateFoliageChunks();
    };
    RunMutations("foliage (.fol)", ReadFileBytes(L"Data\\Maps\\Thornmere\\FoliageData.fol"),
                 [&](const std::string& bytes) {
                     ReadThroughFile(L"Mutations\\FoliageData.fol", bytes, [&] {
                         level();
                         foliage.LoadFoliageFromDefinitionFile(L"Mutations\\FoliageData.fol");
                     });
                 });
    level();
    foliage.LoadFoliageFromDefinitionFile(L"Data\\Maps\\Thornmere\\FoliageData.fol");
    QE_FileIO out;
    ASSERT_EQ(0, out.OpenFile(L"Mutations\\Foliage.bin", L"wb"));
    ASSERT_TRUE(foliage.SaveFoliageToSaveFileBin(&out));
    out.CloseFile();
    RunMutations("foliage save block", ReadFileBytes(L"Mutations\\Foliage.bin"), [&](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\MutatedFoliage.bin", bytes, [&] {
            foliage.ResetFoliage();
            QE_FileIO in;
            if (in.OpenFile(L"Mutations\\MutatedFoliage.bin", L"rb") == 0) {
                foliage.LoadFoliageFromSaveFileBin(&in);
                in.CloseFile();
            }
        });
    });
    foliage.ResetFoliage();
    GetTerrain()->ReleaseChunks();
}

// The map's tree file and the "Tree" and "Stone" save blocks, each read into lists of
// the test's own on the chunk grid (no templates: the trees and stones have no models).
TEST_F(MutationHarness, TreeAndStoneFiles)
{
    BuildChunkGrid(GetTerrain());
    CContainer<CMVOrvaneTree> trees{ 64, 64 };
    CityTreeList treeList;
    treeList.Trees = &trees;
    CContainer<CMVOrvaneStone> stones{ 64, 64 };
    CityStoneList stoneList;
    stoneList.Stones = &stones;
    for (int i = 0; i < 6; i++) {
        CMVOrvaneTree* tree = CreateCityTree(&treeList, i % 3, qeFloat3(-300.0f + 90.0f * i, 0, -100.0f + 40.0f * i),
                                             qeFloat3(0, 0.5f * i, 0), 10 * i, nullptr, false, i == 2, 200);
        tree->Run.Lumber = 3 * i;
        if (i == 4) {
            treeList.FallingTrees.Add(tree);
        }
        CMVOrvaneStone* stone = CreateCityStone(&stoneList, i % 2, qeFloat3(200.0f - 60.0f * i, 0, 50.0f * i),
                                                qeFloat3(0, 0, 0));
        if (i == 1) {
            stoneList.FinishedStones.Add(stone);
        }
    }
    ASSERT_TRUE(SaveTreesData(&treeList, L"Mutations\\TreesData.trd"));
    QE_FileIO out;
    ASSERT_EQ(0, out.OpenFile(L"Mutations\\Trees.bin", L"wb"));
    ASSERT_TRUE(SaveTreesToSaveFileBin(&treeList, &out));
    out.CloseFile();
    ASSERT_EQ(0, out.OpenFile(L"Mutations\\Stones.bin", L"wb"));
    ASSERT_TRUE(SaveStonesToSaveFileBin(&stoneList, &out));
    out.CloseFile();
    ReleaseCityTrees(&treeList);
    ReleaseCityStones(&stoneList);
    RunMutations("trees (.trd)", ReadFileBytes(L"Mutations\\TreesData.trd"), [&](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\MutatedTrees.trd", bytes, [&] {
            LoadTreesData(&treeList, L"Mutations\\MutatedTrees.trd");
            ReleaseCityTrees(&treeList);
        });
    });
    for (int32_t version : { 42, 149 }) {
        RunMutations("tree save block", ReadFileBytes(L"Mutations\\Trees.bin"), [&](const std::string& bytes) {
            ReadThroughFile(L"Mutations\\MutatedTrees.bin", bytes, [&] {
                QE_FileIO in;
                if (in.OpenFile(L"Mutations\\MutatedTrees.bin", L"rb") == 0) {
                    LoadTreeFromSaveFileBin(&treeList, &in, version);
                    in.CloseFile();
                }
                ReleaseCityTrees(&treeList);
            });
        });
    }
    // The forest plants' block, read into the game's plant manager pointed at lists of the test's own.
    CContainer<CMVOrvaneForestPlant> plants{ 16, 16 };
    CContainer<ForestPlantSpot> spots{ 16, 16 };
    CContainer<CMVOrvaneForestPlant>* gamePlants = CityForestPlants.Plants;
    CContainer<ForestPlantSpot>* gameSpots = CityForestPlants.Spots;
    CityForestPlants.Plants = &plants;
    CityForestPlants.Spots = &spots;
    for (int i = 0; i < 4; i++) {
        PlaceForestPlant(&CityForestPlants, i % 2 ? 1 : -1, qeFloat3(-100.0f + 30.0f * i, 0, 20.0f * i),
                         qeFloat3(0, 0, 0), i, nullptr, false);
    }
    ASSERT_EQ(0, out.OpenFile(L"Mutations\\Plants.bin", L"wb"));
    ASSERT_TRUE(WriteForestPlantsSaveBlock(&CityForestPlants, &out));
    out.CloseFile();
    ReleaseForestPlants(&CityForestPlants);
    RunMutations("forest plant save block", ReadFileBytes(L"Mutations\\Plants.bin"), [&](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\MutatedPlants.bin", bytes, [&] {
            QE_FileIO in;
            if (in.OpenFile(L"Mutations\\MutatedPlants.bin", L"rb") == 0) {
                LoadForestPlantsFromSaveFileBin(&CityForestPlants, &in);
                in.CloseFile();
            }
            ReleaseForestPlants(&CityForestPlants);
        });
    });
    CityForestPlants.Plants = gamePlants;
    CityForestPlants.Spots = gameSpots;
    RunMutations("stone save block", ReadFileBytes(L"Mutations\\Stones.bin"), [&](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\MutatedStones.bin", bytes, [&] {
            QE_FileIO in;
            if (in.OpenFile(L"Mutations\\MutatedStones.bin", L"rb") == 0) {
                LoadStonesFromSaveFileBin(&stoneList, &in, 149);
                in.CloseFile();
            }
            ReleaseCityStones(&stoneList);
        });
    });
    GetTerrain()->ReleaseChunks();
}

TEST_F(MutationHarness, BitmapTemplates)
{
    RunMutations("bitmap (.bmp)", ReadFileBytes(L"Data\\Maps\\Thornmere\\WaterMask.bmp"), [](const std::string& bytes) {
        ReadThroughFile(L"Mutations\\Template.bmp", bytes, [] {
            int32_t width = 0;
            int32_t height = 0;
            ReadBitmapFileSize(L"Mutations\\Template.bmp", &width, &height);
        });
    });
}

}   // namespace
