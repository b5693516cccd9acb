/*
 * Exercises text and binary file access and the look-up that decides which copy of a path is
 * opened. The plain tests write known bytes into a scratch folder, read them back through
 * QE_FileIO and compare values, end flag, position and log lines; the writing tests go the other
 * way and compare the file's bytes. FileIOTest resets the engine root's look-up state around each
 * test, since the open calls consult that shared state. LookupOrderTest builds on it with one path
 * present in a mod folder, a DLC folder, a package and on disk, each copy with different text, so
 * the text read names the place that won.
 */
#include "QE_FileIO.h"
#include "QE_FilePackage.h"
#include "QE_ModList.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "PackageWriter.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

// Puts the engine root's lookup state back to its defaults around each test.
class FileIOTest : public ::testing::Test {
protected:
    // The root must exist before the reset, which writes through QEngine. Resetting here as well
    // as in TearDown means a test does not depend on what ran before it.
    void SetUp() override
    {
        EnsureEngineRoot();
        ResetLookup();
    }
    void TearDown() override { ResetLookup(); }

    // Returns to packages on, overrides off, and no DLC, mods or mounted packages. The mod list is
    // released with delete[], so a test that installs one has to allocate it with new[] and must
    // not free it itself. Clearing the pointer and the count together keeps the next reset from
    // deleting the list twice and a look-up from walking a freed one.
    static void ResetLookup()
    {
        QEngine->UseModOverride = 0;
        QEngine->UsePackages = 1;
        QEngine->DlcList.DeleteAllPointers();
        delete[] QEngine->ActiveModList;
        QEngine->ActiveModList = nullptr;
        QEngine->ActiveModCount = 0;
        UnmountDataPackages();
    }
};

// Gives the next word as a narrow string, or an empty string when the scan stores nothing, because
// the buffer is emptied first. The buffer is static and shared by all calls, so two threads must
// not be in here together; the scope test joins its second thread before it reads again.
std::string ReadToken(QE_FileIO& file)
{
    static wChar token[FILEIO_TOKEN_CAPACITY];
    token[0] = 0;
    file.ioScanFile(L"%s", token);
    return Narrow(token);
}

// Pins the limit from both sides: 4000 characters come back whole without a log line, while 4001
// come back as the first 4000 with one "Error ioScanFile" line. The word "next" afterwards shows
// that the one character left over does not turn up as a word of its own.
TEST_F(FileIOTest, TokensUpTo4000CharactersAreKeptAndLongerOnesReported)
{
    ScratchFolder scratch(L"FileIOTokens");
    std::string exact(4000, 'a');
    std::string over(4001, 'b');
    ASSERT_TRUE(WriteFileBytes(L"tokens.txt", exact + " " + over + "\r\nnext"));

    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"tokens.txt", L"r"));
    std::string first = ReadToken(file);
    EXPECT_EQ(exact, first);
    EXPECT_EQ(0u, CountOccurrences(ReadLogText(), "Error ioScanFile"));

    std::string second = ReadToken(file);
    EXPECT_EQ(std::string(4000, 'b'), second);
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(), "Error ioScanFile"));

    // The over-long token's remainder is skipped: the next read is the next token.
    EXPECT_EQ("next", ReadToken(file));
    EXPECT_TRUE(file.IsEndOfFile());
    file.CloseFile();
}

// Reading the last value does not yet set the end flag, because the number stops at the line break
// behind it. The next scan runs over that line break, finds nothing, returns false and sets the
// flag. The 99 put in beforehand proves that a failed scan leaves the caller's variable alone, so
// callers may preload a default.
TEST_F(FileIOTest, ReadsAtTheEndLeaveTheDestinationAndSetTheEndFlag)
{
    ScratchFolder scratch(L"FileIOEnd");
    ASSERT_TRUE(WriteFileBytes(L"short.txt", "Value: 7\r\n"));
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"short.txt", L"r"));
    EXPECT_EQ("Value:", ReadToken(file));
    int32_t value = 0;
    EXPECT_TRUE(file.ScanInt(&value));
    EXPECT_EQ(7, value);
    EXPECT_FALSE(file.IsEndOfFile());
    value = 99;
    EXPECT_FALSE(file.ScanInt(&value));
    EXPECT_EQ(99, value);
    EXPECT_TRUE(file.IsEndOfFile());
    file.CloseFile();
}

// Compares the written bytes exactly, since the tag writers define the layout of the text files.
// The number after the key in the int, byte, float, string and vector3 writers is the count of
// leading tabs; the vector2 and vector4 writers take none and write one tab. Each "\n" reaches the
// disk as CR LF because the file is open in text mode.
TEST_F(FileIOTest, TaggedWritersComposeIndentedLinesWithCrLf)
{
    ScratchFolder scratch(L"FileIOWrite");
    float vector3[3] = { 1.0f, -2.5f, 0.125f };
    float vector2[2] = { 0.5f, 3.0f };
    float vector4[4] = { 1.0f, 0.0f, 0.25f, 1.0f };
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"written.txt", L"w"));
    file.Print(L"%s\n", L"Block:");
    file.Print(L"{\n");
    file.SaveTagInt(L"Count:", 1, -42);
    // The value is cut to its low eight bits: 0x1FF keeps 0xFF and is written as 255.
    file.SaveTagByte(L"Small:", 1, 0x1FF);
    file.SaveTagFloat(L"Speed:", 2, 1.5f);
    // The text holds a conversion on purpose. It has to be passed on as data and not as a format,
    // or "%d" would be replaced by whatever argument was read for it.
    file.SaveTagString(L"Name:", 0, L"100%d");
    // The last argument is the number of decimals: with 1 the value 0.125 is written as 0.1 and
    // loses its rest, with 9 the next call writes 0.125000000.
    file.SaveTagVector3(L"Position:", 1, *reinterpret_cast<qeFloat3*>(vector3), 1);
    file.SaveTagVector3(L"Exact:", 0, *reinterpret_cast<qeFloat3*>(vector3), 9);
    file.SaveTagVector2(L"Size:", *reinterpret_cast<qeFloat2*>(vector2));
    file.SaveTagVector4(L"Color:", *reinterpret_cast<qeFloat4*>(vector4));
    file.SaveAlternativeAnimationSystemPath(L"a.txt", L"b.txt");
    file.Print(L"}\n");
    file.CloseFile();

    std::string expected =
        "Block:\r\n"
        "{\r\n"
        "\tCount:\t-42\r\n"
        "\tSmall:\t255\r\n"
        "\t\tSpeed:\t1.5000\r\n"
        "Name:\t100%d\r\n"
        "\tPosition:\t1.0\t-2.5\t0.1\r\n"
        "Exact:\t1.000000000\t-2.500000000\t0.125000000\r\n"
        "\tSize:\t0.5000\t3.0000\r\n"
        "\tColor:\t1.0000\t0.0000\t0.2500\t1.0000\r\n"
        "\tAlternativeAnimationSystemPath:\ta.txt\tb.txt\r\n"
        "}\r\n";
    EXPECT_EQ(expected, ReadFileBytes(L"written.txt"));
}

// 8-bit text holds one byte a character: a name beyond it is refused whole and the file
// counts as failed, where the C library would cut the line short without a word. A file
// written with an encoding holds it.
TEST_F(FileIOTest, TextThatEightBitTextCannotHoldFailsTheWriteInsteadOfBeingCut)
{
    ScratchFolder scratch(L"FileIOWide");
    struct Case {
        const wChar*  Mode;
        const wChar*  Name;
        bool          Whole;
        std::string   Bytes;                   // the file as written
    };
    // The refused name leaves no part of its line behind, neither key nor tab, and the "End:" line
    // after it is still written. The UTF-16 bytes need their length of 46 spelled out, as a string
    // built from the bare literal would stop at its first zero byte: 2 for the mark, 28 for the
    // first line, 16 for the second. The literal is split before "1" so that "\0" and "1" do not
    // join into one octal escape.
    const Case cases[] = {
        { L"w", L"Soren", true, "Name:\tSoren\r\nEnd:\t1\r\n" },
        { L"w", L"S\x00F8ren", true, "Name:\tS\xF8ren\r\nEnd:\t1\r\n" },
        { L"w", L"Gate\x0416x", false, "End:\t1\r\n" },
        { L"w,ccs=UTF-16LE", L"Gate\x0416x", true,
          std::string("\xFF\xFEN\0a\0m\0e\0:\0\t\0G\0a\0t\0e\0\x16\x04x\0\r\0\n\0E\0n\0d\0:\0\t\0" "1\0\r\0\n\0", 46) },
    };
    for (const Case& c : cases) {
        LogCapture log;
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"names.txt", c.Mode));
        file.SaveTagString(L"Name:", 0, c.Name);
        file.Print(L"%s\t%d\n", L"End:", 1);
        // Asked after the "End:" line went through, so this also shows that a later good write
        // does not wipe out the earlier failure.
        EXPECT_EQ(c.Whole, file.FlushWrites()) << Narrow(c.Mode);
        file.CloseFile();
        EXPECT_EQ(c.Bytes, ReadFileBytes(L"names.txt")) << Narrow(c.Mode);
        EXPECT_EQ(c.Whole ? 0 : 1, log.Count("8-bit text cannot hold the character U+0416")) << Narrow(c.Mode);
    }
}

// 0 and 10 are the nearest values outside the accepted range. Both still write the vector, with
// two decimals, so a wrong precision costs digits but does not lose the line; each bad value is
// named in a log line of its own.
TEST_F(FileIOTest, PrecisionOutsideOneToNineIsReportedAndWritesTwoDecimals)
{
    ScratchFolder scratch(L"FileIOPrecision");
    float vector3[3] = { 1.0f, 2.0f, 3.0f };
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"precision.txt", L"w"));
    file.SaveTagVector3(L"A:", 0, *reinterpret_cast<qeFloat3*>(vector3), 0);
    file.SaveTagVector3(L"B:", 0, *reinterpret_cast<qeFloat3*>(vector3), 10);
    file.CloseFile();
    EXPECT_EQ("A:\t1.00\t2.00\t3.00\r\nB:\t1.00\t2.00\t3.00\r\n", ReadFileBytes(L"precision.txt"));
    std::string log = ReadLogText();
    EXPECT_EQ(1u, CountOccurrences(log, "Level of precision (0) is not implemented"));
    EXPECT_EQ(1u, CountOccurrences(log, "Level of precision (10) is not implemented"));
}

// Writes one tag of several kinds and reads them back with the loop a loader would use: fetch a
// word, offer it to the readers in turn, and count what nobody takes. The floats are binary
// fractions with few decimals, so they survive the fixed number of digits in the text unchanged.
TEST_F(FileIOTest, TaggedValuesRoundTrip)
{
    ScratchFolder scratch(L"FileIORoundTrip");
    float position[3] = { 10.25f, -3.5f, 0.75f };
    float colour[4] = { 0.5f, 0.25f, 1.0f, 0.0f };
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"round.txt", L"w"));
        file.SaveTagInt(L"Count:", 1, -7);
        file.SaveTagFloat(L"Scale:", 1, 2.5f);
        file.SaveTagVector3(L"Position:", 2, *reinterpret_cast<qeFloat3*>(position), 4);
        file.SaveTagVector4(L"Color:", *reinterpret_cast<qeFloat4*>(colour));
        file.SaveTagString(L"Name:", 1, L"Mill_North");
        file.SaveTagInt(L"Flag:", 1, 3);
        file.Print(L"Unknown:\t5\n");
        // 4000000000 is above 2147483647, the largest int32_t, so it comes back right only through
        // an unsigned reader. The SteamID below it is the largest 64-bit unsigned value for the
        // same reason.
        file.Print(L"\tLimit:\t4000000000\n");
        file.Print(L"SteamID:\t18446744073709551615\n");
        file.CloseFile();
    }
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"round.txt", L"r"));
    int32_t count = 0;
    float scale = 0;
    float readPosition[3] = {};
    float readColour[4] = {};
    wChar name[FILEIO_TOKEN_CAPACITY] = {};
    uint8_t flag = 0;
    uint32_t limit = 0;
    uint64_t steam = 0;
    int unknown = 0;
    wChar token[FILEIO_TOKEN_CAPACITY];
    while (!file.IsEndOfFile()) {
        token[0] = 0;
        // The last value leaves its line break unread, so the loop comes round once more with the
        // end flag still unset. This scan then fails, and the break keeps that empty round from
        // being counted as an unknown word.
        if (!file.ioScanFile(L"%s", token)) {
            break;
        }
        // The chain stops at the first reader that returns true, and that reader has by then
        // consumed the value behind the key. A reader whose key differs returns false without
        // reading, which is what lets the next one try the same token.
        if (file.LoadTagInt(L"Count:", token, &count) || file.LoadTagFloat(L"Scale:", token, &scale)
            || file.LoadTagVector3(L"Position:", token, reinterpret_cast<qeFloat3*>(readPosition))
            || file.LoadTagVector4(L"Color:", token, reinterpret_cast<qeFloat4*>(readColour))
            || file.LoadTagString(L"Name:", token, name) || file.LoadTagBool(L"Flag:", token, &flag)
            || file.LoadTagUInt(L"Limit:", token, &limit) || file.LoadTagSteamID(L"", token, &steam)) {
            continue;
        }
        unknown++;
    }
    file.CloseFile();
    EXPECT_EQ(-7, count);
    EXPECT_FLOAT_EQ(2.5f, scale);
    EXPECT_FLOAT_EQ(10.25f, readPosition[0]);
    EXPECT_FLOAT_EQ(-3.5f, readPosition[1]);
    EXPECT_FLOAT_EQ(0.75f, readPosition[2]);
    EXPECT_FLOAT_EQ(0.5f, readColour[0]);
    EXPECT_FLOAT_EQ(0.25f, readColour[1]);
    EXPECT_FLOAT_EQ(1.0f, readColour[2]);
    EXPECT_FLOAT_EQ(0.0f, readColour[3]);
    EXPECT_STREQ(L"Mill_North", name);
    // The file holds 3; LoadTagBool stores 1 for it, not the number itself.
    EXPECT_EQ(1, flag);
    EXPECT_EQ(4000000000u, limit);
    EXPECT_EQ(18446744073709551615ull, steam);
    EXPECT_EQ(2, unknown);   // "Unknown:" and its value 5
}

// Keys differ if the letter case differs, if the colon is missing or if there is one too many; a
// null token is refused as well. The -5 stays in place through all four refusals.
TEST_F(FileIOTest, TagReadersCompareKeysExactly)
{
    ScratchFolder scratch(L"FileIOKeys");
    ASSERT_TRUE(WriteFileBytes(L"keys.txt", "1 2 3"));
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"keys.txt", L"r"));
    int32_t value = -5;
    EXPECT_FALSE(file.LoadTagInt(L"Color:", L"color:", &value));
    EXPECT_FALSE(file.LoadTagInt(L"Color:", L"Color", &value));
    EXPECT_FALSE(file.LoadTagInt(L"Color:", L"Color::", &value));
    EXPECT_FALSE(file.LoadTagInt(L"Color:", nullptr, &value));
    EXPECT_EQ(-5, value);
    // Nothing was read by the refusals: the first number is still next.
    EXPECT_TRUE(file.LoadTagInt(L"Color:", L"Color:", &value));
    EXPECT_EQ(1, value);
    file.CloseFile();
}

TEST_F(FileIOTest, ScanBoolFromAPlainFileTakesAnyNonZeroAsTrue)
{
    ScratchFolder scratch(L"FileIOBool");
    ASSERT_TRUE(WriteFileBytes(L"bools.txt", "-1 0 2"));
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"bools.txt", L"r"));
    // The 9s are neither of the two results a bool scan may store, so an element the scan did not
    // write would show up.
    uint8_t values[3] = { 9, 9, 9 };
    for (uint8_t& value : values) {
        EXPECT_TRUE(file.ScanBool(&value));
    }
    EXPECT_EQ(1, values[0]);
    EXPECT_EQ(0, values[1]);
    EXPECT_EQ(1, values[2]);
    file.CloseFile();
}

// Reads the same name from 8-bit text and from UTF-16. Byte F8 and the code unit 00F8 have to
// arrive as the same wide character, so callers need not care how the file was stored.
TEST_F(FileIOTest, EightBitAndUtf16TextModes)
{
    ScratchFolder scratch(L"FileIOModes");
    // "Name: Søren" as 8-bit (code page 1252) and as UTF-16 with a byte-order mark.
    ASSERT_TRUE(WriteFileBytes(L"narrow.txt", std::string("Name: S\xF8ren\r\n")));
    std::wstring wide = L"\xFEFFName: S\x00F8ren \x0416\r\n";
    // The wide string's memory is written as it lies, two bytes a character, low byte first, which
    // is UTF-16LE on this platform.
    ASSERT_TRUE(WriteFileBytes(L"wide.txt", std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2)));

    wChar token[FILEIO_TOKEN_CAPACITY];
    QE_FileIO narrow;
    ASSERT_EQ(0, narrow.OpenFile(L"narrow.txt", L"r"));
    // The comma expression scans the key into token before the call and then passes token as the
    // key to compare. The same buffer is also the destination, so the value replaces the key once
    // the comparison has matched.
    EXPECT_TRUE(narrow.LoadTagString(L"Name:", (narrow.ioScanFile(L"%s", token), token), token));
    EXPECT_STREQ(L"S\x00F8ren", token);
    narrow.CloseFile();

    const wChar* modes[] = { L"r,ccs=UNICODE", L"r,ccs=UTF-16LE" };
    for (const wChar* mode : modes) {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"wide.txt", mode));
        file.ioScanFile(L"%s", token);
        // "Name:" without U+FEFF in front of it shows that the byte-order mark is taken by the
        // open and does not become part of the first word.
        EXPECT_STREQ(L"Name:", token);
        file.ioScanFile(L"%s", token);
        EXPECT_STREQ(L"S\x00F8ren", token);
        file.ioScanFile(L"%s", token);
        EXPECT_STREQ(L"\x0416", token);
        file.CloseFile();
    }
}

// A character that is no text in a UTF-16 file (U+FFFF, the runtime's end-of-file value,
// or a zero) is reported with a line that names the file and parts words like white
// space: every word after it is read too, and the line stands once for the file.
TEST_F(FileIOTest, ACharacterThatIsNoTextIsReportedAndPassedOver)
{
    ScratchFolder scratch(L"FileIONoText");
    // Built by count, since a zero inside a literal would end the string when it is added to
    // another one.
    const std::wstring zero(1, L'\0');
    struct Case {
        const char*  What;
        std::wstring Text;
        const char*  Words;
        const char*  Line;
    };
    const Case cases[] = {
        { "U+FFFF where a word begins", L"Key:\t\xFFFF\t0\t2\r\nNext:", "Key: 0 2 Next:", "a character that is no text (U+FFFF)" },
        { "U+FFFF at a word's end", L"Key:\tHi\xFFFF\r\nNext:", "Key: Hi Next:", "a character that is no text (U+FFFF)" },
        { "U+FFFF inside a word", L"Key:\tHi\xFFFFt\r\nNext:", "Key: Hi t Next:", "a character that is no text (U+FFFF)" },
        { "a zero where a word begins", L"Key:\t" + zero + L"ext:\t1", "Key: ext: 1", "a zero character" },
        { "zeros inside words", L"Key:\tFe" + zero + L"ch\r\nNe" + zero + zero + L"xt:", "Key: Fe ch Ne xt:", "a zero character" },
    };
    for (const Case& c : cases) {
        const std::wstring wide = L"\xFEFF" + c.Text;
        ASSERT_TRUE(WriteFileBytes(L"notext.txt", std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2)));
        LogCapture log;
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"notext.txt", L"r,ccs=UTF-16LE"));
        std::string words;
        wChar token[FILEIO_TOKEN_CAPACITY];
        // The bound of 8 ends the loop even if the scan kept succeeding without moving on; the
        // longest case here has five words.
        for (int i = 0; i < 8 && file.ioScanFile(L"%s", token); i++) {
            words += (words.empty() ? "" : " ") + Narrow(token);
        }
        EXPECT_EQ(c.Words, words) << c.What;
        // The loop must have ended at the end of the text and not at the odd character, which
        // would also have made the scan return false.
        EXPECT_TRUE(file.IsEndOfFile()) << c.What;
        EXPECT_EQ(1, log.Count("Error! ioScanFile <notext.txt> line 1: " + std::string(c.Line) + " in the text, passed over"))
            << c.What << "\n" << log.Text();
        file.CloseFile();
    }
}

// A number with a character that is no text glued to it reads as the same rule has it for
// words: the character parts the text like white space, with its one "Error!" line, so
// "12", U+FFFF, "34" are two numbers and "12", U+FFFF at the end is one and the end; also
// where the file's buffer ends at the number, at the character or right after it.
TEST_F(FileIOTest, ANumberBesideACharacterThatIsNoTextIsPartedFromIt)
{
    ScratchFolder scratch(L"FileIONoTextNumbers");
    const std::wstring zero(1, L'\0');
    struct Case {
        std::string  What;
        std::wstring Text;
        const char*  Format;
        const char*  Numbers;
        const char*  Line;
    };
    const char* noText = "a character that is no text (U+FFFF)";
    // Literals such as "12\xFFFF" and "34 5" are kept apart because a hex escape takes in as many
    // hex digits as follow it, and the 3 and 4 would become part of the character.
    std::vector<Case> cases = {
        { "U+FFFF between two numbers", L"12\xFFFF" L"34 5", "%d", "12 34 5", noText },
        { "U+FFFF after the last number", L"7 12\xFFFF", "%d", "7 12", noText },
        { "U+FFFF after a number, a line after", L"12\xFFFF\r\n8", "%d", "12 8", noText },
        { "U+FFFF before a number", L"\xFFFF" L"12 3", "%d", "12 3", noText },
        { "U+FFFF between two floats", L"1.5\xFFFF" L"2.25", "%f", "1.5 2.25", noText },
        { "U+FFFF after the last float", L"0.5\xFFFF", "%f", "0.5", noText },
        { "a zero between two numbers", L"12" + zero + L"34", "%d", "12 34", "a zero character" },
        { "a zero after the last number", L"12" + zero, "%d", "12", "a zero character" },
        { "a zero before a number", zero + L"12", "%d", "12", "a zero character" },
    };
    // The text begins with the mark, so U+FFFF lies at character blanks + 3, and a buffer of 4,096
    // bytes holds characters 0 to 2047. With 2044 blanks it is the last character of the first
    // buffer, with 2045 the buffer ends right after "12", and with 2046 it ends between the 1 and
    // the 2.
    for (int blanks = 2036; blanks <= 2050; blanks++) {  // a buffer of 4,096 bytes ends in there
        cases.push_back({ "U+FFFF between two numbers after " + std::to_string(blanks) + " blanks",
                          std::wstring(blanks, L' ') + L"12\xFFFF" L"34 5", "%d", "12 34 5", noText });
    }
    for (const Case& c : cases) {
        const std::wstring wide = L"\xFEFF" + c.Text;
        ASSERT_TRUE(WriteFileBytes(L"numbers.txt", std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2)));
        LogCapture log;
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"numbers.txt", L"r,ccs=UTF-16LE"));
        const bool floats = strcmp(c.Format, "%f") == 0;
        std::string numbers;
        for (int i = 0; i < 8; i++) {
            int32_t number = 0;
            float value = 0.0f;
            // The cast to void* gives both branches of the conditional one pointer type; the
            // format chosen beside it has to match the variable it points to.
            if (!file.ioScanFile(floats ? L"%f" : L"%d", floats ? static_cast<void*>(&value) : &number)) {
                break;
            }
            char text[32];
            if (floats) {
                // %g drops trailing zeros, so 1.5 and 2.25 print just as the table spells them.
                snprintf(text, sizeof(text), "%g", (double)value);
            } else {
                snprintf(text, sizeof(text), "%d", number);
            }
            numbers += (numbers.empty() ? "" : " ") + std::string(text);
        }
        EXPECT_EQ(c.Numbers, numbers) << c.What;
        EXPECT_TRUE(file.IsEndOfFile()) << c.What;
        EXPECT_EQ(1, log.Count("Error! ioScanFile <numbers.txt> line 1: " + std::string(c.Line) + " in the text, passed over"))
            << c.What << "\n" << log.Text();
        file.CloseFile();
    }
}

// The token and number scans of a text file read what the runtime's own fgetwc and
// fwscanf read from a second open of the same file in the same mode: every word, every
// number and the end, over texts several file buffers long (every place of a buffer's end),
// with CR LF, lone CR and LF, tabs, other blanks of the character set, letters past ASCII
// and, in 8-bit text, a Ctrl-Z, which ends a text-mode read; also 8-bit text without a mark
// opened with an encoding.
TEST_F(FileIOTest, ScansReadWhatTheRuntimeReadsCharacterByCharacter)
{
    ScratchFolder scratch(L"FileIOScanEquality");
    struct Mode {
        const wChar* Open;
        bool         Wide;
    };
    // The last: an open with an encoding of 8-bit text without a mark, which the runtime
    // does not read as UTF-16.
    const Mode modes[] = { { L"r", false }, { L"r,ccs=UNICODE", true }, { L"r,ccs=UTF-16LE", true },
                           { L"r,ccs=UNICODE", false } };
    const std::wstring blanks[] = { L" ", L"\t", L"\r\n", L"\n", L"\r", L"  \t ", L"\v", L"\f", L"\x00A0", L"\x3000" };
    const std::wstring letters = L"abcXYZ09_:.-{}/*\x00E9\x00F8\x00C4\x0416\x4E2D";
    // Four modes with three texts each. Text and plan are built side by side, then one open file
    // is read by the runtime and a second by QE_FileIO, value for value, so the first difference
    // names the mode, the variant and the place.
    for (const Mode& mode : modes) {
        for (int variant = 0; variant < 3; variant++) {
            // Fixed seeds give the same three texts on each run, so a failure can be repeated. The
            // generator below uses seed >> 8 because the low bits of such a generator repeat after
            // a short cycle.
            uint32_t seed = 12345u + (uint32_t)variant * 7919u;
            auto next = [&seed](uint32_t n) { seed = seed * 1103515245u + 12345u; return (seed >> 8) % n; };
            std::wstring text;
            std::string plan;                  // 's' a word, 'd' a number, in the file's order
            while (text.size() < 13000) {
                const bool number = next(3) == 0;
                if (number) {
                    text += std::to_wstring((int)next(200000) - 100000);
                } else {
                    // One to twelve letters. In 8-bit text a letter above U+00FF has no single
                    // byte and is replaced by q, and further down a blank above U+007F is replaced
                    // by a space.
                    for (uint32_t n = 1 + next(12); n > 0; n--) {
                        wChar letter = letters[next((uint32_t)letters.size())];
                        text += (!mode.Wide && letter > 0xFF) ? L'q' : letter;
                    }
                }
                plan += number ? 'd' : 's';
                const std::wstring& blank = blanks[next(10)];
                text += (!mode.Wide && blank[0] > 0x7F) ? L" " : blank;
            }
            std::string bytes;
            if (mode.Wide) {
                const std::wstring marked = L"\xFEFF" + text;
                bytes.assign(reinterpret_cast<const char*>(marked.data()), marked.size() * 2);
            } else {
                for (wChar c : text) {
                    bytes += (char)c;
                }
                if (variant == 2) {
                    // The literal is split after \x1A because the "a" of "after" is a hex digit
                    // and would be taken into the escape.
                    bytes += "tail\x1A" "after";  // the text mode's end: neither side reads past it
                    plan += "ss";
                }
            }
            ASSERT_TRUE(WriteFileBytes(L"scan.txt", bytes));
            FILE* reference = _wfopen(L"scan.txt", mode.Open);
            ASSERT_NE(nullptr, reference);
            QE_FileIO file;
            ASSERT_EQ(0, file.OpenFile(L"scan.txt", mode.Open));
            int values = 0;
            for (char kind : plan) {
                std::wstring expected;
                bool expectedRead = false;
                if (kind == 'd') {
                    int number = 0;
                    expectedRead = fwscanf(reference, L"%d", &number) == 1;
                    expected = std::to_wstring(number);
                } else {
                    // Rebuilds a word scan from single characters: skip white space, collect up to
                    // the next white space, then give that character back so the next read, often
                    // an fwscanf, starts where the word ended.
                    wint_t c = fgetwc(reference);
                    while (c != WEOF && iswspace(c)) {
                        c = fgetwc(reference);
                    }
                    while (c != WEOF && !iswspace(c)) {
                        expected += (wChar)c;
                        c = fgetwc(reference);
                    }
                    if (c != WEOF) {
                        ungetwc(c, reference);
                    }
                    expectedRead = !expected.empty();
                }
                std::wstring read;
                bool scanned = false;
                if (kind == 'd') {
                    int32_t number = 0;
                    scanned = file.ScanInt(&number);
                    read = std::to_wstring(number);
                } else {
                    wChar token[FILEIO_TOKEN_CAPACITY] = {};
                    scanned = file.ioScanFile(L"%s", token);
                    read = scanned ? token : L"";
                }
                // Success is compared before the text, so that both sides failing is accepted as
                // the common end while one side failing alone is an error.
                ASSERT_EQ(expectedRead, scanned) << Narrow(mode.Open) << " variant " << variant << " value " << values;
                if (!expectedRead) {
                    break;                     // the text mode's end: both sides stop here
                }
                ASSERT_EQ(expected, read) << Narrow(mode.Open) << " variant " << variant << " value " << values;
                values++;
            }
            wChar token[FILEIO_TOKEN_CAPACITY];
            EXPECT_FALSE(file.ioScanFile(L"%s", token)) << Narrow(mode.Open) << " variant " << variant;
            EXPECT_TRUE(file.IsEndOfFile());
            // Guards against a comparison that agrees by stopping early. At 13,000 characters the
            // 8-bit texts span more than three buffers of 4,096 bytes and the UTF-16 ones more
            // than six.
            EXPECT_GT(values, 1500) << "the texts span several file buffers";
            // In the Ctrl-Z variant the plan ends in two words, "tail" and one behind the mark
            // that neither side may deliver, so one value fewer than planned is expected.
            EXPECT_EQ(values, (int)plan.size() - (!mode.Wide && variant == 2 ? 1 : 0))
                << Narrow(mode.Open) << " variant " << variant << ": every value up to the text's end";
            file.CloseFile();
            fclose(reference);
        }
    }
}

// In 8-bit text the letter U+00FF (byte 0xFF) is a letter like any other: a word that begins
// with it keeps it (the runtime's give-back dropped it), also right after a number's blank, and
// so does the word glued to a number's end (the runtime's scanner dropped it there), also where
// the file's buffer ends at the number or at the letter. A number's scan that meets it first,
// or after its sign, or a format's text that it does not match, stores nothing and leaves it to
// the next read. Each text is read as it is and with the letter q in its place, which must read
// the same; in a mode without an encoding and in one whose encoding found no mark (8-bit text).
TEST_F(FileIOTest, TheLetterU00FFIsKeptWhereAWordOrANumberMeetsIt)
{
    ScratchFolder scratch(L"FileIOLetterFF");
    struct Case {
        std::string  What;
        std::string  Bytes;
        const char*  Plan;                     // a word, a whole number, a float or "Key=%d", in the file's order
        std::wstring Read;                     // "none": the scan stored nothing; "fail": it answered false
    };
    // Each plan letter picks a scan: s a word, d a whole number, f a float, k the format "Key=%d".
    // For "12\xFFx 7" with plan "dsd", the first scan takes 12 and stops at the letter, the word
    // scan gets the letter and x, and the last scan gets 7.
    std::vector<Case> cases = {
        { "words that begin with it", "Link: \xFF\xFF end\r\n12 \xFFx 7\r\n34\r\n\xFFz", "sssdsdds",
          L"Link:|\x00FF\x00FF|end|12|\x00FFx|7|34|\x00FFz|" },
        { "glued to a number's end", "12\xFFx 7", "dsd", L"12|\x00FFx|7|" },
        { "glued to a float's end", "0.5\xFFy 2", "fsd", L"0.5|\x00FFy|2|" },
        { "glued to the last number, the file's end", "34\xFF", "ds", L"34|\x00FF|" },
        { "glued to a number, a line after", "34\xFF\r\n8", "dsd", L"34|\x00FF|8|" },
        { "a number's first letter", "\xFF" "5 7", "dsd", L"none|\x00FF" L"5|7|" },
        { "a float's first letter", "1 \xFFy 2", "dfsf", L"1|none|\x00FFy|2|" },
        { "after a number's sign", "-\xFF 7", "dsd", L"none|\x00FF|7|" },
        { "after a float's sign (its scan fails and takes the letter, as any)", "+\xFFz 2", "fsd", L"fail|z|2|" },
        { "the file's last letter, a number's scan", "5 \xFF", "dds", L"5|none|\x00FF|" },
        { "a format's text meets it", "\xFFKey=3 4", "ksd", L"none|\x00FFKey=3|4|" },
        { "after a format's text", "Key=\xFF 4 Key=5", "ksdk", L"none|\x00FF|4|5|" },
    };
    // In the first case of each pair the letter lies at byte blanks + 2: with 4093 blanks it is
    // the last byte of the first buffer, with 4094 the first of the next. In the second case it
    // lies at byte blanks, which makes that step between 4095 and 4096.
    for (int blanks = 4089; blanks <= 4096; blanks++) {  // a buffer of 4,096 bytes ends in there
        cases.push_back({ "glued to a number's end after " + std::to_string(blanks) + " blanks",
                          std::string(blanks, ' ') + "12\xFFx 7", "dsd", L"12|\x00FFx|7|" });
        cases.push_back({ "a number's first letter after " + std::to_string(blanks) + " blanks",
                          std::string(blanks, ' ') + "\xFF" "8 7", "dsd", L"none|\x00FF" L"8|7|" });
    }
    for (const wChar* mode : { L"r", L"r,ccs=UNICODE" }) {
        for (const Case& c : cases) {
            for (const bool letterQ : { false, true }) {
                std::string bytes = c.Bytes;
                std::wstring expected = c.Read;
                if (letterQ) {
                    // Text and expectation are changed together, so the run with q states the rule
                    // itself: the letter U+00FF gets no treatment that an ordinary letter would
                    // not get.
                    std::replace(bytes.begin(), bytes.end(), '\xFF', 'q');
                    std::replace(expected.begin(), expected.end(), L'\x00FF', L'q');
                }
                const std::string what = c.What + " (" + Narrow(mode) + (letterQ ? ", the letter q)" : ")");
                ASSERT_TRUE(WriteFileBytes(L"letters.txt", bytes));
                LogCapture log;
                QE_FileIO file;
                ASSERT_EQ(0, file.OpenFile(L"letters.txt", mode));
                wChar token[FILEIO_TOKEN_CAPACITY];
                std::wstring read;
                for (const char* p = c.Plan; *p; p++) {
                    // Values that no case contains. If one is still there after a scan that
                    // returned true, the scan stored nothing and the result is "none"; a scan that
                    // returned false is noted as "fail" instead. The two outcomes are different
                    // answers and the table keeps them apart.
                    const int32_t unset = -12345;
                    int32_t number = unset;
                    float value = -1.0e30f;
                    const bool scanned = *p == 's' ? file.ioScanFile(L"%s", token)
                                       : *p == 'd' ? file.ScanInt(&number)
                                       : *p == 'k' ? file.ioScanFile(L"Key=%d", &number) : file.ScanFloat(&value);
                    if (!scanned) {
                        read += L"fail|";
                        continue;
                    }
                    wChar text[32];
                    _snwprintf(text, 32, L"%g", (double)value);
                    read += (*p == 's'                       ? std::wstring(token)
                             : *p == 'f' && value == -1.0e30f ? std::wstring(L"none")
                             : *p == 'f'                     ? std::wstring(text)
                             : number == unset               ? std::wstring(L"none")
                                                             : std::to_wstring(number)) +
                            L"|";
                }
                EXPECT_EQ(expected, read) << what;
                EXPECT_FALSE(file.ioScanFile(L"%s", token)) << what;
                // The letter is ordinary text here, so it must not raise the report that U+FFFF
                // raises in a UTF-16 file.
                EXPECT_EQ(0, log.Count("Error!")) << what << "\n" << log.Text();
                file.CloseFile();
            }
        }
    }
}

// A failed open returns 1 and leaves the object closed but still holding the path, so a caller can
// name the file in its own message afterwards.
TEST_F(FileIOTest, AMissingFileLogsItsPathAndMode)
{
    ScratchFolder scratch(L"FileIOMissing");
    QE_FileIO file;
    EXPECT_EQ(1, file.OpenFile(L"nowhere.txt", L"r"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_STREQ(L"nowhere.txt", file.GetPath());
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(),
                                   "Error!! OpenFile (nowhere.txt) (r) (Error: No such file or directory)"));
}

// The inner block ends without CloseFile, which leaves the closing to the destructor. The log line
// names the file so that the forgotten close can be traced.
TEST_F(FileIOTest, DestroyingAnOpenObjectLogsOnceAndClosesTheFile)
{
    ScratchFolder scratch(L"FileIODestructor");
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"left.txt", L"w"));
        file.Print(L"x");
    }
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(), "Error! Destructor QE_FileIO <left.txt>"));
    // Closed: the file can be deleted at once.
    EXPECT_TRUE(DeleteFileW(L"left.txt"));
}

// Writes one value of each binary kind and reads them in the same order; nothing in the file marks
// a type, so the order of the reads is the format.
TEST_F(FileIOTest, BinaryBlocksRoundTrip)
{
    ScratchFolder scratch(L"FileIOBinary");
    float points[6] = { 1, 2, 3, 4, 5, 6 };
    float matrix[16];
    for (int i = 0; i < 16; i++) {
        matrix[i] = (float)i * 0.5f;
    }
    int32_t numbers[3] = { -1, 0, 70000 };
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"block.bin", L"wb"));
        EXPECT_TRUE(file.WriteByte(0xAB));
        EXPECT_TRUE(file.WriteInt32(-123456));
        EXPECT_TRUE(file.WriteInt64(0x123456789ABCDEF0ll));
        EXPECT_TRUE(file.WriteWCharArray(L"abc", 3));
        EXPECT_TRUE(file.WriteInt32Array(numbers, 3));
        EXPECT_TRUE(file.WriteFloat3Array(reinterpret_cast<const qeFloat3*>(points), 2));
        EXPECT_TRUE(file.WriteMatrix(*reinterpret_cast<const qeMatrix*>(matrix)));
        file.CloseFile();
    }
    // 119 bytes in all, without padding or length fields. The three characters take 6 bytes, so no
    // terminator is stored for them.
    EXPECT_EQ(1u + 4 + 8 + 6 + 12 + 24 + 64, ReadFileBytes(L"block.bin").size());

    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"block.bin", L"rb"));
    uint8_t byte = 0;
    int32_t number = 0;
    int64_t wide = 0;
    // Four places for three characters, because the read adds the terminator itself. The x's make
    // sure that the zero at the end came from the read.
    wChar text[4] = { L'x', L'x', L'x', L'x' };
    int32_t readNumbers[3] = {};
    float readPoints[6] = {};
    alignas(16) float readMatrix[16] = {};
    EXPECT_TRUE(file.ReadByte(&byte));
    EXPECT_TRUE(file.ReadInt32(&number));
    EXPECT_TRUE(file.ReadInt64(&wide));
    EXPECT_TRUE(file.ReadWString(text, 3));
    EXPECT_TRUE(file.ReadInt32Array(readNumbers, 3));
    EXPECT_TRUE(file.ReadFloat3Array(reinterpret_cast<qeFloat3*>(readPoints), 2));
    EXPECT_TRUE(file.ReadMatrix(reinterpret_cast<qeMatrix*>(readMatrix)));
    EXPECT_EQ(0xAB, byte);
    EXPECT_EQ(-123456, number);
    EXPECT_EQ(0x123456789ABCDEF0ll, wide);
    EXPECT_STREQ(L"abc", text);   // plain file: a terminator after the three characters
    EXPECT_EQ(0, memcmp(numbers, readNumbers, sizeof(numbers)));
    EXPECT_EQ(0, memcmp(points, readPoints, sizeof(points)));
    EXPECT_EQ(0, memcmp(matrix, readMatrix, sizeof(matrix)));
    // The end flag is set by the read that fails, not by the one that took the last byte. A seek
    // clears it again, and the position then counts from the start of the file.
    EXPECT_FALSE(file.ReadByte(&byte));
    EXPECT_TRUE(file.IsEndOfFile());
    EXPECT_EQ(0, file.Seek(1, SEEK_SET));
    EXPECT_FALSE(file.IsEndOfFile());
    EXPECT_EQ(1, file.Tell());
    file.CloseFile();
}

// Reads of every size from a binary file opened for reading only: the values inside the
// runtime's buffer, across its refills and at the end give the file's bytes, and the
// position and the bytes left follow them; a read past the end gives what is left and
// sets the end flag; a seek back reads on from there.
TEST_F(FileIOTest, BinaryReadsOfEverySizeGiveTheFileBytesAcrossTheRuntimeBuffer)
{
    ScratchFolder scratch(L"FileIOBinaryBuffer");
    std::string bytes(10007, '\0');
    for (size_t i = 0; i < bytes.size(); i++) {
        // 251 is prime, so the pattern repeats only after 251 bytes, and 4,096 is no multiple of
        // that: data taken one buffer too early or too late differs from what is expected.
        bytes[i] = (char)(i * 7 % 251);
    }
    ASSERT_TRUE(WriteFileBytes(L"buffer.bin", bytes));
    const int sizes[] = { 1, 3, 4, 7, 13, 64, 1000, 4095, 5000, 2, 12 };
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"buffer.bin", L"rb"));
    std::vector<char> read(5000);
    int64_t at = 0;
    // The sizes 1 to 4095 bring the position to 5187. The next read asks for 5000 where 4820 are
    // left, so it returns false but still delivers those 4820 bytes and sets the end flag. That
    // short read is the way out of the loop.
    for (int round = 0; at < (int64_t)bytes.size(); round++) {
        const int n = sizes[round % (sizeof(sizes) / sizeof(sizes[0]))];
        const int64_t whole = (int64_t)bytes.size() - at;
        // Overwrites what the previous read left, so old bytes cannot pass for new ones.
        std::fill(read.begin(), read.end(), '\x5A');
        SCOPED_TRACE("read of " + std::to_string(n) + " at " + std::to_string(at));
        if (n > whole) {
            EXPECT_FALSE(file.ReadBytes(read.data(), n));
            EXPECT_TRUE(file.IsEndOfFile());
            EXPECT_EQ(0, memcmp(read.data(), bytes.data() + at, (size_t)whole));
            EXPECT_EQ(0, file.BytesLeft());
            break;
        }
        ASSERT_TRUE(file.ReadBytes(read.data(), n));
        ASSERT_EQ(0, memcmp(read.data(), bytes.data() + at, (size_t)n));
        at += n;
        ASSERT_EQ(at, file.Tell());
        ASSERT_EQ((int64_t)bytes.size() - at, file.BytesLeft());
        EXPECT_FALSE(file.IsEndOfFile());
    }
    EXPECT_TRUE(file.IsEndOfFile());
    // Chosen around the 4,096-byte buffer: 4090 reads up to just before its first edge, 0 goes
    // back to the start, 8190 reads across the second edge at 8192, and 10003 takes the last four
    // bytes of the 10,007.
    const int64_t starts[] = { 4090, 0, 8190, 10003 };
    for (int64_t start : starts) {
        SCOPED_TRACE("seek to " + std::to_string(start));
        ASSERT_EQ(0, file.Seek(start, SEEK_SET));
        EXPECT_FALSE(file.IsEndOfFile());
        EXPECT_EQ((int64_t)bytes.size() - start, file.BytesLeft());
        int32_t value = 0;
        ASSERT_TRUE(file.ReadInt32(&value));
        EXPECT_EQ(0, memcmp(&value, bytes.data() + start, 4));
        EXPECT_EQ(start + 4, file.Tell());
    }
    // A binary open read again as 8-bit text scans the same bytes from the start.
    ASSERT_TRUE(WriteFileBytes(L"text.bin", "12 34\r\n56"));
    ASSERT_EQ(0, file.OpenFile(L"text.bin", L"rb"));
    int32_t first = 0;
    ASSERT_TRUE(file.ReadInt32(&first));
    EXPECT_EQ(0, memcmp(&first, "12 3", 4));
    EXPECT_EQ(5, file.BytesLeft());
    // Goes back to the start although four bytes were already read: the first number is 12, where
    // reading on from byte 4 would have given 4.
    ASSERT_TRUE(file.ReadAgainAsText(L"r"));
    int32_t numbers[3] = {};
    for (int32_t& number : numbers) {
        EXPECT_TRUE(file.ScanInt(&number));
    }
    EXPECT_EQ(12, numbers[0]);
    EXPECT_EQ(34, numbers[1]);
    EXPECT_EQ(56, numbers[2]);
    file.CloseFile();
}

// Values of every size, small ones copied into the runtime's buffer and blocks larger
// than it, give the file exactly the bytes written in their order, with the position
// after each; a write moved back by a seek lands where the seek put it; a write the
// full-disk seam holds back writes nothing, and what came before it stays.
TEST_F(FileIOTest, BinaryWritesOfEverySizeGiveTheirBytesAcrossTheBuffer)
{
    ScratchFolder scratch(L"FileIOWriteBuffer");
    std::string source(200000, '\0');
    for (size_t i = 0; i < source.size(); i++) {
        source[i] = (char)(i * 13 % 251);
    }
    // Small values mixed with blocks just below, at and above 65,536 bytes, so small writes that
    // are still buffered are followed by large ones and the order of the two is put to the test.
    const int sizes[] = { 1, 3, 4, 7, 12, 64, 1000, 4095, 65535, 2, 70000, 8, 65536, 16 };
    std::string expected;
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"written.bin", L"wb"));
    size_t from = 0;
    for (int round = 0; expected.size() < 600000; round++) {
        const int n = sizes[round % (sizeof(sizes) / sizeof(sizes[0]))];
        // The remainder keeps from + n inside the source, and the step of 4099 makes successive
        // writes begin at different places of the pattern, so swapped or repeated blocks show.
        from = (from + 4099) % (source.size() - (size_t)n);
        SCOPED_TRACE("write of " + std::to_string(n) + " at " + std::to_string(expected.size()));
        ASSERT_TRUE(file.WriteBytes(source.data() + from, n));
        expected.append(source, from, (size_t)n);
        ASSERT_EQ((int64_t)expected.size(), file.Tell());
    }
    const int32_t marks[2] = { 0x11223344, 0x55667788 };
    // Overwrites bytes 70001 to 70008 in the middle of the file, and the memcpy does the same to
    // the expected bytes. The seek to the end afterwards is needed, as the next byte would
    // otherwise land at 70009.
    ASSERT_EQ(0, file.Seek(70001, SEEK_SET));
    ASSERT_TRUE(file.WriteInt32Array(marks, 2));
    memcpy(&expected[70001], marks, 8);
    ASSERT_EQ(0, file.Seek(0, SEEK_END));
    ASSERT_TRUE(file.WriteByte(0x7E));
    expected += '\x7E';
    // Leaves room for ten more bytes. The eight bytes of marks fit; the next four would need
    // twelve, so they are refused whole and not written in part.
    FileWriteFaultAfterBytes = (int64_t)expected.size() + 10;
    EXPECT_TRUE(file.WriteInt32Array(marks, 2));
    EXPECT_FALSE(file.WriteInt32(-1));
    // Switched off again at once: the setting lies outside the file object and would go on to
    // affect later writes.
    FileWriteFaultAfterBytes = -1;
    expected.append(reinterpret_cast<const char*>(marks), 8);
    EXPECT_FALSE(file.FlushWrites());           // the held-back write fails the file
    file.CloseFile();
    EXPECT_EQ(expected.size(), ReadFileBytes(L"written.bin").size());
    // Compared inside EXPECT_TRUE, so a mismatch does not print two strings of more than 600,000
    // bytes; the line before it already reports a difference in length.
    EXPECT_TRUE(expected == ReadFileBytes(L"written.bin"));
}

// What follows the last separator is taken for a file name and not created, so a path that is to
// end in a folder needs its closing backslash, as "One\\Two\\Four\\" shows. Both kinds of slash
// separate folders.
TEST_F(FileIOTest, CreateDirectoryPathMakesTheFoldersButNotTheFileName)
{
    ScratchFolder scratch(L"FileIODirectories");
    CreateDirectoryPath(L"One\\Two/three.txt");
    EXPECT_TRUE(IsDirectory(L"One"));
    EXPECT_TRUE(IsDirectory(L"One\\Two"));
    EXPECT_FALSE(IsDirectory(L"One\\Two\\three.txt"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"One\\Two\\three.txt"));
    CreateDirectoryPath(L"One\\Two\\Four\\");
    EXPECT_TRUE(IsDirectory(L"One\\Two\\Four"));
}

// Two hex digits make one component, divided by 255: "80" is 128 and gives 128/255. A pair that is
// not hex reads as 0 without disturbing its neighbours, lower-case digits count, and pairs missing
// at the end become 0. The -1s put in beforehand show that all four components are written even
// for a short text.
TEST_F(FileIOTest, ParseHexColorReadsFourPairs)
{
    struct Case {
        const wChar* Text;
        float        Expected[4];
    };
    const Case cases[] = {
        { L"FF800000", { 1.0f, 128.0f / 255.0f, 0.0f, 0.0f } },
        { L"FFZZ0000", { 1.0f, 0.0f, 0.0f, 0.0f } },
        { L"00ff7f0a", { 0.0f, 1.0f, 127.0f / 255.0f, 10.0f / 255.0f } },
        { L"FF", { 1.0f, 0.0f, 0.0f, 0.0f } },
        { L"", { 0.0f, 0.0f, 0.0f, 0.0f } },
    };
    for (const Case& c : cases) {
        float colour[4] = { -1, -1, -1, -1 };
        ParseHexColor(c.Text, reinterpret_cast<qeFloat4*>(colour));
        for (int i = 0; i < 4; i++) {
            EXPECT_FLOAT_EQ(c.Expected[i], colour[i]) << Narrow(c.Text) << " component " << i;
        }
    }
}

// ---------------------------------------------------------------------------------
// Look-up order: mod folder, DLC folder, package, plain file.
// ---------------------------------------------------------------------------------

class LookupOrderTest : public FileIOTest {
protected:
    // Puts a file of the same relative path in four places, each with its own word in it, and
    // "only.txt" on the disk alone. The base SetUp has to run first, because its reset would throw
    // away the mods, DLC and packages installed here.
    void SetUp() override
    {
        FileIOTest::SetUp();
        Scratch = new ScratchFolder(L"FileIOLookup");
        const std::wstring root = Scratch->Path();
        ModFolder = root + L"\\Mods\\Bright";
        DlcFolder = root + L"\\DLC\\Dlc1";
        for (const std::wstring& base : { root, ModFolder, DlcFolder }) {
            MakeFolders(base + L"\\Data\\Texts");
        }
        WriteFileBytes(L"Data\\Texts\\greeting.txt", "disk");
        WriteFileBytes(DlcFolder + L"\\Data\\Texts\\greeting.txt", "dlc");
        WriteFileBytes(ModFolder + L"\\Data\\Texts\\greeting.txt", "mod");
        WriteFileBytes(L"Data\\Texts\\only.txt", "plain");

        PackageFolderSpec data{ L"Data", {}, { PackageFolderSpec{ L"Texts", { PackageTextFile(L"greeting.txt", L"package") }, {} } } };
        MakeFolders(L"Data\\Packages");
        WriteBinaryFile(L"Data\\Packages\\texts.zrpk", BuildPackage(L".txt", { data }));
        // Mounted after the package is written, since mounting has to find the file in the folder.
        MountDataPackages();

        // Allocated as an array because ResetLookup frees it with delete[]. The memset leaves the
        // fields not named below at zero, among them Incompatible, which would otherwise keep the
        // mod out of the look-up.
        ModInfo* mods = new ModInfo[1];
        memset(mods, 0, sizeof(ModInfo));
        wcscpy(mods[0].Name, L"Bright");
        wcscpy(mods[0].Folder, ModFolder.c_str());
        mods[0].Active = 1;
        mods[0].Order = 1;
        QEngine->ActiveModList = mods;
        QEngine->ActiveModCount = 1;

        DlcInfo* dlc = QEngine->DlcList.AddNew();
        memset(dlc, 0, sizeof(DlcInfo));
        wcscpy(dlc->Path, DlcFolder.c_str());
        dlc->Active = 1;
        dlc->ID = 1;
        // Until this is set, the mod and DLC entries above have no effect on an open.
        QEngine->UseModOverride = 1;
    }
    void TearDown() override
    {
        delete Scratch;
        FileIOTest::TearDown();
    }

    // The first token of the file as opened now.
    std::string Open(const wChar* path)
    {
        QE_FileIO file;
        if (file.OpenFile(path, L"r") != 0) {
            // A marker that none of the files contains, so a failed open is not confused with an
            // empty file.
            return "<failed>";
        }
        std::string token = ReadToken(file);
        file.CloseFile();
        return token;
    }

    ScratchFolder* Scratch = nullptr;
    std::wstring   ModFolder;
    std::wstring   DlcFolder;
};

// Takes the places away one after the other, each by its own switch: the mod by its Incompatible
// mark, the DLC by Active, the packages by UsePackages. What answers next is the following place
// in the order, down to the plain file.
TEST_F(LookupOrderTest, EachPlaceWinsInTurn)
{
    const wChar* path = L"Data\\Texts\\greeting.txt";
    EXPECT_EQ("mod", Open(path));
    QEngine->ActiveModList[0].Incompatible = 1;   // an incompatible mod replaces nothing
    EXPECT_EQ("dlc", Open(path));
    QEngine->DlcList[0]->Active = 0;
    EXPECT_EQ("package", Open(path));
    QEngine->UsePackages = 0;
    EXPECT_EQ("disk", Open(path));
}

// The whole-file read takes the same look-up as an open, and refuses what it cannot
// find or what is larger than the caller allows.
TEST_F(LookupOrderTest, WholeFileReadsFollowTheLookupOrder)
{
    struct Case { const wChar* path; std::string bytes; };
    const Case cases[] = {
        { L"Data\\Texts\\greeting.txt", "mod" },
        { L"Data\\Texts\\only.txt", "plain" },
        { L"Data\\Texts\\missing.txt", "<failed>" },
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes;
        const bool ok = ReadWholeFile(c.path, bytes);
        EXPECT_EQ(c.bytes, ok ? std::string(bytes.begin(), bytes.end()) : "<failed>") << Narrow(c.path);
    }
    // With the overrides off the package answers. Its text comes back as the stored UTF-16 bytes,
    // since a whole-file read does not convert, which is why the size is halved to count
    // characters.
    QEngine->UseModOverride = 0;
    std::vector<uint8_t> packaged;
    ASSERT_TRUE(ReadWholeFile(L"Data\\Texts\\greeting.txt", packaged));
    EXPECT_EQ(std::wstring(L"package"), std::wstring(reinterpret_cast<const wchar_t*>(packaged.data()), packaged.size() / 2));

    std::vector<uint8_t> limited;
    // The limit is checked against the file's size: "plain" has 5 bytes and 4 are allowed. The
    // refusal leaves the vector empty, so no part of the file is handed out.
    EXPECT_FALSE(ReadWholeFile(L"Data\\Texts\\only.txt", limited, 4));
    EXPECT_TRUE(limited.empty());
    EXPECT_NE(std::string::npos, ReadLogText().find("Error! ReadWholeFile <Data\\Texts\\only.txt> has 5 bytes, more than 4"));
}

// With the flag off, GetModOverridePath hands the path back unchanged, and the open goes straight
// to the package. With it on, the same call gives the full path inside the mod folder.
TEST_F(LookupOrderTest, OverrideFlagOffIgnoresModAndDlcFolders)
{
    QEngine->UseModOverride = 0;
    EXPECT_EQ("package", Open(L"Data\\Texts\\greeting.txt"));
    wChar resolved[FILEIO_OVERRIDE_CAPACITY];
    GetModOverridePath(L"Data\\Texts\\greeting.txt", resolved);
    EXPECT_STREQ(L"Data\\Texts\\greeting.txt", resolved);
    QEngine->UseModOverride = 1;
    GetModOverridePath(L"Data\\Texts\\greeting.txt", resolved);
    EXPECT_EQ(ModFolder + L"\\Data\\Texts\\greeting.txt", std::wstring(resolved));
}

TEST_F(LookupOrderTest, PackagedFilesAreFoundInAnyLetterCaseButNeverForWriting)
{
    QEngine->UseModOverride = 0;
    EXPECT_EQ("package", Open(L"DATA\\texts\\GREETING.TXT"));
    QE_FileIO file;
    // "r+" may write, so the look-up passes over the packaged copy and opens the one on the disk.
    // As that mode needs an existing file, the disk copy from SetUp is required here.
    ASSERT_EQ(0, file.OpenFile(L"Data\\Texts\\greeting.txt", L"r+"));
    EXPECT_FALSE(file.IsPackaged());
    EXPECT_EQ("disk", ReadToken(file));
    file.CloseFile();
}

// The overrides are on, and a read of a neighbouring path would go to the mod folder. The write
// still lands under the path as given, and the two checks at the end make sure that no copy
// appeared in the mod or DLC folder.
TEST_F(LookupOrderTest, WritesNeverGoThroughModOrDlcFolders)
{
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"Data\\Texts\\saved.txt", L"w"));
    file.Print(L"written");
    file.CloseFile();
    EXPECT_EQ("written", ReadFileBytes(L"Data\\Texts\\saved.txt"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((ModFolder + L"\\Data\\Texts\\saved.txt").c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((DlcFolder + L"\\Data\\Texts\\saved.txt").c_str()));
}

TEST_F(LookupOrderTest, FileExistsSeesEveryPlace)
{
    EXPECT_TRUE(FileExists(L"Data\\Texts\\greeting.txt"));
    EXPECT_TRUE(FileExists(L"Data\\Texts\\only.txt"));
    // Lies in the DLC folder alone, so the answer follows the override flag: found while it is on,
    // gone once it is off.
    WriteFileBytes(DlcFolder + L"\\Data\\Texts\\dlconly.txt", "d");
    EXPECT_TRUE(FileExists(L"Data\\Texts\\dlconly.txt"));
    QEngine->UseModOverride = 0;
    EXPECT_FALSE(FileExists(L"Data\\Texts\\dlconly.txt"));
    EXPECT_FALSE(FileExists(L"Data\\Texts\\absent.txt"));
}

// The look-up asks the file system, not an open: a folder is never taken for a file, in a
// mod folder (the look-up goes on to the disk's file) or on the disk.
TEST_F(LookupOrderTest, AFolderNeverStandsForAFile)
{
    WriteFileBytes(L"Data\\Texts\\shadowed.txt", "disk");
    // A folder left by an earlier run is accepted, as all that matters is that a folder of this
    // name stands in the mod's place.
    ASSERT_TRUE(CreateDirectoryW((ModFolder + L"\\Data\\Texts\\shadowed.txt").c_str(), nullptr) ||
                GetLastError() == ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(FileExists(L"Data\\Texts\\shadowed.txt"));
    wChar resolved[FILEIO_OVERRIDE_CAPACITY];
    GetModOverridePath(L"Data\\Texts\\shadowed.txt", resolved);
    EXPECT_STREQ(L"Data\\Texts\\shadowed.txt", resolved);
    EXPECT_FALSE(FileExists(L"Data\\Texts"));
    EXPECT_FALSE(FileExists(L"Data"));
    RemoveDirectoryW((ModFolder + L"\\Data\\Texts\\shadowed.txt").c_str());
}

// The first argument lets the mod and DLC folders in, the second the packages. The inner scope
// replaces the outer one and its end brings the outer one back, which gives mod, package, disk,
// package, mod in turn. The scopes leave the root's two flags as they were, which is why the other
// thread still finds the mod's file.
TEST_F(LookupOrderTest, ALookupScopeHidesPlacesFromItsOwnThreadOnly)
{
    const wChar* path = L"Data\\Texts\\greeting.txt";
    WriteFileBytes(ModFolder + L"\\Data\\Texts\\modonly.txt", "m");
    EXPECT_TRUE(FileExists(L"Data\\Texts\\modonly.txt"));
    {
        FileLookupScope noFolders(false, true);
        EXPECT_FALSE(FileExists(L"Data\\Texts\\modonly.txt"));
        EXPECT_EQ("package", Open(path));
        {
            FileLookupScope plainOnly(false, false);
            EXPECT_EQ("disk", Open(path));
            std::string seenByOtherThread;
            std::thread other([&] { seenByOtherThread = Open(path); });
            other.join();
            EXPECT_EQ("mod", seenByOtherThread);
        }
        EXPECT_EQ("package", Open(path));
    }
    EXPECT_EQ("mod", Open(path));
    EXPECT_EQ(1, QEngine->UseModOverride);
    EXPECT_EQ(1, QEngine->UsePackages);
}

// On success the name is replaced in place by folder and name, so the buffer needs room for the
// whole path; on failure it stays as it was. A name that brings a folder of its own is refused,
// even though Data\\Texts\\only.txt exists.
TEST_F(LookupOrderTest, ResolvePathInFolderFindsAFileBesideItsOwner)
{
    wChar name[FILEIO_OVERRIDE_CAPACITY] = L"only.txt";
    EXPECT_TRUE(ResolvePathInFolder(L"Data\\Texts", name));
    EXPECT_STREQ(L"Data\\Texts\\only.txt", name);
    wChar missing[FILEIO_OVERRIDE_CAPACITY] = L"absent.txt";
    EXPECT_FALSE(ResolvePathInFolder(L"Data\\Texts", missing));
    EXPECT_STREQ(L"absent.txt", missing);
    wChar nested[FILEIO_OVERRIDE_CAPACITY] = L"Texts\\only.txt";
    EXPECT_FALSE(ResolvePathInFolder(L"Data", nested));
}

}  // namespace

namespace {

TEST_F(FileIOTest, ReadLineGivesOneLineWithoutItsLineFeed)
{
    ScratchFolder scratch(L"FileIOReadLine");
    ASSERT_TRUE(WriteFileBytes(L"lines.txt", "first line\r\n" + std::string(3000, 'z') + "\r\nlast"));
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"lines.txt", L"r"));
    static wChar line[FILEIO_READLINE_CAPACITY];
    EXPECT_TRUE(file.ReadLine(line));
    EXPECT_STREQ(L"first line", line);
    EXPECT_TRUE(file.ReadLine(line));
    // The 3000 characters come as 2815 and 185. Nothing in the result marks a piece as unfinished,
    // so a caller with long lines has to watch the length. The last line has no line feed: it is
    // still returned as a line, with the end flag set, and only the call after it returns false.
    EXPECT_EQ(2815u, wcslen(line));   // a longer line comes in pieces
    EXPECT_TRUE(file.ReadLine(line));
    EXPECT_EQ(185u, wcslen(line));
    EXPECT_TRUE(file.ReadLine(line));
    EXPECT_STREQ(L"last", line);
    EXPECT_TRUE(file.IsEndOfFile());
    EXPECT_FALSE(file.ReadLine(line));
    file.CloseFile();
}

TEST_F(FileIOTest, TextConversionsInsideLongerFormatsAreBounded)
{
    ScratchFolder scratch(L"FileIOBounded");
    ASSERT_TRUE(WriteFileBytes(L"bounded.txt", "Key=" + std::string(5000, 'k')));
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"bounded.txt", L"r"));
    // Sixteen extra characters behind the token buffer are filled with # before the scan. The 5000
    // letters would run past the buffer if %s were limited only where it is the whole format.
    static wChar guarded[FILEIO_TOKEN_CAPACITY + 16];
    wmemset(guarded, L'#', FILEIO_TOKEN_CAPACITY + 16);
    EXPECT_TRUE(file.ioScanFile(L"Key=%s", guarded));
    EXPECT_EQ(4000u, wcslen(guarded));
    EXPECT_EQ(L'#', guarded[FILEIO_TOKEN_CAPACITY]);   // nothing written past the token buffer
    file.CloseFile();
}

TEST_F(FileIOTest, FileDateTimeAndCopy)
{
    ScratchFolder scratch(L"FileIODate");
    ASSERT_TRUE(WriteFileBytes(L"dated.txt", "content"));
    // The second copy goes over an existing target and must replace its content, not fail or keep
    // the longer old text.
    EXPECT_TRUE(CopyDataFile(L"dated.txt", L"copy.txt"));
    EXPECT_EQ("content", ReadFileBytes(L"copy.txt"));
    ASSERT_TRUE(WriteFileBytes(L"dated.txt", "newer"));
    EXPECT_TRUE(CopyDataFile(L"dated.txt", L"copy.txt"));   // overwrites
    EXPECT_EQ("newer", ReadFileBytes(L"copy.txt"));

    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"dated.txt", L"r"));
    // The date is asked for after the close, so it comes from the path the object still holds and
    // not from an open handle. An object whose open failed has a path too, but there is no file
    // behind it and the call returns false.
    file.CloseFile();
    SYSTEMTIME now;
    GetLocalTime(&now);
    int day = 0, month = 0, year = 0, hour = 0, minute = 0;
    EXPECT_TRUE(file.GetFileDateTime(&day, &month, &year, &hour, &minute));
    EXPECT_EQ(now.wYear, year);
    EXPECT_EQ(now.wMonth, month);
    EXPECT_EQ(now.wDay, day);

    QE_FileIO missing;
    EXPECT_EQ(1, missing.OpenFile(L"absent.txt", L"r"));
    EXPECT_FALSE(missing.GetFileDateTime(&day, &month, &year, &hour, &minute));
}

// What counts is ".." as a whole part of the path: "a..b" is an ordinary name and passes, while
// "Data/../../a.pan" climbs out and is refused with either slash. A leading backslash or a drive
// letter is refused too, as such a path does not start from the working folder.
TEST(DataPaths, OnlyRelativePathsInsideTheDataTreeAreSafe)
{
    const struct { const wchar_t* Path; bool Safe; } cases[] = {
        { L"Data\\Panels\\A.pan", true }, { L"a..b\\c.pan", true }, { L"..\\a.pan", false },
        { L"Data/../../a.pan", false }, { L"\\a.pan", false }, { L"D:a.pan", false }, { L"", false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Safe, IsSafeDataPath(c.Path)) << c.Path;
    }
}

}  // namespace
