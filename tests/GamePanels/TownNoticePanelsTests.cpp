// The town's notice windows over the data tree's panels, texts and tables: the notification
// rows of panel 2 (their order, the text's ten seconds, the clicks and what they open, the
// profession fallback, a riot without buildings), the tree, rock and lair windows (the
// usefulness percent, the age line, the kept texts without a selection, the lair's texts and
// heights), and the game-over panel (its opening over the town and its close to the main
// menu with the town stopped).
#include "NewGameFixture.h"
#include "CampaignPanels.h"
#include "GameOverPanel.h"
#include "NaturePanels.h"
#include "NotificationListPanel.h"
#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3GameFlow.h"
#include "Dunmarrow3GameUpdate.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_MusicList.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Quests.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_GUI_Controls.h"
#include "QE_InputActions.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "QE_Input.h"
#include "QE_Options.h"
#include "ScriptedInputBackend.h"
#include "TestDevice.h"

#include <gtest/gtest.h>


#include <cstring>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Town notice panels test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t ROWS_PANEL = 2;
const int32_t SCAN_ESCAPE = 0x01;              // the key the shipped bindings give the back action
const int32_t STOCK_PANEL = 17;
const int32_t RESEARCH_PANEL = 29;

class NoticeRowsTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        ReleaseHUDNotificationList();
        ShowPanel(ROWS_PANEL);
    }
    void TearDown() override
    {
        ReleaseHUDNotificationList();
        GameGlobal.Buildings.DeleteAllPointers();
        NewGameFixture::TearDown();
    }
    static int32_t Row(const wChar* key) { return GetFieldIdByColumn(70, 1, key); }
    static HUDNotification* Add(int32_t id, float elapsed = 0.0f, int32_t value = 0)
    {
        HUDNotification* n = GameGlobal.Notifications.Notices.AddNew();
        n->Id = id;
        n->Value = value;
        n->Remaining = 30.0f;
        n->Elapsed = elapsed;
        return n;
    }
    static CLabel* RowLabel(int32_t r) { return Panel(ROWS_PANEL)->Label[(uint32_t)r]; }
    static CSpriteHolder* Holder(int32_t i) { return Panel(ROWS_PANEL)->SpriteHolder[(uint32_t)i]; }
    static std::wstring RowText(int32_t kind) { return Text(QueryFieldString(70, kind, 9)); }
};

} // namespace

TEST_F(NoticeRowsTest, AnEmptyListHidesEveryRow)
{
    Holder(3)->SetVisible(true);
    Holder(11)->SetVisible(true);
    RowLabel(3)->Show(true);
    UpdateHUDWarningRows();
    EXPECT_EQ(0, HUDWarningRowCount);
    for (int32_t r = 0; r < 8; r++) {
        EXPECT_FALSE(Holder(r)->Visible) << r;
        EXPECT_FALSE(Holder(r + 8)->Visible) << r;
        EXPECT_FALSE(RowLabel(r)->Visible) << r;
    }
}

// Three campaign notices among ten others: the newest campaign notice on top, then the
// seven newest others; the older campaign notices nowhere.
TEST_F(NoticeRowsTest, TheNewestCampaignNoticeLeadsThenTheNewestOthers)
{
    for (int32_t kind = 0; kind < 10; kind++) {
        if (kind % 4 == 1) {
            Add(NOTICE_CAMPAIGN_HOLD, 0.0f, kind);   // its value tells the three apart
        }
        Add(kind);
    }
    ASSERT_EQ(13u, GameGlobal.Notifications.Notices.ElementNum());
    UpdateHUDWarningRows();
    EXPECT_EQ(8, HUDWarningRowCount);
    EXPECT_EQ(RowText(NOTICE_CAMPAIGN_HOLD), std::wstring(RowLabel(0)->GetText()));
    EXPECT_EQ(11, Holder(0)->HintVal) << "the newest campaign notice is entry 11 of the list";
    const int32_t others[7] = { 9, 8, 7, 6, 5, 4, 3 };
    for (int32_t r = 1; r < 8; r++) {
        EXPECT_EQ(RowText(others[r - 1]), std::wstring(RowLabel(r)->GetText())) << "row " << r;
        EXPECT_TRUE(Holder(r)->Visible) << r;
        EXPECT_FLOAT_EQ(580.0f, Holder(r)->Position.x);
        EXPECT_FLOAT_EQ(42.0f * (float)r, Holder(r)->Position.y);
        EXPECT_FLOAT_EQ(42.0f * (float)r + 6.0f, RowLabel(r)->Position.y);
        EXPECT_FLOAT_EQ(260.0f, Holder(r + 8)->Position.x);
        EXPECT_EQ(NOTICE_HINT_KIND, RowLabel(r)->HintSort);
    }
    const qeFloat4 cell = GetSprite(Holder(1)->MainSprite)->SourceRect;
    EXPECT_FLOAT_EQ(QueryFieldFloat(70, 9, 4), cell.x);
    EXPECT_FLOAT_EQ(QueryFieldFloat(70, 9, 4) + 40.0f, cell.y);
    EXPECT_FLOAT_EQ(QueryFieldFloat(70, 9, 5) + 42.0f, cell.w);
}

// The pointer over a notification row shows the tooltip of the notice the row shows: the
// notification text of its sort.
TEST_F(NoticeRowsTest, ThePointerOverARowShowsItsNoticesText)
{
    std::vector<int32_t> sorts;
    for (int32_t kind = 0; kind < GetBaseRowCount(70) && sorts.size() < 3; kind++) {
        const std::wstring text = Text(QueryFieldString(70, kind, 2));
        const bool special = kind == 4 || (kind >= 13 && kind <= 24) || kind == 29 || kind == 38 || kind == 39;
        if (!special && !text.empty() && text.find(L'[') == std::wstring::npos && !RowText(kind).empty()) {
            sorts.push_back(kind);
        }
    }
    ASSERT_EQ(3u, sorts.size()) << "the notification table has no three plain notices";
    for (int32_t kind : sorts) {
        Add(kind);
    }
    UpdateHUDWarningRows();
    for (int32_t kind : sorts) {
        int32_t row = -1;
        for (int32_t r = 0; r < HUDWarningRowCount; r++) {
            row = RowText(kind) == std::wstring(RowLabel(r)->GetText()) ? r : row;
        }
        ASSERT_GE(row, 0) << "no row shows sort " << kind;
        const std::vector<std::wstring> lines = HoverTooltip(Panel(ROWS_PANEL), RowLabel(row));
        ASSERT_FALSE(lines.empty()) << "no tooltip over the row of sort " << kind;
        EXPECT_EQ(Text(QueryFieldString(70, kind, 2)), lines.back()) << "the row of sort " << kind;
    }
}

// A notice shows its text for its first ten seconds, then its icon alone.
TEST_F(NoticeRowsTest, ANoticeTenSecondsOldShowsItsIconAlone)
{
    Add(Row(L"noFood"), 10.0f);
    Add(Row(L"noFuel"), 9.99f);
    UpdateHUDWarningRows();
    ASSERT_EQ(2, HUDWarningRowCount);
    EXPECT_TRUE(Holder(0)->Visible);
    EXPECT_TRUE(RowLabel(0)->Visible) << "9.99 seconds: the text shows";
    EXPECT_TRUE(Holder(8)->Visible);
    EXPECT_EQ(RowText(Row(L"noFuel")), std::wstring(RowLabel(0)->GetText()));
    EXPECT_TRUE(Holder(1)->Visible) << "10 seconds: the icon stays";
    EXPECT_FALSE(RowLabel(1)->Visible);
    EXPECT_FALSE(Holder(9)->Visible);
}

// The storage notice's icon opens the stock window; a click on the hidden background of an
// old notice does nothing.
TEST_F(NoticeRowsTest, AStorageNoticesRowOpensTheStockWindow)
{
    const int32_t low = Row(L"lowInventorySpace");
    ASSERT_GE(low, 0) << "the notifications table has no lowInventorySpace row";
    Add(low, 12.0f);
    Holder(8)->Clicked = true;                 // its background, hidden at twelve seconds
    UpdateHUDWarningRows();
    EXPECT_FALSE(IsPanelVisible(STOCK_PANEL));
    Holder(8)->Clicked = false;
    Holder(0)->Clicked = true;
    UpdateHUDWarningRows();
    EXPECT_TRUE(IsPanelVisible(STOCK_PANEL)) << "the icon's click opens the stock window";
    Holder(0)->Clicked = false;
}

// The research notice's row opens the research window, and the notice's time ends so that
// the list drops it.
TEST_F(NoticeRowsTest, AResearchNoticesRowOpensResearchAndEndsTheNotice)
{
    HUDNotification* done = Add(Row(L"researchOver"), 1.0f, 0);
    Holder(8)->Clicked = true;
    UpdateHUDWarningRows();
    Holder(8)->Clicked = false;
    EXPECT_TRUE(IsPanelVisible(RESEARCH_PANEL));
    EXPECT_FLOAT_EQ(0.0f, done->Remaining);
    const std::wstring text = RowLabel(0)->GetText();
    EXPECT_EQ(0u, text.find(Text(L"CAP_researchOver"))) << "the caption, then the research's name";
    EXPECT_NE(std::wstring::npos, text.find(L" - <CFFFFA3FF>"));
}

// The campaign notice's row opens the campaign map once the second quest is done; with the
// second quest only shown, or with no quests at all, its click does nothing.
TEST_F(NoticeRowsTest, TheCampaignNoticesRowOpensTheMapOnceTheSecondQuestIsDone)
{
    const int32_t campaign = Row(L"campaignQuest");
    ASSERT_GE(campaign, 0) << "the notifications table has no campaignQuest row";
    ReleaseQuestManager(&GameGlobal.Quests);
    Add(campaign);
    Holder(0)->Clicked = true;
    UpdateHUDWarningRows();
    EXPECT_FALSE(IsPanelVisible(PANEL_CAMPAIGN_MAP)) << "no quests";
    InitQuestManager(&GameGlobal.Quests);
    ASSERT_GE(GameGlobal.Quests.Quests.ElementNum(), 2u) << "the data tree's campaign has fewer than two quests";
    GameGlobal.Quests.Quests[0]->State = QUEST_DONE;
    GameGlobal.Quests.Quests[1]->State = QUEST_SHOWN;
    UpdateHUDWarningRows();
    EXPECT_FALSE(IsPanelVisible(PANEL_CAMPAIGN_MAP)) << "the second quest is only shown";
    GameGlobal.Quests.Quests[1]->State = QUEST_DONE;
    UpdateHUDWarningRows();
    Holder(0)->Clicked = false;
    EXPECT_TRUE(IsPanelVisible(PANEL_CAMPAIGN_MAP)) << "the second quest is done";
    HideCampaignMapPanel();
    ReleaseQuestManager(&GameGlobal.Quests);
}

// A riot's row moves the camera to the first building; with no building it does nothing.
// A profession notice with a parameter outside the table names profession 0.
TEST_F(NoticeRowsTest, ARiotWithoutBuildingsAndAProfessionOutsideTheTable)
{
    CCamera& camera = QEngine->Camera;
    SetCameraTarget(&camera, 5.0f, 6.0f);
    Add(Row(L"riot"));
    Holder(0)->Clicked = true;
    UpdateHUDWarningRows();
    EXPECT_FLOAT_EQ(5.0f, GetCameraTargetX(&camera));
    CMVOrvaneProductionBuilding* hall = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
    hall->Position = qeFloat3(40.0f, 3.0f, 70.0f);
    UpdateHUDWarningRows();
    Holder(0)->Clicked = false;
    EXPECT_FLOAT_EQ(40.0f, GetCameraTargetX(&camera));
    EXPECT_FLOAT_EQ(70.0f, GetCameraTargetZ(&camera));

    ReleaseHUDNotificationList();
    LogCapture log;
    Add(4, 0.0f, -1);
    UpdateHUDWarningRows();
    EXPECT_TRUE(log.Contains("Error! UpdateHUDWarningsPanel Sort == 4, Profession:-1"));
    EXPECT_TRUE(RowLabel(0)->Visible);
}

// ---------------------------------------------------------------------------------
// Tree, rock and lair

TEST(NaturePanels, UsefulnessIsTheLumberInPercentOfTheSortsMost)
{
    struct Case {
        int32_t Lumber;
        float   Most;
        int32_t Percent;
    };
    const Case cases[] = {
        { 50, 100.0f, 50 }, { 0, 100.0f, 0 }, { 1, 3.0f, 33 }, { 100, 100.0f, 100 },
        { 7, 1.0f, 700 },                      // a sort row missing from the table reads 1.0
        { 30, 0.0f, 0 },                       // no most: 0 %, not a division by zero
        { 30, -5.0f, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Percent, TreeUsefulnessPercent(c.Lumber, c.Most)) << c.Lumber << " of " << c.Most;
    }
    EXPECT_FLOAT_EQ(25.0f, LairPanelTextHeight(1));
    EXPECT_FLOAT_EQ(75.0f, LairPanelTextHeight(3));
}

class NaturePanelsTest : public NewGameFixture {
protected:
    void TearDown() override
    {
        CityTrees.SelectedTree = nullptr;
        CityStones.SelectedStone = nullptr;
        GameGlobal.Player.SelectedLair = nullptr;
        NewGameFixture::TearDown();
    }
};

TEST_F(NaturePanelsTest, ATreesWindowShowsItsSortAgeUsefulnessAndLumber)
{
    CMVOrvaneTree tree;
    tree.Sort = 0;
    tree.Age = 30.0f;
    tree.MaxAge = 100;
    tree.Run.Lumber = 50;
    CityTrees.SelectedTree = &tree;
    ShowTreePanel();
    ASSERT_TRUE(IsPanelVisible(TREE_PANEL));
    const std::wstring caption = Text(L"HINT_Tree");
    EXPECT_EQ(caption + L": " + Text(QueryFieldString(43, 0, 2)), LabelText(TREE_PANEL, L"LAB_SORT"));
    EXPECT_EQ(Text(L"CAP_TreeAge") + L": 2/8", LabelText(TREE_PANEL, L"LAB_AGE"));
    EXPECT_EQ(Text(L"HINT_Usefulness") + L": 50%", LabelText(TREE_PANEL, L"LAB_USABILITY"));
    EXPECT_NE(std::wstring::npos, LabelText(TREE_PANEL, L"LAB_LUMBER").find(L" 50"));
    EXPECT_FALSE(Panel(TREE_PANEL)->GetLabel(L"LAB_FRUITS")->Visible);
    EXPECT_EQ(Text(L"HINT_Parasite") + L": " + Text(L"VAL_None"), LabelText(TREE_PANEL, L"LAB_PARASITE"));

    // Without a selection the window keeps what it showed.
    CityTrees.SelectedTree = nullptr;
    HidePanel(TREE_PANEL);
    ShowTreePanel();
    EXPECT_TRUE(IsPanelVisible(TREE_PANEL));
    EXPECT_EQ(Text(L"CAP_TreeAge") + L": 2/8", LabelText(TREE_PANEL, L"LAB_AGE"));
}

TEST_F(NaturePanelsTest, ARocksWindowShowsWhatItStillHolds)
{
    CMVOrvaneStone stone;
    stone.Resource = 2;
    stone.Run.Amount = 37;
    CityStones.SelectedStone = &stone;
    ShowRockPanel();
    ASSERT_TRUE(IsPanelVisible(ROCK_PANEL));
    EXPECT_EQ(Text(L"CAP_Rock"), LabelText(ROCK_PANEL, L"LAB_TITLE"));
    wChar want[128];
    FormatString(want, 128, L"%s: %c %d", Text(L"CAP_Resources").c_str(), (wChar)QueryFieldInt(34, 2, 6), 37);
    EXPECT_EQ(std::wstring(want), LabelText(ROCK_PANEL, L"LAB_QUANTITY"));
    HideRockPanel();
    EXPECT_FALSE(IsPanelVisible(ROCK_PANEL));
}

// A lair of kind 3 shows the fox's texts; the window is as tall as its description's rows.
TEST_F(NaturePanelsTest, ALairsWindowFitsItsDescription)
{
    CMVOrvaneLair lair;
    lair.LairIndex = 3;
    ShowLairPanel();
    EXPECT_FALSE(IsPanelVisible(LAIR_PANEL)) << "no lair selected: nothing is shown";
    GameGlobal.Player.SelectedLair = &lair;
    ShowLairPanel();
    ASSERT_TRUE(IsPanelVisible(LAIR_PANEL));
    EXPECT_EQ(Text(L"HINT_FoxLair"), LabelText(LAIR_PANEL, L"LAB_TITLE"));
    EXPECT_EQ(Text(L"HINT_FoxLairDescript"), LabelText(LAIR_PANEL, L"LAB_DESRCIPTION"));
    const int32_t rows = Panel(LAIR_PANEL)->GetLabel(L"LAB_DESRCIPTION")->GetTextRows();
    ASSERT_GE(rows, 1);
    const float h = 25.0f * (float)rows;
    CSpriteHolder* back = Panel(LAIR_PANEL)->GetSpriteHolder(L"SPR_BACKGROUND");
    EXPECT_FLOAT_EQ(h + 22.0f, back->Size.y);
    EXPECT_FLOAT_EQ(h + 22.0f, GetSprite(back->MainSprite)->SourceRect.w);
    EXPECT_FLOAT_EQ(h + 26.0f, Panel(LAIR_PANEL)->GetSprite3x3Holder(L"SP3_BACKGROUND")->Size.y);
    HideLairPanel();
    EXPECT_FALSE(IsPanelVisible(LAIR_PANEL));
}

// ---------------------------------------------------------------------------------
// Game over

class GameOverTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        GameGlobal.GameFlowState = EGPS_INGAME;
        QEngine->InGame = 1;
        TownLoaded = 1;
        GameGlobal.GameOverShown = 0;
        GameGlobal.GameOverLock = 0;
        QEngine->TimeScale = 3.0f;
        ShowPanel(3);
        ShowPanel(31);
        DeleteFileW(L"GameConfiguration.cfg");
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(false);
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
    }
    void TearDown() override
    {
        devices.ClearAll();
        UpdateInput();
        UpdateInput();
        GameGlobal.Buildings.DeleteAllPointers();
        GameGlobal.GameOverShown = 0;
        GameGlobal.GameOverLock = 0;
        TownLoaded = 0;
        ResetMusicManager();
        NewGameFixture::TearDown();
    }
    ScriptedInputBackend devices;
};

TEST_F(GameOverTest, TheTownFreezesUnderThePanelAndItsCloseLeadsToTheMainMenu)
{
    CMVOrvaneProductionBuilding* hall = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
    hall->Position = qeFloat3(40.0f, 3.0f, 70.0f);
    CCamera& camera = QEngine->Camera;
    camera.MinimumZoom = 0.3f;
    camera.Zoom = 0.9f;
    LogCapture log;
    ShowGameOverPanel();
    EXPECT_TRUE(log.Contains("ShowGameOverPanel"));
    EXPECT_TRUE(IsPanelVisible(GAME_OVER_PANEL));
    EXPECT_FALSE(IsPanelVisible(3));
    EXPECT_FALSE(IsPanelVisible(31));
    EXPECT_EQ(1, GameGlobal.GameOverSavedVisibility[3]);
    EXPECT_FLOAT_EQ(0.0f, QEngine->TimeScale);
    EXPECT_EQ(1, GameGlobal.GameOverLock);
    EXPECT_FLOAT_EQ(0.3f, camera.Zoom);
    EXPECT_NEAR(157.0796f, camera.Yaw, 1e-3f);
    EXPECT_FLOAT_EQ(40.0f, GetCameraTargetX(&camera));
    EXPECT_FLOAT_EQ(70.0f, GetCameraTargetZ(&camera));
    EXPECT_EQ(MUSIC_STATE_EVENT, GetMusicManager()->State);
    ShowGameOverPanel();
    EXPECT_EQ(1, log.Count("ShowGameOverPanel")) << "once per town";

    UpdateGameOverPanel();
    EXPECT_TRUE(IsPanelVisible(GAME_OVER_PANEL)) << "nothing asks to close it yet";
    Click(GAME_OVER_PANEL, L"BTN_CLOSE");
    UpdateGameOverPanel();
    EXPECT_FALSE(IsPanelVisible(GAME_OVER_PANEL));
    EXPECT_TRUE(IsPanelVisible(MAIN_MENU_PANEL));
    EXPECT_TRUE(IsPanelVisible(3)) << "the windows kept at the opening come back";
    EXPECT_EQ(0, TownLoaded) << "the lost town is not offered again";
    EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState) << "the town's update stops";
    EXPECT_EQ(0, QEngine->InGame);
    EXPECT_EQ(0, GameGlobal.GameOverLock);
    EXPECT_FLOAT_EQ(1.0f, QEngine->TimeScale);
    EXPECT_EQ(-1, GetMusicManager()->EventSlot);
}

// A town without buildings: the camera stays where it was; the back key closes the panel
// once and is consumed.
TEST_F(GameOverTest, ATownWithoutBuildingsKeepsItsCameraAndTheBackKeyCloses)
{
    CCamera& camera = QEngine->Camera;
    SetCameraTarget(&camera, 11.0f, 12.0f);
    ShowGameOverPanel();
    ASSERT_TRUE(IsPanelVisible(GAME_OVER_PANEL));
    EXPECT_FLOAT_EQ(11.0f, GetCameraTargetX(&camera));
    EXPECT_FLOAT_EQ(12.0f, GetCameraTargetZ(&camera));
    devices.Press(SCAN_ESCAPE);
    UpdateInput();
    ASSERT_TRUE(GetActionState(KEY_UI_BACK, 1, nullptr));
    UpdateGameOverPanel();
    EXPECT_FALSE(IsPanelVisible(GAME_OVER_PANEL));
    EXPECT_TRUE(IsPanelVisible(MAIN_MENU_PANEL));
    EXPECT_FALSE(GetActionState(KEY_UI_BACK, 1, nullptr)) << "the back key's press is used up";
}
