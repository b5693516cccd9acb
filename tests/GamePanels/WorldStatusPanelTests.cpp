// The world status panel (panel 0 of the data tree): its label pool made from "LAB_TEXT",
// a timed label over a world object shown at the object's point on the screen through a
// pool label, drawn there, and the pool labels not used in a frame hidden again.
#include "WorldStatusPanel.h"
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
