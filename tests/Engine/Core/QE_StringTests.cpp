/*
 * Runs the text helpers on small fixed buffers and compares the result with exact expected texts.
 * Most tests walk a table of cases: a buffer is filled, the helper runs on it, and W turns the
 * buffer into a std::wstring for the comparison. The rule behind many cases is that a capacity
 * counts the terminator, so a buffer of 8 holds seven characters and longer results are cut but
 * still terminated. The tests that check log output first set up a PrivateLogFolder and then read
 * its lines back.
 */
#include "QE_String.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <climits>
#include <string>
#include <vector>

namespace {

// The vector helpers are called with these plain structs, so they depend on float members named x,
// y, z and w and on no engine type. The expected values below are brace-initialised, so the
// members must stay in this order.
struct Vec2 { float x, y; };
struct Vec3 { float x, y, z; };
struct Vec4 { float x, y, z, w; };

// Comparing two wChar pointers with EXPECT_EQ would compare addresses; the std::wstring makes it
// compare characters. It reads up to the terminator, so the text must be non-null and terminated.
std::wstring W(const wChar* text) { return std::wstring(text); }

} // namespace

TEST(QE_String, FormatStringCutsAndTerminates)
{
    // Filled with x and no terminator, so the terminator that W relies on must come from
    // FormatString itself.
    wChar buffer[4] = { L'x', L'x', L'x', L'x' };
    // Six characters meet a capacity of 4: three are kept, the fourth place takes the terminator,
    // and the negative result reports the cut.
    EXPECT_LT(FormatString(buffer, 4, L"abcdef"), 0);
    EXPECT_EQ(L"abc", W(buffer));

    EXPECT_EQ(3, FormatString(buffer, 4, L"abc"));     // exactly fits with its terminator
    EXPECT_EQ(L"abc", W(buffer));

    // A capacity of 1 has room for the terminator alone. The empty text therefore fits and returns
    // 0, while "a" is reported as cut and leaves an empty text.
    EXPECT_EQ(0, FormatString(buffer, 1, L""));
    EXPECT_EQ(L"", W(buffer));
    EXPECT_LT(FormatString(buffer, 1, L"a"), 0);
    EXPECT_EQ(L"", W(buffer));
}

TEST(QE_String, FormatStringFollowsTheWindowsRules)
{
    wChar buffer[64];
    // In a wide format the Windows rule is that %s takes a wide argument and %S a narrow one;
    // standard C reads %s as narrow here. The count of 12 leaves out the terminator: 6 for <wide>,
    // 1 blank, 5 for <nrw>.
    EXPECT_EQ(12, FormatString(buffer, 64, L"<%s> <%S>", L"wide", "nrw"));
    EXPECT_EQ(L"<wide> <nrw>", W(buffer));

    // The argument is the largest unsigned 64-bit value, 20 digits long. A conversion that took it
    // as signed would print -1.
    EXPECT_EQ(20, FormatString(buffer, 64, L"%I64u", 18446744073709551615ULL));
    EXPECT_EQ(L"18446744073709551615", W(buffer));

    FormatString(buffer, 64, L"%d|%0.4f|%x|%c|100%%", -12, 1.5, 255u, L'Z');
    EXPECT_EQ(L"-12|1.5000|ff|Z|100%", W(buffer));

    // An argument holding % is written as it is.
    FormatString(buffer, 64, L"[%s]", L"50%d");
    EXPECT_EQ(L"[50%d]", W(buffer));
}

TEST(QE_String, FormatStringNarrow)
{
    char buffer[16];
    EXPECT_EQ(8, FormatStringNarrow(buffer, 16, "%f", 1.5));
    EXPECT_STREQ("1.500000", buffer);
    // The same text needs nine places with its terminator. With four, "1.5" remains and the result
    // turns negative.
    EXPECT_LT(FormatStringNarrow(buffer, 4, "%f", 1.5), 0);
    EXPECT_STREQ("1.5", buffer);
}

TEST(QE_String, CopywcharCutsAndLogsOnlyACut)
{
    PrivateLogFolder folder;
    wChar destination[4];
    copywchar(L"abc", 4, destination);
    EXPECT_EQ(L"abc", W(destination));
    EXPECT_TRUE(folder.Lines().empty());

    copywchar(L"abcd", 4, destination);
    EXPECT_EQ(L"abc", W(destination));
    // The message quotes what ended up in the destination, <abc>, not the source. Comparing the
    // whole list also proves that the copy that fitted logged nothing.
    EXPECT_EQ((std::vector<std::string>{ "Error, void copywchar(), Str1Source larger than destination<abc>" }),
              folder.Lines());

    // An empty source must still write its terminator, or the "abc" of the copy before would
    // remain.
    copywchar(L"", 4, destination);
    EXPECT_EQ(L"", W(destination));
}

TEST(QE_String, CatwcharAppendsWhatFits)
{
    struct Case {
        const wChar* Start;
        const wChar* Text;
        const wChar* Expected;
    };
    // All cases use a buffer of 8. "abcde" leaves room for two more characters, so "xyz"
    // contributes "xy"; "abcdefg" leaves none.
    const Case cases[] = {
        { L"abcde",   L"xyz", L"abcdexy" },
        { L"ab",      L"xyz", L"abxyz" },
        { L"abcdefg", L"xyz", L"abcdefg" },            // already full: nothing
        { L"",        L"",    L"" },
    };
    for (const Case& c : cases) {
        wChar buffer[8];
        // catwchar looks for the end of the text already present, so the buffer has to hold a
        // terminated text first.
        copywchar(c.Start, 8, buffer);
        catwchar(buffer, 8, c.Text);
        EXPECT_EQ(W(c.Expected), W(buffer)) << "start " << testing::PrintToString(W(c.Start));
    }
}

TEST(QE_String, CopyWideSubstring)
{
    wChar destination[16];
    // The numbers are the start index and the character count: from index 2, three characters give
    // "cde". A count beyond the end, as in the next call, stops at the terminator.
    CopyWideSubstring(L"abcdef", destination, 2, 3);
    EXPECT_EQ(L"cde", W(destination));
    CopyWideSubstring(L"abcdef", destination, 4, 10);
    EXPECT_EQ(L"ef", W(destination));
    // A start equal to the length, 6, is valid and yields an empty text.
    CopyWideSubstring(L"abcdef", destination, 6, 2);
    EXPECT_EQ(L"", W(destination));
    CopyWideSubstring(L"abc", destination, 9, 2);     // past the end: empty, nothing read beyond
    EXPECT_EQ(L"", W(destination));
}

TEST(QE_String, InsertWcharKeepsTheResultInsideTheBuffer)
{
    // Size is the capacity handed to InsertWchar, while the real array has 16 places. The cuts in
    // the table therefore come from the argument and not from the array.
    struct Case {
        int          Size;
        const wChar* Start;
        const wChar* Text;
        int          Index;
        const wChar* Expected;
    };
    // With Size 8, seven characters can stay. "ab" and "XYZ" use five, which leaves two for the
    // remainder "cdef", hence "abXYZcd". "ab" and "XYZWVU" would need eight, so the inserted text
    // itself loses its last character.
    const Case cases[] = {
        { 10, L"abcdef", L"XY",     2, L"abXYcdef" },
        { 8,  L"abcdef", L"XYZ",    2, L"abXYZcd" },     // the remainder is cut
        { 8,  L"abcdef", L"XYZWVU", 2, L"abXYZWV" },     // the text reaches the end: remainder dropped
        { 10, L"abc",    L"XY",     0, L"XYabc" },
        { 10, L"abc",    L"XY",     3, L"abcXY" },
        { 10, L"abc",    L"XY",     7, L"abcXY" },       // beyond the text: at its end
    };
    for (const Case& c : cases) {
        wChar buffer[16];
        copywchar(c.Start, 16, buffer);
        InsertWchar(buffer, c.Size, c.Text, c.Index);
        EXPECT_EQ(W(c.Expected), W(buffer));
    }
}

TEST(QE_String, Comparisons)
{
    EXPECT_TRUE(CompareWchar(L"Map.lev", L"Map.lev"));
    EXPECT_FALSE(CompareWchar(L"Map.lev", L"map.lev"));
    EXPECT_FALSE(CompareWchar(L"Map", L"Map.lev"));
    EXPECT_TRUE(CompareWchar(L"", L""));
    // A null pointer does not equal an empty text, whichever side it is on, and must not be
    // dereferenced.
    EXPECT_FALSE(CompareWchar(nullptr, L""));
    EXPECT_FALSE(CompareWchar(L"", nullptr));

    // The first 8 characters of the first text are compared with the whole of the last argument. A
    // first text shorter than n, such as "Auto" with 8, does not match.
    EXPECT_TRUE(CompareWcharN(L"Autosave_3", 8, L"Autosave"));
    EXPECT_FALSE(CompareWcharN(L"Autosave_3", 4, L"Autosave"));   // b must have exactly n characters
    EXPECT_FALSE(CompareWcharN(L"Auto", 8, L"Autosave"));
    EXPECT_FALSE(CompareWcharN(nullptr, 0, L""));

    EXPECT_TRUE(CompareWcharNoCase(L"Tessary.EXE", L"tessary.exe"));
    EXPECT_FALSE(CompareWcharNoCase(L"Tessary.exe", L"Tessary.ex"));
    EXPECT_FALSE(CompareWcharNoCase(L"\u00e4", L"\u00c4"));       // only A to Z fold

    EXPECT_TRUE(ContainsWchar(L"Data\\Maps\\A", L"Maps"));
    EXPECT_FALSE(ContainsWchar(L"Data\\Maps\\A", L"maps"));

    // The prefix is tested on the part after the last backslash, so a folder called Autosave does
    // not make the file in it an autosave.
    EXPECT_TRUE(FileNameStartsWith(L"Saves\\Autosave_1_2.zrs", L"Autosave"));
    EXPECT_FALSE(FileNameStartsWith(L"Autosave\\Game.zrs", L"Autosave"));
}

TEST(QE_String, PathPieces)
{
    struct Case {
        const wChar* Path;
        const wChar* Folder;
        const wChar* Name;
        const wChar* Bare;
        const wChar* NoExtension;
    };
    // A path without a backslash is returned whole by GetFolderOfPath, not as an empty text. The
    // extension begins at the last dot of the file name: "a.b.c" loses ".c", and the dot in the
    // folder "Data.v2" is left alone.
    const Case cases[] = {
        { L"Data\\Maps\\A\\Map.lev", L"Data\\Maps\\A", L"Map.lev", L"Map",     L"Data\\Maps\\A\\Map" },
        { L"Map.lev",                L"Map.lev",       L"Map.lev", L"Map",     L"Map" },
        { L"Data\\Readme",           L"Data",          L"Readme",  L"Readme",  L"Data\\Readme" },
        { L"Data.v2\\Readme",        L"Data.v2",       L"Readme",  L"Readme",  L"Data.v2\\Readme" },
        { L"a.b.c",                  L"a.b.c",         L"a.b.c",   L"a.b",     L"a.b" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(W(c.Path)));
        wChar result[64];
        GetFolderOfPath(c.Path, result);
        EXPECT_EQ(W(c.Folder), W(result));
        GetFileNameOfPath(c.Path, result);
        EXPECT_EQ(W(c.Name), W(result));
        GetFileNameWithoutExtension(c.Path, result);
        EXPECT_EQ(W(c.Bare), W(result));
        RemoveExtension(c.Path, result);
        EXPECT_EQ(W(c.NoExtension), W(result));
    }

    wChar path[64];
    // The file name comes first and the folder second; the backslash between them is added by
    // MakePath.
    MakePath(L"Map.lev", L"Data\\Maps", path);
    EXPECT_EQ(L"Data\\Maps\\Map.lev", W(path));
    // The capacity comes from the array type. "Data\Map.lev" needs 13 places, so with 8 the first
    // seven characters remain.
    wChar small[8];
    MakePath(L"Map.lev", L"Data", small);
    EXPECT_EQ(L"Data\\Ma", W(small));
    GetFolderOfPath(L"LongFolderName\\x", small);
    EXPECT_EQ(L"LongFol", W(small));
}

// The array forms take the capacity from the array: they keep what fits and cut the rest.
TEST(QE_String, ArrayFormsTakeTheArraysCapacity)
{
    struct Case { const wChar* Text; const wChar* Kept; };
    // "exactly" has seven characters and fills the 8 places with its terminator. The longer text
    // keeps its first seven.
    const Case cases[] = {
        { L"", L"" },
        { L"fits", L"fits" },
        { L"exactly", L"exactly" },
        { L"one too many", L"one too" },
    };
    for (const Case& c : cases) {
        wChar copied[8];
        copywchar(c.Text, copied);
        EXPECT_EQ(W(c.Kept), W(copied));
        wChar formatted[8];
        FormatString(formatted, L"%s", c.Text);
        EXPECT_EQ(W(c.Kept), W(formatted));
        // catwchar appends, so this buffer must start as an empty text; the two above are
        // overwritten from the start and need no initial value.
        wChar appended[8] = L"";
        catwchar(appended, c.Text);
        EXPECT_EQ(W(c.Kept), W(appended));
    }
    char narrow[4];
    FormatStringNarrow(narrow, "%d", 12345);
    EXPECT_STREQ("123", narrow);
}

TEST(QE_String, LocalPathStartsAtTheProjectFolder)
{
    PrivateLogFolder folder;
    wChar result[128];
    // The result begins at the folder Qdl2. A path without that folder, as in the second call, is
    // copied whole.
    wcharCopyLocalPath(L"C:\\Work\\Qdl2\\Data\\Shaders\\a.fx", result);
    EXPECT_EQ(L"Qdl2\\Data\\Shaders\\a.fx", W(result));
    wcharCopyLocalPath(L"D:\\Other\\a.fx", result);
    EXPECT_EQ(L"D:\\Other\\a.fx", W(result));
    // Both calls log source and result, also the one that found no project folder.
    EXPECT_EQ((std::vector<std::string>{
                  "wcharCopyLocalPath <C:\\Work\\Qdl2\\Data\\Shaders\\a.fx> <Qdl2\\Data\\Shaders\\a.fx>",
                  "wcharCopyLocalPath <D:\\Other\\a.fx> <D:\\Other\\a.fx>",
              }),
              folder.Lines());
}

TEST(QE_String, ToUpperWide)
{
    // The text is changed in place, and the final 0 is the terminator that both the function and W
    // need. 378 and 228 are expected to come back unchanged: beyond a to z, a fixed selection of
    // letters is converted.
    wChar text[] = { L'a', L'z', L'Q', L'1', 226, 233, 243, 261, 263, 281, 322, 324, 347, 380, 378, 228, 0 };
    const wChar expected[] = { L'A', L'Z', L'Q', L'1', 194, 201, 211, 260, 262, 280, 321, 323, 346, 379, 378, 228, 0 };
    ToUpperWide(text);
    EXPECT_EQ(W(expected), W(text));
}

TEST(QE_String, CommaStrings)
{
    struct Case {
        int          Number;
        const wChar* Expected;
    };
    // The sign takes no part in the grouping: -999 has no comma, -1000 has one. INT_MIN has no
    // positive counterpart in an int, so simply negating the number would overflow.
    const Case cases[] = {
        { 0, L"0" }, { 999, L"999" }, { 1000, L"1,000" }, { -999, L"-999" }, { -5, L"-5" },
        { -1000, L"-1,000" }, { 12345678, L"12,345,678" }, { 1234567, L"1,234,567" },
        { 100000, L"100,000" }, { -1234, L"-1,234" }, { INT_MIN, L"-2,147,483,648" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(W(c.Expected), W(dToCommaString(c.Number).Text)) << c.Number;
    }
    // Each result is its own: several stay valid at once.
    const QE_NumberText a = dToCommaString(1);
    const QE_NumberText b = dToCommaString(22);
    const QE_NumberText c = dToCommaString(333);
    const QE_NumberText d = dToCommaString(4444);
    const QE_NumberText e = dToCommaString(-55555);
    EXPECT_EQ(L"1 22 333 4,444 -55,555", W(a.Text) + L" " + W(b.Text) + L" " + W(c.Text) + L" " + W(d.Text) + L" " + W(e.Text));
}

TEST(QE_String, IntegersToTextAndBack)
{
    // Twelve places are exactly enough for the longest int, "-2147483648", with 11 characters and
    // its terminator. The returned length leaves the terminator out.
    char ascii[12];
    EXPECT_EQ(1, IntToAscii(0, ascii));
    EXPECT_STREQ("0", ascii);
    EXPECT_EQ(4, IntToAscii(-123, ascii));
    EXPECT_STREQ("-123", ascii);
    EXPECT_EQ(11, IntToAscii(INT_MIN, ascii));
    EXPECT_STREQ("-2147483648", ascii);

    wChar wide[NUMBER_TEXT_CAPACITY];
    IntToWideString(-77, wide);
    EXPECT_EQ(L"-77", W(wide));

    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit. A text without a leading number gives 0, and one too large for an int stops at
    // INT_MAX.
    EXPECT_EQ(-42, WideToInt(L"  -42abc"));
    EXPECT_EQ(7, WideToInt(L"+7"));
    EXPECT_EQ(0, WideToInt(L"x1"));
    EXPECT_EQ(0, WideToInt(L""));
    EXPECT_EQ(INT_MAX, WideToInt(L"99999999999"));
}

TEST(QE_String, TimeAndFloatTexts)
{
    struct Case {
        float        Seconds;
        const wChar* Expected;
    };
    // Below 60 seconds the text is seconds and one tenth, from 60 on it is minutes and two-digit
    // seconds. Both are cut, not rounded: 59.95 gives 59:9 and 150.9 gives 2:30.
    const Case cases[] = {
        { 7.35f, L"7:3" }, { 65.0f, L"1:05" }, { 150.9f, L"2:30" }, { 0.0f, L"0:0" }, { 59.95f, L"59:9" },
        { 600.0f, L"10:00" }, { 3599.0f, L"59:59" },
    };
    for (const Case& c : cases) {
        wChar text[NUMBER_TEXT_CAPACITY];
        SecondsToTimeString(c.Seconds, text);
        EXPECT_EQ(W(c.Expected), W(text)) << c.Seconds;
    }

    wChar text[NUMBER_TEXT_CAPACITY];
    FloatToString(1.5f, text);
    EXPECT_EQ(L"1.5000", W(text));
    Float2ToString(Vec2{ 1, -2 }, text);
    EXPECT_EQ(L"1.0000, -2.0000", W(text));
    Float3ToString(Vec3{ 1, 2, 3.25f }, text);
    EXPECT_EQ(L"1.0000, 2.0000, 3.2500", W(text));
    Float4ToString(Vec4{ 0, 0.5f, 1, 2 }, text);
    EXPECT_EQ(L"0.0000, 0.5000, 1.0000, 2.0000", W(text));
    EXPECT_EQ(L"2.250000", W(FloatToTempString(2.25f).Text));
    EXPECT_EQ(L"3.14", W(FormatFloatFixed2(3.14159f).Text));
}

TEST(QE_String, TextsToVectors)
{
    Vec2 v2 = StringToFloat2<Vec2>(L"3.5, -2");
    EXPECT_FLOAT_EQ(3.5f, v2.x);
    EXPECT_FLOAT_EQ(-2.0f, v2.y);
    // Without a comma there is nothing to split, and both members are 0 even though the text holds
    // a number.
    v2 = StringToFloat2<Vec2>(L"7");
    EXPECT_EQ(0.0f, v2.x);
    EXPECT_EQ(0.0f, v2.y);
    v2 = StringToFloat2<Vec2>(L"1, 2, 3");                  // split at the last comma
    EXPECT_EQ(1.0f, v2.x);
    EXPECT_EQ(3.0f, v2.y);

    struct Case3 {
        const wChar* Text;
        Vec3         Expected;
    };
    // With one comma the second value goes to z and y stays 0, so "1, 2" gives 1, 0, 2. A fourth
    // value is ignored, an empty component counts as 0, and a text without a comma gives all
    // zeros.
    const Case3 cases3[] = {
        { L"1, 2, 3",    { 1, 2, 3 } },
        { L"1, 2",       { 1, 0, 2 } },
        { L"1,2,3,4",    { 1, 2, 3 } },
        { L"4.5",        { 0, 0, 0 } },
        { L",,",         { 0, 0, 0 } },
        { L"-1.5, , 2",  { -1.5f, 0, 2 } },
    };
    for (const Case3& c : cases3) {
        Vec3 v = StringToFloat3<Vec3>(c.Text);
        EXPECT_EQ(c.Expected.x, v.x) << testing::PrintToString(W(c.Text));
        EXPECT_EQ(c.Expected.y, v.y) << testing::PrintToString(W(c.Text));
        EXPECT_EQ(c.Expected.z, v.z) << testing::PrintToString(W(c.Text));
    }

    struct Case4 {
        const wChar* Text;
        Vec4         Expected;
    };
    // The same filling as for three members: with too few values the last one goes to w, so "1, 2,
    // 3" leaves z at 0. A fifth value is ignored.
    const Case4 cases4[] = {
        { L"1, 2, 3",     { 1, 2, 0, 3 } },
        { L"1, 2, 3, 4",  { 1, 2, 3, 4 } },
        { L"1,2,3,4,5",   { 1, 2, 3, 4 } },
        { L"1",           { 0, 0, 0, 0 } },
    };
    for (const Case4& c : cases4) {
        Vec4 v = StringToFloat4<Vec4>(c.Text);
        EXPECT_EQ(c.Expected.x, v.x) << testing::PrintToString(W(c.Text));
        EXPECT_EQ(c.Expected.y, v.y) << testing::PrintToString(W(c.Text));
        EXPECT_EQ(c.Expected.z, v.z) << testing::PrintToString(W(c.Text));
        EXPECT_EQ(c.Expected.w, v.w) << testing::PrintToString(W(c.Text));
    }

    // A component text longer than 127 characters is cut, not overrun.
    std::wstring longText(300, L'1');
    longText = L"2," + longText;
    // Even the shortened run of ones is far beyond the range of a float, so the check asks only
    // for a huge value, which infinity meets too.
    Vec2 cut = StringToFloat2<Vec2>(longText.c_str());
    EXPECT_EQ(2.0f, cut.x);
    EXPECT_GT(cut.y, 1e30f);
}
