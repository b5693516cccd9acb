// The graph holder's state, view rules and curve edits. The panel's layout, drawing and
// per-frame input are in PanelGraphHolderPanel.cpp.

#include "PanelGraphHolder.h"
#include "QE_Graph.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

// The one graph holder; null until CreateGraphHolder and again after ReleaseGraphHolderState, so
// users of GetGraphHolder have to test it.
static CGraphHolder* Holder = nullptr;

CGraphHolder* GetGraphHolder()
{
    return Holder;
}

CGraphHolder* CreateGraphHolder()
{
    if (!Holder) {
        Holder = new CGraphHolder();
    }
    return Holder;
}

void ReleaseGraphHolderState()
{
    delete Holder;
    Holder = nullptr;
}

CGraphHolder::~CGraphHolder()
{
    // Names and lines are borrowed (the opener's names, panel 48's lines); drag entries are owned.
    ElementNames.ClearPointers();
    Lines.ClearPointers();
    DragPoints.DeleteAllPointers();
    Curve = nullptr;
}

// A spread is never below the least step, also when the range left for it is empty or
// reversed (a time range of 0, a value range whose maximum lies below the bottom edge):
// the mapping divides by it.
void CGraphHolder::SetTimeSpread(float x)
{
    if (!(x > GRAPH_MIN_SPREAD)) {
        TimeSpread = GRAPH_MIN_SPREAD;
        return;
    }
    // The cap keeps the last time line from passing MaxTime: MaxTime 12, DeltaTime 0 and 7 lines
    // allow 2 a step, and from DeltaTime 6 just 1. TimeLineCount has to be above 1, or this
    // divides by zero.
    TimeSpread = std::max(GRAPH_MIN_SPREAD, std::min(x, (MaxTime - DeltaTime) / (float)(TimeLineCount - 1)));
}

void CGraphHolder::SetValueSpread(float x)
{
    if (!(x > GRAPH_MIN_SPREAD)) {
        ValueSpread = GRAPH_MIN_SPREAD;
        return;
    }
    ValueSpread = std::max(GRAPH_MIN_SPREAD, std::min(x, (MaxValueMaximum - DeltaSpread) / (float)(ValueLineCount - 1)));
}

void CGraphHolder::SetDeltaTime(float x)
{
    DeltaTime = x < 0.0f ? 0.0f : std::min(x, MaxTime);
}

void CGraphHolder::SetDeltaSpread(float x)
{
    // A value outside the range is ignored, not clamped as in SetDeltaTime. The maximum itself is
    // excluded, so some range is left above the bottom edge for the spread.
    if (MaxValueMinimum <= x && x < MaxValueMaximum) {
        DeltaSpread = x;
    }
}

// Fits the whole range into the 6 time steps and 4 value steps of the plot: times 0 to 12 give a
// step of 2, values 0 to 100 a step of 25. The edges are set first because the spreads are
// computed from them.
void CGraphHolder::ResetView()
{
    DeltaTime = MaxTime > 0.0f ? 0.0f : MaxTime;
    if (MaxValueMinimum < MaxValueMaximum) {
        DeltaSpread = MaxValueMinimum;
    }
    const float s = (MaxTime - DeltaTime) / 6.0f;
    TimeSpread = s <= GRAPH_MIN_SPREAD ? GRAPH_MIN_SPREAD : s;
    const float v = (MaxValueMaximum - DeltaSpread) / 4.0f;
    ValueSpread = v <= GRAPH_MIN_SPREAD ? GRAPH_MIN_SPREAD : v;
}

// Six steps fill the plot's width: with DeltaTime 0 and TimeSpread 2, time 6 lands in the middle.
// Times outside the view give an x outside the plot. XToTime undoes this mapping, so the two have
// to change together.
float CGraphHolder::TimeToX(float t) const
{
    return GRAPH_PLOT_LEFT + (t - DeltaTime) * (GRAPH_PLOT_RIGHT - GRAPH_PLOT_LEFT) / (6.0f * TimeSpread);
}

float CGraphHolder::ValueToY(float v) const
{
    return GRAPH_PLOT_BOTTOM - (v - DeltaSpread) * (GRAPH_PLOT_BOTTOM - GRAPH_PLOT_TOP) / (4.0f * ValueSpread);
}

float CGraphHolder::XToTime(float mx) const
{
    return DeltaTime + 6.0f * TimeSpread * (mx - GRAPH_PLOT_LEFT) / (GRAPH_PLOT_RIGHT - GRAPH_PLOT_LEFT);
}

float CGraphHolder::YToValue(float my) const
{
    return DeltaSpread + 4.0f * ValueSpread * (1.0f - (my - GRAPH_PLOT_TOP) / (GRAPH_PLOT_BOTTOM - GRAPH_PLOT_TOP));
}

bool CGraphHolder::InsidePlot(float mx, float my)
{
    return mx > GRAPH_PLOT_LEFT && mx < GRAPH_PLOT_RIGHT && my > GRAPH_PLOT_TOP && my < GRAPH_PLOT_BOTTOM;
}

// Zooming changes the spread by a twenty-fifth of itself, so a spread of 2 becomes 1.92 on wheel
// up; panning moves by a twenty-fifth of the whole range whatever the zoom. Ctrl goes before alt
// and alt before shift.
void CGraphHolder::WheelStep(bool up, bool ctrl, bool alt, bool shift)
{
    const float sign = up ? 1.0f : -1.0f;
    if (ctrl) {
        SetTimeSpread(TimeSpread - sign * TimeSpread / 25.0f);
    } else if (alt) {
        SetDeltaTime(DeltaTime + sign * MaxTime / 25.0f);
    } else if (shift) {
        SetDeltaSpread(DeltaSpread + sign * std::fabs(MaxValueMinimum - MaxValueMaximum) / 25.0f);
    } else {
        SetValueSpread(ValueSpread - sign * ValueSpread / 25.0f);
    }
}

// Curve access by kind ----------------------------------------------------------------

namespace {

// Casts the curve to the class its graphType names and passes it to f with its number of
// components. For null or an unknown kind f is not called, so callers set their default result
// beforehand.
template <typename F>
void WithCurve(CGraphUniversal* curve, F f)
{
    if (!curve) {
        return;
    }
    switch (curve->graphType) {
    case GRAPH_TYPE_FLOAT: f(*static_cast<CGraph*>(curve), 1); break;
    case GRAPH_TYPE_FLOAT2: f(*static_cast<CGraph2*>(curve), 2); break;
    case GRAPH_TYPE_FLOAT3: f(*static_cast<CGraph3*>(curve), 3); break;
    case GRAPH_TYPE_FLOAT4: f(*static_cast<CGraph4*>(curve), 4); break;
    default: break;
    }
}

// Treats the value as n floats in a row, so V has to be laid out that way with at least n of them.
// Entries of out from n on stay untouched.
template <typename V>
void ToFloats(const V& v, float out[4], int n)
{
    const float* lanes = reinterpret_cast<const float*>(&v);
    for (int k = 0; k < n; k++) {
        out[k] = lanes[k];
    }
}

template <typename V>
V FromFloats(const float in[4], int n)
{
    V v{};
    float* lanes = reinterpret_cast<float*>(&v);
    for (int k = 0; k < n; k++) {
        lanes[k] = in[k];
    }
    return v;
}

float Distance(float ax, float ay, float bx, float by)
{
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

// The straight line through (t0, a) and (t1, b) at t.
float LineAt(float t0, float a, float t1, float b, float t)
{
    // Two points at the same time would divide by zero; the first value is taken instead.
    return t1 == t0 ? a : a + (b - a) * (t - t0) / (t1 - t0);
}

} // namespace

int32_t GraphComponentCount(const CGraphUniversal* curve)
{
    // The kind number doubles as the component count, so the GRAPH_TYPE constants have to run from
    // 1 to 4.
    return curve && curve->graphType >= GRAPH_TYPE_FLOAT && curve->graphType <= GRAPH_TYPE_FLOAT4 ? curve->graphType : 0;
}

int32_t GraphPointCount(const CGraphUniversal* curve)
{
    int32_t n = 0;
    WithCurve(const_cast<CGraphUniversal*>(curve), [&n](auto& c, int) { n = c.GetPointNum(); });
    return n;
}

float GraphPointTime(const CGraphUniversal* curve, int32_t i)
{
    float t = 0.0f;
    WithCurve(const_cast<CGraphUniversal*>(curve), [&](auto& c, int) {
        if (i >= 0 && i < c.GetPointNum()) {
            t = c.Nodes[(uint32_t)i]->time;
        }
    });
    return t;
}

void GraphPointValues(const CGraphUniversal* curve, int32_t i, float out[4])
{
    out[0] = out[1] = out[2] = out[3] = 0.0f;
    WithCurve(const_cast<CGraphUniversal*>(curve), [&](auto& c, int n) {
        if (i >= 0 && i < c.GetPointNum()) {
            ToFloats(c.Nodes[(uint32_t)i]->value, out, n);
        }
    });
}

void GraphValueAt(CGraphUniversal* curve, float t, float out[4])
{
    out[0] = out[1] = out[2] = out[3] = 0.0f;
    WithCurve(curve, [&](auto& c, int n) {
        if (c.GetPointNum() > 0) {
            ToFloats(c.GetValue(t), out, n);
        }
    });
}

void GraphAddPoint(CGraphUniversal* curve, float t, const float values[4])
{
    WithCurve(curve, [&](auto& c, int n) {
        using V = std::remove_reference_t<decltype(c.Nodes[0]->value)>;
        c.AddPoint(t, FromFloats<V>(values, n));
    });
}

void GraphDeletePoint(CGraphUniversal* curve, int32_t i)
{
    WithCurve(curve, [&](auto& c, int) {
        if (i >= 0 && i < c.GetPointNum()) {
            c.Nodes.DeleteElementOrder((uint32_t)i);
        }
    });
}

// Plot edits ---------------------------------------------------------------------------

bool GraphRemovePointsNear(CGraphHolder& holder, const int32_t* components, int32_t count, float mx, float my)
{
    // A picked inner point is not deleted but moved onto the line between its neighbours, where
    // CleanGraphCurve would remove it. A single-component curve loses a picked end point outright.
    // With several components a point is shared, so just component j moves and the end points are
    // left alone.
    CGraphUniversal* curve = holder.Curve;
    const int32_t kind = GraphComponentCount(curve);
    bool hit = false;
    for (int32_t c = 0; c < count && kind > 0; c++) {
        const int32_t j = components[c];
        if (j < 0 || j >= kind) {
            continue;
        }
        if (kind == 1) {
            // Counted down, with the count read again each round, because an end point may be
            // deleted on the way.
            for (int32_t i = GraphPointCount(curve) - 1; i >= 0; i--) {
                const int32_t n = GraphPointCount(curve);
                if (i >= n) {
                    continue;
                }
                float v[4];
                GraphPointValues(curve, i, v);
                const float t = GraphPointTime(curve, i);
                if (!(Distance(holder.TimeToX(t), holder.ValueToY(v[0]), mx, my) < GRAPH_PICK_DISTANCE)) {
                    continue;
                }
                hit = true;
                if (i == 0 || i == n - 1) {
                    GraphDeletePoint(curve, i);
                } else {
                    float a[4], b[4];
                    GraphPointValues(curve, i - 1, a);
                    GraphPointValues(curve, i + 1, b);
                    // Neighbours (0, 0) and (4, 8) give a point at time 1 the value 2.
                    v[0] = LineAt(GraphPointTime(curve, i - 1), a[0], GraphPointTime(curve, i + 1), b[0], t);
                    GraphAddPoint(curve, t, v);
                }
            }
        } else {
            for (int32_t i = 1; i + 1 < GraphPointCount(curve); i++) {
                float v[4];
                const float t = GraphPointTime(curve, i);
                GraphPointValues(curve, i, v);
                if (!(Distance(holder.TimeToX(t), holder.ValueToY(v[j]), mx, my) < GRAPH_PICK_DISTANCE)) {
                    continue;
                }
                hit = true;
                float a[4], b[4], here[4];
                GraphPointValues(curve, i - 1, a);
                GraphPointValues(curve, i + 1, b);
                GraphValueAt(curve, t, here);
                here[j] = LineAt(GraphPointTime(curve, i - 1), a[j], GraphPointTime(curve, i + 1), b[j], t);
                GraphAddPoint(curve, t, here);
            }
        }
    }
    return hit;
}

// Samples the curve at the clicked time and replaces component j, so the new point takes the other
// components from the curve. Sampling again for each component starts the next pass from the curve
// as the last one left it.
void GraphCreatePointAt(CGraphHolder& holder, const int32_t* components, int32_t count, float mx, float my)
{
    CGraphUniversal* curve = holder.Curve;
    const int32_t kind = GraphComponentCount(curve);
    const float t = holder.XToTime(mx);
    const float v = holder.YToValue(my);
    for (int32_t c = 0; c < count && kind > 0; c++) {
        const int32_t j = components[c];
        if (j < 0 || j >= kind) {
            continue;
        }
        float values[4];
        GraphValueAt(curve, t, values);
        values[j] = v;
        GraphAddPoint(curve, t, values);
    }
}

void CleanGraphCurve(CGraphUniversal* curve)
{
    const int32_t kind = GraphComponentCount(curve);
    const int32_t n = GraphPointCount(curve);
    if (kind == 0 || n < 3) {
        return;
    }
    // From the back, so a deletion shifts just points already visited, and the end points stay.
    // Points at (0, 0), (1, 1), (2, 2) lose the middle one, as it lies on the line. With several
    // components the combined distance counts, so a bend in one of them keeps the point.
    for (int32_t i = n - 2; i >= 1; i--) {
        if (i + 1 >= GraphPointCount(curve)) {
            continue;
        }
        const float t0 = GraphPointTime(curve, i - 1);
        const float t = GraphPointTime(curve, i);
        const float t1 = GraphPointTime(curve, i + 1);
        float a[4], v[4], b[4];
        GraphPointValues(curve, i - 1, a);
        GraphPointValues(curve, i, v);
        GraphPointValues(curve, i + 1, b);
        float squared = 0.0f;
        for (int32_t k = 0; k < kind; k++) {
            const float d = LineAt(t0, a[k], t1, b[k], t) - v[k];
            squared += d * d;
        }
        if (std::sqrt(squared) < GRAPH_CLEAN_TOLERANCE) {
            GraphDeletePoint(curve, i);
        }
    }
}

void CleanGraphHolderCurve()
{
    if (Holder) {
        CleanGraphCurve(Holder->Curve);
    }
}

bool ClipGraphSegment(const CGraphHolder& holder, float& t0, float& v0, float& t1, float& v1, bool* startMoved)
{
    // Liang-Barsky against the view window.
    const float tMin = holder.DeltaTime;
    // The window is measured by the line counts, while TimeToX and ValueToY use fixed 6 and 4
    // steps; the two agree with 7 time lines and 5 value lines.
    const float tMax = holder.DeltaTime + (float)(holder.TimeLineCount - 1) * holder.TimeSpread;
    const float vMin = holder.DeltaSpread;
    const float vMax = holder.DeltaSpread + (float)(holder.ValueLineCount - 1) * holder.ValueSpread;
    const float dt = t1 - t0;
    const float dv = v1 - v0;
    float u0 = 0.0f, u1 = 1.0f;
    // The entries stand for the left, right, bottom and top edges; a negative p enters the window
    // there, a positive one leaves it. In a window of times 0 to 12 and values 0 to 100, the
    // segment (-4, 0) to (4, 80) gets u0 = 0.5 from the left edge and starts at (0, 40).
    const float p[4] = { -dt, dt, -dv, dv };
    const float q[4] = { t0 - tMin, tMax - t0, v0 - vMin, vMax - v0 };
    for (int k = 0; k < 4; k++) {
        if (p[k] == 0.0f) {
            if (q[k] < 0.0f) {
                return false;
            }
            continue;
        }
        const float r = q[k] / p[k];
        if (p[k] < 0.0f) {
            u0 = std::max(u0, r);
        } else {
            u1 = std::min(u1, r);
        }
        if (u0 > u1) {
            return false;
        }
    }
    if (startMoved) {
        *startMoved = u0 > 0.0f;
    }
    // The start is kept because both ends are computed from it after t0 and v0 are overwritten. An
    // earlier false leaves the arguments and startMoved unchanged.
    const float s0 = t0, w0 = v0;
    t0 = s0 + u0 * dt;
    v0 = w0 + u0 * dv;
    t1 = s0 + u1 * dt;
    v1 = w0 + u1 * dv;
    return true;
}
