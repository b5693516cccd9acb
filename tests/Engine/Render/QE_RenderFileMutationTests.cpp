// The renderer's source files in the mutation harness, each seeded with a shipped file.
//   A material file of one material (the plazas' ".mtr", read by CreateMaterial) takes
//   every key it finds, so every input is read: the material is valid when its name ends
//   inside its field and it holds no more texture entries than the file has texture keywords
//   (a keyword without its "{", as in a cut file, still makes its entry).
//   A shader source (the debug view's hit-mesh shader, with the include file it names)
//   is compiled; one that does not compile is refused with its "Error!" line and drawn
//   with the error shader, one that compiles has every stage and its input layout.
//   The colour palette (the data build's "Data\Textures\RGBPalette.dds", read by
//   LoadRGBPalette from the data tree of a folder of its own) is refused, with its
//   "Error!" line and a holder without pixels or texture, unless it is the whole 400 x 400
//   RGBA palette; one read is loaded, shows a texture of its size and keeps the file's pixels.
#include "QE_MaterialList.h"
#include "QE_ShaderList.h"
#include "QE_TextureList.h"
#include "QE_VertexList.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Render file mutations", true), true);

uint32_t Material = MATERIAL_NONE;

void ReleaseMaterialRead()
{
    if (Material != MATERIAL_NONE) {
        ReleaseMaterial(Material);
    }
    Material = MATERIAL_NONE;
}

::testing::AssertionResult MaterialIsWhole(const std::string& bytes)
{
    const CMaterial* m = GetMaterial(Material);
    if (!m) {
        return ::testing::AssertionFailure() << "no material record";
    }
    if (wcsnlen(m->Name, MATERIAL_NAME_CAPACITY) >= (size_t)MATERIAL_NAME_CAPACITY) {
        return ::testing::AssertionFailure() << "the name fills its whole field";
    }
    // Each "Texture:" keyword makes its entry at once, whether a "{" follows it or not.
    if (m->Textures.ElementNum() > CountOccurrences(bytes, "Texture:")) {
        return ::testing::AssertionFailure() << m->Textures.ElementNum() << " texture entries from "
                                             << CountOccurrences(bytes, "Texture:") << " texture keywords";
    }
    return ::testing::AssertionSuccess();
}

int32_t Shader = -1;

// An entry of the shader table keeps its path when its uses end, and a second creation of
// that path would take it again: each input starts from a table that holds only the error
// shader.
void EmptyShaderTable()
{
    ReleaseAllShaders();
    LoadErrorShader();
    Shader = -1;
}

::testing::AssertionResult ShaderIsWhole(const std::string&)
{
    const ShaderEntry* e = GetShader(Shader);
    if (!e->VertexShader || !e->PixelShader || !e->InputLayout) {
        return ::testing::AssertionFailure() << "ready without its vertex stage, pixel stage or input layout";
    }
    return ::testing::AssertionSuccess();
}

// A refused source draws with the error shader where its vertex type fits, else with nothing.
::testing::AssertionResult ShaderFallsBack()
{
    const ShaderEntry* e = GetShader(Shader);
    const ShaderEntry* error = ErrorShaderNumber >= 0 ? GetShader(ErrorShaderNumber) : nullptr;
    const bool fits = error && error->VertexType == e->VertexType;
    if (e->ShaderCreatedAndReadyForUse) {
        return ::testing::AssertionFailure() << "refused, yet ready for use";
    }
    if (fits ? e->VertexShader != error->VertexShader || e->PixelShader != error->PixelShader
             : e->VertexShader != nullptr || e->PixelShader != nullptr) {
        return ::testing::AssertionFailure() << "refused without the error shader's stages";
    }
    return ::testing::AssertionSuccess();
}

void FreshPalette()
{
    DestroyRGBPalette();
    UpdateTextureManager();                    // the released palette's slot is freed
}

std::string PaletteState()
{
    const RGBPaletteHolder* palette = GetRGBPalette();
    return Counts({ palette->Pixels ? 1u : 0u, palette->TextureId >= 0 ? 1u : 0u, (size_t)palette->Loaded });
}

::testing::AssertionResult PaletteIsWhole(const std::string& bytes)
{
    const RGBPaletteHolder* palette = GetRGBPalette();
    if (!palette->Loaded || !palette->Pixels) {
        return ::testing::AssertionFailure() << "read, yet not loaded";
    }
    if (*GetTextureView(palette->TextureId) == *GetTextureView(0)) {
        return ::testing::AssertionFailure() << "read, yet shown with the missing texture";
    }
    const qeFloat2 size = GetTextureSize(palette->TextureId);
    if (size.x != (float)PALETTE_SIDE || size.y != (float)PALETTE_SIDE) {
        return ::testing::AssertionFailure() << "a texture of " << size.x << " x " << size.y;
    }
    if (bytes.size() != 128u + (size_t)PALETTE_BYTES || memcmp(palette->Pixels, bytes.data() + 128, PALETTE_BYTES) != 0) {
        return ::testing::AssertionFailure() << "the pixels kept are not the file's (" << bytes.size() << " bytes)";
    }
    return ::testing::AssertionSuccess();
}

class RenderFileMutations : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        MakeFolders(L"Mutations");
    }
};

}   // namespace

TEST_F(RenderFileMutations, MaterialFiles)
{
    RunMutationReader({ "material (.mtr of one material)", [] { return ReadFileBytes(L"Data\\Plazas\\PlazaBrick.mtr"); },
                        ReleaseMaterialRead,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\Mutated.mtr", b)) {
                                return false;
                            }
                            Material = CreateMaterial(L"Mutations\\Mutated.mtr");
                            return Material != MATERIAL_NONE;
                        },
                        nullptr, nullptr, MaterialIsWhole, ReleaseMaterialRead });
}

TEST_F(RenderFileMutations, ShaderSources)
{
    ASSERT_GE(ErrorShaderNumber, 0) << "no error shader";
    ASSERT_TRUE(WriteFileBytes(L"Mutations\\qdl_mesh_constants.fxh", ReadFileBytes(L"Data\\Shaders\\qdl_mesh_constants.fxh")));
    RunMutationReader({ "shader source (.fx)", [] { return ReadFileBytes(L"Data\\Shaders\\qdl_collision_shader.fx"); },
                        EmptyShaderTable,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\Mutated.fx", b)) {
                                return false;
                            }
                            Shader = CreateShaderFromFile(L"Mutations\\Mutated.fx", VD_XYZ, 0, nullptr);
                            return Shader != ErrorShaderNumber && GetShader(Shader)->ShaderCreatedAndReadyForUse != 0;
                        },
                        nullptr, ShaderFallsBack, ShaderIsWhole, EmptyShaderTable });
}

TEST_F(RenderFileMutations, ColourPalettes)
{
    static std::string seed;
    seed = ReadFileBytes(L"Data\\Textures\\RGBPalette.dds");
    ScratchFolder scratch(L"PaletteMutations");
    MakeFolders(L"Data\\Textures");
    RunMutationReader({ "colour palette (RGBPalette.dds)", [] { return seed; }, FreshPalette,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Data\\Textures\\RGBPalette.dds", b)) {
                                return false;
                            }
                            LoadRGBPalette(GetRGBPalette());
                            return GetRGBPalette()->Loaded != 0;
                        },
                        PaletteState, nullptr, PaletteIsWhole, FreshPalette });
}
