// The path panel, its recalculation panel and the trigger panel on the editor's own panel
// list: the add, insert and resample maths with the rays and counts that give no point, the
// panel's rows and size, the resample through the panel's button, and the trigger's radii
// and scripts.
#include "PanelLevelObjects.h"
#include "PanelPath.h"
#include "PanelTrigger.h"
#include "PanelReflectionProbe.h"
#include "PanelPointSets.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_ReflectionProbe.h"
#include "ShadewrightState.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_SplinePath.h"
#include "QE_EditorRender.h"
#include "QE_String.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// Hands the same pointer back, so a test can create an object, put it in a level's list and keep
// it in one statement. T is deduced from both arguments, so the object must have exactly the
// list's element type.
template <typename T> T* AddToLevel(CContainer<T>& list, T* object)
{
    list.Add(object);
    return object;
}

// Straight-line distance between two points, used below to measure the chord from one resampled
// point to the next.
float Distance(const qeFloat3& a, const qeFloat3& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Appends the four corners in order around the square, flat at y = 0. The first corner is not
// repeated at the end, so a side back to it exists only when the caller's spline is closed. With
// side 40 the corner at index 2 is (40, 0, 40), which the panel test reads from row 2.
void AddSquare(CSplinePath& spline, float side)
{
    spline.AddControlPoint(qeFloat3(0.0f, 0.0f, 0.0f));
    spline.AddControlPoint(qeFloat3(side, 0.0f, 0.0f));
    spline.AddControlPoint(qeFloat3(side, 0.0f, side));
    spline.AddControlPoint(qeFloat3(0.0f, 0.0f, side));
}

// Resampling ------------------------------------------------------------------------------

TEST(ShadewrightPathResample, AClosedCurveGetsTheCountEvenlySpacedWithSpeedOne)
{
    CSplinePath spline;
    AddSquare(spline, 100.0f);
    spline.closed = 1;
    // One point gets an odd speed so that the check for 1 on all twelve points can tell a reset
    // from a value that was carried over.
    spline.ControlPoints[1]->speedFactor = 7.0f;
    // The length has to be taken before the resample, because RecalculateDensity replaces the
    // control points it is computed from.
    const float length = spline.ComputeLength();
    ASSERT_TRUE(spline.RecalculateDensity(12));
    ASSERT_EQ(spline.ControlPointCount(), 12);
    // A closed curve with 12 points has 12 gaps, so the length is divided by the count and not by
    // the count less one. The wrapped index below supplies the last gap, from point 11 back to
    // point 0.
    const float chord = length / 12.0f;
    for (int32_t i = 0; i < 12; i++) {
        EXPECT_FLOAT_EQ(spline.ControlPoints[(uint32_t)i]->speedFactor, 1.0f) << i;
        const qeFloat3& a = spline.ControlPoints[(uint32_t)i]->position;
        const qeFloat3& b = spline.ControlPoints[(uint32_t)((i + 1) % 12)]->position;
        // A chord is a little shorter than its arc; every chord about the same.
        EXPECT_NEAR(Distance(a, b), chord, chord * 0.05f) << i;
    }
    EXPECT_NEAR(spline.ComputeLength(), length, length * 0.05f) << "the new points lie on the old curve";
}

TEST(ShadewrightPathResample, NoCountOrNoCurveLeavesThePointsAsTheyAre)
{
    // The rows are a zero count, a negative count, a curve of a single point and a curve without
    // points. In the last one the loops over the points do not run, and the refusal and the count
    // of 0 are what is checked.
    struct Case {
        int32_t Points;
        int32_t Count;
    } cases[] = { { 4, 0 }, { 4, -5 }, { 1, 10 }, { 0, 3 } };
    for (const Case& c : cases) {
        CSplinePath spline;
        for (int32_t i = 0; i < c.Points; i++) {
            spline.AddControlPoint(qeFloat3((float)i * 10.0f, 0.0f, 0.0f));
        }
        // The flag matches the successful test above, so a refusal here comes from the count or
        // the number of points and not from an open curve.
        spline.closed = 1;
        EXPECT_FALSE(spline.RecalculateDensity(c.Count)) << c.Points << " " << c.Count;
        ASSERT_EQ(spline.ControlPointCount(), c.Points);
        for (int32_t i = 0; i < c.Points; i++) {
            EXPECT_FLOAT_EQ(spline.ControlPoints[(uint32_t)i]->position.x, (float)i * 10.0f);
        }
    }
}

TEST(ShadewrightPathResample, TheCountOfADistanceOrANumberAndTheTextsThatGiveNone)
{
    // Entry 0 reads the text as a distance and divides the length by it: 10 / 2.5 gives 4, 10 / 3
    // = 3.33 gives 3, and 10 / 20 = 0.5 truncates to 0, which is reported as -1. Entries 1 and 2
    // read the text as the count itself, so their rows pass a length of 0. The last text is larger
    // than a 32-bit integer can hold.
    struct Case {
        int32_t      Entry;
        const wChar* Text;
        float        Length;
        int32_t      Count;
    } cases[] = {
        { 0, L"2.5", 10.0f, 4 },   { 0, L"3", 10.0f, 3 },      // truncated toward zero
        { 0, L"0", 10.0f, -1 },    { 0, L"-2", 10.0f, -1 },   { 0, L"nan", 10.0f, -1 }, { 0, L"abc", 10.0f, -1 },
        { 0, L"1e-30", 10.0f, -1 },                            // a count beyond any path
        { 0, L"20", 10.0f, -1 },                               // no whole point along the curve
        { 1, L"10", 0.0f, 10 },    { 2, L"7", 0.0f, 7 },      { 1, L"0", 0.0f, -1 },    { 1, L"-3", 0.0f, -1 },
        { 1, L"99999999999", 0.0f, -1 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathRecalcCount(c.Entry, c.Text, c.Length), c.Count) << c.Entry << " " << std::wstring(c.Text).size();
    }
}

// Add and insert --------------------------------------------------------------------------

TEST(ShadewrightPathPoints, AnAddLandsAlongTheRayOrOnItsPlaneAndARayWithoutAPlaneGivesNone)
{
    // With the eye 50 above the ground, the ray (1, -1, 0) falls one unit for each unit along x.
    // It meets y = 0 at x = 50 and the height 20 at x = 30.
    const qeFloat3 eye(0.0f, 50.0f, 0.0f);
    // Mode 0 normalises the direction and goes R along it: (3, 0, 4) has length 5, so R = 10 adds
    // (6, 0, 8) to the eye. Mode 1 intersects the plane y = 0 whatever PathY holds, and mode 2 the
    // plane y = PathY. At is read only in rows where Added is true.
    struct Case {
        qeFloat3 Direction;
        int32_t  Mode;
        float    PathY, R;
        bool     Added;
        qeFloat3 At;
    } cases[] = {
        { qeFloat3(0.0f, 0.0f, 2.0f), 0, 0.0f, 100.0f, true, qeFloat3(0.0f, 50.0f, 100.0f) },   // 100 along the unit ray
        { qeFloat3(3.0f, 0.0f, 4.0f), 0, 0.0f, 10.0f, true, qeFloat3(6.0f, 50.0f, 8.0f) },
        { qeFloat3(1.0f, -1.0f, 0.0f), 1, 20.0f, 0.0f, true, qeFloat3(50.0f, 0.0f, 0.0f) },     // on y = 0
        { qeFloat3(1.0f, -1.0f, 0.0f), 2, 20.0f, 0.0f, true, qeFloat3(30.0f, 20.0f, 0.0f) },    // at the path's height
        { qeFloat3(1.0f, 0.0f, 0.0f), 1, 0.0f, 0.0f, false, qeFloat3() },                       // parallel to the plane
        { qeFloat3(1.0f, 1.0f, 0.0f), 1, 0.0f, 0.0f, false, qeFloat3() },                       // the plane is behind
        { qeFloat3(0.0f, 0.0f, 0.0f), 0, 0.0f, 100.0f, false, qeFloat3() },                     // no direction
        { qeFloat3(NAN, 0.0f, 1.0f), 2, 0.0f, 100.0f, false, qeFloat3() },
        { qeFloat3(INFINITY, 0.0f, 1.0f), 0, 0.0f, 100.0f, false, qeFloat3() },
    };
    for (const Case& c : cases) {
        // The preset value lies on no expected result, so a write by a refused call would show up
        // in the else branch.
        qeFloat3 at(-1.0f, -1.0f, -1.0f);
        ASSERT_EQ(PathAddPoint(eye, c.Direction, c.Mode, c.PathY, c.R, &at), c.Added) << c.Mode << " " << c.Direction.x;
        if (c.Added) {
            EXPECT_NEAR(at.x, c.At.x, 1e-3f);
            EXPECT_NEAR(at.y, c.At.y, 1e-3f);
            EXPECT_NEAR(at.z, c.At.z, 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(at.x, -1.0f) << "nothing written";
        }
    }
}

TEST(ShadewrightPathPoints, AnInsertTakesTheNearestSegmentLineUnclampedAndTheEarlierOfEqualLines)
{
    CMVPath path;
    // The control points are stored relative to this position, while the eye and the returned
    // point are in world space. The points at x 0, 10 and 20 therefore lie at 100, 110 and 120 for
    // the rays below.
    path.Position = qeFloat3(100.0f, 0.0f, 0.0f);
    for (float x : { 0.0f, 10.0f, 20.0f }) {
        path.Spline.AddControlPoint(qeFloat3(x, 0.0f, 0.0f));
    }
    path.Spline.ControlPoints[2]->position.z = 10.0f;   // the second segment turns off the x axis
    const qeFloat3 down(0.0f, -1.0f, 0.0f);
    // Index is the place in the list where the new point would go: 1 lies between points 0 and 1,
    // 2 between points 1 and 2, and -1 means no insert. The rays point straight down, so their
    // distance to a segment's line is the distance in the xz plane. From (105, 40) that is 40 to
    // the first line and about 31.8 to the second.
    struct Case {
        qeFloat3 Eye;
        qeFloat3 Direction;
        int32_t  Index;
        qeFloat3 At;
    } cases[] = {
        { qeFloat3(105.0f, 30.0f, 0.0f), down, 1, qeFloat3(105.0f, 0.0f, 0.0f) },
        { qeFloat3(115.0f, 30.0f, 5.0f), down, 2, qeFloat3(115.0f, 0.0f, 5.0f) },
        { qeFloat3(95.0f, 30.0f, 0.0f), down, 1, qeFloat3(95.0f, 0.0f, 0.0f) },   // before the first point: not clamped
        { qeFloat3(105.0f, 30.0f, 40.0f), down, -1, qeFloat3() },               // 10 units or more from every line
        { qeFloat3(105.0f, 30.0f, 0.0f), qeFloat3(0.0f, 0.0f, 0.0f), -1, qeFloat3() },
        { qeFloat3(105.0f, 30.0f, 0.0f), qeFloat3(NAN, -1.0f, 0.0f), -1, qeFloat3() },
    };
    for (const Case& c : cases) {
        qeFloat3 at;
        ASSERT_EQ(PathInsertIndex(path, c.Eye, c.Direction, &at), c.Index) << c.Eye.x << " " << c.Eye.z;
        if (c.Index >= 0) {
            EXPECT_NEAR(at.x, c.At.x, 1e-3f);
            EXPECT_NEAR(at.y, c.At.y, 1e-3f);
            EXPECT_NEAR(at.z, c.At.z, 1e-3f);
        }
    }
    // On one straight line both pairs are at distance 0: the earlier pair wins.
    path.Spline.ControlPoints[2]->position.z = 0.0f;
    qeFloat3 at;
    // The ray passes over the second segment, yet the result is 1: the first segment's line,
    // extended past its end, runs through the same spot at the same distance of 0.
    EXPECT_EQ(PathInsertIndex(path, qeFloat3(115.0f, 30.0f, 0.0f), down, &at), 1);
    // One point makes no segment, so there is no line to compare the ray with, even though the ray
    // passes straight through the point.
    CMVPath single;
    single.Spline.AddControlPoint(qeFloat3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(PathInsertIndex(single, qeFloat3(0.0f, 30.0f, 0.0f), down, &at), -1);
}

// The panels on a level ----------------------------------------------------------------------

class LevelObjectPanels : public ::testing::Test {
protected:
    // Runs before each test: the panels are loaded and laid out first, then a fresh level gets one
    // square path and one trigger. Nothing is selected or shown here; a test selects its object
    // and then shows the panel for it.
    void SetUp() override
    {
        LoadShadewrightPanels();
        // The base tables outlive a single test, so the list is loaded only when none is there
        // yet.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        LayoutPathPanel();
        LayoutTriggerPanel();
        Level = GameGlobal.World.CreateLevel();
        Path = new CMVPath();
        Path->SetKeyName(L"Road");
        Path->Position = qeFloat3(10.0f, 0.0f, 10.0f);
        AddSquare(Path->Spline, 40.0f);
        Path->Sort = 0;
        Level->AddPath(Path);
        Trigger = new CMVTrigger();
        Trigger->SetKeyName(L"Gate");
        // Three decimals on purpose: the trigger panel shows two, so the value changes visibly
        // when the panel reads its own text back.
        Trigger->SetRadius(2.345f);
        Trigger->ExitRadius = 7.0f;
        Level->AddTrigger(Trigger);
        GuiMouseFree = true;
    }
    // The selection is cleared before the world is released, so it never points at an object of a
    // level that is gone. The fixture does not delete Level, Path or Trigger itself.
    void TearDown() override
    {
        SetSelectedWorldObject(nullptr);
        GetObjectListRows().DeleteAllPointers();
        GameGlobal.World.ReleaseWorld();
    }
    CGuiPanel* PathPanel() { return EditorPanel(EP_PATH); }
    CListBox* Rows() { return PathPanel()->GetListBox(L"LSB_PATH_POINTS"); }
    // Returns a std::wstring so that EXPECT_EQ compares the characters; two raw text pointers
    // would be compared by address.
    std::wstring Box(int32_t panel, const wChar* key) { return EditorPanel(panel)->GetEditBox(key)->EditText; }
    // Plays one press of Enter in an edit box. The flag is raised for exactly one run of the
    // panel's update and lowered again, or the next update would take the same text a second time.
    // The update passed in must be the one that belongs to the given panel.
    void Enter(int32_t panel, const wChar* key, const wChar* text, void (*update)())
    {
        CEditBox* box = EditorPanel(panel)->GetEditBox(key);
        box->SetText(text, false);
        box->EnterPressed = true;
        update();
        box->EnterPressed = false;
    }
    // The recalculation panel's button clicked with the entry and the text.
    void Recalculate(int32_t entry, const wChar* text)
    {
        // The panel must have been opened with OpenRecalc first. A failed ASSERT leaves only this
        // helper, not the test that called it, so the caller's later checks still run.
        ASSERT_TRUE(IsEditorPanelVisible(EP_RECALCULATION));
        CGuiPanel* p = EditorPanel(EP_RECALCULATION);
        p->GetComboBox(L"COM_RECALC_SORT")->SetSelectedIndex(entry);
        p->GetEditBox(L"EDB_RECALC_PARAM")->SetText(text, true);
        CButton* button = p->GetButton(L"BTN_RECALC");
        button->Clicked = true;
        UpdatePathRecalcPanel();
        button->Clicked = false;
    }
    // Clicks the path panel's button that opens the recalculation panel. The click is handled by
    // UpdatePathPointPicking and not by UpdatePathPanel, so that is the update to run. The path
    // panel must already be showing a selected path.
    void OpenRecalc()
    {
        CButton* open = PathPanel()->GetButton(L"BTN_POINT_RECALC");
        open->Clicked = true;
        UpdatePathPointPicking();
        open->Clicked = false;
    }
    CMorvane_Level* Level = nullptr;
    CMVPath*        Path = nullptr;
    CMVTrigger*     Trigger = nullptr;
};

TEST_F(LevelObjectPanels, ThePathPanelShowsEveryPointAndIsSizedBelowItsList)
{
    SetSelectedWorldObject(Path);
    Shadewright::ShowPathPanel();
    ASSERT_TRUE(IsEditorPanelVisible(EP_PATH));
    ASSERT_EQ(Rows()->RowCount, 4);
    // The row shows the point relative to the path: the path stands at (10, 0, 10), so the world
    // position of this corner would be (50, 0, 50).
    EXPECT_EQ(std::wstring(Rows()->Rows[2]->Cells[0]->Text), L"40.0000, 0.0000, 40.0000");
    EXPECT_EQ(Box(EP_PATH, L"EDB_POSITION"), L"10.0000, 0.0000, 10.0000");
    EXPECT_EQ(Box(EP_PATH, L"EDB_POINT_SPEED"), L"1.0000");
    EXPECT_TRUE(PathPanel()->GetRadioButton(L"CHB_POINT_SELECT")->Checked);
    // The list's height is read back instead of written as a number, because the panel's height is
    // built around it: 132 above the list and 100 below.
    const float list = Rows()->Size.y;
    EXPECT_FLOAT_EQ(PathPanel()->Size.y, 132.0f + list + 100.0f);
    EXPECT_FLOAT_EQ(PathPanel()->Size.x, 392.0f);
    EXPECT_EQ(PathPanel()->GetComboBox(L"COM_FACTION")->ListBox.RowCount, 1) << "only NONE";

    // Another selection closes the panel on the next update.
    SetSelectedWorldObject(Trigger);
    UpdatePathPanel();
    EXPECT_FALSE(IsEditorPanelVisible(EP_PATH));
}

TEST_F(LevelObjectPanels, TheRecalculationByCountOrDistanceReplacesThePointsAndABadTextKeepsThem)
{
    SetSelectedWorldObject(Path);
    Shadewright::ShowPathPanel();
    OpenRecalc();
    // Entry 1 takes the text as the number of points, so the four corners become ten.
    Recalculate(1, L"10");
    EXPECT_FALSE(IsEditorPanelVisible(EP_RECALCULATION)) << "the button closes the panel";
    ASSERT_EQ(Path->PointCount(), 10u);
    EXPECT_EQ(Rows()->RowCount, 10) << "the panel shows the new points";
    EXPECT_EQ(Path->Spline.closed, 1) << "sort 0 stays closed";
    for (uint32_t i = 0; i < 10; i++) {
        EXPECT_FLOAT_EQ(Path->Spline.ControlPoints[i]->speedFactor, 1.0f);
    }

    // By distance: the curve's length over the distance.
    const float length = Path->Spline.ComputeLength();
    OpenRecalc();
    Recalculate(0, L"25");
    EXPECT_EQ(Path->PointCount(), (uint32_t)(length / 25.0f));

    // A distance of zero, a negative one or no number: the points stay, the panel closes.
    const uint32_t before = Path->PointCount();
    const qeFloat3 first = Path->Point(0);
    for (const wChar* text : { L"0", L"-4", L"nan", L"" }) {
        // Each click on the recalculation button closes its panel, also when the text is refused,
        // so it has to be opened again for every text.
        OpenRecalc();
        Recalculate(0, text);
        EXPECT_EQ(Path->PointCount(), before) << std::wstring(text).size();
        EXPECT_FLOAT_EQ(Path->Point(0).x, first.x);
        EXPECT_FALSE(IsEditorPanelVisible(EP_RECALCULATION));
    }
    OpenRecalc();
    Recalculate(1, L"0");
    EXPECT_EQ(Path->PointCount(), before) << "a count of 0 reaches no resample";
}

TEST_F(LevelObjectPanels, SortsSetTheClosedFlagAndAnOpenPathStaysOpenOnResample)
{
    SetSelectedWorldObject(Path);
    Shadewright::ShowPathPanel();
    CComboBox* sort = PathPanel()->GetComboBox(L"COM_PATHSORT");
    sort->SetSelectedIndex(1);
    // Setting the index alone does not stand for a user's choice; the update acts on this flag,
    // which is lowered afterwards so the choice is taken once.
    sort->SelectionChanged = true;
    UpdatePathPanel();
    sort->SelectionChanged = false;
    EXPECT_EQ(Path->Sort, 1);
    EXPECT_EQ(Path->Spline.closed, 0);
    OpenRecalc();
    Recalculate(1, L"6");
    // The resample keeps the flag that the sort has set, so the six new points still form an open
    // path.
    EXPECT_EQ(Path->Spline.closed, 0);
    EXPECT_EQ(Path->PointCount(), 6u);
}

TEST_F(LevelObjectPanels, EnteredNamePositionAndPointMoveThePath)
{
    SetSelectedWorldObject(Path);
    Shadewright::ShowPathPanel();
    Enter(EP_PATH, L"EDB_KEYNAME", L"RiverRoad", UpdatePathPanel);
    EXPECT_STREQ(Path->GetKeyName(), L"RiverRoad");
    Enter(EP_PATH, L"EDB_POSITION", L"1, 2, 3", UpdatePathPanel);
    EXPECT_FLOAT_EQ(Path->Position.y, 2.0f);
    EXPECT_FLOAT_EQ(Path->Point(1).x, 40.0f) << "points are relative and move with the path";
    // The point boxes edit the row selected in the list, so the row must be chosen before the text
    // is entered.
    Rows()->SetSelectedIndex(3);
    Enter(EP_PATH, L"EDB_POINT_POSITION", L"-5, 6, 7", UpdatePathPanel);
    EXPECT_FLOAT_EQ(Path->Point(3).x, -5.0f);
    EXPECT_FLOAT_EQ(Path->Point(3).z, 7.0f);
    // The row takes over the text as it was typed, not the four-decimal form the panel writes when
    // it is shown.
    EXPECT_EQ(std::wstring(Rows()->Rows[3]->Cells[0]->Text), L"-5, 6, 7");
}

TEST_F(LevelObjectPanels, TheTriggerPanelRoundsTheRadiiAndTakesAnExistingScriptOnly)
{
    SetSelectedWorldObject(Trigger);
    Shadewright::ShowTriggerPanel();
    ASSERT_TRUE(IsEditorPanelVisible(EP_TRIGGER));
    EXPECT_EQ(Box(EP_TRIGGER, L"EDB_TRIGGERRADIUS"), L"2.35");
    EXPECT_FLOAT_EQ(EditorPanel(EP_TRIGGER)->Size.y, 190.0f);
    // No Enter is pressed here. A plain update parses the radius box, so the stored 2.345 becomes
    // the 2.35 that the box displays, while 7.0 survives the trip unchanged.
    UpdateTriggerPanel();
    EXPECT_FLOAT_EQ(Trigger->Radius, 2.35f) << "the open panel reads the two decimals back";
    EXPECT_FLOAT_EQ(Trigger->ExitRadius, 7.0f);

    // This script has to exist in the test data, since the trigger accepts a path only when its
    // file is found. The hint then repeats the accepted path.
    Enter(EP_TRIGGER, L"EDB_EVENT_ENTER", L"Data\\Scripts\\Triggers\\OnGateEnter.sal", UpdateTriggerPanel);
    EXPECT_STREQ(Trigger->OnEnter.FileName(), L"Data\\Scripts\\Triggers\\OnGateEnter.sal");
    EXPECT_STREQ(TriggerScriptHint(0), L"Data\\Scripts\\Triggers\\OnGateEnter.sal");

    // The trigger holds a valid script at this point, so the step also shows that a missing file
    // removes the earlier script instead of leaving it in place.
    Enter(EP_TRIGGER, L"EDB_EVENT_ENTER", L"Data\\Scripts\\NoSuchGate.sal", UpdateTriggerPanel);
    EXPECT_FALSE(Trigger->OnEnter.HasFile()) << "a misspelled path leaves the trigger without a script";
    EXPECT_STREQ(TriggerScriptHint(0), L"Script not acquired");
    EXPECT_EQ(Box(EP_TRIGGER, L"EDB_EVENT_ENTER"), L"Data\\Scripts\\NoSuchGate.sal") << "the text stays";

    Enter(EP_TRIGGER, L"EDB_TRIGGEREXITRADIUS", L"12.5", UpdateTriggerPanel);
    EXPECT_FLOAT_EQ(Trigger->ExitRadius, 12.5f);
    // The three numbers reach both the trigger's colour and the swatch on the colour button; one
    // component is checked on each.
    Enter(EP_TRIGGER, L"EDB_COLOR", L"1, 0.5, 0", UpdateTriggerPanel);
    EXPECT_FLOAT_EQ(Trigger->Color.y, 0.5f);
    EXPECT_FLOAT_EQ(EditorPanel(EP_TRIGGER)->GetButton(L"BTN_COLOR")->SwatchColor.x, 1.0f);
}

// Reflection probes -----------------------------------------------------------------------

TEST(ShadewrightProbeFolder, AChosenFolderIsKeptRelativeToTheRootAndOnlyBelowIt)
{
    // Relative is what remains of the chosen path after the root and its separator. Matching the
    // root's characters is not enough: "Townhall" begins with "Town", but the next character is no
    // separator, so it is refused.
    struct Case {
        const wChar* Root;
        const wChar* Chosen;
        bool         Kept;
        const wChar* Relative;
    } cases[] = {
        { L"C:\\Work\\Town", L"C:\\Work\\Town\\Cubemaps\\Sea", true, L"Cubemaps\\Sea" },
        { L"C:\\Work\\Town", L"c:\\work\\town\\Cubemaps", true, L"Cubemaps" },           // the letters' case
        { L"C:\\Work\\Town", L"C:\\Work\\Town", false, L"" },                            // the root itself
        { L"C:\\Work\\Town", L"C:\\Work\\Town\\", false, L"" },
        { L"C:\\Work\\Town", L"C:\\Work\\Townhall\\Cubemaps", false, L"" },              // a neighbour, not below
        { L"C:\\Work\\Town", L"D:\\Cubemaps", false, L"" },
        { L"C:\\Work\\Town", L"C:\\Wo", false, L"" },                                    // shorter than the root
        { L"", L"C:\\Cubemaps", false, L"" },
    };
    for (const Case& c : cases) {
        // The buffer starts with other text, so the comparison shows that a refusal writes an
        // empty string. PathAddPoint differs: it leaves its output untouched.
        wChar out[PROBE_FOLDER_CAPACITY] = L"junk";
        EXPECT_EQ(ProbeFolderBelowRoot(c.Root, c.Chosen, out, PROBE_FOLDER_CAPACITY), c.Kept) << std::wstring(c.Chosen).size();
        EXPECT_STREQ(out, c.Relative);
    }
    // A folder whose relative path would not fit is refused, not cut.
    std::wstring deep = L"C:\\Work\\Town\\" + std::wstring(PROBE_FOLDER_CAPACITY, L'd');
    // The relative part of the deep folder has PROBE_FOLDER_CAPACITY characters, so with its
    // terminating zero it is one too long for this buffer.
    wChar out[PROBE_FOLDER_CAPACITY];
    EXPECT_FALSE(ProbeFolderBelowRoot(L"C:\\Work\\Town", deep.c_str(), out, PROBE_FOLDER_CAPACITY));
    EXPECT_STREQ(out, L"");
}

TEST_F(LevelObjectPanels, TheProbePanelEditsItsProbeAndAnEmptyFolderCapturesNothing)
{
    // The fixture lays out only the path and trigger panels, so this one is laid out here before
    // it is shown.
    LayoutReflectionProbePanel();
    CMVReflectionProbe* probe = new CMVReflectionProbe();
    probe->Initialize();
    probe->SetKeyName(L"Probe1");
    probe->Position = qeFloat3(1.0f, 2.0f, 3.0f);
    Level->ReflectionProbes.Add(probe);
    SetSelectedWorldObject(probe);
    Shadewright::ShowReflectionProbePanel();
    ASSERT_TRUE(IsEditorPanelVisible(EP_CAPTURE_ZONE));
    EXPECT_FLOAT_EQ(EditorPanel(EP_CAPTURE_ZONE)->Size.y, 118.0f);
    EXPECT_EQ(Box(EP_CAPTURE_ZONE, L"EDB_POSITION"), L"1.0000, 2.0000, 3.0000");
    EXPECT_EQ(Box(EP_CAPTURE_ZONE, L"EDB_FOLDERPATH"), L"EditorCache");

    // Typing without Enter changes nothing; Enter sets the size and the changed byte.
    probe->CubemapChanged = 0;
    EditorPanel(EP_CAPTURE_ZONE)->GetEditBox(L"EDB_SIZE")->SetText(L"250", false);
    UpdateReflectionProbePanel();
    EXPECT_FLOAT_EQ(probe->SphereSize(), 1.0f);
    Enter(EP_CAPTURE_ZONE, L"EDB_SIZE", L"250", UpdateReflectionProbePanel);
    EXPECT_FLOAT_EQ(probe->SphereSize(), 250.0f);
    EXPECT_EQ(probe->CubemapChanged, 1);
    Enter(EP_CAPTURE_ZONE, L"EDB_KEYNAME", L"HarbourProbe", UpdateReflectionProbePanel);
    EXPECT_STREQ(probe->GetKeyName(), L"HarbourProbe");

    // An empty folder would name "\HarbourProbe.dds" at the drive's root: no capture.
    probe->CubemapPath[0] = 0;
    // A marker in the shared capture state: if it is still there after the click, no capture was
    // set up.
    copywchar(L"Untouched.dds", 260, GetCubemapCapture().OutputPath);
    CButton* capture = EditorPanel(EP_CAPTURE_ZONE)->GetButton(L"BTN_CAPTURE");
    capture->Clicked = true;
    UpdateReflectionProbePanel();
    capture->Clicked = false;
    EXPECT_STREQ(GetCubemapCapture().OutputPath, L"Untouched.dds");

    // A folder and a name give the capture its file and place.
    copywchar(L"Cubemaps", 260, probe->CubemapPath);
    capture->Clicked = true;
    UpdateReflectionProbePanel();
    capture->Clicked = false;
    // The file name is joined from the folder, a backslash, the probe's key name and ".dds", so
    // this relies on the renaming to HarbourProbe above. The position is the probe's own, whose z
    // is 3.
    EXPECT_STREQ(GetCubemapCapture().OutputPath, L"Cubemaps\\HarbourProbe.dds");
    EXPECT_FLOAT_EQ(GetCubemapCapture().CapturePosition[2], 3.0f);

    SetSelectedWorldObject(Trigger);
    UpdateReflectionProbePanel();
    EXPECT_FALSE(IsEditorPanelVisible(EP_CAPTURE_ZONE)) << "another selection hides the panel";
}

// Point groups and influences --------------------------------------------------------------

TEST(ShadewrightPointSets, APointIsPickedBelowTheAngleAndTheNearestIsKnownOtherwise)
{
    const qeFloat3 eye(0.0f, 0.0f, 0.0f);
    const qeFloat3 ray(0.0f, 0.0f, 2.0f);
    // Places a point 100 from the eye in the xz plane, turned by the angle in radians away from
    // the ray, which runs along z. The fourth component carries the range. The sums are done in
    // double so that angles very close to 0.05 are rounded only once, on the way to float.
    auto at = [](double angle, float range) {
        return qeFloat4((float)(100.0 * std::sin(angle)), 0.0f, (float)(100.0 * std::cos(angle)), range);
    };
    // Hit is the index of the picked point, or -1 when no point lies below 0.05 radians from the
    // ray. Nearest is the index of the smallest angle even when that is too wide for a pick, and
    // is -1 only for a set without a usable point.
    struct Case {
        std::vector<qeFloat4> Points;
        int32_t               Hit, Nearest;
    } cases[] = {
        { { at(0.049, 1.0f) }, 0, 0 },
        { { at(0.0500002, 1.0f) }, -1, 0 },   // at 0.05 (as near as float places it) is not below 0.05
        { { at(0.0499998, 1.0f) }, 0, 0 },
        { { at(0.3f, 1.0f), at(0.01f, 1.0f), at(0.02f, 1.0f) }, 1, 1 },
        { { at(0.02f, 1.0f), at(-0.02f, 1.0f) }, 0, 0 },                     // equal angles: the earlier
        { { qeFloat4(0.0f, 0.0f, 0.0f, 1.0f), at(0.04f, 1.0f) }, 1, 1 },     // a point at the eye has no direction
        { {}, -1, -1 },
    };
    for (const Case& c : cases) {
        // Starts at a value no row expects, so the empty set's -1 must have been written by the
        // call.
        int32_t nearest = 7;
        // Four-float records (an influence's) and the same positions as three floats (a group's).
        EXPECT_EQ(PickPointByAngle(eye, ray, c.Points.empty() ? nullptr : &c.Points[0].x, (int32_t)c.Points.size(), 4,
                                   &nearest), c.Hit) << c.Points.size();
        EXPECT_EQ(nearest, c.Nearest);
        std::vector<qeFloat3> three;
        for (const qeFloat4& p : c.Points) {
            three.push_back(qeFloat3(p.x, p.y, p.z));
        }
        // The same positions with a record size of 3 must give the same pick. The last argument
        // may be nullptr when the nearest index is not wanted.
        EXPECT_EQ(PickPointByAngle(eye, ray, three.empty() ? nullptr : &three[0].x, (int32_t)three.size(), 3, nullptr), c.Hit);
    }
    const qeFloat4 p = at(0.0f, 1.0f);
    // The point lies exactly on the z axis and would be picked by the ray above, so the -1 is due
    // to the zero direction alone.
    EXPECT_EQ(PickPointByAngle(eye, qeFloat3(0.0f, 0.0f, 0.0f), &p.x, 1, 4, nullptr), -1) << "no ray, no pick";
}

TEST(ShadewrightPointSets, ANewPointLiesAHundredAlongTheRayOrOnTheGround)
{
    const qeFloat3 eye(0.0f, 10.0f, 0.0f);
    qeFloat3 at;
    ASSERT_TRUE(PointSetAddPoint(eye, qeFloat3(0.0f, 0.0f, 5.0f), 0, &at));
    EXPECT_NEAR(at.z, 100.0f, 1e-3f);
    // Both modes use the ground here, unlike a path's mode 2, which uses the path's height. From
    // 10 above the ground the ray (1, -1, 0) lands at x = 10.
    for (int32_t mode : { 1, 2 }) {
        ASSERT_TRUE(PointSetAddPoint(eye, qeFloat3(1.0f, -1.0f, 0.0f), mode, &at));
        EXPECT_NEAR(at.y, 0.0f, 1e-4f) << "mode " << mode << " lands on y = 0";
        EXPECT_NEAR(at.x, 10.0f, 1e-3f);
        EXPECT_FALSE(PointSetAddPoint(eye, qeFloat3(1.0f, 0.0f, 0.0f), mode, &at)) << "parallel to the ground";
    }
    EXPECT_FALSE(PointSetAddPoint(eye, qeFloat3(NAN, 0.0f, 0.0f), 0, &at));
}

TEST_F(LevelObjectPanels, PointSetRowsSizesAndAnObjectDeletedUnderItsPanel)
{
    LayoutPointGroupPanel();
    LayoutInfluencePanel();
    CMVInfluence* influence = AddToLevel(Level->Influences, new CMVInfluence());
    influence->SetKeyName(L"Smoke");
    // The points are filled by hand: GrowTo makes the room, the record is written, and Size then
    // says that one of the two places is in use. Writing to Data before GrowTo would have no room
    // to write into.
    influence->Points.GrowTo(2);
    // The first three components are the position and w is the range. The row text puts the range
    // first, so this record reads "4.00,  1.00, 2.00, 3.00".
    influence->Points.Data[0] = qeFloat4(1.0f, 2.0f, 3.0f, 4.0f);
    influence->Points.Size = 1;
    CMVPointGroup* group = AddToLevel(Level->PointGroups, new CMVPointGroup());
    group->SetKeyName(L"Wells");
    group->Points.GrowTo(2);
    group->Points.Data[0] = qeFloat3(5.0f, 6.5f, -7.25f);
    group->Points.Size = 1;

    SetSelectedWorldObject(influence);
    Shadewright::ShowInfluencePanel();
    CGuiPanel* ip = EditorPanel(EP_RANGE_PATH);
    ASSERT_TRUE(IsEditorPanelVisible(EP_RANGE_PATH));
    EXPECT_EQ(std::wstring(ip->GetListBox(L"LSB_PATH_POINTS")->Rows[0]->Cells[0]->Text), L"4.00,  1.00, 2.00, 3.00");
    EXPECT_EQ(Box(EP_RANGE_PATH, L"EDB_POINT_RANGE"), L"4.0000");
    EXPECT_FLOAT_EQ(ip->Size.y, 60.0f + ip->GetListBox(L"LSB_PATH_POINTS")->Size.y + 100.0f);

    SetSelectedWorldObject(group);
    Shadewright::ShowPointGroupPanel();
    CGuiPanel* gp = EditorPanel(EP_POINT_PATH);
    // A group's row has no range and separates its numbers with spaces alone, unlike the
    // influence's row.
    EXPECT_EQ(std::wstring(gp->GetListBox(L"LSB_PATH_POINTS")->Rows[0]->Cells[0]->Text), L"5.00 6.50 -7.25");
    EXPECT_FLOAT_EQ(gp->Size.y, 60.0f + gp->GetListBox(L"LSB_PATH_POINTS")->Size.y + 82.0f);

    // The influence panel stays open on another selection and keeps editing its influence.
    UpdateInfluencePanel();
    EXPECT_TRUE(IsEditorPanelVisible(EP_RANGE_PATH));
    EXPECT_EQ(EditedInfluence(), influence);
    CEditBox* range = ip->GetEditBox(L"EDB_POINT_RANGE");
    range->SetText(L"9.5", false);
    // This box is read on a text change and not on Enter, so the Enter helper is not used. The
    // group is the selected object at this moment, yet the value goes to the influence.
    range->TextChanged = true;
    UpdateInfluencePanel();
    range->TextChanged = false;
    EXPECT_FLOAT_EQ(influence->Points[0].w, 9.5f);

    // Deleted while their panels are open: the panels drop them and hide, nothing is written.
    SetSelectedWorldObject(influence);
    ASSERT_TRUE(DeleteLevelObject(influence));
    SetSelectedWorldObject(group);
    ASSERT_TRUE(DeleteLevelObject(group));
    // The box still holds 9.5 and reports a change again, so an update that had kept the deleted
    // influence would try to write to it. The box belongs to the panel and outlives the object.
    range->TextChanged = true;
    UpdateInfluencePanel();
    UpdatePointGroupPanel();
    range->TextChanged = false;
    EXPECT_EQ(EditedInfluence(), nullptr);
    EXPECT_EQ(EditedPointGroup(), nullptr);
    EXPECT_FALSE(IsEditorPanelVisible(EP_RANGE_PATH));
    EXPECT_FALSE(IsEditorPanelVisible(EP_POINT_PATH));
}

}   // namespace
