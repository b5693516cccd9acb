/*
 * Fills and drives the orchard window for the orchard the player has selected. Each update handles
 * input first (the replace-tree answer, the close button, the kind drop-down, the worker and pest
 * buttons) and then rewrites the window from the orchard, so a change made by a button shows in
 * the same update. The yield rules are separate functions that compute from an orchard and a set
 * of multipliers, and the window prints their results. Layout runs downwards: the blocks give
 * their bottom, the fertility line goes below it, the pest block may extend it, and the last value
 * sets the window's height.
 */
#include "OrchardPanel.h"
#include "DropDownList.h"
#include "PenPanel.h"
#include "PopupPanel.h"
#include "Dunmarrow3GamePanels.h"
#include "Morvane_CityStock.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_Player.h"
#include "Morvane_WorkerDistribution.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_WorkerDistribution.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>

// The kind picked in the drop-down, kept here while the replace-tree question is open; the answer
// is handled in a later update, when the list may already be closed. -1 means that nothing has
// been picked yet.
int32_t PendingOrchardSort = -1;

namespace {

// Columns read here: 1 is the key shared with the orchard sorts, 2 the text key of the name, 10
// and 11 the icon's left and top, which are scaled by 0.25 before use.
const int32_t RESOURCE_TABLE = 34;
const int32_t ORCHARD_SORTS = 67;
const int32_t PROFESSION_TABLE = 31;
// Hint kinds stored in a control's HintSort. The HintVal beside them is the orchard sort for
// HINT_KIND, the slot index for HINT_UPKEEP and HINT_YIELD, and 0 for HINT_PEST.
const int32_t HINT_KIND = 15, HINT_UPKEEP = 29, HINT_YIELD = 30, HINT_PEST = 61;
const int32_t PLANTED_STAGE = 8;               // from here a choice waits for the next season
const int32_t ADULT_MONTHS = 144;

// The size test comes first, so the look-up runs only when the table is long enough to hold this
// panel id. Callers must handle a null result.
CGuiPanel* Window()
{
    return PanelTable.ElementNum() > (uint32_t)ORCHARD_PANEL ? FindPanelById(ORCHARD_PANEL) : nullptr;
}
// Null while no orchard is selected; it is read afresh on each call because the selection can
// change between updates.
CMVOrvaneOrchard* Orchard() { return GameGlobal.Player.SelectedOrchard; }

void Text(wChar* buffer, int32_t size, const wChar* key) { GetTextFromTextListByKeyName(buffer, size, key); }

void Hint(CGuiBaseObject* control, int32_t kind, int32_t value)
{
    control->HintSort = kind;
    control->HintVal = value;
}

// Returns the label so that a call to Hint can be wrapped around it. The layout state is reset
// along with the text, so nothing measured for the previous string is carried over.
CLabel* ShowText(CLabel* label, const wChar* text, float x, float y)
{
    label->SetText(text);
    label->SetPosition(qeFloat2(x, y));
    label->Show(true);
    ResetTextLayout(&label->TextScroll);
    return label;
}

void Place(CSpriteHolder* holder, float x, float y)
{
    holder->SetPosition(qeFloat2(x, y));
    holder->SetVisible(true);
}

// The source rectangle is ordered left, right, top, bottom and covers 24 by 24 units. Table values
// of 96 and 192 give left 24, right 48, top 48 and bottom 72.
void ResourceIcon(CSpriteHolder* holder, int32_t resource)
{
    const float left = QueryFieldFloat(RESOURCE_TABLE, resource, 10) * 0.25f;
    const float top = QueryFieldFloat(RESOURCE_TABLE, resource, 11) * 0.25f;
    holder->SetSourceRect(qeFloat4(left, left + 24.0f, top, top + 24.0f));
}

void ResourceName(int32_t resource, wChar* text, int32_t size)
{
    // Terminates the buffer first, so it holds a valid string even if the look-up writes nothing.
    text[0] = 0;
    Text(text, size, QueryFieldString(RESOURCE_TABLE, resource, 2));
}

CSpriteHolder* Slot(CGuiPanel* panel, const wChar* format, int32_t i)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    FormatString(name, GUI_KEYNAME_CAPACITY, format, i);
    return panel->GetSpriteHolder(name);
}

CLabel* SlotLabel(CGuiPanel* panel, const wChar* format, int32_t i)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    FormatString(name, GUI_KEYNAME_CAPACITY, format, i);
    return panel->GetLabel(name);
}

// Can give null for a sort without a template; FillBlocks tests for that before reading the
// entries.
const OrchardPlantTemplate* TemplateOf(int32_t sort)
{
    return OrchardTemplateAt(&GameGlobal.OrchardPlantTemplates, sort);
}

// The tree kind (row of the orchard sorts) whose key is the resource's key.
int32_t KindOfResource(int32_t resource)
{
    return GetFieldId(ORCHARD_SORTS, QueryFieldString(RESOURCE_TABLE, resource, 1));
}

// The reach test is a function pointer in a services table. While it is not set the answer is
// false, and the farm centre multiplier stays at 1.0.
bool FarmCentreReaches(const CMVOrvaneOrchard* orchard)
{
    return OrchardServicesTable.FarmCentreReaches && OrchardServicesTable.FarmCentreReaches(orchard);
}

// One entry of a block: the panel has three slots of each; a template with more entries
// shows the first three, since a fourth slot's look-up would miss and move the first one.
void Entry(CGuiPanel* panel, bool upkeep, int32_t i, int32_t resource, int32_t amount, float top)
{
    // Slots are 100 units apart. Slot 2 with top 281 puts its icon at (242, 282) and its amount at
    // (274, 281).
    const float col = (float)(i % 3), row = (float)(i / 3);
    const int32_t kind = upkeep ? HINT_UPKEEP : HINT_YIELD;
    CSpriteHolder* icon = Slot(panel, upkeep ? L"SPR_IN_RESOURCE_%d" : L"SPR_OUT_RESOURCE_%d", i);
    Place(icon, 42.0f + 100.0f * col, top + 1.0f + 35.0f * row);
    ResourceIcon(icon, resource);
    Hint(icon, kind, i);
    wChar text[32];
    FormatString(text, 32, L"%d", amount);
    Hint(ShowText(SlotLabel(panel, upkeep ? L"LAB_IN_RESOURCE_%d" : L"LAB_OUT_RESOURCE_%d", i), text,
                  74.0f + 100.0f * col, top + 35.0f * row),
         kind, i);
}

// Must run before FillBlocks, which only shows the slots it fills: after a change from a kind with
// three entries to one with a single entry, the other two would otherwise stay on screen.
void HideSlots(CGuiPanel* panel)
{
    for (int32_t i = 0; i < ORCHARD_PANEL_SLOTS; i++) {
        Slot(panel, L"SPR_IN_RESOURCE_%d", i)->SetVisible(false);
        Slot(panel, L"SPR_OUT_RESOURCE_%d", i)->SetVisible(false);
        for (const wChar* format : { L"LAB_IN_RESOURCE_%d", L"LAB_OUT_RESOURCE_%d" }) {
            CLabel* label = SlotLabel(panel, format, i);
            label->Show(false);
            ResetTextLayout(&label->TextScroll);
        }
    }
}

void FillNextKind(CGuiPanel* panel, const CMVOrvaneOrchard* o)
{
    CSpriteHolder* icon = panel->GetSpriteHolder(L"SPR_CROP_TYPE_RESOURCE");
    CLabel* name = panel->GetLabel(L"LAB_CROP_TYPE_RESOURCE");
    wChar text[64];
    // Without a next kind there is no icon, so the text moves left from 72 to 41, and the hint is
    // cleared because the label may still carry the one of an earlier kind.
    if (o->NextOrchardSort == -1) {
        icon->SetVisible(false);
        Text(text, 64, L"PlantNotSelected");
        Hint(ShowText(name, text, 41.0f, 191.0f), 0, 0);
        return;
    }
    // The reverse of KindOfResource: from the sort's key back to the resource row that supplies
    // the icon and the name.
    const int32_t fruit = GetFieldId(RESOURCE_TABLE, QueryFieldString(ORCHARD_SORTS, o->NextOrchardSort, 1));
    icon->SetVisible(true);
    ResourceIcon(icon, fruit);
    ResourceName(fruit, text, 64);
    Hint(ShowText(name, text, 72.0f, 191.0f), HINT_KIND, o->NextOrchardSort);
}

// The upkeep and production blocks; answers the production block's bottom T.
float FillBlocks(CGuiPanel* panel, const CMVOrvaneOrchard* o, const OrchardFigures& m)
{
    Place(panel->GetSpriteHolder(L"SPR_INPUT_BACK"), 21.0f, 237.0f);
    Place(panel->GetSpriteHolder(L"SPR_INPUT_ICON"), 32.0f, 231.0f);
    panel->GetLabel(L"LAB_INPUT")->SetPosition(qeFloat2(80.0f, 239.0f));
    Place(panel->GetSpriteHolder(L"SPR_OUTPUT_BACK"), 21.0f, 327.0f);
    Place(panel->GetSpriteHolder(L"SPR_OUTPUT_ICON"), 32.0f, 321.0f);
    panel->GetLabel(L"LAB_OUTPUT")->SetPosition(qeFloat2(80.0f, 329.0f));
    CLabel* efficiency = panel->GetLabel(L"LAB_EFFICIENCY");
    // Hidden first and shown again only at the end, so both early returns leave no efficiency line
    // behind.
    efficiency->Show(false);
    wChar text[160];
    if (o->OrchardSort == -1) {
        Text(text, 64, L"PlantNotSelected");
        ShowText(panel->GetLabel(L"LAB_IN_RESOURCE_0"), text, 41.0f, 281.0f);
        ShowText(panel->GetLabel(L"LAB_OUT_RESOURCE_0"), text, 41.0f, 372.0f);
        // The caller adds 34 again to place the fertility line, so it is taken off here. Without a
        // kind this gives 407 - 34 = 373; with one it is 441 - 34 = 407.
        return OrchardContentBottom(false, false) - 34.0f;
    }
    const OrchardPlantTemplate* t = TemplateOf(o->OrchardSort);
    if (!t) {
        return OrchardContentBottom(false, false) - 34.0f;   // neither the no-kind line nor any entry
    }
    for (uint32_t i = 0; i < t->Upkeep.ElementNum() && i < (uint32_t)ORCHARD_PANEL_SLOTS; i++) {
        const ResourceAmount* item = t->Upkeep[i];
        // Upkeep grows with the area alone: an amount of 2 on a 4 by 5 orchard shows 40. Soil,
        // pests, bees and the farm centre affect only the production below.
        Entry(panel, true, (int32_t)i, item->ResourceId, item->Amount * o->SizeZ * o->SizeX, 281.0f);
    }
    for (uint32_t i = 0; i < t->Production.ElementNum() && i < (uint32_t)ORCHARD_PANEL_SLOTS; i++) {
        const ResourceAmount* item = t->Production[i];
        Entry(panel, false, (int32_t)i, item->ResourceId, OrchardProductionValue(o, m, item->Amount), 372.0f);
    }
    wChar caption[128];
    Text(caption, 128, L"residentEfficiency");
    FormatString(text, 160, L"<CFFFFD6FF>%s<C> %d%%", caption, OrchardEfficiencyPercent(o, m));
    ShowText(efficiency, text, 42.0f, 407.0f);
    return OrchardContentBottom(true, false) - 34.0f;
}

// The pest block below the fertility line Y; answers the content bottom.
float FillPest(CGuiPanel* panel, const CMVOrvaneOrchard* o, float Y)
{
    CLabel* caption = panel->GetLabel(L"LAB_CAP_PEST");
    CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_PEST_BACK");
    CButton* button = panel->GetButton(L"BTN_PEST");
    // Without pests the block takes no room: its controls are hidden and the bottom stays at the
    // fertility line.
    if (!o->PestActive) {
        caption->Show(false);
        back->SetVisible(false);
        button->ShowButton(false);
        return Y;
    }
    wChar text[128];
    Text(text, 64, L"CAP_PestInfested");
    ShowText(caption, text, 21.0f, Y + 40.0f);
    Place(back, 21.0f, Y + 38.0f);
    Text(text, 128, L"CAP_PestExtermination");
    button->SetText(text);
    // The window is refilled on every update, so ShowButton is called only when the button is
    // still hidden.
    if (!button->Visible) {
        button->ShowButton(true);
    }
    const int32_t coins = (int32_t)GameGlobal.Player.Resources.GetResourceQuantity(0);
    // A cost equal to the coins held leaves the button enabled. UpdateOrchardPanel reads this flag
    // before it accepts a click.
    button->Disabled = CMVOrvaneOrchard::GetPestExterminationCost(o) > coins;
    button->SetPosition(qeFloat2(63.0f, Y + 77.0f));
    Hint(button, HINT_PEST, 0);
    // The same 91 that OrchardContentBottom adds for pests; change both together.
    return Y + 91.0f;
}

// H is the content bottom. The background's source height and drawn height are both H - 4, so it
// is cut to length rather than stretched vertically. With H = 441 the background is 437 high, the
// frame 441, and the height used for placing on the screen 479.
void SizeWindow(CGuiPanel* panel, float H)
{
    CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_BACKGROUND");
    back->SetSourceRect(qeFloat4(10.0f, 350.0f, 0.0f, H - 4.0f));
    back->SetSize(qeFloat2(350.0f, H - 4.0f));
    panel->GetSprite3x3Holder(L"SP3_BACKGROUND")->SetSize(qeFloat2(366.0f, H));
    PlacePanelInsideScreen(panel, qeFloat2(378.0f, H + 38.0f));
}

void UpdateWorkers(CGuiPanel* panel, CMVOrvaneOrchard* o)
{
    const FarmerTargetCity city = TownFarmerTarget();
    // Stays empty when the orchard has no workers, which tells the button code that there is none
    // to release. The lambda looks up Workers[0] when it is called, not when it is made, so it
    // must run while the orchard still has a worker.
    std::function<void()> releaseOwn;
    if (o->Workers.ElementNum() > 0) {
        releaseOwn = [o] { CMVOrvaneOrchard::RemoveWorker(o, o->Workers[0]); };
    }
    // A local copy, so the orchard's own WorkerLimitSet is not changed through this argument.
    int32_t maxWorkers = o->WorkerLimitSet;
    UpdateFarmWorkerButtons(panel, o->WorkerLimit, maxWorkers, city, releaseOwn);
}

} // namespace

// ---------------------------------------------------------------------------------------
// The rules.

OrchardFigures OrchardMultipliers(const CMVOrvaneOrchard* o, bool farmCentreReaches)
{
    // The reach of the farm centre is passed in rather than looked up, so the rule depends only on
    // its arguments. Being reached adds 15 percent.
    OrchardFigures m;
    m.P = OrchardPestYieldFactor(o);
    m.B = OrchardBeeYieldFactor(o);
    m.F = farmCentreReaches ? 1.15f : 1.0f;
    return m;
}

int32_t OrchardProductionValue(const CMVOrvaneOrchard* o, const OrchardFigures& m, int32_t amount)
{
    // SoilQuality is a percentage, hence the final 0.01. An amount of 1 on a 3 by 3 orchard with
    // quality 50, no bonus and multipliers of 1 gives 4.5, which is cut to 4.
    const float value = (((((float)amount * m.F) * (float)o->SizeX) * (float)o->SizeZ) *
                         ((m.B * m.P * (1.0f + o->YieldBonus)) * o->SoilQuality)) * 0.01f;
    // Converting a NaN or an infinity to an integer is undefined in C++, so such a value is shown
    // as 0.
    return std::isfinite(value) ? (int32_t)value : 0;
}

int32_t OrchardShownProduction(const CMVOrvaneOrchard* o, int32_t amount)
{
    return OrchardProductionValue(o, OrchardMultipliers(o, FarmCentreReaches(o)), amount);
}

// The production factors without amount and area. SoilQuality is already in percent, so no 0.01 is
// applied: quality 80 with a bonus of 0.25 and multipliers of 1 gives 100.
int32_t OrchardEfficiencyPercent(const CMVOrvaneOrchard* o, const OrchardFigures& m)
{
    const float value = m.F * m.B * m.P * o->SoilQuality * (1.0f + o->YieldBonus);
    return std::isfinite(value) ? (int32_t)value : 0;
}

float OrchardContentBottom(bool validSort, bool pests)
{
    // Gives 441 with a kind and 407 without; pests raise these to 532 and 498.
    const float Y = (validSort ? 407.0f : 373.0f) + 34.0f;
    return pests ? Y + 91.0f : Y;
}

// At stage 7 a choice of kind 3 sets both fields, so the tree changes at once; at stage 8 only
// NextOrchardSort becomes 3 and the kind grown now stays.
void ApplyOrchardTreeChoice(CMVOrvaneOrchard* o, int32_t kind)
{
    o->NextOrchardSort = kind;
    if (o->Stage < PLANTED_STAGE) {
        o->OrchardSort = kind;
    }
}

// ---------------------------------------------------------------------------------------
// The window.

void InitOrchardPanel()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    // A provisional height; FillOrchardPanel sizes and places the window again from its real
    // content.
    PlacePanelInsideScreen(panel, qeFloat2(378.0f, 300.0f));
    const struct { const wChar* Label; const wChar* Key; } captions[] = {
        { L"LAB_CROP_TYPE", L"HINT_OrchardNextSeason" }, { L"LAB_INPUT", L"CAP_Upkeep" }, { L"LAB_OUTPUT", L"BO_Production" },
    };
    wChar text[64];
    for (const auto& c : captions) {
        Text(text, 64, c.Key);
        panel->GetLabel(c.Label)->SetText(text);
    }
    wChar farmer[128] = {};
    Text(farmer, 128, QueryFieldString(PROFESSION_TABLE, FarmerProfessionRow(), 2));
    // The profession's name also goes into the engine's shared hint string, cut to 64 characters,
    // so QEngine must exist before this runs.
    copywchar(farmer, 64, QEngine->HintColouredString);
    QEngine->HintColourKind = 1;
    SetFarmerTargetHints(panel, farmer);
}

/*
================
FillOrchardPanel

Every line from the selected orchard: the workers, the kind of the next season, the upkeep
and the production of the kind grown now, its efficiency and fertility and the pests; the
window takes the height its lines need.
================
*/
void FillOrchardPanel()
{
    CGuiPanel* panel = Window();
    CMVOrvaneOrchard* o = Orchard();
    if (!panel || !o) {
        return;
    }
    // Worked out once per fill and handed on, so the production amounts and the efficiency line
    // rest on the same multipliers.
    const OrchardFigures m = OrchardMultipliers(o, FarmCentreReaches(o));
    wChar text[160];
    FormatString(text, 64, L"(%d/%d)", (int32_t)o->Workers.ElementNum(), o->WorkerLimit);
    panel->GetLabel(L"LAB_WORKER_AMOUNT")->SetText(text);
    const int32_t farmer = FarmerProfessionRow();
    // A negative farmer row means the profession was not found; the line then reads "0 / 0" and
    // neither look-up is made with a bad row.
    const int32_t* count = farmer >= 0 ? ProfessionTarget(farmer) : nullptr;
    FormatString(text, 32, L"%d / %d", count ? *count : 0, farmer >= 0 ? ProfessionJobPlaces(farmer) : 0);
    panel->GetLabel(L"LAB_LIMIT_AMOUNT")->SetText(text);
    FillNextKind(panel, o);
    HideSlots(panel);
    const float T = FillBlocks(panel, o, m);
    wChar caption[128];
    Text(caption, 128, L"HINT_Fertility");
    // Fertility comes from PlacementSoilQuality, whereas production and efficiency use
    // SoilQuality, so the two percentages can differ even with all multipliers at 1.
    const float fertility = o->PlacementSoilQuality;
    FormatString(text, 160, L"<CFFFFD6FF>%s<C> %d%%", caption, std::isfinite(fertility) ? (int32_t)fertility : 0);
    const float Y = T + 34.0f;
    ShowText(panel->GetLabel(L"LAB_FERTILITY"), text, 42.0f, Y);
    SizeWindow(panel, FillPest(panel, o, Y));
}

void OpenOrchardDropDown()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    panel->GetSpriteHolder(L"SPR_DROPDOWN_BACKGROUND")->SetVisible(true);
    panel->GetSprite3x3Holder(L"SP3_DROPDOWN_FRAME")->SetVisible(true);
    CListBox* list = panel->GetListBox(L"LSB_DROPDOWN_LIST");
    list->SetVisible(true);
    if (Orchard()) {
        // With an orchard selected the list opens without a marked row, so an earlier pick is not
        // carried over.
        list->SelectedIndex = -1;
    }
    // Kept across Clear and written back after the rows are added, so the rebuild does not decide
    // the selection.
    const int32_t selected = list->SelectedIndex;
    list->Clear();
    const CContainer<int32_t>& seedlings = GameGlobal.Player.UnlockedSeedlings;
    wChar name[32];
    // One row per unlocked seedling, in the same order. UpdateOrchardPanel uses the selected row's
    // index directly as an index into this container, so skipping or sorting rows here would plant
    // the wrong kind.
    for (uint32_t i = 0; i < seedlings.ElementNum(); i++) {
        const int32_t resource = *seedlings[i];
        ListRow* row = NewListRow();
        row->UserValue = resource;
        ListCell* icon = AddListCell(row);
        const float left = QueryFieldFloat(RESOURCE_TABLE, resource, 10) * 0.25f;
        const float top = QueryFieldFloat(RESOURCE_TABLE, resource, 11) * 0.25f;
        icon->SourceRect[0] = left;
        icon->SourceRect[1] = left + 24.0f;
        icon->SourceRect[2] = top;
        icon->SourceRect[3] = top + 24.0f;
        ResourceName(resource, name, 32);
        FormatString(AddListCell(row)->Text, LIST_CELL_TEXT_CAPACITY, L"%s", name);
        // The third cell is left without text; each row has an icon cell, a name cell and this
        // one.
        AddListCell(row)->Text[0] = 0;
        list->AppendRow(row);
    }
    list->SelectedIndex = selected;
}

void CloseOrchardDropDown()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    panel->GetSpriteHolder(L"SPR_DROPDOWN_BACKGROUND")->SetVisible(false);
    panel->GetSprite3x3Holder(L"SP3_DROPDOWN_FRAME")->SetVisible(false);
    panel->GetListBox(L"LSB_DROPDOWN_LIST")->SetVisible(false);
}

void HideOrchardPanel()
{
    // The panel is looked up first, so visibility is only asked for a panel that exists.
    if (Window() && IsPanelVisible(ORCHARD_PANEL)) {
        HidePanel(ORCHARD_PANEL);
    }
}

void UpdateOrchardPanel()
{
    CGuiPanel* panel = Window();
    if (!panel || !IsPanelVisible(ORCHARD_PANEL)) {
        return;
    }
    CMVOrvaneOrchard* o = Orchard();
    // 1. The replace-tree question's answer.
    if (PopupKind == POPUP_ORCHARD_REPLACE_TREE && PopupResult == POPUP_RESULT_ACCEPTED) {
        // The orchard may have been deselected while the question was open; the answer is then
        // dropped without effect.
        if (o && PendingOrchardSort >= 0) {
            ApplyOrchardTreeChoice(o, PendingOrchardSort);
            FillOrchardPanel();
        }
        // Cleared even if nothing was applied, otherwise the same answer would be handled again on
        // the next update.
        PopupKind = 0;
        PopupResult = 0;
    }
    // 2. The close button.
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        HideOrchardPanel();
        GameGlobal.Player.SelectOrchard(nullptr);   // highlight off, the hide request, selection cleared
        // The local pointer was read before the selection was cleared, so it is reset by hand.
        // That skips the drop-down step and leads to the return in step 4.
        o = nullptr;
    }
    // 3, 5 and 6. The drop-down's outside press, the choice and the openers.
    const DropDownEvent event = o ? StepDropDown(ORCHARD_PANEL, L"SPR_CROP_TYPE_BACK", OpenOrchardDropDown, CloseOrchardDropDown)
                                  : DDE_NONE;
    // 4. No orchard: the window goes.
    if (!o) {
        // Also reached when the orchard was deselected elsewhere, so the window does not outlive
        // its selection.
        HideOrchardPanel();
        return;
    }
    if (event == DDE_CHOSEN) {
        CListBox* list = panel->GetListBox(L"LSB_DROPDOWN_LIST");
        // Marks the choice as handled, so one pick is not taken up twice.
        list->SelectionChanged = false;
        CloseOrchardDropDown();
        const CContainer<int32_t>& seedlings = GameGlobal.Player.UnlockedSeedlings;
        // The index is checked against the container as it is now, not as it was when the list was
        // filled.
        if (list->SelectedIndex >= 0 && (uint32_t)list->SelectedIndex < seedlings.ElementNum()) {
            const int32_t kind = KindOfResource(*seedlings[(uint32_t)list->SelectedIndex]);
            PendingOrchardSort = kind;
            // With no tree now or none set for next season there is nothing to replace, so the
            // choice applies without asking. Otherwise it waits in PendingOrchardSort for the
            // popup's answer, which step 1 picks up.
            if (o->OrchardSort == -1 || o->NextOrchardSort == -1) {
                ApplyOrchardTreeChoice(o, kind);
                FillOrchardPanel();
            } else {
                ShowPopupPanel(POPUP_ORCHARD_REPLACE_TREE);
            }
        }
    }
    // 7 to 9. The worker and Farmer buttons.
    UpdateWorkers(panel, o);
    // 10. The pests.
    CButton* pest = panel->GetButton(L"BTN_PEST");
    if (o->PestActive && !pest->Disabled && pest->Clicked) {
        // The pests go only if the payment succeeds; the refill below then hides their block and
        // shrinks the window in the same update.
        if (PayPestCure(CMVOrvaneOrchard::GetPestExterminationCost(o))) {
            o->PestActive = 0;
        }
    }
    FillOrchardPanel();
}
