// Playable graphs: entries read from an actor's "AnimationGraphs:" block, played onto the
// actor's position, rotation and scale, written back, and the block reader fed damaged text.
#include "QE_Actor.h"
#include "QE_GraphPlayer.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "LogCapture.h"
#include "MutationHarness.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// Reads text as an actor's graph block (the text starts at "AnimationGraphs:").
void ReadBlock(QEActor& actor, const std::wstring& text, const wchar_t* file = L"GraphFixtures\\Block.txt")
{
    // ASSERT_* here returns from this helper only, not from the test that called it, so callers
    // check the entry count or the looked-up entry before they use it.
    CreateDirectoryPath(L"GraphFixtures\\");
    ASSERT_TRUE(WriteUtf16File(file, text));
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(file));
    // LoadAnimationGraphs is called with the reader already standing on the block's first token,
    // so one Next() has to come first.
    ASSERT_TRUE(reader.Next());
    EXPECT_TRUE(actor.LoadAnimationGraphs(reader, qeFloat3()));
}

// The lines go in as they are: each must bring its own two tabs and end with a newline, or the
// closing brace would run into the last value.
std::wstring Entry(const std::wstring& lines)
{
    return L"\tGraph:\n\t{\n" + lines + L"\t}\n";
}

std::wstring Block(const std::wstring& entries)
{
    return L"AnimationGraphs:\n{\n" + entries + L"}\n";
}

// A three-float curve rising from 0 to (2, 4, 6) over 2 seconds, bound to bind.
std::wstring Rising(const wchar_t* name, const wchar_t* bind)
{
    // Type stands before Point because the points are only read as a curve once the width is
    // known. Each point is its time followed by three values, so "2 2 4 6" is (2, 4, 6) at 2 s,
    // and a time of 1 s gives (1, 2, 3).
    return Entry(std::wstring(L"\t\tKeyName:\t") + name + L"\n\t\tBindTo:\t" + bind +
                 L"\n\t\tType:\tFloat3\n\t\tPoint:\n\t\t{\n\t\t\t0 0 0 0\n\t\t\t2 2 4 6\n\t\t}\n");
}

// The cast is made only after the entry reports three floats. A null entry or another width gives
// null, which callers must test for.
CGraph3* Curve3(SPlayableGraph* g)
{
    return g && g->GetGraphType() == GRAPH_TYPE_FLOAT3 ? static_cast<CGraph3*>(g->graph) : nullptr;
}

// UpdateActor takes no time of its own; the step length reaches it through the engine's
// FrameDelta, which keeps this value after the call.
void Step(QEActor& actor, float dt)
{
    QEngine->FrameDelta = dt;
    actor.UpdateActor(false, false);
}

} // namespace

// Three entries share one curve shape but drive different properties, so after the same step each
// property can be checked against the same (1, 2, 3).
TEST(GraphPlayer, EntriesAreReadStoppedAndPlayOntoTheirProperty)
{
    EnsureEngineRoot();
    QEActor a;
    // The lone "Stray:" token between two entries belongs to none of them. It must be passed over
    // without ending the block, which the count of three shows.
    ReadBlock(a, Block(Rising(L"Rise", L"Position") + L"\tStray:\n" + Rising(L"Grow", L"Scale") +
                       Rising(L"Turn", L"LocalRotation")));
    QEGraphPlayer& p = a.GraphPlayer;
    ASSERT_EQ(3u, p.GraphPlaylist.ElementNum());
    EXPECT_STREQ(L"Rise", p.GraphPlaylist[0]->name);
    EXPECT_STREQ(L"Grow", p.GraphPlaylist[1]->name);
    EXPECT_STREQ(L"Turn", p.GraphPlaylist[2]->name);
    EXPECT_EQ(&a, p.GraphPlaylist[0]->target);
    EXPECT_FLOAT_EQ(2.0f, p.GraphPlaylist[0]->GetDuration());
    EXPECT_EQ(-1, p.GraphPlaylist[0]->soundId);

    // Created stopped: a step changes nothing until the entries are started.
    Step(a, 0.5f);
    // The scale is compared with 1 because that is its value on a new actor; had the curve been
    // applied, x would have become 0.5.
    EXPECT_EQ(0.0f, a.Position.x);
    EXPECT_EQ(1.0f, a.Scale.x);

    p.StartAll();
    // The half second stepped while stopped must not count: one second from time 0 is halfway
    // along the curve and gives (1, 2, 3), whereas 1.5 s would give (1.5, 3, 4.5).
    Step(a, 1.0f);
    EXPECT_NEAR(1.0f, a.Position.x, 1e-5f);
    EXPECT_NEAR(2.0f, a.Position.y, 1e-5f);
    EXPECT_NEAR(3.0f, a.Scale.z, 1e-5f);
    EXPECT_NEAR(2.0f, a.Rotation.y, 1e-5f);   // the local rotation is the actor's rotation
    EXPECT_STREQ(L"LocalRotation", p.GraphPlaylist[2]->bindName);
    a.Release();
}

// Two curves of the same length run side by side, one looping and one not, so a single step past 2
// s shows both ways of ending.
TEST(GraphPlayer, ALoopRestartsAtZeroAndAnEndStopsWithItsLastValue)
{
    EnsureEngineRoot();
    QEActor a;
    ReadBlock(a, Block(Rising(L"Loop", L"Position") + Rising(L"Once", L"Scale")));
    QEGraphPlayer& p = a.GraphPlayer;
    p.SetGraphLoop(L"Loop", 1);
    p.StartAll();
    // This step stays inside the 2 s curves. It uses up startPending, so the flag seen after the
    // next step can only come from the loop's restart.
    Step(a, 1.5f);
    SPlayableGraph* loop = p.FindGraph(L"Loop");
    SPlayableGraph* once = p.FindGraph(L"Once");
    ASSERT_NE(nullptr, loop);
    ASSERT_NE(nullptr, once);
    EXPECT_EQ(0, loop->startPending);       // the sounds were started by the first step

    // The loop goes back to 0 rather than to 0.5, so the position is the curve's first value. The
    // other entry is held at 2.0, its duration, and applies (2, 4, 6) before it stops.
    Step(a, 1.0f);                          // 2.5 s: past both ends
    EXPECT_EQ(0.0f, loop->time);            // the overshoot is dropped
    EXPECT_EQ(1, loop->startPending);       // the next step starts the sounds again
    EXPECT_EQ(1, loop->state);
    EXPECT_EQ(0.0f, a.Position.x);
    EXPECT_EQ(2.0f, once->time);
    EXPECT_EQ(0, once->state);
    EXPECT_FLOAT_EQ(6.0f, a.Scale.z);

    // Stopped, the entry applies nothing more: a scale changed by hand stays.
    a.Scale = qeFloat3(9, 9, 9);
    // The looping entry still runs in this step and clears its startPending again, while the
    // stopped one leaves the scale alone.
    Step(a, 0.25f);
    EXPECT_EQ(9.0f, a.Scale.z);
    EXPECT_EQ(0, loop->startPending);
    a.Release();
}

// Names are unique in the playlist. Adding "B" a second time takes the old entry out and appends
// the new one, so A, B, C becomes A, C, B, and an index held from before the call may point at
// another entry.
TEST(GraphPlayer, ANameAddedAgainReplacesItsEntryAndTheOthersKeepTheirOrder)
{
    EnsureEngineRoot();
    QEActor a;
    QEGraphPlayer& p = a.GraphPlayer;
    const wchar_t* names[] = { L"A", L"B", L"C" };
    for (const wchar_t* n : names) {
        CGraph* g = new CGraph();
        g->AddPoint(1.0f, 1.0f);
        ASSERT_NE(nullptr, p.AddGraphToPlaylist(g, n));
    }
    CGraph* longer = new CGraph();
    // The first argument is the point's time, and the last point's time is the duration. The 5 s
    // therefore tell the new curve from the old one, which ended at 1 s.
    longer->AddPoint(5.0f, 1.0f);
    SPlayableGraph* b = p.AddGraphToPlaylist(longer, L"B");
    ASSERT_EQ(3u, p.GraphPlaylist.ElementNum());
    EXPECT_STREQ(L"A", p.GraphPlaylist[0]->name);
    EXPECT_STREQ(L"C", p.GraphPlaylist[1]->name);
    EXPECT_EQ(b, p.GraphPlaylist[2]);
    EXPECT_FLOAT_EQ(5.0f, b->GetDuration());

    LogCapture log;
    // A null curve is refused with a log line and a null result, and the list keeps its three
    // entries.
    EXPECT_EQ(nullptr, p.AddGraphToPlaylist(nullptr, L"D"));
    EXPECT_TRUE(log.Contains("Error! AddGraphToPlaylist graph is NULL"));
    EXPECT_EQ(3u, p.GraphPlaylist.ElementNum());

    // An entry whose curve was taken away goes at the next step; the others stay in order.
    p.GraphPlaylist[0]->Release();
    // Release took the curve from A but left the entry in the list; it is Update that removes it.
    // C then moves from index 1 to 0, and the loop in Update has to cope with the list shrinking
    // under it.
    p.Update(0.1f);
    ASSERT_EQ(2u, p.GraphPlaylist.ElementNum());
    EXPECT_STREQ(L"C", p.GraphPlaylist[0]->name);
    a.Release();
}

// These calls differ in what they touch: finish and rewind move the time and apply the value at
// once, setting the time applies nothing, and reset applies the value at 0 without moving the
// time.
TEST(GraphPlayer, RewindFinishResetAndTimeByName)
{
    EnsureEngineRoot();
    QEActor a;
    ReadBlock(a, Block(Rising(L"Rise", L"Position")));
    QEGraphPlayer& p = a.GraphPlayer;
    SPlayableGraph* g = p.FindGraph(L"Rise");
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(nullptr, p.FindGraph(L"rise"));   // names are compared exactly

    // The entry was never started, yet finishing it applies the end value (2, 4, 6) without a step
    // and leaves it stopped.
    p.FinishGraph(L"Rise");
    EXPECT_EQ(0, g->state);
    EXPECT_EQ(2.0f, g->time);
    EXPECT_FLOAT_EQ(6.0f, a.Position.z);

    p.StartGraph(L"Rise");
    // Clearing the flag by hand puts the entry in the state it has after a step has started its
    // sounds. Only then can the next calls show that a time of 1.0 leaves the flag clear and a
    // time of 0 sets it again.
    g->startPending = 0;
    p.SetGraphTime(L"Rise", 1.0f);
    EXPECT_EQ(0, g->startPending);
    p.SetGraphTime(L"Rise", 0.0f);
    EXPECT_EQ(1, g->startPending);
    EXPECT_FLOAT_EQ(6.0f, a.Position.z);   // setting the time applies nothing yet
    // Playing goes on from the time just set: 0 + 0.5 s is a quarter of the curve, so z is 6 *
    // 0.25 = 1.5.
    Step(a, 0.5f);
    EXPECT_NEAR(1.5f, a.Position.z, 1e-5f);

    p.RewindGraph(L"Rise");
    EXPECT_EQ(0, g->state);
    EXPECT_EQ(0.0f, g->time);
    EXPECT_EQ(0.0f, a.Position.z);

    g->SetTime(1.5f);
    p.StartAll();
    // The position is moved off the curve so that the value written by ResetAll can be told from
    // the 0 that the rewind left behind.
    a.Position = qeFloat3(7, 7, 7);
    p.ResetAll();
    EXPECT_EQ(0, g->state);
    EXPECT_EQ(1.5f, g->time);              // the time is kept
    EXPECT_EQ(0.0f, a.Position.z);         // the value at 0 was applied
    a.Release();
}

// A known property with a curve of the wrong width is not an error: the entry is kept and its time
// runs, but it gets no setter. This differs from an unknown property name, which is logged.
TEST(GraphPlayer, ACurveOfAnotherWidthThanItsBindingPlaysWithoutEffect)
{
    EnsureEngineRoot();
    QEActor a;
    LogCapture log;
    ReadBlock(a, Block(Entry(L"\t\tKeyName:\tBob\n\t\tBindTo:\tPosition\n\t\tType:\tFloat\n"
                             L"\t\tPoint:\n\t\t{\n\t\t\t0 0\n\t\t\t1 5\n\t\t}\n")));
    EXPECT_FALSE(log.Contains("Error!"));
    ASSERT_EQ(1u, a.GraphPlayer.GraphPlaylist.ElementNum());
    SPlayableGraph* g = a.GraphPlayer.GraphPlaylist[0];
    EXPECT_EQ(GRAPH_TYPE_FLOAT, g->GetGraphType());
    // Position takes three floats, so the one-float setter stays null, and playing has to check
    // for that before it calls it.
    EXPECT_EQ(nullptr, g->set1);
    a.GraphPlayer.StartAll();
    Step(a, 0.5f);
    EXPECT_EQ(0.5f, g->time);
    EXPECT_EQ(0.0f, a.Position.x);
    EXPECT_EQ(0.0f, a.Position.y);
    a.Release();
}

TEST(GraphPlayer, AnEntryWrittenAndReadBackKeepsItsPointsAndNames)
{
    EnsureEngineRoot();
    QEActor a;
    // 0.1234564 has one digit more than the six decimals that are written. It comes back as
    // 0.123456, which is off by about 4e-7 and just within the 5e-7 tolerance used below.
    ReadBlock(a, Block(Entry(L"\t\tKeyName:\tSway\n\t\tBindTo:\tLocalRotation\n\t\tType:\tFloat3\n"
                             L"\t\tPoint:\n\t\t{\n\t\t\t0 0.1234564 0 0\n\t\t\t0.75 1 -2.5 3.000001\n"
                             L"\t\t\t2.125 -1 0 0.5\n\t\t}\n") +
                       Entry(L"\t\tKeyName:\tGlow\n\t\tBindTo:\tNothing\n\t\tType:\tFloat4\n"
                             L"\t\tPoint:\n\t\t{\n\t\t\t1 1 2 3 4\n\t\t}\n")));
    ASSERT_EQ(2u, a.GraphPlayer.GraphPlaylist.ElementNum());

    CreateDirectoryPath(L"GraphFixtures\\");
    {
        QE_FileIO out;
        ASSERT_EQ(0, out.OpenFile(L"GraphFixtures\\Written.txt", L"w"));
        a.SaveAnimationGraphs(out);
        // The file has to be closed before its bytes are read back, or buffered text could still
        // be missing from it.
        out.CloseFile();
    }
    std::string written = ReadFileBytes(L"GraphFixtures\\Written.txt");
    // Carriage returns are dropped so that the patterns below match whichever line ending the text
    // mode wrote.
    written.erase(std::remove(written.begin(), written.end(), '\r'), written.end());
    EXPECT_NE(std::string::npos, written.find("\t\t\tBindTo:\tLocalRotation\n"));
    EXPECT_NE(std::string::npos, written.find("\t\t\t\t0.750000\t1.000000\t-2.500000\t3.000001\n"));
    // The block is written one tab deep, and its key and brace lines end with a tab before the
    // newline. The search text has to carry these trailing tabs.
    EXPECT_NE(std::string::npos, written.find("\tAnimationGraphs:\t\n\t{\t\n\t\tGraph:\t\n\t\t{\t\n"));

    QEActor b;
    QE_TokenReader reader;
    // The saved file holds single-byte text and is opened with an explicit "r", unlike the UTF-16
    // file in ReadBlock, which uses the default mode.
    ASSERT_TRUE(reader.Open(L"GraphFixtures\\Written.txt", L"r"));
    ASSERT_TRUE(reader.Next());
    EXPECT_TRUE(b.LoadAnimationGraphs(reader, qeFloat3()));
    ASSERT_EQ(2u, b.GraphPlayer.GraphPlaylist.ElementNum());
    for (uint32_t i = 0; i < 2; i++) {
        SPlayableGraph* x = a.GraphPlayer.GraphPlaylist[i];
        SPlayableGraph* y = b.GraphPlayer.GraphPlaylist[i];
        EXPECT_STREQ(x->name, y->name);
        EXPECT_STREQ(x->bindName, y->bindName);
        EXPECT_STREQ(x->typeName, y->typeName);
        EXPECT_EQ(x->GetGraphType(), y->GetGraphType());
    }
    CGraph3* c = Curve3(a.GraphPlayer.GraphPlaylist[0]);
    CGraph3* d = Curve3(b.GraphPlayer.GraphPlaylist[0]);
    // Both curves must be there before their points are compared, since Curve3 gives null for a
    // missing entry or another width.
    ASSERT_TRUE(c && d);
    ASSERT_EQ(3, d->GetPointNum());
    for (int32_t i = 0; i < 3; i++) {
        const SGraphPoint3& p = *c->GetPointPtWithId(i);
        const SGraphPoint3& q = *d->GetPointPtWithId(i);
        EXPECT_NEAR(p.time, q.time, 5e-7f);
        EXPECT_NEAR(p.value.x, q.value.x, 5e-7f);
        EXPECT_NEAR(p.value.y, q.value.y, 5e-7f);
        EXPECT_NEAR(p.value.z, q.value.z, 5e-7f);
    }
    EXPECT_NE(nullptr, b.GraphPlayer.GraphPlaylist[0]->set3);
    EXPECT_EQ(nullptr, b.GraphPlayer.GraphPlaylist[1]->set4);   // "Nothing" binds nothing
    a.Release();
    b.Release();
}

TEST(GraphPlayer, CurveFilesAreReadAndBinaryOnesRefused)
{
    EnsureEngineRoot();
    CreateDirectoryPath(L"GraphFixtures\\");
    // A curve file holds just the point list, without the entry around it; the name, binding and
    // type come from the block that refers to it.
    ASSERT_TRUE(WriteDataFile(L"GraphFixtures\\Lift.gra", std::string("Point:\n{\n0 0 0 0\n4 0 8 0\n}\n")));
    ASSERT_TRUE(WriteDataFile(L"GraphFixtures\\Lift.bgr", std::string("bin\x01\x02\x03\x04", 7)));
    QEActor a;
    ReadBlock(a, Block(Entry(L"\t\tKeyName:\tLift\n\t\tBindTo:\tPosition\n\t\tType:\tFloat3\n"
                             L"\t\tFilePath:\tGraphFixtures\\Lift.gra\n")));
    ASSERT_EQ(1u, a.GraphPlayer.GraphPlaylist.ElementNum());
    SPlayableGraph* g = a.GraphPlayer.GraphPlaylist[0];
    EXPECT_FLOAT_EQ(4.0f, g->GetDuration());
    g->SetState(1);
    Step(a, 1.0f);
    // The curve rises to 8 in y over 4 s, so one second gives 2.
    EXPECT_NEAR(2.0f, a.Position.y, 1e-5f);

    LogCapture log;
    // The binary file, the unknown type and the absent file each give null and add nothing to the
    // playlist, which still holds only the entry read from the block.
    EXPECT_EQ(nullptr, a.GraphPlayer.LoadGraphForPlaylist(L"GraphFixtures\\Lift.bgr", L"Float3", L"Bin"));
    EXPECT_TRUE(log.Contains("Error! Reading binary graphs is not supported yet!"));
    EXPECT_EQ(nullptr, a.GraphPlayer.LoadGraphForPlaylist(L"GraphFixtures\\Lift.gra", L"Float5", L"Odd"));
    EXPECT_EQ(nullptr, a.GraphPlayer.LoadGraphForPlaylist(L"GraphFixtures\\Absent.gra", L"Float3", L"None"));
    EXPECT_EQ(1u, a.GraphPlayer.GraphPlaylist.ElementNum());
    a.Release();
}

// Damaged or incomplete entries: the line each one logs, and what of it is kept.
TEST(GraphPlayer, BadEntriesAreLoggedAndKeepWhatTheyCan)
{
    // Kept counts the damaged entry, if it survives, plus "After": 2 means both are there, 1 means
    // only "After", and 0 means that the block ended before "After" was reached.
    EnsureEngineRoot();
    struct Case {
        const char*  What;
        std::wstring Body;
        const char*  Line;
        uint32_t     Kept;                     // entries, the well-formed one after it counted
        int32_t      Points;                   // of the first entry, -1 unchecked
    } cases[] = {
        { "no curve", L"\t\tKeyName:\tBare\n\t\tBindTo:\tPosition\n\t\tType:\tFloat3\n",
          "Error! SetGraphToFunctionBinding Graph is NULL", 1, -1 },
        { "points before the type", L"\t\tKeyName:\tEarly\n\t\tBindTo:\tPosition\n\t\tPoint:\n\t\t{\n\t\t\t0 1 2 3\n\t\t}\n",
          "Error! SetGraphToFunctionBinding Graph is NULL", 0, -1 },
        { "unknown binding", L"\t\tKeyName:\tOdd\n\t\tBindTo:\tColour\n\t\tType:\tFloat3\n\t\tPoint:\n\t\t{\n\t\t\t0 1 2 3\n\t\t}\n",
          "Error! SetGraphToFunctionBinding Binding is NULL", 2, 1 },
        { "a value that is no number",
          L"\t\tKeyName:\tBad\n\t\tBindTo:\tScale\n\t\tType:\tFloat3\n\t\tPoint:\n\t\t{\n\t\t\t0 1 x 3\n\t\t\t1 1 1 1\n\t\t}\n",
          "Error! ReadAnimationGraph <Bad> point value <x> is not a number", 2, 1 },
        { "a point cut short",
          L"\t\tKeyName:\tCut\n\t\tBindTo:\tScale\n\t\tType:\tFloat3\n\t\tPoint:\n\t\t{\n\t\t\t0 1 1 1\n\t\t\t1 1\n\t\t}\n",
          "Error! ReadAnimationGraph <Cut> point at 1.000000 has 1 of 3 values", 2, 1 },
        { "an unsafe curve path", L"\t\tKeyName:\tFar\n\t\tBindTo:\tScale\n\t\tType:\tFloat3\n\t\tFilePath:\t..\\..\\Secret.gra\n",
          "Error!", 1, -1 },
        { "an unknown type", L"\t\tKeyName:\tWide\n\t\tBindTo:\tScale\n\t\tType:\tFloat5\n\t\tFilePath:\tGraphFixtures\\Lift.gra\n",
          "Error! SetGraphToFunctionBinding Graph is NULL", 1, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QEActor a;
        LogCapture log;
        // The well-formed entry behind the damaged one shows whether the reader found its place
        // again after the bad text.
        ReadBlock(a, Block(Entry(c.Body) + Rising(L"After", L"Position")));
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        // Points before the type are ordinary tokens: their list's closing brace ends the
        // entry and the entry's own one the block, so the entry after it is not reached.
        ASSERT_EQ(c.Kept, a.GraphPlayer.GraphPlaylist.ElementNum());
        // Where Points is -1 the damaged entry was not kept, so index 0 would be "After" or
        // nothing at all. In the bad-value and cut-short cases one of the two points remains.
        if (c.Points >= 0) {
            EXPECT_EQ(c.Points, Curve3(a.GraphPlayer.GraphPlaylist[0])->GetPointNum());
        }
        a.Release();
    }
}

// Overlong words are cut to their fields and reading goes on. For the type this is fatal to the
// entry, as the cut word still matches no known type; for the name and the binding it is not.
TEST(GraphPlayer, NamesLongerThanTheirFieldsAreCut)
{
    EnsureEngineRoot();
    QEActor a;
    const std::wstring longName(80, L'N');
    LogCapture log;
    ReadBlock(a, Block(Entry(L"\t\tKeyName:\t" + longName + L"\n\t\tBindTo:\tPositionAndMoreText\n"
                             L"\t\tType:\tFloat3WithALongTail\n\t\tPoint:\n\t\t{\n\t\t\t0 1 1 1\n\t\t}\n")));
    // The type is not one of the four names: no curve is made.
    EXPECT_TRUE(log.Contains("Error, void copywchar(), Str1Source larger than destination"));
    EXPECT_EQ(0u, a.GraphPlayer.GraphPlaylist.ElementNum());

    QEActor b;
    // Only the type is put right here. The name and the binding are still too long, and the entry
    // is now kept.
    ReadBlock(b, Block(Entry(L"\t\tKeyName:\t" + longName + L"\n\t\tBindTo:\tPositionAndMoreText\n"
                             L"\t\tType:\tFloat3\n\t\tPoint:\n\t\t{\n\t\t\t0 1 1 1\n\t\t}\n")));
    ASSERT_EQ(1u, b.GraphPlayer.GraphPlaylist.ElementNum());
    // 63 of the 80 letters remain, and the binding keeps 15 of its 19, "PositionAndMore", each
    // field leaving room for the terminator.
    EXPECT_EQ(std::wstring(63, L'N'), std::wstring(b.GraphPlayer.GraphPlaylist[0]->name));
    EXPECT_EQ(std::wstring(L"PositionAndMore"), std::wstring(b.GraphPlayer.GraphPlaylist[0]->bindName));
    a.Release();
    b.Release();
}

namespace {

// The callbacks given to the mutation run capture nothing, so they reach the actor under test
// through this variable.
std::unique_ptr<QEActor> GraphTarget;

// The old actor's contents are released before the assignment destroys it. On the first call there
// is no actor yet, hence the check.
void FreshGraphTarget()
{
    if (GraphTarget) {
        GraphTarget->Release();
    }
    GraphTarget = std::make_unique<QEActor>();
}

// A well-formed block from which the damaged inputs are made. Its entries differ in width, and the
// second one loops, so those paths are covered as well. The four-float curve does not fit
// LocalRotation, which takes three, so that entry plays without a setter.
std::string GraphSeed()
{
    return "AnimationGraphs:\n{\n\tGraph:\n\t{\n\t\tKeyName:\tRise\n\t\tBindTo:\tPosition\n\t\tType:\tFloat3\n"
           "\t\tPoint:\n\t\t{\n\t\t\t0 0 0 0\n\t\t\t2 1 2 3\n\t\t}\n\t}\n"
           "\tGraph:\n\t{\n\t\tKeyName:\tPulse\n\t\tBindTo:\tLocalRotation\n\t\tLoop:\t1\n\t\tType:\tFloat4\n"
           "\t\tPoint:\n\t\t{\n\t\t\t0 1 1 1 1\n\t\t\t0.5 2 2 2 2\n\t\t}\n\t}\n}\n";
}

} // namespace

TEST(GraphPlayer, DamagedGraphBlocks)
{
    EnsureEngineRoot();
    MakeFolders(L"Mutations");
    RunMutationReader({ "animation graph block", GraphSeed, FreshGraphTarget,
                        [](const std::string& bytes) {
                            // False stands for an input that was not read cleanly, and a file that
                            // could not be written or opened counts as that too.
                            if (!WriteDataFile(L"Mutations\\Graphs.txt", bytes)) {
                                return false;
                            }
                            LogCapture log;
                            QE_TokenReader reader;
                            if (!reader.Open(L"Mutations\\Graphs.txt", L"r")) {
                                return false;
                            }
                            if (!reader.Next()) {
                                return true;           // nothing in it: nothing to read
                            }
                            // The return value is left aside: the verdict comes from the log,
                            // which is captured anew for each input, so lines from an earlier one
                            // cannot count.
                            GraphTarget->LoadAnimationGraphs(reader, qeFloat3());
                            return !log.Contains("Error!");
                        },
                        nullptr, nullptr,
                        [](const std::string&) {
                            // Whatever was kept plays: names within their fields, known
                            // curve widths, durations that are numbers.
                            QEGraphPlayer& p = GraphTarget->GraphPlayer;
                            for (uint32_t i = 0; i < p.GraphPlaylist.ElementNum(); i++) {
                                const SPlayableGraph* g = p.GraphPlaylist[i];
                                // A length equal to the field size already means that the
                                // terminator lies outside the field, so the longest allowed name
                                // is one character shorter.
                                if (wcslen(g->name) >= GRAPH_NAME_SIZE || wcslen(g->bindName) >= GRAPH_BIND_NAME_SIZE) {
                                    return ::testing::AssertionFailure() << "a name overran its field";
                                }
                                // NaN has to be asked for by name, because it compares false with
                                // every bound and would pass a range check.
                                if (g->GetGraphType() < 1 || g->GetGraphType() > 4 || std::isnan(g->GetDuration())) {
                                    return ::testing::AssertionFailure() << "entry " << i << " kind " << g->GetGraphType();
                                }
                            }
                            // Playing comes last, after the names and widths have been checked.
                            // Update is called on the player directly with its own step, so
                            // FrameDelta is not involved.
                            p.StartAll();
                            p.Update(0.25f);
                            return ::testing::AssertionSuccess();
                        },
                        [] {
                            // The actor is released and dropped here so that it does not live on
                            // in the global until the program ends.
                            if (GraphTarget) {
                                GraphTarget->Release();
                                GraphTarget.reset();
                            }
                        } });
}
