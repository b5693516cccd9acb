// The game's mod-list reader (BuildActiveModList over "Mods" and "Mods\ModList.mdb") in the
// mutation harness, seeded with a list in the launcher's form over three unpacked mods.
// The reader takes the entries it can read and passes over the rest, so every input is
// read; the active list it leaves is valid when it holds only mods found in "Mods", each
// once, numbered 1, 2, 3 ... in order, each in its folder under "Mods".
// The mod archive (ReadModName of a ".zrwma", as the listing of "Mods" reads each one) has
// its row too, seeded with an archive in the launcher's form made by the system's storage
// functions (the build root has no other writer of compound files): a description, a
// packed file and one in a sub-folder. A refusal has its "Error!" line and leaves the
// record's name as it was; a read name is one word of 1 to 259 characters, the seed's
// "Small".
#include "QE_ModList.h"
#include "QE_EngineGlobal.h"
#include "ModArchiveWriter.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <cwctype>
#include <set>
#include <string>

namespace {

const wchar_t* const Mods[] = { L"Harbour", L"Fields", L"Quarry" };

std::string ModListSeed()
{
    std::string text = "ModCount:\t3\r\n";
    int order = 1;
    for (const wchar_t* name : Mods) {
        text += "Mod:\r\n{\r\n\tName:\t" + Narrow(name) + "\r\n\tActive:\t1\r\n\tOrder:\t" + std::to_string(order++) +
                "\r\n\tUpdateTime:\t17\r\n\tSteamID:\t12345678901234\r\n}\r\n";
    }
    return text;
}

void ClearActiveList()
{
    delete[] QEngine->ActiveModList;
    QEngine->ActiveModList = nullptr;
    QEngine->ActiveModCount = 0;
    QEngine->UseModOverride = 0;
}

std::string ActiveState()
{
    std::string text;
    for (int32_t i = 0; i < QEngine->ActiveModCount; i++) {
        text += Narrow(QEngine->ActiveModList[i].Name) + ";";
    }
    return text;
}

::testing::AssertionResult ActiveListIsWhole(const std::string&)
{
    const int32_t count = QEngine->ActiveModCount;
    if (count < 0 || count > 3 || (count > 0) != (QEngine->ActiveModList != nullptr)) {
        return ::testing::AssertionFailure() << count << " active mods of 3 found";
    }
    wchar_t directory[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, directory);
    std::set<std::wstring> taken;
    for (int32_t i = 0; i < count; i++) {
        const ModInfo& mod = QEngine->ActiveModList[i];
        bool found = false;
        for (const wchar_t* name : Mods) {
            found = found || wcscmp(name, mod.Name) == 0;
        }
        if (!found || !taken.insert(mod.Name).second) {
            return ::testing::AssertionFailure() << "active mod " << i << " is " << Narrow(mod.Name);
        }
        if (mod.Order != i + 1 || std::wstring(mod.Folder) != std::wstring(directory) + L"\\Mods\\" + mod.Name) {
            return ::testing::AssertionFailure() << "active mod " << i << " has order " << mod.Order << " and folder "
                                                 << Narrow(mod.Folder);
        }
    }
    return ::testing::AssertionSuccess();
}

ModInfo ArchiveRecord;

std::string ArchiveSeed()
{
    const std::vector<ArchiveEntry> entries = {
        { L"Small.zrwm", "Packed with TXT notes\r\nMod:\r\n{\r\nName:\tSmall\r\nVersion: 1\r\nAuthor: nobody\r\n}\r\n" },
        { L"Data\\Texts\\misc.txt", "packed text" },
        { L"Data\\Models\\Part.dat", std::string(40, 'p') } };
    static const std::string bytes = MakeModArchive(L"SeedArchive.zrwma", entries) ? ReadFileBytes(L"SeedArchive.zrwma") : "";
    DeleteFileW(L"SeedArchive.zrwma");
    return bytes;
}

std::string ArchiveName()
{
    return Narrow(ArchiveRecord.Name) + "|" + std::to_string(wcsnlen(ArchiveRecord.Name, MOD_TEXT_CAPACITY));
}

::testing::AssertionResult ArchiveNameIsOneWord(const std::string& bytes)
{
    const size_t length = wcsnlen(ArchiveRecord.Name, MOD_TEXT_CAPACITY);
    if (length == 0 || length >= (size_t)MOD_TEXT_CAPACITY) {
        return ::testing::AssertionFailure() << "a name of " << length << " characters";
    }
    for (size_t i = 0; i < length; i++) {
        if (iswspace(ArchiveRecord.Name[i])) {
            return ::testing::AssertionFailure() << "the name holds a space at " << i;
        }
    }
    if (bytes == ArchiveSeed() && wcscmp(ArchiveRecord.Name, L"Small") != 0) {
        return ::testing::AssertionFailure() << "the sound archive gave <" << Narrow(ArchiveRecord.Name) << ">";
    }
    return ::testing::AssertionSuccess();
}

class ModListMutations : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        for (const wchar_t* name : Mods) {
            MakeFolders(std::wstring(L"Mods\\") + name + L"\\Data");
            WriteFileBytes(std::wstring(L"Mods\\") + name + L".zrwm",
                           "TXT description\r\nMod:\r\n{\r\nName:\t" + Narrow(name) + "\r\nVersion: 1\r\n}\r\n");
            WriteFileBytes(std::wstring(L"Mods\\") + name + L"\\Data\\file.txt", "x");
        }
    }
    void TearDown() override
    {
        ClearActiveList();
        CoUninitialize();
    }
    ScratchFolder Scratch{ L"ModListMutations" };
};

}   // namespace

TEST_F(ModListMutations, ModLists)
{
    RunMutationReader({ "mod list (BuildActiveModList)", ModListSeed, ClearActiveList,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mods\\ModList.mdb", b)) {
                                return false;
                            }
                            BuildActiveModList();
                            return true;
                        },
                        ActiveState, nullptr, ActiveListIsWhole, ClearActiveList });
}

TEST_F(ModListMutations, ModArchives)
{
    RunMutationReader({ "mod archive (.zrwma)", ArchiveSeed,
                        [] {
                            ArchiveRecord = ModInfo{};
                            wcscpy(ArchiveRecord.Name, L"Before");
                        },
                        [](const std::string& b) {
                            return WriteFileBytes(L"Mods\\Small.zrwma", b) && ReadModName(L"Mods\\Small.zrwma", &ArchiveRecord);
                        },
                        ArchiveName, nullptr, ArchiveNameIsOneWord, nullptr });
}
