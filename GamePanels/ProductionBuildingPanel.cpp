/*
 * Lays out and runs the window of the selected production building: workers, upkeep, output, stock
 * and the rows for upgrades and for the change into another kind. Opening the window resets its
 * per-showing state and runs one update; after that the frame update handles clicks first and then
 * rebuilds the lines, so a purchase or worker change shows in the same frame. The layout passes a
 * running y down the window, each part starting where the one above ended, and the final y sizes
 * the background, frame and window. GameGlobal.Player.SelectedBuilding is the building everything
 * works on, and ProductionBuildingPanel keeps the building class and the flash progress between
 * frames. The panel must have been initialised first, because the numbered rows below the first
 * exist only as clones made there.
 */
#include "ProductionBuildingPanel.h"
#include "TradePanel.h"
#include "Morvane_WorkerDistribution.h"
#include "DropDownList.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_WorkerDistribution.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3Tutorial.h"
#include "QDL2_TextTokens.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingUpgrades.h"
#include "Morvane_BuildingTick.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_CityDaySteps.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_Inventory.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Player.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>
#include <cwchar>
#include <initializer_list>

// Kept between frames. KindClass is set when the window is shown and picks the output part of the
// layout; a FlashProgress entry of 1 or more means that the row is idle and accepts clicks.
ProductionBuildingPanelState ProductionBuildingPanel;

namespace {

const int32_t KIND_TABLE = 32;
const int32_t RESOURCE_TABLE = 34;
const int32_t PROFESSION_TABLE = 31;
const float   SEASON_SHARE = 0.4166667f;       // the five winter months of twelve
const float   WEEKS_PER_YEAR_FACTOR = 51.428574f;   // 360 / 7 days

// The prefix carries meaning: a family starting with SPR_ is looked up, hidden and cloned as a
// sprite holder, the others as labels. The %d is filled with the row index.
const wChar* const ROW_FAMILIES[] = { L"SPR_IN_RESOURCE_%d",  L"LAB_IN_RESOURCE_%d", L"SPR_OUT_RESOURCE_%d",
                                      L"LAB_OUT_RESOURCE_%d", L"SPR_INVENTORY_%d",   L"LAB_INVENTORY_%d" };

bool InList(int32_t kind, std::initializer_list<int32_t> kinds)
{
    for (int32_t k : kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

// A kind found by key: a key the table lacks (-1) matches no building.
bool IsKeptKind(int32_t kind, int32_t row)
{
    // Testing the row first keeps a kind of -1 from matching a key that was not found.
    return row >= 0 && kind == row;
}

// Looked up by key once and kept; a missing key is -1 (logged by the look-up) and matches
// no row.
struct KeptRows {
    int32_t Lumber, Leather, Venison, Herbs;
    int32_t CaravanTrade, University, Barracks;
};
const KeptRows& Rows()
{
    // The look-ups run on the first call, so the tables must be loaded before anything asks for a
    // row.
    static const KeptRows rows = { GetFieldId(RESOURCE_TABLE, L"Lumber"), GetFieldId(RESOURCE_TABLE, L"Leather"),
                                   GetFieldId(RESOURCE_TABLE, L"Venison"), GetFieldId(RESOURCE_TABLE, L"Herbs"),
                                   GetFieldId(KIND_TABLE, L"CaravanTrade"), GetFieldId(KIND_TABLE, L"University"),
                                   GetFieldId(KIND_TABLE, L"Barracks") };
    return rows;
}

// The values index both the name list and the kept indexes in CityBonus, so the order here and
// there must stay the same and B_COUNT must stay last.
enum BonusName {
    B_T1_GOLD_UPKEEP, B_T2_GOLD_UPKEEP, B_FOOD_PRODUCTION, B_ESSENTIAL_PRODUCTION, B_BASIC_PRODUCTION,
    B_CONSTRUCTION_GOODS, B_ICE_FISHING, B_WINDMILL_WIND, B_SCHOOL_EFFICIENCY, B_COUNT
};

// The city's bonus by name; the index is looked up once and kept.
float CityBonus(BonusName name)
{
    static const wChar* const names[B_COUNT] = { L"T1_GOLD_UPKEEP",       L"T2_GOLD_UPKEEP",     L"FOOD_PRODUCTION",
                                                 L"ESSENTIAL_PRODUCTION", L"BASIC_PRODUCTION",   L"CONSTRUCTION_GOODS",
                                                 L"ICE_FISHING",          L"WINDMILL_WIND",      L"SCHOOL_EFFICIENCY" };
    static int32_t indexes[B_COUNT];
    static bool    looked = false;
    const GlobalBonusManager* bonuses = &GameGlobal.Player.GlobalBonuses;
    if (!looked) {
        for (int32_t i = 0; i < B_COUNT; i++) {
            indexes[i] = GetGlobalBonusIndex(bonuses, names[i]);
        }
        looked = true;
    }
    // Only the index is kept. The value is read anew on each call, so a bonus gained while the
    // window is open shows at the next layout.
    return GetGlobalBonusValue(bonuses, indexes[name]);
}

float GatherersShelterProduct()
{
    // Copied on the first call and kept, so the rules must be loaded by then and a later change of
    // the rule does not reach this window.
    static const float rule = GameGlobal.Player.Rules.GatherersShelterProduct;
    return rule;
}

// One pass of the window's layout over the panel.
class InfoLines {
public:
    // Both pointers are borrowed for one pass. RefreshProductionBuildingInfo has tested them, and
    // the methods use them without asking again.
    InfoLines(CGuiPanel* panel, CMVOrvaneProductionBuilding* b) : P(panel), B(b) {}

    void Layout();

private:
    CGuiPanel*                   P;
    CMVOrvaneProductionBuilding* B;

    CLabel* Label(const wChar* key) { return P->GetLabel(key); }
    CSpriteHolder* Holder(const wChar* key) { return P->GetSpriteHolder(key); }
    // The size is fixed at 64, so a caller must pass a buffer of at least that many characters.
    static void Row(wChar* name, const wChar* family, int32_t i) { FormatString(name, 64, family, i); }

    void Text(const wChar* key, wChar* buffer, int size)
    {
        GetTextFromTextListByKeyName(buffer, size, key);
    }
    void ShowLabel(const wChar* key, bool show)
    {
        if (CLabel* l = Label(key)) {
            l->Show(show);
        }
    }
    // Without a text the label keeps the one it has, which is how the fixed headings are moved.
    // The result is null when the panel lacks the label; Hint and HintText accept that, so calls
    // can be nested.
    CLabel* PlaceLabel(const wChar* key, float x, float y, const wChar* text = nullptr)
    {
        CLabel* l = Label(key);
        if (!l) {
            return nullptr;
        }
        if (text) {
            l->SetText(text);
        }
        l->SetPosition(qeFloat2(x, y));
        l->Show(true);
        return l;
    }
    void ShowHolder(const wChar* key, bool show)
    {
        if (CSpriteHolder* h = Holder(key)) {
            h->Visible = show;
        }
    }
    void PlaceHolder(const wChar* key, float x, float y)
    {
        if (CSpriteHolder* h = Holder(key)) {
            h->SetPosition(qeFloat2(x, y));
            h->Visible = true;
        }
    }
    void MoveControl(const wChar* key, float x, float y);
    void ShowButton(const wChar* key, bool show)
    {
        CButton* button = P->GetButton(key);
        // The layout runs every frame, so a button already in the wanted state is left alone.
        if (button && button->Visible != show) {
            button->ShowButton(show);
        }
    }
    static void Hint(CGuiBaseObject* control, int32_t sort, int32_t value)
    {
        if (control) {
            control->HintSort = sort;
            control->HintVal = value;
        }
    }
    // The string is a text key in some calls, such as HINT_SchoolStudents, and finished text in
    // others, such as the stock tips. The hint sort given with it tells the two uses apart.
    static void HintText(CGuiBaseObject* control, int32_t sort, const wChar* key)
    {
        if (control) {
            control->HintSort = sort;
            copywchar(key, 64, control->HintValKN);
        }
    }
    void ResourceIcon(CSpriteHolder* holder, int32_t resource)
    {
        if (!holder) {
            return;
        }
        // The table's picture coordinates are scaled to a quarter and a piece of 24 by 24 is cut
        // there: a stored 400 gives 100 to 124. The rectangle's order is left, right, top, bottom.
        const float left = QueryFieldFloat(RESOURCE_TABLE, resource, 10) * 0.25f;
        const float top = QueryFieldFloat(RESOURCE_TABLE, resource, 11) * 0.25f;
        holder->SetSourceRect(qeFloat4(left, left + 24.0f, top, top + 24.0f));
    }
    // The resource's symbol is a character code in the table, printed into a line with %c.
    static wChar Glyph(int32_t resource) { return (wChar)QueryFieldInt(RESOURCE_TABLE, resource, 6); }

    int32_t DescriptionText(int size, float y);
    void    HideAllRows();
    void    HideOtherLines();
    void    SizeWindow(float background, float frame, float window);
    void    DescriptionWithActionRows();
    void    PlainDescription();
    void    FullLayout();
    // These three take the y at which their part starts and return the y at which the next part
    // may start.
    float   FeatureLines(float B);
    float   ProducingLines(float B);
    float   Stock(float y);
};

// The key's prefix selects the control type, and a key with none of the three prefixes is taken
// for a button. The SPR_ branch also makes the holder visible while the others only move, which is
// why FullLayout moves the drop-down's background by itself.
void InfoLines::MoveControl(const wChar* key, float x, float y)
{
    if (wcsncmp(key, L"SPR_", 4) == 0) {
        PlaceHolder(key, x, y);
    } else if (wcsncmp(key, L"SP3_", 4) == 0) {
        if (CSprite3x3Holder* frame = P->GetSprite3x3Holder(key)) {
            frame->SetPosition(qeFloat2(x, y));
        }
    } else if (wcsncmp(key, L"LSB_", 4) == 0) {
        if (CListBox* list = P->GetListBox(key)) {
            list->SetPosition(qeFloat2(x, y));
        }
    } else if (CButton* button = P->GetButton(key)) {
        button->SetPosition(qeFloat2(x, y));
    }
}

// The kind's description in the first output row; its text rows.
int32_t InfoLines::DescriptionText(int size, float y)
{
    wChar text[256] = {};
    Text(QueryFieldString(KIND_TABLE, B->BuildingType, 13), text, size);
    // Tokens can be replaced only once the text has been looked up. Both steps get the same limit,
    // which must not exceed the 256 characters of the buffer.
    ExpandTextTokens(text, size);
    // The text starts at x 42, where the first product's icon stands in the other layouts, so the
    // icon has to go.
    ShowHolder(L"SPR_OUT_RESOURCE_0", false);
    CLabel* label = PlaceLabel(L"LAB_OUT_RESOURCE_0", 42.0f, y, text);
    // Counted after the new text is set, since callers reserve 25 units of height for each row. A
    // panel without the label counts as no rows.
    return label ? label->GetTextRows() : 0;
}

// Buildings differ in how many rows they fill, so everything is hidden first and the layout shows
// again what it uses. Without this, rows of the building shown before would remain.
void InfoLines::HideAllRows()
{
    for (const wChar* family : ROW_FAMILIES) {
        const bool holder = wcsncmp(family, L"SPR_", 4) == 0;
        for (int32_t i = 0; i < PRODUCTION_ROW_COUNT; i++) {
            wChar name[64];
            Row(name, family, i);
            if (holder) {
                ShowHolder(name, false);
            } else {
                ShowLabel(name, false);
            }
        }
    }
}

// Every line but the description, for the two description layouts.
void InfoLines::HideOtherLines()
{
    for (const wChar* key : { L"LAB_WORKER_AMOUNT", L"LAB_LIMIT_AMOUNT", L"LAB_INPUT", L"LAB_EFFICIENCY", L"LAB_OUTPUT",
                              L"LAB_INVENTORY", L"LAB_INVENTORY_EMPTY", L"LAB_BUILD_RESOURCES", L"LAB_BUILD_WORKERS" }) {
        ShowLabel(key, false);
    }
    for (const wChar* key : { L"SPR_WORKER", L"SPR_INPUT_BACK", L"SPR_INPUT_ICON", L"SPR_LIMIT", L"SPR_OUTPUT_BACK",
                              L"SPR_OUTPUT_ICON", L"SPR_ACTION", L"SPR_PAUSE", L"SPR_INVENTORY_BACK",
                              L"SPR_INVENTORY_ICON" }) {
        ShowHolder(key, false);
    }
    for (const wChar* key : { L"BTN_WORKER_MINUS", L"BTN_WORKER_PLUS", L"BTN_LIMIT_MINUS", L"BTN_LIMIT_PLUS" }) {
        ShowButton(key, false);
    }
    HideAllRows();
    // HideAllRows has just hidden the description too, as it lives in the first output row, so it
    // must be shown again after that call.
    ShowLabel(L"LAB_OUT_RESOURCE_0", true);
}

// The background cut to the content's height, the frame around it and the window's size.
void InfoLines::SizeWindow(float background, float frame, float window)
{
    if (CSpriteHolder* holder = Holder(L"SPR_BACKGROUND")) {
        // The source and the drawn size have the same height, so the picture is cut at the bottom
        // and not squeezed, whatever the content's height.
        holder->SetSourceRect(qeFloat4(10.0f, 350.0f, 0.0f, background));
        holder->SetSize(qeFloat2(350.0f, background));
    }
    if (CSprite3x3Holder* holder = P->GetSprite3x3Holder(L"SP3_BACKGROUND")) {
        holder->SetSize(qeFloat2(366.0f, frame));
    }
    PlacePanelInsideScreen(P, qeFloat2(378.0f, window));
}

void InfoLines::DescriptionWithActionRows()
{
    const int32_t R = DescriptionText(128, 51.0f);
    // The action rows start below the description, so its row count is needed first. Three rows
    // start them at 139; with one upgrade row they end at 229, which gives a background of 187, a
    // frame of 191 and a window of 235.
    const float y = LayoutBuildingActionRows(25.0f * (float)R + 64.0f, true);
    SizeWindow(y - 42.0f, y - 38.0f, y + 6.0f);
    HideOtherLines();
}

void InfoLines::PlainDescription()
{
    const int32_t R = DescriptionText(128, 51.0f);
    // Four rows of text give 100, so the background is 122 high, the frame 126 and the window 170.
    const float s = 25.0f * (float)R;
    SizeWindow(s + 22.0f, s + 26.0f, s + 70.0f);
    HideOtherLines();
    // This layout does not call LayoutBuildingActionRows, so the heading and its bar are hidden
    // here. The row buttons themselves were hidden when the window was shown.
    ShowLabel(L"LAB_CAP_UPGRADES", false);
    ShowHolder(L"SPR_UPGRADES_BACK", false);
    // The label also serves as the first product's amount and may still carry that product's
    // tooltip.
    Hint(Label(L"LAB_OUT_RESOURCE_0"), 0, 0);
}

/*
================
InfoLines::FullLayout

The upkeep rows stand three to a line; every line of them below the first moves the
output heading and everything under it down by 35.
================
*/
void InfoLines::FullLayout()
{
    wChar text[128];
    // Workers allotted to this building against the number it wants; the city's target for the
    // whole profession is the separate line below.
    FormatString(text, 64, L"(%d/%d)", AllottedWorkers(B), B->WantedWorkers);
    if (CLabel* workers = Label(L"LAB_WORKER_AMOUNT")) {
        workers->SetText(text);
        workers->Show(true);
    }
    const int32_t prof = B->WorkerProfession;
    const int32_t* wanted = ProfessionTarget(prof);
    // A profession without a target counter shows 0.
    const int32_t target = wanted ? *wanted : 0;
    FormatString(text, 32, L"%d / %d", target, ProfessionJobPlaces(prof));
    if (CLabel* limit = Label(L"LAB_LIMIT_AMOUNT")) {
        limit->SetText(text);
        limit->Show(true);
    }
    ShowButton(L"BTN_WORKER_MINUS", true);
    ShowButton(L"BTN_WORKER_PLUS", true);
    ShowHolder(L"SPR_WORKER", true);
    // Must come before any row is placed, because the parts below show only the rows they need.
    HideAllRows();

    const int32_t n = (int32_t)B->UpkeepEntries.ElementNum();
    // Positions for a building without upkeep: the output heading moves up into the place at 146
    // where the upkeep heading would stand, and its lines begin at 192.
    float YB = 146.0f, YI = 140.0f, YL = 148.0f, YF = 173.0f, YD = 174.0f, Bt = 192.0f;
    if (n == 0) {
        ShowHolder(L"SPR_INPUT_BACK", false);
        ShowHolder(L"SPR_INPUT_ICON", false);
        ShowLabel(L"LAB_INPUT", false);
    } else {
        PlaceHolder(L"SPR_INPUT_BACK", 21.0f, 146.0f);
        PlaceHolder(L"SPR_INPUT_ICON", 32.0f, 140.0f);
        PlaceLabel(L"LAB_INPUT", 80.0f, 148.0f);
        for (int32_t i = 0; i < n && i < PRODUCTION_ROW_COUNT; i++) {
            const UpkeepEntry* e = B->UpkeepEntries[(uint32_t)i];
            const float c = (float)(i % 3), r = (float)(i / 3);
            float m = 1.0f;
            // The two lists share no kind, so at most one of the two upkeep bonuses applies. A
            // bonus of -0.25 makes the factor 0.75, and a yearly 40 shows as 30.
            if (InList(B->BuildingType, { 15, 16, 17, 18, 19, 20, 22, 28, 70 })) {
                m = 1.0f + CityBonus(B_T1_GOLD_UPKEEP);
            }
            if (InList(B->BuildingType, { 21, 24, 31, 39 })) {
                m += CityBonus(B_T2_GOLD_UPKEEP);
            }
            // Bonuses that add up to less than -1 would otherwise show a negative upkeep.
            m = fmaxf(m, 0.0f);
            wChar name[64];
            Row(name, L"SPR_IN_RESOURCE_%d", i);
            CSpriteHolder* icon = Holder(name);
            ResourceIcon(icon, e->Resource);
            PlaceHolder(name, 42.0f + 100.0f * c, 191.0f + 35.0f * r);
            // The tooltip gets the entry's index in the building's upkeep list and not the
            // resource.
            Hint(icon, 29, i);
            Row(name, L"LAB_IN_RESOURCE_%d", i);
            FormatString(text, 128, L"%d", (int32_t)((float)e->YearlyCurrent * m));
            Hint(PlaceLabel(name, 74.0f + 100.0f * c, 190.0f + 35.0f * r, text), 29, i);
        }
        // Only lines of upkeep after the first push the output down: three entries give 0 and
        // leave the output lines at 282, four give 35 and move them to 317.
        const float d = 35.0f * (float)((n - 1) / 3);
        Bt = d + 282.0f;
        YB = d + 236.0f;
        YI = d + 230.0f;
        YL = d + 238.0f;
        YF = d + 263.0f;
        YD = d + 264.0f;
    }
    // Only some kinds have this line, so it is hidden here and placed again by the output part
    // that needs it.
    ShowLabel(L"LAB_EFFICIENCY", false);

    const int32_t kind = B->BuildingType;
    float y;
    // The trade buildings show their cargo capacity and the arrival time in place of products, and
    // they have no stock part, so that heading is hidden.
    if (kind == 10 || kind == 73 || IsKeptKind(kind, Rows().CaravanTrade)) {
        ShowLabel(L"LAB_INVENTORY", false);
        ShowHolder(L"SPR_INVENTORY_BACK", false);
        ShowHolder(L"SPR_INVENTORY_ICON", false);
        PlaceHolder(L"SPR_OUTPUT_BACK", 21.0f, YB);
        PlaceHolder(L"SPR_OUTPUT_ICON", 32.0f, YI);
        PlaceLabel(L"LAB_OUTPUT", 80.0f, YL);
        wChar caption[128] = {};
        Text(L"CAP_TradeCapacity", caption, 128);
        FormatString(text, 128, L"<CFFFFD6FF>%s:<C> %d", caption, B->TradeCargo);
        PlaceLabel(L"LAB_BUILDING_PARAM_0", 42.0f, Bt - 2.0f, text);
        // The whole days are stored before the text is looked up and its tokens are expanded, so
        // that the value at hand then is this building's own.
        QEngine->HintValues[0] = (int32_t)B->ShipTravelDays;
        Text(L"CAP_ArrivalTime", text, 128);
        ExpandTextTokens(text, 128);
        PlaceLabel(L"LAB_BUILDING_PARAM_1", 42.0f, Bt + 27.0f, text);
        ShowLabel(L"LAB_LIMIT_AMOUNT", true);
        ShowButton(L"BTN_LIMIT_MINUS", true);
        ShowButton(L"BTN_LIMIT_PLUS", true);
        for (const wChar* key : { L"SPR_LIMIT", L"SPR_ACTION", L"SPR_PAUSE" }) {
            ShowHolder(key, true);
        }
        y = Bt + 67.0f;
    } else {
        ShowLabel(L"LAB_LIMIT_AMOUNT", true);
        ShowButton(L"BTN_LIMIT_MINUS", true);
        ShowButton(L"BTN_LIMIT_PLUS", true);
        for (const wChar* key : { L"SPR_LIMIT", L"SPR_ACTION", L"SPR_PAUSE", L"SPR_INVENTORY_ICON" }) {
            ShowHolder(key, true);
        }
        PlaceHolder(L"SPR_OUTPUT_BACK", 21.0f, YB);
        PlaceHolder(L"SPR_OUTPUT_ICON", 32.0f, YI);
        PlaceLabel(L"LAB_OUTPUT", 80.0f, YL);
        // The drop-down hangs from the output heading and has to follow it: the button stands 9
        // below YB and the frame and list 27 below, with or without upkeep.
        MoveControl(L"BTN_DROPDOWN", 311.0f, YB + 9.0f);
        if (CSpriteHolder* background = Holder(L"SPR_DROPDOWN_BACKGROUND")) {
            background->SetPosition(qeFloat2(43.0f, YD));   // keeps its visible state: open or closed
        }
        MoveControl(L"SP3_DROPDOWN_FRAME", 42.0f, YF);
        MoveControl(L"LSB_DROPDOWN_LIST", 46.0f, YF);
        // The class was read when the window was shown, so another building must be brought in
        // through ShowProductionBuildingPanel for this choice to fit it.
        y = ProductionBuildingPanel.KindClass == FEATURE_BUILDING_CLASS ? FeatureLines(Bt) : ProducingLines(Bt);
        y = Stock(y);
    }
    // Placed after everything else because these rows start below it; the y that comes back is the
    // height the window is cut to.
    y = LayoutBuildingActionRows(y, false);
    ShowLabel(L"LAB_BUILD_RESOURCES", false);
    ShowLabel(L"LAB_BUILD_WORKERS", false);
    SizeWindow(y - 42.0f, y - 38.0f, y + 6.0f);
}

float InfoLines::FeatureLines(float Bt)
{
    // The longer limit of 256 is used here, where the other description layouts stop at 128.
    const int32_t rows = DescriptionText(256, Bt - 1.0f);
    Hint(Label(L"LAB_OUT_RESOURCE_0"), 0, 0);
    // First free y below the description. With the lines starting at 192, two rows of text put it
    // at 242.
    const float p = 25.0f * (float)rows + Bt;
    const int32_t kind = B->BuildingType;
    wChar caption[128] = {}, unit[128] = {}, text[128];
    if (kind == 26) {
        Text(L"CAP_Profit", caption, 128);
        Text(L"perYear", unit, 128);
        FormatString(text, 128, L"<CFFFFD6FF>%s:<C>  %c %d %s", caption, Glyph(0),
                     (int32_t)((B->HouseTaxes + B->InmateTaxes) * WEEKS_PER_YEAR_FACTOR), unit);
        Hint(PlaceLabel(L"LAB_EFFICIENCY", 42.0f, p + 9.0f, text), 42, 0);
        return p + 34.0f;
    }
    if (kind == 33 || IsKeptKind(kind, Rows().University)) {
        // Seats are rounded up for one worker and then multiplied. With 10 seats, a bonus of 0.25
        // and nothing extra, 12.5 becomes 13, and three workers give 39.
        const int32_t seats =
            (int32_t)ceilf((float)B->SeatsPerWorker * (1.0f + CityBonus(B_SCHOOL_EFFICIENCY)) + B->SchoolSeatsBonus) *
            (int32_t)B->Workers.ElementNum();
        Text(L"BO_SchoolSeats", caption, 128);
        FormatString(text, 128, L"<CFFFFD6FF>%s:<C> %d / %d", caption, B->Pupils, seats);
        HintText(PlaceLabel(L"LAB_EFFICIENCY", 42.0f, p + 9.0f, text), 32, L"HINT_SchoolStudents");
        return p + 34.0f;
    }
    if (IsKeptKind(kind, Rows().Barracks)) {
        Text(L"residentEfficiency", caption, 128);
        // Halves round down: 12.5 shows 112.
        const int32_t percent = (int32_t)ceilf(100.0f + B->ProductionBonus * 100.0f - 0.5f);
        FormatString(text, 128, L"<CFFFFD6FF>%s<C> %d", caption, percent);
        if (CLabel* line = PlaceLabel(L"LAB_EFFICIENCY", 42.0f, p + 9.0f, text)) {
            // Clears a tooltip that a building shown earlier may have left on this shared label.
            line->HintSort = 0;
        }
        Text(L"HINT_Soldiers", caption, 128);
        FormatString(text, 128, L"<CFFFFD6FF>%s:<C> %d / %d", caption, B->SoldierCount, B->SoldierMax);
        HintText(PlaceLabel(L"LAB_QUANTITY", 42.0f, p + 39.0f, text), 32, L"HINT_SoldiersRecruit");
        return p + 64.0f;
    }
    // Any other kind of this class has just its description.
    return p;
}

float InfoLines::ProducingLines(float Bt)
{
    // Bonuses of the building and its neighbours add up before they multiply anything: 0.25 and
    // 0.25 make 1.5.
    const float H = 1.0f + B->ProductionBonus + B->NeighbourBonus;   // the neighbours' share is the extra bonus
    // Counted in percent. The efficiency lines print it without scaling, while amounts also
    // multiply by 0.01.
    const float E = B->Efficiency;
    const int32_t kind = B->BuildingType;
    wChar caption[128] = {}, unit[128] = {}, text[256] = {};
    // This kind's output is worked out from its workers and a game rule, not from its production
    // entries, so it has a text, an efficiency and one yearly amount in place of product rows.
    if (kind == 13) {
        Text(L"DES_GathererProduct", text, 128);
        ShowHolder(L"SPR_OUT_RESOURCE_0", false);
        CLabel* product = PlaceLabel(L"LAB_OUT_RESOURCE_0", 42.0f, Bt - 1.0f, text);
        Hint(product, 0, 0);
        const float R = product ? (float)product->GetTextRows() : 0.0f;
        const float F = 1.0f + CityBonus(B_FOOD_PRODUCTION);
        Text(L"residentEfficiency", caption, 128);
        FormatString(text, 128, L"<CFFFFD6FF>%s<C> %d%%", caption, (int32_t)(H * F * E));
        Hint(PlaceLabel(L"LAB_EFFICIENCY", 42.0f, Bt - 1.0f + 30.0f * R, text), 0, 0);
        Text(L"CAP_Quantity", caption, 128);
        Text(L"perYear", unit, 128);
        // Three workers, a rule value of 100 and an efficiency of 80 percent with no bonuses give
        // 240 a year. The amount is rounded to the nearest whole, unlike the efficiency above,
        // which is cut.
        const float amount = F * (float)B->Workers.ElementNum() * H * GatherersShelterProduct() * E * 0.01f;
        FormatString(text, 128, L"<CFFFFD6FF>%s:<C> %d %s", caption, (int32_t)lroundf(amount), unit);
        PlaceLabel(L"LAB_QUANTITY", 42.0f, Bt - 1.0f + 30.0f * R + 30.0f, text);
        return 25.0f * R + Bt + 78.0f;
    }
    if (kind == FORESTER_KIND) {
        Text(L"CAP_Priority", text, 64);
        if (CLabel* heading = Label(L"LAB_OUTPUT")) {
            // Replaces the production caption with the priority caption for the chosen mode.
            // Layout puts the usual caption back at the start of each pass, so it does not stay
            // for the next building.
            heading->SetText(text);
        }
        // Mode 1 is cutting and mode 2 planting; any other value is shown as doing both.
        const wChar* mode = B->ForesterMode == 1   ? L"CAP_WoodcutterCutt"
                            : B->ForesterMode == 2 ? L"CAP_WoodcutterPlant"
                                                   : L"CAP_WoodcutterPlantCutt";
        Text(mode, text, 128);
        ShowHolder(L"SPR_OUT_RESOURCE_0", false);
        CLabel* line = PlaceLabel(L"LAB_OUT_RESOURCE_0", 42.0f, Bt - 1.0f, text);
        Hint(line, 0, 0);
        const float R = line ? (float)line->GetTextRows() : 0.0f;
        Text(L"residentEfficiency", caption, 128);
        FormatString(text, 128, L"<CFFFFD6FF>%s<C> %d%%", caption,
                     (int32_t)((1.0f + CityBonus(B_CONSTRUCTION_GOODS)) * H * E));
        Hint(PlaceLabel(L"LAB_EFFICIENCY", 42.0f, Bt - 1.0f + 30.0f * R, text), 0, 0);
        Text(L"HINT_Prediction", caption, 128);
        const int32_t lumber = PredictedLumberPerMonth(B);
        // The prediction is per month and shown per year, so 5 becomes 60. Zero or less is shown
        // as unknown and not as an amount of 0.
        if (lumber > 0) {
            Text(L"perYear", unit, 128);
            FormatString(text, 128, L"<CFFFFD6FF>%s:<C> %c %d %s", caption, Glyph(Rows().Lumber), lumber * 12, unit);
        } else {
            Text(L"HINT_Unknown", unit, 128);
            FormatString(text, 128, L"<CFFFFD6FF>%s:<C> %s", caption, unit);
        }
        PlaceLabel(L"LAB_QUANTITY", 42.0f, Bt - 1.0f + 30.0f * R + 30.0f, text);
        return 25.0f * R + Bt + 60.0f;
    }
    // Winter bonuses count only for their part of the year, so the yearly figure takes five
    // twelfths of them: an ice fishing bonus of 0.6 raises the factor by 0.25.
    float S = kind == 15 ? 1.0f + CityBonus(B_ICE_FISHING) * SEASON_SHARE : 1.0f;
    S += B->WinterProductionBonus * SEASON_SHARE;
    const float W = kind == 23 ? 1.0f + CityBonus(B_WINDMILL_WIND) : 1.0f;
    // Bonuses of the goods groups add up within one factor, and a kind may be in several lists.
    // Kind 18 with 0.1 for construction goods and 0.2 for essential goods gets 1.3.
    float G = InList(kind, { 18, 19, 28, 40, 70 }) ? 1.0f + CityBonus(B_CONSTRUCTION_GOODS) : 1.0f;
    if (InList(kind, { 15, 16 })) {
        G += CityBonus(B_FOOD_PRODUCTION);
    }
    if (InList(kind, { 15, 16, 17, 18, 19, 20, 22, 28, 70 })) {
        G += CityBonus(B_ESSENTIAL_PRODUCTION);
    }
    if (InList(kind, { 21, 24, 31, 39 })) {
        G += CityBonus(B_BASIC_PRODUCTION);
    }
    const float T = B->TempEffectActive ? B->TempEffectFactor : 1.0f;
    const int32_t k = (int32_t)B->ProductionEntries.ElementNum();
    float A = 0.0f;
    // A building without products skips the loop, so the division by k below cannot meet a zero.
    for (int32_t o = 0; o < k; o++) {
        ProductionEntry* e = B->ProductionEntries[(uint32_t)o];
        // The one factor that differs between products of the same building. It starts afresh for
        // each entry, so a leather bonus does not touch venison.
        float O = 1.0f;
        if (IsKeptKind(e->Resource, Rows().Leather)) {
            O += B->LeatherProductionBonus;
        } else if (IsKeptKind(e->Resource, Rows().Venison)) {
            O += B->VenisonProductionBonus;
        } else if (IsKeptKind(e->Resource, Rows().Herbs)) {
            O += B->HerbsGatheringBonus;
        }
        if (B->NeighbourBonus34 != 0.0f) {
            O += B->NeighbourBonus34;                // the neighbours' output modifier
        }
        // Written into the building's own entry, so laying out the window changes the building. It
        // is set before the row limit is tested, so products without a row get it too. An
        // efficiency of 50 and H at 1.5 with the rest at 1 give 0.75, and a yearly 200 shows as
        // 150.
        e->YieldFactor = T * S * O * W * G * 0.01f * E * H;
        // Builds the average of the product factors for the single efficiency line: two products
        // at 1.0 and 1.5 give 1.25.
        A += O / (float)k;
        if (o >= PRODUCTION_ROW_COUNT) {
            continue;
        }
        wChar name[64];
        Row(name, L"SPR_OUT_RESOURCE_%d", o);
        CSpriteHolder* icon = Holder(name);
        ResourceIcon(icon, e->Resource);
        PlaceHolder(name, 42.0f, Bt + 35.0f * (float)o - 1.0f);
        Hint(icon, 30, o);
        Row(name, L"LAB_OUT_RESOURCE_%d", o);
        FormatString(text, 128, L"%d", (int32_t)((float)e->YearlyCurrent * e->YieldFactor));
        Hint(PlaceLabel(name, 74.0f, Bt - 2.0f + 35.0f * (float)o, text), 30, o);
    }
    float y = 35.0f * (float)k + Bt - 6.0f;
    // Only these kinds show an efficiency line. It is the product of the same factors as the
    // yields, with the average in place of each product's own factor.
    if (InList(kind, { 16, 17, 18, 19, 24, 70, 72 })) {
        Text(L"residentEfficiency", caption, 128);
        FormatString(text, 128, L"<CFFFFD6FF>%s<C> %d%%", caption, (int32_t)(T * W * G * E * H * S * A));
        Hint(PlaceLabel(L"LAB_EFFICIENCY", 42.0f, y, text), 0, 0);
        y += 36.0f;
    }
    return y;
}

/*
================
InfoLines::Stock

The products waiting for carriers come first, then the inputs; an entry below a tenth is
left out, one below a whole unit shows as 1.
================
*/
float InfoLines::Stock(float y)
{
    const uint32_t upkeep = B->UpkeepEntries.ElementNum();
    // Upkeep paid in coins alone needs no goods in the building, so it does not bring up the stock
    // part by itself.
    const bool onlyCoins = upkeep == 1 && B->UpkeepEntries[0]->Resource == 0;
    const bool shown = B->BuildingType == 13 || B->ProductionEntries.ElementNum() > 0 || (upkeep > 0 && !onlyCoins);
    if (!shown) {
        ShowLabel(L"LAB_INVENTORY", false);
        ShowHolder(L"SPR_INVENTORY_BACK", false);
        ShowHolder(L"SPR_INVENTORY_ICON", false);
        return y + 19.0f;
    }
    wChar text[128] = {};
    Text(L"CAP_Inventory", text, 128);
    PlaceLabel(L"LAB_INVENTORY", 81.0f, y + 11.0f, text);
    PlaceHolder(L"SPR_INVENTORY_BACK", 21.0f, y + 9.0f);
    PlaceHolder(L"SPR_INVENTORY_ICON", 32.0f, y + 3.0f);
    // Either this message or the rows are placed. FullLayout has hidden all the rows already, so
    // none remains beneath the message.
    if (CountInventoryItemsAtLeastTenth(&B->ExportInventory) < 1 && CountInventoryItemsAtLeastTenth(&B->Inventory) < 1) {
        Text(L"HINT_EmptyInventory", text, 128);
        PlaceLabel(L"LAB_INVENTORY_EMPTY", 81.0f, y + 47.0f, text);
        return y + 93.0f;
    }
    ShowLabel(L"LAB_INVENTORY_EMPTY", false);
    const float Y = y + 55.0f;
    // Counts over both inventories, so the inputs continue where the products ended and share the
    // same row limit. A resource held in both takes two places.
    int32_t j = 0;
    for (const Inventory* stock : { &B->ExportInventory, &B->Inventory }) {
        for (uint32_t i = 0; i < stock->ElementNum() && j < PRODUCTION_ROW_COUNT; i++) {
            const InventoryItem* item = (*stock)[i];
            if (item->Quantity < 0.1f) {
                continue;
            }
            const int32_t q = item->Quantity < 1.0f ? 1 : (int32_t)item->Quantity;
            wChar name[128] = {}, tip[128];
            Text(GetFieldString(RESOURCE_TABLE, 2, item->Resource), name, 128);
            // The tooltip is finished text with symbol, name and whole amount, and it goes on both
            // the icon and the number.
            FormatString(tip, 128, L"%c %s %d", Glyph(item->Resource), name, q);
            const float c = (float)(j % 3), r = (float)(j / 3);
            wChar key[64];
            Row(key, L"SPR_INVENTORY_%d", j);
            CSpriteHolder* icon = Holder(key);
            ResourceIcon(icon, item->Resource);
            PlaceHolder(key, 42.0f + 100.0f * c, Y + 35.0f * r - 1.0f);
            HintText(icon, 28, tip);
            Row(key, L"LAB_INVENTORY_%d", j);
            FormatString(text, 128, L"%d", q);
            HintText(PlaceLabel(key, 74.0f + 100.0f * c, Y - 2.0f + 35.0f * r, text), 28, tip);
            j++;
        }
    }
    // The first line of rows is part of the 44 and each further one adds 35: three items end at Y
    // + 44, four at Y + 79.
    return Y + 44.0f + (j > 0 ? 35.0f * (float)((j - 1) / 3) : 0.0f);
}

// Resets what only some kinds use, picks one of the three layouts and finally keeps the sized
// window on the screen.
void InfoLines::Layout()
{
    wChar text[32] = {};
    GetTextFromTextListByKeyName(text, 32, L"BO_Production");
    if (CLabel* heading = Label(L"LAB_OUTPUT")) {
        heading->SetText(text);
    }
    // These three lines belong to a few kinds only, whose layouts show them again.
    ShowLabel(L"LAB_BUILDING_PARAM_0", false);
    ShowLabel(L"LAB_BUILDING_PARAM_1", false);
    ShowLabel(L"LAB_QUANTITY", false);
    const int32_t kind = B->BuildingType;
    // Read from column 10 and used just for choosing the layout; it is a different figure from
    // KindClass, which comes from column 12.
    const int32_t buildingClass = QueryFieldInt(KIND_TABLE, kind, 10);
    // Tested before the class, so these two kinds get the description with action rows whatever
    // their class is.
    if (kind == 25 || kind == 71) {
        DescriptionWithActionRows();
    } else if (buildingClass == 4 || buildingClass == 5) {
        PlainDescription();
    } else {
        FullLayout();
    }
    const float screenHeight = GetGuiScreenSize().y;
    // Tested after the layout, since the height is known only then. On a screen 1080 high, a
    // window 600 high at y 500 would end at 1100, so it moves to 474 and leaves 6 units free.
    if (P->Position.y + P->Size.y > screenHeight) {
        P->UpdateControlPositions(qeFloat2(P->Position.x, screenHeight - P->Size.y - 6.0f));
    }
}

CGuiPanel* WindowPanel()
{
    return FindPanelById(PRODUCTION_BUILDING_PANEL);
}

bool WindowShown()
{
    // The table's size is tested first, so visibility is not asked for a panel number the table
    // does not hold.
    return PanelTable.ElementNum() > (uint32_t)PRODUCTION_BUILDING_PANEL && IsPanelVisible(PRODUCTION_BUILDING_PANEL);
}

// The four action rows' buttons and flash bars.
void HideActionRows(CGuiPanel* panel)
{
    for (int32_t i = 0; i < PRODUCTION_ACTION_ROWS; i++) {
        wChar name[64];
        FormatString(name, 64, L"BTN_UPGRADE_%d", i);
        CButton* button = panel->GetButton(name);
        if (button && button->Visible) {
            button->ShowButton(false);
        }
        FormatString(name, 64, L"SPR_UPGRADE_%d", i);
        if (CSpriteHolder* bar = panel->GetSpriteHolder(name)) {
            bar->Visible = false;
        }
    }
}

bool HasDropDown(const CMVOrvaneProductionBuilding* b)
{
    // The forester chooses his mode here. Other kinds need a template with at least two production
    // lines, since one line leaves nothing to choose.
    return b->BuildingType == FORESTER_KIND || (b->Template && b->Template->ProductionLines.ElementNum() > 1);
}

} // namespace

void RefreshProductionBuildingInfo()
{
    CMVOrvaneProductionBuilding* building = GameGlobal.Player.SelectedBuilding;
    CGuiPanel* panel = WindowPanel();
    // The one place that tests both pointers before a layout, so a refresh without a selection
    // does nothing.
    if (!building || !panel) {
        return;
    }
    InfoLines(panel, building).Layout();
}

namespace {


void PlaceActionRow(CGuiPanel* panel, int32_t r, float y)
{
    if (CButton* button = ActionRowButton(panel, r)) {
        if (!button->Visible) {
            button->ShowButton(true);
        }
        button->SetPosition(qeFloat2(63.0f, y));
        // A row's button serves different upgrades and buildings, so an old check mark is cleared;
        // UpgradeRow sets it again once the upgrade is complete.
        button->Selected = false;
    }
    if (CSpriteHolder* bar = ActionRowBar(panel, r)) {
        // Only moved here. Whether the bar is visible is decided by UpdateActionFlashBars.
        bar->SetPosition(qeFloat2(67.0f, y + 3.0f));
    }
}

// The row of upgrade r: the name of the level to buy (the last one once complete), enabled
// while the stock holds its costs, checked and disabled once complete.
void UpgradeRow(CGuiPanel* panel, const CMVOrvaneProductionBuilding* b, int32_t r, float y)
{
    CButton* button = ActionRowButton(panel, r);
    const TemplateUpgradeLevel* entry = ShownUpgradeLevel(b, r);
    if (entry && button) {
        wChar name[64] = {};
        if (entry->UpgradeName[0]) {
            GetTextFromTextListByKeyName(name, 64, entry->UpgradeName);
            button->SetText(name);
        } else {
            LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, entry->UpgradeName);
        }
        PlaceActionRow(panel, r, y);
        button->HintSort = 8;
        // The tooltip is told the row, which is also the upgrade's index.
        button->HintVal = r;
    }
    if (!button) {
        return;
    }
    // Repeated because PlaceActionRow is skipped when there is no level to show.
    button->Selected = false;
    if (UpgradeComplete(b, r)) {
        button->Selected = true;
        button->Disabled = true;
    } else {
        button->Disabled = entry && !CostsAffordable(entry->CostFlatFee, &GameGlobal.Player.Resources);
    }
}

// The row of the change into the next kind: its name, enabled when the change can be made
// (the description layout asks only the requirements; the click checks the rest again).
void ChangeIntoActionRow(CGuiPanel* panel, const CMVOrvaneProductionBuilding* b, int32_t r, float y, bool description)
{
    CButton* button = ActionRowButton(panel, r);
    if (!button) {
        return;
    }
    wChar name[64] = {};
    // The template is used without a test, because LayoutBuildingActionRows calls this only when
    // there is one that names a kind to change into.
    GetTextFromTextListByKeyName(name, 64, QueryFieldStringByKeyname(KIND_TABLE, b->Template->ChangeIntoBuilding, 2));
    button->SetText(name);
    const ChangeIntoResult can = CanChangeBuildingInto(b);
    // In the description layout only these two answers disable the button, so with another
    // obstacle it can still be clicked and ChangeBuildingInto gives the final answer.
    button->Disabled = description ? (can == CHANGE_INTO_REQUIREMENTS || can == CHANGE_INTO_BAD_KEY) : can != CHANGE_INTO_DONE;
    PlaceActionRow(panel, r, y);
    button->HintSort = 9;
}

} // namespace

/*
================
LayoutBuildingActionRows

The upgrade rows first, then the change into the next kind; rows past them are hidden.
================
*/
float LayoutBuildingActionRows(float y, bool description)
{
    CGuiPanel* panel = WindowPanel();
    const CMVOrvaneProductionBuilding* b = GameGlobal.Player.SelectedBuilding;
    if (!panel || !b) {
        return y;
    }
    CLabel* caption = panel->GetLabel(L"LAB_CAP_UPGRADES");
    CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_UPGRADES_BACK");
    const int32_t upgrades = UpgradeRowCount(b);
    const bool changeInto = b->Template && b->Template->ChangeIntoBuilding[0];
    // With nothing to offer, the heading and rows are hidden and y comes back unchanged, so the
    // window closes up over the gap.
    if (upgrades == 0 && !changeInto) {
        if (caption) {
            caption->Show(false);
        }
        if (back) {
            back->Visible = false;
        }
        for (int32_t r = 0; r < PRODUCTION_ACTION_ROWS; r++) {
            if (CButton* button = ActionRowButton(panel, r)) {
                button->ShowButton(false);
            }
        }
        return y;
    }
    if (caption) {
        wChar text[64] = {};
        GetTextFromTextListByKeyName(text, 64, L"CAP_Upgrades");
        caption->SetText(text);
        caption->SetPosition(qeFloat2(21.0f, y + 2.0f));
        caption->Show(true);
    }
    if (back) {
        back->SetPosition(qeFloat2(21.0f, y));
        back->Visible = true;
    }
    y += description ? 38.0f : 42.0f;
    int32_t r = 0;
    for (; r < upgrades; r++, y += 38.0f) {
        UpgradeRow(panel, b, r, y);
    }
    // The change comes after the upgrades and gets no row when they fill all of them.
    if (changeInto && r < PRODUCTION_ACTION_ROWS) {
        ChangeIntoActionRow(panel, b, r, y, description);
        r++;
        y += 38.0f;
    }
    // Continues with the same r, so exactly the rows not used above are hidden, together with
    // their flash bars.
    for (; r < PRODUCTION_ACTION_ROWS; r++) {
        if (CButton* button = ActionRowButton(panel, r)) {
            if (button->Visible) {
                button->ShowButton(false);
            }
        }
        if (CSpriteHolder* bar = ActionRowBar(panel, r)) {
            bar->Visible = false;
        }
    }
    return y + (description ? 14.0f : 10.0f);
}

namespace {

// The four worker buttons' tooltips: the profession's name, and the two hints of the
// city's target with the name standing for their profession token.
void SetWorkerTooltips(CGuiPanel* panel, const CMVOrvaneProductionBuilding* building)
{
    wChar profession[128] = {};
    GetTextFromTextListByKeyName(profession, 128, QueryFieldString(PROFESSION_TABLE, building->WorkerProfession, 2));
    copywchar(profession, 64, QEngine->HintColouredString);
    QEngine->HintColourKind = 1;
    // Must be set before the loop, where ExpandTextTokens puts the name into the two hints about
    // the city's target.
    SetTextToken(&GameGlobal.TextTokens, L"[PROFESSION]", profession);
    const struct { const wChar* Button; const wChar* Key; } hints[] = {
        { L"BTN_LIMIT_MINUS", L"HINT_GLOBAL_WORKER_MINUS" }, { L"BTN_LIMIT_PLUS", L"HINT_GLOBAL_WORKER_PLUS" },
        { L"BTN_WORKER_MINUS", nullptr }, { L"BTN_WORKER_PLUS", nullptr },
    };
    for (const auto& h : hints) {
        CButton* button = panel->GetButton(h.Button);
        if (!button) {
            continue;
        }
        wChar text[128] = {};
        if (h.Key) {
            GetTextFromTextListByKeyName(text, 128, h.Key);
            ExpandTextTokens(text, 128);
        } else {
            copywchar(profession, 128, text);
        }
        FormatString(button->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", text);
    }
}

} // namespace

/*
================
InitProductionBuildingPanel

Rows 1 to 5 of each family are clones of row 0; the drop-down's controls are brought in
front of the lines they open over.
================
*/
void InitProductionBuildingPanel()
{
    CGuiPanel* panel = WindowPanel();
    if (!panel) {
        return;
    }
    PlacePanelInsideScreen(panel, qeFloat2(336.0f, 200.0f));
    wChar text[64] = {};
    GetTextFromTextListByKeyName(text, 64, L"CAP_Upkeep");
    if (CLabel* input = panel->GetLabel(L"LAB_INPUT")) {
        input->SetText(text);
    }
    GetTextFromTextListByKeyName(text, 64, L"BO_Production");
    if (CLabel* output = panel->GetLabel(L"LAB_OUTPUT")) {
        output->SetText(text);
    }
    for (const wChar* family : ROW_FAMILIES) {
        const bool holder = wcsncmp(family, L"SPR_", 4) == 0;
        wChar name[64];
        FormatString(name, 64, family, 0);
        int32_t prototype = holder ? panel->GetSpriteHolderId(name) : panel->GetLabelId(name);
        // Without a row 0 the loss is logged and the panel's first control of that type is cloned
        // in its place. If there is none at all, the family is skipped.
        if (prototype < 0) {
            LogMessage(holder ? L"Error!!! CloneSpriteHolder <%s> in panel <%s>" : L"Error!!! CloneLabel <%s> in panel <%s>",
                       name, panel->PanelFileName);
            prototype = 0;
            if ((holder && panel->SpriteHolder.ElementNum() == 0) || (!holder && panel->Label.ElementNum() == 0)) {
                continue;
            }
        }
        for (int32_t i = 1; i < PRODUCTION_ROW_COUNT; i++) {
            FormatString(name, 64, family, i);
            if (holder) {
                const int32_t clone = panel->CloneSpriteHolderByIndex(prototype);
                if (clone >= 0) {
                    copywchar(name, GUI_KEYNAME_CAPACITY, panel->SpriteHolder[(uint32_t)clone]->KeyName);
                }
            } else {
                const int32_t clone = panel->CloneLabelByIndex(prototype);
                if (clone >= 0) {
                    copywchar(name, GUI_KEYNAME_CAPACITY, panel->Label[(uint32_t)clone]->KeyName);
                }
            }
        }
    }
    panel->BringToFrontSpriteHolder(L"SPR_DROPDOWN_BACKGROUND");
    panel->BringToFrontSprite3x3Holder(L"SP3_DROPDOWN_FRAME");
    panel->BringToFrontListBox(L"LSB_DROPDOWN_LIST");
    // Raised after the drop-down's parts, so the heading's icon stays above the list that opens
    // below it.
    panel->BringToFrontSpriteHolder(L"SPR_OUTPUT_ICON");
    // Comes last, so that the draw list takes in both the clones and the new order.
    panel->RebuildDrawList();
}

void ShowProductionBuildingPanel()
{
    ShowPanel(PRODUCTION_BUILDING_PANEL);
    BringPanelToFront(PRODUCTION_BUILDING_PANEL);
    // Closes a list left open by an earlier showing, whose rows belong to another building.
    HideProductionDropDown();
    CGuiPanel* panel = WindowPanel();
    if (!panel) {
        return;
    }
    if (CLabel* empty = panel->GetLabel(L"LAB_INVENTORY_EMPTY")) {
        empty->Show(false);
    }
    CMVOrvaneProductionBuilding* building = GameGlobal.Player.SelectedBuilding;
    if (!building) {
        return;
    }
    // Must be set before the refresh below, which chooses the output part of the layout by it.
    ProductionBuildingPanel.KindClass = QueryFieldInt(KIND_TABLE, building->BuildingType, 12);
    CompleteTutorialStepIfCurrent(5);
    HideActionRows(panel);
    for (float& flash : ProductionBuildingPanel.FlashProgress) {
        // Full progress means idle. A flash begun for another building would otherwise go on here
        // and block the row's clicks.
        flash = 1.0f;
    }
    wChar title[128] = {};
    GetTextFromTextListByKeyName(title, 128, QueryFieldString(KIND_TABLE, building->BuildingType, 2));
    if (CLabel* label = panel->GetLabel(L"LAB_TITLE")) {
        label->SetText(title);
    }
    RefreshProductionBuildingInfo();
    building->PanelDirty = 0;
    SetWorkerTooltips(panel, building);
    if (CSpriteHolder* pause = panel->GetSpriteHolder(L"SPR_PAUSE")) {
        // The frame update changes this picture only on a click, so the new building's state has
        // to be put in here.
        pause->SetSourceRect(PauseIconRect(building->ProductionRunning != 0));
    }
    if (CButton* help = panel->GetButton(L"BTN_HELP")) {
        const int32_t kind = building->BuildingType;
        const bool trade = kind == 10 || kind == 73 || IsKeptKind(kind, Rows().CaravanTrade);
        if (trade || building->MaxWorkers > 0) {
            // Trade buildings and buildings with workers get different help topics; a building
            // with neither has no help button.
            help->HintVal = trade ? 6 : 8;
            if (!help->Visible) {
                help->ShowButton(true);
            }
        } else if (help->Visible) {
            help->ShowButton(false);
        }
    }
    // Brings the buttons' enabled states and the lines up to date at once, so the window does not
    // appear with those of the previous building.
    UpdateProductionBuildingPanel();
    // Button states left from an earlier showing are refreshed, with the hover taken from
    // the mouse for the rest of the frame so that no tooltip rises from it.
    GuiMouseFree = false;
    for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
        panel->Button[i]->UpdateButton(true);
    }
    if (CButton* open = panel->GetButton(L"BTN_DROPDOWN")) {
        const bool show = HasDropDown(building);
        if (open->Visible != show) {
            open->ShowButton(show);
        }
    }
}

void HideProductionBuildingPanel()
{
    if (WindowShown()) {
        HidePanel(PRODUCTION_BUILDING_PANEL);
    }
}

namespace {

// The first adult of the city of the profession, or none, by the distribution's own rule.
CMVOrvaneHuman* FirstAdultOf(int32_t profession)
{
    return FirstAdultOfProfession(GameGlobal.Villagers.Humans, profession);
}

// The worker target and the building's profession, as the job board's buttons work them:
// the values are read once, before any change of this frame. While the automatic jobs are
// on, the city's balancing alone sets them and all four buttons are disabled. The
// distribution of the next player update assigns the villagers.
void UpdateWorkerButtons(CGuiPanel* panel, CMVOrvaneProductionBuilding* building)
{
    const int32_t prof = building->WorkerProfession;
    int32_t* free = ProfessionTarget(0);
    // Profession 0 is the free workers. A building without a profession has no target, and both
    // target buttons are then disabled.
    int32_t* target = prof > 0 ? ProfessionTarget(prof) : nullptr;
    const int32_t freeCount = free ? *free : 0;
    const int32_t targetCount = target ? *target : 0;
    const int32_t places = target ? ProfessionJobPlaces(prof) : 0;
    const bool automatic = GameGlobal.Saved.AutomaticJobs != 0;

    CButton* workerMinus = panel->GetButton(L"BTN_WORKER_MINUS");
    CButton* workerPlus = panel->GetButton(L"BTN_WORKER_PLUS");
    CButton* limitPlus = panel->GetButton(L"BTN_LIMIT_PLUS");
    CButton* limitMinus = panel->GetButton(L"BTN_LIMIT_MINUS");
    if (!workerMinus || !workerPlus || !limitPlus || !limitMinus) {
        return;                                // a panel without buttons: the look-up logged it
    }
    workerMinus->Disabled = !(building->WantedWorkers >= 1 && !automatic);
    // Asks for a free worker, though the click takes none: it only raises the number the building
    // wants.
    workerPlus->Disabled = !(building->WantedWorkers < building->MaxWorkers && !automatic && freeCount != 0);
    if (!workerMinus->Disabled && workerMinus->Clicked) {
        building->WantedWorkers--;
    }
    if (!workerPlus->Disabled && workerPlus->Clicked) {
        building->WantedWorkers++;
    }

    // The target may grow only while there are more job places than workers wanted: with 5 places
    // and a target of 5 the button is disabled. A free count above 0 also proves that the free
    // counter exists, so it is changed below without a test.
    limitPlus->Disabled = !(target && freeCount > 0 && !automatic && places > targetCount);
    if (!limitPlus->Disabled && limitPlus->Clicked) {
        // The two counters change by one in opposite directions, so their sum stays the same, and
        // one free adult is given the profession to match.
        ++*target;
        --*free;
        if (CMVOrvaneHuman* v = FirstAdultOf(0)) {
            v->Profession = prof;
        }
        if (prof == 3 && *target >= 2) {
            CompleteTutorialStepIfCurrent(10);
        }
        GameGlobal.Player.WorkersChanged = true;
    }
    // Reads the counter itself and not the value read at the start, so a worker added just above
    // is counted.
    limitMinus->Disabled = !(target && *target > 0 && !automatic);
    if (!limitMinus->Disabled && limitMinus->Clicked) {
        --*target;
        // Tested here because this button, unlike the other, does not need the free counter to be
        // enabled.
        if (free) {
            ++*free;
        }
        if (CMVOrvaneHuman* v = FirstAdultOf(prof)) {
            v->Profession = 0;
        }
        GameGlobal.Player.WorkersChanged = true;
    }
}

// Step 4 of the update: the stop and restart button of production with its picture, its
// tooltip and its hover tint; kinds that cannot be stopped ignore the click.
void UpdateStopButton(CGuiPanel* panel, CMVOrvaneProductionBuilding* building)
{
    CSpriteHolder* action = panel->GetSpriteHolder(L"SPR_ACTION");
    CSpriteHolder* pause = panel->GetSpriteHolder(L"SPR_PAUSE");
    if (!action || !pause) {
        return;
    }
    if (!ProductionCanBeStopped(building->BuildingType)) {
        // The tooltip is cleared since the icon may still carry that of a building that can be
        // stopped.
        pause->HintSort = 0;
        pause->HintVal = 0;
        return;
    }
    if (action->Clicked) {
        building->ProductionRunning = building->ProductionRunning ? 0 : 1;
        pause->SetSourceRect(PauseIconRect(building->ProductionRunning != 0));
    }
    pause->HintSort = 1;
    FormatString(pause->HintValKN, 128, L"%s", PauseIconHint(building->ProductionRunning != 0));
    // Button and picture are tinted together, so they look like one control under the mouse.
    const qeFloat3 tint = action->MouseOver ? qeFloat3(1.2f, 1.2f, 1.2f) : qeFloat3(1.0f, 1.0f, 1.0f);
    pause->SetColorRGB(tint);
    action->SetColorRGB(tint);
}

// The city's follow-ups of a bought level.
void ApplyUpgradeFollowUps(const CMVOrvaneProductionBuilding* building, const UpgradeFollowUps& followUps)
{
    if (followUps.InventorySpace) {
        RecalculateInventorySpace(&GameGlobal.Player);
    }
    if (followUps.ResidentItems) {
        RefreshInmateHats();
    }
    // A market's or the university's figures shown in the window are counted afresh over
    // the households in reach, without paying the week's income.
    if (building->BuildingType == 26 || IsKeptKind(building->BuildingType, Rows().University)) {
        UpdateSocialImpact(&GameGlobal.Player, 1);
    }
}

// Step 7: purchases of upgrade rows and the change into the next kind. Returns true when
// the building was replaced (the window has been shown again for the new one).
bool UpdateActionRows(CGuiPanel* panel, CMVOrvaneProductionBuilding* building)
{
    // Runs before the clicks are read, so a row whose flash ends in this frame can be clicked in
    // it.
    UpdateActionFlashBars(panel, ProductionBuildingPanel.FlashProgress, PRODUCTION_ACTION_ROWS);
    const int32_t upgrades = UpgradeRowCount(building);
    for (int32_t u = 0; u < upgrades; u++) {
        CButton* button = ActionRowButton(panel, u);
        // A row ignores clicks while its flash runs, so quick clicks cannot buy two levels at
        // once.
        if (!button || !button->Clicked || button->Disabled || ProductionBuildingPanel.FlashProgress[u] < 1.0f) {
            continue;
        }
        // The flash starts before the purchase is tried, so it also runs when the purchase is
        // refused.
        ProductionBuildingPanel.FlashProgress[u] = 0.0f;
        UpgradeFollowUps followUps;
        if (BuyBuildingUpgrade(building, u, &GameGlobal.Player.Resources, &followUps) == UPGRADE_BOUGHT) {
            ApplyUpgradeFollowUps(building, followUps);
        }
    }
    const int32_t n = ChangeIntoRow(building);
    CButton* change = n >= 0 ? ActionRowButton(panel, n) : nullptr;
    // The button is null when there is no such row, so FlashProgress is not read at a negative
    // index.
    if (!change || !change->Clicked || change->Disabled || ProductionBuildingPanel.FlashProgress[n] < 1.0f) {
        return false;
    }
    ProductionBuildingPanel.FlashProgress[n] = 0.0f;
    CMVOrvaneProductionBuilding* created = nullptr;
    // From here on only the created building is used; returning true makes the caller stop before
    // it touches the replaced one.
    if (ChangeBuildingInto(&GameGlobal.Player, building, &created) != CHANGE_INTO_DONE || !created) {
        return false;
    }
    // Set before the window is shown, which reads the building from here.
    GameGlobal.Player.SelectedBuilding = created;   // without the selection's highlight, sound or requests
    ShowProductionBuildingPanel();
    GameGlobal.Player.ShowSelectionRadius(created);
    // An open trade window is shown again for the new building, so that it does not go on with the
    // replaced one.
    if (created->BuildingType == 73 && IsPanelVisible(28)) {
        ShowTradePanel(created);
    }
    return true;
}

} // namespace

bool ProductionCanBeStopped(int32_t kind)
{
    return kind != 34 && kind != 75;
}

qeFloat4 PauseIconRect(bool producing)
{
    // Both pictures are 41 by 41, so changing between them does not alter the icon's proportions.
    return producing ? qeFloat4(178.0f, 219.0f, 74.0f, 115.0f) : qeFloat4(245.0f, 286.0f, 4.0f, 45.0f);
}

const wChar* PauseIconHint(bool producing)
{
    // Names what a click will do, not the present state.
    return producing ? L"HINT_PAUSE_PRODUCTION" : L"HINT_PLAY_PRODUCTION";
}

/*
================
UpdateProductionBuildingPanel

Every frame while the window is open: the close button, the stop button, the worker
target and the profession buttons, the action rows' purchases, the lines afresh, and the
drop-down's rules.
================
*/
void UpdateProductionBuildingPanel()
{
    if (!WindowShown()) {
        return;
    }
    CGuiPanel* panel = WindowPanel();
    CButton* close = panel->GetButton(L"BTN_CLOSE");
    if (close && close->Clicked) {
        HideProductionBuildingPanel();
        GameGlobal.Player.SelectBuilding(nullptr);
    }
    // Read after the close button is handled, so a closed selection ends the update here instead
    // of going on with the old building.
    CMVOrvaneProductionBuilding* building = GameGlobal.Player.SelectedBuilding;
    if (!building) {
        HideProductionBuildingPanel();
        return;
    }
    UpdateStopButton(panel, building);
    UpdateWorkerButtons(panel, building);
    // The window has then been shown and updated for the new building, and the local pointer
    // refers to the old one.
    if (UpdateActionRows(panel, building)) {
        return;
    }
    // Comes after the clicks, so worker changes and purchases are in the figures of this frame.
    RefreshProductionBuildingInfo();
    building->PanelDirty = 0;
    if (!HasDropDown(building)) {
        return;
    }
    if (StepDropDown(PRODUCTION_BUILDING_PANEL, L"SPR_OUTPUT_BACK", ShowProductionDropDown, HideProductionDropDown) !=
        DDE_CHOSEN) {
        return;
    }
    CListBox* list = panel->GetListBox(L"LSB_DROPDOWN_LIST");
    list->SelectionChanged = false;
    HideProductionDropDown();
    const int32_t row = list->SelectedIndex;
    // The list may have no chosen row, and its index is tested before a row is read.
    if (row < 0 || (uint32_t)row >= list->Rows.ElementNum()) {
        return;
    }
    // The row's own value is applied and not its position in the list.
    ApplyProductionDropDownChoice(building, list->Rows[(uint32_t)row]->UserValue);
}

int32_t AllottedWorkers(const CMVOrvaneProductionBuilding* building)
{
    return building->AssignedWorkers;
}

CButton* ActionRowButton(CGuiPanel* panel, int32_t row)
{
    wChar name[64];
    FormatString(name, 64, L"BTN_UPGRADE_%d", row);
    return panel->GetButton(name);
}

CSpriteHolder* ActionRowBar(CGuiPanel* panel, int32_t row)
{
    wChar name[64];
    FormatString(name, 64, L"SPR_UPGRADE_%d", row);
    return panel->GetSpriteHolder(name);
}

void UpdateActionFlashBars(CGuiPanel* panel, float* progress, int32_t rows)
{
    for (int32_t j = 0; j < rows; j++) {
        CSpriteHolder* bar = ActionRowBar(panel, j);
        if (progress[j] < 1.0f) {
            // Advances by real frame time, so the flash lasts equally long at any frame rate.
            progress[j] += QEngine->RealFrameDelta;
            if (bar) {
                bar->Visible = true;
                // The strip is uncovered from the left: progress 0.5 shows 166 to 290 of it.
                bar->SetSourceRect(qeFloat4(166.0f, 166.0f + 248.0f * progress[j], 476.0f, 506.0f));
            }
        } else if (bar && bar->Visible) {
            // The bar is hidden one call after its progress reaches 1, so the full strip is seen
            // for a frame.
            bar->Visible = false;
        }
    }
}
