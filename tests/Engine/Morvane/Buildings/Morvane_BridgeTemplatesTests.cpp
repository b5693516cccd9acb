// The bridge kinds: the data tree's wooden bridge with its pieces, width and costs; the
// reading rules for unknown words, unknown resources, unchecked braces and a file that
// ends inside a section; a missing file keeps an empty template at its kind's index.
#include <gtest/gtest.h>
#include "Morvane_BridgeTemplates.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <string>

namespace {

// The comma expression registers the environment during static initialization, so it is in place
// before the tests run; the trailing 0 only gives the constant a value to hold.
const auto Environment = (AddTestDeviceEnvironment(L"Bridge template test", true), 0);

class BridgeTemplates : public ::testing::Test {
protected:
    // Runs once for the suite. The base tables outlive a single suite, so they are loaded only
    // when the count is still 0.
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void TearDown() override
    {
        // The parts go first, because this call reaches them through the templates that the next
        // line deletes.
        ReleaseBridgeTemplateParts(&List);
        List.DeleteAllPointers();
    }
    // Each call overwrites the same file but adds another template. The returned pointer belongs
    // to List and is valid until TearDown.
    BridgeTemplate* Read(const std::wstring& text)
    {
        MakeFolders(L"Templates");
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(WriteUtf16File(L"Templates\\Bridge.bri", text));
        BridgeTemplate* t = List.AddNew();
        ReadBridgeTemplateFile(t, L"Templates\\Bridge.bri");
        return t;
    }
    CContainer<BridgeTemplate> List{ 4, 4 };
};

TEST_F(BridgeTemplates, TheWoodenBridgeHasItsPiecesWidthAndCosts)
{
    ASSERT_TRUE(HasTestDevice());
    LogCapture log;
    InitBridgeTemplateList(&List);
    ASSERT_EQ((uint32_t)GetBaseRowCount(BRIDGE_KIND_TABLE), List.ElementNum());
    const int32_t kind = GetFieldIdByColumn(BRIDGE_KIND_TABLE, 1, L"WoodenBridge");
    // Must stop the test here: a negative kind such as -1 would turn into index 4294967295 in the
    // cast below.
    ASSERT_GE(kind, 0);
    const BridgeTemplate* t = List[(uint32_t)kind];
    EXPECT_EQ(3, t->Width);
    EXPECT_EQ(8, t->MaxMiddleLength);
    for (const CContainer<BridgePart>* pieces : { &t->StartPieces, &t->MiddlePieces, &t->EndPieces }) {
        // Fatal, so that element 0 is never read from an empty list.
        ASSERT_EQ(1u, pieces->ElementNum());
        EXPECT_EQ(3, (*pieces)[0]->SizeA);
        EXPECT_EQ(1, (*pieces)[0]->SizeB);
        ASSERT_NE(nullptr, (*pieces)[0]->Model);
        EXPECT_GT((*pieces)[0]->Model->Meshes.ElementNum(), 0u) << "the piece's model is loaded";
        EXPECT_EQ(0, (*pieces)[0]->Model->IsShown()) << "master copies stay hidden";
    }
    EXPECT_EQ(0u, t->CrossoverPieces.ElementNum());
    ASSERT_EQ(2u, t->FlatFee.ElementNum());
    EXPECT_EQ(GetFieldIdByColumn(34, 1, L"Stones"), t->FlatFee[1]->ResourceId);
    EXPECT_EQ(10, t->FlatFee[1]->Amount);
    ASSERT_EQ(1u, t->PerTile.ElementNum());
    EXPECT_EQ(4, t->PerTile[0]->Amount);
    EXPECT_FALSE(log.Contains("Error! InitBridgeTemplateList"));
}

TEST_F(BridgeTemplates, BadWordsAreLoggedAndSkippedAndReadingGoesOn)
{
    LogCapture log;
    // "}" and "Nonsense" at the top level give the two counted errors. "(" and "[" open sections
    // just as "{" does. Gold is logged and adds no entry, so Coin 7 becomes FlatFee[0]. The second
    // BuildCost adds to the same template and ends with both its sections open.
    const BridgeTemplate* t = Read(L"Bridge\n} Nonsense\nBuildCost: (\n FlatFee: [\n  Item: Gold 5\n  Item: Coin 7\n  Junk\n }\n"
                                   L" Oddity\n}\nEndAssembly: {\n Assembly: 2 3 Data\\Models\\Nothing.asb\n Stray\n}\n"
                                   L"BuildCost: { PerTile: { Item: Lumber 2\n");
    ASSERT_EQ(1u, t->FlatFee.ElementNum()) << "the unknown resource takes its name and amount";
    EXPECT_EQ(0, t->FlatFee[0]->ResourceId);
    EXPECT_EQ(7, t->FlatFee[0]->Amount);
    ASSERT_EQ(1u, t->EndPieces.ElementNum());
    // The first number after "Assembly:" goes to SizeA and the second to SizeB; they differ here
    // so that a swap would show.
    EXPECT_EQ(2, t->EndPieces[0]->SizeA);
    EXPECT_EQ(3, t->EndPieces[0]->SizeB);
    ASSERT_EQ(1u, t->PerTile.ElementNum()) << "a file that ends inside a list keeps what it read";
    EXPECT_EQ(2, t->PerTile[0]->Amount);
    EXPECT_EQ(2, log.Count("Error! InitBridgeTemplateList wrong command in <Templates\\Bridge.bri>"));
    EXPECT_TRUE(log.Contains("Error! InitBridgeTemplateList BuildCost FlatFee Item <Gold> not exist in base in file"));
    EXPECT_TRUE(log.Contains("Error! InitBridgeTemplateList BuildCost FlatFee wrong command <Junk>"));
    EXPECT_TRUE(log.Contains("Error! InitBridgeTemplateList BuildCost wrong command <Oddity>"));
    EXPECT_TRUE(log.Contains("Error! InitBridgeTemplateList EndAssembly wrong command in <Templates\\Bridge.bri>"));
}

TEST_F(BridgeTemplates, AMissingFileKeepsAnEmptyTemplate)
{
    LogCapture log;
    BridgeTemplate* t = List.AddNew();
    ReadBridgeTemplateFile(t, L"Data\\Bridges\\NoSuchBridge.bri");
    EXPECT_TRUE(log.Contains("Error! InitBridgeTemplateList Can't open file <Data\\Bridges\\NoSuchBridge.bri>"));
    // The counts are unsigned, so a sum of 0 stands for six empty lists.
    EXPECT_EQ(0u, t->FlatFee.ElementNum() + t->PerTile.ElementNum() + t->StartPieces.ElementNum() +
                      t->MiddlePieces.ElementNum() + t->EndPieces.ElementNum() + t->CrossoverPieces.ElementNum());
    const BridgeTemplate* only = Read(L"Bridge");
    EXPECT_EQ(0u, only->StartPieces.ElementNum());
}

} // namespace
