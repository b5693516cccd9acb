// The tiling of walls: the tile type from the neighbours found, its turn, the rule
// violations logged with no turn, and the tiles beside a wall's ends.
#include <gtest/gtest.h>
#include "Morvane_FenceRules.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <vector>

namespace {
// Hands lists of neighbouring tile centres straight to the tiling functions, without laying a
// wall. DetermineFenceTileType comes first and picks a type from the list; CalculateRotation then
// needs that type, the same list and the wall's direction to find the turn. Around builds the list
// both of them read. The side tiles beyond a wall's ends are worked out from a direction and an
// end point alone.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Turns a plain vector of points into the container the fence functions take. The container's
// elements are held by pointer, so the destructor has to delete them.
struct Around {
    std::vector<qeFloat3> Points;
    CContainer<qeFloat3>  List{ 4, 4 };
    explicit Around(std::vector<qeFloat3> points) : Points(std::move(points))
    {
        for (const qeFloat3& p : Points) {
            List.AddValue(p);
        }
    }
    ~Around() { List.DeleteAllPointers(); }
};

// The tile under test, x 10 and z 20, given by its centre.
const qeFloat3 At(10.5f, 0.0f, 20.5f);
// The four neighbours, one tile away: up is +z, down is -z, right is +x and left is -x.
const qeFloat3 U(10.5f, 0.0f, 21.5f), D(10.5f, 0.0f, 19.5f), R(11.5f, 0.0f, 20.5f), L(9.5f, 0.0f, 20.5f);
const qeFloat3 AlongX(1, 0, 0), AlongZ(0, 0, 1);

// The turn is computed from the type just found, so each case runs the two steps in the order a
// wall would need them.
TEST(FenceRules, TheTileTypeAndItsTurnFollowTheNeighbours)
{
    struct Case {
        const char*           What;
        std::vector<qeFloat3> Neighbours;
        bool                  First;
        qeFloat3              Direction;
        int32_t               Type;
        float                 Angle;
    };
    // No neighbour makes a closed tile, one a start or an end depending on First, three a T side
    // and four a cross. Two make a middle piece when they face each other (L and R) and a corner
    // when they don't (R and D). A closed tile has no neighbour to turn by, so the wall's
    // direction decides: a quarter turn along x, none along z.
    const Case cases[] = {
        { "alone along x", {}, true, AlongX, FENCE_TILE_CLOSED, FENCE_HALF_PI },
        { "alone along z", {}, true, AlongZ, FENCE_TILE_CLOSED, 0.0f },
        { "first with one to the right", { R }, true, AlongX, FENCE_TILE_START, -FENCE_HALF_PI },
        { "first with one above", { U }, true, AlongZ, FENCE_TILE_START, FENCE_PI },
        { "last with one to the left", { L }, false, AlongX, FENCE_TILE_END, -FENCE_HALF_PI },
        { "last with one below", { D }, false, AlongZ, FENCE_TILE_END, FENCE_PI },
        { "in a run along x", { L, R }, false, AlongX, FENCE_TILE_MID, FENCE_HALF_PI },
        { "in a run along z", { U, D }, false, AlongZ, FENCE_TILE_MID, 0.0f },
        { "a corner right and down", { R, D }, false, AlongX, FENCE_TILE_CORNER, FENCE_PI },
        { "a corner left and up", { L, U }, false, AlongX, FENCE_TILE_CORNER, 0.0f },
        { "a third arm: no left", { U, R, D }, false, AlongX, FENCE_TILE_TSIDE, FENCE_PI },
        { "a third arm: no up", { D, R, L }, false, AlongX, FENCE_TILE_TSIDE, -FENCE_HALF_PI },
        { "a fourth arm", { U, D, R, L }, false, AlongX, FENCE_TILE_CROSS, 0.0f },
    };
    for (const Case& c : cases) {
        Around around(c.Neighbours);
        const int32_t type = DetermineFenceTileType(around.List, c.First);
        EXPECT_EQ(c.Type, type) << c.What;
        const qeFloat3 turn = CalculateRotation(type, c.Direction, At, around.List);
        EXPECT_FLOAT_EQ(c.Angle, turn.y) << c.What;
        // Pieces turn about the upright axis only.
        EXPECT_FLOAT_EQ(0.0f, turn.x) << c.What;
    }
}

// The type is set by hand here, because DetermineFenceTileType would not pair these: it makes U
// and D a middle piece, not a start.
TEST(FenceRules, ANeighbourSetThatDoesNotFitItsTypeIsLoggedAndNotTurned)
{
    struct Case {
        int32_t               Type;
        std::vector<qeFloat3> Neighbours;
        const char*           Line;
    };
    const Case cases[] = {
        { FENCE_TILE_START, { U, D }, "Error! [CalculateRotation] Start fence tile doesn't have 1 surroundings." },
        { FENCE_TILE_MID, { U, R }, "Error! [CalculateRotation] Mid fence has invalid neighbours (U:1 D:0 R:1 L:0)." },
        { FENCE_TILE_CORNER, { U, D }, "Error! [CalculateRotation] Corner fence has invalid neighbours (U:1 D:1 R:0 L:0)." },
        { FENCE_TILE_CLOSED, { U }, "Error! [CalculateRotation] Closed fence tile doesn't have 0 surroundings." },
        { FENCE_TILE_TSIDE, { U, D }, "Error! [CalculateRotation] T-Side fence tile doesn't have 3 surroundings." },
    };
    for (const Case& c : cases) {
        Around around(c.Neighbours);
        LogCapture log;
        const qeFloat3 turn = CalculateRotation(c.Type, AlongX, At, around.List);
        // The turn stays 0 even for the middle piece along x, which gets a quarter turn when its
        // neighbours fit.
        EXPECT_FLOAT_EQ(0.0f, turn.y) << c.Line;
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
    }
    // U is listed twice and counts twice, which makes five; the first four alone would be a cross.
    // The fallback is the start type, although First is false.
    Around five({ U, D, R, L, U });
    LogCapture log;
    EXPECT_EQ(FENCE_TILE_START, DetermineFenceTileType(five.List, false));
    EXPECT_TRUE(log.Contains("Error! [DetermineFenceTileType] Fence tile segment must have less than 4 surroundings."));
}

TEST(FenceRules, TheSideTilesFlankTheTilesBeyondEachEnd)
{
    // Each end has two side tiles. Index 0 is the one with the higher coordinate across the wall:
    // for a wall at z 20 that is 21, then 19.
    FenceSideTile start[2], end[2];
    // Along +x from (10.5, 20.5) to (14.5, 20.5): beyond the start is tile 9, beyond the end 15.
    GetFenceStartSideTiles(AlongX, qeFloat3(10.5f, 0, 20.5f), start);
    GetFenceEndSideTiles(AlongX, qeFloat3(14.5f, 0, 20.5f), end);
    EXPECT_EQ(9, start[0].X);
    EXPECT_EQ(21, start[0].Z);
    EXPECT_EQ(19, start[1].Z);
    EXPECT_EQ(15, end[0].X);
    EXPECT_EQ(21, end[0].Z);
    EXPECT_EQ(19, end[1].Z);
    // Along -z: the side tiles lie beside in x.
    GetFenceStartSideTiles(qeFloat3(0, 0, -1), qeFloat3(10.5f, 0, 20.5f), start);
    // Across a wall along z the pair differs in x, 10 + 1 and 10 - 1. Beyond the start means
    // against the direction, so z goes up from 20 to 21.
    EXPECT_EQ(11, start[0].X);
    EXPECT_EQ(9, start[1].X);
    EXPECT_EQ(21, start[0].Z);
}

} // namespace
