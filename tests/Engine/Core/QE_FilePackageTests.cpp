/*
 * Exercises packaged data from the text scanner up to the file object. The first tests call
 * fpm_swscanf and CompareNoCase directly, and the PackageStream tests drive a stream over bytes
 * held in memory. The PackageTest cases write .zrpk files under Data\Packages, call
 * MountDataPackages and read the contents back through QE_FileIO or look them up with
 * PackagedFileExists. The mounted packages and the QEngine switches are global state, which the
 * fixture resets around each of its tests. Packages have to be on disk before MountDataPackages
 * runs, and lookups come after it.
 */
#include "QE_FilePackage.h"
#include "QE_FileIO.h"
#include "QE_ByteCursor.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "PackageWriter.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <string>

namespace {

class PackageTest : public ::testing::Test {
protected:
    // EnsureEngineRoot comes first because the next lines write through QEngine. Unmounting here
    // as well as in TearDown keeps packages mounted by a test outside this fixture from showing up
    // in one of its tests.
    void SetUp() override
    {
        EnsureEngineRoot();
        QEngine->UseModOverride = 0;
        QEngine->UsePackages = 1;
        UnmountDataPackages();
    }
    void TearDown() override { UnmountDataPackages(); }

    // The vectors are taken by value and moved on, so nested calls can be written inline as one
    // folder tree.
    static PackageFolderSpec Folder(const std::wstring& name, std::vector<PackageFileSpec> files,
                                    std::vector<PackageFolderSpec> folders = {})
    {
        return PackageFolderSpec{ name, std::move(files), std::move(folders) };
    }

    // The whole text of a packaged file, or "<none>".
    static std::string PackagedText(const wChar* path)
    {
        QE_FileIO file;
        // OpenFile returns 0 on success, the reverse of ReadLine below, whose result is nonzero
        // when it has stored a line.
        if (file.OpenFile(path, L"r") != 0) {
            return "<none>";
        }
        // Text that came from disk gets a prefix, so a test that expects "second" fails on
        // "<disk>second" instead of passing on the wrong source. One ReadLine call follows, so the
        // texts compared this way are single lines.
        std::string text = file.IsPackaged() ? "" : "<disk>";
        wChar line[FILEIO_READLINE_CAPACITY];
        if (file.ReadLine(line, FILEIO_READLINE_CAPACITY)) {
            text += Narrow(line);
        }
        file.CloseFile();
        return text;
    }
};

// The result is the number of characters consumed, not of values stored, so a caller can move its
// text pointer on by it. In "  12 x" two leading spaces, two digits and the space after them give
// 5, and the x stays for the next call.
TEST(FpmSwscanf, ConversionsConsumeTheirTextAndTheWhiteSpaceAfter)
{
    int32_t number = -1;
    EXPECT_EQ(5, fpm_swscanf(&number, L"%d", L"  12 x"));
    EXPECT_EQ(12, number);

    wChar token[FILEIO_TOKEN_CAPACITY];
    EXPECT_EQ(4, fpm_swscanf(token, L"%s", L"abc\tdef"));
    EXPECT_STREQ(L"abc", token);

    // A number that cannot be read still writes its target: nothing is consumed from "x", yet 5.0
    // becomes 0. A caller cannot count on a default set beforehand.
    float value = 5.0f;
    EXPECT_EQ(0, fpm_swscanf(&value, L"%f", L"x"));
    EXPECT_FLOAT_EQ(0.0f, value);

    // Line ends count as white space: two characters for -1, four for the two line ends and one
    // for the space make 7.
    EXPECT_EQ(7, fpm_swscanf(&number, L"%d", L"-1\r\n\r\n "));
    EXPECT_EQ(-1, number);

    uint32_t hex = 0;
    EXPECT_EQ(3, fpm_swscanf(&hex, L"%h", L"ff "));
    EXPECT_EQ(255u, hex);

    // The largest unsigned 64-bit value, which would be lost if the digits passed through a signed
    // or a narrower type.
    uint64_t big = 0;
    EXPECT_EQ(20, fpm_swscanf(&big, L"%I64u", L"18446744073709551615"));
    EXPECT_EQ(18446744073709551615ull, big);
}

// One target pointer serves the whole format and moves on past each stored value. The struct
// members therefore have to stand in the order of the conversions with no padding between them, as
// these two four-byte members do.
TEST(FpmSwscanf, SeveralConversionsStoreOneAfterAnother)
{
    struct {
        int32_t First;
        float   Second;
    } values = { 0, 0 };
    // The literal "Key:" is not matched against the text; "*" skips a conversion.
    EXPECT_EQ(11, fpm_swscanf(&values, L"Key:%*s %d %f", L"skip 7 2.5\n"));
    // The skipped word and its space take 5 characters, "7 " takes 2, and "2.5" with its line end
    // takes 4, which makes 11.
    EXPECT_EQ(7, values.First);
    EXPECT_FLOAT_EQ(2.5f, values.Second);

    // Words are stored back to back: "ab" and its terminator fill texts[0] to texts[2], so "cd"
    // starts at index 3 and not at a fixed stride.
    wChar texts[16];
    EXPECT_EQ(6, fpm_swscanf(texts, L"%s%s", L"ab cd "));
    EXPECT_STREQ(L"ab", texts);
    EXPECT_STREQ(L"cd", texts + 3);
}

// The cap limits what is stored, not what is consumed. The result is still 4100, so the 100
// characters cut off are not read as another token by the next call.
TEST(FpmSwscanf, KeepsAtMost4000CharactersOfAToken)
{
    std::wstring longToken(4100, L'q');
    static wChar token[FILEIO_TOKEN_CAPACITY + 200];
    EXPECT_EQ(4100, fpm_swscanf(token, L"%s", longToken.c_str()));
    EXPECT_EQ(4000u, wcslen(token));
}

// A result of 0 alone does not tell an unknown conversion from a number that could not be read, as
// with "%f" on "x"; the log line does.
TEST(FpmSwscanf, AnUnknownConversionIsReportedAndReadsNothing)
{
    ScratchFolder scratch(L"PackageFpmUnknown");
    int32_t value = 3;
    EXPECT_EQ(0, fpm_swscanf(&value, L"%c", L"12"));
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(),
                                   "fpm_swscanf()! input Format == <%c>, treba implementirati za taj Format!"));
}

// The comparison goes by character codes: 'A' is 0x41 and 'a' is 0x61, and '@' (0x40) pairs with
// '`' (0x60) in the same way although neither is a letter. Length counts too, so a string does not
// match its own beginning.
TEST(CompareNoCase, LettersMatchInEitherCase)
{
    EXPECT_EQ(0, CompareNoCase(L"Data\\Base", L"dATA\\bASE"));
    EXPECT_EQ(0, CompareNoCase(L".SAL", L".sal"));
    EXPECT_EQ(0, CompareNoCase(L"@", L"`"));   // 32 apart, as the rule says
    EXPECT_NE(0, CompareNoCase(L"Data", L"Dat"));
    EXPECT_NE(0, CompareNoCase(L"a", L"b"));
}

// A stream over an in-memory file of the given mode and content.
struct StreamFixture {
    // Stream keeps a pointer to this member, so a fixture has to stay where it was built: the
    // stream in a copy would still point at the File of the first one.
    QE_FilePackage::File File;
    QE_PackageStream     Stream;

    StreamFixture(int32_t mode, const std::vector<uint8_t>& bytes)
    {
        File.Mode = mode;
        File.Size = (int64_t)bytes.size();
        // Two zero bytes follow the content, enough for a wide terminator even when the given
        // bytes end without one.
        File.Data = new uint8_t[bytes.size() + 2]();
        memcpy(File.Data, bytes.data(), bytes.size());
        Stream.FileEntry = &File;
        Stream.Mode = mode;
        // Mode 2 counts in two-byte characters and the other modes in bytes, and Length leaves out
        // the one unit that ends the content. Eleven bytes in mode 0 give 10; 38 bytes in mode 2
        // give (38 - 2) / 2 = 18. An empty file gives 0 instead of a negative length.
        int64_t unit = mode == 2 ? 2 : 1;
        Stream.Length = File.Size > 0 ? (File.Size - unit) / unit : 0;
    }
};

TEST(PackageStream, SeekClampsToTheContent)
{
    StreamFixture fixture(0, std::vector<uint8_t>(11, 7));   // ten bytes and the zero unit
    QE_PackageStream& stream = fixture.Stream;
    ASSERT_EQ(10, stream.Length);
    // A seek to the end lands on the last unit, Length - 1 = 9, not one past it, and does not
    // raise the end flag.
    stream.Seek(0, 2);
    EXPECT_EQ(9, stream.Position);
    EXPECT_EQ(0, stream.EndOfFile);
    stream.Seek(8, 0);
    // 8 + 5 = 13 lies beyond the content, so the position is held at 9 and the flag is raised. The
    // flag is what tells this apart from the plain seek to the end above.
    stream.Seek(5, 1);
    EXPECT_EQ(9, stream.Position);
    EXPECT_EQ(1, stream.EndOfFile);
    // The flag does not stick: a seek back clears it, and 9 - 20 is held at 0.
    stream.Seek(-20, 1);
    EXPECT_EQ(0, stream.Position);
    EXPECT_EQ(0, stream.EndOfFile);
}

// IsEndOfFile is more than a query, since it also pulls the position back into range: 10 becomes 9
// with a true result, and -3 becomes 0 with a false one.
TEST(PackageStream, EndIsReportedAtTheLength)
{
    StreamFixture fixture(0, std::vector<uint8_t>(11, 7));
    QE_PackageStream& stream = fixture.Stream;
    stream.Position = 10;
    EXPECT_TRUE(stream.IsEndOfFile());
    EXPECT_EQ(9, stream.Position);
    stream.Position = -3;
    // Cleared by hand so that the next answer rests on the position alone.
    stream.EndOfFile = 0;
    EXPECT_FALSE(stream.IsEndOfFile());
    EXPECT_EQ(0, stream.Position);
}

// Starting at 1, a request for 6 bytes leaves Position at 1 + 6 = 7, though just two bytes
// remained before Length 3. The false result, not the position, tells the caller that the buffer
// was filled in part.
TEST(PackageStream, AReadPastTheEndCopiesWhatRemainsAndStillAdvances)
{
    StreamFixture fixture(0, { 1, 2, 3, 0 });
    QE_PackageStream& stream = fixture.Stream;
    uint8_t bytes[6] = { 9, 9, 9, 9, 9, 9 };
    stream.Seek(1, 0);
    EXPECT_FALSE(stream.Read(bytes, 6));
    EXPECT_EQ(2, bytes[0]);
    EXPECT_EQ(3, bytes[1]);
    EXPECT_EQ(9, bytes[2]);   // the rest is left as it was
    EXPECT_EQ(7, stream.Position);
    EXPECT_TRUE(stream.IsEndOfFile());
    EXPECT_FALSE(stream.Read(bytes, 1));   // nothing once the end flag is set
}

TEST(PackageStream, TextReadsOnlyInTextMode)
{
    std::wstring text = L"Flag: -1 Value: 12";
    std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.c_str()),
                               reinterpret_cast<const uint8_t*>(text.c_str()) + (text.size() + 1) * 2);
    StreamFixture wide(2, bytes);
    wChar token[FILEIO_TOKEN_CAPACITY];
    // Starts at a value that is neither true nor false, so the 0 below shows that ScanBool wrote
    // it.
    uint8_t flag = 7;
    int32_t value = 0;
    EXPECT_TRUE(wide.Stream.Scan(L"%s", token));
    EXPECT_STREQ(L"Flag:", token);
    EXPECT_TRUE(wide.Stream.ScanBool(&flag));
    EXPECT_EQ(0, flag);   // from a stream only a value above 0 is true
    EXPECT_TRUE(wide.Stream.Scan(L"%s", token));
    EXPECT_STREQ(L"Value:", token);
    EXPECT_TRUE(wide.Stream.Scan(L"%d", &value));
    EXPECT_EQ(12, value);
    EXPECT_TRUE(wide.Stream.IsEndOfFile());

    // On a byte stream Scan reports success while storing nothing and leaving the position alone,
    // so a true result does not prove that a token was read.
    StreamFixture bytesOnly(1, { 'a', 'b', 0 });
    wcscpy(token, L"unchanged");
    EXPECT_TRUE(bytesOnly.Stream.Scan(L"%s", token));
    EXPECT_STREQ(L"unchanged", token);
    EXPECT_EQ(0, bytesOnly.Stream.Position);
}

// Packaged text read through the file object's text calls: a zero character parts words as
// in a plain file, with one "Error!" line naming the file and the zero's line, so that
// nothing after it is lost; white space before a zero or the text's end gives no word.
TEST(PackageStream, AZeroInPackagedTextIsReportedAndPassedOver)
{
    EnsureEngineRoot();
    // Joined in as a string of length one, because a literal with a zero inside would be cut at
    // that zero when converted to a wstring.
    const std::wstring zero(1, L'\0');
    struct Case {
        const char*  What;
        std::wstring Text;
        const char*  Words;            // "%s" words, or "%d" numbers for a text of numbers
        bool         Numbers;
        int          ZeroLine;         // 0: no zero in the text
    };
    const Case cases[] = {
        { "a zero between two words", L"Key:\tHi" + zero + L"there\r\nNext:", "Key: Hi there Next:", false, 1 },
        { "a zero on the second line", L"A\r\nB " + zero + zero + L" C\r\nD", "A B C D", false, 2 },
        { "a zero where the text begins", zero + L"Key: 1", "Key: 1", false, 1 },
        { "a zero glued to a number", L"12" + zero + L"34 5", "12 34 5", true, 1 },
        { "a zero after the last number", L"7\r\n8" + zero, "7 8", true, 2 },
        { "white space at the end", L"Key: 1 \r\n  ", "Key: 1", false, 0 },
        { "only white space", L" \t\r\n", "", false, 0 },
    };
    for (const Case& c : cases) {
        QE_FilePackage::File entry;
        entry.Mode = PACKAGE_MODE_TEXT;
        // The size counts a terminator that the memcpy below does not copy; the zero-initialised
        // buffer supplies it.
        entry.Size = (int64_t)(c.Text.size() + 1) * 2;
        entry.Data = new uint8_t[(size_t)entry.Size + 2]();
        memcpy(entry.Data, c.Text.data(), c.Text.size() * 2);
        LogCapture log;
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenStream(OpenPackageStream(&entry), L"Packed\\Text.txt"));
        std::string words;
        wChar token[FILEIO_TOKEN_CAPACITY];
        int32_t number = 0;
        // The longest case has four words, so the limit of eight cuts none short, yet it ends the
        // loop if the reader never reports the end of the text.
        for (int i = 0; i < 8 && (c.Numbers ? file.ScanInt(&number) : file.ioScanFile(L"%s", token)); i++) {
            words += (words.empty() ? "" : " ") + (c.Numbers ? std::to_string(number) : Narrow(token));
        }
        file.CloseFile();
        EXPECT_EQ(c.Words, words) << c.What;
        const std::string line = "Error! ioScanFile <Packed\\Text.txt> line " + std::to_string(c.ZeroLine) +
                                 ": a zero character in the text, passed over";
        // For a text without a zero the search is for the file name alone, so any captured line
        // that names the file fails the case. The two adjacent zeros of the second case still
        // count as one report.
        EXPECT_EQ(c.ZeroLine ? 1 : 0, log.Count(c.ZeroLine ? line : "<Packed\\Text.txt>")) << c.What << "\n" << log.Text();
    }
}

// Packages merge by key, which here is a file extension. The two ".mvds" packages share one entry,
// where Houses.mvds comes from the later one while Farms.mvds and Mills.mvds, each present in just
// one of them, both survive. The ".sal" package makes the second entry, so three files on disk
// give a count of 2.
TEST_F(PackageTest, LaterPackagesReplaceFilesOfTheSameKey)
{
    ScratchFolder scratch(L"PackageMerge");
    MakeFolders(L"Data\\Packages\\Later");
    auto base = [&](const wchar_t* first, const wchar_t* second) {
        return Folder(L"Data", {}, { Folder(L"Base", { PackageTextFile(L"Houses.mvds", first), PackageTextFile(second, L"kept") }) });
    };
    WriteBinaryFile(L"Data\\Packages\\a.zrpk", BuildPackage(L".mvds", { base(L"first", L"Farms.mvds") }));
    WriteBinaryFile(L"Data\\Packages\\Later\\b.zrpk", BuildPackage(L".mvds", { base(L"second", L"Mills.mvds") }));
    WriteBinaryFile(L"Data\\Packages\\c.zrpk",
                    BuildPackage(L".sal", { Folder(L"Data", {}, { Folder(L"Base", { PackageTextFile(L"Houses.sal", L"script") }) }) }));
    MountDataPackages();

    CContainer<QE_FilePackage>* list = GetFilePackageList();
    EXPECT_EQ(2u, list->ElementNum());   // one package per key
    EXPECT_EQ("second", PackagedText(L"Data\\Base\\Houses.mvds"));
    EXPECT_EQ("kept", PackagedText(L"Data\\Base\\Farms.mvds"));
    EXPECT_EQ("kept", PackagedText(L"Data\\Base\\Mills.mvds"));
    // Folder names, file name and extension are all matched without regard to case.
    EXPECT_EQ("script", PackagedText(L"data\\base\\houses.SAL"));
    // Three packages were mounted, but the message is written once.
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(), "-------     PACKAGE ACTIVE!!!!!!!!"));
}

// The extension of the package file itself is compared with case, unlike the paths looked up
// inside it. The two packages hold differently named files, so each lookup can be answered by one
// of them alone.
TEST_F(PackageTest, OnlyLowerCaseZrpkFilesAreMounted)
{
    ScratchFolder scratch(L"PackageExtension");
    MakeFolders(L"Data\\Packages");
    auto one = [&](const wchar_t* name) {
        return BuildPackage(L".txt", { Folder(L"Data", { PackageTextFile(name, L"x") }) });
    };
    WriteBinaryFile(L"Data\\Packages\\lower.zrpk", one(L"lower.txt"));
    WriteBinaryFile(L"Data\\Packages\\upper.ZRPK", one(L"upper.txt"));
    MountDataPackages();
    EXPECT_TRUE(PackagedFileExists(GetFilePackageList(), L"Data\\lower.txt"));
    EXPECT_FALSE(PackagedFileExists(GetFilePackageList(), L"Data\\upper.txt"));
}

// A path has to spell out each folder from the root down: "a.txt" is not found on its own although
// Data holds it, and a forward slash does not separate folders.
TEST_F(PackageTest, PathsNeedBackslashesAndAnExtension)
{
    ScratchFolder scratch(L"PackagePaths");
    MakeFolders(L"Data\\Packages");
    WriteBinaryFile(L"Data\\Packages\\p.zrpk",
                    BuildPackage(L".txt", { Folder(L"Data", { PackageTextFile(L"a.txt", L"x") }, { Folder(L"Sub", { PackageTextFile(L"b.txt", L"y") }) }) }));
    MountDataPackages();
    CContainer<QE_FilePackage>* list = GetFilePackageList();
    EXPECT_TRUE(PackagedFileExists(list, L"Data\\a.txt"));
    EXPECT_TRUE(PackagedFileExists(list, L"Data\\Sub\\b.txt"));
    EXPECT_FALSE(PackagedFileExists(list, L"Data/Sub/b.txt"));
    EXPECT_FALSE(PackagedFileExists(list, L"Data\\Sub\\b"));
    EXPECT_FALSE(PackagedFileExists(list, L"a.txt"));
    EXPECT_FALSE(PackagedFileExists(list, L"Data\\Other\\b.txt"));
}

// A root named "<|Null|>" stands for no folder at all. Data below it acts as a root itself, while
// loose.sal, which lies directly in it, is reachable neither by its bare name nor through the
// root's name. Finding Empty.sal proves that the Scripts folder was mounted, so the failed lookup
// of its neighbour concerns that one file.
TEST_F(PackageTest, ANullRootGivesItsSubFoldersAndDropsItsOwnFiles)
{
    ScratchFolder scratch(L"PackageNullRoot");
    MakeFolders(L"Data\\Packages");
    PackageFolderSpec top = Folder(L"<|Null|>", { PackageTextFile(L"loose.sal", L"lost") },
                                   { Folder(L"Data", {}, { Folder(L"Scripts", { PackageTextFile(L"testScript.sal", L"dev"),
                                                                                 PackageTextFile(L"Empty.sal", L"empty") }) }) });
    WriteBinaryFile(L"Data\\Packages\\scripts.zrpk", BuildPackage(L".sal", { top }));
    MountDataPackages();
    CContainer<QE_FilePackage>* list = GetFilePackageList();
    EXPECT_FALSE(PackagedFileExists(list, L"loose.sal"));
    EXPECT_FALSE(PackagedFileExists(list, L"<|Null|>\\loose.sal"));
    EXPECT_TRUE(PackagedFileExists(list, L"Data\\Scripts\\Empty.sal"));
    // The developer's test script is never taken from a package.
    EXPECT_FALSE(PackagedFileExists(list, L"Data\\Scripts\\testScript.sal"));
}

TEST_F(PackageTest, ByteFilesReadBinaryAndIgnoreTextScans)
{
    ScratchFolder scratch(L"PackageBytes");
    MakeFolders(L"Data\\Packages");
    std::vector<uint8_t> content = { 0x78, 0x56, 0x34, 0x12, 'h', 'i' };
    WriteBinaryFile(L"Data\\Packages\\bin.zrpk", BuildPackage(L".bin", { Folder(L"Data", { PackageBinaryFile(L"blob.bin", content) }) }));
    MountDataPackages();
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"Data\\blob.bin", L"rb"));
    EXPECT_TRUE(file.IsPackaged());
    wChar token[FILEIO_TOKEN_CAPACITY] = L"same";
    // The scan reports success without storing anything or moving on, so ReadInt32 below still
    // starts at the first byte.
    EXPECT_TRUE(file.ioScanFile(L"%s", token));
    EXPECT_STREQ(L"same", token);
    int32_t number = 0;
    EXPECT_TRUE(file.ReadInt32(&number));
    // The low byte comes first, so 78 56 34 12 reads as 0x12345678.
    EXPECT_EQ(0x12345678, number);
    wChar wide = 0;
    EXPECT_TRUE(file.ReadBytes(&wide, 2));
    // 'h' is 0x68 and 'i' is 0x69, giving 0x6968. These are the last two of the six bytes, so the
    // end is reported right after.
    EXPECT_EQ(L'h' | (L'i' << 8), wide);
    EXPECT_TRUE(file.IsEndOfFile());
    file.CloseFile();
}

// A bounded binary reader over a packaged file sees every byte of it, from the start and
// from a position inside it, the last byte among them.
TEST_F(PackageTest, AByteCursorOverAPackagedFileReachesItsLastByte)
{
    ScratchFolder scratch(L"PackageCursor");
    MakeFolders(L"Data\\Packages");
    const std::vector<uint8_t> content = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    WriteBinaryFile(L"Data\\Packages\\bin.zrpk", BuildPackage(L".bin", { Folder(L"Data", { PackageBinaryFile(L"ten.bin", content) }) }));
    MountDataPackages();
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"Data\\ten.bin", L"rb"));
    ASSERT_TRUE(file.IsPackaged());
    {
        QE_ByteCursor whole(&file);
        // A size taken from the position after a seek to the end would be 9, as that seek lands on
        // the last byte; the cursor has to count 10.
        EXPECT_EQ(10, whole.BytesLeft());
        uint8_t bytes[10] = {};
        ASSERT_TRUE(whole.Read(bytes, 10));
        EXPECT_EQ(10, bytes[9]);
    }
    // The seek is absolute, so it does not matter where the first cursor left the file. A cursor
    // starts at the file's current position: with 4 bytes passed, 6 are left, holding 5 to 10.
    file.Seek(4, 0);
    QE_ByteCursor rest(&file);
    EXPECT_EQ(6, rest.BytesLeft());
    uint8_t tail[6] = {};
    ASSERT_TRUE(rest.Read(tail, 6));
    EXPECT_EQ(5, tail[0]);
    EXPECT_EQ(10, tail[5]);
    file.CloseFile();
}

// The count is in characters, and exactly that many are written. text[3] keeps its x, and the
// string ends at the zero the test itself put into text[4], so a caller has to terminate its own
// buffer.
TEST_F(PackageTest, ReadWStringFromAStreamStoresNoTerminator)
{
    ScratchFolder scratch(L"PackageWString");
    MakeFolders(L"Data\\Packages");
    WriteBinaryFile(L"Data\\Packages\\t.zrpk", BuildPackage(L".txt", { Folder(L"Data", { PackageTextFile(L"w.txt", L"abcdef") }) }));
    MountDataPackages();
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"Data\\w.txt", L"r"));
    wChar text[5] = { L'x', L'x', L'x', L'x', 0 };
    EXPECT_TRUE(file.ReadWString(text, 3));
    EXPECT_STREQ(L"abcx", text);
    file.CloseFile();
}

// Damaged packages: each is reported and adds nothing.
TEST_F(PackageTest, DamagedPackagesAreReportedAndAddNothing)
{
    std::vector<uint8_t> good = BuildPackage(L".txt", { Folder(L"Data", { PackageTextFile(L"a.txt", L"hello") }) });
    // Offsets in the good package: key length 0, key 4..13, root count 14, folder name
    // length 18, name 22..31, file count 32, mode 36, opaque 40, name length 48,
    // name 52..63, size 64, data 72..83, sub-folder count 84; 88 bytes in all.
    ASSERT_EQ(88u, good.size());
    // Copies the low bytes of the value into a copy of the good package. On a little-endian
    // machine these come first in memory, so -1 with width 4 writes FF FF FF FF, which reads back
    // as -1.
    auto patched = [&](size_t offset, int64_t value, int width) {
        std::vector<uint8_t> bytes = good;
        memcpy(bytes.data() + offset, &value, width);
        return bytes;
    };
    struct Case {
        const wchar_t*       Name;
        std::vector<uint8_t> Bytes;
    };
    // Each entry breaks a single spot of the layout above. The cut at 86 splits the four-byte
    // count at 84 in half, and the patches at 82 and 62 overwrite the terminators of "hello" and
    // "a.txt". Size 5000 merely exceeds the 88 bytes, whereas the huge size would overflow a check
    // that adds it to an offset.
    std::vector<Case> cases = {
        { L"truncated_header", std::vector<uint8_t>(good.begin(), good.begin() + 10) },
        { L"truncated_data", std::vector<uint8_t>(good.begin(), good.begin() + 80) },
        { L"truncated_last_count", std::vector<uint8_t>(good.begin(), good.begin() + 86) },
        { L"root_count_too_large", patched(14, 1000000, 4) },
        { L"negative_root_count", patched(14, -1, 4) },
        { L"file_count_too_large", patched(32, 0x7FFFFFFF, 4) },
        { L"negative_name_length", patched(48, -4, 4) },
        { L"size_beyond_the_end", patched(64, 5000, 8) },
        { L"negative_size", patched(64, -2, 8) },
        { L"huge_size", patched(64, 0x7FFFFFFFFFFFFFFFll, 8) },
        { L"data_without_terminator", patched(82, 0x4141, 2) },
        { L"name_without_terminator", patched(62, 0x4141, 2) },
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole loop, so each case needs its own folder and its own
        // unmount; otherwise packages and log lines of the case before would be counted again.
        ScratchFolder scratch((std::wstring(L"PackageDamaged_") + c.Name).c_str());
        UnmountDataPackages();
        MakeFolders(L"Data\\Packages");
        WriteBinaryFile(L"Data\\Packages\\bad.zrpk", c.Bytes);
        MountDataPackages();
        EXPECT_FALSE(PackagedFileExists(GetFilePackageList(), L"Data\\a.txt")) << Narrow(c.Name);
        EXPECT_EQ(1u, CountOccurrences(ReadLogText(), "Error! Damaged package <Data\\Packages\\bad.zrpk>")) << Narrow(c.Name);
    }
    // The good bytes themselves mount.
    ScratchFolder scratch(L"PackageDamaged_good");
    UnmountDataPackages();
    MakeFolders(L"Data\\Packages");
    WriteBinaryFile(L"Data\\Packages\\good.zrpk", good);
    MountDataPackages();
    EXPECT_EQ("hello", PackagedText(L"Data\\a.txt"));
    // The unpatched bytes load without an error, which shows that the reports above come from the
    // damage and not from the layout itself.
    EXPECT_EQ(0u, CountOccurrences(ReadLogText(), "Error!"));
}

TEST_F(PackageTest, NamesLongerThanTheCapAreReadAsCapped)
{
    // A folder name length above 127 bytes is read as 127: the rest of the record then
    // no longer lines up, which the bounds checks catch.
    PackageWriter writer;
    writer.Name(L".txt");
    writer.Int32(1);
    // With its terminator this name takes 101 * 2 = 202 bytes. A read of 127 stops in the middle
    // of a character, and the place of the file count then holds the bytes 00 6E 00 6E, a count of
    // 0x6E006E00.
    std::wstring longName(100, L'n');
    writer.Name(longName);
    writer.Int32(0);
    writer.Int32(0);
    ScratchFolder scratch(L"PackageLongName");
    MakeFolders(L"Data\\Packages");
    WriteBinaryFile(L"Data\\Packages\\long.zrpk", writer.Bytes);
    MountDataPackages();
    // Both outcomes are accepted, an empty list or an entry without roots. The first check also
    // keeps Items[0] from being read when the list is empty.
    EXPECT_EQ(0u, GetFilePackageList()->ElementNum() ? GetFilePackageList()->Items[0]->Roots.ElementNum() : 0u);
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(), "Error! Damaged package"));
}

}  // namespace

namespace {

// Runs the package tool that ships beside the tests and waits for it.
int RunMakePackage(const std::wstring& arguments)
{
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring tool(module);
    tool = tool.substr(0, tool.rfind(L'\\')) + L"\\MakePackage.exe";
    // The quotes keep a tool path with spaces together as one argument.
    std::wstring command = L"\"" + tool + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into the command line it is given, so it gets the string's own
    // buffer and not a constant pointer.
    if (!CreateProcessW(tool.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return -1;
    }
    // If the tool is still running after 30 seconds, the exit code read below is STILL_ACTIVE
    // (259). That is not 0, so a stuck tool fails the test instead of blocking it.
    WaitForSingleObject(process.hProcess, 30000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return (int)code;
}

TEST_F(PackageTest, TheToolMakesPackagesTheReaderMounts)
{
    ScratchFolder scratch(L"PackageTool");
    MakeFolders(L"Source\\Data\\Scripts\\Fire");
    WriteFileBytes(L"Source\\Data\\Scripts\\Fire\\OnEndFire.sal", "Value:\t12\r\n");          // UTF-8
    // The length is passed because the text contains zero bytes: two for the mark and two for each
    // of the two characters make 6.
    WriteFileBytes(L"Source\\Data\\Scripts\\Init.SAL", std::string("\xFF\xFE" "A\0:\0", 6));   // UTF-16 with its mark
    WriteFileBytes(L"Source\\Data\\Scripts\\notes.txt", "not packed");
    MakeFolders(L"Data\\Packages");
    ASSERT_EQ(0, RunMakePackage(L".sal Source Data\\Packages\\scripts.zrpk --text"));
    MountDataPackages();

    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"Data\\Scripts\\Fire\\OnEndFire.sal", L"r"));
    EXPECT_TRUE(file.IsPackaged());
    wChar token[FILEIO_TOKEN_CAPACITY];
    int32_t value = 0;
    // LoadTagInt is handed the word already read, so the tag has to be scanned into token first;
    // the call then takes the 12 that follows.
    file.ioScanFile(L"%s", token);
    EXPECT_TRUE(file.LoadTagInt(L"Value:", token, &value));
    EXPECT_EQ(12, value);
    file.CloseFile();
    // The source file ends in .SAL and was still picked for the key ".sal". The byte order mark
    // does not become part of the text.
    EXPECT_EQ("A:", PackagedText(L"Data\\Scripts\\Init.sal"));
    EXPECT_FALSE(PackagedFileExists(GetFilePackageList(), L"Data\\Scripts\\notes.txt"));
}

}  // namespace
