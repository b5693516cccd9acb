// The world status panel (panel 0 of the data tree): its label pool made from "LAB_TEXT",
// a timed label over a world object shown at the object's point on the screen through a
// pool label, drawn there, and the pool labels not used in a frame hidden again; its icon
// and progress pools, the construction marker over a site and its clicks, a field's icon,
// the progress pool's limit, a point behind the camera and a creative town.
#include "WorldStatusPanel.h"
#include "WorldStatusIcons.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_CityRecords.h"
#include "QE_Assembly.h"
#include "QE_Input.h"
#include "QDL2_FloatingLabels.h"
#include "QDL2_GameGlobal.h"
#include "QE_Actor.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"World status panel test", true), true);

class WorldStatusRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
    }
};
const auto* const Release = AddFileTestEnvironment(new WorldStatusRelease);

const int SIDE = 256;

// A camera that puts world (x, y) at pixel (x, y) of a SIDE x SIDE back buffer, with the
// GUI unscaled, so that GUI units are the target's pixels.
void UsePixelView()
{
    QEngine->GuiScaling = 0;
    QEngine->BackBufferWidth = SIDE;
    QEngine->BackBufferHeight = SIDE;
    MakeIdentityMatrix(QEngine->Camera.Projection);
    qeMatrix& v = QEngine->Camera.View;
    MakeIdentityMatrix(v);
    v.m[0][0] = 2.0f / SIDE;
    v.m[1][1] = -2.0f / SIDE;
    v.m[3][0] = -1.0f;
    v.m[3][1] = 1.0f;
}

class WorldStatusPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        PrepareGuiRoot();
        PrepareGuiDraw(SIDE);
        if (GetFontCount() == 0) {
            CreateFonts();                     // the data tree's English table
        }
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        ASSERT_GT(PanelTable.ElementNum(), 0u);
        Panel = PanelTable[0];
        InitWorldStatusPanel();
        ShowPanel(WORLD_STATUS_PANEL);
        UsePixelView();
        QEngine->FrameDelta = 0.25f;
    }
    void TearDown() override
    {
        GameGlobal.Buildings.DeleteAllPointers();
        GameGlobal.FarmFields.DeleteAllPointers();
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        GameGlobal.NewGameMode = 0;
        Input.Cursor = MouseCursor{};
        GameGlobal.WorldOverlay.StatusIcons.ClearPointers();
        GameGlobal.WorldOverlay.Progress.ClearPointers();
        ClearFloatingLabels(&List);
        GameGlobal.HudLabels.Labels.ClearPointers();
        GameGlobal.HudLabels.Used = 0;
        QEngine->GuiScaling = 1;
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
    // One frame as the game runs it: the pool afresh, the labels over objects, then the
    // panel's own update.
    void Frame()
    {
        GameGlobal.HudLabels.Used = 0;
        UpdateFloatingLabels(&List);
        UpdateWorldStatusPanel();
    }
    QEActor* Actor(float x, float y)
    {
        Actors.emplace_back(new QEActor);
        Actors.back()->Position = qeFloat3(x, y, 0.5f);
        return Actors.back().get();
    }
    CLabel* PoolLabel(uint32_t i) { return GameGlobal.HudLabels.Labels[i]; }
    // A frame of the icons: the counts afresh, then the panel's update.
    void IconFrame()
    {
        ResetWorldOverlayCounts(&GameGlobal.HudLabels, &GameGlobal.WorldOverlay);
        UpdateWorldStatusPanel();
        Input.Cursor.leftPressed = Input.Cursor.leftReleased = 0;
    }
    // A site whose marker's point (its position raised by 2) is the pixel (x, y).
    CMVOrvaneProductionBuilding* Site(float x, float y, float z = 0.5f)
    {
        CMVOrvaneProductionBuilding* b = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        b->Position = qeFloat3(x, y - 2.0f, z);
        b->BuildingState = 5;
        b->BuildProgress = 0.5f;
        return b;
    }
    // A complete building with its model shown, whose icons' point (its position raised by 3)
    // is the pixel (x, y); it needs no workers and produces.
    CMVOrvaneProductionBuilding* Complete(float x, float y)
    {
        CMVOrvaneProductionBuilding* b = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        b->Position = qeFloat3(x, y - 3.0f, 0.5f);
        b->BuildingState = 8;
        b->Assembly = new QE_Assembly();
        b->MaxWorkers = 0;
        b->ProductionRunning = 1;
        return b;
    }
    qeFloat4 Rect(uint32_t i) { return GetSprite(Progress(i)->MainSprite)->SourceRect; }
    CSpriteHolder* Progress(uint32_t i) { return GameGlobal.WorldOverlay.Progress[i]; }
    void PointerAt(float x, float y)
    {
        Input.Cursor.renderPos = qeFloat2(x, y);
        GuiMouseFree = true;
    }

    CGuiPanel*                            Panel = nullptr;
    FloatingLabelList                     List;
    std::vector<std::unique_ptr<QEActor>> Actors;
};

// Lit pixels (any channel above 40) inside and outside a box.
void CountLit(const std::vector<uint32_t>& pixels, int x0, int y0, int x1, int y1, int* inside, int* outside)
{
    *inside = *outside = 0;
    for (int y = 0; y < SIDE; y++) {
        for (int x = 0; x < SIDE; x++) {
            const uint32_t p = pixels[(size_t)(y * SIDE + x)];
            const bool lit = (p & 0xFF) > 40 || ((p >> 8) & 0xFF) > 40 || ((p >> 16) & 0xFF) > 40;
            if (!lit) {
                continue;
            }
            (x >= x0 && x < x1 && y >= y0 && y < y1 ? *inside : *outside) += 1;
        }
    }
}

} // namespace

TEST_F(WorldStatusPanelTest, TheLabelPoolIsLabTextAndItsHiddenClones)
{
    const HudLabelPool& pool = GameGlobal.HudLabels;
    ASSERT_EQ((uint32_t)WORLD_STATUS_LABELS, pool.Labels.ElementNum());
    EXPECT_EQ(0, pool.Used);
    EXPECT_EQ(Panel->GetLabel(L"LAB_TEXT"), pool.Labels[0]) << "entry 0 is the prototype itself";
    EXPECT_STREQ(L"LAB_1", pool.Labels[1]->KeyName);
    EXPECT_STREQ(L"LAB_99", pool.Labels[99]->KeyName);
    EXPECT_EQ((uint32_t)WORLD_STATUS_LABELS, Panel->Label.ElementNum()) << "the clones belong to the panel";
    for (uint32_t i = 0; i < pool.Labels.ElementNum(); i++) {
        EXPECT_FALSE(pool.Labels[i]->Visible) << i;
        EXPECT_EQ(pool.Labels[0]->Size.x, pool.Labels[i]->Size.x) << i;
    }
}

// The label hangs 100 left of and 60 above its object's point, and only it is drawn: its
// text lies in its box, the 99 other (hidden) pool labels draw nothing.
TEST_F(WorldStatusPanelTest, ARecordShowsAPoolLabelAtItsObjectsPointAndItIsDrawnThere)
{
    AddFloatingLabel(&List, 5.0f, L"HHHH", Actor(150.0f, 120.0f));
    Frame();
    ASSERT_EQ(1, GameGlobal.HudLabels.Used);
    CLabel* label = PoolLabel(0);
    EXPECT_TRUE(label->Visible);
    EXPECT_FLOAT_EQ(50.0f, label->Position.x);
    EXPECT_FLOAT_EQ(60.0f, label->Position.y);
    EXPECT_STREQ(L"HHHH", label->GetText());
    for (uint32_t i = 1; i < GameGlobal.HudLabels.Labels.ElementNum(); i++) {
        EXPECT_FALSE(PoolLabel(i)->Visible) << i;
    }

    TestRenderTarget target(SIDE);
    const std::vector<uint32_t> pixels = DrawPanelInto(Panel, target);
    ASSERT_EQ((size_t)(SIDE * SIDE), pixels.size());
    int inside = 0, outside = 0;
    CountLit(pixels, 50, 60, 250, 84, &inside, &outside);
    EXPECT_GT(inside, 20) << "the label's text is not drawn at its place";
    EXPECT_EQ(0, outside) << "something besides the label is drawn";
    // Centred in its 200 units: nothing in the box's outer quarters.
    CountLit(pixels, 100, 60, 200, 84, &inside, &outside);
    EXPECT_EQ(0, outside);
}

// Labels shown in one frame and not taken in the next are hidden by the panel's update;
// a hidden panel leaves them as they are.
TEST_F(WorldStatusPanelTest, PoolLabelsNotTakenThisFrameAreHidden)
{
    AddFloatingLabel(&List, 0.4f, L"short", Actor(100.0f, 100.0f));
    AddFloatingLabel(&List, 5.0f, L"long", Actor(120.0f, 100.0f));
    AddFloatingLabel(&List, 0.4f, L"short too", Actor(140.0f, 100.0f));
    Frame();                                   // frames of 0.25 s: 0.15 s left for the short ones
    ASSERT_EQ(3, GameGlobal.HudLabels.Used);
    EXPECT_TRUE(PoolLabel(2)->Visible);
    Frame();                                   // the short ones are gone
    ASSERT_EQ(1u, List.Records.ElementNum());
    EXPECT_EQ(1, GameGlobal.HudLabels.Used);
    EXPECT_TRUE(PoolLabel(0)->Visible);
    EXPECT_STREQ(L"long", PoolLabel(0)->GetText());
    EXPECT_FALSE(PoolLabel(1)->Visible);
    EXPECT_FALSE(PoolLabel(2)->Visible);

    HidePanel(WORLD_STATUS_PANEL);
    PoolLabel(5)->Show(true);
    Frame();
    EXPECT_TRUE(PoolLabel(5)->Visible) << "the update of a hidden panel changes nothing";
    PoolLabel(5)->Show(false);
}

TEST_F(WorldStatusPanelTest, TheIconAndProgressPoolsAreTheirPrototypesAndHiddenClones)
{
    const WorldOverlayPools& pools = GameGlobal.WorldOverlay;
    ASSERT_EQ((uint32_t)WORLD_STATUS_ICONS, pools.StatusIcons.ElementNum());
    ASSERT_EQ((uint32_t)WORLD_PROGRESS_POOL, pools.Progress.ElementNum());
    EXPECT_EQ(Panel->GetSpriteHolder(L"SPR_ICON"), pools.StatusIcons[0]);
    EXPECT_EQ(Panel->GetSpriteHolder(L"SPR_BUILD_PROGRESS"), pools.Progress[0]);
    EXPECT_STREQ(L"SPR_ICON_499", pools.StatusIcons[499]->KeyName);
    EXPECT_STREQ(L"SPR_BP_1", pools.Progress[1]->KeyName);
    EXPECT_STREQ(L"SPR_BP_255", pools.Progress[255]->KeyName);
    for (uint32_t i = 0; i < pools.Progress.ElementNum(); i++) {
        EXPECT_FALSE(pools.Progress[i]->Visible) << i;
    }
    for (uint32_t i = 0; i < pools.StatusIcons.ElementNum(); i++) {
        EXPECT_FALSE(pools.StatusIcons[i]->Visible) << i;
    }
}

// Four sprites at the point: frame, emblem of the mode, the bar's back and its fill scaled by
// the progress (0.6 x 0.5 + 0.2 for state 5); the rest of the pool stays hidden.
TEST_F(WorldStatusPanelTest, ASiteShowsItsConstructionMarkerAtItsPoint)
{
    Site(100.0f, 100.0f);
    IconFrame();
    ASSERT_EQ(4, GameGlobal.WorldOverlay.ProgressUsed);
    const struct {
        int32_t Icon;
        float   X, Y;
    } expected[] = { { WICON_FRAME, 73, 73 }, { WICON_EMBLEM_NORMAL, 77, 77 }, { WICON_BAR_BACK, 68, 128 },
                     { WICON_BAR_FILL, 70, 130 } };
    for (uint32_t i = 0; i < 4; i++) {
        CSpriteHolder* sprite = Progress(i);
        EXPECT_TRUE(sprite->Visible) << i;
        EXPECT_FLOAT_EQ(expected[i].X, sprite->Position.x) << i;
        EXPECT_FLOAT_EQ(expected[i].Y, sprite->Position.y) << i;
        const qeFloat4 rect = GetSprite(sprite->MainSprite)->SourceRect;
        const qeFloat4 want = WorldIconRect(expected[i].Icon);
        EXPECT_FLOAT_EQ(want.x, rect.x) << i;
        EXPECT_FLOAT_EQ(want.z, rect.z) << i;
    }
    EXPECT_NEAR(60.0f * 0.5f, GetSprite(Progress(3)->MainSprite)->Scale.x, 1e-4f);
    EXPECT_FALSE(Progress(4)->Visible);

    GameGlobal.Buildings.DeleteAllPointers();
    IconFrame();
    EXPECT_FALSE(Progress(0)->Visible) << "a marker not placed this frame is hidden";
}

// Press and release on the marker: normal, paused, priority, normal. A press on it and a
// release off it changes nothing and disarms the site.
TEST_F(WorldStatusPanelTest, PressAndReleaseOnAMarkerCycleTheConstructionMode)
{
    CMVOrvaneProductionBuilding* b = Site(100.0f, 100.0f);
    const int32_t modes[] = { CONSTRUCTION_PAUSED, CONSTRUCTION_PRIORITY, CONSTRUCTION_NORMAL };
    for (int32_t want : modes) {
        PointerAt(100.0f, 100.0f);
        Input.Cursor.leftPressed = 1;
        IconFrame();
        EXPECT_EQ(1, b->ConstructionArmed);
        Input.Cursor.leftReleased = 1;
        IconFrame();
        EXPECT_EQ(want, ConstructionMode(b->Paused, b->Priority));
        EXPECT_EQ(0, b->ConstructionArmed);
        EXPECT_EQ(b, HoveredBuilding);
        const int32_t emblem = ConstructionEmblem(want);
        IconFrame();
        EXPECT_FLOAT_EQ(WorldIconRect(emblem).x, GetSprite(Progress(1)->MainSprite)->SourceRect.x);
    }
    PointerAt(100.0f, 100.0f);
    Input.Cursor.leftPressed = 1;
    IconFrame();
    PointerAt(200.0f, 20.0f);
    Input.Cursor.leftReleased = 1;
    IconFrame();
    EXPECT_EQ(CONSTRUCTION_NORMAL, ConstructionMode(b->Paused, b->Priority));
    EXPECT_EQ(0, b->ConstructionArmed);
    EXPECT_EQ(nullptr, HoveredBuilding);
}

// A frame as the game runs it, the GUI's own pass before the status update: the marker that
// the last frame placed under the pointer leaves the pointer free, so its press and release
// still cycle the mode (an icon that took the pointer answered nothing: the trade post's
// icon opened no window).
TEST_F(WorldStatusPanelTest, AnIconUnderThePointerLeavesItFreeForItsOwnPress)
{
    CMVOrvaneProductionBuilding* b = Site(100.0f, 100.0f);
    Input.Cursor.renderPos = qeFloat2(100.0f, 100.0f);
    IconFrame();                               // the marker now lies under the pointer
    UpdateGuiPanels();
    EXPECT_TRUE(GuiMouseFree) << "the marker under the pointer took it from the world";
    Input.Cursor.leftPressed = 1;
    UpdateGuiPanels();
    IconFrame();
    EXPECT_EQ(1, b->ConstructionArmed);
    Input.Cursor.leftReleased = 1;
    UpdateGuiPanels();
    IconFrame();
    EXPECT_EQ(CONSTRUCTION_PAUSED, ConstructionMode(b->Paused, b->Priority));
    EXPECT_EQ(b, HoveredBuilding);
}

// 70 sites take four sprites each while fewer than 251 are used: 63 markers, 252 sprites;
// a hungry villager after them gets none that frame.
TEST_F(WorldStatusPanelTest, TheProgressPoolStopsTheListsBeforeItRunsOut)
{
    for (int i = 0; i < 70; i++) {
        Site(40.0f + (float)(i % 10) * 18.0f, 40.0f + (float)(i / 10) * 25.0f);
    }
    CMVOrvaneHuman* hungry = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    hungry->Position = qeFloat3(128.0f, 126.0f, 0.5f);
    hungry->HungerDuration = 100;
    hungry->SatisfactionIndex[0] = 100.0f;     // healthy, well housed
    hungry->SatisfactionIndex[9] = 100.0f;
    IconFrame();
    EXPECT_EQ(252, GameGlobal.WorldOverlay.ProgressUsed);
    for (uint32_t i = 0; i < 252; i++) {
        EXPECT_TRUE(Progress(i)->Visible) << i;
    }
    for (uint32_t i = 252; i < 256; i++) {
        EXPECT_FALSE(Progress(i)->Visible) << i;
    }
    GameGlobal.Buildings.DeleteAllPointers();
    IconFrame();
    EXPECT_EQ(1, GameGlobal.WorldOverlay.ProgressUsed) << "alone, the hungry villager shows its icon";
    EXPECT_FLOAT_EQ(WorldIconRect(WICON_HUNGRY).x, GetSprite(Progress(0)->MainSprite)->SourceRect.x);
    EXPECT_FLOAT_EQ(128.0f - 16.0f, Progress(0)->Position.x);
    EXPECT_FLOAT_EQ(128.0f - 34.0f, Progress(0)->Position.y);
}

// A farm field without its crop chosen asks for workers over its point raised by 2.
TEST_F(WorldStatusPanelTest, AFieldWithoutItsCropShowsTheNeedsWorkersIcon)
{
    CMVOrvaneFarm* farm = GameGlobal.FarmFields.Add(new CMVOrvaneFarm);
    farm->Position = qeFloat3(60.0f, 58.0f, 0.5f);
    farm->Stage = 7;
    PointerAt(60.0f, 60.0f);
    IconFrame();
    ASSERT_EQ(1, GameGlobal.WorldOverlay.ProgressUsed);
    EXPECT_FLOAT_EQ(44.0f, Progress(0)->Position.x);
    EXPECT_FLOAT_EQ(44.0f, Progress(0)->Position.y);
    EXPECT_FLOAT_EQ(WorldIconRect(WICON_NEEDS_WORKERS).x, GetSprite(Progress(0)->MainSprite)->SourceRect.x);
    EXPECT_EQ(farm, HoveredFarm);
}

// A point behind the camera gets no icon (it would come out mirrored onto the screen), and
// a creative town none at all.
TEST_F(WorldStatusPanelTest, NoIconBehindTheCameraNorInACreativeTown)
{
    Site(100.0f, 100.0f, -0.5f);
    IconFrame();
    EXPECT_EQ(0, GameGlobal.WorldOverlay.ProgressUsed);
    GameGlobal.Buildings.DeleteAllPointers();
    Site(100.0f, 100.0f);
    GameGlobal.NewGameMode = 2;
    IconFrame();
    EXPECT_EQ(0, GameGlobal.WorldOverlay.ProgressUsed);
    EXPECT_FALSE(Progress(0)->Visible);
}

// A complete building's upkeep shortage and its hive's swarm give their icons, in that order
// of the rules, at its point less 16, with their hints; with neither there is no icon.
TEST_F(WorldStatusPanelTest, AnUpkeepShortageAndASwarmShowTheirIcons)
{
    const struct Case {
        int32_t ProductionStatus;
        uint8_t Swarm;
        int32_t Icon;                          // WICON_NONE: no icon
        int32_t HintKind, HintValue;
    } cases[] = {
        { 4, 0, WICON_UPKEEP, WHINT_UPKEEP, 4 },
        { 2, 1, WICON_UPKEEP, WHINT_UPKEEP, 2 },   // the upkeep rule comes first
        { 0, 1, WICON_BEES, WHINT_PEST, 6 },
        { 0, 0, WICON_NONE, 0, 0 },
    };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* b = Complete(120.0f, 90.0f);
        b->ProductionStatus = c.ProductionStatus;
        b->TempEffectActive = c.Swarm;
        PointerAt(120.0f, 90.0f);
        QEngine->HintRequest = HintRequestRecord();
        IconFrame();
        if (c.Icon == WICON_NONE) {
            EXPECT_EQ(0, GameGlobal.WorldOverlay.ProgressUsed);
            EXPECT_EQ(nullptr, HoveredBuilding);
        } else {
            ASSERT_EQ(1, GameGlobal.WorldOverlay.ProgressUsed) << c.ProductionStatus;
            EXPECT_FLOAT_EQ(WorldIconRect(c.Icon).x, Rect(0).x) << c.ProductionStatus;
            EXPECT_FLOAT_EQ(WorldIconRect(c.Icon).z, Rect(0).z) << c.ProductionStatus;
            EXPECT_FLOAT_EQ(104.0f, Progress(0)->Position.x);
            EXPECT_FLOAT_EQ(74.0f, Progress(0)->Position.y);
            EXPECT_EQ(c.HintKind, QEngine->HintRequest.Kind);
            EXPECT_EQ(c.HintValue, QEngine->HintRequest.Item);
            EXPECT_EQ(b, HoveredBuilding);
        }
        GameGlobal.Buildings.DeleteAllPointers();
    }
}

// Damage takes both of the building's damage flags (it decays, and it was damaged): a house
// with hungry residents shows the damaged icon first and the hungry one beside it; an empty
// house shows the damaged icon alone. With only one flag set there is no damaged icon.
TEST_F(WorldStatusPanelTest, TheDamagedIconNeedsBothDamageFlags)
{
    const struct Case {
        uint8_t Ageing, Collapsing;
        bool    Resident;
        int32_t Icons[2];                      // WICON_NONE ends the row
        float   FirstX;
    } cases[] = {
        { 1, 1, true, { WICON_DAMAGED, WICON_HUNGRY }, 120.0f - 16.0f - 13.0f },
        { 0, 1, true, { WICON_HUNGRY, WICON_NONE }, 120.0f - 16.0f },
        { 1, 0, true, { WICON_HUNGRY, WICON_NONE }, 120.0f - 16.0f },
        { 1, 1, false, { WICON_DAMAGED, WICON_NONE }, 120.0f - 16.0f },
        { 0, 1, false, { WICON_NONE, WICON_NONE }, 0.0f },
    };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* house = Complete(120.0f, 90.0f);
        house->IsHouse = 1;
        house->Ageing = c.Ageing;
        house->Collapsing = c.Collapsing;
        CMVOrvaneHuman resident;
        resident.HungerDuration = 100;
        resident.SatisfactionIndex[0] = 100.0f;
        resident.SatisfactionIndex[9] = 100.0f;
        if (c.Resident) {
            house->Inmates.Add(&resident);
        }
        IconFrame();
        const int32_t n = c.Icons[0] == WICON_NONE ? 0 : c.Icons[1] == WICON_NONE ? 1 : 2;
        ASSERT_EQ(n, GameGlobal.WorldOverlay.ProgressUsed) << (int)c.Ageing << (int)c.Collapsing << c.Resident;
        for (int32_t k = 0; k < n; k++) {
            EXPECT_FLOAT_EQ(WorldIconRect(c.Icons[k]).x, Rect((uint32_t)k).x) << k;
            EXPECT_FLOAT_EQ(WorldIconRect(c.Icons[k]).z, Rect((uint32_t)k).z) << k;
            EXPECT_FLOAT_EQ(c.FirstX + 26.0f * (float)k, Progress((uint32_t)k)->Position.x) << k;
            EXPECT_FLOAT_EQ(74.0f, Progress((uint32_t)k)->Position.y) << k;
        }
        house->Inmates.ClearPointers();
        GameGlobal.Buildings.DeleteAllPointers();
    }
}

// A wall being built, laid between two end points, shows its marker over the middle of
// them raised by 1, not over its start (its position).
TEST_F(WorldStatusPanelTest, AWallSiteShowsItsMarkerOverTheMiddleOfItsEnds)
{
    CMVOrvaneProductionBuilding* wall = Site(40.0f, 40.0f);
    CMVOrvaneFence fence;
    fence.StartPosition = qeFloat3(60.0f, 100.0f, 0.5f);
    fence.EndPosition = qeFloat3(180.0f, 140.0f, 0.5f);
    wall->HasFence = 1;
    wall->Fence = &fence;
    IconFrame();
    wall->Fence = nullptr;                     // the test owns it
    ASSERT_EQ(4, GameGlobal.WorldOverlay.ProgressUsed);
    // The middle (120, 120) raised by 1: the pixel (120, 121); the frame stands 27 less.
    EXPECT_FLOAT_EQ(120.0f - 27.0f, Progress(0)->Position.x);
    EXPECT_FLOAT_EQ(121.0f - 27.0f, Progress(0)->Position.y);
    EXPECT_FLOAT_EQ(120.0f - 32.0f, Progress(2)->Position.x);
    EXPECT_FLOAT_EQ(121.0f + 28.0f, Progress(2)->Position.y);
}
