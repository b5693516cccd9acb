#include "Engine/QE_DynamicLightList.h"
#include "Support/EngineRootEnvironment.h"
#include "Support/FileTestEnvironment.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Set up, every light is numbered, free and chained to the next; the table's last slot
// is the list itself.
TEST(DynamicLightList, InitNumbersAndChainsEveryLight)
{
    CDynamicLightList* list = GetDynamicLightList();
    list->Init();
    EXPECT_EQ(list->FreeCount, 999);
    EXPECT_EQ(list->UsedCount, 0);
    EXPECT_EQ(list->FreeHead, &list->Lights[0]);
    int32_t chained = 0;
    for (const DynamicLight* l = list->FreeHead; l; l = l->NextFree) {
        EXPECT_EQ(l->Index, chained);
        EXPECT_EQ(list->Slots[chained], l);
        chained++;
    }
    EXPECT_EQ(chained, 999);
    EXPECT_EQ(list->Slots[999], list);
}

// Lights are taken from the front of the chain and given back to it; a light given back
// twice, or a slot outside the table, is reported.
TEST(DynamicLightList, LightsAreTakenAndGivenBackThroughTheFreeChain)
{
    CDynamicLightList* list = GetDynamicLightList();
    list->Init();
    DynamicLight red;
    red.Colour = qeFloat4(1.0f, 0.0f, 0.0f, 1.0f);
    red.Radius = 12.0f;
    const int32_t first = list->AddLight(red);
    const int32_t second = list->AddLight(DynamicLight());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(list->GetLight(first)->Radius, 12.0f);
    EXPECT_EQ(list->GetLight(first)->InUse, 1);
    EXPECT_EQ(list->UsedCount, 2);
    list->RemoveLight(first);
    EXPECT_EQ(list->AddLight(DynamicLight()), first);   // the light given back is the next one out

    LogCapture log;
    list->RemoveLight(second);
    list->RemoveLight(second);
    EXPECT_EQ(log.Count("Error! CDynamicLightList::RemoveLight light 1 was already removed!"), 1);
    EXPECT_EQ(list->GetLight(999), nullptr);
    EXPECT_TRUE(log.Contains("Error! CDynamicLightList::GetLight Slot 999 is out of bounds"));
    list->RemoveLight(5000);                             // outside the table: ignored

    list->Init();
    for (int32_t i = 0; i < 999; i++) {
        ASSERT_EQ(list->AddLight(DynamicLight()), i);
    }
    EXPECT_EQ(list->AddLight(DynamicLight()), -1);
    EXPECT_EQ(list->FreeCount, 0);
}

}  // namespace
