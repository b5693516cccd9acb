// The player tools' markers over the data tree's models and the render device: the work
// radii, the footprint plane of the fields, the area rectangle and the road legs are each
// made once, however often their tool starts, and load without an error line.
#include "QDL2_BuildingPlacement.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_RoadTool.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>
#include "QE_StaticMeshList.h"

#include <string>

namespace {

// The constant exists for its initializer alone: the environment is registered during static
// initialization, before any test runs, and the comma drops the call's result and leaves 0.
const auto Environment = (AddTestDeviceEnvironment(L"Player markers test", true), 0);

// The tests work on the global player, so whatever a test makes there has to be taken down again
// before the next one.
class PlayerMarkers : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A base that is already loaded in this process is reused; this suite does not release it.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    // A fatal failure here skips the test body, but TearDown still runs, so it has to cope with
    // markers that were never made.
    void SetUp() override { ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display"; }
    void TearDown() override
    {
        CMVPlayer& player = GameGlobal.Player;
        // The list holds the addresses of the player's own pointers, so the loop can null them and
        // leave none dangling after the delete.
        for (QE_Assembly** marker : { &player.RadiusMask, &player.SelectionRadiusMask, &player.SizeMarker,
                                      &player.SelectMarker }) {
            if (*marker) {
                (*marker)->Release();
                delete *marker;
                *marker = nullptr;
            }
        }
        // Release goes through the listed pointers, so it has to come before the list is emptied.
        for (uint32_t i = 0; i < player.RoadMarkers.ElementNum(); i++) {
            player.RoadMarkers[i]->Release();
        }
        player.RoadMarkers.DeleteAllPointers();
        for (PlacementTool& t : player.Tools) {
            t = PlacementTool();
        }
        player.AreaToolMode = 0;
    }
};

TEST_F(PlayerMarkers, EachMarkerIsMadeOnceAndLoadsCleanly)
{
    CMVPlayer& player = GameGlobal.Player;
    // Capturing starts before the first marker is made, so the check at the end covers every tool
    // start.
    LogCapture log;
    InitPlayerMarkers(&player);
    ASSERT_NE(nullptr, player.RadiusMask);
    ASSERT_NE(nullptr, player.SelectionRadiusMask);
    EXPECT_NE(player.RadiusMask, player.SelectionRadiusMask);
    EXPECT_FALSE(player.RadiusMask->IsShown()) << "parked hidden";
    EXPECT_FLOAT_EQ(20.0f, player.RadiusMask->Position.x);
    QE_Assembly* const radius = player.RadiusMask;
    InitPlayerMarkers(&player);
    EXPECT_EQ(radius, player.RadiusMask) << "a second start makes no second marker";

    SetPlayerAddingFarm(&player);
    ASSERT_NE(nullptr, player.SizeMarker);
    QE_Assembly* const size = player.SizeMarker;
    EXPECT_FLOAT_EQ(-100.2f, size->Position.y) << "parked out of sight";
    SetPlayerAddingFarm(&player);
    EXPECT_EQ(size, player.SizeMarker) << "the farm tool twice keeps its marker";
    EXPECT_EQ(1, player.Tools[TOOL_FIELD].Active);
    EXPECT_EQ(0, player.FieldDragState);

    SetPlayerAreaTool(&player, 2);
    ASSERT_NE(nullptr, player.SelectMarker);
    EXPECT_EQ(2, player.AreaToolMode);
    EXPECT_EQ(1, player.Tools[TOOL_CLEAR].Active);

    SetPlayerAddingRoad(&player, true);
    // Fatal, because the first leg is indexed next. A second start must leave 32 legs, not 64.
    ASSERT_EQ(32u, player.RoadMarkers.ElementNum());
    EXPECT_EQ(1, player.RoadKind);
    QE_Assembly* const firstLeg = player.RoadMarkers[0];
    SetPlayerAddingRoad(&player, false);
    EXPECT_EQ(32u, player.RoadMarkers.ElementNum());
    EXPECT_EQ(firstLeg, player.RoadMarkers[0]);
    EXPECT_EQ(0, player.RoadKind);

    for (QE_Assembly* marker : { player.RadiusMask, player.SizeMarker, player.SelectMarker, firstLeg }) {
        EXPECT_GE(marker->Meshes.ElementNum(), 1u) << "the marker's model has its plane";
    }
    // The footprint plane's mesh is a ground marker; the road legs' are not.
    const auto groundMarker = [](QE_Assembly* marker) {
        const QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)marker->Meshes[0]->MeshId));
        return mesh && mesh->PlacementPreview == 1;
    };
    EXPECT_TRUE(groundMarker(player.SizeMarker));
    EXPECT_FALSE(groundMarker(firstLeg));
    // The data tree has no farm field rows yet: those look-ups are the only error lines.
    std::string text = log.Text(), other;
    // A last line without a newline ends at the text's size. For "a\nb" (size 3) the lines are 0
    // to 1 and 2 to 3, then at is 4 and the loop stops.
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(at, end - at);
        if (line.find("Error") != std::string::npos &&
            line.find("QueryFieldInt(Wrong Base Link):FarmFields-0-") == std::string::npos) {
            other += line + "\n";
        }
    }
    // Comparing the collected text, not a count, makes a failure print the unexpected lines.
    EXPECT_EQ("", other);
}

} // namespace
