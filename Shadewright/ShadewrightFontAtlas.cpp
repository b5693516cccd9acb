/*
 * Turns a system font into one packed image plus a text table of where each character sits, and
 * saves such an image as a TGA. BuildFontAtlas drives the work: it makes the GDI objects, collects
 * the codes, renders each one through the same bitmap, then colours, trims and packs. The steps
 * share the generator's handles and the per-glyph pixel buffers, whose format changes at the
 * colouring step, so the top row must be measured before it and the trimming done after it.
 * Packing retries from the start with a larger atlas until all glyphs fit or the side limit is
 * passed.
 */
#include "ShadewrightFontAtlas.h"
#include "ShadewrightDialogs.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_TextList.h"

#include <windows.h>
#include <io.h>
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>

namespace {

// The caller keeps x and y inside the image, as there is no bounds check. ColourFontGlyph does so
// by visiting interior pixels only, so that all eight neighbours exist.
bool Lit(const FontGlyphImage& image, int x, int y)
{
    // The top byte is masked off, so only the three colour bytes decide.
    return (image.Pixels[(size_t)y * image.Width + x] & 0xFFFFFF) != 0;
}

// The texts of a language's "misc.txt", in file order, read as the localisation kit reads a
// whole file (that file only, "%" as "^"). The list is read into its own table, so the
// editor's captions in the main table stay as they were.
void LanguageTexts(int32_t language, std::vector<std::wstring>* texts)
{
    // _snwprintf writes no terminator when the path fills the buffer, so the last element is set
    // to zero by hand.
    wChar path[MAX_PATH];
    _snwprintf(path, MAX_PATH, L"%s\\misc.txt", QEngine->GetPathToLanguageFolder((uint32_t)language));
    path[MAX_PATH - 1] = 0;
    LogMessage(L"MakeLocKitTextTables start");
    std::unique_ptr<CTextList> list(new CTextList());
    list->MakeLocKitTextTable(path);
    LogMessage(L"misc TextTables ok");
    LogMessage(L"GetTextListLineNo: %d", (int)list->GetTextListLineNo());
    // Each text is copied into a std::wstring because the table it comes from is released below.
    // The texts are appended; the vector is not cleared first.
    for (int32_t i = 0; i < list->GetTextListLineNo(); i++) {
        texts->push_back(list->GetTextListLineText(i));
    }
    list->ReleaseLocKitTextTable();
}

// Renders one character into a glyph image of (w + 10) x (h + 10) pixels.
bool RenderGlyph(LocKitFontGenerator* g, int32_t code, FontGlyphImage* image)
{
    // The generator's bitmap and font must already be selected into SecondContext. One bitmap
    // serves all glyphs, so it is painted black first, or pixels of the previous character would
    // show in this one.
    HDC dc = (HDC)g->SecondContext;
    RECT all = { 0, 0, FONT_ATLAS_START_SIDE, FONT_ATLAS_START_SIDE };
    HBRUSH black = CreateSolidBrush(0);
    FillRect(dc, &all, black);
    DeleteObject(black);
    wChar text[3] = { (wChar)code, 0, 0 };
    // DrawText takes a single "&" as the underline prefix and would not draw it; a doubled one
    // draws one ampersand.
    if (code == L'&') {
        text[1] = L'&';
    }
    RECT measured = { 5, 5, 5, 5 };
    // With DT_CALCRECT nothing is drawn; the rectangle only grows from its corner (5, 5) to the
    // size of the text. A 12 x 20 character gives w = 12 and h = 20, hence an image of 22 x 30
    // with 5 pixels around the measured box. That margin catches strokes that reach outside the
    // box.
    DrawTextW(dc, text, -1, &measured, DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE);
    int w = std::max(0L, measured.right - measured.left);
    int h = std::max(0L, measured.bottom - measured.top);
    // What the bitmap cannot show is cut to its size.
    w = std::min(w, FONT_ATLAS_START_SIDE - 10);
    // 246 is the largest value left, so the image is at most 256 pixels a side and GetPixel stays
    // inside the bitmap.
    h = std::min(h, FONT_ATLAS_START_SIDE - 10);
    RECT area = { 5, 5, w + 10, h + 10 };
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text, -1, &area, DT_NOCLIP | DT_SINGLELINE);
    // GDI may batch drawing calls; the flush completes them before the pixels are read.
    GdiFlush();
    image->Width = w + 10;
    image->Height = h + 10;
    image->Pixels.assign((size_t)image->Width * image->Height, 0);
    for (int y = 0; y < image->Height; y++) {
        for (int x = 0; x < image->Width; x++) {
            image->Pixels[(size_t)y * image->Width + x] = (uint32_t)GetPixel(dc, x, y) & 0xFFFFFF;
        }
    }
    return true;
}

// Handles that are null are skipped, so this also serves a build that failed halfway. The old
// objects go back into the context first, because a bitmap or font should not be deleted while
// selected. All four handles end as null, which makes a second call harmless.
void ReleaseGdi(LocKitFontGenerator* g, HGDIOBJ oldBitmap, HGDIOBJ oldFont)
{
    GdiFlush();
    if (g->SecondContext && oldBitmap) {
        SelectObject((HDC)g->SecondContext, oldBitmap);
    }
    if (g->SecondContext && oldFont) {
        SelectObject((HDC)g->SecondContext, oldFont);
    }
    if (g->DrawContext) {
        DeleteDC((HDC)g->DrawContext);
    }
    if (g->SecondContext) {
        DeleteDC((HDC)g->SecondContext);
    }
    if (g->Font) {
        DeleteObject((HGDIOBJ)g->Font);
    }
    if (g->Bitmap) {
        DeleteObject((HGDIOBJ)g->Bitmap);
    }
    g->DrawContext = g->SecondContext = g->Bitmap = g->Font = nullptr;
}

// One try at the atlas's present size: true when every glyph found a place.
bool TryPack(const std::vector<FontBuildGlyph>& glyphs, FontAtlasImage* atlas, FILE* out,
             std::vector<FontGlyphRecord>* records)
{
    // Each try writes the table again from the top, since a larger atlas moves the glyphs.
    if (out) {
        rewind(out);
        fputs("Font:\n{\n", out);
    }
    atlas->Pixels.assign((size_t)atlas->Width * atlas->Height, 0);
    int rowHeight = 0;
    // All rows share the height of the tallest glyph, so the glyph order need not be sorted by
    // size.
    for (const FontBuildGlyph& g : glyphs) {
        rowHeight = std::max(rowHeight, g.Image.Height);
    }
    int x = 0, y = 0;
    bool fits = true;
    for (const FontBuildGlyph& g : glyphs) {
        const int w = g.Image.Width, h = g.Image.Height;
        // The extra 1 here and below is the empty column after each glyph. Without this test a
        // glyph wider than the atlas would be copied past the end of its row.
        if (w + 1 > atlas->Width) {
            fits = false;                      // wider than a whole row: a wider atlas is needed
            break;
        }
        if (x + w + 1 > atlas->Width) {
            x = 0;
            y += rowHeight + 1;
        }
        // With a row height of 20, rows start at 0, 21, 42 and so on; in a 256-pixel atlas the
        // twelfth starts at 231 and fits, as 231 + 22 = 253, while one at 252 does not.
        if (y + rowHeight + 2 > atlas->Height) {
            fits = false;
            break;
        }
        for (int row = 0; row < h; row++) {
            std::memcpy(&atlas->Pixels[(size_t)(y + row) * atlas->Width + x], &g.Image.Pixels[(size_t)row * w],
                        (size_t)w * 4);
        }
        // A failed try has already stored the glyphs it placed; the next try overwrites them with
        // their new places.
        if (records && g.Code >= 0 && (size_t)g.Code < records->size()) {
            (*records)[g.Code] = FontGlyphRecord{ g.Code, x, y, w, h };
        }
        if (out) {
            fprintf(out, "%d\t%d\t%d\t%d\t%d\n", g.Code, x, y, w, h);
        }
        x += w + 1;
    }
    // The closing brace is written only for a complete table. An empty glyph list also fits and
    // gives a table without lines.
    if (out && fits) {
        fputs("}", out);
    }
    return fits;
}

}  // namespace

// No GDI object is made here, so a generator that never builds anything has nothing to release.
LocKitFontGenerator::LocKitFontGenerator()
    : DrawContext(nullptr), SecondContext(nullptr), Bitmap(nullptr), Font(nullptr), TopRow(-1), ModeFlag(1),
      OptionFlag(1), Tint(0), Outline(0), Colour(0xFFFFFF)
{
}

// BuildFontAtlas leaves the handles null on every return, so this finds work only when a build was
// left by an exception.
LocKitFontGenerator::~LocKitFontGenerator()
{
    ReleaseGdi(this, nullptr, nullptr);
}

// Both ends are included: 65 and 67 add three codes. Nothing is checked here; CollectFontCodes
// limits the range, and one whose end lies before its start adds no code.
void LocKitFontGenerator::AddRange(int32_t first, int32_t last)
{
    RangeStarts.push_back(first);
    RangeEnds.push_back(last);
}

std::vector<int32_t> CollectFontCodes(const LocKitFontGenerator& generator,
                                      const std::vector<std::vector<const wChar*>>& languageTexts)
{
    std::vector<int32_t> codes;
    codes.reserve(FONT_GLYPH_LIST_STEP);
    std::vector<uint8_t> used(FONT_CODE_COUNT, 0);
    // The two vectors are public and could differ in length; only complete pairs are used.
    const size_t ranges = std::min(generator.RangeStarts.size(), generator.RangeEnds.size());
    for (size_t i = 0; i < ranges; i++) {
        const int64_t first = generator.RangeStarts[i], last = generator.RangeEnds[i];
        if (first < 0 || last >= FONT_CODE_COUNT) {
            LogMessage(L"Error! Font range %d..%d leaves the codes 0..65535: its outside codes are left out",
                       (int)first, (int)last);
        }
        // Only the part within the table is walked: 65530..65540 adds the six codes 65530 to
        // 65535. Ranges are not compared with each other, so a code in two ranges is listed twice.
        for (int64_t code = std::max<int64_t>(first, 0); code <= last && code < FONT_CODE_COUNT; code++) {
            codes.push_back((int32_t)code);
            used[(size_t)code] = 1;
        }
    }
    for (const std::vector<const wChar*>& texts : languageTexts) {
        for (const wChar* text : texts) {
            for (const wChar* c = text; c && *c; c++) {
                // The unsigned 16-bit value is always a valid index into the flags. A character
                // stored as a surrogate pair counts as two separate codes.
                const uint16_t code = (uint16_t)*c;
                if (!used[code]) {
                    used[code] = 1;
                    codes.push_back(code);
                }
            }
        }
    }
    return codes;
}

// Finds the highest row with ink in any glyph, or 0 when none has ink. It needs the rendered
// pixels: after untinted colouring, even pixels without coverage hold the glyph colour and would
// count as ink. Each glyph is scanned only above the best row so far.
int32_t CommonTopRow(const std::vector<FontBuildGlyph>& glyphs)
{
    int32_t top = -1;
    for (const FontBuildGlyph& g : glyphs) {
        for (int y = 0; y < g.Image.Height && (top < 0 || y < top); y++) {
            for (int x = 0; x < g.Image.Width; x++) {
                if (g.Image.Pixels[(size_t)y * g.Image.Width + x] != 0) {
                    top = y;
                    break;
                }
            }
        }
    }
    return top < 0 ? 0 : top;
}

// Rewrites the rendered pixels as 0xAARRGGBB. The outermost pixels are not visited and stay zero,
// so an image under 3 pixels on a side becomes fully transparent.
void ColourFontGlyph(FontGlyphImage* image, uint32_t colour, bool tint, bool outline)
{
    const int W = image->Width, H = image->Height;
    std::vector<uint32_t> result((size_t)W * H, 0);
    const uint32_t cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
    for (int y = 1; y + 1 < H; y++) {
        for (int x = 1; x + 1 < W; x++) {
            bool mask = Lit(*image, x, y);
            if (!mask && outline) {
                for (int dy = -1; dy <= 1 && !mask; dy++) {
                    for (int dx = -1; dx <= 1 && !mask; dx++) {
                        mask = (dx || dy) && Lit(*image, x + dx, y + dy);
                    }
                }
            }
            // For s = 0x808080 and colour 0xFF0000, the untinted result is 0x80FF0000, while
            // tinting scales red to 128 * 255 / 255 = 128 and gives 0x80800000.
            const uint32_t s = image->Pixels[(size_t)y * W + x];
            uint32_t rgb;
            if (tint) {
                // s is 0x00BBGGRR: red is the low byte.
                const uint32_t sr = s & 0xFF, sg = (s >> 8) & 0xFF, sb = (s >> 16) & 0xFF;
                rgb = mask ? ((std::min(255u, sr * cr / 255) << 16) | (std::min(255u, sg * cg / 255) << 8) |
                              std::min(255u, sb * cb / 255))
                           : 0;
            } else {
                rgb = colour & 0xFFFFFF;
            }
            const uint32_t alpha = s & 0xFF;           // the low byte: the coverage of white text
            result[(size_t)y * W + x] = (alpha << 24) | rgb;
        }
    }
    image->Pixels.swap(result);
}

// Works on the alpha byte, so it must follow ColourFontGlyph; rendered pixels have a zero top byte
// and would all look blank. Left, right and bottom are cut to the glyph's own ink, but the top is
// the row common to the set. With a common row of 8, a glyph whose ink begins at row 12 keeps four
// empty rows, which holds its height relative to the others.
void TrimFontGlyph(FontGlyphImage* image, int32_t topRow)
{
    int left = image->Width, right = -1, bottom = -1;
    for (int y = 0; y < image->Height; y++) {
        for (int x = 0; x < image->Width; x++) {
            if ((image->Pixels[(size_t)y * image->Width + x] >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    FontGlyphImage out;
    // A glyph without coverage, such as a space, becomes a single transparent pixel, so its table
    // line shows a width of 1, not its advance.
    if (right < 0) {
        out.Width = out.Height = 1;
        out.Pixels.assign(1, 0);
        *image = out;
        return;
    }
    // The clamp keeps top within the image and not below the last inked row, so the height is at
    // least 3.
    const int top = std::min<int>(std::max<int>(topRow, 0), bottom);
    // Ink from column 5 to 14 is 10 columns and gives a width of 12: one transparent pixel is
    // added on each side, and likewise above and below.
    out.Width = right - left + 3;
    out.Height = bottom - top + 3;
    out.Pixels.assign((size_t)out.Width * out.Height, 0);
    for (int y = top; y <= bottom; y++) {
        for (int x = left; x <= right; x++) {
            out.Pixels[(size_t)(y - top + 1) * out.Width + (x - left + 1)] = image->Pixels[(size_t)y * image->Width + x];
        }
    }
    *image = out;
}

int32_t PackFontGlyphs(const std::vector<FontBuildGlyph>& glyphs, FontAtlasImage* atlas, FILE* out,
                       std::vector<FontGlyphRecord>* records)
{
    atlas->Width = atlas->Height = FONT_ATLAS_START_SIDE;
    int32_t result = 0;
    for (;;) {
        if (TryPack(glyphs, atlas, out, records)) {
            break;
        }
        int w = atlas->Width, h = atlas->Height;
        // The sizes run 256 x 256, 512 x 256, 512 x 512, 1024 x 512 and so on.
        if (h < w) {
            h *= 2;
        } else {
            w *= 2;
        }
        // Tested before the new size is stored, so after a failure the atlas's sides still match
        // its pixels.
        if (w > FONT_ATLAS_SIDE_LIMIT || h > FONT_ATLAS_SIDE_LIMIT) {
            LogMessage(L"Error! BuildFontAtlas: %d glyphs do not fit %d x %d", (int)glyphs.size(), atlas->Width,
                       atlas->Height);
            result = E_FAIL;
            break;
        }
        atlas->Width = w;
        atlas->Height = h;
    }
    if (out) {
        // A rewound file keeps the tail of a longer earlier try: cut it.
        fflush(out);
        // The position after the last write is the length of this try. The flush comes first
        // because _chsize works on the descriptor, below the stream's buffer.
        const long end = ftell(out);
        if (end >= 0 && _chsize(_fileno(out), end) != 0) {
            LogMessage(L"Error! BuildFontAtlas: the glyph table could not be cut to %d bytes", (int)end);
            result = E_FAIL;
        }
    }
    return result;
}

int32_t BuildFontAtlas(LocKitFontGenerator* g, FontAtlasImage* atlas, const wChar* faceName, int32_t height,
                       int32_t weight, bool italic, bool underline, bool strikeOut, FILE* out)
{
    if (!g || !atlas || !faceName) {
        return E_FAIL;
    }
    HDC desktop = GetDC(nullptr);
    if (!desktop) {
        return E_FAIL;
    }
    g->DrawContext = CreateCompatibleDC(desktop);
    g->SecondContext = CreateCompatibleDC(desktop);
    g->Bitmap = CreateBitmap(FONT_ATLAS_START_SIDE, FONT_ATLAS_START_SIDE, 1, 32, nullptr);
    ReleaseDC(nullptr, desktop);
    g->Font = CreateFontW(height, 0, 0, 0, weight, italic, underline, strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, faceName);
    // One missing object ends the build, and those that were made are released here.
    if (!g->DrawContext || !g->SecondContext || !g->Bitmap || !g->Font) {
        LogMessage(L"Error! BuildFontAtlas: the GDI objects of <%s> could not be made", faceName);
        ReleaseGdi(g, nullptr, nullptr);
        return E_FAIL;
    }
    // Runs on the generator's first build only. Later builds overwrite the records of the codes
    // they pack, and other codes keep what they had.
    if (g->Glyphs.size() != (size_t)FONT_CODE_COUNT) {
        g->Glyphs.assign(FONT_CODE_COUNT, FontGlyphRecord{ 0, 0, 0, 0, 0 });
        for (int code = 0; code < FONT_CODE_COUNT; code++) {
            g->Glyphs[code].Code = code;
        }
    }
    // The characters: the ranges, then each language's texts.
    std::vector<std::vector<std::wstring>> owned;
    std::vector<std::vector<const wChar*>> texts;
    if (!g->Languages.empty()) {
        // The engine's current language is switched while each list is read and put back
        // afterwards, so the rest of the editor does not see the change.
        const uint32_t previous = QEngine->gameLanguage;
        for (int32_t language : g->Languages) {
            QEngine->gameLanguage = (uint32_t)language;
            owned.emplace_back();
            LanguageTexts(language, &owned.back());
        }
        QEngine->gameLanguage = previous;
        // The pointers are taken only once all texts are loaded; growing the lists later could
        // move the strings and leave the pointers dangling. The owning lists must outlive
        // CollectFontCodes.
        for (const std::vector<std::wstring>& list : owned) {
            texts.emplace_back();
            for (const std::wstring& text : list) {
                texts.back().push_back(text.c_str());
            }
        }
    }
    const std::vector<int32_t> codes = CollectFontCodes(*g, texts);
    // The previous objects are kept so that ReleaseGdi can select them back before deleting these.
    HGDIOBJ oldBitmap = SelectObject((HDC)g->SecondContext, (HGDIOBJ)g->Bitmap);
    HGDIOBJ oldFont = SelectObject((HDC)g->SecondContext, (HGDIOBJ)g->Font);
    std::vector<FontBuildGlyph> glyphs(codes.size());
    for (size_t i = 0; i < codes.size(); i++) {
        glyphs[i].Code = codes[i];
        RenderGlyph(g, codes[i], &glyphs[i].Image);
    }
    // All glyphs must be rendered before this, as the row depends on the whole set.
    g->TopRow = CommonTopRow(glyphs);
    for (FontBuildGlyph& glyph : glyphs) {
        ColourFontGlyph(&glyph.Image, g->Colour, g->Tint != 0, g->Outline != 0);
        TrimFontGlyph(&glyph.Image, g->TopRow);
    }
    const int32_t result = PackFontGlyphs(glyphs, atlas, out, &g->Glyphs);
    ReleaseGdi(g, oldBitmap, oldFont);
    return result;
}

// The size test covers the 16-bit header fields and makes sure that there is one pixel for each
// position. It comes before the file is opened, so a refused atlas leaves an existing file
// untouched.
int32_t SaveAtlasTga(const FontAtlasImage& atlas, const wChar* path)
{
    if (atlas.Width <= 0 || atlas.Height <= 0 || atlas.Width > 0xFFFF || atlas.Height > 0xFFFF ||
        atlas.Pixels.size() != (size_t)atlas.Width * atlas.Height) {
        LogMessage(L"Error! SaveAtlasTga <%s>: an atlas of %d x %d", path, atlas.Width, atlas.Height);
        return E_FAIL;
    }
    std::vector<uint8_t> bytes(18 + atlas.Pixels.size() * 4, 0);
    // Type 2 is uncompressed true colour.
    bytes[2] = 2;
    // Sides are stored low byte first: 1024 is 0x0400 and gives the bytes 0x00, 0x04.
    bytes[12] = (uint8_t)(atlas.Width & 0xFF);
    bytes[13] = (uint8_t)(atlas.Width >> 8);
    bytes[14] = (uint8_t)(atlas.Height & 0xFF);
    bytes[15] = (uint8_t)(atlas.Height >> 8);
    bytes[16] = 32;
    // The 0x20 bit says that the first stored row is the top one, which matches the atlas's row
    // order, so no flipping is needed.
    bytes[17] = 0x27;
    for (size_t i = 0; i < atlas.Pixels.size(); i++) {
        const uint32_t p = atlas.Pixels[i];  // 0xAARRGGBB: blue, green, red, alpha in memory
        bytes[18 + i * 4 + 0] = (uint8_t)(p & 0xFF);
        bytes[18 + i * 4 + 1] = (uint8_t)((p >> 8) & 0xFF);
        bytes[18 + i * 4 + 2] = (uint8_t)((p >> 16) & 0xFF);
        bytes[18 + i * 4 + 3] = (uint8_t)(p >> 24);
    }
    FILE* file = _wfopen(path, L"wb");
    if (!file) {
        LogMessage(L"Error! SaveAtlasTga: <%s> could not be created", path);
        return E_FAIL;
    }
    const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed even after a short write, and the result counts because buffered bytes
    // may only reach the disk here.
    const bool closed = fclose(file) == 0;
    if (!written || !closed) {
        LogMessage(L"Error! SaveAtlasTga: <%s> could not be written", path);
        return E_FAIL;
    }
    return 0;
}

int32_t ChooseLocKitFont(void* ownerWindow)
{
    EditorFontChoice choice;
    // The choice is read only when the dialog call returns true; otherwise nothing is logged.
    if (ChooseEditorFont(ownerWindow, &choice)) {
        LogMessage(L"Font n:<%s> s:<%d> w:<%d> i:<%d> u:<%d> s:<%d>", choice.FaceName, choice.PointSizeTenths,
                   choice.Weight, choice.Italic, choice.Underline, choice.StrikeOut);
    }
    return E_FAIL;
}
