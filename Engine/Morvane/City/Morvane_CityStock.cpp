/*
 * Keeps the city's stock: the quantity of each resource kind, its monthly history, the storage and
 * shortage notices, and the scaled series for the graphs. Kind 0 is the money, which takes no
 * storage and is left out of StockTotal. AddResource and DecResource change an entry, renew
 * StockTotal, book the month found by CurrentMonth and raise or clear notices. InitCityResources
 * comes before them, since it sets the KindCount that bounds the loops over kinds and the
 * categories that decide what is food. Mode, calendar and capacity come from
 * CityStockServicesTable, with a fallback where a service is not set.
 */
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cmath>
#include <cwchar>

CityStockServices CityStockServicesTable;

namespace {

int32_t GameMode()
{
    return CityStockServicesTable.GameMode ? CityStockServicesTable.GameMode() : 0;
}

bool Creative()
{
    return GameMode() == STOCK_GAME_MODE_CREATIVE;
}

void Raise(int32_t row)
{
    if (CityStockServicesTable.RaiseNotification) {
        CityStockServicesTable.RaiseNotification(row);
    }
}

void Clear(int32_t row)
{
    if (CityStockServicesTable.ClearNotification) {
        CityStockServicesTable.ClearNotification(row);
    }
}

bool LogChanges()
{
    return CityStockServicesTable.LogStockChanges && CityStockServicesTable.LogStockChanges();
}

// Below -100, not a number or infinite: a value no stock operation may leave behind.
bool OutOfRange(float value)
{
    // The finite test is needed because a comparison with a NaN is false and would let it pass.
    // Exactly -100 is still accepted.
    return !std::isfinite(value) || value < -100.0f;
}

// The "Herbs" kind, looked up once; -1 (never matching) when the table has none.
int32_t HerbsKind()
{
    // -2 means not looked up yet; it differs from the -1 of a failed search, so a table without
    // the name is not searched again on later calls.
    static int32_t kind = -2;
    if (kind == -2) {
        kind = GetFieldId(STOCK_RESOURCE_TABLE, L"Herbs");
    }
    return kind;
}

const wChar* CategoryName(int32_t kind)
{
    return QueryFieldString(STOCK_RESOURCE_TABLE, kind, 3);
}

// The warning threshold of a storage capacity: 1000 above 10000, 200 below 2000, a tenth
// in between.
int32_t StorageThreshold(float capacity)
{
    // The three ranges meet without a jump: a tenth of 2000 is 200 and a tenth of 10000 is 1000. A
    // capacity of 5000 warns at 500.
    if (capacity > 10000.0f) {
        return 1000;
    }
    if (capacity < 2000.0f) {
        return 200;
    }
    return (int32_t)(capacity * 0.1f);
}

// The largest of 0 and the values.
float LargestOf(const float* a, int n, const float* b, int m)
{
    // Starting at 0 means that a series without positive values yields 0, which Scale takes as
    // nothing to draw.
    float largest = 0.0f;
    for (int i = 0; i < n; i++) {
        largest = a[i] > largest ? a[i] : largest;
    }
    for (int i = 0; i < m; i++) {
        largest = b[i] > largest ? b[i] : largest;
    }
    return largest;
}

void Scale(const float* raw, float* scaled, float largest)
{
    for (int m = 0; m < 12; m++) {
        // Guards the division: a year without any movement scales to zeros.
        scaled[m] = largest > 0.0f ? raw[m] / largest : 0.0f;
    }
}

float MonthValue(const ResourceYearStats* year, int m, float ResourceMonthStats::*field)
{
    // The member pointer picks which figure of the month is read, so one function serves all the
    // graphs. A missing year or month reads as 0.
    return year && (uint32_t)m < year->ElementNum() && (*year)[(uint32_t)m] ? (*year)[(uint32_t)m]->*field : 0.0f;
}

} // namespace

CMVOrvaneResources::CMVOrvaneResources()
{
    Stock[0].Limit = 999999999;
}

CMVOrvaneResources::~CMVOrvaneResources()
{
    // Objects still lying in the world are released here, while a leftover food list is only
    // logged.
    if (ResourcesInWorld.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneResources ResourcesInWorld: %d", (int)ResourcesInWorld.ElementNum());
        ReleaseResourcesInWorld(this);
    }
    if (Food.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneResources Food: %d", (int)Food.ElementNum());
    }
}

ResourceStockEntry* CMVOrvaneResources::GetStock(int32_t kind)
{
    // The gate for kinds passed in from outside: one beyond the array is logged and gives null, on
    // which the callers do nothing or answer 0.
    if (kind < 0 || kind >= RESOURCE_KIND_COUNT) {
        LogMessage(L"Error! CMVOrvaneResources resource kind %d outside 0..%d", kind, RESOURCE_KIND_COUNT - 1);
        return nullptr;
    }
    return &Stock[kind];
}

float CMVOrvaneResources::GetResourceQuantity(int32_t kind)
{
    ResourceStockEntry* entry = GetStock(kind);
    return entry ? entry->Quantity : 0.0f;
}

float CMVOrvaneResources::GetResourceTradeFee(int32_t kind)
{
    ResourceStockEntry* entry = GetStock(kind);
    return entry ? entry->TradeFee : 0.0f;
}

void CMVOrvaneResources::SetResourceTradeFee(int32_t kind, float fee)
{
    if (ResourceStockEntry* entry = GetStock(kind)) {
        entry->TradeFee = fee;
    }
}

int32_t CMVOrvaneResources::GetResourceLimit(int32_t kind)
{
    ResourceStockEntry* entry = GetStock(kind);
    return entry ? entry->Limit : 0;
}

// Finds the record that the current calendar month books into. Null is a normal answer, given
// while the history has no row for that year, so callers test it before writing. Without calendar
// services it uses year 0, month 0.
ResourceMonthStats* CMVOrvaneResources::CurrentMonth(int32_t kind)
{
    ResourceStockEntry* entry = GetStock(kind);
    if (!entry) {
        return nullptr;
    }
    const int32_t year = CityStockServicesTable.YearIndex ? CityStockServicesTable.YearIndex() : 0;
    const int32_t month = CityStockServicesTable.Month ? CityStockServicesTable.Month() : 0;
    if (year < 0 || (uint32_t)year >= entry->History.ElementNum() || month < 0) {
        return nullptr;
    }
    ResourceYearStats* record = entry->History[(uint32_t)year];
    return record && (uint32_t)month < record->ElementNum() ? (*record)[(uint32_t)month] : nullptr;
}

/*
================
AddResource

Goods beyond the free storage are lost (money is never clipped); the tag tells the
callers apart in the log.
================
*/
void CMVOrvaneResources::AddResource(int32_t kind, float amount, int32_t tag)
{
    ResourceStockEntry* entry = GetStock(kind);
    if (!entry) {
        return;
    }
    if (amount < 0.0f) {
        LogMessage(L"Error! AddResource <%d> val < 0 (%d) Err:%d", kind, (int)amount, tag);
    }
    // Tests the sum, so a broken quantity is noticed as well as a broken amount. The amount
    // becomes 0 instead of the call ending, so the total, the month and the notices are still
    // brought up to date.
    if (OutOfRange(entry->Quantity + amount)) {
        LogMessage(L"Error! AddResource ResFix: %d %0.1f, %0.1f", kind, entry->Quantity, amount);
        amount = 0.0f;
    }
    int32_t surplus = 0;
    // In creative mode the quantity stays as it is, though the month's record still counts the
    // amount as received.
    if (!Creative()) {
        const bool unlimited = CityStockServicesTable.StockUnlimited && CityStockServicesTable.StockUnlimited();
        if (!unlimited && kind != 0) {
            const float capacity = CityStockServicesTable.StorageCapacity ? CityStockServicesTable.StorageCapacity() : 0.0f;
            // Free room before the goods arrive. It relies on StockTotal, which therefore has to
            // be renewed after each change of quantity.
            const int32_t free = (int32_t)capacity - (int32_t)StockTotal;
            // The full notice comes up to 20 units early. With a capacity of 5000 and 4970 in
            // stock, adding 15 gives 4985, above 4980, so the notice is raised although all 15
            // fit. Adding 50 finds room for 30: 30 are stored and 20 are the surplus.
            if ((int32_t)capacity - 20 < (int32_t)(amount + StockTotal)) {
                Raise(STOCK_NOTE_STORAGE_FULL);
                Clear(STOCK_NOTE_STORAGE_LOW);
                // Only asked when a large store fills up. Without the AchievementUnlocked query
                // the unlock is simply sent again.
                if (capacity >= 50000.0f && CityStockServicesTable.UnlockAchievement &&
                    !(CityStockServicesTable.AchievementUnlocked &&
                      CityStockServicesTable.AchievementUnlocked(STOCK_ACHIEVEMENT_STORAGE))) {
                    CityStockServicesTable.UnlockAchievement(STOCK_ACHIEVEMENT_STORAGE);
                }
                // Stock may already exceed the capacity; the room is then 0, not negative, and
                // nothing is added.
                const float room = (float)(free > 0 ? free : 0);
                if (amount > room) {
                    surplus = (int32_t)(amount - room);
                    amount = room;
                }
            } else if (free < StorageThreshold(capacity)) {
                // The two storage notices replace each other, so each branch clears the one it
                // does not raise. At a capacity of 5000 this branch is taken with fewer than 500
                // units free.
                Clear(STOCK_NOTE_STORAGE_FULL);
                Raise(STOCK_NOTE_STORAGE_LOW);
            }
        }
        entry->Quantity += amount;
    }
    Changed = 1;
    RecalculateStockTotal();
    if (LogChanges()) {
        LogMessage(L"AddResource<%s> %0.1f E:%0.1f Surplus:%d Debug:%d", CategoryName(kind), amount, entry->Quantity,
                   surplus, tag);
    }
    // Books the amount after clipping, so lost goods never show up as income in the history.
    if (ResourceMonthStats* month = CurrentMonth(kind)) {
        month->In += amount;
        month->End = entry->Quantity;
    }
    if (kind == 0 && entry->Quantity >= 1.0f) {
        Clear(STOCK_NOTE_NO_MONEY);
    }
    // HerbsKind may be -1, which cannot match here because GetStock has already turned negative
    // kinds away.
    if (kind == HerbsKind() && entry->Quantity >= 1.0f) {
        Clear(STOCK_NOTE_NO_HERBS);
    }
    if (entry->Quantity < 0.0f) {
        entry->Quantity = 0.0f;
    }
}

/*
================
DecResource

Never takes more than is there; the month's out counts only what was taken.
================
*/
bool CMVOrvaneResources::DecResource(int32_t kind, float amount)
{
    ResourceStockEntry* entry = GetStock(kind);
    if (!entry) {
        return false;
    }
    // Kept because the free room further down is worked out before StockTotal is renewed.
    const float usedBefore = StockTotal;
    if (!Creative()) {
        // Holding 30 and asked for 50, the amount becomes 30, the entry ends at 0 and the call
        // returns true, so the result does not tell a caller that less was taken.
        if (entry->Quantity - amount < 0.0f) {
            amount = entry->Quantity;
        }
        // After the cut above the difference is no longer negative, so what this catches is a
        // value that is not finite.
        if (OutOfRange(entry->Quantity - amount)) {
            LogMessage(L"Error! DecResource ResFix: %d %0.1f, %0.1f", kind, entry->Quantity, amount);
            amount = 0.0f;
        }
        entry->Quantity -= amount;
    }
    Changed = 1;
    ResourceMonthStats* month = CurrentMonth(kind);
    if (month) {
        month->End = entry->Quantity;
    }
    if (LogChanges()) {
        LogMessage(L"DecResource<%s> %0.1f E:%0.1f", CategoryName(kind), amount, entry->Quantity);
    }
    bool storage = kind != 0;
    // Shortage notices are left out in creative mode, where taking goods does not lower the stock.
    if (!Creative()) {
        if (kind == 0) {
            if (entry->Quantity < 1.0f) {
                Raise(STOCK_NOTE_NO_MONEY);
            }
        } else if (kind == HerbsKind() && entry->Quantity < 1.0f) {
            Raise(STOCK_NOTE_NO_HERBS);
        }
    }
    if (storage) {
        const float capacity = CityStockServicesTable.StorageCapacity ? CityStockServicesTable.StorageCapacity() : 0.0f;
        // Room after the taking: with a capacity of 5000, 4600 used and 200 taken, 600 are free.
        // That is above the threshold of 500, so the low notice is cleared, and above 20, so the
        // full one is too.
        const int32_t free = (int32_t)capacity - (int32_t)(usedBefore - amount);
        if (free > StorageThreshold(capacity)) {
            Clear(STOCK_NOTE_STORAGE_LOW);
        }
        // The same margin of 20 units at which AddResource raises the notice.
        if (free > 20) {
            Clear(STOCK_NOTE_STORAGE_FULL);
        }
    }
    if (entry->Quantity < 0.0f) {
        if (month) {
            month->Out += entry->Quantity + amount;
        }
        entry->Quantity = 0.0f;
        RecalculateStockTotal();
        return false;
    }
    RecalculateStockTotal();
    if (month) {
        month->Out += amount;
    }
    return true;
}

// Adds without the storage limit, the month's record or any notice, and changes the quantity in
// creative mode too. StockTotal is still renewed, so later calls of AddResource see the goods.
void CMVOrvaneResources::AddResourcePlain(int32_t kind, float amount)
{
    ResourceStockEntry* entry = GetStock(kind);
    if (!entry) {
        return;
    }
    if (amount < 0.0f) {
        LogMessage(L"Error! AddResource <%d> val < 0 (%d)", kind, (int)amount);
    }
    // Leaves before Changed is set, so adding nothing does not make the stock look altered.
    if (amount == 0.0f) {
        return;
    }
    if (OutOfRange(amount)) {
        LogMessage(L"Error! AddResource ResFix: %d %0.1f, %0.1f", kind, entry->Quantity, amount);
        amount = 0.0f;
    }
    entry->Quantity += amount;
    Changed = 1;
    RecalculateStockTotal();
    if (LogChanges()) {
        LogMessage(L"AddResource<%s> %0.1f E:%0.1f", CategoryName(kind), amount, entry->Quantity);
    }
    if (entry->Quantity < 0.0f) {
        entry->Quantity = 0.0f;
    }
}

// Writes the entry alone: StockTotal, Changed and the month's record stay as they were.
void CMVOrvaneResources::SetResourceQuantity(ResourceStockEntry* entry, float value)
{
    if (!entry) {
        return;
    }
    entry->Quantity = Creative() ? 100000.0f : value;
    if (value < 0.0f) {
        LogMessage(L"Error! SetResourceQuantity val < 0 (%d)", (int)value);
        entry->Quantity = 0.0f;
    }
}

// Sums afresh from kind 1, leaving out the money. Adding up each time keeps rounding errors from
// piling up over many small changes.
void CMVOrvaneResources::RecalculateStockTotal()
{
    float total = 0.0f;
    for (int32_t kind = 1; kind < KindCount && kind < RESOURCE_KIND_COUNT; kind++) {
        total += Stock[kind].Quantity;
    }
    StockTotal = total;
}

float CMVOrvaneResources::GetFoodInStock()
{
    float sum = 0.0f;
    for (int32_t kind = 0; kind < KindCount && kind < RESOURCE_KIND_COUNT; kind++) {
        if (Stock[kind].Category == STOCK_FOOD_CATEGORY && Stock[kind].Quantity > 0.0f) {
            sum += Stock[kind].Quantity;
        }
    }
    return sum;
}

// Cuts each kind to whole units before adding: 2.7 and 3.6 give 5, where GetFoodInStock would give
// 6.3.
float CMVOrvaneResources::SumResourceInList(int32_t category)
{
    float sum = 0.0f;
    for (int32_t kind = 0; kind < KindCount && kind < RESOURCE_KIND_COUNT; kind++) {
        if (Stock[kind].Category == category && Stock[kind].Quantity > 0.0f) {
            sum += floorf(Stock[kind].Quantity);
        }
    }
    return sum;
}

// The list is a snapshot of the food kinds in stock at this moment; a later change of quantity
// does not reach it until the next rebuild.
void CMVOrvaneResources::RebuildFoodList()
{
    Food.DeleteAllPointers();
    for (int32_t kind = 0; kind < KindCount && kind < RESOURCE_KIND_COUNT; kind++) {
        if (Stock[kind].Category == STOCK_FOOD_CATEGORY && Stock[kind].Quantity > 0.0f) {
            Food.AddValue(kind);
        }
    }
}

ResourceStockEntry* CMVOrvaneResources::GetResourceEntryByName(const wChar* name)
{
    const int32_t kind = GetFieldId(STOCK_RESOURCE_TABLE, name);
    // An unknown name gives null without the log entry that GetStock would write.
    return kind >= 0 && kind < RESOURCE_KIND_COUNT ? &Stock[kind] : nullptr;
}

/*
================
InitCityResources

Every game set-up, new or loaded, before the starting stock or the saved stock.
================
*/
void CMVOrvaneResources::InitCityResources()
{
    for (float& quantity : LastValidQuantity) {
        quantity = 0.0f;
    }
    Changed = 1;
    KindCount = GetBaseRowCount(STOCK_RESOURCE_TABLE);
    // A table longer than the stock array is cut to the array's size; the rows beyond it are not
    // kept in stock.
    if (KindCount > RESOURCE_KIND_COUNT) {
        LogMessage(L"Error! InitCityResources: %d resource kinds, the stock holds %d", KindCount, RESOURCE_KIND_COUNT);
        KindCount = RESOURCE_KIND_COUNT;
    }
    const float fee = CityStockServicesTable.TradeFeeRule ? CityStockServicesTable.TradeFeeRule() : 0.1f;
    // Emptied first because the set-up runs again for another game and would otherwise append the
    // same kinds a second time.
    Consumables.DeleteAllPointers();
    const int32_t consumables = GetBaseRowCount(STOCK_CONSUMABLE_TABLE);
    for (int32_t kind = 0; kind < KindCount; kind++) {
        ResourceStockEntry& entry = Stock[kind];
        // Turns the category's name from the resource table into its row number, the form in which
        // the food and category sums compare it.
        entry.Category = GetFieldId(STOCK_CATEGORY_TABLE, CategoryName(kind));
        entry.TradeFee = fee;
        const wChar* name = QueryFieldString(STOCK_RESOURCE_TABLE, kind, 1);
        // Matches by name and does not stop at the first hit: a kind with two consumable rows is
        // listed twice, and its entry keeps the group of the later row.
        for (int32_t row = 0; row < consumables; row++) {
            if (wcscmp(QueryFieldString(STOCK_CONSUMABLE_TABLE, row, 1), name) == 0) {
                entry.ConsumptionGroup = QueryFieldInt(STOCK_CONSUMABLE_TABLE, row, 3);
                Consumables.AddValue(ConsumableKind{ kind, entry.ConsumptionGroup });
            }
        }
    }
    Stock[0].Limit = STOCK_MONEY_LIMIT;
    // Filled in kind order, so the position in this list is the resource kind.
    Categories.DeleteAllPointers();
    for (int32_t kind = 0; kind < KindCount; kind++) {
        Categories.AddValue(Stock[kind].Category);
    }
}

// Adds the row to all kinds in one go, so one year index fits every history. The rows live until
// ReleaseResourceHistory deletes them.
void CMVOrvaneResources::AddResourceHistoryYear()
{
    for (int32_t kind = 0; kind < KindCount && kind < RESOURCE_KIND_COUNT; kind++) {
        ResourceYearStats* year = new ResourceYearStats;
        year->AddZeroedMonths();
        Stock[kind].History.Add(year);
    }
}

// AddResource and DecResource write the month's end only for a kind that moves. This fills it in
// for all kinds, so one that lay untouched does not show 0.
void CMVOrvaneResources::StoreMonthEndAmounts(int32_t year, int32_t month)
{
    if (year < 0 || month < 0) {
        return;
    }
    for (int32_t kind = 0; kind < KindCount && kind < RESOURCE_KIND_COUNT; kind++) {
        ResourceStockEntry& entry = Stock[kind];
        if ((uint32_t)year >= entry.History.ElementNum()) {
            continue;
        }
        ResourceYearStats* record = entry.History[(uint32_t)year];
        if (record && (uint32_t)month < record->ElementNum()) {
            (*record)[(uint32_t)month]->End = entry.Quantity;
        }
    }
}

void CMVOrvaneResources::ReleaseResourceHistory()
{
    Food.DeleteAllPointers();
    // Goes through the whole array, not just KindCount, so no history is left behind whatever
    // number of kinds the table gave.
    for (ResourceStockEntry& entry : Stock) {
        entry.History.DeleteAllPointers();
    }
}

// Both results are set to 0 first, so a caller that ignores a false return still reads zeros.
bool CMVOrvaneResources::GetLastMonthInOut(const ResourceStockEntry* entry, float* in, float* out)
{
    *in = 0.0f;
    *out = 0.0f;
    if (!entry || entry->History.ElementNum() == 0) {
        return false;
    }
    const int32_t month = CityStockServicesTable.Month ? CityStockServicesTable.Month() : 0;
    // Takes the newest history row as the current year. In month 5 it reads index 4 of that row;
    // in month 0 it reads index 11 of the row before, and in the city's first year there is none,
    // so it returns false.
    const uint32_t last = entry->History.ElementNum() - 1;
    const ResourceYearStats* year = entry->History[last];
    int32_t previous = month - 1;
    if (month == 0) {
        if (last == 0) {
            return false;
        }
        year = entry->History[last - 1];
        previous = 11;
    }
    // A year with other than twelve months is refused, and a negative month from the calendar ends
    // here too.
    if (!year || year->ElementNum() != 12 || previous < 0 || !(*year)[(uint32_t)previous]) {
        return false;
    }
    *in = (*year)[(uint32_t)previous]->In;
    *out = (*year)[(uint32_t)previous]->Out;
    return true;
}

void GetResourceGraphInOutSeries(const ResourceYearStats* year, float in[12], float out[12], float inScaled[12],
                                 float outScaled[12])
{
    for (int m = 0; m < 12; m++) {
        in[m] = MonthValue(year, m, &ResourceMonthStats::In);
        out[m] = MonthValue(year, m, &ResourceMonthStats::Out);
    }
    // One scale for both series keeps their curves comparable: with a highest income of 40 and a
    // highest outflow of 80, the income peaks at 0.5 and the outflow at 1.
    const float largest = LargestOf(in, 12, out, 12);
    Scale(in, inScaled, largest);
    Scale(out, outScaled, largest);
}

void GetResourceGraphTradeSeries(const ResourceYearStats* year, float bought[12], float sold[12],
                                 float boughtScaled[12], float soldScaled[12])
{
    for (int m = 0; m < 12; m++) {
        bought[m] = MonthValue(year, m, &ResourceMonthStats::Bought);
        sold[m] = MonthValue(year, m, &ResourceMonthStats::Sold);
    }
    // Bought and sold amounts share one scale as well, separate from that of the in and out
    // series.
    const float largest = LargestOf(bought, 12, sold, 12);
    Scale(bought, boughtScaled, largest);
    Scale(sold, soldScaled, largest);
}

void GetResourceGraphTotalSeries(const ResourceYearStats* year, float end[12], float endScaled[12])
{
    for (int m = 0; m < 12; m++) {
        end[m] = MonthValue(year, m, &ResourceMonthStats::End);
    }
    // The only series on its own scale; the count of 0 keeps the null second array from being
    // read.
    Scale(end, endScaled, LargestOf(end, 12, nullptr, 0));
}
