// The model folder conversion over small trees of models: which files it takes, what it
// writes (read back by the engine's readers), what it refuses and leaves as it was.
#include "ShadewrightModelConversion.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Model folder conversion test", true), 0);

std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string WideField(const std::wstring& text, size_t units)
{
    std::wstring padded = text;
    padded.resize(units, L'\0');
    return std::string(reinterpret_cast<const char*>(padded.data()), units * 2);
}

std::unique_ptr<QE_Mesh> Read(const std::wstring& path, bool* good)
{
    auto mesh = std::make_unique<QE_Mesh>();
    *good = ReadMeshFile(mesh.get(), path.c_str());
    return mesh;
}

std::string VertexBytesOf(const QE_Mesh* mesh)
{
    std::string bytes;
    VisitVertexList(mesh->MeshVertexBuffer.VertexType, mesh->MeshVertexBuffer.ListIndex, [&](auto& list) {
        bytes.assign(reinterpret_cast<const char*>(list.Vertices.Data), (size_t)list.Vertices.Size * sizeof(*list.Vertices.Data));
    });
    return bytes;
}

bool IsBinaryModel(const std::string& bytes)
{
    return bytes.compare(0, 12, WideField(L"bin201", 6)) == 0;
}

// The shipped signpost with its material file and textures, under name in folder.
void PlaceSignpost(const std::wstring& folder, const std::wstring& name)
{
    MakeFolders(folder);
    ASSERT_TRUE(WriteFileBytes(folder + L"\\" + name + L".mdl", ReadFileBytes(L"Data\\Models\\Signpost\\Signpost.mdl")));
    ASSERT_TRUE(WriteFileBytes(folder + L"\\" + name + L".mtr", ReadFileBytes(L"Data\\Models\\Signpost\\Signpost.mtr")));
    for (const wchar_t* texture : { L"SignpostWood.dds", L"SignpostWoodNormal.dds", L"SignpostBoard.dds" }) {
        ASSERT_TRUE(WriteFileBytes(folder + L"\\" + texture, ReadFileBytes(std::wstring(L"Data\\Models\\Signpost\\") + texture)));
    }
}

// A positions-only triangle whose first corner has components past three decimals.
const std::string CollisionSource = Lines({ "txt", "Mesh:", "{", "Vertices:", "{", "XYZ", "3", "0\t1.2349\t-1.2349\t0.5",
                                            "1\t2\t0\t0", "2\t0\t3.0005\t0", "}", "Indices:", "{", "3", "0\t1\t2", "}", "}" });

// The same triangle as the text conversion writes it: cut to three decimals.
const std::string CollisionText = Lines({ "txt\t", "Mesh:\t", "{\t", "\tVertices:", "\t{", "\t\tXYZ", "\t\t3",
                                          "\t\t0\t1.234000\t-1.234000\t0.500000", "\t\t1\t2.000000\t0.000000\t0.000000",
                                          "\t\t2\t0.000000\t3.000000\t0.000000", "\t}", "\tIndices:", "\t{", "\t\t3",
                                          "\t\t0\t1\t2", "\t}", "}\t" });

class ModelFolderConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        DeleteTree(L"Convert");
        DeleteTree(L"TempData");
        MakeFolders(L"Convert");
    }
};

}   // namespace

// Only files named exactly ".mdl" are converted, in every subfolder; to binary and back
// to text, each result is read by the engine with the records of the source.
TEST_F(ModelFolderConversion, ModelsOfATreeGoToBinaryAndBack)
{
    PlaceSignpost(L"Convert", L"a");
    PlaceSignpost(L"Convert\\Sub\\Deeper", L"d");
    const std::string source = ReadFileBytes(L"Convert\\a.mdl");
    ASSERT_TRUE(WriteFileBytes(L"Convert\\b.MDL", source));
    ASSERT_TRUE(WriteFileBytes(L"Convert\\c.mdl.bak", source));
    bool good = false;
    auto original = Read(L"Convert\\a.mdl", &good);
    ASSERT_TRUE(good);

    EXPECT_EQ(0, Convert_all_mdl_files(L"Convert", true, false, MODEL_KIND_ORDINARY));
    EXPECT_TRUE(IsBinaryModel(ReadFileBytes(L"Convert\\a.mdl")));
    EXPECT_TRUE(IsBinaryModel(ReadFileBytes(L"Convert\\Sub\\Deeper\\d.mdl")));
    EXPECT_EQ(source, ReadFileBytes(L"Convert\\b.MDL"));
    EXPECT_EQ(source, ReadFileBytes(L"Convert\\c.mdl.bak"));

    EXPECT_EQ(0, Convert_all_mdl_files(L"Convert", false, false, MODEL_KIND_ORDINARY));
    for (const wchar_t* path : { L"Convert\\a.mdl", L"Convert\\Sub\\Deeper\\d.mdl" }) {
        SCOPED_TRACE(Narrow(path));
        const std::string text = ReadFileBytes(path);
        EXPECT_EQ(0u, text.find("txt\t\r\nMaterial:\t\r\n"));
        auto back = Read(path, &good);
        ASSERT_TRUE(good);
        EXPECT_EQ(2u, back->MeshMaterials.ElementNum()) << "the text model holds its materials";
        EXPECT_EQ(VertexBytesOf(original.get()), VertexBytesOf(back.get()));
        EXPECT_EQ(original->MeshVertexBuffer.IndexCount, back->MeshVertexBuffer.IndexCount);
        EXPECT_EQ(original->MeshSubset.ElementNum(), back->MeshSubset.ElementNum());
    }
}

// A model the readers refuse is counted and keeps its file; the rest of the folder is
// converted. An empty folder converts nothing; a folder that cannot be listed answers -1.
TEST_F(ModelFolderConversion, RefusedModelsAreCountedAndKept)
{
    PlaceSignpost(L"Convert", L"good");
    const std::string damaged = Lines({ "txt", "Mesh:", "{", "Vertices:", "{", "XYZNTUV", "2", "0\t0\t0\t0", "}", "}" });
    ASSERT_TRUE(WriteFileBytes(L"Convert\\damaged.mdl", damaged));
    LogCapture log;
    EXPECT_EQ(1, Convert_all_mdl_files(L"Convert", true, false, MODEL_KIND_ORDINARY));
    EXPECT_EQ(damaged, ReadFileBytes(L"Convert\\damaged.mdl"));
    EXPECT_TRUE(log.Contains("Error! ConvertMeshToBINMesh <Convert\\damaged.mdl>"));
    EXPECT_TRUE(IsBinaryModel(ReadFileBytes(L"Convert\\good.mdl")));

    MakeFolders(L"Convert\\Empty");
    EXPECT_EQ(0, Convert_all_mdl_files(L"Convert\\Empty", true, false, MODEL_KIND_ORDINARY));
    EXPECT_EQ(-1, Convert_all_mdl_files(L"Convert\\Missing", true, false, MODEL_KIND_ORDINARY));
    EXPECT_TRUE(log.Contains("Error! Convert_all_mdl_files <Convert\\Missing>"));
}

// The kinds: skinned and two-UV models go to binary only (the text direction refuses each
// file with its line), a kind of no meaning converts nothing.
TEST_F(ModelFolderConversion, KindsDecideWhatIsConverted)
{
    PlaceSignpost(L"Convert", L"a");
    PlaceSignpost(L"Convert", L"b");
    const std::string source = ReadFileBytes(L"Convert\\a.mdl");
    struct Case {
        int32_t     Kind;
        bool        ToBinary;
        int32_t     Result;
        const char* Line;                      // logged once per file; null: none
        bool        Converted;
    } cases[] = {
        { MODEL_KIND_SKINNED, false, 2, "Error! Convert_all_mdl_files VD_XYZNTUVSKINN", false },
        { MODEL_KIND_TWO_UV, false, 2, "Error! Convert_all_mdl_files VD_XYZNTUVUV", false },
        { 5, true, 0, nullptr, false },
        { 5, false, 0, nullptr, false },
        { MODEL_KIND_TWO_UV, true, 0, nullptr, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.Kind << (c.ToBinary ? " to binary" : " to text"));
        LogCapture log;
        EXPECT_EQ(c.Result, Convert_all_mdl_files(L"Convert", c.ToBinary, false, c.Kind));
        if (c.Line) {
            EXPECT_EQ(2, log.Count(c.Line));
        }
        EXPECT_EQ(c.Converted, IsBinaryModel(ReadFileBytes(L"Convert\\a.mdl")));
        EXPECT_EQ(c.Converted, IsBinaryModel(ReadFileBytes(L"Convert\\b.mdl")));
        if (!c.Converted) {
            EXPECT_EQ(source, ReadFileBytes(L"Convert\\a.mdl"));
        }
    }
}

// Collision models: to the binary form with positions cut to three decimals and the
// subset count the binary reader reads after the indices; a legacy binary collision model
// is left; back to text the positions are written cut as well.
TEST_F(ModelFolderConversion, CollisionModelsAreCutToThreeDecimals)
{
    ASSERT_TRUE(WriteFileBytes(L"Convert\\hit.mdl", CollisionSource));
    bool good = false;
    auto source = Read(L"Convert\\hit.mdl", &good);
    ASSERT_TRUE(good);
    ASSERT_TRUE(source->SaveCollisionModelToBin(L"Convert\\legacy.mdl"));
    const std::string legacy = ReadFileBytes(L"Convert\\legacy.mdl");
    {
        LogCapture log;
        EXPECT_EQ(0, Convert_all_mdl_files(L"Convert", true, false, MODEL_KIND_COLLISION));
        EXPECT_TRUE(log.Contains("SaveCompressedMeshMdlToFile XYZ <Convert\\hit.mdl>"));
        EXPECT_FALSE(log.Contains("SaveCompressedMeshMdlToFile XYZ <Convert\\legacy.mdl>"));
    }
    EXPECT_EQ(legacy, ReadFileBytes(L"Convert\\legacy.mdl"));
    const std::string binary = ReadFileBytes(L"Convert\\hit.mdl");
    ASSERT_TRUE(IsBinaryModel(binary));
    EXPECT_EQ(WideField(L"XYZ", 20), binary.substr(12, 40));
    auto cut = Read(L"Convert\\hit.mdl", &good);
    ASSERT_TRUE(good);
    const VertexXYZ* v = GetVertexListXYZ(cut->MeshVertexBuffer.ListIndex)->Vertices.Data;
    EXPECT_FLOAT_EQ(1.234f, v[0].Position[0]);
    EXPECT_FLOAT_EQ(-1.234f, v[0].Position[1]);
    EXPECT_FLOAT_EQ(3.0f, v[2].Position[1]);
    EXPECT_EQ(3, cut->MeshVertexBuffer.IndexCount);
    // A "bin201" collision model is converted again, to the same bytes.
    EXPECT_EQ(0, Convert_all_mdl_files(L"Convert", true, false, MODEL_KIND_COLLISION));
    EXPECT_EQ(binary, ReadFileBytes(L"Convert\\hit.mdl"));

    DeleteFileW(L"Convert\\legacy.mdl");
    {
        LogCapture log;
        EXPECT_EQ(0, Convert_all_mdl_files(L"Convert", false, false, MODEL_KIND_COLLISION));
        EXPECT_TRUE(log.Contains("Convert file: <Convert\\hit.mdl>"));
        EXPECT_TRUE(log.Contains("<<<"));
    }
    EXPECT_EQ(CollisionText, ReadFileBytes(L"Convert\\hit.mdl"));
    auto text = Read(L"Convert\\hit.mdl", &good);
    ASSERT_TRUE(good);
    EXPECT_EQ(0u, text->MeshSubset.ElementNum());
}

// Staged collision results go below TempData\ and the source stays; a model that is not
// a collision model, or one the readers refuse, is refused and kept in both directions.
TEST_F(ModelFolderConversion, CollisionStagingAndRefusals)
{
    MakeFolders(L"Convert\\Models");
    ASSERT_TRUE(WriteFileBytes(L"Convert\\Models\\c.mdl", CollisionSource));
    const std::wstring root(QEngine->WorkingDirectory);
    GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
    wchar_t folder[MODEL_FOLDER_PATH_CAPACITY];
    swprintf(folder, MODEL_FOLDER_PATH_CAPACITY, L"%ls\\Convert", QEngine->WorkingDirectory);
    const int32_t staged = Convert_all_mdl_files(folder, true, true, MODEL_KIND_COLLISION);
    wcscpy(QEngine->WorkingDirectory, root.c_str());
    EXPECT_EQ(0, staged);
    EXPECT_EQ(CollisionSource, ReadFileBytes(L"Convert\\Models\\c.mdl"));
    bool good = false;
    Read(L"TempData\\Convert\\Models\\c.mdl", &good);
    EXPECT_TRUE(good);

    // A full model has no binary collision form; in the text direction its positions are
    // taken. A model the readers refuse is kept in both.
    PlaceSignpost(L"Convert\\Other", L"full");
    ASSERT_TRUE(WriteFileBytes(L"Convert\\Other\\damaged.mdl", "txt\r\nMesh:\r\n{\r\n}\r\n"));
    const std::string full = ReadFileBytes(L"Convert\\Other\\full.mdl");
    {
        LogCapture log;
        EXPECT_EQ(2, Convert_all_mdl_files(L"Convert\\Other", true, false, MODEL_KIND_COLLISION));
        EXPECT_EQ(full, ReadFileBytes(L"Convert\\Other\\full.mdl"));
        EXPECT_TRUE(log.Contains("Error! SaveCompressedMeshMdlToFile XYZ <Convert\\Other\\full.mdl>"));
        EXPECT_TRUE(log.Contains("Error! Convert_all_mdl_files <Convert\\Other\\damaged.mdl>"));
    }
    LogCapture log;
    EXPECT_EQ(1, Convert_all_mdl_files(L"Convert\\Other", false, false, MODEL_KIND_COLLISION));
    EXPECT_EQ("txt\r\nMesh:\r\n{\r\n}\r\n", ReadFileBytes(L"Convert\\Other\\damaged.mdl"));
    EXPECT_TRUE(log.Contains("Error! Convert_all_mdl_files <Convert\\Other\\damaged.mdl>"));
    auto positions = Read(L"Convert\\Other\\full.mdl", &good);
    ASSERT_TRUE(good);
    EXPECT_EQ(VD_XYZ, positions->MeshVertexBuffer.VertexType);
    EXPECT_EQ(8, positions->MeshVertexBuffer.VertexCount);
}
