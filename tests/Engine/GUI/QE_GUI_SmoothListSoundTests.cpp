// Smooth-scroll list sounds through the sound unit playing into the null device: the
// rollover sound when the pointer reaches another row (not on rows that refuse the
// rollover), the click sound on a click, and lists without sounds that play nothing.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_SmoothList.h"
#include "QE_Input.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "SoundTestEnvironment.h"

#include <gtest/gtest.h>

// Two lists are loaded, one with valid sounds and one without, and single pointer frames are fed
// to them while the busy voices of each sound are counted. The sounds are created before the panel
// text is read, because loading turns their names into slot numbers. Voice counts add up over the
// test, so the order of the frames matters. A name that is not found leaves the slot at -1.
static const auto* const Unit = AddFileTestEnvironment(new SoundUnitEnvironment);

namespace {

// Runs one update with the pointer at p. The cursor is reset before and after, so a press lasts
// for this one frame, and the mouse is freed again because the previous update may have taken it.
void PointerFrame(CSmoothScrollListBox* list, const qeFloat2& p, bool press)
{
    Input.Cursor = MouseCursor{};
    Input.Cursor.renderPos = p;
    Input.Cursor.leftPressed = press ? 1 : 0;
    GuiMouseFree = true;
    list->Update();
    Input.Cursor = MouseCursor{};
}

} // namespace

TEST(SmoothListSounds, RolloverOnAnotherRowAndClickOnThePress)
{
    PrepareGuiRoot();
    QEngine->InputDeviceKind = 0;
    QEngine->FrameDelta = 1.0f / 60.0f;
    const int32_t rollover = CreateSound(L"T_Loop3", false, -1);
    const int32_t click = CreateSound(L"T_Short", false, -1);
    ASSERT_LE(0, rollover);
    ASSERT_LE(0, click);
    LogCapture log;
    CGuiPanel  panel;
    panel.Load(WriteFixture(L"SmoothListSoundFixtures", L"sounds.pan",
                            "SmoothScrollListBox: { Position: 0 0 Size: 200 200 ListCellNo: 4 ListCellOffset: 50\n"
                            "  ListCell: { Size: 200 50 Sound: { Rollover: T_Loop3 Click: T_Short } }\n"
                            "  List: { Sort: 0 Member: { A B C D E F } } }\n"
                            "SmoothScrollListBox: { Position: 300 0 Size: 200 200 ListCellNo: 4 ListCellOffset: 50\n"
                            "  ListCell: { Size: 200 50 Sound: { Click: T_Nowhere } }\n"
                            "  List: { Sort: 0 Member: { A B } } }\n")
                   .c_str());
    ASSERT_EQ(2u, panel.SmoothScrollListBox.ElementNum());
    CSmoothScrollListBox* loud = panel.SmoothScrollListBox[0];
    EXPECT_EQ(rollover, loud->SfxRollOver);
    EXPECT_EQ(click, loud->SfxClick);
    // Set after loading, so that row 2, covering y 100 to 150, refuses the rollover.
    loud->Rows[2]->RolloverEnabled = false;
    CSmoothScrollListBox* quiet = panel.SmoothScrollListBox[1];
    EXPECT_EQ(-1, quiet->SfxRollOver);
    EXPECT_EQ(-1, quiet->SfxClick);
    EXPECT_TRUE(log.Contains("Error!!! GetSoundByKeyName() Sound not found! <T_Nowhere>"));
    EXPECT_TRUE(log.Contains("vPos) SfxClick <Click:>"));

    // Rows are 50 high from y 0, so 75 / 50 gives row 1. The later points 125, 25 and 175 fall on
    // rows 2, 0 and 3.
    PointerFrame(loud, qeFloat2(100.0f, 75.0f), false);
    EXPECT_EQ(1, loud->RolloverIndex);
    EXPECT_EQ(1, BusyVoices(rollover)) << "the pointer reached row 1";
    PointerFrame(loud, qeFloat2(100.0f, 80.0f), false);
    EXPECT_EQ(1, BusyVoices(rollover)) << "no second rollover while the pointer stays on the row";
    PointerFrame(loud, qeFloat2(100.0f, 125.0f), false);
    EXPECT_EQ(1, loud->RolloverIndex) << "row 2 refuses the rollover: it stays on row 1";
    EXPECT_EQ(1, BusyVoices(rollover)) << "and plays nothing";
    PointerFrame(loud, qeFloat2(100.0f, 25.0f), false);
    EXPECT_EQ(2, BusyVoices(rollover)) << "row 0";
    EXPECT_EQ(0, BusyVoices(click));
    PointerFrame(loud, qeFloat2(100.0f, 175.0f), true);
    EXPECT_TRUE(loud->Clicked);
    EXPECT_EQ(3, loud->SelectedIndex);
    EXPECT_EQ(1, BusyVoices(click)) << "the click sound plays on the press";

    // A separate capture, so that only what the silent list causes is searched.
    LogCapture quietLog;
    PointerFrame(quiet, qeFloat2(400.0f, 75.0f), true);
    EXPECT_TRUE(quiet->Clicked);
    EXPECT_FALSE(quietLog.Contains("PlayMusic")) << "slot -1 is never handed to the sound unit";
    panel.ReleaseControls();
    // The voices started above can still be busy here, so both sounds are stopped before the test
    // ends.
    StopAllVoices(GetSoundSlot(rollover));
    StopAllVoices(GetSoundSlot(click));
}
