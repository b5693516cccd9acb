// The placement tools' ground marker shows the placement grid: drawn from above, each tile
// of the plane takes the colour of its cell (free, the land and the water of a water
// building, blocked), the cells outside stay clear, and the plane's shader pair cuts the
// cells shown. The field tool's own frame puts its rectangle on the ground the same way.
#include "QDL2_BuildingPlacement.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameState.h"
#include "QDL2_PlayerTools.h"
#include "QDL2_EngineInit.h"
#include "QDL2_EngineServices.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_RectangleTools.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "TileLightFixture.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

// The comma expression runs the registration while the program's globals are initialised, before a
// test can start, and leaves 0 as the constant's value.
const auto Environment = (AddTestDeviceEnvironment(L"Placement overlay test", true), 0);

// Width and height of the square picture in pixels. The draw target, the projection and the row
// stride in CellColour must all use this same number.
const int SIDE = 256;
// The ground colour of every picture; IsClear recognises an undrawn cell by it, so a brighter
// background would break those checks.
const float BLACK[4] = { 0.0f, 0.0f, 0.0f, 1.0f };

struct Rgb {
    int R, G, B;
};
std::string Show(const Rgb& c)
{
    return "(" + std::to_string(c.R) + ", " + std::to_string(c.G) + ", " + std::to_string(c.B) + ")";
}
// The colour tests judge the hue with a wide margin, not an exact shade. Clear allows up to 7 in
// each channel.
bool IsClear(const Rgb& c) { return c.R < 8 && c.G < 8 && c.B < 8; }
bool IsGreen(const Rgb& c) { return c.G > c.R + 40 && c.G > c.B + 40; }
bool IsRed(const Rgb& c) { return c.R > c.G + 40 && c.R > c.B + 40; }
// Blue needs its margin of 40 over red only and may be just above green, so (20, 150, 160) still
// counts as blue.
bool IsBlue(const Rgb& c) { return c.B > c.R + 40 && c.B > c.G; }
// Yellow asks nothing about red against green: (200, 180, 20) is yellow and not red, while (200,
// 0, 0) is red and not yellow.
bool IsYellow(const Rgb& c) { return c.R > c.B + 40 && c.G > c.B + 40; }

// The grid's first cell lies on tile (10, 20); the camera looks down on it from 12 units.
const float CORNER_X = 10.0f, CORNER_Z = 20.0f;

class PlacementOverlay : public ::testing::Test {
protected:
    // Runs once for the suite. After a failed start nothing is installed here, and SetUp's device
    // check stands before each test body.
    static void SetUpTestSuite()
    {
        if (!StartSceneDrawSuite(SceneDrawStart::Shaders)) {
            return;
        }
        InstallEngineServices();               // the scene pass as the game's start-up fills it
        // The game state's overlay texture, as its initialisation makes it.
        if (!GameGlobal.PlacementGridTexture) {
            CreateWordGridTexture(TILE_VALUE_SIDE, GameGlobal.TileValueGrid, &GameGlobal.PlacementGridTexture,
                                  &GameGlobal.PlacementGridView);
        }
        // The draw settings hold only a pointer to the view, which GameGlobal keeps, so the view
        // has to outlive every draw of the suite.
        GetMeshDrawSettings()->MarkerGridView = GameGlobal.PlacementGridView;
    }
    static void TearDownTestSuite()
    {
        // The settings let go of the view before it is released; the other order would leave them
        // pointing at a released view for a moment.
        GetMeshDrawSettings()->MarkerGridView = nullptr;
        ReleaseWordGridTexture(&GameGlobal.PlacementGridTexture, &GameGlobal.PlacementGridView);
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
        SetPlayerAddingFarm(&GameGlobal.Player);
        ASSERT_NE(nullptr, GameGlobal.Player.SizeMarker);
        // The mesh and its textures may still be loading after the tool is chosen. Waiting for
        // both queues keeps a picture from being taken of a marker that is not there yet.
        ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
        SetAssemblyShaderPair(GameGlobal.Player.SizeMarker, 1024.0f, 1024.0f);   // loaded now: the start's pair
    }
    // Also runs when an assertion in SetUp failed, hence the null check. Clearing the marker, the
    // tools, the drag state and the upload hook keeps one test's drag or grid out of the next
    // test's picture.
    void TearDown() override
    {
        CMVPlayer& player = GameGlobal.Player;
        if (player.SizeMarker) {
            player.SizeMarker->Release();
            delete player.SizeMarker;
            player.SizeMarker = nullptr;
        }
        for (PlacementTool& t : player.Tools) {
            t = PlacementTool();
        }
        player.FieldDragState = 0;
        UploadPlacementOverlay = nullptr;
    }
    // The marker with its corner on the grid's first tile, as the field tool places it.
    static void PlaceMarkerOnCorner()
    {
        QE_Assembly* marker = GameGlobal.Player.SizeMarker;
        SetAssemblyScale(marker, qeFloat3(1.0f, 1.0f, 1.0f));
        SetAssemblyMaterialTiling(marker, 128.0f, 128.0f);
        // The position is the plane's middle: 64 is half of the 128 tiles, so with the corner at x
        // = 10 the middle lies at 74 and the first tile begins at 74 - 64 = 10.
        marker->SetPosition(qeFloat3(CORNER_X + 64.0f, 0.0f, CORNER_Z + 64.0f));
        marker->ShowAssembly(true, 2);
        QE_Assembly::UpdateAssembly(marker, 0.0f, true, nullptr);
    }
    CCamera* AimCamera()
    {
        // The eye stands 0.1 short of the target in z. Looking exactly straight down would make
        // the view direction parallel to the vertical axis and leave the camera's sideways
        // direction undefined.
        const qeFloat3 eye(CORNER_X + 3.0f, 12.0f, CORNER_Z + 0.9f), at(CORNER_X + 3.0f, 0.0f, CORNER_Z + 1.0f);
        // A 60 degree view from 12 units up spans about 2 * 12 * tan(30) = 13.9 tiles, so a tile
        // is roughly 18 pixels wide and every cell asked for lies inside the picture.
        return AimMainCamera(eye, at, 3.14159265f / 3.0f, 1.0f, 3000.0f);
    }
    std::vector<uint32_t> Draw()
    {
        QE_Assembly* marker = GameGlobal.Player.SizeMarker;
        // A negative id means there is no instance to look up; cast to unsigned it would become a
        // huge index.
        if (marker->Meshes.ElementNum() && marker->Meshes[0]->MeshId >= 0) {
            // The test goes straight to the draw, so the mesh is marked as in view by hand.
            GetMeshInstance((uint32_t)marker->Meshes[0]->MeshId)->State.InView = 1;
        }
        AimCamera();
        Scene.Begin(BLACK);
        DrawSceneMeshes();
        return Scene.Read();
    }
    // The pixel at the centre of grid cell (i, j).
    Rgb CellColour(const std::vector<uint32_t>& picture, int i, int j)
    {
        int x = 0, y = 0;
        // The camera is aimed exactly as in Draw, so the pixel found here belongs to the picture
        // taken earlier. The half tile added to i and j keeps the sample away from the cell's
        // edges.
        ProjectToPixel(AimCamera(), SIDE, qeFloat3(CORNER_X + (float)i + 0.5f, 0.03f, CORNER_Z + (float)j + 0.5f), &x,
                       &y);
        EXPECT_TRUE(x >= 0 && x < SIDE && y >= 0 && y < SIDE) << i << ", " << j;
        // A failed EXPECT does not stop the test, so the pixel is clamped to keep the read below
        // inside the picture.
        x = x < 0 ? 0 : (x >= SIDE ? SIDE - 1 : x);
        y = y < 0 ? 0 : (y >= SIDE ? SIDE - 1 : y);
        const uint32_t t = picture[(size_t)y * SIDE + (size_t)x];
        // Red is the lowest byte, then green, then blue: 0xFF00C020 gives (32, 192, 0). The top
        // byte is ignored.
        return { (int)(t & 0xFF), (int)((t >> 8) & 0xFF), (int)((t >> 16) & 0xFF) };
    }

    SceneDrawTarget Scene;
};

TEST_F(PlacementOverlay, EachTileShowsTheValueOfItsCellAndTheShaderPairCutsTheCellsShown)
{
    // Row 0: free, free, land of a water building, its water part, blocked, nothing.
    int32_t grid[TILE_VALUE_COUNT] = {};
    const int32_t row[] = { 1, 1, 2, 3, 4, 0 };
    for (int i = 0; i < 6; i++) {
        grid[PlacementGridIndex(i, 0)] = row[i];
        grid[PlacementGridIndex(i, 1)] = 1;
    }
    UploadPlacementGrid(grid);
    EXPECT_EQ(3, GameGlobal.TileValueGrid[PlacementGridIndex(3, 0)]) << "the game's grid keeps the cells";
    PlaceMarkerOnCorner();

    struct Case {
        // Columns and rows shown, counted from the first cell: { 3, 2 } shows i = 0 to 2 and j = 0
        // to 1. The 1024 pair lies beyond every cell tested and so cuts none of them.
        float Pair[2];
        int   I, J;
        bool (*Looks)(const Rgb&);
        const char* What;
    };
    const Case cases[] = {
        { { 1024, 1024 }, 0, 0, IsGreen, "free" },
        { { 1024, 1024 }, 2, 0, IsYellow, "land of a water building" },
        { { 1024, 1024 }, 3, 0, IsBlue, "water part" },
        { { 1024, 1024 }, 4, 0, IsRed, "blocked" },
        { { 1024, 1024 }, 5, 0, IsClear, "a zero cell" },
        { { 1024, 1024 }, 3, 1, IsGreen, "second row" },
        { { 1024, 1024 }, 3, 2, IsClear, "beyond the rows" },
        { { 3, 2 }, 2, 1, IsGreen, "inside the pair" },
        { { 3, 2 }, 3, 0, IsClear, "a column past the pair" },
        { { 4, 1 }, 3, 0, IsBlue, "the pair's last column" },
        { { 4, 1 }, 0, 1, IsClear, "a row past the pair" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Only the pair changes between cases; the grid stays as uploaded. Cell (3, 0) holds 3
        // throughout, so it is clear under { 3, 2 } because of the cut and not because it is
        // empty.
        SetAssemblyShaderPair(GameGlobal.Player.SizeMarker, c.Pair[0], c.Pair[1]);
        const std::vector<uint32_t> picture = Draw();
        const Rgb colour = CellColour(picture, c.I, c.J);
        EXPECT_TRUE(c.Looks(colour)) << c.I << ", " << c.J << " " << Show(colour);
    }
}

TEST_F(PlacementOverlay, TheFieldToolsDragIsSeenOnTheGroundWithTheCellsBeyondItsLimitRed)
{
    CMVPlayer& player = GameGlobal.Player;
    InstallPlayerToolServices();                 // the game's services, the grid's upload among them
    PlayerToolWorld world;
    FillPlayerToolWorld(&world);
    // One grid serves both frames of the drag, as the tool's caller would keep it.
    PlacementOverlayGrid toolGrid;
    player.FieldMinWidth = player.FieldMinDepth = 1;
    // The limit is set one tile below the width dragged further down, so exactly one column falls
    // outside it.
    player.FieldMaxWidth = 3;
    player.FieldMaxDepth = 10;
    // Press on tile (10, 20), hold over tile (14, 22): tiles 10 to 13 by 20 to 21.
    PlayerToolInput press;
    press.LeftPressed = 1;
    press.OverWorld = 1;
    press.Ground = qeFloat3(CORNER_X + 0.5f, 0.0f, CORNER_Z + 0.5f);
    // This frame has to come first: it sets the tile the drag starts from, which the next call
    // measures against.
    UpdateFieldTool(&player, FIELD_FARM, &press, world, &toolGrid);
    PlayerToolInput held;
    held.OverWorld = 1;
    // The tile under the pointer is not part of the rectangle: 14 - 10 = 4 wide and 22 - 20 = 2
    // deep.
    held.Ground = qeFloat3(CORNER_X + 4.5f, 0.0f, CORNER_Z + 2.5f);
    UpdateFieldTool(&player, FIELD_FARM, &held, world, &toolGrid);
    // The footprint keeps the full dragged width of 4 although the widest field is 3; the limit
    // shows only in the colour of the last column.
    ASSERT_EQ(4, player.FootprintWidth);
    ASSERT_EQ(2, player.FootprintDepth);

    const std::vector<uint32_t> picture = Draw();
    for (int j = 0; j < 2; j++) {
        for (int i = 0; i < 3; i++) {
            EXPECT_TRUE(IsGreen(CellColour(picture, i, j))) << i << ", " << j << " " << Show(CellColour(picture, i, j));
        }
        EXPECT_TRUE(IsRed(CellColour(picture, 3, j))) << "past the widest field " << Show(CellColour(picture, 3, j));
        EXPECT_TRUE(IsClear(CellColour(picture, 4, j))) << "beside the rectangle " << Show(CellColour(picture, 4, j));
    }
    EXPECT_TRUE(IsClear(CellColour(picture, 1, 2))) << "above the rectangle";
    EXPECT_TRUE(IsClear(CellColour(picture, -1, 0))) << "before its first tile";
}

TEST_F(PlacementOverlay, TheBuildingToolsGridPlaneDrawsAtItsOwnSizeWhateverScaleItsInstanceHad)
{
    CMVPlayer& player = GameGlobal.Player;
    SetPlayerAddingBuilding(&player, L"House");
    ASSERT_NE(nullptr, player.PlacementGhost2);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
    QE_Assembly* plane = player.PlacementGhost2;
    ASSERT_TRUE(plane->Meshes.ElementNum() > 0 && plane->Meshes[0]->MeshId >= 0);
    // Looked up once, after loading has finished; the loop below reads the result through this
    // same instance after the tool is chosen again.
    MeshInstance* instance = GetMeshInstance((uint32_t)plane->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, instance);
    // One even and one uneven scale; the uneven one has a different value in each lane, so a reset
    // of only some lanes, or a copy between them, would show.
    const float stale[][3] = { { 3.0f, 3.0f, 3.0f }, { 0.5f, 1.0f, 2.0f } };
    for (const auto& s : stale) {
        instance->State.Scale[0] = s[0];
        instance->State.Scale[1] = s[1];
        instance->State.Scale[2] = s[2];
        // Choosing the tool again is the step under test: it must put all three lanes back to 1.
        SetPlayerAddingBuilding(&player, L"House");
        for (int k = 0; k < 3; k++) {
            EXPECT_FLOAT_EQ(1.0f, instance->State.Scale[k]) << "lane " << k << " from " << s[k];
        }
    }
    // Out of sight again: the other pictures of this suite show the marker alone.
    for (QE_Assembly* model : { player.PlacementGhost, player.PlacementGhost2 }) {
        if (model) {
            model->ShowAssembly(false, 2);
            QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
        }
    }
}

TEST_F(PlacementOverlay, TheBuildingToolTakesItsFootprintFromTheKindsRowAndNoneForAMissingKind)
{
    CMVPlayer& player = GameGlobal.Player;
    // The footprint comes from the kind's row; a kind the table lacks has none.
    struct Case {
        // The order matters: the missing kind follows Workshop, so its 0 by 0 also proves that the
        // earlier 4 by 3 footprint does not linger.
        const wChar* Key;
        int32_t      Width, Depth;
    } const kinds[] = { { L"House", 3, 3 }, { L"Workshop", 4, 3 }, { L"NoSuchBuildingKind", 0, 0 } };
    for (const Case& c : kinds) {
        SetPlayerAddingBuilding(&player, c.Key);
        EXPECT_EQ(c.Width, player.FootprintWidth) << std::string(c.Key, c.Key + wcslen(c.Key));
        EXPECT_EQ(c.Depth, player.FootprintDepth) << std::string(c.Key, c.Key + wcslen(c.Key));
    }
    for (QE_Assembly* model : { player.PlacementGhost, player.PlacementGhost2 }) {
        if (model) {
            model->ShowAssembly(false, 2);
            QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
        }
    }
}

// The shipped hedge is seen where its wall lies: each tile shape's piece, drawn from above on
// a tile of its own, covers its tile's middle and leaves the ground two tiles aside bare.
TEST_F(PlacementOverlay, TheShippedHedgesPiecesAreSeenOnTheirTiles)
{
    static int32_t empty[TILE_VALUE_COUNT] = {};
    UploadPlacementGrid(empty);                // no marker of the other pictures shows a cell
    GameGlobal.Player.SizeMarker->ShowAssembly(false, 2);
    QE_Assembly::UpdateAssembly(GameGlobal.Player.SizeMarker, 0.0f, true, nullptr);
    const wChar* shapes[] = { L"Start", L"Middle", L"End", L"Corner", L"Cross", L"TSide", L"Closed" };
    for (const wChar* shape : shapes) {
        SCOPED_TRACE(std::string(shape, shape + wcslen(shape)));
        const std::wstring path = std::wstring(L"Data\\Models\\Buildings\\Hedge") + shape + L"Stage0.asb";
        QE_Assembly piece;
        QE_Assembly::LoadModelEntity(&piece, path.c_str(), false, 0);
        // Checked before the wait and the draw, since a piece without meshes would leave the
        // picture black and only show up later as a wrong colour.
        ASSERT_LT(0u, piece.Meshes.ElementNum());
        ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
        // The middle of cell (3, 1), world tile (13, 21); the bare cell compared below is (1, 1),
        // two tiles lower in x.
        piece.SetPosition(qeFloat3(CORNER_X + 3.5f, 0.0f, CORNER_Z + 1.5f));
        piece.ShowAssembly(true, 2);
        QE_Assembly::UpdateAssembly(&piece, 0.0f, true, nullptr);
        // Every mesh of the piece is marked, not just the first as for the marker, so no part of a
        // shape is left out of the picture.
        for (uint32_t m = 0; m < piece.Meshes.ElementNum(); m++) {
            if (MeshInstance* in = GetMeshInstance((uint32_t)piece.Meshes[m]->MeshId)) {
                in->State.InView = 1;
            }
        }
        // The steps of Draw without its marking of the marker's mesh, which is hidden here.
        AimCamera();
        Scene.Begin(BLACK);
        DrawSceneMeshes();
        const std::vector<uint32_t> picture = Scene.Read();
        const Rgb on = CellColour(picture, 3, 1);
        const Rgb beside = CellColour(picture, 1, 1);
        EXPECT_FALSE(IsClear(on)) << "on its tile " << Show(on);
        EXPECT_TRUE(IsClear(beside)) << "two tiles aside " << Show(beside);
        // The piece is hidden and updated before it is released, so the next shape is drawn on
        // bare ground.
        piece.ShowAssembly(false, 2);
        QE_Assembly::UpdateAssembly(&piece, 0.0f, true, nullptr);
        piece.ReleaseAssemblyElements();
        piece.Release();
    }
}

} // namespace
