// The blend-shape curve edits: crop at a start time (point and shift from source curve 0,
// applied to every shape), normalise by each shape's first source weight, revert.
#include "BlendShapesCurveEditor.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<float, float>>;

// Builds three source curves and matching shapes in state shared by the whole process, then lets
// each test edit the working curves and compare them point by point. Source and working curves are
// separate: edits change the working ones, and a revert refills them from the source. Setup and
// teardown both release that state, so no test depends on another's shapes.
class BlendShapeCurves : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        ReleaseBlendShapeSourceCurves();
        // Shape 0 at times 0, 1, 2, 3; shape 1 at 0, 0.5, 1, 2.5, 3.5 with its own weights;
        // shape 2 without a point.
        AddShape({ { 0, 0.2f }, { 1, 0.5f }, { 2, 1.0f }, { 3, 0.4f } });
        AddShape({ { 0, 0.1f }, { 0.5f, 0.3f }, { 1, 0.6f }, { 2.5f, 0.9f }, { 3.5f, 0.0f } });
        AddShape({});
        // AddShape puts points only into the source curve, so this revert is what gives the
        // working curves theirs.
        RevertBlendShapeCurves();
    }
    void TearDown() override { ReleaseBlendShapeSourceCurves(); }
    static void AddShape(const Points& points)
    {
        CGraph* source = GetBlendShapeSourceCurves().AddNew();
        for (const auto& p : points) {
            source->AddPoint(p.first, p.second);
        }
        // Added in step with the source curve, so one index names the same shape in both lists.
        GetBlendShapeCurveSet().Shapes.AddNew();
    }
    static Points Working(uint32_t shape)
    {
        Points out;
        const CGraph& c = GetBlendShapeCurveSet().Shapes[shape]->Curve;
        for (uint32_t i = 0; i < c.Nodes.ElementNum(); i++) {
            out.emplace_back(c.Nodes[i]->time, c.Nodes[i]->value);
        }
        return out;
    }
};

} // namespace

TEST_F(BlendShapeCurves, CropTakesItsPointAndShiftFromTheFirstShape)
{
    struct Case {
        float start;
        Points shape0, shape1;
    };
    // For start 1.5, shape 0's first point not before it is index 2, at time 2. Shape 1 therefore
    // loses its first two points and moves back by 2: 1 becomes -1, 2.5 becomes 0.5.
    const Case cases[] = {
        { 1.0f, { { 0, 0.5f }, { 1, 1.0f }, { 2, 0.4f } }, { { -0.5f, 0.3f }, { 0, 0.6f }, { 1.5f, 0.9f }, { 2.5f, 0.0f } } },
        { 1.5f, { { 0, 1.0f }, { 1, 0.4f } }, { { -1.0f, 0.6f }, { 0.5f, 0.9f }, { 1.5f, 0.0f } } },
        // Beyond the last point of shape 0: index 0, shift 0, full copies.
        { 9.0f, { { 0, 0.2f }, { 1, 0.5f }, { 2, 1.0f }, { 3, 0.4f } },
          { { 0, 0.1f }, { 0.5f, 0.3f }, { 1, 0.6f }, { 2.5f, 0.9f }, { 3.5f, 0.0f } } },
    };
    // No revert between cases: each crop starts again from the source, or the third could not
    // regain the full curves.
    for (const Case& c : cases) {
        CropBlendShapeCurves(c.start);
        EXPECT_EQ(c.shape0, Working(0)) << c.start;
        EXPECT_EQ(c.shape1, Working(1)) << c.start;
        EXPECT_TRUE(Working(2).empty());
    }
}

TEST_F(BlendShapeCurves, NormaliseSubtractsTheFirstSourceWeightAndRevertRestores)
{
    CropBlendShapeCurves(2.0f);
    NormalizeBlendShapeCurves();
    // A copy, so the second normalise leaves these values alone.
    const Points once0 = Working(0);
    ASSERT_EQ(2u, once0.size());
    EXPECT_FLOAT_EQ(0.8f, once0[0].second);    // 1.0 - 0.2
    EXPECT_FLOAT_EQ(0.2f, once0[1].second);
    NormalizeBlendShapeCurves();               // twice subtracts twice
    EXPECT_FLOAT_EQ(0.6f, Working(0)[0].second);
    EXPECT_FLOAT_EQ(0.4f, Working(1)[0].second);   // 0.6 - 0.1 - 0.1
    RevertBlendShapeCurves();
    EXPECT_EQ((Points{ { 0, 0.2f }, { 1, 0.5f }, { 2, 1.0f }, { 3, 0.4f } }), Working(0));
    EXPECT_EQ((Points{ { 0, 0.1f }, { 0.5f, 0.3f }, { 1, 0.6f }, { 2.5f, 0.9f }, { 3.5f, 0.0f } }), Working(1));

    ReleaseBlendShapeSourceCurves();           // no shape: nothing happens
    CropBlendShapeCurves(1.0f);
    NormalizeBlendShapeCurves();
    RevertBlendShapeCurves();
    EXPECT_EQ(0u, GetBlendShapeCurveSet().Shapes.ElementNum());
}
