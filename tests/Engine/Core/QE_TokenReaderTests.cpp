#include "QE_TokenReader.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cstddef>
#include <string>
#include <thread>

namespace {

const wchar_t* Folder = L"QE_TokenReaderTests";

std::wstring Fixture(const wchar_t* name, const std::wstring& text)
{
    CreateDirectoryW(Folder, nullptr);
    std::wstring path = std::wstring(Folder) + L"\\" + name;
    WriteUtf16File(path, text);
    return path;
}

struct Record {
    int32_t  Count;
    float    Position[3];
    uint8_t  Visible;
    wChar    Name[8];
    wChar    Texture[64];
    uint32_t Flags;
};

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
    std::wstring path = Fixture(L"tokens.txt", L"Alpha: 1 /* a comment { } */ Beta:\r\n\t2.5 }");
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    const wchar_t* expected[] = { L"Alpha:", L"1", L"Beta:", L"2.5", L"}" };
    for (const wchar_t* token : expected) {
        ASSERT_TRUE(reader.Next());
        EXPECT_STREQ(token, reader.Token());
    }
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
    ASSERT_TRUE(reader.Next());
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(log.Contains("Error! comment not closed at the end of <QE_TokenReaderTests\\comment.txt>"));
}

TEST(QE_TokenReader, NumberReadsPutBackWhatIsNoNumber)
{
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

TEST(QE_TokenReader, SixtyFourBitReadsTakeWholeNumbersAndPutBackTheRest)
{
    struct Case {
        const wchar_t* Text;
        bool           Read;
        uint64_t       Value;                  // when read
    };
    const Case cases[] = {
        { L"12345678901234", true, 12345678901234ull },
        { L"18446744073709551615", true, 18446744073709551615ull },
        { L"18446744073709551616", false, 0 },  // one past the largest
        { L"-1", false, 0 },
        { L"12x", false, 0 },
        { L"Next:", false, 0 },
    };
    for (const Case& c : cases) {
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
    reader.Next();                             // "{"
    reader.SkipBlock();
    ASSERT_TRUE(reader.NextInBlock());
    EXPECT_TRUE(reader.Is(L"C:"));
    int32_t c = 0;
    ASSERT_TRUE(reader.ReadInt(&c));
    EXPECT_EQ(2, c);
    EXPECT_FALSE(reader.NextInBlock());        // the outer "}"
    EXPECT_FALSE(reader.EndedInsideBlock());

    ASSERT_TRUE(reader.Next());
    EXPECT_TRUE(reader.Is(L"Tail:"));
    ASSERT_TRUE(reader.EnterBlock());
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
    std::wstring path = Fixture(L"badfields.txt", L"Texture: ..\\..\\secret.dds Position: 1 2 Count: 3");
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    Record record = {};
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
        QE_TokenReader reader(&file);
        ASSERT_TRUE(reader.Next());
        EXPECT_TRUE(reader.Is(L"One"));
    }
    EXPECT_TRUE(file.IsOpen());
    wChar token[FILEIO_TOKEN_CAPACITY] = {};
    ASSERT_TRUE(file.ioScanFile(L"%s", token));
    EXPECT_STREQ(L"Two", token);
}
