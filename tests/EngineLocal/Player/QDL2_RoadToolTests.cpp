// The road tool's path over a small map of blocked and stone-road tiles: one leg or an L
// bent on the longer axis first, the other corner when the first crosses a blocked tile,
// every tile walked once, and the count the hint shows and the stones a stone road costs.
#include "QDL2_RoadTool.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_BuildingPlacement.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"
#include "TerrainFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// Tiles listed as blocked or as stone road; everything else free dirt.
struct TileMap {
    std::set<std::pair<int, int>> Blocked;
    std::set<std::pair<int, int>> Stone;
};

bool Blocked(void* context, int32_t x, int32_t z)
{
    return static_cast<TileMap*>(context)->Blocked.count({ x, z }) != 0;
}

bool Stone(void* context, int32_t x, int32_t z)
{
    return static_cast<TileMap*>(context)->Stone.count({ x, z }) != 0;
}

std::vector<std::pair<int, int>> Corners(const std::vector<qeInt2>& path)
{
    std::vector<std::pair<int, int>> out;
    for (const qeInt2& p : path) {
        out.push_back({ p.x, p.y });
    }
    return out;
}

TEST(RoadTool, ThePathIsOneLegOrAnLBentOnTheLongerAxisFirst)
{
    struct Case {
        const char*                      Name;
        qeInt2                           Start, Cursor;
        std::set<std::pair<int, int>>    Blocked;
        std::vector<std::pair<int, int>> Expected;
    };
    const Case cases[] = {
        { "same tile", { 4, 4 }, { 4, 4 }, {}, { { 4, 4 }, { 4, 4 } } },
        { "straight along x", { 0, 2 }, { 6, 2 }, {}, { { 0, 2 }, { 6, 2 } } },
        { "straight along z, backwards", { 3, 9 }, { 3, 1 }, {}, { { 3, 9 }, { 3, 1 } } },
        { "longer along x: the x leg first", { 0, 0 }, { 6, 2 }, {}, { { 0, 0 }, { 6, 0 }, { 6, 2 } } },
        { "longer along z: the z leg first", { 0, 0 }, { 2, 6 }, {}, { { 0, 0 }, { 0, 6 }, { 2, 6 } } },
        { "equal: the z leg first", { 0, 0 }, { 3, 3 }, {}, { { 0, 0 }, { 0, 3 }, { 3, 3 } } },
        // A building on the first corner's leg: the other corner, whose legs are free.
        { "first corner blocked", { 0, 0 }, { 6, 2 }, { { 3, 0 } }, { { 0, 0 }, { 0, 2 }, { 6, 2 } } },
        // Both corners blocked: the other corner all the same (the road then shows red).
        { "both blocked", { 0, 0 }, { 6, 2 }, { { 3, 0 }, { 3, 2 } }, { { 0, 0 }, { 0, 2 }, { 6, 2 } } },
        // An end tile blocked: no second try.
        { "end blocked", { 0, 0 }, { 6, 2 }, { { 3, 0 }, { 6, 2 } }, { { 0, 0 }, { 6, 0 }, { 6, 2 } } },
    };
    for (const Case& c : cases) {
        TileMap map;
        map.Blocked = c.Blocked;
        EXPECT_EQ(c.Expected, Corners(BuildRoadPath(c.Start, c.Cursor, Blocked, &map))) << c.Name;
    }
}

TEST(RoadTool, EveryTileOfThePathIsCountedOnceAndBlockedTilesTurnTheCountNegative)
{
    struct Case {
        const char*                   Name;
        qeInt2                        Start, Cursor;
        std::set<std::pair<int, int>> Blocked, Stone;
        bool                          Valid;
        int32_t                       DirtCount, StoneCount, Price;
    };
    const Case cases[] = {
        { "one tile", { 4, 4 }, { 4, 4 }, {}, {}, true, 1, 1, 1 },
        { "seven along x", { 0, 2 }, { 6, 2 }, {}, {}, true, 7, 7, 4 },
        { "an L of 7 + 2", { 0, 0 }, { 6, 2 }, {}, {}, true, 9, 9, 5 },
        // The corner is the first leg's: counted once, also as stone road.
        { "stone on the corner", { 0, 0 }, { 6, 2 }, {}, { { 6, 0 } }, true, 9, 8, 4 },
        { "over stone road only", { 0, 0 }, { 3, 0 }, {}, { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } }, true, 4, 0, 0 },
        { "blocked on both corners' legs", { 0, 0 }, { 6, 2 }, { { 6, 1 }, { 0, 1 } }, {}, false, -9, -9, 0 },
    };
    for (const Case& c : cases) {
        TileMap map;
        map.Blocked = c.Blocked;
        map.Stone = c.Stone;
        const std::vector<qeInt2> path = BuildRoadPath(c.Start, c.Cursor, Blocked, &map);
        const RoadMeasure road = MeasureRoad(path, 32, Blocked, Stone, &map);
        EXPECT_EQ(c.Valid, road.Valid) << c.Name;
        EXPECT_EQ(c.DirtCount, RoadCostCount(road, false)) << c.Name;
        EXPECT_EQ(c.StoneCount, RoadCostCount(road, true)) << c.Name;
        if (c.Valid) {
            EXPECT_EQ(c.Price, StoneRoadPrice(RoadCostCount(road, true))) << c.Name;
        }
    }
}

// The markers of an L: the x leg 7 x 1 around its middle, the z leg from one past the corner,
// 1 x 2; a leg after the blocked one shows red.
TEST(RoadTool, TheLegMarkersCoverTheirTilesAndTurnRedFromTheBlockedLeg)
{
    TileMap map;
    const std::vector<qeInt2> path = { { 0, 0 }, { 6, 0 }, { 6, 2 } };
    RoadMeasure road = MeasureRoad(path, 32, Blocked, Stone, &map);
    ASSERT_EQ(2u, road.Legs.size());
    EXPECT_EQ(7, road.Legs[0].Width);
    EXPECT_EQ(1, road.Legs[0].Depth);
    EXPECT_FLOAT_EQ(3.5f, road.Legs[0].Centre.x);
    EXPECT_FLOAT_EQ(0.5f, road.Legs[0].Centre.y);
    EXPECT_EQ(1, road.Legs[1].Width);
    EXPECT_EQ(2, road.Legs[1].Depth);
    EXPECT_FLOAT_EQ(6.5f, road.Legs[1].Centre.x);
    EXPECT_FLOAT_EQ(2.0f, road.Legs[1].Centre.y);
    EXPECT_TRUE(road.Legs[1].ValidSoFar);

    map.Blocked = { { 2, 0 } };
    road = MeasureRoad(path, 32, Blocked, Stone, &map);
    EXPECT_FALSE(road.Legs[0].ValidSoFar);
    EXPECT_FALSE(road.Legs[1].ValidSoFar);
    EXPECT_FALSE(IsRoadPathFree(path, 32, Blocked, &map));
    EXPECT_TRUE(AreRoadEndsFree(path, Blocked, &map));
    EXPECT_TRUE(IsRoadPathFree(path, 0, Blocked, &map)) << "no marker, no leg walked";
}

// A lair gives way to a road when its circle reaches the leg's tiles: along the leg from its
// first to its last tile, across it the leg's row (or column).
TEST(RoadTool, ALairGivesWayWhenItsCircleReachesTheLeg)
{
    const struct {
        qeFloat3 Position;
        float    Radius;
        bool     AlongX;
        bool     Reaches;
    } cases[] = {
        { { 12.0f, 0, 6.0f }, 1.0f, true, true },    // on the row, inside the leg
        { { 12.0f, 0, 7.5f }, 1.0f, true, false },   // 1.5 beside the row
        { { 12.0f, 0, 7.0f }, 1.0f, true, true },    // touches the row
        { { 8.5f, 0, 6.0f }, 1.0f, true, false },    // before the first tile
        { { 9.0f, 0, 6.0f }, 1.0f, true, true },     // touches the first tile
        { { 17.0f, 0, 6.0f }, 3.0f, true, true },    // a wide lair past the end reaches it
        { { 6.0f, 0, 12.0f }, 1.0f, false, true },   // the same leg along z, on column 6
        { { 7.5f, 0, 12.0f }, 1.0f, false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Reaches, LairReachesRoadLeg(c.Position, c.Radius, 10, 14, 6, c.AlongX))
            << c.Position.x << "," << c.Position.z << " r " << c.Radius;
    }
}

// Laying roads on the 8 x 8 chunk grid: each leg's tiles get the road's bit (dirt 0x2, stone
// 0x4) and nothing beside them; each leg longer than a tile is a segment; a stone road takes
// half a stone a tile, rounded up.
class RoadLaying : public FreshEngineRootTest {
protected:
    static void SetUpTestSuite() { LoadBaseList(L"Data\\Base\\Base.mvdb"); }
    static void TearDownTestSuite() { ReleaseBase(); }
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        BuildChunkGrid(GetTerrain());
    }
    void TearDown() override
    {
        ReleaseRoadSegments(&GameGlobal.Player.Roads);
        GetTerrain()->ReleaseChunks();
        FreshEngineRootTest::TearDown();
    }
    static int32_t Word(int32_t x, int32_t z) { return GetTerrain()->GetTileFlagsAtGridPoint(x + 1, z + 1); }
};

TEST_F(RoadLaying, EachLegMarksItsOwnTilesAndBecomesASegment)
{
    struct Case {
        const char*                      Name;
        std::vector<qeInt2>              Path;
        int32_t                          Kind;
        std::vector<std::pair<int, int>> Marked, Beside;
        size_t                           Segments;
    };
    const Case cases[] = {
        { "dirt along x", { { 10, 5 }, { 14, 5 } }, 0, { { 10, 5 }, { 12, 5 }, { 14, 5 } },
          { { 9, 5 }, { 15, 5 }, { 12, 4 }, { 12, 6 } }, 1 },
        { "stone L", { { 3, 3 }, { 6, 3 }, { 6, 7 } }, 1, { { 3, 3 }, { 6, 3 }, { 6, 5 }, { 6, 7 } },
          { { 2, 3 }, { 7, 3 }, { 6, 8 }, { 5, 5 }, { 3, 4 } }, 2 },
        { "backwards along z", { { 30, 9 }, { 30, 2 } }, 0, { { 30, 9 }, { 30, 2 }, { 30, 5 } },
          { { 30, 10 }, { 30, 1 }, { 29, 5 }, { 31, 5 } }, 1 },
        { "backwards along x", { { 50, 40 }, { 47, 40 } }, 0, { { 47, 40 }, { 50, 40 } },
          { { 46, 40 }, { 51, 40 }, { 48, 41 } }, 1 },
        { "below zero", { { -5, -3 }, { -2, -3 } }, 0, { { -5, -3 }, { -2, -3 } },
          { { -6, -3 }, { -1, -3 }, { -3, -2 }, { -3, -4 } }, 1 },
        { "one tile", { { 20, 20 }, { 20, 20 } }, 0, { { 20, 20 } }, { { 21, 20 }, { 20, 21 }, { 19, 20 } }, 0 },
    };
    CMVPlayer& player = GameGlobal.Player;
    // Two lairs by the first road (row 6 is the row its marks match): one on it, one beside.
    static std::vector<QEActor*> removed;
    removed.clear();
    NatureServicesTable.RemoveObject = [](QEActor* object) { removed.push_back(object); };
    CMVOrvaneLair* onRoad = GameGlobal.Lairs.Add(new CMVOrvaneLair);
    onRoad->Position = qeFloat3(12.0f, 0.0f, 6.5f);
    CMVOrvaneLair* beside = GameGlobal.Lairs.Add(new CMVOrvaneLair);
    beside->Position = qeFloat3(12.0f, 0.0f, 40.0f);
    onRoad->SpacingRadius = beside->SpacingRadius = 1.0f;
    const int32_t stones = GetFieldId(34, L"Stones");
    ASSERT_GE(stones, 0);
    for (const Case& c : cases) {
        BuildChunkGrid(GetTerrain());
        ReleaseRoadSegments(&player.Roads);
        player.RoadKind = c.Kind;
        player.Resources.Stock[stones].Quantity = 10.0f;
        const int32_t bit = c.Kind == 1 ? 0x4 : 0x2;
        LayPlayerRoad(&player, c.Path, 8);
        for (const auto& t : c.Marked) {
            EXPECT_EQ(bit, Word(t.first, t.second) & 0x6) << c.Name << " tile " << t.first << "," << t.second;
        }
        for (const auto& t : c.Beside) {
            EXPECT_EQ(0, Word(t.first, t.second) & 0x6) << c.Name << " tile " << t.first << "," << t.second;
        }
        ASSERT_EQ(c.Segments, player.Roads.ElementNum()) << c.Name;
        if (c.Segments) {
            EXPECT_EQ(c.Path[0].x, player.Roads[0]->Start.x) << c.Name;
            EXPECT_EQ(c.Path[1].y, player.Roads[0]->End.y) << c.Name;
            EXPECT_EQ(c.Kind, player.Roads[0]->Kind) << c.Name;
        }
        EXPECT_FLOAT_EQ(c.Kind == 1 ? 6.0f : 10.0f, player.Resources.GetResourceQuantity(stones))
            << c.Name << ": a stone road of 8 tiles takes 4 stones, a dirt road none";
    }
    ASSERT_EQ(1u, removed.size()) << "only the lair on the first road leaves";
    EXPECT_EQ(onRoad, removed[0]);
    NatureServicesTable.RemoveObject = nullptr;
    GameGlobal.Lairs.DeleteAllPointers();
    player.RoadKind = 0;
    player.Resources.Stock[stones].Quantity = 0.0f;
}

} // namespace

// A release while the cursor points over the sky (no ground within the pick's reach) still
// ends the drag: the legs must not go on following a cursor whose button is up. Without a
// release the drag waits for the cursor to come back to the ground.
TEST_F(RoadLaying, AReleaseOverTheSkyEndsTheDrag)
{
    CMVPlayer& player = GameGlobal.Player;
    CCamera& camera = QEngine->Camera;
    camera.Position = qeFloat3(40.0f, 200.0f, 40.0f);
    MakeIdentityMatrix(camera.View);           // the pick ray runs level, high over the map
    MakeIdentityMatrix(camera.Projection);
    QEngine->BackBufferWidth = 800;
    QEngine->BackBufferHeight = 600;
    Input.Cursor.renderPos = qeFloat2(400.0f, 300.0f);
    qeFloat3 ground;
    ASSERT_FALSE(GetGroundUnderCursor(&ground)) << "the case needs a cursor with no ground under it";
    player.Tools[TOOL_ROAD].Active = 1;
    player.Tools[TOOL_ROAD].Placing = 1;
    player.RoadDragState = 1;
    Input.Cursor.leftPressed = 0;
    Input.Cursor.leftReleased = 0;
    AddingRoadOnMap(&player);
    EXPECT_EQ(1, player.RoadDragState) << "held over the sky: the drag goes on";
    Input.Cursor.leftReleased = 1;
    AddingRoadOnMap(&player);
    Input.Cursor.leftReleased = 0;
    EXPECT_EQ(0, player.RoadDragState);
    EXPECT_EQ(0, player.Tools[TOOL_ROAD].Placing);
    EXPECT_EQ(1, player.Tools[TOOL_ROAD].Active) << "the tool stays for the next road";
    EXPECT_EQ(0u, player.Roads.ElementNum()) << "nothing is laid";
    player.Tools[TOOL_ROAD] = PlacementTool();
}
