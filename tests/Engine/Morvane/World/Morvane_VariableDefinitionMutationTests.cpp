// The variable definitions ("VariableDef.txt") in the mutation harness: the reader takes
// every colour key with its four numbers and passes over any other word, so every input
// it can open is read (the reader has no failure value); a read store is valid when each
// colour holds four finite numbers, and a second read leaves the same colours.
#include "Morvane_VariableDefinitions.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
std::unique_ptr<VariableDefinitions> Store;

const float* Colours(const VariableDefinitions& s, int i)
{
    const float* colours[4] = { s.AlignColourNeutral, s.AlignColourAlly, s.AlignColourEnemy, s.AlignColourPlayer };
    return colours[i];
}

std::string StoreState()
{
    std::string text;
    for (int i = 0; i < 4; i++) {
        for (int k = 0; k < 4; k++) {
            char value[32];
            snprintf(value, sizeof(value), "%a ", Colours(*Store, i)[k]);
            text += value;
        }
    }
    return text;
}

::testing::AssertionResult ColoursAreNumbers(const std::string&)
{
    for (int i = 0; i < 4; i++) {
        for (int k = 0; k < 4; k++) {
            if (!std::isfinite(Colours(*Store, i)[k])) {
                return ::testing::AssertionFailure() << "colour " << i << " value " << k << " is " << Colours(*Store, i)[k];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(VariableDefinitionMutations, VariableDefinitionFiles)
{
    MakeFolders(L"Mutations");
    RunMutationReader({ "variable definitions (VariableDef.txt)", [] { return ReadFileBytes(L"Data\\VariableDef.txt"); },
                        [] { Store = std::make_unique<VariableDefinitions>(); },
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\VariableDef.txt", b)) {
                                return false;
                            }
                            LoadVariableDefinitions(Store.get(), L"Mutations\\VariableDef.txt");
                            return true;
                        },
                        StoreState, nullptr, ColoursAreNumbers, [] { Store.reset(); } });
}
