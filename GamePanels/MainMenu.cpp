#include "MainMenu.h"
#include "BuildMenu.h"
#include "GameSpeedPanel.h"
#include "Dunmarrow3Main.h"
#include "QE_GUI_Panel.h"
#include "QE_BaseTable.h"
#include "QE_Container.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "QE_Log.h"
#include "QE_SafeFileData.h"
#include "QE_Sound.h"
#include "QE_String.h"
#include "Dunmarrow3FrameStep.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_SaveGame.h"
#include "QE_IngameEditor.h"
#include "TopBarPanel.h"
#include "NewGamePanels.h"
#include "OptionsMenu.h"
#include "AchievementsPanel.h"
#include "SaveGameLists.h"

#include <windows.h>

wChar   NewestSaveName[NEWEST_SAVE_UNITS] = {};
bool    MainMenuFirstShow = true;
uint8_t AfterGameOver = 0;


static const int32_t WINDOW_BUTTONS_PANEL = 8;
static const int32_t MAP_FOLDER_COLUMN = 2;
static const int32_t CONTINUE_MONTH    = 3;   // the save loader puts the saved month back
static const int32_t SAVE_LIST_CAPACITY = 150;

// Where ShowMainMenuPanel puts the buttons; the rest of the layout is the panel file's.
struct MenuButtonPlace {
    const wChar* Key;
    float        Y;
};
static const float MENU_BUTTON_X = 20.0f;
static const MenuButtonPlace MenuButtonPlaces[] = {
    { L"BTN_CONTINUE", 107.0f }, { L"BTN_NEWGAME", 157.0f }, { L"BTN_LOADGAME", 207.0f },
    { L"BTN_OPTIONS", 257.0f },  { L"BTN_SAVEGAME", 307.0f }, { L"BTN_EXITGAME", 357.0f },
};

int32_t SaveTimeKey(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute)
{
    return (((year * 12 + month) * 31 + day) * 24 + hour) * 60 + minute;
}

// The save's last write as a UTC calendar time; the current time when the file cannot be
// opened, so such a save is still ranked.
static int32_t SaveFileTimeKey(const wChar* name)
{
    wChar path[MAX_PATH];
    FormatString(path, MAX_PATH, L"Saves\\%s.zrs", name);
    SYSTEMTIME time;
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FILETIME written;
    if (file == INVALID_HANDLE_VALUE || !GetFileTime(file, nullptr, nullptr, &written) ||
        !FileTimeToSystemTime(&written, &time)) {
        GetSystemTime(&time);
    }
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    return SaveTimeKey(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute);
}

struct SaveNameEntry {
    wChar Name[NEWEST_SAVE_UNITS];
};

/*
================
FindNewestLoadableSave

Every header is read first: a save of version 68 or lower (an old save, or one whose DLC
is not active here) is never offered, however new it is. The loadable names are then
ranked by their last write, to the minute, newest first.
================
*/
bool FindNewestLoadableSave(wChar* name, int size)
{
    name[0] = 0;
    QE_SafeFileData headers;
    CContainer<SaveNameEntry> names(SAVE_LIST_CAPACITY, SAVE_LIST_CAPACITY);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"Saves\\*.zrs", &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            SaveNameEntry* entry = new SaveNameEntry;
            copywchar(found.cFileName, NEWEST_SAVE_UNITS, entry->Name);
            if (wChar* dot = wcsrchr(entry->Name, L'.')) {
                *dot = 0;
            }
            wChar path[MAX_PATH];
            FormatString(path, MAX_PATH, L"Saves\\%s", found.cFileName);
            headers.ReadSaveHeader(path);
            const uint32_t last = headers.saveGameData.ElementNum() - 1;
            if (headers.saveGameData[last]->Version <= SAVE_LOADABLE_VERSION_ABOVE) {
                headers.saveGameData.DeleteElement(last);
                delete entry;
                continue;
            }
            names.Add(entry);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    const int32_t count = (int32_t)names.ElementNum();
    if (count > 0) {
        CContainer<SortRecord> order(count + 1, 5);
        for (int32_t i = 0; i < count; i++) {
            SortRecord* record = new SortRecord;
            record->Id = i;
            record->Key = SaveFileTimeKey(names[(uint32_t)i]->Name);
            order.Add(record);
        }
        ContainerSortComparator = SortKeysDescending;
        order.QuickSort(0, count - 1);
        copywchar(names[(uint32_t)order[0]->Id]->Name, size, name);
    }
    headers.ReleaseSaveGameData();
    names.DeleteAllPointers();
    return count > 0;
}

// Every change of the camera mode away from 3 (the script camera) asks the frame step to
// resynchronise the threads.
static void SetCameraMode(int32_t mode)
{
    if (GameGlobal.CameraMode == 3 && mode != 3) {
        GameGlobal.ResynchroniseRequest = 1;
    }
    GameGlobal.CameraMode = mode;
}

// The front end: game time stops, the menus take the mouse.
static void EnterFrontEndState()
{
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    Input.Mode = 0;
    QEngine->InGame = 0;
}

/*
================
ShowMainMenuPanel

The background and the menu music come with the first show of the run, with a show from
a running town, and after a game over. Continue offers the running town when there is
one, otherwise the newest loadable save.
================
*/
void ShowMainMenuPanel(bool withBackground)
{
    ShowPanel(MAIN_MENU_PANEL);
    NewestSaveName[0] = 0;
    if (GameGlobal.EditorMode) {
        SetInGameEditorMode(false);
    }
    if (withBackground || MainMenuFirstShow || AfterGameOver) {
        if (!IsPanelVisible(MENU_BACKGROUND_ID)) {
            ShowPanel(MENU_BACKGROUND_ID);
        }
        PlayMenuMusic();
        EnterFrontEndState();
    }
    const bool newestFound = !TownLoaded && FindNewestLoadableSave(NewestSaveName, NEWEST_SAVE_UNITS);
    const bool loadable = HasLoadableSave();
    MainMenuFirstShow = false;
    AfterGameOver = 0;
    QEngine->MainMenuShown = 1;
    CGuiPanel* panel = FindPanelById(MAIN_MENU_PANEL);
    if (!panel) {
        return;                                // logged by ShowPanel
    }
    panel->GetButton(L"BTN_CONTINUE")->Disabled = !TownLoaded && !newestFound;
    panel->GetButton(L"BTN_SAVEGAME")->Disabled = !TownLoaded;
    panel->GetButton(L"BTN_LOADGAME")->Disabled = !loadable;
    for (const MenuButtonPlace& place : MenuButtonPlaces) {
        panel->GetButton(place.Key)->SetPosition(qeFloat2(MENU_BUTTON_X, place.Y));
    }
    CButton* achievements = panel->GetButton(L"BTN_ACHIEVEMENTS");
    achievements->Disabled = true;
    achievements->ShowButton(false);
}

/*
================
StartLoadingSave

Continue from the start-up menu and the load list: the save's map key is read from its
header and the game flow is asked to load it on its next pass. The settings that a save
does not keep start at the values of a plain game; the loader replaces the others with
the saved ones. A save that cannot be opened any more, or whose header is damaged, is refused with
its line and leaves the menu as it was.
================
*/
bool StartLoadingSave(const wChar* name)
{
    GameStartSettings& start = GameGlobal.StartSettings;
    HidePanel(LOAD_LIST_PANEL);
    FormatString(start.LoadGamePath, START_PATH_UNITS, L"Saves\\%s.zrs", name);
    if (!ReadSaveMapKey(start.LoadGamePath, start.LoadMapKey, START_MAP_KEY_UNITS)) {
        return false;                          // the reader has said why
    }
    start.StartSettlers = 0;
    start.StartMonth = CONTINUE_MONTH;
    InitDayCycle(&GameGlobal.GameCalendar, CONTINUE_MONTH);
    start.Difficulty = 1;
    start.EventsLevel = 1;
    start.DisastersLevel = 1;
    const int row = GetFieldId(MAPS_TABLE, start.LoadMapKey);
    FormatString(start.LoadLevelPath, START_PATH_UNITS, L"%s\\Map.lev", QueryFieldString(MAPS_TABLE, row, MAP_FOLDER_COLUMN));
    start.LoadFromSave = true;
    GameGlobal.GameFlowState = EGPS_LOADSAVEDGAME;
    QEngine->InGame = 0;
    HidePanel(MENU_BACKGROUND_ID);
    SetCameraMode(0);
    HidePanel(MAIN_MENU_PANEL);
    return true;
}

// Back to the running town with its HUD bars, game time and game music.
static void ReturnToTown()
{
    SetActionState(KEY_UI_BACK, ACTION_PRESSED, 0.0f);
    HidePanel(MAIN_MENU_PANEL);
    HidePanel(MENU_BACKGROUND_ID);
    ShowBuildMenuPanel();
    ShowTopBarPanel();
    ShowGameSpeedPanel();
    ShowPanel(WINDOW_BUTTONS_PANEL);
    ResetFrameDelta(QEngine);
    GameGlobal.GameState = GS_INGAME;
    GameGlobal.GameFlowState = EGPS_INGAME;
    QEngine->InGame = 1;
    Input.Mode = 0;
    ResumeAllSoundsExceptMusic();
    ResumeGameMusic();
}

// The quit question's answer, read every frame, also while the menu is hidden.
static void ServeQuitAnswer()
{
    if (PopupKind != QUIT_QUESTION_KIND) {
        return;
    }
    if (PopupResult == POPUP_RESULT_ACCEPTED) {
        ExitRequest = 1;
    } else if (PopupResult == POPUP_RESULT_CLOSED || PopupResult == POPUP_RESULT_CANCELLED) {
        ShowMainMenuPanel(false);
        PopupResult = 0;
        PopupKind = 0;
    }
}

/*
================
UpdateMainMenuPanel

The buttons are checked in a fixed order, and several can act in one frame. The back
key counts as Continue: on the start-up menu (no town loaded) it does nothing, since
the return-to-town steps need a town.
================
*/
void UpdateMainMenuPanel()
{
    CGuiPanel* panel = FindPanelById(MAIN_MENU_PANEL);
    if (panel && panel->Visible) {
        CButton* resume = panel->GetButton(L"BTN_CONTINUE");
        const bool clicked = resume->Clicked;
        if (!resume->Disabled && (clicked || GetActionState(KEY_UI_BACK, ACTION_PRESSED, nullptr))) {
            if (clicked && !TownLoaded && NewestSaveName[0]) {
                StartLoadingSave(NewestSaveName);
            } else if (TownLoaded) {
                ReturnToTown();
            }
        }
        if (panel->GetButton(L"BTN_NEWGAME")->Clicked) {
            ShowGameModePanel();
            HidePanel(MAIN_MENU_PANEL);
        }
        if (panel->GetButton(L"BTN_LOADGAME")->Clicked) {
            ShowLoadGamePanel(true);
            HidePanel(MAIN_MENU_PANEL);
        }
        if (panel->GetButton(L"BTN_SAVEGAME")->Clicked) {
            ShowSaveGamePanel(true);
            HidePanel(MAIN_MENU_PANEL);
        }
        if (panel->GetButton(L"BTN_ACHIEVEMENTS")->Clicked) {
            ShowAchievementsPanel();
            HidePanel(MAIN_MENU_PANEL);
        }
        if (panel->GetButton(L"BTN_OPTIONS")->Clicked) {
            ShowOptionsPanel();
            HidePanel(MAIN_MENU_PANEL);
        }
        if (panel->GetButton(L"BTN_EXITGAME")->Clicked) {
            ShowPopupPanel(QUIT_QUESTION_KIND);
            HidePanel(MAIN_MENU_PANEL);
        }
    }
    ServeQuitAnswer();
}
