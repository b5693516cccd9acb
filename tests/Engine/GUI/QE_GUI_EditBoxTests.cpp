// Edit boxes: typing under each sorting rule and keyboard scheme, caret moves, key
// repeat against a scripted clock, limits, paste of long, empty and unreadable
// clipboards, focus and Enter, blocks with too few entries, and the width limit, caret
// place and shown part measured with a real font.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Text.h"
#include "QE_RenderDevice.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

// Drives CEditBox one frame at a time with scripted keys, clock, clipboard and cursor, then reads
// the box's fields, its sprites and, in one test, drawn pixels. Type passes a list of keys to
// Frame, which puts one key into the shared Input, runs Update on the box, clears the key and
// moves the clock on. The clock and clipboard stand in file-level variables behind two hooks,
// which the fixture's SetUp installs before a test and TearDown takes out again. Tests that
// measure text also need the fonts, which the first of them creates and a test environment
// releases at the end.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Edit box test", true), true);

// Frees the GUI and then the fonts once, after the tests, not after each one. Fonts made by one
// test therefore stay for the next, which is why the measuring tests call CreateFonts just when
// GetFontCount() is 0.
class GuiReleaseEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
    }
};
const auto* const GuiRelease = AddFileTestEnvironment(new GuiReleaseEnvironment);

// Time in microseconds. The hooks are free functions with no object to hold state, so their state
// lives at file level and SetUp must put it back before each test.
int64_t     ClockNow = 0;
int64_t     ScriptedClock() { return ClockNow; }
std::wstring ClipboardText;
bool        ClipboardReadable = true;
int         ClipboardReads = 0;

// Ends the text before the readable check, so a failed read still leaves an empty string and not
// old buffer contents. The capacity must be at least 1, because text[0] is written
// unconditionally.
bool ScriptedClipboard(wChar* text, int capacity)
{
    ClipboardReads++;
    text[0] = 0;
    if (!ClipboardReadable) {
        return false;
    }
    int i = 0;
    // Copies at most capacity - 1 characters and leaves the last place for the terminator: with a
    // capacity of 4, "abcdef" arrives as "abc".
    for (; i < capacity - 1 && i < (int)ClipboardText.size(); i++) {
        text[i] = ClipboardText[i];
    }
    text[i] = 0;
    return true;
}

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QEngine, Input and GuiMouseFree outlive a test, so whatever an earlier test changed in
        // them has to be set again here before the box runs its first frame.
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->WindowFocused = 1;
        QEngine->FrameDelta = 0.016f;
        Input.Cursor = MouseCursor{};
        Input.newKeyPressed = 0;
        Input.keyboardScheme = 0;
        // A click test leaves this false, since the box takes the pointer; without the reset the
        // next test would begin with the pointer already taken.
        GuiMouseFree = true;
        ClockNow = 10000000;
        ClipboardText.clear();
        ClipboardReadable = true;
        ClipboardReads = 0;
        SetEditBoxClock(ScriptedClock);
        SetEditBoxClipboardReader(ScriptedClipboard);
        ResetKeyRepeat();
        MakeBox(Box);
    }
    // Box is not one of the panel's controls, so its sprites are released separately from
    // Panel.ReleaseControls. The hooks are set to nullptr so that later code does not go on with
    // this file's clock and clipboard.
    void TearDown() override
    {
        Box.ReleaseSprites();
        Panel.ReleaseControls();
        SetEditBoxClock(nullptr);
        SetEditBoxClipboardReader(nullptr);
        Input.keyboardScheme = 0;
    }
    // A box of three entries (background, text, caret) at (10, 10), 100 x 20, with the focus.
    static void MakeBox(CEditBox& box)
    {
        // The order of the entries matters: the tests read entry 1 as the text and entry 2 as the
        // caret.
        for (int i = 0; i < 3; i++) {
            int32_t id = CreateSprite();
            GetSprite(id)->Init();
            if (i == 1) {
                GetSprite(id)->Kind = SpriteKindText;
                // No text entry is attached. The width test below expects such a box to measure
                // with font 0; the last test attaches real entries to check other fonts.
                GetSprite(id)->TextEntry = -1;
            }
            *box.Sprites.Add(new int32_t) = id;
        }
        // Both positions are set by hand because this box belongs to no panel that could place it.
        box.Position = box.ScreenPosition = qeFloat2(10.0f, 10.0f);
        box.Size = qeFloat2(100.0f, 20.0f);
        // Typing tests can start at once, without a click first; tests about taking the focus set
        // this back to false.
        box.HasFocus = true;
    }
    // One frame per key; the clock moves on by 20 ms a frame.
    void Type(const std::vector<int32_t>& keys)
    {
        for (int32_t key : keys) {
            Frame(key);
        }
    }
    // The key is cleared after Update, so a later direct Update does not see the same press again.
    // The clock moves last, so a key is handled at the time the frame began.
    void Frame(int32_t key)
    {
        Input.newKeyPressed = key;
        Box.Update();
        Input.newKeyPressed = 0;
        ClockNow += 20000;
    }
    // Narrows each character to char for readable comparisons, which is right just for the plain
    // ASCII texts used here.
    std::string Text() const
    {
        std::string text;
        for (const wChar* c = Box.EditText; *c; c++) text += (char)*c;
        return text;
    }

    ScriptedInputBackend Keys;
    CEditBox             Box;
    CGuiPanel            Panel;
};

// These codes go into Input.newKeyPressed, while Keys.HeldVirtualKeys is indexed by the Windows
// VK_ codes. The two numberings must not be mixed. The minus on the main block (12) and the
// subtract key (74) are separate keys.
const int32_t K_1 = 2, K_2 = 3, K_5 = 6, K_MINUS = 12, K_BACK = 14, K_E = 18, K_O = 24, K_H = 35, K_L = 38,
              K_COMMA = 51, K_PERIOD = 52, K_SLASH = 53, K_SPACE = 57, K_SUBTRACT = 74, K_RETURN = 28,
              K_LEFT = 203, K_RIGHT = 205, K_V = 47;

} // namespace

TEST_F(EditBoxTest, TypingFollowsTheSortingRule)
{
    struct Case {
        int32_t              Sort;
        bool                 Shift;
        std::vector<int32_t> Keys;
        const char*          Expected;
        const char*          What;
    };
    // Each row starts from an empty text, so position counts. In the "-12" row the first minus
    // meets an empty text and is taken; the second comes after "-12" and is refused, as are the
    // point and the letter.
    const Case cases[] = {
        { 0, false, { K_H, K_E, K_L, K_L, K_O, K_1, K_SPACE, K_PERIOD, K_COMMA, K_SUBTRACT }, "hello1 .,-", "free text" },
        { 0, true, { K_H, K_1, K_SLASH, K_SUBTRACT }, "H!__", "Shift: capitals, '!', '_' twice" },
        { 5, false, { K_H, K_PERIOD, K_COMMA, K_SPACE, K_SUBTRACT, K_2 }, "2", "digits only" },
        { 5, true, { K_1, K_SLASH }, "", "digits only: Shift+1 types nothing, not even the digit" },
        { 1, false, { K_SUBTRACT, K_1, K_2, K_SUBTRACT, K_PERIOD, K_H }, "-12", "a number: minus only in front" },
        { 1, false, { K_1, K_2, K_SUBTRACT }, "12", "a number: minus after digits refused" },
        { 2, false, { K_1, K_PERIOD, K_5, K_PERIOD }, "1.5", "decimal: a second point refused" },
        { 2, false, { K_1, K_PERIOD, K_5, K_COMMA, K_PERIOD, K_H }, "1.5,.", "decimal: one more point after a comma" },
        { 3, false, { K_H, K_PERIOD, K_2, K_SPACE }, ".2 ", "no letters" },
        { 9, false, { K_H, K_PERIOD, K_2 }, ".2", "an unknown rule acts as 3" },
        { 4, false, { K_H, K_PERIOD, K_COMMA, K_SPACE, K_E }, "h e", "name: letters and spaces" },
        { 4, true, { K_1 }, "", "name: Shift+1 types nothing" },
    };
    for (const Case& c : cases) {
        // The silent form clears the text without reporting a change, and the box is reused from
        // row to row.
        Box.SetText(L"", true);
        Box.TextSort = c.Sort;
        // Written for every row, so a row without Shift also lets go of the key that the row
        // before may have held.
        Keys.HeldVirtualKeys[VK_LSHIFT] = c.Shift;
        Type(c.Keys);
        EXPECT_EQ(c.Expected, Text()) << c.What;
    }
}

TEST_F(EditBoxTest, KeyboardSchemesMoveTheirLetters)
{
    struct Case {
        int         Scheme;
        const char* Expected;
    };
    const Case cases[] = { { 0, "qwyaz" }, { 1, "azyqw" }, { 2, "qwzay" }, };
    for (const Case& c : cases) {
        Box.SetText(L"", true);
        Input.keyboardScheme = c.Scheme;
        // The same five keys are pressed under each scheme and read off by place. Scheme 0 gives
        // q, w, y, a, z; scheme 2 gives q, w, z, a, y, so there just keys 21 and 44 change places.
        Type({ 16, 17, 21, 30, 44 });
        EXPECT_EQ(c.Expected, Text()) << "scheme " << c.Scheme;
    }
}

TEST_F(EditBoxTest, WidthLimitCaretAndShownPartFollowTheMeasuredText)
{
    if (GetFontCount() == 0) {
        CreateFonts();                         // the data tree's English table
    }
    const GuiFont* font = GetFont(0);
    ASSERT_NE(nullptr, font);
    const float three = LenText(font, L"hhh");
    // Guards the test itself: if the letters had no width, any number of them would fit and the
    // limit could not be seen to work.
    ASSERT_GT(three, LenText(font, L"hh")) << "a real font gives the letters widths";

    Box.TextLimitOnWidth = true;
    // The shown part is checked further down against WidthLimit - 2. Adding 2.5 thus leaves half a
    // unit beyond three letters, too little for a fourth.
    Box.WidthLimit = three + 2.5f;             // room for three letters and not four
    Type({ K_H, K_H, K_H, K_H, K_H });
    EXPECT_EQ("hhh", Text()) << "a letter that would make the text wider than the box is taken back";
    const CSprite* text = GetSprite(*Box.Sprites[1]);
    const CSprite* caret = GetSprite(*Box.Sprites[2]);
    EXPECT_FLOAT_EQ(text->Trans.x + three, caret->Trans.x) << "the caret stands after the measured text";
    // One step left puts the caret after two of the three letters; the text sprite's own position
    // is the fixed point it is measured from.
    Type({ K_LEFT });
    EXPECT_FLOAT_EQ(text->Trans.x + LenText(font, L"hh"), caret->Trans.x);

    // Seven letters now go into room for three, so the start of the shown part has to move on for
    // the caret to stay in view.
    Box.SetText(L"", true);
    Box.TextLimitOnWidth = false;
    Type({ K_H, K_H, K_H, K_H, K_H, K_H, K_H });
    EXPECT_EQ("hhhhhhh", Text()) << "without the limit the text goes on";
    EXPECT_GT(Box.FirstVisibleChar, 0) << "the shown part scrolls with the caret";
    // VisibleTextBuffer is not a member of the box, so it is read straight after this box's
    // Update, before another box could be updated.
    EXPECT_LE(LenText(font, VisibleTextBuffer), Box.WidthLimit - 2.0f) << "and fits the box";
    EXPECT_GT(LenText(font, VisibleTextBuffer), 0.0f);
}

// A click right of the text puts the caret at its end, but a click measures at most 127
// shown characters: in a longer text the caret stops after the 127th.
TEST_F(EditBoxTest, AClickPlacesTheCaretWithinThe127FirstShownCharacters)
{
    if (GetFontCount() == 0) {
        CreateFonts();
    }
    struct Case {
        int         Length;
        int         Expected;
        const char* What;
    };
    // The three lengths stand below, at and above the limit. With 200 letters the caret splits the
    // text into 127 before and 73 after.
    const Case cases[] = {
        { 100, 100, "a shorter text: at its end" },
        { 127, 127, "exactly 127 characters: at its end" },
        { 200, 127, "a longer text: after the 127th character" },
    };
    for (const Case& c : cases) {
        Box.HasFocus = false;
        // Wide enough for 200 letters, so that the 127 character limit and not the box's width
        // decides where the caret stops.
        Box.Size = qeFloat2(20000.0f, 20.0f);
        Box.WidthLimit = 20000.0f;
        Box.SetText(std::wstring((size_t)c.Length, L'h').c_str(), true);
        // With the view at the start, a place in the shown part is the same as a place in the
        // whole text.
        Box.FirstVisibleChar = 0;
        // The click of the row before took the pointer, and a box is not offered a click while the
        // pointer is taken.
        GuiMouseFree = true;
        // The box spans x from 10 to 20010 and y from 10 to 30, so this point is inside it but far
        // right of the letters.
        Input.Cursor.renderPos = qeFloat2(19000.0f, 20.0f);
        Input.Cursor.leftPressed = 1;
        Frame(0);
        Input.Cursor.leftPressed = 0;
        // Checked first, because the caret lengths below say something about the click just when
        // the box accepted it.
        ASSERT_TRUE(Box.Pressed) << c.What;
        EXPECT_EQ((size_t)c.Expected, wcslen(Box.TextBeforeCaret)) << c.What;
        EXPECT_EQ((size_t)(c.Length - c.Expected), wcslen(Box.TextAfterCaret)) << c.What;
    }
}

TEST_F(EditBoxTest, CaretMovesSplitTheText)
{
    // Typing gives "hel"; two steps left put the caret after the h, and the o goes in there: "ho"
    // before the caret, "el" after it.
    Type({ K_H, K_E, K_L, K_LEFT, K_LEFT, K_O });
    EXPECT_EQ("hoel", Text());
    EXPECT_EQ(std::wstring(L"ho"), Box.TextBeforeCaret);
    // Two steps right reach the end of "hoel" and the third has nowhere to go, so the 1 is added
    // at the end. The six steps left below do the same at the start of a text of five characters.
    Type({ K_RIGHT, K_RIGHT, K_RIGHT, K_1 });
    EXPECT_EQ("hoel1", Text()) << "moving right past the end does nothing";
    Type({ K_LEFT, K_LEFT, K_LEFT, K_LEFT, K_LEFT, K_LEFT, K_2 });
    EXPECT_EQ("2hoel1", Text()) << "moving left past the start does nothing";
    // The argument is the number of characters before the caret: 3 splits "2hoel1" into "2ho" and
    // "el1".
    Box.SetCaret(3);
    EXPECT_EQ(std::wstring(L"2ho"), Box.TextBeforeCaret);
    EXPECT_EQ(std::wstring(L"el1"), Box.TextAfterCaret);
}

TEST_F(EditBoxTest, HeldBackspaceRepeatsAfterHalfASecondAtMostEvery50ms)
{
    Box.SetText(L"abcdefghij", true);
    Keys.HeldVirtualKeys[VK_BACK] = true;
    struct Step {
        int64_t     At;                        // microseconds after the press
        int32_t     Key;                       // this frame's key
        size_t      Length;
        const char* What;
    };
    // Held keys are polled at least 50 ms apart, and a poll deletes once half a second has passed.
    // The poll at 520 ms deletes, 540 ms is just 20 ms later and does nothing, and 580 and 640 ms
    // are 60 ms after the poll before them, which takes the length from 8 to 7 to 6.
    const Step steps[] = {
        { 0, K_BACK, 9, "the press deletes at once" },
        { 16000, 0, 9, "less than 50 ms after the last poll" },
        { 100000, 0, 9, "held, but not yet half a second" },
        { 460000, 0, 9, "still under half a second" },
        { 520000, 0, 8, "half a second held: repeats" },
        { 540000, 0, 8, "less than 50 ms after that poll" },
        { 580000, 0, 7, "the next poll" },
        { 640000, 0, 6, "and the next" },
    };
    const int64_t start = ClockNow;
    for (const Step& s : steps) {
        // Sets the time outright and calls Update directly, since Frame would add its own 20 ms
        // and shift the steps.
        ClockNow = start + s.At;
        Input.newKeyPressed = s.Key;
        Box.Update();
        EXPECT_EQ(s.Length, wcslen(Box.EditText)) << s.What;
    }
    Keys.HeldVirtualKeys[VK_BACK] = false;
    // 60 ms after the last poll, so a key still held would delete again here; the unchanged length
    // shows that the release was seen.
    ClockNow = start + 700000;
    Input.newKeyPressed = 0;
    Box.Update();
    EXPECT_EQ(6u, wcslen(Box.EditText)) << "released";
}

TEST_F(EditBoxTest, OnePressOfTheMinusKeyEntersOneMinus)
{
    // The key is visible to the box in two ways, as this frame's new key and as a held virtual key
    // over three frames. Together they must give one character, and 40 ms of holding is far below
    // the repeat delay.
    Keys.HeldVirtualKeys[VK_OEM_MINUS] = true;
    Frame(K_MINUS);
    Frame(0);
    Frame(0);
    Keys.HeldVirtualKeys[VK_OEM_MINUS] = false;
    Frame(0);
    EXPECT_EQ("-", Text());
}

TEST_F(EditBoxTest, LimitByNumberTakesTheInsertionBack)
{
    struct Case {
        int32_t Limit;
        size_t  Length;
    };
    // With six keys typed, a limit of 5 takes the sixth back and a limit of 6 lets it stay. The
    // rows 0, -1 and 2048 leave the six characters alone.
    const Case cases[] = { { 5, 5 }, { 0, 6 }, { -1, 6 }, { 2048, 6 }, { 6, 6 } };
    for (const Case& c : cases) {
        Box.SetText(L"", true);
        Box.TextLimitByNumber = c.Limit;
        Type({ K_1, K_2, K_1, K_2, K_1, K_2 });
        EXPECT_EQ(c.Length, wcslen(Box.EditText)) << "limit " << c.Limit;
    }
}

TEST_F(EditBoxTest, PasteInsertsTheClipboardLiterally)
{
    struct Case {
        std::wstring Clipboard;
        bool         Readable;
        bool         Allow;
        int32_t      Sort;
        std::string  Expected;
        int16_t      Action;
        const char*  What;
    };
    const std::wstring longText(3000, L'x');
    // The box starts as "1" with the caret at its end, so a paste is added behind it. An empty but
    // readable clipboard counts as an edit although the text stays the same, while an unreadable
    // one reports no action. The "%s" shows that the pasted text is not used as a format string.
    const Case cases[] = {
        { L"Ab c%s", true, true, 5, "1Ab c%s", EDIT_ACTION_EDITED, "not filtered by the rule, copied literally" },
        { L"", true, true, 0, "1", EDIT_ACTION_EDITED, "an empty clipboard" },
        { L"zz", false, true, 0, "1", EDIT_ACTION_NONE, "an unreadable clipboard is no edit" },
        { L"zz", true, false, 0, "1", EDIT_ACTION_NONE, "paste not allowed" },
        { L"zz", true, true, 4, "1v", EDIT_ACTION_EDITED, "names: Ctrl+V types v" },
    };
    for (const Case& c : cases) {
        Box.SetText(L"1", true);
        Box.AllowPaste = c.Allow;
        Box.TextSort = c.Sort;
        ClipboardText = c.Clipboard;
        ClipboardReadable = c.Readable;
        // Control is held for the one frame with the V key and let go again, so that it does not
        // reach the next row.
        Keys.HeldVirtualKeys[VK_LCONTROL] = true;
        Frame(K_V);
        Keys.HeldVirtualKeys[VK_LCONTROL] = false;
        EXPECT_EQ(c.Expected, Text()) << c.What;
        EXPECT_EQ(c.Action, Box.LastAction) << c.What;
    }
    Box.SetText(L"ab", true);
    Box.TextSort = 0;
    Box.AllowPaste = true;
    ClipboardText = longText;
    ClipboardReadable = true;
    // The right Control key is used here, so both Control keys are covered.
    Keys.HeldVirtualKeys[VK_RCONTROL] = true;
    Frame(K_V);
    // Two characters are there already, so 2045 of the 3000 fit and the text ends at 2047. The
    // checks on the first and last character show that the old text stayed in front and the paste
    // reached the end.
    EXPECT_EQ(2047u, wcslen(Box.EditText)) << "a long clipboard fills the text and stops";
    EXPECT_EQ(L'a', Box.EditText[0]);
    EXPECT_EQ(L'x', Box.EditText[2046]);
}

TEST_F(EditBoxTest, ClickFocusEnterAndReleaseOutside)
{
    Box.HasFocus = false;
    Box.SetText(L"abc", true);
    // Inside the box, which spans x from 10 to 110 and y from 10 to 30.
    Input.Cursor.renderPos = qeFloat2(50.0f, 20.0f);
    Input.Cursor.leftPressed = 1;
    Frame(0);
    // Input keeps what it was given, so the button must be cleared by hand or the next frame would
    // count as another click.
    Input.Cursor.leftPressed = 0;
    EXPECT_TRUE(Box.Pressed);
    EXPECT_TRUE(Box.TookFocus);
    EXPECT_TRUE(Box.HasFocus);
    EXPECT_FALSE(GuiMouseFree) << "the box takes the pointer";
    EXPECT_FALSE(Box.TextChanged);
    Frame(K_RETURN);
    EXPECT_TRUE(Box.EnterPressed);
    EXPECT_TRUE(Box.FocusLost);
    EXPECT_FALSE(Box.HasFocus);
    Frame(0);
    EXPECT_FALSE(Box.EnterPressed) << "one frame only";
    // A Transparent of 0 means invisible: the caret sprite stays in the box and is hidden through
    // this value.
    EXPECT_FLOAT_EQ(0.0f, GetSprite(*Box.Sprites[2])->Transparent) << "no caret without the focus";

    // Puts the focus and the free pointer back by hand, since Enter and the click above took them
    // away, so the right release is what ends the focus this time.
    Box.HasFocus = true;
    GuiMouseFree = true;
    Input.Cursor.renderPos = qeFloat2(300.0f, 300.0f);
    Input.Cursor.rightReleased = 1;
    Frame(0);
    EXPECT_TRUE(Box.FocusLost) << "a right release outside takes the focus away";
    EXPECT_FALSE(Box.HasFocus);
}

TEST_F(EditBoxTest, SetTextReportsAChangeUnlessSilent)
{
    // SetText works without the focus. The change is reported by the next Update and lasts for
    // that one frame, so a reader has to look at TextChanged in every frame.
    Box.HasFocus = false;
    Box.SetText(L"quiet", true);
    Frame(0);
    EXPECT_FALSE(Box.TextChanged);
    Box.SetText(L"loud", false);
    Frame(0);
    EXPECT_TRUE(Box.TextChanged);
    Frame(0);
    EXPECT_FALSE(Box.TextChanged);
}

TEST_F(EditBoxTest, ShownPartNeverStartsPastTheText)
{
    Box.SetText(L"a long text that was shown from its middle", true);
    // Places the start of the view at character 30, then shortens the text to two. If that start
    // were kept, the shown part would be read from beyond the end of the text; after the frame it
    // may be 2 at most.
    Box.FirstVisibleChar = 30;
    Box.SetText(L"ab", true);
    Frame(0);
    EXPECT_LE(Box.FirstVisibleChar, 2);
}

TEST_F(EditBoxTest, BlocksAreReadAndBoxesWithTooFewEntriesAreDisabled)
{
    // Must exist before Load, because the messages about the faulty block are written while the
    // panel is read.
    LogCapture log;
    Panel.Load(WriteFixture(L"EditBoxFixtures", L"boxes.pan",
                            "EditBox: EDB_Frame { KeyName: EDB_Frame Type: 1 Position: 20 30 Size: 200 24 TextSort: 4 "
                            "TextLimitByNumber: 12 ReadOnly: 0 TextLimitOnWidth: 1\n"
                            "  Sprite: { SourceRect: 0 8 0 24 } Sprite: { SourceRect: 8 16 0 24 } "
                            "Sprite: { SourceRect: 16 20 0 24 }\n"
                            "  Text: { Text: Town Width: 180 }\n"
                            "  Sprite: { SourceRect: 0 2 0 20 }\n"
                            "}\n"
                            "EditBox: EDB_Few { KeyName: EDB_Few Sprite: { SourceRect: 0 8 0 8 } }\n"
                            "SpriteHolder: { KeyName: SPR_After }\n")
                   .c_str());
    ASSERT_EQ(2u, Panel.EditBox.ElementNum());
    CEditBox* frame = Panel.EditBox[0];
    EXPECT_EQ(4, frame->TextSort);
    EXPECT_EQ(12, frame->TextLimitByNumber);
    EXPECT_TRUE(frame->TextLimitOnWidth);
    EXPECT_FALSE(frame->EntriesMissing);
    ASSERT_EQ(5u, frame->Sprites.ElementNum());
    EXPECT_FLOAT_EQ(20.0f, GetSprite(*frame->Sprites[0])->Trans.x) << "left cap at the box's corner";
    EXPECT_FLOAT_EQ(28.0f, GetSprite(*frame->Sprites[1])->Trans.x);
    // The middle piece fills what the caps leave: 200 - 8 - 4 = 188 wide, from a source 8 wide, so
    // the scale is 23.5. The right cap then starts at 20 + 200 - 4 = 216.
    EXPECT_FLOAT_EQ((200.0f - 8.0f - 4.0f) / 8.0f, GetSprite(*frame->Sprites[1])->Scale.x);
    EXPECT_FLOAT_EQ(216.0f, GetSprite(*frame->Sprites[2])->Trans.x) << "right cap at the far end";
    EXPECT_EQ(SpriteKindText, GetSprite(*frame->Sprites[3])->Kind);
    EXPECT_FALSE(log.Contains("Error, Editbox of type <1> not implemented"));

    CEditBox* few = Panel.EditBox[1];
    EXPECT_TRUE(few->EntriesMissing);
    EXPECT_TRUE(log.Contains("Error! CEditBox::Load <EDB_Few> has 1 entries, needs 3"));
    EXPECT_TRUE(log.Contains("Error, Editbox of type <0> not implemented"));
    // With the focus and a key both given, the missing entries are the one thing left to stop the
    // typing.
    few->HasFocus = true;
    Input.newKeyPressed = K_1;
    few->Update();
    EXPECT_EQ(std::wstring(L""), few->EditText) << "a disabled box takes no keys";
    // The block after the faulty one is still read, so a box with too few entries does not end the
    // loading of the panel.
    ASSERT_EQ(1u, Panel.SpriteHolder.ElementNum());
}

// A clone is a whole edit box: its own sprites and text entries, the prototype's text,
// settings and edit state, no focus and no input of this frame.
TEST_F(EditBoxTest, CloneCopiesTheWholeBoxWithSpritesAndTextsOfItsOwn)
{
    Panel.Load(WriteFixture(L"EditBoxFixtures", L"clone.pan",
                            "EditBox: EDB_Name { KeyName: EDB_Name Position: 20 30 Size: 200 24 TextSort: 4 "
                            "TextLimitByNumber: 12 ReadOnly: 0 TextLimitOnWidth: 1\n"
                            "  Sprite: { SourceRect: 0 8 0 24 } Text: { Text: Town Width: 180 } "
                            "Sprite: { SourceRect: 0 2 0 20 } }\n")
                   .c_str());
    ASSERT_EQ(1u, Panel.EditBox.ElementNum());
    CEditBox* prototype = Panel.EditBox[0];
    prototype->SetText(L"Harbour", true);
    prototype->SetCaret(3);
    // Set on the prototype on purpose: the clone's false values further down then show that these
    // states were not copied, not merely that they were never set.
    prototype->HasFocus = prototype->EnterPressed = prototype->Pressed = true;
    const int32_t index = Panel.CloneEditBox(L"EDB_Name");
    ASSERT_EQ(1, index);
    const CEditBox* clone = Panel.EditBox[1];
    EXPECT_EQ(std::wstring(L"Harbour"), clone->EditText);
    EXPECT_EQ(std::wstring(L"Har"), clone->TextBeforeCaret);
    EXPECT_EQ(std::wstring(L"bour"), clone->TextAfterCaret);
    EXPECT_EQ(4, clone->TextSort);
    EXPECT_EQ(12, clone->TextLimitByNumber);
    EXPECT_TRUE(clone->TextLimitOnWidth);
    EXPECT_FALSE(clone->ReadOnly);
    EXPECT_FALSE(clone->EntriesMissing);
    EXPECT_FALSE(clone->HasFocus);
    EXPECT_FALSE(clone->EnterPressed);
    EXPECT_FALSE(clone->Pressed);
    EXPECT_STREQ(L"", clone->KeyName) << "a clone is addressed by its index";
    EXPECT_GT(clone->DrawOrder, prototype->DrawOrder);
    ASSERT_EQ(prototype->Sprites.ElementNum(), clone->Sprites.ElementNum());
    // Shared sprite numbers would let one box move or release the sprites of the other.
    for (uint32_t i = 0; i < clone->Sprites.ElementNum(); i++) {
        EXPECT_NE(*prototype->Sprites[i], *clone->Sprites[i]) << "sprite " << i;
    }
    const CSprite* ownText = GetSprite(*clone->Sprites[1]);
    const CSprite* protoText = GetSprite(*prototype->Sprites[1]);
    ASSERT_EQ(SpriteKindText, ownText->Kind);
    EXPECT_NE(protoText->TextEntry, ownText->TextEntry) << "a text entry of its own";
    Panel.EditBox[1]->SetText(L"Mill", true);
    EXPECT_EQ(std::wstring(L"Harbour"), prototype->EditText) << "the prototype keeps its text";
}

// A plain TEST runs without the fixture's SetUp, so the root, the frame time, the cursor and the
// key are set here.
TEST(EditBoxDraw, CaretShowsOnlyWithTheFocus)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 64;
    PrepareGuiRoot();
    PrepareGuiDraw(side);
    QEngine->FrameDelta = 0.05f;               // the caret shows in the first half of its blink
    Input.Cursor = MouseCursor{};
    Input.newKeyPressed = 0;
    CreateDirectoryW(L"EditBoxFixtures", nullptr);
    // Yellow is red and green together, so the two low bytes are red and green and alpha is the
    // top byte.
    const uint32_t black = 0xFF000000u, yellow = 0xFF00FFFFu;
    // The texture has to be on disk before the panel is loaded, since the caret's block names it.
    WriteFileBytes(L"EditBoxFixtures\\Yellow.dds", SolidDds(8, yellow));
    CGuiPanel panel;
    panel.Load(WriteFixture(L"EditBoxFixtures", L"draw.pan",
                            "Size: 64 64\n"
                            "EditBox: { Position: 8 8 Size: 40 16 Sprite: { SourceRect: 0 8 0 8 } Text: { } "
                            "Sprite: { Texture: EditBoxFixtures\\Yellow.dds SourceRect: 0 8 0 8 Scale: 0.25 2 } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.EditBox.ElementNum());
    CEditBox* box = panel.EditBox[0];

    TestRenderTarget target(side);
    ASSERT_NE(nullptr, target.Texture);
    for (bool focus : { true, false }) {
        box->HasFocus = focus;
        // The blink starts from 0 in both passes; otherwise the caret could be missing because of
        // its blink and not for want of focus.
        box->BlinkTime = 0.0f;
        box->Update();
        const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
        ASSERT_EQ(pixels.size(), (size_t)(side * side));
        // Pixels are stored row by row. The caret's 8 x 8 source scaled by 0.25 and 2 covers 2 x
        // 16 from (8, 8), so column 8 of row 16 lies on it and column 20 does not.
        EXPECT_EQ(focus ? yellow : black, pixels[16 * side + 8]) << "the caret at the text's start, focus " << focus;
        EXPECT_EQ(black, pixels[16 * side + 20]) << "right of the caret, focus " << focus;
    }
    panel.ReleaseControls();
}

// A box measures its text with the font of its own text entry and shows as much as that
// entry is wide: the width limit, the caret and the shown part all follow the font the
// block chose, and the text colour goes to the entry.
TEST_F(EditBoxTest, MeasuresWithTheFontAndWidthOfItsTextEntry)
{
    if (GetFontCount() == 0) {
        CreateFonts();                         // the data tree's English table
    }
    ASSERT_GE(GetFontCount(), 2);
    // If both fonts measured alike, a box that used the wrong one would still pass.
    ASSERT_NE(LenText(GetFont(0), L"hhh"), LenText(GetFont(1), L"hhh")) << "the fonts must measure differently";
    const int32_t fonts[] = { 0, 1 };
    for (int32_t fontId : fonts) {
        const GuiFont* font = GetFont(fontId);
        const float    three = LenText(font, L"hhh");
        CSprite*       text = GetSprite(*Box.Sprites[1]);
        text->Trans = qeFloat2(10.0f, 10.0f);
        text->TextEntry = AddText(10.0f, 10.0f, three + 2.5f, 25.0f, L"", L"", qeFloat4(1, 1, 1, 1), taLeft, fontId, 0, 1.0f);
        ASSERT_GE(text->TextEntry, 0);
        Box.SetText(L"", true);
        // The pass with the first font leaves the view scrolled, so it goes back to the start
        // before the second.
        Box.FirstVisibleChar = 0;
        Box.WidthLimit = three + 2.5f;
        Box.TextLimitOnWidth = true;
        Box.HasFocus = true;
        Type({ K_H, K_H, K_H, K_H, K_H });
        EXPECT_EQ("hhh", Text()) << "font " << fontId << ": three letters fit, the fourth is taken back";
        EXPECT_FLOAT_EQ(10.0f + three, GetSprite(*Box.Sprites[2])->Trans.x) << "font " << fontId;

        Box.TextLimitOnWidth = false;
        Type({ K_H, K_H, K_H, K_H });
        EXPECT_GT(Box.FirstVisibleChar, 0) << "font " << fontId << ": the view scrolls within the entry's width";
        // The entry is three + 2.5 wide and 2 of that is kept free, which leaves three + 0.5 for
        // the shown letters.
        EXPECT_LE(LenText(font, VisibleTextBuffer), three + 0.5f) << "font " << fontId;

        // Green and blue differ from the white the entry was made with, so reading them back shows
        // that the new colour arrived.
        Box.SetTextColor(qeFloat4(1.0f, 0.0f, 0.5f, 1.0f));
        {
            // The lock is held for as long as the entry pointer is used, since the pointer leads
            // into the shared text table; the inner block ends both together.
            std::lock_guard<std::mutex> lock(GuiTextTableMutex);
            const GuiTextEntry*         entry = GetTextEntry(text->TextEntry);
            ASSERT_NE(nullptr, entry);
            EXPECT_EQ(fontId, entry->FontId);
            EXPECT_FLOAT_EQ(0.0f, entry->Color.y) << "font " << fontId << ": the colour reaches the entry";
            EXPECT_FLOAT_EQ(0.5f, entry->Color.z);
        }
        text->TextEntry = -1;                  // the box's teardown must not reach the entry of this case
    }
}
