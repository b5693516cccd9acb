/*
 * Lays out the launcher's main menu as a column of buttons and turns clicks on them into starting
 * the game, switching to another panel, opening the manual or store page, or closing the window.
 * The panels must be loaded before InitLauncherMainPanel runs; after that the per-frame update
 * acts only while the main panel is visible. Opening files, checking for the game's process and
 * waiting all go through the function pointers in LauncherShell, while closing is a message posted
 * to the launcher's own window.
 */
#include "LauncherMainPanel.h"
#include "LauncherControls.h"
#include "LauncherLanguagePanel.h"
#include "LauncherListPanels.h"
#include "LauncherMain.h"
#include "LauncherSettingsPanel.h"
#include "QE_EngineGlobal.h"
#include "QE_Windows.h"

#include <shellapi.h>

// Refers to buttons that belong to the panel, so LauncherRelease clears it before the GUI is
// released.
QE_PanelButtonList MainPanelButtonList;

static HINSTANCE ShellOpen(const wChar* file, int showCommand)
{
    // With no directory given, a relative file name is resolved from the launcher's current
    // directory.
    return ShellExecuteW(nullptr, L"open", file, nullptr, nullptr, showCommand);
}

static bool GameProcessRunning()
{
    return IsProcessRunning(L"Tessary.exe");
}

// Replacing a pointer here redirects the start, the poll or the wait without touching the callers.
LauncherShellSeam LauncherShell = { ShellOpen, GameProcessRunning, ::Sleep };

// The order here is the order on screen, top to bottom.
static const wChar* const MainListButtons[7] = { L"BTN_PLAY", L"BTN_SETTINGS", L"BTN_DLCS", L"BTN_MODS",
                                                 L"BTN_MANUAL", L"BTN_LANGUAGE", L"BTN_EXIT" };
static const int LANG_JAPANESE_ID = 5;
static const int GAME_POLL_CHECKS = 21;
// The store page of the game; only the query string is fixed.
static const wChar* const StorePage =
    L"https://store.example.com/game/tessary?utm_source=launcher&utm_medium=cpc&utm_campaign=default&utm_content=default&utm_term=launcher";

void InitLauncherMainPanel()
{
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_MAIN);
    if (!panel) {
        LogMessage(L"Error!! InitLauncherMainPanel: no panel %d", LAUNCHER_PANEL_MAIN);
        return;
    }
    // Emptied first so that a repeated call does not list the same buttons twice.
    MainPanelButtonList.Clear();
    qeFloat2 position(502.0f, 16.0f);
    for (const wChar* name : MainListButtons) {
        CButton* button = FindLauncherButton(panel, name);
        // A missing button is skipped before the position moves, so the column closes up and
        // leaves no gap.
        if (!button) {
            continue;
        }
        if (CompareWchar(name, L"BTN_DLCS") || CompareWchar(name, L"BTN_MODS")) {
            button->ShowButton(true);
        }
        // The button's own placement moves its sprites and captions with it.
        position.y += 48.0f;
        // The step comes before the placement: the first button found sits at y = 16 + 48 = 64,
        // the second at 112, and the seventh at 352.
        button->SetPosition(position);
        MainPanelButtonList.AddButton(button);
    }
    for (uint32_t i = 0; i < MainPanelButtonList.Buttons.ElementNum(); i++) {
        // Searched by name because the index depends on which buttons were found; without a play
        // button the current index stays as it was.
        if (CompareWchar(MainPanelButtonList.Buttons[i]->KeyName, L"BTN_PLAY")) {
            MainPanelButtonList.CurrentIndex = (int32_t)i;
            break;
        }
    }
}

void ShowLauncherMainPanel()
{
    static CGuiPanel* panel = nullptr;
    ShowLauncherPanel(LAUNCHER_PANEL_MAIN);
    // A failed lookup is tried again on the next call; once found, the pointer is kept.
    if (!panel) {
        panel = GetPanelById(LAUNCHER_PANEL_MAIN);
    }
    if (panel) {
        // The seasonal and store buttons are never offered; hiding them through the
        // button's own step hides their sprites and captions too.
        if (CButton* wishlist = FindLauncherButton(panel, L"BTN_WISHLIST")) {
            wishlist->ShowButton(false);
        }
        if (CButton* halloween = FindLauncherButton(panel, L"BTN_HALLOWEEN")) {
            halloween->ShowButton(false);
        }
    }
}

/*
================
StartGameFromLauncher

The game is started without arguments; the launcher waits for its process at most
2.2 s, blocking its own loop, and closes itself whether or not the game was seen.
================
*/
void StartGameFromLauncher()
{
    LogMessage(L"Launcher: starting Tessary.exe");
    LauncherShell.Open(L"Tessary.exe", SW_SHOWDEFAULT);
    LauncherShell.Sleep(100);
    // One wait before the loop and one after each failed check give 100 + 21 x 100 = 2200 ms; a
    // game seen at the first check costs only 100 ms.
    for (int check = 0; check < GAME_POLL_CHECKS; check++) {
        if (LauncherShell.IsGameRunning()) {
            break;
        }
        LauncherShell.Sleep(100);
    }
    if (QEngine && QEngine->WindowHandle) {
        // Posted, not sent: the current frame finishes first, then the default handling destroys
        // the window and WM_DESTROY ends the loop.
        PostMessageW(QEngine->WindowHandle, WM_CLOSE, 0, 0);
    }
}

// True only when this call switched the entry on. The result becomes the DLC panel's saveAtOnce,
// so an entry that is absent or already active requests no immediate save.
static bool EnableHalloweenDlc()
{
    if (!QEngine) {
        return false;
    }
    for (uint32_t i = 0; i < QEngine->DlcList.ElementNum(); i++) {
        DlcInfo* dlc = QEngine->DlcList[i];
        if (dlc->ID == 2 && !dlc->Active) {
            dlc->Active = 1;
            return true;
        }
    }
    return false;
}

void UpdateLauncherMainPanel()
{
    if (!IsPanelVisible(LAUNCHER_PANEL_MAIN)) {
        return;
    }
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_MAIN);
    // These lookups run once, on the first update with the panel visible, and the pointers are
    // reused from then on.
    static CButton* play = FindLauncherButton(panel, L"BTN_PLAY");
    static CButton* settings = FindLauncherButton(panel, L"BTN_SETTINGS");
    static CButton* dlcs = FindLauncherButton(panel, L"BTN_DLCS");
    static CButton* mods = FindLauncherButton(panel, L"BTN_MODS");
    static CButton* manual = FindLauncherButton(panel, L"BTN_MANUAL");
    static CButton* language = FindLauncherButton(panel, L"BTN_LANGUAGE");
    static CButton* exitButton = FindLauncherButton(panel, L"BTN_EXIT");

    MainPanelButtonList.Update();

    if (WasClicked(play)) {
        StartGameFromLauncher();
    }
    if (WasClicked(settings)) {
        HidePanel(LAUNCHER_PANEL_MAIN);
        ShowLauncherSettingsPanel();
    }
    if (WasClicked(mods)) {
        HidePanel(LAUNCHER_PANEL_MAIN);
        ShowLAUNCHERModsPanel();
    }
    if (WasClicked(dlcs)) {
        HidePanel(LAUNCHER_PANEL_MAIN);
        ShowLAUNCHERDlcPanel(false);
    }
    if (WasClicked(FindLauncherButton(panel, L"BTN_HALLOWEEN"))) {
        HidePanel(LAUNCHER_PANEL_MAIN);
        ShowLAUNCHERDlcPanel(EnableHalloweenDlc());
    }
    if (WasClicked(manual)) {
        // The language is read at the click, so a change made in the meantime picks the matching
        // manual.
        const bool japanese = QEngine && QEngine->gameLanguage == (uint32_t)LANG_JAPANESE_ID;
        const wChar* file = japanese ? L"Tessary_Manual_JP.pdf" : L"Tessary_Manual.pdf";
        if (GetFileAttributesW(file) == INVALID_FILE_ATTRIBUTES) {
            LogMessage(L"Error! The manual <%s> is missing", file);
        } else {
            LauncherShell.Open(file, SW_SHOWDEFAULT);
        }
    }
    if (WasClicked(FindLauncherButton(panel, L"BTN_WISHLIST"))) {
        LauncherShell.Open(StorePage, SW_SHOWMAXIMIZED);
    }
    if (WasClicked(language)) {
        ShowLanguagePanel();
        HidePanel(LAUNCHER_PANEL_MAIN);
    }
    if (WasClicked(exitButton) && QEngine && QEngine->WindowHandle) {
        PostMessageW(QEngine->WindowHandle, WM_CLOSE, 0, 0);
    }
}
