/*
 * Runs the town hall window from the live game state, with no state of its own beyond the view
 * flag, the decree keys of the last opening and a cached table row. The first functions are plain
 * rules that turn numbers into text keys and strings; the readers below them gather those numbers
 * from the city and the player. Set-up clones and places the controls and has to come before a
 * show, because the views find the cloned labels by name. Showing fills the panel and records the
 * chosen decrees. The frame update then polls the buttons, and a change of decrees is followed by
 * new slots, recalculated bonuses and a redrawn view, in that order.
 */
#include "TownOverviewPanel.h"
#include "DecreesPanel.h"
#include "Dunmarrow3Tutorial.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_Player.h"
#include "Morvane_SocialPolicies.h"
#include "QDL2_CityStatistics.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_TextTokens.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cwchar>

uint8_t OverviewShowsBonuses = 0;
CContainer<UnlockedPolicyName> OpenedDecreeKeys{ 16, 16 };

static const int32_t RESOURCE_TABLE = 34;
// Kept apart from row numbers so that the result of a failed search can be cached as well. Readers
// take a negative row as no row.
static const int32_t NOT_LOOKED_UP = -2;
static int32_t CoinRow = NOT_LOOKED_UP;

// ---------------------------------------------------------------------------------------
// The rules of what the window shows.

const wChar* ChooseAdvisorKey(const AdvisorFacts& f)
{
    // Stock limits grow with the population, issue limits are fixed. With 100 residents, 150 units
    // in category 7 are below 200, so the food advice wins even if issue 9 stands at 40. In a town
    // without residents the stock limits are all 0, so an empty stock raises no advice.
    const float P = f.Population;
    const float* S = f.Stock;
    const int32_t* I = f.Issues;
    if (S[7] < 2.0f * P) return L"ADV_LowFood";
    if (I[9] < 60) return L"ADV_Housing50";
    if (S[5] < P) return L"ADV_LowFirewood";
    if (f.Happiness < 50) return L"ADV_Happiness50";
    if (I[6] < 50) return L"ADV_BasicGoods50";
    if (I[7] < 50) return L"ADV_LuxuryGoodsRising";
    if (I[0] < 50) return L"ADV_Health50";
    if (S[1] < 0.5f * P) return L"ADV_LowLumber";
    if (S[2] < 0.4f * P) return L"ADV_LowStone";
    if (S[3] < 0.3f * P) return L"ADV_LowIron";
    if (S[4] < 0.3f * P) return L"ADV_LowTools";
    // A stock of category 6 below the limit is passed over while the town has no building that the
    // facts count, and the later rules get their turn.
    if (S[6] < 0.3f * P && f.HasCoalBuilding) return L"ADV_LowCoal";
    if (I[1] < 50) return L"ADV_Safety50";
    if (I[2] < 50) return L"ADV_Immigration50";
    if (I[3] < 50) return L"ADV_Loyalty50";
    if (I[4] < 50) return L"ADV_Religion50";
    if (I[5] < 50) return L"ADV_Education50";
    if (I[8] < 50) return L"ADV_Taxes50";
    // Reached when no shortage or low value was found, so the greeting for days 0 to 89 gives way
    // to any real problem.
    if (f.DaysFromStart < 90) return L"ADV_Start";
    return L"ADV_Cheer";
}

void FormatBonusValue(const wChar* kind, float v, int32_t oneDecimal, wChar* text, int units)
{
    // A null kind becomes an empty word, which matches none of the names and ends in the
    // two-decimal form of the last branch.
    const wChar* k = kind ? kind : L"";
    if (wcscmp(k, L"PERCENT") == 0) {
        // The value is a fraction, and the percentage is cut toward zero: 0.125 gives "+12%" and
        // -0.5 gives "-50%". The sign is chosen before the cut, so 0.005 shows "+0%". The minus
        // comes from the number itself, and zero has no sign.
        FormatString(text, units, v > 0.0f ? L"+%d%%" : L"%d%%", (int32_t)(v * 100.0f));
    } else if (wcscmp(k, L"BOOL") == 0) {
        // A switch has no amount to show; the row's name says it all and its value cell stays
        // empty.
        text[0] = 0;
    } else if (wcscmp(k, L"VALUE") == 0) {
        // The round trip through an integer finds values without a fraction. 3.0 shows "+3" and
        // 2.5 shows "+2.5", while a oneDecimal of 1 turns 3.0 into "+3.0".
        const bool whole = v == (float)(int32_t)v;
        if (whole && oneDecimal != 1) {
            FormatString(text, units, v > 0.0f ? L"+%d" : L"%d", (int32_t)v);
        } else {
            FormatString(text, units, v > 0.0f ? L"+%0.1f" : L"%0.1f", (double)v);
        }
    } else {
        FormatString(text, units, L"%0.2f", (double)v);
    }
}

int32_t OverviewLineValue(int32_t line, const int32_t issues[10], bool creative)
{
    // Tested before the line number, so the issues are not read at all in this mode.
    if (creative) {
        return 100;
    }
    if (line == 0) {
        int32_t sum = 0;
        for (int i = 0; i < 10; i++) {
            sum += issues[i];
        }
        // Issues that add up to 567 give 56.
        return (int32_t)((float)sum * 0.1f);
    }
    return line >= 1 && line <= 10 ? issues[line - 1] : 0;
}

const wChar* TownTitleKey(int32_t rank)
{
    switch (rank) {
    case 0: return L"BU_Townhouse";
    case 1: return L"BU_GatheringHall";
    case 2: return L"BU_Townhall";
    case 3: return L"BU_CouncilHall";
    // Takes in every rank outside 0 to 3, negative ones included.
    default: return L"BU_RoyalHall";
    }
}

// ---------------------------------------------------------------------------------------
// What the window reads of the game.

static CGuiPanel* Window()
{
    // The table must already reach index 31 before the panel is asked for. Callers treat null as a
    // window that does not exist yet and return.
    return PanelTable.ElementNum() > (uint32_t)TOWN_OVERVIEW_PANEL ? GetPanelById(TOWN_OVERVIEW_PANEL) : nullptr;
}

static SocialPolicyManager& Policies() { return GameGlobal.SocialPolicies; }
static bool Creative() { return GameGlobal.NewGameMode == GAME_MODE_NO_STATISTICS; }

static int32_t OverviewCoinRow()
{
    if (CoinRow == NOT_LOOKED_UP) {
        CoinRow = GetFieldId(RESOURCE_TABLE, L"Coin");   // a miss logs its own line, once
    }
    return CoinRow;
}

// Without this the cached row number would still be used after the resource table has changed its
// order.
void ResetTownOverviewCoinRow() { CoinRow = NOT_LOOKED_UP; }

static float CoinsInStock()
{
    const int32_t row = OverviewCoinRow();
    // Without a coin row the town counts as having no coins, which is the sum that a restore of
    // decrees is then given.
    return row >= 0 ? GameGlobal.Player.Resources.GetResourceQuantity(row) : 0.0f;
}

static void CityIssues(int32_t issues[10])
{
    for (int32_t i = 0; i < 10; i++) {
        issues[i] = GetCityNeedValue(i);
    }
}

static AdvisorFacts ReadAdvisorFacts()
{
    AdvisorFacts f;
    f.Population = (float)GameGlobal.Villagers.Humans.ElementNum();
    for (int32_t k = 0; k < 8; k++) {
        f.Stock[k] = GameGlobal.Player.Resources.SumResourceInList(k);
    }
    CityIssues(f.Issues);
    // Happiness comes through the same call as the ten issues, at the index right after them.
    f.Happiness = GetCityNeedValue(10);
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        // The flag is part of the condition, so one match keeps it set through the rest of the
        // list.
        f.HasCoalBuilding = f.HasCoalBuilding || GameGlobal.Buildings[i]->BuildingType == COAL_ADVICE_BUILDING_KIND;
    }
    f.DaysFromStart = GameGlobal.GameCalendar.DaysSinceStart;
    return f;
}

static void KeyText(const wChar* key, wChar* text, int units)
{
    // Callers reuse their buffers in loops; emptying first keeps the text of the previous key from
    // showing again if the look-up writes nothing.
    text[0] = 0;
    GetTextFromTextListByKeyName(text, units, key);   // a key without text logs its line
}

static void ShowLabel(CLabel* label, bool show)
{
    label->Show(show);
    ResetTextLayout(&label->TextScroll);
}

static void Named(wChar* name, const wChar* format, int32_t i)
{
    // The format must hold exactly one %d, and the target must have room for GUI_KEYNAME_CAPACITY
    // characters, since that limit is passed whatever buffer comes in.
    FormatString(name, GUI_KEYNAME_CAPACITY, format, i);
}

static void SetViewCaption(CGuiPanel* panel, const wChar* key)
{
    wChar name[64];
    wChar caption[64];
    KeyText(key, name, 64);
    FormatString(caption, 64, L"%c %s", OVERVIEW_VIEW_GLYPH, name);
    panel->GetButton(L"BTN_OVERVIEW")->SetText(caption);
}

static void WriteInfluence(CGuiPanel* panel)
{
    const float total = GameGlobal.Player.InfluencePointMax;
    wChar text[64];
    // Both figures are cut toward zero, so 12.9 free of 20 reads "12/20".
    FormatString(text, 64, L"%d/%d", (int32_t)DecreeInfluenceLeft(&Policies(), total, -1), (int32_t)total);
    panel->GetLabel(L"LAB_CAP_INFLUENCE_VAL")->SetText(text);
}

// ---------------------------------------------------------------------------------------
// Set-up, show and hide.

struct ControlPlace {
    const wChar* Key;
    float        X, Y;
};

// Fixed positions inside the panel. The prefix of each key decides how PlaceControl finds the
// control, so a new entry must start with BTN_ or LAB_ unless it is a sprite holder.
static const ControlPlace Places[] = {
    { L"SPR_ADVISOR", 0, -42 },           { L"LAB_DECREES", 110, 54 },         { L"BTN_OVERVIEW", 907, 90 },
    { L"SPR_INFLUENCE_BCKG_0", 476, 477 }, { L"LAB_CAP_INFLUENCE", 657, 480 }, { L"LAB_CAP_INFLUENCE_VAL", 692, 480 },
    { L"SPR_INFLUENCE_ICON", 660, 474 },   { L"BTN_RESET", 538, 525 },         { L"LAB_ADVISOR", 54, 340 },
    { L"LAB_ADVISOR_HINT", 54, 368 },
};

static void PlaceControl(CGuiPanel* panel, const ControlPlace& place)
{
    const qeFloat2 at(place.X, place.Y);
    if (wcsncmp(place.Key, L"BTN_", 4) == 0) {
        panel->GetButton(place.Key)->SetPosition(at);
    } else if (wcsncmp(place.Key, L"LAB_", 4) == 0) {
        panel->GetLabel(place.Key)->SetPosition(at);
    } else {
        panel->GetSpriteHolder(place.Key)->SetPosition(at);
    }
}

static void SetValueHint(CGuiBaseObject* control, int32_t kind, int32_t value)
{
    control->HintSort = kind;
    control->HintVal = value;
}

void InitTownOverviewPanel()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    const int32_t namePrototype = panel->GetLabelId(L"LAB_OVERVIEW_NAME_0");
    const int32_t valuePrototype = panel->GetLabelId(L"LAB_OVERVIEW_VAL_0");
    wChar text[128];
    for (int32_t i = 0; i < GetBaseRowCount(SOCIAL_ISSUE_TABLE); i++) {
        CLabel* name = panel->GetLabelByIndex(i == 0 ? namePrototype : panel->CloneLabelByIndex(namePrototype));
        // A clone needs its own key name, since the views look labels up by it, for example
        // LAB_OVERVIEW_NAME_3.
        Named(name->KeyName, L"LAB_OVERVIEW_NAME_%d", i);
        KeyText(QueryFieldString(SOCIAL_ISSUE_TABLE, i, 2), text, 128);
        // A first filling in plain table order; ShowOverviewIssueLines writes the names again in
        // the order of the lines.
        name->SetText(text);
        name->SetPosition(qeFloat2(842.0f, 140.0f + 29.0f * (float)i));
        CLabel* value = panel->GetLabelByIndex(i == 0 ? valuePrototype : panel->CloneLabelByIndex(valuePrototype));
        Named(value->KeyName, L"LAB_OVERVIEW_VAL_%d", i);
        value->SetText(L"0");
        value->SetPosition(qeFloat2(1217.0f, 140.0f + 29.0f * (float)i));
    }
    panel->RebuildDrawList();
    for (const ControlPlace& place : Places) {
        PlaceControl(panel, place);
    }
    wChar name[GUI_KEYNAME_CAPACITY];
    for (int32_t k = 0; k < TOWN_OVERVIEW_SLOTS; k++) {
        Named(name, L"BTN_DECREE_%d", k);
        // Slots are 37 apart, from 90 for slot 0 to 423 for slot 9; the minus button sits 3 lower
        // than its slot.
        panel->GetButton(name)->SetPosition(qeFloat2(516.0f, 90.0f + 37.0f * (float)k));
        Named(name, L"BTN_DECREE_MINUS_%d", k);
        panel->GetButton(name)->SetPosition(qeFloat2(773.0f, 93.0f + 37.0f * (float)k));
    }
    wChar caption[64];
    KeyText(L"influence", caption, 64);
    panel->GetLabel(L"LAB_CAP_INFLUENCE")->SetText(caption);
    SetValueHint(panel->GetLabel(L"LAB_CAP_INFLUENCE"), HINT_KIND_INFLUENCE, 0);
    SetValueHint(panel->GetLabel(L"LAB_CAP_INFLUENCE_VAL"), HINT_KIND_INFLUENCE, 0);
    SetValueHint(panel->GetSpriteHolder(L"SPR_INFLUENCE_ICON"), HINT_KIND_INFLUENCE, 0);
    panel->GetButton(L"BTN_ACCEPT")->ShowButton(false);
    PlacePanelInsideScreen(panel, qeFloat2(1304.0f, 610.0f));
}

void ShowTownOverviewPanel()
{
    CompleteTutorialStepIfCurrent(TOWN_OVERVIEW_TUTORIAL_STEP);
    ShowPanel(TOWN_OVERVIEW_PANEL);
    RefreshOverviewTitleAndSlots();
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    WriteInfluence(panel);
    // Each opening starts with the issue lines, whichever view was left. Flag, caption and visible
    // controls have to change together, because the view button and the reset go by the flag
    // alone.
    OverviewShowsBonuses = 0;
    SetViewCaption(panel, L"overview");
    ShowOverviewIssueLines();
    ShowLabel(panel->GetLabel(L"LAB_NO_BONUS"), false);
    panel->GetListBox(L"LSB_BONUSES")->SetVisible(false);
    // The state that the reset button compares with and returns to. Calling this function again
    // while the window is open would move that point to the present decrees.
    CopyChosenDecreeKeys(&Policies(), &OpenedDecreeKeys);
    wChar advice[512];
    KeyText(ChooseAdvisorKey(ReadAdvisorFacts()), advice, 512);
    // The advice is chosen at the opening; the frame update does not choose it anew when the city
    // changes.
    panel->GetLabel(L"LAB_ADVISOR_HINT")->SetText(advice);
}

void HideTownOverviewPanel()
{
    // The visibility test keeps the player's building selection from being cleared when the window
    // is not open, and lets the close button and a press outside both call this in one frame.
    if (PanelTable.ElementNum() >= 32 && IsPanelVisible(TOWN_OVERVIEW_PANEL)) {
        HidePanel(TOWN_OVERVIEW_PANEL);
        GameGlobal.Player.SelectBuilding(nullptr);
    }
}

// ---------------------------------------------------------------------------------------
// The views.

void ShowOverviewIssueLines()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    ShowLabel(panel->GetLabel(L"LAB_NO_BONUS"), false);
    panel->GetListBox(L"LSB_BONUSES")->SetVisible(false);
    int32_t issues[10];
    CityIssues(issues);
    wChar name[GUI_KEYNAME_CAPACITY];
    wChar text[128];
    for (int32_t j = 0; j < GetBaseRowCount(SOCIAL_ISSUE_TABLE); j++) {
        const int32_t row = j == 0 ? 10 : j - 1;
        Named(name, L"LAB_OVERVIEW_NAME_%d", j);
        CLabel* label = panel->GetLabel(name);
        KeyText(QueryFieldString(SOCIAL_ISSUE_TABLE, row, 2), text, 128);
        label->SetText(text);
        ShowLabel(label, true);
        Named(name, L"LAB_OVERVIEW_VAL_%d", j);
        CLabel* value = panel->GetLabel(name);
        FormatString(text, 64, L"%d", OverviewLineValue(j, issues, Creative()));
        value->SetText(text);
        ShowLabel(value, true);
    }
}

void ShowOverviewDetails()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    // Sets the bonus view instead of toggling it, so the removal of a decree lands here from
    // either view.
    OverviewShowsBonuses = 1;
    SetViewCaption(panel, L"details");
    ShowOverviewBonusList();
}

static ListRow* BonusRow(int32_t j, const GlobalBonusEntry* entry)
{
    ListRow* row = NewListRow();
    // This is the entry's index in PolicyList, not its place in the list box. Entries of value 0
    // get no row, so if entries 0 and 2 are the first with a value, the second row carries 2.
    row->UserValue = j;
    const int32_t tableRow = GetFieldId(BONUS_TABLE, entry->Key);   // a key the table lacks logs its line
    wChar key[128];
    wChar text[128];
    FormatString(key, 128, L"%s", QueryFieldString(BONUS_TABLE, tableRow, 2));
    KeyText(key, text, 128);
    // Tokens are expanded in the work buffer before the copy, so the cell receives finished text.
    ExpandTextTokens(text, 128);
    // The order of the two AddListCell calls sets the columns: name first, value second.
    copywchar(text, LIST_CELL_TEXT_CAPACITY, AddListCell(row)->Text);
    FormatBonusValue(QueryFieldString(BONUS_TABLE, tableRow, 3), entry->Value, QueryFieldInt(BONUS_TABLE, tableRow, 5),
                     text, 128);
    copywchar(text, LIST_CELL_TEXT_CAPACITY, AddListCell(row)->Text);
    return row;
}

void ShowOverviewBonusList()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    wChar name[GUI_KEYNAME_CAPACITY];
    // Both views share the window, so the lines of the other one are hidden before the list or the
    // no-bonus label appears.
    for (int32_t j = 0; j < GetBaseRowCount(SOCIAL_ISSUE_TABLE); j++) {
        Named(name, L"LAB_OVERVIEW_NAME_%d", j);
        ShowLabel(panel->GetLabel(name), false);
        Named(name, L"LAB_OVERVIEW_VAL_%d", j);
        ShowLabel(panel->GetLabel(name), false);
    }
    CListBox* list = panel->GetListBox(L"LSB_BONUSES");
    const GlobalBonusManager& bonuses = GameGlobal.Player.GlobalBonuses;
    if (CountNonZeroPolicyBonuses(&bonuses) < 1) {
        ShowLabel(panel->GetLabel(L"LAB_NO_BONUS"), true);
        list->SetVisible(false);
        return;
    }
    ShowLabel(panel->GetLabel(L"LAB_NO_BONUS"), false);
    list->SetVisible(true);
    // The list is rebuilt from nothing, so selection and scroll position are read before Clear and
    // put back after the last row. The slider is set to the same first row to agree with the list.
    const int32_t selected = list->SelectedIndex;
    const int32_t first = list->FirstVisibleRow;
    list->Clear();
    for (uint32_t j = 0; j < bonuses.PolicyList.ElementNum(); j++) {
        if (bonuses.PolicyList[j]->Value != 0.0f) {
            list->AppendRow(BonusRow((int32_t)j, bonuses.PolicyList[j]));
        }
    }
    list->SelectedIndex = selected;
    list->FirstVisibleRow = first;
    list->ScrollBar.SliderPosition = first;
}

void RefreshOverviewTitleAndSlots()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    wChar text[128];
    KeyText(TownTitleKey(GameGlobal.Player.TownHallLevel), text, 128);
    panel->GetLabel(L"LAB_TITLE")->SetText(text);
    const CContainer<AdoptedPolicy>& chosen = Policies().AdoptedPolicies;
    wChar name[GUI_KEYNAME_CAPACITY];
    for (int32_t k = 0; k < TOWN_OVERVIEW_SLOTS; k++) {
        // Chosen decrees fill the slots from the top without gaps: with three of them, slots 0 to
        // 2 are filled and the rest show "+".
        const bool filled = (uint32_t)k < chosen.ElementNum();
        const PolicyLevel* level = filled ? chosen[(uint32_t)k]->Level : nullptr;
        Named(name, L"BTN_DECREE_%d", k);
        // A chosen decree without a level gets an empty caption, not the "+" that would mark the
        // slot as free.
        panel->GetButton(name)->SetText(filled ? (level ? level->Name : L"") : L"+");
        Named(name, L"BTN_DECREE_MINUS_%d", k);
        panel->GetButton(name)->ShowButton(filled);
    }
}

// ---------------------------------------------------------------------------------------
// The per-frame update.

static bool PointerInside(const CGuiPanel* panel, const qeFloat2& p)
{
    // The comparisons are strict, so a press exactly on the border counts as outside and closes
    // the window.
    return p.x > panel->Position.x && p.x < panel->Position.x + panel->Size.x && p.y > panel->Position.y &&
           p.y < panel->Position.y + panel->Size.y;
}

static void UpdateResetButton(CGuiPanel* panel)
{
    CButton* reset = panel->GetButton(L"BTN_RESET");
    reset->Disabled = ChosenDecreesMatch(&Policies(), OpenedDecreeKeys);
    // Disabled was worked out just above from the present decrees, so a click has no effect while
    // there is nothing to put back.
    if (!reset->Clicked || reset->Disabled) {
        return;
    }
    RestoreChosenDecrees(&Policies(), OpenedDecreeKeys, CoinsInStock());
    // The slots follow from the restored list, and the bonuses must be recalculated before the
    // list is redrawn, because its rows are read from them.
    RefreshOverviewTitleAndSlots();
    RecalculateGlobalBonuses(&GameGlobal.Player.GlobalBonuses);
    if (OverviewShowsBonuses) {
        ShowOverviewBonusList();
    }
}

static void UpdateViewButton(CGuiPanel* panel)
{
    if (!panel->GetButton(L"BTN_OVERVIEW")->Clicked) {
        return;
    }
    // The caption names the view now on show, not the one a click would lead to.
    if (OverviewShowsBonuses) {
        OverviewShowsBonuses = 0;
        SetViewCaption(panel, L"overview");
        ShowOverviewIssueLines();
    } else {
        OverviewShowsBonuses = 1;
        SetViewCaption(panel, L"details");
        ShowOverviewBonusList();
    }
}

static void UpdateSlots(CGuiPanel* panel)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    for (int32_t k = 0; k < TOWN_OVERVIEW_SLOTS; k++) {
        // Counted anew for every slot, because a removal earlier in this loop changes the number
        // of chosen decrees.
        const bool filled = (uint32_t)k < Policies().AdoptedPolicies.ElementNum();
        Named(name, L"BTN_DECREE_%d", k);
        CButton* slot = panel->GetButton(name);
        slot->HintSort = filled ? 0 : 1;
        FormatString(slot->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", filled ? L"" : L"HINT_AddDecree");
        if (slot->Clicked) {
            // A filled slot passes its index, so that its decree is replaced; -1 asks for an
            // addition.
            ShowDecreesPanel(filled ? k : -1);
        }
        Named(name, L"BTN_DECREE_MINUS_%d", k);
        // Everything is refreshed after a removal that succeeded. The bonuses are recalculated
        // before the details are shown, which read them.
        if (panel->GetButton(name)->Clicked && RemoveChosenDecree(&Policies(), k)) {
            RefreshOverviewTitleAndSlots();
            RecalculateGlobalBonuses(&GameGlobal.Player.GlobalBonuses);
            ShowOverviewDetails();
        }
    }
}

static void UpdateBonusHint(CGuiPanel* panel)
{
    CListBox* list = panel->GetListBox(L"LSB_BONUSES");
    // The rollover index is checked at both ends before it reaches Rows; a negative one would turn
    // into a huge index in the unsigned cast.
    if (!list->Visible || list->RolloverIndex < 0 || list->RolloverIndex >= list->RowCount) {
        return;
    }
    const int32_t bonus = list->Rows[(uint32_t)list->RolloverIndex]->UserValue;
    SetHintWithText(QEngine, HINT_KIND_BONUS, QueryFieldString(BONUS_TABLE, bonus, 4));
}

void UpdateTownOverviewPanel()
{
    // Stands before the early return, so the row is looked up on the first update even if the
    // window stays closed, and later calls use the cached result.
    OverviewCoinRow();
    // While the decrees window is open nothing here reacts; otherwise a press in that window,
    // outside this panel, would close the overview beneath it. That panel is asked about when the
    // table has more than 32 entries.
    if (PanelTable.ElementNum() < 32 || (PanelTable.ElementNum() > 32 && IsPanelVisible(DECREES_PANEL)) ||
        !IsPanelVisible(TOWN_OVERVIEW_PANEL)) {
        return;
    }
    CGuiPanel* panel = Window();
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        HideTownOverviewPanel();
    }
    if (Input.Cursor.leftPressed && !PointerInside(panel, GetGuiMousePosition())) {
        HideTownOverviewPanel();
        Input.Cursor.leftPressed = 0;          // no later handler of the frame sees the press
    }
    UpdateResetButton(panel);
    UpdateViewButton(panel);
    // Written every frame and after the reset, so restored decrees count at once. A removal in
    // UpdateSlots comes later and shows in the figure from the next frame.
    WriteInfluence(panel);
    UpdateSlots(panel);
    UpdateBonusHint(panel);
}
