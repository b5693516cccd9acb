// Forest plants: the data tree's templates with their months, seasonal spawning and the
// month budget, withering out of season, the gatherers' search, gathering, and the save
// block "ForPl" with damaged counts.
#include "Morvane_ForestPlants.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Frustum.h"
#include "QE_FileIO.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The initializer runs for its side effect during static initialization, before main, so the call
// is made before any test starts. The comma operator drops whatever the call returns and leaves
// the constant as a plain int 0.
const auto Environment = (AddTestDeviceEnvironment(L"Forest plants test", true), 0);

// These stand at namespace scope because the service lambdas in SetUp capture nothing. A test
// drives the clock by assigning to them, and each flag stays set until the test clears it. SetUp
// puts all of them back, so no test inherits another's date.
int32_t Month = 0;
bool    NewMonth = false, Tenth = false, NewDay = false;
int     PlantsRemoved = 0;

// Runs the plant code against the global CityForestPlants, with its three container pointers
// swapped for the fixture's own while a test runs. The templates are built once for the suite and
// shared, so tests must not alter them; plants and spots are fresh for each test. The service
// tables are redirected to the variables above, so month, day and tenth-of-day events happen only
// when a test asks for them.
class ForestPlants : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The base tables are global and may already have been loaded by another suite in the same
        // process; they are read here only when none exist.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        Templates = new CContainer<ForestPlantTemplate>(16, 16);
        // The templates are created once, so their log has to be caught here and kept as text for
        // the test that checks it for errors.
        LogCapture log;
        CreateForestPlantTemplateList(Templates);
        TemplateLog = log.Text();
    }
    static void TearDownTestSuite()
    {
        ReleaseForestPlantTemplates(Templates);
        delete Templates;
        Templates = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        BuildChunkGrid(GetTerrain());
        SavedPlants = CityForestPlants.Plants;
        SavedSpots = CityForestPlants.Spots;
        SavedTemplates = CityForestPlants.Templates;
        M = &CityForestPlants;
        M->Plants = &Plants;
        M->Spots = &Spots;
        M->Templates = Templates;
        Month = 0;
        NewMonth = Tenth = NewDay = false;
        PlantsRemoved = 0;
        // Assigning a default-constructed table first clears overrides left by earlier code; only
        // then are the replacements set.
        NatureServicesTable = NatureServices();
        NatureServicesTable.MonthStarted = [] { return NewMonth; };
        // Takes the place of the real removal: counts the plant, releases it, then deletes it from
        // the container. The release has to come first, as the pointer is no longer usable after
        // the delete. It goes through CityForestPlants because the fixture's M is out of reach
        // without a capture.
        NatureServicesTable.RemoveObject = [](QEActor* a) {
            PlantsRemoved++;
            ReleaseForestPlant(&CityForestPlants, static_cast<CMVOrvaneForestPlant*>(a));
            CityForestPlants.Plants->FindAndDeletePointer(static_cast<CMVOrvaneForestPlant*>(a));
        };
        ForestPlantServicesTable = ForestPlantServices();
        ForestPlantServicesTable.MonthIndex = [] { return Month; };
        ForestPlantServicesTable.TenthOfDayStarted = [] { return Tenth; };
        ForestPlantServicesTable.DayStarted = [] { return NewDay; };
        MakeFolders(L"Plants");
    }
    void TearDown() override
    {
        // Must run while M still points at the fixture's containers; after the pointers are
        // restored it would release the saved plants instead. It also comes before ReleaseChunks,
        // since plants hold a chunk pointer and are listed in their chunk.
        ReleaseForestPlants(M);
        M->Plants = SavedPlants;
        M->Spots = SavedSpots;
        M->Templates = SavedTemplates;
        NatureServicesTable = NatureServices();
        ForestPlantServicesTable = ForestPlantServices();
        GetTerrain()->ReleaseChunks();
    }
    // Needs the grid built in SetUp, so the result is good only until TearDown releases the
    // chunks.
    TerrainChunk* ChunkOf(const qeFloat3& p)
    {
        return GetTerrain()->GetTerrainChunk(GetTerrain()->GetChunkAtPosition(p), 0);
    }

    static CContainer<ForestPlantTemplate>* Templates;
    static std::string                      TemplateLog;
    CContainer<CMVOrvaneForestPlant>        Plants{ 16, 16 };
    CContainer<ForestPlantSpot>             Spots{ 16, 16 };
    CContainer<CMVOrvaneForestPlant>*       SavedPlants = nullptr;
    CContainer<ForestPlantSpot>*            SavedSpots = nullptr;
    CContainer<ForestPlantTemplate>*        SavedTemplates = nullptr;
    ForestPlantManager*                     M = nullptr;
};
CContainer<ForestPlantTemplate>* ForestPlants::Templates = nullptr;
std::string                      ForestPlants::TemplateLog;

TEST_F(ForestPlants, TheTemplatesCarryTheirModelsMonthsAndGathering)
{
    EXPECT_EQ(std::string::npos, TemplateLog.find("Error")) << TemplateLog;
    // An ASSERT, because the lines below index rows 0 and 1 and must not run on a shorter list.
    ASSERT_GE(Templates->ElementNum(), 9u);
    const ForestPlantTemplate* fern = (*Templates)[0];
    const ForestPlantTemplate* bilberry = (*Templates)[1];
    EXPECT_EQ(1, fern->NotGatherable);
    EXPECT_EQ(0, bilberry->NotGatherable);
    EXPECT_EQ(2, bilberry->ModelCount);
    EXPECT_EQ(1, bilberry->ResourceSort);      // "None"
    EXPECT_EQ(1.5f, bilberry->Radius);
    // Months are counted from 0, so the ones at indices 5, 6 and 7 are June, July and August. The
    // same counting holds for the Month variable: 3 is April and 6 is July.
    const int32_t months[12] = { 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0 };   // June to August
    for (int m = 0; m < 12; m++) {
        EXPECT_EQ(months[m], bilberry->Months[m]) << m;
    }
}

TEST_F(ForestPlants, SpawningTakesOnlyGatherableSortsOfTheMonth)
{
    const qeFloat3 at(0, 0, -100);
    Month = 0;                                 // January: nothing of the data tree grows
    EXPECT_FALSE(SpawnSeasonalForestPlant(M, at, qeFloat3(0, 0, 0), ChunkOf(at), false));
    Month = 3;                                 // April: wild garlic alone
    for (int i = 0; i < 5; i++) {
        ASSERT_TRUE(SpawnSeasonalForestPlant(M, at + qeFloat3(5.0f * i, 0, 0), qeFloat3(0, 0, 0), ChunkOf(at), false));
    }
    ASSERT_EQ(5u, Plants.ElementNum());
    for (uint32_t i = 0; i < Plants.ElementNum(); i++) {
        EXPECT_EQ(5, Plants[i]->TemplateRow);
        EXPECT_EQ(1, Plants[i]->Age);
        EXPECT_EQ(ChunkOf(at), Plants[i]->SpotChunk);
        EXPECT_NE(nullptr, Plants[i]->Assembly);
    }
    // The chunk keeps its own list beside the manager's container, and both must hold the same
    // five plants.
    EXPECT_EQ(5u, ChunkOf(at)->ForestPlants.ElementNum());
}

TEST_F(ForestPlants, AMonthSetsTheBudgetAndTicksSpawnOnRememberedSpots)
{
    // Forty spots to a row, 20 apart in x, and thirty rows, 25 apart in z: x runs from -500 to 280
    // and z from 400 down to -325.
    for (int i = 0; i < 1200; i++) {
        ForestPlantSpot* spot = Spots.AddNew();
        spot->Position = qeFloat3(-500.0f + (float)(i % 40) * 20.0f, 0, 400.0f - (float)(i / 40) * 25.0f);
        spot->Chunk = ChunkOf(spot->Position);
    }
    Month = 6;
    NewMonth = true;
    UpdateForestPlants(M);
    // Cleared at once, because the budget is set on a month start and a flag left on would set it
    // again at the next update.
    NewMonth = false;
    EXPECT_EQ(400, M->SpawnBudget);            // 1200 / 3
    Spots.DeleteAllPointers();
    for (int i = 0; i < 30; i++) {
        ForestPlantSpot* spot = Spots.AddNew();
        spot->Position = qeFloat3(3.0f * i, 0, -100);
        spot->Chunk = ChunkOf(spot->Position);
    }
    NewMonth = true;
    // Thirty spots would give 30 / 3 = 10, far below the 300 expected here, so the lower limit
    // decides.
    Month = 2;
    UpdateForestPlants(M);
    NewMonth = false;
    EXPECT_EQ(300, M->SpawnBudget);            // the floor outside the summer months
    // The month changes without NewMonth, so the budget of 300 carries over into a month when
    // gatherable plants grow.
    Month = 6;
    Tenth = true;
    for (int tick = 0; tick < 5; tick++) {
        UpdateForestPlants(M);
    }
    // Five ticks of two make 10 plants. Each uses up its spot and one unit of budget: 30 - 10 = 20
    // spots and 300 - 10 = 290.
    EXPECT_EQ(10u, Plants.ElementNum());       // two attempts a tick, every spot free
    EXPECT_EQ(20u, Spots.ElementNum());
    EXPECT_EQ(290, M->SpawnBudget);
}

TEST_F(ForestPlants, OutOfSeasonPlantsWitherDayByDayButNotWhenReserved)
{
    Month = 6;
    const qeFloat3 at(0, 0, -100);
    // Row 5 is the April plant of the spawning test, so in July all forty are out of season.
    for (int i = 0; i < 40; i++) {
        ASSERT_TRUE(PlaceForestPlant(M, 5, at + qeFloat3(2.0f * i, 0, 0), qeFloat3(0, 0, 0), 3, ChunkOf(at), false));
    }
    CMVOrvaneHuman gatherer;
    Plants[0]->ReservedBy = &gatherer;
    PlaceForestPlant(M, 1, at + qeFloat3(0, 0, 10), qeFloat3(0, 0, 0), 3, ChunkOf(at), false);   // in season
    NewDay = true;
    // NewDay stays true, so each update counts as another day, while Month remains July
    // throughout.
    for (int day = 0; day < 150; day++) {
        UpdateForestPlants(M);
    }
    // Of 41 plants, 39 wither and each leaves a spot behind; RemoveObject is called once for each
    // of them.
    ASSERT_EQ(2u, Plants.ElementNum());        // the reserved one and the one in its season
    EXPECT_EQ(39, PlantsRemoved);
    EXPECT_EQ(39u, Spots.ElementNum());
}

TEST_F(ForestPlants, TheGatherersFindTheNearestFreePlantAndGatheringLeavesASpot)
{
    const qeFloat3 at(0, 0, -100);
    // Month is still 0 here, when nothing spawns, so neither placing a plant nor searching for one
    // depends on the season.
    PlaceForestPlant(M, 0, at + qeFloat3(1, 0, 0), qeFloat3(0, 0, 0), 3, ChunkOf(at), false);    // decorative
    PlaceForestPlant(M, 1, at + qeFloat3(2, 0, 0), qeFloat3(0, 0, 0), 3, ChunkOf(at), false);    // reserved below
    PlaceForestPlant(M, 2, at + qeFloat3(50, 0, 0), qeFloat3(0, 0, 0), 3, ChunkOf(at), false);
    PlaceForestPlant(M, 3, at + qeFloat3(70, 0, 0), qeFloat3(0, 0, 0), 3, ChunkOf(at), false);   // next chunk east
    CMVOrvaneHuman gatherer;
    Plants[1]->ReservedBy = &gatherer;
    // The plants at distances 1 and 2 are passed over, which leaves the one at 50. A radius of 40
    // falls short of it and gives null.
    EXPECT_EQ(Plants[2], GetNearestForestPlantInRadius(M, at, 100));
    EXPECT_EQ(nullptr, GetNearestForestPlantInRadius(M, at, 40));
    // From x = 66 the plant at 70 is 4 away and the one at 50 is 16 away.
    EXPECT_EQ(Plants[3], GetNearestForestPlantInRadius(M, at + qeFloat3(66, 0, 0), 100));
    GatherForestPlant(M, Plants[2]);
    EXPECT_EQ(1u, Spots.ElementNum());
    // Removal does not keep the order: index 3 moves into index 2. Indices and pointers taken
    // before a gathering must be read again afterwards.
    EXPECT_EQ(Plants[2]->TemplateRow, 3);      // the last plant took the freed place
    EXPECT_EQ(Plants[2], GetNearestForestPlantInRadius(M, at, 100));
}

// A plant of the frame's list in view is turned again from its angles, shown and counted
// drawn; out of view it keeps its model's turn and, shown before, is counted hidden.
TEST_F(ForestPlants, APlantInViewIsTurnedAgainFromItsAnglesAndShown)
{
    const qeFloat3 at(0, 0, -100);
    ASSERT_TRUE(PlaceForestPlant(M, 1, at, qeFloat3(0, 1.2f, 0), 3, ChunkOf(at), false));
    CMVOrvaneForestPlant* plant = Plants[0];
    ASSERT_NE(nullptr, plant->Assembly);
    qeMatrix turned;
    MatrixRotationRollPitchYaw(turned, 0.0f, 1.2f, 0.0f);
    qeMatrix identity;
    MakeIdentityMatrix(identity);

    // Looking away from the plant: nothing changes but the count.
    qeMatrix view, projection, both;
    // The eye is at z = -50 and looks towards z = 100, so the plant at z = -100 lies behind it.
    MatrixLookAtLH(view, at + qeFloat3(0, 10, 50), at + qeFloat3(0, 10, 200), qeFloat3(0, 1, 0));
    MatrixPerspectiveFovLH(projection, 1.0f, 1.0f, 1.0f, 3000.0f);
    MatrixMultiply(both, view, projection);
    Frustum away;
    BuildFrustumFromMatrix(&away, both);
    // Identity differs clearly from the plant's own turn: m[0][0] is 1 here but cos(1.2), about
    // 0.36, once turned. Showing the assembly and setting InView makes it count as shown before,
    // which the hidden count depends on.
    plant->Assembly->SetRotationMatrix(identity);
    plant->Assembly->ShowAssembly(true, 2);
    plant->Assembly->InView = 1;
    AssemblyFrame.CameraFrustum = &away;
    M->DrawnCount = M->HiddenCount = 0;
    UpdateForestPlantVisibility(M, plant);
    EXPECT_EQ(1, plant->Listed);
    EXPECT_EQ(0, M->DrawnCount);
    EXPECT_EQ(1, M->HiddenCount);
    EXPECT_NEAR(1.0f, plant->Assembly->RotationMatrix.m[0][0], 1e-5f);

    // In view (no frustum holds everything): turned from the angles and drawn.
    AssemblyFrame.CameraFrustum = nullptr;
    // The first call left Listed at 1, so it is reset to let the next check prove that this call
    // sets it. The frustum pointer was cleared above, which also keeps it from outliving the local
    // it pointed to.
    plant->Listed = 0;
    UpdateForestPlantVisibility(M, plant);
    EXPECT_EQ(1, plant->Listed);
    EXPECT_EQ(1, M->DrawnCount);
    EXPECT_TRUE(plant->Assembly->IsShown());
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < 3; c++) {
            EXPECT_NEAR(turned.m[r][c], plant->Assembly->RotationMatrix.m[r][c], 1e-4f) << r << c;
        }
    }
}

TEST_F(ForestPlants, TheSaveBlockRoundTripsAndADamagedOneIsRefused)
{
    const qeFloat3 at(-200, 1, 300);
    PlaceForestPlant(M, 1, at, qeFloat3(0, 1, 0), 7, ChunkOf(at), false);
    PlaceForestPlant(M, 0, at + qeFloat3(5, 0, 0), qeFloat3(0, 0, 0), 2, ChunkOf(at), false);
    CContainer<CMVOrvaneHuman> villagers{ 2, 2 };
    CMVOrvaneHuman* gatherer = villagers.AddNew();
    Plants[0]->ReservedBy = gatherer;
    Spots.AddNew()->Position = qeFloat3(10, 0, -100);
    QE_FileIO out;
    ASSERT_EQ(0, out.OpenFile(L"Plants\\Saved.bin", L"wb"));
    ASSERT_TRUE(WriteForestPlantsSaveBlock(M, &out));
    out.CloseFile();
    const std::string saved = ReadFileBytes(L"Plants\\Saved.bin");
    // 16 bytes of header, a 4-byte plant count, two records of 52, a 4-byte spot count and one
    // spot of three floats: 140 bytes.
    EXPECT_EQ(16u + 4u + 2u * 52u + 4u + 12u, saved.size());

    ReleaseForestPlants(M);
    ASSERT_TRUE(WriteFileBytes(L"Plants\\Read.bin", saved));
    QE_FileIO in;
    ASSERT_EQ(0, in.OpenFile(L"Plants\\Read.bin", L"rb"));
    ASSERT_TRUE(LoadForestPlantsFromSaveFileBin(M, &in));
    in.CloseFile();
    ASSERT_EQ(2u, Plants.ElementNum());
    EXPECT_EQ(7, Plants[0]->Age);
    EXPECT_EQ(1u, Spots.ElementNum());
    // The loader is given no villagers, so the pointer to the gatherer can only be restored by
    // this second step, once both plants and villagers exist.
    ResolveForestPlantReservations(M, &villagers);
    EXPECT_EQ(gatherer, Plants[0]->ReservedBy);
    EXPECT_EQ(nullptr, Plants[1]->ReservedBy);
    ASSERT_EQ(0, out.OpenFile(L"Plants\\Again.bin", L"wb"));
    ASSERT_TRUE(WriteForestPlantsSaveBlock(M, &out));
    out.CloseFile();
    // Equal bytes after loading and saving again also cover the record fields that are not checked
    // one by one above.
    EXPECT_EQ(saved, ReadFileBytes(L"Plants\\Again.bin"));

    std::string damaged = saved;
    const int32_t huge = 4000000;
    // Offset 16 is the plant count, just behind the header. Four million records of 52 bytes would
    // need 208 MB from a 140-byte file, so the load must fail and leave no plants.
    memcpy(&damaged[16], &huge, 4);
    ReleaseForestPlants(M);
    ASSERT_TRUE(WriteFileBytes(L"Plants\\Damaged.bin", damaged));
    ASSERT_EQ(0, in.OpenFile(L"Plants\\Damaged.bin", L"rb"));
    LogCapture log;
    EXPECT_FALSE(LoadForestPlantsFromSaveFileBin(M, &in));
    in.CloseFile();
    EXPECT_TRUE(log.Contains("Error! LoadForestPlantsFromSaveFileBin"));
    EXPECT_EQ(0u, Plants.ElementNum());
    villagers.DeleteAllPointers();
}

TEST_F(ForestPlants, ASavedPlantOfAnUnknownRowIsLoggedAndKeptWithoutAModel)
{
    const qeFloat3 at(-200, 1, 300);
    PlaceForestPlant(M, 1, at, qeFloat3(0, 1, 0), 7, ChunkOf(at), false);
    PlaceForestPlant(M, 0, at + qeFloat3(5, 0, 0), qeFloat3(0, 0, 0), 2, ChunkOf(at), false);
    QE_FileIO out;
    ASSERT_EQ(0, out.OpenFile(L"Plants\\Saved.bin", L"wb"));
    ASSERT_TRUE(WriteForestPlantsSaveBlock(M, &out));
    out.CloseFile();
    std::string saved = ReadFileBytes(L"Plants\\Saved.bin");
    const int32_t unknown = 99;
    // 16 header bytes and the 4-byte count make 20, the first record adds 52, and the row lies 24
    // bytes into a record: offset 96.
    memcpy(&saved[20 + 52 + 24], &unknown, 4);   // the second record's template row
    ReleaseForestPlants(M);
    ASSERT_TRUE(WriteFileBytes(L"Plants\\Unknown.bin", saved));
    QE_FileIO in;
    ASSERT_EQ(0, in.OpenFile(L"Plants\\Unknown.bin", L"rb"));
    LogCapture log;
    EXPECT_TRUE(LoadForestPlantsFromSaveFileBin(M, &in));
    in.CloseFile();
    EXPECT_TRUE(log.Contains("Error! LoadForestPlantsFromSaveFileBin: plant 1 has the unknown template row 99"));
    ASSERT_EQ(2u, Plants.ElementNum());
    EXPECT_NE(nullptr, Plants[0]->Assembly);
    EXPECT_EQ(nullptr, Plants[1]->Assembly);
    // The unknown row is kept as it was read, not replaced, which is what lets the second save
    // match the altered bytes exactly.
    EXPECT_EQ(99, Plants[1]->TemplateRow);
    ASSERT_EQ(0, out.OpenFile(L"Plants\\Again.bin", L"wb"));
    ASSERT_TRUE(WriteForestPlantsSaveBlock(M, &out));
    out.CloseFile();
    EXPECT_EQ(saved, ReadFileBytes(L"Plants\\Again.bin"));
}

TEST_F(ForestPlants, HidingTheGatherablePlantsRefreshesTheirCameraPositionAndDistance)
{
    const qeFloat3 at(0, 0, -100);
    ASSERT_TRUE(PlaceForestPlant(M, 1, at, qeFloat3(0, 0, 0), 3, ChunkOf(at), false));
    CMVOrvaneForestPlant* plant = Plants[0];
    ASSERT_NE(nullptr, plant->Assembly);
    plant->NotGatherable = 0;
    plant->Assembly->ShowAssembly(true, 2);
    // Stale values, so the checks below pass only if hiding computes both anew.
    plant->Assembly->EyePosition = qeFloat3(0, 0, 0);
    plant->Assembly->DistanceToEye = 1.0f;
    // The eye position is a global that TearDown does not restore, so the test puts it back
    // itself.
    const qeFloat3 savedEye = EyePositionGlobal;
    EyePositionGlobal = at + qeFloat3(30, 40, 0);
    HideGatherableForestPlants(M, 0);
    EXPECT_FALSE(plant->Assembly->IsShown());
    // The assembly stores the eye relative to the plant: (30, 40, 0), whose length is sqrt(900 +
    // 1600) = 50.
    EXPECT_EQ(30.0f, plant->Assembly->EyePosition.x);
    EXPECT_EQ(40.0f, plant->Assembly->EyePosition.y);
    EXPECT_NEAR(50.0f, plant->Assembly->DistanceToEye, 1e-3f);
    EyePositionGlobal = savedEye;
}

}   // namespace
