// The annual log panel (16) of the data tree over a log of scripted entries: where it opens,
// which entries fit into its ten rows, scrolling by the wheel and the paging keys inside
// its list area only, new entries followed or left alone, and how the lines of each sort
// are coloured, bulleted and placed, on the labels and drawn.
#include "NewGameFixture.h"
#include "AnnualLogPanel.h"
#include "QDL2_AnnualLog.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_Input.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Text.h"
#include "QE_TextureList.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Registration happens while namespace-scope variables are initialised, before main runs the
// tests. The comma operator drops whatever the call gives back and leaves true, so the constant
// exists just to have the call made.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Annual log panel test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const wChar* const LONG_TEXT_KEY = L"BTN_NEWGAMESORT_DESC_A";   // wraps in the panel's line width
const int32_t SORT_KEY_TEXT = 2;

// The log, the panel's state and the input are globals, so they are put back to a known state
// before and after a test. Tests feed input through Frame() and read the outcome from the slider,
// AnnualLogPanel and the line labels.
class AnnualLogPanelTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        ReleaseAnnualLog();
        AnnualLogPanel = AnnualLogPanelState{};
        Input.Cursor = MouseCursor{};
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        QEngine->GuiScaling = 0;
        // Time stands still unless a test moves it, so no idle seconds build up while a test runs
        // its frames.
        QEngine->RealFrameDelta = 0.0f;
    }
    void TearDown() override
    {
        HidePanel(ANNUAL_LOG_PANEL);
        ReleaseAnnualLog();
        Input.Cursor = MouseCursor{};
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        NewGameFixture::TearDown();
    }
    // The scroll tests count one row for an entry with the default key: 25 entries over ten rows
    // leave a slider maximum of 15. A default text that wraps would shift those numbers.
    static void AddEntries(int32_t n, const wChar* key = L"CAP_Confirm")
    {
        for (int32_t i = 0; i < n; i++) {
            AddAnnualLog(1, 0, 0, SORT_KEY_TEXT, key, 0, 0, 0);
        }
    }
    static CSlider* Slider() { return Panel(ANNUAL_LOG_PANEL)->GetSlider(L"SLD_ENTRY_BAR"); }
    // One frame of the panel with the pointer at a place of the panel.
    void Frame(const qeFloat2& at, int32_t releasedKey = -1, bool wheelUp = false, bool wheelDown = false)
    {
        // Test places are relative to the panel, the cursor's are on the screen. With the panel at
        // (100, 50), the place (200, 150) puts the pointer at (300, 200).
        const qeFloat2 origin = Panel(ANNUAL_LOG_PANEL)->Position;
        Input.Cursor.renderPos = qeFloat2(origin.x + at.x, origin.y + at.y);
        Input.Cursor.wheelUp = wheelUp;
        Input.Cursor.wheelDown = wheelDown;
        if (releasedKey >= 0) {
            Input.keyStates[releasedKey].released = 1;
        }
        UpdateAnnualLogPanel();
        if (releasedKey >= 0) {
            Input.keyStates[releasedKey].released = 0;
        }
        // Wheel, key and the slider's Changed flag stand for one update, so they are taken back
        // here and do not carry into whatever the test does next.
        Input.Cursor.wheelUp = Input.Cursor.wheelDown = 0;
        Slider()->Changed = false;
    }
    // An entry takes one label however many rows its text wraps to, so this counts the entries
    // shown, not the rows they fill.
    static int32_t ShownLines()
    {
        int32_t n = 0;
        for (int32_t s = 0; s < ANNUAL_LOG_LINES; s++) {
            wChar name[32];
            FormatString(name, 32, L"LAB_NOTE_%d", s);
            n += Panel(ANNUAL_LOG_PANEL)->GetLabel(name)->Visible ? 1 : 0;
        }
        return n;
    }
    const qeFloat2 inside = qeFloat2(200.0f, 150.0f);
    // Ten rows of 26 from y 47 end at 307 and the lines begin at x 31, so this point lies both
    // below and left of them.
    const qeFloat2 outside = qeFloat2(10.0f, 310.0f);
};

TEST_F(AnnualLogPanelTest, AFewEntriesAreAllShownAndDoNotScroll)
{
    AddEntries(4);
    ShowAnnualLogPanel();
    EXPECT_EQ(0, Slider()->SliderPositionMax);
    EXPECT_EQ(0, AnnualLogPanel.FirstShownEntry);
    EXPECT_EQ(4, ShownLines());
    // Wheel down and then key 209, Page Down, ask for a movement that a slider maximum of 0 must
    // refuse.
    Frame(inside, -1, false, true);
    Frame(inside, 209);
    EXPECT_EQ(0, Slider()->SliderPosition);
    EXPECT_EQ(4, ShownLines());
}

TEST_F(AnnualLogPanelTest, ItOpensOnTheNewestAndScrollsInsideItsListOnly)
{
    AddEntries(25);
    ShowAnnualLogPanel();
    EXPECT_EQ(15, Slider()->SliderPositionMax);
    EXPECT_EQ(15, AnnualLogPanel.FirstShownEntry);
    EXPECT_EQ(10, ShownLines());
    struct Case {
        bool        Inside;
        int32_t     Key;
        bool        WheelUp, WheelDown;
        int32_t     Expected;
        const char* What;
    };
    // The rows form one sequence, each starting where the one before left the slider: 15, Page Up
    // to 14, still 14 from outside, wheel to 13 and back to 14, Home to 0. Page Up moves by one
    // entry, not by ten. Reordering the rows changes the expected values.
    const Case cases[] = {
        { true, 201, false, false, 14, "Page Up" },      { false, 201, false, false, 14, "Page Up outside" },
        { true, -1, true, false, 13, "wheel up" },       { true, -1, false, true, 14, "wheel down" },
        { true, 199, false, false, 0, "Home" },          { true, -1, true, false, 0, "wheel up at 0" },
        { true, 207, false, false, 15, "End" },          { true, 209, false, false, 15, "Page Down at the end" },
        { false, -1, true, false, 15, "wheel outside" },
    };
    for (const Case& c : cases) {
        Frame(c.Inside ? inside : outside, c.Key, c.WheelUp, c.WheelDown);
        EXPECT_EQ(c.Expected, Slider()->SliderPosition) << c.What;
        EXPECT_EQ(c.Expected, AnnualLogPanel.FirstShownEntry) << c.What;
    }
}

TEST_F(AnnualLogPanelTest, OnlyTheLastEntriesThatFitTheTenRowsAreShown)
{
    // As many entries as the panel has rows, so ANNUAL_LOG_LINES can stand for both below. If the
    // text takes 2 rows, 5 entries fit and the first shown is 10 - 5 = 5. At 3 rows, 3 fit, one
    // row stays empty and the first shown is 7.
    AddEntries(10, LONG_TEXT_KEY);
    ShowAnnualLogPanel();
    wChar name[32];
    FormatString(name, 32, L"LAB_NOTE_%d", 0);
    const int32_t rows = Panel(ANNUAL_LOG_PANEL)->GetLabel(name)->GetTextRows();
    ASSERT_GE(rows, 2) << "the long text does not wrap";
    const int32_t fit = ANNUAL_LOG_LINES / rows;
    EXPECT_EQ(ANNUAL_LOG_LINES - fit, AnnualLogPanel.FirstShownEntry);
    EXPECT_EQ(fit, ShownLines());
}

TEST_F(AnnualLogPanelTest, NewEntriesAreFollowedAtTheEndOrAfterTenIdleSeconds)
{
    AddEntries(20);
    ShowAnnualLogPanel();
    AddEntries(1);
    // The view opened at 20 - 10 = 10, which was the end. The 21st entry moves the end to 11 and
    // the view goes with it.
    Frame(outside);
    EXPECT_EQ(11, Slider()->SliderPosition) << "the view at the newest follows";

    Frame(inside, 201);                        // the player scrolls up
    EXPECT_EQ(10, Slider()->SliderPosition);
    AddEntries(1);
    Frame(outside);
    EXPECT_EQ(10, Slider()->SliderPosition) << "a scrolled view stays";
    EXPECT_EQ(12, Slider()->SliderPositionMax);

    // A single frame of 10.5 seconds passes the wait, then the clock stops again. The entry added
    // afterwards is the 23rd, so the followed view stands at 23 - 10 = 13.
    QEngine->RealFrameDelta = 10.5f;
    Frame(outside);
    QEngine->RealFrameDelta = 0.0f;
    AddEntries(1);
    Frame(outside);
    EXPECT_EQ(13, Slider()->SliderPosition) << "followed after ten idle seconds";
}

TEST_F(AnnualLogPanelTest, TheCloseButtonHidesThePanel)
{
    AddEntries(3);
    ShowAnnualLogPanel();
    ASSERT_TRUE(IsPanelVisible(ANNUAL_LOG_PANEL));
    Click(ANNUAL_LOG_PANEL, L"BTN_CLOSE");
    Frame(outside);
    EXPECT_FALSE(IsPanelVisible(ANNUAL_LOG_PANEL));
}

// A year's heading, plain events and the red and yellow events, as the chronicle mixes them.
class AnnualLogLinesTest : public AnnualLogPanelTest {
protected:
    struct Line {
        int32_t  Sort;
        qeFloat4 Color;
        bool     Bullet;
    };
    void SetUp() override
    {
        AnnualLogPanelTest::SetUp();
        // Logged in the order of the list. As they all fit into the panel, slot s shows lines[s],
        // which the tests below rely on.
        for (const Line& line : lines) {
            AddAnnualLog(1, 0, 0, line.Sort, L"CAP_Confirm", 3, 0, 0);
        }
    }
    static CLabel* SlotLabel(const wChar* format, int32_t slot)
    {
        wChar name[32];
        FormatString(name, 32, format, slot);
        return Panel(ANNUAL_LOG_PANEL)->GetLabel(name);
    }
    static qeFloat4 TextColor(CLabel* label) { return GetTextEntry(label->TextId())->Color; }

    const qeFloat4 pale = qeFloat4(1.0f, 1.0f, 0.84f, 1.0f);
    const qeFloat4 red = qeFloat4(0.75f, 0.2f, 0.17f, 1.0f);
    const qeFloat4 yellow = qeFloat4(1.0f, 0.92f, 0.0f, 1.0f);
    const qeFloat4 marked = qeFloat4(0.2f, 0.4f, 1.0f, 1.0f);   // a bullet colour no sort sets
    // Must stay declared below the colours: members are initialised in declaration order, so a
    // list placed above them would copy colours not yet set. The plain event at the end checks
    // that a slot after red ones is pale again.
    const std::vector<Line> lines = {
        { 0, pale, false }, { 2, pale, true }, { 8, red, true }, { 12, yellow, true },
        { 11, red, true },  { 6, red, true },  { 7, red, true }, { 2, pale, true },
    };
};

TEST_F(AnnualLogLinesTest, EachSortHasItsColourBulletAndPlace)
{
    // Marked before the panel opens, because opening it fills in the lines. A bullet still marked
    // afterwards was left alone, a pale one was coloured by the panel.
    for (int32_t s = 0; s < ANNUAL_LOG_LINES; s++) {
        SlotLabel(L"LAB_BULLET_%d", s)->SetColor(marked);
    }
    ShowAnnualLogPanel();
    ASSERT_EQ((int32_t)lines.size(), ShownLines());
    // Each line stands below the text rows of the lines above it (some texts wrap).
    float top = 47.0f;
    for (int32_t s = 0; s < (int32_t)lines.size(); s++) {
        const Line& line = lines[(size_t)s];
        CLabel* label = SlotLabel(L"LAB_NOTE_%d", s);
        CLabel* bullet = SlotLabel(L"LAB_BULLET_%d", s);
        ASSERT_GE(label->GetTextRows(), 1) << "slot " << s;
        const qeFloat4 color = TextColor(label);
        EXPECT_FLOAT_EQ(line.Color.x, color.x) << "sort " << line.Sort;
        EXPECT_FLOAT_EQ(line.Color.y, color.y) << "sort " << line.Sort;
        EXPECT_FLOAT_EQ(line.Color.z, color.z) << "sort " << line.Sort;
        EXPECT_FLOAT_EQ(line.Bullet ? 44.0f : 31.0f, label->Position.x) << "sort " << line.Sort;
        EXPECT_FLOAT_EQ(top, label->Position.y) << "sort " << line.Sort;
        EXPECT_EQ(line.Bullet, bullet->Visible) << "sort " << line.Sort;
        if (line.Bullet) {
            EXPECT_FLOAT_EQ(top, bullet->Position.y) << "sort " << line.Sort;
            EXPECT_FLOAT_EQ(31.0f, bullet->Position.x) << "sort " << line.Sort;
            // A plain event gives its bullet the line's colour; red and yellow lines leave it.
            const qeFloat4 expected = line.Color.z == pale.z && line.Color.x == pale.x && line.Color.y == pale.y ? pale : marked;
            // Blue alone tells the two apart: 0.84 for pale, 1.0 for the mark.
            EXPECT_FLOAT_EQ(expected.z, TextColor(bullet).z) << "sort " << line.Sort;
        }
        // After a one-row heading at 47 the next line stands at 73. A line of two rows pushes its
        // follower down by 52.
        top += 26.0f * (float)label->GetTextRows();
    }
    EXPECT_GT(top, 47.0f + 26.0f * (float)lines.size()) << "no text wrapped: the rows are not tried";
    for (int32_t s = (int32_t)lines.size(); s < ANNUAL_LOG_LINES; s++) {
        EXPECT_FALSE(SlotLabel(L"LAB_BULLET_%d", s)->Visible) << "slot " << s;
    }
}

// The panel drawn: its dark page, the red line's text in red with the pale bullet before
// it, the yellow line in yellow, the plain line pale, and nothing of the text left of the
// bullets' column.
TEST_F(AnnualLogLinesTest, ThePanelIsDrawnWithItsColouredLines)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    Panel(ANNUAL_LOG_PANEL)->UpdateAlignment();
    ShowAnnualLogPanel();
    UpdateGuiPanels();
    // Textures become ready over repeated manager updates, so the loop drives them for up to 2000
    // rounds. The assertion after it turns a load that did not finish into a failure instead of a
    // drawing with gaps.
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
        UpdateTextureManager();
        Sleep(1);
    }
    ASSERT_EQ(0, CountTexturesNotReady());
    CGuiPanel* panel = Panel(ANNUAL_LOG_PANEL);
    const qeFloat2 origin = panel->Position;
    // The texel lookup below has no bounds check of its own, so the sampled part of the panel must
    // lie within the target.
    ASSERT_GE(origin.x, 0.0f);
    ASSERT_LE(origin.y + 319.0f, (float)SIDE);
    TestRenderTarget target(SIDE);
    const std::vector<uint32_t> pixels = DrawPanelInto(panel, target);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    // How many texels of a panel rectangle lie near a colour.
    auto texelsNear = [&](float x0, float y0, float x1, float y1, const qeFloat4& c) {
        int n = 0;
        for (int y = (int)(origin.y + y0); y < (int)(origin.y + y1); y++) {
            for (int x = (int)(origin.x + x0); x < (int)(origin.x + x1); x++) {
                const uint32_t t = pixels[(size_t)y * SIDE + (size_t)x];
                // Red sits in the lowest byte, then green, then blue. A channel of 0.84 becomes
                // 214, and values from 202 to 226 count as near it.
                const int r = (int)(t & 0xFF), g = (int)((t >> 8) & 0xFF), b = (int)((t >> 16) & 0xFF);
                n += abs(r - (int)(c.x * 255)) <= 12 && abs(g - (int)(c.y * 255)) <= 12 && abs(b - (int)(c.z * 255)) <= 12;
            }
        }
        return n;
    };
    const qeFloat4 page(0.14f, 0.11f, 0.08f, 1.0f);
    // The strip is 26 by 16, or 416 texels, so more than 300 of them must show the page's own
    // colour.
    EXPECT_GT(texelsNear(2, 300, 28, 316, page), 300) << "the page";
    struct Case {
        int32_t     Slot;
        qeFloat4    Text;
        qeFloat4    Absent;                    // a colour the line's text must not show
        const char* What;
    };
    const Case cases[] = {
        { 1, pale, red, "the plain event" },
        { 2, red, pale, "the red event" },
        { 3, yellow, red, "the yellow event" },
    };
    for (const Case& c : cases) {
        const float top = SlotLabel(L"LAB_NOTE_%d", c.Slot)->Position.y;
        const float bottom = top + 26.0f * (float)SlotLabel(L"LAB_NOTE_%d", c.Slot)->GetTextRows();
        EXPECT_GT(texelsNear(44, top, 374, bottom, c.Text), 5) << c.What;
        EXPECT_EQ(0, texelsNear(44, top, 374, bottom, c.Absent)) << c.What;
        // No bullet was marked in this test, so the panel's own pale one must show even before red
        // and yellow text.
        EXPECT_GT(texelsNear(31, top, 43, top + 26, pale), 0) << c.What << "'s bullet";
        EXPECT_EQ(0, texelsNear(2, top, 30, top + 26, c.Text)) << c.What << " left of the bullets";
    }
}

}   // namespace
