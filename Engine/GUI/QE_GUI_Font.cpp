// Fonts: the per-language fonts table, the glyph descriptors (three versions) and the
// measuring rules every text consumer shares.
#include "QE_GUI_Font.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>

bool  BreakAtSpaces = true;
wChar VisibleTextBuffer[VISIBLE_TEXT_CAPACITY];

static CContainer<GuiFont> GuiFontTable(4, 4);

// The fallback texture of a font whose table or texture is missing: text then draws as
// blocks, which still shows where it is.
static const wChar* const FALLBACK_FONT_TEXTURE = L"MorvaData\\Textures\\White.dds";

GuiFont::GuiFont()
    : TextureId(-1), SecondTextureId(-1), Loaded(0), ColorRuns(1, 8), Scale(1.0f), Spacing(0.0f), OffsetY(0.0f),
      ImageOffsetY(0.0f)
{
    memset(Staging, 0, sizeof(Staging));
    Name[0] = 0;
    ResetGlyphs();
}

void GuiFont::ResetGlyphs()
{
    for (int i = 0; i < FONT_GLYPH_COUNT; i++) {
        Rects[i] = GlyphRect{ 0.0f, 0.0f, 2.0f, 2.0f };
        Sizes[i] = GlyphSize{ 2.0f, 2.0f };
    }
    memset(Kerning, 0, sizeof(Kerning));
}

bool GuiFont::IsUndefined(int code) const
{
    const GlyphRect& r = Rects[code];
    return fabsf(r.Left) < 0.00001f && fabsf(r.Right) < 0.00001f && fabsf(r.Top - 2.0f) < 0.00001f &&
           fabsf(r.Bottom - 2.0f) < 0.00001f;
}

int GuiFont::GlyphOf(wChar c) const
{
    int code = (c == L'_') ? 32 : (int)(uint16_t)c;
    return IsUndefined(code) ? 0 : code;
}

const wChar* GetFontsTablePath(uint32_t language, wChar* buffer, int size)
{
    const wChar* folder;
    switch (language) {
    case 0:
    case 14: folder = L""; break;
    case 4: folder = L"Chinese\\"; break;
    case 5: folder = L"Japanese\\"; break;
    case 6: folder = L"Russian\\"; break;
    case 12: folder = L"Korean\\"; break;
    case 1: case 2: case 3: case 7: case 8: case 9: case 10: case 11: case 13: folder = L"German\\"; break;
    default: return nullptr;
    }
    _snwprintf(buffer, size, L"%s\\Fonts\\%sFontsTable.ftb", QEngine->DataFolder, folder);
    buffer[size - 1] = 0;
    return buffer;
}

static void MakeFallbackFont()
{
    LogMessage(L"Error! CreateFonts() no font was created, font 0 is a fallback");
    const int32_t id = AddFont(FALLBACK_FONT_TEXTURE, L"", L"TEXT", 2);
    GuiFont* font = GetFont(id);
    // Glyph 0, which every undefined code draws, becomes a block of the whole texture.
    font->Rects[0] = GlyphRect{ 0.0f, 1.0f, 0.0f, 1.0f };
    font->Sizes[0] = GlyphSize{ 7.0f, 14.0f };
    font->Spacing = 1.0f;
    font->Loaded = 1;                          // made here whole: its texture is all it needs
}

/*
=================
CreateFonts

Reads the fonts table of the current language. A record repeats the name, texture,
descriptor and version of the previous one where it gives none; the three integers
start at 0 in every record; a font whose texture or descriptor does not come is logged.
When no font comes of it (no table, an empty table), font 0 is a fallback that draws
blocks, because every text entry names a font. The answer is 1 when no font of the
table loaded, otherwise 0.
=================
*/
int32_t CreateFonts()
{
    uint32_t language = QEngine->gameLanguage;
    if (language > 14) {
        LogMessage(L"Error! HRESULT CreateFonts() Language not supported! Chosen language ID: <%d>", (int)language);
        language = 14;                         // the English table serves an unknown value
    }
    if (language == 4 || language == 5) {
        BreakAtSpaces = false;
    }
    wChar path[256];
    GetFontsTablePath(language, path, 256);
    QE_TokenReader reader;
    int32_t loaded = 0;                        // fonts whose texture and descriptor both came
    if (reader.Open(path, L"r")) {
        wChar name[FONT_NAME_CAPACITY] = L"";
        wChar texture[256] = L"";
        wChar descriptor[256] = L"";
        int32_t version = 1;
        int32_t spacing = 0, offsetY = 0, imageOffsetY = 0, ignored = 0;
        bool inRecord = false;
        while (reader.Next()) {
            if (reader.Is(L"Font:")) {
                inRecord = true;
                spacing = offsetY = imageOffsetY = 0;
                continue;
            }
            if (!inRecord) {
                continue;
            }
            if (reader.Is(L"Name:")) reader.ReadString(name, FONT_NAME_CAPACITY);
            else if (reader.Is(L"Texture:")) reader.ReadPath(texture, 256);
            else if (reader.Is(L"FontDes:")) reader.ReadPath(descriptor, 256);
            else if (reader.Is(L"Size:")) reader.ReadInt(&ignored);
            else if (reader.Is(L"Spacing:")) reader.ReadInt(&spacing);
            else if (reader.Is(L"OffsetY:")) reader.ReadInt(&offsetY);
            else if (reader.Is(L"ImageOffsetY:")) reader.ReadInt(&imageOffsetY);
            else if (reader.Is(L"Version:")) reader.ReadInt(&version);
            else if (reader.Is(L"}")) {
                GuiFont* font = GetFont(AddFont(texture, descriptor, name, version));
                if (font->Loaded) {
                    loaded++;
                } else {
                    LogMessage(L"Error! CreateFonts() font <%s> did not load (texture <%s>, descriptor <%s>)", name,
                               texture, descriptor);
                }
                font->Spacing = (float)spacing;
                font->OffsetY = (float)offsetY;
                font->ImageOffsetY = (float)imageOffsetY;
                inRecord = false;
            }
        }
    }
    // 1 when no font of the table loaded. When the table gave none at all (it did not open,
    // or held none), the fallback font is made so that texts still have a font.
    if (GuiFontTable.ElementNum() == 0) {
        MakeFallbackFont();
        return 1;
    }
    return loaded > 0 ? 0 : 1;
}

int32_t AddFont(const wChar* texturePath, const wChar* descriptorPath, const wChar* name, int32_t version)
{
    GuiFont* font = GuiFontTable.Add(new GuiFont);
    const int32_t id = (int32_t)GuiFontTable.ElementNum() - 1;
    font->Loaded = LoadFontDescription(font, texturePath, descriptorPath, 1.0f, version) ? 1 : 0;
    copywchar(name ? name : L"", font->Name);
    return id;
}

static void StoreGlyph(GuiFont* font, int32_t code, float x, float y, float w, float h, float W, float H)
{
    if (code < 0 || code >= FONT_GLYPH_COUNT) {
        return;
    }
    font->Sizes[code] = GlyphSize{ w, h };
    if (W > 0.0f && H > 0.0f) {
        font->Rects[code] = GlyphRect{ x / W, (x + w) / W, y / H, (y + h) / H };
    }
}

// Five values: code (decimal integer), x, y, w, h. false at the end of the data or at a
// token that is not a number (which is left as the current token).
static bool ReadGlyphRecord(QE_TokenReader& reader, GuiFont* font, float W, float H)
{
    int32_t code = 0;
    float v[4];
    if (!reader.ReadInt(&code)) {
        return false;
    }
    if (!reader.ReadFloats(v, 4)) {
        return false;
    }
    StoreGlyph(font, code, v[0], v[1], v[2], v[3], W, H);
    return true;
}

/*
=================
LoadFontDescription

A texture of size 0 (missing, or not yet known) cannot turn pixels into texture
coordinates: the glyph sizes are still read, the rectangles stay undefined, and the
text measures and draws with glyph 0.
=================
*/
bool LoadFontDescription(GuiFont* font, const wChar* texturePath, const wChar* descriptorPath, float scale,
                         int32_t version)
{
    font->TextureId = LoadTexture(texturePath, 0, 0);
    font->SecondTextureId = LoadTexture(texturePath, 0, 0);
    const qeFloat2 size = font->TextureId >= 0 ? GetTextureSize(font->TextureId) : qeFloat2(0.0f, 0.0f);
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        LogMessage(L"Error! LoadFontDescription texture <%s> has size %d x %d, its glyphs stay undefined", texturePath,
                   (int)size.x, (int)size.y);
    }
    const bool described = ReadFontDescriptor(font, descriptorPath, version, size);
    font->Scale = scale;
    font->Spacing = 0.0f;
    return font->TextureId >= 0 && described;
}

bool ReadFontDescriptor(GuiFont* font, const wChar* descriptorPath, int32_t version, const qeFloat2& textureSize)
{
    const float W = textureSize.x, H = textureSize.y;
    font->ResetGlyphs();
    bool opened = false;
    if (descriptorPath && descriptorPath[0] && version <= 3) {
        QE_TokenReader reader;
        if (reader.Open(descriptorPath, L"r")) {
            opened = true;
            if (version <= 1) {
                float v[4];
                for (int code = 0; reader.Next(); code++) {
                    if (!reader.ReadFloats(v, 4)) {
                        break;
                    }
                    if (code < FONT_GLYPH_COUNT) {
                        font->Rects[code] = GlyphRect{ v[0], v[2], v[1], v[3] };
                        font->Sizes[code] = GlyphSize{ (v[2] - v[0]) * W, (v[3] - v[1]) * H };
                    }
                }
            } else if (version == 2) {
                while (ReadGlyphRecord(reader, font, W, H)) {
                }
            } else {
                while (reader.Next()) {
                    if (reader.Is(L"Font:")) {
                        reader.Next();
                        while (reader.Next() && !reader.Is(L"}")) {
                            reader.Unread();
                            if (!ReadGlyphRecord(reader, font, W, H)) {
                                reader.Next();   // pass over what is not a number
                            }
                        }
                    } else if (reader.Is(L"Kerning:")) {
                        reader.Next();
                        while (reader.Next() && !reader.Is(L"}")) {
                            reader.Unread();
                            int32_t triple[3];
                            if (!reader.ReadInt(&triple[0]) || !reader.ReadInt(&triple[1]) ||
                                !reader.ReadInt(&triple[2])) {
                                if (!reader.IsEnd()) {
                                    reader.Next();
                                }
                                continue;
                            }
                            if (triple[0] >= 0 && triple[1] >= 0 && triple[0] < FONT_KERNING_SIDE &&
                                triple[1] < FONT_KERNING_SIDE) {
                                font->Kerning[triple[0] * FONT_KERNING_SIDE + triple[1]] = (uint8_t)(triple[2] & 0xFF);
                            }
                        }
                    }
                }
            }
        }
    }
    return opened;
}

void ReleaseFonts()
{
    for (uint32_t i = 0; i < GuiFontTable.ElementNum(); i++) {
        GuiFont* font = GuiFontTable[i];
        // A font that did not load may still hold its textures.
        if (font->TextureId != -1) {
            ReleaseTexture(font->TextureId);
        }
        if (font->SecondTextureId != -1) {
            ReleaseTexture(font->SecondTextureId);
        }
    }
    GuiFontTable.DeleteAllPointers();
}

GuiFont* GetFont(int32_t fontId)
{
    if (fontId < 0 || (uint32_t)fontId >= GuiFontTable.ElementNum()) {
        return nullptr;
    }
    return GuiFontTable[(uint32_t)fontId];
}

int32_t GetFontCount() { return (int32_t)GuiFontTable.ElementNum(); }

int32_t FindFontByName(const wChar* name)
{
    for (uint32_t i = 0; i < GuiFontTable.ElementNum(); i++) {
        if (wcscmp(GuiFontTable[i]->Name, name) == 0) {
            return (int32_t)i;
        }
    }
    return -1;
}

int32_t GetDefaultTextFont()
{
    const int32_t id = FindFontByName(L"TEXT");
    return id < 0 ? 0 : id;
}

float GetCharAdvance(const GuiFont* font, wChar c)
{
    return font->Scale * font->Sizes[font->GlyphOf(c)].Width + font->Spacing;
}

float GetKerning(const GuiFont* font, wChar c, wChar n)
{
    if ((uint16_t)c < FONT_KERNING_SIDE && (uint16_t)n >= 1 && (uint16_t)n <= FONT_KERNING_SIDE - 1) {
        return -(float)font->Kerning[(uint16_t)c * FONT_KERNING_SIDE + (uint16_t)n];
    }
    return 0.0f;
}

int MarkupLength(const wChar* text, int i, int length)
{
    if (text[i] != L'<' || i + 1 >= length) {
        return 0;
    }
    int skip = 0;
    const wChar second = text[i + 1];
    if (second == L'\\' && i + 2 < length && (text[i + 2] == L'n' || text[i + 2] == L'N')) {
        skip = 4;
    } else if (second == L'C' || second == L'c') {
        skip = (i + 2 < length && text[i + 2] == L'>') ? 3 : 11;
    }
    if (skip > length - i) {
        skip = length - i;                     // a mark-up cut short by the end of the text
    }
    return skip;
}

float LenText(const GuiFont* font, const wChar* text)
{
    if (!font || !text || !text[0]) {
        return 0.0f;
    }
    const int length = (int)wcslen(text);
    float width = 0.0f;
    for (int i = 0; i < length;) {
        const int skip = MarkupLength(text, i, length);
        if (skip > 0) {
            i += skip;
            continue;
        }
        const wChar c = text[i];
        const int g = font->GlyphOf(c);
        const float kern = GetKerning(font, c, text[i + 1]);
        const float w = font->Sizes[g].Width;
        if (w < 0.0f || w > 100.0f) {
            LogMessage(L"Error!! LenText CharNotExistInFont: <%c> %s", c, text);
        }
        width += font->Scale * w + font->Spacing + font->Scale * kern;
        i++;
    }
    return width;
}

void GetVisibleTextPart(const GuiFont* font, const wChar* text, int start, float maxWidth)
{
    VisibleTextBuffer[0] = 0;
    if (!text || !text[0] || maxWidth < 0.0f || start < 0 || start >= (int)wcslen(text)) {
        return;
    }
    int j = 0;
    float width = 0.0f;
    while (text[start + j] && width <= maxWidth && j < VISIBLE_TEXT_CAPACITY - 1) {
        VisibleTextBuffer[j] = text[start + j];
        VisibleTextBuffer[j + 1] = 0;
        width = LenText(font, VisibleTextBuffer);
        j++;
    }
    if (width > maxWidth && j > 0) {
        VisibleTextBuffer[j - 1] = 0;
    }
}

int FitCharCount(const GuiFont* font, const wChar* text, float maxWidth, int start)
{
    if (!text || !text[0] || start < 0 || start >= (int)wcslen(text)) {
        return 0;
    }
    wChar prefix[128];
    int count = 0;
    while (count < 127 && text[start + count]) {
        prefix[count] = text[start + count];
        prefix[count + 1] = 0;
        if (!(LenText(font, prefix) < maxWidth)) {
            break;
        }
        count++;
    }
    return count;
}
