// The main menu (panel 41 of the data tree over the background, panel 40): the newest
// loadable save, what a show enables and where it puts the buttons, Continue into a save
// or back into the running town, the other buttons, the quit question, and the panel
// drawn with its captioned buttons.
#include "MainMenu.h"
#include "GameHotKeys.h"
#include "Dunmarrow3Main.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_TextList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "SaveFileFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Main menu test", true), true);

class MenuRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
        ReleaseBase();
    }
};
const auto* const Release = AddFileTestEnvironment(new MenuRelease);

const int ESCAPE = 1;                          // the key the shipped bindings give KEY_UI_BACK

// A save header: version, map key, three values, month and year, three values, the DLC
// ids the save needs (from version 84 on), then the rest of the header up to the
// population, so that the list's reader finds it whole.
std::string SaveHeader(int32_t version, const wchar_t* mapKey, std::vector<int32_t> dlcs = {})
{
    std::string bytes;
    auto put = [&](int32_t v) { bytes.append((const char*)&v, 4); };
    put(version);
    wchar_t key[64] = {};
    wcsncpy(key, mapKey, 63);
    bytes.append((const char*)key, sizeof(key));
    for (int i = 0; i < 8; i++) {
        put(0);
    }
    put((int32_t)dlcs.size());
    for (int32_t id : dlcs) {
        put(id);
    }
    put(0);                                    // no mods
    put(0);                                    // the calendar time
    bytes.append(128 + 8 + 4, '\0');            // HUD panel positions and open states
    bytes.append(128, '\0');                    // town name
    bytes.append(12, '\0');                     // population
    return bytes;
}

void EmptySaves()
{
    DeleteTree(L"Saves");
}

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(true);
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        Input.Cursor = MouseCursor{};
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        ASSERT_GT(PanelTable.ElementNum(), 55u);
        Menu = PanelTable[MAIN_MENU_PANEL];
        EmptySaves();
        TownLoaded = 0;
        AfterGameOver = 0;
        MainMenuFirstShow = true;
        PopupKind = PopupResult = 0;
        ExitRequest = 0;
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.GameState = GS_FRONTEND;
        GameGlobal.CameraMode = 0;
        GameGlobal.ResynchroniseRequest = 0;
        GameGlobal.StartSettings = GameStartSettings();
        QEngine->InGame = 0;
        QEngine->MainMenuShown = 0;
    }
    void TearDown() override
    {
        EmptySaves();
        ExitRequest = 0;
        PopupKind = PopupResult = 0;
        TownLoaded = 0;
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
    CButton* Button(const wchar_t* key) { return Menu->GetButton(key); }
    // One frame of the handler with the button clicked, as the GUI's update leaves it.
    void Click(const wchar_t* key)
    {
        Button(key)->Clicked = true;
        UpdateMainMenuPanel();
        Button(key)->Clicked = false;
    }
    void PressBack()
    {
        Input.keyStates[ESCAPE].pressed = 1;
        UpdateMainMenuPanel();
        Input.keyStates[ESCAPE].pressed = 0;
    }
    CGuiPanel* Menu = nullptr;
};

} // namespace

TEST(SaveTimeKey, CountsMinutesAndLeavesTheSecondsOut)
{
    EXPECT_EQ(0, SaveTimeKey(0, 0, 0, 0, 0));
    EXPECT_EQ(1, SaveTimeKey(0, 0, 0, 0, 1));
    EXPECT_EQ(60, SaveTimeKey(0, 0, 0, 1, 0));
    EXPECT_EQ(60 * 24, SaveTimeKey(0, 0, 1, 0, 0));
    EXPECT_EQ(60 * 24 * 31, SaveTimeKey(0, 1, 0, 0, 0));
    EXPECT_EQ(60 * 24 * 31 * 12, SaveTimeKey(1, 0, 0, 0, 0));
    EXPECT_LT(SaveTimeKey(2026, 12, 31, 23, 59), SaveTimeKey(2027, 1, 1, 0, 0));
}

// Two loadable saves a minute apart: the later one is the newest. A newer save of
// version 68 or less, or one that needs a DLC that is not active, is never chosen.
TEST_F(MainMenuTest, TheNewestLoadableSaveIsTheLatestWrittenOne)
{
    WriteSave(L"Older.zrs", SaveHeader(149, L"Thornmere"), 2026, 3, 4, 10, 0);
    WriteSave(L"Later.zrs", SaveHeader(149, L"Thornmere"), 2026, 3, 4, 10, 1);
    WriteSave(L"Ancient.zrs", SaveHeader(68, L"Thornmere"), 2026, 3, 5, 12, 0);
    WriteSave(L"NeedsDlc.zrs", SaveHeader(149, L"Thornmere", { 1 }), 2026, 3, 6, 12, 0);
    WriteSave(L"NotASave.txt", SaveHeader(149, L"Thornmere"), 2026, 3, 7, 12, 0);
    wchar_t name[NEWEST_SAVE_UNITS];
    EXPECT_TRUE(FindNewestLoadableSave(name, NEWEST_SAVE_UNITS));
    EXPECT_STREQ(L"Later", name);
}

TEST_F(MainMenuTest, ANameIsCutAtItsLastDotOnly)
{
    WriteSave(L"My.Town.zrs", SaveHeader(149, L"Thornmere"), 2026, 3, 4, 10, 0);
    wchar_t name[NEWEST_SAVE_UNITS];
    EXPECT_TRUE(FindNewestLoadableSave(name, NEWEST_SAVE_UNITS));
    EXPECT_STREQ(L"My.Town", name);
}

TEST_F(MainMenuTest, NoSavesFolderMeansNoNewestSave)
{
    wchar_t name[NEWEST_SAVE_UNITS] = L"stale";
    EXPECT_FALSE(FindNewestLoadableSave(name, NEWEST_SAVE_UNITS));
    EXPECT_STREQ(L"", name);
    WriteSave(L"Ancient.zrs", SaveHeader(60, L"Thornmere"), 2026, 3, 5, 12, 0);
    EXPECT_FALSE(FindNewestLoadableSave(name, NEWEST_SAVE_UNITS));
}

// The first show of the run brings the background and the front-end state; without a
// save Continue, Save and Load are disabled; the buttons go to their places and the
// achievements button is hidden.
TEST_F(MainMenuTest, TheFirstShowWithoutSavesOffersOnlyNewGameOptionsAndQuit)
{
    GameGlobal.GameFlowState = EGPS_INGAME;
    QEngine->InGame = 1;
    Input.Mode = 2;
    ShowMainMenuPanel(false);
    EXPECT_TRUE(Menu->Visible);
    EXPECT_TRUE(PanelTable[MENU_BACKGROUND_ID]->Visible);
    EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState);
    EXPECT_EQ(0, QEngine->InGame);
    EXPECT_EQ(0, Input.Mode);
    EXPECT_EQ(1, QEngine->MainMenuShown);
    EXPECT_FALSE(MainMenuFirstShow);
    struct Expected {
        const wchar_t* Key;
        bool           Disabled;
        float          Y;
    };
    const Expected buttons[] = {
        { L"BTN_CONTINUE", true, 107.0f }, { L"BTN_NEWGAME", false, 157.0f },  { L"BTN_LOADGAME", true, 207.0f },
        { L"BTN_OPTIONS", false, 257.0f }, { L"BTN_SAVEGAME", true, 307.0f }, { L"BTN_EXITGAME", false, 357.0f },
    };
    for (const Expected& e : buttons) {
        EXPECT_EQ(e.Disabled, Button(e.Key)->Disabled) << Narrow(e.Key);
        EXPECT_FLOAT_EQ(20.0f, Button(e.Key)->Position.x) << Narrow(e.Key);
        EXPECT_FLOAT_EQ(e.Y, Button(e.Key)->Position.y) << Narrow(e.Key);
        EXPECT_TRUE(Button(e.Key)->Visible) << Narrow(e.Key);
    }
    EXPECT_TRUE(Button(L"BTN_ACHIEVEMENTS")->Disabled);
    EXPECT_FALSE(Button(L"BTN_ACHIEVEMENTS")->Visible);
    EXPECT_STREQ(L"", NewestSaveName);
}

// A later show with false, not after a game over, leaves the background and the state.
TEST_F(MainMenuTest, ALaterShowLeavesTheBackgroundAndTheGameState)
{
    ShowMainMenuPanel(false);
    HidePanel(MENU_BACKGROUND_ID);
    GameGlobal.GameFlowState = EGPS_INGAME;
    ShowMainMenuPanel(false);
    EXPECT_FALSE(PanelTable[MENU_BACKGROUND_ID]->Visible);
    EXPECT_EQ(EGPS_INGAME, GameGlobal.GameFlowState);
    AfterGameOver = 1;
    ShowMainMenuPanel(false);
    EXPECT_TRUE(PanelTable[MENU_BACKGROUND_ID]->Visible);
    EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState);
    EXPECT_EQ(0, AfterGameOver);
}

// Continue loads the newest save: its map key from the header, its level from the maps
// table, the plain game's settings, and the game flow asked to load it.
TEST_F(MainMenuTest, ContinueAsksTheGameFlowToLoadTheNewestSave)
{
    WriteSave(L"Harvest.zrs", SaveHeader(149, L"Thornmere"), 2026, 3, 4, 10, 0);
    ShowMainMenuPanel(false);
    ASSERT_FALSE(Button(L"BTN_CONTINUE")->Disabled);
    EXPECT_STREQ(L"Harvest", NewestSaveName);
    GameGlobal.CameraMode = 3;
    GameGlobal.StartSettings.Difficulty = 3;
    Click(L"BTN_CONTINUE");
    const GameStartSettings& start = GameGlobal.StartSettings;
    EXPECT_TRUE(start.LoadFromSave);
    EXPECT_STREQ(L"Saves\\Harvest.zrs", start.LoadGamePath);
    EXPECT_STREQ(L"Thornmere", start.LoadMapKey);
    EXPECT_STREQ(L"Data\\Maps\\Thornmere\\Map.lev", start.LoadLevelPath);
    EXPECT_EQ(0, start.StartSettlers);
    EXPECT_EQ(3, start.StartMonth);
    EXPECT_EQ(1, start.Difficulty);
    EXPECT_EQ(1, start.EventsLevel);
    EXPECT_EQ(1, start.DisastersLevel);
    EXPECT_EQ(3, GameGlobal.GameCalendar.Month);
    EXPECT_EQ(90, GameGlobal.GameCalendar.DayOfYear);
    EXPECT_EQ(EGPS_LOADSAVEDGAME, GameGlobal.GameFlowState);
    EXPECT_EQ(0, QEngine->InGame);
    EXPECT_EQ(0, GameGlobal.CameraMode);
    EXPECT_EQ(1, GameGlobal.ResynchroniseRequest);   // the script camera was left
    EXPECT_FALSE(Menu->Visible);
    EXPECT_FALSE(PanelTable[MENU_BACKGROUND_ID]->Visible);
}

// A save removed after the menu found it: the open is logged and the menu stays.
TEST_F(MainMenuTest, ContinueWithAVanishedSaveLeavesTheMenuAsItWas)
{
    WriteSave(L"Gone.zrs", SaveHeader(149, L"Thornmere"), 2026, 3, 4, 10, 0);
    ShowMainMenuPanel(false);
    EmptySaves();
    LogCapture log;
    Click(L"BTN_CONTINUE");
    EXPECT_TRUE(log.Contains("Error!! OpenFile")) << log.Text();
    EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState);
    EXPECT_FALSE(GameGlobal.StartSettings.LoadFromSave);
    EXPECT_TRUE(Menu->Visible);
    EXPECT_TRUE(PanelTable[MENU_BACKGROUND_ID]->Visible);
}

// A damaged save chosen from the load list: its header is refused with the reader's line,
// the game flow is not asked to load it and the start settings keep their key.
TEST_F(MainMenuTest, ADamagedSaveFromTheLoadListIsRefusedWithItsLine)
{
    const std::string whole = SaveHeader(149, L"Thornmere");
    std::string noTerminator = whole;
    for (size_t i = 4; i < 4 + 128; i += 2) {
        noTerminator[i] = 'A';
    }
    const struct {
        const char*  Name;
        std::string  Bytes;
        const char*  Line;
    } cases[] = {
        { "cut inside its map key", whole.substr(0, 40), "Error! ReadSaveMapKey <Saves\\Broken.zrs> header cut short" },
        { "of a later version", SaveHeader(100000, L"Thornmere"),
          "Error! ReadSaveMapKey <Saves\\Broken.zrs> header of no known version (version 100000)" },
        { "without a map key", SaveHeader(149, L""), "Error! ReadSaveMapKey <Saves\\Broken.zrs> header without a map key" },
        { "with a key that fills its field", noTerminator,
          "Error! ReadSaveMapKey <Saves\\Broken.zrs> header with a map key that fills its field" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteSave(L"Broken.zrs", c.Bytes, 2026, 3, 4, 10, 0);
        GameGlobal.StartSettings = GameStartSettings();
        copywchar(L"Ashfold", START_MAP_KEY_UNITS, GameGlobal.StartSettings.LoadMapKey);
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        LogCapture log;
        EXPECT_FALSE(StartLoadingSave(L"Broken"));
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState);
        EXPECT_FALSE(GameGlobal.StartSettings.LoadFromSave);
        EXPECT_STREQ(L"Ashfold", GameGlobal.StartSettings.LoadMapKey);
    }
}

// Opened from a running town: Continue and Save are enabled; Continue or the back key
// return to the town with its HUD bars, running game time and game state.
TEST_F(MainMenuTest, FromARunningTownContinueOrBackReturnToTheTown)
{
    for (int way = 0; way < 2; way++) {
        TownLoaded = 1;
        GameGlobal.GameState = GS_INGAME;
        GameGlobal.GameFlowState = EGPS_INGAME;
        QEngine->InGame = 1;
        ShowMainMenuPanel(true);
        EXPECT_FALSE(Button(L"BTN_CONTINUE")->Disabled);
        EXPECT_FALSE(Button(L"BTN_SAVEGAME")->Disabled);
        EXPECT_TRUE(PanelTable[MENU_BACKGROUND_ID]->Visible);
        EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState);   // game time stops
        EXPECT_EQ(0, QEngine->InGame);
        GameGlobal.GameState = GS_FRONTEND;
        if (way == 0) {
            Click(L"BTN_CONTINUE");
        } else {
            PressBack();
        }
        EXPECT_FALSE(Menu->Visible) << way;
        EXPECT_FALSE(PanelTable[MENU_BACKGROUND_ID]->Visible) << way;
        for (int id : { 3, 4, 5, 8 }) {
            EXPECT_TRUE(PanelTable[id]->Visible) << way << " panel " << id;
        }
        EXPECT_EQ(GS_INGAME, GameGlobal.GameState) << way;
        EXPECT_EQ(EGPS_INGAME, GameGlobal.GameFlowState) << way;
        EXPECT_EQ(1, QEngine->InGame) << way;
        EXPECT_EQ(0, Input.Mode) << way;
        for (int id : { 3, 4, 5, 8 }) {
            HidePanel(id);
        }
    }
}

// On the start-up menu the back key has no town to return to and changes nothing.
TEST_F(MainMenuTest, TheBackKeyOnTheStartUpMenuDoesNothing)
{
    WriteSave(L"Harvest.zrs", SaveHeader(149, L"Thornmere"), 2026, 3, 4, 10, 0);
    ShowMainMenuPanel(false);
    PressBack();
    EXPECT_TRUE(Menu->Visible);
    EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState);
    EXPECT_FALSE(GameGlobal.StartSettings.LoadFromSave);
}

// Each of the other buttons opens its panel and hides the menu.
TEST_F(MainMenuTest, TheOtherButtonsOpenTheirPanels)
{
    struct Case {
        const wchar_t* Key;
        int            Panel;
    };
    const Case cases[] = {
        { L"BTN_NEWGAME", 49 }, { L"BTN_LOADGAME", 43 }, { L"BTN_SAVEGAME", 42 },
        { L"BTN_OPTIONS", 45 }, { L"BTN_EXITGAME", 51 },
    };
    for (const Case& c : cases) {
        ShowMainMenuPanel(false);
        Click(c.Key);
        EXPECT_FALSE(Menu->Visible) << Narrow(c.Key);
        EXPECT_TRUE(PanelTable[c.Panel]->Visible) << Narrow(c.Key);
        HidePanel(c.Panel);
    }
    EXPECT_EQ(QUIT_QUESTION_KIND, PopupKind);
}

// A real click: the pointer pressed and released over New game through the GUI's update.
TEST_F(MainMenuTest, AClickThroughTheGuiStartsTheNewGameFlow)
{
    ShowMainMenuPanel(false);
    Menu->UpdateControlPositions(Menu->Position);
    const CButton* newGame = Button(L"BTN_NEWGAME");
    Input.Cursor.renderPos = newGame->ScreenPosition + qeFloat2(40.0f, 20.0f);
    Input.Cursor.leftPressed = Input.Cursor.leftDown = 1;
    UpdateGuiPanels();
    UpdateMainMenuPanel();
    Input.Cursor.leftPressed = Input.Cursor.leftDown = 0;
    Input.Cursor.leftReleased = 1;
    UpdateGuiPanels();
    UpdateMainMenuPanel();
    Input.Cursor = MouseCursor{};
    EXPECT_FALSE(Menu->Visible);
    EXPECT_TRUE(PanelTable[49]->Visible);
}

// The quit question: cancelled or closed, the menu comes back over the background that
// stayed; accepted, the program is asked to end. The answer is read with the menu hidden.
TEST_F(MainMenuTest, TheQuitQuestionsAnswerIsReadWhileTheMenuIsHidden)
{
    for (int answer : { 2, 1 }) {
        ShowMainMenuPanel(false);
        Click(L"BTN_EXITGAME");
        ASSERT_FALSE(Menu->Visible);
        UpdateMainMenuPanel();                 // unanswered: nothing happens
        EXPECT_FALSE(Menu->Visible);
        HidePanel(51);
        PopupResult = answer;
        UpdateMainMenuPanel();
        EXPECT_TRUE(Menu->Visible) << answer;
        EXPECT_TRUE(PanelTable[MENU_BACKGROUND_ID]->Visible) << answer;
        EXPECT_EQ(0, PopupKind) << answer;
        EXPECT_EQ(0, PopupResult) << answer;
        EXPECT_EQ(0, ExitRequest) << answer;
    }
    Click(L"BTN_EXITGAME");
    PopupResult = 3;
    UpdateMainMenuPanel();
    EXPECT_EQ(1, ExitRequest);
    EXPECT_FALSE(Menu->Visible);
}

// The back key over the question: the hot keys ask the popup to close, the popup closes
// in the next frame, and the menu reads the answer in the frame after.
TEST_F(MainMenuTest, TheBackKeyClosesTheQuitQuestion)
{
    ShowMainMenuPanel(false);
    Click(L"BTN_EXITGAME");
    ASSERT_TRUE(PanelTable[51]->Visible);
    Input.keyStates[ESCAPE].pressed = 1;
    UpdateMainMenuPanel();
    UpdatePopupPanel();
    UpdateGameHotKeys();
    Input.keyStates[ESCAPE].pressed = 0;
    EXPECT_TRUE(PanelTable[51]->Visible) << "the request is served in the next frame";
    for (int frame = 0; frame < 2; frame++) {
        UpdateMainMenuPanel();
        UpdatePopupPanel();
        UpdateGameHotKeys();
    }
    EXPECT_FALSE(PanelTable[51]->Visible);
    EXPECT_TRUE(Menu->Visible);
    EXPECT_EQ(0, PopupKind);
    EXPECT_EQ(0, ExitRequest);
}

// The panel drawn with the data tree's fonts and textures: the enabled buttons show their
// plate and a caption, the disabled Continue its grey plate, the hidden achievements
// button nothing of its own.
TEST_F(MainMenuTest, TheMenuIsDrawnWithItsCaptionedButtons)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    if (GetFontCount() == 0) {
        CreateFonts();
    }
    ClearTextTable(&MainTextList);
    LoadTextTable(&MainTextList, L"Data\\Texts\\english\\misc.txt");
    Menu->ReleaseControls();
    Menu->Load(L"Data\\Panels\\MENU_Main.pan");        // again, now with the captions' texts
    ShowMainMenuPanel(false);
    Menu->UpdateControlPositions(Menu->Position);
    UpdateGuiPanels();
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
        UpdateTextureManager();
        Sleep(1);
    }
    ASSERT_EQ(0, CountTexturesNotReady());
    TestRenderTarget target(SIDE);
    const std::vector<uint32_t> pixels = DrawPanelInto(Menu, target);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    auto at = [&](float x, float y) { return pixels[(size_t)y * SIDE + (size_t)x]; };
    auto channel = [](uint32_t texel, int shift) { return (int)((texel >> shift) & 0xFF); };
    // A button's plate in its left margin, away from the caption.
    auto plate = [&](const wchar_t* key) {
        const CButton* button = Button(key);
        return at(button->ScreenPosition.x + 4.0f, button->ScreenPosition.y + 4.0f);
    };
    auto captionTexels = [&](const wchar_t* key) {
        const CButton* button = Button(key);
        int bright = 0;
        for (float y = button->ScreenPosition.y; y < button->ScreenPosition.y + 44.0f; y++) {
            for (float x = button->ScreenPosition.x; x < button->ScreenPosition.x + 300.0f; x++) {
                const uint32_t texel = at(x, y);
                bright += channel(texel, 0) > 200 && channel(texel, 8) > 190 && channel(texel, 16) > 160;
            }
        }
        return bright;
    };
    for (const wchar_t* key : { L"BTN_NEWGAME", L"BTN_OPTIONS", L"BTN_EXITGAME" }) {
        const uint32_t texel = plate(key);
        EXPECT_NEAR(107, channel(texel, 0), 3) << Narrow(key);   // 0.42, 0.30, 0.15
        EXPECT_NEAR(77, channel(texel, 8), 3) << Narrow(key);
        EXPECT_NEAR(38, channel(texel, 16), 3) << Narrow(key);
        EXPECT_GT(captionTexels(key), 20) << Narrow(key);
    }
    const uint32_t disabled = plate(L"BTN_CONTINUE");
    EXPECT_NEAR(56, channel(disabled, 0), 3);                     // 0.22, 0.20, 0.18
    EXPECT_NEAR(51, channel(disabled, 8), 3);
    EXPECT_GT(captionTexels(L"BTN_CONTINUE"), 20);
    const CButton* hidden = Button(L"BTN_ACHIEVEMENTS");
    const uint32_t behind = at(hidden->ScreenPosition.x + 4.0f, hidden->ScreenPosition.y + 4.0f);
    EXPECT_LT(channel(behind, 0), 40);                            // only the dark menu plate
    EXPECT_EQ(0, captionTexels(L"BTN_ACHIEVEMENTS"));
    ClearTextTable(&MainTextList);
}
