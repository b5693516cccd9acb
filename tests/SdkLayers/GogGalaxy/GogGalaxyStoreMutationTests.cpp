// The Galaxy stand-in's local store (GalaxyLocalStore.txt) in the mutation harness, as the
// game reads it when it starts its Galaxy instance: lines of "stat <name> int|float
// <value>" and "achievement <name> <0|1> <time>", seeded with a store in the form the
// layer writes. The reader takes the lines it can read and passes over the rest, so every
// input is read (the instance starts without an error); what it read is valid when it
// holds no more entries than the input has lines and what the layer writes of it reads
// back to the same file.
#include "GogGalaxyScript.h"
#include "GogGalaxySdk.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <algorithm>
#include <string>

namespace {

// Starts a new instance over the store at path; true when it started without an error.
bool StartOver(const wchar_t* path)
{
    galaxy::GalaxyFactory::ResetInstance();
    galaxy::script::SetLocalStorePath(path);
    galaxy::GalaxyFactory::CreateInstance()->Init({ "123", "abc" });
    return galaxy::GalaxyFactory::GetErrorManager()->GetLastError() == nullptr;
}

// What the instance writes of what it holds.
std::string Stored(const wchar_t* path)
{
    galaxy::script::SetLocalStorePath(path);
    galaxy::GalaxyFactory::GetInstance()->GetStats()->StoreStatsAndAchievements();
    return ReadFileBytes(path);
}

::testing::AssertionResult StoreWritesBackTheSame(const std::string& bytes)
{
    const std::string first = Stored(L"StoreBack.txt");
    const size_t lines = (size_t)std::count(bytes.begin(), bytes.end(), '\n') + 1;
    const size_t entries = (size_t)std::count(first.begin(), first.end(), '\n');
    if (entries > lines) {
        return ::testing::AssertionFailure() << entries << " entries from " << lines << " lines";
    }
    if (!StartOver(L"StoreBack.txt")) {
        return ::testing::AssertionFailure() << "the written store does not start";
    }
    return Same(first, Stored(L"StoreAgain.txt"), "the two writes");
}

}   // namespace

TEST(GalaxyStoreMutations, LocalStores)
{
    ScratchFolder scratch(L"GalaxyStoreMutations");
    galaxy::script::ResetScript();
    RunMutationReader({ "Galaxy local store (GalaxyLocalStore.txt)",
                        [] {
                            return std::string("stat Speed float 2.5\r\nstat Wood int 13\r\n"
                                               "achievement First 1 1600000000\r\nachievement Second 0 0\r\n");
                        },
                        nullptr,
                        [](const std::string& b) { return WriteFileBytes(L"Store.txt", b) && StartOver(L"Store.txt"); },
                        nullptr, nullptr, StoreWritesBackTheSame,
                        [] {
                            galaxy::GalaxyFactory::ResetInstance();
                            galaxy::script::ResetScript();
                        } });
}
