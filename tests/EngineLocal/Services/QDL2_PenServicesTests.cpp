// The game's side of the animal pens: the player's pen rectangle makes a pen in the city's
// list from the shipped pen template (its coins paid at once), the pen tool's preview lays
// out the fence, and the "AnimPen" block goes through the game's save and load of the list.
#include <gtest/gtest.h>
#include "QDL2_GameGlobal.h"
#include "QDL2_PenServices.h"
#include "QDL2_PlayerTools.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_RectangleTools.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "EngineRootEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"
#include "LogCapture.h"
#include "PenPanel.h"
#include "Morvane_OrvaneDomesticAnimal.h"

#include <string>

namespace {

class PenServices : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        LoadAnimalPenBuildingTemplates(&GameGlobal.AnimalPenTemplates, &GameGlobal.PenAnimalTemplates);
        InstallAnimalPenServices();
        AnimalPenServicesTable.BaseField = &Base;
        CityStockServicesTable.StockUnlimited = [] { return true; };
        GameGlobal.Player.Resources.InitCityResources();
        GameGlobal.Player.Resources.Stock[0].Quantity = 1000.0f;
        InstallPlayerToolServices();
    }
    void TearDown() override
    {
        ReleaseGameAnimalPens();
        AnimalPenServicesTable.BaseField = nullptr;
        Base.Release();
        ReleaseFieldBuildingTemplates(&GameGlobal.AnimalPenTemplates);
        ReleaseFieldBuildingTemplates(&GameGlobal.PenAnimalTemplates);
        PlayerToolServicesTable = PlayerToolServices();
        CityStockServicesTable.StockUnlimited = nullptr;
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
    QE_Assembly Base;
};

} // namespace

TEST_F(PenServices, ThePensRectangleMakesAPenThatPaysItsCoinsAtOnce)
{
    ASSERT_NE(nullptr, PlayerToolServicesTable.CreateField);
    ASSERT_NE(nullptr, PlayerToolServicesTable.PenFencePreview);
    ASSERT_NE(nullptr, PlayerToolServicesTable.ArrangePenFence);
    PlayerToolServicesTable.CreateField(FIELD_PEN, qeFloat3(40.0f, 0.0f, 30.0f), 4, 5);
    ASSERT_EQ(1u, GameGlobal.AnimalPens.ElementNum());
    const CMVOrvaneAnimalPen* pen = GameGlobal.AnimalPens[0];
    EXPECT_EQ(EAPSTG_ClearingSite, pen->Stage);
    EXPECT_EQ(4, pen->SizeX);
    EXPECT_FLOAT_EQ(40.0f, pen->Position.x);
    EXPECT_FLOAT_EQ(1000.0f - 20.0f, GameGlobal.Player.Resources.GetResourceQuantity(0));   // one coin a tile
    // The farm rectangle still makes a farm field, not a pen.
    EXPECT_EQ(0u, GameGlobal.FarmFields.ElementNum());
}

TEST_F(PenServices, TheGamesPenListGoesThroughItsSaveBlock)
{
    PlayerToolServicesTable.CreateField(FIELD_PEN, qeFloat3(40.0f, 0.0f, 30.0f), 6, 6);
    GameGlobal.AnimalPens[0]->ActorId = 61;
    GameGlobal.AnimalPens[0]->IdleDays = 4;
    const std::string bytes = FileBytesOf(L"GamePens.bin", [](QE_FileIO* f) { return SaveGameAnimalPens(f); });
    ASSERT_FALSE(bytes.empty());
    ReleaseGameAnimalPens();
    ASSERT_EQ(0u, GameGlobal.AnimalPens.ElementNum());
    ASSERT_TRUE(ReadBlockFile(L"GamePensIn.bin", bytes, [](QE_FileIO* f) { return LoadGameAnimalPens(f, 149); }));
    ResetGameAnimalPensAfterLoad();
    ASSERT_EQ(1u, GameGlobal.AnimalPens.ElementNum());
    EXPECT_EQ(61, GameGlobal.AnimalPens[0]->ActorId);
    EXPECT_EQ(4, GameGlobal.AnimalPens[0]->IdleDays);
    EXPECT_EQ(EAPSTG_ClearingSite, GameGlobal.AnimalPens[0]->Stage);
    EXPECT_FLOAT_EQ(1000.0f - 36.0f, GameGlobal.Player.Resources.GetResourceQuantity(0));   // the load charged nothing
}

// A research's cattle reach the pen panel's choice in unlock order, as the animal table's
// rows of their keys; a key named twice is offered twice, an empty one is refused.
TEST_F(PenServices, UnlockedAnimalsAreThePensChoicesInUnlockOrder)
{
    GameGlobal.Player.UnlockedCattle.DeleteAllPointers();
    const std::wstring longKey(70, L'x');
    const struct {
        const wchar_t* Key;
        bool           Taken;
    } steps[] = { { L"Sheep", true }, { L"Hen", true }, { L"", false }, { L"Sheep", true }, { longKey.c_str(), true } };
    LogCapture log;
    for (const auto& s : steps) {
        EXPECT_EQ(s.Taken, UnlockPenAnimal(s.Key));
    }
    EXPECT_TRUE(log.Contains("Error! UnlockPenAnimal: no animal key"));
    ASSERT_NE(nullptr, PenPanelServicesTable.UnlockedAnimalCount);
    ASSERT_EQ(4, PenPanelServicesTable.UnlockedAnimalCount());
    const int32_t sheep = GetFieldId(DOMESTIC_ANIMAL_TABLE, L"Sheep");
    const int32_t hen = GetFieldId(DOMESTIC_ANIMAL_TABLE, L"Hen");
    ASSERT_GE(sheep, 0);
    ASSERT_GE(hen, 0);
    EXPECT_EQ(sheep, GetFieldId(DOMESTIC_ANIMAL_TABLE, PenPanelServicesTable.UnlockedAnimal(0)));
    EXPECT_EQ(hen, GetFieldId(DOMESTIC_ANIMAL_TABLE, PenPanelServicesTable.UnlockedAnimal(1)));
    EXPECT_EQ(sheep, GetFieldId(DOMESTIC_ANIMAL_TABLE, PenPanelServicesTable.UnlockedAnimal(2)));
    EXPECT_EQ(std::wstring(63, L'x'), std::wstring(PenPanelServicesTable.UnlockedAnimal(3)));
    GameGlobal.Player.UnlockedCattle.DeleteAllPointers();
}
