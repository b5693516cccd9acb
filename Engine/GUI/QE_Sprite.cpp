/*
 * Keeps sprite records in one table addressed by index, and fills them from "Sprite:" blocks.
 * CreateSprite hands out a recycled or new index, GetSprite turns it into a record, Init resets
 * that record and Load reads the block over it. ReleaseSprite drops the sprite's texture or render
 * target reference and puts the index into a shared bag, from which CreateSprite takes it again. A
 * texture id tells by its kind which reference count it belongs to, so copying, replacing and
 * releasing all test the kind first. Two helpers at the end widen narrow strings.
 */
#include "QE_Sprite.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_Mutex.h"
#include "QE_RenderTargetTexture.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cwchar>

// A sprite's index is its position here, so single records are never removed; a released one stays
// in place until its index is handed out again.
CContainer<CSprite> SpriteTable(SPRITE_TABLE_CAPACITY, SPRITE_TABLE_GROW_STEP);
CContainer<int32_t> FreeSpriteIndices(SPRITE_TABLE_CAPACITY, SPRITE_TABLE_GROW_STEP);

// An id that is neither a texture slot nor a render target passes through CopyTo and ReleaseSprite
// without touching a reference count.
static bool IsTextureListId(int32_t id) { return DecodeTextureId(id).Kind == TEXTURE_ID_SLOT; }
static bool IsRenderTargetId(int32_t id) { return DecodeTextureId(id).Kind == TEXTURE_ID_TARGET; }

CSprite::CSprite()
{
    // Set here because Init leaves it alone. The value -1 marks a sprite outside the table, which
    // ReleaseSprite must not put into the bag.
    Index = -1;
    for (int i = 0; i < 4; i++) {
        CornerColors[i] = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    }
    Init();
}

/*
=================
CSprite::Init

Resets every defaulted field. Index and CornerColors are kept: the index belongs to the
table slot (a recycled record must keep it, or its next release could not recycle it),
the corner colours to the code that uses Sort 8.
=================
*/
void CSprite::Init()
{
    InUse = true;
    Visible = true;
    // The old id is overwritten without a release, so a sprite that still holds a texture or
    // render target has to be released before Init.
    TextureId = -1;
    Kind = SpriteKindImage;
    TextEntry = 0;
    Trans = qeFloat2(0.0f, 0.0f);
    Scale = qeFloat2(1.0f, 1.0f);
    Size = qeFloat2(0.0f, 0.0f);
    Center = qeFloat2(0.0f, 0.0f);
    SourceRect = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    Color = qeFloat3(1.0f, 1.0f, 1.0f);
    Offset = qeFloat2(0.0f, 0.0f);
    Trans2 = qeFloat2(0.0f, 0.0f);
    Rotation = 0.0f;
    BlendMod = 0;
    Transparent = 1.0f;
    Sort = 0;
    GlowIntensity = 0.0f;
    GlowMode = SpriteGlowNone;
    GlowPoint = qeFloat4(0.0f, 0.0f, 1.0f, 1.0f);
    SamplerState = 0;
    SamplerTile = qeFloat2(1.0f, 1.0f);
    EffectFlags = 0;
    AlphaPoint = qeFloat4(0.0f, 0.0f, 1.0f, 1.0f);
    GlowColor = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    FlippedY = false;
    // Cleared so that the markers tell which keys were read since this reset, apart from fields
    // that merely hold their default.
    for (int i = 0; i < SGK_Count; i++) {
        GivenKeys[i] = false;
    }
}

void CSprite::SetGlowColor(const qeFloat4& color)
{
    GlowColor = color;
    EffectFlags |= SpriteEffectGlowColorGiven;
}

// Intensity and point glow share GlowMode, so whichever setter runs last decides the mode; the
// other's value stays stored.
void CSprite::SetGlowIntensity(float intensity)
{
    GlowIntensity = intensity;
    GlowMode = SpriteGlowIntensity;
}

void CSprite::SetGlowPoint(const qeFloat2& point, float third, float fourth)
{
    // The last two values are stored in swapped order: a file line "GlowPoint: 0.1 0.2 0.3 0.4"
    // ends up as (0.1, 0.2, 0.4, 0.3).
    GlowPoint = qeFloat4(point.x, point.y, fourth, third);
    GlowMode = SpriteGlowPoint;
}

void CSprite::SetAlphaPoint(const qeFloat2& point, float third, float fourth)
{
    // Swapped in the same way as the glow point, but no mode changes with it.
    AlphaPoint = qeFloat4(point.x, point.y, fourth, third);
}

void CSprite::SetAlphaGradientType(int32_t type)
{
    // The type replaces the top byte of EffectFlags and leaves the other 24 bits. Masking it to 8
    // bits keeps a negative or large number from spilling into them.
    EffectFlags = (EffectFlags & 0x00FFFFFFu) | ((uint32_t)(type & 0xFF) << SpriteAlphaGradientShift);
}

void CSprite::SetGlowGradientType(int32_t type)
{
    // The glow type has the byte below the alpha type's, bits 16 to 23, so the two can be set in
    // either order.
    EffectFlags = (EffectFlags & 0xFF00FFFFu) | ((uint32_t)(type & 0xFF) << SpriteGlowGradientShift);
}

// The number is the place in the list plus one: grRadialEx is 1, grSquareEx 4, grRadial 6 and
// grSquare 9. The empty fifth place keeps number 5 free for names that match nothing.
int32_t GetGradientTypeFromName(const wChar* name)
{
    static const wChar* const names[] = {
        L"grRadialEx", L"grVerticalEx", L"grHorizontalEx", L"grSquareEx", nullptr,
        L"grRadial", L"grVertical", L"grHorizontal", L"grSquare",
    };
    for (int32_t i = 0; i < 9; i++) {
        if (names[i] && CompareWchar(name, names[i])) {
            return i + 1;
        }
    }
    return 5;
}

// An unknown name gives 0, the same value Init sets.
int32_t GetSamplerStateFromName(const wChar* name)
{
    if (CompareWchar(name, L"ssClamp")) {
        return 1;
    }
    if (CompareWchar(name, L"ssWrap")) {
        return 2;
    }
    if (CompareWchar(name, L"ssMirror")) {
        return 3;
    }
    return 0;
}

/*
=================
LoadRenderTargetBlock

The "{" form of "RenderTargetTexture:": a named, possibly shared render target.
=================
*/
static int32_t LoadRenderTargetBlock(QE_TokenReader& reader)
{
    // All three names start empty, and the keys may come in any order; the target is looked up or
    // created only after the whole block is read.
    wChar    keyName[RENDER_TARGET_KEY_CAPACITY] = L"";
    wChar    videoKeyName[RENDER_TARGET_KEY_CAPACITY] = L"";
    wChar    formatName[RENDER_TARGET_KEY_CAPACITY] = L"";
    qeFloat2 size(0.0f, 0.0f);
    while (reader.NextInBlock()) {
        if (reader.Is(L"Size:")) {
            reader.ReadFloats(&size.x, 2);
        } else if (reader.Is(L"KeyName:")) {
            reader.ReadString(keyName, RENDER_TARGET_KEY_CAPACITY);
        } else if (reader.Is(L"VideoKeyName:")) {
            reader.ReadString(videoKeyName, RENDER_TARGET_KEY_CAPACITY);
        } else if (reader.Is(L"Format:")) {
            reader.ReadString(formatName, RENDER_TARGET_KEY_CAPACITY);
        } else if (reader.Is(L"Video:")) {
            // The video settings are read past; nothing uses them.
            if (reader.EnterBlock()) {
                // The nested block is skipped as a whole, since a key such as "Size:" inside it
                // would otherwise be taken for the target's own.
                reader.SkipBlock();
            }
        }
    }
    int32_t format = (int32_t)GetDxgiFormatFromName(formatName);
    // 0 is the DXGI value for an unknown format, which cannot describe a usable target, so the
    // default takes its place.
    if (format == 0) {
        format = RENDER_TARGET_DEFAULT_FORMAT;
    }
    uint8_t existed = 0;
    int32_t id = GetOrCreateRenderTargetTexture((int32_t)size.x, (int32_t)size.y, keyName, format, &existed);
    // Written only when the block gives a name, so a block that shares an existing target without
    // naming a video keeps the name already recorded.
    if (videoKeyName[0]) {
        RenderTargetTexture* record = GetRenderTargetTextureSt(DecodeTextureId(id).Index);
        copywchar(videoKeyName, RENDER_TARGET_KEY_CAPACITY, record->VideoKeyName);
    }
    return id;
}

// Accepts a "{" block or two plain numbers: "RenderTargetTexture: 512 256" makes an unnamed target
// 512 wide and 256 high. If the file ends after the keyword, the result is -1.
static int32_t LoadRenderTargetTexture(QE_TokenReader& reader)
{
    if (reader.EnterBlock()) {
        return LoadRenderTargetBlock(reader);
    }
    int32_t width = 0;
    int32_t height = 0;
    if (!reader.Next()) {
        return -1;
    }
    width = _wtoi(reader.Token());
    reader.ReadInt(&height);
    return CreateRenderTargetTexture(width, height);
}

static void SetEffectBitFromValue(CSprite* sprite, uint32_t bit, bool set)
{
    // The bit is cleared as well as set, so a later line in the block can undo an earlier one.
    if (set) {
        sprite->SetEffectBit(bit);
    } else {
        sprite->ClearEffectBit(bit);
    }
}

// The plain "Key: values" lines of a "Sprite:" block and the marker each sets.
struct SpriteFieldRow {
    QE_Field       Field;
    // Index into GivenKeys that is marked when the key appears.
    SpriteGivenKey Given;
};

static const SpriteFieldRow SpriteFields[] = {
    { QE_FIELD(L"Scale:", Float, CSprite, Scale, 2), SGK_Scale },
    { QE_FIELD(L"Size:", Float, CSprite, Size, 2), SGK_Size },
    { QE_FIELD(L"Center:", Float, CSprite, Center, 2), SGK_Center },
    { QE_FIELD(L"Trans:", Float, CSprite, Trans, 2), SGK_Trans },
    { QE_FIELD(L"Trans2:", Float, CSprite, Trans2, 2), SGK_Trans2 },
    { QE_FIELD(L"Rotation:", Float, CSprite, Rotation, 1), SGK_Rotation },
    { QE_FIELD(L"Transparent:", Float, CSprite, Transparent, 1), SGK_Transparent },
    { QE_FIELD(L"BlendMod:", Int32, CSprite, BlendMod, 1), SGK_BlendMod },
    { QE_FIELD(L"SourceRect:", Float, CSprite, SourceRect, 4), SGK_SourceRect },
    { QE_FIELD(L"Sort:", Int32, CSprite, Sort, 1), SGK_Sort },
    { QE_FIELD(L"Color:", Float, CSprite, Color, 3), SGK_Color },
    { QE_FIELD(L"SamplerTile:", Float, CSprite, SamplerTile, 2), SGK_SamplerTile },
};

// Effect bits set from a number: the bit, its marker, and the number that sets it.
struct SpriteBitRow {
    const wChar*   Key;
    uint32_t       Bit;
    SpriteGivenKey Given;
    // Any other number clears the bit, so 2 after "InverseAlpha:" counts as off.
    int32_t        SetBy;
};

// "OccludeGlow:" works the other way round, because its bit means not occluded: 0 sets the bit and
// 1 clears it.
static const SpriteBitRow SpriteBits[] = {
    { L"InverseAlpha:", SpriteEffectInverseAlpha, SGK_InverseAlpha, 1 },
    { L"OccludeGlow:", SpriteEffectGlowNotOccluded, SGK_OccludeGlow, 0 },
    { L"InverseGlow:", SpriteEffectInverseGlow, SGK_InverseGlow, 1 },
    { L"BlurBackground:", SpriteEffectBlurBackground, SGK_BlurBackground, 1 },
};

/*
=================
LoadSpriteKey

Tests one token of a "Sprite:" block against the sprite keywords and reads the values
of a match: the plain fields from the table, the rest as special cases. Returns false
for a token that is no keyword.
=================
*/
static bool LoadSpriteKey(CSprite* s, QE_TokenReader& reader)
{
    // A marker records that the keyword appeared, not that its value could be read; the branches
    // below set it even when reading fails.
    bool* given = s->GivenKeys;
    for (const SpriteFieldRow& row : SpriteFields) {
        if (reader.Is(row.Field.Key)) {
            reader.ReadField(&row.Field, 1, s);
            given[row.Given] = true;
            return true;
        }
    }
    for (const SpriteBitRow& row : SpriteBits) {
        if (reader.Is(row.Key)) {
            int32_t value = 0;
            if (reader.ReadInt(&value)) {
                SetEffectBitFromValue(s, row.Bit, value == row.SetBy);
            }
            given[row.Given] = true;
            return true;
        }
    }
    if (reader.Is(L"GlowIntensity:")) {
        float intensity = 0.0f;
        if (reader.ReadFloat(&intensity)) {
            // Goes through the setter, not the field table, because GlowMode has to change
            // together with the value.
            s->SetGlowIntensity(intensity);
        }
        given[SGK_GlowIntensity] = true;
        return true;
    }
    if (reader.Is(L"SamplerState:")) {
        if (reader.Next()) {
            s->SamplerState = GetSamplerStateFromName(reader.Token());
        }
        given[SGK_SamplerState] = true;
        return true;
    }
    if (reader.Is(L"AlphaGradientType:") || reader.Is(L"GlowGradientType:")) {
        // Noted before Next, which replaces the current token with the gradient's name.
        const bool alpha = reader.Is(L"AlphaGradientType:");
        if (reader.Next()) {
            const int32_t type = GetGradientTypeFromName(reader.Token());
            alpha ? s->SetAlphaGradientType(type) : s->SetGlowGradientType(type);
        }
        given[alpha ? SGK_AlphaGradientType : SGK_GlowGradientType] = true;
        return true;
    }
    if (reader.Is(L"AlphaPoint:") || reader.Is(L"GlowPoint:") || reader.Is(L"GlowColor:")) {
        // The first letter and the GlowColor test are taken before ReadFloats moves off the
        // keyword. Among the two point keys, a leading A is enough to tell them apart.
        const wChar key = reader.Token()[0];
        const bool  glowColor = reader.Is(L"GlowColor:");
        qeFloat4    v(0.0f, 0.0f, 0.0f, 0.0f);
        const bool  read = reader.ReadFloats(&v.x, 4);
        if (glowColor) {
            if (read) {
                s->SetGlowColor(v);
            }
            given[SGK_GlowColor] = true;
        } else if (key == L'A') {
            if (read) {
                s->SetAlphaPoint(qeFloat2(v.x, v.y), v.z, v.w);
            }
            given[SGK_AlphaPoint] = true;
        } else {
            if (read) {
                s->SetGlowPoint(qeFloat2(v.x, v.y), v.z, v.w);
            }
            given[SGK_GlowPoint] = true;
        }
        return true;
    }
    if (reader.Is(L"FlippedY:")) {
        int32_t value = 0;
        if (reader.ReadInt(&value)) {
            // This key has no marker in GivenKeys, so code that reads the markers cannot tell
            // whether it was given.
            s->FlippedY = value != 0;
        }
        return true;
    }
    if (reader.Is(L"Texture:")) {
        if (reader.Next()) {
            // A refused path leaves TextureId as it was and is logged, while the key still counts
            // as given.
            if (IsSafeDataPath(reader.Token())) {
                s->TextureId = LoadTexture(reader.Token(), 0, 0);
            } else {
                LogMessage(L"Error! CSprite::Load Texture: path outside the data tree <%s> <%s>", reader.Token(),
                           reader.Path());
            }
        }
        given[SGK_Texture] = true;
        return true;
    }
    if (reader.Is(L"RenderTargetTexture:")) {
        s->TextureId = LoadRenderTargetTexture(reader);
        given[SGK_Texture] = true;
        return true;
    }
    if (reader.Is(L"MovieTexture:")) {
        // Steps over the one token that follows the keyword; its text is not used, as every movie
        // sprite shows the shared MovieTextureId.
        reader.Next();
        s->TextureId = MovieTextureId;
        given[SGK_Texture] = true;
        return true;
    }
    return false;
}

/*
=================
CSprite::Load

Reads one "Sprite:" block from the file's current position: the opening brace, then
keywords until "}" or the end of the file. Unknown tokens are skipped without a
message.
=================
*/
int32_t CSprite::Load(CSprite* sprite, QE_FileIO* file)
{
    QE_TokenReader reader(file);
    return Load(sprite, reader);
}

// Fields without a key in the block keep the values they had, so a recycled sprite needs Init
// first.
int32_t CSprite::Load(CSprite* sprite, QE_TokenReader& reader)
{
    reader.EnterBlock();
    while (reader.NextInBlock()) {
        LoadSpriteKey(sprite, reader);
    }
    // Offset keeps the place from the file, relative to the owner. Owners such as the toolbar
    // later add their own position to it to get Trans, so it must be taken before that.
    sprite->Offset = sprite->Trans;
    // Without a size the source rectangle gives it; its values are ordered left, right, top,
    // bottom. "SourceRect: 0 64 32 48" makes 64 by 16, and the absolute value keeps the size
    // positive for reversed edges. One non-zero component is enough to keep the given size.
    if (sprite->Size.x == 0.0f && sprite->Size.y == 0.0f) {
        sprite->Size = qeFloat2(fabsf(sprite->SourceRect.y - sprite->SourceRect.x),
                                fabsf(sprite->SourceRect.w - sprite->SourceRect.z));
    }
    return 0;
}

/*
=================
CSprite::CopyTo

Copies the look of a sprite and takes one more reference on its texture or render
target. The target keeps its own index, glow and effect state and markers.
=================
*/
void CSprite::CopyTo(const CSprite* source, CSprite* target)
{
    // The target's previous texture id is overwritten without a release, so the target should hold
    // no reference of its own when this is called.
    target->InUse = source->InUse;
    target->Visible = source->Visible;
    if (IsRenderTargetId(source->TextureId)) {
        // The extra reference lets source and target be released independently and in either
        // order.
        AddRenderTargetTextureRef(source->TextureId);
        target->TextureId = source->TextureId;
    } else {
        target->TextureId = source->TextureId;
        if (IsTextureListId(source->TextureId)) {
            IncreaseTextureUsageInSlot(source->TextureId);
        }
    }
    target->Kind = source->Kind;
    target->TextEntry = source->TextEntry;
    target->Trans = source->Trans;
    target->Scale = source->Scale;
    target->Size = source->Size;
    target->Center = source->Center;
    target->SourceRect = source->SourceRect;
    target->Color = source->Color;
    target->Offset = source->Offset;
    target->Trans2 = source->Trans2;
    target->Rotation = source->Rotation;
    target->BlendMod = source->BlendMod;
    target->Transparent = source->Transparent;
    target->Sort = source->Sort;
    for (int i = 0; i < 4; i++) {
        target->CornerColors[i] = source->CornerColors[i];
    }
    // FlippedY and AlphaPoint are not copied; the target keeps its own values for them.
    target->SamplerState = source->SamplerState;
    target->SamplerTile = source->SamplerTile;
}

/*
=================
CSprite::SetTexture

Replaces the texture unless the sprite already shows that path (ignoring case).
=================
*/
void CSprite::SetTexture(const wChar* name, int32_t loadOption, bool force)
{
    if (IsTextureListId(TextureId)) {
        // The path is copied out under the render lock and compared after it is released, so the
        // slot is not read while unlocked and the lock is not held during the release and load
        // below.
        wChar current[256] = L"";
        GlobalRenderLock.Lock(__FILE__, __LINE__);
        const TextureSlot* slot = GetTexture(TextureId);
        if (slot) {
            copywchar(slot->Path, 256, current);
        }
        GlobalRenderLock.Unlock();
        // With force set, the texture is released and loaded again even when the path is the same.
        if (!force && CompareWcharNoCase(current, name)) {
            return;
        }
        // Gives up the one reference this sprite holds; LoadTexture below supplies the id that
        // replaces it.
        ReleaseTexture(TextureId);
    }
    TextureId = LoadTexture(name, 0, loadOption);
}

/*
=================
TakeFreeIndexCell

Takes the first entry of the bag; the last entry moves into its place.
=================
*/
static bool TakeFreeIndexCell(int32_t* value)
{
    if (FreeSpriteIndices.ElementNum() == 0) {
        return false;
    }
    // The value is copied out first, because DeletePointer frees the cell. From a bag of 7, 3, 9
    // this takes 7 and leaves 9, 3, so the reuse order is not the release order.
    int32_t* cell = FreeSpriteIndices[0];
    *value = *cell;
    FreeSpriteIndices.DeletePointer(0);
    return true;
}

// The index leaves the bag and belongs to the caller from then on; -1 means the bag was empty.
int32_t TakeFreeSpriteIndex()
{
    int32_t value = -1;
    if (!TakeFreeIndexCell(&value)) {
        return -1;
    }
    return value;
}

int32_t CreateSprite()
{
    int32_t recycled = -1;
    if (TakeFreeIndexCell(&recycled) && recycled != -1) {
        // A recycled record comes back as its release left it, with InUse and Visible false and
        // old fields still set. The caller has to run Init; until then ReleaseSprite would ignore
        // the sprite and its index would not return to the bag.
        return recycled;
    }
    CSprite* sprite = new CSprite();
    SpriteTable.Add(sprite);
    sprite->InUse = true;
    // Computed after Add, so it is the position of the new last entry: the thirteenth sprite gets
    // index 12.
    sprite->Index = (int32_t)SpriteTable.ElementNum() - 1;
    return sprite->Index;
}

/*
=================
ReleaseSprite

A sprite that is not in use is left alone, so that a second release cannot put its
index into the bag twice and hand one slot to two owners. Every released slot goes
back to the bag, whatever the sprite showed (texture, movie frame or render target):
a slot kept back would be lost for good at each load and release of its panel.
=================
*/
void ReleaseSprite(CSprite* sprite)
{
    if (!sprite || !sprite->InUse) {
        return;
    }
    // Each sprite holds one reference on what it shows, and it is dropped according to the id's
    // kind.
    if (IsTextureListId(sprite->TextureId)) {
        ReleaseTexture(sprite->TextureId);
    } else if (IsRenderTargetId(sprite->TextureId)) {
        ReleaseRenderTargetTexture(GetRenderTargetTextureSt(DecodeTextureId(sprite->TextureId).Index));
    }
    // A sprite built outside the table has no slot to recycle, so only its reference is dropped.
    if (sprite->Index != -1) {
        FreeSpriteIndices.Add(new int32_t(sprite->Index));
    }
    // The old TextureId stays in the record; this flag is what keeps a second call from dropping
    // the reference again.
    sprite->InUse = false;
    sprite->Visible = false;
}

// Returns null for an index outside the table. A result that is not null may still be a released
// sprite, since its record stays in place; InUse tells the difference.
CSprite* GetSprite(int32_t index)
{
    if (index < 0 || (uint32_t)index >= SpriteTable.ElementNum()) {
        return nullptr;
    }
    return SpriteTable[(uint32_t)index];
}

// The bag and the table are emptied together, as an index left in the bag would name a slot that
// no longer exists. ReleaseSprite is not run for the records, so references still held have to be
// dropped before this, and sprite pointers kept elsewhere become invalid.
void ReleaseSpriteTable()
{
    FreeSpriteIndices.DeleteAllPointers();
    SpriteTable.DeleteAllPointers();
}

// n is the target's capacity including the terminator: "abcdef" with n of 4 writes "abc" and
// returns 3. With n at 0 or below nothing is written, not even a terminator.
int WidenNarrowStringCount(const char* source, wChar* target, int n)
{
    if (n <= 0) {
        return 0;
    }
    int i = 0;
    for (; i < n - 1 && source[i]; i++) {
        // The unsigned step keeps bytes above 127 in the range 128 to 255; where char is signed,
        // byte 0xE9 would otherwise widen to 0xFFE9.
        target[i] = (wChar)(unsigned char)source[i];
    }
    target[i] = 0;
    return i;
}

// Same copy, returning the target so that the call can be used inside an expression; for n of 0 or
// below the target comes back unchanged.
wChar* WidenNarrowString(const char* source, wChar* target, int n)
{
    WidenNarrowStringCount(source, target, n);
    return target;
}
