/*
 * Runs the launcher's mods panel and DLC panel, two scrolling lists drawn through the same eleven
 * radio buttons and check boxes. Each panel keeps a LauncherListState, and the row of an entry is
 * its index minus First. Showing a panel resets that state and fills the rows hidden; the first
 * update sets Prepared and fills them again, now visible. Each update turns keys, pad and wheel
 * into clicks, selection changes or a scroll, copies the check boxes into the list, and refills
 * the rows when something changed. Mods can also be reordered, and applying unpacks them; the DLC
 * panel only switches entries on and off and saves them.
 */
#include "LauncherListPanels.h"
#include "LauncherControls.h"
#include "LauncherMain.h"
#include "LauncherMainPanel.h"
#include "Tesrikan.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "Dunmarrow3DlcAndMods.h"

#include <algorithm>
#include <utility>

// Selected is an index into the whole list, not a row number. Previous is the selection last
// handled by the update; -1 matches no entry, so writing -1 makes the next update work out the
// move buttons again.
LauncherListState ModsPanelState = { 0, 0, -1, false };
LauncherListState DlcPanelState = { 0, 0, -1, false };

static const int SCAN_UP = 0xC8;
static const int SCAN_DOWN = 0xD0;

// Moves the window by one entry and then pulls the selection to the nearest visible row. With
// eleven rows, First 5 and Selected 15, scrolling up gives First 4; 15 - 4 is 11, one past the
// last row, so Selected becomes 14.
void ScrollLauncherList(LauncherListState& state, int count, int direction)
{
    if (direction < 0) {
        state.First = std::max(state.First - 1, 0);
        if (state.Selected - state.First >= LAUNCHER_LIST_ROWS) {
            state.Selected = state.First + LAUNCHER_LIST_ROWS - 1;
        }
    } else if (direction > 0) {
        // The window stops when the last entry reaches the bottom row: 15 entries give a highest
        // First of 4, showing entries 4 to 14. A list that fits is pinned to 0, since count minus
        // the rows would be negative for a short one.
        state.First = count <= LAUNCHER_LIST_ROWS ? 0 : std::min(state.First + 1, count - LAUNCHER_LIST_ROWS);
        if (state.Selected < state.First) {
            state.Selected = state.First;
        }
    }
}

// Trades the selected mod with its neighbour and lets the selection follow it. A move past either
// end, or from an invalid selection, returns false and changes nothing.
bool MoveSelectedMod(LauncherListState& state, int direction)
{
    const int from = state.Selected;
    const int to = from + direction;
    if (from < 0 || from >= Tesrikan::ModCount || to < 0 || to >= Tesrikan::ModCount) {
        return false;
    }
    ModListEntry& a = Tesrikan::ModList[from];
    ModListEntry& b = Tesrikan::ModList[to];
    std::swap(a, b);
    // The first swap carried Order along with the mods, so this one puts it back: positions
    // holding Order 3 and 4 still hold 3 and 4 afterwards, with the mods exchanged. The caller
    // sorts the list after a move.
    std::swap(a.Order, b.Order);
    state.Selected = to;
    // The selected mod has new neighbours, so the move buttons must be worked out again.
    state.Previous = -1;
    return true;
}

// Saves the list, unpacks each active mod that is not unpacked yet, returns to the main panel and
// reloads both the list and the mods. A failed save or a failed archive is logged and the rest
// still runs.
void ApplyLauncherMods()
{
    if (Tesrikan::Save_mods_list() != 0) {
        LogMessage(L"Error saving ZQR mod database file! Function :%s", L"UpdateLAUNCHERModsPanel");
    }
    if (QEngine && QEngine->WindowHandle) {
        // SendMessageW returns only after the window has handled the message, so the title is
        // already changed when the unpacking below blocks this thread.
        SendMessageW(QEngine->WindowHandle, WM_SETTEXT, 0, (LPARAM)L"Please wait while mods are being unpacked.");
    }
    for (int i = 0; i < Tesrikan::ModCount; i++) {
        const ModListEntry& mod = Tesrikan::ModList[i];
        if (!mod.Active || mod.Unpacked) {
            continue;
        }
        if (Tesrikan::Unpack_mod(mod.ArchivePath) != 0) {
            // The name is 8-bit and the log format takes wide text, so it is widened into a local
            // buffer, with one place kept for the terminator.
            wChar name[TESRIKAN_NAME_BYTES];
            int n = 0;
            for (; mod.Name[n] && n < TESRIKAN_NAME_BYTES - 1; n++) {
                name[n] = (wChar)(uint8_t)mod.Name[n];
            }
            name[n] = 0;
            LogMessage(L"Error unpacking mod archive : %s", name);
            LogMessage(L"Function : %s", L"UpdateLAUNCHERModsPanel");
        }
    }
    if (IsPanelVisible(LAUNCHER_PANEL_MODS)) {
        HidePanel(LAUNCHER_PANEL_MODS);
    }
    ShowLauncherMainPanel();
    Tesrikan::Load_mods_list();
    if (QEngine) {
        DLCAndMoDInit::Load_mods(QEngine);
    }
}

// ---------------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------------

// Row r is the panel's radio button and check box number r: the panel file lists the
// eleven of each first and in order.
static CRadioButton* RowButton(CGuiPanel* panel, int row)
{
    // The cast lets one comparison reject both ends: row -1 becomes 4294967295, which is beyond
    // the element count. Callers may therefore pass Selected - First without checking it.
    return panel && (uint32_t)row < panel->RadioButton.ElementNum() ? panel->RadioButton[(uint32_t)row] : nullptr;
}

static CCheckBox* RowCheck(CGuiPanel* panel, int row)
{
    return panel && (uint32_t)row < panel->CheckBox.ElementNum() ? panel->CheckBox[(uint32_t)row] : nullptr;
}

// Checks one row and clears the others; a row outside the window leaves none checked.
static void CheckRow(CGuiPanel* panel, int row)
{
    for (int r = 0; r < LAUNCHER_LIST_ROWS; r++) {
        if (CRadioButton* radio = RowButton(panel, r)) {
            radio->Checked = r == row;
        }
    }
}

// Presses a row and makes it the group's one checked row: the row's button is clicked,
// which runs its click script, unless the button is disabled.
static void PressRow(CGuiPanel* panel, int row)
{
    if (CRadioButton* radio = RowButton(panel, row)) {
        radio->Button.Click();                 // a disabled button is not clicked
    }
    // Done even when the click was refused, so the checked row still follows the selection.
    CheckRow(panel, row);
}

// Fills the eleven rows: each row shows its entry's name and activation.
static void FillRows(CGuiPanel* panel, const LauncherListState& state, int count, bool (*active)(int),
                     void (*name)(int, wChar*), int row)
{
    if (CLabel* wait = FindLauncherLabel(panel, L"LAB_PLEASE_WAIT")) {
        wait->Show(!state.Prepared);           // its text animation starts over
    }
    for (int r = 0; r < LAUNCHER_LIST_ROWS; r++) {
        const int entry = state.First + r;
        CRadioButton* radio = RowButton(panel, r);
        CCheckBox* check = RowCheck(panel, r);
        // Tested before each use of the entry: the name and active callbacks index their lists
        // without a range check.
        const bool exists = entry < count;
        if (radio) {
            wChar text[LAUNCHER_ROW_TEXT_CAPACITY] = { 0 };
            if (exists) {
                name(entry, text);
            }
            radio->SetText(text);
            radio->SetVisible(exists && state.Prepared);
            // A hidden row must not keep its flags. A Clicked left over from earlier would make
            // the update select First + r, which may lie past the end of the list.
            if (!exists || !state.Prepared) {
                radio->Checked = false;
                radio->Clicked = false;
                radio->Button.Hovered = false;
                radio->Button.Pressed = false;
            }
        }
        if (check) {
            // The box is set from the list here, so a later difference between the two means that
            // the user toggled it. Both updates detect changes that way.
            check->Checked = exists && active(entry);
            check->SetVisible(exists && state.Prepared);
        }
    }
    // A row of -1 refills the texts and boxes without pressing a row, and the checked row stays as
    // it was.
    if (row >= 0) {
        PressRow(panel, row);
    }
}

static bool ModActive(int index)
{
    return Tesrikan::ModList[index].Active != 0;
}

// QEngine is not tested here; the DLC refresh and update both return early without it.
static bool DlcActive(int index)
{
    return QEngine->DlcList[(uint32_t)index]->Active != 0;
}

// A mod's name is 8-bit text: widened character by character, at most 259 of them.
static void ModName(int index, wChar* text)
{
    const char* name = Tesrikan::ModList[index].Name;
    int n = 0;
    // The index is tested before the character is read, so a name that fills its array without a
    // terminator is not read past its end.
    for (; n < LAUNCHER_ROW_TEXT_CAPACITY - 1 && n < TESRIKAN_NAME_BYTES && name[n]; n++) {
        // Going through uint8_t keeps characters above 127 in the 8-bit range: byte 0xE9 becomes
        // 0x00E9, where a signed char would widen to 0xFFE9.
        text[n] = (wChar)(uint8_t)name[n];
    }
    text[n] = 0;
}

static void DlcName(int index, wChar* text)
{
    copywchar(QEngine->DlcList[(uint32_t)index]->Name, LAUNCHER_ROW_TEXT_CAPACITY, text);
}

static int DlcCount()
{
    return QEngine ? (int)QEngine->DlcList.ElementNum() : 0;
}

static void SetButtonEnabled(CButton* button, bool enabled)
{
    if (button) {
        button->Disabled = !enabled;
    }
}

static bool MouseInUse()
{
    return QEngine && QEngine->InputDeviceKind == 0;
}

// ---------------------------------------------------------------------------------
// Mods panel
// ---------------------------------------------------------------------------------

void ShowLAUNCHERModsPanel()
{
    ModsPanelState.Previous = -1;
    ModsPanelState.First = 0;
    ModsPanelState.Selected = 0;
    ShowLauncherPanel(LAUNCHER_PANEL_MODS);
    // The list has to be loaded before the refresh below, which reads its count and names.
    Tesrikan::Load_mods_list();
    // While this is false the refresh hides the rows and shows the waiting label; the first update
    // after it reveals them.
    ModsPanelState.Prepared = false;
    RefreshLAUNCHERModsPanel(0);
}

// Refills the rows and presses the given one; row counts from the top of the window, and -1
// presses none.
void RefreshLAUNCHERModsPanel(int row)
{
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_MODS);
    if (!panel) {
        return;
    }
    CButton* up = FindLauncherButton(panel, L"BTN_MOVE_UP");
    CButton* down = FindLauncherButton(panel, L"BTN_MOVE_DOWN");
    if (MouseInUse()) {
        if (up && !up->Visible) {
            up->ShowButton(true);
        }
        if (down && !down->Visible) {
            down->ShowButton(true);
        }
    }
    // Both start disabled and are enabled again only by the update, when Selected differs from
    // Previous. A caller that refreshes must therefore leave Previous at -1, or the buttons stay
    // disabled.
    SetButtonEnabled(up, false);
    SetButtonEnabled(down, false);
    FillRows(panel, ModsPanelState, Tesrikan::ModCount, ModActive, ModName, row);
}

// Up and Down by key or pad: -1, +1 or 0.
static int NavigationStep()
{
    // Up is tested first and wins when both directions are pressed in the same frame.
    if (Input.keyStates[SCAN_UP].pressed || Input.pad.buttonPressed[18]) {
        return -1;
    }
    if (Input.keyStates[SCAN_DOWN].pressed || Input.pad.buttonPressed[17]) {
        return 1;
    }
    return 0;
}

// One frame of the mods panel. The order matters: input becomes flags and a pending scroll, row
// clicks and check boxes are read against the old First, then the list is moved, scrolled, sorted
// and refilled, and leaving or applying comes last.
void UpdateLAUNCHERModsPanel()
{
    if (!IsPanelVisible(LAUNCHER_PANEL_MODS)) {
        return;
    }
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_MODS);
    LauncherListState& state = ModsPanelState;
    const int count = Tesrikan::ModCount;
    if (!state.Prepared) {
        // Set before the refresh, because the row filling reads it to decide whether rows are
        // visible.
        state.Prepared = true;
        RefreshLAUNCHERModsPanel(-1);
    }
    CButton* back = FindLauncherButton(panel, L"BTN_BACK");
    CButton* apply = FindLauncherButton(panel, L"BTN_APPLY");
    CButton* up = FindLauncherButton(panel, L"BTN_MOVE_UP");
    CButton* down = FindLauncherButton(panel, L"BTN_MOVE_DOWN");

    int scroll = 0;
    // At the window's edge the selection change waits until the scroll is done. With First 0,
    // Selected 10 and 15 mods, a step down scrolls to First 1, then Selected becomes 11, and the
    // bottom row is pressed again.
    int selectionMove = 0;
    const int step = NavigationStep();
    if (step != 0 && count > 0) {
        const int row = state.Selected - state.First;
        if (state.Selected < 0) {
            state.Selected = 0;
            PressRow(panel, 0);
        } else if (step > 0) {
            if (row >= LAUNCHER_LIST_ROWS - 1) {
                scroll = 1;
                if (state.Selected < count - 1) {
                    selectionMove = 1;
                }
            } else if (state.Selected + 1 < count) {
                state.Selected++;
                PressRow(panel, row + 1);
            } else {
                PressRow(panel, row);          // the last mod stays selected
            }
        } else {
            if (row <= 0) {
                scroll = -1;
                if (state.Selected > 0) {
                    selectionMove = -1;
                }
            } else {
                state.Selected--;
                PressRow(panel, row - 1);
            }
        }
    }

    bool changed = false;
    bool moved = false;
    const uint8_t* pad = Input.pad.buttonPressed;
    // A pad press sets the same flag as a mouse click, so the code below handles both alike. Only
    // the first match in this chain acts in a frame.
    if (pad[1] && back) {
        back->Clicked = true;
    } else if (pad[2] && apply) {
        apply->Clicked = true;
    } else if (pad[0]) {
        CCheckBox* check = RowCheck(panel, state.Selected - state.First);
        if (check && check->Visible) {
            // Only the box is flipped here; the comparison with the list further down finds the
            // difference and stores it.
            check->Checked = !check->Checked;
            check->Toggled = true;
        }
        for (int r = 0; r < LAUNCHER_LIST_ROWS; r++) {
            if (CRadioButton* radio = RowButton(panel, r)) {
                radio->Button.Hovered = false;
            }
        }
    } else if (pad[4] && up) {
        up->Clicked = true;
    } else if (pad[5] && down) {
        down->Clicked = true;
    }

    for (int r = 0; r < LAUNCHER_LIST_ROWS; r++) {
        CRadioButton* radio = RowButton(panel, r);
        if (radio && radio->Clicked) {
            // A row click is turned into an entry index: row 3 with First 4 selects entry 7.
            state.Selected = state.First + r;
        }
    }
    if (state.Selected != state.Previous && count > 0 && state.Selected >= 0 && state.Selected < count) {
        const ModListEntry* list = Tesrikan::ModList;
        const int s = state.Selected;
        SetButtonEnabled(up, s > 0 && list[s].Active);
        // Down needs the selected mod and the one below it to be active. With the first two of
        // three mods active, selecting the second enables up and leaves down disabled.
        SetButtonEnabled(down, list[s].Active && s < count - 1 && list[s + 1].Active);
        state.Previous = s;
    }
    // The wheel replaces a scroll that the keys asked for in the same frame.
    if (Input.WheelUp) {
        scroll = -1;
    } else if (Input.WheelDown) {
        scroll = 1;
    }
    for (int r = 0; r < LAUNCHER_LIST_ROWS; r++) {
        CCheckBox* check = RowCheck(panel, r);
        const int entry = state.First + r;
        // Hidden boxes are skipped because they stand for no entry.
        if (check && check->Visible && entry < count && (Tesrikan::ModList[entry].Active != 0) != check->Checked) {
            Tesrikan::ModList[entry].Active = check->Checked ? 1 : 0;
            changed = true;
        }
    }
    // Disabled is tested again because the pad code above sets Clicked directly, even on a
    // disabled button.
    if (WasClicked(up) && !up->Disabled) {
        moved = MoveSelectedMod(state, -1);
    } else if (WasClicked(down) && !down->Disabled) {
        moved = MoveSelectedMod(state, 1);
    }
    // The scroll must come after the check boxes are read. Moving First from 0 to 1 earlier would
    // compare the box of entry 0 with entry 1 and store the wrong activation.
    if (scroll != 0) {
        ScrollLauncherList(state, count, scroll);
    }
    if (changed || moved || scroll != 0) {
        Tesrikan::Sort_mods_list();
        state.Selected += selectionMove;
        RefreshLAUNCHERModsPanel(state.Selected - state.First);
        // The refresh has just disabled the move buttons, so the next update has to set them
        // again.
        state.Previous = -1;
    }

    // Leaving wins over applying, and the list is not saved on this path; this panel saves it only
    // through ApplyLauncherMods.
    bool leave = GetActionState(KEY_UI_BACK, 1, nullptr) || WasClicked(back);
    if (leave) {
        if (IsPanelVisible(LAUNCHER_PANEL_MODS)) {
            HidePanel(LAUNCHER_PANEL_MODS);
        }
        ShowLauncherMainPanel();
    } else if (WasClicked(apply)) {
        ApplyLauncherMods();
    }
    // Clicks set from the pad are taken back once handled, so that one press does not act again in
    // the next update.
    if (!MouseInUse()) {
        for (CButton* button : { back, apply, up, down }) {
            if (button) {
                button->Clicked = false;
            }
        }
    }
}

// ---------------------------------------------------------------------------------
// DLC list panel
// ---------------------------------------------------------------------------------

void ShowLAUNCHERDlcPanel(bool saveAtOnce)
{
    DlcPanelState.Previous = -1;
    DlcPanelState.First = 0;
    DlcPanelState.Selected = 0;
    ShowLauncherPanel(LAUNCHER_PANEL_DLC);
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_DLC);
    if (panel) {
        // DLCs are not reordered, so the move buttons are hidden. Their Clicked and Disabled flags
        // are still used by the update, where the pad's move presses change the selection.
        for (const wChar* name : { L"BTN_MOVE_UP", L"BTN_MOVE_DOWN" }) {
            if (CButton* button = FindLauncherButton(panel, name)) {
                button->ShowButton(false);
                button->Disabled = true;
            }
        }
    }
    if (saveAtOnce) {
        SaveDlcList(L"DLC\\DlcListNew.mdb");
    }
    DlcPanelState.Prepared = false;
    RefreshLAUNCHERDlcPanel(0);
}

void RefreshLAUNCHERDlcPanel(int row)
{
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_DLC);
    if (!panel || !QEngine) {
        return;
    }
    // The list buttons are for the mouse: they come back here when it is in use, and the update
    // hides them when it is not.
    if (MouseInUse()) {
        for (const wChar* name : { L"BTN_LIST_UP", L"BTN_LIST_DOWN" }) {
            CButton* button = FindLauncherButton(panel, name);
            if (button && !button->Visible) {
                button->ShowButton(true);
            }
        }
        for (const wChar* name : { L"BTN_MOVE_UP", L"BTN_MOVE_DOWN" }) {
            if (CButton* button = FindLauncherButton(panel, name)) {
                button->ShowButton(false);
            }
        }
    }
    FillRows(panel, DlcPanelState, DlcCount(), DlcActive, DlcName, row);
}

// One frame of the DLC panel. Unlike the mods panel, the selection changes at once, and scrolling
// is requested by marking the list buttons as clicked, so keys, wheel, pad and mouse all meet in a
// single scroll near the end.
void UpdateLauncherListPanel()
{
    if (!IsPanelVisible(LAUNCHER_PANEL_DLC) || !QEngine) {
        return;
    }
    CGuiPanel* panel = GetPanelById(LAUNCHER_PANEL_DLC);
    LauncherListState& state = DlcPanelState;
    const int count = DlcCount();
    if (!state.Prepared) {
        state.Prepared = true;
        RefreshLAUNCHERDlcPanel(-1);
    }
    CButton* back = FindLauncherButton(panel, L"BTN_BACK");
    CButton* apply = FindLauncherButton(panel, L"BTN_APPLY");
    CButton* listUp = FindLauncherButton(panel, L"BTN_LIST_UP");
    CButton* listDown = FindLauncherButton(panel, L"BTN_LIST_DOWN");
    if (!MouseInUse()) {
        for (CButton* button : { listUp, listDown }) {
            if (button && button->Visible) {
                button->ShowButton(false);
            }
        }
    }
    const int step = NavigationStep();
    if (step != 0 && count > 0) {
        const int row = state.Selected - state.First;
        if (state.Selected < 0) {
            state.Selected = 0;
        } else if (step > 0) {
            // At the bottom row the window has to follow. With First 0, Selected 10 and 15 DLCs,
            // Selected becomes 11 here and the later scroll makes First 1, so the selection is in
            // the bottom row again.
            if (row >= LAUNCHER_LIST_ROWS - 1 && listDown) {
                listDown->Clicked = true;
            }
            state.Selected = std::min(state.Selected + 1, count - 1);
        } else {
            if (row <= 0 && listUp) {
                listUp->Clicked = true;
            }
            state.Selected = std::max(state.Selected - 1, 0);
        }
        // Forces a refresh even when the selection was already at an end of the list and did not
        // change.
        state.Previous = -1;
    }
    if (Input.WheelUp && listUp) {
        listUp->Clicked = true;
    } else if (Input.WheelDown && listDown) {
        listDown->Clicked = true;
    }

    // The pad's buttons, as on the mods panel: the first of back, apply, toggle, move up
    // and move down that is pressed wins.
    CButton* moveUp = FindLauncherButton(panel, L"BTN_MOVE_UP");
    CButton* moveDown = FindLauncherButton(panel, L"BTN_MOVE_DOWN");
    const uint8_t* pad = Input.pad.buttonPressed;
    bool toggle = false;
    if (pad[1] && back) {
        back->Clicked = true;
    } else if (pad[2] && apply) {
        apply->Clicked = true;
    } else if (pad[0]) {
        toggle = true;
        for (int r = 0; r < LAUNCHER_LIST_ROWS; r++) {
            if (CRadioButton* radio = RowButton(panel, r)) {
                radio->Button.Hovered = false;
            }
        }
    } else if (pad[4] && moveUp) {
        moveUp->Clicked = true;
    } else if (pad[5] && moveDown) {
        moveDown->Clicked = true;
    }
    // The move buttons move only the selection; past the visible window they scroll.
    if (WasClicked(moveUp) && !moveUp->Disabled && state.Selected > 0) {
        // From the top row the window moves too: First 4 and Selected 4 become Selected 3 here and
        // First 3 after the scroll.
        if (state.Selected - state.First <= 0 && listUp) {
            listUp->Clicked = true;
        }
        state.Selected--;
        state.Previous = -1;
    } else if (WasClicked(moveDown) && !moveDown->Disabled && state.Selected < count - 1) {
        if (state.Selected - state.First >= LAUNCHER_LIST_ROWS - 1 && listDown) {
            listDown->Clicked = true;
        }
        state.Selected++;
        state.Previous = -1;
    }

    bool changed = false;
    for (int r = 0; r < LAUNCHER_LIST_ROWS; r++) {
        CRadioButton* radio = RowButton(panel, r);
        if (radio && radio->Clicked) {
            state.Selected = state.First + r;
        }
        CCheckBox* check = RowCheck(panel, r);
        const int entry = state.First + r;
        if (toggle && check && entry == state.Selected && check->Visible) {
            // The flipped box then differs from the list, so the test below stores it just as it
            // would a mouse click.
            check->Checked = !check->Checked;
        }
        if (check && check->Visible && entry < count && (DlcActive(entry)) != check->Checked) {
            QEngine->DlcList[(uint32_t)entry]->Active = check->Checked ? 1 : 0;
            changed = true;
        }
    }
    // Read after the check boxes, which still belong to the rows of the old First. Up wins when
    // both buttons are clicked.
    int scroll = WasClicked(listUp) ? -1 : WasClicked(listDown) ? 1 : 0;
    if (scroll != 0) {
        ScrollLauncherList(state, count, scroll);
    }
    if (state.Selected != state.Previous || changed || scroll != 0) {
        RefreshLAUNCHERDlcPanel(state.Selected - state.First);
        // False for an empty list, where Selected is 0 and count is 0; the description is then
        // cleared and no entry is read.
        const bool known = state.Selected >= 0 && state.Selected < count;
        if (CLabel* description = FindLauncherLabel(panel, L"LAB_DESC")) {
            description->SetText(known ? QEngine->DlcList[(uint32_t)state.Selected]->Description : L"");
        }
        // The mods' enabling rule, on the DLCs' activation.
        if (known) {
            const int s = state.Selected;
            SetButtonEnabled(moveUp, s > 0 && DlcActive(s));
            SetButtonEnabled(moveDown, DlcActive(s) && s < count - 1 && DlcActive(s + 1));
        }
        // The move buttons were set right after the refresh, so the selection can be recorded as
        // handled here, where the mods panel has to write -1.
        state.Previous = state.Selected;
    }
    // Back keeps the toggles in QEngine->DlcList but does not write the file; apply writes it
    // before leaving.
    if (WasClicked(back)) {
        HidePanel(LAUNCHER_PANEL_DLC);
        ShowLauncherMainPanel();
    } else if (WasClicked(apply)) {
        SaveDlcList(L"DLC\\DlcListNew.mdb");
        HidePanel(LAUNCHER_PANEL_DLC);
        ShowLauncherMainPanel();
    }
    if (!MouseInUse()) {
        for (CButton* button : { back, apply, moveUp, moveDown }) {
            if (button) {
                button->Clicked = false;
            }
        }
    }
}
