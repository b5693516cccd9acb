// The tooltip box: its pool of hidden lines between two clip rectangles, two-column rows,
// growing in width and height, cloning past the pool, reuse after Clear, image lines,
// the clip rectangle, release, and a box without a panel.
#include "QE_GUI_HintBox.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <string>

namespace {

// Compares the components exactly, so the expected numbers must be ones a float holds without
// rounding, such as the 5.0 and 8.0 used with the image lines.
bool SamePoint(const qeFloat2& a, const qeFloat2& b) { return a.x == b.x && a.y == b.y; }
bool SameRect(const qeFloat4& a, const qeFloat4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// The comma operator drops the call's result and yields true; the constant exists only so that the
// registration runs during static initialisation, before the tests start.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Hint box test", true), true);

// Fonts are kept from one test to the next, since SetUp creates them only when there are none, so
// their release stands in an environment and not in the fixture's TearDown.
class HintBoxGuiRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
    }
};
// Static objects of one source file are initialised from top to bottom, so this registration comes
// after the device's. Keep the two in that order.
const auto* const Release = AddFileTestEnvironment(new HintBoxGuiRelease);

class HintBoxTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body but still call TearDown, so
    // TearDown has to work on a panel that holds no controls.
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        // With scaling off, the clip rectangle is expected in the box's own coordinates; only the
        // clip test switches scaling on.
        QEngine->GuiScaling = 0;
        if (GetFontCount() == 0) {
            CreateFonts();
        }
        ASSERT_GT(GetFontCount(), 0);
    }
    // A box is a local of the test body, so its destructor has already run, with the panel still
    // alive, when the controls are released here.
    void TearDown() override { panel.ReleaseControls(); }

    // Font 0 of the data tree; nothing else of the default style changes.
    static HintLineStyle Style(int32_t layout)
    {
        HintLineStyle style;
        style.FontId = 0;
        style.Layout = layout;
        return style;
    }
    // The box keeps positions in panel.Label, not pointers, so a line is looked up through the
    // panel. The index i counts lines in the order they were added and must be below
    // TextLines.ElementNum().
    CLabel* Line(const CHintBox& box, int i) { return panel.Label[(uint32_t)*box.TextLines[(uint32_t)i]]; }
    // Reads the entry under the table's mutex and returns a copy of the value. The mutex is not
    // recursive, so a caller must not already hold it.
    int32_t Alignment(const CLabel* label)
    {
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        return GetTextEntry(label->TextId())->Alignment;
    }
    // The text entry has a width of its own beside the label's Size.x. Growing the box has to
    // change both, which is why the tests read them separately.
    float EntryWidth(const CLabel* label)
    {
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        return GetTextEntry(label->TextId())->Width;
    }
    // Finds where a control stands in the panel's draw list by its DrawOrder. Each entry gives a
    // kind and an index into the panel's list of that kind, so the kind decides which list is
    // read. The result is the position in the list, or -1 if no clip, label or sprite holder
    // matches.
    int32_t DrawPosition(int32_t drawOrder)
    {
        for (uint32_t i = 0; i < panel.GuiObjectElementDrawList.ElementNum(); i++) {
            const DrawListEntry* entry = panel.GuiObjectElementDrawList[i];
            // Starts as null for each entry, so entries of kinds not handled below are passed
            // over.
            const CGuiBaseObject* control = nullptr;
            if (entry->Kind == DLK_ClipRect) control = panel.ClipRect[(uint32_t)entry->Index];
            if (entry->Kind == DLK_Label) control = panel.Label[(uint32_t)entry->Index];
            if (entry->Kind == DLK_SpriteHolder) control = panel.SpriteHolder[(uint32_t)entry->Index];
            if (control && control->DrawOrder == drawOrder) return (int32_t)i;
        }
        return -1;
    }

    // As a fixture member the panel is built before the test body and destroyed after it, so it
    // outlives the boxes that point to it.
    CGuiPanel panel;
};

} // namespace

TEST_F(HintBoxTest, BuildMakesHiddenLinesBetweenTwoScreenClips)
{
    // The size must be set before the box is built, because the clip is expected to hold 800 by
    // 600 straight after construction, with no UpdateClip call.
    QEngine->BackBufferWidth = 800;
    QEngine->BackBufferHeight = 600;
    CHintBox box(&panel, qeFloat2(0.0f, 0.0f), qeFloat2(200.0f, 100.0f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
    ASSERT_EQ(2u, panel.ClipRect.ElementNum());
    EXPECT_EQ(1u, panel.SpriteHolder.ElementNum());
    ASSERT_EQ((uint32_t)HINT_POOL_TEXT_LINES, panel.Label.ElementNum());
    EXPECT_EQ((uint32_t)HINT_POOL_TEXT_LINES, box.TextLines.ElementNum());
    for (uint32_t i = 0; i < panel.Label.ElementNum(); i++) {
        EXPECT_FALSE(panel.Label[i]->Visible) << "label " << i;
        // The lock lasts for one pass of the loop, which covers the use of the entry pointer.
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        EXPECT_EQ(2, GetTextEntry(panel.Label[i]->TextId())->ShadowCount) << "label " << i;
    }
    EXPECT_FALSE(panel.SpriteHolder[0]->Visible);
    // ClipRect and ClosingClipRect are indices into panel.ClipRect. The first must open the draw
    // list and the second must end it, so that the pooled lines are drawn between them.
    const CClipRect* first = panel.ClipRect[(uint32_t)box.ClipRect];
    const CClipRect* closing = panel.ClipRect[(uint32_t)box.ClosingClipRect];
    EXPECT_EQ(800, first->Rect[2]);
    EXPECT_EQ(600, first->Rect[3]);
    EXPECT_EQ(0, DrawPosition(first->DrawOrder)) << "the box's clip comes first";
    EXPECT_EQ((int32_t)panel.GuiObjectElementDrawList.ElementNum() - 1, DrawPosition(closing->DrawOrder));
    EXPECT_EQ(5.0f, box.GetCursor());
    // Column 1 means that the next line takes the first place of a row, and 0 that it takes the
    // second.
    EXPECT_EQ(1, box.Column);
}

TEST_F(HintBoxTest, TwoColumnsPutPairsOnOneRowAndAdvanceAfterTheSecond)
{
    // The last margin value is the left one, here 10, and the third is the bottom one.
    CHintBox box(&panel, qeFloat2(0.0f, 0.0f), qeFloat2(300.0f, 200.0f), qeFloat4(4.0f, 6.0f, 4.0f, 10.0f));
    box.SetStyle(Style(HINT_LAYOUT_TWO_COLUMNS));
    const float start = box.GetCursor();
    box.AddTextLine(L"Wood");
    EXPECT_EQ(start, box.GetCursor()) << "the first line of a row does not advance";
    box.AddTextLine(L"12");
    // The row height is measured from the first pair and not written as a number, so the check on
    // the second pair holds for whatever height the style gives.
    const float row = box.GetCursor() - start;
    EXPECT_GT(row, 0.0f);
    box.AddTextLine(L"Stone");
    box.AddTextLine(L"7");
    EXPECT_FLOAT_EQ(start + 2.0f * row, box.GetCursor());
    // A right-aligned label has its x at the right edge of the text, so the second line of a pair
    // sits at the far end of the content, not at the start of a column.
    const float contentRight = 10.0f + box.ContentWidth();   // left inset 0 + 10
    for (int i = 0; i < 4; i++) {
        const bool right = (i % 2) == 1;
        EXPECT_EQ(right ? taRight : taLeft, Alignment(Line(box, i))) << "line " << i;
        EXPECT_EQ(right ? contentRight : 10.0f, Line(box, i)->Position.x) << "line " << i;
    }
    EXPECT_EQ(Line(box, 0)->Position.y, Line(box, 1)->Position.y);
    EXPECT_EQ(Line(box, 2)->Position.y, Line(box, 3)->Position.y);
    EXPECT_LT(Line(box, 1)->Position.y, Line(box, 2)->Position.y);
    // The last line's y is that of the row it closed, although the cursor has already moved on to
    // the next row.
    EXPECT_EQ(Line(box, 3)->Position.y, box.GetLastTextLineY());
}

TEST_F(HintBoxTest, WiderTextWidensTheBoxAndEarlierLines)
{
    CHintBox box(&panel, qeFloat2(0.0f, 0.0f), qeFloat2(40.0f, 10.0f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
    // The first flag lets the width grow, the second the height.
    box.SetAutoGrow(true, true);
    box.SetStyle(Style(HINT_LAYOUT_LEFT));
    box.AddTextLine(L"A");
    const float narrow = box.GetSize().x;
    const wChar* wide = L"A much longer line of tooltip text";
    box.AddTextLine(wide);
    // The box becomes as wide as the longest text plus one pixel plus the two side margins of 5.
    const float expected = LenText(GetFont(0), wide) + 1.0f + 5.0f + 5.0f;
    EXPECT_FLOAT_EQ(expected, box.GetSize().x);
    EXPECT_GT(box.GetSize().x, narrow);
    for (int i = 0; i < 2; i++) {
        EXPECT_FLOAT_EQ(box.ContentWidth(), Line(box, i)->Size.x) << "line " << i;
        EXPECT_FLOAT_EQ(box.ContentWidth(), EntryWidth(Line(box, i))) << "line " << i;
    }
}

TEST_F(HintBoxTest, HeightGrowsOnceTheCursorPassesTheBottomMargin)
{
    // Height 100 less the bottom margin of 10 lets the cursor go down to 90 before the box has to
    // grow.
    CHintBox box(&panel, qeFloat2(0.0f, 0.0f), qeFloat2(400.0f, 100.0f), qeFloat4(0.0f, 0.0f, 10.0f, 0.0f));
    box.SetAutoGrow(false, true);
    box.SetStyle(Style(HINT_LAYOUT_LEFT));
    // The height is checked before each line is added. With the default 25 pixel row and 5 pixel
    // padding the cursor goes 0, 30, 60, 90, 120: at exactly 90 the box is still 100 high, and the
    // next line makes it 120 + 10 = 130.
    while (box.GetCursor() <= 90.0f) {
        EXPECT_EQ(100.0f, box.GetSize().y);
        box.AddTextLine(L"Line");
    }
    EXPECT_FLOAT_EQ(box.GetCursor() + 10.0f, box.GetSize().y);
    // Turning growth off must not shrink the box, so the height reached so far is the one that has
    // to stay.
    box.SetAutoGrow(false, false);
    const float height = box.GetSize().y;
    box.AddTextLine(L"Line");
    EXPECT_EQ(height, box.GetSize().y) << "without grow height the box keeps its height";
}

TEST_F(HintBoxTest, FifteenthLineClonesALabelBeforeTheClosingClip)
{
    CHintBox box(&panel, qeFloat2(0.0f, 0.0f), qeFloat2(300.0f, 100.0f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
    box.SetStyle(Style(HINT_LAYOUT_LEFT));
    for (int i = 0; i < 15; i++) {
        box.AddTextLine(L"Line");
    }
    // The pool holds 14 labels, so 15 in the panel means that exactly one was added and the pooled
    // ones were used first.
    ASSERT_EQ(15u, panel.Label.ElementNum());
    EXPECT_EQ(15, box.TextLinesUsed);
    const CLabel* clone = Line(box, 14);
    EXPECT_TRUE(clone->Visible);
    EXPECT_STREQ(L"DynamicLabClone", clone->KeyName);
    const CClipRect* closing = panel.ClipRect[(uint32_t)box.ClosingClipRect];
    // A clone placed after the closing clip would fall outside the pair of clips that encloses the
    // box's lines, so it has to be inserted before that entry.
    EXPECT_GT(DrawPosition(closing->DrawOrder), DrawPosition(clone->DrawOrder));
    EXPECT_EQ((int32_t)panel.GuiObjectElementDrawList.ElementNum() - 1, DrawPosition(closing->DrawOrder));
}

TEST_F(HintBoxTest, ClearThenThreeLinesReusesTheFirstThreeLabels)
{
    CHintBox box(&panel, qeFloat2(0.0f, 0.0f), qeFloat2(300.0f, 100.0f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
    box.SetStyle(Style(HINT_LAYOUT_LEFT));
    for (int i = 0; i < 5; i++) box.AddTextLine(L"First");
    // Clear empties and hides the labels but leaves them in the panel, and puts the cursor back at
    // the top margin.
    box.Clear();
    for (uint32_t i = 0; i < panel.Label.ElementNum(); i++) {
        EXPECT_FALSE(panel.Label[i]->Visible);
        EXPECT_STREQ(L"", panel.Label[i]->KeyName);
    }
    EXPECT_EQ(5.0f, box.GetCursor());
    for (int i = 0; i < 3; i++) box.AddTextLine(L"Second");
    EXPECT_EQ((uint32_t)HINT_POOL_TEXT_LINES, panel.Label.ElementNum()) << "no new label";
    for (int i = 0; i < HINT_POOL_TEXT_LINES; i++) {
        EXPECT_EQ(i < 3, Line(box, i)->Visible) << "line " << i;
    }
    EXPECT_STREQ(L"Second", Line(box, 2)->GetText());
}

TEST_F(HintBoxTest, ImageLinesScaleTheirRectangleAndFollowTheLayout)
{
    CHintBox box(&panel, qeFloat2(0.0f, 0.0f), qeFloat2(200.0f, 10.0f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
    HintLineStyle style = Style(HINT_LAYOUT_CENTRE);
    // ImageSize is the size on screen. The rectangle given to AddImageLine lists its x range first
    // and then its y range, so 0, 8, 0, 4 is 8 by 4 and needs a scale of 40 / 8 = 5 and 20 / 4 =
    // 5.
    style.ImageSize = qeFloat2(40.0f, 20.0f);
    style.Color = qeFloat4(1.0f, 0.0f, 0.0f, 0.5f);
    // The arguments are source, capacity, destination; the capacity bounds what is written into
    // the style's array.
    copywchar(L"MorvaData\\Textures\\White.dds", HINT_TEXTURE_CAPACITY, style.ImageTexture);
    box.SetStyle(style);
    box.AddImageLine(qeFloat4(0.0f, 8.0f, 0.0f, 4.0f));
    box.AddImageLine(qeFloat4(2.0f, 2.0f, 0.0f, 4.0f));   // zero width: divided by 0.001, never by 0
    ASSERT_EQ(2u, panel.SpriteHolder.ElementNum()) << "the second image line is a clone";
    const CSpriteHolder* first = panel.SpriteHolder[(uint32_t)*box.ImageLines[0]];
    const CSprite*       sprite = GetSprite(first->MainSprite);
    EXPECT_TRUE(first->Visible);
    // The pooled holder carries this key name too once it is in use, so the name does not tell it
    // from an added one.
    EXPECT_STREQ(L"DynamicSpriteHolderClone", first->KeyName);
    EXPECT_TRUE(SamePoint(qeFloat2(5.0f, 5.0f), sprite->Scale));
    EXPECT_TRUE(SameRect(qeFloat4(0.0f, 8.0f, 0.0f, 4.0f), sprite->SourceRect));
    // An image line takes its opacity from the fourth component of the style's colour.
    EXPECT_EQ(0.5f, sprite->Transparent);
    EXPECT_FLOAT_EQ(5.0f + (box.ContentWidth() - 40.0f) * 0.5f, first->Position.x) << "centred";
    EXPECT_FLOAT_EQ(5.0f, first->Position.y);
    const CSprite* second = GetSprite(panel.SpriteHolder[(uint32_t)*box.ImageLines[1]]->MainSprite);
    // The scale is 40 / 0.001, about 40000: huge, but finite.
    EXPECT_TRUE(std::isfinite(second->Scale.x));
    // Each image line moves the cursor by its height of 20 plus 5 of padding, so 5 becomes 55
    // after two, and the zero-width one counts in full.
    EXPECT_FLOAT_EQ(5.0f + 2.0f * (20.0f + 5.0f), box.GetCursor());
}

TEST_F(HintBoxTest, ClipFollowsTheBoxAndTheGuiScale)
{
    // The fractions are chosen to show the rounding: the right edge is 110.5 and the bottom 70.7,
    // and the clip stores 110 and 70, cut after position and size are added.
    CHintBox box(&panel, qeFloat2(10.5f, 20.0f), qeFloat2(100.0f, 50.7f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
    box.UpdateClip();
    const CClipRect* clip = panel.ClipRect[(uint32_t)box.ClipRect];
    EXPECT_EQ(10, clip->Rect[0]);
    EXPECT_EQ(20, clip->Rect[1]);
    EXPECT_EQ(110, clip->Rect[2]);
    EXPECT_EQ(70, clip->Rect[3]);
    QEngine->GuiScaling = 1;
    QEngine->GuiScaleX = 2.0f;
    QEngine->GuiScaleY = 0.5f;
    // Scaling comes before the cut: 10.5 * 2 = 21 and 110.5 * 2 = 221, where cutting first would
    // give 20 and 220. The bottom edge is 70.7 * 0.5 = 35.35, stored as 35.
    box.UpdateClip();
    EXPECT_EQ(21, clip->Rect[0]);
    EXPECT_EQ(10, clip->Rect[1]);
    EXPECT_EQ(221, clip->Rect[2]);
    EXPECT_EQ(35, clip->Rect[3]);
    QEngine->GuiScaling = 0;
}

TEST_F(HintBoxTest, ReleaseTakesTheClipsAwayAndKeepsTheDrawListWhole)
{
    {
        CHintBox box(&panel, qeFloat2(0.0f, 0.0f), qeFloat2(100.0f, 50.0f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
        box.SetStyle(Style(HINT_LAYOUT_LEFT));
        box.AddTextLine(L"Shown");
    }
    // No Release call is made above, so the destructor at the end of the inner block did this. The
    // labels stay in the panel, hidden.
    EXPECT_EQ(0u, panel.ClipRect.ElementNum());
    for (uint32_t i = 0; i < panel.Label.ElementNum(); i++) EXPECT_FALSE(panel.Label[i]->Visible);
    // Draw entries refer to clips by index, so one left behind would point into a list that is now
    // empty.
    for (uint32_t i = 0; i < panel.GuiObjectElementDrawList.ElementNum(); i++) {
        EXPECT_NE(DLK_ClipRect, panel.GuiObjectElementDrawList[i]->Kind) << "no entry names a deleted clip";
    }
}

TEST_F(HintBoxTest, BoxWithoutAPanelIgnoresItsLines)
{
    // The destructor has to cope with the null panel too, since the box goes out of scope at the
    // end of the test.
    CHintBox box(nullptr, qeFloat2(0.0f, 0.0f), qeFloat2(100.0f, 50.0f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
    box.AddTextLine(L"Nothing");
    box.AddImageLine(qeFloat4(0.0f, 1.0f, 0.0f, 1.0f));
    box.Clear();
    box.UpdateClip();
    EXPECT_EQ(0, box.TextLinesUsed);
    EXPECT_EQ(0, box.ImageLinesUsed);
    // -1 is the index of a box that has no clip.
    EXPECT_EQ(-1, box.ClipRect);
}

TEST_F(HintBoxTest, TextLinesTakeTheStyleColourAlphaOffsetsAndHeight)
{
    struct Case {
        const char* What;
        uint8_t     Alternate;
        int32_t     ScissorMode;
        float       OffsetX;
        float       OffsetY;
    };
    const Case cases[] = {
        { "plain colours, rows x spacing", 0, 0, 0.0f, 0.0f },
        { "alternate colours", 1, 0, 0.0f, 0.0f },
        { "clipped lines take the fixed height", 0, 1, 0.0f, 0.0f },
        { "offsets move every line", 1, 2, 7.0f, 3.0f },
    };
    // Red and white both have 1 in x and differ in y, so the green component alone tells which of
    // the two a line got.
    const qeFloat4 red(1.0f, 0.0f, 0.0f, 1.0f);
    for (const Case& c : cases) {
        CHintBox box(&panel, qeFloat2(20.0f, 10.0f), qeFloat2(300.0f, 400.0f), qeFloat4(4.0f, 6.0f, 4.0f, 10.0f));
        HintLineStyle style = Style(HINT_LAYOUT_LEFT);
        style.Color = red;
        style.Alpha = 0.25f;
        style.AlternateColors = c.Alternate;
        style.ScissorMode = c.ScissorMode;
        // The fixed height is set in all cases, but it counts only when ScissorMode is above 0;
        // otherwise a line is as high as its row.
        style.FixedLineHeight = 40.0f;
        style.OffsetX = c.OffsetX;
        style.OffsetY = c.OffsetY;
        box.SetStyle(style);
        float cursor = box.GetCursor();
        for (int i = 0; i < 4; i++) {
            box.AddTextLine(L"Grain");
            const CLabel* label = Line(box, i);
            const bool    white = c.Alternate && (i % 2) == 1;
            qeFloat4      color;
            {
                // The colour is copied out under the lock, and the checks then run without holding
                // it.
                std::lock_guard<std::mutex> lock(GuiTextTableMutex);
                color = GetTextEntry(label->TextId())->Color;
            }
            EXPECT_EQ(white ? 1.0f : 0.0f, color.y) << c.What << ", line " << i;
            EXPECT_EQ(1.0f, color.x) << c.What << ", line " << i;
            // The colour's own alpha is 1, so 0.25 can only come from the style's Alpha.
            EXPECT_EQ(0.25f, color.w) << c.What << ", line " << i << ": the style's alpha";
            EXPECT_EQ(c.ScissorMode, label->ScissorMode) << c.What;
            const float height = c.ScissorMode > 0 ? 40.0f : 25.0f;   // one row of the default spacing
            EXPECT_FLOAT_EQ(height, label->Size.y) << c.What << ", line " << i;
            EXPECT_FLOAT_EQ(20.0f + c.OffsetX + 10.0f, label->Position.x) << c.What << ", line " << i;
            // OffsetY moves the label but not the cursor, so it is added here once and never to
            // the running cursor. In x the last case gives 20 + 7 + 10 = 37.
            EXPECT_FLOAT_EQ(10.0f + c.OffsetY + cursor, label->Position.y) << c.What << ", line " << i;
            cursor += 5.0f + height;                                  // bottom padding + height
            EXPECT_FLOAT_EQ(cursor, box.GetCursor()) << c.What << ", line " << i;
        }
        // The box holds indices into the panel's lists, so it is released before the controls they
        // refer to. Its destructor still runs at the end of the pass, on a box already released.
        box.Release();
        panel.ReleaseControls();
    }
}

TEST_F(HintBoxTest, EachLayoutPlacesTextAndImageLines)
{
    struct Case {
        const char* What;
        int32_t     Layout;
        bool        SecondOfARow;                  // two columns: a line that closes a row
        int32_t     Align;
        float       TextX;                         // in content widths past the left inset
        float       ImageX;                        // in (content width - image width)
    };
    const Case cases[] = {
        { "left", HINT_LAYOUT_LEFT, false, taLeft, 0.0f, 0.0f },
        { "centred", HINT_LAYOUT_CENTRE, false, taCenter, 0.0f, 0.5f },
        { "right (1)", 1, false, taRight, 1.0f, 1.0f },
        { "right (any other value)", 7, false, taRight, 1.0f, 1.0f },
        { "two columns, first of a row", HINT_LAYOUT_TWO_COLUMNS, false, taLeft, 0.0f, 0.0f },
        { "two columns, second of a row", HINT_LAYOUT_TWO_COLUMNS, true, taRight, 1.0f, 1.0f },
    };
    const float left = 10.0f;                      // left margin 10, left padding 0
    for (const Case& c : cases) {
        // Both results are counted from the left inset, because the box itself stands at x 0.
        CHintBox      box(&panel, qeFloat2(0.0f, 0.0f), qeFloat2(300.0f, 400.0f), qeFloat4(4.0f, 6.0f, 4.0f, left));
        HintLineStyle style = Style(c.Layout);
        style.ImageSize = qeFloat2(40.0f, 20.0f);
        box.SetStyle(style);
        if (c.SecondOfARow) {
            box.AddTextLine(L"Opens");             // opens the row
        }
        // Index of the line under test: 1 when an opening line came before it, otherwise 0.
        const int textIndex = box.TextLinesUsed;
        box.AddTextLine(L"Iron");
        // Text and image lines share Column, and the text line just added has changed it, so it is
        // set again by hand: 0 for the second place, 1 for the first.
        if (c.Layout == HINT_LAYOUT_TWO_COLUMNS) {
            box.Column = c.SecondOfARow ? 0 : 1;   // the image line takes the same place in its row
        }
        box.AddImageLine(qeFloat4(0.0f, 8.0f, 0.0f, 8.0f));
        const float    content = box.ContentWidth();
        const CLabel*  text = Line(box, textIndex);
        const CSpriteHolder* image = panel.SpriteHolder[(uint32_t)*box.ImageLines[0]];
        EXPECT_EQ(c.Align, Alignment(text)) << c.What;
        // For centred text x stays at the left inset, since the alignment centres it within the
        // label's width; for right-aligned text x is the right edge.
        EXPECT_FLOAT_EQ(left + c.TextX * content, text->Position.x) << c.What;
        // An image is placed by its left edge, so on the right its own width of 40 is taken off
        // the content width.
        EXPECT_FLOAT_EQ(left + c.ImageX * (content - 40.0f), image->Position.x) << c.What;
        box.Release();
        panel.ReleaseControls();
    }
}
