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
    EXPECT_EQ(nullptr, GetHudSelectedObject());
    EXPECT_EQ(1, log.Count("Warning! Stand-in GetHudSelectedObject reached; what it stands for is not built yet"));
    EXPECT_EQ(nullptr, GetHudSelectedObject());
    EXPECT_EQ(1, log.Count("Warning! Stand-in GetHudSelectedObject reached; what it stands for is not built yet"));
}

// Each stand-in has its own flag: a second one still warns after another has been reached.
TEST_F(PendingServices, EachStandInWarnsOnItsOwn)
{
    EXPECT_EQ(nullptr, GetHudSelectedObject());
    LogCapture log;
    EXPECT_FALSE(IsSpeedBonusBuilding(nullptr));
    EXPECT_FALSE(IsSpeedBonusBuilding(nullptr));
    EXPECT_EQ(1, log.Count("Warning! Stand-in IsSpeedBonusBuilding reached; what it stands for is not built yet"));
}

} // namespace
