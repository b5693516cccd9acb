#pragma once
// The graph holder: the editor's one curve editor (editor panel 48). A panel that owns a
// curve (scalar, two-, three- or four-wide) hands it over with OpenGraphHolderCurve; the
// points are then added, deleted, flattened and dragged in place on the owner's curve, the
// view zooms and scrolls, and the keys R (reset the view) and F (drop the points that lie on
// the line of their neighbours) act while the panel is shown. No copy, no undo: the owner
// saves the curve in its own format.
//
// The view window spans (TimeLineCount - 1) time steps of TimeSpread from DeltaTime and
// (ValueLineCount - 1) value steps of ValueSpread from DeltaSpread; it is drawn into the plot
// rectangle x 150..750, y 52.5 (top)..195 (bottom) of the panel. Both spreads are kept at
// 0.01 or more by every path that sets them, so the mapping never divides by zero.
//
// The curve is borrowed: an owner that frees a curve the holder may still point at calls
// ForgetGraphHolderCurve first; the holder then drops it and hides panel 48.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_GUI_Controls.h"

#include <cstdint>

class CGraphUniversal;
class CGraph2;
class CGraph4;


const float GRAPH_PLOT_LEFT = 150.0f;
const float GRAPH_PLOT_RIGHT = 750.0f;
const float GRAPH_PLOT_TOP = 52.5f;
const float GRAPH_PLOT_BOTTOM = 195.0f;
const float GRAPH_MIN_SPREAD = 0.01f;
const float GRAPH_PICK_DISTANCE = 10.0f;       // plotted points nearer the mouse are hit
const float GRAPH_CLEAN_TOLERANCE = 0.0004f;
const int32_t GRAPH_TITLE_CAPACITY = 12;

struct GraphDragPoint {
    float time;
    float componentBits;                       // bit 1 component 0, 2 component 1, 4, 8
};

class CGraphHolder {
public:
    bool                       IsColorValue = false;
    uint8_t                    Mode = 0;      // of the last opening: 0 a screen effect's curve, 1 a part's colour curve
    float                      EditValue[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    CGraphUniversal*           Curve = nullptr;   // borrowed
    CContainer<const wChar>    ElementNames{ 150, 150 };   // borrowed names, one per component
    CContainer<CSpriteLine>    Lines{ 150, 150 };          // pool; the lines belong to panel 48
    int32_t                    TimeLineCount = 7;
    int32_t                    ValueLineCount = 5;
    wChar                      Title[GRAPH_TITLE_CAPACITY] = L"Graph panel";
    float                      MaxValueMinimum = 0.0f;
    float                      MaxValueMaximum = 0.0f;
    float                      MaxTime = 0.0f;
    float                      TimeSpread = 0.0f;
    float                      ValueSpread = 0.0f;
    float                      DeltaTime = 1.0f;
    float                      DeltaSpread = 1.0f;
    float                      HoldTime = 0.0f;
    CContainer<GraphDragPoint> DragPoints{ 150, 150 };     // owned
    int32_t                    SliderTarget = 0;   // 1 DeltaTime, 2 TimeSpread, 3 ValueSpread, 4 DeltaSpread

    ~CGraphHolder();
    void SetTimeSpread(float x);
    void SetValueSpread(float x);
    void SetDeltaTime(float x);
    void SetDeltaSpread(float x);
    // The view state of a reset (the panel's boxes are the panel's business).
    void ResetView();
    // Time and value to panel coordinates, and back.
    float TimeToX(float t) const;
    float ValueToY(float v) const;
    float XToTime(float mx) const;
    float YToValue(float my) const;
    static bool InsidePlot(float mx, float my);
    // One wheel step (up or down) with the modifiers held: left Ctrl time spread, else left
    // Alt the left edge, else left Shift the bottom edge, else the value spread.
    void WheelStep(bool up, bool ctrl, bool alt, bool shift);
};

// The holder made at start-up (null before InitGraphHolderPanel and after the release).
CGraphHolder* GetGraphHolder();
// Makes the holder without touching any panel (start-up makes it through InitGraphHolderPanel).
CGraphHolder* CreateGraphHolder();
void          ReleaseGraphHolderState();

// Curve access by kind (1 to 4; any other kind: nothing, zeros, 0).
int32_t GraphComponentCount(const CGraphUniversal* curve);
int32_t GraphPointCount(const CGraphUniversal* curve);
float   GraphPointTime(const CGraphUniversal* curve, int32_t i);          // 0 outside
void    GraphPointValues(const CGraphUniversal* curve, int32_t i, float out[4]);   // zeros outside
void    GraphValueAt(CGraphUniversal* curve, float t, float out[4]);      // linear, clamped at the ends
void    GraphAddPoint(CGraphUniversal* curve, float t, const float values[4]);   // time order; same time replaces
void    GraphDeletePoint(CGraphUniversal* curve, int32_t i);              // keeps the order

// The edits of the plot. Components are the active ones, in the order given.
// Right double-click: scalar end points go, inner points (and inner points of a component
// of wider curves) take the line of their neighbours; true when a point was hit.
bool GraphRemovePointsNear(CGraphHolder& holder, const int32_t* components, int32_t count, float mx, float my);
// Left double-click: a point at the mouse's time gets the mouse's value in each active
// component (the other components keep the curve's value there).
void GraphCreatePointAt(CGraphHolder& holder, const int32_t* components, int32_t count, float mx, float my);
// Drops every point whose value lies within the tolerance of the line through its current
// neighbours, walking from the second last down to the second.
void CleanGraphHolderCurve();
void CleanGraphCurve(CGraphUniversal* curve);

// A segment of (t0, v0)-(t1, v1) clipped to the view window; false when no part is inside.
// startMoved tells whether the start was moved onto the border.
bool ClipGraphSegment(const CGraphHolder& holder, float& t0, float& v0, float& t1, float& v1, bool* startMoved);

// The opening protocol in one call: the curve, its length, value range and component names
// (exactly the curve's component count; borrowed, they must outlive the panel's use),
// panel 48 moved to (x, y), then ShowGraphHolderPanel.
void OpenGraphHolderCurve(CGraphUniversal* curve, const wChar* const* names, int32_t nameCount, float length,
                          float minimum, float maximum, float x, float y, bool colourValue);
// The same for a two-channel curve (an emitter's size curve, a force-feedback curve) with its
// two component names, and for a four-channel one with four names and a mode flag (1: a
// colour curve, its values drawn in their colours).
void OpenGraph2Editor(CGraph2* curve, float x, float y, float timeSpan, float minimum, float maximum,
                      const wChar* nameX, const wChar* nameY);
void OpenGraph4Editor(CGraph4* curve, float x, float y, float timeSpan, float minimum, float maximum,
                      const wChar* const names[4], int32_t fourComponents);
// The one entry of the four-channel openers (a screen effect mode 0, an assembly part or a
// particle emitter mode 1): the state takes the mode, the curve, the time span (0 for one
// not above 0), the value range and exactly these four channel names, panel 48 moves to
// (x, y) and, for the editor's own state, is shown and filled.
void OpenCurveEditor(CGraphHolder* state, CGraph4* curve, float x, float y, float timeSpan, float minimum, float maximum,
                     const wChar* name0, const wChar* name1, const wChar* name2, const wChar* name3, uint8_t mode);
// The owner is about to free this curve: the holder forgets it (and hides panel 48) when it
// is the edited one.
void ForgetGraphHolderCurve(const CGraphUniversal* curve);

// The panel: laid out once at start-up, shown by an opener, its input every frame (forced
// once after showing), redrawn after every change, freed at shutdown.
void InitGraphHolderPanel();
void ShowGraphHolderPanel();
void ResetGraphHolderView();
void RefreshGraphHolderPanel();
void UpdateGraphHolderPanel(int forced);
void ReleaseGraphHolderPanel();
CSpriteLine* CreateGraphLine();
