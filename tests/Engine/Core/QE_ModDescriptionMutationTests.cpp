// A mod's description in the mutation harness, as the engine's mod list reads it from a
// mod's folder or archive: the "Mod:" block and its "Name:", in 8-bit text (a description
// that names a ".txt" file) or in UTF-16. The reader answers with its result alone (its
// callers keep the name they had), so a refusal must leave the name as it was; a read
// name is one word, not empty, ending inside its field. The bytes are given in a buffer
// of their own size, so that a read past them shows in the heap check.
#include "QE_ModList.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
wChar Name[MOD_TEXT_CAPACITY];

std::string NameState()
{
    const size_t length = wcsnlen(Name, MOD_TEXT_CAPACITY);
    return std::string(reinterpret_cast<const char*>(Name), length * sizeof(wChar)) + "|" + std::to_string(length);
}

bool ReadDescription(const std::string& bytes)
{
    std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() + 1]);
    memcpy(exact.get(), bytes.data(), bytes.size());
    return ParseModDescription(exact.get(), (int64_t)bytes.size(), Name);
}

::testing::AssertionResult NameIsOneWord(const std::string&)
{
    const size_t length = wcsnlen(Name, MOD_TEXT_CAPACITY);
    if (length == 0 || length >= (size_t)MOD_TEXT_CAPACITY) {
        return ::testing::AssertionFailure() << "a name of " << length << " characters";
    }
    for (size_t i = 0; i < length; i++) {
        if (iswspace(Name[i])) {
            return ::testing::AssertionFailure() << "the name holds a space at " << i;
        }
    }
    return ::testing::AssertionSuccess();
}

std::string Wide(const std::string& text)
{
    std::string wide;
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

const char* const Description = "Mod:\r\n{\r\nName:\tHighlands\r\nVersion:\t3\r\nPicture:\tpreview.txt\r\n}\r\n";

MutationReader DescriptionRow(const char* name, std::string (*seed)())
{
    MutationReader row{ name, seed, [] { copywchar(L"Before", MOD_TEXT_CAPACITY, Name); }, ReadDescription, NameState,
                        nullptr, NameIsOneWord, nullptr };
    row.Quiet = true;
    return row;
}

}   // namespace

TEST(ModDescriptionMutations, NarrowDescriptions)
{
    RunMutationReader(DescriptionRow("mod description (8-bit)", [] { return std::string(Description); }));
}

TEST(ModDescriptionMutations, WideDescriptions)
{
    RunMutationReader(DescriptionRow("mod description (UTF-16)", [] {
        return Wide("Mod:\r\n{\r\nName:\tHighlands\r\nVersion:\t3\r\n}\r\n");
    }));
}
