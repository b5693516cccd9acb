#include "QE_DynamicLightList.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// A light at a world position with a reach.
DynamicLight LightAt(float x, float y, float z, float radius)
{
    DynamicLight light;
    light.Position = qeFloat4(x, y, z, 1.0f);
    light.Radius = radius;
    return light;
}

// A 90-degree square view looking down +z from the origin, planes in view space.
Frustum ViewFrustum()
{
    qeMatrix projection;
    MatrixPerspectiveFovLH(projection, 3.14159265f * 0.5f, 1.0f, 1.0f, 1000.0f);
    Frustum frustum;
    BuildFrustumFromMatrix(&frustum, projection);
    return frustum;
}

qeMatrix Identity()
{
    qeMatrix m;
    MakeIdentityMatrix(m);
    return m;
}

std::vector<int32_t> OrderedIndexes(const CDynamicLightList* list, int32_t count)
{
    std::vector<int32_t> indexes;
    for (int32_t i = 0; i < count; i++) {
        indexes.push_back(list->GetOrdered(i)->Index);
    }
    return indexes;
}

// Set up, every record is numbered, free and chained to the next, and the order holds
// one cell per record in record order; setting up again does not add cells.
TEST(DynamicLightList, InitNumbersChainsAndOrdersEveryRecord)
{
    CDynamicLightList* list = GetDynamicLightList();
    list->Init();
    list->Init();
    EXPECT_EQ(list->FreeHead, &list->Lights[0]);
    EXPECT_EQ(list->GetVisibleCount(), 0);
    int32_t chained = 0;
    for (const DynamicLight* l = list->FreeHead; l; l = l->NextFree) {
        EXPECT_EQ(l->Index, chained);
        EXPECT_FALSE(l->IsInUse());
        chained++;
    }
    EXPECT_EQ(chained, 1000);
    ASSERT_EQ(list->Order.ElementNum(), 1000u);
    for (int32_t i = 0; i < 1000; i++) {
        EXPECT_EQ(list->GetOrdered(i), &list->Lights[i]);
    }
    EXPECT_EQ(list->GetOrdered(1000), nullptr);
}

// Lights are taken from the front of the chain and given back to it, last in first out;
// a light given back twice, or a slot outside the table, is reported; a full table
// answers -1.
TEST(DynamicLightList, LightsAreTakenAndGivenBackThroughTheFreeChain)
{
    CDynamicLightList* list = GetDynamicLightList();
    list->Init();
    DynamicLight red = LightAt(1.0f, 2.0f, 3.0f, 12.0f);
    red.Colour = qeFloat4(1.0f, 0.0f, 0.0f, 1.0f);
    red.Tag = 7;
    red.Spread = 0.25f;
    red.Direction = qeFloat3(0.0f, -1.0f, 0.0f);
    red.Enabled = 0;
    red.InUse = 0;
    red.Index = 55;
    red.Visible = 1;
    const int32_t first = list->AddLight(red);
    const int32_t second = list->AddLight(DynamicLight());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    const DynamicLight* taken = list->GetLight(first);
    EXPECT_EQ(taken->Radius, 12.0f);
    EXPECT_EQ(taken->Colour.x, 1.0f);
    EXPECT_EQ(taken->Colour.y, 0.0f);
    EXPECT_EQ(taken->Position.z, 3.0f);
    EXPECT_EQ(taken->Tag, 7);
    EXPECT_EQ(taken->Spread, 0.25f);
    EXPECT_EQ(taken->Direction.y, -1.0f);
    EXPECT_EQ(taken->Enabled, 0);
    EXPECT_EQ(taken->Index, 0);                          // the list's own members are not copied
    EXPECT_EQ(taken->Visible, 0);
    EXPECT_TRUE(taken->IsInUse());
    list->RemoveLight(first);
    EXPECT_EQ(list->AddLight(DynamicLight()), first);

    LogCapture log;
    list->RemoveLight(-1);
    list->RemoveLight(1000);
    EXPECT_FALSE(log.Contains("CDynamicLightList::RemoveLight"));
    list->RemoveLight(second);
    list->RemoveLight(second);
    EXPECT_EQ(log.Count("Error! CDynamicLightList::RemoveLight light 1 was already removed!"), 1);
    EXPECT_EQ(list->GetLight(1000), nullptr);
    EXPECT_TRUE(log.Contains("Error! CDynamicLightList::GetLight Slot 1000 is out of bounds"));
    EXPECT_NE(list->GetLight(999), nullptr);

    list->Init();
    for (int32_t i = 0; i < 1000; i++) {
        ASSERT_EQ(list->AddLight(DynamicLight()), i);
    }
    EXPECT_EQ(list->AddLight(DynamicLight()), -1);
    EXPECT_EQ(list->FreeHead, nullptr);
}

// The view test: a light counts when its sphere reaches into the view, and only while
// it is taken and enabled.
TEST(DynamicLightList, VisibilityFollowsTheViewFrustum)
{
    struct Case {
        const char* Name;
        DynamicLight Light;
        uint8_t      Enabled;
        bool         Visible;
    };
    const Case cases[] = {
        { "ahead", LightAt(0.0f, 0.0f, 50.0f, 1.0f), 1, true },
        { "behind the eye", LightAt(0.0f, 0.0f, -50.0f, 1.0f), 1, false },
        { "off to the side", LightAt(100.0f, 0.0f, 50.0f, 1.0f), 1, false },
        { "off to the side, reaching in", LightAt(100.0f, 0.0f, 50.0f, 60.0f), 1, true },
        { "above the view", LightAt(0.0f, 100.0f, 50.0f, 10.0f), 1, false },
        { "ahead but switched off", LightAt(0.0f, 0.0f, 50.0f, 1.0f), 0, false },
    };
    const Frustum frustum = ViewFrustum();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CDynamicLightList* list = GetDynamicLightList();
        list->Init();
        DynamicLight light = c.Light;
        light.Enabled = c.Enabled;
        const int32_t index = list->AddLight(light);
        list->UpdateVisibleLights(Identity(), frustum);
        EXPECT_EQ(list->GetVisibleCount(), c.Visible ? 1 : 0);
        if (c.Enabled) {
            EXPECT_EQ(list->GetLight(index)->Visible, c.Visible ? 1 : 0);
        }
    }
}

// The view matrix moves the lights into view space before the test (row vectors, w kept).
TEST(DynamicLightList, ViewPositionsComeFromTheViewMatrix)
{
    CDynamicLightList* list = GetDynamicLightList();
    list->Init();
    const int32_t index = list->AddLight(LightAt(10.0f, 0.0f, 0.0f, 1.0f));
    qeMatrix view;
    MatrixTranslationFromVector(view, qeFloat3(-10.0f, 0.0f, 40.0f));
    list->UpdateVisibleLights(view, ViewFrustum());
    const DynamicLight* light = list->GetLight(index);
    EXPECT_FLOAT_EQ(light->ViewPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(light->ViewPosition.z, 40.0f);
    EXPECT_FLOAT_EQ(light->ViewPosition.w, 1.0f);
    EXPECT_EQ(list->GetVisibleCount(), 1);
    EXPECT_EQ(list->GetOrdered(0), light);
}

// The visible lights gather at the front in their earlier relative order; the lights
// not in view, the free ones and a removed one keep the places that remain.
TEST(DynamicLightList, VisibleLightsGatherAtTheFrontInTheirOrder)
{
    CDynamicLightList* list = GetDynamicLightList();
    list->Init();
    const float hidden = -50.0f, shown = 50.0f;
    const float depths[6] = { hidden, shown, hidden, shown, shown, hidden };
    for (float z : depths) {
        list->AddLight(LightAt(0.0f, 0.0f, z, 1.0f));
    }
    list->UpdateVisibleLights(Identity(), ViewFrustum());
    EXPECT_EQ(list->GetVisibleCount(), 3);
    EXPECT_EQ(OrderedIndexes(list, 6), (std::vector<int32_t>{ 1, 3, 4, 0, 2, 5 }));

    list->RemoveLight(3);
    list->UpdateVisibleLights(Identity(), ViewFrustum());
    EXPECT_EQ(list->GetVisibleCount(), 2);
    EXPECT_EQ(OrderedIndexes(list, 2), (std::vector<int32_t>{ 1, 4 }));
    EXPECT_EQ(list->Order.ElementNum(), 1000u);          // cells move; none is added or lost
}

// Sorting orders the gathered lights by view depth, nearest first, and leaves the
// places behind them alone.
TEST(DynamicLightList, TheSortOrdersTheVisibleLightsByViewDepth)
{
    struct Case {
        std::vector<float> Depths;
        std::vector<int32_t> Sorted;
    };
    const Case cases[] = {
        { { 30.0f, 5.0f, 12.0f }, { 1, 2, 0 } },
        { { 5.0f, 12.0f, 30.0f }, { 0, 1, 2 } },
        { { 90.0f, 70.0f, 50.0f, 30.0f, 10.0f }, { 4, 3, 2, 1, 0 } },
        { { 8.0f }, { 0 } },
    };
    for (const Case& c : cases) {
        CDynamicLightList* list = GetDynamicLightList();
        list->Init();
        for (float z : c.Depths) {
            list->AddLight(LightAt(0.0f, 0.0f, z, 1.0f));
        }
        const int32_t behind = list->AddLight(LightAt(0.0f, 0.0f, -20.0f, 1.0f));
        list->UpdateVisibleLights(Identity(), ViewFrustum());
        list->SortVisibleLights();
        const int32_t n = (int32_t)c.Depths.size();
        ASSERT_EQ(list->GetVisibleCount(), n);
        EXPECT_EQ(OrderedIndexes(list, n), c.Sorted);
        EXPECT_EQ(list->GetOrdered(n)->Index, behind);
    }
    DynamicLightCell nearCell, farCell;
    DynamicLight nearLight = LightAt(0.0f, 0.0f, 0.0f, 1.0f), farLight = nearLight;
    nearLight.ViewPosition.z = 2.0f;
    farLight.ViewPosition.z = 9.0f;
    nearCell.Light = &nearLight;
    farCell.Light = &farLight;
    EXPECT_TRUE(CompareLightCells(nearCell, farCell));
    EXPECT_FALSE(CompareLightCellPointers(&farCell, &nearCell));
}

}  // namespace
