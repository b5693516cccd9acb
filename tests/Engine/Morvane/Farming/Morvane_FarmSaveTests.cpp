// The crop templates (the data tree's wheat and the reading rules) and the "FarmFi" block:
// written and read back byte for byte, the ids turned into the villagers, trees, stones
// and piles of the other blocks after the load, a harvest resumed at its crop, older
// versions, and damaged blocks that change nothing.
#include <gtest/gtest.h>
#include "Morvane_Carriage.h"
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <functional>

#include <memory>
#include <string>

namespace {
// These tests check two things: how a crop template is parsed from text, and how the farm block of
// a save is written, read and relinked. The parsing tests write a small file, read it into a list
// and compare both the fields and the logged lines. The save tests build farms in one list, turn
// them into bytes, and read those bytes into a second list. Loading comes in two steps that must
// keep their order: the block reader fills the farms, then ResetFarmsAfterLoad resolves villager
// ids and resumes the harvest. Both farm lists share the same villagers, stock and crop templates
// through a global service table, so restored links can be compared by pointer.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
// The comma operator drops whatever the call returns, so Device is just 0 and exists to make the
// call run before main. Initialisers in one source file run from top to bottom, so the engine root
// is registered before the device.
const auto Device = (AddTestDeviceEnvironment(L"Farm save test", true), 0);

void LoadTables()
{
    // The base tables are shared by the whole process. Both fixtures call this, and the count
    // check stops the second one from loading the tables again.
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
}

class CropTemplates : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadTables(); }
    void TearDown() override
    {
        // The models are reached through the templates, so they have to be released while the
        // templates still exist.
        ReleaseCropTemplateModels(&List);
        List.DeleteAllPointers();
    }
    // Turns a text into a template by way of a real file, overwriting the file of the previous
    // call. The template belongs to List and lives until TearDown. The checks here are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    CropTemplate* Read(const std::wstring& text)
    {
        MakeFolders(L"Templates");
        EXPECT_TRUE(WriteUtf16File(L"Templates\\Crop.crp", text));
        CropTemplate* t = List.AddNew();
        // The 7 is the template's index, and it comes back as "Field:7" in one of the expected log
        // lines.
        ReadCropTemplateFile(t, L"Templates\\Crop.crp", 7);
        return t;
    }
    CContainer<CropTemplate> List{ 4, 4 };
};

} // namespace

TEST_F(CropTemplates, TheDataTreesWheatIsSownInSpringAndGrowsThroughThreeStages)
{
    CreateCityFarmTemplates(&List);
    // The list must hold one template per table row, because templates are later found by index.
    ASSERT_EQ((uint32_t)GetBaseRowCount(CROP_TABLE), List.ElementNum());
    const CropTemplate* wheat = List[0];
    ASSERT_EQ(1u, wheat->ProductionPerTile.ElementNum());
    EXPECT_EQ(GetFieldId(34, L"Wheat"), wheat->ProductionPerTile[0]->ResourceId);
    EXPECT_EQ(2, wheat->ProductionPerTile[0]->Amount);
    EXPECT_TRUE(IsSeedtimeMonth(wheat, 3));
    EXPECT_FALSE(IsSeedtimeMonth(wheat, 6));
    ASSERT_EQ(3u, wheat->VisualStages.ElementNum());
    for (uint32_t s = 0; s < 3; s++) {
        EXPECT_EQ(1u, wheat->VisualStages[s]->Models.ElementNum()) << s;
    }
    // A file that gives no StartScale ends up with 0.1, as the first reading rule below shows, so
    // 0.2 proves that the value came from the wheat file.
    EXPECT_FLOAT_EQ(0.2f, wheat->StartScale.y);
    EXPECT_FLOAT_EQ(0.4f, wheat->VisualStages[1]->DurationFactor);
}

TEST_F(CropTemplates, ReadingRulesKeepWhatTheyCanAndReportTheRest)
{
    // Line is the message the log must contain. A null Line means the log is not looked at, not
    // that it has to be empty.
    struct Case {
        const wchar_t* Text;
        std::function<void(const CropTemplate*)> Check;
        const char* Line;
    } cases[] = {
        { L"OnlyOneWord", [](const CropTemplate* t) {
              // With nothing but a first word the template keeps its defaults: no stages, scale
              // 0.1 and tint 1.0. The other texts put a filler "x" in that first place.
              EXPECT_EQ(0u, t->VisualStages.ElementNum());
              EXPECT_FLOAT_EQ(0.1f, t->StartScale.x);
              EXPECT_FLOAT_EQ(1.0f, t->StartTint.z);
          }, nullptr },
        { L"x VisualStages: { StartScale: 0.2 }", [](const CropTemplate* t) {
              // A single number fills all three axes, which is why z is the one checked.
              EXPECT_FLOAT_EQ(0.2f, t->StartScale.z);
          }, nullptr },
        { L"x VisualStages: { StartScaleXYZ: 0.1 0.3 0.1 }", [](const CropTemplate* t) {
              EXPECT_FLOAT_EQ(0.3f, t->StartScale.y);
              EXPECT_FLOAT_EQ(0.1f, t->StartScale.z);
          }, nullptr },
        { L"x Seedtime: { 3 4 five 5 }", [](const CropTemplate* t) {
              ASSERT_EQ(4u, t->SeedtimeMonths.ElementNum());
              EXPECT_EQ(0, *t->SeedtimeMonths[2]);   // no number: month 0
              EXPECT_EQ(5, *t->SeedtimeMonths[3]);
          }, nullptr },
        // The calendar's months are 0 to 11: another number is reported and left out.
        { L"x Seedtime: { 40 3 203 -1 11 }", [](const CropTemplate* t) {
              // Of the five numbers 40, 203 and -1 are dropped, and 3 and 11 move up to places 0
              // and 1. The months kept stay in file order.
              ASSERT_EQ(2u, t->SeedtimeMonths.ElementNum());
              EXPECT_EQ(3, *t->SeedtimeMonths[0]);
              EXPECT_EQ(11, *t->SeedtimeMonths[1]);
              EXPECT_FALSE(IsSeedtimeMonth(t, 40));
          }, "Error! CreateCityFarmTemplates Seedtime month <40> is not 0 to 11" },
        { L"x Seedtime: { 203 }", [](const CropTemplate* t) {
              EXPECT_EQ(0u, t->SeedtimeMonths.ElementNum());
          }, "Error! CreateCityFarmTemplates Seedtime month <203> is not 0 to 11" },
        { L"x Production: { PerTile: { Item: Wheat 2.9 } }", [](const CropTemplate* t) {
              ASSERT_EQ(1u, t->ProductionPerTile.ElementNum());
              // Crop amounts are whole numbers and the fraction is cut off, not rounded: 2.9 gives
              // 2.
              EXPECT_EQ(2, t->ProductionPerTile[0]->Amount);
          }, nullptr },
        { L"x Upkeep: { PerTile: { Item: Moonrock 3 Item: Wheat 4 } }", [](const CropTemplate* t) {
              ASSERT_EQ(1u, t->UpkeepPerTile.ElementNum());   // the unknown item's amount is skipped
              EXPECT_EQ(4, t->UpkeepPerTile[0]->Amount);
          }, "Error! CreateCityFarmTemplates Upkeep PerTile Item <Moonrock> not exist in base Field:7" },
        { L"x Production: { PerTile: { Item: Moonrock 3 } }", [](const CropTemplate* t) {
              EXPECT_EQ(0u, t->ProductionPerTile.ElementNum());
          }, "Error! CreateCityFarmTemplates Production PerTile Item <Moonrock> not exist in base" },
        { L"x Harvest: VisualStages: { VisualStage: { DurationFactor: 0 Tint: 1 } }", [](const CropTemplate* t) {
              // The stage is kept although a word inside it is unknown, and a duration factor of 0
              // is stored as it stands. This text also has the unknown word Harvest:, whose own
              // message is checked in the next case.
              ASSERT_EQ(1u, t->VisualStages.ElementNum());
              EXPECT_FLOAT_EQ(0.0f, t->VisualStages[0]->DurationFactor);
          }, "Error! CreateCityFarmTemplates VisualStages VisualStage wrong command <Tint:>" },
        { L"x Harvest: Seedtime: { 1 }", [](const CropTemplate* t) {
              // An unknown word at the top level does not end the reading: the Seedtime block
              // after it is still taken.
              EXPECT_EQ(1u, t->SeedtimeMonths.ElementNum());
          }, "Error! CreateCityFarmTemplates wrong command <Harvest:>" },
        // A file that ends inside a block, or before the block's brace, keeps what it read
        // and says so.
        { L"x VisualStages: { VisualStage: { Scale: 0.5", [](const CropTemplate* t) {
              ASSERT_EQ(1u, t->VisualStages.ElementNum());
              EXPECT_FLOAT_EQ(0.5f, t->VisualStages[0]->Scale.y);
          }, "Error! block not closed at the end of <Templates\\Crop.crp>" },
        { L"x Seedtime: { 1 } Upkeep:", [](const CropTemplate* t) {
              EXPECT_EQ(1u, t->SeedtimeMonths.ElementNum());
              EXPECT_EQ(0u, t->UpkeepPerTile.ElementNum());
          }, "Error! block not closed at the end of <Templates\\Crop.crp>" },
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message logged by an earlier text cannot satisfy a
        // later one.
        LogCapture log;
        const CropTemplate* t = Read(c.Text);
        // A failed ASSERT inside a Check leaves just that lambda, so the log line below is still
        // tested.
        c.Check(t);
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
        }
    }
    LogCapture log;
    // The unknown item is reported twice: by the reader, as the table above checks, and by the
    // base table lookup it uses, which is checked here.
    Read(L"x Upkeep: { PerTile: { Item: Moonrock 3 } }");
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link)"));
    EXPECT_TRUE(log.Contains("(Moonrock)"));
}

TEST_F(CropTemplates, AMissingFileStillTakesItsIndex)
{
    CropTemplate* t = List.AddNew();
    // The reader has no result to test. With no file the template simply stays empty in its place,
    // so the templates after it keep their indices.
    ReadCropTemplateFile(t, L"Templates\\NoSuchCrop.crp", 0);
    EXPECT_EQ(0u, t->SeedtimeMonths.ElementNum());
    // Index 1 is one past the end and -1 is below the start. Both must give null rather than reach
    // outside the list.
    EXPECT_EQ(nullptr, CropTemplateAt(&List, 1));
    EXPECT_EQ(t, CropTemplateAt(&List, 0));
    EXPECT_EQ(nullptr, CropTemplateAt(&List, -1));
}

namespace {

// Gives each test a farm world of its own: List is the side that is saved, Loaded the side that is
// read. The services point at members of the fixture, so an id written from List is resolved to
// the very object it came from.
class FarmSave : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadTables(); }
    void SetUp() override
    {
        ReleaseResourceTemplateList(&PileTemplates);
        InitResourceTemplateList(&PileTemplates);
        // Assigning a fresh table clears what an earlier test may have set. The templates are put
        // in before the stock is built and piles are made.
        ResourcePileServicesTable = ResourcePileServices();
        ResourcePileServicesTable.Templates = &PileTemplates;
        Stock = std::make_unique<CMVOrvaneResources>();
        Stock->InitCityResources();
        Wheat = GetFieldIdByColumn(34, 1, L"Wheat");
        CropTemplate* t = Crops.AddNew();
        ResourceAmount* yield = t->ProductionPerTile.AddNew();
        yield->ResourceId = Wheat;
        yield->Amount = 2;
        // Two stages with two models each make variants 0 and 1 valid. Together with the empty
        // third stage they let Harvesting ask for a stage without models and for a variant past
        // the end.
        for (int s = 0; s < 2; s++) {
            CropVisualStage* stage = t->VisualStages.AddNew();
            for (int m = 0; m < 2; m++) {
                stage->Models.Add(new QE_Assembly);
            }
        }
        t->VisualStages.AddNew();              // a last stage without models
        Base = new QE_Assembly;
        // Starts from a blank table, so a service not set here keeps its default. Carriages is one
        // of these, and the carriage test fills it in itself.
        FarmServicesTable = FarmServices();
        FarmServices& s = FarmServicesTable;
        s.Stock = Stock.get();
        s.Farms = &List;
        s.Villagers = &People;
        s.Piles = &Stock->ResourcesInWorld;
        s.Crops = &Crops;
        s.BaseField = Base;
        s.DayLength = [] { return 1.0f; };
        // Three rows of each kind keep DecorationRow 2 and OrnamentRow 1, the values Harvesting
        // uses, within range.
        s.DecorationRows = [] { return 3; };
        s.OrnamentRows = [] { return 3; };
        // Hands out an empty model for whatever is asked, so an ornament can be rebuilt without a
        // model file.
        s.LoadModel = [](int32_t, int32_t) { return new QE_Assembly; };
    }
    void TearDown() override
    {
        // The farms go first, while the carriages, piles, villagers, templates and services they
        // refer to are still there. The service table is cleared before Base, which it points to,
        // is deleted.
        ReleaseAllCityFarms(&List);
        ReleaseAllCityFarms(&Loaded);
        Carts.DeleteAllPointers();
        ReleaseResourcesInWorld(Stock.get());
        Stock.reset();
        ReleaseResourceTemplateList(&PileTemplates);
        ReleaseCropTemplateModels(&Crops);
        Crops.DeleteAllPointers();
        People.DeleteAllPointers();
        FarmServicesTable = FarmServices();
        Base->Release();
        delete Base;
    }
    std::string Write(CContainer<CMVOrvaneFarm>* farms)
    {
        QE_FileIO out;
        EXPECT_EQ(0, out.OpenFile(L"Farm.bin", L"wb"));
        EXPECT_TRUE(SaveFarmsToSaveFileBin(farms, &out));
        // The file is closed before it is read back, so that buffered bytes are in it.
        out.CloseFile();
        return ReadFileBytes(L"Farm.bin");
    }
    // Does the first step of a load only. It adds to Loaded without emptying it and passes on the
    // loader's verdict. Tests that need villagers or cut crops must call ResetFarmsAfterLoad
    // afterwards.
    bool Read(const std::string& bytes, int32_t version)
    {
        EXPECT_TRUE(WriteFileBytes(L"FarmIn.bin", bytes));
        QE_FileIO in;
        EXPECT_EQ(0, in.OpenFile(L"FarmIn.bin", L"rb"));
        const bool ok = LoadFarmFromSaveFileBin(&Loaded, &in, version);
        in.CloseFile();
        return ok;
    }
    // Villagers are appended, so their place follows the order of the calls: in Harvesting the
    // carrier 901 becomes People[0] and the worker 902 People[1]. The read-back test relies on
    // this.
    CMVOrvaneHuman* Person(int32_t id)
    {
        CMVOrvaneHuman* v = People.AddNew();
        v->ActorId = id;
        return v;
    }
    // A farm in the harvest of its fourth crop, with a cost, a worker, a carrier and a pile.
    CMVOrvaneFarm* Harvesting()
    {
        CMVOrvaneFarm* f = AddCityFarm(&List, qeFloat3(30.0f, 2.0f, 40.0f), 6, 4, 1);
        f->ActorId = 55;
        f->CropSort = 0;
        f->WantedCropSort = 0;
        f->Stage = EFSTG_WaitingHarvesters;
        f->StageTimer = 1.25f;
        f->GrowthDuration = 60.0f;
        f->RowStep = 0.75f;
        f->WalkDone = 1;
        f->Fertility = 87.5f;
        f->EffectBonus = 0.5f;
        f->PestAttack = 1;
        f->PestDays = 2.0f;
        f->LocustDamage = -0.25f;
        // Crops 0, 1 and 2 are already cut and crop 3 is next. After the relink just crops 3 to 5
        // may have a model.
        f->HarvestIndex = 3;
        f->HarvestTotal = 40;
        f->DecorationRow = 2;
        f->OrnamentRow = 1;
        f->OrnamentOffset = qeFloat3(0.6f, 0.0f, 0.8f);
        f->OrnamentShown = 1;
        FarmBuildCost* cost = f->BuildCosts.AddNew();
        cost->ResourceKind = 1;
        cost->Needed = 12;
        cost->Delivered = 5;
        // The carrier is referred to twice, by the cost and by the farm's list, and both links
        // have to be restored from the id 901.
        cost->Carrier = Person(901);
        f->Carriers.Add(cost->Carrier);
        f->Workers.Add(Person(902));
        for (int i = 0; i < 6; i++) {
            CMVOrvaneFarmCrop* c = f->Crops.AddNew();
            c->SetPosition(GetCropSlotPosition(f, i));
            // Crops 2 and 5 get stage 2. Crop 5 also asks for variant 7, so it meets both edge
            // cases at once.
            c->VisualStage = i % 3;              // stage 2 has no models: the stage before gives them
            c->ModelVariant = i == 5 ? 7 : 1;    // 7 is past the models
            c->Scale = qeFloat3(0.5f, 0.25f * (float)i, 0.5f);
            c->GrowTimer = 3.0f + (float)i;
        }
        // The pile belongs to the stock and the farm merely points at it. The save carries its id,
        // 77.
        CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(Stock.get(), Wheat, 6, qeFloat3(), qeFloat3(), 0);
        pile->ActorId = 77;
        f->HarvestPiles.Add(pile);
        return f;
    }

    std::unique_ptr<CMVOrvaneResources> Stock;
    CMVOrvaneResourcesTemplateList PileTemplates;
    CContainer<CMVOrvaneFarm> List{ 4, 4 };
    CContainer<CMVOrvaneFarm> Loaded{ 4, 4 };
    CContainer<CMVOrvaneHuman> People{ 4, 4 };
    CContainer<CropTemplate> Crops{ 4, 4 };
    CContainer<CMVOrvaneCarriage> Carts{ 2, 2 };
    QE_Assembly* Base = nullptr;
    int32_t Wheat = -1;
};

} // namespace

TEST_F(FarmSave, ABareFarmTakesItsExactBytes)
{
    // The parts below add up to 328 bytes. The 24 for costs and id lists are six empty counts of 4
    // bytes each. A different total means the layout has changed, and saves already written would
    // no longer fit it.
    AddCityFarm(&List, qeFloat3(1.0f, 2.0f, 3.0f), 4, 4, 1);
    // tag 16, count 4; position, sizes 20; the state image 167; id, bonus, three attacks
    // and their values 27; no costs and five empty id lists 24; no crops 4; harvest 12,
    // decoration 16, ornament 30, carriage 4, no harvest piles 4.
    EXPECT_EQ(16u + 4u + 20u + 167u + 27u + 24u + 4u + 12u + 16u + 30u + 4u + 4u, Write(&List).size());
}

TEST_F(FarmSave, AFarmReadsBackAndWritesTheSameBytes)
{
    Harvesting();
    const std::string first = Write(&List);
    LogCapture log;
    ASSERT_TRUE(Read(first, 149));
    EXPECT_TRUE(log.Contains("LoadFarmFromSaveFileBin <FarmFi>"));
    EXPECT_TRUE(log.Contains("Error! FarmCrop AssemblyList 2"));   // the crop whose model is past the list
    ASSERT_EQ(1u, Loaded.ElementNum());
    CMVOrvaneFarm* f = Loaded[0];
    EXPECT_EQ(55, f->ActorId);
    EXPECT_EQ(6, f->SizeX);
    EXPECT_FLOAT_EQ(0.75f, f->RowStep);
    EXPECT_EQ(1, f->WalkDone);
    EXPECT_FLOAT_EQ(87.5f, f->Fertility);
    EXPECT_FLOAT_EQ(-0.25f, f->LocustDamage);
    // Variant 7 was past the models and has been put back to 0.
    EXPECT_EQ(0, f->Crops[5]->ModelVariant);
    EXPECT_EQ(nullptr, f->Carriage);           // saved without carriage
    // The piles are linked by the load itself, so they can be checked before the relink.
    ASSERT_EQ(1u, f->HarvestPiles.ElementNum());
    EXPECT_EQ(77, f->HarvestPiles[0]->ActorId);
    // Every crop has its model again until the relink takes those already cut.
    for (uint32_t i = 0; i < f->Crops.ElementNum(); i++) {
        EXPECT_NE(nullptr, f->Crops[i]->Assembly) << i;
    }
    ResetFarmsAfterLoad(&Loaded, 149);
    for (uint32_t i = 0; i < f->Crops.ElementNum(); i++) {
        EXPECT_EQ(i >= 3, f->Crops[i]->Assembly != nullptr) << i;
    }
    ASSERT_EQ(1u, f->Workers.ElementNum());
    EXPECT_EQ(People[1], f->Workers[0]);
    ASSERT_EQ(1u, f->Carriers.ElementNum());
    EXPECT_EQ(People[0], f->BuildCosts[0]->Carrier);
    // The model is not in the save: the relink gets a new one because OrnamentShown was saved as
    // 1.
    EXPECT_NE(nullptr, f->Ornament);
    EXPECT_EQ(1, f->OrnamentRow);
    EXPECT_EQ(nullptr, f->Decoration);         // wheat has no decoration
    // Written again: the same bytes but for the model number put right.
    List[0]->Crops[5]->ModelVariant = 0;
    // Equal bytes show that the relinked pointers give the same ids again. Both calls use the same
    // file, but each returns its bytes before the other can overwrite them.
    EXPECT_EQ(Write(&List), Write(&Loaded));
}

TEST_F(FarmSave, IdsThatNameNothingAreSkipped)
{
    CMVOrvaneFarm* f = Harvesting();
    const std::string bytes = Write(&List);
    People.DeleteAllPointers();                // the carrier and the worker died before the load
    // This empties the list without deleting the pile, which the stock frees in the next line.
    f->HarvestPiles.ClearPointers();
    ReleaseResourcesInWorld(Stock.get());      // and the pile was collected
    ASSERT_TRUE(Read(bytes, 149));
    ResetFarmsAfterLoad(&Loaded, 149);
    CMVOrvaneFarm* g = Loaded[0];
    EXPECT_EQ(0u, g->Workers.ElementNum());
    EXPECT_EQ(0u, g->Carriers.ElementNum());
    EXPECT_EQ(0u, g->HarvestPiles.ElementNum());
    // The cost itself survives and just loses its carrier.
    EXPECT_EQ(nullptr, g->BuildCosts[0]->Carrier);
    // The saved farm still points at the deleted villagers. These links are dropped before
    // TearDown releases the farm.
    f->Carriers.ClearPointers();
    f->Workers.ClearPointers();
    f->BuildCosts[0]->Carrier = nullptr;
}

TEST_F(FarmSave, AHarvestPastTheCropsWarnsWithTheFirstMissingCrop)
{
    CMVOrvaneFarm* f = Harvesting();
    f->HarvestIndex = 8;                       // six crops: the seventh and eighth are missing
    ASSERT_TRUE(Read(Write(&List), 149));
    // The capture starts after the read, so the warning has to come from the relink.
    LogCapture log;
    ResetFarmsAfterLoad(&Loaded, 149);
    EXPECT_TRUE(log.Contains("Warning! [Farm::ResetAfterLoad] Wanted crop 6 not found."));
    EXPECT_FALSE(log.Contains("Wanted crop 8"));
    for (uint32_t i = 0; i < Loaded[0]->Crops.ElementNum(); i++) {
        EXPECT_EQ(nullptr, Loaded[0]->Crops[i]->Assembly) << i;   // every crop there was, cut
    }
}

TEST_F(FarmSave, OlderSavesReadTheFieldsOfTheirVersion)
{
    Harvesting();
    const std::string current = Write(&List);
    // Version 100 has no harvest, looks, carriage or piles: cut them off the record and
    // read it; the stage of the state image is kept.
    const size_t tail = 12 + 16 + 30 + 4 + 8;
    // The tail is 70 bytes. Its last 8 are the pile count and the id of the one pile, where a bare
    // farm has just the 4 of the count. Cutting from the end works because the block holds a
    // single farm.
    ASSERT_TRUE(Read(current.substr(0, current.size() - tail), 100));
    CMVOrvaneFarm* f = Loaded[0];
    EXPECT_EQ(EFSTG_WaitingHarvesters, f->Stage);
    // With no harvest in the bytes the index stays at -1, meaning no crop is chosen yet.
    EXPECT_EQ(-1, f->HarvestIndex);
    EXPECT_EQ(0, f->OrnamentShown);
    EXPECT_FLOAT_EQ(-0.25f, f->LocustDamage);
    // An older harvest in progress is set back to wait for its harvester, and a waiting
    // harvest calls the workers it lacks; one under way does not.
    f->Stage = EFSTG_WaitHarvesting;
    ResetFarmsAfterLoad(&Loaded, 100);
    EXPECT_EQ(EFSTG_WaitingHarvesters, f->Stage);
    EXPECT_EQ(-1, f->HarvestIndex);
    EXPECT_EQ(1, f->HarvestCallPending);
    f->Stage = EFSTG_WaitHarvesting;
    // The flag was still 1 from the relink before, so 0 shows that it is worked out anew each
    // time.
    ResetFarmsAfterLoad(&Loaded, 149);
    EXPECT_EQ(0, f->HarvestCallPending);
}

TEST_F(FarmSave, ADamagedBlockIsRefusedAndChangesNothing)
{
    Harvesting();
    const std::string good = Write(&List);
    AddCityFarm(&Loaded, qeFloat3(), 4, 4, 1);   // a farm already in the list stays alone
    std::string bigCount = good;
    // The count follows the 16 bytes of the tag, lowest byte first. It now claims 64 farms where
    // there are bytes for one.
    bigCount[16] = '\x40';
    std::string badSize = good;
    // Tag, count and the 12 bytes of the position come before sizeX, at offset 32. Its value 6
    // fits in the low byte, so clearing that byte makes it 0.
    badSize[16 + 4 + 12] = '\0';               // sizeX 0
    const struct { const char* What; std::string Bytes; } cases[] = {
        { "cut in the tag", good.substr(0, 10) },
        { "cut in the crops", good.substr(0, good.size() - 200) },
        { "cut at the last byte", good.substr(0, good.size() - 1) },
        { "a count beyond the bytes", bigCount },
        { "a field of no tiles", badSize },
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(Read(c.Bytes, 149)) << c.What;
        EXPECT_TRUE(log.Contains("Error! LoadFarmFromSaveFileBin")) << c.What;
        // A farm that was read in part must not be left in the list, even when just the last byte
        // was missing.
        EXPECT_EQ(1u, Loaded.ElementNum()) << c.What;
    }
}

TEST_F(FarmSave, MissingListOrFileIsRefused)
{
    QE_FileIO none;
    EXPECT_FALSE(SaveFarmsToSaveFileBin(nullptr, &none));
    EXPECT_FALSE(LoadFarmFromSaveFileBin(&Loaded, nullptr, 149));
}

// A carriage serves one field: a save in which a second field names a carriage already
// claimed leaves that field without it ("Error!"), so removing one field never frees the
// carriage under the other.
TEST_F(FarmSave, ACarriageIsClaimedByOneFieldOnly)
{
    CMVOrvaneFarm elsewhere;                   // an orchard or field read before this block
    struct Case {
        const char* What;
        int32_t     Fields;                    // farms naming the carriage
        QEActor*    HeldBy;                    // the carriage's field before the block is read
    } cases[] = {
        { "one field", 1, nullptr },
        { "two fields", 2, nullptr },
        { "a field of another block", 1, &elsewhere },
    };
    for (const Case& c : cases) {
        // Farms are released before the carriages, since they may still point at them.
        ReleaseAllCityFarms(&List);
        ReleaseAllCityFarms(&Loaded);
        Carts.DeleteAllPointers();
        CMVOrvaneCarriage* cart = Carts.Add(new CMVOrvaneCarriage);
        cart->ActorId = 300;
        FarmServicesTable.Carriages = &Carts;
        for (int32_t i = 0; i < c.Fields; i++) {
            CMVOrvaneFarm* f = AddCityFarm(&List, qeFloat3(10.0f + 20.0f * (float)i, 0.0f, 10.0f), 4, 4, 1);
            f->ActorId = 60 + i;
            f->Carriage = cart;
        }
        const std::string bytes = Write(&List);
        // The saved farms let go of the carriage, so from here on a holder can only be a loaded
        // farm.
        for (uint32_t i = 0; i < List.ElementNum(); i++) {
            List[i]->Carriage = nullptr;
        }
        cart->ParentFarmOrOrchard = c.HeldBy;
        LogCapture log;
        // A refused claim is not a failed load: the block is accepted and all its fields are
        // there.
        ASSERT_TRUE(Read(bytes, 149)) << c.What;
        ASSERT_EQ((uint32_t)c.Fields, Loaded.ElementNum()) << c.What;
        const bool refused = c.Fields > 1 || c.HeldBy;
        EXPECT_EQ(refused, log.Contains("Error! LoadFarmFromSaveFileBin")) << c.What;
        // The first claim wins: the holder from before the load if there is one, otherwise the
        // first field read.
        QEActor* const parent = c.HeldBy ? c.HeldBy : static_cast<QEActor*>(Loaded[0]);
        EXPECT_EQ(parent, cart->ParentFarmOrOrchard) << c.What;
        int32_t holders = 0;
        for (uint32_t i = 0; i < Loaded.ElementNum(); i++) {
            const bool holds = Loaded[i]->Carriage != nullptr;
            holders += holds ? 1 : 0;
            // Both directions must agree: a field with a carriage is that carriage's parent, and a
            // field that was refused has none.
            EXPECT_EQ(holds, Loaded[i]->Carriage == cart && cart->ParentFarmOrOrchard == Loaded[i]) << c.What << " " << i;
        }
        EXPECT_EQ(c.HeldBy ? 0 : 1, holders) << c.What;
        // The carriage outlives the local farm and is deleted in TearDown, so it must not keep a
        // pointer to it.
        cart->ParentFarmOrOrchard = nullptr;
    }
}
