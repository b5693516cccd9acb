// Trees: the data tree's templates, lumber and scale by age, spacing, marking, the
// queries of villagers and buildings, monthly growth, the fall timeline with replanting,
// the map's "TreesData.trd" and the save block "Tree" in its versions.
#include "Morvane_Trees.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_ParticleEmiter.h"
#include "QE_StaticMeshList.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The comma expression registers the test device environment while statics are initialised, before
// the tests run. The stored value is just 0; the call is what matters, so the variable must stay
// although nothing reads it.
const auto Environment = (AddTestDeviceEnvironment(L"Trees test", true), 0);

// The service hooks are lambdas without captures, so the frame time, the month flag and the
// counters they use have to live outside the fixture. SetUp puts each of them back before a test.
float StepTime = 0.0f;
bool  MonthFlag = false;
int   Removed = 0;
int   Felled = 0;
std::vector<int32_t> Delivered;

// The templates are built once for the suite, while the trees, the curves and the list are new for
// each test. List only borrows the other three, so a test that changes a template's model has to
// undo that itself.
class Trees : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The base tables belong to the process, not to this suite, so they are loaded only when
        // none are there yet. They have to be in place before the template list is built, which
        // has one template for each row of the tree sort table.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        Templates = new CContainer<TreeTemplate>(8, 8);
        // The capture covers just the building of the templates. Its text is copied into a static
        // because the capture ends with this function, while the first test looks through it for
        // errors.
        LogCapture log;
        CreateTreeTemplateList(Templates);
        TemplateLog = log.Text();
    }
    static void TearDownTestSuite()
    {
        // The templates' contents go first, while the container that lists them still exists. The
        // pointer is then cleared so that nothing keeps an address of the deleted container.
        ReleaseTreeTemplateList(Templates);
        delete Templates;
        Templates = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, but TearDown still runs.
        ASSERT_TRUE(HasTestDevice());
        BuildChunkGrid(GetTerrain());
        // The pointers must be set before the curves are loaded: LoadTreeFallCurves receives only
        // the list and finds the curve array through it.
        List.Trees = &Owned;
        List.Templates = Templates;
        List.FallCurves = Curves;
        LoadTreeFallCurves(&List);
        // The count of marked trees is a global shared by the tests. Without this reset a tree
        // left marked by one test would shift the counts another one expects.
        MarkedForClearingCount = 0;
        StepTime = 0.0f;
        MonthFlag = false;
        Removed = Felled = 0;
        Delivered.clear();
        // A default table first, then the hooks these tests need. This also drops hooks that
        // single tests install, such as TreeGrowth or PlacedBuilding, and TearDown does the same
        // again.
        NatureServicesTable = NatureServices();
        NatureServicesTable.FrameTime = [] { return StepTime; };
        NatureServicesTable.MonthStarted = [] { return MonthFlag; };
        // The hook only counts. A tree the world is told to remove therefore stays in Owned, and a
        // test that wants it gone calls ReleaseCityTree and FindAndDeletePointer itself.
        NatureServicesTable.RemoveObject = [](QEActor*) { Removed++; };
        NatureServicesTable.IncrementFelledStat = [] { Felled++; };
        // The lumber is copied out at the moment of delivery, so the check does not depend on what
        // happens to the tree afterwards.
        NatureServicesTable.DeliverLumber = [](CMVOrvaneTree* t) { Delivered.push_back(t->Run.Lumber); };
        MakeFolders(L"Trees");
    }
    void TearDown() override
    {
        // The trees are released while the terrain chunks still exist, because each planted tree
        // is entered in the tree lists of its chunk. The chunks go last.
        ReleaseCityTrees(&List);
        NatureServicesTable = NatureServices();
        GetTerrain()->ReleaseChunks();
    }

    TerrainChunk* ChunkOf(const qeFloat3& p)
    {
        return GetTerrain()->GetTerrainChunk(GetTerrain()->GetChunkAtPosition(p), 0);
    }
    // Spacing is not checked unless a test asks for it, so trees may stand closer than their radii
    // allow. With the check on, a refused spot gives null. The default age of 30 lies in the band
    // from 24 to 36 months, the default lifespan is 240.
    CMVOrvaneTree* Plant(int32_t sort, const qeFloat3& p, int32_t age = 30, bool check = false, int32_t maxAge = 240)
    {
        return CreateCityTree(&List, sort, p, qeFloat3(0, 0, 0), age, ChunkOf(p), check, false, maxAge);
    }
    // Saves the list and hands back the raw bytes. The file is closed before it is read again, so
    // that everything written has reached it. OpenFile reports success as 0.
    std::string SaveBlock()
    {
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(L"Trees\\Block.bin", L"wb"));
        EXPECT_TRUE(SaveTreesToSaveFileBin(&List, &file));
        file.CloseFile();
        return ReadFileBytes(L"Trees\\Block.bin");
    }
    // The loader's result is returned instead of being checked here, because the damage test
    // expects a refusal. The version tells the loader which layout the bytes have.
    bool LoadBlock(CityTreeList* into, const std::string& bytes, int32_t version)
    {
        EXPECT_TRUE(WriteFileBytes(L"Trees\\Read.bin", bytes));
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(L"Trees\\Read.bin", L"rb"));
        const bool ok = LoadTreeFromSaveFileBin(into, &file, version);
        file.CloseFile();
        return ok;
    }

    static CContainer<TreeTemplate>* Templates;
    static std::string               TemplateLog;
    // Declared ahead of List, which points to this container and to the curves: members are
    // destroyed in reverse order, so List goes before what it refers to.
    CContainer<CMVOrvaneTree>        Owned{ 64, 64 };
    CGraph3                          Curves[TREE_FALL_CURVES];
    CityTreeList                     List;
};
CContainer<TreeTemplate>* Trees::Templates = nullptr;
std::string               Trees::TemplateLog;

TEST_F(Trees, EverySortOfTheDataTreeHasItsThreeModelsAndRadius)
{
    EXPECT_EQ(std::string::npos, TemplateLog.find("Error")) << TemplateLog;
    ASSERT_EQ((uint32_t)GetBaseRowCount(TREE_SORT_TABLE), Templates->ElementNum());
    ASSERT_GE(Templates->ElementNum(), 7u);
    for (uint32_t i = 0; i < Templates->ElementNum(); i++) {
        const TreeTemplate* t = (*Templates)[i];
        EXPECT_NE(nullptr, t->SmallModel) << i;
        // Exactly one normal model for each sort is what lets the later tests compare a grown tree
        // with NormalModels[0] without caring which one was picked.
        EXPECT_EQ(1u, t->NormalModels.ElementNum()) << i;
        EXPECT_NE(nullptr, t->OldModel) << i;
    }
    // The distances in the spacing and planting tests rest on these radii: two trees of sort 0
    // need 4 + 4 = 8, two of sort 1 need 3 + 3 = 6.
    EXPECT_EQ(4.0f, (*Templates)[0]->Radius);
    EXPECT_EQ(3.0f, (*Templates)[1]->Radius);
}

TEST_F(Trees, LumberAndScaleFollowTheAgeBands)
{
    struct Case {
        float   Age;
        int32_t Lumber;                        // of the oak, full yield 100
        float   Scale;
    };
    // Up to 24 months the scale is (age + 1) / 25, held at 1, so 23.9 gives 24.9 / 25 and 24 gives
    // 1. Past 24 it starts again from one half: age 48 gives 0.5 + 0.5 * 24 / 36 = 0.83, and from
    // 60 on it stays 1. The lumber changes at the start of a band: 35.9 still yields 25, 36 yields
    // 50.
    const Case cases[] = {
        { 0, 1, 1.0f / 25 },       { 23.9f, 1, 24.9f / 25 },  { 24, 25, 1.0f },          { 25, 25, 0.5f + 0.5f / 36 },
        { 35.9f, 25, 0.5f + 0.5f * 11.9f / 36 }, { 36, 50, 0.5f + 0.5f * 12 / 36 }, { 48, 80, 0.5f + 0.5f * 24 / 36 },
        { 60, 100, 1.0f },         { 200, 100, 1.0f },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Lumber, TreeLumberForAge(0, c.Age)) << c.Age;
        EXPECT_NEAR(c.Scale, TreeScaleForAge(c.Age), 1e-5f) << c.Age;
    }
}

TEST_F(Trees, ANewTreeTakesTheModelOfItsAgeBandAndItsChunk)
{
    CMVOrvaneTree* young = Plant(0, qeFloat3(-10.2f, 0, -100.7f), 24);
    ASSERT_NE(nullptr, young);
    EXPECT_EQ(-11, young->TileX);              // rounded away from zero
    EXPECT_EQ(-101, young->TileZ);
    EXPECT_EQ(4, young->ChunkIndex[0]);
    EXPECT_EQ(4, young->ChunkIndex[1]);
    ASSERT_NE(nullptr, young->Assembly);
    EXPECT_NEAR(1.0f, young->Assembly->Scale.x, 1e-5f);   // the small model at 25 / 25
    EXPECT_EQ(4.0f, young->Radius);
    EXPECT_EQ(25, young->Run.Lumber);        // 24 months: a quarter of the full yield
    EXPECT_EQ(1u, ChunkOf(young->Position)->Trees.ElementNum());
    // At x = -10.2 the tree stands more than 50 units from the chunk's west edge at -64, so it is
    // listed among the chunk's trees but not among its edge trees.
    EXPECT_EQ(0u, ChunkOf(young->Position)->EdgeTrees.ElementNum());

    // A tree created with the old model starts at full size. By the age band alone, 10 months
    // would give 11 / 25 = 0.44, so the 1.0 below shows that the old model is not scaled down
    // here.
    CMVOrvaneTree* old = Plant(1, qeFloat3(-60, 0, -100), 10, false, 20);   // 10 >= 20 - 12: the old model
    ASSERT_NE(nullptr, old);
    EXPECT_NEAR(1.0f, old->Assembly->Scale.x, 1e-5f);
    EXPECT_EQ(1u, ChunkOf(old->Position)->EdgeTrees.ElementNum());   // 4 from the chunk's west edge
}

TEST_F(Trees, TheSpacingTestRefusesOnlyStrictlyCloserSpotsAlsoAcrossAChunkEdge)
{
    // The check is switched on for each tree of this test. At x = 17.99 the distance is 7.99 and
    // the spot is refused; at 18 it is exactly 8 and allowed.
    ASSERT_NE(nullptr, Plant(0, qeFloat3(10, 0, -100), 30, true));
    EXPECT_EQ(nullptr, Plant(0, qeFloat3(17.99f, 0, -100), 30, true));   // 4 + 4 = 8 apart is needed
    EXPECT_NE(nullptr, Plant(0, qeFloat3(18, 0, -100), 30, true));
    // An edge tree of chunk (4, 4) near x = 64 keeps a spot of chunk (5, 4) free.
    ASSERT_NE(nullptr, Plant(1, qeFloat3(62, 0, -150), 30, true));
    // The refused spot lies in the next chunk, so its own chunk knows nothing of the tree at 62.
    // The distance is 4 where 6 is needed; at 68 it is exactly 6 and the tree is made.
    EXPECT_EQ(nullptr, Plant(1, qeFloat3(66, 0, -150), 30, true));
    EXPECT_NE(nullptr, Plant(1, qeFloat3(68, 0, -150), 30, true));
    // Trees at 10, 18, 62 and 68. A refused tree must not be left behind in the owning container.
    EXPECT_EQ(4u, Owned.ElementNum());
}

TEST_F(Trees, MarkingCountsEachTreeOnceAndUnmarkingLetsItsWorkerGo)
{
    CMVOrvaneTree* tree = Plant(0, qeFloat3(0, 0, -100));
    // Failures from earlier attempts to reach the tree; marking it has to set them back to 0.
    tree->PathFailures = 7;
    CMVOrvaneTree::SetMarkedForCutting(tree, true, 0);
    // A second mark does not count the tree again, but it still records that a building asked for
    // it: the count stays 1 while MarkedByBuilding becomes 1.
    CMVOrvaneTree::SetMarkedForCutting(tree, true, 1);
    EXPECT_EQ(1, MarkedForClearingCount);
    EXPECT_EQ(0, tree->PathFailures);
    EXPECT_EQ(1, tree->Run.MarkedByBuilding);
    CMVOrvaneHuman worker;
    worker.AIActionObject = tree;
    // The link is set in both directions, as both ends are cleared by the unmarking. If only the
    // tree let go, the villager would still have it as his action object.
    tree->Worker = &worker;
    CMVOrvaneTree::SetMarkedForCutting(tree, false, 0);
    EXPECT_EQ(0, MarkedForClearingCount);
    EXPECT_EQ(0, tree->Run.MarkedForCutting);
    EXPECT_EQ(nullptr, tree->Worker);
    EXPECT_EQ(nullptr, worker.AIActionObject);
    // Unmarking a tree without a mark must leave the count alone, otherwise it would fall to -1.
    CMVOrvaneTree::SetMarkedForCutting(tree, false, 0);
    EXPECT_EQ(0, MarkedForClearingCount);
}

TEST_F(Trees, TheNearestFellableTreeSkipsTakenFallingAndYoungTrees)
{
    // The trees stand at distances 1, 2, 3 and 20 from the search point, and each of the three
    // near ones has a different reason to be passed over when the least age is 60.
    CMVOrvaneTree* nearTaken = Plant(0, qeFloat3(1, 0, -100), 70);
    CMVOrvaneTree* nearFalling = Plant(0, qeFloat3(2, 0, -100), 70);
    CMVOrvaneTree* nearYoung = Plant(0, qeFloat3(3, 0, -100), 40);
    CMVOrvaneTree* farOld = Plant(0, qeFloat3(20, 0, -100), 70);
    CMVOrvaneHuman worker;
    nearTaken->Worker = &worker;
    nearFalling->Run.Falling = 1;
    const qeFloat3 from(0, 0, -100);
    EXPECT_EQ(farOld, FindNearestFellableTree(&List, from, 50, 60));
    // With the least age lowered to 36 the tree of 40 months qualifies, and at distance 3 it beats
    // the one at 20.
    EXPECT_EQ(nearYoung, FindNearestFellableTree(&List, from, 50, 36));
    EXPECT_EQ(nullptr, FindNearestFellableTree(&List, from, 10, 60));
    worker.RemovalFlag = 1;                    // a removed worker frees the tree
    EXPECT_EQ(nearTaken, FindNearestFellableTree(&List, from, 50, 60));
    // The count takes in trees that are taken, falling or young, unlike the search. The radius
    // itself belongs to it: the tree at exactly 20 is counted here, and the one at exactly 3 on
    // the next line.
    EXPECT_EQ(4, CountTreesInRadius(&List, from, 20));
    EXPECT_EQ(3, CountTreesInRadius(&List, from, 3));
    EXPECT_EQ(farOld, FindTreeById(&List, farOld->ActorId));
}

TEST_F(Trees, APlantingSpotTakesTheNearestSortAndKeepsItsDistance)
{
    // With no tree to take after, the answer is sort 0; -1 is kept for a spot that is too close to
    // a tree.
    EXPECT_EQ(0, FindTreePlantingSort(&List, qeFloat3(0, 0, -100), ChunkOf(qeFloat3(0, 0, -100))));
    Plant(2, qeFloat3(0, 0, -100));            // pine, radius 3; template 0 has radius 4
    Plant(1, qeFloat3(30, 0, -100));
    const qeFloat3 close(6.4f, 0, -100);       // 0.9 x 7 = 6.3 in the own chunk: fine
    // The nearest tree decides the sort: the one at distance 6.4 has sort 2, the one of sort 1 is
    // 23.6 away. The radius of template 0 stands for the new tree, hence 4 + 3 = 7.
    EXPECT_EQ(2, FindTreePlantingSort(&List, close, ChunkOf(close)));
    EXPECT_EQ(-1, FindTreePlantingSort(&List, qeFloat3(6.2f, 0, -100), ChunkOf(close)));
    EXPECT_EQ(-1, FindTreePlantingSort(&List, close, nullptr));   // without a chunk the full 7
    // An edge tree of the neighbour needs the full distance too.
    Plant(1, qeFloat3(62, 0, -150));
    // At 68.5 the gap to the tree at 62 is 6.5. That would pass the 6.3 used inside one chunk, but
    // across the edge 7 is needed. At 69.5 the gap is 7.5, and the spot takes sort 1 from that
    // tree.
    EXPECT_EQ(-1, FindTreePlantingSort(&List, qeFloat3(68.5f, 0, -150), ChunkOf(qeFloat3(68.5f, 0, -150))));
    EXPECT_EQ(1, FindTreePlantingSort(&List, qeFloat3(69.5f, 0, -150), ChunkOf(qeFloat3(69.5f, 0, -150))));
}

TEST_F(Trees, MonthsGrowTreesAndATreeAtItsLifespanFallsAndIsReplanted)
{
    CMVOrvaneTree* wild = Plant(0, qeFloat3(0, 0, -100), 0, false, 30);
    CMVOrvaneTree* planted = Plant(0, qeFloat3(40, 0, -100), 0, false, 300);
    planted->Planted = 1;
    planted->GrowthFactor = 2.0f;
    // Only the planted tree is sped up, by its own growth factor and by this one: 24 months * 2 *
    // 1.5 = 72. The wild tree ages by 1 a month.
    NatureServicesTable.ForesterFastAgedTree = [] { return 1.5f; };
    // While the flag is up, each call of UpdateTrees counts as the start of a month. StepTime is
    // still 0, so months pass without any fall time passing.
    MonthFlag = true;
    for (int month = 0; month < 24; month++) {
        UpdateTrees(&List);
    }
    MonthFlag = false;
    EXPECT_EQ(24.0f, wild->Age);
    EXPECT_EQ(72.0f, planted->Age);
    EXPECT_EQ(100, planted->Run.Lumber);
    EXPECT_EQ(0, wild->Run.Falling);
    // Six more months bring the wild tree to 30, its lifespan, and reaching it is enough to start
    // the fall. The planted tree is older by then but has a lifespan of 300, so one tree is
    // falling.
    MonthFlag = true;
    for (int month = 0; month < 6; month++) {
        UpdateTrees(&List);
    }
    MonthFlag = false;
    EXPECT_EQ(30.0f, wild->Age);
    EXPECT_EQ(1, wild->Run.Falling);
    EXPECT_EQ(1, wild->DiedOfAge);
    ASSERT_EQ(1u, List.FallingTrees.ElementNum());

    // The fall: half way along the curve after 3.5 seconds, sinking from 8, gone after 10.5.
    StepTime = 0.5f;
    // Seven steps of 0.5 make 3.5 seconds. Progress is the fall time over 7, held at 1, so this
    // gives 0.5.
    for (int i = 0; i < 7; i++) {
        UpdateTrees(&List);
    }
    EXPECT_NEAR(0.5f, wild->FallProgress, 1e-5f);
    EXPECT_NE(0.0f, wild->Run.FallRotation.x + wild->Run.FallRotation.z);
    // Now 8.5 seconds in all: the tree lies flat and has been sinking since second 8, but it is
    // not yet handed over for removal.
    for (int i = 0; i < 10; i++) {
        UpdateTrees(&List);
    }
    EXPECT_EQ(1.0f, wild->FallProgress);
    EXPECT_GT(wild->Run.SinkTime, 0.0f);
    EXPECT_EQ(0, Removed);
    // Five more steps reach 11 seconds, past the end at 10.5. The hook must have been called once,
    // even if another step follows the removal.
    for (int i = 0; i < 5; i++) {
        UpdateTrees(&List);
    }
    EXPECT_EQ(1, Removed);
    EXPECT_EQ(0, Felled);                      // died of age: no statistic, no lumber
    EXPECT_TRUE(Delivered.empty());
    // The dead tree is still counted because the removal hook leaves it in Owned. The replacement
    // is appended behind the two planted trees, at index 2.
    ASSERT_EQ(3u, Owned.ElementNum());         // the young tree that replaces it
    const CMVOrvaneTree* young = Owned[2];
    EXPECT_EQ(0, young->Sort);
    EXPECT_GE(young->Age, 4.0f);
    EXPECT_LE(young->Age, 8.0f);
    EXPECT_TRUE((young->MaxAge >= 156 && young->MaxAge <= 180) || (young->MaxAge >= 240 && young->MaxAge <= 300));
}

TEST_F(Trees, AFelledTreeHandsOnItsLumberAndClearsItsMark)
{
    CMVOrvaneTree* tree = Plant(0, qeFloat3(0, 0, -100), 50);
    CMVOrvaneTree::SetMarkedForCutting(tree, true, 0);
    // StartTreeFall gets only the tree and no list, so the test enters it among the falling trees
    // itself; that list is what carries the fall through UpdateTrees.
    List.FallingTrees.Add(tree);
    StartTreeFall(tree);
    StepTime = 1.0f;
    // Eleven steps of one second pass the end at 10.5 seconds.
    for (int i = 0; i < 11; i++) {
        UpdateTrees(&List);
    }
    EXPECT_EQ(0, MarkedForClearingCount);
    EXPECT_EQ(1, Removed);
    EXPECT_EQ(1, Felled);
    ASSERT_EQ(1u, Delivered.size());
    // At 50 months the tree is in the band from 48 to 60, worth 80. It was felled and did not die
    // of age, so both the statistic and the lumber are due.
    EXPECT_EQ(80, Delivered[0]);
}

// Read by a hook without captures, therefore outside the test; each case sets its own growth for
// one step.
float GrowthRate = 1.0f;

// One monthly step from each age: the model it wears after (first matching change only)
// and the scale of its age band.
TEST_F(Trees, AMonthlyStepChangesTheModelAtItsAgeLinesAndScalesByTheNewAge)
{
    const TreeTemplate* t = List.TemplateOf(0);
    ASSERT_TRUE(t && t->SmallModel && t->OldModel && t->NormalModels.ElementNum() == 1);
    // A tree wears its own copy of a model, so pointers cannot tell which model it came from. The
    // file names can, provided the three differ, which the next line makes sure of.
    const std::wstring small = t->SmallModel->FileName, normal = t->NormalModels[0]->FileName, old = t->OldModel->FileName;
    ASSERT_TRUE(small != normal && normal != old && small != old);
    GrowthRate = 1.0f;
    NatureServicesTable.TreeGrowth = [] { return GrowthRate; };
    struct Case {
        const char*  Name;
        int32_t      Age, MaxAge;
        float        Growth;
        std::wstring Model;
        float        Scale;
    };
    // The normal model comes only past 24: 23 + 1 = 24 is still small, 24 + 1 = 25 is not. The old
    // model comes on reaching the lifespan less 12: 227 + 1 = 228 = 240 - 12. In the last case 20
    // + 5 = 25 passes both 24 and 36 - 12 = 24; the old model wins and, unlike at creation, is
    // scaled by the age.
    const Case cases[] = {
        { "still young at 24", 23, 240, 1.0f, small, 1.0f },
        { "grown past 24", 24, 240, 1.0f, normal, Lerp(0.5f, 1.0f, 1.0f / 36.0f) },
        { "growing normal", 40, 240, 1.0f, normal, Lerp(0.5f, 1.0f, 17.0f / 36.0f) },
        { "full grown", 70, 240, 1.0f, normal, 1.0f },
        { "old at its lifespan less 12", 227, 240, 1.0f, old, 1.0f },
        { "both lines in one step: only old", 20, 36, 5.0f, old, Lerp(0.5f, 1.0f, 1.0f / 36.0f) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CMVOrvaneTree* tree = Plant(0, qeFloat3(0, 0, -100), c.Age, false, c.MaxAge);
        GrowthRate = c.Growth;
        // Called directly, so the step happens without the month flag and for this tree alone.
        UpdateTreeGrowth(&List, tree);
        EXPECT_EQ(c.Model, std::wstring(tree->Assembly->FileName));
        EXPECT_NEAR(c.Scale, tree->Assembly->Scale.x, 1e-5f);
        EXPECT_NEAR(c.Scale, tree->Assembly->Scale.z, 1e-5f);
        EXPECT_FALSE(tree->Assembly->IsShown()) << "the display pass shows it";
        // Each case plants on the same spot, so the tree is released and then deleted before the
        // next one. The order matters: the release works on a live tree.
        ReleaseCityTree(&List, tree);
        Owned.FindAndDeletePointer(tree);
    }
}

// A tree that grows into its normal model starts with the model's weather emitters
// (sorts 1 and 2) stopped; a locked one and other sorts are left alone.
TEST_F(Trees, GrowingIntoTheNormalModelStopsItsWeatherEmitters)
{
    // This is the template's own model, shared by the whole suite. The emitters are added behind
    // those it already has, and the old count serves both to find the copies and to restore the
    // model.
    QE_Assembly* model = (*Templates)[0]->NormalModels[0];
    const uint32_t had = model->ParticleEmitters.ElementNum();
    const struct {
        int32_t Sort;
        uint8_t Locked;
        uint8_t Stopped;
    } cases[] = { { 1, 0, 1 }, { 2, 0, 1 }, { 2, 1, 0 }, { 3, 0, 0 } };
    for (const auto& c : cases) {
        CParticleEmiter* e = model->ParticleEmitters.Add(new CParticleEmiter);
        e->EmiterSort = c.Sort;
        e->Locked = c.Locked;
    }
    // At 24 months the tree still wears the small model. The step to 25 copies in the normal model
    // together with the four emitters added above.
    CMVOrvaneTree* tree = Plant(0, qeFloat3(0, 0, -100), 24);
    UpdateTreeGrowth(&List, tree);
    ASSERT_EQ(had + 4u, tree->Assembly->ParticleEmitters.ElementNum());
    for (uint32_t i = 0; i < 4; i++) {
        const CParticleEmiter* e = tree->Assembly->ParticleEmitters[had + i];
        EXPECT_EQ(cases[i].Stopped, e->RunFlags[0]) << i;
        // A stopped emitter has stop mode 1; the locked one and the one of sort 3 keep 2.
        EXPECT_EQ(cases[i].Stopped ? 1 : 2, e->StopMode) << i;
    }
    // The added emitters are taken off again from the end until the former count is reached, each
    // released before its entry goes. Otherwise later tests would copy them along with the normal
    // model.
    while (model->ParticleEmitters.ElementNum() > had) {
        const uint32_t last = model->ParticleEmitters.ElementNum() - 1;
        model->ParticleEmitters[last]->Release();
        model->ParticleEmitters.DeleteElementOrder(last);
    }
}

// The slam plays once, just after 5.5 seconds of the fall; the falling model rises by up
// to 0.42 of its scale and sinks 4.5 units over 2.5 seconds.
TEST_F(Trees, TheFallSlamsOnceAfterFiveAndAHalfSecondsAndTheModelLiftsAndSinks)
{
    CMVOrvaneTree* tree = Plant(0, qeFloat3(0, 0, -100), 70);
    List.FallingTrees.Add(tree);
    StartTreeFall(tree);
    // One step lands exactly on 5.5 seconds, where the slam must still be silent; the next 0.1
    // takes the fall past it.
    StepTime = 5.5f;
    UpdateTrees(&List);
    EXPECT_EQ(0, tree->SlamPlayed) << "not at 5.5 itself";
    StepTime = 0.1f;
    UpdateTrees(&List);
    EXPECT_EQ(1, tree->SlamPlayed);

    const qeFloat3 base = tree->BasePosition;
    const float s = tree->Assembly->Scale.x;
    struct Case {
        float Progress, Sink, Height;
    };
    // The height is 0.7 * scale * 0.6 * progress, less 4.5 * sink time / 2.5. Half way down that
    // is 0.7 * 0.3 of the scale; a sink time of 1.25 takes off 2.25, and 5.0 is held at the full
    // 4.5.
    const Case cases[] = {
        { 0.5f, 0.0f, 0.7f * s * 0.3f },
        { 1.0f, 0.0f, 0.7f * s * 0.6f },
        { 1.0f, 1.25f, 0.7f * s * 0.6f - 2.25f },
        { 1.0f, 5.0f, 0.7f * s * 0.6f - 4.5f },
    };
    for (const Case& c : cases) {
        // The fall state is written by hand and only the display is updated, so no time passes and
        // each case depends on its two values alone.
        tree->FallProgress = c.Progress;
        tree->Run.SinkTime = c.Sink;
        UpdateTreeDisplay(&List, tree);
        EXPECT_NEAR(base.y + c.Height, tree->Assembly->Position.y, 1e-4f) << c.Progress << " " << c.Sink;
        EXPECT_EQ(base.x, tree->Assembly->Position.x);
    }
    // Before the fall the model keeps the position it has.
    tree->FallProgress = 0.0f;
    tree->Run.SinkTime = 0.0f;
    // The model is lifted by 3 to show that the display leaves it there while the progress is 0,
    // instead of putting it back on its base position.
    tree->Assembly->SetPosition(base + qeFloat3(0, 3, 0));
    UpdateTreeDisplay(&List, tree);
    EXPECT_EQ(base.y + 3.0f, tree->Assembly->Position.y);
}

TEST_F(Trees, ATreeOfAnUnknownSortIsLoggedAndKeptWithoutAModel)
{
    LogCapture log;
    CMVOrvaneTree* known = Plant(3, qeFloat3(-100, 0, 200), 30);
    EXPECT_FALSE(log.Contains("Error!"));
    // An unknown sort does not refuse the tree: it is returned with its sort number but without a
    // model. Code that walks the list therefore has to expect a null Assembly.
    CMVOrvaneTree* unknown = Plant(77, qeFloat3(100, 0, 200), 30);
    ASSERT_NE(nullptr, known);
    ASSERT_NE(nullptr, unknown);
    EXPECT_TRUE(log.Contains("Error! InitCityTree: unknown tree sort 77"));
    EXPECT_NE(nullptr, known->Assembly);
    EXPECT_EQ(nullptr, unknown->Assembly);
    EXPECT_EQ(77, unknown->Sort);
}

TEST_F(Trees, TheMapsTreeFileRoundTripsAndDrawsNewLifespans)
{
    CMVOrvaneTree* a = Plant(3, qeFloat3(-100, 1, 200), 30);
    // Values chosen to differ from what a fresh tree of that age would get: the fraction shows
    // that the age is cut to whole months, and 7 cannot be mistaken for the band's lumber of 25.
    a->Age = 30.7f;
    a->Run.Lumber = 7;
    a->Run.Reserved = 5;
    Plant(1, qeFloat3(100, 2, -300), 12);
    ASSERT_TRUE(SaveTreesData(&List, L"Trees\\TreesData.trd"));
    const std::string bytes = ReadFileBytes(L"Trees\\TreesData.trd");
    EXPECT_EQ(8u + 2u * TREE_FILE_RECORD, bytes.size());

    CContainer<CMVOrvaneTree> owned{ 8, 8 };
    CityTreeList loaded;
    loaded.Trees = &owned;
    loaded.Templates = Templates;
    ASSERT_TRUE(LoadTreesData(&loaded, L"Trees\\TreesData.trd"));
    ASSERT_EQ(2u, owned.ElementNum());
    EXPECT_EQ(30.0f, owned[0]->Age);           // the age as a whole month
    EXPECT_EQ(7, owned[0]->Run.Lumber);        // the record's lumber, not the age band's
    EXPECT_EQ(5, owned[0]->Run.Reserved);
    EXPECT_EQ(3, owned[0]->Sort);
    EXPECT_EQ(2.0f, owned[1]->Position.y);
    for (uint32_t i = 0; i < 2; i++) {
        // The lifespan is not taken from the file. Both trees were planted with 240, yet the
        // loaded ones may have any value of the two ranges.
        const int32_t m = owned[i]->MaxAge;
        EXPECT_TRUE((m >= 156 && m <= 192) || (m >= 240 && m <= 300)) << m;
    }

    // A count beyond the records: refused with its line, and the tree read before the end
    // stays next to the trees the list had (the map keeps what the file could give).
    std::string cut = bytes.substr(0, 8 + TREE_FILE_RECORD + 10);
    const int32_t many = 1000000;
    memcpy(&cut[4], &many, 4);
    ASSERT_TRUE(WriteFileBytes(L"Trees\\Cut.trd", cut));
    LogCapture log;
    EXPECT_FALSE(LoadTreesData(&loaded, L"Trees\\Cut.trd"));
    EXPECT_TRUE(log.Contains("Error! LoadTreesData <Trees\\Cut.trd>: 1000000 trees listed, the file ends after 1"));
    // Two trees from the good file and one from the cut one. The loader reports failure but does
    // not take back what it has read, unlike the loader of the save block.
    ASSERT_EQ(3u, owned.ElementNum());
    EXPECT_EQ(3, owned[2]->Sort);
    EXPECT_EQ(-100.0f, owned[2]->Position.x);
    // TearDown releases only the fixture's list, so a second list has to be released by the test
    // before its container goes out of scope.
    ReleaseCityTrees(&loaded);
}

TEST_F(Trees, TheSaveBlockRoundTripsByteForByteWithItsFallingTrees)
{
    CMVOrvaneTree* a = Plant(0, qeFloat3(0, 0, -100), 50);
    CMVOrvaneTree* b = Plant(2, qeFloat3(30, 0, -100), 70, false, 250);
    CMVOrvaneTree::SetMarkedForCutting(b, true, 1);
    b->Run.ChopTime = 2.5f;
    b->Run.Falling = 1;
    b->Run.FallTime = 6.0f;
    b->Run.SinkTime = 0.0f;
    b->Planted = 1;
    b->GrowthFactor = 1.25f;
    b->DiedOfAge = 0;
    a->Run.Reserved = 3;
    List.FallingTrees.Add(b);
    const std::string saved = SaveBlock();
    // The tag of 16 bytes, the number of trees, two records, the number of falling trees and the
    // id of the one that falls.
    EXPECT_EQ(16u + 4u + 2u * TREE_SAVE_RECORD + 4u + 4u, saved.size());
    // The tag is text in two-byte characters, filled up with zeros. It is compared with memcmp
    // because a string comparison would stop at the first zero byte.
    EXPECT_EQ(0, memcmp(saved.data(), "T\0r\0e\0e\0\0\0\0\0\0\0\0\0", 16));

    CContainer<CMVOrvaneTree> owned{ 8, 8 };
    CityTreeList loaded;
    loaded.Trees = &owned;
    loaded.Templates = Templates;
    ASSERT_TRUE(LoadBlock(&loaded, saved, 149));
    ASSERT_EQ(2u, owned.ElementNum());
    EXPECT_EQ(b->ActorId, owned[1]->ActorId);
    // Unlike the map's tree file, the save block keeps the lifespan.
    EXPECT_EQ(250, owned[1]->MaxAge);
    EXPECT_EQ(6.0f, owned[1]->Run.FallTime);
    EXPECT_EQ(1.25f, owned[1]->GrowthFactor);
    ASSERT_EQ(1u, loaded.FallingTrees.ElementNum());
    // The falling tree is stored by its id and must be found again among the loaded trees, not
    // point to the tree it was saved from.
    EXPECT_EQ(owned[1], loaded.FallingTrees[0]);

    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"Trees\\Again.bin", L"wb"));
    ASSERT_TRUE(SaveTreesToSaveFileBin(&loaded, &file));
    file.CloseFile();
    // Saving the loaded list again and comparing the bytes covers every stored field at once,
    // including those without a check of their own above.
    EXPECT_EQ(saved, ReadFileBytes(L"Trees\\Again.bin"));
    ReleaseCityTrees(&loaded);
}

// A block written in the layout of an older save version: the fields it lacks take their
// defaults, the others come back.
std::string OldBlock(int32_t v, float age, int32_t maxAge, int32_t id)
{
    auto bytes = [](const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); };
    // The length is given explicitly; without it the string would end at the first zero byte.
    std::string s("T\0r\0e\0e\0\0\0\0\0\0\0\0\0", 16);
    const int32_t one = 1;
    s += bytes(&one, 4);
    const float position[3] = { 5, 0, -120 }, rotation[3] = { 0, 1, 0 };
    s += bytes(position, 12) + bytes(rotation, 12);
    // The order of these appends is the order in the block. A field that came with a later version
    // sits in the middle of the record, so leaving it out moves everything behind it: the lifespan
    // from 60, the mark for dying of age from 131.
    if (v >= 60) s += bytes(&maxAge, 4);
    const int32_t died = 0, sort = 1, chunk[2] = { 4, 4 };
    if (v >= 131) s += bytes(&died, 4);
    s += bytes(&sort, 4) + bytes(&age, 4) + bytes(chunk, 8);
    CMVOrvaneTree::SavedRun run;
    run.Lumber = 33;
    run.Falling = 1;
    run.FallTime = 2.0f;
    // The run state goes in as one piece of memory, so the layout of SavedRun is part of the
    // block's format. Reordering or adding members changes it.
    s += bytes(&run, sizeof(run));
    const uint8_t planted = 1;
    const float growth = 1.5f;
    if (v >= 47) s += bytes(&planted, 1);
    if (v >= 55) s += bytes(&growth, 4);
    // The first id is the tree's own and the last the waiting villager's, 77 here. Before version
    // 43 the last one is missing and only 12 bytes are written.
    const int32_t ids[4] = { id, -1, -1, 77 };
    s += bytes(ids, v >= 43 ? 16 : 12);
    s += bytes(&one, 4) + bytes(&id, 4);       // one falling tree: this one
    return s;
}

TEST_F(Trees, OlderSaveVersionsReadTheFieldsTheyHave)
{
    struct Case {
        int32_t Version;
        float   Age;
        bool    HasMaxAge, HasPlanted, HasGrowth, HasWaiting, DiedByAge;
    };
    // The versions lie at or next to those where a field was added, such as 59 and 60 for the
    // lifespan. In 130 the age of 300 beyond the lifespan of 250 counts as died of age, because
    // the block has no field for it; in 131 the stored 0 is believed instead.
    const Case cases[] = {
        { 42, 20.4f, false, false, false, false, false }, { 43, 20, false, false, false, true, false },
        { 47, 20, false, true, false, true, false },      { 55, 20, false, true, true, true, false },
        { 59, 400.2f, false, true, true, true, false },    { 60, 20, true, true, true, true, false },
        { 130, 300, true, true, true, true, true },       { 131, 300, true, true, true, true, false },
    };
    for (const Case& c : cases) {
        CContainer<CMVOrvaneTree> owned{ 8, 8 };
        CityTreeList loaded;
        loaded.Trees = &owned;
        loaded.Templates = Templates;
        ASSERT_TRUE(LoadBlock(&loaded, OldBlock(c.Version, c.Age, 250, 4242), c.Version)) << c.Version;
        ASSERT_EQ(1u, owned.ElementNum()) << c.Version;
        const CMVOrvaneTree* t = owned[0];
        // The block holds the age with its fraction, but loading cuts it: 20.4 becomes 20 and
        // 400.2 becomes 400.
        EXPECT_EQ((float)(int32_t)c.Age, t->Age) << c.Version;
        EXPECT_EQ(33, t->Run.Lumber) << c.Version;
        EXPECT_EQ(4242, t->ActorId) << c.Version;
        EXPECT_EQ(c.HasPlanted ? 1 : 0, t->Planted) << c.Version;
        EXPECT_EQ(c.HasGrowth ? 1.5f : 1.0f, t->GrowthFactor) << c.Version;
        EXPECT_EQ(c.HasWaiting ? 77 : -1, t->WaitingVillagerId) << c.Version;
        if (c.HasMaxAge) {
            EXPECT_EQ(250, t->MaxAge) << c.Version;
        } else if (c.Age > 180) {
            EXPECT_GE(t->MaxAge, 401) << c.Version;    // older than any drawn lifespan: its age + 1..4
            EXPECT_LE(t->MaxAge, 405) << c.Version;
        } else {
            EXPECT_TRUE((t->MaxAge >= 156 && t->MaxAge <= 180) || (t->MaxAge >= 240 && t->MaxAge <= 300)) << c.Version;
        }
        EXPECT_EQ(c.DiedByAge ? 1 : 0, t->DiedOfAge) << c.Version;
        ASSERT_EQ(1u, loaded.FallingTrees.ElementNum()) << c.Version;
        ReleaseCityTrees(&loaded);
    }
}

TEST_F(Trees, ADamagedBlockIsRefusedWithAnErrorAndTakesOutTheTreesItMade)
{
    Plant(0, qeFloat3(0, 0, -100), 50);
    Plant(0, qeFloat3(30, 0, -100), 50);
    const std::string saved = SaveBlock();
    struct Case {
        const char* Name;
        std::string Bytes;
        uint32_t    Made;              // trees read before the damage, taken out again
    };
    std::string tooMany = saved;
    const int32_t huge = 5000000;
    // The number of trees follows directly after the 16 bytes of the tag; the number of falling
    // trees comes after that count and the two tree records.
    memcpy(&tooMany[16], &huge, 4);
    std::string fallingBeyond = saved;
    memcpy(&fallingBeyond[16 + 4 + 2 * TREE_SAVE_RECORD], &huge, 4);
    const Case cases[] = {
        { "cut in the tag", saved.substr(0, 10), 0 },
        { "trees beyond the bytes left", tooMany, 0 },
        { "cut in the second tree", saved.substr(0, 16 + 4 + TREE_SAVE_RECORD + 50), 0 },
        { "falling ids beyond the bytes left", fallingBeyond, 2 },
    };
    for (const Case& c : cases) {
        CContainer<CMVOrvaneTree> owned{ 8, 8 };
        CityTreeList loaded;
        loaded.Trees = &owned;
        LogCapture log;
        EXPECT_FALSE(LoadBlock(&loaded, c.Bytes, 149)) << c.Name;
        EXPECT_TRUE(log.Contains("Error! LoadTreeFromSaveFileBin")) << c.Name;
        // Nothing of a damaged block may remain. In the last case both trees were read in full
        // before the bad count, and they still have to go.
        EXPECT_EQ(0u, owned.ElementNum()) << c.Name << " made " << c.Made;
        EXPECT_EQ(0u, loaded.FallingTrees.ElementNum()) << c.Name;
        ReleaseCityTrees(&loaded);
    }
}

TEST_F(Trees, AfterALoadTheWorkerComesBackOnlyWhenStillChoppingThisTree)
{
    CMVOrvaneTree* tree = Plant(0, qeFloat3(0, 0, -100), 50);
    CContainer<CMVOrvaneHuman> villagers{ 4, 4 };
    CMVOrvaneHuman* chopping = villagers.AddNew();
    CMVOrvaneHuman* elsewhere = villagers.AddNew();
    // A worker is accepted only if he is in the chopping state and his action object is this very
    // tree. The second villager has the state but not the tree.
    chopping->AIActionObject = tree;
    chopping->AIState = 4;
    elsewhere->AIState = 4;
    tree->WorkerId = chopping->ActorId;
    tree->WaitingVillagerId = elsewhere->ActorId;
    tree->DestinationId = 99;
    // The links are rebuilt from the saved ids. The lookup for the destination finds nothing here,
    // so id 99 ends as a null destination.
    ResetTreePointersAfterLoad(&List, &villagers, [](int32_t) -> QEActor* { return nullptr; });
    EXPECT_EQ(chopping, tree->Worker);
    // The waiting villager is taken by his id alone; he has no action object, and that does not
    // matter for waiting.
    EXPECT_EQ(elsewhere, tree->WaitingVillager);
    EXPECT_EQ(nullptr, tree->Destination);

    tree->WorkerId = elsewhere->ActorId;       // not on this tree: a warning, no worker
    LogCapture log;
    ResetTreePointersAfterLoad(&List, &villagers, nullptr);
    EXPECT_EQ(nullptr, tree->Worker);
    EXPECT_TRUE(log.Contains("Warning! ResetTreePointersAfterLoad Tree:0"));
    // The villager lets go of the tree before he is deleted together with the container's other
    // villager.
    chopping->AIActionObject = nullptr;
    villagers.DeleteAllPointers();
}

// The fixture's trees released, the list kept with its fall curves.
void ReleaseTreesOf(CityTreeList* list)
{
    // Going by index works because ReleaseCityTree leaves the entry in the list; the pointers are
    // deleted only afterwards, in one go.
    for (uint32_t i = 0; i < list->Trees->ElementNum(); i++) {
        ReleaseCityTree(list, (*list->Trees)[i]);
    }
    list->Trees->DeleteAllPointers();
}

// Trees loaded from a save wear their template's model, one for all of them, until they
// are first drawn: then each gets its own copy, as a tree made in the game has it, and
// felling one leaves the other drawn and the template's model whole.
TEST_F(Trees, LoadedTreesShareTheirTemplatesModelUntilDrawnAndThenStandOnTheirOwn)
{
    const TreeTemplate* t = List.TemplateOf(0);
    ASSERT_TRUE(t && t->SmallModel && t->SmallModel->Meshes.ElementNum() > 0);
    // Two spots share a chunk and the third lies in another one, because the chunk's visibility
    // decides which trees get their own copy.
    const qeFloat3 inView1(0, 0, -100), inView2(6, 0, -100), outOfView(-450, 0, 350);
    ASSERT_EQ(ChunkOf(inView1), ChunkOf(inView2));
    ASSERT_NE(ChunkOf(inView1), ChunkOf(outOfView));
    CMVOrvaneTree* made = Plant(0, inView1, 10);   // made in the game: its own copy at once
    Plant(0, inView2, 10);
    Plant(0, outOfView, 10);
    // The name, scale and position are copied out now, as the tree they come from is deleted
    // before they are compared.
    const std::wstring madeModel = made->Assembly->FileName;
    const float madeScale = made->Assembly->Scale.x;
    const qeFloat3 madePosition = made->Assembly->Position;
    const std::string saved = SaveBlock();
    ReleaseTreesOf(&List);

    // Loaded into the fixture's list and not into a second one, since the fall further down needs
    // the fall curves it holds.
    ASSERT_TRUE(LoadBlock(&List, saved, 149));
    ASSERT_EQ(3u, Owned.ElementNum());
    CMVOrvaneTree* a = Owned[0];
    CMVOrvaneTree* b = Owned[1];
    CMVOrvaneTree* c = Owned[2];
    for (CMVOrvaneTree* tree : { a, b, c }) {
        EXPECT_EQ(nullptr, tree->Assembly) << "no copy made by the load";
        EXPECT_EQ(t->SmallModel, TreeModelWorn(tree)) << "the template's model, shared";
    }
    EXPECT_EQ(saved, SaveBlock()) << "sharing changes nothing saved";

    // Visible is what makes the next update give the two trees in this chunk their own models; the
    // step time is 0, so nothing else moves on.
    ChunkOf(inView1)->Visible = 1;
    UpdateTrees(&List);
    ASSERT_NE(nullptr, a->Assembly);
    ASSERT_NE(nullptr, b->Assembly);
    EXPECT_EQ(nullptr, c->Assembly) << "out of view it still shares";
    EXPECT_EQ(t->SmallModel, TreeModelWorn(c));
    EXPECT_NE(a->Assembly, b->Assembly);
    // Different mesh ids mean that hiding or releasing one tree's instance cannot touch the other
    // tree or the template.
    EXPECT_NE(a->Assembly->Meshes[0]->MeshId, b->Assembly->Meshes[0]->MeshId) << "each its own instance";
    EXPECT_NE(t->SmallModel->Meshes[0]->MeshId, a->Assembly->Meshes[0]->MeshId);
    EXPECT_EQ(madeModel, std::wstring(a->Assembly->FileName));
    EXPECT_NEAR(madeScale, a->Assembly->Scale.x, 1e-6f);
    EXPECT_EQ(madePosition.x, a->Assembly->Position.x);
    EXPECT_EQ(madePosition.z, a->Assembly->Position.z);
    EXPECT_TRUE(a->Assembly->IsShown());
    EXPECT_TRUE(b->Assembly->IsShown());

    // Felled: the fall runs its course and the world takes the tree out.
    List.FallingTrees.Add(a);
    StartTreeFall(a);
    // One step of 11 seconds runs through the whole fall, which ends after 10.5.
    StepTime = 11.0f;
    UpdateTrees(&List);
    EXPECT_EQ(1, Removed);
    EXPECT_EQ(1u, Delivered.size());
    // The removal hook only counted, so the test does the world's part: release the tree, then
    // delete it. The next update shows whether its neighbour came through unharmed.
    ReleaseCityTree(&List, a);
    Owned.FindAndDeletePointer(a);
    StepTime = 0.1f;
    UpdateTrees(&List);
    ASSERT_NE(nullptr, b->Assembly);
    EXPECT_TRUE(b->Assembly->IsShown()) << "the other tree is still drawn";
    const MeshInstance* instance = GetMeshInstance((uint32_t)b->Assembly->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, instance);
    EXPECT_EQ(1, instance->State.Visible);
    EXPECT_EQ(0, instance->State.Hidden);
    EXPECT_NE(nullptr, GetMeshInstance((uint32_t)t->SmallModel->Meshes[0]->MeshId)) << "the template keeps its model";
    EXPECT_EQ(t->SmallModel, TreeModelWorn(c));
    ChunkOf(inView1)->Visible = 0;
}

// A loaded tree that grows keeps sharing while it keeps its model, and takes its own copy
// when it grows into another; either way it wears what a tree made in the game wears.
TEST_F(Trees, ALoadedTreeGrowsIntoTheModelAndScaleOfATreeMadeInTheGame)
{
    struct Case {
        const char* Name;
        int32_t     Age, MaxAge;
        bool        StillShares;
    };
    // Sharing ends only when the model changes: 23 to 24 and 40 to 41 keep it, while 24 to 25 and
    // 227 to 228 bring another model.
    const Case cases[] = {
        { "still young at 24", 23, 240, true },
        { "grown past 24", 24, 240, false },
        { "growing normal", 40, 240, true },
        { "old at its lifespan less 12", 227, 240, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Plant(0, qeFloat3(0, 0, -100), c.Age, false, c.MaxAge);
        const std::string saved = SaveBlock();
        ReleaseTreesOf(&List);
        ASSERT_TRUE(LoadBlock(&List, saved, 149));
        CMVOrvaneTree* loaded = Owned[0];
        // The twin is planted after the load with the same age and lifespan and takes the same
        // step, so it shows what the loaded tree should wear. It stands 20 away, as the second
        // tree in the list.
        CMVOrvaneTree* made = Plant(0, qeFloat3(20, 0, -100), c.Age, false, c.MaxAge);
        UpdateTreeGrowth(&List, loaded);
        UpdateTreeGrowth(&List, made);
        EXPECT_EQ(c.StillShares, loaded->Assembly == nullptr);
        // A tree that still shares gets its own copy here. Afterwards the shared model is cleared,
        // so a tree has one source for its model.
        const QE_Assembly* own = WearOwnTreeModel(&List, loaded);
        ASSERT_NE(nullptr, own);
        EXPECT_EQ(nullptr, loaded->SharedModel);
        EXPECT_EQ(std::wstring(made->Assembly->FileName), std::wstring(own->FileName));
        EXPECT_NEAR(made->Assembly->Scale.x, own->Scale.x, 1e-6f);
        EXPECT_FALSE(own->IsShown()) << "the display pass shows it";
        ReleaseTreesOf(&List);
    }
}

}   // namespace

namespace {

std::vector<std::pair<int, int>> PanelRequests;   // show, panel

// Reads the highlight of the first mesh. A tree without a model or instance gives -1, so a missing
// mesh cannot pass for one that is not highlighted.
int HighlightOf(const CMVOrvaneTree* tree)
{
    const QE_Assembly* a = tree->Assembly;
    if (!a || a->Meshes.ElementNum() == 0) {
        return -1;
    }
    const MeshInstance* instance = GetMeshInstance((uint32_t)a->Meshes[0]->MeshId);
    return instance ? instance->Highlight : -1;
}

// A planted tree is not shown until the display pass reaches it, and picking passes over hidden
// trees, so the tests show the models by hand.
void ShowModel(CMVOrvaneTree* tree)
{
    tree->Assembly->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(tree->Assembly, 0.0f, true, nullptr);
}

}   // namespace

TEST_F(Trees, TheMouseRayHoversTheFirstShownTreeItPassesAndTheHoverClearsOnce)
{
    PanelRequests.clear();
    NatureServicesTable.QueuePanelRequest = [](uint8_t show, int32_t panel) { PanelRequests.push_back({ show, panel }); };
    // Planted first and half a unit from the next tree, so that the first ray runs through its
    // foot. If hidden trees were not skipped, it would be the one picked.
    CMVOrvaneTree* hidden = Plant(1, qeFloat3(20, 0, -100));
    CMVOrvaneTree* a = Plant(1, qeFloat3(20, 0, -100.5f));
    CMVOrvaneTree* b = Plant(1, qeFloat3(60, 0, -100));
    ShowModel(a);
    ShowModel(b);
    // The first ray passes 0.5 beside this tree's foot. It can hit only if the model's radius is
    // larger than that, so this is checked beforehand.
    ASSERT_GT(a->Assembly->FrustumRadius, 2.0f);
    const qeFloat3 up(0, 200, 0), down(0, -200, 0);

    PickTreeUnderCursor(&List, qeFloat3(20, 0, -100) + up, qeFloat3(20, 0, -100) + down);
    EXPECT_EQ(a, List.SelectedTree) << "the hidden tree first in the list is passed over";
    EXPECT_EQ(1, HighlightOf(a));
    PickTreeUnderCursor(&List, qeFloat3(60, 0, -100) + up, qeFloat3(60, 0, -100) + down);
    EXPECT_EQ(b, List.SelectedTree);
    EXPECT_EQ(0, HighlightOf(a));
    EXPECT_EQ(1, HighlightOf(b));
    PickTreeUnderCursor(&List, qeFloat3(300, 0, 300) + up, qeFloat3(300, 0, 300) + down);
    EXPECT_EQ(b, List.SelectedTree) << "a ray through no tree leaves the hover";

    // The alternative look is picked near its foot only.
    List.FullLook = 0;
    // In the alternative look the ray has to come closer: 0.6 from the foot misses and leaves the
    // earlier hover, 0.4 picks the tree.
    PickTreeUnderCursor(&List, qeFloat3(20.6f, 0, -100.5f) + up, qeFloat3(20.6f, 0, -100.5f) + down);
    EXPECT_EQ(b, List.SelectedTree);
    PickTreeUnderCursor(&List, qeFloat3(20.4f, 0, -100.5f) + up, qeFloat3(20.4f, 0, -100.5f) + down);
    EXPECT_EQ(a, List.SelectedTree);
    List.FullLook = 1;

    SetHoveredTree(&List, nullptr);
    SetHoveredTree(&List, nullptr);
    EXPECT_EQ(nullptr, List.SelectedTree);
    EXPECT_EQ(0, HighlightOf(a));
    // Three times a tree became the hovered one, which asks for the panel, and one clear hides it.
    // The rays that hit nothing add no request.
    const std::vector<std::pair<int, int>> expected = { { 1, 22 }, { 1, 22 }, { 1, 22 }, { 0, 22 } };
    EXPECT_EQ(expected, PanelRequests) << "clearing no hover asks nothing";
    (void)hidden;
}

// A released tree that was hovered asks for its panel to hide; every live villager whose
// job still points at it is named in the log, whoever the tree thinks its worker is.
TEST_F(Trees, ReleasingAHoveredTreeHidesItsPanelAndNamesTheVillagersStillOnIt)
{
    PanelRequests.clear();
    NatureServicesTable.QueuePanelRequest = [](uint8_t show, int32_t panel) { PanelRequests.push_back({ show, panel }); };
    CMVOrvaneTree* tree = Plant(1, qeFloat3(20, 0, -100));
    CMVOrvaneTree* other = Plant(1, qeFloat3(60, 0, -100));
    SetHoveredTree(&List, tree);
    CMVOrvaneHuman onIt, removedOnIt, elsewhere;
    onIt.AIActionObject = tree;
    onIt.AIState = 17;
    removedOnIt.AIActionObject = tree;
    removedOnIt.AIState = 18;
    removedOnIt.RemovalFlag = 1;
    elsewhere.AIActionObject = other;
    elsewhere.AIState = 19;
    CContainer<CMVOrvaneHuman> villagers(4, 4);
    // The villager who must be named comes last, so the search has to go past one on another tree
    // and one already removed.
    villagers.Add(&elsewhere);
    villagers.Add(&removedOnIt);
    villagers.Add(&onIt);
    List.Villagers = &villagers;
    // The tree knows of no worker, so the message can only come from searching the villagers.
    ASSERT_EQ(nullptr, tree->Worker);

    LogCapture log;
    ReleaseCityTree(&List, tree);
    EXPECT_TRUE(log.Contains("Error! ReleaseCityTree Tree attached on human (AIState: 17)")) << log.Text();
    EXPECT_FALSE(log.Contains("(AIState: 18)"));
    EXPECT_FALSE(log.Contains("(AIState: 19)"));
    EXPECT_EQ(nullptr, List.SelectedTree);
    EXPECT_EQ(nullptr, tree->Assembly);
    const std::vector<std::pair<int, int>> expected = { { 1, 22 }, { 0, 22 } };
    EXPECT_EQ(expected, PanelRequests);

    // Releasing a tree nobody hovers asks nothing; its own villager is named.
    LogCapture second;
    // One villager still points to the tree released before. Only the one on this tree may be
    // named now, which is why a new capture is used.
    ReleaseCityTree(&List, other);
    EXPECT_EQ(expected, PanelRequests);
    EXPECT_TRUE(second.Contains("Error! ReleaseCityTree Tree attached on human (AIState: 19)")) << second.Text();
    EXPECT_FALSE(second.Contains("(AIState: 17)"));
    // The villagers are local variables, so the container only forgets them instead of deleting
    // them. The list's pointer to the container is cleared as well, because TearDown still uses
    // the list.
    villagers.ClearPointers();
    List.Villagers = nullptr;
    // Both trees are already released. They are taken out of Owned so that TearDown does not
    // release them a second time.
    Owned.FindAndDeletePointer(tree);
    Owned.FindAndDeletePointer(other);
}

bool PlacingBuilding = false;

// 1 for the full look (every entity but the last), 0 for the alternative (the last only).
int LookOf(const CMVOrvaneTree* tree)
{
    // Compares the first and the last mesh, which needs at least two. A tree showing both or
    // neither gives -1, so a half-switched look fails the test.
    const QE_Assembly* a = tree->Assembly;
    const uint32_t n = a ? a->Meshes.ElementNum() : 0;
    const MeshInstance* first = n >= 2 ? GetMeshInstance((uint32_t)a->Meshes[0]->MeshId) : nullptr;
    const MeshInstance* last = n >= 2 ? GetMeshInstance((uint32_t)a->Meshes[n - 1]->MeshId) : nullptr;
    if (!first || !last) {
        return -1;
    }
    return !first->State.Hidden && last->State.Hidden ? 1 : (first->State.Hidden && !last->State.Hidden ? 0 : -1);
}

// While a building is being placed, the trees within half its radius show their
// alternative look; with the alternative look switched on everywhere none is singled out.
TEST_F(Trees, TreesNearABuildingBeingPlacedShowTheirAlternativeLook)
{
    NatureServicesTable.PlacedBuilding = [](qeFloat3* position, float* radius) {
        *position = qeFloat3(0, 0, -100);
        *radius = 20.0f;
        return PlacingBuilding;
    };
    // Half of the building's radius of 20 is 10. One tree stands at 5; the other at 15 is inside
    // the radius but beyond the half, so it keeps the full look.
    CMVOrvaneTree* inside = Plant(0, qeFloat3(5, 0, -100), 70);
    CMVOrvaneTree* outside = Plant(0, qeFloat3(15, 0, -100), 70);
    // The model copied in once more: its last entity becomes the alternative look.
    for (CMVOrvaneTree* tree : { inside, outside }) {
        QE_Assembly::CopyAssembly(tree->Assembly, List.TemplateOf(0)->NormalModels[0]);
        ShowTreeLook(&List, tree, true, true);
    }
    ASSERT_NE(-1, LookOf(inside)) << "the tree model has an alternative look";
    ChunkOf(inside->Position)->Visible = 1;
    ChunkOf(outside->Position)->Visible = 1;
    struct Case {
        bool    Placing;
        uint8_t FullLook;
        int     Inside, Outside;
    };
    // The third case has the alternative look switched on everywhere, so the distance no longer
    // matters. The last one repeats the first to show that the full look comes back once the
    // placing ends.
    const Case cases[] = { { false, 1, 1, 1 }, { true, 1, 0, 1 }, { true, 0, 0, 0 }, { false, 1, 1, 1 } };
    for (const Case& c : cases) {
        PlacingBuilding = c.Placing;
        List.FullLook = c.FullLook;
        UpdateTrees(&List);
        EXPECT_EQ(c.Inside, LookOf(inside)) << c.Placing << " " << (int)c.FullLook;
        EXPECT_EQ(c.Outside, LookOf(outside)) << c.Placing << " " << (int)c.FullLook;
    }
    List.FullLook = 1;
    ChunkOf(inside->Position)->Visible = 0;
}

TEST_F(Trees, TheDeveloperSwitchesHideTreesAndGrowTheYoungAndOld)
{
    // One tree for each kind of model: small at 12 months, normal at 40, and old because 10 is at
    // least 20 - 12. Only the first and the last should be changed by the reset.
    CMVOrvaneTree* young = Plant(0, qeFloat3(10, 0, -100), 12);
    CMVOrvaneTree* grown = Plant(0, qeFloat3(30, 0, -100), 40);
    CMVOrvaneTree* old = Plant(1, qeFloat3(50, 0, -100), 10, false, 20);
    const std::wstring grownModel = grown->Assembly->FileName;
    ShowModel(young);
    ShowModel(grown);

    // The argument says whether trees are drawn, not whether they are hidden: true leaves the
    // shown models alone, false hides them and clears DrawTrees.
    HideAllTrees(&List, true);
    EXPECT_TRUE(young->Assembly->IsShown()) << "switched on, nothing changes";
    HideAllTrees(&List, false);
    EXPECT_EQ(0, List.DrawTrees);
    for (const CMVOrvaneTree* t : { young, grown, old }) {
        EXPECT_FALSE(t->Assembly->IsShown());
    }

    ResetTreesToNormalModels(&List);
    for (CMVOrvaneTree* reset : { young, old }) {
        EXPECT_GE(reset->Age, 60.0f);
        EXPECT_LT(reset->Age, 72.0f);
        // The reset uses the formula for the normal model without its upper limit. An age of 66
        // gives 0.5 + 0.5 * 42 / 36 = 1.08, where the monthly step would stop at 1.
        EXPECT_NEAR(0.5f + 0.5f * (reset->Age - 24.0f) / 36.0f, reset->Assembly->Scale.x, 1e-4f) << "not clamped at 1";
        const TreeTemplate* t = List.TemplateOf(reset->Sort);
        bool normal = false;
        for (uint32_t m = 0; m < t->NormalModels.ElementNum(); m++) {
            normal = normal || wcscmp(t->NormalModels[m]->FileName, reset->Assembly->FileName) == 0;
        }
        EXPECT_TRUE(normal);
        EXPECT_FALSE(reset->Assembly->IsShown());
    }
    EXPECT_EQ(20, old->MaxAge) << "the lifespan stays";
    EXPECT_EQ(40.0f, grown->Age) << "a tree of a normal model is left";
    EXPECT_EQ(grownModel, grown->Assembly->FileName);
}

TEST_F(Trees, TheWeatherSwitchesTheTreesEmittersOfOneSort)
{
    CMVOrvaneTree* tree = Plant(0, qeFloat3(10, 0, -100), 40);
    struct Case {
        int32_t Sort;
        uint8_t Locked;
        uint8_t Paused;
    };
    // All three start paused. The first should react, the second is locked and the third has
    // another sort, so each of the two conditions is tested on its own.
    const Case emitters[] = { { 1, 0, 1 }, { 1, 1, 1 }, { 2, 0, 1 } };
    std::vector<CParticleEmiter*> made;
    for (const Case& c : emitters) {
        // Added to the tree's own copy of the model, not to the template, so there is nothing to
        // take off again at the end.
        CParticleEmiter* e = tree->Assembly->ParticleEmitters.Add(new CParticleEmiter);
        e->EmiterSort = c.Sort;
        e->Locked = c.Locked;
        e->RunFlags[1] = c.Paused;
        e->EmissionTimer = 5.0f;
        made.push_back(e);
    }
    SetTreeEmitters(&List, 1, true);
    EXPECT_EQ(1, made[0]->EmissionState);
    EXPECT_EQ(0, made[0]->RunFlags[1]) << "a paused emitter restarts";
    // The timer was set to 5 above; a restart has to put it back to its starting value and not go
    // on from there.
    EXPECT_EQ(made[0]->EmissionTimerStart, made[0]->EmissionTimer);
    EXPECT_EQ(0, made[1]->EmissionState) << "a locked emitter keeps its state";
    EXPECT_EQ(0, made[2]->EmissionState) << "another sort is not touched";
    // Switching off sets a stop request on the emitter, and the same two conditions apply: the
    // locked one and the one of another sort get none.
    SetTreeEmitters(&List, 1, false);
    EXPECT_EQ(1, made[0]->RunFlags[0]) << "a stop is requested";
    EXPECT_EQ(0, made[1]->RunFlags[0]);
    EXPECT_EQ(0, made[2]->RunFlags[0]);
}
