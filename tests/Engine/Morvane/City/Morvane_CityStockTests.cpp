// The city stock: storage clipping and its notices, removal, creative mode, the monthly
// statistics and graph series; the piles' list and their per-frame view; the save block
// "Resour" (round trip, older versions, damaged blocks) and the relinking of loaded piles.
#include <gtest/gtest.h>
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Frustum.h"
#include "QE_FileIO.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// What the services answer in a test, and the notices they saw.
struct World {
    int32_t Mode = 0;
    float   Capacity = 0.0f;
    int32_t Month = 0;
    int32_t Year = 0;
    std::vector<int32_t> Raised;
    std::vector<int32_t> Cleared;
    std::vector<CMVOrvaneHuman*> Villagers;
    std::vector<QEActor*> Fields;
} W;

// Finds a kind's row by the name in column 1 of the resource table. A negative result means that
// no row has the name, which is what the suite's set-up and the checks in SetUp rely on.
int32_t Kind(const wchar_t* name)
{
    return GetFieldIdByColumn(STOCK_RESOURCE_TABLE, 1, name);
}

class CityStock : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The base tables are global to the process. The check keeps them from being loaded a
        // second time when something before this suite has already done so.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // Two kinds the loader renames old saves' names into.
        for (const wchar_t* name : { L"Cookies", L"Sugarcane" }) {
            if (Kind(name) < 0) {
                // Column 1 is the kind's name and column 3 its category, the two columns the tests
                // look up. The row is added only when the name is missing, so running the suite
                // again makes no duplicates.
                const wchar_t* fields[] = { L"0", name, L"-", L"Food", L"0", L"-" };
                AddBaseRow(STOCK_RESOURCE_TABLE, fields, 6);
            }
        }
    }
    // Some tests call SetUp and TearDown themselves for each table row. SetUp therefore has to
    // work twice in a row without a TearDown between, as happens on the first row of such a loop.
    void SetUp() override
    {
        // The services read W each time they are called, so a test can change the mode, capacity
        // or month later without installing anything again.
        W = World();
        CityStockServicesTable = CityStockServices();
        CityStockServicesTable.GameMode = [] { return W.Mode; };
        CityStockServicesTable.StorageCapacity = [] { return W.Capacity; };
        CityStockServicesTable.Month = [] { return W.Month; };
        CityStockServicesTable.YearIndex = [] { return W.Year; };
        CityStockServicesTable.RaiseNotification = [](int32_t row) { W.Raised.push_back(row); };
        CityStockServicesTable.ClearNotification = [](int32_t row) { W.Cleared.push_back(row); };
        ResourcePileServicesTable = ResourcePileServices();
        // The list is released before it is set up because a repeated SetUp finds it already
        // filled.
        ReleaseResourceTemplateList(&Templates);
        InitResourceTemplateList(&Templates);  // the data tree's kinds have no pile models
        ResourcePileServicesTable.Templates = &Templates;
        ResourcePileServicesTable.FindVillager = [](int32_t id) -> CMVOrvaneHuman* {
            for (CMVOrvaneHuman* v : W.Villagers) {
                if (v->ActorId == id) {
                    return v;
                }
            }
            return nullptr;
        };
        ResourcePileServicesTable.FindFieldOrOrchard = [](int32_t id) -> QEActor* {
            for (QEActor* a : W.Fields) {
                if (a->ActorId == id) {
                    return a;
                }
            }
            return nullptr;
        };
        Stock = std::make_unique<CMVOrvaneResources>();
        Stock->InitCityResources();
        // One year of history must exist before goods are moved, or Month() with its default year
        // 0 would have no record to return.
        Stock->AddResourceHistoryYear();
        Lumber = Kind(L"Lumber");
        Stones = Kind(L"Stones");
        // Kind 0 is money, so a real kind of goods is at least 1. A name missing from the table
        // would give a negative number and stop the test here.
        ASSERT_GE(Lumber, 1);
        ASSERT_GE(Stones, 1);
    }
    void TearDown() override
    {
        // The stock is null when a test that loops over its rows has already called TearDown
        // itself and the framework then calls it once more.
        if (Stock) {
            // The piles go first, while the stock, the template list and the services still exist.
            // The villagers and fields they may point to are deleted further down.
            ReleaseResourcesInWorld(Stock.get());
        }
        Stock.reset();
        ReleaseResourceTemplateList(&Templates);
        for (CMVOrvaneHuman* v : W.Villagers) {
            delete v;
        }
        for (QEActor* a : W.Fields) {
            delete a;
        }
        // Drops the pointers to the villagers and fields just deleted, so a second TearDown does
        // not delete them again.
        W = World();
        CityStockServicesTable = CityStockServices();
        ResourcePileServicesTable = ResourcePileServices();
    }

    // Gives the statistics record itself, not a copy, so tests can both check a month and fill it.
    // Year is the position in the stock's history, with 0 for the first year added, and month runs
    // from 0 to 11.
    ResourceMonthStats& Month(int32_t kind, uint32_t year = 0, uint32_t month = 0)
    {
        return *(*Stock->Stock[kind].History[year])[month];
    }

    // Saves the stock to a file and returns the file's bytes, which lets tests compare two stocks
    // byte for byte. The file is closed before it is read back.
    std::string Write(CMVOrvaneResources* stock)
    {
        QE_FileIO out;
        EXPECT_EQ(0, out.OpenFile(L"Resour.bin", L"wb"));
        EXPECT_TRUE(SaveResourcesToSaveFileBin(stock, &out));
        out.CloseFile();
        return ReadFileBytes(L"Resour.bin");
    }

    // The block and, unless it is damaged on purpose, four bytes of a next block after it.
    bool Read(CMVOrvaneResources* stock, const std::string& bytes, int32_t version, int64_t* left = nullptr,
              bool tail = true)
    {
        EXPECT_TRUE(WriteFileBytes(L"ResourIn.bin", tail ? bytes + "tail" : bytes));
        QE_FileIO in;
        EXPECT_EQ(0, in.OpenFile(L"ResourIn.bin", L"rb"));
        const bool ok = LoadResourcesFromSaveFileBin(stock, &in, version);
        // Has to be asked before the file is closed. With the four tail bytes in place, a reader
        // that stops exactly at the end of its block leaves 4.
        if (left) {
            *left = in.BytesLeft();
        }
        in.CloseFile();
        return ok;
    }

    std::unique_ptr<CMVOrvaneResources> Stock;
    // The pile services hold a pointer to this member, which is why TearDown clears that table
    // before the fixture is destroyed.
    CMVOrvaneResourcesTemplateList Templates;
    int32_t Lumber = -1, Stones = -1;
};

// The first byte where two blocks differ (their shorter length when one begins the
// other), -1 when they are the same.
long FirstDifference(const std::string& a, const std::string& b)
{
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; i++) {
        if (a[i] != b[i]) {
            return (long)i;
        }
    }
    // With no difference in the common part, the lengths decide. For "ab" and "abc" the answer is
    // 2, the position at which the shorter one ends.
    return a.size() == b.size() ? -1 : (long)n;
}

bool Has(const std::vector<int32_t>& list, int32_t row)
{
    for (int32_t r : list) {
        if (r == row) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------
// Adding and taking

TEST_F(CityStock, AddingGoodsIsClippedToTheFreeStorageAndRaisesTheStorageNotices)
{
    // In the rows about low storage, the free space lies on the same side of the threshold before
    // and after the 10 units are added, for example 150 and 140 against 200. The rows therefore do
    // not depend on which of the two is compared.
    struct Case {
        float Capacity, Used, Amount, Added;
        bool  Full, Low;                       // notice 3 raised (4 cleared); notice 4 raised (3 cleared)
    } cases[] = {
        { 1000, 990, 50, 10, true, false },    // 1000 - 20 < 1040: 10 fit, 40 are lost
        { 1000, 995, 3, 3, true, false },      // 1000 - 20 < 998 but 5 are free
        { 1000, 995, 8, 5, true, false },
        { 1000, 1010, 5, 0, true, false },     // over-full: never below 0
        { 1500, 1350, 10, 10, false, true },   // free 150 below the threshold 200
        { 1500, 1250, 10, 10, false, false },  // free 250
        { 5000, 4550, 10, 10, false, true },   // threshold 500
        { 5000, 4450, 10, 10, false, false },
        { 20000, 19100, 10, 10, false, true }, // threshold 1000
        { 20000, 18900, 10, 10, false, false },
    };
    for (const Case& c : cases) {
        // Each row needs a new stock and empty notice lists, since goods and notices of the row
        // before would otherwise add up.
        SetUp();
        W.Capacity = c.Capacity;
        Stock->Stock[Lumber].Quantity = c.Used;
        // The quantity was written directly, past AddResource, so the total has to be recalculated
        // before the free space is right. Lumber fills the storage and Stones is added, which
        // shows that the room is shared by the kinds.
        Stock->RecalculateStockTotal();
        // Setting up the stock leaves this flag at 1. It is cleared so that the check below sees
        // the flag set by AddResource.
        Stock->Changed = 0;
        Stock->AddResource(Stones, c.Amount, 5);
        const std::string what = std::to_string((int)c.Capacity) + "/" + std::to_string((int)c.Used) + "+" +
                                 std::to_string((int)c.Amount);
        EXPECT_FLOAT_EQ(c.Added, Stock->Stock[Stones].Quantity) << what;
        EXPECT_FLOAT_EQ(c.Used + c.Added, Stock->StockTotal) << what;
        EXPECT_EQ(1, Stock->Changed) << what;
        EXPECT_EQ(c.Full, Has(W.Raised, STOCK_NOTE_STORAGE_FULL)) << what;
        // The two storage notices replace each other: raising one clears the other. With plenty of
        // room neither is raised or cleared, as in the row 1500/1250.
        EXPECT_EQ(c.Full, Has(W.Cleared, STOCK_NOTE_STORAGE_LOW)) << what;
        EXPECT_EQ(c.Low, Has(W.Raised, STOCK_NOTE_STORAGE_LOW)) << what;
        EXPECT_EQ(c.Low, Has(W.Cleared, STOCK_NOTE_STORAGE_FULL)) << what;
        // The statistics count what was stored, not what was offered. In the first row that is 10
        // of 50.
        EXPECT_FLOAT_EQ(c.Added, Month(Stones).In) << what;
        EXPECT_FLOAT_EQ(c.Added, Month(Stones).End) << what;
        TearDown();
    }
}

TEST_F(CityStock, MoneyIsNeverClippedAndClearsTheNoMoneyNotice)
{
    // With no storage at all, goods would be clipped to nothing, so whatever money arrives shows
    // that it skips the clipping.
    W.Capacity = 0.0f;
    Stock->AddResource(0, 0.5f, 0);
    EXPECT_FALSE(Has(W.Cleared, STOCK_NOTE_NO_MONEY)) << "half a coin is still no money";
    Stock->AddResource(0, 250.0f, 0);
    EXPECT_FLOAT_EQ(250.5f, Stock->Stock[0].Quantity);
    EXPECT_TRUE(Has(W.Cleared, STOCK_NOTE_NO_MONEY));
    EXPECT_FALSE(Has(W.Raised, STOCK_NOTE_STORAGE_FULL));
    EXPECT_FALSE(Has(W.Raised, STOCK_NOTE_STORAGE_LOW));
    EXPECT_FLOAT_EQ(0.0f, Stock->StockTotal) << "money is no stored goods";
}

TEST_F(CityStock, BadAmountsAreLoggedAndNeverLeaveAQuantityBelowZero)
{
    // The storage is large enough that clipping cannot explain any of the results below.
    W.Capacity = 10000.0f;
    Stock->Stock[Stones].Quantity = 3.0f;
    {
        LogCapture log;
        // 3 plus -5 would give -2. The amount is logged together with the caller's code 12, and
        // the quantity stops at 0.
        Stock->AddResource(Stones, -5.0f, 12);
        EXPECT_TRUE(log.Contains("Error! AddResource <" + std::to_string(Stones) + "> val < 0 (-5) Err:12"));
        EXPECT_FLOAT_EQ(0.0f, Stock->Stock[Stones].Quantity);
    }
    {
        LogCapture log;
        // A NaN compares false with everything, so a test for "below 0" does not catch it. It has
        // a message of its own, and the quantity must stay a real number.
        Stock->AddResource(Stones, NAN, 0);
        EXPECT_TRUE(log.Contains("Error! AddResource ResFix: " + std::to_string(Stones)));
        EXPECT_FLOAT_EQ(0.0f, Stock->Stock[Stones].Quantity);
    }
    {
        LogCapture log;
        Stock->Stock[Stones].Quantity = 4.0f;
        // Taking infinity from 4 would leave minus infinity, so the amount taken has to be limited
        // to the 4 that are there.
        EXPECT_TRUE(Stock->DecResource(Stones, INFINITY));
        EXPECT_FLOAT_EQ(0.0f, Stock->Stock[Stones].Quantity) << "takes what is there";
    }
}

TEST_F(CityStock, TakingMoreThanThereIsTakesWhatIsThereAndCountsIt)
{
    W.Capacity = 1000.0f;
    Stock->Stock[Stones].Quantity = 4.0f;
    Stock->RecalculateStockTotal();
    EXPECT_TRUE(Stock->DecResource(Stones, 10.0f));
    EXPECT_FLOAT_EQ(0.0f, Stock->Stock[Stones].Quantity);
    // Only the 4 units that really left are counted, not the 10 that were asked for.
    EXPECT_FLOAT_EQ(4.0f, Month(Stones).Out);
    EXPECT_FLOAT_EQ(0.0f, Month(Stones).End);
    EXPECT_FLOAT_EQ(0.0f, Stock->StockTotal);
    EXPECT_TRUE(Has(W.Cleared, STOCK_NOTE_STORAGE_FULL));

    Stock->Stock[0].Quantity = 3.0f;
    // Forgets the storage notice cleared by the step above, so that the empty list below speaks
    // for the money alone.
    W.Cleared.clear();
    // This leaves 0.5 coins. As when money is added, less than one whole coin counts as none.
    EXPECT_TRUE(Stock->DecResource(0, 2.5f));
    EXPECT_TRUE(Has(W.Raised, STOCK_NOTE_NO_MONEY));
    EXPECT_TRUE(W.Cleared.empty()) << "taking money leaves the storage notices alone";
}

TEST_F(CityStock, CreativeModeKeepsQuantitiesButRecordsTheMonth)
{
    W.Mode = STOCK_GAME_MODE_CREATIVE;
    Stock->Stock[Stones].Quantity = 7.0f;
    Stock->AddResource(Stones, 5.0f, 0);
    EXPECT_TRUE(Stock->DecResource(Stones, 2.0f));
    // 5 were added and 2 taken, yet the quantity is still 7. The month's In and Out below hold
    // both movements all the same.
    EXPECT_FLOAT_EQ(7.0f, Stock->Stock[Stones].Quantity);
    EXPECT_FLOAT_EQ(5.0f, Month(Stones).In);
    EXPECT_FLOAT_EQ(2.0f, Month(Stones).Out);
    Stock->SetResourceQuantity(&Stock->Stock[Stones], 12.0f);
    // In creative mode the requested 12 is not used: the quantity becomes 100000, equal to the
    // default limit of a kind of goods.
    EXPECT_FLOAT_EQ(100000.0f, Stock->Stock[Stones].Quantity);
    // Back in normal mode, where a negative amount is logged and stored as 0.
    W.Mode = 0;
    LogCapture log;
    Stock->SetResourceQuantity(&Stock->Stock[Stones], -3.0f);
    EXPECT_FLOAT_EQ(0.0f, Stock->Stock[Stones].Quantity);
    EXPECT_TRUE(log.Contains("Error! SetResourceQuantity val < 0 (-3)"));
}

TEST_F(CityStock, TheSetUpReadsTheTablesAndTheFoodListFollowsTheFoodKinds)
{
    EXPECT_EQ(GetBaseRowCount(STOCK_RESOURCE_TABLE), Stock->KindCount);
    EXPECT_EQ(STOCK_MONEY_LIMIT, Stock->Stock[0].Limit);
    EXPECT_EQ(1, Stock->Changed);
    float food = 0.0f;
    std::vector<int32_t> foodKinds;
    for (int32_t kind = 0; kind < Stock->KindCount; kind++) {
        // The category's name stands in column 3 of the kind's row and is turned into a row number
        // of the category table. The stock entry and the separate category list, which has one
        // place per kind, must agree on it.
        const int32_t category = GetFieldIdByColumn(STOCK_CATEGORY_TABLE, 1, QueryFieldString(STOCK_RESOURCE_TABLE, kind, 3));
        EXPECT_EQ(category, Stock->Stock[kind].Category) << kind;
        EXPECT_EQ(category, *Stock->Categories[(uint32_t)kind]) << kind;
        // Every third kind is left empty so that the food list has something to skip. The others
        // get amounts such as 1.5 for kind 1 and 7.5 for kind 5, whose fractions matter for the
        // sums below.
        Stock->Stock[kind].Quantity = kind % 3 == 0 ? 0.0f : 1.5f * kind;
        if (category == STOCK_FOOD_CATEGORY && Stock->Stock[kind].Quantity > 0.0f) {
            food += Stock->Stock[kind].Quantity;
            foodKinds.push_back(kind);
        }
    }
    ASSERT_FALSE(foodKinds.empty()) << "the data tree has food kinds";
    // The quantities were written directly, so the list has to be rebuilt before it is compared.
    // It holds the food kinds with a quantity above 0, in rising order.
    Stock->RebuildFoodList();
    ASSERT_EQ(foodKinds.size(), Stock->Food.ElementNum());
    for (size_t i = 0; i < foodKinds.size(); i++) {
        EXPECT_EQ(foodKinds[i], *Stock->Food[(uint32_t)i]);
    }
    EXPECT_FLOAT_EQ(food, Stock->GetFoodInStock());
    float whole = 0.0f;
    for (int32_t kind : foodKinds) {
        // The two sums differ on purpose: GetFoodInStock adds the exact amounts, while
        // SumResourceInList rounds each kind down first, so that 7.5 counts as 7.
        whole += floorf(Stock->Stock[kind].Quantity);
    }
    EXPECT_FLOAT_EQ(whole, Stock->SumResourceInList(STOCK_FOOD_CATEGORY));
    EXPECT_EQ(&Stock->Stock[Stones], Stock->GetResourceEntryByName(L"Stones"));
    LogCapture log;
    EXPECT_EQ(nullptr, Stock->GetResourceEntryByName(L"NoSuchKind"));
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link)"));
}

TEST_F(CityStock, TheLastMonthComesFromTheYearBeforeInJanuary)
{
    // The start value of -1 shows that the function writes its output even when it answers false.
    float in = -1.0f, out = -1.0f;
    W.Month = 0;
    EXPECT_FALSE(Stock->GetLastMonthInOut(&Stock->Stock[Stones], &in, &out));
    EXPECT_EQ(0.0f, in);
    Month(Stones, 0, 11).In = 6.0f;
    Month(Stones, 0, 11).Out = 2.0f;
    // A decoy: January has to read December of the year before, position 11, and not this month.
    // It serves again below, where the same month of the newer year must win.
    Month(Stones, 0, 4).In = 9.0f;
    Stock->AddResourceHistoryYear();
    EXPECT_TRUE(Stock->GetLastMonthInOut(&Stock->Stock[Stones], &in, &out));
    EXPECT_EQ(6.0f, in);
    EXPECT_EQ(2.0f, out);
    W.Month = 5;
    Month(Stones, 1, 4).In = 3.0f;
    // Month 5 reads month 4 of the newest year in the history. W.Year is still 0, so a lookup by
    // that number would find the 9 of the first year instead of the 3.
    EXPECT_TRUE(Stock->GetLastMonthInOut(&Stock->Stock[Stones], &in, &out));
    EXPECT_EQ(3.0f, in);
}

// The month's end files every kind's amount, also of a month without a change; a year or
// month the history does not reach files nothing and harms nothing.
TEST_F(CityStock, TheMonthEndFilesEveryKindsAmount)
{
    Stock->Stock[Lumber].Quantity = 40.0f;     // set directly: no change was recorded
    Stock->Stock[Stones].Quantity = 7.5f;
    Stock->AddResourceHistoryYear();
    Stock->StoreMonthEndAmounts(1, 3);
    EXPECT_EQ(40.0f, Month(Lumber, 1, 3).End);
    EXPECT_EQ(7.5f, Month(Stones, 1, 3).End);
    EXPECT_EQ(0.0f, Month(Lumber, 1, 2).End) << "only that month";
    EXPECT_EQ(0.0f, Month(Lumber, 0, 3).End) << "only that year";
    // With two years in the history, each pair is just out of reach on one side: year 2, month 12,
    // year -1 and month -1.
    for (const auto& [year, month] : { std::pair{ 2, 0 }, std::pair{ 0, 12 }, std::pair{ -1, 0 }, std::pair{ 0, -1 } }) {
        Stock->StoreMonthEndAmounts(year, month);
    }
    // The first and the last month are where a write with a wrong index would most likely land,
    // and Lumber's 40 would show there.
    EXPECT_EQ(0.0f, Month(Lumber, 0, 0).End);
    EXPECT_EQ(0.0f, Month(Lumber, 0, 11).End);
    EXPECT_EQ(2u, Stock->Stock[Lumber].History.ElementNum()) << "no year is added";
}

TEST_F(CityStock, GraphSeriesAreScaledToTheLargestValueOrZero)
{
    const ResourceYearStats* year = Stock->Stock[Stones].History[0];
    float a[12], b[12], sa[12], sb[12];
    // With all values 0 the largest is 0 too. The scaled series must then be 0 and not the NaN
    // that 0 divided by 0 gives.
    GetResourceGraphInOutSeries(year, a, b, sa, sb);
    for (int m = 0; m < 12; m++) {
        EXPECT_EQ(0.0f, sa[m]);
        EXPECT_EQ(0.0f, sb[m]);
    }
    // Each field gets a value in a month of its own, so a series that reads the wrong field shows
    // it in the wrong place.
    Month(Stones, 0, 2).In = 8.0f;
    Month(Stones, 0, 3).Out = 2.0f;
    Month(Stones, 0, 5).Sold = 4.0f;
    Month(Stones, 0, 6).End = 5.0f;
    GetResourceGraphInOutSeries(year, a, b, sa, sb);
    EXPECT_EQ(8.0f, a[2]);
    EXPECT_FLOAT_EQ(1.0f, sa[2]);
    // Both series of a graph share one scale. The largest value is the 8 that came in, so the 2
    // that went out become 2 / 8 = 0.25.
    EXPECT_FLOAT_EQ(0.25f, sb[3]);
    GetResourceGraphTradeSeries(year, a, b, sa, sb);
    // The scale belongs to the graph, not to the year. Here the 4 sold are the largest trade value
    // and reach 1, although 8 came in that year.
    EXPECT_FLOAT_EQ(1.0f, sb[5]);
    EXPECT_EQ(0.0f, sa[5]);
    GetResourceGraphTotalSeries(year, a, sa);
    EXPECT_FLOAT_EQ(1.0f, sa[6]);
    EXPECT_EQ(0.0f, sa[2]);
}

// ---------------------------------------------------------------------------------
// Piles and the save block

// A pile made turned stands in a copy of its kind's model turned as every object list
// turns its model by angles. The last two are of the turns whose matrix orthonormalized
// once differs in its last bits.
TEST_F(CityStock, APilesModelTakesTheTurnOfItsAngles)
{
    QE_Assembly* model = new QE_Assembly;      // the data tree's kinds have no pile models
    model->AddChildAssembly(new QE_Assembly);
    // The template takes the model over and the test does not delete it. Piles made from here on
    // for this kind get a model.
    Templates[(uint32_t)Stones]->Assembly = model;
    const qeFloat3 turns[] = { { 0.0f, 0.0f, 0.0f }, { 0.0f, 1.2f, 0.0f }, { -0.02f, 2.5f, 0.04f },
                               { 7.5f, -12.25f, 40.0f } };
    for (const qeFloat3& angles : turns) {
        SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
        CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(Stock.get(), Stones, 1, qeFloat3(), angles, 0);
        ASSERT_NE(nullptr, pile->PileAssembly);
        const qeMatrix turn = ModelRotationFromAngles(angles);
        // Compares the bytes of the two matrices, not values within a tolerance, so even a
        // difference in the last bit of one element fails.
        EXPECT_EQ(0, memcmp(&turn, &pile->PileAssembly->RotationMatrix, sizeof(qeMatrix)));
        ReleaseCityResourceInWorld(Stock.get(), pile);
    }
}

TEST_F(CityStock, ReleasingAPileMovesTheLastIntoItsSlot)
{
    CMVOrvaneResourceInWorld* a = CreateCityResourceInWorld(Stock.get(), Stones, 1, qeFloat3(), qeFloat3(), 0);
    CMVOrvaneResourceInWorld* b = CreateCityResourceInWorld(Stock.get(), Stones, 2, qeFloat3(), qeFloat3(), 0);
    CMVOrvaneResourceInWorld* c = CreateCityResourceInWorld(Stock.get(), Stones, 3, qeFloat3(), qeFloat3(), 0);
    // The list goes from a, b, c to c, b. A pile's position is therefore not stable when another
    // one is released, and code that walks the list while releasing has to allow for that.
    ReleaseCityResourceInWorld(Stock.get(), a);
    ASSERT_EQ(2u, Stock->ResourcesInWorld.ElementNum());
    EXPECT_EQ(c, Stock->ResourcesInWorld[0]);
    EXPECT_EQ(b, Stock->ResourcesInWorld[1]);
    // A null pile is accepted and the list stays as it is.
    ReleaseCityResourceInWorld(Stock.get(), nullptr);
    ReleaseCityResourceInWorld(Stock.get(), b);
    ReleaseCityResourceInWorld(Stock.get(), c);
    EXPECT_EQ(0u, Stock->ResourcesInWorld.ElementNum());
    LogCapture log;
    CreateCityResourceInWorld(Stock.get(), 0, 1, qeFloat3(), qeFloat3(), 9);
    EXPECT_TRUE(log.Contains("Error! CreateCityResourceInWorld: 0 0 Error:9")) << "money lies in no pile";
}

// A pile with a small model of its own (the data tree's kinds have none): a root with one
// child, its sphere of radius 0.1 and, when boxed, a box around its centre.
QE_Assembly* GiveModel(CMVOrvaneResourceInWorld* pile, bool boxed, const qeFloat3& boxCentre)
{
    auto* model = new QE_Assembly;
    model->FrustumRadius = 0.1f;
    // The box counts only when this flag is set. Without it the sphere alone decides whether the
    // pile is in view.
    model->AABBUse = boxed ? 1 : 0;
    model->AABB = AABB(boxCentre, qeFloat3(0.05f, 0.05f, 0.05f));
    model->AddChildAssembly(new QE_Assembly);
    model->SetPosition(pile->Position);        // as the pile's creation places its copy
    // Both pointers name the same model, so the pile has one model to release and not two.
    pile->PileAssembly = model;
    pile->Assembly = model;
    return model;
}

TEST_F(CityStock, PilesInViewAreDrawnAndThoseThatLeaveItAreCounted)
{
    Frustum view;                              // the unit clip box: |x|, |y| <= 1, z >= 0
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    ASSERT_TRUE(BuildFrustumFromMatrix(&view, identity));
    // The eye feeds only the distance and the stored eye position. The clip box alone decides what
    // is in view, so a pile at z = -2 is outside although it lies in front of the eye.
    const qeFloat3 eye(0.0f, 0.0f, -3.0f);
    // In the row with the box beside the sphere, the sphere reaches from x = 0.85 to 1.05 and
    // touches the view. The box is centred at 0.95 + 0.3 = 1.25 and starts beyond 1, so the box
    // overrules the sphere and the pile is not drawn.
    struct Case {
        const char* What;
        qeFloat3    At;
        bool        Boxed;
        qeFloat3    BoxCentre;                 // relative to the pile
        uint8_t     DrawnBefore;
        uint8_t     Drawn;                     // after the frame
        bool        Left;                      // counted as having left the view
    } cases[] = {
        { "in view", qeFloat3(0, 0, 0.5f), false, qeFloat3(), 0, 1, false },
        { "in view and boxed in view", qeFloat3(0.5f, 0, 0.5f), true, qeFloat3(), 1, 1, false },
        { "out of view, drawn before", qeFloat3(5, 0, 0.5f), false, qeFloat3(), 1, 0, true },
        { "out of view, not drawn before", qeFloat3(0, 5, 0.5f), false, qeFloat3(), 0, 0, false },
        { "sphere in view, box beside it", qeFloat3(0.95f, 0, 0.5f), true, qeFloat3(0.3f, 0, 0), 1, 0, true },
        { "behind the eye's near plane", qeFloat3(0, 0, -2), false, qeFloat3(), 1, 0, true },
    };
    std::vector<CMVOrvaneResourceInWorld*> piles;
    for (const Case& c : cases) {
        CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(Stock.get(), Stones, 3, c.At, qeFloat3(), 0);
        QE_Assembly* model = GiveModel(pile, c.Boxed, c.BoxCentre);
        // The pile, its model and the model's child start with the same state, so each of the
        // three flags must be changed by the update when a pile leaves the view.
        model->InView = c.DrawnBefore;
        model->Children[0]->InView = c.DrawnBefore;
        pile->Drawn = c.DrawnBefore;
        piles.push_back(pile);
    }
    // This pile is not put into piles, because it has no model to check. It is in the stock's list
    // only to show that the update gets past it.
    CreateCityResourceInWorld(Stock.get(), Stones, 1, qeFloat3(0, 0, 0.5f), qeFloat3(), 0);   // no model: passed over
    int32_t expectedLeft = 0;
    for (const Case& c : cases) {
        expectedLeft += c.Left ? 1 : 0;
    }
    // Three rows leave the view. The pile that was out of view and not drawn before is not
    // counted, since nothing changed for it.
    EXPECT_EQ(expectedLeft, UpdateResourcesInWorldVisibility(Stock.get(), &view, eye, 0.25f));
    for (size_t i = 0; i < piles.size(); i++) {
        const Case& c = cases[i];
        const QE_Assembly* model = piles[i]->PileAssembly;
        EXPECT_EQ(c.Drawn, piles[i]->Drawn) << c.What;
        EXPECT_EQ(c.Drawn, model->InView) << c.What;
        EXPECT_EQ(c.Drawn, model->Children[0]->InView) << c.What << ": the child follows";
        // The eye position and distance are checked just for drawn piles; the test makes no claim
        // about them for the others.
        if (c.Drawn) {
            EXPECT_EQ(eye.z, model->EyePosition.z) << c.What;
            EXPECT_FLOAT_EQ(DistanceFloat3(eye, c.At), model->DistanceToEye) << c.What;
        }
    }
    // The first call cleared the Drawn flags of the piles that left, so the same view counts none
    // the second time.
    EXPECT_EQ(0, UpdateResourcesInWorldVisibility(Stock.get(), &view, eye, 0.25f)) << "a pile leaves the view once";
}

// A stock with settings, two years of history and three piles, one carried, one waited
// for, one owned by a field.
void FillSavedTown(CMVOrvaneResources* stock, int32_t stones)
{
    // SetUp has already added one year, so this makes the second. The loop over y below needs
    // both.
    stock->AddResourceHistoryYear();
    for (int32_t kind = 0; kind < stock->KindCount; kind++) {
        ResourceStockEntry& e = stock->Stock[kind];
        // The values depend on the kind, so records that were swapped or shifted on loading would
        // not compare equal. Kind 2, for example, gets 3.25 * 2 + 1 = 7.5.
        e.Quantity = 3.25f * kind + 1.0f;
        e.Limit = kind == 0 ? STOCK_MONEY_LIMIT : 500 + kind;   // money always has its own limit
        e.TradeFee = 0.05f * (kind % 4);
        e.TradeBan = kind % 2;
        e.SoldTotal = 10 * kind;
        e.Usable = kind % 3 ? 1 : 0;
        for (uint32_t y = 0; y < 2; y++) {
            for (uint32_t m = 0; m < 12; m++) {
                ResourceMonthStats* s = (*e.History[y])[m];
                s->In = (float)(kind + m);
                s->Out = (float)y;
                s->End = 0.5f * m;
                s->Bought = (float)kind;
                s->Sold = 1.0f;
            }
        }
    }
    // The quantities were written past AddResource, which would have clipped them to the test's
    // storage, so the total has to be brought up to date by hand.
    stock->RecalculateStockTotal();
    auto* carrier = new CMVOrvaneHuman;
    carrier->ActorId = 9001;
    auto* waiter = new CMVOrvaneHuman;
    waiter->ActorId = 9002;
    auto* field = new QEActor;
    field->ActorId = 9100;
    // Handing them to W does two things: the services can find them by id when a loaded pile is
    // linked again, and TearDown deletes them.
    W.Villagers = { carrier, waiter };
    W.Fields = { field };
    CMVOrvaneResourceInWorld* p = CreateCityResourceInWorld(stock, stones, 4, qeFloat3(1, 2, 3), qeFloat3(0, 0.5f, 0), 1);
    // Fixed ids replace the ones given on creation, and they do not overlap with the ids of the
    // villagers and the field.
    p->ActorId = 501;
    p->HumanWorkerAttached = carrier;
    p = CreateCityResourceInWorld(stock, stones, 7, qeFloat3(-4, 0, 8), qeFloat3(), 1);
    p->ActorId = 502;
    p->LaidDown = 1;
    p->WaitForHumanWorker = waiter;
    p = CreateCityResourceInWorld(stock, 1, 2, qeFloat3(10, 0, 10), qeFloat3(0.1f, 0.2f, 0.3f), 1);
    p->ActorId = 503;
    p->Owner = field;
    p->OwnerBound = 1;
}

TEST_F(CityStock, TheBlockRoundTripsByteForByteWithItsPilesRelinked)
{
    FillSavedTown(Stock.get(), Stones);
    for (uint32_t i = 0; i < Stock->ResourcesInWorld.ElementNum(); i++) {
        Stock->ResourcesInWorld[i]->DaysLying = 90 + 50 * (int32_t)i;   // the days a pile has lain go with it
    }
    const std::string first = Write(Stock.get());
    ASSERT_GT(first.size(), 16u);
    // The tag is eight 16-bit characters, so the six letters are followed by two zero characters,
    // 16 bytes in all.
    EXPECT_EQ(0, memcmp(first.data(), "R\0e\0s\0o\0u\0r\0\0\0\0\0", 16));

    CMVOrvaneResources loaded;
    loaded.InitCityResources();
    int64_t left = 0;
    ASSERT_TRUE(Read(&loaded, first, RESOURCE_SAVE_VERSION, &left));
    EXPECT_EQ(4, left) << "the reader stops at the end of the block";
    // Loading alone does not link the piles. This second step looks the saved ids up through the
    // services and sets the pointers to villagers and owners.
    AddNewResourceInWorld(&loaded);
    for (int32_t kind = 0; kind < Stock->KindCount; kind++) {
        const ResourceStockEntry& a = Stock->Stock[kind];
        const ResourceStockEntry& b = loaded.Stock[kind];
        EXPECT_EQ(a.Quantity, b.Quantity) << kind;
        EXPECT_EQ(kind == 0 ? STOCK_MONEY_LIMIT : a.Limit, b.Limit) << kind;
        EXPECT_EQ(a.TradeFee, b.TradeFee) << kind;
        EXPECT_EQ(a.TradeBan, b.TradeBan) << kind;
        EXPECT_EQ(a.SoldTotal, b.SoldTotal) << kind;
        EXPECT_EQ(a.Usable, b.Usable) << kind;
        ASSERT_EQ(2u, b.History.ElementNum()) << kind;
        EXPECT_EQ((*a.History[1])[7]->In, (*b.History[1])[7]->In) << kind;
        EXPECT_EQ((*a.History[0])[3]->End, (*b.History[0])[3]->End) << kind;
    }
    EXPECT_FLOAT_EQ(Stock->StockTotal, loaded.StockTotal);
    ASSERT_EQ(3u, loaded.ResourcesInWorld.ElementNum());
    for (uint32_t i = 0; i < 3; i++) {
        const CMVOrvaneResourceInWorld* a = Stock->ResourcesInWorld[i];
        const CMVOrvaneResourceInWorld* b = loaded.ResourcesInWorld[i];
        EXPECT_EQ(a->ActorId, b->ActorId);
        EXPECT_EQ(a->ResourceKind, b->ResourceKind);
        EXPECT_EQ(a->Amount, b->Amount);
        EXPECT_EQ(a->LaidDown, b->LaidDown);
        EXPECT_EQ(a->DaysLying, b->DaysLying);
        // Comparing pointers is right here: both stocks find their villagers and fields through
        // the same services, so the loaded pile must point to the same object.
        EXPECT_EQ(a->HumanWorkerAttached, b->HumanWorkerAttached);
        EXPECT_EQ(a->WaitForHumanWorker, b->WaitForHumanWorker);
        EXPECT_EQ(a->Owner, b->Owner);
        EXPECT_EQ(a->OwnerBound, b->OwnerBound);
        // The owner's id is used up by the linking and goes back to -1, while the pointer and the
        // bound flag carry on.
        EXPECT_EQ(-1, b->OwnerId);
        EXPECT_EQ(a->Position.x, b->Position.x);
        EXPECT_EQ(a->Rotation.z, b->Rotation.z);
    }
    // Saving the loaded stock again must give the same bytes. This also covers saved fields that
    // the loop above does not compare one by one.
    EXPECT_EQ(-1, FirstDifference(first, Write(&loaded)));
    // TearDown releases the piles of the fixture's stock only, so a local stock has to release its
    // own before it goes out of scope.
    ReleaseResourcesInWorld(&loaded);
}

// The block as a save of the given version lays it out: one kind per name, each with one
// year whose January holds in 5, out 2, end 3.
std::string OldBlock(int32_t version, const std::vector<std::pair<std::wstring, float>>& kinds, int32_t piles)
{
    std::string b;
    auto put = [&b](const void* p, size_t n) { b.append(static_cast<const char*>(p), n); };
    auto i32 = [&put](int32_t v) { put(&v, 4); };
    auto f32 = [&put](float v) { put(&v, 4); };
    const wchar_t tag[8] = { L'R', L'e', L's', L'o', L'u', L'r', 0, 0 };
    put(tag, 16);
    i32((int32_t)kinds.size());
    for (const auto& k : kinds) {
        wchar_t name[32] = {};
        // Copies at most 31 characters, so the last of the 32 stays zero and ends the name.
        wcsncpy(name, k.first.c_str(), 31);
        put(name, 64);
        f32(k.second);
        if (version >= 27) i32(777);
        if (version >= 33) { f32(0.3f); i32(1); }
        if (version >= 82) i32(44);
        if (version >= 86) i32(0);
        // The number of years that follow for this kind.
        i32(1);
        for (int m = 0; m < 12; m++) {
            f32(m == 0 ? 5.0f : 0.0f);
            f32(m == 0 ? 2.0f : 0.0f);
            // A month takes 8 bytes before version 63 and 28 from then on. A reader that picks the
            // wrong size would lose its place in everything after it.
            if (version >= 63) {
                const float rest[5] = { m == 0 ? 3.0f : 0.0f, 0, 0, 0, 0 };
                put(rest, 20);
            }
        }
    }
    i32(piles);
    for (int32_t p = 0; p < piles; p++) {
        const float place[6] = { 1.0f * p, 0, 2, 0, 0, 0 };
        put(place, 24);
        i32(2);
        i32(10 + p);
        put("\0\0\0\0\0\0\0\0", 8);
        b.push_back('\0');
        i32(600 + p);
        i32(-1);
        i32(-1);
        if (version >= 87) i32(0);
        if (version >= 125) b.push_back('\1');
        // The owner's id, which matches the field that the version test puts into W. A pile of an
        // older version has no owner to look for.
        if (version >= 140) i32(9100);
    }
    return b;
}

TEST_F(CityStock, OlderVersionsReadTheFieldsTheyHave)
{
    // The versions stand at the edges of the layout changes: 26 is the last without a limit, 32
    // the last without trade settings, 62 and 63 lie on both sides of the longer month record, 85
    // is the last without Usable and 139 the last without an owner.
    struct Case {
        int32_t Version;
        bool    Limit, Trade, Sold, Usable, MonthEnd;
    } cases[] = {
        { 26, false, false, false, false, false }, { 32, true, false, false, false, false },
        { 62, true, true, false, false, false },   { 63, true, true, false, false, true },
        { 85, true, true, true, false, true },     { 139, true, true, true, true, true },
        { 149, true, true, true, true, true },
    };
    for (const Case& c : cases) {
        SetUp();
        // Created after SetUp, which empties W. The TearDown at the end of the row deletes it.
        auto* field = new QEActor;
        field->ActorId = 9100;
        W.Fields = { field };
        CMVOrvaneResources loaded;
        loaded.InitCityResources();
        const std::string block = OldBlock(c.Version, { { L"Lumber", 6.0f }, { L"Stones", 9.0f } }, 2);
        int64_t left = 0;
        ASSERT_TRUE(Read(&loaded, block, c.Version, &left)) << c.Version;
        // Exactly the tail must remain. A field read too many or too few for the version would
        // show here even if the values looked right.
        EXPECT_EQ(4, left) << c.Version;
        const ResourceStockEntry& lumber = loaded.Stock[Lumber];
        EXPECT_EQ(6.0f, lumber.Quantity) << c.Version;
        EXPECT_EQ(STOCK_MONEY_LIMIT, lumber.Limit) << "the first record gets the money limit: " << c.Version;
        // The block's values differ from the defaults, so each check tells "read from the file"
        // from "kept as set up": 777 against 100000 here, and below a Usable of 0 against 1.
        EXPECT_EQ(c.Limit ? 777 : 100000, loaded.Stock[Stones].Limit) << c.Version;
        EXPECT_FLOAT_EQ(c.Trade ? 0.3f : 0.1f, loaded.Stock[Stones].TradeFee) << c.Version;
        EXPECT_EQ(c.Trade ? 1 : 0, loaded.Stock[Stones].TradeBan) << c.Version;
        EXPECT_EQ(c.Sold ? 44 : 0, loaded.Stock[Stones].SoldTotal) << c.Version;
        EXPECT_EQ(c.Usable ? 0 : 1, loaded.Stock[Stones].Usable) << c.Version;
        ASSERT_EQ(1u, loaded.Stock[Stones].History.ElementNum()) << c.Version;
        EXPECT_EQ(5.0f, (*loaded.Stock[Stones].History[0])[0]->In) << c.Version;
        EXPECT_EQ(c.MonthEnd ? 3.0f : 0.0f, (*loaded.Stock[Stones].History[0])[0]->End) << c.Version;
        // Kinds the save did not name get as many empty years as the saved kinds had; a
        // saved kind keeps only its own years.
        EXPECT_EQ(1u, loaded.Stock[0].History.ElementNum()) << c.Version;
        EXPECT_EQ(1u, loaded.Stock[Kind(L"Iron")].History.ElementNum()) << c.Version;
        ASSERT_EQ(2u, loaded.ResourcesInWorld.ElementNum()) << c.Version;
        AddNewResourceInWorld(&loaded);
        const bool owned = c.Version >= 140;
        EXPECT_EQ(owned ? field : nullptr, loaded.ResourcesInWorld[1]->Owner) << c.Version;
        EXPECT_EQ(owned ? 1 : 0, loaded.ResourcesInWorld[1]->OwnerBound) << c.Version;
        EXPECT_EQ(601, loaded.ResourcesInWorld[1]->ActorId) << c.Version;
        EXPECT_EQ(11, loaded.ResourcesInWorld[1]->Amount) << c.Version;
        // The piles go before TearDown deletes the field that they may point to.
        ReleaseResourcesInWorld(&loaded);
        TearDown();
    }
}

TEST_F(CityStock, OldKindNamesAreRenamedAndUnknownOnesPassedOver)
{
    // Versions 61 and 62 are the two sides of a limit: Pastries becomes Cookies up to 61 and is
    // unknown from 62 on. Sugarcone is renamed in both the old and the new version tried.
    struct Case {
        int32_t      Version;
        std::wstring Saved;
        std::wstring Becomes;                  // empty: no kind takes it
    } cases[] = {
        { 61, L"Pastries", L"Cookies" },  { 62, L"Pastries", L"" },      { 149, L"Sugarcone", L"Sugarcane" },
        { 40, L"Sugarcone", L"Sugarcane" }, { 149, L"Unheard", L"" },
    };
    for (const Case& c : cases) {
        CMVOrvaneResources loaded;
        loaded.InitCityResources();
        LogCapture log;
        // The load succeeds even when the second name is unknown. That record is passed over and
        // reported, and does not make the whole block fail.
        ASSERT_TRUE(Read(&loaded, OldBlock(c.Version, { { L"Stones", 1.0f }, { c.Saved, 8.0f } }, 0), c.Version));
        // Narrows the name character by character, which works because these names are plain
        // ASCII.
        const std::string saved(c.Saved.begin(), c.Saved.end());
        if (c.Becomes.empty()) {
            EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<Resources> 1 (" + saved + ")")) << saved;
            for (int32_t kind = 0; kind < loaded.KindCount; kind++) {
                // No kind has 8 after the set-up, so finding it anywhere would mean that the
                // unknown record was stored under a wrong kind.
                EXPECT_NE(8.0f, loaded.Stock[kind].Quantity) << saved << " went to kind " << kind;
            }
        } else {
            EXPECT_EQ(8.0f, loaded.Stock[Kind(c.Becomes.c_str())].Quantity) << saved;
            EXPECT_FALSE(log.Contains("Error!")) << saved;
        }
    }
}

TEST_F(CityStock, ADamagedBlockIsRefusedAndChangesNothing)
{
    FillSavedTown(Stock.get(), Stones);
    const std::string good = Write(Stock.get());
    // A pile takes 62 bytes in the current layout: 24 for position and angles, 8 for the next two
    // numbers, 8 zero bytes and 1 more, 12 for three ids, then 4, 1 and 4 from the later versions.
    // Three piles and the 4-byte count are taken off the end.
    const size_t afterKinds = good.size() - 3 * 62 - 4;   // the pile count's offset
    // Returns a copy with one number replaced, so the good block stays whole for the other rows.
    auto withInt = [&good](size_t at, int32_t v) {
        std::string b = good;
        memcpy(&b[at], &v, 4);
        return b;
    };
    const float nan = NAN;
    std::string badPlace = good;
    // The first 4 bytes after the pile count are the x of the first pile's position.
    memcpy(&badPlace[afterKinds + 4], &nan, 4);
    // Offsets count from the start: 16 bytes of tag, 4 of kind count, then per kind a 64-byte name
    // and 28 bytes of fields, the last 4 of them the year count. The history row stops 200 bytes
    // into a year of 12 * 28 = 336. A pile count of 4 claims one pile more than the three in the
    // block.
    struct Case {
        const char* What;
        std::string Bytes;
    } cases[] = {
        { "no tag", good.substr(0, 10) },
        { "cut after the tag", good.substr(0, 18) },
        { "cut in a kind record", good.substr(0, 16 + 4 + 40) },
        { "cut in the history", good.substr(0, 16 + 4 + 64 + 28 + 200) },
        { "cut before the piles", good.substr(0, afterKinds + 2) },
        { "cut in the last pile", good.substr(0, good.size() - 3) },
        { "negative kind count", withInt(16, -1) },
        { "kind count beyond the bytes", withInt(16, 0x7fffffff) },
        { "year count beyond the bytes", withInt(16 + 4 + 64 + 24, 1000000) },
        { "pile count beyond the bytes", withInt(afterKinds, 4) },
        { "a pile at no place", badPlace },
    };
    for (const Case& c : cases) {
        CMVOrvaneResources target;
        target.InitCityResources();
        // The target gets a year, a quantity and a pile of its own, so a load that cleared or
        // partly filled the stock before it failed would be noticed.
        target.AddResourceHistoryYear();
        target.Stock[Stones].Quantity = 42.0f;
        CreateCityResourceInWorld(&target, Stones, 1, qeFloat3(), qeFloat3(), 0)->ActorId = 77;
        const std::string before = Write(&target);
        LogCapture log;
        // Read without the tail, because four extra bytes would make up for the 3 missing from the
        // last pile and the cut would no longer be a cut.
        EXPECT_FALSE(Read(&target, c.Bytes, RESOURCE_SAVE_VERSION, nullptr, false)) << c.What;
        EXPECT_TRUE(log.Contains("Error! LoadResourcesFromSaveFileBin")) << c.What;
        EXPECT_EQ(-1, FirstDifference(before, Write(&target))) << c.What << ": the stock changed";
        ReleaseResourcesInWorld(&target);
    }
}

TEST_F(CityStock, RelinkingLogsVillagersThatAreGoneAndOwnersSilently)
{
    auto* carrier = new CMVOrvaneHuman;
    carrier->ActorId = 31;
    W.Villagers = { carrier };
    struct Case {
        int32_t Carrier, Waiting, Owner;
        bool    CarrierFound, Logged;
    } cases[] = {
        { -1, -1, -1, false, false }, { 31, -1, -1, true, false }, { 32, -1, -1, false, true },
        { -1, 33, -1, false, true },  { -1, -1, 55, false, false },
    };
    for (const Case& c : cases) {
        CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(Stock.get(), Stones, 1, qeFloat3(), qeFloat3(), 0);
        // Sets the ids as a loaded pile would have them, which lets the linking be tested without
        // a file.
        pile->CarrierId = c.Carrier;
        pile->WaitingWorkerId = c.Waiting;
        pile->OwnerId = c.Owner;
        // Starts at 1 so that the 0 expected below has to come from the linking, including for the
        // row with no owner id at all.
        pile->OwnerBound = 1;
        LogCapture log;
        AddNewResourceInWorld(Stock.get());
        EXPECT_EQ(c.CarrierFound ? carrier : nullptr, pile->HumanWorkerAttached) << c.Carrier;
        EXPECT_EQ(nullptr, pile->WaitForHumanWorker);
        EXPECT_EQ(0, pile->OwnerBound) << "an owner that matches nothing leaves the pile unbound";
        // A villager id without a villager is reported, as for 32 and 33. An id of -1 means none
        // and stays silent, and so does the missing owner 55.
        EXPECT_EQ(c.Logged, log.Contains(" Error!AddNewResourceInWorld:")) << c.Carrier << " " << c.Waiting;
        EXPECT_EQ(c.Carrier, pile->CarrierId) << "the villager ids stay";
        // Empties the list for the next row. Otherwise the linking would go over this pile again
        // and log its missing villager a second time.
        ReleaseResourcesInWorld(Stock.get());
    }
}

}   // namespace
