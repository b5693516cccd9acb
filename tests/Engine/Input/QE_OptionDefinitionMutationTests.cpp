// The option definitions ("OptionsConfig.txt") in the mutation harness. The reader takes
// every option block it can and logs the rest, so every input it can open is read; the
// definitions read are valid when each option has a key name that ends inside its field
// and they are no more than the file has words.
#include "QE_Options.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>

namespace {

// Hands the mutation harness a set of callbacks that work on one shared option container. For an
// input, the container is created, the bytes are written to a file and loaded from it,
// OptionState() turns the result into text, and DefinitionsAreWhole() judges it against the same
// bytes. The container must exist before loading or inspecting, as none of these functions checks
// the pointer; the last callback frees it.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
std::unique_ptr<OptionDataContainer> Options;

size_t WordsOf(const std::string& bytes)
{
    size_t words = 0;
    bool inWord = false;
    for (char c : bytes) {
        // The characters are compared directly, not through a locale, so any other byte, including
        // those above 127, counts as part of a word.
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
        // A word is counted at its first character, when the previous one was a space: " ab c"
        // gives 2.
        words += !space && !inWord ? 1 : 0;
        inWord = !space;
    }
    return words;
}

template <typename List>
std::string NamesOf(const List& list)
{
    std::string text;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        // The length is bounded by the field, because a name from a mutated file may lack its
        // terminator.
        const size_t length = wcsnlen(list[i]->m_keyName, sizeof(list[i]->m_keyName) / sizeof(wChar));
        // The raw bytes of the wide characters are kept, so no conversion can fail or make two
        // names look equal. The comma keeps AB, C apart from A, BC.
        text += std::string(reinterpret_cast<const char*>(list[i]->m_keyName), length * sizeof(wChar)) + ",";
    }
    return text;
}

std::string OptionState()
{
    // The bars separate the lists, so an option that moves to another list changes the text. Key
    // bind groups add just their number.
    return NamesOf(Options->m_choiceOptions) + "|" + NamesOf(Options->m_checkOptions) + "|" +
           NamesOf(Options->m_sliderOptions) + "|" + NamesOf(Options->m_keyBindOptions) + "|" +
           std::to_string(Options->m_keyBindGroups.ElementNum());
}

template <typename List>
bool NamesEnd(const List& list)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        const size_t capacity = sizeof(list[i]->m_keyName) / sizeof(wChar);
        // wcsnlen returns the capacity itself when it finds no terminator, so reaching it means
        // that the name does not end inside its field.
        if (wcsnlen(list[i]->m_keyName, capacity) >= capacity) {
            return false;
        }
    }
    return true;
}

::testing::AssertionResult DefinitionsAreWhole(const std::string& bytes)
{
    if (!NamesEnd(Options->m_choiceOptions) || !NamesEnd(Options->m_checkOptions) || !NamesEnd(Options->m_sliderOptions) ||
        !NamesEnd(Options->m_keyBindOptions)) {
        return ::testing::AssertionFailure() << "a key name fills its whole field";
    }
    const size_t options = Options->m_choiceOptions.ElementNum() + Options->m_checkOptions.ElementNum() +
                           Options->m_sliderOptions.ElementNum() + Options->m_keyBindOptions.ElementNum() +
                           Options->m_keyBindGroups.ElementNum();
    // The file's word count is the yardstick, with one to spare: a file of 10 words may yield at
    // most 11 options and groups.
    return options <= WordsOf(bytes) + 1 ? ::testing::AssertionSuccess()
                                         : ::testing::AssertionFailure() << options << " options from " << WordsOf(bytes)
                                                                         << " words";
}

}   // namespace

TEST(OptionDefinitionMutations, OptionDefinitionFiles)
{
    // The folder has to exist before the reading callback writes its first file there.
    MakeFolders(L"Mutations");
    RunMutationReader({ "option definitions (OptionsConfig.txt)",
                        [] { return ReadFileBytes(L"Data\\DefaultConfig\\OptionsConfig.txt"); },
                        [] { Options = std::make_unique<OptionDataContainer>(); },
                        [](const std::string& b) {
                            // False tells the harness that this input was not read; once the file
                            // is written, the callback returns true however little the loader
                            // could use.
                            if (!WriteFileBytes(L"Mutations\\OptionsConfig.txt", b)) {
                                return false;
                            }
                            Options->LoadOptionConfig(L"Mutations\\OptionsConfig.txt");
                            return true;
                        },
                        OptionState, nullptr, DefinitionsAreWhole, [] { Options.reset(); } });
}
