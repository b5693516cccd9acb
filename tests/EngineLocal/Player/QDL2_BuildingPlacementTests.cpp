// The building tool's rules on a small map of tile words: where the ghost stands for a
// ground point, where its grid plane goes, the market's radius factor, and the placement
// grid's cells (free, the land and water of a water building, blocked) for every rotation.
#include "QDL2_BuildingPlacement.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Bridges.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_FenceTemplates.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_Terrain.h"
#include "QE_BaseTable.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Building placement test", true), 0);

// Tile words by world tile; tiles not listed are free ground, tiles below -1000 off the map.
struct TileWords {
    std::map<std::pair<int, int>, int32_t> Words;
};

bool WordAt(void* context, int32_t x, int32_t z, int32_t* flags)
{
    if (x < -1000) {
        return false;
    }
    const auto& words = static_cast<TileWords*>(context)->Words;
    const auto it = words.find({ x, z });
    *flags = it == words.end() ? 0 : it->second;
    return true;
}

// The footprint's rows of the grid, from the first row (j = 0) on.
std::vector<std::vector<int32_t>> Rows(const int32_t* grid, int32_t w, int32_t d)
{
    std::vector<std::vector<int32_t>> rows(d, std::vector<int32_t>(w));
    for (int32_t j = 0; j < d; j++) {
        for (int32_t i = 0; i < w; i++) {
            rows[j][i] = grid[PlacementGridIndex(i, j)];
        }
    }
    return rows;
}

TEST(BuildingPlacement, AClickBuildsOnFreeGroundOrEverywhereAndOnlyWhatTheCoinsPay)
{
    struct Case {
        const char* Name;
        bool        Placeable, Everywhere, PayCost;
        int32_t     Cost, Coins;
        bool        Builds;
    };
    const Case cases[] = {
        { "free and paid", true, false, true, 30, 30, true },
        { "free, too few coins", true, false, true, 30, 29, false },
        { "blocked", false, false, true, 0, 100, false },
        { "blocked, build everywhere", false, true, true, 10, 100, true },
        { "everywhere still costs", false, true, true, 10, 5, false },
        { "a town centre is not paid", true, false, false, 500, 0, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Builds, BuildingPlacementAllowed(c.Placeable, c.Everywhere, c.PayCost, c.Cost, c.Coins)) << c.Name;
    }
}

TEST(BuildingPlacement, TheGhostStandsOnTheRoundedPointWithHalfATileForOddSides)
{
    struct Case {
        int32_t  W, D, Rotation;
        qeFloat3 Ground, Expected;
    };
    const Case cases[] = {
        { 3, 2, 0, { 10.4f, 0.0f, 7.6f }, { 10.5f, 0.0f, 8.0f } },
        { 3, 2, 1, { 10.4f, 0.0f, 7.6f }, { 10.0f, 0.0f, 8.5f } },
        { 3, 2, 2, { 10.4f, 0.0f, 7.6f }, { 10.5f, 0.0f, 8.0f } },
        { 4, 4, 3, { -3.5f, 0.0f, 2.49f }, { -3.0f, 0.0f, 2.0f } },
        { 5, 3, 3, { 0.2f, 0.0f, 0.2f }, { 0.5f, 0.0f, 0.5f } },
    };
    for (const Case& c : cases) {
        const qeFloat3 at = SnapGhostPosition(c.Ground, c.W, c.D, c.Rotation);
        EXPECT_FLOAT_EQ(c.Expected.x, at.x) << c.W << "x" << c.D << " turned " << c.Rotation;
        EXPECT_FLOAT_EQ(c.Expected.z, at.z) << c.W << "x" << c.D << " turned " << c.Rotation;
    }
}

TEST(BuildingPlacement, TheGridPlaneSitsAtTheFootprintsCornerForEachRotation)
{
    struct Case {
        int32_t Rotation;
        float   X, Z;
    };
    const Case cases[] = { { 0, 62.5f, 63.0f }, { 1, 63.0f, -62.5f }, { 2, -62.5f, -63.0f }, { 3, -63.0f, 62.5f } };
    for (const Case& c : cases) {
        const qeFloat3 offset = PlacementOverlayOffset(c.Rotation, 3, 2);
        EXPECT_FLOAT_EQ(c.X, offset.x) << c.Rotation;
        EXPECT_FLOAT_EQ(c.Z, offset.z) << c.Rotation;
    }
}

TEST(BuildingPlacement, TheMarketRadiusGrowsByItsBonusRoundedUpToAThousandth)
{
    EXPECT_FLOAT_EQ(1.124f, MarketRadiusFactor(0.1234f));
    EXPECT_FLOAT_EQ(1.0f, MarketRadiusFactor(0.0f));
    EXPECT_FLOAT_EQ(1.5f, MarketRadiusFactor(0.5f));
}

// A 3 x 2 kind with one refusing tile under it: the cell turns 4 at the grid place of its
// rotation (a quarter turn walks the world tiles with the axes exchanged).
TEST(BuildingPlacement, ARefusingTileBlocksItsCellAtTheGridPlaceOfTheRotation)
{
    struct Case {
        const char*                       Name;
        int32_t                           Rotation;
        std::pair<int, int>               Tile;    // relative to the rectangle's min corner
        int32_t                           Word;
        std::vector<std::vector<int32_t>> Rows;
    };
    const Case cases[] = {
        { "free", 0, { 9, 9 }, 0x10, { { 1, 1, 1 }, { 1, 1, 1 } } },
        { "field under (1, 0)", 0, { 1, 0 }, 0x10, { { 1, 4, 1 }, { 1, 1, 1 } } },
        { "road under (2, 1)", 0, { 2, 1 }, 0x02, { { 1, 1, 1 }, { 1, 1, 4 } } },
        { "fertility only", 0, { 1, 0 }, 0x700, { { 1, 1, 1 }, { 1, 1, 1 } } },
        { "water refuses a plain kind", 0, { 0, 0 }, 0x40, { { 4, 1, 1 }, { 1, 1, 1 } } },
        { "quarter turn", 1, { 0, 2 }, 0x01, { { 4, 1, 1 }, { 1, 1, 1 } } },
        { "half turn", 2, { 0, 0 }, 0x01, { { 1, 1, 1 }, { 1, 1, 4 } } },
        { "three quarters", 3, { 1, 0 }, 0x01, { { 4, 1, 1 }, { 1, 1, 1 } } },
    };
    int32_t grid[PLACEMENT_GRID_SIDE * PLACEMENT_GRID_SIDE];
    for (const Case& c : cases) {
        TileWords map;
        map.Words[{ 100 + c.Tile.first, 50 + c.Tile.second }] = c.Word;
        PlacementFootprint f;
        f.W = 3;
        f.D = 2;
        f.Rotation = c.Rotation;
        const bool free = FillPlacementGrid(grid, f, qeInt2(100, 50), qeInt2(103, 52), WordAt, &map);
        EXPECT_EQ(c.Rows, Rows(grid, 3, 2)) << c.Name;
        bool anyBlocked = false;
        for (const auto& row : c.Rows) {
            for (int32_t v : row) {
                anyBlocked |= v == 4;
            }
        }
        EXPECT_EQ(!anyBlocked, free) << c.Name;
        EXPECT_EQ(0, grid[0]) << "the border stays empty";
        EXPECT_EQ(0, grid[PlacementGridIndex(3, 0)]) << "nothing beside the footprint";
    }
}

TEST(BuildingPlacement, AFootprintBeyondTheMapsRangeShowsEveryCellBlocked)
{
    int32_t grid[PLACEMENT_GRID_SIDE * PLACEMENT_GRID_SIDE];
    TileWords map;
    PlacementFootprint f;
    f.W = 2;
    f.D = 2;
    for (const auto& corners : { std::make_pair(qeInt2(-577, 0), qeInt2(-575, 2)),
                                 std::make_pair(qeInt2(447, 0), qeInt2(449, 2)) }) {
        EXPECT_FALSE(FillPlacementGrid(grid, f, corners.first, corners.second, WordAt, &map));
        EXPECT_EQ((std::vector<std::vector<int32_t>>{ { 4, 4 }, { 4, 4 } }), Rows(grid, 2, 2));
    }
    EXPECT_TRUE(FillPlacementGrid(grid, f, qeInt2(-576, 446), qeInt2(-574, 448), WordAt, &map)) << "both ends in";
}

// A 4 x 2 water building: land on columns 0-1, water on column 3, column 2 between. Land
// wants dry free ground, water wants water that no building holds, the cells between refuse
// only the building mask.
TEST(BuildingPlacement, AWaterBuildingWantsLandOnItsLandPartAndWaterOnItsWaterPart)
{
    struct Case {
        const char*                       Name;
        int32_t                           Rotation;
        std::map<std::pair<int, int>, int32_t> Words;
        std::vector<std::vector<int32_t>> Rows;
    };
    const std::map<std::pair<int, int>, int32_t> water = { { { 3, 0 }, 0x40 }, { { 3, 1 }, 0x40 } };
    auto with = [&](std::pair<int, int> tile, int32_t word) {
        auto words = water;
        words[tile] = word;
        return words;
    };
    const Case cases[] = {
        { "on the shore", 0, water, { { 1, 1, 2, 3 }, { 1, 1, 2, 3 } } },
        { "no water under the water part", 0, {}, { { 1, 1, 2, 4 }, { 1, 1, 2, 4 } } },
        { "water under the land part", 0, with({ 0, 1 }, 0x40), { { 1, 1, 2, 3 }, { 4, 1, 2, 3 } } },
        { "water between the parts is fine", 0, with({ 2, 0 }, 0x40), { { 1, 1, 2, 3 }, { 1, 1, 2, 3 } } },
        { "a field between the parts", 0, with({ 2, 0 }, 0x10), { { 1, 1, 4, 3 }, { 1, 1, 2, 3 } } },
        { "a building on the water", 0, with({ 3, 1 }, 0x41), { { 1, 1, 2, 3 }, { 1, 1, 2, 4 } } },
        // Half turned the parts are reflected: the water lies under the first columns of the
        // world, and the grid (which turns with the ghost) still shows the kind's own layout.
        { "half turn", 2, { { { 0, 0 }, 0x40 }, { { 0, 1 }, 0x40 } }, { { 1, 1, 2, 3 }, { 1, 1, 2, 3 } } },
        { "half turn, water where the unturned part would be", 2, water, { { 4, 1, 2, 4 }, { 4, 1, 2, 4 } } },
    };
    int32_t grid[PLACEMENT_GRID_SIDE * PLACEMENT_GRID_SIDE];
    for (const Case& c : cases) {
        TileWords map;
        for (const auto& [tile, word] : c.Words) {
            map.Words[{ tile.first, tile.second }] = word;
        }
        PlacementFootprint f;
        f.W = 4;
        f.D = 2;
        f.Rotation = c.Rotation;
        f.Water = true;
        f.Land = { 0, 0, 2, 2 };
        f.WaterPart = { 3, 0, 4, 2 };
        FillPlacementGrid(grid, f, qeInt2(0, 0), qeInt2(4, 2), WordAt, &map);
        EXPECT_EQ(c.Rows, Rows(grid, 4, 2)) << c.Name;
    }
}

// The bridge tool prepares one start and one end piece, 44 middle pieces and, for a kind
// with crossovers, two of them; the same kind again keeps them, another kind makes new ones.
TEST(BuildingPlacement, TheBridgeToolPreparesItsPiecesOncePerKind)
{
    CContainer<BridgeTemplate>& templates = GameGlobal.BridgeTemplates;
    ASSERT_EQ(0u, templates.ElementNum());
    for (int kind = 0; kind < 3; kind++) {
        BridgeTemplate* t = templates.AddNew();
        if (kind == 2) {
            continue;                          // a kind whose file was missing: no pieces
        }
        for (CContainer<BridgePart>* pieces : { &t->StartPieces, &t->MiddlePieces, &t->EndPieces }) {
            BridgePart* part = pieces->AddNew();
            part->SizeA = 3;
            part->SizeB = pieces == &t->MiddlePieces ? 1 : 2;
        }
        if (kind == 1) {
            t->CrossoverPieces.AddNew()->SizeB = 4;
        }
    }
    CMVPlayer& player = GameGlobal.Player;
    CMVOrvaneBridge& bridge = player.BridgeInPlacement;
    SetPlayerAddingBridge(&player, 0);
    EXPECT_EQ(1, player.Tools[TOOL_BRIDGE].Active);
    ASSERT_EQ(46u, bridge.Segments.ElementNum());
    EXPECT_EQ(0, bridge.Segments[0]->SegmentType);
    EXPECT_EQ(2, bridge.Segments[1]->SegmentType);
    EXPECT_EQ(1, bridge.Segments[45]->SegmentType);
    EXPECT_EQ(1, bridge.Segments[45]->SizeB);
    const BridgeSegment* first = bridge.Segments[0];
    SetPlayerAddingBridge(&player, 0);
    EXPECT_EQ(first, bridge.Segments[0]) << "the same kind keeps its prepared pieces";
    SetPlayerAddingBridge(&player, 1);
    ASSERT_EQ(48u, bridge.Segments.ElementNum());
    EXPECT_EQ(3, bridge.Segments[47]->SegmentType);
    EXPECT_EQ(4, bridge.Segments[47]->SizeB);
    LogCapture log;
    SetPlayerAddingBridge(&player, 2);
    EXPECT_EQ(0u, bridge.Segments.ElementNum());
    EXPECT_TRUE(log.Contains("Error! SetPlayerAddingBridge: bridge kind 2 has no start, middle or end piece"));
    SetPlayerAddingBridge(&player, 7);
    EXPECT_EQ(0u, bridge.Segments.ElementNum()) << "a kind outside the list prepares nothing";
    EXPECT_EQ(7, bridge.TemplateIndex);

    ReleaseBridge(&bridge, true);
    bridge.TemplateIndex = -1;
    player.Tools[TOOL_BRIDGE].Active = 0;
    templates.DeleteAllPointers();
}

TEST(BuildingPlacement, TheFenceToolsPostsTakeTheirPiecesSizesAndTheMiddlePostsStartAsMiddleTiles)
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    // A wall kind of this test: its building row (class 5) and its fence row of the same key.
    const wChar* key = L"TestPostWall";
    int32_t building = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, key);
    if (building < 0) {
        building = GetBaseRowCount(BUILDING_KIND_TABLE);
        const std::wstring number = std::to_wstring(building);
        const wChar* row[] = { number.c_str(), key, L"-", L"-", L"0", L"1", L"1", L"-", L"-", L"-", L"5", L"0" };
        ASSERT_EQ(building, AddBaseRow(BUILDING_KIND_TABLE, row, 12));
        const std::wstring fenceNumber = std::to_wstring(GetBaseRowCount(FENCE_KIND_TABLE));
        const wChar* fence[] = { fenceNumber.c_str(), key, L"-", L"-", L"1", L"-", L"-", L"44" };
        ASSERT_LE(0, AddBaseRow(FENCE_KIND_TABLE, fence, 8));
    }
    const int32_t fenceRow = GetFieldIdByColumn(FENCE_KIND_TABLE, 1, key);
    ASSERT_GE(fenceRow, 0);
    CContainer<FenceTemplate>& templates = GameGlobal.FenceTemplates;
    ASSERT_EQ(0u, templates.ElementNum());
    for (int32_t i = 0; i <= fenceRow; i++) {
        FenceTemplate* t = templates.AddNew();
        if (i == fenceRow) {
            FencePiece* start = t->StartAssembly.AddNew();
            start->SizeX = 1;
            start->SizeZ = 3;
            FencePiece* middle = t->MiddleAssembly.AddNew();
            middle->SizeX = 2;
            middle->SizeZ = 5;
        }
    }
    CMVPlayer& player = GameGlobal.Player;
    CMVOrvaneFence& fence = player.FenceInPlacement;
    SetPlayerAddingFence(&player, building);
    EXPECT_EQ(1, player.Tools[TOOL_FENCE].Active);
    EXPECT_EQ(building, player.FenceKindIndex);
    EXPECT_EQ(fenceRow, fence.TemplateIndex);
    ASSERT_EQ(2u + (uint32_t)player.FenceMaxSegments, fence.Segments.ElementNum());
    struct Case {
        uint32_t Index;
        int32_t  SizeX, SizeZ;
        const char* What;
    };
    const uint32_t last = fence.Segments.ElementNum() - 1;
    const Case cases[] = { { 0, 1, 3, "first start post" }, { 1, 1, 3, "second start post" },
                           { 2, 2, 5, "first middle post" }, { last, 2, 5, "last middle post" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const CMVOrvaneFenceAssembly* post = fence.Segments[c.Index];
        EXPECT_EQ(c.SizeX, post->EntryA);
        EXPECT_EQ(c.SizeZ, post->EntryB);
        EXPECT_EQ(0, post->ModelReference);
        EXPECT_EQ(0, post->Built);
        EXPECT_FLOAT_EQ(0.0f, post->Position.x + post->Position.y + post->Position.z);
        if (c.Index >= 2) {
            EXPECT_EQ(FENCE_TILE_MID, post->TileType);
        }
    }
    const CMVOrvaneFenceAssembly* first = fence.Segments[0];
    SetPlayerAddingFence(&player, building);
    EXPECT_EQ(first, fence.Segments[0]) << "the same kind keeps its prepared posts";

    ReleaseFencePreview(&fence);
    fence.TemplateIndex = -1;
    player.Tools[TOOL_FENCE].Active = 0;
    templates.DeleteAllPointers();
}

} // namespace

namespace {

bool LoadingSaved() { return true; }

// Sloped ground of up to about 2.5 units: every word differs from its neighbours.
uint32_t SlopeWord(int32_t column, int32_t row)
{
    return (uint32_t)(1092 + 29 * ((column * 7 + row * 13) % 11));
}

} // namespace

// The ground under the cursor on sloped ground: no height query answers above the ground's
// top, so the walk may start below it; from a camera far above the top, just above it or
// among the slopes, the point found lies on the ground under the pick ray, and a ray that
// leaves the ground's top behind (looking up) finds none.
TEST(BuildingPlacement, TheGroundUnderTheCursorIsFoundFromAnyHeightAboveTheTop)
{
    ASSERT_TRUE(HasTestDevice());
    CContainer<CMVOrvaneLair> lairs(4, 4);
    NatureLists.Lairs = &lairs;
    MakeFolders(L"SlopeMap");
    ASSERT_TRUE(WriteFileBytes(L"SlopeMap\\MapData.mpd", MakeDataMapBytes(SlopeWord)));
    UseFixtureMap(L"SlopeMap\\MapData.mpd", false);
    TerrainServicesTable.LoadingSavedGame = LoadingSaved;
    CMorvane_Terrain* t = GetTerrain();
    t->CreateTerrain(8, 8);
    TerrainServicesTable.LoadingSavedGame = nullptr;

    float highest = 0.0f;
    for (int32_t row = 0; row < 1024; row++) {
        for (int32_t column = 0; column < 1024; column++) {
            highest = (std::max)(highest, TerrainHeightOfWord((int32_t)SlopeWord(column, row)));
        }
    }
    const float top = t->GetGroundTop();
    EXPECT_GE(top, highest);
    EXPECT_LT(top, highest + 0.05f);
    // Nor does it answer above the top of the chunks about a point, on the map, at its
    // chunk seams and edges, or off it.
    int above = 0;
    for (float x = -580.0f; x <= 452.0f; x += 3.7f) {
        for (float z : { -577.0f, -576.0f, -320.0f, -0.3f, 63.9f, 64.0f, 191.5f, 447.9f, 448.0f, 448.6f, 451.0f }) {
            if (t->GetTerrainHeight(x, z) > t->GetGroundTopNear(x, z) && above++ < 5) {
                ADD_FAILURE() << "(" << x << ", " << z << "): " << t->GetTerrainHeight(x, z) << " above "
                              << t->GetGroundTopNear(x, z);
            }
            if (t->GetTerrainHeight(z, x) > t->GetGroundTopNear(z, x) && above++ < 5) {
                ADD_FAILURE() << "(" << z << ", " << x << "): " << t->GetTerrainHeight(z, x) << " above "
                              << t->GetGroundTopNear(z, x);
            }
        }
    }
    EXPECT_EQ(0, above);

    CCamera& camera = QEngine->Camera;
    SetCameraProjection(&camera, 0.8f, 800.0f / 600.0f, 1.0f, 3000.0f);
    QEngine->BackBufferWidth = 800;
    QEngine->BackBufferHeight = 600;
    struct Case {
        float Height;                          // the camera's, looking at (x, 0, z + 40)
        float X, Z;
        float CursorX, CursorY;
    };
    const Case cases[] = {
        { 900.0f, 10.3f, -20.7f, 400.0f, 300.0f },
        { 120.0f, -300.2f, 100.9f, 100.0f, 500.0f },
        { highest + 0.6f, 55.5f, 66.25f, 400.0f, 400.0f },
        { highest + 2.0f, -63.9f, 63.1f, 700.0f, 590.0f },
        { -1.0f, 200.0f, -150.0f, 400.0f, 580.0f },  // among the slopes, below the top
    };
    for (Case c : cases) {
        if (c.Height < 0.0f) {
            // Half a unit above low ground under the camera, so below the top.
            while (t->GetTerrainHeight(c.X, c.Z) > highest - 1.0f) {
                c.X += 1.0f;
            }
            c.Height = t->GetTerrainHeight(c.X, c.Z) + 0.5f;
            ASSERT_LT(c.Height, top);
        }
        SetCameraLookAt(&camera, qeFloat3(c.X, c.Height, c.Z), qeFloat3(c.X, 0.0f, c.Z + 40.0f), qeFloat3(0, 1, 0));
        Input.Cursor.renderPos = qeFloat2(c.CursorX, c.CursorY);
        qeFloat3 ground;
        ASSERT_TRUE(GetGroundUnderCursor(&ground)) << c.Height;
        const float under = t->GetTerrainHeight(ground.x, ground.z);
        EXPECT_LE(ground.y, under + 1e-3f) << c.Height;
        EXPECT_GT(ground.y, under - 0.05f) << c.Height << ": the point is not the ground's";
    }
    SetCameraLookAt(&camera, qeFloat3(0.0f, 50.0f, 0.0f), qeFloat3(0.0f, 90.0f, 40.0f), qeFloat3(0, 1, 0));
    Input.Cursor.renderPos = qeFloat2(400.0f, 300.0f);
    qeFloat3 ground;
    EXPECT_FALSE(GetGroundUnderCursor(&ground));
    t->ReleaseTerrain();
    NatureLists = NatureListRegistry();
}
