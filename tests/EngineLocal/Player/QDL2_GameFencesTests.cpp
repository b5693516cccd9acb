// The shipped hedge and stone wall laid by the fence line tool as the game runs it: the tool
// starts on the kind's building row, a drag along the ground makes a wall building through
// the game's own services, and the wall's segments are copies of the kind's pieces, shaped
// as a start, middles and an end, and turned along the line.
#include "QDL2_BuildingPlacement.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PlayerTools.h"
#include "Morvane_CityStock.h"
#include "Morvane_FenceTemplates.h"
#include "Morvane_LineTools.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_PlayerTools.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "Morvane_Fences.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Lays walls with the fence line tool on the shipped tables and checks the resulting building, its
// segments and the price paid. The fixture loads the tables and fence templates, installs the
// game's services and lifts the stock limit; the test then feeds the tool a press and a release at
// two ground points. The state lives in GameGlobal, so TearDown has to empty the lists and reset
// the tool for the next test.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

class GameFences : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The base tables stay loaded for the whole process, so only the first test to need them
        // reads the file.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        InstallBuildingServices();
        InstallPlayerToolServices();
        // Templates are found by their row in the fence table, so entries left by another test
        // would shift every index.
        ASSERT_EQ(0u, GameGlobal.FenceTemplates.ElementNum());
        InitFenceTemplateList(&GameGlobal.FenceTemplates);
        GameGlobal.Player.Resources.InitCityResources();
        // The stock takes what the test gives it, without a storehouse to hold it.
        Unlimited = CityStockServicesTable.StockUnlimited;
        // A lambda without captures converts to the plain function pointer the table holds;
        // TearDown puts the saved one back.
        CityStockServicesTable.StockUnlimited = [] { return true; };
    }
    void TearDown() override
    {
        CityStockServicesTable.StockUnlimited = Unlimited;
        CMVPlayer& player = GameGlobal.Player;
        for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
            if (CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[i]) {
                // Each fence is released and deleted while its building still exists, since the
                // building is the only way to reach it here. The pointer is then cleared so that
                // deleting the building cannot meet a freed fence.
                if (b->Fence) {
                    ReleaseFence(b->Fence, false);
                    delete b->Fence;
                    b->Fence = nullptr;
                }
            }
        }
        // This list is emptied without deleting; the buildings themselves are deleted through
        // GameGlobal.Buildings below.
        player.ProductionBuilding.ClearPointers();
        player.FencedBuildings.DeleteAllPointers();
        GameGlobal.Buildings.DeleteAllPointers();
        ReleaseFencePreview(&player.FenceInPlacement);
        // The tool keeps its prepared posts when the same kind is chosen again, so the index must
        // not still name a kind whose posts are gone.
        player.FenceInPlacement.TemplateIndex = -1;
        player.Tools[TOOL_FENCE] = PlacementTool();
        player.FenceDragState = 0;
        // The contents go first, while the list still leads to the templates that hold them.
        ReleaseFenceTemplateContents(&GameGlobal.FenceTemplates);
        GameGlobal.FenceTemplates.DeleteAllPointers();
    }
    bool (*Unlimited)() = nullptr;
};

TEST_F(GameFences, ADragWithAShippedWallKindLaysAWallOfItsOwnPieces)
{
    struct Case {
        const wChar* Key;
        float        FromX, FromZ, ToX, ToZ;
        int32_t      Tiles;
        const char*  What;
    };
    // Tiles counts every tile the drag touches, both ends included: x from 10.2 to 14.7 covers
    // tiles 10 to 14, which is 5. The small sideways drift stays within one tile.
    const Case cases[] = {
        { L"Hedge", 10.2f, 5.5f, 14.7f, 5.4f, 5, "a hedge along x" },
        { L"WallStone", 30.5f, 10.5f, 30.4f, 13.8f, 4, "a stone wall along z" },
    };
    CMVPlayer& player = GameGlobal.Player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const int32_t kind = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, c.Key);
        ASSERT_LE(0, kind);
        ASSERT_EQ(5, QueryFieldInt(BUILDING_KIND_TABLE, kind, 10)) << "a wall kind";
        // The same key is looked up in both tables, because the building row and the fence row are
        // separate numbers.
        const int32_t row = GetFieldIdByColumn(FENCE_KIND_TABLE, 1, c.Key);
        ASSERT_LE(0, row);
        const FenceTemplate* t = GameGlobal.FenceTemplates[(uint32_t)row];
        player.Resources.AddResource(0, 1000.0f, 0);
        player.Resources.AddResource(2, 1000.0f, 0);
        // Read after the top-up, since the stock still holds what the previous case left.
        const float coins = player.Resources.GetResourceQuantity(0);
        const float stones = player.Resources.GetResourceQuantity(2);
        ASSERT_LE(1000.0f, stones);
        // The wall of the first case stays in the list, so the old count is also the index of the
        // new wall.
        const uint32_t before = player.ProductionBuilding.ElementNum();

        SetPlayerAddingFence(&player, kind);
        ASSERT_EQ(row, player.FenceInPlacement.TemplateIndex);
        PlayerToolWorld world;
        FillPlayerToolWorld(&world);
        PlayerToolInput input;
        // The press only fixes the start of the line and sets the drag state to 1; the wall is
        // made by the release in the second update.
        input.LeftPressed = 1;
        input.OverWorld = 1;
        input.Ground = qeFloat3(c.FromX, 0, c.FromZ);
        UpdateFenceTool(&player, &input, world);
        ASSERT_EQ(1, player.FenceDragState);
        input.LeftPressed = 0;
        input.LeftReleased = 1;
        input.Ground = qeFloat3(c.ToX, 0, c.ToZ);
        UpdateFenceTool(&player, &input, world);
        EXPECT_EQ(0, player.FenceDragState);

        ASSERT_EQ(before + 1, player.ProductionBuilding.ElementNum()) << "the line made one wall";
        const CMVOrvaneProductionBuilding* wall = player.ProductionBuilding[before];
        EXPECT_EQ(kind, wall->BuildingType);
        EXPECT_EQ(1, wall->HasFence);
        ASSERT_NE(nullptr, wall->Fence);
        EXPECT_EQ(row, wall->Fence->TemplateIndex);
        const CContainer<CMVOrvaneFenceAssembly>& segments = wall->Fence->Segments;
        ASSERT_EQ((uint32_t)c.Tiles, segments.ElementNum());
        for (uint32_t i = 0; i < segments.ElementNum(); i++) {
            const CMVOrvaneFenceAssembly* s = segments[i];
            const bool first = i == 0, last = i + 1 == segments.ElementNum();
            // An end segment is compared with its own type, which always passes, so this check
            // bites only on the middles. The ends may be start or end in either order, and the
            // check after the loop makes sure they differ.
            const int32_t shape = first || last ? s->TileType : FENCE_TILE_MID;
            EXPECT_EQ(shape, s->TileType) << i;
            if (first || last) {
                EXPECT_TRUE(s->TileType == FENCE_TILE_START || s->TileType == FENCE_TILE_END) << i << " " << s->TileType;
            }
            ASSERT_NE(nullptr, s->Assembly) << i;
            EXPECT_LT(0u, s->Assembly->Meshes.ElementNum()) << "segment " << i << " shows a piece of the kind";
            // Segments stand on tile centres, for example 10.5 for tile 10.
            EXPECT_FLOAT_EQ(floorf(s->Position.x) + 0.5f, s->Position.x) << i;
            EXPECT_FLOAT_EQ(floorf(s->Position.z) + 0.5f, s->Position.z) << i;
        }
        EXPECT_NE(segments[0]->TileType, segments[segments.ElementNum() - 1]->TileType) << "one start, one end";
        // A middle piece runs along z unturned: a line along x turns its middles a quarter.
        const bool alongX = c.ToZ - c.FromZ < 1.0f;
        // Segment 1 is a middle in both cases, as the lines have 5 and 4 segments.
        const CMVOrvaneFenceAssembly* middle = segments[1];
        const qeMatrix& turn = middle->Assembly->RotationMatrix;
        // atan2f recovers the turn about the vertical axis from the matrix; fabsf accepts a
        // quarter turn either way.
        EXPECT_NEAR(alongX ? 1.5707964f : 0.0f, fabsf(atan2f(-turn.m[0][2], turn.m[0][0])), 1e-4f);
        // The line is paid per tile (the coins may carry a flat fee besides).
        float perTileCoins = 0.0f, perTileStones = 0.0f;
        for (uint32_t i = 0; i < t->PerTile.ElementNum(); i++) {
            perTileCoins += t->PerTile[i]->ResourceId == 0 ? (float)t->PerTile[i]->Amount : 0.0f;
            perTileStones += t->PerTile[i]->ResourceId == 2 ? (float)t->PerTile[i]->Amount : 0.0f;
        }
        // Without a price per tile the two checks below would pass even if nothing had been paid.
        EXPECT_LT(0.0f, perTileCoins + perTileStones);
        EXPECT_GE(coins - perTileCoins * (float)c.Tiles, player.Resources.GetResourceQuantity(0));
        EXPECT_FLOAT_EQ(stones - perTileStones * (float)c.Tiles, player.Resources.GetResourceQuantity(2));
    }
}

} // namespace
