// The text overlay: lines printed, keyed, cut to their buffers, refreshed and aged; the
// commands; an overlay drawn into a render target while its line lives and gone after.
#include "QE_GUI_TextOverlay.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Text overlay test", true), true);

// Overlays, GUI and fonts are kept from test to test and given back once here. The order runs from
// user to used: overlays hold panels with GUI controls, and the labels in those measure their rows
// in a font.
class OverlayReleaseEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseAllOverlays();
        ReleaseGui();
        ReleaseFonts();
    }
};
const auto* const OverlayRelease = AddFileTestEnvironment(new OverlayReleaseEnvironment);

const int SIDE = 256;

// The overlays are global, so every test starts by rebuilding them through commands, emptying
// their lines and selecting overlay 0. Tests then print lines, run frames with command 4, or the
// collecting step alone, and look at the line lists, the draw count or the rendered pixels.
class Overlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        PrepareGuiRoot();
        PrepareGuiDraw(SIDE);
        // Half-second frames make ageing easy to follow: a line of 0.8 s has 0.3 s left after one
        // frame and is used up by the second.
        QEngine->FrameDelta = 0.5f;
        if (GetFontCount() == 0) {
            CreateFonts();                     // the lines' labels measure their rows in the data tree's font
        }
        // Command 1 releases what an earlier test left, so it has to come before the others.
        TextOverlayCommand(1);
        TextOverlayCommand(0);
        TextOverlayCommand(2);
        // The bound is inclusive because the default overlay sits after the numbered ones. The
        // lists are emptied by hand, since releasing the overlays keeps their lines and those of
        // the test before would be counted.
        for (int i = 0; i <= OVERLAY_COUNT; i++) {
            GetOverlay(i)->Lines.Size = 0;
        }
        CurrentOverlayIndex = 0;
    }
    static int Lines(int overlay) { return GetOverlay(overlay)->Lines.Size; }
    // The reference points into the overlay's list, so read it before the next print or frame
    // changes that list.
    static const OverlayLine& Line(int overlay, int i) { return GetOverlay(overlay)->Lines[i]; }
};

} // namespace

TEST_F(Overlay, PrintingChoosesTheOverlayAndFormats)
{
    // Zero is the lowest time accepted. NaN has a row of its own because it compares false with
    // everything, so a plain test for less than zero would let it through.
    const struct {
        int         Index;
        float       Time;
        int         Overlay;                 // where the line lands, -1 nowhere
        const char* What;
    } rows[] = {
        { 0, 0.0f, 0, "overlay 0" },
        { 9, 1.0f, 9, "overlay 9" },
        { 12, 1.0f, 10, "index 12 prints into the default overlay" },
        { -1, 1.0f, -1, "a negative index prints nothing" },
        { 3, -1.0f, -1, "a negative time prints nothing" },
        { 3, NAN, -1, "a time that is not a number prints nothing" },
    };
    for (const auto& row : rows) {
        TextOverlayCommand(1);
        TextOverlayCommand(0);
        for (int i = 0; i <= 10; i++) {
            GetOverlay(i)->Lines.Size = 0;
        }
        CurrentOverlayIndex = row.Index;
        GameTextOverlay.PrintToScreen(row.Time, nullptr, L"FPS:%0.1f", 59.94);
        for (int i = 0; i <= 10; i++) {
            // All eleven lists are checked, so a line that landed in a second overlay as well
            // would be noticed.
            EXPECT_EQ(i == row.Overlay ? 1 : 0, Lines(i)) << row.What << ", overlay " << i;
        }
        if (row.Overlay >= 0) {
            EXPECT_EQ(GetOverlay(row.Overlay), GetCurrentOverlay()) << row.What;
            // 59.94 with one decimal is rounded to 59.9.
            EXPECT_STREQ(L"FPS:59.9", Line(row.Overlay, 0).Text) << row.What;
            EXPECT_TRUE(Line(row.Overlay, 0).Active);
            EXPECT_EQ(row.Time, Line(row.Overlay, 0).Time);
        }
    }
    // A negative index leaves no current overlay. Selecting the first one repairs that state: it
    // returns overlay 0 and also sets the index back to 0.
    CurrentOverlayIndex = -1;
    GameTextOverlay.PrintToScreen(1.0f, nullptr, L"x");
    EXPECT_EQ(nullptr, GetCurrentOverlay());
    EXPECT_EQ(&GameTextOverlay, SelectFirstOverlay());
    EXPECT_EQ(0, GetCurrentOverlayIndex());
}

TEST_F(Overlay, KeyedLinesAreReplacedAndUnkeyedOnesAdded)
{
    // The second print with key A overwrites entry 0 in place, text and time both, and does not
    // move it to the end. Two prints with an empty key add two lines, and a lower-case a is a
    // different key, which makes 1 + 2 + 1 = 4.
    GameTextOverlay.PrintToScreen(2.0f, L"A", L"first");
    GameTextOverlay.PrintToScreen(3.0f, L"A", L"second");
    GameTextOverlay.PrintToScreen(1.0f, L"", L"plain");
    GameTextOverlay.PrintToScreen(1.0f, L"", L"plain");
    GameTextOverlay.PrintToScreen(1.0f, L"a", L"other case");
    ASSERT_EQ(4, Lines(0));
    EXPECT_STREQ(L"second", Line(0, 0).Text);
    EXPECT_EQ(3.0f, Line(0, 0).Time);
    EXPECT_STREQ(L"A", Line(0, 0).Key);
    EXPECT_STREQ(L"plain", Line(0, 2).Text);
    EXPECT_STREQ(L"a", Line(0, 3).Key);
    // Updating with an empty text keeps the line but makes it inactive.
    GameTextOverlay.PrintToScreen(3.0f, L"A", L"");
    EXPECT_FALSE(Line(0, 0).Active);
}

// Texts and keys longer than their buffers are cut and said so; nothing is written past them.
TEST_F(Overlay, LongTextsAndKeysAreCut)
{
    // Both strings are well past their buffers. The text is passed through a format, so the cut is
    // tested on the formatted result and not on the format string.
    const std::wstring longText(5000, L'x');
    const std::wstring longKey(100, L'k');
    LogCapture log;
    GameTextOverlay.PrintToScreen(1.0f, longKey.c_str(), L"%s", longText.c_str());
    ASSERT_EQ(1, Lines(0));
    // One element of each buffer is kept for the terminating zero, hence capacity less one.
    EXPECT_EQ((size_t)OVERLAY_TEXT_CAPACITY - 1, wcslen(Line(0, 0).Text));
    EXPECT_EQ((size_t)OVERLAY_KEY_CAPACITY - 1, wcslen(Line(0, 0).Key));
    EXPECT_TRUE(log.Contains("PrintToScreen text cut"));
}

TEST_F(Overlay, FrameRefreshesDrawsAndAges)
{
    // Each row follows one line through three frames. The line is used up in the second frame but
    // stays listed until the third drops it undrawn, hence 1, 1, 0. A Command of -1 sends none,
    // and in the last two rows the time stands still, so the line survives all three.
    const struct {
        const char* What;
        const wchar_t* Text;
        int         Command;                 // before the frame
        int         DrawnAfterFrames[3];     // draw count after each of three frames
        int         LinesAfterFrames[3];
    } rows[] = {
        { "a line of 0.8 s with 0.5 s frames", L"shown", -1, { 1, 1, 0 }, { 1, 1, 0 } },
        { "a line whose text is empty is kept and aged but not drawn", L"", -1, { 0, 0, 0 }, { 1, 1, 0 } },
        { "disabled: nothing runs", L"shown", 3, { 0, 0, 0 }, { 1, 1, 1 } },
        { "released: lines are kept, nothing is drawn", L"shown", 1, { 0, 0, 0 }, { 1, 1, 1 } },
    };
    for (const auto& row : rows) {
        TextOverlayCommand(1);
        TextOverlayCommand(0);
        TextOverlayCommand(2);
        for (int i = 0; i <= 10; i++) {
            GetOverlay(i)->Lines.Size = 0;
        }
        // The command is sent before the print, which shows that a disabled or released overlay
        // still accepts lines.
        if (row.Command >= 0) {
            TextOverlayCommand(row.Command);
        }
        CurrentOverlayIndex = 0;
        GameTextOverlay.PrintToScreen(0.8f, nullptr, row.Text);
        for (int frame = 0; frame < 3; frame++) {
            // Command 4 runs one whole frame; the draw count read after it is that of this frame
            // and not a running total.
            TextOverlayCommand(4);
            EXPECT_EQ(row.DrawnAfterFrames[frame], GetOverlayDrawCount()) << row.What << ", frame " << frame;
            EXPECT_EQ(row.LinesAfterFrames[frame], Lines(0)) << row.What << ", frame " << frame;
        }
    }
}

// Enough lines to pass the maximum height: the text window stops there and clips.
TEST_F(Overlay, TextWindowStopsAtItsMaximumHeight)
{
    for (int i = 0; i < 60; i++) {
        GameTextOverlay.PrintToScreen(1.0f, nullptr, L"line %d", i);
    }
    RefreshAndCollectOverlays();
    OverlayPanel*   overlay = GetOverlay(0);
    const CHintBox* window = overlay->TextWindow;
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(630.0f, window->Size.y);
    // Growth is switched off once the height reaches 630, while the cursor runs on past it: all 60
    // lines are laid out and only the clip rectangle hides the rest.
    EXPECT_FALSE(window->GrowHeight);
    EXPECT_GT(window->GetCursor(), 630.0f);
    EXPECT_EQ(60, window->TextLinesUsed);
    // The index is signed and a negative one means no rectangle; cast to unsigned it would become
    // a huge index, so it is asserted first.
    ASSERT_GE(window->ClipRect, 0);
    const CClipRect* clip = overlay->ClipRect[(uint32_t)window->ClipRect];
    EXPECT_EQ(0, clip->Rect[1]);
    EXPECT_EQ(630, clip->Rect[3]) << "the lines below the maximum height are cut off";
}

// Overlay 0 drawn over a black target while its line lives, and gone once it has aged.
TEST_F(Overlay, LineIsDrawnAndGoneAfterItsTime)
{
    TestRenderTarget target(SIDE);
    ASSERT_NE(nullptr, target.Texture);
    ASSERT_NE(nullptr, target.View);
    GameTextOverlay.PrintToScreen(0.8f, nullptr, L"Added all seeds!");

    // The frame's inner colour (0.14, 0.12, 0.09) of the overlay's panel file, below its status line.
    auto innerColourShown = [](uint32_t texel) {
        // Scaled to bytes the colour is 0.14 * 255 = 36, 0.12 * 255 = 31 and 0.09 * 255 = 23, each
        // rounded. The tolerance of 3 absorbs rounding in blending and in the target's format.
        const int r = texel & 0xFF, g = (texel >> 8) & 0xFF, b = (texel >> 16) & 0xFF;
        return std::abs(r - 36) <= 3 && std::abs(g - 31) <= 3 && std::abs(b - 23) <= 3;
    };
    const bool expected[3] = { true, true, false };
    for (int frame = 0; frame < 3; frame++) {
        // Without clearing, the picture of the second frame would still be there in the third and
        // the line would never seem to go.
        target.Clear();
        TextOverlayCommand(4);
        const std::vector<uint32_t> pixels = target.Read();
        ASSERT_EQ((size_t)(SIDE * SIDE), pixels.size());
        // Pixels are stored row by row, so this is x = 100, y = 50.
        EXPECT_EQ(expected[frame], innerColourShown(pixels[50 * SIDE + 100])) << "frame " << frame << std::hex << " "
                                                                              << pixels[50 * SIDE + 100];
        // This point must stay black in every frame, including those in which the overlay is
        // drawn, which bounds the frame's height.
        EXPECT_EQ(0xFF000000u, pixels[120 * SIDE + 100]) << "below the frame, frame " << frame;
    }
}
