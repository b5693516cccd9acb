// The scroll-text panel (panel 50) and the achievements panel (panel 46) of the data tree:
// page keys and the wheel against the slider's ends, the text following the slider, the
// buttons; the achievements' rows with their icon, lock state and progress.
#include "AchievementsPanel.h"
#include "ScrollTextPanel.h"
#include "Dunmarrow3Main.h"
#include "Dunmarrow3Stats.h"
#include "MainMenu.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_GUI_SmoothList.h"
#include "QE_Input.h"
#include "QE_TextList.h"
#include "QDL2_GameGlobal.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The comma expression makes the registration run during static initialisation, before any test
// starts. Initialisers within one file run from top to bottom, so the device is registered ahead
// of the release environment below.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Front-end extras test", true), true);

// The GUI and the base tables are released here rather than in the fixture, whose teardown runs
// after each test and drops only the styles and the draw order.
class ExtrasRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseBase();
    }
};
const auto* const Release = AddFileTestEnvironment(new ExtrasRelease);

// Both are indices into Input.keyStates.
const int PAGE_UP = 201;
const int PAGE_DOWN = 209;

class FrontEndExtras : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper returns only from that helper; the macro ends SetUp as
        // well, so the test body does not run on panels that failed to load.
        ASSERT_NO_FATAL_FAILURE(LoadFrontEndPanels());
        Input.Cursor = MouseCursor{};
        ExitRequest = 0;
    }
    void TearDown() override
    {
        ExitRequest = 0;
        // Input is global and the tests write its flags by hand, so a key left set would reach the
        // next test.
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
};

} // namespace

TEST_F(FrontEndExtras, PageKeysScrollTheTextAndStopAtTheEnds)
{
    CGuiPanel* panel = PanelTable[SCROLL_TEXT_PANEL];
    ShowPanel(SCROLL_TEXT_PANEL);
    CSlider* slider = panel->GetSlider(L"SLD_SLIDER");
    CSpriteHolder* text = panel->GetSpriteHolder(L"SPR_TEXT");
    // A fixed end makes the cases independent of the text's length. A page is 128 units: 500 goes
    // up to 372, while 950 + 128 = 1078 stops at 1000 and 50 - 128 stops at 0.
    slider->SliderPositionMax = 1000;
    struct Case { int32_t Start; int Key; int32_t Value; bool Changed; } cases[] = {
        { 0, PAGE_DOWN, 128, true }, { 950, PAGE_DOWN, 1000, false }, { 50, PAGE_UP, 0, false },
        { 500, PAGE_UP, 372, true },
    };
    for (const Case& c : cases) {
        slider->SliderPosition = c.Start;
        slider->Changed = false;
        // The text starts where the slider's start value puts it, y = 70 - Start, so a text that
        // did not move can be told from one that followed.
        text->SetPosition(qeFloat2(63.0f, 70.0f - (float)c.Start));
        Input.keyStates[c.Key].released = 1;
        UpdateScrollTextPanel();
        Input.keyStates[c.Key].released = 0;
        EXPECT_EQ(c.Value, slider->SliderPosition) << c.Start;
        EXPECT_EQ(c.Changed, slider->Changed) << c.Start;
        // From 0 to 128 the text moves to y = -58. From 950 the slider stops at 1000 with Changed
        // false, so the text stays at -880.
        const float expectedY = 70.0f - (float)(c.Changed ? c.Value : c.Start);
        EXPECT_FLOAT_EQ(expectedY, text->Position.y) << c.Start << ": the text follows only a reported change";
    }
    // Holding the key scrolls once: only its release counts.
    slider->SliderPosition = 0;
    Input.keyStates[PAGE_DOWN].down = 1;
    UpdateScrollTextPanel();
    EXPECT_EQ(0, slider->SliderPosition);
    Input.keyStates[PAGE_DOWN].down = 0;
    // The wheel scrolls as the keys do.
    Input.Cursor.wheelDown = 1;
    UpdateScrollTextPanel();
    Input.Cursor.wheelDown = 0;
    // The slider was still at 0 after the held key, so 128 is exactly one page step.
    EXPECT_EQ(128, slider->SliderPosition);

    panel->GetButton(L"BTN_APPLY")->Clicked = true;
    UpdateScrollTextPanel();
    panel->GetButton(L"BTN_APPLY")->Clicked = false;
    EXPECT_FALSE(panel->Visible);
    EXPECT_TRUE(PanelTable[MAIN_MENU_PANEL]->Visible);
    EXPECT_EQ(0, ExitRequest);
    // Apply has hidden the panel, so it is shown again before Cancel is tried.
    ShowPanel(SCROLL_TEXT_PANEL);
    panel->GetButton(L"BTN_CANCEL")->Clicked = true;
    UpdateScrollTextPanel();
    panel->GetButton(L"BTN_CANCEL")->Clicked = false;
    EXPECT_EQ(1, ExitRequest) << "Cancel quits without a question";
}

TEST_F(FrontEndExtras, TheAchievementsListShowsIconLockAndProgress)
{
    LoadAchievementThresholds();
    ShowAchievementsPanel();
    CGuiPanel* panel = PanelTable[ACHIEVEMENTS_PANEL];
    EXPECT_TRUE(panel->Visible);
    EXPECT_FALSE(panel->GetButton(L"BTN_SORTSORT")->Visible);
    CSmoothScrollListBox* list = panel->GetSmoothScrollListBox(L"LSB_LEVELSELECT");
    const int32_t rows = GetBaseRowCount(ACHIEVEMENTS_TABLE);
    // The list holds at most 85 rows, however long the table is. A wrong count ends the test
    // before the loop indexes the thresholds with it.
    ASSERT_EQ(rows < 85 ? rows : 85, list->RowCount());
    for (int32_t r = 0; r < list->RowCount(); r++) {
        const bool unlocked = AchievementThresholds[r].Unlocked != 0;
        EXPECT_FLOAT_EQ(unlocked ? 0.0f : 64.0f, list->Rows[(uint32_t)r]->Cells[1]->SourceRect[0]) << r;
    }

    // Locked and unlocked rows built from their records.
    struct Case { uint8_t Unlocked; int32_t Stat; float LockLeft; float LockAlpha; const wchar_t* Progress; } cases[] = {
        { 0, 2, 64.0f, 0.5f, L"0/50" }, { 1, 2, 0.0f, 1.0f, L"" }, { 0, -1, 64.0f, 0.5f, L"" },
    };
    // Progress appears only for a locked achievement that has a statistic: GameStats[2] = 0
    // against a threshold of 50 gives "0/50". An unlocked row, or one with StatIndex -1, leaves
    // the text empty. A locked row also draws its lock at half opacity.
    for (const Case& c : cases) {
        AchievementThresholds[9].Unlocked = c.Unlocked;
        AchievementThresholds[9].StatIndex = c.Stat;
        AchievementThresholds[9].Threshold = 50;
        GameStats[2] = 0;
        ListRow* row = BuildAchievementRow(9);
        ASSERT_EQ(5u, row->Cells.ElementNum());
        // Icons are 64 units square, eight to a row: 9 % 8 = 1 and 9 / 8 = 1, so both axes span 64
        // to 128. The rectangle is stored as left, right, top, bottom.
        EXPECT_FLOAT_EQ(64.0f, row->Cells[0]->SourceRect[0]) << "icon 9: column 1";
        EXPECT_FLOAT_EQ(128.0f, row->Cells[0]->SourceRect[1]);
        EXPECT_FLOAT_EQ(64.0f, row->Cells[0]->SourceRect[2]) << "icon 9: row 1";
        EXPECT_FLOAT_EQ(128.0f, row->Cells[0]->SourceRect[3]);
        EXPECT_FLOAT_EQ(c.LockLeft, row->Cells[1]->SourceRect[0]);
        EXPECT_FLOAT_EQ(c.LockAlpha, row->Cells[1]->Color[3]);
        // Field 2 of the table holds a text key, not the title itself, so the expected title goes
        // through the text list.
        EXPECT_EQ(std::wstring(GetTextPtrFromTextListByKeyName(QueryFieldString(ACHIEVEMENTS_TABLE, 9, 2))),
                  row->Cells[2]->Text);
        EXPECT_EQ(std::wstring(c.Progress), std::wstring(row->Cells[4]->Text));
        // The row was built directly and never added to the list, so the test deletes it.
        delete row;
    }

    // This key acts on its press, unlike the page keys, which act on release.
    Input.keyStates[1].pressed = 1;            // the back key
    UpdateAchievementsPanel();
    Input.keyStates[1].pressed = 0;
    EXPECT_FALSE(panel->Visible);
    EXPECT_TRUE(PanelTable[MAIN_MENU_PANEL]->Visible);
}
