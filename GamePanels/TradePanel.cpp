/*
 * Runs the trade window: purchases are entered as positive quantities, sales as negative ones, and
 * an accepted trade is booked and shipped. InitTradePanel prepares the controls and must run
 * before ShowTradePanel, which stores the building, builds the list and makes a first update.
 * UpdateTradePanel then handles tab switches, sorting, accepting, scrolling and edits, and passes
 * the deals tab to UpdateTradeDealSteps. All of it shares TradePanel: Rows holds the whole list,
 * and FirstRow maps screen rows onto it. UpdateTradeTotals must follow a change of quantities,
 * because the accept check and ExecuteTrade work from its stored totals.
 */
#include "TradePanel.h"
#include "StockPanel.h"
#include "Dunmarrow3Stats.h"
#include "Morvane_CityCoins.h"
#include "Morvane_CityStock.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_TradingList.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_TextTokens.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>

TradePanelState  TradePanel;
// The three keys name the header labels that sort the list. The object keeps the chosen column
// between openings, and RowKey and BuildTradeList read it.
ResourceListSort TradeListSort(L"LAB_ITEM_NAME", L"LAB_ITEM_QUANTITY", L"LAB_ITEM_PRICE");

namespace {

const int32_t RESOURCE_TABLE = 34;
const int32_t COLUMN_NAME_KEY = 2, COLUMN_GLYPH = 6, COLUMN_ICON_X = 10, COLUMN_ICON_Y = 11;
const int32_t HINT_TEXT_KEY = 1, HINT_LONG_TEXT = 32, HINT_PLUS = 44, HINT_MINUS = 45;
// The paging keys are tested with KEY_RELEASED as the state, while TradeShiftHeld and
// TradeCtrlHeld look directly at whether a key is down.
const int     KEY_PAGE_UP = 0xC9, KEY_PAGE_DOWN = 0xD1, KEY_HOME = 0xC7, KEY_END = 0xCF, KEY_RELEASED = 2;
const int     SCAN_LSHIFT = 0x2A, SCAN_LCONTROL = 0x1D;
const qeFloat3 NORMAL_COLOUR(1.0f, 1.0f, 0.84f);
const qeFloat3 WARNING_COLOUR(1.0f, 0.0f, 0.0f);
// Marks a look-up not made yet. It differs from -1 so that an ordinary failed look-up can be kept
// as well.
const int32_t UNSET = -2;

// Looks the coin's table row up once and keeps the answer. Callers must test for a negative result
// before using it as a row.
int32_t CoinRow()
{
    static int32_t row = UNSET;
    if (row == UNSET) {
        row = GetFieldId(RESOURCE_TABLE, L"Coin");   // a miss logs its own "Error!" line
    }
    return row;
}

// The index of the trade tax in the city's bonuses, kept once found; a list without it
// (a city not set up yet) is asked again, its error line written once.
int32_t TradeTaxBonus()
{
    static int32_t index = -1;
    static bool reported = false;
    if (index < 0) {
        index = GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, L"TRADE_TAX");
        if (index < 0 && !reported) {
            LogMessage(L"Error! TradePanel: no global bonus <%s>; the fees take none", L"TRADE_TAX");
            reported = true;
        }
    }
    return index;
}

CMVOrvaneResources& Stock() { return GameGlobal.Player.Resources; }
// Cuts fractions off, so 7.9 units in stock count as 7 and a sale is measured in whole units.
int32_t StockOf(int32_t resource) { return (int32_t)Stock().GetResourceQuantity(resource); }
bool Banned(int32_t resource)
{
    // The index is checked before the array is touched; a resource outside the range counts as not
    // banned.
    const ResourceStockEntry* entry = resource >= 0 && resource < RESOURCE_KIND_COUNT ? &Stock().Stock[resource] : nullptr;
    return entry && entry->TradeBan == 1;
}
// Without a building the capacity is 0, so any quantity at all is then over capacity.
int32_t Capacity() { return TradePanel.Building ? TradePanel.Building->TradeCargo : 0; }

CButton* ButtonAt(CGuiPanel* panel, int32_t i) { return panel->GetButton(i); }

void SetNumber(CLabel* label, const wChar* format, int32_t value)
{
    wChar text[32];
    FormatString(text, 32, format, value);
    label->SetText(text);
}

// The visibility of one sell/buy screen row.
void ShowSellRow(CGuiPanel* panel, int32_t r, bool show)
{
    const TradeRowControls& c = TradePanel.SellRows[r];
    TradeHolderAt(panel, c.Icon)->SetVisible(show);
    TradeHolderAt(panel, c.Ban)->SetVisible(show);
    TradeShowLabel(TradeLabelAt(panel, c.Name), show);
    TradeShowLabel(TradeLabelAt(panel, c.Quantity), show);
    TradeShowLabel(TradeLabelAt(panel, c.Price), show);
    TradeShowLabel(TradeLabelAt(panel, c.Fee), show);
    TradeBoxAt(panel, c.Box)->SetVisible(show);
    CButton* plus = ButtonAt(panel, c.Plus);
    CButton* minus = ButtonAt(panel, c.Minus);
    // The buttons are only switched when their state differs, so a refresh that changes nothing
    // makes no call on them.
    if (plus->Visible != show) {
        plus->ShowButton(show);
    }
    if (minus->Visible != show) {
        minus->ShowButton(show);
    }
}

// Icon, name, stock, price, fee and ban mark of one screen row from a list row.
void FillSellRow(CGuiPanel* panel, int32_t r, const TradeRow& row)
{
    const TradeRowControls& c = TradePanel.SellRows[r];
    TradeResourceIcon(TradeHolderAt(panel, c.Icon), row.Resource);
    wChar text[128];
    TradeResourceName(row.Resource, text, 32);
    TradeLabelAt(panel, c.Name)->SetText(text);
    SetNumber(TradeLabelAt(panel, c.Quantity), L"%d", StockOf(row.Resource));
    FormatString(text, 32, L"%0.1f", (double)row.Price);
    TradeLabelAt(panel, c.Price)->SetText(text);
    TradeFeeText(row.Resource, text, 128);
    TradeLabelAt(panel, c.Fee)->SetText(text);
    TradeHolderAt(panel, c.Ban)->SetVisible(Banned(row.Resource));
}

void SetBoxNumber(CEditBox* box, int32_t value)
{
    wChar text[32];
    FormatString(text, 32, L"%d", value);
    box->SetText(text, true);
}

// A typed quantity of a row: "", "-" and "-0" stay as typed (quantity 0); any other negative
// value is held within the stock, and the box then shows what was kept.
void TakeTypedQuantity(CEditBox* box, TradeRow* row)
{
    int32_t value = 0;
    if (ParseTradeNumber(box->EditText, &value)) {
        // The box is not rewritten in this case; replacing a lone minus with 0 would make it
        // impossible to type a negative number.
        row->Quantity = 0;
        return;
    }
    row->Quantity = value;
    if (value < 0) {
        const int32_t kept = ClampTradeSale(value, StockOf(row->Resource));
        if (kept != value) {
            row->Quantity = kept;
            SetBoxNumber(box, kept);
        }
    }
}

// Callback for SortResourceRows; context must be the row container that BuildTradeList passes. It
// exchanges the contents of two rows, and the container's pointers stay where they are.
void SwapRows(int32_t a, int32_t b, void* context)
{
    CContainer<TradeRow>* rows = (CContainer<TradeRow>*)context;
    const TradeRow held = *(*rows)[(uint32_t)a];
    *(*rows)[(uint32_t)a] = *(*rows)[(uint32_t)b];
    *(*rows)[(uint32_t)b] = held;
}

// Fills just the member that fits the sorted column: Int for the stock, Float for the price, Text
// for the name.
ResourceSortKey RowKey(const TradeRow& row)
{
    ResourceSortKey key;
    switch (TradeListSort.Column) {
    case SORT_COLUMN_QUANTITY: key.Int = StockOf(row.Resource); break;
    case SORT_COLUMN_PRICE:    key.Float = row.Price; break;
    default:
        // In Japanese the name order comes from a number column of the table, so the key is a
        // Float here instead of a Text.
        if (QEngine->gameLanguage == SORT_LANGUAGE_JAPANESE) {
            key.Float = GetFieldFloat(RESOURCE_TABLE, SORT_JAPANESE_COLUMN, row.Resource);
        } else {
            key.Text = ResourceNameForSort(GetFieldString(RESOURCE_TABLE, COLUMN_NAME_KEY, row.Resource));
        }
        break;
    }
    return key;
}

void SelectSellBuyRadio(CGuiPanel* panel)
{
    CRadioButton* sellBuy = panel->GetRadioButton(L"RBT_SELL_BUY");
    CRadioButton* deals = panel->GetRadioButton(L"RBT_TRADE_DEALS");
    // Clears every button of the same group first, so that exactly one of them ends up checked.
    for (uint32_t i = 0; i < panel->RadioButton.ElementNum(); i++) {
        CRadioButton* radio = panel->RadioButton[i];
        if (radio->GroopIndex == sellBuy->GroopIndex) {
            radio->Checked = false;
        }
    }
    deals->Checked = false;
    sellBuy->Checked = true;
    // Setting Changed makes the next UpdatePass treat this as a tab switch, which shows the tab
    // and builds its list again.
    sellBuy->Changed = true;
}

// Runs at the end of every pass on either tab. Without a coin row the label keeps its old text.
void UpdateCoinLine(CGuiPanel* panel)
{
    const int32_t coin = CoinRow();
    if (coin < 0) {
        return;
    }
    wChar name[64];
    TradeResourceName(coin, name, 64);
    wChar text[64];
    FormatString(text, 64, L"%c <CFFFFD6FF>%s %d<C>", (wChar)QueryFieldInt(RESOURCE_TABLE, coin, COLUMN_GLYPH), name,
                 StockOf(coin));
    panel->GetLabel(L"LAB_COIN_NO")->SetText(text);
}

// Steps c to e: the accept button's state and the warnings of the totals.
void UpdateAcceptButton(CGuiPanel* panel)
{
    CButton* accept = panel->GetButton(L"BTN_ACCEPT");
    CLabel* quantity = panel->GetLabel(L"LAB_TRADE_QUANTITY_TOTAL");
    const bool overCapacity = Capacity() < TradePanel.TotalQuantity;
    if (overCapacity) {
        accept->Disabled = true;
        TradeSetHint(accept, HINT_TEXT_KEY, L"HINT_TooMuchResources");
        quantity->SetColorRGB(WARNING_COLOUR);
    } else {
        quantity->SetColorRGB(NORMAL_COLOUR);
    }
    CLabel* totalValue = panel->GetLabel(L"LAB_TRADE_TOTAL_VAL");
    CLabel* total = panel->GetLabel(L"LAB_TRADE_TOTAL");
    // NetTotal is negative when the trade costs coins: with 100 coins a net of -120 gives -20 and
    // disables the button, a net of -100 passes.
    if (GetCoinNo(&GameGlobal.Player) + TradePanel.NetTotal < 0) {
        accept->Disabled = true;
        TradeSetHint(accept, HINT_TEXT_KEY, L"HINT_NoMoney");
        totalValue->SetColorRGB(WARNING_COLOUR);
        total->SetColorRGB(WARNING_COLOUR);
    } else {
        totalValue->SetColorRGB(NORMAL_COLOUR);
        total->SetColorRGB(NORMAL_COLOUR);
        // The button may only be enabled again when the capacity check passed too; otherwise this
        // branch would undo the state set above. An empty trade keeps it disabled.
        if (!overCapacity) {
            accept->Disabled = TradePanel.TotalQuantity == 0;
            accept->HintSort = 0;
            if (TradePanel.TotalQuantity == 0) {
                accept->HintVal = 0;
            }
        }
    }
    // Comes last and only for a button still enabled, so a capacity or money hint is not covered
    // by the one about the ship.
    if (TradePanel.Building && TradePanel.Building->ShipUnderway == 1 && !accept->Disabled) {
        accept->Disabled = true;
        TradeSetHint(accept, HINT_TEXT_KEY, L"HINT_TRADE_WAITSHIP");
    }
}

// Step g: the wheel and the paging keys over the list.
void UpdateListScrolling(CGuiPanel* panel)
{
    const qeFloat2 p = GetGuiMousePosition();
    const qeFloat2 at = panel->Position;
    // The pointer must lie strictly inside the list's area, taken relative to the panel, so the
    // wheel and keys do nothing elsewhere.
    if (!(p.x > at.x + 18.0f && p.x < at.x + 718.0f && p.y > at.y + 100.0f && p.y < at.y + 442.0f)) {
        return;
    }
    CSlider* slider = panel->GetSlider(L"SLD_ITEM_BAR");
    int32_t& value = slider->SliderPosition;
    if (Input.Cursor.wheelDown || IsInputKey(0, KEY_PAGE_DOWN, KEY_RELEASED)) {
        value++;
        // At the end of the range the value is pulled back and Changed is not raised, which spares
        // the refresh. With a maximum of 8, a step from 8 goes to 9 and back to 8.
        if (value > slider->SliderPositionMax) {
            value = slider->SliderPositionMax;
        } else {
            slider->Changed = true;
        }
    }
    if (Input.Cursor.wheelUp || IsInputKey(0, KEY_PAGE_UP, KEY_RELEASED)) {
        value--;
        if (value < 0) {
            value = 0;
        } else {
            slider->Changed = true;
        }
    }
    // Home and End raise Changed even if the slider is already there; the rows are then simply
    // refreshed.
    if (IsInputKey(0, KEY_HOME, KEY_RELEASED)) {
        value = 0;
        slider->Changed = true;
    }
    if (IsInputKey(0, KEY_END, KEY_RELEASED)) {
        value = slider->SliderPositionMax;
        slider->Changed = true;
    }
}

// Step i: typed quantities and the plus and minus buttons; true when a quantity changed.
bool UpdateQuantityEditing(CGuiPanel* panel)
{
    bool changed = false;
    const int32_t count = (int32_t)TradePanel.Rows.ElementNum();
    // Screen row r shows list row FirstRow + r, and the loop ends at whichever runs out first.
    // With FirstRow at 8 and 20 rows, screen row 11 shows list row 19.
    for (int32_t r = 0; r < TRADE_SCREEN_ROWS && TradePanel.FirstRow + r < count; r++) {
        TradeRow* row = TradePanel.Rows[(uint32_t)(TradePanel.FirstRow + r)];
        const TradeRowControls& c = TradePanel.SellRows[r];
        const int32_t stock = StockOf(row->Resource);
        CEditBox* box = TradeBoxAt(panel, c.Box);
        if (box->TextChanged) {
            TakeTypedQuantity(box, row);
            changed = true;
        }
        // Typing and stepping are kept apart: after a step the box must be rewritten, after typing
        // TakeTypedQuantity has already decided what it shows.
        bool stepped = false;
        switch (TradeButtonStep(ButtonAt(panel, c.Plus))) {
        case 1:
            row->Quantity = TradePlusClick(row->Quantity, TradeShiftHeld(), TradeCtrlHeld(), Capacity(), TradePanel.TotalQuantity);
            stepped = true;
            break;
        case 2:
            // Widened to 64 bits before the addition, so HoldTradeQuantity sees the true sum and
            // can hold it at the limit.
            row->Quantity = HoldTradeQuantity((int64_t)row->Quantity + 1);
            stepped = true;
            break;
        default: break;
        }
        switch (TradeButtonStep(ButtonAt(panel, c.Minus))) {
        case 1:
            // The minus button can turn a purchase into a sale, so its result is held within the
            // stock: quantity 5 and stock 10 with ctrl gives -15, kept as -10.
            row->Quantity = ClampTradeSale(
                TradeMinusClick(row->Quantity, TradeShiftHeld(), TradeCtrlHeld(), Capacity(), TradePanel.TotalQuantity), stock);
            stepped = true;
            break;
        case 2:
            row->Quantity = ClampTradeSale(row->Quantity - 1, stock);
            stepped = true;
            break;
        default: break;
        }
        if (stepped) {
            SetBoxNumber(box, row->Quantity);
            changed = true;
        }
    }
    return changed;
}

// Step k: the buttons' states and hints.
void UpdateRowButtons(CGuiPanel* panel)
{
    const int32_t count = (int32_t)TradePanel.Rows.ElementNum();
    for (int32_t r = 0; r < TRADE_SCREEN_ROWS && TradePanel.FirstRow + r < count; r++) {
        const TradeRow* row = TradePanel.Rows[(uint32_t)(TradePanel.FirstRow + r)];
        const TradeRowControls& c = TradePanel.SellRows[r];
        const bool banned = Banned(row->Resource);
        CButton* minus = ButtonAt(panel, c.Minus);
        CButton* plus = ButtonAt(panel, c.Plus);
        minus->Disabled = !TradeMinusActive(banned, StockOf(row->Resource), row->Quantity);
        plus->Disabled = banned;
        TradeBoxAt(panel, c.Box)->ReadOnly = banned;
        // The sign decides the wording: minus enlarges a sale and shrinks a purchase, plus does
        // the reverse, and at 0 each button starts its own kind of trade.
        if (row->Quantity < 0) {
            TradeSetHint(minus, HINT_MINUS, L"HINT_TRADE_INC_SELL");
            TradeSetHint(plus, HINT_PLUS, L"HINT_TRADE_DEC_SELL");
        } else if (row->Quantity == 0) {
            TradeSetHint(minus, HINT_MINUS, L"HINT_TRADE_INC_SELL");
            TradeSetHint(plus, HINT_PLUS, L"HINT_TRADE_INC_BUY");
        } else {
            TradeSetHint(minus, HINT_MINUS, L"HINT_TRADE_DEC_BUY");
            TradeSetHint(plus, HINT_PLUS, L"HINT_TRADE_INC_BUY");
        }
    }
}

// The accept button's click: a trade carried out closes the window; a refused one keeps
// it open with the quantities the player typed, its accept button disabled and naming why.
void AcceptTrade(CButton* accept)
{
    // Read before ExecuteTrade changes the coins and the ship's state, so it names the reason that
    // held at the click. It is null when no building is set; the old hint then stays.
    const wChar* refusal = TradeRefusalNow();
    if (ExecuteTrade()) {
        HideTradePanel();
        return;
    }
    accept->Disabled = true;
    if (refusal) {
        TradeSetHint(accept, HINT_TEXT_KEY, refusal);
    }
}

// The order matters. Sorting rebuilds the rows first, and a stock change then refreshes them and
// their totals before the accept button is judged. Edits come later and renew the totals at the
// end, so the button reflects them in the next update.
void UpdateSellBuySteps(CGuiPanel* panel)
{
    if (SelectSortColumn(panel, &TradeListSort)) {
        MarkSortHeader(panel, TradeListSort);
        // Builds the rows anew, so quantities entered before a change of sorting go back to 0.
        BuildTradeList();
    }
    if (Stock().Changed) {
        RefreshTradeRows();
        UpdateTradeTotals();
    }
    UpdateAcceptButton(panel);
    CButton* accept = panel->GetButton(L"BTN_ACCEPT");
    if (accept->Clicked) {
        AcceptTrade(accept);
    }
    UpdateListScrolling(panel);
    CSlider* slider = panel->GetSlider(L"SLD_ITEM_BAR");
    const bool scrolled = slider->Changed;
    if (scrolled) {
        TradePanel.FirstRow = slider->SliderPosition;
        for (int32_t r = 0; r < TRADE_SCREEN_ROWS; r++) {
            // A focused box would make RefreshTradeRows read its text as the quantity of whichever
            // row has moved into that place. Without focus, every box is written from its own row.
            TradeBoxAt(panel, TradePanel.SellRows[r].Box)->HasFocus = false;
        }
    }
    const bool quantityChanged = UpdateQuantityEditing(panel);
    if (scrolled) {
        // Waits until after the edits, so the boxes are filled from FirstRow and quantities as
        // they now stand.
        RefreshTradeRows();
    }
    if (quantityChanged) {
        UpdateTradeTotals();
    }
    UpdateRowButtons(panel);
}

// One pass of the update; a tab switch runs one more pass from the start.
void UpdatePass(CGuiPanel* panel, bool again)
{
    if (panel->GetButton(L"BTN_CLOSE")->Clicked || panel->GetButton(L"BTN_CANCEL")->Clicked) {
        HidePanel(TRADE_PANEL);
    }
    CRadioButton* sellBuy = panel->GetRadioButton(L"RBT_SELL_BUY");
    CRadioButton* deals = panel->GetRadioButton(L"RBT_TRADE_DEALS");
    bool switched = false;
    if (sellBuy->Changed) {
        MarkSortHeader(panel, TradeListSort);
        // Cleared before the repeat, or the inner pass would see the same switch and rebuild the
        // tab a second time.
        sellBuy->Changed = false;
        ShowTradeTab(panel, TRADE_TAB_SELL_BUY);
        // A return to this tab starts a fresh list, so earlier quantities are dropped and the
        // totals start at 0.
        BuildTradeList();
        switched = true;
    } else if (deals->Changed) {
        ClearSortHeader(panel, TradeListSort);
        deals->Changed = false;
        ShowTradeTab(panel, TRADE_TAB_DEALS);
        RefreshTradeDealRows();
        switched = true;
    }
    if (switched && again) {
        UpdatePass(panel, false);
    }
    if (sellBuy->Checked) {
        UpdateSellBuySteps(panel);
    } else if (TradePanel.Building) {
        UpdateTradeDealSteps();
    }
    UpdateCoinLine(panel);
}

// InitTradePanel asks this for the first cloned label to learn whether the panel already has its
// rows.
bool HasLabel(CGuiPanel* panel, const wChar* key)
{
    for (uint32_t i = 0; i < panel->Label.ElementNum(); i++) {
        if (CompareWchar(panel->Label[i]->KeyName, key)) {
            return true;
        }
    }
    return false;
}

// Places a control of the given key by the kind its prefix names.
void PlaceByKey(CGuiPanel* panel, const wChar* key, float x, float y)
{
    const qeFloat2 at(x, y);
    if (wcsncmp(key, L"LAB_", 4) == 0) {
        panel->GetLabel(key)->SetPosition(at);
    } else if (wcsncmp(key, L"BTN_", 4) == 0) {
        panel->GetButton(key)->SetPosition(at);
    } else if (wcsncmp(key, L"SPR_", 4) == 0) {
        panel->GetSpriteHolder(key)->SetPosition(at);
    } else if (wcsncmp(key, L"RBT_", 4) == 0) {
        panel->GetRadioButton(key)->SetPosition(at);
    } else if (wcsncmp(key, L"SLD_", 4) == 0) {
        panel->GetSlider(key)->SetPosition(at);
    }
}

// A row control: the prototype for row 0, a clone for the others; its index.
int32_t RowLabel(CGuiPanel* panel, const wChar* prototype, const wChar* format, int32_t r, const wChar* text, float x,
                 float y)
{
    const int32_t proto = panel->GetLabelId(prototype);
    const int32_t index = r == 0 ? proto : panel->CloneLabelByIndex(proto);
    CLabel* label = TradeLabelAt(panel, index);
    if (r > 0) {
        FormatString(label->KeyName, GUI_KEYNAME_CAPACITY, format, r);
    }
    label->SetText(text);
    label->SetPosition(qeFloat2(x, y));
    return index;
}

int32_t RowHolder(CGuiPanel* panel, const wChar* prototype, int32_t r, float x, float y)
{
    const int32_t proto = panel->GetSpriteHolderId(prototype);
    const int32_t index = r == 0 ? proto : panel->CloneSpriteHolderByIndex(proto);
    TradeHolderAt(panel, index)->SetPosition(qeFloat2(x, y));
    return index;
}

int32_t RowButton(CGuiPanel* panel, const wChar* prototype, int32_t r, float x, float y)
{
    const int32_t proto = panel->GetButtonId(prototype);
    const int32_t index = r == 0 ? proto : panel->CloneButtonByIndex(proto);
    ButtonAt(panel, index)->SetPosition(qeFloat2(x, y));
    return index;
}

// Clones by key instead of by index, unlike the other row helpers, but returns an index just the
// same.
int32_t RowBox(CGuiPanel* panel, const wChar* prototype, int32_t r, float x, float y)
{
    const int32_t index = r == 0 ? panel->GetEditBoxId(prototype) : panel->CloneEditBox(prototype);
    TradeBoxAt(panel, index)->SetPosition(qeFloat2(x, y));
    return index;
}

// Makes both tabs' rows at the same positions; ShowTradeTab keeps one set hidden. It must run just
// once per loaded panel, since each run adds eleven more clones of every control. Only indices are
// stored, and the access helpers check them on use.
void BuildRows(CGuiPanel* panel)
{
    for (int32_t r = 0; r < TRADE_SCREEN_ROWS; r++) {
        const float y = (float)(TRADE_ROW_PITCH * r);
        wChar item[32];
        FormatString(item, 32, L"Item %d", r + 1);
        TradeRowControls& s = TradePanel.SellRows[r];
        s.Icon = RowHolder(panel, L"SPR_ITEM_ICON_0", r, 34.0f, y + 139.0f);
        const float cellLeft = (float)((r % 8) * 32), cellTop = (float)((r / 8) * 32);
        TradeHolderAt(panel, s.Icon)->SetSourceRect(qeFloat4(cellLeft, cellLeft + 24.0f, cellTop, cellTop + 24.0f));
        s.Ban = RowHolder(panel, L"SPR_BAN_ICON_0", r, 220.0f, y + 139.0f);
        s.Name = RowLabel(panel, L"LAB_ITEM_NAME_0", L"LAB_ITEM_NAME_%d", r, item, 64.0f, y + 137.0f);
        s.Quantity = RowLabel(panel, L"LAB_ITEM_QUANTITY_0", L"LAB_ITEM_QUANTITY_%d", r, L"100", 248.0f, y + 137.0f);
        s.Price = RowLabel(panel, L"LAB_ITEM_PRICE_0", L"LAB_ITEM_PRICE_%d", r, L"100", 378.0f, y + 137.0f);
        s.Fee = RowLabel(panel, L"LAB_ITEM_FEE_0", L"LAB_ITEM_FEE_%d", r, L"100", 476.0f, y + 137.0f);
        s.Box = RowBox(panel, L"EDB_QUANTITY_0", r, 582.0f, y + 136.0f);
        s.Plus = RowButton(panel, L"BTN_LIMIT_PLUS_0", r, 556.0f, y + 136.0f);
        s.Minus = RowButton(panel, L"BTN_LIMIT_MINUS_0", r, 667.0f, y + 136.0f);
        TradeRowControls& d = TradePanel.DealRows[r];
        d.Icon = RowHolder(panel, L"SPR_AUTOTRADE_ITEM_ICON_0", r, 34.0f, y + 139.0f);
        TradeHolderAt(panel, d.Icon)->SetSourceRect(qeFloat4(cellLeft, cellLeft + 24.0f, cellTop, cellTop + 24.0f));
        d.Ban = RowHolder(panel, L"SPR_AUTOTRADE_BAN_ICON_0", r, 220.0f, y + 139.0f);
        d.Name = RowLabel(panel, L"LAB_AUTOTRADE_ITEM_NAME_0", L"LAB_AUTOTRADE_ITEM_NAME_%d", r, item, 64.0f, y + 137.0f);
        d.Quantity = RowLabel(panel, L"LAB_AUTOTRADE_ITEM_QUANTITY_0", L"LAB_AUTOTRADE_ITEM_QUANTITY_%d", r, L"100", 248.0f,
                              y + 137.0f);
        d.Price = RowLabel(panel, L"LAB_AUTOTRADE_ITEM_PRICE_0", L"LAB_AUTOTRADE_ITEM_PRICE_%d", r, L"100", 378.0f, y + 137.0f);
        d.Fee = RowLabel(panel, L"LAB_AUTOTRADE_ITEM_FEE_0", L"LAB_AUTOTRADE_ITEM_FEE_%d", r, L"100", 476.0f, y + 137.0f);
        d.Box = RowBox(panel, L"EDB_AUTOTRADE_QUANTITY_0", r, 582.0f, y + 136.0f);
        d.Plus = RowButton(panel, L"BTN_AUTOTRADE_LIMIT_PLUS_0", r, 556.0f, y + 136.0f);
        d.Minus = RowButton(panel, L"BTN_AUTOTRADE_LIMIT_MINUS_0", r, 667.0f, y + 136.0f);
        // Mode and List exist only for the deals tab; the sell rows leave both unset, so they must
        // not be read there.
        d.Mode = RowButton(panel, L"BTN_AUTOTRADE_SORT_0", r, 694.0f, y + 136.0f);
        d.List = RowButton(panel, L"BTN_AUTOTRADE_DROPDOWN_0", r, 64.0f, y + 142.0f);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------
// The rules.

float TradeFeeRate(float fee, float bonus)
{
    const float rate = fee + bonus;
    return rate > 0.0f ? rate : 0.0f;
}

// Limits sales only: purchases and 0 pass unchanged. With a stock of 30, -50 becomes -30 and -20
// stays; with no stock every sale becomes 0.
int32_t ClampTradeSale(int32_t quantity, int32_t stock)
{
    if (quantity >= 0) {
        return quantity;
    }
    if (stock <= 0) {
        return 0;
    }
    return -quantity > stock ? -stock : quantity;
}

// The result is inverted from what one may expect: true means there is no number yet, and false
// means value was read. Digits are taken up to the first other character, so "12x" gives 12 and
// "x" gives 0 with false.
bool ParseTradeNumber(const wChar* text, int32_t* value)
{
    *value = 0;
    if (!text) {
        return true;
    }
    if (text[0] == 0 || CompareWchar(text, L"-") || CompareWchar(text, L"-0")) {
        // These are stages of typing a negative number. They must match exactly; a longer text
        // such as "-05" is read as a number, here -5.
        return true;
    }
    const wChar* c = text;
    while (*c == L' ' || *c == L'\t') {
        c++;
    }
    bool negative = false;
    if (*c == L'-' || *c == L'+') {
        negative = *c == L'-';
        c++;
    }
    int64_t n = 0;
    for (; *c >= L'0' && *c <= L'9'; c++) {
        n = n * 10 + (*c - L'0');
        if (n > TRADE_QUANTITY_LIMIT) {
            n = TRADE_QUANTITY_LIMIT;          // saturated: a long row of digits cannot overflow
        }
    }
    *value = (int32_t)(negative ? -n : n);
    return false;
}

// Takes 64 bits so that callers can add without overflow and have the sum cut to the limit on
// either side.
int32_t HoldTradeQuantity(int64_t quantity)
{
    if (quantity > TRADE_QUANTITY_LIMIT) {
        return TRADE_QUANTITY_LIMIT;
    }
    return quantity < -TRADE_QUANTITY_LIMIT ? -TRADE_QUANTITY_LIMIT : (int32_t)quantity;
}

// With shift the row takes all free cargo space. Its own share is part of the total, so it is
// given back first: quantity 30, total 50 and capacity 100 give 30 + 100 - 50 = 80, which with the
// other rows' 20 fills the ship.
int32_t TradePlusClick(int32_t quantity, bool shift, bool ctrl, int32_t capacity, int32_t total)
{
    if (shift) {
        return HoldTradeQuantity(std::llabs((int64_t)quantity) + capacity - total);
    }
    return HoldTradeQuantity((int64_t)quantity + (ctrl ? 20 : 1));
}

// Mirror of TradePlusClick: quantity 30, total 50 and capacity 100 give 50 - 100 - 30 = -80 with
// shift. The stock is unknown here, so the caller passes the result through ClampTradeSale.
int32_t TradeMinusClick(int32_t quantity, bool shift, bool ctrl, int32_t capacity, int32_t total)
{
    if (shift) {
        return HoldTradeQuantity((int64_t)total - capacity - std::llabs((int64_t)quantity));
    }
    return HoldTradeQuantity((int64_t)quantity - (ctrl ? 20 : 1));
}

// Minus needs something to sell or a purchase to reduce: stock 0 with quantity 3 is active, stock
// 0 with quantity 0 is not. Once the whole stock is on sale, as with stock 5 and quantity -5, it
// goes inactive.
bool TradeMinusActive(bool banned, int32_t stock, int32_t quantity)
{
    if (banned || !(stock >= 1 || quantity > 0)) {
        return false;
    }
    return !(quantity < 0 && -quantity >= stock);
}

// Returns the hint key of the first failed check, or null if the trade may go ahead. An empty
// trade is no refusal; UpdateAcceptButton disables the button for that case.
const wChar* TradeRefusal(int32_t capacity, int32_t totalQuantity, int32_t coins, int32_t netTotal, int32_t shipState)
{
    if (capacity < totalQuantity) {
        return L"HINT_TooMuchResources";
    }
    // Added in 64 bits, because coins and net total may each be near the 32-bit limit.
    if ((int64_t)coins + netTotal < 0) {
        return L"HINT_NoMoney";
    }
    if (shipState == 1) {
        return L"HINT_TRADE_WAITSHIP";
    }
    return nullptr;
}

// Returns 1 for a short click, 2 for each repeat of a held button and 0 otherwise. The 0.3 limit
// separates the two, so releasing a long hold does not count as a click as well.
int32_t TradeButtonStep(CButton* button)
{
    if (!button || button->Disabled) {
        return 0;
    }
    if (button->Clicked && button->HoldTime < 0.3f) {
        return 1;
    }
    if (button->Armed && button->HoldTime >= 0.3f && button->RepeatTime >= ButtonRepeatInterval(button->HoldTime)) {
        // Restarting the timer spaces the repeats; without it a held button would step in every
        // update once the first interval had passed.
        button->RepeatTime = 0.0f;
        return 2;
    }
    return 0;
}

// A sum of the window held within 32 bits: many full rows, or a full row of a dear good,
// give the largest figure rather than a wrapped (negative) one.
static int32_t HeldTotal(double value)
{
    if (value >= 2147483647.0) {
        return INT32_MAX;
    }
    // The lower bound is -INT32_MAX and not the smallest int, so a total can be negated without
    // overflow, as ExecuteTrade does with NetTotal.
    return value <= -2147483647.0 ? -INT32_MAX : (int32_t)value;
}

// Works only from its arguments and changes no state. The quantity total counts sales and
// purchases alike, so selling 10 and buying 4 takes 14 of the capacity. Only sales pay a fee.
TradeTotals ComputeTradeTotals(const CContainer<TradeRow>& rows, const std::function<float(int32_t)>& feeRate)
{
    int64_t T = 0;
    float B = 0.0f, S = 0.0f, F = 0.0f;
    for (uint32_t i = 0; i < rows.ElementNum(); i++) {
        const TradeRow* row = rows[i];
        T += std::llabs((int64_t)row->Quantity);
        if (row->Quantity > 0) {
            B += (float)row->Quantity * row->Price;
        } else if (row->Quantity < 0) {
            const float units = (float)std::llabs((int64_t)row->Quantity);
            S += units * row->Price;
            // Example: 10 units sold at 5.0 with a rate of 0.25 add 50 to the sales and 12.5 to
            // the fee.
            F += feeRate(row->Resource) * units * row->Price;
        }
    }
    TradeTotals t;
    t.TotalQuantity = HeldTotal((double)T);
    t.Sales = HeldTotal(S);
    t.Purchases = HeldTotal(B);
    // The fee is rounded up once on the sum, not per row, so 12.5 becomes 13. Sales and purchases
    // are cut down.
    t.Fee = HeldTotal(ceil((double)F));
    // Built from the rounded figures, so the numbers on screen add up: sales 50, purchases 24 and
    // fee 13 give a net of 13, and the sale proceeds are 37.
    t.NetTotal = HeldTotal((double)t.Sales - t.Purchases - t.Fee);
    t.SaleProceeds = HeldTotal(fabs((double)t.Sales - t.Fee));
    t.BuyCost = t.Purchases;
    return t;
}

// ---------------------------------------------------------------------------------------
// Shared by both tabs.

CGuiPanel* TradeWindow()
{
    // Null until the panel table reaches this panel's index; the size is tested before the
    // look-up. Callers check the result before using any control.
    return PanelTable.ElementNum() > (uint32_t)TRADE_PANEL ? FindPanelById(TRADE_PANEL) : nullptr;
}

void TradeKeyText(const wChar* key, wChar* text, int size) { GetTextFromTextListByKeyName(text, size, key); }

// Row controls by their index; a stale index (a panel loaded again without its set-up)
// gives the look-up's stand-by control.
CLabel* TradeLabelAt(CGuiPanel* panel, int32_t i)
{
    if (i < 0 || (uint32_t)i >= panel->Label.ElementNum()) {
        LogMessage(L"Error!!! GetLabel D <%d> in panel <%s>", i, panel->KeyName);
        return panel->GetLabel(L"");
    }
    return panel->GetLabelByIndex(i);
}
CSpriteHolder* TradeHolderAt(CGuiPanel* panel, int32_t i)
{
    if (i < 0 || (uint32_t)i >= panel->SpriteHolder.ElementNum()) {
        LogMessage(L"Error!!! GetSpriteHolder D <%d> in panel <%s>", i, panel->KeyName);
        return panel->GetSpriteHolder(L"");
    }
    return panel->GetSpriteHolderByIndex(i);
}
CEditBox* TradeBoxAt(CGuiPanel* panel, int32_t i)
{
    if (i < 0 || (uint32_t)i >= panel->EditBox.ElementNum()) {
        LogMessage(L"Error!!! GetEditBox D <%d> in panel <%s>", i, panel->KeyName);
        return panel->GetEditBox(L"");
    }
    return panel->GetEditBoxByIndex(i);
}

// The label's scroll layout is reset at each switch, so no earlier text position carries over when
// it shows again.
void TradeShowLabel(CLabel* label, bool show)
{
    label->Show(show);
    ResetTextLayout(&label->TextScroll);
}

void TradeSetHint(CGuiBaseObject* control, int32_t kind, const wChar* key)
{
    control->HintSort = kind;
    FormatString(control->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", key);
}

/*
================
ShowTradeTab

The tabs mirror each other: the totals, the slider and the accept and cancel buttons are
the sell/buy tab's, the deal headings the deals tab's, and each tab's rows show while the
other's hide. A deal row's list button stays hidden here: the deal rows' refresh shows it
on an empty slot.
================
*/
void ShowTradeTab(CGuiPanel* panel, int32_t tab)
{
    // Each control group is shown or hidden by this one flag, so calling it again for the same tab
    // is harmless. Deal rows are shown without regard to the slots, so RefreshTradeDealRows has to
    // follow on the deals tab.
    const bool sellBuy = tab == TRADE_TAB_SELL_BUY;
    for (const wChar* key : { L"LAB_TRADE_QUANTITY_TOTAL", L"LAB_TRADE_BUY", L"LAB_TRADE_BUY_VAL", L"LAB_TRADE_SELL",
                              L"LAB_TRADE_SELL_VAL", L"LAB_TRADE_TOTAL", L"LAB_TRADE_TOTAL_VAL", L"LAB_TRADE_FEE",
                              L"LAB_TRADE_FEE_VAL" }) {
        TradeShowLabel(panel->GetLabel(key), sellBuy);
    }
    panel->GetSpriteHolder(L"SPR_TRADE_TOTAL_BCKG")->SetVisible(sellBuy);
    panel->GetSlider(L"SLD_ITEM_BAR")->SetVisible(sellBuy);
    panel->GetButton(L"BTN_ACCEPT")->ShowButton(sellBuy);
    panel->GetButton(L"BTN_CANCEL")->ShowButton(sellBuy);
    for (const wChar* key : { L"LAB_TRADE_DEAL_NO", L"LAB_TRADE_DEAL_CAP", L"LAB_TRADE_DEAL_PERIOD" }) {
        TradeShowLabel(panel->GetLabel(key), !sellBuy);
    }
    wChar text[64];
    TradeKeyText(sellBuy ? L"buySell" : L"CAP_Target", text, 64);
    // Both tabs share this column heading, so its text changes instead of its visibility.
    panel->GetLabel(L"LAB_ITEM_BUY_SELL")->SetText(text);
    for (int32_t r = 0; r < TRADE_SCREEN_ROWS; r++) {
        ShowSellRow(panel, r, sellBuy);
        ShowTradeDealRow(panel, r, !sellBuy);
        const TradeRowControls& d = TradePanel.DealRows[r];
        ButtonAt(panel, d.List)->ShowButton(false);
        // A target's hints do not depend on its value and are set once per switch. The sell and
        // buy hints follow the quantity's sign and are renewed by UpdateRowButtons.
        if (!sellBuy) {
            TradeSetHint(ButtonAt(panel, d.Plus), HINT_LONG_TEXT, L"HINT_TARGET_INC");
            TradeSetHint(ButtonAt(panel, d.Minus), HINT_LONG_TEXT, L"HINT_TARGET_DEC");
        }
    }
}

void TradeResourceIcon(CSpriteHolder* holder, int32_t resource)
{
    // The table's position is scaled by a quarter, so a column value of 128 gives a left edge of
    // 32, and the icon is 24 units wide and high.
    const float left = QueryFieldFloat(RESOURCE_TABLE, resource, COLUMN_ICON_X) * 0.25f;
    const float top = QueryFieldFloat(RESOURCE_TABLE, resource, COLUMN_ICON_Y) * 0.25f;
    holder->SetSourceRect(qeFloat4(left, left + 24.0f, top, top + 24.0f));
}

void TradeResourceName(int32_t resource, wChar* text, int size)
{
    // Starts from an empty text, so the buffer is terminated even if the look-up should write
    // nothing. The buffer must hold at least one character.
    text[0] = 0;
    TradeKeyText(QueryFieldString(RESOURCE_TABLE, resource, COLUMN_NAME_KEY), text, size);
}

float TradeResourceFeeRate(int32_t resource)
{
    const int32_t bonus = TradeTaxBonus();
    // If the bonus is not found, the tax counts as 0 and only the resource's own fee applies.
    const float tax = bonus >= 0 ? GetGlobalBonusValue(&GameGlobal.Player.GlobalBonuses, bonus) : 0.0f;
    return TradeFeeRate(Stock().GetResourceTradeFee(resource), tax);
}

void TradeFeeText(int32_t resource, wChar* text, int size)
{
    // Rounds up to a whole percent: a rate of 0.125 shows as 13. The sign comes from a token that
    // InitTradePanel sets, so that must have run first.
    FormatString(text, size, L"%d[PERCENT]", (int32_t)ceilf(TradeResourceFeeRate(resource) * 100.0f));
    ExpandTextTokens(text, size);
}

// Only the left shift and left ctrl keys are asked; the right ones do not change a step.
bool TradeShiftHeld() { return Input.keyStates[SCAN_LSHIFT].down != 0; }
bool TradeCtrlHeld() { return Input.keyStates[SCAN_LCONTROL].down != 0; }

// ---------------------------------------------------------------------------------------
// The window.

void InitTradePanel()
{
    CGuiPanel* panel = TradeWindow();
    if (!panel) {
        return;
    }
    SetTextToken(&GameGlobal.TextTokens, L"[PERCENT]", L"%");
    SelectSellBuyRadio(panel);
    const struct { const wChar* Key; float X, Y; } places[] = {
        { L"RBT_SELL_BUY", 23, 43 },       { L"RBT_TRADE_DEALS", 243, 43 },     { L"SPR_HEADER_BACK", 23, 102 },
        { L"LAB_ITEM_NAME", 32, 105 },     { L"LAB_ITEM_QUANTITY", 247, 105 },  { L"LAB_ITEM_PRICE", 377, 105 },
        { L"LAB_ITEM_FEE", 476, 105 },     { L"LAB_ITEM_BUY_SELL", 581, 105 },  { L"SLD_ITEM_BAR", 703, 137 },
    };
    for (const auto& p : places) {
        PlaceByKey(panel, p.Key, p.X, p.Y);
    }
    // Six background strips, 56 units apart from 165 down to 445.
    for (int32_t k = 0; k < 6; k++) {
        wChar key[GUI_KEYNAME_CAPACITY];
        FormatString(key, GUI_KEYNAME_CAPACITY, L"SPR_LIST_BACK_%d", k);
        PlaceByKey(panel, key, 23.0f, 165.0f + 56.0f * (float)k);
    }
    // The rows are made once per loaded panel: a set-up run again over the same panel finds
    // its clones (and their indices) in place; a panel loaded anew gets its own.
    if (!HasLabel(panel, L"LAB_ITEM_NAME_1")) {
        BuildRows(panel);
    }
    wChar caption[64];
    wChar text[128];
    TradeKeyText(L"quantity", caption, 64);
    FormatString(text, 128, L"%s %d", caption, 100);
    panel->GetLabel(L"LAB_TRADE_QUANTITY_TOTAL")->SetText(text);
    TradeKeyText(L"fee", caption, 64);
    FormatString(text, 128, L"%s:", caption);
    panel->GetLabel(L"LAB_TRADE_FEE")->SetText(text);
    const struct { const wChar* Key; float X, Y; } totals[] = {
        { L"LAB_TRADE_QUANTITY_TOTAL", 34, 481 }, { L"LAB_TRADE_DEAL_NO", 34, 481 },   { L"LAB_TRADE_DEAL_CAP", 34, 509 },
        { L"LAB_TRADE_DEAL_PERIOD", 34, 537 },    { L"LAB_TRADE_BUY", 525, 481 },      { L"LAB_TRADE_BUY_VAL", 694, 481 },
        { L"LAB_TRADE_SELL", 525, 509 },          { L"LAB_TRADE_SELL_VAL", 694, 509 }, { L"LAB_TRADE_FEE", 525, 537 },
        { L"LAB_TRADE_FEE_VAL", 694, 537 },       { L"SPR_TRADE_TOTAL_BCKG", 521, 564 }, { L"LAB_TRADE_TOTAL", 525, 565 },
        { L"LAB_TRADE_TOTAL_VAL", 694, 565 },     { L"BTN_ACCEPT", 119, 603 },         { L"BTN_CANCEL", 415, 603 },
    };
    for (const auto& p : totals) {
        PlaceByKey(panel, p.Key, p.X, p.Y);
    }
    PlacePanelInsideScreen(panel, qeFloat2(746.0f, 687.0f));
    panel->UpdateAlignment();
    panel->GetRadioButton(L"RBT_SELL_BUY")->SetVisible(true);
    panel->GetRadioButton(L"RBT_TRADE_DEALS")->SetVisible(true);
    PlaceByKey(panel, L"LAB_COIN_NO", 32.0f, 74.0f);
    // The resource list over its background and frame, above the rows cloned before: the
    // frame raised last lay over the list and took its presses.
    panel->BringToFrontSpriteHolder(L"SPR_DROPDOWN_BACKGROUND");
    panel->BringToFrontSprite3x3Holder(L"SP3_DROPDOWN_FRAME");
    panel->BringToFrontListBox(L"LSB_DROPDOWN_LIST");
    panel->RebuildDrawList();
}

// The building is stored first, because the capacity in the totals and the deals tab are read from
// it. The panel must be visible before UpdateTradePanel, which otherwise returns at once.
void ShowTradePanel(CMVOrvaneProductionBuilding* building)
{
    TradePanel.Building = building;
    CloseTradeResourceList();
    ShowPanel(TRADE_PANEL);
    BringPanelToFront(TRADE_PANEL);
    CGuiPanel* panel = TradeWindow();
    if (!panel) {
        return;
    }
    SelectSellBuyRadio(panel);
    CSlider* slider = panel->GetSlider(L"SLD_ITEM_BAR");
    // Slider and FirstRow must always agree, or the slider would stand at a different place than
    // the rows shown.
    slider->SliderPosition = 0;
    TradePanel.FirstRow = slider->SliderPosition;
    ShowTradeTab(panel, TRADE_TAB_SELL_BUY);
    BuildTradeList();
    UpdateTradePanel();
    GuiMouseFree = false;
    for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
        panel->Button[i]->ClearStateFlags();   // no click left over from an earlier opening fires
    }
    MarkSortHeader(panel, TradeListSort);
}

void HideTradePanel()
{
    if (TradeWindow() && IsPanelVisible(TRADE_PANEL)) {
        HidePanel(TRADE_PANEL);
    }
}

// To be called while the pointer is still known, when a building goes away. Null and any building
// other than the open one are ignored, so the window stays open for its own post.
void ForgetTradeBuilding(CMVOrvaneProductionBuilding* building)
{
    if (!building || building != TradePanel.Building) {
        return;
    }
    HideTradePanel();
    TradePanel.Building = nullptr;
}

void UpdateTradePanel()
{
    CGuiPanel* panel = TradeWindow();
    if (!panel || !IsPanelVisible(TRADE_PANEL)) {
        return;
    }
    UpdatePass(panel, true);
}

// Starts the list over from the trading list: old rows are deleted, all quantities become 0 and
// the view returns to the top. Pointers to earlier rows are invalid after this call.
void BuildTradeList()
{
    CGuiPanel* panel = TradeWindow();
    if (!panel) {
        return;
    }
    TradePanel.Rows.DeleteAllPointers();
    for (uint32_t i = 0; i < TradingList.Entries.ElementNum(); i++) {
        TradeRow* row = TradePanel.Rows.AddNew();
        *row = TradeRow();
        row->Resource = TradingList.Entries[i]->Sort;
        row->Price = TradingList.Entries[i]->Value;
    }
    const int32_t count = (int32_t)TradePanel.Rows.ElementNum();
    if (TradeListSort.SortOn && count > 0) {
        // Keys are worked out once per row up front and belong to this block; they are freed right
        // after the sort.
        ResourceSortKey* keys = new ResourceSortKey[(size_t)count];
        for (int32_t i = 0; i < count; i++) {
            keys[i] = RowKey(*TradePanel.Rows[(uint32_t)i]);
        }
        SortResourceRows(TradeListSort, keys, count, SwapRows, &TradePanel.Rows);
        delete[] keys;
    }
    // All rows are hidden first, so a shorter list leaves no rows of the previous one on screen.
    for (int32_t r = 0; r < TRADE_SCREEN_ROWS; r++) {
        ShowSellRow(panel, r, false);
    }
    TradePanel.FirstRow = 0;
    CSlider* slider = panel->GetSlider(L"SLD_ITEM_BAR");
    slider->SliderPosition = 0;
    for (int32_t r = 0; r < count && r < TRADE_SCREEN_ROWS; r++) {
        ShowSellRow(panel, r, true);
        FillSellRow(panel, r, *TradePanel.Rows[(uint32_t)r]);
        TradeBoxAt(panel, TradePanel.SellRows[r].Box)->SetText(L"0", true);
    }
    // The highest first row: 20 resources on 12 screen rows give 8, and a list that fits gives 0.
    slider->SliderPositionMax = count - TRADE_SCREEN_ROWS > 0 ? count - TRADE_SCREEN_ROWS : 0;
    UpdateTradeTotals();
}

// Brings the visible rows up to date after scrolling or a stock change and keeps the quantities.
// It does not renew the totals; a caller that may have changed quantities does so itself.
void RefreshTradeRows()
{
    CGuiPanel* panel = TradeWindow();
    if (!panel) {
        return;
    }
    const int32_t count = (int32_t)TradePanel.Rows.ElementNum();
    for (int32_t d = 0; d < TRADE_SCREEN_ROWS; d++) {
        if (TradePanel.FirstRow + d >= count) {
            ShowSellRow(panel, d, false);
            continue;
        }
        TradeRow* row = TradePanel.Rows[(uint32_t)(TradePanel.FirstRow + d)];
        ShowSellRow(panel, d, true);
        FillSellRow(panel, d, *row);
        CEditBox* box = TradeBoxAt(panel, TradePanel.SellRows[d].Box);
        // The player is typing here, so the text decides the quantity and is not overwritten by
        // the stored one.
        if (box->HasFocus) {
            TakeTypedQuantity(box, row);
            continue;
        }
        // Stock may have shrunk since the sale was entered: with -50 planned and 30 left, the row
        // goes to -30 and its box follows.
        row->Quantity = ClampTradeSale(row->Quantity, StockOf(row->Resource));
        wChar text[32];
        FormatString(text, 32, L"%d", row->Quantity);
        // An unchanged text is not set again.
        if (!CompareWchar(box->EditText, text)) {
            box->SetText(text, true);
        }
    }
}

void UpdateTradeTotals()
{
    CGuiPanel* panel = TradeWindow();
    const TradeTotals t = ComputeTradeTotals(TradePanel.Rows, TradeResourceFeeRate);
    // The figures are stored before the window is checked, so the trade checks stay current even
    // without a panel.
    TradePanel.TotalQuantity = t.TotalQuantity;
    TradePanel.NetTotal = t.NetTotal;
    TradePanel.SaleProceeds = t.SaleProceeds;
    TradePanel.BuyCost = t.BuyCost;
    if (!panel) {
        return;
    }
    wChar caption[64];
    wChar text[128];
    TradeKeyText(L"quantity", caption, 64);
    FormatString(text, 128, L"%s %d / %d", caption, t.TotalQuantity, Capacity());
    panel->GetLabel(L"LAB_TRADE_QUANTITY_TOTAL")->SetText(text);
    SetNumber(panel->GetLabel(L"LAB_TRADE_SELL_VAL"), L"%d", t.Sales);
    // Costs are shown with a minus sign in front; zero has its own format so that it does not read
    // "-0".
    SetNumber(panel->GetLabel(L"LAB_TRADE_BUY_VAL"), t.Purchases == 0 ? L"0" : L"-%d", t.Purchases);
    SetNumber(panel->GetLabel(L"LAB_TRADE_FEE_VAL"), t.Fee == 0 ? L"0" : L"-%d", t.Fee);
    SetNumber(panel->GetLabel(L"LAB_TRADE_TOTAL_VAL"), L"%d", t.NetTotal);
}

const wChar* TradeRefusalNow()
{
    const CMVOrvaneProductionBuilding* post = TradePanel.Building;
    // Null can also mean that no building is set, so a caller must not take it as permission;
    // ExecuteTrade tests the building on its own.
    return post ? TradeRefusal(post->TradeCargo, TradePanel.TotalQuantity, GetCoinNo(&GameGlobal.Player), TradePanel.NetTotal,
                               post->ShipUnderway)
                : nullptr;
}

// Returns true only when the trade was booked. All checks come before the first change, so a
// refused trade leaves coins, stock, statistics and cargo as they were.
bool ExecuteTrade()
{
    const int32_t coin = CoinRow();
    CMVOrvaneProductionBuilding* post = TradePanel.Building;
    if (!post) {
        return false;
    }
    // The accept button's look is the last update's; the trade is checked again here, so
    // that a click in the frame in which a check starts to fail neither loses the cargo
    // already paid nor leaves the coins below 0.
    const wChar* refusal = TradeRefusalNow();
    if (refusal) {
        LogMessage(L"Error! ExecuteTrade refused (%s): nothing traded", refusal);
        return false;
    }
    // The previous cargo is dropped only now; a ship underway has already led to a refusal above.
    post->ShipCargo.DeleteAllPointers();
    if (TradePanel.SaleProceeds > 0) {
        if (ResourceMonthStats* month = coin >= 0 ? Stock().CurrentMonth(coin) : nullptr) {
            // For the coin's own monthly figures, earnings count as Bought and spending as Sold.
            // Without a coin row this entry is skipped, but the trade goes on.
            month->Bought += (float)TradePanel.SaleProceeds;
        }
        AddToStat(GetGameStats(), TRADE_STAT_SALES, TradePanel.SaleProceeds);
    }
    if (TradePanel.BuyCost > 0) {
        if (ResourceMonthStats* month = coin >= 0 ? Stock().CurrentMonth(coin) : nullptr) {
            month->Sold += (float)TradePanel.BuyCost;
        }
    }
    // Only the net is moved, with the fee already taken off. With proceeds of 37 and purchases of
    // 24 the player gains 13 in one step, and a net of 0 moves nothing.
    if (TradePanel.NetTotal > 0) {
        IncCoinNo(&GameGlobal.Player, TradePanel.NetTotal);
    } else if (TradePanel.NetTotal < 0) {
        DecCoinNo(&GameGlobal.Player, -TradePanel.NetTotal);
    }
    for (uint32_t i = 0; i < TradePanel.Rows.ElementNum(); i++) {
        const TradeRow* row = TradePanel.Rows[i];
        // Sales leave the stock at once. Purchases are only loaded as cargo and do not reach the
        // stock here; rows with quantity 0 are passed over.
        if (row->Quantity < 0) {
            const int32_t units = -row->Quantity;
            Stock().DecResource(row->Resource, (float)units);
            if (ResourceMonthStats* month = Stock().CurrentMonth(row->Resource)) {
                month->Sold += (float)units;
            }
            if (ResourceStockEntry* entry = Stock().GetStock(row->Resource)) {
                entry->SoldTotal += units;
            }
        } else if (row->Quantity > 0) {
            ShipCargoEntry* cargo = post->ShipCargo.AddNew();
            cargo->Resource = row->Resource;
            cargo->Amount = row->Quantity;
        }
    }
    post->ShipDaysElapsed = 0.0f;
    // From here on TradeRefusal refuses further trades with this post until the state is no longer
    // 1.
    post->ShipUnderway = 1;
    LogMessage(L"Trade: sold %d coins, bought %d coins, net %d", TradePanel.SaleProceeds, TradePanel.BuyCost,
               TradePanel.NetTotal);
    return true;
}
