// The game-speed bar's warning line (panel 5 of the data tree): the saving line a save
// starts, its dots by the time left, its end after 2.3 seconds of real time at any game
// speed, the marking-limit line the player tools ask for, and the bar's show; the speed
// buttons, the grid notice and the tutorial step the buttons complete.
#include "NewGameFixture.h"
#include "GameSpeedPanel.h"
#include "Dunmarrow3Tutorial.h"
#include "QDL2_SaveGame.h"
#include "QE_GUI_Controls.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Game speed panel test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

class GameSpeedPanelTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        QEngine->HudWarningCurve.ReleasePoints();
        QEngine->HudWarningCurve.Load(L"Data\\Graphs\\HUDWarning.gra");
        QEngine->TimeScale = 1.0f;
        SpeedWarningKind = SPEED_WARNING_NONE;
        SpeedWarningTime = 0.0f;
        GameGlobal.Player.ResMarkLimitReached = 0;
        ShowGameSpeedPanel();
    }
    void TearDown() override
    {
        QEngine->HudWarningCurve.ReleasePoints();
        SpeedWarningKind = SPEED_WARNING_NONE;
        GameGlobal.SaveRequest = 0;
        GameGlobal.SavePictureFlag = 0;
        NewGameFixture::TearDown();
    }
    static CLabel*      Warning() { return Panel(GAME_SPEED_PANEL)->GetLabel(L"LAB_WARNING"); }
    static std::wstring WarningText() { return Warning()->GetText(); }
};

} // namespace

// The saving line: plain for its first half second, then one to four dots, gone after
// 2.3 seconds. The frames here are a third of a second of real time at x50, so the game's
// own time step (17.5 s) would end the line at once if it were used.
TEST_F(GameSpeedPanelTest, TheSavingLineGrowsItsDotsAndEndsInRealTime)
{
    InitGameSpeedPanel();
    EXPECT_FALSE(Warning()->Visible);
    QEngine->TimeScale = 50.0f;
    QEngine->RealFrameDelta = 0.35f;
    QEngine->FrameDelta = 17.5f;
    RequestQuickSave();                        // the quick save shows the saving line
    EXPECT_EQ(SPEED_WARNING_SAVING, SpeedWarningKind);
    EXPECT_TRUE(Warning()->Visible);
    EXPECT_EQ(L"Saving the town", WarningText());
    const struct {
        float          TimeLeft;               // before the frame
        const wchar_t* Text;
        bool           Visible;                // after the frame
    } frames[] = {
        { 2.3f, L"Saving the town", true },        { 1.95f, L"Saving the town", true },
        { 1.6f, L"Saving the town.", true },       { 1.25f, L"Saving the town. .", true },
        { 0.9f, L"Saving the town. .", true },     { 0.55f, L"Saving the town. . .", true },
        { 0.2f, L"Saving the town. . . .", false },
    };
    for (const auto& f : frames) {
        EXPECT_NEAR(f.TimeLeft, SpeedWarningTime, 1e-4f);
        UpdateSpeedPanelWarning();
        EXPECT_EQ(f.Text, WarningText()) << f.TimeLeft;
        EXPECT_EQ(f.Visible, Warning()->Visible) << f.TimeLeft;
    }
    EXPECT_EQ(SPEED_WARNING_NONE, SpeedWarningKind);
}

// The marking limit raised by the player tools is taken down and shown in the same
// frame, plain; the line is centred on its 436-pixel line above the bar.
TEST_F(GameSpeedPanelTest, TheMarkingLimitShowsItsPlainLine)
{
    QEngine->RealFrameDelta = 1.0f;
    GameGlobal.Player.ResMarkLimitReached = 1;
    UpdateSpeedPanelWarning();
    EXPECT_EQ(0, GameGlobal.Player.ResMarkLimitReached);
    EXPECT_EQ(SPEED_WARNING_MARKING, SpeedWarningKind);
    EXPECT_EQ(L"No more resources can be marked", WarningText());
    EXPECT_NEAR(1.3f, SpeedWarningTime, 1e-4f);
    UpdateSpeedPanelWarning();
    EXPECT_EQ(L"No more resources can be marked", WarningText()) << "no dots";
    const float width = (float)Warning()->GetTextWidth();
    EXPECT_GT(width, 0.0f);
    EXPECT_FLOAT_EQ(std::floor((436.0f - width) * 0.5f) - 90.0f, Warning()->Position.x);
    EXPECT_FLOAT_EQ(-27.0f, Warning()->Position.y);
}

// The line runs only while the bar is visible; showing the bar again keeps the warning
// counting but unseen; a kind the bar does not know changes nothing else.
TEST_F(GameSpeedPanelTest, AHiddenBarHoldsItsWarning)
{
    QEngine->RealFrameDelta = 0.5f;
    SetSpeedPanelWarning(SPEED_WARNING_SAVING);
    HidePanel(GAME_SPEED_PANEL);
    UpdateSpeedPanelWarning();
    EXPECT_FLOAT_EQ(2.3f, SpeedWarningTime);
    ShowGameSpeedPanel();
    EXPECT_FALSE(Warning()->Visible);
    EXPECT_EQ(SPEED_WARNING_SAVING, SpeedWarningKind);
    UpdateSpeedPanelWarning();
    EXPECT_FLOAT_EQ(1.8f, SpeedWarningTime);

    SetSpeedPanelWarning(7);
    EXPECT_EQ(7, SpeedWarningKind);
    EXPECT_FLOAT_EQ(1.8f, SpeedWarningTime);
    SpeedWarningKind = SPEED_WARNING_NONE;
}

TEST(GameSpeedSteps, ALevelStepsWithinItsRangeAndTheFifthNeedsTheDeveloperSwitch)
{
    struct Case {
        int32_t Level, Step;
        bool    Debug;
        int32_t Next;
    };
    const Case cases[] = { { 0, -1, false, 0 }, { 0, 1, false, 1 }, { 2, 1, false, 3 }, { 3, 1, false, 3 },
                           { 3, 1, true, 4 },   { 4, 1, true, 4 },  { 4, -1, true, 3 } };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Next, SteppedSpeedLevel(c.Level, c.Step, c.Debug)) << c.Level << " " << c.Step << " " << c.Debug;
    }
}

namespace {

class GameSpeedButtonsTest : public GameSpeedPanelTest {
protected:
    void SetUp() override
    {
        GameSpeedPanelTest::SetUp();
        const float table[GAME_SPEED_LEVELS] = { 1.0f, 2.0f, 5.0f, 10.0f, 50.0f };
        for (int i = 0; i < GAME_SPEED_LEVELS; i++) {
            QEngine->GameSpeedScales[i] = table[i];
        }
        QEngine->GameSpeed = 0;
        QEngine->DebugSpeed = 0;
        QEngine->GridOverlayMode = 0;
    }
    void TearDown() override
    {
        QEngine->GameSpeed = 0;
        QEngine->TimeScale = 1.0f;
        QEngine->GridOverlayMode = 0;
        GameSpeedPanelTest::TearDown();
    }
    static void Press(const wChar* button)
    {
        Panel(GAME_SPEED_PANEL)->GetButton(button)->Clicked = true;
        UpdateGameSpeedControls();
        Panel(GAME_SPEED_PANEL)->GetButton(button)->Clicked = false;
    }
    static std::wstring Speed() { return LabelText(GAME_SPEED_PANEL, L"LAB_SPEED"); }
};

} // namespace

TEST_F(GameSpeedButtonsTest, TheStepsGoOneTwoFiveTenAndAPauseKeepsTheLevel)
{
    struct Step {
        const wChar* Button;
        float        Scale;
        int32_t      Level;
        const wChar* Shown;
    };
    const Step steps[] = {
        { L"BTN_FASTFORWARD_INC", 2.0f, 1, L"2" },  { L"BTN_FASTFORWARD_INC", 5.0f, 2, L"5" },
        { L"BTN_PLAY", 0.0f, 2, L"0" },             { L"BTN_PAUSE", 5.0f, 2, L"5" },
        { L"BTN_FASTFORWARD_INC", 10.0f, 3, L"10" }, { L"BTN_FASTFORWARD_INC", 10.0f, 3, L"10" },
        { L"BTN_FASTFORWARD_DEC", 5.0f, 2, L"5" },  { L"BTN_FASTFORWARD_DEC", 2.0f, 1, L"2" },
        { L"BTN_FASTFORWARD_DEC", 1.0f, 0, L"1" },  { L"BTN_FASTFORWARD_DEC", 1.0f, 0, L"1" },
    };
    int i = 0;
    for (const Step& s : steps) {
        Press(s.Button);
        EXPECT_FLOAT_EQ(s.Scale, QEngine->TimeScale) << "step " << i;
        EXPECT_EQ(s.Level, QEngine->GameSpeed) << "step " << i;
        EXPECT_EQ(s.Shown, Speed()) << "step " << i;
        EXPECT_EQ(s.Scale == 0.0f, Panel(GAME_SPEED_PANEL)->GetButton(L"BTN_PAUSE")->Visible) << "step " << i;
        EXPECT_EQ(s.Scale != 0.0f, Panel(GAME_SPEED_PANEL)->GetButton(L"BTN_PLAY")->Visible) << "step " << i;
        i++;
    }
    QEngine->DebugSpeed = 1;
    QEngine->GameSpeed = 3;
    Press(L"BTN_FASTFORWARD_INC");
    EXPECT_FLOAT_EQ(50.0f, QEngine->TimeScale);
    EXPECT_EQ(L"50", Speed());
    QEngine->DebugSpeed = 0;
}

TEST_F(GameSpeedButtonsTest, TheGridNoticeNamesTheGridAndGivesWayToAWarning)
{
    QEngine->GridOverlayMode = 2;
    UpdateGameSpeedControls();
    CLabel* notice = Panel(GAME_SPEED_PANEL)->GetLabel(L"LAB_GRID_NOTIFICATION");
    EXPECT_TRUE(notice->Visible);
    EXPECT_EQ(Text(L"HINT_GridFertility"), std::wstring(notice->GetText()));
    SetSpeedPanelWarning(SPEED_WARNING_SAVING);
    UpdateGameSpeedControls();
    EXPECT_FALSE(notice->Visible) << "hidden while the warning runs";
    SpeedWarningKind = SPEED_WARNING_NONE;
    QEngine->GridOverlayMode = 7;              // an editor mode leaves the notice as it is
    UpdateGameSpeedControls();
    EXPECT_FALSE(notice->Visible);
    QEngine->GridOverlayMode = 3;
    UpdateGameSpeedControls();
    EXPECT_EQ(Text(L"HINT_GridOre"), std::wstring(notice->GetText()));
    QEngine->GridOverlayMode = 0;
    UpdateGameSpeedControls();
    EXPECT_FALSE(notice->Visible);
}

// The warning's step and the buttons' step run one after the other in a frame: in the frame
// in which the saving line ends, the grid notice still gives way to it and comes back only
// in the next frame.
TEST_F(GameSpeedButtonsTest, TheGridNoticeReturnsTheFrameAfterTheWarningEnds)
{
    QEngine->GridOverlayMode = 1;
    QEngine->RealFrameDelta = 1.0f;
    CLabel* notice = Panel(GAME_SPEED_PANEL)->GetLabel(L"LAB_GRID_NOTIFICATION");
    SetSpeedPanelWarning(SPEED_WARNING_SAVING);   // 2.3 seconds: it ends in the third frame
    const struct {
        bool WarningShown;                     // after the frame
        bool NoticeShown;
    } frames[] = { { true, false }, { true, false }, { false, false }, { false, true }, { false, true } };
    int i = 0;
    for (const auto& f : frames) {
        UpdateSpeedPanelWarning();
        UpdateGameSpeedControls();
        EXPECT_EQ(f.WarningShown, Warning()->Visible) << "frame " << i;
        EXPECT_EQ(f.NoticeShown, notice->Visible) << "frame " << i;
        i++;
    }
    EXPECT_EQ(Text(L"HINT_GridBuild"), std::wstring(notice->GetText()));
}

// Tutorial step 16 asks for a change of the game speed: each of the bar's four buttons
// completes it while it is the step on screen, and no other step; a frame without a click
// completes nothing.
TEST_F(GameSpeedButtonsTest, EachSpeedButtonCompletesTheSpeedStepOfTheTutorial)
{
    const wChar* const buttons[] = { L"BTN_FASTFORWARD_INC", L"BTN_FASTFORWARD_DEC", L"BTN_PLAY", L"BTN_PAUSE" };
    for (const wChar* button : buttons) {
        ResetTutorialSteps();
        ASSERT_GT(GameGlobal.TutorialSteps.ElementNum(), 16u);
        GameGlobal.TutorialCloseDelay = 0.0f;
        GameGlobal.TutorialCurrentStep = SPEED_TUTORIAL_STEP;
        UpdateGameSpeedControls();
        EXPECT_NE(2, GameGlobal.TutorialSteps[16]->State) << "no click yet";
        Press(button);
        EXPECT_EQ(2, GameGlobal.TutorialSteps[16]->State) << button;
        EXPECT_FLOAT_EQ(1.5f, GameGlobal.TutorialCloseDelay) << button;

        ResetTutorialSteps();
        GameGlobal.TutorialCloseDelay = 0.0f;
        GameGlobal.TutorialCurrentStep = 15;   // another step on screen
        Press(button);
        EXPECT_NE(2, GameGlobal.TutorialSteps[15]->State) << button;
        EXPECT_NE(2, GameGlobal.TutorialSteps[16]->State) << button;
        EXPECT_FLOAT_EQ(0.0f, GameGlobal.TutorialCloseDelay) << button;
    }
    GameGlobal.TutorialSteps.DeleteAllPointers();
    GameGlobal.TutorialCurrentStep = -1;
}
