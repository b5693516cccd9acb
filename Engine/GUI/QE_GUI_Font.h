#pragma once
// Bitmap fonts of the GUI: one texture of glyph images per font, a glyph table for every
// UTF-16 code unit and a kerning table for the first 1100 code units. The fonts of the
// current language are read from its fonts table at engine initialisation; a font is
// addressed by its index (the font id) or, from panel files, by its name.

#include "QE_Container.h"
#include "QE_VertexList.h"
#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

const int FONT_GLYPH_COUNT      = 65536;
const int FONT_KERNING_SIDE     = 1100;
const int FONT_STAGING_VERTICES = 16384;       // 4096 quads per row draw
const int FONT_NAME_CAPACITY    = 256;
const int VISIBLE_TEXT_CAPACITY = 2048;

struct ColorRun {
    qeFloat4 Color;
    int32_t  Start;                            // first printable character of the row in this colour
};

struct GlyphRect {
    float Left, Right, Top, Bottom;            // texture coordinates 0..1
};

struct GlyphSize {
    float Width, Height;                       // texture pixels
};

class GuiFont {
public:
    VertexXYZRGBAUV      Staging[FONT_STAGING_VERTICES];
    int32_t              TextureId;
    int32_t              SecondTextureId;
    uint8_t              Loaded;
    wChar                Name[FONT_NAME_CAPACITY];
    CContainer<ColorRun> ColorRuns;
    GlyphRect            Rects[FONT_GLYPH_COUNT];
    GlyphSize            Sizes[FONT_GLYPH_COUNT];
    float                Scale;
    float                Spacing;
    float                OffsetY;
    float                ImageOffsetY;
    uint8_t              Kerning[FONT_KERNING_SIDE * FONT_KERNING_SIDE];

    GuiFont();
    void ResetGlyphs();                        // every glyph undefined, kerning zero
    bool IsUndefined(int code) const;
    int  GlyphOf(wChar c) const;               // "_" as space, undefined as glyph 0
};

// Rows break at the last space while set; Chinese and Japanese clear it.
extern bool BreakAtSpaces;

int32_t  CreateFonts();                        // the current language's fonts table; 1 when no font of it loaded
int32_t  AddFont(const wChar* texturePath, const wChar* descriptorPath, const wChar* name, int32_t version);
bool     LoadFontDescription(GuiFont* font, const wChar* texturePath, const wChar* descriptorPath, float scale,
                             int32_t version);
// The glyph descriptor of a texture of the given size. A size of 0 (a texture that is
// missing or not known yet) keeps the rectangles undefined instead of dividing by it.
bool     ReadFontDescriptor(GuiFont* font, const wChar* descriptorPath, int32_t version, const qeFloat2& textureSize);
void     ReleaseFonts();
GuiFont* GetFont(int32_t fontId);              // null for an id that names no font
int32_t  GetFontCount();
int32_t  GetDefaultTextFont();                 // first font named "TEXT", else 0
int32_t  FindFontByName(const wChar* name);    // -1 when no font has that name
const wChar* GetFontsTablePath(uint32_t language, wChar* buffer, int size);   // null above 14

float GetCharAdvance(const GuiFont* font, wChar c);
float GetKerning(const GuiFont* font, wChar c, wChar n);
float LenText(const GuiFont* font, const wChar* text);
void  GetVisibleTextPart(const GuiFont* font, const wChar* text, int start, float maxWidth);
int   FitCharCount(const GuiFont* font, const wChar* text, float maxWidth, int start);
extern wChar VisibleTextBuffer[VISIBLE_TEXT_CAPACITY];

// Length of a mark-up beginning at text[i] (0 when none begins there); never past the end.
int MarkupLength(const wChar* text, int i, int length);
