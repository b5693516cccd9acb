#include "QDL2_FloatingLabels.h"
#include "QDL2_GameGlobal.h"
#include "QE_Actor.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "GuiFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Floating labels test", true), 0);

// A view that puts world (x, y) at screen pixel (x, y) exactly: an unscaled GUI on a back
// buffer of 2048 x 4096, whose halves are powers of two.
void UsePixelView()
{
    PrepareGuiRoot();
    QEngine->GuiScaling = 0;
    QEngine->BackBufferWidth = 2048;
    QEngine->BackBufferHeight = 4096;
    MakeIdentityMatrix(QEngine->Camera.Projection);
    qeMatrix& v = QEngine->Camera.View;
    MakeIdentityMatrix(v);
    v.m[0][0] = 1.0f / 1024.0f;
    v.m[1][1] = -1.0f / 2048.0f;
    v.m[3][0] = -1.0f;
    v.m[3][1] = 1.0f;
}

class FloatingLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsePixelView();
        QEngine->FrameDelta = 0.25f;
        for (int i = 0; i < 2; i++) {
            CLabel* label = new CLabel;
            label->InitDynamic(qeFloat4(1, 1, 1, 1), qeFloat2(0, 0), qeFloat2(200, 30));
            label->Show(false);
            Owned.emplace_back(label);
            GameGlobal.HudLabels.Labels.Add(label);
        }
        GameGlobal.HudLabels.Used = 0;
    }
    void TearDown() override
    {
        QEngine->GuiScaling = 1;
        ClearFloatingLabels(&List);
        GameGlobal.HudLabels.Labels.ClearPointers();
        for (auto& label : Owned) {
            label->ReleaseTextSprite();
        }
    }
    QEActor* Actor(float x, float y)
    {
        Actors.emplace_back(new QEActor);
        Actors.back()->Position = qeFloat3(x, y, 0.5f);
        return Actors.back().get();
    }
    CLabel* Label(int i) { return GameGlobal.HudLabels.Labels[(uint32_t)i]; }

    FloatingLabelList                     List;
    std::vector<std::unique_ptr<CLabel>>  Owned;
    std::vector<std::unique_ptr<QEActor>> Actors;
};

TEST_F(FloatingLabels, ARecordOverAnObjectOnTheScreenTakesAPoolLabel)
{
    AddFloatingLabel(&List, 2.0f, L"+5 Wood", Actor(500, 300));
    UpdateFloatingLabels(&List);
    EXPECT_EQ(1, GameGlobal.HudLabels.Used);
    EXPECT_TRUE(Label(0)->Visible);
    EXPECT_EQ(400.0f, Label(0)->Position.x);   // 100 left of the object's point
    EXPECT_EQ(240.0f, Label(0)->Position.y);   // and 60 above it
    EXPECT_STREQ(L"+5 Wood", Label(0)->GetText());
    EXPECT_FALSE(Label(1)->Visible);
    EXPECT_EQ(1.75f, List.Records[0]->TimeLeft);
}

TEST_F(FloatingLabels, AScalingGuiPlacesTheLabelInItsOwn1920By1080Space)
{
    // Identity view and projection: world (x, y) is the clip point. On a 3840 x 2160 back
    // buffer the GUI scales by 2, so the centre of the screen is GUI point (960, 540), and
    // clip (0.5, 0.5) is (1440, 270), whatever the back buffer's size.
    QEngine->GuiScaling = 1;
    QEngine->BackBufferWidth = 3840;
    QEngine->BackBufferHeight = 2160;
    MakeIdentityMatrix(QEngine->Camera.View);
    struct Case {
        float X, Y;
        float LabelX, LabelY;
    } cases[] = {
        { 0.0f, 0.0f, 860.0f, 480.0f },
        { 0.5f, 0.5f, 1340.0f, 210.0f },
    };
    for (const Case& c : cases) {
        GameGlobal.HudLabels.Used = 0;
        AddFloatingLabel(&List, 5.0f, L"centre", Actor(c.X, c.Y));
        UpdateFloatingLabels(&List);
        ASSERT_EQ(1, GameGlobal.HudLabels.Used) << c.X;
        EXPECT_EQ(c.LabelX, Label(0)->Position.x) << c.X;
        EXPECT_EQ(c.LabelY, Label(0)->Position.y) << c.X;
        ClearFloatingLabels(&List);
    }
    // The right edge of the screen: GUI x 1920 less the shift is shown, beyond it is not,
    // though the back buffer is twice as wide.
    GameGlobal.HudLabels.Used = 0;
    AddFloatingLabel(&List, 5.0f, L"edge", Actor(1.0f, 0.0f));   // GUI x 1920: 1820 after the shift
    AddFloatingLabel(&List, 5.0f, L"beyond", Actor(1.25f, 0.0f));   // GUI x 2160
    UpdateFloatingLabels(&List);
    ASSERT_EQ(1, GameGlobal.HudLabels.Used);
    EXPECT_STREQ(L"edge", Label(0)->GetText());
    EXPECT_EQ(1820.0f, Label(0)->Position.x);
}

TEST_F(FloatingLabels, RecordsGoWhenTheirTimeIsUpOrTheirObjectWasRemoved)
{
    QEActor* removed = Actor(500, 300);
    removed->RemovalFlag = 1;
    AddFloatingLabel(&List, 0.25f, L"gone now", Actor(500, 300));   // reaches exactly 0
    AddFloatingLabel(&List, 5.0f, L"removed", removed);
    AddFloatingLabel(&List, 5.0f, L"no object", nullptr);
    AddFloatingLabel(&List, 0.5f, L"stays", Actor(600, 300));
    UpdateFloatingLabels(&List);
    ASSERT_EQ(2u, List.Records.ElementNum());
    EXPECT_STREQ(L"no object", List.Records[0]->Text);   // order kept
    EXPECT_STREQ(L"stays", List.Records[1]->Text);
    EXPECT_EQ(1, GameGlobal.HudLabels.Used);   // the record without object shows nothing
    EXPECT_STREQ(L"stays", Label(0)->GetText());
}

TEST_F(FloatingLabels, TheScreenAreaIncludesItsEdgesAndTheLastRecordsGetTheLabels)
{
    struct Case {
        float       X, Y;
        bool        Shown;
        const char* What;
    } cases[] = {
        { 2020.0f, 1140.0f, true, "at (1920, 1080) after the shift" },
        { 100.0f, 60.0f, true, "at (0, 0) after the shift" },
        { 99.5f, 300.0f, false, "at x -0.5 after the shift" },
        { 500.0f, 1140.5f, false, "below the screen" },
    };
    for (const Case& c : cases) {
        GameGlobal.HudLabels.Used = 0;
        AddFloatingLabel(&List, 5.0f, L"edge", Actor(c.X, c.Y));
        UpdateFloatingLabels(&List);
        EXPECT_EQ(c.Shown ? 1 : 0, GameGlobal.HudLabels.Used) << c.What;
        ClearFloatingLabels(&List);
    }
    // Three records on the screen, two labels: the records nearest the end take them.
    GameGlobal.HudLabels.Used = 0;
    AddFloatingLabel(&List, 5.0f, L"first", Actor(300, 300));
    AddFloatingLabel(&List, 5.0f, L"second", Actor(400, 300));
    AddFloatingLabel(&List, 5.0f, L"third", Actor(500, 300));
    UpdateFloatingLabels(&List);
    EXPECT_EQ(2, GameGlobal.HudLabels.Used);
    EXPECT_STREQ(L"third", Label(0)->GetText());
    EXPECT_STREQ(L"second", Label(1)->GetText());
    EXPECT_EQ(3u, List.Records.ElementNum());  // the one without a label stays
}

TEST_F(FloatingLabels, RemovingTheFirstRecordMovesTheLastIntoItsPlace)
{
    AddFloatingLabel(&List, 5.0f, L"first", nullptr);
    AddFloatingLabel(&List, 5.0f, L"second", nullptr);
    AddFloatingLabel(&List, 5.0f, L"third", nullptr);
    RemoveFirstFloatingLabel(&List);
    ASSERT_EQ(2u, List.Records.ElementNum());
    EXPECT_STREQ(L"third", List.Records[0]->Text);
    EXPECT_STREQ(L"second", List.Records[1]->Text);
    EXPECT_EQ(0, List.Busy);
    RemoveFirstFloatingLabel(&List);
    RemoveFirstFloatingLabel(&List);
    RemoveFirstFloatingLabel(&List);           // an empty list stays empty
    EXPECT_EQ(0u, List.Records.ElementNum());
}

} // namespace
