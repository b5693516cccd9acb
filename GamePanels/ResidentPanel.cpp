/*
 * Writes the selected villager's data into the labels and sprites of the resident window and moves
 * the lower block by the villager's age. ShowResidentPanel brings the window up, marks the
 * selection, has FillResidentPanel write the lines and then sets the size. A fill can be repeated
 * at will, since it sets positions and visibility anew instead of building on the last ones. The
 * small helpers pass quietly over a label or sprite the panel lacks. The inventory caption is
 * written by InitResidentPanel alone, so that has to run before the window is shown.
 */
#include "ResidentPanel.h"
#include "SentimentGrid.h"
#include "QDL2_PendingServices.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

namespace {

const int32_t PROFESSION_TABLE = 31;
const int32_t MALE_NAME_TABLE = 37;
const int32_t FEMALE_NAME_TABLE = 38;
const int32_t RESOURCE_TABLE = 34;
const int32_t SOCIAL_CLASS_TABLE = 53;
const wChar* const CAPTION = L"<CFFFFA3FF>%s<C> %s";

CGuiPanel* WindowPanel()
{
    return FindPanelById(RESIDENT_PANEL);
}

// The default size matches the 64-unit buffers used here; a smaller buffer must pass its own size.
void Text(const wChar* key, wChar* out, int32_t size = 64)
{
    // Emptied first, so the caller holds a terminated string even when the look-up writes nothing.
    out[0] = 0;
    GetTextFromTextListByKeyName(out, size, key);
}

// The text of a table's name key (column 2) at a row; a missing row or an empty key logs
// the look-up and leaves the text empty.
void TableText(int32_t table, int32_t row, wChar* out)
{
    out[0] = 0;
    // The row is checked against the table before the query, so a negative index or one past the
    // end becomes an empty key and takes the error path below.
    const wChar* key = row >= 0 && row < GetBaseRowCount(table) ? QueryFieldString(table, row, 2) : L"";
    // A lone dash in the table counts as no name, the same as an empty key.
    if (!key || !key[0] || wcscmp(key, L"-") == 0) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", table, key ? key : L"");
        return;
    }
    // The size is fixed here and not passed in, so out must have room for 64 units.
    GetTextFromTextListByKeyName(out, 64, key);
}

void SetLabel(CGuiPanel* panel, const wChar* key, const wChar* text)
{
    if (CLabel* label = panel->GetLabel(key)) {
        label->SetText(text);
    }
}

void MoveLabel(CGuiPanel* panel, const wChar* key, float x, float y)
{
    if (CLabel* label = panel->GetLabel(key)) {
        label->SetPosition(qeFloat2(x, y));
    }
}

void MoveHolder(CGuiPanel* panel, const wChar* key, float x, float y)
{
    if (CSpriteHolder* holder = panel->GetSpriteHolder(key)) {
        holder->SetPosition(qeFloat2(x, y));
    }
}

// Background, border and placement all follow from one height and so stay in step: 306 gives a
// border 310 high and a placement box of 378 x 348.
void SizeWindow(CGuiPanel* panel, float height)
{
    if (CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_BACKGROUND")) {
        back->SetSourceRect(qeFloat4(10.0f, 350.0f, 0.0f, height));
        back->SetSize(qeFloat2(350.0f, height));
    }
    if (CSprite3x3Holder* border = panel->GetSprite3x3Holder(L"SP3_BACKGROUND")) {
        border->SetSize(qeFloat2(366.0f, height + 4.0f));
    }
    PlacePanelInsideScreen(panel, qeFloat2(378.0f, height + 42.0f));
}

} // namespace

int32_t ResidentYears(int32_t months)
{
    // The division drops the started year: 71 months give 5, while 0 to 11 months give 0 and are
    // raised to 1.
    const int32_t years = months / 12;
    return years < 1 ? 1 : years;
}

void InitResidentPanel()
{
    CGuiPanel* panel = WindowPanel();
    if (!panel) {
        return;
    }
    wChar text[64];
    Text(L"CAP_Inventory", text);
    SetLabel(panel, L"LAB_INVENTORY", text);
    panel->RebuildDrawList();
}

void ShowResidentPanel()
{
    ShowPanel(RESIDENT_PANEL);
    BringPanelToFront(RESIDENT_PANEL);
    CGuiPanel* panel = WindowPanel();
    if (!panel || !SelectedResident) {
        return;
    }
    SelectedResident->ShowSelection();
    FillResidentPanel(SelectedResident, false);
    SizeWindow(panel, 306.0f);
}

/*
================
FillResidentPanel

The lines of the villager; up to 71 months old it has no profession line and the lower
block stands 29 pixels higher.
================
*/
void FillResidentPanel(CMVOrvaneHuman* v, bool layout)
{
    CGuiPanel* panel = WindowPanel();
    if (!panel || !v) {
        return;
    }
    // Tested before any line is written, so nothing more is read from a villager on its way out.
    if (v->RemovalFlag) {
        HideResidentPanel();
        return;
    }
    wChar caption[64], value[64], second[64], line[128];
    Text(L"HINT_Residents", caption);
    SetLabel(panel, L"LAB_TITLE", caption);

    TableText(v->Gender == 0 ? MALE_NAME_TABLE : FEMALE_NAME_TABLE, v->NameIndex, value);
    Text(L"residentName", caption);
    FormatString(line, 128, CAPTION, caption, value);
    SetLabel(panel, L"LAB_RESIDENT", line);

    Text(L"residentGender", caption);
    Text(v->Gender == 0 ? L"Male" : L"Female", value);
    Text(L"residentAge", second);
    FormatString(line, 128, L"<CFFFFA3FF>%s<C> %s   <CFFFFA3FF>%s<C> %d", caption, value, second, ResidentYears(v->Age));
    SetLabel(panel, L"LAB_AGE_GENDER", line);

    TableText(SOCIAL_CLASS_TABLE, v->SocialClass, value);
    Text(L"class", caption);
    // Classes 2 to 5 carry a glyph after the name, at code 2441 plus the class: class 2 gives
    // 2443, class 5 gives 2446. Other classes show the name alone.
    if (v->SocialClass >= 2 && v->SocialClass <= 5) {
        FormatString(line, 128, L"<CFFFFA3FF>%s:<C> %s %c", caption, value, (wChar)(2441 + v->SocialClass));
    } else {
        FormatString(line, 128, L"<CFFFFA3FF>%s:<C> %s", caption, value);
    }
    SetLabel(panel, L"LAB_CLASS", line);

    const bool child = v->Age < CHILD_MONTHS;
    if (CLabel* profession = panel->GetLabel(L"LAB_PROFESSION")) {
        if (child) {
            profession->Show(false);
        } else {
            Text(L"residentProfession", caption);
            // From 72 to 143 months, shown as 6 to 11 years, the villager reads as an apprentice
            // whatever the profession field holds. From 144 months on a negative profession does
            // the same, which keeps it out of the table look-up.
            if (v->Age < 144 || v->Profession < 0) {
                Text(L"Hint_Apprentice", value);
            } else {
                TableText(PROFESSION_TABLE, v->Profession, value);
            }
            FormatString(line, 128, CAPTION, caption, value);
            profession->SetText(line);
            // Shown again explicitly, because an earlier fill for a child may have hidden this
            // same label.
            profession->Show(true);
        }
    }
    if (CLabel* income = panel->GetLabel(L"LAB_INCOME")) {
        income->Show(false);
    }
    Text(L"SI_Happiness", caption);
    FormatString(line, 128, L"<CFFFFA3FF>%s:<C> %d", caption, v->HAPPINESS);
    SetLabel(panel, L"LAB_CAP_SENTIMENT", line);

    // The positions below are fixed bases less the lift, so repeated fills do not add up: the
    // sentiment back stands at 167, or at 138 for a child.
    const float lift = child ? 29.0f : 0.0f;
    MoveHolder(panel, L"SPR_SENTIMENT_BACK", 21.0f, 167.0f - lift);
    MoveLabel(panel, L"LAB_CAP_SENTIMENT", 33.0f, 169.0f - lift);
    PlaceSentimentGrid(panel, 210.0f - lift);
    MoveLabel(panel, L"LAB_INVENTORY", 80.0f, 289.0f - lift);
    MoveHolder(panel, L"SPR_INVENTORY_BACK", 21.0f, 287.0f - lift);
    MoveHolder(panel, L"SPR_INVENTORY_ICON", 32.0f, 281.0f - lift);
    MoveHolder(panel, L"SPR_RESOURCE_0", 42.0f, 332.0f - lift);
    MoveLabel(panel, L"LAB_RESOURCE_0", 74.0f, 331.0f - lift);

    int32_t sentiments[SENTIMENT_SLOTS];
    for (int32_t i = 0; i < SENTIMENT_SLOTS; i++) {
        sentiments[i] = (int32_t)v->SatisfactionIndex[i];
    }
    FillSentimentGrid(panel, sentiments, false);

    CSpriteHolder* icon = panel->GetSpriteHolder(L"SPR_RESOURCE_0");
    CLabel* amount = panel->GetLabel(L"LAB_RESOURCE_0");
    CLabel* empty = panel->GetLabel(L"LAB_EMPTY_INVENTORY");
    // Icon and amount are hidden first and come back when a resource is carried, so nothing of an
    // earlier load stays on screen.
    if (icon) {
        icon->Visible = false;
    }
    if (amount) {
        amount->Show(false);
    }
    const CMVOrvaneResourceInWorld* pile = v->AIAttachedObject;
    // ResourceKind and Amount are read after the kind check; an attached object of another kind
    // counts as an empty inventory.
    if (pile && pile->Kind == KIND_RESOURCE_IN_WORLD) {
        if (icon) {
            // The table's coordinates are scaled to a quarter to find the 24 x 24 icon: a field of
            // 384 gives a left edge of 96 and a source from 96 to 120.
            const float left = QueryFieldFloat(RESOURCE_TABLE, pile->ResourceKind, 10) * 0.25f;
            const float top = QueryFieldFloat(RESOURCE_TABLE, pile->ResourceKind, 11) * 0.25f;
            icon->SetSourceRect(qeFloat4(left, left + 24.0f, top, top + 24.0f));
            icon->Visible = true;
        }
        if (amount) {
            FormatString(value, 64, L"%d", pile->Amount);
            amount->SetText(value);
            amount->Show(true);
        }
        if (empty) {
            empty->Show(false);
        }
    } else if (empty) {
        // Takes the row of the hidden icon and amount, with the same lift: 331, or 302 for a
        // child.
        empty->SetPosition(qeFloat2(32.0f, 331.0f - lift));
        empty->Show(true);
    }
    // Without the flag the window keeps its size and place, so a plain refill does not shift it.
    if (layout) {
        SizeWindow(panel, 337.0f);
    }
}

void HideResidentPanel()
{
    // The table size is tested first, so visibility is not asked for an id the table does not
    // hold. A window already closed returns here and leaves the selection alone.
    if (PanelTable.ElementNum() <= (uint32_t)RESIDENT_PANEL || !IsPanelVisible(RESIDENT_PANEL)) {
        return;
    }
    if (SelectedResident) {
        SelectedResident->ClearSelection(1);
    }
    HidePanel(RESIDENT_PANEL);
}
