// The popup panel (51) of the data tree, driven as the game drives it: each frame is the
// input poll of scripted devices, the GUI's control update, the game's panel passes and
// the hot keys. The kinds with their texts, buttons and text box; the answer of each
// button and of the back key; the accept button of the kinds that take a name; the kinds
// without a layout of their own; missing texts and controls; the quit question asked from
// the main menu; and the quit question drawn, read back pixel by pixel.
#include "NewGameFixture.h"
#include "GameHotKeys.h"
#include "PopupPanel.h"
#include "Dunmarrow3Main.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_EditBox.h"
#include "QE_InputActions.h"
#include "QE_Options.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Popup panel test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t K_ESCAPE = 0x01, K_BACKSPACE = 14, K_A = 30, K_S = 31, K_V = 47;

int64_t     PopupClock = 0;
int64_t     ScriptedPopupClock() { return PopupClock; }
std::wstring ClipboardText;
bool ScriptedClipboard(wChar* text, int capacity)
{
    int i = 0;
    for (; i < capacity - 1 && i < (int)ClipboardText.size(); i++) {
        text[i] = ClipboardText[i];
    }
    text[i] = 0;
    return true;
}

// The text a button shows: its first text entry.
std::wstring ButtonText(const CButton* button)
{
    for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
        const CSprite* sprite = GetSprite(*button->SpriteIds[i]);
        if (sprite && sprite->Kind == SpriteKindText) {
            if (const GuiTextEntry* entry = GetTextEntry(sprite->TextEntry)) {
                return std::wstring(entry->Text);
            }
        }
    }
    return std::wstring();
}

class PopupPanelTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        DeleteFileW(L"GameConfiguration.cfg");
        QEngine->Options.LoadGameConfigurationDefault(true);   // Escape is the back key
        QEngine->Options.ApplySettings(false);
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        QEngine->WindowFocused = 1;
        QEngine->ScreenWidth = 1920;
        QEngine->ScreenHeight = 1080;
        QEngine->OptionFlags[CHC_HARDVERS_CURSOR] = 1;   // the pointer is where the system puts it
        PopupClock = 10000000;
        SetEditBoxClock(ScriptedPopupClock);
        SetEditBoxClipboardReader(ScriptedClipboard);
        ResetKeyRepeat();
        PopupKind = PopupResult = 0;
        PopupText[0] = 0;
        PopupBackRequest = 0;
        ExitRequest = 0;
        copywchar(L"Ashford", SAVE_NAME_UNITS, GameGlobal.Saved.TownName);
        Popup = Panel(POPUP_PANEL_ID);
    }
    void TearDown() override
    {
        devices.ClearAll();
        UpdateInput();
        UpdateInput();
        SetEditBoxClock(nullptr);
        SetEditBoxClipboardReader(nullptr);
        QEngine->OptionFlags[CHC_HARDVERS_CURSOR] = 0;
        PopupKind = PopupResult = 0;
        PopupBackRequest = 0;
        ExitRequest = 0;
        NewGameFixture::TearDown();
    }

    // One frame of the game's update as far as the panels go.
    void Frame()
    {
        UpdateInput();
        UpdateGuiPanels();
        UpdateGamePanels();
        UpdateGameHotKeys();
        PopupClock += 60000;
    }
    // Press and release the left button over the middle of a control.
    void ClickOn(const CGuiBaseObject* control)
    {
        ASSERT_TRUE(control->Visible) << "a hidden control cannot be clicked";
        devices.Cursor = { (LONG)(control->ScreenPosition.x + control->Size.x * 0.5f),
                           (LONG)(control->ScreenPosition.y + control->Size.y * 0.5f) };
        Frame();
        devices.Mouse.Buttons[0] = 0x80;
        Frame();
        devices.Mouse.Buttons[0] = 0;
        Frame();
    }
    void Click(const wChar* key) { ClickOn(Popup->GetButton(key)); }
    // A key goes down for one frame and up for the next.
    void Key(int32_t scan, int virtualKey = 0)
    {
        devices.Press(scan);
        if (virtualKey) {
            devices.HeldVirtualKeys[virtualKey] = true;
        }
        Frame();
        devices.Release(scan);
        if (virtualKey) {
            devices.HeldVirtualKeys[virtualKey] = false;
        }
        Frame();
    }
    void EmptyTheBox()
    {
        CEditBox* box = Popup->GetEditBox(L"EDB_TEXTBOX");
        for (int i = 0; i < 80 && box->EditText[0]; i++) {
            Key(K_BACKSPACE, VK_BACK);
        }
    }
    std::wstring Label(const wChar* key) { return Popup->GetLabel(key)->GetText(); }

    ScriptedInputBackend devices;
    CGuiPanel*           Popup = nullptr;
};

void ExpectAt(const CGuiBaseObject* control, float x, float y, const char* what)
{
    EXPECT_FLOAT_EQ(x, control->Position.x) << what;
    EXPECT_FLOAT_EQ(y, control->Position.y) << what;
}

} // namespace

// Each kind: its title, message and button texts of the English table, the cancel and
// close buttons (not for the town centre), the text box of the kinds that take a name
// with its starting text, and the window laid out and centred. Every opening hides the
// caption and empties the big text, whatever the kind before them showed.
TEST_F(PopupPanelTest, EachKindShowsItsTextsButtonsAndTextBox)
{
    const struct {
        int32_t        Kind;
        const wChar*   Title;
        const wChar*   Message;
        const wChar*   Accept;
        const wChar*   BoxText;               // null: no text box
        bool           Paste;
    } cases[] = {
        { 1, L"Please confirm",
          L"Plant another kind of tree in this orchard? The trees that stand there now will be replaced.", L"Apply",
          nullptr, false },
        { 2, L"Please confirm", L"Enter a name for the saved game:", L"Apply", L"NewSave", false },
        { 3, L"Please confirm", L"Overwrite this saved game?", L"Apply", nullptr, false },
        { 4, L"Please confirm", L"Delete this saved game for good?", L"Delete", nullptr, false },
        { 5, L"Please confirm", L"Delete this saved game for good?", L"Delete", nullptr, false },
        { 6, L"Please confirm", L"Do you really want to quit the game?", L"Quit", nullptr, false },
        { 7, L"Please confirm", L"Enter a new name for your town:", L"Apply", L"Ashford", true },
        { 9, L"Please confirm", L"Keep other animals in this pen? The animals there now will leave it.", L"Apply",
          nullptr, false },
        { 10, L"Found your town",
          L"Choose a place for your town hall. Your settlers will build their homes around it.", L"OK", nullptr,
          false },
        { 11, L"Saving failed", L"The game could not be saved. Your earlier save of that name is kept as it was.",
          L"OK", nullptr, false },
        { 12, L"Loading failed", L"The game could not be loaded.", L"OK", nullptr, false },
        { 13, L"Saving failed",
          L"The map was saved, but not whole: a file was not written or a path of under four points was left out.",
          L"OK", nullptr, false },
    };
    LogCapture log;
    for (const auto& c : cases) {
        const std::string what = "kind " + std::to_string(c.Kind);
        Popup->GetLabel(L"LAB_CAPTION")->Show(true);
        Popup->GetLabel(L"LAB_TEXT_BIG")->SetText(L"left over");
        PopupResult = 3;
        PopupText[0] = 0;
        ShowPopupPanel(c.Kind);
        ASSERT_TRUE(IsPanelVisible(POPUP_PANEL_ID)) << what;
        EXPECT_EQ(c.Kind, PopupKind) << what;
        EXPECT_EQ(0, PopupResult) << what;
        EXPECT_EQ(c.Title, Label(L"LAB_TITLE")) << what;
        EXPECT_EQ(c.Message, Label(L"LAB_TEXT")) << what;
        EXPECT_EQ(c.Accept, ButtonText(Popup->GetButton(L"BTN_ACCEPT"))) << what;
        EXPECT_EQ(L"Cancel", ButtonText(Popup->GetButton(L"BTN_CANCEL"))) << what;
        EXPECT_FALSE(Popup->GetLabel(L"LAB_CAPTION")->Visible) << what;
        EXPECT_EQ(L"", Label(L"LAB_TEXT_BIG")) << what;

        const bool alone =
            c.Kind == POPUP_TOWN_CENTRE_PLACEMENT || c.Kind == POPUP_SAVE_FAILED || c.Kind == POPUP_LOAD_FAILED ||
            c.Kind == POPUP_MAP_SAVE_FAILED;
        EXPECT_EQ(!alone, Popup->GetButton(L"BTN_CANCEL")->Visible) << what;
        EXPECT_EQ(c.Kind != POPUP_TOWN_CENTRE_PLACEMENT, Popup->GetButton(L"BTN_CLOSE")->Visible) << what;
        EXPECT_TRUE(Popup->GetButton(L"BTN_ACCEPT")->Visible) << what;
        ExpectAt(Popup->GetButton(L"BTN_ACCEPT"), alone ? 194.0f : 308.0f, 151.0f, what.c_str());
        ExpectAt(Popup->GetButton(L"BTN_CANCEL"), 82.0f, 151.0f, what.c_str());
        ExpectAt(Popup->GetButton(L"BTN_CLOSE"), 555.0f, 16.0f, what.c_str());

        CEditBox* box = Popup->GetEditBox(L"EDB_TEXTBOX");
        EXPECT_EQ(c.BoxText != nullptr, box->Visible) << what;
        EXPECT_EQ(c.Paste, box->AllowPaste) << what;
        if (c.BoxText) {
            EXPECT_STREQ(c.BoxText, box->EditText) << what;
            EXPECT_STREQ(c.BoxText, PopupText) << what;
            EXPECT_TRUE(box->HasFocus) << what;
            ExpectAt(box, 144.0f, 92.0f, what.c_str());
        }
        ExpectAt(Popup->GetLabel(L"LAB_TEXT"), 50.0f, c.BoxText ? 54.0f : 68.0f, what.c_str());

        // The window: 600 x 240, centred on the 1920 x 1080 GUI area; the picture, its
        // frame and the title bar at their sizes.
        EXPECT_FLOAT_EQ(600.0f, Popup->Size.x) << what;
        EXPECT_FLOAT_EQ(240.0f, Popup->Size.y) << what;
        EXPECT_FLOAT_EQ(660.0f, Popup->Position.x) << what;
        EXPECT_FLOAT_EQ(420.0f, Popup->Position.y) << what;
        const CSprite* picture = GetSprite(Popup->GetSpriteHolder(L"SPR_BACKGROUND")->MainSprite);
        ASSERT_NE(nullptr, picture);
        EXPECT_FLOAT_EQ(10.0f, picture->SourceRect.x) << what;
        EXPECT_FLOAT_EQ(567.0f, picture->SourceRect.y) << what;
        EXPECT_FLOAT_EQ(0.0f, picture->SourceRect.z) << what;
        EXPECT_FLOAT_EQ(196.0f, picture->SourceRect.w) << what;
        EXPECT_FLOAT_EQ(600.0f, picture->Size.x) << what;
        EXPECT_FLOAT_EQ(200.0f, picture->Size.y) << what;
        EXPECT_FLOAT_EQ(584.0f, Popup->GetSprite3x3Holder(L"SP3_BACKGROUND")->Size.x) << what;
        EXPECT_FLOAT_EQ(200.0f, Popup->GetSprite3x3Holder(L"SP3_BACKGROUND")->Size.y) << what;
        EXPECT_FLOAT_EQ(600.0f, Popup->GetSprite3x1Holder(L"SPR31_STATUS_BAR")->Size.x) << what;
        EXPECT_FLOAT_EQ(36.0f, Popup->GetSprite3x1Holder(L"SPR31_STATUS_BAR")->Size.y) << what;
        HidePanel(POPUP_PANEL_ID);
    }
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
}

// The German table has every text of the popup (the English table is not loaded as a
// fallback here, so a missing key would be an error line).
TEST_F(PopupPanelTest, TheGermanTextsAreThere)
{
    ASSERT_FALSE(EnglishTextListLoaded);
    ClearTextTable(&MainTextList);
    LoadTextTable(&MainTextList, L"Data\\Texts\\german\\misc.txt");
    LogCapture log;
    for (int32_t kind : { 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 6 }) {
        ShowPopupPanel(kind);
    }
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    EXPECT_EQ(L"Bitte best\u00e4tigen", Label(L"LAB_TITLE"));
    EXPECT_EQ(L"Wollt Ihr das Spiel wirklich beenden?", Label(L"LAB_TEXT"));
    EXPECT_EQ(L"Abbrechen", ButtonText(Popup->GetButton(L"BTN_CANCEL")));
    EXPECT_EQ(L"Beenden", ButtonText(Popup->GetButton(L"BTN_ACCEPT")));
    InitTextTables();
}

// Each button, clicked through the GUI, answers and hides the popup; the kind stays for
// its opener to read. The back key (Escape) closes it in the front end and in play,
// through the hot keys' request, which the popup serves in the next frame.
TEST_F(PopupPanelTest, EachButtonAndTheBackKeyGiveTheirAnswer)
{
    const struct {
        const wChar* Button;                   // null: the back key
        int32_t      FlowState;
        int32_t      Result;
    } cases[] = {
        { L"BTN_CLOSE", EGPS_MAINMENU, POPUP_RESULT_CLOSED },
        { L"BTN_CANCEL", EGPS_MAINMENU, POPUP_RESULT_CANCELLED },
        { L"BTN_ACCEPT", EGPS_MAINMENU, POPUP_RESULT_ACCEPTED },
        { nullptr, EGPS_MAINMENU, POPUP_RESULT_CLOSED },
        { L"BTN_ACCEPT", EGPS_INGAME, POPUP_RESULT_ACCEPTED },
        { nullptr, EGPS_INGAME, POPUP_RESULT_CLOSED },
    };
    for (const auto& c : cases) {
        const std::string what = (c.Button ? Narrow(c.Button) : std::string("back key")) + " in state " +
                                 std::to_string(c.FlowState);
        GameGlobal.GameFlowState = c.FlowState;
        ShowPopupPanel(POPUP_OVERWRITE_SAVE);
        Frame();
        if (c.Button) {
            Click(c.Button);
        } else {
            Key(K_ESCAPE);
        }
        EXPECT_EQ(c.Result, PopupResult) << what;
        EXPECT_EQ(POPUP_OVERWRITE_SAVE, PopupKind) << what;
        EXPECT_FALSE(IsPanelVisible(POPUP_PANEL_ID)) << what;
        EXPECT_EQ(0, PopupBackRequest) << what;
    }
}

// The failed-save and failed-load notices have nobody waiting for their answer: OK, the
// close button and the back key each close one and leave no kind or result behind for
// another opener to read.
TEST_F(PopupPanelTest, TheFailedSaveNoticeClosesWithoutAnAnswer)
{
    for (const int32_t kind : { POPUP_SAVE_FAILED, POPUP_LOAD_FAILED, POPUP_MAP_SAVE_FAILED })
    for (const wChar* button : { L"BTN_ACCEPT", L"BTN_CLOSE", (const wChar*)nullptr }) {
        const std::string what = (button ? Narrow(button) : std::string("back key")) + " kind " + std::to_string(kind);
        GameGlobal.GameFlowState = kind == POPUP_LOAD_FAILED ? EGPS_MAINMENU : EGPS_INGAME;
        ShowPopupPanel(kind);
        Frame();
        ASSERT_TRUE(IsPanelVisible(POPUP_PANEL_ID)) << what;
        if (button) {
            Click(button);
        } else {
            Key(K_ESCAPE);
        }
        EXPECT_FALSE(IsPanelVisible(POPUP_PANEL_ID)) << what;
        EXPECT_EQ(POPUP_KIND_NONE, PopupKind) << what;
        EXPECT_EQ(POPUP_RESULT_OPEN, PopupResult) << what;
    }
}

// The back key raises no request over the town-centre question (the game update takes
// the key there), nor in play while a text box has the keyboard focus, nor while a
// window ahead of the popup is open; the popup stays open and unanswered.
TEST_F(PopupPanelTest, TheBackKeyLeavesSomePopupsOpen)
{
    const struct {
        int32_t     Kind;
        int32_t     OtherPanel;                // shown beside the popup, -1 none
        const char* What;
    } cases[] = {
        { POPUP_TOWN_CENTRE_PLACEMENT, -1, "the town-centre question" },
        { POPUP_RENAME_TOWN, -1, "the town name box has the focus" },
        { POPUP_ORCHARD_REPLACE_TREE, 31, "the town overview takes the key first" },
    };
    GameGlobal.GameFlowState = EGPS_INGAME;
    for (const auto& c : cases) {
        if (c.OtherPanel >= 0) {
            ShowPanel(c.OtherPanel);
        }
        ShowPopupPanel(c.Kind);
        Frame();
        Key(K_ESCAPE);
        EXPECT_TRUE(IsPanelVisible(POPUP_PANEL_ID)) << c.What;
        EXPECT_EQ(0, PopupResult) << c.What;
        EXPECT_EQ(0, PopupBackRequest) << c.What;
        if (c.OtherPanel >= 0) {
            HidePanel(c.OtherPanel);
        }
        HidePanel(POPUP_PANEL_ID);
    }
}

// A back request and a click on accept in the same frame: accept is tested last and
// wins.
TEST_F(PopupPanelTest, AcceptInTheFrameOfABackRequestWins)
{
    ShowPopupPanel(POPUP_DELETE_SAVE);
    Frame();
    const CButton* accept = Popup->GetButton(L"BTN_ACCEPT");
    devices.Cursor = { (LONG)(accept->ScreenPosition.x + 20.0f), (LONG)(accept->ScreenPosition.y + 20.0f) };
    Frame();
    devices.Mouse.Buttons[0] = 0x80;
    devices.Press(K_ESCAPE);
    Frame();                                   // the hot keys raise the request
    ASSERT_EQ(1, PopupBackRequest);
    devices.Mouse.Buttons[0] = 0;
    devices.Release(K_ESCAPE);
    Frame();                                   // the release clicks accept
    EXPECT_EQ(POPUP_RESULT_ACCEPTED, PopupResult);
    EXPECT_FALSE(IsPanelVisible(POPUP_PANEL_ID));
    EXPECT_EQ(0, PopupBackRequest);
}

// Kinds 2 and 7: accept is inactive while the box is empty, and a click on it then is no
// answer; one typed character makes it active from the next frame on, and the opener
// gets the typed text.
TEST_F(PopupPanelTest, AnEmptyNameCannotBeAccepted)
{
    for (int32_t kind : { POPUP_ENTER_SAVE_NAME, POPUP_RENAME_TOWN }) {
        const std::string what = "kind " + std::to_string(kind);
        ShowPopupPanel(kind);
        Frame();
        CButton* accept = Popup->GetButton(L"BTN_ACCEPT");
        EXPECT_FALSE(accept->Disabled) << what;
        EmptyTheBox();
        ASSERT_STREQ(L"", Popup->GetEditBox(L"EDB_TEXTBOX")->EditText) << what;
        EXPECT_TRUE(accept->Disabled) << what;
        EXPECT_STREQ(L"", PopupText) << what;
        accept->Disabled = false;              // even a click the GUI let through is no answer
        accept->Clicked = true;
        UpdatePopupPanel();
        accept->Clicked = false;
        EXPECT_EQ(0, PopupResult) << what;
        EXPECT_TRUE(IsPanelVisible(POPUP_PANEL_ID)) << what;
        Click(L"BTN_ACCEPT");
        EXPECT_EQ(0, PopupResult) << what;

        ClickOn(Popup->GetEditBox(L"EDB_TEXTBOX"));   // the click on accept took the focus away
        devices.Press(K_S);
        Frame();
        EXPECT_FALSE(accept->Disabled) << what << ": active in the frame the character was typed";
        devices.Release(K_S);
        Frame();
        EXPECT_STREQ(L"s", PopupText) << what;
        Click(L"BTN_ACCEPT");
        EXPECT_EQ(POPUP_RESULT_ACCEPTED, PopupResult) << what;
        EXPECT_STREQ(L"s", PopupText) << what;
    }
}

// Kind 7 accepted at once answers with the town's name as it was; a name pasted into the
// box (pasting is allowed here only) reaches the opener cut to 63 characters.
TEST_F(PopupPanelTest, TheTownNameBoxAnswersWithItsTextCutTo63)
{
    ShowPopupPanel(POPUP_RENAME_TOWN);
    Frame();
    Click(L"BTN_ACCEPT");
    EXPECT_EQ(POPUP_RESULT_ACCEPTED, PopupResult);
    EXPECT_STREQ(L"Ashford", PopupText);

    const struct {
        int32_t      Kind;
        const wChar* Expected;
    } cases[] = {
        { POPUP_RENAME_TOWN, L"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijk" },
        { POPUP_ENTER_SAVE_NAME, L"a" },       // the paste is refused; only the typed a
    };
    ClipboardText = L"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqr";   // 70
    for (const auto& c : cases) {
        ShowPopupPanel(c.Kind);
        Frame();
        EmptyTheBox();
        devices.HeldVirtualKeys[VK_LCONTROL] = true;
        Key(K_V);
        devices.HeldVirtualKeys[VK_LCONTROL] = false;
        if (c.Kind == POPUP_ENTER_SAVE_NAME) {
            Key(K_A);
        } else {
            EXPECT_EQ(70u, wcslen(Popup->GetEditBox(L"EDB_TEXTBOX")->EditText));
        }
        Click(L"BTN_ACCEPT");
        EXPECT_EQ(POPUP_RESULT_ACCEPTED, PopupResult) << c.Kind;
        EXPECT_STREQ(c.Expected, PopupText) << c.Kind;
    }
}

// Kinds 0, 8 and above 13 get only the common preparation: the texts and layout of the
// opening before stay, the cancel button comes back (kind 10 had hidden it), the text box
// goes (kind 2 had shown it), and the kind is recorded with result 0.
TEST_F(PopupPanelTest, KindsWithoutALayoutKeepTheOneBefore)
{
    const struct {
        int32_t Before;
        int32_t Kind;
    } cases[] = { { POPUP_TOWN_CENTRE_PLACEMENT, 0 }, { POPUP_ENTER_SAVE_NAME, 8 }, { POPUP_QUIT_GAME, 14 } };
    for (const auto& c : cases) {
        ShowPopupPanel(c.Before);
        const std::wstring title = Label(L"LAB_TITLE"), message = Label(L"LAB_TEXT");
        const std::wstring acceptText = ButtonText(Popup->GetButton(L"BTN_ACCEPT"));
        const float acceptX = Popup->GetButton(L"BTN_ACCEPT")->Position.x;
        PopupResult = 2;
        ShowPopupPanel(c.Kind);
        EXPECT_EQ(c.Kind, PopupKind);
        EXPECT_EQ(0, PopupResult);
        EXPECT_TRUE(IsPanelVisible(POPUP_PANEL_ID));
        EXPECT_EQ(title, Label(L"LAB_TITLE")) << c.Kind;
        EXPECT_EQ(message, Label(L"LAB_TEXT")) << c.Kind;
        EXPECT_EQ(acceptText, ButtonText(Popup->GetButton(L"BTN_ACCEPT"))) << c.Kind;
        EXPECT_FLOAT_EQ(308.0f, Popup->GetButton(L"BTN_ACCEPT")->Position.x) << c.Kind << " (was " << acceptX << ")";
        EXPECT_TRUE(Popup->GetButton(L"BTN_CANCEL")->Visible) << c.Kind;
        EXPECT_FALSE(Popup->GetEditBox(L"EDB_TEXTBOX")->Visible) << c.Kind;
        EXPECT_FALSE(Popup->GetEditBox(L"EDB_TEXTBOX")->AllowPaste) << c.Kind;
        HidePanel(POPUP_PANEL_ID);
    }
}

// A text key in no table: the look-up's two lines, and the control shows "ERROR". A
// control missing from the panel file is reported by the look-up and the popup goes on.
TEST_F(PopupPanelTest, MissingTextsAndControlsAreReported)
{
    ClearTextTable(&MainTextList);
    {
        LogCapture log;
        ShowPopupPanel(POPUP_QUIT_GAME);
        for (const char* key : { "GAME_QUIT", "CAP_Confirm", "BTN_CANCEL", "BTN_EXIT" }) {
            EXPECT_TRUE(log.Contains(std::string("Error! GetTextByKeyname 1 KN <") + key + ">")) << key;
            EXPECT_TRUE(log.Contains(std::string("Error! GetTextFromTextListByKeyName GetTextByKeyname base:0 KN <") +
                                     key + ">"))
                << key;
        }
        EXPECT_EQ(L"ERROR", Label(L"LAB_TEXT"));
        EXPECT_EQ(L"ERROR", Label(L"LAB_TITLE"));
        EXPECT_EQ(L"ERROR", ButtonText(Popup->GetButton(L"BTN_ACCEPT")));
    }
    InitTextTables();

    Popup->ReleaseControls();
    Popup->Load(WriteFixture(L"PopupFixtures", L"NoClose.pan",
                             "KeyName: PNL_POPUP\nSize: 600 240\n"
                             "Button: { KeyName: BTN_ACCEPT Type: 1 Position: 0 0 Size: 10 10 }\n")
                    .c_str());
    LogCapture log;
    ShowPopupPanel(POPUP_QUIT_GAME);
    Frame();
    EXPECT_TRUE(log.Contains("BTN_CLOSE")) << log.Text();
    EXPECT_TRUE(log.Contains("EDB_TEXTBOX")) << log.Text();
    EXPECT_TRUE(IsPanelVisible(POPUP_PANEL_ID));
    EXPECT_EQ(0, PopupResult);
}

// From the main menu as a player does it: Quit asks, Cancel and the back key bring the
// menu back with the question cleared, and accepting asks the program to end.
TEST_F(PopupPanelTest, TheMainMenusQuitQuestion)
{
    ShowMainMenuPanel(false);
    Frame();
    for (int way = 0; way < 2; way++) {
        ClickOn(Panel(PANEL_MAIN_MENU)->GetButton(L"BTN_EXITGAME"));
        ASSERT_TRUE(IsPanelVisible(POPUP_PANEL_ID)) << way;
        EXPECT_FALSE(IsPanelVisible(PANEL_MAIN_MENU)) << way;
        EXPECT_EQ(L"Do you really want to quit the game?", Label(L"LAB_TEXT"));
        if (way == 0) {
            Click(L"BTN_CANCEL");
        } else {
            Key(K_ESCAPE);
        }
        Frame();                               // the menu reads the answer in the next pass
        EXPECT_FALSE(IsPanelVisible(POPUP_PANEL_ID)) << way;
        EXPECT_TRUE(IsPanelVisible(PANEL_MAIN_MENU)) << way;
        EXPECT_EQ(0, PopupKind) << way;
        EXPECT_EQ(0, PopupResult) << way;
        EXPECT_EQ(0, ExitRequest) << way;
    }
    ClickOn(Panel(PANEL_MAIN_MENU)->GetButton(L"BTN_EXITGAME"));
    Click(L"BTN_ACCEPT");
    Frame();
    EXPECT_EQ(1, ExitRequest);
}

// The quit question drawn with the data tree's textures and fonts: the picture, its gold
// frame, the title bar with its title, the message, the two captioned plates and the
// close button; the hidden text box draws nothing, and nothing lies outside the window.
TEST_F(PopupPanelTest, TheQuitQuestionIsDrawn)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();              // the panels were loaded for the 1920 x 1080 area
    ShowPopupPanel(POPUP_QUIT_GAME);
    UpdateGuiPanels();
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
        UpdateTextureManager();
        Sleep(1);
    }
    ASSERT_EQ(0, CountTexturesNotReady());
    ASSERT_FLOAT_EQ(212.0f, Popup->Position.x);   // centred on the 1024 x 1024 target
    ASSERT_FLOAT_EQ(392.0f, Popup->Position.y);
    TestRenderTarget target(SIDE);
    const std::vector<uint32_t> pixels = DrawPanelInto(Popup, target);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    const qeFloat2 origin = Popup->Position;
    auto at = [&](float x, float y) { return pixels[(size_t)(origin.y + y) * SIDE + (size_t)(origin.x + x)]; };
    auto channel = [](uint32_t texel, int shift) { return (int)((texel >> shift) & 0xFF); };
    auto expectNear = [&](float x, float y, int r, int g, int b, int tolerance, const char* what) {
        const uint32_t texel = at(x, y);
        EXPECT_NEAR(r, channel(texel, 0), tolerance) << what;
        EXPECT_NEAR(g, channel(texel, 8), tolerance) << what;
        EXPECT_NEAR(b, channel(texel, 16), tolerance) << what;
    };
    // Bright text texels in a rectangle of the window.
    auto brightTexels = [&](float left, float top, float width, float height) {
        int bright = 0;
        for (float y = top; y < top + height; y++) {
            for (float x = left; x < left + width; x++) {
                const uint32_t texel = at(x, y);
                bright += channel(texel, 0) > 190 && channel(texel, 8) > 160;
            }
        }
        return bright;
    };

    // The picture: dark wood, lighter at the top, its grain within a few steps.
    const uint32_t wood = at(30.0f, 150.0f);
    EXPECT_NEAR(52, channel(wood, 0), 10);
    EXPECT_NEAR(41, channel(wood, 8), 10);
    EXPECT_NEAR(28, channel(wood, 16), 10);
    auto meanRed = [&](float y) {
        int sum = 0;
        for (float x = 20.0f; x < 70.0f; x++) {
            sum += channel(at(x, y), 0);
        }
        return sum / 50;
    };
    EXPECT_GT(meanRed(60.0f), meanRed(210.0f) + 8) << "lighter at the top";
    expectNear(9.0f, 120.0f, 196, 150, 72, 12, "the frame's left rim");
    expectNear(300.0f, 218.0f, 196, 150, 72, 12, "the frame's bottom rim");
    expectNear(100.0f, 30.0f, 105, 74, 37, 8, "the title bar");
    expectNear(86.0f, 155.0f, 107, 77, 38, 3, "the cancel plate");    // 0.42, 0.30, 0.15
    expectNear(312.0f, 155.0f, 107, 77, 38, 3, "the accept plate");
    expectNear(557.0f, 18.0f, 92, 41, 26, 3, "the close button");      // 0.36, 0.16, 0.10
    EXPECT_GT(brightTexels(40.0f, 16.0f, 520.0f, 28.0f), 20) << "the title";
    EXPECT_GT(brightTexels(50.0f, 68.0f, 500.0f, 24.0f), 20) << "the message";
    EXPECT_GT(brightTexels(82.0f, 151.0f, 212.0f, 40.0f), 20) << "Cancel";
    EXPECT_GT(brightTexels(308.0f, 151.0f, 212.0f, 40.0f), 20) << "Quit";
    EXPECT_LT(channel(at(145.0f, 110.0f), 0), 100) << "no text box frame";
    EXPECT_EQ(0, brightTexels(50.0f, 96.0f, 500.0f, 50.0f)) << "nothing under the one-line message";
    const uint32_t outside = pixels[(size_t)(origin.y + 100.0f) * SIDE + (size_t)(origin.x - 6.0f)];
    EXPECT_EQ(0, channel(outside, 0) + channel(outside, 8) + channel(outside, 16)) << "left of the window";
}
