#pragma once
// Curves: a value over time, piecewise linear between points sorted by time, in four
// widths (CGraph scalar, CGraph2, CGraph3, CGraph4). Text curves come from ".gra" files
// ("Point:" blocks of time and value tokens), particle and light-emitter files carry
// them as binary blocks. A curve carries no lock: evaluation writes its state fields,
// so one curve is evaluated by one thread at a time.

#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QE_FileIO;
class QE_TokenReader;

// Point records: time first, then the value; 32-bit floats without padding.
struct SGraphPoint  { float time; float    value; };   // 8 bytes
struct SGraphPoint2 { float time; qeFloat2 value; };   // 12 bytes
struct SGraphPoint3 { float time; qeFloat3 value; };   // 16 bytes
struct SGraphPoint4 { float time; qeFloat4 value; };   // 20 bytes

// Kind codes of graphType.
const int32_t GRAPH_TYPE_FLOAT  = 1;
const int32_t GRAPH_TYPE_FLOAT2 = 2;
const int32_t GRAPH_TYPE_FLOAT3 = 3;
const int32_t GRAPH_TYPE_FLOAT4 = 4;

const int GRAPH_BINARY_STATE_SIZE = 13;        // currentNode, nextNode, blendFactor, stateFlag

class CGraphUniversal {
public:
    CGraphUniversal() : graphType(0) {}
    virtual ~CGraphUniversal() {}
    virtual float GetLastPointTime() const { return 0.0f; }   // 0 when there are no points

    int32_t graphType;                         // GRAPH_TYPE_..., 0 in a bare base object
};

// The shared body of the four curve classes; Point is the record, Value its value type.
template <typename Point, typename Value>
class CGraphCurve : public CGraphUniversal {
public:
    ~CGraphCurve() override;                   // reports points left (if the class does), deletes them

    void   Load(const wChar* path);            // adds the points of a ".gra" file
    void   AddPoint(float time, const Value& value);   // sorted insert; an equal time is overwritten
    void   AppendPoint(const Point& point);    // at the end, unsorted
    Value  GetValue(float time);               // clamped at both ends, never extrapolated
    int32_t GetPointNum() const { return (int32_t)Nodes.ElementNum(); }
    Point* GetPointPtWithId(int32_t id);       // out of range: logged, first slot (null when empty)
    void   ReleasePoints();                    // deletes every point, keeps the slot array
    float  GetLastPointTime() const override;

    int32_t           currentNode;             // start of the segment of the last evaluation
    int32_t           nextNode;                // end of that segment
    float             blendFactor;             // factor of the last evaluation
    uint8_t           stateFlag;               // kept with the state; no operation reads it
    CContainer<Point> Nodes;                   // owned points, ascending time
    int32_t           searchStart;             // where the next search starts (scalar and 3-wide only)

protected:
    CGraphCurve(int32_t kind, const wChar* className, bool remembersSearch, bool reportsLeftPoints);
    bool LoadBinaryBlock(QE_FileIO* file);     // the binary reader the 1-, 2- and 4-wide classes offer
    // The block LoadBinaryBlock reads: version 1, the 13 state bytes, the count, the points
    // in curve order. False, with nothing written, without an open plain file (a package
    // stream takes no bytes) and when a write fails.
    bool SaveBinaryBlock(QE_FileIO* file) const;

private:
    int32_t FindSegment(float time);
    bool    ReadTextPoint(QE_TokenReader& reader, const wChar* path);   // the current token is the time

    const wChar* ClassName;                    // for messages: "CGraph", "CGraph2", ...
    bool         RemembersSearch;              // resume the segment search at searchStart
    bool         ReportsLeftPoints;            // destructor logs points its owner did not release
};

class CGraph : public CGraphCurve<SGraphPoint, float> {
public:
    CGraph();
    bool LoadBinary(QE_FileIO* file) { return LoadBinaryBlock(file); }
    bool SaveToFileBin(QE_FileIO* file) const { return SaveBinaryBlock(file); }
};

class CGraph2 : public CGraphCurve<SGraphPoint2, qeFloat2> {
public:
    CGraph2();
    bool LoadBinary(QE_FileIO* file) { return LoadBinaryBlock(file); }
    bool SaveToFileBin(QE_FileIO* file) const { return SaveBinaryBlock(file); }
};

class CGraph3 : public CGraphCurve<SGraphPoint3, qeFloat3> {
public:
    CGraph3();                                 // no binary block exists for this width
};

class CGraph4 : public CGraphCurve<SGraphPoint4, qeFloat4> {
public:
    CGraph4();
    bool LoadBinary(QE_FileIO* file) { return LoadBinaryBlock(file); }
    bool SaveToFileBin(QE_FileIO* file) const { return SaveBinaryBlock(file); }
    void CopyFrom(CGraph4& other);             // replaces the points with copies of other's
};

// Empties the engine root's own curves (camera shake, hint and warning fades, isometry
// camera); a program calls it at shutdown before the root goes, and again is harmless.
void ReleaseAllGraphs();
