// The building templates of farm fields, orchards and pens: the data tree's crop field,
// real amounts, the pen reader's animal keywords, unknown sections, entries and names
// reported with the reader's own name, and rows kept aligned when a file is missing.
#include <gtest/gtest.h>
#include "Morvane_FieldBuildingTemplates.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <functional>
#include <string>

namespace {
// Short template texts are written to a file and read by the farm or the pen reader, then the
// fields and the logged messages are compared. Both readers fill the same template type but keep
// their production lines in separate lists, and each reports unknown words under its own name.
// Further tests load the data tree's table, read a missing orchard file and look up an unknown
// animal. The base tables must be loaded first, because item and profession names are resolved
// through them.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

class FieldTemplates : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The tables are shared by the process and may already have been loaded by another suite.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void TearDown() override { ReleaseFieldBuildingTemplates(&List); }
    // Writes the text over the same file each time and picks the reader by the flag, which works
    // because both have the same signature. List owns the result until TearDown.
    FieldBuildingTemplate* Read(const std::wstring& text, bool pen)
    {
        MakeFolders(L"Templates");
        EXPECT_TRUE(WriteUtf16File(L"Templates\\Field.fld", text));
        FieldBuildingTemplate* t = List.AddNew();
        (pen ? CreateCityAnimalPenTemplate : CreateCityFarmTemplate)(t, L"Templates\\Field.fld");
        return t;
    }
    CContainer<FieldBuildingTemplate> List{ 4, 4 };
};

} // namespace

TEST_F(FieldTemplates, TheCropFieldCostsACoinATileAndTakesAFarmer)
{
    LoadFarmBuildingTemplates(&List);
    // One template per table row, so that a row number can serve as the index into the list.
    ASSERT_EQ((uint32_t)GetBaseRowCount(FARM_BUILDING_TABLE), List.ElementNum());
    const FieldBuildingTemplate* t = List[0];
    ASSERT_EQ(1u, t->BuildCostPerTile.ElementNum());
    EXPECT_EQ(0, t->BuildCostPerTile[0]->ResourceId);
    EXPECT_FLOAT_EQ(1.0f, t->BuildCostPerTile[0]->Amount);
    // One Slots entry fills two fields, the profession and the count, as "Slots: Farmer 2" does in
    // the next test.
    EXPECT_EQ(GetFieldId(31, L"Farmer"), t->SlotProfession);
    EXPECT_EQ(1, t->Slots);
}

TEST_F(FieldTemplates, AmountsAreRealsAndUnknownWordsAreReported)
{
    struct Case {
        const wchar_t* Text;
        bool Pen;
        std::function<void(const FieldBuildingTemplate*)> Check;
        // The log is searched for this text when it is given. Null means that the log is not
        // checked.
        const char* Line;
    } cases[] = {
        { L"x BuildCost: { FlatFee: { Item: Lumber 2.5 Item: Stones 3 } }", false, [](const FieldBuildingTemplate* t) {
              ASSERT_EQ(2u, t->BuildCostFlatFee.ElementNum());
              // Building amounts keep their fraction, unlike the crop templates' amounts, where
              // 2.9 becomes 2.
              EXPECT_FLOAT_EQ(2.5f, t->BuildCostFlatFee[0]->Amount);
              EXPECT_FLOAT_EQ(3.0f, t->BuildCostFlatFee[1]->Amount);
          }, nullptr },
        { L"x BuildCost: { PerTile: { Item: Moonrock 2 Item: Lumber 1 } }", false, [](const FieldBuildingTemplate* t) {
              ASSERT_EQ(1u, t->BuildCostPerTile.ElementNum());   // the unknown item's amount is skipped
          }, "Error! CreateCityFarmTemplate BuildCost PerTile Item <Moonrock> not exist in base in file <Templates\\Field.fld>" },
        { L"x SocialImpact: { Social: 2 } Stats: { Slots: Farmer 2 }", false, [](const FieldBuildingTemplate* t) {
              // The unknown word in SocialImpact does not stop the reader, which still finds the
              // Stats block behind it.
              EXPECT_EQ(2, t->Slots);
          }, "Error! CreateCityFarmTemplate <Social:> in file" },
        { L"x BuildingStage: { WorkerMax: 3 BuildStage: { Duration: 4 Hole: 1 2 } }", false,
          [](const FieldBuildingTemplate* t) {
              ASSERT_EQ(1u, t->BuildingStages.ElementNum());
              EXPECT_EQ(3, t->BuildingStages[0]->WorkerMax);
              // The duration read before the unknown word Hole: is kept with its stage.
              EXPECT_FLOAT_EQ(4.0f, t->BuildingStages[0]->Stages[0]->Duration);
          }, "Error! CreateCityFarmTemplate BuildingStage BuildStage <Hole:> in file" },
        { L"x BuildingStage: { Odd: }", false, [](const FieldBuildingTemplate*) {},
          "Error! CreateCityProductionBuiCreateCityFarmTemplateldingTemplate BuildingStage <Odd:> in file" },
        { L"x ProductionLine: { FemaleAssembly: Ewe.asb }", false, [](const FieldBuildingTemplate* t) {
              // FemaleAssembly belongs to the pen reader. The farm reader reports it but keeps the
              // production line it had begun.
              EXPECT_EQ(1u, t->ProductionLines.ElementNum());
          }, "Error! CreateCityFarmTemplate ProductionLine wrong command <FemaleAssembly:> in file" },
        { L"x ProductionLine: { FemaleAssembly: Ewe.asb BabyAssembly: Lamb.asb MonthFactor: 1 2 3 4 5 6 7 8 9 10 11 12 "
          L"Upkeep: { PerAnimal: { Item: Wheat 0.5 } } }", true, [](const FieldBuildingTemplate* t) {
              ASSERT_EQ(1u, t->PenProductionLines.ElementNum());
              const PenProductionLine* line = t->PenProductionLines[0];
              // Wrapping one side in a wstring compares the text and not the addresses.
              EXPECT_EQ(std::wstring(L"Ewe.asb"), line->FemaleAssembly);
              // Twelve numbers fill indices 0 to 11, so 12 in the last place shows that all of
              // them were read in order.
              EXPECT_FLOAT_EQ(12.0f, line->MonthFactor[11]);
              ASSERT_EQ(1u, line->UpkeepPerAnimal.ElementNum());
              EXPECT_FLOAT_EQ(0.5f, line->UpkeepPerAnimal[0]->Amount);
          }, nullptr },
        // The pen's production has no per-tile block: its words are production entries.
        { L"x ProductionLine: { Production: { PerTile: { Item: Wheat 1 } MonthFactor: 0 0 0 0 0 0 0 0 0 0 0 2 } }", true,
          [](const FieldBuildingTemplate* t) {
              // Eleven zeros and then a 2: the factors still land in their places after the
              // unknown block.
              EXPECT_FLOAT_EQ(2.0f, t->PenProductionLines[0]->MonthFactor[11]);
          }, "Error! CreateCityAnimalPenTemplate ProductionLine Production wrong command <PerTile:> in file" },
        { L"x BuildingStage: { WorkerMax: 2 BuildStage: { Duration: 1", false, [](const FieldBuildingTemplate* t) {
              ASSERT_EQ(1u, t->BuildingStages.ElementNum());   // what was read before the end stays
              EXPECT_EQ(2, t->BuildingStages[0]->WorkerMax);
          }, nullptr },
    };
    for (const Case& c : cases) {
        // Each case has its own capture, so messages of earlier texts do not count.
        LogCapture log;
        c.Check(Read(c.Text, c.Pen));
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
        }
    }
}

TEST_F(FieldTemplates, AMissingFileKeepsItsRowAndAnUnknownAnimalHasNoTemplate)
{
    FieldBuildingTemplate* t = List.AddNew();
    CreateCityOrchardTemplate(t, L"Templates\\NoSuchOrchard.fld");
    // The reader leaves the new template empty and in the list, so the rows after it would not
    // shift.
    EXPECT_EQ(0u, t->BuildingStages.ElementNum());
    EXPECT_EQ(0, t->Slots);
    LogCapture log;
    // An unknown name gives null and not some other template, although the list is not empty here.
    // The message comes from the base table lookup.
    EXPECT_EQ(nullptr, GetPenAnimalTemplate(&List, L"Unicorn"));
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link)"));
}
