// The menu background (panel 40 of the data tree): the version label's text and the fit
// of the picture, the filter strips and the label to the screen.
#include "MenuBackground.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "GuiFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The variable exists so that the call runs during static initialisation, which registers the
// environment before the tests start.
const auto* const Release = AddGuiReleaseEnvironment();

class MenuBackgroundTest : public ::testing::Test {
protected:
    // Each test gets a freshly loaded panel list, because fitting writes into the loaded panel's
    // sprites, positions and label.
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        // The index 40 needs at least 41 entries. A failed ASSERT in SetUp makes gtest skip the
        // test body, so no test runs with a null Panel, while TearDown still runs.
        ASSERT_GT(PanelTable.ElementNum(), 40u);
        Panel = PanelTable[40];
    }
    void TearDown() override
    {
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
    // Looks the sprite up through the current Panel on every call, so it stays correct after a
    // test reloads the list and reassigns Panel.
    CSprite* MainSprite(const wchar_t* key) { return GetSprite(Panel->GetSpriteHolder(key)->MainSprite); }
    CGuiPanel* Panel = nullptr;
};

} // namespace

TEST(VersionLabel, IsTheVersionAndSubVersionCutToThirtyTwoCharacters)
{
    struct Case {
        const wchar_t* Version;
        const wchar_t* SubVersion;
        const wchar_t* Expected;
    };
    // The fourth text fills the limit exactly: 2 for "v ", 6 for "1.906.", 21 digits and 2 for
    // ".7" make 31. One more digit pushes the 7 out, but the last dot stays.
    const Case cases[] = {
        { L"1.906", L"0", L"v 1.906.0" },
        { L"1.320", L"0", L"v 1.320.0" },
        { L"", L"", L"v ." },
        { L"1.906.123456789012345678901", L"7", L"v 1.906.123456789012345678901.7" },    // 31 characters
        { L"1.906.1234567890123456789012", L"7", L"v 1.906.1234567890123456789012." },   // 32, cut to 31
    };
    for (const Case& c : cases) {
        wchar_t text[VERSION_LABEL_UNITS];
        FormatVersionLabel(text, VERSION_LABEL_UNITS, c.Version, c.SubVersion);
        EXPECT_EQ(std::wstring(c.Expected), std::wstring(text)) << c.Version;
        // One unit of the buffer is left for the terminator, which the wstring constructor above
        // also needs to find the end.
        EXPECT_LE(std::wstring(text).size(), 31u);
    }
}

// The shipped panel's picture, strips and label, fitted for each screen: without GUI
// scaling the picture scales by the GUI factors and, on a screen wider than 16:9, keeps
// its proportions and is lifted by 30 % of what it overhangs, rounded up.
TEST_F(MenuBackgroundTest, FitsThePictureTheStripsAndTheLabelToTheScreen)
{
    struct Case {
        int   Width, Height;
        float ScaleX, ScaleY;
        float PictureScaleX, PictureScaleY, PictureY;
        float FilterWidth, FooterY, LabelX, LabelY;
    };
    // The picture is 1080 high at scale 1. At 3840 x 1080 the scale 2 makes it 2160 high, 1080 too
    // much, and 30 % of that is 324. At 2560 x 1080 the overhang is 360, whose exact 30 % is 108,
    // yet 109 is expected: the rounding up reacts to tiny float excesses, so reordering the
    // arithmetic can shift this value by one. At 1920 x 1200, narrower than 16:9, the two scales
    // stay different and nothing is lifted.
    const Case cases[] = {
        { 1920, 1080, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1920.0f, 1008.0f, 1886.0f, 1030.0f },
        { 3840, 1080, 2.0f, 1.0f, 2.0f, 2.0f, -324.0f, 3840.0f, 1008.0f, 3806.0f, 1030.0f },
        { 2560, 1080, 4.0f / 3.0f, 1.0f, 4.0f / 3.0f, 4.0f / 3.0f, -109.0f, 2560.0f, 1008.0f, 2526.0f, 1030.0f },
        { 1280, 720, 2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f, 0.0f, 1280.0f, 648.0f, 1246.0f, 670.0f },
        { 1920, 1200, 1.0f, 1200.0f / 1080.0f, 1.0f, 1200.0f / 1080.0f, 0.0f, 1920.0f, 1128.0f, 1886.0f, 1150.0f },
    };
    for (const Case& c : cases) {
        // The previous case has already moved and scaled the panel, so the list is loaded again
        // and Panel fetched anew; otherwise a case would start from fitted values instead of the
        // shipped ones.
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        Panel = PanelTable[40];
        // With 0 the panel is fitted by the init call itself; the next test covers the value 1.
        QEngine->GuiScaling = 0;
        QEngine->BackBufferWidth = c.Width;
        QEngine->BackBufferHeight = c.Height;
        QEngine->GuiScaleX = c.ScaleX;
        QEngine->GuiScaleY = c.ScaleY;
        InitMenuBackgroundPanel();
        const std::string at = std::to_string(c.Width) + " x " + std::to_string(c.Height);
        EXPECT_STREQ(L"v 1.906.0", Panel->GetLabel(L"LAB_VERSION")->GetText()) << at;
        EXPECT_FLOAT_EQ(c.PictureScaleX, MainSprite(L"SPR_BACKGROUND")->Scale.x) << at;
        EXPECT_FLOAT_EQ(c.PictureScaleY, MainSprite(L"SPR_BACKGROUND")->Scale.y) << at;
        EXPECT_FLOAT_EQ(c.PictureY, Panel->GetSpriteHolder(L"SPR_BACKGROUND")->Position.y) << at;
        EXPECT_FLOAT_EQ(0.0f, Panel->GetSpriteHolder(L"SPR_BACKGROUND")->Position.x) << at;
        for (const wchar_t* strip : { L"SPR_HEADER_FILTER", L"SPR_FOOTER_FILTER" }) {
            // The strips' scale is in screen pixels: the full width by a fixed 72, whatever the
            // GUI factors are.
            EXPECT_FLOAT_EQ(c.FilterWidth, MainSprite(strip)->Scale.x) << at;
            EXPECT_FLOAT_EQ(72.0f, MainSprite(strip)->Scale.y) << at;
        }
        EXPECT_FLOAT_EQ(0.0f, Panel->GetSpriteHolder(L"SPR_HEADER_FILTER")->Position.y) << at;
        // The footer ends at the bottom edge, at height minus 72: 1080 gives 1008 and 720 gives
        // 648.
        EXPECT_FLOAT_EQ(c.FooterY, Panel->GetSpriteHolder(L"SPR_FOOTER_FILTER")->Position.y) << at;
        // The label keeps a fixed distance from the bottom right corner, 34 from the right and 50
        // from the bottom: 1280 x 720 gives 1246 and 670.
        EXPECT_FLOAT_EQ(c.LabelX, Panel->GetLabel(L"LAB_VERSION")->Position.x) << at;
        EXPECT_FLOAT_EQ(c.LabelY, Panel->GetLabel(L"LAB_VERSION")->Position.y) << at;
    }
}

// With UI scaling on the GUI scales the panel itself: only the version text is written.
TEST_F(MenuBackgroundTest, WithUiScalingOnlyTheVersionTextIsWritten)
{
    QEngine->GuiScaling = 1;
    // A screen wider than 16:9 is used on purpose: without UI scaling it would set the picture's
    // scale to 2 and lift it by 324, so an unwanted fit shows up here.
    QEngine->BackBufferWidth = 3840;
    QEngine->BackBufferHeight = 1080;
    QEngine->GuiScaleX = 2.0f;
    QEngine->GuiScaleY = 1.0f;
    // These values are copied before the init call, so the checks below compare with the loaded
    // layout and not with what the call left behind.
    const float pictureScale = MainSprite(L"SPR_BACKGROUND")->Scale.x;
    const qeFloat2 footer = Panel->GetSpriteHolder(L"SPR_FOOTER_FILTER")->Position;
    const qeFloat2 label = Panel->GetLabel(L"LAB_VERSION")->Position;
    InitMenuBackgroundPanel();
    EXPECT_STREQ(L"v 1.906.0", Panel->GetLabel(L"LAB_VERSION")->GetText());
    EXPECT_FLOAT_EQ(pictureScale, MainSprite(L"SPR_BACKGROUND")->Scale.x);
    EXPECT_FLOAT_EQ(0.0f, Panel->GetSpriteHolder(L"SPR_BACKGROUND")->Position.y);
    EXPECT_FLOAT_EQ(footer.y, Panel->GetSpriteHolder(L"SPR_FOOTER_FILTER")->Position.y);
    EXPECT_FLOAT_EQ(label.x, Panel->GetLabel(L"LAB_VERSION")->Position.x);
    EXPECT_FLOAT_EQ(label.y, Panel->GetLabel(L"LAB_VERSION")->Position.y);
}
