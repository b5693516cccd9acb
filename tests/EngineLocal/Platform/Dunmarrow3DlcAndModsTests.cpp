// DLC and mod discovery: DLC folders and descriptors, the DLC list read or created, the
// override flag, and the incompatible-mod list.
#include <gtest/gtest.h>
#include "Dunmarrow3DlcAndMods.h"
#include "QE_EngineGlobal.h"
#include "QE_ModList.h"
#include "TestFiles.h"
#include "TestDataFiles.h"
#include "EngineRootEnvironment.h"

#include <windows.h>
#include <string>

namespace {

std::string DlcBlock(int id, const std::string& name, int active)
{
    return "DLC:\t\r\n{\t\r\n\tID:\t" + std::to_string(id) + "\r\n\tName:\t" + name + "\r\n\tActive:\t"
         + std::to_string(active) + "\r\n}\t\r\n";
}

// An unpacked mod: its description, a non-empty folder, and an entry in the mod list.
void WriteUnpackedMod(const std::string& name)
{
    std::wstring wide(name.begin(), name.end());
    WriteDataFile(L"Mods\\" + wide + L".zrwm", "Mod:\r\n{\r\n\tName:\t" + name + "\r\n\tReadme:\tnotes.txt\r\n}\r\n");
    WriteDataFile(L"Mods\\" + wide + L"\\Data\\file.txt", "x");
}

class DlcAndModsTest : public FreshEngineRootTest {
protected:
    std::string DlcPath(int id) { return Narrow(folder.Path()) + "\\DLC\\Dlc" + std::to_string(id); }
    ScratchFolder folder{ L"Dunmarrow3DlcAndModsTests" };
};

// A descriptor name fills the whole 260-character field, not a shorter one.
TEST_F(DlcAndModsTest, ADescriptorNameKeepsAllItsFieldHolds)
{
    const std::wstring name(259, L'n');
    WriteUtf16File(L"DLC\\Dlc3\\dlc.zrwd", L"DLC:\r\n{\r\n\tName:\t" + name + L"\r\n}\r\n");
    EXPECT_EQ(DLCAndMoDInit::Load_DLCs(QEngine), 0);
    ASSERT_EQ(QEngine->DlcList.ElementNum(), 1u);
    EXPECT_EQ(std::wstring(QEngine->DlcList[0]->Name), name);
}

TEST_F(DlcAndModsTest, FoldersAreFoundFromThreeDownAndAMissingListIsCreatedAllActive)
{
    WriteUtf16File(L"DLC\\Dlc2\\dlc.zrwd", L"Name: Outside DLC:\r\n{\r\n\tName:\tNorthPack\r\n\tDescription:\tSnow\r\n}\r\n");
    MakeFolders(L"DLC\\Dlc0");
    WriteDataFile(L"DLC\\Dlc1", "a file, not a folder");
    MakeFolders(L"DLC\\Dlc4");
    EXPECT_EQ(DLCAndMoDInit::Load_DLCs(QEngine), 0);
    ASSERT_EQ(QEngine->DlcList.ElementNum(), 2u);
    const DlcInfo* first = QEngine->DlcList[0];
    const DlcInfo* second = QEngine->DlcList[1];
    EXPECT_EQ(first->ID, 2);
    EXPECT_EQ(Narrow(first->Name), "NorthPack");
    EXPECT_EQ(Narrow(first->Description), "Snow");
    EXPECT_EQ(Narrow(first->Path), DlcPath(2));
    EXPECT_EQ(second->ID, 0);
    EXPECT_EQ(Narrow(second->Name), "");
    EXPECT_EQ(first->Active, 1);
    EXPECT_EQ(second->Active, 1);
    EXPECT_EQ(QEngine->UseModOverride, 1);
    EXPECT_EQ(ReadFileBytes(L"DLC\\DlcList.mdb"), DlcBlock(2, "NorthPack", 1) + DlcBlock(0, "", 1));
    std::vector<std::string> lines = ReadLogLines();
    int start = FindLine(lines, "DLCAndMoDInit::Load_DLCs>>>");
    int entry = FindLine(lines, "\tDLC: 2 <" + DlcPath(2) + "> <NorthPack> Active:1");
    int end = FindLine(lines, "DLCAndMoDInit::Load_DLCs<<<");
    int mods = FindLine(lines, "DLCAndMoDInit::Load_mods>>>");
    EXPECT_TRUE(start >= 0 && start < entry && entry < end && end < mods);
    EXPECT_NE(FindLine(lines, "Mod not active"), -1);
}

// The list is 8-bit text: a descriptor's name beyond it is written with "?", and the
// list's flags still read back.
TEST_F(DlcAndModsTest, ANameBeyondEightBitTextIsWrittenWithQuestionMarks)
{
    WriteUtf16File(L"DLC\\Dlc1\\dlc.zrwd", L"DLC:\r\n{\r\n\tName:\tP\x00F3\x0141ka\r\n}\r\n");
    EXPECT_EQ(DLCAndMoDInit::Load_DLCs(QEngine), 0);
    EXPECT_EQ(ReadFileBytes(L"DLC\\DlcList.mdb"), DlcBlock(1, "P\xF3?ka", 1));
    QEngine->DlcList[0]->Active = 0;
    SaveDlcList(L"DLC\\DlcList.mdb");
    EXPECT_EQ(ReadFileBytes(L"DLC\\DlcList.mdb"), DlcBlock(1, "P\xF3?ka", 0));
}

TEST_F(DlcAndModsTest, TheNewListWinsAndValuesCarryOverFromBlockToBlock)
{
    MakeFolders(L"DLC\\Dlc0");
    MakeFolders(L"DLC\\Dlc1");
    MakeFolders(L"DLC\\Dlc3");
    WriteDataFile(L"DLC\\DlcList.mdb", DlcBlock(0, "Old", 1) + DlcBlock(1, "Old", 1) + DlcBlock(3, "Old", 1));
    // Dlc3: 2 (used, but does not switch the lookup on); a block without ID: repeats ID 3;
    // Dlc1 not named (stays 0); ID 7 has no folder.
    WriteDataFile(L"DLC\\DlcListNew.mdb", "DLC: { ID: 3 Name: A Active: 2 } DLC: { Active: 0 } DLC: { ID: 0 Active: 1 }"
                                          " DLC: { ID: 7 Active: 1 }");
    DLCAndMoDInit::Load_DLCs(QEngine);
    ASSERT_EQ(QEngine->DlcList.ElementNum(), 3u);
    EXPECT_EQ(QEngine->DlcList[0]->ID, 3);
    EXPECT_EQ(QEngine->DlcList[0]->Active, 0);
    EXPECT_EQ(QEngine->DlcList[1]->Active, 0);
    EXPECT_EQ(QEngine->DlcList[2]->Active, 1);
    EXPECT_EQ(QEngine->UseModOverride, 1);
}

TEST_F(DlcAndModsTest, ActiveTwoIsKeptButDoesNotSwitchTheLookupOn)
{
    MakeFolders(L"DLC\\Dlc1");
    WriteDataFile(L"DLC\\DlcList.mdb", DlcBlock(1, "X", 2));
    DLCAndMoDInit::Load_DLCs(QEngine);
    ASSERT_EQ(QEngine->DlcList.ElementNum(), 1u);
    EXPECT_EQ(QEngine->DlcList[0]->Active, 2);
    EXPECT_EQ(QEngine->UseModOverride, 0);
}

TEST_F(DlcAndModsTest, WithoutDlcFoldersTheListIsWrittenEmpty)
{
    MakeFolders(L"DLC");
    DLCAndMoDInit::Load_DLCs(QEngine);
    EXPECT_EQ(QEngine->DlcList.ElementNum(), 0u);
    EXPECT_EQ(ReadFileBytes(L"DLC\\DlcList.mdb"), "");
    EXPECT_EQ(QEngine->UseModOverride, 0);
}

TEST_F(DlcAndModsTest, IncompatibleListMarksModsByExactName)
{
    WriteUnpackedMod("Alpha");
    WriteUnpackedMod("Beta");
    WriteUnpackedMod("Gamma");
    std::string list = "ModCount:\t3\r\n";
    const char* names[] = { "Alpha", "Beta", "Gamma" };
    for (int i = 0; i < 3; i++) {
        list += std::string("Mod:\r\n{\r\nName:\t") + names[i] + "\r\nActive:\t1\r\nOrder:\t" + std::to_string(i + 1)
              + "\r\nUpdateTime:\t0\r\nSteamID:\t0\r\n}\r\n";
    }
    WriteDataFile(L"Mods\\ModList.mdb", list);
    WriteDataFile(L"Mods\\Incompatible.txt", "Beta beta Beta Unknown\r\n");
    DLCAndMoDInit::Load_mods(QEngine);
    ASSERT_EQ(QEngine->ActiveModCount, 3);
    EXPECT_EQ(QEngine->ActiveModList[0].Incompatible, 0);
    EXPECT_EQ(QEngine->ActiveModList[1].Incompatible, 1);
    EXPECT_EQ(QEngine->ActiveModList[2].Incompatible, 0);
    std::vector<std::string> lines = ReadLogLines();
    int alpha = FindLine(lines, "\tMod active: <Alpha> Incompatible: 0");
    int beta = FindLine(lines, "\tMod active: <Beta> Incompatible: 1");
    EXPECT_TRUE(alpha >= 0 && alpha < beta);
    EXPECT_NE(FindLine(lines, "DLCAndMoDInit::Load_mods<<<"), -1);
}

TEST_F(DlcAndModsTest, AModCannotShipItsOwnIncompatibleList)
{
    WriteUnpackedMod("Alpha");
    WriteDataFile(L"Mods\\ModList.mdb", "ModCount: 1 Mod: { Name: Alpha Active: 1 Order: 1 UpdateTime: 0 SteamID: 0 }");
    WriteDataFile(L"Mods\\Incompatible.txt", "Alpha\r\n");
    WriteDataFile(L"Mods\\Alpha\\Mods\\Incompatible.txt", "Nobody\r\n");
    DLCAndMoDInit::Load_mods(QEngine);
    ASSERT_EQ(QEngine->ActiveModCount, 1);
    EXPECT_EQ(QEngine->UseModOverride, 1);
    EXPECT_EQ(QEngine->ActiveModList[0].Incompatible, 1);
}

} // namespace
