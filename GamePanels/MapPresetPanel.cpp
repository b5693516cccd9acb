#include "NewGamePanels.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3GameFlow.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_InputActions.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_GUI_Panel.h"

MapPresetSettings MapPresets;

static const int32_t ROW_PRESET = 1, ROW_RESOURCES = 2, ROW_SETTLERS = 3, ROW_EVENTS = 4, ROW_WEATHER = 6,
                     ROW_REFUND = 7, ROW_DISASTERS = 8, ROW_MONTH = 9, ROW_DIFFICULTY = 10;
static const int32_t PANEL_ID_COUNT = 77;      // panels 0 to 76

// Rows 1 to 10 as members of the settings, in row order.
static int32_t MapPresetSettings::* const RowFields[MAP_PRESET_ROWS + 1] = {
    nullptr,
    &MapPresetSettings::Preset,         &MapPresetSettings::StartResources, &MapPresetSettings::StartSettlers,
    &MapPresetSettings::Events,         &MapPresetSettings::FifthOption,    &MapPresetSettings::Weather,
    &MapPresetSettings::DemolishRefund, &MapPresetSettings::Disasters,      &MapPresetSettings::StartMonth,
    &MapPresetSettings::Difficulty,
};

// What the four presets set, rows 2 to 10, one column per preset (Easy to Extreme).
static const int32_t PresetColumns[4][MAP_PRESET_ROWS + 1] = {
    //  -  -  res set evt 5th wea ref dis mon dif
    { 0, 0, 3, 3, 2, 2, 1, 2, 1, 3, 0 },      // Easy
    { 0, 0, 2, 2, 1, 1, 1, 1, 2, 3, 1 },      // Normal
    { 0, 0, 1, 1, 0, 1, 2, 1, 2, 4, 2 },      // Hard
    { 0, 0, 0, 0, 0, 0, 2, 0, 3, 5, 3 },      // Extreme
};

// The value keys of every row but the month, as the panel shows them; row 3 holds the
// texts themselves. Stored once by InitMapPresetPanel.
static const wChar* const ValueKeySource[MAP_PRESET_ROWS + 1][MAP_PRESET_MAX_VALUES] = {
    {},
    { L"CAP_MAP_PRESET", L"CAP_MAP_DIF_EASY", L"CAP_MAP_DIF_NORMAL", L"CAP_MAP_DIF_HARD", L"CAP_MAP_DIF_EXTREAM" },
    { L"CAP_Low", L"CAP_Medium", L"CAP_High", L"CAP_VeryHigh" },
    { L"7/3/2", L"9/5/2", L"10/6/3", L"12/7/4" },
    { L"CAP_EventsOpt1", L"CAP_EventsOpt2", L"CAP_EventsOpt3" },
    { L"CAP_Low", L"CAP_Medium", L"CAP_High" },
    { L"CAP_WeatherOpt1", L"CAP_WeatherOpt2", L"CAP_WeatherOpt3" },
    { L"CAP_DemolishRefundOpt1", L"CAP_DemolishRefundOpt2", L"CAP_DemolishRefundOpt3" },
    { L"CAP_DISASTER_DISABLED", L"CAP_DISASTER_MINIMAL", L"CAP_DISASTER_NORMAL", L"CAP_DISASTER_OFTEN" },
    {},
    { L"CAP_MAP_DIF_EASY", L"CAP_MAP_DIF_NORMAL", L"CAP_MAP_DIF_HARD", L"CAP_MAP_DIF_EXTREAM" },
};
static const int32_t RowTops[MAP_PRESET_ROWS + 1] = { 0, 4, 3, 3, 2, 2, 2, 2, 3, -1, 3 };

static wChar ValueKeys[MAP_PRESET_ROWS + 1][MAP_PRESET_MAX_VALUES][PRESET_KEY_UNITS];

int32_t& MapPresetRowValue(MapPresetSettings& settings, int32_t row)
{
    return settings.*RowFields[row < 1 || row > MAP_PRESET_ROWS ? ROW_PRESET : row];
}

int32_t MapPresetRowTop(int32_t row)
{
    if (row == ROW_MONTH) {
        return GetBaseRowCount(MONTHS_TABLE) - 1;
    }
    return row >= 1 && row <= MAP_PRESET_ROWS ? RowTops[row] : 0;
}

const wChar* MapPresetValueKey(int32_t row, int32_t value)
{
    if (row == ROW_MONTH) {
        return QueryFieldString(MONTHS_TABLE, value, 2);
    }
    if (row < 1 || row > MAP_PRESET_ROWS || value < 0 || value > RowTops[row]) {
        return L"";
    }
    return ValueKeys[row][value];
}

static void RowControlName(wChar* name, const wChar* format, int32_t row)
{
    FormatString(name, PRESET_KEY_UNITS, format, row);
}

/*
================
InitMapPresetPanel

Stores the value keys and lays the ten rows out from the top: 48 units a row, 10 more
after the preset row and 20 more before the difficulty row. A caption that takes two
lines sits 11 units higher.
================
*/
void InitMapPresetPanel()
{
    for (int32_t row = 1; row <= MAP_PRESET_ROWS; row++) {
        for (int32_t value = 0; value < MAP_PRESET_MAX_VALUES; value++) {
            const wChar* key = ValueKeySource[row][value];
            copywchar(key ? key : L"", PRESET_KEY_UNITS, ValueKeys[row][value]);
        }
    }
    CGuiPanel* panel = GetPanelById(PANEL_MAP_PRESETS);
    if (!panel) {
        return;
    }
    for (int32_t i = 0; i < MAP_PRESET_ROWS; i++) {
        const int32_t row = i + 1;
        const float offset = 48.0f * (float)i + (i >= 1 ? 10.0f : 0.0f) + (i >= 9 ? 20.0f : 0.0f);
        wChar name[PRESET_KEY_UNITS];
        RowControlName(name, L"LAB_CAPTION%d", row);
        CLabel* caption = panel->GetLabel(name);
        const float lift = caption->GetTextRows() >= 2 ? 11.0f : 0.0f;
        caption->SetPosition(qeFloat2(45.0f, 115.0f + offset - lift));
        caption->SetColorRGB(row == ROW_PRESET ? qeFloat3(1.0f, 1.0f, 0.64f) : qeFloat3(1.0f, 1.0f, 0.82f));
        RowControlName(name, L"BTN_%d_L", row);
        panel->GetButton(name)->SetPosition(qeFloat2(244.0f, 112.0f + offset));
        RowControlName(name, L"LAB_CH_%d", row);
        panel->GetLabel(name)->SetPosition(qeFloat2(271.0f, 115.0f + offset));
        RowControlName(name, L"BTN_%d_R", row);
        panel->GetButton(name)->SetPosition(qeFloat2(434.0f, 112.0f + offset));
    }
}

static void RefreshValueLabel(CGuiPanel* panel, int32_t row)
{
    wChar name[PRESET_KEY_UNITS];
    RowControlName(name, L"LAB_CH_%d", row);
    CLabel* label = panel->GetLabel(name);
    const wChar* key = MapPresetValueKey(row, MapPresetRowValue(MapPresets, row));
    if (row == ROW_SETTLERS) {
        label->SetText(key);
        return;
    }
    wChar text[PRESET_KEY_UNITS];
    GetTextFromTextListByKeyName(text, PRESET_KEY_UNITS, key);
    label->SetText(text);
}

// Creative games have neither events nor disasters; their four arrows are then disabled.
static void ApplyCreativeLock(CGuiPanel* panel)
{
    const bool creative = NewGame.GameMode == GAME_MODE_CREATIVE;
    if (creative) {
        MapPresets.Events = 0;
        MapPresets.Disasters = 0;
    }
    for (const wChar* key : { L"BTN_4_L", L"BTN_4_R", L"BTN_8_L", L"BTN_8_R" }) {
        panel->GetButton(key)->Disabled = creative;
    }
}

void ApplyMapPreset(int32_t preset)
{
    if (preset < PRESET_CUSTOM || preset > PRESET_EXTREME) {
        preset = PRESET_CUSTOM;                // -1, and anything outside the presets, keeps the values
    }
    MapPresets.Preset = preset;
    if (preset >= PRESET_EASY) {
        for (int32_t row = ROW_RESOURCES; row <= MAP_PRESET_ROWS; row++) {
            MapPresetRowValue(MapPresets, row) = PresetColumns[preset - 1][row];
        }
    }
    CGuiPanel* panel = GetPanelById(PANEL_MAP_PRESETS);
    if (!panel) {
        return;
    }
    ApplyCreativeLock(panel);
    for (int32_t row = 1; row <= MAP_PRESET_ROWS; row++) {
        RefreshValueLabel(panel, row);
    }
}

/*
================
ShowMapPresetPanel

Every opening starts from the Normal preset, with events and disasters off in a creative
game and at their usual values otherwise.
================
*/
void ShowMapPresetPanel()
{
    ShowPanel(PANEL_MAP_PRESETS);
    CGuiPanel* panel = GetPanelById(PANEL_MAP_PRESETS);
    if (!panel) {
        return;
    }
    const bool creative = NewGame.GameMode == GAME_MODE_CREATIVE;
    MapPresets.Events = creative ? 0 : 1;
    MapPresets.Disasters = creative ? 0 : 2;
    for (const wChar* key : { L"BTN_4_L", L"BTN_4_R", L"BTN_8_L", L"BTN_8_R" }) {
        panel->GetButton(key)->Disabled = creative;
    }
    RefreshValueLabel(panel, ROW_DIFFICULTY);
    RefreshValueLabel(panel, ROW_SETTLERS);
    RefreshValueLabel(panel, ROW_MONTH);
    ApplyMapPreset(PRESET_NORMAL);
}

/*
================
UpdateMapPresetPanel

Back returns to the map choice at its first map; Continue starts the game. The preset
arrows step the preset (0 to 4) and apply it; any other row's arrows step that row
alone, which makes the preset custom. Nothing wraps.
================
*/
void UpdateMapPresetPanel()
{
    if (!IsPanelVisible(PANEL_MAP_PRESETS)) {
        return;
    }
    CGuiPanel* panel = GetPanelById(PANEL_MAP_PRESETS);
    if (GetActionState(KEY_UI_BACK, 1, nullptr) || panel->GetButton(L"BTN_BACK")->Clicked) {
        SetActionState(KEY_UI_BACK, 1, 0.0f);
        HidePanel(PANEL_MAP_PRESETS);
        ShowPanel(PANEL_MAP_CHOICE);
        NewGame.MapListIndex = 0;
        UpdateMapDetails();
        return;
    }
    if (panel->GetButton(L"BTN_CONTINUE")->Clicked) {
        StartNewGame();
        return;
    }
    for (int32_t row = 1; row <= MAP_PRESET_ROWS; row++) {
        wChar name[PRESET_KEY_UNITS];
        RowControlName(name, L"BTN_%d_L", row);
        const bool down = panel->GetButton(name)->Clicked;
        RowControlName(name, L"BTN_%d_R", row);
        const bool up = panel->GetButton(name)->Clicked;
        if (!down && !up) {
            continue;
        }
        int32_t& value = MapPresetRowValue(MapPresets, row);
        if (down && value > 0) {
            value--;
        }
        if (up && value < MapPresetRowTop(row)) {
            value++;
        }
        ApplyMapPreset(row == ROW_PRESET ? MapPresets.Preset : -1);
    }
}

static void HideAllPanels()
{
    HidePanel(PANEL_MAP_PRESETS);
    HidePanel(PANEL_MENU_BACKGROUND);
    for (int32_t id = 0; id < PANEL_ID_COUNT; id++) {
        if (IsPanelVisible(id)) {
            HidePanel(id);
        }
    }
}

/*
================
StartNewGame

The choices become the load request of a new town. The fifth option and the weather
row are shown and kept but not handed on. The game flow sees the request on its next
pass: it releases what runs, loads the level of LoadLevelPath and builds the town.
================
*/
void StartNewGame()
{
    GameStartSettings& start = GameGlobal.StartSettings;
    GameGlobal.NewGameMode = NewGame.GameMode;
    if (NewGame.GameMode != GAME_MODE_CREATIVE) {
        SetAutomaticWorkerDistribution(false); // a creative game has it switched on by the game flow
    }

    start.StartResources = MapPresets.StartResources;
    start.StartSettlers = MapPresets.StartSettlers;
    start.StartMonth = MapPresets.StartMonth;
    InitDayCycle(&GameGlobal.GameCalendar, MapPresets.StartMonth);
    // A creative game has neither events nor disasters, whatever the presets hold: the
    // rule belongs to the start itself, not to the panel that shows it.
    const bool creative = NewGame.GameMode == GAME_MODE_CREATIVE;
    start.EventsLevel = creative ? 0 : MapPresets.Events;
    start.DemolishRefund = MapPresets.DemolishRefund;
    start.DisastersLevel = creative ? 0 : MapPresets.Disasters;
    start.Difficulty = MapPresets.Difficulty;

    const int32_t maps = GetBaseRowCount(MAPS_TABLE);
    int32_t row = NewGame.ChosenMap;
    row = row > maps - 1 ? maps - 1 : row;
    row = row < 0 ? 0 : row;
    FormatString(start.LoadMapKey, START_MAP_KEY_UNITS, L"%s", QueryFieldString(MAPS_TABLE, row, 1));
    FormatString(start.LoadLevelPath, START_PATH_UNITS, L"%s\\Map.lev", QueryFieldString(MAPS_TABLE, row, 2));

    start.LoadFromSave = false;
    FormatString(start.LoadGamePath, START_PATH_UNITS, L"%s", NEW_GAME_SAVE_PATH);
    copywchar(NewGame.TownName, SAVE_NAME_UNITS, GameGlobal.Saved.TownName);

    GameGlobal.GameFlowState = EGPS_LOADNEWGAME;
    if (QEngine) {
        QEngine->InGame = 0;                   // game time stands until the new town runs
    }
    HideAllPanels();
}
