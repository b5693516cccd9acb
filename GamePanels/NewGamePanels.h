#pragma once
// The new-game flow: four panels shown one after the other, each with a Back and a
// Continue button, and the game start on the last one.
//
//   step  panel                    Back goes to        Continue goes to
//   1     49 game mode             the main menu       2
//   2     48 town name and banner  1                   3
//   3     47 map choice            2                   4
//   4     44 presets, difficulty   3                   the game start
//
// The flow has no state machine of its own: the visible panel is the step, and each
// panel's update returns at once while its panel is hidden. The choices go into
// NewGame (GameStart.h) and survive Back, a finished game and a return to the main menu;
// only the radio selection (sandbox), the map list (its first map) and the presets (the
// Normal preset) start afresh each time their panel opens. Back is the panel's BTN_BACK
// or the back action KEY_UI_BACK, which the panel consumes when it acts on it, so a later
// handler of the same frame does not see it. All on the main thread.

#include "QE_InputActions.h"
#include "GameStart.h"
#include "QE_Types.h"

#include <cstdint>

// Panel ids in "Panels\Panels.pan".
const int32_t PANEL_MENU_BACKGROUND = 40;
const int32_t PANEL_MAIN_MENU       = 41;
const int32_t PANEL_MAP_PRESETS     = 44;
const int32_t PANEL_MAP_CHOICE      = 47;
const int32_t PANEL_TOWN_NAME       = 48;
const int32_t PANEL_GAME_MODE       = 49;

// Field-database tables the flow reads.
const int32_t MONTHS_TABLE  = 33;              // column 2: month name key
const int32_t MAPS_TABLE    = 47;              // 1 key, 2 folder, 4 name key, 5 description key, 6 soil, 7 ore, 8 weather, 9 challenge
const int32_t BANNERS_TABLE = 72;              // column 2: banner texture


// Where a new game's save name points: only its name is logged, nothing is read.
#define NEW_GAME_SAVE_PATH L"Data\\NewGame\\Freeroam.zrs"

// Game mode panel (49).
void ShowGameModePanel();                      // the main menu's New game
void UpdateGameModePanel();

// Town name panel (48) and map choice panel (47).
void ShowTownNamePanel();                      // the game mode's Continue, the map choice's Back
void UpdateTownNamePanel();
void UpdateMapChoicePanel();
void UpdateTownBanner();                       // SPR_BANNER shows the banner of NewGame.BannerIndex
void UpdateMapDetails();                       // panel 47 shows the map of NewGame.MapListIndex
// The edit box's text as the town's name: markup, token brackets and control characters
// are taken out, the name is cut to 63 characters, and an empty name becomes the text of
// DEFAULT_TOWN_NAME.
void StoreTownName(const wChar* typed);

// Map preset panel (44): ten rows of a caption, a value and two arrows. Row 1 picks one of
// four presets that set rows 2 to 10 at once; changing a row alone turns the preset into
// "custom" (0). Values do not wrap.
const int32_t MAP_PRESET_ROWS       = 10;
const int32_t MAP_PRESET_MAX_VALUES = 5;       // the most values a row has (row 1)
const int32_t PRESET_KEY_UNITS      = 64;

const int32_t PRESET_CUSTOM  = 0;
const int32_t PRESET_EASY    = 1;
const int32_t PRESET_NORMAL  = 2;
const int32_t PRESET_HARD    = 3;
const int32_t PRESET_EXTREME = 4;

struct MapPresetSettings {
    int32_t Preset = PRESET_EASY;              // row 1: 0 custom, 1..4 Easy..Extreme
    int32_t StartResources = 1;                // row 2: 0..3
    int32_t StartSettlers = 1;                 // row 3: 0..3, 7/3/2 .. 12/7/4
    int32_t Events = 1;                        // row 4: 0..2
    int32_t FifthOption = 1;                   // row 5: 0..2; shown, not handed to the game
    int32_t Weather = 1;                       // row 6: 0..2; shown, not handed to the game
    int32_t DemolishRefund = 1;                // row 7: 0..2
    int32_t Disasters = 2;                     // row 8: 0..3
    int32_t StartMonth = 4;                    // row 9: a row of the months table
    int32_t Difficulty = 1;                    // row 10: 0..3
};
extern MapPresetSettings MapPresets;           // kept for the whole run

// The value of row 1..10, and the highest value the row takes (row 9: the months table).
int32_t& MapPresetRowValue(MapPresetSettings& settings, int32_t row);
int32_t  MapPresetRowTop(int32_t row);
// Row 3's values are shown as they stand; the other rows show a text key's text.
const wChar* MapPresetValueKey(int32_t row, int32_t value);

void InitMapPresetPanel();                     // once, by the panel initialisation pass
void ShowMapPresetPanel();                     // the map choice's Continue
void UpdateMapPresetPanel();
// 1..4 applies that preset; 0 keeps the values; -1 makes the preset custom and keeps the
// values. Then the creative lock and all ten value labels.
void ApplyMapPreset(int32_t preset);
// The Continue of panel 44: the choices into GameGlobal.StartSettings, the game-flow state
// to a new game and every panel hidden; the game flow loads the map on its next pass.
void StartNewGame();
