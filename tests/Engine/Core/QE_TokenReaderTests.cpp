/*
 * Runs QE_TokenReader over small files that the tests write first, and compares the tokens, typed
 * values, block ends and log lines with fixed expectations. Fixture writes a text under the
 * current directory and returns its relative path, which the reader opens and which comes back
 * inside logged errors. Record and RecordFields are the struct and table of the field-reading
 * tests. The later tests hand an open QE_FileIO to a reader or scan it directly, and ReadAll turns
 * a whole read into strings so that two ways of opening the same bytes can be compared.
 */
#include "QE_TokenReader.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

namespace {

// The folder name is part of the error messages that tests expect, such as
// <QE_TokenReaderTests\comment.txt>, so a new name must be changed there too.
const wchar_t* Folder = L"QE_TokenReaderTests";

std::wstring Fixture(const wchar_t* name, const std::wstring& text)
{
    // The result is ignored because the call fails harmlessly once an earlier test has made the
    // folder. A file name used again, as wide.txt is for each case, simply gets the new text.
    CreateDirectoryW(Folder, nullptr);
    std::wstring path = std::wstring(Folder) + L"\\" + name;
    WriteUtf16File(path, text);
    return path;
}

// The array sizes here are repeated as counts in RecordFields and must change together with them.
// For the two texts the size includes the closing zero, so Name keeps at most 7 characters.
struct Record {
    int32_t  Count;
    float    Position[3];
    uint8_t  Visible;
    wChar    Name[8];
    wChar    Texture[64];
    uint32_t Flags;
};

// Each row ties a key, written with its colon as it stands in the data, to a value type, a member
// and the number of elements it takes. Position therefore consumes three numbers after its key.
const QE_Field RecordFields[] = {
    QE_FIELD(L"Count:", Int32, Record, Count, 1),
    QE_FIELD(L"Position:", Float, Record, Position, 3),
    QE_FIELD(L"Visible:", Bool, Record, Visible, 1),
    QE_FIELD(L"Name:", String, Record, Name, 8),
    QE_FIELD(L"Texture:", Path, Record, Texture, 64),
    QE_FIELD(L"Flags:", UInt32, Record, Flags, 1),
};

} // namespace

TEST(QE_TokenReader, TokensCommentsAndEnd)
{
    // The braces inside the comment must not come out as tokens, while the last one outside it
    // must. Blanks, a tab and a line break all separate tokens here.
    std::wstring path = Fixture(L"tokens.txt", L"Alpha: 1 /* a comment { } */ Beta:\r\n\t2.5 }");
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    const wchar_t* expected[] = { L"Alpha:", L"1", L"Beta:", L"2.5", L"}" };
    for (const wchar_t* token : expected) {
        ASSERT_TRUE(reader.Next());
        EXPECT_STREQ(token, reader.Token());
    }
    // At the end the token becomes empty instead of keeping the last "}", and asking again stays
    // false, so a loop on Next may safely run into the end more than once.
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(reader.IsEnd());
    EXPECT_STREQ(L"", reader.Token());
    EXPECT_FALSE(reader.Next());
}

TEST(QE_TokenReader, UnclosedCommentIsReportedAndEndsTheData)
{
    LogCapture log;
    std::wstring path = Fixture(L"comment.txt", L"A: /* never closed");
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    // "A:" is still delivered, since the fault lies behind it. The second call meets the comment,
    // finds no close, logs the error with the file's path and reports the end.
    ASSERT_TRUE(reader.Next());
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(log.Contains("Error! comment not closed at the end of <QE_TokenReaderTests\\comment.txt>"));
}

TEST(QE_TokenReader, NumberReadsPutBackWhatIsNoNumber)
{
    // The tests walk this text from left to right, and a typed read that fails must leave its
    // token for the next call. If one refusal swallowed its token, each later expectation would be
    // off by one.
    std::wstring path = Fixture(L"numbers.txt", L"7 -3 1e2 Next: 4000000000 -1 x");
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    int32_t i = 0;
    float   f = 0.0f;
    ASSERT_TRUE(reader.ReadInt(&i));
    EXPECT_EQ(7, i);
    ASSERT_TRUE(reader.ReadInt(&i));
    EXPECT_EQ(-3, i);
    ASSERT_TRUE(reader.ReadFloat(&f));
    EXPECT_FLOAT_EQ(100.0f, f);
    EXPECT_FALSE(reader.ReadFloat(&f));        // "Next:" is put back
    EXPECT_FLOAT_EQ(100.0f, f);
    ASSERT_TRUE(reader.Next());
    EXPECT_TRUE(reader.Is(L"Next:"));
    EXPECT_TRUE(reader.IsKey());
    // 4000000000 is above the largest int32_t. Wrapping would give -294967296, so the expected
    // 2147483647 tells clamping from wrapping.
    ASSERT_TRUE(reader.ReadInt(&i));
    EXPECT_EQ(2147483647, i);                  // clamped, not wrapped
    uint32_t u = 5;
    EXPECT_FALSE(reader.ReadUInt(&u));         // "-1" is no unsigned number
    EXPECT_EQ(5u, u);
    ASSERT_TRUE(reader.ReadInt(&i));
    EXPECT_EQ(-1, i);
    EXPECT_FALSE(reader.ReadInt(&i));
    ASSERT_TRUE(reader.Next());
    EXPECT_TRUE(reader.Is(L"x"));
}

// Floats: the plain decimal tokens of the data files, read by the quick path, give the
// float that the runtime's wcstof gives, bit for bit; every other token is wcstof's alone;
// a token that is no whole number is put back.
TEST(QE_TokenReader, FloatsAreTheRuntimesConversionBitForBit)
{
    struct Case {
        const wchar_t* Token;
        float          Value;
    };
    // These values are written out so that the conversion is also held to fixed results, not just
    // to wcstof. 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218, and the
    // tie goes to the even one, 16777216. In the last case, rounding to double first would land on
    // such a tie and end one float too high.
    const Case hand[] = {
        { L"0.5", 0.5f },          { L"-2", -2.0f },           { L"+2.25", 2.25f },
        { L".5", 0.5f },           { L"5.", 5.0f },            { L"0.1", 0.1f },
        { L"16777217", 16777216.0f }, { L"1e3", 1000.0f },     { L"2.5E-1", 0.25f },
        { L"1e+2", 100.0f },       { L"3.4028235e38", 3.4028235e38f }, { L"0x10", 16.0f },
        { L"00012.50", 12.5f },    { L"-0.000001", -0.000001f },
        // just below the midpoint of two floats: a double would round onto the midpoint
        { L"1.0000001788139343261718749", 1.00000011920928955078125f },
    };
    // The hand cases go in first, so index i below 15 names the same entry in both lists when the
    // results are compared.
    std::vector<std::wstring> tokens;
    for (const Case& c : hand) {
        tokens.push_back(c.Token);
    }
    // Printed forms of many floats, as the exporters write them, and the edges of the range.
    const wchar_t* formats[] = { L"%.9g", L"%.6f", L"%.3f", L"%g", L"%.9e" };
    // A fixed start and a multiply-and-add step that wraps at 32 bits give the same bit patterns
    // in each run, so a failure can be repeated.
    uint32_t bits = 0x3f800000u;
    for (int i = 0; i < 4000; i++) {
        bits = bits * 1664525u + 1013904223u;
        float f;
        memcpy(&f, &bits, 4);
        // A nan is unequal to itself, and infinity minus infinity is a nan, which is unequal to
        // zero. Both are skipped because their printed forms are not decimal numbers.
        if (!(f == f) || f - f != 0.0f) {
            continue;                          // no nan or infinity
        }
        // The longest text comes from %.6f with a value near 3.4e38: a sign, 39 digits, the point
        // and 6 decimals make 47 characters, which leaves room for the closing zero.
        wchar_t text[64];
        swprintf(text, 64, formats[i % 5], (double)f);
        tokens.push_back(text);
    }
    // These cover the sign of zero, values below the smallest normal float, an underflow to zero
    // and an overflow to infinity in both directions.
    for (const wchar_t* edge : { L"-0", L"1e-40", L"1e-50", L"1e39", L"-1e39", L"1.17549435e-38", L"4e-45" }) {
        tokens.push_back(edge);
    }
    std::wstring text;
    for (const std::wstring& token : tokens) {
        text += token + L" ";
    }
    std::wstring path = Fixture(L"floats.txt", text);
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    for (size_t i = 0; i < tokens.size(); i++) {
        float read = 0.0f;
        // This must stop the test at the first refusal: the refused token would be put back and
        // all later reads would be compared with the wrong entry.
        ASSERT_TRUE(reader.ReadFloat(&read)) << i;
        const float expected = wcstof(tokens[i].c_str(), nullptr);
        // The bits are compared because == takes -0 and 0 as equal and would hide a lost sign.
        uint32_t readBits, expectedBits;
        memcpy(&readBits, &read, 4);
        memcpy(&expectedBits, &expected, 4);
        EXPECT_EQ(expectedBits, readBits) << std::string(tokens[i].begin(), tokens[i].end());
        if (i < sizeof(hand) / sizeof(hand[0])) {
            EXPECT_EQ(hand[i].Value, read) << i;
        }
    }
    // Passing null also requires that a read which finds no number does not write through the
    // pointer.
    EXPECT_FALSE(reader.ReadFloat(nullptr));   // the end
}

TEST(QE_TokenReader, TokensThatAreNoWholeFloatArePutBack)
{
    // Most of these begin like a number, so a reader that stopped at the first bad character would
    // accept "1.5f" as 1.5. The whole token has to convert.
    const wchar_t* refused[] = { L"1.5f", L"1e", L"1e+", L".", L"-", L"+", L"e5", L"1..2", L"--1", L"1,5", L"x" };
    std::wstring text;
    for (const wchar_t* token : refused) {
        text += std::wstring(token) + L" ";
    }
    std::wstring path = Fixture(L"notfloats.txt", text);
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    for (const wchar_t* token : refused) {
        // The 7 marks the output as untouched: a refused read must neither store a partial value
        // nor set zero.
        float f = 7.0f;
        EXPECT_FALSE(reader.ReadFloat(&f)) << std::string(token, token + wcslen(token));
        EXPECT_EQ(7.0f, f);
        ASSERT_TRUE(reader.Next());
        EXPECT_STREQ(token, reader.Token());
    }
}

TEST(QE_TokenReader, SixtyFourBitReadsTakeWholeNumbersAndPutBackTheRest)
{
    struct Case {
        const wchar_t* Text;
        bool           Read;
        uint64_t       Value;                  // when read
    };
    // The largest accepted value is 2^64 - 1. One more is refused and put back, unlike ReadInt,
    // which clamps a number that is too large.
    const Case cases[] = {
        { L"12345678901234", true, 12345678901234ull },
        { L"18446744073709551615", true, 18446744073709551615ull },
        { L"18446744073709551616", false, 0 },  // one past the largest
        { L"-1", false, 0 },
        { L"12x", false, 0 },
        { L"Next:", false, 0 },
    };
    for (const Case& c : cases) {
        // The extra word shows where the reader stands after the read: it comes next if the number
        // was taken, otherwise the refused text comes first.
        std::wstring path = Fixture(L"wide.txt", std::wstring(c.Text) + L" after");
        QE_TokenReader reader;
        ASSERT_TRUE(reader.Open(path.c_str()));
        uint64_t value = 7;
        EXPECT_EQ(c.Read, reader.ReadUInt64(&value)) << std::wstring(c.Text);
        EXPECT_EQ(c.Read ? c.Value : 7u, value);
        ASSERT_TRUE(reader.Next());
        // What was no number is put back and read again; after a number comes the next token.
        EXPECT_TRUE(reader.Is(c.Read ? L"after" : c.Text));
    }
}

TEST(QE_TokenReader, BlocksNestAndAnUnclosedBlockStopsCleanly)
{
    LogCapture log;
    std::wstring path = Fixture(L"blocks.txt", L"Outer: { A: { B: 1 } C: 2 } Tail: { open");
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    ASSERT_TRUE(reader.Next());
    ASSERT_TRUE(reader.EnterBlock());
    ASSERT_TRUE(reader.NextInBlock());
    EXPECT_TRUE(reader.Is(L"A:"));
    // SkipBlock is called with the opening brace already read. It passes "B: 1" and the matching
    // "}", so the next token of the outer block is "C:".
    reader.Next();                             // "{"
    reader.SkipBlock();
    ASSERT_TRUE(reader.NextInBlock());
    EXPECT_TRUE(reader.Is(L"C:"));
    int32_t c = 0;
    ASSERT_TRUE(reader.ReadInt(&c));
    EXPECT_EQ(2, c);
    // The closing brace is consumed by this call, which is why a plain Next afterwards gives
    // "Tail:" and not "}".
    EXPECT_FALSE(reader.NextInBlock());        // the outer "}"
    EXPECT_FALSE(reader.EndedInsideBlock());

    ASSERT_TRUE(reader.Next());
    EXPECT_TRUE(reader.Is(L"Tail:"));
    ASSERT_TRUE(reader.EnterBlock());
    // "open" is an ordinary token of the block. The call after it meets the end of the file and
    // also returns false, so EndedInsideBlock is what tells a cut-off block from a closed one.
    ASSERT_TRUE(reader.NextInBlock());
    EXPECT_FALSE(reader.NextInBlock());
    EXPECT_TRUE(reader.EndedInsideBlock());
    EXPECT_EQ(1, log.Count("Error! block not closed at the end of <QE_TokenReaderTests\\blocks.txt>"));
    EXPECT_FALSE(reader.NextInBlock());        // reported once
    EXPECT_EQ(1, log.Count("Error! block not closed"));
}

TEST(QE_TokenReader, FieldTableFillsTheRecord)
{
    LogCapture log;
    // Visible: 2 has to be stored as 1, and TooLongName is cut to "TooLong" but consumed whole,
    // since its remainder would otherwise be taken for the next key.
    std::wstring path = Fixture(L"fields.txt",
        L"Record: { Count: 12 Position: 1 2.5 -3 Visible: 2 Name: TooLongName Texture: Textures\\a.dds "
        L"Flags: 9 Odd: 1 }");
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    Record record = {};
    ASSERT_TRUE(reader.Next());
    ASSERT_TRUE(reader.EnterBlock());
    std::wstring unknown;
    while (reader.NextInBlock()) {
        // An unknown key is left as the current token, so its text can still be logged. Its value
        // is not skipped: the next round meets "1" as another unknown token, which gives "Odd:1"
        // in total.
        if (!reader.ReadField(RecordFields, &record)) {
            unknown += reader.Token();
            reader.LogUnknown(L"Record");
        }
    }
    EXPECT_EQ(12, record.Count);
    EXPECT_FLOAT_EQ(1.0f, record.Position[0]);
    EXPECT_FLOAT_EQ(2.5f, record.Position[1]);
    EXPECT_FLOAT_EQ(-3.0f, record.Position[2]);
    EXPECT_EQ(1, record.Visible);
    EXPECT_STREQ(L"TooLong", record.Name);
    EXPECT_STREQ(L"Textures\\a.dds", record.Texture);
    EXPECT_EQ(9u, record.Flags);
    EXPECT_EQ(L"Odd:1", unknown);              // the unknown key and its stray value
    EXPECT_TRUE(log.Contains("Warning! text longer than 7 characters, cut <TooLongName>"));
    EXPECT_TRUE(log.Contains("Error! Record wrong command <Odd:> in file <QE_TokenReaderTests\\fields.txt>"));
}

TEST(QE_TokenReader, FieldTableRefusesPathsOutOfTheTreeAndShortValues)
{
    LogCapture log;
    // Position needs three numbers and finds two. The third read meets "Count:", which must be put
    // back so that the next round can still fill Count with 3.
    std::wstring path = Fixture(L"badfields.txt", L"Texture: ..\\..\\secret.dds Position: 1 2 Count: 3");
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    Record record = {};
    // The result of ReadField is ignored so that a refused field does not keep the later ones from
    // being read.
    while (reader.Next()) {
        reader.ReadField(RecordFields, &record);
    }
    EXPECT_STREQ(L"", record.Texture);
    EXPECT_EQ(3, record.Count);                // the short position did not swallow "Count:"
    EXPECT_TRUE(log.Contains("Error! path leaves the data tree <..\\..\\secret.dds>"));
    EXPECT_TRUE(log.Contains("Error! wrong value for <Position:>"));
}

TEST(QE_TokenReader, TwoThreadsReadTwoFilesAtOnce)
{
    // Each file holds one long run of its own tokens; a reader that shared a buffer
    // with the other would see the other file's tokens or lose some of its own.
    std::wstring first, second;
    for (int i = 0; i < 4000; i++) {
        first += L"A" + std::to_wstring(i) + L" ";
        second += L"Bb" + std::to_wstring(i) + L"\r\n";
    }
    std::wstring paths[2] = { Fixture(L"first.txt", first), Fixture(L"second.txt", second) };
    const wchar_t* prefixes[2] = { L"A", L"Bb" };
    int counts[2] = { 0, 0 };
    bool inOrder[2] = { true, true };
    // Each thread writes just its own element of counts and inOrder, and the paths are complete
    // before the threads start, so no lock is needed. If the open fails, the count stays 0 and the
    // check for 4000 fails.
    auto readAll = [&](int n) {
        QE_TokenReader reader;
        if (!reader.Open(paths[n].c_str())) {
            return;
        }
        while (reader.Next()) {
            std::wstring expected = prefixes[n] + std::to_wstring(counts[n]);
            if (expected != reader.Token()) {
                inOrder[n] = false;
            }
            counts[n]++;
        }
    };
    std::thread a(readAll, 0);
    std::thread b(readAll, 1);
    // Both threads must have ended before the results are read. They also hold references to
    // locals of this test.
    a.join();
    b.join();
    EXPECT_EQ(4000, counts[0]);
    EXPECT_EQ(4000, counts[1]);
    EXPECT_TRUE(inOrder[0]);
    EXPECT_TRUE(inOrder[1]);
}

TEST(QE_TokenReader, AttachedFileStaysOpen)
{
    std::wstring path = Fixture(L"attached.txt", L"One Two");
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(path.c_str(), L"r,ccs=UNICODE"));
    {
        // The reader lives in its own scope so that its destructor runs before the file is
        // checked. A reader given an open file leaves closing it to the caller.
        QE_TokenReader reader(&file);
        ASSERT_TRUE(reader.Next());
        EXPECT_TRUE(reader.Is(L"One"));
    }
    EXPECT_TRUE(file.IsOpen());
    wChar token[FILEIO_TOKEN_CAPACITY] = {};
    // The file's own scan continues right behind "One", so the reader must not have taken more
    // from the file than the token it returned.
    ASSERT_TRUE(file.ioScanFile(L"%s", token));
    EXPECT_STREQ(L"Two", token);
}

namespace {

// Every token with its line, then what the log gained while they were read.
std::vector<std::string> ReadAll(QE_TokenReader& reader, const LogCapture& log)
{
    std::vector<std::string> read;
    while (reader.Next()) {
        std::string token;
        for (const wChar* c = reader.Token(); *c; c++) {
            // A character outside ASCII becomes a question mark and its code, so U+00E9 is written
            // as "?233". Two different characters thus stay different in the compared strings.
            token += *c < 0x80 ? (char)*c : '?';
            if (*c >= 0x80) {
                token += std::to_string((int)*c);
            }
        }
        read.push_back(std::to_string(reader.TokenLine()) + ":" + token);
    }
    // The log text is added after the loop because faults are reported while tokens are read.
    // Comparing two results therefore compares their messages as well.
    read.push_back("log:" + log.Text());
    return read;
}

}   // namespace

// A loader that opened a file as bytes to look at its first ones reads its text from that
// same open: tokens, lines and reported faults as a new open in the text mode gives them,
// with one open where the mode can be set on it, and a new open where it cannot.
TEST(QE_TokenReader, TextReadFromTheBinaryOpenIsTheTextOfANewOpen)
{
    const std::string mark = "\xFF\xFE";
    // Writes each 16-bit character with its low byte first, the order that the mark FF FE
    // announces.
    auto utf16 = [](const std::wstring& text) {
        std::string bytes;
        for (wchar_t c : text) {
            bytes += (char)(c & 0xFF);
            bytes += (char)(c >> 8);
        }
        return bytes;
    };
    // Opens counts the binary open as well, so 1 means the text came from that same open and 2
    // that a new one was needed, here for UTF-16 without its mark and for UTF-8. Zero characters
    // are appended separately because a string built from a plain literal ends at the first zero.
    // The literal after \xFF is split because "Ba" would be read as more hex digits.
    struct Case {
        const char*  Name;
        std::string  Bytes;
        const wChar* Mode;
        int          Opens;                    // plain-file opens of the whole read
    } cases[] = {
        { "utf16", mark + utf16(L"txt\r\nMesh:\r\n{\r\n\tVertices:\t3\r\n\t1.5 -2 \u00e9t\u00e9\r\n}\r\n"), L"r,ccs=UNICODE", 1 },
        { "utf16 no text", mark + utf16(std::wstring(L"A: 1") + L'\0' + L"B \uffff C\r\nD"), L"r,ccs=UNICODE", 1 },
        { "utf16 mark only", mark, L"r,ccs=UNICODE", 1 },
        { "utf16 odd byte", mark + utf16(L"One Two") + "x", L"r,ccs=UTF-16LE", 1 },
        { "utf16 without mark", utf16(L"One Two\r\nThree"), L"r,ccs=UNICODE", 2 },
        { "utf8 mark", "\xEF\xBB\xBFOne Two", L"r,ccs=UNICODE", 2 },
        { "8-bit", "txt\r\nMaterial:\r\n{\r\n\tName:\t\xFF" "Bark \xE9t\xE9\r\n\tShader:\t2\n}\r\n", L"r", 1 },
        { "8-bit zero and end mark", std::string("A: 1\r\nB") + '\0' + "C\r\nD \x1A E F", L"r", 1 },
        { "8-bit begins like utf16", mark + "AB CD", L"r", 1 },
        { "empty", "", L"r", 1 },
    };
    CreateDirectoryW(Folder, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::wstring path = std::wstring(Folder) + L"\\again.txt";
        ASSERT_TRUE(WriteFileBytes(path, c.Bytes));
        std::vector<std::string> fresh;
        {
            // The inner scope ends the first reader and its capture before the second read begins,
            // so neither the log text nor an open file carries over.
            LogCapture log;
            QE_TokenReader reader;
            ASSERT_TRUE(reader.Open(path.c_str(), c.Mode));
            fresh = ReadAll(reader, log);
        }
        LogCapture log;
        // Taken after the fresh read, so that its open is not counted against the case.
        const int64_t before = GetPlainFileOpenCount();
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(path.c_str(), L"rb"));
        uint8_t head[3] = {};
        // The result is not checked because some cases are shorter than three bytes, down to the
        // empty file. The text read that follows must still begin at the first byte.
        file.ReadBytes(head, 3);               // the loader's look at the first bytes
        QE_TokenReader reader;
        ASSERT_TRUE(reader.OpenAsText(&file, false, path.c_str(), c.Mode));
        EXPECT_EQ(fresh, ReadAll(reader, log));
        EXPECT_EQ(c.Opens, GetPlainFileOpenCount() - before);
        reader.Close();
        file.CloseFile();
    }
}

// The numbers the file layer scans itself (a U+FFFF glued to a number is reported as the
// token scan reports it) come out of the same open as out of a new one.
TEST(QE_TokenReader, NumbersScannedFromTheBinaryOpenAreThoseOfANewOpen)
{
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : std::wstring(L"1.25 -7 3\uffff 4.5\r\n")) {
        bytes += (char)(c & 0xFF);
        bytes += (char)(c >> 8);
    }
    CreateDirectoryW(Folder, nullptr);
    const std::wstring path = std::wstring(Folder) + L"\\numbers.txt";
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    auto scan = [&](QE_FileIO& file, const LogCapture& log) {
        std::vector<std::string> read;
        float value = 0.0f;
        // The limit of 8 keeps the loop finite if scans keep succeeding without moving on. The
        // text needs fewer rounds than that.
        for (int i = 0; i < 8 && file.ScanFloat(&value); i++) {   // a scan that converts nothing is no end
            read.push_back(std::to_string(value) + "@" + std::to_string(file.LineNumber()));
        }
        read.push_back(log.Text());
        return read;
    };
    std::vector<std::string> fresh;
    {
        LogCapture log;
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(path.c_str(), L"r,ccs=UNICODE"));
        fresh = scan(file, log);
    }
    LogCapture log;
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(path.c_str(), L"rb"));
    ASSERT_TRUE(file.ReadAgainAsText(L"r,ccs=UNICODE"));
    EXPECT_EQ(fresh, scan(file, log));
    // Four successful scans and the log text make five entries. Without this check, two equally
    // empty results would pass as equal.
    EXPECT_EQ(4u + 1u, fresh.size());
}

// Where the same open cannot serve, nothing is changed and the caller opens again.
TEST(QE_TokenReader, ReadAgainAsTextRefusesWhatANewOpenMustDo)
{
    CreateDirectoryW(Folder, nullptr);
    const std::wstring path = std::wstring(Folder) + L"\\refused.txt";
    ASSERT_TRUE(WriteFileBytes(path, "AB"));
    QE_FileIO file;
    EXPECT_FALSE(file.ReadAgainAsText(L"r"));  // nothing open
    ASSERT_EQ(0, file.OpenFile(path.c_str(), L"rb"));
    // The three refusals follow each other on one open file, so each must also leave it fit for
    // the next call.
    EXPECT_FALSE(file.ReadAgainAsText(L"r,ccs=UNICODE"));   // no mark
    EXPECT_FALSE(file.ReadAgainAsText(L"r,ccs=UTF-8"));
    EXPECT_FALSE(file.ReadAgainAsText(L"rb"));
    uint8_t bytes[2] = {};
    ASSERT_TRUE(file.ReadBytes(bytes, 2));     // still binary, at its start
    EXPECT_EQ('A', bytes[0]);
    EXPECT_EQ('B', bytes[1]);
    file.CloseFile();
    // Appending keeps the two bytes, but the file is open for writing, so even the plain text mode
    // that suits its content is refused.
    ASSERT_EQ(0, file.OpenFile(path.c_str(), L"ab"));
    EXPECT_FALSE(file.ReadAgainAsText(L"r"));  // a file opened for writing
    file.CloseFile();
}
