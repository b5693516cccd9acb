// Orchards: placement and its costs, the tree grid, the yearly stage machine from the sowing
// month to the harvest and back to the next blossom, the yield and its split over the trees,
// the weekly upkeep, the seedlings' looks, the plant template reader and the save block;
// over a small hand-made world (a stock, a calendar, villagers and one plant template whose
// stages carry empty models) and the data tree's orchard-sort row 0 (spacing 2, cultivation
// 1 day + 0.02 per tile, planting 0.02 per tile, growth 60, blossom 10, rest 90, fruit 40).
#include <gtest/gtest.h>
#include "Morvane_Carriage.h"
#include "Morvane_CityStock.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "MutationHarness.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// The environment is registered while this constant is initialised, before main runs the first
// test, so every test below finds it in place.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The values a test turns by hand. The service callbacks set in SetUp read them, so a test moves
// time, season or chance by writing here before an update. With a day of 20 seconds, a sort's
// growth of 60 days becomes 1200 seconds.
struct OrchardWorld {
    float   Step = 0.0f;
    float   Day = 20.0f;
    float   Autumn = 0.0f;
    int32_t Roll = 0;                          // what rand() answers
};
// One global instance, because the callbacks capture nothing; SetUp assigns it a fresh value, so
// what one test changed does not reach the next.
OrchardWorld W;

// Finds a table row by the text in its column 1. SetUp checks the apple and farmer rows against 0,
// so a missing key stops the test there and not later with a wrong resource.
int32_t Row(int table, const wchar_t* key) { return GetFieldIdByColumn(table, 1, key); }

// Builds the small world anew for each test and plays the part of the game around the orchard.
// Nothing walks or thinks here: the helpers write a worker's state by hand where he would have
// arrived, and each update runs only when a test asks for it.
class Orchards : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The base tables are shared by the whole process, so they are loaded only if an earlier
        // suite or test has not done it already.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        W = OrchardWorld();
        ReleaseResourceTemplateList(&PileTemplates);
        InitResourceTemplateList(&PileTemplates);
        // The service tables are globals that outlive a test, so each is first set back to its
        // defaults and then given only the entries this world has.
        ResourcePileServicesTable = ResourcePileServices();
        ResourcePileServicesTable.Templates = &PileTemplates;
        Stock = std::make_unique<CMVOrvaneResources>();
        Stock->InitCityResources();
        Stock->AddResourceHistoryYear();
        Apple = Row(34, L"Apple");
        Wheat = Row(34, L"Wheat");
        Lumber = Row(34, L"Lumber");
        Farmer = Row(31, L"Farmer");
        ASSERT_GE(Apple, 0);
        ASSERT_GE(Farmer, 0);
        // One sort: planted in months 2 to 4, one apple a tile, three tree stages, a blossom
        // of four meshes and a fruit model.
        OrchardPlantTemplate* t = Templates.AddNew();
        for (int32_t m : { 2, 3, 4 }) {
            t->Seedtime.AddValue(m);
        }
        // One apple a tile makes the expected harvests easy to follow: an orchard of 4 x 4 tiles
        // yields 16 before any factor.
        ResourceAmount* yield = t->Production.AddNew();
        yield->ResourceId = Apple;
        yield->Amount = 1;
        // The factors add up to 1, so the stages fill the growth exactly: of 1200 seconds they
        // take 360, 480 and 360.
        for (float factor : { 0.3f, 0.4f, 0.3f }) {
            OrchardVisualStage* stage = t->VisualStages.AddNew();
            stage->DurationFactor = factor;
            // An empty assembly is enough for a stage to have a model, and no model file has to be
            // loaded.
            stage->Models.Add(new QE_Assembly);
        }
        // Only the last stage differs in scale, so a tree growing through it can be seen on its
        // way from 1 to 2.
        t->VisualStages[2]->Scale = qeFloat3(2.0f, 2.0f, 2.0f);
        QE_Assembly* blossom = new QE_Assembly;
        // The blossom needs several meshes because they fall one after another while the fruit
        // ripens; the id -1 stands for no real mesh.
        for (int i = 0; i < 4; i++) {
            blossom->Meshes.AddNew()->MeshId = -1;
        }
        t->VisualFlowerStages.AddNew()->Models.Add(blossom);
        t->VisualFruitStages.AddNew()->Models.Add(new QE_Assembly);
        Base = new QE_Assembly;
        // Entries not set below keep their defaults. The tests that need buildings, carriages,
        // research bonuses or tile marks set those themselves.
        OrchardServicesTable = OrchardServices();
        OrchardServices& s = OrchardServicesTable;
        s.Stock = Stock.get();
        s.Calendar = &Calendar;
        s.Orchards = &List;
        s.Villagers = &People;
        s.Templates = &Templates;
        // The cost list is empty unless a test fills it, so an orchard is normally placed without
        // charge and without waiting for materials.
        s.BuildCostPerTile = &PerTile;
        s.BaseField = Base;
        // These callbacks read W at the moment of each call, so a change to it takes effect with
        // the next update.
        s.FrameStep = [] { return W.Step; };
        s.DayLength = [] { return W.Day; };
        s.AutumnFactor = [] { return W.Autumn; };
        s.Random = [] { return W.Roll; };
    }
    void TearDown() override
    {
        // The orchards go first, while the stock, the villagers and the templates they refer to
        // still exist. Releasing those earlier would leave the orchards with dead pointers during
        // their own release.
        ReleaseAllOrchards(&List);
        ReleaseResourcesInWorld(Stock.get());
        Stock.reset();
        ReleaseResourceTemplateList(&PileTemplates);
        // The models are released through the templates that list them, so this has to come before
        // the templates are deleted.
        ReleaseOrchardPlantTemplateModels(&Templates);
        Templates.DeleteAllPointers();
        People.DeleteAllPointers();
        PerTile.DeleteAllPointers();
        // The global table lets go of the base field before the object is deleted, so it never
        // holds a dead pointer.
        OrchardServicesTable.BaseField = nullptr;
        Base->Release();
        delete Base;
        // Set back as a whole, because its other entries still point at members of this fixture,
        // which is about to be destroyed.
        OrchardServicesTable = OrchardServices();
    }
    // Places an orchard through the same call the game uses, with its sides in tiles and its
    // centre at `at`. The result belongs to List, and TearDown releases it.
    CMVOrvaneOrchard* Place(int32_t sx, int32_t sz, const qeFloat3& at = qeFloat3(50.0f, 0.0f, 60.0f))
    {
        return AddNewCityOrchard(&List, at, sx, sz, false);
    }
    // Adds a villager who stands at the default orchard centre. The id is taken after he is added,
    // so the first is 701 and the next 702; the save tests rely on these ids being distinct, as
    // workers are found again by them.
    CMVOrvaneHuman* Person(int32_t profession)
    {
        CMVOrvaneHuman* v = People.AddNew();
        v->Profession = profession;
        v->Age = 300;
        v->SetPosition(qeFloat3(50.0f, 0.0f, 60.0f));
        v->ActorId = 700 + (int32_t)People.ElementNum();
        return v;
    }
    // One update of `dt` seconds on the given day of the year.
    void Tick(CMVOrvaneOrchard* o, float dt, int32_t month = 3, int32_t day = 90)
    {
        W.Step = dt;
        Calendar.Month = month;
        Calendar.DayOfYear = day;
        UpdateCityOrchardAILoop(o);
        // The calendar's flags are cleared after the update, so a week or month set by a test
        // counts for one update and not for the ones after it.
        Calendar.NewDay = Calendar.NewWeek = Calendar.NewMonth = 0;
    }
    // An orchard whose site is done and whose sort is chosen, with one farmer bound.
    CMVOrvaneOrchard* ReadyOrchard(int32_t sx, int32_t sz, CMVOrvaneHuman** worker)
    {
        CMVOrvaneOrchard* o = Place(sx, sz);
        o->Stage = EOSTG_WaitForPlantSortChoose;
        o->NextOrchardSort = 0;
        *worker = Person(Farmer);
        SendHumanToOrchardWork(o, *worker);
        return o;
    }
    // Runs a ready orchard through tilling and planting into the growth of its trees.
    void PlantAll(CMVOrvaneOrchard* o, CMVOrvaneHuman* w)
    {
        Tick(o, 0.1f);                         // sort taken
        Tick(o, 0.1f);                         // a sowing month
        Tick(o, 0.1f);                         // the worker is sent
        // Nobody moves the worker in this world, so his arrival is written by hand; without it the
        // orchard would go on waiting for him.
        w->AIState = EHMN_AIS_OrhcardCultivation;
        Tick(o, 0.1f);
        // The duration is known only since the update before this one, so it is read here and not
        // at the start. The extra 0.1 second carries the timer past its end.
        Tick(o, o->WorkDuration + 0.1f);
        Tick(o, o->PlantingDuration + 0.1f);
        Tick(o, 0.1f);
    }

    // Held by a pointer so that TearDown can destroy the stock before the pile templates, which
    // are a plain member and live longer.
    std::unique_ptr<CMVOrvaneResources> Stock;
    CMVOrvaneResourcesTemplateList PileTemplates;
    DayCycle Calendar;
    CContainer<CMVOrvaneOrchard> List{ 8, 8 };
    CContainer<CMVOrvaneHuman> People{ 8, 8 };
    CContainer<OrchardPlantTemplate> Templates{ 4, 4 };
    CContainer<FloatResourceAmount> PerTile{ 4, 2 };
    // Owned by the fixture; the service table only borrows it.
    QE_Assembly* Base = nullptr;
    // Table rows looked up in SetUp; -1 means not found or not looked up yet.
    int32_t Apple = -1, Wheat = -1, Lumber = -1, Farmer = -1;
};

} // namespace

TEST_F(Orchards, WithoutTheBaseFieldAnOrchardStaysAsConstructed)
{
    OrchardServicesTable.BaseField = nullptr;
    LogCapture log;
    // The orchard is created and joins the list even though its set-up is refused, so callers get
    // a valid pointer whose size is still 0 and whose stage is still none.
    CMVOrvaneOrchard* o = Place(4, 4);
    EXPECT_TRUE(log.Contains("Error! CreateCityOrchard BaseOrchardFieldAssembly = NULL"));
    EXPECT_EQ(1u, List.ElementNum());
    EXPECT_EQ(0, o->SizeX);
    EXPECT_EQ(EOSTG_None, o->Stage);
    // A long step shows that it is the stage, and not a lack of time, that keeps the orchard
    // still.
    W.Step = 5.0f;
    UpdateCityOrchardAILoop(o);                // stage 0: nothing happens
    EXPECT_EQ(EOSTG_None, o->Stage);
}

// A farmer sent to an orchard while still bound to another object is warned of it once,
// and only then; he is the orchard's worker either way.
TEST_F(Orchards, AFarmerBoundOverAnotherObjectIsWarnedOnce)
{
    CMVOrvaneOrchard* o = Place(3, 3);
    QEActor other;
    other.Kind = 21;
    for (const bool bound : { true, false }) {
        SCOPED_TRACE(bound ? "bound to another object" : "free");
        CMVOrvaneHuman* v = Person(Farmer);
        if (bound) {
            // Written straight into the field, so this binding raises no warning of its own. The
            // log is opened only afterwards and counts what the sending alone reports.
            v->AIActionObject = &other;
        }
        LogCapture log;
        SendHumanToOrchardWork(o, v);
        EXPECT_EQ(bound ? 1 : 0, log.Count("Warning! SetAIActionObject Type:")) << log.Text();
        EXPECT_EQ(o, v->AIActionObject);
        EXPECT_EQ(o, v->WorkBuilding);
    }
}

TEST_F(Orchards, PlacementChargesTheCoinsAndTheSiteWaitsForItsMaterials)
{
    // Resource 0 is taken from the stock at placement: 9 tiles x 2 = 18 of the 100. Other
    // resources become build costs, which are delivered later.
    FloatResourceAmount* coin = PerTile.AddNew();
    coin->ResourceId = 0;
    coin->Amount = 2.0f;
    FloatResourceAmount* wood = PerTile.AddNew();
    wood->ResourceId = Lumber;
    wood->Amount = 0.5f;                       // half a lumber a tile: 9 tiles need 4
    Stock->AddResourcePlain(0, 100.0f);
    CMVOrvaneOrchard* o = Place(3, 3);
    EXPECT_FLOAT_EQ(100.0f - 18.0f, Stock->GetResourceQuantity(0));
    // The coins do not appear among the build costs; only the lumber does, with 9 x 0.5 = 4.5 cut
    // down to 4.
    ASSERT_EQ(1u, o->BuildCosts.ElementNum());
    EXPECT_EQ(Lumber, o->BuildCosts[0]->ResourceKind);
    EXPECT_EQ(4, o->BuildCosts[0]->Needed);
    EXPECT_EQ(EOSTG_ClearingSite, o->Stage);
    EXPECT_FLOAT_EQ(49.5f, o->InnerMin.x);     // (int)48.5 + 1.5
    EXPECT_FLOAT_EQ(59.5f, o->InnerMax.z);     // (int)61.5 - 1.5
    // Half the diagonal of the field: 3 x 3 tiles give sqrt(9 + 9) / 2, about 2.12.
    EXPECT_FLOAT_EQ(std::sqrt(18.0f) / 2.0f, o->Radius);
    EXPECT_FLOAT_EQ(100.0f, o->SoilQuality);
    Tick(o, 0.1f);
    EXPECT_EQ(EOSTG_SiteCleared, o->Stage);
    EXPECT_EQ(1, o->WorkerLimit);              // the first update allows one worker
    // The first of these two updates begins the ordering and the second finds nothing to order
    // from, so the stage stays where it is until a delivery comes.
    Tick(o, 0.1f);
    Tick(o, 0.1f);
    EXPECT_EQ(EOSTG_OrderingMaterials, o->Stage);   // no lumber in stock
    AddDeliveredResource(o, Lumber, 4);
    EXPECT_EQ(4, GetDeliveredResource(o, Lumber));
    // The need is the full amount and not what is still open: it remains 4 after all 4 have been
    // delivered. A resource outside the cost list needs 0.
    EXPECT_EQ(4, GetNeededResource(o, Lumber));
    EXPECT_EQ(0, GetNeededResource(o, Wheat));
    Tick(o, 0.1f);
    EXPECT_EQ(EOSTG_WaitingMaterials, o->Stage);
    Tick(o, 0.1f);
    EXPECT_EQ(EOSTG_WaitForPlantSortChoose, o->Stage);
    // Without a sort there is nothing to reckon from, so the estimate falls back to 100.
    EXPECT_EQ(100, GetOrchardIncomeEstimate(o));   // no sort yet
}

TEST_F(Orchards, TheTreeCountFollowsTheSortsSpacing)
{
    // The figures fit side / spacing + 0.4, rounded down for each side. For 10 x 8 tiles and
    // spacing 2 that is 5.4 and 4.4, so 5 x 4 = 20 trees. On 3 x 3 tiles the spacing shrinks to
    // 1.5, which gives 2.4 and so 2 each way.
    struct Case { int32_t Sort, X, Z, Trees; } cases[] = {
        { 0, 10, 8, 20 },                      // spacing 2: floor(5.4) x floor(4.4)
        { 0, 4, 4, 4 },                        // floor(2.4) = 2 each way
        { 0, 3, 3, 4 },                        // a spacing larger than half the field: still 2 x 2
        { -1, 4, 4, 16 },                      // no sort: spacing 1.0
    };
    for (const Case& c : cases) {
        // An orchard on the stack, in no list and never placed: the count needs only the sort and
        // the two sides.
        CMVOrvaneOrchard o;
        o.OrchardSort = c.Sort;
        o.SizeX = c.X;
        o.SizeZ = c.Z;
        EXPECT_EQ(c.Trees, o.GetOrchardTileCount()) << c.X << " x " << c.Z << " sort " << c.Sort;
    }
}

TEST_F(Orchards, TheTreesStandOnAGridRowByRow)
{
    CMVOrvaneOrchard o;
    o.OrchardSort = 0;
    o.SizeX = 10;
    o.SizeZ = 8;
    o.SetPosition(qeFloat3(10.0f, 0.0f, 20.0f));
    // Ten by eight tiles hold 5 trees along x and 4 rows along z. The first stands one unit inside
    // the corner, at 10 - 5 + 1 = 6 and 20 - 4 + 1 = 17. Index 5 opens the second row, and index
    // 19 is row 3, column 4: 6 + 8 = 14 and 17 + 6 = 23. An index past the grid gives the zero
    // position.
    struct Case { int32_t Index; float X, Z; } cases[] = {
        { 0, 6.0f, 17.0f }, { 4, 14.0f, 17.0f }, { 5, 6.0f, 19.0f }, { 19, 14.0f, 23.0f },
        { 20, 0.0f, 0.0f },                    // past the last tree
    };
    for (const Case& c : cases) {
        const qeFloat3 p = GetSeedlingGridPosition(&o, c.Index);
        EXPECT_FLOAT_EQ(c.X, p.x) << c.Index;
        EXPECT_FLOAT_EQ(c.Z, p.z) << c.Index;
    }
}

TEST_F(Orchards, PlantingStartsOnlyInASowingMonth)
{
    CMVOrvaneHuman* w = nullptr;
    // The worker is bound before there is any work, which the next check uses.
    CMVOrvaneOrchard* o = ReadyOrchard(10, 8, &w);
    EXPECT_EQ(EHMN_AIS_Wait, w->AINextState);  // bound before the tilling: he waits
    Tick(o, 0.1f);
    ASSERT_EQ(EOSTG_WaitingForSeedtime, o->Stage);
    EXPECT_EQ(0, o->OrchardSort);
    // Stage 7 is the wait for a sowing month and 8 the wait for the worker. Only months 2, 3 and 4
    // of the template move the orchard on.
    const int32_t expected[12] = { 7, 7, 8, 8, 8, 7, 7, 7, 7, 7, 7, 7 };
    for (int32_t month = 0; month < 12; month++) {
        // Put back each time, because a sowing month moves the orchard on and the following month
        // would then test another stage.
        o->Stage = EOSTG_WaitingForSeedtime;
        Tick(o, 0.1f, month);
        EXPECT_EQ(expected[month], o->Stage) << "month " << month;
    }
    // The tilling walk runs along x from edge to edge, 50 - 5 = 45 to 50 + 5 = 55, and starts half
    // a unit inside the edge at z = 60 - 4 = 56.
    EXPECT_FLOAT_EQ(45.0f, o->PathStart.x);
    EXPECT_FLOAT_EQ(56.5f, o->PathStart.z);
    EXPECT_FLOAT_EQ(55.0f, o->PathTarget.x);
}

TEST_F(Orchards, TillingAndPlantingTakeTheSortsTimes)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneOrchard* o = ReadyOrchard(10, 8, &w);
    Tick(o, 0.1f);
    Tick(o, 0.1f);
    ASSERT_EQ(EOSTG_WaitingWorker, o->Stage);
    Tick(o, 0.1f);
    // The sending sets only what he does next; his present state turns to the tilling on arrival,
    // and the orchard starts its timer from that.
    EXPECT_EQ(EHMN_AIS_OrhcardCultivation, w->AINextState);
    EXPECT_EQ(o, w->AIActionObject);
    w->AIState = EHMN_AIS_OrhcardCultivation;  // he arrived
    Tick(o, 0.1f);
    ASSERT_EQ(EOSTG_Cultivating, o->Stage);
    // 80 tiles x 20 s x 0.02 + 20 s x 1.0; one pass crosses 10 units at 0.9 a second.
    EXPECT_FLOAT_EQ(52.0f, o->WorkDuration);
    // A pass takes 10 / 0.9 = 11.1 seconds, so 52 seconds hold 4.7 of them, rounded up to 5. The 8
    // tiles of the other side are then shared among the passes, 1.6 units apart.
    EXPECT_EQ((int32_t)std::ceil(52.0f / (10.0f / 0.9f)), o->Passes);
    EXPECT_FLOAT_EQ(8.0f / (float)o->Passes, o->PassStep);
    // Half of the 52 seconds, so the progress is 0.5; the 26.1 seconds after it take the timer
    // just over the end.
    Tick(o, 26.0f);
    EXPECT_NEAR(0.5f, o->CultivationProgress, 1e-4f);
    Tick(o, 26.1f);
    ASSERT_EQ(EOSTG_WaitingPlanting, o->Stage);
    EXPECT_EQ(20, o->TreeCount);
    EXPECT_FLOAT_EQ(32.0f, o->PlantingDuration);   // 20 s x 80 tiles x 0.02
    // The seedlings appear in proportion to the planting time, rounded down.
    Tick(o, 32.0f / 3.0f);
    EXPECT_EQ(6u, o->Seedlings.ElementNum());  // trunc(20 / 3)
    // The growth time is already set while the trees are still being planted, as each seedling
    // takes its stage times from it: 60 x 20 seconds.
    EXPECT_FLOAT_EQ(1200.0f, o->GrowthDuration);   // 60 days
    // Together with the third before it this makes 32.2 seconds, just past the planting's 32, so
    // the remaining trees appear and the growth begins.
    Tick(o, 21.5f);
    ASSERT_EQ(EOSTG_PlantGrowthing, o->Stage);
    EXPECT_EQ(20u, o->Seedlings.ElementNum());
    EXPECT_EQ(EHMN_AIS_Wait, w->AIState);      // waits at his workplace until the harvest
    EXPECT_EQ(o, w->WorkBuilding);
    // Tree 5 is the first of the second row, so its place also shows that the seedlings follow the
    // grid's order.
    const CMVOrvaneOrchardSeedling* s = o->Seedlings[5];
    EXPECT_FLOAT_EQ(GetSeedlingGridPosition(o, 5).x, s->Position.x);
    EXPECT_NE(nullptr, s->TreeModel);
    EXPECT_NE(nullptr, s->BlossomModel);
    EXPECT_NE(nullptr, s->FruitModel);
    EXPECT_FLOAT_EQ(360.0f, s->TreeStageDuration);   // 0.3 x 1200 s
}

TEST_F(Orchards, TheTreesBlossomOnlyBetweenDays41And114WithoutAutumn)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneOrchard* o = ReadyOrchard(4, 4, &w);
    PlantAll(o, w);
    ASSERT_EQ(EOSTG_PlantGrowthing, o->Stage);
    // A tree enters at most one stage a frame: a day at a time it grows through all three.
    for (int day = 0; day < 61 && o->Stage == EOSTG_PlantGrowthing; day++) {
        Tick(o, 20.0f);
    }
    ASSERT_EQ(EOSTG_WaitForFlowers, o->Stage);
    EXPECT_EQ(2, o->Seedlings[0]->TreeStageIndex);
    EXPECT_GT(o->Seedlings[0]->TreeScale.x, 1.8f);   // on its way to the last stage's 2
    // Both ends of the day range count as inside, and any autumn holds the blossom back even on
    // day 90, which would otherwise do.
    struct Case { int32_t Day; float Autumn; int32_t Stage; } cases[] = {
        { 40, 0.0f, EOSTG_WaitForFlowers }, { 41, 0.0f, EOSTG_Flowering }, { 114, 0.0f, EOSTG_Flowering },
        { 115, 0.0f, EOSTG_WaitForFlowers }, { 90, 0.5f, EOSTG_WaitForFlowers },
    };
    for (const Case& c : cases) {
        // A case that blossoms moves the orchard on, so each one starts again from the waiting
        // stage.
        o->Stage = EOSTG_WaitForFlowers;
        W.Autumn = c.Autumn;
        Tick(o, 0.1f, 3, c.Day);
        EXPECT_EQ(c.Stage, o->Stage) << "day " << c.Day << " autumn " << c.Autumn;
    }
    EXPECT_FLOAT_EQ(200.0f, o->BlossomDuration);   // 10 days
    // The blossom grows in over the first half of its time.
    struct Fade { float Timer, Size; } fades[] = { { 0.0f, 0.0f }, { 50.0f, 0.5f }, { 100.0f, 1.0f }, { 180.0f, 1.0f } };
    for (const Fade& f : fades) {
        o->BlossomTimer = f.Timer;
        EXPECT_FLOAT_EQ(f.Size, BlossomFadeIn(o)) << f.Timer;
    }
    // The last case left the orchard waiting, so the blossom is started by hand with its timer at
    // 0; 201 seconds then pass its 200.
    o->Stage = EOSTG_Flowering;
    o->BlossomTimer = 0.0f;
    Tick(o, 201.0f);
    ASSERT_EQ(EOSTG_Ripening, o->Stage);
    EXPECT_EQ(3, o->Seedlings[0]->BlossomMeshesShown);   // four meshes, one dropped at once
    EXPECT_FLOAT_EQ(800.0f, o->FruitDuration);   // 40 days
    EXPECT_FLOAT_EQ(40.0f, o->BlossomDropTimer);
}

TEST_F(Orchards, TheHarvestIsSplitOverTheTreesWithTheRemainderFirst)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneOrchard* o = ReadyOrchard(4, 4, &w);   // 4 trees
    PlantAll(o, w);
    ASSERT_EQ(4u, o->Seedlings.ElementNum());
    o->Stage = EOSTG_WaitingHarvester;
    // The yield is added to what is already there, so starting at -6 leaves 10 to share. Ten
    // apples over 4 trees are 2 each with 2 left over, and the first two trees get one more.
    o->HarvestAmount = 10 - 16;                // the yield below adds 16 (one apple a tile)
    w->AIState = EHMN_AIS_OrchardHarvest;
    std::vector<int32_t> amounts;
    for (int tree = 0; tree < 4; tree++) {
        // Each tree takes two updates: one finds the worker there and begins the picking, the
        // other carries it past its end and lays down the pile.
        Tick(o, 0.1f);
        ASSERT_EQ(EOSTG_WaitHarvesting, o->Stage) << tree;
        EXPECT_EQ(1, w->BusyAtField);
        Tick(o, 5.1f);
        ASSERT_EQ((size_t)tree + 1, o->HarvestPiles.ElementNum());
        amounts.push_back(o->HarvestPiles[(uint32_t)tree]->Amount);
        EXPECT_EQ(Apple, o->HarvestPiles[(uint32_t)tree]->ResourceKind);
        // The pile names the orchard as its owner, a link that has to be undone when the orchard
        // is removed.
        EXPECT_EQ(o, o->HarvestPiles[(uint32_t)tree]->Owner);
        // Written after each tree because the walk to the next one is not simulated; the orchard
        // begins a tree only when the worker is there.
        w->AIState = EHMN_AIS_OrchardHarvest;  // he stands at the next tree
    }
    EXPECT_EQ((std::vector<int32_t>{ 3, 3, 2, 2 }), amounts);
    EXPECT_EQ(EOSTG_AfterHarvest, o->Stage);
    // An index of -1 means that no harvest is running.
    EXPECT_EQ(-1, o->HarvestIndex);
    EXPECT_EQ(0, w->BusyAtField);
    EXPECT_FLOAT_EQ(1800.0f, o->RestDuration);   // 90 days
    // The stage returns to the wait for the blossom at once, while the rest runs on in its own
    // timer.
    Tick(o, 0.1f);
    EXPECT_EQ(EOSTG_WaitForFlowers, o->Stage);
    EXPECT_EQ(0, o->BeesActive);
}

// As on a farm: a worker whose path is in the threads as the fruit ripens is called to the
// harvest once it is done.
TEST_F(Orchards, AHarvesterWhosePathWasBeingComputedIsCalledOnceItIsDone)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneOrchard* o = ReadyOrchard(4, 4, &w);
    PlantAll(o, w);
    o->Stage = EOSTG_Ripening;
    // The timer is already past the duration, so the next update ends the ripening whatever time
    // the template gives.
    o->FruitDuration = 1.0f;
    o->FruitTimer = 2.0f;
    SetAIState(w, EHMN_AIS_Wait, 5, false);
    w->MovementPathStatus = PATH_REQUESTED;
    Tick(o, 0.1f);
    ASSERT_EQ(EOSTG_WaitingHarvester, o->Stage);
    // The stage moves on although the worker cannot be called yet. He must be left alone while his
    // path is being computed.
    EXPECT_EQ(EHMN_AIS_Wait, w->AIState) << "called while his path was in the threads";
    w->MovementPathStatus = PATH_DONE;
    // Nothing but the path's status has changed, so the waiting stage has to try the call again on
    // later updates and not only when it is entered.
    Tick(o, 0.1f);
    EXPECT_EQ(EHMN_AIS_GoToWork, w->AIState) << "never called to the harvest";
    EXPECT_EQ(EHMN_AIS_OrchardHarvest, w->AINextState);
    w->AIState = EHMN_AIS_OrchardHarvest;      // he arrived
    Tick(o, 0.1f);
    EXPECT_EQ(EOSTG_WaitHarvesting, o->Stage);
}

TEST_F(Orchards, TheYieldCountsSoilBonusBeesAndPests)
{
    // All cases start from 16 tiles x 1 apple. Half the soil gives 8, a bonus of 0.5 gives 16 x
    // 1.5 = 24, bees with factor 1.5 also give 24, and a pest halves the yield to 8. The first
    // case has a bee factor of 0 and still yields 16, so the factor counts only while bees are
    // active.
    struct Case { float Soil, Bonus; uint8_t Bees; float BeesFactor; uint8_t Pest; int32_t Yield; } cases[] = {
        { 100.0f, 0.0f, 0, 0.0f, 0, 16 }, { 50.0f, 0.0f, 0, 0.0f, 0, 8 }, { 100.0f, 0.5f, 0, 0.0f, 0, 24 },
        { 100.0f, 0.0f, 1, 1.5f, 0, 24 }, { 100.0f, 0.0f, 0, 0.0f, 1, 8 },
    };
    for (const Case& c : cases) {
        CMVOrvaneHuman* w = nullptr;
        // Every case gets an orchard and a worker of its own; the earlier ones stay in List but
        // are not updated again.
        CMVOrvaneOrchard* o = ReadyOrchard(4, 4, &w);
        PlantAll(o, w);
        o->Stage = EOSTG_WaitingHarvester;
        o->SoilQuality = c.Soil;
        o->YieldBonus = c.Bonus;
        o->BeesActive = c.Bees;
        o->BeesYieldFactor = c.BeesFactor;
        o->PestActive = c.Pest;
        // With the worker already in place, a single update reckons the yield and begins the first
        // tree.
        w->AIState = EHMN_AIS_OrchardHarvest;
        Tick(o, 0.1f);
        EXPECT_EQ(c.Yield, o->HarvestAmount) << c.Soil << " " << c.Bonus << " " << (int)c.Bees << " " << (int)c.Pest;
    }
}

TEST_F(Orchards, AHarvesterWhoNeverComesLosesTheHarvestAfter60Days)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneOrchard* o = ReadyOrchard(4, 4, &w);
    PlantAll(o, w);
    o->Stage = EOSTG_WaitingHarvester;
    // The worker is never put into the harvest state. One second short of 60 days x 20 seconds the
    // orchard still waits, and the 2 seconds after that end the wait with no pile and no harvest
    // index.
    Tick(o, 60.0f * 20.0f - 1.0f);
    EXPECT_EQ(EOSTG_WaitingHarvester, o->Stage);
    Tick(o, 2.0f);
    EXPECT_EQ(EOSTG_AfterHarvest, o->Stage);
    EXPECT_EQ(0u, o->HarvestPiles.ElementNum());
    EXPECT_EQ(-1, o->HarvestIndex);
}

TEST_F(Orchards, WeeklyUpkeepIsAYearsAmountInWeeklyPartsAsFarAsTheStockHolds)
{
    ResourceAmount* upkeep = Templates[0]->Upkeep.AddNew();
    upkeep->ResourceId = Wheat;
    upkeep->Amount = 36;                       // a year per tile: 36 x 100 x 7 / 360 = 70 a week
    // The second case needs 70 but finds 50: the stock goes to 0 and not below it, and the orchard
    // keeps its stage. The last two cases charge nothing.
    struct Case { float Stock, Left; int32_t Stage; float Rest; } cases[] = {
        { 100.0f, 30.0f, EOSTG_WaitForFlowers, 0.0f }, { 50.0f, 0.0f, EOSTG_WaitForFlowers, 0.0f },
        { 100.0f, 100.0f, EOSTG_WaitForPlantSortChoose, 0.0f },   // before the planting
        { 100.0f, 100.0f, EOSTG_WaitForFlowers, 500.0f },         // resting after a harvest
    };
    for (const Case& c : cases) {
        // Takes out whatever the case before left, so each one starts with exactly its own amount.
        Stock->DecResource(Wheat, Stock->GetResourceQuantity(Wheat));
        Stock->AddResourcePlain(Wheat, c.Stock);
        CMVOrvaneOrchard* o = Place(10, 10);
        o->OrchardSort = 0;
        o->Stage = c.Stage;
        o->RestTimer = c.Rest;
        o->WorkerDaysThisWeek = 5;
        Calendar.NewWeek = 1;
        // A step of 0 seconds leaves only the weekly work, and day 200 lies outside the blossom's
        // days, so the stage cannot move on meanwhile.
        Tick(o, 0.0f, 6, 200);
        EXPECT_FLOAT_EQ(c.Left, Stock->GetResourceQuantity(Wheat)) << c.Stock << " stage " << c.Stage;
        // The week's count of worker days starts again in every case, including those in which no
        // upkeep is due.
        EXPECT_EQ(0, o->WorkerDaysThisWeek);
    }
}

TEST_F(Orchards, APestSpreadsOnlyToAHealthyOrchardNearby)
{
    // A neighbour 20 units away catches the pest on a roll of 5, while one at 30 is out of reach
    // and one with bees is spared. Only a failed roll against a neighbour that could catch it
    // raises the bonus for the next try, here by 5.
    struct Case { float Distance; uint8_t Bees; int32_t Roll; uint8_t Infected; int32_t SpreadBonus; } cases[] = {
        { 20.0f, 0, 5, 1, 0 }, { 30.0f, 0, 5, 0, 0 }, { 20.0f, 1, 5, 0, 0 }, { 20.0f, 0, 50, 0, 5 },
    };
    for (const Case& c : cases) {
        // The orchards of the case before would otherwise stand in range and take part in the
        // spreading.
        ReleaseAllOrchards(&List);
        CMVOrvaneOrchard* sick = Place(4, 4, qeFloat3(0.0f, 0.0f, 0.0f));
        CMVOrvaneOrchard* other = Place(4, 4, qeFloat3(c.Distance, 0.0f, 0.0f));
        sick->Stage = EOSTG_Ripening;
        sick->PestActive = 1;
        sick->PestMonthsLeft = 3.0f;
        other->BeesActive = c.Bees;
        W.Roll = c.Roll;
        // The spreading and the countdown both hang on a new month, so one update takes the months
        // left from 3 to 2.
        Calendar.NewMonth = 1;
        W.Step = 0.0f;
        // The whole list is updated and not one orchard through Tick, so the month's flag has to
        // be cleared by hand afterwards.
        UpdateCityOrchards(&List);
        Calendar.NewMonth = 0;
        EXPECT_EQ(c.Infected, other->PestActive) << c.Distance << " roll " << c.Roll;
        EXPECT_FLOAT_EQ(2.0f, sick->PestMonthsLeft);
        EXPECT_EQ(c.SpreadBonus, sick->PestSpreadBonus);
    }
}

TEST_F(Orchards, AFirstTreeStageOfNoTimeIsPassedAtOnce)
{
    Templates[0]->VisualStages[0]->DurationFactor = 0.0f;
    Templates[0]->VisualStages[0]->Scale = qeFloat3(0.5f, 0.5f, 0.5f);
    CMVOrvaneOrchard* o = Place(4, 4);
    o->OrchardSort = 0;
    // Set by hand because this orchard never went through the planting, which would normally
    // provide the time for the stages.
    o->GrowthDuration = 100.0f;
    // The seedling is not added to the orchard's own list, so the test owns it and deletes it at
    // the end.
    CMVOrvaneOrchardSeedling* s = CreateOrchardSeedling(o, qeFloat3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(1, s->TreeStageIndex);
    // The skipped stage still leaves its mark: its end scale of 0.5 is where the second stage
    // begins.
    EXPECT_FLOAT_EQ(0.5f, s->TreeScale.x);
    EXPECT_FLOAT_EQ(0.5f, s->TreeScaleFrom.x);
    EXPECT_FLOAT_EQ(40.0f, s->TreeStageDuration);   // the second stage: 0.4 x 100
    // Half through the stage, half way between its two scales.
    InterpolateSeedlingTree(s, 20.0f);
    EXPECT_FLOAT_EQ(0.75f, s->TreeScale.x);
    delete s;
}

TEST_F(Orchards, ChoosingAnotherSortWhileTheTreesGrowClearsThemForTheNewSowing)
{
    // Its place in the list is its sort number, so this one is sort 1.
    Templates.AddNew();                        // a second sort without stages
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneOrchard* o = ReadyOrchard(4, 4, &w);
    PlantAll(o, w);
    ASSERT_EQ(EOSTG_PlantGrowthing, o->Stage);
    o->NextOrchardSort = 1;
    // One update both takes the new sort and clears the trees; the orchard goes back to waiting
    // for a sowing month and does not till at once.
    Tick(o, 0.1f);
    EXPECT_EQ(EOSTG_WaitingForSeedtime, o->Stage);
    EXPECT_EQ(1, o->OrchardSort);
    EXPECT_EQ(0u, o->Seedlings.ElementNum());
}

// A new orchard joins the done research rules: the first building of the rule's kind in
// range raises its yield (12); it raises the neighbours' bonus of every building in range
// without one (15), the bonus production reads, and takes that back when it goes.
TEST_F(Orchards, ANewOrchardTakesAndGivesTheResearchedBonuses)
{
    const int32_t MILL = 18, OTHER = 17;
    CContainer<CMVOrvaneProductionBuilding> buildings{ 4, 4 };
    // The container holds the pointers, and the test deletes the buildings through it at the end.
    auto building = [&](int32_t type, float x, float bonus) {
        CMVOrvaneProductionBuilding* b = buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingType = type;
        b->Position = qeFloat3(x, 0.0f, 60.0f);
        b->NeighbourBonus = bonus;
        return b;
    };
    // Measured from the orchard at x = 50 these stand 5, 2, 2 and 40 units away, against the
    // rule's radius of 10.
    CMVOrvaneProductionBuilding* mill = building(MILL, 55.0f, 0.0f);
    CMVOrvaneProductionBuilding* other = building(OTHER, 52.0f, 0.0f);
    CMVOrvaneProductionBuilding* helped = building(OTHER, 48.0f, 0.3f);
    CMVOrvaneProductionBuilding* distant = building(OTHER, 90.0f, 0.0f);
    OrchardServicesTable.Buildings = &buildings;
    // Answers for a research rule: the result says whether it is done, and the out values give the
    // building type, the range, the bonus and its kind. Only the two orchard rules are done here.
    OrchardServicesTable.ResearchBonus = [](int32_t entry, int32_t* type, float* radius, float* value, int32_t* kind) {
        *type = 18;
        *radius = 10.0f;
        *value = entry == ORCHARD_BONUS_FROM_BUILDING ? 0.2f : 0.05f;
        *kind = 3;
        return entry == ORCHARD_BONUS_FROM_BUILDING || entry == ORCHARD_BONUS_TO_BUILDING;
    };
    // The rules are applied during the placement, so the buildings and the callback have to be in
    // the table before it.
    CMVOrvaneOrchard* o = Place(4, 4);
    EXPECT_FLOAT_EQ(0.2f, o->YieldBonus);
    ASSERT_EQ(1u, o->EffectLinks.ElementNum());
    // The mill is chosen although other buildings stand nearer, since the type has to match.
    EXPECT_EQ(mill, o->EffectLinks[0]->Other);
    for (CMVOrvaneProductionBuilding* b : { mill, other }) {
        EXPECT_FLOAT_EQ(0.05f, b->NeighbourBonus);
        ASSERT_EQ(1u, b->OrchardLinks.ElementNum());
        EXPECT_EQ(o, b->OrchardLinks[0]->Other);
        // The orchard's gift goes only into the neighbours' bonus; this other bonus stays
        // untouched.
        EXPECT_EQ(0.0f, b->EffectBonus);
    }
    // A bonus that is already there is neither raised nor replaced, so the release has nothing to
    // take back from this building.
    EXPECT_FLOAT_EQ(0.3f, helped->NeighbourBonus);
    EXPECT_EQ(0.0f, distant->NeighbourBonus);

    ReleaseCityOrchard(o);
    EXPECT_EQ(0.0f, mill->NeighbourBonus);
    EXPECT_EQ(0.0f, other->NeighbourBonus);
    EXPECT_EQ(0u, other->OrchardLinks.ElementNum());
    // TearDown still releases the orchards after this, so the table must not name the buildings
    // once they are deleted.
    OrchardServicesTable.Buildings = nullptr;
    buildings.DeleteAllPointers();
}

TEST_F(Orchards, RemovalGivesBackTheWorkersAndTheTileFlags)
{
    // Static, so that the callback can write to it without a capture.
    static int32_t marked = -1;
    OrchardServicesTable.MarkFootprint = [](CMVOrvaneOrchard*, int32_t value) { marked = value; };
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneOrchard* o = ReadyOrchard(4, 4, &w);
    // Placing the orchard marks its tiles with 1, and releasing it marks them with 0.
    EXPECT_EQ(1, marked);
    PlantAll(o, w);
    ASSERT_EQ(4u, o->Seedlings.ElementNum());
    // The release empties the orchard but does not delete it, so its lists can still be read here;
    // the object itself stays in List until TearDown.
    ReleaseCityOrchard(o);
    EXPECT_EQ(0, marked);
    EXPECT_EQ(0u, o->Workers.ElementNum());
    EXPECT_EQ(0u, o->Seedlings.ElementNum());
    EXPECT_EQ(nullptr, w->AIActionObject);
    EXPECT_EQ(nullptr, o->Assembly);
}

namespace {

// Saves the list through a real file and hands back its bytes, so that tests can compare, cut or
// alter them.
std::string OrchardBlockBytes(CContainer<CMVOrvaneOrchard>* list)
{
    return FileBytesOf(L"OrchardBlock.bin", [&](QE_FileIO* f) { return SaveOrchardsToSaveFileBin(list, f); });
}

// The version tells the loader which fields to expect, so it must match the way the bytes were
// written; 149 goes with what the save function writes.
bool ReadOrchardBlock(CContainer<CMVOrvaneOrchard>* list, const std::string& bytes, int32_t version = 149)
{
    return ReadBlockFile(L"OrchardBlockIn.bin", bytes, [&](QE_FileIO* f) { return LoadOrchardFromSaveFileBin(list, f, version); });
}

} // namespace

TEST_F(Orchards, TheSaveBlockReadsBackWhatWasWritten)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneOrchard* o = ReadyOrchard(4, 4, &w);
    PlantAll(o, w);
    // Values unlike those of a new orchard, so a field that is lost or shifted on the way shows
    // up.
    o->ActorId = 41;
    o->PestActive = 1;
    o->PestMonthsLeft = 2.5f;
    o->BeesYieldFactor = 1.25f;
    o->YieldBonus = 0.2f;
    OrchardBuildCost* cost = o->BuildCosts.AddNew();
    cost->ResourceKind = Lumber;
    cost->Needed = 7;
    cost->Delivered = 3;
    FieldEffectLink* link = o->EffectLinks.AddNew();
    link->OtherId = 12;
    link->EffectKind = 3;
    link->Value = 0.4f;
    o->Seedlings[2]->TreeStageIndex = 1;
    const std::string first = OrchardBlockBytes(&List);
    ASSERT_FALSE(first.empty());
    CContainer<CMVOrvaneOrchard> loaded{ 4, 4 };
    LogCapture log;
    ASSERT_TRUE(ReadOrchardBlock(&loaded, first));
    EXPECT_TRUE(log.Contains("LoadOrchardFromSaveFileBin <Orch>"));
    ASSERT_EQ(1u, loaded.ElementNum());
    const CMVOrvaneOrchard* back = loaded[0];
    EXPECT_EQ(41, back->ActorId);
    EXPECT_EQ(o->Stage, back->Stage);
    EXPECT_EQ(0, back->OrchardSort);
    EXPECT_EQ(o->TreeCount, back->TreeCount);
    EXPECT_FLOAT_EQ(o->GrowthDuration, back->GrowthDuration);
    EXPECT_EQ(1, back->PestActive);
    EXPECT_FLOAT_EQ(1.25f, back->BeesYieldFactor);
    ASSERT_EQ(4u, back->Seedlings.ElementNum());
    EXPECT_EQ(1, back->Seedlings[2]->TreeStageIndex);
    // The models do not come back from the bytes as pointers; the loader finds them again by the
    // sort and the tree's stage.
    EXPECT_NE(nullptr, back->Seedlings[2]->TreeModel);
    EXPECT_FLOAT_EQ(o->Seedlings[3]->Position.z, back->Seedlings[3]->Position.z);
    ASSERT_EQ(1u, back->BuildCosts.ElementNum());
    EXPECT_EQ(3, back->BuildCosts[0]->Delivered);
    // After the reading alone the orchard knows its workers only by id; the pointers come with the
    // resolving step.
    ASSERT_EQ(1u, back->WorkerIds.ElementNum());
    EXPECT_EQ(w->ActorId, *back->WorkerIds[0]);
    // Writing the loaded list again must give the same bytes, which covers the fields not compared
    // one by one above.
    EXPECT_EQ(first, OrchardBlockBytes(&loaded));
    // The workers come back by their ids; a link to a building that is not there goes.
    ResolveOrchardsAfterLoad(&loaded, 149);
    ASSERT_EQ(1u, loaded[0]->Workers.ElementNum());
    EXPECT_EQ(w, loaded[0]->Workers[0]);
    EXPECT_EQ(0u, loaded[0]->EffectLinks.ElementNum());
    // The loaded list is local, so TearDown does not reach it; it is released while the villagers
    // it points to still exist.
    ReleaseAllOrchards(&loaded);
}

TEST_F(Orchards, ADamagedSaveBlockIsRefusedAndLosesNothing)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneOrchard* o = ReadyOrchard(4, 4, &w);
    PlantAll(o, w);
    // With a second orchard in the block, the cut at its end strikes after the first record has
    // been read in full, so the loader has to drop a good record too.
    Place(6, 6, qeFloat3(10.0f, 0.0f, 10.0f));
    const std::string good = OrchardBlockBytes(&List);
    // The tag is 8 characters of 2 bytes, 16 in all, and the stage then begins at byte 48.
    const size_t stageAt = 16 + 4 + 12 + 8 + 8;   // tag, count, position, sizes, two sorts
    std::string badStage = good;
    badStage[stageAt] = 40;
    std::string hugeSize = good;
    // This is the second byte of the first side, whose low byte comes first: 4 + 127 x 256 = 32516
    // tiles, far above 1024.
    hugeSize[16 + 4 + 12 + 1] = (char)0x7f;   // 4 + 0x7f00 tiles
    struct Case { const char* What; std::string Bytes; } cases[] = {
        { "cut short", good.substr(0, good.size() - 9) },
        { "a count beyond the bytes", good.substr(0, 16) + std::string("\xff\xff\x00\x00", 4) + good.substr(20) },
        { "a stage the machine does not know", badStage },
        { "a side of more than 1024 tiles", hugeSize },
    };
    for (const Case& c : cases) {
        CContainer<CMVOrvaneOrchard> loaded{ 4, 4 };
        // The list is not empty beforehand, so the test sees that a refused block neither adds a
        // record nor removes the one that was there.
        loaded.Add(new CMVOrvaneOrchard)->ActorId = 5;
        LogCapture log;
        EXPECT_FALSE(ReadOrchardBlock(&loaded, c.Bytes)) << c.What;
        EXPECT_TRUE(log.Contains("Error! LoadOrchardFromSaveFileBin")) << c.What;
        ASSERT_EQ(1u, loaded.ElementNum()) << c.What;
        EXPECT_EQ(5, loaded[0]->ActorId);
        ReleaseAllOrchards(&loaded);
    }
}

TEST(OrchardTemplates, TheReaderTakesItemsStagesAndSowingMonths)
{
    MakeFolders(L"Orchards");
    // Good entries stand on both sides of the bad ones, so the test shows that the reader reports
    // an error and carries on with the rest of the block.
    WriteUtf16File(L"Orchards\\Pear.orc",
                   L"OrchardTemplate Pear\n"
                   L"Upkeep: { PerTile: { Item: Wheat 36 Item: Nothing 4 Bogus } }\n"
                   L"Production: { PerTile: { Item: Apple 2.9 } }\n"
                   L"Seedtime: { 2 40 3 203 }\n"
                   L"VisualStages: { StartScale: 0.2 VisualStage: { Scale: 2 DurationFactor: 0 } "
                   L"VisualStage: { ScaleXYZ: 1 2 3 Color: 0.5 0.6 0.7 } Junk }\n"
                   L"VisualFruitStages: { StartScaleXYZ: 0.1 0.2 0.3 VisualStage: { } }\n"
                   L"Orphan\n");
    // The item names are looked up in the base tables, and these tests have no fixture that loads
    // them.
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    OrchardPlantTemplate t;
    LogCapture log;
    ReadOrchardTemplateFile(&t, L"Orchards\\Pear.orc");
    ASSERT_EQ(1u, t.Upkeep.ElementNum());
    EXPECT_EQ(36, t.Upkeep[0]->Amount);
    EXPECT_TRUE(log.Contains("Error! CreateCityOrchardTemplates Upkeep PerTile Item <Nothing> not exist in base"));
    EXPECT_TRUE(log.Contains("Error! CreateCityOrchardTemplates Upkeep PerTile wrong command <Bogus>"));
    ASSERT_EQ(1u, t.Production.ElementNum());
    EXPECT_EQ(2, t.Production[0]->Amount);     // 2.9 cut toward zero
    EXPECT_TRUE(IsOrchardSeedtimeMonth(&t, 2));
    EXPECT_TRUE(IsOrchardSeedtimeMonth(&t, 3));
    EXPECT_FALSE(IsOrchardSeedtimeMonth(&t, 4));
    // The calendar's months are 0 to 11: another number is reported and left out.
    EXPECT_EQ(2u, t.Seedtime.ElementNum());
    EXPECT_FALSE(IsOrchardSeedtimeMonth(&t, 40));
    EXPECT_TRUE(log.Contains("Error! CreateCityOrchardTemplates Seedtime month <40> is not 0 to 11"));
    EXPECT_TRUE(log.Contains("Error! CreateCityOrchardTemplates Seedtime month <203> is not 0 to 11"));
    // A single number sets all three axes, so any one of them can be checked.
    EXPECT_FLOAT_EQ(0.2f, t.StartScale.y);
    ASSERT_EQ(2u, t.VisualStages.ElementNum());
    EXPECT_FLOAT_EQ(2.0f, t.VisualStages[0]->Scale.z);
    // A duration factor of 0 in the file is kept as 0, while the second stage, which names none,
    // gets 1.
    EXPECT_FLOAT_EQ(0.0f, t.VisualStages[0]->DurationFactor);
    EXPECT_FLOAT_EQ(2.0f, t.VisualStages[1]->Scale.y);
    EXPECT_FLOAT_EQ(3.0f, t.VisualStages[1]->Scale.z);
    EXPECT_FLOAT_EQ(0.6f, t.VisualStages[1]->Color.y);
    EXPECT_FLOAT_EQ(1.0f, t.VisualStages[1]->DurationFactor);
    EXPECT_TRUE(log.Contains("Error! CreateCityOrchardTemplates VisualStages wrong command <Junk>"));
    EXPECT_TRUE(log.Contains("Error! CreateCityOrchardTemplates wrong command <Orphan>"));
    EXPECT_FLOAT_EQ(0.3f, t.FruitStartScale.z);
    // An empty stage block still counts as a stage, with default values.
    EXPECT_EQ(1u, t.VisualFruitStages.ElementNum());
    EXPECT_EQ(0u, t.VisualFlowerStages.ElementNum());
    EXPECT_FALSE(IsOrchardTemplatePlantable(&t));   // no model in the first tree stage
}

// A file cut inside a block, or before a block's brace, keeps what it read and says so.
TEST(OrchardTemplates, AFileThatEndsInsideABlockKeepsWhatItReadAndSaysSo)
{
    MakeFolders(L"Orchards");
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    // Each text stops at another depth: inside the month list, two blocks down in the upkeep, and
    // before a brace that should follow. The months read up to there must remain.
    const struct {
        const wchar_t* Text;
        uint32_t       Months;
    } cases[] = {
        { L"OrchardTemplate Cut Seedtime: { 2 3", 2 },
        { L"OrchardTemplate Cut Seedtime: { 2 } Upkeep: { PerTile: { Item: Wheat", 1 },
        { L"OrchardTemplate Cut Seedtime: { 4 } VisualStages:", 1 },
    };
    for (const auto& c : cases) {
        // The same file is overwritten for every case and read into a new template, so no months
        // are carried over.
        WriteUtf16File(L"Orchards\\Cut.orc", c.Text);
        OrchardPlantTemplate t;
        LogCapture log;
        ReadOrchardTemplateFile(&t, L"Orchards\\Cut.orc");
        EXPECT_EQ(c.Months, t.Seedtime.ElementNum());
        EXPECT_TRUE(log.Contains("Error! block not closed at the end of <Orchards\\Cut.orc>"));
    }
}

TEST(OrchardTemplates, TheDataTreesSortsAllHaveAPlantableTemplate)
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    CContainer<OrchardPlantTemplate> list{ 4, 4 };
    CreateCityOrchardTemplates(&list);
    // One template for each row of the sort table, in step with it, since a sort's row number is
    // used as the index into this list.
    ASSERT_EQ((uint32_t)GetBaseRowCount(ORCHARD_SORT_TABLE), list.ElementNum());
    ASSERT_GE(list.ElementNum(), 1u);
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        EXPECT_TRUE(IsOrchardTemplatePlantable(list[i])) << i;
        EXPECT_GE(list[i]->Production.ElementNum(), 1u) << i;
        EXPECT_GE(list[i]->Seedtime.ElementNum(), 1u) << i;
    }
    ReleaseOrchardPlantTemplateModels(&list);
    list.DeleteAllPointers();
}

namespace {

// One orchard record in the form an older save version wrote: a state image of the
// version's length and only the fields that version had, no cost, no id, no link.
struct OldRecord {
    // By default the orchard is in the middle of a harvest, the case in which the versions differ
    // most after loading.
    int32_t Stage = EOSTG_WaitHarvesting;
    int32_t Seedlings = 2;
    int32_t WorkerId = -1;
    // Not 0, so that a value read from the file can be told from one the construction left.
    float   PathStartX = 7.0f;
};

// Appends the bytes of a value as they lie in memory, so it suits only plain types without
// pointers or hidden state.
template <typename T> void Put(std::string& out, const T& value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

std::string OldBlock(int32_t version, const OldRecord& r)
{
    std::string out;
    const wchar_t tag[8] = { L'O', L'r', L'c', L'h', 0, 0, 0, 0 };
    for (wchar_t c : tag) {
        // Each character is written as 2 bytes, whatever the size of wchar_t on the platform.
        Put<uint16_t>(out, (uint16_t)c);
    }
    Put<int32_t>(out, 1);
    Put(out, qeFloat3(10.0f, 0.0f, 10.0f));
    Put<int32_t>(out, 4);
    Put<int32_t>(out, 4);
    CMVOrvaneOrchard state;
    state.OrchardSort = 0;
    state.Stage = r.Stage;
    state.TreeCount = r.Seedlings;
    state.PlacementSoilQuality = 80.0f;
    state.PathStart = qeFloat3(r.PathStartX, 0.0f, 0.0f);
    // The image is always built in full and then cut. The tree count ends at byte 108 and the
    // placement's soil at byte 136, so a version below 29 loses the soil and one below 69 loses
    // the walk's start, which fills bytes 136 to 148.
    const size_t length = version >= 69 ? 187 : version >= 29 ? 136 : 108;
    std::string full(187, '\0');
    // The state fields in their saved order, as the block lays them out.
    size_t at = 0;
    // Copies a field to the running offset and moves it on, so the order of the calls below is the
    // layout itself; swapping two of them would shift what the loader reads.
    const auto field = [&](const void* p, size_t n) {
        memcpy(&full[at], p, n);
        at += n;
    };
    field(&state.OrchardSort, 4); field(&state.NextOrchardSort, 4); field(&state.Stage, 4);
    field(&state.WorkersWanted, 4);
    for (int i = 0; i < 8; i++) field(&state.WorkTimer, 4);   // the work timers: all 0
    field(&state.InnerMin, 12); field(&state.InnerMax, 12);
    for (int i = 0; i < 7; i++) field(&state.BlossomTimer, 4);   // blossom, fruit and rest: all 0
    field(&state.SoilQuality, 4); field(&state.TreeCount, 4);
    for (int i = 0; i < 5; i++) field(&state.WorkerLimit, 4);   // the worker counts: all 0
    field(&state.HarvestWaitTimer, 4); field(&state.PlacementSoilQuality, 4);
    field(&state.PathStart, 12);
    out.append(full, 0, length);
    Put<int32_t>(out, 61);                     // the orchard's id
    if (version > 87) Put<float>(out, 0.0f);
    if (version > 98) {
        Put<uint8_t>(out, 0); Put<float>(out, 0.0f); Put<uint8_t>(out, 0); Put<int32_t>(out, 0);
    }
    if (version > 100) { Put<int32_t>(out, 0); Put<float>(out, 0.0f); }
    Put<int32_t>(out, 0);                      // no cost
    // Five lists of villager ids follow, each with its count first; the worker goes into the last
    // and the others stay empty.
    for (int l = 0; l < 5; l++) {
        if (l == 4 && r.WorkerId != -1) {
            Put<int32_t>(out, 1);
            Put<int32_t>(out, r.WorkerId);
        } else {
            Put<int32_t>(out, 0);
        }
    }
    Put<int32_t>(out, r.Seedlings);
    for (int32_t i = 0; i < r.Seedlings; i++) {
        CMVOrvaneOrchardSeedling s;
        // A tree's own image is zero but for its first 4 bytes; its position and a matrix follow
        // outside it.
        std::string seedling(180, '\0');
        memcpy(&seedling[0], &s.Reserved, 4);
        out += seedling;
        // The trees stand 2 units apart from x = 9, the place the harvest test expects the worker
        // to be sent to.
        Put(out, qeFloat3(9.0f + 2.0f * (float)i, 0.0f, 11.0f));
        const qeMatrix identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
        Put(out, identity);
    }
    if (version > 88) Put<int32_t>(out, 0);
    // Harvest index 1 and amount 8, written only by versions above 107; an older save has no way
    // to say which tree was next.
    if (version > 107) { Put<int32_t>(out, 1); Put<int32_t>(out, 8); }
    if (version > 138) Put<int32_t>(out, -1);
    if (version > 139) Put<int32_t>(out, 0);
    return out;
}

} // namespace

TEST_F(Orchards, OlderSavesFillTheStateImageAsFarAsTheirVersionWrote)
{
    struct Case { int32_t Version; float PlacementSoil; float PathStartX; } cases[] = {
        { 149, 80.0f, 7.0f }, { 60, 80.0f, 0.0f },  // 136 bytes: the walk keeps its construction value
        { 28, 100.0f, 0.0f },                        // 108 bytes: up to the tree count; the soil as measured
    };
    for (const Case& c : cases) {
        CContainer<CMVOrvaneOrchard> loaded{ 4, 4 };
        OldRecord r;
        r.Stage = EOSTG_WaitForFlowers;
        // The version is given twice, once to write the bytes and once to read them; the two must
        // agree or the reader would take the wrong lengths.
        ASSERT_TRUE(ReadOrchardBlock(&loaded, OldBlock(c.Version, r), c.Version)) << c.Version;
        ASSERT_EQ(1u, loaded.ElementNum());
        EXPECT_EQ(EOSTG_WaitForFlowers, loaded[0]->Stage) << c.Version;
        EXPECT_EQ(2, loaded[0]->TreeCount) << c.Version;
        EXPECT_FLOAT_EQ(c.PlacementSoil, loaded[0]->PlacementSoilQuality) << c.Version;
        EXPECT_FLOAT_EQ(c.PathStartX, loaded[0]->PathStart.x) << c.Version;
        EXPECT_EQ(2u, loaded[0]->Seedlings.ElementNum());
        EXPECT_NE(nullptr, loaded[0]->Seedlings[0]->TreeModel) << "the sort's first stage model";
        ReleaseAllOrchards(&loaded);
    }
}

TEST_F(Orchards, AHarvestSavedByVersion100ResumesAtTheFirstTree)
{
    CMVOrvaneHuman* w = Person(Farmer);
    for (int32_t version : { 100, 149 }) {
        CContainer<CMVOrvaneOrchard> loaded{ 4, 4 };
        OldRecord r;
        // Written before the loading, since the resolving step finds the villager by this id.
        r.WorkerId = w->ActorId;
        ASSERT_TRUE(ReadOrchardBlock(&loaded, OldBlock(version, r), version)) << version;
        ResolveOrchardsAfterLoad(&loaded, version);
        const CMVOrvaneOrchard* o = loaded[0];
        ASSERT_EQ(1u, o->Workers.ElementNum());
        // Version 100 has no harvest index or amount in its bytes, so the harvest starts over: the
        // orchard waits for its harvester again and the worker is sent to the first tree.
        if (version == 100) {
            EXPECT_EQ(EOSTG_WaitingHarvester, o->Stage);
            EXPECT_EQ(-1, o->HarvestIndex);
            EXPECT_EQ(EHMN_AIS_GoToWork, w->AIState);
            EXPECT_EQ(EHMN_AIS_OrchardHarvest, w->AINextState);
            EXPECT_FLOAT_EQ(9.0f, w->AIDestination.x);
        } else {
            EXPECT_EQ(EOSTG_WaitHarvesting, o->Stage);   // a newer save keeps its place in the harvest
            EXPECT_EQ(1, o->HarvestIndex);
            EXPECT_EQ(8, o->HarvestAmount);
        }
        // Released within the loop, so the worker is free of the first orchard before the second
        // version binds him again.
        ReleaseAllOrchards(&loaded);
    }
}

// A removed orchard leaves no pile naming it: its harvest lying or carried stays in the world
// as a plain pile, while another orchard's piles and unowned piles are left as they are.
TEST_F(Orchards, RemovalLeavesNoPileNamingTheOrchard)
{
    CMVOrvaneOrchard* o = Place(4, 4);
    CMVOrvaneOrchard* p = Place(4, 4, qeFloat3(90.0f, 0.0f, 60.0f));
    o->ActorId = 51;
    p->ActorId = 52;
    // The cases cover both ways a pile can belong to an orchard, by its owner alone and by the
    // orchard's waiting list as well, and two piles that the removal must not touch.
    struct Case {
        const char*       What;
        CMVOrvaneOrchard* Owner;
        bool              Waiting;             // in the orchard's list of piles for the carriage
        CMVOrvaneOrchard* OwnerAfter;
    } cases[] = {
        { "waiting for the carriage", o, true, nullptr },
        { "carried by a farmer", o, false, nullptr },
        { "another orchard's harvest", p, true, p },
        { "a pile of no field", nullptr, false, nullptr },
    };
    std::vector<CMVOrvaneResourceInWorld*> piles;
    for (const Case& c : cases) {
        CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(Stock.get(), Apple, 4, qeFloat3(), qeFloat3(), 0);
        ASSERT_NE(nullptr, pile);
        if (c.Owner) {
            // The owner is kept in three fields, the pointer, a flag and the id, and the removal
            // has to clear all of them; an id left behind would name the orchard again after a
            // save.
            pile->Owner = c.Owner;
            pile->OwnerBound = 1;
            pile->OwnerId = c.Owner->ActorId;
        }
        if (c.Waiting) {
            // The pile is now in two lists: the stock holds it in the world, and the orchard only
            // notes it for collection.
            c.Owner->HarvestPiles.Add(pile);
        }
        piles.push_back(pile);
    }
    const uint32_t lying = Stock->ResourcesInWorld.ElementNum();
    ReleaseCityOrchard(o);
    ASSERT_EQ(lying, Stock->ResourcesInWorld.ElementNum());   // nothing harvested is lost
    for (size_t i = 0; i < piles.size(); i++) {
        // The piles were made in the order of the cases, so the same index fits both.
        const Case& c = cases[i];
        EXPECT_EQ(static_cast<QEActor*>(c.OwnerAfter), piles[i]->Owner) << c.What;
        EXPECT_EQ(c.OwnerAfter ? 1 : 0, piles[i]->OwnerBound) << c.What;
        EXPECT_EQ(c.OwnerAfter ? c.OwnerAfter->ActorId : -1, piles[i]->OwnerId) << c.What;
    }
    EXPECT_EQ(0u, o->HarvestPiles.ElementNum());
    EXPECT_EQ(1u, p->HarvestPiles.ElementNum());
    // Only the pointers are dropped here; the piles are still in the stock's list and are released
    // with it in TearDown.
    p->HarvestPiles.ClearPointers();
}

// A carriage serves one field: a save in which a second orchard names a carriage already
// claimed leaves that orchard without it ("Error!"), so removing one never frees the
// carriage under the other.
TEST_F(Orchards, ACarriageIsClaimedByOneOrchardOnly)
{
    CMVOrvaneOrchard elsewhere;                // a farm field or orchard read before this block
    struct Case {
        const char* What;
        int32_t     Orchards;                  // orchards naming the carriage
        QEActor*    HeldBy;                    // the carriage's field before the block is read
    } cases[] = {
        { "one orchard", 1, nullptr },
        { "two orchards", 2, nullptr },
        { "a field of another block", 1, &elsewhere },
    };
    for (const Case& c : cases) {
        CContainer<CMVOrvaneCarriage> carts{ 2, 2 };
        CMVOrvaneCarriage* cart = carts.Add(new CMVOrvaneCarriage);
        cart->ActorId = 300;
        // The loader looks up a carriage's id in this container, so it has to be set before the
        // block is read.
        OrchardServicesTable.Carriages = &carts;
        CContainer<CMVOrvaneOrchard> saved{ 4, 4 };
        for (int32_t i = 0; i < c.Orchards; i++) {
            CMVOrvaneOrchard* o = AddNewCityOrchard(&saved, qeFloat3(10.0f + 20.0f * (float)i, 0.0f, 10.0f), 4, 4, false);
            o->ActorId = 60 + i;
            // The clash is made by hand, by letting every saved orchard name the same carriage.
            o->Carriage = cart;
        }
        const std::string bytes = OrchardBlockBytes(&saved);
        for (uint32_t i = 0; i < saved.ElementNum(); i++) {
            // The carriage is taken off before the release, so that releasing these orchards does
            // not touch the one the loaded orchards are about to claim.
            saved[i]->Carriage = nullptr;
        }
        ReleaseAllOrchards(&saved);
        cart->ParentFarmOrOrchard = c.HeldBy;
        CContainer<CMVOrvaneOrchard> loaded{ 4, 4 };
        LogCapture log;
        ASSERT_TRUE(ReadOrchardBlock(&loaded, bytes)) << c.What;
        ASSERT_EQ((uint32_t)c.Orchards, loaded.ElementNum()) << c.What;
        const bool refused = c.Orchards > 1 || c.HeldBy;
        EXPECT_EQ(refused, log.Contains("Error! LoadOrchardFromSaveFileBin: the orchard")) << c.What;
        // A holder from before the reading keeps the carriage; otherwise the first orchard in the
        // block gets it.
        QEActor* const parent = c.HeldBy ? c.HeldBy : static_cast<QEActor*>(loaded[0]);
        EXPECT_EQ(parent, cart->ParentFarmOrOrchard) << c.What;
        int32_t holders = 0;
        for (uint32_t i = 0; i < loaded.ElementNum(); i++) {
            const bool holds = loaded[i]->Carriage != nullptr;
            holders += holds ? 1 : 0;
            // The link must agree in both directions: an orchard that names the carriage is the
            // one the carriage names.
            EXPECT_EQ(holds, loaded[i]->Carriage == cart && cart->ParentFarmOrOrchard == loaded[i]) << c.What << " " << i;
        }
        EXPECT_EQ(c.HeldBy ? 0 : 1, holders) << c.What;
        // Both ends are undone by hand before the release, and the table forgets the container
        // before the carriage is deleted, as TearDown still works through that table.
        cart->ParentFarmOrOrchard = nullptr;
        for (uint32_t i = 0; i < loaded.ElementNum(); i++) {
            loaded[i]->Carriage = nullptr;
        }
        ReleaseAllOrchards(&loaded);
        OrchardServicesTable.Carriages = nullptr;
        carts.DeleteAllPointers();
    }
}
