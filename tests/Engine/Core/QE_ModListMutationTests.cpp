// The game's mod-list reader (BuildActiveModList over "Mods" and "Mods\ModList.mdb") in the
// mutation harness, seeded with a list in the launcher's form over three unpacked mods.
// The reader takes the entries it can read and passes over the rest, so every input is
// read; the active list it leaves is valid when it holds only mods found in "Mods", each
// once, numbered 1, 2, 3 ... in order, each in its folder under "Mods".
#include "QE_ModList.h"
#include "QE_EngineGlobal.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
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
