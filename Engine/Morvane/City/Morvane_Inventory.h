#pragma once
// Inventories: the small stores of goods that one building or one villager holds (a
// house's goods, a workshop's input and output, what a carrier brings), each a list of
// (resource, quantity) pairs with at most one pair per resource, in the order the
// resources came. The list owns its items. Resource ids are rows of the resources table
// and indexes into the city stock; ids outside the stock's kinds are logged and kept.
// Main thread only.

#include "QE_Container.h"

#include <cstdint>
#include <vector>

class CMVOrvaneResources;
class QE_ByteCursor;

struct InventoryItem {
    int32_t Resource = 0;                      // row of the resources table
    float   Quantity = 0.0f;
};
static_assert(sizeof(InventoryItem) == 8, "inventory items are stored as 8 bytes");

typedef CContainer<InventoryItem> Inventory;

// The city stock whose kinds the ids are checked against and whose categories mark food;
// the game points it at the player's stock. Without one every id counts as valid and no
// item as food.
extern const CMVOrvaneResources* InventoryStock;

// Adds to the item of the resource, or appends one; the item's index.
int32_t AddItemToInventory(Inventory* inventory, int32_t resource, float quantity);
// Takes from the item of the resource; true when it reached 0 or less and was removed
// (the later items move up). A resource without an item changes nothing.
bool RemoveItemFromInventory(Inventory* inventory, int32_t resource, float quantity);
InventoryItem* GetInventoryItem(const Inventory* inventory, int32_t index);   // index below the count
InventoryItem* FindInventoryItem(const Inventory* inventory, int32_t resource);   // null when absent
float GetInventoryQuantity(const Inventory* inventory, int32_t resource);    // 0 when absent
// Items of at least the threshold; the food counts take only resources of the stock's
// categories 5 and 7.
int32_t CountInventoryItemsAtLeastTenth(const Inventory* inventory);
int32_t CountInventoryItemsAtLeastOne(const Inventory* inventory);
int32_t CountInventoryItemsAtLeastThirty(const Inventory* inventory);
int32_t CountInventoryItemsAtLeastSixty(const Inventory* inventory);
int32_t CountFoodItemsAtLeastFive(const Inventory* inventory);
int32_t CountFoodItemsAtLeastThirty(const Inventory* inventory);
// The save record: the count, then each item's resource id and quantity. Reading appends
// to the inventory; false (logged) when the count claims more items than the bytes left.
void WriteInventory(const Inventory* inventory, std::vector<uint8_t>* stream);
bool LoadInventoryFromBin(Inventory* inventory, QE_ByteCursor* stream);
