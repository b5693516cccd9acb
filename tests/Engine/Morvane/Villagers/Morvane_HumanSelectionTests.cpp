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
        ASSERT_EQ(21u, trail->CurvePoints.ElementNum());
        const qeFloat3& first = trail->CurvePoints[0]->Position;
        const qeFloat3& middle = trail->CurvePoints[10]->Position;
        const qeFloat3& last = trail->CurvePoints[20]->Position;
        EXPECT_NEAR(c.From.x, first.x, 1e-4f);
        EXPECT_NEAR(c.From.y, first.y, 1e-4f);
        EXPECT_NEAR(c.To.z, last.z, 1e-4f);
        EXPECT_NEAR(c.To.y, last.y, 1e-4f);
        EXPECT_NEAR(0.5f * (c.From.x + c.To.x), middle.x, 1e-4f);
        EXPECT_NEAR(c.Height, middle.y, 1e-3f);
        EXPECT_GT(trail->CurvePoints[5]->Position.y, first.y);   // rises on the way
        EXPECT_EQ(0.25f, trail->ShapeA);
        EXPECT_EQ(0.95f, trail->ShapeB);
        EXPECT_EQ(0.02f, trail->Rate);
        EXPECT_EQ(1.5f, trail->Timer);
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
    EXPECT_NEAR(40.0f, v->HomeTrail->CurvePoints[20]->Position.x, 1e-4f);
    EXPECT_NEAR(-30.0f, v->WorkTrail->CurvePoints[20]->Position.z, 1e-4f);
    EXPECT_EQ(0.02f, v->HomeTrail->Rate);
    EXPECT_EQ(0.33f, v->WorkTrail->Rate);
    EXPECT_EQ(1.0f, v->WorkTrail->ShapeA);
    EXPECT_EQ(0.55f, v->WorkTrail->ShapeB);
    EXPECT_EQ(0.5f, v->HomeTrail->Timer);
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
