// The effects layer's files in the mutation harness, each seeded with a shipped file.
//   The frustum sphere (the radius a level object takes from its model's assembly, text
//   or binary) is a finite size, or none (0) with an "Error!" line for a file it cannot
//   take.
//   The post-effect table takes every "Postprocessing:" record it finds, so every input
//   is read: a record is valid when its name ends inside its field and its shader and
//   texture rows are rows of their tables.
//   The render order refuses a file with a line that no loaded shader's path holds, with
//   its "Error!" line; read or refused, its lists hold only shaders of the shader table,
//   no more than the file has lines.
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectTable.h"
#include "QE_RenderOrder.h"
#include "QE_ShaderList.h"
#include "QE_VertexList.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

namespace {

// The constant exists only so that the registration runs during static initialisation, before the
// tests start; its value is always true.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Effect file mutations", true), true);

// Frustum sphere ----------------------------------------------------------------------

float Radius = 0.0f;

// Builds the harness row that both assembly tests share. The reader takes a path, so each input
// goes through a scratch file, and the result passes from the reading step to the check through
// Radius, since the check is handed only the bytes.
MutationReader FrustumRow(const char* name, const wchar_t* seed)
{
    // The seed path is captured as a pointer, so it must outlive the row; the callers pass string
    // literals. Radius goes back to 0 so that the result of one input cannot be judged as that of
    // the next.
    return { name, [seed] { return ReadFileBytes(seed); }, [] { Radius = 0.0f; },
             [](const std::string& b) {
                 if (!WriteFileBytes(L"Mutations\\Radius.asb", b)) {
                     return false;
                 }
                 Radius = GetFrustumSphereFromAssembly(L"Mutations\\Radius.asb");
                 // True whatever the radius, because 0 is also an answer: it is what the reader
                 // gives for a file it cannot take. Only a failed write of the scratch file gives
                 // false.
                 return true;
             },
             nullptr, nullptr,
             [](const std::string&) {
                 // Both conditions are needed: infinity would pass the comparison with 0, and -1
                 // would pass isfinite.
                 return std::isfinite(Radius) && Radius >= 0.0f ? ::testing::AssertionSuccess()
                                                                : ::testing::AssertionFailure() << "the radius " << Radius
                                                                                                << " is not a size";
             },
             nullptr };
}

// Post-effect table -------------------------------------------------------------------

void ReleasePredefinitions()
{
    CContainer<SPostProcessingEffect>& list = GetPostEffectSystem()->Predefinitions;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        // The curve points are released while the records still exist; after DeleteAllPointers
        // there is no record left to reach them through.
        list[i]->ColorCurve.ReleasePoints();
    }
    list.DeleteAllPointers();
}

::testing::AssertionResult PredefinitionsAreWhole(const std::string& bytes)
{
    const CContainer<SPostProcessingEffect>& list = GetPostEffectSystem()->Predefinitions;
    // Only an excess is an error. A damaged record may give nothing, so three keys with two
    // records pass, while four records from three keys do not.
    if (list.ElementNum() > CountTextOccurrences(bytes, "Postprocessing:")) {
        return ::testing::AssertionFailure() << list.ElementNum() << " records from " << CountTextOccurrences(bytes, "Postprocessing:")
                                             << " record keys";
    }
    // The limits come from the base tables, so the tests load the base list before any input is
    // checked.
    const int32_t shaders = GetBaseRowCount(POST_EFFECT_SHADER_TABLE);
    const int32_t textures = GetBaseRowCount(POST_EFFECT_TEXTURE_TABLE);
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        const SPostProcessingEffect* e = list[i];
        // wcsnlen gives the field's length when it finds no terminator, so a name without an end
        // shows up as a full field, and the check itself does not read past it.
        if (wcsnlen(e->Name, POST_EFFECT_NAME_LENGTH) >= (size_t)POST_EFFECT_NAME_LENGTH) {
            return ::testing::AssertionFailure() << "record " << i << ": the name fills its whole field";
        }
        if (e->ShaderIndex >= shaders || e->Texture1 > textures || e->Texture1 < -1 || e->Texture2 > textures ||
            e->Texture2 < -1) {
            return ::testing::AssertionFailure() << "record " << i << ": shader row " << e->ShaderIndex << ", texture rows "
                                                 << e->Texture1 << " and " << e->Texture2 << " of " << shaders << " and "
                                                 << textures;
        }
    }
    return ::testing::AssertionSuccess();
}

// Every table the reader takes is written again; that file read back and written once
// more gives the same bytes.
::testing::AssertionResult PredefinitionsWriteBackTheSame(const std::string& bytes)
{
    // The records are checked before they are saved, so a name without an end or a row outside its
    // table is reported here and does not reach the writer.
    const ::testing::AssertionResult whole = PredefinitionsAreWhole(bytes);
    if (!whole) {
        return whole;
    }
    // A reference to the system's own list: after the release and the second load below, it shows
    // the records read back without being fetched again.
    CContainer<SPostProcessingEffect>& list = GetPostEffectSystem()->Predefinitions;
    if (!SavePostProcessingEffectsPredefinition(list, L"Mutations\\WrittenOnce.mvds")) {
        return ::testing::AssertionFailure() << "the read table could not be written";
    }
    // Emptied first, so that the second save can hold only what came out of the first written
    // file.
    ReleasePredefinitions();
    LoadPostProcessingEffectsPredefinition(L"Mutations\\WrittenOnce.mvds");
    if (!SavePostProcessingEffectsPredefinition(list, L"Mutations\\WrittenTwice.mvds")) {
        return ::testing::AssertionFailure() << "the table read back could not be written";
    }
    // Two written files are compared, not the input with its copy, because a mutated input may
    // hold text that the writer does not keep. What must hold is that a written table survives
    // another read and write unchanged.
    return Same(ReadFileBytes(L"Mutations\\WrittenOnce.mvds"), ReadFileBytes(L"Mutations\\WrittenTwice.mvds"),
                "the written table and the same read back and written again");
}

// Render order ------------------------------------------------------------------------

::testing::AssertionResult OrderIsWhole(const std::string& bytes)
{
    const RenderOrderTable* table = GetRenderOrderTable();
    // Newlines plus one is an upper bound: "a\nb" has 2 lines, and a file that ends in a newline
    // counts one more than it has. An empty input still allows one entry.
    const size_t lines = (size_t)std::count(bytes.begin(), bytes.end(), '\n') + 1;
    size_t entries = 0;
    for (const CContainer<ShaderEntry>* list :
         { &table->PbrTransparentShaders, &table->VolumetricShaders, &table->NearEffectShaders }) {
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            const ShaderEntry* entry = (*list)[i];
            // The sign is tested first, so GetShader is not asked for a negative number. Comparing
            // the pointers proves that the entry is the table's own record and not a copy, and
            // InUse rules out a slot that has been given up.
            if (entry->Number < 0 || GetShader(entry->Number) != entry || !entry->InUse) {
                return ::testing::AssertionFailure() << "an entry that is not a shader of the table";
            }
        }
        // The sum runs over all three lists, so a line that put its shader into two of them would
        // count twice and could exceed the limit.
        entries += list->ElementNum();
    }
    return entries <= lines ? ::testing::AssertionSuccess()
                            : ::testing::AssertionFailure() << entries << " entries from " << lines << " lines";
}

// The bytes of the latest render order input, kept because one of the two checks in the render
// order test is called without them.
std::string LastOrder;

class EffectFileMutations : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no reader runs
        // without a device.
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        // The readers write their scratch files into this folder, so it must exist before the
        // first input.
        MakeFolders(L"Mutations");
    }
};

}   // namespace

TEST_F(EffectFileMutations, TextFrustumSpheres)
{
    RunMutationReader(FrustumRow("frustum sphere (text .asb)", L"Data\\Models\\Signpost\\Signpost.asb"));
}

TEST_F(EffectFileMutations, BinaryFrustumSpheres)
{
    // The binary seed goes through the same scratch name as the text one, so the reader has to
    // tell the two forms apart by content, not by file name.
    RunMutationReader(FrustumRow("frustum sphere (binary .asb)", L"Data\\Models\\Signpost\\Signpost_bin.asb"));
}

TEST_F(EffectFileMutations, PostEffectTables)
{
    // The base list stays loaded from one test to the next, so it is loaded only when empty; this
    // lets the test run alone or after the others.
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    RunMutationReader({ "post-effect table (PostProcessingEffect.mvds)",
                        [] { return ReadFileBytes(L"Data\\Base\\PostProcessingEffect.mvds"); }, ReleasePredefinitions,
                        [](const std::string& b) {
                            // The && keeps the loader from running when the write fails; it would
                            // otherwise read the file left by the previous input.
                            return WriteFileBytes(L"Mutations\\PostProcessingEffect.mvds", b) &&
                                   LoadPostProcessingEffectsPredefinition(L"Mutations\\PostProcessingEffect.mvds");
                        },
                        nullptr, nullptr, PredefinitionsAreWhole, ReleasePredefinitions });
}

TEST_F(EffectFileMutations, WrittenPostEffectTables)
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    // The seed here is the writer's own output, not the shipped file, so the mutations start from
    // the layout that SavePostProcessingEffectsPredefinition produces.
    RunMutationReader({ "post-effect table written by the editor",
                        [] {
                            // Released before the load, so the seed holds the shipped records
                            // alone, and again after the save, so that none of them remain when
                            // the first input is read.
                            ReleasePredefinitions();
                            LoadPostProcessingEffectsPredefinition(L"Data\\Base\\PostProcessingEffect.mvds");
                            SavePostProcessingEffectsPredefinition(GetPostEffectSystem()->Predefinitions,
                                                                   L"Mutations\\Written.mvds");
                            ReleasePredefinitions();
                            return ReadFileBytes(L"Mutations\\Written.mvds");
                        },
                        ReleasePredefinitions,
                        [](const std::string& b) {
                            // The check for this row saves, releases and reloads the list, so the
                            // records freed after each input are those read back, not those loaded
                            // here.
                            return WriteFileBytes(L"Mutations\\PostProcessingEffect.mvds", b) &&
                                   LoadPostProcessingEffectsPredefinition(L"Mutations\\PostProcessingEffect.mvds");
                        },
                        nullptr, nullptr, PredefinitionsWriteBackTheSame, ReleasePredefinitions });
}

TEST_F(EffectFileMutations, RenderOrders)
{
    // The shader the shipped order names, as the start-up's shader table compiles it first.
    ASSERT_GT(CreateShaderFromFile(L"Data\\Shaders\\qdl_pbr_transparent.fx", VD_XYZNTUV, 0, nullptr), 0);
    RunMutationReader({ "render order (RenderOrder.cfg)", [] { return ReadFileBytes(L"Data\\Shaders\\RenderOrder.cfg"); },
                        ClearRenderOrderShaders,
                        [](const std::string& b) {
                            // Stored before the load, so the check that takes no bytes sees the
                            // input just tried, even when the loader refuses it.
                            LastOrder = b;
                            return WriteFileBytes(L"Mutations\\RenderOrder.cfg", b) &&
                                   LoadRenderOrder(L"Mutations\\RenderOrder.cfg");
                        },
                        nullptr, [] { return OrderIsWhole(LastOrder); }, OrderIsWhole, ClearRenderOrderShaders });
}
