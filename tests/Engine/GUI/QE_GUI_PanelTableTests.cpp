// The panel table: loading the list, look-up, show, hide and fades over frames, the
// draw order and the top window.
#include "QE_GUI_Panel.h"
#include "QE_TextList.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Writes small panel files and a list naming them, loads the list into the global PanelTable and
// then drives the panels by id through the show, hide, fade and draw-order calls. Fades advance
// only when UpdateGuiPanels runs, so RunFrames sets QEngine->FrameDelta and calls it once per
// frame. PanelTable and PanelDrawOrder are shared by the tests and must be emptied between two
// list loads, which TearDown does. The last two tests read the real panel files under Data instead
// of fixtures.
const wchar_t* const Folder = L"PanelTableFixtures";

class PanelTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        // Both files lie in Folder, and LoadPanels spells that folder out in its list entries, so
        // the two must agree. Only the second file sets a KeyName, which lets GetPanel tell it
        // from the others.
        WriteFixture(Folder, L"plain.pan", "Size: 100 100\nButton: { KeyName: BTN_A }\n");
        WriteFixture(Folder, L"named.pan", "KeyName: PNL_Named\nButton: { KeyName: BTN_B }\n");
    }
    void TearDown() override
    {
        ReleaseGuiStyles();
        // PanelDrawOrder owns heap-allocated ids, so the elements are deleted along with the list.
        PanelDrawOrder.DeleteAllPointers();
    }
    // A list of count panels; the panel at namedId has the key name PNL_Named.
    void LoadPanels(int count, int namedId = -1, const char* separator = "\n")
    {
        // The separator follows the last name as well, so these lists end in one. A namedId of -1
        // matches no index and leaves all panels unnamed.
        std::string list;
        for (int i = 0; i < count; i++) {
            list += i == namedId ? "PanelTableFixtures\\named.pan" : "PanelTableFixtures\\plain.pan";
            list += separator;
        }
        LoadPanelList(WriteFixture(Folder, L"Panels.pan", list).c_str());
    }
    // Runs the panel update for the given number of frames of the given length.
    void RunFrames(int frames, float delta)
    {
        QEngine->FrameDelta = delta;
        for (int i = 0; i < frames; i++) {
            UpdateGuiPanels();
        }
    }
    std::vector<int32_t> DrawOrder() const
    {
        std::vector<int32_t> ids;
        for (uint32_t i = 0; i < PanelDrawOrder.ElementNum(); i++) {
            ids.push_back(*PanelDrawOrder[i]);
        }
        return ids;
    }
};

} // namespace

TEST_F(PanelTableTest, ListGivesOnePanelPerNameWithOrWithoutTheLastLineBreak)
{
    LoadPanels(3, 1, "\n");
    ASSERT_EQ(3u, PanelTable.ElementNum());
    // The same clean-up as in TearDown, needed here because a second list is loaded in one test:
    // its ids must start at 0 again.
    ReleaseGuiStyles();
    PanelDrawOrder.DeleteAllPointers();
    LoadPanelList(WriteFixture(Folder, L"NoBreak.pan", "PanelTableFixtures\\plain.pan \t PanelTableFixtures\\named.pan").c_str());
    ASSERT_EQ(2u, PanelTable.ElementNum());
    EXPECT_EQ((std::vector<int32_t>{ 0, 1 }), DrawOrder());
    for (uint32_t i = 0; i < 2; i++) {
        EXPECT_EQ((int32_t)i, PanelTable[i]->PanelId);
        EXPECT_FALSE(PanelTable[i]->Visible);
        EXPECT_EQ(1u, PanelTable[i]->Button.ElementNum());
    }
    EXPECT_EQ(PanelTable[1], GetPanel(L"PNL_Named"));
}

TEST_F(PanelTableTest, ListEntryOutsideTheDataTreeKeepsItsIdButLoadsNothing)
{
    LogCapture log;
    LoadPanelList(WriteFixture(Folder, L"Unsafe.pan",
        "PanelTableFixtures\\plain.pan ..\\..\\outside.pan PanelTableFixtures\\named.pan").c_str());
    // The refused entry still takes slot 1. If it were dropped, the named panel would move from id
    // 2 to id 1, and fixed ids such as HINT_PANEL_ID would point at the wrong panel.
    ASSERT_EQ(3u, PanelTable.ElementNum());
    EXPECT_EQ(0u, PanelTable[1]->Button.ElementNum());
    EXPECT_EQ(PanelTable[2], GetPanel(L"PNL_Named"));
    EXPECT_TRUE(log.Contains("Error! CGuiPanel::Load path outside the data tree <..\\..\\outside.pan>"));
    EXPECT_EQ(1, log.Count("Error! LoadPanelList panel")) << "only the panel that did not load";
    EXPECT_TRUE(log.Contains("Error! LoadPanelList panel 1 <..\\..\\outside.pan> did not load whole; it keeps its id"));
}

TEST_F(PanelTableTest, LookUpAndIdChecks)
{
    LoadPanels(3, 2);
    LogCapture log;
    EXPECT_EQ(PanelTable[2], GetPanel(L"PNL_Named"));
    // A failed look-up by name never shows as null here, only as panel 0 and a log line, whereas
    // GetPanelById gives null for an id outside 0 to 2.
    EXPECT_EQ(PanelTable[0], GetPanel(L"pnl_named"));          // case counts: a miss gives panel 0
    EXPECT_EQ(1, log.Count("Error! GetPanel by keyname, wrong kyname <pnl_named>"));
    EXPECT_EQ(nullptr, GetPanelById(3));
    EXPECT_EQ(nullptr, GetPanelById(-1));
    EXPECT_EQ(PanelTable[1], GetPanelById(1));

    // Show, fade and hide calls with a bad id log it once and return; the queries further down
    // answer false or 0 for one.
    ShowPanel(3);
    ShowPanel(-1);
    ShowPanelFade(7, 1.0f, 0.0f);
    HidePanel(-2);
    EXPECT_EQ(1, log.Count("Error!! ShowPanel wrong panelId 3"));
    EXPECT_EQ(1, log.Count("Error!! ShowPanel wrong panelId -1"));
    EXPECT_EQ(1, log.Count("Error!! ShowPanelFade wrong panelId 7"));
    EXPECT_EQ(1, log.Count("Error!! HidePanel wrong panelId -2"));
    EXPECT_FALSE(IsPanelVisible(3));
    EXPECT_FALSE(IsPanelVisible(-1));
    EXPECT_EQ(0, GetPanelTransition(99));
}

TEST_F(PanelTableTest, ShowAtOnceThenHide)
{
    LoadPanels(2, 1);
    CGuiPanel* panel = PanelTable[1];
    panel->Button[0]->Clicked = panel->Button[0]->Pressed = panel->Button[0]->ScriptDisabled = true;
    ShowPanel(1);
    EXPECT_TRUE(panel->Visible);
    EXPECT_TRUE(panel->PreviousVisible);                       // named: no change seen by the update
    EXPECT_EQ(1.0f, panel->Alpha);
    // Showing at once still sets transition state 1, although the alpha is already full; the next
    // update brings the state back to 0.
    EXPECT_EQ(1, GetPanelTransition(1));
    RunFrames(1, 0.016f);
    EXPECT_EQ(0, GetPanelTransition(1));
    EXPECT_EQ(1.0f, panel->Alpha);

    // An altered scale makes a reset visible: a second ShowPanel on a visible panel must leave it
    // at 2.
    panel->Scale = qeFloat2(2.0f, 2.0f);
    ShowPanel(1);                                              // already visible: scale kept
    EXPECT_EQ(2.0f, panel->Scale.x);

    HidePanel(1);
    EXPECT_FALSE(IsPanelVisible(1));
    EXPECT_EQ(0.0f, panel->Alpha);
    EXPECT_FALSE(panel->Button[0]->Clicked);
    EXPECT_FALSE(panel->Button[0]->Pressed);
    EXPECT_FALSE(panel->Button[0]->ScriptDisabled);
    EXPECT_TRUE(panel->PreviousVisible);                       // the next update sees the change
    RunFrames(1, 0.016f);
    EXPECT_FALSE(panel->PreviousVisible);
}

TEST_F(PanelTableTest, FadeInWaitsForTheDelayThenRisesLinearly)
{
    LoadPanels(1);
    // The second argument is the fade time and the third the delay: half a second of fade after
    // one second of waiting.
    ShowPanelFade(0, 0.5f, 1.0f);
    CGuiPanel* panel = PanelTable[0];
    EXPECT_TRUE(panel->Visible);
    int zeroFrames = 0;
    // The count includes the frame that first lifts the alpha above 0. The limit of 200 ends the
    // loop if the fade never starts, and the tolerance of 1 allows for rounding in the summed
    // frame times.
    while (panel->Alpha == 0.0f && zeroFrames < 200) {
        RunFrames(1, 0.01f);
        zeroFrames++;
    }
    EXPECT_NEAR(100, zeroFrames, 1);                           // one second at 100 frames a second
    // A frame adds 0.01 / 0.5 = 0.02. One such step ended the loop, so 24 more give 25 x 0.02 =
    // 0.5.
    RunFrames(24, 0.01f);                                      // a quarter second into the fade
    EXPECT_NEAR(0.5f, panel->Alpha, 0.03f);
    EXPECT_EQ(1, panel->TransitionState);
    // About 25 frames are left; 30 run past the end, which must clear the state and hold the alpha
    // at 1.
    RunFrames(30, 0.01f);
    EXPECT_EQ(0, panel->TransitionState);
    EXPECT_EQ(1.0f, panel->Alpha);
}

TEST_F(PanelTableTest, FadeOfAVisiblePanelStartsFromItsAlphaAndZeroTimesShowAtOnce)
{
    LoadPanels(2);
    ShowPanel(0);
    PanelTable[0]->Alpha = 0.5f;
    ShowPanelFade(0, 1.0f, 0.0f);
    // Half of the one-second fade covers half of the way from 0.5 to 1: 0.5 + 0.5 x 0.5 = 0.75. A
    // fade that started from 0 would be at 0.5 here.
    RunFrames(50, 0.01f);
    EXPECT_NEAR(0.75f, PanelTable[0]->Alpha, 0.01f);
    ShowPanelFade(1, 0.0f, 0.0f);
    EXPECT_EQ(1.0f, PanelTable[1]->Alpha);
    RunFrames(1, 0.01f);
    EXPECT_EQ(0, PanelTable[1]->TransitionState);
    EXPECT_EQ(1.0f, PanelTable[1]->Alpha);
}

TEST_F(PanelTableTest, HintPanelFadesOutAndHidesWhenTheTimerRunsOut)
{
    // The full game count is loaded so that HINT_PANEL_ID is a valid index.
    LoadPanels(PANEL_TABLE_SIZE_USED_BY_GAME);
    ShowPanel(HINT_PANEL_ID);
    // This frame ends the transition begun by ShowPanel, before the fade-out sets state 2.
    RunFrames(1, 0.05f);
    FadeOutHintPanel();
    EXPECT_EQ(2, GetPanelTransition(HINT_PANEL_ID));
    // Two frames are 0.1 seconds and halve the alpha, so the whole fade lasts 0.2 seconds, or four
    // frames. The hiding needs a fifth, since the timer must drop below 0.
    RunFrames(2, 0.05f);
    EXPECT_NEAR(0.5f, PanelTable[HINT_PANEL_ID]->Alpha, 0.001f);
    RunFrames(2, 0.05f);                                       // the timer is at 0, not below
    EXPECT_TRUE(IsPanelVisible(HINT_PANEL_ID));
    RunFrames(1, 0.05f);
    EXPECT_FALSE(IsPanelVisible(HINT_PANEL_ID));
    EXPECT_EQ(0, GetPanelTransition(HINT_PANEL_ID));
}

TEST_F(PanelTableTest, BringToFrontMovesOnlyTheFirstTwentyNineIds)
{
    LoadPanels(32);
    std::vector<int32_t> expected;
    for (int i = 0; i < 29; i++) {
        if (i != 5) {
            expected.push_back(i);
        }
    }
    // Panel 5 goes to the end of the first 29 entries, position 28, and those behind it move down
    // by one. Ids 29 to 31 stay last, so they are still drawn over it.
    expected.push_back(5);
    expected.insert(expected.end(), { 29, 30, 31 });
    BringPanelToFront(5);
    EXPECT_EQ(expected, DrawOrder());
    BringPanelToFront(5);
    EXPECT_EQ(expected, DrawOrder());
    BringPanelToFront(30);
    BringPanelToFront(-1);
    EXPECT_EQ(expected, DrawOrder());
}

TEST_F(PanelTableTest, BringToFrontNeedsTwentyNineEntries)
{
    LoadPanels(10);
    // With 10 entries the call changes nothing, not even the order among those ten.
    BringPanelToFront(3);
    EXPECT_EQ((std::vector<int32_t>{ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }), DrawOrder());
}

TEST_F(PanelTableTest, TopWindowIsTheHighestVisiblePanelWithAnIdFrom14To28)
{
    LoadPanels(32);
    ShowPanel(3);
    ShowPanel(30);
    // Panels 3 and 30 are visible, but their ids lie outside 14 to 28, so no window counts as top
    // and the result is -1.
    EXPECT_EQ(-1, GetTopWindowPanel());
    ShowPanel(20);
    ShowPanel(15);
    // Panel 15 was shown last, yet 20 wins: showing does not change the draw order, which still
    // follows the ids. Only BringPanelToFront puts 15 on top.
    EXPECT_EQ(20, GetTopWindowPanel());
    BringPanelToFront(15);
    EXPECT_EQ(15, GetTopWindowPanel());
}

TEST_F(PanelTableTest, SetVisibleShowsAPanelOutsideTheTableWithFreshButtons)
{
    CGuiPanel panel;
    panel.Load(L"PanelTableFixtures\\plain.pan");
    panel.Button[0]->Hovered = panel.Button[0]->Clicked = true;
    panel.TransitionState = 1;
    panel.SetVisible(true);
    EXPECT_TRUE(panel.Visible);
    EXPECT_EQ(1.0f, panel.Alpha);
    EXPECT_EQ(0, panel.TransitionState);
    EXPECT_FALSE(panel.Button[0]->Hovered);
    EXPECT_FALSE(panel.Button[0]->Clicked);
    panel.SetVisible(false);
    EXPECT_FALSE(panel.Visible);
    EXPECT_EQ(0.0f, panel.Alpha);
    // This panel is not in PanelTable, so the fixture's clean-up does not reach it.
    panel.ReleaseControls();
}

TEST_F(PanelTableTest, TheDataTreesPanelListHoldsEveryGamePanel)
{
    // The game reads its texts before its panels: the panels' text keys are found there.
    QEngine->gameLanguage = 0;
    InitTextTables();
    LogCapture log;
    LoadPanelList(L"Data\\Panels\\Panels.pan");
    ASSERT_EQ((uint32_t)PANEL_TABLE_SIZE_USED_BY_GAME, PanelTable.ElementNum());
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        EXPECT_NE(L'\0', PanelTable[i]->KeyName[0]) << i;
        // Compares each name with those before it. GetPanel returns one panel per name, so a
        // repeated name would leave one of the two out of its reach.
        for (uint32_t j = 0; j < i; j++) {
            EXPECT_STRNE(PanelTable[j]->KeyName, PanelTable[i]->KeyName);
        }
    }
    // The constant and the list order must agree: moving entries in Panels.pan shifts the ids and
    // breaks this.
    EXPECT_EQ(PanelTable[HINT_PANEL_ID], GetPanel(L"PNL_HINT"));
    EXPECT_FALSE(log.Contains("Data\\Panels"));               // no line names a data panel file
    // TearDown does not clear the text list, so the test does it to keep the loaded texts out of
    // later ones.
    ClearTextTable(&MainTextList);
}

TEST_F(PanelTableTest, TheStartUpPanelsLoadWithTheControlsTheLoadingScreenUses)
{
    LogCapture log;
    CGuiPanel cursor, loading, movie;
    cursor.Load(L"Data\\Panels\\MISC_Cursor.pan");
    loading.Load(L"Data\\Panels\\MISC_LoadingNew.pan");
    movie.Load(L"Data\\Panels\\MISC_LoadingMovie.pan");
    EXPECT_EQ(32.0f, cursor.Size.x);
    EXPECT_EQ(1u, cursor.SpriteHolder.ElementNum());
    // The counts are asserted, not just expected, because the lines after them index the lists.
    // The order matters too: these checks fix which position holds which name.
    ASSERT_EQ(3u, loading.SpriteHolder.ElementNum());
    EXPECT_STREQ(L"SPR_LoadingBackground", loading.SpriteHolder[0]->KeyName);
    EXPECT_STREQ(L"SPR_LOADBCGR", loading.SpriteHolder[1]->KeyName);
    EXPECT_STREQ(L"SPR_LOADING_SCREEN_MESSAGE_BGR", loading.SpriteHolder[2]->KeyName);
    ASSERT_EQ(2u, loading.Label.ElementNum());
    EXPECT_STREQ(L"LAB_LOADING_SCREEN_MESSAGE", loading.Label[0]->KeyName);
    EXPECT_STREQ(L"LAB_LOADPERCENT", loading.Label[1]->KeyName);
    ASSERT_EQ(1u, movie.SpriteHolder.ElementNum());
    // The holder's sprite must carry MovieTextureId.
    EXPECT_EQ(MovieTextureId, GetSprite(movie.SpriteHolder[0]->MainSprite)->TextureId);
    EXPECT_FALSE(log.Contains("Data\\Panels"));               // no line names a data panel file
    cursor.ReleaseControls();
    loading.ReleaseControls();
    movie.ReleaseControls();
}
