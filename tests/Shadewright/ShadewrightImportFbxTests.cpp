// The editor's FBX import: the axis matrices and tangent signs per option set, a vertex per
// polygon corner (quads split in mode 4, first triangles only in mode 9), tangents and UVs
// of the corner itself, subset ranges over two mesh children and two materials whatever
// order the polygons keep, the UV index check, a damaged file, the collision paths (one
// mesh, or one text file per material range loaded into the collision list) and the files
// of an independent exporter.
#include "ShadewrightImportFbx.h"
#include "ShadewrightState.h"
#include "FbxDocumentWriter.h"
#include "FbxSceneWriter.h"
#include "LogCapture.h"
#include "QE_Assembly.h"
#include "QE_MaterialList.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The comma expression registers the device environment while the file's static objects are built
// and leaves 0 for the variable to hold. Nothing reads the variable; it is there to run the call
// before the tests start.
const auto Environment = (AddTestDeviceEnvironment(L"FBX import test", true), 0);

// A relative path, so scenes and written collision files land below the working directory. Tests
// share the folder, and each cleans up or overwrites the names it depends on.
const std::wstring FOLDER = L"FbxImport";

// Starts from default options and clears each turn, flip and mirror flag, so a test sets just what
// it means to check. The importer still negates y with these options: a point (2, 3, 0) arrives as
// (2, -3, 0). Normals and tangents keep their signs.
FbxImportOptions AllOff()
{
    FbxImportOptions o;
    o.rotateVerticesX90 = o.flipNormalX = o.flipNormalY = o.flipNormalZ = 0;
    o.mirrorPositiveTangent = o.flipTangentX = o.flipTangentY = o.flipTangentZ = 0;
    o.flipVertexX = o.flipVertexY = o.flipVertexZ = 0;
    return o;
}

// The options of one import, put back afterwards.
struct OptionsScope {
    // The member initialiser runs before the constructor body, so the copy holds the old options
    // when the body overwrites them. The destructor restores them even when an ASSERT leaves the
    // test early, which keeps one test's flags out of the next.
    FbxImportOptions Saved = GetEditorSettings().FbxImport;
    explicit OptionsScope(const FbxImportOptions& options) { GetEditorSettings().FbxImport = options; }
    ~OptionsScope() { GetEditorSettings().FbxImport = Saved; }
};

// Builds the document at version 7500 and writes it either as binary with deflated arrays or as
// text, overwriting an earlier file of the same name. The path returned is the one the importer
// and the log lines are expected to use.
std::wstring WriteFbx(const std::wstring& name, const FbxWriterScene& scene, bool binary = true)
{
    MakeFolders(FOLDER);
    const FbxDocument document = FbxSceneDocument(scene, 7500);
    const std::wstring path = FOLDER + L"\\" + name;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns the
    // path. A failed write is recorded here, and the test still goes on to the import.
    EXPECT_TRUE(WriteFileBytes(path, binary ? FbxWriteBinary(document, 7500, FBX_ARRAYS_DEFLATED) : FbxWriteAscii(document)));
    return path;
}

// The id comes from the mesh's first instance. A null mesh or one without instances gives
// 0xFFFFFFFF, which turns into -1 when cast to int32_t, the value an untouched target holds.
uint32_t MeshIdOf(QE_Mesh* mesh)
{
    return mesh && mesh->MeshInstances.ElementNum() ? (uint32_t)mesh->MeshInstances[0]->MeshId : 0xFFFFFFFFu;
}

// Copies the vertices out, so the result stays usable after the mesh is released. It looks the
// list index up among lists of this one vertex format without checking VertexType, so call it for
// meshes imported in mode 4.
std::vector<VertexXYZNTUV> VerticesOf(QE_Mesh* mesh)
{
    std::vector<VertexXYZNTUV> out;
    CVertexListXYZNTUV* list = GetVertexListXYZNTUV(mesh->MeshVertexBuffer.ListIndex);
    // A list that is not found ends the loop at once and gives an empty vector, which the callers'
    // size checks then report.
    for (int32_t i = 0; list && i < list->Vertices.Size; i++) out.push_back(list->Vertices.Data[i]);
    return out;
}

// The counterpart of VerticesOf for the position-only format of collision meshes, again a copy,
// and empty when the list is not found.
std::vector<VertexXYZ> PointsOf(QE_Mesh* mesh)
{
    std::vector<VertexXYZ> out;
    CVertexListXYZ* list = GetVertexListXYZ(mesh->MeshVertexBuffer.ListIndex);
    for (int32_t i = 0; list && i < list->Vertices.Size; i++) out.push_back(list->Vertices.Data[i]);
    return out;
}

// Copies the index array by pointer range; Size counts indices, not bytes.
std::vector<uint32_t> IndicesOf(QE_Mesh* mesh)
{
    const CVertexBuffer& vb = mesh->MeshVertexBuffer;
    return std::vector<uint32_t>(vb.Indices.Data, vb.Indices.Data + vb.Indices.Size);
}

// Puts all subsets into one string, so a single comparison checks their number, order and bounds.
// The end index is exclusive: in "{0,0,6}{1,6,12}" the second range starts at the very index where
// the first one stops.
std::string SubsetsOf(QE_Mesh* mesh)
{
    std::string out;
    for (uint32_t i = 0; i < mesh->MeshSubset.ElementNum(); i++) {
        const MeshSubsetRecord* s = mesh->MeshSubset[i];
        out += "{" + std::to_string(s->MaterialNumber) + "," + std::to_string(s->FirstIndex) + "," +
               std::to_string(s->EndIndex) + "}";
    }
    return out;
}

// Joins the names in slot order with single spaces. The slots hold material ids, and an id that
// finds no material shows as "?" so that it fails the comparison instead of being dereferenced.
std::string MaterialNamesOf(QE_Mesh* mesh)
{
    std::string out;
    for (uint32_t i = 0; i < mesh->MeshMaterials.ElementNum(); i++) {
        const CMaterial* material = GetMaterial(*mesh->MeshMaterials[i]);
        out += (i ? " " : "") + (material ? Narrow(material->Name) : std::string("?"));
    }
    return out;
}

// Accepts null, so it can be called whatever the import returned. The slot is only queued for
// release here.
void Release(QE_Mesh* mesh)
{
    if (mesh) {
        ReleaseMeshAndAllInstance(MeshIdOf(mesh));
    }
}

// Slots in use and not queued for release (the mesh manager frees a released slot on its
// next step).
int32_t MeshesInUse()
{
    StaticMeshList* list = GetStaticMeshList();
    int32_t count = 0;
    for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
        // The condition adds 0 or 1. Leaving out slots with a pending release lets a test compare
        // counts before and after an import without stepping the mesh manager in between.
        count += list->Slots[i]->InUse && !list->Slots[i]->ReleasePending;
    }
    return count;
}

// A mesh node of the given polygons over the points, per-corner normals, UVs and tangents
// numbered by the running corner (normal (0, 0, 1 + c), UV (c / 10, 1 - c / 10), tangent
// (c + 1, -(c + 1), 0)).
FbxWriterNode MeshNode(const char* name, const std::vector<FbxVector4>& points,
                       const std::vector<std::vector<int32_t>>& polygons, std::vector<int32_t> materials = {},
                       int materialCount = 1)
{
    FbxWriterNode node;
    node.Name = name;
    node.HasMesh = true;
    node.Mesh.Points = points;
    node.Mesh.Polygons = polygons;
    node.Mesh.HasNormals = true;
    node.Mesh.HasTangents = true;
    FbxWriterUVSet uvs;
    uvs.Name = "UVChannel_1";
    uvs.Element.Indexed = true;
    int corner = 0;
    for (const auto& polygon : polygons) {
        // The corner number runs on across polygons and does not restart: with { 0, 1, 2, 3 } and
        // { 3, 2, 1, 4 } the second polygon has corners 4 to 7. A vertex can therefore be traced
        // back to one exact corner by its UV or tangent, even where corners share a point.
        for (size_t k = 0; k < polygon.size(); k++, corner++) {
            // All normals point the same way and differ in length alone, so an import that skipped
            // normalising would show up as a z other than 1.
            node.Mesh.Normals.Values.push_back(FbxVector4{ 0.0, 0.0, 1.0 + corner, 0.0 });
            node.Mesh.Tangents.Values.push_back(FbxVector4{ corner + 1.0, -(corner + 1.0), 0.0, 0.0 });
            uvs.Element.Values.push_back(FbxVector4{ corner / 10.0, 1.0 - corner / 10.0, 0.0, 0.0 });
            // The index is the identity, so it changes nothing by itself, but it gives a test
            // single entries to damage.
            uvs.Element.Index.push_back(corner);
        }
    }
    node.Mesh.UVSets.push_back(uvs);
    // A single 0 covers the whole mesh, however many polygons it has; otherwise there is one entry
    // per polygon.
    node.Mesh.PolygonMaterials = materials.empty() ? std::vector<int32_t>{ 0 } : materials;
    for (int m = 0; m < materialCount; m++) {
        // Names such as "Beta_m0" and "Beta_m1". In mode 4 the imported materials are named after
        // the node instead, which is why the expected lists read "Beta Beta".
        node.Materials.push_back(std::string(name) + "_m" + std::to_string(m));
    }
    return node;
}

// Axis matrices ------------------------------------------------------------------------------

struct AxisCase {
    const char* Name;
    // One byte per option flag, copied one to one into FbxImportOptions; the rest of the options
    // stay off.
    uint8_t     Rotate, NorX, NorY, NorZ, VertX, VertY, VertZ;
    float       Vertex[3];                     // (1, 2, 3) times the vertex matrix
    float       Normal[3];                     // (1, 2, 3) times the normal matrix
};

// Flips come before the turn, and the turn takes (x, y, z) to (x, z, -y). With a y flip, (1, 2, 3)
// becomes (1, -2, 3) and then (1, 3, 2); the other order would give (1, -3, -2). Vertex and normal
// flags are independent of each other, so one row can expect different results for the two
// matrices.
const AxisCase AXIS_CASES[] = {
    { "all off", 0, 0, 0, 0, 0, 0, 0, { 1, 2, 3 }, { 1, 2, 3 } },
    { "turn only", 1, 0, 0, 0, 0, 0, 0, { 1, 3, -2 }, { 1, 3, -2 } },
    { "start-up defaults", 1, 0, 1, 0, 0, 0, 0, { 1, 3, -2 }, { 1, 3, 2 } },
    { "vertex flips x and z", 0, 0, 0, 0, 1, 0, 1, { -1, 2, -3 }, { 1, 2, 3 } },
    { "vertex flip y then the turn", 1, 0, 0, 0, 0, 1, 0, { 1, 3, 2 }, { 1, 3, -2 } },
    { "every normal flip, no turn", 0, 1, 1, 1, 0, 0, 0, { 1, 2, 3 }, { -1, -2, -3 } },
    { "normal flip x with the turn", 1, 1, 0, 0, 0, 0, 0, { 1, 3, -2 }, { -1, 3, -2 } },
};

TEST(ShadewrightFbxAxes, MatricesPerFlagSet)
{
    for (const AxisCase& c : AXIS_CASES) {
        FbxImportOptions o = AllOff();
        o.rotateVerticesX90 = c.Rotate;
        o.flipNormalX = c.NorX;
        o.flipNormalY = c.NorY;
        o.flipNormalZ = c.NorZ;
        o.flipVertexX = c.VertX;
        o.flipVertexY = c.VertY;
        o.flipVertexZ = c.VertZ;
        qeMatrix vertex, normal;
        BuildImportAxisMatrices(o, &vertex, &normal);
        // The vector is a row multiplied from the left, so the turn's y result is 2 * m[1][1] + 3
        // * m[2][1], which is 3. The normal goes through the variant for directions.
        const qeFloat3 v = TransformFloat3(qeFloat3(1, 2, 3), vertex);
        const qeFloat3 n = TransformNormalFloat3(qeFloat3(1, 2, 3), normal);
        EXPECT_NEAR(v.x, c.Vertex[0], 1e-5f) << c.Name;
        EXPECT_NEAR(v.y, c.Vertex[1], 1e-5f) << c.Name;
        EXPECT_NEAR(v.z, c.Vertex[2], 1e-5f) << c.Name;
        EXPECT_NEAR(n.x, c.Normal[0], 1e-5f) << c.Name;
        EXPECT_NEAR(n.y, c.Normal[1], 1e-5f) << c.Name;
        EXPECT_NEAR(n.z, c.Normal[2], 1e-5f) << c.Name;
        // The fourth row must carry no offset, since the options turn and mirror positions but do
        // not move them.
        EXPECT_EQ(vertex.m[3][3], 1.0f) << c.Name;
        EXPECT_EQ(vertex.m[3][0] + vertex.m[3][1] + vertex.m[3][2], 0.0f) << c.Name;
    }
}

// The angle in single precision is not exactly a quarter turn, so its cosine is tiny but not zero.
// A matrix written with clean zeros would fail here. The remainder mixes a trace of y into z, so
// turned values are compared with a tolerance.
TEST(ShadewrightFbxAxes, TheTurnKeepsItsTinyCosine)
{
    FbxImportOptions o = AllOff();
    o.rotateVerticesX90 = 1;
    qeMatrix vertex, normal;
    BuildImportAxisMatrices(o, &vertex, &normal);
    EXPECT_NE(vertex.m[1][1], 0.0f);           // cos(-1.5707964f) in single precision
    EXPECT_LT(std::fabs(vertex.m[1][1]), 1e-6f);
    EXPECT_EQ(vertex.m[1][2], -1.0f);
    EXPECT_EQ(vertex.m[2][1], 1.0f);
}

struct TangentCase {
    const char* Name;
    // X, Y and Z select the components to change; Mirror decides which sign they get.
    uint8_t     Mirror, X, Y, Z;
    float       In[3];
    float       Out[3];
};

// The flip options set a sign, they do not negate. A selected component becomes |v| with mirroring
// and -|v| without it, so -0.5 turns into 0.5 in the first row and stays -0.5 in the second.
// Components not selected pass through with their own sign.
const TangentCase TANGENT_CASES[] = {
    { "mirror on, all axes: made non-negative", 1, 1, 1, 1, { -0.5f, 0.25f, -1.0f }, { 0.5f, 0.25f, 1.0f } },
    { "mirror off, all axes: made negative", 0, 1, 1, 1, { -0.5f, 0.25f, 1.0f }, { -0.5f, -0.25f, -1.0f } },
    { "mirror on, x only", 1, 1, 0, 0, { -0.5f, -0.25f, -1.0f }, { 0.5f, -0.25f, -1.0f } },
    { "mirror off, z only", 0, 0, 0, 1, { 0.5f, 0.25f, 0.75f }, { 0.5f, 0.25f, -0.75f } },
    { "no axis: unchanged", 1, 0, 0, 0, { -0.5f, 0.25f, -1.0f }, { -0.5f, 0.25f, -1.0f } },
};

TEST(ShadewrightFbxAxes, TangentSignsPerFlagSet)
{
    for (const TangentCase& c : TANGENT_CASES) {
        FbxImportOptions o = AllOff();
        o.mirrorPositiveTangent = c.Mirror;
        o.flipTangentX = c.X;
        o.flipTangentY = c.Y;
        o.flipTangentZ = c.Z;
        const qeFloat3 t = ApplyTangentSignOptions(qeFloat3(c.In[0], c.In[1], c.In[2]), o);
        // Exact comparison is right here because only the sign bit may change, with no rounding.
        EXPECT_EQ(t.x, c.Out[0]) << c.Name;
        EXPECT_EQ(t.y, c.Out[1]) << c.Name;
        EXPECT_EQ(t.z, c.Out[2]) << c.Name;
    }
    // A zero component stays 0 with mirroring and turns into -0 without it.
    FbxImportOptions o = AllOff();
    o.flipTangentX = 1;
    o.mirrorPositiveTangent = 1;
    // 0 and -0 compare equal, so signbit is needed to tell them apart.
    EXPECT_FALSE(std::signbit(ApplyTangentSignOptions(qeFloat3(0, 0, 0), o).x));
    o.mirrorPositiveTangent = 0;
    EXPECT_TRUE(std::signbit(ApplyTangentSignOptions(qeFloat3(0, 0, 0), o).x));
}

// Vertices per corner --------------------------------------------------------------------------

const std::vector<FbxVector4> QUAD_POINTS = { { 0, 0, 0, 1 }, { 2, 0, 0, 1 }, { 2, 3, 0, 1 }, { 0, 3, 5, 1 },
                                              { 1, 1, 1, 1 } };

struct CornerCase {
    const char*                       Name;
    // The mode decides how a quad is cut and which vertex format the mesh gets.
    int32_t                           Mode;
    std::vector<std::vector<int32_t>> Polygons;
    std::vector<int32_t>              Corners;   // running corner number of every vertex made
};

// A quad with corners 0 to 3 is fanned from its first corner into (0, 1, 2) and (0, 2, 3) in mode
// 4. Other polygons give their first triangle only. Skipped corners still count: the two-corner
// polygon uses up 0 and 1, so the triangle after it starts at corner 2. Losing that count would
// shift the normals, tangents and UVs of everything behind it.
const CornerCase CORNER_CASES[] = {
    { "a quad in mode 4: two triangles", ImportStaticModel, { { 0, 1, 2, 3 } }, { 0, 1, 2, 0, 2, 3 } },
    { "a quad in mode 9: its first triangle", ImportStaticModelTwoUV, { { 0, 1, 2, 3 } }, { 0, 1, 2 } },
    { "two quads in mode 4", ImportStaticModel, { { 0, 1, 2, 3 }, { 3, 2, 1, 4 } }, { 0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7 } },
    { "a pentagon: its first three corners", ImportStaticModel, { { 0, 1, 2, 3, 4 } }, { 0, 1, 2 } },
    { "a two-corner polygon gives nothing", ImportStaticModel, { { 0, 1 }, { 0, 1, 2 } }, { 2, 3, 4 } },
};

TEST(ShadewrightFbxImport, AVertexPerCornerWithTheCornersOwnNormalTangentAndUV)
{
    for (const CornerCase& c : CORNER_CASES) {
        OptionsScope options(AllOff());
        FbxWriterScene scene;
        scene.Nodes.push_back(MeshNode("Plate", QUAD_POINTS, c.Polygons));
        const std::wstring path = WriteFbx(L"Corners.fbx", scene);
        QE_AssemblyMesh target;
        QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, c.Mode, &target, false, false, false);
        ASSERT_TRUE(mesh) << c.Name;
        // The id is handed back through the target as well as through the mesh, and both must
        // agree.
        EXPECT_EQ(target.MeshId, (int32_t)MeshIdOf(mesh)) << c.Name;
        EXPECT_EQ(mesh->MeshVertexBuffer.VertexType, c.Mode == ImportStaticModel ? VD_XYZNTUV : VD_XYZNTUVUV) << c.Name;
        ASSERT_EQ(mesh->MeshVertexBuffer.VertexCount, (int32_t)c.Corners.size()) << c.Name;
        ASSERT_EQ(mesh->MeshVertexBuffer.IndexCount, (int32_t)c.Corners.size()) << c.Name;
        // Flattens the polygons so that a running corner number finds its control point. For the
        // two quads, corner 4 maps to point 3 and corner 7 to point 4.
        std::vector<int32_t> cornerPoints;
        for (const auto& polygon : c.Polygons) cornerPoints.insert(cornerPoints.end(), polygon.begin(), polygon.end());
        const std::vector<uint32_t> indices = IndicesOf(mesh);
        // Mode 9 keeps a stride of 52: the first 44 bytes of each vertex are laid out alike.
        const int32_t stride = mesh->MeshVertexBuffer.Stride;
        int32_t listSize = 0;
        // Reads the raw buffer instead of a typed list, so the same loop serves both vertex
        // formats.
        const uint8_t* bytes = (const uint8_t*)mesh->MeshVertexBuffer.VertexData(&listSize);
        ASSERT_TRUE(bytes) << c.Name;
        for (size_t v = 0; v < c.Corners.size(); v++) {
            VertexXYZNTUV vertex;
            // The stride steps from vertex to vertex while only the shared leading part is copied,
            // so the second UV pair of mode 9 is passed over.
            std::memcpy(&vertex, bytes + v * stride, sizeof(vertex));
            const int32_t corner = c.Corners[v];
            const FbxVector4& p = QUAD_POINTS[(size_t)cornerPoints[(size_t)corner]];
            // No vertex is shared between corners; the indices simply count up.
            EXPECT_EQ(indices[v], (uint32_t)v) << c.Name;
            EXPECT_FLOAT_EQ(vertex.Position[0], (float)p.X) << c.Name << " vertex " << v;
            // The importer itself negates y, whatever the options say.
            EXPECT_FLOAT_EQ(vertex.Position[1], (float)-p.Y) << c.Name << " vertex " << v;
            EXPECT_FLOAT_EQ(vertex.Position[2], (float)p.Z) << c.Name << " vertex " << v;
            EXPECT_FLOAT_EQ(vertex.Normal[2], 1.0f) << c.Name << " vertex " << v;   // normalised
            // Tangents keep the length from the file, unlike normals. The value c + 1 also proves
            // that the tangent belongs to this corner and not to its control point.
            EXPECT_FLOAT_EQ(vertex.Tangent[0], corner + 1.0f) << c.Name << " vertex " << v;
            EXPECT_FLOAT_EQ(vertex.Tangent[1], -(corner + 1.0f)) << c.Name << " vertex " << v;
            EXPECT_FLOAT_EQ(vertex.TexCoord0[0], corner / 10.0f) << c.Name << " vertex " << v;
            EXPECT_FLOAT_EQ(vertex.TexCoord0[1], 1.0f - corner / 10.0f) << c.Name << " vertex " << v;
        }
        Release(mesh);
    }
}

TEST(ShadewrightFbxImport, StartUpDefaultsTurnPositionsNormalsAndTangents)
{
    // A default-constructed option set, used as it stands and not built from AllOff, so a changed
    // start-up default shows up in this test.
    OptionsScope options(FbxImportOptions{});     // the start-up defaults
    FbxWriterScene scene;
    FbxWriterNode node = MeshNode("Tri", { { 1, 2, 3, 1 }, { 4, 5, 6, 1 }, { 7, 8, 9, 1 } }, { { 0, 1, 2 } });
    // Replaces the numbered normals and tangents with one entry per corner, with mixed signs and
    // lengths, so that turning, normalising and the sign rule can each be seen.
    node.Mesh.Normals.Values = { { 0, 1, 0, 0 }, { 0, 0, 2, 0 }, { 3, 0, 0, 0 } };
    node.Mesh.Tangents.Values = { { 1, 2, 3, 0 }, { -1, -2, -3, 0 }, { 0.5, -0.5, 0, 0 } };
    scene.Nodes.push_back(node);
    const std::wstring path = WriteFbx(L"Defaults.fbx", scene);
    QE_AssemblyMesh target;
    QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportStaticModel, &target, false, false, false);
    ASSERT_TRUE(mesh);
    const std::vector<VertexXYZNTUV> v = VerticesOf(mesh);
    ASSERT_EQ(v.size(), 3u);
    // (x, y, z) becomes (x, z, y); the normal (x, y, z) becomes (x, z, y), normalised.
    const float positions[3][3] = { { 1, 3, 2 }, { 4, 6, 5 }, { 7, 9, 8 } };
    // For the first normal (0, 1, 0) the y flip gives (0, -1, 0) and the turn gives (0, 0, 1). The
    // second, (0, 0, 2), turns into (0, 2, 0) and is cut to length 1.
    const float normals[3][3] = { { 0, 0, 1 }, { 0, 1, 0 }, { 1, 0, 0 } };
    // The tangent turned like the normal, then every component made non-negative.
    const float tangents[3][3] = { { 1, 3, 2 }, { 1, 3, 2 }, { 0.5f, 0, 0.5f } };
    for (int i = 0; i < 3; i++) {
        for (int k = 0; k < 3; k++) {
            EXPECT_NEAR(v[i].Position[k], positions[i][k], 1e-5f) << i << "," << k;
            EXPECT_NEAR(v[i].Normal[k], normals[i][k], 1e-6f) << i << "," << k;
            EXPECT_NEAR(v[i].Tangent[k], tangents[i][k], 1e-6f) << i << "," << k;
            // The tolerance above would let a slightly negative value through; this check does
            // not.
            EXPECT_GE(v[i].Tangent[k], 0.0f) << i << "," << k;
        }
    }
    // Besides its geometry, the import must leave the mesh marked as loaded and ready, with its
    // source path kept and its instance selected in the editor.
    EXPECT_EQ(mesh->RenderClass, MESH_CLASS_DEFAULT);
    EXPECT_EQ(mesh->Ready, 1);
    EXPECT_EQ(mesh->LoadState, MESH_LOADED);
    EXPECT_STREQ(mesh->FileName, path.c_str());
    EXPECT_EQ(GetEditorState().SelectedMeshInstance, MeshIdOf(mesh));
    Release(mesh);
}

// Subsets -------------------------------------------------------------------------------------

struct SubsetCase {
    const char*          Name;
    int32_t              Mode;
    // A number here is an index into Beta's own material list, not a slot of the finished mesh.
    std::vector<int32_t> BetaMaterials;        // material of each of Beta's four triangles
    int                  BetaMaterialCount;
    // Alpha's single material takes slot 0 and indices 0 to 6, so Beta's ranges begin at slot 1
    // and index 6.
    const char*          Subsets;              // {material slot, first index, end index} in order
    const char*          Materials;            // the mesh's material names
};

// In the interleaved row { 1, 0, 0, 1 }, triangles 1 and 2 are gathered into 6 to 12 and triangles
// 0 and 3 into 12 to 18, so each material is one unbroken range. With { 0, 0, 0, 1 } material 0
// takes 6 to 15; the last triangle gets a subset in mode 9 but not in mode 4. Material 7 matches
// neither of Beta's two, so its triangle lies in no subset.
const SubsetCase SUBSET_CASES[] = {
    { "sorted materials", ImportStaticModel, { 0, 0, 1, 1 }, 2, "{0,0,6}{1,6,12}{2,12,18}", "Alpha Beta Beta" },
    { "interleaved materials: grouped, no overlap", ImportStaticModel, { 1, 0, 0, 1 }, 2, "{0,0,6}{1,6,12}{2,12,18}",
      "Alpha Beta Beta" },
    { "a material of one polygon has no subset in mode 4", ImportStaticModel, { 0, 0, 0, 1 }, 2, "{0,0,6}{1,6,15}",
      "Alpha Beta" },
    { "mode 9 takes a one-polygon material", ImportStaticModelTwoUV, { 0, 0, 0, 1 }, 2, "{0,0,6}{1,6,15}{2,15,18}",
      "DefaultMaterial DefaultMaterial DefaultMaterial" },
    { "a polygon of no material of the node", ImportStaticModel, { 0, 7, 0, 1 }, 2, "{0,0,6}{1,6,12}", "Alpha Beta" },
};

TEST(ShadewrightFbxImport, SubsetRangesOverTwoChildrenAndTwoMaterials)
{
    const std::vector<FbxVector4> points = { { 0, 0, 0, 1 }, { 1, 0, 0, 1 }, { 1, 1, 0, 1 }, { 0, 1, 0, 1 } };
    for (const SubsetCase& c : SUBSET_CASES) {
        OptionsScope options(AllOff());
        FbxWriterScene scene;
        scene.Nodes.push_back(MeshNode("Alpha", points, { { 0, 1, 2 }, { 0, 2, 3 } }));
        scene.Nodes.push_back(MeshNode("Beta", points, { { 0, 1, 2 }, { 0, 2, 3 }, { 1, 2, 3 }, { 0, 1, 3 } },
                                       c.BetaMaterials, c.BetaMaterialCount));
        const std::wstring path = WriteFbx(L"Subsets.fbx", scene);
        LogCapture log;
        QE_AssemblyMesh target;
        QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, c.Mode, &target, false, false, false);
        ASSERT_TRUE(mesh) << c.Name;
        EXPECT_EQ(SubsetsOf(mesh), c.Subsets) << c.Name;
        EXPECT_EQ(MaterialNamesOf(mesh), c.Materials) << c.Name;
        // The separate counter has to stay in step with the list of subsets.
        EXPECT_EQ(mesh->SubsetsNo, (int32_t)mesh->MeshSubset.ElementNum()) << c.Name;
        // Six triangles give 18 vertices in each case, also where the subsets end at 12 or 15: a
        // polygon without a subset keeps its vertices.
        EXPECT_EQ(mesh->MeshVertexBuffer.VertexCount, 18) << c.Name;
        if (c.Mode == ImportStaticModel) {
            EXPECT_TRUE(log.Contains("\tMaterialCount:2")) << c.Name;
        }
        Release(mesh);
    }
}

TEST(ShadewrightFbxImport, TheSingleMaterialChildLogsItsRange)
{
    OptionsScope options(AllOff());
    FbxWriterScene scene;
    scene.Nodes.push_back(MeshNode("Door Frame", QUAD_POINTS, { { 0, 1, 2, 3 } }));
    const std::wstring path = WriteFbx(L"Single.fbx", scene);
    LogCapture log;
    QE_AssemblyMesh target;
    QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportStaticModel, &target, false, false, false);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(SubsetsOf(mesh), "{0,0,6}");
    EXPECT_EQ(MaterialNamesOf(mesh), "Door_Frame");   // spaces become '_'
    EXPECT_TRUE(log.Contains("ImportFBX <" + Narrow(path) + ">"));
    EXPECT_TRUE(log.Contains("RootNode <RootNode> ChildNodeNo:1"));
    // The log text is matched letter for letter, including the spelling "Atribute", so a change to
    // the message has to be made here too.
    EXPECT_TRUE(log.Contains("\tChildNode 0 <Door Frame>, childNo:0 Atribute:4"));
    // The logged VertexCount of 3 is not the number of vertices made: the quad gives six, as the
    // range 0 to 6 further down shows. The UV and tangent counts are those of the file, one per
    // corner.
    EXPECT_TRUE(log.Contains("\t\tPolygonCount:1 VertexCount:3"));
    EXPECT_TRUE(log.Contains("\t\tUVCount:4"));
    EXPECT_TRUE(log.Contains("\t\tTangentsCount:4"));
    EXPECT_TRUE(log.Contains("\t\tMaterialId:0 " + std::to_string(*mesh->MeshMaterials[0]) + " StartIndex:0 EndIndex:6"));
    Release(mesh);
}

TEST(ShadewrightFbxImport, ASecondUVSetByItsName)
{
    OptionsScope options(AllOff());
    // The first two names are recognised as a second UV set; the third is not, although the set is
    // just as complete.
    for (const char* setName : { "UVChannel_2", "Lightmap", "Other" }) {
        FbxWriterScene scene;
        FbxWriterNode node = MeshNode("Lit", QUAD_POINTS, { { 0, 1, 2 } });
        FbxWriterUVSet second;
        second.Name = setName;
        second.Element.Values = { { 0.5, 0.25, 0, 0 }, { 0.75, 0.5, 0, 0 }, { 1.0, 0.75, 0, 0 } };
        node.Mesh.UVSets.push_back(second);
        scene.Nodes.push_back(node);
        // Written as text, so this test also takes the importer through the ASCII form.
        const std::wstring path = WriteFbx(L"TwoUV.fbx", scene, false);
        QE_AssemblyMesh target;
        QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportStaticModelTwoUV, &target, false, false, false);
        ASSERT_TRUE(mesh) << setName;
        CVertexListXYZNTUVUV* list = GetVertexListXYZNTUVUV(mesh->MeshVertexBuffer.ListIndex);
        ASSERT_TRUE(list && list->Vertices.Size == 3) << setName;
        // A set with an unrecognised name leaves the second UV pair at 0 and does not stop the
        // import.
        const bool named = std::string(setName) != "Other";
        EXPECT_FLOAT_EQ(list->Vertices.Data[2].TexCoord1[0], named ? 1.0f : 0.0f) << setName;
        EXPECT_FLOAT_EQ(list->Vertices.Data[2].TexCoord1[1], named ? 0.75f : 0.0f) << setName;
        // The first set must be unaffected by the second: corner 2 keeps 2 / 10.
        EXPECT_FLOAT_EQ(list->Vertices.Data[2].TexCoord0[0], 0.2f) << setName;
        Release(mesh);
    }
}

TEST(ShadewrightFbxImport, AUVIndexOutsideItsArrayIsRefusedAndTheRestKept)
{
    OptionsScope options(AllOff());
    FbxWriterScene scene;
    FbxWriterNode node = MeshNode("Sign", QUAD_POINTS, { { 0, 1, 2 }, { 0, 2, 3 } });
    // One index far above the six UVs and one below zero, so both ends of the range check are
    // needed. They sit on corners 4 and 5, in the second triangle.
    node.Mesh.UVSets[0].Element.Index[4] = 1000;
    node.Mesh.UVSets[0].Element.Index[5] = -3;
    scene.Nodes.push_back(node);
    const std::wstring path = WriteFbx(L"BadUV.fbx", scene);
    LogCapture log;
    QE_AssemblyMesh target;
    QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportStaticModel, &target, false, false, false);
    ASSERT_TRUE(mesh);
    const std::vector<VertexXYZNTUV> v = VerticesOf(mesh);
    ASSERT_EQ(v.size(), 6u);
    // One line per node with the number of bad corners, not one line per corner.
    EXPECT_TRUE(log.Contains("Error! ImportFBX <" + Narrow(path) + "> node <Sign>: 2 corners name a UV outside"));
    // Corner 3 lies in the same triangle as the bad ones and keeps its UV; only the corners with a
    // bad index fall back to (0, 0).
    EXPECT_FLOAT_EQ(v[3].TexCoord0[0], 0.3f);
    EXPECT_FLOAT_EQ(v[4].TexCoord0[0], 0.0f);
    EXPECT_FLOAT_EQ(v[4].TexCoord0[1], 0.0f);
    EXPECT_FLOAT_EQ(v[5].TexCoord0[1], 0.0f);
    Release(mesh);
}

TEST(ShadewrightFbxImport, OnlyDirectMeshChildrenOfTheRootInTheirOwnCoordinates)
{
    OptionsScope options(AllOff());
    FbxWriterScene scene;
    FbxWriterNode top = MeshNode("Top", QUAD_POINTS, { { 0, 1, 2 } });
    // An offset large enough to be plain in the result if the node's transform were applied.
    top.Translation = FbxVector4{ 100, 200, 300, 0 };
    scene.Nodes.push_back(top);
    FbxWriterNode group;
    group.Name = "Group";
    group.Kind = "Null";
    scene.Nodes.push_back(group);
    FbxWriterNode nested = MeshNode("Nested", QUAD_POINTS, { { 0, 1, 2, 3 } });
    // The parent is given by its position in scene.Nodes, where Top is 0 and Group is 1, so the
    // order of the push_back calls matters.
    nested.Parent = 1;
    scene.Nodes.push_back(nested);
    const std::wstring path = WriteFbx(L"Nested.fbx", scene, false);
    LogCapture log;
    QE_AssemblyMesh target;
    QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportStaticModel, &target, false, false, false);
    ASSERT_TRUE(mesh);
    const std::vector<VertexXYZNTUV> v = VerticesOf(mesh);
    // Three vertices come from Top alone; the nested quad would have added six.
    ASSERT_EQ(v.size(), 3u);
    // Point 1 has x = 2 in the mesh and would be 102 with the node's translation.
    EXPECT_FLOAT_EQ(v[1].Position[0], 2.0f);
    EXPECT_TRUE(log.Contains("\tChildNode 1 <Group>, childNo:1 Atribute:1"));
    Release(mesh);
}

struct FailureCase {
    const char*  Name;
    // A plain function pointer, which takes both the named functions and lambdas without captures.
    // The bytes are built when the case runs.
    std::string (*Bytes)();
    int32_t      Mode;
    // A part of the expected log text, not the whole line.
    const char*  Line;
};

// An intact file for the failure cases to cut or damage. The unknown-mode case uses it whole, so
// there the mode is the one thing that can be refused.
std::string GoodBinary()
{
    FbxWriterScene scene;
    scene.Nodes.push_back(MeshNode("Box", QUAD_POINTS, { { 0, 1, 2, 3 } }));
    return FbxWriteBinary(FbxSceneDocument(scene, 7400), 7400, FBX_ARRAYS_DEFLATED);
}

// A well-formed file whose only node is no mesh, so it is read to the end and refused for lack of
// triangles, not for its syntax.
std::string NoMesh()
{
    FbxWriterScene scene;
    FbxWriterNode group;
    group.Name = "Empty";
    group.Kind = "Null";
    scene.Nodes.push_back(group);
    return FbxWriteAscii(FbxSceneDocument(scene, 7400));
}

// For the damaged array, "Verticesd" is the property's name and array type code, 9 bytes. The next
// 12 are the array header of three 32-bit values, and 9 more lead into the compressed data.
// Flipping one bit there leaves all the lengths intact, so the fault can be noticed only while
// inflating or checking the data.
const FailureCase FAILURE_CASES[] = {
    { "a truncated binary file", [] { return GoodBinary().substr(0, 400); }, ImportStaticModel, "Error! ImportFBX <" },
    { "a damaged deflated array", [] { std::string b = GoodBinary(); b[b.find("Verticesd") + 9 + 12 + 9] ^= 0x40; return b; },
      ImportStaticModel, "damaged deflated array" },
    { "a text that is no FBX", [] { return std::string("Mesh: { Vertices: 1 }\n"); }, ImportStaticModel, "Error! ImportFBX <" },
    { "a scene without a mesh", NoMesh, ImportStaticModel, "no mesh node under the scene's root holds a triangle" },
    { "a truncated file in the collision path", [] { return GoodBinary().substr(0, 600); }, ImportCollision,
      "Error! ImportFBX <" },
    { "an unknown mode", GoodBinary, 5, "mode 5 is not an import mode" },
};

TEST(ShadewrightFbxImport, ABadFileGivesAnErrorLineAndNoMesh)
{
    for (const FailureCase& c : FAILURE_CASES) {
        MakeFolders(FOLDER);
        const std::wstring path = FOLDER + L"\\Bad.fbx";
        ASSERT_TRUE(WriteFileBytes(path, c.Bytes()));
        // Taken anew for each case, so a mesh left behind is blamed on the file that caused it.
        const int32_t before = MeshesInUse();
        LogCapture log;
        QE_AssemblyMesh target;
        EXPECT_EQ(Shadewright_ImportModel_FBX(path.c_str(), 0, c.Mode, &target, true, false, false), nullptr) << c.Name;
        EXPECT_TRUE(log.Contains(c.Line)) << c.Name << "\n" << log.Text();
        EXPECT_EQ(MeshesInUse(), before) << c.Name;
        // A refused import must not write to the target, which still holds -1 from its
        // construction.
        EXPECT_EQ(target.MeshId, -1) << c.Name;
    }
    // A missing file is refused before any parsing. The null target shows that the failure path
    // works without one.
    LogCapture log;
    EXPECT_EQ(Shadewright_ImportModel_FBX(L"FbxImport\\NoSuchFile.fbx", 0, ImportStaticModel, nullptr, false, false, false),
              nullptr);
    EXPECT_TRUE(log.Contains("Error! ImportFBX <FbxImport\\NoSuchFile.fbx>: the file cannot be opened"));
}

TEST(ShadewrightFbxImport, AFileNameBeyondEightBitCharacters)
{
    OptionsScope options(AllOff());
    FbxWriterScene scene;
    scene.Nodes.push_back(MeshNode("Kiste", QUAD_POINTS, { { 0, 1, 2 } }));
    // The name mixes Chinese characters, Polish letters and a space. No single 8-bit code page
    // holds them all, so the path has to stay wide from the call to the opening of the file.
    const std::wstring path = WriteFbx(L"\u6728\u7bb1 \u0141\u00f3d\u017a.fbx", scene);
    QE_AssemblyMesh target;
    QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportStaticModel, &target, false, false, false);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->MeshVertexBuffer.VertexCount, 3);
    EXPECT_STREQ(mesh->FileName, path.c_str());
    Release(mesh);
}

// Collision --------------------------------------------------------------------------------------

TEST(ShadewrightFbxCollision, OneMeshWithReversedTrianglesAndNoOptionMatrix)
{
    // The turn and the x flip are switched on so that the positions checked below prove that the
    // collision path ignores both.
    FbxImportOptions turned = AllOff();
    turned.rotateVerticesX90 = turned.flipVertexX = 1;
    OptionsScope options(turned);
    FbxWriterScene scene;
    FbxWriterNode cube;
    cube.Name = "Cube";
    cube.HasMesh = true;
    cube.Mesh = FbxCubeMesh(false);
    cube.Mesh.PolygonMaterials = { 0 };
    cube.Materials = { "Stone" };
    scene.Nodes.push_back(cube);
    const std::wstring path = WriteFbx(L"CollisionCube.fbx", scene);
    QE_Assembly assembly;
    // The editor state borrows a pointer to a local object. It is cleared straight after the
    // import, before any ASSERT can leave the test and let the pointer outlive the assembly.
    GetEditorState().CurrentAssembly = &assembly;
    // There is no target in this path; the new mesh is reported through the assembly's collision
    // list.
    QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportCollision, nullptr, true, false, false);
    GetEditorState().CurrentAssembly = nullptr;
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->RenderClass, MESH_CLASS_COLLISION);
    EXPECT_EQ(mesh->MeshVertexBuffer.VertexType, VD_XYZ);
    EXPECT_EQ(mesh->MeshVertexBuffer.Stride, 12);
    const std::vector<VertexXYZ> points = PointsOf(mesh);
    const std::vector<uint32_t> indices = IndicesOf(mesh);
    ASSERT_EQ(points.size(), 36u);
    ASSERT_EQ(indices.size(), 36u);
    for (uint32_t t = 0; t < 12; t++) {
        // The winding is reversed through the indices alone: triangle 0 reads 2, 1, 0 and triangle
        // 1 reads 5, 4, 3, while the vertices stay in the file's corner order.
        EXPECT_EQ(indices[3 * t], 3 * t + 2);
        EXPECT_EQ(indices[3 * t + 1], 3 * t + 1);
        EXPECT_EQ(indices[3 * t + 2], 3 * t);
    }
    // Triangle 7 is face 3's second: (2, 7, 3) of points (x, y, z) = (+-1, +-1, +-1).
    const FbxWriterMesh source = FbxCubeMesh(false);
    for (int k = 0; k < 3; k++) {
        const FbxVector4& p = source.Points[(size_t)source.Polygons[7][(size_t)k]];
        // Triangle 7 starts at vertex 7 * 3 = 21. Its y is negated as in the static import, and x
        // is not mirrored in spite of the option.
        EXPECT_EQ(points[21 + k].Position[0], (float)p.X);
        EXPECT_EQ(points[21 + k].Position[1], (float)-p.Y);
        EXPECT_EQ(points[21 + k].Position[2], (float)p.Z);
    }
    ASSERT_EQ(assembly.CollisionMeshes.ElementNum(), 1u);
    EXPECT_EQ((uint32_t)*assembly.CollisionMeshes[0], MeshIdOf(mesh));
    assembly.CollisionMeshes.DeleteAllPointers();
    Release(mesh);
}

// Two children of two materials each, polygons sorted by material; a point at x = 1.23456.
FbxWriterScene SplitScene()
{
    // The coordinates have more than three decimals, so the text files show how they are
    // shortened: 1.23456 would round to 1.235 but is cut to 1.234, and -1.23456 is cut to -1.234.
    const std::vector<FbxVector4> points = { { 1.23456, 0, 0, 1 }, { -1.23456, 0, 0, 1 }, { 0, 2.0004, 0, 1 },
                                             { 0, 0, 3, 1 } };
    FbxWriterScene scene;
    // The last polygon of First is a quad, yet its range must still hold six vertices: the
    // collision path takes a quad's first triangle only.
    scene.Nodes.push_back(MeshNode("First", points, { { 0, 1, 2 }, { 0, 2, 3 }, { 1, 2, 3 }, { 0, 1, 3, 2 } },
                                   { 0, 0, 1, 1 }, 2));
    scene.Nodes.push_back(MeshNode("Second", points, { { 0, 1, 2 }, { 0, 2, 3 }, { 1, 2, 3 }, { 0, 1, 3 } },
                                   { 0, 0, 1, 1 }, 2));
    return scene;
}

TEST(ShadewrightFbxCollision, SplitByMaterialWritesOneFilePerRangeAndLoadsThem)
{
    OptionsScope options(AllOff());
    const std::wstring path = WriteFbx(L"Split.fbx", SplitScene());
    // Files of an earlier run are removed first, or they could stand in for files this run failed
    // to write.
    for (int k = 0; k < 4; k++) DeleteFileW((FOLDER + L"\\Split_" + std::to_wstring(k) + L"_Col.mdl").c_str());
    QE_Assembly assembly;
    GetEditorState().CurrentAssembly = &assembly;
    LogCapture log;
    const int32_t before = MeshesInUse();
    // A split import returns null even when it succeeds, because it makes several meshes; they are
    // found in the assembly's collision list.
    EXPECT_EQ(Shadewright_ImportModel_FBX(path.c_str(), 0, ImportCollision, nullptr, true, true, false), nullptr);
    GetEditorState().CurrentAssembly = nullptr;
    EXPECT_TRUE(log.Contains("\tMaterialCount:2"));
    // Four files, numbered on across the children; the working mesh is given back.
    ASSERT_EQ(assembly.CollisionMeshes.ElementNum(), 4u);
    EXPECT_EQ(MeshesInUse(), before + 4);
    // First gives files 0 and 1 and Second gives 2 and 3, each with two triangles of three
    // vertices.
    for (uint32_t k = 0; k < 4; k++) {
        const uint32_t id = (uint32_t)*assembly.CollisionMeshes[k];
        QE_Mesh* loaded = GetMesh(id);
        ASSERT_TRUE(loaded) << k;
        EXPECT_EQ(loaded->RenderClass, MESH_CLASS_COLLISION) << k;
        EXPECT_EQ(loaded->MeshVertexBuffer.VertexCount, 6) << k;
        EXPECT_EQ(loaded->MeshVertexBuffer.IndexCount, 6) << k;
    }
    const std::string first = ReadFileBytes(FOLDER + L"\\Split_0_Col.mdl");
    // Positions: (x, -y, z) cut to three decimals towards zero; triangles in the file's corner order.
    const std::string expected =
        "txt\t\r\nMesh:\t\r\n{\t\r\n\tVertices:\t\r\n\t{\t\r\n\t\tXYZ\t\r\n\t\t6\r\n"
        "\t\t0\t1.234\t0.000\t0.000\r\n\t\t1\t-1.234\t0.000\t0.000\r\n\t\t2\t0.000\t-2.000\t0.000\r\n"
        "\t\t3\t1.234\t0.000\t0.000\r\n\t\t4\t0.000\t-2.000\t0.000\r\n\t\t5\t0.000\t0.000\t3.000\r\n"
        "\t}\t\r\n\tIndices:\t\r\n\t{\t\r\n\t\t6\r\n\t\t0\t1\t2\r\n\t\t3\t4\t5\r\n\t}\t\r\n}\t\r\n";
    // Compared byte for byte, tabs and CR LF included. A y of 0 becomes -0 when negated and still
    // has to be written as 0.000. The indices here count upwards, unlike those of the single
    // collision mesh.
    EXPECT_EQ(first, expected);
    EXPECT_NE(ReadFileBytes(FOLDER + L"\\Split_3_Col.mdl"), "");
    // The ids are read from the list, so the meshes go before the list is emptied.
    for (uint32_t k = 0; k < 4; k++) ReleaseMeshAndAllInstance((uint32_t)*assembly.CollisionMeshes[k]);
    assembly.CollisionMeshes.DeleteAllPointers();
}

TEST(ShadewrightFbxCollision, AFileThatWasNotWrittenIsNotLoaded)
{
    OptionsScope options(AllOff());
    const std::wstring path = WriteFbx(L"Blocked.fbx", SplitScene());
    for (int k = 0; k < 4; k++) DeleteFileW((FOLDER + L"\\Blocked_" + std::to_wstring(k) + L"_Col.mdl").c_str());
    // A folder of the second file's name: that file cannot be opened for writing.
    RemoveDirectoryW((FOLDER + L"\\Blocked_1_Col.mdl").c_str());
    // The leftover folder is removed just before, as creating one that already exists fails and
    // would stop the test here.
    ASSERT_TRUE(CreateDirectoryW((FOLDER + L"\\Blocked_1_Col.mdl").c_str(), nullptr));
    QE_Assembly assembly;
    GetEditorState().CurrentAssembly = &assembly;
    LogCapture log;
    Shadewright_ImportModel_FBX(path.c_str(), 0, ImportCollision, nullptr, true, true, false);
    GetEditorState().CurrentAssembly = nullptr;
    // Removed before the checks, so that a failing ASSERT does not leave the folder behind.
    RemoveDirectoryW((FOLDER + L"\\Blocked_1_Col.mdl").c_str());
    // Three entries and not four: a failed file adds nothing to the list, not even a -1 as a
    // placeholder.
    ASSERT_EQ(assembly.CollisionMeshes.ElementNum(), 3u);
    for (uint32_t k = 0; k < 3; k++) {
        const int32_t id = *assembly.CollisionMeshes[k];
        EXPECT_NE(id, -1) << k;
        EXPECT_TRUE(GetMesh((uint32_t)id) != nullptr) << k;
        ReleaseMeshAndAllInstance((uint32_t)id);
    }
    EXPECT_TRUE(log.Contains("Error!"));
    EXPECT_NE(ReadFileBytes(FOLDER + L"\\Blocked_2_Col.mdl"), "");   // numbering goes on past it
    assembly.CollisionMeshes.DeleteAllPointers();
}

// Files of another exporter -------------------------------------------------------------------

TEST(ShadewrightFbxImport, FilesOfAnotherExporterBecomeAMesh)
{
    OptionsScope options(AllOff());
    for (const wchar_t* name : { L"ThreeObjects_binary.fbx", L"ThreeObjects_ascii.fbx" }) {
        // The samples are read from beside the test program and copied into the test folder, so
        // the import runs on the copy.
        const std::wstring source = ProgramFolder() + L"\\AssimpFbx\\" + name;
        const std::string bytes = ReadFileBytes(source);
        ASSERT_FALSE(bytes.empty()) << Narrow(source) << " is missing: is assimp in the build root?";
        MakeFolders(FOLDER);
        const std::wstring path = FOLDER + L"\\" + name;
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        QE_AssemblyMesh target;
        QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportStaticModel, &target, false, false, false);
        ASSERT_TRUE(mesh) << Narrow(name);
        // Crate's quad (6 vertices) and Post's triangle; Fence lies below a null node.
        const std::vector<VertexXYZNTUV> v = VerticesOf(mesh);
        // The same nine vertices are expected from the binary and the text form: two triangles
        // from the quad and one more.
        ASSERT_EQ(v.size(), 9u) << Narrow(name);
        EXPECT_EQ(SubsetsOf(mesh), "{0,0,6}{1,6,9}") << Narrow(name);
        EXPECT_EQ(MaterialNamesOf(mesh), "Crate Post") << Narrow(name);
        EXPECT_FLOAT_EQ(v[2].Position[0], 1.0f) << Narrow(name);
        EXPECT_FLOAT_EQ(v[2].Position[1], -1.0f) << Narrow(name);
        EXPECT_FLOAT_EQ(v[2].TexCoord0[0], 1.0f) << Narrow(name);
        EXPECT_FLOAT_EQ(v[5].Normal[2], 1.0f) << Narrow(name);
        EXPECT_FLOAT_EQ(v[8].Position[2], 1.0f) << Narrow(name);
        Release(mesh);
    }
}

TEST(ShadewrightFbxImport, ANewAssemblyPartHoldsTheMeshOrIsTakenBack)
{
    OptionsScope options(AllOff());
    FbxWriterScene scene;
    scene.Nodes.push_back(MeshNode("Part", QUAD_POINTS, { { 0, 1, 2 } }));
    const std::wstring path = WriteFbx(L"Part.fbx", scene);
    LogCapture log;
    // This needs CurrentAssembly to be null, which holds because the tests that set it clear it
    // again.
    EXPECT_FALSE(ImportFbxAsNewAssemblyPart(path.c_str()));
    EXPECT_TRUE(log.Contains("no assembly is edited"));
    QE_Assembly assembly;
    GetEditorState().CurrentAssembly = &assembly;
    EXPECT_TRUE(ImportFbxAsNewAssemblyPart(path.c_str()));
    // Success adds exactly one part, and its id must lead to a live mesh.
    ASSERT_EQ(assembly.Meshes.ElementNum(), 1u);
    EXPECT_TRUE(GetMesh((uint32_t)assembly.Meshes[0]->MeshId) != nullptr);
    EXPECT_EQ(assembly.Meshes[0]->Instanced, 0);
    // A failed import must not leave an empty part behind, so the count stays at the one made
    // before.
    EXPECT_FALSE(ImportFbxAsNewAssemblyPart(L"FbxImport\\NoSuchFile.fbx"));
    EXPECT_EQ(assembly.Meshes.ElementNum(), 1u);
    GetEditorState().CurrentAssembly = nullptr;
    ReleaseMeshAndAllInstance((uint32_t)assembly.Meshes[0]->MeshId);
    assembly.Meshes.DeleteAllPointers();
}

}   // namespace
