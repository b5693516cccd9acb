/*
 * Builds further QDL2_GameGlobalClass objects on the heap beside the global GameGlobal and checks
 * their start values and what their destruction logs and frees. The fixture makes sure QEngine
 * exists before an object is built. Tests that look at destruction fill an object's lists, hand it
 * to LinesOfDestruction and compare the log lines that come back. Counting destructors tell owned
 * elements from borrowed ones. Two tests also check that the registered global instances still
 * point into GameGlobal while a second object comes and goes.
 */
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

// Shared by the tests of this fixture, so SetUp sets it back to zero before each one.
int DestroyedVillagers = 0;

class CountedVillager : public CMVOrvaneHuman {
public:
    ~CountedVillager() override { DestroyedVillagers++; }
};

class GameGlobalObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine root is made by the first test that needs it and then kept, since nothing
        // here deletes it.
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass();
        }
        DestroyedVillagers = 0;
    }

    // The log lines written while the object is destroyed.
    static std::vector<std::string> LinesOfDestruction(QDL2_GameGlobalClass* object)
    {
        // The log may already hold lines, so its length is taken first and only what is added
        // after it is returned: with 5 lines before and 7 after, the result is the last 2.
        size_t before = ReadLogLines().size();
        // Takes ownership: the caller must not use or delete the object afterwards.
        delete object;
        std::vector<std::string> lines = ReadLogLines();
        return std::vector<std::string>(lines.begin() + (long)before, lines.end());
    }
};

}   // namespace

TEST_F(GameGlobalObject, StartsWithItsStartValues)
{
    QDL2_GameGlobalClass* object = new QDL2_GameGlobalClass;
    EXPECT_EQ(GS_START, object->GameState);
    EXPECT_EQ(EGPS_MAINMENU, object->GameFlowState);
    EXPECT_EQ(30, object->GameplayValue);
    EXPECT_EQ(1000, object->ResetValue);
    EXPECT_EQ(1, object->BuildingBarRefresh);
    EXPECT_EQ(0.8f, object->BuildingEffectFactor);
    EXPECT_EQ(-1, object->EmptyScript);
    EXPECT_EQ(-1, object->TutorialDoneRequest);
    EXPECT_EQ(-1, object->TutorialCurrentStep);
    EXPECT_STREQ(L"1906.0", object->VersionText);
    EXPECT_STREQ(L"1906.0", object->VersionTextB);
    EXPECT_STREQ(L"", object->GameFileName);
    // Reads the last element, so a start value that covers only part of the array shows up.
    EXPECT_EQ(0, object->StatisticsA[199]);
    EXPECT_EQ(150u, object->FarmFields.Capacity);
    EXPECT_EQ(150u, object->HumanPathQueue.Incoming.Capacity);
    EXPECT_EQ(512u, object->NavMeshGraph.Points.Capacity);
    EXPECT_EQ(512u, object->NavMeshGraph.Points.GrowStep);
    EXPECT_EQ(0u, object->CityAreaMap[1023][1023]);
    EXPECT_EQ(1, object->StoredPanelVisible[0]);
    EXPECT_EQ(0, object->StoredPanelVisible[1]);
    EXPECT_EQ(1, object->StoredPanelVisible[2]);
    EXPECT_EQ(1, object->StoredPanelVisible[3]);
    delete object;
}

TEST_F(GameGlobalObject, CleanObjectLeavesNoLinesAtDestruction)
{
    std::vector<std::string> lines = LinesOfDestruction(new QDL2_GameGlobalClass);
    EXPECT_TRUE(lines.empty());
}

TEST_F(GameGlobalObject, LeftoversAreReportedBeforeAnythingIsFreed)
{
    QDL2_GameGlobalClass* object = new QDL2_GameGlobalClass;
    // Three elements in one list still give one line, which carries the count, so the five
    // elements added here make three lines.
    for (int i = 0; i < 3; i++) {
        object->ResourceTemplates.Add(new CMVOrvaneResourcesTemplate);
    }
    object->ShieldMeshTemplate.Add(new ShieldMeshTemplateEntry);
    object->ConrollerTokens.Add(new ControllerToken);
    std::vector<std::string> lines = LinesOfDestruction(object);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("Error! QDL2_GameGlobalClass Release ShieldMeshTemplate.ElementNum() > 0", lines[0]);
    EXPECT_EQ("Error! QDL2_GameGlobalClass Release ConrollerTokens.ElementNum() > 0", lines[1]);
    EXPECT_EQ("Destructor CMVOrvaneResourcesTemplateList ResourceTemplates: 3", lines[2]);
}

TEST_F(GameGlobalObject, BorrowedListsNeverDeleteTheirElements)
{
    // These live on the stack, so a list that deleted its elements would free memory that never
    // came from new.
    CountedVillager villager;
    CMVOrvaneProductionBuilding building;
    CMVOrvaneWildAnimal animal;
    QDL2_GameGlobalClass* object = new QDL2_GameGlobalClass;
    object->AsyncUpdateHumans.Add(&villager);
    object->AssemblyRefreshBuildings.Add(&building);
    object->HumanPathQueue.Incoming.Add(&villager);
    object->HumanPathQueue.Processing.Add(&villager);
    object->WildAnimalPathQueue.Processing.Add(&animal);
    delete object;
    // Read while villager is still in scope; its own destructor raises the counter to 1 only when
    // the test returns.
    EXPECT_EQ(0, DestroyedVillagers);
}

TEST_F(GameGlobalObject, RecordsStillLinkedAreReportedAndEachAnimalIsDeletedOnce)
{
    // Static because the member functions of a local struct cannot use the automatic variables of
    // the enclosing function.
    static int destroyedAnimals = 0;
    struct CountedAnimal : CMVOrvaneWildAnimal {
        ~CountedAnimal() override { destroyedAnimals++; }
    };
    QDL2_GameGlobalClass* object = new QDL2_GameGlobalClass;
    EXPECT_EQ(&GameGlobal.WildAnimals, WildAnimalRegistry);
    CMVOrvaneProductionBuilding* building = object->Buildings.Add(new CMVOrvaneProductionBuilding);
    object->Player.ProductionBuilding.Add(building);
    CMVOrvaneLair* lair = object->Lairs.Add(new CMVOrvaneLair);
    for (int i = 0; i < 3; i++) {
        CountedAnimal* animal = new CountedAnimal;
        object->WildAnimals.Add(animal);
        // Animals 1 and 2 are linked from both the lair and WildAnimals, animal 0 from WildAnimals
        // alone. If both lists deleted, the count would reach 5, not 3.
        if (i > 0) {
            lair->AddWildAnimal(animal);
        }
    }
    NotificationEntry hint;
    object->NotificationLists[2].Add(&hint);
    EXPECT_EQ(8u, object->Lairs.Capacity);
    EXPECT_EQ(8192u, object->Trees.Capacity);
    EXPECT_EQ(64u, object->Quests.Quests.Capacity);
    EXPECT_EQ("Build1Start", Narrow(object->Villagers.AnimationNames[0]));
    EXPECT_EQ("RagePitchfork1Loop", Narrow(object->Villagers.AnimationNames[17]));
    EXPECT_EQ(WEATHER_DEFAULT_STATE, object->Player.Weather.CurrentWeather);
    std::vector<std::string> lines = LinesOfDestruction(object);
    EXPECT_EQ((std::vector<std::string>{ "Destructor CMVOrvanePlayer ProductionBuilding: 1" }), lines);
    EXPECT_EQ(3, destroyedAnimals);
    EXPECT_EQ(&GameGlobal.WildAnimals, WildAnimalRegistry);
}

TEST_F(GameGlobalObject, HeldScriptsAreReleasedAtDestruction)
{
    QDL2_GameGlobalClass* object = new QDL2_GameGlobalClass;
    object->ScriptPointers[4].Script = new CScriptSystem;
    wcscpy(object->ScriptPointers[4].Script->ScriptPath, L"Calendar.sal");
    // The script is left marked as running, and its path is what the expected line shows between
    // the angle brackets.
    object->ScriptPointers[4].Script->RunState = 1;
    std::vector<std::string> lines = LinesOfDestruction(object);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("Error! Release script still executing <Calendar.sal>", lines[0]);
}

TEST_F(GameGlobalObject, TheGamesGraphIsTheOneMadeBeforeTheEntry)
{
    EXPECT_EQ(&GameGlobal.NavMeshGraph, NavMeshGraph::Instance);
    QDL2_GameGlobalClass* other = new QDL2_GameGlobalClass;
    // Checked with the second object alive and again after its deletion, because its constructor
    // could take the pointer over and its destructor could clear it.
    EXPECT_EQ(&GameGlobal.NavMeshGraph, NavMeshGraph::Instance);
    delete other;
    EXPECT_EQ(&GameGlobal.NavMeshGraph, NavMeshGraph::Instance);
}
