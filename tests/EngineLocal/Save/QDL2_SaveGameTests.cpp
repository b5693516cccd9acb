// The save game: a round trip through the file, old versions written by a small
// fixture writer, a save that fails half way, damaged files and the save names.
#include "Morvane_CityPlazas.h"
#include "GamePanelRegistration.h"
#include <gtest/gtest.h>
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWeather.h"
#include "QDL2_SaveGame.h"
#include "PopupPanel.h"
#include "QDL2_PendingServices.h"
#include "QDL2_WorldActors.h"
#include "QDL2_PlayerUpdate.h"
#include "Morvane_TradingList.h"
#include "Morvane_Terrain.h"
#include "QDL2_GameWorld.h"
#include "Dunmarrow3GameCamera.h"
#include "QE_Camera.h"
#include "Dunmarrow3GameRelease.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QDL2_NatureServices.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Mutex.h"
#include "QE_String.h"
#include "QE_SafeFileData.h"
#include "QE_OptionFlags.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestFiles.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<int32_t> Rows(const CContainer<int32_t>& list)
{
    std::vector<int32_t> rows;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        rows.push_back(*list[i]);
    }
    return rows;
}

// Empties what a load appends to, as the loading sequence's fresh game has it.
void ClearGameForLoad()
{
    SavedGameValues& s = GameGlobal.Saved;
    GameGlobal.Player.UnlockedSeeds.DeleteAllPointers();
    GameGlobal.Player.UnlockedSeedlings.DeleteAllPointers();
    GameGlobal.Player.UnlockedCattle.DeleteAllPointers();
    s.TutorialHints.States.DeleteAllPointers();
    GameGlobal.Player.UnlockedPolicies.DeleteAllPointers();
    GameGlobal.AnnualLog.DeleteAllPointers();
    GameGlobal.Notifications.Notices.DeleteAllPointers();
    ClearAdoptedPolicies(&GameGlobal.SocialPolicies);
    ResetOfferedLevels(&GameGlobal.SocialPolicies);
    GameGlobal.Carriages.ReleaseAllCarriages();
    ReleaseCityPlazas(GetCityPlazas());
    s.ScriptInts.DeleteAllPointers();
    s.ScriptFloats.DeleteAllPointers();
    s.ScriptBools.DeleteAllPointers();
    s.ScriptFloat3s.DeleteAllPointers();
    for (uint32_t i = 0; i < GameGlobal.Quests.Quests.ElementNum(); i++) {
        GameGlobal.Quests.Quests[i]->State = 0;
        for (uint32_t j = 0; j < GameGlobal.Quests.Quests[i]->Prices.ElementNum(); j++) {
            GameGlobal.Quests.Quests[i]->Prices[j]->Amount = 0.0f;
        }
    }
    s.TownName[0] = 0;
    s.RiotActive = 0;
    GameGlobal.StartSettings = GameStartSettings{};
    s.Influence = 0.0f;
    GameGlobal.Lairs.DeleteAllPointers();      // each lair takes its own animals out of the list
    GameGlobal.WildAnimals.DeleteAllPointers();
    GameGlobal.Player.Weather.Timeline.DeleteAllPointers();
    GameGlobal.Player.Weather.StormLock = 0;
    GameGlobal.Buildings.DeleteAllPointers();
    GameGlobal.NavMeshGraph.Release();
}

class SaveGame : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        RegisterGamePanels();                  // a failed save tells the player through the popup
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        DeleteTree(L"Saves");
        MakeFolders(L"Saves");
        ClearGameForLoad();
        ReleaseQuestManager(&GameGlobal.Quests);
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        SaveWriteFaultAfterBytes = -1;
    }
    void TearDown() override
    {
        SaveWriteFaultAfterBytes = -1;
        GameGlobal.Player.AdultCount = GameGlobal.Player.YoungCount = GameGlobal.Player.ChildCount = 0;
        ClearGameForLoad();
        ReleaseQuestManager(&GameGlobal.Quests);
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }

    // A game in progress: a weather timeline on the shipped data, wild animals and the
    // values of the header, the inline blocks and the trailer.
    void MakeRunningGame()
    {
        SavedGameValues& s = GameGlobal.Saved;
        InstallGameWeatherServices();
        GameGlobal.Player.Weather.SelectWeatherTimeline(L"Temperate");
        GameGlobal.Player.Weather.DayTemperature[40] = -7;
        GameGlobal.Player.Weather.StormLock = 1;
        copywchar(L"Greenvale", GameGlobal.StartSettings.LoadMapKey);
        copywchar(L"Brackenford", s.TownName);
        DayCycle& calendar = GameGlobal.GameCalendar;
        calendar.Month = 4;
        calendar.Year = 2;
        calendar.DayTime = 12.5f;
        calendar.WeekDay = 5;
        calendar.WeekOfMonth = 1;
        calendar.DaysSinceStart = 852;
        calendar.DayOfYear = 130;
        calendar.HistoryYear = 2;
        GameGlobal.CalendarTime = 4321.0f;
        // The villager step's live counts are the town's; the citizen display's copy
        // differs so that a header written from it would show.
        GameGlobal.Player.AdultCount = 31;
        GameGlobal.Player.YoungCount = 8;
        GameGlobal.Player.ChildCount = 12;
        s.Population[0] = 2;
        s.Population[1] = 1;
        s.Population[2] = 0;
        GameGlobal.StartSettings.Difficulty = 2;
        GameGlobal.StartSettings.DisastersLevel = 1;
        s.RiotActive = 1;
        s.RiotClass = 2;
        s.TradingList = 1;
        *GameGlobal.GameEvents.EventTimer = 13;   // the rules' event timer, which saves keep
        GameGlobal.GameEvents.EventCounter = 4;
        GameGlobal.Player.TownHallLevel = 2;
        s.Influence = 17.5f;
        GameGlobal.CameraMode = 1;
        s.CameraZoom = 0.5f;
        SaveRequirement* requirement = s.Requirements.AddNew();
        copywchar(L"REQ_MILLING", requirement->Name);
        requirement->Enabled = 1;
        for (int32_t crop : { 3, 20, 79, 19 }) {
            *GameGlobal.Player.UnlockedSeeds.AddNew() = crop;
        }
        *GameGlobal.Player.UnlockedSeedlings.AddNew() = 81;
        copywchar(L"Goat", GameGlobal.Player.UnlockedCattle.AddNew()->Text);
        QuestRecord* quest = GameGlobal.Quests.Quests.AddNew();
        quest->State = 2;
        quest->Prices.AddNew()->Amount = 5.0f;
        quest->Prices.AddNew()->Amount = 9.5f;
        GameGlobal.NewGameMode = 1;
        AnnualLogEntry* entry = GameGlobal.AnnualLog.AddNew();
        entry->Year = 1;
        copywchar(L"LOG_TownFounded", entry->Key);
        HUDNotification* note = GameGlobal.Notifications.Notices.AddNew();
        note->Id = 4;
        note->Remaining = 3.5f;
        // The decrees of the data tree: the offers of a fresh start, one adopted level and
        // one keyname research unlocked.
        SocialPolicyManager& policies = GameGlobal.SocialPolicies;
        if (policies.Policies.ElementNum() == 0) {
            LoadSocialPoliciesFromFile(&policies);
        }
        if (policies.Policies.ElementNum() > 0) {
            AdoptPolicyLevel(&policies, policies.Policies[0]->Levels[0], 6);
        }
        copywchar(L"POL_Scribes", GameGlobal.Player.UnlockedPolicies.AddNew()->Text);
        *s.TutorialHints.States.AddNew() = 2;
        s.TutorialHints.Hint6Value = 9;
        while (GameGlobal.PlazaTemplates.ElementNum() < 2) {
            GameGlobal.PlazaTemplates.AddNew();
        }
        InitCityPlazas();
        AddCityPlazaTiles(GetCityPlazas(), qeFloat2(10, -20), qeFloat2(13, -18), 1);
        s.FireActive = 0;
        s.ConsumptionSurcharges[1] = 0.25f;
        ClearGlobalScriptVariables();
        GetScriptRegistry().GlobalVars.Int.SetVariableByName(L"$Gold", 250);
        GetScriptRegistry().GlobalVars.Int.SetVariableByName(L"Plain", 5);
        for (int i = 0; i < 2; i++) {
            CMVOrvaneWildAnimal* animal = GameGlobal.WildAnimals.AddNew();
            // Placed through the actor, whose own position and rotation the save carries.
            animal->SetPosition(qeFloat3(10.0f + i, 0.0f, 20.0f));
            animal->SetRotation(qeFloat3(0.0f, 0.5f * (float)i, 0.0f));
            animal->AnimalKind = i + 1;
            animal->RestCount = i + 40;
            animal->State = WILD_ROAM;
            animal->Target = qeFloat3(30.0f, 0.0f, -5.0f - (float)i);
        }
    }
};

std::string ReadAll(const wchar_t* path) { return ReadFileBytes(path); }

std::string Utf16Field(const wchar_t* text, int units)
{
    std::string bytes((size_t)units * 2, '\0');
    for (int i = 0; text[i] && i < units; i++) {
        bytes[(size_t)i * 2] = (char)text[i];
    }
    return bytes;
}

TEST_F(SaveGame, RoundTripGivesTheSameFileAndTheSameGame)
{
    MakeRunningGame();
    const std::vector<int32_t> animalIds = { GameGlobal.WildAnimals[0]->ActorId, GameGlobal.WildAnimals[1]->ActorId };
    const int32_t nextId = ActorIdCounter;
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\First.zrs"));
    const std::string first = ReadAll(L"Saves\\First.zrs");

    ClearGameForLoad();
    ActorIdCounter -= 10;                      // a fresh program: its level gave out fewer ids
    *GameGlobal.GameEvents.EventTimer = 30;
    GameGlobal.GameEvents.EventCounter = 0;
    LogCapture log;
    ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\First.zrs"));
    EXPECT_EQ(13, GameGlobal.GameplayValues.EventTimerCounter);
    EXPECT_EQ(4, GameGlobal.GameEvents.EventCounter);
    EXPECT_TRUE(log.Contains("SaveVersion <149>"));
    EXPECT_TRUE(log.Contains("LoadGameFromFile <EndOfSave>"));
    EXPECT_TRUE(log.Contains("LoadWeatherFromBinSaveFile <Weath>"));
    EXPECT_TRUE(log.Contains("GameDificultyId: 2"));
    // A riot that was running starts its opening script again (the data tree's script
    // prints its line).
    EXPECT_TRUE(log.Contains("Riot_breaks_out"));
    EXPECT_FALSE(log.Contains("LoadScriptSystemFromFile NNN <Data\\Scripts\\CutScenes\\Rioting_Small_Start.sal>"));
    EXPECT_EQ(SaveFormatVersion, GameGlobal.LoadedSaveVersion);

    const SavedGameValues& s = GameGlobal.Saved;
    EXPECT_STREQ(L"Brackenford", s.TownName);
    EXPECT_EQ(1, s.TradingList);
    EXPECT_EQ(1, TradingList.ListIndex);       // the saved list was loaded again
    // The save's map and settings replace those of the load request.
    EXPECT_STREQ(L"Greenvale", GameGlobal.StartSettings.LoadMapKey);
    EXPECT_EQ(2, GameGlobal.StartSettings.Difficulty);
    EXPECT_EQ(1, GameGlobal.StartSettings.DisastersLevel);
    const DayCycle& calendar = GameGlobal.GameCalendar;
    EXPECT_EQ(12.5f, calendar.DayTime);
    EXPECT_EQ(5, calendar.WeekDay);
    EXPECT_EQ(1, calendar.WeekOfMonth);
    EXPECT_EQ(4, calendar.Month);
    EXPECT_EQ(2, calendar.Year);
    EXPECT_EQ(852, calendar.DaysSinceStart);
    EXPECT_EQ(130, calendar.DayOfYear);
    EXPECT_EQ(2, calendar.HistoryYear);
    EXPECT_EQ(nextId, ActorIdCounter);
    ASSERT_EQ(2u, GameGlobal.WildAnimals.ElementNum());
    EXPECT_EQ(animalIds[1], GameGlobal.WildAnimals[1]->ActorId);
    {
        const QEActor& actor = *GameGlobal.WildAnimals[1];
        EXPECT_EQ(11.0f, actor.Position.x);
        EXPECT_EQ(20.0f, actor.Position.z);
        EXPECT_EQ(0.5f, actor.Rotation.y);
    }
    EXPECT_EQ(41, GameGlobal.WildAnimals[1]->RestCount);
    EXPECT_EQ(WILD_ROAM, GameGlobal.WildAnimals[1]->State);
    EXPECT_EQ(-6.0f, GameGlobal.WildAnimals[1]->Target.z);
    EXPECT_EQ(1, GameGlobal.Player.Weather.StormLock);
    EXPECT_EQ(-7, GameGlobal.Player.Weather.DayTemperature[40]);
    EXPECT_EQ(2, GameGlobal.Quests.Quests[0]->State);
    EXPECT_EQ(9.5f, GameGlobal.Quests.Quests[0]->Prices[1]->Amount);
    EXPECT_EQ(1, s.Requirements[0]->Enabled);
    ASSERT_EQ(1u, s.ScriptInts.ElementNum());   // "Plain" is written but not restored
    EXPECT_STREQ(L"$Gold", s.ScriptInts[0]->Name);
    EXPECT_EQ(250, s.ScriptInts[0]->Value);

    // The store still holds both (the load gave "$Gold" back over itself), so the second
    // file is the first.
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Second.zrs"));
    EXPECT_EQ(first, ReadAll(L"Saves\\Second.zrs"));
    ClearGlobalScriptVariables();
}

// A level object made before the file is read keeps an id no later object takes: in a
// fresh program (its level gave out fewer ids than the saving one) the saved counter comes
// back; in a program that already ran a game the level's ids lie above it, and the counter
// goes on above them.
TEST_F(SaveGame, ActorIdsStayUniqueAfterALoadInAProgramThatAlreadyRanAGame)
{
    MakeRunningGame();
    const int32_t savedNext = ActorIdCounter;
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Ids.zrs"));
    const struct {
        const char* What;
        int32_t     LevelFirstId;              // the counter when the level made its object
        int32_t     WantCounter;
    } cases[] = {
        { "fresh program", savedNext - 10, savedNext },
        { "a game ran before", savedNext + 100, savedNext + 101 },
    };
    for (const auto& c : cases) {
        ClearGameForLoad();
        ActorIdCounter = c.LevelFirstId;
        QEActor levelObject;                   // the ship of the level loaded for the save
        ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Ids.zrs")) << c.What;
        EXPECT_EQ(c.WantCounter, ActorIdCounter.load()) << c.What;
        // Ids are drawn upward: the first later object above the level's one means none
        // of the later ones meets it.
        QEActor later;
        EXPECT_GT(later.ActorId, levelObject.ActorId) << c.What;
        for (uint32_t i = 0; i < GameGlobal.WildAnimals.ElementNum(); i++) {
            EXPECT_NE(GameGlobal.WildAnimals[i]->ActorId, later.ActorId) << c.What;
        }
    }
    ClearGlobalScriptVariables();
}

// The terrain's block carries every tile word of the 8 x 8 chunks, borders included, and
// a load gives them back to a terrain built afresh (words zero) for the map.
TEST_F(SaveGame, TheTerrainsTileWordsGoIntoTheSaveAndComeBack)
{
    MakeRunningGame();
    CMorvane_Terrain* terrain = GetTerrain();
    struct GridRelease {
        ~GridRelease() { GetTerrain()->ReleaseChunks(); }   // the other tests' saves have no terrain
    } release;
    BuildChunkGrid(terrain);
    terrain->GetTerrainChunk({ 0, 0 }, 0)->TileFlags[0][0] = 0x4C2;
    terrain->GetTerrainChunk({ 4, 6 }, 0)->TileFlags[77][12] = 0x13;
    terrain->GetTerrainChunk({ 7, 7 }, 0)->TileFlags[129][129] = 0x4000;
    // The running game's plazas are paved on this ground, so their bits are in the words saved.
    ReleaseCityPlazas(GetCityPlazas());
    InitCityPlazas();
    AddCityPlazaTiles(GetCityPlazas(), qeFloat2(10, -20), qeFloat2(13, -18), 1);
    ASSERT_NE(0, terrain->GetTileFlagsAtGridPoint(11, -19) & 0x4000);
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Terrain.zrs"));
    const std::string file = ReadAll(L"Saves\\Terrain.zrs");
    const size_t block = file.find(Utf16Field(L"Terrain", 8));
    const size_t next = file.find(Utf16Field(L"WldAnim", 8));
    ASSERT_NE(std::string::npos, block);
    EXPECT_EQ(4326460u, next - block);

    ClearGameForLoad();
    BuildChunkGrid(terrain);
    ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Terrain.zrs"));
    EXPECT_EQ(0, terrain->TileFlagUploadHolds) << "the load's batch of tile uploads is let go";
    EXPECT_EQ(0x4C2, terrain->GetTerrainChunk({ 0, 0 }, 0)->TileFlags[0][0]);
    EXPECT_EQ(0x13, terrain->GetTerrainChunk({ 4, 6 }, 0)->TileFlags[77][12]);
    EXPECT_EQ(0x4000, terrain->GetTerrainChunk({ 7, 7 }, 0)->TileFlags[129][129]);
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Terrain2.zrs"));
    EXPECT_EQ(file.substr(block, 4326460), ReadAll(L"Saves\\Terrain2.zrs").substr(block, 4326460));

    // A save of a terrain of another grid than the map's is refused.
    ClearGameForLoad();
    terrain->ReleaseChunks();
    LogCapture log;
    EXPECT_FALSE(GameGlobal.LoadGameFromFile(L"Saves\\Terrain.zrs"));
    EXPECT_TRUE(log.Contains("Error! LoadTerrainDataFromSaveFileBin")) << log.Text();
}

// A lair keeps its place, kind, capacity, disturbed state, id, waypoints and animals
// through a save: the animals come back in their own block and the fix-up gives them to
// the lair that lists them.
TEST_F(SaveGame, LairsComeBackWithTheirWaypointsAndTheirAnimals)
{
    MakeRunningGame();
    CMVOrvaneLair* lair = GameGlobal.Lairs.Add(new CMVOrvaneLair);
    CreateCityLair(lair, 2, qeFloat3(-30.5f, 0.25f, 41.0f), qeFloat3(0, 1.5f, 0));
    lair->AnimalLimit = 5;
    lair->Disturbed = true;
    lair->Waypoints.Add(new RecordPoint{ qeFloat3(-10, 0, 40) });
    lair->Waypoints.Add(new RecordPoint{ qeFloat3(-45, 0.5f, 60) });
    BindWildAnimalToLair(GameGlobal.WildAnimals[1], lair);
    CMVOrvaneLair* empty = GameGlobal.Lairs.Add(new CMVOrvaneLair);
    CreateCityLair(empty, 0, qeFloat3(100, 0, 100), qeFloat3(0, 0, 0));
    const int32_t lairId = lair->ActorId;
    const int32_t animalId = GameGlobal.WildAnimals[1]->ActorId;
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Lairs.zrs"));
    const std::string first = ReadAll(L"Saves\\Lairs.zrs");

    ClearGameForLoad();
    LogCapture log;
    ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Lairs.zrs"));
    EXPECT_TRUE(log.Contains("LoadLairsFromSaveFileBin <Lair>")) << log.Text();
    ASSERT_EQ(2u, GameGlobal.Lairs.ElementNum());
    const CMVOrvaneLair* back = GameGlobal.Lairs[0];
    EXPECT_EQ(2, back->LairIndex);
    EXPECT_EQ(-30.5f, back->Position.x);
    EXPECT_EQ(41.0f, back->Position.z);
    EXPECT_EQ(1.5f, back->Rotation.y);
    EXPECT_EQ(5, back->AnimalLimit);
    EXPECT_TRUE(back->Disturbed);
    EXPECT_EQ(lairId, back->ActorId);
    ASSERT_EQ(2u, back->Waypoints.ElementNum());
    EXPECT_EQ(60.0f, back->Waypoints[1]->Position.z);
    EXPECT_EQ(0u, back->SavedAnimalIds.ElementNum());
    ASSERT_EQ(1u, back->WildAnimals.ElementNum());
    EXPECT_EQ(animalId, back->WildAnimals[0]->ActorId);
    EXPECT_EQ(back, back->WildAnimals[0]->Lair);
    EXPECT_EQ(nullptr, GameGlobal.WildAnimals[0]->Lair);   // the animal of no lair stays so
    EXPECT_EQ(0u, GameGlobal.Lairs[1]->WildAnimals.ElementNum());
    // Saved again, the lair block is the same byte for byte.
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Lairs2.zrs"));
    const std::string second = ReadAll(L"Saves\\Lairs2.zrs");
    auto lairBlock = [](const std::string& file) {
        const size_t from = file.find(Utf16Field(L"Lair", 8));
        const size_t to = file.find(Utf16Field(L"Terrain", 8));
        return from == std::string::npos || to == std::string::npos ? std::string() : file.substr(from, to - from);
    };
    EXPECT_FALSE(lairBlock(first).empty());
    EXPECT_TRUE(lairBlock(first) == lairBlock(second));
}

// The count of marked trees and stones comes back from the objects a load makes, whatever
// it was before the load, so that unmarking a loaded tree counts down from it.
TEST_F(SaveGame, TheMarkedCountIsTheLoadedMarkedTreesAndStones)
{
    MakeRunningGame();
    ConnectNatureLists();
    MarkedForClearingCount = 0;
    CMVOrvaneTree* marked = CreateCityTree(&CityTrees, 0, qeFloat3(10, 0, 10), qeFloat3(), 40, nullptr, false, false, 200);
    CreateCityTree(&CityTrees, 0, qeFloat3(20, 0, 10), qeFloat3(), 40, nullptr, false, false, 200);
    CMVOrvaneStone* stone = CreateCityStone(&CityStones, 0, qeFloat3(30, 0, 10), qeFloat3());
    ASSERT_TRUE(marked && stone);
    CMVOrvaneTree::SetMarkedForCutting(marked, true, 0);
    CMVOrvaneStone::SetMarkedForQuarrying(stone, true, 1);
    ASSERT_EQ(2, MarkedForClearingCount);
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Marked.zrs"));

    for (const int32_t before : { 0, 7 }) {
        SCOPED_TRACE(before);
        ClearGameForLoad();
        ReleaseCityTrees(&CityTrees);
        ReleaseCityStones(&CityStones);
        MarkedForClearingCount = before;
        ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Marked.zrs"));
        ASSERT_EQ(2u, GameGlobal.Trees.ElementNum());
        EXPECT_EQ(2, MarkedForClearingCount);
    }
    CMVOrvaneTree::SetMarkedForCutting(GameGlobal.Trees[0], false, 0);
    EXPECT_EQ(1, MarkedForClearingCount);
    ReleaseCityTrees(&CityTrees);
    ReleaseCityStones(&CityStones);
    MarkedForClearingCount = 0;
}

TEST_F(SaveGame, ADamagedLairBlockIsRefusedAndMakesNoLair)
{
    MakeRunningGame();
    CMVOrvaneLair* lair = GameGlobal.Lairs.Add(new CMVOrvaneLair);
    CreateCityLair(lair, 1, qeFloat3(5, 0, 5), qeFloat3(0, 0, 0));
    lair->LairIndex = -3;                      // no lair kind: the block is damaged
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\BadLair.zrs"));
    ClearGameForLoad();
    LogCapture log;
    EXPECT_FALSE(GameGlobal.LoadGameFromFile(L"Saves\\BadLair.zrs"));
    EXPECT_TRUE(log.Contains("Error! LoadLairsFromSaveFileBin lair 0 of 1 is damaged")) << log.Text();
    EXPECT_EQ(0u, GameGlobal.Lairs.ElementNum());
    EXPECT_EQ(0u, GameGlobal.WildAnimals.ElementNum());
}

TEST_F(SaveGame, FileLayoutBeginsWithVersionAndMapKeyAndEndsWithTheEndTag)
{
    MakeRunningGame();
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Layout.zrs"));
    const std::string bytes = ReadAll(L"Saves\\Layout.zrs");
    ASSERT_GT(bytes.size(), 200u);
    int32_t version = 0;
    memcpy(&version, bytes.data(), 4);
    EXPECT_EQ(SaveFormatVersion, version);
    EXPECT_EQ(Utf16Field(L"Greenvale", 64), bytes.substr(4, 128));
    EXPECT_EQ(Utf16Field(L"EndOfSave", 10), bytes.substr(bytes.size() - 20));
    // "Tree" takes 16 bytes; no trees and no falling trees are two ints 0.
    const std::string tree = Utf16Field(L"Tree", 8) + std::string(8, '\0') + Utf16Field(L"ForPl", 8);
    EXPECT_NE(std::string::npos, bytes.find(tree));
    // "Camera" follows the riot state directly.
    const size_t camera = bytes.find(Utf16Field(L"Camera", 8));
    ASSERT_NE(std::string::npos, camera);
    EXPECT_EQ(Utf16Field(L"Brackenford", 64), bytes.substr(camera - 21 - 12 - 128, 128));
}

// A small save of a given version as the writer of that version laid it out.
struct FixtureSave {
    int32_t Version;
    std::vector<int32_t> Crops;
    std::vector<int32_t> Fruits;
    uint8_t StormLock = 1;
    std::string Bytes;

    void Int(int32_t v) { Bytes.append((const char*)&v, 4); }
    void Zeros(size_t n) { Bytes.append(n, '\0'); }
    void Tag(const wchar_t* t) { Bytes += Utf16Field(t, wcslen(t) > 8 ? 10 : 8); }
    void EmptyBlock(const wchar_t* t) { Tag(t); Int(0); }
    void IntList(const std::vector<int32_t>& list) { Int((int32_t)list.size()); for (int32_t v : list) Int(v); }

    std::string Make()
    {
        const int32_t v = Version;
        Int(v);
        Bytes += Utf16Field(L"Greenvale", 64);
        Zeros(32);
        if (v >= 84) Int(0);
        if (v >= 93) Int(0);
        if (v >= 46) Zeros(4);
        if (v >= 76) Zeros(128);
        if (v >= 91) Zeros(8);
        if (v >= 77) Zeros(4);
        if (v >= 31) { Bytes += Utf16Field(L"Oldtown", 64); Zeros(12); }
        if (v >= 65) Zeros(21);
        Tag(L"Camera");
        Zeros(20);
        for (int gate : { 59, 72, 73, 80, 83 }) if (v >= gate) Int(0);
        if (v >= 147) Zeros(1);
        Int(5000);
        if (v >= 34) Int(2);
        if (v >= 37) Zeros(8);
        if (v >= 52) Int(0);
        Int(0);
        if (v >= 3) Int(1);
        if (v >= 4) Zeros(4);
        if (v >= 5) IntList(Crops);
        if (v >= 18) IntList(Fruits);
        if (v >= 22) Int(0);
        if (v >= 141) { Tag(L"Quest"); Int(0); Int(0); if (v >= 142) Int(0); }
        EmptyBlock(L"Buildg");                 // no buildings, then the city values of the version
        if (v >= 127) Zeros(4);
        if (v >= 14) { Int(64); Zeros(64 * 4); }
        if (v >= 62) Zeros(4);
        if (v >= 67) Zeros(4 * 4);
        if (v >= 75) Zeros(3 * 4);
        Tag(L"Resour"); Int(0); Int(0);        // no kinds, no piles
        Tag(L"Tree"); Int(0); Int(0);          // no trees, none falling
        Tag(L"ForPl"); Int(0); Int(0);         // no plants, no empty spots
        Tag(L"Stone"); Int(0); Int(0);         // no stones, none finished
        EmptyBlock(L"Lair");
        Tag(L"Terrain"); Int(0); Int(0); Int(0);
        EmptyBlock(L"WldAnim");
        EmptyBlock(L"Human");
        if (v >= 139) EmptyBlock(L"Carriag");
        if (v >= 5) EmptyBlock(L"FarmFi");
        if (v >= 13) { Tag(L"GlBonus"); Int(0); Int(0); if (v >= 16) Int(0); }   // base, total and policy lists
        if (v >= 6) EmptyBlock(L"Bridge");
        Tag(L"Weath"); Zeros(365 * 4 + 120); Int(0); Zeros(80);
        if (v >= 102) Bytes.push_back((char)StormLock);
        if (v >= 54) { EmptyBlock(L"Annual"); EmptyBlock(L"Notice"); }
        if (v >= 2 && v != 7) { Tag(L"Resrch"); Zeros(8 + 64); Int(0); if (v >= 149) Zeros(16); }   // nothing active, no records
        if (v >= 16) { EmptyBlock(L"SocPol"); Int(0); if (v >= 39) Int(0); }
        if (v >= 19) EmptyBlock(L"Orch");
        if (v >= 23) EmptyBlock(L"AnimPen");
        if (v >= 8) { Tag(L"Foliage"); Int(0); Int(0); }   // no sort names, no chunks
        if (v >= 38) { EmptyBlock(L"Tutor"); Zeros(v >= 41 ? 20 : 16); }
        if (v >= 48) { Tag(L"NavMsh"); Int(0); Int(0); if (v >= 49) Int(0); if (v >= 50) Int(0); if (v >= 111) Int(0); }
        if (v >= 103) { Tag(L"Tornado"); Zeros(24 + 8); Int(0); }
        if (v >= 136) EmptyBlock(L"CityPlaza");
        if (v >= 97) Zeros(8);
        if (v >= 81) { Zeros(1 + 8 + 12); for (int i = 0; i < 4; i++) Int(0); }
        Tag(L"EndOfSave");
        return Bytes;
    }
};

TEST_F(SaveGame, OlderVersionsLoadWithTheirConversions)
{
    struct Case {
        int32_t Version;
        std::vector<int32_t> Crops, Fruits;
        std::vector<int32_t> WantCrops, WantFruits;
        uint8_t WantStormLock;
        size_t WantAreaUpdates;
        bool WantResearch;
    } cases[] = {
        { 7, {}, {}, {}, {}, 0, 2, false },
        { 8, {}, {}, {}, {}, 0, 2, true },
        { 18, { 4 }, { 77, 5 }, { 4 }, { 81, 5 }, 0, 2, true },
        { 47, {}, {}, {}, {}, 0, 2, true },
        { 48, {}, {}, {}, {}, 0, 0, true },
        { 101, {}, {}, {}, {}, 0, 0, true },
        { 102, {}, {}, {}, {}, 1, 0, true },
        { 132, { 75, 79, 20 }, {}, { 82, 82, 20, 79, 19 }, {}, 1, 0, true },
        { 133, { 75, 79, 20 }, {}, { 75, 79, 20, 19 }, {}, 1, 0, true },
        { 136, { 19, 19 }, {}, { 19 }, {}, 1, 0, true },
    };
    for (const Case& c : cases) {
        ClearGameForLoad();
        for (int i = 0; i < 2; i++) {
            CMVOrvaneProductionBuilding* building = GameGlobal.Buildings.AddNew();
            building->Position = qeFloat3(40.0f + 10.0f * i, 0.0f, 60.0f);
            building->FootprintX = 4;
            building->FootprintZ = 2;
        }
        FixtureSave fixture{ c.Version, c.Crops, c.Fruits };
        ASSERT_TRUE(WriteFileBytes(L"Saves\\Old.zrs", fixture.Make()));
        LogCapture log;
        const int32_t idsBefore = ActorIdCounter;   // the two buildings above hold the ids below it
        ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Old.zrs")) << c.Version;
        EXPECT_TRUE(log.Contains("LoadGameFromFile <EndOfSave>")) << c.Version;
        EXPECT_EQ(c.WantResearch, log.Contains("LoadResearchTreeFromSaveFileBin <Resrch>")) << c.Version;
        const std::vector<int32_t> crops = Rows(GameGlobal.Player.UnlockedSeeds);
        const std::vector<int32_t> fruits = Rows(GameGlobal.Player.UnlockedSeedlings);
        EXPECT_EQ(c.WantCrops, crops) << c.Version;
        EXPECT_EQ(c.WantFruits, fruits) << c.Version;
        EXPECT_EQ(c.WantStormLock, GameGlobal.Player.Weather.StormLock) << c.Version;
        EXPECT_EQ(c.WantAreaUpdates, GameGlobal.NavMeshGraph.AreaRequests.ElementNum()) << c.Version;
        // The file's counter, unless the buildings made before the load hold ids above it.
        EXPECT_EQ(idsBefore > 5000 ? idsBefore : 5000, ActorIdCounter) << c.Version;
    }
    // The building at (40, 60) of footprint 4 x 2: its four corner tiles and one area update.
    ClearGameForLoad();
    CMVOrvaneProductionBuilding* building = GameGlobal.Buildings.AddNew();
    building->SetPosition(qeFloat3(40.0f, 1.0f, 60.0f));   // the actor's own position
    building->FootprintX = 4;
    building->FootprintZ = 2;
    ASSERT_TRUE(WriteFileBytes(L"Saves\\Old.zrs", FixtureSave{ 47 }.Make()));
    ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Old.zrs"));
    const CContainer<NavPendingPoint>& tiles = GameGlobal.NavMeshGraph.PendingPoints;
    ASSERT_EQ(4u, tiles.ElementNum());
    const int32_t want[4][2] = { { 37, 58 }, { 42, 58 }, { 42, 61 }, { 37, 61 } };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(want[i][0], tiles[(uint32_t)i]->X);
        EXPECT_EQ(want[i][1], tiles[(uint32_t)i]->Z);
        EXPECT_FLOAT_EQ(1.0f, tiles[(uint32_t)i]->Weight);
    }
    const NavAreaRequest* update = GameGlobal.NavMeshGraph.AreaRequests[0];
    EXPECT_FLOAT_EQ(1.0f, update->Centre.y);
    EXPECT_EQ(4, update->Size[0]);
    EXPECT_EQ(2, update->Size[1]);
    EXPECT_EQ(0, update->SkipRemoval);
    EXPECT_EQ(0, update->BridgeHandling);
    EXPECT_EQ(1, update->KeepWeights);
    EXPECT_EQ(1, update->Shrink);
}

TEST_F(SaveGame, AFailedSaveKeepsThePreviousFile)
{
    MakeRunningGame();
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Keep.zrs"));
    const std::string before = ReadAll(L"Saves\\Keep.zrs");
    copywchar(L"Changed", GameGlobal.Saved.TownName);
    for (int64_t limit : { (int64_t)0, (int64_t)300, (int64_t)before.size() - 30 }) {
        SaveWriteFaultAfterBytes = limit;
        LogCapture log;
        EXPECT_FALSE(GameGlobal.SaveGameToFile(L"Saves\\Keep.zrs")) << limit;
        EXPECT_TRUE(log.Contains("Error! SaveGameToFile <Saves\\Keep.zrs> write failed")) << limit;
        EXPECT_EQ(before, ReadAll(L"Saves\\Keep.zrs")) << limit;
        EXPECT_EQ("", ReadAll(L"Saves\\Keep.zrs.new")) << limit;
    }
    SaveWriteFaultAfterBytes = -1;
    EXPECT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Keep.zrs"));
    EXPECT_NE(before, ReadAll(L"Saves\\Keep.zrs"));
}

// A requested save that fails on a full disk: the previous save and its picture stay,
// the game is not told it saved, the player is told it did not.
TEST_F(SaveGame, AFailedRequestedSaveKeepsThePreviousSaveAndItsPictureAndTellsThePlayer)
{
    MakeRunningGame();
    RequestSave(L"Keep");
    PerformSaveRequest();
    ASSERT_STREQ(L"Saves\\Keep.zrs", GameGlobal.LastSavedGame);
    WriteFileBytes(L"Saves\\Keep.bmp", "old picture");
    const std::string before = ReadAll(L"Saves\\Keep.zrs");
    copywchar(L"", GameGlobal.LastSavedGame);
    copywchar(L"Changed", GameGlobal.Saved.TownName);

    EXPECT_EQ(POPUP_KIND_NONE, PopupKind) << "a save that happened tells nothing";
    SaveWriteFaultAfterBytes = 500;
    RequestSave(L"Keep");
    LogCapture log;
    PerformSaveRequest();
    SaveWriteFaultAfterBytes = -1;
    EXPECT_EQ(0, GameGlobal.SaveRequest);
    EXPECT_EQ(0, GameGlobal.SavePictureFlag) << "no picture is taken for a save that did not happen";
    EXPECT_EQ(-1, GameGlobal.SavePictureReady);
    EXPECT_STREQ(L"", GameGlobal.LastSavedGame);
    EXPECT_TRUE(log.Contains("Error! SaveGame <Keep> failed; the previous save is kept"));
    EXPECT_EQ(POPUP_SAVE_FAILED, PopupKind) << "the player is told on the popup";
    PopupKind = POPUP_KIND_NONE;
    WriteSavePictureWhenReady();
    EXPECT_EQ(before, ReadAll(L"Saves\\Keep.zrs"));
    EXPECT_EQ("old picture", ReadAll(L"Saves\\Keep.bmp"));
}

// The player update asks for the monthly autosave on the step that starts a month, only
// with the autosave option on; the previous autosave is kept as "Autosave1" first.
TEST_F(SaveGame, ANewMonthAsksForTheAutosaveWhenTheOptionIsOn)
{
    WriteFileBytes(L"Saves\\Autosave.zrs", "last month");
    for (bool option : { false, true }) {
        for (bool month : { false, true }) {
            GameGlobal.SaveRequest = 0;
            GameGlobal.SaveName[0] = 0;
            QEngine->OptionFlags[CHC_AUTOSAVE] = option ? 1 : 0;
            GameGlobal.GameCalendar.NewMonth = month ? 1 : 0;
            UpdatePlayer(&GameGlobal.Player);
            const bool asked = option && month;
            EXPECT_EQ(asked ? 1 : 0, GameGlobal.SaveRequest) << option << month;
            EXPECT_STREQ(asked ? L"Autosave" : L"", GameGlobal.SaveName) << option << month;
        }
    }
    EXPECT_EQ("last month", ReadAll(L"Saves\\Autosave1.zrs"));
    QEngine->OptionFlags[CHC_AUTOSAVE] = 0;
    GameGlobal.GameCalendar.NewMonth = 0;
    GameGlobal.SaveRequest = 0;
    GameGlobal.SavePictureFlag = 0;
}

TEST_F(SaveGame, DamagedFilesFailAndTheLoadGoesBackToTheFrontEnd)
{
    MakeRunningGame();
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Good.zrs"));
    const std::string good = ReadAll(L"Saves\\Good.zrs");
    const size_t weather = good.find(Utf16Field(L"Weath", 8));
    ASSERT_NE(std::string::npos, weather);
    std::string inflated = good;
    const int32_t huge = 0x7fffff00;
    memcpy(&inflated[weather + 16 + 395 * 4], &huge, 4);   // the timeline entry count
    std::string badVersion = good;
    const int32_t future = SaveFormatVersion + 1;
    memcpy(&badVersion[0], &future, 4);
    // The calendar follows the version and the map key: day time, week day, week, month.
    const size_t calendarAt = 4 + SAVE_NAME_UNITS * 2;
    std::string month12 = good;
    const int32_t twelve = 12;
    memcpy(&month12[calendarAt + 12], &twelve, 4);
    std::string weekDay7 = good;
    const int32_t seven = 7;
    memcpy(&weekDay7[calendarAt + 4], &seven, 4);
    struct Case { const char* Name; std::string Bytes; } cases[] = {
        { "empty", "" },
        { "month 12", month12 },
        { "week day 7", weekDay7 },
        { "cut in the header", good.substr(0, 100) },
        { "cut in the weather", good.substr(0, weather + 40) },
        { "cut before the end tag", good.substr(0, good.size() - 4) },
        { "inflated count", inflated },
        { "future version", badVersion },
    };
    for (const Case& c : cases) {
        ClearGameForLoad();
        ASSERT_TRUE(WriteFileBytes(L"Saves\\Bad.zrs", c.Bytes));
        LogCapture log;
        EXPECT_FALSE(GameGlobal.LoadGameFromFile(L"Saves\\Bad.zrs")) << c.Name;
        EXPECT_TRUE(log.Contains("Error!")) << c.Name;
        EXPECT_EQ(0, GetTerrain()->TileFlagUploadHolds) << c.Name << ": a refused load holds no uploads";
        if (c.Bytes.size() > calendarAt + 16 && c.Bytes != badVersion) {
            EXPECT_EQ(c.Bytes == month12 || c.Bytes == weekDay7, log.Contains("Error! LoadGameFromFile calendar:"))
                << c.Name << log.Text();
        }
    }
    GameGlobal.GameState = GS_LOADING;
    LogCapture log;
    EXPECT_FALSE(LoadSavedGame(L"Saves\\Bad.zrs"));
    EXPECT_EQ(GS_ENTERFRONTEND, GameGlobal.GameState);
    EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState);
    EXPECT_TRUE(log.Contains("Error! LoadSavedGame <Saves\\Bad.zrs> failed; back to the front end"));
}

// A load that fails half way (here at the end tag, after every block was read) takes
// down the levels and objects it made, and the next load starts from empty lists: the
// good save gives back exactly its own two animals, four crops and one Global level.
TEST_F(SaveGame, AFailedLoadLeavesNothingBehindAndTheNextLoadHasTheSavesCounts)
{
    InstallGameWorldServices();
    MakeRunningGame();
    copywchar(L"Thornmere", GameGlobal.StartSettings.LoadMapKey);
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Town.zrs"));
    const std::string good = ReadAll(L"Saves\\Town.zrs");
    ASSERT_TRUE(WriteFileBytes(L"Saves\\Cut.zrs", good.substr(0, good.size() - 4)));
    ClearGameForLoad();

    // The game flow loads the save's map before the file.
    GameGlobal.GameState = GS_LOADING;
    ASSERT_EQ(0, LoadGameWorld(L"Thornmere"));
    LogCapture log;
    EXPECT_FALSE(LoadSavedGame(L"Saves\\Cut.zrs"));
    EXPECT_TRUE(log.Contains("ReleaseGameObjects"));
    EXPECT_EQ(0u, GameGlobal.World.Levels.ElementNum());
    EXPECT_EQ(0u, GameGlobal.LoadedLevels.ElementNum());
    EXPECT_EQ(0u, GameGlobal.WildAnimals.ElementNum());
    EXPECT_EQ(GS_ENTERFRONTEND, GameGlobal.GameState);

    struct Case {
        const char*           Name;
        std::function<bool()> LoadGood;
    };
    const Case cases[] = {
        { "through the loading sequence", [] { return LoadGameWorld(L"Thornmere") == 0 && LoadSavedGame(L"Saves\\Town.zrs"); } },
        { "the file over a failed file", [] {
              EXPECT_FALSE(GameGlobal.LoadGameFromFile(L"Saves\\Cut.zrs"));
              return GameGlobal.LoadGameFromFile(L"Saves\\Town.zrs");
          } },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.LoadGood()) << c.Name;
        EXPECT_EQ(1u, GameGlobal.World.Levels.ElementNum()) << c.Name;
        EXPECT_EQ(2u, GameGlobal.WildAnimals.ElementNum()) << c.Name;
        EXPECT_EQ((std::vector<int32_t>{ 3, 20, 79, 19 }), Rows(GameGlobal.Player.UnlockedSeeds)) << c.Name;
        EXPECT_EQ((std::vector<int32_t>{ 81 }), Rows(GameGlobal.Player.UnlockedSeedlings)) << c.Name;
        ASSERT_EQ(1u, GameGlobal.Player.UnlockedCattle.ElementNum()) << c.Name;
        EXPECT_STREQ(L"Goat", GameGlobal.Player.UnlockedCattle[0]->Text) << c.Name;
        EXPECT_EQ(0u, GameGlobal.Carriages.Carriages.ElementNum()) << c.Name;   // the town has no field
        EXPECT_EQ(1u, GameGlobal.Saved.ScriptInts.ElementNum()) << c.Name;
    }
    ReleaseGameObjects();
}

TEST_F(SaveGame, SaveNamesStayInTheSavesFolder)
{
    struct Case { const wchar_t* Typed; const wchar_t* Want; } cases[] = {
        { L"My Town", L"My Town" },
        { L"  padded name  ", L"padded name" },
        { L"..\\..\\Windows\\x", L"_Windows_x" },
        { L"C:evil", L"C_evil" },
        { L"a/b", L"a_b" },
        { L"CON", L"_CON" },
        { L"com1.txt", L"_com1.txt" },
        { L"CON.txt", L"_CON.txt" },
        { L"aux", L"_aux" },
        { L"LPT\u00b2", L"_LPT\u00b2" },
        { L"NUL.tar.gz", L"_NUL.tar.gz" },
        { L".hidden", L"hidden" },
        { L"a\\b:c*d?e", L"a_b_c_d_e" },
        { L"Console", L"Console" },
        { L"name.", L"name" },
        { L"...", nullptr },
        { L"", nullptr },
    };
    for (const Case& c : cases) {
        wchar_t out[256];
        const bool ok = SanitiseSaveName(c.Typed, out, 256);
        EXPECT_EQ(c.Want != nullptr, ok);
        if (c.Want) {
            EXPECT_STREQ(c.Want, out);
        }
    }
    for (const wchar_t* path : { L"Saves\\..\\x.zrs", L"x.zrs", L"C:\\Saves\\x.zrs", L"Saves\\a\\b.zrs", L"Saves\\CON.zrs",
                                 L"Saves\\x.exe", L"Saves\\x.zrs:stream", L"Saves\\x.zrs.", L"Saves\\x", L"Saves\\.zrs",
                                 L"Saves\\nul.txt.zrs", L"Saves\\COM\u00b9.zrs", L"Saves\\x.dll" }) {
        LogCapture log;
        EXPECT_FALSE(GameGlobal.SaveGameToFile(path));
        EXPECT_FALSE(GameGlobal.LoadGameFromFile(path));
        EXPECT_TRUE(log.Contains("Error! SaveGameToFile refuses the path"));
        EXPECT_FALSE(IsSaveFolderPath(path));
    }
    for (const wchar_t* path : { L"Saves\\My_Town.zrs", L"Saves\\My Town.bmp", L"saves\\x.ZRS", L"Saves\\My.City.zrs" }) {
        EXPECT_TRUE(IsSaveFolderPath(path));
    }
}

TEST_F(SaveGame, ARequestedSaveIsWrittenInTheNextUpdateWithItsName)
{
    MakeRunningGame();
    struct Case { const wchar_t* Name; bool Cheats; const wchar_t* File; const wchar_t* Picture; } cases[] = {
        { L"My Town", false, L"Saves\\My Town.zrs", L"Saves\\My Town.bmp" },
        { L"Autosave", true, L"Saves\\Autosave_2_4.zrs", L"Saves\\Autosave_2_4.bmp" },
        { L"Autosave", false, L"Saves\\Autosave.zrs", L"Saves\\Autosave.bmp" },
    };
    for (const Case& c : cases) {
        QEngine->OptionFlags[CHC_CHEATSENABLED] = c.Cheats ? 1 : 0;
        RequestSave(c.Name);
        EXPECT_EQ(1, GameGlobal.SaveRequest);
        LogCapture log;
        PerformSaveRequest();
        EXPECT_EQ(0, GameGlobal.SaveRequest);
        EXPECT_EQ(0, GameGlobal.SavePictureReady);
        EXPECT_NE("", ReadAll(c.File));
        EXPECT_STREQ(c.File, GameGlobal.LastSavedGame);
        EXPECT_STREQ(c.Picture, GameGlobal.SavePicturePath);
    }
    // The monthly autosave keeps the previous one as "Autosave1"; other requests do not.
    const std::string first = ReadAll(L"Saves\\Autosave.zrs");
    GameGlobal.Saved.Influence = 99.0f;
    RequestSave(L"Autosave");
    PerformSaveRequest();
    EXPECT_EQ("", ReadAll(L"Saves\\Autosave1.zrs"));
    const std::string second = ReadAll(L"Saves\\Autosave.zrs");
    EXPECT_NE(first, second);
    GameGlobal.Saved.Influence = 98.0f;
    RequestMonthlyAutosave();
    PerformSaveRequest();
    EXPECT_EQ(second, ReadAll(L"Saves\\Autosave1.zrs"));
    EXPECT_NE(second, ReadAll(L"Saves\\Autosave.zrs"));
    QEngine->OptionFlags[CHC_CHEATSENABLED] = 0;
}

// The save list's reader sees the same header.
TEST_F(SaveGame, TheHeaderReaderListsWhatTheGameSaved)
{
    MakeRunningGame();
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Listed.zrs"));
    QE_SafeFileData list;
    list.ReadSaveHeader(L"Saves\\Listed.zrs");
    ASSERT_EQ(1u, list.saveGameData.ElementNum());
    const SaveHeaderInfo* info = list.saveGameData[0];
    EXPECT_EQ(SaveFormatVersion, info->Version);
    EXPECT_STREQ(L"Listed", info->Name);
    EXPECT_STREQ(L"Saves\\Listed.bmp", info->PicturePath);
    EXPECT_STREQ(L"Brackenford", info->TownName);
    EXPECT_EQ(4, info->MonthIndex);
    EXPECT_EQ(2, info->YearIndex);
    EXPECT_EQ(31, info->Adults);
    EXPECT_EQ(8, info->Young);
    EXPECT_EQ(12, info->Children);
    EXPECT_GT(info->Year, 2000);
    list.ReleaseSaveGameData();
}

}   // namespace

// The requesters that name their own save: the quick-save key always, the script command
// and a level jump only while the game allows autosaves.
TEST_F(SaveGame, QuickSaveScriptAutosaveAndLevelJumpRequestTheirSaves)
{
    struct Case {
        const char* Name;
        void (*Request)();
        uint8_t     Allowed;
        const wchar_t* Saved;                  // null: refused
        const char* Refusal;
    } cases[] = {
        { "quick save", RequestQuickSave, 0, L"QuickSave", nullptr },
        { "script autosave", RequestScriptAutosave, 1, L"Autosave", nullptr },
        { "script autosave refused", RequestScriptAutosave, 0, nullptr, "Autosave rejected!" },
        { "level jump", RequestLevelJumpAutosave, 1, L"AutosaveOnJump", nullptr },
        { "level jump refused", RequestLevelJumpAutosave, 0, nullptr, "Save AutosaveOnJump rejected!" },
    };
    for (const Case& c : cases) {
        GameGlobal.SaveRequest = 0;
        GameGlobal.SavePictureFlag = 0;
        copywchar(L"", GameGlobal.SaveName);
        GameGlobal.AutosaveAllowed = c.Allowed;
        LogCapture log;
        c.Request();
        if (c.Saved) {
            EXPECT_EQ(1, GameGlobal.SaveRequest) << c.Name;
            EXPECT_EQ(1, GameGlobal.SavePictureFlag) << c.Name;
            EXPECT_STREQ(c.Saved, GameGlobal.SaveName) << c.Name;
        } else {
            EXPECT_EQ(0, GameGlobal.SaveRequest) << c.Name;
            EXPECT_TRUE(log.Contains(c.Refusal)) << c.Name;
        }
    }
    // A quick save writes Saves\QuickSave.zrs over the last one.
    MakeRunningGame();
    for (int round = 0; round < 2; round++) {
        RequestQuickSave();
        PerformSaveRequest();
        EXPECT_NE("", ReadAll(L"Saves\\QuickSave.zrs"));
        EXPECT_STREQ(L"Saves\\QuickSave.zrs", GameGlobal.LastSavedGame);
    }

    // The Global level loaded after a jump asks for its save once.
    InstallGameWorldServices();
    GameGlobal.SaveRequest = 0;
    GameGlobal.AutosaveAllowed = 1;
    QEngine->AutosaveOnLevelJump = 1;
    GameGlobal.GameState = GS_LOADING;
    ASSERT_EQ(0, LoadGameWorld(L"Thornmere"));
    EXPECT_EQ(0, QEngine->AutosaveOnLevelJump);
    EXPECT_EQ(1, GameGlobal.SaveRequest);
    EXPECT_STREQ(L"AutosaveOnJump", GameGlobal.SaveName);
    ReleaseGameObjects();
    GameGlobal.SaveRequest = 0;
    GameGlobal.SavePictureFlag = 0;
}

// The notices are written under their list's lock: a save waits while another thread
// holds the list, and the lock shows busy meanwhile.
TEST_F(SaveGame, TheNoticesAreWrittenUnderTheirListsLock)
{
    MakeRunningGame();
    std::atomic<bool> held{ false };
    std::atomic<bool> released{ false };
    std::thread city([&] {
        EngineMutexGuard guard(GameGlobal.Notifications.Lock);
        held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        released = true;
    });
    while (!held) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(GameGlobal.Notifications.Lock.Locked);
    EXPECT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Locked.zrs"));
    EXPECT_TRUE(released) << "the save wrote the notices while another thread held their list";
    city.join();
    EXPECT_FALSE(GameGlobal.Notifications.Lock.Locked);
}

// Clearing a row ends every notice of that row and only those, and waits for the list's
// lock like a save does.
TEST_F(SaveGame, ClearingANoticeEndsEveryNoticeOfItsRowUnderTheLock)
{
    CContainer<HUDNotification>& notices = GameGlobal.Notifications.Notices;
    notices.DeleteAllPointers();
    const struct {
        int32_t Row;
        float   Left;
    } listed[] = { { 3, 5.0f }, { 4, 6.0f }, { 3, 2.5f }, { 9, 1.0f }, { 30, 3.0f } };
    for (const auto& l : listed) {
        HUDNotification* note = notices.AddNew();
        note->Id = l.Row;
        note->Remaining = l.Left;
        note->Elapsed = 1.5f;
    }
    std::atomic<bool> held{ false };
    std::atomic<bool> released{ false };
    std::thread other([&] {
        EngineMutexGuard guard(GameGlobal.Notifications.Lock);
        held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        released = true;
    });
    while (!held) {
        std::this_thread::yield();
    }
    ClearHUDNotification(3);
    EXPECT_TRUE(released) << "the clearing waited for the other holder of the list";
    other.join();
    ClearHUDNotification(11);                  // a row without notices changes nothing
    ASSERT_EQ(5u, notices.ElementNum()) << "ended notices stay listed until they age out";
    for (uint32_t i = 0; i < notices.ElementNum(); i++) {
        const float expected = listed[i].Row == 3 ? 0.0f : listed[i].Left;
        EXPECT_EQ(expected, notices[i]->Remaining) << i;
        EXPECT_EQ(1.5f, notices[i]->Elapsed) << i;
    }
    EXPECT_FALSE(GameGlobal.Notifications.Lock.Locked);
    notices.DeleteAllPointers();
}

// The camera goes into the save as it stands and comes back after the load's start view;
// a file without a camera (zoom 0) keeps the start view.
TEST_F(SaveGame, TheCameraComesBackAsItWasSaved)
{
    MakeRunningGame();
    CCamera& camera = QEngine->Camera;
    SetCameraTarget(&camera, 120.5f, -33.25f);
    camera.Zoom = 0.75f;
    camera.Yaw = 42.0f;
    RequestSave(L"View");
    PerformSaveRequest();
    SetCameraTarget(&camera, -64.0f, -64.0f);  // the start view of the load
    camera.Zoom = camera.ZoomGoal = 0.3f;
    camera.Yaw = 0.0f;
    ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\View.zrs"));
    ApplySavedCamera();
    EXPECT_FLOAT_EQ(120.5f, GetCameraTargetX(&camera));
    EXPECT_FLOAT_EQ(-33.25f, GetCameraTargetZ(&camera));
    EXPECT_FLOAT_EQ(0.75f, camera.Zoom);
    EXPECT_FLOAT_EQ(0.75f, camera.ZoomGoal);
    EXPECT_FLOAT_EQ(42.0f, camera.Yaw);

    GameGlobal.Saved.CameraZoom = 0.0f;
    SetCameraTarget(&camera, -64.0f, -64.0f);
    ApplySavedCamera();
    EXPECT_FLOAT_EQ(-64.0f, GetCameraTargetX(&camera));
}

// The job board's switch comes back as saved, except that a creative game (the mode of the
// save's own "Quest" block) always has it on, whatever the game before the load was: the
// game it gives saves again byte for byte.
TEST_F(SaveGame, ACreativeSaveSwitchesTheAutomaticJobsOnWhateverTheModeBeforeTheLoad)
{
    struct Case { int32_t SavedMode; uint8_t SavedSwitch; int32_t ModeBefore; uint8_t After; } cases[] = {
        { GAME_MODE_NO_STATISTICS, 0, 0, 1 },
        { GAME_MODE_NO_STATISTICS, 0, GAME_MODE_NO_STATISTICS, 1 },
        { 0, 0, GAME_MODE_NO_STATISTICS, 0 },
        { 1, 0, GAME_MODE_NO_STATISTICS, 0 },
        { 1, 1, 0, 1 },
    };
    for (const Case& c : cases) {
        const std::string what = "a save of mode " + std::to_string(c.SavedMode) + " with the switch " +
                                 std::to_string(c.SavedSwitch) + " loaded after mode " + std::to_string(c.ModeBefore);
        ClearGameForLoad();
        ReleaseQuestManager(&GameGlobal.Quests);
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        MakeRunningGame();
        GameGlobal.NewGameMode = c.SavedMode;
        GameGlobal.Saved.AutomaticJobs = c.SavedSwitch;
        ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Jobs.zrs")) << what;

        ClearGameForLoad();
        GameGlobal.NewGameMode = c.ModeBefore;
        GameGlobal.Saved.AutomaticJobs = 1 - c.After;
        ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Jobs.zrs")) << what;
        EXPECT_EQ(c.SavedMode, GameGlobal.NewGameMode) << what;
        EXPECT_EQ(c.After, GameGlobal.Saved.AutomaticJobs) << what;

        // Saved again, and loaded once more after the mode of that game: the same file.
        ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Jobs2.zrs")) << what;
        const std::string again = ReadAll(L"Saves\\Jobs2.zrs");
        ClearGameForLoad();
        ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Jobs2.zrs")) << what;
        ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Jobs3.zrs")) << what;
        EXPECT_TRUE(again == ReadAll(L"Saves\\Jobs3.zrs")) << what << ": its second save differs from its first";
    }
    GameGlobal.NewGameMode = 0;
    GameGlobal.Saved.AutomaticJobs = 0;
    ClearGlobalScriptVariables();
}

// The scripts' global store goes into the save and comes back: "$" names are restored over
// what the start script gave them, other names and the strings are not.
TEST_F(SaveGame, TheScriptsGlobalVariablesComeBackFromTheSave)
{
    MakeRunningGame();
    ClearGlobalScriptVariables();
    ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
    g.Int.SetVariableByName(L"$Harvests", 12);
    g.Int.SetVariableByName(L"Scratch", 4);
    g.Float.SetVariableByName(L"$Rate", 0.75f);
    g.Bool.SetVariableByName(L"$Warned", 1);
    g.Float3.SetVariableByName(L"$Camp", qeFloat3(1.0f, 2.0f, 3.0f));
    g.String.SetStringByName(L"$Motto", L"Onward");
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Globals.zrs"));

    ClearGameForLoad();
    ClearGlobalScriptVariables();
    g.Int.SetVariableByName(L"$Harvests", 0);       // what the start script gives a loaded game
    ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Globals.zrs"));
    EXPECT_EQ(g.Int.Entries[g.Int.FindUsed(L"$Harvests")].Value, 12);
    EXPECT_LT(g.Int.FindUsed(L"Scratch"), 0);
    EXPECT_FLOAT_EQ(g.Float.Entries[g.Float.FindUsed(L"$Rate")].Value, 0.75f);
    EXPECT_EQ(g.Bool.Entries[g.Bool.FindUsed(L"$Warned")].Value, 1);
    EXPECT_FLOAT_EQ(g.Float3.Entries[g.Float3.FindUsed(L"$Camp")].Value.z, 3.0f);
    EXPECT_LT(g.String.FindUsed(L"$Motto"), 0);

    // A global deleted after the load is not written by the next save, so the load after
    // it does not bring it back; the others still come back.
    g.Int.FreeVariable(g.Int.FindUsed(L"$Harvests"));
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Globals.zrs"));
    ClearGameForLoad();
    ClearGlobalScriptVariables();
    ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Globals.zrs"));
    EXPECT_LT(g.Int.FindUsed(L"$Harvests"), 0);
    EXPECT_GE(g.Float.FindUsed(L"$Rate"), 0);
    ClearGlobalScriptVariables();
}

// The villagers' fix-up gives each loaded villager its home back by id, and the home is
// marked as holding an inhabitant read from the save; a house nobody names stays unmarked.
TEST_F(SaveGame, ALoadedTownsHouseKnowsItsLoadedInhabitants)
{
    CMVOrvaneProductionBuilding* lived = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
    CMVOrvaneProductionBuilding* empty = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
    lived->ActorId = 7001;
    empty->ActorId = 7002;
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (int32_t homeId : { 7001, 7001, -1 }) {
        CMVOrvaneHuman* v = humans.Add(new CMVOrvaneHuman);
        v->HomeId = homeId;
    }
    ResetHumanPointersAfterLoad(149);
    EXPECT_EQ(lived, humans[0]->Home);
    EXPECT_EQ(lived, humans[1]->Home);
    EXPECT_EQ(nullptr, humans[2]->Home);
    EXPECT_EQ(1, lived->HasLoadedInhabitant);
    EXPECT_EQ(0, empty->HasLoadedInhabitant);
    humans.DeleteAllPointers();
}

// The carriages' block comes before the fields' blocks; a carriage that no farm or orchard
// claims after they are read is reported and leaves the game.
TEST_F(SaveGame, ACarriageThatNoFieldClaimsIsCleanedUpAtTheLoad)
{
    MakeRunningGame();
    CMVOrvaneCarriage* carriage = GameGlobal.Carriages.AddCarriage(qeFloat3(5.0f, 0.0f, 6.0f), qeFloat3(0.0f, 0.0f, 0.0f));
    carriage->ActorId = 77;
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Carriage.zrs"));
    ClearGameForLoad();
    EXPECT_EQ(0u, GameGlobal.Carriages.Carriages.ElementNum());
    LogCapture log;
    ASSERT_TRUE(GameGlobal.LoadGameFromFile(L"Saves\\Carriage.zrs"));
    EXPECT_TRUE(log.Contains("LoadCarriageFromSaveFileBin <Carriag>"));
    EXPECT_TRUE(log.Contains("Error! CleanCarriageAfterLoadFarm ParentFarmOrOrchard == NULL: 0 (Max:1) ID:77"));
    EXPECT_EQ(0u, GameGlobal.Carriages.Carriages.ElementNum());
}
