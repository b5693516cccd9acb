// The answer of the building, bridge, fence and plaza template readers: a whole file is
// read (true); a file that ends inside a cost list or a piece list is refused (false)
// with the reader's line naming the file, and keeps what it read before the cut.
#include <gtest/gtest.h>
#include "Morvane_BridgeTemplates.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_FenceTemplates.h"
#include "QE_BaseTable.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// The comma expression runs AddTestDeviceEnvironment while the statics are initialised, before the
// tests start, and keeps only the 0. The variable exists to give that call a place at namespace
// scope.
const auto Environment = (AddTestDeviceEnvironment(L"Template cut test", true), 0);

// Reads the file at path into a new template of its kind; kept names the sizes of what the
// template holds afterwards.
using ReadTemplate = std::function<bool(const wchar_t* path, std::string* kept)>;

// The list of one holds the template because the release function takes a list. The counts go into
// kept between the read and the release, while the pieces and costs still exist.
bool ReadBridge(const wchar_t* path, std::string* kept)
{
    CContainer<BridgeTemplate> list(1, 1);
    BridgeTemplate* t = list.AddNew();
    const bool read = ReadBridgeTemplateFile(t, path);
    *kept = "start " + std::to_string(t->StartPieces.ElementNum()) + " middle " + std::to_string(t->MiddlePieces.ElementNum()) +
            " flat " + std::to_string(t->FlatFee.ElementNum()) + " tile " + std::to_string(t->PerTile.ElementNum());
    // The parts are released while the list still holds the template; after DeleteAllPointers t
    // points at nothing usable.
    ReleaseBridgeTemplateParts(&list);
    list.DeleteAllPointers();
    return read;
}

bool ReadFence(const wchar_t* path, std::string* kept)
{
    CContainer<FenceTemplate> list(1, 1);
    FenceTemplate* t = list.AddNew();
    const bool read = ReadFenceTemplateFile(t, path);
    *kept = "start " + std::to_string(t->StartAssembly.ElementNum()) + " middle " +
            std::to_string(t->MiddleAssembly.ElementNum()) + " flat " + std::to_string(t->FlatFee.ElementNum()) + " tile " +
            std::to_string(t->PerTile.ElementNum());
    ReleaseFenceTemplateContents(&list);
    list.DeleteAllPointers();
    return read;
}

// The same pattern for a production building, but the template belongs to a unique_ptr, so it is
// freed on return after its counts were copied into kept.
bool ReadBuilding(const wchar_t* path, std::string* kept)
{
    auto t = std::make_unique<CProductionBuildingTemplate>();
    const bool read = CreateCityProductionBuildingTemplate(t.get(), path, 1);
    // A file cut before its stage block leaves BuildingStages empty, so element 0 is read only
    // when there is one. The flat fee cut takes this path and gives "stages 0 steps 0".
    const uint32_t steps = t->BuildingStages.ElementNum() > 0 ? t->BuildingStages[0]->Stages.ElementNum() : 0;
    *kept = "stages " + std::to_string(t->BuildingStages.ElementNum()) + " steps " + std::to_string(steps) + " flat " +
            std::to_string(t->BuildCostFlatFee.ElementNum()) + " housing " + std::to_string(t->Housing);
    return read;
}

// The plaza's Material is reported by its length: "Plazas\Odd.mtr" has 14 characters, hence
// "material 14" in the plaza cases, cut or whole, as that line comes before the cost block.
bool ReadPlaza(const wchar_t* path, std::string* kept)
{
    PlazaTemplate t;
    const bool read = ReadPlazaTemplateFile(&t, path);
    *kept = "flat " + std::to_string(t.FlatFee.ElementNum()) + " tile " + std::to_string(t.PerTile.ElementNum()) +
            " material " + std::to_string(wcslen(t.Material));
    return read;
}

// One start piece, no middle piece, two flat items and one per-tile item, matching "start 1 middle
// 0 flat 2 tile 1". Spaces and line breaks matter here, because CutBefore searches for them.
const char* const BRIDGE = "Bridge\nStartAssembly: {\n Assembly: 3 1 Data\\Models\\Nothing.asb\n}\n"
                           "BuildCost: {\n FlatFee: {\n  Item: Coin 20\n  Item: Stones 10\n }\n PerTile: {\n  Item: Lumber 4\n }\n}\n";
const char* const FENCE = "StartAssembly: {\n Assembly: 1 1 Data\\Models\\Nothing.asb\n}\n"
                          "BuildCost: {\n FlatFee: {\n  Item: Coin 2\n  Item: Lumber 3\n }\n PerTile: {\n  Item: Coin 1\n }\n}\n";
// Housing stands before the costs and the stages, so both cuts of this text still report housing
// 4.
const char* const BUILDING = "Template\nStats: { Housing: 4 }\nBuildCost: { FlatFee: { Item: Coin 20 Item: Lumber 5 } }\n"
                             "BuildingStage: { WorkerMax: 3 BuildStage: { Duration: 1.0 } BuildStage: { Duration: 2.0 } }\n";
const char* const PLAZA = "Material: Plazas\\Odd.mtr\nBuildCost: {\n FlatFee: {\n  Item: Coin 2\n  Item: Stones 1\n }\n"
                          " PerTile: {\n  Item: Coin 1\n }\n}\n";

// The text up to (not including) the first occurrence of cut after the first of after.
std::string CutBefore(const char* text, const char* after, const char* cut)
{
    // The anchor in after picks the right block, since a mark such as "}" occurs several times.
    // CutBefore(BRIDGE, "StartAssembly", "}") ends right after the first Assembly line. If either
    // text is not found, substr gets npos and returns the whole text, and a case that expects a
    // refusal then fails.
    const std::string whole = text;
    return whole.substr(0, whole.find(cut, whole.find(after)));
}

TEST(TemplateFileCut, AWholeFileIsReadAndOneCutInsideAListIsRefusedWithItsLine)
{
    // The base tables are loaded just once per process, so the test works alone as well as after
    // another test that has loaded them.
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    // Kept is checked for refused files too: an entry read before the cut stays. Cutting the
    // building after "Duration: 2.0" leaves its second step open yet counted, so steps is 2.
    // Cutting the plaza at "\n}" after PerTile closes the per-tile list and leaves just BuildCost
    // open, which must be refused as well.
    const struct {
        const char*    Name;
        ReadTemplate   Read;
        std::string    Text;
        bool           Whole;
        const char*    Kept;
    } cases[] = {
        { "bridge", ReadBridge, BRIDGE, true, "start 1 middle 0 flat 2 tile 1" },
        { "bridge cut in its flat fee", ReadBridge, CutBefore(BRIDGE, "FlatFee", "  Item: Stones"), false,
          "start 1 middle 0 flat 1 tile 0" },
        { "bridge cut in a piece list", ReadBridge, CutBefore(BRIDGE, "StartAssembly", "}"), false,
          "start 1 middle 0 flat 0 tile 0" },
        { "fence", ReadFence, FENCE, true, "start 1 middle 0 flat 2 tile 1" },
        { "fence cut in its per-tile cost", ReadFence, CutBefore(FENCE, "PerTile", " }"), false,
          "start 1 middle 0 flat 2 tile 1" },
        { "fence cut in a piece list", ReadFence, CutBefore(FENCE, "StartAssembly", "}"), false,
          "start 1 middle 0 flat 0 tile 0" },
        { "building", ReadBuilding, BUILDING, true, "stages 1 steps 2 flat 2 housing 4" },
        { "building cut in its flat fee", ReadBuilding, CutBefore(BUILDING, "FlatFee", "Item: Lumber"), false,
          "stages 0 steps 0 flat 1 housing 4" },
        { "building cut in its build steps", ReadBuilding, CutBefore(BUILDING, "Duration: 2.0", " }"), false,
          "stages 1 steps 2 flat 2 housing 4" },
        { "plaza", ReadPlaza, PLAZA, true, "flat 2 tile 1 material 14" },
        { "plaza cut in its flat fee", ReadPlaza, CutBefore(PLAZA, "FlatFee", "  Item: Stones"), false,
          "flat 1 tile 0 material 14" },
        { "plaza cut in its cost block", ReadPlaza, CutBefore(PLAZA, "PerTile", "\n}"), false, "flat 2 tile 1 material 14" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one file name, so a failed write has to end the test; otherwise the
        // reader would be judged on the text of the case before.
        ASSERT_TRUE(WriteFileBytes(L"Template_Cut.txt", c.Text));
        // Declared inside the loop, so a line logged for an earlier cut file does not count for
        // the next case.
        LogCapture log;
        std::string kept;
        EXPECT_EQ(c.Whole, c.Read(L"Template_Cut.txt", &kept));
        EXPECT_EQ(c.Kept, kept);
        // This checks both directions: the line must appear for a cut file and must be absent for
        // a whole one.
        EXPECT_EQ(!c.Whole, log.Contains("Error! block not closed at the end of <Template_Cut.txt>")) << log.Text();
    }
}

} // namespace
