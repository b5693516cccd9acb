/*
 * Queues requests to show or hide panels, serves them once per pass, and forwards the game's other
 * panel calls through a table of function pointers. QueuePanelRequest fills the queue and
 * UpdatePanelVisibility empties it, then looks at the two HUD request bytes. The forwarding
 * functions test their table entry on each call, so they may run before the table is filled.
 * ToggleGridOverlay and ShowLoadFailedNotice do work of their own besides forwarding.
 */
#include "Dunmarrow3GamePanels.h"
#include "QE_GUI_Panel.h"
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_EngineGlobal.h"

CGrowableArray<PanelRequest> PanelRequestQueue;
// The HUD requests are flags, not queue entries: setting one several times before a pass still
// gives a single show or hide.
uint8_t           HudShowRequest = 0;
uint8_t           HudHideRequest = 0;
uint8_t           MainMenuRequest = 1;
FrameStatsAverage FrameStats;
int32_t           HUDWarningRowCount = 0;
wChar             MapDescriptionKeys[MAP_DESCRIPTION_KEYS][MAP_DESCRIPTION_UNITS] = {};

int32_t           PopupKind = 0;       // no question
int32_t           PopupResult = 0;     // no answer yet

GamePanelServices GamePanelServicesTable;

void (*GamePanelsTrace)(const char* step) = nullptr;

void TracePanelStep(const char* step)
{
    if (GamePanelsTrace) {
        GamePanelsTrace(step);
    }
}

/*
================
QueuePanelRequest

Callers write no result check, so a queue that cannot grow drops the request here
rather than writing past its storage.
================
*/
void QueuePanelRequest(uint8_t show, int32_t panelId)
{
    // Taken before the growth, since it is both the free slot and the old count. With 3 requests
    // queued, GrowTo is asked for 4, element 3 is written and Size becomes 4.
    const int32_t at = PanelRequestQueue.Size;
    // Size is still unchanged here, so a failed growth leaves the requests already queued intact.
    // The capacity must exceed the index: for slot 3, a capacity of 3 is refused and 4 is enough.
    if (FAILED(PanelRequestQueue.GrowTo(at + 1)) || PanelRequestQueue.Capacity <= at) {
        LogMessage(L"Error! QueuePanelRequest: no room for the request %d of panel %d", (int)show, panelId);
        return;
    }
    PanelRequestQueue[at].Show = show;
    PanelRequestQueue[at].PanelId = panelId;
    PanelRequestQueue.Size = at + 1;
}

/*
================
UpdatePanelVisibility

The size is read again before each request, so a request queued by a show or hide
being served is served in the same call, after those before it. The panels' handlers
serve each request; without them a request is dropped. At most one HUD request
is served per call: a pending hide waits while a show is pending.
================
*/
void UpdatePanelVisibility()
{
    for (int32_t i = 0; i < PanelRequestQueue.Size; i++) {
        // Copied rather than referenced, because a handler may queue another request and the
        // growth could move the storage. A handler that queued a new request every time would keep
        // this loop from ending.
        const PanelRequest request = PanelRequestQueue[i];
        // Any Show value other than 1 is treated as a hide. A show without a handler is dropped
        // inside this branch and never reaches the hide handler.
        if (request.Show == 1) {
            if (GamePanelServicesTable.ServeShowRequest) {
                GamePanelServicesTable.ServeShowRequest(request.PanelId);
            }
        } else if (GamePanelServicesTable.ServeHideRequest) {
            GamePanelServicesTable.ServeHideRequest(request.PanelId);
        }
    }
    // Emptied only after the loop, as the index counts up through the stored requests, including
    // those added on the way.
    PanelRequestQueue.Clear();
    // Runs after the queue, so for panels 0 and 2 the HUD request has the last word in a pass. If
    // both bytes are 1, this call shows the panels and the next one hides them, unless a new show
    // is requested in between.
    if (HudShowRequest == 1) {
        // Cleared before the panels are shown, so a request raised during those calls is kept for
        // the next pass.
        HudShowRequest = 0;
        ShowPanel(PANEL_HUD_WARNINGS);
        ShowPanel(PANEL_WORLD_STATUS);
    } else if (HudHideRequest == 1) {
        HudHideRequest = 0;
        HidePanel(PANEL_HUD_WARNINGS);
        if (IsPanelVisible(PANEL_WORLD_STATUS)) {
            HidePanel(PANEL_WORLD_STATUS);
        }
    }
}

void SwitchOffHighlight(QEActor* object)
{
    if (object && object->Assembly) {
        object->Assembly->SetHighlight(0);
    }
}

// The calls through the panel services table: an empty entry does nothing and answers
// false, 0 or null.
void InitGamePanels()
{
    if (GamePanelServicesTable.SetUpPanels) {
        GamePanelServicesTable.SetUpPanels();
    }
}

void UpdateGamePanels()
{
    if (GamePanelServicesTable.UpdatePanels) {
        GamePanelServicesTable.UpdatePanels();
    }
}

void UpdatePanelHotKeys()
{
    if (GamePanelServicesTable.UpdateHotKeys) {
        GamePanelServicesTable.UpdateHotKeys();
    }
}

void OpenMainMenu(bool withBackground)
{
    if (GamePanelServicesTable.ShowMainMenu) {
        GamePanelServicesTable.ShowMainMenu(withBackground);
    }
}

bool IsMainMenuOpen()
{
    // The pointer is tested first and && stops there when it is null, so an empty entry is never
    // called.
    return GamePanelServicesTable.MainMenuOpen && GamePanelServicesTable.MainMenuOpen();
}

void AskTownCentrePlacement()
{
    if (GamePanelServicesTable.AskTownCentrePlacement) {
        GamePanelServicesTable.AskTownCentrePlacement();
    }
}

bool IsTownCentreQuestionOpen()
{
    return GamePanelServicesTable.TownCentreQuestionOpen && GamePanelServicesTable.TownCentreQuestionOpen();
}

void ShowSaveFailedQuestion()
{
    if (GamePanelServicesTable.ShowSaveFailed) {
        GamePanelServicesTable.ShowSaveFailed();
    }
}

void ShowMapSaveFailedNotice()
{
    if (GamePanelServicesTable.ShowMapSaveFailed) {
        GamePanelServicesTable.ShowMapSaveFailed();
    }
}

const int32_t LOAD_FAILED_TEXT_UNITS = 512;     // the reason's text with the save or map name

void ShowLoadFailedNotice(const wChar* reasonKey, const wChar* name)
{
    wChar reason[LOAD_FAILED_TEXT_UNITS];
    // Leaves a valid empty text should the lookup write nothing.
    reason[0] = 0;
    GetTextFromTextListByKeyName(reason, LOAD_FAILED_TEXT_UNITS, reasonKey);
    wChar text[LOAD_FAILED_TEXT_UNITS];
    // A reason "File damaged" and the name "Town1" give "File damaged (Town1)"; a null name leaves
    // the brackets empty.
    FormatString(text, LOAD_FAILED_TEXT_UNITS, L"%s (%s)", reason, name ? name : L"");
    if (GamePanelServicesTable.ShowLoadFailed) {
        // The text is a local array, so a handler that needs it after returning must copy it.
        GamePanelServicesTable.ShowLoadFailed(text);
    }
}

RenderTargetTexture* MinimapStampTarget = nullptr;
int32_t              MinimapBrushId = -1;

void PlaceMinimapSprite()
{
    if (GamePanelServicesTable.SetMapOnMinimap) {
        GamePanelServicesTable.SetMapOnMinimap();
    }
}

void RefreshMinimapOutline()
{
    if (GamePanelServicesTable.UpdateMinimapOutline) {
        GamePanelServicesTable.UpdateMinimapOutline();
    }
}

void ShowGridNotice()
{
    if (GamePanelServicesTable.ShowGridNotice) {
        GamePanelServicesTable.ShowGridNotice();
    }
}

void ToggleGridOverlay()
{
    if (GamePanelServicesTable.ToggleGridOverlay) {
        GamePanelServicesTable.ToggleGridOverlay();
        // The handler takes the step of the cycle itself; going on would add a second one.
        return;
    }
    // Modes run 0, 1, 2, 3 and back to 0: from 3 the next value is 4, which wraps. A mode already
    // above 3 also returns to 0.
    const int32_t next = QEngine->GridOverlayMode + 1;
    QEngine->GridOverlayMode = next >= 4 ? 0 : next;
}

void ShowSpeedBar()
{
    if (GamePanelServicesTable.ShowSpeedBar) {
        GamePanelServicesTable.ShowSpeedBar();
    }
}

void ShowTopBar()
{
    if (GamePanelServicesTable.ShowTopBar) {
        GamePanelServicesTable.ShowTopBar();
    }
}

void ShowBuildMenu()
{
    if (GamePanelServicesTable.ShowBuildMenu) {
        GamePanelServicesTable.ShowBuildMenu();
    }
}

void HighlightBuildSubmenu(int show, const qeFloat2& position)
{
    if (GamePanelServicesTable.SetBuildSubmenuHighlight) {
        GamePanelServicesTable.SetBuildSubmenuHighlight(show, position);
    }
}

void HighlightBuildingsList(int show, const qeFloat2& position)
{
    if (GamePanelServicesTable.SetBuildingsListHighlight) {
        GamePanelServicesTable.SetBuildingsListHighlight(show, position);
    }
}

void RebuildBuildingCatalogue()
{
    if (GamePanelServicesTable.RebuildCatalogue) {
        GamePanelServicesTable.RebuildCatalogue();
    }
}

void TellPanelsBuildingLeaves(CMVOrvaneProductionBuilding* building)
{
    if (GamePanelServicesTable.BuildingLeaves) {
        GamePanelServicesTable.BuildingLeaves(building);
    }
}

void DeleteHintBoxes()
{
    if (GamePanelServicesTable.ReleaseTooltip) {
        GamePanelServicesTable.ReleaseTooltip();
    }
}

void ShowSavingWarning()
{
    if (GamePanelServicesTable.ShowSavingWarning) {
        GamePanelServicesTable.ShowSavingWarning();
    }
}

void ShowNextLoadingHint()
{
    if (GamePanelServicesTable.ShowLoadingHint) {
        GamePanelServicesTable.ShowLoadingHint();
    }
}

void ReleaseOptionsMenu()
{
    if (GamePanelServicesTable.ReleaseOptionsMenu) {
        GamePanelServicesTable.ReleaseOptionsMenu();
    }
}

void ReleaseSaveLists()
{
    if (GamePanelServicesTable.ReleaseSaveLists) {
        GamePanelServicesTable.ReleaseSaveLists();
    }
}

int32_t ShownOptionsNoticeCount()
{
    return GamePanelServicesTable.OptionsNoticeCount ? GamePanelServicesTable.OptionsNoticeCount() : 0;
}

const OptionRowManager* OptionsMenuRows()
{
    // Callers must be ready for null, both from an empty entry and from the handler itself.
    return GamePanelServicesTable.OptionsRows ? GamePanelServicesTable.OptionsRows() : nullptr;
}

void ShowTutorialPanelPage(int32_t step)
{
    if (GamePanelServicesTable.ShowTutorialPage) {
        GamePanelServicesTable.ShowTutorialPage(step);
    }
}

void ShowCampaignIntroduction()
{
    if (GamePanelServicesTable.ShowCampaignIntro) {
        GamePanelServicesTable.ShowCampaignIntro();
    }
}

bool ShowQuestIntroduction(int32_t quest)
{
    // False can mean an empty entry or a handler that did not show the panel; the caller cannot
    // tell which.
    return GamePanelServicesTable.ShowQuestIntro && GamePanelServicesTable.ShowQuestIntro(quest);
}
