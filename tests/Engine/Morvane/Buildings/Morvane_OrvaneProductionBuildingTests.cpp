// Placing a building: the template's values and build items, the model of the stage with
// its visibility, the footprint and its corners, the site's trees and stones, the variant
// counter of the template, and the town centre placed complete.
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Foliage.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Terrain.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_AnimationSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "QE_MaterialList.h"
#include "QE_BaseTable.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "SceneDrawTarget.h"
#include "TerrainFixtures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Production building test", true), 0);

const int32_t HOUSE = 1, TOWNHOUSE = 5;
const qeMatrix Identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
const qeMatrix QuarterTurn(0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1);   // x axis onto -z
int Removed = 0;

class ProductionBuilding : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        List = new ProductionBuildingTemplateList;
        List->LoadProductionBuildingTemplates();
        LoadModelForProductionBuildingTemplate(List->TemplateAt(HOUSE));
    }
    static void TearDownTestSuite()
    {
        List->ReleaseProductionBuildingTemplates();
        delete List;
        List = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        SavedList = BuildingTemplateList;
        BuildingTemplateList = List;
        SavedTrees = CityTrees.Trees;
        SavedStones = CityStones.Stones;
        CityTrees.Trees = &Trees;
        CityStones.Stones = &Stones;
        MarkedForClearingCount = 0;
        Removed = 0;
        NatureServicesTable.RemoveObject = [](QEActor*) { Removed++; };
        BuildingServicesTable = BuildingServices();
        BuildingServicesTable.DayLength = [] { return 10.0f; };
        for (ProductionBuildingTemplateList* l : { List }) {
            for (uint32_t i = 0; i < l->Templates.ElementNum(); i++) {
                l->Templates[i]->NextModelVariant = 0;
            }
        }
    }
    void TearDown() override
    {
        for (auto& b : Made) {
            b->TreesNeadToCutBeforeBuild.ClearPointers();
            b->StonesNeadToCutBeforeBuild.ClearPointers();
            b->BuildingItems.DeleteAllPointers();
        }
        Made.clear();
        BuildingTemplateList = SavedList;
        CityTrees.Trees = SavedTrees;
        CityStones.Stones = SavedStones;
        NatureServicesTable.RemoveObject = nullptr;
        BuildingServicesTable = BuildingServices();
        BuildingTickServicesTable = BuildingTickServices();
        Trees.DeleteAllPointers();
        Stones.DeleteAllPointers();
    }

    CMVOrvaneProductionBuilding* Place(int32_t type, const qeFloat3& at, int32_t stage, int32_t state, bool isNew = true,
                                       const qeMatrix& rotation = Identity, int32_t variant = -1)
    {
        Made.push_back(std::make_unique<CMVOrvaneProductionBuilding>());
        CMVOrvaneProductionBuilding* b = Made.back().get();
        CreateCityProductionBuilding(b, type, at, rotation, stage, isNew, qeFloat3(0, 0, 0), qeFloat3(0, 0, 0), variant, state);
        return b;
    }

    static ProductionBuildingTemplateList* List;
    ProductionBuildingTemplateList* SavedList = nullptr;
    CContainer<CMVOrvaneTree>*  SavedTrees = nullptr;
    CContainer<CMVOrvaneStone>* SavedStones = nullptr;
    CContainer<CMVOrvaneTree>   Trees{ 8, 8 };
    CContainer<CMVOrvaneStone>  Stones{ 8, 8 };
    std::vector<std::unique_ptr<CMVOrvaneProductionBuilding>> Made;
};
ProductionBuildingTemplateList* ProductionBuilding::List = nullptr;

TEST_F(ProductionBuilding, ANewHouseSiteTakesItsTemplateValuesAndItsBuildItems)
{
    CMVOrvaneProductionBuilding* b = Place(HOUSE, qeFloat3(10.5f, 2.0f, 20.5f), 0, 0);
    EXPECT_EQ(HOUSE, b->BuildingType);
    EXPECT_EQ(List->TemplateAt(HOUSE), b->Template);
    EXPECT_EQ(2, b->BuildingState);            // 0 becomes a new site (1), which its clearing turns to 2
    EXPECT_EQ(0, b->CurrentStage);
    EXPECT_EQ(1, b->IsHouse);
    EXPECT_EQ(0, b->Ageing);                   // kind 1 does not age
    EXPECT_EQ(5, b->MaxInmates);               // the template's "Housing:"
    EXPECT_EQ(3, b->FootprintX);
    EXPECT_EQ(3, b->FootprintZ);
    ASSERT_EQ(2u, b->BuildingItems.ElementNum());
    EXPECT_EQ(0, b->BuildingItems[0]->ResourceKind);   // Coin 20, Lumber 10, in file order
    EXPECT_EQ(20, b->BuildingItems[0]->Required);
    EXPECT_EQ(1, b->BuildingItems[1]->ResourceKind);
    EXPECT_EQ(10, b->BuildingItems[1]->Required);
    EXPECT_EQ(0, b->BuildingItems[1]->Delivered);
    EXPECT_EQ(nullptr, b->BuildingItems[1]->Carrier);
    ASSERT_EQ(1u, b->UnlockedProductionLines.ElementNum());
    EXPECT_EQ(0, *b->UnlockedProductionLines[0]);
    // A site at stage 0 has its model, hidden; the stage timer is a day's length times the
    // stage's "Duration:" (1 day).
    ASSERT_NE(nullptr, b->Assembly);
    EXPECT_FALSE(b->Assembly->IsShown());
    EXPECT_GT(b->Assembly->Meshes.ElementNum(), 0u);
    EXPECT_FLOAT_EQ(10.0f, b->StageTimer);
    ASSERT_EQ(1u, b->WorkPositions.ElementNum());   // the template's point (0, 0, 2), moved to the building
    EXPECT_FLOAT_EQ(10.5f, b->WorkPositions[0]->x);
    EXPECT_FLOAT_EQ(22.5f, b->WorkPositions[0]->z);
}

TEST_F(ProductionBuilding, TheSiteMarksTheTreesAndStonesInsideItsBorderIncluded)
{
    auto tree = [&](float x, float z) {
        CMVOrvaneTree* t = Trees.AddNew();
        t->Position = qeFloat3(x, 0, z);
        return t;
    };
    CMVOrvaneTree* border = tree(11.5f, 20.0f);   // 3 x 3 at (10, 20): x from 8.5 to 11.5
    CMVOrvaneTree* outside = tree(11.6f, 20.0f);
    CMVOrvaneStone* stone = Stones.AddNew();
    stone->Position = qeFloat3(9.0f, 0, 21.0f);
    CMVOrvaneProductionBuilding* b = Place(HOUSE, qeFloat3(10.0f, 0, 20.0f), 0, 0);
    ASSERT_EQ(1u, b->TreesNeadToCutBeforeBuild.ElementNum());
    EXPECT_EQ(border, b->TreesNeadToCutBeforeBuild[0]);
    EXPECT_EQ(1, border->Run.MarkedForCutting);
    EXPECT_EQ(b, border->Destination);
    EXPECT_EQ(0, outside->Run.MarkedForCutting);
    ASSERT_EQ(1u, b->StonesNeadToCutBeforeBuild.ElementNum());
    EXPECT_EQ(1, stone->Run.MarkedForQuarrying);
    EXPECT_EQ(1, stone->Run.MarkedByBuilding);
    EXPECT_EQ(b, stone->Destination);
    EXPECT_EQ(2, MarkedForClearingCount);      // the tree and the stone, each counted once
    EXPECT_EQ(2, b->BuildingState);
}

// A lair on the site leaves the world through its removal; its animal is left without it
// only by that removal, and a lair just outside stays. A wild animal on the site goes too.
TEST_F(ProductionBuilding, TheSiteRemovesTheLairsAndWildAnimalsInsideIt)
{
    CContainer<CMVOrvaneLair> lairs(4, 4);
    CContainer<CMVOrvaneLair>* saved = NatureLists.Lairs;
    NatureLists.Lairs = &lairs;
    CMVOrvaneLair* inside = lairs.AddNew();
    inside->Position = qeFloat3(9.0f, 0, 19.0f);
    CMVOrvaneLair* outside = lairs.AddNew();
    outside->Position = qeFloat3(12.0f, 0, 20.0f);
    Place(HOUSE, qeFloat3(10.0f, 0, 20.0f), 0, 0);   // 3 x 3: x from 8.5 to 11.5
    EXPECT_EQ(1, Removed);
    NatureLists.Lairs = saved;

    CWildAnimalList animals;
    CWildAnimalList* savedAnimals = WildAnimalRegistry;
    WildAnimalRegistry = &animals;
    animals.AddNew()->Position = qeFloat3(30.0f, 0, 40.5f);   // on the next site's border
    animals.AddNew()->Position = qeFloat3(31.6f, 0, 40.0f);
    Removed = 0;
    Place(HOUSE, qeFloat3(30.0f, 0, 39.0f), 0, 0);
    EXPECT_EQ(1, Removed);
    WildAnimalRegistry = savedAnimals;
}

// The foliage under the footprint goes with the site, its border included; the chunk's
// instance next to it stays.
TEST_F(ProductionBuilding, PlacingABuildingClearsTheFoliageUnderItsFootprint)
{
    BuildChunkGrid(GetTerrain());
    qeFoliage* foliage = GetFoliage();
    foliage->ResetFoliage();
    foliage->AddLevelSort(L"Grass");
    foliage->CreateFoliageChunks();
    const qeFloat3 points[] = { qeFloat3(11.5f, 0, 20.0f), qeFloat3(9.0f, 0, 21.0f), qeFloat3(11.6f, 0, 20.0f) };
    FoliageChunk* holder = nullptr;
    for (uint32_t c = 0; c < foliage->Chunks.ElementNum(); c++) {
        const TerrainChunk* t = foliage->Chunks[c]->Terrain;
        if (t && 10.0f >= t->X0 && 10.0f <= t->X1 && 20.0f >= t->Z0 && 20.0f <= t->Z1) {
            holder = foliage->Chunks[c];
        }
    }
    ASSERT_NE(nullptr, holder);
    FoliageSortSet* set = holder->Sets[0];
    set->Positions.SetSize(3);
    for (int32_t i = 0; i < 3; i++) {
        set->Positions[i] = points[i];
    }
    foliage->Total = 3;
    foliage->BuildFoliageInstances();
    ASSERT_EQ(3u, set->Transforms.ElementNum());

    Place(HOUSE, qeFloat3(10.0f, 0, 20.0f), 0, 0);   // 3 x 3: x from 8.5 to 11.5
    ASSERT_EQ(1, set->Positions.Size);
    EXPECT_EQ(11.6f, set->Positions[0].x);
    EXPECT_EQ(1u, set->Transforms.ElementNum());
    EXPECT_EQ(1, foliage->Total);
    foliage->ResetFoliage();
}

// The site's forest plants leave the world, border included, except the one a villager is
// gathering right now; the one a villager only walks to goes and he is sent idle. The empty
// spots inside go with them.
TEST_F(ProductionBuilding, ASiteTakesItsForestPlantsAndTheirSpots)
{
    CContainer<CMVOrvaneForestPlant> plants{ 8, 8 };
    CContainer<ForestPlantSpot> spots{ 8, 8 };
    CContainer<CMVOrvaneHuman> villagers{ 4, 4 };
    CContainer<CMVOrvaneForestPlant>* savedPlants = CityForestPlants.Plants;
    CContainer<ForestPlantSpot>* savedSpots = CityForestPlants.Spots;
    CContainer<CMVOrvaneHuman>* savedVillagers = CityTrees.Villagers;
    CityForestPlants.Plants = &plants;
    CityForestPlants.Spots = &spots;
    CityTrees.Villagers = &villagers;
    static std::vector<QEActor*> gone;
    gone.clear();
    NatureServicesTable.RemoveObject = [](QEActor* o) { gone.push_back(o); };
    auto plant = [&](float x, float z) {
        CMVOrvaneForestPlant* p = plants.AddNew();
        p->Position = qeFloat3(x, 0, z);
        return p;
    };
    CMVOrvaneForestPlant* border = plant(11.5f, 20.0f);   // 3 x 3 at (10, 20): x from 8.5 to 11.5
    CMVOrvaneForestPlant* outside = plant(11.6f, 20.0f);
    CMVOrvaneForestPlant* gathered = plant(9.0f, 19.0f);
    CMVOrvaneForestPlant* walkedTo = plant(10.0f, 21.0f);
    CMVOrvaneHuman* gatherer = villagers.AddNew();
    gatherer->AIState = EHMN_AIS_Gathering;
    gatherer->AIActionObject = gathered;
    CMVOrvaneHuman* walker = villagers.AddNew();
    walker->AIState = EHMN_AIS_GoToWork;
    walker->AINextState = EHMN_AIS_Gathering;
    walker->AIActionObject = walkedTo;
    walkedTo->ReservedBy = walker;
    spots.AddNew()->Position = qeFloat3(8.5f, 0, 18.5f);
    spots.AddNew()->Position = qeFloat3(20.0f, 0, 20.0f);
    spots.AddNew()->Position = qeFloat3(10.0f, 0, 20.0f);

    Place(HOUSE, qeFloat3(10.0f, 0, 20.0f), 0, 0);
    EXPECT_EQ((std::vector<QEActor*>{ border, walkedTo }), gone);
    EXPECT_EQ(nullptr, walker->AIActionObject);
    EXPECT_EQ(nullptr, walkedTo->ReservedBy);
    EXPECT_EQ(gathered, gatherer->AIActionObject) << "he finishes the plant he is gathering";
    (void)outside;
    ASSERT_EQ(1u, spots.ElementNum());
    EXPECT_EQ(20.0f, spots[0]->Position.x);

    CityForestPlants.Plants = savedPlants;
    CityForestPlants.Spots = savedSpots;
    CityTrees.Villagers = savedVillagers;
}

// The town centre (kinds 5 to 9) is placed complete, shown with its last stage's model,
// and takes the trees and stones of its site out of the world at once.
TEST_F(ProductionBuilding, TheTownCentreIsPlacedCompleteAndClearsItsSiteAtOnce)
{
    CMVOrvaneTree* t = Trees.AddNew();
    t->Position = qeFloat3(31.0f, 0, 41.0f);
    CMVOrvaneProductionBuilding* b = Place(TOWNHOUSE, qeFloat3(30.5f, 1.0f, 40.5f), 3, 7);
    EXPECT_EQ(8, b->BuildingState);
    EXPECT_EQ(3, b->CurrentStage);
    EXPECT_EQ(-1, b->CatalogueRow);
    EXPECT_EQ(-1, b->CatalogueCategory);
    EXPECT_EQ(1, Removed);
    EXPECT_EQ(0u, b->TreesNeadToCutBeforeBuild.ElementNum());
    EXPECT_EQ(0, t->Run.MarkedForCutting);
    ASSERT_NE(nullptr, b->Assembly);
    EXPECT_TRUE(b->Assembly->IsShown());
    EXPECT_STREQ(List->TemplateAt(TOWNHOUSE)->BuildingStages[0]->Stages[2]->Models[0]->KeyName, b->Assembly->KeyName);
    EXPECT_FLOAT_EQ(30.0f, b->Radius);         // column 4 of the kind
    EXPECT_EQ(5, b->FootprintX);
    EXPECT_EQ(0, b->IsHouse);
    EXPECT_EQ(2u, b->WorkPositions.ElementNum());
}

// Corners of the footprint: shrunk by a tile on every side only when both sizes are 4 or
// more; a quarter turn swaps the columns of the kind.
TEST_F(ProductionBuilding, FootprintCornersAndQuarterTurns)
{
    const wChar* wide[] = { L"-", L"TestWideShed", L"-", L"-", L"0", L"3", L"5", L"-", L"0", L"-", L"0", L"0", L"0", L"-",
                            L"0", L"0", L"0", L"1" };
    const int32_t row = AddBaseRow(BUILDING_KIND_TABLE, wide, 18);
    ASSERT_GE(row, 0);
    struct Case {
        int32_t  Type;
        qeMatrix Rotation;
        int32_t  Width, Depth;
        qeFloat3 Min, Max;
    };
    const Case cases[] = {
        { HOUSE, Identity, 3, 3, qeFloat3(9.5f, 0, 19.5f), qeFloat3(11.5f, 0, 21.5f) },
        { TOWNHOUSE, Identity, 5, 5, qeFloat3(9.5f, 0, 19.5f), qeFloat3(11.5f, 0, 21.5f) },
        { row, Identity, 3, 5, qeFloat3(9.5f, 0, 18.5f), qeFloat3(11.5f, 0, 22.5f) },
        { row, QuarterTurn, 5, 3, qeFloat3(8.5f, 0, 19.5f), qeFloat3(12.5f, 0, 21.5f) },
    };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* b = Place(c.Type, qeFloat3(10.5f, 0, 20.5f), 0, 0, true, c.Rotation);
        EXPECT_EQ(c.Width, b->FootprintX) << c.Type;
        EXPECT_EQ(c.Depth, b->FootprintZ) << c.Type;
        EXPECT_FLOAT_EQ(c.Min.x, b->FootprintMin.x) << c.Type;
        EXPECT_FLOAT_EQ(c.Min.z, b->FootprintMin.z) << c.Type;
        EXPECT_FLOAT_EQ(c.Max.x, b->FootprintMax.x) << c.Type;
        EXPECT_FLOAT_EQ(c.Max.z, b->FootprintMax.z) << c.Type;
    }
    // The added kind has no template: no model and no build items, the other steps run.
    EXPECT_EQ(nullptr, Made.back()->Template);
    EXPECT_EQ(nullptr, Made.back()->Assembly);
    EXPECT_EQ(0u, Made.back()->BuildingItems.ElementNum());
    CContainer<BaseRow>& rows = GetBaseTable(BUILDING_KIND_TABLE)->Rows;   // the added row is last
    rows.DeletePointer((int32_t)rows.ElementNum() - 1);
    EXPECT_EQ(row, GetBaseRowCount(BUILDING_KIND_TABLE));
}

// Each creation, restored ones too, takes the template's next variant and moves the
// counter on, back to 0 after the first stage's last model; a variant beyond the models
// is reported and replaced by 0.
TEST_F(ProductionBuilding, TheVariantCounterAdvancesAndWraps)
{
    ASSERT_TRUE(WriteUtf16File(L"Variants.bld", L"T BuildingStage: { BuildStage: { Model: Data\\Models\\Buildings\\HouseStage0.asb "
                                                L"Model: Data\\Models\\Buildings\\HouseStage1.asb } }"));
    CProductionBuildingTemplate* t = List->TemplateAt(HOUSE);
    auto two = std::make_unique<CProductionBuildingTemplate>();
    CreateCityProductionBuildingTemplate(two.get(), L"Variants.bld", HOUSE);
    LoadModelForProductionBuildingTemplate(two.get());
    List->Templates.Items[HOUSE] = two.get();
    EXPECT_EQ(0, Place(HOUSE, qeFloat3(5, 0, 5), 0, 0)->Variant);
    EXPECT_EQ(1, two->NextModelVariant);
    EXPECT_EQ(1, Place(HOUSE, qeFloat3(5, 0, 9), 0, 0, false)->Variant);
    EXPECT_EQ(0, two->NextModelVariant);
    LogCapture log;
    EXPECT_EQ(0, Place(HOUSE, qeFloat3(5, 0, 13), 0, 0, true, Identity, 5)->Variant);
    EXPECT_TRUE(log.Contains("Error! CreateCityProductionBuilding Master assembly not loaded <House>"));
    List->Templates.Items[HOUSE] = t;
}

// A building's flag shows the town's banner: the model's mesh of the main-flag sort takes
// the three textures of the town's row of the banner table in its material's first three
// layers; its other meshes keep theirs, and a town without a banner leaves the flag as it is.
TEST_F(ProductionBuilding, TheFlagOfABuildingShowsTheTownsBanner)
{
    ASSERT_TRUE(WriteUtf16File(L"Flagged.bld", L"T BuildingStage: { BuildStage: { Model: Data\\Models\\Buildings\\TownhouseStage2.asb } }"));
    CProductionBuildingTemplate* t = List->TemplateAt(HOUSE);
    auto flagged = std::make_unique<CProductionBuildingTemplate>();
    CreateCityProductionBuildingTemplate(flagged.get(), L"Flagged.bld", HOUSE);
    LoadModelForProductionBuildingTemplate(flagged.get());
    // The game's template models are read when the game starts, long before a building is made.
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
    List->Templates.Items[HOUSE] = flagged.get();
    static int32_t banner = -1;
    BuildingTickServicesTable.TownBanner = [] { return banner; };
    const auto layers = [](const QE_Assembly* a, int32_t sort) {
        std::vector<int32_t> ids;
        for (uint32_t e = 0; a && e < a->Meshes.ElementNum(); e++) {
            if (a->Meshes[e]->SortCategory != sort) {
                continue;
            }
            const QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)a->Meshes[e]->MeshId));
            for (uint32_t m = 0; mesh && m < mesh->MeshMaterials.ElementNum(); m++) {
                const CMaterial* material = GetMaterial(*mesh->MeshMaterials[m]);
                for (uint32_t k = 0; material && k < material->Textures.ElementNum(); k++) {
                    ids.push_back(material->Textures[k]->TextureId);
                }
            }
        }
        return ids;
    };
    struct Case {
        int32_t Banner;
        const wChar* Texture;                  // the flag's three layers afterwards
    } const cases[] = {
        { 2, L"Data\\Textures\\GUI\\Banners\\Banner_2.dds" },
        { 1, L"Data\\Textures\\GUI\\Banners\\Banner_1.dds" },
        { -1, L"Data\\Textures\\GUI\\Banners\\Banner_1.dds" },   // no banner: the flag keeps its own
    };
    std::vector<int32_t> walls;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Banner);
        banner = c.Banner;
        const CMVOrvaneProductionBuilding* b = Place(HOUSE, qeFloat3(5, 0, 5), 0, 7);
        ASSERT_NE(nullptr, b->Assembly);
        const std::vector<int32_t> flag = layers(b->Assembly, ASC_MAIN_FLAG);
        ASSERT_EQ(3u, flag.size()) << "the model has one flag with three layers";
        const int32_t expected = FindTextureByPath(c.Texture);
        ASSERT_LE(0, expected);
        for (int32_t id : flag) {
            EXPECT_EQ(expected, id);
        }
        const std::vector<int32_t> rest = layers(b->Assembly, ASC_DEFAULT);
        ASSERT_FALSE(rest.empty());
        if (walls.empty()) {
            walls = rest;
        }
        EXPECT_EQ(walls, rest) << "the building's other meshes keep their textures";
    }
    BuildingTickServicesTable.TownBanner = nullptr;
    List->Templates.Items[HOUSE] = t;
}

TEST_F(ProductionBuilding, ARestoredBuildingGetsNoBuildItemsAndKeepsItsState)
{
    CMVOrvaneProductionBuilding* b = Place(HOUSE, qeFloat3(10.5f, 0, 20.5f), 1, 8, false);
    EXPECT_EQ(8, b->BuildingState);
    EXPECT_EQ(0u, b->BuildingItems.ElementNum());
    EXPECT_EQ(0u, b->UnlockedProductionLines.ElementNum());
    ASSERT_NE(nullptr, b->Assembly);
    EXPECT_TRUE(b->Assembly->IsShown());       // stage 1 is shown
    EXPECT_FLOAT_EQ(20.0f, b->StageTimer);     // stage 1 lasts 2 days
}

// The model's refresh runs the animation step as every world object's update does: an
// animated instance of the building's model advances by the frame's animation time.
TEST_F(ProductionBuilding, TheModelsRefreshAdvancesItsAnimatedInstances)
{
    auto building = std::make_unique<CMVOrvaneProductionBuilding>();
    building->Assembly = new QE_Assembly();
    ASSERT_EQ(0, QE_Assembly::LoadModelEntity(building->Assembly, L"Data\\Models\\Banner\\Flagpole.asb", false, 0));
    ASSERT_GE(building->Assembly->Meshes.ElementNum(), 1u);
    MeshInstance* instance = GetMeshInstance((uint32_t)building->Assembly->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, instance);
    ASSERT_NE(nullptr, instance->Animation);
    ASSERT_EQ(1, instance->Animation->Active);
    const float step = QEngine->AnimationDelta;
    QEngine->AnimationDelta = 0.125f;
    const float clocks[] = { 0.125f, 0.25f, 0.375f };
    const float start = instance->Animation->Runtime.GetClock();
    for (float clock : clocks) {
        building->UpdateBuildingAssembly();
        EXPECT_NEAR(start + clock, instance->Animation->Runtime.GetClock(), 1e-4f);
    }
    EXPECT_EQ(3, building->AssemblyRefreshCount);
    QEngine->AnimationDelta = step;
}

// A site joins the sound point group its template names: one point per spot, none for a
// second building within a tile, and the point leaves nothing behind in other groups.
TEST_F(ProductionBuilding, ANewBuildingJoinsItsTemplatesSoundPointGroupOncePerSpot)
{
    static CMVSoundEmitter group;
    group.Spheres.DeleteAllPointers();
    BuildingServicesTable.SoundPointGroup = [](const wChar* name) {
        return wcscmp(name, L"HouseSounds") == 0 ? &group : nullptr;
    };
    CProductionBuildingTemplate* t = List->TemplateAt(HOUSE);
    wChar saved[32];
    wcscpy(saved, t->EmitterKn);
    wcscpy(t->EmitterKn, L"HouseSounds");
    CMVOrvaneProductionBuilding* first = Place(HOUSE, qeFloat3(10.5f, 0, 20.5f), 0, 0);
    CMVOrvaneProductionBuilding* close = Place(HOUSE, qeFloat3(10.9f, 0, 20.9f), 0, 0);
    CMVOrvaneProductionBuilding* distant = Place(HOUSE, qeFloat3(30.5f, 0, 20.5f), 0, 0);
    wcscpy(t->EmitterKn, L"NoSuchGroup");
    CMVOrvaneProductionBuilding* elsewhere = Place(HOUSE, qeFloat3(50.5f, 0, 20.5f), 0, 0);
    wcscpy(t->EmitterKn, saved);
    ASSERT_EQ(2u, group.Spheres.ElementNum());
    EXPECT_EQ(group.Spheres[0], first->SoundPoint);
    EXPECT_EQ(&group, first->SoundGroup);
    EXPECT_FLOAT_EQ(10.5f, group.Spheres[0]->Centre.x);
    EXPECT_EQ(0, group.Spheres[0]->Enabled) << "silent until it works";
    EXPECT_EQ(nullptr, close->SoundPoint) << "the group already sounds within a tile";
    EXPECT_EQ(group.Spheres[1], distant->SoundPoint);
    EXPECT_EQ(nullptr, elsewhere->SoundPoint);
    group.Spheres.DeleteAllPointers();
}

// The towns' halls set the bell's place; the four larger ones are achievements once, and
// none in the creative mode.
TEST_F(ProductionBuilding, TheHallsSetTheBellAndUnlockTheirAchievements)
{
    static std::vector<int32_t> unlocked;
    static int32_t mode = 0;
    static float bell[2] = {};
    unlocked.clear();
    BuildingTickServicesTable.GameMode = [] { return mode; };
    BuildingTickServicesTable.AchievementUnlocked = [](int32_t id) {
        for (int32_t u : unlocked) {
            if (u == id) {
                return true;
            }
        }
        return false;
    };
    BuildingTickServicesTable.UnlockAchievement = [](int32_t id) { unlocked.push_back(id); };
    BuildingServicesTable.SetBellPosition = [](const qeFloat3& position) {
        bell[0] = position.x;
        bell[1] = position.z;
    };
    struct Case {
        int32_t Type, Mode;
        std::vector<int32_t> Unlocked;         // after the placement
    };
    const Case cases[] = {
        { 5, 0, {} },                          // the first hall: no achievement
        { 6, 0, { 19 } },
        { 6, 0, { 19 } },                      // once
        { 9, 2, { 19 } },                      // not in the creative mode
        { 9, 1, { 19, 22 } },
    };
    float x = 100.5f;
    for (const Case& c : cases) {
        mode = c.Mode;
        Place(c.Type, qeFloat3(x, 0, 40.5f), 3, 0);
        EXPECT_EQ(c.Unlocked, unlocked) << "type " << c.Type << ", mode " << c.Mode;
        EXPECT_FLOAT_EQ(x, bell[0]);
        EXPECT_FLOAT_EQ(40.5f, bell[1]);
        x += 20.0f;
    }
}

// A building with social issues moves the sentiments of the inmates of the houses within
// its radius, each clamped to 0..100; an issue of type 10 moves all ten.
TEST_F(ProductionBuilding, ABuildingWithSocialIssuesMovesTheSentimentsOfNearbyInmates)
{
    const int32_t LODGE = 13;                  // radius 25
    CProductionBuildingTemplate* t = List->TemplateAt(LODGE);
    ASSERT_NE(nullptr, t);
    const uint32_t before = t->SocialIssues.ElementNum();
    TemplateSocialIssue* religion = t->SocialIssues.AddNew();
    religion->Type = 4;
    religion->OnBuild = 30.0f;
    TemplateSocialIssue* all = t->SocialIssues.AddNew();
    all->Type = 10;
    all->OnBuild = -5.0f;
    CContainer<CMVOrvaneProductionBuilding> city(4, 4);
    CMVOrvaneProductionBuilding* nearHouse = city.AddNew();
    CMVOrvaneProductionBuilding* farHouse = city.AddNew();
    CMVOrvaneProductionBuilding* workshop = city.AddNew();
    nearHouse->IsHouse = farHouse->IsHouse = 1;
    nearHouse->Position = qeFloat3(10.5f + 25.0f, 0, 20.5f);   // on the radius
    farHouse->Position = qeFloat3(10.5f + 25.5f, 0, 20.5f);
    workshop->Position = qeFloat3(12.5f, 0, 20.5f);
    CMVOrvaneHuman a, b, c, d;
    for (CMVOrvaneHuman* v : { &a, &b, &c, &d }) {
        for (float& value : v->SatisfactionIndex) {
            value = 80.0f;
        }
    }
    a.SatisfactionIndex[0] = 3.0f;
    nearHouse->Inmates.Add(&a);
    nearHouse->Inmates.Add(&b);
    farHouse->Inmates.Add(&c);
    workshop->Inmates.Add(&d);                 // not a house
    BuildingTickServicesTable.Buildings = &city;
    CMVOrvaneProductionBuilding* lodge = Place(LODGE, qeFloat3(10.5f, 0, 20.5f), 0, 0);
    EXPECT_FLOAT_EQ(25.0f, lodge->Radius);
    EXPECT_FLOAT_EQ(95.0f, a.SatisfactionIndex[4]) << "80 + 30 clamped to 100, then - 5";
    EXPECT_FLOAT_EQ(0.0f, a.SatisfactionIndex[0]) << "3 - 5, clamped";
    EXPECT_FLOAT_EQ(75.0f, b.SatisfactionIndex[9]);
    EXPECT_FLOAT_EQ(80.0f, c.SatisfactionIndex[4]) << "beyond the radius";
    EXPECT_FLOAT_EQ(80.0f, d.SatisfactionIndex[4]);
    for (CMVOrvaneProductionBuilding* h : { nearHouse, farHouse, workshop }) {
        h->Inmates.ClearPointers();
    }
    while (t->SocialIssues.ElementNum() > before) {
        t->SocialIssues.DeleteElementOrder(t->SocialIssues.ElementNum() - 1);
    }
}

// The market's radius grows by the city's "MARKET_RADIUS" bonus, rounded up to the
// thousandth; no other kind takes it.
TEST_F(ProductionBuilding, TheMarketReachesFurtherWithItsBonus)
{
    static float bonus = 0.0f;
    BuildingTickServicesTable.GlobalBonus = [](const wChar* name) {
        return wcscmp(name, L"MARKET_RADIUS") == 0 ? bonus : 0.0f;
    };
    const float column = QueryFieldFloat(BUILDING_KIND_TABLE, 26, 4);   // 1.0 when the table has no row 26
    struct Case {
        float Bonus, Factor;
    };
    const Case cases[] = { { 0.0f, 1.0f }, { 0.25f, 1.25f }, { 0.2501f, 1.251f } };
    for (const Case& c : cases) {
        bonus = c.Bonus;
        EXPECT_NEAR(c.Factor * column, Place(26, qeFloat3(60.5f, 0, 60.5f), 0, 0)->Radius, 0.0001f) << c.Bonus;
    }
    bonus = 0.5f;
    EXPECT_FLOAT_EQ(25.0f, Place(13, qeFloat3(80.5f, 0, 60.5f), 0, 0)->Radius) << "a lodge keeps its radius";
}

TEST_F(ProductionBuilding, ASchoolStartsWithItsSeats)
{
    struct Case {
        int32_t Type, Seats;
    };
    // A school's ten seats; other kinds hold none.
    const Case cases[] = { { 33, 10 }, { 13, 0 }, { 26, 0 } };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* b = Place(c.Type, qeFloat3(60.5f, 0, 60.5f), 0, 0);
        EXPECT_EQ(c.Seats, b->EffectBase) << c.Type;
        EXPECT_EQ(10, b->SeatsPerWorker) << c.Type;
    }
}

// A building of more than two tiles each way is painted on the minimap, through the entry
// the game fills; a narrower one is not, and with the entry empty nothing is painted.
TEST_F(ProductionBuilding, BuildingsOfMoreThanTwoTilesEachWayPaintTheMinimap)
{
    const wChar* small[] = { L"-", L"TestSmallShed", L"-", L"-", L"0", L"2", L"2", L"-", L"0", L"-", L"0", L"0", L"0",
                             L"-", L"0", L"0", L"0", L"1" };
    const wChar* narrow[] = { L"-", L"TestNarrowShed", L"-", L"-", L"0", L"2", L"5", L"-", L"0", L"-", L"0", L"0", L"0",
                              L"-", L"0", L"0", L"0", L"1" };
    const int32_t smallRow = AddBaseRow(BUILDING_KIND_TABLE, small, 18);
    const int32_t narrowRow = AddBaseRow(BUILDING_KIND_TABLE, narrow, 18);
    ASSERT_GE(smallRow, 0);
    ASSERT_GE(narrowRow, 0);
    static std::vector<const CMVOrvaneProductionBuilding*> painted;
    BuildingServicesTable.PaintMinimap = [](CMVOrvaneProductionBuilding* b) { painted.push_back(b); };
    struct Case {
        int32_t Type;
        bool    Painted;
    };
    const Case cases[] = { { HOUSE, true }, { TOWNHOUSE, true }, { smallRow, false }, { narrowRow, false } };
    float x = 400.5f;
    for (const Case& c : cases) {
        painted.clear();
        CMVOrvaneProductionBuilding* b = Place(c.Type, qeFloat3(x, 0, 80.5f), 0, 0);
        x += 10.0f;
        EXPECT_EQ(c.Painted ? std::vector<const CMVOrvaneProductionBuilding*>{ b }
                            : std::vector<const CMVOrvaneProductionBuilding*>{},
                  painted)
            << c.Type;
    }
    BuildingServicesTable.PaintMinimap = nullptr;
    painted.clear();
    Place(HOUSE, qeFloat3(x, 0, 80.5f), 0, 0);
    EXPECT_TRUE(painted.empty()) << "an empty entry paints nothing";
}

// Placing buildings reports the tutorial's objectives; the houses count down first.
TEST_F(ProductionBuilding, PlacedBuildingsReportTheTutorialsObjectives)
{
    static std::vector<int32_t> reported;
    reported.clear();
    BuildingServicesTable.ReportTutorialObjective = [](int32_t objective) { reported.push_back(objective); };
    TutorialHousesToBuild = 2;
    float x = 200.5f;
    for (int32_t type : { 1, 13, 2, 11, 0, 16 }) {
        Place(type, qeFloat3(x, 0, 80.5f), 0, 0);
        x += 10.0f;
    }
    EXPECT_EQ((std::vector<int32_t>{ 9, 6, 11, 14 }), reported) << "the second house is the last to build";
    EXPECT_EQ(0, TutorialHousesToBuild);
    TutorialHousesToBuild = 0;
}

// The shipped kinds report the tutorial's objectives of their own kinds only: the stone wall
// and the woodshed, the workshop and the market are none of the kinds the tutorial counts.
TEST_F(ProductionBuilding, TheShippedKindsReportOnlyTheirOwnTutorialObjectives)
{
    static std::vector<int32_t> reported;
    BuildingServicesTable.ReportTutorialObjective = [](int32_t objective) { reported.push_back(objective); };
    TutorialHousesToBuild = 0;
    struct Case {
        const wChar* Key;
        std::vector<int32_t> Objectives;
    };
    const Case cases[] = { { L"Storehouse", { 11 } }, { L"GatherersHut", { 9 } }, { L"HuntersLodge", { 14 } },
                           { L"WallStone", {} },      { L"Woodshed", {} },        { L"Workshop", {} },
                           { L"Market", {} } };
    float x = 300.5f;
    for (const Case& c : cases) {
        reported.clear();
        const int32_t type = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, c.Key);
        ASSERT_GE(type, 0) << "a shipped kind";
        Place(type, qeFloat3(x, 0, 80.5f), 0, 0);
        x += 10.0f;
        EXPECT_EQ(c.Objectives, reported) << "kind " << type;
    }
    BuildingServicesTable.ReportTutorialObjective = nullptr;
}

} // namespace
