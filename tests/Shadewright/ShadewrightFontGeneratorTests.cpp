// The editor's font generator: the atlas packing with its doubling up to 2048, the glyph
// table file cut to the last try, the TGA header, colouring and trimming, the character
// list (ranges, languages, the last code 65535), the definition file's carried-over keys
// and its refused values, the icon rows; and a real TrueType face (DejaVu Sans of the
// build root) made into a font whose .txt and .dds the GUI's font reader loads and draws.
#include "PanelFontGenerator.h"
#include "ShadewrightFontAtlas.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightState.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_TextList.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "FileTestEnvironment.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Font generator test", true), true);

class FontGeneratorRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
    }
};
const auto* const Release = AddFileTestEnvironment(new FontGeneratorRelease);

std::vector<FontBuildGlyph> Glyphs(int count, int w, int h, int firstCode = 32)
{
    std::vector<FontBuildGlyph> glyphs(count);
    for (int i = 0; i < count; i++) {
        glyphs[i].Code = firstCode + i;
        glyphs[i].Image.Width = w;
        glyphs[i].Image.Height = h;
        glyphs[i].Image.Pixels.assign((size_t)w * h, 0xFF000000u | (uint32_t)(i + 1));
    }
    return glyphs;
}

std::string ReadWhole(FILE* file)
{
    fflush(file);
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    std::string bytes((size_t)size, '\0');
    rewind(file);
    if (size > 0) {
        fread(&bytes[0], 1, (size_t)size, file);
    }
    return bytes;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

// 100 x 100 glyphs: two to a row of 256 and two rows of 256 (the third row would need
// 202 + 100 + 2 rows), five to a row of 512, five rows of 512, ten to a row of 1024.
TEST(FontAtlasPacking, TheAtlasDoublesHeightWhenLowerElseWidthUpTo2048)
{
    struct Case {
        int Count, W, H;
        int32_t Result;
        int Width, Height;
    };
    const Case cases[] = {
        { 4, 100, 100, 0, 256, 256 },   { 5, 100, 100, 0, 512, 256 },    { 10, 100, 100, 0, 512, 256 },
        { 11, 100, 100, 0, 512, 512 },  { 26, 100, 100, 0, 1024, 512 },  { 1, 300, 10, 0, 512, 256 },
        { 1, 2100, 10, E_FAIL, 2048, 2048 }, { 500, 100, 100, E_FAIL, 2048, 2048 },
    };
    for (const Case& c : cases) {
        FontAtlasImage atlas;
        EXPECT_EQ(c.Result, PackFontGlyphs(Glyphs(c.Count, c.W, c.H), &atlas, nullptr, nullptr)) << c.Count << " of " << c.W;
        EXPECT_EQ(c.Width, atlas.Width) << c.Count << " of " << c.W;
        EXPECT_EQ(c.Height, atlas.Height) << c.Count << " of " << c.W;
        EXPECT_EQ((size_t)atlas.Width * atlas.Height, atlas.Pixels.size());
    }
}

// 95 glyphs in code order from the top-left with a one-pixel gap; each glyph's pixels at its
// place; the table file holds exactly the lines of the successful try, even when it held
// more before (a rewound file keeps its old tail unless it is cut).
TEST(FontAtlasPacking, GlyphsArePlacedInOrderAndTheFileHoldsOnlyTheLastTry)
{
    const std::vector<FontBuildGlyph> glyphs = Glyphs(95, 10, 14);
    std::vector<FontGlyphRecord> records(FONT_CODE_COUNT, FontGlyphRecord{ 0, 0, 0, 0, 0 });
    FILE* file = tmpfile();
    ASSERT_NE(nullptr, file);
    fputs(std::string(20000, 'x').c_str(), file);
    FontAtlasImage atlas;
    ASSERT_EQ(0, PackFontGlyphs(glyphs, &atlas, file, &records));
    EXPECT_EQ(256, atlas.Width);
    EXPECT_EQ(256, atlas.Height);
    const std::vector<std::string> lines = Lines(ReadWhole(file));
    fclose(file);
    ASSERT_EQ(98u, lines.size());
    EXPECT_EQ("Font:", lines[0]);
    EXPECT_EQ("{", lines[1]);
    EXPECT_EQ("}", lines.back()) << "the file ends with the brace, no old bytes after it";
    // 23 glyphs of 10 + 1 fit a row of 256 (23 * 11 = 253).
    for (int i = 0; i < 95; i++) {
        const int x = (i % 23) * 11, y = (i / 23) * 15;
        char expected[64];
        snprintf(expected, sizeof(expected), "%d\t%d\t%d\t10\t14", 32 + i, x, y);
        EXPECT_EQ(expected, lines[2 + i]);
        EXPECT_EQ(x, records[32 + i].X);
        EXPECT_EQ(y, records[32 + i].Y);
        EXPECT_EQ((uint32_t)(0xFF000000u | (uint32_t)(i + 1)), atlas.Pixels[(size_t)(y + 13) * 256 + x + 9]) << i;
    }
    EXPECT_EQ(0u, atlas.Pixels[(size_t)0 * 256 + 10]) << "the gap column stays empty";
}

// The last UTF-16 code has its record: the table has one per code unit, 65535 included.
TEST(FontAtlasPacking, TheLastCodeUnitHasARecord)
{
    std::vector<FontGlyphRecord> records(FONT_CODE_COUNT, FontGlyphRecord{ 0, 0, 0, 0, 0 });
    FontAtlasImage atlas;
    ASSERT_EQ(0, PackFontGlyphs(Glyphs(2, 6, 8, 65534), &atlas, nullptr, &records));
    EXPECT_EQ(65535, records[65535].Code);
    EXPECT_EQ(7, records[65535].X);
    EXPECT_EQ(6, records[65535].Width);
}

TEST(FontAtlasCodes, RangesThenLanguageCharactersOnceEachInOrderOfFirstAppearance)
{
    EnsureEngineRoot();
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> Ranges;
        std::vector<std::vector<const wChar*>>   Texts;
        std::vector<int32_t>                     Codes;
        bool                                     Error;
        const char*                              What;
    };
    const Case cases[] = {
        { { { 65, 68 } }, {}, { 65, 66, 67, 68 }, false, "one range, its end included" },
        { { { 120, 126 } }, { { L"~a~\u00e9" }, { L"\u00e9b", nullptr } }, { 120, 121, 122, 123, 124, 125, 126, 97, 0xE9, 98 },
          false, "a range's end is not added again; a character in two languages once" },
        { { { 65533, 65540 } }, {}, { 65533, 65534, 65535 }, true, "codes past 65535 are left out" },
        { { { -2, 1 } }, {}, { 0, 1 }, true, "negative codes are left out" },
    };
    for (const Case& c : cases) {
        LocKitFontGenerator generator;
        for (const auto& r : c.Ranges) {
            generator.AddRange(r.first, r.second);
        }
        LogCapture log;
        EXPECT_EQ(c.Codes, CollectFontCodes(generator, c.Texts)) << c.What;
        EXPECT_EQ(c.Error, log.Contains("Error! Font range")) << c.What;
    }
}

// Colouring: inner pixels take the glyph colour (or the tinted source) with the coverage as
// alpha, border pixels become 0; trimming crops to the lit columns, from the common top row
// to the lowest lit row, with a one-pixel border; an empty glyph becomes 1 x 1.
TEST(FontAtlasGlyphs, ColouringAndTrimming)
{
    FontGlyphImage image;
    image.Width = 8;
    image.Height = 7;
    image.Pixels.assign(56, 0);
    image.Pixels[2 * 8 + 3] = 0x808080;        // coverage 128
    image.Pixels[4 * 8 + 5] = 0xFFFFFF;
    image.Pixels[0 * 8 + 0] = 0xFFFFFF;        // on the border
    std::vector<FontBuildGlyph> set(1);
    set[0].Code = 65;
    set[0].Image = image;
    EXPECT_EQ(0, CommonTopRow(set));
    FontGlyphImage plain = image;
    ColourFontGlyph(&plain, 0x336699, false, false);
    EXPECT_EQ(0x80336699u, plain.Pixels[2 * 8 + 3]);
    EXPECT_EQ(0xFF336699u, plain.Pixels[4 * 8 + 5]);
    EXPECT_EQ(0x00336699u, plain.Pixels[1 * 8 + 1]) << "an unlit inner pixel keeps the colour at alpha 0";
    EXPECT_EQ(0u, plain.Pixels[0]) << "border pixels are 0";
    FontGlyphImage tinted = image;
    ColourFontGlyph(&tinted, 0xFF8000, true, false);
    EXPECT_EQ(0x80804000u, tinted.Pixels[2 * 8 + 3]) << "128 x 255 / 255, 128 x 128 / 255, 0";
    EXPECT_EQ(0x00000000u, tinted.Pixels[1 * 8 + 1]) << "tinted: 0 where the mask is off";

    TrimFontGlyph(&plain, 1);
    EXPECT_EQ(5 - 3 + 3, plain.Width);
    EXPECT_EQ(4 - 1 + 3, plain.Height);
    EXPECT_EQ(0x80336699u, plain.Pixels[(2 - 1 + 1) * plain.Width + 1]);
    EXPECT_EQ(0u, plain.Pixels[0]) << "the border";

    FontGlyphImage empty;
    empty.Width = 12;
    empty.Height = 12;
    empty.Pixels.assign(144, 0);
    TrimFontGlyph(&empty, 0);
    EXPECT_EQ(1, empty.Width);
    EXPECT_EQ(1, empty.Height);
}

TEST(FontAtlasTga, HeaderAndPixelsInStoredOrder)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"FontAtlasTga");
    FontAtlasImage atlas;
    atlas.Width = 300;
    atlas.Height = 2;
    atlas.Pixels.assign(600, 0);
    atlas.Pixels[0] = 0x11223344u;
    atlas.Pixels[599] = 0xAABBCCDDu;
    ASSERT_EQ(0, SaveAtlasTga(atlas, L"Atlas.tga"));
    const std::string bytes = ReadFileBytes(L"Atlas.tga");
    ASSERT_EQ(18u + 600u * 4u, bytes.size());
    const unsigned char header[18] = { 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 300 & 0xFF, 300 >> 8, 2, 0, 32, 0x27 };
    for (int i = 0; i < 18; i++) {
        EXPECT_EQ(header[i], (unsigned char)bytes[i]) << "header byte " << i;
    }
    EXPECT_EQ(std::string("\x44\x33\x22\x11", 4), bytes.substr(18, 4)) << "blue, green, red, alpha";
    EXPECT_EQ(std::string("\xDD\xCC\xBB\xAA", 4), bytes.substr(18 + 599 * 4, 4));
    WriteFileBytes(L"Atlas.tga", "old");
    atlas.Width = 1;
    atlas.Height = 1;
    atlas.Pixels.assign(1, 0);
    ASSERT_EQ(0, SaveAtlasTga(atlas, L"Atlas.tga"));
    EXPECT_EQ(22u, ReadFileBytes(L"Atlas.tga").size()) << "created anew";
    LogCapture log;
    EXPECT_EQ(E_FAIL, SaveAtlasTga(atlas, L"NoSuchFolder\\Atlas.tga"));
    EXPECT_TRUE(log.Contains("Error! SaveAtlasTga"));
}

// The keys that carry over to the next block, those that start again at 0, the icon lists
// in file order, and the values that are refused with an "Error!" line.
TEST(FontDefinitions, KeysCarryOverAndBadValuesAreRefused)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"FontDefinitions");
    const std::string longPath = std::string(256, 'p');
    WriteFileBytes(L"Defs.txt",
                   "/* comment */ Icons: { Icon: A.bmp 57344 Icon: " + longPath + " 57345 Icon: B.bmp 57346 }\n"
                   "Icons: { Icon: C.bmp 1 }\n"
                   "Font: { Folder: Out Name: First Include: BasicLatin Include: German Include: Greek\n"
                   "Font: n:<DejaVu Sans> s:<120>\nSize: 160 Weight: 700 Italic: 1 Underline: 1 StrikeOut: 1\n"
                   "SpaceSize: 7 SpaceSizeJap: 9 Icons: 1 OffsetY: 3 Unknown: 5 }\n"
                   "Font: { Name: Second Include: Cyrillic }\n"
                   "Font: { Font: <ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef> Folder: Other }\n");
    std::vector<FontIconList> icons;
    std::vector<FontDefinition> fonts;
    LogCapture log;
    ASSERT_TRUE(ReadFontDefinitions(L"Defs.txt", &icons, &fonts));
    EXPECT_TRUE(log.Contains("Error! Font wrong command<Greek>"));
    EXPECT_TRUE(log.Contains("Error! Font icon path of 256 characters"));
    EXPECT_TRUE(log.Contains("Error! Font face <ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef> has 32 characters"));
    ASSERT_EQ(2u, icons.size());
    ASSERT_EQ(2u, icons[0].Icons.size()) << "the long path is left out";
    EXPECT_EQ(L"A.bmp", icons[0].Icons[0].Path);
    EXPECT_EQ(57344, icons[0].Icons[0].Code);
    EXPECT_EQ(57346, icons[0].Icons[1].Code);
    EXPECT_EQ(L"C.bmp", icons[1].Icons[0].Path);
    ASSERT_EQ(3u, fonts.size());
    const FontDefinition& a = fonts[0];
    EXPECT_EQ(L"Out", a.Folder);
    EXPECT_EQ(L"First", a.Name);
    EXPECT_EQ(L"DejaVu Sans", a.Face);
    EXPECT_EQ((std::vector<int32_t>{ 0x20 }), a.RangeStarts);
    EXPECT_EQ((std::vector<int32_t>{ 0x7F }), a.RangeEnds);
    EXPECT_EQ((std::vector<int32_t>{ 1 }), a.Languages) << "German is language 1; Greek adds nothing";
    const int32_t firstValues[] = { a.Size, a.Weight, a.Italic, a.Underline, a.StrikeOut, a.SpaceSize, a.SpaceSizeJap,
                                    a.Icons, a.OffsetY };
    const int32_t firstExpected[] = { 160, 700, 1, 1, 1, 7, 9, 1, 3 };
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(firstExpected[i], firstValues[i]) << "value " << i << " of the first block";
    }
    const FontDefinition& b = fonts[1];
    EXPECT_EQ(L"Out", b.Folder) << "carried over";
    EXPECT_EQ(L"Second", b.Name);
    EXPECT_EQ(L"DejaVu Sans", b.Face) << "carried over";
    const int32_t secondValues[] = { b.Size, b.Weight, b.Italic, b.Underline, b.StrikeOut, b.SpaceSize,
                                     b.SpaceSizeJap, b.Icons, b.OffsetY };
    const int32_t secondExpected[] = { 160, 700, 1, 1, 1, 0, 0, 1, 0 };
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(secondExpected[i], secondValues[i]) << "value " << i << " of the second block";
    }
    EXPECT_EQ((std::vector<int32_t>{ 0x400 }), b.RangeStarts) << "includes start again";
    EXPECT_TRUE(b.Languages.empty());
    EXPECT_TRUE(fonts[2].FaceTooLong);
    EXPECT_FALSE(GenerateFont(fonts[2], icons)) << "a face over 31 characters writes nothing";
    EXPECT_FALSE(ReadFontDefinitions(L"Missing.txt", &icons, &fonts));
}

// Rows of icons below the glyphs: a new row when the next icon passes the width, its top
// the row top plus the tallest icon and OffsetY; the texture twice as high when the rows
// pass H; icons wider than the texture, or ending below twice H, are left out.
TEST(FontIcons, RowsBelowTheGlyphsAndWhatTheTextureCannotHold)
{
    EnsureEngineRoot();
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> Sizes;
        int32_t Bottom, OffsetY, Height;
        std::vector<FontIconPlace> Places;
        const char* What;
    };
    const Case cases[] = {
        { { { 20, 20 }, { 18, 16 } }, 40, 2, 256, { { 0, 42 }, { 20, 42 } }, "one row under the glyphs" },
        { { { 150, 20 }, { 150, 30 }, { 10, 5 } }, 40, 3, 256, { { 0, 42 }, { 0, 65 }, { 150, 65 } },
          "two rows: the second at the first's top + 20 + 3" },
        { { { 100, 30 } }, 230, 0, 512, { { 0, 232 } }, "rows past H double the height" },
        { { { 300, 10 }, { 20, 10 } }, 10, 0, 256, { { -1, 0 }, { 0, 12 } }, "an icon wider than the texture is left out" },
        { { { 200, 200 }, { 200, 200 }, { 200, 200 } }, 100, 0, 512, { { 0, 102 }, { 0, 302 }, { -1, 0 } },
          "an icon ending below 2 H is left out" },
    };
    for (const Case& c : cases) {
        std::vector<FontIconPlace> places;
        LogCapture log;
        EXPECT_EQ(c.Height, LayoutFontIcons(c.Sizes, 256, 256, c.Bottom, c.OffsetY, &places)) << c.What;
        ASSERT_EQ(c.Places.size(), places.size()) << c.What;
        bool leftOut = false;
        for (size_t i = 0; i < places.size(); i++) {
            EXPECT_EQ(c.Places[i].X, places[i].X) << c.What << ", icon " << i;
            if (c.Places[i].X >= 0) {
                EXPECT_EQ(c.Places[i].RowTop, places[i].RowTop) << c.What << ", icon " << i;
            }
            leftOut = leftOut || c.Places[i].X < 0;
        }
        EXPECT_EQ(leftOut, log.Contains("Error! Font icon")) << c.What;
    }
}

// A real TrueType face: the build renders the printable ASCII range with "&" once and the
// space as a 1 x 1 glyph; the generator writes the font file with SpaceSize for the space and
// the icons below the glyphs, and the .dds that the GUI's reader loads and draws text with.
TEST(FontGeneration, ADejaVuFontIsReadAndDrawnByTheGui)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    EnsureEngineRoot();
    const std::wstring folder = L"FontGenerationRun";
    DeleteTree(folder);
    MakeFolders(folder);

    LocKitFontGenerator generator;
    generator.AddRange(32, 126);
    FontAtlasImage atlas;
    FILE* table = tmpfile();
    ASSERT_NE(nullptr, table);
    ASSERT_EQ(0, BuildFontAtlas(&generator, &atlas, L"DejaVu Sans", 16, 400, false, false, false, table))
        << "is DejaVu Sans in the Wine prefix's Fonts folder?";
    const std::vector<std::string> lines = Lines(ReadWhole(table));
    fclose(table);
    ASSERT_EQ(98u, lines.size());
    EXPECT_EQ("Font:", lines[0]);
    EXPECT_EQ("}", lines.back());
    EXPECT_EQ(0, lines[2].rfind("32\t0\t0\t1\t1", 0)) << lines[2] << ": the space is 1 x 1 at the top-left";
    const FontGlyphRecord& amp = generator.Glyphs['&'];
    const FontGlyphRecord& h = generator.Glyphs['H'];
    EXPECT_GT(h.Width, 6);
    EXPECT_GT(h.Height, 10);
    EXPECT_LT(amp.Width, 2 * h.Width) << "one ampersand, not two";

    // The last code unit is a glyph like any other: the table has its record.
    LocKitFontGenerator last;
    last.AddRange(65535, 65535);
    FontAtlasImage lastAtlas;
    ASSERT_EQ(0, BuildFontAtlas(&last, &lastAtlas, L"DejaVu Sans", 16, 400, false, false, false, nullptr));
    ASSERT_EQ((size_t)FONT_CODE_COUNT, last.Glyphs.size());
    EXPECT_EQ(65535, last.Glyphs[65535].Code);
    EXPECT_GE(last.Glyphs[65535].Width, 1) << "placed in the atlas";

    // A language's characters: its "misc.txt" texts, read without touching the current
    // language.
    QEngine->gameLanguage = 1;
    LocKitFontGenerator english;
    english.AddLanguage(0);
    FontAtlasImage englishAtlas;
    LogCapture languageLog;
    ASSERT_EQ(0, BuildFontAtlas(&english, &englishAtlas, L"DejaVu Sans", 16, 400, false, false, false, nullptr));
    EXPECT_EQ(1u, QEngine->gameLanguage) << "the language is restored";
    QEngine->gameLanguage = 0;
    EXPECT_TRUE(languageLog.Contains("MakeLocKitTextTables start"));
    EXPECT_TRUE(languageLog.Contains("MakeLocKitTextTable: Data\\Texts\\english\\misc.txt"))
        << "read as the localisation kit reads a whole file";
    EXPECT_TRUE(languageLog.Contains("misc TextTables ok"));
    EXPECT_FALSE(languageLog.Contains("GetTextListLineNo: 0\n"));
    EXPECT_GT(english.Glyphs['e'].Width, 1) << "a letter of the English texts is a glyph";
    EXPECT_EQ(0, english.Glyphs[0x416].Width) << "a Cyrillic letter is not";
    // "10%" of the English texts: the kit's reader shows the percent sign as a caret; the
    // game's own stand-in for it (U+0088) is no character of the texts.
    EXPECT_GE(english.Glyphs['^'].Width, 1) << "the caret of a percent sign is a glyph";
    EXPECT_EQ(0, english.Glyphs[0x88].Width) << "U+0088 is not";

    // The generator's own files through the GUI's reader.
    FontDefinition font;
    font.Folder = folder;
    font.Name = L"Generated";
    font.Face = L"DejaVu Sans";
    font.Size = 160;
    font.SpaceSize = 7;
    font.Icons = 0;
    font.OffsetY = 2;
    font.RangeStarts = { 0x20 };
    font.RangeEnds = { 0x7F };
    std::vector<FontIconList> icons(1);
    icons[0].Icons.push_back(FontIcon{ L"MorvaData\\Fonts\\Icons\\Coin.bmp", 57344 });
    icons[0].Icons.push_back(FontIcon{ L"MorvaData\\Fonts\\Icons\\Missing.bmp", 57345 });
    LogCapture log;
    ASSERT_TRUE(GenerateFont(font, icons));
    EXPECT_TRUE(log.Contains("Folder<FontGenerationRun> Name<Generated> Font<DejaVu Sans> Size<160> Weight<400>"));
    EXPECT_TRUE(log.Contains("TextureSize<256><256>"));
    EXPECT_TRUE(log.Contains("Error! Font icon <MorvaData\\Fonts\\Icons\\Missing.bmp> could not be loaded"));
    EXPECT_TRUE(ReadFileBytes(folder + L"\\Generated__.txt").empty()) << "the scratch file is deleted";
    std::string text = ReadFileBytes(folder + L"\\Generated.txt");
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());   // a text-mode file
    EXPECT_EQ(0u, text.find("Font:\n{\n"));
    EXPECT_EQ(text.size() - 2, text.rfind("}\n"));
    EXPECT_NE(std::string::npos, text.find("\n32\t0\t0\t7\t1\n")) << "SpaceSize is the space's width";
    const size_t iconLine = text.find("\n57344\t0\t");
    ASSERT_NE(std::string::npos, iconLine) << "the coin's line";
    EXPECT_NE(std::string::npos, text.find("\t20\t22\n", iconLine)) << "20 wide, 20 + OffsetY high";
    EXPECT_EQ(std::string::npos, text.find("57345")) << "the missing icon has no line";

    const int32_t id = AddFont((folder + L"\\Generated.dds").c_str(), (folder + L"\\Generated.txt").c_str(), L"Generated", 3);
    const GuiFont* loaded = GetFont(id);
    ASSERT_NE(nullptr, loaded);
    EXPECT_FALSE(loaded->IsUndefined('H'));
    EXPECT_FALSE(loaded->IsUndefined(57344)) << "the icon is a glyph of the font";
    EXPECT_NEAR((float)h.Width, loaded->Sizes['H'].Width, 0.01f);
    EXPECT_NEAR(22.0f, loaded->Sizes[57344].Height, 0.01f);

    // The coin's pixels in the texture: blue and red swapped into R8G8B8A8, opaque; glyph
    // texels white with their coverage as alpha.
    const std::string dds = ReadFileBytes(folder + L"\\Generated.dds");
    ASSERT_GE(dds.size(), 256u * 256u * 4u);
    const size_t data = dds.size() - 256u * 256u * 4u;
    const int iconTop = (int)(loaded->Rects[57344].Top * 256.0f + 0.5f) + 2;
    const int iconLeft = (int)(loaded->Rects[57344].Left * 256.0f + 0.5f);
    EXPECT_EQ(std::string("\xF0\xBE\x28\xFF", 4), dds.substr(data + ((size_t)(iconTop + 10) * 256 + iconLeft + 10) * 4, 4))
        << "the coin's centre: red 240, green 190, blue 40, alpha 255";
    EXPECT_EQ(std::string("\xFF\xFF\xFF", 3), dds.substr(data + ((size_t)h.Y * 256 + h.X) * 4, 3))
        << "glyph texels are white";

    const int SIDE = 256;
    PrepareGuiDraw(SIDE);
    Input.Cursor = MouseCursor{};
    CGuiPanel panel;
    panel.Load(WriteFixture(L"FontGenerationFixtures", L"label.pan",
                            "Size: 256 256\n"
                            "Label: { KeyName: LAB_TEXT Position: 20 30 Size: 200 40\n"
                            "  Text: { Text: HHHH Font: Generated Width: 200 } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.Label.ElementNum());
    TestRenderTarget target(SIDE);
    const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
    ASSERT_EQ((size_t)(SIDE * SIDE), pixels.size());
    int inside = 0, outside = 0;
    for (int y = 0; y < SIDE; y++) {
        for (int x = 0; x < SIDE; x++) {
            const bool lit = (pixels[(size_t)y * SIDE + x] & 0xFF) > 128;
            const bool inLabel = x >= 20 && x < 220 && y >= 30 && y < 70 + h.Height;
            (inLabel ? inside : outside) += lit ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 4 * 2 * h.Height) << "the stems of four H drawn where the label is";
    EXPECT_EQ(0, outside) << "nothing lit away from the text";
    panel.ReleaseControls();

    // An icon list number that names no list: the font is written without icons.
    font.Name = L"NoIcons";
    font.Icons = 5;
    LogCapture noList;
    ASSERT_TRUE(GenerateFont(font, icons));
    EXPECT_TRUE(noList.Contains("Error! Font <NoIcons>: Icons: 5 names no icon list (1 lists)"));
    EXPECT_EQ(std::string::npos, ReadFileBytes(folder + L"\\NoIcons.txt").find("57344"));
    DeleteTree(folder);
}

// The panel: opened with the engine's fonts in its combo box, the first selected; the single
// button logs the ticked choices ("Cirilica" for the Cyrillic range, then "Fontovi") and the
// font picked in the dialog (through the editor's dialog service), and generates nothing.
TEST(FontGeneratorPanel, OpensWithTheGameFontsAndTheSingleButtonLogsTheChoice)
{
    LoadShadewrightPanels();
    ReleaseFonts();
    AddFont(L"Data\\Fonts\\Glyphs12.dds", L"Data\\Fonts\\Glyphs12.fdv", L"Large", 3);
    AddFont(L"Data\\Fonts\\Glyphs6.dds", L"Data\\Fonts\\Glyphs6.fdv", L"AVeryLongFontNameOfMoreThanThirtyOneCharacters", 2);
    CGuiPanel* panel = EditorPanel(EP_FONT_GENERATOR);
    ASSERT_NE(nullptr, panel);
    ShowFontGeneratorPanel();
    EXPECT_TRUE(panel->Visible);
    CComboBox* fonts = panel->GetComboBox(L"COM_GAME_FONTS");
    ASSERT_NE(nullptr, fonts);
    EXPECT_EQ(2, fonts->ListBox.RowCount);
    EXPECT_EQ(0, fonts->ListBox.SelectedIndex);

    struct Case {
        bool        Cyrillic, Chosen;
        const char* Choice;
    };
    for (const Case& c : { Case{ true, true, nullptr }, Case{ false, false, nullptr } }) {
        SetEditorFontDialogAnswer(c.Chosen ? +[](EditorFontChoice* choice) {
            wcscpy(choice->FaceName, L"DejaVu Sans");
            choice->PointSizeTenths = 120;
            choice->Weight = 700;
            choice->Italic = 1;
            return true;
        } : +[](EditorFontChoice*) { return false; });
        panel->GetCheckBox(L"CHB_FONT_RUSSIAN_CYRILLIC")->Checked = c.Cyrillic;
        panel->GetCheckBox(L"CHB_LANG_GERMAN")->Checked = true;
        CButton* button = panel->GetButton(L"BTN_GENERATE");
        button->Clicked = true;
        LogCapture log;
        UpdateFontGeneratorPanel();
        button->Clicked = false;
        EXPECT_EQ(c.Cyrillic, log.Contains("Cirilica")) << c.Cyrillic;
        EXPECT_TRUE(log.Contains("Fontovi"));
        EXPECT_TRUE(log.Contains(c.Cyrillic ? "game font 0 <Large>, includes: German Cyrillic" : "game font 0 <Large>, includes: German"));
        EXPECT_EQ(c.Chosen, log.Contains("Font n:<DejaVu Sans> s:<120> w:<700> i:<1> u:<0> s:<0>")) << c.Chosen;
    }
    SetEditorFontDialogAnswer([](EditorFontChoice*) { return true; });
    EXPECT_EQ(E_FAIL, ChooseLocKitFont(nullptr)) << "a chosen font is no success either";
    SetEditorFontDialogAnswer(nullptr);
    HidePanel(EP_FONT_GENERATOR);
    ReleaseFonts();
}
