/*
 * Checks how an actor wakes, moves, turns, follows another actor, plays animation graphs and
 * drives its script hooks. The cases act on real actors through shared globals: QEngine's clocks
 * and origin offset, the eye position and ActorScriptServicesTable. A test therefore writes the
 * globals it relies on before it acts, and the script tests put the table back afterwards. Those
 * script tests swap in an empty table or one that records its calls, so the order of holder calls
 * can be compared without a script core.
 */
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_TokenReader.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// With the eye at the origin and the actor on the x axis alone, the distance is d itself, which
// lets the caller compare DistanceToEye exactly.
void AtDistance(QEActor& actor, float d)
{
    EyePositionGlobal = qeFloat3(0, 0, 0);
    actor.Position = qeFloat3(d, 0, 0);
}

} // namespace

TEST(Actor, NewActorsTakeTheNextSerialAndStartInactive)
{
    EnsureEngineRoot();
    QEActor first;
    QEActor second;
    // The serials are compared with each other, not with fixed numbers, because actors made
    // earlier in the same run take serials too.
    EXPECT_EQ(first.ActorId + 1, second.ActorId);
    EXPECT_EQ(0, second.Active);
    EXPECT_EQ(9990000.0f, second.DistanceToEye);
    EXPECT_EQ(1.0f, second.Heading.x);
    EXPECT_EQ(1, second.IsVisible());
    EXPECT_EQ(1.0f, second.Scale.y);
}

TEST(Actor, ActivityKeepsItsStateInsideTheBand)
{
    EnsureEngineRoot();
    QEngine->FrameDelta = 0.0f;
    // At 33000 an actor keeps whichever state it had, at 31000 an inactive one wakes and at 35000
    // an active one sleeps. The two switching distances thus lie on either side of 33000, and an
    // actor hovering there does not flicker. Activated and Deactivated are set only by an update
    // that changes the state.
    struct Case {
        uint8_t ActiveBefore;
        float   Distance;
        uint8_t ActiveAfter;
        uint8_t Activated;
        uint8_t Deactivated;
    } const cases[] = {
        { 0, 33000.0f, 0, 0, 0 },
        { 1, 33000.0f, 1, 0, 0 },
        { 0, 31000.0f, 1, 1, 0 },
        { 1, 35000.0f, 0, 0, 1 },
        { 0, 100.0f, 1, 1, 0 },
    };
    for (const Case& c : cases) {
        QEActor a;
        a.Active = c.ActiveBefore;
        AtDistance(a, c.Distance);
        a.UpdateActor(false, false);
        EXPECT_EQ(c.ActiveAfter, a.Active) << c.Distance;
        EXPECT_EQ(c.Activated, a.Activated) << c.Distance;
        EXPECT_EQ(c.Deactivated, a.Deactivated) << c.Distance;
        EXPECT_EQ(c.Distance, a.DistanceToEye);
    }
    // An actor that leaves the near distance is updated in full once more, then no more.
    QEActor a;
    a.Active = 1;
    a.Near = 1;
    a.Assembly = new QE_Assembly();
    AtDistance(a, 31000.0f);
    a.UpdateActor(false, false);
    EXPECT_EQ(31000.0f, a.Assembly->Position.x);
    // At 31500 the actor is still active, so an assembly left at 31000 shows the effect of the
    // lost near state, not of deactivation.
    a.Position = qeFloat3(31500.0f, 0, 0);
    a.UpdateActor(false, false);
    EXPECT_EQ(31000.0f, a.Assembly->Position.x);
    a.Release();
}

TEST(Actor, MoveTowardsSlowsNearTheTargetAndInTurns)
{
    EnsureEngineRoot();
    QEngine->TimeScale = 1.0f;
    QEngine->GameDelta = 0.5f;
    // GameDelta is half a second. With an arrive distance of 0.5, a target at 0.4 counts as
    // reached and stops the actor, those at 0.7 and 0.9 give a reduced speed, and one at 5 gives
    // the full speed. A target behind holds the speed to 0.3 while the actor turns.
    struct Case {
        qeFloat3 Target;
        float    Arrive;
        float    Speed;
        bool     Arrived;
        float    CurrentSpeed;
    } const cases[] = {
        { qeFloat3(0.7f, 0, 0), 0.5f, 1.0f, false, 0.6f },
        { qeFloat3(0.9f, 0, 0), 0.5f, 1.0f, false, 0.8f },
        { qeFloat3(5.0f, 0, 0), 0.5f, 1.0f, false, 1.0f },
        { qeFloat3(0.4f, 0, 0), 0.5f, 1.0f, true, 0.0f },
        { qeFloat3(-5.0f, 0, 0), 0.5f, 1.0f, false, 0.3f },   // straight behind
    };
    for (const Case& c : cases) {
        QEActor a;
        EXPECT_EQ(c.Arrived, a.MoveTowards(c.Target, c.Arrive, c.Speed)) << c.Target.x;
        EXPECT_NEAR(c.CurrentSpeed, a.CurrentSpeed, 1e-5f) << c.Target.x;
    }
    // Straight behind: the heading turns by 0.08 radians about y.
    QEActor behind;
    behind.MoveTowards(qeFloat3(-5, 0, 0), 0.5f, 1.0f);
    // A new heading is (1, 0, 0), so its x after the turn is the cosine of the angle turned. Near
    // 1, acosf magnifies rounding errors in x, about twelvefold here, hence the wider tolerance.
    EXPECT_NEAR(0.08f, acosf(behind.Heading.x), 1e-4f);
    // Paused: no turn and no step.
    QEngine->TimeScale = 0.0f;
    QEngine->GameDelta = 0.0f;
    QEActor paused;
    paused.MoveTowards(qeFloat3(0, 0, 5), 0.5f, 1.0f);
    EXPECT_EQ(1.0f, paused.Heading.x);
    EXPECT_EQ(0.0f, paused.Position.x);
    EXPECT_EQ(0.0f, paused.Position.z);
}

TEST(Actor, RotationSettersReportBadAngles)
{
    EnsureEngineRoot();
    QEActor a;
    LogCapture log;
    const float inf = std::numeric_limits<float>::infinity();
    a.SetRotation(qeFloat3(inf, 0, 0));
    EXPECT_TRUE(std::isinf(a.Rotation.x));
    EXPECT_EQ(1, log.Count("Error! QEActor::SetRotation: <>"));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    qeMatrix m(nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan);
    EXPECT_TRUE(a.SetRotationFromMatrix(m));
    // Rotation.x still held infinity from the call above, so zero proves that the matrix setter
    // replaced the value.
    EXPECT_EQ(0.0f, a.Rotation.x);
    EXPECT_TRUE(log.Contains("Error:101"));
}

TEST(Actor, AttachmentFollowsALiveTargetOnly)
{
    EnsureEngineRoot();
    QEngine->WorldOriginOffset = qeFloat3(0, 0, 0);
    QEActor rider;
    // On the heap, so that the target can be destroyed while the rider still lives.
    QEActor* horse = new QEActor();
    horse->Assembly = new QE_Assembly();
    horse->Assembly->Position = qeFloat3(4, 0, 2);
    // Must follow the position change: AttachTo works from the matrix, and the offset (0, 1, 0) on
    // top of (4, 0, 2) gives the expected (4, 1, 2).
    QE_Assembly::UpdateAssembly(horse->Assembly, 0.0f, false, nullptr);
    qeMatrix offset;
    MatrixTranslationFromVector(offset, qeFloat3(0, 1, 0));
    rider.SetAttachTarget(horse, 99, offset);   // a bone the model does not have: its own matrix
    rider.AttachTo();
    EXPECT_EQ(4.0f, rider.Position.x);
    EXPECT_EQ(1.0f, rider.Position.y);
    EXPECT_EQ(2.0f, rider.Position.z);
    horse->Release();
    delete horse;
    // A position unlike the horse's, so that any further following would show.
    rider.Position = qeFloat3(7, 7, 7);
    rider.AttachTo();                          // the target is gone: nothing is read through it
    EXPECT_EQ(7.0f, rider.Position.x);
}

TEST(Actor, AnimationGraphBlockFillsThePlaylistInFileOrder)
{
    EnsureEngineRoot();
    CreateDirectoryPath(L"ActorFixtures\\");
    // Each point is a time followed by three values: Rise lifts y from 0 to 4 in two seconds, Grow
    // scales from 1 to 3 in one. The Stray key has no block and must not swallow the graph after
    // it.
    WriteUtf16File(L"ActorFixtures\\Graphs.txt",
        L"AnimationGraphs:\n{\n\tGraph:\n\t{\n\t\tKeyName:\tRise\n\t\tBindTo:\tPosition\n\t\tType:\tFloat3\n"
        L"\t\tPoint:\n\t\t{\n\t\t\t0 0 0 0\n\t\t\t2 0 4 0\n\t\t}\n\t}\n\tStray:\n\tGraph:\n\t{\n\t\tKeyName:\tGrow\n"
        L"\t\tBindTo:\tScale\n\t\tType:\tFloat3\n\t\tPoint:\n\t\t{\n\t\t\t0 1 1 1\n\t\t\t1 3 3 3\n\t\t}\n\t}\n}\n");
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(L"ActorFixtures\\Graphs.txt"));
    ASSERT_TRUE(reader.Next());
    QEActor a;
    EXPECT_TRUE(a.LoadAnimationGraphs(reader, qeFloat3()));
    CContainer<SPlayableGraph>& playlist = a.GraphPlayer.GraphPlaylist;
    ASSERT_EQ(2u, playlist.ElementNum());
    EXPECT_STREQ(L"Rise", playlist[0]->name);
    EXPECT_STREQ(L"Grow", playlist[1]->name);

    // The actor's update plays the list: a looping entry wraps to 0 and applies its value;
    // the other stops at its end.
    a.GraphPlayer.SetGraphLoop(L"Rise", 1);
    a.GraphPlayer.StartAll();
    QEngine->FrameDelta = 1.0f;
    // One frame second takes Rise from 1.5 to 2.5, past its end at 2, so it wraps. Grow goes from
    // 0 to 1 in the same update and reaches its last value, 3.
    playlist[0]->time = 1.5f;
    a.UpdateActor(false, false);
    EXPECT_EQ(0.0f, playlist[0]->time);
    EXPECT_EQ(1, playlist[0]->startPending);
    EXPECT_EQ(3.0f, a.Scale.x);
    a.UpdateActor(false, false);
    EXPECT_EQ(0, playlist[1]->state);
    // Rise restarted from 0 and has played one of its two seconds, so y is half of 4.
    EXPECT_NEAR(2.0f, a.Position.y, 1e-5f);
    a.Release();
    EXPECT_EQ(0u, playlist.ElementNum());
}

namespace {

// What the actor asked of the script holder table, in order.
std::vector<std::wstring> HolderCalls;
// Only the address serves, as the holder's identity; no CScriptPointer is ever constructed here,
// so the recording functions must not read through it.
alignas(void*) unsigned char HolderStorage[64];

CScriptPointer* RecordedHolder() { return reinterpret_cast<CScriptPointer*>(HolderStorage); }

ActorScriptServices RecordingHolderServices()
{
    ActorScriptServices s;
    s.NewHolder = [] { HolderCalls.push_back(L"new"); return RecordedHolder(); };
    s.DeleteHolder = [](CScriptPointer* h) { HolderCalls.push_back(h == RecordedHolder() ? L"delete" : L"delete other"); };
    s.Load = [](CScriptPointer*, const wChar* file, void*) { HolderCalls.push_back(std::wstring(L"load ") + file); return true; };
    s.Run = [](CScriptPointer*) { HolderCalls.push_back(L"run"); };
    s.Release = [](CScriptPointer*) { HolderCalls.push_back(L"release"); };
    return s;
}

} // namespace

// Without the script core's table a hook keeps the file it names (so that a writer gives
// it back) but makes no holder, and running, releasing and freeing it do nothing.
TEST(Actor, EventScriptsWithoutScriptCoreStayIdle)
{
    const ActorScriptServices kept = ActorScriptServicesTable;
    ActorScriptServicesTable = ActorScriptServices();
    {
        // The inner scope destroys the hook while the empty table is still in place. The checks
        // are EXPECTs, which continue after a failure, so the table is restored either way.
        ActorScript hook;
        SetActorScript(hook, L"Pulse.sal", nullptr);
        EXPECT_STREQ(L"Pulse.sal", hook.FileName());
        EXPECT_EQ(nullptr, hook.Pointer);
        EXPECT_EQ(nullptr, ActorScriptHolder(hook));
        RunActorScript(hook);
        ReleaseActorScript(hook);
        EXPECT_FALSE(hook.HasFile());
        EXPECT_EQ(nullptr, hook.Pointer);
    }
    ActorScriptServicesTable = kept;
}

// Through the table: a hook's holder is made once, on the first name; "N/A" and a second
// name load nothing; replace releases before it loads; the holder is freed with the hook.
TEST(Actor, EventScriptsGoThroughTheHolderTable)
{
    const ActorScriptServices kept = ActorScriptServicesTable;
    ActorScriptServicesTable = RecordingHolderServices();
    // The list outlives a test, so a repeated run would otherwise start with old calls.
    HolderCalls.clear();
    {
        ActorScript hook;
        SetActorScript(hook, L"N/A", nullptr);
        RunActorScript(hook);
        SetActorScript(hook, L"Pulse.sal", nullptr);
        SetActorScript(hook, L"Other.sal", nullptr);
        RunActorScript(hook);
        ReplaceActorScript(hook, L"Next.sal", nullptr);
        EXPECT_STREQ(L"Next.sal", hook.FileName());
    }
    // The single "run" belongs to Pulse.sal, since running after "N/A" calls nothing. "delete"
    // comes from the hook's destructor at the closing brace, with no second "release" before it.
    const std::vector<std::wstring> expected = { L"new", L"load Pulse.sal", L"run", L"release", L"load Next.sal", L"delete" };
    EXPECT_EQ(expected, HolderCalls);
    ActorScriptServicesTable = kept;
}
