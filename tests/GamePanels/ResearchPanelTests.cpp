// The research window over the data tree's research table, tree file and panel 29: the
// box geometry and artwork, the six connector shapes, the slider's range and the panorama in
// step with it, and the window driven through its real update: the clones, the boxes of a
// new town, a click that queues (and a second that takes out, re-testing what stands
// behind), a startable research started, the wheel at both ends, a research's completion.
#include "NewGameFixture.h"
#include "ResearchPanel.h"
#include "WindowsBar.h"
#include "Morvane_CityStock.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_Research.h"
#include "Morvane_Quests.h"
#include "QE_GUI_Controls.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "GuiFixtures.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_TextureList.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Research window test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

void ExpectRect(const qeFloat4& expected, const qeFloat4& actual, const std::string& what)
{
    EXPECT_FLOAT_EQ(expected.x, actual.x) << what;
    EXPECT_FLOAT_EQ(expected.y, actual.y) << what;
    EXPECT_FLOAT_EQ(expected.z, actual.z) << what;
    EXPECT_FLOAT_EQ(expected.w, actual.w) << what;
}

TEST(ResearchLayout, ABoxStandsOnItsColumnAndRowMovedByTheScroll)
{
    const struct {
        int32_t Column, Row;
        float Scroll;
        float X, Y;
        int32_t Rect[4];
        bool Shown;
    } cases[] = {
        { 0, 0, 0.0f, 46.0f, 45.0f, { 46, 45, 306, 150 }, true },
        { 2, 3, 0.0f, 626.0f, 354.0f, { 626, 354, 886, 459 }, true },
        { 5, 1, 0.0f, 1496.0f, 148.0f, { 1496, 148, 1756, 253 }, false },   // beyond 1487
        { 5, 1, 9.0f, 1487.0f, 148.0f, { 1487, 148, 1747, 253 }, true },
        { 0, 2, 285.0f, -239.0f, 251.0f, { -239, 251, 21, 356 }, true },
        { 0, 2, 285.5f, -239.5f, 251.0f, { -239, 251, 21, 356 }, false },   // cut toward zero
        { 1, 0, 580.0f, -244.0f, 45.0f, { -244, 45, 16, 150 }, false },
    };
    for (const auto& c : cases) {
        const qeFloat2 origin = ResearchBoxOrigin(c.Column, c.Row, c.Scroll);
        EXPECT_FLOAT_EQ(c.X, origin.x) << c.Column << "," << c.Row << " at " << c.Scroll;
        EXPECT_FLOAT_EQ(c.Y, origin.y) << c.Column << "," << c.Row << " at " << c.Scroll;
        int32_t rect[4];
        ResearchBoxRect(origin, rect);
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(c.Rect[k], rect[k]) << c.Column << "," << c.Row << " at " << c.Scroll << " edge " << k;
        }
        EXPECT_EQ(c.Shown, IsResearchBoxShown(origin.x)) << c.Column << "," << c.Row << " at " << c.Scroll;
    }
    EXPECT_TRUE(IsInResearchTreeArea(qeFloat2(21.0f, 1.0f)));
    EXPECT_FALSE(IsInResearchTreeArea(qeFloat2(20.0f, 100.0f)));
    EXPECT_FALSE(IsInResearchTreeArea(qeFloat2(1492.0f, 100.0f)));   // 1530 - 38
    EXPECT_TRUE(IsInResearchTreeArea(qeFloat2(1491.0f, 919.0f)));
    EXPECT_FALSE(IsInResearchTreeArea(qeFloat2(100.0f, 920.0f)));
}

TEST(ResearchLayout, BoxAndBadgeArtworkFollowStateKindAndQueueSlot)
{
    const struct {
        int32_t State, Kind;
        qeFloat4 Source;
    } boxes[] = {
        { RESEARCH_BOX_AVAILABLE, 0, qeFloat4(0, 260, 0, 105) },
        { RESEARCH_BOX_LOCKED, 1, qeFloat4(260, 520, 105, 210) },
        { RESEARCH_BOX_DONE, 2, qeFloat4(520, 780, 210, 315) },
        { RESEARCH_BOX_DONE, 3, qeFloat4(520, 780, 315, 420) },
        { RESEARCH_BOX_AVAILABLE, -1, qeFloat4(0, 260, 315, 420) },
    };
    for (const auto& c : boxes) {
        ExpectRect(c.Source, ResearchBoxSource(c.State, c.Kind), "box " + std::to_string(c.State) + "/" + std::to_string(c.Kind));
    }
    const struct {
        int32_t Slot, Kind;
        qeFloat4 Source;
    } badges[] = {
        { 0, 0, qeFloat4(0, 52, 782, 834) },
        { 3, 1, qeFloat4(156, 208, 834, 886) },
        { 1, 2, qeFloat4(52, 104, 886, 938) },
        { 2, 3, qeFloat4(104, 156, 938, 990) },
        { 2, -1, qeFloat4(104, 156, 938, 990) },
    };
    for (const auto& c : badges) {
        ExpectRect(c.Source, ResearchBadgeSource(c.Slot, c.Kind), "badge " + std::to_string(c.Slot) + "/" + std::to_string(c.Kind));
    }
}

// Each placement of a research T against its prerequisite P at (0, 0) of the tree, whose box
// stands at (46, 45): the pieces, their source rectangles, scales and places.
TEST(ResearchLayout, TheSixConnectorShapesAndTheOpenOneJoinTheirBoxes)
{
    const qeFloat4 H(784, 785, 9, 15), Down(831, 865, 1, 110), Up(795, 829, 1, 110);
    const qeFloat4 UpLower(795, 829, 55, 110), UpUpper(795, 829, 1, 55), UpFill(795, 829, 55, 56);
    const qeFloat4 DownLower(831, 865, 55, 110), DownUpper(831, 865, 1, 55), DownFill(831, 865, 55, 56);
    const float ax = 46.0f + 258.0f, Y = 45.0f;
    struct Piece {
        qeFloat4 Source;
        float SX, SY, X, Y;
    };
    const struct {
        const char* Shape;
        int32_t FromRow, ToColumn, ToRow;
        std::vector<Piece> Pieces;
    } cases[] = {
        { "same row, three columns on", 0, 3, 0, { { H, 2 * 290.0f + 34.0f, 1, ax, Y + 50 } } },
        { "one row below, next column", 0, 1, 1, { { Down, 1, 1, ax, Y + 50 } } },
        { "one row above, next column", 1, 1, 0, { { Up, 1, 1, ax, Y + 103 - 53 } } },
        { "three rows above, next column", 3, 1, 0,
          { { UpLower, 1, 1, ax, Y + 309 + 1 }, { UpUpper, 1, 1, ax, Y + 309 - (206 + 53) },
            { UpFill, 1, 206, ax, Y + 309 + 1 - 206 } } },
        { "two rows below, next column", 0, 1, 2,
          { { DownLower, 1, 1, ax, Y + 103 + 104 }, { DownUpper, 1, 1, ax, Y + 50 }, { DownFill, 1, 103, ax, Y + 104 } } },
        { "one row below, three columns on", 0, 3, 1,
          { { DownLower, 1, 1, ax, Y + 104 }, { DownUpper, 1, 1, ax, Y + 50 }, { DownFill, 1, 0, ax, Y + 104 },
            { H, 2 * 290.0f, 1, 46 + 292.0f, Y + 153 } } },
        { "two rows below, two columns on (the path to T's centre line)", 0, 2, 2,
          { { DownLower, 1, 1, ax, Y + 103 + 104 }, { DownUpper, 1, 1, ax, Y + 50 }, { DownFill, 1, 103, ax, Y + 104 },
            { H, 290.0f, 1, 46 + 292.0f, Y + 206 + 50 } } },
        { "above and two columns on", 1, 2, 0, {} },
        { "below in the same column", 0, 0, 2, {} },
        { "to the left", 0, -1, 0, {} },
        { "the same box", 0, 0, 0, {} },
    };
    for (const auto& c : cases) {
        ResearchConnectorPiece pieces[RESEARCH_LINK_MAX_PIECES];
        const qeFloat2 from = ResearchBoxOrigin(0, c.FromRow, 0.0f);
        const int count = ResearchLinkPieces(0, c.FromRow, from, c.ToColumn, c.ToRow, pieces);
        ASSERT_EQ((int)c.Pieces.size(), count) << c.Shape;
        for (int n = 0; n < count; n++) {
            const Piece& p = c.Pieces[(size_t)n];
            const std::string what = std::string(c.Shape) + " piece " + std::to_string(n);
            ExpectRect(p.Source, pieces[n].Source, what);
            EXPECT_FLOAT_EQ(p.SX, pieces[n].Scale.x) << what;
            EXPECT_FLOAT_EQ(p.SY, pieces[n].Scale.y) << what;
            EXPECT_FLOAT_EQ(p.X, pieces[n].Position.x) << what;
            EXPECT_FLOAT_EQ(p.Y, pieces[n].Position.y) << what;
        }
    }
}

// The range of a tree of five columns or fewer is 0, and the panorama then stays at 0
// instead of dividing by it; the window never leaves 0..2628; the wheel stops at both ends.
TEST(ResearchLayout, SliderRangePanoramaAndWheelStayInStep)
{
    const struct {
        int32_t Largest, Range;
    } ranges[] = { { 6, 580 }, { 5, 290 }, { 4, 0 }, { 0, 0 } };
    for (const auto& c : ranges) {
        EXPECT_EQ(c.Range, ResearchSliderRange(c.Largest)) << c.Largest;
    }
    const struct {
        float Scroll;
        int32_t Range, U;
    } windows[] = {
        { 0.0f, 580, 0 },  { 290.0f, 580, 1314 }, { 580.0f, 580, 2628 }, { 1.0f, 580, 5 },   // 4.53 up to 5
        { 900.0f, 580, 2628 }, { -50.0f, 580, 0 }, { 100.0f, 0, 0 }, { 0.0f, 0, 0 }, { 10.0f, -290, 0 },
        { NAN, 580, 0 },
    };
    for (const auto& c : windows) {
        EXPECT_EQ(c.U, ResearchPanoramaU(c.Scroll, c.Range)) << c.Scroll << " of " << c.Range;
    }
    const struct {
        int32_t Value, Range, Step, Next;
    } wheel[] = { { 0, 580, 1, 290 }, { 290, 580, 1, 580 }, { 580, 580, 1, 580 }, { 400, 580, 1, 580 },
                  { 580, 580, -1, 290 }, { 100, 580, -1, 0 }, { 0, 580, -1, 0 }, { 0, 0, 1, 0 } };
    for (const auto& c : wheel) {
        EXPECT_EQ(c.Next, ResearchWheelValue(c.Value, c.Range, c.Step)) << c.Value << " " << c.Step;
    }
}

// The window on a new town of the data tree, driven through its real update. The game's
// request list is served as the game update serves it at the start of the next frame.
class ResearchWindowTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitTextTables();
        ReleaseResearchTree(&Manager());
        InitResearchTree(&Manager());
        ResearchServicesTable = ResearchServices();
        ResearchServicesTable.StockQuantity = [](int32_t r) { return Stock().GetResourceQuantity(r); };
        ResearchServicesTable.TakeFromStock = [](int32_t r, float a) { Stock().DecResource(r, a); };
        ResearchServicesTable.DayLength = [] { return 10.0f; };
        ResearchServicesTable.FrameTimeStep = [] { return 1.0f; };
        ResearchPanel.Hovered = -1;
        ResearchPanel.Scroll = 0.0f;
        ResearchPanel.LastSliderValue = 0;
        NewGameFixture::SetUp();
        QEngine->GuiScaling = 0;
        Stock().InitCityResources();
        GameGlobal.ResearchRequests.DeleteAllPointers();
        GameGlobal.NewGameMode = 0;
        ShowResearchPanel();
    }
    void TearDown() override
    {
        HideResearchPanel();
        GameGlobal.ResearchRequests.DeleteAllPointers();
        ResearchServicesTable = ResearchServices();
        ResetResearchManager(&Manager());
        Input.Cursor = MouseCursor{};
        QEngine->GuiScaling = 1;
        NewGameFixture::TearDown();
    }
    static ResearchManager& Manager() { return GameGlobal.Research; }
    static CMVOrvaneResources& Stock() { return GameGlobal.Player.Resources; }
    static CGuiPanel* Window() { return Panel(RESEARCH_PANEL); }
    static int32_t Index(const wChar* key) { return GetResearchIndex(&Manager(), key); }
    static CSpriteHolder* Holder(const wChar* pattern, int32_t i)
    {
        wChar key[64];
        FormatString(key, 64, pattern, i);
        return Window()->GetSpriteHolder(key);
    }
    static CLabel* Label(const wChar* pattern, int32_t i)
    {
        wChar key[64];
        FormatString(key, 64, pattern, i);
        return Window()->GetLabel(key);
    }
    static const CSprite* MainSprite(const CSpriteHolder* holder) { return GetSprite(holder->MainSprite); }
    static void Fund(const wChar* key)
    {
        const ResearchRecord* r = FindResearch(&Manager(), key);
        for (uint32_t k = 0; k < r->Costs.ElementNum(); k++) {
            Stock().AddResourcePlain(r->Costs[k]->Resource, (float)r->Costs[k]->Amount);
        }
    }
    // One frame: the game update serves last frame's requests, then the window updates.
    static void Frame()
    {
        for (uint32_t i = 0; i < GameGlobal.ResearchRequests.ElementNum(); i++) {
            QueueResearchRequest(&Manager(), GameGlobal.ResearchRequests[i]);
        }
        GameGlobal.ResearchRequests.DeleteAllPointers();
        UpdateResearchPanel();
        Input.Cursor.leftPressed = 0;
        Input.Cursor.wheelDown = Input.Cursor.wheelUp = 0;
    }
    // A left press in the middle of research i's box, then a frame to serve it.
    static void ClickBox(int32_t i)
    {
        const int32_t* r = FindResearch(&Manager(), Manager().Researches[(uint32_t)i]->Key)->BoxRect;
        Input.Cursor.renderPos = qeFloat2(Window()->Position.x + (float)(r[0] + r[2]) / 2.0f,
                                          Window()->Position.y + (float)(r[1] + r[3]) / 2.0f);
        Input.Cursor.leftPressed = 1;
        Frame();
        Frame();
    }
    static std::vector<int32_t> Queue() { return std::vector<int32_t>(Manager().Queue, Manager().Queue + RESEARCH_QUEUE_SLOTS); }
    static int VisibleConnectors()
    {
        int shown = 0;
        for (uint32_t n = 0; n < ResearchPanel.Connectors.ElementNum(); n++) {
            shown += Window()->GetSpriteHolderByIndex(*ResearchPanel.Connectors[n])->Visible ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(ResearchWindowTest, ItsClonesTheConnectorPoolTheSliderAndTheSecondScissorStandAfterInit)
{
    const uint32_t count = Manager().Researches.ElementNum();
    ASSERT_GE(count, 6u);
    int32_t largest = 0;
    for (uint32_t i = 0; i < count; i++) {
        for (const wChar* pattern : { L"SPR_RESEARCH_BOX_NOR_%d", L"SPR_RESEARCH_BOX_BAR_%d", L"SPR_RESEARCH_STACK_%d" }) {
            EXPECT_STREQ(std::wstring(Holder(pattern, (int32_t)i)->KeyName).c_str(),
                         (std::wstring(pattern).substr(0, std::wstring(pattern).size() - 2) + std::to_wstring(i)).c_str());
        }
        EXPECT_NE(nullptr, Label(L"LAB_RESEARCH_BOX_PRICE_C_%d", (int32_t)i));
        largest = std::max(largest, Manager().Researches[i]->Position[0]);
    }
    EXPECT_GE(largest, 5) << "at least six tree columns";
    ASSERT_EQ((uint32_t)RESEARCH_CONNECTOR_POOL, ResearchPanel.Connectors.ElementNum());
    EXPECT_STREQ(L"SPR_RESEARCH_BOX_CONNECTION_249", Window()->GetSpriteHolderByIndex(*ResearchPanel.Connectors[249])->KeyName);
    EXPECT_EQ(ResearchSliderRange(largest), Window()->GetSlider(L"SLD_RESEARCH_BAR")->SliderPositionMax);
    ASSERT_GE(Window()->ClipRect.ElementNum(), 2u);
    EXPECT_EQ(Window()->CreationCounter - 1, Window()->ClipRect[1]->DrawOrder) << "the second scissor is the newest";
    EXPECT_FLOAT_EQ(RESEARCH_PANEL_WIDTH, Window()->Size.x);
    EXPECT_FLOAT_EQ(RESEARCH_PANEL_HEIGHT, Window()->Size.y);
    EXPECT_FLOAT_EQ((float)ResearchSliderRange(largest) + RESEARCH_VIEW_LENGTH, ResearchPanel.Kinetic.ContentLength);
    EXPECT_FALSE(ResearchPanel.Kinetic.Vertical);
}

TEST_F(ResearchWindowTest, ANewTownsBoxesShowTheirStatePricesAndLinks)
{
    const int32_t hall = Index(L"GatheringHall"), markets = Index(L"Markets"), barracks = Index(L"Barracks");
    const int32_t townHall = Index(L"TownHall");
    ASSERT_TRUE(hall >= 0 && markets >= 0 && barracks >= 0 && townHall >= 0);
    EXPECT_STREQ(Manager().Researches[(uint32_t)hall]->Caption, Label(L"LAB_RESEARCH_BOX_NAME_%d", hall)->GetText());
    EXPECT_FLOAT_EQ(46.0f, Holder(L"SPR_RESEARCH_BOX_NOR_%d", hall)->Position.x);
    EXPECT_FLOAT_EQ(45.0f, Holder(L"SPR_RESEARCH_BOX_NOR_%d", hall)->Position.y);
    ExpectRect(ResearchBoxSource(RESEARCH_BOX_AVAILABLE, RESEARCH_KIND_UNLOCK), MainSprite(Holder(L"SPR_RESEARCH_BOX_NOR_%d", hall))->SourceRect, "hall");
    ExpectRect(ResearchBoxSource(RESEARCH_BOX_LOCKED, RESEARCH_KIND_BONUS), MainSprite(Holder(L"SPR_RESEARCH_BOX_NOR_%d", markets))->SourceRect, "markets");
    EXPECT_FLOAT_EQ(RESEARCH_LOCKED_ALPHA, MainSprite(Holder(L"SPR_RESEARCH_BOX_NOR_%d", markets))->Transparent);
    EXPECT_FLOAT_EQ(1.0f, MainSprite(Holder(L"SPR_RESEARCH_BOX_NOR_%d", hall))->Transparent);
    EXPECT_FALSE(Holder(L"SPR_RESEARCH_BOX_BAR_%d", hall)->Visible) << "nothing runs, nothing is done";
    EXPECT_FALSE(Holder(L"SPR_RESEARCH_STACK_%d", hall)->Visible) << "nothing is queued";
    wChar days[64];
    GetTextFromTextListByKeyName(days, 64, L"HINT_Days");
    EXPECT_EQ(L"2 " + std::wstring(days), std::wstring(Label(L"LAB_RESEARCH_BOX_DUR_%d", hall)->GetText()));

    // One cost shows price A only, three show A, B and C. A research that cannot be started
    // now shows in red what the stock lacks; one not yet available keeps its plain prices
    // (its startable flag is the record's first value until it becomes available).
    EXPECT_TRUE(Label(L"LAB_RESEARCH_BOX_PRICE_A_%d", markets)->Visible);
    EXPECT_FALSE(Label(L"LAB_RESEARCH_BOX_PRICE_B_%d", markets)->Visible);
    EXPECT_FALSE(Label(L"LAB_RESEARCH_BOX_PRICE_C_%d", markets)->Visible);
    EXPECT_TRUE(Label(L"LAB_RESEARCH_BOX_PRICE_C_%d", townHall)->Visible);
    EXPECT_FLOAT_EQ(56.0f + 290.0f, Label(L"LAB_RESEARCH_BOX_PRICE_A_%d", markets)->Position.x);
    const auto price = [](const ResearchCost* cost, bool red) {
        const std::wstring icon(1, (wChar)QueryFieldInt(34, cost->Resource, 6));
        const std::wstring amount = std::to_wstring(cost->Amount);
        return icon + L" " + (red ? L"<CFF3333FF>" + amount + L"<C>" : amount);
    };
    const ResearchCost* marketsCoin = Manager().Researches[(uint32_t)markets]->Costs[0];
    ASSERT_LT(Stock().GetResourceQuantity(marketsCoin->Resource), (float)marketsCoin->Amount);
    EXPECT_EQ(price(marketsCoin, false), std::wstring(Label(L"LAB_RESEARCH_BOX_PRICE_A_%d", markets)->GetText()));
    Frame();
    FillResearchPanel();
    EXPECT_EQ(0, Manager().Researches[(uint32_t)hall]->Startable);
    const ResearchCost* hallCoin = Manager().Researches[(uint32_t)hall]->Costs[0];
    EXPECT_EQ(price(hallCoin, true), std::wstring(Label(L"LAB_RESEARCH_BOX_PRICE_A_%d", hall)->GetText()));

    // The military research is left out of a game outside the campaign.
    for (const wChar* pattern : { L"SPR_RESEARCH_BOX_NOR_%d", L"SPR_RESEARCH_BOX_BAR_%d", L"SPR_RESEARCH_STACK_%d" }) {
        EXPECT_FALSE(Holder(pattern, barracks)->Visible);
    }
    EXPECT_FALSE(Label(L"LAB_RESEARCH_BOX_NAME_%d", barracks)->Visible);

    // Every prerequisite link of the shown researches is drawn, in the colour of an open link.
    int links = 0;
    for (uint32_t i = 0; i < Manager().Researches.ElementNum(); i++) {
        const ResearchRecord* r = Manager().Researches[i];
        if (r->Military) {
            continue;
        }
        for (int32_t p = 0; p < r->Prerequisites.Size; p++) {
            const ResearchRecord* from = Manager().Researches[(uint32_t)r->Prerequisites[p]];
            ResearchConnectorPiece pieces[RESEARCH_LINK_MAX_PIECES];
            links += ResearchLinkPieces(from->Position[0], from->Position[1], qeFloat2(0, 0), r->Position[0], r->Position[1], pieces);
        }
    }
    EXPECT_GT(links, 6);
    EXPECT_EQ(links, VisibleConnectors());
    const CSprite* first = MainSprite(Window()->GetSpriteHolderByIndex(*ResearchPanel.Connectors[0]));
    EXPECT_FLOAT_EQ(0.3f, first->Color.x);
}

// A click queues a research the tree may take; a click on a research behind a queued
// prerequisite queues it too; taking the prerequisite out takes it out as well.
TEST_F(ResearchWindowTest, AClickQueuesAndASecondTakesOutWithWhatStoodBehind)
{
    const int32_t hall = Index(L"GatheringHall"), markets = Index(L"Markets"), tithes = Index(L"Tithes");
    ClickBox(markets);
    EXPECT_EQ(std::vector<int32_t>({ -1, -1, -1, -1 }), Queue()) << "its prerequisite is neither done nor queued";
    ClickBox(hall);
    EXPECT_EQ(std::vector<int32_t>({ hall, -1, -1, -1 }), Queue());
    EXPECT_TRUE(Holder(L"SPR_RESEARCH_STACK_%d", hall)->Visible);
    ExpectRect(ResearchBadgeSource(0, RESEARCH_KIND_UNLOCK), MainSprite(Holder(L"SPR_RESEARCH_STACK_%d", hall))->SourceRect, "badge");
    EXPECT_FLOAT_EQ(46.0f + 243.0f, Holder(L"SPR_RESEARCH_STACK_%d", hall)->Position.x);
    ClickBox(markets);
    ClickBox(tithes);
    EXPECT_EQ(std::vector<int32_t>({ hall, markets, tithes, -1 }), Queue());
    ExpectRect(ResearchBadgeSource(2, RESEARCH_KIND_POLICY), MainSprite(Holder(L"SPR_RESEARCH_STACK_%d", tithes))->SourceRect, "tithes");
    EXPECT_EQ(1, Manager().Researches[(uint32_t)tithes]->Queueable);
    ClickBox(hall);
    EXPECT_EQ(std::vector<int32_t>({ -1, -1, -1, -1 }), Queue());
    EXPECT_FALSE(Holder(L"SPR_RESEARCH_STACK_%d", tithes)->Visible);
    EXPECT_EQ(nullptr, Manager().Active) << "nothing could be afforded";
}

// The pointer over a research box, in the frame's order (the hint request moves on, the
// window updates, the composer fills the tooltip), shows that research's tooltip: its name,
// what it needs and how long it takes.
TEST_F(ResearchWindowTest, ThePointerOverABoxShowsItsResearchsTooltip)
{
    const int32_t hall = Index(L"GatheringHall");
    const ResearchRecord* research = Manager().Researches[(uint32_t)hall];
    const int32_t* r = FindResearch(&Manager(), research->Key)->BoxRect;
    const std::vector<std::wstring> lines = HoverTooltipAt(
        qeFloat2(Window()->Position.x + (float)(r[0] + r[2]) / 2.0f, Window()->Position.y + (float)(r[1] + r[3]) / 2.0f), Frame);
    ASSERT_GE(lines.size(), 2u) << "no tooltip over the box";
    EXPECT_EQ(std::wstring(research->Caption), lines[0]);
    bool needs = false, days = false;
    for (const std::wstring& l : lines) {
        needs = needs || l == Text(L"CAP_ResourcesNeeded");
        days = days || l == Text(L"HINT_ResearchDuration");
    }
    EXPECT_TRUE(needs && days) << "a research not done shows its needs and its days";
}

// With its costs in stock and nothing running, a click queues the research and starts it;
// the title says so, the bar grows, and at the end the box shows done with a full bar.
TEST_F(ResearchWindowTest, AnAffordableResearchStartsRunsAndEndsDone)
{
    const int32_t hunting = Index(L"Hunting");
    ASSERT_GE(hunting, 0);
    Fund(L"Hunting");
    Frame();
    EXPECT_EQ(1, Manager().Researches[(uint32_t)hunting]->Startable);
    ClickBox(hunting);
    ASSERT_EQ(Manager().Researches[(uint32_t)hunting], Manager().Active);
    EXPECT_EQ(hunting, Manager().Queue[0]);
    wChar running[128];
    GetTextFromTextListByKeyName(running, 128, L"CAP_ResearchInProgress");
    EXPECT_STREQ(running, Window()->GetLabel(L"LAB_TITLE")->GetText());
    UpdateActiveResearch(&Manager());
    Frame();
    CSpriteHolder* bar = Holder(L"SPR_RESEARCH_BOX_BAR_%d", hunting);
    EXPECT_TRUE(bar->Visible);
    EXPECT_FLOAT_EQ(RESEARCH_BAR_FULL_SCALE * Manager().Progress / Manager().Required, MainSprite(bar)->Scale.x);
    while (!Manager().CompletedThisFrame) {
        UpdateActiveResearch(&Manager());
    }
    Frame();
    EXPECT_EQ(1, Manager().Researches[(uint32_t)hunting]->Done);
    EXPECT_FLOAT_EQ(RESEARCH_BAR_FULL_SCALE, MainSprite(bar)->Scale.x);
    ExpectRect(ResearchBoxSource(RESEARCH_BOX_DONE, RESEARCH_KIND_UNLOCK), MainSprite(Holder(L"SPR_RESEARCH_BOX_NOR_%d", hunting))->SourceRect, "done");
    EXPECT_FALSE(Holder(L"SPR_RESEARCH_STACK_%d", hunting)->Visible);
    EXPECT_EQ(-1, Manager().Queue[0]);
    const int32_t milling = Index(L"Milling");
    ExpectRect(ResearchBoxSource(RESEARCH_BOX_AVAILABLE, RESEARCH_KIND_BONUS), MainSprite(Holder(L"SPR_RESEARCH_BOX_NOR_%d", milling))->SourceRect, "milling");
}

// In the campaign the gathering hall waits for the first quest's end (an empty quest list
// reads as not ended), and a military research shows and starts only while its quest is the
// one shown; outside the campaign a military research stays hidden.
TEST_F(ResearchWindowTest, InTheCampaignTheHallWaitsForTheFirstQuestAndTheMilitaryForTheirOwn)
{
    const int32_t hall = Index(L"GatheringHall"), hunting = Index(L"Hunting");
    ASSERT_GE(hall, 0);
    ASSERT_GE(hunting, 0);
    Fund(L"GatheringHall");
    Fund(L"Hunting");
    QuestManager& quests = GameGlobal.Quests;
    quests.Quests.DeleteAllPointers();
    GameGlobal.NewGameMode = 1;                // the campaign
    Frame();
    EXPECT_EQ(0, Manager().Researches[(uint32_t)hall]->Startable) << "an empty quest list let the hall start";
    QuestRecord* first = quests.Quests.AddNew();
    first->State = QUEST_SHOWN;
    Frame();
    EXPECT_EQ(0, Manager().Researches[(uint32_t)hall]->Startable) << "the hall started before the first quest ended";
    first->State = QUEST_DONE;
    Frame();
    EXPECT_EQ(1, Manager().Researches[(uint32_t)hall]->Startable);

    ResearchRecord* military = Manager().Researches[(uint32_t)hunting];
    military->Military = 1;                    // as the army's researches are
    Frame();
    EXPECT_EQ(0, military->Startable) << "a military research started without its quest";
    QuestRecord* own = quests.Quests.AddNew();
    copywchar(military->Key, own->Key);
    own->State = QUEST_SHOWN;
    Frame();
    EXPECT_EQ(1, military->Startable);
    GameGlobal.NewGameMode = 0;
    Manager().QueueChanges++;                  // the window lays its boxes out again
    Frame();
    EXPECT_FALSE(Holder(L"SPR_RESEARCH_BOX_NOR_%d", hunting)->Visible) << "a military research shown outside the campaign";
    military->Military = 0;
    quests.Quests.DeleteAllPointers();
}

// A prerequisite the tree does not know (a key with no row, -1, or a position past the list)
// is never done nor queued: the research cannot be queued, a click leaves the queue alone and
// no link is drawn from it.
TEST_F(ResearchWindowTest, AnUnknownPrerequisiteKeepsTheResearchOutOfTheQueueAndDrawsNoLink)
{
    const int32_t hall = Index(L"GatheringHall"), markets = Index(L"Markets");
    ResearchRecord* research = Manager().Researches[(uint32_t)markets];
    ASSERT_GE(research->Prerequisites.Size, 1);
    ASSERT_EQ(hall, research->Prerequisites[0]);
    ClickBox(hall);
    ASSERT_EQ(hall, Queue()[0]);
    const int linksBefore = VisibleConnectors();
    ASSERT_GT(linksBefore, 0);
    for (const int32_t unknown : { -1, (int32_t)Manager().Researches.ElementNum(), 9999 }) {
        research->Prerequisites[0] = unknown;
        Manager().QueueChanges++;              // the window refills its links and marks
        Frame();
        EXPECT_FALSE(IsResearchQueueable(&Manager(), markets)) << unknown;
        EXPECT_EQ(0, research->Queueable) << unknown;
        EXPECT_LT(VisibleConnectors(), linksBefore) << "a link was drawn from prerequisite " << unknown;
        ClickBox(markets);
        EXPECT_EQ(std::vector<int32_t>({ hall, -1, -1, -1 }), Queue()) << unknown;
    }
    research->Prerequisites[0] = hall;
}

// The wheel moves the tree a column at a time and stops at both ends; the panorama's window
// follows the slider.
TEST_F(ResearchWindowTest, TheWheelScrollsTheTreeAndThePanoramaToBothEnds)
{
    CSlider* slider = Window()->GetSlider(L"SLD_RESEARCH_BAR");
    const int32_t range = ResearchPanel.SliderRange;
    ASSERT_GT(range, 0);
    const int32_t hall = Index(L"GatheringHall");
    Input.Cursor.renderPos = qeFloat2(Window()->Position.x + 700.0f, Window()->Position.y + 700.0f);
    for (int step = 1; step <= 4; step++) {
        Input.Cursor.wheelDown = 1;
        Frame();
        const int32_t expected = std::min(step * 290, range);
        EXPECT_EQ(expected, slider->SliderPosition) << step;
        EXPECT_FLOAT_EQ((float)expected, ResearchPanel.Scroll) << step;
        EXPECT_FLOAT_EQ(46.0f - (float)expected, Holder(L"SPR_RESEARCH_BOX_NOR_%d", hall)->Position.x) << step;
        const float u = (float)ResearchPanoramaU((float)expected, range);
        ExpectRect(qeFloat4(u, u + RESEARCH_VIEW_LENGTH, 0, 870), MainSprite(Window()->GetSpriteHolder(L"SPR_PANORAM_PICTURE"))->SourceRect,
                   "panorama at step " + std::to_string(step));
    }
    EXPECT_FLOAT_EQ(2628.0f, MainSprite(Window()->GetSpriteHolder(L"SPR_PANORAM_PICTURE"))->SourceRect.x);
    for (int step = 0; step < 4; step++) {
        Input.Cursor.wheelUp = 1;
        Frame();
    }
    EXPECT_EQ(0, slider->SliderPosition);
    EXPECT_FLOAT_EQ(0.0f, MainSprite(Window()->GetSpriteHolder(L"SPR_PANORAM_PICTURE"))->SourceRect.x);
    EXPECT_FLOAT_EQ(46.0f, Holder(L"SPR_RESEARCH_BOX_NOR_%d", hall)->Position.x);
}

// A link no shape joins is logged and drawn nowhere; a press outside the window closes it.
TEST_F(ResearchWindowTest, AnUnsupportedLinkIsLoggedAndAPressOutsideCloses)
{
    ResearchRecord* markets = FindResearch(&Manager(), L"Markets");
    const int32_t column = markets->Position[0];
    markets->Position[0] = 0;                  // below its prerequisite, in the same column
    LogCapture log;
    const int before = VisibleConnectors();
    FillResearchPanel();
    markets->Position[0] = column;
    EXPECT_TRUE(log.Contains("Error! Research <" + std::to_string(markets->Index) + "> Line can't create: 0"));
    EXPECT_EQ(before - 1, VisibleConnectors());

    Input.Cursor.renderPos = qeFloat2(Window()->Position.x - 5.0f, Window()->Position.y + 100.0f);
    Input.Cursor.leftPressed = 1;
    Frame();
    EXPECT_FALSE(IsPanelVisible(RESEARCH_PANEL));
}

// The window drawn with the data tree's atlas and panorama: the hall's box in the colour of
// an available unlock, its link to the stone masonry and the run of its link down to the
// markets in the grey of an open link, the panorama's sky beside them.
TEST_F(ResearchWindowTest, TheTreeIsDrawnWithItsBoxesLinksAndPanorama)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    Window()->UpdateControlPositions(qeFloat2(0.0f, 0.0f));
    FillResearchPanel();
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
        UpdateTextureManager();
        Sleep(1);
    }
    ASSERT_EQ(0, CountTexturesNotReady());
    TestRenderTarget target(SIDE);
    const std::vector<uint32_t> pixels = DrawPanelInto(Window(), target);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    auto channel = [](uint32_t texel, int shift) { return (int)((texel >> shift) & 0xFF); };
    auto expectNear = [&](int x, int y, int r, int g, int b, const char* what) {
        const uint32_t texel = pixels[(size_t)y * SIDE + (size_t)x];
        EXPECT_NEAR(r, channel(texel, 0), 8) << what << " at " << x << "," << y;
        EXPECT_NEAR(g, channel(texel, 8), 8) << what << " at " << x << "," << y;
        EXPECT_NEAR(b, channel(texel, 16), 8) << what << " at " << x << "," << y;
    };
    expectNear(46 + 240, 45 + 90, 70, 104, 160, "the hall's box");
    expectNear(320, 45 + 52, 77, 77, 77, "the hall's link to the stone masonry");
    expectNear(304 + 16, 45 + 105, 77, 77, 77, "the run of the hall's link down to the markets");
    expectNear(304 + 30, 45 + 105, 74, 81, 124, "the sky beside the run");
}

} // namespace

// The window buttons' research button while the window is open: the GUI arms the button on
// the press and reports its click on the release (CButton). The press lies outside the
// window; were the window to close on it, the click of the release frame would find it
// hidden and open it again. The button that opened the window closes it.
TEST_F(ResearchWindowTest, TheResearchButtonClosesTheOpenWindow)
{
    InitWindowButtonsPanel();
    ShowPanel(WINDOW_BUTTONS_PANEL);
    CButton* button = Panel(WINDOW_BUTTONS_PANEL)->GetButton(L"BTN_RESEARCH");
    ASSERT_TRUE(IsPanelVisible(RESEARCH_PANEL));
    const qeFloat2 at(button->ScreenPosition.x + button->Size.x * 0.5f, button->ScreenPosition.y + button->Size.y * 0.5f);
    const qeFloat2 mouse(at.x - Window()->Position.x, at.y - Window()->Position.y);
    ASSERT_TRUE(mouse.x < 0.0f || mouse.y < 0.0f || mouse.x > Window()->Size.x || mouse.y > Window()->Size.y)
        << "the button lies inside the research window here";
    Input.Cursor.renderPos = at;
    Input.Cursor.leftPressed = 1;              // the press: the window's update runs first
    UpdateResearchPanel();
    UpdateWindowButtonsPanel();
    Input.Cursor.leftPressed = 0;
    button->Clicked = true;                    // the release over the armed button
    UpdateResearchPanel();
    UpdateWindowButtonsPanel();
    button->Clicked = false;
    EXPECT_FALSE(IsPanelVisible(RESEARCH_PANEL)) << "the research button opened the window again";
}
