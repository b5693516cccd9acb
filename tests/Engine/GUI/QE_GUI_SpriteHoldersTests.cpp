// Sprite holders, sprite lines and the three- and nine-part frames: layouts and
// stretches at several sizes, pointer and hint handling, and what the readers do with
// blocks that hold too many or too few sprites.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// LoadPanel writes the same file name into this folder on each call, so a later load replaces the
// text of the one before it.
const wchar_t* const Folder = L"SpriteHolderFixtures";

// Owns the one panel the tests load and resets the globals that the controls' Update reads or
// writes: the cursor, the hint request and GuiMouseFree. A test that changes another shared value
// must put it back itself, as the last test here does with the texture ids.
class SpriteHolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->HintRequest = HintRequestRecord{};
        Input.Cursor = MouseCursor{};
        // An Update that finds the pointer inside takes it by clearing this flag, and with the
        // flag already clear it reports no MouseOver. A false left by an earlier test would make
        // the pointer tests fail.
        GuiMouseFree = true;
    }
    // Sprites with the given source sizes (width, height), each at scale (1, 1).
    std::vector<int32_t> MakeSprites(const std::vector<qeFloat2>& sizes)
    {
        std::vector<int32_t> ids;
        for (const qeFloat2& size : sizes) {
            int32_t id = CreateSprite();
            GetSprite(id)->Init();
            // The rectangle lists left, right, top, bottom: a size of (10, 5) becomes 0 10 0 5.
            // The stretches divide by these source sizes, not by the sprite's drawn size.
            GetSprite(id)->SourceRect = qeFloat4(0.0f, size.x, 0.0f, size.y);
            ids.push_back(id);
        }
        return ids;
    }
    CGuiPanel* LoadPanel(const char* text)
    {
        // The controls of the previous load go first, so a holder pointer taken from the panel is
        // dead after the next call. Tests that load in a loop therefore fetch their holder again
        // in each round.
        Panel.ReleaseControls();
        Panel.Load(WriteFixture(Folder, L"holders.pan", text).c_str());
        return &Panel;
    }
    void TearDown() override { Panel.ReleaseControls(); }

    CGuiPanel Panel;
};

// Trans is compared as an absolute place, so callers add the holder's position to the offsets in
// their tables. The tolerance covers scales such as -8 / 5 = -1.6, which have no exact float
// value.
void ExpectSprite(int32_t id, const qeFloat2& trans, const qeFloat2& scale, const char* what)
{
    const CSprite* sprite = GetSprite(id);
    EXPECT_NEAR(trans.x, sprite->Trans.x, 1e-4f) << what;
    EXPECT_NEAR(trans.y, sprite->Trans.y, 1e-4f) << what;
    EXPECT_NEAR(scale.x, sprite->Scale.x, 1e-4f) << what;
    EXPECT_NEAR(scale.y, sprite->Scale.y, 1e-4f) << what;
}

} // namespace

// The nine sprites run row by row: 0, 2, 6 and 8 are corners, 1 and 7 the top and bottom edges, 3
// and 5 the sides, 4 the centre. Corners keep scale 1, edges stretch along one axis and the centre
// along both.
TEST_F(SpriteHolders, NinePartStretchAtSeveralSizes)
{
    // Not the origin, and different in x and y, so a layout that drops the position or swaps its
    // axes fails.
    const qeFloat2 P(5.0f, 7.0f);
    const qeFloat2 piece(16.0f, 16.0f);
    struct Case {
        qeFloat2    Size;
        qeFloat2    Centre;                    // trans of sprite 4, relative to P
        qeFloat2    CentreScale;
        qeFloat2    Corner;                    // trans of sprite 8, relative to P
        const char* What;
    };
    // For 100 x 40 the centre gets (100 - 16 - 16) / 16 = 4.25 across and (40 - 32) / 16 = 0.5
    // down, and the last corner sits at 100 - 16 = 84 and 40 - 16 = 24. For 20 x 24 the same sums
    // give -12 / 16 = -0.75 and -8 / 16 = -0.5: a size below the two corners is not clamped, so
    // the scales turn negative.
    const Case cases[] = {
        { qeFloat2(100, 40), qeFloat2(16, 16), qeFloat2(4.25f, 0.5f), qeFloat2(84, 24), "wider than high" },
        { qeFloat2(32, 32), qeFloat2(16, 16), qeFloat2(0.0f, 0.0f), qeFloat2(16, 16), "corners only" },
        { qeFloat2(20, 24), qeFloat2(16, 16), qeFloat2(-0.75f, -0.5f), qeFloat2(4, 8), "smaller than the corners" },
    };
    for (const Case& c : cases) {
        // New sprites for each size, so no scale from the previous case can hide a piece that the
        // stretch failed to set.
        std::vector<int32_t> s = MakeSprites(std::vector<qeFloat2>(9, piece));
        NinePartStretch(s.data(), P, c.Size);
        ExpectSprite(s[4], P + c.Centre, c.CentreScale, c.What);
        ExpectSprite(s[8], P + c.Corner, qeFloat2(1, 1), c.What);
        // The top edge shares the centre's horizontal scale and the left side its vertical one, so
        // the table needs no columns of their own for them.
        ExpectSprite(s[1], P + qeFloat2(16, 0), qeFloat2(c.CentreScale.x, 1), c.What);
        ExpectSprite(s[3], P + qeFloat2(0, 16), qeFloat2(1, c.CentreScale.y), c.What);
    }

    // A top piece of width 0 or a left piece of height 0: the pieces that would be
    // divided by it keep their scales.
    std::vector<qeFloat2> sizes(9, piece);
    // Sprite 1 supplies the width that the middle column is divided by and sprite 3 the height for
    // the middle row, so these two zeros reach pieces 1, 4 and 7, and 3, 4 and 5.
    sizes[1] = qeFloat2(0.0f, 16.0f);
    sizes[3] = qeFloat2(16.0f, 0.0f);
    std::vector<int32_t> s = MakeSprites(sizes);
    for (int i : { 1, 3, 4, 5, 7 }) {
        // 3 is neither the reset value 1 nor a result of the stretch for this size (4.25 and 0.5),
        // so finding it afterwards proves that the scale was left alone on both axes.
        GetSprite(s[i])->Scale = qeFloat2(3.0f, 3.0f);
    }
    NinePartStretch(s.data(), P, qeFloat2(100.0f, 40.0f));
    for (int i : { 1, 3, 4, 5, 7 }) {
        EXPECT_EQ(3.0f, GetSprite(s[i])->Scale.x) << i;
        EXPECT_EQ(3.0f, GetSprite(s[i])->Scale.y) << i;
    }
    // The last corner depends on the size and the corner pieces, not on the zero pieces: 100 - 16
    // = 84 and 40 - 16 = 24 as before.
    ExpectSprite(s[8], P + qeFloat2(84, 24), qeFloat2(1, 1), "corner still placed");
}

TEST_F(SpriteHolders, ThreePartStretchAcrossAndDown)
{
    struct Case {
        bool        Horizontal;
        qeFloat2    Size;
        qeFloat2    Middle, MiddleScale, End;
        const char* What;
    };
    // The ends are 10 long and the middle 5. At length 100 the middle starts at 10 and gets (100 -
    // 20) / 5 = 16, and the last piece starts at 100 - 10 = 90. At length 12 the middle gets (12 -
    // 20) / 5 = -1.6 and the last piece starts at 2, overlapping the first; again nothing is
    // clamped.
    const Case cases[] = {
        { false, qeFloat2(20, 100), qeFloat2(0, 10), qeFloat2(1, 16), qeFloat2(0, 90), "down, 10-high ends" },
        { true, qeFloat2(100, 10), qeFloat2(10, 0), qeFloat2(16, 1), qeFloat2(90, 0), "across" },
        { true, qeFloat2(12, 10), qeFloat2(10, 0), qeFloat2(-1.6f, 1), qeFloat2(2, 0), "across, smaller than the ends" },
    };
    for (const Case& c : cases) {
        CSprite3x1Holder strip;
        strip.Horizontal = c.Horizontal;
        std::vector<int32_t> s = MakeSprites({ qeFloat2(10, 10), qeFloat2(5, 5), qeFloat2(10, 10) });
        for (int i = 0; i < 3; i++) {
            strip.Sprites[i] = s[i];
            GetSprite(s[i])->Scale = qeFloat2(2.0f, 2.0f);   // ends scaled by a style
        }
        // Assigned to the field directly, which moves no sprite. SetSize must come after it,
        // because that call does the layout from the position stored here.
        strip.Position = qeFloat2(1.0f, 2.0f);
        strip.SetSize(c.Size);
        ExpectSprite(s[0], strip.Position, qeFloat2(1, 1), c.What);
        ExpectSprite(s[1], strip.Position + c.Middle, c.MiddleScale, c.What);
        const qeFloat2 endScale = c.Horizontal ? qeFloat2(1, 1) : qeFloat2(2, 2);   // down, only the first end resets
        ExpectSprite(s[2], strip.Position + c.End, endScale, c.What);
        // These sprites were put into the strip by hand and belong to no panel, so TearDown would
        // not give them back.
        strip.ReleaseSprites();
    }

    // A middle piece of width 0 keeps its scale.
    CSprite3x1Holder strip;
    std::vector<int32_t> s = MakeSprites({ qeFloat2(10, 10), qeFloat2(0, 5), qeFloat2(10, 10) });
    for (int i = 0; i < 3; i++) {
        strip.Sprites[i] = s[i];
    }
    // A marker value: a stretch that went through would overwrite it, while the zero width has to
    // be caught before the division.
    GetSprite(s[1])->Scale = qeFloat2(3.0f, 3.0f);
    strip.SetSize(qeFloat2(100.0f, 10.0f));
    EXPECT_EQ(3.0f, GetSprite(s[1])->Scale.x);
    strip.ReleaseSprites();
}

// SetSize and SetPosition lay out three sprites by different widths, and this test pins both
// results. Code that changes one of the two must not assume that the other gives the same places.
TEST_F(SpriteHolders, PlainHolderWithThreeScaledEndsStretchesByScaledWidths)
{
    CGuiPanel* panel = LoadPanel("SpriteHolder: { Position: 0 0 Size: 50 8\n"
                                 " Sprite: { SourceRect: 0 8 0 8 Scale: 2 1 }\n"
                                 " Sprite: { SourceRect: 0 4 0 8 }\n"
                                 " Sprite: { SourceRect: 0 8 0 8 Scale: 2 1 } }\n");
    CSpriteHolder* holder = panel->SpriteHolder[0];
    // The ends are 8 wide at scale 2, so they count as 16 each: the middle starts at 16 and spans
    // 100 - 32 = 68, which its source width of 4 turns into scale 17.
    holder->SetSize(qeFloat2(100.0f, 8.0f));
    ExpectSprite(holder->Sprites[1], qeFloat2(16, 0), qeFloat2(68.0f / 4.0f, 1), "middle after the size");
    // The position is the one the holder already has, yet the call still runs the layout again and
    // moves the middle from 16 to 8, the source width of the first end.
    holder->SetPosition(qeFloat2(0.0f, 0.0f));
    EXPECT_EQ(8.0f, GetSprite(holder->Sprites[1])->Trans.x) << "the layout uses unscaled widths";
}

// No size is set after the load, so the expected places can come only from the stretch that
// loading runs by itself.
TEST_F(SpriteHolders, PlainHolderOfNineSpritesIsStretchedAsItLoads)
{
    std::string text = "SpriteHolder: { Position: 10 20 Size: 100 40\n";
    for (int i = 0; i < 9; i++) {
        text += " Sprite: { SourceRect: 0 16 0 16 }\n";
    }
    text += "}\n";
    CGuiPanel* panel = LoadPanel(text.c_str());
    const CSpriteHolder* holder = panel->SpriteHolder[0];
    ASSERT_EQ(9, holder->SpriteCount);
    // The holder stands at (10, 20): the centre lands at 10 + 16 = 26 and 20 + 16 = 36, the last
    // corner at 10 + 84 = 94 and 20 + 24 = 44.
    ExpectSprite(holder->Sprites[4], qeFloat2(26, 36), qeFloat2(4.25f, 0.5f), "centre");
    ExpectSprite(holder->Sprites[8], qeFloat2(94, 44), qeFloat2(1, 1), "bottom-right corner");
}

// Alpha decides between two roles. Above 0, even at 0.01, the holder sets MouseOver and takes the
// pointer; at 0 it is a mere hint zone that asks for its hint and leaves the pointer to other
// controls.
TEST_F(SpriteHolders, PointerAndHintZones)
{
    struct Case {
        float       Alpha;
        int32_t     HintSort;
        qeFloat2    Pointer;
        bool        FreeBefore;
        bool        MouseOver;
        int32_t     HintKind;                  // 0: no hint requested
        bool        FreeAfter;
        const char* What;
    };
    // The holder covers 10 to 110 on both axes. A pointer at x = 10 lies exactly on the border and
    // counts as outside, so the comparison is strict there.
    const Case cases[] = {
        { 1.0f, 5, qeFloat2(50, 50), true, true, 5, false, "active holder inside" },
        { 1.0f, 5, qeFloat2(10, 50), true, false, 0, true, "on the edge" },
        { 1.0f, 5, qeFloat2(50, 50), false, false, 0, false, "pointer already taken" },
        { 0.0f, 5, qeFloat2(50, 50), true, false, 5, true, "hint zone inside" },
        { 0.0f, 5, qeFloat2(200, 50), true, false, 0, true, "hint zone outside" },
        { 0.01f, 5, qeFloat2(50, 50), true, true, 5, false, "faint but active" },
        { 1.0f, 0, qeFloat2(50, 50), true, true, 0, false, "no hint kind" },
    };
    for (const Case& c : cases) {
        CGuiPanel* panel = LoadPanel("SpriteHolder: { Position: 10 10 Size: 100 100 Sprite: { SourceRect: 0 4 0 4 } }\n");
        CSpriteHolder* holder = panel->SpriteHolder[0];
        holder->HintSort = c.HintSort;
        holder->HintVal = 7;
        holder->SetAlpha(c.Alpha);
        // Requests stay in the global record until something replaces them, so without this reset
        // a hint from the previous case would pass for one of this case.
        QEngine->HintRequest = HintRequestRecord{};
        Input.Cursor.renderPos = c.Pointer;
        GuiMouseFree = c.FreeBefore;
        holder->Update();
        EXPECT_EQ(c.MouseOver, holder->MouseOver) << c.What;
        // A kind of 0 in the table means that no request may be made; Kind and Item are then not
        // compared.
        EXPECT_EQ(c.HintKind != 0, QEngine->HintRequest.Requested != 0) << c.What;
        if (c.HintKind != 0) {
            EXPECT_EQ(c.HintKind, QEngine->HintRequest.Kind) << c.What;
            EXPECT_EQ(7, QEngine->HintRequest.Item) << c.What;
        }
        EXPECT_EQ(c.FreeAfter, GuiMouseFree) << c.What;
    }
}

// One Update leaves two requests in the same record: first the text by key, then the id. The id
// request must not wipe FreeText, or the first check would fail.
TEST_F(SpriteHolders, FreeTextHintKindAsksWithItsKeyAndItsId)
{
    CGuiPanel* panel = LoadPanel("SpriteHolder: { Size: 100 100 Hint: X HintSort: 10000 HintVal: 6 "
                                 "Sprite: { SourceRect: 0 4 0 4 } }\n");
    Input.Cursor.renderPos = qeFloat2(50.0f, 50.0f);
    panel->SpriteHolder[0]->Update();
    EXPECT_STREQ(L"X", QEngine->HintRequest.FreeText);
    EXPECT_EQ(10000, QEngine->HintRequest.Kind) << "the id request follows the free text";
    EXPECT_EQ(6, QEngine->HintRequest.Item);
}

TEST_F(SpriteHolders, FramesAnswerThePointer)
{
    CGuiPanel* panel = LoadPanel("Sprite3x3Holder: { Position: 0 0 Size: 40 40 }\n"
                                 "Sprite3x1Holder: { Position: 100 0 Size: 40 10 HintSort: 4 HintVal: 7 "
                                 "HintValKN: SOME_TEXT }\n");
    CSprite3x3Holder* frame = panel->Sprite3x3Holder[0];
    Input.Cursor.renderPos = qeFloat2(20.0f, 20.0f);
    // A held right button keeps the frame from reacting although the pointer is inside, and the
    // flag must stay free for other controls.
    Input.Cursor.rightDown = 1;
    frame->Update();
    EXPECT_FALSE(frame->MouseOver) << "the right button held";
    EXPECT_TRUE(GuiMouseFree);
    Input.Cursor.rightDown = 0;
    frame->Update();
    EXPECT_TRUE(frame->MouseOver);
    EXPECT_FALSE(GuiMouseFree);

    // The frame has just taken the pointer; without freeing it the strip would see it as taken and
    // report no MouseOver.
    GuiMouseFree = true;
    CSprite3x1Holder* strip = panel->Sprite3x1Holder[0];
    Input.Cursor.renderPos = qeFloat2(120.0f, 5.0f);
    strip->Update();
    EXPECT_TRUE(strip->MouseOver);
    EXPECT_EQ(4, QEngine->HintRequest.Kind);
    EXPECT_EQ(7, QEngine->HintRequest.Item) << "the three-part holder asks by id, not by its text";

    strip->SetVisible(false);
    // The pointer is now far outside, so a visible strip would drop MouseOver. Code that reads the
    // state of a hidden holder must expect the old value.
    Input.Cursor.renderPos = qeFloat2(500.0f, 500.0f);
    strip->Update();
    EXPECT_TRUE(strip->MouseOver) << "hidden: the state stays as it was";
}

TEST_F(SpriteHolders, SurplusAndMissingSpriteBlocks)
{
    std::string fourteen = "SpriteHolder: { KeyName: SPR_Many\n";
    for (int i = 0; i < 14; i++) {
        // The right edge counts up from 1 to 14, one more block than a holder takes. The next
        // holder in the text shows whether the parser steps over the whole surplus block.
        fourteen += " Sprite: { SourceRect: 0 " + std::to_string(i + 1) + " 0 1 }\n";
    }
    fourteen += " }\nSpriteHolder: { KeyName: SPR_After }\n"
                "Sprite3x1Holder: { KeyName: S31_Four Sprite: { } Sprite: { } Sprite: { } "
                "Sprite: { SourceRect: 0 9 0 9 } }\n"
                "Sprite3x3Holder: { KeyName: S33_Ten Sprite: { } Sprite: { } Sprite: { } Sprite: { } Sprite: { } "
                "Sprite: { } Sprite: { } Sprite: { } Sprite: { } Sprite: { SourceRect: 0 9 0 9 } }\n"
                "Sprite3x1Holder: { KeyName: S31_Two Sprite: { } Sprite: { } }\n"
                "SpriteLine: { KeyName: LIN_None }\n"
                "SpriteLine: { KeyName: LIN_Twice Sprite: { } Sprite: { } }\n";
    // Released sprites keep their place in the table and just lose InUse, so the table's length
    // says nothing about leaks and the flags have to be counted.
    auto countInUse = [] {
        uint32_t inUse = 0;
        for (uint32_t i = 0; i < SpriteTable.ElementNum(); i++) {
            inUse += SpriteTable[i]->InUse ? 1 : 0;
        }
        return inUse;
    };
    Panel.ReleaseControls();
    // Taken after the release and before the load, so sprites left over from other tests are in
    // both counts and cancel out.
    const uint32_t inUseBefore = countInUse();
    LogCapture log;
    CGuiPanel* panel = LoadPanel(fourteen.c_str());
    EXPECT_TRUE(log.Contains("Warning! CSpriteHolder::Load <SPR_Many> more than 13 sprites, Sprite: skipped"));
    ASSERT_EQ(2u, panel->SpriteHolder.ElementNum()) << "the rest of the panel still parses";
    EXPECT_EQ(13, panel->SpriteHolder[0]->SpriteCount);
    EXPECT_STREQ(L"SPR_After", panel->SpriteHolder[1]->KeyName);

    EXPECT_TRUE(log.Contains("Warning! Sprite3x1Holder: <S31_Four> more than 3 sprites, Sprite: skipped"));
    EXPECT_TRUE(log.Contains("Warning! Sprite3x3Holder: <S33_Ten> more than 9 sprites, Sprite: skipped"));
    // Index 0 is the holder with four blocks and index 1 the one with two. The second shows that a
    // slot without a block still gets a sprite, so layouts may use the three ids without a check.
    for (uint32_t i = 0; i < 2; i++) {
        for (int32_t id : panel->Sprite3x1Holder[i]->Sprites) {
            ASSERT_NE(nullptr, GetSprite(id)) << "every slot of a three-part holder holds a sprite";
            EXPECT_NE(9.0f, GetSprite(id)->SourceRect.y) << "the surplus block went nowhere";
        }
    }
    for (int32_t id : panel->Sprite3x3Holder[0]->Sprites) {
        EXPECT_NE(9.0f, GetSprite(id)->SourceRect.y);
    }
    EXPECT_EQ(-1, panel->SpriteLine[0]->Sprite) << "a line without Sprite: owns no sprite";
    // The second block replaces the sprite of the first, which has to be returned to the table;
    // the count at the end would be one too high otherwise.
    EXPECT_NE(nullptr, GetSprite(panel->SpriteLine[1]->Sprite));

    // Everything the panel took comes back on release, the replaced line sprite included.
    panel->ReleaseControls();
    EXPECT_EQ(inUseBefore, countInUse());
}

// The stand-by holder of a missed look-up has no sprites: a size changes the holder
// alone, with or without simulated boxes, and nothing of the panel.
TEST_F(SpriteHolders, AHolderWithoutSpritesTakesASizeAlone)
{
    CGuiPanel* panel = LoadPanel("SpriteHolder: { KeyName: SPR_Real Sprite: { SourceRect: 0 8 0 8 } }\n");
    LogCapture log;
    for (bool boxes : { true, false }) {
        // A missed name logs a line and yields a usable holder, not null, so callers can go on
        // without a check.
        CSpriteHolder* missing = panel->GetSpriteHolder(L"SPR_Missing");
        missing->SimulateSpriteBoxes = boxes;
        missing->SetSize(qeFloat2(600.0f, 200.0f));
        // The round with boxes runs first, so a 600 that survived in a shared stand-by holder
        // would make the second round fail.
        EXPECT_FLOAT_EQ(boxes ? 600.0f : 0.0f, missing->Size.x) << boxes;
    }
    EXPECT_TRUE(log.Contains("SPR_Missing"));
    EXPECT_NE(600.0f, GetSprite(panel->SpriteHolder[0]->MainSprite)->Size.x);
}

TEST_F(SpriteHolders, SpriteLineMembers)
{
    CGuiPanel* panel = LoadPanel("SpriteLine: { Position: 5 5 Sprite: { SourceRect: 0 8 0 8 Trans2: 10 0 } }\n");
    CSpriteLine* line = panel->SpriteLine[0];
    CSprite*     sprite = GetSprite(line->Sprite);
    line->SetColor(qeFloat4(1.0f, 0.0f, 0.0f, 0.5f));
    // Set after the colour, whose fourth value is 0.5: the later call wins, so Transparent ends at
    // 1 and the red stays.
    line->SetAlpha(1.0f);
    EXPECT_EQ(1.0f, sprite->Color.x);
    EXPECT_EQ(0.0f, sprite->Color.y);
    EXPECT_EQ(1.0f, sprite->Transparent);

    line->SetVisible(false);
    EXPECT_FALSE(line->Visible);
    // Hiding changes the line and not its sprite, so drawing has to ask the line itself; the
    // vertex counts below prove that it does.
    EXPECT_TRUE(sprite->Visible);
    GuiPanelDraw(panel);
    EXPECT_EQ(0, panel->VertexBuffer.VertexCount) << "a hidden line draws nothing";
    line->SetVisible(true);
    GuiPanelDraw(panel);
    EXPECT_EQ(4, panel->VertexBuffer.VertexCount);

    // Both ends are absolute: the first goes to Trans and to the line's Position, the second to
    // Trans2, replacing the 10 0 of the block.
    line->SetLine(qeFloat2(20.0f, 30.0f), qeFloat2(50.0f, 30.0f));
    EXPECT_EQ(20.0f, sprite->Trans.x);
    EXPECT_EQ(50.0f, sprite->Trans2.x);
    EXPECT_EQ(30.0f, sprite->Trans2.y);
    EXPECT_EQ(20.0f, line->Position.x);
}

TEST_F(SpriteHolders, BlurBackgroundSpritesAndHiddenControlsAreNotDrawn)
{
    CGuiPanel* panel = LoadPanel("SpriteHolder: { Sprite: { SourceRect: 0 8 0 8 } Sprite: { SourceRect: 0 8 0 8 "
                                 "BlurBackground: 1 } }\n"
                                 "Sprite3x3Holder: { Size: 40 40 }\n");
    // No textures in these blocks: give the sprites one so that they add quads.
    for (uint32_t i = 0; i < SpriteTable.ElementNum(); i++) {
        // The table is global, so this also touches in-use sprites that are not this panel's. The
        // matching loop at the end sets them back to -1, the value for no texture, before a later
        // test can draw them.
        if (SpriteTable[i]->InUse) {
            SpriteTable[i]->TextureId = 99999;
        }
    }
    GuiPanelDraw(panel);
    // Four vertices for the plain sprite and 9 * 4 for the frame make 40; the blur sprite adds
    // none. Each draw fills the buffer anew, so the second count is 4 and not 44.
    EXPECT_EQ(4 + 9 * 4, panel->VertexBuffer.VertexCount);
    panel->Sprite3x3Holder[0]->SetVisible(false);
    GuiPanelDraw(panel);
    EXPECT_EQ(4, panel->VertexBuffer.VertexCount);
    for (uint32_t i = 0; i < SpriteTable.ElementNum(); i++) {
        if (SpriteTable[i]->InUse) {
            SpriteTable[i]->TextureId = -1;
        }
    }
}
