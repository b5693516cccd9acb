// Building templates: the template file's sections into the record, the "Error!" lines of
// damaged files with the reading going on, the stage models of the first pass and of the
// model pass, the list over the building table with the pair bonuses, and the look-ups.
#include "Morvane_BuildingTemplates.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QDL2_SaveState.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <cwchar>

namespace {

// The comma operator drops whatever the call returns and stores 0, so the registration runs during
// static initialisation, before main.
const auto Environment = (AddTestDeviceEnvironment(L"Building templates test", true), 0);

// Rows of the data tree's tables that the cases name.
const int32_t HOUSE_ROW = 1;                   // column 15 is 0: models wait for the model pass
const int32_t TOWNHOUSE_ROW = 5;               // column 15 is 1: models load in the first pass
// The ids that the resource names Coin, Lumber and Stones of the template texts are expected to
// turn into.
const int32_t COIN = 0, LUMBER = 1, STONES = 2;

// Each test writes a small template file, reads it with the production reader and looks at the
// record. The base tables are shared by the whole process, so a test that appends rows takes them
// off again.
class BuildingTemplates : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Tables that are already loaded are kept; loading happens only when there are none.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        // Some templates load models, which need the device. Without one the test stops here
        // instead of failing later in a less obvious place.
        ASSERT_TRUE(HasTestDevice());
        MakeFolders(L"Templates");
    }

    // Writes the text as a template file and reads it into a new template of row `row`.
    std::unique_ptr<CProductionBuildingTemplate> Read(const std::wstring& text, int32_t row = HOUSE_ROW)
    {
        // Every call overwrites the same file. The expected log lines contain this path, and the
        // later model pass opens it again, so a test that runs that pass must not call Read with
        // another text in between.
        EXPECT_TRUE(WriteUtf16File(L"Templates\\Case.bld", text));
        auto t = std::make_unique<CProductionBuildingTemplate>();
        CreateCityProductionBuildingTemplate(t.get(), L"Templates\\Case.bld", row);
        return t;
    }
};

// One text with every section. Some entries are doubled on purpose: InventorySpace and Fence to
// show that the last one wins, Coin to show that cost items add up as separate pairs. The empty
// blocks check that the reader finds the right closing brace. The string is raw, so the paths have
// single backslashes.
const wchar_t* const FULL_FILE = LR"(Template
WaterBuilding: { GroundPart: 0 0 2 1 WaterPart: 0 2 2 3 }
BuildPosition: { Point: 1.5 0 -2 Point: 0 0 3 }
Sound: { EmitterKn: Smithy }
Requirements: { Requirement: REQ_TOWNHOUSE Requirement: REQ_QUARRY }
SettingRequirement: REQ_STONE_HOUSE
BuildingCutScene: Data\CutScenes\Work.cut
Stats: { Slots: Woodcutter 4 InventorySpace: 50 TradeQuantity: 7 TradeWaitingDays: 12 Housing: 6 HouseType: 2
         InfluencePoint: 3 TownHallLevel: 2 TradeDealSlots: 5 TradeDealQuantity: 80 InventorySpace: 60 }
SocialImpact: { SocialIssue: { Type: Safety Radius: 15 OnBuild: 2.5 PerWeek: -0.5 } }
BuildCost: { FlatFee: { Item: Coin 20 Item: Lumber 5 Item: Coin 30 } PerTile: { Item: Stones 2 } }
ProductionLine: { MonthFactor: 1 1 1 1 2 2 2 2 0.5 0.5 0.5 0.5
                  Upkeep: { FlatFee: { Item: Coin 3 } PerTile: { } PerWorker: { Item: Lumber 1 } }
                  Production: { FlatFee: { } PerTile: { Item: Stones 4 } PerWorker: { Item: Lumber 9 } } }
ProductionLine: { }
BuildingStage: { Fence: HedgeFence WorkerMax: 3
                 BuildStage: { Duration: 1.5 Hole: 3 2 Model: Data\Models\Buildings\HouseStage0.asb }
                 BuildStage: { Duration: 2 } }
BuildingStage: { Fence: StoneFence BuildStage: { } }
Upgrades: { Upgrade: { Level: { UpgradeName: Bigger Cost: { FlatFee: { Item: Coin 100 } PerTile: { Item: Lumber 1 } }
                                Bonuses: { Bonus: WORKER_SLOTS 2 Bonus: UPKEEP -0.25 } }
                       Level: { UpgradeName: Biggest } } }
ChangeIntoBuilding: { Building: StoneHouse Hint: HINT_Change Cost: { FlatFee: { Item: Stones 12 } } }
SceneryAnimals: { Goat Hen }
Events: { OnCreate: N/A OnDestroy: N/A }
)";

TEST_F(BuildingTemplates, EverySectionOfAFileFillsItsFields)
{
    LogCapture log;
    auto t = Read(FULL_FILE);
    // Any word the reader does not know is logged as an error, so a clean log means that no
    // keyword of the text was missed.
    EXPECT_EQ(0, log.Count("Error!")) << log.Text();

    EXPECT_STREQ(L"Templates\\Case.bld", t->FilePath);
    EXPECT_EQ(1, t->WaterBuilding);
    // Each part is four numbers in file order, compared as one list of eight so that a mix-up
    // between the two parts shows at once.
    EXPECT_EQ((std::vector<int32_t>{ 0, 0, 2, 1, 0, 2, 2, 3 }),
              (std::vector<int32_t>{ t->GroundPart[0], t->GroundPart[1], t->GroundPart[2], t->GroundPart[3], t->WaterPart[0],
                                     t->WaterPart[1], t->WaterPart[2], t->WaterPart[3] }));
    // Fatal, since the lines below index both points. The same pattern guards the other lists in
    // this test.
    ASSERT_EQ(2u, t->BuildPositions.ElementNum());
    EXPECT_FLOAT_EQ(1.5f, t->BuildPositions[0]->x);
    EXPECT_FLOAT_EQ(-2.0f, t->BuildPositions[0]->z);
    EXPECT_FLOAT_EQ(3.0f, t->BuildPositions[1]->z);
    EXPECT_STREQ(L"Smithy", t->EmitterKn);
    ASSERT_EQ(2u, t->Requirements.ElementNum());
    EXPECT_STREQ(L"REQ_QUARRY", t->Requirements[1]->Text);
    EXPECT_STREQ(L"REQ_STONE_HOUSE", t->SettingRequirement);
    ASSERT_EQ(1u, t->BuildingCutScenes.ElementNum());
    EXPECT_STREQ(L"Data\\CutScenes\\Work.cut", t->BuildingCutScenes[0]->Text);

    // Stats: a later line of the same keyword overwrites the earlier one.
    EXPECT_EQ(4, t->SlotProfession);           // "Woodcutter" is row 4 of the profession table
    EXPECT_EQ(4, t->Slots);
    // The block sets 50 first and 60 in its last line; 60 must remain.
    EXPECT_EQ(60, t->InventorySpace);
    EXPECT_EQ(7, t->TradeQuantity);
    // The value 12 differs from the default of 30. HouseType, TradeDealSlots and TradeDealQuantity
    // are also set away from their defaults, so a skipped keyword cannot pass unnoticed.
    EXPECT_EQ(12, t->TradeWaitingDays);
    EXPECT_EQ(6, t->Housing);
    EXPECT_EQ(2, t->HouseType);
    EXPECT_EQ(3, t->InfluencePoint);
    EXPECT_EQ(2, t->TownHallLevel);
    EXPECT_EQ(5, t->TradeDealSlots);
    EXPECT_EQ(80, t->TradeDealQuantity);

    ASSERT_EQ(1u, t->SocialIssues.ElementNum());
    EXPECT_EQ(1, t->SocialIssues[0]->Type);    // "Safety"
    EXPECT_EQ(15, t->SocialIssues[0]->Radius);
    EXPECT_FLOAT_EQ(2.5f, t->SocialIssues[0]->OnBuild);
    EXPECT_FLOAT_EQ(-0.5f, t->SocialIssues[0]->PerWeek);

    // The same resource twice gives two pairs, in file order.
    ASSERT_EQ(3u, t->BuildCostFlatFee.ElementNum());
    EXPECT_EQ(COIN, t->BuildCostFlatFee[0]->ResourceId);
    EXPECT_EQ(20, t->BuildCostFlatFee[0]->Amount);
    EXPECT_EQ(LUMBER, t->BuildCostFlatFee[1]->ResourceId);
    EXPECT_EQ(30, t->BuildCostFlatFee[2]->Amount);
    ASSERT_EQ(1u, t->BuildCostPerTile.ElementNum());
    EXPECT_EQ(STONES, t->BuildCostPerTile[0]->ResourceId);

    ASSERT_EQ(2u, t->ProductionLines.ElementNum());
    const TemplateProductionLine* line = t->ProductionLines[0];
    // The months count from 0, so index 4 is the fifth number of the line, the first of the 2s,
    // and index 11 is the last 0.5.
    EXPECT_FLOAT_EQ(2.0f, line->MonthFactor[4]);
    EXPECT_FLOAT_EQ(0.5f, line->MonthFactor[11]);
    EXPECT_EQ(1u, line->UpkeepFlatFee.ElementNum());
    // An empty block gives an empty list, and the PerWorker block after it is still read.
    EXPECT_EQ(0u, line->UpkeepPerTile.ElementNum());
    EXPECT_EQ(1u, line->UpkeepPerWorker.ElementNum());
    EXPECT_EQ(0u, line->ProductionFlatFee.ElementNum());
    EXPECT_EQ(4, line->ProductionPerTile[0]->Amount);
    EXPECT_EQ(9, line->ProductionPerWorker[0]->Amount);
    // A production line without any content is still added, with a factor of 1 for all twelve
    // months.
    for (int m = 0; m < 12; m++) {
        EXPECT_FLOAT_EQ(1.0f, t->ProductionLines[1]->MonthFactor[m]) << "month " << m;
    }

    // Two building stages; the last "Fence:" wins. Column 15 of the house row is 0, so the
    // model line loads nothing now, but the stages themselves are all there.
    ASSERT_EQ(2u, t->BuildingStages.ElementNum());
    EXPECT_STREQ(L"StoneFence", t->Fence);
    const TemplateBuildingStage* first = t->BuildingStages[0];
    EXPECT_EQ(3, first->WorkerMax);
    // WorkerMax belongs to the stage that names it. The second stage has no such line and stays at
    // 0, whereas Fence is held by the template and is overwritten.
    EXPECT_EQ(0, t->BuildingStages[1]->WorkerMax);
    ASSERT_EQ(2u, first->Stages.ElementNum());
    EXPECT_FLOAT_EQ(1.5f, first->Stages[0]->Duration);
    // The line "Hole: 3 2" sets both the flag and the two sizes. The second build stage has no
    // such line, so its flag stays 0.
    EXPECT_EQ(1, first->Stages[0]->Hole);
    EXPECT_EQ(3, first->Stages[0]->HoleSize[0]);
    EXPECT_EQ(2, first->Stages[0]->HoleSize[1]);
    EXPECT_EQ(0, first->Stages[1]->Hole);
    EXPECT_EQ(0u, first->Stages[0]->Models.ElementNum());
    // The flag tells whether the model pass still has to run for this template. It is 0 here
    // although the file names a model.
    EXPECT_EQ(0, t->ModelsLoaded);

    ASSERT_EQ(1u, t->Upgrades.ElementNum());
    // Both levels belong to a single upgrade. The second has only a name and no cost or bonus
    // block, and must still be added.
    ASSERT_EQ(2u, t->Upgrades[0]->Levels.ElementNum());
    const TemplateUpgradeLevel* level = t->Upgrades[0]->Levels[0];
    EXPECT_STREQ(L"Bigger", level->UpgradeName);
    EXPECT_EQ(100, level->CostFlatFee[0]->Amount);
    EXPECT_EQ(1u, level->CostPerTile.ElementNum());
    ASSERT_EQ(2u, level->Bonuses.ElementNum());
    EXPECT_STREQ(L"UPKEEP", level->Bonuses[1]->Name);
    // Bonus values are fractions with a sign, so the minus has to survive the reading.
    EXPECT_FLOAT_EQ(-0.25f, level->Bonuses[1]->Value);
    EXPECT_STREQ(L"Biggest", t->Upgrades[0]->Levels[1]->UpgradeName);

    EXPECT_STREQ(L"StoneHouse", t->ChangeIntoBuilding);
    EXPECT_STREQ(L"HINT_Change", t->ChangeIntoHint);
    // The cost block here has a FlatFee part only; the PerTile part may be left out.
    ASSERT_EQ(1u, t->ChangeIntoCost.ElementNum());
    EXPECT_EQ(12, t->ChangeIntoCost[0]->Amount);
    // This section is a plain list of words without keywords, each word one entry.
    ASSERT_EQ(2u, t->SceneryAnimals.ElementNum());
    EXPECT_STREQ(L"Hen", t->SceneryAnimals[1]->Text);
    EXPECT_EQ(nullptr, t->OnCreate.Script);    // "N/A" makes no script
    // A template that has just been read starts at variant 0.
    EXPECT_EQ(0, t->NextModelVariant);
}

// A damaged file: each case's line is logged with the offending word and the path, the
// word is skipped and what follows is still read.
TEST_F(BuildingTemplates, DamagedFilesAreReportedAndReadOn)
{
    // Text is the file, Line the exact message expected in the log, and ReadOn a test on the
    // record that proves the reader went on after the damage.
    struct Case {
        const wchar_t* Text;
        const char*    Line;
        std::function<bool(const CProductionBuildingTemplate&)> ReadOn;
    };
    // The leading T stands in for the first word of a file, which is not read as a section. Most
    // texts put the bad word ahead of valid data, so a reader that gave up at the error would fail
    // the ReadOn test.
    const Case cases[] = {
        { L"T } Stats: { Housing: 4 }", "Error! CreateCityProductionBuildingTemplate <}> in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) { return t.Housing == 4; } },
        // A keyword in another case is unknown; its block's words are then read as sections.
        { L"T stats: { Housing: 4 } Sound: { EmitterKn: Bell }",
          "Error! CreateCityProductionBuildingTemplate <Housing:> in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) { return t.Housing == 0 && wcscmp(t.EmitterKn, L"Bell") == 0; } },
        { L"T BuildCost: { FlatFee: { Item: Wood 5 Item: Lumber 2 } }",
          "Error! CreateCityProductionBuildingTemplate BuildCost FlatFee Item <Wood> not exist in base in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) {
              // The unknown resource is dropped together with its amount: the 5 must not end up as
              // the amount of another item. Only Lumber with 2 remains.
              return t.BuildCostFlatFee.ElementNum() == 1 && t.BuildCostFlatFee[0]->ResourceId == LUMBER &&
                     t.BuildCostFlatFee[0]->Amount == 2;
          } },
        { L"T Stats: { Slots: Juggler 3 }",
          "Error! CreateCityProductionBuildingTemplate Stats Slots wrong Profession <Juggler> in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) { return t.Slots == 3 && t.SlotProfession == 0; } },
        { L"T SocialImpact: { SocialIssue: { Type: Boredom Radius: 4 } }",
          "Error! CreateCityProductionBuildingTemplate SocialImpact SocialIssue wrong Type <Boredom> in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) {
              // A wrong type does not drop the issue. It stays in the list with type 0 and its
              // radius of 4, just as an unknown profession above keeps its slot count of 3.
              return t.SocialIssues.ElementNum() == 1 && t.SocialIssues[0]->Type == 0 && t.SocialIssues[0]->Radius == 4;
          } },
        { L"T ProductionLine: { Upkeep: { PerWorker: { Cost: Item: Coin 1 } } }",
          "Error! CreateCityProductionBuildingTemplate ProductionLine Upkeep PerWorker wrong command <Cost:> in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) { return t.ProductionLines[0]->UpkeepPerWorker.ElementNum() == 1; } },
        { L"T BuildingStage: { BuildStage: { Length: 2 Duration: 3 } }",
          "Error! CreateCityProductionBuildingTemplate BuildingStage BuildStage <Length:> in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) { return t.BuildingStages[0]->Stages[0]->Duration == 3.0f; } },
        { L"T Upgrades: { Upgrade: { Level: { Bonuses: { Malus: X 1 } } } }",
          "Error! CreateCityProductionBuildingTemplate Upgrades Upgrade Level Bonuses wrong command <Malus:> in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) { return t.Upgrades[0]->Levels[0]->Bonuses.ElementNum() == 0; } },
        { L"T ChangeIntoBuilding: { Into: House Building: House }",
          "Error! CreateCityProductionBuildingTemplate ChangeIntoBuilding <Into:> in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) { return wcscmp(t.ChangeIntoBuilding, L"House") == 0; } },
        { L"T Events: { OnBuild: x.sal OnCreate: N/A }",
          "Error! CreateCityProductionBuildingTemplate <OnBuild:> Events in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) { return t.OnCreate.Script == nullptr; } },
        // A count that is no number is reported and the word is read as the next entry.
        { L"T Stats: { Housing: many TradeQuantity: 3 }",
          "Error! CreateCityProductionBuildingTemplate Stats wrong command <many> in file <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) { return t.Housing == 0 && t.TradeQuantity == 3; } },
        // A file that ends inside a block keeps what it read.
        { L"T BuildCost: { FlatFee: { Item: Coin 7", "Error! block not closed at the end of <Templates\\Case.bld>",
          [](const CProductionBuildingTemplate& t) { return t.BuildCostFlatFee.ElementNum() == 1; } },
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a message from an earlier text cannot satisfy this
        // one.
        LogCapture log;
        auto t = Read(c.Text);
        // Only the presence of the line is checked. A text may cause further messages, as with the
        // section in the wrong case, whose inner words are reported too.
        EXPECT_TRUE(log.Contains(c.Line)) << Narrow(c.Text) << "\n" << log.Text();
        EXPECT_TRUE(c.ReadOn(*t)) << Narrow(c.Text);
    }
}

TEST_F(BuildingTemplates, FilesWithoutSectionsKeepTheDefaults)
{
    // Neither text has anything after its first word, so each field must still hold what the
    // constructor of the template gave it.
    for (const wchar_t* text : { L"", L"OnlyOneWord" }) {
        auto t = Read(text);
        EXPECT_STREQ(L"Templates\\Case.bld", t->FilePath);
        EXPECT_EQ(0u, t->BuildingStages.ElementNum());
        // The default is -1 and not 0, so a template without the keyword can be told from one that
        // sets house type 0.
        EXPECT_EQ(-1, t->HouseType);
        EXPECT_EQ(30, t->TradeWaitingDays);
        EXPECT_EQ(4, t->TradeDealSlots);
        EXPECT_EQ(100, t->TradeDealQuantity);
        EXPECT_EQ(0u, t->ProductionLines.ElementNum());
    }
    auto missing = std::make_unique<CProductionBuildingTemplate>();
    // A file that cannot be opened still leaves its path in the record, and the lists remain
    // empty.
    CreateCityProductionBuildingTemplate(missing.get(), L"Templates\\Missing.bld", HOUSE_ROW);
    EXPECT_STREQ(L"Templates\\Missing.bld", missing->FilePath);
    EXPECT_EQ(0u, missing->BuildCostFlatFee.ElementNum());
}

TEST_F(BuildingTemplates, EventsReadTheSameWithAndWithoutTheOpeningBrace)
{
    // The second text lacks the brace after "Events:". Housing read as 2 shows that the closing
    // brace was taken as the end of the events block and not reported as a stray one.
    for (const wchar_t* text : { L"T Events: { OnCreate: N/A } Stats: { Housing: 2 }", L"T Events: OnCreate: N/A } Stats: { Housing: 2 }" }) {
        LogCapture log;
        auto t = Read(text);
        EXPECT_EQ(0, log.Count("Error!")) << Narrow(text) << "\n" << log.Text();
        EXPECT_EQ(nullptr, t->OnCreate.Script);
        EXPECT_EQ(2, t->Housing);
    }
}

// Two building stages with two build stages each. The order of the keywords varies on purpose: the
// model comes before the duration, before a hole and after a fire model, so both passes have to
// step over lines they do not need.
const wchar_t* const TWO_BY_TWO = LR"(T
BuildingStage: { BuildStage: { Model: Data\Models\Buildings\HouseStage0.asb Duration: 1 }
                 BuildStage: { Model: Data\Models\Buildings\HouseStage1.asb Duration: 2 } }
BuildingStage: { WorkerMax: 5 BuildStage: { Model: Data\Models\Buildings\HouseStage1.asb Hole: 2 2 }
                 BuildStage: { Fire: Data\Models\Buildings\HouseStage0.asb Model: Data\Models\Buildings\HouseStage0.asb } }
)";

// Column 15 of the row decides whether the first pass loads the models; otherwise the
// model pass adds one assembly to each of the four build stages and leaves the rest.
TEST_F(BuildingTemplates, StageModelsLoadInTheFirstPassOrInTheModelPass)
{
    // For this row the first pass reads durations, holes and worker limits but leaves the four
    // model lists empty.
    auto later = Read(TWO_BY_TWO, HOUSE_ROW);
    EXPECT_EQ(0, later->ModelsLoaded);
    for (uint32_t n = 0; n < 2; n++) {
        for (uint32_t m = 0; m < 2; m++) {
            EXPECT_EQ(0u, later->BuildingStages[n]->Stages[m]->Models.ElementNum());
        }
    }
    // The pass opens the file at the template's FilePath again and matches its blocks to the
    // stages by position. That works because the file still holds the same text.
    LoadModelForProductionBuildingTemplate(later.get());
    EXPECT_EQ(1, later->ModelsLoaded);
    for (uint32_t n = 0; n < 2; n++) {
        for (uint32_t m = 0; m < 2; m++) {
            const TemplateBuildStage* s = later->BuildingStages[n]->Stages[m];
            // Exactly one model each. Two would mean that the pass had added its model on top of
            // an earlier one.
            ASSERT_EQ(1u, s->Models.ElementNum()) << n << " " << m;
            // Models kept in a template serve as patterns and must not appear in the scene by
            // being loaded.
            EXPECT_FALSE(s->Models[0]->IsShown());
            EXPECT_GT(s->Models[0]->Meshes.ElementNum(), 0u) << "the model was loaded from its file";
        }
    }
    // The fire model has its own list, so that stage still counts one entry in Models although its
    // block names two files.
    EXPECT_EQ(1u, later->BuildingStages[1]->Stages[1]->FireModels.ElementNum());
    // The second pass walks over the same Duration, Hole and WorkerMax lines, and must leave the
    // values from the first pass as they were.
    EXPECT_FLOAT_EQ(2.0f, later->BuildingStages[0]->Stages[1]->Duration);   // durations and holes untouched
    EXPECT_EQ(2, later->BuildingStages[1]->Stages[0]->HoleSize[0]);
    EXPECT_EQ(5, later->BuildingStages[1]->WorkerMax);

    // The same text with the other row: the models are there straight after the read, and no
    // separate pass is called.
    auto atStart = Read(TWO_BY_TWO, TOWNHOUSE_ROW);
    EXPECT_EQ(1, atStart->ModelsLoaded);
    EXPECT_EQ(1u, atStart->BuildingStages[0]->Stages[0]->Models.ElementNum());
    EXPECT_EQ(1u, atStart->BuildingStages[1]->Stages[1]->Models.ElementNum());
}

TEST_F(BuildingTemplates, TheModelPassReportsWithItsOwnPrefixAndSkipsExtraBlocks)
{
    // The template is built from a file with one build stage. The file is then replaced by one
    // with two, so the record and the text no longer agree when the model pass runs.
    auto t = Read(L"T BuildingStage: { BuildStage: { Duration: 1 } }", HOUSE_ROW);
    ASSERT_TRUE(WriteUtf16File(L"Templates\\Case.bld",
                               L"T BuildingStage: { BuildStage: { Odd: 1 } BuildStage: { Model: Data\\Models\\Buildings\\HouseStage0.asb } }"));
    LogCapture log;
    LoadModelForProductionBuildingTemplate(t.get());
    // The prefix names the model pass, so the log tells which of the two readers met the bad word.
    EXPECT_TRUE(log.Contains("Error! LoadModelForProductionBuildingTemplate BuildingStage BuildStage <Odd:> in file <Templates\\Case.bld>"));
    EXPECT_TRUE(log.Contains("Error! LoadModelForProductionBuildingTemplate more stage blocks than the template holds"));
    // The second block has no stage to go to. The pass must not create one for it, nor put its
    // model into the first stage.
    EXPECT_EQ(1u, t->BuildingStages[0]->Stages.ElementNum());
    EXPECT_EQ(0u, t->BuildingStages[0]->Stages[0]->Models.ElementNum());
    // No model was attached, and the flag still says so.
    EXPECT_EQ(0, t->ModelsLoaded);
}

// The data tree's list: one template per building row, the town centres' models loaded
// at start and the houses' waiting for the model pass.
TEST_F(BuildingTemplates, TheListHoldsOneTemplatePerBuildingRow)
{
    ProductionBuildingTemplateList list;
    list.LoadProductionBuildingTemplates();
    // The index in the list is the row in the building table. Every look-up by GetFieldId below
    // relies on that.
    ASSERT_EQ((uint32_t)GetBaseRowCount(BUILDING_KIND_TABLE), list.Templates.ElementNum());
    const int32_t townhouse = GetFieldId(BUILDING_KIND_TABLE, L"Townhouse");
    const int32_t royal = GetFieldId(BUILDING_KIND_TABLE, L"RoyalHall");
    const int32_t house = GetFieldId(BUILDING_KIND_TABLE, L"House");
    // GetFieldId gives a negative number for a name the table lacks. Stopping here avoids reading
    // through a null template further down.
    ASSERT_GE(townhouse, 0);
    ASSERT_GE(royal, 0);
    ASSERT_GE(house, 0);
    // The town centre rows load at start, so the third build stage, index 2, already has its model
    // without a model pass.
    for (int32_t row : { townhouse, royal }) {
        const CProductionBuildingTemplate* t = list.TemplateAt(row);
        EXPECT_EQ(1, t->ModelsLoaded) << row;
        ASSERT_EQ(1u, t->BuildingStages.ElementNum());
        EXPECT_EQ(3u, t->BuildingStages[0]->Stages.ElementNum());
        EXPECT_EQ(1u, t->BuildingStages[0]->Stages[2]->Models.ElementNum());
    }
    EXPECT_EQ(4, list.TemplateAt(royal)->TownHallLevel);
    // The house is the opposite case: its other values are filled in, but its models are still
    // waiting.
    EXPECT_EQ(0, list.TemplateAt(house)->ModelsLoaded);
    EXPECT_EQ(5, list.TemplateAt(house)->Housing);
    // The hedge: a decorative row with one stage of its own model and no housing.
    const int32_t hedge = GetFieldId(BUILDING_KIND_TABLE, L"Hedge");
    ASSERT_GE(hedge, 0) << "the building table has no Hedge row";
    const CProductionBuildingTemplate* h = list.TemplateAt(hedge);
    ASSERT_EQ(1u, h->BuildingStages.ElementNum());
    ASSERT_EQ(1u, h->BuildingStages[0]->Stages.ElementNum());
    EXPECT_EQ(0, h->Housing);
    // Both bounds are tested: -1, the answer of a failed name look-up, and the first index past
    // the end. Each gives null and no access outside the list.
    EXPECT_EQ(nullptr, list.TemplateAt(-1));
    EXPECT_EQ(nullptr, list.TemplateAt((int32_t)list.Templates.ElementNum()));
    list.ReleaseProductionBuildingTemplates();
    EXPECT_EQ(0u, list.Templates.ElementNum());
}

// Rows naming one file that sets nothing after its first word (the reserved rows' file)
// read it once: each later such row gets the template of defaults and its path with no
// open; a file with a section is read for every row that names it. The list is loaded
// with the appended rows E F and then E E F F: the second load opens one file more than
// the first (the second F), where reading every row would open two more.
TEST_F(BuildingTemplates, RowsNamingAFileThatSetsNothingReadItOnce)
{
    // The two files differ only in the section after the first word. That difference decides
    // whether later rows read the file again.
    ASSERT_TRUE(WriteUtf16File(L"Templates\\Empty.bld", L"BuildingTemplate\r\n"));
    ASSERT_TRUE(WriteUtf16File(L"Templates\\Full.bld", L"BuildingTemplate\r\nStats: { Housing: 4 }\r\n"));
    BaseTable* table = GetBaseTable(BUILDING_KIND_TABLE);
    ASSERT_NE(nullptr, table);
    // The number of rows before any are added. It gives the index of the first added row and the
    // size to return to at the end.
    const int32_t baseRows = GetBaseRowCount(BUILDING_KIND_TABLE);
    // Adds a row of 18 fields to the shared table. The first field is the row's own number and the
    // eighth the template file. Column 15 is 0, so these rows open no model files that would
    // disturb the count.
    auto append = [](const wChar* name, const wChar* file) {
        const std::wstring row = std::to_wstring(GetBaseRowCount(BUILDING_KIND_TABLE));
        const wChar* fields[] = { row.c_str(), name, L"-", L"-", L"0", L"1", L"1", file, L"0", L"-",
                                  L"0", L"0", L"0", L"-", L"0", L"0", L"0", L"0" };
        return AddBaseRow(BUILDING_KIND_TABLE, fields, 18) >= 0;
    };
    auto loadOpens = [](ProductionBuildingTemplateList& list) {
        // The counter runs for the whole process, so only the difference across one load means
        // anything.
        const int64_t before = GetPlainFileOpenCount();
        list.LoadProductionBuildingTemplates();
        return GetPlainFileOpenCount() - before;
    };
    ProductionBuildingTemplateList warm;
    ASSERT_TRUE(append(L"CaseEmptyA", L"Templates\\Empty.bld"));
    ASSERT_TRUE(append(L"CaseFullA", L"Templates\\Full.bld"));
    // This load is not measured. It takes the one-time file opens out of the way, so that the two
    // measured loads differ only by the added rows.
    loadOpens(warm);                           // the data tree's models are read once before the counts
    warm.ReleaseProductionBuildingTemplates();
    ProductionBuildingTemplateList first;
    const int64_t firstOpens = loadOpens(first);
    ASSERT_TRUE(append(L"CaseEmptyB", L"Templates\\Empty.bld"));
    ASSERT_TRUE(append(L"CaseFullB", L"Templates\\Full.bld"));
    ProductionBuildingTemplateList second;
    const int64_t secondOpens = loadOpens(second);
    // The first load opens Empty.bld once and Full.bld once. The second has two rows of each and
    // opens Empty.bld once and Full.bld twice: 1 + 2 against 1 + 1, one more.
    EXPECT_EQ(firstOpens + 1, secondOpens);
    ASSERT_EQ((uint32_t)baseRows + 4, second.Templates.ElementNum());
    // The added rows alternate, so Empty.bld belongs to the first and third of them and Full.bld
    // to the second and fourth. The third row was filled without opening its file, and must look
    // just like the first.
    for (int32_t row : { baseRows, baseRows + 2 }) {
        const CProductionBuildingTemplate* t = second.TemplateAt(row);
        EXPECT_STREQ(L"Templates\\Empty.bld", t->FilePath) << row;
        EXPECT_EQ(0u, t->BuildingStages.ElementNum()) << row;
        EXPECT_EQ(-1, t->HouseType) << row;
        EXPECT_EQ(30, t->TradeWaitingDays) << row;
        EXPECT_EQ(0, t->Housing) << row;
    }
    for (int32_t row : { baseRows + 1, baseRows + 3 }) {
        // Both rows of the file with a section get its values; the second must not be given the
        // defaults.
        EXPECT_STREQ(L"Templates\\Full.bld", second.TemplateAt(row)->FilePath) << row;
        EXPECT_EQ(4, second.TemplateAt(row)->Housing) << row;
    }
    first.ReleaseProductionBuildingTemplates();
    second.ReleaseProductionBuildingTemplates();
    // The rows are taken off from the end until the old count is reached, so the table is as the
    // following tests expect it and no earlier row changes its index.
    while (GetBaseRowCount(BUILDING_KIND_TABLE) > baseRows) {
        table->Rows.DeletePointer(GetBaseRowCount(BUILDING_KIND_TABLE) - 1);
    }
}

TEST_F(BuildingTemplates, PairBonusRowsGiveTheirCodes)
{
    // Rows that are already in the table come first in the list, so the first added bonus is found
    // at this index.
    const int32_t first = GetBaseRowCount(BUILDING_PAIR_BONUS_TABLE);
    // The fields from the third on are the name, the two buildings, the range, and then a bonus
    // and its value for each building. One row uses only known names; the other names a building
    // that the table does not have.
    const wChar* orchard[] = { L"-", L"RES_ORCHARD", L"Research1", L"Orchard", L"House", L"12.5", L"-", L"0.1", L"NONE", L"0.2" };
    const wChar* unknown[] = { L"-", L"RES_X", L"Research2", L"CropField", L"Castle", L"3", L"NONE", L"1", L"NONE", L"2" };
    ASSERT_GE(AddBaseRow(BUILDING_PAIR_BONUS_TABLE, orchard, 10), 0);
    ASSERT_GE(AddBaseRow(BUILDING_PAIR_BONUS_TABLE, unknown, 10), 0);
    ProductionBuildingTemplateList list;
    // The capture starts before the load, because the wrong name is reported while the list is
    // being built.
    LogCapture log;
    list.LoadProductionBuildingTemplates();
    ASSERT_EQ((uint32_t)first + 2, list.PairBonuses.ElementNum());
    const BuildingPairBonus* a = list.PairBonuses[(uint32_t)first];
    EXPECT_STREQ(L"Research1", a->Name);
    // Orchard and CropField become codes of their own and not rows of the building table, while an
    // ordinary kind such as House becomes its row number.
    EXPECT_EQ(PAIR_BONUS_ORCHARD, a->BuildingA);
    EXPECT_EQ(GetFieldId(BUILDING_KIND_TABLE, L"House"), a->BuildingB);
    EXPECT_FLOAT_EQ(12.5f, a->Range);
    // "NONE" gives -1, meaning no bonus. The value beside it is read all the same and stays 0.2.
    EXPECT_EQ(-1, a->BonusB);
    EXPECT_FLOAT_EQ(0.2f, a->BonusValueB);
    const BuildingPairBonus* b = list.PairBonuses[(uint32_t)first + 1];
    EXPECT_EQ(PAIR_BONUS_CROP_FIELD, b->BuildingA);
    // Castle is not in the building table: its number becomes -1, a line is logged, and the pair
    // stays in the list with its other fields.
    EXPECT_EQ(-1, b->BuildingB);
    EXPECT_EQ(-1, b->BonusA);
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Castle)"));
    CContainer<BaseRow>& rows = GetBaseTable(BUILDING_PAIR_BONUS_TABLE)->Rows;   // the two added rows are last
    // The second call computes its index from the new count, so the two calls together remove the
    // last two rows.
    rows.DeletePointer((int32_t)rows.ElementNum() - 1);
    rows.DeletePointer((int32_t)rows.ElementNum() - 1);
    EXPECT_EQ(first, GetBaseRowCount(BUILDING_PAIR_BONUS_TABLE));
}

TEST_F(BuildingTemplates, RequirementAndCoinLookUps)
{
    CContainer<SaveRequirement> requirements(4, 4);
    SaveRequirement* met = requirements.AddNew();
    wcscpy(met->Name, L"REQ_QUARRY");
    met->Enabled = 1;
    SaveRequirement* unmet = requirements.AddNew();
    wcscpy(unmet->Name, L"REQ_TOWNHOUSE");
    // The look-ups go through this global pointer. It is aimed at a local list, so it has to be
    // put back before the function returns.
    const CContainer<SaveRequirement>* saved = BuildingRequirementList;
    BuildingRequirementList = &requirements;

    auto t = Read(L"T Requirements: { Requirement: REQ_TOWNHOUSE Requirement: REQ_QUARRY }"
                  L" BuildCost: { FlatFee: { Item: Coin 20 Item: Lumber 4 Item: Coin 30 } }");
    EXPECT_EQ(2, GetRequirementCount(t.get()));
    // The index follows the order in the file: 0 is the townhouse requirement, which is not
    // enabled, and 1 the quarry, which is.
    EXPECT_FALSE(IsRequirementFulfilled(t.get(), 0));
    EXPECT_TRUE(IsRequirementFulfilled(t.get(), 1));
    EXPECT_FALSE(IsRequirementFulfilled(t.get(), 2));   // beyond the count
    // The row comes from the requirement table by name. It is not the position in the template,
    // nor the position in the saved list.
    EXPECT_EQ(GetFieldId(BUILDING_REQUIREMENT_TABLE, L"REQ_QUARRY"), GetRequirementRow(t.get(), 1));
    // With Coin 20 and Coin 30 in the flat fee the answer is 30: the last entry counts, not the
    // first and not the sum of 50.
    EXPECT_EQ(30, GetBuildCostCoins(t.get()));
    // Without a coin entry the cost is 0. The temporary template lives until the end of the whole
    // statement, so the pointer passed in is valid during the call.
    EXPECT_EQ(0, GetBuildCostCoins(Read(L"T BuildCost: { FlatFee: { Item: Lumber 4 } }").get()));

    ProductionBuildingTemplateList list;
    const int32_t house = GetFieldId(BUILDING_KIND_TABLE, L"House");
    // Blank templates fill the list up to and including the row of the house, because the look-up
    // uses the table row as the index.
    for (int32_t row = 0; row <= house; row++) {
        list.Templates.AddNew();
    }
    wcscpy(list.Templates[(uint32_t)house]->Requirements.AddNew()->Text, L"REQ_TOWNHOUSE");
    EXPECT_FALSE(AreBuildingRequirementsFulfilled(&list, L"House"));
    // Changing only the saved flag turns the answer round, so the state is looked up at each call
    // and not stored in the template.
    unmet->Enabled = 1;
    EXPECT_TRUE(AreBuildingRequirementsFulfilled(&list, L"House"));
    // Set back to 0, so that the positive answers below cannot come from this requirement being
    // met.
    unmet->Enabled = 0;
    EXPECT_TRUE(AreBuildingRequirementsFulfilled(&list, L""));
    // A kind that the building table does not know has nothing to demand and counts as fulfilled.
    EXPECT_TRUE(AreBuildingRequirementsFulfilled(&list, L"NoSuchKind"));
    EXPECT_TRUE(AreBuildingRequirementsFulfilled(&list, L"Shelter"));   // no requirements
    BuildingRequirementList = saved;
}

} // namespace

// "TradeDealSlots:" holds one standing order per resource kind at most: a count past the
// stock's 128 kinds is refused with a line and the template keeps its count.
TEST_F(BuildingTemplates, TradeDealSlotsPastTheResourceKindsAreRefused)
{
    // Slots is the count the template must end with, and Lines the number of error lines the text
    // must cause.
    struct Case {
        const wchar_t* Stats;
        int32_t        Slots;
        int            Lines;
    };
    // The limit is tested from both sides: 128 is accepted and 129 refused. A refused count leaves
    // what was there before, which is the default of 4 in the first two cases and the 6 set
    // earlier in the same block in the third. Zero is a valid count.
    const Case cases[] = {
        { L"TradeDealSlots: 2000000000", 4, 1 },
        { L"TradeDealSlots: 129", 4, 1 },
        { L"TradeDealSlots: 6 TradeDealSlots: 5000", 6, 1 },
        { L"TradeDealSlots: 128", 128, 0 },
        { L"TradeDealSlots: 0", 0, 0 },
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto t = Read(std::wstring(L"Template\nStats: { ") + c.Stats + L" }\n");
        EXPECT_EQ(c.Slots, t->TradeDealSlots) << Narrow(c.Stats);
        EXPECT_EQ(c.Lines, log.Count("resource kinds in file <Templates\\Case.bld>")) << log.Text();
        // Compared with the same number as the line above, so the refusal is the only error and an
        // accepted count leaves none.
        EXPECT_EQ(c.Lines, log.Count("Error!")) << log.Text();
    }
}
