// The buildings save block: a town with its hall and a house site comes back with kind,
// state, stage, place, model and every saved value, byte for byte; a town without
// buildings keeps its city values; bad export kinds and unknown building kinds are
// dropped; a damaged block makes no building.
#include <gtest/gtest.h>
#include "QDL2_BuildingsSave.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_SaveGame.h"
#include "Morvane_CityCoins.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_Fences.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_ScriptSystem.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The comma expression keeps the call's effect and stores 0, so the test device environment is
// registered during static initialisation, before the test program starts to run its tests.
const auto Environment = (AddTestDeviceEnvironment(L"Buildings save block test", true), 0);

// Indices into the template list, as TemplateAt takes them. They are also the type numbers written
// to the block through the building table's key.
const int32_t HOUSE = 1, TOWNHOUSE = 5;
// Passed as the orientation whenever a building is created here, so a rotation that a test wants
// saved is set on the building afterwards.
const qeMatrix Identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

// Gives the offset of the first byte that differs, or -1 for equal strings, so a failed round trip
// prints where the blocks part. When one string is the start of the other, the result is the
// shorter length: "abc" against "abcd" gives 3.
long FirstDifference(const std::string& a, const std::string& b)
{
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; i++) {
        if (a[i] != b[i]) {
            return (long)i;
        }
    }
    return a.size() == b.size() ? -1 : (long)n;
}

// Copies the pointers into a vector so that one comparison checks count, order and duplicates
// together. The vector owns nothing and is valid only while the buildings live.
std::vector<CMVOrvaneProductionBuilding*> Entries(const CRefContainer<CMVOrvaneProductionBuilding>& list)
{
    std::vector<CMVOrvaneProductionBuilding*> entries;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        entries.push_back(list[i]);
    }
    return entries;
}

// Each test fills Saved, turns it into bytes with Write, brings the bytes back into Loaded with
// Read, and compares the two lists. A load has two steps: Read runs the block reader, then
// ResetBuildingPointersAfterLoad settles links, models and due removals, so checks on those come
// after the second step. The fixture puts its own template list, villagers and empty service table
// into the globals, and tests that change other globals put them back themselves.
class BuildingsSave : public ::testing::Test {
protected:
    // Runs once for the suite. The base tables are loaded only when none are present, because they
    // are global and may already be there. The templates must exist before their models can be
    // loaded, and models are loaded here for just two kinds.
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        List = new ProductionBuildingTemplateList;
        List->LoadProductionBuildingTemplates();
        LoadModelForProductionBuildingTemplate(List->TemplateAt(HOUSE));
        LoadModelForProductionBuildingTemplate(List->TemplateAt(TOWNHOUSE));
    }
    static void TearDownTestSuite()
    {
        // The templates' contents are released while the list still exists; deleting the list
        // comes last.
        List->ReleaseProductionBuildingTemplates();
        delete List;
        List = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        // The global template list is swapped for the suite's own and remembered, so that TearDown
        // can hand it back unchanged.
        SavedList = BuildingTemplateList;
        BuildingTemplateList = List;
        // A default-built table clears whatever services an earlier test may have installed.
        BuildingServicesTable = BuildingServices();
        GameGlobal.Player.Resources.InitCityResources();
        // Three villagers with the ids 7000 to 7002. They stay alive across save and load, so a
        // loaded building has to point at these same objects again.
        for (int i = 0; i < 3; i++) {
            CMVOrvaneHuman* v = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
            v->ActorId = 7000 + i;
        }
    }
    void TearDown() override
    {
        // Buildings go first because they hold pointers to the villagers and to the resource piles
        // that are deleted right after. For a test that has already released its lists, these
        // calls run over empty lists.
        Release(&Saved);
        Release(&Loaded);
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        ReleaseResourcesInWorld(&GameGlobal.Player.Resources);
        BuildingTemplateList = SavedList;
    }
    // A building without inmates is counted again after a load (its two house flags set), so
    // a byte-for-byte round trip starts from buildings that already are.
    static void MarkEmptyBuildingsCounted(CContainer<CMVOrvaneProductionBuilding>* list)
    {
        // Both flags are set on a building without inmates; one that has inmates keeps its flags,
        // since the load leaves those as saved. Call it before Write, otherwise the second block
        // differs from the first in these flags.
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            if ((*list)[i]->Inmates.ElementNum() == 0) {
                (*list)[i]->InmatesChanged = 1;
                (*list)[i]->PanelDirty = 1;
            }
        }
    }
    // Empties a list of buildings and deletes them. Workers, builders, inmates and resource piles
    // belong to the game's global lists, so their pointers are only dropped; the build items
    // belong to the building and are deleted with it. Deleting the villagers here would leave
    // TearDown, and the next pass of a looping test, with dangling pointers.
    static void Release(CContainer<CMVOrvaneProductionBuilding>* list)
    {
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            CMVOrvaneProductionBuilding* b = (*list)[i];
            b->HumanBuilderAttached.ClearPointers();
            b->Workers.ClearPointers();
            b->Inmates.ClearPointers();
            b->BuildingResources.ClearPointers();
            b->BuildingItems.DeleteAllPointers();
            // The model is given back while the building still exists; the line after the loop
            // deletes the building itself.
            b->ReleaseAssembly();
        }
        list->DeleteAllPointers();
    }

    CMVOrvaneProductionBuilding* Place(CContainer<CMVOrvaneProductionBuilding>* list, int32_t type, const qeFloat3& at,
                                       int32_t stage, int32_t state)
    {
        // The list owns the new building from the start, so Release frees it later. The false
        // means that no coins are asked for, and the first zero vector is the argument in which
        // the wall test passes the wall's far end.
        CMVOrvaneProductionBuilding* b = list->Add(new CMVOrvaneProductionBuilding);
        CreateCityProductionBuilding(b, type, at, Identity, stage, false, qeFloat3(), qeFloat3(), 0, state);
        return b;
    }

    // Saves the list and the city to a file and returns the file's bytes. It returns a value, so
    // it uses EXPECT checks: the ASSERT macros of GoogleTest work only in functions returning
    // void.
    std::string Write(CMVOrvanePlayer* city, CContainer<CMVOrvaneProductionBuilding>* list)
    {
        QE_FileIO out;
        EXPECT_EQ(0, out.OpenFile(L"Buildg.bin", L"wb"));
        EXPECT_TRUE(SaveBuildingsToSaveFileBin(city, list, &out));
        // The file must be closed before it is read back, or bytes still buffered could be absent
        // from the result.
        out.CloseFile();
        return ReadFileBytes(L"Buildg.bin");
    }

    // Writes the bytes to a file of its own and loads them with the present format version. The
    // loader's answer is returned rather than checked, because the damaged blocks are expected to
    // fail.
    bool Read(CMVOrvanePlayer* city, CContainer<CMVOrvaneProductionBuilding>* list, const std::string& bytes,
              int64_t* left = nullptr)
    {
        EXPECT_TRUE(WriteFileBytes(L"BuildgIn.bin", bytes));
        QE_FileIO in;
        EXPECT_EQ(0, in.OpenFile(L"BuildgIn.bin", L"rb"));
        const bool ok = LoadBuildingsFromSaveFileBin(city, list, &in, SaveFormatVersion);
        // Taken before the file is closed. A caller that appends four bytes to the block expects 4
        // here, which shows that the reader neither overran the block nor stopped short.
        if (left) {
            *left = in.BytesLeft();
        }
        in.CloseFile();
        return ok;
    }

    // The hall, complete, and a house site with its build items, its workers, a pile,
    // a neighbour link to the hall, goods, exports and trade slots; the city's values.
    void BuildTown(CMVOrvanePlayer* city)
    {
        // The hall is the first building in the block, so the house's neighbour link refers to an
        // earlier record. Being complete, it is also the one building of this town whose storage
        // counts after the load.
        CMVOrvaneProductionBuilding* hall = Place(&Saved, TOWNHOUSE, qeFloat3(40.5f, 3.0f, 60.5f), 3, BUILDING_STATE_COMPLETE);
        hall->ActorId = 501;
        hall->Rotation = qeFloat3(0.0f, 1.5707964f, 0.0f);
        hall->InventorySpaceBonus = 25.0f;
        // State 5 at stage 1 leaves the house a site, so its storage must not be added to the
        // city's capacity.
        CMVOrvaneProductionBuilding* house = Place(&Saved, HOUSE, qeFloat3(50.5f, 2.0f, 61.5f), 1, 5);
        house->ActorId = 502;
        house->Efficiency = 87.5f;
        house->Paused = 1;
        house->InmateSentiments[3] = 44;
        house->PanelDirty = 1;
        house->ServiceValues[14] = 9;
        house->ForesterMode = 2;
        house->ShipTravelDays = 12.0f;
        house->TreesCutLastMonth = 7;
        house->SoldierInterval = 45;
        house->ShipCargo.AddNew()->Resource = 2;
        // Worker, builder and carrier are three different villagers, so a link restored to the
        // wrong person cannot pass unnoticed.
        house->Workers.Add(GameGlobal.Villagers.Humans[0]);
        house->HumanBuilderAttached.Add(GameGlobal.Villagers.Humans[2]);
        house->BuildingItems.AddNew()->Carrier = GameGlobal.Villagers.Humans[1];
        // The pile is created in the global player's resources, not in the city passed in, and
        // TearDown releases it there. The house merely refers to it.
        CMVOrvaneResourceInWorld* pile =
            CreateCityResourceInWorld(&GameGlobal.Player.Resources, 1, 5, qeFloat3(51, 2, 60), qeFloat3(), 0);
        pile->ActorId = 901;
        house->BuildingResources.Add(pile);
        house->Inventory.AddNew()->Resource = 2;
        house->ExportInventory.AddValue(InventoryItem{ 1, 3.5f });
        house->ExportResourceSortList.SetSize(1);
        house->ExportResourceSortList.Data[0] = 2;
        // The link holds a pointer to the saved hall. After a load it has to name the loaded hall
        // instead.
        house->NeighbourLinks.AddValue(BuildingLink{ hall, -1, 3, 0.25f });
        house->UnlockedProductionLines.AddValue(4);
        house->TradeDeals.DealSlots.AddValue(TradeDealSlot{ 1, 2, 30.0f });
        house->Ageing = 1;
        house->AgeMonths = 5;
        house->CollapseAfterMonths = 400;
        house->Burnt = 0;
        house->BurntMonths = 3;
        house->WinterLooks = 1;
        city->ProfessionCounts[3] = 4;
        // The array has 64 counts, so 63 is the last one; together with index 3 it shows that the
        // whole array is carried over.
        city->ProfessionCounts[63] = 1;
        city->InfluenzaLevel = 0.75f;
        city->LeftHomeThisMonth = 2;
        // One year of class statistics in the second list. Month m stores m in its fourteenth
        // value, the last of a month's values, so month 11 must come back as 11.
        ClassNeedYear* year = city->ClassMonthlyNeedStats[1].Add(new ClassNeedYear);
        for (int m = 0; m < 12; m++) {
            year->AddNew()->Values[13] = m;
        }
        // Month m holds 10 + m, so the twelfth month holds 21.
        PopulationYear* people = city->MonthlyPopulationStats[2].Add(new PopulationYear);
        for (int m = 0; m < 12; m++) {
            people->AddValue(10 + m);
        }
    }

    // Shared by the whole suite. A test that changes a template must undo the change, or the tests
    // after it see it.
    static ProductionBuildingTemplateList* List;
    // The global list that was in place before the test, kept from SetUp to TearDown.
    ProductionBuildingTemplateList* SavedList = nullptr;
    // Saved keeps the originals alive beside Loaded, so the two can be compared field by field.
    // Both lists own their buildings.
    CContainer<CMVOrvaneProductionBuilding> Saved{ 8, 8 };
    CContainer<CMVOrvaneProductionBuilding> Loaded{ 8, 8 };
};
ProductionBuildingTemplateList* BuildingsSave::List = nullptr;

// A new building joins the city's list and its kind's list, pays its coins at once when
// asked (a town centre raised complete pays nothing), and the city's influence maximum
// counts every building, sites too.
TEST_F(BuildingsSave, ANewBuildingPaysItsCoinsAndJoinsTheCitysLists)
{
    // This test works on the global player instead of a city of its own, so what it changes
    // outlasts it and is put back at the end.
    CMVPlayer& city = GameGlobal.Player;
    const int32_t coin = GetFieldId(STOCK_RESOURCE_TABLE, L"Coin");
    ASSERT_GE(coin, 0);
    city.Resources.AddResourceHistoryYear();
    city.Resources.GetStock(coin)->Quantity = 500.0f;
    // The amounts below rest on these two template values: 500 coins less 20 for the house leaves
    // 480, and the hall adds 10 to the influence maximum.
    ASSERT_EQ(20, GetBuildCostCoins(List->TemplateAt(HOUSE)));
    ASSERT_EQ(10, List->TemplateAt(TOWNHOUSE)->InfluencePoint);

    // The flag before the two zero vectors is false, so no coins are taken and the stock stays at
    // 500.
    CMVOrvaneProductionBuilding* hall =
        AddNewProductionBuilding(&city, TOWNHOUSE, qeFloat3(40.5f, 0, 60.5f), Identity, 3, false, qeFloat3(), qeFloat3(), -1);
    ASSERT_NE(nullptr, hall);
    EXPECT_EQ(500, GetCoinNo(&city));
    // Here the flag is true, so the 20 coins are paid within the call, although the house starts
    // at stage 0 and is not complete.
    CMVOrvaneProductionBuilding* house =
        AddNewProductionBuilding(&city, HOUSE, qeFloat3(50.5f, 0, 61.5f), Identity, 0, true, qeFloat3(), qeFloat3(), -1);
    ASSERT_NE(nullptr, house);
    EXPECT_EQ(480, GetCoinNo(&city));
    EXPECT_LT(house->BuildingState, BUILDING_STATE_COMPLETE);
    ASSERT_EQ(2u, GameGlobal.Buildings.ElementNum());
    EXPECT_EQ(hall, GameGlobal.Buildings[0]);
    // Only the house enters the list of its kind; the hall is found in the general lists alone.
    ASSERT_EQ(1u, city.Houses.ElementNum());
    EXPECT_EQ(house, city.Houses[0]);
    // The house is still a site, yet its influence points are already part of the sum.
    EXPECT_FLOAT_EQ(10.0f + (float)List->TemplateAt(HOUSE)->InfluencePoint, city.InfluencePointMax);
    EXPECT_EQ(1, GameGlobal.BuildingsChanged);
    const std::vector<CMVOrvaneProductionBuilding*> both = { hall, house };
    EXPECT_EQ(both, Entries(city.ProductionBuilding)) << "the city's list of every building, each once, in order";

    // Released between games, the buildings leave every list of the city.
    InstallBuildingServices();
    ReleaseCityBuildings();
    // A default-built table takes the place of whatever the install left, so later tests do not
    // run with it.
    BuildingTickServicesTable = BuildingTickServices();
    EXPECT_EQ(0u, city.ProductionBuilding.ElementNum());
    EXPECT_EQ(0u, city.Houses.ElementNum());

    // The city's lists refer to the same buildings as the global list, so they are emptied as
    // plain pointers before the global list, the owner, deletes the buildings. TearDown does not
    // touch these lists.
    city.Houses.ClearPointers();
    city.ProductionBuilding.ClearPointers();
    Release(&GameGlobal.Buildings);
    GameGlobal.BuildingsChanged = 0;
    city.InfluencePointMax = 0.0f;
}

TEST_F(BuildingsSave, ATownComesBackWithItsBuildingsByteForByte)
{
    auto city = std::make_unique<CMVOrvanePlayer>();
    BuildTown(city.get());
    // Neither building has inmates, so both are marked. Without this the hall's flags would change
    // on loading and the final byte comparison would fail.
    MarkEmptyBuildingsCounted(&Saved);
    const std::string first = Write(city.get(), &Saved);
    ASSERT_GT(first.size(), 16u);
    // The tag is "Buildg" in six two-byte characters, 12 bytes, padded with zeros to 16. It is
    // compared as memory because the embedded zeros would end a string comparison after the first
    // letter.
    EXPECT_EQ(0, memcmp(first.data(), "B\0u\0i\0l\0d\0g\0\0\0\0\0", 16));

    auto loadedCity = std::make_unique<CMVOrvanePlayer>();
    int64_t left = 0;
    // The four extra bytes stand in for the block that follows in a save; they must still be
    // unread afterwards.
    ASSERT_TRUE(Read(loadedCity.get(), &Loaded, first + "next", &left));
    EXPECT_EQ(4, left) << "the reader stops at the end of the block";
    // The second step of a load. It comes before the checks below, which look at links and shown
    // models.
    ResetBuildingPointersAfterLoad(&Loaded);
    ASSERT_EQ(2u, Loaded.ElementNum());
    const std::vector<CMVOrvaneProductionBuilding*> inSaveOrder = { Loaded[0], Loaded[1] };
    EXPECT_EQ(inSaveOrder, Entries(loadedCity->ProductionBuilding)) << "each loaded building once, in save order";
    for (uint32_t i = 0; i < 2; i++) {
        const CMVOrvaneProductionBuilding* a = Saved[i];
        const CMVOrvaneProductionBuilding* b = Loaded[i];
        EXPECT_EQ(a->BuildingType, b->BuildingType) << i;
        EXPECT_EQ(a->BuildingState, b->BuildingState) << i;
        EXPECT_EQ(a->CurrentStage, b->CurrentStage) << i;
        EXPECT_EQ(a->Position.x, b->Position.x) << i;
        EXPECT_EQ(a->Position.z, b->Position.z) << i;
        EXPECT_EQ(a->Rotation.y, b->Rotation.y) << i;
        EXPECT_EQ(a->ActorId, b->ActorId) << i;
        // Both buildings must point at the same template object, since the template list is the
        // same for the save and the load.
        EXPECT_EQ(a->Template, b->Template) << i;
        ASSERT_NE(nullptr, b->Assembly) << "the building's model is made again: " << i;
        EXPECT_EQ(a->Assembly->IsShown(), b->Assembly->IsShown()) << i;
    }
    const CMVOrvaneProductionBuilding* house = Loaded[1];
    EXPECT_EQ(87.5f, house->Efficiency);
    EXPECT_EQ(1, house->Paused);
    EXPECT_EQ(44, house->InmateSentiments[3]);
    EXPECT_EQ(1, house->PanelDirty);
    EXPECT_EQ(9, house->ServiceValues[14]);
    ASSERT_EQ(1u, house->Workers.ElementNum());
    EXPECT_EQ(GameGlobal.Villagers.Humans[0], house->Workers[0]);
    // A site may already have build items from its creation, so the count is compared with the
    // original's, not with 1, and the item added by BuildTown is looked for at the end.
    ASSERT_EQ(Saved[1]->BuildingItems.ElementNum(), house->BuildingItems.ElementNum());
    EXPECT_EQ(GameGlobal.Villagers.Humans[1], house->BuildingItems[house->BuildingItems.ElementNum() - 1]->Carrier);
    ASSERT_EQ(1u, house->BuildingResources.ElementNum());
    EXPECT_EQ(901, house->BuildingResources[0]->ActorId);
    ASSERT_EQ(1u, house->NeighbourLinks.ElementNum());
    // The link must lead to the hall of the loaded town. A pointer to the saved hall would be
    // wrong even though that hall has equal values.
    EXPECT_EQ(Loaded[0], house->NeighbourLinks[0]->Other);
    EXPECT_EQ(4, loadedCity->ProfessionCounts[3]);
    EXPECT_EQ(1, loadedCity->ProfessionCounts[63]);
    EXPECT_EQ(0.75f, loadedCity->InfluenzaLevel);
    EXPECT_EQ(2, loadedCity->LeftHomeThisMonth);
    ASSERT_EQ(1u, loadedCity->ClassMonthlyNeedStats[1].ElementNum());
    // Second class list, first year, twelfth month, fourteenth value: the 11 that BuildTown stored
    // as its month number.
    EXPECT_EQ(11, (*loadedCity->ClassMonthlyNeedStats[1][0])[11]->Values[13]);
    EXPECT_EQ(21, *(*loadedCity->MonthlyPopulationStats[2][0])[11]);
    // The hall's bonus of 25 is added to its template's own space. The check after it makes sure
    // the template's part is above zero, so a load that counted the bonus alone would be caught.
    const float hallStorage = (float)List->TemplateAt(TOWNHOUSE)->InventorySpace + 25.0f;
    EXPECT_GT(hallStorage, 25.0f) << "the hall's template holds storage of its own";
    EXPECT_EQ(hallStorage, loadedCity->StorageCapacity) << "the complete hall counts, the house site does not";
    // Writing the loaded town again covers the saved values that have no check of their own above.
    EXPECT_EQ(-1, FirstDifference(first, Write(loadedCity.get(), &Loaded)));
}

// A house saved burning burns again after loading, a burnt one comes back as its ruin in the
// house's place, and one that neither burns nor burnt shows the house itself.
TEST_F(BuildingsSave, AFireAndARuinComeBackAsTheyWereSaved)
{
    // The fire and ruin models are taken from the last build stage of the house's first stage. The
    // test depends on this data, so it is asserted before any house is placed.
    TemplateBuildingStage* first = List->TemplateAt(HOUSE)->BuildingStages[0];
    ASSERT_GT(first->Stages.ElementNum(), 0u);
    TemplateBuildStage* last = first->Stages[first->Stages.ElementNum() - 1];
    ASSERT_GT(last->Models.ElementNum(), 0u);
    ASSERT_EQ(1u, last->FireModels.ElementNum()) << "the house of the data tree burns with its fire model";
    ASSERT_EQ(1u, last->AfterBurnModels.ElementNum()) << "the house of the data tree leaves its ruin";
    struct Case {
        const char* What;
        bool Burning;
        uint8_t Burnt;
    };
    // The three cases become three houses in one block, ten units apart, so a fire or ruin
    // restored for the wrong record shows as well.
    const Case cases[] = { { "burning", true, 0 }, { "a ruin", false, 1 }, { "standing", false, 0 } };
    auto city = std::make_unique<CMVOrvanePlayer>();
    for (uint32_t i = 0; i < 3; i++) {
        CMVOrvaneProductionBuilding* house =
            Place(&Saved, HOUSE, qeFloat3(20.5f + 10.0f * (float)i, 0, 30.5f), 0, BUILDING_STATE_COMPLETE);
        house->ActorId = 600 + (int32_t)i;
        house->Burnt = cases[i].Burnt;
        // Two months keep the ruin in the world: a ruin is cleared at six, as the test of due
        // removals shows.
        house->BurntMonths = cases[i].Burnt ? 2 : 0;
        if (cases[i].Burning) {
            // A house burns when it has a fire model; there is no separate flag to set here.
            CreateFireAssembly(house);
            ASSERT_NE(nullptr, house->FireAssembly);
        }
    }
    auto loadedCity = std::make_unique<CMVOrvanePlayer>();
    ASSERT_TRUE(Read(loadedCity.get(), &Loaded, Write(city.get(), &Saved)));
    ResetBuildingPointersAfterLoad(&Loaded);
    ASSERT_EQ(3u, Loaded.ElementNum());
    for (uint32_t i = 0; i < 3; i++) {
        const Case& c = cases[i];
        const CMVOrvaneProductionBuilding* b = Loaded[i];
        ASSERT_NE(nullptr, b->Assembly) << c.What;
        // A fire model that exists but is hidden counts as not burning, so pointer and visibility
        // are tested together. The ruin is handled the same way.
        EXPECT_EQ(c.Burning, b->FireAssembly != nullptr && b->FireAssembly->IsShown()) << c.What;
        EXPECT_EQ(c.Burnt != 0, b->RuinAssembly != nullptr && b->RuinAssembly->IsShown()) << c.What;
        if (c.Burnt) {
            EXPECT_FALSE(b->Assembly->IsShown()) << "the ruin takes the house's place";
        } else {
            EXPECT_EQ(Saved[i]->Assembly->IsShown(), b->Assembly->IsShown()) << c.What;
        }
        // The position is compared for any ruin model that exists, shown or not.
        if (b->RuinAssembly) {
            EXPECT_EQ(b->Assembly->Position.x, b->RuinAssembly->Position.x) << "the ruin stands where the house stood";
            EXPECT_EQ(b->Assembly->Position.z, b->RuinAssembly->Position.z);
        }
    }
}

// A wall comes back with the segments its creation lays again from the saved end and
// direction, each with its saved tile type and place, and the segments before the first one
// not yet raised stand built; the block is written again byte for byte.
TEST_F(BuildingsSave, AWallComesBackWithItsSegmentsAndWhatIsBuilt)
{
    // Base table rows stay for the rest of the program, so the two rows are added just once. The
    // name in column 1 ties the building row to the fence row, and each row's own number is the
    // row count before it is added.
    if (GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"TestSaveWall") < 0) {
        const std::wstring row = std::to_wstring(GetBaseRowCount(BUILDING_KIND_TABLE));
        const wChar* building[] = { row.c_str(), L"TestSaveWall", L"-", L"-", L"1", L"1", L"1", L"-", L"-", L"-",
                                    L"5", L"0", L"-", L"-", L"-", L"-", L"-", L"0" };
        ASSERT_LE(0, AddBaseRow(BUILDING_KIND_TABLE, building, 18));
        const std::wstring fenceRow = std::to_wstring(GetBaseRowCount(FENCE_KIND_TABLE));
        const wChar* fence[] = { fenceRow.c_str(), L"TestSaveWall", L"-", L"-", L"1", L"-", L"-", L"44" };
        ASSERT_LE(0, AddBaseRow(FENCE_KIND_TABLE, fence, 8));
    }
    const int32_t wall = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"TestSaveWall");
    const int32_t row = GetFieldIdByColumn(FENCE_KIND_TABLE, 1, L"TestSaveWall");
    CContainer<FenceTemplate> templates(4, 4);
    // The fence row number is used as an index into the templates, so the list is filled up to and
    // including it: row 3 needs four templates.
    for (int32_t i = 0; i <= row; i++) {
        FenceTemplate* t = templates.AddNew();
        // These pieces keep their default sizes. A later check finds 0 on a segment that is not a
        // corner, which tells them from the corner's 7 and 9.
        for (CContainer<FencePiece>* pieces : { &t->StartAssembly, &t->MiddleAssembly, &t->EndAssembly }) {
            pieces->AddNew()->Model = new QE_Assembly;
        }
        FencePiece* corner = t->CornerAssembly.AddNew();   // told apart by its sizes
        corner->Model = new QE_Assembly;
        corner->SizeX = 7;
        corner->SizeZ = 9;
    }
    CContainer<FencedBuilding> walls(4, 4);
    // The global services now point at two local containers. They must be reset before this test
    // ends, or they would dangle.
    FenceServicesTable = FenceServices();
    FenceServicesTable.Templates = &templates;
    FenceServicesTable.WallBuildings = &walls;

    CMVOrvaneProductionBuilding* b = Saved.Add(new CMVOrvaneProductionBuilding);
    // The wall runs from x 10.5 to x 13.5, three steps of one unit, which gives four segments.
    CreateCityProductionBuilding(b, wall, qeFloat3(10.5f, 0, 5.5f), Identity, 0, false, qeFloat3(13.5f, 0, 5.5f),
                                 qeFloat3(), 0, 1);
    ASSERT_NE(nullptr, b->Fence);
    ASSERT_EQ(4u, b->Fence->Segments.ElementNum());
    // The two flags and the count must agree: segments 0 and 1 are built, so the count is 2.
    b->Fence->Segments[0]->Built = b->Fence->Segments[1]->Built = 1;
    b->Fence->BuiltCount = 2;
    b->Fence->Segments[3]->TileType = FENCE_TILE_CORNER;   // a joint the re-tiling gave it
    auto city = std::make_unique<CMVOrvanePlayer>();
    MarkEmptyBuildingsCounted(&Saved);
    const std::string first = Write(city.get(), &Saved);

    // With the list emptied, the single entry found at the end must come from the loaded wall.
    walls.DeleteAllPointers();                 // a load starts from a town without walls
    auto loadedCity = std::make_unique<CMVOrvanePlayer>();
    ASSERT_TRUE(Read(loadedCity.get(), &Loaded, first));
    ASSERT_EQ(1u, Loaded.ElementNum());
    ASSERT_NE(nullptr, Loaded[0]->Fence);
    // Read before the second load step, which replaces the model. The pointer serves just for
    // comparison afterwards, and the position is copied because the old model may no longer exist
    // by then.
    const QE_Assembly* laid = Loaded[0]->Fence->Segments[3]->Assembly;   // what the wall's creation laid
    const qeFloat3 laidAt = laid ? laid->Position : qeFloat3();
    ResetBuildingPointersAfterLoad(&Loaded);
    const CMVOrvaneProductionBuilding* w = Loaded[0];
    EXPECT_EQ(1, w->HasFence);
    ASSERT_NE(nullptr, w->Fence);
    EXPECT_EQ(row, w->Fence->TemplateIndex);
    EXPECT_EQ(2, w->Fence->BuiltCount);
    ASSERT_EQ(4u, w->Fence->Segments.ElementNum());
    // A built count of 2 returns as flags on the first two segments, with the other two left
    // unbuilt.
    const uint8_t built[] = { 1, 1, 0, 0 };
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(built[i], w->Fence->Segments[i]->Built) << i;
        EXPECT_EQ(b->Fence->Segments[i]->TileType, w->Fence->Segments[i]->TileType) << i;
        EXPECT_EQ(b->Fence->Segments[i]->Position.x, w->Fence->Segments[i]->Position.x) << i;
    }
    // Once every wall is back, each segment shows the piece of its saved shape where its
    // model stood: the joint is a corner again, not the end piece the creation laid.
    const CMVOrvaneFenceAssembly* joint = w->Fence->Segments[3];
    ASSERT_NE(nullptr, joint->Assembly);
    EXPECT_NE(laid, joint->Assembly) << "a fresh model";
    // The segment takes over the sizes of the piece it shows, so 7 and 9 prove that the corner
    // piece was chosen.
    EXPECT_EQ(7, joint->EntryA);
    EXPECT_EQ(9, joint->EntryB);
    EXPECT_EQ(laidAt.x, joint->Assembly->Position.x);
    EXPECT_EQ(laidAt.z, joint->Assembly->Position.z);
    EXPECT_TRUE(joint->Assembly->IsShown());
    EXPECT_EQ(0, w->Fence->Segments[1]->EntryA) << "the other shapes take their own pieces";
    // The builders go on at the first tile not raised.
    EXPECT_EQ(4, w->Fence->BuildPointCount);
    // Four points, with tiles 0 and 1 raised, leave index 2 as the next to build.
    EXPECT_EQ(2, w->Fence->BuildIndex);
    EXPECT_EQ(w->Fence->Segments[0]->Position.x, w->Fence->BuildFirstPoint.x);
    EXPECT_EQ(1u, walls.ElementNum()) << "the loaded wall is in the wall-building list";
    EXPECT_EQ(-1, FirstDifference(first, Write(loadedCity.get(), &Loaded)));
    // The buildings and walls are released while the services and the fence templates still exist.
    // Then the templates go, contents first, and last the table that points at the local
    // containers is cleared. TearDown then finds both building lists empty.
    Release(&Saved);
    Release(&Loaded);
    walls.DeleteAllPointers();
    ReleaseFenceTemplateContents(&templates);
    templates.DeleteAllPointers();
    FenceServicesTable = FenceServices();
}

// A house whose collapse fell due while it was saved, and a ruin whose clearing did, leave
// the world as the load ends and run their template's destroy script once each; a house
// still standing its months and a younger ruin stay.
TEST_F(BuildingsSave, ACollapseOrAClearingThatFellDueRemovesTheBuildingAndRunsItsScriptOnce)
{
    // Two scripts share one global variable: the first sets it to 0, the second reads it into n,
    // adds one and stores it back. The final value is therefore the number of times the second one
    // ran.
    ASSERT_TRUE(WriteFileBytes(L"HouseGoneCount.sal", "int $HouseGone = 0 ;\n"));
    ASSERT_TRUE(WriteFileBytes(L"HouseGone.sal", "int n = $HouseGone ;\nmath n ++ ;\nint $HouseGone = n ;\n"));
    CScriptPointer counter;                    // the count starts at 0, before any building goes
    ASSERT_TRUE(counter.CreateScriptAct(L"HouseGoneCount.sal", nullptr));
    counter.RunScript();
    counter.ReleaseScriptAct();
    CProductionBuildingTemplate* t = List->TemplateAt(HOUSE);
    // The script is attached to the shared house template, so each house of this test would run it
    // on removal. It has to be released at the end, or later tests would run it too.
    ASSERT_TRUE(t->OnDestroy.CreateScriptAct(L"HouseGone.sal", nullptr));
    struct Case {
        const char* What;
        uint8_t Collapsing;
        int32_t CollapseMonths, CollapseLength;
        uint8_t Burnt;
        int32_t BurntMonths;
        bool Removed;
    };
    // Boundary pairs: a collapse is due when its months reach its length, 3 of 3, but not at 2 of
    // 3. A ruin is cleared at 6 months and stays at 5. The -1 values belong to houses that are not
    // collapsing.
    const Case cases[] = {
        { "its collapse fell due", 1, 3, 3, 0, 0, true },
        { "still standing its months", 1, 2, 3, 0, 0, false },
        { "cleared away", 0, -1, -1, 1, 6, true },
        { "a ruin a month younger", 0, -1, -1, 1, 5, false },
    };
    auto city = std::make_unique<CMVOrvanePlayer>();
    for (uint32_t i = 0; i < 4; i++) {
        const Case& c = cases[i];
        CMVOrvaneProductionBuilding* house =
            Place(&Saved, HOUSE, qeFloat3(20.5f + 10.0f * (float)i, 0, 40.5f), 0, BUILDING_STATE_COMPLETE);
        house->ActorId = 700 + (int32_t)i;
        house->Ageing = 1;
        // An age of 2 months against 400 keeps old age from starting a collapse of its own, so the
        // collapse fields and the ruin's months alone decide.
        house->AgeMonths = 2;
        house->CollapseAfterMonths = 400;
        house->Collapsing = c.Collapsing;
        house->CollapseMonths = c.CollapseMonths;
        house->CollapseLength = c.CollapseLength;
        house->Burnt = c.Burnt;
        house->BurntMonths = c.BurntMonths;
    }
    auto loadedCity = std::make_unique<CMVOrvanePlayer>();
    ASSERT_TRUE(Read(loadedCity.get(), &Loaded, Write(city.get(), &Saved)));
    ScriptGlobalVars& globals = GetScriptRegistry().GlobalVars;
    // FindUsed returns the variable's slot, negative when there is none, so the slot is checked
    // before it is used as an index.
    ASSERT_GE(globals.Int.FindUsed(L"$HouseGone"), 0);
    EXPECT_EQ(0, globals.Int.Entries[globals.Int.FindUsed(L"$HouseGone")].Value) << "no script runs while the block is read";
    ResetBuildingPointersAfterLoad(&Loaded);
    // A removed building is flagged and stays in the list for now, so all four can still be looked
    // at.
    ASSERT_EQ(4u, Loaded.ElementNum());
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(cases[i].Removed, Loaded[i]->RemovalFlag != 0) << cases[i].What;
    }
    const int32_t slot = globals.Int.FindUsed(L"$HouseGone");
    ASSERT_GE(slot, 0) << "the destroy script ran";
    // The first and the third case are removed, hence 2. A script run twice for one building, or
    // run for a house that stays, would give another number.
    EXPECT_EQ(2, globals.Int.Entries[slot].Value) << "once for each building that went";
    // The list of removed objects is global and TearDown does not empty it.
    GameGlobal.World.RemoveObjectList.DeleteAllPointers();
    t->OnDestroy.ReleaseScriptAct();
}

TEST_F(BuildingsSave, ATownWithoutBuildingsKeepsItsCityValues)
{
    auto city = std::make_unique<CMVOrvanePlayer>();
    city->ProfessionCounts[0] = 12;
    // The year is given one month on purpose; the remaining eleven must come back as 0.
    city->MonthlyPopulationStats[0].Add(new PopulationYear)->AddValue(3);
    const std::string first = Write(city.get(), &Saved);
    auto loadedCity = std::make_unique<CMVOrvanePlayer>();
    ASSERT_TRUE(Read(loadedCity.get(), &Loaded, first));
    EXPECT_EQ(0u, Loaded.ElementNum());
    EXPECT_EQ(12, loadedCity->ProfessionCounts[0]);
    EXPECT_EQ(3, *(*loadedCity->MonthlyPopulationStats[0][0])[0]);
    EXPECT_EQ(0, *(*loadedCity->MonthlyPopulationStats[0][0])[11]) << "a year is always twelve months";
}

TEST_F(BuildingsSave, BadExportKindsAndUnknownBuildingKindsAreDropped)
{
    auto city = std::make_unique<CMVOrvanePlayer>();
    CMVOrvaneProductionBuilding* a = Place(&Saved, HOUSE, qeFloat3(10.5f, 0, 10.5f), 0, 2);
    const int32_t kinds = GameGlobal.Player.Resources.KindCount;
    // Guarantees that 5 is a valid kind, since it is the entry expected to survive.
    ASSERT_GT(kinds, 5);
    // Of these four, 0 and 1 are refused as exports and the last value is one past the highest
    // kind, so 5 alone remains and three lines are logged.
    const int32_t exports[] = { 0, 1, 5, kinds };
    a->ExportResourceSortList.SetSize(4);
    memcpy(a->ExportResourceSortList.Data, exports, sizeof(exports));
    CMVOrvaneProductionBuilding* b = Place(&Saved, HOUSE, qeFloat3(20.5f, 0, 10.5f), 0, 2);
    b->ActorId = 333;
    std::string bytes = Write(city.get(), &Saved);
    // The first record's type key becomes one no row has.
    const wchar_t unknown[] = L"Nowhere";
    // Offset 20 is the 16-byte tag plus the 4-byte count, where the first record's key begins. The
    // copy includes the terminating zero, which cuts off what is left of the old name.
    memcpy(&bytes[20], unknown, sizeof(unknown));
    LogCapture log;
    // An unknown kind does not fail the load. Its record must still be read to its full length, or
    // the second one, found below by its id 333, would start at the wrong byte.
    ASSERT_TRUE(Read(city.get(), &Loaded, bytes));
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Nowhere)"));
    ASSERT_EQ(1u, Loaded.ElementNum()) << "the unknown kind's record is read and dropped";
    EXPECT_EQ(333, Loaded[0]->ActorId);

    Release(&Loaded);
    city = std::make_unique<CMVOrvanePlayer>();   // the first read's city lists name the buildings just released
    bytes = Write(city.get(), &Saved);
    // A second capture, so the count below covers this read alone.
    LogCapture exportsLog;
    ASSERT_TRUE(Read(city.get(), &Loaded, bytes));
    ASSERT_EQ(2u, Loaded.ElementNum());
    ASSERT_EQ(1, Loaded[0]->ExportResourceSortList.Size);
    EXPECT_EQ(5, Loaded[0]->ExportResourceSortList.Data[0]);
    const std::string line = "Error! LoadBuildingsFromSaveFileBin ExportResourceSortList Red:";
    EXPECT_EQ(3, exportsLog.Count(line));
    const std::string text = exportsLog.Text();
    // The out-of-range kind is the last entry and is reported before the 0 at the front, so the
    // list is checked from its end.
    EXPECT_LT(text.find(line + std::to_string(kinds)), text.find(line + "0")) << "the last entry is logged first";
}

// Older saves: the house-decay period is read only from version 129 on (432 before,
// 432 and one per house before 127), the barracks values from 143 to 145, the decay,
// fire and winter values from 127, 128 and 133.
TEST_F(BuildingsSave, OlderVersionsReadTheFieldsTheyHaveAndTheirDecayPeriod)
{
    auto city = std::make_unique<CMVOrvanePlayer>();
    CMVOrvaneProductionBuilding* house = Place(&Saved, HOUSE, qeFloat3(30.5f, 0, 30.5f), 0, 2);
    house->ActorId = 808;
    // Differs from the 20 a building gets when the block carries no barracks values, so the two
    // outcomes can be told apart.
    house->SoldierMax = 99;
    house->Burnt = 1;
    house->BurntMonths = 4;
    house->WinterLooks = 1;
    const float period = HouseLifetimeMonths;
    // The decay period is a global that the block stores. It is 500 just for the write, so a load
    // that really reads it can be told from one that falls back to 432.
    HouseLifetimeMonths = 500.0f;
    const std::string current = Write(city.get(), &Saved);
    HouseLifetimeMonths = period;
    // Where the city values begin, counted back from the end: the period (4), the head count's
    // size (4), 64 counts, influenza (4), four class list sizes and three population list sizes,
    // 296 bytes in all. This holds only while the city's statistics are empty.
    const size_t cityValues = current.size() - (4 + 4 + 64 * 4 + 4 + 4 * 4 + 3 * 4);
    // Where the barracks values of the first record begin: the sum is 422. It holds for a single
    // building that is no wall; a field added to the record before this place has to be added here
    // too.
    const size_t barracks = 16 + 4 + 64 + 24 + 4 + 4 + 4 + 51 * 4 + 7 * 4 + 4 + 4 + 9 + 1 + 8 + 12 + 20 + 8 + 4;
    // The record as an older writer laid it out: without the barracks values (24 bytes)
    // and without the trailing values the version did not have.
    auto older = [&](size_t trailing, bool period) {
        // Cuts two pieces out of the present block: the 24 barracks bytes, and the given number of
        // bytes at the end of the record, just before the city values.
        std::string b = current.substr(0, barracks) + current.substr(barracks + 24, cityValues - barracks - 24 - trailing);
        // Without a period the first four city bytes are left out as well.
        return b + current.substr(cityValues + (period ? 0 : 4));
    };
    struct Case {
        int32_t Version;
        std::string Bytes;
        float   Period;
        uint8_t Burnt, Winter;
    } cases[] = {
        { SaveFormatVersion, current, 500.0f, 1, 1 },
        { 133, older(0, true), 500.0f, 1, 1 },
        { 128, older(1, true), 432.0f, 1, 0 },
        { 126, older(1 + 5 + 1, false), 433.0f, 0, 0 },   // one house
    };
    for (const Case& c : cases) {
        auto loadedCity = std::make_unique<CMVOrvanePlayer>();
        if (c.Version != SaveFormatVersion) {
            // Replace the version the reader is given.
            EXPECT_TRUE(WriteFileBytes(L"BuildgIn.bin", c.Bytes + "next"));
            QE_FileIO in;
            ASSERT_EQ(0, in.OpenFile(L"BuildgIn.bin", L"rb"));
            // The version is handed to the reader as an argument, so the older layouts are loaded
            // directly instead of through Read, which passes the present version.
            ASSERT_TRUE(LoadBuildingsFromSaveFileBin(loadedCity.get(), &Loaded, &in, c.Version)) << c.Version;
            EXPECT_EQ(4, in.BytesLeft()) << c.Version;
            in.CloseFile();
        } else {
            ASSERT_TRUE(Read(loadedCity.get(), &Loaded, c.Bytes));
        }
        ASSERT_EQ(1u, Loaded.ElementNum()) << c.Version;
        EXPECT_EQ(808, Loaded[0]->ActorId) << c.Version;
        // The barracks values are absent from the three older blocks, so those give the default of
        // 20.
        EXPECT_EQ(c.Version >= 143 ? 99 : 20, Loaded[0]->SoldierMax) << c.Version;
        EXPECT_EQ(c.Burnt, Loaded[0]->Burnt) << c.Version;
        EXPECT_EQ(c.Winter, Loaded[0]->WinterLooks) << c.Version;
        EXPECT_FLOAT_EQ(c.Period, HouseLifetimeMonths) << c.Version;
        // Loaded is reused by the next case, which expects exactly one building in it.
        Release(&Loaded);
    }
    // Each load overwrote the global period, so the value from before the test is put back.
    HouseLifetimeMonths = period;
}

// Byte offsets of the first record's state values and of a written int, for a building
// that is no wall and carries no ship cargo.
size_t StateValueAt(int32_t k)
{
    // The state values lie in four pieces with other fields between them: 0 to 50 from byte 120,
    // 51 to 57 straight after, 58 to 60 from byte 378, and the rest from byte 450. So value 27 is
    // at 120 + 4 * 27 = 228, and value 60 at 378 + 4 * 2 = 386.
    const size_t run = 16 + 4 + 64 + 24 + 4 + 4 + 4;                       // tag, count, key .. state
    const size_t third = run + 51 * 4 + 7 * 4 + 4 + 4 + 9 + 1 + 8;         // after the run's second piece .. effects
    // The 12 + 8 + 4 are the barracks values and the last 4 the count of an empty cargo. Cargo
    // entries would push the fourth piece further back.
    const size_t fourth = third + 3 * 4 + 20 + 8 + 4 + 12 + 8 + 4 + 4;     // after the ship, barracks and an empty cargo
    if (k < 51) return run + 4 * (size_t)k;
    if (k < 58) return run + 51 * 4 + 4 * (size_t)(k - 51);
    if (k < 61) return third + 4 * (size_t)(k - 58);
    return fourth + 4 * (size_t)(k - 61);
}

// Copies the bytes instead of casting the pointer, as the offset need not be aligned for an int.
// The caller must leave at least four bytes after it.
int32_t IntAt(const std::string& bytes, size_t at)
{
    int32_t v = 0;
    memcpy(&v, bytes.data() + at, 4);
    return v;
}

// Joins the values as raw four-byte integers in the machine's own byte order, the form the reader
// takes them in.
std::string Ints(std::initializer_list<int32_t> values)
{
    std::string s;
    for (int32_t v : values) {
        s.append(reinterpret_cast<const char*>(&v), 4);
    }
    return s;
}

// One record and the city values as an older writer (version 60 to 94) laid them out,
// the fields of later versions left out: the upgrades and production bonuses given, every
// other list empty, and the class statistics with the years given, month m of each holding
// m + 1 villagers.
std::string OldBlock(int32_t v, int32_t type, std::initializer_list<int32_t> upgrades,
                     std::initializer_list<int32_t> bonuses = {}, int32_t classYears = 0)
{
    // The tag's six two-byte characters fill 12 of the 16 bytes and the rest stay zero.
    std::string b(16, '\0');
    memcpy(b.data(), L"Buildg", 12);
    // The number of buildings in the block, which is one.
    b += Ints({ 1 });
    std::string key(64, '\0');
    const wChar* name = QueryFieldString(BUILDING_KIND_TABLE, type, 1);
    // The key field holds 32 two-byte characters. Copying at most 31 leaves the last one zero, so
    // the name stays terminated even when it is long.
    for (size_t i = 0; name[i] && i < 31; i++) {
        memcpy(key.data() + 2 * i, &name[i], 2);
    }
    b += key;
    b += std::string(12 + 12, '\0') + Ints({ 0 });             // place, angles, level
    // From here each version test gives the first version that has the field. Order and sizes must
    // match the reader exactly: one field too many or too few shifts all that follows, and the
    // bytes left over are no longer 4.
    if (v >= 92) b += Ints({ 0 });                            // model variant
    b += Ints({ BUILDING_STATE_COMPLETE });
    b += std::string(51 * 4 + 7 * 4, '\0');                   // state run
    if (v >= 70) b += Ints({ 0 });                            // work mode
    if (v >= 94) b += std::string(1, '\0');                   // footprint flag
    if (v >= 79) b += std::string(8, '\0');                   // effects
    b += std::string(3 * 4 + 20, '\0');                       // state run, ship
    if (v >= 42) b += std::string(8, '\0');                   // gathering
    if (v >= 85) b += std::string(4, '\0');                   // ship speed
    b += Ints({ 0 });                                         // no cargo
    if (v >= 64) b += std::string(15 * 4, '\0');              // state run
    if (v >= 90) b += Ints({ 0 });                            // left home
    // 840 is the building's id, which LoadOld looks for: finding it shows that all before it was
    // read at the right length.
    b += Ints({ 840, (int32_t)upgrades.size() });
    for (int32_t u : upgrades) {
        b += Ints({ u });
    }
    b += Ints({ 0, 0, 0, 0, 0, 0, 0, 0 });                    // needs, seven id lists
    b += Ints({ 0, 0, 0 });                                   // two inventories, exports
    if (v >= 57) b += Ints({ 0 });                            // neighbour links
    if (v >= 89) b += Ints({ 0, 0 });                         // farm and orchard links
    if (v >= 61) {
        // Below version 61 nothing is written, not even a count, so bonuses given for such a
        // version would be ignored.
        b += Ints({ (int32_t)bonuses.size() });
        for (int32_t x : bonuses) {
            b += Ints({ x });
        }
    }
    if (v >= 81) b += std::string(1, '\0');                   // not burning
    b += Ints({ 0 });                                         // head counts
    if (v >= 62) b += Ints({ 0 });                            // influenza
    if (v >= 67) {
        // Four class lists, each with its number of years. A month is the villager count and 12
        // more values, and one further value from version 68 on: 52 bytes in version 67, 56 after
        // it.
        for (int list = 0; list < 4; list++) {
            b += Ints({ classYears });
            for (int32_t y = 0; y < classYears; y++) {
                for (int32_t m = 0; m < 12; m++) {
                    b += Ints({ m + 1 }) + std::string(12 * 4 + (v >= 68 ? 4 : 0), '\0');
                }
            }
        }
    }
    // The sizes of the three population lists, all empty.
    if (v >= 75) b += Ints({ 0, 0, 0 });
    return b;
}

// Loads an older block, given its version, into Loaded; the reader must stop at its end.
void LoadOld(CMVOrvanePlayer* city, CContainer<CMVOrvaneProductionBuilding>* list, const std::string& block, int32_t v)
{
    // The list must be empty on entry, since exactly one building is expected in it afterwards. A
    // failed ASSERT here leaves this function but not the test that called it, which is why the
    // callers check the count again.
    ASSERT_TRUE(WriteFileBytes(L"BuildgIn.bin", block + "next"));
    QE_FileIO in;
    ASSERT_EQ(0, in.OpenFile(L"BuildgIn.bin", L"rb"));
    ASSERT_TRUE(LoadBuildingsFromSaveFileBin(city, list, &in, v));
    EXPECT_EQ(4, in.BytesLeft());
    in.CloseFile();
    ASSERT_EQ(1u, list->ElementNum());
    EXPECT_EQ(840, (*list)[0]->ActorId);
}

// Before the ship's speed was saved a harbour (10) and a trading post (73) took it from
// their third upgrade.
TEST_F(BuildingsSave, AVersion84ShipTakesItsSpeedFromTheThirdUpgrade)
{
    const int32_t types[] = { 10, 73 };
    for (int32_t type : types) {
        CProductionBuildingTemplate* t = List->TemplateAt(type);
        ASSERT_NE(nullptr, t);
        while (t->Upgrades.ElementNum() < 3) {
            t->Upgrades.AddNew();
        }
    }
    struct Case {
        int32_t Type;
        std::initializer_list<int32_t> Upgrades;
        float Modifier;
    } cases[] = {
        { 10, { 0, 0, 2 }, -0.30f }, { 10, { 0, 0, 1 }, -0.15f }, { 73, { 1, 1, 2 }, -0.20f },
        { 73, { 0, 0, 1 }, -0.10f }, { 10, { 0, 0, 0 }, 0.0f },   { 10, { 0, 0, 3 }, 0.0f },
        { 10, { 2, 2 }, 0.0f },      { 15, { 0, 0, 2 }, 0.0f },
    };
    for (const Case& c : cases) {
        // Reads the last upgrade of the case, so no case may have an empty list.
        SCOPED_TRACE(::testing::Message() << "type " << c.Type << ", " << c.Upgrades.size() << " upgrades, last "
                                          << *(c.Upgrades.end() - 1));
        CProductionBuildingTemplate* t = List->TemplateAt(c.Type);
        // The template is brought to as many upgrades as the case saves, shortened from the end or
        // extended with empty ones.
        while (t->Upgrades.ElementNum() > c.Upgrades.size()) {
            t->Upgrades.DeleteElementOrder(t->Upgrades.ElementNum() - 1);
        }
        while (t->Upgrades.ElementNum() < c.Upgrades.size()) {
            t->Upgrades.AddNew();
        }
        auto city = std::make_unique<CMVOrvanePlayer>();
        LoadOld(city.get(), &Loaded, OldBlock(84, c.Type, c.Upgrades), 84);
        ASSERT_EQ(1u, Loaded.ElementNum());
        EXPECT_EQ(c.Upgrades.size(), Loaded[0]->UpgradeLevels.ElementNum());
        EXPECT_FLOAT_EQ(c.Modifier, Loaded[0]->ShipTimeBonus);
        Release(&Loaded);
    }
    // The templates outlive this test, so the upgrades added to them are removed.
    for (int32_t type : { 10, 73, 15 }) {
        List->TemplateAt(type)->Upgrades.DeleteAllPointers();
    }
}

// A saved upgrade level counts the steps bought; one below 0 would index before the
// upgrade's levels when the next step is bought. It is read as 0 with one line; the
// others stay as saved.
TEST_F(BuildingsSave, AnUpgradeLevelBelowZeroIsReadAsZero)
{
    CProductionBuildingTemplate* t = List->TemplateAt(15);
    ASSERT_NE(nullptr, t);
    while (t->Upgrades.ElementNum() < 2) {
        t->Upgrades.AddNew();
    }
    auto city = std::make_unique<CMVOrvanePlayer>();
    LogCapture log;
    // The first level, -3, is out of range and the second, 1, is valid. One log line is therefore
    // expected, naming upgrade 0.
    LoadOld(city.get(), &Loaded, OldBlock(84, 15, { -3, 1 }), 84);
    ASSERT_EQ(1u, Loaded.ElementNum());
    ASSERT_EQ(2u, Loaded[0]->UpgradeLevels.ElementNum());
    EXPECT_EQ(0, *Loaded[0]->UpgradeLevels[0]);
    EXPECT_EQ(1, *Loaded[0]->UpgradeLevels[1]);
    EXPECT_EQ(1, log.Count("Error! LoadBuildings upgrade 0 of building")) << log.Text();
    Release(&Loaded);
    t->Upgrades.DeleteAllPointers();
}

// The container yields pointers to its elements, so the numbers are copied out to compare the
// whole list, order included, in one check.
std::vector<int32_t> Values(const CContainer<int32_t>& list)
{
    std::vector<int32_t> values;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        values.push_back(*list[i]);
    }
    return values;
}

// Saves older than the production-bonus list give the defaults (0, and 1 for type 15);
// type 27 got its 1 before version 71, ahead of the file's own values.
TEST_F(BuildingsSave, OlderSavesGiveTheProductionBonusesTheirDefaultsFirst)
{
    struct Case {
        int32_t Version, Type;
        std::initializer_list<int32_t> InFile;
        std::vector<int32_t> Bonuses;
    } cases[] = {
        { 60, HOUSE, {}, { 0 } },   { 60, 15, {}, { 0, 1 } },       { 60, 27, {}, { 0, 1 } },
        { 70, 27, { 4, 5 }, { 1, 4, 5 } }, { 70, HOUSE, { 4 }, { 4 } }, { 71, 27, { 4 }, { 4 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "version " << c.Version << ", type " << c.Type);
        auto city = std::make_unique<CMVOrvanePlayer>();
        LoadOld(city.get(), &Loaded, OldBlock(c.Version, c.Type, {}, c.InFile), c.Version);
        ASSERT_EQ(1u, Loaded.ElementNum());
        EXPECT_EQ(c.Bonuses, Values(Loaded[0]->UnlockedProductionLines));
        Release(&Loaded);
    }
}

// A version-94 trading post had no caravan saved: it gets one with its template's capacity
// and empty slots, trading every 30 days.
TEST_F(BuildingsSave, AVersion94TradingPostGetsTheDefaultCaravan)
{
    CProductionBuildingTemplate* t = List->TemplateAt(73);
    ASSERT_NE(nullptr, t);
    const int32_t quantity = t->TradeDealQuantity, slots = t->TradeDealSlots;
    // Values chosen by the test, so the caravan's capacity and slots can be traced to the
    // template.
    t->TradeDealQuantity = 140;
    t->TradeDealSlots = 3;
    auto city = std::make_unique<CMVOrvanePlayer>();
    LoadOld(city.get(), &Loaded, OldBlock(94, 73, {}), 94);
    // Restored before the first ASSERT of this test, so a failed check cannot leave the shared
    // template changed.
    t->TradeDealQuantity = quantity;
    t->TradeDealSlots = slots;
    ASSERT_EQ(1u, Loaded.ElementNum());
    const TradeDeal& deal = Loaded[0]->TradeDeals;
    EXPECT_EQ(30, deal.DealInterval);
    EXPECT_EQ(0, deal.DealDays);
    EXPECT_EQ(1, deal.DealEnabled);
    EXPECT_FLOAT_EQ(140.0f, deal.DealQuantity);
    EXPECT_FLOAT_EQ(0.0f, deal.DealQuantityBonus);
    ASSERT_EQ(3u, deal.DealSlots.ElementNum());
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(0, deal.DealSlots[i]->Mode);
        // An empty slot names no resource, which is -1, because 0 is a valid index.
        EXPECT_EQ(-1, deal.DealSlots[i]->Resource);
        EXPECT_FLOAT_EQ(0.0f, deal.DealSlots[i]->Target);
    }
}

// Version 66 kept no class statistics: the reader makes one empty year per year played;
// version 67 reads them without the fourteenth monthly value.
TEST_F(BuildingsSave, ClassStatisticsAreMadeEmptyBefore67AndReadShortIn67)
{
    const int32_t history = GameGlobal.GameCalendar.HistoryYear;
    // Year 2 counts from 0, so a game this old has three years of statistics, and version 66 must
    // produce three.
    GameGlobal.GameCalendar.HistoryYear = 2;
    struct Case {
        int32_t Version, YearsInFile;
        uint32_t Years;
        // In versions 67 and 68 month m holds m + 1 villagers, so the first month gives 1 and the
        // twelfth 12. Years made up for version 66 hold 0 throughout.
        int32_t  FirstVillagers;               // month 0 of the first year
    } cases[] = { { 66, 0, 3, 0 }, { 67, 2, 2, 1 }, { 68, 1, 1, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "version " << c.Version);
        auto city = std::make_unique<CMVOrvanePlayer>();
        LoadOld(city.get(), &Loaded, OldBlock(c.Version, HOUSE, {}, {}, c.YearsInFile), c.Version);
        for (int list = 0; list < 4; list++) {
            const CContainer<ClassNeedYear>& years = city->ClassMonthlyNeedStats[list];
            ASSERT_EQ(c.Years, years.ElementNum()) << list;
            const ClassNeedYear* last = years[c.Years - 1];
            ASSERT_EQ(12u, last->ElementNum());
            EXPECT_EQ(c.FirstVillagers, (*years[0])[0]->Values[0]) << list;
            EXPECT_EQ(c.FirstVillagers ? 12 : 0, (*last)[11]->Values[0]) << list;
            // Version 67 has no such value in the file, so the 0 shows that it is filled in and
            // not taken from the following bytes.
            EXPECT_EQ(0, (*last)[11]->Values[13]) << list;
        }
        Release(&Loaded);
    }
    // The calendar is global and is set back for the tests that follow.
    GameGlobal.GameCalendar.HistoryYear = history;
}

// The workers a building should have, its share of the profession's headcount and its most
// workers are the state values 27, 28 and 60; a trade slot's target is a whole number.
TEST_F(BuildingsSave, TheWorkersValuesSitAtTheirPlacesAndComeBack)
{
    auto city = std::make_unique<CMVOrvanePlayer>();
    CMVOrvaneProductionBuilding* b = Place(&Saved, HOUSE, qeFloat3(30.5f, 0, 30.5f), 0, BUILDING_STATE_COMPLETE);
    b->ActorId = 811;
    // Wanted, assigned and most workers get three different numbers, so two swapped places in the
    // record would be noticed.
    b->WantedWorkers = 3;
    b->AssignedWorkers = 2;
    b->MaxWorkers = 5;
    b->HasOutput = 1;
    for (int32_t j = 0; j < 15; j++) {
        b->ServiceValues[j] = 40 + j;
    }
    b->ServiceBuildingsCount = 6;
    // Slots made when the building was created are removed, so the two added next are the only
    // ones in the block.
    b->TradeDeals.DealSlots.DeleteAllPointers();
    b->TradeDeals.DealSlots.AddValue(TradeDealSlot{ 1, 2, 30.6f });
    b->TradeDeals.DealSlots.AddValue(TradeDealSlot{ 0, 3, -7.4f });
    const std::string bytes = Write(city.get(), &Saved);
    EXPECT_EQ(3, IntAt(bytes, StateValueAt(27)));
    EXPECT_EQ(2, IntAt(bytes, StateValueAt(28)));
    EXPECT_EQ(5, IntAt(bytes, StateValueAt(60)));
    // The targets 30.6 and -7.4 are stored rounded to the nearest whole number, 31 and -7. Six
    // adjacent integers also show that a slot takes 12 bytes with nothing in between.
    EXPECT_NE(std::string::npos, bytes.find(Ints({ 1, 2, 31, 0, 3, -7 }))) << "two slots of three whole numbers";

    auto loadedCity = std::make_unique<CMVOrvanePlayer>();
    ASSERT_TRUE(Read(loadedCity.get(), &Loaded, bytes));
    ASSERT_EQ(1u, Loaded.ElementNum());
    const CMVOrvaneProductionBuilding* l = Loaded[0];
    EXPECT_EQ(3, l->WantedWorkers);
    EXPECT_EQ(2, l->AssignedWorkers);
    EXPECT_EQ(5, l->MaxWorkers);
    EXPECT_EQ(1, l->HasOutput);
    for (int32_t j = 0; j < 15; j++) {
        EXPECT_EQ(40 + j, l->ServiceValues[j]) << j;
    }
    EXPECT_EQ(6, l->ServiceBuildingsCount);
    ASSERT_EQ(2u, l->TradeDeals.DealSlots.ElementNum());
    EXPECT_EQ(31.0f, l->TradeDeals.DealSlots[0]->Target);
    EXPECT_EQ(-7.0f, l->TradeDeals.DealSlots[1]->Target);
}

// Saves older than the present decay rules bring their decaying houses back undamaged, to
// decay afresh from the period the load sets; a present save keeps the damage it had.
TEST_F(BuildingsSave, AnOlderSaveRestartsTheDecayOfItsHouses)
{
    const int32_t wooden = 2;                  // a house kind that decays, of the house's template
    // Compared as wide strings, by text, because two pointers would differ even for equal paths.
    ASSERT_EQ(List->TemplateAt(HOUSE)->FilePath, std::wstring(List->TemplateAt(wooden)->FilePath));
    auto city = std::make_unique<CMVOrvanePlayer>();
    CMVOrvaneProductionBuilding* house = Place(&Saved, wooden, qeFloat3(30.5f, 0, 30.5f), 0, 2);
    house->ActorId = 809;
    house->Ageing = 1;
    house->AgeMonths = 5;
    house->CollapseAfterMonths = 40;
    house->Collapsing = 1;
    house->CollapseMonths = 1;
    house->CollapseLength = 3;
    const float period = HouseLifetimeMonths;
    const std::string current = Write(city.get(), &Saved);
    const size_t cityValues = current.size() - (4 + 4 + 64 * 4 + 4 + 4 * 4 + 3 * 4);
    const size_t barracks = 16 + 4 + 64 + 24 + 4 + 4 + 4 + 51 * 4 + 7 * 4 + 4 + 4 + 9 + 1 + 8 + 12 + 20 + 8 + 4;
    // Version 128 had neither the barracks values (24 bytes) nor the winter look (1 byte).
    const std::string v128 = current.substr(0, barracks) + current.substr(barracks + 24, cityValues - barracks - 24 - 1) +
                             current.substr(cityValues);
    struct Case {
        int32_t Version;
        uint8_t Collapsing;
        int32_t AgeMonths, CollapseMonths, CollapseLength;
    };
    // The present version keeps the damage as saved. For version 128 the collapse is called off,
    // the age returns to 0 and both collapse values become -1.
    const Case cases[] = { { SaveFormatVersion, 1, 5, 1, 3 }, { 128, 0, 0, -1, -1 } };
    for (const Case& c : cases) {
        auto loadedCity = std::make_unique<CMVOrvanePlayer>();
        EXPECT_TRUE(WriteFileBytes(L"BuildgIn.bin", c.Version == SaveFormatVersion ? current : v128));
        QE_FileIO in;
        ASSERT_EQ(0, in.OpenFile(L"BuildgIn.bin", L"rb"));
        ASSERT_TRUE(LoadBuildingsFromSaveFileBin(loadedCity.get(), &Loaded, &in, c.Version)) << c.Version;
        in.CloseFile();
        ResetBuildingPointersAfterLoad(&Loaded);
        ASSERT_EQ(1u, Loaded.ElementNum()) << c.Version;
        const CMVOrvaneProductionBuilding* b = Loaded[0];
        EXPECT_EQ(1, b->Ageing) << c.Version;
        EXPECT_EQ(c.Collapsing, b->Collapsing) << c.Version;
        EXPECT_EQ(c.AgeMonths, b->AgeMonths) << c.Version;
        EXPECT_EQ(c.CollapseMonths, b->CollapseMonths) << c.Version;
        EXPECT_EQ(c.CollapseLength, b->CollapseLength) << c.Version;
        // The present save keeps its own 40 months. In the older one the limit is the period the
        // load has just set, rounded down.
        EXPECT_EQ(c.Version == SaveFormatVersion ? 40 : (int32_t)floorf(HouseLifetimeMonths), b->CollapseAfterMonths) << c.Version;
        EXPECT_EQ(0, b->RemovalFlag) << c.Version;
        Release(&Loaded);
    }
    // The loads changed the global period, so the earlier value returns.
    HouseLifetimeMonths = period;
}

// A house saved with more inmates than it holds keeps every one after the load and says
// so once for each inmate past its room; a villager gone before the save is not relinked.
TEST_F(BuildingsSave, AnOverFullHouseKeepsItsInmatesAndLogsThem)
{
    auto city = std::make_unique<CMVOrvanePlayer>();
    CMVOrvaneProductionBuilding* house = Place(&Saved, HOUSE, qeFloat3(30.5f, 0, 30.5f), 0, BUILDING_STATE_COMPLETE);
    house->ActorId = 810;
    for (uint32_t i = 0; i < 3; i++) {
        house->Inmates.Add(GameGlobal.Villagers.Humans[i]);
    }
    // A fourth inmate who is in the block but marked as removed before the load, so three of the
    // four must be linked again.
    CMVOrvaneHuman* gone = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    gone->ActorId = 7100;
    house->Inmates.Add(gone);
    const std::string bytes = Write(city.get(), &Saved);
    gone->RemovalFlag = 1;                     // died before its block was read
    auto loadedCity = std::make_unique<CMVOrvanePlayer>();
    ASSERT_TRUE(Read(loadedCity.get(), &Loaded, bytes));
    ASSERT_EQ(1u, Loaded.ElementNum());
    // The limit is lowered after the read and before the second step, which is the step that
    // compares it with the inmates.
    Loaded[0]->MaxInmates = 2;
    LogCapture log;
    ResetBuildingPointersAfterLoad(&Loaded);
    ASSERT_EQ(3u, Loaded[0]->Inmates.ElementNum());
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(GameGlobal.Villagers.Humans[i], Loaded[0]->Inmates[i]) << i;
    }
    // Room for 2 and three inmates linked: the first two fit and the third causes the one line.
    EXPECT_EQ(1, log.Count("House inmate:3 Max:2 HousingSI:")) << log.Text();
    EXPECT_EQ(1, log.Count(" E:37")) << log.Text();
}

// The two house flags after a load: a house whose inmates are all gone has its inmates and
// window counted again; one that still holds an inmate keeps the flags it was saved with.
TEST_F(BuildingsSave, AHouseLeftEmptyByTheLoadIsCountedAgain)
{
    // Both flags are saved as 0, so a 1 afterwards was set by the load. The case of the removed
    // inmate must come first: both passes use id 7200, and the first villager stays in the town's
    // list until TearDown. In the other order a living villager of that id would still be there.
    struct Case {
        const char* What;
        bool        InmateGone;
        uint8_t     Flags;                     // both house flags afterwards
    } cases[] = { { "every inmate gone", true, 1 }, { "an inmate left", false, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Released at the start of a pass, not its end, so the last pass is left to TearDown.
        Release(&Saved);
        Release(&Loaded);
        auto city = std::make_unique<CMVOrvanePlayer>();
        CMVOrvaneProductionBuilding* house = Place(&Saved, HOUSE, qeFloat3(30.5f, 0, 30.5f), 0, BUILDING_STATE_COMPLETE);
        house->ActorId = 811;
        house->InmatesChanged = 0;
        house->PanelDirty = 0;
        CMVOrvaneHuman* inmate = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
        inmate->ActorId = 7200;
        house->Inmates.Add(inmate);
        const std::string bytes = Write(city.get(), &Saved);
        // Set after the bytes are made, so the block names the inmate in both cases and the
        // difference arises on loading.
        inmate->RemovalFlag = c.InmateGone ? 1 : 0;
        auto loadedCity = std::make_unique<CMVOrvanePlayer>();
        ASSERT_TRUE(Read(loadedCity.get(), &Loaded, bytes));
        ASSERT_EQ(1u, Loaded.ElementNum());
        ResetBuildingPointersAfterLoad(&Loaded);
        EXPECT_EQ(c.InmateGone ? 0u : 1u, Loaded[0]->Inmates.ElementNum());
        EXPECT_EQ(c.Flags, Loaded[0]->InmatesChanged);
        EXPECT_EQ(c.Flags, Loaded[0]->PanelDirty);
    }
}

// A building that comes back without inmates shows its lights as what it is: a town
// building lit, a house dark, any other lit by its workers alone.
TEST_F(BuildingsSave, ABuildingLeftWithoutInmatesShowsItsLightsByItsKind)
{
    const int32_t WORKSHOP = 18;
    struct Case {
        int32_t Type;
        bool    Worker;
        bool    Lit;
    } cases[] = { { TOWNHOUSE, false, true }, { HOUSE, true, false }, { WORKSHOP, true, true }, { WORKSHOP, false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.Type << (c.Worker ? " with a worker" : " without workers"));
        Release(&Saved);
        Release(&Loaded);
        auto city = std::make_unique<CMVOrvanePlayer>();
        CMVOrvaneProductionBuilding* b = Place(&Saved, c.Type, qeFloat3(30.5f, 0, 30.5f), 0, BUILDING_STATE_COMPLETE);
        b->ActorId = 812;
        if (c.Worker) {
            b->Workers.Add(GameGlobal.Villagers.Humans[0]);
        }
        const std::string bytes = Write(city.get(), &Saved);
        auto loadedCity = std::make_unique<CMVOrvanePlayer>();
        ASSERT_TRUE(Read(loadedCity.get(), &Loaded, bytes));
        ASSERT_EQ(1u, Loaded.ElementNum());
        QE_Assembly light;
        // The light starts in the opposite of the expected state, so the check passes only if the
        // load really switched it.
        light.ShowAssembly(!c.Lit, 2);
        // The building's own lights are dropped from the list, so the local one is all that is
        // switched and observed.
        Loaded[0]->OccupiedAssemblies.ClearPointers();
        Loaded[0]->OccupiedAssemblies.Add(&light);
        ResetBuildingPointersAfterLoad(&Loaded);
        EXPECT_EQ(c.Worker ? 1u : 0u, Loaded[0]->Workers.ElementNum());
        EXPECT_EQ(c.Lit ? 1 : 0, light.IsShown());
        // The light is a local object and ends with this pass, so the building must let go of it
        // before it is released later.
        Loaded[0]->OccupiedAssemblies.ClearPointers();
    }
}

TEST_F(BuildingsSave, ADamagedBlockMakesNoBuildingAndKeepsTheCityValues)
{
    auto city = std::make_unique<CMVOrvanePlayer>();
    BuildTown(city.get());
    const std::string good = Write(city.get(), &Saved);
    // Copies the good block and overwrites one integer in the copy. At offset 16, just after the
    // tag, that is the number of buildings.
    auto withInt = [&good](size_t at, int32_t v) {
        std::string b = good;
        memcpy(&b[at], &v, 4);
        return b;
    };
    struct Case {
        const char* What;
        std::string Bytes;
    } cases[] = {
        { "no tag", good.substr(0, 12) },
        { "cut in the first record", good.substr(0, 200) },
        { "cut in the second record", good.substr(0, good.size() / 2) },
        { "cut in the city values", good.substr(0, good.size() - 30) },
        { "negative count", withInt(16, -2) },
        { "count beyond the bytes", withInt(16, 100000) },
    };
    for (const Case& c : cases) {
        auto target = std::make_unique<CMVOrvanePlayer>();
        // The target already has values and a building of its own, so a load that fails halfway
        // cannot go unnoticed by leaving zeros where there were zeros before.
        target->ProfessionCounts[5] = 77;
        target->LeftHomeThisMonth = 6;
        target->StorageCapacity = 640.0f;
        Place(&Loaded, HOUSE, qeFloat3(80.5f, 0, 80.5f), 0, 2)->ActorId = 42;
        // The state before the failed load, kept as bytes; writing the target again afterwards
        // must give the same ones.
        const std::string before = Write(target.get(), &Loaded);
        LogCapture log;
        EXPECT_FALSE(Read(target.get(), &Loaded, c.Bytes)) << c.What;
        EXPECT_TRUE(log.Contains("Error! LoadBuildingsFromSaveFileBin")) << c.What;
        // The building that was there stays, and none of the records read before the damage is
        // added to it, even when the cut lies in the second record or in the city values.
        EXPECT_EQ(1u, Loaded.ElementNum()) << c.What;
        // Checked on its own because a successful load works the capacity out anew from the
        // complete buildings.
        EXPECT_EQ(640.0f, target->StorageCapacity) << c.What;
        EXPECT_EQ(-1, FirstDifference(before, Write(target.get(), &Loaded))) << c.What;
        Release(&Loaded);
    }
}

}   // namespace
