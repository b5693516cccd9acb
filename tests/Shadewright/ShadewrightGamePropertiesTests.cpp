// The game properties panel on the editor's own panel file: its live engine section sets
// the camera's planes and field of view (a set that gives no projection is refused and
// the boxes show the one kept), holds the gamma value within 0..1 and switches the
// ambient occlusion.
#include "PanelGameProperties.h"
#include "PanelStandIns.h"
#include "QE_PostEffect.h"
#include "ShadewrightState.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

class GamePropertiesPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        ASSERT_NE(EditorPanel(EP_GAME_PROPERTIES), nullptr);
        SetCameraProjection(&QEngine->Camera, 0.8f, 1.5f, 1.0f, 3000.0f);
        GammaCorrectionValue() = 0.5f;
        ShowGamePropertiesPanel();
        ASSERT_TRUE(IsEditorPanelVisible(EP_GAME_PROPERTIES));
    }
    static CEditBox* Box(const wchar_t* key) { return EditorPanel(EP_GAME_PROPERTIES)->GetEditBox(key); }
    static std::string Text(const wchar_t* key) { return Narrow(Box(key)->EditText); }
    // Types the text into the box and confirms it with Enter for one frame.
    static void Confirm(const wchar_t* key, const wchar_t* text)
    {
        Box(key)->SetText(text, false);
        Box(key)->EnterPressed = true;
        UpdateGamePropertiesPanel();
        Box(key)->EnterPressed = false;
    }
};

}   // namespace

TEST_F(GamePropertiesPanel, OpeningFillsTheLiveBoxesAndTheNewPlanesTakeEffect)
{
    EXPECT_EQ(Text(L"EDB_NEAR"), "1.00");
    EXPECT_EQ(Text(L"EDB_FAR"), "3000.00");
    EXPECT_EQ(Text(L"EDB_FOW"), "0.80000");
    EXPECT_EQ(Text(L"EDB_GAMA_CORECTION"), "0.50");
    // Sized through the editor's panel frame: the close button at its right end, the drag
    // strip along its title bar.
    CGuiPanel* p = EditorPanel(EP_GAME_PROPERTIES);
    const float height = 438.0f + p->GetListBox(L"LSB_CASCADELIST")->Size.y + 40.0f;
    EXPECT_FLOAT_EQ(p->Size.x, 278.0f);
    EXPECT_FLOAT_EQ(p->Size.y, height);
    EXPECT_FLOAT_EQ(p->GetButton(L"BTN_WINEXIT")->Position.x, 258.0f);
    EXPECT_FLOAT_EQ(p->DragRegion[2], 21.0f + 278.0f - 41.0f);
    Confirm(L"EDB_FAR", L"1200");
    const CCamera& camera = QEngine->Camera;
    EXPECT_FLOAT_EQ(camera.FarPlane, 1200.0f);
    EXPECT_FLOAT_EQ(camera.Aspect, 1.5f);
    qeMatrix expected;
    MatrixPerspectiveFovLH(expected, 0.8f, 1.5f, 1.0f, 1200.0f);
    EXPECT_FLOAT_EQ(camera.Projection.m[2][2], expected.m[2][2]);
    Confirm(L"EDB_NEAR", L"0.5");
    Confirm(L"EDB_FOW", L"1.1");
    EXPECT_FLOAT_EQ(camera.NearPlane, 0.5f);
    EXPECT_FLOAT_EQ(camera.FieldOfView, 1.1f);
}

// Planes that give no projection are refused with an error; the camera and the boxes
// keep the projection in force.
TEST_F(GamePropertiesPanel, PlanesThatGiveNoProjectionAreRefused)
{
    struct Case {
        const wchar_t* Box;
        const wchar_t* Text;
    };
    const Case cases[] = { { L"EDB_NEAR", L"0" }, { L"EDB_NEAR", L"" }, { L"EDB_NEAR", L"-2" }, { L"EDB_NEAR", L"3000" },
                           { L"EDB_FAR", L"1" }, { L"EDB_FAR", L"0.5" }, { L"EDB_FOW", L"0" }, { L"EDB_FOW", L"4" } };
    for (const Case& c : cases) {
        LogCapture log;
        Confirm(c.Box, c.Text);
        const CCamera& camera = QEngine->Camera;
        EXPECT_FLOAT_EQ(camera.NearPlane, 1.0f) << Narrow(c.Box) << " " << Narrow(c.Text);
        EXPECT_FLOAT_EQ(camera.FarPlane, 3000.0f) << Narrow(c.Box) << " " << Narrow(c.Text);
        EXPECT_FLOAT_EQ(camera.FieldOfView, 0.8f) << Narrow(c.Box) << " " << Narrow(c.Text);
        EXPECT_TRUE(log.Contains("Error! Game properties: near")) << Narrow(c.Box) << " " << Narrow(c.Text);
        EXPECT_EQ(Text(L"EDB_NEAR"), "1.00");
        EXPECT_EQ(Text(L"EDB_FAR"), "3000.00");
    }
}

TEST_F(GamePropertiesPanel, GammaIsHeldWithinZeroAndOneAndTheSwitchFollowsItsBox)
{
    Confirm(L"EDB_GAMA_CORECTION", L"1.7");
    EXPECT_FLOAT_EQ(GammaCorrectionValue(), 1.0f);
    EXPECT_EQ(Text(L"EDB_GAMA_CORECTION"), "1.0000");
    Confirm(L"EDB_GAMA_CORECTION", L"-0.5");
    EXPECT_FLOAT_EQ(GammaCorrectionValue(), 0.0f);
    EXPECT_EQ(Text(L"EDB_GAMA_CORECTION"), "0.0000");
    Confirm(L"EDB_GAMA_CORECTION", L"0.3");
    EXPECT_FLOAT_EQ(GammaCorrectionValue(), 0.3f);

    CCheckBox* occlusion = EditorPanel(EP_GAME_PROPERTIES)->GetCheckBox(L"CHB_HBAOENABLED");
    QEngine->AmbientOcclusionOn = 0;
    occlusion->Checked = true;
    occlusion->Toggled = true;
    UpdateGamePropertiesPanel();
    occlusion->Toggled = false;
    EXPECT_EQ(QEngine->AmbientOcclusionOn, 1);
    occlusion->Checked = false;
    occlusion->Toggled = true;
    UpdateGamePropertiesPanel();
    occlusion->Toggled = false;
    EXPECT_EQ(QEngine->AmbientOcclusionOn, 0);
}
