/*
 * Connects the game program to the panel code through one global table of callable entries, so the
 * program can run the passes, serve requests and open windows by calling entries. Registration
 * itself shows no panel and changes no panel state; the work happens when an entry is called.
 * Entries that need a fixed argument or a variable's value are small lambdas, the rest are the
 * panel functions themselves.
 */
#include "GamePanelRegistration.h"
#include "GamePanelPasses.h"
#include "GameOverPanel.h"
#include "Dunmarrow3GamePanels.h"
#include "TooltipComposer.h"
#include "BuildMenu.h"
#include "BuildingCatalogue.h"
#include "BuildingsListPanel.h"
#include "DropDownList.h"
#include "GameHotKeys.h"
#include "GameSpeedPanel.h"
#include "GridModes.h"
#include "MinimapPanel.h"
#include "LoadingHint.h"
#include "MainMenu.h"
#include "OptionsMenu.h"
#include "PopupPanel.h"
#include "SaveGameLists.h"
#include "TopBarPanel.h"
#include "TradePanel.h"
#include "CampaignPanels.h"
#include "QE_GUI_Panel.h"

/*
================
RegisterGamePanels

Every entry is written, so a second call leaves the table as the first did.
================
*/
void RegisterGamePanels()
{
    GamePanelServices& p = GamePanelServicesTable;
    // Assigning a fresh table first drops whatever an earlier registration or a test put in, so no
    // old entry survives.
    p = GamePanelServices();
    p.SetUpPanels = SetUpGamePanels;
    p.UpdatePanels = UpdateGamePanelPass;
    p.ServeShowRequest = ServeShowRequest;
    p.ServeHideRequest = ServeHideRequest;
    p.UpdateHotKeys = UpdateGameHotKeys;
    p.ShowMainMenu = ShowMainMenuPanel;
    p.MainMenuOpen = [] { return IsPanelVisible(MAIN_MENU_PANEL); };
    p.AskTownCentrePlacement = [] { ShowPopupPanel(POPUP_TOWN_CENTRE_PLACEMENT); };
    p.TownCentreQuestionOpen = IsTownCentrePopupOpen;
    p.ShowSaveFailed = [] { ShowPopupPanel(POPUP_SAVE_FAILED); };
    p.ShowMapSaveFailed = [] { ShowPopupPanel(POPUP_MAP_SAVE_FAILED); };
    p.ShowLoadFailed = ShowLoadFailedPopup;
    // Showing the bar hides the warning line but leaves its countdown running, so a warning set
    // before this call stays unseen.
    p.ShowSpeedBar = ShowGameSpeedPanel;
    p.ShowTopBar = ShowTopBarPanel;
    p.ShowBuildMenu = ShowBuildMenuPanel;
    p.SetBuildSubmenuHighlight = SetBuildSubmenuHighlight;
    p.SetBuildingsListHighlight = SetBuildingsListHighlight;
    // Only raises a request flag, so the catalogue is not yet rebuilt when the call returns, and
    // repeated calls leave the same 1.
    p.RebuildCatalogue = [] { BuildingCatalogue.RebuildRequest = 1; };
    // Replaces a marking-limit warning still running and restarts the time.
    p.ShowSavingWarning = [] { SetSpeedPanelWarning(SPEED_WARNING_SAVING); };
    p.ShowLoadingHint = ShowLoadingHint;
    p.ReleaseOptionsMenu = ReleaseOptionsPanel;
    p.ReleaseSaveLists = ReleaseSaveListHeaders;
    // Read at each call, so the caller gets the current count, not the one at registration.
    p.OptionsNoticeCount = [] { return OptionsNoticeCount; };
    // The stated return type hands the rows out as read-only.
    p.OptionsRows = []() -> const OptionRowManager* { return OptionRows; };
    p.ReleaseTooltip = ReleaseTooltipPanel;
    p.BuildingLeaves = ForgetTradeBuilding;
    p.CloseWindowsForGameOver = CloseWindowsForGameOver;
    p.SetMapOnMinimap = SetMapOnGameMinimapPanel;
    p.UpdateMinimapOutline = UpdateMinimapViewOutline;
    p.ShowGridNotice = ShowGridNoticePanel;
    p.ToggleGridOverlay = ToggleGridDisplayMode;
    p.ShowTutorialPage = ShowTutorialPage;
    p.ShowCampaignIntro = ShowCampaignIntroPanel;
    p.ShowQuestIntro = ShowQuestIntroPanel;
}
