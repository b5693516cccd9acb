/*
 * Runs the window of the selected house: it lays out the controls at start, fills them from the
 * house and turns button presses into purchases, repairs or removal. ShowHousePanel sets up the
 * window for the building in Player.SelectedBuilding, then RefreshHousePanel writes the burned or
 * the ordinary layout. UpdateHousePanel runs every frame, refreshes when the house's PanelDirty is
 * set, and then handles input. InitHousePanel has to run before the rest, because the inventory
 * slots past the first exist only as the clones it makes. Row numbers are shared by the layout and
 * input code, so both must derive them from the same helpers.
 */
#include "HousePanel.h"
#include "ProductionBuildingPanel.h"
#include "SentimentGrid.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_StockServices.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingUpgrades.h"
#include "Morvane_CityCoins.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>

// Holds the flash progress per action row between frames; the purchases write it and
// UpdateHousePanel hands it to the flash bars.
HousePanelState HousePanel;

namespace {

// Column 2 of this table holds the text key of a building kind's name, used for the title and for
// the change-into button.
const int32_t KIND_TABLE = 32;
const int32_t RESOURCE_TABLE = 34;

// The order is fixed: the code picks icon, amount label and hint area by index 0, 1 and 2. The
// "SPR_" prefix matters too, as InitHousePanel uses it to tell sprite holders from labels.
const wChar* const SLOT_FAMILIES[] = { L"SPR_RESOURCE_%d", L"LAB_RESOURCE_%d", L"SPR_INVENTORY_HINT_%d" };

// The controls only an ordinary house shows, besides the grid, the slots and the rows.
const wChar* const DETAIL_LABELS[] = { L"LAB_RESIDENT", L"LAB_INCOME", L"LAB_INVENTORY", L"LAB_CAP_SENTIMENT" };
const wChar* const DETAIL_HOLDERS[] = { L"SPR_INVENTORY_BACK", L"SPR_INVENTORY_ICON", L"SPR_SENTIMENT_BACK" };

CGuiPanel* WindowPanel()
{
    return FindPanelById(HOUSE_PANEL);
}

// The count is tested first, so IsPanelVisible is not asked about an id beyond the panel table.
bool WindowShown()
{
    return PanelTable.ElementNum() > (uint32_t)HOUSE_PANEL && IsPanelVisible(HOUSE_PANEL);
}

// Returns the string by value. Callers use c_str() inside the lookup call itself, where the
// temporary still lives; keeping that pointer past the statement would leave it dangling.
std::wstring Named(const wChar* family, int32_t i)
{
    wChar name[64];
    FormatString(name, 64, family, i);
    return name;
}


// Calls ShowButton only when the visibility really changes, so a refresh leaves a button that is
// already up, and a press on it, alone. A null button is ignored.
void ShowButtonIfHidden(CButton* button)
{
    if (button && !button->Visible) {
        button->ShowButton(true);
    }
}

void HideButton(CButton* button)
{
    if (button && button->Visible) {
        button->ShowButton(false);
    }
}

void SetLabel(CGuiPanel* panel, const wChar* key, const wChar* text)
{
    if (CLabel* label = panel->GetLabel(key)) {
        label->SetText(text);
    }
}

void HideSlots(CGuiPanel* panel)
{
    for (int32_t i = 0; i < HOUSE_INVENTORY_SLOTS; i++) {
        if (CSpriteHolder* icon = panel->GetSpriteHolder(Named(SLOT_FAMILIES[0], i).c_str())) {
            icon->Visible = false;
        }
        if (CLabel* label = panel->GetLabel(Named(SLOT_FAMILIES[1], i).c_str())) {
            label->Show(false);
        }
        if (CSpriteHolder* hint = panel->GetSpriteHolder(Named(SLOT_FAMILIES[2], i).c_str())) {
            hint->Visible = false;
        }
    }
}

// Both layouts pass heights in a fixed relation: the frame is 4 and the window 42 pixels taller
// than the background. The source rectangle gets the same height as the drawn one, so the picture
// is cut to length rather than squeezed. Placing the panel comes last, with the new window size.
void SizeWindow(CGuiPanel* panel, float background, float frame, float window)
{
    if (CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_BACKGROUND")) {
        back->SetSourceRect(qeFloat4(10.0f, 350.0f, 0.0f, background));
        back->SetSize(qeFloat2(350.0f, background));
    }
    if (CSprite3x3Holder* border = panel->GetSprite3x3Holder(L"SP3_BACKGROUND")) {
        border->SetSize(qeFloat2(366.0f, frame));
    }
    PlacePanelInsideScreen(panel, qeFloat2(378.0f, window));
}

// Hides or shows every control only an ordinary house uses; hiding also hides the action
// rows from keptRows on (the burned layout keeps its two rows, so that a refresh in the
// frame of a press does not undo the press).
void ShowHouseDetails(CGuiPanel* panel, bool show, int32_t keptRows = 0)
{
    ShowSentimentGrid(panel, show);
    for (const wChar* key : DETAIL_LABELS) {
        if (CLabel* label = panel->GetLabel(key)) {
            label->Show(show);
        }
    }
    for (const wChar* key : DETAIL_HOLDERS) {
        if (CSpriteHolder* holder = panel->GetSpriteHolder(key)) {
            holder->Visible = show;
        }
    }
    // Showing stops here: the slots and rows depend on the house and are set by the refresh, while
    // the upgrades caption is set by ShowHousePanel.
    if (show) {
        return;
    }
    HideSlots(panel);
    for (int32_t r = keptRows; r < HOUSE_ACTION_ROWS; r++) {
        if (CButton* button = ActionRowButton(panel, r)) {
            button->ShowButton(false);
        }
        if (CSpriteHolder* bar = ActionRowBar(panel, r)) {
            bar->Visible = false;
        }
    }
    // The burned layout reuses this caption and its back for its own actions and shows them again
    // after this call.
    if (CLabel* caption = panel->GetLabel(L"LAB_CAP_UPGRADES")) {
        caption->Show(false);
    }
    if (CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_UPGRADES_BACK")) {
        back->Visible = false;
    }
    panel->RebuildDrawList();
    PlacePanelInsideScreen(panel, qeFloat2(336.0f, 220.0f));
}

// Decides whether the house has an action section at all. A house without a template, or whose
// template has neither upgrades nor a change-into key, gets no caption and no rows, and so no
// repair row either.
bool HasActionRows(const CMVOrvaneProductionBuilding* house)
{
    return house->Template && (house->Template->Upgrades.ElementNum() > 0 || house->Template->ChangeIntoBuilding[0]);
}

float CoinsInStock()
{
    return GameGlobal.Player.Resources.GetResourceQuantity(0);
}

// The repair row can be paid: the whole coins in stock hold the repair cost.
bool RepairAffordable(const CMVOrvaneProductionBuilding* house)
{
    return (int32_t)CoinsInStock() >= GetRenovationCost(house);
}

// Looks each listed name up until a valid index is found, then answers from the static table for
// the rest of the run. A name missing from the table gives -1 without a lookup, so a further bonus
// name returned by HouseIncomeBonusName needs an entry here.
int32_t BonusIndex(const wChar* name)
{
    struct Cached { const wChar* Name; int32_t Index; bool Known; };
    static Cached cache[] = { { L"GOLD_PER_HOUSE", -1, false }, { L"GOLD_PER_STONE_HOUSE", -1, false },
                              { L"GOLD_PER_TWO_STOREY", -1, false } };
    for (Cached& c : cache) {
        if (wcscmp(c.Name, name) == 0) {
            if (!c.Known) {
                c.Index = GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, name);
                c.Known = c.Index >= 0;        // a list not yet read is asked again
            }
            return c.Index;
        }
    }
    return -1;
}

// The burned layout: the caption, then demolish and rebuild.
void RefreshBurnedHouse(CGuiPanel* panel, CMVOrvaneProductionBuilding* house)
{
    ShowHouseDetails(panel, false, 2);
    // The height of one text row, used if the label is missing. Otherwise h grows with the number
    // of wrapped rows, counting at least one, and everything below moves down with it.
    float h = 33.0f;
    if (CLabel* resident = panel->GetLabel(L"LAB_RESIDENT")) {
        wChar text[128] = {};
        GetTextFromTextListByKeyName(text, 128, L"CAP_BurnedHouse");
        resident->SetText(text);
        resident->SetPosition(qeFloat2(33.0f, 53.0f));
        resident->Show(true);
        h = 33.0f * (float)(resident->GetTextRows() > 0 ? resident->GetTextRows() : 1);
    }
    if (CLabel* caption = panel->GetLabel(L"LAB_CAP_UPGRADES")) {
        wChar text[64] = {};
        GetTextFromTextListByKeyName(text, 64, L"CAP_Actions");
        caption->SetText(text);
        caption->SetPosition(qeFloat2(21.0f, h + 55.0f));
        caption->Show(true);
    }
    if (CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_UPGRADES_BACK")) {
        back->SetPosition(qeFloat2(21.0f, h + 53.0f));
        back->Visible = true;
    }
    // With a one-row text h is 33: the actions caption sits at 88 and the two buttons at 124 and
    // 162.
    float y = h + 91.0f;
    const struct { const wChar* Key; int32_t Hint; } rows[] = { { L"CAP_BurnedBuildingDemolish", -1 },
                                                               { L"CAP_BurnedBuildingRebuild", 58 } };
    for (int32_t r = 0; r < 2; r++, y += 38.0f) {
        CButton* button = ActionRowButton(panel, r);
        if (!button) {
            continue;
        }
        wChar text[128] = {};
        GetTextFromTextListByKeyName(text, 128, rows[r].Key);
        button->SetText(text);
        ShowButtonIfHidden(button);
        button->SetPosition(qeFloat2(63.0f, y));
        // Demolish is always enabled; rebuild needs the full build cost in stock.
        // UpdateBurnedHouse asks for the cost again at the press.
        button->Disabled = r == 1 && !CanAffordBuildCost(house);
        button->Selected = false;
        button->HintSort = rows[r].Hint;
        if (CSpriteHolder* bar = ActionRowBar(panel, r)) {
            bar->Visible = false;
        }
    }
    // Takes back the loop's last step, so y is the top of the rebuild button again. In the one-row
    // case y goes from 200 to 162, and the window becomes 214 high.
    y -= 38.0f;
    SizeWindow(panel, y + 10.0f, y + 14.0f, y + 52.0f);
}

// Step 9 of the refresh: the upgrade rows, the change-into row and the repair row from y
// down; returns the y below them.
float RefreshActionRows(CGuiPanel* panel, const CMVOrvaneProductionBuilding* house, float y)
{
    // Counts the rows in use: upgrades first, then change-into, then repair. Whatever lies from r
    // on is hidden further down.
    int32_t r = 0;
    const int32_t upgrades = UpgradeRowCount(house);
    for (int32_t u = 0; u < upgrades; u++) {
        CButton* button = ActionRowButton(panel, u);
        const TemplateUpgradeLevel* entry = ShownUpgradeLevel(house, u);
        if (button && entry) {
            if (entry->UpgradeName[0]) {
                wChar name[64] = {};
                GetTextFromTextListByKeyName(name, 64, entry->UpgradeName);
                button->SetText(name);
            } else {
                LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, entry->UpgradeName);
            }
            ShowButtonIfHidden(button);
            button->HintSort = 8;
            // The hint carries the upgrade's row number, the same u that UpdateActionRows passes
            // to BuyBuildingUpgrade.
            button->HintVal = u;
        }
        if (button) {
            button->Selected = false;
            // A finished upgrade stays on show as selected, and being disabled it cannot pass
            // Pressed, so it is not bought again.
            if (UpgradeComplete(house, u)) {
                button->Selected = true;
                button->Disabled = true;
            } else {
                button->Disabled = entry && !CostsAffordable(entry->CostFlatFee, &GameGlobal.Player.Resources);
            }
        }
        r = u + 1;
    }
    const int32_t changeRow = ChangeIntoRow(house);
    if (changeRow >= 0) {
        if (CButton* button = ActionRowButton(panel, changeRow)) {
            wChar name[64] = {};
            GetTextFromTextListByKeyName(name, 64, QueryFieldStringByKeyname(KIND_TABLE, house->Template->ChangeIntoBuilding, 2));
            button->SetText(name);
            ShowButtonIfHidden(button);
            const ChangeIntoResult can = CanChangeBuildingInto(house);
            button->Disabled = can != CHANGE_INTO_DONE && can != CHANGE_INTO_BAD_KEY;
            button->Selected = false;
            button->HintSort = 9;
        }
        r = changeRow + 1;
    }
    const int32_t repairRow = HouseRepairRow(house);
    if (repairRow >= 0) {
        if (CButton* button = ActionRowButton(panel, repairRow)) {
            wChar text[64] = {};
            GetTextFromTextListByKeyName(text, 64, L"HINT_RepairBuilding");
            button->SetText(text);
            ShowButtonIfHidden(button);
            button->Disabled = !RepairAffordable(house);
            button->Selected = false;
            button->HintSort = 54;
        }
        r = repairRow + 1;
    }
    // Rows used by an earlier house or state would otherwise stay on screen, and a visible
    // leftover would also be given a place by the next loop.
    for (; r < HOUSE_ACTION_ROWS; r++) {
        HideButton(ActionRowButton(panel, r));
        if (CSpriteHolder* bar = ActionRowBar(panel, r)) {
            bar->Visible = false;
        }
    }
    // Only visible buttons take up height, so the rows close up without gaps. Two rows starting at
    // y 402 land at 402 and 440, and the returned value is 488.
    for (int32_t i = 0; i < HOUSE_ACTION_ROWS; i++) {
        CButton* button = ActionRowButton(panel, i);
        if (button && button->Visible) {
            button->SetPosition(qeFloat2(63.0f, y));
            if (CSpriteHolder* bar = ActionRowBar(panel, i)) {
                bar->SetPosition(qeFloat2(67.0f, y + 3.0f));
            }
            y += 38.0f;
        }
    }
    return y + 10.0f;
}

void RefreshOrdinaryHouse(CGuiPanel* panel, CMVOrvaneProductionBuilding* house)
{
    ShowHouseDetails(panel, true);
    wChar caption[64] = {};
    wChar line[128] = {};
    GetTextFromTextListByKeyName(caption, 64, L"CAP_HouseResident");
    // The first number leaves out residents already marked for removal, so it can be lower than
    // the length of the Inmates list.
    FormatString(line, 128, L"%s %d/%d", caption, PresentResidents(house), house->MaxInmates);
    SetLabel(panel, L"LAB_RESIDENT", line);

    // Printed with %c in front of the income. If the resource table has no rows, the value stays 1
    // and the error is logged.
    int32_t glyph = 1;
    if (GetBaseRowCount(RESOURCE_TABLE) > 0) {
        glyph = GetFieldInt(RESOURCE_TABLE, 6, 0);
    } else {
        LogMessage(L"Error! QueryFieldInt(Wrong Base Link):%s-%d-%d\n", L"Resources", 0, 6);
    }
    wChar perYear[64] = {};
    GetTextFromTextListByKeyName(caption, 64, L"CAP_HouseIncome");
    GetTextFromTextListByKeyName(perYear, 64, L"perYear");
    FormatString(line, 128, L"%s %c%d %s", caption, (wChar)glyph, (int32_t)HouseYearlyIncome(house), perYear);
    SetLabel(panel, L"LAB_INCOME", line);

    GetTextFromTextListByKeyName(caption, 64, L"SI_Happiness");
    FormatString(line, 128, L"%s: %d", caption, house->InmateHappiness);
    SetLabel(panel, L"LAB_CAP_SENTIMENT", line);
    FillSentimentGrid(panel, house->InmateSentiments, house->Inmates.ElementNum() == 0);

    // All slots are hidden first, since the loop only turns slots on; a shrunken inventory would
    // otherwise keep showing old goods.
    HideSlots(panel);
    int32_t n = 0;
    // i walks the inventory while n counts the filled slots. Null entries and amounts up to 0.5
    // use no slot, so the shown goods stay packed; goods beyond the last slot are not shown.
    for (uint32_t i = 0; i < house->Inventory.ElementNum() && n < HOUSE_INVENTORY_SLOTS; i++) {
        const InventoryItem* item = house->Inventory[i];
        if (!item || item->Quantity <= 0.5f) {
            continue;
        }
        if (CSpriteHolder* icon = panel->GetSpriteHolder(Named(SLOT_FAMILIES[0], n).c_str())) {
            // The table's coordinates are scaled to a quarter, and a 24 by 24 piece is cut from
            // that point.
            const float left = QueryFieldFloat(RESOURCE_TABLE, item->Resource, 10) * 0.25f;
            const float top = QueryFieldFloat(RESOURCE_TABLE, item->Resource, 11) * 0.25f;
            icon->SetSourceRect(qeFloat4(left, left + 24.0f, top, top + 24.0f));
            icon->Visible = true;
        }
        if (CLabel* label = panel->GetLabel(Named(SLOT_FAMILIES[1], n).c_str())) {
            wChar amount[32];
            // Rounds up, so 0.6 reads as 1 and 2.1 as 3; a shown good never reads 0.
            FormatString(amount, 32, L"%d", (int32_t)ceilf(item->Quantity));
            label->SetText(amount);
            label->Show(true);
        }
        if (CSpriteHolder* hint = panel->GetSpriteHolder(Named(SLOT_FAMILIES[2], n).c_str())) {
            hint->Visible = true;
            hint->HintSort = 25;
            // The hint needs the inventory index, not the slot. If item 0 is skipped, slot 0 shows
            // item 1 and HintVal is 1.
            hint->HintVal = (int32_t)i;
        }
        n++;
    }
    // (n + 2) / 3 rounds up to whole rows of three: 4 goods need 2 rows and give y 360, no goods
    // give 290.
    float y = 35.0f * (float)((n + 2) / 3) + 290.0f;
    CLabel* upgradesCaption = panel->GetLabel(L"LAB_CAP_UPGRADES");
    // The refresh only reads this visibility; ShowHousePanel sets it. That is why a rebuilt house
    // goes through ShowHousePanel and not just a refresh.
    if (upgradesCaption && upgradesCaption->Visible) {
        upgradesCaption->SetPosition(qeFloat2(21.0f, y + 2.0f));
        if (CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_UPGRADES_BACK")) {
            back->SetPosition(qeFloat2(21.0f, y));
        }
        y += 42.0f;
    }
    if (HasActionRows(house)) {
        y = RefreshActionRows(panel, house, y);
    }
    SizeWindow(panel, y - 42.0f, y - 38.0f, y);
}

// Runs CButton::UpdateButton once on every button without raising a tooltip, so that
// states left from an earlier showing are refreshed.
void ButtonPass(CGuiPanel* panel)
{
    for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
        if (CButton* button = panel->Button[i]) {
            button->UpdateButton(false);
        }
    }
}

// The common test for the action rows: a click counts only on a button that is visible and
// enabled. Disabled and Visible must therefore be up to date before it is asked. A null button
// counts as not pressed.
bool Pressed(CButton* button)
{
    return button && button->Visible && !button->Disabled && button->Clicked;
}

} // namespace

// Daily taxes are scaled to a year of 360 days: two residents paying 0.25 a day give 180, and the
// bonus of the house's kind is added. Residents marked for removal still count here, unlike in
// PresentResidents.
float HouseYearlyIncome(const CMVOrvaneProductionBuilding* house)
{
    float income = 0.0f;
    for (uint32_t i = 0; i < house->Inmates.ElementNum(); i++) {
        if (const CMVOrvaneHuman* v = house->Inmates[i]) {
            income += v->TaxesPerDay * 360.0f;
        }
    }
    return income + HouseKindYearlyBonus(house);
}

// A kind for which HouseIncomeBonusName gives null has no bonus and adds 0.
float HouseKindYearlyBonus(const CMVOrvaneProductionBuilding* house)
{
    const wChar* bonus = HouseIncomeBonusName(house->BuildingType);
    return bonus ? GetGlobalBonusValue(&GameGlobal.Player.GlobalBonuses, BonusIndex(bonus)) : 0.0f;
}

int32_t PresentResidents(const CMVOrvaneProductionBuilding* house)
{
    int32_t present = 0;
    for (uint32_t i = 0; i < house->Inmates.ElementNum(); i++) {
        present += house->Inmates[i] && !house->Inmates[i]->RemovalFlag ? 1 : 0;
    }
    return present;
}

// The repair row exists only while the house is both ageing and collapsing, and it follows all
// other rows: two upgrades and a change-into row put it at row 3. It gives -1 when there is
// nothing to repair or no row is left.
int32_t HouseRepairRow(const CMVOrvaneProductionBuilding* house)
{
    if (!HasActionRows(house) || !house->Ageing || !house->Collapsing) {
        return -1;
    }
    const int32_t row = UpgradeRowCount(house) + (ChangeIntoRow(house) >= 0 ? 1 : 0);
    return row < HOUSE_ACTION_ROWS ? row : -1;
}

/*
================
InitHousePanel

Slots 1 to 17 are clones of slot 0, three to a row.
================
*/
void InitHousePanel()
{
    CGuiPanel* panel = WindowPanel();
    if (!panel) {
        return;
    }
    PlaceSentimentGrid(panel, 153.0f);
    for (const wChar* family : SLOT_FAMILIES) {
        const bool holder = wcsncmp(family, L"SPR_", 4) == 0;
        const std::wstring first = Named(family, 0);
        int32_t prototype = holder ? panel->GetSpriteHolderId(first.c_str()) : panel->GetLabelId(first.c_str());
        if (prototype < 0) {
            LogMessage(holder ? L"Error!!! CloneSpriteHolder <%s> in panel <%s>" : L"Error!!! CloneLabel <%s> in panel <%s>",
                       first.c_str(), panel->PanelFileName);
            // When slot 0 is missing from the layout, the panel's first control of that sort is
            // cloned instead. With no such control at all, the family is skipped.
            prototype = 0;
            if ((holder && panel->SpriteHolder.ElementNum() == 0) || (!holder && panel->Label.ElementNum() == 0)) {
                continue;
            }
        }
        // Clones are found only by name, so each gets its numbered KeyName here; without it the
        // lookups through Named would not find slots 1 and up.
        for (int32_t i = 1; i < HOUSE_INVENTORY_SLOTS; i++) {
            const std::wstring name = Named(family, i);
            if (holder) {
                const int32_t clone = panel->CloneSpriteHolderByIndex(prototype);
                if (clone >= 0) {
                    copywchar(name.c_str(), GUI_KEYNAME_CAPACITY, panel->SpriteHolder[(uint32_t)clone]->KeyName);
                }
            } else {
                const int32_t clone = panel->CloneLabelByIndex(prototype);
                if (clone >= 0) {
                    copywchar(name.c_str(), GUI_KEYNAME_CAPACITY, panel->Label[(uint32_t)clone]->KeyName);
                }
            }
        }
    }
    // Column is i % 3 and row i / 3: slot 4 has both at 1, so its icon stands at 142, 315 and its
    // label at 174, 314.
    for (int32_t i = 0; i < HOUSE_INVENTORY_SLOTS; i++) {
        const float c = (float)(i % 3);
        const float r = (float)(i / 3);
        if (CSpriteHolder* icon = panel->GetSpriteHolder(Named(SLOT_FAMILIES[0], i).c_str())) {
            icon->SetPosition(qeFloat2(42.0f + 100.0f * c, 280.0f + 35.0f * r));
        }
        if (CLabel* label = panel->GetLabel(Named(SLOT_FAMILIES[1], i).c_str())) {
            label->SetPosition(qeFloat2(74.0f + 100.0f * c, 279.0f + 35.0f * r));
        }
        if (CSpriteHolder* hint = panel->GetSpriteHolder(Named(SLOT_FAMILIES[2], i).c_str())) {
            hint->SetPosition(qeFloat2(42.0f + 100.0f * c, 279.0f + 35.0f * r));
            hint->HintSort = 25;
            hint->HintVal = 0;
        }
    }
    wChar text[64] = {};
    GetTextFromTextListByKeyName(text, 64, L"CAP_Inventory");
    SetLabel(panel, L"LAB_INVENTORY", text);
    // Comes after the cloning, so the rebuilt list can take in the new holders and labels.
    panel->RebuildDrawList();
    if (CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_BACKGROUND")) {
        back->SetSourceRect(qeFloat4(10.0f, 350.0f, 0.0f, 636.0f));
    }
    if (CSprite3x3Holder* border = panel->GetSprite3x3Holder(L"SP3_BACKGROUND")) {
        border->SetSize(qeFloat2(366.0f, 640.0f));
    }
    PlacePanelInsideScreen(panel, qeFloat2(336.0f, 640.0f));
}

// Also called on an open window after demolish, rebuild, change-into and repair, to set title,
// caption and rows anew for the current state of the selected building.
void ShowHousePanel()
{
    ShowPanel(HOUSE_PANEL);
    BringPanelToFront(HOUSE_PANEL);
    CGuiPanel* panel = WindowPanel();
    CMVOrvaneProductionBuilding* house = GameGlobal.Player.SelectedBuilding;
    if (!panel || !house) {
        return;                                // the next update closes the window
    }
    // The lines belong to the selected house; HideHousePanel deletes that building's display
    // objects again.
    BuildCommuteLines(house);
    wChar title[64] = {};
    GetTextFromTextListByKeyName(title, 64, QueryFieldString(KIND_TABLE, house->BuildingType, 2));
    SetLabel(panel, L"LAB_TITLE", title);
    if (!house->Burnt) {
        ShowHouseDetails(panel, true);
        CLabel* caption = panel->GetLabel(L"LAB_CAP_UPGRADES");
        CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_UPGRADES_BACK");
        if (!HasActionRows(house)) {
            if (caption) {
                caption->Show(false);
            }
            if (back) {
                back->Visible = false;
            }
            for (int32_t r = 0; r < HOUSE_ACTION_ROWS; r++) {
                if (CButton* button = ActionRowButton(panel, r)) {
                    button->ShowButton(false);
                }
            }
        } else {
            wChar text[64] = {};
            GetTextFromTextListByKeyName(text, 64, L"CAP_Upgrades");
            if (caption) {
                caption->SetText(text);
                caption->Show(true);
            }
            if (back) {
                back->Visible = true;
            }
        }
        // At 1 no flash is running; a bought upgrade sets its row to 0. A flash from an earlier
        // showing is thus not carried over to this house.
        for (float& flash : HousePanel.FlashProgress) {
            flash = 1.0f;
        }
    }
    RefreshHousePanel(house);
    // The refresh has just been done, so the request is cleared; otherwise the next frame would
    // repeat it.
    house->PanelDirty = 0;
    ButtonPass(panel);
}

void RefreshHousePanel(CMVOrvaneProductionBuilding* house)
{
    CGuiPanel* panel = WindowPanel();
    if (!panel || !house) {
        return;
    }
    if (house->Burnt) {
        RefreshBurnedHouse(panel, house);
    } else {
        RefreshOrdinaryHouse(panel, house);
    }
}

void HideHousePanel()
{
    if (!WindowShown()) {
        return;
    }
    // Relies on the selection still naming the house whose lines were drawn, so this must run
    // before the selection is cleared or replaced.
    if (GameGlobal.Player.SelectedBuilding) {
        DeleteBuildingDisplayObjects(GameGlobal.Player.SelectedBuilding);
    }
    HidePanel(HOUSE_PANEL);
}

namespace {

// Demolish and rebuild of a burned house. A house already queued for removal takes no
// second demolish, so its removal script runs once; rebuild asks the stock at the press.
void UpdateBurnedHouse(CGuiPanel* panel, CMVOrvaneProductionBuilding* house)
{
    if (Pressed(ActionRowButton(panel, 0))) {
        if (!house->RemovalFlag) {
            QueueObjectRemoval(house);
            RunBuildingDestroyScript(house);
        }
        ShowHousePanel();
        return;
    }
    if (Pressed(ActionRowButton(panel, 1))) {
        if (CanAffordBuildCost(house)) {
            RebuildBurntBuilding(house);
            // Set only after a rebuild that was paid for.
            GameGlobal.Player.RehouseRequested = 1;
        } else {
            LogMessage(L"Warning! Rebuild of a burned house: the stock no longer holds its cost, nothing was taken");
        }
        ShowHousePanel();
    }
}

// The purchases of the action rows: each is checked against the stock at the press (the
// enabled state is the last refresh's), so a stock fallen since takes nothing, and a
// refused row does not flash: its flash bar runs only over a bought action.
void UpdateActionRows(CGuiPanel* panel, CMVOrvaneProductionBuilding* house)
{
    const int32_t upgrades = UpgradeRowCount(house);
    // The loop does not stop at the first purchase: each row is tested for itself, and
    // BuyBuildingUpgrade checks the stock again for each.
    for (int32_t u = 0; u < upgrades; u++) {
        if (!Pressed(ActionRowButton(panel, u))) {
            continue;
        }
        UpgradeFollowUps followUps;
        if (BuyBuildingUpgrade(house, u, &GameGlobal.Player.Resources, &followUps) == UPGRADE_BOUGHT) {
            HousePanel.FlashProgress[u] = 0.0f;      // only a bought row flashes
            if (followUps.InventorySpace) {
                RecalculateInventorySpace(&GameGlobal.Player);
            }
        }
        // Set after a refusal too, so that the next frame shows what the stock can pay for now.
        house->PanelDirty = 1;
    }
    const int32_t changeRow = ChangeIntoRow(house);
    if (changeRow >= 0 && Pressed(ActionRowButton(panel, changeRow))) {
        CMVOrvaneProductionBuilding* created = nullptr;
        if (ChangeBuildingInto(&GameGlobal.Player, house, &created) == CHANGE_INTO_DONE && created) {
            HousePanel.FlashProgress[changeRow] = 0.0f;
            // Has to come before ShowHousePanel, which reads the building from the selection.
            GameGlobal.Player.SelectedBuilding = created;   // without the selection's highlight, sound or requests
            ShowHousePanel();
        } else {
            house->PanelDirty = 1;             // a refused change: the row shows the stock of now
        }
        // Leaves before the repair row is looked at, because after a change the house variable no
        // longer names the selected building.
        return;
    }
    const int32_t repairRow = HouseRepairRow(house);
    CButton* repair = repairRow >= 0 ? ActionRowButton(panel, repairRow) : nullptr;
    if (!repair) {
        return;
    }
    // Worked out anew every frame, so this button follows the coins without a refresh, and the
    // press below is judged by the stock of this moment.
    repair->Disabled = !RepairAffordable(house);
    if (Pressed(repair)) {
        HousePanel.FlashProgress[repairRow] = 0.0f;
        RenovateHouse(house);
        ShowHousePanel();
    }
}

} // namespace

/*
================
UpdateHousePanel

Every frame while the window is open: the refresh the house asks for, the close button,
the burned house's two actions, or the flash bars and the purchases of the action rows.
================
*/
void UpdateHousePanel()
{
    if (!WindowShown()) {
        return;
    }
    CGuiPanel* panel = WindowPanel();
    CMVOrvaneProductionBuilding* house = GameGlobal.Player.SelectedBuilding;
    // The selection can end while the window is open; the window then closes itself.
    if (!house) {
        HideHousePanel();
        return;
    }
    // Runs before the input, so the presses below are tested against button states that match the
    // house.
    if (house->PanelDirty) {
        RefreshHousePanel(house);
        house->PanelDirty = 0;
    }
    CButton* close = panel->GetButton(L"BTN_CLOSE");
    if (close && close->Clicked && !close->Disabled) {
        // The window is hidden first, while SelectedBuilding still names the house whose display
        // objects have to go.
        HideHousePanel();
        GameGlobal.Player.SelectBuilding(nullptr);
        return;
    }
    if (house->Burnt) {
        UpdateBurnedHouse(panel, house);
        // In the burned layout rows 0 and 1 mean demolish and rebuild, so the purchase code must
        // not see the same presses.
        return;
    }
    UpdateActionFlashBars(panel, HousePanel.FlashProgress, HOUSE_ACTION_ROWS);
    UpdateActionRows(panel, house);
}
