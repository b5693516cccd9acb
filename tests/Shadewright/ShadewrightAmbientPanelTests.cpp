// The ambient panel and the colour correction panel on the editor's own panel files: the
// panel shows the current ambient; depth of field, fog and clouds follow their boxes with
// their order and clamp rules; flares are added and deleted through the panel's pop-up
// menu; the colour correction sliders, their lock, Cancel and OK.
#include "PanelAmbient.h"
#include "PanelColourCorrection.h"
#include "PanelPopups.h"
#include "ShadewrightState.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FlareStack.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "Morvane_Sun.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// Each test starts with Fog.amb read into the mixer's own ambient and the panel on show. The
// helpers stand in for the input of one frame: they set a control's state by hand, run the panel's
// update and take the flags back, so a test reads the ambient or the boxes straight after a helper
// returns.
class AmbientPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        // The base list, the flare system and the sun services come before the ambient is read,
        // since an ambient can bring flares and suns of its own.
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitFlareSystem();
        InstallAmbientSunServices();
        qeAmbientMixer& mixer = QEngine->AmbientMixer;
        // Current is cleared so that nothing left there by an earlier test is taken for the
        // ambient loaded next.
        mixer.Current = nullptr;
        // A failed ASSERT here makes gtest skip the test body but still run TearDown, so the
        // releases there also run after a load that failed.
        ASSERT_TRUE(LoadAmbientFromFile(&mixer.OwnAmbient, L"Data\\Ambients\\Weather\\Fog.amb"));
        ShowAmbientPanel();
        ASSERT_TRUE(IsEditorPanelVisible(EP_AMBIENT));
    }
    void TearDown() override
    {
        // The ambient holds only the numbers by which GetFlare finds its flares, so they are given
        // back while the flare system still stands; the system itself goes last.
        ReleaseAmbientFlares(&QEngine->AmbientMixer.OwnAmbient);
        ReleaseAmbientSuns(&QEngine->AmbientMixer.OwnAmbient);
        ReleaseFlareSystem();
    }
    static qeAmbient& Ambient() { return *AmbientOfEditor(); }
    static CGuiPanel* Panel() { return EditorPanel(EP_AMBIENT); }
    static CEditBox*  Box(const wchar_t* key) { return Panel()->GetEditBox(key); }
    static std::string Text(const wchar_t* key) { return Narrow(Box(key)->EditText); }
    // Enters text as if typed and finished with Enter. Both flags are up for exactly one update
    // and lowered by hand, otherwise the next update in the test would take the same entry again.
    static void Type(const wchar_t* key, const wchar_t* text)
    {
        Box(key)->SetText(text, false);
        Box(key)->EnterPressed = true;
        Box(key)->TextChanged = true;
        UpdateAmbientPanel();
        Box(key)->EnterPressed = false;
        Box(key)->TextChanged = false;
    }
    // Picks an entry of the list's pop-up menu, which takes two updates: the first sees the right
    // click and opens the menu, the second finds the choice in the shared pop-up state. The flag
    // raised tells a click on a row from one below the rows, and the entry number counts within
    // the menu that click opens.
    static void Choose(CListBox* list, int row, bool offTheRows, int entry)
    {
        list->SelectedIndex = row;
        (offTheRows ? list->RightClickedOutsideRows : list->RightClicked) = true;
        UpdateAmbientPanel();
        // Lowered before the second update, which would otherwise see another right click along
        // with the choice.
        list->RightClickedOutsideRows = list->RightClicked = false;
        EditorPopupState& popup = GetEditorPopup();
        // The pop-up state is shared by the editor's panels, so the choice is written only once
        // this panel is known to be the caller. A failure leaves Choose alone; the calling test
        // runs on.
        ASSERT_EQ(popup.Caller, Panel());
        popup.Chosen = entry;
        popup.ChosenFlag = true;
        UpdateAmbientPanel();
        EXPECT_FALSE(popup.ChosenFlag) << "the panel took its menu's choice";
    }
    static std::vector<std::string> Rows(const wchar_t* key)
    {
        std::vector<std::string> rows;
        CListBox* list = Panel()->GetListBox(key);
        for (uint32_t i = 0; i < list->Rows.ElementNum(); i++) {
            rows.push_back(Narrow(list->Rows[i]->Cells[0]->Text));
        }
        return rows;
    }
};

}   // namespace

// The expected values are those stored in Fog.amb, and the size and positions come from the
// panel's own file, so a change to either data file shows up here. The boxes write numbers with
// four decimals.
TEST_F(AmbientPanel, ShowingFillsTheBoxesFromTheAmbient)
{
    EXPECT_TRUE(Panel()->GetCheckBox(L"CHB_USE_FOG")->Checked);
    EXPECT_EQ(Text(L"EDB_FOG_DENSITY"), "0.0045");
    EXPECT_EQ(Text(L"EDB_FOG_COLOR"), "0.7800, 0.7900, 0.8000, 1.0000");
    EXPECT_EQ(Text(L"EDB_FOG_FAR_DISTANCE"), "900.0000");
    EXPECT_EQ(Rows(L"LSB_FLARESLIST").size(), Ambient().Flares.ElementNum());
    EXPECT_FLOAT_EQ(Panel()->Size.x, 228.0f);
    EXPECT_FLOAT_EQ(Box(L"EDB_FOG_DENSITY")->Position.y, 600.0f);
    EXPECT_FLOAT_EQ(Box(L"EDB_FOG_DENSITY")->Position.x, 122.0f);
}

// Near start, near end, far start, far end applied when editing ends, then each kept at
// least 100 past the one before; the corrected boxes rewritten.
TEST_F(AmbientPanel, DepthOfFieldDistancesKeepTheirOrder)
{
    Panel()->GetCheckBox(L"CHB_USE_DOF")->Checked = true;
    struct Case {
        float In[4];
        float Out[4];
    };
    // A distance moves only when it is not greater than the one before it, and then to 100 past
    // that one. In the first row 400 is below 500 and becomes 600, 550 is below 600 and becomes
    // 700, and 2000 stays. The third row stays whole although its gaps are only 10. In the last,
    // 20000 is cut to 16000 and the others are then pushed past that limit.
    const Case cases[] = {
        { { 500, 400, 550, 2000 }, { 500, 600, 700, 2000 } },
        { { 100, 100, 100, 100 }, { 100, 200, 300, 400 } },
        { { 0, 10, 20, 100 }, { 0, 10, 20, 100 } },
        { { 20000, 0, 0, 0 }, { 16000, 16100, 16200, 16300 } },
    };
    const wchar_t* boxes[4] = { L"EDB_DOF_NEAR_START", L"EDB_DOF_NEAR_END", L"EDB_DOF_FAR_START", L"EDB_DOF_FAR_END" };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; i++) {
            wchar_t text[32];
            swprintf(text, 32, L"%g", (double)c.In[i]);
            Box(boxes[i])->SetText(text, false);
            // All four boxes lose focus before the one update, so the order is checked on the
            // whole new set and not against distances left by the case before.
            Box(boxes[i])->FocusLost = true;
        }
        UpdateAmbientPanel();
        for (int i = 0; i < 4; i++) {
            Box(boxes[i])->FocusLost = false;
            EXPECT_FLOAT_EQ(Ambient().DofDistances[i], c.Out[i]) << c.In[0] << " " << i;
        }
    }
    // The same rule through Enter, one box at a time: 500 replaces the 16000 of the last case,
    // then 400 falls below it and is rewritten as 600.
    Type(L"EDB_DOF_NEAR_START", L"500");
    Type(L"EDB_DOF_NEAR_END", L"400");
    EXPECT_EQ(Text(L"EDB_DOF_NEAR_END"), "600.0000");
    // No flag is raised here: the strength is read from the box at each update and limited to 10
    // on its way into the ambient.
    Box(L"EDB_DOF_STRENGTH_NEAR")->SetText(L"15", false);
    UpdateAmbientPanel();
    EXPECT_FLOAT_EQ(Ambient().DofNearStrength, 10.0f);
    EXPECT_EQ(Text(L"EDB_DOF_STRENGTH_NEAR"), "15") << "the box keeps the typed text";
    EXPECT_EQ(Ambient().DofEnabled, 1);
    Panel()->GetCheckBox(L"CHB_USE_DOF")->Checked = false;
    UpdateAmbientPanel();
    EXPECT_EQ(Ambient().DofEnabled, 0);
    EXPECT_FLOAT_EQ(Ambient().DofDistances[1], 600.0f) << "the ambient keeps its distances";
}

TEST_F(AmbientPanel, FogAndCloudsFollowTheirBoxesWithTheirRules)
{
    // The near distance goes in first, so the far one is checked against 100: an equal 100 becomes
    // 200.
    Type(L"EDB_FOG_NEAR_DISTANCE", L"100");
    Type(L"EDB_FOG_FAR_DISTANCE", L"100");
    EXPECT_FLOAT_EQ(Ambient().FogEndDistance, 200.0f) << "equal values count as out of order";
    Type(L"EDB_FOG_COLOR", L"0.1, 0.2, 0.3, 0.4");
    EXPECT_FLOAT_EQ(Ambient().FogColour.z, 0.3f);
    // Density is taken without Enter, like the depth of field strength, and 3 is cut to 1.
    Box(L"EDB_FOG_DENSITY")->SetText(L"3", false);
    UpdateAmbientPanel();
    EXPECT_FLOAT_EQ(Ambient().FogDensity, 1.0f);
    // Both depths are raised to the lower limit of 1 and may end up equal; unlike the fog
    // distances they are not pushed apart.
    Type(L"EDB_CLOUD_DEPTH", L"0.5, 0.2");
    EXPECT_FLOAT_EQ(Ambient().Clouds.DepthRange[0], 1.0f);
    EXPECT_FLOAT_EQ(Ambient().Clouds.DepthRange[1], 1.0f);
    // A scale of 0 is raised to a tiny positive number, while 5 passes unchanged.
    Type(L"EDB_CLOUD_SCALE", L"0, 5");
    EXPECT_FLOAT_EQ(Ambient().Clouds.ScaleRange[0], 0.00001f);
    EXPECT_FLOAT_EQ(Ambient().Clouds.ScaleRange[1], 5.0f);
    Box(L"EDB_CUBEMAP_MULT")->SetText(L"0.3", false);
    Box(L"EDB_CUBEMAP_MULT")->TextChanged = true;
    UpdateAmbientPanel();
    Box(L"EDB_CUBEMAP_MULT")->TextChanged = false;
    EXPECT_FLOAT_EQ(Ambient().CubeMultiplier, 0.3f) << "every keystroke counts";
    // The same flag that was enough for the cube multiplier must do nothing here. The check tells
    // something only while the loaded ambient's own dirt strength is not 0.7.
    Box(L"EDB_CAMERA_DIRTH_P0")->SetText(L"0.7", false);
    Box(L"EDB_CAMERA_DIRTH_P0")->TextChanged = true;
    UpdateAmbientPanel();
    EXPECT_NE(Ambient().CameraDirtStrength, 0.7f) << "only Enter counts";
    Panel()->GetCheckBox(L"CHB_USE_FOG")->Checked = false;
    UpdateAmbientPanel();
    EXPECT_EQ(Ambient().FogEnabled, 0);
}

// AddFlare from the list's menu off the rows; DeleteFlare on a row moves the last flare
// into its place.
TEST_F(AmbientPanel, FlaresAreAddedAndDeletedThroughThePopupMenu)
{
    CListBox* list = Panel()->GetListBox(L"LSB_FLARESLIST");
    const uint32_t before = Ambient().Flares.ElementNum();
    // Three flares are added so that the middle one can be deleted with another still behind it.
    for (int i = 0; i < 3; i++) {
        Choose(list, -1, true, 0);
    }
    ASSERT_EQ(Ambient().Flares.ElementNum(), before + 3);
    const std::vector<std::string> rows = Rows(L"LSB_FLARESLIST");
    ASSERT_EQ(rows.size(), before + 3);
    EXPECT_EQ(rows.back(), "Flare_" + std::to_string(before + 2));
    const CFlare* added = GetFlare(*Ambient().Flares[before + 2]);
    EXPECT_FLOAT_EQ(added->Position.x, 10000.0f);
    ASSERT_EQ(added->FlarePart.ElementNum(), 1u);
    EXPECT_FLOAT_EQ(added->FlarePart[0]->PatchSize, 2000.0f);
    // The number is copied before the delete. With no flares at the start the new ones sit at 0, 1
    // and 2; deleting row 1 moves the number from 2 into 1 and leaves two.
    const int32_t last = *Ambient().Flares[before + 2];
    Choose(list, (int)before + 1, false, 1);
    ASSERT_EQ(Ambient().Flares.ElementNum(), before + 2);
    EXPECT_EQ(*Ambient().Flares[before + 1], last) << "the last flare takes the deleted one's place";
    EXPECT_EQ(Rows(L"LSB_FLARESLIST").size(), before + 2);
    // A delete on no row removes nothing.
    Choose(list, 40, false, 1);
    // Row 40 lies past the end only while Fog.amb holds at most 38 flares, as the list has two
    // more by now.
    EXPECT_EQ(Ambient().Flares.ElementNum(), before + 2);
}

// Adds the second panel on top of the loaded ambient. Its sliders write into the ambient at once,
// so OK has only to refresh the ambient panel's box, while Cancel must put back the values found
// on opening. It opens in mode 0 for brightness, 1 for contrast and 2 for levels.
class ColourCorrectionPanel : public AmbientPanel {
protected:
    static CGuiPanel* Levels() { return EditorPanel(EP_COLOUR_LEVELS); }
    // Position and flag are set together because the update is told of a move by Changed; only the
    // colour correction panel is updated, not the ambient panel.
    static void Move(const wchar_t* key, int32_t position)
    {
        CSlider* slider = Levels()->GetSlider(key);
        slider->SliderPosition = position;
        slider->Changed = true;
        UpdateEditorColorCorrectionPanel();
        slider->Changed = false;
    }
    static void Press(const wchar_t* key)
    {
        Levels()->GetButton(key)->Clicked = true;
        UpdateEditorColorCorrectionPanel();
        Levels()->GetButton(key)->Clicked = false;
    }
};

TEST_F(ColourCorrectionPanel, BrightnessSlidersMapToMinusOneToOneAndOkWritesTheAmbientBox)
{
    // Zero on every channel puts the sliders in the middle. The value is position / 50 - 1, so 50
    // gives 0, 75 gives 0.5 and 0 gives -1.
    Ambient().Brightness = qeFloat3(0.0f, 0.0f, 0.0f);
    // The ambient panel's button is read through Pressed, whereas the buttons of the colour
    // correction panel answer to Clicked.
    Panel()->GetButton(L"BTN_BRIGHTNESS")->Pressed = true;
    UpdateAmbientPanel();
    Panel()->GetButton(L"BTN_BRIGHTNESS")->Pressed = false;
    ASSERT_TRUE(IsEditorPanelVisible(EP_COLOUR_LEVELS));
    EXPECT_EQ(EditorColorCorrectionMode(), 0);
    EXPECT_FALSE(Levels()->GetCheckBox(L"CHB_RGB_LOCK")->Checked);
    EXPECT_EQ(Levels()->GetSlider(L"SLI_VAL_G")->SliderPosition, 50);
    EXPECT_FLOAT_EQ(Levels()->Size.y, 190.0f);
    Move(L"SLI_VAL_R", 75);
    EXPECT_FLOAT_EQ(Ambient().Brightness.x, 0.5f);
    EXPECT_EQ(Narrow(Levels()->GetEditBox(L"EDB_VAL_R")->EditText), "0.50");
    Move(L"SLI_VAL_B", 0);
    EXPECT_FLOAT_EQ(Ambient().Brightness.z, -1.0f);
    EXPECT_FLOAT_EQ(Ambient().Brightness.y, 0.0f) << "without the lock one channel moves";
    Press(L"BTN_OK");
    EXPECT_FALSE(IsEditorPanelVisible(EP_COLOUR_LEVELS));
    EXPECT_EQ(Text(L"EDB_BRIGHTNESS"), "0.5000, 0.0000, -1.0000");
}

TEST_F(ColourCorrectionPanel, TheLockSpreadsAMoveAndCancelRestoresTheOpeningValues)
{
    // Three different values show that the lock copies the moved slider's value instead of
    // shifting each channel: position 60 gives 60 / 50 - 1 = 0.2 on all three. They also show that
    // Cancel restores each channel by itself.
    Ambient().Contrast = qeFloat3(0.1f, -0.2f, 0.3f);
    ShowEditorColorCorrectionPanel(1);
    Levels()->GetCheckBox(L"CHB_RGB_LOCK")->Checked = true;
    Move(L"SLI_VAL_G", 60);
    EXPECT_NEAR(Ambient().Contrast.x, 0.2f, 1e-5f);
    EXPECT_NEAR(Ambient().Contrast.y, 0.2f, 1e-5f);
    EXPECT_NEAR(Ambient().Contrast.z, 0.2f, 1e-5f);
    EXPECT_EQ(Levels()->GetSlider(L"SLI_VAL_R")->SliderPosition, 60);
    EXPECT_EQ(Levels()->GetSlider(L"SLI_VAL_B")->SliderPosition, 60);
    Press(L"BTN_CANCEL");
    EXPECT_FLOAT_EQ(Ambient().Contrast.x, 0.1f);
    EXPECT_FLOAT_EQ(Ambient().Contrast.y, -0.2f);
    EXPECT_FLOAT_EQ(Ambient().Contrast.z, 0.3f);
    EXPECT_FALSE(IsEditorPanelVisible(EP_COLOUR_LEVELS));
}

TEST_F(ColourCorrectionPanel, LevelsStartLockedAndGammaRunsToFour)
{
    // Gamma runs from 0 to 4 over the slider's 100 steps, so 2.2 opens at 2.2 / 4 * 100 = 55 and
    // position 100 gives 4.
    Ambient().LevelGamma = qeFloat4(2.2f, 1.0f, 1.0f, 0.0f);
    ShowEditorColorCorrectionPanel(2);
    EXPECT_TRUE(Levels()->GetCheckBox(L"CHB_RGB_LOCK")->Checked);
    EXPECT_EQ(Levels()->GetSlider(L"SLI_LEVEL_GAMA_VAL_R")->SliderPosition, 55);
    // The panel is taller in this mode than the 190 of brightness, and the level sliders take the
    // place of the plain ones.
    EXPECT_FLOAT_EQ(Levels()->Size.y, 630.0f);
    EXPECT_FALSE(Levels()->GetSlider(L"SLI_VAL_R")->Visible);
    EXPECT_TRUE(Levels()->GetSlider(L"SLI_LEVEL_IN_MAX_VAL_B")->Visible);
    Move(L"SLI_LEVEL_GAMA_VAL_B", 100);
    EXPECT_FLOAT_EQ(Ambient().LevelGamma.x, 4.0f);
    EXPECT_FLOAT_EQ(Ambient().LevelGamma.z, 4.0f);
    EXPECT_EQ(Narrow(Levels()->GetEditBox(L"EDB_LEVEL_GAMA_VAL_G")->EditText), "4.00");
    // The output minimum maps straight to position / 100, and the lock carries red's 0.3 to green.
    Move(L"SLI_LEVEL_OUT_MIN_VAL_R", 30);
    EXPECT_FLOAT_EQ(Ambient().LevelOutMin.y, 0.3f);
    // One Cancel takes back both groups moved since the opening, the gamma and the output minimum.
    Press(L"BTN_CANCEL");
    EXPECT_FLOAT_EQ(Ambient().LevelGamma.x, 2.2f);
    EXPECT_FLOAT_EQ(Ambient().LevelOutMin.y, 0.0f);
}
