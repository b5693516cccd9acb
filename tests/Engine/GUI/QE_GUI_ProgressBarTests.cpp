// Progress bars: the fill for values inside, below and above the range, ranges that
// do not start at 0 and ranges or image lengths of 0; three-sprite bars; the block
// reader with sub-blocks it does not know; the bar updated by its panel and drawn.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_RenderDevice.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fill tests build bars in code, the panel tests read them from text, and the last test draws
// one and probes its pixels. In each case Update turns BarPosition into sprite scales, clamping it
// to PositionMin and PositionMax first. The fill is the value's share of the range times
// GraphicWidth, divided by Width to give a scale. A bar holds sprite ids, not sprites, so the
// tests look sprites up by id and release them when done. The device is registered here while
// globals are initialised, before the tests run.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Progress bar test", true), true);

// The pointer is not used again; the initialiser is there for its call, which has to happen before
// the tests start.
const auto* const GuiRelease = AddGuiReleaseEnvironment();

const wchar_t* const Folder = L"ProgressBarFixtures";

// A bar of the given sprites, each 20 x 10 texels, at relative position (10, 30).
void MakeBar(CProgressBar& bar, int sprites, int32_t minimum, int32_t maximum, float graphicWidth, float width)
{
    bar.Position = qeFloat2(10.0f, 30.0f);
    bar.PositionMin = minimum;
    bar.PositionMax = maximum;
    bar.GraphicWidth = graphicWidth;
    bar.Width = width;
    for (int i = 0; i < sprites; i++) {
        int32_t id = CreateSprite();
        GetSprite(id)->Init();
        GetSprite(id)->SourceRect = qeFloat4(0.0f, 20.0f, 0.0f, 10.0f);
        // The offsets put the sprites side by side, at 0, 20 and 40 from the bar's position.
        GetSprite(id)->Offset = qeFloat2(20.0f * i, 0.0f);
        *bar.Sprites.Add(new int32_t) = id;
        // SpriteCount is kept in step with the Sprites list by hand, as Update decides by the
        // number of sprites what to do.
        bar.SpriteCount++;
    }
    // Comes after the loop, because it places the sprites the bar has by now.
    bar.SetPosition(bar.Position);
}

// The list holds pointers to ids, hence the dereference before the lookup.
CSprite* Entry(const CProgressBar& bar, uint32_t i) { return GetSprite(*bar.Sprites[i]); }

} // namespace

TEST(ProgressBarFill, OneSpriteFillFollowsTheValueInsideTheRange)
{
    struct Case {
        int32_t     Min, Max;
        float       GraphicWidth, Width;
        int32_t     Value;
        int32_t     Clamped;
        float       Scale;
        const char* What;
    };
    // First row: 50 of 100 is half, half of 200 pixels is 100, and 100 over an image length of 20
    // gives scale 5. The rows with minimum 50 show that the share is counted from the minimum: 100
    // in 50..150 is also half. A range or Width of 0 would be a divisor, so these rows expect an
    // empty bar.
    const Case cases[] = {
        { 0, 100, 200, 20, 50, 50, 5.0f, "half of the range: a fill of 100 pixels" },
        { 0, 100, 200, 20, 150, 100, 10.0f, "above the maximum: clamped, full" },
        { 0, 100, 200, 20, -7, 0, 0.0f, "below the minimum: clamped, empty" },
        { 50, 150, 200, 20, 100, 100, 5.0f, "minimum 50: half of the range is half full" },
        { 50, 150, 200, 20, 150, 150, 10.0f, "minimum 50: the maximum is full" },
        { 50, 150, 200, 20, 10, 50, 0.0f, "minimum 50: below it, empty" },
        { 0, 0, 200, 20, 0, 0, 0.0f, "range 0: empty, no division" },
        { 10, 10, 200, 20, 30, 10, 0.0f, "minimum equal to maximum: empty" },
        { 0, 100, 200, 0, 40, 40, 0.0f, "image length 0: empty" },
    };
    for (const Case& c : cases) {
        CProgressBar bar;
        MakeBar(bar, 1, c.Min, c.Max, c.GraphicWidth, c.Width);
        // Set directly on the field, so a value outside the range is stored as it is until Update
        // clamps it.
        bar.BarPosition = c.Value;
        bar.Update();
        EXPECT_EQ(c.Clamped, bar.BarPosition) << c.What;
        EXPECT_FLOAT_EQ(c.Scale, Entry(bar, 0)->Scale.x) << c.What;
        // A horizontal fill must leave the other axis alone.
        EXPECT_FLOAT_EQ(1.0f, Entry(bar, 0)->Scale.y) << c.What;
        // Sprites come from CreateSprite and are looked up by id, so each pass gives its own back
        // before the next bar is made.
        bar.ReleaseSprites();
    }
}

TEST(ProgressBarFill, ThreeSpritesHideAtTheMinimumAndPlaceTheEndCap)
{
    CProgressBar bar;
    MakeBar(bar, 3, 20, 120, 100, 10);
    // The bar starts at 20, so this value means empty. The caps have a length of their own, and an
    // empty bar must hide them along with the middle.
    bar.BarPosition = 20;
    bar.Update();
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_FALSE(Entry(bar, i)->Visible) << "entry " << i << " at the minimum";
    }
    bar.BarPosition = 30;                      // a tenth of the range: 10 of 100 pixels
    bar.Update();
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_TRUE(Entry(bar, i)->Visible) << "entry " << i << " one step above the minimum";
    }
    // A tenth of 100 pixels is 10, and over a Width of 10 that is scale 1 for the middle sprite.
    EXPECT_FLOAT_EQ(1.0f, Entry(bar, 1)->Scale.x);
    EXPECT_FLOAT_EQ(10.0f, Entry(bar, 0)->Trans.x) << "the start cap stays where it was put";
    // The middle sprite stands at 10 + 20 = 30 and is 10 pixels long after scaling, so the end cap
    // begins at 40.
    EXPECT_FLOAT_EQ(30.0f + 1.0f * 10.0f, Entry(bar, 2)->Trans.x) << "end cap after the middle";
    EXPECT_FLOAT_EQ(30.0f, Entry(bar, 2)->Trans.y);
    bar.ReleaseSprites();
}

TEST(ProgressBarFill, BarsOfOtherSpriteCountsStayAsLoaded)
{
    // Update fills bars of one or three sprites; these counts fall outside both forms.
    for (int count : { 0, 2, 4 }) {
        CProgressBar bar;
        MakeBar(bar, count, 0, 100, 200, 20);
        bar.BarPosition = 500;
        bar.Update();
        EXPECT_EQ(500, bar.BarPosition) << count << " sprites: the value is not even clamped";
        for (uint32_t i = 0; i < bar.Sprites.ElementNum(); i++) {
            EXPECT_FLOAT_EQ(1.0f, Entry(bar, i)->Scale.x) << count << " sprites, entry " << i;
        }
        // With two sprites the call is GetSpriteIndex(5, 2) and must fall back to the id of the
        // first entry. Without sprites there is no entry to read, and the answer is 0.
        EXPECT_EQ(count == 0 ? 0 : *bar.Sprites[0], bar.GetSpriteIndex(count + 3, count));
        bar.ReleaseSprites();
    }
}

TEST(ProgressBarFill, VerticalBarGrowsUpwardFromItsBaseLine)
{
    CProgressBar bar;
    MakeBar(bar, 1, 0, 100, 200, 20);
    // MakeBar does not set the direction; the tests above fill along x without it, so a new bar is
    // horizontal.
    bar.Horizontal = false;
    bar.BarPosition = 25;
    bar.Update();
    EXPECT_FLOAT_EQ(2.5f, Entry(bar, 0)->Scale.y);
    // A quarter of 200 is 50 pixels, so the sprite's top moves to 30 + 200 - 50 = 180. The lower
    // end stays at 230 for any value.
    EXPECT_FLOAT_EQ(30.0f + 200.0f - 2.5f * 20.0f, Entry(bar, 0)->Trans.y);
    bar.ReleaseSprites();
}

// Keeps one panel for bars read from text. The panel is not in PanelTable, so UpdateGuiPanels does
// not reach it, and tests call Update on its bars themselves or load a separate panel through a
// list.
class ProgressBarPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->FrameDelta = 0.016f;
        Input.Cursor = MouseCursor{};
    }
    void TearDown() override { Panel.ReleaseControls(); }
    CGuiPanel* Load(const std::string& text)
    {
        // A test may load several texts in turn; dropping the old controls first makes index 0 the
        // bar of the newest text.
        Panel.ReleaseControls();
        Panel.Load(WriteFixture(Folder, L"bar.pan", text).c_str());
        return &Panel;
    }
    CGuiPanel Panel;
};

TEST_F(ProgressBarPanel, BlockReadsItsValuesAndPlacesItsSprites)
{
    LogCapture log;
    // The Text block has braces of its own inside the bar. The reader must step over it as a
    // whole, or its closing brace would end the bar early and the sprites after it would be lost.
    Load("Position: 100 50\n"
         "ProgressBar: PRB_Load {\n"
         "  KeyName: PRB_Load Position: 10 20 Horizontal: 1 BarPosition: 40 PositionMin: 5 PositionMax: 90\n"
         "  GraphicWidth: 300 Width: 30 HintPosition: 1 Color: 1 0 0\n"
         "  Text: { Font: F0 Text: nothing }\n"
         "  Sprite: { Trans: 2 3 SourceRect: 0 30 0 8 }\n"
         "  Sprite: { Trans: 4 0 SourceRect: 0 30 0 8 Color: 0 1 0 }\n"
         "  Sprite: { SourceRect: 0 30 0 8 }\n"
         "}\n"
         "SpriteHolder: { KeyName: SPR_After }\n");
    ASSERT_EQ(1u, Panel.ProgressBar.ElementNum());
    const CProgressBar* bar = Panel.ProgressBar[0];
    EXPECT_EQ(std::wstring(L"PRB_Load"), bar->KeyName);
    EXPECT_EQ(40, bar->BarPosition);
    EXPECT_EQ(5, bar->PositionMin);
    EXPECT_EQ(90, bar->PositionMax);
    EXPECT_FLOAT_EQ(300.0f, bar->GraphicWidth);
    EXPECT_FLOAT_EQ(30.0f, bar->Width);
    EXPECT_TRUE(bar->HintPosition);
    EXPECT_TRUE(bar->OwnColor);
    // These flags record which keys the text itself gave, apart from the values they carried.
    EXPECT_TRUE(bar->GivenBarKeys[PGK_PositionMax]);
    EXPECT_TRUE(bar->GivenBarKeys[PGK_Horizontal]);
    EXPECT_TRUE(bar->GivenBarKeys[PGK_HintPosition]);
    ASSERT_EQ(3, bar->SpriteCount) << "the Text: sub-block adds no entry";
    // The sprite's Trans is added to the bar's position: 10 + 2 across and 20 + 3 down. The
    // panel's own position goes into ScreenPosition only, 100 + 10.
    EXPECT_FLOAT_EQ(12.0f, Entry(*bar, 0)->Trans.x);
    EXPECT_FLOAT_EQ(23.0f, Entry(*bar, 0)->Trans.y);
    EXPECT_FLOAT_EQ(110.0f, bar->ScreenPosition.x);
    EXPECT_FLOAT_EQ(1.0f, Entry(*bar, 0)->Color.x) << "the bar's colour handed down";
    EXPECT_FLOAT_EQ(0.0f, Entry(*bar, 0)->Color.y);
    EXPECT_FLOAT_EQ(1.0f, Entry(*bar, 1)->Color.y) << "a sprite's own colour kept";
    ASSERT_EQ(1u, Panel.SpriteHolder.ElementNum()) << "the control after the bar is read as its own";
    EXPECT_EQ(std::wstring(L"SPR_After"), Panel.SpriteHolder[0]->KeyName);
    // Range 5..90, Width 30 and three sprites make a bar that can show its value, so none of the
    // warnings of the next test may appear.
    EXPECT_FALSE(log.Contains("Warning! CProgressBar <PRB_Load>"));
}

TEST_F(ProgressBarPanel, BarsThatCannotShowTheirValueAreReportedAndStayEmpty)
{
    struct Case {
        const char* Block;
        const char* Line;
    };
    // Four ways to have no fill: a range of 0, a missing Width, two sprites, and none. Keys left
    // out count as 0, as the expected texts show for PositionMin and Width.
    const Case cases[] = {
        { "KeyName: PRB_NoRange PositionMax: 0 Width: 10 Sprite: { SourceRect: 0 10 0 4 }",
          "Warning! CProgressBar <PRB_NoRange> range 0..0" },
        { "KeyName: PRB_NoWidth PositionMax: 10 Sprite: { SourceRect: 0 10 0 4 }",
          "Warning! CProgressBar <PRB_NoWidth> range 0..10, Width 0" },
        { "KeyName: PRB_Two PositionMax: 10 Width: 10 Sprite: { } Sprite: { }",
          "Warning! CProgressBar <PRB_Two> has 2 sprites" },
        { "KeyName: PRB_None PositionMax: 10 Width: 10", "Warning! CProgressBar <PRB_None> has 0 sprites" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        Load(std::string("ProgressBar: { ") + c.Block + " BarPosition: 5 }\n");
        ASSERT_EQ(1u, Panel.ProgressBar.ElementNum()) << c.Line;
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
        CProgressBar* bar = Panel.ProgressBar[0];
        bar->Update();
        // Only the range and Width cases have one sprite and so a fill to check. With two sprites
        // the scale is not touched, and with none there is no entry 0.
        if (bar->SpriteCount == 1) {
            EXPECT_FLOAT_EQ(0.0f, Entry(*bar, 0)->Scale.x) << c.Line;
        }
    }
}

TEST_F(ProgressBarPanel, PanelUpdateClampsAndFillsTheBar)
{
    WriteFixture(Folder, L"update.pan",
                 "ProgressBar: { KeyName: PRB_Update PositionMin: 0 PositionMax: 10 GraphicWidth: 100 Width: 10 "
                 "Sprite: { SourceRect: 0 10 0 4 } }\n");
    // This test needs a panel in PanelTable, because UpdateGuiPanels works on the loaded and shown
    // panels and not on the fixture's own.
    LoadPanelList(WriteFixture(Folder, L"Panels.pan", "ProgressBarFixtures\\update.pan\n").c_str());
    ShowPanel(0);
    CProgressBar* bar = PanelTable[0]->ProgressBar[0];
    bar->BarPosition = 25;
    UpdateGuiPanels();
    EXPECT_EQ(10, bar->BarPosition);
    // The full range is 100 pixels over a Width of 10, so scale 10; the value 4 further down gives
    // 40 pixels and scale 4.
    EXPECT_FLOAT_EQ(10.0f, Entry(*bar, 0)->Scale.x);
    bar->BarPosition = 4;
    UpdateGuiPanels();
    EXPECT_FLOAT_EQ(4.0f, Entry(*bar, 0)->Scale.x);
    // TearDown releases only the fixture's Panel, so the panels loaded through the list are
    // released here.
    ReleaseGuiStyles();
    PanelDrawOrder.DeleteAllPointers();
}

TEST(ProgressBarDraw, FillIsDrawnAsLongAsTheValue)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 256;
    // The target has the same size as the panel, which stands at the origin, so pixel and panel
    // coordinates are the same.
    PrepareGuiDraw(side);
    CreateDirectoryW(Folder, nullptr);
    const uint32_t black = 0xFF000000u, yellow = 0xFF00FFFFu;
    // Written before the panel is loaded, since the panel's text names this texture.
    WriteFileBytes(L"ProgressBarFixtures\\Yellow.dds", SolidDds(8, yellow));
    CGuiPanel panel;
    panel.Load(WriteFixture(Folder, L"draw.pan",
                            "Size: 256 256\n"
                            "ProgressBar: { Position: 20 40 PositionMin: 10 PositionMax: 110 GraphicWidth: 200 Width: 8 "
                            "BarPosition: 35 Sprite: { Texture: ProgressBarFixtures\\Yellow.dds SourceRect: 0 8 0 8 "
                            "Scale: 1 2 } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.ProgressBar.ElementNum());
    // (35 - 10) / 100 of 200 pixels is 50, a scale of 6.25 on 8 texels. The fill then covers x 20
    // to 70 and, with Scale 2 down, y 40 to 56. Without this call the sprite would keep the scale
    // from the text.
    panel.ProgressBar[0]->Update();            // a quarter of the range: 50 of 200 pixels

    std::vector<uint32_t> pixels;
    {
        // The target lives in its own block, so it is gone before the checks; the pixels have been
        // copied out by then.
        TestRenderTarget target(side);
        ASSERT_NE(nullptr, target.Texture);
        pixels = DrawPanelInto(&panel, target);
    }
    // Must hold before the probes, which index the pixels row by row without a check of their own.
    ASSERT_EQ(pixels.size(), (size_t)(side * side));
    struct Probe {
        int         X, Y;
        uint32_t    Expected;
        const char* What;
    };
    // The probes sit two or three pixels to either side of an edge: 18 and 22 around 20, 67 and 73
    // around 70, 54 and 58 around 56. Blending right on an edge cannot upset them, but a fill of a
    // wrong length does.
    const Probe probes[] = {
        { 22, 44, yellow, "start of the fill" },
        { 67, 54, yellow, "end of the fill, 50 pixels long and 16 high" },
        { 73, 44, black, "past the fill" },
        { 40, 58, black, "below the fill" },
        { 18, 44, black, "before the bar" },
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(p.Expected, pixels[p.Y * side + p.X]) << p.What << " at " << p.X << ", " << p.Y;
    }
    panel.ReleaseControls();
}
