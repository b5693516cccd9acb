#pragma once
// The load-game list (panel 43) and the save-game list (panel 42): the saves of the Saves
// folder with their details and picture, sorted newest first or by name. The load list
// starts loading the chosen save; the save list saves the running game as a new save
// under a typed name or over a listed one. Both delete a save after a question. The two
// lists are twins: one set of list code serves both, each with its own header list.
//
// A save is listed only when its header is loadable (version above 68 and every DLC it
// needs active); a damaged or foreign file in the folder is never offered. Main thread.

#include "QE_Types.h"

#include <cstdint>

class QE_SafeFileData;

const int32_t SAVE_LIST_PANEL          = 42;
const int32_t LOAD_LIST_PANEL          = 43;
const int32_t SAVE_NAME_BUFFER_UNITS   = 260;
const int32_t SAVE_LIST_CELL_UNITS     = 128;  // a row cell's text with its terminator
const int32_t SAVE_NAME_SPACE_SPAN     = 24;   // spaces become '_' among this many first characters

extern bool  SaveSortAlphabetical;             // shared by both lists: false newest first
extern wChar SaveNameBuffer[SAVE_NAME_BUFFER_UNITS];   // the name the next save takes
extern wChar OverwriteSaveName[256];           // the listed save chosen to be overwritten

// The load list.
void ShowLoadGamePanel(bool refill);
void UpdateLoadGamePanel();
void FillLoadGameList();
void SortLoadGameListByDate();
void menuLoadGame_updatePanelElements();

// The save list: row 0 is always the new-save row.
void ShowSaveGamePanel(bool refill);
void UpdateSaveGamePanel();
void FillSaveGameList();
void SortSaveGameListByDate();
void menuSaveGame_updatePanelElements();

// Removes "Saves\<name>.zrs" and its picture; each failure is logged.
void DeleteSaveFiles(const wChar* name);
// True when some "Saves\*.zrs" starts with a version above 68 (no DLC check here).
bool HasLoadableSave();
// The two lists' header records, released by the game's release sequence.
QE_SafeFileData* GetLoadListHeaders();
QE_SafeFileData* GetSaveListHeaders();
void ReleaseSaveListHeaders();

// "%d:%d", with the minute in two digits below 10 ("9:05").
void FormatSaveTimeText(int32_t hour, int32_t minute, wChar* text, int size);
// A typed save name as the save list takes it: spaces among the first 24 characters
// become '_' (the save request makes the rest safe for the folder).
void ReplaceLeadingSpacesInSaveName(wChar* name);
// The save request of the save list: the name, both flags, back to the main menu.
void RequestSaveFromSaveList(const wChar* name);
