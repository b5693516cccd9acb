// The game-speed bar's warning line (panel 5 of the data tree): the saving line a save
// starts, its dots by the time left, its end after 2.3 seconds of real time at any game
// speed, the marking-limit line the player tools ask for, and the bar's show.
#include "NewGameFixture.h"
#include "GameSpeedPanel.h"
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
