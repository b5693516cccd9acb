/*
 * Runs the statistics window: a filtered list of residents with details, and three tabs of twelve
 * monthly bars drawn from the recorded history. InitStatisticsPanel has to run first, since it
 * clones the bars and month labels and stores their indexes in StatisticsPanel. That shared state
 * also holds the viewed year, the graphed series and the selected issue. Opening a tab hides the
 * other tabs' controls, shows its own and fills them. UpdateStatisticsPanel then turns clicks into
 * changes of that state and redraws the graph from it.
 */
#include "StatisticsPanel.h"
#include "Morvane_CityCoins.h"
#include "Morvane_ClassNeeds.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneHuman.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>

StatisticsPanelState StatisticsPanel;

static const int32_t MALE_NAMES_TABLE = 37;
static const int32_t FEMALE_NAMES_TABLE = 38;
static const int32_t PROFESSIONS_TABLE = 31;
static const int32_t SOCIAL_ISSUES_TABLE = 49;
static const int32_t SOCIAL_CLASSES_TABLE = 53;
static const int32_t RESOURCES_TABLE = 34;
static const int32_t HINT_KIND_TEXT = 28;
static const float   DETAIL_X = 458.0f;

// Indexed by the tab constants, so the order here must follow their values; entry 0 is the
// residents tab.
static const wChar* const TabRadios[4] = { L"RBT_RESIDENTS", L"RBT_DEMOGRAPHY_GROWTH", L"RBT_DEMOGRAPHY_TAXES",
                                           L"RBT_DEMOGRAPHY_CLASS" };
// The order matters: the first eight are shown as a group with the resident list, while the last
// two, children and spouse, are decided for each resident by FillStatisticsResidentDetails.
static const wChar* const DetailLabels[10] = { L"LAB_NAME",       L"LAB_AGE",        L"LAB_GENDER",   L"LAB_PROFESSION",
                                               L"LAB_CLASS",      L"LAB_HAPPINESS",  L"LAB_EFFICIENCY", L"LAB_PREGNANT",
                                               L"LAB_CHILDREN",   L"LAB_SPOUSE" };
// The first three filter adults, youngs and children, in that order. The fourth is kept hidden and
// is not read.
static const wChar* const FilterBoxes[4] = { L"CHB_PEOPLE_SORT_A", L"CHB_PEOPLE_SORT_B", L"CHB_PEOPLE_SORT_C",
                                             L"CHB_PEOPLE_SORT_D" };
// Shown on the taxes tab and hidden on the others. The list mixes sprites and labels, which
// ShowControl tells apart by their prefix.
static const wChar* const TaxControls[6] = { L"SPR_PEOPLE_NO_BACK", L"LAB_PEOPLE_NO_CAP", L"LAB_PEOPLE_NO",
                                             L"SPR_TAX_BACK",       L"LAB_TAX_CAP",       L"LAB_TAX" };

// Looked up anew on each call, so no pointer to the panel is kept between frames.
static CGuiPanel* Window() { return FindPanelById(STATISTICS_PANEL); }

// Scales a value so that the highest of the year fills the graph: 50 with a top of 200 gets a
// quarter of the height, rounded down to a whole unit. The top is raised to at least 1, so a year
// of zeros gives height 0 and not a division by zero.
float StatisticsBarHeight(float value, float top)
{
    const float least = top > 1.0f ? top : 1.0f;
    return std::floor(value * (1.0f / least) * STATISTICS_GRAPH_HEIGHT);
}

void IssueValueColour(int32_t value, float rgb[3])
{
    const float pale[3] = { 1.0f, 1.0f, 0.92f }, red[3] = { 244.0f / 255.0f, 110.0f / 255.0f, 90.0f / 255.0f };
    const float orange[3] = { 248.0f / 255.0f, 164.0f / 255.0f, 45.0f / 255.0f }, normal[3] = { 1.0f, 1.0f, 0.84f };
    // Zero has its own pale colour, as it stands for no figure. The bands then run 1 to 33 red, 34
    // to 66 orange, and normal from 67 up.
    const float* c = value == 0 ? pale : value <= 33 ? red : value <= 66 ? orange : normal;
    for (int i = 0; i < 3; i++) {
        rgb[i] = c[i];
    }
}

// Labels are shown and hidden with their text layout reset; the other kinds by their flag.
static void ShowLabel(CGuiPanel* panel, const wChar* key, bool show)
{
    CLabel* label = panel->GetLabel(key);
    label->Visible = show;
    ResetTextLayout(&label->TextScroll);
}

static void ShowHolder(CGuiPanel* panel, const wChar* key, bool show) { panel->GetSpriteHolder(key)->Visible = show; }

static bool StartsWithKey(const wChar* key, const wChar* prefix) { return wcsncmp(key, prefix, wcslen(prefix)) == 0; }

// Anything without the LAB_ prefix is taken to be a sprite holder, so keys of buttons, radios or
// check boxes must not be passed in.
static void ShowControl(CGuiPanel* panel, const wChar* key, bool show)
{
    if (StartsWithKey(key, L"LAB_")) {
        ShowLabel(panel, key, show);
    } else {
        ShowHolder(panel, key, show);
    }
}

// Turns a text key into text. A null or empty key is logged and leaves an empty string, so callers
// can format the result without a test of their own.
static void KeyText(const wChar* key, wChar* text, int size)
{
    text[0] = 0;
    if (!key || !key[0]) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, key ? key : L"");
        return;
    }
    GetTextFromTextListByKeyName(text, size, key);
}

static void ResidentName(const CMVOrvaneHuman* v, wChar* text, int size)
{
    // The names table holds text keys and not names, so the resident's index gives a key that is
    // then looked up. Gender 1 picks the female table, any other value the male one.
    KeyText(QueryFieldString(v->Gender == 1 ? FEMALE_NAMES_TABLE : MALE_NAMES_TABLE, v->NameIndex, 2), text, size);
}

// -------------------------------------------------------------------------------------
// The demography controls.

static void ResetRadio(CGuiPanel* panel, const wChar* key)
{
    CRadioButton* radio = panel->GetRadioButton(key);
    radio->SetVisible(false);
    // The click and check flags are cleared along with the visibility. SeriesClicked reads Clicked
    // without asking whether the radio is visible, so a stale flag would change the series.
    radio->Checked = radio->Changed = radio->Clicked = false;
}

// Builds a numbered key such as "RBT_CLASS_2". It serves sprites and labels as well as radios, and
// the caller's buffer must hold 32 characters.
static void SeriesRadio(wChar* key, const wChar* family, int32_t k) { FormatString(key, 32, L"%s_%d", family, k); }

// Hides what the three demography tabs share, apart from the tax controls, which ShowDemographyTab
// and ShowStatisticsResidentsTab switch themselves.
static void HideStatisticsGraphControls(CGuiPanel* panel)
{
    for (int32_t m = 0; m < 12; m++) {
        const int32_t ids[3] = { StatisticsPanel.MonthLabelIds[m], StatisticsPanel.InBarIds[m], StatisticsPanel.OutBarIds[m] };
        // The cast turns a negative index into a very large one, so a single comparison rejects
        // both a missing control and an index past the end.
        if ((uint32_t)ids[0] < panel->Label.ElementNum()) {
            panel->Label[(uint32_t)ids[0]]->Visible = false;
        }
        // Starts at 1 because entry 0 is a label, handled above; the other two are sprite holders.
        for (int b = 1; b < 3; b++) {
            if ((uint32_t)ids[b] < panel->SpriteHolder.ElementNum()) {
                panel->SpriteHolder[(uint32_t)ids[b]]->Visible = false;
            }
        }
    }
    for (const wChar* key : { L"LAB_GRAPH_YEAR", L"LAB_STATS_A", L"LAB_STATS_B", L"LAB_SI_CAP", L"LAB_CLASS_CAP" }) {
        ShowLabel(panel, key, false);
    }
    ShowHolder(panel, L"SPR_GRAPH_BACKGROUND", false);
    panel->GetButton(L"BTN_GRAPH_YEAR_MINUS")->ShowButton(false);
    panel->GetButton(L"BTN_GRAPH_YEAR_PLUS")->ShowButton(false);
    wChar key[32];
    for (int32_t k = 0; k < 4; k++) {
        // Resetting also unchecks the radios, so a tab that shows them has to select one again
        // afterwards.
        SeriesRadio(key, L"RBT_CLASS", k);
        ResetRadio(panel, key);
        SeriesRadio(key, L"RBT_POPULATION", k);
        ResetRadio(panel, key);
    }
    for (int32_t i = 0; i < STATISTICS_ISSUES; i++) {
        for (const wChar* family : { L"SPR_SENTIMENT_BCKG", L"SPR_SENTIMENT", L"LAB_SENTIMENT" }) {
            SeriesRadio(key, family, i);
            ShowControl(panel, key, false);
        }
    }
    ShowHolder(panel, L"SPR_SENTIMENT_SELECT", false);
}

static void HideStatisticsResidentControls(CGuiPanel* panel)
{
    for (const wChar* key : DetailLabels) {
        ShowLabel(panel, key, false);
    }
    ShowLabel(panel, L"LAB_LIST_NAME", false);
    ShowLabel(panel, L"LAB_LIST_AGE", false);
    ShowHolder(panel, L"SPR_DATA_BACK", false);
    ShowHolder(panel, L"SPR_LIST_HEADER_BACK", false);
    for (const wChar* key : FilterBoxes) {
        panel->GetCheckBox(key)->Visible = false;
    }
    panel->GetListBox(L"LSB_RESIDENTS")->SetVisible(false);
}

// Where issue row i stands: four to a line, rows 8 and 9 moved 70 to the right.
static qeFloat2 IssuePlace(int32_t i, float dx, float dy)
{
    // With dx 73 and dy 307, row 5 stands at (106, 344). Rows 0 to 3 start at x 36, while rows 8
    // and 9 stand at 106 and 176, which centres the short last line.
    const float d = i <= 7 ? -37.0f : 33.0f;
    return qeFloat2(d + dx + 70.0f * (float)(i % 4), dy + 37.0f * (float)(i / 4));
}

// Shows and places the controls of one demography tab but draws no data. The caller has to set the
// series and call the fill function afterwards.
static void ShowDemographyTab(CGuiPanel* panel, int32_t tab)
{
    HideStatisticsResidentControls(panel);
    // A tab opens at the current history year, whatever year was viewed before.
    StatisticsPanel.ViewedYear = GameGlobal.GameCalendar.HistoryYear;
    for (int32_t m = 0; m < 12; m++) {
        if ((uint32_t)StatisticsPanel.MonthLabelIds[m] < panel->Label.ElementNum()) {
            panel->Label[(uint32_t)StatisticsPanel.MonthLabelIds[m]]->Visible = true;
        }
        // The "in" bars are the ones that carry the graph. The "out" bars are not shown here, and
        // DrawBars hides them.
        if ((uint32_t)StatisticsPanel.InBarIds[m] < panel->SpriteHolder.ElementNum()) {
            panel->SpriteHolder[(uint32_t)StatisticsPanel.InBarIds[m]]->Visible = true;
        }
    }
    ShowLabel(panel, L"LAB_GRAPH_YEAR", true);
    ShowLabel(panel, L"LAB_STATS_A", false);
    ShowLabel(panel, L"LAB_STATS_B", false);
    ShowHolder(panel, L"SPR_GRAPH_BACKGROUND", true);
    panel->GetSpriteHolder(L"SPR_GRAPH_BACKGROUND")->SetPosition(qeFloat2(327.0f, 107.0f));
    CButton* minus = panel->GetButton(L"BTN_GRAPH_YEAR_MINUS");
    CButton* plus = panel->GetButton(L"BTN_GRAPH_YEAR_PLUS");
    minus->ShowButton(true);
    plus->ShowButton(true);
    minus->SetPosition(qeFloat2(326.0f, 435.0f));
    plus->SetPosition(qeFloat2(851.0f, 435.0f));
    ShowLabel(panel, L"LAB_CLASS_CAP", true);
    panel->GetLabel(L"LAB_CLASS_CAP")->SetPosition(qeFloat2(46.0f, 77.0f));
    wChar key[32];
    for (int32_t k = 0; k < 4; k++) {
        SeriesRadio(key, L"RBT_CLASS", k);
        panel->GetRadioButton(key)->SetVisible(true);
        panel->GetRadioButton(key)->SetPosition(qeFloat2(46.0f, 107.0f + 41.0f * (float)k));
    }
    const bool taxes = tab == STATISTICS_TAB_TAXES;
    ShowLabel(panel, L"LAB_SI_CAP", !taxes);
    panel->GetLabel(L"LAB_SI_CAP")->SetPosition(qeFloat2(46.0f, 275.0f));
    wChar text[64];
    // The same caption label heads the population radios on one tab and the issue grid on the
    // other. On the taxes tab it is hidden, so its text can stay.
    if (tab == STATISTICS_TAB_GROWTH || tab == STATISTICS_TAB_CLASS) {
        KeyText(tab == STATISTICS_TAB_GROWTH ? L"CAP_Population" : L"CAP_SocialIssues", text, 64);
        panel->GetLabel(L"LAB_SI_CAP")->SetText(text);
    }
    // The population series exist on the growth tab alone. Elsewhere the radios are reset, so a
    // check left from that tab does not linger.
    for (int32_t k = 0; k < 4; k++) {
        SeriesRadio(key, L"RBT_POPULATION", k);
        if (tab == STATISTICS_TAB_GROWTH) {
            panel->GetRadioButton(key)->SetVisible(true);
            panel->GetRadioButton(key)->SetPosition(qeFloat2(46.0f, 305.0f + 41.0f * (float)k));
        } else {
            ResetRadio(panel, key);
        }
    }
    // The tab test sits in the loop condition, so the loop does not run at all on the other two
    // tabs.
    for (int32_t i = 0; tab == STATISTICS_TAB_CLASS && i < STATISTICS_ISSUES; i++) {
        SeriesRadio(key, L"SPR_SENTIMENT_BCKG", i);
        ShowHolder(panel, key, true);
        panel->GetSpriteHolder(key)->SetPosition(IssuePlace(i, 73.0f, 307.0f));
        SeriesRadio(key, L"SPR_SENTIMENT", i);
        ShowHolder(panel, key, true);
        panel->GetSpriteHolder(key)->SetPosition(IssuePlace(i, 79.0f, 314.0f));
        SeriesRadio(key, L"LAB_SENTIMENT", i);
        ShowLabel(panel, key, true);
        panel->GetLabel(key)->SetPosition(IssuePlace(i, 100.0f, 310.0f));
    }
    for (const wChar* control : TaxControls) {
        ShowControl(panel, control, taxes);
    }
}

// -------------------------------------------------------------------------------------
// The graphs' data: a year the records do not reach reads as zeros.

static int32_t ClassMonthValue(int32_t k, int32_t year, int32_t month, int32_t field)
{
    // GraphSeries can run up to 7 on the growth tab, while there are four classes.
    if (k < 0 || k > 3) {
        return 0;
    }
    const CContainer<ClassNeedYear>& years = GameGlobal.Player.ClassMonthlyNeedStats[k];
    if (year < 0 || (uint32_t)year >= years.ElementNum() || !years[(uint32_t)year]) {
        return 0;
    }
    const ClassNeedYear* record = years[(uint32_t)year];
    if (month < 0 || (uint32_t)month >= record->ElementNum() || !(*record)[(uint32_t)month]) {
        return 0;
    }
    return (*record)[(uint32_t)month]->Values[field];
}

// The taxes a class paid in a month of the history.
static float ClassMonthTaxes(int32_t k, int32_t year, int32_t month)
{
    // The class index is used without a check, unlike in ClassMonthValue; FillStatisticsTaxesGraph
    // brings it into 0 to 3 first.
    const CContainer<ClassNeedYear>& years = GameGlobal.Player.ClassMonthlyNeedStats[k];
    if (year < 0 || (uint32_t)year >= years.ElementNum() || !years[(uint32_t)year]) {
        return 0.0f;
    }
    const ClassNeedYear* record = years[(uint32_t)year];
    if (month < 0 || (uint32_t)month >= record->ElementNum() || !(*record)[(uint32_t)month]) {
        return 0.0f;
    }
    return ClassMonthTaxIncome(*(*record)[(uint32_t)month]);
}

static int32_t AgeGroupMonthValue(int32_t group, int32_t year, int32_t month)
{
    const CContainer<PopulationYear>& years = GameGlobal.Player.MonthlyPopulationStats[group];
    if (year < 0 || (uint32_t)year >= years.ElementNum() || !years[(uint32_t)year]) {
        return 0;
    }
    const PopulationYear* record = years[(uint32_t)year];
    // Months not yet recorded read as 0, so the rest of a running year shows empty bars.
    return month >= 0 && (uint32_t)month < record->ElementNum() && (*record)[(uint32_t)month] ? *(*record)[(uint32_t)month] : 0;
}

static void YearLine(CGuiPanel* panel)
{
    wChar year[32];
    wChar text[32];
    KeyText(L"CAP_Year", year, 32);
    // The stored year counts from 0 and is shown one higher: year 0 reads as 1.
    FormatString(text, 32, L"%s %d", year, StatisticsPanel.ViewedYear + 1);
    panel->GetLabel(L"LAB_GRAPH_YEAR")->SetText(text);
}

// Values go into the hints and heights into the bars, so the caller is free to choose the scale.
// It does not make the bars visible; that is done when the tab is shown.
static void DrawBars(CGuiPanel* panel, const float values[12], const float heights[12], bool roundUpHint)
{
    for (int32_t m = 0; m < 12; m++) {
        const int32_t id = StatisticsPanel.InBarIds[m];
        if ((uint32_t)id >= panel->SpriteHolder.ElementNum()) {
            continue;
        }
        CSpriteHolder* bar = panel->SpriteHolder[(uint32_t)id];
        const float h = heights[m];
        bar->SetScale(qeFloat2(43.0f, h));
        // The bars stand on the line y = 403 and grow upwards, so the top moves with the height: a
        // height of 120 puts it at 283. A step of 45 with a width of 43 leaves a gap of 2 between
        // months.
        bar->SetPosition(qeFloat2(333.0f + 45.0f * (float)m, 403.0f - h));
        bar->SetSize(qeFloat2(43.0f, h));
        bar->HintSort = HINT_KIND_TEXT;
        // Tax values are fractions and are rounded up for the hint, so an income of 0.4 reads as 1
        // and not as nothing.
        FormatString(bar->HintValKN, GUI_HINTVALKN_CAPACITY, L"%d",
                     roundUpHint ? (int32_t)std::ceil(values[m]) : (int32_t)values[m]);
        // This graph has one bar for each month, so the second set is kept out of sight.
        if ((uint32_t)StatisticsPanel.OutBarIds[m] < panel->SpriteHolder.ElementNum()) {
            panel->SpriteHolder[(uint32_t)StatisticsPanel.OutBarIds[m]]->Visible = false;
        }
    }
}

static void FillStatisticsGrowthGraph(CGuiPanel* panel)
{
    YearLine(panel);
    float values[12], heights[12], top = 1.0f;
    // Series 0 to 3 are the social classes, 4 is the sum of the three age groups, and 5 to 7 are
    // the single age groups. The numbers match the bases 0 and 4 that HandleDemographyTabInput
    // passes to SeriesClicked.
    const int32_t series = StatisticsPanel.GraphSeries;
    for (int32_t m = 0; m < 12; m++) {
        int32_t v = 0;
        if (series >= 0 && series <= 3) {
            v = ClassMonthValue(series, StatisticsPanel.ViewedYear, m, 0);
        } else if (series == 4) {
            v = AgeGroupMonthValue(0, StatisticsPanel.ViewedYear, m) + AgeGroupMonthValue(1, StatisticsPanel.ViewedYear, m) +
                AgeGroupMonthValue(2, StatisticsPanel.ViewedYear, m);
        } else if (series >= 5 && series <= 7) {
            v = AgeGroupMonthValue(series - 5, StatisticsPanel.ViewedYear, m);
        }
        values[m] = (float)v;
        // The highest value is needed before a bar can be scaled, hence the second loop for the
        // heights.
        top = values[m] > top ? values[m] : top;
    }
    for (int32_t m = 0; m < 12; m++) {
        heights[m] = StatisticsBarHeight(values[m], top);
    }
    DrawBars(panel, values, heights, false);
}

static void FillStatisticsClassGraph(CGuiPanel* panel)
{
    YearLine(panel);
    const int32_t k = StatisticsPanel.GraphSeries;
    const int32_t s = StatisticsPanel.SelectedIssue;
    wChar text[64];
    wChar line[32];
    // The graph counts classes from 0, while their rows in the table start at 2; class 3 is
    // therefore row 5.
    KeyText(QueryFieldString(SOCIAL_CLASSES_TABLE, k + 2, 2), text, 32);
    panel->GetLabel(L"LAB_STATS_A")->SetText(text);
    ShowLabel(panel, L"LAB_STATS_A", true);
    KeyText(QueryFieldString(SOCIAL_ISSUES_TABLE, s, 2), text, 64);
    // The table stores the issue's symbol as a character code in field 4, printed in front of its
    // name.
    FormatString(line, 32, L"%c %s", (wChar)QueryFieldInt(SOCIAL_ISSUES_TABLE, s, 4), text);
    panel->GetLabel(L"LAB_STATS_B")->SetText(line);
    ShowLabel(panel, L"LAB_STATS_B", true);
    float values[12], heights[12];
    for (int32_t m = 0; m < 12; m++) {
        values[m] = (float)ClassMonthValue(k, StatisticsPanel.ViewedYear, m, 1 + s);
        // A fixed scale instead of the year's highest value, so bars of different years and issues
        // can be compared: 50 gives a height of 140 in any year.
        heights[m] = std::floor(values[m] * 2.81f);
    }
    DrawBars(panel, values, heights, false);
    wChar key[32];
    for (int32_t i = 0; i < STATISTICS_ISSUES; i++) {
        // The grid shows the current month whatever year the graph is turned to, so stepping the
        // year changes the bars but not these figures.
        const int32_t v = ClassMonthValue(k, GameGlobal.GameCalendar.HistoryYear, GameGlobal.GameCalendar.Month, 1 + i);
        float rgb[3];
        IssueValueColour(v, rgb);
        SeriesRadio(key, L"LAB_SENTIMENT", i);
        // Zero is shown as "--" because it stands for no figure, in line with the pale colour
        // chosen above.
        if (v == 0) {
            FormatString(text, 64, L"--");
        } else {
            FormatString(text, 64, L"%d", v);
        }
        CLabel* value = panel->GetLabel(key);
        value->SetText(text);
        value->SetColorRGB(qeFloat3(rgb[0], rgb[1], rgb[2]));
        SeriesRadio(key, L"SPR_SENTIMENT", i);
        panel->GetSpriteHolder(key)->SetColorRGB(qeFloat3(rgb[0], rgb[1], rgb[2]));
        if (i == s) {
            ShowHolder(panel, L"SPR_SENTIMENT_SELECT", true);
            // Placed one unit above the slot's background, which stands at 307, so the marker
            // frames the selected issue.
            panel->GetSpriteHolder(L"SPR_SENTIMENT_SELECT")->SetPosition(IssuePlace(i, 73.0f, 306.0f));
        }
    }
}

static void FillStatisticsTaxesGraph(CGuiPanel* panel)
{
    YearLine(panel);
    // A series outside the four classes falls back to class 0, because ClassMonthTaxes indexes by
    // class without a test.
    const int32_t k = StatisticsPanel.GraphSeries < 0 || StatisticsPanel.GraphSeries > 3 ? 0 : StatisticsPanel.GraphSeries;
    float values[12] = {}, heights[12] = {}, top = 1.0f;
    for (int32_t m = 0; m < 12; m++) {
        values[m] = ClassMonthTaxes(k, StatisticsPanel.ViewedYear, m);
        top = values[m] > top ? values[m] : top;
    }
    for (int32_t m = 0; m < 12; m++) {
        heights[m] = StatisticsBarHeight(values[m], top);
    }
    DrawBars(panel, values, heights, true);
    wChar name[64];
    wChar line[32];
    KeyText(QueryFieldString(SOCIAL_CLASSES_TABLE, k + 2, 2), name, 64);
    // The class symbols have consecutive character codes, so the class index is simply added:
    // class 2 gives 0x098D. The resident details use the same row of codes.
    FormatString(line, 32, L"%c %s", (wChar)(0x098B + k), name);
    panel->GetLabel(L"LAB_PEOPLE_NO_CAP")->SetText(line);
    // Counts the villagers as they are now, not as they were in the viewed year.
    FormatString(line, 32, L"%d", CountVillagersOfClassIn(GameGlobal.Villagers.Humans, k + 2));
    panel->GetLabel(L"LAB_PEOPLE_NO")->SetText(line);
    KeyText(L"taxIncome", name, 64);
    panel->GetLabel(L"LAB_TAX_CAP")->SetText(name);
    // -2 means not looked up yet. The result is kept for the rest of the run, so the name is
    // searched once, and this counts on the bonus keeping its index. Another negative result is
    // kept too and gives a bonus of 0.
    static int32_t bonusIndex[2] = { -2, -2 };
    // Classes 0 and 1 share the first bonus, classes 2 and 3 the second.
    const int32_t which = k <= 1 ? 0 : 1;
    if (bonusIndex[which] == -2) {
        bonusIndex[which] = GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, which == 0 ? L"GOLD_PER_CITIZEN_1" : L"GOLD_PER_CITIZEN_2");
    }
    const float bonus = bonusIndex[which] >= 0 ? GetGlobalBonusValue(&GameGlobal.Player.GlobalBonuses, bonusIndex[which]) : 0.0f;
    // Worked out from the table's rate, the difficulty and the bonus of the moment, so the line
    // gives the present rate even when an older year is on the graph.
    const int32_t rate = ClassTaxRatePerYear(QueryFieldFloat(SOCIAL_CLASSES_TABLE, k + 2, 3), GameGlobal.StartSettings.Difficulty, bonus);
    wChar coin[64];
    wChar perYear[64];
    KeyText(QueryFieldString(RESOURCES_TABLE, 0, 2), coin, 64);
    KeyText(L"perYear", perYear, 64);
    FormatString(line, 32, L"%c %s %d %s", (wChar)QueryFieldInt(RESOURCES_TABLE, 0, 6), coin, rate, perYear);
    panel->GetLabel(L"LAB_TAX")->SetText(line);
}

// The residents tab is not a graph and falls to the default, which does nothing.
static void FillTab(CGuiPanel* panel, int32_t tab)
{
    switch (tab) {
    case STATISTICS_TAB_GROWTH: FillStatisticsGrowthGraph(panel); break;
    case STATISTICS_TAB_TAXES:  FillStatisticsTaxesGraph(panel); break;
    case STATISTICS_TAB_CLASS:  FillStatisticsClassGraph(panel); break;
    default: break;
    }
}

void OpenDemographyTab(int32_t tab)
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    // Everything is hidden first and the tab's own controls are then shown, so nothing of the
    // previous tab remains. Hiding also unchecks the class radios, which is why the first class is
    // selected after that.
    HideStatisticsResidentControls(panel);
    HideStatisticsGraphControls(panel);
    ShowDemographyTab(panel, tab);
    panel->SelectRadioButton(L"RBT_CLASS_0");
    // Must agree with the radio selected above. The selected issue is not reset, so it is kept
    // when the player changes tabs.
    StatisticsPanel.GraphSeries = 0;
    FillTab(panel, tab);
}

// -------------------------------------------------------------------------------------
// The residents tab.

static void ResidentRow(CListBox* list, const CMVOrvaneHuman* v, int32_t index)
{
    ListRow* row = NewListRow();
    // The index into the villagers is stored because filtering makes row numbers differ from it:
    // with the first two villagers filtered out, row 0 holds index 2.
    row->UserValue = index;
    ListCell* icon = AddListCell(row);
    // Male and female icons lie side by side in one picture, each 22 wide and 24 high; the
    // rectangle is given as left, right, top, bottom.
    const float left = v->Gender == 1 ? 22.0f : 0.0f;
    icon->SourceRect[0] = left;
    icon->SourceRect[1] = left + 22.0f;
    icon->SourceRect[2] = 0.0f;
    icon->SourceRect[3] = 24.0f;
    wChar text[32];
    ResidentName(v, text, 32);
    ListCell* name = AddListCell(row);
    copywchar(text, LIST_CELL_TEXT_CAPACITY, name->Text);
    name->TextFlag = 0;
    // Age is kept in months and shown in whole years, with 1 as the least: 30 months read as 2,
    // and 5 months as 1.
    const int32_t years = v->Age / 12 < 1 ? 1 : v->Age / 12;
    ListCell* age = AddListCell(row);
    FormatString(age->Text, LIST_CELL_TEXT_CAPACITY, L"%d", years);
    age->TextFlag = 0;
    list->AppendRow(row);
}

void FillStatisticsResidentList()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    // Cleared because the list is about to be built from the present villagers, whoever asked for
    // the refill.
    ResidentListChanged = 0;
    const bool adults = panel->GetCheckBox(FilterBoxes[0])->Checked;
    const bool youngs = panel->GetCheckBox(FilterBoxes[1])->Checked;
    const bool children = panel->GetCheckBox(FilterBoxes[2])->Checked;
    CListBox* list = panel->GetListBox(L"LSB_RESIDENTS");
    list->Clear();
    const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        const CMVOrvaneHuman* v = humans[i];
        // Empty places are skipped but still counted in i, so the stored index stays right for the
        // rows that follow.
        if (!v) {
            continue;
        }
        // The bounds are in months: 144 is 12 years and 72 is 6 years. A villager of 100 months is
        // a young and is listed when the second box is checked.
        const bool shown = v->Age >= 144 ? adults : v->Age >= 72 ? youngs : children;
        if (shown) {
            ResidentRow(list, v, (int32_t)i);
        }
    }
    if (list->RowCount == 0) {
        // With no row there is nobody to describe, so the selection is taken away and the ten
        // detail lines are hidden, spouse and children included.
        list->SelectedIndex = -1;
        for (const wChar* key : DetailLabels) {
            ShowLabel(panel, key, false);
        }
        return;
    }
    list->SelectedIndex = 0;
    // Brings the lines back after an earlier empty list. The spouse line is left to the details
    // call below, which knows whether there is a spouse.
    for (int i = 0; i < 8; i++) {
        ShowLabel(panel, DetailLabels[i], true);
    }
    FillStatisticsResidentDetails(0);
}

static void DetailLine(CGuiPanel* panel, const wChar* key, float y, const wChar* text)
{
    CLabel* label = panel->GetLabel(key);
    label->SetText(text);
    label->SetPosition(qeFloat2(DETAIL_X, y));
}

// Writes the detail lines of one list row. The way leads from the row to the stored villager index
// and on to the villager, and each step is checked, because the villagers may have changed since
// the list was filled.
void FillStatisticsResidentDetails(int32_t row)
{
    CGuiPanel* panel = Window();
    CListBox* list = panel ? panel->GetListBox(L"LSB_RESIDENTS") : nullptr;
    if (!list || row < 0 || row >= list->RowCount) {
        return;
    }
    const int32_t index = list->Rows[(uint32_t)row]->UserValue;
    const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    if (index < 0 || (uint32_t)index >= humans.ElementNum() || !humans[(uint32_t)index]) {
        return;
    }
    const CMVOrvaneHuman* v = humans[(uint32_t)index];
    wChar a[64], b[64], line[64];
    KeyText(L"residentName", a, 64);
    ResidentName(v, b, 64);
    FormatString(line, 64, L"%s %s", a, b);
    DetailLine(panel, L"LAB_NAME", 96.0f, line);
    KeyText(L"age", a, 64);
    KeyText(v->Age <= 71 ? L"HINT_Child" : v->Age <= 143 ? L"HINT_Young" : L"HINT_Adult", b, 64);
    // Age in whole years, rounded down: 100 months give 8. The word behind it goes by the same
    // month bounds as the list filter.
    FormatString(line, 64, L"%s: %d (%s)", a, (int32_t)std::floor((float)v->Age * 0.083333336f), b);
    DetailLine(panel, L"LAB_AGE", 126.0f, line);
    KeyText(L"residentGender", a, 64);
    KeyText(v->Gender == 1 ? L"Female" : L"Male", b, 64);
    FormatString(line, 64, L"%s %s", a, b);
    DetailLine(panel, L"LAB_GENDER", 156.0f, line);
    const bool child = v->Age <= 71;
    // Children have no profession line, so it is neither written nor shown. From 72 to 143 months
    // the line says apprentice, and the profession itself appears from 144 on.
    if (!child) {
        KeyText(L"residentProfession", a, 64);
        if (v->Age >= 144) {
            KeyText(QueryFieldString(PROFESSIONS_TABLE, v->Profession, 2), b, 64);
        } else {
            KeyText(L"Hint_Apprentice", b, 64);
        }
        FormatString(line, 64, L"%s %s", a, b);
        DetailLine(panel, L"LAB_PROFESSION", 186.0f, line);
    }
    ShowLabel(panel, L"LAB_PROFESSION", !child);
    // Closes the gap that the missing profession line leaves: for a child the class line and those
    // below it move up by 30.
    const float y0 = child ? 186.0f : 216.0f;
    KeyText(L"class", a, 64);
    KeyText(QueryFieldString(SOCIAL_CLASSES_TABLE, v->SocialClass, 2), b, 64);
    // Rows 2 to 5 of the class table are the four classes with a symbol; any other class is
    // written without one.
    if (v->SocialClass >= 2 && v->SocialClass <= 5) {
        FormatString(line, 64, L"%s: %s %c", a, b, (wChar)(0x098B + v->SocialClass - 2));
    } else {
        FormatString(line, 64, L"%s: %s", a, b);
    }
    DetailLine(panel, L"LAB_CLASS", y0, line);
    KeyText(L"residentHappiness", a, 64);
    FormatString(line, 64, L"%s %d", a, v->HAPPINESS);
    DetailLine(panel, L"LAB_HAPPINESS", y0 + 30.0f, line);
    // These two belong to the eight lines that are shown as a group, so they are emptied to leave
    // no text on the window.
    panel->GetLabel(L"LAB_EFFICIENCY")->SetText(L"");
    panel->GetLabel(L"LAB_PREGNANT")->SetText(L"");
    if (v->Spouse) {
        KeyText(L"CAP_Spouse", a, 64);
        ResidentName(v->Spouse, b, 64);
        FormatString(line, 64, L"%s: %s", a, b);
        DetailLine(panel, L"LAB_SPOUSE", y0 + 60.0f, line);
    }
    // Decided anew for each resident, so the line of a married one does not remain when an
    // unmarried one is selected.
    ShowLabel(panel, L"LAB_SPOUSE", v->Spouse != nullptr);
    ShowLabel(panel, L"LAB_CHILDREN", false);
}

// Hides the graph controls and the tax controls separately, as the first helper does not cover the
// tax ones. The list is filled last, because that may hide the detail lines again when no resident
// passes the filters.
static void ShowStatisticsResidentsTab(CGuiPanel* panel)
{
    HideStatisticsGraphControls(panel);
    for (int i = 0; i < 8; i++) {
        ShowLabel(panel, DetailLabels[i], true);
    }
    ShowLabel(panel, L"LAB_LIST_NAME", true);
    ShowLabel(panel, L"LAB_LIST_AGE", true);
    ShowHolder(panel, L"SPR_DATA_BACK", true);
    ShowHolder(panel, L"SPR_LIST_HEADER_BACK", true);
    for (int i = 0; i < 3; i++) {
        panel->GetCheckBox(FilterBoxes[i])->Visible = true;
    }
    panel->GetCheckBox(FilterBoxes[3])->Visible = false;
    panel->GetListBox(L"LSB_RESIDENTS")->SetVisible(true);
    for (const wChar* key : TaxControls) {
        ShowControl(panel, key, false);
    }
    FillStatisticsResidentList();
}

// -------------------------------------------------------------------------------------
// Set-up, show and the per-frame input.

void InitStatisticsPanel()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    PlacePanelInsideScreen(panel, qeFloat2(902.0f, 484.0f));
    panel->CheckRadioButton(TabRadios[0]);
    const float tabX[4] = { 23.0f, 243.0f, 463.0f, 683.0f };
    for (int i = 0; i < 4; i++) {
        panel->GetRadioButton(TabRadios[i])->SetPosition(qeFloat2(tabX[i], 43.0f));
    }
    const float detailY[7] = { 96, 126, 156, 186, 216, 246, 276 };
    const wChar* const placed[7] = { L"LAB_NAME", L"LAB_AGE", L"LAB_GENDER", L"LAB_PROFESSION", L"LAB_HAPPINESS",
                                     L"LAB_EFFICIENCY", L"LAB_PREGNANT" };
    for (int i = 0; i < 7; i++) {
        panel->GetLabel(placed[i])->SetPosition(qeFloat2(DETAIL_X, detailY[i]));
    }
    for (int i = 0; i < 3; i++) {
        // The filters start checked, so the first fill lists residents of every age.
        panel->GetCheckBox(FilterBoxes[i])->Checked = true;
    }
    panel->GetCheckBox(FilterBoxes[3])->Visible = false;
    panel->GetButton(L"BTN_HELP")->ShowButton(false);
    // The prototypes are looked up before any cloning, while their names still belong to one
    // control each.
    const int32_t inBar = panel->GetSpriteHolderId(L"SPR_GRAPH_IN_BAR_0");
    const int32_t outBar = panel->GetSpriteHolderId(L"SPR_GRAPH_OUT_BAR_0");
    const int32_t month = panel->GetLabelId(L"LAB_GRAPH_MONTH_0");
    for (int32_t m = 0; m < 12; m++) {
        // Month 0 uses the prototype itself and the others are clones. Indexes are stored rather
        // than pointers, and later readers check them against the panel's current number of
        // controls.
        StatisticsPanel.InBarIds[m] = m == 0 ? inBar : panel->CloneSpriteHolderByIndex(inBar);
        CSpriteHolder* bar = panel->GetSpriteHolderByIndex(StatisticsPanel.InBarIds[m]);
        FormatString(bar->KeyName, GUI_KEYNAME_CAPACITY, L"SPR_GRAPH_IN_BAR_0");   // the clones keep the prototype's name
        // A starting place only; DrawBars sets position and size whenever a graph is filled.
        bar->SetPosition(qeFloat2(315.0f + 45.0f * (float)m, 353.0f));
    }
    for (int32_t m = 0; m < 12; m++) {
        StatisticsPanel.OutBarIds[m] = m == 0 ? outBar : panel->CloneSpriteHolderByIndex(outBar);
        CSpriteHolder* bar = panel->GetSpriteHolderByIndex(StatisticsPanel.OutBarIds[m]);
        FormatString(bar->KeyName, GUI_KEYNAME_CAPACITY, L"SPR_GRAPH_OUT_BAR_0");
        bar->SetPosition(qeFloat2(346.0f + 30.0f * (float)m, 353.0f));
    }
    for (int32_t m = 0; m < 12; m++) {
        StatisticsPanel.MonthLabelIds[m] = m == 0 ? month : panel->CloneLabelByIndex(month);
        CLabel* label = panel->GetLabelByIndex(StatisticsPanel.MonthLabelIds[m]);
        // Unlike the bars, the month labels get names of their own, numbered from 0, while their
        // text counts from 1.
        FormatString(label->KeyName, GUI_KEYNAME_CAPACITY, L"LAB_GRAPH_MONTH_%d", m);
        wChar text[8];
        FormatString(text, 8, L"%d", m + 1);
        label->SetText(text);
        label->SetPosition(qeFloat2(313.0f + 45.0f * (float)m, 404.0f));
    }
    // Done after the last clone, so that the draw list takes in the new controls.
    panel->RebuildDrawList();
}

// Opens the window on the class tab at a given class and issue; any other tab value opens the
// residents tab. The class is an index from 0 to 3, not the row of the class table.
void ShowStatisticsPanel(int32_t tab, int32_t socialClassIndex, int32_t issue)
{
    ShowPanel(STATISTICS_PANEL);
    BringPanelToFront(STATISTICS_PANEL);
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    if (tab != STATISTICS_TAB_CLASS) {
        panel->CheckRadioButton(TabRadios[0]);
        ShowStatisticsResidentsTab(panel);
        return;
    }
    panel->CheckRadioButton(TabRadios[STATISTICS_TAB_CLASS]);
    // The residents tab is set up first even though the class tab is wanted: this fills the
    // resident list and hides the tax controls. It also shows its own controls, so the two hide
    // calls have to come after it.
    ShowStatisticsResidentsTab(panel);
    HideStatisticsResidentControls(panel);
    HideStatisticsGraphControls(panel);
    // An issue out of range becomes 0, as the value is later used as a table row and as a field
    // offset.
    StatisticsPanel.SelectedIssue = issue < 0 || issue >= STATISTICS_ISSUES ? 0 : issue;
    ShowDemographyTab(panel, STATISTICS_TAB_CLASS);
    // Set after the tab is shown and before the graph is filled, so the radio and the drawn series
    // agree.
    if (socialClassIndex >= 0 && socialClassIndex <= 3) {
        StatisticsPanel.GraphSeries = socialClassIndex;
        wChar key[32];
        SeriesRadio(key, L"RBT_CLASS", socialClassIndex);
        panel->CheckRadioButton(key);
    }
    FillStatisticsClassGraph(panel);
}

// The year buttons of a demography tab; true when the year changed.
static bool StepViewedYear(CGuiPanel* panel)
{
    const int32_t current = GameGlobal.GameCalendar.HistoryYear;
    bool changed = false;
    CButton* minus = panel->GetButton(L"BTN_GRAPH_YEAR_MINUS");
    // The buttons are disabled at year 0 and at the current history year. The steps below test the
    // same limits, so the viewed year stays in range even if a click comes through.
    minus->Disabled = StatisticsPanel.ViewedYear <= 0;
    if (minus->Clicked) {
        StatisticsPanel.ViewedYear = StatisticsPanel.ViewedYear > 0 ? StatisticsPanel.ViewedYear - 1 : 0;
        changed = true;
    }
    CButton* plus = panel->GetButton(L"BTN_GRAPH_YEAR_PLUS");
    plus->Disabled = StatisticsPanel.ViewedYear >= current;
    if (plus->Clicked) {
        StatisticsPanel.ViewedYear = StatisticsPanel.ViewedYear < current ? StatisticsPanel.ViewedYear + 1 : current;
        changed = true;
    }
    return changed;
}

// The base shifts the radio's number into the shared series numbering: the third population radio
// with base 4 gives series 6.
static bool SeriesClicked(CGuiPanel* panel, const wChar* family, int32_t base)
{
    bool clicked = false;
    wChar key[32];
    for (int32_t k = 0; k < 4; k++) {
        SeriesRadio(key, family, k);
        if (panel->GetRadioButton(key)->Clicked) {
            StatisticsPanel.GraphSeries = base + k;
            clicked = true;
        }
    }
    return clicked;
}

static void HandleDemographyTabInput(CGuiPanel* panel)
{
    if (panel->GetRadioButton(TabRadios[STATISTICS_TAB_CLASS])->Checked) {
        bool refill = SeriesClicked(panel, L"RBT_CLASS", 0);
        // The call stands first on purpose: with refill in front, a true value would skip it, and
        // the year buttons would miss their click and their disabled state.
        refill = StepViewedYear(panel) || refill;
        wChar key[32];
        for (int32_t i = 0; i < STATISTICS_ISSUES; i++) {
            SeriesRadio(key, L"SPR_SENTIMENT_BCKG", i);
            // The background sprite serves as the button of an issue; icon and value are not
            // tested.
            if (panel->GetSpriteHolder(key)->Pressed) {
                StatisticsPanel.SelectedIssue = i;
                refill = true;
            }
        }
        if (refill) {
            FillStatisticsClassGraph(panel);
        }
    }
    if (panel->GetRadioButton(TabRadios[STATISTICS_TAB_GROWTH])->Checked) {
        bool refill = SeriesClicked(panel, L"RBT_CLASS", 0);
        // Comes after the class radios, so a population series wins if both were clicked in one
        // frame.
        refill = SeriesClicked(panel, L"RBT_POPULATION", 4) || refill;
        refill = StepViewedYear(panel) || refill;
        if (refill) {
            FillStatisticsGrowthGraph(panel);
        }
    }
    if (panel->GetRadioButton(TabRadios[STATISTICS_TAB_TAXES])->Checked) {
        bool refill = SeriesClicked(panel, L"RBT_CLASS", 0);
        refill = StepViewedYear(panel) || refill;
        if (refill) {
            FillStatisticsTaxesGraph(panel);
        }
    }
}

void UpdateStatisticsPanel()
{
    CGuiPanel* panel = Window();
    if (!panel || !panel->Visible) {
        return;
    }
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        HidePanel(STATISTICS_PANEL);
    }
    // A change among the residents is acted on while their tab is selected. On another tab the
    // flag simply stays set, and the fill on returning takes care of it.
    if (panel->GetRadioButton(TabRadios[0])->Checked) {
        if (ResidentListChanged) {
            FillStatisticsResidentList();
            ResidentListChanged = 0;
        }
        if (panel->GetCheckBox(FilterBoxes[0])->Toggled || panel->GetCheckBox(FilterBoxes[1])->Toggled ||
            panel->GetCheckBox(FilterBoxes[2])->Toggled) {
            FillStatisticsResidentList();
        }
    }
    CListBox* list = panel->GetListBox(L"LSB_RESIDENTS");
    // An empty list has a selection of -1, so the row count is tested as well.
    if (list->SelectionChanged && list->RowCount > 0) {
        FillStatisticsResidentDetails(list->SelectedIndex);
    }
    // Clicks on the tab radios are handled after the list, so the old tab's input is finished
    // before its controls are hidden.
    if (panel->GetRadioButton(TabRadios[0])->Clicked) {
        ShowStatisticsResidentsTab(panel);
    }
    if (panel->GetRadioButton(TabRadios[STATISTICS_TAB_GROWTH])->Clicked) {
        OpenDemographyTab(STATISTICS_TAB_GROWTH);
    }
    if (panel->GetRadioButton(TabRadios[STATISTICS_TAB_CLASS])->Clicked) {
        OpenDemographyTab(STATISTICS_TAB_CLASS);
    }
    if (panel->GetRadioButton(TabRadios[STATISTICS_TAB_TAXES])->Clicked) {
        OpenDemographyTab(STATISTICS_TAB_TAXES);
    }
    // Runs last, so a tab opened in this frame already has its state set. Opening has cleared the
    // clicks of the class and population radios, so an old one cannot change the new series.
    HandleDemographyTabInput(panel);
}
