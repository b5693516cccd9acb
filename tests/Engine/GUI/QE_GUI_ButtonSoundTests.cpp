// Button sounds through the sound unit playing into the null device: the rollover sound
// on arrival, the click sound on the press, and sound keys that name no loaded sound.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "SoundTestEnvironment.h"

#include <gtest/gtest.h>

// Checks that sound names in a button's block become sound ids at load and that UpdateButton
// starts those sounds at the right moment. The test creates both sounds before it loads the panel,
// because loading looks them up by name. It then moves a scripted pointer over the first button
// and counts the busy voices of each sound after every update. The environment is handed over
// during static initialisation, before any test runs.
static const auto* const Unit = AddFileTestEnvironment(new SoundUnitEnvironment);

TEST(GuiButtonSounds, RolloverOnArrivalAndClickOnThePress)
{
    PrepareGuiRoot();
    const int32_t rollover = CreateSound(L"T_Loop3", false, -1);
    const int32_t click = CreateSound(L"T_Short", false, -1);
    ASSERT_LE(0, rollover);
    ASSERT_LE(0, click);
    LogCapture log;
    CGuiPanel panel;
    panel.Load(WriteFixture(L"ButtonSoundFixtures", L"sounds.pan",
                            "Button: { KeyName: BTN_LOUD Position: 10 10 Size: 50 20\n"
                            "  Sound: { Rollover: T_Loop3 Click: T_Short } }\n"
                            "Button: { KeyName: BTN_QUIET Position: 100 10 Size: 50 20\n"
                            "  Sound: { Rollover: NoSound Click: T_Nowhere } }\n")
                   .c_str());
    ASSERT_EQ(2u, panel.Button.ElementNum());
    CButton* loud = panel.Button[0];
    EXPECT_EQ(rollover, loud->SfxRollOver);
    EXPECT_EQ(click, loud->SfxClick);
    CButton* quiet = panel.Button[1];
    EXPECT_EQ(-1, quiet->SfxRollOver);
    EXPECT_EQ(-1, quiet->SfxClick);
    EXPECT_TRUE(log.Contains("Error!!! GetSoundByKeyName() Sound not found! <T_Nowhere>"));
    EXPECT_TRUE(log.Contains("Error! CButton::Load EQDL2B_Sound SfxClick <Click:>"));
    // NoSound gives -1 just as an unknown name does, but it is an accepted word for silence and
    // logs nothing.
    EXPECT_FALSE(log.Contains("<NoSound>"));

    Input.Cursor = MouseCursor{};
    GuiMouseFree = true;
    Input.Cursor.renderPos = qeFloat2(30, 20);
    loud->UpdateButton(true);
    EXPECT_EQ(1, BusyVoices(rollover)) << "the pointer arrived";
    EXPECT_EQ(0, BusyVoices(click));
    // An update over the button takes the pointer, so it has to be freed before the next one or
    // the button would not see it.
    GuiMouseFree = true;
    loud->UpdateButton(true);
    EXPECT_EQ(1, BusyVoices(rollover)) << "no second rollover while the pointer stays";
    Input.Cursor.leftPressed = 1;
    GuiMouseFree = true;
    loud->UpdateButton(true);
    EXPECT_EQ(1, BusyVoices(click)) << "the click sound plays on the press";
    Input.Cursor = MouseCursor{};
    panel.ReleaseControls();
    StopAllVoices(GetSoundSlot(rollover));
    StopAllVoices(GetSoundSlot(click));
}
