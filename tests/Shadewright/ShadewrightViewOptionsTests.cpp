// The view options panel on the editor's own panel file: its first show, the level object
// group's layout, the render view mode of each radio button, the boxes that toggle and the
// boxes that copy, the virtual turn of the model and the preview ambient of base table 24.
#include "PanelViewOptions.h"
#include "ShadewrightState.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FlareStack.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_MeshDraw.h"
#include "QE_PostEffect.h"
#include "QE_Render.h"
#include "Morvane_Sun.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// Gives every test a freshly shown view panel. SetUp loads the panels and tables, resets the panel
// state and a few engine switches, and shows the panel last. The tests then play the user: they
// set a control's flags and call UpdateViewOptionsPanel, which carries the input over to the
// switches. Those switches live in engine globals that outlast a test, so SetUp writes the ones
// whose starting value matters.
class ViewOptionsPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        // Loaded before the show, which fills the preview ambient box from one of these tables.
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // Panel() without a null check of their own.
        ASSERT_NE(EditorPanel(EP_VIEW), nullptr);
        GetViewOptionsState() = ViewOptionsState();
        // With mode 7 in force beforehand, a first show that selects mode 0 can be told from one
        // that leaves the mode alone.
        GetPostEffectSystem()->DebugViewMode = 7;
        GetMeshDrawSettings()->SkyOn = 1;
        GetMeshDrawSettings()->Wireframe = 0;
        QEngine->DrawParticles = 1;
        QEngine->DrawFlares = 1;
        ShowViewOptionsPanel();
        ASSERT_TRUE(IsEditorPanelVisible(EP_VIEW));
    }
    static CGuiPanel* Panel() { return EditorPanel(EP_VIEW); }
    static void Click(const wchar_t* key)
    {
        CButton* button = Panel()->GetButton(key);
        button->Clicked = true;
        UpdateViewOptionsPanel();
        // Lowered again so that a later update in the same test cannot take it for a second click.
        button->Clicked = false;
    }
    // The box set to the state and reported changed for one frame.
    static void Toggle(const wchar_t* key, bool checked)
    {
        CCheckBox* box = Panel()->GetCheckBox(key);
        box->Checked = checked;
        // Setting Checked is not enough: the update acts on a box only when it is reported as
        // changed.
        box->Toggled = true;
        UpdateViewOptionsPanel();
        box->Toggled = false;
    }
};

}   // namespace

TEST_F(ViewOptionsPanel, TheFirstShowSelectsTheFinalViewShowsTheSkyAndFillsThePreviewAmbients)
{
    CGuiPanel* p = Panel();
    EXPECT_TRUE(p->GetRadioButton(L"RBT_VIEW_FINAL")->Checked);
    EXPECT_FALSE(p->GetRadioButton(L"RBT_VIEW_NORMAL")->Checked);
    EXPECT_EQ(GetPostEffectSystem()->DebugViewMode, 0);
    EXPECT_TRUE(p->GetCheckBox(L"CHB_SHOW_SKY")->Checked);
    EXPECT_FALSE(p->GetCheckBox(L"CHB_ADITIONAL_WIREFRAME")->Checked);
    EXPECT_TRUE(p->GetCheckBox(L"CHB_SHOW_GRID")->Checked);
    EXPECT_TRUE(p->GetCheckBox(L"CHB_SHOW_COORD")->Checked);
    CComboBox* ambients = p->GetComboBox(L"COM_AMBIENT");
    ASSERT_EQ(ambients->ListBox.Rows.ElementNum(), (uint32_t)GetBaseRowCount(PREVIEW_AMBIENT_TABLE));
    // Has to be fatal, because Rows[0] is read below and an empty list has no such row.
    ASSERT_GT(ambients->ListBox.Rows.ElementNum(), 0u);
    EXPECT_EQ(ambients->ListBox.SelectedIndex, 0);
    EXPECT_EQ(std::wstring(ambients->ListBox.Rows[0]->Cells[0]->Text), L"Helper_sky");
    EXPECT_EQ(GetViewOptionsState().FirstShowPending, 0);
    // Places of the Part's table, relative to the panel.
    EXPECT_FLOAT_EQ(p->GetRadioButton(L"RBT_VIEW_TANGENT")->Position.x, 153.0f);
    EXPECT_FLOAT_EQ(p->GetRadioButton(L"RBT_VIEW_TANGENT")->Position.y, 248.0f);
    EXPECT_FLOAT_EQ(p->GetButton(L"BTN_ROT_RIGHT")->Position.x, 167.0f);
    EXPECT_FLOAT_EQ(p->GetComboBox(L"COM_AMBIENT")->Position.y, 652.0f);
}

TEST_F(ViewOptionsPanel, TheLevelObjectGroupIsShownOnlyBesideTheLevelObjectList)
{
    HidePanel(EP_LEVEL_OBJECTS);
    // The layout is chosen when the panel is shown, so each change of the level object list is
    // followed by a new show.
    ShowViewOptionsPanel();
    EXPECT_FLOAT_EQ(Panel()->Size.y, 766.0f);
    EXPECT_FLOAT_EQ(Panel()->Size.x, 254.0f);
    EXPECT_FALSE(Panel()->GetCheckBox(L"CHB_SHOW_PATH")->Visible);
    EXPECT_FALSE(Panel()->GetCheckBox(L"CHB_SHOW_SCENERIES")->Visible);
    ShowPanel(EP_LEVEL_OBJECTS);
    ShowViewOptionsPanel();
    EXPECT_FLOAT_EQ(Panel()->Size.y, 954.0f);
    EXPECT_TRUE(Panel()->GetCheckBox(L"CHB_SHOW_PATH")->Visible);
    // At y 928 this box lies below the short panel's 766 and fits only into the tall one's 954.
    EXPECT_FLOAT_EQ(Panel()->GetCheckBox(L"CHB_SHOW_ALLTRIGGER")->Position.y, 928.0f);
    HidePanel(EP_LEVEL_OBJECTS);
}

// Every radio button sets its code; the depth view has none and keeps the mode in force.
TEST_F(ViewOptionsPanel, EachRadioButtonSetsItsRenderViewMode)
{
    struct Case {
        const wchar_t* Key;
        int32_t        Mode;
    };
    const Case cases[] = { { L"RBT_VIEW_FINAL", 0 },      { L"RBT_VIEW_DIFUSE", 1 },     { L"RBT_VIEW_WIREFRAME", 2 },
                           { L"RBT_VIEW_OVERDRAW", 3 },   { L"RBT_VIEW_GREY", 4 },       { L"RBT_VIEW_SPEC", 5 },
                           { L"RBT_VIEW_GLOSS", 6 },      { L"RBT_VIEW_ILLUMINATION", 7 }, { L"RBT_VIEW_LIGHTMAP", 8 },
                           { L"RBT_VIEW_NORMALMAP", 9 },  { L"RBT_VIEW_NORMAL", 10 },    { L"RBT_VIEW_NORMALCOMPOZIT", 11 },
                           { L"RBT_VIEW_TANGENT", 12 },   { L"RBT_VIEW_LIGHTGRID", 13 }, { L"RBT_VIEW_ALPHA", 14 },
                           { L"RBT_VIEW_AO", 15 },        { L"RBT_VIEW_SSAO", 16 },      { L"RBT_VIEW_AOSSAO", 17 },
                           { L"RBT_VIEW_GLOW", 18 },      { L"RBT_VIEW_MIPMAP", 19 } };
    for (const Case& c : cases) {
        Panel()->CheckRadioButton(c.Key);
        UpdateViewOptionsPanel();
        EXPECT_EQ(GetPostEffectSystem()->DebugViewMode, c.Mode) << Narrow(c.Key);
        // The lookup by key must agree with the mode that the update put in force.
        EXPECT_EQ(ViewModeOfRadioButton(c.Key), c.Mode) << Narrow(c.Key);
    }
    Panel()->CheckRadioButton(L"RBT_VIEW_DEPTH");
    UpdateViewOptionsPanel();
    // 19 is left over from the last case of the table, so RBT_VIEW_MIPMAP has to stay the last
    // entry or this number changes with it.
    EXPECT_EQ(GetPostEffectSystem()->DebugViewMode, 19);
    // Shown again, the panel checks the mode in force (a shown panel resets its radios).
    Panel()->CheckRadioButton(L"RBT_VIEW_NORMAL");
    // Puts mode 10 in force before the panel is hidden; without this update the mode would still
    // be 19 and the new show would have no reason to check the normal view.
    UpdateViewOptionsPanel();
    HidePanel(EP_VIEW);
    ShowViewOptionsPanel();
    EXPECT_TRUE(Panel()->GetRadioButton(L"RBT_VIEW_NORMAL")->Checked);
    // The update reads the radio buttons back. Had the show left the final view checked, the mode
    // would fall from 10 to 0 here.
    UpdateViewOptionsPanel();
    EXPECT_EQ(GetPostEffectSystem()->DebugViewMode, 10);
}

// The sky, particle and flare boxes flip their switch whatever the box shows; the other
// boxes copy their state.
TEST_F(ViewOptionsPanel, TheSkyParticleAndFlareBoxesToggleTheOthersCopy)
{
    GetMeshDrawSettings()->SkyOn = 0;          // switched off elsewhere
    // Each call tells a flip from a copy: with the switch at 0 and the box unchecked a copy would
    // leave 0, but the flip gives 1; with the switch at 1 and the box checked a copy would leave
    // 1, but the flip gives 0.
    Toggle(L"CHB_SHOW_SKY", false);
    EXPECT_EQ(GetMeshDrawSettings()->SkyOn, 1) << "the box toggles the switch";
    Toggle(L"CHB_SHOW_SKY", true);
    EXPECT_EQ(GetMeshDrawSettings()->SkyOn, 0);
    Toggle(L"CHB_SHOW_PARTICLE", true);
    EXPECT_EQ(QEngine->DrawParticles, 0);
    Toggle(L"CHB_SHOW_FLARE", true);
    EXPECT_EQ(QEngine->DrawFlares, 0);

    struct Case {
        const wchar_t* Key;
        uint8_t*       Switch;
    };
    // The table holds addresses of the live switches, so each check reads what the update has just
    // written.
    const Case cases[] = {
        { L"CHB_ADITIONAL_WIREFRAME", &GetMeshDrawSettings()->Wireframe },
        { L"CHB_SHOW_SUNGLOOW", &GetPostEffectSystem()->ShowSunGlow },
        { L"CHB_SHOW_HBAO", &QEngine->AmbientOcclusionOn },
        { L"CHB_SHOW_COORD", &GetViewOptionsState().ShowCoordinateAxes },
        { L"CHB_SHOW_GRID", &GetViewOptionsState().ShowGrid },
        { L"CHB_SHOW_PATH", &GetViewOptionsState().ShowPaths },
        { L"CHB_SHOW_ALLTRIGGER", &GetViewOptionsState().ShowAllTriggers },
        { L"CHB_SHOW_ASTEROIDS", &QEngine->DrawAsteroids },
        { L"CHB_SHOW_NEBULA", &QEngine->DrawNebula[1] },
        { L"CHB_LIGHT_DIRECTIONAL", &GetMeshDrawSettings()->LightSwitches[0] },
        { L"CHB_LIGHT_AMBIENT", &QEngine->AmbientLightOn },
        { L"CHB_LIGHT_DYNAMIC", &GetMeshDrawSettings()->LightSwitches[2] },
    };
    // Each switch goes to 1, then 0, stays 0 while Checked changes without Toggled, and ends at 1.
    // Starting with true and then false makes the result independent of the value the switch had
    // before.
    for (const Case& c : cases) {
        Toggle(c.Key, true);
        EXPECT_EQ(*c.Switch, 1) << Narrow(c.Key);
        Toggle(c.Key, false);
        EXPECT_EQ(*c.Switch, 0) << Narrow(c.Key);
        // A box that did not change this frame leaves its switch alone.
        Panel()->GetCheckBox(c.Key)->Checked = true;
        UpdateViewOptionsPanel();
        EXPECT_EQ(*c.Switch, 0) << Narrow(c.Key);
        Toggle(c.Key, true);
    }
    // The table watches only entry 1 of DrawNebula, so entry 0 is checked separately once the box
    // has been left on.
    EXPECT_EQ(QEngine->DrawNebula[0], 1);
    // The second argument is the answer for an unknown key. It is passed here as the opposite of
    // the expected result, so a lookup that merely returned it would fail; the unknown key further
    // down does get it back.
    EXPECT_TRUE(ViewOptionSwitch(L"CHB_SHOW_GRID", false));
    Toggle(L"CHB_SHOW_GRID", false);
    EXPECT_FALSE(ViewOptionSwitch(L"CHB_SHOW_GRID", true)) << "the overlays read the switch";
    EXPECT_TRUE(ViewOptionSwitch(L"CHB_NO_SUCH_BOX", true));
}

// Twelve turns to the right give -2 pi, not wrapped; up and down turn the pitch, the
// reset clears all three.
TEST_F(ViewOptionsPanel, TheRotationButtonsTurnTheModelByThirtyDegrees)
{
    for (int i = 0; i < 12; i++) {
        Click(L"BTN_ROT_RIGHT");
    }
    // A reference into the live state, so the checks after later clicks see the new angles without
    // fetching them again.
    const qeFloat3& turn = GetViewOptionsState().VirtualRotation;
    // Twelve steps of -30 degrees make -360. The tolerance is wider than for a single step because
    // rounding adds up over the float additions.
    EXPECT_NEAR(turn.y, -2.0f * 3.14159265f, 1e-4f);
    Click(L"BTN_ROT_LEFT");
    Click(L"BTN_ROT_UP");
    Click(L"BTN_ROT_UP");
    Click(L"BTN_ROT_DOWN");
    EXPECT_NEAR(turn.y, -2.0f * 3.14159265f + 0.5235988f, 1e-4f);
    // Two steps up and one down leave one step, 30 degrees or 0.5235988 radians.
    EXPECT_NEAR(turn.x, 0.5235988f, 1e-6f);
    EXPECT_EQ(turn.z, 0.0f);
    qeMatrix expected;
    MatrixRotationRollPitchYaw(expected, turn.x, turn.y, turn.z);
    const qeMatrix rotation = GetViewOptionsVirtualRotation();
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            EXPECT_FLOAT_EQ(rotation.m[r][c], expected.m[r][c]);
        }
    }
    // The comparison above would also pass if both matrices were the identity, whose entry [0][2]
    // is 0.
    EXPECT_GT(std::fabs(rotation.m[0][2]), 0.1f) << "a turned model has a turned matrix";
    Click(L"BTN_ROT_NULL");
    EXPECT_EQ(turn.x, 0.0f);
    EXPECT_EQ(turn.y, 0.0f);
    EXPECT_FLOAT_EQ(GetViewOptionsVirtualRotation().m[0][0], 1.0f);
}

// A chosen preview ambient becomes the mixer's ambient, read from column 2 of its row.
TEST_F(ViewOptionsPanel, ChoosingAPreviewAmbientLoadsItsFile)
{
    // Both calls come before the update, since that is where the chosen ambient is loaded.
    InitFlareSystem();
    InstallAmbientSunServices();
    CComboBox* ambients = Panel()->GetComboBox(L"COM_AMBIENT");
    ambients->SetSelectedIndex(2);
    // Raised by hand for one update, in the same way as the click and toggle flags.
    ambients->SelectionChanged = true;
    UpdateViewOptionsPanel();
    ambients->SelectionChanged = false;
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    // The mixer must point at its own ambient; otherwise the values checked below would not be the
    // ones in use.
    ASSERT_EQ(mixer.Current, &mixer.OwnAmbient);
    EXPECT_EQ(std::wstring(mixer.OwnAmbient.FileName), L"Data\\Ambients\\Weather\\Fog.amb");
    EXPECT_EQ(mixer.OwnAmbient.FogEnabled, 1);
    EXPECT_NEAR(mixer.OwnAmbient.FogDensity, 0.0045f, 1e-6f);
    EXPECT_EQ(GetViewOptionsState().ShownAmbientEntry, 2);
}

// The background colour follows the swatch when the picker changed it.
TEST_F(ViewOptionsPanel, TheBackgroundSwatchSetsTheSceneClearColour)
{
    // SetUp does not reset this global colour, so the test keeps the old one and puts it back
    // itself.
    const float kept[3] = { SceneBackgroundColour[0], SceneBackgroundColour[1], SceneBackgroundColour[2] };
    CButton* swatch = Panel()->GetButton(L"BTN_BACKGROUND_COLOUR");
    EXPECT_EQ(swatch->ButtonType, 6);
    EXPECT_FLOAT_EQ(swatch->SwatchColor.x, kept[0]);
    swatch->SwatchColor = qeFloat4(0.9f, 0.1f, 0.3f, 1.0f);
    swatch->SwatchColorChanged = true;
    UpdateViewOptionsPanel();
    swatch->SwatchColorChanged = false;
    EXPECT_FLOAT_EQ(GetViewBackgroundColour()[0], 0.9f);
    EXPECT_FLOAT_EQ(GetViewBackgroundColour()[1], 0.1f);
    EXPECT_FLOAT_EQ(GetViewBackgroundColour()[2], 0.3f);
    // Reached even when a check above fails, because EXPECT macros do not leave the test as ASSERT
    // macros do.
    for (int i = 0; i < 3; i++) {
        SceneBackgroundColour[i] = kept[i];
    }
}
