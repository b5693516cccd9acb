// The game's side of the animal cutscenes: a pen finds the cutscene of its kind by the
// name in its animal's row when a scenery animal plays a cutscene of that file name, and
// registers its place there; the place goes with the pen and with the game's release.
#include <gtest/gtest.h>
#include "QDL2_PendingServices.h"
#include "QDL2_CutsceneServices.h"
#include "QDL2_PenServices.h"
#include "Morvane_OrvaneAnimalCutScene.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <string>

namespace {

class AnimalCutscenePlaces : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InstallAnimalPenServices();
        MakeFolders(L"PenCutscenes");
    }
    void TearDown() override
    {
        CMVOrvaneSceneryAnimalManager& manager = GetSceneryAnimalManager();
        for (uint32_t i = 0; i < manager.Animals.ElementNum(); i++) {
            delete manager.Animals[i];
        }
        manager.Animals.ClearPointers();
        ClearAnimalCutscenePlaces();
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
    // A scenery animal playing the cutscene file of that name.
    void AnimalPlaying(const wchar_t* file)
    {
        const std::wstring path = std::wstring(L"PenCutscenes\\") + file;
        ASSERT_TRUE(WriteUtf16File(path, L"Action: { Keyname: Peck Position: 1 0 0 Animation: Eat Duration: 2 ActionSort: Stand }\n"
                                         L"PlayList: { Peck }\n"));
        qeMatrix identity;
        MakeIdentityMatrix(identity);
        ASSERT_NE(nullptr, GetSceneryAnimalManager().CreateSceneryAnimal(path.c_str(), identity, qeFloat3(), nullptr));
    }
};

}   // namespace

// Row 0 of the pen animals names "HenCutscene": with an animal playing HenCutscene.acs the
// pen is bound to its record and its place is listed at the pen's position, active; a
// second pen of the kind finds the same record. Without such an animal a pen keeps none.
TEST_F(AnimalCutscenePlaces, APenRegistersItsPlaceWithTheCutsceneOfItsKind)
{
    CMVOrvaneAnimalPen lonely;
    lonely.AnimalSort = 0;
    RegisterPenCutscene(&lonely);
    EXPECT_EQ(nullptr, lonely.Cutscene) << "no animal plays the hens' cutscene yet";
    EXPECT_EQ(nullptr, lonely.CutsceneEntry);

    AnimalPlaying(L"HenCutscene.acs");
    CMVOrvaneAnimalPen first, second, cows;
    first.AnimalSort = 0;
    first.Position = qeFloat3(12.0f, 0.0f, -4.0f);
    second.AnimalSort = 0;
    second.Position = qeFloat3(30.0f, 0.0f, 6.0f);
    cows.AnimalSort = 1;                       // "CowCutscene": no animal plays it
    RegisterPenCutscene(&first);
    RegisterPenCutscene(&second);
    RegisterPenCutscene(&cows);
    ASSERT_NE(nullptr, first.Cutscene);
    EXPECT_EQ(first.Cutscene, second.Cutscene);
    EXPECT_EQ(first.Cutscene, FindAnimalCutscene(L"HenCutscene"));
    EXPECT_EQ(nullptr, cows.Cutscene);
    EXPECT_EQ(nullptr, FindAnimalCutscene(L""));
    ASSERT_NE(nullptr, first.CutsceneEntry);
    EXPECT_FLOAT_EQ(12.0f, first.CutsceneEntry->Position.x);
    EXPECT_FLOAT_EQ(-4.0f, first.CutsceneEntry->Position.z);
    EXPECT_EQ(1, first.CutsceneEntry->Active);
    EXPECT_EQ(0, first.CutsceneEntry->Second);
    EXPECT_EQ(2, CountAnimalCutscenePlaces(L"HenCutscene"));

    // A pen that goes takes its place away, once; the game's release empties the rest.
    AnimalPenServicesTable.RemoveCutscenePlace(first.Cutscene, first.CutsceneEntry);
    EXPECT_EQ(1, CountAnimalCutscenePlaces(L"HenCutscene"));
    AnimalPenServicesTable.RemoveCutscenePlace(first.Cutscene, first.CutsceneEntry);
    EXPECT_EQ(1, CountAnimalCutscenePlaces(L"HenCutscene"));
    ClearAnimalCutscenePlaces();
    EXPECT_EQ(0, CountAnimalCutscenePlaces(L"HenCutscene"));
    // The record outlives the places: a pen of a released game hands it back safely.
    AnimalPenServicesTable.RemoveCutscenePlace(second.Cutscene, second.CutsceneEntry);
    EXPECT_EQ(second.Cutscene, FindAnimalCutscene(L"HenCutscene"));
}
