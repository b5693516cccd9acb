// The game mode panel (49) and the whole new-game flow: the panel opens on the sandbox,
// a second opening changes nothing, Continue records the checked mode and Back returns
// to the main menu with the back key used up. Then a player's road from the game mode to
// the game start, with scripted mouse and keys through the real input poll and GUI
// update, ending in the load request of the new town.
#include "NewGameFixture.h"
#include "QE_InputActions.h"
#include "QE_Options.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_GUI_EditBox.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Game mode panel test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t SCAN_ESCAPE = 0x01;

// The bound actions of the shipped default configuration.
void LoadDefaultBindings()
{
    DeleteFileW(L"GameConfiguration.cfg");
    QEngine->Options.LoadGameConfigurationDefault(true);
    QEngine->Options.ApplySettings(false);
}

class GameModePanel : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        LoadDefaultBindings();
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
    }
    void TearDown() override
    {
        devices.ClearAll();
        UpdateInput();
        UpdateInput();
        NewGameFixture::TearDown();
    }
    ScriptedInputBackend devices;
};

} // namespace

TEST_F(GameModePanel, OpensOnTheSandboxWithItsHintsAndLayout)
{
    ShowGameModePanel();
    ASSERT_TRUE(IsPanelVisible(PANEL_GAME_MODE));
    CGuiPanel* panel = Panel(PANEL_GAME_MODE);
    EXPECT_EQ(GAME_MODE_CAMPAIGN, NewGame.GameMode) << "the mode is recorded only on Continue";

    const struct {
        const wChar* Key;
        const wChar* Hint;
        float        Y;
        bool         Checked;
    } cases[] = {
        { L"RBT_MODE_CAMPAIGN", L"BTN_NEWGAMESORT_DESC_B", 127.0f, false },
        { L"RBT_MODE_SANDBOX", L"BTN_NEWGAMESORT_DESC_A", 372.0f, true },
        { L"RBT_MODE_CREATIVE", L"BTN_NEWGAMESORT_DESC_C", 617.0f, false },
    };
    for (const auto& c : cases) {
        const CRadioButton* radio = panel->GetRadioButton(c.Key);
        EXPECT_EQ(c.Checked, radio->Checked) << radio->KeyName;
        EXPECT_TRUE(radio->Changed) << "every button of the group is marked changed";
        EXPECT_TRUE(radio->Visible);
        EXPECT_EQ(20, radio->HintSort);
        EXPECT_EQ(0, radio->HintVal);
        EXPECT_STREQ(c.Hint, radio->HintValKN);
        EXPECT_FLOAT_EQ(78.0f, radio->Position.x);
        EXPECT_FLOAT_EQ(c.Y, radio->Position.y);
    }
    EXPECT_FLOAT_EQ(31.0f, panel->GetButton(L"BTN_BACK")->Position.x);
    EXPECT_FLOAT_EQ(831.0f, panel->GetButton(L"BTN_CONTINUE")->Position.y);
    EXPECT_FLOAT_EQ(883.0f, panel->GetSpriteHolder(L"SPR_MENU_DOWN")->Position.y);
    EXPECT_FLOAT_EQ(508.0f, panel->Size.x);
    EXPECT_FLOAT_EQ(895.0f, panel->Size.y);
    // Centred on the 1920 x 1080 GUI area.
    EXPECT_FLOAT_EQ(706.0f, panel->Position.x);
    EXPECT_FLOAT_EQ(92.5f, panel->Position.y);
}

TEST_F(GameModePanel, ASecondOpeningKeepsTheChoiceAlreadyMade)
{
    ShowGameModePanel();
    CGuiPanel* panel = Panel(PANEL_GAME_MODE);
    panel->SelectRadioButton(L"RBT_MODE_CREATIVE");
    ShowGameModePanel();
    EXPECT_TRUE(panel->GetRadioButton(L"RBT_MODE_CREATIVE")->Checked);
    EXPECT_FALSE(panel->GetRadioButton(L"RBT_MODE_SANDBOX")->Checked);
}

TEST_F(GameModePanel, ContinueRecordsTheCheckedModeAndOpensTheTownName)
{
    const struct {
        const wChar* Select;                   // null: the buttons are left as they open
        int32_t      Mode;
    } cases[] = {
        { nullptr, GAME_MODE_SANDBOX },
        { L"RBT_MODE_CAMPAIGN", GAME_MODE_CAMPAIGN },
        { L"RBT_MODE_CREATIVE", GAME_MODE_CREATIVE },
        { L"RBT_MODE_SANDBOX", GAME_MODE_SANDBOX },
    };
    for (const auto& c : cases) {
        HidePanel(PANEL_TOWN_NAME);
        ShowGameModePanel();
        if (c.Select) {
            Panel(PANEL_GAME_MODE)->SelectRadioButton(c.Select);
        }
        Click(PANEL_GAME_MODE, L"BTN_CONTINUE");
        UpdateGameModePanel();
        EXPECT_EQ(c.Mode, NewGame.GameMode) << (c.Select ? "a checked button" : "untouched");
        EXPECT_FALSE(IsPanelVisible(PANEL_GAME_MODE));
        EXPECT_TRUE(IsPanelVisible(PANEL_TOWN_NAME));
    }
}

// The back key returns to the main menu and is used up, so the main menu's own update,
// later in the same pass, does not see it. A disabled Back button is not a way back.
TEST_F(GameModePanel, BackReturnsToTheMainMenuAndUsesTheKeyUp)
{
    ShowGameModePanel();
    CButton* back = Panel(PANEL_GAME_MODE)->GetButton(L"BTN_BACK");
    back->Disabled = true;
    back->Clicked = true;
    UpdateGameModePanel();
    EXPECT_TRUE(IsPanelVisible(PANEL_GAME_MODE)) << "a disabled Back button";
    back->Disabled = false;
    back->Clicked = false;

    devices.Press(SCAN_ESCAPE);
    UpdateInput();
    ASSERT_TRUE(GetActionState(KEY_UI_BACK, 1, nullptr));
    UpdateGameModePanel();
    EXPECT_FALSE(IsPanelVisible(PANEL_GAME_MODE));
    EXPECT_TRUE(IsPanelVisible(PANEL_MAIN_MENU));
    EXPECT_FALSE(GetActionState(KEY_UI_BACK, 1, nullptr));
}

// --------------------------------------------------------------------------------------
// A player's road through the four panels, as real input on the game's input devices:
// each frame is the input poll, the GUI's control update and the panel update pass.

namespace {

int64_t FlowClock = 0;
int64_t ScriptedFlowClock() { return FlowClock; }

class NewGameFlow : public GameModePanel {
protected:
    void SetUp() override
    {
        GameModePanel::SetUp();
        QEngine->WindowFocused = 1;
        QEngine->ScreenWidth = 1920;
        QEngine->ScreenHeight = 1080;
        QEngine->OptionFlags[CHC_HARDVERS_CURSOR] = 1;   // the pointer is where the system puts it
        FlowClock = 10000000;
        SetEditBoxClock(ScriptedFlowClock);
        ResetKeyRepeat();
    }
    void TearDown() override
    {
        SetEditBoxClock(nullptr);
        QEngine->OptionFlags[CHC_HARDVERS_CURSOR] = 0;
        GameModePanel::TearDown();
    }

    void Frame()
    {
        UpdateInput();
        UpdateGuiPanels();
        UpdateGamePanels();
        FlowClock += 60000;
        devices.Mouse.Buttons[0] = 0;
    }
    void MoveTo(float x, float y)
    {
        devices.Cursor = { (LONG)x, (LONG)y };
    }
    // Press and release the left button over the middle of a control.
    void ClickOn(const CGuiBaseObject* control)
    {
        ASSERT_TRUE(control->Visible) << "a hidden control cannot be clicked";
        MoveTo(control->ScreenPosition.x + control->Size.x * 0.5f, control->ScreenPosition.y + control->Size.y * 0.5f);
        Frame();
        devices.Mouse.Buttons[0] = 0x80;
        Frame();
        Frame();
    }
    void ClickButton(int32_t panel, const wChar* key)
    {
        ASSERT_TRUE(IsPanelVisible(panel)) << "panel " << panel;
        bool missing = false;
        const CButton* button = Panel(panel)->GetButton(key, &missing);
        ASSERT_FALSE(missing) << "panel " << panel;
        ClickOn(button);
    }
    // A key goes down for one frame and up for the next.
    void Key(int32_t scan, int virtualKey = 0, bool shift = false)
    {
        devices.HeldVirtualKeys[VK_LSHIFT] = shift;
        devices.Press(scan);
        if (virtualKey) {
            devices.HeldVirtualKeys[virtualKey] = true;
        }
        Frame();
        devices.Release(scan);
        if (virtualKey) {
            devices.HeldVirtualKeys[virtualKey] = false;
        }
        devices.HeldVirtualKeys[VK_LSHIFT] = false;
        Frame();
    }
};

const int32_t K_BACKSPACE = 14, K_E = 18, K_L = 38, K_M = 50, K_S = 31, K_T = 20, K_A = 30, K_D = 32;

} // namespace

TEST_F(NewGameFlow, FromTheGameModeToTheStartOfTheNewTown)
{
    LogCapture log;
    ShowPanel(PANEL_MENU_BACKGROUND);
    ShowGameModePanel();                       // the main menu's New game
    Frame();

    // 1: the creative mode.
    ClickOn(Panel(PANEL_GAME_MODE)->GetRadioButton(L"RBT_MODE_CREATIVE"));
    ClickButton(PANEL_GAME_MODE, L"BTN_CONTINUE");
    ASSERT_TRUE(IsPanelVisible(PANEL_TOWN_NAME));
    EXPECT_EQ(GAME_MODE_CREATIVE, NewGame.GameMode);

    // 2: the default name is replaced by a typed one, and the next banner chosen.
    CEditBox* box = Panel(PANEL_TOWN_NAME)->GetEditBox(L"EDB_TOWN_NAME");
    EXPECT_STREQ(L"Ashford", box->EditText);
    ClickOn(box);
    for (int i = 0; i < 7; i++) {
        Key(K_BACKSPACE, VK_BACK);
    }
    EXPECT_STREQ(L"", box->EditText);
    Key(K_E, 0, true);
    for (int32_t key : { K_L, K_M, K_S, K_T, K_E, K_A, K_D }) {
        Key(key);
    }
    EXPECT_STREQ(L"Elmstead", box->EditText);
    ClickButton(PANEL_TOWN_NAME, L"BTN_MAP_R");
    EXPECT_EQ(1, NewGame.BannerIndex);
    ClickButton(PANEL_TOWN_NAME, L"BTN_CONTINUE");
    ASSERT_TRUE(IsPanelVisible(PANEL_MAP_CHOICE));
    EXPECT_STREQ(L"Elmstead", NewGame.TownName);

    // 3: the map list, back to the name with the back key and on again.
    EXPECT_EQ(L"Thornmere", LabelText(PANEL_MAP_CHOICE, L"LAB_MAP_NAME"));
    ClickButton(PANEL_MAP_CHOICE, L"BTN_MAP_R");
    EXPECT_EQ(0, NewGame.MapListIndex) << "one map: the list wraps onto itself";
    Key(0x01);                                 // Escape
    ASSERT_TRUE(IsPanelVisible(PANEL_TOWN_NAME));
    EXPECT_STREQ(L"Elmstead", box->EditText);
    ClickButton(PANEL_TOWN_NAME, L"BTN_CONTINUE");
    ClickButton(PANEL_MAP_CHOICE, L"BTN_CONTINUE");
    ASSERT_TRUE(IsPanelVisible(PANEL_MAP_PRESETS));

    // 4: the Hard preset, then the difficulty one step down; the start.
    ClickButton(PANEL_MAP_PRESETS, L"BTN_1_R");
    EXPECT_EQ(PRESET_HARD, MapPresets.Preset);
    ClickButton(PANEL_MAP_PRESETS, L"BTN_10_L");
    EXPECT_EQ(PRESET_CUSTOM, MapPresets.Preset);
    EXPECT_EQ(L"Custom", LabelText(PANEL_MAP_PRESETS, L"LAB_CH_1"));
    ClickButton(PANEL_MAP_PRESETS, L"BTN_CONTINUE");

    const GameStartSettings& start = GameGlobal.StartSettings;
    EXPECT_EQ(EGPS_LOADNEWGAME, GameGlobal.GameFlowState);
    EXPECT_FALSE(start.LoadFromSave);
    EXPECT_STREQ(L"Data\\NewGame\\Freeroam.zrs", start.LoadGamePath);
    EXPECT_STREQ(L"Thornmere", start.LoadMapKey);
    EXPECT_STREQ(L"Data\\Maps\\Thornmere\\Map.lev", start.LoadLevelPath);
    EXPECT_EQ(1, start.StartResources);
    EXPECT_EQ(1, start.StartSettlers);
    EXPECT_EQ(4, start.StartMonth);
    EXPECT_EQ(0, start.EventsLevel) << "no events in a creative game";
    EXPECT_EQ(1, start.DemolishRefund);
    EXPECT_EQ(0, start.DisastersLevel) << "no disasters in a creative game";
    EXPECT_EQ(1, start.Difficulty);
    EXPECT_EQ(GAME_MODE_CREATIVE, GameGlobal.NewGameMode);
    EXPECT_STREQ(L"Elmstead", GameGlobal.Saved.TownName);
    EXPECT_EQ(1, GameGlobal.Saved.MapPreset) << "the chosen banner";
    EXPECT_EQ(0, QEngine->InGame);
    EXPECT_EQ(0, VisiblePanelCount());
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    // The panels, texts and tables load cleanly; the buttons' sounds are not found here
    // only because a test program has no sound unit.
    std::istringstream lines(setUpLog.Text());
    for (std::string line; std::getline(lines, line);) {
        const bool noSoundUnit = line.find("GetSoundByKeyName") != std::string::npos ||
                                 line.find("EQDL2B_Sound") != std::string::npos;
        EXPECT_TRUE(line.find("Error") == std::string::npos || noSoundUnit) << line;
    }
}
