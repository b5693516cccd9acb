// The map preset panel (44): the four presets and what they set, the creative lock on
// events and disasters, single rows that make the preset custom and stop at their ends,
// the way back, and the game start that turns the choices into the load request.
#include "NewGameFixture.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "QE_InputActions.h"
#include "QE_Options.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Map preset panel test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

using MapPresetRows = NewGameFixture;
using GameStart = NewGameFixture;

// Rows 2 to 10 as the settings hold them.
std::array<int32_t, 9> RowsTwoToTen()
{
    std::array<int32_t, 9> values{};
    for (int32_t row = 2; row <= MAP_PRESET_ROWS; row++) {
        values[(size_t)(row - 2)] = MapPresetRowValue(MapPresets, row);
    }
    return values;
}

std::wstring ValueLabel(int32_t row)
{
    wChar key[16];
    FormatString(key, 16, L"LAB_CH_%d", row);
    return GetPanelById(PANEL_MAP_PRESETS)->GetLabel(key)->GetText();
}

void ClickRow(int32_t row, bool right)
{
    wChar key[16];
    FormatString(key, 16, right ? L"BTN_%d_R" : L"BTN_%d_L", row);
    GetPanelById(PANEL_MAP_PRESETS)->GetButton(key)->Clicked = true;
    UpdateMapPresetPanel();
    GetPanelById(PANEL_MAP_PRESETS)->GetButton(key)->Clicked = false;
}

} // namespace

// The set-up lays the rows out from the top: 48 a row, 10 more after the preset row and
// 20 more before the difficulty; the preset's caption in its own colour.
TEST_F(MapPresetRows, TheSetUpLaysTheTenRowsOut)
{
    const struct {
        int32_t Row;
        float   Offset;
    } cases[] = { { 1, 0.0f }, { 2, 58.0f }, { 5, 202.0f }, { 9, 394.0f }, { 10, 462.0f } };
    CGuiPanel* panel = Panel(PANEL_MAP_PRESETS);
    for (const auto& c : cases) {
        wChar key[24];
        FormatString(key, 24, L"LAB_CAPTION%d", c.Row);
        const CLabel* caption = panel->GetLabel(key);
        const float lift = caption->GetTextRows() >= 2 ? 11.0f : 0.0f;
        EXPECT_FLOAT_EQ(45.0f, caption->Position.x) << c.Row;
        EXPECT_FLOAT_EQ(115.0f + c.Offset - lift, caption->Position.y) << c.Row;
        FormatString(key, 24, L"BTN_%d_L", c.Row);
        EXPECT_FLOAT_EQ(244.0f, panel->GetButton(key)->Position.x) << c.Row;
        EXPECT_FLOAT_EQ(112.0f + c.Offset, panel->GetButton(key)->Position.y) << c.Row;
        FormatString(key, 24, L"LAB_CH_%d", c.Row);
        EXPECT_FLOAT_EQ(271.0f, panel->GetLabel(key)->Position.x) << c.Row;
        EXPECT_FLOAT_EQ(115.0f + c.Offset, panel->GetLabel(key)->Position.y) << c.Row;
        FormatString(key, 24, L"BTN_%d_R", c.Row);
        EXPECT_FLOAT_EQ(434.0f, panel->GetButton(key)->Position.x) << c.Row;
        EXPECT_FLOAT_EQ(112.0f + c.Offset, panel->GetButton(key)->Position.y) << c.Row;
    }
    const GuiTextEntry* preset = GetTextEntry(panel->GetLabel(L"LAB_CAPTION1")->TextId());
    const GuiTextEntry* other = GetTextEntry(panel->GetLabel(L"LAB_CAPTION2")->TextId());
    ASSERT_NE(nullptr, preset);
    ASSERT_NE(nullptr, other);
    EXPECT_FLOAT_EQ(0.64f, preset->Color.z);
    EXPECT_FLOAT_EQ(0.82f, other->Color.z);
    EXPECT_FLOAT_EQ(1.0f, other->Color.x);
}

// Each preset's column, and the texts its values show: resources, settlers, events,
// fifth option, weather, refund, disasters, month and difficulty.
TEST_F(MapPresetRows, EachPresetSetsItsColumnAndShowsItsTexts)
{
    const struct {
        int32_t                          Preset;
        std::array<int32_t, 9>           Rows;
        std::array<const wChar*, 10>     Shown;   // rows 1 to 10
    } cases[] = {
        { PRESET_EASY, { 3, 3, 2, 2, 1, 2, 1, 3, 0 },
          { L"Easy", L"Very high", L"12/7/4", L"Many", L"High", L"Changeable", L"Full", L"Rare", L"Rainmoon", L"Easy" } },
        { PRESET_NORMAL, { 2, 2, 1, 1, 1, 1, 2, 3, 1 },
          { L"Normal", L"High", L"10/6/3", L"Some", L"Medium", L"Changeable", L"Half", L"Normal", L"Rainmoon", L"Normal" } },
        { PRESET_HARD, { 1, 1, 0, 1, 2, 1, 2, 4, 2 },
          { L"Hard", L"Medium", L"9/5/2", L"None", L"Medium", L"Harsh", L"Half", L"Normal", L"Blossommoon", L"Hard" } },
        { PRESET_EXTREME, { 0, 0, 0, 0, 2, 0, 3, 5, 3 },
          { L"Extreme", L"Low", L"7/3/2", L"None", L"Low", L"Harsh", L"None", L"Often", L"Meadowmoon", L"Extreme" } },
    };
    ASSERT_EQ(Text(L"MONTH_APRIL"), L"Rainmoon");
    ShowMapPresetPanel();
    for (const auto& c : cases) {
        ApplyMapPreset(c.Preset);
        EXPECT_EQ(c.Preset, MapPresets.Preset);
        EXPECT_EQ(c.Rows, RowsTwoToTen()) << "preset " << c.Preset;
        for (int32_t row = 1; row <= MAP_PRESET_ROWS; row++) {
            EXPECT_EQ(std::wstring(c.Shown[(size_t)(row - 1)]), ValueLabel(row)) << "preset " << c.Preset << " row " << row;
        }
    }
    // Custom (0) and -1 keep the values; -1 makes the preset custom.
    ApplyMapPreset(PRESET_CUSTOM);
    EXPECT_EQ(cases[3].Rows, RowsTwoToTen());
    ApplyMapPreset(PRESET_HARD);
    ApplyMapPreset(-1);
    EXPECT_EQ(PRESET_CUSTOM, MapPresets.Preset);
    EXPECT_EQ(cases[2].Rows, RowsTwoToTen());
    EXPECT_EQ(L"Custom", ValueLabel(1));
}

TEST_F(MapPresetRows, EveryOpeningStartsFromNormal)
{
    NewGame.GameMode = GAME_MODE_SANDBOX;
    ShowMapPresetPanel();
    ClickRow(10, true);
    ClickRow(2, false);
    ASSERT_EQ(PRESET_CUSTOM, MapPresets.Preset);
    Click(PANEL_MAP_PRESETS, L"BTN_BACK");
    NewGame.MapListIndex = 2;
    UpdateMapPresetPanel();
    EXPECT_FALSE(IsPanelVisible(PANEL_MAP_PRESETS));
    EXPECT_TRUE(IsPanelVisible(PANEL_MAP_CHOICE));
    EXPECT_EQ(0, NewGame.MapListIndex) << "the map list starts at its first map";
    EXPECT_EQ(L"Thornmere", LabelText(PANEL_MAP_CHOICE, L"LAB_MAP_NAME"));

    ShowMapPresetPanel();
    EXPECT_EQ(PRESET_NORMAL, MapPresets.Preset);
    EXPECT_EQ((std::array<int32_t, 9>{ 2, 2, 1, 1, 1, 1, 2, 3, 1 }), RowsTwoToTen());
}

// A creative game shows the Normal preset with events and disasters at 0 and their
// arrows disabled, and no preset brings them back; another mode enables the arrows.
TEST_F(MapPresetRows, CreativeGamesHaveNeitherEventsNorDisasters)
{
    const wChar* const lockedArrows[] = { L"BTN_4_L", L"BTN_4_R", L"BTN_8_L", L"BTN_8_R" };
    NewGame.GameMode = GAME_MODE_CREATIVE;
    ShowMapPresetPanel();
    EXPECT_EQ(PRESET_NORMAL, MapPresets.Preset);
    EXPECT_EQ(0, MapPresets.Events);
    EXPECT_EQ(0, MapPresets.Disasters);
    EXPECT_EQ(Text(L"CAP_EventsOpt1"), ValueLabel(4));
    EXPECT_EQ(Text(L"CAP_DISASTER_DISABLED"), ValueLabel(8));
    for (const wChar* key : lockedArrows) {
        EXPECT_TRUE(Panel(PANEL_MAP_PRESETS)->GetButton(key)->Disabled) << key;
    }
    ClickRow(1, false);                        // Easy
    EXPECT_EQ(PRESET_EASY, MapPresets.Preset);
    EXPECT_EQ(0, MapPresets.Events);
    EXPECT_EQ(0, MapPresets.Disasters);
    EXPECT_EQ(3, MapPresets.StartResources);

    NewGame.GameMode = GAME_MODE_CAMPAIGN;
    HidePanel(PANEL_MAP_PRESETS);
    ShowMapPresetPanel();
    EXPECT_EQ(1, MapPresets.Events);
    EXPECT_EQ(2, MapPresets.Disasters);
    for (const wChar* key : lockedArrows) {
        EXPECT_FALSE(Panel(PANEL_MAP_PRESETS)->GetButton(key)->Disabled) << key;
    }
}

// Single rows step by one, stop at their ends and make the preset custom; the preset
// row steps the preset and applies it, and custom keeps the values.
TEST_F(MapPresetRows, RowArrowsStepStopAndMakeThePresetCustom)
{
    ASSERT_EQ(12, GetBaseRowCount(MONTHS_TABLE));
    const struct {
        int32_t     Row;
        bool        Right;
        int32_t     Start;
        int32_t     Value;
        int32_t     Preset;
        const char* What;
    } cases[] = {
        { 10, true, 1, 2, PRESET_CUSTOM, "difficulty alone: custom" },
        { 2, true, 3, 3, PRESET_CUSTOM, "very high resources stay very high" },
        { 2, false, 0, 0, PRESET_CUSTOM, "low resources stay low" },
        { 9, true, 11, 11, PRESET_CUSTOM, "the last month of the table is the last" },
        { 9, true, 4, 5, PRESET_CUSTOM, "the next month" },
        { 3, true, 2, 3, PRESET_CUSTOM, "more settlers" },
        { 1, true, PRESET_CUSTOM, PRESET_EASY, PRESET_EASY, "from custom the next preset is Easy" },
        { 1, true, PRESET_EXTREME, PRESET_EXTREME, PRESET_EXTREME, "Extreme is the last preset" },
        { 1, false, PRESET_CUSTOM, PRESET_CUSTOM, PRESET_CUSTOM, "custom is the first" },
    };
    NewGame.GameMode = GAME_MODE_SANDBOX;
    ShowMapPresetPanel();
    for (const auto& c : cases) {
        ApplyMapPreset(PRESET_NORMAL);
        MapPresetRowValue(MapPresets, c.Row) = c.Start;
        ClickRow(c.Row, c.Right);
        EXPECT_EQ(c.Value, MapPresetRowValue(MapPresets, c.Row)) << c.What;
        EXPECT_EQ(c.Preset, MapPresets.Preset) << c.What;
    }
    // Changing the difficulty alone, then the preset's next arrow, applies Easy.
    ApplyMapPreset(PRESET_NORMAL);
    ClickRow(10, true);
    EXPECT_EQ(L"Custom", ValueLabel(1));
    ClickRow(1, true);
    EXPECT_EQ(PRESET_EASY, MapPresets.Preset);
    EXPECT_EQ(0, MapPresets.Difficulty);
    // Choosing custom with the preset's back arrow keeps the Easy values.
    ClickRow(1, false);
    EXPECT_EQ(PRESET_CUSTOM, MapPresets.Preset);
    EXPECT_EQ((std::array<int32_t, 9>{ 3, 3, 2, 2, 1, 2, 1, 3, 0 }), RowsTwoToTen());
}

// The back key returns to the map choice and is used up for the rest of the pass.
TEST_F(MapPresetRows, TheBackKeyReturnsToTheMapsAndIsUsedUp)
{
    DeleteFileW(L"GameConfiguration.cfg");
    QEngine->Options.LoadGameConfigurationDefault(true);
    QEngine->Options.ApplySettings(false);
    memset(Input.keyStates, 0, sizeof(Input.keyStates));
    ScriptedInputBackend devices;
    ShowMapPresetPanel();
    devices.Press(0x01);                       // Escape
    UpdateInput();
    ASSERT_TRUE(GetActionState(KEY_UI_BACK, 1, nullptr));
    UpdateMapPresetPanel();
    EXPECT_TRUE(IsPanelVisible(PANEL_MAP_CHOICE));
    EXPECT_FALSE(IsPanelVisible(PANEL_MAP_PRESETS));
    EXPECT_FALSE(GetActionState(KEY_UI_BACK, 1, nullptr));
    devices.ClearAll();
    UpdateInput();
}

// The start copies the choices into the load request: the settlers and resources of
// row 2 and 3, the month (the calendar gets it at once), events, refund, disasters and
// difficulty; rows 5 and 6 are not handed on.
TEST_F(GameStart, TheChoicesBecomeTheLoadRequestOfANewTown)
{
    const struct {
        int32_t Mode;
        int32_t Preset;
        int32_t Settlers, Resources, Month, Events, Refund, Disasters, Difficulty;
        uint8_t AutomaticJobs;                 // the job board's switch after the start
        const wChar* SettlersShown;
    } cases[] = {
        { GAME_MODE_SANDBOX, PRESET_EASY, 3, 3, 3, 2, 2, 1, 0, 0, L"12/7/4" },
        { GAME_MODE_CAMPAIGN, PRESET_HARD, 1, 1, 4, 0, 1, 2, 2, 0, L"9/5/2" },
        { GAME_MODE_CREATIVE, PRESET_EXTREME, 0, 0, 5, 0, 0, 0, 3, 1, L"7/3/2" },
    };
    for (const auto& c : cases) {
        GameGlobal.StartSettings = GameStartSettings{};
        GameGlobal.Saved.AutomaticJobs = 1;
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        QEngine->InGame = 1;
        NewGame.GameMode = c.Mode;
        copywchar(L"Brackenford", NewGame.TownName);
        ShowPanel(PANEL_MENU_BACKGROUND);
        ShowPanel(PANEL_MAIN_MENU);
        ShowMapPresetPanel();
        ApplyMapPreset(c.Preset);
        ClickRow(5, false);                    // rows 5 and 6 are not handed on
        ClickRow(6, true);
        EXPECT_EQ(std::wstring(c.SettlersShown), ValueLabel(3));
        Click(PANEL_MAP_PRESETS, L"BTN_CONTINUE");
        UpdateMapPresetPanel();

        const GameStartSettings& start = GameGlobal.StartSettings;
        EXPECT_EQ(c.Settlers, start.StartSettlers) << c.Preset;
        EXPECT_EQ(c.Resources, start.StartResources) << c.Preset;
        EXPECT_EQ(c.Month, start.StartMonth) << c.Preset;
        EXPECT_EQ(c.Events, start.EventsLevel) << c.Preset;
        EXPECT_EQ(c.Refund, start.DemolishRefund) << c.Preset;
        EXPECT_EQ(c.Disasters, start.DisastersLevel) << c.Preset;
        EXPECT_EQ(c.Difficulty, start.Difficulty) << c.Preset;
        EXPECT_FALSE(start.LoadFromSave);
        EXPECT_STREQ(L"Data\\NewGame\\Freeroam.zrs", start.LoadGamePath);
        EXPECT_STREQ(L"Thornmere", start.LoadMapKey);
        EXPECT_STREQ(L"Data\\Maps\\Thornmere\\Map.lev", start.LoadLevelPath);
        EXPECT_EQ(c.Mode, GameGlobal.NewGameMode);
        EXPECT_EQ(c.AutomaticJobs, GameGlobal.Saved.AutomaticJobs) << "modes 0 and 1 switch it off";
        EXPECT_EQ(c.Month, GameGlobal.GameCalendar.Month) << "the calendar starts in the chosen month";
        EXPECT_EQ(c.Month * 30, GameGlobal.GameCalendar.DayOfYear);
        EXPECT_STREQ(L"Brackenford", GameGlobal.Saved.TownName);
        EXPECT_EQ(EGPS_LOADNEWGAME, GameGlobal.GameFlowState);
        EXPECT_EQ(0, QEngine->InGame);
        EXPECT_EQ(0, VisiblePanelCount()) << "the presets, the background and the main menu are hidden";
    }
}

// The creative lock is the start's own rule: with the presets panel never made, a creative
// game still starts without events and disasters, and another mode keeps the chosen levels.
TEST_F(GameStart, ACreativeGameStartsWithoutEventsOrDisastersWithoutThePresetsPanel)
{
    const struct {
        int32_t Mode, Events, Disasters;
    } cases[] = {
        { GAME_MODE_CREATIVE, 0, 0 },
        { GAME_MODE_SANDBOX, 2, 3 },
        { GAME_MODE_CAMPAIGN, 2, 3 },
    };
    for (const auto& c : cases) {
        NewGame.GameMode = c.Mode;
        MapPresets.Events = 2;
        MapPresets.Disasters = 3;
        StartNewGame();
        EXPECT_EQ(c.Events, GameGlobal.StartSettings.EventsLevel) << c.Mode;
        EXPECT_EQ(c.Disasters, GameGlobal.StartSettings.DisastersLevel) << c.Mode;
    }
}

// A chosen map beyond the table is the last map; with no map at all the start reports
// the missing row and still asks for a new game.
TEST_F(GameStart, TheChosenMapIsClampedToTheTable)
{
    const wChar* fields[] = { L"1", L"Frostholm", L"Data\\Maps\\Frostholm", L"8x8", L"NAME_Thornmere",
                              L"DESC_Thornmere", L"Low", L"Low", L"Cold", L"0" };
    ASSERT_EQ(1, AddBaseRow(MAPS_TABLE, fields, 10));
    const struct {
        int32_t      Chosen;
        const wChar* Key;
        const wChar* Level;
    } cases[] = {
        { 1, L"Frostholm", L"Data\\Maps\\Frostholm\\Map.lev" },
        { 9, L"Frostholm", L"Data\\Maps\\Frostholm\\Map.lev" },
        { -4, L"Thornmere", L"Data\\Maps\\Thornmere\\Map.lev" },
    };
    for (const auto& c : cases) {
        NewGame.ChosenMap = c.Chosen;
        StartNewGame();
        EXPECT_STREQ(c.Key, GameGlobal.StartSettings.LoadMapKey) << c.Chosen;
        EXPECT_STREQ(c.Level, GameGlobal.StartSettings.LoadLevelPath) << c.Chosen;
    }

    BaseTable* maps = GetBaseTable(MAPS_TABLE);
    ASSERT_NE(nullptr, maps);
    maps->Rows.DeleteAllPointers();
    LogCapture log;
    NewGame.ChosenMap = 0;
    StartNewGame();
    EXPECT_TRUE(log.Contains("Error! QueryFieldString(Wrong Base Link):Maps 0 1")) << log.Text();
    EXPECT_EQ(EGPS_LOADNEWGAME, GameGlobal.GameFlowState);
}
