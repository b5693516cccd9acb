#pragma once
// The trade window (panel 28) of a trade post, in two tabs. Sell and buy: one row per
// resource of the trading list with a signed quantity (negative sells from the stock,
// positive buys), the row's stock, price and fee, the totals against the post's capacity
// and the coins, and the trade itself: coins and sold goods settle at once, the bought
// goods wait as the post's ship cargo. Trade deals: the post's standing deals (a resource,
// a target and a mode), edited at once. The window holds no rule of the stock or of the
// post's ship; it asks and writes their records. Main thread only.
#include "ResourceListSort.h"
#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>
#include <functional>

class CButton;
class CEditBox;
class CGuiBaseObject;
class CLabel;
class CGuiPanel;
class CSpriteHolder;
class CMVOrvaneProductionBuilding;

const int32_t TRADE_PANEL       = 28;
const int32_t TRADE_SCREEN_ROWS = 12;          // rows of each tab, cloned from the "_0" controls
const int32_t TRADE_ROW_PITCH   = 28;
const int32_t TRADE_STAT_SALES  = 15;          // the game statistic of the coins from sales
const int32_t TRADE_TAB_SELL_BUY = 0;          // the tabs, for ShowTradeTab
const int32_t TRADE_TAB_DEALS    = 1;

// One row of the sell/buy list.
struct TradeRow {
    int32_t Resource = -1;                     // row of the resources table
    float   Price = 1.0f;                      // from the trading list
    int32_t Quantity = 0;                      // < 0 sells, > 0 buys
};

// The control indices of one screen row in the panel's lists of each control kind.
struct TradeRowControls {
    int32_t Icon = 0, Ban = 0;                 // sprite holders
    int32_t Name = 0, Quantity = 0, Price = 0, Fee = 0;   // labels
    int32_t Box = 0;                           // edit box
    int32_t Plus = 0, Minus = 0;               // buttons
    int32_t Mode = 0, List = 0;                // buttons of a deal row
};

// The window's state for the program run; not saved.
struct TradePanelState {
    CMVOrvaneProductionBuilding* Building = nullptr;   // the post traded with; cleared when it leaves the world
    CContainer<TradeRow> Rows{ 150, 150 };     // owned
    int32_t FirstRow = 0;
    int32_t TotalQuantity = 0;
    int32_t BuyCost = 0;
    int32_t SaleProceeds = 0;
    int32_t NetTotal = 0;
    int32_t DealSlot = 0;                      // the slot whose resource list is open
    TradeRowControls SellRows[TRADE_SCREEN_ROWS];
    TradeRowControls DealRows[TRADE_SCREEN_ROWS];
};
extern TradePanelState  TradePanel;
extern ResourceListSort TradeListSort;

void InitTradePanel();
void ShowTradePanel(CMVOrvaneProductionBuilding* building);
void HideTradePanel();
void UpdateTradePanel();
// The post leaves the world: the window is closed when it trades with it and forgets it.
void ForgetTradeBuilding(CMVOrvaneProductionBuilding* building);

void BuildTradeList();
void RefreshTradeRows();
void UpdateTradeTotals();
// Carries out the trade of the list; false (logged) when it is refused: no post, the ship
// still away, the total above the post's capacity or the coins it would leave below 0.
bool ExecuteTrade();
// Why the trade of the list would be refused now (a hint key), or null: no refusal, or no post.
const wChar* TradeRefusalNow();

// The rules the window applies, for the tests as well.
struct TradeTotals {
    int32_t TotalQuantity = 0;                 // sum of |quantity|
    int32_t Sales = 0;                         // integer part of the sales' value
    int32_t Purchases = 0;                     // integer part of the purchases' value
    int32_t Fee = 0;                           // the sales' fee rounded up
    int32_t NetTotal = 0;                      // Sales - Purchases - Fee
    int32_t SaleProceeds = 0;                  // |Sales - Fee|
    int32_t BuyCost = 0;                       // |Purchases|
};
// feeRate gives a resource's fee rate (already held at 0 or above).
TradeTotals ComputeTradeTotals(const CContainer<TradeRow>& rows, const std::function<float(int32_t)>& feeRate);
// max(0, fee + bonus).
float   TradeFeeRate(float fee, float bonus);
// A sale held within the stock: 0 when there is none, -stock when it asks for more.
int32_t ClampTradeSale(int32_t quantity, int32_t stock);
// A typed quantity or target: optional white space and sign, then the leading digits (0
// when there are none). True when the text is one the box keeps as typed: empty, "-", "-0".
// A row's quantity is held within +-TRADE_QUANTITY_LIMIT (a typed number saturates there,
// the steps stop there), so that no sum or step of the window wraps its 32 bits.
const int32_t TRADE_QUANTITY_LIMIT = 100000000;
int32_t HoldTradeQuantity(int64_t quantity);
bool    ParseTradeNumber(const wChar* text, int32_t* value);
// A click's step on a row (Shift buys or sells up to the capacity left, Ctrl 20, else 1).
int32_t TradePlusClick(int32_t quantity, bool shift, bool ctrl, int32_t capacity, int32_t total);
int32_t TradeMinusClick(int32_t quantity, bool shift, bool ctrl, int32_t capacity, int32_t total);
// Whether a row's minus button takes a press.
bool    TradeMinusActive(bool banned, int32_t stock, int32_t quantity);
// Why the trade may not be accepted: the hint key, or null when it may.
const wChar* TradeRefusal(int32_t capacity, int32_t totalQuantity, int32_t coins, int32_t netTotal, int32_t shipState);
// How a plus or minus button steps in this frame: 0 not, 1 a click (under 0.3 s), 2 an
// auto-repeat step of a held button (its repeat timer then restarts from 0).
int32_t TradeButtonStep(CButton* button);

// The deals tab (TradeDeals.cpp).
void    ShowTradeDealRow(CGuiPanel* panel, int32_t r, bool show);   // all of row r but its list button
void    RefreshTradeDealRows();
void    OpenTradeResourceList();
void    CloseTradeResourceList();
void    UpdateTradeDealSteps();
float   DealPlusClick(float target, bool shift, bool ctrl);
float   DealMinusClick(float target, bool shift, bool ctrl);
int32_t NextDealMode(int32_t mode);            // 0 -> 1 -> 2 -> 0; above 2 -> 0
int32_t DealVolume(float base, float bonus);   // (bonus + 1) x base, cut toward zero
const wChar* DealModeHint(int32_t mode);       // null for a mode outside 0..2
// The left edges of the mode button's three state sprites; false for a mode outside 0..2.
bool    DealModeCells(int32_t mode, float left[3]);

// Shared by both tabs (TradePanel.cpp).
CGuiPanel* TradeWindow();
// Shows the controls of one tab and hides the other tab's (the deal rows' list buttons
// stay hidden until the deal rows' refresh).
void    ShowTradeTab(CGuiPanel* panel, int32_t tab);
void    TradeResourceIcon(CSpriteHolder* holder, int32_t resource);
void    TradeResourceName(int32_t resource, wChar* text, int size);
void    TradeFeeText(int32_t resource, wChar* text, int size);
float   TradeResourceFeeRate(int32_t resource);
void    TradeKeyText(const wChar* key, wChar* text, int size);
// Row controls by their index; a stale index (a panel loaded again without its set-up)
// gives the look-up's stand-by control, with an "Error!!!" line.
CLabel*        TradeLabelAt(CGuiPanel* panel, int32_t i);
CSpriteHolder* TradeHolderAt(CGuiPanel* panel, int32_t i);
CEditBox*      TradeBoxAt(CGuiPanel* panel, int32_t i);
void    TradeShowLabel(CLabel* label, bool show);   // with its text scroll back at the start
void    TradeSetHint(CGuiBaseObject* control, int32_t kind, const wChar* key);
bool    TradeShiftHeld();
bool    TradeCtrlHeld();
