// Auxiliary records: the camera controller's object links, the tutorial request queue
// growing by its step and emptied as it is served, annual-log entries and visual stages.
#include <gtest/gtest.h>
#include "Morvane_AuxRecords.h"
#include "Morvane_NatureRecords.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <string>
#include <vector>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
// Kept at namespace scope so that the serving lambda, which captures nothing, can still append to
// it.
std::vector<std::string> Served;
}

TEST(AuxRecords, TheCameraLinksStartWithNoObjectAndForgetARemovedOne)
{
    for (const CameraObjectLink* link : { &CameraController.CameraPositionObject, &CameraController.CameraTargetObject }) {
        EXPECT_EQ(nullptr, link->obj);
        EXPECT_EQ("_", Narrow(link->KeyName));
        EXPECT_EQ(1.0f, link->Up.y);
        EXPECT_EQ(1.0f, link->Right.x);
        EXPECT_EQ(0.0f, link->Right.y);
    }
    EXPECT_EQ("_", Narrow(CameraController.Name));
    EXPECT_EQ(1.0f, CameraController.Matrix.m[3][3]);

    // Both objects live on the stack while the controller is a global, so every pointer set here
    // has to be null again before the test returns.
    CMVOrvaneTree tree;
    CMVOrvaneStone stone;
    CameraController.CameraPositionObject.obj = &tree;
    CameraController.CameraTargetObject.obj = &stone;
    CameraController.Object = &stone;          // the cutscene's current character
    // Only pointers equal to the argument are cleared: the tree goes from the position link, while
    // the stone stays in both places that hold it.
    CameraController.ForgetObject(&tree);
    EXPECT_EQ(nullptr, CameraController.CameraPositionObject.obj);
    EXPECT_EQ(&stone, CameraController.CameraTargetObject.obj);
    EXPECT_EQ(&stone, CameraController.Object);
    // One call clears the stone from the target link and from Object alike.
    CameraController.ForgetObject(&stone);
    EXPECT_EQ(nullptr, CameraController.CameraTargetObject.obj);
    EXPECT_EQ(nullptr, CameraController.Object);
}

TEST(AuxRecords, ALinkNameIsCutToSixtyThreeCharactersAndReported)
{
    CameraObjectLink link;
    // 63 characters is the longest name kept whole. Names of 63, 64 and 300 characters all end up
    // with length 63, so only the log line tells a cut name from one that fits.
    struct Case { std::wstring Name; size_t Kept; bool Reported; } cases[] = {
        { L"Watchtower", 10, false }, { std::wstring(63, L'a'), 63, false }, { std::wstring(64, L'b'), 63, true },
        { std::wstring(300, L'c'), 63, true },
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a report from an earlier name cannot count for a later
        // one.
        LogCapture log;
        link.SetKeyName(c.Name.c_str());
        EXPECT_EQ(c.Kept, wcslen(link.KeyName));
        EXPECT_EQ(c.Reported, log.Contains("Error, void copywchar(), Str1Source larger than destination")) << c.Kept;
    }
}

TEST(AuxRecords, TheRequestQueueGrowsByItsStepAndIsEmptiedAsItIsServed)
{
    // The queue is a global and must not have grown before this point. 150 requests fill it, and
    // the 151st (i = 150) makes it grow by another 150 to 300.
    EXPECT_EQ(150u, TutorialPanelRequests.Capacity);
    for (int i = 0; i < 151; i++) {
        CTutorialPanelRequest* request = QueueTutorialPanelRequest(new CTutorialPanelRequest);
        // The request that forces the growth gets its own kind, so "2:150" at the back shows that
        // it was stored intact and served last.
        request->Kind = i == 150 ? TPR_SHOW_TUTORIAL_PANEL : TPR_TEXT;
        request->Panel = i;
    }
    EXPECT_EQ(300u, TutorialPanelRequests.Capacity);
    EXPECT_EQ(151u, TutorialPanelRequests.ElementNum());

    Served.clear();
    int served = ServeTutorialPanelRequests([](const CTutorialPanelRequest& request) {
        Served.push_back(std::to_string(request.Kind) + ":" + std::to_string(request.Panel));
    });
    EXPECT_EQ(151, served);
    ASSERT_EQ(151u, Served.size());
    EXPECT_EQ("14:0", Served.front());
    EXPECT_EQ("2:150", Served.back());
    EXPECT_EQ(0u, TutorialPanelRequests.ElementNum());

    QueueTutorialPanelRequest(new CTutorialPanelRequest);
    EXPECT_EQ(1u, TutorialPanelRequests.ElementNum());
    // A null request is refused and not counted: the next serve still finds just the one queued
    // above.
    EXPECT_EQ(nullptr, QueueTutorialPanelRequest(nullptr));
    // Without a handler the requests are still counted and removed, so the second call finds none.
    EXPECT_EQ(1, ServeTutorialPanelRequests(nullptr));
    EXPECT_EQ(0, ServeTutorialPanelRequests(nullptr));
}

TEST(AuxRecords, SmallRecordsStartWithTheirDefaults)
{
    CTutorialPanelRequest request;
    EXPECT_EQ(0, request.Kind);
    EXPECT_EQ(0, request.Panel);

    EventKeyframeEntry event;
    EXPECT_EQ(0, event.Name[0]);
    EXPECT_EQ(0.0f, event.Param.x);

    VisualStage stage;
    EXPECT_EQ(1.0f, stage.Value);
    EXPECT_EQ(1.0f, stage.ScaleA.y);
    EXPECT_EQ(1.0f, stage.ScaleB.z);
    EXPECT_EQ(150u, stage.Models.Capacity);
}
