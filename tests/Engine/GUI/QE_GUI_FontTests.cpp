// Fonts from their tables and descriptors, text measuring, row breaking and the text
// entries: fixture fonts of known glyph sizes on a real texture (the device is made so
// that texture sizes are known), and the failures that must leave a usable font.
#include "QE_GUI_Font.h"
#include "QE_GUI_Text.h"
#include "QE_GUI_TextLayout.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the path from a font table to text on the screen. Fixture files become fonts through
// AddFont or CreateFonts, and the tests then measure strings, break rows, fill text entries and
// look up glyphs with them. Fonts, the text table, the data folder, the language and BreakAtSpaces
// are global, so the GuiFonts fixture and FontsTableFolder put back what a test changes. The
// expected numbers follow from glyphs 10 pixels wide on a 256 x 128 texture. KineticScroll is
// tested by itself, from pointer moves to fling and spring-back.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Font test", true), true);

const wchar_t* const FOLDER = L"FontFixtures";

// A white 256 x 128 texture and a version 2 descriptor giving the printable ASCII codes
// glyphs 10 pixels wide and 12 high ("i" is 4 wide), plus whatever extra lines are given.
void WriteFixtureFont(const std::string& extra = "")
{
    CreateDirectoryW(FOLDER, nullptr);
    DdsFileDesc desc;
    desc.Width = 256;
    desc.Height = 128;
    WriteFileBytes(L"FontFixtures\\Font.dds", MakeDdsFile(desc, std::vector<uint32_t>(256 * 128, 0xFFFFFFFFu)));
    std::string des;
    // Sixteen glyphs to a row in cells of 12 x 14, so neighbours stay 2 pixels apart. 'A' is 65,
    // 33 places after the space: column 1, row 2, which gives the line "65 12 28 10 12". The 95
    // codes fill six rows, 84 pixels high, and fit the texture.
    for (int code = 32; code < 127; code++) {
        const int w = code == 'i' ? 4 : 10;
        des += std::to_string(code) + " " + std::to_string((code - 32) % 16 * 12) + " " +
               std::to_string((code - 32) / 16 * 14) + " " + std::to_string(w) + " 12\n";
    }
    WriteFileBytes(L"FontFixtures\\Font.fdv", des + extra);
}

// Writes the files again on each call, so a test does not depend on what another one left in the
// folder. The lines are in the version 2 layout, whatever version is passed.
GuiFont* FixtureFont(int32_t version = 2, const std::string& extra = "")
{
    WriteFixtureFont(extra);
    return GetFont(AddFont(L"FontFixtures\\Font.dds", L"FontFixtures\\Font.fdv", L"Fixture", version));
}

// Points the data folder at a fixture folder holding Fonts\FontsTable.ftb while it lives.
class FontsTableFolder {
public:
    explicit FontsTableFolder(const std::string* table)
    {
        copywchar(QEngine->DataFolder, 32, Saved);
        MakeFolders(L"FontTables\\Fonts");
        // Removes the table of an earlier test first. With a null table nothing is written in its
        // place, and CreateFonts then meets a missing file.
        DeleteFileW(L"FontTables\\Fonts\\FontsTable.ftb");
        if (table) {
            WriteFileBytes(L"FontTables\\Fonts\\FontsTable.ftb", *table);
        }
        copywchar(L"FontTables", 32, QEngine->DataFolder);
    }
    ~FontsTableFolder() { copywchar(Saved, 32, QEngine->DataFolder); }

private:
    wChar Saved[32];
};

class GuiFonts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        // Font ids are indices into one global table. It has to be empty here for the first font
        // of a test to get id 0.
        ReleaseFonts();
        BreakAtSpaces = true;
    }
    void TearDown() override
    {
        ReleaseFonts();
        // CreateFonts changes this flag with the language, so both the flag and the language are
        // set back for the tests that follow.
        BreakAtSpaces = true;
        QEngine->gameLanguage = 14;
    }
};

// Compares texture coordinates, which are fractions of the texture's size. The tolerance is far
// below one pixel, since 1 / 256 is about 0.004.
bool RectIs(const GlyphRect& r, float left, float right, float top, float bottom)
{
    return fabsf(r.Left - left) < 1e-6f && fabsf(r.Right - right) < 1e-6f && fabsf(r.Top - top) < 1e-6f &&
           fabsf(r.Bottom - bottom) < 1e-6f;
}

} // namespace

TEST_F(GuiFonts, FontsTableRecordsRepeatWhatTheyOmit)
{
    WriteFixtureFont();
    // The second record gives only a name and a spacing, to show what carries over from the first.
    // The key "Unknown" must be passed over with its value.
    const std::string table = "Font: { Name: First Texture: FontFixtures\\Font.dds FontDes: FontFixtures\\Font.fdv "
                              "Version: 2 Spacing: 3 OffsetY: 2 ImageOffsetY: 5 Size: 12 Unknown: 7 }\n"
                              "Font: { Name: TEXT Spacing: 1 }\n";
    FontsTableFolder folder(&table);
    CreateFonts();
    ASSERT_EQ(2, GetFontCount());
    const GuiFont* first = GetFont(0);
    const GuiFont* second = GetFont(1);
    EXPECT_STREQ(L"First", first->Name);
    EXPECT_STREQ(L"TEXT", second->Name);
    EXPECT_EQ(3.0f, first->Spacing);
    EXPECT_EQ(2.0f, first->OffsetY);
    EXPECT_EQ(5.0f, first->ImageOffsetY);
    EXPECT_EQ(1.0f, second->Spacing);
    EXPECT_EQ(0.0f, second->OffsetY) << "the integers start at 0 in every record";
    EXPECT_FALSE(second->IsUndefined('A')) << "texture, descriptor and version repeat from the first record";
    EXPECT_TRUE(RectIs(second->Rects['A'], first->Rects['A'].Left, first->Rects['A'].Right, first->Rects['A'].Top,
                       first->Rects['A'].Bottom));
    // The default text font is found by the name TEXT, not by its place: it is the second record
    // here.
    EXPECT_EQ(1, GetDefaultTextFont());
    EXPECT_EQ(nullptr, GetFont(2));
    EXPECT_EQ(nullptr, GetFont(-1));
}

TEST_F(GuiFonts, DescriptorVersionsPlaceTheirGlyphs)
{
    // Version 1 lines carry no code. The line's position is the code, so 128 lines describe 0 to
    // 127 and leave 128 undefined.
    std::string v1;
    for (int code = 0; code < 128; code++) {
        v1 += "g 0.25 0.5 0.375 0.625\n";
    }
    struct Case {
        int32_t     Version;
        std::string Text;
        int         Code;
        bool        Defined;
        float       Left, Right, Top, Bottom, Width, Height;
    };
    // Version 1 gives left, top, right and bottom as fractions: (0.375 - 0.25) x 256 is a width of
    // 32. Versions 2 and 3 give code, x, y, width and height in pixels: x 10 and width 8 become 10
    // / 256 = 0.0390625 and 18 / 256 = 0.0703125. A glyph not described keeps the rectangle 0, 0,
    // 2, 2 and the size 2. Code 70000 does not fit 16 bits and must do no harm to its neighbours.
    const Case cases[] = {
        { 1, v1, 127, true, 0.25f, 0.375f, 0.5f, 0.625f, 32.0f, 16.0f },
        { 1, v1, 128, false, 0, 0, 2, 2, 2, 2 },
        { 2, "65 10 20 8 12\n70000 1 1 1 1\n", 65, true, 0.0390625f, 0.0703125f, 0.15625f, 0.25f, 8.0f, 12.0f },
        { 3, "Junk Font:\t{\n65\t10\t20\t8\t12\n}\nFont: { 66 0 0 16 32 }", 66, true, 0.0f, 0.0625f, 0.0f, 0.25f, 16, 32 },
        { 3, "Font: { 65 10 20 8 12 }", 65, true, 0.0390625f, 0.0703125f, 0.15625f, 0.25f, 8.0f, 12.0f },
        { 4, "65 10 20 8 12\n", 65, false, 0, 0, 2, 2, 2, 2 },
    };
    CreateDirectoryW(FOLDER, nullptr);
    DdsFileDesc desc;
    desc.Width = 256;
    desc.Height = 128;
    WriteFileBytes(L"FontFixtures\\Wide.dds", MakeDdsFile(desc, std::vector<uint32_t>(256 * 128, 0xFFFFFFFFu)));
    for (const Case& c : cases) {
        WriteFileBytes(L"FontFixtures\\Case.fdv", c.Text);
        const GuiFont* font = GetFont(AddFont(L"FontFixtures\\Wide.dds", L"FontFixtures\\Case.fdv", L"Case", c.Version));
        ASSERT_NE(nullptr, font);
        EXPECT_EQ(c.Defined, !font->IsUndefined(c.Code)) << "version " << c.Version << " code " << c.Code;
        EXPECT_TRUE(RectIs(font->Rects[c.Code], c.Left, c.Right, c.Top, c.Bottom))
            << "version " << c.Version << " code " << c.Code;
        EXPECT_EQ(c.Width, font->Sizes[c.Code].Width) << "version " << c.Version;
        EXPECT_EQ(c.Height, font->Sizes[c.Code].Height) << "version " << c.Version;
        EXPECT_EQ(1.0f, font->Scale);
        EXPECT_EQ(c.Version <= 3 ? 1u : 0u, font->Loaded) << "a descriptor of an unknown version describes nothing";
    }
}

TEST_F(GuiFonts, MeasuringSkipsMarkupAndAppliesKerning)
{
    GuiFont* font = FixtureFont();
    // The kerning table is indexed by the left character times the side plus the right one. The
    // stored value is taken off the width, so "AV" measures 10 + 10 - 2 = 18, while "VA" has its
    // own cell and stays at 20.
    font->Kerning['A' * FONT_KERNING_SIDE + 'V'] = 2;
    struct Case {
        const wchar_t* Text;
        float          Width;
    };
    // Complete colour and row-break marks have no width. A "<" that opens no known mark is
    // measured as text, so "A<x" is three glyphs and 30 wide.
    const Case cases[] = {
        { L"", 0.0f },
        { L"AB", 20.0f },
        { L"A_B", 30.0f },
        { L"A B", 30.0f },
        { L"<CFF0000FF>AB<C>", 20.0f },
        { L"A<\\n>B", 20.0f },
        { L"A<x", 30.0f },
        { L"AV", 18.0f },
        { L"VA", 20.0f },
        { L"Ai", 14.0f },
        { L"\x4e00", 10.0f },                 // a code the font lacks measures as glyph 0
        { L"AB<CFF", 20.0f },                 // a colour cut short at the end stops there
    };
    // The descriptor starts at code 32, so glyph 0 gets its size and rectangle by hand. It must be
    // ready before the loop, where the code the font lacks is measured with it.
    font->Sizes[0] = GlyphSize{ 10.0f, 12.0f };
    font->Rects[0] = GlyphRect{ 0.0f, 0.04f, 0.0f, 0.1f };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Width, LenText(font, c.Text)) << "<" << std::wstring(c.Text).size() << "> case";
    }
    font->Spacing = 1.0f;
    // Spacing is added after each character, the last one included: 2 x (10 + 1) = 22.
    EXPECT_EQ(22.0f, LenText(font, L"AB"));
    EXPECT_EQ(11.0f, GetCharAdvance(font, L'A'));
    EXPECT_EQ(-2.0f, GetKerning(font, L'A', L'V'));
    EXPECT_EQ(0.0f, GetKerning(font, L'V', L'A'));

    LogCapture cut;
    EXPECT_FALSE(CheckTextMarkup(L"AB<CFF"));
    EXPECT_TRUE(cut.Contains("Error! text colour mark-up cut short by the end of the text <AB<CFF>"));
    EXPECT_TRUE(CheckTextMarkup(L"<CFF0000FF>AB<C>"));

    // Starting at index 1, three characters of 11 fill exactly 33, so a text that just fits is
    // kept whole. With a width of 5 not even the first fits and the buffer becomes empty.
    GetVisibleTextPart(font, L"ABCDEF", 1, 33.0f);
    EXPECT_STREQ(L"BCD", VisibleTextBuffer);
    GetVisibleTextPart(font, L"ABCDEF", 0, 5.0f);
    EXPECT_STREQ(L"", VisibleTextBuffer);
    EXPECT_EQ(3, FitCharCount(font, L"ABCDEF", 34.0f, 0));
    EXPECT_EQ(0, FitCharCount(font, L"", 34.0f, 0));
}

TEST_F(GuiFonts, RowBreakingByWidthSpacesAndMarkup)
{
    GuiFont* font = FixtureFont();
    struct Case {
        const wchar_t* Text;
        float          Width;
        bool           AtSpaces;
        int32_t        Rows;
        int32_t        Widest;
    };
    // With glyphs of 10, "AB CD EF" at width 55 fits five characters, 50 wide, and the sixth would
    // need 60. "ABCDEFGH" at width 35 gives ABC, DEF and GH: three rows, the widest 30. "WW" at
    // width 5 fits nothing, yet it still counts as one row, with width 0.
    const Case cases[] = {
        { L"", 100.0f, true, 1, 0 },
        { L"AB CD", 100.0f, true, 1, 50 },
        { L"AB CD EF", 55.0f, true, 2, 50 },           // two words and their space, the third on row 2
        { L"AB CD EF", 55.0f, false, 2, 50 },          // breaks at the first character that does not fit
        { L"ABCDEFGH", 35.0f, true, 3, 30 },           // one long word is broken inside when measured
        { L"AB<\\n>CD<\\n>", 100.0f, true, 2, 20 },    // a row break at the very end adds no row
        { L"<CFF0000FF>AB<C> CD", 100.0f, true, 1, 50 },
        { L"AB<\\x", 100.0f, true, 1, 50 },            // "<\" without "n" is an ordinary character
        { L"WW", 5.0f, true, 1, 0 },                    // a first character wider than the row
    };
    for (const Case& c : cases) {
        // Both functions below read this global flag, so it is set for each case before they are
        // called.
        BreakAtSpaces = c.AtSpaces;
        // A copy of the literal, because the functions are given a pointer to writable text.
        std::wstring text = c.Text;
        EXPECT_EQ(c.Rows, CountTextRows(font, c.Width, text.data())) << "rows of case " << (&c - cases);
        EXPECT_EQ(c.Widest, TextLineLenght(font, c.Width, text.data())) << "widest row of case " << (&c - cases);
    }
}

TEST_F(GuiFonts, MissingTableAndBrokenFontsLeaveAUsableFontZero)
{
    {
        LogCapture log;
        FontsTableFolder folder(nullptr);
        CreateFonts();
        EXPECT_TRUE(log.Contains("Error! CreateFonts() no font was created"));
        ASSERT_EQ(1, GetFontCount());
        EXPECT_GT(LenText(GetFont(0), L"Stone"), 0.0f) << "the fallback font measures text";
        ReleaseFonts();
    }
    {
        GuiFont* font = FixtureFont();
        // Reads the descriptor a second time into a font that is already complete. The rectangle
        // from the first reading must not survive, while the sizes, which are plain pixels, are
        // kept.
        ReadFontDescriptor(font, L"FontFixtures\\Font.fdv", 2, qeFloat2(0.0f, 0.0f));
        EXPECT_TRUE(font->IsUndefined('A')) << "no rectangle is divided by a size of 0";
        EXPECT_EQ(10.0f, font->Sizes['A'].Width);
        EXPECT_FALSE(std::isnan(LenText(font, L"AB")));
        ReleaseFonts();
    }
    {
        LogCapture log;
        const std::string table = "Font: { Name: Only }\n";
        FontsTableFolder folder(&table);
        // The language is set after the folder and before CreateFonts, which reads it to choose
        // the table and the way rows break.
        QEngine->gameLanguage = 99;
        CreateFonts();
        EXPECT_TRUE(log.Contains("Error! HRESULT CreateFonts() Language not supported! Chosen language ID: <99>"));
        EXPECT_EQ(1, GetFontCount()) << "an unknown language reads the English table";
        ReleaseFonts();
        QEngine->gameLanguage = 5;
        CreateFonts();
        EXPECT_FALSE(BreakAtSpaces) << "Japanese breaks rows at any character";
    }
}

// Only a font whose texture and descriptor both came counts: one that did not is logged
// and marked, and the answer is 1 when no font of the table loaded.
TEST_F(GuiFonts, TheAnswerCountsOnlyTheFontsThatLoaded)
{
    const std::string good = "Font: { Name: Good Texture: FontFixtures\\Font.dds FontDes: FontFixtures\\Font.fdv Version: 2 }\n";
    const std::string bad = "Font: { Name: Bad Texture: FontFixtures\\Font.dds FontDes: FontFixtures\\NoSuch.fdv Version: 2 }\n";
    struct Case {
        std::string Table;
        int32_t     Answer;
        // A font that fails keeps its slot with Loaded at 0, so the ids of the records after it do
        // not shift.
        std::vector<uint8_t> Loaded;           // per font, in table order
    };
    const Case cases[] = {
        { good, 0, { 1 } },
        { good + bad, 0, { 1, 0 } },
        { bad, 1, { 0 } },
        { bad + bad, 1, { 0, 0 } },
    };
    for (const Case& c : cases) {
        LogCapture log;
        FontsTableFolder folder(&c.Table);
        EXPECT_EQ(c.Answer, CreateFonts()) << c.Table;
        ASSERT_EQ((int32_t)c.Loaded.size(), GetFontCount()) << c.Table;
        for (size_t i = 0; i < c.Loaded.size(); i++) {
            EXPECT_EQ(c.Loaded[i], GetFont((int32_t)i)->Loaded) << c.Table << " font " << i;
        }
        const bool anyBad = std::find(c.Loaded.begin(), c.Loaded.end(), 0) != c.Loaded.end();
        // Holds in both directions: the message must appear when a font failed and must be absent
        // when all of them loaded.
        EXPECT_EQ(anyBad, log.Contains("Error! CreateFonts() font <Bad> did not load")) << c.Table;
        ReleaseFonts();
    }
}

TEST_F(GuiFonts, TextSubBlockAndEntrySetters)
{
    FixtureFont();
    // The second font gets id 1 and the name TEXT, so the cases can refer to it either by number
    // or by name.
    GetFont(AddFont(L"FontFixtures\\Font.dds", L"FontFixtures\\Font.fdv", L"TEXT", 2));
    struct Case {
        const char* Block;
        int32_t     Result;
        const char* Log;
        int32_t     FontId;
        int32_t     Alignment;
        float       Width;
        const wchar_t* Text;
    };
    // A font or alignment that is not known falls back to font 0 or to the left, and the result
    // stays 0; only a missing text key gives 1. A Text after the failed TextKN replaces the word
    // ERROR but does not clear the 1. A block that is never closed ends with the file and keeps
    // what was read.
    const Case cases[] = {
        { "{ }", 0, nullptr, 0, taLeft, 100.0f, L"" },
        { "{ Font: 1 Align: taRight Width: 40 Text: Two_words }", 0, nullptr, 1, taRight, 40.0f, L"Two_words" },
        { "{ Font: TEXT Align: taCenter }", 0, nullptr, 1, taCenter, 100.0f, L"" },
        { "{ Font: 7 }", 0, "Error! Font with id [7] could not be found!", 0, taLeft, 100.0f, L"" },
        { "{ Font: Nowhere }", 0, "Error! Font with name [Nowhere] could not be found!", 0, taLeft, 100.0f, L"" },
        { "{ Align: taSideways }", 0, "text align <taSideways> not implemented", 0, taLeft, 100.0f, L"" },
        { "{ TextKN: NO_SUCH_KEY_ANYWHERE }", 1, "Error! LoadTextVariable <NO_SUCH_KEY_ANYWHERE>", 0, taLeft, 100.0f,
          L"ERROR" },
        { "{ TextKN: NO_SUCH_KEY_ANYWHERE Text: Mine }", 1, nullptr, 0, taLeft, 100.0f, L"Mine" },
        { "{ Width: 50", 0, nullptr, 0, taLeft, 50.0f, L"" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        const std::wstring path = WriteFixture(L"FontFixtures", L"text.txt", c.Block);
        QE_TokenReader reader;
        ASSERT_TRUE(reader.Open(path.c_str()));
        // Steps onto the opening brace, where LoadTextVariable takes over.
        reader.Next();
        TextDescription d;
        // Supplies the values a block leaves out: font 0, left, width 100 and no text, as the
        // empty block in the first case shows.
        InitTextDescription(&d);
        EXPECT_EQ(c.Result, LoadTextVariable(&d, reader)) << c.Block;
        if (c.Log) {
            EXPECT_TRUE(log.Contains(c.Log)) << c.Block;
        }
        EXPECT_EQ(c.FontId, d.FontId) << c.Block;
        EXPECT_EQ(c.Alignment, d.Alignment) << c.Block;
        EXPECT_EQ(c.Width, d.Width) << c.Block;
        EXPECT_STREQ(c.Text, d.Text) << c.Block;
        EXPECT_EQ(25, d.LineSpacing);
        EXPECT_EQ(1.0f, d.Color.w);
    }

    const int32_t a = AddText(1, 2, 80, 20, L"Prototype", L"KEY", qeFloat4(0, 1, 0, 0.5f), taLeft, 1, 0, 1.0f);
    const int32_t b = AddText(1, 2, 80, 20, L"Other", L"", qeFloat4(1, 1, 1, 1), taLeft, 0, 0, 1.0f);
    EXPECT_EQ(a + 1, b);
    // Changes the three colour parts only, so the alpha of 0.5 given to AddText must remain.
    // SetTextAlpha below does the reverse.
    SetTextColorRGB(a, qeFloat3(1, 0, 0));
    auto colorIs = [&](float r, float g, float b, float al) {
        const qeFloat4& c = GetTextEntry(a)->Color;
        return c.x == r && c.y == g && c.z == b && c.w == al;
    };
    EXPECT_TRUE(colorIs(1, 0, 0, 0.5f));
    SetTextAlpha(a, 0.25f);
    EXPECT_TRUE(colorIs(1, 0, 0, 0.25f));
    const int32_t clone = CloneText(a);
    ASSERT_GT(clone, b);
    EXPECT_STREQ(L"Prototype", GetTextEntry(clone)->Text);
    // A clone takes over text and font but not the key name, which stays empty.
    EXPECT_STREQ(L"", GetTextEntry(clone)->KeyName);
    EXPECT_EQ(1, GetTextEntry(clone)->FontId);
    SetTextString(clone, L"Clone");
    EXPECT_STREQ(L"Prototype", GetTextEntry(a)->Text);
    // Cut down to 16 bits, a + 65536 would be a again, and the text would land in the wrong entry.
    SetTextString(a + 65536, L"Aliased");
    EXPECT_STREQ(L"Prototype", GetTextEntry(a)->Text) << "an id above 65535 names no other entry";

    LogCapture log;
    SetTextString(a, std::wstring(3000, L'x').c_str());
    // The text field takes 2815 characters and the terminator; the rest of the 3000 is cut off and
    // logged.
    EXPECT_EQ(2815u, wcslen(GetTextEntry(a)->Text));
    EXPECT_TRUE(log.Contains("Error, void copywchar(), Str1Source larger than destination"));

    // At a width of 25, "AB" takes 20 and the space would make 30, so "CD" moves to a second row
    // and the widest row is 20.
    SetTextWidth(a, 25.0f);
    SetTextString(a, L"AB CD");
    EXPECT_EQ(2, GetTextRow(a));
    EXPECT_EQ(20, GetTextRowLenght(a));
    {
        // The entry is written directly and not through a setter, so the test takes the table's
        // lock itself. The braces release it before GetTextRow is called.
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        GetTextEntry(a)->FontId = 9;
    }
    LogCapture missing;
    EXPECT_EQ(0, GetTextRow(a));
    EXPECT_TRUE(missing.Contains("Error,int GetTextRow(int TextId),Font with id <9> could not be found"));
}

TEST(GuiKineticScroll, FollowsFlingsAndSpringsBack)
{
    // An area 200 wide and 400 high, with 1000 of content in a view of 400, so the offset may run
    // from 0 to 1000 - 400 = 600.
    auto make = [] {
        KineticScroll s;
        s.DragArea[0] = 0; s.DragArea[1] = 200; s.DragArea[2] = 0; s.DragArea[3] = 400;
        s.ContentLength = 1000; s.ViewLength = 400; s.Vertical = true;
        return s;
    };
    {
        KineticScroll s = make();
        s.Press(qeFloat2(0, 100));                // on the edge: no drag
        EXPECT_FALSE(s.Dragging);
        // A leftover sample count: a move without a drag must clear it, or the release would build
        // a fling from old moves.
        s.SampleCount = 3;
        s.Drag(qeFloat2(10, 110));
        EXPECT_EQ(0, s.SampleCount);
        s.Release();
        EXPECT_EQ(0.0f, s.Fling);
    }
    {
        KineticScroll s = make();
        s.Offset = 100;
        s.Press(qeFloat2(100, 100));
        s.Drag(qeFloat2(100, 105));
        EXPECT_EQ(95.0f, s.Offset) << "inside the area and the range the offset follows the pointer";
        s.Drag(qeFloat2(100, 75));
        s.Drag(qeFloat2(100, 45));
        // The offset runs against the pointer: two moves of 30 upwards take it from 95 to 155. The
        // three moves 5, -30 and -30 are the samples for the fling, with a mean of -55 / 3.
        EXPECT_EQ(155.0f, s.Offset);
        s.Release();
        EXPECT_FLOAT_EQ(-20.0f, s.Fling) << "1.4 x the mean move (-18.3) is -25.7, clamped to -20";
    }
    {
        KineticScroll s = make();
        s.Offset = 100;
        s.Press(qeFloat2(100, 300));
        for (int i = 0; i < 3; i++) {
            s.Drag(qeFloat2(100, 300 - 30.0f * (i + 1)));
        }
        s.Release();
        EXPECT_EQ(-20.0f, s.Fling) << "moves of 30 give 42, clamped to 20";
        // The drag has brought the offset to 100 + 90 = 190. Each update moves it by the fling and
        // then cuts the fling to nine tenths: steps of 20, 18 and 16.2.
        const float expected[] = { 210.0f, 228.0f, 244.2f };
        for (float e : expected) {
            s.Update();
            EXPECT_NEAR(e, s.Offset, 1e-3f);
        }
        // After 22 updates the fling is 20 x 0.9^22, about 1.97, and stops. By then it has
        // travelled about 180, to some 370, so the limit of 600 plays no part.
        for (int i = 0; i < 40; i++) {
            s.Update();
        }
        EXPECT_EQ(0.0f, s.Fling) << "the fling stops below 2";
    }
    {
        KineticScroll s = make();
        s.Offset = -10;
        // Outside the range each update takes away a fifth of the distance: 10, 8, 6.4, 5.12.
        const float expected[] = { -8.0f, -6.4f, -5.12f };
        for (float e : expected) {
            s.Update();
            EXPECT_NEAR(e, s.Offset, 1e-4f);
        }
        // Seven more make ten updates. The fifths alone would still leave about 1.07, so the last
        // stretch is closed by setting the offset to the limit.
        for (int i = 0; i < 7; i++) {
            s.Update();
        }
        EXPECT_EQ(0.0f, s.Offset) << "at rest after the tenth update";
        // Ten past the upper limit of 600, the mirror image of the case above.
        s.Offset = 610;
        for (int i = 0; i < 10; i++) {
            s.Update();
        }
        EXPECT_EQ(600.0f, s.Offset) << "back at the limit";
    }
    {
        KineticScroll s = make();
        s.Press(qeFloat2(100, 100));
        s.Drag(qeFloat2(100, 700));               // 300 below an area 400 high: 0.75 x 400 = 300 -> Lerp to 0.08
        EXPECT_NEAR(-600.0f * 0.08f, s.Offset, 1e-3f);
        s.Drag(qeFloat2(100, 800));               // beyond the range: 0.1
        EXPECT_NEAR(-48.0f - 10.0f, s.Offset, 1e-3f);
        for (int i = 0; i < 11; i++) {
            s.Drag(qeFloat2(100, 800));
        }
        EXPECT_EQ(10, s.SampleCount) << "the eleventh move drops the oldest sample";
        // The reset ends the drag and returns to the top, but the length of the content stays.
        ResetTextLayoutAndContent(&s);
        EXPECT_EQ(1000.0f, s.ContentLength);
        EXPECT_EQ(0.0f, s.Offset);
        EXPECT_FALSE(s.Dragging);
    }
}

// Every letter of the shipped texts up to code 255 (the language names among them) has a
// glyph of its own in both shipped fonts, so no accented letter is drawn as the box.
TEST_F(GuiFonts, ShippedFontsDrawEveryLatin1LetterOfTheShippedTexts)
{
    // The run folder reaches the shipped data tree itself.
    const GuiFont* large = GetFont(AddFont(L"Data\\Fonts\\Glyphs12.dds", L"Data\\Fonts\\Glyphs12.fdv", L"Large", 3));
    // The small font's descriptor is in the version 2 layout and the large one's in version 3, so
    // the two go through different readers.
    const GuiFont* small = GetFont(AddFont(L"Data\\Fonts\\Glyphs6.dds", L"Data\\Fonts\\Glyphs6.fdv", L"Small", 2));
    ASSERT_NE(nullptr, large);
    ASSERT_NE(nullptr, small);
    std::set<unsigned> letters;
    for (const wchar_t* file : { L"Data\\Texts\\english\\misc.txt", L"Data\\Texts\\german\\misc.txt" }) {
        const std::string bytes = ReadFileBytes(file);
        // The texts hold two bytes per character, low byte first; the first two bytes are skipped
        // as the byte order mark. Testing i + 1 keeps an odd last byte from being read as half a
        // character.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const unsigned c = (unsigned char)bytes[i] | ((unsigned char)bytes[i + 1] << 8);
            // Leaves out control characters and the space, which need no picture.
            if (c > 0x20 && c <= 0xFF) {
                letters.insert(c);
            }
        }
    }
    // Makes sure the loop below has accented letters to test: if the texts lost them, it would
    // pass without looking at one.
    for (unsigned c : { 0xF1u, 0xE7u, 0xEAu, 0xFCu }) {     // Español, Français, Português, Türkçe
        EXPECT_EQ(1u, letters.count(c)) << std::hex << c << " is no longer in the texts";
    }
    for (unsigned c : letters) {
        // GlyphOf answers 0 for a code the font lacks, and glyph 0 is the box.
        EXPECT_NE(0, large->GlyphOf((wChar)c)) << "code " << std::hex << c;
        EXPECT_NE(0, small->GlyphOf((wChar)c)) << "code " << std::hex << c;
    }
}

// The glyphs the windows put into their lines: the four adult social classes (2443 to
// 2446) and the mark of a number without limit (2473) have pictures of their own in both
// shipped fonts, each unlike the others and unlike the box.
TEST_F(GuiFonts, ShippedFontsDrawTheClassAndNoLimitGlyphs)
{
    const GuiFont* large = GetFont(AddFont(L"Data\\Fonts\\Glyphs12.dds", L"Data\\Fonts\\Glyphs12.fdv", L"Large", 3));
    const GuiFont* small = GetFont(AddFont(L"Data\\Fonts\\Glyphs6.dds", L"Data\\Fonts\\Glyphs6.fdv", L"Small", 2));
    ASSERT_NE(nullptr, large);
    ASSERT_NE(nullptr, small);
    std::set<int> seen;
    for (unsigned c : { 2443u, 2444u, 2445u, 2446u, 2473u }) {
        const int glyph = large->GlyphOf((wChar)c);
        EXPECT_NE(0, glyph) << "code " << c;
        EXPECT_NE(0, small->GlyphOf((wChar)c)) << "code " << c;
        // insert reports false in second when the glyph is already in the set, which means two
        // codes of the large font are drawn with the same picture.
        EXPECT_TRUE(seen.insert(glyph).second) << "code " << c << " shares its glyph";
    }
}

// CreateFonts answers whether the table gave fonts: 1 with the fallback font when it gave
// none, 0 when it did.
TEST_F(GuiFonts, CreateFontsAnswersWhetherTheTableGaveAFont)
{
    WriteFixtureFont();
    // Leaves out Version, so the record has to load with the default one.
    const std::string good = "Font: { Name: TEXT Texture: FontFixtures\\Font.dds FontDes: FontFixtures\\Font.fdv }\n";
    const std::string none = "// no record\n";
    struct Case {
        const std::string* Table;
        int32_t            Result;
        const char*        What;
    };
    for (const Case& c : { Case{ &good, 0, "a font" }, Case{ &none, 1, "an empty table" }, Case{ nullptr, 1, "no table" } }) {
        ReleaseFonts();
        LogCapture log;
        FontsTableFolder folder(c.Table);
        EXPECT_EQ(c.Result, CreateFonts()) << c.What;
        // The count is 1 in all three cases, from the table's own font or from the fallback, so
        // only the answer of CreateFonts tells them apart.
        EXPECT_EQ(1, GetFontCount()) << c.What;
        ReleaseFonts();
    }
}
