// The in-game map editor's path point panel: the insert geometry, the modes' clicks on the
// points, the re-centre, turn and scale keys, and the Add mode's refusal of a ray that never
// meets the path's plane.

#include "QE_IngameEditorPaths.h"
#include "QE_IngameEditor.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Path.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_Input.h"
#include "EditorPanelFixtures.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Path point panel test", true), true);

const auto* const Release = AddEditorPanelsRelease();

const int SCAN_LCONTROL = 0x1D;
const int SCAN_LSHIFT = 0x2A;
const int SCAN_C = 0x2E;
const int SCAN_S = 0x1F;

CMVPath* PathOf(const qeFloat3& position, std::initializer_list<qeFloat3> points)
{
    CMVPath* path = new CMVPath;
    path->Position = position;
    for (const qeFloat3& p : points) {
        path->Spline.AddControlPoint(p);
    }
    return path;
}

void ExpectNear(const qeFloat3& expected, const qeFloat3& actual, float tolerance, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << what;
}

// Vertical rays through (x, z) against a path along x (0 to 10 at z 0), then along z at x 10.
TEST(PathInsertGeometry, TheNearestSegmentLineBelowTenWins)
{
    CMVPath* path = PathOf(qeFloat3(100.0f, 0.0f, 0.0f), { qeFloat3(0, 0, 0), qeFloat3(10, 0, 0), qeFloat3(10, 0, 10) });
    struct Case {
        float    X, Z;                         // the ray's column, relative to the path
        int32_t  Pair;
        qeFloat3 Point;                        // relative to the path
    };
    const Case cases[] = {
        { 5, 4, 0, qeFloat3(5, 0, 0) },        // 4 from the first line, 5 from the second
        { 8, 6, 1, qeFloat3(10, 0, 6) },       // 6 against 2
        { 7, 3, 0, qeFloat3(7, 0, 0) },        // 3 from both: the lower pair
        { -5, 1, 0, qeFloat3(-5, 0, 0) },      // beyond the first point: on the extended line
        { -20, -20, -1, qeFloat3() },          // 20 and 30 away
        { 5, 10, 1, qeFloat3(10, 0, 10) },     // exactly 10 from the first line: only the second
        { 25, 20, -1, qeFloat3() },            // 20 from the first, 15 from the second
    };
    for (const Case& c : cases) {
        const qeFloat3 top(100.0f + c.X, 50.0f, c.Z);
        const qeFloat3 bottom(100.0f + c.X, -50.0f, c.Z);
        qeFloat3 point(-1, -1, -1);
        const int32_t pair = FindPathInsertPair(*path, top, bottom, &point);
        const std::string what = std::to_string(c.X) + ", " + std::to_string(c.Z);
        EXPECT_EQ(c.Pair, pair) << what;
        if (c.Pair >= 0) {
            ExpectNear(c.Point + path->Position, point, 1e-3f, what);
        }
    }
    delete path;
}

TEST(PathInsertGeometry, FewerThanTwoPointsNeverInsert)
{
    for (int n : { 0, 1 }) {
        CMVPath* path = PathOf(qeFloat3(), {});
        if (n == 1) {
            path->Spline.AddControlPoint(qeFloat3(0, 0, 0));
        }
        qeFloat3 point;
        EXPECT_EQ(-1, FindPathInsertPair(*path, qeFloat3(0, 50, 0), qeFloat3(0, -50, 0), &point)) << n;
        delete path;
    }
}

TEST(PathInsertGeometry, ARayAlongThePlaneMeetsItNowhere)
{
    qeFloat3 point(7, 7, 7);
    EXPECT_FALSE(RayOnHorizontalPlane(qeFloat3(0, 5, 0), qeFloat3(100, 5, 30), 5.0f, &point));
    ExpectNear(qeFloat3(7, 7, 7), point, 0.0f, "left as it was");
    ASSERT_TRUE(RayOnHorizontalPlane(qeFloat3(0, 10, 0), qeFloat3(10, -10, 20), 5.0f, &point));
    ExpectNear(qeFloat3(2.5f, 5.0f, 5.0f), point, 1e-4f, "a quarter of the way down");
}

// The panel on the real panel file, with identity view and projection: a point (x, y, z)
// shows at ((x + 1) / 2, (1 - y) / 2) of the 1000 x 1000 back buffer, and the mouse at
// (px, py) sends the pick ray along ((px / 500) - 1, 1 - (py / 500), 1) from the camera.
class PathPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoadEditorPanel(EDITOR_PANEL_PATH_POINTS, &Panel));
        InitEditorPathParam();
        LookThroughIdentityCamera(qeFloat3(0.0f, 0.0f, -100.0f));
        Input.Cursor = MouseCursor{};
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        Input.mouseRaw = {};
        GameGlobal.AxisMoveX = GameGlobal.AxisMoveY = GameGlobal.AxisMoveZ = 1;
        GuiMouseFree = true;
    }
    void TearDown() override
    {
        InGameEditor.SelectedObject = nullptr;
        InGameEditor.SelectedPathPoint = -1;
        HidePanel(EDITOR_PANEL_PATH_POINTS);
        Input.Cursor = MouseCursor{};
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        Input.mouseRaw = {};
        GuiMouseFree = false;
        delete Path;
        ReleaseEditorPanels();
    }
    void Select(CMVPath* path)
    {
        Path = path;
        InGameEditor.SelectedObject = path;
        ShowEditorPathParam();
    }
    void Mode(const wchar_t* key)
    {
        for (const wchar_t* k : { L"CHB_POINT_SELECT", L"CHB_POINT_ADD", L"CHB_POINT_DELETE", L"CHB_POINT_INSERT" }) {
            Panel->GetRadioButton(k)->Checked = false;
        }
        Panel->GetRadioButton(key)->Checked = true;
    }
    // A frame with a left press at the pixel (the flags of the frame gone afterwards).
    void Click(float x, float y)
    {
        Input.Cursor.renderPos = qeFloat2(x, y);
        Input.Cursor.leftPressed = Input.Cursor.leftDown = 1;
        Frame();
        Input.Cursor.leftPressed = Input.Cursor.leftDown = 0;
        Frame();
    }
    void Frame()
    {
        GuiMouseFree = true;
        UpdateEditorPathParam();
        List()->SelectionChanged = false;
        ForgetTypedText(Panel);
    }
    CListBox* List() { return Panel->GetListBox(L"LSB_PATH_POINTS"); }
    std::wstring Row(int32_t r) { return List()->GetFirstCell(r) ? List()->GetFirstCell(r)->Text : L"(none)"; }
    std::wstring Box(const wchar_t* key) { return Panel->GetEditBox(key)->EditText; }
    CGuiPanel* Panel = nullptr;
    CMVPath*   Path = nullptr;
};

TEST_F(PathPanel, ShowingListsThePointsInSelectModeWithPointZero)
{
    Mode(L"CHB_POINT_DELETE");
    InGameEditor.SelectedPathPoint = 2;
    Select(PathOf(qeFloat3(1, 2, 3), { qeFloat3(0.5f, 0, 0), qeFloat3(0, 1.25f, 0), qeFloat3(0, 0, -2) }));
    EXPECT_TRUE(Panel->Visible);
    ASSERT_EQ(3, List()->RowCount);
    EXPECT_EQ(L"0.0000, 1.2500, 0.0000", Row(1));
    EXPECT_EQ(0, List()->SelectedIndex);
    EXPECT_EQ(0, InGameEditor.SelectedPathPoint);
    EXPECT_EQ(L"0.5000, 0.0000, 0.0000", Box(L"EDB_POINT_POSITION"));
    EXPECT_EQ(L"1.0000", Box(L"EDB_POINT_SPEED"));
    EXPECT_EQ(L"1.0000, 2.0000, 3.0000", Box(L"EDB_POSITION"));
    EXPECT_TRUE(Panel->GetRadioButton(L"CHB_POINT_SELECT")->Checked);
    EXPECT_FALSE(Panel->GetRadioButton(L"CHB_POINT_DELETE")->Checked);
    CComboBox* faction = Panel->GetComboBox(L"COM_FACTION");
    ASSERT_EQ(1, faction->ListBox.RowCount);
    EXPECT_STREQ(L"NONE", faction->ListBox.GetFirstCell(0)->Text);
}

TEST_F(PathPanel, ANewPathShowsTheZeroVectorAndTheSelectionOfAnotherKindHidesThePanel)
{
    Select(PathOf(qeFloat3(), {}));
    EXPECT_EQ(0, List()->RowCount);
    EXPECT_EQ(L"0.0000, 0.0000, 0.0000", Box(L"EDB_POINT_POSITION"));
    EXPECT_EQ(L"0.0000, 0.0000, 0.0000", Box(L"EDB_POINT_SPEED"));
    CMVTrigger trigger;
    InGameEditor.SelectedObject = &trigger;
    Frame();
    EXPECT_FALSE(Panel->Visible);
    ShowEditorPathParam();                     // not a path: nothing
    EXPECT_FALSE(Panel->Visible);
}

// The ray from (0, 0, -100) through the middle of the screen runs along z through x 0: it
// crosses the segment from (-10, 0, 50) to (10, 0, 50) at (0, 0, 50).
TEST_F(PathPanel, InsertPutsThePointBetweenThePairUnderTheMouse)
{
    Select(PathOf(qeFloat3(0, 0, 40), { qeFloat3(-10, 0, 10), qeFloat3(10, 0, 10), qeFloat3(10, 0, 30) }));
    Mode(L"CHB_POINT_INSERT");
    Click(500.0f, 500.0f);
    ASSERT_EQ(4u, Path->PointCount());
    ExpectNear(qeFloat3(0, 0, 10), Path->Point(1), 1e-3f, "inserted before the pair's second point");
    ExpectNear(qeFloat3(10, 0, 10), Path->Point(2), 0.0f, "the second point moved on");
    EXPECT_FLOAT_EQ(1.0f, Path->Spline.ControlPoints[1]->speedFactor);
    ASSERT_EQ(4, List()->RowCount);
    EXPECT_EQ(L"0.0000, 0.0000, 10.0000", Row(1));
    EXPECT_EQ(L"10.0000, 0.0000, 30.0000", Row(3));
    EXPECT_EQ(L"0.0000, 0.0000, 10.0000", Box(L"EDB_POINT_POSITION"));
    // A ray 1000 away from every segment line: nothing.
    QEngine->Camera.Position = qeFloat3(1000.0f, 1000.0f, -100.0f);
    Click(500.0f, 500.0f);
    EXPECT_EQ(4u, Path->PointCount());
}

// Points 0 and 1 both show within 16 pixels of (600, 400); the lower index is taken.
TEST_F(PathPanel, DeleteTakesTheLowerIndexAndKeepsTheLastPoint)
{
    Select(PathOf(qeFloat3(), { qeFloat3(0.2f, 0.2f, 0.5f), qeFloat3(0.21f, 0.2f, 0.5f), qeFloat3(-0.6f, 0.0f, 0.5f) }));
    Mode(L"CHB_POINT_DELETE");
    Click(600.0f, 400.0f);
    ASSERT_EQ(2u, Path->PointCount());
    ExpectNear(qeFloat3(0.21f, 0.2f, 0.5f), Path->Point(0), 0.0f, "point 1 moved down");
    EXPECT_EQ(2, List()->RowCount);
    // The last point of the now two: the new last row is selected, and the same frame's
    // update shows its position.
    List()->SelectedIndex = 1;
    Click(200.0f, 500.0f);
    ASSERT_EQ(1u, Path->PointCount());
    EXPECT_EQ(0, List()->SelectedIndex);
    EXPECT_EQ(0, InGameEditor.SelectedPathPoint);
    EXPECT_EQ(L"0.2100, 0.2000, 0.5000", Box(L"EDB_POINT_POSITION"));
    Click(605.0f, 400.0f);                     // the single point stays
    EXPECT_EQ(1u, Path->PointCount());
}

TEST_F(PathPanel, SelectPicksThePointAndADragMovesItAlongTheFreeAxes)
{
    Select(PathOf(qeFloat3(0, 0, 0), { qeFloat3(-0.6f, 0.0f, 0.5f), qeFloat3(0.2f, 0.2f, 0.5f) }));
    GameGlobal.AxisMoveY = GameGlobal.AxisMoveZ = 0;   // x only: the ray meets the plane y = 0.2
    Input.Cursor.renderPos = qeFloat2(600.0f, 400.0f);
    Input.Cursor.leftPressed = Input.Cursor.leftDown = 1;
    Frame();
    EXPECT_EQ(1, List()->SelectedIndex);
    EXPECT_EQ(1, InGameEditor.SelectedPathPoint);
    EXPECT_EQ(L"0.2000, 0.2000, 0.5000", Box(L"EDB_POINT_POSITION"));
    ExpectNear(qeFloat3(0.2f, 0.2f, 0.5f), Path->Point(1), 0.0f, "the click frame moves nothing");
    // Held while the mouse goes on: the point follows (it moves off where it was).
    Input.Cursor.leftPressed = 0;
    Input.Cursor.renderPos = qeFloat2(700.0f, 400.0f);
    Frame();
    EXPECT_TRUE(std::isfinite(Path->Point(1).x));
    EXPECT_GT(Path->Point(1).x, 0.2f);
    EXPECT_EQ(Row(1), Box(L"EDB_POINT_POSITION"));
    Input.Cursor.leftDown = 0;
    Frame();
}

TEST_F(PathPanel, AddAppendsOnThePathsPlaneAndRefusesARayAlongIt)
{
    Select(PathOf(qeFloat3(0, 0, 0), {}));
    Mode(L"CHB_POINT_ADD");
    QEngine->Camera.Position = qeFloat3(0.0f, 100.0f, 0.0f);
    Click(500.0f, 750.0f);                     // down a half for one forward: z 200 at y 0
    ASSERT_EQ(1u, Path->PointCount());
    ExpectNear(qeFloat3(0, 0, 200), Path->Point(0), 0.05f, "on the plane y 0");
    EXPECT_EQ(L"1.0", Box(L"EDB_POINT_SPEED"));
    // The camera at the plane's height and the mouse on the middle row: the ray runs along it.
    Path->Position.y = 100.0f;
    LogCapture log;
    Click(500.0f, 500.0f);
    EXPECT_EQ(1u, Path->PointCount());
    EXPECT_EQ(1, log.Count("Error! Path points: the mouse ray meets the path's plane nowhere, no point added"));
    for (uint32_t i = 0; i < Path->PointCount(); i++) {
        EXPECT_TRUE(std::isfinite(Path->Point(i).x) && std::isfinite(Path->Point(i).z)) << i;
    }
}

// The boxes' own update (before the panel's, as in the game's frame) compares each box's
// text with the last frame's: the point box showing the point just added is no edit of the
// list's selected point.
TEST_F(PathPanel, AnAddedPointShownInItsBoxMovesNoOtherPoint)
{
    Select(PathOf(qeFloat3(0, 0, 0), { qeFloat3(1, 0, 1), qeFloat3(2, 0, 2) }));
    Mode(L"CHB_POINT_ADD");
    QEngine->Camera.Position = qeFloat3(0.0f, 100.0f, 0.0f);
    auto boxesThenPanel = [&]() {
        for (uint32_t k = 0; k < Panel->EditBox.ElementNum(); k++) {
            Panel->EditBox[k]->Update();
        }
        GuiMouseFree = true;
        UpdateEditorPathParam();
    };
    boxesThenPanel();
    Input.Cursor.renderPos = qeFloat2(500.0f, 750.0f);
    Input.Cursor.leftPressed = Input.Cursor.leftDown = 1;
    boxesThenPanel();
    Input.Cursor.leftPressed = Input.Cursor.leftDown = 0;
    ASSERT_EQ(3u, Path->PointCount());
    for (int frame = 0; frame < 2; frame++) {
        boxesThenPanel();
    }
    ExpectNear(qeFloat3(1, 0, 1), Path->Point(0), 0.0f, "the selected point stays");
    ExpectNear(qeFloat3(0, 0, 200), Path->Point(2), 0.05f, "the added point");
}

TEST_F(PathPanel, ControlCRecentresAndShiftSScalesByTheMouse)
{
    Select(PathOf(qeFloat3(5, 0, 0), { qeFloat3(0, 0, 0), qeFloat3(10, 0, 0), qeFloat3(20, 3, 30) }));
    Input.keyStates[SCAN_LCONTROL].down = 1;
    Input.keyStates[SCAN_C].pressed = Input.keyStates[SCAN_C].down = 1;
    Frame();
    memset(Input.keyStates, 0, sizeof(Input.keyStates));
    ExpectNear(qeFloat3(15, 1, 10), Path->Position, 1e-4f, "the centroid");
    ExpectNear(qeFloat3(-10, -1, -10), Path->Point(0), 1e-4f, "the points keep their world positions");
    EXPECT_EQ(L"15.0000, 1.0000, 10.0000", Box(L"EDB_POSITION"));
    // Shift+S with only x free and the mouse 20 counts down: x scaled by 1 - 0.1.
    GameGlobal.AxisMoveY = 0;
    Input.keyStates[SCAN_LSHIFT].down = 1;
    Input.keyStates[SCAN_S].down = 1;
    Input.mouseRaw.lX = 40;
    Input.mouseRaw.lY = 20;
    Frame();
    ExpectNear(qeFloat3(-9, -1, -10), Path->Point(0), 1e-4f, "x times 0.9, y and z kept");
    // Shift+C turns about the path's origin by -0.005 per count (about x by the vertical
    // movement): the length of every point stays.
    Input.keyStates[SCAN_S].down = 0;
    Input.keyStates[SCAN_C].down = 1;
    const float before = std::sqrt(Path->Point(2).x * Path->Point(2).x + Path->Point(2).y * Path->Point(2).y +
                                   Path->Point(2).z * Path->Point(2).z);
    const qeFloat3 was = Path->Point(2);
    Frame();
    const qeFloat3 now = Path->Point(2);
    EXPECT_NEAR(before, std::sqrt(now.x * now.x + now.y * now.y + now.z * now.z), 1e-3f);
    EXPECT_NEAR(was.x, now.x, 1e-4f) << "a turn about x keeps x";
    EXPECT_GT(std::fabs(now.y - was.y), 0.1f) << "and moves y";
    memset(Input.keyStates, 0, sizeof(Input.keyStates));
}

TEST_F(PathPanel, TheBoxesAndCombosEditThePath)
{
    Select(PathOf(qeFloat3(), { qeFloat3(1, 1, 1), qeFloat3(2, 2, 2) }));
    List()->SelectedIndex = 1;
    CEditBox* point = Panel->GetEditBox(L"EDB_POINT_POSITION");
    point->SetText(L"4, 5, 6", false);
    point->TextChanged = true;
    CEditBox* speed = Panel->GetEditBox(L"EDB_POINT_SPEED");
    speed->SetText(L"2.5", false);
    speed->TextChanged = true;
    CEditBox* name = Panel->GetEditBox(L"EDB_KEYNAME");
    const std::wstring longName(70, L'p');
    name->SetText(longName.c_str(), false);
    name->TextChanged = true;
    CComboBox* sort = Panel->GetComboBox(L"COM_PATHSORT");
    sort->ListBox.SelectedIndex = 0;
    sort->SelectionChanged = true;
    CComboBox* faction = Panel->GetComboBox(L"COM_FACTION");
    faction->ListBox.SelectedIndex = 0;
    faction->SelectionChanged = true;
    CEditBox* colour = Panel->GetEditBox(L"EDB_COLOR");
    colour->SetText(L"0.1, 0.2, 0.3, 0.4", false);
    colour->TextChanged = true;
    LogCapture log;
    Frame();
    sort->SelectionChanged = faction->SelectionChanged = false;
    ExpectNear(qeFloat3(4, 5, 6), Path->Point(1), 0.0f, "point 1");
    EXPECT_EQ(L"4, 5, 6", Row(1));
    EXPECT_FLOAT_EQ(2.5f, Path->Spline.ControlPoints[1]->speedFactor);
    EXPECT_EQ(std::wstring(63, L'p'), std::wstring(Path->GetKeyName()));
    EXPECT_EQ(1, log.Count("Error, void copywchar(), Str1Source larger than destination<" + std::string(63, 'p') + ">"));
    EXPECT_EQ(0, Path->Sort);
    EXPECT_EQ(1, Path->Spline.closed);
    EXPECT_EQ(-1, Path->Faction);
    EXPECT_FLOAT_EQ(0.3f, Path->RenderColor.z);
    EXPECT_FLOAT_EQ(0.4f, Panel->GetButton(L"BTN_COLOR")->SwatchColor.w);
}

} // namespace
