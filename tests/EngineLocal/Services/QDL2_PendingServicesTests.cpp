// The game's stand-ins: a stand-in reached twice in a run logs its warning the first time
// only, and answers idle both times.
#include "QDL2_PendingServices.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

class PendingServices : public FreshEngineRootTest {};

TEST_F(PendingServices, AStandInWarnsOnceAndAnswersIdle)
{
    LogCapture log;
    EditorScreenMarkerList markers;
    const qeFloat3 point(1.0f, 2.0f, 3.0f);
    const qeFloat4 colour(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(-1, AddEditorScreenMarker(&markers, 0, point, colour));
    EXPECT_EQ(1, log.Count("Warning! Stand-in AddEditorScreenMarker reached; what it stands for is not built yet"));
    EXPECT_EQ(-1, AddEditorScreenMarker(&markers, 1, point, colour));
    EXPECT_EQ(1, log.Count("Warning! Stand-in AddEditorScreenMarker reached; what it stands for is not built yet"));
    EXPECT_EQ(0, markers.Used);
}

// Each stand-in has its own flag: a second one still warns after another has been reached.
TEST_F(PendingServices, EachStandInWarnsOnItsOwn)
{
    EditorScreenMarkerList markers;
    EXPECT_EQ(-1, AddEditorScreenMarker(&markers, 0, qeFloat3(0, 0, 0), qeFloat4(1, 1, 1, 1)));
    LogCapture log;
    EXPECT_FALSE(IsSpeedBonusBuilding(nullptr));
    EXPECT_FALSE(IsSpeedBonusBuilding(nullptr));
    EXPECT_EQ(1, log.Count("Warning! Stand-in IsSpeedBonusBuilding reached; what it stands for is not built yet"));
}

} // namespace
