/*
 * Checks the material writer by sending materials through disk: a text fixture is written and read
 * into a mesh, SaveMeshMtrToFile writes that mesh out, and the result is read back and compared
 * field by field. The comparison goes through the same reader both times, so the round trip first
 * pins down what the reader made of the fixture. The edge cases drive the writer with a table of
 * subset counts and paths and check its answer, the file it leaves and its log line. The last test
 * compares the raw bytes of a single placeholder block.
 */
#include "QE_MaterialWriter.h"
#include "QE_FileIO.h"
#include "QE_MaterialList.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace {

// The comma expression runs the registration during static initialisation, before any test starts,
// and leaves a plain 0 in the constant, whatever the call returns.
const auto Environment = (AddTestDeviceEnvironment(L"Material writer test", true), 0);

// Two materials that use what the format can hold: colours the readers take but the
// parameter list does not name, a plain, an animated and a volume texture, a texture in
// a slot above 2, and a second material with no name, shader or texture.
const char RoundTripFile[] =
    "txt\r\nMaterial:\r\n{\r\n"
    "\tName:\tRoundTrip\r\n"
    "\tShader:\tXYZNTUV\tData\\Shaders\\qdl_error_shader.fx\r\n"
    "\tDiffuseColor:\t0.5\t0.25\t0.125\t1\r\n"
    "\tSpecularColor:\t0.2\t0.3\t0.4\t0.5\r\n"
    "\tDiffuseFresnelColor:\t0.6\t0.7\t0.8\t0.9\r\n"
    "\tSpeclevel:\t2.5\r\n\tFresnelPower:\t3\r\n\tTile2:\t4\t8\r\n\tExtraTexture:\t7\r\n"
    "\tShadowCast:\t1\r\n\tSSAOCast:\t0\r\n\tDepthMode:\t2\r\n\tpbrSpecularLevel:\t0.75\r\n"
    "\tSwingingY:\t1\t2\t3\t4\r\n\tRasterizerMode:\t2\r\n\tBlendMode:\t3\r\n"
    "\tTexture:\r\n\t{\r\n\t\tName:\tData\\Models\\Signpost\\SignpostWood.dds\r\n\t\tSlot:\t1\r\n"
    "\t\tUVCropp:\t0\t0.5\t0.25\t1\r\n\t\tTile:\t2\t3\r\n\t}\r\n"
    "\tTexture:\r\n\t{\r\n\t\tName:\tData\\Models\\Signpost\\SignpostWood.dds\r\n"
    "\t\tAddFrame:\tData\\Models\\Signpost\\SignpostBoard.dds\r\n"
    "\t\tAddFrame:\tData\\Models\\Signpost\\SignpostWoodNormal.dds\r\n"
    "\t\tFrameDuration:\t0.25\r\n\t\tSlot:\t5\r\n\t}\r\n"
    "\tTexture:\r\n\t{\r\n\t\tName:\tFogVolume\r\n\t\tSlot:\t3\r\n\t\tType:\tVolumeTexture\r\n\t}\r\n"
    "}\r\nMaterial:\r\n{\r\n\tLMBrightness:\t0.5\r\n\tShadowAccept:\t1\r\n}\r\n";

// A failed load is recorded with EXPECT because gtest's ASSERT macros can't be used in a function
// that returns a value. The mesh comes back even then, so callers check the material count before
// indexing into it.
std::unique_ptr<QE_Mesh> LoadMesh(const std::wstring& path, int32_t subsets)
{
    auto mesh = std::make_unique<QE_Mesh>();
    mesh->SubsetsNo = subsets;
    EXPECT_TRUE(mesh->LoadMaterialFromFile(path.c_str())) << Narrow(path);
    return mesh;
}

// Returns void so that the ASSERT checks inside can leave early. Such an exit ends only this
// function; the calling test goes on with its next line.
void ExpectSameMaterial(const CMaterial* a, const CMaterial* b)
{
    EXPECT_STREQ(a->Name, b->Name);
    EXPECT_EQ(a->Shader, b->Shader);
    EXPECT_EQ(a->ShaderInstanced, b->ShaderInstanced);
    EXPECT_EQ(a->ShaderVertexType, b->ShaderVertexType);
    // The two arrays are paired by position, so a vector added to one must go at the same place in
    // the other, and the 9 in the loop below must grow with them.
    const float* floatsA[] = { a->DiffuseColor, a->SpecularColor, a->DiffuseFresnelColor, a->SwingingX, a->SwingingY,
                               a->SwingingZ, a->MetalicParam, a->RoughnessParam, a->AmbientCubeParam };
    const float* floatsB[] = { b->DiffuseColor, b->SpecularColor, b->DiffuseFresnelColor, b->SwingingX, b->SwingingY,
                               b->SwingingZ, b->MetalicParam, b->RoughnessParam, b->AmbientCubeParam };
    for (int v = 0; v < 9; v++) {
        for (int i = 0; i < 4; i++) {
            EXPECT_FLOAT_EQ(floatsA[v][i], floatsB[v][i]) << "vector " << v << " component " << i;
        }
    }
    // Member pointers let one list serve both materials, so the two sides can't get out of step. A
    // failure prints the zero-based position here: "parameter 2" is Speclevel, which the fixture's
    // first material sets to 2.5.
    const float CMaterial::* singles[] = {
        &CMaterial::AlphaTestTreshold, &CMaterial::DiffuseFresnelMult, &CMaterial::Speclevel, &CMaterial::SIGlowMult,
        &CMaterial::AmbientMultiplier, &CMaterial::AmbientBias, &CMaterial::SIMapMult, &CMaterial::SILevel,
        &CMaterial::LMMultiplier, &CMaterial::LMBrightness, &CMaterial::FresnelPower, &CMaterial::FresnelBias,
        &CMaterial::FresnelMult, &CMaterial::HalfLambertPower, &CMaterial::MinTessDistance, &CMaterial::MaxTessDistance,
        &CMaterial::DisplacementStrength, &CMaterial::DisplacementOffset, &CMaterial::MaxTessFactor, &CMaterial::Param6,
        &CMaterial::Param7, &CMaterial::pbrGlossMapOffset, &CMaterial::pbrGlossMapPower, &CMaterial::pbrGlossiness,
        &CMaterial::pbrDiffuseReflect, &CMaterial::pbrSpecularLevel, &CMaterial::pbrNormalScale, &CMaterial::AutomaticAO,
        &CMaterial::TextureAO, &CMaterial::ExtraParam1
    };
    for (size_t i = 0; i < sizeof(singles) / sizeof(singles[0]); i++) {
        EXPECT_FLOAT_EQ(a->*singles[i], b->*singles[i]) << "parameter " << i;
    }
    EXPECT_FLOAT_EQ(a->Tile2[0], b->Tile2[0]);
    EXPECT_FLOAT_EQ(a->Tile2[1], b->Tile2[1]);
    EXPECT_EQ(a->RasterizerMode, b->RasterizerMode);
    EXPECT_EQ(a->BlendMode, b->BlendMode);
    EXPECT_EQ(a->DepthMode, b->DepthMode);
    EXPECT_EQ(a->ShadowCast, b->ShadowCast);
    EXPECT_EQ(a->ShadowAccept, b->ShadowAccept);
    EXPECT_EQ(a->SSAOCast, b->SSAOCast);
    EXPECT_EQ(a->ExtraTexture, b->ExtraTexture);
    EXPECT_EQ(a->TessSampleTextureMode, b->TessSampleTextureMode);
    // Must be fatal: the loop runs to a's count and indexes both lists with it.
    ASSERT_EQ(a->Textures.ElementNum(), b->Textures.ElementNum());
    for (uint32_t t = 0; t < a->Textures.ElementNum(); t++) {
        const CMaterialTexture* x = a->Textures[t];
        const CMaterialTexture* y = b->Textures[t];
        EXPECT_EQ(x->TextureId, y->TextureId) << "texture " << t;
        EXPECT_EQ(x->Slot, y->Slot) << "texture " << t;
        EXPECT_EQ(x->Type, y->Type) << "texture " << t;
        EXPECT_FLOAT_EQ(x->FrameDuration, y->FrameDuration) << "texture " << t;
        for (int i = 0; i < 4; i++) {
            EXPECT_FLOAT_EQ(x->UVCropp[i], y->UVCropp[i]) << "texture " << t;
        }
        EXPECT_FLOAT_EQ(x->Tile[0], y->Tile[0]) << "texture " << t;
        EXPECT_FLOAT_EQ(x->Tile[1], y->Tile[1]) << "texture " << t;
        ASSERT_EQ(x->Frames.ElementNum(), y->Frames.ElementNum()) << "texture " << t;
        for (uint32_t f = 0; f < x->Frames.ElementNum(); f++) {
            // Frames holds pointers, and the two meshes were loaded separately, so the values
            // behind them are compared rather than the addresses.
            EXPECT_EQ(*x->Frames[f], *y->Frames[f]) << "texture " << t << " frame " << f;
        }
    }
}

}   // namespace

// Read, write, read again: every value comes back, the colours the parameter list does
// not name, the animated texture's frames (no doubled first frame), the volume texture's
// type, and no placeholder textures for the empty slots 0 and 2.
TEST(MaterialWriter, RoundTripKeepsEveryValue)
{
    WriteDataFile(L"WriterFixtures\\RoundTrip.mtr", RoundTripFile);
    auto first = LoadMesh(L"WriterFixtures\\RoundTrip.mtr", 2);
    ASSERT_EQ(2u, first->MeshMaterials.ElementNum());
    const CMaterial* original = GetMaterial(*first->MeshMaterials[0]);
    // These three checks keep the later comparison honest: if the reader dropped a texture on both
    // reads, the two meshes would still match. Textures keep the file's order, not slot order, so
    // index 1 is the animated one in slot 5 and index 2 the volume texture in slot 3.
    ASSERT_EQ(3u, original->Textures.ElementNum());
    // One frame from Name plus two from the AddFrame lines.
    ASSERT_EQ(3u, original->Textures[1]->Frames.ElementNum());
    ASSERT_EQ(MTT_VolumeTexture, original->Textures[2]->Type);

    ASSERT_EQ(0, SaveMeshMtrToFile(first.get(), L"WriterFixtures\\Written.mtr"));
    auto second = LoadMesh(L"WriterFixtures\\Written.mtr", 2);
    ASSERT_EQ(2u, second->MeshMaterials.ElementNum());
    for (uint32_t i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        ExpectSameMaterial(GetMaterial(*first->MeshMaterials[i]), GetMaterial(*second->MeshMaterials[i]));
    }
    // And once more: a written file writes itself again unchanged.
    ASSERT_EQ(0, SaveMeshMtrToFile(second.get(), L"WriterFixtures\\WrittenAgain.mtr"));
    // Comparing bytes is stricter than comparing fields: it also catches changes in number
    // formatting, line order or spacing that would read back as equal values.
    EXPECT_EQ(ReadFileBytes(L"WriterFixtures\\Written.mtr"), ReadFileBytes(L"WriterFixtures\\WrittenAgain.mtr"));
}

// The answers and the lines of the writer's edge cases.
TEST(MaterialWriter, EdgeCases)
{
    WriteDataFile(L"WriterFixtures\\Two.mtr", RoundTripFile);
    struct Case {
        const char*    Name;
        bool           Materials;              // the mesh reads the two-material file
        int32_t        Subsets;
        const wchar_t* Path;
        int32_t        Answer;
        bool           FileMade;
        const char*    LogLine;                // "" for none
    };
    // An answer of 0 doesn't prove that a file exists: a mesh without materials gives 0 and leaves
    // none. With 3 subsets but 2 materials the writer stops at index 2, logs, answers 1 and keeps
    // the file. A path whose folder is missing answers 2.
    const Case cases[] = {
        { "no materials", false, 1, L"WriterFixtures\\None.mtr", 0, false, "" },
        { "more subsets", true, 3, L"WriterFixtures\\Three.mtr", 1, true,
          "Error! SaveMeshMtrToFile <WriterFixtures\\Three.mtr> MeshMaterials error 2 (3), 2 " },
        { "no folder", true, 2, L"WriterFixtures\\Missing\\Folder\\X.mtr", 2, false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto mesh = c.Materials ? LoadMesh(L"WriterFixtures\\Two.mtr", c.Subsets) : std::make_unique<QE_Mesh>();
        // Needed for the empty mesh, which doesn't go through LoadMesh; for the others it repeats
        // the same count.
        mesh->SubsetsNo = c.Subsets;
        // Removes what an earlier run may have left, so the existence check below speaks for this
        // save alone. The result is ignored because the file is often not there.
        DeleteFileW(c.Path);
        LogCapture log;
        EXPECT_EQ(c.Answer, SaveMeshMtrToFile(mesh.get(), c.Path));
        EXPECT_EQ(c.FileMade, GetFileAttributesW(c.Path) != INVALID_FILE_ATTRIBUTES);
        if (c.LogLine[0]) {
            EXPECT_TRUE(log.Contains(c.LogLine)) << log.Text();
        }
        if (c.FileMade) {
            // The materials before the missing one are written whole.
            auto back = LoadMesh(c.Path, 2);
            ASSERT_EQ(2u, back->MeshMaterials.ElementNum());
            // Index 1 is the last material before the missing one, so it is the one a write cut
            // short would damage.
            ExpectSameMaterial(GetMaterial(*mesh->MeshMaterials[1]), GetMaterial(*back->MeshMaterials[1]));
        }
    }
}

// The placeholder block, written where a caller asks for one.
TEST(MaterialWriter, DefaultTextureBlock)
{
    QE_FileIO file;
    // Lets this test run on its own, without relying on another test to have made the folder.
    MakeFolders(L"WriterFixtures");
    ASSERT_EQ(0, file.OpenFile(L"WriterFixtures\\Default.txt", L"w"));
    WriteDefaultMaterialTexture(&file, 2);
    // Closed before the read, so that no text is still waiting in a buffer.
    file.CloseFile();
    // The slot passed in, 2, shows up in the Slot line. The block sits one tab deeper than the
    // texture blocks in the fixture above, and the carriage returns are part of the check.
    EXPECT_EQ("\t\tTexture:\r\n\t\t{\r\n\t\t\tName:\tMorvaData\\Textures\\Missing.dds\r\n\t\t\tSlot:\t2\r\n\t\t\tType:\tFromFile\r\n\t\t}\r\n",
              ReadFileBytes(L"WriterFixtures\\Default.txt"));
}
