/*
 * Lays out and fills the information windows for the selected tree, rock and lair. The Init
 * functions give each window a fixed size through LayoutWindow; the Show functions bring a window
 * to the front, read the current selection and write its texts into the labels. Selections come
 * from shared game state and are read only at that moment, so later changes to the object do not
 * reach the labels. The lair window is laid out again on each successful show, because its height
 * follows the description.
 */
#include "NaturePanels.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <climits>
#include <cmath>
#include <cwchar>

namespace {

const int32_t RESOURCE_TABLE = 34;
const int32_t TREE_TABLE     = 43;
const int32_t LUMBER_ROW     = 1;              // the resource row of lumber

// The buffer is emptied first, so it holds a valid string even when the look-up writes nothing.
void Text(const wChar* key, wChar* out, int units)
{
    out[0] = 0;
    GetTextFromTextListByKeyName(out, units, key);
}

void SetLabel(CGuiPanel* panel, const wChar* key, const wChar* text)
{
    panel->GetLabel(key)->SetText(text);
}

// The window's pieces for a background of the given height.
void LayoutWindow(CGuiPanel* panel, float backWidth, float backHeight, float frameHeight, const qeFloat2& size)
{
    CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_BACKGROUND");
    back->SetSourceRect(qeFloat4(10.0f, 350.0f, 0.0f, backHeight));
    // A width of 0 leaves the sprite's size alone and changes only its source rectangle;
    // InitLairPanel relies on this.
    if (backWidth > 0.0f) {
        back->SetSize(qeFloat2(backWidth, backHeight));
    }
    panel->GetSprite3x3Holder(L"SP3_BACKGROUND")->SetSize(qeFloat2(366.0f, frameHeight));
    PlacePanelInsideScreen(panel, size);
}

// The name of a tree sort: the text of its row's key (column 2); "Error" for a missing or
// empty key.
void TreeSortName(int32_t sort, wChar* out, int units)
{
    const wChar* key = QueryFieldString(TREE_TABLE, sort, 2);
    // The null test must come first, as the other two read through the pointer. A lone "-" counts
    // as an empty key.
    if (!key || !key[0] || wcscmp(key, L"-") == 0) {
        copywchar(L"Error", units, out);
        return;
    }
    Text(key, out, units);
}

struct LairTexts {
    const wChar* Title;
    const wChar* Description;
};
// Indexed by LairIndex; the bound of 4 in ShowLairPanel must match this length. Kinds 2 and 3
// share their texts.
const LairTexts LairKinds[4] = {
    { L"HINT_BoarLair", L"HINT_BoarLairDescript" },
    { L"HINT_BearLair", L"HINT_BearLairDescript" },
    { L"HINT_FoxLair", L"HINT_FoxLairDescript" },
    { L"HINT_FoxLair", L"HINT_FoxLairDescript" },
};

} // namespace

int32_t TreeUsefulnessPercent(int32_t lumber, float maxLumber)
{
    // Written as a negation so that a NaN maximum is rejected too.
    if (!(maxLumber > 0.0f) || !std::isfinite(maxLumber)) {
        return 0;
    }
    const float percent = ((float)lumber / maxLumber) * 100.0f;
    // Converting a float outside the int range is undefined, and a tiny maximum can push the
    // quotient there. NaN fails this test as well.
    if (!(percent > (float)INT_MIN && percent < (float)INT_MAX)) {
        return 0;
    }
    // No clamping to 100: 50 of 80 gives 62.5 and returns 62, while 120 of 80 returns 150.
    return (int32_t)percent;
}

float LairPanelTextHeight(int32_t rows)
{
    return 25.0f * (float)rows;
}

void InitTreePanel()
{
    if (CGuiPanel* panel = GetPanelById(TREE_PANEL)) {
        LayoutWindow(panel, 340.0f, 162.0f, 166.0f, qeFloat2(378.0f, 206.0f));
    }
}

void InitRockPanel()
{
    if (CGuiPanel* panel = GetPanelById(ROCK_PANEL)) {
        LayoutWindow(panel, 350.0f, 162.0f, 166.0f, qeFloat2(378.0f, 266.0f));
    }
}

void InitLairPanel()
{
    if (CGuiPanel* panel = GetPanelById(LAIR_PANEL)) {
        LayoutWindow(panel, 0.0f, 162.0f, 166.0f, qeFloat2(378.0f, 266.0f));
    }
}

void ShowTreePanel()
{
    ShowPanel(TREE_PANEL);
    BringPanelToFront(TREE_PANEL);
    CGuiPanel* panel = GetPanelById(TREE_PANEL);
    const CMVOrvaneTree* tree = CityTrees.SelectedTree;
    if (!panel || !tree) {
        return;                                // the previous texts stay
    }
    wChar caption[64], name[64], line[128];
    Text(L"HINT_Tree", caption, 64);
    SetLabel(panel, L"LAB_TITLE", caption);
    TreeSortName(tree->Sort, name, 64);
    FormatString(line, 128, L"%s: %s", caption, name);
    SetLabel(panel, L"LAB_SORT", line);

    Text(L"CAP_TreeAge", caption, 64);
    // Twelve units of age make one year and the fraction is dropped: an age of 30 shows as 2.
    const int32_t years = (int32_t)(tree->Age * (1.0f / 12.0f));
    FormatString(line, 128, L"%s: %d/%d", caption, years, tree->MaxAge / 12);
    SetLabel(panel, L"LAB_AGE", line);

    Text(L"HINT_Usefulness", caption, 64);
    const float maxLumber = QueryFieldFloat(TREE_TABLE, tree->Sort, 6);
    FormatString(line, 128, L"%s: %d%%", caption, TreeUsefulnessPercent(tree->Run.Lumber, maxLumber));
    SetLabel(panel, L"LAB_USABILITY", line);

    Text(L"HINT_Lumber", caption, 64);
    // Column 6 of the resource row is printed as a single character in front of the amount.
    FormatString(line, 128, L"%s: %c %d", caption, (wChar)QueryFieldInt(RESOURCE_TABLE, LUMBER_ROW, 6), tree->Run.Lumber);
    SetLabel(panel, L"LAB_LUMBER", line);

    panel->GetLabel(L"LAB_FRUITS")->Show(false);
    Text(L"HINT_Parasite", caption, 64);
    // The parasite line shows this text for every tree; nothing is read from the tree itself.
    Text(L"VAL_None", name, 64);
    FormatString(line, 128, L"%s: %s", caption, name);
    CLabel* parasite = panel->GetLabel(L"LAB_PARASITE");
    parasite->SetText(line);
    parasite->SetPosition(qeFloat2(33.0f, 168.0f));
}

void ShowRockPanel()
{
    ShowPanel(ROCK_PANEL);
    BringPanelToFront(ROCK_PANEL);
    CGuiPanel* panel = GetPanelById(ROCK_PANEL);
    const CMVOrvaneStone* stone = CityStones.SelectedStone;
    if (!panel || !stone) {
        return;                                // the previous texts; the panel update closes it
    }
    wChar caption[64], line[128];
    Text(L"CAP_Rock", caption, 64);
    SetLabel(panel, L"LAB_TITLE", caption);
    Text(L"CAP_Resources", caption, 64);
    FormatString(line, 128, L"%s: %c %d", caption, (wChar)QueryFieldInt(RESOURCE_TABLE, stone->Resource, 6),
                 stone->Run.Amount);
    SetLabel(panel, L"LAB_QUANTITY", line);
}

void HideRockPanel()
{
    // Panel 25 exists only when the list holds at least 26 entries, so the count is tested before
    // the panel is queried.
    if (GetPanelList() && GetPanelList()->ElementNum() >= (uint32_t)(ROCK_PANEL + 1) && IsPanelVisible(ROCK_PANEL)) {
        HidePanel(ROCK_PANEL);
    }
}

/*
================
ShowLairPanel

A lair kind outside 0 to 3 keeps both texts as they were; the window is still sized to the
description it shows.
================
*/
void ShowLairPanel()
{
    // The cast is unchecked, so SelectedLair must really point to a lair record. Null is handled
    // before ShowPanel, unlike in the tree and rock windows, which open first.
    const CMVOrvaneLair* lair = static_cast<const CMVOrvaneLair*>(GameGlobal.Player.SelectedLair);
    if (!lair) {
        return;
    }
    ShowPanel(LAIR_PANEL);
    BringPanelToFront(LAIR_PANEL);
    CGuiPanel* panel = GetPanelById(LAIR_PANEL);
    if (!panel) {
        return;
    }
    CLabel* description = panel->GetLabel(L"LAB_DESRCIPTION");
    if (lair->LairIndex >= 0 && lair->LairIndex < 4) {
        wChar title[64], text[128];
        Text(LairKinds[lair->LairIndex].Title, title, 64);
        Text(LairKinds[lair->LairIndex].Description, text, 128);
        panel->GetLabel(L"LAB_TITLE")->SetText(title);
        description->SetText(text);
    }
    // Counted after SetText, so that the rows belong to the new description.
    const float h = LairPanelTextHeight(description->GetTextRows());
    // Three rows give h = 75: a background 97 high, a frame of 101 and a window of 145.
    LayoutWindow(panel, 350.0f, h + 22.0f, h + 26.0f, qeFloat2(378.0f, h + 70.0f));
}

void HideLairPanel()
{
    if (GetPanelList() && GetPanelList()->ElementNum() >= (uint32_t)(LAIR_PANEL + 1) && IsPanelVisible(LAIR_PANEL)) {
        HidePanel(LAIR_PANEL);
    }
}
