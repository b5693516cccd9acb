/*
 * Builds the top bar once and then refreshes it and answers its clicks. InitTopBarPanel multiplies
 * the panel's single resource icon and label into numbered slots, and UpdateCityLines later finds
 * them by those key names, so it must run before the first update. UpdateTopBarPanel writes the
 * date and city figures, then reads the controls. Renaming the town goes through the popup's
 * shared globals: a press on the title opens it, and a later update takes the answer.
 */
#include "TopBarPanel.h"
#include "PopupPanel.h"
#include "StockPanel.h"
#include "Dunmarrow3GamePanels.h"
#include "Morvane_CityStock.h"
#include "Morvane_SocialPolicies.h"
#include "QDL2_CityStatistics.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>

// Nonzero shows the temperature in Fahrenheit; a press on the date label flips it.
uint8_t ShowFahrenheit = 0;
// The category of each slot, four to a row from the left: slot 4, the first of the second row,
// shows category 7. The same number picks the icon's table row, the stock sum and the hint.
const int32_t TopBarResourceIds[TOP_BAR_SLOTS] = { 0, 4, 2, 3, 7, 1, 5, 6, 8, 16, 13, 15, 11, 18, 19, 20 };

static const int32_t MONTHS_TABLE = 33;
static const int32_t MONTH_NAME_COLUMN = 2;
static const int32_t CATEGORY_ICON_X = 3;      // columns of the categories table
static const int32_t CATEGORY_ICON_Y = 4;
// Kind 1 reads a text key and is set through SetKeyHint; the other two go through SetValueHint
// with a number.
static const int32_t HINT_KIND_TEXT_KEY = 1;
static const int32_t HINT_KIND_HAPPINESS = 34;
static const int32_t HINT_KIND_CATEGORY = 40;
static const wChar   DEGREE_SIGN = 0x00B0;
static const float   TITLE_HEIGHT = 32.0f;
static const float   TITLE_LEAST_WIDTH = 64.0f;

int32_t ShownTemperature(int32_t celsius, bool fahrenheit)
{
    if (!fahrenheit) {
        return celsius;
    }
    // For example, 21 C gives 69.8 and shows 69.
    const float value = (float)celsius * 1.8f + 32.0f;
    return (int32_t)value;                     // cut toward zero: -18 C shows 0 F
}

float MonthProgressScale(float daysInMonth)
{
    // A month counts 30 days, so day 15 gives half of TOP_BAR_PROGRESS_WIDTH.
    return daysInMonth * TOP_BAR_PROGRESS_WIDTH * (1.0f / 30.0f);
}

static CGuiPanel* Bar() { return FindPanelById(TOP_BAR_PANEL); }
static bool Creative() { return GameGlobal.NewGameMode == GAME_MODE_NO_STATISTICS; }

static void SetValueHint(CGuiBaseObject* control, int32_t kind, int32_t value)
{
    control->HintSort = kind;
    control->HintVal = value;
    // Drops any key left by SetKeyHint, so the control carries the number alone.
    control->HintValKN[0] = 0;
}

static void SetKeyHint(CGuiBaseObject* control, int32_t kind, const wChar* key)
{
    control->HintSort = kind;
    FormatString(control->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", key);
}

void InitTopBarPanel()
{
    CGuiPanel* panel = Bar();
    if (!panel) {
        return;
    }
    // Meant to run once for a panel: a second call would clone the slots again.
    SetValueHint(panel->GetSpriteHolder(L"SPR_HAPPINESS"), HINT_KIND_HAPPINESS, 0);
    SetValueHint(panel->GetLabel(L"LAB_HAPPINESS"), HINT_KIND_HAPPINESS, 0);
    const int32_t icon = panel->GetSpriteHolderId(L"SPR_RESOURCE_0");
    const int32_t amount = panel->GetLabelId(L"LAB_RESOURCE_0");
    for (int32_t i = 0; i < TOP_BAR_SLOTS; i++) {
        // Slot 0 is the panel's own holder; the other slots are clones of it, renamed below.
        const int32_t id = i == 0 ? icon : panel->CloneSpriteHolderByIndex(icon);
        CSpriteHolder* holder = panel->GetSpriteHolderByIndex(id);
        FormatString(holder->KeyName, GUI_KEYNAME_CAPACITY, L"SPR_RESOURCE_%d", i);
        const float x = QueryFieldFloat(STOCK_CATEGORY_TABLE, TopBarResourceIds[i], CATEGORY_ICON_X);
        const float y = QueryFieldFloat(STOCK_CATEGORY_TABLE, TopBarResourceIds[i], CATEGORY_ICON_Y);
        if (CSprite* sprite = GetSprite(holder->MainSprite)) {
            // The rectangle is ordered left, right, top, bottom. Each holder needs a sprite of its
            // own here, or all slots would end up with the last icon.
            sprite->SourceRect = qeFloat4(x, x + 24.0f, y, y + 24.0f);
        }
        // Slot 5 is column 1 of row 1, so its icon lands at 145, 120 and its label below at 171,
        // 118.
        holder->SetPosition(qeFloat2(43.0f + 102.0f * (float)(i % 4), 90.0f + 30.0f * (float)(i / 4)));
    }
    for (int32_t i = 0; i < TOP_BAR_SLOTS; i++) {
        const int32_t id = i == 0 ? amount : panel->CloneLabelByIndex(amount);
        CLabel* label = panel->GetLabelByIndex(id);
        FormatString(label->KeyName, GUI_KEYNAME_CAPACITY, L"LAB_RESOURCE_%d", i);
        label->SetText(L"0");
        label->SetPosition(qeFloat2(69.0f + 102.0f * (float)(i % 4), 88.0f + 30.0f * (float)(i / 4)));
    }
    panel->RebuildDrawList();
    // UpdateDate writes the temperature into the date label instead.
    panel->GetLabel(L"LAB_WEATHER")->Show(false);
    PlacePanelInsideScreen(panel, qeFloat2(488.0f, 247.0f));
}

// The title shows the town name at least 64 wide.
static void SetTitle(CGuiPanel* panel, float firstWidth)
{
    CLabel* title = panel->GetLabel(L"LAB_TITLE");
    title->SetText(GameGlobal.Saved.TownName);
    // firstWidth only gives the text room while it is measured; the final width is the measured
    // one, or 64 if that is larger.
    title->SetSize(qeFloat2(firstWidth, TITLE_HEIGHT));
    const float width = (float)title->GetTextWidth();
    title->SetSize(qeFloat2(width > TITLE_LEAST_WIDTH ? width : TITLE_LEAST_WIDTH, TITLE_HEIGHT));
}

void ShowTopBarPanel()
{
    ShowPanel(TOP_BAR_PANEL);
    BringPanelToFront(TOP_BAR_PANEL);
    if (CGuiPanel* panel = Bar()) {
        SetTitle(panel, 300.0f);
    }
}

static void UpdateDate(CGuiPanel* panel)
{
    const DayCycle& calendar = GameGlobal.GameCalendar;
    wChar temperature[64];
    const int32_t celsius = GameGlobal.Player.Weather.GetDayTemperature();
    CLabel* date = panel->GetLabel(L"LAB_DATE");
    if (ShowFahrenheit) {
        FormatString(temperature, 64, L"%d%cF", ShownTemperature(celsius, true), DEGREE_SIGN);
        SetKeyHint(date, HINT_KIND_TEXT_KEY, L"HINT_SwitchToCelsius");
    } else {
        FormatString(temperature, 64, L"%d%cC", celsius, DEGREE_SIGN);
        SetKeyHint(date, HINT_KIND_TEXT_KEY, L"HINT_SwitchToFahrenheit");
    }
    wChar month[128];
    // Keeps the month empty, and the date line still readable, when the table has no key for it.
    month[0] = 0;
    const wChar* key = QueryFieldString(MONTHS_TABLE, calendar.Month, MONTH_NAME_COLUMN);
    if (!key || !key[0]) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, key ? key : L"");
    } else {
        GetTextFromTextListByKeyName(month, 128, key);
    }
    const wChar* year = GetTextPtrByKeyname(&MainTextList, L"CAP_Year");
    wChar text[64];
    // Japanese puts the year first, with its number before the word. The stored year counts from
    // zero, so year 0 shows as 1.
    if (QEngine->gameLanguage == SORT_LANGUAGE_JAPANESE) {
        FormatString(text, 64, L"%d %s, %s, %s", calendar.Year + 1, year, month, temperature);
    } else {
        FormatString(text, 64, L"%s, %s %d, %s", month, year, calendar.Year + 1, temperature);
    }
    date->SetText(text);
    CSpriteHolder* progress = panel->GetSpriteHolder(L"SPR_DAY_PROGRESS");
    progress->SetScale(qeFloat2(MonthProgressScale(calendar.DayTime), 26.0f));
}

static void UpdateCityLines(CGuiPanel* panel)
{
    wChar text[64];
    const CMVPlayer& player = GameGlobal.Player;
    FormatString(text, 64, L"%d / %d / %d", player.AdultCount, player.YoungCount, player.ChildCount);
    panel->GetLabel(L"LAB_CITIZEN")->SetText(text);
    if (Creative()) {
        FormatString(text, 64, L"%c", (wChar)TOP_BAR_CREATIVE_GLYPH);
    } else {
        // Rounded to the nearest, so 74.6 shows 75, while the stock sums below are cut.
        FormatString(text, 64, L"%d", (int32_t)lroundf(GetCityNeedsAverages().Overall));
    }
    panel->GetLabel(L"LAB_HAPPINESS")->SetText(text);
    FormatString(text, 64, L"%d", (int32_t)FreeInfluencePoints(&GameGlobal.SocialPolicies, player.InfluencePointMax));
    panel->GetLabel(L"LAB_INFLUENCE_POINT")->SetText(text);
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    for (int32_t i = 0; i < TOP_BAR_SLOTS; i++) {
        const int32_t category = TopBarResourceIds[i];
        wChar key[GUI_KEYNAME_CAPACITY];
        if (Creative()) {
            FormatString(text, 64, L" %c", (wChar)TOP_BAR_CREATIVE_GLYPH);
        } else {
            FormatString(text, 64, L"%d", (int32_t)stock.SumResourceInList(category));
        }
        FormatString(key, GUI_KEYNAME_CAPACITY, L"LAB_RESOURCE_%d", i);
        CLabel* label = panel->GetLabel(key);
        label->SetText(text);
        // The hint carries the category, not the slot index.
        SetValueHint(label, HINT_KIND_CATEGORY, category);
        FormatString(key, GUI_KEYNAME_CAPACITY, L"SPR_RESOURCE_%d", i);
        SetValueHint(panel->GetSpriteHolder(key), HINT_KIND_CATEGORY, category);
    }
}

// The popup's answer to the rename, read once it closed.
static void TakeRenameAnswer(CGuiPanel* panel)
{
    // Answers to other kinds of popup are left alone.
    if (PopupKind != POPUP_RENAME_TOWN) {
        return;
    }
    if (PopupResult == POPUP_RESULT_ACCEPTED) {
        FormatString(GameGlobal.Saved.TownName, SAVE_NAME_UNITS, L"%s", PopupText);
        SetTitle(panel, 348.0f);
        // Clearing both marks the answer as taken; otherwise each later update would apply the
        // name again.
        PopupKind = PopupResult = 0;
    } else if (PopupResult == POPUP_RESULT_CLOSED || PopupResult == POPUP_RESULT_CANCELLED) {
        PopupKind = PopupResult = 0;
    }
}

void UpdateTopBarPanel()
{
    CGuiPanel* panel = Bar();
    // While the bar is hidden nothing is read, so a rename answer waits until it is visible again.
    if (!panel || !panel->Visible) {
        return;
    }
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        HidePanel(TOP_BAR_PANEL);
    }
    UpdateDate(panel);
    // Read after the date was written, so the new unit appears with the next update.
    if (panel->GetLabel(L"LAB_DATE")->Pressed) {
        ShowFahrenheit = ShowFahrenheit ? 0 : 1;
    }
    UpdateCityLines(panel);
    if (panel->GetSpriteHolder(L"SPR_OPENSTOCK")->Clicked && !IsPanelVisible(STOCK_PANEL)) {
        ShowStockPanel();
    }
    if (panel->GetLabel(L"LAB_TITLE")->Pressed) {
        ShowPopupPanel(POPUP_RENAME_TOWN);
    }
    TakeRenameAnswer(panel);
}
