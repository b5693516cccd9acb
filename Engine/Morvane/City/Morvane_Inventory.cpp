// Inventories of buildings and villagers (see Morvane_Inventory.h).

#include "Morvane_Inventory.h"
#include "Morvane_CityStock.h"
#include "QE_ByteCursor.h"
#include "QE_Log.h"

// While this is null, IsFood answers false for every id and ValidResource checks the lower bound
// alone.
const CMVOrvaneResources* InventoryStock = nullptr;

static const int32_t FOOD_CATEGORY_FRESH = 5;  // with STOCK_FOOD_CATEGORY the two food categories

// Ids start at 1, so 0 is refused with or without a stock. With a KindCount of 40 the ids 1 to 39
// pass. Both callers merely log a refusal and carry on.
static bool ValidResource(int32_t resource)
{
    return resource >= 1 && (!InventoryStock || resource < InventoryStock->KindCount);
}

static bool IsFood(int32_t resource)
{
    // Inventories keep ids that failed ValidResource, so the id has to pass both limits here
    // before it may index Stock.
    if (!InventoryStock || resource < 0 || resource >= InventoryStock->KindCount || resource >= RESOURCE_KIND_COUNT) {
        return false;
    }
    const int32_t category = InventoryStock->Stock[resource].Category;
    return category == FOOD_CATEGORY_FRESH || category == STOCK_FOOD_CATEGORY;
}

// The search comes before the append because it is what keeps one item per resource;
// RemoveItemFromInventory and FindInventoryItem stop at the first match and rely on that.
int32_t AddItemToInventory(Inventory* inventory, int32_t resource, float quantity)
{
    if (!ValidResource(resource)) {
        LogMessage(L"Error! AddItemToInventory Resource:%d Q:%0.2f", resource, quantity);
    }
    for (uint32_t i = 0; i < inventory->ElementNum(); i++) {
        if ((*inventory)[i]->Resource == resource) {
            (*inventory)[i]->Quantity += quantity;
            return (int32_t)i;
        }
    }
    InventoryItem* item = inventory->AddNew();
    item->Resource = resource;
    item->Quantity = quantity;
    return (int32_t)inventory->ElementNum() - 1;
}

bool RemoveItemFromInventory(Inventory* inventory, int32_t resource, float quantity)
{
    for (uint32_t i = 0; i < inventory->ElementNum(); i++) {
        InventoryItem* item = (*inventory)[i];
        if (item->Resource != resource) {
            continue;
        }
        // Taking more than is held is not reported: 5 taken from 3 removes the item and returns
        // true, and the missing 2 are dropped. False covers both an item that has some left and a
        // resource without an item.
        item->Quantity -= quantity;
        if (item->Quantity <= 0.0f) {
            // The later items have moved down one index, so the walk must end here.
            inventory->DeleteElementOrder(i);
            return true;
        }
        return false;
    }
    return false;
}

InventoryItem* GetInventoryItem(const Inventory* inventory, int32_t index)
{
    return (*inventory)[(uint32_t)index];
}

// The pointer leads to the list's own item and must not be kept across a removal of that item.
InventoryItem* FindInventoryItem(const Inventory* inventory, int32_t resource)
{
    for (uint32_t i = 0; i < inventory->ElementNum(); i++) {
        if ((*inventory)[i]->Resource == resource) {
            return (*inventory)[i];
        }
    }
    return nullptr;
}

float GetInventoryQuantity(const Inventory* inventory, int32_t resource)
{
    const InventoryItem* item = FindInventoryItem(inventory, resource);
    return item ? item->Quantity : 0.0f;
}

// The threshold is inclusive: a quantity of exactly 30 counts as at least thirty.
static int32_t CountAtLeast(const Inventory* inventory, float threshold, bool foodOnly)
{
    int32_t count = 0;
    for (uint32_t i = 0; i < inventory->ElementNum(); i++) {
        const InventoryItem* item = (*inventory)[i];
        if (item->Quantity >= threshold && (!foodOnly || IsFood(item->Resource))) {
            count++;
        }
    }
    return count;
}

int32_t CountInventoryItemsAtLeastTenth(const Inventory* inventory) { return CountAtLeast(inventory, 0.1f, false); }
int32_t CountInventoryItemsAtLeastOne(const Inventory* inventory) { return CountAtLeast(inventory, 1.0f, false); }
int32_t CountInventoryItemsAtLeastThirty(const Inventory* inventory) { return CountAtLeast(inventory, 30.0f, false); }
int32_t CountInventoryItemsAtLeastSixty(const Inventory* inventory) { return CountAtLeast(inventory, 60.0f, false); }
int32_t CountFoodItemsAtLeastFive(const Inventory* inventory) { return CountAtLeast(inventory, 5.0f, true); }
int32_t CountFoodItemsAtLeastThirty(const Inventory* inventory) { return CountAtLeast(inventory, 30.0f, true); }

// Each item takes 8 bytes after the 4 of the count, so two items make 20 bytes.
// LoadInventoryFromBin reads each pair back as one InventoryItem, so the fields must keep this
// order.
void WriteInventory(const Inventory* inventory, std::vector<uint8_t>* stream)
{
    const auto put = [stream](const void* source) {
        const uint8_t* bytes = static_cast<const uint8_t*>(source);
        stream->insert(stream->end(), bytes, bytes + 4);
    };
    const int32_t count = (int32_t)inventory->ElementNum();
    put(&count);
    for (uint32_t i = 0; i < inventory->ElementNum(); i++) {
        put(&(*inventory)[i]->Resource);
        put(&(*inventory)[i]->Quantity);
    }
}

// Items are appended without merging, so the inventory should be empty beforehand to keep one item
// per resource.
bool LoadInventoryFromBin(Inventory* inventory, QE_ByteCursor* stream)
{
    int32_t count = 0;
    if (!stream->Count(&count, (int64_t)sizeof(InventoryItem))) {
        LogMessage(L"Error! LoadInventoryFromBin: %d items for %d bytes left", count, (int)stream->BytesLeft());
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        InventoryItem* item = inventory->AddNew();
        if (!stream->Read(item, (int64_t)sizeof(InventoryItem))) {
            // The half-read item is taken off again; items read before it stay in the inventory
            // although the result is false.
            inventory->DeleteElementOrder(inventory->ElementNum() - 1);
            return false;
        }
        if (!ValidResource(item->Resource)) {
            LogMessage(L"Error! LoadInventoryFromBin Resource:%d Q:%0.2f", item->Resource, item->Quantity);
        }
    }
    return true;
}
