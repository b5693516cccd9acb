#pragma once
// The game program's side of the game's panels: the panel request queue, the state the
// panel passes share with the game, and the panel services table through which the game
// program reaches the panels. The panels (GamePanels) fill the table at start-up
// (RegisterGamePanels); an entry left empty answers idle: nothing is done and the answer
// is false, 0 or null.
//
// - InitGamePanels runs the panels' set-up once, from the core initialisation right after
//   the panel list is loaded: caption keys, the default town name, and every panel's set-up.
// - UpdateGamePanels runs the panel pass once a frame, from the game update right after
//   the GUI's own control update: the developer frame statistics, the queued show and hide
//   requests, every panel's update in one fixed order (the front-end panels first, the main
//   menu last among them), the close buttons of the object panels, the HUD notification
//   rows, the level countdown and the coin and population achievements.
//
// Panel and game code ask for a panel to be shown or hidden through QueuePanelRequest;
// the requests of a frame are served in the order queued at the next pass, each by the
// panels' handler of its id.
// Main thread only: the queue, the request bytes and the counters have no lock.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

const int32_t GAME_PANEL_COUNT      = 77;      // ids 0 to 76 of "Panels\Panels.pan"
const int32_t HUD_WARNING_ROWS      = 8;       // rows of the HUD notification panel (2)
const int32_t FPS_AVERAGE_FRAMES    = 10;
const int32_t MAP_DESCRIPTION_KEYS  = 11;      // two scales of three words, then five climates
const int32_t MAP_DESCRIPTION_UNITS = 64;
const int32_t PANEL_WORLD_STATUS    = 0;       // the HUD panels that the HUD show and hide requests name
const int32_t PANEL_HUD_WARNINGS    = 2;

class QEActor;
class CMVOrvaneProductionBuilding;
class OptionRowManager;
struct RenderTargetTexture;

struct PanelRequest {
    uint8_t Show;                              // 1 show the panel, 0 hide it
    int32_t PanelId;
};

// The developer FPS line: the mean over the last complete group of ten frames.
struct FrameStatsAverage {
    float   TimeSum = 0.0f;
    int32_t FrameCount = 0;
    float   Fps = 0.0f;
};

extern CGrowableArray<PanelRequest> PanelRequestQueue;   // this frame's requests, in the order queued
extern uint8_t           HudShowRequest;      // 1: show panels 2 and 0 (cutscenes, the script camera)
extern uint8_t           HudHideRequest;      // 1: hide panels 2 and 0 (the script camera)
extern uint8_t           MainMenuRequest;     // 1 at program start: the first pass opens the main menu
extern FrameStatsAverage FrameStats;
extern int32_t           HUDWarningRowCount;  // rows of panel 2 written in this frame
// The map choice panel's description words: the keys themselves, translated when shown.
extern wChar             MapDescriptionKeys[MAP_DESCRIPTION_KEYS][MAP_DESCRIPTION_UNITS];

// The options menu (panel 45) and its layout table, which the state dump reads too.
const int32_t OPTIONS_PANEL = 45;
const int     OPTIONS_LAYOUT_TABLE = 5;

// What the game program asks of the game's panels; filled by RegisterGamePanels.
struct GamePanelServices {
    void    (*SetUpPanels)() = nullptr;        // every panel's set-up, once per run
    void    (*UpdatePanels)() = nullptr;       // the per-frame panel pass
    void    (*ServeShowRequest)(int32_t panelId) = nullptr;   // a queued show request
    void    (*ServeHideRequest)(int32_t panelId) = nullptr;   // a queued hide request
    void    (*UpdateHotKeys)() = nullptr;      // the hot keys of a running town
    void    (*ShowMainMenu)(bool withBackground) = nullptr;
    bool    (*MainMenuOpen)() = nullptr;       // the main menu (panel 41) is visible
    void    (*AskTownCentrePlacement)() = nullptr;   // the popup's question on the town centre's place
    bool    (*TownCentreQuestionOpen)() = nullptr;   // that question is on the screen
    void    (*ShowSaveFailed)() = nullptr;     // the popup that reports a failed save
    void    (*ShowMapSaveFailed)() = nullptr;  // the popup that reports a map editor save that was not whole
    void    (*ShowLoadFailed)(const wChar* reason) = nullptr;   // the popup that reports a failed load, with its reason
    void    (*ShowSpeedBar)() = nullptr;       // the game-speed bar with the current speed
    void    (*ShowTopBar)() = nullptr;         // the top bar (panel 3) with the town's name
    void    (*ShowBuildMenu)() = nullptr;      // the build menu (panel 4)
    void    (*SetBuildSubmenuHighlight)(int show, const qeFloat2& position) = nullptr;
    void    (*SetBuildingsListHighlight)(int show, const qeFloat2& position) = nullptr;   // panel 9's frame
    void    (*RebuildCatalogue)() = nullptr;   // the building catalogue lists anew at its next update
    void    (*ShowSavingWarning)() = nullptr;  // the speed bar's "saving" warning line
    void    (*ShowLoadingHint)() = nullptr;    // the loading screen's next hint
    void    (*ReleaseOptionsMenu)() = nullptr; // the options menu's row widgets, at release
    void    (*ReleaseSaveLists)() = nullptr;   // the save and load lists' header records, at shutdown
    int32_t (*OptionsNoticeCount)() = nullptr; // the options menu's notices since start-up
    const OptionRowManager* (*OptionsRows)() = nullptr;   // the options menu's row widgets, null before its set-up
    void    (*ReleaseTooltip)() = nullptr;     // the tooltip's box, at the GUI's release
    // A production building leaves the world: a window that works on it closes and forgets it.
    void    (*BuildingLeaves)(CMVOrvaneProductionBuilding* building) = nullptr;
    void    (*CloseWindowsForGameOver)() = nullptr;   // the modal windows that the game-over panel closes
    void    (*SetMapOnMinimap)() = nullptr;    // the level's picture on the minimap, its stamps emptied
    void    (*UpdateMinimapOutline)() = nullptr;   // the minimap's view outline from the camera as it stands
    void    (*ShowGridNotice)() = nullptr;     // the grid notice of the town centre's placement
    void    (*ToggleGridOverlay)() = nullptr;  // one step of the grid overlay's cycle, its button and model with it
    void    (*ShowTutorialPage)(int32_t step) = nullptr;   // the tutorial panel with the step's page
    void    (*ShowCampaignIntro)() = nullptr;  // the introduction of a game that begins
    bool    (*ShowQuestIntro)(int32_t quest) = nullptr;   // an activated quest's panel; true when it is shown
};
extern GamePanelServices GamePanelServicesTable;

// The popup's last question and its answer (PopupPanel.h names the values): the popup
// sets them, the game update reads the town centre's answer and clears them.
extern int32_t PopupKind;                      // the kind of the last opening, 0 once its opener acted
extern int32_t PopupResult;                    // 0 while open, else the answer

// Appends a request; a request that the queue cannot take is dropped with a log line.
void QueuePanelRequest(uint8_t show, int32_t panelId);
void SwitchOffHighlight(QEActor* object);   // the selected object's highlight off; null does nothing
// Serves and empties the queue (a request queued meanwhile is served in the same call),
// then the HUD show or hide request.
void UpdatePanelVisibility();
// Frees the tooltip composer's box (through the panel services table).
void DeleteHintBoxes();

// The minimap's stamp target and brush, published by the minimap's set-up: the creators of
// buildings, fields, orchards and pens draw their footprints into the target while it is set.
extern RenderTargetTexture* MinimapStampTarget;   // null until the minimap is set up
extern int32_t              MinimapBrushId;       // texture id of the stamp brush, -1 none

// The calls through the panel services table, one per entry (idle while it is empty).
void InitGamePanels();
void UpdateGamePanels();
void UpdatePanelHotKeys();
void OpenMainMenu(bool withBackground);
bool IsMainMenuOpen();
void AskTownCentrePlacement();
bool IsTownCentreQuestionOpen();
void ShowSaveFailedQuestion();
// The map editor's save all wrote less than the whole map: the player is told on the popup.
void ShowMapSaveFailedNotice();
// The player is told why a load failed: the popup's load-failed notice over the front end
// with the reason's text (a text key) and the save or map it concerns.
void ShowLoadFailedNotice(const wChar* reasonKey, const wChar* name);
void ShowSpeedBar();
void PlaceMinimapSprite();                     // once per game load, after the level file is read
void RefreshMinimapOutline();                  // the minimap's view outline, as the minimap is shown
void ShowGridNotice();
// One step of the grid overlay's cycle (none, grid, soil fertility, ores; 3 or more gives
// none). Without the panels the engine's mode alone steps.
void ToggleGridOverlay();
// The tutorial step's page; the introduction when the town centre stands; the quest panel
// of an activated quest (true when it is on screen, then the quest counts as shown).
void ShowTutorialPanelPage(int32_t step);
void ShowCampaignIntroduction();
bool ShowQuestIntroduction(int32_t quest);
void ShowTopBar();
void ShowBuildMenu();
void HighlightBuildSubmenu(int show, const qeFloat2& position);
void HighlightBuildingsList(int show, const qeFloat2& position);
void RebuildBuildingCatalogue();
void TellPanelsBuildingLeaves(CMVOrvaneProductionBuilding* building);
void ShowSavingWarning();
void ShowNextLoadingHint();
void ReleaseOptionsMenu();
void ReleaseSaveLists();
int32_t ShownOptionsNoticeCount();
const OptionRowManager* OptionsMenuRows();

// Called with the name of each step of the passes as it runs (tests follow the order).
extern void (*GamePanelsTrace)(const char* step);
void TracePanelStep(const char* step);      // hands the step to GamePanelsTrace when it is set
