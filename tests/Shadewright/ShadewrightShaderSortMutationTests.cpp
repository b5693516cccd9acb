// The mutation harness's rows of the material panel's two text readers: the shader sort
// file and a shader's caption file. Readers: ReadEditorShaderSortFile, ReadShaderCaptionFile.
#include "MutationHarness.h"
#include "PanelMaterialParam.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <cwchar>

namespace {

// Sends mutated text through the shader sort reader and the caption reader and checks that the
// results stay within bounds, not that they match the text. Each input is written to a scratch
// file and read from there. The sort entries are then inspected in the list that GetShaderSortList
// returns, the captions in the Captions array. Both outlive a single read, so each test resets its
// own between inputs.
const char* const SORT_SEED =
    "Shader {\r\n\tName: qdl_pbr_shader.fx\r\n\tSort: PBR\r\n}\r\nShader {\r\n\tName: pbr_tess.fx\r\n\tSort: PBR_TESS\r\n}\r\n"
    "Shader { Name: pbr_lm.fx Sort: PBR_LM_DET }\r\n";
const char* const CAPTION_SEED = "Color: Tint\r\nMetalness: Metal\r\nSILevel: Level\r\nAlpha: Opacity\r\n";

TEST(ShadewrightShaderSortMutation, EverySortFileGivesTerminatedNamesAndKnownKinds)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightShaderSortMutation");
    MutationReader reader;
    reader.Name = "EditorShaderSort.txt";
    reader.Seed = [] { return std::string(SORT_SEED); };
    // The list is shared, so entries of the previous input are dropped before the next file is
    // read.
    reader.Reset = [] { ReleaseEditorShaderSort(); };
    reader.Read = [](const std::string& bytes) {
        WriteFileBytes(L"Mutated.txt", bytes);
        ReadEditorShaderSortFile(L"Mutated.txt");
        return true;                           // unknown tokens are skipped: no form to refuse
    };
    reader.Valid = [](const std::string&) -> ::testing::AssertionResult {
        const CContainer<ShaderSortEntry>& list = GetShaderSortList();
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            // A length equal to the array size means that no terminator was found within it.
            if (wcsnlen(list[i]->Name, SHADER_SORT_NAME) >= (size_t)SHADER_SORT_NAME) {
                return ::testing::AssertionFailure() << "entry " << i << " has no terminated name";
            }
            // The kind has to lie between the first and last enumerators named here, both
            // included.
            if (list[i]->Kind < SHADER_KIND_PBR || list[i]->Kind > SHADER_KIND_PBR_TRANSPEX) {
                return ::testing::AssertionFailure() << "entry " << i << " has kind " << list[i]->Kind;
            }
        }
        return ::testing::AssertionSuccess();
    };
    RunMutationReader(reader);
    // Released once more at the end, so that entries from the last mutated file do not stay in the
    // list.
    ReleaseEditorShaderSort();
}

wChar Captions[SHADER_CAPTION_ROWS][SHADER_CAPTION_TEXT];

TEST(ShadewrightShaderSortMutation, EveryCaptionFileGivesThirteenTerminatedCaptions)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightCaptionMutation");
    MutationReader reader;
    reader.Name = "MEParamNames caption file";
    reader.Seed = [] { return std::string(CAPTION_SEED); };
    reader.Reset = [] {
        for (auto& caption : Captions) {
            // Every character becomes an x, terminator included, so a row the reader leaves
            // untouched fails the check below and does not pass as an empty caption.
            wmemset(caption, L'x', SHADER_CAPTION_TEXT);
        }
    };
    reader.Read = [](const std::string& bytes) {
        WriteFileBytes(L"Mutated.cfg", bytes);
        // Here the reader's own return value decides whether an input counts as accepted.
        return ReadShaderCaptionFile(L"Mutated.cfg", Captions);
    };
    reader.Valid = [](const std::string&) -> ::testing::AssertionResult {
        for (int i = 0; i < SHADER_CAPTION_ROWS; i++) {
            if (wcsnlen(Captions[i], SHADER_CAPTION_TEXT) >= (size_t)SHADER_CAPTION_TEXT) {
                return ::testing::AssertionFailure() << "caption " << i << " is not terminated";
            }
        }
        return ::testing::AssertionSuccess();
    };
    RunMutationReader(reader);
}

}   // namespace
