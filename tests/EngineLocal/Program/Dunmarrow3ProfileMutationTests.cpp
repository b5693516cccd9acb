// The game profile (GameProfile.txt) in the mutation harness, seeded with a profile the
// game wrote. The reader takes every key it finds and passes over the rest, so every
// input is read; the counters it read are valid when the play times are finite sizes and
// what the game writes of them reads back to the same file.
#include "Dunmarrow3Profile.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

void FreshRoot()
{
    delete QEngine;
    QEngine = new QE_EngineGlobalClass();
}

std::string ProfileSeed()
{
    FreshRoot();
    QEngine->RunGameCounter = 12;
    QEngine->RunLastUpdateCounter = 4;
    QEngine->PlayTime = 3605.5f;
    QEngine->LongestRun = 1800.25f;
    SaveGameProfile();
    return ReadFileBytes(L"GameProfile.txt");
}

::testing::AssertionResult ProfileIsWhole(const std::string&)
{
    for (float time : { QEngine->PlayTime, QEngine->LongestRun }) {
        if (!std::isfinite(time) || time < 0.0f) {
            return ::testing::AssertionFailure() << "a play time of " << time;
        }
    }
    SaveGameProfile();
    const std::string written = ReadFileBytes(L"GameProfile.txt");
    FreshRoot();
    LoadGameProfile();
    SaveGameProfile();
    return Same(written, ReadFileBytes(L"GameProfile.txt"), "the profile written and written again after a read");
}

class ProfileMutations : public FreshEngineRootTest {
protected:
    ScratchFolder folder{ L"Dunmarrow3ProfileMutations" };
};

}   // namespace

TEST_F(ProfileMutations, ProfileFiles)
{
    RunMutationReader({ "game profile (GameProfile.txt)", ProfileSeed, FreshRoot,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"GameProfile.txt", b)) {
                                return false;
                            }
                            LoadGameProfile();
                            return true;
                        },
                        nullptr, nullptr, ProfileIsWhole, nullptr });
}
