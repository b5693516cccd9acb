#include "QE_Graph.h"
#include "QE_EngineGlobal.h"
#include "QE_TokenReader.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <cwchar>
#include <new>

// ---------------------------------------------------------------------------------------
// Per-width value helpers
// ---------------------------------------------------------------------------------------

static float    LerpValue(float a, float b, float t) { return Lerp(a, b, t); }
static qeFloat2 LerpValue(const qeFloat2& a, const qeFloat2& b, float t) { return qeFloat2(Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)); }
static qeFloat3 LerpValue(const qeFloat3& a, const qeFloat3& b, float t) { return LerpFloat3(a, b, t); }
static qeFloat4 LerpValue(const qeFloat4& a, const qeFloat4& b, float t) { return LerpFloat4(a, b, t); }

template <typename Value> static int ComponentCount();
template <> int ComponentCount<float>() { return 1; }
template <> int ComponentCount<qeFloat2>() { return 2; }
template <> int ComponentCount<qeFloat3>() { return 3; }
template <> int ComponentCount<qeFloat4>() { return 4; }

// The value's components as consecutive floats (every value type is plain floats).
template <typename Value> static float* Components(Value& value) { return reinterpret_cast<float*>(&value); }

/*
================
ParseFloatToken

A value token must be a whole number; a token that is not (free text, a missing value)
is refused so that the point it belongs to can be skipped instead of stored with junk.
================
*/
static bool ParseFloatToken(const wChar* token, float* value)
{
    wchar_t* end = nullptr;
    float parsed = wcstof(token, &end);
    if (end == token || *end != 0) {
        return false;
    }
    *value = parsed;
    return true;
}

// ---------------------------------------------------------------------------------------
// Construction and teardown
// ---------------------------------------------------------------------------------------

template <typename Point, typename Value>
CGraphCurve<Point, Value>::CGraphCurve(int32_t kind, const wChar* className, bool remembersSearch,
                                       bool reportsLeftPoints)
    : currentNode(0)
    , nextNode(0)
    , blendFactor(0.0f)
    , stateFlag(0)
    , Nodes(2, 2)
    , searchStart(0)
    , ClassName(className)
    , RemembersSearch(remembersSearch)
    , ReportsLeftPoints(reportsLeftPoints)
{
    graphType = kind;
}

/*
================
CGraphCurve::~CGraphCurve

Owners empty a curve with ReleasePoints before destroying it; points still present mean
the owner's release step missed this curve. The check never stops the teardown.
================
*/
template <typename Point, typename Value>
CGraphCurve<Point, Value>::~CGraphCurve()
{
    if (ReportsLeftPoints && Nodes.ElementNum() > 0) {
        LogMessage(L"Error! %s Release Nodes.ElementNum() %d > 0", ClassName, (int)Nodes.ElementNum());
    }
    Nodes.DeleteAllPointers();
}

template <typename Point, typename Value>
void CGraphCurve<Point, Value>::ReleasePoints()
{
    Nodes.DeleteAllPointers();
}

// ---------------------------------------------------------------------------------------
// Points
// ---------------------------------------------------------------------------------------

template <typename Point, typename Value>
void CGraphCurve<Point, Value>::AddPoint(float time, const Value& value)
{
    const uint32_t count = Nodes.ElementNum();
    uint32_t index = 0;
    while (index < count && !(Nodes[index]->time >= time)) {
        index++;
    }
    if (index < count && Nodes[index]->time == time) {
        Nodes[index]->time = time;
        Nodes[index]->value = value;
        return;
    }
    Point* point = new Point;
    point->time = time;
    point->value = value;
    Nodes.Add(point);
    // Move the new point down from the end into its place.
    for (uint32_t i = count; i > index; i--) {
        Nodes.Items[i] = Nodes.Items[i - 1];
    }
    Nodes.Items[index] = point;
}

template <typename Point, typename Value>
void CGraphCurve<Point, Value>::AppendPoint(const Point& point)
{
    Nodes.Add(new Point(point));
}

template <typename Point, typename Value>
Point* CGraphCurve<Point, Value>::GetPointPtWithId(int32_t id)
{
    if (id < 0 || id >= GetPointNum()) {
        LogMessage(L"Error! GetPointPtWithId:%d", id);
        return Nodes.Items[0];
    }
    return Nodes[(uint32_t)id];
}

template <typename Point, typename Value>
float CGraphCurve<Point, Value>::GetLastPointTime() const
{
    const uint32_t count = Nodes.ElementNum();
    return count ? Nodes[count - 1]->time : 0.0f;
}

// ---------------------------------------------------------------------------------------
// Evaluation
// ---------------------------------------------------------------------------------------

/*
================
CGraphCurve::FindSegment

The last point whose time is not above the given time, found by scanning upwards. The
scalar and three-wide curves resume at the segment of their previous search while time
moves forwards (the common case costs one or two comparisons) and start over at 0 when
it moved backwards or the points changed.
================
*/
template <typename Point, typename Value>
int32_t CGraphCurve<Point, Value>::FindSegment(float time)
{
    const int32_t count = GetPointNum();
    int32_t i = 0;
    if (RemembersSearch && searchStart >= 0 && searchStart < count && Nodes[(uint32_t)searchStart]->time <= time) {
        i = searchStart;
    }
    while (i + 1 < count && Nodes[(uint32_t)(i + 1)]->time <= time) {
        i++;
    }
    if (RemembersSearch) {
        searchStart = i;
    }
    return i;
}

template <typename Point, typename Value>
Value CGraphCurve<Point, Value>::GetValue(float time)
{
    const int32_t count = GetPointNum();
    if (count == 0) {
        return Value();
    }
    const Point* first = Nodes[0];
    const Point* last = Nodes[(uint32_t)(count - 1)];
    if (count == 1 || time <= first->time) {
        return first->value;
    }
    if (time >= last->time) {
        return last->value;
    }
    if (time != time) {
        return Value();   // NaN is neither before, after nor inside: no segment to blend
    }
    const int32_t i = FindSegment(time);
    if (i + 1 >= count) {
        return last->value;   // only with unsorted appends: no later point follows
    }
    currentNode = i;
    nextNode = i + 1;
    const Point* a = Nodes[(uint32_t)i];
    const Point* b = Nodes[(uint32_t)(i + 1)];
    const float span = b->time - a->time;
    if (span == 0.0f) {
        return Value();
    }
    float u = (time - a->time) / span;
    u = u - floorf(u);
    blendFactor = u;
    return LerpValue(a->value, b->value, u);
}

// ---------------------------------------------------------------------------------------
// Text curve files
// ---------------------------------------------------------------------------------------

/*
================
CGraphCurve::ReadTextPoint

Reads the value components after a point's time token. A file that ends inside the
point, or a component that is not a number, drops that point with an error line.
Returns false when the file ended (reading stops there).
================
*/
template <typename Point, typename Value>
bool CGraphCurve<Point, Value>::ReadTextPoint(QE_TokenReader& reader, const wChar* path)
{
    const float time = (float)_wtof(reader.Token());
    Value value = Value();
    float* components = Components(value);
    bool numeric = true;
    for (int c = 0; c < ComponentCount<Value>(); c++) {
        if (!reader.Next()) {
            LogMessage(L"Error! %s::Load point at %f has no value before the end <%s>", ClassName, time, path);
            return false;
        }
        numeric = ParseFloatToken(reader.Token(), &components[c]) && numeric;
    }
    if (!numeric) {
        LogMessage(L"Error! %s::Load point at %f has a value that is not a number <%s>", ClassName, time, path);
        return true;
    }
    AddPoint(time, value);
    return true;
}

template <typename Point, typename Value>
void CGraphCurve<Point, Value>::Load(const wChar* path)
{
    QE_TokenReader reader;
    if (!path || !reader.Open(path, L"r")) {
        LogMessage(L"Error! %s::Load File not exist <%s>", ClassName, path ? path : L"");
        return;
    }
    bool inBlock = false;
    bool reading = true;
    while (reading && reader.Next()) {
        if (!inBlock) {
            if (reader.Is(L"Point:")) {
                // The token after the keyword is the opening brace, whatever it reads.
                if (!reader.Next()) {
                    break;
                }
                inBlock = true;
            }
        } else if (reader.Is(L"}")) {
            inBlock = false;
        } else {
            reading = ReadTextPoint(reader, path);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Binary curve blocks
// ---------------------------------------------------------------------------------------

/*
================
CGraphCurve::LoadBinaryBlock

Version (ignored), the 13 state bytes, the point count, then the records in one read,
appended in file order. The count comes from the file: it is checked against the bytes
that are really left before anything is allocated or read, so a damaged or hostile
block can neither read past the end nor request a huge allocation.
================
*/
template <typename Point, typename Value>
bool CGraphCurve<Point, Value>::LoadBinaryBlock(QE_FileIO* file)
{
    if (!file || !file->IsOpen()) {
        return false;
    }
    int32_t version = 0;
    uint8_t state[GRAPH_BINARY_STATE_SIZE];
    int32_t count = 0;
    if (!file->ReadInt32(&version) || !file->ReadBytes(state, GRAPH_BINARY_STATE_SIZE) || !file->ReadInt32(&count)) {
        LogMessage(L"Error! %s::LoadBinary block header cut short <%s>", ClassName, file->GetPath());
        return false;
    }
    // The state is taken only from a block that reads whole: a refused block leaves the
    // curve as it was.
    auto takeState = [&] {
        memcpy(&currentNode, state, 4);
        memcpy(&nextNode, state + 4, 4);
        memcpy(&blendFactor, state + 8, 4);
        stateFlag = state[12];
    };
    if (count < 0) {
        LogMessage(L"Error! %s::LoadBinary point count %d <%s>", ClassName, count, file->GetPath());
        return false;
    }
    if (count == 0) {
        takeState();
        return true;
    }
    const int64_t needed = (int64_t)count * (int64_t)sizeof(Point);
    const int64_t left = file->BytesLeft();
    if (needed > left) {
        LogMessage(L"Error! %s::LoadBinary %d points need %I64d bytes, %I64d left <%s>",
                   ClassName, count, needed, left, file->GetPath());
        return false;
    }
    Point* records = new (std::nothrow) Point[(size_t)count];
    if (!records) {
        return false;
    }
    bool ok = file->ReadBytes(records, (int)needed);
    if (!ok) {
        LogMessage(L"Error! %s::LoadBinary points could not be read <%s>", ClassName, file->GetPath());
    }
    for (int32_t i = 0; ok && i < count; i++) {
        Nodes.Add(new Point(records[i]));
    }
    delete[] records;
    if (ok) {
        takeState();
    }
    return ok;
}

// ---------------------------------------------------------------------------------------
// The four classes
// ---------------------------------------------------------------------------------------

template class CGraphCurve<SGraphPoint, float>;
template class CGraphCurve<SGraphPoint2, qeFloat2>;
template class CGraphCurve<SGraphPoint3, qeFloat3>;
template class CGraphCurve<SGraphPoint4, qeFloat4>;

CGraph::CGraph() : CGraphCurve(GRAPH_TYPE_FLOAT, L"CGraph", true, true) {}
CGraph2::CGraph2() : CGraphCurve(GRAPH_TYPE_FLOAT2, L"CGraph2", false, true) {}
CGraph3::CGraph3() : CGraphCurve(GRAPH_TYPE_FLOAT3, L"CGraph3", true, true) {}
CGraph4::CGraph4() : CGraphCurve(GRAPH_TYPE_FLOAT4, L"CGraph4", false, false) {}

void CGraph4::CopyFrom(CGraph4& other)
{
    if (&other == this) {
        return;   // releasing first would lose the very points to copy
    }
    ReleasePoints();
    for (int32_t i = 0; i < other.GetPointNum(); i++) {
        AppendPoint(*other.GetPointPtWithId(i));
    }
}

/*
================
ReleaseAllGraphs

The root's curves are members of the root: their points go here, so that the root's
destructor finds them empty and reports nothing.
================
*/
void ReleaseAllGraphs()
{
    if (!QEngine) {
        return;
    }
    QEngine->CameraShakeCurve.ReleasePoints();
    QEngine->HudHintTranspCurve.ReleasePoints();
    QEngine->HudWarningCurve.ReleasePoints();
    QEngine->IsometryCameraGraph.ReleasePoints();
}
