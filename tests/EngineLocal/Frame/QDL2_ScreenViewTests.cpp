// The game's view state: fade timing over frames with the release of a black screen,
// the camera view-value transition, the marker pool with its screen bounds and its
// exhaustion, hiding and showing all panels, the game status with its input lock.
#include <gtest/gtest.h>
#include "QDL2_GameGlobal.h"
#include "QDL2_ScreenView.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_CameraMath.h"
#include "EngineRootEnvironment.h"

#include <memory>
#include <vector>

namespace {

// Gives each test its own view on top of a fresh engine root, so fades, markers and timers start
// from their defaults.
class ScreenViewTest : public FreshEngineRootTest {
protected:
    std::unique_ptr<GameScreenView> view = std::make_unique<GameScreenView>();
};

// Screen pixels are the point's x and y; no view behind z < 0.
bool FlatProjection(const qeFloat3& point, qeFloat2* pixel)
{
    // A refused point leaves the pixel unwritten, so a caller may use it only after a true result.
    if (point.z < 0.0f) {
        return false;
    }
    *pixel = qeFloat2(point.x, point.y);
    return true;
}

}   // namespace

TEST_F(ScreenViewTest, AFadeRisesOverItsDurationAndASetColourShowsAtOnce)
{
    view->Fade.Duration = 2.0f;
    view->Fade.FadeColour[0] = 1.0f;
    // Each step of 0.5 s is a quarter of the 2 s duration. The first update still shows 0, so the
    // alpha comes from the time elapsed before this frame; the sixth value shows that it stays at
    // 1 once the duration is over.
    const float alphas[] = { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f };
    for (float alpha : alphas) {
        view->UpdateScreenFade(0.5f);
        EXPECT_FLOAT_EQ(alpha, view->GetScreenFadeColour()[3]);
        EXPECT_FLOAT_EQ(1.0f, view->GetScreenFadeColour()[0]);
    }
    view->Fade.Reverse = 1;
    // The rising fade has used up the duration, so the elapsed time must go back to 0 for the
    // reversed fade to start at full alpha.
    view->Fade.Elapsed = 0.0f;
    const float falling[] = { 1.0f, 0.75f, 0.5f };
    for (float alpha : falling) {
        view->UpdateScreenFade(0.5f);
        EXPECT_FLOAT_EQ(alpha, view->GetScreenFadeColour()[3]);
    }

    // A colour set directly keeps its alpha until the next update, which turns it into fully shown
    // or fully clear. The limit is 0.01 and belongs to the shown side: 0.01 becomes 1, 0.005
    // becomes 0.
    struct Case { float Alpha; float Shown; } cases[] = { { 0.5f, 1.0f }, { 0.005f, 0.0f }, { 0.01f, 1.0f } };
    for (const Case& c : cases) {
        view->SetScreenFadeColour(0.2f, 0.3f, 0.4f, c.Alpha);
        EXPECT_FLOAT_EQ(c.Alpha, view->GetScreenFadeColour()[3]);
        view->UpdateScreenFade(0.016f);
        EXPECT_FLOAT_EQ(c.Shown, view->GetScreenFadeColour()[3]) << c.Alpha;
        EXPECT_FLOAT_EQ(0.3f, view->GetScreenFadeColour()[1]);
    }
}

TEST_F(ScreenViewTest, AScreenHeldBlackClearsAfterSixSecondsOfShortFramesOnly)
{
    // 0.0625 has an exact binary form, so 96 additions give 6 without rounding and the frame
    // number can be checked exactly. The second case runs all 200 frames, 20 s in total, without a
    // release.
    struct Case { float Frame; int ClearedAt; } cases[] = {
        { 0.0625f, 97 },                       // 96 frames make exactly 6 s, the next one passes it
        { 0.1f, -1 },                          // frames of 0.1 s never count
    };
    for (const Case& c : cases) {
        view->SetScreenFadeColour(0.0f, 0.0f, 0.0f, 1.0f);
        int cleared = -1;
        for (int frame = 1; frame <= 200 && cleared < 0; frame++) {
            view->UpdateScreenFade(c.Frame);
            if (view->GetScreenFadeColour()[3] == 0.0f) {
                cleared = frame;
            }
        }
        EXPECT_EQ(c.ClearedAt, cleared) << c.Frame;
        // The timer is back at 0 in both cases: the release resets it, and the long frames never
        // add to it.
        EXPECT_EQ(0.0f, view->Fade.BlackTimer);
    }

    // A colour that is not black in between starts the count again.
    view->SetScreenFadeColour(0.0f, 0.0f, 0.0f, 1.0f);
    // 90 frames make 5.625 s, just short of the release. Two such runs would make 11.25 s if the
    // count went on, so a screen still black at the end proves the restart.
    for (int frame = 0; frame < 90; frame++) {
        view->UpdateScreenFade(0.0625f);
    }
    view->SetScreenFadeColour(0.0f, 0.0f, 0.1f, 1.0f);
    // One update has to run while the colour is not black, so that the view meets it before black
    // returns.
    view->UpdateScreenFade(0.0625f);
    view->SetScreenFadeColour(0.0f, 0.0f, 0.0f, 1.0f);
    for (int frame = 0; frame < 90; frame++) {
        view->UpdateScreenFade(0.0625f);
    }
    EXPECT_FLOAT_EQ(1.0f, view->GetScreenFadeColour()[3]);
}

TEST_F(ScreenViewTest, TheViewValueMovesToItsEndAndStopsThere)
{
    // Each update covers a quarter of the one second, so 100 to 200 passes through 125, 150 and
    // 175. Unlike the fade, the first update already shows progress. The unknown easing still uses
    // up its time and ends the transition.
    struct Case { int Easing; std::vector<float> Values; bool ActiveAfter; } cases[] = {
        { 0, { 125.0f, 150.0f, 175.0f, 200.0f }, false },
        { 3, { 7.0f, 7.0f, 7.0f, 7.0f }, false },     // an easing it does not know leaves the value
    };
    for (const Case& c : cases) {
        // 7 lies outside the range 100 to 200, so a value left untouched can be told from a
        // computed one.
        view->CameraViewValue = 7.0f;
        view->Fade.ViewTransition = ViewValueTransition{ 1, 100.0f, 200.0f, 1.0f, 0.0f, c.Easing };
        for (float value : c.Values) {
            // Checked before each update: the transition must stay active up to its last step, and
            // only that step may end it.
            EXPECT_EQ(1, view->Fade.ViewTransition.Active);
            view->UpdateScreenFade(0.25f);
            EXPECT_FLOAT_EQ(value, view->CameraViewValue) << c.Easing;
        }
        EXPECT_EQ(c.ActiveAfter, view->Fade.ViewTransition.Active != 0);
        // One more update after the end must neither overshoot nor restore the earlier value.
        view->UpdateScreenFade(0.25f);
        EXPECT_FLOAT_EQ(c.Values.back(), view->CameraViewValue);
    }
}

TEST_F(ScreenViewTest, MarkersTakeTheirIconInsideTheScreenUntilThePoolIsUsedUp)
{
    // The unique pointers own the sprites. The pool holds bare pointers in the same order, so a
    // returned slot number is also the index of its sprite in the pool.
    std::vector<std::unique_ptr<CSprite>> sprites;
    std::vector<CSprite*> pool;
    for (int i = 0; i < SCREEN_MARKER_POOL; i++) {
        sprites.push_back(std::make_unique<CSprite>());
        sprites.back()->Visible = false;
        pool.push_back(sprites.back().get());
    }
    view->SetMarkerSprites(pool.data(), (int32_t)pool.size());
    view->Projection = FlatProjection;

    // The first two rows succeed: 10.7 and 20.2 are cut to whole pixels, and the far corner 1920 x
    // 1080 still counts as inside. The others fail on one condition each: left of the screen,
    // right of it, below it, and behind the view.
    struct Case { int Kind; qeFloat3 Point; int Slot; float Left; qeFloat2 At; } cases[] = {
        { SCREEN_MARKER_TREE, qeFloat3(10.7f, 20.2f, 1.0f), 0, 0.0f, qeFloat2(10.0f, 20.0f) },
        { SCREEN_MARKER_STONE, qeFloat3(1920.0f, 1080.0f, 1.0f), 1, 37.0f, qeFloat2(1920.0f, 1080.0f) },
        { SCREEN_MARKER_TREE, qeFloat3(-0.5f, 20.0f, 1.0f), -1, 0.0f, qeFloat2() },
        { SCREEN_MARKER_TREE, qeFloat3(1921.0f, 20.0f, 1.0f), -1, 0.0f, qeFloat2() },
        { SCREEN_MARKER_TREE, qeFloat3(30.0f, 1081.0f, 1.0f), -1, 0.0f, qeFloat2() },
        { SCREEN_MARKER_TREE, qeFloat3(30.0f, 20.0f, -1.0f), -1, 0.0f, qeFloat2() },
    };
    for (const Case& c : cases) {
        int used = view->MarkersUsed;
        EXPECT_EQ(c.Slot, view->AddScreenMarker(c.Kind, c.Point));
        if (c.Slot < 0) {
            // A refused marker must not use up a sprite, or points outside the screen would
            // exhaust the pool.
            EXPECT_EQ(used, view->MarkersUsed);
            continue;
        }
        const CSprite* sprite = pool[(size_t)c.Slot];
        EXPECT_TRUE(sprite->Visible);
        EXPECT_EQ(c.Left, sprite->SourceRect.x);
        // The x and y members hold the left and right edge of the icon here, not a corner: 0 to 36
        // for the tree, 37 to 73 for the stone.
        EXPECT_EQ(c.Left + 36.0f, sprite->SourceRect.y);
        EXPECT_EQ(36.0f, sprite->SourceRect.w);
        EXPECT_EQ(c.At.x, sprite->Trans.x);
        EXPECT_EQ(c.At.y, sprite->Trans.y);
    }

    while (view->MarkersUsed < SCREEN_MARKER_POOL) {
        // The assertion has to be fatal: a refused marker leaves MarkersUsed unchanged, so the
        // loop would never end.
        ASSERT_GE(view->AddScreenMarker(SCREEN_MARKER_TREE, qeFloat3(5.0f, 5.0f, 1.0f)), 0);
    }
    EXPECT_EQ(-1, view->AddScreenMarker(SCREEN_MARKER_TREE, qeFloat3(5.0f, 5.0f, 1.0f)));
    view->ResetMarkers();
    EXPECT_EQ(0, view->AddScreenMarker(SCREEN_MARKER_TREE, qeFloat3(5.0f, 5.0f, 1.0f)));

    // A 4K interface: bounds and positions in interface pixels.
    QEngine->GuiScaling = 1;
    // With a scale of 2, pixel 3000 becomes 1500 and 101 becomes 50.5, so the half is kept. The
    // bounds still apply after scaling: 3842 becomes 1921 and falls outside 1920.
    QEngine->GuiScaleX = 2.0f;
    QEngine->GuiScaleY = 2.0f;
    EXPECT_EQ(1, view->AddScreenMarker(SCREEN_MARKER_TREE, qeFloat3(3000.0f, 101.0f, 1.0f)));
    EXPECT_EQ(1500.0f, pool[1]->Trans.x);
    EXPECT_EQ(50.5f, pool[1]->Trans.y);
    EXPECT_EQ(-1, view->AddScreenMarker(SCREEN_MARKER_TREE, qeFloat3(3842.0f, 101.0f, 1.0f)));
}

TEST_F(ScreenViewTest, ShowingAllPanelsReopensThoseOpenAndNotFadingOut)
{
    // Only a panel that was visible with transition state 0 or 1 comes back; states 2 and 4 keep
    // it closed, and a panel that was hidden stays hidden.
    struct Panel { bool Visible; int Transition; bool Reopened; } panels[] = {
        { true, 0, true }, { true, 2, false }, { false, 0, false }, { true, 1, true }, { true, 4, false },
    };
    for (const Panel& p : panels) {
        CGuiPanel* panel = PanelTable.Add(new CGuiPanel);
        // The id is taken after the Add, so it equals the panel's index in the table.
        panel->PanelId = (int32_t)PanelTable.ElementNum() - 1;
        panel->Visible = p.Visible;
        panel->TransitionState = p.Transition;
    }
    view->ShowAllPanels(0);
    EXPECT_EQ(1, view->PanelsHidden);
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        EXPECT_FALSE(PanelTable[i]->Visible) << i;
    }
    view->ShowAllPanels(1);
    EXPECT_EQ(0, view->PanelsHidden);
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        EXPECT_EQ(panels[i].Reopened, PanelTable[i]->Visible) << i;
    }
    // The table is global and holds panels made with new, so they are deleted here and do not
    // reach the next test.
    PanelTable.DeleteAllPointers();
}

TEST_F(ScreenViewTest, TheGameStatusOneLocksThePlayersInput)
{
    // Only the value 1 locks; 0, 3 and -1 all release. The second 1 shows that the lock can be
    // taken again after a release.
    struct Case { int Status; uint8_t Lock; } cases[] = { { 1, 1 }, { 0, 0 }, { 3, 0 }, { 1, 1 }, { -1, 0 } };
    for (const Case& c : cases) {
        SetGameStatus(c.Status);
        EXPECT_EQ(c.Status, GetGameStatus());
        // The status acts on the view inside GameGlobal, not on the fixture's own, so that one is
        // read, and the status goes back to 0 at the end.
        EXPECT_EQ(c.Lock, GameGlobal.ScreenView.PlayerInputLock) << c.Status;
    }
    SetGameStatus(0);
}

// The markers project with the game camera once the game installs its projection: the
// point the camera looks at lands in the middle of the back buffer, a point behind the
// eye gets no marker, and a point to the right lands right of the middle.
TEST_F(ScreenViewTest, MarkersProjectWithTheGameCamera)
{
    // The expected middle, 960 x 540, is half of this size. Interface scaling is off so that
    // sprite positions equal back buffer pixels.
    QEngine->BackBufferWidth = 1920;
    QEngine->BackBufferHeight = 1080;
    QEngine->GuiScaling = 0;
    CCamera& camera = QEngine->Camera;
    SetCameraProjection(&camera, 0.785398f, 1920.0f / 1080.0f, 2.0f, 2640.0f);
    // The eye looks down and forward at 45 degrees. The point at z = -300 is at eye height and 200
    // units back, which along the view direction is about -141, so it lies behind the eye.
    SetCameraLookAt(&camera, qeFloat3(0.0f, 100.0f, -100.0f), qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 1.0f, 0.0f));
    std::vector<std::unique_ptr<CSprite>> sprites;
    std::vector<CSprite*> pool;
    for (int i = 0; i < 4; i++) {
        sprites.push_back(std::make_unique<CSprite>());
        pool.push_back(sprites.back().get());
    }
    view->SetMarkerSprites(pool.data(), (int32_t)pool.size());
    // Without a projection the marker is refused and no slot is taken, which is why the first
    // accepted marker below still gets slot 0.
    EXPECT_EQ(-1, view->AddScreenMarker(SCREEN_MARKER_TREE, qeFloat3()));   // no projection installed yet
    InstallScreenProjection(view.get());

    qeFloat2 pixel;
    ASSERT_TRUE(ProjectWithGameCamera(qeFloat3(0.0f, 0.0f, 0.0f), &pixel));
    EXPECT_NEAR(960.0f, pixel.x, 0.5f);
    EXPECT_NEAR(540.0f, pixel.y, 0.5f);
    ASSERT_TRUE(ProjectWithGameCamera(qeFloat3(30.0f, 0.0f, 0.0f), &pixel));
    EXPECT_GT(pixel.x, 960.0f);
    EXPECT_FALSE(ProjectWithGameCamera(qeFloat3(0.0f, 100.0f, -300.0f), &pixel));   // behind the eye

    const int32_t slot = view->AddScreenMarker(SCREEN_MARKER_STONE, qeFloat3(0.0f, 0.0f, 0.0f));
    ASSERT_EQ(0, slot);
    EXPECT_FLOAT_EQ(960.0f, pool[0]->Trans.x);
    EXPECT_FLOAT_EQ(540.0f, pool[0]->Trans.y);
    EXPECT_EQ(-1, view->AddScreenMarker(SCREEN_MARKER_STONE, qeFloat3(0.0f, 100.0f, -300.0f)));
}
