/*
 * Draws the research tree window, scrolls it and turns mouse presses into research requests.
 * InitResearchPanel clones the numbered prototype controls once per research and makes a pool of
 * connector sprites; FillResearchPanel then places boxes, badges, bars, prices and links from the
 * manager's records and the current scroll. UpdateResearchPanel runs the frame: closing, hover and
 * presses per box, the running bar, a refill when the manager reports a change, and scrolling
 * last. Research itself is not started or queued here: presses append entries to
 * GameGlobal.ResearchRequests. The ResearchPanel state ties the steps together, and a control's
 * name suffix is its research's position in the manager's list.
 */
#include "ResearchPanel.h"
#include "WindowsBar.h"
#include "Dunmarrow3Tutorial.h"
#include "Morvane_CityStock.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_Quests.h"
#include "Morvane_Research.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_ResearchEffects.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>
#include <cwchar>

// Scroll is the value the drawing uses; the slider position and the kinetic offset are kept in
// step with it by UpdateScrolling. Connectors holds sprite indexes, not pointers, and Hovered is
// -1 when no box is highlighted.
ResearchPanelState ResearchPanel;

namespace {

const int32_t RESOURCE_TABLE = 34;
const int32_t RESOURCE_ICON_COLUMN = 6;
const int32_t CAMPAIGN_MODE = 1;               // the game mode in which the military researches show
const int32_t TUTORIAL_RESEARCH_STEP = 15;
const int32_t QUEST_STARTABLE_STATE = 3;       // a military research's quest is the shown one
const qeFloat3 NORMAL_COLOUR(1.0f, 1.0f, 1.0f);
const qeFloat3 HOVER_COLOUR(1.3f, 1.3f, 1.3f);
const qeFloat3 LINK_DONE_COLOUR(1.0f, 1.0f, 0.64f);
const qeFloat3 LINK_OPEN_COLOUR(0.3f, 0.3f, 0.3f);
// The source is one unit wide (784 to 785), so a horizontal scale of n draws a line n units long.
const float    HORIZONTAL_PIECE[4] = { 784.0f, 785.0f, 9.0f, 15.0f };
// Both bends are 34 units wide, the same 34 that ResearchLinkPieces adds to a straight link.
const float    UP_U[2] = { 795.0f, 829.0f };
const float    DOWN_U[2] = { 831.0f, 865.0f };

// The queue badge is not listed here because BuildResearchControls hides what it builds from this
// list, while the badge is left to the refill.
const wChar* const BOX_KEYS[] = { L"SPR_RESEARCH_BOX_NOR_%d", L"SPR_RESEARCH_BOX_BAR_%d" };
const wChar* const LABEL_KEYS[] = { L"LAB_RESEARCH_BOX_NAME_%d", L"LAB_RESEARCH_BOX_DUR_%d", L"LAB_RESEARCH_BOX_PRICE_A_%d",
                                    L"LAB_RESEARCH_BOX_PRICE_B_%d", L"LAB_RESEARCH_BOX_PRICE_C_%d" };
// Position k here matches cost k of a record, so a research shows at most three costs.
const wChar* const PRICE_KEYS[3] = { L"LAB_RESEARCH_BOX_PRICE_A_%d", L"LAB_RESEARCH_BOX_PRICE_B_%d",
                                     L"LAB_RESEARCH_BOX_PRICE_C_%d" };

ResearchManager& Manager()
{
    return GameGlobal.Research;
}

// Null while the panel table is too short to hold the window; the entry points that use the window
// test for this before touching a control.
CGuiPanel* Window()
{
    return PanelTable.ElementNum() > (uint32_t)RESEARCH_PANEL ? PanelTable[(uint32_t)RESEARCH_PANEL] : nullptr;
}

// The order is left, right, top, bottom, not two corner points; the source rectangles below depend
// on it.
qeFloat4 Rect4(float u0, float u1, float v0, float v1)
{
    return qeFloat4(u0, u1, v0, v1);
}

// A numbered control of research i, looked up by its name.
CSpriteHolder* BoxSprite(CGuiPanel* panel, const wChar* pattern, int32_t i)
{
    wChar key[64];
    FormatString(key, 64, pattern, i);
    return panel->GetSpriteHolder(key);
}

CLabel* BoxLabel(CGuiPanel* panel, const wChar* pattern, int32_t i)
{
    wChar key[64];
    FormatString(key, 64, pattern, i);
    return panel->GetLabel(key);
}

void HideLabel(CLabel* label)
{
    label->Show(false);
    ResetTextLayout(&label->TextScroll);
}

// The research is left out of the window: the military ones outside the campaign.
bool IsHiddenResearch(const ResearchRecord* research)
{
    return GameGlobal.NewGameMode != CAMPAIGN_MODE && research->Military;
}

float DraftingBonus()
{
    // -2 means not looked up yet. The lookup waits until the bonus list has rows, so an early call
    // returns 0 without fixing a wrong index; a negative index counts as no bonus.
    static int32_t index = -2;                 // the bonus's row, the same in every city
    GlobalBonusManager* bonuses = &GameGlobal.Player.GlobalBonuses;
    if (index == -2 && bonuses->TotalList.ElementNum() > 0) {
        index = GetGlobalBonusIndex(bonuses, L"RESEARCH_DRAFTING");
    }
    return index >= 0 ? GetGlobalBonusValue(bonuses, index) : 0.0f;
}

float StockOf(int32_t resource)
{
    return GameGlobal.Player.Resources.GetResourceQuantity(resource);
}

wChar IconOf(int32_t resource)
{
    // The table field is a number used as a character code, which WritePrice prints with %c in
    // front of the amount.
    return (wChar)QueryFieldInt(RESOURCE_TABLE, resource, RESOURCE_ICON_COLUMN);
}

// Gives the first slot holding this list position, or -1 when it is not queued; callers must test
// for -1 before choosing a badge picture.
int32_t QueueSlotOf(int32_t index)
{
    for (int32_t slot = 0; slot < RESEARCH_QUEUE_SLOTS; slot++) {
        if (Manager().Queue[slot] == index) {
            return slot;
        }
    }
    return -1;
}

bool IsActive(const ResearchRecord* research)
{
    return Manager().Active == research;
}

// A price in red when the stock holds less than it (unless told the price is met).
void WritePrice(CLabel* label, const ResearchCost* cost, bool met)
{
    wChar text[64];
    // A stock equal to the price is enough, which agrees with the test in IsStartable. With a
    // price of 50, a stock of 50 is plain and 49.5 is red.
    if (met || StockOf(cost->Resource) >= (float)cost->Amount) {
        FormatString(text, 64, L"%c %d", IconOf(cost->Resource), cost->Amount);
    } else {
        FormatString(text, 64, L"%c <CFF3333FF>%d<C>", IconOf(cost->Resource), cost->Amount);
    }
    label->SetText(text);
}

qeFloat2 MouseInPanel(const CGuiPanel* panel)
{
    // The scale is divided out before the panel's position is subtracted, because positions and
    // box rectangles are in unscaled units. At scale 1.5, a cursor x of 300 becomes 200, and a
    // panel at 50 gives 150.
    qeFloat2 mouse = Input.Cursor.renderPos;
    if (QEngine && QEngine->GuiScaling) {
        mouse.x /= QEngine->GuiScaleX;
        mouse.y /= QEngine->GuiScaleY;
    }
    return qeFloat2(mouse.x - panel->Position.x, mouse.y - panel->Position.y);
}

// A press outside the window closes it, but for one on the window buttons: their research
// button toggles the window on its release, which would open it again once the press had
// closed it.
bool PressOnTheWindowButtons()
{
    const CGuiPanel* bar =
        PanelTable.ElementNum() > (uint32_t)WINDOW_BUTTONS_PANEL ? PanelTable[(uint32_t)WINDOW_BUTTONS_PANEL] : nullptr;
    if (!bar || !bar->Visible) {
        return false;
    }
    const qeFloat2 at = MouseInPanel(bar);
    return at.x >= 0.0f && at.y >= 0.0f && at.x <= bar->Size.x && at.y <= bar->Size.y;
}

// Requests are appended in call order and carry the research's list position, not a pointer to its
// record.
void PostRequest(int32_t kind, int32_t research)
{
    ResearchRequest* request = GameGlobal.ResearchRequests.AddNew();
    request->Kind = kind;
    request->Research = research;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The layout rules

qeFloat2 ResearchBoxOrigin(int32_t column, int32_t row, float scroll)
{
    // Scroll moves boxes sideways only. At scroll 0, column 0 and row 0 start at (46, 45).
    return qeFloat2((float)column * RESEARCH_COLUMN_STEP + 46.0f - scroll, (float)row * RESEARCH_ROW_STEP + 45.0f);
}

bool IsResearchBoxShown(float x)
{
    // Takes a box's left edge. The box picture is 260 units wide, so at -239 its last 21 units
    // still reach past the panel's left edge; further left or beyond 1487 the box is hidden.
    return x >= -239.0f && x <= 1487.0f;
}

void ResearchBoxRect(const qeFloat2& origin, int32_t rect[4])
{
    // The corner is cut to whole units and the far edges are added to the cut values, so the
    // rectangle keeps one size at any scroll. InsideBoxRect tests the mouse against it.
    rect[0] = (int32_t)origin.x;
    rect[1] = (int32_t)origin.y;
    rect[2] = rect[0] + (int32_t)RESEARCH_BOX_WIDTH;
    rect[3] = rect[1] + (int32_t)RESEARCH_BOX_HEIGHT;
}

qeFloat4 ResearchBoxSource(int32_t state, int32_t kind)
{
    // State picks the column of the sheet and kind the row; a kind outside 0 to 2 uses the fourth
    // row. A locked box of kind 1 reads u 260 to 520 and v 105 to 210.
    const float u = state == RESEARCH_BOX_DONE ? 520.0f : state == RESEARCH_BOX_AVAILABLE ? 0.0f : 260.0f;
    const float v = kind >= 0 && kind <= 2 ? 105.0f * (float)kind : 315.0f;
    return Rect4(u, u + 260.0f, v, v + 105.0f);
}

qeFloat4 ResearchBadgeSource(int32_t slot, int32_t kind)
{
    // Same kind rule as the box picture, with the queue slot choosing the column. Slot 2 of kind 1
    // reads u 104 to 156 and v 834 to 886. A slot of -1 would read left of the sheet, so it must
    // not be passed.
    const float m = kind >= 0 && kind <= 2 ? (float)kind : 3.0f;
    return Rect4(52.0f * (float)slot, 52.0f * (float)slot + 52.0f, 782.0f + 52.0f * m, 834.0f + 52.0f * m);
}

int32_t ResearchSliderRange(int32_t largestColumn)
{
    // Columns 0 to 4 fit without scrolling, so a largest column of 4 gives 0 and one of 6 gives
    // two column steps. Smaller trees would go negative and are held at 0.
    const int32_t range = (largestColumn - 4) * (int32_t)RESEARCH_COLUMN_STEP;
    return range > 0 ? range : 0;
}

int32_t ResearchPanoramaU(float scroll, int32_t range)
{
    if (range <= 0) {
        return 0;                              // nothing to scroll: no division by the empty range
    }
    // Scales the scroll to the picture's own travel and rounds up: half the range shows half the
    // travel.
    const double u = std::ceil((double)scroll / (double)range * (double)RESEARCH_PANORAMA_TRAVEL);
    // Written as a negation so that a NaN also ends at 0 instead of reaching the integer cast.
    if (!(u > 0.0)) {
        return 0;
    }
    return u > (double)RESEARCH_PANORAMA_TRAVEL ? RESEARCH_PANORAMA_TRAVEL : (int32_t)u;
}

int32_t ResearchWheelValue(int32_t value, int32_t range, int32_t step)
{
    // One wheel notch moves one whole column, held between 0 and the range, so a notch at either
    // end leaves the value unchanged.
    const int32_t next = value + step * (int32_t)RESEARCH_COLUMN_STEP;
    return next < 0 ? 0 : next > range ? range : next;
}

bool IsInResearchTreeArea(const qeFloat2& mouse)
{
    // Boxes slide under the window's side margins; this test keeps the part of a box lying there
    // from reacting to the mouse. The bounds themselves are outside.
    return mouse.x > 20.0f && mouse.y > 0.0f && mouse.x < RESEARCH_PANEL_WIDTH - 38.0f && mouse.y < RESEARCH_PANEL_HEIGHT;
}

// Writes the sprites that join the right side of one box to the left side of another and returns
// how many were written, at most four. Positions follow fromOrigin, so the scroll is already in
// them. It returns 0 when the target is in the same or an earlier column, or is higher up and two
// or more columns away; the pieces are then left unset.
int ResearchLinkPieces(int32_t fromColumn, int32_t fromRow, const qeFloat2& fromOrigin, int32_t toColumn, int32_t toRow,
                       ResearchConnectorPiece pieces[RESEARCH_LINK_MAX_PIECES])
{
    const float ax = fromOrigin.x + 258.0f;
    const float Y = fromOrigin.y;
    const int32_t columns = toColumn - fromColumn;
    const int32_t d = toRow > fromRow ? toRow - fromRow : fromRow - toRow;
    // For neighbouring rows this is 0 and for rows three apart it is two row steps. In the same
    // row it would be negative, but no branch that uses it is reached then.
    const float run = (float)(d - 1) * RESEARCH_ROW_STEP;   // the vertical run beyond one row
    const qeFloat4 horizontal = Rect4(HORIZONTAL_PIECE[0], HORIZONTAL_PIECE[1], HORIZONTAL_PIECE[2], HORIZONTAL_PIECE[3]);
    auto piece = [&](int n, const qeFloat4& source, const qeFloat2& scale, float x, float y) {
        pieces[n].Source = source;
        pieces[n].Scale = scale;
        pieces[n].Position = qeFloat2(x, y);
    };
    auto half = [](const float* u, float v0, float v1) { return Rect4(u[0], u[1], v0, v1); };
    if (toRow == fromRow && columns >= 1) {
        // A link to the next column is 34 long, and each further column adds one column step.
        piece(0, horizontal, qeFloat2((float)(columns - 1) * RESEARCH_COLUMN_STEP + 34.0f, 1.0f), ax, Y + 50.0f);
        return 1;
    }
    if (columns == 1 && toRow == fromRow + 1) {
        // Neighbouring rows need no stretched middle, so the bend is drawn whole from one sprite,
        // v 1 to 110.
        piece(0, half(DOWN_U, 1.0f, 110.0f), qeFloat2(1.0f, 1.0f), ax, Y + 50.0f);
        return 1;
    }
    if (columns == 1 && toRow == fromRow - 1) {
        piece(0, half(UP_U, 1.0f, 110.0f), qeFloat2(1.0f, 1.0f), ax, Y - 53.0f);
        return 1;
    }
    if (columns == 1 && toRow < fromRow) {
        // The three parts must meet exactly. The upper bend is 54 tall and starts at Y - run - 53,
        // so it ends at Y + 1 - run; the one-unit strip stretched by run continues to Y + 1, where
        // the lower bend starts. Changing one offset opens a gap or an overlap.
        piece(0, half(UP_U, 55.0f, 110.0f), qeFloat2(1.0f, 1.0f), ax, Y + 1.0f);
        piece(1, half(UP_U, 1.0f, 55.0f), qeFloat2(1.0f, 1.0f), ax, Y - (run + 53.0f));
        piece(2, half(UP_U, 55.0f, 56.0f), qeFloat2(1.0f, run), ax, Y + 1.0f - run);
        return 3;
    }
    if (columns == 1 && toRow > fromRow) {
        // Mirrored downwards: the upper bend covers Y + 50 to Y + 104, the strip adds run, and the
        // lower bend starts at Y + run + 104.
        piece(0, half(DOWN_U, 55.0f, 110.0f), qeFloat2(1.0f, 1.0f), ax, Y + run + 104.0f);
        piece(1, half(DOWN_U, 1.0f, 55.0f), qeFloat2(1.0f, 1.0f), ax, Y + 50.0f);
        piece(2, half(DOWN_U, 55.0f, 56.0f), qeFloat2(1.0f, run), ax, Y + 104.0f);
        return 3;
    }
    if (columns >= 2 && toRow > fromRow) {
        // Down beside P's box to T's centre line, then along it to T's left edge (for one row
        // the vertical run is empty).
        const float length = (float)(columns - 1) * RESEARCH_COLUMN_STEP;
        piece(0, half(DOWN_U, 55.0f, 110.0f), qeFloat2(1.0f, 1.0f), ax, Y + run + 104.0f);
        piece(1, half(DOWN_U, 1.0f, 55.0f), qeFloat2(1.0f, 1.0f), ax, Y + 50.0f);
        piece(2, half(DOWN_U, 55.0f, 56.0f), qeFloat2(1.0f, run), ax, Y + 104.0f);
        // 292 is the start offset 258 plus the bend's width of 34, so the horizontal line begins
        // where the bend ends.
        piece(3, horizontal, qeFloat2(length, 1.0f), fromOrigin.x + 292.0f, Y + (float)d * RESEARCH_ROW_STEP + 50.0f);
        return 4;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Building the window

static void NameClone(CGuiBaseObject* control, const wChar* pattern, int32_t i)
{
    // The name is what BoxSprite and BoxLabel search for later, so the pattern and number must be
    // the same in both places.
    FormatString(control->KeyName, GUI_KEYNAME_CAPACITY, pattern, i);
}

// The controls of research i: the prototypes for research 0, clones named by i otherwise;
// all hidden, except the badge, whose visibility the refill sets.
static void BuildResearchControls(CGuiPanel* panel, int32_t i)
{
    for (const wChar* pattern : BOX_KEYS) {
        wChar prototype[64];
        FormatString(prototype, 64, pattern, 0);
        // The prototype is found by its 0 name and then used directly for research 0 or cloned for
        // the others. The sprite is fetched by the new index only after the cloning.
        int32_t index = panel->GetSpriteHolderId(prototype);
        if (i > 0) {
            index = panel->CloneSpriteHolderByIndex(index);
            NameClone(panel->GetSpriteHolderByIndex(index), pattern, i);
        }
        panel->GetSpriteHolderByIndex(index)->SetVisible(false);
    }
    for (const wChar* pattern : LABEL_KEYS) {
        wChar prototype[64];
        FormatString(prototype, 64, pattern, 0);
        int32_t index = panel->GetLabelId(prototype);
        if (i > 0) {
            index = panel->CloneLabelByIndex(index);
            NameClone(panel->GetLabelByIndex(index), pattern, i);
        }
        HideLabel(panel->GetLabelByIndex(index));
    }
    if (i > 0) {
        const int32_t badge = panel->CloneSpriteHolderByIndex(panel->GetSpriteHolderId(L"SPR_RESEARCH_STACK_0"));
        NameClone(panel->GetSpriteHolderByIndex(badge), L"SPR_RESEARCH_STACK_%d", i);
    }
}

static void BuildConnectorPool(CGuiPanel* panel)
{
    ResearchPanel.Connectors.DeleteAllPointers();
    // The prototype is pool entry 0 and the source of the clones. FillLinks hands entries out from
    // the front, so their order here is the order of use.
    const int32_t first = panel->GetSpriteHolderId(L"SPR_RESEARCH_BOX_CONNECTION_0");
    for (int32_t n = 0; n < RESEARCH_CONNECTOR_POOL; n++) {
        const int32_t index = n == 0 ? first : panel->CloneSpriteHolderByIndex(first);
        if (n > 0) {
            NameClone(panel->GetSpriteHolderByIndex(index), L"SPR_RESEARCH_BOX_CONNECTION_%d", n);
        }
        panel->GetSpriteHolderByIndex(index)->SetVisible(false);
        *ResearchPanel.Connectors.AddNew() = index;
    }
}

static void ResetKineticScroll()
{
    KineticScroll& k = ResearchPanel.Kinetic;
    ResetTextLayoutAndContent(&k);
    k.DragArea[0] = 21.0f;
    k.DragArea[1] = 1489.0f;
    k.DragArea[2] = 42.0f;
    k.DragArea[3] = 912.0f;
    k.Vertical = false;
    k.ViewLength = RESEARCH_VIEW_LENGTH;
    // The content exceeds the view by exactly the slider's range, so an offset and a slider
    // position mean the same distance. SliderRange must therefore be set before this runs. With a
    // range of 0 the lengths are equal and UpdateScrolling skips dragging.
    k.ContentLength = (float)ResearchPanel.SliderRange + RESEARCH_VIEW_LENGTH;
    ResetTextLayout(&k);
}

void InitResearchPanel()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    ResearchManager& manager = Manager();
    int32_t largest = 0;
    // Controls are made for the hidden military researches too, so that the name suffix stays
    // equal to the list position. Their columns also count towards the scroll range.
    for (uint32_t i = 0; i < manager.Researches.ElementNum(); i++) {
        BuildResearchControls(panel, (int32_t)i);
        if (manager.Researches[i]->Position[0] > largest) {
            largest = manager.Researches[i]->Position[0];
        }
    }
    ResearchPanel.LargestColumn = largest;
    BuildConnectorPool(panel);
    ResearchPanel.SliderRange = ResearchSliderRange(largest);
    CSlider* slider = panel->GetSlider(L"SLD_RESEARCH_BAR");
    slider->SliderPositionMax = ResearchPanel.SliderRange;
    slider->SliderPosition = 0;
    // A tree that fits the view does not scroll: its slider is not shown.
    slider->SetVisible(ResearchPanel.SliderRange > 0);
    // Clip rectangle 1 has to be last in the draw order, and the cloning above has added controls,
    // so it is moved to the front here, before the draw list is rebuilt.
    if (panel->ClipRect.ElementNum() > 1 && panel->ClipRect[1]->DrawOrder != panel->CreationCounter - 1) {
        panel->BringToFrontClipRectByIndex(1);
    }
    panel->RebuildDrawList();
    PlacePanelInsideScreen(panel, qeFloat2(RESEARCH_PANEL_WIDTH, RESEARCH_PANEL_HEIGHT));
    ResetKineticScroll();
}

void ShowResearchPanel()
{
    ShowPanel(RESEARCH_PANEL);
    // UpdateResearchPanel does nothing while the window is hidden, so changes made meanwhile are
    // drawn by this refill.
    FillResearchPanel();
    CompleteTutorialStepIfCurrent(TUTORIAL_RESEARCH_STEP);
}

void HideResearchPanel()
{
    if (PanelTable.ElementNum() > (uint32_t)RESEARCH_PANEL && IsPanelVisible(RESEARCH_PANEL)) {
        HidePanel(RESEARCH_PANEL);
    }
}

bool IsResearchQueueable(int32_t research)
{
    // Calls the two-argument overload with the game's manager; it does not call itself.
    return IsResearchQueueable(&Manager(), research);
}

// ---------------------------------------------------------------------------------------
// The refill

static void HideResearchControls(CGuiPanel* panel, int32_t i)
{
    for (const wChar* pattern : BOX_KEYS) {
        BoxSprite(panel, pattern, i)->SetVisible(false);
    }
    for (const wChar* pattern : LABEL_KEYS) {
        HideLabel(BoxLabel(panel, pattern, i));
    }
    BoxSprite(panel, L"SPR_RESEARCH_STACK_%d", i)->SetVisible(false);
}

static int32_t BoxState(const ResearchRecord* research)
{
    // Done is tested first, so a finished research that is still marked available shows as done.
    return research->Done ? RESEARCH_BOX_DONE : research->Available ? RESEARCH_BOX_AVAILABLE : RESEARCH_BOX_LOCKED;
}

static void PlaceLabel(CLabel* label, const qeFloat2& at, float alpha, bool shown)
{
    label->SetPosition(at);
    label->SetAlpha(alpha);
    label->Show(shown);
}

static void FillBox(CGuiPanel* panel, ResearchRecord* research, int32_t i)
{
    const float alpha = research->Done || research->Available ? 1.0f : RESEARCH_LOCKED_ALPHA;
    const qeFloat2 origin = ResearchBoxOrigin(research->Position[0], research->Position[1], ResearchPanel.Scroll);
    const bool shown = IsResearchBoxShown(origin.x);
    // The hit rectangle is refreshed along with the picture. A change of scroll without a refill
    // would leave the mouse testing the old places.
    ResearchBoxRect(origin, research->BoxRect);

    CSpriteHolder* box = BoxSprite(panel, L"SPR_RESEARCH_BOX_NOR_%d", i);
    box->SetPosition(origin);
    box->SetSourceRect(ResearchBoxSource(BoxState(research), research->Kind));
    box->SetAlpha(alpha);
    // A refill can happen while the mouse rests on a box. UpdateHoverColour recolours only when
    // the hovered box changes, so the highlight has to be set here as well.
    box->SetColorRGB(i == ResearchPanel.Hovered ? HOVER_COLOUR : NORMAL_COLOUR);
    box->SetVisible(shown);

    CSpriteHolder* badge = BoxSprite(panel, L"SPR_RESEARCH_STACK_%d", i);
    badge->SetPosition(qeFloat2(origin.x + 243.0f, origin.y - 1.0f));
    // A finished research shows no badge even if its position is still in the queue.
    const int32_t slot = research->Done ? -1 : QueueSlotOf(i);
    if (slot >= 0) {
        badge->SetSourceRect(ResearchBadgeSource(slot, research->Kind));
    }
    badge->SetVisible(slot >= 0 && shown);

    CSpriteHolder* bar = BoxSprite(panel, L"SPR_RESEARCH_BOX_BAR_%d", i);
    bar->SetPosition(qeFloat2(origin.x + 15.0f, origin.y + 37.0f));
    const ResearchManager& manager = Manager();
    // The test on Required prevents a division by zero. A progress of 3 out of 12 draws a quarter
    // of the full bar.
    if (IsActive(research) && manager.Required > 0.0f) {
        bar->SetScale(qeFloat2(RESEARCH_BAR_FULL_SCALE * manager.Progress / manager.Required, 1.0f));
        bar->SetVisible(true);
    } else if (research->Done) {
        bar->SetScale(qeFloat2(RESEARCH_BAR_FULL_SCALE, 1.0f));
        bar->SetVisible(true);
    } else {
        bar->SetVisible(false);
    }

    CLabel* name = BoxLabel(panel, L"LAB_RESEARCH_BOX_NAME_%d", i);
    name->SetText(research->Caption);
    PlaceLabel(name, qeFloat2(origin.x, origin.y + 8.0f), alpha, shown);
    wChar days[64], text[64];
    GetTextFromTextListByKeyName(days, 64, L"HINT_Days");
    // The shortened time is cut to whole days, not rounded: 10 days with a bonus of 0.25 is 7.5
    // and shows as 7.
    FormatString(text, 64, L"%d %s", (int32_t)((1.0f - DraftingBonus()) * research->Time), days);
    CLabel* duration = BoxLabel(panel, L"LAB_RESEARCH_BOX_DUR_%d", i);
    duration->SetText(text);
    PlaceLabel(duration, qeFloat2(origin.x, origin.y + 72.0f), alpha, shown);

    // For a finished, running or startable research the stock is not compared, so its price does
    // not turn red when the stock falls later.
    const bool priceMet = research->Done || IsActive(research) || research->Startable;
    const float priceX[3] = { 10.0f, 90.0f, 170.0f };
    for (uint32_t k = 0; k < 3; k++) {
        CLabel* price = BoxLabel(panel, PRICE_KEYS[k], i);
        // Labels without a cost must be hidden on each refill, since they share the patterns of
        // those in use.
        if (k >= research->Costs.ElementNum()) {
            HideLabel(price);
            continue;
        }
        WritePrice(price, research->Costs[k], priceMet);
        PlaceLabel(price, qeFloat2(origin.x + priceX[k], origin.y + 48.0f), alpha,
                   k == 0 ? shown : origin.x <= 1487.0f);
    }
}

// The links of research T to its prerequisites from the pool, from position *next on; a link
// for which the pool has too few pieces left is skipped.
static void FillLinks(CGuiPanel* panel, const ResearchRecord* target, uint32_t* next)
{
    for (int32_t p = 0; p < target->Prerequisites.Size; p++) {
        const ResearchRecord* from = GetResearch(&Manager(), target->Prerequisites[p]);
        if (!from || IsHiddenResearch(from)) {
            continue;                          // an unknown prerequisite has no box to start from
        }
        ResearchConnectorPiece pieces[RESEARCH_LINK_MAX_PIECES];
        // Worked out from the grid position, not read from BoxRect: the prerequisite may come
        // later in the list and not have been placed yet in this refill, and the rectangle has
        // lost its fractions.
        const qeFloat2 origin = ResearchBoxOrigin(from->Position[0], from->Position[1], ResearchPanel.Scroll);
        const int count = ResearchLinkPieces(from->Position[0], from->Position[1], origin, target->Position[0],
                                             target->Position[1], pieces);
        if (count == 0) {
            LogMessage(L"Error! Research <%d> Line can't create: %d", target->Index, p);
            continue;
        }
        // Skips this link but goes on, because a shorter one may still fit. With two sprites left,
        // a four-piece link is dropped and a later one-piece link is drawn.
        if (*next + (uint32_t)count > ResearchPanel.Connectors.ElementNum()) {
            continue;
        }
        for (int n = 0; n < count; n++) {
            CSpriteHolder* piece = panel->GetSpriteHolderByIndex(*ResearchPanel.Connectors[(*next)++]);
            piece->SetSourceRect(pieces[n].Source);
            piece->SetScale(pieces[n].Scale);
            piece->SetPosition(pieces[n].Position);
            // The colour depends on the prerequisite alone, so each link into a box lights up as
            // its own source is finished.
            piece->SetColorRGB(from->Done ? LINK_DONE_COLOUR : LINK_OPEN_COLOUR);
            piece->SetVisible(true);
        }
    }
}

// Redraws the tree from the records and can be called at any time after the set-up. The connector
// position runs on through the whole list, so links of different researches never share a sprite.
void FillResearchPanel()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    ResearchManager& manager = Manager();
    uint32_t next = 0;
    for (uint32_t i = 0; i < manager.Researches.ElementNum(); i++) {
        ResearchRecord* research = manager.Researches[i];
        if (IsHiddenResearch(research)) {
            HideResearchControls(panel, (int32_t)i);
            continue;
        }
        FillBox(panel, research, (int32_t)i);
        FillLinks(panel, research, &next);
    }
    // Sprites beyond the last one used may still show links from an earlier refill, so they are
    // hidden.
    for (uint32_t n = next; n < ResearchPanel.Connectors.ElementNum(); n++) {
        panel->GetSpriteHolderByIndex(*ResearchPanel.Connectors[n])->SetVisible(false);
    }
    for (uint32_t i = 0; i < manager.Researches.ElementNum(); i++) {
        ResearchRecord* research = manager.Researches[i];
        research->Queueable = IsResearchQueueable((int32_t)i) ? 1 : 0;
    }
    // Remembering the counter stops UpdateResearchPanel from refilling again for the same queue
    // change.
    ResearchPanel.LastQueueChanges = manager.QueueChanges;
}

// ---------------------------------------------------------------------------------------
// The frame

static bool InsideBoxRect(const ResearchRecord* research, const qeFloat2& mouse)
{
    const int32_t* r = research->BoxRect;
    // The edges do not count as inside, so a mouse exactly on a border hits nothing.
    return mouse.x > (float)r[0] && mouse.x < (float)r[2] && mouse.y > (float)r[1] && mouse.y < (float)r[3];
}

// Startable now: available, every cost in stock, nothing running, and for the military ones
// their quest shown; in the campaign the gathering hall waits for the first quest's end.
static bool IsStartable(const ResearchRecord* research)
{
    for (uint32_t k = 0; k < research->Costs.ElementNum(); k++) {
        if ((float)research->Costs[k]->Amount > StockOf(research->Costs[k]->Resource)) {
            return false;
        }
    }
    if (Manager().Active) {
        return false;
    }
    const QuestManager& quests = GameGlobal.Quests;
    if (research->Military) {
        bool shown = false;
        for (uint32_t q = 0; q < quests.Quests.ElementNum(); q++) {
            // The quest and the research are paired by equal keys, and the first match decides.
            // Without a match the research cannot be started.
            if (wcscmp(quests.Quests[q]->Key, research->Key) == 0) {
                shown = quests.Quests[q]->State == QUEST_STARTABLE_STATE;
                break;
            }
        }
        if (!shown) {
            return false;
        }
    }
    if (GameGlobal.NewGameMode == CAMPAIGN_MODE && wcscmp(research->Key, L"GatheringHall") == 0) {
        return GetQuestState(&quests, 0) == QUEST_DONE;   // an empty quest list reads state 0
    }
    return true;
}

static void UpdateBox(CGuiPanel* panel, ResearchRecord* research, int32_t i, const qeFloat2& mouse)
{
    const bool pressed = Input.Cursor.leftPressed != 0;
    const bool over = IsInResearchTreeArea(mouse) && InsideBoxRect(research, mouse);
    // A press on a box that may also be started posts this toggle first and the start request
    // further down, so both can enter the list from one press.
    if (pressed && over && !research->Done && !IsActive(research) && (research->Available || research->Queueable)) {
        // The tree takes it into the queue or out of it in the next game update; the refill
        // follows when the manager reports the change (a full queue changes nothing).
        PostRequest(RESEARCH_REQUEST_TOGGLE_QUEUE, i);
    }
    if (research->Available && !research->Done) {
        // Checked anew each frame, because the stock, the running research and the quests can
        // change without a refill.
        research->Startable = IsStartable(research) ? 1 : 0;
        if (IsFastResearchSwitchOn() || research->Startable || IsActive(research)) {
            if (over) {
                // Only a box that passes the test above becomes hovered. Others still show their
                // hint, and a press on them may begin a drag of the tree.
                ResearchPanel.Hovered = i;
                if (pressed && !IsActive(research)) {
                    PostRequest(RESEARCH_REQUEST_START, i);
                }
            }
            BoxSprite(panel, L"SPR_RESEARCH_BOX_NOR_%d", i)->SetAlpha(1.0f);
            BoxLabel(panel, L"LAB_RESEARCH_BOX_NAME_%d", i)->SetAlpha(1.0f);
            BoxLabel(panel, L"LAB_RESEARCH_BOX_DUR_%d", i)->SetAlpha(1.0f);
            // The fast research switch is left out on purpose of this value, so a price the stock
            // cannot meet stays red even when the switch allows the start.
            const bool met = research->Startable || IsActive(research);
            for (uint32_t k = 0; k < 3 && k < research->Costs.ElementNum(); k++) {
                CLabel* price = BoxLabel(panel, PRICE_KEYS[k], i);
                price->SetAlpha(1.0f);
                WritePrice(price, research->Costs[k], met);
            }
        }
    }
    if (over) {
        SetHintWithId(QEngine, RESEARCH_HINT_KIND, i);
    }
}

// Recolours at most two boxes, the one left and the one entered; -1 on either side means there is
// no box to touch.
static void UpdateHoverColour(CGuiPanel* panel, int32_t before)
{
    if (before == ResearchPanel.Hovered) {
        return;
    }
    if (before >= 0) {
        BoxSprite(panel, L"SPR_RESEARCH_BOX_NOR_%d", before)->SetColorRGB(NORMAL_COLOUR);
    }
    if (ResearchPanel.Hovered >= 0) {
        BoxSprite(panel, L"SPR_RESEARCH_BOX_NOR_%d", ResearchPanel.Hovered)->SetColorRGB(HOVER_COLOUR);
    }
}

static void SetPanoramaWindow(CGuiPanel* panel)
{
    const float u = (float)ResearchPanoramaU(ResearchPanel.Scroll, ResearchPanel.SliderRange);
    panel->GetSpriteHolder(L"SPR_PANORAM_PICTURE")->SetSourceRect(qeFloat4(u, u + RESEARCH_VIEW_LENGTH, 0.0f, 870.0f));
}

// Brings three inputs together: dragging moves the kinetic offset, while the slider and the wheel
// move the slider position. Whichever moved is copied to the other, and the slider's value then
// becomes Scroll. It must run after the boxes are updated, since it reads this frame's Hovered.
static void UpdateScrolling(CGuiPanel* panel, const qeFloat2& mouse)
{
    CSlider* slider = panel->GetSlider(L"SLD_RESEARCH_BAR");
    KineticScroll& k = ResearchPanel.Kinetic;
    // A press on a hovered box belongs to that research, and a slider being dragged already moves
    // the tree, so neither may start a second drag.
    const bool mayDrag = ResearchPanel.Hovered < 0 && !slider->Dragging;
    // Compared as whole units, so a drift from 10.2 to 10.8 causes no refill.
    const int32_t offsetBefore = (int32_t)k.Offset;
    if (k.ContentLength > k.ViewLength) {
        if (Input.Cursor.leftPressed && mayDrag) {
            k.Press(mouse);
        }
        if (Input.Cursor.leftDown) {
            k.Drag(mouse);
        }
        if (Input.Cursor.leftReleased) {
            k.Release();
        }
        if (k.ContentLength > k.ViewLength) {
            k.Update();
        }
    }
    const bool offsetMoved = (int32_t)k.Offset != offsetBefore;
    // The slider moved while the offset stood still, so the offset follows it. Both offsets are
    // set, which leaves no difference between them that could look like motion.
    if (!offsetMoved && slider->SliderPosition != ResearchPanel.LastSliderValue) {
        k.Offset = k.PreviousOffset = (float)slider->SliderPosition;
    } else if (offsetMoved) {
        int32_t value = (int32_t)k.Offset;
        // The offset can lie outside the slider's range, so it is clamped: with a range of 500, an
        // offset of -12 gives 0 and 530 gives 500.
        slider->SliderPosition = value < 0 ? 0 : value > ResearchPanel.SliderRange ? ResearchPanel.SliderRange : value;
    }
    bool wheel = false;
    if (Input.Cursor.wheelDown || Input.Cursor.wheelUp) {
        slider->SliderPosition = ResearchWheelValue(slider->SliderPosition, ResearchPanel.SliderRange, Input.Cursor.wheelDown ? 1 : -1);
        wheel = true;
    }
    if (slider->Changed || offsetMoved || wheel) {
        ResearchPanel.Scroll = (float)slider->SliderPosition;
        FillResearchPanel();
        SetPanoramaWindow(panel);
        if (wheel) {
            // The wheel changed the slider after the two were matched above, so the offset is
            // matched again; otherwise the next drag would start from the old place.
            k.Offset = k.PreviousOffset = (float)slider->SliderPosition;
        }
    }
    // Stored after every change made here, so a difference in the next frame means the slider was
    // moved from elsewhere.
    ResearchPanel.LastSliderValue = slider->SliderPosition;
}

void UpdateResearchPanel()
{
    CGuiPanel* panel = Window();
    if (!panel || !panel->Visible) {
        return;
    }
    ResearchManager& manager = Manager();
    wChar title[128];
    GetTextFromTextListByKeyName(title, 128, manager.Active ? L"CAP_ResearchInProgress" : L"CAP_Research");
    panel->GetLabel(L"LAB_TITLE")->SetText(title);
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        HideResearchPanel();
    }
    const qeFloat2 mouse = MouseInPanel(panel);
    if (Input.Cursor.leftPressed && (mouse.x < 0.0f || mouse.y < 0.0f || mouse.x > panel->Size.x || mouse.y > panel->Size.y) &&
        !PressOnTheWindowButtons()) {
        HideResearchPanel();
    }
    const int32_t before = ResearchPanel.Hovered;
    // Cleared before the loop so that leaving a box removes its highlight; the old value is kept
    // for UpdateHoverColour.
    ResearchPanel.Hovered = -1;
    for (uint32_t i = 0; i < manager.Researches.ElementNum(); i++) {
        if (!IsHiddenResearch(manager.Researches[i])) {
            UpdateBox(panel, manager.Researches[i], (int32_t)i, mouse);
        }
    }
    UpdateHoverColour(panel, before);
    if (manager.Active && manager.Required > 0.0f) {
        // Moves the running bar each frame without a full refill. Row is used as the name suffix,
        // so it must equal the record's position in the list.
        CSpriteHolder* bar = BoxSprite(panel, L"SPR_RESEARCH_BOX_BAR_%d", manager.Active->Row);
        bar->SetScale(qeFloat2(RESEARCH_BAR_FULL_SCALE * manager.Progress / manager.Required, 1.0f));
        bar->SetVisible(true);
    }
    if (manager.CompletedThisFrame || manager.QueueChanges != ResearchPanel.LastQueueChanges) {
        FillResearchPanel();
    }
    UpdateScrolling(panel, mouse);
}
