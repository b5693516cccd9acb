/*
 * Checks how mod names are read from description text and from archives, and how those names and
 * Mods\ModList.mdb become the engine's active list. The parser and name-rule tests work on plain
 * buffers and strings. The fixture tests write real files into a scratch folder with relative
 * paths, call ReadModName or BuildActiveModList, then look at the record, the QEngine globals and
 * the log text. Because the active list is global, the fixture empties it around each test, and a
 * test must create its ScratchFolder before it writes any file.
 */
#include "QE_ModList.h"
#include "QE_FileIO.h"
#include "QE_FilePackage.h"
#include "QE_EngineGlobal.h"
#include "ModArchiveWriter.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The leading "TXT" matters: it makes the parser take the bytes as 8-bit text. Without it the same
// bytes are read as UTF-16 and no name is found.
std::string NarrowDescription(const std::string& name)
{
    return "TXT description\r\nMod:\r\n{\r\nName:\t" + name + "\r\nVersion: 1\r\n}\r\n";
}

// Gives the raw UTF-16 bytes, two per character on Windows, with no byte order mark and no closing
// zero: L"Mod" becomes 6 bytes. The explicit length is needed because the zero high bytes would
// otherwise end the string early.
std::string WideBytes(const std::wstring& text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// COM is started for each test because the archives are compound files handled through the
// system's storage functions. Clearing the list and UseModOverride beforehand means that whatever
// a test finds there was put there by its own build.
class ModListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        QEngine->UseModOverride = 0;
        QEngine->UsePackages = 1;
        ClearActiveList();
    }
    void TearDown() override
    {
        ClearActiveList();
        QEngine->UseModOverride = 0;
        CoUninitialize();
    }
    static void ClearActiveList()
    {
        // The list is a new[] array owned through the global pointer. Deleting null does nothing,
        // so this may run before any build; the pointer must then be nulled, or the next call
        // would free the same array twice.
        delete[] QEngine->ActiveModList;
        QEngine->ActiveModList = nullptr;
        QEngine->ActiveModCount = 0;
    }

    // An unpacked mod: its description and a non-empty folder of the same name.
    static void MakeUnpackedMod(const std::wstring& name)
    {
        MakeFolders(L"Mods\\" + name + L"\\Data");
        WriteFileBytes(L"Mods\\" + name + L".zrwm", NarrowDescription(Narrow(name)));
        WriteFileBytes(L"Mods\\" + name + L"\\Data\\file.txt", "x");
    }

    // The file name and the mod's name are given separately, so a test can make them differ. The
    // description comes second, so the reader has to pass an ordinary file first. The function
    // must return void, since ASSERT_TRUE leaves it with a bare return; a failure ends this
    // helper, not the calling test.
    static void MakeArchivedMod(const std::wstring& file, const std::string& name)
    {
        MakeFolders(L"Mods");
        ASSERT_TRUE(MakeModArchive(L"Mods\\" + file, { { L"Data\\a.txt", "a" }, { L"desc.zrwm", NarrowDescription(name) } }));
    }

    // Each entry is a name with its Active flag and Order: { "Gamma", { 1, 2 } } is active and
    // second. Blocks are written in the order given, without sorting, and ModCount always matches
    // their number.
    static void WriteModList(const std::vector<std::pair<std::string, std::pair<int, int>>>& entries)
    {
        std::string text = "ModCount:\t" + std::to_string(entries.size()) + "\r\n";
        for (const auto& entry : entries) {
            text += "Mod:\r\n{\r\n\tName:\t" + entry.first + "\r\n\tActive:\t" + std::to_string(entry.second.first)
                    + "\r\n\tOrder:\t" + std::to_string(entry.second.second)
                    + "\r\n\tUpdateTime:\t17\r\n\tSteamID:\t12345678901234\r\n}\r\n";
        }
        MakeFolders(L"Mods");
        WriteFileBytes(L"Mods\\ModList.mdb", text);
    }

    // Names come out in array order, so comparing the result checks the sequence as well as the
    // members.
    static std::vector<std::string> ActiveNames()
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < QEngine->ActiveModCount; i++) {
            names.push_back(Narrow(QEngine->ActiveModList[i].Name));
        }
        return names;
    }
};

TEST(ModDescription, FindsTheNameInEightBitAndUtf16Text)
{
    struct Case {
        const char*  Label;
        std::string  Bytes;
        const wChar* Expected;                 // null: no name
    };
    // The refused cases each break one thing. Read as UTF-16, the bytes of "Mo" form the single
    // character 0x6F4D, so "Mod:" is never seen. A blank or tab must part the colon from the name,
    // a line break does not serve, and the block needs its closing brace.
    const Case cases[] = {
        { "8-bit", NarrowDescription("Harbour"), L"Harbour" },
        { "8-bit with blanks and tabs", "txt\r\nMod:\r\n{\r\nName: \t  Two_Words\r\n}\r\n", L"Two_Words" },
        { "UTF-16", WideBytes(L"Mod:\r\n{\r\nName:\tWide\x00C9\r\n}\r\n"), L"Wide\x00C9" },
        { "8-bit without TXT read as UTF-16", "Mod:\r\n{\r\nName:\tLost\r\n}\r\n", nullptr },
        { "name right after the colon", "TXT\r\nMod:\r\n{\r\nName:Glued\r\n}\r\n", nullptr },
        { "name after a line break", "TXT\r\nMod:\r\n{\r\nName:\r\nBroken\r\n}\r\n", nullptr },
        { "no block", "TXT Name: Nothing", nullptr },
        { "no end marker", "TXT\r\nMod:\r\n{\r\nName:\tOpen\r\n", nullptr },
    };
    for (const Case& c : cases) {
        // Filled beforehand so that a refusal which still wrote to the buffer would show.
        wChar name[MOD_TEXT_CAPACITY] = L"before";
        bool found = ParseModDescription(reinterpret_cast<const uint8_t*>(c.Bytes.data()), (int64_t)c.Bytes.size(), name);
        EXPECT_EQ(c.Expected != nullptr, found) << c.Label;
        EXPECT_STREQ(c.Expected ? c.Expected : L"before", name) << c.Label;
    }
}

// An overlong name is cut, not refused: 300 characters go in and 259 remain. wcslen also relies on
// the cut name having its closing zero.
TEST(ModDescription, KeepsAtMost259CharactersOfTheName)
{
    std::string bytes = NarrowDescription(std::string(300, 'n'));
    wChar name[MOD_TEXT_CAPACITY] = L"";
    EXPECT_TRUE(ParseModDescription(reinterpret_cast<const uint8_t*>(bytes.data()), (int64_t)bytes.size(), name));
    EXPECT_EQ(259u, wcslen(name));
}

TEST(ModNames, OnlyNamesThatStayInsideModsAreSafe)
{
    // Near misses that must pass: COM0 and LPT10 lie outside the device numbers 1 to 9, while
    // CONSOLE, ACON and Nullity.txt merely contain a device name.
    const wChar* safe[] = { L"Harbour", L"My Mod", L"a.b", L"Mod_2", L"CONSOLE", L"COM0", L"LPT10", L"Nullity.txt", L"ACON" };
    // Windows keeps the device names reserved in either case and with an extension, hence nul,
    // com9.mod and "NUL .txt". It also drops a trailing dot, so "Harbour." would mean the same
    // folder as "Harbour". Two dots are refused even inside a name, as in x..y.
    const wChar* unsafe[] = { L"", L".", L"..", L"..\\..\\x", L"a\\b", L"a/b", L"C:\\Windows", L"C:x", L"x..y", L"a|b", L"a*",
                              L"CON", L"nul", L"Aux.txt", L"PRN.tar.gz", L"COM1", L"com9.mod", L"LPT1", L"lpt5", L"NUL .txt",
                              L"Harbour.", L"a.b." };
    for (const wChar* name : safe) {
        EXPECT_TRUE(IsSafeModName(name)) << Narrow(name);
    }
    for (const wChar* name : unsafe) {
        EXPECT_FALSE(IsSafeModName(name)) << Narrow(name);
    }
}

// readme.zrwmx stands before the real descriptions to show that the extension must match as a
// whole, not just begin with .zrwm. Of the two that match, the earlier one gives the name.
TEST_F(ModListTest, ArchiveNameComesFromTheFirstDescriptionStream)
{
    ScratchFolder scratch(L"ModArchiveName");
    ASSERT_TRUE(MakeModArchive(L"a.zrwma", { { L"Data\\Texts\\misc.txt", "text" },
                                             { L"readme.zrwmx", NarrowDescription("NotThis") },
                                             { L"first.zrwm", NarrowDescription("Chosen") },
                                             { L"second.zrwm", NarrowDescription("Later") } }));
    ModInfo record = {};
    ReadModName(L"a.zrwma", &record);
    EXPECT_STREQ(L"Chosen", record.Name);
}

// A mod file that gives no name is refused: ReadModName answers false, says so once, and
// leaves the record as it was; one that gives a name answers true.
TEST_F(ModListTest, AModFileThatGivesNoNameIsRefusedWithItsLine)
{
    ScratchFolder scratch(L"ModArchiveNoName");
    const std::string noBlock = "TXT description\r\nVersion: 1\r\n";
    const std::string noName = "TXT description\r\nMod:\r\n{\r\nVersion: 1\r\n}\r\n";
    struct Case {
        const char*                 name;
        const wchar_t*              file;
        std::vector<ArchiveEntry>   archive;   // empty: a description file of its own
        std::string                 description;
        bool                        named;
    };
    const Case cases[] = {
        { "an archive with a named description", L"named.zrwma", { { L"desc.zrwm", NarrowDescription("Harbour") } }, "", true },
        { "an archive without a description", L"none.zrwma", { { L"Data\\a.txt", "a" } }, "", false },
        { "an archive whose description has no block", L"noblock.zrwma", { { L"desc.zrwm", noBlock } }, "", false },
        { "an archive whose description has no name", L"noname.zrwma", { { L"desc.zrwm", noName } }, "", false },
        { "a description without a name", L"noname.zrwm", {}, noName, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.archive.empty()) {
            ASSERT_TRUE(WriteFileBytes(c.file, c.description));
        } else {
            ASSERT_TRUE(MakeModArchive(c.file, c.archive));
        }
        ModInfo record = {};
        wcscpy(record.Name, L"Before");
        // The cases share one log, so lines from earlier refusals are still in it. Counting before
        // and after leaves only what this case added: one line for a refusal, none for a name.
        const size_t linesBefore = CountOccurrences(ReadLogText(), "gives no mod name");
        EXPECT_EQ(c.named, ReadModName(c.file, &record));
        EXPECT_STREQ(c.named ? L"Harbour" : L"Before", record.Name);
        EXPECT_EQ(c.named ? 0u : 1u, CountOccurrences(ReadLogText(), "gives no mod name") - linesBefore);
    }
}

// The entry flagged true is the short stream, placed ahead of a good description. The name staying
// empty, as the zeroed record had it, shows that the search stopped there and never got to
// "Unreached".
TEST_F(ModListTest, AShortStreamIsReportedAndEndsTheSearch)
{
    ScratchFolder scratch(L"ModArchiveShort");
    ArchiveEntry shortEntry{ L"Data\\x.txt", "", true };
    ASSERT_TRUE(MakeModArchive(L"b.zrwma", { shortEntry, { L"desc.zrwm", NarrowDescription("Unreached") } }));
    ModInfo record = {};
    ReadModName(L"b.zrwma", &record);
    EXPECT_STREQ(L"", record.Name);
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(), "is shorter than its path"));
}

// An entry's path serves only to recognise a description, so even one that climbs out of the
// folder can give the name. The attribute checks then confirm that reading unpacked nothing two
// levels above the scratch folder.
TEST_F(ModListTest, HostileEntryPathsAreOnlyReadNeverWritten)
{
    ScratchFolder scratch(L"ModArchiveHostile");
    ASSERT_TRUE(MakeModArchive(L"c.zrwma", { { L"..\\..\\escape.txt", "bad" },
                                             { L"C:\\absolute.txt", "bad" },
                                             { L"..\\..\\desc.zrwm", NarrowDescription("Hostile") } }));
    ModInfo record = {};
    ReadModName(L"c.zrwma", &record);
    EXPECT_STREQ(L"Hostile", record.Name);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"..\\..\\escape.txt"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"..\\..\\desc.zrwm"));
}

TEST_F(ModListTest, OrdersGiveTheActiveListUpToTheFirstGap)
{
    ScratchFolder scratch(L"ModOrders");
    for (const wchar_t* name : { L"Alpha", L"Beta", L"Gamma", L"Delta" }) {
        MakeUnpackedMod(name);
    }
    // By order this is Alpha 1, Gamma 2, Beta 3, Delta 4. Beta is inactive, so 3 is vacant and
    // Delta is dropped although it is active. Gamma is written first to show that Order decides,
    // not the position in the file.
    WriteModList({ { "Gamma", { 1, 2 } }, { "Alpha", { 1, 1 } }, { "Delta", { 1, 4 } }, { "Beta", { 0, 3 } } });
    BuildActiveModList();
    EXPECT_EQ((std::vector<std::string>{ "Alpha", "Gamma" }), ActiveNames());
    // An ASSERT, because the lines below index the array and must not run on a shorter one.
    ASSERT_EQ(2, QEngine->ActiveModCount);
    EXPECT_EQ(1, QEngine->ActiveModList[0].Order);
    EXPECT_EQ(2, QEngine->ActiveModList[1].Order);
    EXPECT_EQ(17u, QEngine->ActiveModList[0].UpdateTime);
    // Needs more than 32 bits, so a value cut on the way would not match.
    EXPECT_EQ(12345678901234ull, QEngine->ActiveModList[0].SteamID);
    EXPECT_EQ(scratch.Path() + L"\\Mods\\Alpha", std::wstring(QEngine->ActiveModList[0].Folder));
    EXPECT_EQ(1, QEngine->UseModOverride);
}

TEST_F(ModListTest, OrdersNotStartingAtOneActivateNothing)
{
    ScratchFolder scratch(L"ModOrdersGap");
    MakeUnpackedMod(L"Alpha");
    MakeUnpackedMod(L"Beta");
    // "Missing" claims order 1 but has no files in Mods, so that place stays empty and the orders
    // 2 and 3 behind it are never reached.
    WriteModList({ { "Alpha", { 1, 2 } }, { "Beta", { 1, 3 } }, { "Missing", { 1, 1 } } });
    BuildActiveModList();
    EXPECT_EQ(0, QEngine->ActiveModCount);
    EXPECT_EQ(0, QEngine->UseModOverride);
}

// Harbour exists both unpacked and inside harbour_packed.zrwma, and must appear once, with
// Unpacked set. Lonely takes the last order, so that its absence cannot cut off the two mods
// before it.
TEST_F(ModListTest, AnUnpackedModWinsOverItsArchiveTwin)
{
    ScratchFolder scratch(L"ModTwins");
    MakeUnpackedMod(L"Harbour");
    MakeArchivedMod(L"harbour_packed.zrwma", "Harbour");
    MakeArchivedMod(L"other.zrwma", "Fields");
    // A description without its folder is not an unpacked mod.
    WriteFileBytes(L"Mods\\Lonely.zrwm", NarrowDescription("Lonely"));
    WriteModList({ { "Fields", { 1, 2 } }, { "Harbour", { 1, 1 } }, { "Lonely", { 1, 3 } } });
    BuildActiveModList();
    ASSERT_EQ((std::vector<std::string>{ "Harbour", "Fields" }), ActiveNames());
    EXPECT_EQ(1, QEngine->ActiveModList[0].Unpacked);
    EXPECT_EQ(0, QEngine->ActiveModList[1].Unpacked);
    // Folders are named after the mods' names, not their files.
    EXPECT_EQ(scratch.Path() + L"\\Mods\\Fields", std::wstring(QEngine->ActiveModList[1].Folder));
}

TEST_F(ModListTest, AModNameThatLeavesModsIsRefused)
{
    ScratchFolder scratch(L"ModHostileName");
    // The archive's file name is harmless; only the name inside its description climbs out of
    // Mods, so it is that name which has to be checked.
    MakeArchivedMod(L"evil.zrwma", "..\\..\\Windows");
    MakeArchivedMod(L"fine.zrwma", "Fine");
    WriteModList({ { "..\\..\\Windows", { 1, 1 } }, { "Fine", { 1, 2 } } });
    BuildActiveModList();
    EXPECT_EQ(0, QEngine->ActiveModCount);   // Order 1 is gone, so the list ends at once
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(), "which leaves the Mods folder"));
}

TEST_F(ModListTest, WithoutAModListNoModIsActive)
{
    ScratchFolder scratch(L"ModNoList");
    MakeUnpackedMod(L"Alpha");
    BuildActiveModList();
    EXPECT_EQ(0, QEngine->ActiveModCount);
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(), "ModList.mdb not created"));
}

TEST_F(ModListTest, AListWithoutModCountActivatesNothing)
{
    ScratchFolder scratch(L"ModNoCount");
    MakeUnpackedMod(L"Alpha");
    // The Alpha block is sound and Alpha is present, so only the wrong header word, "Count:" for
    // "ModCount:", can leave the list empty.
    WriteFileBytes(L"Mods\\ModList.mdb", "Count:\t1\r\nMod:\r\n{\r\n\tName:\tAlpha\r\n\tActive:\t1\r\n\tOrder:\t1\r\n}\r\n");
    BuildActiveModList();
    EXPECT_EQ(0, QEngine->ActiveModCount);
}

TEST_F(ModListTest, ACountLargerThanTheListStopsAtTheEnd)
{
    ScratchFolder scratch(L"ModBigCount");
    MakeUnpackedMod(L"Alpha");
    // The count fits a signed 32-bit integer, so it arrives as a huge but valid number. The single
    // block must still be taken and the reading end with the text.
    WriteFileBytes(L"Mods\\ModList.mdb", "ModCount:\t2000000000\r\nMod:\r\n{\r\n\tName:\tAlpha\r\n\tActive:\t1\r\n\tOrder:\t1\r\n"
                                        "\tUpdateTime:\t0\r\n\tSteamID:\t0\r\n}\r\n");
    BuildActiveModList();
    EXPECT_EQ((std::vector<std::string>{ "Alpha" }), ActiveNames());
}

TEST_F(ModListTest, NoModsFolderLeavesTheListEmptyWithoutAnError)
{
    ScratchFolder scratch(L"ModNoFolder");
    BuildActiveModList();
    EXPECT_EQ(0, QEngine->ActiveModCount);
    EXPECT_EQ(0u, CountOccurrences(ReadLogText(), "Error!"));
}

}  // namespace
