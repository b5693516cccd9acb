// Labels drawn with the data tree's fonts into a render target and read back: the
// glyphs' pixels lie where the layout puts them; and the label's pointer handling,
// measuring and safe defaults.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Initialising this constant registers the device environment before the tests start.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Label test", true), true);

class LabelGuiRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
    }
};
const auto* const Release = AddFileTestEnvironment(new LabelGuiRelease);

// The target's width and height, and also the row length used to index the pixels read back.
const int      SIDE = 256;
// The lowest byte is red and the highest is alpha, so 0xFF0000FF is opaque red.
const uint32_t BLACK = 0xFF000000u;
const uint32_t WHITE = 0xFFFFFFFFu;
const uint32_t RED = 0xFF0000FFu;

// The GUI's own target: SIDE pixels square, bound while it lives.
struct LabelTarget : TestRenderTarget {
    LabelTarget() : TestRenderTarget(SIDE) {}
};

class GuiLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        PrepareGuiDraw(SIDE);
        if (GetFontCount() == 0) {
            CreateFonts();                     // the data tree's English table
        }
        // Input and GuiMouseFree are globals, so a press or position set by an earlier test is
        // cleared here.
        Input.Cursor = MouseCursor{};
        GuiMouseFree = true;
    }
};

// Lit pixels of the large font's "H" (glyph pixels of 2 x 2 screen pixels): both stems
// on every row, the bar on row 3 only.
struct Probe {
    int         X, Y;
    uint32_t    Expected;
    const char* What;
};

} // namespace

TEST_F(GuiLabels, LabelTextIsDrawnWithRealGlyphsWhereTheLayoutPutsIt)
{
    // The expected pixels below depend on this font's glyph shapes and its 12 pixel step, so
    // another font 0 stops the test here.
    ASSERT_STREQ(L"Large", GetFont(0)->Name) << "font 0 of the data tree";
    CGuiPanel panel;
    // The sprite holder draws a white area, 4 * 25 = 100 by 4 * 14 = 56 pixels from 0, 200, under
    // the shadowed label: black shadows could not be seen on the black target. In the texts, <\n>
    // starts a new row and <C00FF00FF> switches the colour.
    panel.Load(WriteFixture(L"LabelFixtures", L"label.pan",
                            "Size: 256 256\n"
                            "SpriteHolder: { Position: 0 200 Sprite: { Texture: MorvaData\\Textures\\White.dds "
                            "SourceRect: 0 4 0 4 Scale: 25 14 } }\n"
                            "Label: { KeyName: LAB_SHADOW Position: 20 210 Size: 60 20\n"
                            "  Text: { Text: H Font: 0 Width: 60 Color: 1 0 0 1 Shadows: 2 } }\n"
                            "Label: { KeyName: LAB_LEFT Position: 20 30 Size: 200 40\n"
                            "  Text: { Text: HH Font: 0 Width: 200 } }\n"
                            "Label: { KeyName: LAB_RIGHT Position: 200 100 Size: 100 40\n"
                            "  Text: { Text: H Font: Large Align: taRight Width: 100 } }\n"
                            "Label: { KeyName: LAB_ROWS Position: 20 150 Size: 200 80\n"
                            "  Text: { Text: H<\\n>H Font: 0 Width: 200 Spacing: 30 Color: 1 0 0 1 } }\n"
                            "Label: { KeyName: LAB_HALF Position: 100 30 Size: 100 40\n"
                            "  Text: { Text: H<C00FF00FF>H<\\n>H Font: 0 Width: 100 Color: 1 1 1 0.5 } }\n"
                            "Button: { KeyName: BTN_GO Position: 150 200 Size: 80 30 Type: 1\n"
                            "  Text: { Text: H Font: 0 Align: taCenter Width: 80 } }\n")
                   .c_str());
    // If a block failed to load, the probes would miss for a reason that has nothing to do with
    // drawing, so the counts are checked first.
    ASSERT_EQ(5u, panel.Label.ElementNum());
    ASSERT_EQ(1u, panel.Button.ElementNum());
    LabelTarget target;
    const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
    ASSERT_EQ(pixels.size(), (size_t)(SIDE * SIDE));
    // A glyph pixel covers 2 x 2 screen pixels, so the H at 20, 30 has its left stem at x 20 to
    // 21, its right stem at 28 to 29 and its bar at y 36 to 37. The right-aligned H starts at 200
    // - 12 = 188. Half alpha over black gives 0x80, while applying it twice would give about 0x40.
    // The shadowed stem covers x 20 to 21, so its shadow shows at 22 and ends before 23.
    const Probe probes[] = {
        { 21, 31, WHITE, "first H, left stem, top row" },
        { 29, 31, WHITE, "first H, right stem" },
        { 25, 31, BLACK, "first H, between the stems on row 0" },
        { 25, 37, WHITE, "first H, bar on row 3" },
        { 25, 41, BLACK, "first H, between the stems below the bar" },
        { 31, 37, BLACK, "first H, the empty column after the glyph" },
        { 33, 31, WHITE, "second H, 12 pixels further" },
        { 45, 31, BLACK, "after the second H" },
        { 189, 101, WHITE, "right-aligned H ends at the label's x: its left stem" },
        { 197, 101, WHITE, "right-aligned H: its right stem" },
        { 201, 101, BLACK, "right of the right-aligned label's x" },
        { 21, 151, RED, "coloured text, first row" },
        { 21, 181, RED, "coloured text, second row 30 pixels lower" },
        { 21, 171, BLACK, "between the rows" },
        { 101, 31, 0xFF808080u, "alpha 0.5 draws at half, not squared" },
        { 113, 31, 0xFF008000u, "colour mark-up: green at the entry's half alpha" },
        { 101, 56, 0xFF008000u, "the mark-up colour goes on into the next row, still at half alpha" },
        { 185, 201, WHITE, "button text centred in its 80 pixels: (80 - 12) / 2 from its x" },
        { 151, 201, BLACK, "left of the centred button text" },
        { 21, 211, RED, "shadowed glyph itself, drawn over its shadows" },
        { 22, 211, BLACK, "shadow one pixel right of the stem" },
        { 23, 211, WHITE, "background beside the shadow" },
        { 20, 224, BLACK, "shadow one pixel below the stem" },
        { 20, 225, WHITE, "background below the shadow" },
    };
    for (const Probe& p : probes) {
        const uint32_t got = pixels[p.Y * SIDE + p.X];
        // Each channel is compared as a plain number from 0 to 255, with 2 steps of tolerance for
        // the rounding of the half-alpha pixels. On the packed value a small difference in alpha
        // would look enormous.
        for (int channel = 0; channel < 4; channel++) {
            const int want = (int)((p.Expected >> (8 * channel)) & 0xFF);
            const int have = (int)((got >> (8 * channel)) & 0xFF);
            EXPECT_NEAR(want, have, 2) << p.What << " at " << p.X << ", " << p.Y << " channel " << channel;
        }
    }
    panel.ReleaseControls();
}

TEST_F(GuiLabels, HoverPressAndScrollFollowThePointer)
{
    CGuiPanel panel;
    panel.Load(WriteFixture(L"LabelFixtures", L"hover.pan",
                            "Label: { KeyName: LAB_RIGHT Position: 500 100 Size: 100 30\n"
                            "  Text: { Text: ABCDEF Font: 0 Align: taRight Width: 100 } }\n"
                            "Label: { KeyName: LAB_SCROLL Position: 0 200 Size: 300 50 ScissorMode: 1\n"
                            "  Text: { Text: A<\\n>B<\\n>C<\\n>D Font: 0 Width: 300 Spacing: 25 } }\n"
                            "Label: { KeyName: LAB_EMPTY Position: 0 400 Size: 100 30 BlendMod: 1 }\n"
                            "Label: { KeyName: LAB_TWICE Position: 0 450 Size: 100 30\n"
                            "  Text: { Text: One } Text: { Text: Two } }\n")
                   .c_str());
    ASSERT_EQ(4u, panel.Label.ElementNum());
    CLabel* right = panel.Label[0];
    // The layout's x is the right edge here, so this width puts the text between 428 and 500.
    EXPECT_EQ(72, right->TextWidth) << "six glyphs of 12 pixels";
    struct Case {
        float X, Y;
        bool  Free, Pressed;
    };
    // The press counts only strictly inside the text: 428 and 500 miss while 429 hits. The label
    // covers y 100 to 130, so 131 misses, and a pointer that is not free never presses.
    const Case cases[] = {
        { 470, 110, true, true }, { 428, 110, true, false }, { 429, 110, true, true },
        { 500, 110, true, false }, { 470, 110, false, false }, { 470, 131, true, false },
    };
    for (const Case& c : cases) {
        Input.Cursor.renderPos = qeFloat2(c.X, c.Y);
        // The button stays pressed for all cases, so Pressed must be worked out anew by each
        // Update for the misses to read false after a hit.
        Input.Cursor.leftPressed = 1;
        GuiMouseFree = c.Free;
        right->Update();
        EXPECT_EQ(c.Pressed, right->Pressed) << c.X << ", " << c.Y;
        EXPECT_EQ(c.Free, GuiMouseFree) << "a label never takes the pointer";
    }
    Input.Cursor.leftPressed = 0;
    right->Update();
    EXPECT_FALSE(right->Pressed) << "one frame only";

    CLabel* scroll = panel.Label[1];
    // The content is 100 high in a box of 50, which leaves something to scroll.
    EXPECT_EQ(100.0f, scroll->TextScroll.ContentLength) << "four rows of 25 pixels";
    GuiMouseFree = true;
    Input.Cursor.renderPos = qeFloat2(100, 220);
    // leftPressed marks the frame in which the drag starts and leftDown keeps it going, so only
    // leftPressed is cleared before the next Update.
    Input.Cursor.leftPressed = 1;
    Input.Cursor.leftDown = 1;
    scroll->Update();
    Input.Cursor.leftPressed = 0;
    Input.Cursor.renderPos = qeFloat2(100, 210);
    scroll->Update();
    // Moving the pointer up from 220 to 210 scrolls forward by the same 10 pixels.
    EXPECT_EQ(10.0f, scroll->TextScroll.Offset);
    Input.Cursor.renderPos = qeFloat2(100, 600);   // the drag goes on outside the box
    scroll->Update();
    EXPECT_TRUE(scroll->TextScroll.Dragging);
    Input.Cursor.leftDown = 0;
    Input.Cursor.leftReleased = 1;
    scroll->Update();
    EXPECT_FALSE(scroll->TextScroll.Dragging);
    Input.Cursor.leftReleased = 0;
    // Scrolling moves the text entry and not the sprite: the entry's y is the sprite's y less the
    // offset.
    EXPECT_FLOAT_EQ(GetSprite(scroll->TextSprite)->Trans.y - scroll->TextScroll.Offset,
                    GetTextEntry(scroll->TextId())->Position.y);
    // A new text starts unscrolled and is measured again: one row of 25 pixels and five glyphs of
    // 12.
    scroll->SetText(L"Short");
    EXPECT_EQ(0.0f, scroll->TextScroll.Offset);
    EXPECT_EQ(25.0f, scroll->TextScroll.ContentLength);
    EXPECT_EQ(60, scroll->TextWidth);

    CLabel* empty = panel.Label[2];
    ASSERT_GE(empty->TextSprite, 0) << "a label without Text: still has a text sprite";
    // The label's BlendMod reaches the text sprite even though the fixture gives no Text block.
    EXPECT_EQ(1, GetSprite(empty->TextSprite)->BlendMod);
    empty->SetText(L"Now");
    EXPECT_STREQ(L"Now", empty->GetText());

    CLabel* twice = panel.Label[3];
    // With two Text blocks in one label the later one wins.
    EXPECT_STREQ(L"Two", twice->GetText());

    // This label belongs to no panel, so panel.ReleaseControls does not reach it and its text
    // sprite is released by hand below.
    CLabel centred;
    centred.InitDynamic(qeFloat4(1, 1, 1, 1), qeFloat2(0, 0), qeFloat2(200, 30));
    centred.Alignment = taCenter;
    centred.SetText(L"ABCD");
    EXPECT_EQ(76, centred.GetCenterOffset()) << "(200 - 48) / 2";
    centred.SetPosition(qeFloat2(40, 50));
    // SetPosition has to carry the text entry along, because the entry keeps a position of its
    // own.
    EXPECT_EQ(40.0f, GetTextEntry(centred.TextId())->Position.x);
    EXPECT_STREQ(L"DynamicLabClone", centred.KeyName);
    centred.ReleaseTextSprite();
    panel.ReleaseControls();
}

// Rows 0..4 hold 1..5 glyphs; a window of rows 2 to 4 draws rows 2 and 3 for taLeft and
// rows 2, 3 and 4 for taCenter, the first of them at the entry's y.
TEST_F(GuiLabels, RowWindowDependsOnTheAlignment)
{
    CGuiPanel panel;
    panel.Load(WriteFixture(L"LabelFixtures", L"window.pan",
                            "Size: 256 256\n"
                            "Label: { KeyName: LAB_LEFT Position: 10 10 Size: 120 100\n"
                            "  Text: { Text: H<\\n>HH<\\n>HHH<\\n>HHHH<\\n>HHHHH Font: 0 Width: 120 Spacing: 20 } }\n"
                            "Label: { KeyName: LAB_CENTRE Position: 130 10 Size: 120 100\n"
                            "  Text: { Text: H<\\n>HH<\\n>HHH<\\n>HHHH<\\n>HHHHH Font: 0 Width: 120 Spacing: 20 Align: "
                            "taCenter } }\n")
                   .c_str());
    ASSERT_EQ(2u, panel.Label.ElementNum());
    EXPECT_EQ(5, panel.Label[0]->GetTextRows());
    // The windows are set after loading and before the draw that they limit.
    SetTextRowWindow(panel.Label[0]->TextId(), 2, 4);
    SetTextRowWindow(panel.Label[1]->TextId(), 2, 4);
    LabelTarget target;
    const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
    // Left stem of the k-th glyph (from 0) of a row drawn from x at y.
    auto stem = [&](int x, int y, int k) { return pixels[(y + 1) * SIDE + x + 12 * k + 1]; };
    // Here X and Y give a glyph's top left corner, and the lambda adds the one pixel that lands on
    // its stem. The third glyph starts 2 * 12 = 24 pixels in. Rows are 20 apart, so the third
    // drawn row is at 10 + 40 = 50. The fifth glyph of the centred row 4 starts at 130 + 30 + 48 =
    // 208, the same x as 130 + 42 + 36.
    const Probe probes[] = {
        { 10 + 24, 10, WHITE, "taLeft: row 2 (three glyphs) at the entry's y" },
        { 10 + 36, 10, BLACK, "taLeft: no fourth glyph on the first drawn row" },
        { 10 + 36, 30, WHITE, "taLeft: row 3 (four glyphs) one row lower" },
        { 10, 50, BLACK, "taLeft: row 4 is outside its window" },
        { 130 + 42, 10, WHITE, "taCenter: row 2 centred, (120 - 36) / 2 in" },
        { 130 + 30, 50, WHITE, "taCenter: row 4 drawn, centred (120 - 60) / 2 in" },
        { 130 + 42 + 36, 50, WHITE, "taCenter: the fifth glyph of row 4" },
    };
    for (const Probe& p : probes) {
        // The glyph's offset is already part of X, so k stays 0. The text is opaque white on
        // black, so the pixels can be compared exactly.
        EXPECT_EQ(p.Expected, stem(p.X, p.Y, 0)) << p.What;
    }
    panel.ReleaseControls();
}
