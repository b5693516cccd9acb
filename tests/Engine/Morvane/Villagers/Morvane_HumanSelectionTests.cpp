// The selection display: the trail curve's ends, its raised middle and sampling, the two
// trails with their values and timers, and what clearing deletes and keeps.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_EngineGlobal.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"

#include <memory>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

TEST(SelectionTrail, ACurveFromEndToEndThroughTheRaisedMiddleIn21Samples)
{
    struct Case {
        qeFloat3 From, To;
        float    Height;                       // of the middle sample
    } cases[] = {
        { qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(10.0f, 0.0f, 0.0f), 20.0f },     // half of 10 is below 20
        { qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 100.0f), 50.0f },    // half of 100
        { qeFloat3(-5.0f, 2.0f, 3.0f), qeFloat3(-5.0f, 2.0f, 3.0f), 20.0f },    // one point
    };
    for (const Case& c : cases) {
        std::unique_ptr<CurveTrail> trail(MakeSelectionTrail(c.From, c.To, 0.25f, 0.95f, 0.02f, 1.5f));
        ASSERT_EQ(22u, trail->Points.ElementNum());   // t = 0, 0.05 .. 1, then the end once more
        const qeFloat3& first = *trail->Points[0];
        const qeFloat3& middle = *trail->Points[10];
        const qeFloat3& last = *trail->Points[20];
        EXPECT_NEAR(c.From.x, first.x, 1e-4f);
        EXPECT_NEAR(c.From.y, first.y, 1e-4f);
        EXPECT_NEAR(c.To.z, last.z, 1e-4f);
        EXPECT_NEAR(c.To.y, last.y, 1e-4f);
        EXPECT_NEAR(c.To.x, trail->Points[21]->x, 1e-4f);
        EXPECT_NEAR(0.5f * (c.From.x + c.To.x), middle.x, 1e-4f);
        EXPECT_NEAR(c.Height, middle.y, 1e-3f);
        EXPECT_GT(trail->Points[5]->y, first.y);   // rises on the way
        EXPECT_EQ(0.25f, trail->Glow);
        EXPECT_EQ(0.95f, trail->Softness);
        EXPECT_EQ(0.02f, trail->ScrollSpeed);
        EXPECT_EQ(1.5f, trail->Age);
        EXPECT_FLOAT_EQ(1.5f * 0.02f, trail->Scroll);
        EXPECT_EQ(0.4f, trail->Width);          // the rest as the builder leaves a trail
        EXPECT_EQ(0.5f, trail->Alpha);
    }
}

TEST(SelectionTrail, ShowingMakesTheHomeAndWorkTrailsAndAdvancesTheirTimers)
{
    ASSERT_NE(nullptr, QEngine);
    const float savedDelta = QEngine->FrameDelta;
    QEngine->FrameDelta = 0.25f;
    CMVOrvaneProductionBuilding home, work;
    home.Position = qeFloat3(40.0f, 0.0f, 0.0f);
    work.Position = qeFloat3(0.0f, 0.0f, -30.0f);
    auto v = std::make_unique<CMVOrvaneHuman>();
    v->ShowSelection();                        // neither: no trail, the timers still run
    EXPECT_EQ(nullptr, v->HomeTrail);
    EXPECT_EQ(nullptr, v->WorkTrail);
    EXPECT_EQ(0.25f, v->HomeTrailTimer);

    v->Home = &home;
    v->WorkBuilding = &work;
    v->ShowSelection();
    ASSERT_NE(nullptr, v->HomeTrail);
    ASSERT_NE(nullptr, v->WorkTrail);
    EXPECT_NEAR(40.0f, v->HomeTrail->Points[20]->x, 1e-4f);
    EXPECT_NEAR(-30.0f, v->WorkTrail->Points[20]->z, 1e-4f);
    EXPECT_EQ(0.02f, v->HomeTrail->ScrollSpeed);
    EXPECT_EQ(0.33f, v->WorkTrail->ScrollSpeed);
    EXPECT_EQ(1.0f, v->WorkTrail->Glow);
    EXPECT_EQ(0.55f, v->WorkTrail->Softness);
    EXPECT_EQ(0.75f, v->HomeTrail->Age);       // its timer, then this frame's update
    EXPECT_EQ(0.5f, v->WorkTrailTimer);

    v->ClearSelection(0);                      // trails gone, timers kept
    EXPECT_EQ(nullptr, v->HomeTrail);
    EXPECT_EQ(nullptr, v->WorkTrail);
    EXPECT_EQ(0.5f, v->HomeTrailTimer);
    v->ShowSelection();
    v->ClearSelection(1);                      // and the timers back to 0
    EXPECT_EQ(nullptr, v->HomeTrail);
    EXPECT_EQ(0.0f, v->HomeTrailTimer);
    EXPECT_EQ(0.0f, v->WorkTrailTimer);
    v->ShowSelection();                        // the destructor deletes what is left
    v->Home = nullptr;
    v->WorkBuilding = nullptr;
    QEngine->FrameDelta = savedDelta;
}

} // namespace
