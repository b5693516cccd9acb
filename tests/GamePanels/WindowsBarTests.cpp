// The window buttons (panel 8), the windows bar (panel 7), the grid modes with the grid
// notice (panel 6) and the minimap (panel 13) of the data tree, with the shipped texts and
// key bindings: the bar's kinds and places, the hints that name their keys, the toggles of
// both rows, the quick save and the exit, the grid cycle with its button cells and notice,
// the minimap's map points, its press and the outline of four pick rays.
#include "NewGameFixture.h"
#include "GridModes.h"
#include "MinimapPanel.h"
#include "WindowsBar.h"
#include "GameSpeedPanel.h"
#include "GameHotKeys.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Dunmarrow3GameCamera.h"
#include "QDL2_MinimapStamps.h"
#include "QE_RenderTargetDraw.h"
#include "Dunmarrow3Tutorial.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_Camera.h"
#include "QE_GUI_Controls.h"
#include "QE_Ids.h"
#include "QE_Math.h"
#include "QE_Options.h"
#include "QE_RenderTargetTexture.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Windows bar test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const wchar_t* const BarButtons[] = { L"BTN_ANNUAL", L"BTN_JOB_STOCK", L"BTN_RESIDENTS", L"BTN_BUILDINGS",
                                      L"BTN_MINIMAP", L"BTN_GRID", L"BTN_SHOWHIDE_TREE", L"BTN_HELP",
                                      L"BTN_QUICKSAVE", L"BTN_EXIT_TO_MENU" };

class WindowsBarTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        DeleteFileW(L"GameConfiguration.cfg");
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(false);
        GameGlobal.GameFlowState = EGPS_INGAME;
        GameGlobal.SaveRequest = 0;
        GameGlobal.SaveName[0] = 0;
        QEngine->GridOverlayMode = 0;
        WindowsBarKind = WINDOWS_BAR_NONE;
        InitWindowButtonsPanel();              // the hints with the bindings loaded above
        ShowPanel(WINDOW_BUTTONS_PANEL);
    }
    void TearDown() override
    {
        GameGlobal.SaveRequest = 0;
        GameGlobal.SavePictureFlag = 0;
        SpeedWarningKind = SPEED_WARNING_NONE;
        QEngine->GridOverlayMode = 0;
        GameGlobal.TutorialCurrentStep = -1;
        NewGameFixture::TearDown();
    }
    static CButton* Button(int32_t panel, const wchar_t* key) { return Panel(panel)->GetButton(key); }
    static std::wstring Hint(int32_t panel, const wchar_t* key) { return Button(panel, key)->HintValKN; }
    // The bar's visible buttons, in the order of the panel file.
    static std::vector<std::wstring> ShownBarButtons()
    {
        std::vector<std::wstring> shown;
        for (const wchar_t* key : BarButtons) {
            if (Button(WINDOWS_BAR_PANEL, key)->Visible) {
                shown.push_back(key);
            }
        }
        return shown;
    }
    static void ClearClicks(int32_t panel)
    {
        for (uint32_t i = 0; i < Panel(panel)->Button.ElementNum(); i++) {
            Panel(panel)->Button[i]->Clicked = false;
        }
    }
    // One frame in which the button of the panel is clicked.
    static void ClickAndUpdate(int32_t panel, const wchar_t* key)
    {
        Click(panel, key);
        if (panel == WINDOWS_BAR_PANEL) {
            UpdateWindowsBarPanel();
        } else {
            UpdateWindowButtonsPanel();
        }
        ClearClicks(panel);
    }
};

} // namespace

// Each kind shows only its buttons, at y 5 and its own places; a kind after another hides
// the other's buttons; "BTN_HELP" never shows; an unknown kind shows none.
TEST_F(WindowsBarTest, EachKindShowsItsButtonsAtTheirPlaces)
{
    struct Case {
        int32_t                   Kind;
        std::vector<std::wstring> Shown;
        std::vector<float>        X;
    };
    const Case cases[] = {
        { 0, { L"BTN_ANNUAL", L"BTN_JOB_STOCK", L"BTN_RESIDENTS", L"BTN_BUILDINGS" }, { 0, 54, 108, 162 } },
        { 1, { L"BTN_MINIMAP", L"BTN_GRID", L"BTN_SHOWHIDE_TREE" }, { 54, 108, 162 } },
        { 2, { L"BTN_QUICKSAVE", L"BTN_EXIT_TO_MENU" }, { 108, 162 } },
        { 0, { L"BTN_ANNUAL", L"BTN_JOB_STOCK", L"BTN_RESIDENTS", L"BTN_BUILDINGS" }, { 0, 54, 108, 162 } },
        { 7, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        ShowWindowsBarPanel(c.Kind);
        EXPECT_TRUE(IsPanelVisible(WINDOWS_BAR_PANEL));
        EXPECT_EQ(c.Kind, WindowsBarKind);
        EXPECT_EQ(c.Shown, ShownBarButtons());
        for (size_t i = 0; i < c.Shown.size(); i++) {
            EXPECT_FLOAT_EQ(c.X[i], Button(WINDOWS_BAR_PANEL, c.Shown[i].c_str())->Position.x) << c.Shown[i];
            EXPECT_FLOAT_EQ(5.0f, Button(WINDOWS_BAR_PANEL, c.Shown[i].c_str())->Position.y) << c.Shown[i];
        }
    }
}

// The hints name the text and the bound key in the hint colour, as the shipped bindings
// give them; an action without a key reads "N/A"; a key bound later shows at the next
// opening of the bar. The grid button's hint is the "off" caption whatever the mode.
TEST_F(WindowsBarTest, HintsNameTheirKeys)
{
    struct Case {
        int32_t        Panel;
        const wchar_t* Button;
        const wchar_t* Hint;
    };
    const Case cases[] = {
        { WINDOW_BUTTONS_PANEL, L"BTN_WINDOWS", L"The town's status bar <Cec8d17ff>[O]<C>" },
        { WINDOW_BUTTONS_PANEL, L"BTN_JOB_BOARD", L"Job board <Cec8d17ff>[J]<C>" },
        { WINDOW_BUTTONS_PANEL, L"BTN_TOWN_HALL", L"Town hall <Cec8d17ff>[T]<C>" },
        { WINDOWS_BAR_PANEL, L"BTN_MINIMAP", L"Map of the land <Cec8d17ff>[M]<C>" },
        { WINDOWS_BAR_PANEL, L"BTN_GRID", L"Grid: off <Cec8d17ff>[G]<C>" },
        { WINDOWS_BAR_PANEL, L"BTN_QUICKSAVE", L"Quick save <Cec8d17ff>[F5]<C>" },
        { WINDOWS_BAR_PANEL, L"BTN_ANNUAL", L"The town's chronicle <Cec8d17ff>[Y]<C>" },
    };
    QEngine->GridOverlayMode = 2;
    ShowWindowsBarPanel(WINDOWS_BAR_VIEW);
    for (const Case& c : cases) {
        EXPECT_EQ(c.Hint, Hint(c.Panel, c.Button)) << c.Button;
        EXPECT_EQ(HINT_KIND_PLAIN_TEXT, Button(c.Panel, c.Button)->HintSort) << c.Button;
    }

    OptionDataContainer& options = QEngine->Options;
    for (uint32_t i = 0; i < options.m_keyBindOptions.ElementNum(); i++) {
        if (options.m_keyBindOptions[i]->m_actionId == HOT_KEY_SHOWMINIMAP) {
            for (int& code : options.m_keyBindOptions[i]->m_keyBinding) {
                code = -1;
            }
        }
    }
    EXPECT_EQ(L"Map of the land <Cec8d17ff>[M]<C>", Hint(WINDOWS_BAR_PANEL, L"BTN_MINIMAP")) << "written at the opening";
    ShowWindowsBarPanel(WINDOWS_BAR_LISTS);
    EXPECT_EQ(L"Map of the land <Cec8d17ff>[N/A]<C>", Hint(WINDOWS_BAR_PANEL, L"BTN_MINIMAP"));
}

// Each window button toggles its window; closing the town overview drops the selected
// building, opening it selects none.
TEST_F(WindowsBarTest, WindowButtonsToggleTheirWindows)
{
    struct Case {
        const wchar_t* Button;
        int32_t        Window;
    };
    const Case cases[] = { { L"BTN_WINDOWS", 3 }, { L"BTN_JOB_BOARD", 14 }, { L"BTN_RESEARCH", 29 }, { L"BTN_TOWN_HALL", 31 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Window);
        HidePanel(c.Window);
        ClickAndUpdate(WINDOW_BUTTONS_PANEL, c.Button);
        EXPECT_TRUE(IsPanelVisible(c.Window)) << "opened";
        ClickAndUpdate(WINDOW_BUTTONS_PANEL, c.Button);
        EXPECT_FALSE(IsPanelVisible(c.Window)) << "closed";
        ClickAndUpdate(WINDOW_BUTTONS_PANEL, c.Button);
        EXPECT_TRUE(IsPanelVisible(c.Window)) << "opened again";
        HidePanel(c.Window);
    }
    CMVOrvaneProductionBuilding* building = new CMVOrvaneProductionBuilding;
    GameGlobal.Player.SelectedBuilding = building;
    ShowPanel(31);
    ClickAndUpdate(WINDOW_BUTTONS_PANEL, L"BTN_TOWN_HALL");
    EXPECT_FALSE(IsPanelVisible(31));
    EXPECT_EQ(nullptr, GameGlobal.Player.SelectedBuilding);
    GameGlobal.Player.SelectedBuilding = nullptr;
    delete building;

    HidePanel(WINDOW_BUTTONS_PANEL);
    ClickAndUpdate(WINDOW_BUTTONS_PANEL, L"BTN_WINDOWS");
    EXPECT_FALSE(IsPanelVisible(3)) << "a hidden row does nothing";
}

// The bar's three kinds: a kind's button closes the bar showing that kind and switches a
// bar showing another kind without closing it.
TEST_F(WindowsBarTest, KindButtonsOpenSwitchAndCloseTheBar)
{
    struct Step {
        const wchar_t* Button;
        bool           Open;
        int32_t        Kind;
    };
    const Step steps[] = { { L"BTN_EXIT", true, 2 },  { L"BTN_OPTIONS", true, 0 }, { L"BTN_VIEW", true, 1 },
                           { L"BTN_VIEW", false, 1 }, { L"BTN_VIEW", true, 1 },    { L"BTN_OPTIONS", true, 0 },
                           { L"BTN_OPTIONS", false, 0 } };
    for (const Step& s : steps) {
        ClickAndUpdate(WINDOW_BUTTONS_PANEL, s.Button);
        EXPECT_EQ(s.Open, IsPanelVisible(WINDOWS_BAR_PANEL)) << s.Button;
        EXPECT_EQ(s.Kind, WindowsBarKind) << s.Button;
    }
}

// The bar's first five buttons toggle their windows; the minimap's opening draws its outline.
TEST_F(WindowsBarTest, BarButtonsToggleTheirWindows)
{
    struct Case {
        const wchar_t* Button;
        int32_t        Window;
    };
    const Case cases[] = { { L"BTN_ANNUAL", 16 }, { L"BTN_RESIDENTS", 15 }, { L"BTN_BUILDINGS", 27 },
                           { L"BTN_JOB_STOCK", 17 }, { L"BTN_MINIMAP", 13 } };
    ShowWindowsBarPanel(WINDOWS_BAR_LISTS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Window);
        HidePanel(c.Window);
        ClickAndUpdate(WINDOWS_BAR_PANEL, c.Button);
        EXPECT_TRUE(IsPanelVisible(c.Window)) << "opened";
        ClickAndUpdate(WINDOWS_BAR_PANEL, c.Button);
        EXPECT_FALSE(IsPanelVisible(c.Window)) << "closed";
    }
    QEngine->Camera.Position = qeFloat3(12.0f, 300.0f, -40.0f);
    ClickAndUpdate(WINDOWS_BAR_PANEL, L"BTN_MINIMAP");
    EXPECT_FLOAT_EQ(12.0f, MinimapPanel.LastCameraPosition.x) << "the outline follows the camera at the opening";
    EXPECT_FLOAT_EQ(-40.0f, MinimapPanel.LastCameraPosition.z);
}

// Two quick-save clicks before the save runs leave one request named "QuickSave", with
// its picture and the saving line; the exit hides the HUD bars that are open and opens the
// main menu over the game.
TEST_F(WindowsBarTest, QuickSaveAndExitToTheMenu)
{
    ShowWindowsBarPanel(WINDOWS_BAR_GAME_MENU);
    ClickAndUpdate(WINDOWS_BAR_PANEL, L"BTN_QUICKSAVE");
    ClickAndUpdate(WINDOWS_BAR_PANEL, L"BTN_QUICKSAVE");
    EXPECT_EQ(1, GameGlobal.SaveRequest);
    EXPECT_EQ(1, GameGlobal.SavePictureFlag);
    EXPECT_EQ(std::wstring(L"QuickSave"), GameGlobal.SaveName);
    EXPECT_EQ(SPEED_WARNING_SAVING, SpeedWarningKind);

    for (int32_t id : { 4, 5, 8 }) {
        ShowPanel(id);
    }
    HidePanel(3);
    ClickAndUpdate(WINDOWS_BAR_PANEL, L"BTN_EXIT_TO_MENU");
    for (int32_t id : { 3, 4, 5, 8 }) {
        EXPECT_FALSE(IsPanelVisible(id)) << id;
    }
    EXPECT_TRUE(IsPanelVisible(41)) << "the main menu";
}

// The grid cycle from 0 and from the editor's 4: the mode, the overlay, the grid button's
// cells (its column, rows 0-57, 57-114, 114-171) and its tooltip; the bar's grid button
// completes tutorial step 8 once.
TEST_F(WindowsBarTest, TheGridButtonStepsTheCycle)
{
    QE_Assembly* overlay = new QE_Assembly;
    GameGlobal.PlacementGridModel = overlay;
    struct Step {
        int32_t        Mode;
        bool           Overlay;
        float          Left;
        const wchar_t* Hint;
    };
    const Step steps[] = {
        { 1, true, 728.0f, L"Grid: where buildings can stand <Cec8d17ff>[G]<C>" },
        { 2, true, 784.0f, L"Grid: how fertile the soil is <Cec8d17ff>[G]<C>" },
        { 3, true, 840.0f, L"Grid: the ore in the ground <Cec8d17ff>[G]<C>" },
        { 0, false, 672.0f, L"Grid: off <Cec8d17ff>[G]<C>" },
    };
    ResetTutorialSteps();
    ASSERT_GT(GameGlobal.TutorialSteps.ElementNum(), (uint32_t)GRID_TUTORIAL_STEP);
    GameGlobal.TutorialCurrentStep = GRID_TUTORIAL_STEP;
    ShowWindowsBarPanel(WINDOWS_BAR_VIEW);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Mode);
        ClickAndUpdate(WINDOWS_BAR_PANEL, L"BTN_GRID");
        EXPECT_EQ(s.Mode, QEngine->GridOverlayMode);
        EXPECT_EQ(s.Overlay, overlay->IsShown() != 0);
        CButton* button = Button(WINDOWS_BAR_PANEL, L"BTN_GRID");
        const float rows[4] = { 0.0f, 57.0f, 114.0f, 171.0f };
        for (uint32_t i = 0; i < 3; i++) {
            const qeFloat4 rect = GetSprite(*button->SpriteIds[i])->SourceRect;
            EXPECT_FLOAT_EQ(s.Left, rect.x);
            EXPECT_FLOAT_EQ(s.Left + 56.0f, rect.y);
            EXPECT_FLOAT_EQ(rows[i], rect.z);
            EXPECT_FLOAT_EQ(rows[i + 1], rect.w);
        }
        EXPECT_EQ(s.Hint, std::wstring(button->HintValKN));
        EXPECT_EQ(HINT_KIND_PLAIN_TEXT, button->HintSort);
    }
    EXPECT_EQ(2, GameGlobal.TutorialSteps[GRID_TUTORIAL_STEP]->State);

    // Modes outside the cycle step to 0: the map editor's 4, and a damaged negative one,
    // which must not index the mode table below its start.
    for (int32_t outside : { 4, 9, -1, -2, -7 }) {
        SCOPED_TRACE(outside);
        overlay->ShowAssembly(true, 0);
        QEngine->GridOverlayMode = outside;
        ToggleGridDisplayMode();
        EXPECT_EQ(0, QEngine->GridOverlayMode);
        EXPECT_FALSE(overlay->IsShown());
        const qeFloat4 rect = GetSprite(*Button(WINDOWS_BAR_PANEL, L"BTN_GRID")->SpriteIds[0])->SourceRect;
        EXPECT_FLOAT_EQ(672.0f, rect.x) << "the button does not show the mode off";
    }
    GameGlobal.PlacementGridModel = nullptr;
    delete overlay;
}

// The notice shows the "off" caption when it opens, then the mode's update caption each
// frame ("OPT_TOGGLEGRID" for mode 0); the editor's mode 4 keeps the last text; the
// background is 40 wider than the text, 40 high, centred on x 200 (cut towards zero).
TEST_F(WindowsBarTest, TheGridNoticeNamesTheModeOnAFittedBackground)
{
    struct Step {
        int32_t        Mode;                   // -1: the notice's show
        const wchar_t* Text;
    };
    const Step steps[] = {
        { -1, L"Grid: off <Cec8d17ff>[G]<C>" },
        { 0, L"Switch the grid on <Cec8d17ff>[G]<C>" },
        { 3, L"Grid: the ore in the ground <Cec8d17ff>[G]<C>" },
        { 4, L"Grid: the ore in the ground <Cec8d17ff>[G]<C>" },
        { 2, L"Grid: how fertile the soil is <Cec8d17ff>[G]<C>" },
    };
    CGuiPanel* panel = Panel(GRID_NOTICE_PANEL);
    CLabel*    label = panel->GetLabel(L"LAB_GRID_NOTIFICATION");
    CSprite3x3Holder* background = panel->GetSprite3x3Holder(L"SP3_BACKGROUND");
    std::vector<int32_t> widths;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Mode);
        if (s.Mode < 0) {
            ShowGridNoticePanel();
        } else {
            QEngine->GridOverlayMode = s.Mode;
            UpdateGridNoticePanel();
        }
        EXPECT_TRUE(IsPanelVisible(GRID_NOTICE_PANEL));
        EXPECT_TRUE(label->Visible);
        EXPECT_EQ(s.Text, std::wstring(label->GetText()));
        const int32_t width = label->GetTextWidth();
        EXPECT_GT(width, 0);
        EXPECT_FLOAT_EQ((float)width + 40.0f, background->Size.x);
        EXPECT_FLOAT_EQ(40.0f, background->Size.y);
        EXPECT_FLOAT_EQ((float)(int32_t)(200.0f - ((float)width + 40.0f) * 0.5f), background->Position.x);
        EXPECT_FLOAT_EQ(-30.0f, background->Position.y);
        widths.push_back(width);
    }
    EXPECT_GT(widths[0], 0);
    EXPECT_LT(widths[0], widths[2]) << "a longer caption widens the background";
    HidePanel(GRID_NOTICE_PANEL);
    QEngine->GridOverlayMode = 1;
    UpdateGridNoticePanel();
    EXPECT_EQ(std::wstring(L"Grid: how fertile the soil is <Cec8d17ff>[G]<C>"), label->GetText()) << "hidden: not refreshed";
}

// ---------------------------------------------------------------------------------
// The minimap

namespace {

// A view whose camera stands at the eye with the given right, up and forward axes.
qeMatrix ViewOf(const qeFloat3& eye, const qeFloat3& right, const qeFloat3& up, const qeFloat3& forward)
{
    qeMatrix world;
    MakeIdentityMatrix(world);
    const qeFloat3 rows[4] = { right, up, forward, eye };
    for (int r = 0; r < 4; r++) {
        world.m[r][0] = rows[r].x;
        world.m[r][1] = rows[r].y;
        world.m[r][2] = rows[r].z;
    }
    qeMatrix view;
    InvertMatrix(view, world);
    return view;
}

// A projection of a right-angled view (the corner rays leave at 45 degrees on both axes),
// with the vertical scale given.
qeMatrix ProjectionOf(float verticalScale)
{
    qeMatrix projection;
    MakeIdentityMatrix(projection);
    projection.m[1][1] = verticalScale;
    return projection;
}

} // namespace

TEST(MinimapPoints, AGroundPointLiesAt166PlusXQuarterAnd155MinusZQuarter)
{
    const struct {
        float X, Z, PanelX, PanelY;
    } cases[] = { { 0, 0, 166, 155 }, { 400, 0, 266, 155 }, { 0, 400, 166, 55 }, { -576, -576, 22, 299 },
                  { 448, 448, 278, 43 }, { -2, 6, 165.5f, 153.5f } };
    for (const auto& c : cases) {
        const qeFloat2 p = MinimapPoint(c.X, c.Z);
        EXPECT_FLOAT_EQ(c.PanelX, p.x) << c.X << " " << c.Z;
        EXPECT_FLOAT_EQ(c.PanelY, p.y) << c.X << " " << c.Z;
    }
}

TEST(MinimapPoints, APressWithinReachMovesTheFocusToThePointUnderIt)
{
    const struct {
        float PanelX, PanelY;
        bool  Reached;
        float X, Z;
    } cases[] = { { 166, 171, true, 0, -64 },   { 294, 43, true, 512, 448 }, { 38, 299, true, -512, -576 },
                  { 295, 171, false, 0, 0 },    { 166, 42, false, 0, 0 },    { 37, 100, false, 0, 0 },
                  { 176, 161, true, 40, -24 } };
    for (const auto& c : cases) {
        float x = 0.0f, z = 0.0f;
        EXPECT_EQ(c.Reached, MinimapPressTarget(qeFloat2(c.PanelX, c.PanelY), &x, &z)) << c.PanelX << " " << c.PanelY;
        if (c.Reached) {
            EXPECT_FLOAT_EQ(c.X, x) << c.PanelX << " " << c.PanelY;
            EXPECT_FLOAT_EQ(c.Z, z) << c.PanelX << " " << c.PanelY;
        }
    }
}

// Four corner rays of 45 degrees: a camera looking straight down sees a square around the
// point under it; a level camera's upper rays meet the ground behind it; a view whose rays
// all run level has corners that are not numbers.
TEST(MinimapPoints, TheOutlineIsWhereFourCornerRaysMeetTheGround)
{
    const qeFloat3 east(1, 0, 0), north(0, 0, 1), up(0, 1, 0), down(0, -1, 0);
    struct Case {
        const char* Name;
        qeFloat3    Eye, Right, Up, Forward;
        float       VerticalScale;
        bool        Numbers;
        float       P[4][2];
    };
    const Case cases[] = {
        { "down from 100 over the origin", qeFloat3(0, 100, 0), east, north, down, 1.0f, true,
          { { 141, 130 }, { 191, 130 }, { 191, 180 }, { 141, 180 } } },
        { "down from 50 over (400, -200)", qeFloat3(400, 50, -200), east, north, down, 1.0f, true,
          { { 253.5f, 192.5f }, { 278.5f, 192.5f }, { 278.5f, 217.5f }, { 253.5f, 217.5f } } },
        { "level at 10, looking north", qeFloat3(0, 10, 0), east, up, north, 1.0f, true,
          { { 168.5f, 157.5f }, { 163.5f, 157.5f }, { 168.5f, 152.5f }, { 163.5f, 152.5f } } },
        { "every ray level", qeFloat3(0, 10, 0), east, up, north, 1e30f, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        qeFloat2 p[4];
        EXPECT_EQ(c.Numbers, MinimapOutline(c.Eye, ViewOf(c.Eye, c.Right, c.Up, c.Forward), ProjectionOf(c.VerticalScale),
                                            1280.0f, 720.0f, p));
        for (int i = 0; i < 4; i++) {
            if (c.Numbers) {
                EXPECT_NEAR(c.P[i][0], p[i].x, 1e-3f) << "corner " << i;
                EXPECT_NEAR(c.P[i][1], p[i].y, 1e-3f) << "corner " << i;
            } else {
                EXPECT_TRUE(std::isnan(p[i].x)) << "corner " << i;
            }
        }
    }
}

namespace {

class MinimapPanelTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        GameGlobal.GameFlowState = EGPS_INGAME;
        QEngine->BackBufferWidth = 1280;
        QEngine->BackBufferHeight = 720;
        QEngine->GuiScaling = 0;
        SetCamera(qeFloat3(0, 100, 0), qeFloat3(1, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, -1, 0), 1.0f);
        SetCameraTarget(&QEngine->Camera, 7.0f, 9.0f);
        ShowPanel(MINIMAP_PANEL);
    }
    void TearDown() override
    {
        QEngine->GuiScaling = 1;
        QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
        QEngine->Camera = CCamera();
        TerrainNames.MiniMap[0] = 0;
        NewGameFixture::TearDown();
    }
    static void SetCamera(const qeFloat3& eye, const qeFloat3& right, const qeFloat3& up, const qeFloat3& forward,
                          float verticalScale)
    {
        QEngine->Camera.Position = eye;
        QEngine->Camera.View = ViewOf(eye, right, up, forward);
        QEngine->Camera.Projection = ProjectionOf(verticalScale);
    }
    static CSpriteLine* Line(int i)
    {
        const wchar_t* names[4] = { L"Line1", L"Line2", L"Line3", L"Line4" };
        return Panel(MINIMAP_PANEL)->GetSpriteLine(names[i]);
    }
    // A press on the picture at a panel point, in one frame of the panel's update.
    static void PressAt(float x, float y)
    {
        CGuiPanel* panel = Panel(MINIMAP_PANEL);
        const float scaleX = QEngine->GuiScaling ? QEngine->GuiScaleX : 1.0f;
        const float scaleY = QEngine->GuiScaling ? QEngine->GuiScaleY : 1.0f;
        Input.Cursor.renderPos = qeFloat2((panel->Position.x + x) * scaleX, (panel->Position.y + y) * scaleY);
        panel->GetSpriteHolder(L"SPR_MINIMAP")->Pressed = true;
        UpdateMinimapPanel();
        panel->GetSpriteHolder(L"SPR_MINIMAP")->Pressed = false;
    }
};

} // namespace

// The set-up's layout and the stamp target it publishes: the render target that
// "SPR_MAP_RT" shows (a texture id from 100000 on) and the brush's texture.
TEST_F(MinimapPanelTest, TheSetUpLaysOutThePanelAndPublishesTheStampTarget)
{
    CGuiPanel* panel = Panel(MINIMAP_PANEL);
    EXPECT_EQ(std::wstring(L"Map of the land"), panel->GetLabel(L"LAB_TITLE")->GetText());
    EXPECT_FLOAT_EQ(296.0f, panel->Size.x);
    EXPECT_FLOAT_EQ(306.0f, panel->Size.y);
    EXPECT_FLOAT_EQ(284.0f, panel->GetSprite3x3Holder(L"SP3_BACKGROUND")->Size.x);
    EXPECT_FLOAT_EQ(262.0f, panel->GetSprite3x3Holder(L"SP3_BACKGROUND")->Size.y);
    const CSprite* stamps = GetSprite(panel->GetSpriteHolder(L"SPR_MAP_RT")->MainSprite);
    ASSERT_NE(nullptr, stamps);
    ASSERT_GE(stamps->TextureId, TEXTURE_ID_RENDER_TARGET);
    ASSERT_NE(nullptr, MinimapStampTarget);
    EXPECT_EQ(stamps->TextureId, MinimapStampTarget->Id);
    EXPECT_EQ(std::wstring(L"MinimapStamps"), MinimapStampTarget->KeyName);
    EXPECT_EQ(GetSprite(panel->GetSpriteHolder(L"SPR_BRUSH")->MainSprite)->TextureId, MinimapBrushId);
    EXPECT_GE(MinimapBrushId, 0);
}

// The level's picture goes on "SPR_MINIMAP" (texture names are kept in lower case); a level
// that names none logs and keeps it.
TEST_F(MinimapPanelTest, TheLevelsPictureGoesOnTheMap)
{
    EXPECT_EQ(std::wstring(L"data\\textures\\gui\\black.dds"), HolderTexture(MINIMAP_PANEL, L"SPR_MINIMAP"));
    copywchar(L"Data\\Maps\\Thornmere\\Minimap.dds", TerrainNames.MiniMap);
    SetMapOnGameMinimapPanel();
    EXPECT_EQ(std::wstring(L"data\\maps\\thornmere\\minimap.dds"), HolderTexture(MINIMAP_PANEL, L"SPR_MINIMAP"));
    TerrainNames.MiniMap[0] = 0;
    LogCapture log;
    SetMapOnGameMinimapPanel();
    EXPECT_TRUE(log.Contains("Error! SetMapOnGameMinimapPanel minimap path not exist in level file!")) << log.Text();
    EXPECT_EQ(std::wstring(L"data\\maps\\thornmere\\minimap.dds"), HolderTexture(MINIMAP_PANEL, L"SPR_MINIMAP"));
}

// The outline's four lines join P1 to P2, P2 to P3, P3 to P4 and P4 to P1; a view with a
// corner that is not a number draws no outline, and the next good view draws it again.
TEST_F(MinimapPanelTest, TheOutlineJoinsTheCornersOrIsNotDrawn)
{
    UpdateMinimapViewOutline();
    const float p[4][2] = { { 141, 130 }, { 191, 130 }, { 191, 180 }, { 141, 180 } };
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const CSprite* sprite = GetSprite(Line(i)->Sprite);
        ASSERT_NE(nullptr, sprite);
        EXPECT_TRUE(Line(i)->Visible);
        EXPECT_NEAR(p[i][0], Line(i)->Position.x, 1e-3f);
        EXPECT_NEAR(p[i][1], Line(i)->Position.y, 1e-3f);
        EXPECT_NEAR(p[(i + 1) % 4][0] - p[i][0], sprite->Trans2.x - sprite->Trans.x, 1e-3f);
        EXPECT_NEAR(p[(i + 1) % 4][1] - p[i][1], sprite->Trans2.y - sprite->Trans.y, 1e-3f);
    }
    SetCamera(qeFloat3(0, 10, 0), qeFloat3(1, 0, 0), qeFloat3(0, 1, 0), qeFloat3(0, 0, 1), 1e30f);
    UpdateMinimapViewOutline();
    for (int i = 0; i < 4; i++) {
        EXPECT_FALSE(Line(i)->Visible) << i;
        EXPECT_FALSE(std::isnan(GetSprite(Line(i)->Sprite)->Trans.x)) << "no point that is not a number reaches line " << i;
    }
    SetCamera(qeFloat3(0, 100, 0), qeFloat3(1, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, -1, 0), 1.0f);
    UpdateMinimapViewOutline();
    for (int i = 0; i < 4; i++) {
        EXPECT_TRUE(Line(i)->Visible) << i;
    }
}

// The outline follows the camera on the first visible frame after a move and only then;
// a hidden panel updates nothing; its close button hides it.
TEST_F(MinimapPanelTest, TheOutlineFollowsAMovedCameraWhileShown)
{
    UpdateMinimapViewOutline();
    SetCamera(qeFloat3(400, 50, -200), qeFloat3(1, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, -1, 0), 1.0f);
    HidePanel(MINIMAP_PANEL);
    UpdateMinimapPanel();
    EXPECT_NEAR(141.0f, Line(0)->Position.x, 1e-3f) << "hidden: not refreshed";
    ShowPanel(MINIMAP_PANEL);
    UpdateMinimapPanel();
    EXPECT_NEAR(253.5f, Line(0)->Position.x, 1e-3f);
    EXPECT_NEAR(192.5f, Line(0)->Position.y, 1e-3f);
    EXPECT_FLOAT_EQ(400.0f, MinimapPanel.LastCameraPosition.x);

    Click(MINIMAP_PANEL, L"BTN_CLOSE");
    UpdateMinimapPanel();
    EXPECT_FALSE(IsPanelVisible(MINIMAP_PANEL));
}

// A press on the picture moves the camera's focus to the ground under it, with and without
// the interface scale; a press out of reach leaves it.
TEST_F(MinimapPanelTest, APressOnThePictureMovesTheCamerasFocus)
{
    const struct {
        bool  Scaled;
        float X, Y, FocusX, FocusZ;
    } cases[] = { { false, 166, 171, 0, -64 }, { false, 294, 43, 512, 448 }, { false, 295, 43, 512, 448 },
                  { true, 216, 121, 200, 136 }, { true, 100, 200, -264, -180 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.X);
        QEngine->GuiScaling = c.Scaled ? 1 : 0;
        QEngine->GuiScaleX = 1.5f;
        QEngine->GuiScaleY = 0.75f;
        PressAt(c.X, c.Y);
        EXPECT_FLOAT_EQ(c.FocusX, GetCameraTargetX(&QEngine->Camera));
        EXPECT_FLOAT_EQ(c.FocusZ, GetCameraTargetZ(&QEngine->Camera));
    }
}

// A footprint of more than two tiles each way is stamped into the cleared target in the
// stamp colour, four world units to a texel about ((x + 576) / 4, (z + 592) / 4); a smaller
// one, or one without a target, draws nothing.
TEST_F(MinimapPanelTest, FootprintsAreStampedIntoTheClearedTarget)
{
    ASSERT_NE(nullptr, MinimapStampTarget);
    InitRenderTargetTextures();
    copywchar(L"Data\\Maps\\Thornmere\\Minimap.dds", TerrainNames.MiniMap);
    SetMapOnGameMinimapPanel();                // the stamps start empty
    EXPECT_TRUE(StampMinimapFootprint(0.0f, 0.0f, 8, 8));        // texels 143..145 x 147..149
    EXPECT_TRUE(StampMinimapFootprint(-398.0f, 200.0f, 12, 8));  // texels 43..46 x 197..199
    EXPECT_FALSE(StampMinimapFootprint(200.0f, 200.0f, 2, 8)) << "two tiles wide";
    RenderTargetTexture* target = MinimapStampTarget;
    MinimapStampTarget = nullptr;
    EXPECT_FALSE(StampMinimapFootprint(100.0f, 100.0f, 8, 8)) << "no target";
    MinimapStampTarget = target;
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> texels = ReadTexels(target->Texture, &width, &height);
    ASSERT_EQ(256u, width);
    ASSERT_EQ(256u, height);
    const uint32_t stamp = 0xFF00C264, empty = 0;
    const struct {
        int      X, Y;
        uint32_t Texel;
    } cases[] = { { 143, 147, stamp }, { 144, 148, stamp }, { 142, 148, empty }, { 145, 147, empty },
                  { 144, 149, empty }, { 43, 197, stamp },  { 45, 198, stamp },  { 46, 198, empty },
                  { 42, 197, empty },  { 44, 199, empty },  { 194, 198, empty } };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Texel, texels[(size_t)c.Y * width + (size_t)c.X]) << c.X << ", " << c.Y;
    }
    ReleaseRenderTargetDrawing();
}
