// Style sheets: class objects and their blocks, and the three inheritance passes for
// sprite holders, three- and nine-part holders, progress bars, buttons and the buttons of
// check boxes, radio buttons and scroll bars.
#include "QE_GUI_Panel.h"
#include "QE_GUI_Styles.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The same folder name is spelled out in the PanelStyleSheet lines of the tests, so a change here
// must be made there too.
const wchar_t* const Folder = L"StylesFixtures";

// Blocks without Class: are generic prototypes, Class: blocks are class objects, and the
// SpriteHolder with Class: Warm is a prototype that applies to users of that class. Sizes and
// colours differ from source to source (11 and 0.1 grey, 22 and red, 0.5 grey), so a wrong value
// in a control tells which pass supplied it.
const char* const SheetA =
    "SpriteHolder: { Size: 11 11 Color: 0.1 0.1 0.1 Sprite: { SourceRect: 0 4 0 4 Trans: 3 5 BlendMod: 2 } "
    "Sprite: { SourceRect: 0 8 0 8 } }\n"
    "Class: Warm { Color: 1 0 0 Size: 22 22 Horizontal: 0 BarPosition: 7 Width: 4 "
    "Sprite: { SourceRect: 0 16 0 16 Color: 0 1 0 } }\n"
    "Class: Cold { Color: 0 0 1 }\n"
    "SpriteHolder: { Class: Warm Color: 0.5 0.5 0.5 }\n"
    "ProgressBar: { PositionMax: 100 GraphicWidth: 200 Width: 20 Sprite: { SourceRect: 0 20 0 8 Trans: 1 2 } }\n"
    "Sprite3x1Holder: { Horizontal: 0 Sprite: { SourceRect: 0 4 0 4 BlendMod: 1 } Sprite: { } Sprite: { } }\n";
// The class and the frame prototype here have no counterpart in the first sheet, so a control can
// get them only if the panel's second sheet is searched as well.
const char* const SheetB =
    "Class: Only { Color: 0 1 1 }\n"
    "Sprite3x3Holder: { Sprite: { Color: 0.25 0.25 0.25 } }\n";

// The sheets are written before each test, and a test loads them through a panel that names them.
// Some tests write sheets of their own under names that other tests here use too, with other
// contents.
class Styles : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        WriteFixture(Folder, L"A.pan", SheetA);
        WriteFixture(Folder, L"B.pan", SheetB);
    }
    void TearDown() override
    {
        // The panel goes first, as it holds indexes into the style table that the next call
        // empties. Releasing the styles matters as much: a sheet that outlived its test could pass
        // its blocks on to a later test that uses the same file name.
        Panel.ReleaseControls();
        ReleaseGuiStyles();
    }
    // Names both sheets ahead of the controls, so the styles are known when the control blocks are
    // read. Controls from the previous call are released, and pointers to them end with it.
    CGuiPanel* Load(const std::string& controls)
    {
        Panel.ReleaseControls();
        Panel.Load(WriteFixture(Folder, L"panel.pan",
                                "PanelStyleSheet: StylesFixtures\\A.pan\nPanelStyleSheet: StylesFixtures\\B.pan\n" +
                                    controls)
                       .c_str());
        return &Panel;
    }
    CGuiPanel Panel;
};

} // namespace

// The passes run from weak to strong: generic prototype, class objects in the order of UseClasses,
// then prototypes named for a class. A later pass overwrites an earlier one, but a value from the
// control's own block stays.
TEST_F(Styles, SpriteHolderTakesUnsetValuesInPassOrder)
{
    struct Case {
        const char* Block;
        float       Size;
        float       Red, Green, Blue;
        bool        Horizontal;
        const char* What;
    };
    // With UseClasses Warm the class object gives size 22, Horizontal 0 and red, then the
    // class-named prototype replaces the red with 0.5 grey and leaves the rest. Only and Cold give
    // no size, so 11 comes through from the generic prototype. The block with Color: 0 0 0 shows
    // that a given zero counts as given.
    const Case cases[] = {
        { "", 11, 0.1f, 0.1f, 0.1f, true, "generic prototype only" },
        { "Size: 5 5 Color: 0 0 0", 5, 0, 0, 0, true, "the block's own values win" },
        { "UseClasses: { Only Cold }", 11, 0, 0, 1, true, "later class object wins" },
        { "UseClasses: { Cold Only }", 11, 0, 1, 1, true, "later class object wins, other order" },
        { "UseClasses: { Warm }", 22, 0.5f, 0.5f, 0.5f, false, "class-named prototype over the class object" },
        { "UseClasses: { Missing }", 11, 0.1f, 0.1f, 0.1f, true, "an unknown class adds nothing" },
    };
    for (const Case& c : cases) {
        Load(std::string("SpriteHolder: { KeyName: SPR_T Position: 100 50 ") + c.Block + " }\n");
        ASSERT_EQ(1u, Panel.SpriteHolder.ElementNum()) << c.What;
        const CSpriteHolder* holder = Panel.SpriteHolder[0];
        EXPECT_FLOAT_EQ(c.Size, holder->Size.x) << c.What;
        EXPECT_FLOAT_EQ(c.Red, holder->Color.x) << c.What;
        EXPECT_FLOAT_EQ(c.Green, holder->Color.y) << c.What;
        EXPECT_FLOAT_EQ(c.Blue, holder->Color.z) << c.What;
        EXPECT_EQ(c.Horizontal, holder->Horizontal) << c.What;
        // Set by an inherited colour too, so this flag means that the holder has a colour, not
        // that its own block gave one.
        EXPECT_TRUE(holder->OwnColor) << c.What;
        // GivenKeys records what the block itself said. If copies set it, the first pass would
        // lock the value and the stronger passes after it could no longer replace it. The case of
        // size 5 is the one with its own Size:.
        EXPECT_EQ(c.Size == 5, holder->GivenKeys[GGK_Size]) << c.What << ": copies set no marker";
    }
}

TEST_F(Styles, SpritesAreCreatedStyledAndAnchoredAtTheControl)
{
    // The first holder has no sprite block, so its sprites must be made from the prototype; the
    // second has one, whose given values must hold against it.
    Load("SpriteHolder: { KeyName: SPR_S Position: 100 50 }\n"
         "SpriteHolder: { KeyName: SPR_Own Position: 100 50 Sprite: { BlendMod: 0 Trans: 1 1 } }\n");
    const CSpriteHolder* styled = Panel.SpriteHolder[0];
    ASSERT_EQ(2, styled->SpriteCount) << "the prototype's second sprite is made";
    const CSprite* first = GetSprite(styled->Sprites[0]);
    // 2 is the prototype's value. The holder below gives BlendMod: 0 and keeps it, so a zero in
    // the block is not mistaken for a missing key.
    EXPECT_EQ(2, first->BlendMod);
    // 100 + 3 = 103 across and 50 + 5 = 55 down. A prototype's Trans is an offset and has to be
    // anchored at the control, or the sprite would appear near the panel's corner at (3, 5).
    EXPECT_FLOAT_EQ(103.0f, first->Trans.x) << "placed only by the prototype: its place plus the holder's";
    EXPECT_FLOAT_EQ(55.0f, first->Trans.y);
    EXPECT_FLOAT_EQ(8.0f, GetSprite(styled->Sprites[1])->Size.x) << "size from the source rectangle";
    const CSpriteHolder* own = Panel.SpriteHolder[1];
    EXPECT_EQ(0, GetSprite(own->Sprites[0])->BlendMod) << "the sprite's own value wins";
    // 100 + 1 = 101: the sprite's own offset is added once, and the prototype's 3 neither replaces
    // nor joins it.
    EXPECT_FLOAT_EQ(101.0f, GetSprite(own->Sprites[0])->Trans.x) << "its own place is kept";
}

TEST_F(Styles, ProgressBarsAndFramesInherit)
{
    // The second bar inherits from a class whose block was not written for bars in particular: the
    // same class object serves sprite holders and bars, and each kind takes the keys it knows.
    Load("ProgressBar: { KeyName: PRB_S Position: 10 10 BarPosition: 50 }\n"
         "ProgressBar: { KeyName: PRB_C UseClasses: { Warm } }\n"
         "Sprite3x1Holder: { KeyName: S31 Sprite: { } Sprite: { } Sprite: { } }\n"
         "Sprite3x1Holder: { KeyName: S31_Own Horizontal: 1 Sprite: { } Sprite: { } Sprite: { } }\n"
         "Sprite3x3Holder: { KeyName: S33 }\n");
    CProgressBar* bar = Panel.ProgressBar[0];
    EXPECT_EQ(100, bar->PositionMax);
    EXPECT_FLOAT_EQ(200.0f, bar->GraphicWidth);
    EXPECT_FLOAT_EQ(20.0f, bar->Width);
    EXPECT_FALSE(bar->GivenBarKeys[PGK_Width]);
    ASSERT_EQ(1, bar->SpriteCount);
    // The bar at (10, 10) plus the prototype's offset (1, 2).
    EXPECT_FLOAT_EQ(11.0f, GetSprite(*bar->Sprites[0])->Trans.x) << "the prototype sprite's offset at the bar";
    EXPECT_FLOAT_EQ(12.0f, GetSprite(*bar->Sprites[0])->Trans.y);
    bar->Update();
    // The bar's value is 50 of 100, so it fills half of the 200 wide graphic, 100; divided by the
    // sprite's source width of 20 that is scale 5. Three of these four numbers come from the
    // prototype.
    EXPECT_FLOAT_EQ(5.0f, GetSprite(*bar->Sprites[0])->Scale.x) << "the inherited bar fills by its value";
    const CProgressBar* warm = Panel.ProgressBar[1];
    EXPECT_EQ(7, warm->BarPosition) << "from the class object";
    EXPECT_FLOAT_EQ(4.0f, warm->Width) << "the class object over the generic prototype";
    EXPECT_FALSE(warm->Horizontal);
    EXPECT_TRUE(warm->OwnColor) << "the class gave Color:";
    // Two colours compete here: the class's own red and the green of the sprite inside the class.
    // The red reaches the sprite, so x is 1 and y is 0, while the source width of 16 still comes
    // from the class sprite, over the generic 20.
    EXPECT_FLOAT_EQ(1.0f, GetSprite(*warm->Sprites[0])->Color.x)
        << "the bar's colour is handed to a sprite whose own block gave none, over the inherited one";
    EXPECT_FLOAT_EQ(0.0f, GetSprite(*warm->Sprites[0])->Color.y);
    EXPECT_FLOAT_EQ(16.0f, GetSprite(*warm->Sprites[0])->SourceRect.y) << "the class sprite's other values stay";

    EXPECT_FALSE(Panel.Sprite3x1Holder[0]->Horizontal);
    EXPECT_EQ(1, GetSprite(Panel.Sprite3x1Holder[0]->Sprites[0])->BlendMod);
    EXPECT_TRUE(Panel.Sprite3x1Holder[1]->Horizontal) << "its own Horizontal: wins";
    // The frame has no sprite blocks at all and still has nine sprites, the first of them coloured
    // by the second sheet.
    EXPECT_FLOAT_EQ(0.25f, GetSprite(Panel.Sprite3x3Holder[0]->Sprites[0])->Color.x);
    EXPECT_EQ(9, Panel.Sprite3x3Holder[0]->SpriteCount);
}

// A null source returns 1 and writes a line that names the kind of control, and the call must come
// back without touching the target.
TEST_F(Styles, NullSourcesAreReportedPerKind)
{
    CSpriteHolder    holder;
    CSprite3x3Holder frame;
    CSprite3x1Holder strip;
    CProgressBar     bar;
    CButton          button;
    CRadioButton     radio;
    struct Case {
        int32_t     Result;
        const char* Line;
    };
    // The append calls run while the table below is being initialised, so the capture has to start
    // before it or their lines would be missed.
    LogCapture log;
    // The casts choose the overload, as a bare nullptr would fit several of them. The texts are
    // compared as they stand: frames and strips report under the name of the plain holder.
    const Case cases[] = {
        { AppendStyleFrom(&holder, (const CSpriteHolder*)nullptr), "CSpriteHolder::AppendStyleFrom SpriteHolder pointer proto is NULL" },
        { AppendStyleFrom(&frame, (const CGuiClassObject*)nullptr), "CSpriteHolder::AppendStyleFrom Sprite3x3Holder pointer proto is NULL" },
        { AppendStyleFrom(&strip, (const CSprite3x1Holder*)nullptr), "CSpriteHolder::AppendStyleFrom Sprite3x1Holder pointer proto is NULL" },
        { AppendStyleFrom(&bar, (const CProgressBar*)nullptr), "CProgressBar::AppendStyleFrom ProgressBar pointer proto is NULL" },
        { AppendStyleFrom(&button, (const CGuiClassObject*)nullptr), "CButton::AppendStyleFrom Button pointer proto is NULL" },
        { AppendStyleFrom(&radio, (const CRadioButton*)nullptr), "CRadioButton::AppendStyleFrom CRadioButton pointer proto is NULL" },
        { holder.AppendStyleFromGuiBaseObject(nullptr), "AppendStyleFromGuiBaseObject pointer proto is NULL" },
        { CSprite().AppendStyleFromSprite(nullptr), "CSprite::AppendStyleFromSprite pointer proto is NULL" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(1, c.Result) << c.Line;
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
    }
    // A list request can come back null, so callers must check the result before they read from
    // it.
    EXPECT_EQ(nullptr, GetAbstractListFromPanelStyleShets(0, GTC_Label));
}

// One block goes over each limit in turn, with a broken block after it and a plain one last. The
// plain one proves that a skipped or refused value does not throw the parser off the following
// blocks.
TEST_F(Styles, ClassBlocksKeepTheirLimits)
{
    std::string sprites;
    // Eleven blocks against a limit of nine, so two are skipped with a warning.
    for (int i = 0; i < 11; i++) sprites += "Sprite: { SourceRect: 0 1 0 1 } ";
    WriteFixture(Folder, L"C.pan",
                 "Class: Full { " + sprites +
                     "Sprite3x3Holder: { } Sprite3x3Holder: { } Sprite3x3Holder: { } Sprite3x3Holder: { } "
                     "Shape: 3 0 0 10 0 10 10 Sound: { Rollover: NoSound } }\n"
                     "Class: Huge { Shape: 5000 1 1 2 2 }\n"
                     "Class: After { Color: 0 1 0 }\n");
    LogCapture log;
    Panel.Load(WriteFixture(Folder, L"panelC.pan", "PanelStyleSheet: StylesFixtures\\C.pan\n").c_str());
    ASSERT_EQ(1u, Panel.StyleListIndexes.ElementNum());
    // The panel keeps indexes into the global table, not the sheets themselves, hence the two
    // steps to reach the style.
    CGuiStyle* style = StyleSheetTable[(uint32_t)*Panel.StyleListIndexes[0]];
    ASSERT_EQ(3u, style->ClassObject.ElementNum()) << "the blocks after the full one are read as their own";
    CGuiClassObject* full = style->ClassObject[0];
    EXPECT_EQ(9, full->ClassSpriteCount);
    EXPECT_EQ(3, full->ClassFrameCount);
    EXPECT_TRUE(full->HasFrames);
    EXPECT_TRUE(full->Horizontal) << "no Horizontal: keeps true";
    // The shape is closed by repeating its first point, so the stored count is one more than the
    // count in the text. Code that walks the outline can take neighbouring pairs without wrapping
    // round.
    ASSERT_EQ(4u, full->ClassShape.ElementNum()) << "three points and the closing one";
    EXPECT_FLOAT_EQ(full->ClassShape[0]->x, full->ClassShape[3]->x);
    // An unknown sound name is reported and leaves -1 instead of failing the block.
    EXPECT_EQ(-1, full->RolloverSound);
    EXPECT_TRUE(log.Contains("Error! CGuiClassObject::Load EQDL2B_Sound SfxRollOver <NoSound>"));
    EXPECT_TRUE(log.Contains("more than 9 sprites, Sprite: skipped"));
    EXPECT_TRUE(log.Contains("more than 3 frames, Sprite3x3Holder: skipped"));
    EXPECT_TRUE(log.Contains("Error! CGuiClassObject::Load <Huge> Shape: 5000 points"));
    // The count of 5000 is reported and not trusted for the size of the list: the two pairs that
    // follow are kept and closed, which makes three.
    EXPECT_EQ(3u, style->ClassObject[1]->ClassShape.ElementNum()) << "two points read, then the closing one";
    EXPECT_TRUE(style->ClassObject[2]->GivenKeys[GGK_Color]);
    // An index beyond the class's sprites, here 20, falls back to the first sprite, while an index
    // within them returns its own.
    EXPECT_EQ(full->ClassSprites[0], full->GetSpriteIndex(20, 3));
    EXPECT_EQ(full->ClassSprites[2], full->GetSpriteIndex(2, 3));
}

TEST_F(Styles, BarsAndCheckBoxesTakeValuesSpritesAndFrames)
{
    // The box class gives two sprites, one without and one with Trans:, so both ways of placing an
    // inherited sprite are covered.
    WriteFixture(Folder, L"D.pan",
                 "ScrollBar: { SliderPositionMax: 20 SliderWidth: 12 Sprite3x3Holder: { Sprite: { Color: 0 0 1 } } }\n"
                 "DynamicRangeScrollBar: { SliderWidth: 40 Color: 0 1 0 }\n"
                 "Class: Box { Sprite: { SourceRect: 0 8 0 8 } Sprite: { SourceRect: 0 4 0 4 Trans: 2 3 } }\n");
    Panel.Load(WriteFixture(Folder, L"panelD.pan",
                            "PanelStyleSheet: StylesFixtures\\D.pan\n"
                            "ScrollBar: { KeyName: SCR_S SliderPositionMax: 5 }\n"
                            "DynamicRangeScrollBar: { KeyName: DRS_S }\n"
                            "CheckBox: { KeyName: CHB_S Position: 30 40 UseClasses: { Box } }\n")
                   .c_str());
    ASSERT_EQ(1u, Panel.ScrollBar.ElementNum());
    const CScrollBar* bar = Panel.ScrollBar[0];
    // The block's 5 holds against the prototype's 20, while the width it left out is filled in:
    // the choice is made key by key, not for the block as a whole.
    EXPECT_EQ(5, bar->SliderPositionMax) << "its own value";
    EXPECT_FLOAT_EQ(12.0f, bar->SliderWidth) << "from the prototype";
    // The bar's block has no frame, so the flag must be set by the copy; blue shows that the
    // frame's sprite values came along.
    ASSERT_TRUE(bar->FrameSet) << "the prototype's frame";
    EXPECT_FLOAT_EQ(1.0f, GetSprite(bar->Frame.Sprites[0])->Color.z);
    const CDynamicRangeScrollBar* range = Panel.DynamicRangeScrollBar[0];
    EXPECT_TRUE(range->OwnColor);
    EXPECT_FLOAT_EQ(1.0f, range->Color.y);
    const CCheckBox* box = Panel.CheckBox[0];
    // The box has no sprite of its own. Sprites are made for it rather than shared, since their
    // places depend on the box: (30, 40) plus the class offset (2, 3) gives (32, 43).
    ASSERT_EQ(2u, box->Sprites.ElementNum()) << "the class sprites are made for the box";
    EXPECT_FLOAT_EQ(30.0f, GetSprite(*box->Sprites[0])->Trans.x) << "a new sprite starts at the box";
    EXPECT_FLOAT_EQ(32.0f, GetSprite(*box->Sprites[1])->Trans.x) << "placed by the class: its offset at the box";
    EXPECT_FLOAT_EQ(43.0f, GetSprite(*box->Sprites[1])->Trans.y);
}

TEST_F(Styles, ButtonsAndTheButtonsOfControlsInherit)
{
    // The arrow widths 10, 11 and 12 differ so that the order of the copied buttons can be checked
    // and not just their number.
    WriteFixture(Folder, L"E.pan",
                 "Button: { Type: 1 Shape: 3 0 0 10 0 0 10 Sprite: { SourceRect: 0 8 0 8 Trans: 1 2 } "
                 "Sprite: { SourceRect: 0 8 0 8 } Sprite: { SourceRect: 0 8 0 8 } }\n"
                 "Class: Boxed { Type: 3 GroopIndex: 4 Button: { Position: 5 5 Size: 20 20 } }\n"
                 "ScrollBar: { Button: { Size: 10 10 } Button: { Size: 11 10 } Button: { Size: 12 10 } }\n");
    // Started before the load, because the message about missing buttons would be written while
    // the panel is read.
    LogCapture log;
    Panel.Load(WriteFixture(Folder, L"panelE.pan",
                            "PanelStyleSheet: StylesFixtures\\E.pan\n"
                            "Button: { KeyName: BTN_S Position: 100 100 Size: 40 40 }\n"
                            "Button: { KeyName: BTN_OWN Position: 100 100 Size: 40 40 Type: 0 Shape: 0 }\n"
                            "CheckBox: { KeyName: CHB_C Position: 200 200 UseClasses: { Boxed } }\n"
                            "CheckBox: { KeyName: CHB_NONE Position: 200 300 }\n"
                            "RadioButton: { KeyName: RDB_C Position: 300 300 UseClasses: { Boxed } }\n"
                            "ScrollBar: { KeyName: SCR_S Position: 400 400 Size: 100 10 }\n")
                   .c_str());
    ASSERT_EQ(2u, Panel.Button.ElementNum());
    const CButton* styled = Panel.Button[0];
    EXPECT_EQ(1, styled->ButtonType) << "the prototype's type";
    // Three points and the closing one. The other button says Shape: 0 and has none, so an empty
    // outline given on purpose is kept and not filled in from the prototype.
    EXPECT_EQ(4u, styled->Shape.ElementNum()) << "the prototype's outline with its closing point";
    ASSERT_EQ(3, styled->SpriteCount) << "the prototype's sprites are made for the button";
    EXPECT_FLOAT_EQ(101.0f, GetSprite(styled->EntrySprite(0))->Trans.x) << "placed by the prototype: at the button";
    EXPECT_FLOAT_EQ(102.0f, GetSprite(styled->EntrySprite(0))->Trans.y);
    const CButton* own = Panel.Button[1];
    EXPECT_EQ(0, own->ButtonType) << "its own Type: wins";
    EXPECT_EQ(0u, own->Shape.ElementNum()) << "its own Shape: wins";
    // The type did come from the prototype, but this marker still has to say that the block gave
    // none, so that a later pass could replace it.
    EXPECT_FALSE(styled->TypeGiven) << "copies set no marker";

    CCheckBox* box = Panel.CheckBox[0];
    ASSERT_TRUE(box->ButtonSet) << "a box without its own Button: takes the class button";
    EXPECT_FLOAT_EQ(20.0f, box->Button.Size.x);
    EXPECT_FALSE(Panel.CheckBox[1]->ButtonSet) << "a box without styles keeps having no button";
    // The box at 200 plus the class button's 5 gives its corner at 205, and 10 more is the middle
    // of a button 20 wide: 215 on both axes.
    const qeFloat2 at = box->Button.ScreenPosition + qeFloat2(10.0f, 10.0f);
    EXPECT_FLOAT_EQ(215.0f, at.x) << "the class button's place at the box";
    EXPECT_FLOAT_EQ(215.0f, at.y);
    Input.Cursor = MouseCursor{};
    Input.Cursor.renderPos = at;
    // A click takes two updates, one with the press and one with the release; the button has to
    // remember the press in between.
    const bool frames[2][3] = { { true, true, false }, { false, false, true } };   // press, held, release
    for (const auto& f : frames) {
        Input.Cursor.leftPressed = f[0];
        Input.Cursor.leftDown = f[1];
        Input.Cursor.leftReleased = f[2];
        // Freed before each update, as the button takes the pointer when it lies inside and would
        // find it taken in the second round.
        GuiMouseFree = true;
        box->Update();
    }
    EXPECT_TRUE(box->Checked) << "a press and a release on the inherited button toggle the box";

    const CRadioButton* radio = Panel.RadioButton[0];
    // Type: and GroopIndex: of the class block go to the radio button itself, while its nested
    // Button: block goes to the button inside it.
    EXPECT_EQ(3, radio->Type) << "the class type";
    EXPECT_EQ(4, radio->GroopIndex) << "the class group";
    EXPECT_FLOAT_EQ(20.0f, radio->Button.Size.x) << "the class button";

    const CScrollBar* bar = Panel.ScrollBar[0];
    ASSERT_EQ(3, bar->ButtonCount) << "the prototype's three buttons are made for the bar";
    // The check for three buttons has to run after the style passes. Run while the bar's own block
    // is read, it would count 0 and refuse a bar that gets its arrows from the sheet.
    EXPECT_FALSE(bar->MissingButtons) << "a bar that its styles gave three buttons is not refused";
    EXPECT_FALSE(log.Contains("<SCR_S> has 0 buttons, needs 3")) << "the count is checked once the styles gave the buttons";
    EXPECT_FLOAT_EQ(11.0f, bar->Buttons[1]->Size.x);
    EXPECT_FLOAT_EQ(12.0f, bar->Buttons[2]->Size.x);
}

// Two computations run once a class block has been read: laying out three sprites as a strip along
// its single button, and working out a slider track length that was given as 0. Neither may run
// earlier, since the keys they need can stand anywhere in the block.
TEST_F(Styles, ClassBlockEndsWithItsStripAndItsTrackLength)
{
    // The caps are 8 and 12 wide and the middle 4. Unequal caps show whether the right width is
    // subtracted on each side.
    const std::string caps = "Sprite: { SourceRect: 0 8 0 20 } Sprite: { SourceRect: 0 4 0 20 } "
                             "Sprite: { SourceRect: 0 12 0 20 } ";
    WriteFixture(Folder, L"D.pan",
                 "Class: Strip { Position: 10 20 Button: { Type: 2 Size: 100 20 } " + caps + "}\n"
                 "Class: StripType3 { Position: 10 20 Button: { Type: 3 Size: 60 20 } " + caps + "}\n"
                 "Class: TwoButtons { Position: 10 20 Button: { Type: 2 Size: 100 20 } Button: { Type: 2 } " + caps + "}\n"
                 "Class: PlainButton { Position: 10 20 Button: { Type: 1 Size: 100 20 } " + caps + "}\n"
                 "Class: Track { Size: 200 16 SliderGraphicWidth: 0 Button: { Size: 16 16 } Button: { Size: 20 16 } }\n"
                 "Class: TrackV { Horizontal: 0 Size: 16 200 SliderGraphicWidth: 0 Button: { Size: 16 10 } "
                 "Button: { Size: 16 30 } }\n"
                 "Class: TrackOwn { Size: 200 16 SliderGraphicWidth: 50 Button: { Size: 16 16 } Button: { Size: 20 16 } }\n"
                 "Class: TrackUnsized { SliderGraphicWidth: 0 Button: { Size: 16 16 } Button: { Size: 20 16 } }\n"
                 "Class: TrackOneArrowUnsized { Size: 200 16 SliderGraphicWidth: 0 Button: { Size: 16 16 } Button: { } }\n");
    Panel.Load(WriteFixture(Folder, L"panelD.pan", "PanelStyleSheet: StylesFixtures\\D.pan\n").c_str());
    ASSERT_EQ(1u, Panel.StyleListIndexes.ElementNum());
    CGuiStyle* style = StyleSheetTable[(uint32_t)*Panel.StyleListIndexes[0]];
    // The tables below address the classes by their order in the sheet, so a class put in between
    // shifts their indexes.
    ASSERT_EQ(9u, style->ClassObject.ElementNum());

    struct StripCase {
        uint32_t    Class;
        float       MiddleX, MiddleScale, RightX;
        const char* What;
    };
    // For a button 100 wide at x = 10 the middle starts at 10 + 8 = 18, its scale is (100 - 8 -
    // 12) / 4 = 20 and the right cap starts at 10 + 100 - 12 = 98. For 60 the scale is 40 / 4 = 10
    // and the cap starts at 58. Without a strip the sprites stay at the class position with scale
    // 1.
    const StripCase strips[] = {
        { 0, 18, 20, 98, "type 2: caps at both ends, the middle stretched across the button" },
        { 1, 18, 10, 58, "type 3 lays out the same way" },
        { 2, 10, 1, 10, "two buttons: the sprites stay where their blocks put them" },
        { 3, 10, 1, 10, "a button of another type: no strip" },
    };
    for (const StripCase& c : strips) {
        const CGuiClassObject* object = style->ClassObject[c.Class];
        ASSERT_EQ(3, object->ClassSpriteCount) << c.What;
        EXPECT_FLOAT_EQ(10.0f, GetSprite(object->ClassSprites[0])->Trans.x) << c.What;
        EXPECT_FLOAT_EQ(c.MiddleX, GetSprite(object->ClassSprites[1])->Trans.x) << c.What;
        EXPECT_FLOAT_EQ(c.MiddleScale, GetSprite(object->ClassSprites[1])->Scale.x) << c.What;
        EXPECT_FLOAT_EQ(c.RightX, GetSprite(object->ClassSprites[2])->Trans.x) << c.What;
        EXPECT_FLOAT_EQ(20.0f, GetSprite(object->ClassSprites[2])->Trans.y) << c.What;
    }

    struct TrackCase {
        uint32_t    Class;
        float       Track;
        const char* What;
    };
    // Across, 200 - 16 - 20 = 164; with Horizontal: 0 the heights count, 200 - 10 - 30 = 160. If
    // the class or one of its arrows has no size, the result stays 0 rather than being worked out
    // from partial numbers.
    const TrackCase tracks[] = {
        { 4, 164, "horizontal: the class width less both arrows" },
        { 5, 160, "vertical: the heights" },
        { 6, 50, "a track length of its own stays" },
        { 7, 0, "an unsized class computes nothing" },
        { 8, 0, "an unsized second arrow computes nothing" },
    };
    for (const TrackCase& c : tracks) {
        const CGuiClassObject* object = style->ClassObject[c.Class];
        EXPECT_FLOAT_EQ(c.Track, object->SliderGraphicWidth) << c.What;
        // The key stands in all five blocks, so its marker is set even where the value is 0. A
        // given 0 asks for the computed length and is not the same as a missing key.
        EXPECT_TRUE(object->ClassGivenKeys[CGK_SliderGraphicWidth]) << c.What;
    }
}

// A bar's frame follows the rule of every other value: each source that gives a frame
// styles it in turn and the last one wins; a frame of the bar's own block keeps its values.
TEST_F(Styles, BarFramesTakeTheLastSourcesFrame)
{
    // One pure colour per source, so the colour of the first frame sprite names the source that
    // styled it last.
    WriteFixture(Folder, L"E.pan",
                 "ScrollBar: { Sprite3x3Holder: { Sprite: { Color: 0 0 1 } } }\n"
                 "Class: RedFrame { Sprite3x3Holder: { Sprite: { Color: 1 0 0 } } }\n"
                 "Class: GreenFrame { Sprite3x3Holder: { Sprite: { Color: 0 1 0 } } }\n"
                 "DynamicRangeScrollBar: { Sprite3x3Holder: { Sprite: { Color: 0 0 1 } } }\n");
    struct Case {
        const char* Block;
        float       Red, Green, Blue;
        const char* What;
    };
    // The two orders of the same classes tell the last source apart from a fixed preference for
    // one of them. White in the last scroll bar case can come from no sheet, so it proves that the
    // block's own frame held.
    const Case cases[] = {
        { "ScrollBar: { }", 0, 0, 1, "the generic prototype's frame" },
        { "ScrollBar: { UseClasses: { RedFrame } }", 1, 0, 0, "a class frame over the prototype's" },
        { "ScrollBar: { UseClasses: { RedFrame GreenFrame } }", 0, 1, 0, "the later class wins" },
        { "ScrollBar: { UseClasses: { GreenFrame RedFrame } }", 1, 0, 0, "the later class wins, other order" },
        { "ScrollBar: { UseClasses: { RedFrame } Sprite3x3Holder: { Sprite: { Color: 1 1 1 } } }", 1, 1, 1,
          "the block's own frame" },
        { "DynamicRangeScrollBar: { UseClasses: { RedFrame GreenFrame } }", 0, 1, 0, "a range bar the same" },
    };
    for (const Case& c : cases) {
        // The panel is emptied between cases so that the lists hold just the bar of the current
        // case; the choice below relies on that.
        Panel.ReleaseControls();
        Panel.Load(WriteFixture(Folder, L"panelE.pan", std::string("PanelStyleSheet: StylesFixtures\\E.pan\n") +
                                                            c.Block + "\n")
                       .c_str());
        // Each case loads one bar of one kind, so an empty ScrollBar list means that the bar is in
        // the other list. Reading index 0 there without that rule would go past its end.
        const CSprite3x3Holder* frame = Panel.ScrollBar.ElementNum() > 0 ? &Panel.ScrollBar[0]->Frame
                                                                          : &Panel.DynamicRangeScrollBar[0]->Frame;
        const bool framed = Panel.ScrollBar.ElementNum() > 0 ? Panel.ScrollBar[0]->FrameSet
                                                             : Panel.DynamicRangeScrollBar[0]->FrameSet;
        EXPECT_TRUE(framed) << c.What;
        const CSprite* sprite = GetSprite(frame->Sprites[0]);
        // A frame flagged as set but without sprites would otherwise be dereferenced below, so the
        // test stops here instead.
        ASSERT_NE(nullptr, sprite) << c.What;
        EXPECT_FLOAT_EQ(c.Red, sprite->Color.x) << c.What;
        EXPECT_FLOAT_EQ(c.Green, sprite->Color.y) << c.What;
        EXPECT_FLOAT_EQ(c.Blue, sprite->Color.z) << c.What;
    }
}
