// The map editor's transform panel (panel 64) on its panel file: the axis switches, the
// placement height and the random yaw, Left Shift with X, Y or Z, and the switches in the
// editor's drag of the selected object.

#include "QE_IngameEditorTransform.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorObjects.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_LevelObjects.h"
#include "QE_EngineGlobal.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_CheckBox.h"
#include "QE_Input.h"
#include "EditorPanelFixtures.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "ScriptedInputBackend.h"
#include "TestFiles.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <cmath>
#include <cstring>
#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Editor transform test", true), true);

const auto* const Release = AddEditorPanelsRelease();

class TransformPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoadEditorPanel(EDITOR_PANEL_TRANSFORM, &Panel));
        ResetTransformPanelFirstShow();
        Defaults();
    }
    void TearDown() override
    {
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        HidePanel(EDITOR_PANEL_TRANSFORM);
        Defaults();
        ReleaseEditorPanels();
    }
    static void Defaults()
    {
        GameGlobal.AxisMoveX = GameGlobal.AxisMoveY = GameGlobal.AxisMoveZ = 1;
        GameGlobal.PlaceHeightMode = 0;
        GameGlobal.RandomYawOnPlace = 0;
    }
    CCheckBox* Box(const wchar_t* key) { return Panel->GetCheckBox(key); }
    // The GUI's toggle of a box this frame, then the panel's frame.
    void Toggle(const wchar_t* key)
    {
        CCheckBox* box = Box(key);
        box->Checked = !box->Checked;
        box->Toggled = true;
        UpdateTransformPanel();
        box->Toggled = false;
    }
    void Choose(const wchar_t* key)
    {
        CRadioButton* radio = Panel->GetRadioButton(key);
        radio->Checked = radio->Clicked = true;
        UpdateTransformPanel();
        radio->Clicked = false;
    }
    // A frame in which the key (a scan code) was released.
    void ReleaseKey(int32_t key)
    {
        Input.keyStates[key].released = 1;
        UpdateTransformPanel();
        Input.keyStates[key].released = 0;
    }
    CGuiPanel* Panel = nullptr;
};

// The first show checks the axis boxes whatever the settings are and checks the ground's
// radio; later shows keep the boxes as they are.
TEST_F(TransformPanel, TheFirstShowChecksTheAxisBoxesAndLaysOutTheFrame)
{
    {
        ScriptedInputBackend keys;
        keys.HeldVirtualKeys[VK_LSHIFT] = true;
        ReleaseKey(TRANSFORM_KEY_X);              // while the panel is closed
    }
    EXPECT_EQ(0, GameGlobal.AxisMoveX);
    ShowTransformPanel();
    EXPECT_TRUE(Panel->Visible);
    EXPECT_FLOAT_EQ(254.0f, Panel->Size.x);
    EXPECT_FLOAT_EQ(188.0f, Panel->Size.y);
    for (const wchar_t* key : { L"CHB_LOCKAXIS_X", L"CHB_LOCKAXIS_Y", L"CHB_LOCKAXIS_Z" }) {
        EXPECT_TRUE(Box(key)->Checked) << Narrow(key);
    }
    EXPECT_EQ(0, GameGlobal.AxisMoveX) << "the show wrote the box into the setting";
    EXPECT_TRUE(Panel->GetRadioButton(L"RBT_ADD_TO_POSITION")->Checked);
    EXPECT_FALSE(Panel->GetRadioButton(L"RBT_ADD_TO_Y0")->Checked);
    EXPECT_FLOAT_EQ(77.0f, Box(L"CHB_LOCKAXIS_Y")->Position.x);
    EXPECT_FLOAT_EQ(160.0f, Panel->GetRadioButton(L"RBT_ADD_TO_OBJ_Y")->Position.y);
    const float randomY = Box(L"CHB_RANDOM_Y_ROT")->Position.y;
    EXPECT_GT(randomY, 70.0f) << "the random yaw overlaps the placing caption";
    EXPECT_LT(randomY + 16.0f, 124.0f) << "the random yaw overlaps the height radios";
    // The next change of the box writes its state.
    Toggle(L"CHB_LOCKAXIS_X");
    EXPECT_EQ(0, GameGlobal.AxisMoveX);
    Toggle(L"CHB_LOCKAXIS_X");
    EXPECT_EQ(1, GameGlobal.AxisMoveX);
    Box(L"CHB_LOCKAXIS_Z")->Checked = false;
    HidePanel(EDITOR_PANEL_TRANSFORM);
    ShowTransformPanel();
    EXPECT_FALSE(Box(L"CHB_LOCKAXIS_Z")->Checked) << "a later show set the boxes up again";
}

// Each control of the panel writes its setting in the frame it reports its change.
TEST_F(TransformPanel, EachControlWritesItsSetting)
{
    ShowTransformPanel();
    struct Case {
        const wchar_t* Key;
        bool           Radio;
        uint8_t        X, Y, Z, Random;
        int32_t        Height;
    };
    const Case cases[] = {
        { L"CHB_LOCKAXIS_Y", false, 1, 0, 1, 0, 0 },
        { L"CHB_LOCKAXIS_X", false, 0, 0, 1, 0, 0 },
        { L"CHB_LOCKAXIS_Z", false, 0, 0, 0, 0, 0 },
        { L"RBT_ADD_TO_Y0", true, 0, 0, 0, 0, 1 },
        { L"RBT_ADD_TO_OBJ_Y", true, 0, 0, 0, 0, 2 },
        { L"CHB_RANDOM_Y_ROT", false, 0, 0, 0, 1, 2 },
        { L"RBT_ADD_TO_POSITION", true, 0, 0, 0, 1, 0 },
        { L"CHB_LOCKAXIS_Y", false, 0, 1, 0, 1, 0 },
        { L"CHB_RANDOM_Y_ROT", false, 0, 1, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        if (c.Radio) {
            Choose(c.Key);
        } else {
            Toggle(c.Key);
        }
        EXPECT_EQ(c.X, GameGlobal.AxisMoveX) << Narrow(c.Key);
        EXPECT_EQ(c.Y, GameGlobal.AxisMoveY) << Narrow(c.Key);
        EXPECT_EQ(c.Z, GameGlobal.AxisMoveZ) << Narrow(c.Key);
        EXPECT_EQ(c.Random, GameGlobal.RandomYawOnPlace) << Narrow(c.Key);
        EXPECT_EQ(c.Height, GameGlobal.PlaceHeightMode) << Narrow(c.Key);
        // Later frames without a report leave the settings.
        GameGlobal.PlaceHeightMode = c.Height;
        UpdateTransformPanel();
        EXPECT_EQ(c.Height, GameGlobal.PlaceHeightMode) << Narrow(c.Key);
    }
    // A hidden panel's controls write nothing.
    HidePanel(EDITOR_PANEL_TRANSFORM);
    Toggle(L"CHB_LOCKAXIS_Z");
    EXPECT_EQ(0, GameGlobal.AxisMoveZ);
}

// Left Shift with a released X, Y or Z flips that axis and its box; without Left Shift, or
// with the key only held, nothing changes.
TEST_F(TransformPanel, LeftShiftWithAnAxisKeyFlipsTheAxisAndItsBox)
{
    ShowTransformPanel();
    struct Case {
        bool    Shift;
        int32_t Key;
        uint8_t X, Y, Z;
    };
    const Case cases[] = {
        { true, TRANSFORM_KEY_X, 0, 1, 1 }, { true, TRANSFORM_KEY_Y, 0, 0, 1 }, { false, TRANSFORM_KEY_Z, 0, 0, 1 },
        { true, TRANSFORM_KEY_Z, 0, 0, 0 }, { true, TRANSFORM_KEY_X, 1, 0, 0 }, { false, TRANSFORM_KEY_X, 1, 0, 0 },
    };
    for (const Case& c : cases) {
        ScriptedInputBackend keys;
        keys.HeldVirtualKeys[VK_LSHIFT] = c.Shift;
        keys.HeldVirtualKeys[VK_RSHIFT] = !c.Shift;
        ReleaseKey(c.Key);
        EXPECT_EQ(c.X, GameGlobal.AxisMoveX) << "key " << c.Key << " shift " << c.Shift;
        EXPECT_EQ(c.Y, GameGlobal.AxisMoveY) << "key " << c.Key << " shift " << c.Shift;
        EXPECT_EQ(c.Z, GameGlobal.AxisMoveZ) << "key " << c.Key << " shift " << c.Shift;
        EXPECT_EQ(c.X != 0, Box(L"CHB_LOCKAXIS_X")->Checked);
        EXPECT_EQ(c.Y != 0, Box(L"CHB_LOCKAXIS_Y")->Checked);
        EXPECT_EQ(c.Z != 0, Box(L"CHB_LOCKAXIS_Z")->Checked);
    }
    ScriptedInputBackend keys;
    keys.HeldVirtualKeys[VK_LSHIFT] = true;
    Input.keyStates[TRANSFORM_KEY_Y].down = 1;
    UpdateTransformPanel();
    Input.keyStates[TRANSFORM_KEY_Y].down = 0;
    EXPECT_EQ(0, GameGlobal.AxisMoveY) << "a held key flipped the axis";
}

// The editor's drag of its selection follows the panel's switches: an axis switched off
// stays where it was.
TEST_F(TransformPanel, TheEditorsDragKeepsAnAxisThatIsSwitchedOff)
{
    EditorDragInput base;
    base.CameraPosition = qeFloat3(0.0f, 300.0f, -400.0f);
    base.CameraForward = NormalizeFloat3(qeFloat3(0.0f, -300.0f, 400.0f));
    MatrixLookAtLH(base.View, base.CameraPosition, qeFloat3(), qeFloat3(0.0f, 1.0f, 0.0f));
    MatrixPerspectiveFovLH(base.Projection, 0.8f, 1024.0f / 768.0f, 1.0f, 10000.0f);
    base.Cursor = qeFloat2(560.0f, 340.0f);
    struct Case {
        uint8_t X, Y, Z;
    };
    const Case cases[] = { { 1, 0, 1 }, { 0, 1, 1 }, { 1, 1, 0 }, { 1, 1, 1 } };
    for (const Case& c : cases) {
        GameGlobal.AxisMoveX = c.X;
        GameGlobal.AxisMoveY = c.Y;
        GameGlobal.AxisMoveZ = c.Z;
        CMVTrigger trigger;
        trigger.Position = qeFloat3(10.0f, 20.0f, 30.0f);
        trigger.BeginEditorDrag(qeFloat2(500.0f, 400.0f));
        trigger.UpdateEditorDrag(EditorDragInputWithAxisSwitches(base));
        const qeFloat3& p = trigger.Position;
        const std::string what = "switches " + std::to_string(c.X) + std::to_string(c.Y) + std::to_string(c.Z);
        EXPECT_EQ(c.X != 0, std::fabs(p.x - 10.0f) > 0.01f) << what;
        EXPECT_EQ(c.Y != 0, std::fabs(p.y - 20.0f) > 0.01f) << what;
        EXPECT_EQ(c.Z != 0, std::fabs(p.z - 30.0f) > 0.01f) << what;
    }
}

} // namespace
