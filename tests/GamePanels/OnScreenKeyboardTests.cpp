// The on-screen keyboard (panel 53 and base table 13 of the data tree): the highlight's
// row moves, typing with caps and shift, the cursor, the buffer's capacity, accept and
// cancel.
#include "OnScreenKeyboard.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Sprite.h"
#include "QDL2_GameGlobal.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

// Types on the on-screen keyboard by setting the highlighted key and calling the press function
// directly, then checks the text, cursor, panel and result it leaves behind. Everything goes
// through the global OnScreenKeyboard, so the fixture puts its state back before each of its tests
// and opens it on a buffer holding "Old". The row test runs without the fixture and checks
// highlight moves alone. Panels are reloaded for each fixture test, while the base tables stay
// loaded until the closing environment releases them.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"On-screen keyboard test", true), true);

class KeyboardRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseBase();
    }
};
const auto* const Release = AddFileTestEnvironment(new KeyboardRelease);

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        // Panel 53 is indexed without a check further on, so a shorter list must end the test
        // here.
        ASSERT_GT(PanelTable.ElementNum(), 53u);
        InitOnScreenKeyboard();
        // Caps and shift live in the global and some tests leave caps off, so both are set before
        // each test.
        OnScreenKeyboard.Caps = true;
        OnScreenKeyboard.Shift = false;
        wcscpy(Buffer, L"Old");
        // 7 is neither the accept value 1 nor the cancel value 0, so a result that was never
        // written shows up.
        Result = 7;
        OpenOnScreenKeyboard(Buffer, &Result);
    }
    void TearDown() override
    {
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
    // Highlights a key and presses it.
    void Press(int32_t key)
    {
        // Setting the key directly bypasses row movement. The highlight stays on the pressed key
        // afterwards.
        OnScreenKeyboard.HighlightedKey = key;
        PressKeyboardKey();
    }
    // Room for 259 characters and the terminator.
    wchar_t Buffer[260] = {};
    uint8_t Result = 0;
};

} // namespace

TEST(OnScreenKeyboardRows, EveryKeyMovesUpAndDownByTheLayout)
{
    InitOnScreenKeyboard();
    EXPECT_EQ(44, OnScreenKeyboard.SumRowKeys(6));
    EXPECT_EQ(30, OnScreenKeyboard.SumRowKeys(3));
    // The six rows hold 10, 10, 10, 7, 3 and 4 keys, 44 in all. Key 29 is tenth in its row, so
    // moving down stops at 36, the last of the seven. Up from the first row gives key 0 and down
    // from the last gives key 43, whatever the column.
    struct Case { int32_t From, Down, Up; } cases[] = {
        { 0, 10, 0 },   { 9, 19, 0 },   { 10, 20, 0 },  { 25, 35, 15 }, { 26, 36, 16 }, { 29, 36, 19 },
        { 30, 37, 20 }, { 32, 37, 22 }, { 33, 38, 23 }, { 35, 38, 25 }, { 36, 39, 27 }, { 37, 40, 31 },
        { 38, 41, 34 }, { 39, 42, 36 }, { 40, 43, 37 }, { 41, 43, 38 }, { 42, 43, 39 }, { 43, 43, 39 },
    };
    for (const Case& c : cases) {
        OnScreenKeyboard.HighlightedKey = c.From;
        OnScreenKeyboard.MoveRow(1);
        EXPECT_EQ(c.Down, OnScreenKeyboard.HighlightedKey) << c.From;
        OnScreenKeyboard.HighlightedKey = c.From;
        OnScreenKeyboard.MoveRow(-1);
        EXPECT_EQ(c.Up, OnScreenKeyboard.HighlightedKey) << c.From;
    }
}

// Opening puts the cursor at the end; caps types upper case, shift one upper-case letter,
// neither lower case; keys go in at the cursor.
TEST_F(KeyboardTest, CapsAndShiftChooseTheCaseAndKeysGoInAtTheCursor)
{
    EXPECT_TRUE(PanelTable[KEYBOARD_PANEL]->Visible);
    EXPECT_EQ(3, OnScreenKeyboard.Cursor);
    EXPECT_STREQ(L"Old", OnScreenKeyboard.SavedText);
    Press(10);                                 // q, caps on
    EXPECT_STREQ(L"OldQ", Buffer);
    Press(KEY_CAPS_LOCK);
    EXPECT_FALSE(OnScreenKeyboard.Caps);
    Press(11);                                 // w
    EXPECT_STREQ(L"OldQw", Buffer);
    Press(KEY_SHIFT);
    EXPECT_TRUE(PanelTable[KEYBOARD_PANEL]->GetSpriteHolder(L"SPR_SHIFT")->Visible);
    Press(12);                                 // E once
    Press(13);                                 // r
    EXPECT_STREQ(L"OldQwEr", Buffer);
    EXPECT_FALSE(OnScreenKeyboard.Shift);
    EXPECT_FALSE(PanelTable[KEYBOARD_PANEL]->GetSpriteHolder(L"SPR_SHIFT")->Visible);
    // Two steps back from 7 put the cursor at 5, between w and E.
    Press(KEY_CURSOR_LEFT);
    Press(KEY_CURSOR_LEFT);
    Press(0);                                  // 1 inside the text
    EXPECT_STREQ(L"OldQw1Er", Buffer);
    EXPECT_EQ(6, OnScreenKeyboard.Cursor);
    // From cursor 6 the two presses remove the 1 and then the w.
    Press(KEY_BACKSPACE);
    Press(KEY_BACKSPACE);
    EXPECT_STREQ(L"OldQEr", Buffer);
    EXPECT_EQ(4, OnScreenKeyboard.Cursor);
    // The cursor is at 4 here, so an insert at the cursor would have given "OldQ Er".
    Press(KEY_SPACE);                          // the space goes at the end
    EXPECT_STREQ(L"OldQEr ", Buffer);
    for (int i = 0; i < 20; i++) {
        Press(KEY_CURSOR_RIGHT);
    }
    EXPECT_EQ(7, OnScreenKeyboard.Cursor) << "the cursor stays within the text";
    for (int i = 0; i < 20; i++) {
        Press(KEY_CURSOR_LEFT);
    }
    EXPECT_EQ(0, OnScreenKeyboard.Cursor);
    Press(KEY_BACKSPACE);
    EXPECT_STREQ(L"OldQEr ", Buffer) << "backspace at the start removes nothing";
}

// The caps key swaps the picture's half and the highlight follows into it.
TEST_F(KeyboardTest, TheHighlightSitsOnTheKeyInTheHalfOfTheCase)
{
    CSpriteHolder* highlight = PanelTable[KEYBOARD_PANEL]->GetSpriteHolder(L"SPR_HIGHLIGHT");
    OnScreenKeyboard.HighlightedKey = 11;
    UpdateKeyboardHighlight();
    float rect[4];
    QueryFieldFloat4(KEYBOARD_TABLE, 11, 2, rect);
    EXPECT_FLOAT_EQ(rect[0], highlight->Position.x);
    EXPECT_FLOAT_EQ(rect[2], highlight->Position.y);
    CSprite* sprite = GetSprite(highlight->MainSprite);
    // Taken while caps is on, as the reference for the lower-case half.
    const float upperTop = sprite->SourceRect.z;
    Press(KEY_CAPS_LOCK);
    // Pressing caps moved the highlight to the caps key, so it has to return to 11 before the
    // comparison.
    OnScreenKeyboard.HighlightedKey = 11;
    UpdateKeyboardHighlight();
    EXPECT_FLOAT_EQ(upperTop + KEYBOARD_LOWER_OFFSET, sprite->SourceRect.z);
    EXPECT_FLOAT_EQ(rect[2], highlight->Position.y) << "the place on screen stays";
}

// A full buffer drops what does not fit from the end.
TEST_F(KeyboardTest, TheTextNeverPassesTheCapacity)
{
    // "Old" leaves room for 256 letters, so the last 44 presses must change nothing.
    for (int i = 0; i < 300; i++) {
        Press(10);
    }
    EXPECT_EQ(259u, wcslen(Buffer));
    Press(KEY_CURSOR_LEFT);
    // Inserted at 258, the 1 pushes the final Q out and becomes the last character itself.
    Press(0);
    EXPECT_EQ(259u, wcslen(Buffer));
    EXPECT_EQ(L'1', Buffer[258]);
}

// Both ways of closing hide the panel; the result tells the caller which one was used.
TEST_F(KeyboardTest, AcceptKeepsTheTextAndCancelGivesTheOldOneBack)
{
    Press(10);
    Press(KEY_ACCEPT);
    EXPECT_EQ(1, Result);
    EXPECT_STREQ(L"OldQ", Buffer);
    EXPECT_FALSE(PanelTable[KEYBOARD_PANEL]->Visible);
    EXPECT_EQ(1, QEngine->Options.ActionInputEnabled);

    // Reopening saves the accepted "OldQ", so cancel returns to that and not to the first "Old".
    OpenOnScreenKeyboard(Buffer, &Result);
    Press(11);
    EXPECT_STREQ(L"OldQW", Buffer);
    Press(KEY_CANCEL);
    EXPECT_EQ(0, Result);
    EXPECT_STREQ(L"OldQ", Buffer);
    EXPECT_FALSE(PanelTable[KEYBOARD_PANEL]->Visible);
}
