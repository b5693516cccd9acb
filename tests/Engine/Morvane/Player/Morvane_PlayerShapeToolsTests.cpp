// The field and plaza rectangles, the bridge and fence lines (their tiles, the span and
// crossing rules, overlap with bridges) and the fence template files.
#include <gtest/gtest.h>
#include "Morvane_Player.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_RectangleTools.h"
#include "Morvane_LineTools.h"
#include "Morvane_FenceTemplates.h"
#include "Morvane_Fences.h"
#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BridgeTemplates.h"
#include "Morvane_FenceRules.h"
#include "QE_Assembly.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_CityStock.h"
#include "Morvane_Trees.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Tile flags of the test map: every tile free unless named.
std::map<std::pair<int32_t, int32_t>, int32_t> Flags;
// The service stubs installed in SetUp capture nothing, so they can't reach the fixture and write
// to this namespace-scope record instead. SetUp replaces it with a fresh one before each test; a
// test that loops over cases and wants a count per case has to zero the counter itself.
struct Built {
    int32_t Fields = 0;
    int32_t Plazas = 0;
    // World corners of the plaza, not tile centres: a plaza over tiles 5 to 7 is recorded with
    // From at 5.0 and To at 8.0, the outer edge of its last tile.
    qeFloat3 From, To;
    int32_t Fences = 0;
    // Same order as the stub's parameters, where the end comes before the start.
    qeFloat3 FenceEnd, FenceStart;
} B;

// Drives the tools with hand-made input frames and looks at three kinds of result: the player's
// drag state, the overlay grid, and what reached the stubbed services. Tile flags come from the
// Flags map, so a test shapes the ground by writing entries there. The service tables are globals,
// which is why SetUp installs fresh ones and TearDown puts defaults back; a test that swaps a
// single entry of PlayerToolServicesTable or CityStockServicesTable needs no clean-up of its own.
class ShapeToolsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The tables are global to the process and several tests look kinds up by name in them.
        // The count check keeps a list that is already there from being loaded a second time.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        Flags.clear();
        B = Built();
        PlayerToolServicesTable = PlayerToolServices();
        // Answers for any coordinate, negative ones too, and always reports success, so the map
        // has no edge here. It looks up with find and not with the index operator, so a query
        // never adds an entry to Flags.
        PlayerToolServicesTable.TileFlags = [](int32_t x, int32_t z, int32_t* flags) {
            auto it = Flags.find({ x, z });
            *flags = it == Flags.end() ? 0 : it->second;
            return true;
        };
        PlayerToolServicesTable.CreateField = [](int32_t, const qeFloat3&, int32_t, int32_t) { B.Fields++; };
        PlayerToolServicesTable.LayPlaza = [](const qeFloat3& from, const qeFloat3& to, int32_t) {
            B.Plazas++;
            B.From = from;
            B.To = to;
        };
        // Returns no building, so a test with this stub sees that the fence tool asked for a fence
        // and took its cost, but no wall comes into being. The crossing hand-over test installs
        // its own stub that does build one.
        PlayerToolServicesTable.CreateFenceBuilding = [](int32_t, const qeFloat3& end,
                                                         const qeFloat3& start) -> CMVOrvaneProductionBuilding* {
            B.Fences++;
            B.FenceEnd = end;
            B.FenceStart = start;
            return nullptr;
        };
        CityStockServicesTable = CityStockServices();
        CityStockServicesTable.StockUnlimited = [] { return true; };
        Player = std::make_unique<CMVPlayer>();
        Player->Resources.InitCityResources();
        // A global counter, not part of the player, so a new player doesn't reset it. It is
        // cleared here and again in TearDown.
        MarkedForClearingCount = 0;
    }
    void TearDown() override
    {
        // The player goes first, while the stubbed services are still installed; the tables fall
        // back to their defaults after that.
        Player.reset();
        PlayerToolServicesTable = PlayerToolServices();
        CityStockServicesTable = CityStockServices();
        MarkedForClearingCount = 0;
    }
    std::unique_ptr<CMVPlayer> Player;
    // Holds the lists the tools read. Tests point it at containers on their own stack, so those
    // pointers mustn't be used once the test body has returned.
    PlayerToolWorld World;
    // Shared by all the cases of one test. What is read from it after a tool call is the result of
    // the last fill.
    PlacementOverlayGrid Grid;
};

// ---------------------------------------------------------------------------------
// Rectangles

TEST_F(ShapeToolsTest, FieldDragsKeepTheStartTileAndStopAt32)
{
    // The two directions count differently. Toward larger coordinates the cursor's tile is left
    // out, so 10 to 12 gives 12 - 10 = 2 tiles; toward smaller ones both ends count, so 10 to 8
    // gives 3. The result is at least 1 and at most 32, and the cut keeps the start tile: 10 to
    // -40 would be 51 tiles, is cut to tiles -21 to 10, and has its centre at (-21 + 11) / 2 = -5.
    const struct {
        int32_t Start, Cursor, Width;
        float Centre;
    } cases[] = {
        { 10, 12, 2, 11.0f },                  // tiles 10 and 11
        { 10, 8, 3, 9.5f },                    // tiles 8, 9 and 10
        { 10, 10, 1, 10.5f },                  // the press tile alone
        { 10, 11, 1, 10.5f },
        { 10, 50, 32, 26.0f },                 // a drag of 40 is cut to 32
        { 10, -40, 32, -5.0f },
    };
    for (const auto& c : cases) {
        const FieldRectangle r = FieldRectangleOfDrag(c.Start, 0, c.Cursor, 0);
        EXPECT_EQ(c.Width, r.Width) << c.Start << " -> " << c.Cursor;
        EXPECT_FLOAT_EQ(c.Centre, r.CentreX) << c.Start << " -> " << c.Cursor;
        // The z drag runs from 0 to 0, and a drag of no length still gives one tile.
        EXPECT_EQ(1, r.Depth);
    }
}

// The cell index counts from the smaller coordinate whichever way the drag went. That is why the
// blocked cells change sides: with 32 cells and a maximum of 20 they are 20 to 31 for a positive
// drag and 0 to 11 for a negative one, as 32 - 20 = 12.
TEST_F(ShapeToolsTest, FieldCellsBeyondTheMaximumAreBlockedFromTheStart)
{
    // A drag of 32 with a largest width of 20: toward larger x the cells from 20 on, toward
    // smaller x the first 12 cells (those farthest from the start).
    EXPECT_FALSE(FieldCellBeyondMax(19, 32, 5, 20));
    EXPECT_TRUE(FieldCellBeyondMax(20, 32, 5, 20));
    EXPECT_TRUE(FieldCellBeyondMax(11, 32, -5, 20));
    EXPECT_FALSE(FieldCellBeyondMax(12, 32, -5, 20));
    EXPECT_FALSE(FieldCellBeyondMax(31, 20, 5, 20));   // within the maximum nothing is

    Player->FieldMaxWidth = 20;
    // A drag of 40 by 2 becomes 32 by 2, still wider than the 20 allowed, so the fill as a whole
    // reports failure even though no tile has a flag set.
    const FieldRectangle r = FieldRectangleOfDrag(0, 0, 40, 2);
    EXPECT_FALSE(FillFieldGrid(Player.get(), FIELD_FARM, r, &Grid));
    // In the grid 1 stands for a usable cell and 4 for a refused one. The cells within the maximum
    // keep their 1 although the field as a whole is refused.
    EXPECT_EQ(1, Grid.Get(19, 0));
    EXPECT_EQ(4, Grid.Get(20, 1));
    EXPECT_EQ(0, Grid.Get(-1, 0));             // the border stays empty
    EXPECT_EQ(0, Grid.Get(32, 0));
}

TEST_F(ShapeToolsTest, AFieldIsBuiltOnReleaseOnlyWhenFreeAndWithinItsSizes)
{
    // A Blocked case puts its flag on tile 12, 10, which lies inside the drag from tile 10 to 14
    // (tiles 10 to 13 on both axes).
    struct Case {
        int32_t Cursor;
        int32_t MinSize;
        bool Blocked;
        int32_t Built;
    } const cases[] = {
        { 14, 1, false, 1 },
        { 14, 1, true, 0 },                    // one tile with a building on it
        { 10, 1, false, 1 },                   // released on the press tile: 1 x 1
        { 10, 2, false, 0 },                   // ... below the minimum
    };
    for (const Case& c : cases) {
        Flags.clear();
        if (c.Blocked) {
            Flags[{ 12, 10 }] = 0x01;
        }
        B.Fields = 0;
        Player->FieldMinWidth = Player->FieldMinDepth = c.MinSize;
        PlayerToolInput input;
        input.LeftPressed = 1;
        input.OverWorld = 1;
        // The ground point is in world units and a tile spans one unit, so 10.5 is the middle of
        // tile 10.
        input.Ground = qeFloat3(10.5f, 0, 10.5f);
        UpdateFieldTool(Player.get(), FIELD_FARM, &input, World, &Grid);
        EXPECT_EQ(1, Player->FieldDragState);
        input.LeftPressed = 0;
        input.LeftReleased = 1;
        // The cursor moves in the same frame in which the button is released. The blocked tile 12
        // can refuse the field only if the release frame works the rectangle out again from this
        // point, so the test also fixes that order: measure first, then decide.
        input.Ground = qeFloat3((float)c.Cursor + 0.2f, 0, (float)c.Cursor + 0.2f);
        UpdateFieldTool(Player.get(), FIELD_FARM, &input, World, &Grid);
        EXPECT_EQ(c.Built, B.Fields) << c.Cursor << " " << c.MinSize;
        // The drag ends on release whether or not a field was built; a refused drag must not stay
        // active into the next press.
        EXPECT_EQ(0, Player->FieldDragState);
    }
}

// While a rectangle is dragged the tool keeps its size and the field family, which the
// tooltip of the drag shows.
TEST_F(ShapeToolsTest, ADraggedRectangleKeepsItsSizeForTheTooltip)
{
    struct Case {
        const char* Name;
        bool        Plaza;
        int32_t     Family;
        qeFloat3    From, To;
        int32_t     Width, Depth;
    };
    // The same drag gives different sizes for the two tools. A field from 10 to 14 is 4 wide
    // because the cursor's tile doesn't count, while a plaza from 5 to 8 is 4 wide because both
    // end tiles do. The pen drags backward, where the start tile counts: 10 to 8 is 3 and 10 to 5
    // is 6.
    const Case cases[] = {
        { "an orchard to larger coordinates", false, FIELD_ORCHARD, { 10.5f, 0, 10.5f }, { 14.2f, 0, 12.2f }, 4, 2 },
        { "a pen to smaller coordinates", false, FIELD_PEN, { 10.5f, 0, 10.5f }, { 8.2f, 0, 5.2f }, 3, 6 },
        { "a plaza, both end tiles", true, 0, { 5.5f, 0, 5.5f }, { 8.5f, 0, 6.5f }, 4, 2 },
    };
    for (const Case& c : cases) {
        // Set to values that no case expects, so a size or family left over from the case before
        // can't pass for a new one.
        Player->DraggedAreaSize = qeInt2(0, 0);
        Player->FieldDragFamily = -1;
        PlayerToolInput input;
        input.LeftPressed = 1;
        input.OverWorld = 1;
        input.Ground = c.From;
        c.Plaza ? UpdatePlazaTool(Player.get(), &input, World, &Grid)
                : UpdateFieldTool(Player.get(), c.Family, &input, World, &Grid);
        // A frame with neither press nor release, the plain dragging frame. The size has to be
        // there already in this frame, before the release.
        input.LeftPressed = 0;
        input.Ground = c.To;
        c.Plaza ? UpdatePlazaTool(Player.get(), &input, World, &Grid)
                : UpdateFieldTool(Player.get(), c.Family, &input, World, &Grid);
        EXPECT_EQ(c.Width, Player->DraggedAreaSize.x) << c.Name;
        EXPECT_EQ(c.Depth, Player->DraggedAreaSize.y) << c.Name;
        if (!c.Plaza) {
            EXPECT_EQ(c.Family, Player->FieldDragFamily) << c.Name;
        }
        // Releasing ends the drag, so that the next case's press starts a new one. What the
        // release builds isn't looked at here.
        input.LeftReleased = 1;
        c.Plaza ? UpdatePlazaTool(Player.get(), &input, World, &Grid)
                : UpdateFieldTool(Player.get(), c.Family, &input, World, &Grid);
    }
}

// The field's cost per tile against the stock: the whole part of tiles x cost must be held.
TEST_F(ShapeToolsTest, AFieldMustBePaidForFromTheStock)
{
    // Static because the stub below captures nothing and hands out pointers to both arrays. They
    // run in parallel: costs[0] belongs to resource 3 and costs[1] to resource 2. The costs are
    // rewritten for every case, the kinds stay.
    static const int32_t kinds[] = { 3, 2 };
    static float costs[] = { 0.0f, 0.0f };
    PlayerToolServicesTable.FieldCostList = [](int32_t family, const int32_t** k, const float** c) {
        EXPECT_EQ(FIELD_ORCHARD, family);
        *k = kinds;
        *c = costs;
        return 2;
    };
    // Needs are summed over the whole field and then cut to a whole number: 6 x 0.4 = 2.4 asks for
    // 2, so a stock of 2.0 is enough. Each resource has to pass by itself: with costs of 0.5 and
    // 1.0 the needs are 3 and 6, and 5 of the second refuses the field although the first is
    // covered.
    struct Case {
        float CostA, CostB;                    // per tile of kinds 3 and 2
        float StockA, StockB;
        bool Valid;
    } const cases[] = {
        { 0.5f, 0.0f, 3.0f, 0.0f, true },      // 6 tiles x 0.5 = 3, held
        { 0.5f, 0.0f, 2.0f, 0.0f, false },
        { 0.4f, 0.0f, 2.0f, 0.0f, true },      // 2.4 needs only 2
        { 0.5f, 1.0f, 3.0f, 5.0f, false },     // the second resource lacks one
        { 0.5f, 1.0f, 3.0f, 6.0f, true },
        { 0.0f, 0.0f, 0.0f, 0.0f, true },      // free
    };
    for (const Case& c : cases) {
        Player->Resources.Stock[3].Quantity = c.StockA;
        Player->Resources.Stock[2].Quantity = c.StockB;
        costs[0] = c.CostA;
        costs[1] = c.CostB;
        // From 0 to 3 and from 0 to 2 is 3 x 2 tiles, as the cursor's tile is left out toward
        // larger coordinates.
        const FieldRectangle r = FieldRectangleOfDrag(0, 0, 3, 2);
        ASSERT_EQ(6, r.Width * r.Depth);
        EXPECT_EQ(c.Valid, FillFieldGrid(Player.get(), FIELD_ORCHARD, r, &Grid))
            << c.CostA << " " << c.CostB << " " << c.StockA << " " << c.StockB;
    }
    // A blocked cell is refused before the cost is looked at.
    Flags[{ 1, 1 }] = 0x04;
    // Both costs are zero, so the flag on tile 1, 1 is the one thing left that can refuse the
    // field.
    costs[0] = costs[1] = 0.0f;
    EXPECT_FALSE(FillFieldGrid(Player.get(), FIELD_ORCHARD, FieldRectangleOfDrag(0, 0, 3, 2), &Grid));
}

// The pen tool shows the pens' fence prototype from the press, lays it out for the dragged
// rectangle every frame (the release frame too, so the new pen takes that layout) with the
// drag's signs, and hides it on release. The other field tools leave it alone.
TEST_F(ShapeToolsTest, ThePenToolLaysOutItsFencePreviewWhileDragging)
{
    // One recorded call of the arranging service. The stub gets the position through a pointer and
    // stores a copy of the value, so a later change by the tool doesn't alter an earlier record.
    struct Arranged {
        qeFloat3 At;
        int32_t SizeX, SizeZ, SignX, SignZ;
    };
    // Static so that the stubs, which capture nothing, can reach them. They outlive the test body
    // for the same reason, hence the clear below before first use.
    static std::vector<Arranged> calls;
    static QE_Assembly preview;
    calls.clear();
    PlayerToolServicesTable.PenFencePreview = [] { return &preview; };
    PlayerToolServicesTable.ArrangePenFence = [](qeFloat3* at, int32_t sx, int32_t sz, int32_t gx, int32_t gz) {
        calls.push_back({ *at, sx, sz, gx, gz });
    };
    Player->FieldMinWidth = Player->FieldMinDepth = 1;
    Player->FieldMaxWidth = Player->FieldMaxDepth = 32;
    for (int32_t family : { FIELD_FARM, FIELD_ORCHARD, FIELD_PEN }) {
        calls.clear();
        // Hidden by hand before each family, so that a preview seen after the press was shown by
        // that very press.
        preview.ShowAssembly(false, 2);
        PlayerToolInput input;
        input.LeftPressed = 1;
        input.OverWorld = 1;
        input.Ground = qeFloat3(10.5f, 0, 10.5f);
        UpdateFieldTool(Player.get(), family, &input, World, &Grid);
        EXPECT_EQ(family == FIELD_PEN, preview.IsShown()) << family;
        input.LeftPressed = 0;
        input.Ground = qeFloat3(7.5f, 0, 13.5f);   // toward smaller x, larger z
        UpdateFieldTool(Player.get(), family, &input, World, &Grid);
        // The ground stays where it was, so the release frame lays out the same rectangle as the
        // frame before it and adds the third call.
        input.LeftReleased = 1;
        UpdateFieldTool(Player.get(), family, &input, World, &Grid);
        EXPECT_FALSE(preview.IsShown()) << family;
        if (family != FIELD_PEN) {
            EXPECT_TRUE(calls.empty()) << family;
            continue;
        }
        ASSERT_EQ(3u, calls.size());
        EXPECT_EQ(1, calls[0].SizeX);          // the press frame: the start tile alone
        // The release frame's call. In x the drag goes back from 10 to 7, which is tiles 7 to 10
        // with the centre at (7 + 11) / 2 = 9; in z it goes from 10 to 13, which is tiles 10 to 12
        // with the centre at (10 + 13) / 2 = 11.5. The signs tell the arranging service which way
        // the drag went on each axis.
        const Arranged& last = calls[2];
        EXPECT_EQ(4, last.SizeX);              // tiles 7 to 10
        EXPECT_EQ(3, last.SizeZ);              // tiles 10 to 12
        EXPECT_EQ(-1, last.SignX);
        EXPECT_EQ(1, last.SignZ);
        EXPECT_FLOAT_EQ(9.0f, last.At.x);
        EXPECT_FLOAT_EQ(11.5f, last.At.z);
    }
    // The counter isn't reset in the loop, so 3 means that each of the three families built its
    // field once.
    EXPECT_EQ(3, B.Fields);
}

// A press on a panel (the cursor not over the game view) starts no rectangle of any of the
// four tools; the same press over the view does, and its release may then lie on a panel.
TEST_F(ShapeToolsTest, APressOnAPanelStartsNoRectangle)
{
    Player->FieldMinWidth = Player->FieldMinDepth = 1;
    Player->FieldMaxWidth = Player->FieldMaxDepth = 32;
    // Smallest sizes of one tile and large maxima take the size rules out of play, so a case that
    // builds nothing does so because its press was ignored.
    Player->PlazaMinSize = qeInt2(1, 1);
    Player->PlazaMaxSize = qeInt2(20, 20);
    CContainer<PlazaTemplate> templates;
    templates.AddNew();                        // a plaza kind that costs nothing
    World.PlazaTemplates = &templates;
    Player->PlazaTemplateIndex = 0;
    struct Case {
        int32_t Family;                        // -1: the plaza tool
        uint8_t OverWorld;
        int32_t Built;
    } const cases[] = {
        { FIELD_FARM, 0, 0 },   { FIELD_FARM, 1, 1 },   { FIELD_ORCHARD, 0, 0 }, { FIELD_ORCHARD, 1, 1 },
        { FIELD_PEN, 0, 0 },    { FIELD_PEN, 1, 1 },    { -1, 0, 0 },            { -1, 1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Family) + (c.OverWorld ? " over the view" : " on a panel"));
        Flags.clear();
        B.Fields = B.Plazas = 0;
        // Cleared before each case so that the state read after the press comes from that press
        // alone.
        Player->FieldDragState = Player->PlazaDragState = 0;
        const auto frame = [&](PlayerToolInput* input) {
            if (c.Family < 0) {
                UpdatePlazaTool(Player.get(), input, World, &Grid);
            } else {
                UpdateFieldTool(Player.get(), c.Family, input, World, &Grid);
            }
        };
        PlayerToolInput input;
        input.LeftPressed = 1;
        input.OverWorld = c.OverWorld;
        input.Ground = qeFloat3(10.5f, 0, 10.5f);
        frame(&input);
        // The state is 0 or 1 just like OverWorld, so the two can be compared directly.
        EXPECT_EQ(c.OverWorld, c.Family < 0 ? Player->PlazaDragState : Player->FieldDragState);
        input.LeftPressed = 0;
        input.OverWorld = 0;                   // the release lies on a panel either way
        // Far enough from the press to make a valid shape, a field of 3 x 2 or a plaza of 4 x 3.
        // If a press on a panel did start a drag, the release would build something and the case
        // would fail.
        input.Ground = qeFloat3(13.5f, 0, 12.5f);
        frame(&input);
        input.LeftReleased = 1;
        frame(&input);
        EXPECT_EQ(c.Built, c.Family < 0 ? B.Plazas : B.Fields);
        EXPECT_EQ(0, c.Family < 0 ? Player->PlazaDragState : Player->FieldDragState);
    }
}

TEST_F(ShapeToolsTest, PlazaDragsCoverBothEndTiles)
{
    // Both ends count in either direction: the width is the distance plus one, at most 32. The cut
    // keeps the start tile, so 5 to -60 covers tiles -26 to 5. A drag that doesn't move has
    // direction 1.
    const struct {
        int32_t Start, Cursor, Width, Dir, Min;
    } cases[] = {
        { 5, 5, 1, 1, 5 },  { 5, 7, 3, 1, 5 },   { 5, 3, 3, -1, 3 },
        { 5, 60, 32, 1, 5 }, { 5, -60, 32, -1, -26 },
    };
    for (const auto& c : cases) {
        const PlazaRectangle r = PlazaRectangleOfDrag(qeInt2(c.Start, c.Start), c.Cursor, c.Cursor);
        EXPECT_EQ(c.Width, r.Width) << c.Start << " -> " << c.Cursor;
        EXPECT_EQ(c.Width, r.Depth);
        EXPECT_EQ(c.Dir, r.DirX);
        EXPECT_EQ(c.Min, r.MinX);
    }
    // Same rule as for fields, with 25 cells and a maximum of 20: forward the cells from 20 on are
    // too many, backward the first 25 - 20 = 5, that is 0 to 4.
    EXPECT_TRUE(PlazaCellBeyondMax(20, 25, 1, 20));
    EXPECT_TRUE(PlazaCellBeyondMax(4, 25, -1, 20));
    EXPECT_FALSE(PlazaCellBeyondMax(5, 25, -1, 20));
}

TEST_F(ShapeToolsTest, APlazaLaysItsTilesTakesItsCostAndForcesTheMarks)
{
    CContainer<PlazaTemplate> templates;
    PlazaTemplate* paving = templates.AddNew();
    // Two units of resource 3 per tile, so a plaza of 3 x 3 costs 9 x 2 = 18.
    PlazaResourceAmount* stone = paving->PerTile.AddNew();
    stone->Resource = 3;
    stone->Amount = 2;
    World.PlazaTemplates = &templates;
    Player->PlazaTemplateIndex = 0;
    CContainer<CMVOrvaneTree> trees;
    CityTreeList treeList;
    treeList.Trees = &trees;
    World.Trees = &treeList;
    // One tree stands on tile 6, 6, inside the plaza over tiles 5 to 7, and one on tile 12,
    // outside it. The second shows that the marks stop at the rectangle.
    CMVOrvaneTree* inside = trees.AddNew();
    inside->Position = qeFloat3(6.5f, 0, 6.5f);
    CMVOrvaneTree* outside = trees.AddNew();
    outside->Position = qeFloat3(12.5f, 0, 6.5f);

    // A complete drag in two frames along the diagonal, with the cursor at its target in the
    // release frame. It also checks that the drag is over afterward, for refused plazas as well.
    auto drag = [&](int32_t from, int32_t to) {
        PlayerToolInput input;
        input.LeftPressed = 1;
        input.OverWorld = 1;
        input.Ground = qeFloat3((float)from + 0.5f, 0, (float)from + 0.5f);
        UpdatePlazaTool(Player.get(), &input, World, &Grid);
        input.LeftPressed = 0;
        input.LeftReleased = 1;
        input.Ground = qeFloat3((float)to + 0.5f, 0, (float)to + 0.5f);
        UpdatePlazaTool(Player.get(), &input, World, &Grid);
        EXPECT_EQ(0, Player->PlazaDragState);
    };
    // 3 x 3 tiles want 18 stone: with 17 nothing is laid.
    Player->Resources.AddResource(3, 17.0f, 0);
    drag(5, 7);
    EXPECT_EQ(0, B.Plazas);
    // The stock of 17 would easily pay for the 2 that one tile costs, so the refusal comes from
    // the size. The smallest size is the player's own initial one here, not set by the test.
    drag(5, 5);                                // 1 x 1 is below the smallest plaza
    EXPECT_EQ(0, B.Plazas);
    Player->Resources.AddResource(3, 1.0f, 0);
    // Dragged backward, yet the corners passed on are still the lower one and then the upper one,
    // 5 and 8.
    drag(7, 5);
    ASSERT_EQ(1, B.Plazas);
    EXPECT_FLOAT_EQ(5.0f, B.From.x);
    EXPECT_FLOAT_EQ(8.0f, B.To.z);
    EXPECT_FLOAT_EQ(0.0f, Player->Resources.GetResourceQuantity(3));
    EXPECT_EQ(1, inside->Run.MarkedForCutting);
    EXPECT_EQ(1, inside->Run.MarkedByBuilding);   // forced: the unmark tool leaves it
    EXPECT_EQ(0, outside->Run.MarkedForCutting);
    // A blocked tile refuses the plaza.
    Flags[{ 6, 6 }] = 0x10;
    // Filled up again to the full 18, so the blocked tile is the reason for the refusal and not
    // the cost.
    Player->Resources.AddResource(3, 18.0f, 0);
    drag(5, 7);
    EXPECT_EQ(1, B.Plazas);
    // Grid cells count from the plaza's lower corner: tile 6, 6 of a plaza starting at 5, 5 is
    // cell 1, 1.
    EXPECT_EQ(4, Grid.Get(1, 1));
    templates.DeleteAllPointers();
    trees.DeleteAllPointers();
}

// ---------------------------------------------------------------------------------
// Lines

TEST_F(ShapeToolsTest, TheLongerDragComponentPicksTheAxis)
{
    // Length is the distance along the chosen axis and so one less than the number of tiles; a
    // drag that stays on its tile has length 0. The shorter component is dropped.
    const struct {
        int32_t Cx, Cz;
        bool AlongZ;
        int32_t Length, Dir;
    } cases[] = { { 15, 12, false, 5, 1 }, { 12, 15, true, 5, 1 }, { 5, 11, false, 5, -1 },
                  { 13, 13, false, 3, 1 },   // a tie runs along x
                  { 10, 10, false, 0, 1 } };
    for (const auto& c : cases) {
        const LineDrag line = LineOfDrag(qeInt2(10, 10), c.Cx, c.Cz);
        EXPECT_EQ(c.AlongZ, line.AlongZ) << c.Cx << "," << c.Cz;
        EXPECT_EQ(c.Length, line.Length);
        EXPECT_EQ(c.Dir, line.Dir);
    }
    CContainer<qeInt2> tiles(8, 8);
    // The drag goes back from z 10 to 7, but the tiles are listed from the lower end up: entries 0
    // to 3 are z 7 to 10, and entry 4 starts the second row at x + 1.
    LineTiles(qeInt2(10, 10), LineOfDrag(qeInt2(10, 10), 10, 7), 2, &tiles);
    ASSERT_EQ(8u, tiles.ElementNum());         // 4 along z, 2 across
    EXPECT_EQ(7, tiles[0]->y);
    EXPECT_EQ(10, tiles[3]->y);
    EXPECT_EQ(11, tiles[4]->x);
    tiles.DeleteAllPointers();
}

TEST_F(ShapeToolsTest, ABridgeSpansWaterBetweenDryEnds)
{
    // Bit 0x40 is water in these cases, while 0x01 and 0x10 are obstacles. An end has to be free
    // of both. Along the way an obstacle undoes water seen before it but not water that follows:
    // water, water, obstacle ends with OverWater 0, obstacle, water with 1. Tiles not listed are
    // dry and free.
    struct Case {
        const char* What;
        std::vector<std::pair<int32_t, int32_t>> Tiles;   // {x, flags} along the line at z 0
        uint8_t Ends, Water;
    } const cases[] = {
        { "water between land", { { 1, 0x40 }, { 2, 0x40 }, { 3, 0x40 } }, 1, 1 },
        { "a wet end", { { 0, 0x40 }, { 1, 0x40 }, { 2, 0x40 }, { 3, 0x40 } }, 0, 1 },
        { "a blocked end", { { 4, 0x01 }, { 2, 0x40 } }, 0, 1 },
        { "dry all through", {}, 1, 0 },
        { "an obstacle after the water", { { 1, 0x40 }, { 2, 0x40 }, { 3, 0x10 } }, 1, 0 },
        { "water after an obstacle", { { 1, 0x11 }, { 2, 0x40 } }, 1, 1 },
    };
    for (const Case& c : cases) {
        Flags.clear();
        for (const auto& t : c.Tiles) {
            Flags[{ t.first, 0 }] = t.second;
        }
        // Length 4 from x 0 means five tiles, so the ends are x 0 and x 4.
        const BridgeSpan span = ScanBridgeSpan(qeInt2(0, 0), LineOfDrag(qeInt2(0, 0), 4, 0), 1);
        EXPECT_EQ(c.Ends, span.EndsValid) << c.What;
        EXPECT_EQ(c.Water, span.OverWater) << c.What;
    }
}

TEST_F(ShapeToolsTest, ABridgeBesideAParallelBridgeOverlaps)
{
    CContainer<CMVOrvaneBridge> bridges;
    CMVOrvaneBridge* old = bridges.AddNew();
    old->TemplateIndex = 0;
    old->StartTileX = 10;
    old->EndTileX = 20;
    old->StartTileZ = old->EndTileZ = 5;     // along x at z 5
    const float oldHalf = (float)QueryFieldInt(BRIDGE_KIND_TABLE, 0, 4) / 2.0f;
    // A LineDrag holds axis, length and direction but no start, so the same one serves below for
    // lines at other z values.
    const LineDrag alongX = LineOfDrag(qeInt2(10, 0), 20, 0);
    const int32_t width = 2;
    // The 1.0 is half the new bridge's width of 2. Were the old bridge 3 wide, the half widths
    // would sum to 2.5, cut to 2, plus 1 makes 3: at distance 3 the two are clear, at distance 1
    // they overlap.
    const int32_t apart = (int32_t)(1.0f + oldHalf) + 1;   // just beyond both half widths
    EXPECT_TRUE(BridgeOverlapsExisting(qeInt2(10, 5 + apart - 2), alongX, 0, width, &bridges));
    EXPECT_FALSE(BridgeOverlapsExisting(qeInt2(10, 5 + apart), alongX, 0, width, &bridges));
    // A crossing bridge is not parallel.
    EXPECT_FALSE(BridgeOverlapsExisting(qeInt2(15, 0), LineOfDrag(qeInt2(15, 0), 15, 10), 0, width, &bridges));
    bridges.DeleteAllPointers();
}

TEST_F(ShapeToolsTest, AFenceLineCrossesEachPlacedFenceOnce)
{
    CContainer<CMVOrvaneFence> fences;
    // Every tile of the wall is flagged as blocked below, so a line can pass only because the
    // check finds a post of a matching fence on that tile. Posts are matched by position, hence
    // the tile centres.
    CMVOrvaneFence* wall = fences.AddNew();   // a fence of kind 0 along z at x 13
    wall->TemplateIndex = 0;
    for (int32_t z = -3; z <= 3; z++) {
        CMVOrvaneFenceAssembly* post = wall->Segments.AddNew();
        post->Position = qeFloat3(13.5f, 0, (float)z + 0.5f);
        Flags[{ 13, z }] = 0x01;
    }
    CContainer<qeFloat3> joints(4, 4);
    const qeInt2 start(10, 0);
    // The line covers tiles 10 to 16 at z 0 and meets the wall at 13. The joint list receives the
    // position of the crossed post; callers that don't need it may pass null, as the checks below
    // do.
    EXPECT_TRUE(CheckFenceLine(start, LineOfDrag(start, 16, 0), 1, 0, &fences, &joints));
    ASSERT_EQ(1u, joints.ElementNum());
    EXPECT_FLOAT_EQ(13.5f, joints[0]->x);
    joints.DeleteAllPointers();
    // Another kind cannot be crossed.
    EXPECT_FALSE(CheckFenceLine(start, LineOfDrag(start, 16, 0), 1, 1, &fences, nullptr));
    // A blocked tile stays invalid even when a later tile is an accepted crossing.
    Flags[{ 11, 0 }] = 0x10;
    EXPECT_FALSE(CheckFenceLine(start, LineOfDrag(start, 16, 0), 1, 0, &fences, nullptr));
    // The obstacle is taken away so that the next refusal can only come from meeting the same
    // fence more than once.
    Flags.erase({ 11, 0 });
    // Two tiles of the same fence in one line (a line along it) fail.
    EXPECT_FALSE(CheckFenceLine(qeInt2(13, -2), LineOfDrag(qeInt2(13, -2), 13, 2), 1, 0, &fences, nullptr));
    fences.DeleteAllPointers();
}

// A fence with a crossing value is crossed only at a post that says it may be and whose
// shape is a T-side or a corner; without one any post of it may be crossed.
TEST_F(ShapeToolsTest, AFenceWithACrossingValueIsCrossedOnlyAtItsCrossablePosts)
{
    static bool crossable = true;
    PlayerToolServicesTable.FencePostCrossable = [](const CMVOrvaneFence*, uint32_t segment) {
        // The segments are added from z -3 upward, so index 3 is the post at z 0. The expectation
        // runs inside the stub, so asking about any other post fails the test.
        EXPECT_EQ(3u, segment);                // the post at z 0
        return crossable;
    };
    // With a crossing value both conditions have to hold, the right shape and the crossable
    // answer, and a value of 0.5 applies them just as 1.0 does. The first case passes with a
    // middle shape and a negative answer because a value of 0 skips both.
    const struct {
        float Value;
        int32_t Shape;
        bool Crossable;
        bool Valid;
    } cases[] = {
        { 0.0f, FENCE_TILE_MID, false, true },   // no crossing value: no other test
        { 1.0f, FENCE_TILE_TSIDE, true, true },
        { 1.0f, FENCE_TILE_CORNER, true, true },
        { 0.5f, FENCE_TILE_MID, true, false },
        { 1.0f, FENCE_TILE_CROSS, true, false },
        { 1.0f, FENCE_TILE_TSIDE, false, false },
    };
    for (const auto& c : cases) {
        CContainer<CMVOrvaneFence> fences;
        CMVOrvaneFence* wall = fences.AddNew();   // along z at x 13
        wall->TemplateIndex = 0;
        wall->CrossingValue = c.Value;
        // Segments and TileTypes are parallel lists, entry for entry, so each post needs its shape
        // added in the same step.
        for (int32_t z = -3; z <= 3; z++) {
            wall->Segments.AddNew()->Position = qeFloat3(13.5f, 0, (float)z + 0.5f);
            *wall->TileTypes.AddNew() = z == 0 ? c.Shape : FENCE_TILE_MID;
            Flags[{ 13, z }] = 0x01;
        }
        crossable = c.Crossable;
        const qeInt2 start(10, 0);
        EXPECT_EQ(c.Valid, CheckFenceLine(start, LineOfDrag(start, 16, 0), 1, 0, &fences, nullptr))
            << c.Value << " shape " << c.Shape << " crossable " << c.Crossable;
        fences.DeleteAllPointers();
    }
}

TEST_F(ShapeToolsTest, AFenceDragOfNoTilesIsInvalidAndAValidOneIsBuilt)
{
    CContainer<FenceTemplate> templates;
    FenceTemplate* hedge = templates.AddNew();
    FencePiece* start = hedge->StartAssembly.AddNew();
    start->SizeX = start->SizeZ = 1;
    FencePiece* end = hedge->EndAssembly.AddNew();
    end->SizeX = end->SizeZ = 1;
    ResourceAmount* wood = hedge->PerTile.AddNew();
    wood->ResourceId = 2;
    wood->Amount = 1;
    World.FenceTemplates = &templates;
    Player->FenceInPlacement.TemplateIndex = 0;
    Player->FenceKindIndex = GetFieldIdByColumn(32, 1, L"Hedge");   // the hedge's kind of the buildings table
    Player->Resources.AddResource(2, 100.0f, 0);

    PlayerToolInput input;
    input.LeftPressed = 1;
    // Tile 10, 4: the fraction is dropped, not rounded, so 4.7 is still 4.
    input.Ground = qeFloat3(10.2f, 0, 4.7f);
    UpdateFenceTool(Player.get(), &input, World);
    EXPECT_EQ(1, Player->FenceDragState);
    EXPECT_EQ(0, Player->FenceValid);          // the cursor on the start tile
    input.LeftPressed = 0;
    input.LeftReleased = 1;
    UpdateFenceTool(Player.get(), &input, World);
    EXPECT_EQ(0, B.Fences);
    EXPECT_EQ(0, Player->FenceDragState);

    // The same input object is used again with its ground unchanged, so this second drag starts on
    // tile 10, 4 too.
    input.LeftPressed = 1;
    input.LeftReleased = 0;
    UpdateFenceTool(Player.get(), &input, World);
    input.LeftPressed = 0;
    input.LeftReleased = 1;
    // Tile 14, 5: 4 in x against 1 in z, so the line runs along x and the z step is dropped.
    input.Ground = qeFloat3(14.9f, 0, 5.1f);   // 4 tiles along x: 5 tiles of wood
    UpdateFenceTool(Player.get(), &input, World);
    EXPECT_EQ(4, Player->FenceLength);
    ASSERT_EQ(1, B.Fences);
    // 100 - 5 = 95, one wood for each of the tiles 10 to 14. FenceLength is 4 because it counts
    // steps, not tiles.
    EXPECT_FLOAT_EQ(95.0f, Player->Resources.GetResourceQuantity(2));
    templates.DeleteAllPointers();
}

// A fence line over a placed wall hands the wall's tile at the crossing over: once the new
// wall stands, the crossed segment is tiled anew as a cross between both walls.
TEST_F(ShapeToolsTest, AFenceLineHandsTheCrossedWallsTileOverToBeTiledAsACross)
{
    // Static pointers, because the building stub captures nothing and still has to reach the lists
    // of this test. They are set again on each run and refer to locals, so they are of no use
    // after the test returns.
    static CContainer<CMVOrvaneProductionBuilding>* walls;
    static CContainer<FencedBuilding>* fenced;
    CContainer<CMVOrvaneProductionBuilding> wallList;
    CContainer<FencedBuilding> fencedList;
    CContainer<FenceTemplate> templates;
    walls = &wallList;
    fenced = &fencedList;
    // The added row stays in the global table after the test. The check keeps a repeated run from
    // adding the kind twice, and the index is looked up again afterward because the row may be
    // new.
    if (GetFieldIdByColumn(FENCE_KIND_TABLE, 1, L"Hedge") < 0) {
        const wChar* row[] = { L"0", L"Hedge", L"-", L"-", L"1", L"-", L"-", L"44" };
        AddBaseRow(FENCE_KIND_TABLE, row, 8);
    }
    const int32_t hedge = GetFieldIdByColumn(FENCE_KIND_TABLE, 1, L"Hedge");
    // Templates are found by kind index, so the list is filled from 0 up to and including the
    // hedge.
    for (int32_t k = 0; k <= hedge; k++) {
        FenceTemplate* t = templates.AddNew();
        // A piece of every tile shape, so that each re-tiling takes its shape.
        for (CContainer<FencePiece>* l : { &t->StartAssembly, &t->MiddleAssembly, &t->EndAssembly, &t->CornerAssembly,
                                           &t->CrossAssembly, &t->TSideAssembly, &t->ClosedAssembly }) {
            FencePiece* p = l->AddNew();
            p->SizeX = p->SizeZ = 1;
        }
    }
    FenceServicesTable = FenceServices();
    FenceServicesTable.WallBuildings = &fencedList;
    FenceServicesTable.Templates = &templates;
    const auto addWall = [](const qeFloat3& position, const qeFloat3& end) {
        CMVOrvaneProductionBuilding* b = walls->AddNew();
        // The count after adding serves as the id, so ids start at 1 and no two walls share one.
        b->ActorId = (int32_t)walls->ElementNum();
        b->HasFence = 1;
        b->Fence = new CMVOrvaneFence;
        b->Fence->StartPosition = position;
        b->Fence->EndPosition = end;
        b->Fence->ActorId = b->ActorId;
        fenced->AddNew()->Building = b;        // a wall joins the wall list before it is laid, as in the game
        BuildWallSegments(b->Fence, GetFieldIdByColumn(32, 1, L"Hedge"), qeFloat3(0, 0, 0));   // the hedge's kind
        return b;
    };
    // The placed wall along z at x 13, from z -3 to 3; its tiles carry the always-blocked bit.
    CMVOrvaneProductionBuilding* crossed = addWall(qeFloat3(13.5f, 0, -2.5f), qeFloat3(13.5f, 0, 3.5f));
    ASSERT_EQ(7u, crossed->Fence->Segments.ElementNum());
    for (int32_t z = -3; z <= 3; z++) {
        // Set by hand because the tile stub knows nothing of walls and reads only this map.
        Flags[{ 13, z }] = 0x01;
    }
    EXPECT_EQ(FENCE_TILE_MID, crossed->Fence->Segments[3]->TileType);   // the tile at z 0
    // Takes the place of the fixture's stub. It has to create and lay a real wall and return it,
    // since the crossed segment is tiled anew against the new wall's segments. It joins both lists
    // before it is laid, as in addWall.
    PlayerToolServicesTable.CreateFenceBuilding = [](int32_t, const qeFloat3& end,
                                                     const qeFloat3& start) -> CMVOrvaneProductionBuilding* {
        B.Fences++;
        CMVOrvaneProductionBuilding* b = walls->AddNew();
        b->ActorId = (int32_t)walls->ElementNum();
        b->HasFence = 1;
        b->Fence = new CMVOrvaneFence;
        b->Fence->StartPosition = end;
        b->Fence->EndPosition = start;
        b->Fence->ActorId = b->ActorId;
        fenced->AddNew()->Building = b;
        BuildWallSegments(b->Fence, GetFieldIdByColumn(32, 1, L"Hedge"), qeFloat3(0, 0, 0));
        return b;
    };
    World.FenceTemplates = &templates;
    World.Walls = &wallList;
    // Two different indices of the same hedge: this one comes from the fence kind table and picks
    // the template, the next comes from the buildings table.
    Player->FenceInPlacement.TemplateIndex = hedge;
    Player->FenceKindIndex = GetFieldIdByColumn(32, 1, L"Hedge");   // the hedge's kind of the buildings table

    PlayerToolInput input;
    input.LeftPressed = 1;
    input.Ground = qeFloat3(10.2f, 0, 0.7f);
    UpdateFenceTool(Player.get(), &input, World);
    input.LeftPressed = 0;
    input.LeftReleased = 1;
    input.Ground = qeFloat3(16.9f, 0, 0.1f);   // six tiles along x, over the wall at x 13
    // Opened before the release frame, the one that builds, so that a message about a crossing
    // that wasn't found would be caught.
    LogCapture log;
    UpdateFenceTool(Player.get(), &input, World);
    EXPECT_EQ(1, Player->FenceValid);
    ASSERT_EQ(1, B.Fences);
    EXPECT_FALSE(log.Contains("Couldn't find intersecting fence")) << log.Text();
    EXPECT_EQ(FENCE_TILE_CROSS, crossed->Fence->Segments[3]->TileType) << "up, down, left and right";
    EXPECT_EQ(FENCE_TILE_MID, crossed->Fence->Segments[2]->TileType) << "the rest of the wall as it was";
    // The list holds the new wall as well, since the stub added it there. The fences are released
    // while their buildings still exist; the lists are emptied afterward.
    for (uint32_t i = 0; i < wallList.ElementNum(); i++) {
        ReleaseFence(wallList[i]->Fence, false);
    }
    wallList.DeleteAllPointers();
    fencedList.DeleteAllPointers();
    templates.DeleteAllPointers();
    // TearDown doesn't reset this table, and it points at lists on this test's stack, so it has to
    // be cleared here.
    FenceServicesTable = FenceServices();
}

TEST_F(ShapeToolsTest, FencePostsTakeTheModelOfTheirTileShape)
{
    CContainer<FenceTemplate> templates;
    FenceTemplate* hedge = templates.AddNew();
    for (CContainer<FencePiece>* list : { &hedge->StartAssembly, &hedge->MiddleAssembly, &hedge->EndAssembly }) {
        FencePiece* piece = list->AddNew();
        piece->SizeX = piece->SizeZ = 1;
        piece->Model = new QE_Assembly();
        piece->Model->Children.AddNew();       // told apart from an empty post by its child
    }
    World.FenceTemplates = &templates;
    CMVOrvaneFence& fence = Player->FenceInPlacement;
    fence.TemplateIndex = 0;
    // Six empty posts for a line that needs four, so that both the used and the surplus ones can
    // be checked.
    for (int i = 0; i < 6; i++) {
        fence.Segments.AddNew()->Assembly = new QE_Assembly();
    }
    PlayerToolInput input;
    input.LeftPressed = 1;
    input.Ground = qeFloat3(0.5f, 0, 0.5f);
    UpdateFenceTool(Player.get(), &input, World);
    input.LeftPressed = 0;
    input.Ground = qeFloat3(3.5f, 0, 0.5f);    // three tiles along x: four posts shown
    UpdateFenceTool(Player.get(), &input, World);
    ASSERT_GE(fence.TileTypes.ElementNum(), 4u);
    // The post list isn't in line order: slot 0 is the start, slot 1 the end, and the middle posts
    // follow from slot 2. So slot 1 lies at x 3.5 and slot 2 at x 1.5.
    const int32_t expected[4] = { FENCE_TILE_START, FENCE_TILE_END, FENCE_TILE_MID, FENCE_TILE_MID };
    for (uint32_t k = 0; k < 4; k++) {
        EXPECT_EQ(expected[k], *fence.TileTypes[k]) << k;
        // The posts began without children, so a single child shows that a piece's model was put
        // on the post.
        EXPECT_EQ(1u, fence.Segments[k]->Assembly->Children.ElementNum()) << k;
        EXPECT_TRUE(fence.Segments[k]->Assembly->IsShown()) << k;
    }
    EXPECT_FLOAT_EQ(3.5f, fence.Segments[1]->Position.x);   // the end post three tiles along
    EXPECT_FLOAT_EQ(1.5f, fence.Segments[2]->Position.x);
    // Posts beyond the line's four tiles are kept but hidden.
    EXPECT_FALSE(fence.Segments[4]->Assembly->IsShown());
    // The assemblies were made by this test, so it empties and deletes them before the segments
    // that point to them go.
    for (uint32_t k = 0; k < fence.Segments.ElementNum(); k++) {
        fence.Segments[k]->Assembly->ReleaseAssemblyElements();
        delete fence.Segments[k]->Assembly;
    }
    fence.Segments.DeleteAllPointers();
    fence.TileTypes.DeleteAllPointers();
    // The pieces and their models are released first, while the templates that lead to them still
    // exist.
    ReleaseFenceTemplateContents(&templates);
    templates.DeleteAllPointers();
}

// ---------------------------------------------------------------------------------
// Fence templates

TEST_F(ShapeToolsTest, AFenceFileKeepsItsPiecesCostsAndErrors)
{
    const int32_t wood = GetFieldIdByColumn(34, 1, L"Lumber");
    ASSERT_GE(wood, 0);
    // Good and bad lines are mixed on purpose: a stray word in a piece block, an unknown command
    // at the top level, an unknown resource, and unknown commands at both cost levels. After each
    // of them the reader has to go on, or the costs further down would be missing.
    ASSERT_TRUE(WriteFileBytes(L"Hedge_Test.fen",
                      "StartAssembly: {\n  Assembly: 1 2 Data\\Models\\NoSuchPiece.asb\n}\n"
                      "MiddleAssembly: {\n  Stray\n}\n"
                      "CornerAssembly: {\n}\n"
                      "Wobble\n"
                      "BuildCost: {\n  FlatFee: {\n    Item: Lumber 3\n    Item: NoSuchResource 9\n    Item: Lumber 4\n  }\n"
                      "  PerTile: {\n    Item: Lumber 1\n    Coins\n  }\n  Upkeep:\n}\n"));
    FenceTemplate t;
    LogCapture log;
    ReadFenceTemplateFile(&t, L"Hedge_Test.fen");
    ASSERT_EQ(1u, t.StartAssembly.ElementNum());
    EXPECT_EQ(1, t.StartAssembly[0]->SizeX);
    EXPECT_EQ(2, t.StartAssembly[0]->SizeZ);
    EXPECT_EQ(0u, t.MiddleAssembly.ElementNum());
    EXPECT_EQ(0u, t.CornerAssembly.ElementNum());
    // The unknown resource between the two good lines is reported and adds no entry. The two lines
    // for the same resource aren't added up: they stay as 3 and 4.
    ASSERT_EQ(2u, t.FlatFee.ElementNum());     // both lines of the same resource, in order
    EXPECT_EQ(wood, t.FlatFee[0]->ResourceId);
    EXPECT_EQ(3, t.FlatFee[0]->Amount);
    EXPECT_EQ(4, t.FlatFee[1]->Amount);
    ASSERT_EQ(1u, t.PerTile.ElementNum());
    EXPECT_TRUE(log.Contains("Error! InitFenceTemplateList StartAssembly wrong command in <Hedge_Test.fen>")) << log.Text();
    EXPECT_TRUE(log.Contains("Error! InitFenceTemplateList wrong command in <Hedge_Test.fen>")) << log.Text();
    EXPECT_TRUE(log.Contains(
        "Error! InitFenceTemplateList BuildCost FlatFee Item <NoSuchResource> not exist in base in file <Hedge_Test.fen>"))
        << log.Text();
    EXPECT_TRUE(log.Contains("Error! InitFenceTemplateList BuildCost PerTile wrong command <Coins> in file <Hedge_Test.fen>"))
        << log.Text();
    EXPECT_TRUE(log.Contains("Error! InitFenceTemplateList BuildCost wrong command <Upkeep:> in file <Hedge_Test.fen>"))
        << log.Text();
    CContainer<FenceTemplate> list;
    // The list takes a pointer to a template on the stack. ReleaseFenceTemplateContents empties
    // the template itself, and the pointer is then dropped with ClearPointers, not deleted as in
    // the tests that used AddNew.
    list.Add(&t);
    ReleaseFenceTemplateContents(&list);
    EXPECT_EQ(0u, t.StartAssembly.ElementNum());
    list.ClearPointers();

    // A file that can't be opened leaves a message and an empty template; the reader doesn't stop
    // the program.
    FenceTemplate missing;
    ReadFenceTemplateFile(&missing, L"NoSuchFence.fen");
    EXPECT_TRUE(log.Contains("Error! InitFenceTemplateList Can't open file <NoSuchFence.fen>")) << log.Text();
    EXPECT_EQ(0u, missing.FlatFee.ElementNum());
}

} // namespace
