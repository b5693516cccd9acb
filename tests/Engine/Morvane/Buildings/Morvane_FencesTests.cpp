// The walls' fences: laying a wall's segments, their tile types where walls meet, cross and
// turn, the models of each type, cutting segments out of a rectangle (shortened at an end,
// split into two walls, removed whole), the side tiles navigation is told about, the
// per-frame step and the release.
#include <gtest/gtest.h>
#include "Morvane_Fences.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {
// Lays whole walls on a tile grid and cuts them again, using small templates whose pieces carry a
// number instead of real models. The fixture puts its own wall list, templates and callbacks into
// the global FenceServicesTable and its own graph into NavMeshGraph::Instance, then puts both back
// after each test. Walls made through the Wall helper are in the shared list, so later walls and
// re-tiling find them as neighbours. DeleteFenceSegments reaches back into the fixture through the
// callbacks, for the second half of a split wall and for a wall cut away whole. Navigation is
// checked by what lands in the graph's two request lists.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The number each piece list's model entry carries, so a segment tells which list it took.
const int32_t PIECE_START = 10, PIECE_END = 11, PIECE_MID = 12, PIECE_CROSS = 14, PIECE_TSIDE = 15,
              PIECE_CORNER = 16, PIECE_CLOSED = 17;

// Counts the calls to the RemoveBuilding callback, which removes nothing itself. SetUp sets it
// back to 0.
int32_t Removed = 0;

// Owns everything the fence code reaches through globals, so it must be set up before the first
// wall is laid and taken down after the last.
class Fences : public ::testing::Test {
protected:
    // The base tables are global and outlive the tests, so the rows are added once for the suite
    // and only where they are missing.
    static void SetUpTestSuite()
    {
        // Loads the tables only when nothing in this process has done so yet.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // Two wall kinds of these tests: a hedge, and a wide hedge whose segments along z
        // stand one tile further in x (column 4 of its fence row is 2).
        for (const wChar* key : { L"TestHedge", L"TestWideHedge" }) {
            // Present from an earlier run of the suite in the same process; a second row under the
            // same key would make the lookup by name ambiguous.
            if (GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, key) >= 0) {
                continue;
            }
            // A new row is appended, so its number is the row count before the call: with 40 rows
            // it becomes row 40. The number is also the row's first column.
            const int32_t row = GetBaseRowCount(BUILDING_KIND_TABLE);
            // Kept in a variable because the row below holds only a pointer to its characters.
            const std::wstring number = std::to_wstring(row);
            const wChar* building[] = { number.c_str(), key, L"-", L"-", L"1", L"1", L"1", L"-", L"-", L"-",
                                        L"5", L"0", L"-", L"-", L"-", L"-", L"-", L"0" };
            ASSERT_EQ(row, AddBaseRow(BUILDING_KIND_TABLE, building, 18));
            const int32_t fenceRow = GetBaseRowCount(FENCE_KIND_TABLE);
            const std::wstring fenceNumber = std::to_wstring(fenceRow);
            // The fifth letter tells the keys apart: W in TestWideHedge, H in TestHedge.
            const bool wide = key[4] == L'W';
            const wChar* fence[] = { fenceNumber.c_str(), key, L"-", L"-", wide ? L"2" : L"1", L"-", L"-", L"44" };
            ASSERT_EQ(fenceRow, AddBaseRow(FENCE_KIND_TABLE, fence, 8));
        }
    }
    // Finds the rows by name, since their numbers depend on how many rows the loaded tables hold.
    void SetUp() override
    {
        Hedge = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"TestHedge");
        WideHedge = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"TestWideHedge");
        HedgeRow = GetFieldIdByColumn(FENCE_KIND_TABLE, 1, L"TestHedge");
        const int32_t wideRow = GetFieldIdByColumn(FENCE_KIND_TABLE, 1, L"TestWideHedge");
        ASSERT_GE(Hedge, 0);
        ASSERT_GE(HedgeRow, 0);
        // Templates are indexed by fence row, so the list has to reach the higher of the two rows.
        // If they were 7 and 8, nine templates would be made, with 0 to 6 left empty to hold the
        // places.
        const int32_t rows = HedgeRow > wideRow ? HedgeRow : wideRow;
        for (int32_t i = 0; i <= rows; i++) {
            FenceTemplate* t = Templates.AddNew();
            if (i != HedgeRow && i != wideRow) {
                continue;
            }
            // MiddleAssembly appears twice, so it gets two entries, 12 and 13, for the variant
            // test. The other lists get one each.
            const std::pair<CContainer<FencePiece>*, int32_t> lists[] = {
                { &t->StartAssembly, PIECE_START }, { &t->EndAssembly, PIECE_END },     { &t->MiddleAssembly, PIECE_MID },
                { &t->MiddleAssembly, PIECE_MID + 1 }, { &t->CrossAssembly, PIECE_CROSS }, { &t->TSideAssembly, PIECE_TSIDE },
                { &t->CornerAssembly, PIECE_CORNER }, { &t->ClosedAssembly, PIECE_CLOSED },
            };
            for (const auto& l : lists) {
                FencePiece* p = l.first->AddNew();
                // The width serves as the entry's label. A segment repeats it in EntryA, which is
                // how the tests see the list it was taken from.
                p->SizeX = l.second;
                p->SizeZ = 1;
                p->Model = new QE_Assembly;
            }
        }
        // Starts from a default table, so no callback set by another test is left in it.
        FenceServicesTable = FenceServices();
        FenceServicesTable.WallBuildings = &Walls;
        FenceServicesTable.Templates = &Templates;
        FenceServicesTable.RemoveBuilding = [](CMVOrvaneProductionBuilding*) { Removed++; };
        // Set before the callback below can run, because that lambda captures nothing and finds
        // the fixture through this pointer.
        Self = this;
        // When a cut splits a wall, the second half is made by the same helper as any other wall,
        // so it gets an owner in Made and an entry in Walls.
        FenceServicesTable.AddWall = [](int32_t type, const qeFloat3& position, const qeFloat3& end,
                                        const qeFloat3& direction) { return Self->Wall(type, position, end, direction); };
        Removed = 0;
        // The graph is a single global instance; the one in place before is kept for TearDown.
        SavedGraph = NavMeshGraph::Instance;
        NavMeshGraph::Instance = &Graph;
    }
    // The global table and graph pointer are set back here, while the fixture's members still
    // exist, so neither is left pointing into a destroyed fixture.
    void TearDown() override
    {
        Made.clear();
        Walls.DeleteAllPointers();
        // Must come before the list is emptied, as the models can only be reached through the
        // templates.
        ReleaseFenceTemplateContents(&Templates);
        Templates.DeleteAllPointers();
        FenceServicesTable = FenceServices();
        Graph.AreaRequests.DeleteAllPointers();
        Graph.PendingPoints.DeleteAllPointers();
        NavMeshGraph::Instance = SavedGraph;
    }
    // A wall as the city places one: in the wall-building list, its segments laid.
    CMVOrvaneProductionBuilding* Wall(int32_t type, const qeFloat3& start, const qeFloat3& end,
                                      const qeFloat3& direction = qeFloat3(0, 0, 0))
    {
        // Made owns the building; the entry in Walls only points to it.
        Made.push_back(std::make_unique<CMVOrvaneProductionBuilding>());
        CMVOrvaneProductionBuilding* b = Made.back().get();
        b->BuildingType = type;
        b->HasFence = 1;
        b->Position = start;
        b->BuildingState = 1;
        b->Fence = new CMVOrvaneFence;
        b->Fence->StartPosition = start;
        b->Fence->EndPosition = end;
        // Listed before its segments are laid, so a search through the wall list can already find
        // it.
        Walls.AddNew()->Building = b;
        // A zero direction leaves the choice to the drag from start to end; a single tile can be
        // given one explicitly.
        BuildWallSegments(b->Fence, type, direction);
        return b;
    }
    CMVOrvaneProductionBuilding* Wall(const qeFloat3& start, const qeFloat3& end) { return Wall(Hedge, start, end); }
    // The centre of a tile: Tile(10, 5) is (10.5, 0, 5.5).
    static qeFloat3 Tile(int x, int z) { return qeFloat3((float)x + 0.5f, 0.0f, (float)z + 0.5f); }
    static std::vector<int32_t> Types(const CMVOrvaneFence* f)
    {
        std::vector<int32_t> out;
        for (uint32_t i = 0; i < f->Segments.ElementNum(); i++) {
            out.push_back(f->Segments[i]->TileType);
        }
        return out;
    }
    // Gets the turn about the upright axis back out of the rotation matrix. The result lies
    // between -pi and pi, so it is compared with ExpectedYaw and not with the angle passed in.
    static float Yaw(const CMVOrvaneFenceAssembly* s)
    {
        const float m00 = s->Assembly->RotationMatrix.m[0][0], m02 = s->Assembly->RotationMatrix.m[0][2];
        return atan2f(-m02, m00);
    }
    // Sends the angle through SetRotation and reads it back with the same formula as Yaw, so the
    // matrix's sign convention affects both sides equally.
    static float ExpectedYaw(float angle)
    {
        QE_Assembly turned;
        turned.SetRotation(qeFloat3(0.0f, angle, 0.0f));
        return atan2f(-turned.RotationMatrix.m[0][2], turned.RotationMatrix.m[0][0]);
    }
    // Re-tiles the given points; with quiet set, a point without a fence is passed over without a
    // warning.
    static void Retile(std::initializer_list<qeFloat3> points, bool quiet = false)
    {
        CContainer<qeFloat3> list(4, 4);
        for (const qeFloat3& p : points) {
            list.AddValue(p);
        }
        UpdateFenceTilesAround(&list, quiet);
    }
    // Looks for a single-tile request with exactly these tile numbers.
    bool Queued(int32_t x, int32_t z) const
    {
        for (uint32_t i = 0; i < Graph.PendingPoints.ElementNum(); i++) {
            if (Graph.PendingPoints[i]->X == x && Graph.PendingPoints[i]->Z == z) {
                return true;
            }
        }
        return false;
    }
    // Area requests hold a centre in world units, so it is rounded down to its tile: 9.5 gives 9.
    // Rounding down also holds below zero, where -0.5 belongs to tile -1 and a plain cast would
    // give 0.
    bool AreaQueued(int32_t x, int32_t z) const
    {
        for (uint32_t i = 0; i < Graph.AreaRequests.ElementNum(); i++) {
            const qeFloat3& c = Graph.AreaRequests[i]->Centre;
            if ((int32_t)floorf(c.x) == x && (int32_t)floorf(c.z) == z) {
                return true;
            }
        }
        return false;
    }

    // The fixture of the running test, for the AddWall callback.
    static Fences* Self;
    int32_t Hedge = -1, WideHedge = -1, HedgeRow = -1;
    CContainer<FenceTemplate> Templates{ 4, 4 };
    CContainer<FencedBuilding> Walls{ 8, 8 };
    std::vector<std::unique_ptr<CMVOrvaneProductionBuilding>> Made;
    NavMeshGraph Graph;
    NavMeshGraph* SavedGraph = nullptr;
};
Fences* Fences::Self = nullptr;

// A drag's direction is the longer side (z when both are equal); the run ends at the end
// point and keeps its coordinate across the wall; every segment's tile is marked.
TEST_F(Fences, AWallIsLaidAlongTheLongerSideOfTheDrag)
{
    struct Case {
        const char* What;
        qeFloat3    Start, End;
        qeFloat3    Direction;
        int32_t     Length;
        qeFloat3    First;
    };
    // In the diagonal drag from (0, 0) to (4, 2) x is longer, 4 against 2. The wall takes z from
    // the end point, starts at (0, 2) and has 4 + 1 = 5 tiles. With equal sides z wins, so (0, 0)
    // to (2, 2) starts at (2, 0) with 3 tiles. A single tile without a given direction ends up
    // with -x.
    const Case cases[] = {
        { "along +x", Tile(10, 5), Tile(14, 5), qeFloat3(1, 0, 0), 5, Tile(10, 5) },
        { "along -z", Tile(3, 9), Tile(3, 6), qeFloat3(0, 0, -1), 4, Tile(3, 9) },
        { "diagonal, x longer", Tile(0, 0), Tile(4, 2), qeFloat3(1, 0, 0), 5, Tile(0, 2) },
        { "diagonal, equal sides: z", Tile(0, 0), Tile(2, 2), qeFloat3(0, 0, 1), 3, Tile(2, 0) },
        { "a single tile", Tile(7, 7), Tile(7, 7), qeFloat3(-1, 0, 0), 1, Tile(7, 7) },
    };
    for (const Case& c : cases) {
        // Clears the walls of the case before, so that each one is laid with no neighbours but its
        // own segments.
        Made.clear();
        Walls.DeleteAllPointers();
        const CMVOrvaneFence* f = Wall(c.Start, c.End)->Fence;
        EXPECT_FLOAT_EQ(c.Direction.x, f->Direction.x) << c.What;
        EXPECT_FLOAT_EQ(c.Direction.z, f->Direction.z) << c.What;
        EXPECT_EQ(c.Length, f->Length) << c.What;
        ASSERT_EQ((uint32_t)c.Length, f->Segments.ElementNum()) << c.What;
        EXPECT_EQ((uint32_t)c.Length, f->Tiles.ElementNum()) << c.What;
        EXPECT_NEAR(c.First.x, f->Segments[0]->Position.x, 0.001f) << c.What;
        EXPECT_NEAR(c.First.z, f->Segments[0]->Position.z, 0.001f) << c.What;
        const qeFloat3& last = f->Segments[(uint32_t)c.Length - 1]->Position;
        EXPECT_NEAR(c.End.x, last.x, 0.001f) << c.What;
        EXPECT_NEAR(c.End.z, last.z, 0.001f) << c.What;
        // For the first case 14.5 - 1 * 5 = 9.5, one tile short of the start at 10.5. For a wall
        // along z the direction's x is 0 and only the unchanged x is compared.
        EXPECT_NEAR(c.End.x - c.Direction.x * (float)c.Length, f->Position.x, 0.001f) << "one tile before the start";
        for (uint32_t i = 0; i < f->Segments.ElementNum(); i++) {
            // A new segment counts as not raised but is already shown.
            EXPECT_EQ(0, f->Segments[i]->Built) << c.What;
            EXPECT_TRUE(f->Segments[i]->Assembly && f->Segments[i]->Assembly->IsShown()) << c.What;
        }
    }
    // A wide hedge's segments along z stand one tile further in x.
    const CMVOrvaneFence* wide = Wall(WideHedge, Tile(20, 0), Tile(20, 2))->Fence;
    ASSERT_EQ(3u, wide->Segments.ElementNum());
    // The drag is at x 20.5 and the row's value of 2 moves the segments to 21.5.
    EXPECT_NEAR(21.5f, wide->Segments[0]->Position.x, 0.001f);
}

// The builders walk from the first segment along the fence, one point per segment, and go
// on at the first segment not yet raised after a cut or a load.
TEST_F(Fences, TheBuildersWalkStartsAtTheFirstSegmentAndGoesOnWhereTheRaisingStopped)
{
    struct Case {
        const char* What;
        // -1 stands for the plain hedge and is replaced in the loop.
        int32_t     Type;
        qeFloat3    Start, End;
        qeFloat3    Direction;
    } cases[] = {
        { "along +x", -1, Tile(10, 5), Tile(14, 5), qeFloat3(1, 0, 0) },
        { "along -z", -1, Tile(3, 9), Tile(3, 6), qeFloat3(0, 0, -1) },
        { "a wide hedge along z", WideHedge, Tile(20, 0), Tile(20, 2), qeFloat3(0, 0, 1) },
    };
    for (const Case& c : cases) {
        const CMVOrvaneFence* f = Wall(c.Type < 0 ? Hedge : c.Type, c.Start, c.End)->Fence;
        ASSERT_GT(f->Segments.ElementNum(), 0u) << c.What;
        EXPECT_EQ((int32_t)f->Segments.ElementNum(), f->BuildPointCount) << c.What;
        EXPECT_EQ(0, f->BuildIndex) << c.What;
        EXPECT_FLOAT_EQ(c.Direction.x, f->BuildStep.x) << c.What;
        EXPECT_FLOAT_EQ(c.Direction.z, f->BuildStep.z) << c.What;
        for (uint32_t i = 0; i < f->Segments.ElementNum(); i++) {
            // The builders' points are worked out from a first point and a step, not stored one by
            // one, so they must land on each segment. For the wide hedge the first point has to
            // include its shift in x as well.
            const qeFloat3 point = f->BuildFirstPoint + f->BuildStep * (float)i;
            EXPECT_NEAR(f->Segments[i]->Position.x, point.x, 0.001f) << c.What << " point " << i;
            EXPECT_NEAR(f->Segments[i]->Position.z, point.z, 0.001f) << c.What << " point " << i;
        }
    }
    // A cut: each part goes on at its own first segment not raised.
    CMVOrvaneProductionBuilding* b = Wall(Tile(30, 5), Tile(34, 5));
    CMVOrvaneFence* f = b->Fence;
    // Segments 0 and 3 of tiles 30 to 34 are raised. Cutting tile 32 leaves 30 and 31 in the first
    // wall and moves 33 and 34 to the second, so each part has its first segment raised and goes
    // on at index 1.
    f->Segments[0]->Built = 1;
    f->Segments[3]->Built = 1;
    // The list of points to re-tile belongs to the caller, who deletes it here without using it.
    delete DeleteFenceSegments(b, Tile(32, 5), qeFloat3(0.5f, 0, 0.5f));
    EXPECT_EQ(2, f->BuildPointCount);
    EXPECT_EQ(1, f->BuildIndex);
    const CMVOrvaneFence* g = Walls[Walls.ElementNum() - 1]->Building->Fence;
    // Makes sure that the last wall in the list is the new half and not the wall that was cut.
    ASSERT_NE(f, g);
    EXPECT_EQ(2, g->BuildPointCount);
    EXPECT_EQ(1, g->BuildIndex) << "its first segment was raised before the cut";
    EXPECT_NEAR(33.5f, g->BuildFirstPoint.x, 0.001f);
    // The start cut off: the walk begins at the new first segment.
    delete DeleteFenceSegments(b, Tile(30, 5), qeFloat3(0.5f, 0, 0.5f));
    // Only tile 31 is left and it was never raised, so the index falls back from 1 to 0.
    EXPECT_EQ(1, f->BuildPointCount);
    EXPECT_EQ(0, f->BuildIndex);
    EXPECT_NEAR(31.5f, f->BuildFirstPoint.x, 0.001f);
    // Every segment raised: the walk is at its end.
    f->Segments[0]->Built = 1;
    // Setting Built by hand doesn't move the walk, so it is started again. An index equal to the
    // point count, here 1, means nothing is left to raise.
    StartFenceBuildWalk(f);
    EXPECT_EQ(1, f->BuildIndex);
}

TEST_F(Fences, ARunHasItsEndsAndASingleTileIsClosed)
{
    const CMVOrvaneFence* run = Wall(Tile(10, 5), Tile(14, 5))->Fence;
    EXPECT_EQ((std::vector<int32_t>{ FENCE_TILE_START, FENCE_TILE_MID, FENCE_TILE_MID, FENCE_TILE_MID, FENCE_TILE_END }),
              Types(run));
    // The piece must match the type as well: EntryA holds the label of the list the model came
    // from.
    EXPECT_EQ(PIECE_START, run->Segments[0]->EntryA);
    EXPECT_EQ(PIECE_END, run->Segments[4]->EntryA);
    EXPECT_NEAR(ExpectedYaw(FENCE_HALF_PI), Yaw(run->Segments[2]), 0.001f) << "a middle piece along x";
    // One tile has no drag to take a direction from, so it is passed in; without it the quarter
    // turn checked below would depend on the default.
    const CMVOrvaneFence* alone = Wall(Hedge, Tile(30, 30), Tile(30, 30), qeFloat3(1, 0, 0))->Fence;
    ASSERT_EQ(1u, alone->Segments.ElementNum());
    EXPECT_EQ(FENCE_TILE_CLOSED, alone->Segments[0]->TileType);
    EXPECT_EQ(PIECE_CLOSED, alone->Segments[0]->EntryA);
    EXPECT_NEAR(ExpectedYaw(FENCE_HALF_PI), Yaw(alone->Segments[0]), 0.001f) << "turned a quarter along x";
}

// Walls meeting at the end of a first one: a corner, then a T side, then a cross.
TEST_F(Fences, ArmsMeetingAtOneTileMakeACornerATSideAndACross)
{
    // Its last tile, (12, 10), is where everything meets. It already has its left neighbour at
    // (11, 10).
    const CMVOrvaneFence* a = Wall(Tile(10, 10), Tile(12, 10))->Fence;
    struct Arm {
        qeFloat3 Start, End;
        int32_t  Type, Piece;
    };
    // Each arm starts one tile away from the meeting tile: above, to the right, then below. The
    // walls stay, so its neighbours grow from L to L U, then L U R, then all four.
    const Arm arms[] = {
        { Tile(12, 11), Tile(12, 13), FENCE_TILE_CORNER, PIECE_CORNER },
        { Tile(13, 10), Tile(15, 10), FENCE_TILE_TSIDE, PIECE_TSIDE },
        { Tile(12, 9), Tile(12, 7), FENCE_TILE_CROSS, PIECE_CROSS },
    };
    for (const Arm& arm : arms) {
        Wall(arm.Start, arm.End);
        // Asks for the meeting tile to be worked out again, since it belongs to the first wall and
        // not to the arm just laid.
        Retile({ Tile(12, 10) });
        EXPECT_EQ(arm.Type, a->Segments[2]->TileType);
        EXPECT_EQ(arm.Piece, a->Segments[2]->EntryA);
    }
    // Two arms leave the corner turned from the left and the top: (L, U) is a turn of 0.
    // A single neighbour on re-tiling: the wall's first segment takes the End pieces.
    Retile({ Tile(10, 10) });
    EXPECT_EQ(FENCE_TILE_END, a->Segments[0]->TileType);
}

TEST_F(Fences, TheModelOfATileTypeAndTheMiddleVariants)
{
    const FenceTemplate* t = Templates[(uint32_t)HedgeRow];
    struct Case {
        int32_t Type, Variant, Piece;
    };
    // The variant matters only for middle pieces, where it wraps around the two entries: 2 takes
    // the first again and 3 the second. Start and corner give their piece whatever the variant, 5
    // and -1 included.
    const Case cases[] = { { FENCE_TILE_START, 5, PIECE_START }, { FENCE_TILE_CORNER, -1, PIECE_CORNER },
                           { FENCE_TILE_MID, 0, PIECE_MID },     { FENCE_TILE_MID, 1, PIECE_MID + 1 },
                           { FENCE_TILE_MID, 2, PIECE_MID },     { FENCE_TILE_MID, 3, PIECE_MID + 1 } };
    for (const Case& c : cases) {
        const FencePiece* p = GetFenceTileModel(c.Type, t, c.Variant);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(c.Piece, p->SizeX) << c.Type << " " << c.Variant;
    }
    // A variant of -1 picks a middle piece at random, so each draw can only be checked for being
    // one of the two.
    for (int i = 0; i < 20; i++) {
        const int32_t random = GetFenceTileModel(FENCE_TILE_MID, t, -1)->SizeX;
        EXPECT_TRUE(random == PIECE_MID || random == PIECE_MID + 1);
    }
    // Each case without a piece to give returns null: an unknown type, an empty list and a null
    // template. Callers have to check for it.
    EXPECT_EQ(nullptr, GetFenceTileModel(9, t, 0)) << "no such type";
    const FenceTemplate empty;
    EXPECT_EQ(nullptr, GetFenceTileModel(FENCE_TILE_MID, &empty, 0)) << "a template without middle pieces";
    EXPECT_EQ(nullptr, GetFenceTileModel(FENCE_TILE_MID, nullptr, 0));
}

TEST_F(Fences, ANeighbourOfAnotherTemplateOrNoSegmentIsNotAJoint)
{
    Wall(Tile(10, 10), Tile(12, 10));
    // Tile (12, 11) lies just above the wall's last tile. The same spot counts one neighbour for
    // the wall's own template row and none for another row, so fences of different kinds don't
    // join. The caller deletes the list.
    CContainer<qeFloat3>* same = CollectNeighbourFenceTiles(Tile(12, 11), qeFloat3(0, 0, 1), HedgeRow);
    EXPECT_EQ(1u, same->ElementNum());
    delete same;
    CContainer<qeFloat3>* other = CollectNeighbourFenceTiles(Tile(12, 11), qeFloat3(0, 0, 1), HedgeRow + 100);
    EXPECT_EQ(0u, other->ElementNum());
    delete other;
    LogCapture log;
    Retile({ Tile(50, 50) });
    EXPECT_TRUE(log.Contains("Warning: Couldn't find neighbouring fence for update!")) << log.Text();
    LogCapture quiet;
    // The same empty spot with quiet set: still nothing to update, but no warning.
    Retile({ Tile(50, 50) }, true);
    EXPECT_FALSE(quiet.Contains("Couldn't find neighbouring fence"));
}

// Cutting the middle of five leaves two walls of two: the second, a new wall of the same
// type, keeps the old segments' built flags and tile types; the first ends at the gap.
TEST_F(Fences, CuttingTheMiddleSplitsTheWallInTwo)
{
    CMVOrvaneProductionBuilding* b = Wall(Tile(10, 5), Tile(14, 5));
    CMVOrvaneFence* f = b->Fence;
    // Segment 3 becomes the first of the new wall after the cut, and segment 0 stays with the old
    // one, so each half has one flag to keep.
    f->Segments[3]->Built = 1;
    f->Segments[0]->Built = 1;
    CContainer<qeFloat3>* retile = DeleteFenceSegments(b, Tile(12, 5), qeFloat3(0.5f, 0, 0.5f));
    ASSERT_NE(nullptr, retile);
    // Tiles 11 and 13, the ends on either side of the gap.
    EXPECT_EQ(2u, retile->ElementNum()) << "the two neighbours of the cut tile";
    ASSERT_EQ(2u, f->Segments.ElementNum());
    EXPECT_EQ(2u, f->Tiles.ElementNum());
    EXPECT_NEAR(11.5f, f->EndPosition.x, 0.001f);
    EXPECT_EQ(2, f->Length);
    // Counted anew for what is left: only segment 0 of the remaining two is raised.
    EXPECT_EQ(1, f->BuiltCount);
    ASSERT_EQ(2u, Walls.ElementNum());
    CMVOrvaneProductionBuilding* second = Walls[1]->Building;
    ASSERT_NE(nullptr, second->Fence);
    const CMVOrvaneFence* g = second->Fence;
    EXPECT_EQ(Hedge, second->BuildingType);
    ASSERT_EQ(2u, g->Segments.ElementNum());
    EXPECT_NEAR(13.5f, g->Segments[0]->Position.x, 0.001f);
    EXPECT_NEAR(14.5f, g->Segments[1]->Position.x, 0.001f);
    EXPECT_EQ(1, g->Segments[0]->Built) << "the old segment's built flag";
    EXPECT_EQ(0, g->Segments[1]->Built);
    // It was segment 4, the end of the old wall, and still is an end.
    EXPECT_EQ(FENCE_TILE_END, g->Segments[1]->TileType) << "the old segment's tile type";
    EXPECT_EQ(PIECE_START, g->Segments[0]->EntryA) << "the template's first start entry";
    EXPECT_EQ(1, g->BuiltCount) << "its first segment stands";
    // The first wall's new end tells navigation of the tiles beside it.
    FenceSideTile side[2];
    // The wall now ends at tile 11, so the tiles beyond it are in the gap at x 12, with z 6 and 4.
    GetFenceEndSideTiles(f->Direction, f->EndPosition, side);
    EXPECT_TRUE(Queued(side[0].X, side[0].Z) && Queued(side[1].X, side[1].Z));
    // A split keeps the old building, so the removal callback must not run.
    EXPECT_EQ(0, Removed);
    // The caller re-tiles the two new ends: each has one neighbour left.
    UpdateFenceTilesAround(retile, false);
    delete retile;
    // Re-tiling one-neighbour ends gives the reverse of laying: the last segment of the first wall
    // becomes a start, the first segment of the second an end.
    EXPECT_EQ(FENCE_TILE_START, f->Segments[1]->TileType);
    EXPECT_EQ(FENCE_TILE_END, g->Segments[0]->TileType);
}

TEST_F(Fences, CuttingAnEndMovesItAndCuttingEverythingRemovesTheWall)
{
    CMVOrvaneProductionBuilding* b = Wall(Tile(10, 5), Tile(14, 5));
    CMVOrvaneFence* f = b->Fence;
    // Fills the wall's side tiles, which the cut needs in order to report the old start. Laying
    // the segments alone doesn't do it in this helper.
    QueueWallNavigation(f);
    // Copied, because the cut overwrites them with those of the new start.
    const FenceSideTile oldStart[2] = { f->StartSideTiles[0], f->StartSideTiles[1] };
    for (uint32_t i = 0; i < f->Segments.ElementNum(); i++) {
        f->Segments[i]->Built = 1;
    }
    // The rectangle reaches 0.6 from the centre of tile 10 but still takes only that tile; tile 11
    // becomes the start.
    delete DeleteFenceSegments(b, Tile(10, 5), qeFloat3(0.6f, 0, 0.6f));
    EXPECT_NEAR(11.5f, f->StartPosition.x, 0.001f);
    EXPECT_NEAR(11.5f, b->Position.x, 0.001f) << "the building moves with its start";
    // The tiles beside the old start, x 9 with z 6 and 4, get an area update, while those beside
    // the new start become navigation points.
    EXPECT_TRUE(AreaQueued(oldStart[0].X, oldStart[0].Z) && AreaQueued(oldStart[1].X, oldStart[1].Z));
    EXPECT_TRUE(Queued(f->StartSideTiles[0].X, f->StartSideTiles[0].Z));
    EXPECT_EQ(4, f->Length);
    // Four segments are left and all are raised, so the count reads 4 + 1 = 5. Code that reads
    // BuiltCount as a plain number of segments would be one too high here.
    EXPECT_EQ(5, f->BuiltCount) << "all raised: the count + 1";
    EXPECT_EQ(BUILDING_STATE_COMPLETE, b->BuildingState);
    // The last one: the end moves back.
    delete DeleteFenceSegments(b, Tile(14, 5), qeFloat3(0.6f, 0, 0.6f));
    EXPECT_NEAR(13.5f, f->EndPosition.x, 0.001f);
    EXPECT_EQ(3, f->Length);
    EXPECT_EQ(1u, Walls.ElementNum()) << "no split";
    // A rectangle touching nothing changes nothing.
    CContainer<qeFloat3>* none = DeleteFenceSegments(b, Tile(40, 40), qeFloat3(2, 0, 2));
    // Nothing hit gives an empty list, while null is kept for a building without a fence.
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0u, none->ElementNum());
    delete none;
    EXPECT_EQ(3u, f->Segments.ElementNum());
    // Everything: the building goes to the world's removal.
    delete DeleteFenceSegments(b, Tile(12, 5), qeFloat3(5, 0, 5));
    EXPECT_EQ(0u, f->Segments.ElementNum());
    EXPECT_EQ(0u, f->Tiles.ElementNum());
    // The callback only counts, so the building and its fence can still be looked at after the
    // cut.
    EXPECT_EQ(1, Removed);
    // A building that is no wall has no list to give.
    CMVOrvaneProductionBuilding house;
    EXPECT_EQ(nullptr, DeleteFenceSegments(&house, Tile(0, 0), qeFloat3(5, 0, 5)));
}

TEST_F(Fences, AMarkedTileThatIsGoneIsOnlyLogged)
{
    CMVOrvaneProductionBuilding* b = Wall(Tile(10, 5), Tile(12, 5));
    // Takes away the mark of the last tile, so the cut finds a segment but no mark to go with it.
    b->Fence->Tiles.DeleteElementOrder(2);
    LogCapture log;
    delete DeleteFenceSegments(b, Tile(12, 5), qeFloat3(0.5f, 0, 0.5f));
    EXPECT_TRUE(log.Contains("Warning! Fence deletion didn't manage to find corresponding TerrainFlag")) << log.Text();
    // The segment is removed all the same, and the two marks that belong to the others are left
    // alone.
    EXPECT_EQ(2u, b->Fence->Segments.ElementNum());
    EXPECT_EQ(2u, b->Fence->Tiles.ElementNum());
}

// The side tiles of a new wall's two ends become navigation points, with an area update
// along the wall.
TEST_F(Fences, ANewWallTellsNavigationOfTheTilesBesideItsEnds)
{
    CMVOrvaneFence* f = Wall(Tile(10, 5), Tile(14, 5))->Fence;
    QueueWallNavigation(f);
    // The wall starts at tile 10 and runs along +x, so beyond the start is x 9 and beyond the end
    // x 15, each with z 5 + 1 and 5 - 1.
    EXPECT_EQ(9, f->StartSideTiles[0].X);
    EXPECT_EQ(6, f->StartSideTiles[0].Z);
    EXPECT_EQ(4, f->StartSideTiles[1].Z);
    EXPECT_EQ(15, f->EndSideTiles[0].X);
    for (const FenceSideTile* side : { f->StartSideTiles, f->EndSideTiles }) {
        EXPECT_TRUE(Queued(side[0].X, side[0].Z) && Queued(side[1].X, side[1].Z));
    }
    // One request covers the whole wall: the centre lies halfway between 10.5 and 14.5, and the
    // size is 5 tiles by 1.
    ASSERT_EQ(1u, Graph.AreaRequests.ElementNum());
    EXPECT_NEAR(12.5f, Graph.AreaRequests[0]->Centre.x, 0.001f);
    EXPECT_EQ(5, Graph.AreaRequests[0]->Size[0]);
    EXPECT_EQ(1, Graph.AreaRequests[0]->Size[1]);
}

// The placement of a wall kind makes the fence, lists the wall and lays its segments.
TEST_F(Fences, PlacingAWallKindMakesItsFence)
{
    // Lives on the stack and not in Made, so this test has to look after the list entry itself.
    CMVOrvaneProductionBuilding b;
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    // A drag from tile 10 to tile 13 gives four segments. This call also queues the navigation
    // points, which the Wall helper leaves to the test.
    CreateCityProductionBuilding(&b, Hedge, Tile(10, 5), identity, 0, true, Tile(13, 5), qeFloat3(0, 0, 0), -1, 0);
    ASSERT_NE(nullptr, b.Fence);
    EXPECT_EQ(1, b.HasFence);
    EXPECT_EQ(1, b.CurrentStage) << "a wall starts at stage 1";
    EXPECT_EQ(4u, b.Fence->Segments.ElementNum());
    ASSERT_EQ(1u, Walls.ElementNum());
    EXPECT_EQ(&b, Walls[0]->Building);
    EXPECT_TRUE(Queued(b.Fence->EndSideTiles[0].X, b.Fence->EndSideTiles[0].Z));
    // The entry points to the local building, which is destroyed at the end of this body and so
    // before TearDown.
    Walls.DeleteAllPointers();
}

TEST_F(Fences, TheFrameStepPassesOverUnbuiltAndHiddenSegmentsAndTheReleaseGivesAllBack)
{
    CMVOrvaneFence* f = Wall(Tile(10, 5), Tile(12, 5))->Fence;
    // Sets up one segment of each sort: 0 raised and shown, 1 raised but hidden, 2 shown but not
    // raised.
    f->Segments[0]->Built = 1;
    f->Segments[1]->Built = 1;
    f->Segments[1]->Assembly->ShowAssembly(false, 2);
    for (uint32_t i = 0; i < 3; i++) {
        // A distance is never negative, so -1 marks a segment the step didn't touch.
        f->Segments[i]->Assembly->DistanceToEye = -1.0f;
    }
    // With true the step takes only raised segments. With false, as for a preview, being shown is
    // enough, which brings in segment 2.
    UpdateFenceSegmentModels(f, true);
    EXPECT_GE(f->Segments[0]->Assembly->DistanceToEye, 0.0f) << "built and shown";
    EXPECT_EQ(-1.0f, f->Segments[1]->Assembly->DistanceToEye) << "hidden";
    EXPECT_EQ(-1.0f, f->Segments[2]->Assembly->DistanceToEye) << "not raised";
    UpdateFenceSegmentModels(f, false);
    EXPECT_GE(f->Segments[2]->Assembly->DistanceToEye, 0.0f) << "the preview steps every shown segment";
    f->HideSegments();
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_FALSE(f->Segments[i]->Assembly->IsShown()) << "a hidden preview: " << i;
    }
    // The flag true leaves the segments in place; only the second call, with false, empties both
    // the segments and the tile marks.
    ReleaseFence(f, true);
    EXPECT_EQ(3u, f->Segments.ElementNum()) << "kept";
    ReleaseFence(f, false);
    EXPECT_EQ(0u, f->Segments.ElementNum());
    EXPECT_EQ(0u, f->Tiles.ElementNum());
}

} // namespace
