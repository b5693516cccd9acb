/*
 * Exercises the launcher's mod code in Tesrikan: reading a mod's name from its description,
 * unpacking archives, and sorting, loading and rewriting the mod list. Small helpers build
 * descriptions and compound-file archives, sound or deliberately broken, in scratch folders, and
 * the checks look at return values, log lines and the files left on disk. The mod list is static
 * state inside Tesrikan, so the fixture empties it around each test. The last part feeds damaged
 * archives and mod lists through the mutation harness; its callbacks pass results to one another
 * through file-level variables, so an input has to be read before its checks run.
 */
#include "Tesrikan.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "QE_Log.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds a description that is read as 8-bit text, because the letters "TXT" occur in its first
// line. The word " extra" after the name makes sure the reader stops at the blank: for "MyMod" the
// field holds "MyMod extra" and the expected name is "MyMod".
std::string NarrowDescription(const std::string& name)
{
    return "Packed with TXT notes\r\nMod:\r\n{\r\nName:\t" + name + " extra\r\nVersion: 1\r\nAuthor: nobody\r\n}\r\n";
}

// Gives the raw UTF-16 bytes of the text without a terminator, two per character on Windows, so a
// description reaches the reader just as it would lie in a file.
std::string WideBytes(const std::wstring& text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// One element of an archive built by MakeArchive. The defaults describe a sound stream: a 520-byte
// path, which is 260 wide characters, followed by the content. The last three fields each break
// that layout in one way.
struct ArchiveEntry {
    std::wstring StoredPath;                   // the 520-byte path at the start of the stream
    std::string  Content;
    int          PathBytes = 520;              // fewer: a stream that ends inside its path
    bool         Unterminated = false;         // a path that fills all 260 characters
    bool         Storage = false;              // a sub-storage instead of a stream
};

// Writes a compound file with one element per entry, named "Element0", "Element1" and so on in
// entry order; SetStreamSize relies on these names. The mod's own path lies inside the stream, not
// in the element's name. Returns false as soon as the file or one of its elements cannot be
// created.
bool MakeArchive(const std::wstring& path, const std::vector<ArchiveEntry>& entries)
{
    IStorage* storage = nullptr;
    if (FAILED(StgCreateDocfile(path.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage))) {
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < entries.size() && ok; i++) {
        std::wstring name = L"Element" + std::to_wstring(i);
        // A sub-storage carries neither path nor content. It is there to check that the readers do
        // not take it for a stream.
        if (entries[i].Storage) {
            IStorage* sub = nullptr;
            ok = SUCCEEDED(storage->CreateStorage(name.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                                  0, &sub));
            if (ok) {
                sub->Release();
            }
            continue;
        }
        IStream* stream = nullptr;
        ok = SUCCEEDED(storage->CreateStream(name.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                             &stream));
        if (!ok) {
            break;
        }
        wchar_t stored[260] = {};
        // At most 259 characters are copied into the zeroed buffer, so the last one stays zero and
        // the path is terminated unless the entry asks otherwise.
        wcsncpy(stored, entries[i].StoredPath.c_str(), 259);
        // Replaces the whole path by 260 letters, so StoredPath plays no part for such an entry
        // and no terminator is found within the 520 bytes.
        if (entries[i].Unterminated) {
            for (int c = 0; c < 260; c++) {
                stored[c] = L'a';
            }
        }
        ULONG written = 0;
        stream->Write(stored, (ULONG)entries[i].PathBytes, &written);
        // Content is written only behind a full path. With PathBytes at 100 the stream is 100
        // bytes long and ends inside its path, and Content is ignored.
        if (entries[i].PathBytes == 520) {
            stream->Write(entries[i].Content.data(), (ULONG)entries[i].Content.size(), &written);
        }
        // The stream is released before the storage is committed and closed, so the finished file
        // can be opened again by the code under test.
        stream->Release();
    }
    storage->Commit(STGC_DEFAULT);
    storage->Release();
    return ok;
}

// Returns the name as a std::string, so checks compare and print text and not an array's address.
std::string NameOf(const ModListEntry& entry)
{
    return entry.Name;
}

// Gives each test an engine root, COM and an empty mod list. The list and the engine object are
// global and outlive a test, so whatever one test leaves there would otherwise reach the next.
class LauncherModTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because the next lines write to QEngine.
        EnsureEngineRoot();
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        QEngine->UseModOverride = 0;
        Tesrikan::Release_mods_list();
    }
    void TearDown() override
    {
        // The list is emptied here as well, so no entries of this test survive when a test that
        // does not use this fixture runs next.
        Tesrikan::Release_mods_list();
        CoUninitialize();
    }
};

// ---------------------------------------------------------------------------------

TEST_F(LauncherModTest, DescriptionsFollowTheTxtRuleAndTheNameWord)
{
    struct Case {
        const char* What;
        std::string Bytes;
        int         Result;
        const char* Name;
        const char* LogLine;
    };
    // Longer than the name buffer takes: 300 letters must be cut to 259 plus the terminator,
    // without a failure.
    const std::string longName(300, 'x');
    // The rows pin down the header's markers. Without "TXT" the bytes are paired into UTF-16
    // units, so "Mo" becomes one character and the start marker is never found. The line break
    // after "{" belongs to the start marker and cannot also begin the end marker, which is why an
    // empty header fails with "header end". A non-ASCII letter is narrowed to a single byte, é to
    // 0xE9.
    const Case cases[] = {
        { "8-bit with TXT", NarrowDescription("MyMod"), 0, "MyMod", nullptr },
        { "8-bit, lower-case txt in a file name", "a.txt\r\nMod:\r\n{\r\nName: \tLower\r\n}\r\n", 0, "Lower", nullptr },
        { "8-bit without the letters is taken as UTF-16", "Mod:\r\n{\r\nName:\tMyMod\r\n}\r\n", 1, "",
          "Error! Could not find mod header start! Function :Tesrikan::Get_details_from_file" },
        { "no blank after the colon", "TXT\r\nMod:\r\n{\r\nName:MyMod\r\n}\r\n", 1, "",
          "Error! Mod name does not exist! Function :Tesrikan::Get_details_from_file" },
        { "no end marker", "TXT\r\nMod:\r\n{\r\nName:\tMyMod\r\n", 1, "",
          "Error! Could not find mod header end! Function :Tesrikan::Get_details_from_file" },
        { "no name field", "TXT\r\nMod:\r\n{\r\nTitle:\tMyMod\r\n}\r\n", 1, "",
          "Error! \"Name\" field does not exist in mod header! Function :Tesrikan::Get_details_from_file" },
        { "UTF-16", WideBytes(L"Mod:\r\n{\r\nName:\tWideMod\r\n}\r\n"), 0, "WideMod", nullptr },
        { "UTF-16 with a non-ASCII letter", WideBytes(L"Mod:\r\n{\r\nName:\tCaf\u00e9\r\n}\r\n"), 0, "Caf\xe9", nullptr },
        { "start marker cut short", "TXT\r\nMod:\r\n{", 1, "",
          "Error! Could not find mod header start! Function :Tesrikan::Get_details_from_file" },
        { "end marker overlapping the start", "TXT Mod:\r\n{\r\n}\r\n", 1, "",
          "Error! Could not find mod header end! Function :Tesrikan::Get_details_from_file" },
        { "a name of 300 letters keeps 259", NarrowDescription(longName), 0, nullptr, nullptr },
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a line logged by an earlier case cannot satisfy a
        // later one.
        LogCapture log;
        char name[TESRIKAN_NAME_BYTES];
        // Filled with a letter and no terminator, so a failing read that leaves the buffer alone
        // is noticed: the failing cases expect an empty string, which the reader has to write
        // itself.
        memset(name, 'Z', sizeof(name));
        int result = Tesrikan::Get_details_from_file(reinterpret_cast<const uint8_t*>(c.Bytes.data()), c.Bytes.size(),
                                                     name);
        EXPECT_EQ(result, c.Result) << c.What;
        // A null Name marks the long-name case, whose expected value is 259 letters and is built
        // here instead of in the table.
        if (c.Name) {
            EXPECT_STREQ(name, c.Name) << c.What;
        } else {
            EXPECT_EQ(std::string(name), std::string(259, 'x')) << c.What;
        }
        if (c.LogLine) {
            EXPECT_TRUE(log.Contains(c.LogLine)) << c.What << "\n" << log.Text();
        }
    }
}

TEST_F(LauncherModTest, ArchivesGiveTheirDescriptionsName)
{
    ScratchFolder scratch(L"ArchiveNames");
    struct Case {
        const char*               What;
        std::vector<ArchiveEntry> Entries;
        int                       Result;
        const char*               Name;
        const char*               LogLine;
    };
    const std::string body = NarrowDescription("Packed");
    const std::string seventy = "TXTMod:\r\n{\r\nName:\tX\r\n}\r\n" + std::string(70 - 25, ' ');
    // The description is found by the extension of the path stored in the stream, in either letter
    // case and at any position among the elements. The refusals differ in their log line: nothing
    // usable found, a path that cannot be read, or no first element at all.
    const Case cases[] = {
        { "description after a data file", { { L"Packed\\a.dat", "data" }, { L"Packed.zrwm", body } }, 0, "Packed",
          nullptr },
        { "upper-case extension", { { L"PACKED.ZRWM", body } }, 0, "Packed", nullptr },
        { "only a sub-storage", { { L"", "", 520, false, true } }, 1, "",
          "Error finding zrwm file in mod archive :" },
        { "description of exactly 70 bytes", { { L"Packed.zrwm", seventy } }, 1, "",
          "Error finding zrwm file in mod archive :" },
        { "stream shorter than its path", { { L"Packed.zrwm", body, 100 } }, 1, "",
          "Error reading path from stream :" },
        { "path without its terminator", { { L"Packed.zrwm", body, 520, true } }, 1, "",
          "Error reading path from stream :" },
        { "empty archive", {}, 1, "", "Error getting 1st element in mod archive :" },
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case gets its own file, Archive0.zrwma, Archive1.zrwma and so on, so a case never
        // meets the archive of another.
        std::wstring path = L"Archive" + std::to_wstring(index++) + L".zrwma";
        ASSERT_TRUE(MakeArchive(path, c.Entries)) << c.What;
        LogCapture log;
        // Starts with text in it, so a refused archive passes only if the reader clears the name.
        char name[TESRIKAN_NAME_BYTES] = "stale";
        EXPECT_EQ(Tesrikan::Get_details_from_archive(path.c_str(), name), c.Result) << c.What;
        EXPECT_STREQ(name, c.Name) << c.What;
        if (c.LogLine) {
            EXPECT_TRUE(log.Contains(c.LogLine)) << c.What << "\n" << log.Text();
        }
    }

    // A read-only archive, and one that is no compound file at all.
    ASSERT_TRUE(MakeArchive(L"ReadOnly.zrwma", { { L"Packed.zrwm", body } }));
    // Reading a name must not ask for write access, or an archive marked read-only would be
    // refused. The attribute is taken off again below so that the file can be deleted.
    SetFileAttributesW(L"ReadOnly.zrwma", FILE_ATTRIBUTE_READONLY);
    char name[TESRIKAN_NAME_BYTES] = {};
    EXPECT_EQ(Tesrikan::Get_details_from_archive(L"ReadOnly.zrwma", name), 0);
    EXPECT_STREQ(name, "Packed");
    SetFileAttributesW(L"ReadOnly.zrwma", FILE_ATTRIBUTE_NORMAL);

    // The content is a valid description, but without the compound-file structure around it. The
    // refusal therefore comes from opening the archive, not from reading the text.
    ASSERT_TRUE(WriteFileBytes(L"Plain.zrwma", body));
    LogCapture log;
    EXPECT_EQ(Tesrikan::Get_details_from_archive(L"Plain.zrwma", name), 1);
    EXPECT_TRUE(log.Contains("Error opening mod archive :Plain.zrwma")) << log.Text();
}

TEST_F(LauncherModTest, UnpackingWritesBelowTheArchiveFolderOnly)
{
    ScratchFolder scratch(L"Unpack");
    MakeFolders(L"Mods");
    // Stored paths are relative to the folder the archive lies in: "Deep.zrwm" lands in Mods
    // beside the archive, and "Deep\Maps\One\Map.lev" needs two folders below Deep that the unpack
    // has to create.
    ASSERT_TRUE(MakeArchive(L"Mods\\Deep.zrwma", { { L"Deep.zrwm", NarrowDescription("Deep") },
                                                   { L"Deep\\Maps\\One\\Map.lev", "level" },
                                                   { L"Deep\\Readme.txt", "first" } }));
    ASSERT_EQ(Tesrikan::Unpack_mod(L"Mods\\Deep.zrwma"), 0);
    EXPECT_EQ(ReadFileBytes(L"Mods\\Deep\\Maps\\One\\Map.lev"), "level");
    EXPECT_EQ(ReadFileBytes(L"Mods\\Deep\\Readme.txt"), "first");
    EXPECT_EQ(ReadFileBytes(L"Mods\\Deep.zrwm"), NarrowDescription("Deep"));

    // A second unpack replaces what the archive holds and leaves the rest.
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Deep\\Mine.txt", "mine"));
    ASSERT_TRUE(MakeArchive(L"Mods\\Deep.zrwma", { { L"Deep\\Readme.txt", "second" } }));
    ASSERT_EQ(Tesrikan::Unpack_mod(L"Mods\\Deep.zrwma"), 0);
    EXPECT_EQ(ReadFileBytes(L"Mods\\Deep\\Readme.txt"), "second");
    EXPECT_EQ(ReadFileBytes(L"Mods\\Deep\\Mine.txt"), "mine");

    // A stored path that must be refused. Outside is null for device names, since opening one
    // leaves no file to look for.
    struct Hostile {
        const wchar_t* Stored;
        const wchar_t* Outside;                // where the file would have gone
    };
    // Paths are resolved from Mods, so "Deep\..\..\Escaped.txt" goes into Deep, back to Mods and
    // then up to the scratch folder, where Escaped.txt would appear. Other rows use forward
    // slashes, a rooted path, a drive with and without a backslash, a colon that names a hidden
    // stream of an existing file, a folder of three dots and an empty path part.
    const Hostile hostile[] = {
        { L"..\\Escaped.txt", L"Escaped.txt" },
        { L"Deep\\..\\..\\Escaped.txt", L"Escaped.txt" },
        { L"../Escaped.txt", L"Escaped.txt" },
        { L"\\Escaped.txt", L"\\Escaped.txt" },
        { L"C:\\Escaped.txt", L"C:\\Escaped.txt" },
        { L"C:Escaped.txt", L"Escaped.txt" },
        { L"Deep\\Readme.txt:hidden", L"Mods\\Deep\\Readme.txt:hidden" },
        { L"Deep\\...\\Escaped.txt", L"Escaped.txt" },
        { L"Deep\\\\Escaped.txt", L"\\Escaped.txt" },
        // Device names, alone, with an extension or as a folder: never opened.
        { L"NUL", nullptr },
        { L"CON", nullptr },
        { L"Deep\\COM1", nullptr },
        { L"AUX", nullptr },
        { L"CON.txt", nullptr },
        { L"Deep\\lpt9.dat", nullptr },
        { L"Deep\\PRN\\Escaped.txt", nullptr },
    };
    for (const Hostile& h : hostile) {
        ASSERT_TRUE(MakeArchive(L"Mods\\Bad.zrwma", { { h.Stored, "bad" } }));
        LogCapture log;
        EXPECT_EQ(Tesrikan::Unpack_mod(L"Mods\\Bad.zrwma"), 1) << Narrow(h.Stored);
        EXPECT_TRUE(log.Contains("Error reading file path stored in archive! Function : Tesrikan::Unpack_file"))
            << log.Text();
        EXPECT_TRUE(log.Contains("Error unpacking mod archive : Mods\\Bad.zrwma")) << log.Text();
        if (h.Outside) {
            // The packed content is "bad", so an empty read means that nothing was written at the
            // place the path points to.
            EXPECT_EQ(ReadFileBytes(h.Outside), "") << Narrow(h.Stored);
        }
    }
    // Names that only begin like a device are ordinary files.
    ASSERT_TRUE(MakeArchive(L"Mods\\Near.zrwma", { { L"Deep\\CONSOLE.txt", "c" }, { L"Deep\\COMMA", "z" },
                                                   { L"Deep\\NULL\\a.txt", "n" } }));
    ASSERT_EQ(Tesrikan::Unpack_mod(L"Mods\\Near.zrwma"), 0);
    EXPECT_EQ(ReadFileBytes(L"Mods\\Deep\\CONSOLE.txt"), "c");
    EXPECT_EQ(ReadFileBytes(L"Mods\\Deep\\COMMA"), "z");
    EXPECT_EQ(ReadFileBytes(L"Mods\\Deep\\NULL\\a.txt"), "n");
    // Still the text of the second unpack: none of the refused archives touched the file that was
    // already there.
    EXPECT_EQ(ReadFileBytes(L"Mods\\Deep\\Readme.txt"), "second");

    // Streams cut inside their path, paths without an end, and a path so long that the
    // destination cannot hold it.
    const std::vector<ArchiveEntry> broken[] = {
        { { L"Deep\\Cut.txt", "x", 300 } },
        { { L"Deep\\Cut.txt", "x", 520, true } },
    };
    // Both entries share the same file name, so the single check after the loop covers them
    // together.
    for (const auto& entries : broken) {
        ASSERT_TRUE(MakeArchive(L"Mods\\Bad.zrwma", entries));
        LogCapture log;
        EXPECT_EQ(Tesrikan::Unpack_mod(L"Mods\\Bad.zrwma"), 1);
        EXPECT_TRUE(log.Contains("Error reading file path stored in archive!")) << log.Text();
    }
    EXPECT_EQ(ReadFileBytes(L"Mods\\Deep\\Cut.txt"), "");
}

// The archive with the size of its stream "Element<index>" set to size in its directory
// entry (128-byte entries: the UTF-16 name first, the 64-bit size at offset 120).
bool SetStreamSize(const std::wstring& path, int index, uint64_t size)
{
    std::string bytes = ReadFileBytes(path);
    // The pattern includes the terminating zero, so "Element1" cannot match the beginning of
    // "Element10".
    const std::wstring name = L"Element" + std::to_wstring(index);
    const std::string pattern(reinterpret_cast<const char*>(name.c_str()), (name.size() + 1) * sizeof(wchar_t));
    const size_t at = bytes.find(pattern);
    // Directory entries start at multiples of 128 bytes. A match elsewhere is not an entry, and a
    // match too close to the end has no room for the size field, so the test fails here instead of
    // damaging some other bytes.
    if (at == std::string::npos || at % 128 != 0 || at + 128 > bytes.size()) {
        return false;
    }
    // Only the recorded size changes. The stream's real data and the length of the file stay as
    // they were, which makes the size a false claim.
    memcpy(&bytes[at + 120], &size, sizeof(size));
    return WriteFileBytes(path, bytes);
}

TEST_F(LauncherModTest, SizesPastTheFileAreRefusedBeforeTheArchiveIsRead)
{
    ScratchFolder scratch(L"HostileSizes");
    MakeFolders(L"Mods");
    // Each size is far larger than the small archive. They cover the largest 32-bit value, the
    // largest signed 32-bit value and a moderate size that no overflow check would catch.
    const uint64_t sizes[] = { 0xFFFFFFFFull, 0x7FFFFFFFull, 5000000 };
    for (uint64_t size : sizes) {
        ASSERT_TRUE(MakeArchive(L"Mods\\Big.zrwma", { { L"Big.zrwm", NarrowDescription("Big") },
                                                      { L"Big\\Data.bin", std::string(700, 'd') } }));
        // Index 1 is the data file; the description in stream 0 stays sound. The name read must
        // fail all the same, so the sizes are checked for the whole file before any stream is
        // used.
        ASSERT_TRUE(SetStreamSize(L"Mods\\Big.zrwma", 1, size));
        LogCapture log;
        char name[TESRIKAN_NAME_BYTES] = {};
        EXPECT_EQ(Tesrikan::Get_details_from_archive(L"Mods\\Big.zrwma", name), 1) << size;
        EXPECT_EQ(Tesrikan::Unpack_mod(L"Mods\\Big.zrwma"), 1) << size;
        EXPECT_TRUE(log.Contains("Error! Compound file <Mods\\Big.zrwma> is damaged")) << log.Text();
        EXPECT_TRUE(log.Contains("Error opening mod archive : Mods\\Big.zrwma")) << log.Text();
        EXPECT_EQ(ReadFileBytes(L"Mods\\Big\\Data.bin"), "");
        // The description comes first in the archive and is intact, so finding it on disk would
        // mean that the unpack had begun before the sizes were checked.
        EXPECT_EQ(ReadFileBytes(L"Mods\\Big.zrwm"), "");
    }
}

// ---------------------------------------------------------------------------------

void SetList(const std::vector<std::pair<uint32_t, int32_t>>& activeAndOrder)
{
    // Drops the list of the previous case first, because the lines below overwrite the pointer and
    // the count.
    Tesrikan::Release_mods_list();
    Tesrikan::ModCount = (int)activeAndOrder.size();
    Tesrikan::ModList = new ModListEntry[activeAndOrder.size()];
    // Zeroes the entries so that the fields not set below have known values.
    memset(Tesrikan::ModList, 0, activeAndOrder.size() * sizeof(ModListEntry));
    for (size_t i = 0; i < activeAndOrder.size(); i++) {
        // The name records the starting position, M0, M1 and so on, which lets the expected lists
        // show where each entry moved.
        snprintf(Tesrikan::ModList[i].Name, TESRIKAN_NAME_BYTES, "M%d", (int)i);
        Tesrikan::ModList[i].Active = activeAndOrder[i].first;
        Tesrikan::ModList[i].Order = activeAndOrder[i].second;
    }
}

TEST_F(LauncherModTest, SortingPutsActiveModsFirstByOrder)
{
    struct Case {
        std::vector<std::pair<uint32_t, int32_t>> List;
        std::vector<std::string>                  Names;    // after sorting
        std::vector<int32_t>                      Orders;
    };
    // Active mods are renumbered from 1 without gaps, and inactive ones get -1. In the first row
    // the orders 3, 0 and 1 give M2, M0, M1: an active mod with order 0 goes behind those with a
    // positive one. In the third row the Active value 7 counts as active and is stored back as 1.
    // The last row sorts an empty list.
    const Case cases[] = {
        { { { 1, 3 }, { 1, 0 }, { 1, 1 } }, { "M2", "M0", "M1" }, { 1, 2, 3 } },
        { { { 0, 5 }, { 0, 2 }, { 1, 7 } }, { "M2", "M1", "M0" }, { 1, -1, -1 } },
        { { { 7, 2 }, { 0, 1 }, { 1, 1 } }, { "M2", "M0", "M1" }, { 1, 2, -1 } },
        { {}, {}, {} },
    };
    for (const Case& c : cases) {
        SetList(c.List);
        Tesrikan::Sort_mods_list();
        ASSERT_EQ(Tesrikan::ModCount, (int)c.Names.size());
        for (int i = 0; i < Tesrikan::ModCount; i++) {
            EXPECT_EQ(NameOf(Tesrikan::ModList[i]), c.Names[i]);
            EXPECT_EQ(Tesrikan::ModList[i].Order, c.Orders[i]);
            // The expected flag follows from the expected order, since a positive order belongs to
            // an active mod and -1 to an inactive one.
            EXPECT_EQ(Tesrikan::ModList[i].Active, c.Orders[i] > 0 ? 1u : 0u);
        }
    }
}

// Sets up one mod for each way disk and old list can differ. Both has folder, description and
// archive; Bare has no archive; Packed has only an archive; Empty and Lost lack a filled folder;
// Gone is known only to the old file. Just the first three may be listed.
TEST_F(LauncherModTest, LoadMergesDiskAndPreviousListAndRewritesTheFile)
{
    ScratchFolder scratch(L"ModListMerge");
    MakeFolders(L"Mods\\Both");
    MakeFolders(L"Mods\\Bare");
    MakeFolders(L"Mods\\Empty");
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Both\\a.dat", "a"));
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Bare\\a.dat", "a"));
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Both.zrwm", NarrowDescription("Both")));
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Bare.zrwm", NarrowDescription("Bare")));
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Empty.zrwm", NarrowDescription("Empty")));   // folder empty: not listed
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Lost.zrwm", NarrowDescription("Lost")));     // no folder
    // The archive's file name differs from the mod's name on purpose: it must be matched to the
    // unpacked mod by the name in its description.
    ASSERT_TRUE(MakeArchive(L"Mods\\BothPack.zrwma", { { L"Both.zrwm", NarrowDescription("Both") } }));
    ASSERT_TRUE(MakeArchive(L"Mods\\Packed.zrwma", { { L"Packed.zrwm", NarrowDescription("Packed") } }));
    // The records are not in load order: Packed 1, Bare 3, Both 2, Gone 4. With Packed inactive
    // and Gone dropped, Both moves from 2 to 1 and Bare from 3 to 2.
    ASSERT_TRUE(WriteFileBytes(L"Mods\\ModList.mdb",
                               "ModCount:\t4\r\n"
                               "Mod:\r\n{\r\n\tName:\tPacked\r\n\tActive:\t1\r\n\tOrder:\t1\r\n\tUpdateTime:\t5\r\n"
                               "\tSteamID:\t12345678901234\r\n}\r\n"
                               "Mod:\r\n{\r\n\tName:\tBare\r\n\tActive:\t1\r\n\tOrder:\t3\r\n\tUpdateTime:\t6\r\n"
                               "\tSteamID:\t7\r\n}\r\n"
                               "Mod:\r\n{\r\n\tName:\tBoth\r\n\tActive:\t1\r\n\tOrder:\t2\r\n\tUpdateTime:\t0\r\n"
                               "\tSteamID:\t0\r\n}\r\n"
                               "Mod:\r\n{\r\n\tName:\tGone\r\n\tActive:\t1\r\n\tOrder:\t4\r\n\tUpdateTime:\t0\r\n"
                               "\tSteamID:\t0\r\n}\r\n"));
    ASSERT_EQ(Tesrikan::Load_mods_list(), 0);
    ASSERT_EQ(Tesrikan::ModCount, 3);
    const ModListEntry* list = Tesrikan::ModList;
    EXPECT_STREQ(list[0].Name, "Both");
    EXPECT_STREQ(list[0].ArchivePath, L"Mods\\BothPack.zrwma");
    EXPECT_EQ(list[0].Unpacked, 1);
    EXPECT_EQ(list[0].Order, 1);
    EXPECT_STREQ(list[1].Name, "Bare");
    EXPECT_STREQ(list[1].ArchivePath, L"");
    EXPECT_EQ(list[1].Order, 2);
    EXPECT_EQ(list[1].UpdateTime, 6u);
    // Active in the old file but only packed: listed inactive, its id kept.
    EXPECT_STREQ(list[2].Name, "Packed");
    EXPECT_EQ(list[2].Active, 0u);
    EXPECT_EQ(list[2].Order, -1);
    EXPECT_EQ(list[2].SteamID, 12345678901234ull);
    EXPECT_EQ(list[2].Unpacked, 0);

    // The rewritten file follows the sorted list and holds the new orders, while update times and
    // ids come over from the old records.
    const std::string expected =
        "ModCount:\t3\r\n"
        "Mod:\r\n{\r\n\tName:\tBoth\r\n\tActive:\t1\r\n\tOrder:\t1\r\n\tUpdateTime:\t0\r\n\tSteamID:\t0\r\n}\r\n"
        "Mod:\r\n{\r\n\tName:\tBare\r\n\tActive:\t1\r\n\tOrder:\t2\r\n\tUpdateTime:\t6\r\n\tSteamID:\t7\r\n}\r\n"
        "Mod:\r\n{\r\n\tName:\tPacked\r\n\tActive:\t0\r\n\tOrder:\t-1\r\n\tUpdateTime:\t5\r\n"
        "\tSteamID:\t12345678901234\r\n}\r\n";
    EXPECT_EQ(ReadFileBytes(L"Mods\\ModList.mdb"), expected);

    // Read back: the same list again.
    ASSERT_EQ(Tesrikan::Load_mods_list(), 0);
    EXPECT_EQ(ReadFileBytes(L"Mods\\ModList.mdb"), expected);
}

// A mod's name decides which folder it stands for, so a name that climbs out of Mods or names a
// device must not enter the list, whether it comes from a loose description or an archive. Such a
// mod is skipped with a log line and the load itself still succeeds.
TEST_F(LauncherModTest, AModNamedOutsideTheModsFolderIsLeftOutOfTheList)
{
    ScratchFolder scratch(L"ModListUnsafe");
    MakeFolders(L"Mods\\Evil");
    MakeFolders(L"Mods\\Good");
    // The Evil folder is filled so that its mod is turned down for its name and not for an empty
    // folder.
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Evil\\a.dat", "a"));
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Good\\a.dat", "a"));
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Evil.zrwm", NarrowDescription("..\\..\\Data")));
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Good.zrwm", NarrowDescription("Good")));
    ASSERT_TRUE(MakeArchive(L"Mods\\Device.zrwma", { { L"Device.zrwm", NarrowDescription("NUL") } }));
    ASSERT_TRUE(WriteFileBytes(L"Mods\\ModList.mdb",
                               "ModCount:\t2\r\n"
                               "Mod:\r\n{\r\n\tName:\t..\\..\\Data\r\n\tActive:\t1\r\n\tOrder:\t1\r\n\tUpdateTime:\t0\r\n"
                               "\tSteamID:\t0\r\n}\r\n"
                               "Mod:\r\n{\r\n\tName:\tGood\r\n\tActive:\t1\r\n\tOrder:\t2\r\n\tUpdateTime:\t0\r\n"
                               "\tSteamID:\t0\r\n}\r\n"));
    LogCapture log;
    ASSERT_EQ(Tesrikan::Load_mods_list(), 0);
    ASSERT_EQ(Tesrikan::ModCount, 1);
    EXPECT_STREQ(Tesrikan::ModList[0].Name, "Good");
    EXPECT_EQ(Tesrikan::ModList[0].Active, 1u);
    EXPECT_TRUE(log.Contains("Error! mod name <..\\..\\Data> is not a folder of Mods")) << log.Text();
    EXPECT_TRUE(log.Contains("Error! mod name <NUL> is not a folder of Mods")) << log.Text();
    const std::string written = ReadFileBytes(L"Mods\\ModList.mdb");
    // The search is for "Data" with a capital letter, which none of the file's own keys contains,
    // so a match could only come from the refused name.
    EXPECT_EQ(written.find("Data"), std::string::npos) << written;
    EXPECT_NE(written.find("ModCount:\t1\r\n"), std::string::npos) << written;
}

TEST_F(LauncherModTest, BadListsAndFoldersFailTheLoad)
{
    {
        // Each block has its own scratch folder, so a later case does not see the files of an
        // earlier one. Here there is no Mods folder at all.
        ScratchFolder scratch(L"NoMods");
        LogCapture log;
        EXPECT_EQ(Tesrikan::Load_mods_list(), 1);
        EXPECT_EQ(Tesrikan::ModCount, 0);
        EXPECT_TRUE(log.Contains("Error searching \"Mods\" directory! Function :Tesrikan::Load_mods_list"));
    }
    {
        ScratchFolder scratch(L"NoUpdateTime");
        MakeFolders(L"Mods\\Bare");
        ASSERT_TRUE(WriteFileBytes(L"Mods\\Bare\\a.dat", "a"));
        ASSERT_TRUE(WriteFileBytes(L"Mods\\Bare.zrwm", NarrowDescription("Bare")));
        // The first record lacks its update time and the second has one. A search running past the
        // first record's closing brace would find the 9 of the other mod and load a wrong value
        // instead of failing.
        const std::string file = "ModCount:\t2\r\n"
                                 "Mod:\r\n{\r\n\tName:\tBare\r\n\tActive:\t1\r\n\tOrder:\t1\r\n\tSteamID:\t0\r\n}\r\n"
                                 "Mod:\r\n{\r\n\tName:\tOther\r\n\tActive:\t1\r\n\tOrder:\t2\r\n\tUpdateTime:\t9\r\n"
                                 "\tSteamID:\t0\r\n}\r\n";
        ASSERT_TRUE(WriteFileBytes(L"Mods\\ModList.mdb", file));
        LogCapture log;
        EXPECT_EQ(Tesrikan::Load_mods_list(), 1);
        EXPECT_EQ(Tesrikan::ModCount, 0);
        EXPECT_TRUE(log.Contains("Error finding mod update time in mod database list!")) << log.Text();
        // A failed load must leave the old list file untouched, so the player's order and ids are
        // not lost.
        EXPECT_EQ(ReadFileBytes(L"Mods\\ModList.mdb"), file);
    }
    {
        ScratchFolder scratch(L"EmptyMods");
        MakeFolders(L"Mods");
        // One archive without a description fails the whole load, not just its own entry.
        ASSERT_TRUE(MakeArchive(L"Mods\\Bad.zrwma", { { L"x.dat", "no description" } }));
        LogCapture log;
        EXPECT_EQ(Tesrikan::Load_mods_list(), 1);
        EXPECT_TRUE(log.Contains("Error getting zrwm file from archive :Bad.zrwma")) << log.Text();
        DeleteFileW(L"Mods\\Bad.zrwma");
        // With the bad archive gone the same folder loads: an empty Mods folder is no error and
        // gives a file with a count of 0.
        EXPECT_EQ(Tesrikan::Load_mods_list(), 0);
        EXPECT_EQ(ReadFileBytes(L"Mods\\ModList.mdb"), "ModCount:\t0\r\n");
    }
}


// ---------------------------------------------------------------------------------
// The mutation harness's rows for the mod archives (the engine's harness program does
// not link the launcher). Each row damages a small archive, or the stored path table of
// its streams, and checks every input: refused with the archive's failure line, or read
// as a valid archive, and in both cases nothing written outside the archive's folder.
// The archive's failure lines are its own fixed texts (none begins "Error!"): a refused
// name read always ends with its "Function :" line, a refused unpack always names
// "mod archive : <path>". An unpack is not transactional (files before a refused
// stream stay), so only the folders around the archive's must stay as they were.
// ---------------------------------------------------------------------------------

const wchar_t* const MutatedArchive = L"A\\B\\Mods\\Small.zrwma";
// The archive lies three folders below the scratch folder, so a path that climbs up to three
// levels still ends where Outside lists it.
const wchar_t* const ModsFolder     = L"A\\B\\Mods";

// Every file and folder below root, with its size, leaving out the folder skipped.
void ListTree(const std::wstring& root, const std::wstring& skipped, std::string& out)
{
    // An empty root means the working folder itself and is searched with a bare "*", since "\*"
    // would list the root of the drive.
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((root.empty() ? std::wstring(L"*") : root + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") {
            continue;
        }
        const std::wstring path = root.empty() ? name : root + L"\\" + name;
        // The log lies in the working folder and grows with every input.
        if (_wcsicmp(path.c_str(), skipped.c_str()) == 0 || _wcsicmp(path.c_str(), GetLogFileName()) == 0) {
            continue;
        }
        // One line per entry, with the size after the last blank. UnpackedFilesFitTheArchive
        // depends on that order to get the size back.
        out += Narrow(path) + " " + std::to_string(entry.nFileSizeLow) + "\n";
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ListTree(path, skipped, out);
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

// What lies outside the archive's folder: the scratch folder (two folders above the
// archive's and everything beside it).
std::string Outside()
{
    std::string out;
    ListTree(L"", ModsFolder, out);
    return out;
}

// The listing outside the archive's folder before the input, for the checks of a read.
std::string OutsideBefore;

::testing::AssertionResult NothingWrittenOutside()
{
    // Compares names and sizes as text with the listing taken before the input, so a new, missing
    // or resized file or folder shows up as a difference.
    const std::string now = Outside();
    if (now == OutsideBefore) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "written outside the archive's folder:\n" << OutsideBefore << "->\n" << now;
}

// The files an unpack wrote below the archive's folder: each holds no more bytes than
// the archive, so none was filled from anywhere else.
::testing::AssertionResult UnpackedFilesFitTheArchive(size_t archiveBytes)
{
    std::string listing;
    // The second argument is empty, so no folder is skipped. The archive itself is listed too and
    // passes, because its size equals the limit and only larger files fail.
    ListTree(ModsFolder, L"", listing);
    size_t at = 0;
    while (at < listing.size()) {
        const size_t end = listing.find('\n', at);
        const std::string line = listing.substr(at, end - at);
        // Takes the number after the last blank, as names may hold blanks themselves. For
        // "A\B\Mods\Small\COMA.txt 11" it gives 11, the length of "packed text".
        const size_t size = (size_t)atoll(line.c_str() + line.rfind(' ') + 1);
        if (size > archiveBytes) {
            return ::testing::AssertionFailure() << line << ": more bytes than the archive's " << archiveBytes;
        }
        at = end + 1;
    }
    return ::testing::AssertionSuccess();
}

// The same small mod in two forms: the entries, for rebuilding it with damaged paths, and the
// finished file, for damaging its bytes.
struct ArchiveSeed {
    std::vector<ArchiveEntry> Entries;
    std::string               Bytes;           // the archive file
};

// A small mod: its description and two packed files, one in a sub-folder, with names a
// single damaged byte turns into a device name ("COMA" -> "COM1") or a way up.
const ArchiveSeed& Seed()
{
    // Built once, on first use, in the working folder of that moment. The temporary folder is
    // deleted straight away, so it does not turn up in the listings that are compared.
    static ArchiveSeed seed = [] {
        ArchiveSeed made;
        made.Entries = { { L"Small.zrwm", NarrowDescription("Small") },
                         { L"Small\\COMA.txt", "packed text" },
                         { L"Small\\-,\\Part.dat", std::string(40, 'p') } };
        MakeFolders(L"SeedArchive");
        MakeArchive(L"SeedArchive\\Small.zrwma", made.Entries);
        made.Bytes = ReadFileBytes(L"SeedArchive\\Small.zrwma");
        DeleteTree(L"SeedArchive");
        return made;
    }();
    return seed;
}

// The stored path table: each stream's 520-byte path in a row.
std::string StoredPathTable(const std::vector<ArchiveEntry>& entries)
{
    std::string table;
    for (const ArchiveEntry& entry : entries) {
        // Laid out exactly as MakeArchive writes a path, zero-filled to 520 bytes. Three entries
        // give a table of 1560 bytes, with entry i at i * 520.
        wchar_t stored[260] = {};
        wcsncpy(stored, entry.StoredPath.c_str(), 259);
        table.append(reinterpret_cast<const char*>(stored), sizeof(stored));
    }
    return table;
}

// Empties the archive's folder and writes the input there as the archive.
bool PlaceArchive(const std::string& bytes)
{
    // The folder is deleted first, so files unpacked from the previous input cannot be counted for
    // this one.
    DeleteTree(ModsFolder);
    MakeFolders(ModsFolder);
    return WriteFileBytes(MutatedArchive, bytes);
}

// Holds the name between the read and the checks that follow it. It is a global because the
// table's lambdas capture nothing.
char ReadName[TESRIKAN_NAME_BYTES];

// The table of archive inputs, with the name read, the unpack of a damaged file and the unpack
// with damaged paths. Each row brings its sound input, the read, the checks and the text that a
// refusal has to log. RunArchiveReader picks a row by its name.
const std::vector<MutationReader>& ArchiveReaders()
{
    static const std::vector<MutationReader> readers = {
        // The name read: a refusal leaves the name empty and writes nothing; a read name is
        // one word of 1 to 259 bytes without blanks.
        { "mod archive name (.zrwma)", [] { return Seed().Bytes; },
          [] {
              // Filled to the last byte without a terminator, so a read that writes no name is
              // caught either way: a refusal must leave an empty name, and an accepted name must
              // end within the buffer.
              memset(ReadName, 'x', sizeof(ReadName));
              OutsideBefore = Outside();
          },
          [](const std::string& b) { return PlaceArchive(b) && Tesrikan::Get_details_from_archive(MutatedArchive, ReadName) == 0; },
          nullptr,
          [] {
              return ReadName[0] == 0 ? NothingWrittenOutside() : ::testing::AssertionFailure() << "name <" << ReadName << "> kept";
          },
          [](const std::string& b) {
              // The length is bounded by the buffer, so a name without a terminator gives the full
              // size and fails the next test instead of being read past its end.
              const size_t length = strnlen(ReadName, sizeof(ReadName));
              if (length == 0 || length >= sizeof(ReadName) || strpbrk(ReadName, " \t\r\n")) {
                  return ::testing::AssertionFailure() << "name of " << length << " bytes <" << ReadName << ">";
              }
              // When the input is the unchanged seed, the exact name is known. Without this check
              // a reader that returned some other single word would pass.
              if (b == Seed().Bytes && strcmp(ReadName, "Small") != 0) {
                  return ::testing::AssertionFailure() << "the sound archive gave <" << ReadName << ">";
              }
              return NothingWrittenOutside();
          },
          nullptr, false, "Function :Tesrikan::Get_details_from_archive" },
        // The unpack of a damaged archive file.
        { "mod archive unpack (.zrwma)", [] { return Seed().Bytes; }, [] { OutsideBefore = Outside(); },
          [](const std::string& b) { return PlaceArchive(b) && Tesrikan::Unpack_mod(MutatedArchive) == 0; },
          [] { return Outside(); }, nullptr,
          [](const std::string& b) -> ::testing::AssertionResult {
              // An unchanged seed must also deliver its content, so returning success without
              // unpacking is not enough.
              if (b == Seed().Bytes && ReadFileBytes(L"A\\B\\Mods\\Small\\COMA.txt") != "packed text") {
                  return ::testing::AssertionFailure() << "the sound archive's packed file differs";
              }
              const ::testing::AssertionResult outside = NothingWrittenOutside();
              // A file outside the folder is reported first; the sizes are only checked when that
              // test has passed.
              return outside ? UnpackedFilesFitTheArchive(b.size()) : outside;
          },
          nullptr, false, "mod archive : A\\B\\Mods\\Small.zrwma" },
        // The unpack of a sound archive whose stored path table is damaged: the paths
        // are the part of the archive that decides where files go.
        { "mod archive stored paths", [] { return StoredPathTable(Seed().Entries); }, [] { OutsideBefore = Outside(); },
          [](const std::string& table) {
              std::vector<ArchiveEntry> entries = Seed().Entries;
              // Cuts the damaged table back into one path per entry. The table may have become
              // shorter: at 1000 bytes the first entry gets all 520, the second the remaining 480
              // with zeros behind them, and the third an empty path. Bytes beyond the last entry
              // are not used.
              for (size_t i = 0; i < entries.size(); i++) {
                  std::wstring path(260, L'\0');
                  const size_t from = i * 520;
                  if (from < table.size()) {
                      memcpy(&path[0], table.data() + from, std::min<size_t>(520, table.size() - from));
                  }
                  // A path that lost its terminator fills all 260 characters.
                  entries[i].Unterminated = path.find(L'\0') == std::wstring::npos;
                  // Everything from the first zero on is dropped. When there is no zero the whole
                  // 260 characters are kept, but MakeArchive then writes its own unterminated path
                  // because of the flag above.
                  entries[i].StoredPath = path.substr(0, path.find(L'\0'));
              }
              DeleteTree(ModsFolder);
              MakeFolders(ModsFolder);
              return MakeArchive(MutatedArchive, entries) && Tesrikan::Unpack_mod(MutatedArchive) == 0;
          },
          [] { return Outside(); }, nullptr,
          [](const std::string&) {
              const ::testing::AssertionResult outside = NothingWrittenOutside();
              // The archive is rebuilt for each input, so its size is read from disk; the input
              // here is only the path table and says nothing about it.
              return outside ? UnpackedFilesFitTheArchive(ReadFileBytes(MutatedArchive).size()) : outside;
          },
          nullptr, false, "mod archive : A\\B\\Mods\\Small.zrwma" },
    };
    return readers;
}

// Runs single rows of ArchiveReaders with the same setup as the other mod tests, inside a folder
// tree prepared for noticing escapes.
class ModArchiveMutations : public LauncherModTest {
protected:
    void RunArchiveReader(const char* name)
    {
        // The scratch folder must exist before the first call of ArchiveReaders' seeds, since
        // these create files in the working folder.
        ScratchFolder scratch(L"ArchiveMutations");
        // Files beside the archive's folder, at each level an escape could reach.
        MakeFolders(L"A\\B");
        // The three files make an overwrite visible as a changed size, where an empty tree would
        // only show new files.
        ASSERT_TRUE(WriteFileBytes(L"Top.txt", "top"));
        ASSERT_TRUE(WriteFileBytes(L"A\\Middle.txt", "middle"));
        ASSERT_TRUE(WriteFileBytes(L"A\\B\\Near.txt", "near"));
        for (const MutationReader& reader : ArchiveReaders()) {
            if (strcmp(reader.Name, name) == 0) {
                RunMutationReader(reader);
                return;
            }
        }
        // A test whose name no longer matches a row fails here; otherwise it would pass without
        // having run anything.
        FAIL() << name << " is not in the table";
    }
};

// The previous mod list the launcher reads back: a damaged "Mods\ModList.mdb" either fails
// the load, leaving the list empty and the file as it was, or gives the one mod on disk
// with the values the file holds for it, written back so that a second load reads the
// very file it wrote.
std::string ModListInput;

// The sound input lists Good, the one mod on disk, and Gone, which has no files and has to
// disappear. After an accepted load there is thus exactly one entry, whatever the damage did to
// the second record.
const MutationReader& ModListReader()
{
    static const MutationReader reader = {
        "mod list (ModList.mdb)",
        [] {
            return std::string("ModCount:\t2\r\n"
                               "Mod:\r\n{\r\n\tName:\tGood\r\n\tActive:\t1\r\n\tOrder:\t1\r\n\tUpdateTime:\t5\r\n"
                               "\tSteamID:\t77\r\n}\r\n"
                               "Mod:\r\n{\r\n\tName:\tGone\r\n\tActive:\t0\r\n\tOrder:\t-1\r\n\tUpdateTime:\t0\r\n"
                               "\tSteamID:\t0\r\n}\r\n");
        },
        [] { Tesrikan::Release_mods_list(); },
        [](const std::string& b) {
            // Kept because the check after a refusal receives no input, yet has to compare the
            // file with what was written.
            ModListInput = b;
            return WriteFileBytes(L"Mods\\ModList.mdb", b) && Tesrikan::Load_mods_list() == 0;
        },
        nullptr,
        []() -> ::testing::AssertionResult {
            // Both the count and the pointer are checked, as a list with a count of 0 could still
            // hold its memory.
            if (Tesrikan::ModCount != 0 || Tesrikan::ModList) {
                return ::testing::AssertionFailure() << Tesrikan::ModCount << " mods kept";
            }
            if (ReadFileBytes(L"Mods\\ModList.mdb") != ModListInput) {
                return ::testing::AssertionFailure() << "the file was changed";
            }
            return ::testing::AssertionSuccess();
        },
        [](const std::string& b) -> ::testing::AssertionResult {
            if (Tesrikan::ModCount != 1 || strcmp(Tesrikan::ModList[0].Name, "Good") != 0) {
                return ::testing::AssertionFailure() << Tesrikan::ModCount << " mods, not the one on disk";
            }
            const ModListEntry first = Tesrikan::ModList[0];
            // Calls ModListReader again from inside its own table. This works because the lambda
            // runs only after the static reader has been built; calling it during the building
            // would enter the same initialisation twice.
            if (b == ModListReader().Seed() && (first.UpdateTime != 5 || first.SteamID != 77 || first.Active != 1)) {
                return ::testing::AssertionFailure() << "the sound list's values were not taken";
            }
            const std::string written = ReadFileBytes(L"Mods\\ModList.mdb");
            // Empties the list in memory, so the second load has to take its values from the
            // written file.
            Tesrikan::Release_mods_list();
            if (Tesrikan::Load_mods_list() != 0) {
                return ::testing::AssertionFailure() << "the written list does not load:\n" << written;
            }
            // A list that loads must be stable: if reading and writing it once more changed the
            // bytes, the first write had lost or altered a value.
            if (ReadFileBytes(L"Mods\\ModList.mdb") != written) {
                return ::testing::AssertionFailure() << "a second load wrote another list:\n" << written;
            }
            return ::testing::AssertionSuccess();
        },
        nullptr,
        false,
        "in mod database list! Function :",
    };
    return reader;
}

TEST_F(LauncherModTest, ModListMutations)
{
    ScratchFolder scratch(L"ModListMutations");
    MakeFolders(L"Mods\\Good");
    // The folder needs a file in it, since a mod with an empty folder is not listed and every
    // accepted input would then fail the check for one mod.
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Good\\a.dat", "a"));
    ASSERT_TRUE(WriteFileBytes(L"Mods\\Good.zrwm", NarrowDescription("Good")));
    RunMutationReader(ModListReader());
}

// The names here must match the first field of a row in ArchiveReaders letter for letter. One test
// per row keeps the failures of the name read, the unpack and the stored paths apart.
TEST_F(ModArchiveMutations, ArchiveNames) { RunArchiveReader("mod archive name (.zrwma)"); }
TEST_F(ModArchiveMutations, ArchiveUnpacks) { RunArchiveReader("mod archive unpack (.zrwma)"); }
TEST_F(ModArchiveMutations, StoredPathTables) { RunArchiveReader("mod archive stored paths"); }

}   // namespace
