// The campaign's and the tutorial's windows over the data tree's panels: the tutorial page's
// layout and its close, the quest demand panel's height and its accept (goods taken, or
// kept when they are gone since the fill), the amount ladders with a seeded rand, the
// campaign map's second opening, the introduction's two variants and its close, and the
// quest introduction's voice-over name that leaves the data tree.
#include "NewGameFixture.h"
#include "CampaignPanels.h"
#include "Dunmarrow3Tutorial.h"
#include "Morvane_CityStock.h"
#include "Morvane_Quests.h"
#include "GameStart.h"
#include "QE_BaseTable.h"
#include "QDL2_GameGlobal.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Campaign panels test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t LUMBER = 1;
const int32_t STONES = 2;

class CampaignPanelsTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        if (!GameGlobal.Player.Resources.GetStock(0)) {
            GameGlobal.Player.Resources.InitCityResources();
        }
        SavedStock = CityStockServicesTable;
        CityStockServicesTable.StockUnlimited = [] { return false; };
        QEngine->GameSpeed = 1;
        QEngine->GameSpeedScales[0] = 1.0f;
        QEngine->GameSpeedScales[1] = 2.0f;
        QEngine->TimeScale = 2.0f;
        QEngine->TutorialOff = 0;
        InitQuestManager(&GameGlobal.Quests);
        ResetTutorialSteps();
    }
    void TearDown() override
    {
        for (int32_t id : { PANEL_CAMPAIGN_MAP, PANEL_TUTORIAL_PAGE, PANEL_CAMPAIGN_INTRO, PANEL_QUEST_INTRO, PANEL_QUEST_DEMAND }) {
            HidePanel(id);
        }
        ReleaseQuestManager(&GameGlobal.Quests);
        CityStockServicesTable = SavedStock;
        NewGameFixture::TearDown();
    }
    static void SetStock(int32_t kind, float q) { GameGlobal.Player.Resources.GetStock(kind)->Quantity = q; }
    static float StockOf(int32_t kind) { return GameGlobal.Player.Resources.GetResourceQuantity(kind); }
    static QuestRecord* Quest(uint32_t i) { return GameGlobal.Quests.Quests[i]; }

    CityStockServices SavedStock;
};

TEST(TutorialPageLayout, TextRowsAndPicturePlaceTheButtonAndSizeTheWindow)
{
    struct Case {
        int32_t Rows;
        float   Picture;
        float   PictureY, ButtonY, Height;
    } cases[] = {
        { 1, 0.0f, 104.0f, 126.0f, 182.0f },   // no picture: a one-line page
        { 2, 100.0f, 128.0f, 250.0f, 306.0f }, // two lines over a 100-pixel strip
        { 4, 50.0f, 176.0f, 248.0f, 304.0f },
    };
    for (const Case& c : cases) {
        const TutorialPageLayout layout = LayoutTutorialPage(c.Rows, c.Picture);
        EXPECT_FLOAT_EQ(c.PictureY, layout.PictureY) << c.Rows;
        EXPECT_FLOAT_EQ(c.ButtonY, layout.ButtonY) << c.Rows;
        EXPECT_FLOAT_EQ(c.Height, layout.Height) << c.Rows;
    }
}

TEST(QuestDemandPanelHeight, TextAndDemandRowsWithAndWithoutTheAcceptButton)
{
    struct Case {
        int32_t T, V;
        bool    Button;
        float   Height;
    } cases[] = {
        { 1, 1, false, 144.0f },   // a research: 25 (1 + 1) + 94
        { 2, 0, true, 218.0f },    // goods without lines: 25 x 2 + 94 + 74
        { 1, 3, true, 268.0f },
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.Height, QuestDemandPanelHeight(c.T, c.V, c.Button)) << c.T << " " << c.V;
    }
}

// The ladders with a stock table of their own and rand seeded: a random step's amount is
// (a - r mod n) x 100 with the r that rand gives at that step.
TEST(QuestAmountLadders, StrictThresholdsFixedAndRandomStepsAndSkippedLadders)
{
    struct Case {
        int32_t     Quest;
        const wChar* Resource;
        float       Stock;
        int32_t     Objectives;
        float       Expected[2];               // < 0: drawn from the seeded rand (below)
    } cases[] = {
        { 10, L"Fish", 650.0f, 1, { 600.0f } },
        { 10, L"Fish", 700.0f, 1, { 600.0f } },      // 700 is not above 700
        { 20, L"Tools", 800.0f, 2, { 900.0f, 1500.0f } },   // 1300 stones
        { 11, L"Fish", 5000.0f, 1, { 1.0f } },       // no ladder: the data's amount
        { 15, L"Lumber", 350.0f, 1, { 400.0f } },    // the Stones ladder lacks its objective
    };
    for (const Case& c : cases) {
        CContainer<QuestPrice> objectives{ 4, 4 };
        for (int32_t i = 0; i < c.Objectives; i++) {
            objectives.AddNew()->Amount = 1.0f;
        }
        LogCapture log;
        RaiseQuestAmounts(c.Quest, &objectives, [&](const wChar* key, float* stock) {
            *stock = wcscmp(key, c.Resource) == 0 ? c.Stock : (wcscmp(key, L"Stones") == 0 ? 1300.0f : 0.0f);
            return true;
        }, [] { return 0; });
        for (int32_t i = 0; i < c.Objectives; i++) {
            EXPECT_FLOAT_EQ(c.Expected[i], objectives[(uint32_t)i]->Amount)
                << c.Quest << " objective " << i;
        }
        EXPECT_EQ(c.Quest == 15 ? 1 : 0, log.Count("Error! RaiseQuestAmounts quest 15: no objective 1")) << c.Quest;
        objectives.DeleteAllPointers();
    }
    // Quest 10 with 1000 fish: the steps 600, R(9, 3) and R(13, 4) apply, the last decides.
    CContainer<QuestPrice> fish{ 4, 4 };
    fish.AddNew()->Amount = 1.0f;
    std::srand(76);
    RaiseQuestAmounts(10, &fish, [](const wChar*, float* stock) { *stock = 1000.0f; return true; },
                      [] { return std::rand(); });
    std::srand(76);
    std::rand();
    const int r = std::rand();
    EXPECT_FLOAT_EQ((float)((13 - r % 4) * 100), fish[0]->Amount);
    EXPECT_GE(fish[0]->Amount, 1000.0f);
    EXPECT_LE(fish[0]->Amount, 1300.0f);
    // A resource the resources table lacks keeps the amount.
    LogCapture log;
    RaiseQuestAmounts(10, &fish, [](const wChar*, float*) { return false; }, [] { return 0; });
    EXPECT_FLOAT_EQ((float)((13 - r % 4) * 100), fish[0]->Amount);
    EXPECT_EQ(1, log.Count("Error! RaiseQuestAmounts quest 10: no resource <Fish>"));
    fish.DeleteAllPointers();
}

// The page of a step laid out by its text's rows and its strip's height from the tutorial
// table; the first page opens at (10, 10); closing completes the step.
TEST_F(CampaignPanelsTest, TutorialPageLaysItselfOutAndClosingCompletesTheStep)
{
    for (int32_t step : { 0, 2 }) {
        GameGlobal.TutorialCurrentStep = step;
        ShowTutorialPage(step);
        CGuiPanel* page = Panel(PANEL_TUTORIAL_PAGE);
        ASSERT_TRUE(IsPanelVisible(PANEL_TUTORIAL_PAGE));
        EXPECT_EQ(Text(QueryFieldString(TUTORIAL_TABLE, step, 2)), LabelText(PANEL_TUTORIAL_PAGE, L"LAB_TEXT"));
        const int32_t rows = page->GetLabel(L"LAB_TEXT")->GetTextRows();
        const float height = QueryFieldFloat(TUTORIAL_TABLE, step, 5);
        const TutorialPageLayout layout = LayoutTutorialPage(rows, height);
        EXPECT_FLOAT_EQ(layout.ButtonY, page->GetButton(L"BTN_CLOSE")->Position.y) << step;
        EXPECT_FLOAT_EQ(layout.PictureY, page->GetSpriteHolder(L"SPR_IMAGE")->Position.y) << step;
        EXPECT_EQ(height != 0.0f, page->GetSpriteHolder(L"SPR_IMAGE")->Visible) << step;
        EXPECT_TRUE(page->GetCheckBox(L"CHB_TUTORIAL_ENABLED")->Checked);
        if (step == 0) {
            EXPECT_FLOAT_EQ(10.0f, page->Position.x);
            EXPECT_FLOAT_EQ(10.0f, page->Position.y);
        }
        Click(PANEL_TUTORIAL_PAGE, L"BTN_CLOSE");
        UpdateTutorialPanel();
        EXPECT_FALSE(IsPanelVisible(PANEL_TUTORIAL_PAGE));
        EXPECT_EQ(2, GameGlobal.TutorialSteps[(uint32_t)step]->State) << "closing completes the step";
        EXPECT_EQ(-1, GameGlobal.TutorialCurrentStep);
        EXPECT_FLOAT_EQ(2.0f, GameGlobal.TutorialNextStepDelay);
    }
    // With the tutorial off no page opens and the step ends at once.
    QEngine->TutorialOff = 1;
    GameGlobal.TutorialCurrentStep = 3;
    ShowTutorialPage(3);
    EXPECT_FALSE(IsPanelVisible(PANEL_TUTORIAL_PAGE));
    EXPECT_EQ(2, GameGlobal.TutorialSteps[3]->State);
    EXPECT_EQ(-1, GameGlobal.TutorialCurrentStep);
}

// A goods quest: its lines, the panel's height from its rows, the accept that takes the
// goods and completes it; goods gone since the fill keep the quest open.
TEST_F(CampaignPanelsTest, QuestDemandPanelTakesTheGoodsOnlyWhileTheyAreThere)
{
    QuestRecord* quest = Quest(3);                 // the data's stone houses: 40 stones, 20 lumber
    quest->BuildKey[0] = 0;                        // its goods alone
    quest->State = QUEST_SHOWN;
    SetStock(STONES, 50.0f);
    SetStock(LUMBER, 7.9f);
    ShowCampaignQuestPanel();
    CGuiPanel* panel = Panel(PANEL_QUEST_DEMAND);
    ASSERT_TRUE(IsPanelVisible(PANEL_QUEST_DEMAND));
    const std::wstring lines = LabelText(PANEL_QUEST_DEMAND, L"LAB_VAL");
    EXPECT_NE(std::wstring::npos, lines.find(L"<CFF3333FF>")) << "the lumber short in red";
    EXPECT_NE(std::wstring::npos, lines.find(L"20 (7)")) << "demand and stock cut to whole";
    CButton* accept = panel->GetButton(L"BTN_ACCEPT");
    EXPECT_TRUE(accept->Disabled);
    EXPECT_EQ(std::wstring(L"HINT_MQ_ResourceMissing"), std::wstring(accept->HintValKN));
    const int32_t t = panel->GetLabel(L"LAB_TEXT")->GetTextRows();
    const int32_t v = panel->GetLabel(L"LAB_VAL")->GetTextRows();
    EXPECT_FLOAT_EQ(QuestDemandPanelHeight(t, v, true) - 42.0f, panel->GetSpriteHolder(L"SPR_BACKGROUND")->Size.y);
    EXPECT_FLOAT_EQ(QuestDemandPanelHeight(t, v, false), accept->Position.y);
    // A second show changes nothing, even with the stock grown.
    SetStock(LUMBER, 30.0f);
    ShowCampaignQuestPanel();
    EXPECT_TRUE(accept->Disabled);
    HidePanel(PANEL_QUEST_DEMAND);
    ShowCampaignQuestPanel();
    EXPECT_FALSE(accept->Disabled);
    // The lumber leaves before the click: nothing is taken, the panel shows the lack.
    SetStock(LUMBER, 5.0f);
    Click(PANEL_QUEST_DEMAND, L"BTN_ACCEPT");
    UpdateCampaignQuestPanel();
    EXPECT_EQ(QUEST_SHOWN, quest->State);
    EXPECT_FLOAT_EQ(50.0f, StockOf(STONES));
    EXPECT_TRUE(accept->Disabled);
    // With the goods there the click takes them and completes the quest.
    SetStock(LUMBER, 30.0f);
    HidePanel(PANEL_QUEST_DEMAND);
    ShowCampaignQuestPanel();
    Click(PANEL_QUEST_DEMAND, L"BTN_ACCEPT");
    UpdateCampaignQuestPanel();
    EXPECT_EQ(QUEST_DONE, quest->State);
    EXPECT_FLOAT_EQ(10.0f, StockOf(STONES));
    EXPECT_FLOAT_EQ(10.0f, StockOf(LUMBER));
    EXPECT_EQ(2, GetPanelTransition(PANEL_QUEST_DEMAND)) << "the panel fades out";
}

// The data tree's campaign as it ships: one of its quests asks for goods, so that its panel
// shows the accept button and accepting hands the goods over. A quest that names a research
// or a building shows no button, whatever goods its file lists.
TEST_F(CampaignPanelsTest, TheDataTreesCampaignHasAGoodsQuestWhoseAcceptTakesTheGoods)
{
    QuestRecord* goods = nullptr;
    for (uint32_t i = 0; i < GameGlobal.Quests.Quests.ElementNum() && !goods; i++) {
        QuestRecord* q = Quest(i);
        if (!q->ResearchKey[0] && !q->BuildKey[0] && q->Soldiers <= 0 && q->Prices.ElementNum() > 0) {
            goods = q;
        }
    }
    ASSERT_NE(nullptr, goods) << "every quest of the data tree's campaign names a research, a building or soldiers";
    goods->State = QUEST_SHOWN;
    for (uint32_t i = 0; i < goods->Prices.ElementNum(); i++) {
        ASSERT_GE(goods->Prices[i]->Resource, 0) << "a goods line names no resource of the table";
        SetStock(goods->Prices[i]->Resource, goods->Prices[i]->Amount + 5.0f);
    }
    ShowCampaignQuestPanel();
    CButton* accept = Panel(PANEL_QUEST_DEMAND)->GetButton(L"BTN_ACCEPT");
    ASSERT_TRUE(accept->Visible);
    ASSERT_FALSE(accept->Disabled);
    Click(PANEL_QUEST_DEMAND, L"BTN_ACCEPT");
    UpdateCampaignQuestPanel();
    EXPECT_EQ(QUEST_DONE, goods->State);
    for (uint32_t i = 0; i < goods->Prices.ElementNum(); i++) {
        EXPECT_FLOAT_EQ(5.0f, StockOf(goods->Prices[i]->Resource)) << "goods line " << i;
    }
}

// A research quest shows no accept button and is 25 (T + V) + 94 high.
TEST_F(CampaignPanelsTest, ResearchQuestHasNoAcceptButton)
{
    Quest(0)->State = QUEST_DONE;
    Quest(1)->State = QUEST_SHOWN;                 // the data's gathering hall
    ShowCampaignQuestPanel();
    CGuiPanel* panel = Panel(PANEL_QUEST_DEMAND);
    EXPECT_EQ(Text(L"HINT_CampaignQuestNotB"), LabelText(PANEL_QUEST_DEMAND, L"LAB_TEXT"));
    EXPECT_FALSE(panel->GetButton(L"BTN_ACCEPT")->Visible);
    const int32_t t = panel->GetLabel(L"LAB_TEXT")->GetTextRows();
    const int32_t v = LabelText(PANEL_QUEST_DEMAND, L"LAB_VAL").empty() ? 0 : panel->GetLabel(L"LAB_VAL")->GetTextRows();
    EXPECT_FLOAT_EQ(QuestDemandPanelHeight(t, v, false) - 42.0f, panel->GetSpriteHolder(L"SPR_BACKGROUND")->Size.y);
}

// The map hides the open windows but the question panel, pauses, and gives both back; a
// second opening while it is open changes nothing, so the windows still come back.
TEST_F(CampaignPanelsTest, CampaignMapSecondOpeningKeepsTheWindowsToGiveBack)
{
    ShowPanel(3);
    ShowPanel(17);
    ShowPanel(34);
    Quest(0)->State = QUEST_DONE;
    Quest(1)->State = QUEST_SHOWN;
    ShowCampaignMapPanel();
    EXPECT_TRUE(IsPanelVisible(PANEL_CAMPAIGN_MAP));
    EXPECT_TRUE(IsPanelVisible(PANEL_QUEST_DEMAND));
    EXPECT_FALSE(IsPanelVisible(3));
    EXPECT_FALSE(IsPanelVisible(17));
    EXPECT_TRUE(IsPanelVisible(34)) << "the question panel stays";
    EXPECT_FLOAT_EQ(0.0f, QEngine->TimeScale);
    EXPECT_TRUE(Panel(PANEL_CAMPAIGN_MAP)->GetSpriteHolder(L"SPR_PATCH_0")->Visible) << "the done quest's patch";
    EXPECT_FALSE(Panel(PANEL_CAMPAIGN_MAP)->GetSpriteHolder(L"SPR_PATCH_1")->Visible);
    ShowCampaignMapPanel();
    HideCampaignMapPanel();
    EXPECT_FALSE(IsPanelVisible(PANEL_CAMPAIGN_MAP));
    EXPECT_FALSE(IsPanelVisible(PANEL_QUEST_DEMAND));
    EXPECT_TRUE(IsPanelVisible(3));
    EXPECT_TRUE(IsPanelVisible(17));
    EXPECT_FLOAT_EQ(2.0f, QEngine->TimeScale) << "the chosen level's speed";
    HidePanel(3);
    HidePanel(17);
    HidePanel(34);
}

// The introduction of a campaign with the tutorial on and off, and of another mode; its
// close gives the panels back at speed level 0.
TEST_F(CampaignPanelsTest, IntroductionVariantsAndItsClose)
{
    struct Case {
        int32_t      Mode;
        uint8_t      TutorialOff;
        const wChar* Second;
        const char*  Voice;
    } cases[] = {
        { 1, 0, L"LAB_CampaignIntroPanelTut", "Intro_Tut_Advisor.wav" },
        { 1, 1, L"LAB_CampaignIntroPanelNoTut", "Intro_NoTut_Advisor.wav" },
        { 0, 0, nullptr, nullptr },
    };
    for (const Case& c : cases) {
        GameGlobal.NewGameMode = c.Mode;
        QEngine->TutorialOff = c.TutorialOff;
        QEngine->GameSpeed = 2;
        ShowPanel(3);
        LogCapture log;
        ShowCampaignIntroPanel();
        CGuiPanel* intro = Panel(PANEL_CAMPAIGN_INTRO);
        ASSERT_TRUE(IsPanelVisible(PANEL_CAMPAIGN_INTRO));
        EXPECT_FALSE(IsPanelVisible(3));
        EXPECT_FLOAT_EQ(0.0f, QEngine->TimeScale);
        EXPECT_FLOAT_EQ(1.0f, GameGlobal.ModalPause);
        if (c.Second) {
            EXPECT_EQ(Text(L"LAB_CampaignIntroPanelText") + Text(c.Second), LabelText(PANEL_CAMPAIGN_INTRO, L"LAB_DESC"));
            EXPECT_EQ(1, log.Count(c.Voice));
            EXPECT_TRUE(intro->GetSpriteHolder(L"SPR_PORTRAIT")->Visible);
            EXPECT_FALSE(intro->GetSpriteHolder(L"SPR_BANNER")->Visible);
        } else {
            EXPECT_EQ(0, log.Count("voice-over"));
            EXPECT_FALSE(intro->GetSpriteHolder(L"SPR_PORTRAIT")->Visible);
            EXPECT_TRUE(intro->GetSpriteHolder(L"SPR_BANNER")->Visible);
        }
        Click(PANEL_CAMPAIGN_INTRO, L"BTN_CONTINUE");
        UpdateCampaignIntroPanel();
        EXPECT_FALSE(IsPanelVisible(PANEL_CAMPAIGN_INTRO));
        EXPECT_TRUE(IsPanelVisible(3));
        EXPECT_EQ(0, QEngine->GameSpeed);
        EXPECT_FLOAT_EQ(1.0f, QEngine->TimeScale);
        EXPECT_FLOAT_EQ(0.0f, GameGlobal.ModalPause);
        HidePanel(3);
    }
}

// The quest introduction: its texts, the panels hidden and given back, and a voice-over
// name that leaves the data tree never reaching the sound loader.
TEST_F(CampaignPanelsTest, QuestIntroductionShowsItsQuestAndConfinesItsVoiceOver)
{
    ShowPanel(3);
    copywchar(L"..\\..\\outside.wav", QUEST_LONG_UNITS, Quest(0)->VoiceOver);
    LogCapture log;
    EXPECT_TRUE(ShowQuestIntroPanel(0));
    EXPECT_FALSE(ShowQuestIntroPanel(0)) << "already open";
    EXPECT_FALSE(ShowQuestIntroPanel(99)) << "no such quest";
    EXPECT_EQ(Text(Quest(0)->TextKey1), LabelText(PANEL_QUEST_INTRO, L"LAB_TITLE"));
    EXPECT_EQ(Text(Quest(0)->TextKey2), LabelText(PANEL_QUEST_INTRO, L"LAB_DESC"));
    EXPECT_FALSE(IsPanelVisible(3));
    EXPECT_EQ(1, log.Count("not a path inside the data tree"));
    EXPECT_EQ(0, log.Count("Campaign quest voice-over"));
    Click(PANEL_QUEST_INTRO, L"BTN_CONTINUE");
    UpdateStartOfferPanel();
    EXPECT_FALSE(IsPanelVisible(PANEL_QUEST_INTRO));
    EXPECT_TRUE(IsPanelVisible(3));
    EXPECT_FLOAT_EQ(2.0f, QEngine->TimeScale);
    HidePanel(3);
}

// The two windows that open over a moving view stop it: the pan along both ground axes and
// the turn that the camera keys or the screen's edge left in the camera are cleared.
TEST_F(CampaignPanelsTest, TheIntroductionAndTheQuestIntroductionStopTheCamerasMotion)
{
    GameGlobal.NewGameMode = 1;
    struct Case {
        const char* Window;
        int32_t     Panel;
        bool (*Open)();
    } cases[] = {
        { "the introduction", PANEL_CAMPAIGN_INTRO, [] { ShowCampaignIntroPanel(); return true; } },
        { "the quest introduction", PANEL_QUEST_INTRO, [] { return ShowQuestIntroPanel(0); } },
    };
    for (const Case& c : cases) {
        CCamera& camera = QEngine->Camera;
        camera.PanInput = qeFloat2(2.0f, -2.0f);
        camera.RotationSpeed = 5.0f;
        ASSERT_TRUE(c.Open()) << c.Window;
        ASSERT_TRUE(IsPanelVisible(c.Panel)) << c.Window;
        EXPECT_FLOAT_EQ(0.0f, camera.PanInput.x) << c.Window;
        EXPECT_FLOAT_EQ(0.0f, camera.PanInput.y) << c.Window;
        EXPECT_FLOAT_EQ(0.0f, camera.RotationSpeed) << c.Window;
        // Opened again while open: nothing changes, a motion set since stays.
        camera.RotationSpeed = -5.0f;
        c.Open();
        EXPECT_FLOAT_EQ(-5.0f, camera.RotationSpeed) << c.Window << " opened a second time";
        HidePanel(c.Panel);
    }
}

} // namespace

// A ladder's stock is read by its resource's row: a row outside the resources table (-1
// when the table lacks the ladder's key) has no stock and leaves the value untouched.
TEST_F(CampaignPanelsTest, ALadderResourceOutsideTheTableHasNoStock)
{
    const int32_t stones = GetFieldId(34, L"Stones");
    ASSERT_GE(stones, 0);
    SetStock(stones, 650.0f);
    float stock = -5.0f;
    EXPECT_TRUE(QuestLadderStock(stones, &stock));
    EXPECT_FLOAT_EQ(650.0f, stock);
    for (int32_t row : { -1, GetBaseRowCount(34) }) {
        stock = -5.0f;
        EXPECT_FALSE(QuestLadderStock(row, &stock)) << row;
        EXPECT_FLOAT_EQ(-5.0f, stock) << row;
    }
}

// The town's banner on the introduction comes from the banner table; a name there that
// leaves the data tree never reaches the texture loader and is logged.
TEST_F(CampaignPanelsTest, TheIntroductionsBannerStaysInTheDataTree)
{
    GameGlobal.NewGameMode = 0;
    BaseTable* banners = GetBaseTable(72);
    ASSERT_NE(nullptr, banners);
    ASSERT_LT((uint32_t)NewGame.BannerIndex, banners->Rows.ElementNum());
    ASSERT_GT(banners->Rows[(uint32_t)NewGame.BannerIndex]->Fields.ElementNum(), 2u);
    BaseField* field = banners->Rows[(uint32_t)NewGame.BannerIndex]->Fields[2];
    const std::wstring kept = field->Text;
    const struct {
        const wChar* Name;
        const char*  Logged;
    } cases[] = {
        { L"..\\..\\banner.dds", "Error! ShowCampaignIntroPanel banner <..\\..\\banner.dds>: not a path inside the data tree" },
        { L"D:\\banner.dds", "Error! ShowCampaignIntroPanel banner <D:\\banner.dds>: not a path inside the data tree" },
    };
    for (const auto& c : cases) {
        copywchar(c.Name, BASE_FIELD_CAPACITY, field->Text);
        CSpriteHolder* banner = Panel(PANEL_CAMPAIGN_INTRO)->GetSpriteHolder(L"SPR_BANNER");
        const int32_t texture = GetSprite(banner->MainSprite)->TextureId;
        LogCapture log;
        ShowCampaignIntroPanel();
        ASSERT_TRUE(IsPanelVisible(PANEL_CAMPAIGN_INTRO));
        EXPECT_EQ(1, log.Count(c.Logged));
        EXPECT_EQ(texture, GetSprite(banner->MainSprite)->TextureId);
        Click(PANEL_CAMPAIGN_INTRO, L"BTN_CONTINUE");
        UpdateCampaignIntroPanel();
    }
    copywchar(kept.c_str(), BASE_FIELD_CAPACITY, field->Text);
    LogCapture log;
    ShowCampaignIntroPanel();
    EXPECT_EQ(0, log.Count("ShowCampaignIntroPanel banner <"));
    Click(PANEL_CAMPAIGN_INTRO, L"BTN_CONTINUE");
    UpdateCampaignIntroPanel();
}
