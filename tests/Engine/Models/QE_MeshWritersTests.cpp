// The editor's model writers: every file is read back by the engine's own readers.
#include "QE_MeshWriters.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshFiles.h"
#include "QE_MaterialList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Mesh writer test", true), 0);

// What a reader leaves in a mesh, in comparable form.
struct MeshRecords {
    int32_t               VertexType = -1;
    int32_t               VertexCount = 0;
    std::string           VertexBytes;
    std::vector<uint32_t> Indices;
    std::vector<int32_t>  Subsets;             // material, first, end per subset

    bool operator==(const MeshRecords&) const = default;
};

MeshRecords RecordsOf(const QE_Mesh* mesh)
{
    MeshRecords r;
    const CVertexBuffer& vb = mesh->MeshVertexBuffer;
    r.VertexType = vb.VertexType;
    r.VertexCount = vb.VertexCount;
    VisitVertexList(vb.VertexType, vb.ListIndex, [&](auto& list) {
        r.VertexBytes.assign(reinterpret_cast<const char*>(list.Vertices.Data),
                             (size_t)list.Vertices.Size * sizeof(*list.Vertices.Data));
    });
    for (int32_t i = 0; i < vb.Indices.Size; i++) {
        r.Indices.push_back(vb.Indices[i]);
    }
    for (uint32_t i = 0; i < mesh->MeshSubset.ElementNum(); i++) {
        const MeshSubsetRecord* s = mesh->MeshSubset[i];
        r.Subsets.insert(r.Subsets.end(), { s->MaterialNumber, s->FirstIndex, s->EndIndex });
    }
    return r;
}

std::unique_ptr<QE_Mesh> Read(const std::wstring& path, bool* good = nullptr, const wchar_t* materialFile = L"")
{
    auto mesh = std::make_unique<QE_Mesh>();
    wcscpy(mesh->MaterialFileName, materialFile);
    const bool read = ReadMeshFile(mesh.get(), path.c_str());
    if (good) {
        *good = read;
    }
    return mesh;
}

std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// A quad of the XYZNTUV layout in two subsets whose material numbers run backwards, as
// the text writer writes it.
const std::string QuadText = Lines({
    "txt\t", "Mesh:\t", "{\t", "\tVertices:", "\t{", "\t\tXYZNTUV", "\t\t4",
    "\t\t0\t-1.000000\t0.000000\t0.500000\t0.000000\t1.000000\t0.000000\t1.000000\t0.000000\t0.000000\t0.000000\t1.000000",
    "\t\t1\t1.000000\t0.000000\t0.500000\t0.000000\t1.000000\t0.000000\t1.000000\t0.000000\t0.000000\t1.000000\t1.000000",
    "\t\t2\t-1.000000\t2.000000\t0.500000\t0.000000\t1.000000\t0.000000\t1.000000\t0.000000\t0.000000\t0.000000\t0.000000",
    "\t\t3\t1.000000\t2.000000\t-0.250000\t0.000000\t1.000000\t0.000000\t1.000000\t0.000000\t0.000000\t1.000000\t0.000000",
    "\t}", "\tIndices:", "\t{", "\t\t6", "\t\t0\t1\t2", "\t\t2\t1\t3", "\t}",
    "\tSubsets:", "\t{", "\t\t2", "\t\t1\t0\t3", "\t\t0\t3\t6", "\t}", "}\t" });

// One vertex line of each text layout: floats, then the bone numbers of the skinned one.
std::string VertexTextLine(int number, int floats, bool bones)
{
    std::string line = "\t\t" + std::to_string(number);
    for (int k = 0; k < floats; k++) {
        char value[32];
        snprintf(value, sizeof(value), "\t%f", 0.125 * (number + 1) + k);
        line += value;
    }
    for (int k = 0; bones && k < 4; k++) {
        line += "\t" + std::to_string((number + k) % 3);
    }
    return line;
}

// A triangle in a layout, in the writer's form.
std::string TriangleText(const char* name, int floats, bool bones)
{
    std::string text = Lines({ "txt\t", "Mesh:\t", "{\t", "\tVertices:", "\t{" });
    text += "\t\t" + std::string(name) + "\r\n\t\t3\r\n";
    for (int v = 0; v < 3; v++) {
        text += VertexTextLine(v, floats, bones) + "\r\n";
    }
    text += Lines({ "\t}", "\tIndices:", "\t{", "\t\t3", "\t\t0\t1\t2", "\t}", "\tSubsets:", "\t{", "\t\t1", "\t\t0\t0\t3",
                    "\t}", "}\t" });
    return text;
}

std::string Slice(const std::string& bytes, size_t offset, size_t size)
{
    return offset + size <= bytes.size() ? bytes.substr(offset, size) : std::string("<past the end>");
}

std::string Int32Bytes(int32_t v)
{
    return std::string(reinterpret_cast<const char*>(&v), 4);
}

std::string WideField(const std::wstring& text, size_t units)
{
    std::wstring padded = text;
    padded.resize(units, L'\0');
    return std::string(reinterpret_cast<const char*>(padded.data()), units * 2);
}

class MeshWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        DeleteTree(L"WriterFixtures");
        DeleteTree(L"TempData");
        MakeFolders(L"WriterFixtures");
    }
};

}   // namespace

// The text writer writes what it read, line for line; the subset lines carry the
// material numbers (1, then 0), not the subsets' places in the list.
TEST_F(MeshWriters, TextModelIsWrittenAsReadWithItsSubsetMaterials)
{
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Quad.mdl", QuadText));
    bool good = false;
    auto mesh = Read(L"WriterFixtures\\Quad.mdl", &good);
    ASSERT_TRUE(good);
    ASSERT_EQ(2u, mesh->MeshSubset.ElementNum());
    EXPECT_EQ(1, mesh->MeshSubset[0]->MaterialNumber);
    ASSERT_TRUE(mesh->SaveMeshToFileTxt(L"WriterFixtures\\Written.mdl", -1));
    EXPECT_EQ(QuadText, ReadFileBytes(L"WriterFixtures\\Written.mdl"));
    auto again = Read(L"WriterFixtures\\Written.mdl", &good);
    ASSERT_TRUE(good);
    EXPECT_TRUE(RecordsOf(mesh.get()) == RecordsOf(again.get()));
    // A second save of what was read back is the same file.
    ASSERT_TRUE(again->SaveMeshToFileTxt(L"WriterFixtures\\Second.mdl", -1));
    EXPECT_EQ(QuadText, ReadFileBytes(L"WriterFixtures\\Second.mdl"));
}

// Each layout: text read and written again is the same text; the binary model of the
// mesh has the layout's record size and name field, and reads back as the same records;
// the text written from the binary model is the text it came from.
TEST_F(MeshWriters, EachLayoutGoesTextToBinaryToTextUnchanged)
{
    struct Case {
        const char*    Name;
        const wchar_t* WideName;
        int32_t        Type;
        int            Floats;
        bool           Bones;
        int32_t        RecordSize;
    } cases[] = {
        { "XYZNTUV", L"XYZNTUV", VD_XYZNTUV, 11, false, 44 },
        { "XYZNTUVUV", L"XYZNTUVUV", VD_XYZNTUVUV, 13, false, 52 },
        { "XYZNTUVSKINN", L"XYZNTUVSKINN", VD_XYZNTUVSKINN, 15, true, 64 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string text = TriangleText(c.Name, c.Floats, c.Bones);
        ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Layout.mdl", text));
        bool good = false;
        auto mesh = Read(L"WriterFixtures\\Layout.mdl", &good);
        ASSERT_TRUE(good);
        ASSERT_EQ(c.Type, mesh->MeshVertexBuffer.VertexType);
        ASSERT_TRUE(mesh->SaveCompressedMeshMdlToFile(L"WriterFixtures\\Layout_bin.mdl"));
        const std::string bytes = ReadFileBytes(L"WriterFixtures\\Layout_bin.mdl");
        const size_t records = 3 * (size_t)c.RecordSize;
        EXPECT_EQ(12 + 40 + 4 + records + 4 + 12 + 4 + 12, bytes.size());
        EXPECT_EQ(WideField(L"bin201", 6), Slice(bytes, 0, 12));
        EXPECT_EQ(WideField(c.WideName, 20), Slice(bytes, 12, 40));
        EXPECT_EQ(Int32Bytes(3), Slice(bytes, 52, 4));
        EXPECT_EQ(Int32Bytes(3), Slice(bytes, 56 + records, 4));
        EXPECT_EQ(Int32Bytes(1), Slice(bytes, 56 + records + 16, 4));
        EXPECT_EQ(Int32Bytes(0) + Int32Bytes(0) + Int32Bytes(3), Slice(bytes, 56 + records + 20, 12));
        auto binary = Read(L"WriterFixtures\\Layout_bin.mdl", &good);
        ASSERT_TRUE(good);
        EXPECT_TRUE(RecordsOf(mesh.get()) == RecordsOf(binary.get()));
        ASSERT_TRUE(binary->SaveMeshToFileTxt(L"WriterFixtures\\Layout_txt.mdl", -1));
        EXPECT_EQ(text, ReadFileBytes(L"WriterFixtures\\Layout_txt.mdl"));
    }
}

// The writer's type argument: 4 writes the first 44 bytes of each record under the name
// XYZNTUV; a layout the text reader could not take back is refused and writes nothing.
TEST_F(MeshWriters, TextTypeArgumentChoosesOrRefusesTheLayout)
{
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\TwoUv.mdl", TriangleText("XYZNTUVUV", 13, false)));
    auto twoUv = Read(L"WriterFixtures\\TwoUv.mdl");
    ASSERT_TRUE(twoUv->SaveMeshToFileTxt(L"WriterFixtures\\AsStatic.mdl", 4));
    EXPECT_EQ(TriangleText("XYZNTUV", 11, false), ReadFileBytes(L"WriterFixtures\\AsStatic.mdl"));

    const std::string collision = Lines({ "txt", "Mesh:", "{", "Vertices:", "{", "XYZ", "3", "0\t0\t0\t0", "1\t1\t0\t0",
                                          "2\t0\t1\t0", "}", "Indices:", "{", "3", "0\t1\t2", "}", "}" });
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Positions.mdl", collision));
    auto positions = Read(L"WriterFixtures\\Positions.mdl");
    ASSERT_EQ(VD_XYZ, positions->MeshVertexBuffer.VertexType);
    struct Refusal {
        const QE_Mesh* Mesh;
        int32_t        Type;
    } refusals[] = { { positions.get(), -1 }, { positions.get(), 4 }, { twoUv.get(), 7 }, { twoUv.get(), 9 } };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(::testing::Message() << "mesh type " << r.Mesh->MeshVertexBuffer.VertexType << " as " << r.Type);
        ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Kept.mdl", "kept"));
        LogCapture log;
        EXPECT_FALSE(r.Mesh->SaveMeshToFileTxt(L"WriterFixtures\\Kept.mdl", r.Type));
        EXPECT_TRUE(log.Contains("Error! SaveMeshToFileTxt <WriterFixtures\\Kept.mdl>"));
        EXPECT_EQ("kept", ReadFileBytes(L"WriterFixtures\\Kept.mdl"));
    }
}

// A mesh without indices or subsets: the counts 0 and nothing after them.
TEST_F(MeshWriters, EmptyIndexAndSubsetBlocksAreCountsAlone)
{
    const std::string text = Lines({ "txt\t", "Mesh:\t", "{\t", "\tVertices:", "\t{", "\t\tXYZNTUV", "\t\t1",
                                     "\t\t0\t1.000000\t2.000000\t3.000000\t0.000000\t1.000000\t0.000000\t1.000000\t0.000000"
                                     "\t0.000000\t0.500000\t0.250000",
                                     "\t}", "\tIndices:", "\t{", "\t\t0", "\t}", "\tSubsets:", "\t{", "\t\t0", "\t}", "}\t" });
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Point.mdl", text));
    bool good = false;
    auto mesh = Read(L"WriterFixtures\\Point.mdl", &good);
    ASSERT_TRUE(good);
    ASSERT_TRUE(mesh->SaveCompressedMeshMdlToFile(L"WriterFixtures\\Point_bin.mdl"));
    const std::string bytes = ReadFileBytes(L"WriterFixtures\\Point_bin.mdl");
    ASSERT_EQ(12u + 40 + 4 + 44 + 4 + 4, bytes.size());
    EXPECT_EQ(Int32Bytes(0) + Int32Bytes(0), Slice(bytes, 100, 8));
    auto binary = Read(L"WriterFixtures\\Point_bin.mdl", &good);
    ASSERT_TRUE(good);
    ASSERT_TRUE(binary->SaveMeshToFileTxt(L"WriterFixtures\\Point_txt.mdl", -1));
    EXPECT_EQ(text, ReadFileBytes(L"WriterFixtures\\Point_txt.mdl"));
}

// The two collision forms of a positions-only triangle, byte for byte, and the engine's
// readers take both back: the legacy form with the int32 its reader reads after the
// indices, the text form with no Subsets block.
TEST_F(MeshWriters, CollisionModelsInBothFormsReadBack)
{
    const std::string text = Lines({ "txt\t", "Mesh:\t", "{\t", "\tVertices:", "\t{", "\t\tXYZ", "\t\t3",
                                     "\t\t0\t0.000000\t0.000000\t0.000000", "\t\t1\t1.500000\t0.000000\t0.000000",
                                     "\t\t2\t0.000000\t-2.000000\t0.250000", "\t}", "\tIndices:", "\t{", "\t\t3",
                                     "\t\t0\t1\t2", "\t}", "}\t" });
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Hit.mdl", text));
    bool good = false;
    auto mesh = Read(L"WriterFixtures\\Hit.mdl", &good);
    ASSERT_TRUE(good);
    ASSERT_TRUE(SaveCollisionMeshToFileTxt(L"WriterFixtures\\Hit_txt.mdl", mesh.get()));
    EXPECT_EQ(text, ReadFileBytes(L"WriterFixtures\\Hit_txt.mdl"));

    ASSERT_TRUE(mesh->SaveCollisionModelToBin(L"WriterFixtures\\Hit_bin.mdl"));
    const std::string bytes = ReadFileBytes(L"WriterFixtures\\Hit_bin.mdl");
    const float positions[9] = { 0, 0, 0, 1.5f, 0, 0, 0, -2.0f, 0.25f };
    struct Field {
        size_t      Offset;
        std::string Bytes;
        const char* What;
    } fields[] = {
        { 0, std::string("bin106\0\0\0\0", 10), "tag, material count 0, vertex format 0" },
        { 10, Int32Bytes(3), "vertex count" },
        { 14, std::string(reinterpret_cast<const char*>(positions), 36), "positions" },
        { 50, Int32Bytes(3), "index count" },
        { 54, Int32Bytes(0) + Int32Bytes(1) + Int32Bytes(2), "indices" },
        { 66, Int32Bytes(0), "the int32 the legacy reader reads after the indices" },
    };
    EXPECT_EQ(70u, bytes.size());
    for (const Field& f : fields) {
        EXPECT_EQ(f.Bytes, Slice(bytes, f.Offset, f.Bytes.size())) << f.What;
    }
    auto binary = Read(L"WriterFixtures\\Hit_bin.mdl", &good);
    ASSERT_TRUE(good);
    EXPECT_TRUE(RecordsOf(mesh.get()) == RecordsOf(binary.get()));
    // Only positions-only meshes have the legacy form.
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Quad.mdl", QuadText));
    auto quad = Read(L"WriterFixtures\\Quad.mdl");
    LogCapture log;
    EXPECT_FALSE(quad->SaveCollisionModelToBin(L"WriterFixtures\\Quad_bin.mdl"));
    EXPECT_TRUE(log.Contains("Error! SaveCollisionModelToBin"));
    EXPECT_EQ("", ReadFileBytes(L"WriterFixtures\\Quad_bin.mdl"));
    // A text collision model of a full mesh keeps only its positions.
    ASSERT_TRUE(SaveCollisionMeshToFileTxt(L"WriterFixtures\\Quad_txt.mdl", quad.get()));
    auto positionsOnly = Read(L"WriterFixtures\\Quad_txt.mdl", &good);
    ASSERT_TRUE(good);
    EXPECT_EQ(VD_XYZ, positionsOnly->MeshVertexBuffer.VertexType);
    EXPECT_EQ(4, positionsOnly->MeshVertexBuffer.VertexCount);
    EXPECT_EQ(0u, positionsOnly->MeshSubset.ElementNum());
}

// The folder conversion's binary collision model: positions cut to three decimals toward
// zero, and the subset count 0 the binary reader reads after the indices.
TEST_F(MeshWriters, QuantisedCollisionBinaryReadsBack)
{
    struct Cut {
        float In;
        float Out;
    } cuts[] = { { 1.2349f, 1.234f }, { -1.2349f, -1.234f }, { 0.0009f, 0.0f }, { 2.0f, 2.0f }, { 3.0e7f, 3.0e7f } };
    for (const Cut& c : cuts) {
        EXPECT_FLOAT_EQ(c.Out, QuantiseCollisionComponent(c.In)) << c.In;
    }
    const std::string text = Lines({ "txt", "Mesh:", "{", "Vertices:", "{", "XYZ", "3", "0\t1.2349\t-1.2349\t0",
                                     "1\t1\t0\t0", "2\t0\t1\t0", "}", "Indices:", "{", "3", "0\t1\t2", "}", "}" });
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Cut.mdl", text));
    auto mesh = Read(L"WriterFixtures\\Cut.mdl");
    ASSERT_TRUE(SaveCollisionMeshToBin201(L"WriterFixtures\\Cut_bin.mdl", mesh.get()));
    const std::string bytes = ReadFileBytes(L"WriterFixtures\\Cut_bin.mdl");
    EXPECT_EQ(12u + 40 + 4 + 36 + 4 + 12 + 4, bytes.size());
    EXPECT_EQ(WideField(L"XYZ", 20), Slice(bytes, 12, 40));
    EXPECT_EQ(Int32Bytes(0), Slice(bytes, bytes.size() - 4, 4));
    bool good = false;
    auto binary = Read(L"WriterFixtures\\Cut_bin.mdl", &good);
    ASSERT_TRUE(good);
    const VertexXYZ* v = GetVertexListXYZ(binary->MeshVertexBuffer.ListIndex)->Vertices.Data;
    EXPECT_FLOAT_EQ(1.234f, v[0].Position[0]);
    EXPECT_FLOAT_EQ(-1.234f, v[0].Position[1]);
    EXPECT_EQ(RecordsOf(mesh.get()).Indices, RecordsOf(binary.get()).Indices);
    EXPECT_EQ(0u, binary->MeshSubset.ElementNum());
}

// The staging path keeps the model's path below the root folder; a path outside the
// root or one that does not fit is refused rather than cut.
TEST_F(MeshWriters, StagingPathsBelowTheRootFolder)
{
    const std::wstring deep(300, L'a');
    struct Case {
        std::wstring Path;
        std::wstring Root;
        std::wstring Staging;                  // empty: refused
    } cases[] = {
        { L"C:\\Game\\Data\\Models\\a.mdl", L"C:\\Game", L"TempData\\Data\\Models\\a.mdl" },
        { L"c:\\game\\Data\\a.mdl", L"C:\\Game", L"TempData\\Data\\a.mdl" },
        { L"Data\\Models\\a.mdl", L"C:\\Game", L"TempData\\Data\\Models\\a.mdl" },
        { L"D:\\Elsewhere\\a.mdl", L"C:\\Game", L"" },
        { L"C:\\GameTwo\\a.mdl", L"C:\\Game", L"" },
        { L"Data\\" + deep + L".mdl", L"C:\\Game", L"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.Path.substr(0, 40)));
        wchar_t staging[MESH_CONVERT_PATH_CAPACITY] = L"";
        LogCapture log;
        const bool made = MakeStagingModelPath(c.Path.c_str(), c.Root.c_str(), staging, MESH_CONVERT_PATH_CAPACITY);
        EXPECT_EQ(!c.Staging.empty(), made);
        if (made) {
            EXPECT_EQ(c.Staging, std::wstring(staging));
        } else {
            EXPECT_TRUE(log.Contains("Error! ConvertMeshToBINMesh"));
        }
    }
}

// Text to binary in place; a binary model already is left alone without a line; a text
// model the reader refuses is reported and keeps its file (it used to be overwritten by
// an empty binary model).
TEST_F(MeshWriters, ConversionToBinaryConvertsSkipsOrRefuses)
{
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Quad.mdl", QuadText));
    auto text = Read(L"WriterFixtures\\Quad.mdl");
    wchar_t path[MESH_CONVERT_PATH_CAPACITY] = L"WriterFixtures\\Quad.mdl";
    {
        LogCapture log;
        EXPECT_EQ(MeshConversion::Converted, ConvertMeshToBINMesh(path, false));
        EXPECT_TRUE(log.Contains("SaveCompressedMeshMdlToFile <WriterFixtures\\Quad.mdl>"));
    }
    const std::string binary = ReadFileBytes(L"WriterFixtures\\Quad.mdl");
    EXPECT_EQ(WideField(L"bin201", 6), Slice(binary, 0, 12));
    bool good = false;
    auto converted = Read(L"WriterFixtures\\Quad.mdl", &good);
    ASSERT_TRUE(good);
    EXPECT_TRUE(RecordsOf(text.get()) == RecordsOf(converted.get()));

    struct Case {
        const char*    What;
        std::string    Bytes;
        MeshConversion Result;
    } cases[] = {
        { "binary model", binary, MeshConversion::Skipped },
        { "legacy binary model", std::string("bin106\0\0\0\0", 10) + Int32Bytes(0) + Int32Bytes(0) + Int32Bytes(0),
          MeshConversion::Skipped },
        { "index past the vertices", Lines({ "txt", "Mesh:", "{", "Vertices:", "{", "XYZ", "1", "0\t0\t0\t0", "}",
                                             "Indices:", "{", "3", "0\t1\t2", "}", "}" }),
          MeshConversion::Failed },
        { "no vertices", Lines({ "txt", "Mesh:", "{", "}" }), MeshConversion::Failed },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Case.mdl", c.Bytes));
        wcscpy(path, L"WriterFixtures\\Case.mdl");
        LogCapture log;
        EXPECT_EQ(c.Result, ConvertMeshToBINMesh(path, false));
        EXPECT_EQ(c.Bytes, ReadFileBytes(L"WriterFixtures\\Case.mdl"));
        EXPECT_FALSE(log.Contains("SaveCompressedMeshMdlToFile"));
        EXPECT_EQ(c.Result == MeshConversion::Failed, log.Contains("Error! ConvertMeshToBINMesh <WriterFixtures\\Case.mdl>"));
    }
}

// With the staging choice the binary model goes to TempData\ below the current folder,
// folders made on the way, the path buffer names it, and the source stays text.
TEST_F(MeshWriters, ConversionToBinaryStagesBelowTempData)
{
    MakeFolders(L"WriterFixtures\\Models");
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Models\\Quad.mdl", QuadText));
    // The root folder is the folder the editor started in, as its start-up takes it.
    const std::wstring root(QEngine->WorkingDirectory);
    GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
    wchar_t path[MESH_CONVERT_PATH_CAPACITY];
    FormatString(path, MESH_CONVERT_PATH_CAPACITY, L"%s\\WriterFixtures\\Models\\Quad.mdl", QEngine->WorkingDirectory);
    const MeshConversion result = ConvertMeshToBINMesh(path, true);
    wcscpy(QEngine->WorkingDirectory, root.c_str());
    EXPECT_EQ(MeshConversion::Converted, result);
    EXPECT_STREQ(L"TempData\\WriterFixtures\\Models\\Quad.mdl", path);
    EXPECT_EQ(QuadText, ReadFileBytes(L"WriterFixtures\\Models\\Quad.mdl"));
    bool good = false;
    auto staged = Read(L"TempData\\WriterFixtures\\Models\\Quad.mdl", &good);
    ASSERT_TRUE(good);
    EXPECT_EQ(4, staged->MeshVertexBuffer.VertexCount);
}

// The shipped signpost (geometry and its material file): to the self-contained text
// model, to binary and back gives the same text, and converting that text again too. A
// text model's own materials are kept beside its binary model when it has no material file.
TEST_F(MeshWriters, SelfContainedTextSurvivesBinaryAndBack)
{
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Sign.mdl", ReadFileBytes(L"Data\\Models\\Signpost\\Signpost.mdl")));
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Sign.mtr", ReadFileBytes(L"Data\\Models\\Signpost\\Signpost.mtr")));
    for (const wchar_t* texture : { L"SignpostWood.dds", L"SignpostWoodNormal.dds", L"SignpostBoard.dds" }) {
        ASSERT_TRUE(WriteFileBytes(std::wstring(L"WriterFixtures\\") + texture,
                                   ReadFileBytes(std::wstring(L"Data\\Models\\Signpost\\") + texture)));
    }
    wchar_t path[MESH_CONVERT_PATH_CAPACITY] = L"WriterFixtures\\Sign.mdl";
    ASSERT_EQ(MeshConversion::Converted, ConvertMeshToTXTMesh(path));
    const std::string first = ReadFileBytes(path);
    EXPECT_EQ(0u, first.find(Lines({ "txt\t", "Material:\t", "{\t", "\tName:\tSignpostPost" })));
    EXPECT_NE(std::string::npos, first.find("\r\n\t\tDiffuseColor:\t"));
    EXPECT_NE(std::string::npos, first.find("\r\n\t\tShader:\tXYZNTUV\t"));
    EXPECT_EQ(std::string::npos, first.find("LMMultiplier:"));
    bool good = false;
    auto selfContained = Read(path, &good);
    ASSERT_TRUE(good);
    EXPECT_EQ(2u, selfContained->MeshMaterials.ElementNum());

    ASSERT_EQ(MeshConversion::Converted, ConvertMeshToBINMesh(path, false));
    ASSERT_EQ(MeshConversion::Converted, ConvertMeshToTXTMesh(path));
    EXPECT_EQ(first, ReadFileBytes(path));
    ASSERT_EQ(MeshConversion::Converted, ConvertMeshToTXTMesh(path));
    EXPECT_EQ(first, ReadFileBytes(path)) << "a second conversion of the text writes it again unchanged";

    // Without its material file the binary model would lose the text's materials.
    ASSERT_TRUE(DeleteFileW(L"WriterFixtures\\Sign.mtr"));
    ASSERT_EQ(MeshConversion::Converted, ConvertMeshToBINMesh(path, false));
    EXPECT_NE("", ReadFileBytes(L"WriterFixtures\\Sign.mtr"));
    ASSERT_EQ(MeshConversion::Converted, ConvertMeshToTXTMesh(path));
    EXPECT_EQ(first, ReadFileBytes(path));
}

// The text conversion's refusals keep the file: a skinned model (no line), a binary
// model whose subsets have no materials, and a file the readers refuse.
TEST_F(MeshWriters, ConversionToTextRefusalsKeepTheFile)
{
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Skinned.mdl", TriangleText("XYZNTUVSKINN", 15, true)));
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\NoMaterials.mdl", ReadFileBytes(L"Data\\Models\\Signpost\\Signpost_bin.mdl")));
    ASSERT_TRUE(WriteFileBytes(L"WriterFixtures\\Damaged.mdl", Lines({ "txt", "Mesh:", "{", "Vertices:", "{", "XYZNTUV", "2",
                                                                     "0\t0\t0\t0", "}", "}" })));
    struct Case {
        const wchar_t* Path;
        MeshConversion Result;
        const char*    Line;                   // null: no line of the converter
    } cases[] = {
        { L"WriterFixtures\\Skinned.mdl", MeshConversion::Skipped, nullptr },
        { L"WriterFixtures\\NoMaterials.mdl", MeshConversion::Failed,
          "Error! ConvertMeshToTXTMesh SubsetsNo - Materials <WriterFixtures\\NoMaterials.mdl>" },
        { L"WriterFixtures\\Damaged.mdl", MeshConversion::Failed, "Error! ConvertMeshToTXTMesh <WriterFixtures\\Damaged.mdl>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.Path));
        const std::string before = ReadFileBytes(c.Path);
        LogCapture log;
        EXPECT_EQ(c.Result, ConvertMeshToTXTMesh(c.Path));
        EXPECT_EQ(before, ReadFileBytes(c.Path));
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        } else {
            EXPECT_FALSE(log.Contains("ConvertMeshToTXTMesh"));
        }
    }
}
