/*
 * Puts the curves of one to four components (CGraph to CGraph4) through their life: points arrive
 * by AddPoint, from a text file or from a binary block, are evaluated by time and are then
 * released. Text fixtures go through Load with a path, binary ones through LoadBinary on a
 * QE_FileIO the test has opened. Failures are checked by their log text, so a LogCapture has to
 * exist before the failing call. CGraph and CGraph3 log an error when destroyed with points, which
 * is why tests call ReleasePoints before a curve goes out of scope. Two tests use the global
 * engine root and call EnsureEngineRoot before touching QEngine.
 */
#include "QE_Graph.h"
#include "QE_FileIO.h"
#include "QE_FilePackage.h"
#include "QE_EngineGlobal.h"
#include "PackageWriter.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cmath>
#include <cstring>
#include <string>

namespace {

const wchar_t* Folder = L"QE_GraphTests";

std::wstring FixturePath(const wchar_t* name)
{
    // The result is ignored because the folder normally exists after the first fixture; a folder
    // that could not be made shows up later, when the file is opened. The path is relative, so
    // fixtures land under the working directory.
    CreateDirectoryW(Folder, nullptr);
    return std::wstring(Folder) + L"\\" + name;
}

std::wstring WriteFixture(const wchar_t* name, const std::string& bytes)
{
    std::wstring path = FixturePath(name);
    WriteFileBytes(path, bytes);
    return path;
}

// Appends the value's bytes exactly as they lie in memory, padding included. T must therefore be a
// plain type whose layout is the record layout the reader expects.
template <typename T>
void PutRaw(std::string& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// A binary curve block: version 1, the state (2, 3, 0.5, flag 7), the count, then records.
std::string BinaryHeader(int32_t count)
{
    // The fields are added one at a time because a struct would be padded after the one-byte flag.
    // Packed, the header is 4 + 4 + 4 + 4 + 1 + 4 = 21 bytes, the offset the refusal test expects
    // from Tell.
    std::string bytes;
    PutRaw(bytes, (int32_t)1);
    PutRaw(bytes, (int32_t)2);
    PutRaw(bytes, (int32_t)3);
    PutRaw(bytes, 0.5f);
    PutRaw(bytes, (uint8_t)7);
    PutRaw(bytes, count);
    return bytes;
}

void AddScalarPoints(CGraph& graph, std::initializer_list<std::pair<float, float>> points)
{
    for (const auto& p : points) {
        graph.AddPoint(p.first, p.second);
    }
}

} // namespace

TEST(QE_Graph, EmptyCurveGivesZero)
{
    LogCapture log;
    CGraph graph;
    EXPECT_EQ(GRAPH_TYPE_FLOAT, graph.graphType);
    EXPECT_EQ(0.0f, graph.GetValue(3.0f));
    EXPECT_EQ(0.0f, graph.GetLastPointTime());
    // An id with no point behind it gives null and a log line, so a caller has to test the pointer
    // before reading through it.
    EXPECT_EQ(nullptr, graph.GetPointPtWithId(0));
    EXPECT_TRUE(log.Contains("Error! GetPointPtWithId:0"));

    CGraph4 colour;
    const qeFloat4 none = colour.GetValue(1.0f);
    EXPECT_EQ(0.0f, none.x);
    EXPECT_EQ(0.0f, none.w);
    // Asks through the base type, as code that does not know the curve's width would; an empty
    // curve answers 0 there too.
    const CGraphUniversal& base = colour;
    EXPECT_EQ(0.0f, base.GetLastPointTime());
}

TEST(QE_Graph, OnePointCurveIsConstant)
{
    CGraph graph;
    graph.AddPoint(2.0f, 7.0f);
    // Times far before, exactly on and far after the single point: there is no second point to
    // blend with, so the result must be exactly 7 and not merely close.
    for (float x : { -100.0f, 0.0f, 2.0f, 3.0f, 1e9f }) {
        EXPECT_EQ(7.0f, graph.GetValue(x)) << x;
    }
    graph.ReleasePoints();
}

TEST(QE_Graph, EvaluationBeforeBetweenAndAfterThePoints)
{
    CGraph graph;
    // At 0.25 the factor is (0.25 - 0) / (1 - 0) = 0.25 and the value 0 + 0.25 * 10 = 2.5. These
    // numbers are exact in binary, which is why plain equality is used.
    AddScalarPoints(graph, { { 0.0f, 0.0f }, { 1.0f, 10.0f } });
    EXPECT_EQ(2.5f, graph.GetValue(0.25f));
    EXPECT_EQ(0.25f, graph.blendFactor);
    EXPECT_EQ(0, graph.currentNode);
    EXPECT_EQ(1, graph.nextNode);
    // Outside the points the curve holds its end values, 0 in front and 10 behind, and does not
    // extrapolate.
    EXPECT_EQ(0.0f, graph.GetValue(-5.0f));
    EXPECT_EQ(10.0f, graph.GetValue(7.0f));
    EXPECT_EQ(0.25f, graph.blendFactor);   // clamped evaluations leave the state alone
    EXPECT_EQ(1.0f, graph.GetLastPointTime());
    graph.ReleasePoints();

    CGraph3 path;
    path.AddPoint(0.0f, qeFloat3(0, 0, 0));
    path.AddPoint(2.0f, qeFloat3(2, 4, 6));
    path.AddPoint(4.0f, qeFloat3(0, 0, 10));
    struct Case { float x; qeFloat3 expected; };
    // Covers both clamped ends, a time exactly on the middle point and one time inside each
    // segment. At 3 the factor is (3 - 2) / (4 - 2) = 0.5, so (2, 4, 6) and (0, 0, 10) give (1, 2,
    // 8).
    const Case cases[] = {
        { -1.0f, qeFloat3(0, 0, 0) }, { 1.0f, qeFloat3(1, 2, 3) }, { 2.0f, qeFloat3(2, 4, 6) },
        { 3.0f, qeFloat3(1, 2, 8) }, { 5.0f, qeFloat3(0, 0, 10) },
    };
    for (const Case& c : cases) {
        const qeFloat3 v = path.GetValue(c.x);
        EXPECT_FLOAT_EQ(c.expected.x, v.x) << c.x;
        EXPECT_FLOAT_EQ(c.expected.y, v.y) << c.x;
        EXPECT_FLOAT_EQ(c.expected.z, v.z) << c.x;
    }
    path.ReleasePoints();

    CGraph2 shake;
    shake.AddPoint(0.0f, qeFloat2(0, 4));
    shake.AddPoint(4.0f, qeFloat2(8, 0));
    // A quarter of the way along, the components move in opposite directions: x = 0 + 0.25 * 8 = 2
    // and y = 4 - 0.25 * 4 = 3.
    const qeFloat2 s = shake.GetValue(1.0f);
    EXPECT_FLOAT_EQ(2.0f, s.x);
    EXPECT_FLOAT_EQ(3.0f, s.y);
    shake.ReleasePoints();
}

TEST(QE_Graph, GoingBackInTimeGivesTheSameValuesAsFreshEvaluations)
{
    CGraph graph;
    AddScalarPoints(graph, { { 0.0f, 0.0f }, { 1.0f, 10.0f }, { 2.0f, 30.0f }, { 3.0f, 0.0f } });
    struct Case { float x; float expected; };
    // Three steps forward, a jump back to the first segment, then forward again. The curve
    // remembers where its last search began, so a search that only moved forward would miss 0.25.
    // For 1.75 the value is 10 + 0.75 * 20 = 25.
    const Case sequence[] = { { 0.5f, 5.0f }, { 1.5f, 20.0f }, { 2.5f, 15.0f }, { 0.25f, 2.5f }, { 1.75f, 25.0f } };
    for (const Case& c : sequence) {
        EXPECT_FLOAT_EQ(c.expected, graph.GetValue(c.x)) << c.x;
    }
    // The last time, 1.75, lies between the points at 1 and 2, so the remembered start is index 1,
    // the left end of that segment.
    EXPECT_EQ(1, graph.searchStart);
    graph.ReleasePoints();
}

TEST(QE_Graph, AddPointKeepsTimesSortedAndReplacesEqualTimes)
{
    CGraph graph;
    // Added out of order on purpose: 0 has to go in front of the first point, and 1 and 0.5
    // between existing ones.
    AddScalarPoints(graph, { { 2.0f, 20.0f }, { 0.0f, 0.0f }, { 1.0f, 10.0f }, { 0.5f, 1.0f } });
    ASSERT_EQ(4, graph.GetPointNum());
    const float times[] = { 0.0f, 0.5f, 1.0f, 2.0f };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(times[i], graph.GetPointPtWithId(i)->time);
    }
    // A time already present overwrites that point's value, so the count stays 4 and index 1
    // changes from 1 to 3.
    graph.AddPoint(0.5f, 3.0f);
    EXPECT_EQ(4, graph.GetPointNum());
    EXPECT_EQ(3.0f, graph.GetPointPtWithId(1)->value);

    graph.AddPoint(NAN, 9.0f);   // compares with nothing: appended at the end
    EXPECT_EQ(5, graph.GetPointNum());
    EXPECT_EQ(9.0f, graph.GetPointPtWithId(4)->value);

    SGraphPoint extra = { 1.5f, 99.0f };
    // AppendPoint does not look at the time: 1.5 lands at index 5 although it belongs between 1
    // and 2. A caller that uses it has to supply the order itself.
    graph.AppendPoint(extra);    // unsorted append
    EXPECT_EQ(99.0f, graph.GetPointPtWithId(5)->value);
    graph.ReleasePoints();
    EXPECT_EQ(0, graph.GetPointNum());
}

TEST(QE_Graph, DestructionReportsPointsLeftExceptForFourWideCurves)
{
    // Each curve below lives in its own block so that its destructor runs while the capture is
    // still collecting, before the check that follows.
    LogCapture log;
    {
        CGraph graph;
        AddScalarPoints(graph, { { 0.0f, 1.0f }, { 1.0f, 2.0f }, { 2.0f, 3.0f } });
    }
    EXPECT_TRUE(log.Contains("Error! CGraph Release Nodes.ElementNum() 3 > 0"));
    {
        CGraph3 graph;
        graph.AddPoint(0.0f, qeFloat3(1, 2, 3));
    }
    EXPECT_TRUE(log.Contains("Error! CGraph3 Release Nodes.ElementNum() 1 > 0"));
    {
        CGraph4 graph;
        graph.AddPoint(0.0f, qeFloat4(1, 2, 3, 4));
        graph.AddPoint(1.0f, qeFloat4(1, 2, 3, 4));
    }
    // Two points were left in this curve, yet its destructor logs nothing; four-wide curves are
    // the exception to the report.
    EXPECT_FALSE(log.Contains("CGraph4 Release"));
    {
        CGraph2 released;
        released.AddPoint(0.0f, qeFloat2(1, 2));
        released.ReleasePoints();
    }
    EXPECT_FALSE(log.Contains("CGraph2 Release"));
}

// A root whose curves still hold points when it is destroyed reports each of them; the
// shutdown empties them first, so a root taken down after ReleaseAllGraphs reports none.
TEST(QE_Graph, ReleaseAllGraphsEmptiesTheRootsCurvesBeforeTheRootGoes)
{
    EnsureEngineRoot();
    QE_EngineGlobalClass* saved = QEngine;
    // The first pass shows that the messages do appear when nothing is released. Without it, their
    // absence in the second pass would prove nothing. The capture is created inside the loop, so
    // lines of the first pass cannot satisfy or spoil the second.
    for (bool released : { false, true }) {
        LogCapture log;
        QEngine = new QE_EngineGlobalClass();
        // One point per curve, so each report carries the count 1 that is searched for below.
        // Scalar, two-wide and three-wide curves are all represented.
        QEngine->CameraShakeCurve.AddPoint(0.0f, qeFloat2(1, 2));
        QEngine->HudHintTranspCurve.AddPoint(0.0f, 1.0f);
        QEngine->HudWarningCurve.AddPoint(0.0f, 1.0f);
        QEngine->IsometryCameraGraph.AddPoint(0.0f, qeFloat3(1, 2, 3));
        if (released) {
            ReleaseAllGraphs();
            ReleaseAllGraphs();                // a second call finds nothing to do
            EXPECT_EQ(0, QEngine->CameraShakeCurve.GetPointNum());
            EXPECT_EQ(0, QEngine->HudHintTranspCurve.GetPointNum());
            EXPECT_EQ(0, QEngine->HudWarningCurve.GetPointNum());
            EXPECT_EQ(0, QEngine->IsometryCameraGraph.GetPointNum());
        }
        // The saved root goes back before the temporary one is deleted, so QEngine never points at
        // a destroyed object. The checks before this are EXPECTs, which do not leave the test, so
        // the restore is reached even when one fails.
        QE_EngineGlobalClass* root = QEngine;
        QEngine = saved;
        delete root;
        EXPECT_EQ(!released, log.Contains("Error! CGraph Release Nodes.ElementNum() 1 > 0")) << released;
        EXPECT_EQ(!released, log.Contains("Error! CGraph3 Release Nodes.ElementNum() 1 > 0")) << released;
    }
}

TEST(QE_Graph, CopyFromReplacesThePoints)
{
    CGraph4 source, target;
    source.AddPoint(0.0f, qeFloat4(1, 0, 0, 1));
    source.AddPoint(2.0f, qeFloat4(0, 1, 0, 1));
    // A point later than those of the source: if the copy added instead of replacing, the count
    // would be 3 and the last time 5.
    target.AddPoint(5.0f, qeFloat4(9, 9, 9, 9));
    target.CopyFrom(source);
    ASSERT_EQ(2, target.GetPointNum());
    EXPECT_EQ(2.0f, target.GetLastPointTime());
    // Halfway between times 0 and 2 the y component has gone from 0 to 1 by half.
    EXPECT_FLOAT_EQ(0.5f, target.GetValue(1.0f).y);
    EXPECT_NE(source.GetPointPtWithId(0), target.GetPointPtWithId(0));   // copies, not shared points
    // Copying a curve onto itself must keep its points; emptying the target before reading the
    // source would lose them.
    target.CopyFrom(target);
    EXPECT_EQ(2, target.GetPointNum());
}

TEST(QE_Graph, TextFileBlocksAddTheirPoints)
{
    // The keyword is matched exactly, colon and capital included: the points 7 and 8 sit behind
    // "point:" and "Point" and must not turn up. The file has two real blocks, with three and two
    // points.
    const std::wstring path = WriteFixture(L"TwoBlocks.gra",
        "Shake curve, free text before the block\r\n"
        "Point:\r\n{\r\n\t0\t0\r\n\t0.5\t1\r\n\t2\t0\r\n}\r\n"
        "point: { 7 7 } Point { 8 8 }\r\n"
        "Point:\r\n{\r\n\t1\t4\r\n\t0.5\t3\r\n}\r\n");
    CGraph graph;
    graph.AddPoint(-1.0f, 5.0f);   // already present: loading adds, it does not clear
    graph.Load(path.c_str());
    // One point already there, three from the first block and two from the second make six, but
    // 0.5 occurs twice and is replaced, which leaves five.
    ASSERT_EQ(5, graph.GetPointNum());
    const float times[] = { -1.0f, 0.0f, 0.5f, 1.0f, 2.0f };
    const float values[] = { 5.0f, 0.0f, 3.0f, 4.0f, 0.0f };   // the second block's 0.5 wins
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(times[i], graph.GetPointPtWithId(i)->time);
        EXPECT_EQ(values[i], graph.GetPointPtWithId(i)->value);
    }
    graph.ReleasePoints();

    // For a two-wide curve the numbers are taken in threes, a time and two values: (0; 1, 2) and
    // (1; 3, 4). At 0.5 that gives 2 and 3. The single-line layout shows that line breaks carry no
    // meaning.
    const std::wstring twoWide = WriteFixture(L"TwoWide.gra", "Point: { 0 1 2 1 3 4 }");
    CGraph2 shake;
    shake.Load(twoWide.c_str());
    ASSERT_EQ(2, shake.GetPointNum());
    EXPECT_FLOAT_EQ(2.0f, shake.GetValue(0.5f).x);
    EXPECT_FLOAT_EQ(3.0f, shake.GetValue(0.5f).y);
    shake.ReleasePoints();
}

TEST(QE_Graph, TextFileCutShortKeepsThePointsBeforeTheEnd)
{
    LogCapture log;
    // The closing brace is missing, but both pairs are complete, so (0, 1) and (2, 3) are kept,
    // and time 5 holds the last value, 3.
    const std::wstring open = WriteFixture(L"NoClose.gra", "Point: { 0 1 2 3");
    CGraph graph;
    graph.Load(open.c_str());
    EXPECT_EQ(2, graph.GetPointNum());
    EXPECT_EQ(3.0f, graph.GetValue(5.0f));
    graph.ReleasePoints();

    // A four-wide point takes five numbers. Twelve numbers make two whole points and leave a time
    // of 10 with a single value, which is dropped with a message naming that time.
    const std::wstring cut = WriteFixture(L"CutInPoint.gra", "Point: { 0 1 2 3 4 5 6 7 8 9 10 11");
    CGraph4 colour;
    colour.Load(cut.c_str());
    EXPECT_EQ(2, colour.GetPointNum());   // the third point lacks three of its four values
    EXPECT_TRUE(log.Contains("Error! CGraph4::Load point at 10.000000 has no value before the end"));
    colour.ReleasePoints();

    // The pair whose value is "abc" is dropped as a whole and reading goes on with the next pair,
    // so index 1 holds the point at time 2.
    const std::wstring junk = WriteFixture(L"NotANumber.gra", "Point: { 0 1 1 abc 2 3 }");
    CGraph text;
    text.Load(junk.c_str());
    ASSERT_EQ(2, text.GetPointNum());
    EXPECT_EQ(2.0f, text.GetPointPtWithId(1)->time);
    EXPECT_TRUE(log.Contains("Error! CGraph::Load point at 1.000000 has a value that is not a number"));
    text.ReleasePoints();

    CGraph2 missing;
    missing.Load(L"QE_GraphTests\\DoesNotExist.gra");
    EXPECT_TRUE(log.Contains("Error! CGraph2::Load File not exist <QE_GraphTests\\DoesNotExist.gra>"));
    EXPECT_EQ(0, missing.GetPointNum());
}

TEST(QE_Graph, DataTreeCurveLoads)
{
    CGraph fade;
    // Reads a data file by a path relative to the working directory, so the test has to run where
    // the Data tree is found.
    fade.Load(L"Data\\Graphs\\HUDWarning.gra");
    ASSERT_EQ(4, fade.GetPointNum());
    EXPECT_FLOAT_EQ(0.5f, fade.GetValue(0.125f));
    EXPECT_FLOAT_EQ(1.0f, fade.GetValue(0.5f));
    EXPECT_FLOAT_EQ(1.0f, fade.GetValue(2.0f));
    EXPECT_FLOAT_EQ(0.0f, fade.GetValue(2.3f));   // the speed bar's warning runs 2.3 seconds
    fade.ReleasePoints();

    // The shake cycle: free text before its block, nine points, at rest at both ends.
    CGraph2 shake;
    shake.Load(L"Data\\Graphs\\CameraShake0.gra");
    ASSERT_EQ(9, shake.GetPointNum());
    EXPECT_EQ(1.0f, shake.GetLastPointTime());
    EXPECT_EQ(0.0f, shake.GetValue(0.0f).x);
    EXPECT_EQ(0.0f, shake.GetValue(1.0f).y);
    EXPECT_FLOAT_EQ(0.1f, shake.GetValue(0.1875f).x);   // halfway from 0.7 to -0.5
    shake.ReleasePoints();
}

TEST(QE_Graph, BinaryBlockAppendsItsRecordsAndState)
{
    // Three blocks lie back to back: 21 + 2 * 8 = 37 bytes, 21 with no records, and 21 + 20 = 41.
    // Each load must stop exactly at its block's end, or the next one reads its header from the
    // wrong place.
    std::string bytes = BinaryHeader(2);
    PutRaw(bytes, SGraphPoint{ 0.0f, 4.0f });
    PutRaw(bytes, SGraphPoint{ 1.0f, 8.0f });
    bytes += BinaryHeader(0);
    std::string colour = BinaryHeader(1);
    PutRaw(colour, SGraphPoint4{ 3.0f, qeFloat4(1, 2, 3, 4) });
    bytes += colour;
    const std::wstring path = WriteFixture(L"Blocks.bin", bytes);

    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(path.c_str(), L"rb"));
    CGraph graph;
    graph.AddPoint(-1.0f, 1.0f);
    ASSERT_TRUE(graph.LoadBinary(&file));
    ASSERT_EQ(3, graph.GetPointNum());
    EXPECT_EQ(-1.0f, graph.GetPointPtWithId(0)->time);   // earlier points stay in front
    EXPECT_EQ(8.0f, graph.GetPointPtWithId(2)->value);
    // These four values come from the block's header as stored there; they are not worked out from
    // the points.
    EXPECT_EQ(2, graph.currentNode);
    EXPECT_EQ(3, graph.nextNode);
    EXPECT_EQ(0.5f, graph.blendFactor);
    EXPECT_EQ(7, graph.stateFlag);

    // A count of zero is a valid block: the load succeeds, adds nothing and still moves past the
    // header to the third block.
    CGraph2 empty;
    EXPECT_TRUE(empty.LoadBinary(&file));
    EXPECT_EQ(0, empty.GetPointNum());

    CGraph4 four;
    ASSERT_TRUE(four.LoadBinary(&file));
    ASSERT_EQ(1, four.GetPointNum());
    EXPECT_EQ(4.0f, four.GetPointPtWithId(0)->value.w);
    file.CloseFile();
    graph.ReleasePoints();
    four.ReleasePoints();
}

TEST(QE_Graph, BinaryBlockWithCountBeyondTheDataIsRefused)
{
    LogCapture log;
    struct Case { const wchar_t* name; int32_t count; int records; };
    // A scalar record takes 8 bytes, so these need 40 of 16, far more than 8, and 24 of 16. The
    // huge count guards the size arithmetic: 0x7FFFFFFF * 8 wraps to -8 in signed 32 bits, which
    // would pass as less than the 8 bytes left.
    const Case cases[] = {
        { L"CountTooLarge.bin", 5, 2 },
        { L"CountHuge.bin", 0x7FFFFFFF, 1 },
        { L"CountOneShort.bin", 3, 2 },
    };
    for (const Case& c : cases) {
        std::string bytes = BinaryHeader(c.count);
        for (int i = 0; i < c.records; i++) {
            PutRaw(bytes, SGraphPoint{ (float)i, 1.0f });
        }
        const std::wstring path = WriteFixture(c.name, bytes);
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(path.c_str(), L"rb"));
        CGraph graph;
        EXPECT_FALSE(graph.LoadBinary(&file)) << c.count;
        EXPECT_EQ(0, graph.GetPointNum());
        EXPECT_EQ(21, file.Tell());   // nothing read past the header
        file.CloseFile();
    }
    EXPECT_EQ(3, log.Count("Error! CGraph::LoadBinary"));
    EXPECT_TRUE(log.Contains("Error! CGraph::LoadBinary 5 points need 40 bytes, 16 left"));

    // Ten bytes end in the middle of the third field, so the header itself is incomplete and no
    // count can be read.
    const std::wstring cut = WriteFixture(L"HeaderCut.bin", BinaryHeader(1).substr(0, 10));
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(cut.c_str(), L"rb"));
    CGraph4 graph;
    EXPECT_FALSE(graph.LoadBinary(&file));
    EXPECT_TRUE(log.Contains("Error! CGraph4::LoadBinary block header cut short"));
    file.CloseFile();

    // A null file and one that was never opened both make the load return false.
    QE_FileIO closed;
    CGraph2 none;
    EXPECT_FALSE(none.LoadBinary(nullptr));
    EXPECT_FALSE(none.LoadBinary(&closed));
}

namespace {

// Loads one colour curve from the file as opened now; the values of its points, or
// nothing when the block was refused.
std::vector<float> LoadColourCurve(const wchar_t* path)
{
    std::vector<float> values;
    QE_FileIO file;
    // A file that cannot be opened gives the same empty result as a refused block, so callers
    // expecting a refusal also check the log.
    if (file.OpenFile(path, L"rb") != 0) {
        return values;
    }
    CGraph4 curve;
    if (curve.LoadBinary(&file)) {
        for (int i = 0; i < curve.GetPointNum(); i++) {
            const SGraphPoint4* point = curve.GetPointPtWithId(i);
            // Five floats per point, time first, so component c of point i (0 for the time) is at
            // index i * 5 + c.
            values.insert(values.end(), { point->time, point->value.x, point->value.y, point->value.z, point->value.w });
        }
    }
    file.CloseFile();
    curve.ReleasePoints();
    return values;
}

}  // namespace

// A block that ends exactly at the end of its file loads the same from disk and from a
// package; one record short is refused from both.
TEST(QE_Graph, BinaryBlockEndingAtTheEndLoadsAlikeFromDiskAndPackage)
{
    ScratchFolder scratch(L"GraphPackaged");
    EnsureEngineRoot();
    QEngine->UsePackages = 1;
    struct Case { const wchar_t* name; int32_t count; int records; };
    // Both headers promise five records of 20 bytes, 100 in all; the second file holds four, 80
    // bytes.
    const Case cases[] = {
        { L"exact.crv", 5, 5 },
        { L"short.crv", 5, 4 },
    };
    PackageFolderSpec curves{ L"Curves", {}, {} };
    for (const Case& c : cases) {
        std::string bytes = BinaryHeader(c.count);
        for (int i = 0; i < c.records; i++) {
            PutRaw(bytes, SGraphPoint4{ (float)i, qeFloat4((float)i, 2.0f * i, 0.5f, 1.0f) });
        }
        MakeFolders(L"Disk");
        WriteFileBytes(std::wstring(L"Disk\\") + c.name, bytes);
        // The package receives the very bytes written to disk, so any difference in the results
        // comes from how the file is read.
        curves.Files.push_back(PackageBinaryFile(c.name, std::vector<uint8_t>(bytes.begin(), bytes.end())));
    }
    MakeFolders(L"Data\\Packages");
    ASSERT_TRUE(WriteBinaryFile(L"Data\\Packages\\curves.zrpk", BuildPackage(L".crv", { curves })));
    MountDataPackages();

    LogCapture log;
    const std::vector<float> fromDisk = LoadColourCurve(L"Disk\\exact.crv");
    // The test makes no Curves folder on disk, so this path has to be answered by the mounted
    // package.
    const std::vector<float> fromPackage = LoadColourCurve(L"Curves\\exact.crv");
    // Five points of five floats. The size is checked first because two failed loads would also
    // compare equal, as empty vectors.
    ASSERT_EQ(25u, fromDisk.size());
    EXPECT_EQ(fromDisk, fromPackage);
    // Index 22 is the y of record 4, written as 2 * 4 = 8.
    EXPECT_EQ(8.0f, fromPackage[4 * 5 + 2]);   // the last record's second component
    EXPECT_FALSE(log.Contains("Error! CGraph4::LoadBinary"));

    EXPECT_TRUE(LoadColourCurve(L"Disk\\short.crv").empty());
    EXPECT_TRUE(LoadColourCurve(L"Curves\\short.crv").empty());
    // One message from each source with the same figures: inside a package the bytes left are
    // counted to the end of the entry, not of the package.
    EXPECT_EQ(2, log.Count("Error! CGraph4::LoadBinary 5 points need 100 bytes, 80 left"));
    UnmountDataPackages();
}
