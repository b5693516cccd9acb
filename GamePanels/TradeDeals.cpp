// The trade window's deals tab: one row per deal slot of the post (at most the window's
// twelve), the resource list that fills an empty slot or replaces a deal, the target's box
// and buttons, the mode button, the deal volume and the trade period.
#include "TradePanel.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_TradingList.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_TextTokens.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"

#include <cmath>

namespace {

// HINT_TEXT_KEY and HINT_LONG_TEXT go to TradeSetHint together with a text key. HINT_DEAL_CAPACITY
// is set by hand in UpdateTradeDealSteps, beside a text that is already looked up and expanded.
const int32_t HINT_TEXT_KEY = 1, HINT_DEAL_CAPACITY = 31, HINT_LONG_TEXT = 32;
// The target a slot starts with whenever an entry is chosen from the resource list, also when the
// choice replaces a running deal.
const float   NEW_DEAL_TARGET = 1000.0f;

// Null while no building is set. ShownSlots checks for that; Slot and UsedByADeal do not, so their
// callers must have checked first.
CMVOrvaneProductionBuilding* Post() { return TradePanel.Building; }

// The slots the window shows: the post's, at most its twelve rows.
int32_t ShownSlots()
{
    CMVOrvaneProductionBuilding* post = Post();
    if (!post) {
        return 0;
    }
    // A post with 15 slots gives 12 and one with 5 gives 5. The result also bounds the index into
    // TradePanel.DealRows, so it must not exceed TRADE_SCREEN_ROWS.
    const int32_t slots = (int32_t)post->TradeDeals.DealSlots.ElementNum();
    return slots < TRADE_SCREEN_ROWS ? slots : TRADE_SCREEN_ROWS;
}

// Unchecked: i must be at least 0 and below the post's slot count, which holds for any index below
// ShownSlots().
TradeDealSlot* Slot(int32_t i) { return Post()->TradeDeals.DealSlots[(uint32_t)i]; }

void SetTargetBox(CEditBox* box, float target)
{
    wChar text[32];
    FormatString(text, 32, L"%d", (int32_t)target);
    box->SetText(text, true);
}

// Looks at all slots of the post, also those past the window's rows, so a resource held by a slot
// that is not shown is not offered a second time.
bool UsedByADeal(int32_t resource)
{
    for (uint32_t i = 0; i < Post()->TradeDeals.DealSlots.ElementNum(); i++) {
        if (Post()->TradeDeals.DealSlots[i]->Resource == resource) {
            return true;
        }
    }
    return false;
}

// The value is what UpdateTradeDealSteps later reads back as the choice, while the resource only
// picks the icon. The row gets three cells: icon, name and an empty one.
ListRow* ResourceRow(int32_t value, int32_t resource, const wChar* name)
{
    ListRow* row = NewListRow();
    row->UserValue = value;
    ListCell* icon = AddListCell(row);
    // The rectangle stays all zero for resource -1, the entry that stands for no resource.
    for (float& edge : icon->SourceRect) {
        edge = 0.0f;
    }
    if (resource >= 0) {
        // The table's icon position is scaled by a quarter: a column value of 200 gives a left
        // edge of 50 and a right edge of 74. The order is left, right, top, bottom.
        const float left = QueryFieldFloat(34, resource, 10) * 0.25f, top = QueryFieldFloat(34, resource, 11) * 0.25f;
        icon->SourceRect[0] = left;
        icon->SourceRect[1] = left + 24.0f;
        icon->SourceRect[2] = top;
        icon->SourceRect[3] = top + 24.0f;
    }
    FormatString(AddListCell(row)->Text, LIST_CELL_TEXT_CAPACITY, L"%s", name);
    AddListCell(row)->Text[0] = 0;
    return row;
}

void UpdateModeButton(CButton* button, int32_t mode)
{
    float left[3] = {};
    const bool known = DealModeCells(mode, left);
    // Stops at three sprites, the size of left, or earlier if the button has fewer.
    for (int32_t s = 0; s < 3 && (uint32_t)s < button->SpriteIds.ElementNum(); s++) {
        if (CSprite* sprite = GetSprite(*button->SpriteIds[(uint32_t)s])) {
            // A mode outside 0 to 2 leaves left at zero and takes the sheet's first cell instead.
            sprite->SourceRect = known ? qeFloat4(left[s], left[s] + 28.0f, 510.0f, 539.0f) : qeFloat4(0.0f, 28.0f, 0.0f, 29.0f);
        }
    }
    // With an unknown mode there is no key, and the button keeps the hint it had.
    if (const wChar* hint = DealModeHint(mode)) {
        TradeSetHint(button, HINT_LONG_TEXT, hint);
    }
}

// True only in an update in which a button is reported pressed and the pointer is off the
// background. The comparisons are strict, so a press exactly on the edge counts as outside.
bool MousePressedOutside(const CSpriteHolder* background)
{
    const MouseCursor& mouse = Input.Cursor;
    const bool pressed = mouse.leftPressed || mouse.rightPressed || mouse.middlePressed || mouse.extraPressed[0];
    const qeFloat2 p = GetGuiMousePosition();
    const qeFloat2& at = background->ScreenPosition;
    const bool inside = p.x > at.x && p.x < at.x + background->Size.x && p.y > at.y && p.y < at.y + background->Size.y;
    return pressed && !inside;
}

} // namespace

// Every control of a deal row but its resource-list button.
void ShowTradeDealRow(CGuiPanel* panel, int32_t r, bool show)
{
    const TradeRowControls& c = TradePanel.DealRows[r];
    TradeHolderAt(panel, c.Icon)->SetVisible(show);
    // The ban mark is switched on with the rest; RefreshTradeDealRows afterwards narrows it to
    // resources that really are banned.
    TradeHolderAt(panel, c.Ban)->SetVisible(show);
    for (int32_t label : { c.Name, c.Quantity, c.Price, c.Fee }) {
        TradeShowLabel(TradeLabelAt(panel, label), show);
    }
    TradeBoxAt(panel, c.Box)->SetVisible(show);
    for (int32_t button : { c.Plus, c.Minus, c.Mode }) {
        panel->GetButton(button)->ShowButton(show);
    }
}

// ---------------------------------------------------------------------------------------
// The rules.

float DealPlusClick(float target, bool shift, bool ctrl)
{
    return target + (shift ? 100.0f : (ctrl ? 20.0f : 1.0f));
}

// Same steps as DealPlusClick, but a target never drops below 0: 30 with shift gives 0, not -70.
float DealMinusClick(float target, bool shift, bool ctrl)
{
    const float next = target - (shift ? 100.0f : (ctrl ? 20.0f : 1.0f));
    return next < 0.0f ? 0.0f : next;
}

// Cycles 0, 1, 2 and back to 0, matching the modes DealModeHint and DealModeCells know.
int32_t NextDealMode(int32_t mode)
{
    const int32_t next = mode + 1;
    return next > 2 ? 0 : next;
}

// The bonus is a fraction added to 1, and the product is cut to a whole number: a base of 50 with
// a bonus of 0.25 gives 62.5, so 62.
int32_t DealVolume(float base, float bonus) { return (int32_t)((bonus + 1.0f) * base); }

const wChar* DealModeHint(int32_t mode)
{
    switch (mode) {
    case 0: return L"HINT_ImportExport";
    case 1: return L"HINT_Import";
    case 2: return L"HINT_Export";
    default: return nullptr;
    }
}

// Gives the left edges for the button's three sprites; the first and third share one cell. Mode 1
// yields 266, 294, 266. For an unknown mode it returns false and leaves the array untouched.
bool DealModeCells(int32_t mode, float left[3])
{
    static const float cells[3][2] = { { 378.0f, 406.0f }, { 266.0f, 294.0f }, { 322.0f, 350.0f } };
    if (mode < 0 || mode > 2) {
        return false;
    }
    left[0] = left[2] = cells[mode][0];
    left[1] = cells[mode][1];
    return true;
}

// Writes slot contents into the row controls. It must run after ShowTradeTab, which shows all deal
// rows and hides every list button without looking at the slots.
void RefreshTradeDealRows()
{
    CGuiPanel* panel = TradeWindow();
    CMVOrvaneProductionBuilding* post = Post();
    if (!panel || !post || post->RemovalFlag) {
        return;
    }
    const int32_t shown = ShownSlots();
    // Counts over all slots, not just the shown ones, because the caption sets it against the
    // post's full slot count.
    int32_t used = 0;
    for (uint32_t i = 0; i < post->TradeDeals.DealSlots.ElementNum(); i++) {
        used += post->TradeDeals.DealSlots[i]->Resource != -1 ? 1 : 0;
    }
    for (int32_t i = 0; i < shown; i++) {
        const TradeDealSlot* slot = Slot(i);
        const TradeRowControls& c = TradePanel.DealRows[i];
        CButton* list = panel->GetButton(c.List);
        // An empty slot shows nothing but its list button. A filled one hides that button, and its
        // icon or name opens the list instead.
        if (slot->Resource == -1) {
            list->ShowButton(true);
            TradeSetHint(list, HINT_TEXT_KEY, L"HINT_OpenResourceList");
            ShowTradeDealRow(panel, i, false);
            continue;
        }
        list->ShowButton(false);
        ShowTradeDealRow(panel, i, true);
        TradeResourceIcon(TradeHolderAt(panel, c.Icon), slot->Resource);
        wChar text[128];
        TradeResourceName(slot->Resource, text, 32);
        TradeLabelAt(panel, c.Name)->SetText(text);
        FormatString(text, 32, L"%0.1f", (double)GetTradingListValue(&TradingList, slot->Resource));
        TradeLabelAt(panel, c.Price)->SetText(text);
        TradeFeeText(slot->Resource, text, 128);
        TradeLabelAt(panel, c.Fee)->SetText(text);
        FormatString(text, 32, L"%d", (int32_t)GameGlobal.Player.Resources.GetResourceQuantity(slot->Resource));
        TradeLabelAt(panel, c.Quantity)->SetText(text);
        // The small addition keeps a target that float arithmetic left just under a whole number
        // from losing a unit: 249.9995 shows as 250, while 249.5 still shows as 249.
        FormatString(text, 32, L"%d", (int32_t)floorf(slot->Target + 0.001f));
        TradeBoxAt(panel, c.Box)->SetText(text, true);
        const ResourceStockEntry* entry = GameGlobal.Player.Resources.GetStock(slot->Resource);
        // Has to come after ShowTradeDealRow, which has just made the mark visible. A resource
        // without a stock entry shows no mark.
        TradeHolderAt(panel, c.Ban)->SetVisible(entry && entry->TradeBan == 1);
    }
    wChar caption[64];
    wChar text[128];
    TradeKeyText(L"CAP_TradeDeal", caption, 64);
    FormatString(text, 128, L"%s %d / %d", caption, used, (int32_t)post->TradeDeals.DealSlots.ElementNum());
    panel->GetLabel(L"LAB_TRADE_DEAL_NO")->SetText(text);
    // Rows past the post's slots are cleared. The list button needs its own call, since
    // ShowTradeDealRow leaves it alone.
    for (int32_t r = shown; r < TRADE_SCREEN_ROWS; r++) {
        ShowTradeDealRow(panel, r, false);
        panel->GetButton(TradePanel.DealRows[r].List)->ShowButton(false);
    }
}

void OpenTradeResourceList()
{
    CGuiPanel* panel = TradeWindow();
    if (!panel) {
        return;
    }
    // Moves the list down to the row that opened it, so TradePanel.DealSlot must be set before
    // this call. Slot 0 leaves the offset at 0.
    const float s = (float)(TRADE_ROW_PITCH * TradePanel.DealSlot);
    CSpriteHolder* background = panel->GetSpriteHolder(L"SPR_DROPDOWN_BACKGROUND");
    CSprite3x3Holder* frame = panel->GetSprite3x3Holder(L"SP3_DROPDOWN_FRAME");
    CListBox* list = panel->GetListBox(L"LSB_DROPDOWN_LIST");
    background->SetPosition(qeFloat2(98.0f, 143.0f + s));
    frame->SetPosition(qeFloat2(97.0f, 142.0f + s));
    list->SetPosition(qeFloat2(101.0f, 142.0f + s));
    background->SetVisible(true);
    frame->SetVisible(true);
    list->SetVisible(true);
    if (!Post()) {
        return;
    }
    list->Clear();
    list->SelectedIndex = -1;
    wChar name[64];
    TradeKeyText(L"VAL_None", name, 64);
    // Choosing this entry writes -1 into the slot's resource, which is how a deal is removed.
    list->AppendRow(ResourceRow(-1, -1, name));
    // The offer comes from the rows BuildTradeList made, in their current order, so that list must
    // have been built before.
    for (uint32_t i = 0; i < TradePanel.Rows.ElementNum(); i++) {
        const int32_t resource = TradePanel.Rows[i]->Resource;
        if (UsedByADeal(resource)) {
            continue;
        }
        TradeResourceName(resource, name, 32);
        list->AppendRow(ResourceRow(resource, resource, name));
    }
    list->SelectedIndex = -1;
}

void CloseTradeResourceList()
{
    CGuiPanel* panel = TradeWindow();
    if (!panel) {
        return;
    }
    panel->GetSpriteHolder(L"SPR_DROPDOWN_BACKGROUND")->SetVisible(false);
    panel->GetSprite3x3Holder(L"SP3_DROPDOWN_FRAME")->SetVisible(false);
    panel->GetListBox(L"LSB_DROPDOWN_LIST")->SetVisible(false);
}

void UpdateTradeDealSteps()
{
    CGuiPanel* panel = TradeWindow();
    CMVOrvaneProductionBuilding* post = Post();
    if (!panel || !post) {
        return;
    }
    // 1. The deal volume, its hint and the token that hint may hold.
    const int32_t volume = DealVolume(post->TradeDeals.DealQuantity, post->TradeDeals.DealQuantityBonus);
    wChar caption[64];
    wChar text[128];
    TradeKeyText(L"BO_TradeVolume", caption, 64);
    FormatString(text, 64, L"%s: %d", caption, volume);
    CLabel* capacity = panel->GetLabel(L"LAB_TRADE_DEAL_CAP");
    capacity->SetText(text);
    capacity->HintSort = HINT_DEAL_CAPACITY;
    TradeKeyText(L"HINT_TradeDealCapacity", text, 128);
    wChar token[64];
    FormatString(token, 64, L"%d", volume);
    // The token must hold the new volume before ExpandTextTokens runs on the hint, or the hint
    // would show an earlier figure.
    SetTextToken(&GameGlobal.TextTokens, L"[TOKEN_TRADE_DEAL]", token);
    ExpandTextTokens(text, 128);
    FormatString(capacity->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", text);
    // 2. The period.
    TradeKeyText(L"CAP_TradePeriod", caption, 64);
    FormatString(text, 64, L"%s: %d / %d", caption, post->TradeDeals.DealDays, post->TradeDeals.DealInterval);
    panel->GetLabel(L"LAB_TRADE_DEAL_PERIOD")->SetText(text);
    // 3. The resource list's closing and its choice.
    bool openAllowed = true;
    CSpriteHolder* background = panel->GetSpriteHolder(L"SPR_DROPDOWN_BACKGROUND");
    CListBox* list = panel->GetListBox(L"LSB_DROPDOWN_LIST");
    // The press that closes the list may itself lie on a row's icon or name. Clearing openAllowed
    // keeps step 4 from opening the list again in the same update.
    if (background->Visible && MousePressedOutside(background)) {
        CloseTradeResourceList();
        openAllowed = false;
    }
    if (list->SelectionChanged) {
        list->SelectionChanged = false;
        CloseTradeResourceList();
        const ListRow* chosen = list->SelectedIndex >= 0 && (uint32_t)list->SelectedIndex < list->Rows.ElementNum()
                                    ? list->Rows[(uint32_t)list->SelectedIndex]
                                    : nullptr;
        // The slot index was stored when the list opened, so it is checked again against the slots
        // there are now.
        if (chosen && TradePanel.DealSlot >= 0 && TradePanel.DealSlot < ShownSlots()) {
            TradeDealSlot* slot = Slot(TradePanel.DealSlot);
            slot->Mode = 0;
            slot->Resource = chosen->UserValue;
            slot->Target = NEW_DEAL_TARGET;
        }
        // ShowTradeTab first resets the visibility of all rows, then the refresh sets it by slot;
        // the other way round every row would stay shown.
        ShowTradeTab(panel, TRADE_TAB_DEALS);
        RefreshTradeDealRows();
        openAllowed = false;
    } else if (list->Clicked) {
        CloseTradeResourceList();
    }
    // 4. The rows.
    const int32_t shown = ShownSlots();
    for (int32_t i = 0; i < shown; i++) {
        TradeDealSlot* slot = Slot(i);
        const TradeRowControls& c = TradePanel.DealRows[i];
        if (openAllowed && (panel->GetButton(c.List)->Pressed || TradeHolderAt(panel, c.Icon)->Pressed ||
                            TradeLabelAt(panel, c.Name)->Pressed)) {
            TradePanel.DealSlot = i;
            OpenTradeResourceList();
        }
        CEditBox* box = TradeBoxAt(panel, c.Box);
        if (box->TextChanged) {
            int32_t value = 0;
            // True means the text holds no number yet, such as an empty box or a lone minus. The
            // target becomes 0 but the box is left alone, so the player can go on typing; a real
            // negative value is overwritten with 0.
            if (ParseTradeNumber(box->EditText, &value)) {
                slot->Target = 0.0f;
            } else if (value < 0) {
                slot->Target = 0.0f;
                box->SetText(L"0", true);
            } else {
                slot->Target = (float)value;
            }
        }
        switch (TradeButtonStep(panel->GetButton(c.Plus))) {
        case 1: slot->Target = DealPlusClick(slot->Target, TradeShiftHeld(), TradeCtrlHeld()); SetTargetBox(box, slot->Target); break;
        case 2: slot->Target += 1.0f; SetTargetBox(box, slot->Target); break;
        default: break;
        }
        switch (TradeButtonStep(panel->GetButton(c.Minus))) {
        case 1: slot->Target = DealMinusClick(slot->Target, TradeShiftHeld(), TradeCtrlHeld()); SetTargetBox(box, slot->Target); break;
        // A held button repeats in single units whatever keys are down, yet still stops at 0.
        case 2: slot->Target = DealMinusClick(slot->Target, false, false); SetTargetBox(box, slot->Target); break;
        default: break;
        }
        CButton* mode = panel->GetButton(c.Mode);
        if (mode->Clicked) {
            slot->Mode = NextDealMode(slot->Mode);
        }
        // Runs after the click, so the button shows the mode chosen in this same update.
        UpdateModeButton(mode, slot->Mode);
    }
}
