// The mutation harness's row of the font generator's definition file. Reader:
// ReadFontDefinitions.
#include "MutationHarness.h"
#include "PanelFontGenerator.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs ReadFontDefinitions over variations of a small definition file and checks that what it
// stores keeps to fixed bounds. The callbacks given to RunMutationReader work on two shared lists:
// Reset empties them, Read fills them from bytes written to a scratch file, and Valid has Sound
// inspect them.
const char* const SEED =
    "Icons:\r\n{\r\n\tIcon:\tMorvaData\\Fonts\\Icons\\Coin.bmp\t57344\r\n\tIcon:\tMorvaData\\Fonts\\Icons\\Heart.bmp\t57345\r\n}\r\n"
    "Font:\r\n{\r\n\tFolder:\tData\\Fonts\r\n\tName:\tDejaVuSans16\r\n\tInclude:\tBasicLatin\r\n\tInclude:\tGerman\r\n"
    "\tFont:\tn:<DejaVu Sans> s:<120> w:<400>\r\n\tSize:\t160\r\n\tWeight:\t400\r\n\tItalic:\t0\r\n\tUnderline:\t0\r\n"
    "\tStrikeOut:\t0\r\n\tSpaceSize:\t5\r\n\tSpaceSizeJap:\t0\r\n\tIcons:\t0\r\n\tOffsetY:\t2\r\n}\r\n"
    "Font:\r\n{\r\n\tName:\tDejaVuSansBold16\r\n\tInclude:\tCyrillic\r\n\tWeight:\t700\r\n}\r\n";

// At namespace scope because the reader's callbacks capture nothing and still have to share these
// results.
std::vector<FontIconList>   Icons;
std::vector<FontDefinition> Fonts;

::testing::AssertionResult Sound()
{
    for (const FontIconList& list : Icons) {
        for (const FontIcon& icon : list.Icons) {
            if (icon.Path.size() >= (size_t)FONT_ICON_PATH_CAPACITY || icon.Path.empty()) {
                return ::testing::AssertionFailure() << "an icon path of " << icon.Path.size() << " characters";
            }
        }
    }
    for (const FontDefinition& font : Fonts) {
        // 31 characters pass and 32 fail: a Windows LOGFONT face name has 32 places, terminator
        // included.
        if (font.Face.size() >= 32) {
            return ::testing::AssertionFailure() << "a face name of " << font.Face.size() << " characters";
        }
        // Must come before the loop below, which indexes RangeEnds by the size of RangeStarts.
        if (font.RangeStarts.size() != font.RangeEnds.size()) {
            return ::testing::AssertionFailure() << "range lists of unequal length";
        }
        for (size_t i = 0; i < font.RangeStarts.size(); i++) {
            // Together the three tests bound both ends: 0x20..0x7F and 65..65 pass, 0x7F..0x20
            // fails.
            if (font.RangeStarts[i] < 0 || font.RangeEnds[i] > 0xFFFF || font.RangeStarts[i] > font.RangeEnds[i]) {
                return ::testing::AssertionFailure() << "a range " << font.RangeStarts[i] << ".." << font.RangeEnds[i];
            }
        }
        for (int32_t language : font.Languages) {
            bool known = false;
            for (const FontLanguageName& l : FontLanguageNames) {
                known = known || l.Code == language;
            }
            if (!known) {
                return ::testing::AssertionFailure() << "a language " << language;
            }
        }
    }
    // Empty lists get here too, so input from which nothing is stored counts as sound.
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(ShadewrightFontDefinitionMutation, TheReaderKeepsEveryValueInItsBounds)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightFontDefinitionMutation");
    MutationReader reader;
    reader.Name = "FontPredefinition.txt";
    reader.Seed = [] { return std::string(SEED); };
    reader.Reset = [] {
        Icons.clear();
        Fonts.clear();
    };
    reader.Read = [](const std::string& bytes) {
        WriteFileBytes(L"Mutated.txt", bytes);
        return ReadFontDefinitions(L"Mutated.txt", &Icons, &Fonts);   // unknown tokens are skipped
    };
    // The bytes are ignored: the bounds are the same whatever the input was.
    reader.Valid = [](const std::string&) { return Sound(); };
    RunMutationReader(reader);
}
