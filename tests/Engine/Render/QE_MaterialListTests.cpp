/*
 * Runs material files and blocks through the material loader and checks the records, textures,
 * mesh flags and log lines that come out. Many tests write a small file first, load it as a
 * stand-alone material, through a mesh or from an open token reader, and then look the record up
 * by index. The mesh route also derives shadow and render class flags from its subsets. The tests
 * share the material and texture lists, the fixture folder and the engine's frame time, so what a
 * test takes or changes there can be seen by later ones. Textures need the device environment that
 * is registered first.
 */
#include "QE_MaterialList.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderHelpers.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace {

// The comma expression makes the call for its effect and stores 0, so registration happens during
// static initialisation, before main starts the tests.
const auto Environment = (AddTestDeviceEnvironment(L"Material list test", true), 0);

// Returns the path it wrote, so a call can sit directly inside a load call. The temporary string
// lives until the end of that full expression, which keeps c_str() valid for the load but not for
// any later statement.
std::wstring Write8(const wchar_t* name, const std::string& text)
{
    std::wstring path = std::wstring(L"MaterialFixtures\\") + name;
    WriteDataFile(path, text);
    return path;
}

std::wstring Write16(const wchar_t* name, const std::wstring& text)
{
    std::wstring path = std::wstring(L"MaterialFixtures\\") + name;
    WriteUtf16File(path, text);
    return path;
}

// Expected file names are written in lower case and compared with lowered texture names, so the
// letter case of a stored path does not matter.
std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text) {
        c = (wchar_t)towlower(c);
    }
    return text;
}

// The size check has to come first. With a text of 3 characters and an end of 5, the unsigned 3 -
// 5 would wrap to a huge position and compare would throw.
bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

// The shipped signpost material file: both materials with their parameters, their
// textures in their slots (names resolved against the file's folder), and the mesh flags.
TEST(MaterialList, MeshMaterialFileGivesParametersAndTextures)
{
    auto mesh = std::make_unique<QE_Mesh>();
    mesh->SubsetsNo = 2;
    // The first number of a subset record is its material number, an index into MeshMaterials. The
    // two records match SubsetsNo, which the loader compares and logs when they differ.
    mesh->MeshSubset.AddValue(MeshSubsetRecord{ 0, 0, 6 });
    mesh->MeshSubset.AddValue(MeshSubsetRecord{ 1, 6, 12 });
    ASSERT_TRUE(mesh->LoadMaterialFromFile(L"Data\\Models\\Signpost\\Signpost.mtr"));
    ASSERT_EQ(2u, mesh->MeshMaterials.ElementNum());
    // A mesh holds indices into the material list, not the records themselves, so each one goes
    // through GetMaterial.
    CMaterial* post = GetMaterial(*mesh->MeshMaterials[0]);
    CMaterial* board = GetMaterial(*mesh->MeshMaterials[1]);
    EXPECT_STREQ(L"SignpostPost", post->Name);
    EXPECT_STREQ(L"SignpostBoard", board->Name);
    EXPECT_FLOAT_EQ(0.7f, post->DiffuseColor[1]);
    EXPECT_FLOAT_EQ(0.35f, post->pbrGlossiness);
    EXPECT_FLOAT_EQ(0.25f, post->pbrSpecularLevel);
    EXPECT_FLOAT_EQ(8.0f, post->HalfLambertPower);
    EXPECT_EQ(1, post->ShadowCast);
    EXPECT_EQ(1, post->ShadowAccept);
    EXPECT_GE(post->Shader, 0);
    EXPECT_EQ(4, post->ShaderVertexType);
    // These two belong to the mesh and are worked out from the materials its subsets use, so the
    // subsets have to be in place before the load.
    EXPECT_EQ(1, mesh->CastsShadows);
    EXPECT_EQ(MESH_CLASS_DEFAULT, mesh->RenderClass);

    struct Entry {
        CMaterial*     Material;
        uint32_t       Index;
        const wchar_t* File;
        int32_t        Slot;
    } entries[] = {
        { post, 0, L"signpost\\signpostwood.dds", 0 },
        { post, 1, L"signpost\\signpostwoodnormal.dds", 1 },
        { board, 0, L"signpost\\signpostboard.dds", 0 },
        { board, 1, L"signpost\\signpostwoodnormal.dds", 1 },
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(::testing::Message() << e.File);
        // Stops the test before an index past the end is used on the next line.
        ASSERT_LT(e.Index, e.Material->Textures.ElementNum());
        CMaterialTexture* texture = e.Material->Textures[e.Index];
        EXPECT_EQ(e.Slot, texture->Slot);
        EXPECT_EQ(MTT_FromFile, texture->Type);
        ASSERT_GT(texture->TextureId, 1);
        // Only the end of the name is compared, so the test does not depend on what stands before
        // the model's folder.
        EXPECT_TRUE(EndsWith(Lower(GetTextureName(texture->TextureId)), e.File)) << GetTextureName(texture->TextureId);
    }
    // Both materials share the normal texture's slot.
    EXPECT_EQ(post->Textures[1]->TextureId, board->Textures[1]->TextureId);

    CBMaterialPBR constants;
    FillMaterialPBR(post, &constants);
    EXPECT_FLOAT_EQ(0.25f, constants.pbrSpecularLevel);
    EXPECT_FLOAT_EQ(0.35f, constants.pbrGlossiness);
    EXPECT_FLOAT_EQ(post->AlphaTestTreshold, constants.AlphaTestTreshold);
    // The struct gets no initialiser here, so a 0 in this field shows that it is set on purpose
    // and is not left over from the stack.
    EXPECT_EQ(0, constants.Reserved0);
}

// One keyword at a time in a stand-alone 8-bit material file.
TEST(MaterialList, KeywordsStoreTheirFieldsWithTheirLimits)
{
    // "Rasterizer" is one code that sets two fields through a table: 9 gives mode 3 with blend 2.
    // "RasterizerMode" and "BlendMode" store their own number, though 12 ends as mode 0 and not as
    // the default 1. The specular level is clamped to 0..1, so 1.5 becomes 1 and -2 becomes 0. Any
    // non-zero ShadowCast, even -3, is stored as 1. Unknown words are skipped, and a repeated
    // keyword takes its last value.
    struct Case {
        const char* Text;
        int32_t     Rasterizer;
        int32_t     Blend;
        float       SpecularLevel;
        uint8_t     ShadowCast;
    } cases[] = {
        { "Rasterizer: 9", 3, 2, 1.0f, 0 },
        { "Rasterizer: 13", 3, 1, 1.0f, 0 },
        { "Rasterizer: 14", 1, 0, 1.0f, 0 },        // not in the table: the reading defaults stay
        { "RasterizerMode: 12", 0, 0, 1.0f, 0 },
        { "BlendMode: 7 RasterizerMode: 9", 9, 7, 1.0f, 0 },
        { "pbrSpecularLevel: 1.5", 1, 0, 1.0f, 0 },
        { "pbrSpecularLevel: -2", 1, 0, 0.0f, 0 },
        { "ShadowCast: 2", 1, 0, 1.0f, 1 },
        { "ShadowCast: -3", 1, 0, 1.0f, 1 },
        { "ShadowCast: 0 stray words ShadowCast: 5", 1, 0, 1.0f, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // The cases rewrite the same file and load it again under the same name. A loader that
        // answered from a cache by path would give the first case's values throughout.
        const std::wstring path = Write8(L"keyword.mtr", std::string("txt Material: { ") + c.Text + " }\r\n");
        CMaterial* m = GetMaterial(CreateMaterial(path.c_str()));
        ASSERT_NE(nullptr, m);
        EXPECT_EQ(c.Rasterizer, m->RasterizerMode);
        EXPECT_EQ(c.Blend, m->BlendMode);
        EXPECT_FLOAT_EQ(c.SpecularLevel, m->pbrSpecularLevel);
        EXPECT_EQ(c.ShadowCast, m->ShadowCast);
    }
}

// A stand-alone file is one material whatever its blocks: the later block's values win,
// the textures of all blocks are kept, and a texture without a slot takes its position.
TEST(MaterialList, StandAloneFileWithTwoBlocksIsOneMaterial)
{
    // The position used for a missing slot counts textures over the whole material, not per block.
    // The board is the first texture of the second block but the second of the material, so it
    // gets slot 1, not 0.
    const std::wstring path = Write8(L"two.mtr",
        "txt\r\nMaterial:\r\n{\r\n\tName:\tFirst\r\n\tSIGlowMult:\t2.0\r\n"
        "\tTexture:\r\n\t{\r\n\t\tName:\tData\\Models\\Signpost\\SignpostWood.dds\r\n\t\tSlot:\t4\r\n\t}\r\n}\r\n"
        "Material:\r\n{\r\n\tName:\tSecond\r\n\tSIGlowMult:\t3.0\r\n"
        "\tTexture:\r\n\t{\r\n\t\tName:\tData\\Models\\Signpost\\SignpostBoard.dds\r\n\t}\r\n"
        "\tTexture:\r\n\t{\r\n\t\tName:\tData\\Models\\Signpost\\SignpostWood.dds\r\n\t\tType:\tLightCube\r\n\t}\r\n}\r\n");
    // Capturing starts before the load, because the warning about the texture type is written
    // while the file is read.
    LogCapture log;
    const uint32_t index = CreateMaterial(path.c_str());
    CMaterial* m = GetMaterial(index);
    ASSERT_NE(nullptr, m);
    EXPECT_STREQ(L"Second", m->Name);
    EXPECT_FLOAT_EQ(3.0f, m->SIGlowMult);
    ASSERT_EQ(3u, m->Textures.ElementNum());
    EXPECT_EQ(4, m->Textures[0]->Slot);
    EXPECT_EQ(1, m->Textures[1]->Slot);
    EXPECT_EQ(2, m->Textures[2]->Slot);
    // LightCube is not accepted as a type in a file, so the entry falls back to FromFile and the
    // warning is logged.
    EXPECT_EQ(MTT_FromFile, m->Textures[2]->Type);
    EXPECT_TRUE(log.Contains("Warning! Material texture for model has wrong type, (type == LightCube)!"));
    ReleaseMaterial(index);
    // The record stays in the list after release, only marked as free and emptied, which is why m
    // can still be read here.
    EXPECT_EQ(0, m->InUse);
    EXPECT_EQ(0u, m->Textures.ElementNum());
    // An index kept past ReleaseMaterial can therefore come to name a different material.
    EXPECT_EQ(index, AllocateMaterial());      // the freed record is reused
    // This gives back the record taken on the line before; it is not a second release of the first
    // material.
    ReleaseMaterial(index);
}

// The same block read from an 8-bit ".mtr", a UTF-16 ".mtr" and a UTF-16 text mesh gives
// the same material: the reader works on tokens, whatever the file's encoding.
TEST(MaterialList, EightBitAndUtf16BlocksReadAlike)
{
    const std::string block = "Material: { Name: Clash DiffuseColor: 0.5 0.25 0.125 1 Tile2: 2 3 BlendMode: 3 "
                              "Texture: { Name: SignpostBoard.dds Slot: 2 UVCropp: 0 0.5 0 0.5 } }";
    // Copying character by character is a correct widening only because the block is plain ASCII.
    const std::wstring wide(block.begin(), block.end());
    // The result is ignored, since the folder may already exist. Folder and texture must be there
    // before the loads below, because the block names the texture without a path and it is looked
    // up beside the material file.
    CreateDirectoryW(L"MaterialFixtures", nullptr);
    CopyFileW(L"Data\\Models\\Signpost\\SignpostBoard.dds", L"MaterialFixtures\\SignpostBoard.dds", FALSE);

    auto eight = std::make_unique<QE_Mesh>();
    eight->SubsetsNo = 1;
    eight->MeshSubset.AddValue(MeshSubsetRecord{ 0, 0, 3 });
    ASSERT_TRUE(eight->LoadMaterialFromFile(Write8(L"clash8.mtr", "txt " + block).c_str()));
    auto sixteen = std::make_unique<QE_Mesh>();
    // This mesh has no subsets, so it has nothing to derive flags from; the render class is
    // checked on the other one only.
    ASSERT_TRUE(sixteen->LoadMaterialFromFile(Write16(L"clash16.mtr", L"txt " + wide).c_str()));
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(Write16(L"clash.mdl", L"txt " + wide).c_str()));
    // The first Next reads "txt" and the second reaches "Material:". CreateMaterialFromTag is
    // called with the reader standing on that tag, and gets the folder for texture names
    // separately because it is given no file path.
    ASSERT_TRUE(reader.Next() && reader.Next() && reader.Is(L"Material:"));
    const uint32_t embedded = CreateMaterialFromTag(&reader, L"MaterialFixtures");

    const CMaterial* materials[] = { GetMaterial(*eight->MeshMaterials[0]), GetMaterial(*sixteen->MeshMaterials[0]),
                                     GetMaterial(embedded) };
    for (const CMaterial* m : materials) {
        ASSERT_NE(nullptr, m);
        EXPECT_STREQ(L"Clash", m->Name);
        EXPECT_FLOAT_EQ(0.125f, m->DiffuseColor[2]);
        EXPECT_FLOAT_EQ(3.0f, m->Tile2[1]);
        EXPECT_EQ(3, m->BlendMode);
        ASSERT_EQ(1u, m->Textures.ElementNum());
        EXPECT_EQ(2, m->Textures[0]->Slot);
        EXPECT_FLOAT_EQ(0.5f, m->Textures[0]->UVCropp[3]);
        EXPECT_TRUE(EndsWith(Lower(GetTextureName(m->Textures[0]->TextureId)), L"materialfixtures\\signpostboard.dds"));
    }
    // The class follows from BlendMode 3 of material 0, reached through the mesh's one subset.
    EXPECT_EQ(MESH_CLASS_BLEND3, eight->RenderClass);
}

TEST(MaterialList, TextureTypeNamesBothWays)
{
    // The two directions are not mirror images. Code 4 gives "LightCube" but that name gives -1,
    // while "VolumeTexture" gives 41 but 41 gives "None". Names are matched with their letter
    // case, so "fromfile" is unknown.
    struct Case {
        const wchar_t* Name;
        int32_t        Code;                  // name -> code
        int32_t        NamedCode;             // code -> this name, or -1 when the name is not given back
    } cases[] = {
        { L"FromFile", 0, 0 },      { L"AmbientCube", 1, 1 },   { L"LightCube", -1, 4 },
        { L"CubeMapFromFiles", 40, 40 }, { L"VolumeTexture", 41, -1 }, { L"fromfile", -1, -1 },
        { L"RandomVector", 14, 14 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Name);
        EXPECT_EQ(c.Code, GetMaterialTextureType(c.Name));
        if (c.NamedCode >= 0) {
            EXPECT_STREQ(c.Name, GetMaterialTextureTypeName(c.NamedCode));
        }
    }
    EXPECT_EQ(-1, GetMaterialTextureType(nullptr));
    // Codes without a name give the text "None" and not a null pointer, so the result can be
    // compared or printed directly.
    for (int32_t code : { 3, 7, 15, 39, 41, 42, -1 }) {
        EXPECT_STREQ(L"None", GetMaterialTextureTypeName(code));
    }
}

// Bad input: each an "Error!" line and a safe result.
TEST(MaterialList, BadInputIsLoggedAndSafe)
{
    {
        // Each block has its own capture, so a message from one bad file cannot satisfy the check
        // for another.
        LogCapture log;
        EXPECT_EQ(MATERIAL_NONE, CreateMaterial(L"MaterialFixtures\\missing.mtr"));
        EXPECT_TRUE(log.Contains("Error! CreateMaterial <MaterialFixtures\\missing.mtr> cannot be opened"));
        auto mesh = std::make_unique<QE_Mesh>();
        EXPECT_FALSE(mesh->LoadMaterialFromFile(L"MaterialFixtures\\missing.mtr"));
        EXPECT_TRUE(log.Contains("Error: QE_Mesh::LoadMaterialFromFile <MaterialFixtures\\missing.mtr> NotExist"));
    }
    {
        // A block that never closes keeps what was read.
        LogCapture log;
        auto mesh = std::make_unique<QE_Mesh>();
        // The load still returns true: a missing bracket is logged but does not discard the
        // material.
        ASSERT_TRUE(mesh->LoadMaterialFromFile(Write8(L"open.mtr", "txt Material: { Name: Open SIGlowMult: 4").c_str()));
        ASSERT_EQ(1u, mesh->MeshMaterials.ElementNum());
        EXPECT_FLOAT_EQ(4.0f, GetMaterial(*mesh->MeshMaterials[0])->SIGlowMult);
        EXPECT_TRUE(log.Contains("Error! CreateMaterialFromTag MaterialFixtures\\open.mtr reached end of file but no closing bracket was found!"));
    }
    {
        // A name of 3000 characters is cut to the record's 63, never written past it.
        LogCapture log;
        const std::string name(3000, 'N');
        // The keyword after the long name shows that the rest of the name is consumed. If reading
        // resumed at character 64, the leftover would come back as further tokens. The file also
        // has no "Material:" block, which a stand-alone file can do without.
        CMaterial* m = GetMaterial(CreateMaterial(Write8(L"long.mtr", "Name: " + name + " Speclevel: 2").c_str()));
        ASSERT_NE(nullptr, m);
        EXPECT_EQ(std::wstring(63, L'N'), m->Name);
        EXPECT_FLOAT_EQ(2.0f, m->Speclevel);
        EXPECT_TRUE(log.Contains("Error! material token longer than 63 characters cut in <MaterialFixtures\\long.mtr>"));
    }
    {
        // Subsets whose material numbers pass the materials read are logged and add no flags.
        LogCapture log;
        auto mesh = std::make_unique<QE_Mesh>();
        // Deliberately one more than the records added below, to trigger the count message.
        mesh->SubsetsNo = 3;
        mesh->MeshSubset.AddValue(MeshSubsetRecord{ 0, 0, 3 });
        // Material number 5 with a single material read is out of range. The loader has to check
        // it before indexing; the flags expected below then come from subset 0 alone.
        mesh->MeshSubset.AddValue(MeshSubsetRecord{ 5, 3, 6 });
        ASSERT_TRUE(mesh->LoadMaterialFromFile(Write8(L"few.mtr", "Material: { BlendMode: 1 ShadowCast: 1 }").c_str()));
        EXPECT_TRUE(log.Contains("Error! LoadMaterialFromFile <MaterialFixtures\\few.mtr> SubsetsNo != MeshSubset.ElementNum() 3 2"));
        EXPECT_TRUE(log.Contains("Error! LoadMaterialFromFile <MaterialFixtures\\few.mtr> MaterialId >= MeshMaterials.ElementNum() Subset:1 3 id:5 MeshMaterials:1"));
        EXPECT_EQ(MESH_CLASS_BLENDED, mesh->RenderClass);
        EXPECT_EQ(1, mesh->CastsShadows);
    }
}

// A volume entry's id is a place in the named volume list, never a texture slot: it is
// neither typed nor released as one.
TEST(MaterialList, VolumeTextureEntryIsNeverReleasedAsATexture)
{
    const int32_t wood = LoadTextureAsync(L"Data\\Models\\Signpost\\SignpostWood.dds", TS_TEXTURE2D);
    ASSERT_GT(wood, 1);
    // GetTexture is paired with UnlockTexture here and again after the release, so the count is
    // read without leaving the texture locked.
    const int32_t usesBefore = GetTexture(wood)->UseCount;
    UnlockTexture(wood);
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(Write16(L"volume.mdl", L"Material: { Texture: { Name: Fog Type: VolumeTexture } }").c_str()));
    // One Next is enough, because this file starts with "Material:" and has no "txt" in front.
    ASSERT_TRUE(reader.Next());
    const uint32_t index = CreateMaterialFromTag(&reader, L"MaterialFixtures");
    CMaterial* m = GetMaterial(index);
    ASSERT_EQ(1u, m->Textures.ElementNum());
    EXPECT_EQ(MTT_VolumeTexture, m->Textures[0]->Type);
    EXPECT_EQ(-1, m->Textures[0]->TextureId);  // no volume of that name
    m->Textures[0]->TextureId = wood;          // a volume index that happens to equal a texture slot
    // The release has to look at the entry's type before its id. Going by the id alone would take
    // one use from the wood texture, and the count below would be one lower.
    ReleaseMaterial(index);
    EXPECT_EQ(usesBefore, GetTexture(wood)->UseCount);
    UnlockTexture(wood);
    // Gives back the use taken by LoadTextureAsync at the start of the test.
    ReleaseTexture(wood);
}

// Frames advance by the frame time: 3 frames of 0.2 s make a 0.6 s cycle.
TEST(MaterialList, AnimatedTexturesStepThroughTheirFrames)
{
    CMaterialTexture entry;
    for (int32_t id : { 11, 12, 13 }) {
        entry.Frames.AddValue(id);
    }
    // The entry is a local variable updated through the list, so it has to be removed again before
    // the test ends, or the list would keep a dangling pointer.
    AddAnimatedTexture(&entry);
    // The time after the step, divided by 0.2, picks the frame: 0.5 is index 2, shown as 13.
    // Passing the end wraps once, so 0.5 + 0.2 = 0.7 becomes 0.1. A step longer than the cycle
    // restarts at 0: 1.5 gives 0, not the remainder 0.3.
    struct Case {
        float   Start;
        float   Step;
        float   Time;
        int32_t Shown;
    } cases[] = {
        { 0.0f, 0.5f, 0.5f, 13 },
        { 0.5f, 0.2f, 0.1f, 11 },
        { 0.0f, 1.5f, 0.0f, 11 },
        { 0.1f, 0.2f, 0.3f, 12 },
    };
    // FrameDelta belongs to the whole engine, so it is put back after the loop. The checks in the
    // loop are EXPECT and not ASSERT, so a failure does not leave the function before that
    // happens.
    const float savedDelta = QEngine->FrameDelta;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Start << " + " << c.Step);
        entry.FrameTime = c.Start;
        QEngine->FrameDelta = c.Step;
        UpdateAnimatedTextures();
        EXPECT_NEAR(c.Time, entry.FrameTime, 1e-5f);
        EXPECT_EQ(c.Shown, entry.TextureId);
    }
    QEngine->FrameDelta = savedDelta;
    RemoveAnimatedTexture(&entry);
    // This counts the whole shared list, so it also relies on no other material having left an
    // animated texture there.
    EXPECT_EQ(0u, GetMaterialList()->AnimatedTextures.ElementNum());
    entry.FrameTime = 0;
    UpdateAnimatedTextures();                  // no longer listed: nothing moves
    EXPECT_FLOAT_EQ(0.0f, entry.FrameTime);
}
