// The sun properties panel on the editor's own panel file: opening it fills the boxes
// from the current sun; size and threshold follow their boxes every frame; a colour comes
// from its swatch (after the picker) or from its box on Enter; key name and position are
// shown only; without a current sun nothing is edited.
#include "PanelSunProperties.h"
#include "ShadewrightState.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "Morvane_Sun.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// Each test gets a fresh sun with known values. SetUp makes it the current sun before it opens the
// panel, because the boxes are filled at opening. A sun selected after ShowSunPropertiesPanel
// would leave the boxes without these values.
class SunPropertiesPanel : public ::testing::Test {
protected:
    // The fixture owns the sun, and QEngine->SelectedSun holds a plain pointer to it. TearDown
    // runs before the members are destroyed, so clearing the pointer there keeps it from outliving
    // the sun.
    std::unique_ptr<CMVSun> Sun;

    void SetUp() override
    {
        LoadShadewrightPanels();
        // A fatal check, since the helpers below dereference the panel without asking; when it
        // fails in SetUp, the test body is not run.
        ASSERT_NE(EditorPanel(EP_SUN), nullptr);
        Sun = std::make_unique<CMVSun>();
        Sun->SetKeyName(L"SUN_NOON");
        Sun->SetPosition(qeFloat3(1.0f, 2.5f, -3.0f));
        Sun->Size = 4200.0f;
        Sun->SunSpotThreshold = 0.25f;
        Sun->SunColor0 = qeFloat4(1.0f, 0.5f, 0.25f, 1.0f);
        Sun->SunGlowColor = qeFloat4(0.1f, 0.2f, 0.3f, 0.4f);
        QEngine->SelectedSun = Sun.get();
        ShowPanel(EP_SUN);
        ShowSunPropertiesPanel();
    }
    void TearDown() override { QEngine->SelectedSun = nullptr; }
    static CEditBox* Box(const wchar_t* key) { return EditorPanel(EP_SUN)->GetEditBox(key); }
    static std::string Text(const wchar_t* key) { return Narrow(Box(key)->EditText); }
    // Plays one frame in which Enter is pressed in a box. The flag is lowered again after the
    // update, or the next update would take the box's text a second time.
    static void Confirm(const wchar_t* key, const wchar_t* text)
    {
        Box(key)->SetText(text, false);
        Box(key)->EnterPressed = true;
        UpdateSunPropertiesPanel();
        Box(key)->EnterPressed = false;
    }
};

}   // namespace

TEST_F(SunPropertiesPanel, OpeningFillsTheBoxesAndSwatchesFromTheSun)
{
    EXPECT_EQ(Text(L"EDB_KEYNAME"), "SUN_NOON");
    // Position, size and threshold are written with two decimals, the colours further down with
    // four.
    EXPECT_EQ(Text(L"EDB_POSITION"), "1.00, 2.50, -3.00");
    EXPECT_EQ(Text(L"EDB_SIZE"), "4200.00");
    EXPECT_EQ(Text(L"EDB_TRESHOLD"), "0.25");
    EXPECT_EQ(Text(L"EDB_COLOR0"), "1.0000, 0.5000, 0.2500, 1.0000");
    EXPECT_EQ(Text(L"EDB_GLOW"), "0.1000, 0.2000, 0.3000, 0.4000");
    CButton* swatch = EditorPanel(EP_SUN)->GetButton(L"BTN_COLOR0");
    EXPECT_EQ(swatch->ButtonType, 6);
    EXPECT_FLOAT_EQ(swatch->SwatchColor.y, 0.5f);
    EXPECT_FLOAT_EQ(EditorPanel(EP_SUN)->Size.x, 309.0f);
    EXPECT_FLOAT_EQ(EditorPanel(EP_SUN)->Size.y, 154.0f);
    EXPECT_FLOAT_EQ(EditorPanel(EP_SUN)->GetButton(L"BTN_TRESHOLD")->Position.y, 132.0f);
}

TEST_F(SunPropertiesPanel, SizeAndThresholdFollowTheirBoxesEveryFrameTheNameAndPlaceDoNot)
{
    Box(L"EDB_SIZE")->SetText(L"9000", false);
    Box(L"EDB_TRESHOLD")->SetText(L"0.6", false);
    // The name and position boxes get new texts as well, so the unchanged sun below shows that the
    // update does not read them back.
    Box(L"EDB_KEYNAME")->SetText(L"OTHER", false);
    Box(L"EDB_POSITION")->SetText(L"5, 5, 5", false);
    UpdateSunPropertiesPanel();
    EXPECT_FLOAT_EQ(Sun->Size, 9000.0f);
    EXPECT_FLOAT_EQ(Sun->SunSpotThreshold, 0.6f);
    EXPECT_EQ(Narrow(Sun->GetKeyName()), "SUN_NOON");
    EXPECT_FLOAT_EQ(QEActor::GetPosition(Sun.get()).x, 1.0f);
    Box(L"EDB_SIZE")->SetText(L"", false);
    UpdateSunPropertiesPanel();
    EXPECT_FLOAT_EQ(Sun->Size, 0.0f) << "text that is no number reads as 0";
}

// Each colour from its box on Enter (swatch and sun at once) and from its swatch when the
// swatch reports a change (the box rewritten); a text without a comma gives 0, 0, 0, 0.
TEST_F(SunPropertiesPanel, ColoursComeFromTheirBoxesOnEnterAndFromTheirSwatches)
{
    struct Case {
        const wchar_t* Box;
        const wchar_t* Swatch;
        // A pointer to a member lets one loop reach three different colour fields, through
        // (*Sun).*c.Colour.
        qeFloat4 CMVSun::*Colour;
    };
    const Case cases[] = { { L"EDB_COLOR0", L"BTN_COLOR0", &CMVSun::SunColor0 },
                           { L"EDB_COLOR1", L"BTN_COLOR1", &CMVSun::SunColor1 },
                           { L"EDB_GLOW", L"BTN_GLOW", &CMVSun::SunGlowColor } };
    for (const Case& c : cases) {
        Confirm(c.Box, L"1, 0.5, 0, 1");
        CButton* swatch = EditorPanel(EP_SUN)->GetButton(c.Swatch);
        EXPECT_FLOAT_EQ(((*Sun).*c.Colour).y, 0.5f) << Narrow(c.Box);
        EXPECT_FLOAT_EQ(((*Sun).*c.Colour).w, 1.0f) << Narrow(c.Box);
        EXPECT_FLOAT_EQ(swatch->SwatchColor.x, 1.0f) << Narrow(c.Box);
        swatch->SwatchColor = qeFloat4(0.2f, 0.4f, 0.6f, 0.8f);
        // The flag is raised and lowered by hand around one update. Left raised, it would still
        // report a swatch change during the next Confirm, where the box alone is to decide.
        swatch->SwatchColorChanged = true;
        UpdateSunPropertiesPanel();
        swatch->SwatchColorChanged = false;
        EXPECT_FLOAT_EQ(((*Sun).*c.Colour).z, 0.6f) << Narrow(c.Box);
        EXPECT_EQ(Text(c.Box), "0.2000, 0.4000, 0.6000, 0.8000");
        // The colour was 0.2, 0.4, 0.6, 0.8 until here, so x and w reading 0 prove that the text
        // without a comma overwrote it and was not just ignored.
        Confirm(c.Box, L"0.7");
        EXPECT_FLOAT_EQ(((*Sun).*c.Colour).w, 0.0f) << Narrow(c.Box);
        EXPECT_FLOAT_EQ(((*Sun).*c.Colour).x, 0.0f) << Narrow(c.Box);
    }
}

TEST_F(SunPropertiesPanel, WithoutACurrentSunNothingIsEdited)
{
    // The sun still exists in the fixture although it is no longer current, so its size can be
    // checked at the end: it stays 4200 while the box says 77.
    QEngine->SelectedSun = nullptr;
    ShowSunPropertiesPanel();
    EXPECT_EQ(Text(L"EDB_KEYNAME"), "-");
    Box(L"EDB_SIZE")->SetText(L"77", false);
    UpdateSunPropertiesPanel();
    EXPECT_FLOAT_EQ(Sun->Size, 4200.0f);
}
