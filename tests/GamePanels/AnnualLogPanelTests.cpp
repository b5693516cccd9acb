// The annual log panel (16) of the data tree over a log of scripted entries: where it opens,
// which entries fit into its ten rows, scrolling by the wheel and the paging keys inside
// its list area only, and new entries followed or left alone.
#include "NewGameFixture.h"
#include "AnnualLogPanel.h"
#include "QDL2_AnnualLog.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_Input.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Annual log panel test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const wChar* const LONG_TEXT_KEY = L"BTN_NEWGAMESORT_DESC_A";   // wraps in the panel's line width
const int32_t SORT_KEY_TEXT = 2;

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
        Input.Cursor.wheelUp = Input.Cursor.wheelDown = 0;
        Slider()->Changed = false;
    }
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
    const qeFloat2 outside = qeFloat2(10.0f, 310.0f);
};

TEST_F(AnnualLogPanelTest, AFewEntriesAreAllShownAndDoNotScroll)
{
    AddEntries(4);
    ShowAnnualLogPanel();
    EXPECT_EQ(0, Slider()->SliderPositionMax);
    EXPECT_EQ(0, AnnualLogPanel.FirstShownEntry);
    EXPECT_EQ(4, ShownLines());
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
    Frame(outside);
    EXPECT_EQ(11, Slider()->SliderPosition) << "the view at the newest follows";

    Frame(inside, 201);                        // the player scrolls up
    EXPECT_EQ(10, Slider()->SliderPosition);
    AddEntries(1);
    Frame(outside);
    EXPECT_EQ(10, Slider()->SliderPosition) << "a scrolled view stays";
    EXPECT_EQ(12, Slider()->SliderPositionMax);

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

}   // namespace
