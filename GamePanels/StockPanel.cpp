/*
 * Runs the city stock window: a sortable resource list, a detail view with a twelve-month graph, a
 * cap and a lock for the selected resource, and summary lines for coins, capacity and food.
 * InitStockGraphBars prepares a loaded panel by cloning the graph's controls; ShowStockPanel then
 * resets the view and UpdateStockPanel does the work of each frame. FillStockList rebuilds
 * RowResources, the map from list row to resource number, and ShowStockDetail reads that map, so
 * the list has to be filled first. StockPanel.DetailSubject holds the coin or food subject, or
 * zero when the detail follows the selected row. Caps and locks are written straight into the
 * stock entries.
 */
#include "StockPanel.h"
#include "Morvane_CityStock.h"
#include "Morvane_TradingList.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cwchar>

StockPanelState  StockPanel;
// The sort choice outlives closing the window: ShowStockPanel marks the header from it but does
// not reset it.
ResourceListSort StockListSort(L"LAB_ITEM_LIST_NAME", L"LAB_ITEM_LIST_QUANTITY", L"LAB_ITEM_LIST_PRICE");

static const int32_t COLUMN_NAME_KEY = 2;      // columns of the resources table the window reads
static const int32_t COLUMN_ICON_X = 10;
static const int32_t COLUMN_ICON_Y = 11;
static const int32_t COLUMN_HINT = 12;
static const int32_t HINT_KIND_TEXT = 28;      // the hint text shown as it stands
static const int32_t HINT_KIND_LONG_TEXT = 32; // a text key shown as a wrapped long text
static const int32_t HINT_KIND_STOCK_CAPACITY = 50;
static const int     KEY_PAGE_UP = 0xC9, KEY_PAGE_DOWN = 0xD1, KEY_HOME = 0xC7, KEY_END = 0xCF;
static const int     KEY_MODE_RELEASED = 2;
// Source rectangles in the order left, right, top, bottom. A row without a lock still gets a
// marker cell, cut from the one-unit square below, so the cells of all rows line up with the same
// columns.
static const float   LOCK_MARKER[4] = { 385.0f, 408.0f, 384.0f, 410.0f };
static const float   NO_MARKER[4] = { 2.0f, 3.0f, 2.0f, 3.0f };
// The index of a key here is the graph mode its radio button selects, so the order must match the
// cases of YearSeries.
static const wChar* const GRAPH_RADIOS[4] = { L"RBT_GRAPH_SORT_A", L"RBT_GRAPH_SORT_B", L"RBT_GRAPH_SORT_C",
                                              L"RBT_GRAPH_SORT_D" };

static int32_t CoinRow = -2;                   // -2 until looked up

// ---------------------------------------------------------------------------------------
// Rules the window applies to what the player enters.

int32_t ParseStockCap(const wChar* text)
{
    // Reads a leading number and stops at the first character that is not a digit: "  12x" gives
    // 12, while null, an empty text or plain letters give 0. The result lies between 0 and
    // STOCK_CAP_MAX.
    if (!text) {
        return 0;
    }
    while (*text == L' ' || *text == L'\t') {
        text++;
    }
    bool negative = false;
    if (*text == L'-' || *text == L'+') {
        negative = *text == L'-';
        text++;
    }
    int64_t value = 0;
    for (; *text >= L'0' && *text <= L'9'; text++) {
        value = value * 10 + (*text - L'0');
        if (value > STOCK_CAP_MAX) {
            value = STOCK_CAP_MAX + 1;         // saturated: the digits that follow cannot overflow it
        }
    }
    // A cap below zero does not exist, so "-5" becomes 0 rather than 5.
    if (negative) {
        return 0;
    }
    return value > STOCK_CAP_MAX ? STOCK_CAP_MAX : (int32_t)value;
}

// Both the lock marker in the list and the lock box in the detail view ask this, which keeps the
// two in agreement. A category added here becomes lockable in both places.
bool IsLockableCategory(int32_t category)
{
    switch (category) {
    case 5: case 6: case 7: case 8: case 11: case 16: case 18: case 19: case 20: return true;
    default: return false;
    }
}

float ButtonRepeatInterval(float holdTime)
{
    if (holdTime < 1.0f) {
        return 0.3f;
    }
    if (holdTime < 1.8f) {
        return 0.1f;
    }
    return holdTime < 2.6f ? 0.05f : 0.02f;
}

// Says whether a cap button acts in this frame. It restarts the repeat timer when a held button
// steps, so ask once per button and frame; a second call could miss the step.
bool ButtonStepsThisFrame(CButton* button)
{
    if (!button || button->Disabled) {
        return false;
    }
    // A short click steps once. A click that ends a hold of 0.3 or longer adds nothing, because
    // the repeats below have already done the stepping.
    if (button->Clicked && button->HoldTime < 0.3f) {
        return true;
    }
    if (button->Armed && button->HoldTime >= 0.3f && button->RepeatTime >= ButtonRepeatInterval(button->HoldTime)) {
        button->RepeatTime = 0.0f;
        return true;
    }
    return false;
}

// Works out where the two bars of one month go. Months run from 0 to 11 and are 30 apart, so month
// 2 has its first bar at x 547 and its second at 560. Mode 0 shows one wide bar and gives the
// second no size.
void StockGraphBars(int32_t mode, int32_t month, float firstScaled, float secondScaled, StockBarPlace* first,
                    StockBarPlace* second)
{
    // Heights are cut to whole units. The same cut value sets both Y and Height, so the foot of
    // the bar stays exactly on STOCK_GRAPH_BOTTOM.
    const float h = (float)(int32_t)(firstScaled * STOCK_GRAPH_HEIGHT);
    const float h2 = (float)(int32_t)(secondScaled * STOCK_GRAPH_HEIGHT);
    first->X = 487.0f + 30.0f * (float)month;
    first->Y = STOCK_GRAPH_BOTTOM - h;
    first->Width = mode == 0 ? STOCK_BAR_WIDE : STOCK_BAR_NARROW;
    first->Height = h;
    second->X = 500.0f + 30.0f * (float)month;
    second->Y = STOCK_GRAPH_BOTTOM - (mode == 0 ? 0.0f : h2);
    second->Width = mode == 0 ? 0.0f : STOCK_BAR_NARROW;
    second->Height = mode == 0 ? 0.0f : h2;
}

// ---------------------------------------------------------------------------------------
// What the window reads of the stock.

const ResourceYearStats* StockYearRecord(const ResourceStockEntry* entry, int32_t year)
{
    // Covers a missing entry and a year outside the recorded history; the sign is tested before
    // the cast, since a negative year would turn into a huge unsigned index.
    if (!entry || year < 0 || (uint32_t)year >= entry->History.ElementNum()) {
        return nullptr;                        // a short history reads as a year of zeros
    }
    return entry->History[(uint32_t)year];
}

// Fills the raw monthly values and their scaled heights for one year record. Modes other than 1
// and 2 read as the stock total, which has one series; the second is zeroed so that callers can
// add or draw it without a special case.
static void YearSeries(const ResourceYearStats* year, int32_t mode, float first[12], float second[12],
                       float firstScaled[12], float secondScaled[12])
{
    switch (mode) {
    case 1: GetResourceGraphInOutSeries(year, first, second, firstScaled, secondScaled); break;
    case 2: GetResourceGraphTradeSeries(year, first, second, firstScaled, secondScaled); break;
    default:
        GetResourceGraphTotalSeries(year, first, firstScaled);
        for (int m = 0; m < 12; m++) {
            second[m] = secondScaled[m] = 0.0f;
        }
        break;
    }
}

// Gives the graph values of one resource, or of all food together when resource is
// STOCK_SUBJECT_FOOD.
void StockGraphSeries(CMVOrvaneResources* stock, int32_t resource, int32_t mode, int32_t year, float first[12],
                      float second[12], float firstScaled[12], float secondScaled[12])
{
    if (resource != STOCK_SUBJECT_FOOD) {
        YearSeries(StockYearRecord(stock->GetStock(resource), year), mode, first, second, firstScaled, secondScaled);
        return;
    }
    for (int m = 0; m < 12; m++) {
        first[m] = second[m] = 0.0f;
    }
    // Starts at 1, like the loop in FillStockList, so entry 0 counts neither as a row nor as food.
    for (int32_t r = 1; r < stock->KindCount; r++) {
        const ResourceStockEntry* entry = &stock->Stock[r];
        if (entry->Category != STOCK_FOOD_CATEGORY) {
            continue;
        }
        float a[12], b[12], as[12], bs[12];
        // The scaled values of a single kind go unused here: heights scaled kind by kind cannot be
        // added up, so the sums are scaled afresh below.
        YearSeries(StockYearRecord(entry, year), mode, a, b, as, bs);
        for (int m = 0; m < 12; m++) {
            first[m] += a[m];
            second[m] += b[m];
        }
    }
    // Both series share one maximum, which keeps their bars comparable: with peaks of 30 and 60,
    // the first reaches 0.5 and the second 1.0. A year without any food leaves the maximum at
    // zero, and the test below then avoids a division by zero.
    float largest = 0.0f;
    for (int m = 0; m < 12; m++) {
        largest = first[m] > largest ? first[m] : largest;
        largest = second[m] > largest ? second[m] : largest;
    }
    for (int m = 0; m < 12; m++) {
        firstScaled[m] = largest > 0.0f ? first[m] / largest : 0.0f;
        secondScaled[m] = largest > 0.0f ? second[m] / largest : 0.0f;
    }
}

// Looks the row up by name on the first call and keeps the answer, a miss included. Callers must
// test for a negative result before using it as a row.
int32_t StockCoinRow()
{
    if (CoinRow == -2) {
        CoinRow = GetFieldId(STOCK_RESOURCE_TABLE, L"Coin");   // a miss logs its own "Error!" line, once
    }
    return CoinRow;
}

// Makes the next StockCoinRow call search the table again, which is needed once the row numbers
// may have changed.
void ResetStockCoinRow() { CoinRow = -2; }

static CMVOrvaneResources& Stock() { return GameGlobal.Player.Resources; }
// In this game mode the window prints STOCK_CREATIVE_GLYPH in place of quantities and capacity.
static bool Creative() { return GameGlobal.NewGameMode == GAME_MODE_NO_STATISTICS; }
static CGuiPanel* Window() { return FindPanelById(STOCK_PANEL); }

// The display text of a key into a buffer; "ERROR" for a key without text, empty for an
// empty key, each with its error line.
static void KeyText(const wChar* key, wChar* text, int size)
{
    // Emptied first, so that the early return for a null or empty key leaves a valid string for
    // the caller to format.
    text[0] = 0;
    if (!key || !key[0]) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, key ? key : L"");
        return;
    }
    if (GetTextByKeyname(&MainTextList, text, size, key) != 0) {
        LogMessage(L"Error! GetTextFromTextListByKeyName GetTextByKeyname base:%d KN <%s>", 0, key);
    }
}

static void ResourceName(int32_t r, wChar* text, int size)
{
    KeyText(QueryFieldString(STOCK_RESOURCE_TABLE, r, COLUMN_NAME_KEY), text, size);
}

// Used for the price cell and for the price sort key, so the order always matches the values
// shown.
static float TradingPrice(int32_t r) { return GetTradingListValue(&TradingList, r); }

// ---------------------------------------------------------------------------------------
// The list.

static ListCell* NewCell(ListRow* row, const float rect[4])
{
    // A null rectangle gives a cell with an all-zero source, which TextCell uses because its cell
    // carries text and no picture.
    ListCell* cell = AddListCell(row);
    for (int i = 0; i < 4; i++) {
        cell->SourceRect[i] = rect ? rect[i] : 0.0f;
    }
    return cell;
}

static void TextCell(ListRow* row, const wChar* text)
{
    ListCell* cell = NewCell(row, nullptr);
    copywchar(text, LIST_CELL_TEXT_CAPACITY, cell->Text);
    cell->TextFlag = 0;
}

// Builds one row with its cells in column order: icon, lock marker, name, quantity, price. The
// resource number also goes into UserValue.
static ListRow* BuildStockRow(int32_t r)
{
    ResourceStockEntry* entry = Stock().GetStock(r);
    ListRow* row = NewListRow();
    row->UserValue = r;
    const float x = QueryFieldFloat(STOCK_RESOURCE_TABLE, r, COLUMN_ICON_X);
    const float y = QueryFieldFloat(STOCK_RESOURCE_TABLE, r, COLUMN_ICON_Y);
    // The small icon sits at a quarter of the big icon's coordinates and is 24 wide: a table x of
    // 256 gives 64 to 88 here, while ShowStockDetail uses 256 to 384 for the large picture.
    const float icon[4] = { x / 4.0f, x / 4.0f + 24.0f, y / 4.0f, y / 4.0f + 24.0f };
    NewCell(row, icon);
    // Usable at 0 means locked, but it counts only in a lockable category; elsewhere the row shows
    // no marker.
    const bool locked = entry && IsLockableCategory(entry->Category) && entry->Usable == 0;
    NewCell(row, locked ? LOCK_MARKER : NO_MARKER);
    wChar text[64];
    ResourceName(r, text, 32);
    TextCell(row, text);
    if (Creative()) {
        FormatString(text, 64, L"%c", STOCK_CREATIVE_GLYPH);
    } else {
        FormatString(text, 64, L"%d", (int32_t)Stock().GetResourceQuantity(r));
    }
    TextCell(row, text);
    const float price = TradingPrice(r);
    if (price > 0.0f) {
        FormatString(text, 64, L"%0.1f", (double)price);
    } else {
        FormatString(text, 64, L"??");
    }
    TextCell(row, text);
    return row;
}

// Callback for SortResourceRows, which is handed the keys and this function so that the resource
// numbers move along with their keys. It exchanges the numbers, not the pointers, so the
// container's slots keep their own storage.
static void SwapRowResources(int32_t a, int32_t b, void* context)
{
    CContainer<int32_t>* rows = (CContainer<int32_t>*)context;
    const int32_t held = *(*rows)[(uint32_t)a];
    *(*rows)[(uint32_t)a] = *(*rows)[(uint32_t)b];
    *(*rows)[(uint32_t)b] = held;
}

// Sets the one key member that fits the current sort column: Int for quantity, Float for price,
// and Text for names. Quantities are cut to whole numbers as in the list, so rows that show the
// same amount get equal keys.
static ResourceSortKey StockRowKey(int32_t r)
{
    ResourceSortKey key;
    switch (StockListSort.Column) {
    case SORT_COLUMN_QUANTITY: key.Int = (int32_t)Stock().GetResourceQuantity(r); break;
    case SORT_COLUMN_PRICE:    key.Float = TradingPrice(r); break;
    default:
        // Japanese names are ordered by a number from the table instead of by their text, so the
        // key is a Float in this one name case.
        if (QEngine->gameLanguage == SORT_LANGUAGE_JAPANESE) {
            key.Float = GetFieldFloat(STOCK_RESOURCE_TABLE, SORT_JAPANESE_COLUMN, r);
        } else {
            key.Text = ResourceNameForSort(GetFieldString(STOCK_RESOURCE_TABLE, COLUMN_NAME_KEY, r));
        }
        break;
    }
    return key;
}

// Rebuilds the list and RowResources together. Anything that changes the order, a quantity, a
// price or a lock has to call this before the rows show it.
void FillStockList()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    CListBox* list = panel->GetListBox(L"LSB_STOCK");
    // Selection and scroll are kept as positions, not as resources. After a new sort the same row
    // may hold another resource; FollowStockChange moves the selection when that matters.
    const int32_t selected = list->SelectedIndex;
    const int32_t scroll = list->ScrollBar.SliderPosition;
    list->Clear();
    StockPanel.RowResources.DeleteAllPointers();
    // Static, so the one array is shared by all calls and refilled each time; the function must
    // not be entered again while it runs.
    static ResourceSortKey keys[RESOURCE_KIND_COUNT];
    int32_t count = 0;
    for (int32_t r = 1; r < Stock().KindCount && count < RESOURCE_KIND_COUNT; r++) {
        *StockPanel.RowResources.AddNew() = r;
        // The number and its key are added in the same pass, so index i means the same resource in
        // both. The sort depends on that, and the bound on count keeps the writes inside the
        // array.
        keys[count++] = StockRowKey(r);
    }
    SortResourceRows(StockListSort, keys, count, SwapRowResources, &StockPanel.RowResources);
    for (uint32_t i = 0; i < StockPanel.RowResources.ElementNum(); i++) {
        list->AppendRow(BuildStockRow(*StockPanel.RowResources[i]));
    }
    list->SelectedIndex = selected;
    list->ScrollBar.SliderPosition = scroll;
    list->FirstVisibleRow = scroll;
}

// The resource of a list row; -1 for a row outside the list.
static int32_t RowResource(int32_t row)
{
    // The coin and food lines set the selection to -1, so this test is what turns "no row" into
    // "no resource" for the cap and lock controls.
    if (row < 0 || (uint32_t)row >= StockPanel.RowResources.ElementNum()) {
        return -1;
    }
    return *StockPanel.RowResources[(uint32_t)row];
}

// ---------------------------------------------------------------------------------------
// The summary lines.

void UpdateStockSummaryLines()
{
    // Writes the coin, capacity and food lines. It has to be called after each stock change,
    // because the labels keep their last text.
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    wChar caption[64];
    wChar line[64];
    const int32_t coin = StockCoinRow();
    // Without a coin row the label is left as it was; the other two lines are still written.
    if (coin >= 0) {
        KeyText(L"Coin", caption, 32);
        if (Creative()) {
            FormatString(line, 64, L"%s %c", caption, STOCK_CREATIVE_GLYPH);
        } else {
            FormatString(line, 64, L"%s %d", caption, (int32_t)Stock().GetResourceQuantity(coin));
        }
        panel->GetLabel(L"LAB_COIN_NAME")->SetText(line);
    }
    KeyText(L"CAP_StockCapacity", caption, 64);
    if (Creative()) {
        FormatString(line, 64, L"%s %c/%c", caption, STOCK_CREATIVE_GLYPH, STOCK_CREATIVE_GLYPH);
    } else {
        // StorageCapacity is a function pointer that may be unset; the line then shows a capacity
        // of 0.
        const float capacity = CityStockServicesTable.StorageCapacity ? CityStockServicesTable.StorageCapacity() : 0.0f;
        FormatString(line, 64, L"%s %d/%d", caption, (int32_t)Stock().StockTotal, (int32_t)capacity);
    }
    panel->GetLabel(L"LAB_CAPTION_CAPACITY")->SetText(line);
    KeyText(L"HINT_Food", caption, 64);
    if (Creative()) {
        FormatString(line, 32, L"%c %s %c", STOCK_FOOD_GLYPH, caption, STOCK_CREATIVE_GLYPH);
    } else {
        FormatString(line, 32, L"%c %s %d", STOCK_FOOD_GLYPH, caption,
                     (int32_t)Stock().SumResourceInList(STOCK_FOOD_CATEGORY));
    }
    panel->GetLabel(L"LAB_FOOD")->SetText(line);
}

// ---------------------------------------------------------------------------------------
// The detail view and its graph.

static void SetHolderRect(CSpriteHolder* holder, float left, float right, float top, float bottom)
{
    // Changes the picture shown by the holder and leaves its place and size alone. The order is
    // left, right, top, bottom, as in the list cells.
    if (CSprite* sprite = GetSprite(holder->MainSprite)) {
        sprite->SourceRect = qeFloat4(left, right, top, bottom);
    }
}

static void SetTextHint(CGuiBaseObject* control, int32_t kind, const wChar* text)
{
    control->HintSort = kind;
    FormatString(control->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", text);
}

static void ShowLabel(CLabel* label, bool show)
{
    label->Visible = show;
    ResetTextLayout(&label->TextScroll);
}

// A bar made by the set-up; null for an index the panel does not hold (a panel loaded
// again without its set-up).
static CSpriteHolder* BarAt(CGuiPanel* panel, int32_t id)
{
    return id >= 0 && (uint32_t)id < panel->SpriteHolder.ElementNum() ? panel->SpriteHolder[(uint32_t)id] : nullptr;
}

// Moves and sizes one bar, and puts the unscaled value into its hint, so hovering shows the real
// amount, cut to a whole number, while the height shows just the share.
static void PlaceBar(CGuiPanel* panel, int32_t id, const StockBarPlace& place, float raw)
{
    CSpriteHolder* bar = BarAt(panel, id);
    if (!bar) {
        return;
    }
    bar->SetSize(qeFloat2(place.Width, place.Height));
    bar->SetScale(qeFloat2(place.Width, place.Height));
    bar->SetPosition(qeFloat2(place.X, place.Y));
    wChar hint[32];
    FormatString(hint, 32, L"%d", (int32_t)raw);
    SetTextHint(bar, HINT_KIND_TEXT, hint);
}

// The bars of the twelve months; answers the year sums of both series.
static void DrawStockGraph(CGuiPanel* panel, const float first[12], const float second[12],
                           const float firstScaled[12], const float secondScaled[12], float* sumFirst, float* sumSecond)
{
    *sumFirst = *sumSecond = 0.0f;
    // Every redraw places the bars again, since a change of mode alters their width as well as
    // their height.
    for (int32_t m = 0; m < STOCK_GRAPH_MONTHS; m++) {
        StockBarPlace a, b;
        StockGraphBars(StockPanel.GraphMode, m, firstScaled[m], secondScaled[m], &a, &b);
        PlaceBar(panel, StockPanel.InBarIds[m], a, first[m]);
        CSpriteHolder* out = BarAt(panel, StockPanel.OutBarIds[m]);
        if (!out) {
            continue;
        }
        // Mode 0 hides the second bar and skips the sums, which stay 0; ShowTotals prints the
        // quantity in stock instead in that mode.
        if (StockPanel.GraphMode == 0) {
            out->Visible = false;
            continue;
        }
        out->Visible = true;
        PlaceBar(panel, StockPanel.OutBarIds[m], b, second[m]);
        *sumFirst += first[m];
        *sumSecond += second[m];
    }
}

static void TotalLine(CLabel* label, const wChar* key, float value)
{
    wChar caption[64];
    wChar line[32];
    KeyText(key, caption, 64);
    FormatString(line, 32, L"%s: %d", caption, (int32_t)value);
    label->SetText(line);
}

// Mode 0 needs one line and hides the second label; the other modes print the year sums of both
// series.
static void ShowTotals(CGuiPanel* panel, int32_t subject, float total, float sumFirst, float sumSecond)
{
    CLabel* a = panel->GetLabel(L"LAB_STATS_A");
    CLabel* b = panel->GetLabel(L"LAB_STATS_B");
    if (StockPanel.GraphMode == 0) {
        TotalLine(a, L"CAP_Graph_Total", total);
        ShowLabel(b, false);
        return;
    }
    // Coins read the trade the other way round from goods: in mode 2 their first series is
    // captioned as sold and their second as bought, the reverse of every other subject.
    const bool coinTrade = StockPanel.GraphMode == 2 && subject == STOCK_SUBJECT_COINS;
    const wChar* firstKey = StockPanel.GraphMode == 1 ? L"CAP_Graph_In" : coinTrade ? L"CAP_Graph_Sold" : L"CAP_Graph_Bought";
    const wChar* secondKey = StockPanel.GraphMode == 1 ? L"CAP_Graph_Out" : coinTrade ? L"CAP_Graph_Bought" : L"CAP_Graph_Sold";
    TotalLine(a, firstKey, sumFirst);
    TotalLine(b, secondKey, sumSecond);
    ShowLabel(b, true);
}

// Switches the whole cap group at once, so that no button or caption stays behind when coins or
// food are shown.
static void ShowCapControls(CGuiPanel* panel, bool show)
{
    panel->GetEditBox(L"EDB_LIMIT")->SetVisible(show);
    panel->GetButton(L"BTN_LIMIT_MINUS")->ShowButton(show);
    panel->GetButton(L"BTN_LIMIT_PLUS")->ShowButton(show);
    ShowLabel(panel->GetLabel(L"LAB_ITEM_CAP"), show);
    panel->GetSpriteHolder(L"SPR_ITEM_CAP_BACK")->Visible = show;
}

// The cap box, the cap caption and the lock box of a list resource.
static void ShowRowControls(CGuiPanel* panel, int32_t subject, int32_t r)
{
    ResourceStockEntry* entry = Stock().GetStock(r);
    ShowCapControls(panel, true);
    wChar text[32];
    KeyText(L"CAP_SetCap", text, 32);
    panel->GetLabel(L"LAB_ITEM_CAP")->SetText(text);
    CEditBox* box = panel->GetEditBox(L"EDB_LIMIT");
    // The box is written when the subject differs from the last one drawn. Redrawing the same
    // subject, as a stock change does, leaves the box alone, so the player's typing is not
    // overwritten.
    if (entry && subject != StockPanel.LastDetailSubject) {
        FormatString(text, 32, L"%d", entry->Limit);
        if (!CompareWchar(box->EditText, text)) {
            box->SetText(text, true);
        }
    }
    CCheckBox* lock = panel->GetCheckBox(L"CHB_RESOURCE_LOOCK");
    const bool lockable = entry && IsLockableCategory(entry->Category);
    // The box is hidden for a category that cannot be locked, and UpdateLockBox relies on that to
    // ignore it.
    lock->Visible = lockable;
    lock->Checked = lockable && entry->Usable == 0;
}

// Draws the detail view for a subject: zero or more is a list row, STOCK_SUBJECT_FOOD is all food,
// and other negative values mean coins. RowResources must match the list when this is called.
void ShowStockDetail(int32_t subject)
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    wChar caption[64];
    wChar text[32];
    KeyText(L"CAP_Year", caption, 32);
    // Years count from 0 inside and from 1 on screen, so GraphYear 0 is shown as year 1.
    FormatString(text, 32, L"%s %d", caption, StockPanel.GraphYear + 1);
    panel->GetLabel(L"LAB_GRAPH_OYEAR")->SetText(text);
    if (subject == STOCK_SUBJECT_COINS && StockCoinRow() < 0) {
        // No "Coin" row: its one error line is written; nothing of the stock is read.
        panel->GetLabel(L"LAB_ITEM_NAME")->SetText(L"");
        panel->GetLabel(L"LAB_ITEM_QUANTITY")->SetText(L"");
        panel->GetCheckBox(L"CHB_RESOURCE_LOOCK")->Visible = false;
        ShowCapControls(panel, false);
        StockPanel.DetailResource = -1;
        StockPanel.LastDetailSubject = subject;
        return;
    }
    int32_t r = STOCK_SUBJECT_FOOD;
    float total = 0.0f;
    if (subject == STOCK_SUBJECT_FOOD) {
        SetHolderRect(panel->GetSpriteHolder(L"SPR_BIG_ICON"), 0.0f, 128.0f, 1024.0f, 1152.0f);
        KeyText(L"HINT_Food", text, 32);
        total = Stock().SumResourceInList(STOCK_FOOD_CATEGORY);
    } else {
        r = subject >= 0 ? RowResource(subject) : StockCoinRow();
        const float x = QueryFieldFloat(STOCK_RESOURCE_TABLE, r, COLUMN_ICON_X);
        const float y = QueryFieldFloat(STOCK_RESOURCE_TABLE, r, COLUMN_ICON_Y);
        SetHolderRect(panel->GetSpriteHolder(L"SPR_BIG_ICON"), x, x + 128.0f, y, y + 128.0f);
        ResourceName(r, text, 32);
        total = r >= 0 ? Stock().GetResourceQuantity(r) : 0.0f;
    }
    // Remembers the resource rather than the row, so FollowStockChange can find it again after the
    // order has changed.
    StockPanel.DetailResource = r;
    panel->GetLabel(L"LAB_ITEM_NAME")->SetText(text);
    KeyText(L"CAP_Quantity", caption, 64);
    if (Creative()) {
        FormatString(text, 32, L"%s: %c", caption, STOCK_CREATIVE_GLYPH);
    } else {
        FormatString(text, 32, L"%s: %d", caption, (int32_t)total);
    }
    panel->GetLabel(L"LAB_ITEM_QUANTITY")->SetText(text);
    float first[12], second[12], firstScaled[12], secondScaled[12];
    StockGraphSeries(&Stock(), r, StockPanel.GraphMode, StockPanel.GraphYear, first, second, firstScaled, secondScaled);
    float sumFirst, sumSecond;
    DrawStockGraph(panel, first, second, firstScaled, secondScaled, &sumFirst, &sumSecond);
    // A list row has a cap and perhaps a lock; coins and food have neither, so both controls are
    // hidden for them further down.
    if (subject >= 0) {
        ShowRowControls(panel, subject, r);
    }
    ShowTotals(panel, subject, total, sumFirst, sumSecond);
    if (subject < 0) {
        panel->GetCheckBox(L"CHB_RESOURCE_LOOCK")->Visible = false;
        ShowCapControls(panel, false);
    }
    // Set last, because ShowRowControls compares it with the new subject to decide whether to
    // rewrite the cap box.
    StockPanel.LastDetailSubject = subject;
}

// ---------------------------------------------------------------------------------------
// Show, hide, set-up and the per-frame update.

void ShowStockPanel()
{
    ShowPanel(STOCK_PANEL);
    BringPanelToFront(STOCK_PANEL);
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    // Matches no list row, so the first detail drawn below writes the cap box afresh instead of
    // keeping the text from an earlier visit.
    StockPanel.LastDetailSubject = -100;
    StockPanel.DetailSubject = 0;
    // Opens on the current year. GraphMode is not reset, so the graph returns in the mode used
    // last.
    StockPanel.GraphYear = GameGlobal.GameCalendar.HistoryYear;
    CListBox* list = panel->GetListBox(L"LSB_STOCK");
    list->ScrollBar.SliderPosition = list->FirstVisibleRow = 0;
    list->SelectedIndex = 0;
    StockPanel.LastSelectedRow = 0;
    StockPanel.DetailResource = -2;
    // The list comes first, because ShowStockDetail looks its row up in RowResources.
    FillStockList();
    ShowStockDetail(list->SelectedIndex);
    UpdateStockSummaryLines();
    MarkSortHeader(panel, StockListSort);
}

void HideStockPanel()
{
    if (IsPanelVisible(STOCK_PANEL)) {
        HidePanel(STOCK_PANEL);
    }
}

// The layout holds one bar of each kind and one month label; the other eleven of each are cloned
// from it and their indexes kept in StockPanel. Each call clones again, so it belongs once to each
// loaded panel.
static void BuildGraph(CGuiPanel* panel)
{
    const int32_t inBar = panel->GetSpriteHolderId(L"SPR_GRAPH_IN_BAR_0");
    const int32_t outBar = panel->GetSpriteHolderId(L"SPR_GRAPH_OUT_BAR_0");
    const int32_t month = panel->GetLabelId(L"LAB_GRAPH_MONTH_0");
    for (int32_t m = 0; m < STOCK_GRAPH_MONTHS; m++) {
        StockPanel.InBarIds[m] = m == 0 ? inBar : panel->CloneSpriteHolderByIndex(inBar);
        panel->GetSpriteHolderByIndex(StockPanel.InBarIds[m])->SetPosition(qeFloat2(487.0f + 30.0f * (float)m, 353.0f));
    }
    for (int32_t m = 0; m < STOCK_GRAPH_MONTHS; m++) {
        StockPanel.OutBarIds[m] = m == 0 ? outBar : panel->CloneSpriteHolderByIndex(outBar);
        panel->GetSpriteHolderByIndex(StockPanel.OutBarIds[m])->SetPosition(qeFloat2(500.0f + 30.0f * (float)m, 353.0f));
    }
    for (int32_t m = 0; m < STOCK_GRAPH_MONTHS; m++) {
        StockPanel.MonthLabelIds[m] = m == 0 ? month : panel->CloneLabelByIndex(month);
        CLabel* label = panel->GetLabelByIndex(StockPanel.MonthLabelIds[m]);
        // Gives each label its own key, from LAB_GRAPH_MONTH_0 to LAB_GRAPH_MONTH_11, while the
        // text shown runs from 1 to 12.
        FormatString(label->KeyName, GUI_KEYNAME_CAPACITY, L"LAB_GRAPH_MONTH_%d", m);
        wChar text[8];
        FormatString(text, 8, L"%d", m + 1);
        label->SetText(text);
        label->SetPosition(qeFloat2(485.0f + 30.0f * (float)m, 414.0f));
    }
}

struct ControlPlace {
    const wChar* Key;
    float        X, Y;
};

// Positions set in code when the panel is prepared. A key must begin with one of the prefixes that
// PlaceControl tests, or its entry has no effect.
static const ControlPlace Places[] = {
    { L"EDB_LIMIT", 741, 156 },          { L"BTN_LIMIT_MINUS", 715, 156 },   { L"BTN_LIMIT_PLUS", 825, 156 },
    { L"LAB_ITEM_CAP", 574, 156 },       { L"SPR_ITEM_CAP_BACK", 494, 154 }, { L"LAB_ITEM_QUANTITY", 574, 118 },
    { L"LAB_ITEM_NAME", 574, 86 },       { L"SPR_BIG_ICON", 488, 104 },      { L"CHB_RESOURCE_LOOCK", 853, 157 },
    { L"RBT_GRAPH_SORT_A", 853, 261 },   { L"RBT_GRAPH_SORT_B", 853, 292 },  { L"RBT_GRAPH_SORT_C", 853, 323 },
    { L"RBT_GRAPH_SORT_D", 853, 354 },   { L"SPR_GRAPH_BACKGROUND", 481, 261 },
    { L"BTN_GRAPH_YEAR_PLUS", 821, 445 }, { L"BTN_GRAPH_YEAR_MINUS", 480, 445 }, { L"LAB_STATS_A", 480, 230 },
    { L"LAB_STATS_B", 848, 230 },        { L"LAB_GRAPH_OYEAR", 585, 444 },
};

// Places one control of the table by the kind its key names.
static bool HasPrefix(const wChar* key, const wChar* prefix)
{
    return wcsncmp(key, prefix, wcslen(prefix)) == 0;
}

// Each kind of control has its own look-up, and the key's prefix chooses it: "BTN_LIMIT_PLUS" goes
// through GetButton.
static void PlaceControl(CGuiPanel* panel, const ControlPlace& place)
{
    const qeFloat2 at(place.X, place.Y);
    const wChar* key = place.Key;
    if (HasPrefix(key, L"EDB_")) {
        panel->GetEditBox(key)->SetPosition(at);
    } else if (HasPrefix(key, L"BTN_")) {
        panel->GetButton(key)->SetPosition(at);
    } else if (HasPrefix(key, L"LAB_")) {
        panel->GetLabel(key)->SetPosition(at);
    } else if (HasPrefix(key, L"SPR_")) {
        panel->GetSpriteHolder(key)->SetPosition(at);
    } else if (HasPrefix(key, L"CHB_")) {
        panel->GetCheckBox(key)->SetPosition(at);
    } else if (HasPrefix(key, L"RBT_")) {
        panel->GetRadioButton(key)->SetPosition(at);
    }
}

// Joins one or two captions into finished text, such as "in / out". The hint kind is plain text
// for that reason: the joined string is not a key that could be looked up.
static void SetRadioHint(CGuiPanel* panel, const wChar* radio, const wChar* first, const wChar* second)
{
    wChar a[64];
    wChar b[64];
    wChar hint[128];
    KeyText(first, a, 64);
    if (second) {
        KeyText(second, b, 64);
        FormatString(hint, 128, L"%s / %s", a, b);
    } else {
        FormatString(hint, 128, L"%s", a);
    }
    SetTextHint(panel->GetRadioButton(radio), HINT_KIND_TEXT, hint);
}

void InitStockGraphBars()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    BuildGraph(panel);
    // Comes after BuildGraph, so that the draw list is made with the cloned bars and labels
    // already in the panel.
    panel->RebuildDrawList();
    CLabel* coinNo = panel->GetLabel(L"LAB_COIN_NO");
    coinNo->Visible = false;
    ResetTextLayout(&coinNo->TextScroll);
    panel->CheckRadioButton(GRAPH_RADIOS[0]);
    PlacePanelInsideScreen(panel, qeFloat2(911.0f, 455.0f));
    SetRadioHint(panel, GRAPH_RADIOS[0], L"CAP_Graph_Total", nullptr);
    SetRadioHint(panel, GRAPH_RADIOS[1], L"CAP_Graph_In", L"CAP_Graph_Out");
    SetRadioHint(panel, GRAPH_RADIOS[2], L"CAP_Graph_Bought", L"CAP_Graph_Sold");
    SetRadioHint(panel, GRAPH_RADIOS[3], L"CAP_Graph_Production", L"CAP_Graph_Consumpt");
    CLabel* capacity = panel->GetLabel(L"LAB_CAPTION_CAPACITY");
    capacity->HintSort = HINT_KIND_STOCK_CAPACITY;
    capacity->HintValKN[0] = 0;
    for (const ControlPlace& place : Places) {
        PlaceControl(panel, place);
    }
    // The fourth mode is not offered: its button gets a hint and a place like the rest, but is
    // hidden and unchecked here.
    CRadioButton* hidden = panel->GetRadioButton(GRAPH_RADIOS[3]);
    hidden->SetVisible(false);
    hidden->Checked = false;
}

// Step 3: the list is refilled and the selection follows its resource.
static void FollowStockChange(CGuiPanel* panel, CListBox* list)
{
    FillStockList();
    const int32_t row = list->SelectedIndex;
    // Acts when the player did not change the selection, yet the selected row now holds another
    // resource. If resource 7 was shown in row 4 and the refill moved it to row 2, row 2 becomes
    // selected. A shown resource that is no longer in the list leaves the selection as it is.
    if (!list->SelectionChanged && row == StockPanel.LastSelectedRow && row >= 0 &&
        RowResource(row) != StockPanel.DetailResource) {
        for (uint32_t i = 0; i < StockPanel.RowResources.ElementNum(); i++) {
            if (*StockPanel.RowResources[i] == StockPanel.DetailResource) {
                list->SetSelectedIndex((int32_t)i);
                ShowStockDetail(list->SelectedIndex);
                break;
            }
        }
    }
    (void)panel;
}

// Redraws what is on view: coins or food if one of them was picked, otherwise the selected row.
static void RefreshDetail(CListBox* list)
{
    ShowStockDetail(StockPanel.DetailSubject != 0 ? StockPanel.DetailSubject : list->SelectedIndex);
}

// Keeps GraphYear between 0 and the current history year. The buttons are disabled at the ends,
// and the clamps hold the range even if a click arrives there.
static void UpdateYearButtons(CGuiPanel* panel, CListBox* list)
{
    const int32_t currentYear = GameGlobal.GameCalendar.HistoryYear;
    CButton* minus = panel->GetButton(L"BTN_GRAPH_YEAR_MINUS");
    minus->Disabled = StockPanel.GraphYear <= 0;
    if (minus->Clicked) {
        StockPanel.GraphYear = StockPanel.GraphYear - 1 < 0 ? 0 : StockPanel.GraphYear - 1;
        RefreshDetail(list);
    }
    CButton* plus = panel->GetButton(L"BTN_GRAPH_YEAR_PLUS");
    plus->Disabled = StockPanel.GraphYear >= currentYear;
    if (plus->Clicked) {
        StockPanel.GraphYear = StockPanel.GraphYear + 1 > currentYear ? currentYear : StockPanel.GraphYear + 1;
        RefreshDetail(list);
    }
}

// Scrolls the list by keyboard while the mouse is inside the window's background, so the keys do
// nothing here when the pointer is elsewhere.
static void UpdatePageKeys(CGuiPanel* panel, CListBox* list)
{
    const CSprite3x3Holder* back = panel->GetSprite3x3Holder(L"SP3_BACKGROUND");
    const qeFloat2 p = GetGuiMousePosition();
    if (!(p.x > back->ScreenPosition.x && p.x < back->ScreenPosition.x + back->Size.x && p.y > back->ScreenPosition.y &&
          p.y < back->ScreenPosition.y + back->Size.y)) {
        return;
    }
    // The last useful first row: 40 rows with 15 visible give 25, and a list that fits completely
    // gives 0, which stops it from scrolling.
    const int32_t largest = list->RowCount - list->VisibleRows > 0 ? list->RowCount - list->VisibleRows : 0;
    // A reference, so the key steps below move the slider itself; the list's first row is then set
    // to match it at the end.
    int32_t& first = list->ScrollBar.SliderPosition;
    if (IsInputKey(0, KEY_PAGE_UP, KEY_MODE_RELEASED)) {
        first = first - STOCK_PAGE_ROWS < 0 ? 0 : first - STOCK_PAGE_ROWS;
    }
    if (IsInputKey(0, KEY_PAGE_DOWN, KEY_MODE_RELEASED)) {
        first = first + STOCK_PAGE_ROWS > largest ? largest : first + STOCK_PAGE_ROWS;
    }
    if (IsInputKey(0, KEY_HOME, KEY_MODE_RELEASED)) {
        first = 0;
    }
    if (IsInputKey(0, KEY_END, KEY_MODE_RELEASED)) {
        first = largest;
    }
    list->FirstVisibleRow = first;
}

// Changes the cap by one step within 0 and STOCK_CAP_MAX. It writes the box itself, because
// ShowRowControls skips the box while the subject stays the same.
static void StepCap(CGuiPanel* panel, ResourceStockEntry* entry, int32_t step)
{
    const int32_t cap = entry->Limit + step;
    entry->Limit = cap < 0 ? 0 : (cap > STOCK_CAP_MAX ? STOCK_CAP_MAX : cap);
    wChar text[32];
    FormatString(text, 32, L"%d", entry->Limit);
    panel->GetEditBox(L"EDB_LIMIT")->SetText(text, true);
}

static void UpdateCapControls(CGuiPanel* panel, CListBox* list)
{
    // The coin and food lines select no row: they have no cap to edit (and no stock record
    // to ask for, which would log a kind outside the stock).
    const int32_t resource = RowResource(list->SelectedIndex);
    if (resource < 0) {
        return;
    }
    ResourceStockEntry* entry = Stock().GetStock(resource);
    CEditBox* box = panel->GetEditBox(L"EDB_LIMIT");
    if (!entry) {
        return;
    }
    // Typed text is taken before the buttons are read, so a step in the same frame builds on it:
    // 50 typed and one plus step give 51.
    if (box->TextChanged) {
        entry->Limit = ParseStockCap(box->EditText);
    }
    if (ButtonStepsThisFrame(panel->GetButton(L"BTN_LIMIT_PLUS"))) {
        StepCap(panel, entry, 1);
    }
    if (ButtonStepsThisFrame(panel->GetButton(L"BTN_LIMIT_MINUS"))) {
        StepCap(panel, entry, -1);
    }
}

// Handles the lock of the selected row. With no row selected, or a resource whose box is hidden,
// it does nothing.
static void UpdateLockBox(CGuiPanel* panel, CListBox* list)
{
    CCheckBox* lock = panel->GetCheckBox(L"CHB_RESOURCE_LOOCK");
    const int32_t r = RowResource(list->SelectedIndex);
    ResourceStockEntry* entry = r >= 0 ? Stock().GetStock(r) : nullptr;
    if (!lock->Visible || !entry) {
        return;
    }
    SetTextHint(lock, HINT_KIND_LONG_TEXT, entry->Usable != 0 ? L"HINT_LockResource" : L"HINT_UnlockResource");
    if (lock->Toggled) {
        // The click flips the resource's lock. The box's own checked state is not read: a
        // stock change earlier in this frame rewrote it from the flag before this step.
        entry->Usable = entry->Usable != 0 ? 0 : 1;
        lock->Checked = entry->Usable == 0;
        // The marker in the list is built from Usable, so the rows must be rebuilt to show the new
        // state.
        FillStockList();
    }
}

// Runs once per frame while the window is visible. Sorting and stock changes come first, so that
// the clicks, cap and lock handled afterwards work on a list that matches RowResources.
void UpdateStockPanel()
{
    CGuiPanel* panel = Window();
    if (!panel || !panel->Visible) {
        return;
    }
    CListBox* list = panel->GetListBox(L"LSB_STOCK");
    // Closing does not end the function; the remaining steps still run for this frame.
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        HideStockPanel();
    }
    if (SelectSortColumn(panel, &StockListSort)) {
        MarkSortHeader(panel, StockListSort);
        FillStockList();
        // The selection stays at its position after a sort, so the detail is redrawn for whichever
        // resource now sits in that row.
        RefreshDetail(list);
        UpdateStockSummaryLines();
    }
    if (Stock().Changed) {
        // Order matters: the selection first follows its resource, and the redraw then reads the
        // corrected row.
        FollowStockChange(panel, list);
        RefreshDetail(list);
        UpdateStockSummaryLines();
    }
    // Saved after the follow step and before the clicks below, as the value FollowStockChange
    // compares with in the next frame.
    StockPanel.LastSelectedRow = list->SelectedIndex;
    if (panel->GetLabel(L"LAB_COIN_NAME")->Pressed) {
        // No row stays selected while coins or food are shown, which also makes the cap and lock
        // steps below skip the frame.
        list->SelectedIndex = -1;
        ShowStockDetail(STOCK_SUBJECT_COINS);
        StockPanel.DetailSubject = STOCK_SUBJECT_COINS;
    }
    if (panel->GetLabel(L"LAB_FOOD")->Pressed) {
        list->SelectedIndex = -1;
        ShowStockDetail(STOCK_SUBJECT_FOOD);
        StockPanel.DetailSubject = STOCK_SUBJECT_FOOD;
    }
    if (list->SelectionChanged) {
        ShowStockDetail(list->SelectedIndex);
        // Zero hands the detail back to the list, so later refreshes follow the selected row
        // again.
        StockPanel.DetailSubject = 0;
    }
    UpdateYearButtons(panel, list);
    UpdatePageKeys(panel, list);
    UpdateCapControls(panel, list);
    const int32_t hovered = RowResource(list->RolloverIndex);
    // A row's hint is the text key of column 12; "-" (the tables' mark for none) or an empty
    // field gives the row no hint rather than a look-up of a key that names no text.
    const wChar* hint = list->RolloverIndex >= 0 && hovered >= 0 ? QueryFieldString(STOCK_RESOURCE_TABLE, hovered, COLUMN_HINT) : nullptr;
    if (hint && hint[0] && wcscmp(hint, L"-") != 0) {
        SetHintWithText(QEngine, HINT_KIND_LONG_TEXT, hint);
    }
    bool modeClicked = false;
    for (int32_t mode = 0; mode < 4; mode++) {
        if (panel->GetRadioButton(GRAPH_RADIOS[mode])->Clicked) {
            StockPanel.GraphMode = mode;
            modeClicked = true;
        }
    }
    // One redraw after the loop is enough, because it reads the mode left in GraphMode.
    if (modeClicked) {
        RefreshDetail(list);
    }
    UpdateLockBox(panel, list);
}
