/*
 * Checks that ReadMeshFile turns text, current binary and legacy binary meshes into the expected
 * records, and that damaged input fails without leaving partial data. Read runs the reader on a
 * fresh mesh, and RecordsOf flattens the result into plain values that can be compared. Fixtures
 * are built in memory, with Bytes for binary layouts and wide strings for text, and written under
 * MeshFixtures just before they are read. The failure tests also look for a particular log line,
 * so a file has to fail for the intended reason.
 */
#include "QE_MeshFiles.h"
#include "QE_FileIO.h"
#include "QE_MaterialList.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Called for its side effect: it runs while globals are initialised, so the device environment is
// registered before the tests run. The comma expression gives the constant its value 0.
const auto Environment = (AddTestDeviceEnvironment(L"Mesh file test", true), 0);

// What a reader leaves in a mesh, in comparable form.
struct MeshRecords {
    int32_t               VertexType = -1;
    int32_t               VertexCount = 0;
    std::string           VertexBytes;
    std::vector<uint32_t> Indices;
    std::vector<int32_t>  Subsets;             // material, first, end per subset
    std::vector<std::wstring> MaterialNames;
};

// Vertices live in a separate list for each vertex type, so they are reached through VertexType
// and ListIndex. The generic lambda is compiled for each list type it is called with, and sizeof
// then gives the right stride without a switch.
MeshRecords RecordsOf(QE_Mesh* mesh)
{
    MeshRecords r;
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    r.VertexType = vb.VertexType;
    r.VertexCount = vb.VertexCount;
    VisitVertexList(vb.VertexType, vb.ListIndex, [&](auto& list) {
        r.VertexBytes.assign(reinterpret_cast<const char*>(list.Vertices.Data),
                             (size_t)list.Vertices.Size * sizeof(*list.Vertices.Data));
    });
    for (int32_t i = 0; i < vb.Indices.Size; i++) {
        r.Indices.push_back(vb.Indices[i]);
    }
    // Each subset adds three numbers, so Subsets.size() is three times the subset count: material
    // 0 over indices 0 to 3 becomes 0, 0, 3.
    for (uint32_t i = 0; i < mesh->MeshSubset.ElementNum(); i++) {
        const MeshSubsetRecord* s = mesh->MeshSubset[i];
        r.Subsets.insert(r.Subsets.end(), { s->MaterialNumber, s->FirstIndex, s->EndIndex });
    }
    for (uint32_t i = 0; i < mesh->MeshMaterials.ElementNum(); i++) {
        // An entry that has no material becomes "?", which shows up as a wrong name instead of a
        // null access.
        CMaterial* m = GetMaterial(*mesh->MeshMaterials[i]);
        r.MaterialNames.push_back(m ? m->Name : L"?");
    }
    return r;
}

// Hands the mesh back whatever the outcome, because the failure tests look at what a failed read
// left in it.
std::unique_ptr<QE_Mesh> Read(const wchar_t* path, const wchar_t* materialFile = L"", bool* result = nullptr)
{
    auto mesh = std::make_unique<QE_Mesh>();
    // Has to come before ReadMeshFile, which is given only the mesh path and takes the material
    // file's name from the mesh.
    wcscpy(mesh->MaterialFileName, materialFile);
    const bool read = ReadMeshFile(mesh.get(), path);
    if (result) {
        *result = read;
    }
    return mesh;
}

// The counts belong to different stages of a read, so one that fails late, say in the subset
// block, is caught if it leaves its vertices or materials behind.
bool IsEmpty(QE_Mesh* mesh)
{
    return mesh->MeshVertexBuffer.VertexCount == 0 && mesh->MeshVertexBuffer.IndexCount == 0
           && mesh->MeshSubset.ElementNum() == 0 && mesh->MeshMaterials.ElementNum() == 0;
}

// Little-endian byte builders for the binary fixtures.
struct Bytes {
    // A std::string holds zero bytes like any others. The builders return the object itself, so a
    // file is written as one chain in file order.
    std::string Data;
    Bytes& I32(int32_t v) { Data.append(reinterpret_cast<const char*>(&v), 4); return *this; }
    Bytes& U16(uint16_t v) { Data.append(reinterpret_cast<const char*>(&v), 2); return *this; }
    Bytes& F32(float v) { Data.append(reinterpret_cast<const char*>(&v), 4); return *this; }
    Bytes& Raw(const std::string& s) { Data += s; return *this; }
    // Appends a fixed field of 16-bit units, wchar_t being two bytes on Windows. A shorter text is
    // padded with zeros; one that fills the field leaves no terminator, which the
    // unterminated-format case uses: 21 letters cut to 20.
    Bytes& Wide(const std::wstring& s, size_t units)
    {
        std::wstring padded = s;
        padded.resize(units, L'\0');
        Data.append(reinterpret_cast<const char*>(padded.data()), units * 2);
        return *this;
    }
    Bytes& Str(const std::wstring& s)          // legacy string: count and units
    {
        U16((uint16_t)s.size());
        Data.append(reinterpret_cast<const char*>(s.data()), s.size() * 2);
        return *this;
    }
};

// A current-form file of XYZ vertices: a header, then the parts the caller gives.
Bytes CurrentHeader(const std::wstring& format)
{
    // Fields of 3, 3 and 20 units make 52 bytes, so the caller's first value starts at byte 52.
    Bytes b;
    b.Wide(L"bin", 3).Wide(L"201", 3).Wide(format, 20);
    return b;
}

std::wstring WriteFixture(const wchar_t* name, const std::string& bytes)
{
    std::wstring path = std::wstring(L"MeshFixtures\\") + name;
    WriteDataFile(path, bytes);
    return path;
}

std::wstring WriteTextFixture(const wchar_t* name, const std::wstring& text)
{
    std::wstring path = std::wstring(L"MeshFixtures\\") + name;
    WriteUtf16File(path, text);
    return path;
}

} // namespace

// The shipped models: each text mesh and its binary twin written by the generator give
// the same vertex, index and subset records (and, with the material file, the materials).
TEST(MeshFiles, TextMeshAndItsBinaryTwinGiveTheSameRecords)
{
    struct Case {
        const wchar_t* Text;
        const wchar_t* Binary;
        const wchar_t* MaterialFile;
        int32_t        VertexType;
        int32_t        Vertices;
        size_t         Subsets;
    } cases[] = {
        { L"Data\\Models\\Signpost\\Signpost.mdl", L"Data\\Models\\Signpost\\Signpost_bin.mdl",
          L"Data\\Models\\Signpost\\Signpost.mtr", VD_XYZNTUV, 8, 2 },
        { L"Data\\Models\\Banner\\Banner.mdl", L"Data\\Models\\Banner\\Banner_bin.mdl", L"", VD_XYZNTUVSKINN, 6, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Binary);
        bool textRead = false;
        bool binaryRead = false;
        auto text = Read(c.Text, c.MaterialFile, &textRead);
        auto binary = Read(c.Binary, c.MaterialFile, &binaryRead);
        ASSERT_TRUE(textRead);
        ASSERT_TRUE(binaryRead);
        MeshRecords a = RecordsOf(text.get());
        MeshRecords b = RecordsOf(binary.get());
        EXPECT_EQ(c.VertexType, a.VertexType);
        EXPECT_EQ(c.Vertices, a.VertexCount);
        // Ties the byte count to the stride of the expected type: the banner's 6 vertices of 64
        // bytes must give 384.
        EXPECT_EQ((size_t)c.Vertices * GetVertexStride(c.VertexType), a.VertexBytes.size());
        EXPECT_EQ(a.VertexType, b.VertexType);
        EXPECT_EQ(a.VertexCount, b.VertexCount);
        EXPECT_TRUE(a.VertexBytes == b.VertexBytes);
        EXPECT_EQ(a.Indices, b.Indices);
        EXPECT_EQ(c.Subsets * 3, a.Subsets.size());
        EXPECT_EQ(a.Subsets, b.Subsets);
        if (c.MaterialFile[0]) {
            EXPECT_EQ((std::vector<std::wstring>{ L"SignpostPost", L"SignpostBoard" }), a.MaterialNames);
            EXPECT_EQ(a.MaterialNames, b.MaterialNames);
            EXPECT_EQ(1, text->CastsShadows);
        }
    }
    // The banner's text mesh carries its material inline; its skinned vertices keep the
    // bone numbers as bytes at the end of each 64-byte vertex.
    auto banner = Read(L"Data\\Models\\Banner\\Banner.mdl");
    ASSERT_EQ(1u, banner->MeshMaterials.ElementNum());
    EXPECT_STREQ(L"BannerCloth", GetMaterial(*banner->MeshMaterials[0])->Name);
    const VertexXYZNTUVSKINN* skinned = GetVertexListXYZNTUVSKINN(banner->MeshVertexBuffer.ListIndex)->Vertices.Data;
    // Vertex 5 is the last of the banner's six. Bone numbers stored as 32-bit values would put 0,
    // 0, 0, 0 in these four bytes and fail the comparison.
    const uint8_t top[4] = { 0, 1, 2, 0 };
    EXPECT_EQ(0, memcmp(top, skinned[5].BoneIndices, 4));
    EXPECT_FLOAT_EQ(0.75f, skinned[5].BoneWeights[2]);
}

// Each text vertex format stores its values in the vertex layout of its type.
TEST(MeshFiles, TextVertexFormatsFillTheirLayouts)
{
    // The leading number of a Record is the vertex's own number and is not stored, so "0 1 2 3"
    // gives 1, 2, 3. XYZUV also halves its positions: 2 4 6 is stored as 1, 2, 3, while 0.25 0.75
    // stay as written.
    struct Case {
        const wchar_t*     Format;
        const wchar_t*     Record;
        int32_t            Type;
        std::vector<float> Floats;             // the vertex as stored
    } cases[] = {
        { L"XYZ", L"0 1 2 3", VD_XYZ, { 1, 2, 3 } },
        { L"XYZUV", L"0 2 4 6 0.25 0.75", VD_XYZUV, { 1, 2, 3, 0.25f, 0.75f } },
        { L"XYZRGBAUV", L"0 1 2 3 0.1 0.2 0.3 0.4 0.5 0.6", VD_XYZRGBAUV, { 1, 2, 3, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f } },
        { L"XYZNRGBAUV", L"0 1 2 3 0 1 0 0.1 0.2 0.3 0.4 0.5 0.6", VD_XYZNRGBAUV,
          { 1, 2, 3, 0, 1, 0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f } },
        { L"XYZNTUVUV", L"0 1 2 3 0 1 0 1 0 0 0.5 0.5 0.25 0.75", VD_XYZNTUVUV,
          { 1, 2, 3, 0, 1, 0, 1, 0, 0, 0.5f, 0.5f, 0.25f, 0.75f } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Format);
        // The smallest complete mesh around one vertex: three indices that all name vertex 0, then
        // one subset of material 0 over indices 0 to 3. No material is defined, and the read must
        // still succeed.
        std::wstring text = std::wstring(L"txt Mesh: { Vertices: { ") + c.Format + L" 1 " + c.Record
                            + L" } Indices: { 3 0 0 0 } Subsets: { 1 0 0 3 } }";
        bool read = false;
        auto mesh = Read(WriteTextFixture(L"format.mdl", text).c_str(), L"", &read);
        ASSERT_TRUE(read);
        MeshRecords r = RecordsOf(mesh.get());
        EXPECT_EQ(c.Type, r.VertexType);
        // Four bytes per float, so 36 for the nine of XYZRGBAUV. Fatal on failure, as memcmp below
        // reads that many bytes from both sides.
        ASSERT_EQ(c.Floats.size() * 4, r.VertexBytes.size());
        EXPECT_EQ(0, memcmp(c.Floats.data(), r.VertexBytes.data(), r.VertexBytes.size()));
    }
}

// Damaged files: each is logged with an "Error!" line and leaves an empty mesh; nothing
// is read past the data.
TEST(MeshFiles, DamagedFilesLeaveAnEmptyMeshAndAnErrorLine)
{
    const std::string vertex3 = std::string(12, '\0');
    // After the header come vertex count, vertices, index count, indices, subset count, then
    // material, first and end for each subset. Counts have to fit the file: 100000000 vertices of
    // 12 bytes need 1.2 GB where 12 bytes follow, and three indices need 12 bytes where 4 follow.
    // The legacy string of 60000 units needs 120000 bytes at the very end of its file.
    struct Case {
        const wchar_t* Name;
        std::string    Bytes;
        const char*    Line;
    } cases[] = {
        { L"huge-vertex-count.mdl", CurrentHeader(L"XYZ").I32(100000000).Raw(vertex3).Data,
          "a count is larger than the file" },
        { L"huge-index-count.mdl", CurrentHeader(L"XYZ").I32(1).Raw(vertex3).I32(0x7fffffff).I32(0).Data,
          "a count is larger than the file" },
        { L"negative-subsets.mdl", CurrentHeader(L"XYZ").I32(1).Raw(vertex3).I32(0).I32(-1).Data,
          "a count is larger than the file" },
        { L"ends-in-indices.mdl", CurrentHeader(L"XYZ").I32(1).Raw(vertex3).I32(3).I32(0).Data,
          "a count is larger than the file" },
        { L"subset-past-indices.mdl",
          CurrentHeader(L"XYZ").I32(1).Raw(vertex3).I32(3).I32(0).I32(0).I32(0).I32(1).I32(0).I32(0).I32(6).Data,
          "subset 0 covers indices 0 to 6 of 3" },
        { L"index-past-vertices.mdl",
          CurrentHeader(L"XYZ").I32(1).Raw(vertex3).I32(3).I32(0).I32(0).I32(7).I32(1).I32(0).I32(0).I32(3).Data,
          "index 2 is 7, past the 1 vertices" },
        { L"unknown-format.mdl", CurrentHeader(L"XYZUV").I32(0).I32(0).I32(0).Data, "unsupported vertex format: XYZUV" },
        { L"unterminated-format.mdl", Bytes().Wide(L"bin", 3).Wide(L"201", 3).Wide(L"XYZNTUVXYZNTUVXYZNTUV", 20).Data,
          "vertex format name not terminated" },
        { L"legacy-ends-in-header.mdl", std::string("bin105", 6), "the file ends inside its header" },
        { L"legacy-huge-string.mdl",
          Bytes().Raw("bin101").U16(1).Raw(std::string(144, '\0')).U16(3).U16(60000).Data,
          "damaged or shorter than its counts" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Name);
        LogCapture log;
        // Starts as true, so the check below passes only if the reader's false really arrives.
        bool read = true;
        auto mesh = Read(WriteFixture(c.Name, c.Bytes).c_str(), L"", &read);
        EXPECT_FALSE(read);
        EXPECT_TRUE(IsEmpty(mesh.get()));
        EXPECT_TRUE(log.Contains("Error!")) << log.Text();
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
    }
}

// A text mesh is read from the open that looked for the binary forms, and its material
// file from the open that looked for the UTF-16 mark: each file is opened once, in
// either encoding, and gives what it holds.
TEST(MeshFiles, TextMeshAndItsMaterialFileAreEachOpenedOnce)
{
    const std::string material = "txt Material: { Name: OnceOnly DiffuseColor: 0.5 0.25 0.125 1 BlendMode: 3 }";
    const std::wstring wideMaterial(material.begin(), material.end());
    const std::wstring mesh = L"txt Mesh: { Vertices: { XYZ 1 0 1 2 3 } Indices: { 3 0 0 0 } Subsets: { 1 0 0 3 } }";
    const std::wstring paths[] = { WriteFixture(L"once8.mtr", material), WriteTextFixture(L"once16.mtr", wideMaterial) };
    for (const std::wstring& materialPath : paths) {
        SCOPED_TRACE(::testing::Message() << materialPath.c_str());
        const std::wstring meshPath = WriteTextFixture(L"once.mdl", mesh);
        // Taken after the fixtures are written, so only the read's own opens count: one for the
        // mesh and one for the material file.
        const int64_t before = GetPlainFileOpenCount();
        bool read = false;
        auto once = Read(meshPath.c_str(), materialPath.c_str(), &read);
        EXPECT_EQ(2, GetPlainFileOpenCount() - before);
        ASSERT_TRUE(read);
        MeshRecords r = RecordsOf(once.get());
        EXPECT_EQ(VD_XYZ, r.VertexType);
        EXPECT_EQ(1, r.VertexCount);
        EXPECT_EQ((std::vector<std::wstring>{ L"OnceOnly" }), r.MaterialNames);
        const CMaterial* m = GetMaterial(*once->MeshMaterials[0]);
        EXPECT_FLOAT_EQ(0.125f, m->DiffuseColor[2]);
        EXPECT_EQ(3, m->BlendMode);
    }
}

// Each text is well formed up to its fault, so the reader has to get that far. The five-vertex
// file stops after the number, x and y of vertex 1; the one-vertex file goes on with a second
// record.
TEST(MeshFiles, DamagedTextMeshesLeaveAnEmptyMeshAndAnErrorLine)
{
    // One material makes 0 the only valid material number, so a subset that names 1 is out of
    // range. It stands ahead of the mesh, so the empty result also shows that materials already
    // read are dropped.
    const std::wstring material = L"Material: { Name: First } ";
    const std::wstring oneVertex = L"Vertices: { XYZ 1 0 1 2 3 } Indices: { 3 0 0 0 } ";
    struct Case {
        const wchar_t* Name;
        std::wstring   Text;
        const char*    Line;
    } cases[] = {
        { L"ends-in-vertices.mdl", L"txt Mesh: { Vertices: { XYZ 5 0 1 2 3 1 1 2", "vertex 1 of 5 missing or damaged" },
        { L"more-vertices.mdl", L"txt Mesh: { Vertices: { XYZ 1 0 1 2 3 1 4 5 6 } }", "more vertices than the count 1" },
        { L"subset-past-indices.mdl", L"txt Mesh: { " + oneVertex + L"Subsets: { 1 0 0 9 } }",
          "subset 0 covers indices 0 to 9 of 3" },
        { L"material-past-materials.mdl", L"txt " + material + L"Mesh: { " + oneVertex + L"Subsets: { 1 1 0 3 } }",
          "subset 0 uses material 1 of 1" },
        { L"long-format.mdl", L"txt Mesh: { Vertices: { " + std::wstring(5000, L'X') + L" 1 0 1 2 3 } }",
          "unknown vertex format" },
        { L"negative-count.mdl", L"txt Mesh: { " + oneVertex + L"Subsets: { -4 } }", "bad subset block" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Name);
        LogCapture log;
        bool read = true;
        auto mesh = Read(WriteTextFixture(c.Name, c.Text).c_str(), L"", &read);
        EXPECT_FALSE(read);
        EXPECT_TRUE(IsEmpty(mesh.get()));
        EXPECT_TRUE(log.Contains("Error!")) << log.Text();
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
    }
}

// The optional blend-shape marker and an empty index block change nothing else.
TEST(MeshFiles, CurrentFormMarkerAndEmptyIndexBlock)
{
    // Three vertices of 13 floats, 156 bytes. The values run from 0 to 38 without a repeat, so
    // reading from a wrong offset, for example by taking the marker for vertex data, gives
    // different bytes.
    Bytes vertices;
    for (int v = 0; v < 3; v++) {
        for (int k = 0; k < 13; k++) {
            vertices.F32((float)(v * 13 + k));
        }
    }
    // Builds the same file with or without the marker, a 20-unit field between the header and the
    // vertex count. The return type is deduced as a plain std::string, so Data is copied out
    // before b is destroyed.
    auto body = [&](bool marker) {
        Bytes b = CurrentHeader(L"XYZNTUVUV");
        if (marker) {
            b.Wide(L"BLENDSHAPE", 20);
        }
        return b.I32(3).Raw(vertices.Data).I32(3).I32(0).I32(1).I32(2).I32(1).I32(0).I32(0).I32(3).Data;
    };
    auto plain = Read(WriteFixture(L"plain.mdl", body(false)).c_str());
    auto marked = Read(WriteFixture(L"marked.mdl", body(true)).c_str());
    MeshRecords a = RecordsOf(plain.get());
    MeshRecords b = RecordsOf(marked.get());
    EXPECT_EQ(VD_XYZNTUVUV, a.VertexType);
    EXPECT_EQ(156u, a.VertexBytes.size());
    EXPECT_EQ((std::vector<int32_t>{ 0, 0, 3 }), a.Subsets);
    EXPECT_TRUE(a.VertexBytes == b.VertexBytes);
    EXPECT_EQ(a.Indices, b.Indices);
    EXPECT_EQ(a.Subsets, b.Subsets);

    // No indices: the subset count follows the index count directly.
    auto noIndices = Read(WriteFixture(L"no-indices.mdl",
                                       CurrentHeader(L"XYZ").I32(1).Raw(std::string(12, '\0')).I32(0).I32(0).Data).c_str());
    // The vertex count of 1 tells this mesh from a failed read, which would leave it empty.
    EXPECT_EQ(1, noIndices->MeshVertexBuffer.VertexCount);
    EXPECT_EQ(0, noIndices->MeshVertexBuffer.IndexCount);
    EXPECT_EQ(0, noIndices->SubsetsNo);
}

// Legacy files carry their materials; from version 105 on each texture names its shader
// slot and type, before that the texture's position is its slot and the type is 0.
TEST(MeshFiles, LegacyFormReadsMaterialsAndGeometryByVersion)
{
    // BlockSize is the length of the fixed material block, which differs by version. The version
    // 105 file stores slot 3 and MTT_Glow itself; the 103 file stores neither, so its only texture
    // gets position 0.
    struct Case {
        const char* Version;
        int32_t     BlockSize;
        int32_t     Slot;
        int32_t     Type;
    } cases[] = { { "105", 228, 3, MTT_Glow }, { "103", 196, 0, MTT_FromFile } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        const int version = atoi(c.Version);
        Bytes b;
        b.Raw(std::string("bin") + c.Version).U16(1).Raw(std::string((size_t)c.BlockSize, '\0'));
        b.U16(5);                              // a shader code without a shader: logged, no name follows
        // Legacy fields carry no tags, so these version conditions have to match the reader's: one
        // value too many or too few would shift everything after it.
        if (version >= 103) {
            b.U16(0).Str(L"");
        }
        b.U16(1).Str(L"Data\\Models\\Signpost\\SignpostWood.dds");
        // Tile[0] is checked against 2 below, a value that only the fifth and sixth of these eight
        // floats have.
        b.F32(0).F32(1).F32(0).F32(1).F32(2).F32(2).F32(0.2f).F32(0);
        if (version >= 104) {
            b.I32(0);
        }
        if (version >= 105) {
            b.I32(3).I32(MTT_Glow);
        }
        b.U16(1);                              // one frame: the texture itself
        b.U16(0).I32(3);
        for (int k = 0; k < 9; k++) {
            b.F32((float)k);
        }
        // Three indices, then the one subset: material 0 from 0 to 3. Unlike in the current form,
        // no subset count stands between them.
        b.I32(3).I32(0).I32(1).I32(2).I32(0).I32(0).I32(3);
        LogCapture log;
        bool read = false;
        auto mesh = Read(WriteFixture(L"legacy.mdl", b.Data).c_str(), L"", &read);
        ASSERT_TRUE(read) << log.Text();
        // An error line does not mean failure here: the shader code without a shader is logged,
        // and the material and geometry are still read.
        EXPECT_TRUE(log.Contains("Error! CreateMeshFromCompressedData_OldLegacy <MeshFixtures\\legacy.mdl>"));
        EXPECT_EQ(VD_XYZ, mesh->MeshVertexBuffer.VertexType);
        EXPECT_EQ(3, mesh->MeshVertexBuffer.VertexCount);
        EXPECT_EQ((std::vector<int32_t>{ 0, 0, 3 }), RecordsOf(mesh.get()).Subsets);
        ASSERT_EQ(1u, mesh->MeshMaterials.ElementNum());
        CMaterial* material = GetMaterial(*mesh->MeshMaterials[0]);
        ASSERT_EQ(1u, material->Textures.ElementNum());
        EXPECT_EQ(c.Slot, material->Textures[0]->Slot);
        EXPECT_EQ(c.Type, material->Textures[0]->Type);
        EXPECT_FLOAT_EQ(2.0f, material->Textures[0]->Tile[0]);
        EXPECT_GE(material->Textures[0]->TextureId, 0);
    }
}
