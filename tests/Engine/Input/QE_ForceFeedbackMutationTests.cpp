// The force-feedback effects ("Base\ForceFeedback.mvds") in the mutation harness, read as
// the engine reads them from its data folder (here a folder of the test's own). The reader
// takes every effect block and node it can and logs the rest, so every input it can open
// is read; the effects read are valid when each name ends inside its field, node times
// ascend and there are no more effects and nodes than the file has words.
#include "QE_ForceFeedback.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// Made while the program's globals are set up, because a test environment has to be registered
// before the tests start running.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Gives the upper limit used by EffectsAreWhole. Only the change from blank to non-blank counts,
// so runs of blanks add nothing: "Node:\t0\t\t1" has 3 words, and an empty input has 0.
size_t WordsOf(const std::string& bytes)
{
    size_t words = 0;
    bool inWord = false;
    for (char c : bytes) {
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
        words += !space && !inWord ? 1 : 0;
        inWord = !space;
    }
    return words;
}

// Puts all that was read into one string, so that two readings can be compared. The numbers are
// written with %a, which is exact; a rounded decimal form could hide a small difference.
std::string EffectsState()
{
    const CContainer<ForceFeedbackEffect>& effects = GetPredefinedForceFeedback();
    std::string text;
    for (uint32_t i = 0; i < effects.ElementNum(); i++) {
        const ForceFeedbackEffect* e = effects[i];
        // The length is limited to the field's size, so a name without an end mark is not read
        // beyond the field.
        const size_t length = wcsnlen(e->Name, FORCE_FEEDBACK_NAME_CAPACITY);
        // The wide characters are taken as raw bytes with an explicit length, since they contain
        // zero bytes that would end a plain C string early.
        text += std::string(reinterpret_cast<const char*>(e->Name), length * sizeof(wChar));
        for (uint32_t n = 0; n < e->Nodes.ElementNum(); n++) {
            char node[96];
            snprintf(node, sizeof(node), " %a %a %a", e->Nodes[n]->time, e->Nodes[n]->value.x, e->Nodes[n]->value.y);
            text += node;
        }
        text += ";";
    }
    return text;
}

::testing::AssertionResult EffectsAreWhole(const std::string& bytes)
{
    const CContainer<ForceFeedbackEffect>& effects = GetPredefinedForceFeedback();
    size_t entries = 0;
    for (uint32_t i = 0; i < effects.ElementNum(); i++) {
        const ForceFeedbackEffect* e = effects[i];
        // A length equal to the capacity means that no terminating zero was found inside the
        // field.
        if (wcsnlen(e->Name, FORCE_FEEDBACK_NAME_CAPACITY) >= (size_t)FORCE_FEEDBACK_NAME_CAPACITY) {
            return ::testing::AssertionFailure() << "effect " << i << ": the name fills its whole field";
        }
        for (uint32_t n = 0; n < e->Nodes.ElementNum(); n++) {
            // The first node has no neighbour to be compared with, so a NaN there is caught only
            // by the explicit test. Writing the comparison as !(a < b) also rejects two nodes at
            // the same time.
            if (std::isnan(e->Nodes[n]->time) || (n > 0 && !(e->Nodes[n - 1]->time < e->Nodes[n]->time))) {
                return ::testing::AssertionFailure() << "effect " << i << ": node " << n << " is out of order";
            }
        }
        // Each node stands for four words of the file, "Node:" and three numbers, and the effect
        // itself for one: two nodes make 1 + 2 * 4 = 9.
        entries += 1 + e->Nodes.ElementNum() * 4;
    }
    // The limit allows one word more per effect than the file has. Beyond that the reader would
    // have made up entries the input does not contain.
    return entries <= WordsOf(bytes) + effects.ElementNum() ? ::testing::AssertionSuccess()
                                                             : ::testing::AssertionFailure() << entries << " words' worth from "
                                                                                             << WordsOf(bytes) << " words";
}

// Every list the reader takes is written again; that file read back and written once more
// gives the same bytes.
::testing::AssertionResult EffectsWriteBackTheSame(const std::string& bytes)
{
    // Effects that break the rules are reported as such and not written out at all.
    const ::testing::AssertionResult whole = EffectsAreWhole(bytes);
    if (!whole) {
        return whole;
    }
    if (!SaveForceFeedbackGraphs(L"Mutations\\WrittenOnce.mvds")) {
        return ::testing::AssertionFailure() << "the read effects could not be written";
    }
    // The list is emptied first, so that the second file comes from WrittenOnce.mvds alone and not
    // from what was already in memory.
    ReleaseForceFeedback();
    LoadForceFeedback(L"Mutations\\WrittenOnce.mvds");
    if (!SaveForceFeedbackGraphs(L"Mutations\\WrittenTwice.mvds")) {
        return ::testing::AssertionFailure() << "the effects read back could not be written";
    }
    // The two written files are compared with each other and not with the mutated input, which may
    // hold stray words or a layout the writer does not reproduce.
    return Same(ReadFileBytes(L"Mutations\\WrittenOnce.mvds"), ReadFileBytes(L"Mutations\\WrittenTwice.mvds"),
                "the written effects and the same read back and written again");
}

}   // namespace

TEST(ForceFeedbackMutations, WrittenForceFeedbackFiles)
{
    MakeFolders(L"Mutations\\Base");
    // The starting input is the shipped file passed once through the writer, so the mutations
    // begin from the writer's own layout. The list is released before and after, to leave nothing
    // of it behind.
    RunMutationReader({ "force feedback written by the editor",
                        [] {
                            ReleaseForceFeedback();
                            LoadForceFeedback(L"Data\\Base\\ForceFeedback.mvds");
                            SaveForceFeedbackGraphs(L"Mutations\\Written.mvds");
                            ReleaseForceFeedback();
                            return ReadFileBytes(L"Mutations\\Written.mvds");
                        },
                        ReleaseForceFeedback,
                        [](const std::string& b) {
                            // False means only that the input could not be put on disk. Once it is
                            // there the reading counts as done, whatever the bytes are.
                            if (!WriteFileBytes(L"Mutations\\Base\\Written.mvds", b)) {
                                return false;
                            }
                            LoadForceFeedback(L"Mutations\\Base\\Written.mvds");
                            return true;
                        },
                        EffectsState, nullptr, EffectsWriteBackTheSame, ReleaseForceFeedback });
}

TEST(ForceFeedbackMutations, ForceFeedbackFiles)
{
    MakeFolders(L"Mutations\\Base");
    // LoadForceFeedback without a path reads below the engine's data folder. The old folder name
    // has to be saved before it is overwritten, as the engine is shared with other tests.
    wChar kept[32];
    copywchar(QEngine->DataFolder, kept);
    copywchar(L"Mutations", QEngine->DataFolder);
    // The starting input is read by its literal path below Data, so pointing DataFolder elsewhere
    // does not affect it.
    RunMutationReader({ "force feedback (ForceFeedback.mvds)", [] { return ReadFileBytes(L"Data\\Base\\ForceFeedback.mvds"); },
                        ReleaseForceFeedback,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\Base\\ForceFeedback.mvds", b)) {
                                return false;
                            }
                            LoadForceFeedback();
                            return true;
                        },
                        EffectsState, nullptr, EffectsAreWhole, ReleaseForceFeedback });
    // Tests that run later would otherwise look for their data in the Mutations folder.
    copywchar(kept, QEngine->DataFolder);
}
