// The screen-fade overlay (panel 55 of the data tree): shown and hidden by the fade's
// opacity, tinted by the fade colour, and its loading indicator's opacity and animation.
#include "FadeOverlay.h"
#include "QDL2_ScriptServices.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QDL2_GameGlobal.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const auto* const Release = AddGuiReleaseEnvironment();

// A fade held at a colour: the script override of the camera's fade.
void HoldFade(float r, float g, float b, float a)
{
    GameGlobal.ScreenView.ScriptColourOverride = 1;
    const float colour[4] = { r, g, b, a };
    for (int i = 0; i < 4; i++) {
        GameGlobal.ScreenView.ScriptOverrideColour[i] = colour[i];
    }
}

class FadeOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->FrameDelta = 0.0f;
        QEngine->RealFrameDelta = 0.0f;
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        ASSERT_GT(PanelTable.ElementNum(), 55u);
        Panel = PanelTable[55];
        LoadingIndicatorOn = false;
        LoadingIndicator = LoadingIndicatorState();
    }
    void TearDown() override
    {
        GameGlobal.ScreenView.ScriptColourOverride = 0;
        LoadingIndicatorOn = false;
        LoadingIndicator = LoadingIndicatorState();
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
    CSprite* Sprite(const wchar_t* key) { return GetSprite(Panel->GetSpriteHolder(key)->MainSprite); }
    CGuiPanel* Panel = nullptr;
};

} // namespace

TEST(LoadingIndicatorAlpha, ShowsOnlyInTheDarkerPartOfAFade)
{
    const std::pair<float, float> cases[] = {
        { 0.0f, 0.0f }, { 0.4f, 0.0f }, { 0.41f, 0.0166666f }, { 0.7f, 0.5f }, { 1.0f, 1.0f },
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.second, LoadingIndicatorAlpha(c.first), 1e-5f) << c.first;
    }
}

// The indicator moves on only once more than 0.048 s have gathered, then starts counting
// again from 0; it walks the 8 x 4 sheet row by row.
TEST(LoadingIndicatorAnimation, StepsOnceMoreThanFortyEightMillisecondsHaveGathered)
{
    struct Step {
        float Time;
        bool  Moves;
        int   Column, Row;
    };
    const Step steps[] = {
        { 0.048f, false, 0, 0 }, { 0.001f, true, 1, 0 },    // 0.049 in all
        { 0.03f, false, 1, 0 },  { 0.03f, true, 2, 0 },     // the 0.012 past the limit is dropped
        { 0.02f, false, 2, 0 },  { 0.1f, true, 3, 0 },      // a long frame moves one frame only
    };
    LoadingIndicatorState state;
    for (const Step& s : steps) {
        EXPECT_EQ(s.Moves, AdvanceLoadingIndicator(&state, s.Time)) << s.Time;
        EXPECT_EQ(s.Column, state.Column);
        EXPECT_EQ(s.Row, state.Row);
    }
}

TEST(LoadingIndicatorAnimation, PassesAllThirtyTwoFramesOnceAndStartsAgain)
{
    LoadingIndicatorState state;
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 32; i++) {
        seen.push_back({ state.Column, state.Row });
        ASSERT_TRUE(AdvanceLoadingIndicator(&state, 0.05f));
    }
    EXPECT_EQ(0, state.Column);
    EXPECT_EQ(0, state.Row);
    for (int i = 0; i < 32; i++) {
        EXPECT_EQ(i % 8, seen[i].first) << i;
        EXPECT_EQ(i / 8, seen[i].second) << i;
    }
}

// The panel follows the fade's opacity: hidden at 0.0033 or less, shown above it.
TEST_F(FadeOverlayTest, ShowsAboveTheThresholdAndHidesAtOrBelowIt)
{
    struct Case {
        float Alpha;
        bool  Visible;
    };
    const Case cases[] = { { 0.004f, true }, { 0.003f, false }, { 0.0034f, true }, { 0.0033f, false }, { 1.0f, true },
                           { 0.0f, false } };
    for (const Case& c : cases) {
        HoldFade(0.2f, 0.3f, 0.4f, c.Alpha);
        UpdateFadeOverlayPanel();
        EXPECT_EQ(c.Visible, Panel->Visible) << c.Alpha;
    }
}

// The overlay takes the fade's colour and opacity; the indicator, placed 40 units in from
// the lower right, stays clear while it is off and shows in the dark part of a fade.
TEST_F(FadeOverlayTest, TintsTheOverlayAndPlacesAndFadesTheIndicator)
{
    HoldFade(0.2f, 0.3f, 0.4f, 0.7f);
    UpdateFadeOverlayPanel();
    ASSERT_TRUE(Panel->Visible);
    CSprite* overlay = Sprite(L"SPR_OVERLAY");
    EXPECT_FLOAT_EQ(0.2f, overlay->Color.x);
    EXPECT_FLOAT_EQ(0.3f, overlay->Color.y);
    EXPECT_FLOAT_EQ(0.4f, overlay->Color.z);
    EXPECT_FLOAT_EQ(0.7f, overlay->Transparent);
    CSpriteHolder* indicator = Panel->GetSpriteHolder(L"SPR_INDICATOR");
    EXPECT_FLOAT_EQ(1920.0f - indicator->Size.x - 40.0f, indicator->Position.x);
    EXPECT_FLOAT_EQ(1080.0f - indicator->Size.y - 40.0f, indicator->Position.y);
    EXPECT_FLOAT_EQ(0.0f, Sprite(L"SPR_INDICATOR")->Transparent);

    LoadingIndicatorOn = true;
    UpdateFadeOverlayPanel();
    EXPECT_NEAR(0.5f, Sprite(L"SPR_INDICATOR")->Transparent, 1e-5f);

    // With GUI scaling the place is in GUI units.
    HidePanel(55);
    QEngine->GuiScaling = 1;
    QEngine->BackBufferWidth = 3840;
    QEngine->BackBufferHeight = 2160;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 2.0f;
    UpdateFadeOverlayPanel();
    EXPECT_FLOAT_EQ(1920.0f - indicator->Size.x - 40.0f, indicator->Position.x);
    EXPECT_FLOAT_EQ(1080.0f - indicator->Size.y - 40.0f, indicator->Position.y);
}

// The indicator steps by the wall-clock frame delta (the game's delta stays 0 in the
// front end, as here) and shows the sheet's cell; switched off and on again it
// continues from where it stopped.
TEST_F(FadeOverlayTest, IndicatorShowsItsCellAndContinuesAfterBeingSwitchedOff)
{
    HoldFade(0.0f, 0.0f, 0.0f, 1.0f);
    LoadingIndicatorOn = true;
    QEngine->FrameDelta = 0.0f;
    QEngine->RealFrameDelta = 0.05f;
    for (int i = 0; i < 10; i++) {
        UpdateFadeOverlayPanel();
    }
    EXPECT_EQ(2, LoadingIndicator.Column);
    EXPECT_EQ(1, LoadingIndicator.Row);
    const qeFloat4 cell = Sprite(L"SPR_INDICATOR")->SourceRect;
    EXPECT_FLOAT_EQ(256.0f, cell.x);
    EXPECT_FLOAT_EQ(384.0f, cell.y);
    EXPECT_FLOAT_EQ(128.0f, cell.z);
    EXPECT_FLOAT_EQ(256.0f, cell.w);

    LoadingIndicatorOn = false;
    for (int i = 0; i < 5; i++) {
        UpdateFadeOverlayPanel();
    }
    EXPECT_EQ(2, LoadingIndicator.Column);
    LoadingIndicatorOn = true;
    UpdateFadeOverlayPanel();
    EXPECT_EQ(3, LoadingIndicator.Column);
    EXPECT_EQ(1, LoadingIndicator.Row);
}

// Another program (the editor's kind) shows the panel but neither tints it nor animates.
TEST_F(FadeOverlayTest, OnlyTheGameTintsTheOverlay)
{
    QEngine->ApplicationKind = APPLICATION_EDITOR;
    HoldFade(0.2f, 0.3f, 0.4f, 0.7f);
    LoadingIndicatorOn = true;
    QEngine->RealFrameDelta = 0.05f;
    const qeFloat3 before = Sprite(L"SPR_OVERLAY")->Color;
    UpdateFadeOverlayPanel();
    EXPECT_TRUE(Panel->Visible);
    EXPECT_FLOAT_EQ(before.x, Sprite(L"SPR_OVERLAY")->Color.x);
    EXPECT_EQ(0, LoadingIndicator.Column);
}

// A panel table without panel 55 asks to show it (logged) and does nothing else.
TEST(FadeOverlayMissingPanel, AShortPanelTableIsLoggedAndLeftAlone)
{
    PrepareGuiRoot();
    QEngine->ApplicationKind = APPLICATION_GAME;
    LoadPanelList(WriteFixture(L"FadeFixtures", L"Short.pan", "Data\\Panels\\GAME_Panel00.pan\n").c_str());
    HoldFade(0.0f, 0.0f, 0.0f, 1.0f);
    LogCapture log;
    UpdateFadeOverlayPanel();
    EXPECT_TRUE(log.Contains("Error!! ShowPanel wrong panelId 55")) << log.Text();
    HoldFade(0.0f, 0.0f, 0.0f, 0.0f);
    UpdateFadeOverlayPanel();
    EXPECT_EQ(1, log.Count("wrong panelId"));
    GameGlobal.ScreenView.ScriptColourOverride = 0;
    ReleaseGuiStyles();
    PanelDrawOrder.DeleteAllPointers();
}
