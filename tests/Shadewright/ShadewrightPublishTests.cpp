// Packing for publish: every file of a kind under "Data" and "MorvaData" becomes one data
// package that the engine mounts at start-up, and the engine's file access then reads each
// file from the package as it read it from the disk: text as text (UTF-16, UTF-8 and 8-bit
// sources), binary files byte for byte, a text and a compiled script run by the interpreter.
#include "ShadewrightPublish.h"
#include "QE_FilePackage.h"
#include "QE_FilePackageWriter.h"
#include "QE_FileIO.h"
#include "QE_EngineGlobal.h"
#include "QE_ScriptSystem.h"
#include "TestFiles.h"
#include "ScriptTestRun.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

namespace {

std::string Bytes(const std::vector<uint8_t>& v)
{
    return std::string(v.begin(), v.end());
}

std::string Utf16(const std::wstring& text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

// How a file's bytes enter a package: the mode and the content, written out by hand.
struct EntryCase {
    const char* What;
    std::string Source;
    int32_t     Mode;
    std::string Content;
};

TEST(PackageEntryContent, TextBecomesUtf16AndBinaryStaysAsItIs)
{
    const EntryCase cases[] = {
        { "UTF-16 with its mark: the mark dropped", std::string("\xFF\xFE" "a\0\t\0", 6), 2, std::string("a\0\t\0", 4) },
        { "UTF-8 with its mark: converted", "\xEF\xBB\xBF" "\xC3\xA9x", 2, std::string("\xE9\0x\0", 4) },
        { "8-bit text: each byte widened", "k 1\r\n\xE9", 2, std::string("k\0 \0" "1\0\r\0\n\0\xE9\0", 12) },
        { "the letters bin: bytes", "bin011\x01\x02", 0, "bin011\x01\x02" },
        { "a zero byte: bytes", std::string("ab\0c", 4), 0, std::string("ab\0c", 4) },
        { "a UTF-16 mark before an odd count: bytes", "\xFF\xFE" "a", 0, "\xFF\xFE" "a" },
        { "an empty file: empty text", "", 2, "" },
    };
    for (const EntryCase& c : cases) {
        std::vector<uint8_t> content;
        const std::vector<uint8_t> source(c.Source.begin(), c.Source.end());
        EXPECT_EQ(c.Mode, PackageEntryContent(source, &content)) << c.What;
        EXPECT_EQ(c.Content, Bytes(content)) << c.What;
    }
}

class PublishTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        QEngine->UseModOverride = 0;
        QEngine->UsePackages = 1;
        UnmountDataPackages();
        StopAndReleaseAllScript();
        ClearGlobalScriptVariables();
    }
    void TearDown() override
    {
        UnmountDataPackages();
        StopAndReleaseAllScript();
        ClearGlobalScriptVariables();
    }

    // The whole file through the engine's file access: "P:" and the bytes (a packaged text
    // file gives its UTF-16 text), "D:" from the disk, "<none>".
    static std::string Opened(const wchar_t* path)
    {
        QE_FileIO file;
        if (file.OpenFile(path, L"rb") != 0) {
            return "<none>";
        }
        std::vector<uint8_t> bytes;
        file.ReadRest(bytes);
        const std::string from = file.IsPackaged() ? "P:" : "D:";
        file.CloseFile();
        return from + Bytes(bytes);
    }
    static void Mount()
    {
        UnmountDataPackages();
        MountDataPackages();
    }
};

const char* const SCRIPT = "int sum = 0 ;\nint i = 0 ;\nfor i = 1 <= 4 step 1\n    math sum = sum + i ;\nendfor\n"
                           "globalVar int $PackedRuns = sum ;\n";

int32_t PackedRuns()
{
    ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
    const int32_t at = g.Int.FindUsed(L"$PackedRuns");
    return at >= 0 ? g.Int.Entries[at].Value : -1;
}

// Each source kind read back from the mounted package after the disk files are gone;
// other kinds are left out, and the package holds Data's and MorvaData's trees.
TEST_F(PublishTest, EveryFileOfTheKindIsReadFromThePackageAsFromTheDisk)
{
    ScratchFolder scratch(L"PublishKinds");
    MakeFolders(L"Data\\Scripts\\Sub");
    MakeFolders(L"MorvaData\\Scripts");
    ASSERT_TRUE(WriteFileBytes(L"Data\\Scripts\\Text.sal", SCRIPT));
    {
        std::unique_ptr<CScriptSystem> text = ParseScriptText(L"Data\\Scripts\\Source.txt", SCRIPT);
        ASSERT_TRUE(SaveCompiledScriptToFile(text.get(), L"Data\\Scripts\\Sub\\Compiled.sal"));
    }
    const std::string compiled = ReadFileBytes(L"Data\\Scripts\\Sub\\Compiled.sal");
    ASSERT_EQ("bin", compiled.substr(0, 3));
    ASSERT_TRUE(WriteFileBytes(L"MorvaData\\Scripts\\Wide.SAL", "\xFF\xFE" + Utf16(L"k w")));
    ASSERT_TRUE(WriteFileBytes(L"Data\\Scripts\\Eight.txt", "not a script"));

    const wchar_t* const kinds[] = { L".sal", L".txt", L"" };
    ASSERT_TRUE(PackFilesForPublish(kinds, nullptr, nullptr));
    EXPECT_NE("", ReadFileBytes(L"Data\\Packages\\sal.zrpk"));
    EXPECT_NE("", ReadFileBytes(L"Data\\Packages\\txt.zrpk"));
    for (const wchar_t* file : { L"Data\\Scripts\\Text.sal", L"Data\\Scripts\\Sub\\Compiled.sal", L"MorvaData\\Scripts\\Wide.SAL",
                                 L"Data\\Scripts\\Eight.txt", L"Data\\Scripts\\Source.txt" }) {
        DeleteFileW(file);
    }
    Mount();
    EXPECT_EQ("P:" + Utf16(L"k w"), Opened(L"MorvaData\\Scripts\\Wide.sal"));
    EXPECT_EQ("P:" + Utf16(L"not a script"), Opened(L"Data\\Scripts\\Eight.txt"));
    EXPECT_EQ("P:" + compiled, Opened(L"Data\\Scripts\\Sub\\Compiled.sal"));

    // Both scripts run from the package as they ran from their files.
    for (const wchar_t* script : { L"Data\\Scripts\\Text.sal", L"Data\\Scripts\\Sub\\Compiled.sal" }) {
        ClearGlobalScriptVariables();
        auto s = std::make_unique<CScriptSystem>();
        ASSERT_EQ(0, s->LoadScriptFromFile(script)) << Narrow(script);
        RunScriptSystem(s.get(), 0, false);
        EXPECT_EQ(10, PackedRuns()) << Narrow(script);
    }
    EXPECT_EQ(0u, CountOccurrences(ReadLogText(), "Error!"));
}

// Under the temporary prefix the packages go to its tree and the kinds of the third list
// come from its "Data", the others still from the data tree; the data tree's packages stay.
TEST_F(PublishTest, UnderThePrefixTheListedKindsComeFromItsTree)
{
    ScratchFolder scratch(L"PublishPrefix");
    MakeFolders(L"Data\\Models");
    MakeFolders(L"TempData\\Data\\Models");
    MakeFolders(L"TempData\\Data\\Scripts");
    ASSERT_TRUE(WriteFileBytes(L"Data\\Models\\Hut.asb", "text assembly"));
    ASSERT_TRUE(WriteFileBytes(L"TempData\\Data\\Models\\Hut.asb", std::string("bin\0body", 8)));
    ASSERT_TRUE(WriteFileBytes(L"Data\\Models\\Hut.mtr", "material"));
    ASSERT_TRUE(WriteFileBytes(L"TempData\\Data\\Models\\Hut.mtr", "temporary material"));

    const wchar_t* const kinds[] = { L".asb", L".mtr", L"" };
    const wchar_t* const fromTemp[] = { L".asb", L"" };
    ASSERT_TRUE(PackFilesForPublish(kinds, L"TempData\\", fromTemp));
    EXPECT_EQ("", ReadFileBytes(L"Data\\Packages\\asb.zrpk"));
    ASSERT_TRUE(CopyFileW(L"TempData\\Data\\Packages\\asb.zrpk", L"asb.zrpk", FALSE));
    ASSERT_TRUE(CopyFileW(L"TempData\\Data\\Packages\\mtr.zrpk", L"mtr.zrpk", FALSE));
    MakeFolders(L"Data\\Packages");
    MoveFileW(L"asb.zrpk", L"Data\\Packages\\asb.zrpk");
    MoveFileW(L"mtr.zrpk", L"Data\\Packages\\mtr.zrpk");
    Mount();
    EXPECT_EQ("P:" + std::string("bin\0body", 8), Opened(L"Data\\Models\\Hut.asb"));
    EXPECT_EQ("P:" + Utf16(L"material"), Opened(L"Data\\Models\\Hut.mtr"));
}

// A kind longer than a package key holds, a kind without its point, and a file or folder
// name longer than a package name holds are refused with their lines: what the reader cannot take is not written, the rest is; the
// answer says the packing was not whole.
TEST_F(PublishTest, WhatAPackageCannotHoldIsRefusedAndTheRestPacked)
{
    ScratchFolder scratch(L"PublishLimits");
    MakeFolders(L"Data\\Anim");
    const std::wstring longName = std::wstring(PACKAGE_NAME_CHARACTERS - 4, L'n') + L".txt";
    const std::wstring tooLong = std::wstring(PACKAGE_NAME_CHARACTERS - 4, L'n') + L"x.txt";
    ASSERT_TRUE(WriteFileBytes(L"Data\\Anim\\" + longName, "fits"));
    ASSERT_TRUE(WriteFileBytes(L"Data\\Anim\\" + tooLong, "too long"));
    ASSERT_TRUE(WriteFileBytes(L"Data\\Anim\\Walk.anisys", "system"));
    const std::wstring longFolder = L"Data\\" + std::wstring(PACKAGE_NAME_CHARACTERS + 1, L'f');
    MakeFolders(longFolder);
    ASSERT_TRUE(WriteFileBytes(longFolder + L"\\deep.txt", "in a long folder"));

    const wchar_t* const kinds[] = { L".anisys", L"txt", L".txt", L"" };
    EXPECT_FALSE(PackFilesForPublish(kinds, nullptr, nullptr));
    const std::string log = ReadLogText();
    EXPECT_EQ(1u, CountOccurrences(log, "Error! WriteDataPackage <Data\\Packages\\anisys.zrpk>: the kind <.anisys>"));
    EXPECT_EQ(1u, CountOccurrences(log, "Error! WriteDataPackage <Data\\Packages\\txt.zrpk>: the kind <txt> is no extension"));
    EXPECT_EQ(1u, CountOccurrences(log, "Error! CollectPackageFolder <Data\\Anim\\" + Narrow(tooLong) + ">"));
    EXPECT_EQ(1u, CountOccurrences(log, "Error! CollectPackageFolder <" + Narrow(longFolder) + ">"));
    EXPECT_EQ("", ReadFileBytes(L"Data\\Packages\\anisys.zrpk"));
    DeleteFileW((L"Data\\Anim\\" + longName).c_str());
    Mount();
    EXPECT_EQ("P:" + Utf16(L"fits"), Opened((L"Data\\Anim\\" + longName).c_str()));
    EXPECT_EQ("D:too long", Opened((L"Data\\Anim\\" + tooLong).c_str()));
    EXPECT_EQ("D:in a long folder", Opened((longFolder + L"\\deep.txt").c_str()));
}

// A package that cannot be opened for writing is skipped (its old file kept) and the next
// kind is still packed; the same tree packed again gives the same bytes.
TEST_F(PublishTest, AnUnwritablePackageIsSkippedAndTheSameTreeGivesTheSameBytes)
{
    ScratchFolder scratch(L"PublishSkip");
    MakeFolders(L"Data\\B");
    MakeFolders(L"Data\\A");
    MakeFolders(L"Data\\Packages\\txt.zrpk.new");   // where the package would be written first
    ASSERT_TRUE(WriteFileBytes(L"Data\\Packages\\txt.zrpk", "old package"));
    ASSERT_TRUE(WriteFileBytes(L"Data\\B\\two.txt", "2"));
    ASSERT_TRUE(WriteFileBytes(L"Data\\A\\one.txt", "1"));
    ASSERT_TRUE(WriteFileBytes(L"Data\\A\\z.dia", "dialog"));
    ASSERT_TRUE(WriteFileBytes(L"Data\\A\\y.dia", "dialog"));

    const wchar_t* const kinds[] = { L".txt", L".dia", L"" };
    EXPECT_FALSE(PackFilesForPublish(kinds, nullptr, nullptr));
    EXPECT_EQ("old package", ReadFileBytes(L"Data\\Packages\\txt.zrpk"));
    EXPECT_EQ(1u, CountOccurrences(ReadLogText(), "Error! WriteDataPackage <Data\\Packages\\txt.zrpk>"));
    const std::string first = ReadFileBytes(L"Data\\Packages\\dia.zrpk");
    const std::string dialog = Utf16(L"dialog");
    const std::vector<uint8_t> wide(dialog.begin(), dialog.end());
    const PackageFolderRecord folderA{ L"A", { PackageFileRecord{ L"y.dia", 2, wide }, PackageFileRecord{ L"z.dia", 2, wide } }, {} };
    EXPECT_EQ(Bytes(BuildPackageBytes(L".dia", { PackageFolderRecord{ L"Data", {}, { folderA } } })), first)
        << "the two files in name order under Data\\A, the folder without the kind left out";
    const wchar_t* const dia[] = { L".dia", L"" };
    ASSERT_TRUE(PackFilesForPublish(dia, nullptr, nullptr));
    EXPECT_EQ(first, ReadFileBytes(L"Data\\Packages\\dia.zrpk"));
}

}   // namespace
