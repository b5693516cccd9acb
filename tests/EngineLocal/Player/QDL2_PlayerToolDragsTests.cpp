// A placement tool's drag and what it shows: the field, plaza, line and area tools are in
// their placing step while their drag runs; a right click in the middle of a drag, the
// build menu's cancel and the reset before another game leave no marker, piece or post on
// the ground and no selection behind.
#include "QDL2_PlayerTools.h"
#include "QDL2_GameGlobal.h"
#include "Dunmarrow3GameUpdate.h"
#include "BuildMenu.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_ToolDrags.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "EngineRootEnvironment.h"

#include <gtest/gtest.h>
#include "FileTestEnvironment.h"
#include "GamePanelsEnvironment.h"

#include <vector>

// The game code under test calls the game's panels, as in the game.
static const auto* const GamePanelsRegistered = AddFileTestEnvironment(new GamePanelsEnvironment);

namespace {

// Every marker a drag can show, each a shown assembly the player points at; taken back and
// freed at the end.
struct ShownMarkers {
    CMVPlayer&                player;
    std::vector<QE_Assembly*> All;
    QE_Assembly*              Make()
    {
        QE_Assembly* a = new QE_Assembly;
        a->ShowAssembly(true, 2);
        All.push_back(a);
        return a;
    }
    explicit ShownMarkers(CMVPlayer& p) : player(p)
    {
        player.SizeMarker = Make();
        player.PlazaSizeMarker = Make();
        player.SelectMarker = Make();
        for (int i = 0; i < 2; i++) {
            player.RoadMarkers.Add(Make());
            player.BridgeInPlacement.Segments.AddNew()->Assembly = Make();
            player.FenceInPlacement.Segments.AddNew()->Assembly = Make();
        }
    }
    ~ShownMarkers()
    {
        player.SizeMarker = player.PlazaSizeMarker = player.SelectMarker = nullptr;
        for (uint32_t i = 0; i < player.BridgeInPlacement.Segments.ElementNum(); i++) {
            player.BridgeInPlacement.Segments[i]->Assembly = nullptr;
        }
        for (uint32_t i = 0; i < player.FenceInPlacement.Segments.ElementNum(); i++) {
            player.FenceInPlacement.Segments[i]->Assembly = nullptr;
        }
        player.BridgeInPlacement.Segments.DeleteAllPointers();
        player.FenceInPlacement.Segments.DeleteAllPointers();
        player.RoadMarkers.ClearPointers();
        for (QE_Assembly* a : All) {
            a->ReleaseAssemblyElements();
            a->Release();
            delete a;
        }
    }
    // The markers of one tool's drag.
    std::vector<QE_Assembly*> Of(int tool) const
    {
        switch (tool) {
        case TOOL_FIELD:
        case TOOL_ORCHARD:
        case TOOL_ANIMAL_PEN: return { player.SizeMarker };
        case TOOL_PLAZA: return { player.PlazaSizeMarker };
        case TOOL_CLEAR: return { player.SelectMarker };
        case TOOL_ROAD: return { player.RoadMarkers[0], player.RoadMarkers[1] };
        case TOOL_BRIDGE:
            return { player.BridgeInPlacement.Segments[0]->Assembly, player.BridgeInPlacement.Segments[1]->Assembly };
        case TOOL_FENCE:
            return { player.FenceInPlacement.Segments[0]->Assembly, player.FenceInPlacement.Segments[1]->Assembly };
        default: return {};
        }
    }
};

int32_t* DragStateOf(CMVPlayer& p, int tool)
{
    switch (tool) {
    case TOOL_FIELD:
    case TOOL_ORCHARD:
    case TOOL_ANIMAL_PEN: return &p.FieldDragState;
    case TOOL_PLAZA: return &p.PlazaDragState;
    case TOOL_CLEAR: return &p.AreaDragState;
    case TOOL_ROAD: return &p.RoadDragState;
    case TOOL_BRIDGE: return &p.BridgeDragState;
    case TOOL_FENCE: return &p.FenceDragState;
    default: return nullptr;
    }
}

class PlayerToolDrags : public FreshEngineRootTest {
protected:
    static void SetUpTestSuite() { LoadBaseList(L"Data\\Base\\Base.mvdb"); }
    static void TearDownTestSuite() { ReleaseBase(); }
    void TearDown() override
    {
        Input.Cursor.leftPressed = Input.Cursor.leftReleased = 0;
        FreshEngineRootTest::TearDown();
    }
};

} // namespace

// A right click (a release less than 5 pixels from the press) in the middle of a drag: the
// field, orchard, pen and plaza tools lose only the drag and stay chosen; the road, area,
// bridge and fence tools go off. Either way the drag's markers are hidden and its state is 0.
TEST_F(PlayerToolDrags, ARightClickInTheMiddleOfADragLeavesNothingOnTheGround)
{
    struct Case {
        const char* Name;
        int         Tool;
        bool        StaysChosen;
    };
    const Case cases[] = {
        { "farm field", TOOL_FIELD, true },  { "orchard", TOOL_ORCHARD, true }, { "pen", TOOL_ANIMAL_PEN, true },
        { "plaza", TOOL_PLAZA, true },       { "road", TOOL_ROAD, false },      { "area", TOOL_CLEAR, false },
        { "bridge", TOOL_BRIDGE, false },    { "fence", TOOL_FENCE, false },
    };
    for (const Case& c : cases) {
        CMVPlayer player;
        ShownMarkers markers(player);
        player.Tools[c.Tool].Active = 1;
        player.Tools[c.Tool].Placing = 1;
        *DragStateOf(player, c.Tool) = 1;
        player.AreaToolMode = c.Tool == TOOL_CLEAR ? 1 : 0;
        UpdateRightClickCancel(&player, qeFloat2(300.0f, 300.0f), 1, 0);
        UpdateRightClickCancel(&player, qeFloat2(302.0f, 301.0f), 0, 1);
        EXPECT_EQ(c.StaysChosen ? 1 : 0, player.Tools[c.Tool].Active) << c.Name;
        EXPECT_EQ(0, player.Tools[c.Tool].Placing) << c.Name;
        EXPECT_EQ(0, *DragStateOf(player, c.Tool)) << c.Name;
        EXPECT_EQ(0, player.AreaToolMode) << c.Name;
        for (QE_Assembly* marker : markers.Of(c.Tool)) {
            EXPECT_FALSE(marker->IsShown()) << c.Name;
        }
        // A second click, with no drag left, switches a rectangle tool off too.
        if (c.StaysChosen) {
            UpdateRightClickCancel(&player, qeFloat2(300.0f, 300.0f), 1, 0);
            UpdateRightClickCancel(&player, qeFloat2(300.0f, 300.0f), 0, 1);
            EXPECT_EQ(0, player.Tools[c.Tool].Active) << c.Name << ": second click";
        }
    }
}

// The tools set their placing flag from their drag: on while the button is held after a
// press, off from the release on. The rectangles here are too small to be built.
TEST_F(PlayerToolDrags, TheRectangleLineAndAreaToolsArePlacingWhileTheirDragRuns)
{
    CMVPlayer& player = GameGlobal.Player;
    player.FieldMinWidth = player.FieldMinDepth = 1000;
    player.PlazaMinSize = qeInt2(1000, 1000);
    GuiMouseFree = true;
    struct Case {
        const char* Name;
        int         Tool;
        void (*Run)(CMVPlayer*);
    };
    const Case cases[] = {
        { "farm field", TOOL_FIELD, [](CMVPlayer* p) { UpdateFieldRectangleTool(p, 0); } },
        { "orchard", TOOL_ORCHARD, [](CMVPlayer* p) { UpdateFieldRectangleTool(p, 1); } },
        { "pen", TOOL_ANIMAL_PEN, [](CMVPlayer* p) { UpdateFieldRectangleTool(p, 2); } },
        { "plaza", TOOL_PLAZA, [](CMVPlayer* p) { UpdatePlazaRectangleTool(p); } },
        { "bridge", TOOL_BRIDGE, [](CMVPlayer* p) { UpdateBridgeLineTool(p); } },
        { "area", TOOL_CLEAR, [](CMVPlayer* p) { UpdateAreaTool(p); } },
    };
    for (const Case& c : cases) {
        player.Tools[c.Tool].Active = 1;
        player.AreaToolMode = c.Tool == TOOL_CLEAR ? 2 : 0;
        Input.Cursor.leftPressed = 1;
        Input.Cursor.leftReleased = 0;
        c.Run(&player);
        EXPECT_EQ(1, *DragStateOf(player, c.Tool)) << c.Name;
        EXPECT_EQ(1, player.Tools[c.Tool].Placing) << c.Name << ": pressed";
        Input.Cursor.leftPressed = 0;
        c.Run(&player);
        EXPECT_EQ(1, player.Tools[c.Tool].Placing) << c.Name << ": held";
        Input.Cursor.leftReleased = 1;
        c.Run(&player);
        EXPECT_EQ(0, *DragStateOf(player, c.Tool)) << c.Name;
        EXPECT_EQ(0, player.Tools[c.Tool].Placing) << c.Name << ": released";
        Input.Cursor.leftReleased = 0;
        SwitchToolOff(&player, c.Tool);
    }
    player.FieldMinWidth = player.FieldMinDepth = 1;
    player.PlazaMinSize = qeInt2(2, 2);
}

// The build menu's plaza and field cancels hide the dragged rectangle's marker.
TEST_F(PlayerToolDrags, TheMenusCancelsHideTheRectangleMarkers)
{
    struct Case {
        const char* Name;
        int         Tool;
        void (*Cancel)(CMVPlayer*);
    };
    const Case cases[] = {
        { "plaza", TOOL_PLAZA, CancelPlazaTool },
        { "farm field", TOOL_FIELD, CancelFieldTools },
        { "pen", TOOL_ANIMAL_PEN, CancelFieldTools },
    };
    for (const Case& c : cases) {
        CMVPlayer player;
        ShownMarkers markers(player);
        player.Tools[c.Tool].Active = 1;
        player.Tools[c.Tool].Placing = 1;
        *DragStateOf(player, c.Tool) = 1;
        c.Cancel(&player);
        EXPECT_EQ(0, player.Tools[c.Tool].Active) << c.Name;
        EXPECT_EQ(0, *DragStateOf(player, c.Tool)) << c.Name;
        for (QE_Assembly* marker : markers.Of(c.Tool)) {
            EXPECT_FALSE(marker->IsShown()) << c.Name;
        }
    }
}

// Before another game is loaded every tool is off with its drag and markers, and nothing is
// selected: the selected field is forgotten.
TEST_F(PlayerToolDrags, TheResetBeforeALoadEndsEveryToolAndForgetsTheSelection)
{
    CMVPlayer player;
    ShownMarkers markers(player);
    const int tools[] = { TOOL_ROAD, TOOL_PLAZA, TOOL_FIELD, TOOL_ORCHARD, TOOL_ANIMAL_PEN, TOOL_FENCE, TOOL_BRIDGE, TOOL_CLEAR };
    for (int t : tools) {
        player.Tools[t].Active = 1;
        player.Tools[t].Placing = 1;
        *DragStateOf(player, t) = 1;
    }
    player.AreaToolMode = 3;
    CMVOrvaneFarm farm;
    farm.Stage = 6;
    player.SelectFarmField(&farm);
    ASSERT_EQ(&farm, player.SelectedFarm);

    ResetPlayerToolsForLoad(&player);

    for (int t : tools) {
        EXPECT_EQ(0, player.Tools[t].Active) << t;
        EXPECT_EQ(0, player.Tools[t].Placing) << t;
        EXPECT_EQ(0, *DragStateOf(player, t)) << t;
        for (QE_Assembly* marker : markers.Of(t)) {
            EXPECT_FALSE(marker->IsShown()) << t;
        }
    }
    EXPECT_EQ(0, player.AreaToolMode);
    EXPECT_EQ(nullptr, player.SelectedFarm);
}
