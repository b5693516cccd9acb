// Panel placement: the alignment codes against the GUI area, moving a panel with its
// controls, keeping a resized panel on screen, and dragging.
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "GuiFixtures.h"

#include <gtest/gtest.h>

namespace {

// Runs a panel against a GUI area whose size and scale are written straight into the global
// QEngine. The fixture resets that area before a test and releases the panel's controls after it,
// so a test may change both freely. Positions come either from the Align helper, which sets size,
// start and code and then calls UpdateAlignment, or from small panel files that Load reads. The
// remaining tests move the panel, pull it back onto the screen and drag it, and compare exact
// coordinates.
const wchar_t* const Folder = L"PanelPlacementFixtures";

class PanelPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QEngine is global and TearDown leaves it alone, so it is created once and then reused.
        // The area below has to be set anew because an earlier test may have left a larger, scaled
        // one.
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass();
        }
        SetGuiArea(1920, 1080, false, 1.0f, 1.0f);
    }
    void TearDown() override
    {
        // The controls must go before the panel member is destroyed, because the panel's
        // destructor logs an error for lists that still hold elements.
        panel.ReleaseControls();
        ReleaseGuiStyles();
    }
    static void SetGuiArea(int width, int height, bool scaling, float scaleX, float scaleY)
    {
        QEngine->BackBufferWidth = width;
        QEngine->BackBufferHeight = height;
        QEngine->GuiScaling = scaling ? 1 : 0;
        QEngine->GuiScaleX = scaleX;
        QEngine->GuiScaleY = scaleY;
    }
    // Size, Position and Align are set first because UpdateAlignment works from them. AlignOffset
    // is not touched here, so an offset set by a test stays in force for its later calls.
    void Align(const char* name, float w, float h, float startX, float startY)
    {
        panel.Size = qeFloat2(w, h);
        panel.Position = qeFloat2(startX, startY);
        panel.Align = GetAlignFromString(std::wstring(name, name + strlen(name)).c_str());
        panel.UpdateAlignment();
    }
    CGuiPanel panel;
};

} // namespace

TEST_F(PanelPlacementTest, EachAlignmentCodeForAPanelNearEachEdge)
{
    // A 200 x 100 panel starting near each of the four edges; the start never matters
    // except for code 0.
    const struct { const char* Name; int32_t Code; float X; float Y; } cases[] = {
        { "aTopLeft", 1, 0, 0 },          { "aTopCenter", 2, 860, 0 },     { "aTopRight", 3, 1720, 0 },
        { "aBottomLeft", 4, 0, 980 },     { "aBottomCenter", 5, 860, 980 }, { "aBottomRight", 6, 1720, 980 },
        { "aCenter", 7, 860, 490 },       { "aCenterLeft", 8, 0, 490 },     { "aCenterRight", 9, 1720, 490 },
    };
    const qeFloat2 starts[] = { { 0, 500 }, { 1900, 500 }, { 900, 0 }, { 900, 1070 } };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Code, GetAlignFromString(std::wstring(c.Name, c.Name + strlen(c.Name)).c_str()));
        for (const qeFloat2& start : starts) {
            Align(c.Name, 200, 100, start.x, start.y);
            // The area less the panel leaves 1920 - 200 = 1720 and 1080 - 100 = 980. The right and
            // bottom codes use these in full, the centred ones half of them: 860 and 490.
            EXPECT_EQ(c.X, panel.Position.x) << c.Name << " from " << start.x << "," << start.y;
            EXPECT_EQ(c.Y, panel.Position.y) << c.Name << " from " << start.x << "," << start.y;
        }
    }
    for (const qeFloat2& start : starts) {
        // Case counts in alignment names: matched as code 7, this would land on 860, 490 from all
        // four starts.
        Align("acenter", 200, 100, start.x, start.y);            // unknown: stays where it is
        EXPECT_EQ(start.x, panel.Position.x);
        EXPECT_EQ(start.y, panel.Position.y);
    }
    EXPECT_EQ(0, GetAlignFromString(nullptr));
}

TEST_F(PanelPlacementTest, OffsetAndGuiAreaScaling)
{
    panel.AlignOffset = qeFloat2(5, -7);
    // The offset is added after centring: (1920 - 400) / 2 + 5 = 765 and (1080 - 300) / 2 - 7 =
    // 383.
    Align("aCenter", 400, 300, 0, 0);
    EXPECT_EQ(765.0f, panel.Position.x);
    EXPECT_EQ(383.0f, panel.Position.y);
    panel.AlignOffset = qeFloat2(0, 0);

    // With scaling on, the area is the back buffer divided by the scale, so x is 3840 / 2 - 100 =
    // 1820 and y is 2160 / 2 - 100 = 980.
    SetGuiArea(3840, 2160, true, 2.0f, 2.0f);
    Align("aBottomRight", 100, 100, 0, 0);
    EXPECT_EQ(1820.0f, panel.Position.x);
    EXPECT_EQ(980.0f, panel.Position.y);

    // With scaling off the factors of 2 have no effect: 2560 - 100 = 2460 and 1440 - 100 = 1340.
    SetGuiArea(2560, 1440, false, 2.0f, 2.0f);
    Align("aBottomRight", 100, 100, 0, 0);
    EXPECT_EQ(2460.0f, panel.Position.x);
    EXPECT_EQ(1340.0f, panel.Position.y);
}

TEST_F(PanelPlacementTest, OnlyBottomCenterTakesTheAbsoluteValueForWidePanels)
{
    // Both codes compute (1920 - 2120) / 2 = -100; the bottom one drops the sign, the top one
    // keeps it.
    Align("aBottomCenter", 2120, 100, 0, 0);
    EXPECT_EQ(100.0f, panel.Position.x);
    Align("aTopCenter", 2120, 100, 0, 0);
    EXPECT_EQ(-100.0f, panel.Position.x);
}

TEST_F(PanelPlacementTest, AlignInTheFileUsesTheSizeKnownAtThatMoment)
{
    std::wstring path = WriteFixture(Folder, L"align.pan",
        "Size: 100 100\nAlignOffset: 10 0\nAlign: aTopRight\nSize: 500 500\n"
        "Label: { KeyName: LAB_A Position: 4 5 }\n");
    panel.Load(path.c_str());
    // The width is still 100 when the Align line is read: 1920 - 100 + 10 = 1830. With the later
    // 500 it would be 1430. The label then adds its own 4.
    EXPECT_EQ(1830.0f, panel.Position.x);
    EXPECT_EQ(500.0f, panel.Size.x);
    EXPECT_EQ(1834.0f, panel.Label[0]->ScreenPosition.x);
}

TEST_F(PanelPlacementTest, MovingCarriesControlsButNotClipRectsOrVerticalRangeBars)
{
    std::wstring path = WriteFixture(Folder, L"move.pan",
        "Scissor: { Rect: 1 2 3 4 }\n"
        "Label: { Position: 10 10 }\nButton: { Position: 20 20 }\n"
        "SpriteHolder: { Position: 30 30 Sprite: { SourceRect: 0 8 0 8 } }\n"
        "DynamicRangeScrollBar: { Position: 40 40 }\nDynamicRangeScrollBar: { Position: 50 50 }\n");
    panel.Load(path.c_str());
    // Both bars load alike; only this flag makes the second one stay at 50 while the first moves
    // to 140.
    panel.DynamicRangeScrollBar[1]->Horizontal = false;
    panel.UpdateControlPositions(qeFloat2(100, 200));
    EXPECT_EQ(100.0f, panel.Position.x);
    EXPECT_EQ(110.0f, panel.Label[0]->ScreenPosition.x);
    EXPECT_EQ(220.0f, panel.Button[0]->ScreenPosition.y);
    EXPECT_EQ(130.0f, panel.SpriteHolder[0]->ScreenPosition.x);
    EXPECT_EQ(140.0f, panel.DynamicRangeScrollBar[0]->ScreenPosition.x);
    EXPECT_EQ(50.0f, panel.DynamicRangeScrollBar[1]->ScreenPosition.x);
    EXPECT_EQ(1, panel.ClipRect[0]->Rect[0]);
    EXPECT_EQ(4, panel.ClipRect[0]->Rect[3]);
}

TEST_F(PanelPlacementTest, PlaceInsideScreenPullsBackWithMargins)
{
    const struct { float X, Y, W, H, ExpectX, ExpectY; } cases[] = {
        { 1800, 900, 300, 200, 1600, 830 },                   // beyond the right and the bottom
        { 100, 100, 300, 200, 100, 100 },                     // inside: unchanged
        { 100, 100, 300, 1200, 100, 0 },                      // taller than the area
        { 100, 100, 2000, 100, -100, 100 },                   // wider: x is not clamped at 0
    };
    for (const auto& c : cases) {
        panel.Position = qeFloat2(c.X, c.Y);
        // A panel that sticks out is placed with a margin of 20 at the right and 50 at the bottom:
        // 1920 - 300 - 20 = 1600 and 1080 - 200 - 50 = 830. The tall case gives 1080 - 1200 - 50 =
        // -170, raised to 0, while the wide case keeps 1920 - 2000 - 20 = -100.
        PlacePanelInsideScreen(&panel, qeFloat2(c.W, c.H));
        EXPECT_EQ(c.ExpectX, panel.Position.x) << c.X << "," << c.Y;
        EXPECT_EQ(c.ExpectY, panel.Position.y) << c.X << "," << c.Y;
        EXPECT_EQ(c.W, panel.Size.x);
        EXPECT_EQ(c.W, panel.WindowFrame.FirstFrameSize.x);
        EXPECT_EQ(c.W - 42.0f, panel.DragRegion[2]);
        EXPECT_EQ(40.0f, panel.DragRegion[3]);
    }
}

TEST_F(PanelPlacementTest, DragFollowsThePointerInGuiUnits)
{
    SetGuiArea(3840, 2160, true, 2.0f, 2.0f);
    panel.Position = qeFloat2(100, 100);
    Input.Cursor.renderPos = qeFloat2(240, 260);              // (120, 130) in GUI units
    panel.StartDrag();
    EXPECT_TRUE(panel.Dragging);
    // The pointer was grabbed 20, 30 inside the panel. It is now at 220, 230 in GUI units, so the
    // panel goes to 200, 200.
    Input.Cursor.renderPos = qeFloat2(440, 460);
    panel.UpdateDrag();
    EXPECT_EQ(200.0f, panel.Position.x);
    EXPECT_EQ(200.0f, panel.Position.y);
    panel.StopDrag();
    Input.Cursor.renderPos = qeFloat2(0, 0);
    panel.UpdateDrag();
    EXPECT_EQ(200.0f, panel.Position.x);
}
