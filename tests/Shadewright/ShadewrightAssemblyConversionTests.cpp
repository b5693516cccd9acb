// The tools panel's assembly conversions over a small tree of their own: every ".asb"
// below "Data" turned binary or back to text, in place or under "TempData\", and read back
// by the engine's assembly loader.
#include "ShadewrightAssemblyConversion.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The comma expression registers the device environment during static initialization, before the
// tests run; the constant itself only holds 0.
const auto Environment = (AddTestDeviceEnvironment(L"Assembly folder conversion test", true), 0);

// Stricter than IsBinaryAssemblyFile: all four bytes must be there, so a file of just "bin" fails
// here but passes there.
bool IsBinary(const std::string& bytes)
{
    // The explicit length 4 keeps the zero byte. A plain literal would end after "bin", and three
    // bytes never equal the four compared.
    return bytes.size() >= 4 && bytes.compare(0, 4, std::string("bin\0", 4)) == 0;
}

// A small assembly of its own settings and dummies, saved as text.
void WriteTextAssembly(const std::wstring& path, float radius)
{
    QE_Assembly a;
    a.FrustumRadius = radius;
    a.Mobility = 1;
    wcscpy(a.KeyName, L"Crate");
    // The radius goes in twice, as FrustumRadius and as the x of the only dummy; RadiusOf reads
    // the dummy.
    a.Dummies.AddValue(qeFloat3(radius, 2, 3));
    ASSERT_EQ(0, QE_Assembly::SaveAssembly(&a, path.c_str()));
    a.ReleaseAssemblyElements();
    a.Release();
}

// Any dummy count other than one gives -1, a radius no file of the fixture has, so a load that
// brings no dummy fails the caller's comparison.
float RadiusOf(const std::wstring& path)
{
    QE_Assembly a;
    QE_Assembly::LoadModelEntity(&a, path.c_str(), true, 0);
    const float radius = a.Dummies.ElementNum() == 1 ? a.Dummies[0]->x : -1.0f;
    a.ReleaseAssemblyElements();
    a.Release();
    return radius;
}

class AssemblyConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        GetCurrentDirectoryW(MAX_PATH, previous);
        // The old tree goes here, not in TearDown, so files left by the test before cannot count
        // in this one. It must happen before the working directory moves into it.
        DeleteTree(L"AsbConversionRun");
        MakeFolders(L"AsbConversionRun");
        // From here on every path is relative to this folder, including the "Data" tree that the
        // conversions look for.
        SetCurrentDirectoryW(L"AsbConversionRun");
        MakeFolders(L"Data\\A\\B");
        MakeFolders(L"Data\\Models");
        WriteTextAssembly(L"Data\\A\\a.asb", 1.5f);
        WriteTextAssembly(L"Data\\A\\B\\deep.asb", 2.5f);
        WriteTextAssembly(L"Data\\Models\\m.asb", 3.5f);
        // Names whose extension is not exactly ".asb".
        WriteTextAssembly(L"Data\\c.ASB", 4.5f);
        WriteTextAssembly(L"Data\\d.asb.bak", 4.5f);
        WriteTextAssembly(L"Data\\e.asbx", 4.5f);
        WriteTextAssembly(L"Data\\b.txt", 5.5f);
        {
            // Gives the tree one file that is binary from the start: the text with radius 5.5 is
            // loaded, saved as b.asb and then deleted.
            QE_Assembly b;
            QE_Assembly::LoadModelEntity(&b, L"Data\\b.txt", true, 0);
            ASSERT_TRUE(QE_Assembly::SaveAssemblyToFileBin(&b, L"Data\\b.asb"));
            b.ReleaseAssemblyElements();
            b.Release();
        }
        DeleteFileW(L"Data\\b.txt");
    }
    void TearDown() override
    {
        // The fault setting is global and would otherwise carry over into the next test.
        FileWriteFaultAfterBytes = -1;
        SetCurrentDirectoryW(previous);
    }
    wchar_t previous[MAX_PATH] = {};
};

}   // namespace

TEST_F(AssemblyConversion, FilesAreCollectedByTheirExactExtension)
{
    CContainer<CollectedPath> list(8, 8);
    ASSERT_EQ(0, CollectFilesWithExtension(list, L".asb", L"Data", true));
    std::vector<std::wstring> paths;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        paths.push_back(list[i]->Path);
    }
    // Sorting makes the comparison independent of the search order. Capitals sort before small
    // letters, so "A\B\deep.asb" precedes "A\a.asb" and "Models" precedes "b.asb".
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ((std::vector<std::wstring>{ L"Data\\A\\B\\deep.asb", L"Data\\A\\a.asb", L"Data\\Models\\m.asb",
                                          L"Data\\b.asb" }),
              paths);
    // The list owns its entries and is reused, so it is emptied before each new search; the count
    // of 1 below depends on it.
    list.DeleteAllPointers();
    // With the last argument false the subfolders are not entered, which leaves only b.asb.
    EXPECT_EQ(0, CollectFilesWithExtension(list, L".asb", L"Data", false));
    ASSERT_EQ(1u, list.ElementNum());
    EXPECT_STREQ(L"Data\\b.asb", list[0]->Path);
    list.DeleteAllPointers();
    for (const wChar* root : { L"", L"_Data", L"NoSuchFolder" }) {
        EXPECT_EQ(-1, CollectFilesWithExtension(list, L".asb", root, true)) << root;
    }
    EXPECT_TRUE(IsBinaryAssemblyFile(L"Data\\b.asb"));
    EXPECT_FALSE(IsBinaryAssemblyFile(L"Data\\A\\a.asb"));
    EXPECT_FALSE(IsBinaryAssemblyFile(L"Data\\none.asb"));
    ASSERT_TRUE(WriteFileBytes(L"Data\\short.bin", std::string("bin")));
    EXPECT_TRUE(IsBinaryAssemblyFile(L"Data\\short.bin"));   // bytes a short file lacks count as zero
}

TEST_F(AssemblyConversion, TextTurnsBinaryAndBackToTheSameText)
{
    const std::string aText = ReadFileBytes(L"Data\\A\\a.asb");
    const std::string bBinary = ReadFileBytes(L"Data\\b.asb");
    const std::string others = ReadFileBytes(L"Data\\c.ASB") + ReadFileBytes(L"Data\\d.asb.bak") + ReadFileBytes(L"Data\\e.asbx");
    ASSERT_TRUE(ConvertAllAssembliesToBin(nullptr));
    ASSERT_NE(nullptr, QEngine);
    EXPECT_EQ(0, QEngine->SeparateMeshSlots) << "the switch of the binary run is cleared at its end";
    EXPECT_TRUE(IsBinary(ReadFileBytes(L"Data\\A\\a.asb")));
    EXPECT_TRUE(IsBinary(ReadFileBytes(L"Data\\A\\B\\deep.asb")));
    EXPECT_EQ(bBinary, ReadFileBytes(L"Data\\b.asb"));   // already binary: left
    EXPECT_EQ(others, ReadFileBytes(L"Data\\c.ASB") + ReadFileBytes(L"Data\\d.asb.bak") + ReadFileBytes(L"Data\\e.asbx"));
    EXPECT_FLOAT_EQ(2.5f, RadiusOf(L"Data\\A\\B\\deep.asb"));
    // A second run finds nothing of the other form.
    const std::string aBinary = ReadFileBytes(L"Data\\A\\a.asb");
    // A run with nothing to convert still counts as a success.
    ASSERT_TRUE(ConvertAllAssembliesToBin(nullptr));
    EXPECT_EQ(aBinary, ReadFileBytes(L"Data\\A\\a.asb"));

    ASSERT_TRUE(ConvertAllAssembliesToTxt(nullptr));
    EXPECT_EQ(aText, ReadFileBytes(L"Data\\A\\a.asb"));
    // The text run takes every binary file, also the one that never was text.
    EXPECT_FALSE(IsBinary(ReadFileBytes(L"Data\\b.asb")));
    EXPECT_FLOAT_EQ(5.5f, RadiusOf(L"Data\\b.asb"));
}

TEST_F(AssemblyConversion, APrefixWritesBesideTheTreeAndLeavesTheSources)
{
    const std::string m = ReadFileBytes(L"Data\\Models\\m.asb");
    ASSERT_TRUE(ConvertAllAssembliesToBin(L"TempData\\"));
    EXPECT_EQ(m, ReadFileBytes(L"Data\\Models\\m.asb"));
    // The source's whole relative path, "Data" included, is kept below the prefix, and the folders
    // are made by the conversion.
    EXPECT_TRUE(IsBinary(ReadFileBytes(L"TempData\\Data\\Models\\m.asb")));
    EXPECT_FLOAT_EQ(3.5f, RadiusOf(L"TempData\\Data\\Models\\m.asb"));
    EXPECT_EQ("", ReadFileBytes(L"TempData\\Data\\b.asb"));   // already binary: not converted
}

// A source that cannot be read whole is not written over, a write that fails keeps the
// file, and the conversion says it did not convert everything.
TEST_F(AssemblyConversion, UnreadableSourcesAndFailedWritesLeaveTheFilesAndAreReported)
{
    std::string damaged = ReadFileBytes(L"Data\\b.asb");
    // The first half still holds the "bin" mark, so the file is picked for conversion and fails
    // only when it is read.
    damaged.resize(damaged.size() / 2);
    ASSERT_TRUE(WriteFileBytes(L"Data\\b.asb", damaged));
    EXPECT_FALSE(ConvertAllAssembliesToTxt(nullptr));
    EXPECT_EQ(damaged, ReadFileBytes(L"Data\\b.asb"));

    const std::string aText = ReadFileBytes(L"Data\\A\\a.asb");
    FileWriteFaultAfterBytes = 200;
    // The damaged b.asb is still marked binary and this run passes it by, so the failure comes
    // from the writes. The result is kept in a variable so that the fault is lifted before
    // anything else is checked.
    const bool converted = ConvertAllAssembliesToBin(nullptr);
    FileWriteFaultAfterBytes = -1;
    EXPECT_FALSE(converted);
    EXPECT_EQ(aText, ReadFileBytes(L"Data\\A\\a.asb"));
}

TEST_F(AssemblyConversion, WithoutADataFolderNothingIsConverted)
{
    DeleteTree(L"Data");
    // A missing "Data" is a success here, although CollectFilesWithExtension answers -1 for a
    // folder that does not exist.
    EXPECT_TRUE(ConvertAllAssembliesToBin(nullptr));
    EXPECT_TRUE(ConvertAllAssembliesToTxt(L"TempData\\"));
    EXPECT_EQ("", ReadFileBytes(L"TempData\\Data\\b.asb"));
}
