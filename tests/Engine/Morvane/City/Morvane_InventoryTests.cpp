// Inventories over a small stock of six kinds (2 and 4 food, of the two food categories):
// adding and removing with their edge rules, the threshold counters, bad ids, and the save
// record through a file.
#include <gtest/gtest.h>
#include "Morvane_Inventory.h"
#include "Morvane_CityStock.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <memory>
#include <vector>

namespace {
// Checks inventories, which are ordered lists of resource id and quantity, against a stock built
// by hand. The inventory functions reach that stock through the global InventoryStock, which the
// fixture sets before each test and clears after it. The stock decides which ids are valid and
// which kinds are food, while the quantities live in the inventory alone. The last test sends an
// inventory through bytes and a file and reads it back with a cursor.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

class Inventories : public ::testing::Test {
protected:
    void SetUp() override
    {
        Stock = std::make_unique<CMVOrvaneResources>();
        // Ids 1 to 5 are valid with a count of 6; 0 and 6 are already outside, as the bad id test
        // relies on.
        Stock->KindCount = 6;
        Stock->Stock[2].Category = 5;
        Stock->Stock[4].Category = STOCK_FOOD_CATEGORY;
        // Kind 3 is no food. It holds 30 in the counter test, where a loose category check would
        // raise the food counts.
        Stock->Stock[3].Category = 6;
        InventoryStock = Stock.get();
    }
    // The global is cleared here, while the stock still exists; the fixture frees the stock only
    // afterwards.
    void TearDown() override { InventoryStock = nullptr; }

    // Lists the ids in item order, so one comparison checks both the contents and their order.
    static std::vector<int32_t> Resources(const Inventory& inventory)
    {
        std::vector<int32_t> ids;
        for (uint32_t i = 0; i < inventory.ElementNum(); i++) {
            ids.push_back(inventory[i]->Resource);
        }
        return ids;
    }
    std::unique_ptr<CMVOrvaneResources> Stock;
};

TEST_F(Inventories, AddingJoinsOneItemPerResourceInArrivalOrder)
{
    Inventory inventory;
    // The result is the item's index: 0 for the first resource, 1 for the next, and 0 again when
    // the first one is topped up.
    EXPECT_EQ(0, AddItemToInventory(&inventory, 3, 0.5f));
    EXPECT_EQ(1, AddItemToInventory(&inventory, 1, 2.0f));
    EXPECT_EQ(0, AddItemToInventory(&inventory, 3, 0.5f));
    EXPECT_EQ((std::vector<int32_t>{ 3, 1 }), Resources(inventory));
    EXPECT_FLOAT_EQ(1.0f, GetInventoryQuantity(&inventory, 3));
    EXPECT_FLOAT_EQ(0.0f, GetInventoryQuantity(&inventory, 5));
    EXPECT_EQ(nullptr, FindInventoryItem(&inventory, 5));
    EXPECT_EQ(inventory[1], FindInventoryItem(&inventory, 1));
    EXPECT_EQ(inventory[1], GetInventoryItem(&inventory, 1));
}

TEST_F(Inventories, RemovingTakesTheItemAwayAtZeroOrLessAndKeepsTheOrder)
{
    // Taking 2.0 from 1.5 removes the item and leaves 0, not -0.5. Taking exactly 1.5 removes it
    // too, while taking 0 changes nothing.
    const struct {
        float Held, Taken;
        bool  Removed;
        float Left;
    } cases[] = {
        { 1.5f, 2.0f, true, 0.0f }, { 1.5f, 1.0f, false, 0.5f }, { 1.5f, 1.5f, true, 0.0f }, { 1.5f, 0.0f, false, 1.5f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Held) + " less " + std::to_string(c.Taken));
        Inventory inventory;
        // Items 1 and 5 stand on either side of the one being reduced, so a removal that swapped
        // in the last item or touched a neighbour would show.
        AddItemToInventory(&inventory, 1, 4.0f);
        AddItemToInventory(&inventory, 2, c.Held);
        AddItemToInventory(&inventory, 5, 6.0f);
        EXPECT_EQ(c.Removed, RemoveItemFromInventory(&inventory, 2, c.Taken));
        EXPECT_FLOAT_EQ(c.Left, GetInventoryQuantity(&inventory, 2));
        const std::vector<int32_t> expected = c.Removed ? std::vector<int32_t>{ 1, 5 } : std::vector<int32_t>{ 1, 2, 5 };
        EXPECT_EQ(expected, Resources(inventory));
    }
    Inventory inventory;
    AddItemToInventory(&inventory, 1, 1.0f);
    EXPECT_FALSE(RemoveItemFromInventory(&inventory, 4, 1.0f)) << "an absent resource";
    EXPECT_EQ(1u, inventory.ElementNum());
}

TEST_F(Inventories, TheCountersCountItemsOfAtLeastTheirThreshold)
{
    Inventory inventory;
    // The quantities sit on the thresholds or just under them: 0.1, 5 and 30 count as reached,
    // 59.5 misses sixty. The last row adds 0 to a held item and must change no count.
    const struct {
        int32_t Resource;
        float   Quantity;
    } items[] = { { 1, 0.1f }, { 2, 5.0f }, { 3, 30.0f }, { 4, 30.0f }, { 5, 59.5f }, { 2, 0.0f } };
    for (const auto& item : items) {
        AddItemToInventory(&inventory, item.Resource, item.Quantity);
    }
    AddItemToInventory(&inventory, 1, 0.0f);
    const struct {
        const char* Name;
        int32_t (*Count)(const Inventory*);
        int32_t Expected;
    } counters[] = {
        { "tenth", CountInventoryItemsAtLeastTenth, 5 },  { "one", CountInventoryItemsAtLeastOne, 4 },
        { "thirty", CountInventoryItemsAtLeastThirty, 3 }, { "sixty", CountInventoryItemsAtLeastSixty, 0 },
        { "food five", CountFoodItemsAtLeastFive, 2 },     { "food thirty", CountFoodItemsAtLeastThirty, 1 },
    };
    for (const auto& c : counters) {
        EXPECT_EQ(c.Expected, c.Count(&inventory)) << c.Name;
    }
    // This brings item 5 from 59.5 to exactly 60, which is enough for the sixty counter.
    AddItemToInventory(&inventory, 5, 0.5f);
    EXPECT_EQ(1, CountInventoryItemsAtLeastSixty(&inventory));
}

// Ids outside the stock's kinds are logged and still kept, when added and when read.
TEST_F(Inventories, BadResourceIdsAreLoggedAndKept)
{
    Inventory inventory;
    LogCapture log;
    for (int32_t id : { 0, -3, 6, 200 }) {
        AddItemToInventory(&inventory, id, 1.25f);
    }
    EXPECT_EQ(4u, inventory.ElementNum());
    EXPECT_TRUE(log.Contains("Error! AddItemToInventory Resource:0 Q:1.25"));
    EXPECT_TRUE(log.Contains("Error! AddItemToInventory Resource:6 Q:1.25"));
    EXPECT_EQ(0, CountFoodItemsAtLeastFive(&inventory));
    EXPECT_EQ(0, log.Count("AddItemToInventory Resource:5"));
}

// The record is the count and each item's id and quantity; read back it appends the same
// items, bad ids logged, and a count beyond the bytes left is refused.
TEST_F(Inventories, TheSaveRecordRoundTrips)
{
    Inventory inventory;
    AddItemToInventory(&inventory, 4, 12.5f);
    AddItemToInventory(&inventory, 1, 0.25f);
    // AddValue goes round AddItemToInventory and its id check, so the bad id first meets a check
    // when the record is read.
    inventory.AddValue(InventoryItem{ 9, 3.0f });   // an id the stock lacks
    std::vector<uint8_t> bytes;
    WriteInventory(&inventory, &bytes);
    // A 4-byte count and three items of 8 bytes each make 28 bytes.
    ASSERT_EQ(4u + 3u * 8u, bytes.size());
    const int32_t many = 50;
    std::vector<uint8_t> claims = bytes;
    // Only the count at the front is overwritten. It now claims 50 items, or 400 bytes, with 24
    // bytes behind it.
    memcpy(claims.data(), &many, 4);
    ASSERT_TRUE(WriteFileBytes(L"inventory.bin", std::string(bytes.begin(), bytes.end())));
    ASSERT_TRUE(WriteFileBytes(L"claims.bin", std::string(claims.begin(), claims.end())));

    Inventory read;
    // An item held beforehand shows that loading appends: it stays at index 0 and the loaded items
    // follow from index 1.
    AddItemToInventory(&read, 2, 1.0f);
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"inventory.bin", L"rb"));
        QE_ByteCursor cursor(&file);
        LogCapture log;
        EXPECT_TRUE(LoadInventoryFromBin(&read, &cursor));
        EXPECT_TRUE(log.Contains("Error! LoadInventoryFromBin Resource:9 Q:3.00"));
    }
    EXPECT_EQ((std::vector<int32_t>{ 2, 4, 1, 9 }), Resources(read));
    EXPECT_FLOAT_EQ(12.5f, read[1]->Quantity);
    EXPECT_FLOAT_EQ(0.25f, read[2]->Quantity);

    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"claims.bin", L"rb"));
    QE_ByteCursor cursor(&file);
    LogCapture log;
    Inventory refused;
    EXPECT_FALSE(LoadInventoryFromBin(&refused, &cursor));
    EXPECT_TRUE(log.Contains("Error! LoadInventoryFromBin: 50 items"));
    // The claim is refused before any item is taken, so the three good items in the file are not
    // added either.
    EXPECT_EQ(0u, refused.ElementNum());
}

}   // namespace
