#pragma once
// The city stock: one entry per resource kind (quantity, trade settings, the player's
// limit, a month-by-month history), the food kinds in stock, the resource piles lying in
// the world and the total of stored goods. Every producer and consumer goes through
// AddResource and DecResource; they apply the storage capacity, raise and clear the
// stock's notifications and feed the monthly statistics. Main thread only.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneResourceInWorld;
class QE_Assembly;
class QE_FileIO;
class CMVOrvaneHuman;
struct Frustum;

const int32_t RESOURCE_KIND_COUNT       = 128;
const int32_t STOCK_RESOURCE_TABLE      = 34;   // resource kinds: column 1 key, 3 category, 5 pile model
const int32_t STOCK_CATEGORY_TABLE      = 35;   // categories: column 1 key
const int32_t STOCK_CONSUMABLE_TABLE    = 41;   // consumables: column 1 resource key, 3 group
const int32_t STOCK_FOOD_CATEGORY       = 7;
const int32_t STOCK_MONEY_LIMIT         = 99000000;
const int32_t STOCK_NOTE_STORAGE_FULL   = 3;    // HUD notifications of the stock
const int32_t STOCK_NOTE_STORAGE_LOW    = 4;
const int32_t STOCK_NOTE_NO_MONEY       = 9;
const int32_t STOCK_NOTE_NO_HERBS       = 11;
const int32_t STOCK_ACHIEVEMENT_STORAGE = 23;   // a storage of 50000 or more filled up
const int32_t STOCK_GAME_MODE_CREATIVE  = 2;

// One month of a kind: everything added, taken, the quantity after the month's last
// change, what trade added and took, and two values kept at 0.
struct ResourceMonthStats {
    float In = 0.0f;
    float Out = 0.0f;
    float End = 0.0f;
    float Bought = 0.0f;
    float Sold = 0.0f;
    float Reserved[2] = {};
};

// The twelve months of one year of play.
class ResourceYearStats : public CContainer<ResourceMonthStats> {
public:
    ResourceYearStats() : CContainer<ResourceMonthStats>(12, 1) {}
    void AddZeroedMonths()
    {
        for (int m = 0; m < 12; m++) {
            AddNew();
        }
    }
};

// One resource kind of the city stock.
class ResourceStockEntry {
public:
    int32_t Category = 0;                      // row of the categories table
    float   Quantity = 0.0f;                   // never below 0 after a stock operation
    float   TradeFee = 0.1f;
    int32_t ConsumptionGroup = -1;             // 0..3 for a consumable
    int32_t Limit = 100000;                    // the player's cap; production stops at it
    int32_t TradeBan = 0;                      // 1 bars the kind from trade
    CContainer<ResourceYearStats> History{ 32, 16 };   // one record per year of play, oldest first
    int32_t SoldTotal = 0;                     // whole units sold to traders since the game began
    int32_t Usable = 1;                        // 0 while the player keeps the kind locked

    ResourceStockEntry() = default;
    ResourceStockEntry(const ResourceStockEntry&) = delete;
    ResourceStockEntry& operator=(const ResourceStockEntry&) = delete;
};

// A consumable kind and its consumption group.
struct ConsumableKind {
    int32_t Kind = 0;
    int32_t Group = 0;
};

// What the stock reads of the game around it. The game installs them; a null entry
// answers 0 (normal mode, no capacity, January of the first year, switches off).
struct CityStockServices {
    int32_t (*GameMode)() = nullptr;                       // 2 creative: quantities stay as they are
    float   (*StorageCapacity)() = nullptr;                // the city's storage capacity
    int32_t (*Month)() = nullptr;                          // 0..11
    int32_t (*YearIndex)() = nullptr;                      // year of play, 0 for the first
    void    (*RaiseNotification)(int32_t row) = nullptr;
    void    (*ClearNotification)(int32_t row) = nullptr;
    bool    (*AchievementUnlocked)(int32_t id) = nullptr;
    void    (*UnlockAchievement)(int32_t id) = nullptr;
    bool    (*StockUnlimited)() = nullptr;                 // developer switch: no storage clipping
    bool    (*LogStockChanges)() = nullptr;                // developer switch: one line per change
    float   (*TradeFeeRule)() = nullptr;                   // the gameplay rule "TradeFee:"; 0.1 when null
};
extern CityStockServices CityStockServicesTable;

// The city stock.
class CMVOrvaneResources {
public:
    int32_t            KindCount = 0;          // rows of the resource kinds table, at most 128
    ResourceStockEntry Stock[RESOURCE_KIND_COUNT];
    CContainer<int32_t> Food{ 150, 150 };      // kinds of the food category above 0, rebuilt daily
    CContainer<CMVOrvaneResourceInWorld> ResourcesInWorld{ 150, 150 };   // the piles, owned, in creation order
    float              StockTotal = 0.0f;      // quantities of kinds 1 .. count-1: the storage in use
    uint8_t            Changed = 0;            // the stock and trade panels refresh when set
    int32_t            PileSize = 40;
    float              LastValidQuantity[RESOURCE_KIND_COUNT] = {};   // the player's update repairs from these
    CContainer<ConsumableKind> Consumables{ 150, 150 };
    CContainer<int32_t>        Categories{ 150, 150 };   // the category of each kind, in kind order

    CMVOrvaneResources();
    ~CMVOrvaneResources();
    CMVOrvaneResources(const CMVOrvaneResources&) = delete;
    CMVOrvaneResources& operator=(const CMVOrvaneResources&) = delete;

    // The entry of a resource kind; null with an "Error!" line for a kind outside 0..127.
    ResourceStockEntry* GetStock(int32_t kind);
    float   GetResourceQuantity(int32_t kind);   // 0 for a kind outside the stock
    float   GetResourceTradeFee(int32_t kind);   // 0 for a kind outside the stock
    void    SetResourceTradeFee(int32_t kind, float fee);
    int32_t GetResourceLimit(int32_t kind);      // 0 for a kind outside the stock

    void AddResource(int32_t kind, float amount, int32_t tag);
    void AddResourcePlain(int32_t kind, float amount);   // the starting stock of a new city
    bool DecResource(int32_t kind, float amount);        // false when the quantity had gone below 0
    void SetResourceQuantity(ResourceStockEntry* entry, float value);
    ResourceStockEntry* GetResourceEntryByName(const wChar* name);
    float SumResourceInList(int32_t category);
    float GetFoodInStock();
    void  RebuildFoodList();
    void  RecalculateStockTotal();
    void  InitCityResources();
    void  AddResourceHistoryYear();
    // The month's closing amount of every kind into its history under (years elapsed,
    // month); a year or month the history does not reach files nothing.
    void  StoreMonthEndAmounts(int32_t year, int32_t month);
    void  ReleaseResourceHistory();
    bool  GetLastMonthInOut(const ResourceStockEntry* entry, float* in, float* out);

    // The month record of a kind for the calendar's month and year; null while the
    // history does not reach that year.
    ResourceMonthStats* CurrentMonth(int32_t kind);
};

// Graph series of the stock panel: one year of a kind, raw and scaled to the largest
// value (zeros when that is not above 0).
void GetResourceGraphInOutSeries(const ResourceYearStats* year, float in[12], float out[12], float inScaled[12],
                                 float outScaled[12]);
void GetResourceGraphTradeSeries(const ResourceYearStats* year, float bought[12], float sold[12],
                                 float boughtScaled[12], float soldScaled[12]);
void GetResourceGraphTotalSeries(const ResourceYearStats* year, float end[12], float endScaled[12]);

// The pile template of one resource kind: its hidden model (none when the kind's row
// names no model).
struct CMVOrvaneResourcesTemplate {
    int32_t      Kind = 0;                     // resource kind
    QE_Assembly* Assembly = nullptr;           // owned
};

// The pile templates, one per resource kind in kind order; reports templates left at
// its destruction.
class CMVOrvaneResourcesTemplateList : public CContainer<CMVOrvaneResourcesTemplate> {
public:
    CMVOrvaneResourcesTemplateList() : CContainer<CMVOrvaneResourcesTemplate>(150, 150) {}
    ~CMVOrvaneResourcesTemplateList();
};

// What the piles read of the game: their templates and the objects a loaded pile names.
struct ResourcePileServices {
    CMVOrvaneResourcesTemplateList* Templates = nullptr;
    CMVOrvaneHuman* (*FindVillager)(int32_t id) = nullptr;     // the living villager with the object id
    QEActor*        (*FindFieldOrOrchard)(int32_t id) = nullptr;   // a farm field first, then an orchard
};
extern ResourcePileServices ResourcePileServicesTable;

const int32_t RESOURCE_SAVE_VERSION = 149;

void InitResourceTemplateList(CMVOrvaneResourcesTemplateList* list);
void ReleaseResourceTemplateList(CMVOrvaneResourcesTemplateList* list);
// A new pile in the stock's list, shown, with a copy of its kind's model; the tag names
// the caller in the error line of a kind outside the templates.
CMVOrvaneResourceInWorld* CreateCityResourceInWorld(CMVOrvaneResources* stock, int32_t kind, int32_t amount,
                                                    const qeFloat3& position, const qeFloat3& rotation, int32_t tag);
void ReleaseCityResourceInWorld(CMVOrvaneResources* stock, CMVOrvaneResourceInWorld* pile);
void HideResourceInWorld(CMVOrvaneResourceInWorld* pile);
void ReleaseResourcesInWorld(CMVOrvaneResources* stock);
// One frame of the piles' models: a pile whose model is in the camera's view (its sphere,
// then its box when the model uses one) is marked drawn, told the eye and its distance
// and updated with the frame's game time; a drawn one that left the view is marked not
// drawn and updated once more. Answers how many left the view this frame.
int32_t UpdateResourcesInWorldVisibility(CMVOrvaneResources* stock, const Frustum* frustum, const qeFloat3& eye,
                                         float gameTimeStep);

// Save block "Resour": the stock's kinds by name with their settings and history, then
// every pile. The reader takes the block whole or refuses it ("Error!", false) with the
// stock and its piles as they were.
bool SaveResourcesToSaveFileBin(CMVOrvaneResources* stock, QE_FileIO* file);
bool LoadResourcesFromSaveFileBin(CMVOrvaneResources* stock, QE_FileIO* file, int32_t version);
void AddNewResourceInWorld(CMVOrvaneResources* stock);   // ids of a loaded block become links
