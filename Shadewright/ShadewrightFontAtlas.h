#pragma once
// The editor's font atlas generator: renders every needed character of a system font with
// GDI, colours and trims each glyph, packs all glyphs into one atlas image and writes the
// glyph table ("Font:", "{", one "code x y width height" line per glyph, "}"). The needed
// characters are code ranges and the characters of chosen languages' "misc.txt" texts.
// Everything runs on the main thread.
//
// Codes outside 0..65535 (a range end of 65536, a negative start) are refused with an
// "Error!" line; the glyph table has a record for every UTF-16 code unit, 65535 included.
// Every packing try rewinds the glyph table file and writes its lines; after the last try
// the file is cut to what that try wrote, so no line of a longer failed try survives.

#include "QE_Types.h"

#include <cstdint>
#include <cstdio>
#include <vector>

const int FONT_ATLAS_START_SIDE    = 256;      // the atlas's first try and the GDI bitmap's sides
const int FONT_ATLAS_SIDE_LIMIT    = 4095;     // a side beyond it ends the growth (2048 is the last)
const int FONT_CODE_COUNT          = 65536;    // records and used-flags: one per UTF-16 code unit
const int FONT_GLYPH_LIST_STEP     = 150;      // the glyph list's first capacity and growth
const int FONT_FACE_CAPACITY       = 32;       // a face name of 31 characters and the terminator

struct FontGlyphRecord {
    int32_t Code, X, Y, Width, Height;
};

// Row-major 32-bit pixels: while rendering 0x00BBGGRR (white on black), after colouring
// 0xAARRGGBB with alpha = coverage.
struct FontGlyphImage {
    int32_t               Width = 0, Height = 0;
    std::vector<uint32_t> Pixels;
};

struct FontAtlasImage {
    int32_t               Width = 0, Height = 0;
    std::vector<uint32_t> Pixels;              // 0xAARRGGBB, row-major
};

// One glyph of a build: its character code and its image.
struct FontBuildGlyph {
    int32_t        Code;
    FontGlyphImage Image;
};

class LocKitFontGenerator {
public:
    LocKitFontGenerator();
    ~LocKitFontGenerator();
    LocKitFontGenerator(const LocKitFontGenerator&) = delete;
    LocKitFontGenerator& operator=(const LocKitFontGenerator&) = delete;

    void*    DrawContext;                      // HDC of the glyph drawing
    void*    SecondContext;                    // HDC the bitmap is selected into
    void*    Bitmap;                           // HBITMAP, 256 x 256, 32 bits
    void*    Font;                             // HFONT
    int32_t  TopRow;                           // common top row, -1 until known
    int32_t  ModeFlag;                         // option fields, 1 at creation
    int32_t  OptionFlag;
    int32_t  Tint;                             // scale the source colour by the glyph colour
    int32_t  Outline;                          // lit neighbours count as lit in the mask
    uint32_t Colour;                           // 0xRRGGBB, white at creation
    std::vector<FontGlyphRecord> Glyphs;       // one record per code, made on first use
    std::vector<int32_t> RangeStarts;          // equal length with RangeEnds
    std::vector<int32_t> RangeEnds;
    std::vector<int32_t> Languages;            // language codes whose texts supply characters

    void SetColour(uint32_t rgb) { Colour = rgb & 0xFFFFFF; }
    void SetTint(bool on) { Tint = on ? 1 : 0; }
    void SetOutline(bool on) { Outline = on ? 1 : 0; }
    void AddRange(int32_t first, int32_t last);
    void AddLanguage(int32_t language) { Languages.push_back(language); }
};

// The list of codes of a build in order: the ranges, then the languages' characters not yet
// listed in order of first appearance. Codes outside 0..65535 are skipped with an "Error!"
// line. texts holds the entry texts of each language in turn (null entries are passed over).
std::vector<int32_t> CollectFontCodes(const LocKitFontGenerator& generator,
                                      const std::vector<std::vector<const wChar*>>& languageTexts);

// Colouring and trimming of one rendered glyph, and the common top row of a set.
int32_t CommonTopRow(const std::vector<FontBuildGlyph>& glyphs);
void    ColourFontGlyph(FontGlyphImage* image, uint32_t colour, bool tint, bool outline);
void    TrimFontGlyph(FontGlyphImage* image, int32_t topRow);

// Packs the glyphs into the atlas, growing it from 256 x 256 by doubling (the height while it
// is smaller than the width, else the width) up to 2048 on a side, and writes the glyph table
// into out (rewound before each try, cut to the last try's length). Stores each glyph's place
// in records (indexed by code) when given. 0, or E_FAIL when the glyphs do not fit 2048 x 2048
// (the atlas and the file then hold that last try).
int32_t PackFontGlyphs(const std::vector<FontBuildGlyph>& glyphs, FontAtlasImage* atlas, FILE* out,
                       std::vector<FontGlyphRecord>* records);

// The whole build: render, colour, trim, pack and write. 0 or E_FAIL.
int32_t BuildFontAtlas(LocKitFontGenerator* generator, FontAtlasImage* atlas, const wChar* faceName, int32_t height,
                       int32_t weight, bool italic, bool underline, bool strikeOut, FILE* out);

// The atlas as an uncompressed 32-bit TGA (18-byte header, descriptor 0x27, pixels blue,
// green, red, alpha in stored row order), created anew. 0, or E_FAIL when it cannot be written.
int32_t SaveAtlasTga(const FontAtlasImage& atlas, const wChar* path);

// The system font dialog (through the editor's dialog service, ShadewrightDialogs.h); logs
// the chosen font's parameters. Always E_FAIL: the log line is its whole effect.
int32_t ChooseLocKitFont(void* ownerWindow);
