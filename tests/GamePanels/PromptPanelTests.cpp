// The text prompt (panel 52) of the data tree, driven through the real input record: the
// save-name behaviour with its empty-name rule and the box's hold on Enter, the quit and
// delete questions, the quantity slider by key and by stick, the pad's hand-over to the
// on-screen keyboard and back, and an unknown behaviour.
#include "NewGameFixture.h"
#include "PromptPanel.h"
#include "OnScreenKeyboard.h"
#include "Dunmarrow3Main.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_InputActions.h"
#include "QE_OptionFlags.h"
#include "QE_Options.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Prompt panel test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int K_ESCAPE = 0x01, K_RETURN = 0x1C, K_LEFT = 0xCB, K_RIGHT = 0xCD;

class PromptPanelTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        DeleteFileW(L"GameConfiguration.cfg");
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(false);
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        QEngine->WindowFocused = 1;
        QEngine->InputDeviceKind = 0;
        QEngine->FrameDelta = 0.02f;
        ExitRequest = 0;
        PromptTextLock = 0;
        PromptText[0] = 0;
        PromptKeyboardResult = 0;
        OpenFlag = 1;
        PromptOpenFlag = &OpenFlag;
        Prompt = Panel(PROMPT_PANEL);
        Frame();
    }
    void TearDown() override
    {
        devices.ClearAll();
        UpdateInput();
        QEngine->InputDeviceKind = 0;
        QEngine->Options.ActionInputEnabled = 1;
        PromptOpenFlag = nullptr;
        PromptBehaviour = 0;
        ExitRequest = 0;
        NewGameFixture::TearDown();
    }

    void Open(int32_t behaviour)
    {
        PromptBehaviour = behaviour;
        OpenFlag = 1;
        Accept()->Clicked = Cancel()->Clicked = false;
        ShowPanel(PROMPT_PANEL);
    }
    // The input poll and the prompt's update, as the game's panel pass runs it.
    void Frame()
    {
        UpdateInput();
        UpdatePromptPanel();
    }
    void Key(int scan)
    {
        devices.Press(scan);
        Frame();
        devices.Release(scan);
        Frame();
    }
    CButton*  Accept() { return Prompt->GetButton(L"BTN_ACCEPT"); }
    CButton*  Cancel() { return Prompt->GetButton(L"BTN_CANCEL"); }
    CEditBox* Box() { return Prompt->GetEditBox(L"EDB_TEXTBOX"); }
    CSlider*  Quantity() { return Prompt->GetSlider(L"SLD_QUANTITY"); }

    ScriptedInputBackend devices;
    CGuiPanel*           Prompt = nullptr;
    uint8_t              OpenFlag = 0;
};

} // namespace

// Every control of the prompt is in its panel file, which reads without a complaint: the
// set-up logs nothing missing.
TEST_F(PromptPanelTest, ThePanelHoldsItsControls)
{
    EXPECT_FALSE(setUpLog.Contains("MISC_Prompt")) << setUpLog.Text();
    LogCapture log;
    InitPromptPanel();
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
}

// The save name: with an empty box accept is disabled and Enter does not accept; with a
// name Enter accepts, the prompt closes, clears the opener's flag and keeps the name.
TEST_F(PromptPanelTest, ASaveNameIsAcceptedOnlyWhenThereIsOne)
{
    Open(PROMPT_SAVE_NAME);
    Box()->SetText(L"", true);
    Box()->HasFocus = false;
    Key(K_RETURN);
    EXPECT_TRUE(IsPanelVisible(PROMPT_PANEL)) << "an empty name is no answer";
    EXPECT_TRUE(Accept()->Disabled);
    EXPECT_EQ(1, OpenFlag);

    Box()->SetText(L"Harvest Fair", true);
    Key(K_RETURN);
    EXPECT_FALSE(IsPanelVisible(PROMPT_PANEL));
    EXPECT_TRUE(Accept()->Clicked) << "the answer stays for the opener";
    EXPECT_FALSE(Cancel()->Clicked);
    EXPECT_EQ(0, OpenFlag);
    EXPECT_STREQ(L"Harvest Fair", PromptText);
    EXPECT_FALSE(Accept()->Disabled);
    EXPECT_EQ(1, QEngine->Options.ActionInputEnabled) << "the keys belong to the game again";

    // The text lock lets an empty name through.
    PromptTextLock = 1;
    Open(PROMPT_SAVE_NAME);
    Box()->SetText(L"", true);
    Key(K_RETURN);
    EXPECT_FALSE(IsPanelVisible(PROMPT_PANEL));
    EXPECT_TRUE(Accept()->Clicked);
}

// While the box has the keyboard focus Enter is the box's, the back key still cancels.
TEST_F(PromptPanelTest, TheFocusedBoxKeepsEnterButNotTheBackKey)
{
    Open(PROMPT_SAVE_NAME);
    Box()->SetText(L"Mill", true);
    Box()->HasFocus = true;
    devices.Press(K_RETURN);
    Frame();
    EXPECT_TRUE(IsPanelVisible(PROMPT_PANEL));
    EXPECT_FALSE(Accept()->Clicked);
    devices.Release(K_RETURN);
    Frame();
    Box()->HasFocus = true;
    Key(K_ESCAPE);
    EXPECT_FALSE(IsPanelVisible(PROMPT_PANEL));
    EXPECT_TRUE(Cancel()->Clicked);
    EXPECT_FALSE(Accept()->Clicked);
    EXPECT_EQ(0, OpenFlag);
}

// The quit question shows its text; Enter asks the program to end, the back key does
// not; the key press is spent.
TEST_F(PromptPanelTest, TheQuitQuestion)
{
    for (int key : { K_ESCAPE, K_RETURN }) {
        ExitRequest = 0;
        Open(PROMPT_QUIT);
        devices.Press(key);
        Frame();
        EXPECT_FALSE(GetActionState(key == K_RETURN ? 12 : 61, 1, nullptr)) << key;
        devices.Release(key);
        Frame();
        EXPECT_EQ(std::wstring(L"Do you really want to quit the game?"), Prompt->GetLabel(L"LAB_TEXT")->GetText());
        EXPECT_FALSE(IsPanelVisible(PROMPT_PANEL)) << key;
        EXPECT_EQ(key == K_RETURN ? 1 : 0, (int)ExitRequest) << key;
        EXPECT_EQ(key == K_ESCAPE, Cancel()->Clicked) << key;
        EXPECT_FALSE(Accept()->Clicked) << "the accept is spent on the quit request";
    }
}

// The delete question: its title; the arrow keys step the quantity at once and, held,
// every half second, never past either end.
TEST_F(PromptPanelTest, TheQuantityStepsByKeyWithinItsRange)
{
    QEngine->FrameDelta = 0.0625f;             // sums exactly: eight frames are half a second
    Open(PROMPT_DELETE_SAVE);
    CSlider* slider = Quantity();
    slider->SetVisible(true);
    slider->SliderPositionMin = 0;
    slider->SliderPositionMax = 3;
    slider->SliderPosition = 1;
    Frame();
    EXPECT_EQ(std::wstring(L"Delete saved game"), Prompt->GetLabel(L"LAB_TITLE")->GetText());

    devices.Press(K_RIGHT);
    Frame();
    EXPECT_EQ(2, slider->SliderPosition) << "a press steps at once";
    const struct {
        int Frames;                            // further frames held
        int Value;
    } held[] = { { 8, 2 }, { 1, 3 }, { 9, 3 } };   // 0.5 s is not past the delay, 0.5625 s is; the end holds
    for (const auto& h : held) {
        for (int i = 0; i < h.Frames; i++) {
            Frame();
        }
        EXPECT_EQ(h.Value, slider->SliderPosition) << h.Frames;
    }
    devices.Release(K_RIGHT);
    Frame();
    for (int i = 0; i < 5; i++) {
        Key(K_LEFT);
    }
    EXPECT_EQ(0, slider->SliderPosition) << "never below the minimum";
    EXPECT_TRUE(IsPanelVisible(PROMPT_PANEL));
}

// The stick steps the faster the further it leans, and faster on a long slider: full
// lean steps after 0.001 s on a slider of 99 or more, after 0.09 s on a slider of 10.
TEST_F(PromptPanelTest, TheStickStepsByItsLeanAndTheSlidersLength)
{
    QEngine->InputDeviceKind = 1;
    devices.PadConnected[0] = true;
    const struct {
        int32_t Maximum;
        int     Frames;                        // frames of 0.02 s with the stick full right
        int     Steps;
    } cases[] = { { 200, 6, 6 }, { 10, 4, 0 }, { 10, 5, 1 }, { 10, 10, 2 } };
    for (const auto& c : cases) {
        Open(PROMPT_DELETE_SAVE);
        CSlider* slider = Quantity();
        slider->SetVisible(true);
        slider->SliderPositionMin = 0;
        slider->SliderPositionMax = c.Maximum;
        slider->SliderPosition = 0;
        PromptRepeatTimer = 0.0f;
        devices.Pads[0].ThumbRX = 32767;
        for (int i = 0; i < c.Frames; i++) {
            UpdateInput();
            QEngine->InputDeviceKind = 1;
            UpdatePromptPanel();
        }
        EXPECT_EQ(c.Steps, slider->SliderPosition) << c.Maximum << " " << c.Frames;
        devices.Pads[0].ThumbRX = 0;
        Frame();
        QEngine->InputDeviceKind = 1;
        EXPECT_FLOAT_EQ(0.0f, PromptRepeatTimer) << "a centred stick starts the timer again";
        HidePanel(PROMPT_PANEL);
    }
}

// With a pad the save name goes to the on-screen keyboard: the prompt opens it on its
// text, shows the keyboard's text in its box, and answers as the keyboard answered.
TEST_F(PromptPanelTest, APadTypesTheNameOnTheOnScreenKeyboard)
{
    for (uint8_t result : { (uint8_t)1, (uint8_t)0 }) {
        Open(PROMPT_SAVE_NAME);
        Box()->SetText(L"Quarry", true);
        QEngine->InputDeviceKind = 1;
        UpdatePromptPanel();
        ASSERT_TRUE(IsPanelVisible(KEYBOARD_PANEL)) << (int)result;
        EXPECT_STREQ(L"Quarry", PromptText);
        EXPECT_EQ(PromptText, OnScreenKeyboard.Text);
        EXPECT_FALSE(Accept()->Visible) << "a pad answers with its keys";
        EXPECT_FALSE(Cancel()->Visible);

        copywchar(L"Quarry Hill", PromptText);
        UpdatePromptPanel();
        EXPECT_STREQ(L"Quarry Hill", Box()->EditText) << "the box shows what the keyboard typed";

        PromptKeyboardResult = result;
        HidePanel(KEYBOARD_PANEL);
        UpdatePromptPanel();
        EXPECT_FALSE(IsPanelVisible(PROMPT_PANEL)) << (int)result;
        EXPECT_EQ(result == 1, Accept()->Clicked) << (int)result;
        EXPECT_EQ(result == 0, Cancel()->Clicked) << (int)result;
        EXPECT_STREQ(L"Quarry Hill", PromptText);

        // Back to the mouse: the buttons come back for it.
        QEngine->InputDeviceKind = 0;
        Open(PROMPT_SAVE_NAME);
        UpdatePromptPanel();
        EXPECT_TRUE(Accept()->Visible);
        EXPECT_TRUE(Cancel()->Visible);
        HidePanel(PROMPT_PANEL);
    }
}

// A behaviour the prompt does not know is logged every frame, and the keys stay shut.
TEST_F(PromptPanelTest, AnUnknownBehaviourIsLoggedEveryFrame)
{
    Open(44);
    LogCapture log;
    Frame();
    Frame();
    const std::string line = "Error, void customPromptPanel_ProcessInput(), panel behavior with index <44> not implemented";
    EXPECT_TRUE(log.Contains(line));
    EXPECT_NE(log.Text().find(line), log.Text().rfind(line)) << "once a frame";
    EXPECT_EQ(0, QEngine->Options.ActionInputEnabled);
    HidePanel(PROMPT_PANEL);
}
