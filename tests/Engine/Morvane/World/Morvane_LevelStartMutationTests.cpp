// The level's start position in the mutation harness: the reader passes over everything
// but the "Building:" blocks of a level file and gives each block's position to the
// game as its start position, so every input it can open is read. A read is valid when
// it gave no more positions than the input has "Building:" words.
#include "Morvane_World.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
std::vector<qeFloat3> Starts;
std::unique_ptr<CMorvane_World> World;

std::string StartsState()
{
    std::string text;
    for (const qeFloat3& p : Starts) {
        char position[96];
        snprintf(position, sizeof(position), "%a %a %a;", p.x, p.y, p.z);
        text += position;
    }
    return text;
}

::testing::AssertionResult OnePositionPerBlock(const std::string& bytes)
{
    std::string wide;
    for (char c : std::string("Building:")) {
        wide += c;
        wide += '\0';
    }
    const size_t blocks = CountOccurrences(bytes, "Building:") + CountOccurrences(bytes, wide);
    return Starts.size() <= blocks ? ::testing::AssertionSuccess()
                                   : ::testing::AssertionFailure() << Starts.size() << " start positions from " << blocks
                                                                   << " blocks";
}

}   // namespace

TEST(LevelStartMutations, LevelStartPositions)
{
    MakeFolders(L"Mutations");
    const WorldServices kept = WorldServicesTable;
    WorldServicesTable.SetStartPosition = [](const qeFloat3& position) { Starts.push_back(position); };
    RunMutationReader({ "level start position (.lev)", [] { return ReadFileBytes(L"Data\\Maps\\Thornmere\\Map.lev"); },
                        [] {
                            Starts.clear();
                            World = std::make_unique<CMorvane_World>();
                        },
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\Start.lev", b)) {
                                return false;
                            }
                            ReadLevelStartPosition(World->CreateLevel(), L"Mutations\\Start.lev");
                            return true;
                        },
                        StartsState, nullptr, OnePositionPerBlock, [] { World.reset(); } });
    WorldServicesTable = kept;
}
