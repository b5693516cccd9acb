#include "WindowsBar.h"
#include "AnnualLogPanel.h"
#include "BuildingCatalogue.h"
#include "GameHotKeys.h"
#include "GridModes.h"
#include "JobBoardPanel.h"
#include "MainMenu.h"
#include "MinimapPanel.h"
#include "StatisticsPanel.h"
#include "ResearchPanel.h"
#include "StockPanel.h"
#include "TownOverviewPanel.h"
#include "TopBarPanel.h"
#include "Dunmarrow3Tutorial.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_SaveGame.h"
#include "Morvane_Trees.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_KeyNames.h"
#include "QE_String.h"
#include "QE_TextList.h"

int32_t WindowsBarKind = WINDOWS_BAR_NONE;

namespace {

const int32_t PANEL_TOP_BAR        = 3;
const int32_t PANEL_BUILD_MENU     = 4;
const int32_t PANEL_GAME_SPEED     = 5;
const int32_t PANEL_JOB_BOARD      = 14;
const int32_t PANEL_STATISTICS     = 15;
const int32_t PANEL_ANNUAL_LOG     = 16;
const int32_t PANEL_STOCK          = 17;
const int32_t PANEL_CATALOGUE      = 27;
const int32_t PANEL_RESEARCH       = 29;
const int32_t PANEL_TOWN_OVERVIEW  = 31;
const float   BUTTON_ROW_Y         = 5.0f;

// A button of a panel and where it stands; the hint's text key and key action, or none.
struct PlacedButton {
    const wChar* Key;
    float        X;
    const wChar* HintKey;
    int32_t      Action;
};

// Panel 8, x = 48 + 54 i.
const PlacedButton WindowButtons[] = {
    { L"BTN_WINDOWS", 48.0f, L"HINT_ToggleGameStatus", HOT_KEY_SHOWSTATUS },
    { L"BTN_JOB_BOARD", 102.0f, L"HINT_JobBoard", HOT_KEY_SHOWJOBSBOARD },
    { L"BTN_RESEARCH", 156.0f, L"HINT_Research", HOT_KEY_SHOWRESEARCH },
    { L"BTN_TOWN_HALL", 210.0f, L"HINT_Townhall", HOT_KEY_SHOWTOWNHALL },
    { L"BTN_OPTIONS", 264.0f, nullptr, -1 },
    { L"BTN_VIEW", 318.0f, nullptr, -1 },
    { L"BTN_EXIT", 372.0f, nullptr, -1 },
};
// The window buttons whose hints are written, in the order they are written.
const wChar* const WindowButtonHintOrder[] = { L"BTN_JOB_BOARD", L"BTN_WINDOWS", L"BTN_RESEARCH", L"BTN_TOWN_HALL" };

// Panel 7: every button, in the order they are hidden.
const wChar* const BarButtons[] = { L"BTN_ANNUAL",   L"BTN_JOB_STOCK",     L"BTN_RESIDENTS", L"BTN_BUILDINGS",
                                    L"BTN_MINIMAP",  L"BTN_GRID",          L"BTN_SHOWHIDE_TREE", L"BTN_HELP",
                                    L"BTN_QUICKSAVE", L"BTN_EXIT_TO_MENU" };
// Each kind's buttons and their places.
const PlacedButton ListsKind[] = { { L"BTN_ANNUAL", 0.0f }, { L"BTN_JOB_STOCK", 54.0f }, { L"BTN_RESIDENTS", 108.0f },
                                   { L"BTN_BUILDINGS", 162.0f } };
const PlacedButton ViewKind[] = { { L"BTN_MINIMAP", 54.0f }, { L"BTN_GRID", 108.0f }, { L"BTN_SHOWHIDE_TREE", 162.0f } };
const PlacedButton GameMenuKind[] = { { L"BTN_QUICKSAVE", 108.0f }, { L"BTN_EXIT_TO_MENU", 162.0f } };
// The bar's hints, in the order they are written.
const PlacedButton BarHints[] = {
    { L"BTN_JOB_STOCK", 0.0f, L"HINT_Stock", HOT_KEY_SHOWINVENTORY },
    { L"BTN_MINIMAP", 0.0f, L"HINT_Minimap", HOT_KEY_SHOWMINIMAP },
    { L"BTN_RESIDENTS", 0.0f, L"HINT_Residents", HOT_KEY_SHOWRESIDENTS },
    { L"BTN_BUILDINGS", 0.0f, L"CAP_Buildings", HOT_KEY_SHOWBUILDINGSPREV },
    { L"BTN_GRID", 0.0f, L"HINT_ToggleGridOff", HOT_KEY_TOGGLEGRID },
    { L"BTN_ANNUAL", 0.0f, L"HINT_Annual", HOT_KEY_SHOWANNUAL },
    { L"BTN_SHOWHIDE_TREE", 0.0f, L"HINT_ShowHideTree", HOT_KEY_SHOWTREES },
    { L"BTN_QUICKSAVE", 0.0f, L"HINT_QuickSave", HOT_KEY_QUICKSAVE },
};

CGuiPanel* PanelIfListed(int32_t id)
{
    return PanelTable.ElementNum() > (uint32_t)id ? GetPanelById(id) : nullptr;
}

// "Open" counts a panel the table does not hold as closed.
bool Open(int32_t id)
{
    const CGuiPanel* panel = PanelIfListed(id);
    return panel && panel->Visible;
}

void WriteHint(CGuiPanel* panel, const wChar* button, const wChar* textKey, int32_t action)
{
    CButton* control = panel->GetButton(button);
    control->HintSort = HINT_KIND_PLAIN_TEXT;
    FormatKeyHint(control->HintValKN, textKey, action);
}

template <size_t N>
void PlaceAndShow(CGuiPanel* panel, const PlacedButton (&buttons)[N])
{
    for (const PlacedButton& b : buttons) {
        panel->GetButton(b.Key)->SetPosition(qeFloat2(b.X, BUTTON_ROW_Y));
    }
    for (const PlacedButton& b : buttons) {
        panel->GetButton(b.Key)->ShowButton(true);
    }
}

bool Clicked(CGuiPanel* panel, const wChar* button) { return panel->GetButton(button)->Clicked; }

// The steps of the catalogue's own show: its tab kept, the filter "All", the list afresh.
void OpenCatalogue() { ShowBuildingCataloguePanel(); }

void ExitToMainMenu()
{
    for (int32_t id : { PANEL_BUILD_MENU, PANEL_TOP_BAR, PANEL_GAME_SPEED, WINDOW_BUTTONS_PANEL }) {
        if (Open(id)) {
            HidePanel(id);
        }
    }
    ShowMainMenuPanel(true);
}

// A toggle: the open window closes, a closed one opens its own way.
void Toggle(CGuiPanel* panel, const wChar* button, int32_t window, void (*open)())
{
    if (!Clicked(panel, button)) {
        return;
    }
    if (Open(window)) {
        HidePanel(window);
    } else {
        open();
    }
}

// A click on a bar kind's button closes the bar when it shows that kind, else shows it.
void ToggleBarKind(CGuiPanel* panel, const wChar* button, int32_t kind)
{
    if (!Clicked(panel, button)) {
        return;
    }
    if (Open(WINDOWS_BAR_PANEL) && WindowsBarKind == kind) {
        HidePanel(WINDOWS_BAR_PANEL);
    } else {
        ShowWindowsBarPanel(kind);
    }
}

void OpenStatistics() { ShowStatisticsPanel(0, 0, 0); }

void CloseTownOverview()
{
    HidePanel(PANEL_TOWN_OVERVIEW);
    GameGlobal.Player.SelectBuilding(nullptr);
}

} // namespace

void FormatKeyHint(wChar* out, const wChar* textKey, int32_t action)
{
    wChar text[KEY_HINT_UNITS] = L"";
    GetTextFromTextListByKeyName(text, KEY_HINT_UNITS, textKey);
    wChar keyName[KEY_NAME_CAPACITY] = L"";
    GetKeyName(keyName, QEngine ? QEngine->Options.GetKeybindByAction(action) : -1);
    FormatString(out, KEY_HINT_UNITS, L"%s <%s>[%s]<C>", text, KEY_HINT_COLOUR, keyName);
}

void InitWindowButtonsPanel()
{
    CGuiPanel* panel = PanelIfListed(WINDOW_BUTTONS_PANEL);
    if (!panel) {
        return;
    }
    for (const PlacedButton& b : WindowButtons) {
        panel->GetButton(b.Key)->SetPosition(qeFloat2(b.X, BUTTON_ROW_Y));
    }
    for (const wChar* key : WindowButtonHintOrder) {
        for (const PlacedButton& b : WindowButtons) {
            if (CompareWchar(b.Key, key)) {
                WriteHint(panel, b.Key, b.HintKey, b.Action);
            }
        }
    }
}

/*
================
UpdateWindowButtonsPanel

Each button is tested on its own, in order, so two clicks of one frame both act. Closing
the town overview drops the selected building too; the bar switches between its kinds
without closing.
================
*/
void UpdateWindowButtonsPanel()
{
    CGuiPanel* panel = PanelIfListed(WINDOW_BUTTONS_PANEL);
    if (!panel || !panel->Visible) {
        return;
    }
    Toggle(panel, L"BTN_WINDOWS", PANEL_TOP_BAR, ShowTopBarPanel);
    Toggle(panel, L"BTN_JOB_BOARD", PANEL_JOB_BOARD, ShowJobBoardPanel);
    Toggle(panel, L"BTN_RESEARCH", PANEL_RESEARCH, ShowResearchPanel);
    if (Clicked(panel, L"BTN_TOWN_HALL")) {
        if (Open(PANEL_TOWN_OVERVIEW)) {
            CloseTownOverview();
        } else {
            ShowTownOverviewPanel();
        }
    }
    ToggleBarKind(panel, L"BTN_OPTIONS", WINDOWS_BAR_LISTS);
    ToggleBarKind(panel, L"BTN_VIEW", WINDOWS_BAR_VIEW);
    ToggleBarKind(panel, L"BTN_EXIT", WINDOWS_BAR_GAME_MENU);
}

/*
================
ShowWindowsBarPanel

Only the kind's buttons show, at its places; a hidden button keeps its last place. The
hints are written at every opening, so a key bound since shows at once.
================
*/
void ShowWindowsBarPanel(int32_t kind)
{
    WindowsBarKind = kind;
    ShowPanel(WINDOWS_BAR_PANEL);
    CGuiPanel* panel = PanelIfListed(WINDOWS_BAR_PANEL);
    if (!panel) {
        return;
    }
    for (const wChar* key : BarButtons) {
        panel->GetButton(key)->ShowButton(false);
    }
    if (kind == WINDOWS_BAR_LISTS) {
        PlaceAndShow(panel, ListsKind);
    } else if (kind == WINDOWS_BAR_VIEW) {
        PlaceAndShow(panel, ViewKind);
    } else if (kind == WINDOWS_BAR_GAME_MENU) {
        panel->GetButton(L"BTN_HELP")->ShowButton(false);
        PlaceAndShow(panel, GameMenuKind);
    }
    for (const PlacedButton& h : BarHints) {
        WriteHint(panel, h.Key, h.HintKey, h.Action);
    }
}

/*
================
UpdateWindowsBarPanel

The buttons are tested in a fixed order, each on its own; a toggle reads the window's
visible byte in this frame. Leaving for the main menu ends the update.
================
*/
void UpdateWindowsBarPanel()
{
    CGuiPanel* panel = PanelIfListed(WINDOWS_BAR_PANEL);
    if (!panel || !panel->Visible) {
        return;
    }
    Toggle(panel, L"BTN_ANNUAL", PANEL_ANNUAL_LOG, ShowAnnualLogPanel);
    Toggle(panel, L"BTN_RESIDENTS", PANEL_STATISTICS, OpenStatistics);
    Toggle(panel, L"BTN_BUILDINGS", PANEL_CATALOGUE, OpenCatalogue);
    Toggle(panel, L"BTN_JOB_STOCK", PANEL_STOCK, ShowStockPanel);
    Toggle(panel, L"BTN_MINIMAP", MINIMAP_PANEL, ShowMinimapPanel);
    if (Clicked(panel, L"BTN_GRID")) {
        CompleteTutorialStepIfCurrent(GRID_TUTORIAL_STEP);
        ToggleGridDisplayMode();
    }
    if (Clicked(panel, L"BTN_SHOWHIDE_TREE")) {
        ToggleTreeLook(&CityTrees);
    }
    if (Clicked(panel, L"BTN_QUICKSAVE")) {
        RequestQuickSave();                    // "QuickSave", the request and its picture, the saving line
    }
    if (Clicked(panel, L"BTN_EXIT_TO_MENU")) {
        ExitToMainMenu();
    }
}
