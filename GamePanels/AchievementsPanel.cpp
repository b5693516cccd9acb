/*
 * Builds the achievements list from the achievements table and the threshold records, and runs the
 * panel that shows it. ShowAchievementsPanel fills the list and resets its view before the panel
 * appears; UpdateAchievementsPanel then handles Back and the hover hint. One index r ties
 * everything together: it is the table row, the threshold record and the icon number, and each
 * list row carries it in UserValue.
 */
#include "AchievementsPanel.h"
#include "Dunmarrow3Stats.h"
#include "MainMenu.h"
#include "QDL2_TextTokens.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_SmoothList.h"
#include "QE_InputActions.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

static const int32_t NAME_COLUMN = 2;
static const int32_t DESCRIPTION_COLUMN = 3;

// Null when the panel is not found, so callers test the result before using it.
static CSmoothScrollListBox* AchievementList()
{
    CGuiPanel* panel = FindPanelById(ACHIEVEMENTS_PANEL);
    return panel ? panel->GetSmoothScrollListBox(L"LSB_LEVELSELECT") : nullptr;
}

// SourceRect is ordered left, right, top, bottom; left 128 gives 128 to 192 across.
static ListCell* AddPictureCell(ListRow* row, float left, float top, float alpha)
{
    ListCell* cell = AddListCell(row);
    cell->SourceRect[0] = left;
    cell->SourceRect[1] = left + (float)ACHIEVEMENT_ICON_SIZE;
    cell->SourceRect[2] = top;
    cell->SourceRect[3] = top + (float)ACHIEVEMENT_ICON_SIZE;
    cell->Color[3] = alpha;
    return cell;
}

static void AddTextCell(ListRow* row, const wChar* text, int bound)
{
    ListCell* cell = AddListCell(row);
    copywchar(text, bound, cell->Text);
    cell->TextFlag = 0;
}

// The text of a table column's key, or "" (logged) when the key or its text is missing.
static void ColumnText(int32_t row, int32_t column, wChar* text, int size)
{
    text[0] = 0;
    const wChar* key = QueryFieldString(ACHIEVEMENTS_TABLE, row, column);
    if (!key || !key[0] || GetTextFromTextListByKeyName(text, size, key) != 0) {
        if (!key || !key[0]) {
            LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, key ? key : L"");
        }
        text[0] = 0;
    }
}

ListRow* BuildAchievementRow(int32_t r)
{
    ListRow* row = NewListRow();
    row->UserValue = r;
    const AchievementThreshold* entry = &AchievementThresholds[r];
    // The icon's place in a sheet of eight per row: r = 10 is column 2, row 1, so left 128 and top
    // 64.
    AddPictureCell(row, (float)((r % ACHIEVEMENT_ICONS_PER_ROW) * ACHIEVEMENT_ICON_SIZE),
                   (float)((r / ACHIEVEMENT_ICONS_PER_ROW) * ACHIEVEMENT_ICON_SIZE), 1.0f);
    // The lock picture comes from the left tile at full alpha when unlocked, from the next tile at
    // half alpha when locked.
    AddPictureCell(row, entry->Unlocked ? 0.0f : (float)ACHIEVEMENT_ICON_SIZE, 0.0f, entry->Unlocked ? 1.0f : 0.5f);
    wChar text[1024];
    ColumnText(r, NAME_COLUMN, text, 128);
    AddTextCell(row, text, 128);
    // Read with a bound of 256 into the larger buffer, which leaves room for the tokens to grow
    // when expanded.
    ColumnText(r, DESCRIPTION_COLUMN, text, 256);
    ExpandTextTokens(text, 1024);
    AddTextCell(row, text, 256);
    // Emptied so that the progress cell is still added, but blank, for an unlocked achievement or
    // one without a statistic (StatIndex -1). A locked one at 37 of 100 reads "37/100".
    text[0] = 0;
    if (!entry->Unlocked && entry->StatIndex != -1) {
        const int32_t value = GetStatValue(GameStats, entry->StatIndex);
        FormatString(text, 128, L"%d/%d", value, entry->Threshold);
    }
    AddTextCell(row, text, 128);
    return row;
}

/*
================
FillAchievementsList

One row per achievement of the table, at most 85. The lock state is asked afresh and
kept in the threshold record; a locked achievement that counts a statistic shows how far
it has come.
================
*/
void FillAchievementsList()
{
    CSmoothScrollListBox* list = AchievementList();
    if (!list) {
        return;
    }
    list->Clear();
    const int32_t rows = GetBaseRowCount(ACHIEVEMENTS_TABLE);
    for (int32_t r = 0; r < rows && r < ACHIEVEMENT_COUNT; r++) {
        // Must come before BuildAchievementRow, which reads the lock state from this record.
        AchievementThresholds[r].Unlocked = IsAchievementUnlocked(r) ? 1 : 0;
        list->AppendRow(BuildAchievementRow(r));
    }
}

void ShowAchievementsPanel()
{
    UpdateAchievementsPanel();
    FillAchievementsList();
    if (CSmoothScrollListBox* list = AchievementList()) {
        // With -1 no row counts as hovered, so the update sets no hint until the mouse is over
        // one.
        list->SetRolloverIndex(-1);
        list->SetSelectedIndex(0);
        list->FirstVisibleRow = 0;
    }
    ShowPanel(ACHIEVEMENTS_PANEL);
    if (CGuiPanel* panel = FindPanelById(ACHIEVEMENTS_PANEL)) {
        panel->GetButton(L"BTN_SORTSORT")->ShowButton(false);
    }
}

void UpdateAchievementsPanel()
{
    CGuiPanel* panel = FindPanelById(ACHIEVEMENTS_PANEL);
    if (!panel || !panel->Visible) {
        return;
    }
    if (panel->GetButton(L"BTN_BACK")->Clicked || GetActionState(KEY_UI_BACK, ACTION_PRESSED, nullptr)) {
        HidePanel(ACHIEVEMENTS_PANEL);
        ShowMainMenuPanel(false);
        // Clears the press once it is used, so that it is not taken for a second Back.
        SetActionState(KEY_UI_BACK, ACTION_PRESSED, 0.0f);
        return;
    }
    CSmoothScrollListBox* list = AchievementList();
    if (list && list->MouseOver && list->RolloverIndex >= 0 && list->RolloverIndex < list->RowCount()) {
        wChar hint[1024];
        // The table row comes from UserValue, not from the position in the list.
        ColumnText(list->Rows[(uint32_t)list->RolloverIndex]->UserValue, DESCRIPTION_COLUMN, hint, 256);
        ExpandTextTokens(hint, 1024);
        SetHintText(hint);
    }
}
