/*
 * Fills the shared dynamic light list by hand, runs it through the view update, the sort and the
 * hand-over to the tile culling, and reads back the published count and records. The steps must
 * run in that order, since the hand-over takes the lights as the sort left them. Each test starts
 * with Init and ends by publishing a null array of length zero, because the list and the published
 * lights outlive a single test.
 */
#include "QDL2_RenderPeriphery.h"
#include "QE_DynamicLightList.h"
#include "QE_ForwardPlus.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The initialiser registers the environment during static initialisation, before the tests run.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The tile culling takes the first visible lights of the sorted order, at most the light
// block's hundred; a frame with no light in view hands over none.
TEST(LightCullingHandOver, TheNearestVisibleLightsGoToTheTileCulling)
{
    struct Case {
        int32_t Visible;
        int32_t Hidden;
        int32_t HandedOver;
    };
    // The last row exceeds the cap: 150 visible lights hand over 100. In the middle row the two
    // hidden lights must not raise the count above 3.
    const Case cases[] = { { 0, 3, 0 }, { 3, 2, 3 }, { 150, 0, 100 } };
    qeMatrix projection, view;
    MatrixPerspectiveFovLH(projection, 3.14159265f * 0.5f, 1.0f, 1.0f, 1000.0f);
    MakeIdentityMatrix(view);
    Frustum frustum;
    BuildFrustumFromMatrix(&frustum, projection);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Visible);
        CDynamicLightList* list = GetDynamicLightList();
        list->Init();
        // With an identity view these lights lie 50 units behind the eye, outside a frustum that
        // starts at z = 1.
        for (int32_t i = 0; i < c.Hidden; i++) {
            DynamicLight hidden;
            hidden.Position = qeFloat4(0.0f, 0.0f, -50.0f, 1.0f);
            list->AddLight(hidden);
        }
        // Farther lights first, so that the sort has to reorder them.
        for (int32_t i = 0; i < c.Visible; i++) {
            DynamicLight light;
            light.Position = qeFloat4(0.0f, 0.0f, 500.0f - (float)i, 1.0f);
            light.Colour = qeFloat4(0.5f, 0.25f, 1.0f, 1.0f);
            light.Radius = 3.0f;
            light.Spread = 0.75f;
            light.Direction = qeFloat3(0.0f, 1.0f, 0.0f);
            list->AddLight(light);
        }
        list->UpdateVisibleLights(view, frustum);
        list->SortVisibleLights();
        HandVisibleLightsToLightCulling(list);
        EXPECT_EQ(GetVisibleDynamicLightCount(), c.HandedOver);
        if (c.HandedOver > 0) {
            const DynamicLight* nearest = list->GetOrdered(0);
            // For 150 lights the nearest is the one added last, at 500 - 149 = 351.
            EXPECT_FLOAT_EQ(nearest->ViewPosition.z, 500.0f - (float)(c.Visible - 1));
        }
    }
    SetVisibleDynamicLights(nullptr, 0);
}

// The records handed over carry the light's colour, positions, direction, reach and spread.
TEST(LightCullingHandOver, ARecordCarriesTheLightsFields)
{
    CDynamicLightList* list = GetDynamicLightList();
    list->Init();
    DynamicLight light;
    light.Position = qeFloat4(1.0f, 2.0f, 40.0f, 1.0f);
    light.Colour = qeFloat4(0.5f, 0.25f, 1.0f, 1.0f);
    light.Radius = 3.0f;
    light.Spread = 0.75f;
    light.Direction = qeFloat3(0.0f, 1.0f, 0.0f);
    list->AddLight(light);
    qeMatrix projection, view;
    MatrixPerspectiveFovLH(projection, 3.14159265f * 0.5f, 1.0f, 1.0f, 1000.0f);
    // Moving the view by 10 makes view z 50 while world z stays 40, so swapped positions would
    // show.
    MatrixTranslationFromVector(view, qeFloat3(0.0f, 0.0f, 10.0f));
    Frustum frustum;
    BuildFrustumFromMatrix(&frustum, projection);
    list->UpdateVisibleLights(view, frustum);
    list->SortVisibleLights();
    HandVisibleLightsToLightCulling(list);
    ASSERT_EQ(GetVisibleDynamicLightCount(), 1);
    const ForwardPlusLight* record = GetVisibleDynamicLight(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Color[2], 1.0f);
    EXPECT_EQ(record->WorldPosition[2], 40.0f);
    EXPECT_EQ(record->ViewPosition[2], 50.0f);
    EXPECT_EQ(record->Vector[1], 1.0f);
    EXPECT_EQ(record->Radius, 3.0f);
    EXPECT_EQ(record->LastParameter, 0.75f);
    SetVisibleDynamicLights(nullptr, 0);
}

}  // namespace
