// Farm fields: placement and its costs, the crop slots, the yearly stage machine by month
// and season, the yield and its split over the crops, the field workers, the weekly upkeep
// and the monthly pests, the winter ornament; over a small hand-made world (a stock, a
// calendar, villagers and one crop template whose stages carry empty models).
#include <gtest/gtest.h>
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Frustum.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <memory>
#include <vector>

namespace {
// The fixture fills FarmServicesTable with small functions that read the global W, so a test sets
// the frame step, snow, dice and years by plain assignment. Tick is the path into the code: it
// sets the step and month, runs UpdateCityFarm once and clears the calendar's new-day, new-week
// and new-month flags. Many tests write Stage or a worker's AIState by hand to jump to the point
// they examine, so nobody really walks here. Releasing a farm touches its people and piles, so the
// farms must go before the stock and the villagers.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// At namespace scope, so that the service lambdas can read it without a capture.
struct FarmWorld {
    float   Step = 0.0f;
    float   Snow = 0.0f;
    int32_t Roll = 0;                          // what rand() answers
    int32_t Years = 0;
};
FarmWorld W;

// Row numbers are looked up by the text in column 1, so the tests do not depend on the order of
// the data rows. A negative result counts as not found.
int32_t Row(int table, const wchar_t* key) { return GetFieldIdByColumn(table, 1, key); }

class Farms : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The tables are shared by the whole process, so they are loaded only if no earlier suite
        // has done so.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        // W outlives each test, so a roll or snow depth left by the last one must be cleared here.
        W = FarmWorld();
        ReleaseResourceTemplateList(&PileTemplates);
        InitResourceTemplateList(&PileTemplates);
        ResourcePileServicesTable = ResourcePileServices();
        ResourcePileServicesTable.Templates = &PileTemplates;
        Stock = std::make_unique<CMVOrvaneResources>();
        Stock->InitCityResources();
        Stock->AddResourceHistoryYear();
        Wheat = Row(34, L"Wheat");
        Lumber = Row(34, L"Lumber");
        Farmer = Row(31, L"Farmer");
        ASSERT_GE(Wheat, 0);
        ASSERT_GE(Farmer, 0);
        // One crop: sown in months 2 to 4, two wheat per tile, three visual stages; row 0 of
        // the data tree's crop table gives the durations in days (2 + 0.05 per tile, 0.05
        // per tile, 60, fallow 30).
        CropTemplate* t = Crops.AddNew();
        // Months count from 0 to 11. The container holds pointers, so each month is allocated and
        // then written through what Add returns.
        for (int32_t m : { 2, 3, 4 }) {
            *t->SeedtimeMonths.Add(new int32_t) = m;
        }
        ResourceAmount* yield = t->ProductionPerTile.AddNew();
        yield->ResourceId = Wheat;
        yield->Amount = 2;
        // The factors add up to 1 and divide the growth time among the stages: of 60 days, the
        // first stage gets 18, the second 24 and the third 18.
        for (float factor : { 0.3f, 0.4f, 0.3f }) {
            CropVisualStage* stage = t->VisualStages.AddNew();
            stage->DurationFactor = factor;
            stage->Models.Add(new QE_Assembly);
        }
        t->VisualStages[2]->Scale = qeFloat3(1.0f, 2.0f, 1.0f);
        Base = new QE_Assembly;
        // Services not assigned below keep their defaults; tests that need a price or an active
        // building set that entry themselves.
        FarmServicesTable = FarmServices();
        FarmServices& s = FarmServicesTable;
        s.Stock = Stock.get();
        s.Calendar = &Calendar;
        s.Farms = &List;
        s.Villagers = &People;
        s.Crops = &Crops;
        s.BuildCostPerTile = &PerTile;
        s.BaseField = Base;
        s.FrameStep = [] { return W.Step; };
        // A day lasts one second, so the seconds given to Tick can be read as days in the stage
        // durations.
        s.DayLength = [] { return 1.0f; };
        s.SnowCover = [] { return W.Snow; };
        // Every roll in an update gets the same number, which makes chances and row choices
        // predictable.
        s.Random = [] { return W.Roll; };
        s.YearsElapsed = [] { return W.Years; };
        s.DecorationRows = [] { return 1; };
        s.OrnamentRows = [] { return 2; };
        // An empty model for whatever row is asked, so decorations and ornaments need no model
        // files.
        s.LoadModel = [](int32_t, int32_t) { return new QE_Assembly; };
    }
    void TearDown() override
    {
        // Farms go first, while the villagers and the stock still exist, because releasing a field
        // unbinds its workers and carriers and disowns its piles.
        ReleaseAllCityFarms(&List);
        ReleaseResourcesInWorld(Stock.get());
        Stock.reset();
        ReleaseResourceTemplateList(&PileTemplates);
        ReleaseCropTemplateModels(&Crops);
        Crops.DeleteAllPointers();
        People.DeleteAllPointers();
        PerTile.DeleteAllPointers();
        // The table must not keep pointing at the model that is deleted just below.
        FarmServicesTable.BaseField = nullptr;
        Base->Release();
        delete Base;
        FarmServicesTable = FarmServices();
    }
    // The position is the centre of the field: with 3 tiles along x at 50, it runs from 48.5 to
    // 51.5.
    CMVOrvaneFarm* Place(int32_t sx, int32_t sz, const qeFloat3& at = qeFloat3(50.0f, 0.0f, 60.0f))
    {
        return AddCityFarm(&List, at, sx, sz, 0);
    }
    CMVOrvaneHuman* Person(int32_t profession, const qeFloat3& at = qeFloat3(50.0f, 0.0f, 60.0f))
    {
        CMVOrvaneHuman* v = People.AddNew();
        v->Profession = profession;
        v->Age = 300;
        v->SetPosition(at);
        // Taken after the person has been added, so the first one gets 701 and the ids in a test
        // differ.
        v->ActorId = 700 + (int32_t)People.ElementNum();
        return v;
    }
    // One update of the farm of `dt` seconds in the month.
    void Tick(CMVOrvaneFarm* f, float dt, int32_t month = 3)
    {
        W.Step = dt;
        Calendar.Month = month;
        UpdateCityFarm(f);
        // The flags last for one update. A test that wants another new day, week or month must set
        // the flag again before the next Tick.
        Calendar.NewDay = Calendar.NewWeek = Calendar.NewMonth = 0;
    }
    // A farm ready for its season: the site done, wheat chosen, one farmer bound.
    CMVOrvaneFarm* ReadyFarm(int32_t sx, int32_t sz, CMVOrvaneHuman** worker)
    {
        CMVOrvaneFarm* f = Place(sx, sz);
        // Skips clearing the site and the deliveries, which have their own test.
        f->Stage = EFSTG_WaitForCropSortChoose;
        // This is a row in Crops. The machine copies it to CropSort on the first update, so
        // CropSort is still -1 when this returns.
        f->WantedCropSort = 0;
        *worker = Person(Farmer);
        SendHumanToFarmWork(f, *worker);
        return f;
    }

    std::unique_ptr<CMVOrvaneResources> Stock;
    CMVOrvaneResourcesTemplateList PileTemplates;
    DayCycle Calendar;
    CContainer<CMVOrvaneFarm> List{ 8, 8 };
    CContainer<CMVOrvaneHuman> People{ 8, 8 };
    CContainer<CropTemplate> Crops{ 4, 4 };
    CContainer<FloatResourceAmount> PerTile{ 4, 2 };
    QE_Assembly* Base = nullptr;
    int32_t Wheat = -1, Lumber = -1, Farmer = -1;
};

} // namespace

TEST_F(Farms, ANewFarmStartsWithoutCropAndTheMachineIdle)
{
    CMVOrvaneFarm f;
    EXPECT_EQ(29, f.GetActorType());
    EXPECT_EQ(-1, f.CropSort);
    EXPECT_EQ(-1, f.WantedCropSort);
    EXPECT_EQ(EFSTG_None, f.Stage);
    EXPECT_EQ(1, f.WorkersNeeded);
    EXPECT_EQ(100.0f, f.Fertility);
    EXPECT_EQ(-1, f.HarvestIndex);
    EXPECT_EQ(-1, f.DecorationRow);
    EXPECT_EQ(-1, f.CarriageId);
    EXPECT_EQ(144u, f.Crops.Capacity);
    EXPECT_EQ(32u, f.Crops.GrowStep);
    EXPECT_EQ(2u, f.PenLinks.Capacity);
    W.Step = 5.0f;
    // Even with five days passed, a farm that was never placed must not leave its first stage.
    UpdateCityFarmAILoop(&f);                  // stage 0: nothing happens
    EXPECT_EQ(EFSTG_None, f.Stage);
}

// The farm is still added to the list and returned, so a caller gets a valid pointer to a field
// without size, stage or model.
TEST_F(Farms, WithoutTheBaseFieldAFarmStaysAsConstructed)
{
    FarmServicesTable.BaseField = nullptr;
    // The capture has to exist before Place, since the error is logged during placement.
    LogCapture log;
    CMVOrvaneFarm* f = Place(4, 4);
    EXPECT_TRUE(log.Contains("Error! CreateCityFarm BaseFarmFieldAssembly = NULL"));
    EXPECT_EQ(1u, List.ElementNum());
    EXPECT_EQ(0, f->SizeX);
    EXPECT_EQ(EFSTG_None, f->Stage);
    EXPECT_EQ(nullptr, f->Assembly);
}

TEST_F(Farms, PlacementChargesTheCoinsAtOnceAndTheRestBecomesDeliveries)
{
    FloatResourceAmount* coin = PerTile.AddNew();
    // Resource 0 is the coins. They leave the stock during placement and get no entry in
    // BuildCosts.
    coin->ResourceId = 0;
    coin->Amount = 2.0f;
    FloatResourceAmount* wood = PerTile.AddNew();
    wood->ResourceId = Lumber;
    wood->Amount = 0.5f;                       // half a lumber a tile: 9 tiles need 4
    Stock->AddResourcePlain(0, 100.0f);
    CMVOrvaneFarm* f = Place(3, 3);
    // 9 tiles at 2 coins each make 18, leaving 82.
    EXPECT_FLOAT_EQ(100.0f - 18.0f, Stock->GetResourceQuantity(0));
    ASSERT_EQ(1u, f->BuildCosts.ElementNum());
    EXPECT_EQ(Lumber, f->BuildCosts[0]->ResourceKind);
    // 9 x 0.5 = 4.5, cut down to whole lumber.
    EXPECT_EQ(4, f->BuildCosts[0]->Needed);
    EXPECT_EQ(EFSTG_ClearingSite, f->Stage);
    EXPECT_EQ(0, f->WantedWorkers);
    // The inner corners lie a tile and a half inside the footprint.
    EXPECT_FLOAT_EQ(49.5f, f->InnerCornerMin.x);   // (int)48.5 + 1.5
    EXPECT_FLOAT_EQ(59.5f, f->InnerCornerMax.z);   // (int)61.5 - 1.5
    EXPECT_FLOAT_EQ(1.5f, f->Bounds.HalfSize.x);
    EXPECT_FLOAT_EQ(0.7f, f->Bounds.Centre.y);
    // Half the diagonal of the 3 x 3 footprint: the root of 9 + 9, halved, about 2.12.
    EXPECT_FLOAT_EQ(std::sqrt(18.0f) / 2.0f, f->Radius);
    // An empty site is cleared in one update, then orders its lumber: none in stock.
    Tick(f, 0.1f);
    EXPECT_EQ(EFSTG_SiteCleared, f->Stage);
    Tick(f, 0.1f);
    Tick(f, 0.1f);
    // With no lumber in stock the farm stays in this stage until the four pieces are delivered.
    EXPECT_EQ(EFSTG_OrderingMaterials, f->Stage);
    EXPECT_EQ(1, f->WantedWorkers);            // the first update wants one worker
    // Books the delivery directly, in place of a carrier bringing it.
    AddDeliveredAmount(f, Lumber, 4);
    EXPECT_EQ(4, GetDeliveredAmount(f, Lumber));
    EXPECT_EQ(4, GetNeededAmount(f, Lumber));
    // A resource without a cost entry is needed zero times, which is not an error.
    EXPECT_EQ(0, GetNeededAmount(f, Wheat));
    Tick(f, 0.1f);
    EXPECT_EQ(EFSTG_WaitingMaterials, f->Stage);
    Tick(f, 0.1f);
    EXPECT_EQ(EFSTG_WaitForCropSortChoose, f->Stage);
}

TEST_F(Farms, CropSlotsFillTheFieldRowByRow)
{
    // A slot covers 2 x 2 tiles and its position is the middle. The field's corner is at (7, 18),
    // so slot 0 lies at (8, 19); slot 5 is column 2 of row 1, at (8 + 4, 19 + 2).
    CMVOrvaneFarm* f = Place(6, 4, qeFloat3(10.0f, 0.0f, 20.0f));   // 3 x 2 slots
    struct Case { int32_t Index; float X, Z; } cases[] = {
        { 0, 8.0f, 19.0f }, { 1, 10.0f, 19.0f }, { 2, 12.0f, 19.0f }, { 3, 8.0f, 21.0f }, { 5, 12.0f, 21.0f },
        { 6, 0.0f, 0.0f },                     // past the last slot
    };
    for (const Case& c : cases) {
        // An index past the last slot gives the zero vector, so a caller cannot tell it from a
        // real position at the origin.
        const qeFloat3 p = GetCropSlotPosition(f, c.Index);
        EXPECT_FLOAT_EQ(c.X, p.x) << c.Index;
        EXPECT_FLOAT_EQ(c.Z, p.z) << c.Index;
    }
    // A field of two tiles along z has one slot there, in the middle.
    CMVOrvaneFarm* thin = Place(6, 2, qeFloat3(10.0f, 0.0f, 20.0f));
    EXPECT_FLOAT_EQ(20.0f, GetCropSlotPosition(thin, 1).z);
}

TEST_F(Farms, TheSeasonStartsOnlyInASeedtimeMonth)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneFarm* f = ReadyFarm(4, 4, &w);
    Tick(f, 0.1f);
    ASSERT_EQ(EFSTG_WaitingForSeedtime, f->Stage);
    EXPECT_EQ(0, f->CropSort);
    // 7 is the stage in which the farm waits for seedtime, 8 the one in which it waits for
    // workers. Only months 2, 3 and 4 of the crop template let it move on.
    const int32_t expected[12] = { 7, 7, 8, 8, 8, 7, 7, 7, 7, 7, 7, 7 };
    for (int32_t month = 0; month < 12; month++) {
        // Put back each time, because a seedtime month has moved the farm on.
        f->Stage = EFSTG_WaitingForSeedtime;
        Tick(f, 0.1f, month);
        EXPECT_EQ(expected[month], f->Stage) << "month " << month;
    }
    // The walk crosses the whole field along x, from 50 - 2 to 50 + 2, and lies half a tile inside
    // the near edge: 60 - 2 + 0.5 = 58.5.
    EXPECT_FLOAT_EQ(48.0f, f->WalkStart.x);
    EXPECT_FLOAT_EQ(58.5f, f->WalkStart.z);
    EXPECT_FLOAT_EQ(52.0f, f->WalkTarget.x);
}

TEST_F(Farms, OneSeasonFromSowingToFallow)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneFarm* f = ReadyFarm(4, 4, &w);    // 16 tiles, 2 x 2 crops
    // Sending a worker binds him to the farm at once, but he is still on his way: AIState says go
    // to work, and AINextState holds what he does on arrival.
    EXPECT_EQ(f, w->AIActionObject);
    EXPECT_EQ(EHMN_AIS_GoToWork, w->AIState);
    Tick(f, 0.1f);                             // crop chosen
    Tick(f, 0.1f);                             // a seedtime month
    ASSERT_EQ(EFSTG_WaitingWorkers, f->Stage);
    Tick(f, 0.1f);                             // the worker is sent to cultivate
    EXPECT_EQ(EHMN_AIS_FarmCultivation, w->AINextState);
    // The machine waits for this state before it starts cultivating; setting it replaces the walk.
    w->AIState = EHMN_AIS_FarmCultivation;     // he arrived
    Tick(f, 0.1f);
    ASSERT_EQ(EFSTG_WaitingCultivation, f->Stage);
    // Two days plus 0.05 for each of the 16 tiles: 2.8 days.
    EXPECT_FLOAT_EQ(2.0f + 16.0f * 0.05f, f->StageDuration);
    Tick(f, 1.4f);
    // 1.4 of 2.8 days is half; the next 1.5 make 2.9 and finish the stage.
    EXPECT_NEAR(0.5f, f->CultivationProgress, 1e-5f);
    Tick(f, 1.5f);
    ASSERT_EQ(EFSTG_WaitingPlanting, f->Stage);
    EXPECT_EQ(4, f->CropSlots);
    // Planting has no fixed part: 16 x 0.05 = 0.8 days.
    EXPECT_FLOAT_EQ(0.8f, f->PlantingDuration);
    Tick(f, 0.4f);                             // half the planting: half the crops
    // Crops appear as planting proceeds: 0.4 of 0.8 days is half, so 2 of the 4 slots are filled.
    EXPECT_EQ(2u, f->Crops.ElementNum());
    EXPECT_FLOAT_EQ(60.0f, f->GrowthDuration);
    Tick(f, 0.5f);
    ASSERT_EQ(EFSTG_PlantGrowthing, f->Stage);
    EXPECT_EQ(4u, f->Crops.ElementNum());
    EXPECT_EQ(EHMN_AIS_Wait, w->AIState);     // sent idle until the harvest
    // This pointer is good only until the harvest, which removes the crops; it must not be used
    // after the harvest loop.
    const CMVOrvaneFarmCrop* crop = f->Crops[0];
    EXPECT_NE(nullptr, crop->Assembly);
    EXPECT_FLOAT_EQ(18.0f, crop->GrowDuration);   // 60 days x 0.3
    // Through the visual stages: the last one grows twice as tall.
    for (int i = 0; i < 70; i++) {
        Tick(f, 1.0f);
    }
    ASSERT_EQ(EFSTG_WaitingHarvesters, f->Stage);
    EXPECT_EQ(2, crop->VisualStage);
    EXPECT_EQ(EHMN_AIS_FarmHarvest, w->AINextState);
    w->AIState = EHMN_AIS_FarmHarvest;
    Tick(f, 0.1f);
    ASSERT_EQ(EFSTG_WaitHarvesting, f->Stage);
    EXPECT_EQ(32, f->HarvestTotal);            // 100 % x 16 tiles x 2
    EXPECT_EQ(0, f->HarvestIndex);
    // Five seconds per crop, each crop a pile of an equal share.
    for (int cropIndex = 0; cropIndex < 4; cropIndex++) {
        // Slightly more than the five seconds a crop takes, so each pass harvests exactly one.
        Tick(f, 5.1f);
        if (cropIndex < 3) {
            // After every crop but the last, the farm waits again for the harvester to reach the
            // next one, so his arrival has to be repeated.
            ASSERT_EQ(EFSTG_WaitingHarvesters, f->Stage) << cropIndex;
            EXPECT_EQ(EHMN_AIS_GoToWork, w->AIState);
            w->AIState = EHMN_AIS_FarmHarvest;   // he stands at the next crop
            Tick(f, 0.1f);
        }
    }
    ASSERT_EQ(EFSTG_Fallow, f->Stage);
    ASSERT_EQ(4u, f->HarvestPiles.ElementNum());
    for (uint32_t i = 0; i < 4; i++) {
        // The total of 32 shared by 4 crops leaves no remainder.
        EXPECT_EQ(8, f->HarvestPiles[i]->Amount);
        EXPECT_EQ(f, f->HarvestPiles[i]->Owner);
    }
    EXPECT_EQ(0u, f->Crops.ElementNum());
    EXPECT_FLOAT_EQ(30.0f, f->FallowTotal);
    // Fallow ends only once the carriage has taken the piles.
    Tick(f, 31.0f);
    EXPECT_EQ(EFSTG_Fallow, f->Stage);
    EXPECT_FLOAT_EQ(0.0f, f->FallowProgress);
    // Drops the pointers without deleting the piles, which belong to the stock's list of resources
    // in the world.
    f->HarvestPiles.ClearPointers();
    // The days already passed still count, so a short update is enough once the piles are gone.
    Tick(f, 0.1f);
    EXPECT_EQ(EFSTG_WaitingForSeedtime, f->Stage);
}

// A worker whose path is still in the path threads as the crops ripen is not called then;
// he is called to the harvest once his path is done, not left to lose the season.
TEST_F(Farms, AHarvesterWhosePathWasBeingComputedIsCalledOnceItIsDone)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneFarm* f = ReadyFarm(4, 4, &w);
    f->CropSort = 0;
    f->Crops.AddNew()->Position = qeFloat3(3.0f, 0.0f, 4.0f);
    f->Stage = EFSTG_PlantGrowthing;
    f->GrowthDuration = 1.0f;
    // Past the growth time of 1, so the first update ends the growth and looks for a harvester.
    f->GrowthElapsed = 2.0f;
    SetAIState(w, EHMN_AIS_Wait, 5, false);
    // The state alone would make him free to call; only the path status holds him back.
    w->MovementPathStatus = PATH_QUEUED;
    Tick(f, 0.1f);
    ASSERT_EQ(EFSTG_WaitingHarvesters, f->Stage);
    EXPECT_EQ(EHMN_AIS_Wait, w->AIState) << "called while his path was in the threads";
    // The call is tried again on later updates, and must keep failing while the path is queued.
    Tick(f, 0.1f);
    EXPECT_EQ(EHMN_AIS_Wait, w->AIState);
    w->MovementPathStatus = PATH_DONE;
    Tick(f, 0.1f);
    EXPECT_EQ(EHMN_AIS_GoToWork, w->AIState) << "never called to the harvest";
    EXPECT_EQ(EHMN_AIS_FarmHarvest, w->AINextState);
    // His destination is the waiting crop at (3, 0, 4), not the middle of the field.
    EXPECT_FLOAT_EQ(3.0f, w->AIDestination.x);
    w->AIState = EHMN_AIS_FarmHarvest;         // he arrived
    Tick(f, 0.1f);
    EXPECT_EQ(EFSTG_WaitHarvesting, f->Stage);
}

TEST_F(Farms, TheHarvestIsSplitWithTheRemainderOnTheFirstCrops)
{
    CMVOrvaneHuman* w = nullptr;
    CMVOrvaneFarm* f = ReadyFarm(4, 4, &w);
    f->CropSort = 0;
    for (int i = 0; i < 3; i++) {
        f->Crops.AddNew();
    }
    f->Stage = EFSTG_WaitHarvesting;
    // The harvest is entered halfway, so the crop index and the total that its start would compute
    // are set by hand.
    f->HarvestIndex = 0;
    f->HarvestTotal = 7;
    w->AIState = EHMN_AIS_FarmHarvest;
    std::vector<int32_t> amounts;
    for (int i = 0; i < 3; i++) {
        Tick(f, 5.5f);
        // The newest pile is that of the crop just harvested.
        amounts.push_back(f->HarvestPiles[f->HarvestPiles.ElementNum() - 1]->Amount);
        f->Stage = EFSTG_WaitHarvesting;       // the harvester is at the next crop at once
    }
    // 7 / 3 = 2 with 1 left over, and the first crop takes the extra one, so no wheat is lost in
    // the division.
    EXPECT_EQ((std::vector<int32_t>{ 3, 2, 2 }), amounts);
}

// The base is 20 x 2 = 40. A pest halves it, an animal attack multiplies it by its factor as it
// stands, and locusts multiply it by 1 plus their negative damage. With pest, locusts at -0.5 and
// fertility 80 that gives 40 x 0.5 x 0.5 x 0.8 = 8.
TEST_F(Farms, TheYieldMultipliesItsFactors)
{
    CMVOrvaneFarm* f = Place(5, 4);            // 20 tiles of 2 wheat
    struct Case {
        uint8_t Pest, Animal, Locust;
        float AnimalFactor, LocustDamage, Fertility;
        int32_t Yield;
    } cases[] = {
        { 0, 0, 0, 0.0f, 0.0f, 100.0f, 40 }, { 1, 0, 0, 0.0f, 0.0f, 100.0f, 20 },
        { 0, 1, 0, 0.25f, 0.0f, 100.0f, 10 }, { 0, 0, 1, 0.0f, -0.25f, 100.0f, 30 },
        { 0, 0, 1, 0.0f, -1.0f, 100.0f, 0 },  { 1, 0, 1, 0.0f, -0.5f, 80.0f, 8 },
        { 0, 0, 0, 0.0f, 0.0f, 33.0f, 13 },    // 13.2 cut toward zero
    };
    for (const Case& c : cases) {
        f->PestAttack = c.Pest;
        f->AnimalAttack = c.Animal;
        f->LocustAttack = c.Locust;
        f->AnimalAttackFactor = c.AnimalFactor;
        f->LocustDamage = c.LocustDamage;
        f->Fertility = c.Fertility;
        EXPECT_EQ(c.Yield, ComputeFarmHarvest(f, Crops[0])) << (int)c.Pest << (int)c.Animal << (int)c.Locust;
    }
    // It says yes to every building name, so both bonuses of 1.15 apply together.
    FarmServicesTable.HasActiveBuilding = [](const wChar*, const CMVOrvaneFarm*) { return true; };
    f->PestAttack = f->AnimalAttack = f->LocustAttack = 0;
    f->Fertility = 100.0f;
    EXPECT_EQ(52, ComputeFarmHarvest(f, Crops[0]));   // 1.15 x 1.15 x 40 = 52.9
    // Without a crop template the yield is 0.
    EXPECT_EQ(0, ComputeFarmHarvest(f, nullptr));
}

TEST_F(Farms, ALostSeasonGoesFallow)
{
    struct Case {
        int32_t Stage;
        int32_t Month;
        int     Crops;
        int32_t Expected;
    } cases[] = {
        { EFSTG_WaitingCultivation, 3, 0, EFSTG_WaitingCultivation },   // still sowing time: wait
        { EFSTG_WaitingCultivation, 6, 0, EFSTG_Fallow },
        { EFSTG_WaitingPlanting, 6, 2, EFSTG_PlantGrowthing },         // some crops planted
        { EFSTG_WaitingPlanting, 6, 0, EFSTG_Fallow },
    };
    for (const Case& c : cases) {
        // A new farm for each case, so no crops or stage carry over from the one before.
        CMVOrvaneFarm* f = Place(4, 4);
        f->CropSort = 0;
        f->Stage = c.Stage;
        for (int i = 0; i < c.Crops; i++) {
            f->Crops.AddNew();
        }
        // Month 6 lies outside the sowing months, which ends the wait for a worker. What has been
        // planted by then decides between growing on and fallow.
        Tick(f, 0.1f, c.Month);
        EXPECT_EQ(c.Expected, f->Stage) << c.Stage << " in month " << c.Month;
    }
    // Sixty days without a harvester lose the crops.
    CMVOrvaneFarm* f = Place(4, 4);
    f->CropSort = 0;
    f->Crops.AddNew();
    f->Stage = EFSTG_WaitingHarvesters;
    Tick(f, 59.0f);
    EXPECT_EQ(EFSTG_WaitingHarvesters, f->Stage);
    // 59 + 2 = 61 days, past the limit of 60; the wait adds up over updates.
    Tick(f, 2.0f);
    EXPECT_EQ(EFSTG_Fallow, f->Stage);
    EXPECT_EQ(0u, f->Crops.ElementNum());
}

TEST_F(Farms, AnInvalidCropSortIsLoggedAndTheStageWaits)
{
    CMVOrvaneFarm* f = Place(4, 4);
    const struct { int32_t Stage; const char* Line; } cases[] = {
        { EFSTG_WaitingForSeedtime, "Error! EFSTG_WaitingForSeedtime FarmSort: 5 - 1" },
        { EFSTG_WaitingCultivation, "Error! EFSTG_WaitingCultivation FarmSort: 5 - 1" },
        { EFSTG_WaitingPlanting, "Error! EFSTG_WaitingPlanting 2 FarmSort: 5 - 1" },
        { EFSTG_PlantGrowthing, "Error! EFSTG_PlantGrowthing FarmSort: 5 - 1" },
    };
    for (const auto& c : cases) {
        // There is one template, so 5 is out of range. The farm must neither index the list with
        // it nor move on.
        f->CropSort = 5;
        f->Stage = c.Stage;
        // A new capture for each stage, so a line logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        Tick(f, 1.0f);
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
        EXPECT_EQ(c.Stage, f->Stage);
    }
}

TEST_F(Farms, TheWeeklyUpkeepTakesOnlyWhatTheStockHolds)
{
    ResourceAmount* seed = Crops[0]->UpkeepPerTile.AddNew();
    seed->ResourceId = Wheat;
    seed->Amount = 36;                         // a year's 36 per tile: 0.7 a week on each tile
    CMVOrvaneFarm* f = Place(5, 2);            // 10 tiles: 7 a week
    f->CropSort = 0;
    f->Stage = EFSTG_PlantGrowthing;
    struct Case { float Have, Left; int32_t Stage; } cases[] = {
        { 20.0f, 13.0f, EFSTG_PlantGrowthing }, { 3.0f, 0.0f, EFSTG_PlantGrowthing },
        { 20.0f, 20.0f, EFSTG_WaitForCropSortChoose },   // before the season nothing is charged
    };
    for (const Case& c : cases) {
        // Empties the stock first, so each case starts from exactly its own amount.
        Stock->DecResource(Wheat, Stock->GetResourceQuantity(Wheat));
        Stock->AddResourcePlain(Wheat, c.Have);
        f->Stage = c.Stage;
        // Set to a value other than 0 so that the weekly reset shows; it takes place even in the
        // stage where no upkeep is charged.
        f->WorkerDays = 4;
        Calendar.NewWeek = 1;
        // No time passes, so only the weekly work can change anything.
        Tick(f, 0.0f);
        // 20 - 7 leaves 13. With only 3 in stock the farm takes those and stops at 0; the stock
        // never goes to -4, and the crop keeps growing.
        EXPECT_NEAR(c.Left, Stock->GetResourceQuantity(Wheat), 1e-4f) << c.Have;
        EXPECT_EQ(0, f->WorkerDays);
    }
}

// PestDays falls by one at each new month, so the 3 set here last three months.
TEST_F(Farms, APestLastsItsSeasonAndSpreadsToTheNearestHealthyFarm)
{
    CMVOrvaneFarm* sick = Place(4, 4, qeFloat3(10.0f, 0.0f, 10.0f));
    CMVOrvaneFarm* close = Place(4, 4, qeFloat3(25.0f, 0.0f, 10.0f));
    CMVOrvaneFarm* distant = Place(4, 4, qeFloat3(60.0f, 0.0f, 10.0f));
    sick->CropSort = close->CropSort = distant->CropSort = 0;
    sick->Stage = EFSTG_PlantGrowthing;
    // Long enough that the farm cannot ripen and leave the growth stage during the test.
    sick->GrowthDuration = 1000.0f;
    sick->PestAttack = 1;
    sick->PestDays = 3.0f;
    // A roll above 15 + the chance raises the chance; one at or below it spreads the pest.
    W.Roll = 40;
    Calendar.NewMonth = 1;
    Tick(sick, 0.0f);
    // The chance was 0 and 40 is above 15 + 0, so it grows by 8 and the pest does not spread this
    // month.
    EXPECT_EQ(8, sick->PestSpreadChance);
    EXPECT_FLOAT_EQ(2.0f, sick->PestDays);
    EXPECT_EQ(0, close->PestAttack);
    W.Roll = 23;                               // 23 <= 15 + 8
    Calendar.NewMonth = 1;
    Tick(sick, 0.0f);
    EXPECT_EQ(1, close->PestAttack);
    EXPECT_FLOAT_EQ(1.0f, close->PestDays);
    EXPECT_EQ(0, distant->PestAttack);
    // A successful spread starts the chance again from 0.
    EXPECT_EQ(0, sick->PestSpreadChance);
    // Run out during the growth, the pest stays to the end of the season.
    Calendar.NewMonth = 1;
    Tick(sick, 0.0f);
    EXPECT_EQ(1, sick->PestAttack);
    // Out of the growth stage, a pest with no time left is removed at the next new month.
    sick->Stage = EFSTG_Fallow;
    Calendar.NewMonth = 1;
    Tick(sick, 0.0f);
    EXPECT_EQ(0, sick->PestAttack);
    // The nearest farm without pest, at least one tile away.
    EXPECT_EQ(sick, FindNearestFreeFarm(&List, qeFloat3(12.0f, 0.0f, 10.0f)));
    EXPECT_EQ(distant, FindNearestFreeFarm(&List, sick->Position));   // itself too close, the next one sick
}

TEST_F(Farms, PestControlCostsTheYieldsValueOrAHundred)
{
    CMVOrvaneFarm* f = Place(10, 10);
    FarmServicesTable.ResourcePrice = [](int32_t) { return 3; };
    EXPECT_EQ(100, GetPestControlCost(f));     // no crop
    f->CropSort = 0;
    // Seven tenths of the full yield's value of 600.
    EXPECT_EQ(420, GetPestControlCost(f));     // 100 tiles x 2 x 3 x 0.7
    Crops[0]->ProductionPerTile.DeleteAllPointers();
    // A crop that yields nothing is worth 0, so the flat 100 applies as it does without a crop.
    EXPECT_EQ(100, GetPestControlCost(f));
}

TEST_F(Farms, FieldWorkersAreRemovedNonFarmersAndThoseOutsideFirst)
{
    struct Person_ { bool Farmer; bool Inside; };
    // Profession counts before place: in the second case the non-farmer goes although he is inside
    // and the farmer is not. Being outside decides only between two farmers.
    struct Case {
        std::vector<Person_> Workers;
        int Removed;                           // index of the one taken off, -1 none
    } cases[] = {
        { { { true, false }, { false, false } }, 1 },
        { { { true, false }, { false, true } }, 1 },
        { { { true, true }, { true, false } }, 1 },
        { { { true, true } }, 0 },
        { {}, -1 },
    };
    for (const Case& c : cases) {
        CMVOrvaneFarm* f = Place(4, 4);
        // Set apart from the length of the list, so the test sees the counter itself drop by one,
        // and not at all when there is nobody to remove.
        f->AssignedWorkers = 3;
        std::vector<CMVOrvaneHuman*> made;
        for (const Person_& p : c.Workers) {
            CMVOrvaneHuman* v = Person(p.Farmer ? Farmer : 1);
            v->InsideBuilding = p.Inside ? 1 : 0;
            f->Workers.Add(v);
            // A worker is bound on both sides, in the farm's list and by his own pointer. Removal
            // has to undo both.
            v->AIActionObject = f;
            made.push_back(v);
        }
        // With no person named, the farm chooses whom to let go.
        CMVOrvaneFarm::RemoveWorker(f, nullptr);
        if (c.Removed < 0) {
            EXPECT_EQ(3, f->AssignedWorkers);  // nothing to remove: nothing changes
            continue;
        }
        EXPECT_EQ(2, f->AssignedWorkers);
        EXPECT_EQ(c.Workers.size() - 1, f->Workers.ElementNum());
        EXPECT_EQ(nullptr, made[(size_t)c.Removed]->AIActionObject);
        for (uint32_t i = 0; i < f->Workers.ElementNum(); i++) {
            EXPECT_NE(made[(size_t)c.Removed], f->Workers[i]);
        }
    }
}

TEST_F(Farms, TheJobAssignmentBindsTheNearestFreeFarmerFromTheCropChoiceOn)
{
    CMVOrvaneFarm* f = Place(4, 4);
    // The smith stands closest, 1 away, but is no farmer; of the farmers one is 2 away and the
    // other 40.
    CMVOrvaneHuman* smith = Person(1, qeFloat3(50.0f, 0.0f, 61.0f));
    CMVOrvaneHuman* farFarmer = Person(Farmer, qeFloat3(90.0f, 0.0f, 60.0f));
    CMVOrvaneHuman* nearFarmer = Person(Farmer, qeFloat3(52.0f, 0.0f, 60.0f));
    f->WantedWorkers = 1;
    f->AssignedWorkers = 1;
    // The farm is still clearing its site, so nobody is bound although one worker is wanted.
    AssignFarmWorkers(f, &People);             // the site is not finished
    EXPECT_EQ(0u, f->Workers.ElementNum());
    f->Stage = EFSTG_WaitForCropSortChoose;
    AssignFarmWorkers(f, &People);
    ASSERT_EQ(1u, f->Workers.ElementNum());
    EXPECT_EQ(nearFarmer, f->Workers[0]);
    EXPECT_EQ(f, nearFarmer->WorkBuilding);
    EXPECT_EQ(EHMN_AIS_Wait, nearFarmer->AINextState);   // no cultivation yet: he waits
    EXPECT_EQ(nullptr, smith->AIActionObject);
    EXPECT_EQ(nullptr, farFarmer->AIActionObject);
    AssignFarmWorkers(f, &People);             // one is enough
    EXPECT_EQ(1u, f->Workers.ElementNum());
    f->WantedWorkers = 0;                      // the player wants none: one leaves per pass
    AssignFarmWorkers(f, &People);
    EXPECT_EQ(0u, f->Workers.ElementNum());
    EXPECT_EQ(0, f->AssignedWorkers);
}

TEST_F(Farms, ANonFarmerIsDismissedOnTheNextDay)
{
    CMVOrvaneFarm* f = Place(4, 4);
    CMVOrvaneHuman* farmer = Person(Farmer);
    CMVOrvaneHuman* other = Person(1);
    SendHumanToFarmWork(f, farmer);
    // Sending does not look at the profession; the daily check is what dismisses him.
    SendHumanToFarmWork(f, other);
    f->WantedWorkers = 1;
    Calendar.NewDay = 1;
    Tick(f, 0.1f);
    ASSERT_EQ(1u, f->Workers.ElementNum());
    EXPECT_EQ(farmer, f->Workers[0]);
    EXPECT_EQ(nullptr, other->AIActionObject);
    // Both workers count for this day, though one is gone by the end of the update.
    EXPECT_EQ(2, f->WorkerDays);
    EXPECT_EQ(0, f->IdleDays);
}

TEST_F(Farms, SnowShowsTheOrnamentOnThreeFarmsInTenAndMeltingHidesIt)
{
    CMVOrvaneFarm* f = Place(4, 4);
    W.Snow = 0.5f;
    // The limit is inclusive: 30, used further down, still gives an ornament.
    W.Roll = 31;                               // above 30: no ornament this winter
    Tick(f, 0.1f);
    EXPECT_EQ(1, f->OrnamentDecided);
    EXPECT_EQ(nullptr, f->Ornament);
    W.Snow = 0.0f;
    Tick(f, 0.1f);
    // Melting clears the decision, so the next snow rolls again; while the snow lies, the roll is
    // not repeated.
    EXPECT_EQ(0, f->OrnamentDecided);
    W.Snow = 0.5f;
    W.Roll = 30;
    Tick(f, 0.1f);
    ASSERT_NE(nullptr, f->Ornament);
    EXPECT_EQ(1, f->OrnamentShown);
    EXPECT_EQ(0, f->OrnamentRow);              // 30 % 2
    // The ornament stands one unit from its origin in a horizontal direction.
    EXPECT_NEAR(1.0f, LengthFloat3(f->OrnamentOffset), 1e-5f);
    EXPECT_FLOAT_EQ(0.0f, f->OrnamentOffset.y);
    QE_Assembly* kept = f->Ornament;
    W.Snow = 0.0f;
    Tick(f, 0.1f);
    EXPECT_EQ(0, f->OrnamentShown);
    EXPECT_EQ(kept, f->Ornament);              // hidden but kept
    W.Snow = 0.5f;
    W.Roll = 0;
    Tick(f, 0.1f);
    // The same pointer shows that the hidden model is used again and no second one is loaded.
    EXPECT_EQ(kept, f->Ornament);
    EXPECT_EQ(1, f->OrnamentShown);
}

TEST_F(Farms, RemovalSendsItsPeopleIdleAndKeepsItsPiles)
{
    CMVOrvaneFarm* f = Place(4, 4);
    CMVOrvaneHuman* worker = Person(Farmer);
    CMVOrvaneHuman* carrier = Person(1);
    SendHumanToFarmWork(f, worker);
    f->AssignedWorkers = 1;
    f->WantedWorkers = 1;
    // The carrier is named in three places: this list, his own pointer and the cost entry. Release
    // must leave none of them.
    f->Carriers.Add(carrier);
    carrier->AIActionObject = f;
    FarmBuildCost* cost = f->BuildCosts.AddNew();
    cost->ResourceKind = Lumber;
    cost->Carrier = carrier;
    CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(Stock.get(), Wheat, 3, qeFloat3(), qeFloat3(), 0);
    ASSERT_NE(nullptr, pile);
    f->HarvestPiles.Add(pile);
    f->Crops.AddNew();
    // This empties the farm but does not delete it. It stays in List, so its fields can still be
    // read until TearDown.
    ReleaseCityFarm(f);
    EXPECT_EQ(0u, f->Workers.ElementNum());
    EXPECT_EQ(0u, f->Carriers.ElementNum());
    EXPECT_EQ(0u, f->Crops.ElementNum());
    EXPECT_EQ(0u, f->BuildCosts.ElementNum());
    EXPECT_EQ(nullptr, worker->AIActionObject);
    EXPECT_EQ(nullptr, carrier->AIActionObject);
    EXPECT_EQ(0, f->WantedWorkers);
    EXPECT_EQ(1u, Stock->ResourcesInWorld.ElementNum());   // the pile stays in the world
    EXPECT_EQ(nullptr, f->Assembly);
}

TEST_F(Farms, TheAssemblyPassShowsAFieldInViewAndHidesItOnceItLeaves)
{
    CMVOrvaneFarm* f = Place(4, 4);
    ASSERT_NE(nullptr, f->Assembly);
    for (int i = 0; i < 2; i++) {
        CMVOrvaneFarmCrop* c = f->Crops.AddNew();
        c->Assembly = new QE_Assembly;
        c->Scale = qeFloat3(0.5f, 0.75f * (float)(i + 1), 0.5f);
    }
    // Every plane far on the same side: a frustum that holds everything, or nothing.
    Frustum all, none;
    // All six planes face along x. A distance of 1.0e6 puts everything on the inner side, -1.0e6
    // puts everything outside.
    for (int p = 0; p < 6; p++) {
        all.Normals[p] = none.Normals[p] = qeFloat3(1.0f, 0.0f, 0.0f);
        all.Distances[p] = 1.0e6f;
        none.Distances[p] = -1.0e6f;
    }
    // The camera's frustum and eye are globals shared with other tests, and the local frustums die
    // with this function, so both are put back at the end.
    const Frustum* kept = AssemblyFrame.CameraFrustum;
    const qeFloat3 eye = EyePositionGlobal;
    EyePositionGlobal = qeFloat3(50.0f, 30.0f, 20.0f);
    AssemblyFrame.CameraFrustum = &all;
    f->UpdateFarmAssembly();
    EXPECT_EQ(1, f->Assembly->InView);
    // From (50, 30, 20) to the field at (50, 0, 60): the root of 30 x 30 + 40 x 40 is 50.
    EXPECT_FLOAT_EQ(50.0f, f->Assembly->DistanceToEye);
    for (uint32_t i = 0; i < 2; i++) {
        // The pass copies each crop's own scale to its model, 0.75 for the first and 1.5 for the
        // second.
        EXPECT_FLOAT_EQ(f->Crops[i]->Scale.y, f->Crops[i]->Assembly->Scale.y) << i;
        EXPECT_EQ(1, f->Crops[i]->Assembly->InView) << i;
    }
    AssemblyFrame.CameraFrustum = &none;
    f->UpdateFarmAssembly();
    EXPECT_EQ(0, f->Assembly->InView);
    EXPECT_EQ(0, f->Crops[0]->Assembly->InView);
    // The count rises on every pass, also when the field is out of view.
    EXPECT_EQ(2, f->AssemblyRefreshCount);
    AssemblyFrame.CameraFrustum = kept;
    EyePositionGlobal = eye;
}

TEST_F(Farms, ADecorationTakesARandomRowAndYawOnlyWithoutASavedRow)
{
    CMVOrvaneFarm* f = Place(4, 4);
    W.Roll = 500;
    // Row -1 asks for a random row, and the yaw of 9 passed along is ignored: a roll of 500 gives
    // half a turn.
    CreateFarmDecoration(f, -1, qeFloat3(0.0f, 9.0f, 0.0f));
    ASSERT_NE(nullptr, f->Decoration);
    EXPECT_EQ(0, f->DecorationRow);            // the table's one row
    EXPECT_FLOAT_EQ(0.5f * 6.2831855f, f->DecorationRotation.y);
    ReleaseFarmDecoration(f);
    EXPECT_EQ(nullptr, f->Decoration);
    // Back to -1, so a released decoration is not taken for a saved row 0.
    EXPECT_EQ(-1, f->DecorationRow);
    // A row of 0 or more comes from a save, so the yaw passed with it is kept.
    CreateFarmDecoration(f, 0, qeFloat3(0.0f, 1.25f, 0.0f));
    EXPECT_FLOAT_EQ(1.25f, f->DecorationRotation.y);
    QE_Assembly* made = f->Decoration;
    CreateFarmDecoration(f, -1, qeFloat3());   // one exists: it is only shown again
    EXPECT_EQ(made, f->Decoration);
    EXPECT_FLOAT_EQ(1.25f, f->DecorationRotation.y);
}

// A removed field leaves no pile naming it: its harvest lying or carried stays in the world
// as a plain pile, while another field's piles and unowned piles are left as they are.
TEST_F(Farms, RemovalLeavesNoPileNamingTheField)
{
    CMVOrvaneFarm* f = Place(4, 4);
    CMVOrvaneFarm* g = Place(4, 4, qeFloat3(90.0f, 0.0f, 60.0f));
    // Different ids, so the check on OwnerId can tell the two fields apart.
    f->ActorId = 41;
    g->ActorId = 42;
    struct Case {
        const char*    What;
        CMVOrvaneFarm* Owner;
        bool           Waiting;                // in the field's list of piles for the carriage
        CMVOrvaneFarm* OwnerAfter;
    } cases[] = {
        { "waiting for the carriage", f, true, nullptr },
        { "carried by a farmer", f, false, nullptr },
        { "another field's harvest", g, true, g },
        { "a pile of no field", nullptr, false, nullptr },
    };
    std::vector<CMVOrvaneResourceInWorld*> piles;
    for (const Case& c : cases) {
        CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(Stock.get(), Wheat, 4, qeFloat3(), qeFloat3(), 0);
        ASSERT_NE(nullptr, pile);
        if (c.Owner) {
            // A pile names its owner three times, by pointer, flag and id. Clearing only some
            // would leave it half bound.
            pile->Owner = c.Owner;
            pile->OwnerBound = 1;
            pile->OwnerId = c.Owner->ActorId;
        }
        // The carried pile has an owner but is in no list, so a release that walked only
        // HarvestPiles would miss it.
        if (c.Waiting) {
            c.Owner->HarvestPiles.Add(pile);
        }
        piles.push_back(pile);
    }
    ReleaseCityFarm(f);
    ASSERT_EQ(4u, Stock->ResourcesInWorld.ElementNum());   // nothing harvested is lost
    for (size_t i = 0; i < piles.size(); i++) {
        const Case& c = cases[i];
        // The cast gives both sides the same pointer type, as the owner is stored as a plain
        // actor.
        EXPECT_EQ(static_cast<QEActor*>(c.OwnerAfter), piles[i]->Owner) << c.What;
        EXPECT_EQ(c.OwnerAfter ? 1 : 0, piles[i]->OwnerBound) << c.What;
        EXPECT_EQ(c.OwnerAfter ? c.OwnerAfter->ActorId : -1, piles[i]->OwnerId) << c.What;
    }
    EXPECT_EQ(0u, f->HarvestPiles.ElementNum());
    EXPECT_EQ(1u, g->HarvestPiles.ElementNum());
    // Takes the pile off g's list before TearDown; the pile itself stays with the stock, which
    // releases it there.
    g->HarvestPiles.ClearPointers();
}
