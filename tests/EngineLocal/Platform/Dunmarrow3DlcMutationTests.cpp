// The start-up's DLC and mod files in the mutation harness: a DLC's descriptor, the
// player's DLC list and the installation's list of incompatible mods. Each reader takes
// what it can and passes over the rest, so every input it can open is read. A read
// descriptor holds texts ending inside their fields; a read DLC list changes only the
// Active values of the entries it names; a read incompatibility list marks only mods of
// the root's list, each by a word of the file.
#include "Dunmarrow3DlcAndMods.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_ModList.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

std::string Wide(const std::string& text)
{
    std::string wide;
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

// The descriptor: one entry of its own.
std::unique_ptr<DlcInfo> Entry;

std::string EntryState()
{
    return std::to_string(wcsnlen(Entry->Name, 260)) + " " + std::to_string(wcsnlen(Entry->Description, 1024)) + " " +
           std::string(reinterpret_cast<const char*>(Entry->Name), wcsnlen(Entry->Name, 260) * sizeof(wChar));
}

::testing::AssertionResult EntryTextsEnd(const std::string&)
{
    if (wcsnlen(Entry->Name, 260) >= 260 || wcsnlen(Entry->Description, 1024) >= 1024) {
        return ::testing::AssertionFailure() << "a text fills its whole field";
    }
    return ::testing::AssertionSuccess();
}

// The DLC list over the root's entries: four folders, none active before the read.
void ResetEntries()
{
    QEngine->DlcList.DeleteAllPointers();
    for (int32_t id = 0; id < DLC_FOLDER_COUNT; id++) {
        DlcInfo* dlc = QEngine->DlcList.Add(new DlcInfo());
        dlc->ID = id;
        dlc->Active = -7;
    }
}

std::string EntriesState()
{
    std::string text;
    for (uint32_t i = 0; i < QEngine->DlcList.ElementNum(); i++) {
        text += std::to_string(QEngine->DlcList[i]->ID) + ":" + std::to_string(QEngine->DlcList[i]->Active) + " ";
    }
    return text;
}

::testing::AssertionResult OnlyActiveValuesChanged(const std::string&)
{
    if (QEngine->DlcList.ElementNum() != (uint32_t)DLC_FOLDER_COUNT) {
        return ::testing::AssertionFailure() << QEngine->DlcList.ElementNum() << " entries";
    }
    for (uint32_t i = 0; i < QEngine->DlcList.ElementNum(); i++) {
        if (QEngine->DlcList[i]->ID != (int32_t)i || QEngine->DlcList[i]->Name[0] || QEngine->DlcList[i]->Path[0]) {
            return ::testing::AssertionFailure() << "entry " << i << " changed beyond its Active value";
        }
    }
    return ::testing::AssertionSuccess();
}

// The incompatibility list over two active mods of the root.
ModInfo* KeptMods = nullptr;
int32_t  KeptModCount = 0;
std::string LastList;

void ResetMods()
{
    delete[] QEngine->ActiveModList;
    QEngine->ActiveModList = new ModInfo[2]();
    copywchar(L"Highlands", MOD_TEXT_CAPACITY, QEngine->ActiveModList[0].Name);
    copywchar(L"Rivers", MOD_TEXT_CAPACITY, QEngine->ActiveModList[1].Name);
    QEngine->ActiveModCount = 2;
}

std::string ModsState()
{
    return std::to_string(QEngine->ActiveModList[0].Incompatible) + std::to_string(QEngine->ActiveModList[1].Incompatible);
}

::testing::AssertionResult MarksNameWords(const std::string& bytes)
{
    const char* names[2] = { "Highlands", "Rivers" };
    for (int i = 0; i < 2; i++) {
        const bool named = bytes.find(names[i]) != std::string::npos || bytes.find(Wide(names[i])) != std::string::npos;
        if (QEngine->ActiveModList[i].Incompatible > 1 || (QEngine->ActiveModList[i].Incompatible && !named)) {
            return ::testing::AssertionFailure() << names[i] << " marked " << (int)QEngine->ActiveModList[i].Incompatible
                                                 << " by a file that does not name it";
        }
    }
    return ::testing::AssertionSuccess();
}

class DlcMutations : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        MakeFolders(L"Mutations");
    }
};

}   // namespace

TEST_F(DlcMutations, DlcDescriptors)
{
    RunMutationReader({ "DLC descriptor (dlc.zrwd)",
                        [] { return Wide("DLC:\r\n{\r\n\tName:\tHighlands\r\n\tDescription:\tHills_and_lochs\r\n}\r\n"); },
                        [] { Entry = std::make_unique<DlcInfo>(); },
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\dlc.zrwd", b)) {
                                return false;
                            }
                            ReadDlcDescriptor(Entry.get(), L"Mutations\\dlc.zrwd");
                            return true;
                        },
                        EntryState, nullptr, EntryTextsEnd, [] { Entry.reset(); } });
}

TEST_F(DlcMutations, DlcLists)
{
    RunMutationReader({ "DLC list (DlcList.mdb)",
                        [] {
                            return std::string("DLC:\t\n{\t\n\tID:\t0\n\tActive:\t1\n}\t\nDLC:\t\n{\t\n\tID:\t2\n\tActive:\t0\n}\t\n");
                        },
                        ResetEntries,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\DlcList.mdb", b)) {
                                return false;
                            }
                            QE_FileIO file;
                            if (file.OpenFile(L"Mutations\\DlcList.mdb", L"r") != 0) {
                                return false;
                            }
                            ReadDlcList(QEngine, file);
                            file.CloseFile();
                            return true;
                        },
                        EntriesState, nullptr, OnlyActiveValuesChanged, [] { QEngine->DlcList.DeleteAllPointers(); } });
}

TEST_F(DlcMutations, IncompatibleModLists)
{
    KeptMods = QEngine->ActiveModList;
    KeptModCount = QEngine->ActiveModCount;
    QEngine->ActiveModList = nullptr;
    RunMutationReader({ "incompatible mods (Incompatible.txt)", [] { return std::string("Rivers\r\nMarshes\r\n"); },
                        ResetMods,
                        [](const std::string& b) {
                            LastList = b;
                            if (!WriteFileBytes(L"Mutations\\Incompatible.txt", b)) {
                                return false;
                            }
                            DLCAndMoDInit::ReadIncompatibleMods(QEngine, L"Mutations\\Incompatible.txt");
                            return true;
                        },
                        ModsState, nullptr, MarksNameWords, nullptr });
    delete[] QEngine->ActiveModList;
    QEngine->ActiveModList = KeptMods;
    QEngine->ActiveModCount = KeptModCount;
}
