// The force-feedback editor on the editor's own panel file: a refresh copies the selected
// effect into the work curve, Save writes the edited curve and name into that effect and
// rewrites the file (read back by the engine's reader), Add and Remove change the list,
// and an empty list (a file without effects) is handled.
#include "PanelForceFeedback.h"
#include "ShadewrightState.h"
#include "QE_EngineGlobal.h"
#include "QE_ForceFeedback.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_String.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

class ForceFeedbackPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        ASSERT_NE(EditorPanel(EP_FORCE_FEEDBACK), nullptr);
        copywchar(QEngine->DataFolder, Kept);
        copywchar(L"FFPanel", QEngine->DataFolder);
        MakeFolders(L"FFPanel\\Base");
        ReleaseForceFeedback();
        Add(L"Thud", { { 0.0f, 1000.0f, 2000.0f }, { 0.5f, 0.0f, 0.0f } });
        Add(L"Hum", { { 0.0f, 300.0f, 300.0f }, { 1.0f, 300.0f, 300.0f }, { 2.0f, 0.0f, 0.0f } });
        ShowPanel(EP_FORCE_FEEDBACK);
        InitForceFeedbackPanel();
    }
    void TearDown() override
    {
        ReleaseForceFeedback();
        copywchar(Kept, QEngine->DataFolder);
        DeleteTree(L"FFPanel");
    }
    struct Node {
        float Time, Left, Right;
    };
    static void Add(const wchar_t* name, std::initializer_list<Node> nodes)
    {
        ForceFeedbackEffect* e = GetPredefinedForceFeedback().AddNew();
        copywchar(name, FORCE_FEEDBACK_NAME_CAPACITY, e->Name);
        for (const Node& n : nodes) {
            e->AddPoint(n.Time, qeFloat2(n.Left, n.Right));
        }
    }
    static CGuiPanel* Panel() { return EditorPanel(EP_FORCE_FEEDBACK); }
    static void Click(const wchar_t* button)
    {
        Panel()->GetButton(button)->Clicked = true;
        UpdateForceFeedbackPanel();
        Panel()->GetButton(button)->Clicked = false;
    }
    static void Select(int32_t row)
    {
        CListBox* list = Panel()->GetListBox(L"LSB_FORCEFEEDBACKLIST");
        list->SetSelectedIndex(row);
        list->SelectionChanged = true;
        UpdateForceFeedbackPanel();
        list->SelectionChanged = false;
    }
    wChar Kept[32] = {};
};

}   // namespace

TEST_F(ForceFeedbackPanel, SelectingCopiesTheEffectAndSaveWritesTheEditedCurveBack)
{
    EXPECT_EQ(ForceFeedbackWorkCurve().GetPointNum(), 2);
    EXPECT_EQ(Narrow(ForceFeedbackWorkName()), "Thud");
    // Sized through the editor's panel frame: the close button at its right end, the drag
    // strip along its title bar.
    EXPECT_FLOAT_EQ(Panel()->Size.x, 350.0f);
    EXPECT_FLOAT_EQ(Panel()->GetButton(L"BTN_WINEXIT")->Position.x, 330.0f);
    EXPECT_FLOAT_EQ(Panel()->DragRegion[2], 21.0f + 350.0f - 41.0f);
    Select(1);
    ASSERT_EQ(ForceFeedbackWorkCurve().GetPointNum(), 3);
    EXPECT_EQ(Narrow(Panel()->GetEditBox(L"EDB_NAME")->EditText), "Hum");
    // The curve editor's edit of the work curve, then a new name and Save.
    ForceFeedbackWorkCurve().AddPoint(1.5f, qeFloat2(40000.0f, 20000.0f));
    Panel()->GetEditBox(L"EDB_NAME")->SetText(L"Drone", true);
    Click(L"BTN_SAVEGRAPH");
    ReleaseForceFeedback();
    LoadForceFeedback();                       // "<data folder>\Base\ForceFeedback.mvds"
    const CContainer<ForceFeedbackEffect>& back = GetPredefinedForceFeedback();
    ASSERT_EQ(back.ElementNum(), 2u);
    EXPECT_EQ(Narrow(back[0]->Name), "Thud");
    EXPECT_EQ(Narrow(back[1]->Name), "Drone");
    ASSERT_EQ(back[1]->GetPointNum(), 4);
    EXPECT_FLOAT_EQ(back[1]->GetPointPtWithId(2)->time, 1.5f);
    EXPECT_FLOAT_EQ(back[1]->GetPointPtWithId(2)->value.x, 40000.0f);
}

TEST_F(ForceFeedbackPanel, AddCopiesTheWorkCurveAndRemoveKeepsTheLastEffect)
{
    Click(L"BTN_ADDGRAPH");
    const CContainer<ForceFeedbackEffect>& list = GetPredefinedForceFeedback();
    ASSERT_EQ(list.ElementNum(), 3u);
    EXPECT_EQ(Narrow(list[2]->Name), "Thud");
    EXPECT_EQ(list[2]->GetPointNum(), 2);
    Click(L"BTN_TESTGRAPH");
    EXPECT_EQ(GetPlayingForceFeedback().ElementNum(), 1u);
    // The pad's first button plays it too.
    Input.pad.buttonPressed[0] = 1;
    UpdateForceFeedbackPanel();
    Input.pad.buttonPressed[0] = 0;
    EXPECT_EQ(GetPlayingForceFeedback().ElementNum(), 2u);
    Select(0);
    Click(L"BTN_REMOVEGRAPH");
    ASSERT_EQ(list.ElementNum(), 2u);
    EXPECT_EQ(Narrow(list[0]->Name), "Hum");
    Click(L"BTN_REMOVEGRAPH");
    Click(L"BTN_REMOVEGRAPH");
    ASSERT_EQ(list.ElementNum(), 1u);           // the last one stays
}

// A file without effects gives an empty list: nothing is read at its first slot, Save
// writes nothing and says why, Add makes the first effect.
TEST_F(ForceFeedbackPanel, AnEmptyListIsHandled)
{
    ReleaseForceFeedback();
    RefreshForceFeedbackPanel();
    EXPECT_EQ(ForceFeedbackWorkCurve().GetPointNum(), 0);
    EXPECT_EQ(Narrow(ForceFeedbackWorkName()), "");
    LogCapture log;
    Click(L"BTN_SAVEGRAPH");
    EXPECT_TRUE(log.Contains("Error! Force feedback: no effect is selected; nothing saved"));
    Click(L"BTN_REMOVEGRAPH");
    Click(L"BTN_ADDGRAPH");
    EXPECT_EQ(GetPredefinedForceFeedback().ElementNum(), 1u);
}

#include "PanelGraphHolder.h"

// The graph button opens the curve editor on the work curve (motor range up to 60,000); a
// point the editor adds is in the effect once saved.
TEST_F(ForceFeedbackPanel, TheGraphButtonOpensTheCurveEditorOnTheWorkCurve)
{
    CGraphHolder* holder = GetGraphHolder() ? GetGraphHolder() : CreateGraphHolder();
    ASSERT_NE(holder, nullptr);
    Click(L"BTN_OPENGRAPH");
    ASSERT_EQ(holder->Curve, static_cast<CGraphUniversal*>(&ForceFeedbackWorkCurve()));
    EXPECT_FLOAT_EQ(60000.0f, holder->MaxValueMaximum);
    ASSERT_EQ(holder->ElementNames.ElementNum(), 2u);
    EXPECT_STREQ(L"MotorX", holder->ElementNames[0]);
    const float values[4] = { 30000.0f, 15000.0f, 0.0f, 0.0f };
    GraphAddPoint(holder->Curve, 0.25f, values);
    Click(L"BTN_SAVEGRAPH");
    ForgetGraphHolderCurve(&ForceFeedbackWorkCurve());
    ForceFeedbackEffect* thud = GetPredefinedForceFeedback()[0];
    ASSERT_EQ(thud->GetPointNum(), 3);
    EXPECT_FLOAT_EQ(30000.0f, thud->GetPointPtWithId(1)->value.x);
}

#include "QE_GUI_ListRows.h"

#include <string>
#include <vector>

namespace {

// The curve points panel's rows: the cells of a row joined by a tab.
std::vector<std::string> PointRows()
{
    std::vector<std::string> texts;
    const CListBox* list = EditorPanel(EP_CURVE_POINTS)->GetListBox(L"LSB_GRAPH");
    for (uint32_t r = 0; r < list->Rows.ElementNum(); r++) {
        std::string text;
        for (uint32_t c = 0; c < list->Rows[r]->Cells.ElementNum(); c++) {
            text += (c ? "\t" : "") + Narrow(list->Rows[r]->Cells[c]->Text);
        }
        texts.push_back(text);
    }
    return texts;
}

std::string BoxText(const wchar_t* key)
{
    return Narrow(EditorPanel(EP_CURVE_POINTS)->GetEditBox(key)->EditText);
}

}   // namespace

// A refresh lists the work curve's points on the curve points panel (the two values, then
// the time in a cell of its own) with the point boxes at zero; another effect replaces them.
TEST_F(ForceFeedbackPanel, TheWorkPointsAreListedOnTheCurvePointsPanel)
{
    ASSERT_NE(EditorPanel(EP_CURVE_POINTS), nullptr);
    struct Case {
        int32_t                  Effect;
        std::vector<std::string> Rows;
    } cases[] = {
        { 1, { "300.00, 300.00\t0.00", "300.00, 300.00\t1.00", "0.00, 0.00\t2.00" } },
        { 0, { "1000.00, 2000.00\t0.00", "0.00, 0.00\t0.50" } },
    };
    for (const Case& c : cases) {
        EditorPanel(EP_CURVE_POINTS)->GetEditBox(L"EDB_SIZECOLOR")->SetText(L"9.00, 9.00", true);
        EditorPanel(EP_CURVE_POINTS)->GetEditBox(L"EDB_TIME")->SetText(L"9.00", true);
        Select(c.Effect);
        EXPECT_EQ(PointRows(), c.Rows) << "effect " << c.Effect;
        EXPECT_EQ(BoxText(L"EDB_SIZECOLOR"), "0.00, 0.00");
        EXPECT_EQ(BoxText(L"EDB_TIME"), "0.00");
    }
}

// On the second effect's three points: a click on a row shows its point in the boxes, a right
// click deletes it and keeps the row selected while a point is there; a row the curve does
// not have (the list left behind by the curve editor) shows zeros, and a right click on it
// deletes nothing and says so.
TEST_F(ForceFeedbackPanel, AClickOnAPointRowShowsItAndARightClickDeletesIt)
{
    struct Case {
        const char*              What;
        bool                     Right;
        int32_t                  Row;
        std::vector<std::string> Rows;
        int32_t                  Selected;
        std::string              Value, Time;
        bool                     Error;
    } cases[] = {
        { "click the second row", false, 1,
          { "300.00, 300.00\t0.00", "300.00, 300.00\t1.00", "0.00, 0.00\t2.00" }, 1, "300.00, 300.00", "1.00", false },
        { "click the third row", false, 2,
          { "300.00, 300.00\t0.00", "300.00, 300.00\t1.00", "0.00, 0.00\t2.00" }, 2, "0.00, 0.00", "2.00", false },
        { "click a row past the points", false, 5,
          { "300.00, 300.00\t0.00", "300.00, 300.00\t1.00", "0.00, 0.00\t2.00" }, 5, "0.00, 0.00", "0.00", false },
        { "right click the second row", true, 1, { "300.00, 300.00\t0.00", "0.00, 0.00\t2.00" }, 1, "0.00, 0.00", "0.00",
          false },
        { "right click the last row", true, 2, { "300.00, 300.00\t0.00", "300.00, 300.00\t1.00" }, 0, "0.00, 0.00",
          "0.00", false },
        { "right click a row past the points", true, 5,
          { "300.00, 300.00\t0.00", "300.00, 300.00\t1.00", "0.00, 0.00\t2.00" }, 0, "0.00, 0.00", "0.00", true },
    };
    for (const Case& c : cases) {
        Select(0);
        Select(1);
        EditorPanel(EP_CURVE_POINTS)->GetEditBox(L"EDB_SIZECOLOR")->SetText(L"9.00, 9.00", true);
        CListBox* list = EditorPanel(EP_CURVE_POINTS)->GetListBox(L"LSB_GRAPH");
        list->SelectedIndex = c.Row;           // as the list's own update leaves it
        list->Clicked = true;
        list->RightClicked = c.Right;
        LogCapture log;
        UpdateForceFeedbackPanel();
        list->Clicked = list->RightClicked = false;
        EXPECT_EQ(PointRows(), c.Rows) << c.What;
        EXPECT_EQ(list->SelectedIndex, c.Selected) << c.What;
        EXPECT_EQ(BoxText(L"EDB_SIZECOLOR"), c.Value) << c.What;
        EXPECT_EQ(BoxText(L"EDB_TIME"), c.Time) << c.What;
        EXPECT_EQ((int)ForceFeedbackWorkCurve().GetPointNum(), (int)c.Rows.size()) << c.What;
        EXPECT_EQ(log.Contains("Error! Force feedback: row 5 names no point of the work curve"), c.Error) << c.What;
        // The effect itself keeps its points until Save.
        EXPECT_EQ(GetPredefinedForceFeedback()[1]->GetPointNum(), 3) << c.What;
    }
    // Save writes the work curve with the point deleted last ("right click the second row"
    // leaves it untouched: that case ran on a fresh copy).
    Select(1);
    CListBox* list = EditorPanel(EP_CURVE_POINTS)->GetListBox(L"LSB_GRAPH");
    list->SelectedIndex = 0;
    list->Clicked = list->RightClicked = true;
    UpdateForceFeedbackPanel();
    list->Clicked = list->RightClicked = false;
    Click(L"BTN_SAVEGRAPH");
    ReleaseForceFeedback();
    LoadForceFeedback();
    ASSERT_EQ(GetPredefinedForceFeedback().ElementNum(), 2u);
    const ForceFeedbackEffect* hum = GetPredefinedForceFeedback()[1];
    ASSERT_EQ(hum->GetPointNum(), 2);
    EXPECT_FLOAT_EQ(const_cast<ForceFeedbackEffect*>(hum)->GetPointPtWithId(0)->time, 1.0f);
}

// The toolbar's button shows the curve points panel below panel 47 with the work points;
// closing hides it.
TEST_F(ForceFeedbackPanel, ShowingThePanelShowsItsPointListBelowIt)
{
    HidePanel(EP_FORCE_FEEDBACK);
    HidePanel(EP_CURVE_POINTS);
    ShowForceFeedbackPanel();
    CGuiPanel* points = EditorPanel(EP_CURVE_POINTS);
    EXPECT_TRUE(IsEditorPanelVisible(EP_FORCE_FEEDBACK));
    ASSERT_TRUE(IsEditorPanelVisible(EP_CURVE_POINTS));
    EXPECT_FLOAT_EQ(points->Position.x, Panel()->Position.x);
    EXPECT_FLOAT_EQ(points->Position.y, Panel()->Position.y + Panel()->Size.y);
    EXPECT_EQ(PointRows().size(), 2u);
    HideForceFeedbackPoints();
    EXPECT_FALSE(IsEditorPanelVisible(EP_CURVE_POINTS));
}

// The name and the five buttons are placed below the list, whatever its height; the panel
// is 350 wide and the list's height + 78 tall.
TEST_F(ForceFeedbackPanel, TheControlsArePlacedBelowTheList)
{
    const float heights[] = { 120.0f, 60.0f, 200.0f };
    const wchar_t* const buttons[] = { L"BTN_ADDGRAPH", L"BTN_REMOVEGRAPH", L"BTN_OPENGRAPH", L"BTN_TESTGRAPH",
                                       L"BTN_SAVEGRAPH" };
    for (float h : heights) {
        CListBox* list = Panel()->GetListBox(L"LSB_FORCEFEEDBACKLIST");
        list->SetSize(qeFloat2(list->Size.x, h));
        list->SetPosition(qeFloat2(50.0f, 50.0f));
        InitForceFeedbackPanel();
        EXPECT_FLOAT_EQ(list->Position.x, 3.0f) << h;
        EXPECT_FLOAT_EQ(list->Position.y, 24.0f) << h;
        EXPECT_FLOAT_EQ(Panel()->GetEditBox(L"EDB_NAME_CAPTION")->Position.x, 3.0f) << h;
        EXPECT_FLOAT_EQ(Panel()->GetEditBox(L"EDB_NAME_CAPTION")->Position.y, 24.0f + h) << h;
        EXPECT_FLOAT_EQ(Panel()->GetEditBox(L"EDB_NAME")->Position.x, 98.0f) << h;
        EXPECT_FLOAT_EQ(Panel()->GetEditBox(L"EDB_NAME")->Position.y, 24.0f + h) << h;
        for (int i = 0; i < 5; i++) {
            EXPECT_FLOAT_EQ(Panel()->GetButton(buttons[i])->Position.x, 3.0f + 32.0f * i) << h << " " << i;
            EXPECT_FLOAT_EQ(Panel()->GetButton(buttons[i])->Position.y, h + 42.0f) << h << " " << i;
        }
        EXPECT_FLOAT_EQ(Panel()->Size.y, h + 78.0f) << h;
    }
}
