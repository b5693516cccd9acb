// The profiler timeline laid out from a seeded timing log: scope, accumulation and
// thread bars, marker lines, the pool limits, an empty window, and the draw list.
#include "QE_GUI_Profiler.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_TimeLog.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const qeFloat4 RED(1.0f, 0.0f, 0.0f, 1.0f);

// Start and end may lie outside the window, and OPEN_END marks a scope that has not ended. The row
// shifts the bar downwards.
QE_TimeLog::ScopeEntry* AddScope(const char* name, int64_t start, int64_t end, int32_t row, int32_t frame = 0)
{
    auto* r = new QE_TimeLog::ScopeEntry{};
    strcpy(r->Name, name);
    r->Start = start;
    r->End = end;
    r->Row = row;
    r->Frame = frame;
    r->Color = RED;
    return QE_TimeLog::Scopes.Records.Add(r);
}

// A marker is a single moment, so it has an id but neither a duration nor a row.
void AddMarker(const char* name, int64_t time, int32_t id)
{
    auto* r = new QE_TimeLog::MarkerEntry{};
    strcpy(r->Name, name);
    r->Time = time;
    r->Id = id;
    r->Color = RED;
    QE_TimeLog::Markers.Records.Add(r);
}

// A processor of -1 stands for no known processor and leaves that part out of the hint.
void AddThread(const char* name, int64_t start, int64_t end, int32_t threadRow, int32_t id, int32_t processor)
{
    auto* r = new QE_TimeLog::ThreadEntry{};
    strcpy(r->Name, name);
    r->Start = start;
    r->End = end;
    r->ThreadRow = threadRow;
    r->Id = id;
    r->Processor = processor;
    r->Color = RED;
    QE_TimeLog::Threads.Records.Add(r);
}

void AddAccumulation(const char* name, int64_t start, int64_t duration, int32_t row)
{
    auto* r = new QE_TimeLog::AccumulationEntry{};
    strcpy(r->Name, name);
    r->Start = start;
    r->Duration = duration;
    // End has to agree with Start and Duration: a start of 300000 with a duration of 100000 ends
    // at 400000.
    r->End = start + duration;
    r->Row = row;
    r->Color = RED;
    QE_TimeLog::Accumulations.Records.Add(r);
}

class Profiler : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QE_TimeLog::Clear();
        // The text has exactly one holder and one line, which become the patterns. The holder's
        // source rectangle is one texel in size, so its sprite's scale is also its size in pixels.
        panel.Load(WriteFixture(L"ProfilerFixtures", L"profiler.pan",
                                "Size: 1000 200\nPosition: 10 20\n"
                                "SpriteHolder: { Sprite: { SourceRect: 0 1 0 1 Scale: 1000 200 } }\n"
                                "SpriteLine: { Sprite: { } }\n")
                       .c_str());
        // Has to follow Load, because the pool copies the controls that were just read.
        CreateProfilerBarPool(&panel);
    }
    void TearDown() override
    {
        QE_TimeLog::Clear();
        panel.ReleaseControls();
    }
    CSpriteHolder* Bar(int i) { return panel.SpriteHolder[(uint32_t)i]; }
    CSpriteLine*   Line(int i) { return panel.SpriteLine[(uint32_t)i]; }
    int VisibleBars()
    {
        int n = 0;
        // Starts at 1 to leave out the pattern holder, which stays visible even when no bar is
        // shown.
        for (uint32_t i = 1; i < panel.SpriteHolder.ElementNum(); i++) {
            n += panel.SpriteHolder[i]->Visible ? 1 : 0;
        }
        return n;
    }
    CGuiPanel panel;
};

} // namespace

TEST_F(Profiler, PoolIsMadeOnceFromThePatterns)
{
    EXPECT_EQ(1u + PROFILER_BAR_POOL, panel.SpriteHolder.ElementNum());
    EXPECT_EQ(1u + PROFILER_LINE_POOL, panel.SpriteLine.ElementNum());
    EXPECT_FALSE(Bar(1)->Visible);
    EXPECT_EQ(1000.0f, GetSprite(Bar(1)->MainSprite)->Scale.x) << "copied from holder 0's sprite";
    EXPECT_TRUE(GetSprite(Line(1)->Sprite)->Visible);
    // A second call must find the pool in place and add nothing.
    CreateProfilerBarPool(&panel);
    EXPECT_EQ(1u + PROFILER_BAR_POOL, panel.SpriteHolder.ElementNum());
}

// Window 0 .. 1 s on the 1000 x 200 panel.
TEST_F(Profiler, ScopeBarsFromTheWindow)
{
    // Position and size are cut to the window, but the hint gives the full duration: 900000 to
    // 1500000 shows 100 pixels and says 0.6 s. Rows start at y 100 and step by 10, so row 2 is at
    // 120. A scope of 100 microseconds would be 0.1 pixel wide and is widened to 1.
    const struct {
        const char* Name;
        int64_t     Start, End;
        int32_t     Row;
        bool        Shown;
        qeFloat2    Position, Size;
        const wchar_t* Hint;
    } rows[] = {
        { "twenty to thirty", 200000, 300000, 2, true, qeFloat2(200, 120), qeFloat2(100, 40), L"twenty to thirty : 0.100000 s" },
        { "before and open", -500, QE_TimeLog::OPEN_END, 0, false, qeFloat2(), qeFloat2(), L"" },
        { "before, ends inside", -100000, 500000, 0, true, qeFloat2(0, 100), qeFloat2(500, 40), L"before, ends inside : 0.600000 s" },
        { "past the end", 900000, 1500000, 1, true, qeFloat2(900, 110), qeFloat2(100, 40), L"past the end : 0.600000 s" },
        { "very short", 500000, 500100, 0, true, qeFloat2(500, 100), qeFloat2(1, 40), L"very short : 0.000100 s" },
        { "after the window", 1200000, 1300000, 0, false, qeFloat2(), qeFloat2(), L"" },
    };
    for (const auto& row : rows) {
        // Emptying the log on each pass makes the row's scope the only record, so its bar is
        // always holder 1.
        QE_TimeLog::Clear();
        AddScope(row.Name, row.Start, row.End, row.Row);
        UpdateProfilerPanel(&panel, 0, 1000000);
        EXPECT_TRUE(Bar(0)->Visible);
        EXPECT_TRUE(Line(0)->Visible);
        EXPECT_EQ(row.Shown, Bar(1)->Visible) << row.Name;
        // The rows for hidden bars carry empty positions and hints that mean nothing, so they are
        // not compared.
        if (!row.Shown) {
            continue;
        }
        EXPECT_FLOAT_EQ(row.Position.x, Bar(1)->Position.x) << row.Name;
        EXPECT_FLOAT_EQ(row.Position.y, Bar(1)->Position.y) << row.Name;
        EXPECT_FLOAT_EQ(row.Size.x, Bar(1)->Size.x) << row.Name;
        EXPECT_FLOAT_EQ(row.Size.y, Bar(1)->Size.y) << row.Name;
        // Position is relative to the panel, which stands at x 10; a bar at 200 is therefore at
        // 210 on the screen.
        EXPECT_FLOAT_EQ(10.0f + row.Position.x, Bar(1)->ScreenPosition.x) << row.Name;
        EXPECT_FLOAT_EQ(row.Size.x, GetSprite(Bar(1)->MainSprite)->Scale.x) << row.Name;
        EXPECT_EQ(0.75f, GetSprite(Bar(1)->MainSprite)->Transparent);
        EXPECT_EQ(10000, Bar(1)->HintSort);
        EXPECT_STREQ(row.Hint, Bar(1)->HintKey) << row.Name;
    }
}

TEST_F(Profiler, MarkerLinesInsideTheWindowOnly)
{
    // The end of the window is inclusive: a marker at exactly 1000000 is shown, and the next one,
    // a microsecond later, is not.
    AddMarker("frame", 1000000, 7);
    AddMarker("outside", 1000001, 8);
    UpdateProfilerPanel(&panel, 0, 1000000);
    EXPECT_TRUE(Line(1)->Visible);
    EXPECT_FALSE(Line(2)->Visible);
    EXPECT_STREQ(L"frame : id = 7 : 1.000000 s", Line(1)->HintKey);
    const CSprite* sprite = GetSprite(Line(1)->Sprite);
    // The marker at the very end lands on x 1000. The line runs from y 50 down to 200, hence the
    // Size.y of 150 below.
    EXPECT_FLOAT_EQ(1000.0f, sprite->Trans.x);
    EXPECT_FLOAT_EQ(50.0f, sprite->Trans.y);
    EXPECT_FLOAT_EQ(200.0f, sprite->Trans2.y);
    EXPECT_FLOAT_EQ(1010.0f, Line(1)->ScreenPosition.x);
    EXPECT_FLOAT_EQ(150.0f, Line(1)->Size.y);
}

// Scope, accumulation and thread bars follow one another in the pool.
TEST_F(Profiler, KindsOfBarsTakeTheirOwnHolders)
{
    AddScope("scope", 100000, 200000, 0);
    AddAccumulation("sum", 300000, 100000, 1);
    AddThread("task a", 400000, 500000, 0, 0, 3);
    // Same thread row as task a but at another time; the two still split the 40-pixel row, which
    // gives each a height of 20.
    AddThread("task b", 600000, 700000, 0, 0, -1);
    UpdateProfilerPanel(&panel, 0, 1000000);
    // Scopes take the first free holder, then accumulations, then threads, each kind going on
    // where the last one stopped. Four records fill holders 1 to 4, so holder 5 must stay hidden.
    const struct {
        int            Holder;
        float          X, Width, Height;
        const wchar_t* Hint;
    } rows[] = {
        { 1, 100, 100, 40, L"scope : 0.100000 s" },
        { 2, 300, 100, 40, L"sum : 0.100000 s" },
        { 3, 400, 100, 20, L"task a : id = 0, Processor = 3 : 0.100000 s" },
        { 4, 600, 100, 20, L"task b : id = 0,  : 0.100000 s" },
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(Bar(row.Holder)->Visible) << row.Holder;
        EXPECT_FLOAT_EQ(row.X, Bar(row.Holder)->Position.x) << row.Holder;
        EXPECT_FLOAT_EQ(row.Width, Bar(row.Holder)->Size.x) << row.Holder;
        EXPECT_FLOAT_EQ(row.Height, Bar(row.Holder)->Size.y) << row.Holder << ": two tasks share the row";
        EXPECT_STREQ(row.Hint, Bar(row.Holder)->HintKey) << row.Holder;
    }
    EXPECT_FALSE(Bar(5)->Visible);
}

TEST_F(Profiler, MoreRecordsThanBarsAndAnEmptyWindow)
{
    // All 1300 scopes lie inside the window, so the size of the pool is the only thing that limits
    // how many are shown.
    for (int i = 0; i < 1300; i++) {
        AddScope("many", 1000 + i, 2000 + i, 0);
    }
    UpdateProfilerPanel(&panel, 0, 1000000);
    EXPECT_EQ(PROFILER_BAR_POOL, VisibleBars());

    LogCapture log;
    // Start equals end, so there is no time to lay out. The bars shown by the update before must
    // be hidden even though the call reports an error.
    UpdateProfilerPanel(&panel, 500, 500);
    EXPECT_TRUE(log.Contains("Error! UpdateProfilerPanel empty time window"));
    EXPECT_EQ(0, VisibleBars());
    EXPECT_TRUE(Bar(0)->Visible);
    EXPECT_TRUE(Line(0)->Visible);
}

// A later window with fewer bars: hidden bars give their creation ids up, so the marker
// line shown after them is in the draw list.
TEST_F(Profiler, HiddenBarsLeaveTheDrawList)
{
    AddScope("a", 100000, 200000, 0);
    AddScope("b", 300000, 400000, 0);
    AddScope("c", 500000, 600000, 0);
    AddMarker("m", 800000, 1);
    UpdateProfilerPanel(&panel, 0, 1000000);
    // The first update used holders 1 to 3; with one scope left only holder 1 is needed, and 2 and
    // 3 must go.
    QE_TimeLog::Clear();
    AddScope("a", 100000, 200000, 0);
    AddMarker("m", 800000, 1);
    UpdateProfilerPanel(&panel, 0, 1000000);
    bool lineDrawn = false, hiddenDrawn = false;
    // Goes through the whole draw list, since the place of an entry in it is not what is tested,
    // only whether it is there.
    for (uint32_t i = 0; i < panel.GuiObjectElementDrawList.ElementNum(); i++) {
        const DrawListEntry* e = panel.GuiObjectElementDrawList[i];
        lineDrawn |= e->Kind == DLK_SpriteLine && e->Index == 1;
        hiddenDrawn |= e->Kind == DLK_SpriteHolder && (e->Index == 2 || e->Index == 3);
    }
    EXPECT_TRUE(lineDrawn);
    EXPECT_FALSE(hiddenDrawn);
}

TEST_F(Profiler, TimeLogRange)
{
    // Both variables start with values the call must not leave behind, so an untouched output
    // would be noticed.
    int64_t earliest = 0, latest = 1;
    GetTimeLogRange(&earliest, &latest);
    // An empty log gives an earliest time above the latest, which is how a caller can tell that
    // there is no range.
    EXPECT_EQ(INT64_MAX, earliest);
    EXPECT_EQ(0, latest);
    AddScope("a", 500, 900, 0);
    // The open scope counts with its start, which makes 300 the earliest time, but OPEN_END is not
    // taken as an end, so the latest stays 900.
    AddScope("b", 300, QE_TimeLog::OPEN_END, 0);
    GetTimeLogRange(&earliest, &latest);
    EXPECT_EQ(300, earliest);
    EXPECT_EQ(900, latest);
}
