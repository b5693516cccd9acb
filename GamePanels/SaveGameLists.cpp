/*
 * Fills, orders and shows the lists of saved games behind the load and save panels, and answers
 * their buttons and questions. One set of static functions works for both, with a SaveListKind
 * telling them which panel, header records and extra row to use. FillSaveList turns the folder
 * into header records and rows, the sort functions order the rows, and UpdateDetails shows the
 * selected one. A row finds its header by the index in UserValue, so rows may move while the
 * records stay put until the next fill. The update functions read clicks while their panel is
 * visible and take popup or prompt answers while it is hidden.
 */
#include "SaveGameLists.h"
#include "MainMenu.h"
#include "PopupPanel.h"
#include "PromptPanel.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveGame.h"
#include "QE_BaseTable.h"
#include "QE_Container.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_SmoothList.h"
#include "QE_InputActions.h"
#include "QE_Log.h"
#include "QE_SafeFileData.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <windows.h>
#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

bool  SaveSortAlphabetical = false;
wChar SaveNameBuffer[SAVE_NAME_BUFFER_UNITS] = {};
// The overwrite question and its answer fall in different frames: the name is written when the
// popup opens and read back when it is accepted.
wChar OverwriteSaveName[256] = {};

static const int32_t MONTHS_TABLE = 33;
static const int32_t MONTH_NAME_COLUMN = 2;
// Negative, so it cannot be mistaken for an index into the header records: UpdateDetails tests for
// it, and SelectedSaveName takes a negative value as no listed save.
static const int32_t NEW_SAVE_ROW_VALUE = -1;
static const wChar* const MISSING_SAVE_DDS = L"Data\\Textures\\GUI\\MissingSave.dds";
static const wChar* const MISSING_SAVE_BMP = L"Data\\Textures\\GUI\\MissingSave.bmp";

// The lists have separate records because their rows hold indexes into them. With one shared set,
// filling one list would leave the other's rows pointing at the wrong headers.
static QE_SafeFileData LoadListHeaders;
static QE_SafeFileData SaveListHeaders;

QE_SafeFileData* GetLoadListHeaders() { return &LoadListHeaders; }
QE_SafeFileData* GetSaveListHeaders() { return &SaveListHeaders; }

void ReleaseSaveListHeaders()
{
    // Rows already in a list box keep their indexes after this, which is one reason why
    // UpdateDetails compares an index with the current record count before it reads a header.
    LoadListHeaders.ReleaseSaveGameData();
    SaveListHeaders.ReleaseSaveGameData();
}

// What tells the two lists apart.
struct SaveListKind {
    // A number and not a pointer: the panel is looked up again where it is needed, so a reloaded
    // panel is picked up.
    int32_t          Panel;
    bool             NewSaveRow;               // the save list's row 0
    QE_SafeFileData* Headers;
    const wChar*     UpdateName;               // the detail function's name in its error lines
};

static const SaveListKind LoadList = { LOAD_LIST_PANEL, false, &LoadListHeaders, L"menuLoadGame_updatePanelElements" };
static const SaveListKind SaveList = { SAVE_LIST_PANEL, true, &SaveListHeaders, L"menuSaveGame_updatePanelElements" };

void FormatSaveTimeText(int32_t hour, int32_t minute, wChar* text, int size)
{
    // The hour is left unpadded and the minute gets its zero from the choice of format: 14 and 30
    // give "14:30", 9 and 0 give "9:00".
    FormatString(text, size, minute > 9 ? L"%d:%d" : L"%d:0%d", hour, minute);
}

// Changes the text in place and keeps its length. The spaces need not lead: "My new town" becomes
// "My_new_town", while a space at index 24 or later stays. The loop also stops at the terminator,
// so an empty name is left as it is.
void ReplaceLeadingSpacesInSaveName(wChar* name)
{
    for (int i = 0; i < SAVE_NAME_SPACE_SPAN && name[i]; i++) {
        if (name[i] == L' ') {
            name[i] = L'_';
        }
    }
}

// Gives null when the panel is not there or hands back no such list box, so callers test the
// result before they use it.
static CSmoothScrollListBox* ListOf(const SaveListKind& kind)
{
    CGuiPanel* panel = FindPanelById(kind.Panel);
    return panel ? panel->GetSmoothScrollListBox(L"LSB_LEVELSELECT") : nullptr;
}

// Appends one more cell to the row, so the order of the calls decides the columns: name, date,
// time, picture path. Readers of the rows count on name in cell 0 and picture path in cell 3.
static void SetCellText(ListRow* row, const wChar* text)
{
    ListCell* cell = AddListCell(row);
    copywchar(text, SAVE_LIST_CELL_UNITS, cell->Text);
    cell->TextFlag = 0;
    for (float& c : cell->Color) {
        c = 1.0f;
    }
}

static void SetSortCaption(const SaveListKind& kind, const wChar* key)
{
    CGuiPanel* panel = FindPanelById(kind.Panel);
    if (!panel) {
        return;
    }
    wChar caption[128];
    // A non-zero result is taken as no text found; the caption is then emptied so that the button
    // does not get an uninitialised buffer.
    if (GetTextFromTextListByKeyName(caption, 128, key) != 0) {
        caption[0] = 0;
    }
    panel->GetButton(L"BTN_SORTSORT")->SetText(caption);
}

// The new-save row of the save list: the typed-name row, dated by the clock now.
static void AppendNewSaveRow(CSmoothScrollListBox* list)
{
    ListRow* row = NewListRow();
    row->UserValue = NEW_SAVE_ROW_VALUE;
    SYSTEMTIME now;
    GetLocalTime(&now);
    wChar text[SAVE_LIST_CELL_UNITS];
    FormatString(text, 64, L"%s", GetTextPtrFromTextListByKeyName(L"SAVE_NEWSAVE"));
    SetCellText(row, text);
    // Must come after SetCellText, which sets the four components to 1.0 and would undo the tint.
    row->Cells[0]->Color[2] = 0.82f;           // the name in a light yellow
    FormatString(text, SAVE_LIST_CELL_UNITS, L"%d%s%d%s%d", now.wDay, L"/", now.wMonth, L"/", now.wYear);
    SetCellText(row, text);
    FormatString(text, SAVE_LIST_CELL_UNITS, L"%d:%d", now.wHour, now.wMinute);
    SetCellText(row, text);
    // Fills the fourth column. UpdateDetails refuses a row with fewer than four cells; for this
    // row it then shows MISSING_SAVE_DDS and does not read this text.
    SetCellText(row, MISSING_SAVE_BMP);
    list->AppendRow(row);
}

/*
================
FillSaveList

Every "Saves\*.zrs" in the order the folder lists them; a save whose header is not
loadable is dropped with its record. The rows follow the new-save row in the save list.
================
*/
static void RetakeLoadListControls();
// Declared ahead because FillSaveList registers these two functions and they call FillSaveList in
// turn.
static void RetakeSaveListControls();

static void FillSaveList(const SaveListKind& kind)
{
    CSmoothScrollListBox* list = ListOf(kind);
    // The records go before the list is looked up: without a list box no row needs them, and with
    // one the old rows are cleared next.
    kind.Headers->ReleaseSaveGameData();
    if (!list) {
        return;
    }
    list->Clear();
    if (CGuiPanel* panel = FindPanelById(kind.Panel)) {
        // The rows stand for the header records, one by one: a reload of the panel fills
        // its new list again.
        panel->HoldControls(kind.NewSaveRow ? RetakeSaveListControls : RetakeLoadListControls);
    }
    if (kind.NewSaveRow) {
        AppendNewSaveRow(list);
    }
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"Saves\\*.zrs", &found);
    // An empty folder ends here as well: the load list stays empty and the save list keeps its
    // new-save row.
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    // The folder's own order is not a name order on every file system: the names are
    // ordered here, so that the alphabetical caption tells the truth.
    std::vector<std::wstring> names;
    // FindFirstFileW has already delivered the first entry, hence the test at the end of the loop.
    // A folder whose name ends in .zrs would match the pattern too and is left out.
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            names.push_back(found.cFileName);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // Compared without regard to case, so "alpha" comes before "Beta"; a plain comparison would
    // put the capital letter first.
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return _wcsicmp(a.c_str(), b.c_str()) < 0;
    });
    for (const std::wstring& file : names) {
        wChar path[260];
        FormatString(path, 260, L"%s%s", L"Saves\\", file.c_str());
        kind.Headers->ReadSaveHeader(path);
        // ReadSaveHeader is taken to append its record at the end. With three saves listed before
        // this one the count is now 4 and the index 3.
        const uint32_t last = kind.Headers->saveGameData.ElementNum() - 1;
        const SaveHeaderInfo* info = kind.Headers->saveGameData[last];
        // Deleting the last record leaves the indexes held by earlier rows unchanged. Were it
        // kept, the record count would no longer equal the number of listed saves, which the range
        // test in UpdateDetails relies on.
        if (info->Version <= SAVE_LOADABLE_VERSION_ABOVE) {
            kind.Headers->saveGameData.DeleteElement((int32_t)last);
            continue;
        }
        ListRow* row = NewListRow();
        // The link from the row to its header. It survives a sort, whereas the row's position does
        // not.
        row->UserValue = (int32_t)last;
        wChar text[SAVE_LIST_CELL_UNITS];
        SetCellText(row, info->Name);
        FormatString(text, SAVE_LIST_CELL_UNITS, L"%d%s%d%s%d", info->Day, L"/", info->Month, L"/", info->Year);
        SetCellText(row, text);
        FormatSaveTimeText(info->Hour, info->Minute, text, SAVE_LIST_CELL_UNITS);
        SetCellText(row, text);
        // The picture lies beside the save under the same name: the last three characters of
        // "Saves\Alpha.zrs" are overwritten to give "Saves\Alpha.bmp". The count of 4 below takes
        // in the terminator.
        copywchar(path, text);
        const size_t length = wcslen(text);
        if (length >= 3) {
            copywchar(L"bmp", 4, text + length - 3);
        }
        SetCellText(row, text);
        list->AppendRow(row);
    }
}

// The minute of a save's last write, UTC; the clock now when the file cannot be read.
static int32_t SaveDateKey(const wChar* name)
{
    wChar path[256];
    // The name comes from the row, which took it from the header, so a save has to be stored under
    // its header's name for its date to be found.
    FormatString(path, 256, L"Saves\\%s.zrs", name);
    SYSTEMTIME time;
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    FILETIME written;
    // The tests stop at the first failure, so GetFileTime is not called with an invalid handle.
    // With the clock as fallback, an unreadable save sorts among the newest.
    if (file == INVALID_HANDLE_VALUE || !GetFileTime(file, nullptr, nullptr, &written) ||
        !FileTimeToSystemTime(&written, &time)) {
        GetSystemTime(&time);
    }
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    // Months count as 31 days (744 hours) and years as 12 such months (8928 hours), so the key is
    // not a true time span but keeps the order of dates. 5 March 2024, 14:30 gives (14 + 18070272
    // + 2232 + 120) * 60 + 30 = 1084358310, which fits in 32 bits.
    return (time.wHour + time.wYear * 8928 + time.wMonth * 744 + time.wDay * 24) * 60 + time.wMinute;
}

// Declared early because the sort below ends by refreshing the details.
static void UpdateDetails(const SaveListKind& kind);

// Newest first; the save list's new-save row stays on top.
static void SortSaveListByDate(const SaveListKind& kind)
{
    // The caption is set before the list is looked at, so it names the order even when there is
    // nothing to sort.
    SetSortCaption(kind, L"BTN_SORTSORT_DATE");
    CSmoothScrollListBox* list = ListOf(kind);
    if (!list) {
        return;
    }
    // Sorting starts behind the new-save row. That row has no file, so it gets no key, and a save
    // list holding nothing else skips the sort.
    const int32_t first = kind.NewSaveRow ? 1 : 0;
    const int32_t n = list->RowCount();
    if (n - first > 0) {
        CContainer<SortRecord> pairs((uint32_t)(n + 1), 5);
        for (int32_t i = first; i < n; i++) {
            SortRecord* pair = pairs.AddNew();
            // Id is the row's position before the sort and is used below to fetch the row; it is
            // not the header index in UserValue.
            pair->Id = i;
            pair->Key = SaveDateKey(list->Rows[(uint32_t)i]->Cells[0]->Text);
        }
        // QuickSort takes no comparator argument and goes by this shared variable, so it has to be
        // set before the call.
        ContainerSortComparator = SortKeysDescending;
        pairs.QuickSort(0, (int32_t)pairs.ElementNum() - 1);
        // The row pointers are collected in their new order before the list's array is emptied;
        // afterwards the list would have nothing left to read them from. The same row objects then
        // go back in.
        std::vector<ListRow*> rows;
        for (int32_t i = 0; i < first; i++) {
            rows.push_back(list->Rows[(uint32_t)i]);
        }
        for (uint32_t i = 0; i < pairs.ElementNum(); i++) {
            rows.push_back(list->Rows[(uint32_t)pairs[i]->Id]);
        }
        list->Rows.ClearPointers();
        for (ListRow* row : rows) {
            list->Rows.Add(row);
        }
    }
    // The old selection was a position and may now mean another save, so the first row is selected
    // and its details are written anew.
    list->SetSelectedIndex(0);
    UpdateDetails(kind);
}

static void SetLabel(CGuiPanel* panel, const wChar* key, const wChar* text)
{
    panel->GetLabel(key)->SetText(text);
}

// Writes the three lines that a listed save and the running game have in common, so both callers
// pass plain values. The year index counts from 0 and is shown one higher: index 0 reads as year
// 1.
static void ShowDetailLines(CGuiPanel* panel, const wChar* town, int32_t monthIndex, int32_t yearIndex,
                            const int32_t population[3])
{
    wChar text[64];
    FormatString(text, 64, L"%s: <CFFFFEAFF>%s<C>", GetTextPtrFromTextListByKeyName(L"CAP_TownName"), town);
    SetLabel(panel, L"LSB_GAME_TOWNNAME", text);
    const wChar* monthKey = QueryFieldString(MONTHS_TABLE, monthIndex, MONTH_NAME_COLUMN);
    wChar month[64];
    // The lookup runs only with a non-empty key. A missing key is logged here, a failed lookup is
    // not, and both leave "Error" as the month.
    if (!monthKey || !monthKey[0] || GetTextFromTextListByKeyName(month, 64, monthKey) != 0) {
        if (!monthKey || !monthKey[0]) {
            LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, monthKey ? monthKey : L"");
        }
        copywchar(L"Error", 64, month);
    }
    FormatString(text, 64, L"%s: <CFFFFEAFF>%s, %s %d<C>", GetTextPtrFromTextListByKeyName(L"CAP_GameTime"), month,
                 GetTextPtrFromTextListByKeyName(L"CAP_Year"), yearIndex + 1);
    SetLabel(panel, L"LSB_GAME_INGAMETIME", text);
    FormatString(text, 64, L"%s <CFFFFEAFF>%d/%d/%d<C>", GetTextPtrFromTextListByKeyName(L"CAP_Population"),
                 population[0], population[1], population[2]);
    SetLabel(panel, L"LSB_GAME_POPULATION", text);
}

static void ShowPicture(CGuiPanel* panel, const wChar* path)
{
    CSpriteHolder* holder = panel->GetSpriteHolder(L"LoadGameGamePicture");
    CSprite* sprite = holder ? GetSprite(holder->MainSprite) : nullptr;
    if (!sprite) {
        return;
    }
    // The texture call gets 1 for a path ending in bmp, in either case, and 0 for anything else,
    // such as the dds placeholder. Paths shorter than three characters skip the comparison, which
    // would start before the text.
    const size_t length = wcslen(path);
    const bool bitmap = length >= 3 && _wcsicmp(path + length - 3, L"bmp") == 0;
    sprite->SetTexture(path, bitmap ? 1 : 0, true);
}

/*
================
UpdateDetails

The details of the selected row: a listed save's header, or for the save list's new-save
row the running game itself.
================
*/
static void UpdateDetails(const SaveListKind& kind)
{
    CGuiPanel* panel = FindPanelById(kind.Panel);
    CSmoothScrollListBox* list = ListOf(kind);
    if (!panel || !list) {
        LogMessage(L"Error, void %s(), LSB_LEVELSELECT is not in panel", kind.UpdateName);
        return;
    }
    const int32_t index = list->SelectedIndex;
    const int32_t entries = (int32_t)kind.Headers->saveGameData.ElementNum();
    // The save list has one row more than records, so with three saves index 3 is valid there but
    // one too far in the load list. An empty load list leaves here without an error line.
    if (kind.NewSaveRow ? index > entries : index >= entries) {
        return;
    }
    // The selection is checked against the rows as well, because the test above lets a negative
    // index through and goes by the records alone.
    if (index < 0 || index >= list->RowCount()) {
        LogMessage(L"Error, void %s(), index <%d> out of range <0 - %d>", kind.UpdateName, index, list->RowCount());
        return;
    }
    ListRow* row = list->Rows[(uint32_t)index];
    // Cells 0 and 3 are read below, so a row without its four columns is turned away.
    if (row->Cells.ElementNum() < 4) {
        LogMessage(L"Error, void %s(), data member does not exist", kind.UpdateName);
        return;
    }
    wChar text[64];
    if (row->UserValue == NEW_SAVE_ROW_VALUE) {
        // The clock is read again and may be later than the time in the row, which was written
        // when the list was filled.
        SYSTEMTIME now;
        GetLocalTime(&now);
        FormatString(text, 64, L"%s", GetTextPtrFromTextListByKeyName(L"SAVE_NEWSAVE"));
        SetLabel(panel, L"LAB_GAMESAVE_NAME", text);
        FormatString(text, 64, L"%d%s%d%s%d   %d:%d", now.wDay, L"/", now.wMonth, L"/", now.wYear, now.wHour,
                     now.wMinute);
        SetLabel(panel, L"LAB_GAMESAVE_DATE", text);
        const SavedGameValues& saved = GameGlobal.Saved;
        int32_t population[3];
        GameGlobal.TownPopulation(population);
        ShowDetailLines(panel, saved.TownName, GameGlobal.GameCalendar.Month, GameGlobal.GameCalendar.Year,
                        population);
        ShowPicture(panel, MISSING_SAVE_DDS);
        return;
    }
    // Guards against a row whose header record is gone, for instance after the records were
    // released.
    if (row->UserValue < 0 || row->UserValue >= entries) {
        LogMessage(L"Error, void %s(), data member does not exist", kind.UpdateName);
        return;
    }
    const SaveHeaderInfo* info = kind.Headers->saveGameData[(uint32_t)row->UserValue];
    SetLabel(panel, L"LAB_GAMESAVE_NAME", row->Cells[0]->Text);
    wChar time[16];
    FormatSaveTimeText(info->Hour, info->Minute, time, 16);
    FormatString(text, 64, L"%d%s%d%s%d   %s", info->Day, L"/", info->Month, L"/", info->Year, time);
    SetLabel(panel, L"LAB_GAMESAVE_DATE", text);
    const int32_t population[3] = { info->Adults, info->Young, info->Children };
    ShowDetailLines(panel, info->TownName, info->MonthIndex, info->YearIndex, population);
    wChar picture[256];
    FormatString(picture, 256, L"%s", row->Cells[3]->Text);
    // A save may lack its picture file; the placeholder then replaces whatever picture the
    // previous selection left.
    ShowPicture(panel, FileExists(picture) ? picture : MISSING_SAVE_DDS);
}

// The rows in the order the sort mode asks, the first selected and its details shown.
static void OrderSaveList(const SaveListKind& kind)
{
    CSmoothScrollListBox* list = ListOf(kind);
    // Name order has no sort function of its own, as FillSaveList already adds the rows that way.
    // An empty or missing list also takes the second branch, whatever the mode.
    if (list && list->RowCount() > 0 && !SaveSortAlphabetical) {
        SortSaveListByDate(kind);
    } else {
        SetSortCaption(kind, L"BTN_SORTSORT_ALPHABET");
        if (list) {
            list->SetSelectedIndex(0);
        }
        UpdateDetails(kind);
    }
}

static void ShowSaveList(const SaveListKind& kind, bool refill)
{
    ShowPanel(kind.Panel);
    CSmoothScrollListBox* list = ListOf(kind);
    // Reading the folder is skipped when rows are there and no refill is asked for. A caller that
    // has added or deleted a save must pass true to see the change.
    if (refill || !list || list->RowCount() == 0) {
        FillSaveList(kind);
    }
    OrderSaveList(kind);
}

// After a reload of a list's panel from its file: the new list is filled from the saves
// folder again and ordered as before (the old rows went with the old list box).
static void RetakeSaveListOf(const SaveListKind& kind)
{
    FillSaveList(kind);
    OrderSaveList(kind);
}

static void RetakeLoadListControls() { RetakeSaveListOf(LoadList); }
static void RetakeSaveListControls() { RetakeSaveListOf(SaveList); }

// The sort button of either list: disabled without rows, else it toggles the order.
static void UpdateSortButton(const SaveListKind& kind, CGuiPanel* panel, CSmoothScrollListBox* list)
{
    CButton* sort = panel->GetButton(L"BTN_SORTSORT");
    const bool rows = list && list->RowCount() > 0;
    // Set before the click is looked at, and the test below repeats the condition, so a click on
    // an empty list does not flip the shared mode.
    sort->Disabled = !rows;
    if (!sort->Clicked || !rows) {
        return;
    }
    const bool wasAlphabetical = SaveSortAlphabetical;
    SaveSortAlphabetical = !SaveSortAlphabetical;
    if (wasAlphabetical) {
        SortSaveListByDate(kind);
    } else {
        SetSortCaption(kind, L"BTN_SORTSORT_ALPHABET");
        // The date sort has moved the rows, and FillSaveList is what puts them in name order, so
        // the folder is read again.
        FillSaveList(kind);
        list->SetSelectedIndex(0);
        UpdateDetails(kind);
    }
}

static bool BackRequested(CGuiPanel* panel)
{
    if (!GetActionState(KEY_UI_BACK, ACTION_PRESSED, nullptr) && !panel->GetButton(L"BTN_CANCEL")->Clicked) {
        return false;
    }
    // Uses up the key press, so that code asking for the same action later does not see it and go
    // back a second time.
    SetActionState(KEY_UI_BACK, ACTION_PRESSED, 0.0f);
    return true;
}

// The pointer leads into the row's own cell and lasts no longer than the row, so callers copy the
// text before they delete or load. Null means no valid selection or the new-save row.
static const wChar* SelectedSaveName(const SaveListKind& kind)
{
    CSmoothScrollListBox* list = ListOf(kind);
    if (!list || list->SelectedIndex < 0 || list->SelectedIndex >= list->RowCount()) {
        return nullptr;
    }
    ListRow* row = list->Rows[(uint32_t)list->SelectedIndex];
    if (row->UserValue < 0 || row->Cells.ElementNum() == 0) {
        return nullptr;
    }
    return row->Cells[0]->Text;
}

// ---------------------------------------------------------------------------------
// The load list

void FillLoadGameList() { FillSaveList(LoadList); }
void SortLoadGameListByDate() { SortSaveListByDate(LoadList); }
void menuLoadGame_updatePanelElements() { UpdateDetails(LoadList); }

void ShowLoadGamePanel(bool refill)
{
    ShowSaveList(LoadList, refill);
    // One update right after showing sets the disabled state of the delete and sort buttons to
    // match the rows.
    UpdateLoadGamePanel();
}

void UpdateLoadGamePanel()
{
    CGuiPanel* panel = FindPanelById(LOAD_LIST_PANEL);
    if (!panel) {
        return;
    }
    CSmoothScrollListBox* list = ListOf(LoadList);
    if (panel->Visible) {
        if (BackRequested(panel)) {
            HidePanel(LOAD_LIST_PANEL);
            ShowMainMenuPanel(false);
            return;
        }
        if (list && list->SelectionChanged) {
            menuLoadGame_updatePanelElements();
        }
        if (panel->GetButton(L"BTN_LOADSAVE")->Clicked) {
            const wChar* name = SelectedSaveName(LoadList);
            if (name) {
                wChar chosen[256];
                // Copied first, since the name lives in a list row and the calls below may change
                // the list.
                copywchar(name, 256, chosen);
                HidePanel(LOAD_LIST_PANEL);
                StartLoadingSave(chosen);
                return;
            }
        }
        CButton* remove = panel->GetButton(L"BTN_DELETESAVE");
        // Disabled is brought up to date before the click is tested, so a click on an empty list
        // opens no question.
        remove->Disabled = !list || list->RowCount() == 0;
        if (remove->Clicked && !remove->Disabled) {
            HidePanel(LOAD_LIST_PANEL);
            ShowPopupPanel(POPUP_DELETE_LOADABLE_SAVE);
            return;
        }
        UpdateSortButton(LoadList, panel, list);
        return;
    }
    // The panel was hidden when the delete question opened, so its answer arrives here. The kind
    // is tested because other questions use the same popup variables; their answers are left
    // alone.
    if (PopupKind != POPUP_DELETE_LOADABLE_SAVE || PopupResult == POPUP_RESULT_OPEN) {
        return;
    }
    if (PopupResult == POPUP_RESULT_ACCEPTED) {
        // The list box keeps its selection while the panel is hidden, so this is still the save
        // that the question was about.
        const wChar* name = SelectedSaveName(LoadList);
        if (name) {
            wChar chosen[256];
            copywchar(name, 256, chosen);
            DeleteSaveFiles(chosen);
        }
        // This calls UpdateLoadGamePanel again. It counts on the panel being visible by then, so
        // the inner call reads input and does not serve the answer twice.
        ShowLoadGamePanel(true);
    } else if (PopupResult == POPUP_RESULT_CLOSED || PopupResult == POPUP_RESULT_CANCELLED) {
        ShowLoadGamePanel(false);
    } else {
        return;
    }
    // Marks the answer as served; otherwise it would be taken again the next time the panel is
    // hidden.
    PopupKind = 0;
    PopupResult = 0;
}

// ---------------------------------------------------------------------------------
// The save list

void FillSaveGameList() { FillSaveList(SaveList); }
void SortSaveGameListByDate() { SortSaveListByDate(SaveList); }
void menuSaveGame_updatePanelElements() { UpdateDetails(SaveList); }

void ShowSaveGamePanel(bool refill)
{
    ShowSaveList(SaveList, refill);
    UpdateSaveGamePanel();
}

void RequestSaveFromSaveList(const wChar* name)
{
    RequestSave(name);                         // the name and both request flags
    HidePanel(SAVE_LIST_PANEL);
    ShowMainMenuPanel(false);
}

// The text prompt asks for a new save's name while this is set; its close clears it.
static uint8_t SaveNamePromptOpen = 0;
static bool    SaveNameAskedByPrompt = false;

// A new save's name: typed into the popup's box with the keyboard; a pad cannot type
// there, so the text prompt asks for it and hands the typing to the on-screen keyboard.
static void AskForNewSaveName()
{
    // The prompt is tried when the input device is not kind 0. If it does not open, the popup
    // below asks for the name instead, so the player still gets a question.
    if (QEngine->InputDeviceKind != 0 && OpenPromptPanel(PROMPT_SAVE_NAME, &SaveNamePromptOpen, POPUP_NEW_SAVE_NAME)) {
        SaveNameAskedByPrompt = true;
        return;
    }
    ShowPopupPanel(POPUP_ENTER_SAVE_NAME);
}

// The prompt's answer, once it has closed: the typed name is taken as the popup's is.
static bool ServeSaveNamePrompt()
{
    // Two flags are needed: one says that this list asked, the other that the prompt is still
    // open. The answer is due when the first is set and the second has been cleared.
    if (!SaveNameAskedByPrompt || SaveNamePromptOpen) {
        return false;
    }
    // Cleared before ShowSaveGamePanel, which runs the panel's update again and could otherwise
    // come back here for the same answer.
    SaveNameAskedByPrompt = false;
    // An answer other than 1, or an empty name, counts as backing out: the list returns and no
    // save is requested.
    if (TakePromptAnswer() != 1 || PromptText[0] == 0) {
        ShowSaveGamePanel(false);
        return true;
    }
    FormatString(SaveNameBuffer, SAVE_NAME_BUFFER_UNITS, L"%s", PromptText);
    ReplaceLeadingSpacesInSaveName(SaveNameBuffer);
    RequestSaveFromSaveList(SaveNameBuffer);
    return true;
}

// The save list's questions, answered while its panel is hidden.
static void ServeSaveListAnswer()
{
    if (ServeSaveNamePrompt()) {
        return;
    }
    // The range test counts on the closing results lying between CLOSED and ACCEPTED. Answers to
    // other kinds of question stay untouched for whoever asked them.
    if (PopupResult < POPUP_RESULT_CLOSED || PopupResult > POPUP_RESULT_ACCEPTED ||
        (PopupKind != POPUP_ENTER_SAVE_NAME && PopupKind != POPUP_OVERWRITE_SAVE && PopupKind != POPUP_DELETE_SAVE)) {
        return;
    }
    // The answer is copied and cleared before it is acted on, because the calls below can show the
    // panel and run its update again.
    const int32_t kind = PopupKind;
    const bool accepted = PopupResult == POPUP_RESULT_ACCEPTED;
    PopupKind = 0;
    PopupResult = 0;
    if (!accepted) {
        ShowSaveGamePanel(false);
        return;
    }
    if (kind == POPUP_ENTER_SAVE_NAME) {
        FormatString(SaveNameBuffer, SAVE_NAME_BUFFER_UNITS, L"%s", PopupText);
        ReplaceLeadingSpacesInSaveName(SaveNameBuffer);
        RequestSaveFromSaveList(SaveNameBuffer);
    } else if (kind == POPUP_OVERWRITE_SAVE) {
        // The name stored when the question opened is used as it stands. No spaces are replaced,
        // since it must match the save already listed.
        FormatString(SaveNameBuffer, SAVE_NAME_BUFFER_UNITS, L"%s", OverwriteSaveName);
        RequestSaveFromSaveList(SaveNameBuffer);
    } else {
        const wChar* name = SelectedSaveName(SaveList);
        if (name) {
            wChar chosen[256];
            copywchar(name, 256, chosen);
            DeleteSaveFiles(chosen);
        }
        // Refilled even when the files could not be removed, so the list shows what is really in
        // the folder.
        ShowSaveGamePanel(true);
    }
}

void UpdateSaveGamePanel()
{
    CGuiPanel* panel = FindPanelById(SAVE_LIST_PANEL);
    if (!panel) {
        return;
    }
    if (!panel->Visible) {
        ServeSaveListAnswer();
        return;
    }
    CSmoothScrollListBox* list = ListOf(SaveList);
    if (BackRequested(panel)) {
        HidePanel(SAVE_LIST_PANEL);
        ShowMainMenuPanel(false);
        return;
    }
    if (list && list->SelectionChanged) {
        menuSaveGame_updatePanelElements();
    }
    // Taken before the panel is hidden. Row 0 is the new-save row, and -1 stands for no list.
    const int32_t selected = list ? list->SelectedIndex : -1;
    if (panel->GetButton(L"BTN_SAVEGAME")->Clicked) {
        HidePanel(SAVE_LIST_PANEL);
        if (selected == 0) {
            AskForNewSaveName();
        } else if (const wChar* name = SelectedSaveName(SaveList)) {
            // The chosen name is stored now, because the overwrite answer comes in a later frame.
            FormatString(OverwriteSaveName, 256, L"%s", name);
            ShowPopupPanel(POPUP_OVERWRITE_SAVE);
        }
        return;
    }
    CButton* remove = panel->GetButton(L"BTN_DELETESAVE");
    // The new-save row has no file behind it, so it cannot be deleted.
    remove->Disabled = !list || list->RowCount() == 0 || selected == 0;
    if (remove->Clicked && !remove->Disabled) {
        HidePanel(SAVE_LIST_PANEL);
        ShowPopupPanel(POPUP_DELETE_SAVE);
        return;
    }
    UpdateSortButton(SaveList, panel, list);
}

// ---------------------------------------------------------------------------------
// Files of the Saves folder

void DeleteSaveFiles(const wChar* name)
{
    wChar path[260];
    FormatString(path, 260, L"Saves\\%s.zrs", name);
    // The path is tested before the delete call, so a name that leads out of the saves folder
    // removes nothing.
    if (!IsSaveFolderPath(path) || !DeleteFileW(path)) {
        LogMessage(L"Error! Can't remove save file <%s>", path);
        return;
    }
    FormatString(path, 260, L"Saves\\%s.bmp", name);
    if (!DeleteFileW(path)) {
        LogMessage(L"Error! Can't remove save picture <%s>", path);
    } else {
        LogMessage(L"Save File deleted <%s>", name);
    }
}

// Reads just the leading version number of the files and stops at the first one that qualifies, so
// neither list's header records are touched. A file that cannot be opened, or is too short for the
// number, does not count.
bool HasLoadableSave()
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"Saves\\*.zrs", &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool loadable = false;
    do {
        wChar path[260];
        FormatString(path, 260, L"Saves\\%s", found.cFileName);
        // Lives until the end of this pass, so it covers the opening and reading of the file.
        FileLookupScope diskOnly(false, false);
        QE_FileIO file;
        if (file.OpenFile(path, L"rb") == 0) {
            int32_t version = 0;
            loadable = file.ReadInt32(&version) && version > SAVE_LOADABLE_VERSION_ABOVE;
            file.CloseFile();
        }
    } while (!loadable && FindNextFileW(search, &found));
    FindClose(search);
    return loadable;
}
