// Sprite table: allocation, release and reuse of indices, and the "Sprite:" reader.
#include "QE_Sprite.h"
#include "QE_FileIO.h"
#include "QE_RenderTargetTexture.h"
#include "QE_TextureList.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Exercises the sprite table and the sprite reader through small text blocks written to a fixture
// file. LoadSpriteFrom takes a slot with CreateSprite, resets it with Init and lets CSprite::Load
// fill it; ReleaseSprite puts the slot's index into a bag from which CreateSprite serves itself
// again. The table, the texture list and the render target records are shared by all the tests
// here, so most checks compare against an index, a use count or a table size taken earlier in the
// same test.
const wchar_t* const Folder = L"SpriteFixtures";

// Reads one "Sprite:" block (the text after the keyword) into a fresh sprite.
CSprite* LoadSpriteFrom(const std::string& block)
{
    // The block starts at its opening brace, because the reader expects the keyword to have been
    // consumed already.
    std::wstring path = WriteFixture(Folder, L"sprite.pan", block);
    int32_t  index = CreateSprite();
    // The returned pointer refers to a slot of the table. The caller must not delete it;
    // ReleaseSprite gives it back.
    CSprite* sprite = GetSprite(index);
    sprite->Init();
    QE_FileIO file;
    EXPECT_EQ(0, file.OpenFile(path.c_str(), L"r"));
    CSprite::Load(sprite, &file);
    file.CloseFile();
    return sprite;
}

} // namespace

TEST(QE_Sprite, ReleasedIndexIsHandedOutAgainAndOnlyOnce)
{
    LogCapture log;
    int32_t first = CreateSprite();
    int32_t second = CreateSprite();
    EXPECT_NE(first, second);
    EXPECT_EQ(first, GetSprite(first)->Index);

    // The record stays readable through GetSprite after its release; only InUse and Visible tell
    // that it is free.
    ReleaseSprite(GetSprite(first));
    EXPECT_FALSE(GetSprite(first)->InUse);
    EXPECT_FALSE(GetSprite(first)->Visible);
    ReleaseSprite(GetSprite(first));            // a second release must not enter it twice

    int32_t reused = CreateSprite();
    EXPECT_EQ(first, reused);
    int32_t fresh = CreateSprite();
    EXPECT_NE(first, fresh);
    // -1 means that the bag is empty. Had the second release entered the index again, fresh would
    // have equalled first, with two owners for one sprite.
    EXPECT_EQ(-1, TakeFreeSpriteIndex());
}

TEST(QE_Sprite, GetSpriteRejectsIndicesOutsideTheTable)
{
    // One sprite is made first so that the table has a last element; the element count itself is
    // already one past the end.
    CreateSprite();
    EXPECT_EQ(nullptr, GetSprite(-1));
    EXPECT_EQ(nullptr, GetSprite((int32_t)SpriteTable.ElementNum()));
    EXPECT_NE(nullptr, GetSprite((int32_t)SpriteTable.ElementNum() - 1));
}

TEST(QE_Sprite, InitKeepsTheIndexOfARecycledSlot)
{
    int32_t index = CreateSprite();
    CSprite* sprite = GetSprite(index);
    // A value unlike the default of 1, so that the check after Init shows the old contents are
    // gone.
    sprite->Transparent = 0.25f;
    ReleaseSprite(sprite);
    ASSERT_EQ(index, CreateSprite());
    sprite->Init();
    EXPECT_EQ(index, sprite->Index);
    EXPECT_EQ(1.0f, sprite->Transparent);
    ReleaseSprite(sprite);                      // the slot goes back to the bag once more
    EXPECT_EQ(index, CreateSprite());
}

TEST(QE_Sprite, RenderTargetSpriteDropsItsReferenceAndReturnsItsSlot)
{
    CSprite* sprite = LoadSpriteFrom("{ RenderTargetTexture: { KeyName: RT_Minimap Size: 64 32 Format: R16G16_FLOAT } }");
    ASSERT_GE(sprite->TextureId, RenderTargetIdBase);
    // Render target ids share TextureId with ordinary textures and start at RenderTargetIdBase;
    // subtracting it gives the record's own index.
    RenderTargetTexture* record = GetRenderTargetTextureSt(sprite->TextureId - RenderTargetIdBase);
    EXPECT_EQ(1, record->ReferenceCount);
    // The word R16G16_FLOAT is stored as its DXGI format number, 34.
    EXPECT_EQ(34, record->Format);
    EXPECT_EQ(64, record->Width);
    EXPECT_EQ(32, record->Height);

    int32_t copyIndex = CreateSprite();
    GetSprite(copyIndex)->Init();
    CSprite::CopyTo(sprite, GetSprite(copyIndex));
    EXPECT_EQ(2, record->ReferenceCount);

    int32_t index = sprite->Index;
    ReleaseSprite(sprite);
    // The copy still holds the record, so the count goes from 2 to 1 and not to 0, while the
    // sprite's slot is free at once.
    EXPECT_EQ(1, record->ReferenceCount);
    EXPECT_EQ(index, CreateSprite());
}

TEST(QE_Sprite, MovieSpriteReturnsItsSlotAtEveryLoadAndRelease)
{
    CSprite* sprite = LoadSpriteFrom("{ MovieTexture: Intro SourceRect: 0 16 0 16 }");
    ASSERT_EQ(MovieTextureId, sprite->TextureId);
    const int32_t index = sprite->Index;
    // A release that skipped the bag for movie sprites would make CreateSprite add a slot in each
    // round, and the table would grow by three.
    const uint32_t tableSize = SpriteTable.ElementNum();
    for (int round = 0; round < 3; round++) {
        ReleaseSprite(sprite);
        const int32_t again = CreateSprite();
        EXPECT_EQ(index, again) << "round " << round;
        sprite = GetSprite(again);
        sprite->Init();
        // Init has cleared the texture, so the movie id is set by hand for the next release to
        // meet a movie sprite again.
        sprite->TextureId = MovieTextureId;
    }
    EXPECT_EQ(tableSize, SpriteTable.ElementNum()) << "no slot lost";
    ReleaseSprite(sprite);
}

TEST(QE_Sprite, BlockKeywordsFillTheRecord)
{
    CSprite* s = LoadSpriteFrom(
        "{\n"
        "  Scale: 2 3\n  Center: 4 5\n  Trans: 6 7\n  Trans2: 8 9\n  Rotation: 0.5\n"
        "  Transparent: 0.75\n  BlendMod: 3\n  SourceRect: 0 64 0 32\n  Sort: 8\n  Color: 0.1 0.2 0.3\n"
        "  SamplerState: ssWrap\n  SamplerTile: 2 2\n  AlphaGradientType: grVertical\n"
        "  GlowGradientType: grSquareEx\n  AlphaPoint: 1 2 3 4\n  GlowColor: 0.5 0.5 0.5 1\n"
        "  InverseAlpha: 1\n  OccludeGlow: 0\n  InverseGlow: 1\n  BlurBackground: 1\n  FlippedY: 1\n"
        "  Texture: MorvaData\\Textures\\Frame.dds\n"
        "}\n");
    EXPECT_EQ(2.0f, s->Scale.x);  EXPECT_EQ(3.0f, s->Scale.y);
    EXPECT_EQ(4.0f, s->Center.x); EXPECT_EQ(5.0f, s->Center.y);
    EXPECT_EQ(6.0f, s->Trans.x);  EXPECT_EQ(7.0f, s->Trans.y);
    EXPECT_EQ(6.0f, s->Offset.x); EXPECT_EQ(7.0f, s->Offset.y);   // the position as read
    EXPECT_EQ(8.0f, s->Trans2.x); EXPECT_EQ(9.0f, s->Trans2.y);
    EXPECT_EQ(0.5f, s->Rotation);
    EXPECT_EQ(0.75f, s->Transparent);
    EXPECT_EQ(3, s->BlendMod);
    EXPECT_EQ(8, s->Sort);
    EXPECT_FLOAT_EQ(0.2f, s->Color.y);
    // SourceRect lists left, right, top, bottom: 64 - 0 is the width and 32 - 0 the height.
    EXPECT_EQ(64.0f, s->Size.x);  EXPECT_EQ(32.0f, s->Size.y);    // from the source rectangle
    EXPECT_EQ(2, s->SamplerState);
    EXPECT_EQ(7, s->GetAlphaGradientType());
    EXPECT_EQ(4, s->GetGlowGradientType());
    EXPECT_EQ(4.0f, s->AlphaPoint.z);                             // third and fourth swapped
    EXPECT_EQ(3.0f, s->AlphaPoint.w);
    EXPECT_TRUE(s->IsEffectBit(SpriteEffectGlowColorGiven));
    EXPECT_TRUE(s->IsEffectBit(SpriteEffectInverseAlpha));
    // The keyword and the bit have opposite senses: OccludeGlow 0 sets the bit.
    EXPECT_TRUE(s->IsEffectBit(SpriteEffectGlowNotOccluded));
    EXPECT_TRUE(s->IsEffectBit(SpriteEffectInverseGlow));
    EXPECT_TRUE(s->IsEffectBit(SpriteEffectBlurBackground));
    EXPECT_TRUE(s->FlippedY);
    // Asserted, since the next line reads the path through this pointer. The path is kept in lower
    // case.
    ASSERT_NE(nullptr, GetTexture(s->TextureId));
    EXPECT_STREQ(L"morvadata\\textures\\frame.dds", GetTexture(s->TextureId)->Path);
    for (int key : { SGK_Scale, SGK_Center, SGK_Trans, SGK_SourceRect, SGK_Color, SGK_Texture, SGK_AlphaPoint }) {
        EXPECT_TRUE(s->GivenKeys[key]) << key;
    }
    // Size was derived from the source rectangle, and a derived value does not mark its key as
    // given.
    EXPECT_FALSE(s->GivenKeys[SGK_Size]);
    EXPECT_FALSE(s->GivenKeys[SGK_GlowPoint]);
}

TEST(QE_Sprite, WordValuesTable)
{
    // A block without a gradient keyword leaves 0, whereas grNothing gives 5. OccludeGlow 1 ends
    // up the same as leaving the keyword out.
    struct Case {
        const char* Block;
        int32_t     Sampler;
        int32_t     AlphaGradient;
        bool        GlowNotOccluded;
    } cases[] = {
        { "{ SamplerState: ssClamp }", 1, 0, false },
        { "{ SamplerState: ssMirror }", 3, 0, false },
        { "{ SamplerState: Linear }", 0, 0, false },
        { "{ AlphaGradientType: grRadialEx }", 0, 1, false },
        { "{ AlphaGradientType: grNothing }", 0, 5, false },
        { "{ OccludeGlow: 1 }", 0, 0, false },
        { "{ OccludeGlow: 0 }", 0, 0, true },
    };
    for (const Case& c : cases) {
        CSprite* s = LoadSpriteFrom(c.Block);
        EXPECT_EQ(c.Sampler, s->SamplerState) << c.Block;
        EXPECT_EQ(c.AlphaGradient, s->GetAlphaGradientType()) << c.Block;
        EXPECT_EQ(c.GlowNotOccluded, s->IsEffectBit(SpriteEffectGlowNotOccluded)) << c.Block;
    }
    // The word Linear gives sampler 0, the same as no keyword, so only GivenKeys tells the two
    // apart.
    EXPECT_TRUE(LoadSpriteFrom("{ SamplerState: Linear }")->GivenKeys[SGK_SamplerState]);
}

TEST(QE_Sprite, GivenSizeIsKeptAndUnknownTokensAreSkipped)
{
    // The unknown keyword goes together with its value, and Size is still read after it: 10 x 12
    // replaces the 64 x 32 of the rectangle.
    CSprite* s = LoadSpriteFrom("{ SourceRect: 0 64 0 32 Bogus: 7 Size: 10 12 }");
    EXPECT_EQ(10.0f, s->Size.x);
    EXPECT_EQ(12.0f, s->Size.y);
}

TEST(QE_Sprite, BlockCutByTheEndOfTheFileKeepsWhatWasRead)
{
    // Three blocks are still open where the text ends, so each nested reader has to stop at the
    // end of the file and not wait for its brace.
    CSprite* s = LoadSpriteFrom("{ Scale: 2 2 RenderTargetTexture: { KeyName: RT_Cut Video: { FileName: a");
    EXPECT_EQ(2.0f, s->Scale.x);
    EXPECT_GE(s->TextureId, RenderTargetIdBase);
}

TEST(QE_Sprite, CopyTakesATextureUseAndKeepsTheTargetsOwnState)
{
    CSprite* source = LoadSpriteFrom("{ Texture: MorvaData\\Textures\\Copy.dds Color: 0 1 0 GlowColor: 1 0 0 1 }");
    int32_t  uses = GetTexture(source->TextureId)->UseCount;
    CSprite* target = GetSprite(CreateSprite());
    target->Init();
    int32_t targetIndex = target->Index;
    CSprite::CopyTo(source, target);
    EXPECT_EQ(uses + 1, GetTexture(source->TextureId)->UseCount);
    EXPECT_EQ(source->TextureId, target->TextureId);
    EXPECT_EQ(1.0f, target->Color.y);
    EXPECT_EQ(targetIndex, target->Index);
    // CopyTo brings over the texture and the colour, but not the mark that a glow colour was
    // given.
    EXPECT_FALSE(target->IsEffectBit(SpriteEffectGlowColorGiven));
}

TEST(QE_Sprite, SetTextureKeepsTheSamePathAndSwapsAnother)
{
    CSprite* s = LoadSpriteFrom("{ Texture: MorvaData\\Textures\\One.dds }");
    int32_t one = s->TextureId;
    // Paths are compared without regard to case, so this call neither changes the id nor takes a
    // second use.
    s->SetTexture(L"MORVADATA\\Textures\\ONE.dds", 0, false);
    EXPECT_EQ(one, s->TextureId);
    EXPECT_EQ(1, GetTexture(one)->UseCount);
    s->SetTexture(L"MorvaData\\Textures\\Two.dds", 0, false);
    EXPECT_STREQ(L"morvadata\\textures\\two.dds", GetTexture(s->TextureId)->Path);
    EXPECT_EQ(1, GetTexture(s->TextureId)->UseCount);
    EXPECT_EQ(1, GetTexture(one)->ReleasePending);   // the old texture is no longer held
    // The old record can still be reached by its index while its release is pending, but a search
    // by path no longer finds it.
    EXPECT_EQ(-1, FindTextureByPath(L"morvadata\\textures\\one.dds"));
}

TEST(QE_Sprite, WidenNarrowStringCutsToTheTarget)
{
    wchar_t target[4];
    // Four elements hold three characters and the terminator, and the count returned leaves the
    // terminator out.
    EXPECT_EQ(3, WidenNarrowStringCount("Panels", target, 4));
    EXPECT_STREQ(L"Pan", target);
    EXPECT_STREQ(L"ab", WidenNarrowString("ab", target, 4));
}

TEST(QE_Sprite, TexturePathsOutsideTheDataTreeAreRejected)
{
    // A climb out of the tree, a drive letter and a network share; the doubled backslashes are C++
    // escapes.
    const char* const blocks[] = {
        "{ Texture: ..\\..\\Windows\\x.dds }",
        "{ Texture: C:\\x.dds }",
        "{ Texture: \\\\server\\share\\x.dds }",
    };
    for (const char* block : blocks) {
        LogCapture log;
        CSprite* s = LoadSpriteFrom(block);
        EXPECT_EQ(-1, s->TextureId) << block;
        EXPECT_TRUE(log.Contains("Error! CSprite::Load Texture: path outside the data tree")) << block;
        // The key counts as given even though its path was refused.
        EXPECT_TRUE(s->GivenKeys[SGK_Texture]);
    }
}
