#pragma once
// The stock window (panel 17): one list row per resource kind of the city stock (icon, lock
// marker, name, quantity, trading price) sorted by the column the player chose, the coin,
// capacity and food lines, the cap of the selected resource with auto-repeating buttons,
// the lock of a resource against consumption, and on the right the detail of the selected
// resource, the coins or all food with a bar graph of the twelve months of one year.
// The window reads and writes the city stock only through its records; it holds no rule
// of the stock. Main thread only.
#include "ResourceListSort.h"
#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>

class CButton;
class CMVOrvaneResources;
class ResourceStockEntry;
class ResourceYearStats;

const int32_t STOCK_PANEL          = 17;
const int32_t STOCK_CAP_MAX        = 100000;   // the cap range of the buttons and of a typed cap
const int32_t STOCK_PAGE_ROWS      = 11;       // rows moved by Page Up and Page Down
const int32_t STOCK_SUBJECT_COINS  = -1;
const int32_t STOCK_SUBJECT_FOOD   = -2;
const int32_t STOCK_GRAPH_MONTHS   = 12;
const float   STOCK_GRAPH_HEIGHT   = 146.0f;   // the highest bar
const float   STOCK_GRAPH_BOTTOM   = 413.0f;
const float   STOCK_BAR_WIDE       = 25.0f;    // one bar a month
const float   STOCK_BAR_NARROW     = 13.0f;    // two bars a month
const wChar   STOCK_CREATIVE_GLYPH = 0x09A9;   // in place of numbers in creative mode
const wChar   STOCK_FOOD_GLYPH     = 0x0981;

// The window's state for the program run; not saved with the game.
struct StockPanelState {
    CContainer<int32_t> RowResources{ 150, 150 };   // resource of each list row, owned
    int32_t DetailSubject = 0;                 // 0 the list's selection, -1 the coins, -2 all food
    int32_t GraphMode = 0;                     // 0 total, 1 in/out, 2 bought/sold
    int32_t GraphYear = 0;                     // year record the graph shows
    int32_t LastDetailSubject = -100;          // -100: the cap box is rewritten at the next detail
    int32_t DetailResource = -1;               // resource of the last detail, -2 food
    int32_t LastSelectedRow = -1;
    int32_t InBarIds[STOCK_GRAPH_MONTHS] = {};
    int32_t OutBarIds[STOCK_GRAPH_MONTHS] = {};
    int32_t MonthLabelIds[STOCK_GRAPH_MONTHS] = {};
};
extern StockPanelState  StockPanel;
extern ResourceListSort StockListSort;

void InitStockGraphBars();
void ShowStockPanel();
void HideStockPanel();
void UpdateStockPanel();
void FillStockList();
void UpdateStockSummaryLines();
void ShowStockDetail(int32_t subject);

// A typed cap: optional white space and sign, then decimal digits up to the first other
// character (none give 0); saturated while read and held within 0..100000.
int32_t ParseStockCap(const wChar* text);
bool    IsLockableCategory(int32_t category);
// The repeat interval of a held plus or minus button after holdTime seconds.
float   ButtonRepeatInterval(float holdTime);
// Whether a plus or minus button steps in this frame: a short click on release, or a held
// button whose repeat timer reached the interval (the timer then restarts from 0).
bool    ButtonStepsThisFrame(CButton* button);

// One month of the graph: where its first and second bar stand and how large they are.
struct StockBarPlace {
    float X = 0.0f, Y = 0.0f, Width = 0.0f, Height = 0.0f;
};
void StockGraphBars(int32_t mode, int32_t month, float firstScaled, float secondScaled, StockBarPlace* first,
                    StockBarPlace* second);
// The year record of a kind, null for a year the kind's history does not reach.
const ResourceYearStats* StockYearRecord(const ResourceStockEntry* entry, int32_t year);
// The raw and scaled series of a graph mode for one kind and year (zeros for a year the
// history lacks), or for all food (subject -2) summed and scaled by their common maximum.
void StockGraphSeries(CMVOrvaneResources* stock, int32_t resource, int32_t mode, int32_t year, float first[12],
                      float second[12], float firstScaled[12], float secondScaled[12]);
// The row of "Coin" in the resources table; -1 with one "Error!" line for the run when it has none.
int32_t StockCoinRow();
void    ResetStockCoinRow();                   // the look-up runs again (a new data tree)
