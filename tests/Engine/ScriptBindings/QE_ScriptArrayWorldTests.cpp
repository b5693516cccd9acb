// The array statement's world queries against a small fixed city: a stock with set
// quantities, categories and sales, farms, orchards and pens with their sorts, the granted
// seeds, seedlings and animals, a building as the script's parent; the arrays read back.
#include "QE_ScriptSystem.h"
#include "QE_ScriptGameWorld.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "TestFiles.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Kept at namespace scope so that the two capture-free animal hooks can reach it. SetUp refills it
// for each test; the name pointers handed out by the second hook point into these strings and go
// stale once the vector is changed.
std::vector<std::wstring> Animals;

// Builds a small city in memory, points the game and world hooks at it, and reads back what a
// script's array queries collected. A test fills the stock or the containers first, then calls
// Run, then compares the arrays by name through Texts or Points, and the log through Logged. The
// hooks hold the addresses of fixture members, so the city must stay in place while a script runs,
// and TearDown has to put the earlier hooks back before the fixture goes.
class ScriptArrayWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        // The log starts empty, so a line found later, or found missing, comes from this test.
        DeleteFileW(L"TessaryLog.txt");
        // The tables are loaded once and shared by later tests; the expected names and rows are
        // looked up in them.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // Both hook sets are copied by value before anything is overwritten; TearDown assigns the
        // copies back.
        SavedGame = GetScriptGameHooks();
        SavedWorld = GetScriptWorldHooks();
        CityStockServicesTable = CityStockServices();
        Player = std::make_unique<CMVOrvanePlayer>();
        Player->Resources.InitCityResources();
        CMVOrvaneResources& stock = Player->Resources;
        Count = stock.KindCount;
        // Every kind starts with no quantity, category or sales, so the expected lists follow only
        // from what a test sets itself.
        for (int32_t r = 0; r < Count; r++) {
            stock.Stock[r].Quantity = 0.0f;
            stock.Stock[r].Category = 0;
            stock.Stock[r].SoldTotal = 0;
        }
        Animals = { L"Hen", L"Goat" };
        GetScriptGameHooks().CityPlayer = Player.get();
        ScriptWorldHooks& w = GetScriptWorldHooks();
        w.Farms = &Farms;
        w.Orchards = &Orchards;
        w.Pens = &Pens;
        w.FieldSeeds = &Seeds;
        w.OrchardSeedlings = &Seedlings;
        w.RanchAnimalCount = [] { return (int32_t)Animals.size(); };
        w.RanchAnimal = [](int32_t i) { return (const wChar*)Animals[(size_t)i].c_str(); };
    }
    // Scripts are released first, while the city they queried still exists. The hooks are restored
    // before the player is destroyed, because CityPlayer holds its raw pointer.
    void TearDown() override
    {
        StopAndReleaseAllScript();
        // The tests add these objects with new, and this is where they are deleted.
        Farms.DeleteAllPointers();
        Orchards.DeleteAllPointers();
        Pens.DeleteAllPointers();
        GetScriptGameHooks() = SavedGame;
        GetScriptWorldHooks() = SavedWorld;
        Player.reset();
    }
    // Writes the text to Query.sal, the name the expected log lines carry, loads it and runs it
    // once. The script returned belongs to the pool and must not be used after
    // StopAndReleaseAllScript. A failed load gives nullptr, so callers assert on the result before
    // reading it.
    static CScriptSystem* Run(const std::string& text, void* parent = nullptr)
    {
        EXPECT_TRUE(WriteFileBytes(L"Query.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Query.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        // The parent has to be set before the run, since the building queries are answered while
        // the statements execute.
        if (parent) {
            s->SetScriptParent(parent);
        }
        RunScriptSystem(s, 0, false);
        return s;
    }
    // Collects by value, so the result outlives the script. A name that was never declared gives
    // an empty vector, just like an array with no elements.
    static std::vector<std::wstring> Texts(CScriptSystem* s, const wchar_t* name)
    {
        std::vector<std::wstring> out;
        for (uint32_t i = 0; i < s->StringArrays.ElementNum(); i++) {
            if (std::wstring(s->StringArrays[i]->Name) == name) {
                for (int32_t k = 0; k < s->StringArrays[i]->Elements.Size; k++) {
                    out.push_back(s->StringArrays[i]->Elements[k].Value);
                }
            }
        }
        return out;
    }
    static std::vector<qeFloat3> Points(CScriptSystem* s, const wchar_t* name)
    {
        std::vector<qeFloat3> out;
        for (uint32_t i = 0; i < s->Float3Arrays.ElementNum(); i++) {
            if (std::wstring(s->Float3Arrays[i]->Name) == name) {
                for (int32_t k = 0; k < s->Float3Arrays[i]->Elements.Size; k++) {
                    out.push_back(s->Float3Arrays[i]->Elements[k]);
                }
            }
        }
        return out;
    }
    // Reads field 1 of a table row, so expected names come from the loaded data and not from
    // literals.
    static std::wstring Name(int32_t table, int32_t row) { return QueryFieldString(table, row, 1); }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }

    ScriptGameHooks                  SavedGame;
    ScriptWorldHooks                 SavedWorld;
    std::unique_ptr<CMVOrvanePlayer> Player;
    int32_t                          Count = 0;
    CContainer<CMVOrvaneFarm>        Farms;
    CContainer<CMVOrvaneOrchard>     Orchards;
    CContainer<CMVOrvaneAnimalPen>   Pens;
    CContainer<int32_t>              Seeds;
    CContainer<int32_t>              Seedlings;
};

}   // namespace

// The stock queries by threshold, food only, and the best sellers (resource 0 not ranked).
TEST_F(ScriptArrayWorld, TheStockIsQueriedByThresholdAndSales)
{
    // Rows 0 to 4 are written or named below.
    ASSERT_GE(Count, 5);
    CMVOrvaneResources& stock = Player->Resources;
    stock.Stock[1].Quantity = 30.0f;
    stock.Stock[2].Quantity = 4.0f;
    // Category 7 is what makes rows 2 and 3 answer the food query; row 1 has more in stock but
    // category 0 and is left out there.
    stock.Stock[2].Category = 7;
    stock.Stock[3].Quantity = 12.0f;
    stock.Stock[3].Category = 7;
    stock.Stock[4].SoldTotal = 50;
    stock.Stock[1].SoldTotal = 20;
    // The highest sales of all go to row 0, so its absence from the best sellers shows that it is
    // skipped and not merely outsold.
    stock.Stock[0].SoldTotal = 999;
    // Row 2 with 4 and all rows at 0 lie below 5; rows 1 and 3 hold 30 and 12. Row 0 does count
    // here, unlike in the sales ranking.
    std::vector<std::wstring> lessThan5;
    for (int32_t r = 0; r < Count; r++) {
        if (r != 1 && r != 3) {
            lessThan5.push_back(Name(34, r));
        }
    }
    // Sales of 50 and 20 put rows 4 and 1 in front; the rest tie at 0 and are expected in row
    // order. Asking for 999 therefore yields Count - 1 names.
    std::vector<std::wstring> allRanked = { Name(34, 4), Name(34, 1) };
    for (int32_t r = 2; r < Count; r++) {
        if (r != 4) {
            allRanked.push_back(Name(34, r));
        }
    }
    const struct {
        const char*               Query;
        std::vector<std::wstring> Expected;
    } cases[] = {
        { "resources GreaterThan 0", { Name(34, 1), Name(34, 2), Name(34, 3) } },
        { "resources GreaterThan 10.0", { Name(34, 1), Name(34, 3) } },
        { "resources FoodGreaterThan 0", { Name(34, 2), Name(34, 3) } },
        { "resources LesserThan 0", {} },
        { "resources LesserThan 5", lessThan5 },
        { "resources BestSeller 2", { Name(34, 4), Name(34, 1) } },
        { "resources BestSeller 999", allRanked },
        { "resources MostOf 3", {} },
    };
    // Each query gets a script of its own, so no names carry over from the case before.
    for (const auto& c : cases) {
        CScriptSystem* s = Run(std::string("array str names ;\narray AddObjectSTR names ") + c.Query + " ;\n");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Texts(s, L"names"), c.Expected) << c.Query;
        StopAndReleaseAllScript();
    }
    EXPECT_TRUE(Logged("Error! UpdateScriptSystemEngine_ESC_Array CArray_String ESARR_AddObject: resources wrong function:<MostOf> type (1) (Query.sal)"));
}

// The sorts in use, each once (also across statements); the granted lists by name and row;
// the animals by name only.
TEST_F(ScriptArrayWorld, CropsSeedlingsAndAnimalsInUseAndGranted)
{
    // Three farms share sort 0 and one has -1. The expected result is a single name: repeats are
    // dropped and -1 adds nothing.
    for (int32_t sort : { 0, 0, -1, 0 }) {
        Farms.Add(new CMVOrvaneFarm)->CropSort = sort;
    }
    // Added as 1, then 0, to show that the names follow the order of the orchards and not that of
    // the sorts.
    Orchards.Add(new CMVOrvaneOrchard)->OrchardSort = 1;
    Orchards.Add(new CMVOrvaneOrchard)->OrchardSort = 0;
    Pens.Add(new CMVOrvaneAnimalPen)->AnimalSort = 1;
    // The granted lists hold resource rows (table 34), numbered otherwise than the crop and
    // seedling tables.
    const int32_t wheat = GetFieldId(34, L"Wheat"), bean = GetFieldId(34, L"Bean"), apple = GetFieldId(34, L"Apple");
    // The rows must exist, as they are also the values expected in the int array.
    ASSERT_GE(wheat, 0);
    ASSERT_GE(bean, 0);
    ASSERT_GE(apple, 0);
    *Seeds.AddNew() = bean;
    *Seeds.AddNew() = wheat;
    *Seedlings.AddNew() = apple;
    // The two int queries append to the same array, giving bean, wheat, apple. The last statement
    // sends a string query to that int array and must leave it alone.
    CScriptSystem* s = Run("array str crops ;\narray AddObjectSTR crops cropField InWorld ;\narray AddObjectSTR crops cropField InWorld ;\n"
                           "array str fruit ;\narray AddObjectSTR fruit orchard InWorld ;\n"
                           "array str herd ;\narray AddObjectSTR herd ranch InWorld ;\n"
                           "array str seeds ;\narray AddObjectSTR seeds cropField Seeds ;\n"
                           "array int rows ;\narray AddObjectINT rows cropField Seeds ;\narray AddObjectINT rows orchard Seedlings ;\n"
                           "array str kinds ;\narray AddObjectSTR kinds ranch Animals ;\n"
                           "array int none ;\narray AddObjectINT none ranch Animals ;\narray AddObjectFLOAT none ranch Animals ;\n"
                           "array AddObjectSTR rows cropField Seeds ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Texts(s, L"crops"), std::vector<std::wstring>({ Name(63, 0) }));
    EXPECT_EQ(Texts(s, L"fruit"), std::vector<std::wstring>({ Name(67, 1), Name(67, 0) }));
    EXPECT_EQ(Texts(s, L"herd"), std::vector<std::wstring>({ Name(69, 1) }));
    EXPECT_EQ(Texts(s, L"seeds"), std::vector<std::wstring>({ L"Bean", L"Wheat" }));
    EXPECT_EQ(Texts(s, L"kinds"), std::vector<std::wstring>({ L"Hen", L"Goat" }));
    std::vector<int32_t> rows, none;
    for (uint32_t i = 0; i < s->IntArrays.ElementNum(); i++) {
        // Only "rows" and "none" are declared as int arrays, so whatever is not "rows" belongs to
        // "none".
        std::vector<int32_t>& into = std::wstring(s->IntArrays[i]->Name) == L"rows" ? rows : none;
        for (int32_t k = 0; k < s->IntArrays[i]->Elements.Size; k++) {
            into.push_back(s->IntArrays[i]->Elements[k]);
        }
    }
    EXPECT_EQ(rows, std::vector<int32_t>({ bean, wheat, apple }));   // a string query into an int array's name adds nothing
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(ReadLogText().find("ESARR_AddObjectSTR"), std::string::npos);
}

// Footprint points of the parent building: the grid and the rim; none without a building
// parent or with a spacing of 0.
TEST_F(ScriptArrayWorld, FootprintPointsCoverTheParentBuilding)
{
    CMVOrvaneProductionBuilding building;
    building.Kind = KIND_PRODUCTION_BUILDING;
    // With a footprint of 2 x 3 around (10, 20), the low corner is x = 10 - 1 = 9 and z = 20 - 1.5
    // = 18.5. Both point lists start there.
    building.Position = qeFloat3(10.0f, 2.0f, 20.0f);
    building.FootprintX = 2;
    building.FootprintZ = 3;
    CScriptSystem* s = Run("array float3 grid ;\narray AddObjectFLOAT3 grid building EffectPoints 1 ;\n"
                           "array float3 rim ;\narray AddObjectFLOAT3 rim building EffectRimPoints 2.0 ;\n"
                           "array float3 zero ;\narray AddObjectFLOAT3 zero building EffectPoints 0 ;\n",
                           &building);
    ASSERT_NE(s, nullptr);
    const std::vector<qeFloat3> grid = Points(s, L"grid");
    ASSERT_EQ(grid.size(), 6u);
    // Spacing 1 gives 2 steps in x and 3 in z, with z running fastest. The far edges, x = 11 and z
    // = 21.5, get no points. The height is that of the building.
    const float expectedGrid[6][2] = { { 9, 18.5f }, { 9, 19.5f }, { 9, 20.5f }, { 10, 18.5f }, { 10, 19.5f }, { 10, 20.5f } };
    for (size_t i = 0; i < 6; i++) {
        EXPECT_FLOAT_EQ(grid[i].x, expectedGrid[i][0]) << i;
        EXPECT_FLOAT_EQ(grid[i].y, 2.0f) << i;
        EXPECT_FLOAT_EQ(grid[i].z, expectedGrid[i][1]) << i;
    }
    // Spacing 2 over 2 x 3: n = 1, m = 2; the rim's ends lie at n*2 and m*2.
    const std::vector<qeFloat3> rim = Points(s, L"rim");
    // The ends are x = 9 + 1*2 = 11 and z = 18.5 + 2*2 = 22.5, the latter beyond the footprint's
    // edge at 21.5. First come the n pairs at both z ends, then the m pairs at both x ends, so the
    // corner (9, 18.5) appears twice.
    const float expectedRim[6][2] = { { 9, 18.5f }, { 9, 22.5f }, { 9, 18.5f }, { 11, 18.5f }, { 9, 20.5f }, { 11, 20.5f } };
    ASSERT_EQ(rim.size(), 6u);
    for (size_t i = 0; i < 6; i++) {
        EXPECT_FLOAT_EQ(rim[i].x, expectedRim[i][0]) << i;
        EXPECT_FLOAT_EQ(rim[i].z, expectedRim[i][1]) << i;
    }
    EXPECT_TRUE(Points(s, L"zero").empty());
    StopAndReleaseAllScript();

    // A parent is present here but of another type, which must give no points either.
    CMVOrvaneFarm notABuilding;
    s = Run("array float3 grid ;\narray AddObjectFLOAT3 grid building EffectPoints 1 ;\n", &notABuilding);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Points(s, L"grid").empty());
}

// Random points: N of them within the radius or the shell; radius 0 gives the centre.
TEST_F(ScriptArrayWorld, RandomPointsLieInTheirShell)
{
    // A fixed seed makes whatever is drawn from std::rand repeat from run to run.
    std::srand(11);
    // The radii are written both as whole numbers and with a decimal point; either form has to
    // work.
    CScriptSystem* s = Run("float3 c = 5.0 0.0 -5.0 ;\narray float3 ball ;\narray AddObjectFLOAT3 ball randomPointInRadius 40 c 10.0 ;\n"
                           "array float3 shell ;\narray AddObjectFLOAT3 shell randomPointInRadiusMinMax 40 c 20 30.0 ;\n"
                           "array float3 dot ;\narray AddObjectFLOAT3 dot randomPointInRadius 3 c 0 ;\n"
                           "array float3 nothing ;\narray AddObjectFLOAT3 nothing randomPointInRadius 0 c 10.0 ;\n");
    ASSERT_NE(s, nullptr);
    // Distance from the script's centre c = (5, 0, -5).
    auto distance = [](const qeFloat3& p) { return std::sqrt((p.x - 5) * (p.x - 5) + p.y * p.y + (p.z + 5) * (p.z + 5)); };
    const std::vector<qeFloat3> ball = Points(s, L"ball"), shell = Points(s, L"shell"), dot = Points(s, L"dot");
    ASSERT_EQ(ball.size(), 40u);
    ASSERT_EQ(shell.size(), 40u);
    // Forty copies of the centre would pass the radius check too, so at least one point must lie
    // more than 0.5 from the first in x.
    bool spread = false;
    for (const qeFloat3& p : ball) {
        // The extra 0.001 here and in the shell's limits allows for float rounding.
        EXPECT_LE(distance(p), 10.001f);
        spread = spread || std::fabs(p.x - ball[0].x) > 0.5f;
    }
    EXPECT_TRUE(spread);
    for (const qeFloat3& p : shell) {
        EXPECT_GE(distance(p), 19.999f);
        EXPECT_LE(distance(p), 30.001f);
    }
    // Radius 0 still yields the three points asked for, all at the centre; only a count of 0
    // yields none.
    ASSERT_EQ(dot.size(), 3u);
    for (const qeFloat3& p : dot) {
        EXPECT_FLOAT_EQ(p.x, 5.0f);
        EXPECT_FLOAT_EQ(p.z, -5.0f);
    }
    EXPECT_TRUE(Points(s, L"nothing").empty());
}

// Unknown words and kinds without an answer are reported; an array of another type or a
// missing one takes nothing and is not reported.
TEST_F(ScriptArrayWorld, WrongQueriesAreReported)
{
    CScriptSystem* s = Run("array str t ;\narray float3 v ;\narray float f ;\n"
                           "array AddObjectSTR t weather Rain ;\narray AddObjectSTR t cropField Planted ;\narray AddObjectSTR t paths InWorld ;\n"
                           "array AddObjectFLOAT3 v resources GreaterThan 0 ;\narray AddObjectSTR t ship Cargo ;\n"
                           "array AddObjectSTR t ship Templates Hauler Guild 1 2 ;\narray AddObjectSTR t ship Templates Pirates 3 x 2 ;\n"
                           "array AddObjectSTR t structures InRadiusFaction Rival ;\narray AddObjectSTR missing paths InWorld ;\n"
                           "array AddObjectFLOAT f resources GreaterThan 0 ;\n");
    ASSERT_NE(s, nullptr);
    // The bracketed numbers 4, 9 and 10 match the statement's line in the script counted from 0,
    // so inserting a script line above means adjusting them. Both lines with (9) come from the one
    // "Pirates" statement: each of its bad operands is reported.
    for (const char* line : {
             "Error! UpdateScriptSystemEngine_ESC_Array wrong command <weather>",
             "Error! UpdateScriptSystemEngine_ESC_Array CArray_String ESARR_AddObject: cropField wrong function:<Planted> type (4) (Query.sal)",
             "Error! UpdateScriptSystemEngine_ESC_Array ESARR_AddObjectSTR: 73 <paths> <Query.sal>",
             "Error! UpdateScriptSystemEngine_ESC_Array STRUCT ESARR_AddObjectFLOAT3: 1 <resources>",
             "Error! UpdateScriptSystemEngine_ESC_Array wrong ship function <Cargo>",
             "Error! SO_TYPE_SHIP_TEMPLATES STR <Hauler> Script <Query.sal>",
             "Error! UpdateScriptSystemEngine_ESC_Array wrong paramS1 SO_TYPE_SHIP_TEMPLATES (9) (Query.sal)",
             "Error! UpdateScriptSystemEngine_ESC_Array wrong paramC SO_TYPE_SHIP_TEMPLATES (9) (Query.sal)",
             "Error! UpdateScriptSystemEngine_ESC_Array CArray_String ESARR_AddObject: structures InRadiusFaction wrong function:<Rival> type (10) (Query.sal)",
         }) {
        EXPECT_TRUE(Logged(line)) << line;
    }
    // "Pirates" is accepted as a word, unlike "Hauler"; only the operands after it are reported.
    EXPECT_EQ(ReadLogText().find("SO_TYPE_SHIP_TEMPLATES STR <Pirates>"), std::string::npos);
    // A reported query must also leave its array empty.
    EXPECT_TRUE(Texts(s, L"t").empty());
    EXPECT_TRUE(Points(s, L"v").empty());
    EXPECT_EQ(CountOccurrences(ReadLogText(), "ESARR_AddObjectSTR: 73 <paths>"), 1u);   // the missing array: silent
}
