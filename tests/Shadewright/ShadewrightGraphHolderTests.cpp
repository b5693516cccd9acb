// The curve editor's view rules and curve edits: the view mapping, the spread and edge
// setters (a spread never reaches 0), the wheel, point removal and creation in the plot,
// the clean-up of points on a straight line, and the clipping of plotted segments.
#include "PanelGraphHolder.h"
#include "QE_EngineGlobal.h"
#include "QE_Graph.h"
#include "ShadewrightState.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Sprite.h"
#include "GuiFixtures.h"
#include "ShadewrightPanelFixtures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class GraphHolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        H = std::make_unique<CGraphHolder>();
    }
    void TearDown() override
    {
        Scalar.ReleasePoints();
        Colour.ReleasePoints();
    }
    // A view of times 0..6 and values 0..4: one unit per grid step.
    void UnitView()
    {
        H->MaxTime = 6.0f;
        H->MaxValueMinimum = 0.0f;
        H->MaxValueMaximum = 4.0f;
        H->ResetView();
    }
    std::unique_ptr<CGraphHolder> H;
    CGraph  Scalar;
    CGraph4 Colour;
};

} // namespace

TEST_F(GraphHolder, TheViewMapsTimesAndValuesIntoThePlotAndBack)
{
    UnitView();
    EXPECT_FLOAT_EQ(0.0f, H->DeltaTime);
    EXPECT_FLOAT_EQ(1.0f, H->TimeSpread);
    EXPECT_FLOAT_EQ(1.0f, H->ValueSpread);
    struct Case {
        float t, v, x, y;
    };
    for (const Case c : { Case{ 0, 0, 150, 195 }, Case{ 6, 4, 750, 52.5f }, Case{ 3, 2, 450, 123.75f },
                          Case{ 1.5f, 1, 300, 159.375f } }) {
        EXPECT_FLOAT_EQ(c.x, H->TimeToX(c.t));
        EXPECT_FLOAT_EQ(c.y, H->ValueToY(c.v));
        EXPECT_NEAR(c.t, H->XToTime(c.x), 1e-5f);
        EXPECT_NEAR(c.v, H->YToValue(c.y), 1e-5f);
    }
    EXPECT_TRUE(CGraphHolder::InsidePlot(151, 100));
    EXPECT_FALSE(CGraphHolder::InsidePlot(150, 100));   // the border is outside
    EXPECT_FALSE(CGraphHolder::InsidePlot(400, 195));
}

// Every setter keeps both spreads at 0.01 or more, also where the range left is empty or
// reversed: the mapping divides by them.
TEST_F(GraphHolder, TheSpreadsNeverReachZero)
{
    H->MaxTime = 0.0f;                         // a curve length of 0
    H->MaxValueMinimum = 5.0f;
    H->MaxValueMaximum = 5.0f;                 // an empty value range
    H->ResetView();
    EXPECT_FLOAT_EQ(0.0f, H->DeltaTime);
    EXPECT_FLOAT_EQ(1.0f, H->DeltaSpread);     // kept: the range is empty
    EXPECT_FLOAT_EQ(0.01f, H->TimeSpread);
    EXPECT_FLOAT_EQ(1.0f, H->ValueSpread);     // (5 - 1) / 4

    struct Case {
        float maxTime, deltaTime, asked, expected;
    };
    for (const Case c : { Case{ 6, 0, 0.5f, 0.5f }, Case{ 6, 0, 3, 1 }, Case{ 6, 0, 0.005f, 0.01f },
                          Case{ 0.03f, 0, 0.005f, 0.01f }, Case{ 6, 6, 2, 0.01f }, Case{ 2, 5, 1, 0.01f } }) {
        H->MaxTime = c.maxTime;
        H->DeltaTime = c.deltaTime;
        H->SetTimeSpread(c.asked);
        EXPECT_FLOAT_EQ(c.expected, H->TimeSpread) << c.maxTime << " " << c.deltaTime << " " << c.asked;
        EXPECT_TRUE(std::isfinite(H->XToTime(300)) && std::isfinite(H->TimeToX(1)));
    }
    H->MaxValueMaximum = 1.0f;
    H->DeltaSpread = 3.0f;                     // the bottom edge above the range's top
    H->SetValueSpread(2.0f);
    EXPECT_FLOAT_EQ(0.01f, H->ValueSpread);
    EXPECT_TRUE(std::isfinite(H->ValueToY(2.0f)));

    H->MaxTime = 6.0f;
    H->SetDeltaTime(-1.0f);
    EXPECT_FLOAT_EQ(0.0f, H->DeltaTime);
    H->SetDeltaTime(9.0f);
    EXPECT_FLOAT_EQ(6.0f, H->DeltaTime);
    H->MaxValueMinimum = 0.0f;
    H->MaxValueMaximum = 4.0f;
    H->SetDeltaSpread(4.0f);                   // the top of the range is outside
    EXPECT_FLOAT_EQ(3.0f, H->DeltaSpread);
    H->SetDeltaSpread(0.0f);
    EXPECT_FLOAT_EQ(0.0f, H->DeltaSpread);
}

TEST_F(GraphHolder, TheWheelZoomsAndScrollsByTheModifierHeld)
{
    struct Case {
        bool up, ctrl, alt, shift;
        float timeSpread, valueSpread, deltaTime, deltaSpread;
    };
    for (const Case c : { Case{ true, true, false, false, 0.96f, 1, 0, 0 }, Case{ false, true, false, false, 1, 1, 0, 0 },
                          Case{ true, false, true, false, 1, 1, 0.24f, 0 }, Case{ true, false, false, true, 1, 1, 0, 0.16f },
                          Case{ true, false, false, false, 1, 0.96f, 0, 0 }, Case{ true, true, true, true, 0.96f, 1, 0, 0 } }) {
        UnitView();
        H->WheelStep(c.up, c.ctrl, c.alt, c.shift);
        EXPECT_FLOAT_EQ(c.timeSpread, H->TimeSpread);   // a zoom out is held by the range left
        EXPECT_FLOAT_EQ(c.valueSpread, H->ValueSpread);
        EXPECT_FLOAT_EQ(c.deltaTime, H->DeltaTime);
        EXPECT_FLOAT_EQ(c.deltaSpread, H->DeltaSpread);
    }
}

// A right double-click on a scalar curve's end point deletes it, on an inner point puts it
// on its neighbours' line; a wider curve's end points stay and only the clicked component
// of an inner point moves.
TEST_F(GraphHolder, RemovingAPointDeletesEndsAndFlattensInnerPoints)
{
    UnitView();
    H->Curve = &Scalar;
    const int32_t first[] = { 0 };
    Scalar.AddPoint(1.0f, 1.0f);
    ASSERT_TRUE(GraphRemovePointsNear(*H, first, 1, H->TimeToX(1.0f) + 3, H->ValueToY(1.0f)));
    EXPECT_EQ(0, Scalar.GetPointNum());        // the only point goes

    Scalar.AddPoint(0.0f, 0.0f);
    Scalar.AddPoint(1.0f, 3.0f);
    Scalar.AddPoint(2.0f, 2.0f);
    EXPECT_FALSE(GraphRemovePointsNear(*H, first, 1, H->TimeToX(1.0f) + 11, H->ValueToY(3.0f)));
    ASSERT_TRUE(GraphRemovePointsNear(*H, first, 1, H->TimeToX(1.0f), H->ValueToY(3.0f) - 5));
    ASSERT_EQ(3, Scalar.GetPointNum());
    EXPECT_FLOAT_EQ(1.0f, Scalar.Nodes[1]->value);
    const int32_t none[] = { 3 };
    EXPECT_FALSE(GraphRemovePointsNear(*H, none, 1, H->TimeToX(0.0f), H->ValueToY(0.0f)));   // no such component

    H->Curve = &Colour;
    Colour.AddPoint(0.0f, qeFloat4(0, 0, 0, 0));
    Colour.AddPoint(1.0f, qeFloat4(3, 3, 3, 3));
    Colour.AddPoint(2.0f, qeFloat4(2, 2, 2, 2));
    const int32_t green[] = { 1 };
    EXPECT_FALSE(GraphRemovePointsNear(*H, green, 1, H->TimeToX(0.0f), H->ValueToY(0.0f)));
    ASSERT_TRUE(GraphRemovePointsNear(*H, green, 1, H->TimeToX(1.0f), H->ValueToY(3.0f)));
    ASSERT_EQ(3, Colour.GetPointNum());
    EXPECT_FLOAT_EQ(3.0f, Colour.Nodes[1]->value.x);
    EXPECT_FLOAT_EQ(1.0f, Colour.Nodes[1]->value.y);
    EXPECT_FLOAT_EQ(3.0f, Colour.Nodes[1]->value.z);
}

TEST_F(GraphHolder, ADoubleClickAddsAPointWithTheMouseValueInTheActiveComponents)
{
    UnitView();
    H->Curve = &Colour;
    Colour.AddPoint(0.0f, qeFloat4(0, 0, 0, 0));
    Colour.AddPoint(4.0f, qeFloat4(4, 4, 4, 4));
    const int32_t redBlue[] = { 0, 2 };
    GraphCreatePointAt(*H, redBlue, 2, H->TimeToX(2.0f), H->ValueToY(3.5f));
    ASSERT_EQ(3, Colour.GetPointNum());
    EXPECT_NEAR(2.0f, Colour.Nodes[1]->time, 1e-5f);
    EXPECT_NEAR(3.5f, Colour.Nodes[1]->value.x, 1e-5f);
    EXPECT_NEAR(2.0f, Colour.Nodes[1]->value.y, 1e-5f);   // the curve's own value there
    EXPECT_NEAR(3.5f, Colour.Nodes[1]->value.z, 1e-5f);
    // The same time again replaces the point.
    const int32_t alpha[] = { 3 };
    GraphCreatePointAt(*H, alpha, 1, H->TimeToX(2.0f), H->ValueToY(1.0f));
    ASSERT_EQ(3, Colour.GetPointNum());
    EXPECT_NEAR(1.0f, Colour.Nodes[1]->value.w, 1e-5f);
}

TEST_F(GraphHolder, CleaningLeavesTheEndsOfAStraightLineAndEveryBend)
{
    for (int i = 0; i <= 10; i++) {
        Scalar.AddPoint((float)i, 2.0f * (float)i);
    }
    Scalar.AddPoint(11.0f, 0.0f);              // a bend at 10
    CleanGraphCurve(&Scalar);
    ASSERT_EQ(3, Scalar.GetPointNum());
    EXPECT_FLOAT_EQ(0.0f, Scalar.Nodes[0]->time);
    EXPECT_FLOAT_EQ(10.0f, Scalar.Nodes[1]->time);
    EXPECT_FLOAT_EQ(11.0f, Scalar.Nodes[2]->time);

    // The distance is taken over all components of a wider curve.
    Colour.AddPoint(0.0f, qeFloat4(0, 0, 0, 0));
    Colour.AddPoint(1.0f, qeFloat4(1, 1, 1, 1.0003f));
    Colour.AddPoint(2.0f, qeFloat4(2, 2, 2, 2));
    Colour.AddPoint(3.0f, qeFloat4(3, 3, 3.001f, 3));
    Colour.AddPoint(4.0f, qeFloat4(4, 4, 4, 4));
    CleanGraphCurve(&Colour);
    ASSERT_EQ(4, Colour.GetPointNum());
    EXPECT_FLOAT_EQ(3.0f, Colour.Nodes[2]->time);
}

// Segments are cut to the view window; one wholly outside is not drawn; a start moved onto
// the border is told, so that it gets no marker.
TEST_F(GraphHolder, SegmentsAreClippedToTheViewWindow)
{
    UnitView();                                // times 0..6, values 0..4
    struct Case {
        float t0, v0, t1, v1;
        bool drawn, moved;
        float ct0, cv0, ct1, cv1;
    };
    for (const Case c : { Case{ 1, 1, 2, 2, true, false, 1, 1, 2, 2 }, Case{ -2, 0, 2, 4, true, true, 0, 2, 2, 4 },
                          Case{ 5, 2, 8, 5, true, false, 5, 2, 6, 3 }, Case{ 7, 1, 9, 1, false, false, 0, 0, 0, 0 },
                          Case{ 1, 5, 3, 6, false, false, 0, 0, 0, 0 }, Case{ 1, -2, 1, 6, true, true, 1, 0, 1, 4 } }) {
        float t0 = c.t0, v0 = c.v0, t1 = c.t1, v1 = c.v1;
        bool moved = false;
        ASSERT_EQ(c.drawn, ClipGraphSegment(*H, t0, v0, t1, v1, &moved)) << c.t0 << "," << c.v0;
        if (!c.drawn) {
            continue;
        }
        EXPECT_EQ(c.moved, moved);
        EXPECT_NEAR(c.ct0, t0, 1e-5f);
        EXPECT_NEAR(c.cv0, v0, 1e-5f);
        EXPECT_NEAR(c.ct1, t1, 1e-5f);
        EXPECT_NEAR(c.cv1, v1, 1e-5f);
    }
}

// The panel on the editor's own panel list: the twelve grid lines, the point list, the
// plotted segments of the components picked, the keys, and a curve its owner frees.

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

class GraphHolderPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        LoadShadewrightPanels();
        Input.Cursor = MouseCursor();
        InitGraphHolderPanel();
    }
    void TearDown() override
    {
        ReleaseGraphHolderPanel();
        Curve.ReleasePoints();
    }
    CGuiPanel* P() { return EditorPanel(EP_GRAPH_HOLDER); }
    std::vector<const CSpriteLine*> VisiblePool()
    {
        std::vector<const CSpriteLine*> shown;
        for (uint32_t i = 0; i < GetGraphHolder()->Lines.ElementNum(); i++) {
            if (GetGraphHolder()->Lines[i]->Visible) {
                shown.push_back(GetGraphHolder()->Lines[i]);
            }
        }
        return shown;
    }
    void Frame(int forced = 0)
    {
        UpdateGuiPanels();
        UpdateGraphHolderPanel(forced);
    }
    CGraph Curve;
};

const wchar_t* const RADIUS[] = { L"Radius" };

qeFloat2 Start(const CSpriteLine* line)
{
    const CSprite* s = GetSprite(line->Sprite);
    return s ? s->Trans : qeFloat2(-1, -1);
}

qeFloat2 End(const CSpriteLine* line)
{
    const CSprite* s = GetSprite(line->Sprite);
    return s ? s->Trans2 : qeFloat2(-1, -1);
}

} // namespace

TEST_F(GraphHolderPanel, TheGridHasTwelveLinesAtTheirPlaces)
{
    ASSERT_NE(nullptr, P());
    ASSERT_NE(nullptr, GetGraphHolder());
    std::vector<const CSpriteLine*> grid;
    for (uint32_t i = 1; i < P()->SpriteLine.ElementNum(); i++) {   // the template line first
        grid.push_back(P()->SpriteLine[i]);
    }
    ASSERT_EQ(12u, grid.size());
    for (int k = 0; k < 5; k++) {
        EXPECT_TRUE(grid[(size_t)k]->Visible);
        EXPECT_FLOAT_EQ(100.0f, Start(grid[(size_t)k]).x);
        EXPECT_FLOAT_EQ(51.5f + 36.0f * (float)k, Start(grid[(size_t)k]).y);
        EXPECT_FLOAT_EQ(797.0f, End(grid[(size_t)k]).x);
    }
    for (int k = 0; k < 7; k++) {
        const CSpriteLine* line = grid[(size_t)(5 + k)];
        EXPECT_NEAR(150.0f + (float)k * 697.0f / 7.0f, Start(line).x, 1e-3f);
        EXPECT_FLOAT_EQ(204.0f, Start(line).y);
        EXPECT_FLOAT_EQ(42.0f, End(line).y);
    }
    EXPECT_STREQ(L"MinValue", P()->GetEditBox(L"EDB_MAXVALUECAPTION")->EditText);
}

TEST_F(GraphHolderPanel, AnOpenedCurveIsListedAndPlottedOnlyForPickedComponents)
{
    Curve.AddPoint(0.0f, 0.0f);
    Curve.AddPoint(5.0f, 50.0f);
    Curve.AddPoint(20.0f, 100.0f);             // beyond the view's end at 10
    OpenGraphHolderCurve(&Curve, RADIUS, 1, 10.0f, 0.0f, 100.0f, 300.0f, 200.0f, false);
    ASSERT_TRUE(IsEditorPanelVisible(EP_GRAPH_HOLDER));
    CListBox* points = P()->GetListBox(L"LSB_GRAPHHOLDER");
    ASSERT_EQ(3, points->RowCount);
    EXPECT_STREQ(L"50.00                       5.00", points->GetFirstCell(1)->Text);
    EXPECT_STREQ(L"0.0000", P()->GetEditBox(L"EDB_DELTATIMEVALUE")->EditText);
    EXPECT_STREQ(L"25.0000", P()->GetEditBox(L"EDB_VALUESPREADVALUE")->EditText);
    EXPECT_TRUE(VisiblePool().empty());        // nothing is drawn before a component is picked

    CListBox* names = P()->GetListBox(L"LSB_GRAPHELEMENT");
    ASSERT_EQ(1, names->RowCount);
    names->SetSelectedIndex(0);
    UpdateGuiPanels();
    names->Clicked = true;
    UpdateGraphHolderPanel(0);
    ASSERT_EQ(1, P()->GetListBox(L"LSB_GRAPHELEMENTACTIVE")->RowCount);
    const std::vector<const CSpriteLine*> shown = VisiblePool();
    // The first segment with the marker of its start (which lies on the border: none),
    // the second cut at the view's right edge with the marker of its start.
    ASSERT_EQ(6u, shown.size());
    EXPECT_FLOAT_EQ(150.0f, Start(shown[0]).x);
    EXPECT_FLOAT_EQ(195.0f, Start(shown[0]).y);
    EXPECT_FLOAT_EQ(450.0f, End(shown[0]).x);
    EXPECT_NEAR(123.75f, End(shown[0]).y, 1e-3f);
    EXPECT_FLOAT_EQ(450.0f, Start(shown[1]).x);
    EXPECT_FLOAT_EQ(750.0f, End(shown[1]).x);   // clipped at time 10, value 200 / 3
    EXPECT_NEAR(195.0f - (200.0f / 3.0f) * 1.425f, End(shown[1]).y, 1e-2f);
    for (size_t k = 2; k < 6; k++) {
        EXPECT_NEAR(7.07f * 2.0f, std::fabs(End(shown[k]).x - Start(shown[k]).x) + std::fabs(End(shown[k]).y - Start(shown[k]).y),
                    1e-3f);
    }
}

TEST_F(GraphHolderPanel, KeysResetTheViewAndCleanTheCurve)
{
    for (int i = 0; i <= 4; i++) {
        Curve.AddPoint((float)i, 10.0f * (float)i);
    }
    OpenGraphHolderCurve(&Curve, RADIUS, 1, 4.0f, 0.0f, 40.0f, 300.0f, 200.0f, false);
    GetGraphHolder()->WheelStep(true, false, true, false);   // scrolled right
    EXPECT_LT(0.0f, GetGraphHolder()->DeltaTime);
    Input.keyStates[0x13].pressed = 1;         // R
    UpdateGraphHolderPanel(0);
    Input.keyStates[0x13].pressed = 0;
    EXPECT_FLOAT_EQ(0.0f, GetGraphHolder()->DeltaTime);
    Input.keyStates[0x21].pressed = 1;         // F
    UpdateGraphHolderPanel(0);
    Input.keyStates[0x21].pressed = 0;
    ASSERT_EQ(2, Curve.GetPointNum());
    EXPECT_EQ(2, P()->GetListBox(L"LSB_GRAPHHOLDER")->RowCount);
}

// The add button puts the point of the time and value boxes into the curve in time order
// (four comma-separated values for a colour); a point at a time already there gets the
// new value instead, so the count stays.
TEST_F(GraphHolderPanel, TheAddButtonPutsTheBoxesPointIntoTheCurve)
{
    CGraph4 colour;
    colour.AddPoint(0.0f, qeFloat4(1, 0, 0, 1));
    colour.AddPoint(1.0f, qeFloat4(0, 0, 1, 1));
    const wchar_t* const names[] = { L"Red", L"Green", L"Blue", L"Alpha" };
    OpenGraphHolderCurve(&colour, names, 4, 10.0f, 0.0f, 100.0f, 300.0f, 200.0f, true);
    const auto add = [&](const wchar_t* time, const wchar_t* value) {
        P()->GetEditBox(L"EDB_GRAPHTIME")->SetText(time, true);
        P()->GetEditBox(L"EDB_GRAPHVALUE")->SetText(value, true);
        UpdateGuiPanels();
        P()->GetButton(L"BTN_GRAPHADD")->Clicked = true;
        UpdateGraphHolderPanel(0);
        P()->GetButton(L"BTN_GRAPHADD")->Clicked = false;
    };
    add(L"0.5", L"0,1,0,1");
    ASSERT_EQ(3, colour.GetPointNum());
    EXPECT_FLOAT_EQ(0.5f, colour.Nodes[1]->time);
    EXPECT_FLOAT_EQ(1.0f, colour.Nodes[1]->value.y);
    EXPECT_FLOAT_EQ(0.0f, colour.Nodes[1]->value.x);
    EXPECT_EQ(3, P()->GetListBox(L"LSB_GRAPHHOLDER")->RowCount);
    add(L"0.5", L"0.25, 0.5, 0.75, 1");
    ASSERT_EQ(3, colour.GetPointNum());
    EXPECT_FLOAT_EQ(0.75f, colour.Nodes[1]->value.z);
    ForgetGraphHolderCurve(&colour);
    colour.ReleasePoints();

    OpenGraphHolderCurve(&Curve, RADIUS, 1, 10.0f, 0.0f, 100.0f, 300.0f, 200.0f, false);
    add(L"2", L"40");
    ASSERT_EQ(1, Curve.GetPointNum());
    EXPECT_FLOAT_EQ(40.0f, Curve.Nodes[0]->value);
}

// An opener's place that would push the 800 x 370 panel past the window's right or bottom edge
// is moved left or up until the whole panel, its add button included, lies inside the window.
TEST_F(GraphHolderPanel, TheOpenedPanelStaysInsideTheWindow)
{
    const int32_t width = QEngine->BackBufferWidth, height = QEngine->BackBufferHeight;
    const uint8_t scaling = QEngine->GuiScaling;
    QEngine->GuiScaling = 0;
    struct Case {
        int32_t w, h;
        float x, y, wantX, wantY;
    };
    const Case cases[] = {
        { 1280, 800, 300.0f, 200.0f, 300.0f, 200.0f },    // fits: the opener's place
        { 1024, 768, 318.0f, 100.0f, 224.0f, 100.0f },    // the assembly panel's right edge
        { 1024, 768, 500.0f, 600.0f, 224.0f, 398.0f },
        { 640, 300, 100.0f, 50.0f, 0.0f, 0.0f },          // a window smaller than the panel
    };
    for (const Case& c : cases) {
        QEngine->BackBufferWidth = c.w;
        QEngine->BackBufferHeight = c.h;
        OpenGraphHolderCurve(&Curve, RADIUS, 1, 10.0f, 0.0f, 100.0f, c.x, c.y, false);
        EXPECT_FLOAT_EQ(c.wantX, P()->Position.x) << c.w << " x " << c.h << " at " << c.x;
        EXPECT_FLOAT_EQ(c.wantY, P()->Position.y) << c.w << " x " << c.h << " at " << c.y;
        if (c.w >= 800) {
            const CButton* add = P()->GetButton(L"BTN_GRAPHADD");
            EXPECT_LE(P()->Position.x + add->Position.x, (float)c.w) << c.w << " x " << c.h << " at " << c.x;
        }
    }
    QEngine->BackBufferWidth = width;
    QEngine->BackBufferHeight = height;
    QEngine->GuiScaling = scaling;

    // Lying over its opener's panel, it is closed with its frame's close button.
    ASSERT_TRUE(IsEditorPanelVisible(EP_GRAPH_HOLDER));
    P()->GetButton(L"BTN_WINEXIT")->Clicked = true;
    UpdateGraphHolderPanel(0);
    P()->GetButton(L"BTN_WINEXIT")->Clicked = false;
    EXPECT_FALSE(IsEditorPanelVisible(EP_GRAPH_HOLDER));
    EXPECT_EQ(&Curve, GetGraphHolder()->Curve);
}

// The holder borrows the curve: the owner that frees it tells the holder first, which then
// lets it go, and the frames after touch nothing of it.
TEST_F(GraphHolderPanel, ACurveItsOwnerFreesIsForgotten)
{
    auto owned = std::make_unique<CGraph>();
    owned->AddPoint(0.0f, 1.0f);
    owned->AddPoint(1.0f, 2.0f);
    OpenGraphHolderCurve(owned.get(), RADIUS, 1, 1.0f, 0.0f, 10.0f, 300.0f, 200.0f, false);
    ASSERT_EQ(owned.get(), GetGraphHolder()->Curve);
    ForgetGraphHolderCurve(&Curve);            // another curve: nothing changes
    EXPECT_EQ(owned.get(), GetGraphHolder()->Curve);
    ForgetGraphHolderCurve(owned.get());
    owned->ReleasePoints();
    owned.reset();
    EXPECT_EQ(nullptr, GetGraphHolder()->Curve);
    EXPECT_FALSE(IsEditorPanelVisible(EP_GRAPH_HOLDER));
    EXPECT_EQ(0, P()->GetListBox(L"LSB_GRAPHHOLDER")->RowCount);
    Input.keyStates[0x21].pressed = 1;
    UpdateGraphHolderPanel(1);
    Input.keyStates[0x21].pressed = 0;
}
