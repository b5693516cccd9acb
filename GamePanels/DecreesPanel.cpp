/*
 * Lets the player pick a decree for one policy slot from a scrolling list in four columns.
 * InitDecreesPanel makes one set of controls per offered level, named and ordered by its index in
 * the catalogue, and the later steps find them by that index, so the catalogue must keep its order
 * and length afterwards. ShowDecreesPanel remembers the slot, refreshes which decrees may be
 * chosen and lays the list out from the top. UpdateDecreesPanel then turns a click into a choice
 * for that slot, closes the window and brings the town overview up to date.
 */
#include "DecreesPanel.h"
#include "TownOverviewPanel.h"
#include "Dunmarrow3Stats.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_SocialPolicies.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

// How far the list is moved up, in GUI units. Changing it moves nothing by itself:
// LayoutDecreeButtons must follow, as it does wherever this is written here.
int32_t DecreeScrollOffset = 0;
// Set by ShowDecreesPanel and read both by the influence reckoning and by the final choice; -1
// until the window is first shown.
int32_t EditedDecreeSlot = -1;
// The figure from the last RefreshDecreeAvailability, not a live value.
float   AvailableInfluence = 0.0f;

static const int32_t RESOURCE_TABLE = 34;
static const int32_t COLUMN_GLYPH = 6;         // the resource's icon character
// Differs from the result of a failed lookup, so that a miss is remembered too and not looked up
// again each frame.
static const int32_t NOT_LOOKED_UP = -2;
static int32_t CoinRow = NOT_LOOKED_UP;

static SocialPolicyManager& Policies() { return GameGlobal.SocialPolicies; }
static const CContainer<PolicyLevel>& Catalogue() { return GameGlobal.SocialPolicies.OfferedLevels; }

static CGuiPanel* Window()
{
    return PanelTable.ElementNum() > (uint32_t)DECREES_PANEL ? GetPanelById(DECREES_PANEL) : nullptr;
}

static int32_t DecreesCoinRow()
{
    if (CoinRow == NOT_LOOKED_UP) {
        CoinRow = GetFieldId(RESOURCE_TABLE, L"Coin");   // a miss logs its own line, once
    }
    return CoinRow;
}

// Makes the next call look the row up again, needed when the resources table is no longer the one
// the row came from.
void ResetDecreesCoinRow() { CoinRow = NOT_LOOKED_UP; }

static float CoinsInStock()
{
    // Without a coin row the stock counts as 0.
    const int32_t row = DecreesCoinRow();
    return row >= 0 ? GameGlobal.Player.Resources.GetResourceQuantity(row) : 0.0f;
}

// The longest column decides how far the list can scroll. A largest bottom of 700 gives 700 - 618
// + 1 = 83; one of 600 would give -17 and is raised to 0, so a short list does not scroll.
int32_t DecreeSliderMaximum(const float columnBottoms[4])
{
    float largest = columnBottoms[0];
    for (int n = 1; n < 4; n++) {
        largest = columnBottoms[n] > largest ? columnBottoms[n] : largest;
    }
    const int32_t maximum = (int32_t)(largest - 618.0f) + 1;
    return maximum < 0 ? 0 : maximum;
}

// A decree's column. The loader keeps only policies whose groups (their own and every
// level's) are 0 to 3; a group outside them here is a fault elsewhere: it is logged, and the
// decree goes to the first column rather than past the four.
static int32_t Column(const PolicyLevel* level)
{
    const int32_t g = level ? level->Group : -1;
    if (g >= 0 && g < DECREE_GROUP_COUNT) {
        return g;
    }
    LogMessage(L"Error! Decree <%s> group %d has no column", level ? level->Keyname : L"", g);
    return 0;
}

// The buffer must hold GUI_KEYNAME_CAPACITY characters. It may be a control's own KeyName, which
// is how clones get their names.
static void Named(wChar* name, const wChar* format, int32_t i)
{
    FormatString(name, GUI_KEYNAME_CAPACITY, format, i);
}

static void PlaceCaptions(CGuiPanel* panel)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    for (int32_t n = 0; n < 4; n++) {
        Named(name, L"LAB_CAPTION_%d", n);
        CLabel* caption = panel->GetLabel(name);
        // Centres the icon and text as one group in a column 256 wide, 36 of it for the icon. A
        // text 120 wide gives a = 50, so the icon stands 50 into the column and the text 86.
        const int32_t a = (int32_t)(((float)(256 - (caption->GetTextWidth() + 36))) * 0.5f);
        caption->SetPosition(qeFloat2(DECREE_COLUMN_X[n] + (float)a + 36.0f, 57.0f));
        Named(name, L"SPR_CAPTION_%d", n);
        panel->GetSpriteHolder(name)->SetPosition(qeFloat2(DECREE_COLUMN_X[n] + (float)a, 56.0f));
    }
}

// The button, icon and two labels of decree i: the "_0" prototypes for the first decree,
// clones named with i for the others.
static void BuildDecreeControls(CGuiPanel* panel, int32_t i, const PolicyLevel* level, float columnY[4])
{
    wChar name[GUI_KEYNAME_CAPACITY];
    CButton* button = panel->GetButton(L"BTN_DECREE_0");
    if (i > 0) {
        const int32_t clone = panel->CloneButton(L"BTN_DECREE_0");
        if (clone < 0) {
            return;
        }
        button = panel->Button[(uint32_t)clone];
        // The clone must be renamed, because LayoutDecreeButtons looks each control up by its
        // numbered name.
        Named(button->KeyName, L"BTN_DECREE_%d", i);
    }
    const int32_t column = Column(level);
    const float x = DECREE_COLUMN_X[column];
    const float y = columnY[column];
    // Each column keeps its own running y, so decrees stack within their group in catalogue order.
    // After the last decree the four values are the column bottoms the slider's range is worked
    // out from.
    columnY[column] += DECREE_STEP_Y;
    button->SetText(level->Name);
    button->SetPosition(qeFloat2(x, y));
    button->UserValue = i;
    // The hint carries the catalogue index, so the tooltip depends on the same numbering as the
    // click.
    button->HintSort = HINT_KIND_DECREE;
    button->HintVal = i;

    const int32_t iconPrototype = panel->GetSpriteHolderId(L"SPR_INFLUENCE_0");
    // The first decree uses the prototype itself, so nothing is cloned for it; the same goes for
    // both labels below.
    CSpriteHolder* icon = panel->GetSpriteHolderByIndex(i == 0 ? iconPrototype : panel->CloneSpriteHolderByIndex(iconPrototype));
    Named(icon->KeyName, L"SPR_INFLUENCE_%d", i);
    icon->SetVisible(true);
    icon->SetPosition(qeFloat2(x + 43.0f, y + 57.0f));

    wChar text[128];
    const int32_t influencePrototype = panel->GetLabelId(L"LAB_INFLUENCE_PRICE_0");
    CLabel* influence = panel->GetLabelByIndex(i == 0 ? influencePrototype : panel->CloneLabelByIndex(influencePrototype));
    Named(influence->KeyName, L"LAB_INFLUENCE_PRICE_%d", i);
    influence->Show(true);
    influence->SetPosition(qeFloat2(x + 70.0f, y + 61.0f));
    FormatString(text, 128, L"%d", (int32_t)level->InfluenceCost);
    influence->SetText(text);

    const int32_t coinsPrototype = panel->GetLabelId(L"LAB_COINS_PRICE_0");
    CLabel* coins = panel->GetLabelByIndex(i == 0 ? coinsPrototype : panel->CloneLabelByIndex(coinsPrototype));
    Named(coins->KeyName, L"LAB_COINS_PRICE_%d", i);
    coins->Show(true);
    coins->SetPosition(qeFloat2(x + 100.0f, y + 61.0f));
    wChar perYear[128];
    GetTextFromTextListByKeyName(perYear, 128, L"perYear");
    // The weekly cost is shown per year: 2.5 a week becomes 130. The fraction is dropped only
    // after multiplying.
    FormatString(text, 128, L"%c %d %s", (wChar)QueryFieldInt(RESOURCE_TABLE, 0, COLUMN_GLYPH),
                 (int32_t)(level->CostPerWeek * 52.0f), perYear);
    coins->SetText(text);
}

/*
================
InitDecreesPanel

The second scissor entry ends the list's clipping; it takes the newest creation number,
so that the draw list applies it after every cloned control.
================
*/
void InitDecreesPanel()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    PlaceCaptions(panel);
    float columnY[4] = { DECREE_FIRST_Y, DECREE_FIRST_Y, DECREE_FIRST_Y, DECREE_FIRST_Y };
    for (uint32_t i = 0; i < Catalogue().ElementNum(); i++) {
        BuildDecreeControls(panel, (int32_t)i, Catalogue()[i], columnY);
    }
    panel->GetSlider(L"SLD_DECREE_BAR")->SliderPositionMax = DecreeSliderMaximum(columnY);
    // Skipped when the entry already holds the newest number. The draw list is rebuilt afterwards
    // because both the clones and this number change what it must contain.
    if (panel->ClipRect.ElementNum() > 1 && panel->ClipRect[1]->DrawOrder < panel->CreationCounter - 1) {
        panel->ClipRect[1]->DrawOrder = panel->TakeCreationId();
    }
    panel->RebuildDrawList();
    PlacePanelInsideScreen(panel, qeFloat2(1132.0f, 708.0f));
}

void LayoutDecreeButtons()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    float columnY[4];
    for (float& y : columnY) {
        // With no scrolling the first row stands at 101; an offset of 40 puts it at 61.
        y = 50.0f - (float)DecreeScrollOffset + 51.0f;
    }
    wChar name[GUI_KEYNAME_CAPACITY];
    for (uint32_t i = 0; i < Catalogue().ElementNum(); i++) {
        const int32_t column = Column(Catalogue()[i]);
        const float x = DECREE_COLUMN_X[column];
        const float y = columnY[column];
        columnY[column] += DECREE_STEP_Y;
        Named(name, L"BTN_DECREE_%d", (int32_t)i);
        CButton* button = panel->GetButton(name);
        button->SetPosition(qeFloat2(x, y));
        Named(name, L"LAB_COINS_PRICE_%d", (int32_t)i);
        CLabel* coins = panel->GetLabel(name);
        // Centres icon, influence price and coin price together in 256 units, where the coin text
        // starts 60 after the icon, leaving 196. A coin text 96 wide gives h = 50: the icon at x +
        // 50, the influence at x + 76 and the coins at x + 110.
        const float h = (196.0f - (float)coins->GetTextWidth()) / 2.0f;
        coins->SetPosition(qeFloat2(x + h + 60.0f, y + 61.0f));
        Named(name, L"SPR_INFLUENCE_%d", (int32_t)i);
        CSpriteHolder* icon = panel->GetSpriteHolder(name);
        icon->SetPosition(qeFloat2(x + h, y + 57.0f));
        Named(name, L"LAB_INFLUENCE_PRICE_%d", (int32_t)i);
        CLabel* influence = panel->GetLabel(name);
        influence->SetPosition(qeFloat2(x + h + 26.0f, y + 61.0f));
        // The fading copies the button's Disabled flag, so RefreshDecreeAvailability has to run
        // before the layout for the prices to match their button.
        const bool inactive = button->Disabled;
        coins->SetAlpha(inactive ? 0.6f : 1.0f);
        influence->SetAlpha(inactive ? 0.6f : 1.0f);
        icon->SetAlpha(inactive ? 0.4f : 1.0f);
    }
}

void RefreshDecreeAvailability()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    // Depends on EditedDecreeSlot, which must therefore be set before this is called.
    AvailableInfluence = DecreeInfluenceLeft(&Policies(), GameGlobal.Player.InfluencePointMax, EditedDecreeSlot);
    for (uint32_t i = 0; i < Catalogue().ElementNum(); i++) {
        const bool choosable = CanChooseDecree(&Policies(), GameGlobal.Player.UnlockedPolicies, Catalogue()[i],
                                               AvailableInfluence);
        // Buttons are reached by position here: decree 0 is expected at index 1 with the clones
        // following in order. A new button placed among them would shift every decree by one.
        panel->GetButton((int32_t)i + 1)->Disabled = !choosable;
    }
}

void ShowDecreesPanel(int32_t slot)
{
    ShowPanel(DECREES_PANEL);
    // The order matters: the slot feeds the availability, the availability sets the Disabled
    // flags, and the layout reads both those flags and the offset just reset.
    EditedDecreeSlot = slot;
    RefreshDecreeAvailability();
    if (CGuiPanel* panel = Window()) {
        panel->GetSlider(L"SLD_DECREE_BAR")->SliderPosition = 0;
    }
    DecreeScrollOffset = 0;
    LayoutDecreeButtons();
}

// Strictly inside the panel's rectangle, in GUI units.
static bool PointerInside(const CGuiPanel* panel, const qeFloat2& p)
{
    return p.x > panel->Position.x && p.x < panel->Position.x + panel->Size.x && p.y > panel->Position.y &&
           p.y < panel->Position.y + panel->Size.y;
}

static void ChooseCatalogueDecree(int32_t i)
{
    // Unlocked at the first choice only, and not at all in the game mode without statistics.
    if (!IsAchievementUnlocked(DECREE_ACHIEVEMENT) && GameGlobal.NewGameMode != GAME_MODE_NO_STATISTICS) {
        UnlockAchievementPlatformDepend(DECREE_ACHIEVEMENT);
    }
    // The choice is made before the slots are redrawn, and the bonuses are recalculated before the
    // overview's details and bonus list, so that neither is built from the figures of the previous
    // decree.
    ChooseDecree(&Policies(), EditedDecreeSlot, Catalogue()[(uint32_t)i], CoinsInStock());
    RefreshOverviewTitleAndSlots();
    HidePanel(DECREES_PANEL);
    RecalculateGlobalBonuses(&GameGlobal.Player.GlobalBonuses);
    ShowOverviewDetails();
    ShowOverviewBonusList();
}

static void UpdateScrolling(CGuiPanel* panel)
{
    CSlider* slider = panel->GetSlider(L"SLD_DECREE_BAR");
    const bool down = Input.Cursor.wheelDown != 0;
    const bool up = Input.Cursor.wheelUp != 0;
    if (down) {
        // Held at the slider's maximum, and at 0 in the upward step; when the maximum is 0 the
        // wheel leaves the list where it is.
        slider->SliderPosition = slider->SliderPosition + DECREE_WHEEL_STEP > slider->SliderPositionMax
                                     ? slider->SliderPositionMax : slider->SliderPosition + DECREE_WHEEL_STEP;
    }
    if (up) {
        slider->SliderPosition = slider->SliderPosition - DECREE_WHEEL_STEP < 0 ? 0 : slider->SliderPosition - DECREE_WHEEL_STEP;
    }
    // The controls are moved only when the slider or the wheel was used, not each frame.
    if (slider->Changed || down || up) {
        DecreeScrollOffset = slider->SliderPosition;
        LayoutDecreeButtons();
    }
}

void UpdateDecreesPanel()
{
    // Called before the visibility test, so the row is looked up on the first update even while
    // the window is closed.
    DecreesCoinRow();
    CGuiPanel* panel = Window();
    if (!panel || !IsPanelVisible(DECREES_PANEL)) {
        return;
    }
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        HidePanel(DECREES_PANEL);
    }
    const qeFloat2 pointer = GetGuiMousePosition();
    if (Input.Cursor.leftPressed && !PointerInside(panel, pointer)) {
        HidePanel(DECREES_PANEL);
        Input.Cursor.leftPressed = 0;          // the town overview, updated next, does not see it
    }
    if (pointer.y < panel->Position.y + DECREE_LIST_TOP || pointer.y > panel->Position.y + DECREE_LIST_BOTTOM) {
        QEngine->HintRequest.Kind = -1;        // no tooltip of a button scrolled out of the list
    }
    for (uint32_t i = 0; i < Catalogue().ElementNum(); i++) {
        // The same shift by one as in RefreshDecreeAvailability; the two must change together.
        CButton* button = panel->GetButton((int32_t)i + 1);
        if (button->Clicked && !button->Disabled) {
            ChooseCatalogueDecree((int32_t)i);
            break;                             // the window is closed: one choice a frame
        }
    }
    UpdateScrolling(panel);
    // While the window stays open the choices are checked again once a new day begins, since the
    // influence and the unlocked policies may have changed.
    if (GameGlobal.GameCalendar.NewDay) {
        RefreshDecreeAvailability();
    }
}
