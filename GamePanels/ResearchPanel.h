#pragma once
// The research window (panel 29): every research of the city's research manager as a box on
// a grid of tree columns and rows, joined to its prerequisites by connector lines, with its
// name, duration and up to three prices, a progress bar for the active research and a full
// one for the done ones, a badge with its place in the queue, and the panorama behind the
// tree scrolled sideways with the slider, the wheel or a drag. A click on a box asks the
// research tree to queue it (or take it out) and, when it can be afforded now, to start it;
// the requests go to the game's request list, which the game update serves in its next
// frame, and the window refills when the manager reports the queue changed. The window
// holds no rule of the research: queueable, the queue and the start are the manager's.
// Main thread only.
#include "QE_Container.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Math.h"

#include <cstdint>

class ResearchManager;
struct ResearchRecord;

const int32_t RESEARCH_PANEL            = 29;
const int32_t RESEARCH_CONNECTOR_POOL   = 250;
const int32_t RESEARCH_HINT_KIND        = 19;          // the tooltip of a research box
const float   RESEARCH_COLUMN_STEP      = 290.0f;      // one tree column; also the wheel's step
const float   RESEARCH_ROW_STEP         = 103.0f;
const float   RESEARCH_BOX_WIDTH        = 260.0f;
const float   RESEARCH_BOX_HEIGHT       = 105.0f;
const float   RESEARCH_PANEL_WIDTH      = 1530.0f;
const float   RESEARCH_PANEL_HEIGHT     = 920.0f;
const float   RESEARCH_VIEW_LENGTH      = 1468.0f;     // the tree area's width
const int32_t RESEARCH_PANORAMA_TRAVEL  = 2628;        // the panorama's width less the view's
const float   RESEARCH_BAR_FULL_SCALE   = 23.0f;
const float   RESEARCH_LOCKED_ALPHA     = 0.84f;

// The window's state for the program run; not saved with the game.
struct ResearchPanelState {
    int32_t             Hovered = -1;          // research under the pointer, -1 none
    float               Scroll = 0.0f;         // pixels the tree is moved to the left
    int32_t             LastSliderValue = 0;
    int32_t             LargestColumn = 0;
    int32_t             SliderRange = 0;       // at least 0 (a tree of five columns or fewer does not scroll)
    uint32_t            LastQueueChanges = 0;  // the manager's count at the last refill
    CContainer<int32_t> Connectors{ RESEARCH_CONNECTOR_POOL, RESEARCH_CONNECTOR_POOL };   // sprite holders, pool order
    KineticScroll       Kinetic;
};
extern ResearchPanelState ResearchPanel;

void InitResearchPanel();
void ShowResearchPanel();
void HideResearchPanel();
void UpdateResearchPanel();
void FillResearchPanel();
bool IsResearchQueueable(int32_t research);

// ---------------------------------------------------------------------------------------
// The layout rules, each a pure function of its inputs.

// The box's top-left corner in panel coordinates for a tree column and row at a scroll offset.
qeFloat2 ResearchBoxOrigin(int32_t column, int32_t row, float scroll);
bool     IsResearchBoxShown(float x);          // -239 <= x <= 1487
// The box's rectangle as the record keeps it: left and top cut toward zero, 260 x 105.
void     ResearchBoxRect(const qeFloat2& origin, int32_t rect[4]);
// Source rectangles (u from, u to, v from, v to): the box by state and kind, the badge by
// queue slot (0..3) and kind.
enum EResearchBoxState : int32_t { RESEARCH_BOX_AVAILABLE = 0, RESEARCH_BOX_LOCKED = 1, RESEARCH_BOX_DONE = 2 };
qeFloat4 ResearchBoxSource(int32_t state, int32_t kind);
qeFloat4 ResearchBadgeSource(int32_t slot, int32_t kind);
// (largest column - 4) x 290, held at 0 for a tree that fits the view.
int32_t  ResearchSliderRange(int32_t largestColumn);
// The panorama window's left edge: the smallest integer not below scroll / range x 2628,
// within 0..2628; 0 while the range is 0.
int32_t  ResearchPanoramaU(float scroll, int32_t range);
// The slider's value after a wheel step (+1 down, -1 up), within 0..range.
int32_t  ResearchWheelValue(int32_t value, int32_t range, int32_t step);
// The pointer, in panel coordinates, lies where the boxes answer it.
bool     IsInResearchTreeArea(const qeFloat2& mouse);

// One piece of a prerequisite link: source rectangle, scale and position.
struct ResearchConnectorPiece {
    qeFloat4 Source;
    qeFloat2 Scale;
    qeFloat2 Position;
};
const int RESEARCH_LINK_MAX_PIECES = 4;
// The pieces that join prerequisite P (its tree column and row and its box's origin) to the
// research T (its column and row); 0 for a placement no shape joins.
int ResearchLinkPieces(int32_t fromColumn, int32_t fromRow, const qeFloat2& fromOrigin, int32_t toColumn, int32_t toRow,
                       ResearchConnectorPiece pieces[RESEARCH_LINK_MAX_PIECES]);
